// @ts-check
// Die Datei läuft von jedem schlichten Webserver wie von der Platte: hier einer auf 127.0.0.1,
// der nur diese eine Datei ausliefert und jede andere Anfrage zählt. Die Seite fragt nach nichts
// sonst; ohne Speicher des Browsers (gesperrt) geht nur das Merken der Listen verloren.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { starteBrowser, beendeBrowser, Seite } from './seite.mjs';

after(beendeBrowser);

test('von einem Webserver: keine Anfrage außer der Seite, kein Fehler', async () => {
  const inhalt = readFileSync(Seite);
  /** @type {string[]} */
  const anfragen = [];
  const server = createServer((req, res) => {
    anfragen.push(req.url ?? '');
    if (req.url === '/graphen.html') {
      res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      res.end(inhalt);
    } else {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', () => r(0)));
  const adresse = server.address();
  assert.ok(adresse && typeof adresse === 'object');
  const b = await starteBrowser();
  const k = await b.newContext();
  const p = await k.newPage();
  /** @type {string[]} */
  const fehler = [];
  p.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  p.on('pageerror', (f) => fehler.push(f.message + ' ' + (f.stack ?? '').slice(0, 400)));
  await p.goto(`http://127.0.0.1:${adresse.port}/graphen.html`);
  await p.waitForSelector('body.bereit');
  await p.keyboard.press('Control+2');
  assert.match(await p.locator('#meldungstext').textContent() ?? '', /^A.-/);
  await k.close();
  await new Promise((r) => server.close(() => r(0)));
  // Ein Browser fragt von sich aus nach /favicon.ico; die Seite selbst nach nichts.
  assert.deepEqual(anfragen.filter((a) => a !== '/favicon.ico'), ['/graphen.html']);
  assert.deepEqual(fehler.filter((f) => !/favicon/.test(f)), []);
});

test('ohne Speicher des Browsers läuft die Seite, sie merkt sich nur nichts', async () => {
  const b = await starteBrowser();
  const k = await b.newContext();
  await k.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('gesperrt', 'SecurityError'); } });
  });
  const p = await k.newPage();
  /** @type {string[]} */
  const fehler = [];
  p.on('pageerror', (f) => fehler.push(f.message));
  await p.goto('file://' + Seite);
  await p.waitForSelector('body.bereit');
  await p.click('#M_Knoten');
  await p.keyboard.type('G\n');
  assert.equal(await p.locator('#bild circle[data-platz="7"]').count() > 0, true);
  assert.deepEqual(fehler, []);
  await k.close();
});
