// @ts-check
// Dieselbe Datei in Debians Firefox (über Marionette, ohne Playwright): jede Analyse auf jedem
// Beispiel wie `graphen --steps … --json`, getippte Graphen und Befehle aus den Menüs, der
// Finger. Marionette meldet keine Anfragen; darum zeigen alle Proxys des Profils auf einen
// Horcher dieser Prüfung, der jede Verbindung festhält, die Firefox aufbaut: jede ist ein Fehler
// (was Firefox von sich aus lädt, ist im Profil abgeschaltet).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Seite, Beispielordner, desktopJson, liesErgebnis, liesAufteilung, vergleiche, pdfWoerter, programmblatt } from './seite.mjs';
import { firefoxPfad, starteFirefox } from './marionette.mjs';

const Ordner = mkdtempSync(join(tmpdir(), 'graphen-ff-'));
const Adresse = pathToFileURL(Seite).href;
/** @type {Awaited<ReturnType<typeof starteFirefox>> | null} */
let ff = null;
/** Die erste Zeile jeder Verbindung, die Firefox aufgebaut hat ("GET http://…", "CONNECT …"). */
const anfragen = /** @type {string[]} */ ([]);
const horcher = net.createServer((v) => {
  v.on('error', () => {});
  v.once('data', (d) => {
    anfragen.push(d.toString('latin1').split('\r\n')[0]);
    v.destroy();
  });
});

// Fehlt Firefox, ist das kein Fehler der Seite; die Pakete der Prüfungen bringen ihn mit.
const ohne = firefoxPfad() ? false : 'firefox-esr ist nicht installiert';

/** Die Sitzung, solange Firefox läuft. */
const sitzung = () => /** @type {NonNullable<typeof ff>} */ (ff).sitzung;

before(async () => {
  if (ohne) return;
  await new Promise((r) => horcher.listen(0, '127.0.0.1', () => r(0)));
  const port = /** @type {net.AddressInfo} */ (horcher.address()).port;
  ff = await starteFirefox({
    'network.proxy.type': 1, 'network.proxy.share_proxy_settings': true, 'network.proxy.no_proxies_on': '',
    'network.proxy.allow_hijacking_localhost': true, 'network.proxy.socks_remote_dns': true,
    'network.proxy.http': '127.0.0.1', 'network.proxy.http_port': port, 'network.proxy.ssl': '127.0.0.1',
    'network.proxy.ssl_port': port, 'network.proxy.socks': '127.0.0.1', 'network.proxy.socks_port': port,
  });
  // Der Horcher hört wirklich: eine Seite ohne Sicherheitsregel fragt, die Anfrage kommt bei ihm an.
  await sitzung().ruf('WebDriver:Navigate', { url: 'about:blank' });
  await sitzung().ruf('WebDriver:ExecuteAsyncScript', {
    script: 'const fertig = arguments[arguments.length - 1]; fetch("http://probe.invalid/").finally(() => fertig(0));', args: [],
  });
  assert.ok(anfragen.some((a) => a.includes('probe.invalid')), 'der Horcher sieht keine Anfrage: ' + JSON.stringify(anfragen));
  anfragen.length = 0;
  await sitzung().ansicht(1280, 800);
  await sitzung().ruf('WebDriver:Navigate', { url: Adresse });
  await sitzung().element('body.bereit');
});
after(async () => {
  await ff?.beende();
  horcher.close();
});

/** Am Ende jeder Prüfung: keine Verbindung, kein Skriptfehler der Seite. */
function nichtsHinaus() {
  assert.deepEqual(anfragen, [], 'Verbindungen aus Firefox');
  assert.deepEqual(/** @type {NonNullable<typeof ff>} */ (ff).fehlerUnter(Adresse), []);
}

test('in Firefox: jede Analyse auf jedem Beispiel wie graphen --steps --json', { skip: ohne }, async () => {
  const s = sitzung();
  const tafel = await s.imSeitenraum('return Zustand.tafel;');
  let laeufe = 0;
  for (const [i, b] of tafel.beispiele.entries()) {
    // Ein Beispiel und jeder Befehl über die Einträge der Menüs, alles in einem Zug in der Seite.
    const gezeigt = await s.imSeitenraum(`waehleBeispiel(werte[0]);
      const lies = ${liesErgebnis.toString()};
      return Zustand.tafel.menues.flatMap((m) => m.analysen.map((a) => {
        document.getElementById(m.objektname).click();
        document.getElementById(a.objektname).click();
        return lies();
      }));`, [i]);
    const analysen = tafel.menues.flatMap((/** @type {any} */ m) => m.analysen);
    assert.equal(gezeigt.length, analysen.length);
    for (const [k, a] of analysen.entries()) {
      vergleiche(desktopJson(a.schluessel, join(Beispielordner, b.datei)), gezeigt[k], `Firefox: ${a.schluessel} auf ${b.datei}`);
      laeufe++;
    }
  }
  assert.ok(laeufe >= 100, `${laeufe} Läufe`);
  nichtsHinaus();
});

