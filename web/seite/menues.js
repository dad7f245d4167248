// @ts-check
// Die Menüleiste wie im Fenster: Menüs mit Zugriffstasten (Alt und der unterstrichene
// Buchstabe), Einträge mit ihrer Taste, alles mit der Tastatur bedienbar (Pfeile, Eingabe,
// Escape) und mit den Rollen, die ein Vorleser kennt.

/** Ein Eintrag; haken: ein Schalter, wahl: einer aus einer Gruppe (wie die Farben).
 * @typedef {{id: string, titel: string, taste?: string, hilfe?: string, aktion?: () => void,
 *   aktiv?: () => boolean, haken?: () => boolean, wahl?: () => boolean, trenner?: boolean}} TEintrag */
/** @typedef {{id: string, titel: string, eintraege: TEintrag[]}} TMenue */

/** @type {TMenue[]} */
let Menues = [];
/** @type {HTMLElement | null} */
let OffenesMenue = null;
/** Wo der Fokus vor der Menüleiste stand: Dorthin kehrt er nach einem Befehl zurück, wie im
 * Fenster. @type {HTMLElement | null} */
let FokusVorMenue = null;

/** Der Menüknopf eines Menüs. @param {TMenue} m */
function menueknopf(m) {
  return /** @type {HTMLButtonElement} */ (document.getElementById(m.id));
}

/** @param {TMenue[]} menues */
function baueMenueleiste(menues) {
  Menues = menues;
  const leiste = /** @type {HTMLElement} */ (document.getElementById('menueleiste'));
  leiste.textContent = '';
  leiste.setAttribute('aria-label', qsTranslate('TForm1', 'Menü'));
  leiste.addEventListener('focusin', (e) => {
    const von = e.relatedTarget;
    if (!(von instanceof Node && leiste.contains(von))) FokusVorMenue = von instanceof HTMLElement ? von : null;
  });
  for (const m of menues) {
    const halter = document.createElement('div');
    halter.className = 'menuehalter';
    const knopf = document.createElement('button');
    knopf.type = 'button';
    knopf.id = m.id;
    knopf.className = 'menueknopf';
    knopf.setAttribute('role', 'menuitem');
    knopf.setAttribute('aria-haspopup', 'menu');
    knopf.setAttribute('aria-expanded', 'false');
    knopf.tabIndex = m === menues[0] ? 0 : -1;
    setzeTitel(knopf, m.titel);
    const liste = document.createElement('div');
    liste.className = 'menue';
    liste.id = m.id + '_liste';
    liste.setAttribute('role', 'menu');
    liste.setAttribute('aria-label', ohneZugriffstaste(m.titel));
    liste.hidden = true;
    knopf.addEventListener('click', () => (liste.hidden ? oeffneMenue(m, false) : schliesseMenue()));
    knopf.addEventListener('keydown', (e) => menueleistenTaste(e, m));
    halter.append(knopf, liste);
    leiste.append(halter);
  }
}

/** Füllt ein Menü frisch, damit Haken und gesperrte Einträge stimmen. @param {TMenue} m */
function fuelleMenue(m) {
  const liste = /** @type {HTMLElement} */ (document.getElementById(m.id + '_liste'));
  liste.textContent = '';
  for (const e of m.eintraege) {
    if (e.trenner) {
      const t = document.createElement('div');
      t.setAttribute('role', 'separator');
      t.className = 'trenner';
      liste.append(t);
      continue;
    }
    liste.append(menueeintrag(e, nachBefehl));
  }
  return liste;
}

