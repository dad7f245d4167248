#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "algorithmen/Mengentafel.h"
#include "algorithmen/Zweiteilung.h"
#include "aufzeichnung/Laufwache.h"
#include "graph/Nachbarschaft.h"
#include "graph/U_Graph.h"

// Die eine Hamiltonsuche. Sie beginnt bei Platz 1 und nimmt die Nachbarn von der höchsten Stelle
// abwärts; ihr erster Kreis ist darum der lexikographisch größte, also genau der, den eine
// vollständige Suche in aufsteigender Folge als letzten fände. Abgeschnitten wird nur, was zu
// keinem Kreis mehr führen kann, so bleibt dieser erste Kreis derselbe.
//
// Was sie tut, meldet sie einem Beobachter (wie die Besucher der Boost Graph Library); ohne
// Aufzeichnung ist es einer mit leeren Funktionen, die beim Übersetzen wegfallen.

using TMaskenfeld = TFeld<TMaske, MaxKnoten>;

// Warum ein Rest des Kreises unmöglich ist. "Frei" heißt: unbesucht oder ein Ende des Wegs (der
// aktuelle Knoten oder der Start); vor der Suche ist jeder Knoten frei.
enum class THamiltonschnitt : std::uint8_t {
  Keiner,
  SchonGesehen,      // dieselben Knoten besucht, derselbe aktuelle: von hier ging es schon nicht
  KeinRueckweg,      // kein unbesuchter Knoten ist Nachbar des Starts
  ZuWenigeNachbarn,  // ein unbesuchter Knoten hat keine zwei freien Nachbarn mehr
  Kurzschluss,       // ein unbesuchter Knoten hat nur noch die beiden Enden als freie Nachbarn
  EndeUeberlastet,   // zwei Knoten brauchen dasselbe Ende, das nur noch eine Kante frei hat
  Ueberlastet,       // drei Knoten brauchen denselben Knoten, der im Kreis nur zwei Kanten hat
  Zwangskreis,       // die erzwungenen Kanten schließen einen Kreis, der nicht alle erreicht
  Zerfallen,         // die unbesuchten Knoten hängen nicht mehr zusammen
  Zerlegt,  // vor der Suche: ohne die Nachbarn eines Knotens zerfällt der Graph in zu viele Teile
  ZuVieleUnverbundene,  // Knoten ohne Kante untereinander, ihre Nachbarn tragen sie nicht
};

// Ein Grund samt dem, was er nennt. Wer nur noch zwei freie Nachbarn hat, muss im Kreis an
// beiden hängen: seine beiden Kanten sind erzwungen.
struct TSchnitt {
  THamiltonschnitt Grund = THamiltonschnitt::Keiner;
  int Platz = 0;        // der unbesuchte Knoten (ZuWenige, Kurzschluss), der überlastete Knoten
  TMaske Menge = 0;     // die Knoten mit erzwungenen Kanten (Überlastet), der kleine Kreis,
                        // die unverbundenen Knoten
  TMaske Nachbarn = 0;  // bei ZuVieleUnverbundene: ihre freien Nachbarn
  int Kanten = 0;       // ... und wie viele Kanten diese höchstens tragen
};

// Die Teile der Menge (über die Nachbarn in N), geordnet nach ihrem kleinsten Platz; gibt ihre
// Anzahl zurück. Aus erhält die Teile.
inline int Teile(const TNachbarmasken& N, TMaske Menge, TMaskenfeld* Aus = nullptr) {
  int Anzahl = 0;
  TMaske Rest = Menge;
  while (Rest != 0) {
    auto Teil = static_cast<TMaske>(Rest & (~Rest + 1));
    TMaske Offen = Teil;
    while (Offen != 0 && Teil != Rest) {
      const int v = std::countr_zero(Offen) + 1;
      Offen = static_cast<TMaske>(Offen & (Offen - 1));
      const auto Neu = static_cast<TMaske>(N[v] & Rest & ~Teil);
      Teil |= Neu;
      Offen |= Neu;
    }
    Rest = static_cast<TMaske>(Rest & ~Teil);
    ++Anzahl;
    if (Aus != nullptr) (*Aus)[Anzahl] = Teil;
  }
  return Anzahl;
}

