#pragma once

// The integral calculus of the analysis tab, on top of the analysis engine:
// antiderivatives, definite and improper integrals, the bound for a given
// integral value (integralUnit.cpp); the numeric rules and the numeric
// bound for a given area (integralUnit_numerisch.cpp); areas between graphs
// and in an interval (integralUnit_flaechen.cpp); centroids, solids of
// revolution and arc length (integralUnit_koerper.cpp); and the fixed
// explanations of the numeric methods (integralUnit_erlaeuterungen.cpp).
//
// Every operation writes its worked steps into regelliste; stammfunktion
// replaces that list by the antiderivative's steps. Refusals are shown
// through the display's message box.

#include "calculus/diffUnit.h"
#include "core/algorithmenArt.h"

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TPlotterGraphen;
class TTermTree;


class TAnalysisMethoden : public TDiffMethoden {
public:
    TAnalysisMethoden();
    ~TAnalysisMethoden() override;

    // The antiderivative of the last stammfunktion; the parameter bounds of
    // the parameter integral.
    std::unique_ptr<TIntTermTree> stammTermTree;
    std::unique_ptr<TIntTermTree> untenTermTree;
    std::unique_ptr<TIntTermTree> obenTermTree;
    // The last numeric approximation and mean value of a task.
    long double naeherungsWert = 0;
    long double mittelwert = 0;

    // --- antiderivatives, definite and improper integrals ------------------
    // The antiderivative of t as text (also left in stammTermTree); empty on
    // failure, gemeldet when that was already reported.
    std::string stammfunktion(TIntTermTree& t, bool& gemeldet);
    // t is an antiderivative: wert := t(rg) - t(lg) with six step lines;
    // groesse, when given, receives |t(rg)| + |t(lg)| (the size whose
    // rounding the difference carries, see integralNull).
    bool wertBestimmtesIntegral(TIntTermTree& t, long double lg, long double rg, long double& wert,
                                long double* groesse = nullptr);
    // The definite integral computed exactly, where the integrand is the
    // typed function, a polynomial with exact coefficients (each typed
    // number with all its digits), and both bounds are typed numbers or
    // number terms: F(b) - F(a) of its exact antiderivative, with the six
    // step lines of wertBestimmtesIntegral, every value rounded once.
    // nullopt (and no lines) for every other integrand or bound, where the
    // work would exceed a small part of a click (the antiderivative's term
    // gives the value then) and where a value leaves the 80-bit range
    // (wertBestimmtesIntegral names that).
    struct TExaktesIntegral {
        // the value and the mean value over [a; b], each rounded once
        long double wert = 0;
        long double mittelwert = 0;
        // the value as the result line writes it in zahlDarstellung: a
        // fraction where it is one with a denominator up to 1000 (as the
        // fraction form writes numbers), else its decimal, rounded once
        std::string text;
    };
    // (bitGrenze: the work bound in bits of the coefficients multiplied out,
    // 0 for the bound of the ordinary route)
    std::optional<TExaktesIntegral> bestimmtesIntegralExakt(double bitGrenze = 0);
    // The exact antiderivative (0 at 0) of the typed function where it is a
    // polynomial with exact coefficients in the integration variable and
    // multiplying it out stays within bitGrenze (0: the ordinary route's
    // bound), with grenzenBits the size of the bounds it is evaluated at.
    std::optional<TPolynomQ> exakteStammfunktion(double bitGrenze, std::size_t grenzenBits);
    // The antiderivative of t by the integrator (its text in stamm); where
    // t stands for the typed function (getippt), a polynomial of a degree beyond the most
    // steps of partial integration, and the integrator gave none, the
    // exact one instead, the integrator's advice dropped (a message where
    // that is beyond a click, gemeldet then).
    std::optional<TPolynomQ> stammfunktionOderExakt(TIntTermTree& t, bool getippt, bool& gemeldet,
                                                    std::string& stamm);
    // The integral from a to b on the exact antiderivative stamm (a typed
    // bound taken exactly, a computed place by its binary value), rounded
    // once, with the six step lines of wertBestimmtesIntegral.
    bool wertExakt(const TPolynomQ& stamm, long double a, long double b, long double& wert);
    // The same for a typed quotient of polynomials with exact coefficients
    // whose denominator has degree 2 and real zeros outside [a; b]: the
    // partial fractions' logarithms with 512 bits (no cancellation between
    // the fractions over two close zeros), the value rounded once; the
    // lines show the antiderivative's values at the bounds.
    // (nurUngehalten: only where a coefficient holds more digits than the
    // solver's 80-bit values, nullopt for every other quotient)
    std::optional<TExaktesIntegral> bestimmtesIntegralRational(const mpq_class& a, const mpq_class& b,
                                                               bool nurUngehalten = false);
    // The integral from a to b of the typed quotient by
    // bestimmtesIntegralRational where one of its coefficients holds more
    // digits than 80 bits (a typed bound taken exactly, a computed place by
    // its binary value), with its step lines; nullopt for every other term.
    std::optional<long double> quotientIntegral(long double a, long double b);
    // x exactly: the typed bound it is the rounding of, else its binary value.
    mpq_class exakteStelle(long double x);
    // The value of the antiderivative stamm at the rational x with 512 bits:
    // its polynomial parts (the arguments of its logarithms) exactly from the
    // numbers its leaves hold, ln and arctan of them with all those bits;
    // nullopt where it has another function or no value there.
    std::optional<mpf_class> stammWertGenau(TIntTermTree& stamm, const mpq_class& x);
    // That value rounded once; where genau is false, the 80-bit value first
    // (the worked lines of data the solver holds stay as they were).
    bool stammWertGerundet(TIntTermTree& stamm, const mpq_class& x, bool genau, long double& wert);
    // The worked lines of an exact value: the antiderivative at the upper
    // bound o and the lower bound u, and their difference.
    void einsetzenZeilen(long double o, long double u, long double wert);
    // The other bound b with the integral of t from g to b (rechts) or from
    // b to g equal to wert; fehlerText is empty on success ("gemeldet" when
    // the failure was shown already).
    long double grenzeBestimmen(TIntTermTree& t, bool rechts, long double g, long double wert,
                                std::string& fehlerText);
    // The improper integral of t; the finite bounds are grlinks and
    // grrechts.
    bool uneigentlichesIntegral(TIntTermTree& t, bool minusUnendlich, bool plusUnendlich,
                                long double& wert);

