// @ts-check
// Jede Analyse der Tafel auf jedem Beispiel: die Seite zeigt dieselbe Meldung, dieselben
// Schritte und dasselbe Gitter wie `graphen --steps … --json` mit der Datei des Beispiels.
// Die Erwartungen entstehen jetzt, mit dem gebauten Programm; nichts ist abgeschrieben.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { oeffneSeite, beendeBrowser, waehle, desktopJson, gezeigtesErgebnis, vergleiche, knotenmitte, Beispielordner, liesAufteilung, einBild } from './seite.mjs';

after(beendeBrowser);

test('jede Analyse auf jedem Beispiel wie graphen --steps --json', async () => {
  const s = await oeffneSeite();
  const tafel = await s.seite.evaluate(() => Zustand.tafel);
  assert.ok(tafel.menues.length >= 5 && tafel.beispiele.length >= 9, 'Tafel und Beispiele kommen aus dem Kern');
  let laeufe = 0;
  for (const [i, b] of tafel.beispiele.entries()) {
    await waehle(s.seite, 'MI_Beispiele', await s.seite.evaluate((i) => Menues.find((m) => m.id === 'MI_Beispiele')?.eintraege[i].id ?? '', i));
    for (const m of tafel.menues) {
      for (const a of m.analysen) {
        await waehle(s.seite, m.objektname, a.objektname);
        vergleiche(desktopJson(a.schluessel, join(Beispielordner, b.datei)), await gezeigtesErgebnis(s.seite), `${a.schluessel} auf ${b.datei}`);
        laeufe++;
      }
    }
  }
  assert.ok(laeufe >= 100, `${laeufe} Läufe`);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Start und Ziel aus der Knotenwahl wie --von und --nach', async () => {
  const s = await oeffneSeite();
  const stadtplan = await s.seite.evaluate(() => Zustand.tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === 'stadtplan.txt'));
  await s.seite.evaluate((i) => waehleBeispiel(i), stadtplan);
  await s.seite.selectOption('#CB_Start', { label: 'C' });
  await s.seite.selectOption('#CB_Ziel', { label: 'G' });
  await waehle(s.seite, 'MI_Wege', 'MI_Dijkstra');
  vergleiche(desktopJson('dijkstra', join(Beispielordner, 'stadtplan.txt'), 'de_DE.UTF-8', ['--von', 'C', '--nach', 'G']),
    await gezeigtesErgebnis(s.seite), 'dijkstra von C nach G');
  // Ein Klick auf einen Knoten wählt ihn als Start, wie im Fenster.
  const d = await knotenmitte(s.seite, 4);
  await s.seite.mouse.click(d.x, d.y);
  assert.equal(await s.seite.inputValue('#CB_Start'), '4');
  await waehle(s.seite, 'MI_Traversierung', 'MI_Tiefensuche');
  vergleiche(desktopJson('tiefensuche', join(Beispielordner, 'stadtplan.txt'), 'de_DE.UTF-8', ['--von', 'D']),
    await gezeigtesErgebnis(s.seite), 'tiefensuche von D');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('auf Englisch jede Analyse wie das Programm auf Englisch', async () => {
  const s = await oeffneSeite({ sprache: 'en-US' });
  const tafel = await s.seite.evaluate(() => Zustand.tafel);
  assert.equal(await s.seite.locator('#MI_Datei').textContent(), 'File');
  assert.equal(await s.seite.locator('#Label1').textContent(), 'List of nodes:');
  for (const datei of ['stadtplan.txt', 'koenigsberger-bruecken.txt']) {
    const i = tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === datei);
    await s.seite.evaluate((i) => waehleBeispiel(i), i);
    for (const m of tafel.menues) {
      for (const a of m.analysen) {
        await waehle(s.seite, m.objektname, a.objektname);
        vergleiche(desktopJson(a.schluessel, join(Beispielordner, datei), 'en_US.UTF-8'), await gezeigtesErgebnis(s.seite), `${a.schluessel} auf ${datei}, englisch`);
      }
    }
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('der Graph steht still, während die Schritte laufen', async () => {
  const s = await oeffneSeite({ breite: 1024, hoehe: 768 });
  const p = s.seite;
  const i = await p.evaluate(() => Zustand.tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === 'stadtplan.txt'));
  await p.evaluate((i) => waehleBeispiel(i), i);
  await p.selectOption('#CB_Ziel', { label: 'G' });
  await waehle(p, 'MI_Wege', 'MI_Dijkstra');
  const orte = async () => JSON.stringify((await Promise.all([1, 4, 7].map((k) => knotenmitte(p, k))))
    .map((o) => [Math.round(o.x * 10) / 10, Math.round(o.y * 10) / 10]));
  const ergebnis = await orte();
  await p.focus('#PB_Graph');
  await p.keyboard.press('Home');
  const n = Number((await p.locator('#LB_Nummer').textContent())?.match(/\d+$/)?.[0]);
  assert.ok(n > 10);
  for (let k = 1; k < n; k++) {
    assert.equal(await orte(), ergebnis, `Schritt ${k}`);
    await p.keyboard.press('ArrowRight');
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('auf dem Telefon untereinander, die Tafel lesbar unter dem Bild, der Graph über die Breite', async () => {
  for (const [breite, hoehe, touch] of [[390, 844, true], [1024, 768, true], [1280, 800, false], [1920, 1080, false]]) {
    const s = await oeffneSeite({ breite, hoehe, touch });
    const p = s.seite;
    const i = await p.evaluate(() => Zustand.tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === 'stadtplan.txt'));
    await p.evaluate((i) => waehleBeispiel(i), i);
    await waehle(p, 'MI_Wege', 'MI_Dijkstra');
    await p.focus('#PB_Graph');
    await p.keyboard.press('Home');
    for (let k = 0; k < 7; k++) await p.keyboard.press('ArrowRight');
    await einBild(p);
    const a = await p.evaluate(liesAufteilung);
    const wo = `${breite}×${hoehe}: ${JSON.stringify(a)}`;
    assert.ok(a.uebersteht <= 0, wo);
    if (breite < 500) {
      assert.ok(a.bildOben < a.listenOben, wo + ': das Bild zuerst');
      assert.equal(a.tafelImBild, false, wo);
      assert.equal(a.tafelDarunter, true, wo);
      assert.deepEqual(a.kopf, ['Knoten', '1', '2', 'Vorgänger'], wo);
      assert.ok(a.kleinsteSchrift >= 12, wo);
      assert.deepEqual(a.abgeschnitten, [], wo);
      assert.ok(a.knotenbreite >= 0.6, wo + ': der Graph nutzt die Breite');
      // Am Ende wie die Tafel im Bild: überholte Werte durchgestrichen, endgültige im Kasten.
      await p.focus('#PB_Graph');
      await p.keyboard.press('End');
      await einBild(p);
      const zellen = await p.locator('#tafelbereich td').evaluateAll((t) => t.map((z) => {
        const w = z.querySelector('span');
        const stil = w ? getComputedStyle(w) : null;
        return [z.textContent, stil?.textDecorationLine === 'line-through' ? 'gestrichen' : Number.parseFloat(stil?.borderTopWidth ?? '0') > 0 ? 'kasten' : ''];
      }));
      const zeile = (/** @type {number} */ i) => zellen.slice(i * 9, i * 9 + 9).map(([t, a]) => a ? `${t}:${a}` : t).join(' ');
      assert.equal(zeile(1), 'B 4:gestrichen 3 3:kasten     C', wo);
      assert.equal(zeile(6), 'G ∞ ∞ ∞ ∞ 16:gestrichen 15 15:kasten F', wo);
    } else {
      assert.equal(a.tafelImBild, true, wo);
      assert.equal(a.tafelDarunter, false, wo);
    }
    assert.deepEqual(s.verstoesse, [], wo);
    await s.schliesse();
  }
});

test('der Schritttext bei 1280 × 800 ungekürzt, das Bild rückt beim Blättern nicht', async () => {
  const s = await oeffneSeite({ breite: 1280, hoehe: 800 });
  const p = s.seite;
  const stadtplan = await p.evaluate(() => Zustand.tafel.beispiele.findIndex((/** @type {any} */ b) => b.datei === 'stadtplan.txt'));
  await p.evaluate((i) => waehleBeispiel(i), stadtplan);
  for (const [menue, eintrag] of [['MI_Rundreise', 'MI_Hamilton'], ['MI_Wege', 'MI_Dijkstra'], ['MI_Eigenschaften', 'MI_Faerbung']]) {
    await waehle(p, menue, eintrag);
    const bild = await p.locator('#PB_Graph').boundingBox();
    const n = await p.evaluate(() => Leiste.texte.length);
    for (let i = n - 1; i >= 0; i--) {
      await p.evaluate((i) => waehleSchritt(i), i);
      const t = await p.evaluate(() => {
        const e = /** @type {HTMLElement} */ (document.getElementById('LB_Schritttext'));
        return { voll: e.scrollHeight, sichtbar: e.clientHeight };
      });
      assert.ok(t.voll <= t.sichtbar + 1, `${eintrag}, Schritt ${i + 1}: ${t.voll} > ${t.sichtbar}`);
      assert.deepEqual(await p.locator('#PB_Graph').boundingBox(), bild, `${eintrag}, Schritt ${i + 1}`);
    }
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('26 Knoten: Hamilton und Färbung rechnet ein Worker vor, abbrechbar; danach wie das Programm', async () => {
  const s = await oeffneSeite();
  const namen = Array.from({ length: 26 }, (_, i) => String.fromCharCode(65 + i));
  const kanten = namen.flatMap((n, i) => [n + namen[(i + 1) % 26], n + namen[(i + 7) % 26] + ' ' + (1 + i % 9)]);
  const datei = join(mkdtempSync(join(tmpdir(), 'graphen-')), 'gross.txt');
  writeFileSync(datei, [26, ...namen, '---', kanten.length, ...kanten].join('\r\n') + '\r\n', 'latin1');
  await s.seite.fill('#M_Knoten', namen.join('\n'));
  await s.seite.fill('#M_Kanten', kanten.join('\n'));
  // Befehl und Abbrechen in einem Zug: Die Antwort des Workers kann nicht dazwischenkommen.
  await s.seite.click('#MI_Rundreise');
  const offen = await s.seite.evaluate(() => {
    /** @type {HTMLElement} */ (document.getElementById('MI_Hamilton')).click();
    const offen = /** @type {HTMLDialogElement} */ (document.getElementById('F_Rechnen')).open;
    /** @type {HTMLElement} */ (document.getElementById('BT_RechnenAbbrechen')).click();
    return offen;
  });
  assert.ok(offen, 'Das Fenster der Suche hält die Eingaben fern');
  assert.match(await s.seite.locator('#meldungstext').textContent() ?? '', /^Abgebrochen nach [\d.]+ Suchschritten: Diese Analyse hat kein Ergebnis/);
  for (const [menue, eintrag, schluessel] of [['MI_Rundreise', 'MI_Hamilton', 'hamilton'], ['MI_Eigenschaften', 'MI_Faerbung', 'faerbung'],
    ['MI_Darstellung', 'MI_Adjazenzmatrix', 'adjazenzmatrix']]) {
    await waehle(s.seite, menue, eintrag);
    await s.seite.waitForFunction(() => !/** @type {HTMLDialogElement} */ (document.getElementById('F_Rechnen')).open);
    vergleiche(desktopJson(schluessel, datei), await gezeigtesErgebnis(s.seite), `${schluessel} auf 26 Knoten`);
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