/** Die Graphdatei zu zwei Listen, wie das Fenster sie schriebe. @param {string[]} k @param {string[]} e */
function graphdatei(k, e) {
  const d = join(Ordner, `g${k.join('')}-${e.length}.txt`);
  writeFileSync(d, [String(k.length), ...k, '-'.repeat(21), String(e.length), ...e, ''].join('\n'), 'latin1');
  return d;
}

// Menü, Eintrag, Schlüssel der Befehlszeile: je eine Art Antwort aus der Tafel.
const Befehle = [
  ['MI_Eulerkreis', 'MI_FindeEulerkreis', 'eulerkreis'],
  ['MI_Traversierung', 'MI_Tiefensuche', 'tiefensuche'],
  ['MI_Darstellung', 'MI_Adjazenzmatrix', 'adjazenzmatrix'],
  ['MI_Wege', 'MI_Dijkstra', 'dijkstra'],
  ['MI_Rundreise', 'MI_Hamilton', 'hamilton'],
];

test('in Firefox: getippter Graph, Befehle aus den Menüs wie das Programm', { skip: ohne }, async () => {
  const s = sitzung();
  // Das letzte Beispiel der vorigen Prüfung ist gerichtet; getippt wird hier ein ungerichteter.
  await s.imSeitenraum('schalteGerichtet(false); return 0;');
  for (const [knoten, kanten] of [[['A', 'B', 'C', 'D'], ['AB 2', 'BC 1', 'CD', 'DA 4', 'AC 2,5']],
    [['A', 'B', 'C'], ['AB', 'BC', 'CA']]]) {
    await s.tippe('#M_Knoten', knoten.join('\n'));
    await s.tippe('#M_Kanten', kanten.join('\n'));
    // Das Bild folgt dem Tippen: ein Kreis je Knoten.
    for (let i = 0; i < 50 && (await s.anzahl('#bild circle[class^="knoten"][data-platz]')) < knoten.length; i++) {
      await new Promise((r) => setTimeout(r, 50));
    }
    assert.ok(await s.anzahl(`#bild circle[class^="knoten"][data-platz="${knoten.length}"]`) >= 1, 'Knoten im Bild');
    const datei = graphdatei(knoten, kanten.map((k) => k.replace(',', '.')));
    for (const [menue, eintrag, schluessel] of Befehle) {
      await s.klicke('#' + menue);
      await s.klicke('#' + eintrag);
      const erwartet = desktopJson(schluessel, datei);
      const wo = `${schluessel} auf ${kanten.join(' ')}`;
      assert.equal(await s.text('#meldungstext'), erwartet.text, wo);
      const n = erwartet.schritte.length;
      if (n > 0) assert.deepEqual((await s.text('#LB_Nummer')).match(/\d+/g), [String(n), String(n)], wo);
      if (erwartet.gitter) {
        const kopf = erwartet.gitter.kopf;
        for (let j = 0; j < kopf.length; j++) {
          const zeile = [];
          for (let i = 0; i < kopf.length; i++) zeile.push(await s.text(`#SG_Matrix tr:nth-child(${j + 2}) > :nth-child(${i + 2})`));
          assert.deepEqual(zeile, erwartet.gitter.zeilen[j], `${wo}: Zeile ${j + 1}`);
        }
      }
    }
  }
  // Für den Blick darauf: das Bildschirmfoto liegt neben den Graphdateien.
  writeFileSync(join(Ordner, 'firefox.png'), await s.foto());
  nichtsHinaus();
});

