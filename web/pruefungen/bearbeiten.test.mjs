// @ts-check
// Tippen, Bearbeiten im Bild und Rückgängig wie im Fenster: jede Bearbeitung im Bild ist eine
// Änderung einer Liste, Strg+Z in der Liste nimmt sie zurück; das Bild folgt jedem Tastendruck.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { oeffneSeite, beendeBrowser, waehle, einBild, knotenmitte } from './seite.mjs';

after(beendeBrowser);

/** @param {import('playwright-core').Page} seite */
const listen = (seite) => seite.evaluate(() => [Listen.knoten.value, Listen.kanten.value]);

/** @param {import('playwright-core').Page} seite @param {number} platz */
const knoten = (seite, platz) => knotenmitte(seite, platz);

/** @param {import('playwright-core').Page} seite */
const knotenImBild = (seite) => seite.evaluate(() =>
  new Set([...document.querySelectorAll('#bild [data-platz]')].map((e) => e.getAttribute('data-platz'))).size);

test('Tippen zeichnet sofort; Ablehnung und Hinweise wie im Fenster', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  assert.equal(await knotenImBild(p), 6);
  await p.click('#M_Knoten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('G\n');
  assert.equal(await knotenImBild(p), 7);
  await p.click('#M_Kanten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('AX\n');
  // Ein Zeichen, das kein Knoten ist: erlaubt, mit Hinweis unter dem Bild.
  assert.match(await p.locator('#LB_Hinweise').textContent() ?? '', /X/);
  assert.equal(await p.locator('#bild .loses-ende').count() > 0, true);
  // 27 Knoten: keine Zeichnung, die Meldung steht an ihrer Stelle.
  await p.click('#M_Knoten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('HIJKLMNOPQRSTUVWXYZa'.split('').join('\n') + '\n');
  assert.equal(await knotenImBild(p), 0);
  assert.match(await p.locator('#bild text.ablehnung').textContent() ?? '', /27 Einträge/);
  const fehler = await p.evaluate(() => Kern.json('gr_fehler'));
  await waehle(p, 'MI_Eulerkreis', 'MI_ExistenzEulerkreis');
  assert.equal(await p.locator('#meldungstext').textContent(), fehler.fehler);
  // Strg+Z in der Liste nimmt das Tippen zurück, bis wieder ein Graph dasteht.
  await p.click('#M_Knoten');
  for (let i = 0; i < 8 && (await knotenImBild(p)) === 0; i++) await p.keyboard.press('Control+Z');
  assert.equal(await knotenImBild(p) <= 26 && (await knotenImBild(p)) >= 7, true);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Einfügen: höchstens 1000 Zeilen zu je 1000 Zeichen, mit der Meldung des Fensters', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  /** @param {string} text */
  const einfuegen = (text) => p.evaluate((t) => {
    const dt = new DataTransfer();
    dt.setData('text/plain', t);
    Listen.kanten.focus();
    Listen.kanten.setSelectionRange(Listen.kanten.value.length, Listen.kanten.value.length);
    Listen.kanten.dispatchEvent(new ClipboardEvent('paste', { clipboardData: dt, bubbles: true, cancelable: true }));
  }, text);
  const vorher = (await listen(p))[1];
  await einfuegen('AB\n'.repeat(5000));
  const nachher = (await listen(p))[1];
  assert.equal(nachher, vorher + 'AB\n'.repeat(999) + 'AB');
  assert.match(await p.locator('#meldungstext').textContent() ?? '', /^Eingefügt wurde nur der Anfang: .* 1000 Zeilen mit je höchstens 1000 Zeichen/);
  await p.keyboard.press('Control+Z');
  assert.equal((await listen(p))[1], vorher);
  await einfuegen('C'.repeat(3_000_000));
  assert.equal((await listen(p))[1].length, vorher.length + 1000);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('im Bild bearbeiten, in der Liste zurücknehmen', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  const anfang = await listen(p);
  // Doppelklick ins Leere: ein neuer Knoten mit dem ersten freien Großbuchstaben.
  const bild = await p.locator('#bild svg').boundingBox();
  assert.ok(bild);
  await p.mouse.dblclick(bild.x + 30, bild.y + bild.height - 30);
  assert.equal((await listen(p))[0], anfang[0] + 'G\n');
  assert.equal(await knotenImBild(p), 7);
  // Umschalt+Ziehen von A nach D: eine Kante.
  const a = await knoten(p, 1);
  const d = await knoten(p, 4);
  await p.keyboard.down('Shift');
  await p.mouse.move(a.x, a.y);
  await p.mouse.down();
  await p.mouse.move((a.x + d.x) / 2, (a.y + d.y) / 2, { steps: 4 });
  await p.mouse.move(d.x, d.y, { steps: 4 });
  await p.mouse.up();
  await p.keyboard.up('Shift');
  assert.equal((await listen(p))[1], anfang[1] + 'AD\n');
  // Rechtsklick auf E, "Knoten E mit seinen Kanten entfernen".
  const e = await knoten(p, 5);
  await p.mouse.click(e.x, e.y, { button: 'right' });
  await p.click('#MI_KnotenMitKantenEntfernen');
  const [k, l] = await listen(p);
  assert.equal(k, 'A\nB\nC\nD\nF\nG\n');
  assert.equal(l, 'AB\nAC\nAD\nBC\nBC\nDF\nAD\n');
  // Ein Rückgängig für das ganze Dokument, wo der Fokus auch steht: jede Bearbeitung im Bild
  // ist ein Schritt, auch wenn sie beide Listen ändert (wie Bearbeiten → Rückgängig im Fenster).
  await p.focus('#PB_Graph');
  await p.keyboard.press('Control+Z');
  assert.deepEqual(await listen(p), [anfang[0] + 'G\n', anfang[1] + 'AD\n']);
  await p.click('#M_Knoten');
  await p.keyboard.press('Control+Z');
  assert.deepEqual(await listen(p), [anfang[0] + 'G\n', anfang[1]]);
  await waehle(p, 'MI_Bearbeiten', 'MI_Rueckgaengig');
  assert.deepEqual(await listen(p), anfang);
  assert.equal(await p.locator('#bild circle[data-platz="7"]').count(), 0);
  await p.keyboard.press('Control+Shift+Z');
  assert.deepEqual(await listen(p), [anfang[0] + 'G\n', anfang[1]]);
  // Tippen ist ein Schritt je Zeile; Strg+Z nimmt die letzte Zeile, dann die davor.
  await p.click('#M_Kanten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('AG\nBG\n');
  await p.keyboard.press('Control+Z');
  assert.equal((await listen(p))[1], anfang[1] + 'AG\n');
  await p.keyboard.press('Control+Z');
  assert.equal((await listen(p))[1], anfang[1]);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Ziehen verschiebt einen Knoten, ohne die Listen zu ändern; das Ergebnis bleibt', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  await p.keyboard.press('Control+2');
  const vorher = await knoten(p, 2);
  const anfang = await listen(p);
  await p.mouse.move(vorher.x, vorher.y);
  await p.mouse.down();
  await p.mouse.move(vorher.x + 60, vorher.y + 40, { steps: 6 });
  await p.mouse.up();
  await einBild(p);
  const nachher = await knoten(p, 2);
  assert.ok(Math.abs(nachher.x - vorher.x - 60) < 2 && Math.abs(nachher.y - vorher.y - 40) < 2, JSON.stringify(nachher));
  assert.deepEqual(await listen(p), anfang);
  assert.equal(await p.locator('#bild text.schrittnummer').count(), 10, 'der Eulerkreis bleibt eingezeichnet');
  // Ändert sich der Graph, geht das Ergebnis mit seinen Schritten.
  await p.click('#M_Kanten');
  await p.keyboard.press('Control+End');
  await p.keyboard.type('AF\n');
  assert.equal(await p.locator('#bild text.schrittnummer').count(), 0);
  assert.equal(await p.locator('#LB_Nummer').textContent(), '');
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('mit der Tastatur: Menüs, Schritte, Auswahl und Kontextmenü im Bild', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  // Alt+E öffnet das Menü Eulerkreis, F wählt "Finde Eulerkreis".
  await p.click('#M_Knoten');
  await p.keyboard.press('Alt+E');
  assert.equal(await p.evaluate(() => document.activeElement?.closest('[role=menu]')?.id), 'MI_Eulerkreis_liste');
  await p.keyboard.press('f');
  assert.match(await p.locator('#meldungstext').textContent() ?? '', /^A.-/);
  await p.focus('#PB_Graph');
  await p.keyboard.press('Home');
  assert.match(await p.locator('#LB_Nummer').textContent() ?? '', /^Schritt 1 von/);
  assert.match(await p.locator('#ansage').textContent() ?? '', /^Schritt 1 von \d+: /);
  await p.keyboard.press('ArrowRight');
  assert.match(await p.locator('#LB_Nummer').textContent() ?? '', /^Schritt 2 von/);
  // Ein Buchstabe wählt den Knoten, Eingabe öffnet sein Kontextmenü, "e" entfernt ihn.
  await p.keyboard.press('c');
  assert.match(await p.locator('#ansage').textContent() ?? '', /Knoten C/);
  await p.keyboard.press('Enter');
  assert.equal(await p.locator('#kontextmenue').isVisible(), true);
  await p.keyboard.press('e');
  assert.equal((await listen(p))[0], 'A\nB\nD\nE\nF\n');
  // Eine Kante mit der Tastatur: Knoten wählen, "Neue Kante von …", dann der andere Buchstabe.
  await p.keyboard.press('a');
  await p.keyboard.press('Enter');
  await p.keyboard.press('n');
  await p.keyboard.press('f');
  assert.equal((await listen(p))[1].endsWith('AF\n'), true);
  // Wie im Fenster: K und das Zeichen des anderen Knotens; N legt einen Knoten an.
  await p.keyboard.press('b');
  await p.keyboard.press('k');
  assert.match(await p.locator('#ansage').textContent() ?? '', /^Neue Kante von B/);
  await p.keyboard.press('d');
  assert.equal((await listen(p))[1].endsWith('AF\nBD\n'), true);
  await p.keyboard.press('n');
  assert.equal((await listen(p))[0], 'A\nB\nD\nE\nF\nG\n');
  assert.match(await p.locator('#ansage').textContent() ?? '', /^Knoten G/);
  // Der Ring um die Auswahl zeichnet das Bild nur, solange es den Fokus hat.
  assert.equal(await p.locator('#bild svg .auswahl').count() > 0, true);
  await p.keyboard.press('Delete');
  assert.equal((await listen(p))[0], 'A\nB\nD\nE\nF\n');
  assert.match(await p.locator('#ansage').textContent() ?? '', /^Knoten G entfernt\./);
  // Pfeil ab geht von den Knoten zu den Kanten; Esc wählt ab.
  await p.keyboard.press('PageDown');
  assert.match(await p.locator('#ansage').textContent() ?? '', /^Kante/);
  await p.keyboard.press('Escape');
  assert.equal(await p.locator('#ansage').textContent(), 'Nichts ausgewählt.');
  await p.focus('#M_Knoten');
  await einBild(p);
  assert.equal(await p.locator('#bild svg .auswahl').count(), 0);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('mit dem Finger: tippen wählt, ziehen verschiebt, lange drücken öffnet das Kontextmenü', async () => {
  const s = await oeffneSeite({ touch: true, breite: 1024, hoehe: 768 });
  const p = s.seite;
  const c = await knoten(p, 3);
  await p.touchscreen.tap(c.x, c.y);
  assert.equal(await p.inputValue('#CB_Start'), '3');
  // Langes Drücken: Zeigerereignisse wie ein Finger, ohne Bewegung.
  const cdp = await p.context().newCDPSession(p);
  const finger = async (/** @type {string} */ type, /** @type {number} */ x, /** @type {number} */ y) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await finger('touchStart', c.x, c.y);
  await p.waitForTimeout(800);
  assert.equal(await p.locator('#kontextmenue').isVisible(), true);
  await finger('touchEnd', c.x, c.y);
  await p.waitForTimeout(50);
  assert.equal((await listen(p))[0], 'A\nB\nC\nD\nE\nF\n', 'das Abheben des Fingers wählt keinen Eintrag');
  await p.keyboard.press('Escape');
  // Ziehen mit dem Finger verschiebt den Knoten.
  await finger('touchStart', c.x, c.y);
  for (let i = 1; i <= 6; i++) await finger('touchMove', c.x - 10 * i, c.y + 5 * i);
  await finger('touchEnd', c.x - 60, c.y + 30);
  await einBild(p);
  const neu = await knoten(p, 3);
  assert.ok(Math.abs(neu.x - (c.x - 60)) < 3 && Math.abs(neu.y - (c.y + 30)) < 3, JSON.stringify(neu));
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

/** Ein Ort im Bild, an dem nichts liegt (kein Knoten, keine Kante, kein Schild), in Bildpunkten
 * der Seite. @param {import('playwright-core').Page} seite */
async function leererOrt(seite) {
  const b = await seite.locator('#bild svg').boundingBox();
  assert.ok(b);
  const o = await seite.evaluate(([w, h]) => {
    for (let y = 0.3 * h; y < 0.7 * h; y += 7) {
      for (let x = 0.2 * w; x < 0.8 * w; x += 7) {
        if (['', '', '', ''].every((_, i) => treffer(x + (i % 2) * 12 - 6, y + (i >> 1) * 12 - 6).art === '')) return { x, y };
      }
    }
    return null;
  }, [b.width, b.height]);
  assert.ok(o, 'kein leerer Ort im Bild');
  return { x: b.x + o.x, y: b.y + o.y };
}

test('zweimal Tippen ins Leere: ein Knoten und ein Schritt des Rückgängig, auf dem Tablet und dem Telefon', async () => {
  for (const [breite, hoehe] of [[1024, 768], [390, 844]]) {
    const s = await oeffneSeite({ touch: true, breite, hoehe });
    const p = s.seite;
    const wo = `${breite}×${hoehe}`;
    const anfang = await listen(p);
    const o = await leererOrt(p);
    await p.touchscreen.tap(o.x, o.y);
    await p.touchscreen.tap(o.x, o.y);
    // Auch ein dblclick, das der Browser nach dem Doppeltippen schickt, ist kein zweiter Knoten.
    await p.waitForTimeout(400);
    assert.equal((await listen(p))[0], anfang[0] + 'G\n', wo);
    assert.equal(await knotenImBild(p), 7, wo);
    await p.keyboard.press('Control+Z');
    assert.deepEqual(await listen(p), anfang, wo);
    assert.deepEqual(s.verstoesse, [], wo);
    await s.schliesse();
  }
});
