// @ts-check
// Das eine Rückgängig des Dokuments, wie im Fenster (Bearbeiten → Rückgängig, Strg+Z, wo der
// Fokus auch steht): über beide Listen, die Lage der Knoten und den Schalter "gerichtet". Eine Bearbeitung im Bild ist ein
// Schritt, auch wenn sie beide Listen ändert; ebenso ein Verschieben, ein Beispiel, eine Datei.
// Tippen in einer Liste wächst zu einem Schritt je Zeile.

/** @typedef {{knoten: string, kanten: string, lage: string, gerichtet: boolean}} TDokumentstand */

const Verlauf = {
  zustaende: /** @type {TDokumentstand[]} */ ([]),
  stand: 0,
  /** Die Liste, in der der letzte Schritt getippt wurde und die ihn fortsetzt; '' sonst. */
  tippen: '',
  /** Während Rückgängig oder einer Bearbeitung: Änderungen zählen nicht einzeln. */
  still: false,
};
const Verlaufsgrenze = 1000;

/** @returns {TDokumentstand} */
function dokumentstand() {
  return { knoten: Listen.knoten.value, kanten: Listen.kanten.value, lage: Kern.text('gr_lage'), gerichtet: Listen.gerichtet.checked };
}

/** @param {TDokumentstand} a @param {TDokumentstand} b */
function gleicherStand(a, b) {
  return a.knoten === b.knoten && a.kanten === b.kanten && a.lage === b.lage && a.gerichtet === b.gerichtet;
}

/** Beginnt das Rückgängig neu beim jetzigen Stand (nach Öffnen ohne ungespeicherte Änderung). */
function leereVerlauf() {
  Verlauf.zustaende = [dokumentstand()];
  Verlauf.stand = 0;
  Verlauf.tippen = '';
}

/** Was jetzt in Listen und Lage steht, ist ein neuer Schritt (ohne Änderung keiner).
 * @param {string} [tippen] die Liste, in der getippt wurde: der Schritt wächst mit ihr
 * @param {boolean} [zeilenende] das Getippte schloss eine Zeile: der nächste Schritt ist neu */
function merke(tippen = '', zeilenende = false) {
  if (Verlauf.still || Verlauf.zustaende.length === 0) return;
  const neu = dokumentstand();
  if (gleicherStand(neu, Verlauf.zustaende[Verlauf.stand])) return;
  Verlauf.zustaende.length = Verlauf.stand + 1;
  if (tippen !== '' && Verlauf.tippen === tippen && Verlauf.stand > 0) {
    Verlauf.zustaende[Verlauf.stand] = neu;
  } else {
    Verlauf.zustaende.push(neu);
    Verlauf.stand++;
    if (Verlauf.zustaende.length > Verlaufsgrenze) {
      Verlauf.zustaende.shift();
      Verlauf.stand--;
    }
  }
  Verlauf.tippen = zeilenende ? '' : tippen;
}

/** Eine Bearbeitung (im Bild, ein Beispiel, eine Datei) als ein einziger Schritt. @param {() => void} f */
function bearbeite(f) {
  const war = Verlauf.still;
  Verlauf.still = true;
  try {
    f();
  } finally {
    Verlauf.still = war;
  }
  merke();
}

function kannRueckgaengig() {
  return Verlauf.stand > 0;
}

function kannWiederholen() {
  return Verlauf.stand < Verlauf.zustaende.length - 1;
}

function rueckgaengig() {
  if (!kannRueckgaengig()) return;
  Verlauf.stand--;
  stelleHer(Verlauf.zustaende[Verlauf.stand]);
  sageStand(qsTranslate('Seite', 'Zurückgenommen.'));
}

function wiederholen() {
  if (!kannWiederholen()) return;
  Verlauf.stand++;
  stelleHer(Verlauf.zustaende[Verlauf.stand]);
  sageStand(qsTranslate('Seite', 'Wiederholt.'));
}

/** Ein Vorleser hört, was geschah, und den Graphen danach ("Knoten: 6, Kanten: 10").
 * @param {string} was */
function sageStand(was) {
  sage(`${was} ${Zustand.bildbeschreibung}`);
}

/** @param {TDokumentstand} z */
function stelleHer(z) {
  Verlauf.tippen = '';
  Verlauf.still = true;
  try {
    for (const [feld, text] of /** @type {[HTMLTextAreaElement, string][]} */ ([[Listen.knoten, z.knoten], [Listen.kanten, z.kanten]])) {
      if (feld.value === text) continue;
      // Die Schreibmarke dorthin, wo sich etwas geändert hat.
      let a = 0;
      while (a < feld.value.length && a < text.length && feld.value[a] === text[a]) a++;
      feld.value = text;
      feld.setSelectionRange(a, a);
    }
    Listen.gerichtet.checked = z.gerichtet;
    listenGeaendert();
    Kern.ruf('gr_setze_lage', z.lage);
    aktualisiereTitel();
    merkeListen();
    zeichneJetzt();
  } finally {
    Verlauf.still = false;
  }
}

/** Strg+Z, Strg+Umschalt+Z und Strg+Y gehen überall hierher, auch in den Listen. @param {KeyboardEvent} e */
function verlaufTaste(e) {
  if (!(e.ctrlKey || e.metaKey) || e.altKey) return false;
  const k = e.key.toLowerCase();
  if (k === 'z' && !e.shiftKey) rueckgaengig();
  else if ((k === 'z' && e.shiftKey) || (k === 'y' && !e.shiftKey)) wiederholen();
  else return false;
  return true;
}

document.addEventListener('keydown', (e) => {
  if (verlaufTaste(e)) {
    e.preventDefault();
    e.stopPropagation();
  }
}, true);
// Rückgängig aus dem Kontextmenü des Browsers in einer Liste: ebenso hierher.
document.addEventListener('beforeinput', (e) => {
  if (e.inputType === 'historyUndo' || e.inputType === 'historyRedo') {
    e.preventDefault();
    if (e.inputType === 'historyUndo') rueckgaengig();
    else wiederholen();
  }
}, true);
