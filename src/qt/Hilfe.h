#pragma once

#include <QMenuBar>
#include <QString>
#include <QWidget>

// Die Kurzanleitung als HTML: Eingabe, Zeichnung, je Menübefehl Name, Taste und Ergebnis,
// die Graphdatei. Namen und Tasten kommen aus dem Menü selbst, so stimmen sie immer.
QString KurzanleitungHtml(const QMenuBar* Menue);

// Zeigt die Kurzanleitung in einem eigenen Fenster, nicht modal: man liest darin und tippt
// zugleich den Graphen. Ein weiterer Aufruf holt dasselbe Fenster nach vorn.
void ZeigeKurzanleitung(QWidget* Hauptfenster, const QMenuBar* Menue);

// Der Text des Über-Fensters: Version, Lizenz, Qt-Version (Rich Text).
QString UeberText();

// Das Über-Fenster, modal.
void ZeigeUeber(QWidget* Eltern);
