/*
 * Joins the separate undo stacks of several text lists with node layout and direction into one
 * sequence of steps. Typing arrives through NeueStufe and then TextGeaendert, grouped edits
 * through Bearbeite, and moved nodes through LageGeaendert; Neu appends the resulting step. Laeuft
 * and Tiefe keep the signals caused by undo, redo and grouped edits from being recorded as typing.
 */
#include "Verlauf.h"

#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "zeichnung/Lageabgleich.h"

bool GleicherZustand(const TDokumentzustand& a, const TDokumentzustand& b) {
  return a.Gerichtet == b.Gerichtet && GleicheLage(a.Lage, b.Lage);
}

TVerlauf::TVerlauf(std::vector<TMemo*> L, std::function<TDokumentzustand()> Lesen,
                   std::function<void(const TDokumentzustand&)> Setzen, QObject* Eltern)
    : QObject(Eltern),
      Listen(std::move(L)),
      Zustand(std::move(Lesen)),
      SetzeZustand(std::move(Setzen)) {
  for (TMemo* Liste : Listen) {
    // Die neue Stufe meldet Qt vor dem geänderten Text, und der Text kommt nach allen, die an
    // textChanged hängen (das Bild, die Lage): so sieht TextGeaendert schon die neue Lage.
    connect(Liste->document(), &QTextDocument::undoCommandAdded, this,
            [this, Liste] { NeueStufe(Liste); });
    connect(Liste->document(), &QTextDocument::contentsChanged, this,
            [this, Liste] { TextGeaendert(Liste); });
  }
}

void TVerlauf::Versiegle(const TMemo* Ausser) {
  // Ohne Änderungsmarke setzt Qt keine Stufe fort; die Marke des Fensters hängt nicht daran.
  for (TMemo* Liste : Listen) {
    if (Liste != Ausser) Liste->document()->setModified(false);
  }
}

void TVerlauf::Neu(TSchritt Schritt, const TMemo* Ausser) {
  // With five steps and Stand at 3, the last two are dropped, the new one becomes the fourth and
  // Stand is 4.
  Schritte.resize(Stand);  // was sich wiederholen ließ, gilt nicht mehr
  Schritte.push_back(std::move(Schritt));
  Stand = Schritte.size();
  Versiegle(Ausser);
  emit Geaendert();
}

void TVerlauf::NeueStufe(TMemo* Liste) {
  if (Laeuft) return;
  if (Tiefe > 0) {
    Sammlung.Texte.push_back(Liste);
    return;
  }
  TSchritt S;
  S.Texte = {Liste};
  S.Vorher = Zustand();
  // Only provisional: the changed text is reported later, and TextGeaendert then stores the real
  // state.
  S.Nachher = S.Vorher;
  S.Tippen = true;
  FrischeStufe.push_back(Liste);
  Neu(std::move(S), Liste);
}

void TVerlauf::TextGeaendert(TMemo* Liste) {
  if (Laeuft || Tiefe > 0) return;
  const auto Frisch = std::ranges::find(FrischeStufe, Liste);
  const bool Neue = Frisch != FrischeStufe.end();
  if (Neue) FrischeStufe.erase(Frisch);
  if (!Neue) {
    // Ohne neue Stufe: entweder setzt das Tippen die oberste Stufe fort, oder jemand hat die
    // Liste an diesem Verlauf vorbei zurückgenommen oder neu gesetzt.
    const QTextDocument* D = Liste->document();
    // Typing on leaves undo available and nothing to redo, and the newest step must be a typing
    // step of this same list.
    const bool Fortsetzung = D->isUndoAvailable() && !D->isRedoAvailable() && !KannWiederholen() &&
                             Stand > 0 && Schritte[Stand - 1].Tippen &&
                             Schritte[Stand - 1].Texte.front() == Liste;
    if (!Fortsetzung) {
      Leeren();
      return;
    }
  }
  if (Stand > 0 && Schritte[Stand - 1].Tippen && Schritte[Stand - 1].Texte.front() == Liste) {
    Schritte[Stand - 1].Nachher = Zustand();
  }
}

// Only the outermost call reads the state before and closes the step; nested calls add their
// stages to the same Sammlung.
void TVerlauf::Bearbeite(const std::function<void()>& Bearbeitung) {
  if (Tiefe++ == 0) {
    Sammlung = {};
    Sammlung.Vorher = Zustand();
  }
  try {
    Bearbeitung();
  } catch (...) {
    if (--Tiefe == 0) Schliesse();
    throw;
  }
  if (--Tiefe == 0) Schliesse();
}

void TVerlauf::Schliesse() {
  Sammlung.Nachher = Zustand();
  if (Sammlung.Texte.empty() && GleicherZustand(Sammlung.Vorher, Sammlung.Nachher)) return;
  Neu(std::exchange(Sammlung, {}));
}

void TVerlauf::LageGeaendert(const TLage& Vorher) {
  if (Laeuft || Tiefe > 0) return;
  TSchritt S;
  S.Nachher = Zustand();
  // Only the old layout is passed in, so the current direction is used on both sides.
  S.Vorher = {Vorher, S.Nachher.Gerichtet};
  if (GleicherZustand(S.Vorher, S.Nachher)) return;
  Neu(std::move(S));
}

void TVerlauf::Rueckgaengig() {
  if (!KannRueckgaengig() || Tiefe > 0) return;
  const TSchritt& S = Schritte[Stand - 1];
  bool Passt = true;
  Laeuft = true;
  // Backwards, because the last recorded stage must be undone first. The state follows the texts,
  // since text changes can affect the layout.
  for (auto Liste = S.Texte.rbegin(); Liste != S.Texte.rend(); ++Liste) {
    Passt = Passt && (*Liste)->document()->isUndoAvailable();
    if (Passt) (*Liste)->undo();
  }
  SetzeZustand(S.Vorher);
  Laeuft = false;
  --Stand;
  Versiegle();
  // If a list lacked an expected stage, the remaining ones were skipped and the history no longer
  // fits the texts.
  if (!Passt) Leeren();
  emit Geaendert();
}

void TVerlauf::Wiederholen() {
  if (!KannWiederholen() || Tiefe > 0) return;
  // Stand is the index of the first undone step; its stages run forwards here.
  const TSchritt& S = Schritte[Stand];
  bool Passt = true;
  Laeuft = true;
  for (TMemo* Liste : S.Texte) {
    Passt = Passt && Liste->document()->isRedoAvailable();
    if (Passt) Liste->redo();
  }
  SetzeZustand(S.Nachher);
  Laeuft = false;
  ++Stand;
  Versiegle();
  if (!Passt) Leeren();
  emit Geaendert();
}

void TVerlauf::Leeren() {
  // Clearing an already empty history emits no signal.
  const bool War = !Schritte.empty();
  Schritte.clear();
  Stand = 0;
  FrischeStufe.clear();
  if (War) emit Geaendert();
}
