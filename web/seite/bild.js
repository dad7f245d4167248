// @ts-check
// Das Bild: der Kern zeichnet es als SVG in der Größe der Fläche, die Seite setzt es nur ein.
// Maus, Finger und Tastatur bearbeiten den Graphen wie im Fenster, immer über die Listen.

/** @typedef {{art: string, platz?: number, kante?: number, ende?: number, name?: string,
 *   zeile?: number, grad?: number, x?: number, y?: number, kx: number, ky: number}} TTreffer */

const Bild = {
  flaeche: /** @type {HTMLElement} */ (document.getElementById('PB_Graph')),
  inhalt: /** @type {HTMLElement} */ (document.getElementById('bild')),
  ueberlage: /** @type {SVGSVGElement} */ (/** @type {unknown} */ (document.getElementById('ueberlage'))),
  breite: 0,
  hoehe: 0,
  geplant: false,
  /** Der Knoten, von dem eine Kante ausgeht (Kontextmenü "Kante von … ziehen"), 0: keiner. */
  kanteVon: 0,
  /** @type {{art: 'nichts'|'knoten'|'kante', x: number, y: number, taste: number, bewegt: boolean,
   *   von?: {platz: number, ende: number}, zeiger: number, touch: boolean, umschalt: boolean}} */
  zug: { art: 'nichts', x: 0, y: 0, taste: 0, bewegt: false, zeiger: -1, touch: false, umschalt: false },
  /** @type {number | undefined} */
  langDruck: undefined,
  letztesTippen: { zeit: 0, x: 0, y: 0 },
  /** Womit zuletzt gedrückt wurde ('mouse', 'touch', 'pen'): ein dblclick nach einem Finger ist
   * schon als Doppeltippen verarbeitet. */
  letzterZeiger: '',
  /** Wann langes Drücken das Kontextmenü geöffnet hat; 0: nicht so. */
  fingerMenue: 0,
  /** @type {number | undefined} */
  beschreibung: undefined,
};

/** Zeichnet beim nächsten Bild des Browsers neu (höchstens einmal je Bild). */
function zeichneBald() {
  if (Bild.geplant) return;
  Bild.geplant = true;
  requestAnimationFrame(() => {
    Bild.geplant = false;
    zeichneJetzt();
  });
}

/** Zeichnet sofort: das Bild des Kerns in der Größe der Fläche. */
function zeichneJetzt() {
  // Die Größe der Fläche kann sich schon melden, bevor der Kern geladen ist.
  if (!Kern) return;
  const r = Bild.inhalt.getBoundingClientRect();
  // Vergrößert (Ansicht) zeichnet der Kern kleiner, und das SVG wird als Vektoren gestreckt.
  const f = ansichtsfaktor();
  Bild.breite = Math.max(100, Math.round(r.width / f));
  Bild.hoehe = Math.max(100, Math.round(r.height / f));
  performance.mark('zeichnen-anfang');
  const imBild = tafelImBild(Bild.breite);
  Kern.ruf('gr_tafel_im_bild', imBild ? 1 : 0);
  const svg = Kern.text('gr_bild', Bild.breite, Bild.hoehe, f);
  // Ohne die XML-Zeile: im HTML steht das SVG mitten im Dokument.
  Bild.inhalt.innerHTML = svg.slice(svg.indexOf('<svg'));
  const bild = Bild.inhalt.querySelector('svg');
  if (bild && f !== 1) {
    bild.setAttribute('width', String(Bild.breite * f));
    bild.setAttribute('height', String(Bild.hoehe * f));
  }
  zeigeTafel(!imBild);
  performance.mark('zeichnen-ende');
  performance.measure('zeichnen', 'zeichnen-anfang', 'zeichnen-ende');
  // Die Namen für den Bildschirmleser nach dem Bild, nicht vor ihm: das Tippen bleibt flüssig.
  clearTimeout(Bild.beschreibung);
  Bild.beschreibung = window.setTimeout(beschreibeBild, 0);
  zeichneUeberlage();
}

/** Beschreibt das Bild für Vorleser: der Satz des Fensters, dazu jeder Knoten und jede Kante
 * als eigener Teil mit dem Text, den der Kern dem Bildschirmleser gibt (wie im Fenster). */
