// @ts-check
// Liest die Übersetzung des Fensters (translations/graphen_en.ts): je fertigem Eintrag Kontext,
// Quelltext, Kommentar und englischer Text. Für die Tafel des Kerns und die Texte der
// Startprüfung, die vor dem Kern läuft.
import { readFileSync } from 'node:fs';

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

/** @typedef {{kontext: string, quelle: string, kommentar: string, text: string}} TEintrag */

/** @param {string} pfad @returns {TEintrag[]} */
export function liesUebersetzung(pfad) {
  const ts = readFileSync(pfad, 'utf8');
  /** @type {TEintrag[]} */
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
  return eintraege;
}
