#!/usr/bin/env python3
"""Schreibt src/kern/zeichnung/Schrifttafel.cpp: die Vorschubbreiten von DejaVu Sans (normal und fett).

Der Kern misst Texte selbst, ohne Qt, damit das Fenster, die SVG-Datei und die Seite im Browser
gleich aufteilen. Die Breiten kommen aus den Schriftdateien (Tabellen cmap und hmtx), die
Sinnbilder der Steuerzeichen (U+2400 ..), die DejaVu nicht hat, aus FreeSans, wie Qt sie
ersatzweise zeichnet.

Aufruf: skripte/schrifttafel.py   (braucht fonts-dejavu-core und fonts-freefont-ttf)
"""
import os
import struct
import subprocess
import sys

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_FETT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FREESANS = "/usr/share/fonts/truetype/freefont/FreeSans.ttf"
FREESANS_FETT = "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"

# Was Bild und Tafel außer Latin-1 zeigen: Satzzeichen der Meldungen, tiefgestellte Ziffern
# doppelter Namen, Pfeile, Unendlich, Ungleich, Haken und die Sinnbilder der Steuerzeichen.
WEITERE = ([0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026,
            0x2039, 0x203A, 0x2190, 0x2192, 0x2212, 0x221E, 0x2260, 0x2264, 0x2265, 0x25B6, 0x2713,
            0x2717] + list(range(0x2080, 0x208A)) + list(range(0x2400, 0x2427)))


class Schrift:
    def __init__(self, pfad):
        d = open(pfad, "rb").read()
        self.d = d
        n = struct.unpack(">H", d[4:6])[0]
        self.t = {}
        for i in range(n):
            tag, _, off, ln = struct.unpack(">4sIII", d[12 + 16 * i:28 + 16 * i])
            self.t[tag.decode()] = (off, ln)
        ho = self.t["head"][0]
        self.einheiten = struct.unpack(">H", d[ho + 18:ho + 20])[0]
        hh = self.t["hhea"][0]
        self.oben, self.unten = struct.unpack(">hh", d[hh + 4:hh + 8])
        self.zahl = struct.unpack(">H", d[hh + 34:hh + 36])[0]
        self.zeichen = self._cmap()

    def _cmap(self):
        d = self.d
        off = self.t["cmap"][0]
        n = struct.unpack(">H", d[off + 2:off + 4])[0]
        m = {}
        for i in range(n):
            pid, eid, so = struct.unpack(">HHI", d[off + 4 + 8 * i:off + 12 + 8 * i])
            s = off + so
            if pid != 3 or eid != 1 or struct.unpack(">H", d[s:s + 2])[0] != 4:
                continue
            segx2 = struct.unpack(">H", d[s + 6:s + 8])[0]
            seg = segx2 // 2
            enden = struct.unpack(">%dH" % seg, d[s + 14:s + 14 + segx2])
            anfaenge = struct.unpack(">%dH" % seg, d[s + 16 + segx2:s + 16 + 2 * segx2])
            deltas = struct.unpack(">%dh" % seg, d[s + 16 + 2 * segx2:s + 16 + 3 * segx2])
            ro = s + 16 + 3 * segx2
            versatz = struct.unpack(">%dH" % seg, d[ro:ro + segx2])
            for k in range(seg):
                for c in range(anfaenge[k], enden[k] + 1):
                    if c == 0xFFFF:
                        continue
                    if versatz[k] == 0:
                        g = (c + deltas[k]) & 0xFFFF
                    else:
                        a = ro + 2 * k + versatz[k] + 2 * (c - anfaenge[k])
                        g = struct.unpack(">H", d[a:a + 2])[0]
                        if g:
                            g = (g + deltas[k]) & 0xFFFF
                    if g:
                        m[c] = g
        return m

    def vorschub(self, c):
        """Breite in 1/2048 Geviert, oder None, wenn die Schrift das Zeichen nicht hat."""
        g = self.zeichen.get(c)
        if g is None:
            return None
        off = self.t["hmtx"][0]
        i = min(g, self.zahl - 1)
        breite = struct.unpack(">H", self.d[off + 4 * i:off + 4 * i + 2])[0]
        return round(breite * 2048 / self.einheiten)


def main():
    dv, dvf = Schrift(DEJAVU), Schrift(DEJAVU_FETT)
    fs, fsf = Schrift(FREESANS), Schrift(FREESANS_FETT)

    def paar(c):
        n, f = dv.vorschub(c), dvf.vorschub(c)
        if n is None:
            n = fs.vorschub(c)
        if f is None:
            f = fsf.vorschub(c)
        # FreeSans fett hat die Sinnbilder nicht; Qt nimmt dann die normale und macht sie fett.
        if f is None:
            f = fs.vorschub(c)
        return n, f

    latin = [paar(c) for c in list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))]
    weitere = [(c,) + paar(c) for c in sorted(WEITERE)]
    for c, n, f in weitere:
        if n is None or f is None:
            sys.exit("Kein Zeichen U+%04X in den Schriften" % c)

    z = []
    z.append("// Erzeugt von skripte/schrifttafel.py aus DejaVu Sans (Sinnbilder der Steuerzeichen")
    z.append("// aus FreeSans); nicht von Hand ändern.")
    z.append('#include "zeichnung/Schrifttafel.h"')
    z.append("")
    z.append("// Vorschub in 1/2048 Geviert für U+0020 .. U+007E, dann U+00A0 .. U+00FF.")
    z.append("const TVorschub Latin1Vorschub[191] = {")
    z.append(", ".join("{%d, %d}" % p for p in latin) + "};")
    z.append("")
    z.append("const TWeitererVorschub WeitererVorschub[%d] = {" % len(weitere))
    z.append(", ".join("{0x%04X, {%d, %d}}" % w for w in weitere) + "};")
    z.append("")
    z.append("const int WeitereVorschuebe = %d;" % len(weitere))
    z.append("const int SchriftOben = %d;" % round(dv.oben * 2048 / dv.einheiten))
    z.append("const int SchriftUnten = %d;" % round(-dv.unten * 2048 / dv.einheiten))
    ziel = os.path.join(os.path.dirname(__file__), "..", "src", "kern", "zeichnung", "Schrifttafel.cpp")
    with open(ziel, "w", encoding="utf-8") as f:
        f.write("\n".join(z) + "\n")
    subprocess.run(["clang-format", "-i", ziel], check=True)


if __name__ == "__main__":
    main()
