// @ts-check
// Messungen der Seite (keine Prüfungen): Größe der Datei, Zeit bis zur Bedienbarkeit (auf allen
// Kernen und auf einem), die Zeit vom Tastendruck bis zum neu gezeichneten Bild für 10 Knoten
// und 100 Kanten, und der Kern als WebAssembly neben demselben Kern als Maschinencode
// (build/bench/seitenkern), je Analyse mit dem Verhältnis.
//   node web/messen.mjs [build/web/graphen.html] [--kern N]
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { chmodSync, existsSync, mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const argumente = process.argv.slice(2);
const kernwahl = argumente.indexOf('--kern');
const kern = kernwahl >= 0 ? Number(argumente.splice(kernwahl, 2)[1]) : 5;
const quellen = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const seite = resolve(argumente[0] ?? join(quellen, 'build/web/graphen.html'));
const adresse = pathToFileURL(seite).href;
const chromiumPfad = process.env.GRAPHEN_BROWSER ?? '/usr/bin/chromium';
const ordner = mkdtempSync(join(tmpdir(), 'graphen-messen-'));
const mitTaskset = existsSync('/usr/bin/taskset');

/** @param {number[]} w */
const median = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length / 2)];
/** @param {number[]} w */
const hoechst = (w) => Math.max(...w);
/** @param {number} ms */
const zeit = (ms) => (ms >= 1 ? ms.toFixed(2) + ' ms' : (ms * 1000).toFixed(1) + ' µs');

console.log(`Datei: ${(statSync(seite).size / 1024 / 1024).toFixed(2)} MB (${statSync(seite).size} Bytes)`);

/** Chromium auf einem Kern: taskset vor dem Browser, seine Kindprozesse erben die Bindung. */
function einKernChromium() {
  const huelle = join(ordner, 'chromium-ein-kern');
  writeFileSync(huelle, `#!/bin/sh\nexec taskset -c ${kern} ${chromiumPfad} "$@"\n`);
  chmodSync(huelle, 0o755);
  return huelle;
}

/** Bedienbar: der Kern geladen, Menüs, Listen und Bild da (body.bereit), ab Beginn der Navigation.
 * @param {string} pfad @param {string} wie */
async function missLaden(pfad, wie) {
  const browser = await chromium.launch({ executablePath: pfad });
  const laden = [];
  for (let i = 0; i < 15; i++) {
    const k = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
    const p = await k.newPage();
    await p.goto(adresse);
    await p.waitForSelector('body.bereit');
    laden.push(await p.evaluate(() => performance.getEntriesByName('start-ende')[0].startTime));
    await k.close();
  }
  await browser.close();
  console.log(`Bedienbar nach (${wie}): Median ${median(laden).toFixed(0)} ms, höchstens ${hoechst(laden).toFixed(0)} ms (15 Ladevorgänge, der erste mit kaltem Browser)`);
}

await missLaden(chromiumPfad, 'alle Kerne');
if (mitTaskset) await missLaden(einKernChromium(), `ein Kern, taskset -c ${kern}`);

// Der schwerste Graph beim Tippen: K10 mit jeder Kante doppelt, dazu zehn Schlingen. Für den
// Kern derselbe ohne Schlingen mit Gewichten: jedes Paar zweimal und ein Kreis durch alle zehn,
// hundert Kanten mit geradem Grad an jedem Knoten (so hat jede Analyse zu tun: mit Schlinge wäre
// die Färbung gleich fertig, mit ungeraden Graden der Eulerkreis).
const namen = 'ABCDEFGHIJ'.split('');
/** @type {string[]} */
const tippkanten = [];
for (let i = 0; i < 10; i++) for (let j = i + 1; j < 10; j++) tippkanten.push(namen[i] + namen[j], namen[j] + namen[i]);
for (let i = 0; i < 10; i++) tippkanten.push(namen[i] + namen[i]);
/** @type {string[]} */
const gewichtet = [];
for (let r = 0; r < 2; r++) {
  for (let i = 0; i < 10; i++) for (let j = i + 1; j < 10; j++) gewichtet.push(`${namen[i]}${namen[j]} ${(i * 7 + j * 3 + r * 5) % 19 + 1}`);
}
for (let i = 0; i < 10; i++) gewichtet.push(`${namen[i]}${namen[(i + 1) % 10]} ${(i * 3) % 7 + 1}`);
const knotentext = namen.join('\n') + '\n';
const kantentext = gewichtet.join('\n') + '\n';

