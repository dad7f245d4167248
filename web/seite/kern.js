// @ts-check
// Der Kern im Browser: ruft die C-Funktionen der Schnittstelle (web/kern/Schnittstelle.cpp)
// mit Zeichenketten und Zahlen und liest Text, JSON oder Bytes zurück.

/** @typedef {string | number} TWert */

class TKern {
  /** @param {TKernmodul} modul */
  constructor(modul) {
    this.m = modul;
  }

  /** Ruft eine Funktion; Zeichenketten gehen als UTF-8 im Speicher des Kerns hinein.
   * @param {string} name @param {TWert[]} werte @returns {number} */
  ruf(name, ...werte) {
    /** @type {number[]} */
    const frei = [];
    const args = werte.map((w) => {
      if (typeof w === 'number') return w;
      const n = this.m.lengthBytesUTF8(w) + 1;
      const p = this.m._malloc(n);
      this.m.stringToUTF8(w, p, n);
      frei.push(p);
      return p;
    });
    const f = /** @type {(...a: number[]) => number} */ (this.m['_' + name]);
    if (typeof f !== 'function') throw new Error('Der Kern kennt ' + name + ' nicht');
    try {
      return f(...args);
    } finally {
      for (const p of frei) this.m._free(p);
    }
  }

  /** @param {string} name @param {TWert[]} werte */
  text(name, ...werte) {
    return this.m.UTF8ToString(this.ruf(name, ...werte));
  }

  /** @param {string} name @param {TWert[]} werte @returns {any} */
  json(name, ...werte) {
    return JSON.parse(this.text(name, ...werte));
  }

  /** Bytes (auch mit NUL), Länge aus gr_laenge. @param {string} name @param {TWert[]} werte */
  bytes(name, ...werte) {
    const p = this.ruf(name, ...werte);
    const n = /** @type {() => number} */ (this.m._gr_laenge)();
    return this.m.HEAPU8.slice(p, p + n);
  }

  /** Eine Funktion mit Bytes als erstem Wert (Zeiger und Länge). @param {string} name @param {Uint8Array} daten @returns {any} */
  jsonMitBytes(name, daten) {
    const p = this.m._malloc(Math.max(1, daten.length));
    this.m.HEAPU8.set(daten, p);
    try {
      const f = /** @type {(p: number, n: number) => number} */ (this.m['_' + name]);
      return JSON.parse(this.m.UTF8ToString(f(p, daten.length)));
    } finally {
      this.m._free(p);
    }
  }
}
