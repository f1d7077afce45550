#pragma once

#include "stereometry/stereometrieUnit.h"

// The right frustum of a pyramid over a rectangle: base a1 by b1, a similar
// top a2 by b2 at the height h. The first seven quantities can be given
// (four of them); the others are always computed.
enum class TRStumpfGroesse {
    rstSeiteA1, rstSeiteB1, rstSeiteA2, rstSeiteB2, rstHoehe, rstSeitenKante, rstneigungswinkel,
    rStseitenHoeheA, rstSeitenHoeheB, rstGrundUmfang, rstDeckUmfang, rstGrundflaeche, rstDeckFlaeche,
    rstMantel, rstOberflaeche, rstVolumen, rstBeta1, rstBeta2, rstDelta1, rstDelta2
};
using TRStumpfGroessenArray = std::array<long double, 20>;

// The rectangular frustum's drawing options as ticked on the tab.
struct TRStumpfZeichenAuswahl {
    bool diagonalen = false;     // CheckBoxRStumpfDiagonalen: A1C1, A2C2
    bool koerperHoehe = false;   // CheckBoxRStumpfKoerperHoehe: M1M2 and A2R1
    bool seitenhoehen = false;   // CheckBoxRStumpfSeitenhoehen: A2E1, B2F1
};

// The rectangular frustum from four given quantities: the sides first (the
// top is similar to the base), then h, s and alpha from the diagonal
// section d = (d1-d2)/2, then everything else.
class TRStumpfMethoden : public TStereometrieMethoden {
public:
    TRStumpfGroessenArray ziel{};
    TRStumpfGroesse eins = TRStumpfGroesse::rstSeiteA1;
    TRStumpfGroesse zwei = TRStumpfGroesse::rstSeiteB1;
    TRStumpfGroesse drei = TRStumpfGroesse::rstSeiteA2;
    TRStumpfGroesse vier = TRStumpfGroesse::rstSeiteB2;
    // Set by the derivations that found a2 or b1 from a given b2 before
    // they go on: the top side b2 is known then.
    bool aufgerufen = false;
    // Set when deckseiteAusAbschnitt or grundseiteAusAbschnitt found a side
    // from a positive diagonal section: the top is smaller than the base
    // then, though a2 and a1 may be equal in 80 bits (a slant angle
    // 10^(-20)° below 90° at the height 1 leaves a2 less than a1 by
    // 10^(-22) of it).
    bool deckeKleiner = false;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The frustum with its vertices A1 to D1 and A2 to D2 (input objects)
    // and the lines asked for; in sample mode 15 by 20, 9 by 12, height 20
    // with all lines.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TRStumpfZeichenAuswahl& auswahl);

    long double& wert(TRStumpfGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

    using Schluessel = std::array<TRStumpfGroesse, 4>;
    static std::size_t anzahlAbleitungen();

private:
    struct Zugang;

    // The exact alpha while it holds the typed value, for its tangent and
    // sine near 90°.
    std::optional<mpq_class> neigungExakt() const
    {
        return getippt(TRStumpfGroesse::rstneigungswinkel,
                       ziel[static_cast<std::size_t>(TRStumpfGroesse::rstneigungswinkel)]);
    }
    bool ableiten(const Schluessel& k);

    long double diagonalAbschnitt();
    bool deckseiteAusAbschnitt(long double d);
    void grundseiteAusAbschnitt(long double d);
    // b1 (b1Gesucht) or a1 from the diagonal section d.
    bool seiteAusAbschnitt(long double d, bool b1Gesucht);
    bool vierteSeite(TRStumpfGroesse x);
    bool kanteUndWinkelAusHoehe();
    bool hoeheUndWinkelAusKante();
    bool hoeheAusWinkel();
    void restlicheGroessen();
};

// The long-lived instances, created by the main window at start-up.
extern TRStumpfMethoden* rStumpfMethoden;
