// @ts-check
// Datei → Arbeitsblatt erstellen, wie im Fenster: Aufgaben, Nummer, Gruppen oder der Graph der
// Listen; der Kern schreibt das Blatt mit Lösungen (dasselbe wie das PDF des Fensters) als HTML,
// das die Seite zeigt und der Browser druckt, und als TeX zum Herunterladen.

const Blattwahl = {
  aufgaben: ['eulerkreis', 'adjazenzmatrix', 'tiefensuche'],
  nummer: 1000 + Math.floor(Math.random() * 9000),
  gruppen: 1,
  mitListen: false,
  /** Das Zeichen des Startknotens; leer: der erste Knoten. */
  start: '',
  /** Das gezeigte Blatt: Nummer und TeX zum Herunterladen. */
  tex: '',
  gezeigt: 0,
};

function oeffneArbeitsblattdialog() {
  const d = /** @type {HTMLDialogElement} */ (document.getElementById('F_Arbeitsblatt'));
  const form = /** @type {HTMLFormElement} */ (d.querySelector('form'));
  form.textContent = '';
  const kopf = document.createElement('h2');
  kopf.id = 'AB_Titel';
  kopf.textContent = qsTranslate('TArbeitsblattdialog', 'Arbeitsblatt erstellen');
  d.setAttribute('aria-labelledby', kopf.id);
  const gruppe = document.createElement('fieldset');
  const legende = document.createElement('legend');
  legende.textContent = qsTranslate('TArbeitsblattdialog', 'Aufgaben');
  gruppe.append(legende);
  /** @type {HTMLInputElement[]} */
  const kaestchen = [];
  for (const a of Kern.json('gr_blattaufgaben')) {
    const k = kastenMit(gruppe, 'AB_' + a.schluessel, ohneZugriffstaste(a.titel));
    k.value = a.schluessel;
    k.checked = Blattwahl.aufgaben.includes(a.schluessel);
    kaestchen.push(k);
  }
  const zeile = document.createElement('div');
  zeile.className = 'dialogzeile';
  const nummer = document.createElement('input');
  nummer.type = 'number';
  nummer.id = 'AB_Nummer';
  nummer.min = '1';
  nummer.value = String(Blattwahl.nummer);
  nummer.title = qsTranslate('TArbeitsblattdialog', 'Dieselbe Nummer gibt dasselbe Blatt; Aufgabe i hat den Graphen der Übung mit der Nummer plus i − 1.');
  const etikett = document.createElement('label');
  etikett.htmlFor = nummer.id;
  etikett.textContent = ohneZugriffstaste(qsTranslate('TArbeitsblattdialog', '&Nummer:'));
  zeile.append(etikett, nummer);
  // Der Startknoten für Dijkstra, die Suchen und Prim, wie im Fenster ein Zeichen.
  const startzeile = document.createElement('div');
  startzeile.className = 'dialogzeile';
  const start = document.createElement('input');
  start.id = 'AB_Start';
  start.maxLength = 1;
  start.value = Blattwahl.start;
  start.placeholder = qsTranslate('TArbeitsblattdialog', 'erster Knoten');
  start.setAttribute('autocomplete', 'off');
  const startetikett = document.createElement('label');
  startetikett.htmlFor = start.id;
  startetikett.textContent = ohneZugriffstaste(qsTranslate('TArbeitsblattdialog', 'Start&knoten:'));
  startzeile.append(startetikett, start);
  const weiter = document.createElement('div');
  const gruppen = kastenMit(weiter, 'AB_Gruppen', ohneZugriffstaste(qsTranslate('TArbeitsblattdialog', 'Zwei &Gruppen, A und B')));
  gruppen.checked = Blattwahl.gruppen === 2;
  const listen = kastenMit(weiter, 'AB_Listen', ohneZugriffstaste(qsTranslate('TArbeitsblattdialog', 'Jede Aufgabe mit dem Graphen der &Listen')));
  listen.checked = Blattwahl.mitListen;
  const zeigen = document.createElement('button');
  zeigen.id = 'AB_Zeigen';
  zeigen.value = 'zeigen';
  zeigen.textContent = qsTranslate('Seite', 'Blatt zeigen');
  const ab = document.createElement('button');
  ab.value = '';
  ab.textContent = qsTranslate('Seite', 'Abbrechen');
  form.append(kopf, gruppe, zeile, startzeile, weiter, zeigen, ab);
  // Wie im Fenster: der Graph der Listen ist für beide Gruppen derselbe; ohne Aufgabe kein Blatt.
  const abgleichen = () => {
    gruppen.disabled = listen.checked;
    nummer.disabled = listen.checked;
    zeigen.disabled = !kaestchen.some((k) => k.checked);
  };
  form.onchange = abgleichen;
  abgleichen();
  d.onclose = () => {
    if (d.returnValue !== 'zeigen') return;
    d.returnValue = '';
    Blattwahl.aufgaben = kaestchen.filter((k) => k.checked).map((k) => k.value);
    Blattwahl.nummer = Math.max(1, Math.floor(Number(nummer.value)) || 1);
    Blattwahl.mitListen = listen.checked;
    Blattwahl.gruppen = gruppen.checked && !listen.checked ? 2 : 1;
    Blattwahl.start = start.value.trim();
    zeigeArbeitsblatt();
  };
  d.showModal();
}