/** Ein Eintrag eines Menüs oder des Kontextmenüs. @param {TEintrag} e @param {() => void} danach */
function menueeintrag(e, danach) {
  const b = document.createElement('button');
  b.type = 'button';
  b.id = e.id;
  b.tabIndex = -1;
  const haken = e.haken ? e.haken() : e.wahl ? e.wahl() : undefined;
  b.setAttribute('role', e.wahl ? 'menuitemradio' : haken === undefined ? 'menuitem' : 'menuitemcheckbox');
  if (haken !== undefined) b.setAttribute('aria-checked', String(haken));
  const titel = document.createElement('span');
  titel.className = 'eintragstitel';
  setzeTitel(titel, e.titel);
  b.append(titel);
  if (e.taste) {
    const t = document.createElement('span');
    t.className = 'taste';
    // Der Name des Eintrags ist sein Titel; die Taste sagt aria-keyshortcuts.
    t.setAttribute('aria-hidden', 'true');
    t.textContent = tastenname(e.taste);
    b.append(t);
    b.setAttribute('aria-keyshortcuts', e.taste.replace('Ctrl', 'Control').replace('Plus', '+').replace('Minus', '-'));
  }
  if (e.hilfe) b.title = e.hilfe;
  b.dataset.zugriff = zugriffstaste(e.titel);
  const aktiv = e.aktiv ? e.aktiv() : true;
  if (!aktiv) b.setAttribute('aria-disabled', 'true');
  b.addEventListener('click', () => {
    if (b.getAttribute('aria-disabled') === 'true') return;
    danach();
    e.aktion?.();
  });
  return b;
}

/** @param {TMenue} m @param {boolean} mitFokus */
function oeffneMenue(m, mitFokus) {
  schliesseMenue();
  const liste = fuelleMenue(m);
  liste.hidden = false;
  const knopf = menueknopf(m);
  knopf.setAttribute('aria-expanded', 'true');
  OffenesMenue = liste;
  liste.onkeydown = (e) => menueTaste(e, liste, m);
  if (mitFokus) ersterEintrag(liste)?.focus();
}

/** @param {boolean} [zurueck] den Fokus dorthin, wo er vor dem Menü war */
function schliesseMenue(zurueck = false) {
  if (!OffenesMenue) return;
  const liste = OffenesMenue;
  OffenesMenue = null;
  liste.hidden = true;
  const knopf = /** @type {HTMLElement} */ (liste.previousElementSibling);
  knopf.setAttribute('aria-expanded', 'false');
  if (zurueck && liste.contains(document.activeElement)) knopf.focus();
}

/** Nach einem Befehl aus der Leiste: der Fokus wieder dort, wo er vor ihr war; ein Befehl, der
 * ihn selbst setzt (ein Dialog, das Feld der Übung), setzt ihn danach. */
function nachBefehl() {
  const war = OffenesMenue?.contains(document.activeElement) ?? false;
  schliesseMenue(war);
  zurueckAusDerLeiste();
}

function zurueckAusDerLeiste() {
  const ziel = FokusVorMenue;
  if (ziel?.isConnected && ziel.offsetParent !== null) ziel.focus();
}

/** @param {HTMLElement} liste */
function eintraege(liste) {
  return /** @type {HTMLButtonElement[]} */ ([...liste.querySelectorAll('button')]);
}

/** @param {HTMLElement} liste */
function ersterEintrag(liste) {
  return eintraege(liste).find((b) => b.getAttribute('aria-disabled') !== 'true') ?? eintraege(liste)[0];
}

/** @param {KeyboardEvent} e @param {TMenue} m */
function menueleistenTaste(e, m) {
  const i = Menues.indexOf(m);
  const nachbar = (/** @type {number} */ d) => {
    const n = Menues[(i + d + Menues.length) % Menues.length];
    const offen = OffenesMenue !== null;
    menueknopf(m).tabIndex = -1;
    menueknopf(n).tabIndex = 0;
    menueknopf(n).focus();
    if (offen) oeffneMenue(n, true);
  };
  if (e.key === 'ArrowRight') nachbar(1);
  else if (e.key === 'ArrowLeft') nachbar(-1);
  else if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') oeffneMenue(m, true);
  else if (e.key === 'Escape' && OffenesMenue === null) zurueckAusDerLeiste();
  else if (e.key === 'Escape') schliesseMenue(true);
  else return;
  e.preventDefault();
}

