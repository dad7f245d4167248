#include "Listen.h"

#include <cstdio>

#include "Fehler.h"

namespace {

constexpr char32_t GroesstesLatin1 = 0xFF;

std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

std::string Codepunkt(char32_t c) {
  char Puffer[16];
  std::snprintf(Puffer, sizeof Puffer, "U+%04X", static_cast<unsigned>(c));
  return Puffer;
}

struct TListe {
  const TEingabezeilen& Zeilen;
  const char* Name;      // "Liste der Knoten"
  const char* Mehrzahl;  // "Knoten"
  int Hoechstzahl;
  std::size_t Zeichen;  // wie viele Zeichen einer Zeile der Graph verwendet
};

// Die Zeilennummern in Meldungen zählen wie im Fenster, leere Zeilen eingeschlossen.
std::vector<std::size_t> BelegteZeilen(const TListe& Liste) {
  std::vector<std::size_t> Belegt;
  for (std::size_t z = 0; z < Liste.Zeilen.size(); ++z) {
    if (!Liste.Zeilen[z].empty()) Belegt.push_back(z);
  }
  if (Belegt.size() > static_cast<std::size_t>(Liste.Hoechstzahl)) {
    throw EGraphFehler(Fehlercode::ZuGross,
                       std::string("Die ") + Liste.Name + " hat " + std::to_string(Belegt.size()) +
                           " Einträge; ein Graph hat höchstens " +
                           std::to_string(Liste.Hoechstzahl) + " " + Liste.Mehrzahl);
  }
  for (std::size_t z : Belegt) {
    const std::u32string& Zeile = Liste.Zeilen[z];
    for (std::size_t p = 0; p < Liste.Zeichen && p < Zeile.size(); ++p) {
      if (Zeile[p] > GroesstesLatin1) {
        throw EGraphFehler(Fehlercode::ZeichenUngueltig,
                           "Zeile " + std::to_string(z + 1) + " der " + Liste.Name +
                               " enthält das Zeichen „" + Utf8(Zeile[p]) + "“ (" +
                               Codepunkt(Zeile[p]) +
                               "); Knoten können nur Zeichen aus Latin-1 (U+0000 bis U+00FF) "
                               "als Namen haben");
      }
    }
  }
  return Belegt;
}

char Zeichen(const std::u32string& Zeile, std::size_t p) {
  // Hinter dem letzten Zeichen steht das Zeichen 0, wie bei einer Kante "A".
  return p < Zeile.size() ? static_cast<char>(static_cast<unsigned char>(Zeile[p])) : '\0';
}

}  // namespace

TGraph GraphAusZeilen(const TEingabezeilen& KnotenZeilen, const TEingabezeilen& KantenZeilen) {
  const auto Knoten = BelegteZeilen({KnotenZeilen, "Liste der Knoten", "Knoten", MaxKnoten, 1});
  const auto Kanten = BelegteZeilen({KantenZeilen, "Liste der Kanten", "Kanten", MaxKanten, 2});
  TGraph Graph;
  Graph.AnzKnoten = static_cast<int32_t>(Knoten.size());
  Graph.AnzKanten = static_cast<int32_t>(Kanten.size());
  for (int i = 1; i <= Graph.AnzKnoten; ++i) {
    Graph.Knoten[i] = Zeichen(KnotenZeilen[Knoten[static_cast<std::size_t>(i - 1)]], 0);
  }
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    const std::u32string& Zeile = KantenZeilen[Kanten[static_cast<std::size_t>(k - 1)]];
    Graph.Kanten[k] = TKante{Zeichen(Zeile, 0), Zeichen(Zeile, 1)};
  }
  return Graph;
}

std::vector<TLatin1Text> KnotenZeilen(const TGraph& Graph) {
  std::vector<TLatin1Text> Zeilen;
  for (int i = 1; i <= Graph.AnzKnoten; ++i)
    Zeilen.emplace_back(1, Graph.Knoten[i]);
  return Zeilen;
}

std::vector<TLatin1Text> KantenZeilen(const TGraph& Graph) {
  std::vector<TLatin1Text> Zeilen;
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    Zeilen.push_back({Graph.Kanten[k].Knoten1, Graph.Kanten[k].Knoten2});
  }
  return Zeilen;
}

TLatin1Text KantenlisteText(const TKantenliste& Liste, std::string_view Trenner) {
  TLatin1Text Text;
  for (int k = 1; k <= Liste.Anzahl; ++k) {
    Text += Liste.Kanten[k].Knoten1;
    Text += Liste.Kanten[k].Knoten2;
    Text += Trenner;
  }
  return Text;
}

TLatin1Text AdjazenzlisteText(const TGraph& Graph) {
  const TMatrix Matrix = Graph.Adjazenzmatrix();
  TLatin1Text Text;
  for (int i = 1; i <= Graph.AnzKnoten; ++i) {
    if (i > 1) Text += '\n';
    Text += Graph.Knoten[i];
    Text += ": ";
    bool Erster = true;
    for (int j = 1; j <= Graph.AnzKnoten; ++j) {
      if (Matrix[i][j] == 0) continue;
      if (!Erster) Text += ", ";
      Text += Graph.Knoten[j];
      Erster = false;
    }
  }
  return Text;
}
