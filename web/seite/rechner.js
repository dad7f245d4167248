// @ts-check
// Langwierige Analysen (Hamilton, genaue Färbung) rechnet auf großen Graphen ein zweiter Kern in
// einem Worker vor, wie das Fenster in einem eigenen Faden: Die Seite friert nie ein, ein Fenster
// zählt die Suchschritte und lässt abbrechen. Der Worker entsteht aus dem Skript des Kerns in
// dieser Datei (als Blob; nichts wird geladen), bekommt die Listen und gibt den Vorrat des Kerns
// als Text zurück, den der Kern der Seite übernimmt; danach antwortet die Analyse dort sofort.
// Abbrechen beendet den Worker; der nächste entsteht neu.

/** @type {Worker | null} */
let Rechner = null;

/** Was im Worker läuft: der Kern, und je Auftrag Listen setzen, vorrechnen, den Vorrat senden.
 * Der Kern meldet seine Schritte über meldeFortschritt, höchstens zehnmal je Sekunde. */
function rechnerImWorker() {
  /** @type {any} */
  const ort = self;
  /** @type {any} */
  let Kern = null;
  let zuletzt = 0;
  /** @param {number} n */
  ort.meldeFortschritt = (n) => {
    const jetzt = performance.now();
    if (jetzt - zuletzt < 100) return;
    zuletzt = jetzt;
    ort.postMessage({ fortschritt: n });
  };
  /** @param {any} m @param {string} name @param {(string | number)[]} werte */
  const ruf = (m, name, ...werte) => {
    /** @type {number[]} */
    const frei = [];
    const args = werte.map((w) => {
      if (typeof w === 'number') return w;
      const n = m.lengthBytesUTF8(w) + 1;
      const p = m._malloc(n);
      m.stringToUTF8(w, p, n);
      frei.push(p);
      return p;
    });
    try {
      return m['_' + name](...args);
    } finally {
      for (const p of frei) m._free(p);
    }
  };
  /** @type {Promise<any> | null} */
  let bereit = null;
  ort.onmessage = (/** @type {MessageEvent} */ e) => {
    if (!bereit) {
      const s = atob(ort.GraphenKernWasm);
      const b = new Uint8Array(s.length);
      for (let i = 0; i < s.length; i++) b[i] = s.charCodeAt(i);
      bereit = ort.GraphenKern({ wasmBinary: b });
    }
    /** @type {Promise<any>} */ (bereit).then((m) => {
      Kern = m;
      rechne(e.data);
    });
  };
  /** @param {any} a */
  const rechne = (a) => {
    // Was schiefgeht, meldet sich erst bei der Analyse selbst, im Kern der Seite.
    let vorrat = '';
    try {
      ruf(Kern, 'gr_setze_gerichtet', a.gerichtet ? 1 : 0);
      ruf(Kern, 'gr_listen', a.knoten, a.kanten);
      vorrat = Kern.UTF8ToString(ruf(Kern, 'gr_vorrechnen', a.schluessel, a.start, a.ziel));
    } catch (f) {
      vorrat = '';
    }
    ort.postMessage({ vorrat });
  };
}

/** Der Worker, beim ersten Bedarf aus dem Skript des Kerns gebaut; null, wo der Browser keinen
 * erlaubt (dann rechnet die Seite selbst, wie bisher). */
function rechner() {
  if (Rechner) return Rechner;
  const kern = /** @type {HTMLElement} */ (document.getElementById('kernskript')).textContent ?? '';
  const quelle = kern + '\nself.GraphenKernWasm = GraphenKernWasm;\n(' + rechnerImWorker.toString() + ')();\n';
  const adresse = URL.createObjectURL(new Blob([quelle], { type: 'text/javascript' }));
  try {
    Rechner = new Worker(adresse);
  } catch (f) {
    Rechner = null;
  }
  URL.revokeObjectURL(adresse);
  return Rechner;
}

/** Rechnet die Analyse auf dem Graphen der Listen vor, wenn der Kern es verlangt, mit einem Fenster,
 * das nach 300 ms die Suchschritte zählt und Abbrechen anbietet; es hält bis dahin alle Eingaben
 * fern, damit die Listen bleiben, wofür gerechnet wird. null: nichts vorzurechnen, die Analyse
 * antwortet gleich.
 * @param {string} schluessel @param {number} start @param {number} ziel
 * @returns {Promise<{fertig: boolean, schritte: number}> | null} */
function rechneVor(schluessel, start, ziel) {
  const w = Kern.ruf('gr_braucht_vorrechnen', schluessel) !== 0 ? rechner() : null;
  if (!w) return null;
  const fenster = /** @type {HTMLDialogElement} */ (document.getElementById('F_Rechnen'));
  const text = /** @type {HTMLElement} */ (document.getElementById('LB_Rechnen'));
  const knopf = /** @type {HTMLButtonElement} */ (document.getElementById('BT_RechnenAbbrechen'));
  let schritte = 0;
  const zeige = () => { text.textContent = Kern.text('gr_rechentext', schritte); };
  zeige();
  knopf.textContent = qsTranslate('THintergrundfenster', 'Abbrechen');
  fenster.classList.remove('sichtbar');
  fenster.showModal();
  const verzoegert = setTimeout(() => fenster.classList.add('sichtbar'), 300);
  return new Promise((fertig) => {
    const ende = (/** @type {boolean} */ geschafft) => {
      clearTimeout(verzoegert);
      w.onmessage = null;
      knopf.onclick = null;
      fenster.oncancel = null;
      fenster.close();
      fertig({ fertig: geschafft, schritte });
    };
    const abbrechen = (/** @type {Event} */ e) => {
      e.preventDefault();
      w.terminate();
      Rechner = null;
      ende(false);
    };
    knopf.onclick = abbrechen;
    fenster.oncancel = abbrechen;
    // Ein Worker, der nicht starten kann: die Seite rechnet selbst.
    w.onerror = () => {
      w.onerror = null;
      Rechner = null;
      ende(true);
    };
    w.onmessage = (e) => {
      if (typeof e.data.fortschritt === 'number') {
        schritte = e.data.fortschritt;
        zeige();
        return;
      }
      Kern.ruf('gr_nimm_vorrat', e.data.vorrat);
      ende(true);
    };
    w.postMessage({
      schluessel, start, ziel, gerichtet: Listen.gerichtet.checked,
      knoten: Listen.knoten.value, kanten: Listen.kanten.value,
    });
  });
}
