// @ts-check
// Die Datei läuft von jedem schlichten Webserver wie von der Platte: hier einer auf 127.0.0.1,
// der nur diese eine Datei ausliefert und jede andere Anfrage zählt. Die Seite fragt nach nichts
// sonst; ohne Speicher des Browsers (gesperrt) geht nur das Merken der Listen verloren.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';
import { starteBrowser, beendeBrowser, Seite, Browser } from './seite.mjs';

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
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('gesperrt', 'SecurityError'); } });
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

test('ohne JavaScript, ohne WebAssembly, im zu alten Browser: eine Meldung statt einer leeren Seite', async () => {
  const frei = await starteBrowser();
  // Ohne JIT (--jitless) gibt es in Chromium kein WebAssembly, wie wo eine Schule es abschaltet.
  const ohneJit = await chromium.launch({ executablePath: Browser, args: ['--js-flags=--jitless'] });
  const faelle = [
    { name: 'ohne JavaScript', browser: frei, js: false, de: /braucht JavaScript.*Firefox ab 100/, en: /needs JavaScript.*Firefox 100 or later/ },
    { name: 'ohne WebAssembly', browser: ohneJit, js: true, de: /kein WebAssembly.*Firefox ab 100/, en: /does not run WebAssembly.*Firefox 100/ },
    // Ein Browser ohne WebAssembly-Ausnahmen (etwa Chromium 94) lehnt Module mit try und catch ab.
    { name: 'zu alt', browser: frei, js: true, alt: true, de: /zu alt.*Ausnahmen.*Safari ab 15\.4/, en: /too old.*exceptions.*Safari 15\.4/ },
  ];
  try {
    await pruefeStartfehler(faelle);
  } finally {
    await ohneJit.close();
  }
});

/** @param {{name: string, browser: import('playwright-core').Browser, js: boolean, alt?: boolean, de: RegExp, en: RegExp}[]} faelle */
async function pruefeStartfehler(faelle) {
  for (const f of faelle) {
    for (const sprache of ['de-DE', 'en-US']) {
      const k = await f.browser.newContext({ javaScriptEnabled: f.js, locale: sprache });
      if (f.alt) await k.addInitScript(() => { WebAssembly.validate = () => false; });
      const p = await k.newPage();
      /** @type {string[]} */
      const fehler = [];
      p.on('pageerror', (x) => fehler.push(x.message));
      await p.goto(pathToFileURL(Seite).href);
      const wo = `${f.name}, ${sprache}`;
      // Ohne JavaScript stehen beide Sprachen da, sonst die des Browsers, sichtbar und allein.
      const meldung = p.locator(f.js ? '#startfehler' : `noscript .startfehler p[lang="${sprache.slice(0, 2)}"]`);
      assert.ok(await meldung.isVisible(), wo);
      assert.match((await meldung.textContent()) ?? '', sprache === 'de-DE' ? f.de : f.en, wo);
      assert.equal(await p.locator('#menueleiste').isVisible(), false, wo);
      assert.equal(await p.locator('#fenster').isVisible(), false, wo);
      assert.deepEqual(fehler, [], wo);
      await k.close();
    }
  }
}
