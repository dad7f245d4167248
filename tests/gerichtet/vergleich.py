#!/usr/bin/env python3
"""Jede Analyse auf gerichteten Graphen gegen eine unabhängige Rechnung: networkx, wo es das
Verfahren hat, sonst eine vollständige Suche. Die Graphen und Ergebnisse schreibt
gerichtete_proben (zufällige Multigraphen mit Schlingen und Gewichten), eine Zeile je Graph.

Aufruf: vergleich.py PFAD/ZU/gerichtete_proben [SAAT ANZAHL]
"""
import itertools
import json
import re
import subprocess
import sys

import networkx as nx

FEHLER = []


def pruefe(bedingung, graph, analyse, was):
    if not bedingung:
        FEHLER.append(f"{analyse}: {was}\n  Graph: {graph}")


def schrittfolge(kanten, slots):
    """Die Kantenzeilen eines Wegs als (von, nach) in der Folge des Wegs."""
    return [(kanten[k - 1][0], kanten[k - 1][1]) for k in slots]


def ist_zug(kanten, slots, geschlossen):
    """Jede Kantenzeile genau einmal, jeder Schritt beginnt, wo der vorige endet."""
    if sorted(slots) != list(range(1, len(kanten) + 1)):
        return False
    s = schrittfolge(kanten, slots)
    if any(s[i][1] != s[i + 1][0] for i in range(len(s) - 1)):
        return False
    return not geschlossen or not s or s[-1][1] == s[0][0]


def ohne_einzelne(mg):
    return mg.subgraph([v for v in mg if mg.degree(v) > 0])


def chromatische_zahl(n, paare):
    nachbarn = {v: set() for v in range(1, n + 1)}
    for u, v in paare:
        nachbarn[u].add(v)
        nachbarn[v].add(u)
    for k in range(1, n + 1):
        farbe = {}

        def faerbe(v):
            if v > n:
                return True
            for c in range(k):
                if all(farbe.get(w) != c for w in nachbarn[v]):
                    farbe[v] = c
                    if faerbe(v + 1):
                        return True
                    del farbe[v]
            return False

        if faerbe(1):
            return k
    return 0


def hamiltonkreise(n, mg):
    if n == 1:
        return 1 if mg.has_edge(1, 1) else 0
    zahl = 0
    for rest in itertools.permutations(range(2, n + 1)):
        folge = (1,) + rest
        if all(mg.has_edge(folge[i], folge[(i + 1) % n]) for i in range(n)):
            zahl += 1
    return zahl


def brueckenzeilen(n, kanten):
    """Kantenzeilen, ohne die der Graph ohne Richtungen in mehr Teile zerfällt."""
    def teile(ohne):
        g = nx.MultiGraph()
        g.add_nodes_from(range(1, n + 1))
        g.add_edges_from((u, v) for k, (u, v, _) in enumerate(kanten, 1) if k != ohne)
        return nx.number_connected_components(g)
    alle = teile(0)
    return [k for k, (u, v, _) in enumerate(kanten, 1) if u != v and teile(k) > alle]


def mengen(teile):
    return sorted(sorted(t) for t in teile)


