#pragma once

#include "stereometry/stereometrieUnit.h"

// The right pyramid over a rectangle a by b, its apex above the centre of
// the base. The first ten quantities can be given (three of them); the
// others are always computed.
enum class TRPyramidenGroesse {
    rpSeitea, rpSeiteB, rpHoehe, rpSeitenKante, rpseitenHoeheA, rpSeitenHoeheB, rpUmfang,
    rpneigungswinkel, rpGrundflaeche, rpVolumen, rpMantel, rpOberflaeche, rpBeta1, rpBeta2,
    rpDelta1, rpDelta2
};
using TRPyramidenGroessenArray = std::array<long double, 16>;

// The rectangular pyramid's drawing options as ticked on the tab.
struct TRPyramidenZeichenAuswahl {
    bool dreieckS = false;   // CheckBoxRpyramideDreieckS: S M A, hypotenuse s
    bool dreieckKa = false;  // CheckBoxRpyramideDreieckka: S M R, hypotenuse ka
    bool dreieckKb = false;  // CheckBoxRpyramideDreieckKb: S M T, hypotenuse kb
};

// The rectangular pyramid from three given quantities. Every combination
// reduces the task until a, b and h are known; some lead to quadratic or
// biquadratic equations, and where their second root is another pyramid
// it is kept in ziel2 and shown as the second solution.
class TRPyramidenMethoden : public TStereometrieMethoden {
public:
    TRPyramidenGroessenArray ziel{};
    // The second pyramid; it exists when its side a is not 0.
    TRPyramidenGroessenArray ziel2{};
    TRPyramidenGroesse eins = TRPyramidenGroesse::rpSeitea;
    TRPyramidenGroesse zwei = TRPyramidenGroesse::rpSeiteB;
    TRPyramidenGroesse drei = TRPyramidenGroesse::rpHoehe;
    // The running derivation was reached from another one that has
    // written steps already: a failed check then says "siehe Lösungsweg".
    bool aufgerufen = false;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    bool zweiteLoesung() const { return ziel2[0] != 0; }
    // Column 1 of the output grid; the second pyramid into ausgabe2 when
    // there is one.
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe, TStereometrieGitter* ausgabe2 = nullptr) const;
    // The pyramid of zi with its vertices A to D and the apex S (input
    // objects) and the triangles asked for; in sample mode 30 by 15 by 25
    // with all three triangles.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TRPyramidenGroessenArray& zi,
                              const TRPyramidenZeichenAuswahl& auswahl);

    long double& wert(TRPyramidenGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

    using Schluessel = std::array<TRPyramidenGroesse, 3>;
    // The number of combinations with a derivation of their own.
    static std::size_t anzahlAbleitungen();

private:
    // The table of derivations and its building blocks.
    struct Zugang;

    // The exact alpha while it holds the typed value, for its tangent,
    // sine and cosine near 90°.
    std::optional<mpq_class> neigungExakt() const
    {
        return getippt(TRPyramidenGroesse::rpneigungswinkel,
                       ziel[static_cast<std::size_t>(TRPyramidenGroesse::rpneigungswinkel)]);
    }

    // The derivation of a combination (the table is in the implementation).
    bool ableiten(const Schluessel& k);
    // The same after setting aufgerufen.
    bool aufruf(const Schluessel& k);
    // A failed check that reports according to aufgerufen.
    bool fehlerA(const std::string& text);
    bool keineLoesungSiehe();

    bool groessenAusSeitenUndHoehe();
    void mantelOberflaecheWinkel(TRPyramidenGroessenArray& z);
    void zweiteLoesungErgaenzen();

    bool seitenAusUmfangUndGrundflaeche();
    // a from U and G (the larger root; the other in ziel2); false without
    // a root.
    bool seiteAusUmfangUndGrundflaeche();
    bool seitenhoeheUmfangGrundflaeche(bool ueberA);
    // After the equation for a: false when it had no root (a stayed 0),
    // otherwise the line that its second root only exchanges a and b.
    bool zweiteLoesungVertauscht();
    void hoeheAusGrundflaecheUndVolumen();
    bool seiteAusKanteUndVolumen(const std::string& k, long double x);
    bool seiteAusWinkelUndVolumen(const std::string& k, long double x);
    void quadratischeGleichungLoesen(TRPyramidenGroesse g, const std::string& name, long double p, long double q);
    void biquadratischeGleichungLoesen(TRPyramidenGroesse g, const std::string& name, long double p,
                                       long double q);

    // A side from a lateral height and h.
    bool seiteBAusKa();
    bool seiteAAusKb();

    // The derivations with equations of their own.
    bool kanteHoeheUmfang();
    bool kanteHoeheFlaeche(bool ausVolumen);
    bool hoeheUmfangVolumen();
    bool seitenhoehenUmfang();
    bool seitenhoehenWinkel();
    bool seitenhoehenGrundflaeche();
    bool seitenhoeheUmfangWinkel(bool ueberA);
    bool seitenhoeheWinkelGrundflaeche(bool ueberA);

    long double& z2(TRPyramidenGroesse g) { return ziel2[static_cast<std::size_t>(g)]; }
};

// The long-lived instances, created by the main window at start-up.
extern TRPyramidenMethoden* rPyramidenMethoden;
