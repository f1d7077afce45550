#pragma once

// The stochastics object of tab Stochastik I: the parameters of the current
// distribution task that the computations, the drawings and the
// demonstration window share, and the numerics of the discrete
// distributions (binomial, hypergeometric, Poisson, geometric, negative
// binomial, complete series) and of the normal distribution (areas,
// quantiles, the Wilson interval, the running integral of a density).
//
// The distribution routines keep no state and read none of the fields
// (only the running integral reads erwartungswert and stAbweichung).
// Probabilities are built from ratios and walked outward from the mode,
// so that n up to 100000 and Poisson means up to 1000 work in 80-bit
// numbers; the probability at the mode comes from the saddle-point form
// (stochastikNumerik.h) once the binomial product would be long.
//
// Ownership: the object owns regelListe.

#include "core/algorithmenArt.h"
#include "core/drawtermclss.h"
#include "core/listClss.h"
#include "platform/color.h"

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TDiffTermTree;

// A range probability with its decimal logarithm split into a mantissa
// 1 <= mantisse < 10 and a power of ten: the value where the 80-bit number
// underflows (wert 0 or subnormal) although the probability is not 0.
// mantisse is 0 for a probability that is exactly 0.
struct TKleineWahrscheinlichkeit {
    long double wert = 0;
    long double mantisse = 0;
    long long exponent = 0;
    bool operator==(const TKleineWahrscheinlichkeit&) const = default;
};
// The text of a range probability: wert's number text, or the power-of-ten
// form of mantisse and exponent (12 significant digits, as many as the sum
// in logarithms carries) where wert lies below the normal range.
std::string wahrscheinlichkeitsText(const TKleineWahrscheinlichkeit& w);

// The task chosen on tab Stochastik I; keineBerechnungStochastik (the first
// value) until a menu item has chosen one.
enum class TBerechnungStochastik {
    keineBerechnungStochastik, berechneGalton, berechneZufall, berechneBinomial,
    berechneBinomialInvers, berechneHyperGeometrisch, berechneHypergeometrischInvers,
    berechneGeometrisch, berechneGeometrischInvers, berechneNegativBinomial,
    berechneNegativBinomialInvers, berechneVollstaendig, berechneVollstaendigInvers,
    berechnePoisson, berechnePoissonInvers, berechneNormal, berechneNormalInvers,
    berechneLogistisch, berechneLogistischInvers, berechneCauchy, berechneCauchyInvers,
    berechneExponential, berechneExponentialInvers, berechneChiQuadrat,
    berechneChiQuadratInvers, berechneStudent, berechneStudentInvers, berechneKonfidenz,
    berechneKombinatorik, berechneBaumGraph, berechneBaumToDualBaumfeldTafel,
    berechnefeldTafelToBaumDualBaum, berechneKombinationBaumVierfeld,
    berechneBaumWahrscheinlichkeiten, berechnexDatenreihe, berechnexyDatenReihe
};

// The kind of complete series: trials until all n equally likely outcomes
// have appeared, until t different ones have appeared, or until the rest
// appear when t are already there.
enum class TVollstaendigeSerie { serieVollstaendig, serieTeil, serieKomplettierung };

// A matrix, rows first (the matrix engine's TMatrix).
using TStochastikMatrix = std::vector<std::vector<long double>>;

// The two bound texts of an inverse discrete distribution: the result
// text, the text of EditInversbereich1 and that of EditInversBereich2
// (empty: the edit is left as it is).
struct TInversTexte {
    std::string ergebnis;
    std::string bereich1;
    std::string bereich2;
};

class TStochastikMethoden {
public:
    TStochastikMethoden();
    ~TStochastikMethoden();
    TStochastikMethoden(const TStochastikMethoden&) = delete;
    TStochastikMethoden& operator=(const TStochastikMethoden&) = delete;

