// @ts-check
// Dateien über die Seite: jede Datei in beispiele/ geöffnet und gespeichert kommt Byte für Byte
// heraus, wie sie ist (sie ist, was das Programm schreibt); eine UTF-8-Datei liest die Seite wie
// das Programm und schreibt sie Latin-1; eine kaputte Datei ergibt die Meldung des Programms
// und lässt die Listen, wie sie waren.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, writeFileSync, mkdtempSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { oeffneSeite, beendeBrowser, waehle, Beispielordner, Programm } from './seite.mjs';

after(beendeBrowser);

/** @param {import('playwright-core').Page} seite @param {string} pfad */
async function oeffne(seite, pfad) {
  await seite.evaluate(() => { /** @type {any} */ (window).gelesen = false; });
  const wahl = seite.waitForEvent('filechooser');
  await waehle(seite, 'MI_Datei', 'MI_Oeffnen');
  await (await wahl).setFiles(pfad);
  // Gelesen wird im Hintergrund (File.arrayBuffer); danach steht die Meldung oder der Titel.
  await seite.waitForFunction(() => /** @type {any} */ (window).gelesen === true);
}

/** @param {import('playwright-core').Page} seite */
async function speichere(seite) {
  const laden = seite.waitForEvent('download');
  await seite.keyboard.press('Control+S');
  const d = await laden;
  return { name: d.suggestedFilename(), daten: readFileSync(/** @type {string} */ (await d.path())) };
}

/** Kontext ohne die Dateischnittstelle des Browsers: Öffnen geht über das Dateifeld.
 * @param {{sprache?: string}} [o] */
async function seiteMitDateifeld(o = {}) {
  const s = await oeffneSeite(o);
  await s.seite.evaluate(() => {
    const w = /** @type {any} */ (window);
    delete w.showOpenFilePicker;
    delete w.showSaveFilePicker;
  });
  return s;
}

