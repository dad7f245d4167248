#include "dateien/Graphtext.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "dateien/Kodierung.h"
#include "dateien/Zahlwort.h"
#include "graph/Gewicht.h"
#include "graph/Kantenrest.h"
#include "texte/Fehler.h"
#include "texte/Zeichen.h"

namespace {

constexpr char DateiEnde = 0x1A;  // Strg-Z beendet den Inhalt, wie bei alten Textdateien
constexpr std::size_t MaxWortlaenge = 32;
constexpr std::size_t Blockgroesse = std::size_t{64} * 1024;
constexpr std::size_t ZitatLaenge = 20;
constexpr std::string_view Trennzeile = "---------------------";
// So viel Leerraum darf vor der Anzahl der Knoten stehen; mehr hat keine Graphdatei, wohl aber
// eine Datei voller Nullbytes, die sonst Gigabytes lang als leerer Graph gelesen würde.
constexpr std::uint64_t MaxLeerraumVorAnfang = std::uint64_t{1} << 20;
// Zwei Zeichen einer Zeile zählen, in UTF-8 je höchstens vier Bytes.
constexpr std::size_t MaxAnfangsbytes = 8;
// Eine Kantenzeile, so weit die Listen ihren Rest zeigen und Speichern ihn schreibt, und ein
// Zeichen mehr (Kantenrest.h), auch in UTF-8.
constexpr std::size_t MaxZeilenbytes = MaxAnfangsbytes + 4 * (MaxKantenrest + 1);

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

// Ein Stück der Datei zum Zitieren: in UTF-8, wenn es danach aussieht, sonst Latin-1;
// Steuerzeichen als Sinnbild, gekürzt. Abgeschnitten war es, wenn es MaxWortlaenge erreicht.
std::string Fundstelle(std::string_view Bytes, bool Utf8Moeglich) {
  std::u32string Text;
  const bool AlsUtf8 = Utf8Moeglich && GiltAlsUtf8(Bytes);
  if (!AlsUtf8 || !ErsteZeichen(Bytes, Bytes.size(), Text)) {
    Text.clear();
    for (char c : Bytes)
      Text += static_cast<char32_t>(static_cast<unsigned char>(c));
  }
  std::string Ergebnis = Zitat(Text, ZitatLaenge);
  if (Bytes.size() >= MaxWortlaenge && Text.size() <= ZitatLaenge) Ergebnis += "\u2026";
  return Ergebnis;
}

// Liest in festen Blöcken; so bleibt der Speicher klein, wie lang die Zeilen auch sind.
class TLeser {
 public:
  TLeser(TBytequelle& Q, const TLeseverlauf& V) : Quelle(Q), Verlauf(V), Gesamt(Q.Groesse()) {}

  struct TZeilenanfang {
    bool Vorhanden = false;  // die Datei war vor der Zeile noch nicht zu Ende
    long Zeile = 0;
    // Bytes ohne CR: bei einem Knoten so viele, wie ein Zeichen in UTF-8 haben kann, bei einer
    // Kante dazu, was hinter den beiden Zeichen steht, so weit ein Rest lang sein kann.
    std::string Bytes;
    [[nodiscard]] std::string_view Text() const { return Bytes; }
  };

  struct TWort {
    long Zeile = 0;  // in der das Wort steht
    std::size_t Laenge = 0;
    std::array<char, MaxWortlaenge> Zeichen{};
    [[nodiscard]] std::string_view Text() const { return {Zeichen.data(), Laenge}; }
  };