function beschreibeBild() {
  const svg = Bild.inhalt.querySelector('svg');
  if (!svg) return;
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', Zustand.bildbeschreibung);
  const gesehen = new Set();
  for (const [auswahl, art, klasse, nummer] of /** @type {[string, number, RegExp, string][]} */ ([
    ['circle[data-platz]', 1, /^knoten/, 'data-platz'], ['path[data-kante]', 2, /^kante/, 'data-kante']])) {
    for (const form of svg.querySelectorAll(auswahl)) {
      const n = Number(form.getAttribute(nummer));
      if (!klasse.test(form.getAttribute('class') ?? '') || gesehen.has(art * 1000 + n)) continue;
      gesehen.add(art * 1000 + n);
      form.setAttribute('role', 'img');
      form.setAttribute('aria-label', Kern.text('gr_teiltext', art, n));
    }
  }
}

/** Ring um den gewählten Knoten und das Gummiband einer neuen Kante, über dem Bild. */
function zeichneUeberlage(ziel = /** @type {{x: number, y: number} | null} */ (null)) {
  const u = Bild.ueberlage;
  const f = ansichtsfaktor();
  u.setAttribute('width', String(Bild.breite * f));
  u.setAttribute('height', String(Bild.hoehe * f));
  u.setAttribute('viewBox', `0 0 ${Bild.breite} ${Bild.hoehe}`);
  u.textContent = '';
  if (!Zustand.gueltig) return;
  const orte = Kern.json('gr_orte');
  const ring = (/** @type {number} */ x, /** @type {number} */ y, /** @type {number} */ r, /** @type {string} */ klasse) => {
    const c = document.createElementNS('http://www.w3.org/2000/svg', 'circle');
    c.setAttribute('cx', String(x));
    c.setAttribute('cy', String(y));
    c.setAttribute('r', String(r));
    c.setAttribute('class', klasse);
    u.append(c);
  };
  const von = Bild.zug.art === 'kante' && Bild.zug.von ? Bild.zug.von : Bild.kanteVon > 0 ? { platz: Bild.kanteVon, ende: 0 } : null;
  if (von && ziel) {
    const o = von.platz > 0 ? orte.knoten[von.platz - 1] : orte.enden[von.ende - 1];
    if (o) {
      const l = document.createElementNS('http://www.w3.org/2000/svg', 'line');
      l.setAttribute('x1', String(o.x));
      l.setAttribute('y1', String(o.y));
      l.setAttribute('x2', String(ziel.x));
      l.setAttribute('y2', String(ziel.y));
      l.setAttribute('class', 'gummiband');
      l.setAttribute('stroke-width', String(Math.max(2, 0.1 * orte.radius)));
      u.append(l);
      const t = treffer(ziel.x, ziel.y);
      const e = t.art === 'knoten' ? orte.knoten[(t.platz ?? 1) - 1] : t.art === 'ende' ? orte.enden[(t.ende ?? 1) - 1] : null;
      if (e) ring(e.x, e.y, 1.2 * (t.art === 'knoten' ? orte.radius : orte.enderadius), 'zielring');
    }
  }
}

/** @param {number} x @param {number} y @returns {TTreffer} */
function treffer(x, y) {
  return Kern.json('gr_treffer', x, y);
}

/** Ort eines Ereignisses in Bildpunkten der Fläche. @param {{clientX: number, clientY: number}} e */
function ortIm(e) {
  const r = Bild.inhalt.getBoundingClientRect();
  const f = ansichtsfaktor();
  return { x: (e.clientX - r.left) / f, y: (e.clientY - r.top) / f };
}

/** Der Text des Tooltips, wie im Fenster. @param {TTreffer} t */
function kurzinfo(t) {
  switch (t.art) {
    case 'knoten':
      return arg(qsTranslate('TZeichenflaeche', 'Knoten %1 aus Zeile %2 der Liste der Knoten, Grad %3'),
        t.name ?? '', t.zeile ?? 0, t.grad ?? 0);
    case 'kante':
      return arg(qsTranslate('TZeichenflaeche', 'Kante %1 aus Zeile %2 der Liste der Kanten'), t.name ?? '', t.zeile ?? 0);
    case 'ende':
      return arg(qsTranslate('TZeichenflaeche', '%1 steht nicht in der Liste der Knoten; Grad %2'), t.name ?? '', t.grad ?? 0);
    default:
      return '';
  }
}

