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

test('PDF des Bildes wie im Fenster: A4 quer mit 12 mm Rand, 300 dpi, hell auch dunkel; ungepackt dieselben Pixel', async () => {
  const s = await oeffneSeite({ breite: 1280, hoehe: 800, farbschema: 'dark' });
  const p = s.seite;
  const ordner = mkdtempSync(join(tmpdir(), 'graphen-pdf-'));
  await p.keyboard.press('Control+2');
  const [b, h] = await p.evaluate(() => [Bild.breite, Bild.hoehe]);
  /** @type {Buffer[]} */
  const bilder = [];
  for (const [i, ohnePacken] of [false, true].entries()) {
    if (ohnePacken) await p.evaluate(() => { delete /** @type {any} */ (window).CompressionStream; });
    await p.keyboard.press('Control+E');
    const laden = p.waitForEvent('download');
    await p.click('#EX_pdf');
    const d = await laden;
    assert.equal(d.suggestedFilename(), 'Graph.pdf');
    const pdf = join(ordner, `${i}.pdf`);
    await d.saveAs(pdf);
    const info = execFileSync('pdfinfo', [pdf]).toString();
    assert.match(info, /Pages:\s+1\n/);
    assert.match(info, /Page size:\s+841\.89 x 595\.28 pts \(A4\)/);
    assert.match(info, /Title:\s+Graph\n/);
    // Eine Zeile je Bild: Nummer, Seite, Art, Breite, Höhe, Farbe, ..., x-ppi, y-ppi, ...
    const liste = execFileSync('pdfimages', ['-list', pdf]).toString().trim().split('\n').slice(2).map((z) => z.trim().split(/\s+/));
    assert.equal(liste.length, 1);
    const [breite, hoehe, farbe, ppi] = [Number(liste[0][3]), Number(liste[0][4]), liste[0][5], Number(liste[0][12])];
    assert.equal(farbe, 'rgb');
    assert.ok(Math.abs(ppi - 300) <= 1, 'ppi ' + ppi);
    assert.ok(Math.abs(breite / hoehe - b / h) < 0.01, `${breite}×${hoehe} zu ${b}×${h}`);
    // Das Bild so groß wie der Rand es lässt: die Breite (quer) oder die Höhe füllt die Seite.
    assert.ok(Math.abs(breite - (297 - 24) / 25.4 * 300) <= 2 || Math.abs(hoehe - (210 - 24) / 25.4 * 300) <= 2, `${breite}×${hoehe}`);
    execFileSync('pdfimages', ['-png', pdf, join(ordner, `${i}-bild`)]);
    bilder.push(readFileSync(join(ordner, `${i}-bild-000.png`)));
    // Hell gedruckt, wenn auch die Seite dunkel ist: die Ecke weiß, der Graph darauf.
    const ppm = execFileSync('pdftoppm', ['-r', '20', pdf]);
    const kopf = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 40).toString('latin1'));
    assert.ok(kopf);
    const [w, start] = [Number(kopf[1]), kopf[0].length];
    const pixel = (/** @type {number} */ x, /** @type {number} */ y) => [...ppm.subarray(start + (y * w + x) * 3, start + (y * w + x) * 3 + 3)];
    const grund = pixel(Math.round(w / 2), 11);
    assert.ok(grund.every((f) => f >= 245), 'der Grund des Bildes, 2 mm unter dem oberen Rand: ' + grund);
    let gezeichnet = 0;
    for (let i = start; i < ppm.length; i += 3) if (ppm[i] + ppm[i + 1] + ppm[i + 2] < 600) ++gezeichnet;
    assert.ok(gezeichnet > 500, 'Knoten und Kanten: ' + gezeichnet);
  }
  assert.ok(bilder[0].equals(bilder[1]), 'gepackt und ungepackt dieselben Pixel');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