// Die Prüfung, ob sich die offenen Knoten noch zu einem Kreis schließen lassen, Schritt für
// Schritt; ein Schritt, der einen Grund findet, trägt ihn in S ein und gibt true.
class TRestpruefung {
 public:
  TRestpruefung(const TNachbarmasken& N, TMaske Alle, TMaske Offen, int u)
      : N(N),
        Alle(Alle),
        Offen(Offen),
        u(u),
        Enden(static_cast<TMaske>(u != 0 ? Platzbit(u) | 1u : 0u)),
        Frei(static_cast<TMaske>(Offen | Enden)) {}

  [[gnu::flatten]] TSchnitt Pruefe() {
    if (u != 0 && (N[1] & Offen) == 0) return Melde(THamiltonschnitt::KeinRueckweg, 0, 0);
    if (Zaehle() || Ueberlastet()) return S;
    if (u == 0 && Zwang != 0 && Zwangskreis()) return S;
    // Offen hing zusammen, solange u dazugehörte; mit höchstens einem offenen Nachbarn war u
    // ein Blatt darin, ohne es hängt der Rest weiter zusammen. Vor der Suche ist das schon
    // geprüft.
    if (u != 0 && Anzahl(static_cast<TMaske>(N[u] & Offen)) >= 2 && Teile(N, Offen) > 1)
      return Melde(THamiltonschnitt::Zerfallen, 0, 0);
    // Bei höchstens drei offenen Knoten ist die Suche darunter schneller als die Prüfung.
    Offene = Anzahl(Offen);
    if (u != 0 && Offene <= 3) return {};
    if (Unverbundene()) return S;
    if (u != 0) return {};
    if (Zerlegt()) return S;
    return Gierig() ? S : TSchnitt{};
  }

 private:
  const TNachbarmasken& N;
  TMaske Alle;
  TMaske Offen;
  int u;
  TMaske Enden;
  TMaske Frei;
  TSchnitt S;
  TFeld<int, MaxKnoten> Grad;
  TMaskenfeld FreieNachbarn;
  TMaske Zwang = 0;
  TMaske Einmal = 0;  // Knoten, an die eine erzwungene Kante führt; zwei, drei
  TMaske Zweimal = 0;
  TMaske Dreimal = 0;
  int Offene = 0;
  TMaske Kandidaten = 0;

  TSchnitt Melde(THamiltonschnitt Grund, int Platz, TMaske Menge) {
    S.Grund = Grund;
    S.Platz = Platz;
    S.Menge = Menge;
    return S;
  }
  bool Gefunden(THamiltonschnitt Grund, int Platz, TMaske Menge) {
    Melde(Grund, Platz, Menge);
    return true;
  }

  // Die freien Nachbarn und Grade der offenen Knoten; wer nur zwei hat, hängt an beiden.
  // Die Masken zählen lokal, in Registern: In die Felder geschrieben, müsste jeder Schritt N
  // neu lesen, denn N könnte dort liegen.
  bool Zaehle() {
    TMaske Z = 0;
    TMaske E1 = 0;
    TMaske E2 = 0;
    TMaske E3 = 0;
    for (TMaske m = Offen; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int w = std::countr_zero(m) + 1;
      const auto f = static_cast<TMaske>(N[w] & Frei);
      const int g = Anzahl(f);
      FreieNachbarn[w] = f;
      Grad[w] = g;
      if (g < 2) return Gefunden(THamiltonschnitt::ZuWenigeNachbarn, w, 0);
      if (g > 2) continue;
      if (f == Enden && Offen != Platzbit(w)) return Gefunden(THamiltonschnitt::Kurzschluss, w, 0);
      Z |= Platzbit(w);
      E3 |= static_cast<TMaske>(E2 & f);
      E2 |= static_cast<TMaske>(E1 & f);
      E1 |= f;
    }
    Zwang = Z;
    Einmal = E1;
    Zweimal = E2;
    Dreimal = E3;
    return false;
  }

