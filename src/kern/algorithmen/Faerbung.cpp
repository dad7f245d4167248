#include "algorithmen/Faerbung.h"

#include <algorithm>
#include <bit>
#include <string>

#include "algorithmen/Vorrat.h"
#include "algorithmen/Zweiteilung.h"
#include "aufzeichnung/Laufwache.h"
#include "aufzeichnung/Protokoll.h"
#include "graph/Graphabfragen.h"

namespace {

using TFarbmaske = unsigned;  // Bit i - 1 steht für Platz i

// Was die Färbung weiß; Beobachter lesen es, ändern es aber nicht.
struct TFarbstand {
  explicit TFarbstand(const TGraph& G) : Graph(G), n(G.AnzKnoten) {
    const TMatrix M = G.Adjazenzmatrix();
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        if (i != j && M[i][j] > 0) Nachbarn[i] |= TFarbmaske{1} << (j - 1);
      }
    }
    for (int k = 1; k <= G.AnzKanten && F.Moeglich; ++k) {
      const TKante& K = G.Kanten[k];
      if (K.Knoten1 == K.Knoten2 && IstKnoten(G, K.Knoten1)) {
        F.Moeglich = false;
        F.Kante = k;
      }
    }
  }

  const TGraph& Graph;
  int n;
  TFeld<TFarbmaske, MaxKnoten> Nachbarn;
  TFaerbung F;          // das Ergebnis im Bau
  int Untergrenze = 0;  // die einfache Schranke: Clique, ungerader Kreis
  std::vector<int> Clique;
  std::vector<int> Kreis;  // ein kürzester ungerader Kreis, falls nicht zweiteilig

  [[nodiscard]] bool Benachbart(int a, int b) const { return ((Nachbarn[a] >> (b - 1)) & 1U) != 0; }
  [[nodiscard]] int Farbe(const std::vector<int>& Farben, int Platz) const {
    return Farben[static_cast<std::size_t>(Platz - 1)];
  }
};

// Die Ereignisse der Färbung. Diese Fassung tut nichts; ohne Aufzeichnung streicht der
// Übersetzer jeden Aufruf.
struct TStillerBeobachter {
  void Schlinge(const TFarbstand& /*S*/) {}
  void Reihenfolge(const TFarbstand& /*S*/) {}
  void Gefaerbt(const TFarbstand& /*S*/, int /*Platz*/, int /*Farbe*/, bool /*Neu*/) {}
  void Abgelehnt(const TFarbstand& /*S*/, int /*Platz*/, int /*Farbe*/, int /*Nachbar*/) {}
  void WelshPowellFertig(const TFarbstand& /*S*/) {}
  void Gesucht(const TFarbstand& /*S*/, int /*Farben*/, bool /*Gefunden*/,
               std::int64_t /*Schritte*/, const TFeld<int, MaxKnoten>& /*Faerbung*/) {}
};

// Der eine Algorithmus; der Beobachter erfährt jeden Schritt.
template <class TBeobachter>
class TFaerber {
 public:
  TFaerber(const TGraph& G, TBeobachter& B) : S(G), B(B) {}

  TFaerbung Fuehre() {
    if (!S.F.Moeglich) {
      S.F.Grund = TFarbgrund::Schlinge;
      B.Schlinge(S);
      return S.F;
    }
    if (S.n <= 0) return S.F;
    Ordne();
    B.Reihenfolge(S);
    WelshPowell();
    Schranke();
    B.WelshPowellFertig(S);
    Kleinste();
    return S.F;
  }

 private:
  TFarbstand S;
  TBeobachter& B;
  std::int64_t LetzteVergebliche = 0;  // Suchschritte der letzten Suche ohne Färbung

  void Ordne() {
    TFaerbung& F = S.F;
    for (int i = 1; i <= S.n; ++i) {
      F.Nachbarzahl.push_back(std::popcount(S.Nachbarn[i]));
      F.Reihenfolge.push_back(i);
    }
    std::stable_sort(F.Reihenfolge.begin(), F.Reihenfolge.end(), [&F](int a, int b) {
      return F.Nachbarzahl[static_cast<std::size_t>(a - 1)] >
             F.Nachbarzahl[static_cast<std::size_t>(b - 1)];
    });
  }

