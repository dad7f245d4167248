// @ts-check
// Das Bild als PDF, wie „Bild exportieren“ im Fenster: eine A4-Seite (quer, wenn das Bild breiter
// als hoch ist) mit 12 mm Rand, das Bild oben mittig so groß wie möglich, hell. Der Kern hat
// keinen Schreiber für PDF mit Schrift; darum ist das Bild hier ein Raster in Druckauflösung
// (300 dpi), gezeichnet aus demselben SVG wie der PNG-Export, in der Datei verlustfrei gepackt.

const PdfAufloesung = 300;
const PunkteJeMm = 72 / 25.4;

/** Wo das Bild auf der Seite steht, in Punkten, und wie viele Pixel es hat.
 * @param {number} b @param {number} h Breite und Höhe des Bildes */
function pdfSeite(b, h) {
  const quer = b >= h;
  const seite = { breite: (quer ? 297 : 210) * PunkteJeMm, hoehe: (quer ? 210 : 297) * PunkteJeMm };
  const rand = 12 * PunkteJeMm;
  const s = Math.min((seite.breite - 2 * rand) / b, (seite.hoehe - 2 * rand) / h);
  const w = b * s;
  const hh = h * s;
  return {
    breite: seite.breite, hoehe: seite.hoehe, w, h: hh, x: rand + (seite.breite - 2 * rand - w) / 2, y: seite.hoehe - rand - hh,
    pixelBreite: Math.round((w / 72) * PdfAufloesung), pixelHoehe: Math.round((hh / 72) * PdfAufloesung),
  };
}

/** Die Pixel des Bildes als RGB, auf Weiß. @param {number} pb @param {number} ph
 * @returns {Promise<Uint8Array<ArrayBuffer>>} */
function pdfPixel(pb, ph) {
  return mitBild((bild) => {
    const c = document.createElement('canvas');
    c.width = pb;
    c.height = ph;
    const g = /** @type {CanvasRenderingContext2D} */ (c.getContext('2d'));
    g.fillStyle = '#fff';
    g.fillRect(0, 0, pb, ph);
    g.drawImage(bild, 0, 0, pb, ph);
    const rgba = g.getImageData(0, 0, pb, ph).data;
    const rgb = new Uint8Array(pb * ph * 3);
    for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
      rgb[j] = rgba[i];
      rgb[j + 1] = rgba[i + 1];
      rgb[j + 2] = rgba[i + 2];
    }
    return rgb;
  });
}

/** Gepackt wie FlateDecode, wo der Browser es kann (nicht in Firefox vor 113, Safari vor 16.4);
 * sonst ungepackt, das PDF wird nur größer. @param {Uint8Array<ArrayBuffer>} daten
 * @returns {Promise<{daten: Uint8Array<ArrayBuffer>, gepackt: boolean}>} */
function pdfPacke(daten) {
  if (typeof CompressionStream !== 'function') return Promise.resolve({ daten, gepackt: false });
  const strom = new Blob([daten]).stream().pipeThrough(new CompressionStream('deflate'));
  return new Response(strom).arrayBuffer().then((a) => ({ daten: new Uint8Array(a), gepackt: true }));
}

/** Das PDF des Bildes. @returns {Promise<Blob>} */
function pdfBlob() {
  const lage = pdfSeite(Bild.breite, Bild.hoehe);
  return pdfPixel(lage.pixelBreite, lage.pixelHoehe).then(pdfPacke).then(({ daten, gepackt }) => {
    const z = (/** @type {number} */ x) => x.toFixed(2);
    const inhalt = `q ${z(lage.w)} 0 0 ${z(lage.h)} ${z(lage.x)} ${z(lage.y)} cm /Bild Do Q\n`;
    /** @type {(string | Uint8Array<ArrayBuffer>)[][]} */
    const objekte = [
      ['<< /Type /Catalog /Pages 2 0 R >>'],
      ['<< /Type /Pages /Kids [3 0 R] /Count 1 >>'],
      [`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${z(lage.breite)} ${z(lage.hoehe)}] ` +
        '/Resources << /XObject << /Bild 5 0 R >> >> /Contents 4 0 R >>'],
      [`<< /Length ${inhalt.length} >>\nstream\n${inhalt}endstream`],
      [`<< /Type /XObject /Subtype /Image /Width ${lage.pixelBreite} /Height ${lage.pixelHoehe} ` +
        `/ColorSpace /DeviceRGB /BitsPerComponent 8${gepackt ? ' /Filter /FlateDecode' : ''} /Length ${daten.length} >>\nstream\n`,
      daten, '\nendstream'],
      // Titel und Ersteller wie das PDF des Fensters (in PDF-Text nur ASCII, Klammern geschützt).
      [`<< /Title (${pdfText(qsTranslate('Bildexport', 'Graph'))}) /Creator (Graphen) >>`],
    ];
    return pdfDatei(objekte);
  });
}

/** @param {string} t */
function pdfText(t) {
  return t.replace(/[^\x20-\x7e]/g, '?').replace(/[()\\]/g, '\\$&');
}

/** Setzt die Objekte (1 .. n, das letzte die Angaben zum Dokument) mit Verweistafel zusammen.
 * @param {(string | Uint8Array<ArrayBuffer>)[][]} objekte @returns {Blob} */
function pdfDatei(objekte) {
  const kodierer = new TextEncoder();
  /** @type {Uint8Array<ArrayBuffer>[]} */
  const teile = [];
  let laenge = 0;
  const schreibe = (/** @type {string | Uint8Array<ArrayBuffer>} */ t) => {
    const b = typeof t === 'string' ? kodierer.encode(t) : t;
    teile.push(b);
    laenge += b.length;
  };
  schreibe('%PDF-1.4\n');
  // Eine Zeile mit Bytes über 127: so gilt die Datei überall als binär.
  schreibe(new Uint8Array([0x25, 0xe2, 0xe3, 0xcf, 0xd3, 0x0a]));
  /** @type {number[]} */
  const orte = [];
  objekte.forEach((o, i) => {
    orte.push(laenge);
    schreibe(`${i + 1} 0 obj\n`);
    for (const t of o) schreibe(t);
    schreibe('\nendobj\n');
  });
  const tafel = laenge;
  schreibe(`xref\n0 ${objekte.length + 1}\n0000000000 65535 f \n`);
  for (const o of orte) schreibe(`${String(o).padStart(10, '0')} 00000 n \n`);
  schreibe(`trailer\n<< /Size ${objekte.length + 1} /Root 1 0 R /Info ${objekte.length} 0 R >>\nstartxref\n${tafel}\n%%EOF\n`);
  return new Blob(teile, { type: 'application/pdf' });
}
