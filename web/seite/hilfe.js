// @ts-check
// Die Kurzanleitung und "Über Graphen", aus denselben Texten wie im Fenster; die Tabelle der
// Befehle entsteht aus den Menüs der Seite, also aus der Tafel der Analysen.

/** @param {string} t */
function html(t) {
  return t.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c] ?? c);
}

/** Was ein Befehl tut, wie in der Kurzanleitung des Fensters. @param {TEintrag} e */
function befehlstext(e) {
  if (e.hilfe) return e.hilfe;
  switch (e.id) {
    case 'MI_Oeffnen': return qsTranslate('THilfe', 'Liest eine Graphdatei in die beiden Listen. Sie ändern sich erst, wenn die ganze Datei gelesen ist.');
    case 'MI_Sichern': return qsTranslate('THilfe', 'Speichert in die geöffnete Datei; ist keine geöffnet, fragt es nach dem Namen.');
    case 'MI_SpeichernUnter': return qsTranslate('THilfe', 'Speichert unter einem neuen Namen.');
    case 'MI_BildExportieren': return qsTranslate('THilfe', 'Speichert die Zeichnung als PNG, SVG, PDF oder TikZ, etwa für ein Arbeitsblatt.');
    case 'MI_Drucken': return qsTranslate('THilfe', 'Druckt die Zeichnung.');
    case 'MI_Kurzanleitung': return qsTranslate('THilfe', 'Zeigt diese Seite.');
    default: return '';
  }
}

/** Die Einträge eines Menüs für die Tabelle der Befehle: statt der zuletzt geöffneten Dateien
 * eine Zeile für alle, wie im Fenster. @param {TMenue} m @returns {TEintrag[]} */
function kurzanleitungseintraege(m) {
  const eintraege = m.eintraege.filter((e) => !e.id.startsWith('MI_Zuletzt'));
  if (m.id !== 'MI_Datei' || !zuletztMoeglich()) return eintraege;
  return [...eintraege, { id: 'MI_Zuletzt', titel: qsTranslate('TForm1', 'Zuletzt &geöffnet'),
    hilfe: qsTranslate('THilfe', 'Öffnet eine der zuletzt geöffneten Dateien.') }];
}

