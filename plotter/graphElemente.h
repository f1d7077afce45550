#pragma once

// The elements of the plotter's graph list and its colour palette.
//
// The graph list holds elements of mixed classes, told apart by their class
// name (compared upper-cased): term graphs (TTermTreeGraph), numerically
// computed curves (TNumerischeKurve), Bezier curves (TBezier), point lists
// (a TSortListe of TTPunkt, shown as marked points) and line lists (a plain
// TListe standing for a straight line, see geradenWerte), clothoids
// (TTKlothoide) and spirals (TTSpirale). The plotter keeps, compares and
// removes clothoids, spirals and Bezier curves; the function determination
// draws them (TPlotterPartner).
//
// Ownership: every element owns its trees and lists; the constructors copy
// what they are given, so the caller keeps its own.

#include "core/algorithmenArt.h"
#include "core/baseClss.h"
#include "core/drawtermclss.h"
#include "core/listClss.h"
#include "linalg2d/vektorRecords.h"
#include "platform/color.h"
#include "symbolic/Difftermclss.h"

#include <cstdint>
#include <memory>
#include <string>

// ---- palette -------------------------------------------------------------------------

inline constexpr TColor clMoneyGreen = rgbFarbe(192, 220, 192);
inline constexpr TColor clSkyBlue = rgbFarbe(166, 202, 240);

// The palette's colours by number 1 to 12; clBlack for every other number.
TColor byteToColor(int b);
// The palette number of a colour; 0 for a colour outside the palette.
int colorToByte(TColor c);

// A set of palette numbers 1 to 12 (the free colours of the plotter).
class TFarbset {
public:
    static TFarbset alle();
    void include(int b);
    void exclude(int b);
    bool contains(int b) const;
    bool empty() const { return bits == 0; }
    // The smallest number in the set; 0 when it is empty.
    int kleinste() const;
    bool operator==(const TFarbset&) const = default;

private:
    std::uint16_t bits = 0;
};

// ---- term graph -------------------------------------------------------------------------

// A plotted term with its marked points and coloured segments.
class TTermTreeGraph : public TBase {
public:
    // Copies the tree and both lists (either may be nullptr: an empty
    // list). With ableit the first and second derivative are made from
    // copies of the tree; one that fails stays nullptr, and without a first
    // there is no second.
    TTermTreeGraph(const TDiffTermTree& pTree, bool ableit, const TListe* pStreckenliste,
                   const TListe* pPunktListe, const TIntervall& pIntervall, TColor pFarbe,
                   TAlgorithmenArt pAlgorithmenArt, TKurvenArt pKurvenArt);

    TAlgorithmenArt algorithmenArt = TAlgorithmenArt::normal;
    TKurvenArt kurvenArt = TKurvenArt::polynomKurve;
    TColor farbe = clBlack;
    std::unique_ptr<TDiffTermTree> tree;
    std::unique_ptr<TDiffTermTree> deriveTree1;
    std::unique_ptr<TDiffTermTree> deriveTree2;
    // TTFarbStreckeR2 elements.
    std::unique_ptr<TListe> streckenliste;
    // TTPunkt elements.
    std::unique_ptr<TListe> punktListe;
    TIntervall intervall;
    bool ableiten = false;

    const char* className() const override { return "TTermTreeGraph"; }
    // 2 for another class; else the comparison of the terms when it is not
    // 0; else 0 when both intervals are open on the left or both start at
    // the same number, 2 otherwise. Kind, colour, curve kind and right end
    // take no part.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    // A new graph of the same fields; the derivatives are made anew.
    TTermTreeGraph* copy() const override;
};

// ---- numeric curve ---------------------------------------------------------------------------

// A curve computed numerically from a term (the distribution function of a
// density).
class TNumerischeKurve : public TBase {
public:
    TNumerischeKurve(const TDiffTermTree& pTree, TAlgorithmenArt pAlgorithmenArt,
                     const TIntervall& pIntervall, TColor pFarbe);

    std::unique_ptr<TDiffTermTree> tree;
    TColor farbe = clBlack;
    TAlgorithmenArt algorithmenArt = TAlgorithmenArt::numerisch;
    TIntervall interVall;