/** Ein Endpunkt für eine Kante: Knoten oder loses Ende. @param {TTreffer} t */
function endpunkt(t) {
  if (t.art === 'knoten') return { platz: t.platz ?? 0, ende: 0 };
  if (t.art === 'ende') return { platz: 0, ende: t.ende ?? 0 };
  return null;
}

/** Legt eine Kante an, über die Liste der Kanten; sie ist dann ausgewählt und wird angesagt,
 * wie im Fenster. @param {{platz: number, ende: number}} von @param {{platz: number, ende: number}} nach */
function legeKanteAn(von, nach) {
  const r = Kern.json('gr_neue_kante', von.platz, von.ende, nach.platz, nach.ende, Listen.knoten.value, Listen.kanten.value);
  if (r.fehler) return zeigeFehler(r.fehler, r.hinweis);
  if (!r.zeile) return;
  bearbeite(() => haengeZeileAn(Listen.kanten, r.zeile));
  zeichneJetzt();
  sageAuswahl(Kern.json('gr_waehle', 2, Zustand.kanten));
  zeichneBald();
}

/** Ein neuer Knoten an diesem Ort (Kreiseinheiten). @param {number} kx @param {number} ky */
function legeKnotenAn(kx, ky) {
  if (!Zustand.gueltig) return;
  const r = Kern.json('gr_neuer_knoten', Listen.knoten.value, Listen.kanten.value, 1);
  if (r.fehler) return zeigeFehler(r.fehler, r.hinweis);
  if (!r.zeile) return;
  bearbeite(() => {
    haengeZeileAn(Listen.knoten, r.zeile);
    // Der neue Knoten steht, wo geklickt wurde: die Lage gilt für seinen Platz.
    if (Zustand.namen.length > 0 && Zustand.namen[Zustand.namen.length - 1] === r.zeile) {
      Kern.ruf('gr_setze_ort', Zustand.namen.length, kx, ky);
    }
  });
  lageGeaendert();
}

/** Ein neuer Knoten mit der Tastatur: an einem freien Ort am Kreis, ausgewählt. */
function legeKnotenAmKreisAn() {
  if (!Zustand.gueltig) return;
  const r = Kern.json('gr_neuer_knoten', Listen.knoten.value, Listen.kanten.value, 0);
  if (r.fehler) return zeigeFehler(r.fehler, r.hinweis);
  if (!r.zeile) return;
  bearbeite(() => haengeZeileAn(Listen.knoten, r.zeile));
  zeichneJetzt();
  sageAuswahl(Kern.json('gr_waehle', 1, Zustand.namen.length));
  zeichneBald();
}

/** @param {number} platz @param {boolean} mitKanten */
function entferneKnoten(platz, mitKanten) {
  const name = Zustand.namen[platz - 1] ?? '';
  const vorher = Zustand.namen.length;
  bearbeite(() => {
    // Die anderen Knoten bleiben, wo sie zu sehen waren.
    const r = Kern.json('gr_knoten_entfernen', platz, mitKanten ? 1 : 0, 1);
    if (!r.knotenzeilen) return;
    // Erst die Kanten, dann der Knoten, zusammen ein Schritt wie im Fenster.
    if (r.kantenzeilen.length > 0) entferneZeilen(Listen.kanten, r.kantenzeilen);
    entferneZeilen(Listen.knoten, r.knotenzeilen);
  });
  if (Zustand.namen.length < vorher) danach(arg(qsTranslate('TZeichenflaeche', 'Knoten %1 entfernt.'), name), 1, platz);
}

/** @param {number} kante */
function entferneKante(kante) {
  const name = Zustand.kantennamen[kante - 1] ?? '';
  const r = Kern.json('gr_kante_entfernen', kante);
  if (!r.kantenzeilen) return;
  bearbeite(() => entferneZeilen(Listen.kanten, r.kantenzeilen));
  danach(arg(qsTranslate('TZeichenflaeche', 'Kante %1 entfernt.'), name), 2, kante);
}

/** Nach dem Entfernen steht die Auswahl auf dem Teil, der nachgerückt ist, wie in einer Liste.
 * @param {string} was @param {number} art @param {number} nummer */
function danach(was, art, nummer) {
  zeichneJetzt();
  const anzahl = art === 1 ? Zustand.namen.length : Zustand.kanten;
  let a = Kern.json('gr_waehle', art, Math.min(nummer, anzahl));
  if (a.art === '') a = Kern.json('gr_waehle_naechsten', 1, 0);
  zeichneBald();
  sageAuswahl(a, was);
}

