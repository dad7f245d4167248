// @ts-check
// Üben wie im Fenster: das Menü "Üben" aus der Tafel, die Leiste mit Auftrag, Zug, Tipp,
// Lösung, Rückgängig und Rückmeldung; Klicks im Bild und getippte Züge prüft der Kern nach den
// Regeln des Verfahrens. Geübt wird am Graphen der Listen; "Neue Aufgabe" schreibt einen
// erzeugten Graphen hinein. Ändern sich die Listen, beginnt die Übung von vorn.

/** Die größte Nummer von "Neue Aufgabe": bis 99999 Gruppe A, darüber Gruppe B. */
const GroessteUebungsnummer = 199999;

const Uebung = {
  /** @type {{schluessel: string, objektname: string, titel: string, hilfe: string}[]} */
  liste: [],
  /** Die gewählte Übung (Schlüssel der Analyse); '' ohne. */
  schluessel: '',
  aktiv: false,
  /** Die Nummer der letzten neuen Aufgabe und ob die Listen noch ihren Graphen zeigen. */
  nummer: 0,
  erzeugt: /** @type {string | null} */ (null),
  zugart: '',
  /** Ob ein Klick auf einen Knoten schon der Zug ist (sonst gehört eine Zahl dazu). */
  knotenklick: true,
  /** Ob der Schüler seit der letzten Aufgabe eine Nummer ins Feld getippt hat. */
  getippt: false,
  leiste: /** @type {HTMLElement} */ (document.getElementById('DW_Ueben')),
};

/** @param {string} id */
const uebungsfeld = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

function uebungstitel() {
  const u = Uebung.liste.find((x) => x.schluessel === Uebung.schluessel);
  return u ? ohneZugriffstaste(u.titel) : '';
}

/** "Aufgabe 4711: Eulerkreis finden", oder am Graphen der Listen. */
function uebungskopf() {
  return Uebung.erzeugt !== null && Uebung.erzeugt === graphschluessel()
    ? arg(qsTranslate('TUebungssteuerung', 'Aufgabe %1: %2'), Uebung.nummer, uebungstitel())
    : arg(qsTranslate('TUebungssteuerung', '%1 am Graphen der Listen'), uebungstitel());
}

function baueUebungsleiste() {
  Uebung.liste = Kern.json('gr_uebungen');
  Uebung.leiste.setAttribute('aria-label', qsTranslate('TUebungssteuerung', 'Üben'));
  uebungsfeld('UE_Titel').textContent = qsTranslate('TUebungssteuerung', 'Üben');
  setzeTitel(uebungsfeld('LB_NummerAufgabe'), qsTranslate('TUebungsleiste', 'Au&fgabe:'));
  const nummer = /** @type {HTMLInputElement} */ (uebungsfeld('SB_Nummer'));
  // Bis 99999 die Graphen der Gruppe A, darüber die der Gruppe B (wie im Fenster).
  nummer.max = String(GroessteUebungsnummer);
  nummer.setAttribute('aria-label', qsTranslate('TUebungsleiste', 'Nummer der Aufgabe'));
  nummer.title = qsTranslate('TUebungsleiste', 'Dieselbe Nummer gibt allen denselben Graphen; die Eingabetaste oder „Neue Aufgabe“ lädt die getippte Nummer.');
  nummer.onkeydown = (e) => {
    if (e.key === 'Enter') neueAufgabe(getippteNummer() || 1);
  };
  nummer.oninput = () => { Uebung.getippt = true; };
  setzeTitel(uebungsfeld('BT_NeueAufgabe'), qsTranslate('TUebungsleiste', '&Neue Aufgabe'));
  uebungsfeld('BT_NeueAufgabe').onclick = () => neueAufgabe(getippteNummer() || zufaelligeNummer());
  setzeTitel(uebungsfeld('LB_Zug'), qsTranslate('TUebungsleiste', '&Zug:'));
  const zug = /** @type {HTMLInputElement} */ (uebungsfeld('ED_Zug'));
  zug.setAttribute('aria-label', qsTranslate('TUebungsleiste', 'Zug eintippen'));
  zug.title = qsTranslate('TUebungsleiste', 'Ein Knoten wie B, eine Kante wie AB, bei der Matrix etwa AB 1; Eingabe prüft den Zug.');
  zug.onkeydown = (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    const r = Kern.json('gr_uebung_tippe', zug.value);
    // Ein erlaubter Zug leert das Feld für den nächsten; sonst bleibt er zum Verbessern stehen.
    if (r.urteil?.erlaubt) zug.value = '';
    zeigeUebung(r);
  };
  setzeTitel(uebungsfeld('BT_Tipp'), qsTranslate('TUebungsleiste', 'Ti&pp'));
  uebungsfeld('BT_Tipp').onclick = () => {
    const r = Kern.json('gr_uebung_tipp');
    zeigeUebung(r, null);
    rueckmeldung(r.urteil?.text ?? '', 'hinweis');
  };
  setzeTitel(uebungsfeld('BT_Loesung'), qsTranslate('TUebungsleiste', 'Lös&ung zeigen'));
  uebungsfeld('BT_Loesung').onclick = zeigeLoesung;
  setzeTitel(uebungsfeld('BT_Rueckgaengig'), qsTranslate('TUebungsleiste', 'Rü&ckgängig'));
  uebungsfeld('BT_Rueckgaengig').onclick = () => {
    const ging = Kern.ruf('gr_uebung_zurueck') === 1;
    zeigeUebung(Kern.json('gr_uebung_stand'), null);
    rueckmeldung(ging ? qsTranslate('TUebungssteuerung', 'Dein letzter Zug ist zurückgenommen.')
      : qsTranslate('TUebungssteuerung', 'Noch kein Zug, den du zurücknehmen könntest.'), 'hinweis');
  };
  setzeTitel(uebungsfeld('BT_UebenBeenden'), qsTranslate('TUebungssteuerung', 'Üb&ung beenden'));
  uebungsfeld('BT_UebenBeenden').onclick = beendeUebung;
}

