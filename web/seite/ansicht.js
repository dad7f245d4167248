// @ts-check
// Das Menü Ansicht, wie im Fenster: alles größer oder kleiner (Listen, Gitter, Bild und Schritte
// zusammen, das Bild als Vektoren, also scharf), und die Präsentation: nur Bild und Schritte,
// groß und auf dem ganzen Bildschirm. Die Seite merkt sich beide Größen.

const Stufen = [0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0];
const Ansicht = { normal: 1, vortrag: 1.5, praesentation: false };
const Ansichtsschluessel = 'graphen.ansicht';

function ansichtsfaktor() {
  return Ansicht.praesentation ? Ansicht.vortrag : Ansicht.normal;
}

function wendeAnsichtAn() {
  document.documentElement.style.fontSize = 15 * ansichtsfaktor() + 'px';
  document.body.classList.toggle('praesentation', Ansicht.praesentation);
  try {
    localStorage.setItem(Ansichtsschluessel, JSON.stringify({ normal: Ansicht.normal, vortrag: Ansicht.vortrag }));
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
  wendeAnsichtAn();
}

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
    ],
  };
}
