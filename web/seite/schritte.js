// @ts-check
// Die Schrittleiste unter dem Bild, wie im Fenster: zum Anfang, zurück, Abspielen mit Tempo,
// vor, zum Ende, ein Regler über alle Schritte und der Text des Schritts. Jeder gezeigte
// Schritt wird einem Vorleser angesagt ("Schritt 3 von 14: …"), beim Abspielen nur der letzte.

const Intervalle = [2000, 1000, 500, 250, 100];

const Leiste = {
  texte: /** @type {string[]} */ ([]),
  /** Dieselben Texte, wie ein Bildschirmleser sie hört (ein Weg als Folge seiner Knoten). */
  gesprochen: /** @type {string[]} */ ([]),
  index: -1,
  /** @type {number | undefined} */
  uhr: undefined,
  /** Die Breite des Texts, als haltePlatz maß; eine andere braucht neu gemessene Zeilen. */
  breite: 0,
  anfang: /** @type {HTMLButtonElement} */ (document.getElementById('SB_Anfang')),
  zurueck: /** @type {HTMLButtonElement} */ (document.getElementById('SB_Zurueck')),
  abspielen: /** @type {HTMLButtonElement} */ (document.getElementById('SB_Abspielen')),
  vor: /** @type {HTMLButtonElement} */ (document.getElementById('SB_Vor')),
  ende: /** @type {HTMLButtonElement} */ (document.getElementById('SB_Ende')),
  regler: /** @type {HTMLInputElement} */ (document.getElementById('SL_Schritt')),
  nummer: /** @type {HTMLElement} */ (document.getElementById('LB_Nummer')),
  tempotext: /** @type {HTMLElement} */ (document.getElementById('LB_Tempo')),
  tempo: /** @type {HTMLInputElement} */ (document.getElementById('SL_Tempo')),
  text: /** @type {HTMLElement} */ (document.getElementById('LB_Schritttext')),
  alle: /** @type {HTMLDetailsElement} */ (document.getElementById('alle_schritte')),
  liste: /** @type {HTMLOListElement} */ (document.getElementById('schrittliste')),
};

const Sinnbilder = {
  anfang: 'M6 5h2v14H6zM20 5v14L9 12z',
  zurueck: 'M18 5v14L7 12z',
  abspielen: 'M7 5v14l12-7z',
  anhalten: 'M7 5h4v14H7zM13 5h4v14h-4z',
  vor: 'M6 5v14l11-7z',
  ende: 'M16 5h2v14h-2zM4 5v14l11-7z',
};

/** @param {HTMLButtonElement} k @param {string} pfad @param {string} titel @param {string} taste */
function setzeKnopf(k, pfad, titel, taste) {
  k.innerHTML = `<svg viewBox="0 0 24 24" width="24" height="24" aria-hidden="true"><path d="${pfad}"/></svg>`;
  k.setAttribute('aria-label', titel);
  k.title = arg(qsTranslate('TSchrittleiste', '%1 (%2)'), titel, taste);
}

