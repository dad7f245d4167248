#include "Graphtext.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Fehler.h"
#include "Zahlwort.h"
#include "Zeichen.h"

namespace {

constexpr char DateiEnde = 0x1A;  // Strg-Z beendet den Inhalt, wie bei alten Textdateien
constexpr std::size_t MaxWortlaenge = 32;
constexpr std::size_t Blockgroesse = std::size_t{64} * 1024;
constexpr std::size_t ZitatLaenge = 20;
constexpr std::string_view Trennzeile = "---------------------";

// Wie viele Bytes ab Anfang Steuerzeichen oder Leerzeichen sind (höchstens n); die LF darunter
// kommen zu Zeilen hinzu. Blockweise, weil Dateien Gigabytes davon vor einer Anzahl haben können.
std::size_t Leerraumlaenge(const char* Anfang, std::size_t n, long& Zeilen) {
  std::size_t i = 0;
#if defined(__SSE2__)
  constexpr std::size_t Breite = 64;
  constexpr int Runden = 63;  // je Byte-Spur höchstens 4 * 63 < 256 gezählte LF
  const __m128i Grenze = _mm_set1_epi8(0x21);
  const __m128i Lf = _mm_set1_epi8('\n');
  const __m128i Null = _mm_setzero_si128();
  bool Wort = false;
  while (!Wort && i + Breite <= n) {
    __m128i Summe = Null;
    for (int Runde = 0; Runde < Runden && i + Breite <= n; ++Runde) {
      const auto* p = reinterpret_cast<const __m128i*>(Anfang + i);
      const __m128i a = _mm_loadu_si128(p);
      const __m128i b = _mm_loadu_si128(p + 1);
      const __m128i c = _mm_loadu_si128(p + 2);
      const __m128i d = _mm_loadu_si128(p + 3);
      // Ein Byte über ' ' ist eines, das max(Byte, 0x21) unverändert lässt.
      const __m128i Ueber = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_max_epu8(a, Grenze), a),
                                                      _mm_cmpeq_epi8(_mm_max_epu8(b, Grenze), b)),
                                         _mm_or_si128(_mm_cmpeq_epi8(_mm_max_epu8(c, Grenze), c),
                                                      _mm_cmpeq_epi8(_mm_max_epu8(d, Grenze), d)));
      if (_mm_movemask_epi8(Ueber) != 0) {
        Wort = true;  // die genaue Stelle findet die Schleife unten
        break;
      }
      Summe = _mm_sub_epi8(Summe, _mm_cmpeq_epi8(a, Lf));
      Summe = _mm_sub_epi8(Summe, _mm_cmpeq_epi8(b, Lf));
      Summe = _mm_sub_epi8(Summe, _mm_cmpeq_epi8(c, Lf));
      Summe = _mm_sub_epi8(Summe, _mm_cmpeq_epi8(d, Lf));
      i += Breite;
    }
    std::array<std::uint64_t, 2> Teile{};
    _mm_storeu_si128(reinterpret_cast<__m128i*>(Teile.data()), _mm_sad_epu8(Summe, Null));
    Zeilen += static_cast<long>(Teile[0] + Teile[1]);
  }
#endif
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(Anfang[i]);
    if (c > ' ') return i;
    if (c == '\n') ++Zeilen;
  }
  return n;
}

// Ein Stück der Datei zum Zitieren: Latin-1, Steuerzeichen als Sinnbild, gekürzt.
std::string Fundstelle(std::string_view Latin1) {
  std::u32string Text;
  for (char c : Latin1)
    Text += static_cast<char32_t>(static_cast<unsigned char>(c));
  return Zitat(Text, ZitatLaenge);
}

// Liest in festen Blöcken; so bleibt der Speicher klein, wie lang die Zeilen auch sind.
class TLeser {
 public:
  TLeser(TBytequelle& Q, const TLeseverlauf& V) : Quelle(Q), Verlauf(V), Gesamt(Q.Groesse()) {}

  struct TZeilenanfang {
    bool Vorhanden = false;  // die Datei war vor der Zeile noch nicht zu Ende
    int Laenge = 0;          // Zeichen ohne CR, höchstens 2 gezählt
    std::array<char, 2> Zeichen{};
  };

  struct TWort {
    long Zeile = 0;  // in der das Wort steht
    std::size_t Laenge = 0;
    std::array<char, MaxWortlaenge> Zeichen{};
    [[nodiscard]] std::string_view Text() const { return {Zeichen.data(), Laenge}; }
  };