/** Die Lage hat sich geändert (gezogen, angeordnet): ein Schritt des Rückgängig, neu zeichnen. */
function lageGeaendert() {
  merke();
  aktualisiereTitel();
  zeichneBald();
}

/** Wählt einen Knoten als Start oder Ziel, wie ein Klick im Fenster. @param {number} platz @param {boolean} ziel */
function waehleKnoten(platz, ziel) {
  const feld = ziel ? Knotenwahl.ziel : Knotenwahl.start;
  feld.value = String(platz);
  sageAuswahl(Kern.json('gr_waehle', 1, platz));
  zeichneBald();
}

/** Sagt den ausgewählten Teil an. @param {{text: string}} a @param {string} [vorher] was geschah */
function sageAuswahl(a, vorher = '') {
  if (vorher) sage(a.text ? arg(qsTranslate('TZeichenflaeche', '%1 Ausgewählt: %2'), vorher, a.text) : vorher);
  else sage(a.text || qsTranslate('TZeichenflaeche', 'Nichts ausgewählt.'));
}

// --- Zeiger: Maus, Stift und Finger ---------------------------------------------------------

Bild.flaeche.addEventListener('pointerdown', (e) => {
  Bild.letzterZeiger = e.pointerType;
  if (!Zustand.gueltig) return;
  if (e.pointerType === 'mouse' && e.button !== 0 && e.button !== 2) return;
  schliesseKontextmenue();
  const o = ortIm(e);
  const t = treffer(o.x, o.y);
  const touch = e.pointerType !== 'mouse';
  Bild.zug = { art: 'nichts', x: o.x, y: o.y, taste: e.button, bewegt: false, zeiger: e.pointerId, touch, umschalt: e.shiftKey };
  const kanteZiehen = e.button === 2 || (e.button === 0 && e.shiftKey) || Bild.kanteVon > 0;
  const ende = endpunkt(t);
  if (kanteZiehen && (ende || Bild.kanteVon > 0)) {
    Bild.zug.art = 'kante';
    Bild.zug.von = Bild.kanteVon > 0 ? { platz: Bild.kanteVon, ende: 0 } : ende ?? undefined;
  } else if (e.button === 0 && t.art === 'knoten') {
    Bild.zug.art = 'knoten';
    Kern.ruf('gr_greife', t.platz ?? 0, o.x, o.y);
    Bild.flaeche.classList.add('greift');
  }
  Bild.flaeche.setPointerCapture(e.pointerId);
  if (touch) {
    // Langes Drücken öffnet das Kontextmenü, wie die rechte Maustaste.
    clearTimeout(Bild.langDruck);
    Bild.langDruck = window.setTimeout(() => {
      if (Bild.zug.bewegt || Bild.zug.zeiger !== e.pointerId) return;
      Bild.zug.art = 'nichts';
      Kern.ruf('gr_lasse');
      oeffneKontextmenue(o.x, o.y);
      // Das Abheben des Fingers ist kein Klick auf den Eintrag, der jetzt darunter liegt.
      Bild.fingerMenue = performance.now();
    }, 550);
  }
  Bild.flaeche.focus({ preventScroll: true });
  e.preventDefault();
});

Bild.flaeche.addEventListener('pointermove', (e) => {
  const o = ortIm(e);
  const z = Bild.zug;
  if (z.zeiger !== e.pointerId || z.art === 'nichts') {
    if (e.pointerType === 'mouse') {
      const t = treffer(o.x, o.y);
      Bild.flaeche.title = kurzinfo(t);
      Bild.flaeche.classList.toggle('ueberKnoten', t.art === 'knoten');
      if (Bild.kanteVon > 0) zeichneUeberlage(o);
    }
    return;
  }
  if (!z.bewegt && Math.hypot(o.x - z.x, o.y - z.y) >= (z.touch ? 10 : 4)) {
    z.bewegt = true;
    clearTimeout(Bild.langDruck);
  }
  if (!z.bewegt) return;
  if (z.art === 'knoten') {
    Kern.ruf('gr_ziehe', o.x, o.y);
    zeichneBald();
  } else if (z.art === 'kante') {
    zeichneUeberlage(o);
  }
});

