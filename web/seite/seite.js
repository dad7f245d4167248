// @ts-check
// Die Seite als Ganzes: Menüs aus der Tafel der Analysen, die Listen, Start und Ziel, das
// Gitter und die Meldungen. Wie das Fenster liest jeder Befehl den Graphen frisch aus den Listen.

const Listen = {
  knoten: /** @type {HTMLTextAreaElement} */ (document.getElementById('M_Knoten')),
  kanten: /** @type {HTMLTextAreaElement} */ (document.getElementById('M_Kanten')),
  /** Der Schalter "gerichtet" des Dokuments, unter den Listen. */
  gerichtet: /** @type {HTMLInputElement} */ (document.getElementById('CB_Gerichtet')),
  /** Der Stand der letzten Datei (oder des Anfangs), für den Stern im Titel; die Lage als der
   * Block, den die Datei schriebe. */
  gespeichert: { knoten: '', kanten: '', lage: '', gerichtet: false },
};

const Knotenwahl = {
  start: /** @type {HTMLSelectElement} */ (document.getElementById('CB_Start')),
  ziel: /** @type {HTMLSelectElement} */ (document.getElementById('CB_Ziel')),
  namen: /** @type {string[]} */ ([]),
};

const Zustand = {
  gueltig: true,
  namen: /** @type {string[]} */ ([]),
  knotenzeilen: /** @type {number[]} */ ([]),
  grade: /** @type {number[]} */ ([]),
  kantennamen: /** @type {string[]} */ ([]),
  kantenzeilen: /** @type {number[]} */ ([]),
  kanten: 0,
  mitGrad: true,
  dateiname: '',
  bildbeschreibung: '',
  /** @type {any} */
  tafel: null,
  /** Der Graph, zu dem die Matrix im Gitter gehört ("Knoten\0Kanten" der Datei), und ihr Befehl. */
  gitter: { graph: /** @type {string | null} */ (null), titel: '' },
};

/** Die Anfangsliste des Fensters: der Beispielgraph mit sechs Knoten und zehn Kanten. */
const Anfang = {
  knoten: alsListentext(['A', 'B', 'C', 'D', 'E', 'F']),
  kanten: alsListentext(['AB', 'AC', 'AD', 'AE', 'BC', 'BC', 'BE', 'CE', 'DF', 'EF']),
};
const Speicherschluessel = 'graphen.listen';

/** Die Listen haben sich geändert (Tippen, Bearbeiten im Bild, Datei, Beispiel). */
function listenGeaendert() {
  Kern.ruf('gr_setze_gerichtet', Listen.gerichtet.checked ? 1 : 0);
  const r = Kern.json('gr_listen', Listen.knoten.value, Listen.kanten.value);
  Zustand.gueltig = r.gueltig;
  Zustand.namen = r.namen;
  Zustand.knotenzeilen = r.knotenzeilen;
  Zustand.grade = r.grade;
  Zustand.kantennamen = r.kantennamen;
  Zustand.kantenzeilen = r.kantenzeilen;
  Zustand.kanten = r.kanten;
  if (r.geloescht) {
    setzeSchritte([]);
  }
  if (r.anders) setzeKnotenwahl(r.namen);
  zeigeHinweise(r.hinweise);
  Zustand.bildbeschreibung = r.gueltig
    ? arg(Listen.gerichtet.checked ? qsTranslate('TZeichenflaeche', 'Gerichteter Graph, Knoten: %1, Pfeile: %2')
      : qsTranslate('TZeichenflaeche', 'Knoten: %1, Kanten: %2'), r.namen.length, r.kanten)
    : r.ablehnung;
  pruefeGitter();
  aktualisiereTitel();
  merkeListen();
  if (r.anders) uebungGraphGeaendert();
  zeichneJetzt();
}

/** Merkt die Listen im Browser, kurz nach der letzten Änderung (nicht bei jedem Tastendruck). */
function merkeListen() {
  clearTimeout(Merken);
  Merken = window.setTimeout(merkeJetzt, 300);
}

/** @type {number | undefined} */
let Merken;

