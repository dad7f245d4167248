// @ts-check
// Die beiden Listen: Textfelder, deren Zeilen der Kern liest. Was das Bild an ihnen ändert,
// geht als Änderung in das Feld; Strg+Z nimmt sie zurück wie im Fenster (verlauf.js).

/** Die Zeilen, wie TMemo sie zählt: Zeilenenden und Zeilentrenner teilen, eine leere letzte
 * Zeile zählt nicht. @param {string} text */
function zeilenVon(text) {
  const z = text.split(/\n|\u2028/);
  if (z.length > 0 && z[z.length - 1] === '') z.pop();
  return z;
}

/** Ersetzt einen Bereich des Felds. Das Rückgängig führt das Dokument (verlauf.js), nicht das
 * Feld: so ist eine Bearbeitung im Bild ein Schritt, auch über beide Listen.
 * @param {HTMLTextAreaElement} feld @param {number} anfang @param {number} ende @param {string} text */
function ersetzeBereich(feld, anfang, ende, text) {
  if (anfang === ende && text === '') return;
  feld.setRangeText(text, anfang, ende, 'end');
  listenGeaendert();
}

/** Hängt eine Zeile samt Umbruch an, als ein Schritt; fehlt der letzten Zeile der Umbruch, kommt
 * er mit (wie TMemo::ZeileHinzufuegen). @param {HTMLTextAreaElement} feld @param {string} zeile */
function haengeZeileAn(feld, zeile) {
  const t = feld.value;
  const letzte = t.slice(Math.max(t.lastIndexOf('\n'), t.lastIndexOf('\u2028')) + 1);
  ersetzeBereich(feld, t.length, t.length, (letzte !== '' ? '\n' : '') + zeile + '\n');
}

/** Entfernt Zeilen (ab 1, leere mitgezählt) samt Umbruch als ein Schritt, wie TMemo::EntferneZeilen.
 * @param {HTMLTextAreaElement} feld @param {number[]} nummern */
function entferneZeilen(feld, nummern) {
  const t = feld.value;
  /** @type {{anfang: number, ende: number}[]} */
  const orte = [];
  let p = 0;
  for (;;) {
    const m = /\n|\u2028/g;
    m.lastIndex = p;
    const r = m.exec(t);
    const e = r ? r.index : t.length;
    orte.push({ anfang: p, ende: e });
    if (!r) break;
    p = e + 1;
  }
  const weg = [...new Set(nummern)].filter((z) => z >= 1 && z <= orte.length).sort((a, b) => b - a);
  if (weg.length === 0) return;
  let letzte = orte.length;
  let neu = t;
  for (const z of weg) {
    const i = z - 1;
    let anfang = orte[i].anfang;
    let ende = orte[i].ende;
    if (z < letzte) {
      ende = orte[i + 1].anfang;
    } else {
      if (i > 0) anfang = orte[i - 1].ende;
      letzte = z - 1;
    }
    neu = neu.slice(0, anfang) + neu.slice(ende);
  }
  ersetzeGanz(feld, neu);
}

/** Ersetzt den ganzen Text als ein Schritt des Rückgängig. @param {HTMLTextAreaElement} feld @param {string} text */
function ersetzeGanz(feld, text) {
  if (feld.value === text) return;
  // Nur den Teil, der sich ändert: so bleibt die Schreibmarke, wo sie sinnvoll ist.
  const alt = feld.value;
  let a = 0;
  while (a < alt.length && a < text.length && alt[a] === text[a]) a++;
  let e = 0;
  while (e < alt.length - a && e < text.length - a && alt[alt.length - 1 - e] === text[text.length - 1 - e]) e++;
  ersetzeBereich(feld, a, alt.length - e, text.slice(a, text.length - e));
}

/** Zeilen als Text eines Felds, je mit Zeilenumbruch. @param {string[]} zeilen */
function alsListentext(zeilen) {
  return zeilen.map((z) => z + '\n').join('');
}

const MaxEinfuegezeilen = 1000;
const MaxZeilenlaenge = 1000;

/** Was von einem eingefügten Text in eine Liste kommt, wie TMemo::Einfuegbar: höchstens 1000
 * Zeilen zu je höchstens 1000 Zeichen. @param {string} text @returns {{text: string, gekuerzt: boolean}} */
function einfuegbar(text) {
  let ergebnis = '';
  let gekuerzt = false;
  let anfang = 0;
  let zeilen = 1;
  for (let i = 0; i <= text.length; i++) {
    const c = i < text.length ? text[i] : '';
    const trenner = c === '\n' || c === '\r' || c === '\u2029' || c === '\u2028';
    if (i < text.length && !trenner) continue;
    const laenge = i - anfang;
    ergebnis += text.slice(anfang, anfang + Math.min(laenge, MaxZeilenlaenge));
    if (laenge > MaxZeilenlaenge) gekuerzt = true;
    if (i === text.length) break;
    // CR LF ist ein Umbruch; der hinter der letzten erlaubten Zeile bleibt nur am Ende.
    const ende = c === '\r' && text[i + 1] === '\n' ? i + 1 : i;
    if (zeilen === MaxEinfuegezeilen && ende + 1 < text.length) {
      gekuerzt = true;
      break;
    }
    ergebnis += c === '\r' ? '\n' : c;
    zeilen++;
    anfang = ende + 1;
    i = ende;
  }
  return { text: ergebnis, gekuerzt };
}

/** Einfügen in eine Liste: gekürzt wie im Fenster, mit seiner Meldung. @param {ClipboardEvent} e */
function fuegeEin(e) {
  const feld = /** @type {HTMLTextAreaElement} */ (e.target);
  const roh = e.clipboardData?.getData('text/plain') ?? '';
  const r = einfuegbar(roh);
  if (!r.gekuerzt) return;
  e.preventDefault();
  bearbeite(() => ersetzeBereich(feld, feld.selectionStart, feld.selectionEnd, r.text));
  zeigeMeldung(arg(qsTranslate('TMemo', 'Eingefügt wurde nur der Anfang: Eine Liste übernimmt beim Einfügen höchstens %1 Zeilen mit je höchstens %2 Zeichen. Von jeder Zeile zählen ohnehin nur die ersten Zeichen.'),
    MaxEinfuegezeilen, MaxZeilenlaenge));
}