  // Farbe für Farbe: der erste ungefärbte Knoten der Reihe eröffnet sie, dann bekommt sie jeder
  // weitere ungefärbte ohne Nachbarn dieser Farbe. Das gibt dieselbe Färbung wie "jeder Knoten
  // der Reihe die kleinste freie Farbe", aber so rechnet man es an der Tafel.
  void WelshPowell() {
    TFaerbung& F = S.F;
    F.Gierig.assign(static_cast<std::size_t>(S.n), 0);
    int Gefaerbt = 0;
    while (Gefaerbt < S.n) {
      const int c = ++F.GierigeZahl;
      bool Erster = true;
      for (const int v : F.Reihenfolge) {
        if (S.Farbe(F.Gierig, v) != 0) continue;
        int Nachbar = 0;
        for (const int u : F.Reihenfolge) {
          if (S.Farbe(F.Gierig, u) == c && S.Benachbart(v, u)) {
            Nachbar = u;
            break;
          }
        }
        if (Nachbar != 0) {
          B.Abgelehnt(S, v, c, Nachbar);
          continue;
        }
        F.Gierig[static_cast<std::size_t>(v - 1)] = c;
        ++Gefaerbt;
        B.Gefaerbt(S, v, c, Erster);
        Erster = false;
      }
    }
  }

  // Die größte Clique (bei Gleichstand die mit den kleinsten Plätzen) und, wenn sie kein
  // Dreieck ist und der Graph nicht zweiteilig, ein kürzester ungerader Kreis.
  void Schranke() {
    const int n = S.n;
    TFarbmaske Beste = 0;
    GroessteClique(0, (TFarbmaske{1} << n) - 1, Beste);
    for (int v = 1; v <= n; ++v) {
      if (((Beste >> (v - 1)) & 1U) != 0) S.Clique.push_back(v);
    }
    // Mit einem Dreieck zählt der ungerade Kreis nicht mehr.
    if (S.Clique.size() < 3) {
      TNachbarmasken N;
      for (int v = 1; v <= n; ++v)
        N[v] = static_cast<TMaske>(S.Nachbarn[v]);
      S.Kreis = KuerzesterUngeraderKreis(N, n);
    }
    S.Untergrenze = static_cast<int>(S.Clique.size());
    if (S.Untergrenze < 3 && !S.Kreis.empty()) S.Untergrenze = 3;
  }

  // Verzweigen und Beschränken: erst mit dem kleinsten Kandidaten, dann ohne ihn. So kommen die
  // Cliquen in der Folge an die Reihe, in der die mit dem kleinsten Platz, in dem sich zwei
  // unterscheiden, vorn liegt, und nur eine größere ersetzt die beste. Ein Zweig endet, wenn
  // sich seine Kandidaten mit so wenigen Farben färben lassen, dass sie die Clique nicht über
  // die beste hinaus wachsen lassen: Eine Clique trägt aus jeder Farbe höchstens einen Knoten.
  void GroessteClique(TFarbmaske Drin, TFarbmaske Kandidaten, TFarbmaske& Beste) const {
    Rechenschritt();
    const int Groesse = std::popcount(Drin);
    if (Kandidaten == 0) {
      if (Groesse > std::popcount(Beste)) Beste = Drin;
      return;
    }
    if (Groesse + Farbschranke(Kandidaten) <= std::popcount(Beste)) return;
    const TFarbmaske v = Kandidaten & (~Kandidaten + 1);
    GroessteClique(Drin | v, Kandidaten & S.Nachbarn[std::countr_zero(v) + 1], Beste);
    GroessteClique(Drin, Kandidaten & ~v, Beste);
  }

  // Wie viele Farben eine gierige Färbung der Menge braucht.
  [[nodiscard]] int Farbschranke(TFarbmaske Menge) const {
    int Farben = 0;
    for (TFarbmaske Rest = Menge; Rest != 0; ++Farben) {
      for (TFarbmaske Frei = Rest; Frei != 0;) {
        const int v = std::countr_zero(Frei) + 1;
        Rest &= ~(TFarbmaske{1} << (v - 1));
        Frei &= ~(S.Nachbarn[v] | (TFarbmaske{1} << (v - 1)));
      }
    }
    return Farben;
  }