function baueSchrittleiste() {
  document.getElementById('schrittleiste')?.setAttribute('aria-label', qsTranslate('TSchrittleiste', 'Schritte der Analyse'));
  setzeKnopf(Leiste.anfang, Sinnbilder.anfang, qsTranslate('TSchrittleiste', 'Zum ersten Schritt'), qsTranslate('TSchrittleiste', 'Pos1'));
  setzeKnopf(Leiste.zurueck, Sinnbilder.zurueck, qsTranslate('TSchrittleiste', 'Einen Schritt zurück'), qsTranslate('TSchrittleiste', 'Pfeil links'));
  setzeKnopf(Leiste.vor, Sinnbilder.vor, qsTranslate('TSchrittleiste', 'Einen Schritt vor'), qsTranslate('TSchrittleiste', 'Pfeil rechts'));
  setzeKnopf(Leiste.ende, Sinnbilder.ende, qsTranslate('TSchrittleiste', 'Zum letzten Schritt'), qsTranslate('TSchrittleiste', 'Ende'));
  Leiste.regler.setAttribute('aria-label', qsTranslate('TSchrittleiste', 'Schritt wählen'));
  Leiste.tempo.setAttribute('aria-label', qsTranslate('TSchrittleiste', 'Tempo beim Abspielen'));
  Leiste.tempo.max = String(Intervalle.length - 1);
  /** @type {HTMLElement} */ (Leiste.alle.querySelector('summary')).textContent = qsTranslate('Seite', 'Alle Schritte');
  Leiste.anfang.onclick = () => waehleSchritt(0);
  Leiste.zurueck.onclick = () => waehleSchritt(Leiste.index - 1);
  Leiste.vor.onclick = () => waehleSchritt(Leiste.index + 1);
  Leiste.ende.onclick = () => waehleSchritt(Leiste.texte.length - 1);
  Leiste.abspielen.onclick = umschaltenAbspielen;
  Leiste.regler.oninput = () => waehleSchritt(Number(Leiste.regler.value) - 1);
  Leiste.tempo.oninput = () => setzeTempo(Number(Leiste.tempo.value));
  Leiste.alle.ontoggle = fuelleSchrittliste;
  for (const k of [Leiste.anfang, Leiste.zurueck, Leiste.abspielen, Leiste.vor, Leiste.ende]) {
    // Die Knöpfe nehmen keinen Fokus: so heißt die Leertaste im Bild immer Abspielen.
    k.addEventListener('mousedown', (e) => e.preventDefault());
  }
  setzeTempo(1);
  setzeSchritte([]);
  new ResizeObserver(() => {
    if (Leiste.text.clientWidth !== Leiste.breite) haltePlatz();
  }).observe(Leiste.text);
}

/** @param {number} stufe */
function setzeTempo(stufe) {
  stufe = Math.max(0, Math.min(Intervalle.length - 1, stufe));
  Leiste.tempo.value = String(stufe);
  const proSekunde = 1000 / Intervalle[stufe];
  const zahl = proSekunde < 1 ? '½' : String(proSekunde);
  Leiste.tempotext.textContent = proSekunde === 1 ? qsTranslate('TSchrittleiste', 'Tempo: 1 Schritt/s')
    : arg(qsTranslate('TSchrittleiste', 'Tempo: %1 Schritte/s'), zahl);
  Leiste.tempo.setAttribute('aria-valuetext', Leiste.tempotext.textContent);
  if (Leiste.uhr !== undefined) {
    clearInterval(Leiste.uhr);
    Leiste.uhr = window.setInterval(weiter, Intervalle[stufe]);
  }
}

/** Neue Schritte; gewählt ist der letzte, das Bild zeigt zuerst das Ergebnis.
 * @param {string[]} texte @param {string[]} [gesprochen] */
function setzeSchritte(texte, gesprochen = texte) {
  anhalten();
  Leiste.texte = texte;
  Leiste.gesprochen = gesprochen.length === texte.length ? gesprochen : texte;
  Leiste.index = texte.length - 1;
  Leiste.liste.textContent = '';
  if (Leiste.alle.open) fuelleSchrittliste();
  auffrischen();
  haltePlatz();
}

/** Der Text hält den Platz seines längsten Schritts frei (höchstens so viel, wie die Seite ihm
 * gibt): so wächst er, wo ein Grund lang ist, und das Bild rückt beim Blättern nicht. */
function haltePlatz() {
  const t = Leiste.text;
  const jetzt = t.textContent;
  Leiste.breite = t.clientWidth;
  t.style.minHeight = '';
  let hoehe = 0;
  for (const s of new Set(Leiste.texte)) {
    t.textContent = s;
    hoehe = Math.max(hoehe, t.scrollHeight);
  }
  t.textContent = jetzt;
  if (hoehe > 0) t.style.minHeight = `${hoehe}px`;
}

function fuelleSchrittliste() {
  if (!Leiste.alle.open || Leiste.liste.childElementCount === Leiste.texte.length) return;
  Leiste.liste.textContent = '';
  for (const t of Leiste.texte) {
    const li = document.createElement('li');
    li.textContent = t;
    Leiste.liste.append(li);
  }
}

/** @param {number} i */
function waehleSchritt(i) {
  if (Leiste.texte.length === 0) return;
  i = Math.max(0, Math.min(Leiste.texte.length - 1, i));
  if (i === Leiste.index) return;
  Leiste.index = i;
  auffrischen();
  // Der letzte Schritt ist das Ergebnis selbst.
  Kern.ruf('gr_schritt', i + 1 === Leiste.texte.length ? -1 : i);
  zeichneBald();
  sageSchritt();
}

