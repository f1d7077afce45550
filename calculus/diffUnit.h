#pragma once

// The analysis engine's small value types: the marked plane point TPunkt and
// its kinds, the list elements that carry points, gaps, coloured segments,
// intervals and parameter points in a TListe, the parameter records of curve
// families, and the enumerations that the program passes around (the
// analysis task, the kind of a plotted graph, the depth of a curve
// investigation, the kind of a limit). The plotter, the drawing sheet, the
// planimetry solvers and the stochastics pages use TPunkt and TTPunkt too.
//
// Tolerances: a comparison tolerance ("prec") of 0 means the default
// approximate equality, |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16);
// any other value v means |a - b| <= v.

#include "core/baseClss.h"
#include "core/drawtermclss.h"
#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/vektorRecords.h"
#include "platform/canvas.h"
#include "platform/color.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

// What a marked point is. The plotter leaves UnsichtbarerPunkt undrawn.
enum class TPunktArt {
    SonstigerPunkt, UnsichtbarerPunkt, Schnittpunkt, SchnittpunktXAchse, SchnittpunktYAchse,
    PunktErsteNull, Hochpunkt, Tiefpunkt, PunktZweiteNull, Wendepunkt, WendepunktRL,
    WendepunktLR, Sattelpunkt, SattelpunktRL, SattelpunktLR, Randminimum, Randmaximum
};

// A drawable point: coordinates, kind, label (empty for the points the
// analysis code makes) and the fill colour of its marker.
struct TPunkt {
    TVektorR2 v;
    TPunktArt art = TPunktArt::SonstigerPunkt;
    std::string punktname;
    TColor farbe = clBlack;
    bool operator==(const TPunkt&) const = default;
};

// Approximate equality of two coordinates with a comparison tolerance (0:
// the default tolerance, see above).
bool gleichMitToleranz(long double a, long double b, long double toleranz);

// One point as a list element. Ordered by x, then by y, each compared with
// the tolerance of the element on which compare is called; so a TSortListe
// of points keeps ascending x and findElem finds a point within the
// tolerance.
class TTPunkt : public TBase {
public:
    explicit TTPunkt(const TPunkt& k) : punkt(k) {}
    TTPunkt(const TPunkt& k, long double precision) : punkt(k), prec(precision) {}
    // A point at p of the kind and colour, without a name.
    TTPunkt(const TVektorR2& p, TPunktArt punktArt, TColor f)
        : punkt{p, punktArt, std::string(), f} {}
    TTPunkt(const TVektorR2& p, TPunktArt punktArt, TColor f, long double precision)
        : punkt{p, punktArt, std::string(), f}, prec(precision) {}

    TPunkt punkt;

    const char* className() const override { return "TTPunkt"; }
    // 2 for an object of another class; else -1, 0 or 1 by x, then y.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TTPunkt* copy() const override;
    long double precision() const { return prec; }

private:
    long double prec = 0;
};

// A point of a curve family whose coordinates are terms in the parameter.
struct TParameterPunkt {
    std::string sx;
    std::string sy;
    TPunktArt art = TPunktArt::SonstigerPunkt;
    bool operator==(const TParameterPunkt&) const = default;
};

class TTParameterPunkt : public TBase {
public:
    explicit TTParameterPunkt(const TParameterPunkt& k) : punkt(k) {}
    TParameterPunkt punkt;
    const char* className() const override { return "TTParameterPunkt"; }
};

// The kind of a definition gap: removable, pole with or without change of
// sign, or undecided (a term that is not fractional rational).
enum class TLueckenArt { hebbar, polMit, polOhne, unbekannt };

// One definition gap at wert. Gaps compare by position (equal within the
// default tolerance); an object of another class is not comparable (2).
class TLuecke : public TBase {
public:
    TLuecke(long double w, TLueckenArt art) : wert(w), lueckenArt(art) {}

    long double wert = 0;
    TLueckenArt lueckenArt = TLueckenArt::unbekannt;

    const char* className() const override { return "TLuecke"; }
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TLuecke* copy() const override;

private:
    long double prec = 0;
};

// A coloured segment that the plotter draws over a graph. Segments have no
// order: two compare 0 when all four coordinates agree within 1e-50, any
// other pair (and another class) 2.
class TTFarbStreckeR2 : public TBase {
public:
    TTFarbStreckeR2(const TPunktePaarR2& str, TColor f, TPenStyle sty)
        : strecke(str), farbe(f), style(sty) {}

    TPunktePaarR2 strecke;
    TColor farbe = clBlack;
    TPenStyle style = TPenStyle::psSolid;

    const char* className() const override { return "TTFarbStreckeR2"; }
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TTFarbStreckeR2* copy() const override;
};

// One interval of a piecewise-defined function as a list element.
class TIntervallClass : public TBase {
public:
    explicit TIntervallClass(const TIntervall& pintervall) : intervall(pintervall) {}
    TIntervall intervall;
    const char* className() const override { return "TIntervallClass"; }
};

// One parameter of a curve family.
struct TParameter {
    char name = 0;
    long double von = 0;
    long double bis = 0;
    long double schritt = 0;
    long double aktuellerWert = 0;
    bool operator==(const TParameter&) const = default;
};

