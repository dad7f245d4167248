// @ts-check
// Verwandelt die Übersetzung des Fensters (translations/graphen_en.ts) in eine Tafel für den
// Kern im Browser: je Eintrag Kontext, Quelltext, Kommentar und englischer Text, nach Bytes
// geordnet, damit der Kern binär suchen kann. Es gibt nur diese eine Abschrift der Texte.
import { readFileSync, writeFileSync } from 'node:fs';

const [quelle, ziel] = process.argv.slice(2);
if (!quelle || !ziel) {
  console.error('Aufruf: node uebersetzung.mjs graphen_en.ts Englisch.inc');
  process.exit(2);
}

/** @param {string} t */
function entschluessele(t) {
  return t.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, (_, e) => {
    switch (e) {
      case 'amp': return '&';
      case 'lt': return '<';
      case 'gt': return '>';
      case 'quot': return '"';
      case 'apos': return "'";
      default:
        return String.fromCodePoint(e[1] === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10));
    }
  });
}

/** @param {string} block @param {string} name */
function feld(block, name) {
  const m = block.match(new RegExp(`<${name}(?: [^>]*)?>([\\s\\S]*?)</${name}>`));
  return m ? entschluessele(m[1]) : '';
}

const ts = readFileSync(quelle, 'utf8');
/** @type {{kontext: string, quelle: string, kommentar: string, text: string}[]} */
const eintraege = [];
for (const kontext of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const name = feld(kontext[1], 'name');
  for (const m of kontext[1].matchAll(/<message(?: [^>]*)?>([\s\S]*?)<\/message>/g)) {
    const t = m[1];
    if (/<translation[^>]*type="(unfinished|vanished|obsolete)"/.test(t)) continue;
    eintraege.push({ kontext: name, quelle: feld(t, 'source'), kommentar: feld(t, 'comment'),
      text: feld(t, 'translation') });
  }
}
const bytes = (/** @type {string} */ s) => Buffer.from(s, 'utf8');
const schluessel = (/** @type {typeof eintraege[0]} */ e) =>
  Buffer.concat([bytes(e.kontext), Buffer.from([0]), bytes(e.quelle), Buffer.from([0]), bytes(e.kommentar)]);
eintraege.sort((a, b) => Buffer.compare(schluessel(a), schluessel(b)));

// Als C++-Zeichenkette: jedes Byte außerhalb von ASCII und jedes Sonderzeichen oktal.
const cpp = (/** @type {string} */ s) => '"' + [...bytes(s)].map((b) =>
  b >= 0x20 && b < 0x7f && b !== 0x22 && b !== 0x5c && b !== 0x3f ? String.fromCharCode(b)
    : '\\' + b.toString(8).padStart(3, '0')).join('') + '"';
const zeilen = eintraege.map((e) =>
  `    {${cpp(e.kontext)}, ${cpp(e.quelle)}, ${cpp(e.kommentar)}, ${cpp(e.text)}},`);
writeFileSync(ziel, `// Erzeugt aus ${quelle.split('/').pop()}; nicht von Hand ändern.\n` +
  zeilen.join('\n') + '\n');
