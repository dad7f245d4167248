// @ts-check
// Läuft vor allem anderen und in der Schreibweise der ältesten Browser (nur var und function,
// keine Pfeile, kein let): Fehlt WebAssembly, kennt es keine Ausnahmen (der Kern ist mit
// WebAssembly-Ausnahmen übersetzt) oder fehlen Dialoge, sagt die Seite das, statt leer zu bleiben.
// Die englischen Texte setzt der Zusammenbau aus der Übersetzung ein: der Kern, der sie sonst
// liefert, läuft ja gerade nicht.

/** Was beim Start fehlt ('' : nichts), und wie die Seite es zeigt. */
var Startfehler = '';

/** Zeigt den Grund, warum die Seite nicht startet; art: wasm, alt oder kern.
 * @param {string} art @param {string} [einzelheit] */
function zeigeStartfehler(art, einzelheit) {
  var englisch = false;
  var sprachen = navigator.languages || [navigator.language || ''];
  for (var i = 0; i < sprachen.length; i++) {
    var s = String(sprachen[i]).toLowerCase();
    if (s.indexOf('de') === 0) break;
    if (s.indexOf('en') === 0) {
      englisch = true;
      break;
    }
  }
  /** @type {Record<string, string>} */
  var Englisch = /*STARTTEXTE*/ {};
  /** @param {string} kontext @param {string} quelle */
  function qsTranslate(kontext, quelle) {
    return (englisch && kontext === 'Seite' && Englisch[quelle]) || quelle;
  }
  var browser = qsTranslate('Seite', 'Chromium, Chrome oder Edge ab Version 95, Firefox ab 100, Safari ab 15.4');
  var texte = {
    // Auch der Text für <noscript>: den setzt der Zusammenbau deutsch und englisch ein.
    ohneSkript: qsTranslate('Seite', 'Graphen braucht JavaScript, und das ist in diesem Browser abgeschaltet. Schalten Sie es für diese Datei ein oder öffnen Sie sie in einem anderen Browser: %1.'),
    wasm: qsTranslate('Seite', 'Graphen startet in diesem Browser nicht: Er führt kein WebAssembly aus, vielleicht ist es in seinen Einstellungen oder von der Schule abgeschaltet. Erlauben Sie WebAssembly oder öffnen Sie die Datei in einem anderen Browser: %1.'),
    alt: qsTranslate('Seite', 'Graphen startet in diesem Browser nicht: Er ist zu alt (ihm fehlen WebAssembly-Ausnahmen oder Dialoge). Öffnen Sie die Datei in einem neueren Browser: %1.'),
    kern: qsTranslate('Seite', 'Graphen ließ sich in diesem Browser nicht starten (%2). Laden Sie die Seite neu oder öffnen Sie sie in einem anderen Browser: %1.')
  };
  var text = (art === 'wasm' ? texte.wasm : art === 'alt' ? texte.alt : texte.kern)
    .replace('%1', browser).replace('%2', einzelheit || '');
  var feld = /** @type {HTMLElement} */ (document.getElementById('startfehler'));
  var absatz = /** @type {HTMLElement} */ (feld.getElementsByTagName('p')[0]);
  absatz.textContent = text;
  document.documentElement.lang = englisch ? 'en' : 'de';
  feld.hidden = false;
  feld.removeAttribute('hidden');
  document.body.className += ' startet-nicht';
}

(function () {
  // Ein Modul mit try und catch: gültig nur, wo der Browser WebAssembly-Ausnahmen kennt
  // (Chromium 95, Firefox 100, Safari 15.2).
  var mitAusnahmen = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 13, 3, 1, 0, 0,
    10, 9, 1, 7, 0, 6, 64, 7, 0, 11, 11];
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') {
    Startfehler = 'wasm';
  } else if (!WebAssembly.validate(new Uint8Array(mitAusnahmen)) || typeof HTMLDialogElement !== 'function' ||
    typeof HTMLDialogElement.prototype.showModal !== 'function') {
    Startfehler = 'alt';
  }
  if (Startfehler) zeigeStartfehler(Startfehler);
})();
