// @ts-check
// Zuletzt geöffnet, wie im Fenster: bis zu acht Dateien, unten im Menü Datei. Die Seite kennt
// keine Pfade, nur Griffe auf Dateien; wo der Browser sie behalten lässt (Chromium, in
// IndexedDB), stehen sie dort, sonst fehlt die Liste ganz.

const Zuletzt = {
  /** Die Griffe, der zuletzt geöffnete zuerst. @type {any[]} */
  griffe: [],
  hoechstzahl: 8,
  /** Jede Änderung der Liste wartet auf die vorige: zwei rasch nacheinander verlören sonst eine. */
  folge: Promise.resolve(),
};

/** Reiht eine Änderung der Liste ein. @param {() => Promise<void>} aenderung */
function aendereZuletzt(aenderung) {
  Zuletzt.folge = Zuletzt.folge.then(aenderung).catch(() => {});
}

function zuletztMoeglich() {
  return typeof (/** @type {any} */ (window).showOpenFilePicker) === 'function';
}

/** @returns {Promise<IDBDatabase>} */
function zuletztDatenbank() {
  return new Promise((fertig, fehler) => {
    // Gesperrter Speicher wirft schon hier; dann merkt sich die Seite nur nichts.
    const r = indexedDB.open('graphen', 1);
    r.onupgradeneeded = () => r.result.createObjectStore('zuletzt');
    r.onsuccess = () => fertig(r.result);
    r.onerror = () => fehler(r.error);
  });
}

/** Ein Schritt in der Ablage der Griffe. @param {IDBTransactionMode} art
 * @param {(ablage: IDBObjectStore) => IDBRequest} was @returns {Promise<any>} */
function inZuletztAblage(art, was) {
  return zuletztDatenbank().then((db) => new Promise((fertig, fehler) => {
    const t = db.transaction('zuletzt', art);
    const r = was(t.objectStore('zuletzt'));
    t.oncomplete = () => fertig(r.result);
    t.onerror = () => fehler(t.error);
    t.onabort = () => fehler(t.error);
  }).finally(() => db.close()));
}

/** Beim Start: die gemerkte Liste ins Menü. */
function ladeZuletzt() {
  if (!zuletztMoeglich()) return;
  aendereZuletzt(() => inZuletztAblage('readonly', (a) => a.get('griffe')).then((g) => {
    if (Array.isArray(g)) zeigeZuletzt(g);
  }));
}

/** Die Liste im Menü und in der Ablage. @param {any[]} griffe */
function setzeZuletzt(griffe) {
  zeigeZuletzt(griffe);
  // Was der Browser nicht ablegen kann, bleibt bis zum Neuladen im Menü.
  inZuletztAblage('readwrite', (a) => a.put(Zuletzt.griffe, 'griffe')).catch(() => {});
}

/** @param {any[]} griffe */
function zeigeZuletzt(griffe) {
  Zuletzt.griffe = griffe.slice(0, Zuletzt.hoechstzahl);
  const datei = Menues.find((m) => m.id === 'MI_Datei');
  if (!datei) return;
  datei.eintraege = datei.eintraege.filter((e) => !e.id.startsWith('MI_Zuletzt') && e.id !== 'N_Zuletzt');
  if (Zuletzt.griffe.length === 0) return;
  datei.eintraege.push({ id: 'N_Zuletzt', titel: '', trenner: true }, ...Zuletzt.griffe.map((g, i) => ({
    // Die Ziffer als Zugriffstaste, wie im Fenster.
    id: 'MI_Zuletzt' + (i + 1), titel: `&${i + 1} ${String(g.name).replace(/&/g, '&&')}`,
    hilfe: qsTranslate('THilfe', 'Öffnet eine der zuletzt geöffneten Dateien.'),
    aktion: () => wennErsetzbar(() => oeffneZuletzt(g)),
  })));
}

/** Die Griffe ohne den auf dieselbe Datei. @param {any[]} griffe @param {any} griff
 * @returns {Promise<any[]>} */
function ohneGriff(griffe, griff) {
  return Promise.all(griffe.map((g) => Promise.resolve().then(() => g.isSameEntry(griff)).catch(() => false)))
    .then((gleich) => griffe.filter((_, i) => !gleich[i]));
}

/** Eine eben geöffnete oder gespeicherte Datei nach vorn. @param {any} griff */
function merkeZuletzt(griff) {
  if (!zuletztMoeglich()) return;
  aendereZuletzt(() => ohneGriff(Zuletzt.griffe, griff).then((rest) => setzeZuletzt([griff, ...rest])));
}

/** @param {any} griff */
function oeffneZuletzt(griff) {
  erlaubtLesen(griff).then(() => oeffneGriff(griff)).catch((/** @type {any} */ f) => {
    if (f?.name === 'AbortError') return;
    if (f?.name === 'NotFoundError') {
      // Eine verschwundene Datei fliegt aus der Liste, wie im Fenster.
      aendereZuletzt(() => ohneGriff(Zuletzt.griffe, griff).then(setzeZuletzt));
      return zeigeFehler(arg(qsTranslate('Seite', '»%1« ist nicht mehr da.'), griff.name),
        qsTranslate('Seite', 'Die Datei wurde verschoben, umbenannt oder gelöscht; „Zuletzt geöffnet“ nennt sie nicht mehr.'));
    }
    if (f?.name === 'NotAllowedError') {
      return zeigeFehler(arg(qsTranslate('Seite', 'Der Browser lässt die Seite »%1« nicht lesen.'), griff.name),
        arg(qsTranslate('Seite', 'Öffnen Sie die Datei mit „%1“.'), ohneZugriffstaste(qsTranslate('TForm1', '&Öffnen...'))));
    }
    zeigeFehler(String(f));
  });
}

/** Nach einem Neuladen fragt Chromium erst, ob die Seite die Datei wieder lesen darf.
 * @param {any} griff @returns {Promise<void>} */
function erlaubtLesen(griff) {
  if (typeof griff.queryPermission !== 'function') return Promise.resolve();
  return griff.queryPermission({ mode: 'read' })
    .then((/** @type {string} */ z) => (z === 'granted' ? z : griff.requestPermission({ mode: 'read' })))
    .then((/** @type {string} */ z) => {
      if (z !== 'granted') throw new DOMException(z, 'NotAllowedError');
    });
}
