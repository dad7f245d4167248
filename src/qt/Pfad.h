#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Dateinamen des Fensters. Unter Linux ist ein Name eine Folge von Bytes, nicht immer UTF-8
// (graph\xe4.txt von einem alten USB-Stick). Ein QString trägt sie hier verlustfrei: gültiges
// UTF-8 als seine Zeichen, jedes andere Byte b als das einzelne Ersatzzeichen U+DC00 + b, das
// kein gültiger Text enthält. Qt selbst machte aus solchen Bytes U+FFFD und fände die Datei
// nicht mehr (oder eine andere).

QString PfadAusBytes(const QByteArray& Bytes);
QByteArray PfadBytes(const QString& Pfad);

// Ein Pfad, wie ihn Meldungen, Titel und Menüs zeigen: Steuerzeichen und fremde Bytes sichtbar
// als \x1B oder \xE4 (Dateinamentext des Kerns).
QString PfadAnzeige(const QString& Pfad);
// Der letzte Teil des Pfades, ohne Ordner.
QString Dateiname(const QString& Pfad);
// Der Pfad ab der Wurzel; ein relativer gilt ab dem Arbeitsordner.
QString AbsoluterPfad(const QString& Pfad);
// Der Pfad einer lokalen Datei aus einer Adresse (abgelegte Datei), aus ihren Bytes.
QString PfadAusUrl(const QUrl& Adresse);
// Ob es unter dem Pfad etwas gibt.
bool PfadVorhanden(const QString& Pfad);
// Der Pfad, wie ein Qt-Dialog ihn zeigen und zurückgeben kann (fremde Bytes als U+FFFD).
QString PfadFuerDialog(const QString& Pfad);
// Der Name, den ein Qt-Dialog zurückgab, mit den echten Bytes: ein Teil mit U+FFFD wird im
// Ordner gesucht. Passen mehrere Einträge, wirft es EGraphFehler; passt keiner, bleibt er.
QString PfadVomDialog(const QString& Gewaehlt);
