// @ts-check
// Das Dokument wie im Fenster: nichts wird ungefragt ersetzt, ein Beispiel ist unbenannt, die
// Lage gehört zur Datei und folgt der Knotenliste, die Ansicht vergrößert und präsentiert.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { oeffneSeite, beendeBrowser, waehle, knotenmitte, Beispielordner } from './seite.mjs';

after(beendeBrowser);

/** @param {import('playwright-core').Page} p */
const listen = (p) => p.evaluate(() => [Listen.knoten.value, Listen.kanten.value]);
/** @param {import('playwright-core').Page} p @param {number} n */
const orte = async (p, n) => {
  const o = [];
  for (let i = 1; i <= n; i++) o.push(await knotenmitte(p, i));
  return o.map((x) => [Math.round(x.x), Math.round(x.y)]);
};

test('ein Beispiel fragt vor dem Ersetzen ungespeicherter Änderungen und ist unbenannt', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  await p.click('#M_Kanten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('AF\n');
  const vorher = await listen(p);
  await waehle(p, 'MI_Beispiele', 'MI_Beispiel_wuerfel');
  assert.equal(await p.locator('#Speicherfrage').isVisible(), true);
  assert.match(await p.locator('#Speicherfrage').textContent() ?? '', /Änderungen speichern\?.*noch in keiner Datei/);
  await p.click('#SF_abbrechen');
  assert.deepEqual(await listen(p), vorher, 'Abbrechen lässt alles, wie es war');
  await waehle(p, 'MI_Beispiele', 'MI_Beispiel_wuerfel');
  await p.click('#SF_verwerfen');
  await p.waitForFunction(() => Listen.knoten.value.split('\n').filter(Boolean).length === 8);
  assert.equal(await p.title(), 'Unbenannt – Graphen');
  // Das Beispiel in seiner Gestalt, und Speichern schreibt sie mit: die Datei in beispiele/.
  const laden = p.waitForEvent('download');
  await p.keyboard.press('Control+S');
  const d = await laden;
  assert.equal(d.suggestedFilename(), 'Graph.txt');
  assert.ok(readFileSync(/** @type {string} */ (await d.path())).equals(readFileSync(join(Beispielordner, 'wuerfel.txt'))));
  // Ein Rückgängig holt die verworfene Änderung zurück.
  await p.keyboard.press('Control+Z');
  assert.deepEqual(await listen(p), vorher);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('verschobene Knoten sind eine Änderung, die Datei hält sie fest; neue Knoten verschieben keine', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  await p.evaluate(() => { const w = /** @type {any} */ (window); delete w.showOpenFilePicker; delete w.showSaveFilePicker; });
  const a = await knotenmitte(p, 1);
  await p.mouse.move(a.x, a.y);
  await p.mouse.down();
  await p.mouse.move(a.x + 80, a.y + 60, { steps: 5 });
  await p.mouse.up();
  assert.equal(await p.title(), 'Unbenannt* – Graphen');
  const vorher = await orte(p, 6);
  // Ein neuer Knoten: die anderen bleiben, wo sie zu sehen waren (auch die auf dem Kreis).
  // Eine freie Stelle innerhalb des Kreises, damit das Bild nicht neu eingepasst wird.
  const frei = await p.evaluate(() => {
    const r = /** @type {HTMLElement} */ (document.getElementById('bild')).getBoundingClientRect();
    for (let dy = 0; dy < 120; dy += 7) for (let dx = 20; dx < 160; dx += 7) {
      const x = Bild.breite / 2 + dx;
      const y = Bild.hoehe / 2 + dy;
      if (Kern.json('gr_treffer', x, y).art === '') return { x: r.left + x, y: r.top + y };
    }
    return null;
  });
  assert.ok(frei);
  await p.mouse.dblclick(frei.x, frei.y);
  assert.deepEqual((await orte(p, 7)).slice(0, 6), vorher);
  const laden = p.waitForEvent('download');
  await p.keyboard.press('Control+S');
  const daten = readFileSync(/** @type {string} */ (await (await laden).path()));
  assert.match(daten.toString('latin1'), /\r\nLage\r\nA [\d.]+ [\d.]+\r\n/);
  // Wieder geöffnet stehen die Knoten, wo sie standen.
  await p.evaluate(() => waehleBeispiel(0));
  const wahl = p.waitForEvent('filechooser');
  await waehle(p, 'MI_Datei', 'MI_Oeffnen');
  await (await wahl).setFiles({ name: 'verschoben.txt', mimeType: 'text/plain', buffer: daten });
  await p.waitForFunction(() => document.title.startsWith('verschoben.txt'));
  const wieder = await orte(p, 7);
  for (let i = 0; i < 7; i++) {
    assert.ok(Math.abs(wieder[i][0] - [...vorher, wieder[6]][i][0]) <= 1 && Math.abs(wieder[i][1] - [...vorher, wieder[6]][i][1]) <= 1, `Knoten ${i + 1}`);
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Ansicht: größer und kleiner als Vektoren, Präsentation nur mit Bild und Schritten', async () => {
  const s = await oeffneSeite({ breite: 1600, hoehe: 1000 });
  const p = s.seite;
  // Vergrößert zeichnet der Kern für die kleinere logische Fläche, das SVG wird gestreckt: das
  // Verhältnis von Breite zu viewBox ist der Faktor der Ansicht, wie im Fenster.
  const streckung = () => p.locator('#bild svg').evaluate((svg) =>
    Number(svg.getAttribute('width')) / Number(svg.getAttribute('viewBox')?.split(' ')[2]));
  assert.equal(await streckung(), 1);
  const schrift = () => p.evaluate(() => Number(getComputedStyle(Listen.knoten).fontSize.replace('px', '')));
  const s1 = await schrift();
  const scheibe = async () => {
    await knotenmitte(p, 1);
    const b = await p.locator('#bild circle[data-platz="1"][class^="knoten"]').first().boundingBox();
    return b ? b.width : 0;
  };
  const d1 = await scheibe();
  await p.keyboard.press('Control+=');
  await p.keyboard.press('Control+=');
  await knotenmitte(p, 1);
  assert.ok(Math.abs(await streckung() - 1.25) < 0.01, 'Faktor 1,25');
  assert.ok(await schrift() > s1 * 1.2, 'die Listen wachsen mit');
  const d2 = await scheibe();
  assert.ok(d2 > d1 * 1.15, 'die Knoten wachsen mit: ' + d1 + ' → ' + d2);
  await p.keyboard.press('Control+0');
  await knotenmitte(p, 1);
  assert.equal(await streckung(), 1);
  // Ein Klick trifft auch vergrößert den Knoten, der unter der Maus liegt.
  await p.keyboard.press('Control+=');
  const c = await knotenmitte(p, 3);
  await p.mouse.click(c.x, c.y);
  assert.equal(await p.inputValue('#CB_Start'), '3');
  await p.keyboard.press('F11');
  assert.equal(await p.locator('#M_Knoten').isVisible(), false);
  assert.equal(await p.locator('#PB_Graph').isVisible(), true);
  await p.keyboard.press('Escape');
  assert.equal(await p.locator('#M_Knoten').isVisible(), true);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('der Schalter „gerichtet“ gehört zum Dokument: ein Schritt, eine Änderung, in der Datei', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  await p.evaluate(() => { const w = /** @type {any} */ (window); delete w.showOpenFilePicker; delete w.showSaveFilePicker; });
  await waehle(p, 'MI_Eulerkreis', 'MI_FindeEulerkreis');
  assert.ok(await p.evaluate(() => Leiste.texte.length > 0));
  await p.click('#CB_Gerichtet');
  assert.equal(await p.title(), 'Unbenannt* – Graphen');
  // Das Ergebnis des ungerichteten Graphen bleibt nicht stehen.
  assert.equal(await p.evaluate(() => Leiste.texte.length), 0);
  await waehle(p, 'MI_Bearbeiten', 'MI_Gerichtet');
  assert.equal(await p.isChecked('#CB_Gerichtet'), false);
  await p.keyboard.press('Control+Z');
  assert.equal(await p.isChecked('#CB_Gerichtet'), true);
  assert.equal(await p.locator('#MI_Gerichtet').getAttribute('aria-checked'), 'true');
  const laden = p.waitForEvent('download');
  await p.keyboard.press('Control+S');
  const daten = readFileSync(/** @type {string} */ (await (await laden).path()));
  assert.ok(daten.toString('latin1').endsWith('EF\r\nGerichtet\r\n'));
  assert.equal(await p.title(), 'Graph.txt – Graphen');
  // Ein Beispiel ist ungerichtet; die Datei öffnet sich gerichtet, ein beschädigter Block mit Warnung.
  await p.evaluate(() => waehleBeispiel(0));
  assert.equal(await p.isChecked('#CB_Gerichtet'), false);
  await p.evaluate((b) => oeffneDaten(new Uint8Array(b), 'g.txt'), [...daten]);
  assert.equal(await p.isChecked('#CB_Gerichtet'), true);
  const kaputt = Buffer.concat([daten, Buffer.from('1\r\n', 'latin1')]);
  await p.evaluate((b) => oeffneDaten(new Uint8Array(b), 'k.txt'), [...kaputt]);
  assert.equal(await p.isChecked('#CB_Gerichtet'), false);
  assert.match(await p.locator('#meldungstext').textContent() ?? '', /Der Block „Gerichtet“ der Datei ist beschädigt: .*„1“/);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('ein neues Dokument nimmt Matrix und Ergebnis des vorigen weg, auch bei demselben Graphen', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  const zellen = () => p.evaluate(() => [...document.querySelectorAll('#SG_Matrix td, #SG_Matrix th')].map((c) => c.textContent).join(''));
  const leer = await zellen();
  // Das erste Beispiel, die Datei und eine neue Aufgabe mit dem Graphen, den die Listen schon zeigen.
  const daten = [...Buffer.from('2\r\nA\r\nB\r\n---------------------\r\n1\r\nAB\r\n')];
  for (const weg of ['beispiel', 'datei', 'dieselbe Datei']) {
    await waehle(p, 'MI_Darstellung', 'MI_Adjazenzmatrix');
    await waehle(p, 'MI_Eulerkreis', 'MI_FindeEulerkreis');
    assert.notEqual(await zellen(), leer, weg);
    assert.ok(await p.evaluate(() => Leiste.texte.length > 0), weg);
    if (weg === 'beispiel') await p.evaluate(() => waehleBeispiel(0));
    else await p.evaluate((b) => oeffneDaten(new Uint8Array(b), 'g.txt'), daten);
    assert.equal(await zellen(), leer, weg + ': das Gitter ist leer');
    assert.equal(await p.locator('#SG_Matrix').getAttribute('class') ?? '', '', weg + ': nicht veraltet');
    assert.equal(await p.evaluate(() => Leiste.texte.length), 0, weg + ': keine Schritte mehr');
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