  // Die Knoten mit erzwungenen Kanten an x.
  [[nodiscard]] TMaske An(int x) const {
    TMaske Z = 0;
    for (TMaske m = Zwang; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int w = std::countr_zero(m) + 1;
      if ((N[w] & Platzbit(x)) != 0) Z |= Platzbit(w);
    }
    return Z;
  }

  bool Ueberlastet() {
    if ((Zweimal & Enden) != 0) {
      const int x = std::countr_zero(static_cast<TMaske>(Zweimal & Enden)) + 1;
      return Gefunden(THamiltonschnitt::EndeUeberlastet, x, An(x));
    }
    if (Dreimal != 0) {
      const int x = std::countr_zero(Dreimal) + 1;
      return Gefunden(THamiltonschnitt::Ueberlastet, x, An(x));
    }
    return false;
  }

  // Vor der Suche: Die erzwungenen Kanten als Teile; schließt eine Kante einen Teil zum Kreis,
  // muss er alle Knoten enthalten. (In der Suche kostet die Prüfung mehr, als sie spart; den
  // häufigsten Fall, den Kurzschluss über beide Enden, prüft schon Zaehle.)
  bool Zwangskreis() {
    TMaskenfeld Teil;
    for (TMaske m = Frei; m != 0; m = static_cast<TMaske>(m & (m - 1)))
      Teil[std::countr_zero(m) + 1] = static_cast<TMaske>(m & (~m + 1));
    for (TMaske m = Zwang; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int w = std::countr_zero(m) + 1;
      for (auto k = static_cast<TMaske>(N[w] & Frei); k != 0;
           k = static_cast<TMaske>(k & (k - 1))) {
        const int x = std::countr_zero(k) + 1;
        if ((Zwang & Platzbit(x)) != 0 && x < w) continue;  // diese Kante kam schon von x
        if ((Teil[w] & Platzbit(x)) != 0) {
          if (Teil[w] != Alle) return Gefunden(THamiltonschnitt::Zwangskreis, 0, Teil[w]);
          continue;
        }
        const auto Neu = static_cast<TMaske>(Teil[w] | Teil[x]);
        for (auto t = static_cast<TMaske>(Neu & Frei); t != 0; t = static_cast<TMaske>(t & (t - 1)))
          Teil[std::countr_zero(t) + 1] = Neu;
      }
    }
    return false;
  }

  // Knoten ohne Kante untereinander liegen im Kreis nie nebeneinander: Jeder hat dort zwei
  // Kanten zu freien Nachbarn außerhalb, und jeder Nachbar trägt höchstens zwei davon (ein Ende
  // eine, und keiner mehr, als er Nachbarn in der Menge hat). Zu wenig tragen können die
  // Nachbarn von k Knoten nur, wenn jeder höchstens 2k - 1 freie Nachbarn hat, und k ist
  // höchstens |Offen| - Grad + 2; wer 3 Grad > 2 |Offen| + 3 hat, gehört darum nie dazu (in
  // dichten Graphen keiner). Die Mengen: je Kandidat w alle, deren freie Nachbarn unter denen
  // von w liegen. Sie sind untereinander nicht verbunden, denn keiner von ihnen ist Nachbar von w.
  bool Unverbundene() {
    TMaske K = 0;
    for (TMaske m = Offen; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int w = std::countr_zero(m) + 1;
      if (3 * Grad[w] <= 2 * Offene + 3) K |= Platzbit(w);
    }
    Kandidaten = K;
    for (TMaske m = Kandidaten; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int w = std::countr_zero(m) + 1;
      const TMaske Naben = FreieNachbarn[w];
      TMaske Menge = 0;
      for (TMaske k = Kandidaten; k != 0; k = static_cast<TMaske>(k & (k - 1))) {
        const int x = std::countr_zero(k) + 1;
        if ((FreieNachbarn[x] & ~Naben) == 0) Menge |= Platzbit(x);
      }
      const int Brauchen = 2 * Anzahl(Menge);
      if (Brauchen < 4) continue;
      const int Kanten = Tragkraft(Naben, Menge, Brauchen);
      if (Kanten < Brauchen) {
        S.Nachbarn = Naben;
        S.Kanten = Kanten;
        return Gefunden(THamiltonschnitt::ZuVieleUnverbundene, 0, Menge);
      }
    }
    return false;
  }

