/*
 * Builds the sentences that explain why a directed graph has or lacks an Euler circuit or an Euler
 * trail. Each of the public functions first turns the deviating degrees and the separate parts
 * into numbered values, then walks a chain of conditions on the TEulerlage and returns at the
 * first one that fits. Later branches rely on what the earlier ones have ruled out, so the order
 * of the tests carries meaning. A text picks its values by position and may leave some of them
 * unused.
 */
#include "analysen/BegruendungGerichtet.h"

#include <string>
#include <vector>

#include "aufzeichnung/Protokoll.h"

namespace {

// "B (3/2), D (1/2)": jedes abweichende Zeichen mit Eingangsgrad/Ausgangsgrad.
std::string Abweichend(const std::vector<TGrad>& Grade) {
  std::vector<std::string> Teile;
  for (const TGrad& G : Grade) {
    // The no-break space keeps a name and its degrees together when the sentence wraps.
    Teile.push_back(Zeichenname(G.Zeichen) + "\u00a0(" + std::to_string(G.Eingang) + "/" +
                    std::to_string(G.Ausgang) + ")");
  }
  return Aufzaehlung(Teile);
}

// Ob die Grade einen Eulerweg erlauben: überall gleich oder genau ein Anfang und ein Ende.
bool GradePassen(const TEulerlage& L) {
  // Only the degrees are judged here. A true result says nothing about whether the arrows hang
  // together, so the callers test that separately.
  return L.Ungerade.empty() || L.Wegenden.has_value();
}

}  // namespace

TMeldung BegruendungEulerkreisGerichtet(const TEulerlage& L) {
  // Position decides the number in the text: W[0] fills %1, W[1] fills %2, W[2] fills %3. With
  // balanced degrees the first value comes from an empty list, and the texts for that case do not
  // mention %1.
  const std::vector<std::string> W{Abweichend(L.Ungerade), std::to_string(L.Teile.size()),
                                   Zeichenmengen(L.Teile)};
  if (L.Ungerade.empty() && L.Zusammenhaengend()) {
    return {KERN_TEXT("Begruendung",
                      "An jedem Knoten enden so viele Pfeile, wie dort beginnen, und alle Pfeile "
                      "hängen zusammen; so ist jeder Pfeil von jedem aus erreichbar.")};
  }
  if (L.Ungerade.empty()) {
    return {KERN_TEXT("Begruendung",
                      "An jedem Knoten enden so viele Pfeile, wie dort beginnen, aber die Pfeile "
                      "zerfallen in %2 getrennte Teile: %3. Von einem Teil aus ist kein Pfeil "
                      "eines anderen erreichbar; ein Eulerkreis müsste alle in einem Zug "
                      "durchlaufen."),
            W};
  }
  // From here on some degrees deviate. The split is tested before Wegenden, because two matching
  // ends give a trail only if all arrows hang together.
  if (!L.Zusammenhaengend()) {
    return {KERN_TEXT("Begruendung",
                      "Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Ein Eulerkreis braucht an "
                      "jedem Knoten so viele Pfeile hinein wie hinaus. Außerdem zerfallen die "
                      "Pfeile in %2 getrennte Teile: %3."),
            W};
  }
  // The shared values stay in front so that %1 keeps its number, and the ends follow as %4 and %5.
  // With "B (3/2), D (1/2)" one more arrow begins at D and one more ends at B, so the trail runs
  // from D to B.
  if (L.Wegenden) {
    return {KERN_TEXT("Begruendung",
                      "Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Ein Eulerkreis braucht an "
                      "jedem Knoten so viele Pfeile hinein wie hinaus. Weil bei %4 genau ein Pfeil "
                      "mehr beginnt, bei %5 einer mehr endet und alle Pfeile zusammenhängen, gibt "
                      "es aber einen Eulerweg von %4 nach %5 (Finde Eulerweg)."),
            {W[0], W[1], W[2], Zeichenname(L.Wegenden->first.Zeichen),
             Zeichenname(L.Wegenden->second.Zeichen)}};
  }
  // Connected, but the deviations do not form one start and one end, for instance when a node has
  // (1/3), two arrows more out than in.
  return {KERN_TEXT("Begruendung",
                    "Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Ein Eulerkreis braucht an "
                    "jedem Knoten so viele Pfeile hinein wie hinaus, und auch einen Eulerweg gibt "
                    "es nicht: Er erlaubt nur einen Knoten mit einem Pfeil mehr hinaus, seinen "
                    "Anfang, und einen mit einem mehr hinein, sein Ende."),
          W};
}