function merkeJetzt() {
  try {
    localStorage.setItem(Speicherschluessel, JSON.stringify({
      knoten: Listen.knoten.value, kanten: Listen.kanten.value, lage: Kern.text('gr_lage'),
      gerichtet: Listen.gerichtet.checked, datei: Zustand.dateiname, gespeichert: Listen.gespeichert,
    }));
  } catch (_) {
    // Ohne Speicher des Browsers (etwa privat) geht nur das Merken verloren.
  }
}
// Was noch nicht gemerkt ist, vor dem Verlassen der Seite.
addEventListener('pagehide', () => {
  if (Merken !== undefined && Kern) merkeJetzt();
});

/** Die Listen und die Lage vom letzten Mal, sonst der Anfangsgraph des Fensters. */
function ladeListen() {
  try {
    const s = JSON.parse(localStorage.getItem(Speicherschluessel) ?? 'null');
    if (s && typeof s.knoten === 'string' && typeof s.kanten === 'string') {
      Listen.knoten.value = s.knoten;
      Listen.kanten.value = s.kanten;
      Listen.gerichtet.checked = s.gerichtet === true;
      listenGeaendert();
      if (typeof s.lage === 'string') Kern.ruf('gr_setze_lage', s.lage);
      Zustand.dateiname = typeof s.datei === 'string' ? s.datei : '';
      const g = s.gespeichert;
      Listen.gespeichert = g && typeof g.knoten === 'string' && typeof g.kanten === 'string'
        ? { knoten: g.knoten, kanten: g.kanten, lage: typeof g.lage === 'string' ? g.lage : '', gerichtet: g.gerichtet === true }
        : { knoten: s.knoten, kanten: s.kanten, lage: Kern.text('gr_lageblock'), gerichtet: Listen.gerichtet.checked };
      return;
    }
  } catch (_) {
    // Ein kaputter Eintrag gilt als keiner.
  }
  Listen.knoten.value = Anfang.knoten;
  Listen.kanten.value = Anfang.kanten;
  Listen.gerichtet.checked = false;
  listenGeaendert();
  Listen.gespeichert = { knoten: Anfang.knoten, kanten: Anfang.kanten, lage: '', gerichtet: false };
}

/** Listen, Richtung oder Lage weichen vom Gespeicherten ab: auch verschobene Knoten sind eine
 * Änderung. */
function geaendert() {
  return Listen.knoten.value !== Listen.gespeichert.knoten || Listen.kanten.value !== Listen.gespeichert.kanten ||
    Listen.gerichtet.checked !== Listen.gespeichert.gerichtet || Kern.text('gr_lageblock') !== Listen.gespeichert.lage;
}

/** Der Schalter "gerichtet", aus dem Kästchen oder dem Menü: ein Schritt im Rückgängig, wie im
 * Fenster. @param {boolean} gerichtet */
function schalteGerichtet(gerichtet) {
  bearbeite(() => {
    Listen.gerichtet.checked = gerichtet;
    listenGeaendert();
  });
}

function aktualisiereTitel() {
  const datei = Zustand.dateiname || qsTranslate('TForm1', 'Unbenannt');
  document.title = arg(qsTranslate('TForm1', '%1[*] – Graphen'), datei).replace('[*]', geaendert() ? '*' : '');
}

/** Start und Ziel wie TKnotenwahl: eine Wahl bleibt, solange ihr Platz dasselbe Zeichen trägt.
 * @param {string[]} namen */
function setzeKnotenwahl(namen) {
  const bleibt = (/** @type {HTMLSelectElement} */ f) => {
    const p = Number(f.value);
    return p >= 1 && p <= namen.length && namen[p - 1] === Knotenwahl.namen[p - 1] ? p : 0;
  };
  const start = bleibt(Knotenwahl.start);
  const ziel = bleibt(Knotenwahl.ziel);
  const fuelle = (/** @type {HTMLSelectElement} */ f, /** @type {string} */ ohne, /** @type {number} */ wahl) => {
    f.textContent = '';
    f.append(new Option(ohne, '0'));
    namen.forEach((n, i) => f.append(new Option(n, String(i + 1))));
    f.value = String(wahl);
  };
  fuelle(Knotenwahl.start, qsTranslate('TKnotenwahl', 'erster Knoten'), start);
  fuelle(Knotenwahl.ziel, qsTranslate('TKnotenwahl', 'keiner'), ziel);
  Knotenwahl.namen = namen;
}

