#!/usr/bin/env python3
"""Graphen neben anderen Werkzeugen, auf derselben Maschine, in denselben Läufen.

Misst, was die Tabelle in bench/README.md nennt: Tiefen- und Breitensuche gegen networkx,
--export als PNG und SVG gegen Graphviz (neato, dot), 30 Bilder als PNG (30 Aufrufe von --export)
gegen neato, zehn Arbeitsblätter mit Lösungen als PDF (--arbeitsblatt) gegen pdflatex derselben
TeX-Datei und den Start des Fensters gegen ein leeres Qt-Fenster. Ganze Prozesse laufen abwechselnd auf einem
festen Kern; gezählt wird der Median. Fehlt ein Werkzeug, sagt das Skript es und misst den Rest;
das Programm selbst braucht keines davon.

    bench/vergleich.py                      # mit build/ im Arbeitsbaum
    bench/vergleich.py --kern 5 --runden 21
"""

import argparse
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WURZEL = Path(__file__).resolve().parent.parent

# Der Beispielgraph des Fensters (sechs Knoten, zehn Kanten), wie auf einem Arbeitsblatt.
BEISPIEL = ("ABCDEF", ["AB", "AC", "AD", "AE", "BC", "BC", "BE", "CE", "DF", "EF"])


def graphdatei(knoten, kanten):
    zeilen = [str(len(knoten))] + list(knoten) + ["-" * 21, str(len(kanten))] + kanten
    return "\r\n".join(zeilen) + "\r\n"


def dotdatei(knoten, kanten, dpi=96):
    zeilen = ["graph G {", f'  graph [dpi={dpi:.1f}, size="16.6667,10.4167!"];']
    zeilen += [f'  "{k}";' for k in knoten]
    zeilen += [f'  "{k[0]}" -- "{k[1]}";' for k in kanten]
    return "\n".join(zeilen + ["}"]) + "\n"


def pngmasse(pfad):
    kopf = Path(pfad).read_bytes()[16:24]
    return int.from_bytes(kopf[:4], "big"), int.from_bytes(kopf[4:], "big")


def dot_wie_graphen(neato, knoten, kanten, pfad):
    """Die DOT-Datei mit so viel dpi, dass neatos PNG 1,6 Millionen Pixel hat wie das des
    Programms (1600 x 1000): Ein festes Seitenverhältnis trifft neato nicht genau."""
    pfad.write_text(dotdatei(knoten, kanten))
    probe = pfad.with_suffix(".probe.png")
    subprocess.run([neato, "-Tpng", str(pfad), "-o", str(probe)], check=True)
    breite, hoehe = pngmasse(probe)
    pfad.write_text(dotdatei(knoten, kanten, 96 * (1.6e6 / (breite * hoehe)) ** 0.5))


def zufallsgraph(zufall, n):
    knoten = "ABCDEFGHIJ"[:n]
    kanten = []
    for a in range(n):
        for b in range(a + 1, n):
            if zufall.random() < 0.35:
                kanten.append(knoten[a] + knoten[b])
    return knoten, kanten


def gebunden(befehl, kern):
    return (["taskset", "-c", str(kern)] if shutil.which("taskset") else []) + befehl


def lauf(befehl, umgebung=None):
    anfang = time.perf_counter()
    subprocess.run(befehl, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=umgebung)
    return time.perf_counter() - anfang


def abwechselnd(befehle, runden, umgebung=None):
    """Führt die Befehlsfolgen reihum aus; je Folge der Median ihrer Gesamtzeit."""
    zeiten = [[] for _ in befehle]
    for _ in range(runden):
        for i, folge in enumerate(befehle):
            zeiten[i].append(sum(lauf(b, umgebung) for b in folge))
    return [statistics.median(z) for z in zeiten]


def zeile(name, wir, andere, andere_name, ziel):
    verhaeltnis = wir / andere
    erfuellt = "ja" if verhaeltnis <= ziel else "NEIN"
    print(f"| {name} | {wir * 1e3:.1f} ms | {andere_name} {andere * 1e3:.1f} ms | "
          f"{verhaeltnis:.2f} | ≤ {ziel} | {erfuellt} |")


