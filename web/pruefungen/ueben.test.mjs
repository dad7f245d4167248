// @ts-check
// Üben wie im Fenster: der Kern prüft jeden Zug nach den Regeln, ein falscher Zug wird mit Grund
// abgelehnt und zählt als Fehler, Rückgängig nimmt den eigenen Zug zurück, am Ende steht, was
// geschafft ist; Klicks im Bild sind Züge. Die Züge kommen aus dem Programm (--steps --json).
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { oeffneSeite, beendeBrowser, waehle, desktopJson, knotenmitte } from './seite.mjs';

after(beendeBrowser);

/** Die Anfangsliste des Fensters als Datei, für die Erwartungen des Programms. */
function anfangsdatei() {
  const d = join(mkdtempSync(join(tmpdir(), 'graphen-ueben-')), 'anfang.txt');
  writeFileSync(d, ['6', 'A', 'B', 'C', 'D', 'E', 'F', '---------------------', '10',
    'AB', 'AC', 'AD', 'AE', 'BC', 'BC', 'BE', 'CE', 'DF', 'EF', ''].join('\r\n'));
  return d;
}

test('Eulerkreis finden: getippte Kanten, ein abgelehnter Zug, Rückgängig, geschafft', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  const weg = desktopJson('eulerkreis', anfangsdatei()).text.split('-').filter(Boolean);
  assert.equal(weg.length, 10);
  await waehle(p, 'MI_Ueben', 'MI_Ueben_eulerkreis');
  assert.equal(await p.locator('#DW_Ueben').isVisible(), true);
  assert.match(await p.locator('#LB_Aufgabe').textContent() ?? '', /am Graphen der Listen$/);
  assert.equal(await p.evaluate(() => document.activeElement?.id), 'ED_Zug');
  // Eine Kante, die es nicht gibt: abgelehnt mit Grund; sie zählt nicht als Zug.
  await p.fill('#ED_Zug', 'FB');
  await p.keyboard.press('Enter');
  assert.match(await p.locator('#LB_Rueckmeldung').textContent() ?? '', /\S/);
  assert.equal(await p.inputValue('#ED_Zug'), 'FB', 'ein abgelehnter Zug bleibt zum Verbessern stehen');
  for (const [i, kante] of weg.entries()) {
    await p.fill('#ED_Zug', kante);
    await p.keyboard.press('Enter');
    assert.equal(await p.locator('#LB_Rueckmeldung').getAttribute('class'), 'richtig', `${kante}: ` + await p.locator('#LB_Rueckmeldung').textContent());
    assert.equal(await p.inputValue('#ED_Zug'), '');
    if (i === 2) {
      await p.click('#BT_Rueckgaengig');
      assert.match(await p.locator('#LB_Rueckmeldung').textContent() ?? '', /zurückgenommen/);
      await p.fill('#ED_Zug', kante);
      await p.keyboard.press('Enter');
    }
  }
  assert.equal(await p.locator('#LB_Geschafft').isVisible(), true);
  assert.match(await p.locator('#LB_Geschafft').textContent() ?? '', /^Geschafft: alle 10 Kanten, ohne Fehler\./);
  // Das Bild zeigt den Stand der Übung: die benutzten Kanten betont.
  assert.ok(await p.locator('#bild svg .kante-betont').count() >= 10);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});

test('Tiefensuche: Klicks auf die Knoten in der Folge der Suche; ein falscher wird erklärt', async () => {
  const s = await oeffneSeite();
  const p = s.seite;
  const e = desktopJson('tiefensuche', anfangsdatei());
  // Die Folge der Besuche: der Start, dann je Baumkante ihr neuer Knoten.
  const folge = [1, ...e.schritte.filter((/** @type {any} */ x) => x.nach && x.kante && e.baum.includes(x.kante)).map((/** @type {any} */ x) => x.nach)];
  const besucht = [...new Set(folge)];
  assert.equal(besucht.length, 6);
  await waehle(p, 'MI_Ueben', 'MI_Ueben_tiefensuche');
  // D ist nicht der nächste Knoten nach A.
  const d = await knotenmitte(p, 4);
  // Der Start ist schon besucht; geklickt werden die übrigen in der Folge der Suche.
  for (const platz of besucht.slice(1)) {
    if (platz === besucht[1]) {
      await p.mouse.click(d.x, d.y);
      assert.equal(await p.locator('#LB_Rueckmeldung').getAttribute('class'), 'falsch');
      assert.match(await p.locator('#LB_Rueckmeldung').textContent() ?? '', /^Nicht erlaubt: /);
    }
    const k = await knotenmitte(p, platz);
    await p.mouse.click(k.x, k.y);
    const r = await p.locator('#LB_Rueckmeldung').textContent();
    assert.notEqual(await p.locator('#LB_Rueckmeldung').getAttribute('class'), 'falsch', `Platz ${platz}: ${r}`);
  }
  assert.match(await p.locator('#LB_Zaehler').textContent() ?? '', /1/);
  // Neue Aufgabe: ein erzeugter Graph in den Listen, unbenannt, mit Nummer im Kopf.
  await p.fill('#SB_Nummer', '4711');
  await p.press('#SB_Nummer', 'Enter');
  await p.waitForFunction(() => /Aufgabe 4711/.test(document.getElementById('LB_Aufgabe')?.textContent ?? ''));
  const zweimal = await p.evaluate(() => Listen.kanten.value);
  await p.click('#BT_NeueAufgabe');
  await p.fill('#SB_Nummer', '4711');
  await p.press('#SB_Nummer', 'Enter');
  await p.waitForFunction(() => /Aufgabe 4711/.test(document.getElementById('LB_Aufgabe')?.textContent ?? ''));
  assert.equal(await p.evaluate(() => Listen.kanten.value), zweimal, 'dieselbe Nummer, derselbe Graph');
  // Der Knopf nimmt die getippte Nummer („alle öffnen Aufgabe 4712“), ungetippt eine frische.
  await p.fill('#SB_Nummer', '4712');
  await p.click('#BT_NeueAufgabe');
  await p.waitForFunction(() => /Aufgabe 4712:/.test(document.getElementById('LB_Aufgabe')?.textContent ?? ''));
  await p.click('#BT_NeueAufgabe');
  await p.waitForFunction(() => !/Aufgabe 4712:/.test(document.getElementById('LB_Aufgabe')?.textContent ?? ''));
  // Die Gruppe B eines Blatts übt man mit 100000 mehr.
  await p.fill('#SB_Nummer', '104711');
  await p.press('#SB_Nummer', 'Enter');
  await p.waitForFunction(() => /Aufgabe 104711:/.test(document.getElementById('LB_Aufgabe')?.textContent ?? ''));
  assert.notEqual(await p.evaluate(() => Listen.kanten.value), zweimal, 'Gruppe B hat einen anderen Graphen');
  await p.click('#BT_UebenBeenden');
  assert.equal(await p.locator('#DW_Ueben').isVisible(), false);
  assert.deepEqual(s.verstoesse, []);
  await s.schliesse();
});