/** Die Hinweise zur Eingabe unter dem Bild. @param {string[]} hinweise */
function zeigeHinweise(hinweise) {
  const l = /** @type {HTMLElement} */ (document.getElementById('LB_Hinweise'));
  const alt = [...l.children].map((x) => x.textContent).join('\n');
  l.textContent = '';
  for (const h of hinweise) {
    const li = document.createElement('li');
    li.textContent = h;
    l.append(li);
  }
  l.hidden = hinweise.length === 0;
  // Neue Hinweise einmal ansagen.
  const neu = hinweise.filter((h) => !alt.split('\n').includes(h));
  if (neu.length > 0) sage(neu.join(' '));
}

/** Die Meldung eines Befehls, als Text über dem Bild (markierbar, wird vorgelesen). @param {string} text */
function zeigeMeldung(text) {
  const m = /** @type {HTMLElement} */ (document.getElementById('meldung'));
  m.classList.remove('fehler', 'leer');
  // Vorgelesen wird die gesprochene Fassung über die Ansage (ein Weg als Knotenfolge).
  m.removeAttribute('role');
  m.setAttribute('aria-live', 'off');
  /** @type {HTMLElement} */ (document.getElementById('meldungstext')).textContent = text;
  /** @type {HTMLElement} */ (document.getElementById('meldungshinweis')).textContent = '';
}

/** Ein Fehler, wie die Fehlermeldung des Fensters: Text und darunter die Erläuterung.
 * @param {string} text @param {string} [hinweis] */
function zeigeFehler(text, hinweis = '') {
  const m = /** @type {HTMLElement} */ (document.getElementById('meldung'));
  m.classList.remove('leer');
  m.classList.add('fehler');
  m.setAttribute('role', 'alert');
  m.setAttribute('aria-live', 'assertive');
  /** @type {HTMLElement} */ (document.getElementById('meldungstext')).textContent = text;
  /** @type {HTMLElement} */ (document.getElementById('meldungshinweis')).textContent = hinweis;
}

function schliesseMeldung() {
  const m = /** @type {HTMLElement} */ (document.getElementById('meldung'));
  m.classList.remove('fehler');
  m.classList.add('leer');
  m.setAttribute('role', 'status');
  /** @type {HTMLElement} */ (document.getElementById('meldungstext')).textContent = '';
  /** @type {HTMLElement} */ (document.getElementById('meldungshinweis')).textContent = '';
}

// --- Das Gitter ----------------------------------------------------------------------------

/** Vor der ersten Matrix zehn mal zehn leere Zellen, wie im Fenster; danach so groß wie ihr
 * Graph. Die Zelle mit dem Cursor (Zeile, Spalte ab 1) nennt die Tabelle als aktive Zelle: Tab
 * führt in die Tabelle, die Pfeile von Zelle zu Zelle, nie auf die Köpfe. */
const Gitter = { n: 10, zeile: 1, spalte: 1 };

function gittertabelle() {
  return /** @type {HTMLTableElement} */ (document.getElementById('SG_Matrix'));
}

/** Baut die Tabelle mit n Zeilen und Spalten unter ihren Köpfen neu. @param {number} n */
/** Das Gitter für n Knoten; Köpfe (th) nur, wenn eine Matrix ihre Namen hineinschreibt: leere
 * Köpfe sagen einem Bildschirmleser nichts. @param {number} n @param {boolean} mitKoepfen */
function baueGitter(n = 10, mitKoepfen = false) {
  const t = gittertabelle();
  t.setAttribute('role', 'grid');
  t.setAttribute('aria-readonly', 'true');
  t.setAttribute('aria-label', qsTranslate('TForm1', 'Adjazenzmatrix'));
  t.textContent = '';
  Gitter.n = n;
  for (let j = 0; j <= n; j++) {
    const tr = t.insertRow();
    for (let i = 0; i <= n; i++) {
      const kopf = i === 0 || j === 0;
      const c = document.createElement(kopf && i !== j && mitKoepfen ? 'th' : 'td');
      if (kopf) c.className = 'kopf';
      // Die Ecke ist weder Kopf noch Zelle.
      if (i === 0 && j === 0) c.setAttribute('role', 'none');
      if (c.tagName === 'TH') c.setAttribute('scope', i === 0 ? 'row' : 'col');
      if (i > 0 && j > 0) {
        c.id = `SG_Zelle_${j}_${i}`;
        c.setAttribute('aria-label', qsTranslate('Gitter', 'leer'));
      }
      tr.append(c);
    }
  }
  setzeZelle(Gitter.zeile, Gitter.spalte);
}