/** @param {KeyboardEvent} e @param {HTMLElement} liste @param {TMenue} m */
function menueTaste(e, liste, m) {
  const alle = eintraege(liste);
  const i = alle.indexOf(/** @type {HTMLButtonElement} */ (document.activeElement));
  const gehe = (/** @type {number} */ d) => alle[(i + d + alle.length) % alle.length]?.focus();
  if (e.key === 'ArrowDown') gehe(1);
  else if (e.key === 'ArrowUp') gehe(i < 0 ? 0 : -1);
  else if (e.key === 'Home') alle[0]?.focus();
  else if (e.key === 'End') alle[alle.length - 1]?.focus();
  else if (e.key === 'Escape') schliesseMenue(true);
  else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
    const n = Menues[(Menues.indexOf(m) + (e.key === 'ArrowRight' ? 1 : -1) + Menues.length) % Menues.length];
    oeffneMenue(n, true);
  } else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
    // Der unterstrichene Buchstabe wählt den Eintrag, wie im Menü des Fensters.
    const b = alle.find((x) => x.dataset.zugriff === e.key.toLowerCase());
    if (!b) return;
    b.click();
  } else return;
  e.preventDefault();
  e.stopPropagation();
}

/** Alt und der unterstrichene Buchstabe öffnen ein Menü. @param {KeyboardEvent} e */
function zugriffstasteDerLeiste(e) {
  if (!e.altKey || e.ctrlKey || e.metaKey || e.key.length !== 1) return false;
  const taste = e.key.toLowerCase();
  const m = Menues.find((x) => zugriffstaste(x.titel) === taste) ??
    Menues.find((x) => zugriffstaste(x.titel) === (e.code.startsWith('Key') ? e.code.slice(3).toLowerCase() : ''));
  if (!m) return false;
  oeffneMenue(m, true);
  return true;
}

/** Ob ein Tastendruck die Taste eines Eintrags ist ("Ctrl+2", "F5", "Ctrl+Shift+S").
 * @param {KeyboardEvent} e @param {string} taste */
function passtTaste(e, taste) {
  if (!taste) return false;
  const teile = taste.split('+');
  const haupt = teile[teile.length - 1];
  const mit = (/** @type {string} */ n) => teile.includes(n);
  // Plus liegt oft auf einer Umschalttaste: dort zählt Umschalt nicht.
  const umschaltEgal = haupt === 'Plus';
  if (e.ctrlKey !== mit('Ctrl') || (!umschaltEgal && e.shiftKey !== mit('Shift')) || e.altKey !== mit('Alt')) return false;
  if (/^F\d+$/.test(haupt)) return e.key === haupt;
  // Plus auch auf der Taste = (englische Tastatur), wie im Fenster.
  if (haupt === 'Plus') return e.key === '+' || e.key === '=' || e.code === 'NumpadAdd';
  if (haupt === 'Minus') return e.key === '-' || e.code === 'NumpadSubtract';
  if (/^\d$/.test(haupt)) return e.code === 'Digit' + haupt || e.code === 'Numpad' + haupt || e.key === haupt;
  return e.key.toLowerCase() === haupt.toLowerCase();
}

/** Führt den Eintrag aus, dessen Taste gedrückt ist. @param {KeyboardEvent} e */
function tasteEinesEintrags(e) {
  for (const m of Menues) {
    for (const x of m.eintraege) {
      if (x.taste && passtTaste(e, x.taste) && (!x.aktiv || x.aktiv())) {
        schliesseMenue();
        x.aktion?.();
        return true;
      }
    }
  }
  return false;
}

document.addEventListener('pointerdown', (e) => {
  if (OffenesMenue && !(/** @type {HTMLElement} */ (e.target)).closest('.menuehalter')) schliesseMenue();
});