/** Die Nummer, die der Schüler seit der letzten Aufgabe ins Feld getippt hat; 0: keine. */
function getippteNummer() {
  const n = Math.round(Number(/** @type {HTMLInputElement} */ (uebungsfeld('SB_Nummer')).value));
  return Uebung.getippt && n >= 1 ? Math.min(GroessteUebungsnummer, n) : 0;
}

/** Wie die Auswahl einer Nummer im Fenster: eine leicht ansagbare aus 1000 .. 9999. */
function zufaelligeNummer() {
  return 1000 + Math.floor(Math.random() * 9000);
}

/** Die Einträge des Menüs Üben. @returns {TMenue} */
function uebungsmenue() {
  /** @type {TEintrag[]} */
  const e = Uebung.liste.map((u) => ({ id: u.objektname, titel: u.titel, hilfe: u.hilfe, aktion: () => starteUebung(u.schluessel) }));
  e.push({ id: 'N_Ueben', titel: '', trenner: true });
  e.push({ id: 'MI_NeueAufgabe', titel: qsTranslate('TUebungssteuerung', '&Neue Aufgabe'),
    hilfe: qsTranslate('TUebungssteuerung', 'Ein frischer Graph für die gewählte Übung, mit einer Nummer: Dieselbe Nummer gibt allen denselben Graphen; eine getippte Nummer gilt.'),
    aktion: () => neueAufgabe(getippteNummer() || zufaelligeNummer()) });
  e.push({ id: 'MI_UebenBeenden', titel: qsTranslate('TUebungssteuerung', 'Üb&ung beenden'),
    hilfe: qsTranslate('TUebungssteuerung', 'Schließt die Leiste der Übung.'), aktiv: () => Uebung.aktiv, aktion: beendeUebung });
  return { id: 'MI_Ueben', titel: qsTranslate('TForm1', '&Üben'), eintraege: e };
}

/** @param {string} schluessel */
function starteUebung(schluessel) {
  Uebung.schluessel = schluessel;
  Uebung.aktiv = true;
  Uebung.leiste.hidden = false;
  neuBeginnen();
  fokusAufZug();
  zeichneBald();
}

function fokusAufZug() {
  /** @type {HTMLElement} */ (document.getElementById('ED_Zug')).focus();
}