  // Überspringt Steuerzeichen und Leerzeichen und liest ein Wort von höchstens 32 Bytes;
  // leer am Ende der Datei. Beginnt das Wort nicht bis Grenze (Bytes ab Dateianfang), gibt
  // es nullopt, ohne weiter zu lesen.
  std::optional<TWort> LiesWort(std::uint64_t Grenze = UINT64_MAX) {
    TWort W;
    for (;;) {
      if (Verbraucht() > Grenze) return std::nullopt;
      if (Pos == Ende && !Fuellen()) {
        W.Zeile = Zeile;
        return W;
      }
      // Nur bis zur Grenze suchen: hinter ihr liegt nichts mehr, das zählen könnte.
      const std::uint64_t Frei = Grenze - Verbraucht();
      const std::size_t Bis = Ende - Pos <= Frei ? Ende - Pos : static_cast<std::size_t>(Frei) + 1;
      const std::size_t Leer = Leerraumlaenge(Puffer.data() + Pos, Bis, Zeile);
      Pos += Leer;
      UeberspringePruefung(Leer);
      if (Leer < Bis) break;
    }
    W.Zeile = Zeile;
    while (W.Laenge < MaxWortlaenge) {
      const int c = Blick();
      if (c <= ' ') break;  // auch das Ende (-1)
      W.Zeichen[W.Laenge++] = static_cast<char>(c);
      ++Pos;
    }
    PruefeBis(Pos);
    return W;
  }

  // Liest bis vor das nächste LF; CR zählt nicht mit.
  TZeilenanfang LiesZeile(bool MitRest) {
    TZeilenanfang Z;
    Z.Zeile = Zeile;
    Z.Vorhanden = Blick() >= 0;
    while (Pos < Ende || Fuellen()) {
      const char* Anfang = Puffer.data() + Pos;
      const std::size_t n = Ende - Pos;
      const void* Lf = std::memchr(Anfang, '\n', n);
      const std::size_t Bis =
          Lf ? static_cast<std::size_t>(static_cast<const char*>(Lf) - Anfang) : n;
      // Ein Zeichen über die Länge eines Rests hinaus genügt, um "zu lang" zu erkennen.
      const std::size_t Hoechstens = MitRest ? MaxZeilenbytes : MaxAnfangsbytes;
      for (std::size_t i = 0; i < Bis && Z.Bytes.size() < Hoechstens; ++i) {
        if (Anfang[i] != '\r') Z.Bytes += Anfang[i];
      }
      Pos += Bis;
      PruefeBis(Pos);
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
        PruefeBis(Pos);
        ++Zeile;
        return;
      }
      Pos = Ende;
      PruefeBis(Pos);
    }
    ++Zeile;  // auch am Dateiende ist die nächste Zeile gemeint, für die Meldungen
  }

  [[nodiscard]] long Zeilennummer() const { return Zeile; }

  // Eine Datei in UTF-16 (so speichert etwa der Editor von Windows "Unicode") bekommt eine
  // eigene Meldung statt eines Zitats aus Nullbytes.
  void PruefeAnfang() {
    if (Blick() < 0 || Kennung || Ende - Pos < 2) return;
    const std::string_view Anfang(Puffer.data() + Pos, 2);
    if (Anfang != "\xFF\xFE" && Anfang != "\xFE\xFF") return;
    throw EInOutError(Fehlercode::UngueltigeZahl,
                      {KERN_TEXT("Datei",
                                 "Die Datei ist in UTF-16 geschrieben; Graphen liest Graphdateien "
                                 "in UTF-8 oder Latin-1")},
                      {KERN_TEXT("Datei",
                                 "Speichern Sie die Datei im Editor als UTF-8 und öffnen Sie sie "
                                 "dann noch einmal.")});
  }

  // Ob das bisher Gelesene UTF-8 ist: mit Kennung am Anfang oder gültig mit Mehrbytezeichen.
  [[nodiscard]] bool Utf8Moeglich() const { return Kennung || Pruefer.Gueltig(); }
  [[nodiscard]] bool IstUtf8() {
    PruefeBis(Ende);
    // Endet das Gelesene mitten in einer Folge, entscheidet, ob die Datei dort endet; das
    // Lesen ist hier vorbei, der Rest des Puffers zählt nicht mehr.
    if (!Kennung && Pruefer.Angefangen() && Fuellen()) PruefeBis(Ende);
    if (Schluss) Pruefer.Ende();
    return Kennung || Pruefer.IstUtf8();
  }

 private:
  // Bytes ab Dateianfang bis Pos.
  [[nodiscard]] std::uint64_t Verbraucht() const { return Blockanfang + Pos; }

