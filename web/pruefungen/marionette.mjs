// @ts-check
// Firefox ohne Playwright: Debians firefox-esr spricht Marionette (JSON über TCP, je Nachricht
// "Länge:JSON"). Genug davon, um die Seite wie ein Schüler zu bedienen: laden, klicken, tippen,
// Text lesen, ein Bildschirmfoto.
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync, readFileSync, existsSync, rmSync } from 'node:fs';
import net from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

/** Wo firefox-esr liegt; null, wenn es fehlt. */
export function firefoxPfad() {
  for (const p of ['/usr/bin/firefox-esr', '/usr/bin/firefox']) if (existsSync(p)) return p;
  return null;
}

/** @param {number} ms */
const warte = (ms) => new Promise((r) => setTimeout(r, ms));

/** Was Firefox sonst von sich aus lädt (Einstellungen aus dem Netz, Module für Medien, Updates,
 * Listen gegen Betrug, Vorabverbindungen): abgeschaltet, damit eine Prüfung jede Verbindung der
 * Seite zuschreiben kann. Die Einstellungen aus dem Netz folgen services.settings.server nur mit
 * MOZ_REMOTE_SETTINGS_DEVTOOLS=1. */
const Still = {
  'services.settings.server': 'data:,#aus/v1',
  'media.gmp-manager.url': '', 'media.gmp-manager.updateEnabled': false, 'media.gmp-widevinecdm.enabled': false,
  'media.gmp-gmpopenh264.enabled': false, 'extensions.update.enabled': false, 'extensions.getAddons.cache.enabled': false,
  'extensions.blocklist.enabled': false, 'browser.safebrowsing.update.enabled': false,
  'browser.safebrowsing.provider.mozilla.updateURL': '', 'browser.safebrowsing.provider.google4.updateURL': '',
  'app.normandy.enabled': false, 'browser.region.network.url': '', 'browser.search.update': false,
  'network.dns.disablePrefetch': true, 'network.http.speculative-parallel-limit': 0, 'toolkit.telemetry.enabled': false,
  'datareporting.healthreport.uploadEnabled': false,
};

/** Ein Firefox ohne Bildschirm mit eigenem, leerem Profil; der Port kommt aus dem Profil, so
 * stören sich gleichzeitige Läufe nicht. Das Profil schaltet ab, was Firefox von sich aus lädt;
 * einstellungen kommen dazu. @param {Record<string, string | number | boolean>} [einstellungen] */
