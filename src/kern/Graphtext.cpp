#include "Graphtext.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "Fehler.h"
#include "Zahlwort.h"

namespace {

constexpr char DateiEnde = 0x1A;  // Strg-Z beendet den Inhalt, wie bei alten Textdateien
constexpr std::size_t MaxWortlaenge = 32;
constexpr std::size_t Blockgroesse = std::size_t{64} * 1024;
constexpr std::string_view Trennzeile = "---------------------";

// Liest in festen Blöcken; so bleibt der Speicher klein, wie lang die Zeilen auch sind.
class TLeser {
 public:
  explicit TLeser(TBytequelle& Q) : Quelle(Q) {}

  struct TZeilenanfang {
    bool Vorhanden = false;  // die Datei war vor der Zeile noch nicht zu Ende
    int Laenge = 0;          // Zeichen ohne CR, höchstens 2 gezählt
    std::array<char, 2> Zeichen{};
  };

  // Überspringt Steuerzeichen und Leerzeichen und liest ein Wort von höchstens 32 Bytes.
  int32_t LiesAnzahl() {
    for (;;) {
      const int c = Blick();
      if (c < 0) return 0;
      if (c > ' ') break;
      Weiter();
    }
    std::array<char, MaxWortlaenge> Wort{};
    std::size_t n = 0;
    while (n < MaxWortlaenge) {
      const int c = Blick();
      if (c <= ' ') break;  // auch das Ende (-1)
      Wort[n++] = static_cast<char>(c);
      Weiter();
    }
    const auto Wert = WertDerZahl(std::string_view(Wort.data(), n));
    if (!Wert) throw EInOutError(Fehlercode::UngueltigeZahl);
    return *Wert;
  }

  // Liest bis vor das nächste LF; CR zählt nicht mit.
  TZeilenanfang LiesZeile() {
    TZeilenanfang Z;
    Z.Vorhanden = Blick() >= 0;
    while (Pos < Ende || Fuellen()) {
      const char* Anfang = Puffer.data() + Pos;
      const std::size_t n = Ende - Pos;
      const void* Lf = std::memchr(Anfang, '\n', n);
      const std::size_t Bis =
          Lf ? static_cast<std::size_t>(static_cast<const char*>(Lf) - Anfang) : n;
      for (std::size_t i = 0; i < Bis && Z.Laenge < 2; ++i) {
        if (Anfang[i] != '\r') Z.Zeichen[static_cast<std::size_t>(Z.Laenge++)] = Anfang[i];
      }
      Pos += Bis;
      if (Lf) break;
    }
    return Z;
  }

  // Verbraucht alles bis einschließlich des nächsten LF.
  void NaechsteZeile() {
    while (Pos < Ende || Fuellen()) {
      const char* Anfang = Puffer.data() + Pos;
      const void* Lf = std::memchr(Anfang, '\n', Ende - Pos);
      if (Lf) {
        Pos += static_cast<std::size_t>(static_cast<const char*>(Lf) - Anfang) + 1;
        ++Zeile;
        return;
      }
      Pos = Ende;
    }
    ++Zeile;  // auch am Dateiende ist die nächste Zeile gemeint, für die Meldungen
  }

  long Zeilennummer() const { return Zeile; }

 private:
  int Blick() {
    if (Pos == Ende && !Fuellen()) return -1;
    return static_cast<unsigned char>(Puffer[Pos]);
  }
  void Weiter() {
    if (Puffer[Pos] == '\n') ++Zeile;
    ++Pos;
  }
  bool Fuellen() {
    if (Schluss) return false;
    std::size_t n = Quelle.Lies(Puffer.data(), Puffer.size());
    if (const void* Z = std::memchr(Puffer.data(), DateiEnde, n)) {
      n = static_cast<std::size_t>(static_cast<const char*>(Z) - Puffer.data());
      Schluss = true;
    }
    if (n == 0) {
      Schluss = true;
      return false;
    }
    Pos = 0;
    Ende = n;
    return true;
  }

