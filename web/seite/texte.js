// @ts-check
// Texte der Seite aus der Übersetzung des Fensters (translations/graphen_en.ts). lupdate liest
// diese Skripte: jeder Aufruf qsTranslate("Kontext", "Quelle") ist ein Eintrag der .ts-Datei,
// eigene Texte der Seite stehen im Kontext "Seite".

/** Der Kern; bis er geladen ist, noch keiner. @type {TKern} */
let Kern = /** @type {any} */ (null);
/** @type {Map<string, string>} */
const Textvorrat = new Map();

/** Der Text in der Sprache der Seite. @param {string} kontext @param {string} quelle @param {string} [kommentar] */
function qsTranslate(kontext, quelle, kommentar = '') {
  const schluessel = kontext + '\u0004' + quelle + '\u0004' + kommentar;
  let t = Textvorrat.get(schluessel);
  if (t === undefined) {
    t = Kern.text('gr_text', kontext, quelle, kommentar);
    Textvorrat.set(schluessel, t);
  }
  return t;
}

/** %1 .. %9 in einem Durchgang, wie QString::arg. @param {string} vorlage @param {(string|number)[]} werte */
function arg(vorlage, ...werte) {
  return vorlage.replace(/%([1-9])/g, (m, n) => (Number(n) <= werte.length ? String(werte[Number(n) - 1]) : m));
}

/** Deutsch oder Englisch, nach den Sprachen des Browsers wie das Fenster nach denen des Systems. */
function waehleSprache() {
  for (const name of navigator.languages ?? [navigator.language]) {
    const s = name.toLowerCase();
    if (s.startsWith('de')) return 'de';
    if (s.startsWith('en')) return 'en';
  }
  return 'de';
}

/** "&Datei" ohne Zugriffstaste; "&&" bleibt ein "&". @param {string} t */
function ohneZugriffstaste(t) {
  return t.replace(/&(.)/g, '$1');
}

/** Die Zugriffstaste eines Titels, klein; leer, wenn er keine hat. @param {string} t */
function zugriffstaste(t) {
  const m = t.match(/&([^&])/);
  return m ? m[1].toLowerCase() : '';
}

/** Der Titel als Knoteninhalt, die Zugriffstaste unterstrichen wie im Menü des Fensters.
 * @param {HTMLElement} ziel @param {string} titel */
function setzeTitel(ziel, titel) {
  ziel.textContent = '';
  const m = titel.match(/^((?:[^&]|&&)*)&([^&])(.*)$/);
  if (!m) {
    ziel.append(ohneZugriffstaste(titel));
    return;
  }
  const u = document.createElement('u');
  u.textContent = m[2];
  ziel.append(ohneZugriffstaste(m[1]), u, ohneZugriffstaste(m[3]));
}

/** Eine Taste der Tafel ("Ctrl+2", "F5") in der Schreibweise der Sprache. @param {string} taste */
function tastenname(taste) {
  return taste.split('+').map((t) => {
    switch (t) {
      case 'Ctrl': return qsTranslate('Seite', 'Strg');
      case 'Shift': return qsTranslate('Seite', 'Umschalt');
      case 'Alt': return qsTranslate('Seite', 'Alt');
      case 'Plus': return '+';
      case 'Minus': return '-';
      default: return t;
    }
  }).join('+');
}
