// @ts-check
// Hell und dunkel: die Seite folgt dem System (prefers-color-scheme), Ansicht wählt es fest und
// die Seite merkt es sich; das Bild kommt in der dunklen Palette des Kerns. Gedruckt und
// exportiert wird hell.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { beendeBrowser, oeffneSeite, waehle, einBild } from './seite.mjs';

after(beendeBrowser);

/** Wie die Seite gerade aussieht: ihre Wahl, der Grund der Seite und der des Bildes.
 * @param {import('playwright-core').Page} seite */
const farben = (seite) => seite.evaluate(() => ({
  farben: document.documentElement.dataset.farben,
  seite: getComputedStyle(document.body).backgroundColor,
  bild: document.querySelector('#bild svg rect')?.getAttribute('fill'),
}));

test('dunkel wie das System, in Ansicht umschaltbar und gemerkt; Drucken und Export bleiben hell', async () => {
  const s = await oeffneSeite({ farbschema: 'dark' });
  const p = s.seite;
  assert.deepEqual(await farben(p), { farben: 'dunkel', seite: 'rgb(24, 24, 24)', bild: '#1e1e1e' });
  const dunkelSvg = await p.evaluate(() => Kern.text('gr_svg', 800, 500));
  // Das System wird hell: die Seite folgt, solange sie „wie das System“ steht.
  await p.emulateMedia({ colorScheme: 'light' });
  await p.waitForFunction(() => document.documentElement.dataset.farben === 'hell');
  assert.deepEqual(await farben(p), { farben: 'hell', seite: 'rgb(244, 244, 244)', bild: '#ffffff' });
  assert.equal(await p.evaluate(() => Kern.text('gr_svg', 800, 500)), dunkelSvg, 'der Export ist hell, wie auch gewählt ist');
  await waehle(p, 'MI_Ansicht', 'MI_FarbenDunkel');
  assert.equal((await farben(p)).farben, 'dunkel');
  await p.click('#MI_Ansicht');
  assert.deepEqual(await p.locator('[role="menuitemradio"]').evaluateAll((e) => e.map((x) => [x.id, x.getAttribute('aria-checked')])),
    [['MI_FarbenSystem', 'false'], ['MI_FarbenHell', 'false'], ['MI_FarbenDunkel', 'true']]);
  await p.keyboard.press('Escape');
  // Beim Drucken hell, danach wieder dunkel.
  await p.evaluate(() => dispatchEvent(new Event('beforeprint')));
  assert.deepEqual(await farben(p), { farben: 'hell', seite: 'rgb(244, 244, 244)', bild: '#ffffff' });
  await p.evaluate(() => dispatchEvent(new Event('afterprint')));
  assert.equal((await farben(p)).bild, '#1e1e1e');
  // Gemerkt über das Neuladen, auch gegen ein helles System.
  await p.reload();
  await p.waitForSelector('body.bereit');
  assert.equal((await farben(p)).farben, 'dunkel');
  await waehle(p, 'MI_Ansicht', 'MI_FarbenSystem');
  assert.equal((await farben(p)).farben, 'hell');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('dunkel: die Tafel unter dem Bild und Ring und Gummiband in den Farben des dunklen Bildes', async () => {
  const s = await oeffneSeite({ farbschema: 'dark', breite: 390, hoehe: 844, touch: true });
  const p = s.seite;
  await p.evaluate(() => waehleBeispiel(Zustand.tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === 'stadtplan.txt')));
  await waehle(p, 'MI_Wege', 'MI_Dijkstra');
  await einBild(p);
  const tafel = await p.evaluate(() => {
    const t = /** @type {HTMLElement} */ (document.getElementById('tafelbereich'));
    return [getComputedStyle(t).backgroundColor, getComputedStyle(t).color];
  });
  // Die Tafel des Kerns auf dunklem Grund (#1e1e1e um 40 % heller) mit seiner Schrift.
  assert.deepEqual(tafel, ['rgb(42, 42, 42)', 'rgb(240, 240, 240)']);
  assert.equal(await p.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--bild-betont').trim()), '#56b4e9');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