function kurzanleitungHtml() {
  const a = (/** @type {string} */ t) => `<p>${t}</p>\n`;
  const u = (/** @type {string} */ t) => `<h3>${html(t)}</h3>\n`;
  let h = '';
  h += u(qsTranslate('THilfe', 'Einen Graphen eingeben'));
  h += a(qsTranslate('THilfe', 'Links stehen zwei Listen. In die <b>Liste der Knoten</b> kommt je Zeile ein Knoten, benannt mit einem Zeichen: A, B, C … (auch Ziffern und Umlaute; a und A sind verschiedene Knoten). In die <b>Liste der Kanten</b> kommt je Zeile eine Kante als ihre beiden Enden: AB verbindet A mit B, AA ist eine Schlinge, zweimal BC sind zwei Kanten zwischen B und C.'));
  h += a(qsTranslate('THilfe', 'Eine Kante kann ein Gewicht tragen, eine Zahl nach einem Leerzeichen: AB 7 oder AB 2,5 (Komma oder Punkt, höchstens drei Stellen nach dem Komma, nicht negativ). Eine Kante ohne Zahl wiegt 1.'));
  h += a(qsTranslate('THilfe', 'Ein Graph hat höchstens 26 Knoten und 400 Kanten. Leere Zeilen zählen nicht, und von jeder Zeile zählen nur die ersten Zeichen. Jeder Befehl liest den Graphen frisch aus den Listen: Was Sie dort ändern, sieht der nächste Befehl.'));
  h += u(qsTranslate('THilfe', 'Die Zeichnung'));
  h += a(qsTranslate('THilfe', 'Die Zeichnung zeigt den Graphen, während Sie tippen. An jedem Knoten steht sein Grad; Knoten mit ungeradem Grad sind markiert. Zeilen, die nach einem Tippfehler aussehen, nennt sie darunter. Knoten lassen sich mit der Maus verschieben. Ein Doppelklick auf eine freie Stelle fügt einen Knoten hinzu, Ziehen mit gedrückter Umschalttaste von Knoten zu Knoten eine Kante, und das Kontextmenü entfernt Knoten und Kanten – alles über die Listen. Strg+Z nimmt jede Bearbeitung als einen Schritt zurück, gleich wo der Fokus steht, auch das Verschieben. Nach einem Befehl zeichnet sie das Ergebnis ein, etwa den Eulerkreis als nummerierte Pfeile.'));
  h += a(qsTranslate('Seite', 'Mit dem Finger: Tippen wählt einen Knoten als Start, Ziehen verschiebt ihn, zweimal Tippen ins Leere fügt einen Knoten hinzu, langes Drücken öffnet das Kontextmenü; dort legt „Neue Kante von …“ eine Kante an: danach den anderen Knoten antippen.'));
  h += a(qsTranslate('THilfe', 'Unter der Zeichnung spielt die Schrittleiste die Analyse Schritt für Schritt ab (Pfeiltasten, Pos1 und Ende, die Leertaste spielt ab) und sagt, warum die Antwort „Ja“ oder „Nein“ lautet.'));
  h += u(qsTranslate('THilfe', 'Mit der Tastatur und mit einem Bildschirmleser'));
  h += a(qsTranslate('THilfe', 'In der Zeichnung (Tab führt hin) wählen Pfeil hoch und Pfeil runter nacheinander die Knoten, die Kanten, die losen Kantenenden und die Zeilen der Tafel; Bild auf und Bild ab springen zur nächsten Art, ein Zeichen wählt den Knoten dieses Namens, Esc hebt die Auswahl auf. Die Auswahl trägt einen gestrichelten Ring. Eingabe, die Menütaste oder Umschalt+F10 öffnen ihr Kontextmenü, dort auch „Als Start wählen“ und „Als Ziel wählen“. N (oder Einfg) fügt einen Knoten an, K und dann ein Zeichen eine Kante vom ausgewählten Knoten zu diesem (Strg+N und Strg+K, wenn ein Knoten so heißt), Entf entfernt den ausgewählten Teil, Strg und die Pfeiltasten verschieben den Knoten, mit Umschalt feiner.'));
  h += a(qsTranslate('THilfe', 'Ein Bildschirmleser wie Orca liest den ausgewählten Teil vor, etwa „Knoten B, Grad 3, ungerade, besucht“, und sagt jeden Schritt an, den die Schrittleiste zeigt; Wege hört er als Folge ihrer Knoten. Die Matrix hat die Knoten als Zeilen- und Spaltenköpfe, und neue Hinweise unter der Zeichnung werden einmal angesagt.'));
  h += u(qsTranslate('THilfe', 'Die Befehle'));
  h += a(qsTranslate('THilfe', 'Ein Eulerkreis benutzt jede Kante genau einmal und endet, wo er beginnt; dazu müssen alle Kanten zusammenhängen und an jedem Knoten gerade viele Kantenenden liegen (eine Schlinge zählt doppelt). Ohne Maus: Alt und der unterstrichene Buchstabe öffnen ein Menü, die Tasten der Tabelle führen einen Befehl gleich aus, Tab wechselt zwischen den Listen.'));
  const kopf = [qsTranslate('THilfe', 'Befehl'), qsTranslate('THilfe', 'Taste'), qsTranslate('THilfe', 'Ergebnis')];
  h += '<table><tr>' + kopf.map((k) => '<th>' + html(k) + '</th>').join('') + '</tr>\n';
  for (const m of Menues) {
    if (m.id === 'MI_Beispiele') continue;
    h += `<tr><td colspan="3"><b>${html(ohneZugriffstaste(m.titel))}</b></td></tr>\n`;
    for (const e of kurzanleitungseintraege(m)) {
      if (e.trenner) continue;
      h += `<tr><td>${html(ohneZugriffstaste(e.titel))}</td><td>${html(e.taste ? tastenname(e.taste) : '')}</td><td>${html(befehlstext(e))}</td></tr>\n`;
    }
  }
  h += '</table>\n';
  h += u(qsTranslate('THilfe', 'Beispiele'));
  const namen = (Menues.find((m) => m.id === 'MI_Beispiele')?.eintraege ?? []).map((e) => ohneZugriffstaste(e.titel));
  h += a(qsTranslate('Seite', 'Das Menü <b>Beispiele</b> füllt beide Listen mit einem bekannten Graphen, in seiner bekannten Gestalt, als neues Dokument ohne Datei. Strg+Z holt zurück, was vorher dastand.') +
    ' ' + html(arg(qsTranslate('THilfe', 'Zur Wahl stehen: %1.'), namen.join(', '))));
  h += u(qsTranslate('THilfe', 'Die Graphdatei'));
  h += a(qsTranslate('THilfe', 'Eine Graphdatei ist eine Textdatei: die Zahl der Knoten, je Knoten eine Zeile, eine Trennzeile aus 21 Minuszeichen, die Zahl der Kanten und je Kante eine Zeile. Ein Dreieck:'));
  h += '<pre>3\nA\nB\nC\n---------------------\n3\nAB\nBC\nCA</pre>\n';
  h += a(qsTranslate('THilfe', 'Ein Gewicht steht wie in der Liste hinter den beiden Zeichen der Kante; Graphen schreibt es mit Punkt (AB 2.5) und liest auch das Komma.'));
  h += a(qsTranslate('THilfe', 'Graphen schreibt die Zeilen mit CR LF und liest auch Dateien mit LF allein.'));
  h += a(qsTranslate('THilfe', 'Gelesen werden UTF-8, wie heutige Editoren es schreiben, und Latin-1 (ISO 8859-1): als UTF-8, wenn die Datei mit der Kennung für UTF-8 (BOM) beginnt oder wenn alles, was Graphen von ihr liest, gültiges UTF-8 mit mindestens einem Zeichen wie ä ist; sonst als Latin-1. Ein Knoten muss auch in UTF-8 ein Latin-1-Zeichen sein (Umlaute gehen, das Eurozeichen nicht). Graphen schreibt Latin-1; nur wenn sich eine Datei dann als UTF-8 läse (etwa mit einer Kante aus Ã und ¤), schreibt es UTF-8 mit Kennung.'));
  h += a(qsTranslate('THilfe', 'Haben Sie Knoten verschoben oder „Schöner anordnen“ gewählt, folgt auf die letzte Kante ein Block <code>Lage</code> mit je Knoten einer Zeile: dem Zeichen und dem Ort im Quadrat von 0 0 (links oben) bis 1 1 (rechts unten). Ältere Programme übergehen ihn.'));
  h += a(qsTranslate('Seite', 'Diese Seite ist eine einzige Datei und braucht kein Netz: Sie lädt nichts nach und sendet nichts. Die Listen merkt sich der Browser auf diesem Gerät.'));
  return h;
}