  // Ob es mit k Farben geht, in der Reihe von Welsh–Powell. Eine neue Farbe nur als nächste
  // unbenutzte: Färbungen, die sich nur in den Namen der Farben unterscheiden, prüft sie einmal.
  bool Suche(std::size_t Stelle, int k, int Benutzt, TFeld<int, MaxKnoten>& Farbe,
             std::int64_t& Schritte) const {
    const std::vector<int>& Reihe = S.F.Reihenfolge;
    if (Stelle == Reihe.size()) return true;
    const int v = Reihe[Stelle];
    TFarbmaske Belegt = 0;
    for (int u = 1; u <= S.n; ++u) {
      if (Farbe[u] > 0 && S.Benachbart(v, u)) Belegt |= TFarbmaske{1} << Farbe[u];
    }
    for (int c = 1; c <= std::min(k, Benutzt + 1); ++c) {
      if (((Belegt >> c) & 1U) != 0) continue;
      ++Schritte;
      Rechenschritt();
      Farbe[v] = c;
      if (Suche(Stelle + 1, k, std::max(Benutzt, c), Farbe, Schritte)) return true;
    }
    Farbe[v] = 0;
    return false;
  }

  // Die Suchen ab der Untergrenze, bis eine gelingt; auf großen Graphen aus dem Vorrat.
  [[nodiscard]] std::vector<TFarbsuche> Suchen() const {
    const bool Gross = MitVorrat(S.Graph);
    if (Gross) {
      if (const TVorrat V = Vorrat(S.Graph); V.Farben) return *V.Farben;
    }
    std::vector<TFarbsuche> Liste;
    for (int k = S.Untergrenze; k < S.F.GierigeZahl; ++k) {
      TFeld<int, MaxKnoten> Farbe;
      std::int64_t Schritte = 0;
      const bool Gefunden = Suche(0, k, 0, Farbe, Schritte);
      Liste.push_back({k, Gefunden, Schritte, {}});
      if (!Gefunden) continue;
      for (int v = 1; v <= S.n; ++v)
        Liste.back().Faerbung.push_back(Farbe[v]);
      break;
    }
    if (Gross) MerkeFarben(S.Graph, Liste);
    return Liste;
  }

  void Kleinste() {
    TFaerbung& F = S.F;
    for (const TFarbsuche& Gesucht : Suchen()) {
      TFeld<int, MaxKnoten> Farbe;
      for (std::size_t v = 0; v < Gesucht.Faerbung.size(); ++v)
        Farbe[static_cast<int>(v) + 1] = Gesucht.Faerbung[v];
      B.Gesucht(S, Gesucht.Farben, Gesucht.Gefunden, Gesucht.Schritte, Farbe);
      if (Gesucht.Gefunden) {
        F.Farbzahl = Gesucht.Farben;
        F.Farben = Gesucht.Faerbung;
        Begruende();
        return;
      }
      LetzteVergebliche = Gesucht.Schritte;
    }
    F.Farbzahl = F.GierigeZahl;
    F.Farben = F.Gierig;
    Begruende();
  }

  void Begruende() {
    TFaerbung& F = S.F;
    const auto Clique = static_cast<int>(S.Clique.size());
    if (F.Farbzahl == 1) {
      F.Grund = TFarbgrund::OhneKante;
    } else if (F.Farbzahl == 2) {
      F.Grund = TFarbgrund::Zweiteilig;
      for (int k = 1; k <= S.Graph.AnzKanten && F.Kante == 0; ++k) {
        const TKante& K = S.Graph.Kanten[k];
        if (K.Knoten1 != K.Knoten2 && IstKnoten(S.Graph, K.Knoten1) &&
            IstKnoten(S.Graph, K.Knoten2))
          F.Kante = k;
      }
    } else if (F.Farbzahl == Clique) {
      F.Grund = TFarbgrund::Clique;
      F.Zeugen = S.Clique;
    } else if (F.Farbzahl == 3) {
      F.Grund = TFarbgrund::UngeraderKreis;
      F.Zeugen = S.Kreis;
    } else {
      F.Grund = TFarbgrund::Suche;
      F.Versuche = LetzteVergebliche;
    }
  }
};

// Schreibt die Schritte auf: jeder mit Satz und Bild, die Reihe von Welsh–Powell als Tabelle
// (Knoten | Nachbarn | Farbe) und die Knoten jeder Farbe in der Tafel.
class TSchreiber : public TStillerBeobachter {
 public:
  explicit TSchreiber(TProtokoll& P) : P(P) {}