def networkx_vergleich(bau, kern):
    try:
        import networkx as nx
    except ImportError:
        print("networkx fehlt (pip install networkx oder apt-get install python3-networkx): "
              "Tiefen- und Breitensuche ohne Vergleich.")
        return
    import timeit
    # Derselbe Graph wie Tiefensuche_Hundert in bench_analysen: K10, mit Mehrfachkanten auf 100.
    knoten = "ABCDEFGHIJ"
    kanten = [(a, b) for i, a in enumerate(knoten) for b in knoten[i + 1:]]
    kanten = (kanten * 3)[:100]
    g = nx.MultiGraph()
    g.add_nodes_from(knoten)
    g.add_edges_from(kanten)
    ergebnis = {}
    for name, funktion in (("Tiefensuche", nx.dfs_edges), ("Breitensuche", nx.bfs_edges)):
        schleife = timeit.Timer(lambda f=funktion: list(f(g, "A")))
        anzahl, _ = schleife.autorange()
        ergebnis[name] = min(schleife.repeat(7, anzahl)) / anzahl
    programm = bau / "bench" / "bench_analysen"
    if not programm.exists():
        print(f"{programm} fehlt: erst bauen (-DGRAPHEN_BENCH=ON).")
        return
    ausgabe = subprocess.run(
        gebunden([str(programm), "--benchmark_filter=^(Tiefensuche|Breitensuche)_Hundert$",
                  "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                  "--benchmark_format=json"], kern),
        check=True, capture_output=True, text=True).stdout
    wir = {}
    for b in json.loads(ausgabe)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            wir[b["run_name"].split("_")[0]] = b["real_time"] * 1e-6  # Mikrosekunden
    print(f"networkx {nx.__version__}, dfs_edges/bfs_edges auf derselben MultiGraph, "
          "in-process (timeit gegen Google Benchmark):")
    for name in ("Tiefensuche", "Breitensuche"):
        print(f"| {name}, 100 Kanten | {wir[name] * 1e6:.2f} µs | networkx "
              f"{ergebnis[name] * 1e6:.2f} µs | {wir[name] / ergebnis[name]:.2f} | ≤ 0.2 |")


def arbeitsblaetter(graphen, o, a, umgebung):
    """Zehn Arbeitsblätter mit je drei Aufgaben und ihren Lösungen als PDF, je ein Prozess, gegen
    pdflatex derselben TeX-Datei, die das Programm neben das PDF schreibt (ein Lauf genügt ihr):
    der Weg, den ein Lehrer ohne das PDF des Programms ginge."""
    pdflatex = shutil.which("pdflatex")
    if pdflatex is None:
        print("pdflatex fehlt (apt-get install texlive-latex-extra): Arbeitsblätter ohne Vergleich.")
        return
    aufgaben = "eulerkreis,adjazenzmatrix,tiefensuche"
    unsere, ihre = [], []
    for n in range(1, 11):
        blatt = o / f"blatt{n}.pdf"
        subprocess.run([str(graphen), "--arbeitsblatt", str(blatt), "--aufgaben", aufgaben,
                        "--seed", str(n)], check=True, env=umgebung, capture_output=True)
        unsere.append(gebunden([str(graphen), "--arbeitsblatt", str(blatt), "--aufgaben",
                                aufgaben, "--seed", str(n)], a.kern))
        ihre.append(gebunden([pdflatex, "-interaction=batchmode", "-halt-on-error",
                              "-output-directory", str(o / "tex"), str(o / f"blatt{n}.tex")],
                             a.kern))
    (o / "tex").mkdir(exist_ok=True)
    wir, andere = abwechselnd([unsere, ihre], max(3, a.runden // 3), umgebung)
    print(f"\nZehn Arbeitsblätter ({aufgaben}, Nummern 1 bis 10), abwechselnd auf Kern "
          f"{a.kern}, Median aus {max(3, a.runden // 3)}:")
    print("| Messung | Graphen | Vergleich | Verhältnis | Ziel | erreicht |")
    print("|---|---|---|---|---|---|")
    zeile("10 Arbeitsblätter mit Lösungen als PDF (10-mal `--arbeitsblatt`)", wir, andere,
          "pdflatex derselben .tex", 0.5)


def main():
    argumente = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumente.add_argument("--bau", type=Path, default=WURZEL / "build")
    argumente.add_argument("--kern", type=int, default=5, help="fester Kern für alle Läufe")
    argumente.add_argument("--runden", type=int, default=15)
    argumente.add_argument("--anzeige", help="X-Anzeige für den Fensterstart (etwa :57 unter "
                           "Xvfb mit Fenstermanager); sonst ohne Bildschirm (offscreen)")
    a = argumente.parse_args()
    graphen = a.bau / "graphen"
    if not graphen.exists():
        sys.exit(f"{graphen} fehlt: erst bauen.")
    umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    networkx_vergleich(a.bau, a.kern)

    neato, dot = shutil.which("neato"), shutil.which("dot")
    with tempfile.TemporaryDirectory() as ordner:
        o = Path(ordner)
        (o / "g.txt").write_text(graphdatei(*BEISPIEL), encoding="latin-1")
        if neato is None or dot is None:
            print("Graphviz fehlt (apt-get install graphviz): --export ohne Vergleich.")
        else:
            dot_wie_graphen(neato, *BEISPIEL, o / "g.dot")
            print(f"\nGanze Prozesse, abwechselnd auf Kern {a.kern}, Median aus {a.runden}:")
            print("| Messung | Graphen | Vergleich | Verhältnis | Ziel | erreicht |")
            print("|---|---|---|---|---|---|")
            wir, andere = abwechselnd(
                [[gebunden([str(graphen), "--export", str(o / "a.png"), str(o / "g.txt")],
                           a.kern)],
                 [gebunden([neato, "-Tpng", str(o / "g.dot"), "-o", str(o / "b.png")], a.kern)]],
                a.runden, umgebung)
            zeile("`--export x.png`, 1600×1000", wir, andere, "neato -Tpng", 1.0)
            wir, andere = abwechselnd(
                [[gebunden([str(graphen), "--export", str(o / "a.svg"), str(o / "g.txt")],
                           a.kern)],
                 [gebunden([dot, "-Tsvg", str(o / "g.dot"), "-o", str(o / "b.svg")], a.kern)]],
                a.runden, umgebung)
            zeile("`--export x.svg`", wir, andere, "dot -Tsvg", 1.2)
            # 30 Bilder: die Beispiele des Programms und Zufallsgraphen, je ein Prozess.
            zufall = random.Random(30)
            blaetter = []
            for datei in sorted((WURZEL / "beispiele").glob("*.txt")):
                zeilen = datei.read_text(encoding="latin-1").splitlines()
                n = int(zeilen[0])
                knoten = "".join(z[:1] for z in zeilen[1:1 + n])
                kanten = [z[:2] for z in zeilen[3 + n:] if len(z) >= 2]
                blaetter.append((knoten, kanten))
            while len(blaetter) < 30:
                blaetter.append(zufallsgraph(zufall, zufall.randint(4, 10)))
            unsere, ihre = [], []
            for i, (knoten, kanten) in enumerate(blaetter[:30]):
                (o / f"{i}.txt").write_text(graphdatei(knoten, kanten), encoding="latin-1")
                dot_wie_graphen(neato, knoten, kanten, o / f"{i}.dot")
                unsere.append(gebunden([str(graphen), "--export", str(o / f"{i}a.png"),
                                        str(o / f"{i}.txt")], a.kern))
                ihre.append(gebunden([neato, "-Tpng", str(o / f"{i}.dot"), "-o",
                                      str(o / f"{i}b.png")], a.kern))
            # neato auch in seiner eigenen Größe (etwa 240 x 260 Pixel statt 1600 x 1000): so
            # zählte die Aufgabe, aus der die Tabelle stammt, vermutlich.
            klein = []
            for i, (knoten, kanten) in enumerate(blaetter[:30]):
                (o / f"{i}k.dot").write_text(
                    "graph G {\n" + "".join(f'  "{k[0]}" -- "{k[1]}";\n' for k in kanten)
                    + "".join(f'  "{k}";\n' for k in knoten) + "}\n")
                klein.append(gebunden([neato, "-Tpng", str(o / f"{i}k.dot"), "-o",
                                       str(o / f"{i}k.png")], a.kern))
            wir, andere, kleiner = abwechselnd([unsere, ihre, klein], max(3, a.runden // 3),
                                               umgebung)
            zeile("30 Bilder als PNG (30-mal `--export`)", wir, andere, "neato", 1.0)
            zeile("30 Bilder als PNG, neato in eigener Größe", wir, kleiner, "neato", 1.0)
        arbeitsblaetter(graphen, o, a, umgebung)

        leer = a.bau / "bench" / "leeres_fenster"
        if not leer.exists():
            print(f"{leer} fehlt: Fensterstart ohne Vergleich.")
        else:
            # Beide Programme enden nach ihrem ersten Bild, ohne aufzuräumen.
            mit_ende = dict(umgebung, GRAPHEN_NACH_ERSTEM_BILD="1")
            wo = "offscreen"
            if a.anzeige:
                del mit_ende["QT_QPA_PLATFORM"]
                mit_ende["DISPLAY"] = a.anzeige
                wo = f"X11 {a.anzeige}"
            wir, andere = abwechselnd(
                [[gebunden([str(graphen)], a.kern)], [gebunden([str(leer)], a.kern)]],
                a.runden, mit_ende)
            zeile(f"erstes Fenster ({wo})", wir, andere, "leeres Qt-Fenster", 1.2)


if __name__ == "__main__":
    main()