  // Wie viele Kanten die Naben zur Menge höchstens tragen, gezählt bis Brauchen.
  [[nodiscard]] int Tragkraft(TMaske Naben, TMaske Menge, int Brauchen) const {
    int Kanten = 0;
    for (TMaske k = Naben; k != 0 && Kanten < Brauchen; k = static_cast<TMaske>(k & (k - 1))) {
      const int y = std::countr_zero(k) + 1;
      Kanten +=
          std::min((Enden & Platzbit(y)) != 0 ? 1 : 2, Anzahl(static_cast<TMaske>(N[y] & Menge)));
    }
    return Kanten;
  }

  // Vor der Suche, einmal und darum gründlicher: ohne die Nachbarn eines Knotens, der wenige
  // hat, zerfällt der Kreis in höchstens so viele Wege, wie es Nachbarn sind (nur dann bleiben
  // genug Knoten für mehr Teile) ...
  bool Zerlegt() {
    for (TMaske m = Offen; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int w = std::countr_zero(m) + 1;
      if (2 * Grad[w] > Offene + 3) continue;
      const auto Ohne = static_cast<TMaske>(N[w] & Offen);
      if (Anzahl(Ohne) >= 2 && Teile(N, static_cast<TMaske>(Frei & ~Ohne)) > Anzahl(Ohne))
        return Gefunden(THamiltonschnitt::Zerlegt, w, Ohne);
    }
    return false;
  }

  // ... und unverbundene Knoten gierig gewählt, wenige freie Nachbarn zuerst, geprüft nach
  // jedem neuen.
  bool Gierig() {
    TFeld<int, MaxKnoten> Getragen;
    while (Kandidaten != 0) {
      int w = 0;
      for (TMaske m = Kandidaten; m != 0; m = static_cast<TMaske>(m & (m - 1))) {
        const int x = std::countr_zero(m) + 1;
        if (w == 0 || Grad[x] < Grad[w]) w = x;
      }
      S.Menge |= Platzbit(w);
      Kandidaten = static_cast<TMaske>(Kandidaten & ~(N[w] | Platzbit(w)));
      for (auto m = static_cast<TMaske>(N[w] & Frei); m != 0;
           m = static_cast<TMaske>(m & (m - 1))) {
        const int y = std::countr_zero(m) + 1;
        S.Nachbarn |= Platzbit(y);
        if (Getragen[y] < 2) ++S.Kanten;
        ++Getragen[y];
      }
      if (S.Kanten < 2 * Anzahl(S.Menge)) {
        S.Grund = THamiltonschnitt::ZuVieleUnverbundene;
        return true;
      }
    }
    return false;
  }
};

// Prüft, ob sich die offenen Knoten noch zu einem Kreis schließen lassen: vor der Suche alle
// Knoten ohne Enden (u = 0), sonst der Rest eines Wegs von u zurück zu Platz 1. N ohne
// Schlingen. Geprüft wird nur, was sich schnell zeigt; Keiner heißt nicht, dass es geht.
inline TSchnitt PruefeRest(const TNachbarmasken& N, TMaske Alle, TMaske Offen, int u) {
  return TRestpruefung(N, Alle, Offen, u).Pruefe();
}

