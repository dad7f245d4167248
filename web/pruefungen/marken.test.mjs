// @ts-check
// Kein Zeichen aus einem privaten Bereich (die Dezimalmarke des Kerns ist U+E000) erreicht die
// Seite: jede Analyse, jeder Schritt, jede Übung, die Exporte und was ein Vorleser hört, auf
// einem Stadtplan mit Nachkommastellen, deutsch und englisch; die Meldungen wie im Programm.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { oeffneSeite, beendeBrowser, waehle, desktopJson } from './seite.mjs';

after(beendeBrowser);

const Knoten = 'A\nB\nC\nD\nE\nF\nG\n';
const Kanten = 'AB 2,5\nAC 2\nAD 9,75\nBC 1\nBD 5\nCD 8\nCE 2,25\nDE 2\nDF 6,5\nEF 2\nEG 6\nFG 3,125\n';
// Derselbe Graph als Datei, für das Programm auf der Befehlszeile.
const Datei = join(mkdtempSync(join(tmpdir(), 'graphen-marken-')), 'stadt.txt');
writeFileSync(Datei, ['7', ...Knoten.trim().split('\n'), '---------------------', '12',
  ...Kanten.trim().replaceAll(',', '.').split('\n')].join('\r\n') + '\r\n');

/** Sucht in allem, was die Seite zeigt, vorliest oder ausgäbe, ein Zeichen aus einem privaten
 * Bereich; mit Schritten in jedem Schritt (im Browser durchlaufen, das Bild jeweils sofort
 * gezeichnet). Gibt die Fundstellen zurück und wie viele Stände durchsucht sind.
 * @param {import('playwright-core').Page} seite @param {boolean} [mitSchritten] */
function suchePrivateZeichen(seite, mitSchritten = false) {
  return seite.evaluate((mitSchritten) => {
    /** @type {string[]} */
    const funde = [];
    const pruefe = (/** @type {string} */ wo, /** @type {string} */ text) => {
      const i = text.search(/[\uE000-\uF8FF]|[\uDB80-\uDBFF][\uDC00-\uDFFF]/u);
      if (i >= 0) funde.push(`${wo}: …${text.slice(Math.max(0, i - 80), i + 20)}…`);
    };
    const sammle = (/** @type {string} */ wo) => {
      // Der Körper mit allen Attributen (aria-label, title) und dem Bild als SVG.
      pruefe(wo, document.body.outerHTML);
      pruefe(wo + ', Titel', document.title);
      // Was ein Vorleser über Knoten, Kanten und Zeilen der Tafel hört.
      for (const [art, bis] of [[1, 10], [2, 12], [4, 24]]) {
        for (let n = 1; n <= bis; n++) pruefe(`${wo}, Teil ${art}/${n}`, Kern.text('gr_teiltext', art, n));
      }
    };
    const n = mitSchritten ? Leiste.texte.length : 0;
    for (let i = 0; i < n; i++) {
      waehleSchritt(i);
      zeichneJetzt();
      sammle(`Schritt ${i + 1}`);
    }
    if (n === 0) sammle('ohne Schritte');
    pruefe('SVG', Kern.text('gr_svg', 1000, 625));
    pruefe('TikZ', Kern.text('gr_tikz', 1000, 625));
    return { funde, staende: Math.max(1, n) };
  }, mitSchritten);
}

for (const sprache of ['de-DE', 'en-US']) {
  test(`keine Marke in Analysen, Schritten, Übungen und Exporten (${sprache})`, async () => {
    const s = await oeffneSeite({ sprache, breite: 1280, hoehe: 800 });
    const p = s.seite;
    await p.fill('#M_Knoten', Knoten);
    await p.fill('#M_Kanten', Kanten);
    await p.selectOption('#CB_Ziel', { label: 'G' });
    const tafel = await p.evaluate(() => Zustand.tafel);
    let schritte = 0;
    for (const m of tafel.menues) {
      for (const a of m.analysen) {
        await waehle(p, m.objektname, a.objektname);
        // Die Meldung wie das Programm in derselben Sprache, Gewichte mit Komma oder Punkt; lehnt
        // die Analyse den ungerichteten Stadtplan ab (topologisch), dieselbe Ablehnung.
        const erwartet = desktopJson(a.schluessel, Datei, sprache.replace('-', '_') + '.UTF-8',
          a.parameter === 'startziel' ? ['--nach', 'G'] : []);
        assert.equal(await p.locator('#meldungstext').textContent(), erwartet.fehler ?? erwartet.text,
          a.schluessel);
        const r = await suchePrivateZeichen(p, true);
        assert.deepEqual(r.funde, [], a.schluessel);
        schritte += r.staende;
      }
    }
    assert.ok(schritte > 150, `${schritte} Schritte`);
    const uebungen = await p.evaluate(() => Menues.find((m) => m.id === 'MI_Ueben')?.eintraege
      .map((e) => e.id).filter((id) => id.startsWith('MI_Ueben_')) ?? []);
    assert.ok(uebungen.length >= 8, uebungen.join());
    for (const id of uebungen) {
      // Die Übung am Graphen der Listen; taugt er nicht (Euler), die erste erzeugte Aufgabe.
      await waehle(p, 'MI_Ueben', id);
      const erzeugt = await p.locator('#ED_Zug').isDisabled();
      if (erzeugt) {
        await p.click('#BT_NeueAufgabe');
        // Die getippten Listen sind in keiner Datei: die Seite fragt, bevor sie sie ersetzt.
        await p.click('#SF_verwerfen');
      }
      for (const zug of ['A 2,5 B', 'D 9.75 -']) {
        await p.fill('#ED_Zug', zug);
        await p.press('#ED_Zug', 'Enter');
        assert.deepEqual((await suchePrivateZeichen(p)).funde, [], `${id}, getippt ${zug}`);
      }
      for (const knopf of ['#BT_Tipp', '#BT_Loesung']) {
        await p.click(knopf);
        assert.deepEqual((await suchePrivateZeichen(p)).funde, [], `${id}, ${knopf}`);
      }
      if (!erzeugt) continue;
      await p.fill('#M_Knoten', Knoten);
      await p.fill('#M_Kanten', Kanten);
    }
    assert.deepEqual(s.verstoesse, []);
    await s.schliesse();
  });
}
