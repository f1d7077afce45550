#pragma once

// The task holder of the algebra tab: a class without state whose methods
// each run one task of the tab's "Berechne" on the controller handed in:
// they read the inputs through it (an invalid input has been reported when
// they return early), compute, and write the results into the tab's edits
// and result memo and the explanation into the worked solution.

#include <cstdint>

#include <string>
#include <utility>
#include <vector>

class TAlgebraMethoden;
class TAnalysisMethoden;
class TDiffMethoden;
class TIntTermTree;
class TListe;
class TPlotterGraphen;
class TSortListe;
struct TPunkt;
enum class TAlgorithmenArt;
enum class TDiskussion;
enum class TKindOfToken;

// The place x of a point as its line writes it (text), with the digits
// that tell it from a gap of luecken it is not at and that would read
// alike (see calcUnit_diskussion.cpp).
std::string stelleNebenLuecken(const std::string& text, long double x, TListe& luecken);

class TCalculator {
public:
    // Number theory.
    void calcPrimfaktoren(TAlgebraMethoden& m);
    void calcPrimzahlen(TAlgebraMethoden& m);
    void calcTeiler(TAlgebraMethoden& m);
    void calcGgtkgV(TAlgebraMethoden& m);
    // Prints the numbers into the result memo, spalten to a line, separated
    // by one tab (8 columns) or two tabs.
    void zahlAusgabe(TAlgebraMethoden& m, const std::vector<std::int64_t>& l, int spalten);

    // Equations: in one variable, cubic by Cardano, with a parameter.
    void calcGleichungloesen(TAlgebraMethoden& m);
    void calcCardano(TAlgebraMethoden& m);
    void calcParameterGleichungLoesen(TAlgebraMethoden& m);

    // Inequalities by a sign test between the gaps and the solutions of the
    // associated equation.
    void calcUngleichungloesen(TAlgebraMethoden& m);

    // One value of the split number line: a definition gap, a solution
    // of R = 0, or a place where the domain of the typed terms begins or
    // ends (grenze; drin: the inequality as typed holds there).
    struct TStelle {
        long double x = 0;
        bool luecke = false;
        bool grenze = false;
        bool drin = false;
        bool operator==(const TStelle&) const = default;
    };
    // The domain of an inequality where it is not every number: its
    // conditions joined ("x≠0", "x≠-1 und x≠1"), empty otherwise; and the
    // places where it may begin or end (TSolveTermTree::definitionsGrenzen).
    struct TDefinitionsbereich {
        char variable = '\0';
        std::string bedingungen;
        std::vector<long double> grenzen;
    };
    // The offset of the first and the last test point from the outermost
    // values.
    static constexpr long double pruefAbstand = 0.001L;
    // The test point before x1, between a and b and after xn; always
    // strictly inside its piece, also where the offset is lost in the
    // rounding of a huge value.
    static long double vorPunkt(long double x1);
    static long double zwischenPunkt(long double a, long double b);
    static long double nachPunkt(long double xn);

    // ---- Analysis: the tasks of the analysis tab's "Berechne" ----
    // Each reads its inputs through the controller's display, writes its
    // results there and sets analysisZeichnenMoeglich when the result can
    // be drawn.
    void calcWerteTabelle(TDiffMethoden& m);
    void calcNullstellen(TDiffMethoden& m);
    void calcNullstellenNumerisch(TDiffMethoden& m);
    void calcSchnittpunkteWinkel(TDiffMethoden& m, bool winkel);
    void calcSchnittpunkteWinkelNumerisch(TDiffMethoden& m, bool winkel);
    void calcAbleitungen(TDiffMethoden& m);
    void calcKruemmung(TDiffMethoden& m);
    void calcTangente(TDiffMethoden& m);
    // Curve sketching (complete, extrema only, inflection tangents only);
    // its findings go to the worked-solution memo.
    void calcUntersuchung(TDiffMethoden& m, TDiskussion diskussion, bool numerisch);
    // The extremal problem with a side condition.
    void calcExtremProblem(TDiffMethoden& m);