// Die Folge eines Kreises aus erzwungenen Kanten vor der Suche, ab seinem kleinsten Platz.
inline TFeld<int, MaxKnoten> Zwangsfolge(const TNachbarmasken& N, TMaske Kreis) {
  const auto Kante = [&](int a, int b) {
    return (N[a] & Platzbit(b)) != 0 && (Anzahl(N[a]) == 2 || Anzahl(N[b]) == 2);
  };
  TFeld<int, MaxKnoten> Folge;
  int Vorher = 0;
  int Hier = std::countr_zero(Kreis) + 1;
  for (int k = 1; k <= Anzahl(Kreis); ++k) {
    Folge[k] = Hier;
    int Weiter = 0;
    for (TMaske m = Kreis; m != 0 && Weiter == 0; m = static_cast<TMaske>(m & (m - 1))) {
      const int x = std::countr_zero(m) + 1;
      if (x != Hier && x != Vorher && Kante(Hier, x)) Weiter = x;
    }
    Vorher = Hier;
    Hier = Weiter;
  }
  return Folge;
}

// Warum die Suche vor dem Start aufgibt (ab drei Knoten), in der Folge der Prüfung.
enum class THamiltonvorab : std::uint8_t {
  Keiner,                  // kein einfacher Grund: es wird gesucht
  WenigerAlsZweiNachbarn,  // ein Platz mit weniger als zwei verschiedenen Nachbarn
  NichtZusammenhaengend,
  Schnittknoten,     // ohne diesen Platz zerfällt der Graph
  BipartitUngleich,  // zwei Seiten, jede Kante wechselt sie, ungleich viele Plätze
  Schnittmenge,      // ohne diese Plätze (zwei oder mehr) zerfällt der Graph in mehr Teile
  Erzwungen,         // die Kanten der Knoten mit nur zwei Nachbarn passen nicht (Rest)
};

// Der stärkste einfache Grund vor der Suche; N ohne Schlingen, über die Plätze 1 .. n (n ≥ 3).
struct THamiltonvorpruefung {
  THamiltonvorab Grund = THamiltonvorab::Keiner;
  int Platz = 0;        // bei WenigerAlsZweiNachbarn und Schnittknoten
  TMaske Nachbarn = 0;  // bei WenigerAlsZweiNachbarn; bei Schnittmenge die Menge
  int AnzTeile = 0;     // Teile bzw. die beiden Seiten (die erste mit Platz 1)
  TMaskenfeld Teile;
  TSchnitt Rest;  // bei Erzwungen: Überlastet, Zwangskreis oder ZuVieleUnverbundene
};

// Ein Platz mit weniger als zwei Nachbarn, ein Zerfall, ein Schnittknoten: true, und V nennt
// den Grund.
inline bool Zusammenhangsgrund(const TNachbarmasken& N, int n, THamiltonvorpruefung& V) {
  const TMaske Alle = Ersteplaetze(n);
  for (int v = 1; v <= n; ++v) {
    if (Anzahl(N[v]) < 2) {
      V.Grund = THamiltonvorab::WenigerAlsZweiNachbarn;
      V.Platz = v;
      V.Nachbarn = N[v];
      return true;
    }
  }
  V.AnzTeile = Teile(N, Alle, &V.Teile);
  if (V.AnzTeile > 1) {
    V.Grund = THamiltonvorab::NichtZusammenhaengend;
    return true;
  }
  for (int v = 1; v <= n; ++v) {
    V.AnzTeile = Teile(N, static_cast<TMaske>(Alle & ~Platzbit(v)), &V.Teile);
    if (V.AnzTeile > 1) {
      V.Grund = THamiltonvorab::Schnittknoten;
      V.Platz = v;
      return true;
    }
  }
  V.AnzTeile = 0;
  return false;
}

using TPaarkandidaten = std::array<TMaske, MaxKnoten * MaxKnoten / 2 + MaxKnoten>;