/** Setzt den Cursor, innerhalb der Tabelle. @param {number} zeile @param {number} spalte */
function setzeZelle(zeile, spalte) {
  const t = gittertabelle();
  t.querySelector('td.aktiv')?.classList.remove('aktiv');
  Gitter.zeile = Math.min(Math.max(1, zeile), Gitter.n);
  Gitter.spalte = Math.min(Math.max(1, spalte), Gitter.n);
  const c = document.getElementById(`SG_Zelle_${Gitter.zeile}_${Gitter.spalte}`);
  if (!c) {
    t.removeAttribute('aria-activedescendant');
    return;
  }
  c.classList.add('aktiv');
  t.setAttribute('aria-activedescendant', c.id);
}

/** Pfeile, Pos1 und Ende wie im Gitter des Fensters. @param {KeyboardEvent} e */
function gittertaste(e) {
  if (e.altKey || e.metaKey) return;
  const strg = e.ctrlKey;
  /** @type {Record<string, [number, number]>} */
  const ziele = {
    ArrowUp: [Gitter.zeile - 1, Gitter.spalte],
    ArrowDown: [Gitter.zeile + 1, Gitter.spalte],
    ArrowLeft: [Gitter.zeile, Gitter.spalte - 1],
    ArrowRight: [Gitter.zeile, Gitter.spalte + 1],
    Home: strg ? [1, 1] : [Gitter.zeile, 1],
    End: strg ? [Gitter.n, Gitter.n] : [Gitter.zeile, Gitter.n],
    PageUp: [1, Gitter.spalte],
    PageDown: [Gitter.n, Gitter.spalte],
  };
  const ziel = ziele[e.key];
  if (!ziel || (strg && e.key.startsWith('Arrow'))) return;
  setzeZelle(ziel[0], ziel[1]);
  e.preventDefault();
}

/** Das Gitter einer Matrix-Analyse. @param {{kopf: string[], zeilen: string[][]}} g @param {string} titel */
function zeigeGitter(g, titel) {
  baueGitter(g.kopf.length, true);
  const t = gittertabelle();
  for (let j = 0; j <= Gitter.n; j++) {
    for (let i = 0; i <= Gitter.n; i++) {
      const c = t.rows[j].cells[i];
      if (i === 0 && j === 0) continue;
      if (i === 0) c.textContent = g.kopf[j - 1] ?? '';
      else if (j === 0) c.textContent = g.kopf[i - 1] ?? '';
      else {
        c.textContent = g.zeilen[j - 1]?.[i - 1] ?? '';
        // Für den Bildschirmleser wie im Fenster: "B–C: 1"; den Strich der Gewichtsmatrix
        // hieße er nur "Strich" oder überginge ihn.
        const eintrag = c.textContent === '\u2013' ? qsTranslate('Gitter', 'keine Kante') : c.textContent;
        c.setAttribute('aria-label', arg(qsTranslate('Vorlesen', '%1–%2: %3'), g.kopf[j - 1], g.kopf[i - 1], eintrag));
      }
    }
  }
  Zustand.gitter = { graph: graphschluessel(), titel };
  pruefeGitter();
}

/** Der Graph der Listen als Vergleichswert: die Datei, die er ergäbe. */
function graphschluessel() {
  if (!Zustand.gueltig) return null;
  return Array.from(Kern.bytes('gr_datei')).join(',');
}

/** Graut das Gitter, sobald die Listen einen anderen Graphen ergeben als den seiner Matrix. */
function pruefeGitter() {
  const t = /** @type {HTMLTableElement} */ (document.getElementById('SG_Matrix'));
  if (Zustand.gitter.graph === null) return;
  const veraltet = graphschluessel() !== Zustand.gitter.graph;
  t.classList.toggle('veraltet', veraltet);
  t.setAttribute('aria-label', veraltet ? arg(qsTranslate('Gitter', '%1, veraltet'), qsTranslate('TForm1', 'Adjazenzmatrix'))
    : qsTranslate('TForm1', 'Adjazenzmatrix'));
  t.title = veraltet ? arg(qsTranslate('TForm1',
    'Diese Matrix gehört zu einem früheren Stand der Listen; „%1“ berechnet sie neu.'), ohneZugriffstaste(Zustand.gitter.titel)) : '';
}

