/*
 * Fills TForm values for circles, rectangles and text, so that callers need not know which fields
 * a kind of shape uses. Fields not set here, such as dashes, Kante and Platz, keep their defaults,
 * and the caller may set them on the returned copy.
 */
#include "zeichnung/Formbau.h"

#include "zeichnung/Schriftmass.h"

TForm Kreisform(TRolle R, TPunkt M, double Radius, TFarbe Linie, TFarbe Flaeche, double Breite) {
  TForm F;
  F.Art = TFormart::Kreis;
  F.Rolle = R;
  F.P[0] = M;
  F.Punktzahl = 1;
  F.Radius = Radius;
  F.Linie = Linie;
  F.Flaeche = Flaeche;
  F.Strichbreite = Breite;
  return F;
}

TForm Rechteckform(TRolle R, double x, double y, double b, double h, double Eck, TFarbe Linie,
                   TFarbe Flaeche, double Breite) {
  TForm F;
  F.Art = TFormart::Rechteck;
  F.Rolle = R;
  F.P[0] = {x, y};
  F.Punktzahl = 1;
  F.Breite = b;
  F.Hoehe = h;
  F.Radius = Eck;
  F.Linie = Linie;
  F.Flaeche = Flaeche;
  F.Strichbreite = Breite;
  return F;
}

TForm Textform(TRolle R, TPunkt Grundlinie, std::string Text, double Groesse, bool Fett,
               TFarbe Farbe, TAnker Anker) {
  TForm F;
  F.Art = TFormart::Text;
  F.Rolle = R;
  F.P[0] = Grundlinie;
  F.Punktzahl = 1;
  F.Text = std::move(Text);
  F.Groesse = Groesse;
  F.Fett = Fett;
  F.Flaeche = Farbe;
  F.Anker = Anker;
  return F;
}

TForm MittigerText(TRolle R, TPunkt Mitte, std::string Text, double Groesse, bool Fett,
                   TFarbe Farbe, double Hoechstbreite) {
  if (Hoechstbreite > 0) {
    const double b = Textbreite(Text, Groesse, Fett);
    // Shrinks in proportion and never enlarges: 60 wide at size 12 with a limit of 40 gives size
    // 8. A limit of 0 or less turns this off.
    if (b > Hoechstbreite) Groesse *= Hoechstbreite / b;
  }
  // The offset to the baseline must come from the reduced size, or shrunken text would sit off
  // centre.
  return Textform(R, {Mitte.x, Mitte.y + Mittenversatz(Groesse)}, std::move(Text), Groesse, Fett,
                  Farbe, TAnker::Mitte);
}