    // ---- fields shared by the tasks, the drawings and the demonstration window ----
    long double von = 0;
    long double bis = 0;
    long double erwartungswert = 0;
    long double stAbweichung = 0;
    bool zeichnenMoeglich = false;
    // The demonstration protocol: a demonstration runs, the user asked for
    // the next step.
    bool weiter = false;
    bool demo = false;
    long double wahrscheinlichkeit = 0;
    long double bereichsWr = 0;
    // The exact values of wahrscheinlichkeit, bereichsWr and erwartungswert
    // where the demonstration window decides its inverse bounds on them:
    // the typed numbers the tab opened it with, a scroll bar's hundredths
    // (tenths for the mean). One counts only while its field is its
    // rounding (diskreteAufgaben.h, feldZahl), so a field set without it
    // keeps to its 80-bit value.
    std::optional<mpq_class> wahrscheinlichkeitExakt;
    std::optional<mpq_class> bereichsWrExakt;
    std::optional<mpq_class> erwartungswertExakt;
    int anzVersucheBinomial = 0;
    int k1 = 0;
    int k2 = 0;
    int merkeK1 = 0;
    int merkeK2 = 0;
    int hypergeometrischM = 0;
    int hypergeometrischN = 0;
    int hypergeometrischS = 0;
    int negBinomialErfolge = 0;
    int anzAusfaelle = 0;
    TIntervall stochastikIntervall;
    TIntervall normalIntervall;
    int konfidenzfall = 0;
    long double maxp = 0;
    TListe regelListe;
    TAlgorithmenArt merkeArt = TAlgorithmenArt::normal;

    // ---- binomial distribution ----
    // P(X = m) at the mode m = Trunc((n+1)p); 1 for p = 0 and p = 1.
    long double groessteBinomialWahrscheinlichkeit(int n, long double p) const;
    // P(k1 <= X <= k2); k2 is cut to n, a sum of 1 or more (within the
    // default tolerance) gives 1.
    long double binomialBereichsWahrscheinlichkeit(int n, int k1, int k2, long double p) const;
    // The same with its decimal form, summed in logarithms where the value
    // lies below the 80-bit range.
    TKleineWahrscheinlichkeit binomialBereichsWahrscheinlichkeitDezimal(int n, int k1, int k2,
                                                                        long double p) const;
    void binomialBerechnung(int n, int k1, int k2, long double p, long double& w, long double& e,
                            long double& st) const;
    // The largest k with P(X <= k) <= niveau (-1 when there is none).
    int grenzeLinkerBereichBinomial(int n, long double p, long double niveau) const;
    // The smallest k with P(X >= k) <= niveau (n + 1 when there is none).
    int grenzeRechterBereichBinomial(int n, long double p, long double niveau) const;
    // The left or right bound with its texts; grenze receives the bound,
    // also for p = 0 and p = 1.
    TInversTexte ausgabeBinomialInversLinks(long double p, long double w, int n, int& grenze) const;
    TInversTexte ausgabeBinomialInversRechts(long double p, long double w, int n, int& grenze) const;
    // The texts of a left bound (-1 when there is none) and of a right
    // bound (n + 1 when there is none) of a p strictly between 0 and 1.
    static TInversTexte binomialInversLinksTexte(long double w, int grenze);
    static TInversTexte binomialInversRechtsTexte(long double w, int n, int grenze);

    // ---- hypergeometric distribution: n drawn from m balls, s of them black ----
    long double hypergeometrischeWahrscheinlichkeit(int m, int s, int n, int k) const;
    long double hyperGeometrischeBereichsWahrscheinlichkeit(int m, int s, int n, int k1, int k2) const;
    long double groessteHypergeometrischeWahrscheinlichkeit(int m, int s, int n) const;
    // The mode of the hypergeometric distribution: the whole part of
    // (n+1)(s+1)/(m+2), computed in whole numbers. When that quotient is
    // whole, the value below it has the same probability (zweiModi).
    static int hyperModus(int m, int s, int n);
    static bool hyperZweiModi(int m, int s, int n);
    void hyperGeometrischeBerechnung(int m, int s, int n, int k1, int k2, long double& w,
                                     long double& e, long double& st, long double& schiefe,
                                     int& max, bool& schiefeVorhanden) const;
    // The largest k with P(X <= k) <= w (0 when already P(X = 0) >= w).
    int hypergeometrischInvers(int m, int s, int n, long double w) const;