  TBytequelle& Quelle;
  std::array<char, Blockgroesse> Puffer{};
  std::size_t Pos = 0;
  std::size_t Ende = 0;
  bool Schluss = false;
  long Zeile = 1;
};

int32_t LiesAnzahl(TLeser& L, bool Knoten, int Hoechstzahl) {
  const int32_t n = std::max<int32_t>(L.LiesAnzahl(), 0);
  L.NaechsteZeile();
  if (n > Hoechstzahl) {
    throw EInOutError(
        Fehlercode::ZuGross,
        Knoten ? TMeldung{KERN_TEXT("Datei",
                                    "Die Datei nennt %1 Knoten; ein Graph hat höchstens %2 Knoten"),
                          {std::to_string(n), std::to_string(Hoechstzahl)}}
               : TMeldung{KERN_TEXT("Datei",
                                    "Die Datei nennt %1 Kanten; ein Graph hat höchstens %2 Kanten"),
                          {std::to_string(n), std::to_string(Hoechstzahl)}},
        {});
  }
  return n;
}

TLeser::TZeilenanfang LiesPflichtzeile(TLeser& L, bool Knoten, int Nummer, int Anzahl) {
  const long Zeile = L.Zeilennummer();
  const TLeser::TZeilenanfang Z = L.LiesZeile();
  const std::vector<std::string> Werte{std::to_string(Zeile), std::to_string(Nummer),
                                       std::to_string(Anzahl)};
  if (!Z.Vorhanden) {
    throw EInOutError(
        Fehlercode::ZeileFehlt,
        Knoten
            ? TMeldung{KERN_TEXT(
                           "Datei",
                           "Die Datei endet vor Zeile %1, in der Knoten %2 von %3 stehen müsste"),
                       Werte}
            : TMeldung{KERN_TEXT(
                           "Datei",
                           "Die Datei endet vor Zeile %1, in der Kante %2 von %3 stehen müsste"),
                       Werte},
        {});
  }
  if (Z.Laenge == 0) {
    throw EInOutError(
        Fehlercode::ZeileFehlt,
        Knoten
            ? TMeldung{KERN_TEXT("Datei",
                                 "Zeile %1 der Datei ist leer; dort muss Knoten %2 von %3 stehen"),
                       Werte}
            : TMeldung{KERN_TEXT("Datei",
                                 "Zeile %1 der Datei ist leer; dort muss Kante %2 von %3 stehen"),
                       Werte},
        {});
  }
  L.NaechsteZeile();
  return Z;
}

}  // namespace

TGraph LiesGraphtext(TBytequelle& Quelle) {
  TGraph Graph;
  TLeser L(Quelle);
  Graph.AnzKnoten = LiesAnzahl(L, true, MaxKnoten);
  for (int i = 1; i <= Graph.AnzKnoten; ++i) {
    Graph.Knoten[i] = LiesPflichtzeile(L, true, i, Graph.AnzKnoten).Zeichen[0];
  }
  L.NaechsteZeile();  // die Trennzeile, was immer sie enthält
  Graph.AnzKanten = LiesAnzahl(L, false, MaxKanten);
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    const auto Z = LiesPflichtzeile(L, false, k, Graph.AnzKanten);
    // Eine Zeile aus einem Zeichen ergibt das Zeichen 0 als zweites Ende.
    Graph.Kanten[k] = TKante{Z.Zeichen[0], Z.Laenge >= 2 ? Z.Zeichen[1] : '\0'};
  }
  return Graph;
}

std::string Graphtext(const TGraph& Graph) {
  std::string Text = std::to_string(Graph.AnzKnoten) + "\r\n";
  for (int i = 1; i <= Graph.AnzKnoten; ++i) {
    Text += Graph.Knoten[i];
    Text += "\r\n";
  }
  Text += Trennzeile;
  Text += "\r\n";
  Text += std::to_string(Graph.AnzKanten) + "\r\n";
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    Text += Graph.Kanten[k].Knoten1;
    Text += Graph.Kanten[k].Knoten2;
    Text += "\r\n";
  }
  return Text;
}