// --- Befehle -------------------------------------------------------------------------------

/** Das Muster aller Analysen: Graph aus den Listen, eine Analyse, das Ergebnis zeigen. Eine
 * langwierige auf einem großen Graphen rechnet erst der Worker vor (rechner.js). @param {any} a */
function fuehreAus(a) {
  const start = Number(Knotenwahl.start.value);
  const ziel = Number(Knotenwahl.ziel.value);
  const vorher = rechneVor(a.schluessel, start, ziel);
  if (!vorher) return zeigeAnalyse(Kern.json('gr_analyse', a.schluessel, start, ziel));
  vorher.then((v) => zeigeAnalyse(v.fertig
    ? Kern.json('gr_analyse', a.schluessel, start, ziel)
    : Kern.json('gr_abgebrochen', a.schluessel, v.schritte)));
}

/** Das Ergebnis eines Befehls in Gitter, Schritten, Bild und Meldung. @param {any} r */
function zeigeAnalyse(r) {
  if (r.fehler) return zeigeFehler(r.fehler, r.hinweis);
  const e = r.ergebnis;
  if (e.gitter) zeigeGitter(e.gitter, r.titel);
  setzeSchritte(e.schritte.map((/** @type {{text: string}} */ s) => s.text), r.gesprochen);
  zeichneJetzt();
  if (r.mitMeldung) zeigeMeldung(e.text);
  else schliesseMeldung();
  // Der Bildschirmleser hört die Meldung als Knotenfolge, danach den gezeigten Schritt.
  if (r.mitMeldung) sage(r.meldungGesprochen);
  if (e.schritte.length > 0) setTimeout(sageSchritt, r.mitMeldung ? 1500 : 0);
}

/** Ersetzt Listen, Richtung und Lage (Öffnen, Beispiel), wie TDokument::Ersetze: ein Schritt des
 * Rückgängig, wenn dabei ungespeicherte Änderungen verworfen werden; sonst beginnt es neu.
 * @param {string[]} knoten @param {string[]} kanten @param {string} lage @param {boolean} gerichtet */
function ersetzeDokument(knoten, kanten, lage, gerichtet) {
  const ungespeichert = geaendert();
  bearbeite(() => {
    Listen.gerichtet.checked = gerichtet;
    ersetzeGanz(Listen.kanten, alsListentext(kanten));
    ersetzeGanz(Listen.knoten, alsListentext(knoten));
    listenGeaendert();
    // Nichts vom vorigen Dokument: die Orte der Datei oder des Beispiels, sonst der Kreis.
    Kern.ruf('gr_setze_lage', lage);
  });
  if (!ungespeichert) leereVerlauf();
  vergissErgebnisse();
  zeichneJetzt();
}

/** Ein neues Dokument: weder die Matrix des vorigen im Gitter noch sein Ergebnis im Bild, auch
 * wenn der Graph derselbe ist (wie im Fenster). */
function vergissErgebnisse() {
  Kern.ruf('gr_vergiss_ergebnis');
  setzeSchritte([]);
  Zustand.gitter = { graph: null, titel: '' };
  const t = gittertabelle();
  t.classList.remove('veraltet');
  t.title = '';
  baueGitter();
}

/** Eine Frage in einem Dialog; erfüllt sich mit dem Wert des gewählten Knopfes ('' bei Escape).
 * @param {string} ueberschrift @param {string} text @param {[string, string][]} knoepfe Wert und
 * Titel @param {string} fokus der Wert des Knopfes, auf dem der Fokus steht @returns {Promise<string>} */
function frage(ueberschrift, text, knoepfe, fokus) {
  const d = /** @type {HTMLDialogElement} */ (document.getElementById('Speicherfrage'));
  const form = /** @type {HTMLFormElement} */ (d.querySelector('form'));
  form.textContent = '';
  const kopf = document.createElement('h2');
  kopf.textContent = ueberschrift;
  const absatz = document.createElement('p');
  absatz.textContent = text;
  form.append(kopf, absatz);
  for (const [wert, titel] of knoepfe) {
    const k = document.createElement('button');
    k.value = wert;
    k.id = 'SF_' + (wert || 'abbrechen');
    k.textContent = titel;
    form.append(k);
  }
  return new Promise((antworte) => {
    d.onclose = () => {
      const antwort = d.returnValue;
      d.returnValue = '';
      antworte(antwort);
    };
    d.showModal();
    /** @type {HTMLElement} */ (d.querySelector('#SF_' + (fokus || 'abbrechen'))).focus();
  });
}