/** Die Übung von vorn am Graphen der Listen. */
function neuBeginnen() {
  /** @type {HTMLInputElement} */ (uebungsfeld('ED_Zug')).value = '';
  // Die Schritte eines früheren Befehls gehören nicht zur Übung.
  setzeSchritte([]);
  if (!Zustand.gueltig) {
    Kern.ruf('gr_uebung_beende');
    return zeigeUntauglich(qsTranslate('TUebungssteuerung', 'Die Listen ergeben keinen Graphen; was nicht stimmt, steht im Bild.'),
      qsTranslate('TUebungssteuerung', '„Neue Aufgabe“ schreibt einen passenden Graphen in die Listen.'));
  }
  // Es gilt der gewählte Startknoten; eine neue Aufgabe beginnt ohne Wahl beim ersten Knoten.
  const start = Number(Knotenwahl.start.value);
  const ziel = Number(Knotenwahl.ziel.value);
  const beginne = () => {
    const r = Kern.json('gr_uebung_starte', Uebung.schluessel, start, ziel);
    if (r.fehler !== undefined) return zeigeUntauglich(r.fehler, r.hinweis);
    zeigeUebung(r, null);
  };
  // Auf großen Graphen prüft der Prüfer erst, was der Worker vorgerechnet hat.
  const vorher = rechneVor(Uebung.schluessel, start, ziel);
  if (!vorher) return beginne();
  vorher.then((v) => {
    if (v.fertig) return beginne();
    Kern.ruf('gr_uebung_beende');
    zeigeUntauglich(Kern.text('gr_abbruchtext', v.schritte),
      qsTranslate('TUebungssteuerung', '„Neue Aufgabe“ schreibt einen passenden Graphen in die Listen.'));
  });
}

/** @param {string} grund @param {string} erlaeuterung */
function zeigeUntauglich(grund, erlaeuterung) {
  uebungsfeld('LB_Aufgabe').textContent = uebungskopf();
  uebungsfeld('LB_Auftrag').textContent = erlaeuterung;
  uebungsfeld('LB_Zaehler').textContent = '';
  uebungsfeld('LB_Geschafft').hidden = true;
  for (const id of ['ED_Zug', 'BT_Tipp', 'BT_Loesung', 'BT_Rueckgaengig']) /** @type {HTMLInputElement} */ (uebungsfeld(id)).disabled = true;
  rueckmeldung(grund, 'hinweis');
  zeichneBald();
}

/** Der Stand in der Leiste und im Bild; mit Urteil die Rückmeldung zum letzten Zug.
 * @param {any} r @param {null} [ohneUrteil] */
function zeigeUebung(r, ohneUrteil) {
  if (r.auftrag === undefined) return;
  uebungsfeld('LB_Aufgabe').textContent = uebungskopf();
  uebungsfeld('LB_Auftrag').textContent = r.auftrag;
  uebungsfeld('LB_Zaehler').textContent = r.zaehler;
  Uebung.zugart = r.zugart;
  Uebung.knotenklick = r.knotenklick;
  const zug = /** @type {HTMLInputElement} */ (uebungsfeld('ED_Zug'));
  zug.placeholder = uebungsplatzhalter(r.zugart);
  for (const id of ['ED_Zug', 'BT_Loesung']) /** @type {HTMLInputElement} */ (uebungsfeld(id)).disabled = false;
  /** @type {HTMLButtonElement} */ (uebungsfeld('BT_Rueckgaengig')).disabled = r.zuege === 0;
  /** @type {HTMLButtonElement} */ (uebungsfeld('BT_Tipp')).disabled = r.fertig;
  const geschafft = uebungsfeld('LB_Geschafft');
  geschafft.textContent = r.geschafft;
  geschafft.hidden = r.geschafft === '';
  if (ohneUrteil === null || !r.urteil) rueckmeldung('', 'keine');
  else rueckmeldung(r.urteil.text, r.urteil.erlaubt ? 'richtig' : r.urteil.fehler ? 'falsch' : 'hinweis');
  zeichneBald();
}

/** @param {string} art */
function uebungsplatzhalter(art) {
  switch (art) {
    case 'kante': return qsTranslate('TUebungsleiste', 'etwa AB');
    case 'knoten': return qsTranslate('TUebungsleiste', 'etwa B');
    case 'zelle': return qsTranslate('TUebungsleiste', 'etwa AB 1');
    case 'distanz': return qsTranslate('TUebungsleiste', 'etwa C oder D 5 C');
    case 'farbe': return qsTranslate('TUebungsleiste', 'etwa D 2');
    default: return '';
  }
}

/** Die Rückmeldung, groß und farbig, und für den Bildschirmleser als Meldung.
 * @param {string} text @param {'keine'|'richtig'|'falsch'|'hinweis'} art */
function rueckmeldung(text, art) {
  const r = uebungsfeld('LB_Rueckmeldung');
  r.className = art;
  r.hidden = art === 'keine' || text === '';
  r.textContent = art === 'falsch' ? qsTranslate('TUebungsleiste', 'Nicht erlaubt: ') + text : text;
}