    // ---- Analysis: drawing the results in the plotter ----
    void zeichnePlotter(TDiffMethoden& m, TPlotterGraphen& p);
    void zeichnePlotterAbschnitte(TDiffMethoden& m, TPlotterGraphen& p, TAlgorithmenArt algo);
    void zeichneSchnittwinkel(TDiffMethoden& m, TPlotterGraphen& p);
    void zeichneAbleitung(TDiffMethoden& m, TPlotterGraphen& p);
    void zeichneKruemmung(TDiffMethoden& m, TPlotterGraphen& p);
    void zeichneWendeTangenten(TDiffMethoden& m, TPlotterGraphen& p);

    // ---- Analysis: parameters, limits, families and demonstrations ----
    // The zeros and the curve sketch of a function with a parameter (after
    // TAlgebraMethoden::variableUndParameter set the tree's variable and
    // parameter); their drawings for the parameter value paramWert.
    void calcNullstellenParameter(TDiffMethoden& m);
    void calcUntersuchungParameter(TDiffMethoden& m);
    // The work a curve sketch of a family may do, in frames of the
    // simplifier (see TSimpTermTree::TAufgabenArbeit): the simplification
    // of the typed term for its display, its zeros, its derivatives and the
    // zeros of the first two together. School families need well under
    // 10^6 frames (x^7-t*x^5+t^2*x^3-t^3*x about 2*10^5, thirty nested
    // cosines 6*10^6); a family whose derivatives are powers of degree 500
    // sought the zeros of f' for three seconds, ended now within half a
    // second.
    static constexpr std::uint64_t parameterDiskussionsSchritte = 15000000;
    void zeichneNullstellenParameter(TDiffMethoden& m, TPlotterGraphen& p, const std::string& paramWert);
    void zeichneUntersuchungParameter(TDiffMethoden& m, TPlotterGraphen& p, const std::string& paramWert);
    // The limit at a point (both sides) or towards plus or minus infinity.
    void calcGrenzwert(TDiffMethoden& m);
    // Value pairs (with a function and its deviation), a curve family with
    // its bars, a family fitted to value pairs, the Newton demonstration
    // and the secant that is dragged towards the tangent.
    void zeichnePlotterWertePaare(TDiffMethoden& m, TPlotterGraphen& p);
    void zeichnePlotterSchar(TDiffMethoden& m, TPlotterGraphen& p);
    void zeichneKurveAnpassen(TDiffMethoden& m, TPlotterGraphen& p);
    void zeichneNewtonDemo(TDiffMethoden& m, TPlotterGraphen& p);
    void zeichneSekanteTangente(TDiffMethoden& m, TPlotterGraphen& p);

    // The input checks of the analysis tasks: at most one variable; two
    // terms in the same variable; the integration bounds.
    bool termTesten(TDiffMethoden& m);
    bool termeTesten(TDiffMethoden& m);
    bool integrationsGrenzenLesen(TDiffMethoden& m);

