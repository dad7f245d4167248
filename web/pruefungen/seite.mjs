// @ts-check
// Gemeinsames der Browserprüfungen: Debians Chromium über playwright-core, die Seite von der
// Platte (file://). Jede Seite scheitert an jeder Anfrage außer der Seite selbst und an jedem
// Fehler in der Konsole; nichts wird geladen, nichts gesendet.
import { chromium } from 'playwright-core';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export const Quellen = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const Seite = process.env.GRAPHEN_SEITE ?? join(Quellen, 'build', 'web', 'graphen.html');
export const Programm = process.env.GRAPHEN_PROGRAMM ?? join(Quellen, 'build', 'graphen');
export const Beispielordner = join(Quellen, 'beispiele');
export const Browser = process.env.GRAPHEN_BROWSER ?? '/usr/bin/chromium';

if (!existsSync(Seite)) throw new Error(`${Seite} fehlt: erst skripte/web.sh --bauen`);

/** @type {import('playwright-core').Browser | null} */
let browser = null;

export async function starteBrowser() {
  browser ??= await chromium.launch({ executablePath: Browser });
  return browser;
}

export async function beendeBrowser() {
  await browser?.close();
  browser = null;
}

/**
 * Öffnet die Seite in einem frischen Kontext (leerer Speicher des Browsers) und sammelt, was
 * nicht sein darf: Anfragen ins Netz, Fehler in der Konsole, Ausnahmen der Seite.
 * @param {{sprache?: string, breite?: number, hoehe?: number, touch?: boolean, farbschema?: 'light' | 'dark'}} [o]
 */
export async function oeffneSeite(o = {}) {
  const b = await starteBrowser();
  const kontext = await b.newContext({
    locale: o.sprache ?? 'de-DE',
    viewport: { width: o.breite ?? 1600, height: o.hoehe ?? 1000 },
    hasTouch: o.touch ?? false,
    colorScheme: o.farbschema ?? 'light',
    acceptDownloads: true,
  });
  const seite = await kontext.newPage();
  /** @type {string[]} */
  const verstoesse = [];
  const adresse = pathToFileURL(Seite).href;
  seite.on('request', (r) => {
    // Einzig erlaubt außer der Seite: blob:-Adressen, die die Seite selbst im Speicher anlegt
    // (das Bild für den PNG-Export, Downloads); sie verlassen den Browser nie.
    if (r.url() !== adresse && !r.url().startsWith('blob:')) verstoesse.push('Anfrage: ' + r.url().slice(0, 120));
  });
  seite.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') verstoesse.push(`Konsole (${m.type()}): ${m.text().slice(0, 300)}`);
  });
  seite.on('pageerror', (f) => verstoesse.push('Ausnahme: ' + f.message + ' ' + (f.stack ?? '').slice(0, 500)));
  await seite.goto(adresse);
  await seite.waitForSelector('body.bereit');
  return {
    seite,
    kontext,
    verstoesse,
    async schliesse() {
      await kontext.close();
    },
  };
}

/** Wählt einen Menüeintrag mit der Maus, wie ein Benutzer: Menü öffnen, Eintrag klicken.
 * @param {import('playwright-core').Page} seite @param {string} menue @param {string} eintrag */
export async function waehle(seite, menue, eintrag) {
  await seite.click('#' + menue);
  await seite.click('#' + eintrag);
}

/** Was `graphen --steps KEY DATEI --json` sagt, in der Sprache LANG.
 * @param {string} schluessel @param {string} datei @param {string} [sprache] @param {string[]} [mehr] */
