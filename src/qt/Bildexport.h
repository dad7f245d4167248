#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

#include "Bildmaler.h"
#include "analysen/Analyse.h"
#include "qt/Schrittausgabe.h"

class QPainter;
class QPrinter;

enum class TBildformat : std::uint8_t { Png, Svg, Pdf, Tex };

// Das Format, das die Endung des Namens nennt (.png, .svg, .pdf, .tex; groß oder klein).
std::optional<TBildformat> BildformatNachName(const QString& Dateiname);

// Größe, in der die Befehlszeile zeichnet (als PNG 1600 × 1000 Pixel).
constexpr QSizeF Befehlszeilengroesse{1000, 625};

// Das Bild als Rasterbild, mindestens MinBreite Pixel breit; Groesse ist die Zeichenfläche in
// logischen Pixeln (wie auf dem Schirm), die Auflösung wächst statt der Zeichnung.
QImage Rasterbild(const TBildinhalt& Inhalt, const QSizeF& Groesse, int MinBreite = 1600);

// Die Bytes der Datei im Speicher; wirft EGraphFehler, wenn das Bild nicht entsteht.
QByteArray Bilddaten(TBildformat Format, const TBildinhalt& Inhalt, const QSizeF& Groesse);

// Das Format zur Endung; wirft EGraphFehler mit übersetzter Meldung, wenn es keines gibt.
TBildformat PruefeEndung(const QString& Dateiname);

// Erst ganz im Speicher, dann atomar geschrieben: misslingt etwas, bleibt eine vorhandene
// Datei, wie sie war; nie auf die Graphdatei (leer: keine). Wirft EGraphFehler (unbekannte
// Endung, die Graphdatei als Ziel) oder EInOutError.
void SchreibeBild(const QString& Dateiname, const QString& Graphdatei, const TBildinhalt& Inhalt,
                  const QSizeF& Groesse);

// Zeichnet das Bild in das Rechteck einer Seite (PDF, Drucker), oben, waagrecht mittig und ohne
// Verzerrung.
void MaleSeite(QPainter& P, const QRectF& Seite, const TBildinhalt& Inhalt, const QSizeF& Groesse);
void DruckeBild(QPrinter& Drucker, const TBildinhalt& Inhalt, const QSizeF& Groesse);
// Der Druck in die Datei des Druckers (outputFileName), auf dessen Seite, geht den Weg jedes
// Bildes: erst ganz im Speicher, dann atomar ersetzt, nie die Graphdatei. Wirft wie SchreibeBild.
void DruckeInDatei(const QPrinter& Drucker, const QString& Graphdatei, const TBildinhalt& Inhalt,
                   const QSizeF& Groesse);
// Ein PDF im Speicher mit 600 dpi, wie Bild und Arbeitsblatt es schreiben: Male zeichnet die
// Seiten.
QByteArray PdfDaten(const QString& Titel, const QPageLayout& Seite,
                    const std::function<void(QPdfWriter&)>& Male);

// Wirft EGraphFehler, wenn Bild dieselbe Datei ist wie Graphdatei (auch über Verweise).
void PruefeAnderesZiel(const QString& Bild, const QString& Graphdatei);

// graphen --export BILD GRAPHDATEI [--show ANALYSE [--von A] [--nach F]]: schreibt das Bild im
// Format seiner Endung, ohne Fenster, in der Lage, die die Graphdatei trägt, und nie auf die
// Graphdatei selbst; Zeige leer: nur der Graph. Fehler gehen als übersetzte Meldung nach
// stderr; Rückgabe 0 oder 1.
int ExportiereAusBefehlszeile(const QString& Bild, const QString& Graphdatei, const TAnalyse* Zeige,
                              const TKnotenangabe& Knoten);
