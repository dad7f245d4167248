// @ts-check
// Die Tafel (was der Algorithmus sich merkt, und seine Tabelle) unter dem Bild, wenn dieses
// schmal ist (ein Telefon hochkant): dort würde sie im Bild so klein, dass man sie nicht lesen
// kann, und nähme dem Graphen die Breite. Den Inhalt liefert der Kern, wie für das Bild.

/** Ab dieser Breite des Bildes (CSS-Pixel, ohne Ansichtsfaktor) steht die Tafel im Bild. */
const TafelImBildAb = 560;

/** @param {number} breite die Breite des Bildes */
function tafelImBild(breite) {
  return breite >= TafelImBildAb;
}

/** Zeigt die Tafel des gezeigten Stands unter dem Bild, oder keine. @param {boolean} darunter */
function zeigeTafel(darunter) {
  const bereich = /** @type {HTMLElement} */ (document.getElementById('tafelbereich'));
  /** @type {{zeilen: string[], kopf: string[], zellen: string[][], arten: string[][], markiert: number}} */
  const t = darunter ? Kern.json('gr_bildtafel') : { zeilen: [], kopf: [], zellen: [], arten: [], markiert: 0 };
  bereich.hidden = t.zeilen.length === 0 && t.kopf.length === 0 && t.zellen.length === 0;
  if (bereich.hidden) {
    bereich.textContent = '';
    return;
  }
  const neu = document.createDocumentFragment();
  for (const z of t.zeilen) {
    const p = document.createElement('p');
    p.textContent = z;
    neu.append(p);
  }
  if (t.kopf.length > 0 || t.zellen.length > 0) {
    const tabelle = document.createElement('table');
    const kopf = tabelle.createTHead().insertRow();
    for (const k of t.kopf) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = k;
      kopf.append(th);
    }
    const rumpf = tabelle.createTBody();
    t.zellen.forEach((zeile, i) => {
      const tr = rumpf.insertRow();
      // Wie im Bild: fett, mit Grund und ▶ davor, auch ohne Farbe zu finden.
      if (i + 1 === t.markiert) {
        tr.className = 'markiert';
        tr.setAttribute('aria-current', 'true');
      }
      zeile.forEach((z, j) => {
        const zelle = tr.insertCell();
        // Wie im Bild: überholt durchgestrichen, endgültig im Kasten (die Klasse sagt, wie).
        const art = t.arten[i]?.[j] ?? '';
        if (!art) return void (zelle.textContent = z);
        zelle.className = art;
        const wert = document.createElement('span');
        wert.textContent = z;
        zelle.append(wert);
      });
    });
    neu.append(tabelle);
  }
  bereich.replaceChildren(neu);
}