/** @param {PointerEvent} e */
function zeigerLos(e) {
  const z = Bild.zug;
  if (z.zeiger !== e.pointerId) return;
  clearTimeout(Bild.langDruck);
  Bild.zug = { art: 'nichts', x: 0, y: 0, taste: 0, bewegt: false, zeiger: -1, touch: false, umschalt: false };
  Bild.flaeche.classList.remove('greift');
  Kern.ruf('gr_lasse');
  if (e.type === 'pointercancel') return zeichneUeberlage();
  const o = ortIm(e);
  const t = treffer(o.x, o.y);
  if (z.art === 'kante' && (z.bewegt || Bild.kanteVon > 0)) {
    const nach = endpunkt(t);
    Bild.kanteVon = 0;
    zeichneUeberlage();
    if (nach && z.von) legeKanteAn(z.von, nach);
    return;
  }
  if (z.art === 'knoten' && z.bewegt) {
    zeichneJetzt();
    return lageGeaendert();
  }
  // Während einer Übung ist ein Klick auf Knoten oder Kante ein Zug.
  if (z.taste === 0 && !z.bewegt && !z.umschalt && uebungsklick(t)) return zeichneUeberlage();
  // Ein Klick ohne Ziehen wählt den Knoten: als Start, mit Umschalt als Ziel.
  if (z.taste === 0 && !z.bewegt && t.art === 'knoten') {
    waehleKnoten(t.platz ?? 0, z.umschalt);
  }
  // Rechtsklick ohne Ziehen: das Kontextmenü; das Ziehen mit rechts legt Kanten an.
  if (z.taste === 2 && !z.bewegt) oeffneKontextmenue(o.x, o.y);
  // Zweimal Tippen ins Leere: ein neuer Knoten, wie der Doppelklick.
  if (z.touch && !z.bewegt && t.art === '') {
    const jetzt = performance.now();
    const l = Bild.letztesTippen;
    if (jetzt - l.zeit < 400 && Math.hypot(o.x - l.x, o.y - l.y) < 30) {
      Bild.letztesTippen.zeit = 0;
      legeKnotenAn(t.kx, t.ky);
    } else {
      Bild.letztesTippen = { zeit: jetzt, x: o.x, y: o.y };
    }
  }
  zeichneUeberlage();
}
Bild.flaeche.addEventListener('pointerup', zeigerLos);
Bild.flaeche.addEventListener('pointercancel', zeigerLos);

Bild.flaeche.addEventListener('dblclick', (e) => {
  // Nach zweimal Tippen schicken Browser noch ein dblclick: der Knoten dazu steht schon da.
  if (!Zustand.gueltig || Bild.letzterZeiger !== 'mouse') return;
  const o = ortIm(e);
  const t = treffer(o.x, o.y);
  if (t.art === '') legeKnotenAn(t.kx, t.ky);
});

// Das eigene Kontextmenü ersetzt das des Browsers; mit der Maus öffnet es das Loslassen.
Bild.flaeche.addEventListener('contextmenu', (e) => e.preventDefault());

// --- Kontextmenü ---------------------------------------------------------------------------

const Kontextmenue = /** @type {HTMLElement} */ (document.getElementById('kontextmenue'));