    const char* className() const override { return "TNumerischeKurve"; }
    // 2 for another class, else the comparison of the terms.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TNumerischeKurve* copy() const override;
};

// ---- Bezier curve -------------------------------------------------------------------------------

// The control points (TTPunkt) of a Bezier curve and its colour.
class TBezier : public TBase {
public:
    TBezier(const TListe& pPunkte, TColor pFarbe);

    std::unique_ptr<TListe> punkte;
    TColor farbe = clBlack;

    const char* className() const override { return "TBezier"; }
    // 0 for the same control points in the same colour; 2 otherwise.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TBezier* copy() const override;
};

// ---- clothoid -------------------------------------------------------------------------------------

// A whole motorway cloverleaf, or one clothoid curved to the left or to the
// right in the first quadrant (mirrored in the others).
enum class TKlothoidenDarstellung { kleeblatt, linksGekruemmt, rechtsgekruemmt };

// A set of the quadrant numbers 1 to 4.
class TKlothoidenQuadrant {
public:
    void include(int q) { bits = static_cast<std::uint8_t>(bits | bit(q)); }
    bool contains(int q) const { return (bits & bit(q)) != 0; }
    bool empty() const { return bits == 0; }
    bool operator==(const TKlothoidenQuadrant&) const = default;

private:
    static unsigned bit(int q) { return q >= 1 && q <= 4 ? 1U << q : 0U; }
    std::uint8_t bits = 0;
};

struct TKlothoide {
    TColor farbe = clBlack;
    // The asymptotic point is (a; a) in the first quadrant.
    long double a = 0;
    // The arc length drawn from the origin.
    long double laenge = 0;
    // Cloverleaf: the radius of the overpass semicircle and the x where the
    // overpass joins the road; 0 for a single clothoid.
    long double radius = 0;
    long double einfaedelung = 0;
    // The quadrants whose branch is drawn (single clothoid).
    TKlothoidenQuadrant menge;
    TKlothoidenDarstellung darstellung = TKlothoidenDarstellung::linksGekruemmt;
};

class TTKlothoide : public TBase {
public:
    explicit TTKlothoide(const TKlothoide& k) : klothoide(k) {}
    TKlothoide klothoide;

    const char* className() const override { return "TTKlothoide"; }
    // 2 for another class; else the lengths and then a decide: -1, 0, 1.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TTKlothoide* copy() const override { return new TTKlothoide(klothoide); }
};

// ---- spiral ------------------------------------------------------------------------------------------

struct TSpirale {
    TColor farbe = clBlack;
    // Logarithmic: the start point; Archimedean: (s; 0) with the start
    // length s.
    TVektorR2 start;
    // The factor v per full turn, the number of turns d.
    long double faktor = 0;
    long double drehungen = 0;
    // Turning counter-clockwise.
    bool links = true;
};

class TTSpirale : public TBase {
public:
    explicit TTSpirale(const TSpirale& s) : spirale(s) {}
    TSpirale spirale;

    const char* className() const override { return "TTSpirale"; }
    // 2 for another class; else the factors decide: -1, 0, 1.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TTSpirale* copy() const override { return new TTSpirale(spirale); }
};

// ---- line lists ------------------------------------------------------------------------------------

// What a line list says: the line through (x; y) with slope m, or the
// vertical line through x; its colour and its name ("Newton", "Sekante" or
// empty).
struct TGeradenWerte {
    long double x = 0;
    long double y = 0;
    long double m = 0;
    bool senkrecht = false;
    TColor farbe = clBlack;
    std::string name;
    bool operator==(const TGeradenWerte&) const = default;
};

// A new line list of the values: x, y, slope (or, for a vertical line, the
// text "Unendlich" in its place), colour, and the name when it has one. The
// caller owns it.
TListe* neueGeradenListe(const TGeradenWerte& g);
// Reads a line list; false when the list is not one (fewer than four
// elements, or elements of the wrong classes).
bool geradenWerte(TListe& liste, TGeradenWerte& g);
// Whether the list is the named line of a demonstration: "Newton" for
// newtonDemo, "Sekante" for sekanteZiehen, in any case of letters.
bool demoGerade(TListe& liste, TAlgorithmenArt art);

// The upper-cased class name by which the graph list tells its elements
// apart.
std::string klassenName(const TBase& element);
