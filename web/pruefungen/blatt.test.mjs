// @ts-check
// Das Arbeitsblatt der Seite gegen das des Programms: was der Browser druckt (page.pdf), hat
// Wort für Wort den Inhalt des PDF von `graphen --arbeitsblatt` mit denselben Aufgaben, derselben
// Nummer und denselben Gruppen, und die TeX-Datei ist dieselbe. Nur die Namen der Graphdateien,
// die das Programm neben das Blatt schreibt, hat die Seite nicht (sie schreibt keine).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { oeffneSeite, beendeBrowser, waehle, Beispielordner, pdfWoerter, ohneGraphdateien, programmblatt } from './seite.mjs';

after(beendeBrowser);

const Ordner = mkdtempSync(join(tmpdir(), 'graphen-blatt-'));

// Aufgaben (in der Folge der Tafel, wie der Dialog sie nimmt), Nummer, Gruppen, ein Beispiel
// für "Jede Aufgabe mit dem Graphen der Listen", Sprache, Startknoten.
const Faelle = /** @type {[string, number, number, string, string, string][]} */ ([
  ['eulerkreis,adjazenzmatrix,tiefensuche', 4711, 1, '', 'de', ''],
  ['adjazenzliste,dijkstra,kruskal,faerbung', 12, 2, '', 'de', 'C'],
  ['existenz,eulerweg,hamilton', 1, 1, 'haus-vom-nikolaus.txt', 'de', ''],
  ['breitensuche,prim', 77, 1, '', 'en', 'B'],
]);

test('Arbeitsblatt: gedruckt Wort für Wort wie das PDF des Programms, TeX wie --arbeitsblatt', async () => {
  for (const [i, [aufgaben, nummer, gruppen, beispiel, sprache, start]] of Faelle.entries()) {
    const wo = `${aufgaben}, Nummer ${nummer}, ${gruppen} Gruppen${beispiel ? ', ' + beispiel : ''}, ${sprache}, Start ${start || '–'}`;
    // Das Programm: PDF und TeX, mit der Graphdatei des Beispiels, wo die Seite die Listen nimmt.
    const cli = join(Ordner, `${i}.pdf`);
    programmblatt(cli, aufgaben, nummer, gruppen, beispiel ? join(Beispielordner, beispiel) : '', sprache, start);
    // Die Seite, dunkel eingestellt: das Blatt ist trotzdem Papier, hell.
    const s = await oeffneSeite({ sprache: sprache === 'en' ? 'en-US' : 'de-DE', farbschema: i === 0 ? 'dark' : 'light' });
    const p = s.seite;
    if (beispiel) await p.evaluate((d) => waehleBeispiel(Zustand.tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === d)), beispiel);
    await waehle(p, 'MI_Datei', 'MI_Arbeitsblatt');
    await p.locator('#F_Arbeitsblatt input[type=checkbox]').evaluateAll((k, a) => k.forEach((x) => {
      const e = /** @type {HTMLInputElement} */ (x);
      if (e.id.startsWith('AB_') && e.id !== 'AB_Gruppen' && e.id !== 'AB_Listen') e.checked = a.split(',').includes(e.value);
    }), aufgaben);
    await p.fill('#AB_Nummer', String(nummer));
    await p.locator('#AB_Gruppen').setChecked(gruppen === 2);
    await p.fill('#AB_Start', start);
    // Mit dem Graphen der Listen gelten Nummer und Gruppen nicht, wie im Fenster.
    await p.locator('#AB_Listen').setChecked(beispiel !== '');
    await p.click('#AB_Zeigen');
    // Der Dialog schließt, dann erst entsteht das Blatt (oder eine Meldung).
    await p.waitForSelector('#blattansicht:not([hidden]), #meldung.fehler');
    assert.equal(await p.locator('#blattansicht').isVisible(), true, wo + ': ' + await p.locator('#meldungstext').textContent());
    assert.equal(await p.locator('.blatt').first().evaluate((b) => getComputedStyle(b).backgroundColor), 'rgb(255, 255, 255)', wo);
    const seite = join(Ordner, `${i}-seite.pdf`);
    writeFileSync(seite, await p.pdf({ format: 'A4' }));
    assert.deepEqual(pdfWoerter(seite), pdfWoerter(cli), wo);
    const laden = p.waitForEvent('download');
    await p.click('#BL_Tex');
    const tex = readFileSync(/** @type {string} */ (await (await laden).path()), 'utf8');
    assert.equal(tex, ohneGraphdateien(readFileSync(cli.replace(/\.pdf$/, '.tex'), 'utf8')), wo + ': TeX');
    // Esc schließt das Blatt, die Seite ist wieder da.
    await p.keyboard.press('Escape');
    assert.equal(await p.locator('#fenster').isVisible(), true, wo);
    assert.deepEqual(s.verstoesse, [], wo);
    await s.schliesse();
  }
});