    // --- numeric rules ---------------------------------------------------------
    long double integrationDurchRechtecke(TTermTree& t, TRechteckArt rechteckArt, long double a,
                                          long double b, int n, bool flaechenBerechnung,
                                          std::string& fehlertext);
    long double integrationDurchSehnenTrapeze(TTermTree& t, long double a, long double b, int n,
                                              bool flaechenBerechnung, std::string& fehlerText);
    long double integrationSimpson(TTermTree& t, long double a, long double b, int n,
                                   bool flaechenBerechnung, std::string& fehlerText);
    long double integralNumerisch(TTermTree& t, long double a, long double b, int n,
                                  TAlgorithmenArt algoArt, bool flaechenBerechnung,
                                  std::string& fehlertext);
    // The graph kind of the rule chosen on the tab.
    TAlgorithmenArt algorithmenArtNumBestimmtes() const;
    TAlgorithmenArt algorithmenArtNumFlaechen() const;
    TAlgorithmenArt algorithmenArtNumZwischen() const;
    // Removes the plotter's graphs of every numeric kind.
    static void alleNumerischenAusGraphListeEntfernen(TPlotterGraphen& p);

    // --- areas ---------------------------------------------------------------
    // Where the intersections came from Newton's method, newtonZeile (if
    // given) receives the line that says so for the worked solution.
    bool flaecheZwischen(TIntTermTree& t1, TIntTermTree& t2, long double& ergebnis,
                         int& anzTeilFlaechen, std::string* newtonZeile = nullptr);
    bool flaecheZwischenNumerisch(TIntTermTree& t1, TIntTermTree& t2, int n, long double& ergebnis);
    bool flaecheImIntervall(TIntTermTree& t, long double lg, long double rg, long double& ergebnis,
                            int& anzTeilFlaechen);
    // The bound at which the area of |f| from a (going right) or from b
    // (going left) reaches inhalt, in strips of width breite.
    long double rechteGrenzeBestimmenDurchSehnentrapeze(TTermTree& t, long double a, long double inhalt,
                                                        long double breite, std::string& fehlerText);
    long double linkeGrenzeBestimmenDurchSehnenTrapeze(TTermTree& t, long double b, long double inhalt,
                                                       long double breite, std::string& fehlerText);
    long double rechteGrenzeBestimmenSimpson(TTermTree& t, long double a, long double inhalt,
                                             long double breite, std::string& fehlerText);
    long double linkeGrenzeBestimmenSimpson(TTermTree& t, long double b, long double inhalt,
                                            long double breite, std::string& fehlerText);
    // The most strips a bound search adds.
    static constexpr int maxGrenzStreifen = 20000000;

