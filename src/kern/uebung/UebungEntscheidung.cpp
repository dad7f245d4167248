/*
 * Defines two worksheet tasks and registers each under a string key while the program's static
 * objects are being built. Neither task sets a Pruefer, so they supply titles, help and the sheet
 * text that Blatttext points to. Each task has to stand above its registration, since objects in
 * one file are built in the order of their definition and the registration takes the task as an
 * argument.
 */
#include "uebung/Uebungen.h"

// Aufgaben der Entscheidungsmathematik für das Arbeitsblatt: Floyds Tafel und die Route des
// Briefträgers. Ihre Antwort ist eine Tafel oder eine Rechnung, keine Folge einzelner Züge.

namespace {

// The signature has to fit the Blatttext field; both parameters stay unnamed because the wording
// is the same for each graph.
TMeldung FloydBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Führe Floyds Algorithmus durch: Gib nach jedem Durchgang Distanz- und "
                    "Routentabelle an und zuletzt die Tafel der kürzesten Entfernungen.")};
}

TMeldung BrieftraegerBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Finde die kürzeste geschlossene Route, die jede Kante mindestens einmal "
                    "geht: Nenne die Knoten ungeraden Grades, jede Paarung mit ihrer Summe, die "
                    "Kanten, die wiederholt werden, und die Länge der Route.")};
}

}  // namespace

const TAufgabe FloydAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Floyd: Tafel der kürzesten Entfernungen")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Auf dem Arbeitsblatt: die Tafel der kürzesten Entfernungen nach Floyd.")},
    .Bedarf = TBedarf::Gewichtet,
    .Zugart = TZugart::Zelle,
    .Raum = TAntwortraum::Matrix,
    .Zeilen = 0,
    .Blatttext = FloydBlatt,
};
const TAufgabenanmeldung FloydAngemeldet("floyd", FloydAufgabe);

const TAufgabe BrieftraegerAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "Briefträger: kürzeste Ro&ute")},
    .Hilfe = {KERN_TEXT(
        "Aufgabe", "Auf dem Arbeitsblatt: die kürzeste Route über alle Kanten (Briefträger).")},
    .Bedarf = TBedarf::Gewichtet,
    .Zugart = TZugart::Kante,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 6,
    .Blatttext = BrieftraegerBlatt,
};
const TAufgabenanmeldung BrieftraegerAngemeldet("brieftraeger", BrieftraegerAufgabe);
