#pragma once

#include "stereometry/stereometrieUnit.h"

// The cylinder's quantities, in the order of its grid rows.
enum class TZylinderGroesse { zRadius, zHoehe, zUmfang, zGrundflaeche, zMantel, zOberflaeche, zVolumen };
using TZylinderGroessenArray = std::array<long double, 7>;

// The cylinder's drawing options as ticked on the tab.
struct TZylinderZeichenAuswahl {
    bool hoehe = false;   // CheckBoxZylinderhoehe: M1M2
    bool radius = false;  // CheckBoxZylinderRadius: M1K1 and M2K2
};

// The right circular cylinder from two of its seven quantities.
class TZylinderMethoden : public TStereometrieMethoden {
public:
    TZylinderGroessenArray ziel{};
    TZylinderGroesse eins = TZylinderGroesse::zRadius;
    TZylinderGroesse zwei = TZylinderGroesse::zHoehe;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The cylinder standing on mittlererPunkt, with its radii and height
    // when asked; in sample mode r 7,5 and h 20 with all of them.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TZylinderZeichenAuswahl& auswahl);

    long double& wert(TZylinderGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

private:
    bool groessenAusRadiusUndHoehe();
    bool hoeheAusMantel();
    bool mantelAusOberflaeche();
    bool hoeheAusVolumen();
    void radiusAusUmfang();
    void radiusAusGrundflaeche();
    bool ausRadius(TZylinderGroesse zweite);
};

// The cone's quantities, in the order of its grid rows; the angles in
// degrees.
enum class TKegelGroesse {
    kradius, khoehe, kseite, kumfang, kbasiswinkel, koeffnungswinkel,
    kGrundflaeche, kMantel, kOberflaeche, kVolumen
};
using TKegelGroessenArray = std::array<long double, 10>;

// The cone's drawing options as ticked on the tab.
struct TKegelZeichenAuswahl {
    bool radius = false;  // CheckBoxKegelRadius: MK
    bool hoehe = false;   // CheckBoxKegelhoehe: MS
    bool kante = false;   // CheckBoxKegelkante: SK
};

// The right circular cone from two of its ten quantities.
class TKegelMethoden : public TStereometrieMethoden {
public:
    TKegelGroessenArray ziel{};
    TKegelGroesse eins = TKegelGroesse::kradius;
    TKegelGroesse zwei = TKegelGroesse::khoehe;

    // Also refuses a base angle of 90° or more and an opening angle of
    // 180° or more.
    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The cone standing on mittlererPunkt with its apex above, with radius,
    // height and slant edge when asked; in sample mode r 7,5 and h 20 with
    // all three.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TKegelZeichenAuswahl& auswahl);

    long double& wert(TKegelGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

private:
    bool groessenAusRadiusUndHoehe();
    bool hoeheAusSeite();
    bool hoeheAusBasiswinkel();
    bool hoeheAusOeffnungswinkel();
    bool seiteAusMantel();
    bool mantelAusOberflaeche();
    bool hoeheAusVolumen();
    void radiusAusUmfang();
    void radiusAusGrundflaeche();
    // r known: the derivation by the second quantity.
    bool ausRadius(TKegelGroesse zweite);
    bool ausHoehe(TKegelGroesse zweite);
    bool ausSeite(TKegelGroesse zweite);
    bool ausWinkel(TKegelGroesse winkel, TKegelGroesse zweite);
    bool hoeheUndMantel();
    static bool abhaengig(const std::string& grund);
    // The exact alpha and gamma/2 where alpha or gamma was typed
    // (gamma/2 = 90° - alpha), for their tangents, sines and cosines.
    std::optional<mpq_class> basiswinkelExakt() const;
    std::optional<mpq_class> halberOeffnungswinkelExakt() const;
};

// The conical frustum's quantities, in the order of the output grid's
// rows; the input grid has the first nine (M, O and V are never given).
enum class TKegelStumpfGroesse {
    kstGrundradius, kstDeckradius, kstHoehe, kstSeitenkante, kstBasiswinkel, kStGrundUmfang,
    kStDeckUmfang, kStGrundflaeche, kStDeckFlaeche, kstMantel, kstOberflaeche, kstVolumen
};
using TKegelStumpfGroessenArray = std::array<long double, 12>;

// The conical frustum's drawing options as ticked on the tab.
struct TKegelStumpfZeichenAuswahl {
    bool koerperHoehe = false;  // CheckBoxKegelStumpfKoerperhoehe: M1M2
    bool seitenkante = false;   // CheckBoxKegelstumpfSeitenkante: K1K2
    bool grundradius = false;   // CheckBoxKegelstumpfGrundradius: M1K1
    bool deckradius = false;    // CheckBoxKegelstumpfDeckradius: M2K2
};

// The right conical frustum from three of its quantities: the given
// values are checked against each other, circumferences and areas become
// radii, and the radii known decide the derivation of h, s and alpha.
class TKegelStumpfMethoden : public TStereometrieMethoden {
public:
    TKegelStumpfGroessenArray ziel{};
    TKegelStumpfGroesse eins = TKegelStumpfGroesse::kstGrundradius;
    TKegelStumpfGroesse zwei = TKegelStumpfGroesse::kstDeckradius;
    TKegelStumpfGroesse drei = TKegelStumpfGroesse::kstHoehe;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The frustum standing on mittlererPunkt with the lines asked for; in
    // sample mode r1 7,5, r2 5 and h 20 with all lines and the foot of K2.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TKegelStumpfZeichenAuswahl& auswahl);

    long double& wert(TKegelStumpfGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

private:
    // The exact alpha while it holds the typed value, for its tangent,
    // sine and cosine near 90°.
    std::optional<mpq_class> basiswinkelExakt() const
    {
        return getippt(TKegelStumpfGroesse::kstBasiswinkel,
                       ziel[static_cast<std::size_t>(TKegelStumpfGroesse::kstBasiswinkel)]);
    }
    bool eingabenPruefen();
    bool radienPruefen(long double r1, long double r2, long double U1, long double U2, long double G1,
                       long double G2);
    // Both radii known, with h, s or alpha.
    bool ausRadienUndHoehe();
    bool ausRadienUndKante();
    bool ausRadienUndWinkel();
    // One radius known (grund: r1), with two of h, s and alpha.
    bool ausEinemRadius(bool grund);
    void restlicheGroessen();
};

// The long-lived instances, created by the main window at start-up.
extern TKegelMethoden* kegelMethoden;
extern TZylinderMethoden* zylinderMethoden;
extern TKegelStumpfMethoden* kegelStumpfMethoden;