  // Ob alles Gelesene gültiges UTF-8 ist, wird erst geprüft, wenn der Leser darüber geht, und
  // nur bis zum ersten ungültigen Byte. Leerraum vor einer Anzahl (oft Gigabytes) hat der Leser
  // schon als Bytes unter 0x21 erkannt: er braucht keine Prüfung mehr.
  void PruefeBis(std::size_t Bis) {
    if (Bis <= Geprueft) return;
    if (!Kennung && Pruefer.Gueltig()) Pruefer.Pruefe(Puffer.data() + Geprueft, Bis - Geprueft);
    Geprueft = Bis;
  }
  // Die Leer Bytes vor Pos sind Leerraum.
  void UeberspringePruefung(std::size_t Leer) {
    if (Leer == 0) return;
    PruefeBis(Pos - Leer);
    Pruefer.Einbyteteil();
    Geprueft = Pos;
  }
  int Blick() {
    if (Pos == Ende && !Fuellen()) return -1;
    return static_cast<unsigned char>(Puffer[Pos]);
  }
  bool Fuellen() {
    if (Schluss) return false;
    if (Verlauf.Abbruch != nullptr && Verlauf.Abbruch->load(std::memory_order_relaxed)) {
      throw ELesenAbgebrochen();
    }
    PruefeBis(Ende);  // auch was der Leser im alten Block nicht mehr ansah
    const bool Erster = Gelesen == 0;
    std::size_t n = Quelle.Lies(Puffer.data(), Puffer.size());
    // Die Kennung am Anfang braucht drei Bytes, auch von einer Quelle, die wenig liefert.
    while (Erster && n > 0 && n < Utf8Kennung.size()) {
      const std::size_t Mehr = Quelle.Lies(Puffer.data() + n, Puffer.size() - n);
      if (Mehr == 0) break;
      n += Mehr;
    }
    Blockanfang = Gelesen;
    Gelesen += n;
    // Ein leeres Lesen am Ende ist kein Block und kein Fortschritt.
    if (n > 0 && Verlauf.Fortschritt) Verlauf.Fortschritt(Gelesen, Gesamt);
    if (const void* Z = std::memchr(Puffer.data(), DateiEnde, n)) {
      n = static_cast<std::size_t>(static_cast<const char*>(Z) - Puffer.data());
      Schluss = true;
    }
    Pos = 0;
    Ende = n;
    if (n == 0) {
      Schluss = true;
      return false;
    }
    if (Erster && std::string_view(Puffer.data(), n).substr(0, Utf8Kennung.size()) == Utf8Kennung) {
      Kennung = true;
      Pos = Utf8Kennung.size();
    }
    Geprueft = Pos;
    return Pos < Ende || Fuellen();
  }

  TBytequelle& Quelle;
  const TLeseverlauf& Verlauf;
  std::uint64_t Gesamt;
  std::uint64_t Gelesen = 0;
  std::array<char, Blockgroesse> Puffer{};
  std::uint64_t Blockanfang = 0;  // wo Puffer[0] in der Datei steht
  std::size_t Pos = 0;
  std::size_t Ende = 0;
  std::size_t Geprueft = 0;  // bis hier ist der Puffer auf UTF-8 geprüft
  bool Schluss = false;
  long Zeile = 1;
  bool Kennung = false;  // die Datei beginnt mit der Kennung für UTF-8
  TUtf8Pruefer Pruefer;
};

// Eine Anzahl und die Zeile, in der sie steht.
struct TAnzahl {
  int32_t Wert = 0;
  long Zeile = 0;
};

