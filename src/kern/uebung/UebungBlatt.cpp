/*
 * Defines two tasks that exist only on the worksheet and registers each with its analysis. Neither
 * sets Pruefer, so it keeps its default nullptr and there is no move-by-move exercise for them.
 * The wording of both is fixed and depends on neither the graph nor the call.
 */
#include "uebung/Uebungen.h"

// Aufgaben nur für das Arbeitsblatt: Ihre Antwort ist ein Gitter oder eine Zerlegung, keine Folge
// von Zügen, die sich einzeln prüfen ließe.

namespace {

TMeldung GewichtsmatrixBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Gib die Gewichtsmatrix an: je Paar von Knoten das Gewicht der Kante "
                    "zwischen ihnen, „–“ wo keine ist.")};
}

TMeldung ZusammenhangBlatt(const TGraph& /*G*/, const TAufruf& /*A*/) {
  return {KERN_TEXT("Aufgabe",
                    "Welche Kanten sind Brücken, welche Knoten Schnittknoten? Begründe je mit dem "
                    "Teil, der ohne sie abfällt.")};
}

}  // namespace

const TAufgabe GewichtsmatrixAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "&Gewichtsmatrix")},
    .Hilfe = {KERN_TEXT("Aufgabe", "Auf dem Arbeitsblatt: die Gewichtsmatrix eines Graphen.")},
    .Bedarf = TBedarf::Gewichtet,
    .Zugart = TZugart::Zelle,
    .Raum = TAntwortraum::Matrix,
    .Zeilen = 0,
    .Blatttext = GewichtsmatrixBlatt,
};
// The registration takes the task by reference and stands below it, because objects in one file
// are initialised from top to bottom.
const TAufgabenanmeldung GewichtsmatrixAngemeldet("gewichtsmatrix", GewichtsmatrixAufgabe);

// Zeilen counts here because Raum is TAntwortraum::Zeilen: the answer gets four blank lines.
const TAufgabe ZusammenhangAufgabe{
    .Titel = {KERN_TEXT("Aufgabe", "Brücken und &Schnittknoten")},
    .Hilfe = {KERN_TEXT("Aufgabe",
                        "Auf dem Arbeitsblatt: die Brücken und Schnittknoten eines Graphen.")},
    .Bedarf = TBedarf::Bruecken,
    .Zugart = TZugart::Kante,
    .Raum = TAntwortraum::Zeilen,
    .Zeilen = 4,
    .Blatttext = ZusammenhangBlatt,
};
const TAufgabenanmeldung ZusammenhangAngemeldet("zusammenhang", ZusammenhangAufgabe);
