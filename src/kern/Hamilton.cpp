#include <bit>
#include <cstdint>
#include <string>

#include "Begruendung.h"
#include "Ergebnis.h"
#include "Protokoll.h"
#include "U_Graph.h"

namespace {

// Nachbarn je Platz als Bitmaske (Bit u - 1 für Platz u), aus der Matrix.
TFeld<std::uint16_t, MaxKnoten> Nachbarmasken(const TGraph& G) {
  const TMatrix Matrix = G.Adjazenzmatrix();
  TFeld<std::uint16_t, MaxKnoten> Nachbarn;
  for (int v = 1; v <= G.AnzKnoten; ++v) {
    for (int u = 1; u <= G.AnzKnoten; ++u) {
      if (Matrix[v][u] > 0) Nachbarn[v] |= static_cast<std::uint16_t>(1u << (u - 1));
    }
  }
  return Nachbarn;
}

// Suchzustand eines Aufrufs; feste Größe, keine Speicheranforderung während der Suche.
struct THamiltonSuche {
  TFeld<std::uint16_t, MaxKnoten> Nachbarn;
  std::uint16_t Besucht = 0;
  TFeld<int, MaxKnoten> Pfad;
  int AnzKnoten = 0;

  void Initialisiere(const TGraph& G) {
    Nachbarn = Nachbarmasken(G);
    AnzKnoten = G.AnzKnoten;
  }

  // Nachbarn absteigend: der erste gefundene Kreis ist der lexikographisch größte,
  // also derselbe, den die vollständige Suche in aufsteigender Folge als letzten fände.
  // Die freien Nachbarn als Maske: jeder Aufruf darunter hinterlässt Besucht, wie er es vorfand.
  bool Suche(int v, int Tiefe) {
    const auto Bit = static_cast<std::uint16_t>(1u << (v - 1));
    Besucht |= Bit;
    Pfad[Tiefe] = v;
    if (Tiefe == AnzKnoten) {
      if ((Nachbarn[v] & 1u) != 0) return true;
    } else {
      auto Frei = static_cast<std::uint16_t>(Nachbarn[v] & ~Besucht);
      while (Frei != 0) {
        const int u = std::bit_width(Frei);
        Frei = static_cast<std::uint16_t>(Frei & ~(1u << (u - 1)));
        if (Suche(u, Tiefe + 1)) return true;
      }
    }
    Besucht = static_cast<std::uint16_t>(Besucht & ~Bit);
    return false;
  }
};

// Der Kreis aus der Folge der Plätze, mit der Kante zurück zum ersten.
TWeg KreisAusPfad(const TGraph& G, const TFeld<int, MaxKnoten>& Pfad) {
  TWeg Kreis;
  for (int k = 1; k <= G.AnzKnoten; ++k) {
    const int Von = Pfad[k];
    const int Nach = k < G.AnzKnoten ? Pfad[k + 1] : Pfad[1];
    const char a = G.Knoten[Von];
    const char b = G.Knoten[Nach];
    Kreis.Anhaengen(TKante{a, b}, {ErsteKante(G, a, b), Von, Nach});
  }
  return Kreis;
}

// Die vollständige Suche, wie das Programm sie festlegt: Nachbarn aufsteigend, kein Abbruch,
// jeder gefundene Kreis ersetzt den vorigen. Zählt Wege und Kreise; mit Protokoll zeichnet sie
// jeden Schritt auf, bis dessen Grenze erreicht ist, und zählt danach nur noch.
class TVollstaendigeSuche {
 public:
  TVollstaendigeSuche(const TGraph& G, TProtokoll* P) : G(G), P(P), Nachbarn(Nachbarmasken(G)) {
    if (P != nullptr) {
      for (int i = 1; i <= G.AnzKnoten; ++i) {
        Namen[i] = Platzname(G, i);
        for (int j = 1; j <= G.AnzKnoten; ++j)
          Zeile[i][j] = ErsteKante(G, G.Knoten[i], G.Knoten[j]);
      }
    }
  }

  THamiltonzaehlung Zaehlung;
  TFeld<int, MaxKnoten> Kreis;  // Plätze des zuletzt gefundenen Kreises

