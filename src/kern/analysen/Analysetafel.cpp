/*
 * Collects the analyses that register during program start and hands them out ordered by menu and
 * rank. The first call of Analysen copies and sorts the list once; AnalyseNach and AnalysenIm
 * search that copy, so an analysis registered after the first query would not appear.
 */
#include "analysen/Analysetafel.h"

#include <algorithm>

namespace {

// Die angemeldeten Analysen in der Folge ihrer Anmeldung, die beim Start nicht feststeht.
std::vector<const TAnalyse*>& Angemeldet() {
  // As a static inside the function, the list is created by whichever registration comes first,
  // independent of the order in which the files are initialised.
  static std::vector<const TAnalyse*> Liste;
  return Liste;
}

}  // namespace

const std::vector<TMenuebeschreibung>& Analysemenues() {
  static const std::vector<TMenuebeschreibung> Menues{
      {TMenue::Eulerkreis, "MI_Eulerkreis", {KERN_TEXT("Analysen", "&Eulerkreis")}},
      {TMenue::Darstellung, "MI_Darstellung", {KERN_TEXT("Analysen", "Dar&stellung als...")}},
      {TMenue::Traversierung, "MI_Traversierung", {KERN_TEXT("Analysen", "&Traversierung")}},
      {TMenue::Rundreise, "MI_Rundreise", {KERN_TEXT("Analysen", "&Rundreiseproblem")}},
      {TMenue::Wege, "MI_Wege", {KERN_TEXT("Analysen", "&Wege und Bäume")}},
      {TMenue::Eigenschaften, "MI_Eigenschaften", {KERN_TEXT("Analysen", "Ei&genschaften")}},
  };
  return Menues;
}

TAnmeldung::TAnmeldung(const TAnalyse& A) {
  Angemeldet().push_back(&A);
}

const std::vector<const TAnalyse*>& Analysen() {
  // Beim ersten Aufruf geordnet; angemeldet wird nur vor main.
  static const std::vector<const TAnalyse*> Geordnet = [] {
    std::vector<const TAnalyse*> Liste = Angemeldet();
    // Menus follow the order of the enumeration. Equal ranks within a menu stay in registration
    // order, so distinct ranks are needed for a fixed sequence.
    std::stable_sort(Liste.begin(), Liste.end(), [](const TAnalyse* a, const TAnalyse* b) {
      return a->Menue != b->Menue ? a->Menue < b->Menue : a->Rang < b->Rang;
    });
    return Liste;
  }();
  return Geordnet;
}

const TAnalyse* AnalyseNach(std::string_view Schluessel) {
  for (const TAnalyse* A : Analysen()) {
    if (Schluessel == A->Schluessel) return A;
  }
  return nullptr;
}

std::vector<const TAnalyse*> AnalysenIm(TMenue Menue) {
  std::vector<const TAnalyse*> Liste;
  for (const TAnalyse* A : Analysen()) {
    if (A->Menue == Menue) Liste.push_back(A);
  }
  return Liste;
}
