// @ts-check
// Für Tastatur und Vorleser: jeder Befehl ist ein Menüeintrag mit dem Titel der Tafel als Namen,
// die Listen heißen wie ihre Beschriftung, die Tab-Folge ist die des Fensters, F1 zeigt die
// Kurzanleitung mit jedem Befehl, und ein Schritt wird angesagt.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { oeffneSeite, beendeBrowser, waehle } from './seite.mjs';

after(beendeBrowser);

for (const [sprache, knotenliste, datei, gitter, richtung] of [['de-DE', 'Liste der Knoten:', 'Datei', 'Adjazenzmatrix:', 'gerichtet'],
  ['en-US', 'List of nodes:', 'File', 'Adjacency matrix:', 'directed']]) {
  test(`Namen für Vorleser und Tastatur (${sprache})`, async () => {
    const s = await oeffneSeite({ sprache });
    const p = s.seite;
    const tafel = await p.evaluate(() => Zustand.tafel);
    for (const m of tafel.menues) {
      await p.click('#' + m.objektname);
      for (const a of m.analysen) {
        const name = a.titel.replace(/&(.)/g, '$1');
        assert.equal(await p.getByRole('menuitem', { name, exact: true }).count(), 1, name);
        assert.equal(await p.locator('#' + a.objektname).getAttribute('aria-keyshortcuts'), a.taste ? a.taste.replace('Ctrl', 'Control') : null);
      }
      await p.keyboard.press('Escape');
    }
    assert.equal(await p.getByRole('menuitem', { name: datei, exact: true }).count(), 1);
    assert.equal(await p.getByRole('textbox', { name: knotenliste }).count(), 1);
    // Über dem leeren Gitter steht, was es zeigen wird, wie im Fenster.
    assert.equal(await p.locator('#LB_Matrix').textContent(), gitter);
    assert.ok(await p.locator('#LB_Matrix').isVisible());
    // Tab-Folge wie im Fenster: Listen, der Schalter „gerichtet“, Gitter, Bild, Start, Ziel.
    await p.focus('#M_Knoten');
    const folge = [];
    for (let i = 0; i < 6; i++) {
      await p.keyboard.press('Tab');
      folge.push(await p.evaluate(() => document.activeElement?.id));
    }
    assert.deepEqual(folge, ['M_Kanten', 'CB_Gerichtet', 'SG_Matrix', 'PB_Graph', 'CB_Start', 'CB_Ziel']);
    assert.equal(await p.getByRole('checkbox', { name: richtung, exact: true }).count(), 1);
    // F1: die Kurzanleitung, mit einer Zeile je Befehl der Tafel.
    await p.keyboard.press('F1');
    const anleitung = await p.locator('#TB_Kurzanleitung').textContent() ?? '';
    for (const m of tafel.menues) for (const a of m.analysen) assert.ok(anleitung.includes(a.hilfe), a.schluessel);
    await p.keyboard.press('Escape');
    assert.equal(await p.locator('#F_Kurzanleitung').isVisible(), false);
    assert.deepEqual(s.verstoesse, []);
    await s.schliesse();
  });
}

// Wörter statt Zeichen, die eine Sprachausgabe überginge: die Zeile der Tafel mit "kein
// Vorgänger" und "fertig: nein", der Schritt mit "unendlich", die Gewichtsmatrix mit "keine Kante".
test('Vorleser hören Wörter statt Zeichen', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  await p.click('#M_Knoten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('G\n');
  await waehle(p, 'MI_Wege', 'MI_Dijkstra');
  await p.focus('#PB_Graph');
  await p.keyboard.press('Home');
  const ansage = () => p.locator('#ansage').textContent();
  await p.waitForFunction(() => /^Schritt 1 von/.test(document.getElementById('ansage')?.textContent ?? ''));
  assert.match(await ansage() ?? '', /alle anderen Knoten unendlich/);
  // Bild ab geht von Art zu Art bis zur Tafel: Knoten, Kanten, dann ihre Zeilen.
  let zeile = '';
  for (let i = 0; i < 4 && !zeile.startsWith('Knoten A, Distanz'); i++) {
    await p.keyboard.press('PageDown');
    zeile = await ansage() ?? '';
  }
  assert.equal(zeile, 'Knoten A, Distanz 0, kein Vorgänger, fertig: nein, aktuelle Zeile');
  await p.keyboard.press('End');
  for (let i = 0; i < 6; i++) await p.keyboard.press('ArrowDown');
  assert.equal(await ansage(), 'Knoten G, Distanz unendlich, kein Vorgänger, fertig: nein');
  await waehle(p, 'MI_Darstellung', 'MI_Gewichtsmatrix');
  assert.equal(await p.locator('#SG_Matrix tr:nth-child(2) td:nth-child(2)').getAttribute('aria-label'), 'A–A: keine Kante');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
