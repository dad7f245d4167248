// @ts-check
// Dateien: Öffnen (Dateiwahl oder Ablegen auf der Seite), Speichern (Herunterladen, oder zurück
// in die geöffnete Datei, wo der Browser das erlaubt), Bild exportieren und Drucken. Gelesen und
// geschrieben wird mit dem Leser und Schreiber des Kerns, Byte für Byte wie im Fenster.

/** Die geöffnete Datei, wo der Browser sie wieder beschreiben lässt. @type {any} */
let Dateigriff = null;
/** Wie sie beim Öffnen oder letzten Speichern dastand: hat sie ein anderer inzwischen
 * geschrieben, fragt Speichern nach, wie im Fenster. @type {{zeit: number, groesse: number} | null} */
let Dateistand = null;

/** Die Datei der Seite, in die Speichern zurückschreibt (null: ein Download).
 * @param {any} griff @param {File | null} datei wie sie eben gelesen oder geschrieben ist */
function setzeDateigriff(griff, datei) {
  Dateigriff = griff;
  Dateistand = griff && datei ? { zeit: datei.lastModified, groesse: datei.size } : null;
}

/** Liest eine Graphdatei; die Listen ändern sich erst, wenn die ganze Datei gelesen ist.
 * @param {Uint8Array} daten @param {string} name */
function oeffneDaten(daten, name) {
  const r = Kern.jsonMitBytes('gr_oeffne', daten);
  // Für Prüfungen: das Lesen ist fertig (es läuft nach dem Laden der Datei im Hintergrund).
  /** @type {any} */ (window).gelesen = true;
  if (r.fehler) {
    zeigeFehler(r.fehler, r.hinweis);
    return false;
  }
  // Erst jetzt, nach dem ganzen Lesen, ändern sich Listen und Lage, als ein Schritt.
  ersetzeDokument(r.knoten, r.kanten, r.lage, r.gerichtet);
  Zustand.dateiname = name;
  dateiUebernommen();
  // Was auffiel, ohne das Öffnen zu hindern (ein beschädigter Block), wie im Fenster danach.
  if (r.warnungen.length > 0) {
    zeigeMeldung(r.warnungen.join('\n'));
    sage(r.warnungen.join(' '));
  }
  return true;
}

/** Nach Öffnen oder Speichern: die Datei ist jetzt die der Seite, ohne Änderungen. */
function dateiUebernommen() {
  Listen.gespeichert = { knoten: Listen.knoten.value, kanten: Listen.kanten.value, lage: Kern.text('gr_lageblock'),
    gerichtet: Listen.gerichtet.checked };
  aktualisiereTitel();
  merkeListen();
}

function oeffneDateiwahl() {
  wennErsetzbar(waehleDatei);
}

function waehleDatei() {
  const w = /** @type {any} */ (window);
  if (typeof w.showOpenFilePicker === 'function') {
    w.showOpenFilePicker({ types: [{ description: qsTranslate('TDateiDialog', 'Textdateien'), accept: { 'text/plain': ['.txt'] } }] })
      .then((/** @type {any[]} */ griffe) => oeffneGriff(griffe[0]))
      .catch((/** @type {any} */ f) => {
        if (f?.name !== 'AbortError') zeigeFehler(String(f));
      });
    return;
  }
  /** @type {HTMLInputElement} */ (document.getElementById('datei_oeffnen')).click();
}

/** Öffnet eine Datei, in die die Seite zurückschreiben darf, und merkt sie unter „Zuletzt
 * geöffnet“. @param {any} griff @returns {Promise<void>} */
function oeffneGriff(griff) {
  return griff.getFile().then((/** @type {File} */ datei) => datei.arrayBuffer().then((daten) => {
    if (!oeffneDaten(new Uint8Array(daten), datei.name)) return;
    setzeDateigriff(griff, datei);
    merkeZuletzt(griff);
  }));
}

/** @param {File} datei */
function oeffneDatei(datei) {
  datei.arrayBuffer().then((daten) => {
    if (oeffneDaten(new Uint8Array(daten), datei.name)) setzeDateigriff(null, null);
  }, (f) => zeigeFehler(String(f)));
}

/** Eine abgelegte Datei: erst fragen, wenn Änderungen verloren gingen. @param {File} datei */
function oeffneAbgelegt(datei) {
  wennErsetzbar(() => oeffneDatei(datei));
}