TMeldung BegruendungEulerwegGerichtet(const TEulerlage& L) {
  const std::vector<std::string> W{Abweichend(L.Ungerade), std::to_string(L.Teile.size()),
                                   Zeichenmengen(L.Teile)};
  if (L.Zusammenhaengend() && L.Ungerade.empty()) {
    return {KERN_TEXT("Begruendung",
                      "An jedem Knoten enden so viele Pfeile, wie dort beginnen, und alle Pfeile "
                      "hängen zusammen: Der Eulerweg ist hier ein Eulerkreis, er endet, wo er "
                      "beginnt.")};
  }
  // The numbering differs from the other texts: the two ends are %1 and %2, and the list of
  // degrees moves to %3.
  if (L.Zusammenhaengend() && L.Wegenden) {
    return {
        KERN_TEXT("Begruendung",
                  "Bei %1 beginnt ein Pfeil mehr, als dort endet, bei %2 endet einer mehr "
                  "(Eingangsgrad/Ausgangsgrad: %3), überall sonst gleich viele, und alle "
                  "Pfeile hängen zusammen: Der Eulerweg beginnt in %1 und endet in %2."),
        {Zeichenname(L.Wegenden->first.Zeichen), Zeichenname(L.Wegenden->second.Zeichen), W[0]}};
  }
  // Both connected cases with fitting degrees have returned above, so fitting degrees here mean
  // that the arrows are split.
  if (GradePassen(L)) {
    return {KERN_TEXT("Begruendung",
                      "Die Pfeile zerfallen in %2 getrennte Teile: %3. Ein Eulerweg müsste alle "
                      "Pfeile in einem Zug durchlaufen."),
            W};
  }
  if (L.Zusammenhaengend()) {
    return {KERN_TEXT("Begruendung",
                      "Eingangsgrad/Ausgangsgrad weichen ab bei: %1. Ein Eulerweg erlaubt nur "
                      "einen Knoten, an dem ein Pfeil mehr beginnt, als endet (seinen Anfang), und "
                      "einen, an dem einer mehr endet (sein Ende)."),
            W};
  }
  // Both obstacles hold at once, so the text names both.
  return {KERN_TEXT("Begruendung",
                    "Eingangsgrad/Ausgangsgrad weichen ab bei: %1; ein Eulerweg erlaubt nur einen "
                    "Anfang mit einem Pfeil mehr hinaus und ein Ende mit einem mehr hinein. "
                    "Außerdem zerfallen die Pfeile in %2 getrennte Teile: %3."),
          W};
}

TMeldung KeinEulerwegTextGerichtet(const TEulerlage& L) {
  const std::vector<std::string> W{Abweichend(L.Ungerade), std::to_string(L.Teile.size())};
  // Expects that no Euler trail exists and does not test for one: fitting degrees are taken to
  // mean a split, without asking Zusammenhaengend.
  if (GradePassen(L)) {
    return {KERN_TEXT("Analyse",
                      "Nein, es gibt keinen Eulerweg! Die Pfeile zerfallen in %2 getrennte "
                      "Teile."),
            W};
  }
  if (L.Zusammenhaengend()) {
    return {KERN_TEXT("Analyse",
                      "Nein, es gibt keinen Eulerweg! Eingangsgrad/Ausgangsgrad weichen ab bei: "
                      "%1."),
            W};
  }
  return {KERN_TEXT("Analyse",
                    "Nein, es gibt keinen Eulerweg! Eingangsgrad/Ausgangsgrad weichen ab bei: %1. "
                    "Außerdem zerfallen die Pfeile in %2 getrennte Teile."),
          W};
}
