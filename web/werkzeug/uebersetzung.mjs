// @ts-check
// Verwandelt die Übersetzung des Fensters (translations/graphen_en.ts) in eine Tafel für den
// Kern im Browser: je Eintrag Kontext, Quelltext, Kommentar und englischer Text, nach Bytes
// geordnet, damit der Kern binär suchen kann. Es gibt nur diese eine Abschrift der Texte.
import { writeFileSync } from 'node:fs';
import { liesUebersetzung } from './ts.mjs';

const [quelle, ziel] = process.argv.slice(2);
if (!quelle || !ziel) {
  console.error('Aufruf: node uebersetzung.mjs graphen_en.ts Englisch.inc');
  process.exit(2);
}

const eintraege = liesUebersetzung(quelle);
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