/** Lädt Daten als Datei herunter. @param {BlobPart} daten @param {string} name @param {string} art */
function lade(daten, name, art) {
  const url = URL.createObjectURL(new Blob([daten], { type: art }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/** Die Graphdatei der Listen; ergeben sie keinen Graphen, die Meldung dazu. */
function graphdatei() {
  if (!Zustand.gueltig) {
    const f = Kern.json('gr_fehler');
    zeigeFehler(f.fehler, f.hinweis);
    return null;
  }
  return Kern.bytes('gr_datei');
}

/** Speichern: in die geöffnete Datei, wo das geht; sonst (und "unter") als Download. Erfüllt sich
 * mit true, wenn gespeichert ist. @param {boolean} unter @returns {Promise<boolean>} */
function speichere(unter) {
  const daten = graphdatei();
  if (!daten) return Promise.resolve(false);
  const w = /** @type {any} */ (window);
  const name = Zustand.dateiname || qsTranslate('Seite', 'Graph.txt');
  /** @type {Promise<void>} */
  let fertig;
  if (unter && typeof w.showSaveFilePicker === 'function') {
    fertig = w.showSaveFilePicker({ suggestedName: name,
      types: [{ description: qsTranslate('TDateiDialog', 'Textdateien'), accept: { 'text/plain': ['.txt'] } }] })
      .then((/** @type {any} */ griff) => schreibe(griff, daten).then(() => {
        Zustand.dateiname = griff.name;
        merkeZuletzt(griff);
      }));
  } else if (!unter && Dateigriff) {
    const griff = Dateigriff;
    fertig = darfUeberschreiben(griff).then((ja) => {
      if (!ja) throw new DOMException('', 'AbortError');
      return schreibe(griff, daten);
    });
  } else {
    lade(daten, name, 'text/plain');
    Zustand.dateiname = name;
    fertig = Promise.resolve();
  }
  return fertig.then(() => {
    dateiUebernommen();
    return true;
  }, (f) => {
    if (f?.name !== 'AbortError') zeigeFehler(String(f));
    return false;
  });
}

/** Schreibt die Datei und merkt sich, wie sie danach dasteht.
 * @param {any} griff @param {Uint8Array} daten @returns {Promise<void>} */
function schreibe(griff, daten) {
  return griff.createWritable().then((/** @type {any} */ s) => s.write(daten).then(() => s.close()))
    .then(() => griff.getFile())
    .then((/** @type {File} */ datei) => setzeDateigriff(griff, datei));
}

/** Erfüllt sich mit true, wenn Speichern die Datei ersetzen darf: Sie steht noch so da, wie die
 * Seite sie gelesen oder geschrieben hat, oder man will die andere Fassung überschreiben.
 * @param {any} griff @returns {Promise<boolean>} */
function darfUeberschreiben(griff) {
  const stand = Dateistand;
  return griff.getFile().then(
    (/** @type {File} */ d) => stand === null || (d.lastModified === stand.zeit && d.size === stand.groesse),
    // Nicht mehr zu lesen (etwa gelöscht): was dann nicht geht, meldet das Schreiben selbst.
    () => true)
    .then((/** @type {boolean} */ gleich) => gleich || frageUeberschreiben(griff.name));
}

/** Wie das Fenster: wer nur Eingabe drückt, überschreibt nichts. @param {string} name
 * @returns {Promise<boolean>} */
function frageUeberschreiben(name) {
  return frage(arg(qsTranslate('Anzeige', '»%1« wurde inzwischen anderswo geändert.'), name),
    qsTranslate('Anzeige', 'Ein anderes Programm oder ein zweites Fenster hat die Datei geschrieben, seit Graphen sie geöffnet oder gespeichert hat. Überschreiben ersetzt diese Fassung durch den Inhalt der Listen.'),
    [['ueberschreiben', ohneZugriffstaste(qsTranslate('Anzeige', 'Ü&berschreiben'))], ['', qsTranslate('Seite', 'Abbrechen')]], '')
    .then((antwort) => antwort === 'ueberschreiben');
}

// --- Bild exportieren und drucken ----------------------------------------------------------

/** Die Schriften der Seite als Stil im SVG: ein Bild aus einer SVG-Datei sieht die Seite nicht. */
function schriftstil() {
  let css = '';
  for (const regel of document.styleSheets[0]?.cssRules ?? []) {
    if (regel instanceof CSSFontFaceRule) css += regel.cssText;
  }
  return css ? `<style>${css}</style>` : '';
}

/** Zeichnet das Bild des Exports (hell, mit den Schriften der Seite) als Rasterbild.
 * @template T @param {(bild: HTMLImageElement) => T | Promise<T>} zeichne @returns {Promise<T>} */
function mitBild(zeichne) {
  const svg = Kern.text('gr_svg', Bild.breite, Bild.hoehe).replace(/(<svg[^>]*>)/, (m) => m + schriftstil());
  const bild = new Image();
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  bild.src = url;
  return bild.decode().then(() => zeichne(bild)).finally(() => URL.revokeObjectURL(url));
}

/** Das Bild als PNG, mindestens 1600 Pixel breit (für den Beamer), wie das Fenster.
 * @returns {Promise<Blob>} */
function pngBlob() {
  const b = Bild.breite;
  const h = Bild.hoehe;
  const faktor = Math.max(1, 1600 / b);
  return mitBild((bild) => new Promise((fertig, fehler) => {
    const c = document.createElement('canvas');
    c.width = Math.ceil(b * faktor);
    c.height = Math.ceil(h * faktor);
    const g = /** @type {CanvasRenderingContext2D} */ (c.getContext('2d'));
    g.scale(faktor, faktor);
    g.drawImage(bild, 0, 0, b, h);
    c.toBlob((x) => (x ? fertig(x) : fehler(new Error('PNG'))), 'image/png');
  }));
}

/** Der Export wie im Fenster: PNG, SVG, PDF oder TikZ. */
function oeffneExport() {
  if (!Zustand.gueltig) {
    const f = Kern.json('gr_fehler');
    return zeigeFehler(f.fehler, f.hinweis);
  }
  const d = /** @type {HTMLDialogElement} */ (document.getElementById('F_Export'));
  const form = /** @type {HTMLFormElement} */ (document.getElementById('FO_Export'));
  form.textContent = '';
  const kopf = document.createElement('h2');
  kopf.textContent = ohneZugriffstaste(qsTranslate('TForm1', 'Bild e&xportieren...'));
  form.append(kopf);
  const formate = [
    { art: 'png', titel: qsTranslate('TForm1', 'PNG-Bild (*.png)') },
    { art: 'svg', titel: qsTranslate('TForm1', 'SVG-Grafik (*.svg)') },
    { art: 'pdf', titel: qsTranslate('TForm1', 'PDF-Dokument (*.pdf)') },
    { art: 'tex', titel: qsTranslate('TForm1', 'TikZ für LaTeX (*.tex)') },
  ];
  for (const f of formate) {
    const k = document.createElement('button');
    k.value = f.art;
    k.id = 'EX_' + f.art;
    k.textContent = f.titel;
    form.append(k);
  }
  const ab = document.createElement('button');
  ab.value = '';
  ab.textContent = qsTranslate('Seite', 'Abbrechen');
  form.append(ab);
  d.onclose = () => {
    if (d.returnValue) exportiere(d.returnValue);
    d.returnValue = '';
  };
  d.showModal();
}

/** @param {string} art */
function exportiere(art) {
  const name = (Zustand.dateiname || 'Graph.txt').replace(/\.[^.]*$/, '') + '.' + art;
  const misslungen = (/** @type {unknown} */ f) =>
    zeigeFehler(qsTranslate('Bildexport', 'Das Bild ließ sich nicht erzeugen') + '.', String(f));
  if (art === 'png') pngBlob().then((blob) => lade(blob, name, 'image/png'), misslungen);
  if (art === 'pdf') pdfBlob().then((blob) => lade(blob, name, 'application/pdf'), misslungen);
  if (art === 'svg') lade(Kern.text('gr_svg', Bild.breite, Bild.hoehe), name, 'image/svg+xml');
  if (art === 'tex') lade(Kern.text('gr_tikz', Bild.breite, Bild.hoehe), name, 'application/x-tex');
}

function drucke() {
  if (!Zustand.gueltig) {
    const f = Kern.json('gr_fehler');
    return zeigeFehler(f.fehler, f.hinweis);
  }
  window.print();
}

function richteDateienEin() {
  ladeZuletzt();
  const wahl = /** @type {HTMLInputElement} */ (document.getElementById('datei_oeffnen'));
  wahl.onchange = () => {
    const d = wahl.files?.[0];
    wahl.value = '';
    if (d) oeffneDatei(d);
  };
  // Eine Datei, die man auf die Seite zieht, öffnet sich ebenso.
  document.addEventListener('dragover', (e) => {
    if (e.dataTransfer?.types.includes('Files')) e.preventDefault();
  });
  document.addEventListener('drop', (e) => {
    const d = e.dataTransfer?.files;
    if (!d || d.length !== 1) return;
    e.preventDefault();
    oeffneAbgelegt(d[0]);
  });
}