/** Ein Kästchen mit Beschriftung in einem Element. @param {HTMLElement} ort @param {string} id @param {string} text */
function kastenMit(ort, id, text) {
  const l = document.createElement('label');
  const k = document.createElement('input');
  k.type = 'checkbox';
  k.id = id;
  l.append(k, ' ' + text);
  ort.append(l);
  return k;
}

/** Die Lösungen langwieriger Aufgaben auf dem Graphen der Listen rechnet erst der Worker vor
 * (rechner.js), eine nach der anderen; ein Abbruch sagt, dass es kein Blatt gibt.
 * @param {number} [ab] die erste Aufgabe, die noch nicht vorgerechnet ist */
function zeigeArbeitsblatt(ab = 0) {
  const w = Blattwahl;
  for (let i = ab; w.mitListen && i < w.aufgaben.length; i++) {
    const vorher = rechneVor(w.aufgaben[i], 0, 0);
    if (!vorher) continue;
    vorher.then((v) => (v.fertig ? zeigeArbeitsblatt(i + 1) : zeigeFehler(Kern.text('gr_abbruchtext', v.schritte))));
    return;
  }
  const r = Kern.json('gr_arbeitsblatt', w.aufgaben.join(','), w.nummer, w.gruppen, w.mitListen ? 1 : 0,
    w.start ? zeichencode(w.start) : 0);
  if (r.fehler) return zeigeFehler(r.fehler, r.hinweis);
  Blattwahl.tex = r.tex;
  Blattwahl.gezeigt = w.nummer;
  const ansicht = /** @type {HTMLElement} */ (document.getElementById('blattansicht'));
  /** @type {HTMLElement} */ (document.getElementById('blattinhalt')).innerHTML = r.html;
  ansicht.setAttribute('aria-label', ohneZugriffstaste(qsTranslate('TForm1', '&Arbeitsblatt erstellen...')).replace(/\.+$/, ''));
  ansicht.hidden = false;
  document.body.classList.add('blatt');
  /** @type {HTMLElement} */ (document.getElementById('BL_Drucken')).focus();
}

function schliesseArbeitsblatt() {
  /** @type {HTMLElement} */ (document.getElementById('blattansicht')).hidden = true;
  document.body.classList.remove('blatt');
  /** @type {HTMLElement} */ (document.getElementById('blattinhalt')).textContent = '';
  Bild.flaeche.focus();
}

function richteBlattansichtEin() {
  const knopf = (/** @type {string} */ id, /** @type {string} */ titel, /** @type {() => void} */ aktion) => {
    const k = /** @type {HTMLButtonElement} */ (document.getElementById(id));
    k.textContent = titel;
    k.onclick = aktion;
  };
  knopf('BL_Drucken', ohneZugriffstaste(qsTranslate('TForm1', '&Drucken...')), () => window.print());
  knopf('BL_Tex', qsTranslate('Seite', 'TeX herunterladen'), () =>
    lade(Blattwahl.tex, `${qsTranslate('Arbeitsblatt', 'Arbeitsblatt')}-${Blattwahl.gezeigt}.tex`, 'application/x-tex'));
  knopf('BL_Schliessen', qsTranslate('Seite', 'Schließen'), schliesseArbeitsblatt);
  /** @type {HTMLElement} */ (document.getElementById('blattansicht')).addEventListener('keydown', (e) => {
    if (e.key !== 'Escape') return;
    e.preventDefault();
    e.stopPropagation();
    schliesseArbeitsblatt();
  });
}
