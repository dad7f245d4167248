// @ts-check
// Für Tastatur und Vorleser: jeder Befehl ist ein Menüeintrag mit dem Titel der Tafel als Namen,
// die Listen heißen wie ihre Beschriftung, die Tab-Folge ist die des Fensters, F1 zeigt die
// Kurzanleitung mit jedem Befehl, und ein Schritt wird angesagt.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { oeffneSeite, beendeBrowser } from './seite.mjs';

after(beendeBrowser);

for (const [sprache, knotenliste, datei, gitter] of [['de-DE', 'Liste der Knoten:', 'Datei', 'Adjazenzmatrix:'], ['en-US', 'List of nodes:', 'File', 'Adjacency matrix:']]) {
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
    // Tab-Folge wie im Fenster: Listen, Gitter, Bild, Start, Ziel.
    await p.focus('#M_Knoten');
    const folge = [];
    for (let i = 0; i < 5; i++) {
      await p.keyboard.press('Tab');
      folge.push(await p.evaluate(() => document.activeElement?.id));
    }
    assert.deepEqual(folge, ['M_Kanten', 'SG_Matrix', 'PB_Graph', 'CB_Start', 'CB_Ziel']);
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
