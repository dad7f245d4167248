/*
 * Keeps a growing table of tentative distances, one column per round, and turns it into a TTabelle
 * for display. Beginne lays down the first column, Fertig opens each further round, and Setze and
 * Offen write into the newest column, so Fertig has to come before the values of its round.
 * Spalten, Offene and Fertige grow in step, which lets one round index serve all three.
 */
#include "analysen/Rundentafel.h"

#include <algorithm>
#include <string>

#include "aufzeichnung/Protokoll.h"
#include "graph/Gewicht.h"

void TRundentafel::Beginne(int Knoten, int Start) {
  const auto n = static_cast<std::size_t>(std::max(0, Knoten));
  Spalten.assign(1, std::vector<std::optional<std::int64_t>>(n));
  Offene.assign(1, std::vector<bool>(n, false));
  Fertige.assign(1, 0);
  if (Start >= 1 && Start <= Knoten) Spalten[0][static_cast<std::size_t>(Start - 1)] = 0;
  ErsteOffen = true;
}

void TRundentafel::Fertig(int u) {
  if (Spalten.empty()) return;
  // The column from Beginne has no finished node yet, so the first call only fills that in. Two
  // calls after Beginne therefore give two columns, not three.
  if (ErsteOffen) {
    ErsteOffen = false;
  } else {
    // Distances carry over as the starting values of the new round; the marks for cells still to
    // be filled in start again at false.
    Spalten.push_back(Spalten.back());
    Offene.emplace_back(Spalten.back().size(), false);
    Fertige.push_back(0);
  }
  Fertige.back() = u;
}

void TRundentafel::Setze(int v, std::int64_t Distanz) {
  if (Spalten.empty() || v < 1 || v > static_cast<int>(Spalten.back().size())) return;
  Spalten.back()[static_cast<std::size_t>(v - 1)] = Distanz;
}

void TRundentafel::Offen(int v, bool Ja) {
  if (Offene.empty() || v < 1 || v > static_cast<int>(Offene.back().size())) return;
  Offene.back()[static_cast<std::size_t>(v - 1)] = Ja;
}

int TRundentafel::FertigIn(int r) const {
  return r >= 1 && r <= Runden() ? Fertige[static_cast<std::size_t>(r - 1)] : 0;
}

std::optional<std::int64_t> TRundentafel::Zuletzt(int v) const {
  if (Spalten.empty() || v < 1 || v > static_cast<int>(Spalten.back().size())) return std::nullopt;
  return Spalten.back()[static_cast<std::size_t>(v - 1)];
}

TTabelle TRundentafel::Tabelle(const TGraph& G, const std::vector<int>& Vorgaenger,
                               int Markiert) const {
  TTabelle T;
  T.Kopf.emplace_back(KERN_TEXT("Dijkstra", "Knoten"));
  for (int r = 1; r <= Runden(); ++r)
    T.Kopf.emplace_back("", "%1", std::vector<std::string>{std::to_string(r)});
  T.Kopf.emplace_back(KERN_TEXT("Dijkstra", "Vorgänger"));
  for (int i = 1; i <= G.AnzKnoten; ++i) {
    const auto p = static_cast<std::size_t>(i - 1);
    std::vector<TZelle> Zeile{Platzname(G, i)};
    std::vector<TZellart> Arten{TZellart::Normal};
    bool Vorbei = false;  // fertig in einer früheren Runde: die Zeile endet
    for (std::size_t r = 0; r < Spalten.size(); ++r) {
      const std::optional<std::int64_t> Wert = Spalten[r][p];
      TZellart Art = TZellart::Normal;
      std::string Text;
      if (!Vorbei && p < Offene[r].size() && Offene[r][p]) {
        Text = "?";
        Art = TZellart::Offen;
      } else if (!Vorbei) {
        Text = Wert ? Gewichtswert(*Wert) : "\u221e";
        if (Fertige[r] == i) {
          Art = TZellart::Endgueltig;
          // Later rounds still add an empty cell, so the row stays as long as the header.
          Vorbei = true;
        } else if (Wert && Zuletzt(i) && *Wert > *Zuletzt(i)) {
          Art = TZellart::Gestrichen;
        }
      }
      Zeile.emplace_back(std::move(Text));
      Arten.push_back(Art);
    }
    const int v = p < Vorgaenger.size() ? Vorgaenger[p] : 0;
    Zeile.emplace_back(v != 0 ? Platzname(G, v) : "\u2013");
    Arten.push_back(TZellart::Normal);
    T.Zeilen.push_back(std::move(Zeile));
    T.Zellarten.push_back(std::move(Arten));
  }
  // Die Spalten für den Bildschirmleser: der Knoten, die Runden, zuletzt der Vorgänger.
  T.Arten.assign(T.Kopf.size(), TSpaltenart::Runde);
  // The header has at least the node and predecessor columns, so front and back are different
  // entries.
  T.Arten.front() = TSpaltenart::Wert;
  T.Arten.back() = TSpaltenart::Vorgaenger;
  T.Markiert = Markiert;
  return T;
}

TMeldung Rundenerklaerung() {
  return {KERN_TEXT("Dijkstra",
                    "Je Runde eine Spalte; durchgestrichen: später kürzer; im "
                    "Kasten: fertig.")};
}
