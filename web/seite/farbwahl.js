// @ts-check
// Läuft im Kopf der Seite, vor ihrem ersten Bild: hell oder dunkel, wie unter Ansicht gewählt
// oder wie das System es will. So blitzt in einem dunklen Raum nichts hell auf. Alte
// Schreibweise (var, function) wie die Startprüfung: auch ein alter Browser läuft hier durch.

/** Wo die Seite Größe und Farben der Ansicht merkt. */
var Ansichtsschluessel = 'graphen.ansicht';

/** Die Wahl unter Ansicht: 'system', 'hell' oder 'dunkel'. */
function gemerkteFarben() {
  try {
    var a = JSON.parse(localStorage.getItem(Ansichtsschluessel) || 'null');
    if (a && (a.farben === 'hell' || a.farben === 'dunkel')) return a.farben;
  } catch (_) {
    // Ohne Speicher des Browsers gilt, was das System will.
  }
  return 'system';
}

/** @param {string} wahl */
function dunkleFarben(wahl) {
  return wahl === 'dunkel' || (wahl === 'system' && typeof matchMedia === 'function' &&
    matchMedia('(prefers-color-scheme: dark)').matches);
}

document.documentElement.setAttribute('data-farben', dunkleFarben(gemerkteFarben()) ? 'dunkel' : 'hell');