const browser = await chromium.launch({ executablePath: chromiumPfad });
const k = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
const p = await k.newPage();
await p.goto(adresse);
await p.waitForSelector('body.bereit');
await p.evaluate((kanten) => {
  const n = 'ABCDEFGHIJ'.split('');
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
}, tippkanten);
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

// Der Kern im Browser gegen denselben Kern als Maschinencode: dieselben Aufrufe der
// Schnittstelle, gleich gemessen (wie Miss in bench/seitenkern.cpp).
const imBrowser = await p.evaluate(([knoten, kanten]) => {
  /** @param {() => void} aufruf */
  const miss = (aufruf) => {
    let anzahl = 1;
    for (;;) {
      const anfang = performance.now();
      for (let i = 0; i < anzahl; i++) aufruf();
      if (performance.now() - anfang >= 30) break;
      anzahl *= 2;
    }
    const zeiten = [];
    for (let d = 0; d < 7; d++) {
      const anfang = performance.now();
      for (let i = 0; i < anzahl; i++) aufruf();
      zeiten.push((performance.now() - anfang) / anzahl);
    }
    return zeiten.sort((a, b) => a - b)[3];
  };
  const getippt = kanten.replace(/\n$/, '') + 'x\n';
  let mit = false;
  /** @type {Record<string, number>} */
  const z = {
    tastendruck: miss(() => {
      mit = !mit;
      Kern.ruf('gr_listen', knoten, mit ? getippt : kanten);
      Kern.ruf('gr_bild', 1600, 1000, 1);
    }),
  };
  Kern.ruf('gr_listen', knoten, kanten);
  for (const m of Zustand.tafel.menues) {
    for (const a of m.analysen) z[a.schluessel] = miss(() => Kern.ruf('gr_analyse', a.schluessel, 1, 10));
  }
  return z;
}, [knotentext, kantentext]);
await browser.close();

const nativ = join(quellen, 'build/bench/seitenkern');
if (!existsSync(nativ)) {
  console.log(`${nativ} fehlt (cmake --build build --target seitenkern): der Kern im Browser ohne Vergleich.`);
  for (const [name, ms] of Object.entries(imBrowser)) console.log(`| ${name} | ${zeit(ms)} |`);
} else {
  writeFileSync(join(ordner, 'knoten.txt'), knotentext);
  writeFileSync(join(ordner, 'kanten.txt'), kantentext);
  const befehl = [nativ, join(ordner, 'knoten.txt'), join(ordner, 'kanten.txt'), '1600', '1000'];
  const aus = mitTaskset ? execFileSync('taskset', ['-c', String(kern), ...befehl]) : execFileSync(befehl[0], befehl.slice(1));
  const maschine = JSON.parse(aus.toString());
  console.log(`\nDer Kern im Browser (WebAssembly, Chromium) gegen denselben als Maschinencode (build/bench/seitenkern${mitTaskset ? `, taskset -c ${kern}` : ''}),`);
  console.log('je Aufruf, Median aus 7 Durchgängen von mindestens 30 ms; 10 Knoten, 100 Kanten mit Gewichten, Start A, Ziel J:');
  console.log('| Aufruf | WebAssembly | Maschinencode | Verhältnis |');
  console.log('|---|---|---|---|');
  for (const [name, ms] of Object.entries(imBrowser)) {
    const n = maschine[name];
    const wie = name === 'tastendruck' ? 'Tastendruck: `gr_listen` und `gr_bild` (1600 × 1000)' : '`gr_analyse ' + name + '`';
    console.log(`| ${wie} | ${zeit(ms)} | ${zeit(n)} | ${(ms / n).toFixed(1)}× |`);
  }
}
rmSync(ordner, { recursive: true, force: true });