function zeigeLoesung() {
  const r = Kern.json('gr_uebung_loesung');
  if (r.fehler) return zeigeFehler(r.fehler, r.hinweis);
  const e = r.ergebnis;
  if (e.gitter) zeigeGitter(e.gitter, r.titel);
  setzeSchritte(e.schritte.map((/** @type {{text: string}} */ s) => s.text), r.gesprochen);
  zeichneJetzt();
  rueckmeldung(e.text === ''
    ? qsTranslate('TUebungssteuerung', 'Die Lösung des Programms steht im Gitter links. Die Leiste unter dem Bild geht ihre Schritte durch; dein nächster Zug zeigt wieder deinen Stand.')
    : arg(qsTranslate('TUebungssteuerung', 'Die Lösung des Programms: %1 Die Leiste unter dem Bild geht ihre Schritte durch; dein nächster Zug zeigt wieder deinen Stand.'), e.text), 'hinweis');
}

/** Ein erzeugter Graph mit dieser Nummer in den Listen, und die Übung daran. @param {number} nummer */
function neueAufgabe(nummer) {
  if (!Uebung.schluessel) Uebung.schluessel = Uebung.liste[0]?.schluessel ?? '';
  Uebung.aktiv = true;
  Uebung.leiste.hidden = false;
  wennErsetzbar(() => {
    const a = Kern.json('gr_aufgabe', Uebung.schluessel, nummer);
    if (!a.knoten) return;
    // Ein neues Dokument ohne Datei, auf dem Kreis in der Folge der Liste.
    ersetzeDokument(a.knoten, a.kanten, '', a.gerichtet === true);
    Zustand.dateiname = '';
    setzeDateigriff(null, null);
    dateiUebernommen();
    Uebung.nummer = nummer;
    Uebung.erzeugt = graphschluessel();
    Knotenwahl.start.value = '0';
    Knotenwahl.ziel.value = '0';
    /** @type {HTMLInputElement} */ (uebungsfeld('SB_Nummer')).value = String(nummer);
    Uebung.getippt = false;
    neuBeginnen();
    fokusAufZug();
  });
}

function beendeUebung() {
  Uebung.aktiv = false;
  Uebung.leiste.hidden = true;
  Kern.ruf('gr_uebung_beende');
  zeichneBald();
}

/** Die Listen haben einen anderen Graphen: die Übung beginnt mit ihm von vorn. */
function uebungGraphGeaendert() {
  if (!Uebung.aktiv) return;
  if (Kern.ruf('gr_uebung_am_graphen') === 1) return;
  neuBeginnen();
  if (Zustand.gueltig && Kern.ruf('gr_uebung_am_graphen') === 1) {
    rueckmeldung(qsTranslate('TUebungssteuerung', 'Die Listen haben sich geändert; die Übung beginnt mit dem neuen Graphen von vorn.'), 'hinweis');
  }
}

/** Ein Klick im Bild während der Übung ist ein Zug; true, wenn er dazu gehörte.
 * @param {TTreffer} t */
function uebungsklick(t) {
  if (!Uebung.aktiv || Kern.ruf('gr_uebung_am_graphen') !== 1) return false;
  if (Uebung.zugart === 'zelle') return false;
  if (t.art === 'knoten' && !Uebung.knotenklick) {
    // Zum Knoten gehört noch eine Zahl: er steht im Feld, der Schüler tippt den Rest.
    const zug = /** @type {HTMLInputElement} */ (uebungsfeld('ED_Zug'));
    zug.value = (Zustand.namen[(t.platz ?? 1) - 1] ?? '') + ' ';
    zug.focus();
    rueckmeldung(Uebung.zugart === 'farbe'
      ? arg(qsTranslate('TUebungssteuerung', 'Tippe die Farbe für %1 als Zahl und drücke die Eingabetaste.'), zug.value.trim())
      : arg(qsTranslate('TUebungssteuerung', 'Tippe die Distanz von %1 und seinen Vorgänger, etwa »5 C«, und drücke die Eingabetaste.'), zug.value.trim()), 'hinweis');
    return true;
  }
  if (t.art === 'knoten') zeigeUebung(Kern.json('gr_uebung_zug', t.platz ?? 0, 0));
  else if (t.art === 'kante') zeigeUebung(Kern.json('gr_uebung_zug', 0, t.kante ?? 0));
  else return false;
  return true;
}