export function desktopJson(schluessel, datei, sprache = 'de_DE.UTF-8', mehr = []) {
  try {
    const aus = execFileSync(Programm, ['--steps', schluessel, ...mehr, '--json', datei], {
      env: { ...process.env, LANG: sprache, LC_ALL: sprache, LANGUAGE: '' },
      maxBuffer: 64 * 1024 * 1024,
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    return JSON.parse(aus.toString('utf8'));
  } catch (/** @type {any} */ f) {
    // Lehnt die Analyse den Graphen ab (etwa die topologische Sortierung einen ungerichteten),
    // zeigt die Seite dieselbe Meldung als Fehler: "graphen: Meldung." und die Erläuterung.
    if (f.status !== 1 || !f.stderr) throw f;
    const [meldung, hinweis] = f.stderr.toString('utf8').split('\n');
    return { fehler: meldung.replace(/^graphen: /, ''), hinweis };
  }
}

/** Die Schritte, die Meldung und das Gitter, wie die Seite sie zeigt. Läuft in der Seite:
 * Playwright und Marionette reichen diese Funktion hinein. */
export function liesErgebnis() {
  const details = /** @type {HTMLDetailsElement} */ (document.getElementById('alle_schritte'));
  details.open = true;
  details.dispatchEvent(new Event('toggle'));
  const schritte = [...document.querySelectorAll('#schrittliste li')].map((li) => li.textContent ?? '');
  const t = /** @type {HTMLTableElement} */ (document.getElementById('SG_Matrix'));
  const gitter = [...t.rows].map((r) => [...r.cells].map((c) => c.textContent ?? ''));
  return {
    meldung: document.getElementById('meldungstext')?.textContent ?? '',
    fehler: document.getElementById('meldung')?.classList.contains('fehler') ?? false,
    schritte,
    gitter,
    nummer: document.getElementById('LB_Nummer')?.textContent ?? '',
  };
}

/** Wie die Seite aufgeteilt ist: was seitlich übersteht, wo Bild und Listen stehen, wie weit
 * die Knoten das Bild ausfüllen, die Tafel im Bild oder darunter (mit Schriftgröße und ob ein
 * Kopf abgeschnitten ist). Läuft in der Seite, wie liesErgebnis. */
export function liesAufteilung() {
  const ort = (/** @type {string} */ id) => /** @type {HTMLElement} */ (document.getElementById(id)).getBoundingClientRect();
  const bild = ort('bild');
  const knoten = [...document.querySelectorAll('#bild circle[data-platz]')].map((k) => k.getBoundingClientRect());
  const tafel = /** @type {HTMLElement} */ (document.getElementById('tafelbereich'));
  const zellen = [...tafel.querySelectorAll('th, td')].map((z) => /** @type {HTMLElement} */ (z));
  return {
    uebersteht: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    bildOben: ort('PB_Graph').top,
    listenOben: ort('listen').top,
    knotenbreite: (Math.max(...knoten.map((k) => k.right)) - Math.min(...knoten.map((k) => k.left))) / bild.width,
    tafelImBild: document.querySelectorAll('#bild svg .tafel').length > 0,
    tafelDarunter: !tafel.hidden && tafel.getBoundingClientRect().height > 0,
    kopf: [...tafel.querySelectorAll('th')].map((z) => z.textContent),
    kleinsteSchrift: Math.min(...zellen.map((z) => parseFloat(getComputedStyle(z).fontSize))),
    abgeschnitten: zellen.filter((z) => z.scrollWidth > z.clientWidth).map((z) => z.textContent),
  };
}

/** @param {import('playwright-core').Page} seite */
export const gezeigtesErgebnis = (seite) => seite.evaluate(liesErgebnis);

/** Was die Seite zeigt, gegen `graphen --steps … --json`: Meldung, Schritte, Leiste, Gitter.
 * @param {any} erwartet @param {ReturnType<typeof liesErgebnis>} gezeigt @param {string} wo */
export function vergleiche(erwartet, gezeigt, wo) {
  if (erwartet.fehler) {
    assert.equal(gezeigt.fehler, true, wo + ': Ergebnis statt Fehler');
    assert.equal(gezeigt.meldung, erwartet.fehler, wo + ': Fehlermeldung');
    return;
  }
  assert.equal(gezeigt.fehler, false, wo + ': Fehler statt Ergebnis: ' + gezeigt.meldung);
  assert.equal(gezeigt.meldung, erwartet.text, wo + ': Meldung');
  assert.deepEqual(gezeigt.schritte, erwartet.schritte.map((/** @type {any} */ s) => s.text), wo + ': Schritte');
  // Die Leiste steht am Ende, beim Ergebnis: "Schritt 14 von 14"; ohne Schritte leer.
  const n = erwartet.schritte.length;
  if (n === 0) assert.equal(gezeigt.nummer, '', wo);
  if (n > 0) assert.deepEqual(gezeigt.nummer.match(/\d+/g), [String(n), String(n)], wo + ': ' + gezeigt.nummer);
  if (erwartet.gitter) {
    const k = erwartet.gitter.kopf.length;
    assert.deepEqual(gezeigt.gitter[0].slice(1, k + 1), erwartet.gitter.kopf, wo + ': Kopf des Gitters');
    for (let j = 0; j < k; j++) {
      assert.equal(gezeigt.gitter[j + 1][0], erwartet.gitter.kopf[j], wo + ': Zeilenkopf');
      assert.deepEqual(gezeigt.gitter[j + 1].slice(1, k + 1), erwartet.gitter.zeilen[j], wo + `: Gitterzeile ${j + 1}`);
    }
  }
}

/** Wartet, bis das Bild neu gezeichnet ist (Ziehen und Größenänderungen zeichnen im nächsten
 * Bild des Browsers). @param {import('playwright-core').Page} seite */
export const einBild = (seite) =>
  seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(0)))));