/** "Schritt 3 von 14: …", wie die Schrittleiste des Fensters es ansagt. */
function sageSchritt() {
  const i = Leiste.index;
  if (i < 0 || i >= Leiste.texte.length) return;
  sage(arg(qsTranslate('TSchrittleiste', 'Schritt %1 von %2: %3'), i + 1, Leiste.texte.length, Leiste.gesprochen[i]));
}

function spielt() {
  return Leiste.uhr !== undefined;
}

function abspielen() {
  if (Leiste.texte.length === 0) return;
  if (Leiste.index >= Leiste.texte.length - 1) waehleSchritt(0);
  clearInterval(Leiste.uhr);
  Leiste.uhr = window.setInterval(weiter, Intervalle[Number(Leiste.tempo.value)]);
  spielknopf();
}

function anhalten() {
  clearInterval(Leiste.uhr);
  Leiste.uhr = undefined;
  spielknopf();
}

function umschaltenAbspielen() {
  if (spielt()) anhalten();
  else abspielen();
}

function weiter() {
  if (Leiste.index < Leiste.texte.length - 1) waehleSchritt(Leiste.index + 1);
  if (Leiste.index >= Leiste.texte.length - 1) anhalten();
}

function spielknopf() {
  const titel = spielt() ? qsTranslate('TSchrittleiste', 'Anhalten') : qsTranslate('TSchrittleiste', 'Abspielen');
  setzeKnopf(Leiste.abspielen, spielt() ? Sinnbilder.anhalten : Sinnbilder.abspielen, titel, qsTranslate('TSchrittleiste', 'Leertaste'));
  Leiste.abspielen.setAttribute('aria-pressed', String(spielt()));
}

function auffrischen() {
  const da = Leiste.texte.length > 0;
  const i = Leiste.index;
  Leiste.anfang.disabled = !da || i <= 0;
  Leiste.zurueck.disabled = !da || i <= 0;
  Leiste.vor.disabled = !da || i >= Leiste.texte.length - 1;
  Leiste.ende.disabled = !da || i >= Leiste.texte.length - 1;
  Leiste.abspielen.disabled = !da;
  Leiste.regler.disabled = !da;
  // Unsichtbar, aber mit seinem Platz: so rückt das Bild nicht, wenn Schritte kommen.
  Leiste.alle.style.visibility = da ? '' : 'hidden';
  Leiste.regler.max = String(Math.max(1, Leiste.texte.length));
  Leiste.regler.value = String(Math.max(1, i + 1));
  if (!da) {
    Leiste.nummer.textContent = '';
    Leiste.text.textContent = qsTranslate('TSchrittleiste',
      'Keine Schritte. Nach einem Befehl aus den Menüs lassen sich seine Schritte hier einzeln durchgehen.');
    Leiste.text.classList.add('gesperrt');
    return;
  }
  Leiste.text.classList.remove('gesperrt');
  Leiste.nummer.textContent = arg(qsTranslate('TSchrittleiste', 'Schritt %1 von %2'), i + 1, Leiste.texte.length);
  Leiste.regler.setAttribute('aria-valuetext', Leiste.nummer.textContent);
  Leiste.text.textContent = Leiste.texte[i];
}

/** Pfeile, Pos1, Ende und Leertaste, wie im Bild des Fensters. @param {KeyboardEvent} e */
function schrittTaste(e) {
  if (Leiste.texte.length === 0 || e.ctrlKey || e.altKey || e.metaKey) return false;
  switch (e.key) {
    case 'ArrowLeft': waehleSchritt(Leiste.index - 1); return true;
    case 'ArrowRight': waehleSchritt(Leiste.index + 1); return true;
    case 'Home': waehleSchritt(0); return true;
    case 'End': waehleSchritt(Leiste.texte.length - 1); return true;
    case ' ': umschaltenAbspielen(); return true;
    default: return false;
  }
}

/** Sagt einem Vorleser etwas an; das Neueste ersetzt, was noch nicht gesagt ist. @param {string} text */
function sage(text) {
  const a = /** @type {HTMLElement} */ (document.getElementById('ansage'));
  a.textContent = text;
}