/** Vor allem, was die Listen ersetzt: bei ungespeicherten Änderungen fragen, wie das Fenster.
 * Danach() läuft, wenn ersetzt werden darf. @param {() => void} danach */
function wennErsetzbar(danach) {
  if (!geaendert()) return danach();
  const text = Zustand.dateiname
    ? arg(qsTranslate('Anzeige', 'Die Listen oder die Orte der Knoten haben Änderungen, die noch nicht in »%1« stehen. Ohne Speichern gehen sie verloren.'), Zustand.dateiname)
    : qsTranslate('Anzeige', 'Die Listen oder die Orte der Knoten haben Änderungen, die noch in keiner Datei stehen. Ohne Speichern gehen sie verloren.');
  frage(qsTranslate('Anzeige', 'Änderungen speichern?'), text, [['speichern', qsTranslate('Seite', 'Speichern')],
    ['verwerfen', qsTranslate('Seite', 'Verwerfen')], ['', qsTranslate('Seite', 'Abbrechen')]], 'speichern').then((antwort) => {
    if (antwort === 'verwerfen') danach();
    // Speichern: erst wenn es gelungen ist (ein Download gilt als gelungen), dann ersetzen.
    if (antwort === 'speichern') speichere(false).then((gelungen) => { if (gelungen && !geaendert()) danach(); });
  });
}

/** Ein Beispiel ist ein neues, unbenanntes Dokument: Speichern fragt nach einem Namen. @param {number} i */
function waehleBeispiel(i) {
  wennErsetzbar(() => {
    const b = Kern.json('gr_beispiel', i);
    ersetzeDokument(b.knoten, b.kanten, b.lage, b.gerichtet);
    Zustand.dateiname = '';
    setzeDateigriff(null, null);
    dateiUebernommen();
  });
}

/** Die Menüs: Datei, die Menüs der Tafel, Beispiele, Hilfe. @returns {TMenue[]} */
function menuesDerSeite() {
  const t = Zustand.tafel;
  /** @type {TMenue[]} */
  const menues = [{
    id: 'MI_Datei', titel: qsTranslate('TForm1', '&Datei'), eintraege: [
      { id: 'MI_Oeffnen', titel: qsTranslate('TForm1', '&Öffnen...'), taste: 'Ctrl+O', aktion: oeffneDateiwahl },
      { id: 'MI_Sichern', titel: qsTranslate('TForm1', '&Speichern'), taste: 'Ctrl+S', aktion: () => speichere(false) },
      { id: 'MI_SpeichernUnter', titel: qsTranslate('TForm1', 'Speichern &unter...'), taste: 'Ctrl+Shift+S', aktion: () => speichere(true) },
      { id: 'N0', titel: '', trenner: true },
      { id: 'MI_BildExportieren', titel: qsTranslate('TForm1', 'Bild e&xportieren...'), taste: 'Ctrl+E', aktion: oeffneExport },
      { id: 'MI_Drucken', titel: qsTranslate('TForm1', '&Drucken...'), taste: 'Ctrl+P', aktion: drucke },
      { id: 'MI_Arbeitsblatt', titel: qsTranslate('TForm1', '&Arbeitsblatt erstellen...'), aktion: oeffneArbeitsblattdialog },
    ],
  }];
  menues.push({
    id: 'MI_Bearbeiten', titel: qsTranslate('TForm1', 'Bearbe&iten'), eintraege: [
      { id: 'MI_Rueckgaengig', titel: qsTranslate('TForm1', '&Rückgängig'), taste: 'Ctrl+Z', aktiv: kannRueckgaengig,
        hilfe: qsTranslate('TForm1', 'Nimmt die letzte Änderung zurück: Getipptes, eine Bearbeitung im Bild, ein Verschieben, ein geöffnetes Beispiel.'),
        aktion: rueckgaengig },
      { id: 'MI_Wiederholen', titel: qsTranslate('TForm1', '&Wiederholen'), taste: 'Ctrl+Shift+Z', aktiv: kannWiederholen,
        hilfe: qsTranslate('TForm1', 'Wiederholt, was Rückgängig zurückgenommen hat.'), aktion: wiederholen },
      { id: 'N_Bearbeiten', titel: '', trenner: true },
      { id: 'MI_Gerichtet', titel: qsTranslate('TForm1', '&Gerichteter Graph'), haken: () => Listen.gerichtet.checked,
        hilfe: qsTranslate('TForm1', 'Jede Kante AB ist ein Pfeil von A nach B; AB und BA sind zwei verschiedene Pfeile.'),
        aktion: () => schalteGerichtet(!Listen.gerichtet.checked) },
    ],
  });
  menues.push(ansichtsmenue());
  for (const m of t.menues) {
    menues.push({
      id: m.objektname, titel: m.titel,
      eintraege: m.analysen.map((/** @type {any} */ a) => ({
        id: a.objektname, titel: a.titel, taste: a.taste, hilfe: a.hilfe, aktion: () => fuehreAus(a),
      })),
    });
  }
  menues.push(uebungsmenue());
  menues.push({
    id: 'MI_Beispiele', titel: qsTranslate('TForm1', '&Beispiele'),
    eintraege: t.beispiele.map((/** @type {any} */ b, /** @type {number} */ i) => ({
      id: 'MI_Beispiel_' + b.datei.replace(/\..*$/, '').replace(/-/g, '_'), titel: b.titel, hilfe: b.lehrpunkt,
      aktion: () => waehleBeispiel(i),
    })),
  });
  menues.push({
    id: 'MI_Hilfe', titel: qsTranslate('TForm1', '&Hilfe'), eintraege: [
      { id: 'MI_Kurzanleitung', titel: qsTranslate('TForm1', '&Kurzanleitung'), taste: 'F1', aktion: zeigeKurzanleitung },
      { id: 'MI_Ueber', titel: qsTranslate('TForm1', 'Über &Graphen'), aktion: zeigeUeber },
    ],
  });
  return menues;
}