  void Schlinge(const TFarbstand& S) {
    const TGraph& G = S.Graph;
    const TKante& K = G.Kanten[S.F.Kante];
    TSchritt Schritt = Neu(TSchrittart::Abgelehnt, EindeutigerPlatz(G, K.Knoten1), S.F.Kante,
                           {KERN_TEXT("Schritte",
                                      "%1 ist eine Schlinge: Sie verbindet %2 mit sich selbst. "
                                      "Benachbarte Knoten brauchen verschiedene Farben, %2 "
                                      "müsste also anders gefärbt sein als %2 selbst."),
                            {Kantenname(G, S.F.Kante), Zeichenname(K.Knoten1)}});
    Schritt.Bild = Grundbild(G);
    MarkiereZeichen(G, Schritt.Bild, K.Knoten1, TKnotenart::Aktuell);
    Schritt.Bild.Kanten[static_cast<std::size_t>(S.F.Kante - 1)] = TKantenart::Aktuell;
    Schreibe(std::move(Schritt));
  }

  void Reihenfolge(const TFarbstand& S) {
    std::vector<std::string> Teile;
    for (const int v : S.F.Reihenfolge) {
      Teile.push_back(Platzname(S.Graph, v) + "\u00a0(" +
                      std::to_string(S.F.Nachbarzahl[static_cast<std::size_t>(v - 1)]) + ")");
    }
    Schreibe(S, TSchrittart::Start, 0, 0,
             {KERN_TEXT("Schritte",
                        "Welsh–Powell ordnet die Knoten nach der Zahl ihrer Nachbarn, absteigend, "
                        "bei Gleichstand in der Folge der Liste: %1. Mehrfachkanten zählen "
                        "dabei einmal."),
              {Verbunden(Teile, ", ")}});
  }

  void Gefaerbt(const TFarbstand& S, int v, int c, bool Neu) {
    const std::vector<std::string> W{Platzname(S.Graph, v), std::to_string(c)};
    Schreibe(S, TSchrittart::Gefaerbt, v, 0,
             Neu ? TMeldung{KERN_TEXT("Schritte",
                                      "Farbe %2: %1 ist der erste ungefärbte Knoten der Reihe "
                                      "und bekommt Farbe %2."),
                            W}
                 : TMeldung{KERN_TEXT("Schritte",
                                      "%1 hat keinen Nachbarn mit Farbe %2 und bekommt sie auch."),
                            W});
  }

  void Abgelehnt(const TFarbstand& S, int v, int c, int u) {
    const TGraph& G = S.Graph;
    Schreibe(S, TSchrittart::Abgelehnt, v, ErsteKante(G, G.Knoten[v], G.Knoten[u]),
             {KERN_TEXT("Schritte", "%1 bekommt Farbe %2 nicht: Sein Nachbar %3 hat sie schon."),
              {Platzname(G, v), std::to_string(c), Platzname(G, u)}});
  }

  void WelshPowellFertig(const TFarbstand& S) {
    const int Zahl = S.F.GierigeZahl;
    const std::vector<std::string> W{std::to_string(Zahl), std::to_string(S.Untergrenze)};
    TMeldung Text;
    if (Zahl == 1) {
      Text = {KERN_TEXT("Schritte",
                        "Welsh–Powell ist fertig: Alle Knoten haben Farbe 1, denn keine Kante "
                        "verbindet zwei von ihnen."),
              W};
    } else if (S.Untergrenze >= Zahl) {
      Text = {KERN_TEXT("Schritte",
                        "Welsh–Powell ist fertig: %1 Farben. Weniger gehen nicht (siehe "
                        "Begründung); Welsh–Powell hat hier die kleinste Zahl gefunden."),
              W};
    } else {
      Text = {KERN_TEXT("Schritte",
                        "Welsh–Powell ist fertig: %1 Farben. Weniger als %2 gehen sicher nicht; "
                        "ob es mit weniger als %1 geht, klärt eine vollständige Suche ab %2 "
                        "Farben."),
              W};
    }
    Schreibe(S, TSchrittart::Ende, 0, 0, std::move(Text));
  }