def vergleiche(probe):
    g = probe["graph"]
    n = g["n"]
    kanten = g["kanten"]
    start, ziel = probe["start"], probe["ziel"]
    e = probe["ergebnisse"]
    mg = nx.MultiDiGraph()
    mg.add_nodes_from(range(1, n + 1))
    for u, v, w in kanten:
        mg.add_edge(u, v, w=w)
    # Einfach, Nachfolger aufsteigend eingetragen, je Paar das leichteste Gewicht.
    leicht = {}
    for u, v, w in kanten:
        leicht[(u, v)] = min(w, leicht.get((u, v), w))
    d = nx.DiGraph()
    d.add_nodes_from(range(1, n + 1))
    for (u, v) in sorted(leicht):
        d.add_edge(u, v, w=leicht[(u, v)])
    ohne = ohne_einzelne(mg)
    name = json.dumps(g)

    for a in e.values():
        pruefe("fehler" in a or a.get("gerichtet") is True, name, "alle", "gerichtet fehlt")

    # Euler
    kreis = len(kanten) == 0 or nx.is_eulerian(ohne)
    weg = len(kanten) == 0 or nx.has_eulerian_path(ohne)
    pruefe(e["existenz"]["antwort"] == kreis, name, "existenz", f"erwartet {kreis}")
    pruefe(e["eulerkreis"]["antwort"] == kreis, name, "eulerkreis", f"erwartet {kreis}")
    if kreis and kanten:
        pruefe(ist_zug(kanten, e["eulerkreis"]["weg"], True), name, "eulerkreis", "kein Eulerkreis")
    pruefe(e["eulerweg"]["antwort"] == weg, name, "eulerweg", f"erwartet {weg}")
    if weg and kanten:
        pruefe(ist_zug(kanten, e["eulerweg"]["weg"], False), name, "eulerweg", "kein Eulerweg")

    # Matrizen und Liste: Zeile = von, Spalte = nach
    zeilen = e["adjazenzmatrix"]["gitter"]["zeilen"]
    for i in range(1, n + 1):
        for j in range(1, n + 1):
            pruefe(zeilen[i - 1][j - 1] == ("1" if mg.has_edge(i, j) else "0"), name,
                   "adjazenzmatrix", f"Zeile {i}, Spalte {j}")
            soll = "–"
            if (i, j) in leicht:
                soll = f"{leicht[(i, j)] / 1000:g}".replace(".", ",")
            pruefe(e["gewichtsmatrix"]["gitter"]["zeilen"][i - 1][j - 1] == soll, name,
                   "gewichtsmatrix", f"Zeile {i}, Spalte {j}: {soll}")
    l = e["adjazenzliste"]
    for v in range(1, n + 1):
        pruefe(l["nachfolger"][v - 1] == sorted(set(mg.successors(v))), name, "adjazenzliste", f"Nachfolger {v}")
        pruefe(l["vorgaenger"][v - 1] == sorted(set(mg.predecessors(v))), name, "adjazenzliste", f"Vorgänger {v}")
        pruefe(l["eingangsgrade"][v - 1] == mg.in_degree(v), name, "adjazenzliste", f"Eingangsgrad {v}")
        pruefe(l["ausgangsgrade"][v - 1] == mg.out_degree(v), name, "adjazenzliste", f"Ausgangsgrad {v}")
    pruefe(l["quellen"] == [v for v in range(1, n + 1) if mg.in_degree(v) == 0], name, "adjazenzliste", "Quellen")
    pruefe(l["senken"] == [v for v in range(1, n + 1) if mg.out_degree(v) == 0], name, "adjazenzliste", "Senken")

    # Suchen entlang der Pfeile, Nachfolger aufsteigend
    for schluessel, kanten_der_suche in (("tiefensuche", nx.dfs_edges), ("breitensuche", nx.bfs_edges)):
        ist = schrittfolge(kanten, e[schluessel]["baum"])
        soll = list(kanten_der_suche(d, start))
        pruefe(ist == soll, name, schluessel, f"{ist} statt {soll}")

    # Hamilton
    zahl = hamiltonkreise(n, mg)
    h = e["hamilton"]
    pruefe(h["antwort"] == (zahl > 0), name, "hamilton", f"{zahl} Kreise")
    if zahl > 0:
        s = schrittfolge(kanten, h["weg"])
        pruefe(len(s) == n and sorted(a for a, _ in s) == list(range(1, n + 1)) and
               all(s[i][1] == s[(i + 1) % n][0] for i in range(n)), name, "hamilton", f"kein Kreis: {s}")
        anzahl = re.search(r"gibt es (\d+)\.", h["begruendung"])
        pruefe(anzahl is not None and int(anzahl.group(1)) == zahl, name, "hamilton", f"Anzahl {zahl}")

    # Dijkstra entlang der Pfeile
    dj = e["dijkstra"]
    soll = nx.single_source_dijkstra_path_length(d, start, weight="w")
    for v in range(1, n + 1):
        ist = dj["distanzen"][v - 1]
        pruefe((ist is None and v not in soll) or (ist is not None and round(ist * 1000) == soll.get(v)),
               name, "dijkstra", f"Distanz {v}: {ist} statt {soll.get(v)}")
        p = dj["vorgaenger"][v - 1]
        if p is not None and v in soll:
            pruefe((p, v) in leicht and soll[p] + leicht[(p, v)] == soll[v], name, "dijkstra", f"Vorgänger {v}")
    if ziel in soll and ziel != start:
        pruefe(round(dj["gewicht"] * 1000) == soll[ziel], name, "dijkstra", "Länge zum Ziel")
        s = schrittfolge(kanten, dj["weg"])
        pruefe(s[0][0] == start and s[-1][1] == ziel, name, "dijkstra", "Weg zum Ziel")

    # Spannbäume: abgelehnt
    for schluessel in ("kruskal", "prim"):
        pruefe(e[schluessel].get("code") == 207, name, schluessel, "nicht abgelehnt")

    # Ohne Richtungen: Färbung, Zweiteilung, Brücken und Schnittknoten
    paare = {(min(u, v), max(u, v)) for u, v, _ in kanten if u != v}
    schlinge = any(u == v for u, v, _ in kanten)
    f = e["faerbung"]
    pruefe(f["antwort"] == (not schlinge), name, "faerbung", "Schlinge")
    if not schlinge:
        chi = chromatische_zahl(n, paare)
        pruefe(f["farbzahl"] == chi, name, "faerbung", f"{f['farbzahl']} statt {chi}")
        pruefe(all(f["farben"][u - 1] != f["farben"][v - 1] for u, v in paare) and
               max(f["farben"]) == chi, name, "faerbung", "keine Färbung")
    u = nx.Graph()
    u.add_nodes_from(range(1, n + 1))
    u.add_edges_from(paare)
    pruefe(e["zweiteilung"]["antwort"] == (not schlinge and nx.is_bipartite(u)), name, "zweiteilung", "")
    z = e["zusammenhang"]
    stark = mengen(nx.strongly_connected_components(mg))
    pruefe(z["starke_komponenten"] == stark, name, "zusammenhang", f"stark {z['starke_komponenten']} statt {stark}")
    schwach = mengen(nx.weakly_connected_components(mg))
    pruefe(z["komponenten"] == schwach, name, "zusammenhang", f"schwach {z['komponenten']} statt {schwach}")
    pruefe(z["antwort"] == (len(stark) <= 1), name, "zusammenhang", "Antwort")
    pruefe(z["bruecken"] == brueckenzeilen(n, kanten), name, "zusammenhang", f"Brücken {z['bruecken']}")
    pruefe(z["schnittknoten"] == sorted(nx.articulation_points(u)), name, "zusammenhang", "Schnittknoten")

    # Topologische Reihenfolge
    t = e["topologisch"]
    azyklisch = nx.is_directed_acyclic_graph(mg)
    pruefe(t["antwort"] == azyklisch, name, "topologisch", f"erwartet {azyklisch}")
    if azyklisch:
        stelle = {v: i for i, v in enumerate(t["reihenfolge"])}
        pruefe(sorted(t["reihenfolge"]) == list(range(1, n + 1)) and
               all(stelle[a] < stelle[b] for a, b, _ in kanten), name, "topologisch", "keine Reihenfolge")
    else:
        k = t["kreis"]
        pruefe(k and all(mg.has_edge(k[i], k[(i + 1) % len(k)]) for i in range(len(k))), name,
               "topologisch", f"kein Kreis: {k}")
        pruefe(schrittfolge(kanten, t["weg"]) == [(k[i], k[(i + 1) % len(k)]) for i in range(len(k))],
               name, "topologisch", "Weg des Kreises")


def main():
    programm = sys.argv[1]
    saat = sys.argv[2] if len(sys.argv) > 2 else "26"
    anzahl = sys.argv[3] if len(sys.argv) > 3 else "1000"
    ausgabe = subprocess.run([programm, saat, anzahl], check=True, capture_output=True, text=True)
    proben = [json.loads(z) for z in ausgabe.stdout.splitlines()]
    for probe in proben:
        vergleiche(probe)
    if FEHLER:
        print(f"{len(FEHLER)} Abweichungen in {len(proben)} Graphen:")
        print("\n".join(FEHLER[:40]))
        return 1
    print(f"{len(proben)} gerichtete Graphen, jede Analyse wie networkx und die vollständigen Suchen")
    return 0


if __name__ == "__main__":
    sys.exit(main())
