// @ts-check
// Dieselbe Datei in Debians Firefox (über Marionette, ohne Playwright): laden von der Platte,
// tippen, Befehle aus den Menüs; Meldung, Schrittzahl und Gitter wie `graphen --steps … --json`.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Seite, desktopJson } from './seite.mjs';
import { firefoxPfad, starteFirefox } from './marionette.mjs';

const Ordner = mkdtempSync(join(tmpdir(), 'graphen-ff-'));
/** @type {Awaited<ReturnType<typeof starteFirefox>> | null} */
let ff = null;

// Fehlt Firefox, ist das kein Fehler der Seite; die Pakete der Prüfungen bringen ihn mit.
const ohne = firefoxPfad() ? false : 'firefox-esr ist nicht installiert';

before(async () => {
  if (ohne) return;
  ff = await starteFirefox();
  await ff.sitzung.ruf('WebDriver:SetWindowRect', { width: 1600, height: 1000 });
  await ff.sitzung.ruf('WebDriver:Navigate', { url: pathToFileURL(Seite).href });
  await ff.sitzung.element('body.bereit');
});
after(async () => {
  await ff?.beende();
});

/** Die Graphdatei zu zwei Listen, wie das Fenster sie schriebe. @param {string[]} k @param {string[]} e */
function graphdatei(k, e) {
  const d = join(Ordner, `g${k.join('')}-${e.length}.txt`);
  writeFileSync(d, [String(k.length), ...k, '-'.repeat(21), String(e.length), ...e, ''].join('\n'), 'latin1');
  return d;
}

// Menü, Eintrag, Schlüssel der Befehlszeile: je eine Art Antwort aus der Tafel.
const Befehle = [
  ['MI_Eulerkreis', 'MI_FindeEulerkreis', 'eulerkreis'],
  ['MI_Traversierung', 'MI_Tiefensuche', 'tiefensuche'],
  ['MI_Darstellung', 'MI_Adjazenzmatrix', 'adjazenzmatrix'],
  ['MI_Wege', 'MI_Dijkstra', 'dijkstra'],
  ['MI_Rundreise', 'MI_Hamilton', 'hamilton'],
];

test('in Firefox: getippter Graph, Befehle aus den Menüs wie das Programm', { skip: ohne }, async () => {
  const s = /** @type {NonNullable<typeof ff>} */ (ff).sitzung;
  for (const [knoten, kanten] of [[['A', 'B', 'C', 'D'], ['AB 2', 'BC 1', 'CD', 'DA 4', 'AC 2,5']],
    [['A', 'B', 'C'], ['AB', 'BC', 'CA']]]) {
    await s.tippe('#M_Knoten', knoten.join('\n'));
    await s.tippe('#M_Kanten', kanten.join('\n'));
    // Das Bild folgt dem Tippen: ein Kreis je Knoten.
    for (let i = 0; i < 50 && (await s.anzahl('#bild circle[class^="knoten"][data-platz]')) < knoten.length; i++) {
      await new Promise((r) => setTimeout(r, 50));
    }
    assert.ok(await s.anzahl(`#bild circle[class^="knoten"][data-platz="${knoten.length}"]`) >= 1, 'Knoten im Bild');
    const datei = graphdatei(knoten, kanten.map((k) => k.replace(',', '.')));
    for (const [menue, eintrag, schluessel] of Befehle) {
      await s.klicke('#' + menue);
      await s.klicke('#' + eintrag);
      const erwartet = desktopJson(schluessel, datei);
      const wo = `${schluessel} auf ${kanten.join(' ')}`;
      assert.equal(await s.text('#meldungstext'), erwartet.text, wo);
      const n = erwartet.schritte.length;
      if (n > 0) assert.deepEqual((await s.text('#LB_Nummer')).match(/\d+/g), [String(n), String(n)], wo);
      if (erwartet.gitter) {
        const kopf = erwartet.gitter.kopf;
        for (let j = 0; j < kopf.length; j++) {
          const zeile = [];
          for (let i = 0; i < kopf.length; i++) zeile.push(await s.text(`#SG_Matrix tr:nth-child(${j + 2}) > :nth-child(${i + 2})`));
          assert.deepEqual(zeile, erwartet.gitter.zeilen[j], `${wo}: Zeile ${j + 1}`);
        }
      }
    }
  }
  // Für den Blick darauf: das Bildschirmfoto liegt neben den Graphdateien.
  writeFileSync(join(Ordner, 'firefox.png'), await s.foto());
  assert.deepEqual(/** @type {NonNullable<typeof ff>} */ (ff).fehlerUnter(pathToFileURL(Seite).href), []);
});
