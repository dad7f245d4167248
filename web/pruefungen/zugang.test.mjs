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
  // Bild ab geht von Art zu Art bis zur Tafel: Knoten, Kanten, dann ihre Zeilen; die erste sagt,
  // wie die Tabelle Runde für Runde zu lesen ist.
  let zeile = '';
  for (let i = 0; i < 4 && !zeile.startsWith('Je Runde'); i++) {
    await p.keyboard.press('PageDown');
    zeile = await ansage() ?? '';
  }
  assert.equal(zeile, 'Je Runde eine Spalte; durchgestrichen: später kürzer; im Kasten: fertig.');
  await p.keyboard.press('ArrowDown');
  assert.equal(await ansage(), 'Knoten A, Runde 1: 0, kein Vorgänger, aktuelle Zeile');
  await p.keyboard.press('End');
  for (let i = 0; i < 6; i++) await p.keyboard.press('ArrowDown');
  const g = await ansage() ?? '';
  assert.match(g, /^Knoten G, Runde 1: unendlich, Runde 2: unendlich, .*kein Vorgänger$/);
  await waehle(p, 'MI_Darstellung', 'MI_Gewichtsmatrix');
  assert.equal(await p.locator('#SG_Matrix tr:nth-child(2) td:nth-child(2)').getAttribute('aria-label'), 'A–A: keine Kante');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

/** Der Baum der Bedienhilfen, wie Chromium ihn einem Vorleser gibt: je Knoten Rolle, Name und
 * Kinder. @param {import('playwright-core').Page} p */
async function bedienbaum(p) {
  const cdp = await p.context().newCDPSession(p);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  /** @type {Map<string, any>} */
  const nach = new Map(nodes.map((/** @type {any} */ n) => [n.nodeId, n]));
  /** @param {any} n @returns {any[]} */
  const unter = (n) => (n.childIds ?? []).flatMap((/** @type {string} */ id) => {
    const k = nach.get(id);
    return k ? [k, ...unter(k)] : [];
  });
  return {
    /** @param {string} rolle */
    alle: (rolle) => nodes.filter((/** @type {any} */ n) => n.role?.value === rolle),
    unter,
    /** @param {any} n */
    name: (n) => n.name?.value ?? '',
  };
}