  void Suche(int v, int Tiefe) {
    ++Zaehlung.Wege;
    const auto Bit = static_cast<std::uint16_t>(1u << (v - 1));
    Besucht |= Bit;
    Pfad[Tiefe] = v;
    // Aufgezeichnet wird die Verlängerung hier, wo der neue Weg schon mitgezählt ist.
    if (Tiefe > 1 && Aufzeichnen()) SchreibeVerlaengerung(Pfad[Tiefe - 1], v, Tiefe - 1);
    if (Tiefe == G.AnzKnoten) {
      if ((Nachbarn[v] & 1u) != 0) {
        ++Zaehlung.Kreise;
        Kreis = Pfad;
        if (Aufzeichnen()) SchreibeKreis(Tiefe);
      } else if (Aufzeichnen()) {
        Schreibe(TSchrittart::KeinSchluss, Tiefe,
                 {KERN_TEXT("Schritte",
                            "Alle Knoten sind besucht, aber keine Kante führt von %1 zurück "
                            "nach %2."),
                  {Namen[v], Namen[1]}});
      }
    } else {
      // Die Menge der freien Nachbarn gilt für die ganze Schleife: jeder Aufruf darunter
      // hinterlässt Besucht, wie er es vorfand.
      auto Frei = static_cast<std::uint16_t>(Nachbarn[v] & ~Besucht);
      if (Frei == 0 && Aufzeichnen()) {
        Schreibe(TSchrittart::Sackgasse, Tiefe,
                 {KERN_TEXT("Schritte", "Sackgasse in %1: kein unbesuchter Nachbar."), {Namen[v]}});
      }
      while (Frei != 0) {
        const int u = std::countr_zero(Frei) + 1;
        Frei = static_cast<std::uint16_t>(Frei & (Frei - 1));
        Suche(u, Tiefe + 1);
        Zurueck = true;
      }
    }
    Besucht = static_cast<std::uint16_t>(Besucht & ~Bit);
  }

  // Was nach der Grenze der Aufzeichnung noch geschah, und das Ende der Suche.
  void Abschluss() {
    // Die Suche ist vorbei; der Pfad zeigt ab jetzt den zuletzt gefundenen Kreis.
    const bool Gefunden = Zaehlung.Kreise > 0;
    if (Gefunden) Pfad = Kreis;
    const int Tiefe = Gefunden ? G.AnzKnoten : 0;
    if (WegeBeiGrenze >= 0) {
      TSchritt S;
      S.Art = TSchrittart::Ausgelassen;
      // Als Aufzählung: so stimmt der Satz auch bei einem einzigen Kreis.
      S.Text = {
          KERN_TEXT("Schritte",
                    "Hier endet die Aufzeichnung der Einzelschritte. Danach prüfte die Suche "
                    "noch %1 weitere Wege; weitere Kreise: %2. Insgesamt geprüfte Wege: %3, "
                    "gefundene Kreise: %4."),
          {Zahltext(Zaehlung.Wege - WegeBeiGrenze), Zahltext(Zaehlung.Kreise - KreiseBeiGrenze),
           Zahltext(Zaehlung.Wege), Zahltext(Zaehlung.Kreise)}};
      S.Bild = Bild(Tiefe, 0, Tiefe);
      P->Zusammenfassung(std::move(S));
    }
    TSchritt S;
    S.Art = TSchrittart::Ende;
    // Ein Weg und ein Kreis in der Einzahl: bei einem Knoten, bei zwei verbundenen Knoten.
    if (Zaehlung.Kreise == 0 && Zaehlung.Wege == 1) {
      S.Text = {
          KERN_TEXT("Schritte", "Die Suche ist fertig: 1 Weg ab %1 geprüft, kein Kreis gefunden."),
          {Namen[1]}};
    } else if (Zaehlung.Kreise == 0) {
      S.Text = {KERN_TEXT("Schritte",
                          "Die Suche ist fertig: %1 Wege ab %2 geprüft, kein Kreis gefunden."),
                {Zahltext(Zaehlung.Wege), Namen[1]}};
    } else if (Zaehlung.Kreise == 1 && Zaehlung.Wege == 1) {
      S.Text = {
          KERN_TEXT("Schritte", "Die Suche ist fertig: 1 Weg ab %1 geprüft, 1 Kreis gefunden: %2."),
          {Namen[1], Kreisfolge(G, Kreis)}};
    } else if (Zaehlung.Kreise == 1) {
      S.Text = {KERN_TEXT("Schritte",
                          "Die Suche ist fertig: %1 Wege ab %2 geprüft, 1 Kreis gefunden: %3."),
                {Zahltext(Zaehlung.Wege), Namen[1], Kreisfolge(G, Kreis)}};
    } else {
      S.Text = {
          KERN_TEXT("Schritte",
                    "Die Suche ist fertig: %1 Wege ab %2 geprüft, %3 Kreise gefunden. "
                    "Gezeigt wird der zuletzt gefundene, %4, denn jeder neue Kreis hat den "
                    "vorigen ersetzt."),
          {Zahltext(Zaehlung.Wege), Namen[1], Zahltext(Zaehlung.Kreise), Kreisfolge(G, Kreis)}};
    }
    S.Bild = Bild(Tiefe, 0, Tiefe);
    P->Schluss(std::move(S));
  }