function zeigeKurzanleitung() {
  const d = /** @type {HTMLDialogElement} */ (document.getElementById('F_Kurzanleitung'));
  const t = /** @type {HTMLElement} */ (document.getElementById('TB_Kurzanleitung'));
  d.setAttribute('aria-label', qsTranslate('THilfe', 'Kurzanleitung'));
  t.setAttribute('aria-label', qsTranslate('THilfe', 'Text der Kurzanleitung'));
  t.innerHTML = '<h2>' + html(qsTranslate('THilfe', 'Kurzanleitung')) + '</h2>' + kurzanleitungHtml();
  /** @type {HTMLElement} */ (document.getElementById('BB_Kurzanleitung')).textContent = qsTranslate('Seite', 'Schließen');
  d.showModal();
  t.focus();
}

function zeigeUeber() {
  const d = /** @type {HTMLDialogElement} */ (document.getElementById('F_Ueber'));
  d.setAttribute('aria-label', qsTranslate('THilfe', 'Über Graphen'));
  // lupdate liest keine Ausdrücke in Vorlagen (`${…}`): die Texte stehen außerhalb.
  const zweck = qsTranslate('Seite', 'Graphentheorie für den Unterricht, im Browser: dieselben Analysen wie im Programm Graphen.');
  const lizenz = qsTranslate('Seite', 'Lizenz: GNU General Public License, Version 3 oder jede spätere Version (GPL-3.0-or-later). Graphen ist freie Software: Sie dürfen es weitergeben und verändern. Es kommt ohne jede Gewährleistung.');
  /** @type {HTMLElement} */ (document.getElementById('TB_Ueber')).innerHTML = '<h3>Graphen</h3>' +
    '<p>' + html(zweck) + '</p><p>' + html(lizenz) + '</p>';
  d.showModal();
}
