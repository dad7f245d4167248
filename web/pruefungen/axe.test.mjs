// @ts-check
// axe-core (fest in web/package-lock.json, zur Prüfzeit von der Platte gelesen) prüft die Seite
// mit allen seinen Regeln, auch den Empfehlungen (Überschrift, Bereiche), in den Zuständen, die
// ein Schüler sieht: der Anfang, jede Analyse, Menü und Kontextmenü, Üben, jeder Dialog, auf
// Englisch, auf dem Telefon. Jeder Verstoß lässt die Prüfung scheitern.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { oeffneSeite, beendeBrowser, waehle, einBild } from './seite.mjs';

after(beendeBrowser);

const AxeQuelle = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/** Die Verstöße gegen axe-core, je einer als Zeile mit den betroffenen Elementen.
 * @param {import('playwright-core').Page} seite @param {string} wo */
async function pruefeAxe(seite, wo) {
  await einBild(seite);
  if (!(await seite.evaluate(() => 'axe' in window))) await seite.evaluate(AxeQuelle);
  const verstoesse = await seite.evaluate(async () => {
    // @ts-ignore: axe kommt erst zur Prüfzeit in die Seite
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.map((/** @type {any} */ v) => `${v.id} (${v.impact}): ${v.help} – ` +
      v.nodes.slice(0, 4).map((/** @type {any} */ n) => n.target.join(' ')).join(' | '));
  });
  assert.deepEqual(verstoesse, [], wo);
}

test('axe-core: Anfang, jede Analyse, Menü und Kontextmenü, auf Deutsch und Englisch', async () => {
  for (const sprache of ['de-DE', 'en-US']) {
    const s = await oeffneSeite({ sprache, breite: 1280, hoehe: 800 });
    const p = s.seite;
    await pruefeAxe(p, `${sprache}: Anfang`);
    const tafel = await p.evaluate(() => Zustand.tafel);
    const i = tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === 'stadtplan.txt');
    await p.evaluate((i) => waehleBeispiel(i), i);
    for (const m of tafel.menues) {
      for (const a of m.analysen) {
        if (sprache === 'en-US' && a.schluessel !== 'dijkstra') continue;
        await waehle(p, m.objektname, a.objektname);
        await pruefeAxe(p, `${sprache}: ${a.schluessel}`);
      }
    }
    await p.click('#MI_Datei');
    await pruefeAxe(p, `${sprache}: Menü Datei offen`);
    await p.keyboard.press('Escape');
    await p.mouse.click(...(await p.evaluate(() => {
      const r = Bild.inhalt.getBoundingClientRect();
      return /** @type {[number, number]} */ ([r.x + 8, r.y + 8]);
    })), { button: 'right' });
    assert.equal(await p.locator('#kontextmenue').isVisible(), true);
    await pruefeAxe(p, `${sprache}: Kontextmenü`);
    assert.deepEqual(s.verstoesse, []);
    await s.schliesse();
  }
});

test('axe-core: Üben, die Dialoge und das Telefon', async () => {
  const s = await oeffneSeite({ breite: 1280, hoehe: 800 });
  const p = s.seite;
  await waehle(p, 'MI_Ueben', 'MI_Ueben_eulerkreis');
  await p.fill('#ED_Zug', 'FB');
  await p.keyboard.press('Enter');
  await pruefeAxe(p, 'Üben: ein abgelehnter Zug');
  await waehle(p, 'MI_Ueben', 'MI_Ueben_adjazenzmatrix');
  await pruefeAxe(p, 'Üben: die Matrix');
  await waehle(p, 'MI_Ueben', 'MI_UebenBeenden');
  for (const [menue, eintrag, dialog] of [['MI_Hilfe', 'MI_Kurzanleitung', 'F_Kurzanleitung'], ['MI_Hilfe', 'MI_Ueber', 'F_Ueber'],
    ['MI_Datei', 'MI_BildExportieren', 'F_Export']]) {
    await waehle(p, menue, eintrag);
    assert.equal(await p.locator('#' + dialog).isVisible(), true, dialog);
    await pruefeAxe(p, dialog);
    await p.keyboard.press('Escape');
  }
  // Das Arbeitsblatt: sein Dialog und das Blatt.
  await waehle(p, 'MI_Datei', 'MI_Arbeitsblatt');
  await pruefeAxe(p, 'Dialog Arbeitsblatt');
  await p.click('#AB_Zeigen');
  await p.waitForSelector('#blattansicht:not([hidden])');
  await pruefeAxe(p, 'Arbeitsblatt');
  await p.keyboard.press('Escape');
  // Die Frage vor dem Ersetzen ungespeicherter Änderungen.
  await p.click('#M_Knoten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('G\n');
  await waehle(p, 'MI_Beispiele', 'MI_Beispiel_stadtplan');
  assert.equal(await p.locator('#Speicherfrage').isVisible(), true);
  await pruefeAxe(p, 'Speicherfrage');
  await p.click('#SF_verwerfen');
  await s.schliesse();
  const t = await oeffneSeite({ breite: 390, hoehe: 844, touch: true });
  await t.seite.evaluate(() => waehleBeispiel(Zustand.tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === 'stadtplan.txt')));
  await waehle(t.seite, 'MI_Wege', 'MI_Dijkstra');
  await pruefeAxe(t.seite, 'Telefon: Dijkstra mit der Tafel unter dem Bild');
  assert.deepEqual(t.verstoesse, []);
  await t.schliesse();
});

test('axe-core: dunkel beim Start, mit Dijkstra, beim Üben, im Dialog und auf dem Telefon', async () => {
  for (const [breite, hoehe] of [[1280, 800], [390, 844]]) {
    const s = await oeffneSeite({ breite, hoehe, touch: breite < 500, farbschema: 'dark' });
    const p = s.seite;
    await pruefeAxe(p, `dunkel ${breite}: Anfang`);
    await p.evaluate(() => waehleBeispiel(Zustand.tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === 'stadtplan.txt')));
    await waehle(p, 'MI_Wege', 'MI_Dijkstra');
    await pruefeAxe(p, `dunkel ${breite}: Dijkstra`);
    if (breite < 500) {
      await s.schliesse();
      continue;
    }
    await waehle(p, 'MI_Darstellung', 'MI_Adjazenzmatrix');
    await p.click('#M_Kanten');
    await p.keyboard.press('Control+End');
    await p.keyboard.type('AG\n');
    await pruefeAxe(p, 'dunkel: veraltete Matrix, Hinweis');
    await waehle(p, 'MI_Ueben', 'MI_Ueben_tiefensuche');
    await p.fill('#ED_Zug', 'Z');
    await p.keyboard.press('Enter');
    await pruefeAxe(p, 'dunkel: Üben, abgelehnter Zug');
    await waehle(p, 'MI_Hilfe', 'MI_Kurzanleitung');
    await pruefeAxe(p, 'dunkel: Kurzanleitung');
    await p.keyboard.press('Escape');
    await p.click('#MI_Ansicht');
    await pruefeAxe(p, 'dunkel: Menü Ansicht');
    assert.deepEqual(s.verstoesse, []);
    await s.schliesse();
  }
});