// In drei Teile zerfällt der Rest ohne ein Paar nur, wenn der kleinste höchstens (n - 2) / 3
// Knoten hat, bis zehn Knoten also einen oder zwei: ein Knoten, dessen Nachbarn genau das Paar
// sind, oder zwei Nachbarn mit zusammen genau dem Paar als übrigen Nachbarn (eines allein wäre
// ein Schnittknoten). Nur diese Paare kommen in Frage; bei mehr Knoten jedes Paar (325 bei 26
// Knoten). Gibt, wie viele es sind.
inline int Paarkandidaten(const TNachbarmasken& N, int n, TPaarkandidaten& Kandidaten) {
  int k = 0;
  for (int v = 1; v <= n; ++v) {
    if ((n - 2) / 3 > 2) {
      for (int w = v + 1; w <= n; ++w)
        Kandidaten[static_cast<std::size_t>(k++)] = Platzbit(v) | Platzbit(w);
      continue;
    }
    if (Anzahl(N[v]) == 2) Kandidaten[static_cast<std::size_t>(k++)] = N[v];
    for (auto m = static_cast<TMaske>(N[v] & ~Ersteplaetze(v)); m != 0;
         m = static_cast<TMaske>(m & (m - 1))) {
      const int w = std::countr_zero(m) + 1;
      const auto Rand = static_cast<TMaske>((N[v] | N[w]) & ~(Platzbit(v) | Platzbit(w)));
      if (Anzahl(Rand) == 2) Kandidaten[static_cast<std::size_t>(k++)] = Rand;
    }
  }
  return k;
}

// Ohne zwei Knoten bleiben von einem Kreis höchstens zwei Wege. Das kleinste Paar (in der
// Folge a < b), ohne das der Graph in mehr Teile zerfällt; 0: keins. Zerfallen kann der Graph
// ohne zwei Knoten nur, wenn der kleinste Grad unter (n + 2) / 2 liegt: Ein Knoten des
// kleineren Teils hat höchstens dessen übrige Knoten und die zwei als Nachbarn.
inline TMaske Schnittpaar(const TNachbarmasken& N, int n) {
  int Kleinster = MaxKnoten;
  for (int v = 1; v <= n; ++v)
    Kleinster = std::min(Kleinster, Anzahl(N[v]));
  if (2 * Kleinster >= n + 2) return 0;
  TPaarkandidaten Kandidaten{};
  const int k = Paarkandidaten(N, n, Kandidaten);
  // Das Paar (a, b) vor (a, c) mit b < c: als Zahl verglichen, mit dem kleineren Bit vorn.
  const auto Frueher = [](TMaske x, TMaske y) {
    const int xa = std::countr_zero(x);
    const int ya = std::countr_zero(y);
    return xa != ya ? xa < ya : x < y;
  };
  const TMaske Alle = Ersteplaetze(n);
  TMaske Erstes = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(k); ++i) {
    if (Erstes != 0 && !Frueher(Kandidaten[i], Erstes)) continue;
    if (Teile(N, static_cast<TMaske>(Alle & ~Kandidaten[i])) > 2) Erstes = Kandidaten[i];
  }
  return Erstes;
}

