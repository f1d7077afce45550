#pragma once

#include "stereometry/stereometrieUnit.h"

// The regular pyramid's quantities, in the order of the output grid's
// rows; the input grid has the first ten. Angles in degrees.
enum class TPyramidenGroesse {
    pySeite, pyHoehe, pySeitenKante, pyseitenHoehe, pyUmfang, pyneigungswinkel,
    pyGrundflaeche, pyMantel, pyOberflaeche, pyVolumen, pyBeta, pyDelta
};
using TPyramidenGroessenArray = std::array<long double, 12>;

// The pyramid's drawing options as ticked on the tab.
struct TPyramidenZeichenAuswahl {
    bool koerperHoehe = false;  // CheckBoxPyramideKoerperHoehe: MS
    bool dreieck = false;       // CheckBoxPyramideDreieck: MA, MB, MR
    bool seitenHoehe = false;   // CheckBoxPyramideSeitenHoehe: RS
};

// The right pyramid over a regular n-gon (n from 3 to 50) from n and two
// of its quantities: every accepted pair is reduced to the base side a and
// one more quantity; drawn for n up to 12.
class TPyramidenMethoden : public TStereometrieMethoden {
public:
    TPyramidenGroessenArray ziel{};
    int n = 3;
    TPyramidenGroesse eins = TPyramidenGroesse::pySeite;
    TPyramidenGroesse zwei = TPyramidenGroesse::pyHoehe;

    // Also refuses an inclination of 90° or more.
    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe, int anzahlSeiten);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The pyramid with its base centred on mittlererPunkt, its vertices
    // A, B, ... and S (input objects) and the lines asked for; in sample
    // mode a pentagonal pyramid of side 15 and height 20 with all lines.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TPyramidenZeichenAuswahl& auswahl);

    long double& wert(TPyramidenGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

private:
    // The exact alpha while it holds the typed value, for its tangent and
    // sine near 90°.
    std::optional<mpq_class> neigungExakt() const
    {
        return getippt(TPyramidenGroesse::pyneigungswinkel,
                       ziel[static_cast<std::size_t>(TPyramidenGroesse::pyneigungswinkel)]);
    }
    // k was computed from M or O (selects the failure text of (a, k)).
    bool seitenHoeheErrechnet = false;
    // The circumradius r once computed, 0 before.
    long double radius = 0;

    void pyramidenEinleitung(int anzahl);
    bool groessenAusSeiteUndHoehe();
    bool loeseSeiteUndKante();
    bool loeseSeiteUndSeitenHoehe();
    bool loeseSeiteUndWinkel();
    bool loeseSeiteUndMantel();
    bool loeseSeiteUndOberflaeche();
    bool loeseSeiteUndVolumen();
    bool loeseHoeheUndKante();
    void seitenHoeheTextWinkel();
    // O=n*a*k/2+G with the base formula for this n; the base is explained
    // at the end.
    void oberflaecheAusSeitenHoeheText();
    // G for this n.
    void grundflaecheText();
    bool loesungAuswaehlen(long double l1, long double l2);
    // a from a^2 = l1 or l2 (l1 > l2): with l2 positive the root that fits
    // s is taken, otherwise the line entfaellt with a; then (a, s).
    bool seiteAusZweiQuadraten(long double l1, long double l2, const std::string& entfaellt);
    // a is known (given, or from U or G): the pair (a, zweite).
    bool mitSeite(TPyramidenGroesse zweite);
    bool hoeheUndSeitenHoehe();
    bool hoeheUndWinkel();
    bool hoeheUndMantel();
    bool hoeheUndOberflaeche();
    bool hoeheUndVolumen();
    bool kanteUndSeitenHoehe();
    bool kanteUndWinkel();
    bool kanteUndMantel();
    bool kanteUndOberflaeche();
    bool seitenHoeheUndWinkel();
    bool seitenHoeheUndMantel();
    bool seitenHoeheUndOberflaeche();
    bool winkelUndFlaeche(bool oberflaeche);
    bool winkelUndMantel();
    bool winkelUndOberflaeche();
    bool mantelUndOberflaeche();
    bool winkelUndVolumen();
};

// The regular frustum's quantities, in the order of the output grid's
// rows; the input grid has the first ten. Angles in degrees.
enum class TpyramidenStumpfGroesse {
    pyStGrundSeite, pyStDeckSeite, pyStHoehe, pyStSeitenKante, pyStseitenHoehe, pyStneigungswinkel,
    pyStGrundUmfang, pyStDeckUmfang, pyStGrundflaeche, pyStDeckFlaeche, pyStMantel, pyStOberflaeche,
    pyStVolumen, pyStbeta, pyStDelta
};
using TPyramidenStumpfGroessenArray = std::array<long double, 15>;

// The frustum's drawing options as ticked on the tab.
struct TPyramidenStumpfZeichenAuswahl {
    bool koerperHoehe = false;  // CheckBoxPyramidenStumpfKoerperhoehe: M1M2
    bool grundDreieck = false;  // CheckBoxPyramidenStumpfGrundDreieck
    bool deckDreieck = false;   // CheckBoxPyramidenStumpfDeckDreieck
    bool seitenHoehe = false;   // CheckBoxPyramidenStumpfSeitenHoehe: R1R2
};

// The frustum of a right regular pyramid (n from 3 to 50) from n and three
// quantities: the given values are checked against each other, perimeters
// and areas become sides, one of the core triples is solved, then the
// remaining quantities follow.
class TPyramidenStumpfMethoden : public TStereometrieMethoden {
public:
    TPyramidenStumpfGroessenArray ziel{};
    int n = 3;
    TpyramidenStumpfGroesse eins = TpyramidenStumpfGroesse::pyStGrundSeite;
    TpyramidenStumpfGroesse zwei = TpyramidenStumpfGroesse::pyStDeckSeite;
    TpyramidenStumpfGroesse drei = TpyramidenStumpfGroesse::pyStHoehe;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe, int anzahlSeiten);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The frustum with its base centred on mittlererPunkt, its vertices
    // A1, B1, ... and A2, B2, ... (input objects) and the lines asked for;
    // in sample mode a pentagonal frustum of sides 15 and 10 and height 20
    // with all eleven lines.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TPyramidenStumpfZeichenAuswahl& auswahl);

    long double& wert(TpyramidenStumpfGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

private:
    // The circumradii of base and top once computed, 0 before.
    long double r1 = 0;
    long double r2 = 0;

    bool eingabenPruefen();
    bool seitenUndFlaechenPruefen();
    void stumpfEinleitung(int anzahl);
    bool groessenAusGrundDeckUndHoehe();
    long double klammerwertW();
    void restlicheGroessen();
    void radienBerechnen();
    // The core triples; the letters name the known quantities.
    bool kern();
    bool grundDeckKante();
    bool grundDeckSeitenHoehe();
    bool grundDeckWinkel();
    bool grundHoeheKante();
    bool grundHoeheSeitenHoehe();
    bool grundKanteSeitenHoehe();
    bool grundSeitenHoeheWinkel();
    bool deckHoeheKante();
    bool deckHoeheSeitenHoehe();
    bool deckKanteSeitenHoehe();
    bool deckSeitenHoeheWinkel();
    // The top side came out 0 or negative: no frustum.
    bool deckNichtPositiv();
};

// The long-lived instances, created by the main window at start-up.
extern TPyramidenMethoden* pyramidenMethoden;
extern TPyramidenStumpfMethoden* pyramidenStumpfMethoden;
