// @ts-check
// Packt die Seite in eine einzige Datei: die Vorlage seite.html, darin der Stil, die
// Schriften (als data:-Adressen), der Kern (sein Skript und das WebAssembly als Base64) und die
// Skripte der Seite in der Folge, die die Vorlage nennt. Nichts wird später nachgeladen.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';

const [kern, wasm, ordner, ziel, ...schriften] = process.argv.slice(2);
if (!kern || !wasm || !ordner || !ziel) {
  console.error('Aufruf: node zusammenbau.mjs graphen_kern.js graphen_kern.wasm seite/ ziel.html [Schrift.woff2 ...]');
  process.exit(2);
}

/** Ein Skript, das im HTML zwischen <script> und </script> stehen darf. @param {string} js */
function alsSkript(js) {
  if (/<\/script/i.test(js) || /<!--/.test(js)) throw new Error('Skript enthält </script oder <!--');
  return js;
}

let html = readFileSync(join(ordner, 'seite.html'), 'utf8');
const stil = readFileSync(join(ordner, 'seite.css'), 'utf8');
const schriftstil = schriften.map((datei) => {
  const fett = /Bold/i.test(datei);
  const familie = /FreeSans/.test(datei) ? 'FreeSans' : 'DejaVu Sans';
  const daten = readFileSync(datei).toString('base64');
  return `@font-face{font-family:"${familie}";font-weight:${fett ? 'bold' : 'normal'};` +
    `src:url(data:font/woff2;base64,${daten}) format("woff2");}`;
}).join('\n');
html = html.replace('/*SCHRIFTEN*/', () => schriftstil).replace('/*STIL*/', () => stil);
// Der Kern bekommt sein WebAssembly als Bytes (wasmBinary): so holt emscripten nichts mit fetch,
// auch keine data:-Adresse, die die Sicherheitsregel der Seite abwiese.
html = html.replace('/*KERN*/', () => alsSkript(readFileSync(kern, 'utf8')) +
  `\nconst GraphenKernWasm = "${readFileSync(wasm).toString('base64')}";`);
html = html.replace(/<!--SKRIPTE ([^>]*)-->/, (_, liste) => '<script>\n' + liste.trim().split(/\s+/)
  .map((/** @type {string} */ name) => alsSkript(readFileSync(join(ordner, name), 'utf8'))).join('\n') +
  '\n</script>');
mkdirSync(dirname(ziel), { recursive: true });
writeFileSync(ziel, html);
console.log(`${ziel}: ${(Buffer.byteLength(html) / 1024).toFixed(0)} KiB`);