 private:
  const TGraph& G;
  TProtokoll* P;
  TFeld<std::uint16_t, MaxKnoten> Nachbarn;
  std::uint16_t Besucht = 0;
  TFeld<int, MaxKnoten> Pfad;
  TFeld<std::string, MaxKnoten> Namen;  // nur beim Aufzeichnen: Namen der Plätze
  TMatrix Zeile;                        // und die Kantenzeile zwischen zwei Plätzen
  bool Aktiv = P != nullptr;            // zeichnet noch auf
  bool Zurueck = false;                 // seit dem letzten Schritt ging die Suche zurück
  std::string Kreistext;
  std::int64_t KreistextZu = 0;  // zu welchem gefundenen Kreis Kreistext gehört
  std::int64_t WegeBeiGrenze = -1;
  std::int64_t KreiseBeiGrenze = 0;

  // Ob der nächste Schritt aufgezeichnet wird; merkt beim ersten Schritt über der Grenze, wie
  // weit die Suche war.
  bool Aufzeichnen() {
    if (!Aktiv) return false;
    if (!P->Voll()) return true;
    // Ab hier wird nur noch gezählt, so schnell wie ohne Aufzeichnung; die Zusammenfassung am
    // Ende nennt, was danach noch geschah.
    Aktiv = false;
    WegeBeiGrenze = Zaehlung.Wege;
    KreiseBeiGrenze = Zaehlung.Kreise;
    return false;
  }

  void SchreibeVerlaengerung(int v, int u, int Tiefe) {
    const int Kante = Zeile[v][u];
    const std::vector<std::string> W{Namen[v], Zeichenname(G.Knoten[v]) + Zeichenname(G.Knoten[u]),
                                     Namen[u]};
    TSchritt S;
    S.Art = TSchrittart::Schritt;
    S.Kante = Kante;
    S.Von = v;
    S.Nach = u;
    S.Text = Zurueck ? TMeldung{KERN_TEXT("Schritte", "Zurück bis %1, dann über %2 nach %3."), W}
                     : TMeldung{KERN_TEXT("Schritte", "Von %1 über %2 nach %3."), W};
    Zurueck = false;
    S.Bild = Bild(Tiefe + 1, Kante, 0);
    P->Neu(std::move(S));
  }

  void SchreibeKreis(int Tiefe) {
    const int v = Pfad[Tiefe];
    const int Kante = Zeile[v][1];
    const std::string Folge = Kreisfolge(G, Pfad);
    TSchritt S;
    S.Art = TSchrittart::Kreis;
    S.Kante = Kante;
    S.Von = v;
    S.Nach = 1;
    S.Text = Zaehlung.Kreise == 1
                 ? TMeldung{KERN_TEXT("Schritte",
                                      "Kreis gefunden: %1. Die Suche merkt ihn sich und geht "
                                      "weiter."),
                            {Folge}}
                 : TMeldung{KERN_TEXT("Schritte",
                                      "Noch ein Kreis, der %2.: %1. Er ersetzt den vorigen, die "
                                      "Suche geht weiter."),
                            {Folge, Zahltext(Zaehlung.Kreise)}};
    S.Bild = Bild(Tiefe, Kante, Kante);
    P->Neu(std::move(S));
  }

  void Schreibe(TSchrittart Art, int Tiefe, TMeldung Text) {
    TSchritt S;
    S.Art = Art;
    S.Von = Pfad[Tiefe];
    S.Text = std::move(Text);
    S.Bild = Bild(Tiefe, 0, 0);
    P->Neu(std::move(S));
  }