// At most four parameters. The design counts them from 1: parameter k is
// element k - 1.
using TParameterArray = std::array<TParameter, 4>;

// The task chosen on the analysis tab; keineBerechnungAnalysis until a menu
// item has chosen one.
enum class TBerechnungAnalysis {
    berechnePlotter, berechnePlotterWertepaare, berechnePlotterschar, berechneKurveAnpassen,
    berechneWerteTabelle, berechneNullstellen, berechneNullstellenParameter,
    berechneNullstellenNumerisch, berechneSchnittpunkte, berechneSchnittpunkteNumerisch,
    berechneSchnittWinkel, berechneSchnittwinkelNumerisch, berechnePlotterAbschnitte,
    berechneIntegralAbschnitte, berechneRotationsAbschnitteNumerisch,
    berechneFlaechenAbschnitteNumerisch, berechneIntegralAbschnitteNumerisch, berechneGrenzwert,
    berechneAbleitung, berechneKruemmung, berechneTangente, berechneUntersuchung,
    berechneUntersuchungParameter, berechneUntersuchungNumerisch, berechneExtremwerte,
    berechneExtremwerteNumerisch, berechneExtremProblem, berechneWendetangenten,
    berechneWendetangentenNumerisch, berechneNewton, berechneSekanteTangente,
    berechneStammfunktion, berechneBestimmtesIntegral, berechneBestimmtesIntegralParameter,
    berechneUneigentlichesIntegral, berechneFlaecheZwischenGraphUndAchse,
    berechneZwischenFlaeche, berechneZwischenFlaecheImIntervall, berechneFlaecheImIntervall,
    berechneRechteGrenze, berechneLinkeGrenze, berechneSchwerpunkt, berechneSchwerpunktZwischen,
    berechneRotationsVolumen, berechneBogenlaenge, berechneBestimmtesIntegralNumerisch,
    berechneZwischenFlaecheNumerisch, berechneSchwerpunktNumerisch,
    berechneSchwerpunktZwischenNumerisch, berechneZwischenFlaecheImIntervallNumerisch,
    berechneFlaecheImIntervallNumerisch, berechneRechteGrenzeNumerisch,
    berechneLinkeGrenzeNumerisch, berechneRotationsVolumenNumerisch, keineBerechnungAnalysis
};

// A set of analysis tasks.
class TBerechnungAnalysisMenge {
public:
    TBerechnungAnalysisMenge() = default;
    TBerechnungAnalysisMenge(std::initializer_list<TBerechnungAnalysis> aufgaben)
    {
        for (TBerechnungAnalysis a : aufgaben)
            include(a);
    }
    void include(TBerechnungAnalysis a) { bits[index(a) / 64] |= bit(a); }
    void exclude(TBerechnungAnalysis a) { bits[index(a) / 64] &= ~bit(a); }
    bool contains(TBerechnungAnalysis a) const { return (bits[index(a) / 64] & bit(a)) != 0; }
    bool empty() const { return bits[0] == 0 && bits[1] == 0; }
    bool operator==(const TBerechnungAnalysisMenge&) const = default;

private:
    static unsigned index(TBerechnungAnalysis a) { return static_cast<unsigned>(a); }
    static std::uint64_t bit(TBerechnungAnalysis a) { return std::uint64_t{1} << (index(a) % 64); }
    std::array<std::uint64_t, 2> bits{};
};

// The kind of a graph handed to the plotter: it decides the graph's colour
// and lets a task remove all graphs of one kind. The order is fixed; the
// plotter groups kinds by ordinal ranges.
enum class TAlgorithmenArt {
    normal, abschnittFunktion, abschnittRotation, abschnittIntegral, bestimmtesInt, flaeche,
    zwischenFlaeche, schar, newtonDemo, sekanteZiehen, integralTrapeze, integralSimpson,
    flaechenTrapeze, flaechenSimpson, integralLinksRechtecke, flaechenLinksRechtecke,
    integralRechtsRechtecke, flaechenRechtsRechtecke, integralMittenRechtecke,
    flaechenMittenRechtecke, abschnittIntegralTrapeze, abschnittFlaechenTrapeze, zwischenTrapeze,
    zwischenSimpson, zwischenLinksRechtecke, zwischenRechtsrechtecke, zwischenMittenRechtecke,
    bogenlaengeSehnen, rechteGrenzeTrapeze, linkeGrenzeTrapeze, anpassen, bezier, klothoide,
    winkelOderTangente, histogramm, spirale, schraffiereRechts, schraffiereMittig,
    schraffiereLinks, schraffiereAussen, schraffiereLinksDynamisch, schraffiereRechtsDynamisch,
    schraffiereMittigDynamisch, schraffiereAllesDynamisch, schraffiereAlles, fehlerart2, numerisch
};

// How far a curve investigation goes.
enum class TDiskussion { vollstaendig, nurExtremwerte, nurWendepunkte };

// The result of a limit.
enum class TGrenzWertArt {
    gExistiert, gExistiertNicht, gPlusUnendlich, gMinusUnendlich, gNichtDefiniert, gnichtbestimmt
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TDiffMethoden {
public:
    // Labels the analysis tab's grids once at start-up; the grids come with
    // the analysis tab.
    void alleStringGridAnalysisInit();

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteAnalysisEntfernenUndLoeschen();
};
