#pragma once

#include <QStringList>

// Deutsch ist die Sprache der Quelltexte; Englisch kommt aus graphen_en.qm.
enum class TSprache { Deutsch, Englisch };

// Wählt nach den Oberflächensprachen des Systems, die liebste zuerst (wie
// QLocale::uiLanguages): die erste, die Deutsch oder Englisch ist, sonst Deutsch.
TSprache WaehleSprache(const QStringList& Oberflaechensprachen);

// Installiert die Übersetzer der Sprache in die laufende Anwendung, unsere und Qts eigene
// (Dialoge, Kontextmenüs, --help), und ersetzt, was ein früherer Aufruf installiert hat.
// false, wenn eine Übersetzung fehlt; dann bleiben deren Texte in der Quellsprache.
bool SetzeSprache(TSprache Sprache);

// Nach der Systemsprache, gleich nach dem Anlegen der Anwendung und vor allen Texten.
TSprache LadeUebersetzungen();

// Wie das Fenster Gewichte schreibt: Komma im Deutschen, Punkt im Englischen. Nach der Sprache,
// deren Zahlen SetzeSprache als QLocale vorgibt.
char Dezimaltrenner();
