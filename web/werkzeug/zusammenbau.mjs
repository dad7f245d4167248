// @ts-check
// Packt die Seite in eine einzige Datei: die Vorlage seite.html, darin der Stil, die
// Schriften (als data:-Adressen), die Startprüfung samt ihren englischen Texten, der Kern (sein
// Skript und das WebAssembly als Base64) und die Skripte der Seite in der Folge, die die Vorlage
// nennt. Nichts wird später nachgeladen.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { liesUebersetzung } from './ts.mjs';

const [kern, wasm, ordner, uebersetzung, ziel, ...schriften] = process.argv.slice(2);
if (!kern || !wasm || !ordner || !uebersetzung || !ziel) {
  console.error('Aufruf: node zusammenbau.mjs graphen_kern.js graphen_kern.wasm seite/ graphen_en.ts ziel.html [Schrift.woff2 ...]');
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

// Die Startprüfung läuft, bevor der Kern (und mit ihm die Übersetzung) da ist: ihre englischen
// Texte kommen als Tafel hinein, der für <noscript> deutsch und englisch in die Vorlage.
const pruefung = readFileSync(join(ordner, 'startpruefung.js'), 'utf8');
/** @param {string} t */
const alsHtml = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
/** @type {Record<string, string>} */
const englisch = {};
const seitentexte = new Map(liesUebersetzung(uebersetzung).filter((e) => e.kontext === 'Seite' && e.text)
  .map((e) => [e.quelle, e.text]));
for (const m of pruefung.matchAll(/qsTranslate\('Seite', '([^'\\]*)'\)/g)) {
  const text = seitentexte.get(m[1]);
  if (!text) throw new Error(`Startprüfung: keine englische Fassung von »${m[1]}«`);
  englisch[m[1]] = text;
}
/** @param {string} name */
const quelleVon = (name) => {
  const m = pruefung.match(new RegExp(name + "\\s*[:=]\\s*qsTranslate\\('Seite', '([^']*)'\\)"));
  if (!m) throw new Error(`Startprüfung: ${name} fehlt`);
  return m[1];
};
const browser = quelleVon('browser');
const ohneSkript = quelleVon('ohneSkript');
html = html.replace('<!--OHNESKRIPT-->', () =>
  `<p lang="de">${alsHtml(ohneSkript.replace('%1', browser))}</p>\n` +
  `<p lang="en">${alsHtml(englisch[ohneSkript].replace('%1', englisch[browser]))}</p>`);
html = html.replace('/*STARTPRUEFUNG*/', () =>
  alsSkript(pruefung.replace('/*STARTTEXTE*/ {}', () => JSON.stringify(englisch))));
// Der Kern bekommt sein WebAssembly als Bytes (wasmBinary): so holt emscripten nichts mit fetch,
// auch keine data:-Adresse, die die Sicherheitsregel der Seite abwiese.
html = html.replace('/*KERN*/', () => alsSkript(readFileSync(kern, 'utf8')) +
  `\nconst GraphenKernWasm = "${readFileSync(wasm).toString('base64')}";`);
html = html.replace(/<!--SKRIPTE ([^>]*)-->/g, (_, liste) => '<script>\n' + liste.trim().split(/\s+/)
  .map((/** @type {string} */ name) => alsSkript(readFileSync(join(ordner, name), 'utf8'))).join('\n') +
  '\n</script>');
mkdirSync(dirname(ziel), { recursive: true });
writeFileSync(ziel, html);
console.log(`${ziel}: ${(Buffer.byteLength(html) / 1024).toFixed(0)} KiB`);