    // --- centroids, solids, arc length ------------------------------------------
    TVektorR2 schwerpunkt(TIntTermTree& t, long double lg, long double rg, bool& erfolg);
    std::unique_ptr<TSortListe> schwerpunkt(TIntTermTree& t1, TIntTermTree& t2);
    // The numeric centroids answer erfolg false when an area sum is 0 or a
    // value undefined. differenz, where given, is t1 - t2, from which the
    // widths of the rectangles between the graphs are taken (proved 0, or
    // exact where the values of t1 and t2 are the same rounded).
    TVektorR2 schwerpunktNumerisch(TTermTree& t, long double lg, long double rg, int n, bool& erfolg);
    TVektorR2 schwerpunktNumerisch(TTermTree& t1, TTermTree& t2, long double lg, long double rg, int n,
                                   bool& erfolg, TTermTree* differenz = nullptr);
    std::unique_ptr<TSortListe> schwerpunktNumerisch(TIntTermTree& t1, TIntTermTree& t2, int n);
    bool volumenRotationskoerper(TIntTermTree& t, long double lg, long double rg, long double& wert,
                                 std::string& s1, std::string& rotIntegral);
    bool schwerpunktRotationskoerper(TIntTermTree& t, long double lg, long double rg, long double& x);
    bool mantelOberRotation(TIntTermTree& t, long double lg, long double rg, long double& mantel,
                            long double& ober);
    // false where t is undefined at a node; fehlerText, where given,
    // receives ungenaueWerteMeldung where the values at the nodes could
    // not all be made exact (and stays empty otherwise)
    bool rotationNumerisch(TTermTree& t, long double lg, long double rg, int n, long double& volumen,
                           long double& mantel, long double& ober, std::string* fehlerText = nullptr);
    // Discs at the midpoints; false where t is undefined at a midpoint, and
    // where the solid has no finite volume (a pole between the midpoints:
    // the sums of n and of 2n discs differ).
    bool schwerpunktRotationskoerperNumerisch(TTermTree& t, long double lg, long double rg, int n,
                                              long double& x);
    // The nodes a + (b - a)*k/n, k = 0 to n, of the typed bounds exactly.
    std::vector<mpq_class> exakteKnoten(long double a, long double b, int n) const;
    std::string bogenLaengenIntegral(TIntTermTree& t);
    long double bogenlaengeNumerisch(TTermTree& t, long double a, long double b, int n,
                                     std::string& fehlerText);

    // --- explanations of the numeric methods -------------------------------------
    void erlaeuterungSehnentrapezeBestimmtesIntegral(bool abschnitte, bool flaeche, int n);
    void erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt rechteckArt, bool flaeche, int n);
    void erlaeuterungSimpsonBestimmtesIntegral(bool abschnitte, int n);
    void erlaeuterungRechteckeZwischenFlaeche(TRechteckArt rechteckArt, bool intervall, int n);
    void erlaeuterungSehnentrapezeFlaeche(bool zwischen, bool intervall, int n);
    void erlaeuterungSimpsonFlaeche(bool zwischen, bool intervall, int n);
    void erlaeuterungSehnenTrapezeGrenze(bool links, long double breite);
    void erlaeuterungSimpsonGrenze(bool links, long double breite);
    void erlaeuterungRotationNumerisch(bool abschnitte, int n);
    void erlaeuterungSchwerpunktNumerisch(bool zwischen, int n);

private:
    // The intersections of t1 and t2 where the equation solver has no
    // method for them (sin(x) = x^2) but their difference d still has a
    // variable: Newton's method in the interval the numeric tasks search
    // ([-5;5] with trigonometric functions, else [-50;50]). nullptr where
    // it finds fewer than two; otherwise the result line is written and
    // schrittZeile receives the line for the worked solution.
    std::unique_ptr<TSortListe> schnittPunkteNewtonErsatz(TIntTermTree& t1, TIntTermTree& t2, TTermTree& d,
                                                          std::string& schrittZeile);
    // A bound s found by grenzeBestimmen, or the fraction with a small
    // denominator next to it when that fits F(b)-F(a)=wert at least as well.
    long double grenzePolieren(long double s, bool rechts, long double g, long double wert);
    // A new tree of the text s with the tab's switches and partial limit,
    // simplified; nullptr after a parse error.
    std::unique_ptr<TIntTermTree> hilfsBaum(const std::string& s, const std::string& variable);
    // The definite integral of the auxiliary integrand s over [lg; rg]:
    // false when no antiderivative was found (keineStammfunktion) or a
    // bound is undefined. stamm receives the antiderivative's text.
    bool hilfsIntegral(const std::string& s, const std::string& variable, long double lg,
                       long double rg, long double& wert, bool& keineStammfunktion,
                       std::string* stamm = nullptr, long double* groesse = nullptr);
    // The shared bound search (vorwaerts: going right from s).
    long double grenzeSuchen(TTermTree& t, long double s, long double inhalt, long double breite,
                             bool vorwaerts, bool simpson, std::string& fehlerText);
    // The gaps strictly inside (a; b) of an improper integral's range,
    // ascending; nullopt where the algebraic ones may not be all and an
    // unbounded range cannot be searched for the others.
    std::optional<std::vector<long double>> lueckenImUneigentlichenBereich(TIntTermTree& t, bool minusUnendlich,
                                                                           bool plusUnendlich);
    // The improper integral split at the gaps inside its range: each part
    // is improper at the gaps that bound it.
    bool uneigentlichGeteilt(TIntTermTree& t, bool minusUnendlich, bool plusUnendlich,
                             const std::vector<long double>& luecken, long double& wert);
    void regelnKuerzen(int anzahl);
    // The memo lines for no (anzahl 0) or only one intersection found by
    // the method chosen on the tab.
    void zuWenigeSchnittstellen(int anzahl);
};

// The long-lived instances, created by the main window at start-up.
extern TAnalysisMethoden* analysisMethoden;
