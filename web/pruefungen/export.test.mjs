// @ts-check
// Bild exportieren: SVG und TikZ der Seite sind Byte für Byte, was `graphen --export` schreibt
// (derselbe Kern zeichnet beide); PNG ist mindestens 1600 Pixel breit. Dazu: die Listen
// überstehen ein Neuladen.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { oeffneSeite, beendeBrowser, waehle, Beispielordner, Programm } from './seite.mjs';

after(beendeBrowser);

const Faelle = [
  ['haus-vom-nikolaus.txt', 'eulerweg'],
  ['stadtplan.txt', 'dijkstra'],
  ['landkarte.txt', 'faerbung'],
  ['koenigsberger-bruecken.txt', 'existenz'],
  ['petersen.txt', ''],
];

test('SVG und TikZ wie graphen --export, für Ergebnisse und den bloßen Graphen', async () => {
  const ordner = mkdtempSync(join(tmpdir(), 'graphen-export-'));
  const s = await oeffneSeite();
  for (const [datei, analyse] of Faelle) {
    const inhalt = readFileSync(join(Beispielordner, datei));
    await s.seite.evaluate(([bytes, name]) => oeffneDaten(new Uint8Array(/** @type {number[]} */ (bytes)), /** @type {string} */ (name)), [[...inhalt], datei]);
    if (analyse) {
      const a = await s.seite.evaluate((k) => Zustand.tafel.menues.flatMap((/** @type {any} */ m) => m.analysen.map((/** @type {any} */ x) => ({ ...x, menue: m.objektname }))).find((/** @type {any} */ x) => x.schluessel === k), analyse);
      await waehle(s.seite, a.menue, a.objektname);
    }
    for (const endung of ['svg', 'tex']) {
      const ziel = join(ordner, `${datei}.${endung}`);
      execFileSync(Programm, ['--export', ziel, join(Beispielordner, datei), ...(analyse ? ['--show', analyse] : [])],
        { env: { ...process.env, LANG: 'de_DE.UTF-8', QT_QPA_PLATFORM: 'offscreen' }, stdio: 'pipe' });
      const seite = await s.seite.evaluate((e) => Kern.text(e === 'svg' ? 'gr_svg' : 'gr_tikz', 1000, 625), endung);
      assert.equal(seite, readFileSync(ziel, 'utf8'), `${datei} ${analyse} .${endung}`);
    }
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Bild exportieren über den Dialog: PNG mindestens 1600 Pixel breit, SVG wie im Bild', async () => {
  const s = await oeffneSeite({ breite: 1024, hoehe: 768 });
  const p = s.seite;
  await p.keyboard.press('Control+2');
  for (const art of ['png', 'svg', 'tex']) {
    await p.keyboard.press('Control+E');
    const laden = p.waitForEvent('download');
    await p.click('#EX_' + art);
    const d = await laden;
    const daten = readFileSync(/** @type {string} */ (await d.path()));
    assert.equal(d.suggestedFilename(), 'Graph.' + art);
    if (art === 'png') {
      assert.equal(daten.subarray(1, 4).toString(), 'PNG');
      assert.ok(daten.readUInt32BE(16) >= 1600, 'Breite ' + daten.readUInt32BE(16));
    }
    if (art === 'svg') assert.match(daten.toString(), /<desc>Eulerkreis: A/);
    if (art === 'tex') assert.match(daten.toString(), /\\begin\{tikzpicture\}/);
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('die Listen überstehen ein Neuladen', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  await p.click('#M_Kanten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('AF 2,5\n');
  const vorher = await p.evaluate(() => [Listen.knoten.value, Listen.kanten.value, document.title]);
  await p.reload();
  await p.waitForSelector('body.bereit');
  assert.deepEqual(await p.evaluate(() => [Listen.knoten.value, Listen.kanten.value, document.title]), vorher);
  assert.match(vorher[2], /^Unbenannt\* – Graphen$/);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