inline THamiltonvorpruefung Vorpruefung(const TNachbarmasken& N, int n) {
  THamiltonvorpruefung V;
  if (Zusammenhangsgrund(N, n, V)) return V;
  const TMaske Alle = Ersteplaetze(n);
  // Zwei Seiten; der Graph hängt hier zusammen, die erste trägt Platz 1.
  const TZweiteilung Z = Zweiteilung(N, n);
  if (Z.Zweiteilig && Anzahl(Z.Seiten[0]) != Anzahl(Z.Seiten[1])) {
    V.Grund = THamiltonvorab::BipartitUngleich;
    V.AnzTeile = 2;
    V.Teile[1] = Z.Seiten[0];
    V.Teile[2] = Z.Seiten[1];
    return V;
  }
  if (const TMaske Paar = Schnittpaar(N, n); Paar != 0) {
    V.Grund = THamiltonvorab::Schnittmenge;
    V.Nachbarn = Paar;
    V.AnzTeile = Teile(N, static_cast<TMaske>(Alle & ~Paar), &V.Teile);
    return V;
  }
  V.Rest = PruefeRest(N, Alle, Alle, 0);
  if (V.Rest.Grund == THamiltonschnitt::Zerlegt) {
    V.Grund = THamiltonvorab::Schnittmenge;
    V.Nachbarn = V.Rest.Menge;
    V.AnzTeile = Teile(N, static_cast<TMaske>(Alle & ~V.Nachbarn), &V.Teile);
    V.Rest = {};
  } else if (V.Rest.Grund != THamiltonschnitt::Keiner) {
    V.Grund = THamiltonvorab::Erzwungen;
  }
  return V;
}

// Die Nachbarn der Suche: über die Plätze 1 .. n, ohne Schlingen (sie führen nie zu einem neuen
// Knoten); Schlinge sagt, ob Platz 1 eine hat (bei einem Knoten ist sie der Kreis).
struct THamiltongraph {
  TNachbarmasken Nachbarn;
  int n = 0;
  bool Schlinge = false;
};

inline THamiltongraph Hamiltongraph(const TNachbarmasken& Alle, int n) {
  THamiltongraph H;
  H.n = n;
  const TMaske Plaetze = Ersteplaetze(n);
  for (int v = 1; v <= n; ++v)
    H.Nachbarn[v] = static_cast<TMaske>(Alle[v] & Plaetze & ~Platzbit(v));
  H.Schlinge = n >= 1 && (Alle[1] & 1u) != 0;
  return H;
}

// Der Beobachter bekommt die Suche selbst und liest daraus Pfad, Besucht und die Zähler.
//   Vorab(S, V)             vor dem Start steht fest: kein Kreis (V nennt den Grund)
//   Beginn(S)               die Suche beginnt bei Platz 1
//   Verlaengert(S, v, u)    der Weg geht von v nach u; Pfad[Tiefe] ist u
//   Sackgasse(S, v)         v hat keinen unbesuchten Nachbarn
//   KeinSchluss(S, v)       alle besucht, aber keine Kante von v zurück zum Start
//   Kreis(S, v)             der Weg schließt sich; true: weitersuchen (nur zum Zählen)
//   Abgeschnitten(S, Schnitt)  der Weg bis hier führt zu keinem Kreis, aus diesem Grund
//   Zurueck(S, v)           ein Zweig ist fertig, die Suche steht wieder bei v
//   Ende(S, Gefunden)
template <class TBeobachter>
class THamiltonsuche {
 public:
  THamiltonsuche(const THamiltongraph& H, TBeobachter& B) : H(H), B(B), Gescheitert(H.n) {}

  // Sucht; true, wenn ein Kreis gefunden ist (dann steht er in Pfad[1 .. n]).
  bool Suche() {
    const int n = H.n;
    if (n <= 0) {
      B.Ende(*this, false);
      return false;
    }
    if (n >= 3) {
      const THamiltonvorpruefung V = Vorpruefung(H.Nachbarn, n);
      if (V.Grund != THamiltonvorab::Keiner) {
        B.Vorab(*this, V);
        B.Ende(*this, false);
        return false;
      }
    }
    B.Beginn(*this);
    const bool Gefunden = Schritt(1, 1);
    B.Ende(*this, Gefunden);
    return Gefunden;
  }

  [[nodiscard]] const THamiltongraph& Graph() const { return H; }
  TFeld<int, MaxKnoten> Pfad;
  int Tiefe = 0;
  TMaske Besucht = 0;
  std::int64_t Wege = 0;        // wie oft die Suche einen Weg ab Platz 1 betritt
  std::int64_t Abschnitte = 0;  // wie oft sie einen davon abschneidet
  std::int64_t Kreise = 0;