/** Das Kontextmenü an einem Ort der Fläche, mit den Einträgen des Fensters. @param {number} x @param {number} y */
function oeffneKontextmenue(x, y) {
  Bild.fingerMenue = 0;
  const t = treffer(x, y);
  /** @type {TEintrag[]} */
  const e = [];
  const name = t.name ?? '';
  if (t.art === 'knoten') {
    const p = t.platz ?? 0;
    const info = Kern.json('gr_knoten_entfernen', p, 0, 0);
    e.push({ id: 'MI_KnotenEntfernen', titel: arg(qsTranslate('TZeichenflaeche', 'Knoten %1 &entfernen'), name.replace(/&/g, '&&')),
      aktion: () => entferneKnoten(p, false) });
    e.push({ id: 'MI_KnotenMitKantenEntfernen', titel: arg(qsTranslate('TZeichenflaeche', 'Knoten %1 mit seinen &Kanten entfernen'), name.replace(/&/g, '&&')),
      aktiv: () => info.hatKanten === true, aktion: () => entferneKnoten(p, true) });
    // Wie im Fenster: eine Kante ohne Ziehen (für Tastatur und Finger), Start und Ziel.
    e.push({ id: 'MI_KanteVonHier', titel: arg(qsTranslate('TZeichenflaeche', '&Neue Kante von %1 ...'), name.replace(/&/g, '&&')),
      aktion: () => beginneKanteVon(p) });
    e.push({ id: 't0', titel: '', trenner: true });
    e.push({ id: 'MI_AlsStart', titel: qsTranslate('TZeichenflaeche', 'Als St&art wählen'), aktion: () => waehleKnoten(p, false) });
    e.push({ id: 'MI_AlsZiel', titel: qsTranslate('TZeichenflaeche', 'Als Zie&l wählen'), aktion: () => waehleKnoten(p, true) });
    e.push({ id: 't1', titel: '', trenner: true });
  } else if (t.art === 'kante') {
    const k = t.kante ?? 0;
    e.push({ id: 'MI_KanteEntfernen', titel: arg(qsTranslate('TZeichenflaeche', 'Kante %1 ent&fernen (Zeile %2)'), name.replace(/&/g, '&&'), t.zeile ?? 0),
      aktion: () => entferneKante(k) });
    e.push({ id: 't1', titel: '', trenner: true });
  } else if (t.art === '' && Zustand.gueltig) {
    e.push({ id: 'MI_KnotenHinzufuegen', titel: qsTranslate('TZeichenflaeche', 'Knoten &hier hinzufügen'),
      aktion: () => legeKnotenAn(t.kx, t.ky) });
    e.push({ id: 't1', titel: '', trenner: true });
  }
  e.push({ id: 'MI_SchoenerAnordnen', titel: qsTranslate('TZeichenflaeche', '&Schöner anordnen'),
    aktiv: () => Zustand.gueltig && Zustand.namen.length >= 3, aktion: schoenerAnordnen });
  e.push({ id: 'MI_AnordnungZuruecksetzen', titel: qsTranslate('TZeichenflaeche', 'Anordnung &zurücksetzen'),
    aktiv: () => Kern.ruf('gr_hat_lage') === 1, aktion: () => { Kern.ruf('gr_anordnung_zuruecksetzen'); lageGeaendert(); } });
  e.push({ id: 't2', titel: '', trenner: true });
  e.push({ id: 'MI_GradAnzeigen', titel: qsTranslate('TZeichenflaeche', '&Grad anzeigen'), haken: () => Zustand.mitGrad,
    aktion: () => { Zustand.mitGrad = !Zustand.mitGrad; Kern.ruf('gr_mit_grad', Zustand.mitGrad ? 1 : 0); zeichneBald(); } });
  e.push({ id: 'MI_BildKopieren', titel: qsTranslate('TZeichenflaeche', 'Bild k&opieren'), aktiv: () => Zustand.gueltig,
    aktion: kopiereBild });

  Kontextmenue.textContent = '';
  Kontextmenue.setAttribute('aria-label', qsTranslate('Seite', 'Kontextmenü des Bildes'));
  for (const x of e) {
    if (x.trenner) {
      const s = document.createElement('div');
      s.setAttribute('role', 'separator');
      s.className = 'trenner';
      Kontextmenue.append(s);
    } else {
      Kontextmenue.append(menueeintrag(x, schliesseKontextmenue));
    }
  }
  const r = Bild.inhalt.getBoundingClientRect();
  Kontextmenue.hidden = false;
  const b = Kontextmenue.getBoundingClientRect();
  Kontextmenue.style.left = Math.max(0, Math.min(r.left + x, innerWidth - b.width - 4)) + scrollX + 'px';
  Kontextmenue.style.top = Math.max(0, Math.min(r.top + y, innerHeight - b.height - 4)) + scrollY + 'px';
  Kontextmenue.onkeydown = (ev) => {
    const alle = /** @type {HTMLButtonElement[]} */ ([...Kontextmenue.querySelectorAll('button')]);
    const i = alle.indexOf(/** @type {HTMLButtonElement} */ (document.activeElement));
    if (ev.key === 'ArrowDown') alle[(i + 1) % alle.length].focus();
    else if (ev.key === 'ArrowUp') alle[(i - 1 + alle.length) % alle.length].focus();
    else if (ev.key === 'Escape' || ev.key === 'Tab') schliesseKontextmenue();
    else if (ev.key.length === 1) alle.find((b) => b.dataset.zugriff === ev.key.toLowerCase())?.click();
    else return;
    ev.preventDefault();
    ev.stopPropagation();
  };
  ersterEintrag(Kontextmenue)?.focus();
}