test('in Firefox mit dem Finger: zweimal Tippen ins Leere ist ein Knoten und ein Schritt des Rückgängig', { skip: ohne }, async () => {
  const s = sitzung();
  for (const [breite, hoehe] of [[1024, 768], [390, 844]]) {
    await s.ansicht(breite, hoehe);
    await s.ruf('WebDriver:Navigate', { url: Adresse });
    await s.element('body.bereit');
    const vorher = await s.eigenschaft('#M_Knoten', 'value');
    const anzahl = await s.imSeitenraum('return Zustand.namen.length;');
    const ort = await s.imSeitenraum(`const b = Bild.inhalt.getBoundingClientRect();
      const frei = (x, y) => [-6, 6].every((d) => treffer(x + d, y + d).art === '' && treffer(x - d, y + d).art === '');
      for (let y = 0.3 * b.height; y < 0.7 * b.height; y += 7)
        for (let x = 0.2 * b.width; x < 0.8 * b.width; x += 7) if (frei(x, y)) return { x: b.x + x, y: b.y + y };
      return null;`);
    assert.ok(ort, 'ein leerer Ort im Bild');
    await s.beruehre([ort, ort]);
    const wo = `${breite}×${hoehe}`;
    assert.equal(await s.imSeitenraum('return Zustand.namen.length;'), anzahl + 1, wo);
    await s.ruf('WebDriver:PerformActions', { actions: [{ type: 'key', id: 'tasten', actions: [
      { type: 'keyDown', value: '\uE009' }, { type: 'keyDown', value: 'z' }, { type: 'keyUp', value: 'z' }, { type: 'keyUp', value: '\uE009' }] }] });
    await s.ruf('WebDriver:ReleaseActions');
    assert.equal(await s.eigenschaft('#M_Knoten', 'value'), vorher, wo + ': ein Rückgängig');
  }
  nichtsHinaus();
});

const AxeQuelle = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

test('in Firefox bei 390×844, 1024×768, 1280×800 und 1920×1080: die Tafel lesbar, auf dem Telefon unter dem Bild, axe-core ohne Verstoß', { skip: ohne }, async () => {
  const s = sitzung();
  await s.imSeitenraum(AxeQuelle);
  for (const [breite, hoehe] of [[390, 844], [1024, 768], [1280, 800], [1920, 1080]]) {
    await s.ansicht(breite, hoehe);
    // Dijkstra auf dem Stadtplan, beim achten Schritt, wie im Bild des README.
    const a = await s.imSeitenraum(`const i = Zustand.tafel.beispiele.findIndex((b) => b.datei === 'stadtplan.txt');
      dateiUebernommen();
      waehleBeispiel(i);
      document.getElementById('MI_Wege').click();
      document.getElementById('MI_Dijkstra').click();
      waehleSchritt(7);
      zeichneJetzt();
      return { ...(${liesAufteilung.toString()})(), breite: innerWidth, hoehe: innerHeight };`);
    writeFileSync(join(Ordner, `firefox-${breite}.png`), await s.foto());
    const wo = `${breite}×${hoehe}: ${JSON.stringify(a)}`;
    assert.deepEqual([a.breite, a.hoehe], [breite, hoehe], wo);
    assert.ok(a.uebersteht <= 0, wo);
    assert.equal(a.tafelImBild, breite >= 500, wo);
    assert.equal(a.tafelDarunter, breite < 500, wo);
    if (breite < 500) {
      assert.ok(a.bildOben < a.listenOben, wo);
      assert.ok(a.kleinsteSchrift >= 12 && a.abgeschnitten.length === 0 && a.knotenbreite >= 0.6, wo);
    }
    // Hell und, bei 1280×800, auch dunkel.
    for (const farben of breite === 1280 ? ['hell', 'dunkel'] : ['hell']) {
      const verstoesse = await s.imSeitenraumWarte(`waehleFarben(werte[0]);
        return axe.run(document, { resultTypes: ['violations'] })
          .then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.slice(0, 4).map((n) => n.target.join(' ')).join(' | ')));`, [farben]);
      assert.deepEqual(verstoesse, [], `axe-core in Firefox, ${breite}×${hoehe}, ${farben}`);
    }
    await s.imSeitenraum(`waehleFarben('system');`);
  }
  nichtsHinaus();
});

test('in Firefox: das Arbeitsblatt gedruckt Wort für Wort wie das PDF des Programms', { skip: ohne }, async () => {
  const s = sitzung();
  await s.ansicht(1280, 800);
  const programm = join(Ordner, 'blatt.pdf');
  programmblatt(programm, 'eulerkreis,adjazenzmatrix,tiefensuche', 4711, 1, '', 'de');
  await s.imSeitenraum(`Object.assign(Blattwahl, { aufgaben: ['eulerkreis', 'adjazenzmatrix', 'tiefensuche'], nummer: 4711,
    gruppen: 1, mitListen: false }); zeigeArbeitsblatt();`);
  // Der Druck von Firefox selbst (WebDriver: Print), A4 ohne eigene Ränder: die der Seite gelten.
  const druck = await s.ruf('WebDriver:Print', { page: { width: 21, height: 29.7 }, margin: { top: 0, bottom: 0, left: 0, right: 0 },
    background: true });
  const seite = join(Ordner, 'blatt-firefox.pdf');
  writeFileSync(seite, Buffer.from(druck.value, 'base64'));
  assert.deepEqual(pdfWoerter(seite), pdfWoerter(programm));
  await s.imSeitenraum('schliesseArbeitsblatt();');
  nichtsHinaus();
});