function beschrifte() {
  document.documentElement.lang = navigatorSprache;
  /** @type {HTMLElement} */ (document.getElementById('Label1')).textContent = qsTranslate('TForm1', 'Liste der Knoten:');
  /** @type {HTMLElement} */ (document.getElementById('Label2')).textContent = qsTranslate('TForm1', 'Liste der Kanten:');
  /** @type {HTMLElement} */ (document.getElementById('LB_Matrix')).textContent = qsTranslate('TForm1', 'Adjazenzmatrix:');
  /** @type {HTMLElement} */ (document.getElementById('LB_Gerichtet')).textContent = qsTranslate('TForm1', 'gerichtet');
  Listen.gerichtet.title = qsTranslate('TForm1', 'Jede Kante AB ist ein Pfeil von A nach B; AB und BA sind zwei verschiedene Pfeile.');
  Listen.knoten.setAttribute('aria-description', qsTranslate('TForm1', 'Ein Knoten je Zeile; es zählt das erste Zeichen.'));
  Listen.kanten.setAttribute('aria-description', qsTranslate('TForm1', 'Eine Kante je Zeile aus den Zeichen ihrer beiden Knoten, etwa AB.'));
  setzeTitel(/** @type {HTMLElement} */ (document.getElementById('LB_Start')), qsTranslate('TKnotenwahl', 'Start&knoten:'));
  setzeTitel(/** @type {HTMLElement} */ (document.getElementById('LB_Ziel')), qsTranslate('TKnotenwahl', 'Zie&lknoten:'));
  Knotenwahl.start.title = qsTranslate('TKnotenwahl',
    'Wo Tiefensuche, Breitensuche, Prim und Dijkstra beginnen; ein Klick auf einen Knoten im Bild wählt ihn.');
  Knotenwahl.ziel.title = qsTranslate('TKnotenwahl',
    'Wohin Dijkstra den kürzesten Weg zeigt; Umschalt+Klick auf einen Knoten im Bild wählt ihn.');
  Bild.flaeche.setAttribute('aria-label', qsTranslate('TZeichenflaeche', 'Bild des Graphen'));
  /** @type {HTMLElement} */ (document.getElementById('LB_Hinweise')).setAttribute('aria-label', qsTranslate('TGraphbild', 'Hinweise zur Eingabe'));
  const zu = /** @type {HTMLButtonElement} */ (document.getElementById('meldung_zu'));
  zu.textContent = '×';
  zu.setAttribute('aria-label', qsTranslate('Seite', 'Meldung schließen'));
  zu.onclick = schliesseMeldung;
}