function schliesseKontextmenue() {
  if (Kontextmenue.hidden) return;
  const zurueck = Kontextmenue.contains(document.activeElement);
  Kontextmenue.hidden = true;
  if (zurueck) Bild.flaeche.focus();
}

document.addEventListener('pointerdown', (e) => {
  if (!Kontextmenue.hidden && !Kontextmenue.contains(/** @type {Node} */ (e.target))) schliesseKontextmenue();
}, true);
Kontextmenue.addEventListener('click', (e) => {
  if (Bild.fingerMenue > 0 && performance.now() - Bild.fingerMenue < 700) {
    e.stopPropagation();
    e.preventDefault();
  }
  Bild.fingerMenue = 0;
}, true);

/** Eine Kante von diesem Knoten: der nächste Knoten (Klick, Tippen oder sein Buchstabe) ist ihr Ende. @param {number} platz */
function beginneKanteVon(platz) {
  Bild.kanteVon = platz;
  Kern.json('gr_waehle', 1, platz);
  zeichneBald();
  sage(arg(qsTranslate('TZeichenflaeche', 'Neue Kante von %1: Zeichen des anderen Knotens tippen, Esc bricht ab.'), Zustand.namen[platz - 1] ?? ''));
}

function schoenerAnordnen() {
  if (Kern.ruf('gr_schoener_anordnen') === 1) lageGeaendert();
}

function kopiereBild() {
  pngBlob()
    .then((blob) => navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]))
    .catch((f) => zeigeFehler(qsTranslate('Seite', 'Der Browser lässt das Bild nicht in die Zwischenablage.'), String(f)));
}

// --- Tastatur im Bild, wie im Fenster ------------------------------------------------------
// Pfeil auf/ab gehen durch die Teile (Knoten, Kanten, lose Enden, Tafel), Bild auf/ab von Art zu
// Art, ein Buchstabe wählt den Knoten dieses Namens; Eingabe, die Menütaste oder Umschalt+F10
// öffnen das Kontextmenü an der Auswahl; Einfg oder N legen einen Knoten an, K und ein Zeichen
// eine Kante, Entf entfernt, Strg+Pfeile verschieben (mit Umschalt fein), Esc wählt ab. Links,
// rechts, Pos1, Ende und die Leertaste gehören den Schritten.

/** Ein Zeichen, das ein Knoten sein könnte (Latin-1, druckbar), als Code; -1 sonst. @param {string} t */
function zeichencode(t) {
  if ([...t].length !== 1) return -1;
  const c = t.codePointAt(0) ?? -1;
  return c >= 0x20 && c <= 0xff && c !== 0x7f ? c : -1;
}

/** Die Kante von Bild.kanteVon zum Knoten dieses Zeichens. @param {string} t */
function kanteZu(t) {
  const von = Bild.kanteVon;
  Bild.kanteVon = 0;
  zeichneUeberlage();
  const c = zeichencode(t);
  if (c < 0) return sage(arg(qsTranslate('TZeichenflaeche', '%1 kann kein Knoten sein; keine neue Kante.'), t));
  const nach = Kern.json('gr_endpunkt_namens', c);
  if (nach.platz === 0 && nach.ende === 0) return sage(arg(qsTranslate('TZeichenflaeche', '%1 ist kein Knoten; keine neue Kante.'), t));
  legeKanteAn({ platz: von, ende: 0 }, nach);
}

Bild.flaeche.addEventListener('focus', () => { Kern.ruf('gr_fokus', 1); zeichneBald(); });
Bild.flaeche.addEventListener('blur', () => {
  if (Kontextmenue.contains(/** @type {Node} */ (document.activeElement))) return;
  Kern.ruf('gr_fokus', 0);
  zeichneBald();
});