// Die Matrix hat die Größe ihres Graphen, mit den Knoten als Köpfen, und einen Cursor wie das
// Gitter des Fensters: die Tastatur setzt ihn in die erste Zelle, Pfeile bewegen ihn, nie auf die Köpfe;
// eine kleinere Matrix holt ihn herein.
test('Die Matrix in Größe des Graphen, mit Zellcursor', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  await p.fill('#M_Knoten', 'A\nB\nC\nD\nE\n');
  await p.fill('#M_Kanten', 'AB\nBC\nCD\nDE\nEA\n');
  await waehle(p, 'MI_Darstellung', 'MI_Adjazenzmatrix');
  const baum = await bedienbaum(p);
  const gitter = baum.alle('grid');
  assert.equal(gitter.length, 1);
  assert.equal(baum.name(gitter[0]), 'Adjazenzmatrix');
  const teile = baum.unter(gitter[0]);
  const von = (/** @type {string} */ rolle) => teile.filter((n) => n.role?.value === rolle).map(baum.name);
  assert.equal(von('row').length, 6);
  assert.deepEqual(von('columnheader').filter(Boolean), ['A', 'B', 'C', 'D', 'E']);
  assert.deepEqual(von('rowheader'), ['A', 'B', 'C', 'D', 'E']);
  const zellen = von('gridcell');
  assert.equal(zellen.length, 25);
  assert.equal(zellen[1], 'A–B: 1');
  assert.equal(zellen[24], 'E–E: 0');
  // Der Cursor: die aktive Zelle der Tabelle, die Chromium als Fokus meldet.
  const aktiv = () => p.evaluate(() => {
    const t = document.getElementById('SG_Matrix');
    const id = t?.getAttribute('aria-activedescendant');
    return document.activeElement === t && id ? document.getElementById(id)?.getAttribute('aria-label') : null;
  });
  await p.focus('#PB_Graph');
  await p.keyboard.press('Shift+Tab');
  assert.equal(await aktiv(), 'A–A: 0');
  await p.keyboard.press('ArrowRight');
  assert.equal(await aktiv(), 'A–B: 1');
  // Dieselbe Zelle im Baum: die aktive Zelle des fokussierten Gitters.
  const jetzt = await bedienbaum(p);
  const eigenschaft = (/** @type {any} */ n, /** @type {string} */ e) => (n.properties ?? []).find((/** @type {any} */ x) => x.name === e)?.value;
  const [g] = jetzt.alle('grid');
  assert.equal(eigenschaft(g, 'focused')?.value, true);
  const ziel = eigenschaft(g, 'activedescendant')?.relatedNodes?.[0]?.backendDOMNodeId;
  assert.deepEqual(jetzt.alle('gridcell').filter((n) => n.backendDOMNodeId === ziel).map(jetzt.name), ['A–B: 1']);
  for (const taste of ['ArrowUp', 'ArrowLeft', 'ArrowLeft']) await p.keyboard.press(taste);
  assert.equal(await aktiv(), 'A–A: 0');
  for (let i = 0; i < 8; i++) {
    await p.keyboard.press('ArrowDown');
    await p.keyboard.press('ArrowRight');
  }
  assert.equal(await aktiv(), 'E–E: 0');
  await p.keyboard.press('Home');
  assert.equal(await aktiv(), 'E–A: 1');
  // Eine kleinere Matrix schneidet die Tabelle und holt den Cursor herein.
  await p.fill('#M_Knoten', 'A\nB\n');
  await p.fill('#M_Kanten', 'AB\n');
  await waehle(p, 'MI_Darstellung', 'MI_Adjazenzmatrix');
  assert.equal(await p.locator('#SG_Matrix tr').count(), 3);
  await p.focus('#SG_Matrix');
  assert.equal(await aktiv(), 'B–A: 1');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

// Jede Bearbeitung mit der Tastatur im Bild wird angesagt: eine neue Kante (b k d) als die
// ausgewählte Kante, ein Verschieben, Rückgängig und Wiederholen mit dem Graphen danach. Nach
// einem Befehl aus der Menüleiste (Alt, Buchstabe, Eingabe) steht der Fokus, wo er vorher war.
test('Bearbeitungen werden angesagt, der Fokus kehrt aus dem Menü zurück', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  const ansage = () => p.locator('#ansage').textContent();
  await p.focus('#PB_Graph');
  await p.keyboard.type('b');
  assert.equal(await ansage(), 'Knoten B, Grad 4');
  await p.keyboard.type('kd');
  assert.equal(await ansage(), 'Kante BD, Zeile 11');
  assert.equal(await p.inputValue('#M_Kanten'), 'AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF\nBD\n');
  await p.keyboard.type('b');
  await p.keyboard.press('Control+ArrowRight');
  assert.equal(await ansage(), 'Knoten B verschoben.');
  await p.keyboard.press('Control+z');
  assert.equal(await ansage(), 'Zurückgenommen. Knoten: 6, Kanten: 11');
  await p.keyboard.press('Control+z');
  assert.equal(await ansage(), 'Zurückgenommen. Knoten: 6, Kanten: 10');
  await p.keyboard.press('Control+Shift+z');
  assert.equal(await ansage(), 'Wiederholt. Knoten: 6, Kanten: 11');
  for (const feld of ['PB_Graph', 'M_Kanten']) {
    await p.focus('#' + feld);
    await p.keyboard.press('Alt+w');
    assert.equal(await p.evaluate(() => document.activeElement?.getAttribute('role')), 'menuitem');
    await p.keyboard.press('Enter');
    assert.equal(await p.evaluate(() => document.activeElement?.id), feld);
  }
  // Escape auf der Menüleiste führt ebenso zurück.
  await p.focus('#M_Knoten');
  await p.keyboard.press('Alt+d');
  await p.keyboard.press('Escape');
  await p.keyboard.press('Escape');
  assert.equal(await p.evaluate(() => document.activeElement?.id), 'M_Knoten');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

// Anleitungen sind kein gesperrter Text: der leere Schritttext und der Platzhalter im Feld des
// Zugs ("etwa C oder D 5 C") mit mindestens 4,5:1 gegen ihren Grund, hell wie dunkel.
for (const farbschema of /** @type {const} */ (['light', 'dark'])) test(`Anleitungen mit Kontrast (${farbschema})`, async () => {
  const s = await oeffneSeite({ farbschema });
  const p = s.seite;
  await waehle(p, 'MI_Ueben', 'MI_Ueben_dijkstra');
  assert.equal(await p.getAttribute('#ED_Zug', 'placeholder'), 'etwa C oder D 5 C');
  const gemessen = await p.evaluate(() => {
    const rgb = (/** @type {string} */ s) => (s.match(/[\d.]+/g) ?? []).map(Number);
    const linear = (/** @type {number} */ c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    const hell = (/** @type {number[]} */ f) => 0.2126 * linear(f[0]) + 0.7152 * linear(f[1]) + 0.0722 * linear(f[2]);
    const kontrast = (/** @type {number[]} */ a, /** @type {number[]} */ b) =>
      (Math.max(hell(a), hell(b)) + 0.05) / (Math.min(hell(a), hell(b)) + 0.05);
    /** Der erste Grund, der nicht durchsichtig ist. @param {Element | null} e */
    const grund = (e) => {
      for (; e; e = e.parentElement) {
        const f = rgb(getComputedStyle(e).backgroundColor);
        if (f.length < 4 || f[3] > 0) return f;
      }
      return [255, 255, 255];
    };
    const text = /** @type {HTMLElement} */ (document.getElementById('LB_Schritttext'));
    const zug = /** @type {HTMLElement} */ (document.getElementById('ED_Zug'));
    const platzhalter = getComputedStyle(zug, '::placeholder');
    return {
      farben: document.documentElement.dataset.farben ?? '',
      anleitung: text.textContent,
      schritttext: kontrast(rgb(getComputedStyle(text).color), grund(text)),
      platzhalter: kontrast(rgb(platzhalter.color), grund(zug)),
      // Eine Deckkraft unter 1 (Firefox: 0,54) mischte den Platzhalter mit dem Grund.
      deckkraft: Number(platzhalter.opacity),
    };
  });
  assert.match(gemessen.anleitung ?? '', /^Keine Schritte\./);
  assert.equal(gemessen.farben === 'dunkel', farbschema === 'dark');
  assert.ok(gemessen.schritttext >= 4.5, `Schritttext ${gemessen.schritttext.toFixed(2)}:1`);
  assert.ok(gemessen.platzhalter >= 4.5, `Platzhalter ${gemessen.platzhalter.toFixed(2)}:1`);
  assert.equal(gemessen.deckkraft, 1);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

// Browserzoom 200 % auf einem Schirm von 1600 × 1000: 800 × 500 CSS-Pixel. Das Bild steht über
// den Listen in der ganzen Breite, statt in 460 × 220 zu bleiben; keine Schrift darin ist
// kleiner als 9 CSS-Pixel, auch nicht Gradzahlen und Gewichte; nichts überdeckt die Listen.
for (const sprache of ['de-DE', 'en-US']) test(`Zoom 200 %: das Bild wächst, seine Schrift bleibt lesbar (${sprache})`, async () => {
  const s = await oeffneSeite({ sprache, breite: 800, hoehe: 500 });
  const p = s.seite;
  await waehle(p, 'MI_Beispiele', 'MI_Beispiel_stadtplan');
  await p.click('#PB_Graph');
  await p.keyboard.press('Control+2');
  await p.waitForFunction(() => document.querySelectorAll('#bild svg text').length > 20);
  const m = await p.evaluate(() => {
    const kasten = (/** @type {string} */ id) => /** @type {HTMLElement} */ (document.getElementById(id)).getBoundingClientRect();
    // Die Muster der Legende (ein Gewicht "2,5", eine Gradzahl) sind Sinnbilder, keine Angaben.
    const texte = [...document.querySelectorAll('#bild svg text')].filter((t) => (t.textContent ?? '').trim() !== '' && t.getAttribute('class') !== 'legende');
    const kleinste = texte.reduce((a, t) => {
      const h = Number(getComputedStyle(t).fontSize.replace('px', '')) * (t.getScreenCTM()?.a ?? 1);
      return h < a.h ? { h, text: t.textContent ?? '' } : a;
    }, { h: Infinity, text: '' });
    const bild = kasten('PB_Graph');
    const knoten = kasten('M_Knoten');
    const schalter = kasten('CB_Gerichtet');
    return { bild: [bild.width, bild.height], kleinste, ueberdeckt: schalter.top < knoten.bottom && schalter.bottom > knoten.top && schalter.left < knoten.right };
  });
  assert.ok(m.bild[0] >= 700 && m.bild[1] >= 280, `Bild ${m.bild.map(Math.round).join(' × ')}`);
  assert.ok(m.kleinste.h >= 9 - 1e-6, `»${m.kleinste.text}« in ${m.kleinste.h.toFixed(1)} px`);
  assert.equal(m.ueberdeckt, false);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
