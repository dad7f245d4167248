#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "Memo.h"
#include "zeichnung/Geometrie.h"

// Was das Rückgängig außer den Texten der Listen festhält: die Lage der Knoten und den Schalter
// "gerichtet".
struct TDokumentzustand {
  TLage Lage;
  bool Gerichtet = false;
};
bool GleicherZustand(const TDokumentzustand& a, const TDokumentzustand& b);

// Das eine Rückgängig des Dokuments, über beide Listen, die Lage der Knoten und die Richtung.
//
// Den Text hält jede Liste selbst: ein Schritt hier nennt die Stufen ihres eigenen Rückgängig,
// die er umfasst, und den Zustand (Lage, Richtung) davor und danach. Eine Bearbeitung im Bild, die
// beide Listen ändert, ist so ein einziger Schritt. Damit das Tippen einer Liste nicht still in
// eine Stufe vor einem anderen Schritt hineinwächst, beginnt nach jedem Schritt jede Liste eine
// neue Stufe.
//
// Rückgängig und Wiederholen gehen nur hierüber (die Listen leiten ihre Tasten hierher um).
// Nimmt doch jemand eine Liste unmittelbar zurück oder setzt sie neu, passt dieser Verlauf nicht
// mehr zu ihr; er vergisst sich dann, statt je das Falsche zurückzunehmen.
class TVerlauf : public QObject {
  Q_OBJECT

 public:
  // Zustand liest den jetzigen Zustand des Dokuments, SetzeZustand stellt einen gemerkten wieder
  // her.
  TVerlauf(std::vector<TMemo*> Listen, std::function<TDokumentzustand()> Zustand,
           std::function<void(const TDokumentzustand&)> SetzeZustand, QObject* Eltern = nullptr);

  [[nodiscard]] bool KannRueckgaengig() const { return Stand > 0; }
  [[nodiscard]] bool KannWiederholen() const { return Stand < Schritte.size(); }
  void Rueckgaengig();
  void Wiederholen();

  // Alles, was die Bearbeitung an den Listen und dem Zustand ändert, wird ein Schritt (ohne
  // Änderung keiner); auch wenn sie mit einer Ausnahme endet, zählt, was sie bis dahin tat.
  void Bearbeite(const std::function<void()>& Bearbeitung);
  // Die Lage hat sich geändert (gezogen, "Schöner anordnen"); Vorher war sie so.
  void LageGeaendert(const TLage& Vorher);
  void Leeren();

 signals:
  // KannRueckgaengig oder KannWiederholen kann sich geändert haben.
  void Geaendert();

 private:
  struct TSchritt {
    std::vector<TMemo*> Texte;  // je Stufe eines Rückgängig einer Liste, in ihrer Folge
    TDokumentzustand Vorher;
    TDokumentzustand Nachher;
    bool Tippen = false;  // begonnen vom Tippen: wächst mit, solange die Liste die Stufe fortsetzt
  };

  void NeueStufe(TMemo* Liste);
  void TextGeaendert(TMemo* Liste);
  void Schliesse();
  void Neu(TSchritt Schritt, const TMemo* Ausser = nullptr);
  // Jede Liste beginnt beim nächsten Tippen eine neue Stufe, außer Ausser.
  void Versiegle(const TMemo* Ausser = nullptr);

  std::vector<TMemo*> Listen;
  std::function<TDokumentzustand()> Zustand;
  std::function<void(const TDokumentzustand&)> SetzeZustand;
  std::vector<TSchritt> Schritte;
  std::size_t Stand = 0;             // so viele Schritte gelten; dahinter die wiederholbaren
  bool Laeuft = false;               // Rückgängig oder Wiederholen ist am Werk
  int Tiefe = 0;                     // verschachtelte Bearbeitungen
  TSchritt Sammlung;                 // der Schritt der laufenden Bearbeitung
  std::vector<TMemo*> FrischeStufe;  // Listen, deren neue Stufe ihr Text noch nicht gemeldet hat
};
