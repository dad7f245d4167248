// @ts-check
// Das Menü Ansicht, wie im Fenster: alles größer oder kleiner (Listen, Gitter, Bild und Schritte
// zusammen, das Bild als Vektoren, also scharf), und die Präsentation: nur Bild und Schritte,
// groß und auf dem ganzen Bildschirm. Dazu die Farben: wie das System, hell oder dunkel; das
// Bild in der dunklen Palette des Kerns, wie das Fenster in dunkler Umgebung. Gedruckt wird
// immer hell. Die Seite merkt sich beide Größen und die Wahl der Farben.

const Stufen = [0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0];
const Ansicht = { normal: 1, vortrag: 1.5, praesentation: false, farben: 'system', drucken: false };
const Systemfarben = matchMedia('(prefers-color-scheme: dark)');

function ansichtsfaktor() {
  return Ansicht.praesentation ? Ansicht.vortrag : Ansicht.normal;
}

function wendeAnsichtAn() {
  document.documentElement.style.fontSize = 15 * ansichtsfaktor() + 'px';
  document.body.classList.toggle('praesentation', Ansicht.praesentation);
  try {
    localStorage.setItem(Ansichtsschluessel, JSON.stringify({ normal: Ansicht.normal, vortrag: Ansicht.vortrag, farben: Ansicht.farben }));
  } catch (_) {
    // Ohne Speicher bleibt es bei dieser Sitzung.
  }
  zeichneBald();
}

function ladeAnsicht() {
  try {
    const a = JSON.parse(localStorage.getItem(Ansichtsschluessel) ?? 'null');
    if (a && Stufen.includes(a.normal)) Ansicht.normal = a.normal;
    if (a && Stufen.includes(a.vortrag)) Ansicht.vortrag = a.vortrag;
  } catch (_) {
    // Ein kaputter Eintrag gilt als keiner.
  }
  Ansicht.farben = gemerkteFarben();
  wendeFarbenAn();
  wendeAnsichtAn();
}

/** Hell oder dunkel, für die Seite und das Bild des Kerns; beim Drucken hell. */
function wendeFarbenAn() {
  const dunkel = !Ansicht.drucken && dunkleFarben(Ansicht.farben);
  document.documentElement.dataset.farben = dunkel ? 'dunkel' : 'hell';
  Kern.ruf('gr_dunkel', dunkel ? 1 : 0);
  // Die Farben um das Bild (Grund, Tafel darunter, Ring und Gummiband) sind die des Bildes.
  for (const [rolle, farbe] of Object.entries(Kern.json('gr_palette'))) {
    document.documentElement.style.setProperty('--bild-' + rolle, String(farbe));
  }
  zeichneJetzt();
}

/** @param {string} wahl 'system', 'hell' oder 'dunkel' */
function waehleFarben(wahl) {
  Ansicht.farben = wahl;
  wendeFarbenAn();
  wendeAnsichtAn();
}

Systemfarben.addEventListener('change', () => wendeFarbenAn());
// Papier ist hell: vor dem Druck hell zeichnen, danach wieder wie gewählt.
addEventListener('beforeprint', () => {
  Ansicht.drucken = true;
  wendeFarbenAn();
});
addEventListener('afterprint', () => {
  Ansicht.drucken = false;
  wendeFarbenAn();
});

/** @param {number} richtung +1 größer, -1 kleiner */
function stufe(richtung) {
  const f = ansichtsfaktor();
  const i = Stufen.findIndex((s) => s >= f - 1e-9);
  const neu = Stufen[Math.max(0, Math.min(Stufen.length - 1, (i < 0 ? Stufen.length - 1 : i) + richtung))];
  if (Ansicht.praesentation) Ansicht.vortrag = neu;
  else Ansicht.normal = neu;
  wendeAnsichtAn();
}

function originalgroesse() {
  if (Ansicht.praesentation) Ansicht.vortrag = 1.5;
  else Ansicht.normal = 1;
  wendeAnsichtAn();
}

/** @param {boolean} an */
function setzePraesentation(an) {
  if (Ansicht.praesentation === an) return;
  Ansicht.praesentation = an;
  wendeAnsichtAn();
  // Auf dem ganzen Bildschirm, wo der Browser es erlaubt.
  if (an && !document.fullscreenElement) document.documentElement.requestFullscreen?.().catch(() => {});
  if (!an && document.fullscreenElement) document.exitFullscreen?.().catch(() => {});
  Bild.flaeche.focus();
}

document.addEventListener('fullscreenchange', () => {
  if (!document.fullscreenElement && Ansicht.praesentation) setzePraesentation(false);
});

/** @returns {TMenue} */
function ansichtsmenue() {
  return {
    id: 'MI_Ansicht', titel: qsTranslate('TAnsicht', '&Ansicht'), eintraege: [
      { id: 'MI_Vergroessern', titel: qsTranslate('TAnsicht', 'Ver&größern'), taste: 'Ctrl+Plus',
        hilfe: qsTranslate('TAnsicht', 'Zeigt Listen, Gitter, Bild und Schritte größer, etwa für den Beamer.'), aktion: () => stufe(1) },
      { id: 'MI_Verkleinern', titel: qsTranslate('TAnsicht', 'Ver&kleinern'), taste: 'Ctrl+Minus',
        hilfe: qsTranslate('TAnsicht', 'Zeigt alles wieder kleiner.'), aktion: () => stufe(-1) },
      { id: 'MI_Originalgroesse', titel: qsTranslate('TAnsicht', '&Originalgröße'), taste: 'Ctrl+0',
        hilfe: qsTranslate('TAnsicht', 'Zeigt alles in der üblichen Größe.'), aktion: originalgroesse },
      { id: 'N_Ansicht', titel: '', trenner: true },
      { id: 'MI_Praesentation', titel: qsTranslate('TAnsicht', '&Präsentation'), taste: 'F11',
        hilfe: qsTranslate('TAnsicht', 'Nur Bild und Schritte, groß und auf dem ganzen Bildschirm; noch einmal oder Esc beendet sie.'),
        haken: () => Ansicht.praesentation, aktion: () => setzePraesentation(!Ansicht.praesentation) },
      { id: 'N_Farben', titel: '', trenner: true },
      { id: 'MI_FarbenSystem', titel: qsTranslate('Seite', 'Farben wie das &System'), wahl: () => Ansicht.farben === 'system',
        hilfe: qsTranslate('Seite', 'Hell oder dunkel, wie der Browser es vom System erfährt.'), aktion: () => waehleFarben('system') },
      { id: 'MI_FarbenHell', titel: qsTranslate('Seite', '&Helle Farben'), wahl: () => Ansicht.farben === 'hell',
        aktion: () => waehleFarben('hell') },
      { id: 'MI_FarbenDunkel', titel: qsTranslate('Seite', '&Dunkle Farben'), wahl: () => Ansicht.farben === 'dunkel',
        hilfe: qsTranslate('Seite', 'Für dunkle Räume: die Seite und das Bild dunkel. Gedruckt und exportiert wird hell.'),
        aktion: () => waehleFarben('dunkel') },
    ],
  };
}