export async function starteFirefox(einstellungen = {}) {
  const pfad = firefoxPfad();
  if (!pfad) throw new Error('firefox-esr fehlt');
  const profil = mkdtempSync(join(tmpdir(), 'graphen-firefox-'));
  writeFileSync(join(profil, 'user.js'), [
    'user_pref("marionette.port", 0);',
    'user_pref("browser.shell.checkDefaultBrowser", false);',
    'user_pref("browser.startup.homepage_override.mstone", "ignore");',
    'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
    'user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);',
    'user_pref("app.update.disabledForTesting", true);',
    'user_pref("network.connectivity-service.enabled", false);',
    'user_pref("network.captive-portal-service.enabled", false);',
    'user_pref("intl.accept_languages", "de-DE");',
    // Fehler der Seite erscheinen so auf der Ausgabe des Prozesses ("JavaScript error: ADRESSE, ...").
    'user_pref("devtools.console.stdout.content", true);',
    ...Object.entries({ ...Still, ...einstellungen }).map(([k, w]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(w)});`),
    '',
  ].join('\n'));
  const prozess = spawn(pfad, ['--headless', '--marionette', '-remote-allow-system-access', '--no-remote', '--profile', profil, 'about:blank'],
    { stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, MOZ_CRASHREPORTER_DISABLE: '1', MOZ_REMOTE_SETTINGS_DEVTOOLS: '1', LANG: 'de_DE.UTF-8' } });
  let ausgabe = '';
  for (const strom of [prozess.stdout, prozess.stderr]) strom.on('data', (d) => { ausgabe += d.toString(); });
  const portdatei = join(profil, 'MarionetteActivePort');
  for (let i = 0; i < 300 && !existsSync(portdatei); i++) await warte(100);
  if (!existsSync(portdatei)) {
    prozess.kill();
    throw new Error('Firefox meldet keinen Marionette-Port');
  }
  const port = Number(readFileSync(portdatei, 'utf8').trim());
  const sitzung = new TMarionette(await verbinde(port));
  await sitzung.hallo;
  await sitzung.ruf('WebDriver:NewSession', { capabilities: {} });
  return {
    sitzung,
    /** Ausnahmen und Warnungen aus Skripten unter dieser Adresse (nicht die von Firefox selbst).
     * @param {string} adresse */
    fehlerUnter(adresse) {
      return ausgabe.split('\n').filter((z) => /^JavaScript (error|warning): /.test(z) && z.includes(adresse));
    },
    async beende() {
      await sitzung.ruf('WebDriver:DeleteSession').catch(() => {});
      sitzung.schliesse();
      prozess.kill();
      await new Promise((r) => prozess.once('exit', r));
      rmSync(profil, { recursive: true, force: true });
    },
  };
}

/** @param {number} port @returns {Promise<net.Socket>} */
function verbinde(port) {
  return new Promise((ja, nein) => {
    const s = net.connect(port, '127.0.0.1', () => ja(s));
    s.once('error', nein);
  });
}

class TMarionette {
  /** @param {net.Socket} s */
  constructor(s) {
    this.s = s;
    this.puffer = Buffer.alloc(0);
    this.nummer = 0;
    /** @type {Map<number, {ja: (w: any) => void, nein: (f: Error) => void}>} */
    this.offen = new Map();
    /** @type {(w: any) => void} */
    let begruesst = () => {};
    this.hallo = new Promise((r) => { begruesst = r; });
    s.on('data', (d) => {
      this.puffer = Buffer.concat([this.puffer, d]);
      for (;;) {
        const i = this.puffer.indexOf(':');
        if (i < 0) return;
        const n = Number(this.puffer.subarray(0, i).toString());
        if (this.puffer.length < i + 1 + n) return;
        const nachricht = JSON.parse(this.puffer.subarray(i + 1, i + 1 + n).toString('utf8'));
        this.puffer = this.puffer.subarray(i + 1 + n);
        if (!Array.isArray(nachricht)) {
          begruesst(nachricht);
          continue;
        }
        const [, nr, fehler, wert] = nachricht;
        const o = this.offen.get(nr);
        this.offen.delete(nr);
        if (!o) continue;
        if (fehler) o.nein(new Error(`${fehler.error}: ${fehler.message}`));
        else o.ja(wert);
      }
    });
  }

  /** @param {string} befehl @param {object} [werte] @returns {Promise<any>} */
  ruf(befehl, werte = {}) {
    const nr = ++this.nummer;
    const text = JSON.stringify([0, nr, befehl, werte]);
    this.s.write(`${Buffer.byteLength(text)}:${text}`);
    return new Promise((ja, nein) => this.offen.set(nr, { ja, nein }));
  }

  schliesse() {
    this.s.end();
  }

  /** Das erste Element zu einem CSS-Selektor; wartet bis zu 10 s darauf. @param {string} css */
  async element(css) {
    for (let i = 0; i < 100; i++) {
      const gefunden = await this.ruf('WebDriver:FindElements', { using: 'css selector', value: css });
      if (gefunden.length > 0) return Object.values(gefunden[0])[0];
      await warte(100);
    }
    throw new Error(`kein Element ${css}`);
  }

  /** @param {string} css */
  async anzahl(css) {
    return (await this.ruf('WebDriver:FindElements', { using: 'css selector', value: css })).length;
  }

  /** @param {string} css */
  async klicke(css) {
    await this.ruf('WebDriver:ElementClick', { id: await this.element(css) });
  }

  /** @param {string} css */
  async text(css) {
    return /** @type {string} */ ((await this.ruf('WebDriver:GetElementText', { id: await this.element(css) })).value);
  }

  /** @param {string} css @param {string} name */
  async eigenschaft(css, name) {
    return (await this.ruf('WebDriver:GetElementProperty', { id: await this.element(css), name })).value;
  }

  /** Ersetzt den Inhalt eines Eingabefelds durch Getipptes. @param {string} css @param {string} tasten */
  async tippe(css, tasten) {
    const id = await this.element(css);
    await this.ruf('WebDriver:ElementClear', { id });
    await this.ruf('WebDriver:ElementSendKeys', { id, text: tasten });
  }

  /** Führt code (der Rumpf einer Funktion) im Skriptraum der Seite aus, wo auch ihre const und
   * let stehen, die Skripte von Marionette nicht sehen: als eingefügtes Skript (die
   * Sicherheitsregel der Seite erlaubt eingebettete). Gibt zurück, was code zurückgibt (als JSON).
   * @param {string} code @param {any[]} [werte] als "werte" im Rumpf */
  async imSeitenraum(code, werte = []) {
    const text = await this.ruf('WebDriver:ExecuteScript', {
      script: `const s = document.createElement('script');
        s.textContent = 'document.documentElement.dataset.pruefung = JSON.stringify(((werte) => {' + arguments[0] + '})(' + arguments[1] + ') ?? null);';
        document.documentElement.append(s);
        s.remove();
        const t = document.documentElement.dataset.pruefung;
        delete document.documentElement.dataset.pruefung;
        return t;`,
      args: [code, JSON.stringify(werte)],
    });
    return JSON.parse(text.value);
  }

  /** Wie imSeitenraum, für einen Rumpf, der ein Promise zurückgibt: wartet bis zu 30 s auf
   * dessen Wert. @param {string} code @param {any[]} [werte] */
  async imSeitenraumWarte(code, werte = []) {
    await this.imSeitenraum(`Promise.resolve((() => { ${code} })()).then(
      (w) => { document.documentElement.dataset.fertig = JSON.stringify({ w: w ?? null }); },
      (f) => { document.documentElement.dataset.fertig = JSON.stringify({ f: String(f) }); });`, werte);
    for (let i = 0; i < 300; i++) {
      const t = (await this.ruf('WebDriver:ExecuteScript', { script: `const t = document.documentElement.dataset.fertig;
        delete document.documentElement.dataset.fertig; return t ?? null;`, args: [] })).value;
      if (t) {
        const e = JSON.parse(t);
        if ('f' in e) throw new Error(e.f);
        return e.w;
      }
      await warte(100);
    }
    throw new Error('keine Antwort aus der Seite');
  }

  /** Setzt den sichtbaren Bereich der Seite (nicht das Fenster samt Leisten) auf diese Größe in
   * CSS-Pixeln. Schmaler als 500 Pixel wird ein Fenster von Firefox nicht: dann vergrößert die
   * Ansicht der Seite (wie ein Telefon mit mehr Pixeln je CSS-Pixel), in Schritten von 1/60.
   * @param {number} breite @param {number} hoehe */
  async ansicht(breite, hoehe) {
    const faktor = breite >= 500 ? 1 : 60 / Math.floor((60 * breite) / 500);
    await this.ruf('Marionette:SetContext', { value: 'chrome' });
    await this.ruf('WebDriver:ExecuteScript', { script: 'gBrowser.selectedBrowser.fullZoom = arguments[0];', args: [faktor] });
    await this.ruf('Marionette:SetContext', { value: 'content' });
    const rand = async () => {
      const r = (await this.ruf('WebDriver:GetWindowRect')).width;
      const [b, h] = (await this.ruf('WebDriver:ExecuteScript', { script: 'return [innerWidth, innerHeight]', args: [] })).value;
      return { b: r - b * faktor, h: (await this.ruf('WebDriver:GetWindowRect')).height - h * faktor };
    };
    const r = await rand();
    await this.ruf('WebDriver:SetWindowRect', { width: Math.round(breite * faktor + r.b), height: Math.round(hoehe * faktor + r.h) });
  }

  /** Tippt mit dem Finger an diesen Stellen (Bildpunkte der Seite), nacheinander.
   * @param {{x: number, y: number}[]} orte */
  async beruehre(orte) {
    /** @type {object[]} */
    const schritte = [];
    for (const o of orte) {
      schritte.push({ type: 'pointerMove', x: Math.round(o.x), y: Math.round(o.y), duration: 0 },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }, { type: 'pause', duration: 60 });
    }
    await this.ruf('WebDriver:PerformActions', { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions: schritte }] });
    await this.ruf('WebDriver:ReleaseActions');
  }

  /** Das ganze Fenster als PNG. */
  async foto() {
    return Buffer.from((await this.ruf('WebDriver:TakeScreenshot', { full: false })).value, 'base64');
  }
}