Bild.flaeche.addEventListener('keydown', (e) => {
  // Esc beendet zuerst die Präsentation, wie im Fenster.
  if (e.key === 'Escape' && Ansicht.praesentation) {
    setzePraesentation(false);
    return e.preventDefault();
  }
  if (!Zustand.gueltig || e.altKey || e.metaKey) return;
  const strg = e.ctrlKey;
  // Nach K (oder "Kante von … zu") wartet die Kante auf das Zeichen ihres anderen Knotens.
  if (Bild.kanteVon > 0) {
    if (e.key === 'Shift' || e.key === 'Control' || e.key === 'AltGraph') return;
    e.preventDefault();
    if (e.key === 'Escape') {
      Bild.kanteVon = 0;
      zeichneUeberlage();
      return sage(qsTranslate('TZeichenflaeche', 'Keine neue Kante.'));
    }
    if (e.key === 'Enter') {
      // Eingabe nimmt den ausgewählten Knoten als anderes Ende (etwa nach Pfeil auf/ab).
      const a = Kern.json('gr_auswahl');
      const von = Bild.kanteVon;
      Bild.kanteVon = 0;
      zeichneUeberlage();
      if (a.art === 'knoten') legeKanteAn({ platz: von, ende: 0 }, { platz: a.nummer, ende: 0 });
      return;
    }
    if (e.key.length >= 1 && [...e.key].length === 1 && !strg) return kanteZu(e.key);
    Bild.kanteVon = 0;
  }
  if (schrittTaste(e)) return e.preventDefault();
  const a = Kern.json('gr_auswahl');
  const pfeil = e.key.startsWith('Arrow');
  if (strg && pfeil) {
    if (a.art !== 'knoten') return;
    Kern.ruf('gr_schiebe', a.nummer, e.key === 'ArrowLeft' ? -1 : e.key === 'ArrowRight' ? 1 : 0,
      e.key === 'ArrowUp' ? -1 : e.key === 'ArrowDown' ? 1 : 0, e.shiftKey ? 1 : 0);
    lageGeaendert();
    sage(arg(qsTranslate('TZeichenflaeche', 'Knoten %1 verschoben.'), Zustand.namen[a.nummer - 1] ?? ''));
    return e.preventDefault();
  }
  const zeichen = !strg && [...e.key].length === 1 ? e.key : '';
  // N und K sind Befehle, wenn kein Knoten genau so heißt.
  const befehl = strg || (zeichen !== '' && !Zustand.namen.includes(zeichen));
  switch (e.key) {
    case 'ArrowDown': case 'ArrowUp': case 'PageDown': case 'PageUp': {
      if (strg) return;
      const richtung = e.key === 'ArrowDown' || e.key === 'PageDown' ? 1 : -1;
      sageAuswahl(Kern.json('gr_waehle_naechsten', richtung, e.key.startsWith('Page') ? 1 : 0));
      zeichneBald();
      return e.preventDefault();
    }
    case 'Escape':
      if (a.art === '') return;
      Kern.json('gr_waehle', 0, 0);
      zeichneBald();
      sage(qsTranslate('TZeichenflaeche', 'Nichts ausgewählt.'));
      return e.preventDefault();
    case 'Enter': case 'ContextMenu':
      oeffneKontextmenueAnAuswahl(a);
      return e.preventDefault();
    case 'F10':
      if (!e.shiftKey) return;
      oeffneKontextmenueAnAuswahl(a);
      return e.preventDefault();
    case 'Insert':
      legeKnotenAmKreisAn();
      return e.preventDefault();
    case 'Delete':
      if (a.art === 'knoten') entferneKnoten(a.nummer, false);
      else if (a.art === 'kante') entferneKante(a.nummer);
      else return;
      return e.preventDefault();
    default:
      break;
  }
  // Mit Strg auch, wenn ein Knoten so heißt (Strg+N behält allerdings der Browser für sich).
  if ((e.key === 'n' || e.key === 'N') && befehl) {
    legeKnotenAmKreisAn();
    return e.preventDefault();
  }
  if ((e.key === 'k' || e.key === 'K') && befehl && a.art === 'knoten') {
    beginneKanteVon(a.nummer);
    return e.preventDefault();
  }
  if (strg || zeichen === '') return;
  const c = zeichencode(zeichen);
  if (c < 0) return;
  const neu = Kern.json('gr_waehle_namens', c);
  if (neu.art === '') return;
  sageAuswahl(neu);
  zeichneBald();
  e.preventDefault();
});

/** Das Kontextmenü an der Auswahl (ohne Auswahl in der Mitte). @param {{art: string, x: number, y: number}} a */
function oeffneKontextmenueAnAuswahl(a) {
  oeffneKontextmenue(a.art ? a.x : Bild.breite / 2, a.art ? a.y : Bild.hoehe / 2);
}

new ResizeObserver(() => zeichneBald()).observe(Bild.inhalt);