    // ---- Poisson distribution ----
    long double poissonBereichsWahrscheinlichkeit(long double mue, int k1, int k2) const;
    TKleineWahrscheinlichkeit poissonBereichsWahrscheinlichkeitDezimal(long double mue, int k1,
                                                                       int k2) const;
    // The smallest k with P(X <= k) >= p, plus one when the sum meets p
    // (0 when p <= e^(-mue)).
    int poissonInvers(long double mue, long double p) const;

    // ---- geometric and negative binomial distributions, X on {1, 2, ...} ----
    long double geometrischeBereichsWahrscheinlichkeit(int k1, int k2, long double p) const;
    long double negativeBinomialWahrscheinlichkeit(long double p, int k, int erfolge) const;
    long double negativeBinomialBereichsWahrscheinlichkeit(long double p, int k1, int k2,
                                                          int erfolge) const;
    // P(X <= k), from the binomial distribution of the first k trials.
    long double negativeBinomialVerteilung(long double p, long double k, int erfolge) const;
    // P(X > k): fewer than erfolge successes in the first k trials, summed
    // term by term (not 1 minus P(X <= k)).
    long double negativeBinomialOberhalb(long double p, int k, int erfolge) const;
    // The largest k with P(X <= k) <= w; the walk goes at most
    // negativBinomialInversGrenze trials beyond erfolge.
    int negativBinomialInvers(long double p, long double w, int erfolge) const;
    static constexpr int negativBinomialInversGrenze = 10'000'000;

    // ---- complete series ----
    long double erwartungswertVollstaendigeSerie(TVollstaendigeSerie typ, int n, int t) const;
    // The (n+1) x (n+1) transition matrix of the number of different
    // outcomes seen (row = new state, column = old state).
    TStochastikMatrix erzeuGeMatrixVollstaendigeSerie(int n) const;
    long double einzelTeilSerie(int n, int m, int k) const;
    long double vollstaendigeSerieBereichsWahrscheinlichkeit(TVollstaendigeSerie typ, int n, int t,
                                                              int k1, int k2) const;
    // TExtended elements, P(X = k) for k = k1 ... k2.
    std::unique_ptr<TListe> alleVollstaendigeSerieWahrscheinlichkeiten(TVollstaendigeSerie typ, int n,
                                                                      int t, int k1, int k2) const;
    int vollstaendigeSerieInvers(int n, long double w) const;
    // P(X > k): the probability of the states not yet reached after k
    // trials, summed (not 1 minus P(X <= k)).
    long double vollstaendigeSerieOberhalb(TVollstaendigeSerie typ, int n, int t, int k) const;

    // ---- normal distribution ----
    // The area under the density of N(erwartung; standard) between von and
    // bis (in either order), at most 1.
    long double glockenKurvenInhalt(long double erwartung, long double standard, long double von,
                                    long double bis) const;
    // The x with P(X <= x) = inhalt; -2147483648 for inhalt 0, 2147483647
    // for 1 and erwartung for 0,5.
    long double integralGrenzeGlockenKurve(long double erwartung, long double standard,
                                           long double inhalt) const;
    // The Wilson interval [l; r] of absolut successes in n trials at the
    // confidence level p.
    void konfidenzIntervall(int n, int absolut, long double p, long double& l, long double& r) const;

    // The same two quantities by the composite Simpson sums of the density
    // term (9902 intervals for the area, strips of width 1/9901 for the
    // bound); kept to check the closed forms above against.
    long double glockenKurvenInhaltSimpson(long double erwartung, long double standard,
                                           long double von, long double bis) const;
    long double integralGrenzeGlockenKurveSimpson(long double erwartung, long double standard,
                                                  long double inhalt) const;

    // Draws the integral of the density t from the left end of intervall
    // as a polyline in colour f on t's picture, over the visible x range
    // (t carries the plotter's pixel mapping). fehlertext is set when the
    // integral up to a finite left end cannot be evaluated.
    void numerischeIntegrationZeichnen(TDiffTermTree& t, const TIntervall& intervall, TColor f,
                                       std::string& fehlertext) const;
};

// The long-lived instance, created by the main window at start-up.
extern TStochastikMethoden* stochastikMethoden;