/** @type {'de' | 'en'} */
let navigatorSprache = 'de';

document.addEventListener('keydown', (e) => {
  if (e.defaultPrevented) return;
  // Steht der Fokus nirgends (nach einem Klick ins Leere), gehören die Schrittasten der Leiste.
  if ((document.activeElement === document.body || document.activeElement === null) && schrittTaste(e)) {
    e.preventDefault();
    return;
  }
  if (e.key === 'Escape') {
    if (Ansicht.praesentation) setzePraesentation(false);
    schliesseMenue(true);
    schliesseKontextmenue();
    // Escape außerhalb von Menüs schließt die Meldung, wie das OK der Meldung im Fenster.
    if (!(document.activeElement instanceof HTMLTextAreaElement)) schliesseMeldung();
  }
  if (zugriffstasteDerLeiste(e) || tasteEinesEintrags(e)) {
    e.preventDefault();
    return;
  }
  // Alt und der unterstrichene Buchstabe springen zu Start und Ziel, wie im Fenster.
  if (e.altKey && !e.ctrlKey && e.key.length === 1) {
    const felder = [
      { titel: qsTranslate('TKnotenwahl', 'Start&knoten:'), feld: Knotenwahl.start },
      { titel: qsTranslate('TKnotenwahl', 'Zie&lknoten:'), feld: Knotenwahl.ziel },
    ];
    const ziel = felder.find((f) => zugriffstaste(f.titel) === e.key.toLowerCase());
    if (ziel) {
      ziel.feld.focus();
      e.preventDefault();
    }
  }
});

/** Bytes aus Base64; eine schlichte Schleife: Uint8Array.from mit Rückruf je Byte kostete auf
 * einem Kern über 100 ms. @param {string} text */
function ausBase64(text) {
  const s = atob(text);
  const b = new Uint8Array(s.length);
  for (let i = 0; i < s.length; i++) b[i] = s.charCodeAt(i);
  return b;
}

function starte() {
  performance.mark('start-anfang');
  const wasm = ausBase64(GraphenKernWasm);
  return GraphenKern({ wasmBinary: wasm }).then((modul) => {
    Kern = new TKern(modul);
    navigatorSprache = waehleSprache();
    Kern.ruf('gr_sprache', navigatorSprache === 'en' ? 1 : 0);
    Zustand.tafel = Kern.json('gr_tafel');
    beschrifte();
    baueUebungsleiste();
    baueMenueleiste(menuesDerSeite());
    baueSchrittleiste();
    baueGitter();
    gittertabelle().addEventListener('keydown', gittertaste);
    ladeAnsicht();
    ladeListen();
    for (const f of [Listen.knoten, Listen.kanten]) {
      f.addEventListener('input', (e) => {
        listenGeaendert();
        // Tippen wächst zu einem Schritt je Zeile; Einfügen, Ausschneiden, Ablegen sind eigene.
        const art = /** @type {InputEvent} */ (e).inputType ?? '';
        const tippen = art === 'insertText' || art.startsWith('deleteContent') || art === 'insertLineBreak';
        const zeilenende = art === 'insertLineBreak' || (/** @type {InputEvent} */ (e).data ?? '').includes('\n');
        merke(tippen ? f.id : '', zeilenende);
      });
      f.addEventListener('paste', fuegeEin);
    }
    Listen.gerichtet.addEventListener('change', () => schalteGerichtet(Listen.gerichtet.checked));
    leereVerlauf();
    aktualisiereTitel();
    zeichneJetzt();
    richteDateienEin();
    richteBlattansichtEin();
    document.body.classList.add('bereit');
    performance.mark('start-ende');
    performance.measure('start', 'start-anfang', 'start-ende');
  });
}

// Was der Browser nicht kann, hat die Startprüfung schon gesagt; dann startet nichts.
if (Startfehler === '') {
  starte().catch((f) => {
    zeigeStartfehler('kern', String(f));
    throw f;
  });
}