 private:
  const THamiltongraph& H;
  TBeobachter& B;
  // Je Menge besuchter Knoten die aktuellen Knoten, von denen aus die Suche schon ohne Kreis
  // zurückkam.
  TMengentafel Gescheitert;

  // Betritt u als T-ten Knoten des Wegs; true: fertig (ein Kreis, und der Beobachter will keinen
  // weiteren).
  bool Schritt(int u, int T) {
    Rechenschritt();
    ++Wege;
    Besucht |= Platzbit(u);
    Pfad[T] = u;
    Tiefe = T;
    if (T > 1) B.Verlaengert(*this, Pfad[T - 1], u);
    bool Fertig = false;
    const std::int64_t KreiseVorher = Kreise;
    if (T > 1 && T < H.n && (Gescheitert[Besucht] & Platzbit(u)) != 0) {
      // Dieselben Knoten besucht und derselbe aktuelle Knoten: Der Rest ist derselbe wie damals.
      ++Abschnitte;
      B.Abgeschnitten(*this, TSchnitt{THamiltonschnitt::SchonGesehen});
    } else if (T == H.n) {
      const bool Schluss = T == 1 ? H.Schlinge : (H.Nachbarn[u] & 1u) != 0;
      if (Schluss) {
        ++Kreise;
        Fertig = !B.Kreis(*this, u);
      } else {
        B.KeinSchluss(*this, u);
      }
    } else if (T == 1 || !Schneide(u)) {
      auto Frei = static_cast<TMaske>(H.Nachbarn[u] & ~Besucht);
      if (Frei == 0) B.Sackgasse(*this, u);
      // Die freien Nachbarn gelten für die ganze Schleife: jeder Aufruf darunter hinterlässt
      // Besucht, wie er es vorfand.
      while (Frei != 0 && !Fertig) {
        const int w = std::bit_width(Frei);
        Frei = static_cast<TMaske>(Frei & ~Platzbit(w));
        Fertig = Schritt(w, T + 1);
        if (!Fertig) {
          Tiefe = T;
          B.Zurueck(*this, u);
        }
      }
    }
    if (!Fertig) {
      if (Kreise == KreiseVorher) Gescheitert.Setze(Besucht, Platzbit(u));
      Besucht = static_cast<TMaske>(Besucht & ~Platzbit(u));
    }
    return Fertig;
  }

  bool Schneide(int u) {
    const TMaske Alle = Ersteplaetze(H.n);
    const TSchnitt S = PruefeRest(H.Nachbarn, Alle, static_cast<TMaske>(Alle & ~Besucht), u);
    if (S.Grund == THamiltonschnitt::Keiner) return false;
    ++Abschnitte;
    B.Abgeschnitten(*this, S);
    return true;
  }
};

// Ein Beobachter, der nichts tut: die schnelle Suche ohne Aufzeichnung.
struct THamiltonstumm {
  template <class S>
  void Vorab(const S& /*Suche*/, const THamiltonvorpruefung& /*V*/) {}
  template <class S>
  void Beginn(const S& /*Suche*/) {}
  template <class S>
  void Verlaengert(const S& /*Suche*/, int /*v*/, int /*u*/) {}
  template <class S>
  void Sackgasse(const S& /*Suche*/, int /*v*/) {}
  template <class S>
  void KeinSchluss(const S& /*Suche*/, int /*v*/) {}
  template <class S>
  bool Kreis(const S& /*Suche*/, int /*v*/) {
    return false;
  }
  template <class S>
  void Abgeschnitten(const S& /*Suche*/, const TSchnitt& /*Schnitt*/) {}
  template <class S>
  void Zurueck(const S& /*Suche*/, int /*v*/) {}
  template <class S>
  void Ende(const S& /*Suche*/, bool /*Gefunden*/) {}
};