/** Die Mitte eines Knotens im Bild, in Bildpunkten der Seite.
 * @param {import('playwright-core').Page} seite @param {number} platz */
export async function knotenmitte(seite, platz) {
  await einBild(seite);
  const b = await seite.locator(`#bild circle[data-platz="${platz}"][class^="knoten"]`).first().boundingBox();
  if (!b) throw new Error('Knoten ' + platz + ' fehlt im Bild');
  return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
}

/** Das Arbeitsblatt des Programms (`graphen --arbeitsblatt`), daneben TeX und Graphdateien.
 * @param {string} pdf @param {string} aufgaben @param {number} nummer @param {number} gruppen
 * @param {string} graphdatei leer: erzeugte Graphen @param {string} sprache 'de' oder 'en'
 * @param {string} [start] das Zeichen des Startknotens */
export function programmblatt(pdf, aufgaben, nummer, gruppen, graphdatei, sprache, start = '') {
  execFileSync(Programm, ['--arbeitsblatt', pdf, '--aufgaben', aufgaben, '--seed', String(nummer), '--gruppen', String(gruppen),
    ...(start ? ['--von', start] : []), ...(graphdatei ? [graphdatei] : [])], { env: { ...process.env, LANG: sprache === 'en' ? 'en_US.UTF-8' : 'de_DE.UTF-8',
    LC_ALL: '', LANGUAGE: '', QT_QPA_PLATFORM: 'offscreen' }, stdio: 'pipe' });
}

/** Die Wörter eines PDF in der Folge, in der es sie schreibt, ohne die Seitenzahlen und ohne die
 * Namen der Graphdateien. @param {string} pdf */
export function pdfWoerter(pdf) {
  // NFKC: Qt setzt „fi“ als Ligatur, der Browser nicht.
  const text = execFileSync('pdftotext', ['-raw', '-enc', 'UTF-8', pdf, '-']).toString('utf8').normalize('NFKC');
  return text.split('\f').flatMap((seite, i) => {
    const w = seite.split(/\s+/).filter(Boolean);
    if (w[0] === String(i + 1)) w.shift();
    if (w.at(-1) === String(i + 1)) w.pop();
    return w;
  }).join(' ').replace(/(Graphdatei|Graph file): \S+?(; |(?= ))/g, '').split(' ').filter(Boolean);
}

/** Die TeX-Datei ohne die Namen der Graphdateien. @param {string} tex */
export const ohneGraphdateien = (tex) => tex.replace(/\{\\footnotesize (Graphdatei|Graph file): [^;\n]*\}\\par\n/g, '')
  .replace(/(Graphdatei|Graph file): [^;\n]*; /g, '');