TMeldung UngueltigeAnzahl(bool Knoten, const TLeser::TWort& W, bool Utf8Moeglich) {
  const std::string Gefunden = Fundstelle(W.Text(), Utf8Moeglich);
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

TMeldung NegativeAnzahl(bool Knoten, const TLeser::TWort& W, bool Utf8Moeglich) {
  const std::vector<std::string> Werte{std::to_string(W.Zeile), Fundstelle(W.Text(), Utf8Moeglich)};
  return Knoten ? TMeldung{KERN_TEXT("Datei",
                                     "Zeile %1 nennt »%2« als Anzahl der Knoten; eine Anzahl kann "
                                     "nicht negativ sein."),
                           Werte}
                : TMeldung{KERN_TEXT("Datei",
                                     "Zeile %1 nennt »%2« als Anzahl der Kanten; eine Anzahl kann "
                                     "nicht negativ sein."),
                           Werte};
}

TAnzahl LiesAnzahl(TLeser& L, bool Knoten, int Hoechstzahl) {
  const std::optional<TLeser::TWort> Gelesen =
      Knoten ? L.LiesWort(MaxLeerraumVorAnfang) : L.LiesWort();
  if (!Gelesen) {
    throw EInOutError(
        Fehlercode::UngueltigeZahl,
        {KERN_TEXT("Datei",
                   "Das ist keine Graphdatei: ihr erstes Megabyte nennt keine Anzahl der Knoten")},
        {KERN_TEXT("Datei",
                   "Eine Graphdatei beginnt mit der Anzahl der Knoten; hier stehen davor mehr als "
                   "1 MiB (1.048.576 Bytes) nur Leerzeichen, Steuerzeichen oder Nullbytes.")});
  }
  const TLeser::TWort& W = *Gelesen;
  TAnzahl A{0, W.Zeile};
  if (W.Laenge > 0) {
    const auto Wert = WertDerZahl(W.Text());
    if (!Wert) {
      throw EInOutError(Fehlercode::UngueltigeZahl, UngueltigeAnzahl(Knoten, W, L.Utf8Moeglich()));
    }
    // Eine negative Anzahl schrieb nie ein Programm; als 0 gelesen, hielte der Leser die
    // Zeilen danach für etwas anderes und meldete eine falsche Zeile.
    if (*Wert < 0) {
      throw EInOutError(Fehlercode::UngueltigeZahl, NegativeAnzahl(Knoten, W, L.Utf8Moeglich()));
    }
    A.Wert = *Wert;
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
  TLeser::TZeilenanfang Z = L.LiesZeile(!Knoten);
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
  if (Z.Bytes.empty()) {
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

// Eine Zeile in UTF-8 als Latin-1; ist sie kein gültiges UTF-8 oder hat sie ein Zeichen, das
// Latin-1 nicht kennt, ergibt sie eine leere Zeile, die nichts bedeutet.
std::string Latin1AusUtf8(std::string_view Zeile) {
  std::u32string Zeichen;
  if (!ErsteZeichen(Zeile, Zeile.size(), Zeichen)) return {};
  std::string Latin1;
  for (const char32_t c : Zeichen) {
    if (c > 0xFF) return {};
    Latin1 += static_cast<char>(static_cast<unsigned char>(c));
  }
  return Latin1;
}

// Die ersten Zeichen einer Zeile als Latin-1 und wie viele Bytes der Zeile sie belegen.
struct TZeichenanfang {
  std::string Zeichen;
  std::size_t Bytes = 0;
};

// Die ersten höchstens Max Zeichen einer Zeile, in der Kodierung der Datei.
TZeichenanfang Zeilenzeichen(const TLeser::TZeilenanfang& Z, std::size_t Max, bool AlsUtf8) {
  if (!AlsUtf8) {
    const std::string_view Anfang = Z.Text().substr(0, Max);
    return {std::string(Anfang), Anfang.size()};
  }
  std::u32string Codepunkte;
  const std::string Nummer = std::to_string(Z.Zeile);
  if (!ErsteZeichen(Z.Text(), Max, Codepunkte)) {
    // Nur mit Kennung möglich: sonst wäre die Datei gar nicht als UTF-8 gelesen worden.
    throw EInOutError(Fehlercode::ZeichenUngueltig,
                      {KERN_TEXT("Datei",
                                 "Zeile %1 der Datei ist kein gültiges UTF-8, obwohl die Datei mit "
                                 "der Kennung für UTF-8 (BOM) beginnt"),
                       {Nummer}},
                      {KERN_TEXT("Datei",
                                 "Speichern Sie die Datei im Editor noch einmal als UTF-8 oder als "
                                 "Latin-1 (ISO 8859-1)."),
                       {}});
  }
  std::string Latin1;
  for (const char32_t c : Codepunkte) {
    if (c > 0xFF) {
      throw EInOutError(
          Fehlercode::ZeichenUngueltig,
          {KERN_TEXT("Datei",
                     "Zeile %1 der Datei enthält das Zeichen „%2“ (%3); Knoten können nur Zeichen "
                     "aus Latin-1 (U+0000 bis U+00FF) als Namen haben"),
           {Nummer, Utf8(c), Codepunkt(c)}},
          {KERN_TEXT("Datei", "Die Datei ist in UTF-8 geschrieben und wird so gelesen."), {}});
    }
    Latin1 += static_cast<char>(static_cast<unsigned char>(c));
  }
  return {Latin1, Utf8AusLatin1(Latin1).size()};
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

// Der Rest einer Kantenzeile als Zeichen, in der Kodierung der Datei, höchstens ein Zeichen
// länger, als Speichern schreibt. Ungültiges UTF-8 (nur mit Kennung möglich) zählt Byte für Byte.
std::u32string Restzeichen(std::string_view Bytes, bool AlsUtf8) {
  std::u32string Zeichen;
  if (AlsUtf8) {
    // Hat die Grenze der Zeile eine Folge zerschnitten, zählt nur, was davor ganz ist. Nur dann:
    // wer sonst ungültige Bytes am Ende abschnitte, behielte etwa von "2 \xc3" nur "2 ", und das
    // läse sich nach dem Speichern als Gewicht.
    const bool Zerschnitten = Bytes.size() >= 4 * (MaxKantenrest + 1);
    for (std::size_t Ab = 0; Ab < (Zerschnitten ? 4 : 1) && Ab <= Bytes.size(); ++Ab) {
      Zeichen.clear();
      if (ErsteZeichen(Bytes.substr(0, Bytes.size() - Ab), MaxKantenrest + 1, Zeichen))
        return Zeichen;
    }
    Zeichen.clear();
  }
  for (const char c : Bytes.substr(0, MaxKantenrest + 1))
    Zeichen += static_cast<char32_t>(static_cast<unsigned char>(c));
  return Zeichen;
}

// Was hinter den beiden Zeichen einer Kantenzeile steht, wenn es kein Gewicht ist: als Rest mit
// Hinweis, wie die Listen ihn geben.
void NimmRest(const TLeser::TZeilenanfang& Zeile, const TZeichenanfang& Anfang, const TKante& K,
              bool AlsUtf8, std::size_t Index, TBeiwerk& Beiwerk) {
  std::u32string Rest = Restzeichen(Zeile.Text().substr(Anfang.Bytes), AlsUtf8);
  std::u32string Ganz;
  for (const char c : Anfang.Zeichen)
    Ganz += static_cast<char32_t>(static_cast<unsigned char>(c));
  Ganz += Rest;
  if (auto M = Resthinweis(TZeilenquelle::Datei, Zeile.Zeile, Ganz, Rest, K))
    Beiwerk.Hinweise.push_back(std::move(*M));
  Beiwerk.Reste[Index] = std::move(Rest);
}

}  // namespace

TGraph LiesGraphtext(TBytequelle& Quelle, const TLeseverlauf& Verlauf,
                     std::vector<std::string>* Nachspann, TBeiwerk* Beiwerk) {
  TLeser L(Quelle, Verlauf);
  L.PruefeAnfang();
  // Die Zeilen erst am Ende als Zeichen lesen: ob die Datei UTF-8 ist, steht erst fest, wenn
  // alles gelesen ist.
  std::array<TLeser::TZeilenanfang, MaxKnoten + 1> Knotenzeilen{};
  std::array<TLeser::TZeilenanfang, MaxKanten + 1> Kantenzeilen{};
  const TAnzahl Knoten = LiesAnzahl(L, true, MaxKnoten);
  for (int i = 1; i <= Knoten.Wert; ++i)
    Knotenzeilen[static_cast<std::size_t>(i)] = LiesPflichtzeile(L, true, i, Knoten);
  L.NaechsteZeile();  // die Trennzeile, was immer sie enthält
  const TAnzahl Kanten = LiesAnzahl(L, false, MaxKanten);
  for (int k = 1; k <= Kanten.Wert; ++k)
    Kantenzeilen[static_cast<std::size_t>(k)] = LiesPflichtzeile(L, false, k, Kanten);

  const bool Utf8 = L.IstUtf8();
  TGraph Graph;
  Graph.AnzKnoten = Knoten.Wert;
  for (int i = 1; i <= Graph.AnzKnoten; ++i)
    Graph.Knoten[i] = Zeilenzeichen(Knotenzeilen[static_cast<std::size_t>(i)], 1, Utf8).Zeichen[0];
  Graph.AnzKanten = Kanten.Wert;
  if (Beiwerk != nullptr) *Beiwerk = {TKantenreste(static_cast<std::size_t>(Kanten.Wert)), {}};
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    const TLeser::TZeilenanfang& Zeile = Kantenzeilen[static_cast<std::size_t>(k)];
    const TZeichenanfang Z = Zeilenzeichen(Zeile, 2, Utf8);
    // Eine Zeile aus einem Zeichen ergibt das Zeichen 0 als zweites Ende.
    Graph.Kanten[k] = TKante{Z.Zeichen[0], Z.Zeichen.size() >= 2 ? Z.Zeichen[1] : '\0'};
    const std::string_view Rest = Zeile.Text().substr(Z.Bytes);
    if (const auto Wert = LiesGewicht(Rest.substr(0, GewichtTextLaenge + 1))) {
      Graph.Gewichte[k] = TGewicht{*Wert, true};
    } else if (!Rest.empty() && Beiwerk != nullptr) {
      // Anderes hinter den beiden Zeichen bleibt ohne Bedeutung, wie in jeder älteren Fassung;
      // gesagt wird es aber, und verloren geht es nicht.
      NimmRest(Zeile, Z, Graph.Kanten[k], Utf8, static_cast<std::size_t>(k - 1), *Beiwerk);
    }
  }
  // Erst nach der Entscheidung über die Kodierung: sie fällt wie bei einem Leser, der nach der
  // letzten Kante aufhört. Die Zeilen dahinter sind in derselben Kodierung geschrieben.
  if (Nachspann != nullptr) {
    LiesNachspann(L, *Nachspann);
    if (Utf8) {
      for (std::string& Zeile : *Nachspann)
        Zeile = Latin1AusUtf8(Zeile);
    }
  }
  return Graph;
}

namespace {

void Haenge(std::u32string& Text, std::string_view Latin1) {
  for (const char c : Latin1)
    Text += static_cast<char32_t>(static_cast<unsigned char>(c));
}

}  // namespace

std::string Graphtext(const TGraph& Graph, const TKantenreste& Reste) {
  std::u32string Text;
  Haenge(Text, std::to_string(Graph.AnzKnoten) + "\r\n");
  for (int i = 1; i <= Graph.AnzKnoten; ++i) {
    Haenge(Text, {&Graph.Knoten[i], 1});
    Haenge(Text, "\r\n");
  }
  Haenge(Text, Trennzeile);
  Haenge(Text, "\r\n" + std::to_string(Graph.AnzKanten) + "\r\n");
  for (int k = 1; k <= Graph.AnzKanten; ++k) {
    Haenge(Text, {&Graph.Kanten[k].Knoten1, 1});
    Haenge(Text, {&Graph.Kanten[k].Knoten2, 1});
    const auto i = static_cast<std::size_t>(k - 1);
    if (Graph.Gewichte[k].Angegeben) {
      Haenge(Text, ' ' + Gewichtstext(Graph.Gewichte[k].Tausendstel, DateiDezimaltrenner));
    } else if (i < Reste.size() && SchreibbarerRest(Reste[i])) {
      Text += Reste[i];
    }
    Haenge(Text, "\r\n");
  }
  // Latin-1, wie immer. Läse sich der Text aber als UTF-8 (etwa eine Kante aus Ã und ¤, deren
  // Knoten fehlen), ergäbe er einen anderen Graphen, und ein Rest aus einer Datei in UTF-8 kann
  // Zeichen jenseits von Latin-1 tragen: dann UTF-8 mit Kennung.
  std::string Latin1;
  bool Weit = false;
  for (const char32_t c : Text) {
    Weit = Weit || c > 0xFF;
    Latin1 += static_cast<char>(static_cast<unsigned char>(c & 0xFF));
  }
  if (!Weit && !GiltAlsUtf8(Latin1)) return Latin1;
  std::string Utf8Text(Utf8Kennung);
  for (const char32_t c : Text)
    Utf8Text += Utf8(c);
  return Utf8Text;
}