  void Gesucht(const TFarbstand& S, int k, bool Gefunden, std::int64_t Schritte,
               const TFeld<int, MaxKnoten>& Faerbung) {
    const std::vector<std::string> W{std::to_string(k), Zahltext(Schritte)};
    if (!Gefunden) {
      Schreibe(S, TSchrittart::Sackgasse, 0, 0,
               {KERN_TEXT("Schritte",
                          "Geht es mit %1 Farben? Die Suche färbt die Knoten in derselben Reihe "
                          "und probiert jede Möglichkeit durch (%2 Suchschritte): Bei jeder "
                          "tragen zwei Nachbarn dieselbe Farbe. Mit %1 Farben geht es nicht."),
                W});
      return;
    }
    std::vector<int> Farben;
    for (int v = 1; v <= S.n; ++v)
      Farben.push_back(Faerbung[v]);
    Schreibe(S, TSchrittart::Gefunden, 0, 0,
             {KERN_TEXT("Schritte",
                        "Geht es mit %1 Farben? Die Suche färbt die Knoten in derselben Reihe "
                        "und findet nach %2 Suchschritten eine Färbung mit %1 Farben (im Bild)."),
              W},
             &Farben);
  }

 private:
  TProtokoll& P;

  static TSchritt Neu(TSchrittart Art, int Von, int Kante, TMeldung Text) {
    TSchritt Schritt;
    Schritt.Art = Art;
    Schritt.Von = Von;
    Schritt.Kante = Kante;
    Schritt.Text = std::move(Text);
    return Schritt;
  }

  void Schreibe(TSchritt Schritt) {
    if (!P.NimmtAuf()) return;
    P.Neu(std::move(Schritt));
  }

  // Farben: die des Bildes; ohne Angabe die von Welsh–Powell bisher.
  void Schreibe(const TFarbstand& S, TSchrittart Art, int Von, int Kante, TMeldung Text,
                const std::vector<int>* Farben = nullptr) {
    if (!P.NimmtAuf()) return;
    TSchritt Schritt = Neu(Art, Von, Kante, std::move(Text));
    Schritt.Bild = Bild(S, Von, Kante, Farben != nullptr ? *Farben : S.F.Gierig);
    P.Neu(std::move(Schritt));
  }

  static TBildzustand Bild(const TFarbstand& S, int Aktuell, int Kante,
                           const std::vector<int>& Farben) {
    const TGraph& G = S.Graph;
    TBildzustand B = Grundbild(G);
    B.Farben = Farben;
    if (B.Farben.empty()) B.Farben.assign(static_cast<std::size_t>(S.n), 0);
    if (Aktuell >= 1) B.Knoten[static_cast<std::size_t>(Aktuell - 1)] = TKnotenart::Aktuell;
    if (Kante >= 1) B.Kanten[static_cast<std::size_t>(Kante - 1)] = TKantenart::Aktuell;
    B.Tabelle.Kopf = {{KERN_TEXT("Schritte", "Knoten")},
                      {KERN_TEXT("Schritte", "Nachbarn")},
                      {KERN_TEXT("Schritte", "Farbe")}};
    for (std::size_t z = 0; z < S.F.Reihenfolge.size(); ++z) {
      const int v = S.F.Reihenfolge[z];
      const int c = S.Farbe(B.Farben, v);
      B.Tabelle.Zeilen.push_back({Platzname(G, v),
                                  std::to_string(S.F.Nachbarzahl[static_cast<std::size_t>(v - 1)]),
                                  c > 0 ? std::to_string(c) : std::string()});
      if (v == Aktuell) B.Tabelle.Markiert = static_cast<int>(z) + 1;
    }
    const int Hoechste = *std::max_element(B.Farben.begin(), B.Farben.end());
    for (int c = 1; c <= Hoechste; ++c) {
      std::vector<int> Plaetze;
      for (const int v : S.F.Reihenfolge) {
        if (S.Farbe(B.Farben, v) == c) Plaetze.push_back(v);
      }
      B.Daten.push_back(
          {KERN_TEXT("Schritte", "Farbe %1: %2"), {std::to_string(c), Platznamen(G, Plaetze)}});
    }
    return B;
  }
};

}  // namespace

TFaerbung Faerbe(const TGraph& G, TProtokoll* P) {
  if (P == nullptr) {
    TStillerBeobachter Still;
    return TFaerber<TStillerBeobachter>(G, Still).Fuehre();
  }
  TSchreiber Schreiber(*P);
  return TFaerber<TSchreiber>(G, Schreiber).Fuehre();
}