test('jede Beispieldatei geöffnet und gespeichert ist dieselbe Datei', async () => {
  const s = await seiteMitDateifeld();
  const dateien = readdirSync(Beispielordner).filter((d) => d.endsWith('.txt'));
  assert.ok(dateien.length >= 9);
  for (const d of dateien) {
    await oeffne(s.seite, join(Beispielordner, d));
    assert.equal(await s.seite.title(), d + ' – Graphen', d);
    const g = await speichere(s.seite);
    assert.equal(g.name, d);
    assert.ok(g.daten.equals(readFileSync(join(Beispielordner, d))), d + ' Byte für Byte');
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('eine Kantenzeile ohne lesbares Gewicht steht da, wie sie ist, mit Hinweis, und bleibt beim Speichern', async () => {
  const ordner = mkdtempSync(join(tmpdir(), 'graphen-seite-'));
  const s = await seiteMitDateifeld();
  const inhalt = Buffer.from('3\r\nA\r\nB\r\nC\r\n---------------------\r\n3\r\nAB 1e9\r\nBC 0,0001\r\nCA 2.5\r\n');
  const pfad = join(ordner, 'rest.txt');
  writeFileSync(pfad, inhalt);
  await oeffne(s.seite, pfad);
  assert.equal(await s.seite.evaluate(() => Listen.kanten.value), 'AB 1e9\nBC 0,0001\nCA 2,5\n');
  assert.deepEqual(await s.seite.locator('#LB_Hinweise li').allTextContents(), [
    'Zeile 1 der Liste der Kanten: »AB 1e9«: »1e9« ist keine Zahl, die ein Gewicht sein kann (etwa 7, 2,5 oder 2.5); die Kante wiegt 1',
    'Zeile 2 der Liste der Kanten: »BC 0,0001«: ein Gewicht hat höchstens drei Nachkommastellen; die Kante wiegt 1',
  ]);
  const g = await speichere(s.seite);
  assert.ok(g.daten.equals(inhalt), 'Byte für Byte: ' + g.daten.toString());
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('verdorbene Orte im Speicher des Browsers erreichen weder das Bild noch die Datei', async () => {
  const s = await seiteMitDateifeld();
  // Vor den Skripten der Seite, damit ihr Merken beim Verlassen den Eintrag nicht überschreibt.
  await s.kontext.addInitScript(() => localStorage.setItem('graphen.listen', JSON.stringify({
    knoten: 'A\nB\nC', kanten: 'AB\nBC', lage: '1 65 nan 0.75\n2 66 1e300 0\n3 67 inf 0.5\n',
  })));
  await s.seite.reload();
  await s.seite.waitForSelector('body.bereit');
  await s.seite.evaluate(() => {
    const w = /** @type {any} */ (window);
    delete w.showOpenFilePicker;
    delete w.showSaveFilePicker;
  });
  assert.equal(await s.seite.evaluate(() => Listen.kanten.value), 'AB\nBC');
  // Die Knoten stehen auf dem Kreis, mitten im Bild, nicht an seinem Rand.
  const orte = await s.seite.evaluate(() => {
    const svg = /** @type {SVGSVGElement} */ (document.querySelector('#bild svg'));
    const box = svg.viewBox.baseVal;
    return [...svg.querySelectorAll('circle[data-platz]')].filter((k) => /^knoten/.test(k.getAttribute('class') ?? '')).map((k) => {
      const x = Number(k.getAttribute('cx')), y = Number(k.getAttribute('cy'));
      return { x: (x - box.x) / box.width, y: (y - box.y) / box.height };
    });
  });
  assert.equal(orte.length, 3);
  for (const o of orte) assert.ok(o.x > 0.1 && o.x < 0.9 && o.y > 0.1 && o.y < 0.9, JSON.stringify(o));
  const g = await speichere(s.seite);
  assert.equal(g.daten.toString('latin1'), '3\r\nA\r\nB\r\nC\r\n---------------------\r\n2\r\nAB\r\nBC\r\n');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Lesen wie das Programm: LF, Gewichte, UTF-8; Fehler ändern nichts', async () => {
  const ordner = mkdtempSync(join(tmpdir(), 'graphen-seite-'));
  const s = await seiteMitDateifeld();
  /** @type {[string, Buffer, string | null][]} Name, Inhalt, erwarteter Fehler (null: liest) */
  const faelle = [
    ['lf.txt', Buffer.from('3\nA\nB\nC\n---------------------\n3\nAB\nBC\nCA\n'), null],
    ['gewichte.txt', Buffer.from('2\r\nA\r\nB\r\n---------------------\r\n2\r\nAB 2.5\r\nBA 7\r\n'), null],
    ['utf8.txt', Buffer.from('\ufeff3\nÄ\nB\nC\n---------------------\n2\nÄB\nBC\n', 'utf8'), null],
    ['zahl.txt', Buffer.from('x\nA\n'), 'Ungültige Zahl'],
    ['siebenundzwanzig.txt', Buffer.from('27\n' + 'ABCDEFGHIJKLMNOPQRSTUVWXYZa'.split('').join('\n') + '\n---------------------\n0\n'), ''],
  ];
  for (const [name, inhalt, fehler] of faelle) {
    const pfad = join(ordner, name);
    writeFileSync(pfad, inhalt);
    const vorher = await s.seite.evaluate(() => [Listen.knoten.value, Listen.kanten.value]);
    await oeffne(s.seite, pfad);
    const meldung = await s.seite.locator('#meldung').getAttribute('class');
    if (fehler === null) {
      assert.doesNotMatch(meldung ?? '', /fehler/, name + ': ' + await s.seite.locator('#meldungstext').textContent());
      // Gespeichert wie vom Programm: über --steps lässt sich die Datei nicht schreiben, aber
      // die gelesenen Knoten und Kanten müssen dieselben sein.
      const g = await speichere(s.seite);
      const zurueck = join(ordner, 'zurueck-' + name);
      writeFileSync(zurueck, g.daten);
      const a = execFileSync(Programm, ['--steps', 'adjazenzliste', pfad]).toString();
      const b = execFileSync(Programm, ['--steps', 'adjazenzliste', zurueck]).toString();
      assert.equal(b, a, name + ': derselbe Graph');
      assert.ok(g.daten.includes('\r\n'), name + ': geschrieben mit CR LF');
    } else {
      assert.match(meldung ?? '', /fehler/, name);
      // Die Meldung des Programms, wie es sie auf der Befehlszeile nennt.
      let erwartet = '';
      try {
        execFileSync(Programm, ['--steps', 'existenz', pfad], { env: { ...process.env, LANG: 'de_DE.UTF-8' }, stdio: 'pipe' });
      } catch (f) {
        erwartet = String(/** @type {any} */ (f).stderr);
      }
      const text = await s.seite.locator('#meldungstext').textContent();
      assert.ok(text && erwartet.includes(text), `${name}: »${text}« in »${erwartet}«`);
      if (fehler) assert.ok(text?.includes(fehler), name);
      const hinweis = await s.seite.locator('#meldungshinweis').textContent();
      assert.ok(hinweis && erwartet.includes(hinweis), `${name}: Erläuterung »${hinweis}«`);
      assert.deepEqual(await s.seite.evaluate(() => [Listen.knoten.value, Listen.kanten.value]), vorher, name + ': Listen unverändert');
    }
  }
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('eine geöffnete Datei mit Gewichten zeigt sie in den Listen wie im Bild', async () => {
  const ordner = mkdtempSync(join(tmpdir(), 'graphen-seite-'));
  const pfad = join(ordner, 'gewichte.txt');
  writeFileSync(pfad, '2\r\nA\r\nB\r\n---------------------\r\n3\r\nAB 2.5\r\nBA\r\nBB 0.125\r\n');
  for (const [sprache, kanten, gewicht] of [['de-DE', 'AB 2,5\nBA\nBB 0,125', '2,5'], ['en-US', 'AB 2.5\nBA\nBB 0.125', '2.5']]) {
    const s = await seiteMitDateifeld({ sprache });
    await oeffne(s.seite, pfad);
    assert.equal((await s.seite.inputValue('#M_Kanten')).trimEnd(), kanten, sprache);
    assert.ok((await s.seite.locator('#bild text.gewicht').allTextContents()).includes(gewicht), sprache);
    assert.deepEqual(s.verstoesse, []);
    await s.schliesse();
  }
});

test('eine Datei, auf die Seite gezogen, öffnet sich', async () => {
  const s = await seiteMitDateifeld();
  const inhalt = readFileSync(join(Beispielordner, 'wuerfel.txt'));
  await s.seite.evaluate((bytes) => {
    const dt = new DataTransfer();
    dt.items.add(new File([new Uint8Array(bytes)], 'wuerfel.txt'));
    document.getElementById('PB_Graph')?.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
  }, [...inhalt]);
  await s.seite.waitForFunction(() => document.title.startsWith('wuerfel.txt'));
  assert.equal((await s.seite.inputValue('#M_Knoten')).split('\n').filter(Boolean).length, 8);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('wo der Browser es erlaubt, speichert Strg+S zurück in die geöffnete Datei', async () => {
  const s = await oeffneSeite();
  const inhalt = readFileSync(join(Beispielordner, 'petersen.txt'));
  // Eine Dateischnittstelle wie die von Chromium, die festhält, was geschrieben wird.
  await s.seite.evaluate((bytes) => {
    const w = /** @type {any} */ (window);
    w.geschrieben = [];
    const griff = {
      name: 'petersen.txt',
      getFile: () => Promise.resolve(new File([new Uint8Array(bytes)], 'petersen.txt', { lastModified: 1000 })),
      createWritable: () => Promise.resolve({
        write: (/** @type {Uint8Array} */ d) => { w.geschrieben.push([...d]); return Promise.resolve(); },
        close: () => Promise.resolve(),
      }),
    };
    w.showOpenFilePicker = () => Promise.resolve([griff]);
  }, [...inhalt]);
  await waehle(s.seite, 'MI_Datei', 'MI_Oeffnen');
  await s.seite.waitForFunction(() => document.title.startsWith('petersen.txt'));
  await s.seite.click('#M_Kanten');
  await s.seite.keyboard.press('Control+End');
  await s.seite.keyboard.type('AF\n');
  assert.equal(await s.seite.title(), 'petersen.txt* – Graphen');
  let geladen = false;
  s.seite.on('download', () => { geladen = true; });
  await s.seite.keyboard.press('Control+S');
  await s.seite.waitForFunction(() => /** @type {any} */ (window).geschrieben.length === 1);
  const daten = Buffer.from(await s.seite.evaluate(() => /** @type {any} */ (window).geschrieben[0]));
  // Die neue Kante hinter den alten, danach der Block der Lage, wie ihn die Datei mitbrachte.
  assert.ok(daten.toString('latin1').includes('\r\nAF\r\nLage\r\n'), 'mit der neuen Kante und der Lage');
  assert.equal(daten.toString('latin1').split('Lage\r\n')[1], inhalt.toString('latin1').split('Lage\r\n')[1]);
  assert.equal(daten.toString('latin1').split('\r\n')[12], '16', 'die Kantenzahl ist mitgezählt');
  assert.equal(geladen, false, 'kein Download');
  assert.equal(await s.seite.title(), 'petersen.txt – Graphen');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

/** Dateien wie hinter Chromiums Dateischnittstelle, in der Seite: jeder Griff liest den
 * jetzigen Inhalt, Schreiben ändert Inhalt und Zeit; Öffnen gibt den Griff auf
 * window.naechste. Anderswo() schreibt wie ein anderes Programm. @param {import('playwright-core').Page} seite
 * @param {Record<string, number[]>} dateien */
async function legeDateienAn(seite, dateien) {
  await seite.evaluate((d) => {
    const w = /** @type {any} */ (window);
    w.platte = {};
    w.geschrieben = [];
    let uhr = 1000;
    w.anderswo = (/** @type {string} */ name, /** @type {number[]} */ bytes) => { w.platte[name] = { bytes, zeit: ++uhr }; };
    for (const [name, bytes] of Object.entries(d)) w.anderswo(name, bytes);
    /** @type {Record<string, any>} */
    const griffe = {};
    w.griff = (/** @type {string} */ name) => (griffe[name] ??= {
      name, kind: 'file',
      isSameEntry: (/** @type {any} */ g) => Promise.resolve(g.name === name),
      queryPermission: () => Promise.resolve('granted'),
      getFile: () => (w.platte[name]
        ? Promise.resolve(new File([new Uint8Array(w.platte[name].bytes)], name, { lastModified: w.platte[name].zeit }))
        : Promise.reject(new DOMException('weg', 'NotFoundError'))),
      createWritable: () => Promise.resolve({
        write: (/** @type {Uint8Array} */ b) => { w.geschrieben.push(name); w.anderswo(name, [...b]); return Promise.resolve(); },
        close: () => Promise.resolve(),
      }),
    });
    w.showOpenFilePicker = () => Promise.resolve([w.griff(w.naechste)]);
  }, dateien);
}

/** @param {import('playwright-core').Page} seite @param {string} name */
async function oeffneGriff(seite, name) {
  await seite.evaluate((n) => { /** @type {any} */ (window).naechste = n; }, name);
  await waehle(seite, 'MI_Datei', 'MI_Oeffnen');
  await seite.waitForFunction((n) => document.title.startsWith(n + ' '), name);
}

/** Die Einträge unter „Zuletzt geöffnet“, wie das Menü sie zeigt. @param {import('playwright-core').Page} seite */
async function zuletztImMenue(seite) {
  await seite.click('#MI_Datei');
  const titel = await seite.locator('#MI_Datei_liste [id^=MI_Zuletzt]').allTextContents();
  await seite.keyboard.press('Escape');
  return titel;
}

test('Speichern fragt, wenn ein anderer die geöffnete Datei inzwischen geschrieben hat', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  const petersen = [...readFileSync(join(Beispielordner, 'petersen.txt'))];
  await legeDateienAn(p, { 'petersen.txt': petersen });
  await oeffneGriff(p, 'petersen.txt');
  await p.click('#M_Kanten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('AF\n');
  // Ohne fremdes Schreiben keine Frage, auch nicht beim zweiten Speichern nach dem eigenen.
  for (const zeile of ['', 'AG\n']) {
    await p.keyboard.type(zeile);
    await p.keyboard.press('Control+S');
    await p.waitForFunction(() => document.title === 'petersen.txt – Graphen');
    assert.equal(await p.locator('#Speicherfrage').isVisible(), false);
  }
  assert.deepEqual(await p.evaluate(() => /** @type {any} */ (window).geschrieben), ['petersen.txt', 'petersen.txt']);
  // Ein anderes Programm schreibt die Datei; Eingabe auf der Frage überschreibt nichts.
  await p.evaluate((b) => /** @type {any} */ (window).anderswo('petersen.txt', b), petersen);
  await p.keyboard.type('AH\n');
  await p.keyboard.press('Control+S');
  await p.waitForSelector('#Speicherfrage[open]');
  assert.equal(await p.locator('#Speicherfrage h2').textContent(), '»petersen.txt« wurde inzwischen anderswo geändert.');
  await p.keyboard.press('Enter');
  await p.waitForSelector('#Speicherfrage', { state: 'hidden' });
  assert.equal(await p.evaluate(() => /** @type {any} */ (window).geschrieben.length), 2);
  assert.deepEqual(await p.evaluate(() => /** @type {any} */ (window).platte['petersen.txt'].bytes), petersen, 'die andere Fassung steht');
  assert.equal(await p.title(), 'petersen.txt* – Graphen');
  // Überschreiben schreibt die Listen hinein; danach gilt die neue Fassung.
  await p.keyboard.press('Control+S');
  await p.click('#SF_ueberschreiben');
  await p.waitForFunction(() => document.title === 'petersen.txt – Graphen');
  const daten = Buffer.from(await p.evaluate(() => /** @type {any} */ (window).platte['petersen.txt'].bytes));
  assert.ok(daten.toString('latin1').includes('\r\nAF\r\nAG\r\nAH\r\nLage\r\n'));
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Zuletzt geöffnet: die neueste zuerst, höchstens acht, eine verschwundene fliegt hinaus', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  const dateien = Object.fromEntries(readdirSync(Beispielordner).filter((n) => n.endsWith('.txt')).slice(0, 9)
    .map((n) => [n, [...readFileSync(join(Beispielordner, n))]]));
  const namen = Object.keys(dateien);
  assert.equal(namen.length, 9);
  await legeDateienAn(p, dateien);
  assert.deepEqual(await zuletztImMenue(p), [], 'anfangs leer und ohne Trenner');
  await oeffneGriff(p, namen[0]);
  await oeffneGriff(p, namen[1]);
  await oeffneGriff(p, namen[0]);
  assert.deepEqual(await zuletztImMenue(p), [`1 ${namen[0]}`, `2 ${namen[1]}`]);
  // Rasch nacheinander (Öffnen, gleich danach Speichern unter): keine geht verloren.
  await p.evaluate((n) => { for (const x of n) merkeZuletzt(/** @type {any} */ (window).griff(x)); }, [namen[2], namen[3]]);
  await p.waitForFunction(() => Zuletzt.griffe.length === 4);
  assert.deepEqual(await zuletztImMenue(p), [namen[3], namen[2], namen[0], namen[1]].map((n, i) => `${i + 1} ${n}`));
  for (const n of namen.slice(2)) await oeffneGriff(p, n);
  assert.deepEqual(await zuletztImMenue(p), [...namen.slice(2).reverse(), namen[0]].map((n, i) => `${i + 1} ${n}`));
  // Mit der Tastatur: Alt+D, dann die Ziffer; die Datei ist offen und steht vorn.
  await p.keyboard.press('Alt+D');
  await p.keyboard.press('3');
  await p.waitForFunction((n) => document.title.startsWith(n + ' '), namen[6]);
  assert.equal((await zuletztImMenue(p))[0], `1 ${namen[6]}`);
  // Die Kurzanleitung nennt den Befehl, nicht die Dateien.
  await p.keyboard.press('F1');
  const anleitung = await p.locator('#TB_Kurzanleitung').textContent() ?? '';
  assert.match(anleitung, /Zuletzt geöffnetÖffnet eine der zuletzt geöffneten Dateien\./);
  assert.equal(anleitung.includes(namen[6]), false);
  await p.keyboard.press('Escape');
  // Verschwunden: die Meldung, die Listen bleiben, der Eintrag ist weg.
  const vorher = await p.inputValue('#M_Kanten');
  await p.evaluate((n) => { delete /** @type {any} */ (window).platte[n]; }, namen[8]);
  await p.click('#MI_Datei');
  await p.click('#MI_Zuletzt2');
  await p.waitForSelector('#meldung.fehler');
  assert.equal(await p.locator('#meldungstext').textContent(), `»${namen[8]}« ist nicht mehr da.`);
  assert.equal(await p.inputValue('#M_Kanten'), vorher);
  await p.waitForFunction(() => Zuletzt.griffe.length === 7);
  assert.deepEqual(await zuletztImMenue(p), [namen[6], namen[7], ...namen.slice(2, 6).reverse(), namen[0]].map((n, i) => `${i + 1} ${n}`));
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Zuletzt geöffnet übersteht ein Neuladen; ohne Dateischnittstelle fehlt es', async () => {
  const s = await oeffneSeite();
  // Echte Griffe gibt nur die Dateiwahl des Browsers; die Ablage nimmt alles, was sich kopieren lässt.
  await s.seite.evaluate(() => inZuletztAblage('readwrite', (a) => a.put([{ name: 'a.txt' }, { name: 'b&c.txt' }], 'griffe')));
  const p = await s.kontext.newPage();
  await p.goto(s.seite.url());
  await p.waitForSelector('body.bereit');
  await p.waitForFunction(() => Zuletzt.griffe.length === 2);
  assert.deepEqual(await zuletztImMenue(p), ['1 a.txt', '2 b&c.txt']);
  await p.addInitScript(() => { delete /** @type {any} */ (window).showOpenFilePicker; });
  await p.reload();
  await p.waitForSelector('body.bereit');
  await p.click('#MI_Datei');
  assert.equal(await p.locator('#MI_Datei_liste [id^=MI_Zuletzt]').count(), 0);
  assert.equal(await p.locator('#MI_Datei_liste [role=separator]').count(), 1, 'nur der Trenner vor dem Export');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