  // Der Pfad mit nummerierten Pfeilen (Tiefe 0: kein Pfad), mit Schluss auch die Kante zurück,
  // und die Tafel.
  TBildzustand Bild(int Tiefe, int Kante, int Schluss) {
    TBildzustand B = Grundbild(G);
    B.Pfeile.reserve(static_cast<std::size_t>(G.AnzKnoten));
    B.Ergebnisname = {KERN_TEXT("Schritte", "Weg der Suche"), {}};
    const auto Pfeil = [&](int a, int b, int Nummer) {
      const int k = Zeile[a][b];
      if (k >= 1) B.Kanten[static_cast<std::size_t>(k - 1)] = TKantenart::Betont;
      B.Pfeile.push_back({k, G.Knoten[a], G.Knoten[b], a, b, Nummer});
    };
    std::vector<std::string> Weg;
    for (int k = 1; k <= Tiefe; ++k) {
      if (k > 1) Pfeil(Pfad[k - 1], Pfad[k], k - 1);
      B.Knoten[static_cast<std::size_t>(Pfad[k] - 1)] = TKnotenart::Besucht;
      Weg.push_back(Namen[Pfad[k]]);
    }
    if (Schluss != 0) {
      Pfeil(Pfad[Tiefe], 1, Tiefe);
      Weg.push_back(Namen[1]);
    }
    if (Kante >= 1) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
    if (Tiefe >= 1) B.Knoten[static_cast<std::size_t>(Pfad[Tiefe] - 1)] = TKnotenart::Aktuell;
    // Der Text des zuletzt gefundenen Kreises entsteht nur, wenn ein neuer gefunden ist.
    if (Zaehlung.Kreise > 0 && KreistextZu != Zaehlung.Kreise) {
      Kreistext = Kreisfolge(G, Kreis);
      KreistextZu = Zaehlung.Kreise;
    }
    B.Daten = {
        {KERN_TEXT("Schritte", "Weg: %1"), {Weg.empty() ? "\u2013" : Verbunden(Weg, " \u2192 ")}},
        {KERN_TEXT("Schritte", "Zuletzt gefundener Kreis: %1"),
         {Kreistext.empty() ? "\u2013" : Kreistext}},
        {KERN_TEXT("Schritte", "Geprüfte Wege: %1, gefundene Kreise: %2"),
         {Zahltext(Zaehlung.Wege), Zahltext(Zaehlung.Kreise)}}};
    return B;
  }
};

}  // namespace

TWeg HamiltonWeg(const TGraph& G) {
  TWeg Kreis;
  // Ohne Knoten gibt es keinen Kreis, auch wenn eine Kante aus zwei Leerzeichen besteht.
  if (G.AnzKnoten <= 0) return Kreis;
  THamiltonSuche S;
  S.Initialisiere(G);
  if (!S.Suche(1, 1)) return Kreis;
  return KreisAusPfad(G, S.Pfad);
}

// For callers who want the protocol but not the counters; these are dropped.
TWeg HamiltonWeg(const TGraph& G, TProtokoll& P) {
  THamiltonzaehlung Zaehlung;
  return HamiltonWeg(G, P, Zaehlung);
}

TWeg HamiltonWeg(const TGraph& G, TProtokoll& P, THamiltonzaehlung& Zaehlung) {
  Zaehlung = {};
  if (G.AnzKnoten <= 0) {
    TSchritt S;
    S.Art = TSchrittart::Ende;
    S.Text = {KERN_TEXT("Schritte", "Der Graph hat keine Knoten: Die Suche beginnt gar nicht."),
              {}};
    S.Bild = Grundbild(G);
    P.Schluss(std::move(S));
    return {};
  }
  TVollstaendigeSuche Suche(G, &P);
  TSchritt S;
  S.Art = TSchrittart::Start;
  S.Von = 1;
  S.Text = {KERN_TEXT("Schritte",
                      "Die Suche beginnt bei %1, dem ersten Knoten. Sie nimmt die Nachbarn in "
                      "aufsteigender Folge und sucht nach jedem Kreis weiter; jeder neue Kreis "
                      "ersetzt den vorigen."),
            {Platzname(G, 1)}};
  S.Bild = Grundbild(G);
  S.Bild.Knoten[0] = TKnotenart::Aktuell;
  P.Neu(std::move(S));
  Suche.Suche(1, 1);
  Zaehlung = Suche.Zaehlung;
  const TWeg Ergebnis = Suche.Zaehlung.Kreise > 0 ? KreisAusPfad(G, Suche.Kreis) : TWeg{};
  Suche.Abschluss();
  return Ergebnis;
}

// Expects at least one place and a completely filled Pfad, since the first name is repeated at the
// end. A single place A appears as A followed by A.
std::string Kreisfolge(const TGraph& G, const TFeld<int, MaxKnoten>& Pfad) {
  std::vector<std::string> Namen;
  for (int k = 1; k <= G.AnzKnoten; ++k)
    Namen.push_back(Platzname(G, Pfad[k]));
  Namen.push_back(Platzname(G, Pfad[1]));
  return Verbunden(Namen, " \u2192 ");
}

THamiltonzaehlung ZaehleHamiltonsuche(const TGraph& G) {
  if (G.AnzKnoten <= 0) return {};
  TVollstaendigeSuche Suche(G, nullptr);
  Suche.Suche(1, 1);
  return Suche.Zaehlung;
}

// Passes on only the edges; the lines and places that HamiltonWeg collects with them are dropped.
// The list is empty if there is no circle.
TKantenliste TGraph::Hamilton() const {
  return HamiltonWeg(*this).Liste;
}