    // ---- Analysis: integrals, areas, centroids, solids, arc length ----
    // The result line s (with ": " and the value); a warning follows when a
    // function is not rational and may have a gap nobody looked for.
    void ausgabe(TDiffMethoden& m, TIntTermTree& t, const std::string& s);
    void ausgabe(TDiffMethoden& m, TIntTermTree& t, const std::string& s, long double wert);
    void ausgabe(TDiffMethoden& m, TIntTermTree& t1, TIntTermTree& t2, const std::string& s, long double wert);
    void ausgabe(TDiffMethoden& m, TIntTermTree& t1, TIntTermTree& t2, const std::string& s);
    // The line of the value variant with its value already in s.
    void ausgabeMitWert(TDiffMethoden& m, TIntTermTree& t1, TIntTermTree& t2, const std::string& s);
    void calcStammfunktion(TAnalysisMethoden& m);
    void calcBestimmtesIntegral(TAnalysisMethoden& m);
    void calcBestimmtesIntegralParameter(TAnalysisMethoden& m);
    void calcUneigentlichesIntegral(TAnalysisMethoden& m);
    void calcBestimmtesIntegralNumerisch(TAnalysisMethoden& m);
    // The integrals, areas or solids of the pieces of a piecewise function
    // (algo: abschnittIntegral, abschnittIntegralTrapeze,
    // abschnittFlaechenTrapeze or abschnittRotation).
    void calcAbschnitte(TAnalysisMethoden& m, TAlgorithmenArt algo);
    // The area between two graphs (achse: the second is the x-axis).
    void calcZwischenFlaeche(TAnalysisMethoden& m, bool achse);
    void calcFlaecheImIntervall(TAnalysisMethoden& m);
    void calcZwischenFlaecheImIntervall(TAnalysisMethoden& m, bool numerisch);
    void calcFlaecheImIntervallNumerisch(TAnalysisMethoden& m);
    void calcZwischenFlaecheNumerisch(TAnalysisMethoden& m);
    void calcGrenze(TAnalysisMethoden& m, bool rechts);
    void calcGrenzeNumerisch(TAnalysisMethoden& m, bool rechts);
    void calcSchwerpunkt(TAnalysisMethoden& m, bool numerisch);
    void calcSchwerpunktZwischen(TAnalysisMethoden& m, bool numerisch);
    void calcRotationsVolumen(TAnalysisMethoden& m);
    void calcRotationsVolumenNumerisch(TAnalysisMethoden& m);
    void calcBogenlaenge(TAnalysisMethoden& m);
    // Drawing: integrals, areas, bounds and centroids; the arc length with
    // its chords; the integral with a parameter value.
    void zeichneIntegral(TAnalysisMethoden& m, TPlotterGraphen& p);
    void zeichneBogenlaenge(TAnalysisMethoden& m, TPlotterGraphen& p);
    void zeichneBestimmtesIntegralParameter(TAnalysisMethoden& m, TPlotterGraphen& p, const std::string& paramWert);

private:
    // The zeros or intersections of l as result lines. algebraisch: they come
    // from the exact solver, each rounded once, and a fraction form never
    // writes one that is not 0 as "0"; else they are Newton's approximations.
    // A zero that would read like a gap of luecken beside it is written with
    // the digits that tell them apart.
    void nullstellenAusgeben(TDiffMethoden& m, TListe& l, bool algebraisch, TListe* luecken = nullptr);
    void schnittpunkteAusgeben(TDiffMethoden& m, TListe& l, bool winkel, bool algebraisch);
    // The gap line's entries; a gap that would read like one of the points
    // is written with the digits that tell them apart.
    std::string lueckenTextNumerisch(TDiffMethoden& m, TSortListe& punkte);
    std::string lueckenTextAlgebraisch(TDiffMethoden& m, TSortListe& punkte);
    // The removable gaps the last gap line named: place and the value that
    // closes the gap.
    std::vector<std::pair<long double, long double>> hebbareLuecken;
    // The places of the numeric gaps it named as poles.
    std::vector<long double> polStellen;
    void diskussionsKopfAusgeben(TDiffMethoden& m, TSortListe& punkte, TDiskussion d, bool numerisch);
    // " (an hebbarer Lücke)" when p lies at a removable gap, else empty.
    std::string hebbarMarke(TDiffMethoden& m, const TPunkt& p, bool numerisch);
    void diskussionsPunkteAusgeben(TDiffMethoden& m, TSortListe& punkte, TDiskussion d, bool numerisch);
    void wendetangentenAusgeben(TDiffMethoden& m, bool numerisch);
    struct TPruefung;
    void definitionsLueckenMelden(TAlgebraMethoden& m, const std::vector<long double>& luecken);
    void gleichungsLoesungenAusgeben(TAlgebraMethoden& m, const std::vector<TStelle>& p);
    void ungleichungOhneStellenPruefen(TAlgebraMethoden& m, TKindOfToken k, const TDefinitionsbereich& bereich);
    // "immer erfüllt", said of the domain where that is not every number
    // (luecken: gaps were found, though the domain is not described).
    void immerErfuelltMelden(TAlgebraMethoden& m, const TDefinitionsbereich& bereich, bool luecken);
    // The verdict where R = 0 holds wherever R is defined.
    void allgemeingueltigeGleichungAuswerten(TAlgebraMethoden& m, TKindOfToken k, const TDefinitionsbereich& bereich,
                                             bool luecken);
    void bereichVorErsterStellePruefen(TPruefung& pr, const TStelle& erste, const std::vector<TStelle>& p,
                                       long double t);
    void bereichZwischenStellenPruefen(TPruefung& pr, const TStelle& a, const TStelle& b, long double t);
    void bereichNachLetzterStellePruefen(TPruefung& pr, const TStelle& letzte, long double t);
    void einzigeStelleAuswerten(TPruefung& pr, const TStelle& letzte);
};

// The long-lived instances, created by the main window at start-up.
extern TCalculator* calculator;