  // Überspringt Steuerzeichen und Leerzeichen und liest ein Wort von höchstens 32 Bytes;
  // leer am Ende der Datei.
  TWort LiesWort() {
    TWort W;
    for (;;) {
      if (Pos == Ende && !Fuellen()) {
        W.Zeile = Zeile;
        return W;
      }
      Pos += Leerraumlaenge(Puffer.data() + Pos, Ende - Pos, Zeile);
      if (Pos < Ende) break;
    }
    W.Zeile = Zeile;
    while (W.Laenge < MaxWortlaenge) {
      const int c = Blick();
      if (c <= ' ') break;  // auch das Ende (-1)
      W.Zeichen[W.Laenge++] = static_cast<char>(c);
      ++Pos;
    }
    return W;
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

  // Liest die nächste Zeile samt LF, behält davon höchstens Max Bytes ohne CR; Budget zählt die
  // Bytes, die noch gelesen werden dürfen. false am Ende der Datei oder des Budgets.
  bool LiesGanzeZeile(std::string& Text, std::size_t Max, std::size_t& Budget) {
    Text.clear();
    if (Budget == 0 || Blick() < 0) return false;
    while (Budget > 0 && (Pos < Ende || Fuellen())) {
      const char* Anfang = Puffer.data() + Pos;
      const std::size_t n = std::min(Ende - Pos, Budget);
      const void* Lf = std::memchr(Anfang, '\n', n);
      const std::size_t Bis =
          Lf ? static_cast<std::size_t>(static_cast<const char*>(Lf) - Anfang) : n;
      for (std::size_t i = 0; i < Bis && Text.size() < Max; ++i) {
        if (Anfang[i] != '\r') Text += Anfang[i];
      }
      const std::size_t Verbraucht = Lf ? Bis + 1 : Bis;
      Pos += Verbraucht;
      Budget -= Verbraucht;
      if (Lf) {
        ++Zeile;
        return true;
      }
    }
    // Am Dateiende zählt die Zeile auch ohne LF; eine vom Budget abgeschnittene nie.
    return Budget > 0;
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

  [[nodiscard]] long Zeilennummer() const { return Zeile; }

 private:
  int Blick() {
    if (Pos == Ende && !Fuellen()) return -1;
    return static_cast<unsigned char>(Puffer[Pos]);
  }
  bool Fuellen() {
    if (Schluss) return false;
    if (Verlauf.Abbruch != nullptr && Verlauf.Abbruch->load(std::memory_order_relaxed)) {
      throw ELesenAbgebrochen();
    }
    std::size_t n = Quelle.Lies(Puffer.data(), Puffer.size());
    Gelesen += n;
    // Ein leeres Lesen am Ende ist kein Block und kein Fortschritt.
    if (n > 0 && Verlauf.Fortschritt) Verlauf.Fortschritt(Gelesen, Gesamt);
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
  const TLeseverlauf& Verlauf;
  std::uint64_t Gesamt;
  std::uint64_t Gelesen = 0;
  std::array<char, Blockgroesse> Puffer{};
  std::size_t Pos = 0;
  std::size_t Ende = 0;
  bool Schluss = false;
  long Zeile = 1;
};

// Eine Anzahl und die Zeile, in der sie steht.
struct TAnzahl {
  int32_t Wert = 0;
  long Zeile = 0;
};

TMeldung UngueltigeAnzahl(bool Knoten, const TLeser::TWort& W) {
  const std::string Gefunden = Fundstelle(W.Text());
  if (Knoten && W.Zeile == 1) {
    return {
        KERN_TEXT("Datei", "Die erste Zeile muss die Anzahl der Knoten nennen; gefunden: »%1«."),
        {Gefunden}};
  }
  const std::vector<std::string> Werte{std::to_string(W.Zeile), Gefunden};
  return Knoten ? TMeldung{KERN_TEXT("Datei",
                                     "Zeile %1 muss die Anzahl der Knoten nennen; gefunden: »%2«."),
                           Werte}
                : TMeldung{KERN_TEXT("Datei",
                                     "Zeile %1 muss nach der Trennzeile die Anzahl der Kanten "
                                     "nennen; gefunden: »%2«."),
                           Werte};
}

TAnzahl LiesAnzahl(TLeser& L, bool Knoten, int Hoechstzahl) {
  const TLeser::TWort W = L.LiesWort();
  TAnzahl A{0, W.Zeile};
  if (W.Laenge > 0) {
    const auto Wert = WertDerZahl(W.Text());
    if (!Wert) throw EInOutError(Fehlercode::UngueltigeZahl, UngueltigeAnzahl(Knoten, W));
    A.Wert = std::max<int32_t>(*Wert, 0);
  }
  L.NaechsteZeile();
  if (A.Wert > Hoechstzahl) {
    const std::vector<std::string> Werte{std::to_string(A.Wert), std::to_string(Hoechstzahl)};
    throw EInOutError(
        Fehlercode::ZuGross,
        Knoten ? TMeldung{KERN_TEXT("Datei",
                                    "Die Datei nennt %1 Knoten; ein Graph hat höchstens %2 Knoten"),
                          Werte}
               : TMeldung{KERN_TEXT("Datei",
                                    "Die Datei nennt %1 Kanten; ein Graph hat höchstens %2 Kanten"),
                          Werte},
        {KERN_TEXT("Datei", "Die Anzahl steht in Zeile %1 der Datei."), {std::to_string(A.Zeile)}});
  }
  return A;
}

// Was fehlt, wenn die Datei vor der Zeile für Eintrag Nummer endet.
TMeldung ZuKurz(bool Knoten, const TAnzahl& A, int Nummer) {
  const std::vector<std::string> Werte{std::to_string(A.Zeile), std::to_string(A.Wert),
                                       std::to_string(Nummer - 1)};
  if (Nummer == 1) {
    return Knoten ? TMeldung{KERN_TEXT("Datei",
                                       "Zeile %1 nennt %2 Knoten, danach folgt aber keine Zeile "
                                       "mehr."),
                             Werte}
                  : TMeldung{KERN_TEXT("Datei",
                                       "Zeile %1 nennt %2 Kanten, danach folgt aber keine Zeile "
                                       "mehr."),
                             Werte};
  }
  if (Nummer == 2) {
    return Knoten ? TMeldung{KERN_TEXT("Datei",
                                       "Zeile %1 nennt %2 Knoten, danach folgt aber nur eine "
                                       "Zeile."),
                             Werte}
                  : TMeldung{KERN_TEXT("Datei",
                                       "Zeile %1 nennt %2 Kanten, danach folgt aber nur eine "
                                       "Zeile."),
                             Werte};
  }
  return Knoten ? TMeldung{KERN_TEXT("Datei",
                                     "Zeile %1 nennt %2 Knoten, danach folgen aber nur %3 Zeilen."),
                           Werte}
                : TMeldung{KERN_TEXT("Datei",
                                     "Zeile %1 nennt %2 Kanten, danach folgen aber nur %3 Zeilen."),
                           Werte};
}

TLeser::TZeilenanfang LiesPflichtzeile(TLeser& L, bool Knoten, int Nummer, const TAnzahl& A) {
  const long Zeile = L.Zeilennummer();
  const TLeser::TZeilenanfang Z = L.LiesZeile();
  const std::vector<std::string> Werte{std::to_string(Zeile), std::to_string(Nummer),
                                       std::to_string(A.Wert)};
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
        ZuKurz(Knoten, A, Nummer));
  }
  if (Z.Laenge == 0) {
    const std::vector<std::string> Anzahl{std::to_string(A.Zeile), std::to_string(A.Wert)};
    throw EInOutError(
        Fehlercode::ZeileFehlt,
        Knoten
            ? TMeldung{KERN_TEXT("Datei",
                                 "Zeile %1 der Datei ist leer; dort muss Knoten %2 von %3 stehen"),
                       Werte}
            : TMeldung{KERN_TEXT("Datei",
                                 "Zeile %1 der Datei ist leer; dort muss Kante %2 von %3 stehen"),
                       Werte},
        Knoten ? TMeldung{KERN_TEXT("Datei",
                                    "Zeile %1 nennt %2 Knoten; danach steht jeder auf einer "
                                    "eigenen Zeile, die nicht leer ist."),
                          Anzahl}
               : TMeldung{KERN_TEXT("Datei",
                                    "Zeile %1 nennt %2 Kanten; danach steht jede auf einer "
                                    "eigenen Zeile, die nicht leer ist."),
                          Anzahl});
  }
  L.NaechsteZeile();
  return Z;
}

// Was hinter der letzten Kantenzeile steht, begrenzt: ein alter Leser sieht es nie an, und
// auch hier darf beliebig viel Beiwerk das Öffnen nicht aufhalten.
void LiesNachspann(TLeser& L, std::vector<std::string>& Zeilen) {
  constexpr std::size_t MaxZeilen = 1000;
  constexpr std::size_t MaxZeichen = 200;
  std::size_t Budget = std::size_t{256} * 1024;
  std::string Zeile;
  // Ein Zeichen mehr als erlaubt verrät eine zu lange Zeile; gekürzt ergäbe sie womöglich etwas,
  // das nie dastand, darum zählt sie als leer.
  while (Zeilen.size() < MaxZeilen && L.LiesGanzeZeile(Zeile, MaxZeichen + 1, Budget))
    Zeilen.push_back(Zeile.size() > MaxZeichen ? std::string() : Zeile);
}

}  // namespace

TGraph LiesGraphtext(TBytequelle& Quelle, const TLeseverlauf& Verlauf,
                     std::vector<std::string>* Nachspann) {
  TGraph Graph;
  TLeser L(Quelle, Verlauf);
  const TAnzahl Knoten = LiesAnzahl(L, true, MaxKnoten);
  Graph.AnzKnoten = Knoten.Wert;
  for (int i = 1; i <= Graph.AnzKnoten; ++i) {
    Graph.Knoten[i] = LiesPflichtzeile(L, true, i, Knoten).Zeichen[0];
  }
  L.NaechsteZeile();  // die Trennzeile, was immer sie enthält
  const TAnzahl Kanten = LiesAnzahl(L, false, MaxKanten);
  Graph.AnzKanten = Kanten.Wert;
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    const auto Z = LiesPflichtzeile(L, false, k, Kanten);
    // Eine Zeile aus einem Zeichen ergibt das Zeichen 0 als zweites Ende.
    Graph.Kanten[k] = TKante{Z.Zeichen[0], Z.Laenge >= 2 ? Z.Zeichen[1] : '\0'};
  }
  if (Nachspann != nullptr) LiesNachspann(L, *Nachspann);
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
