// @ts-check
// Messungen der Seite (keine Prüfungen): Größe der Datei, Zeit bis zur Bedienbarkeit und die
// Zeit vom Tastendruck bis zum neu gezeichneten Bild für 10 Knoten und 100 Kanten.
//   node web/messen.mjs [build/web/graphen.html]
import { chromium } from 'playwright-core';
import { statSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const seite = resolve(process.argv[2] ?? 'build/web/graphen.html');
const adresse = pathToFileURL(seite).href;
const browser = await chromium.launch({ executablePath: process.env.GRAPHEN_BROWSER ?? '/usr/bin/chromium' });

/** @param {number[]} w */
const median = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length / 2)];
/** @param {number[]} w */
const hoechst = (w) => Math.max(...w);

console.log(`Datei: ${(statSync(seite).size / 1024 / 1024).toFixed(2)} MB (${statSync(seite).size} Bytes)`);

// Bedienbar: der Kern geladen, Menüs, Listen und Bild da (body.bereit), ab Beginn der Navigation.
const laden = [];
for (let i = 0; i < 15; i++) {
  const k = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  const p = await k.newPage();
  await p.goto(adresse);
  await p.waitForSelector('body.bereit');
  laden.push(await p.evaluate(() => performance.getEntriesByName('start-ende')[0].startTime));
  await k.close();
}
console.log(`Bedienbar nach: Median ${median(laden).toFixed(0)} ms, höchstens ${hoechst(laden).toFixed(0)} ms (15 Ladevorgänge, der erste mit kaltem Browser)`);

// Tippen bei 10 Knoten und 100 Kanten (alle Paare, doppelt, dazu Schlingen): vom Tastendruck bis
// zum nächsten Bild des Browsers nach dem Neuzeichnen.
const k = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
const p = await k.newPage();
await p.goto(adresse);
await p.waitForSelector('body.bereit');
await p.evaluate(() => {
  const n = 'ABCDEFGHIJ'.split('');
  const kanten = [];
  for (let i = 0; i < 10; i++) for (let j = i + 1; j < 10; j++) kanten.push(n[i] + n[j], n[j] + n[i]);
  for (let i = 0; i < 10; i++) kanten.push(n[i] + n[i]);
  Listen.knoten.value = n.join('\n') + '\n';
  Listen.kanten.value = kanten.join('\n') + '\n';
  listenGeaendert();
  /** @type {any} */ (window).messung = [];
  /** @type {any} */ (window).verarbeitung = [];
  let druck = 0;
  Listen.kanten.addEventListener('keydown', (e) => { druck = e.timeStamp; });
  // Nach dem Horcher der Seite angemeldet, läuft dieser nach ihm: so misst er ihre ganze Arbeit
  // (Kern, SVG ins Dokument), dann bis zum nächsten Bild des Browsers.
  Listen.kanten.addEventListener('input', () => {
    const t = druck;
    /** @type {any} */ (window).verarbeitung.push(performance.now() - t);
    requestAnimationFrame(() => /** @type {any} */ (window).messung.push(performance.now() - t));
  });
});
await p.click('#M_Kanten');
await p.keyboard.press('Control+Home');
await p.keyboard.press('End');
for (let i = 0; i < 40; i++) {
  await p.keyboard.press(i % 2 === 0 ? 'x' : 'Backspace');
  await p.waitForTimeout(30);
}
const tippen = await p.evaluate(() => /** @type {any} */ (window).messung);
const verarbeitung = await p.evaluate(() => /** @type {any} */ (window).verarbeitung);
const zeichnen = await p.evaluate(() => performance.getEntriesByName('zeichnen').slice(-40).map((m) => m.duration));
const formen = await p.evaluate(() => document.querySelectorAll('#bild svg > *').length);
console.log(`Tippen bei 10 Knoten und 100 Kanten (${formen} Formen im Bild, ${tippen.length} Tastendrücke):`);
console.log(`  Verarbeitung (Tastendruck bis neues SVG im Dokument): Median ${median(verarbeitung).toFixed(1)} ms, höchstens ${hoechst(verarbeitung).toFixed(1)} ms`);
console.log(`  davon Kern und SVG: Median ${median(zeichnen).toFixed(1)} ms`);
console.log(`  Tastendruck bis zum nächsten Bild des Browsers: Median ${median(tippen).toFixed(1)} ms, höchstens ${hoechst(tippen).toFixed(1)} ms`);
await browser.close();
