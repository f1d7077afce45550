#pragma once

// The tasks of the discrete distributions and of combinatorics on tab
// Stochastik I, without the controls: each takes what its controls hold
// (spin values as numbers, edit texts as typed), checks it in a fixed
// order, computes with the stochastics object and answers with the texts
// of its result edits and memo, or with the message of the first failing
// check and nothing else. The tasks write the fields of the stochastics
// object that the drawings read (k1, k2, erwartungswert, ...).

#include "core/drawtermclss.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/stochastikUnit.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

class TStochastikMethoden;
enum class TVollstaendigeSerie;

struct TDiskretErgebnis {
    // The message of the first failing check; empty when the task ran.
    std::string fehler;
    // P(k1 <= X <= k2), P(X < k1), P(X > k2).
    std::string bereich;
    std::string kleiner;
    std::string groesser;
    // The lines of the result memo.
    std::vector<std::string> memo;
    // The binomial sigma intervals: 90 %, 95 %, 99 %, 1, 2 and 3 sigma.
    std::array<std::string, 6> sigma;
    // The bound texts of an inverse task.
    std::string inversBereich1;
    std::string inversBereich2;
    // The positions the task gives the scroll bars of the probabilities it
    // read (-1: not moved): the first and the second probability edit.
    int balken1 = -1;
    int balken2 = -1;
    bool zeichnenMoeglich = false;
};

TDiskretErgebnis binomialAufgabe(TStochastikMethoden& st, int n, int k1, int k2, const std::string& p);
TDiskretErgebnis binomialInversAufgabe(TStochastikMethoden& st, int n, const std::string& p,
                                       const std::string& w, bool linksseitig);
TDiskretErgebnis hyperGeometrischAufgabe(TStochastikMethoden& st, int m, int s, int n, int k1, int k2);
TDiskretErgebnis hyperGeometrischInversAufgabe(TStochastikMethoden& st, int m, int s, int n,
                                               const std::string& w);
TDiskretErgebnis geometrischAufgabe(TStochastikMethoden& st, const std::string& p, int k1, int k2);
TDiskretErgebnis geometrischInversAufgabe(TStochastikMethoden& st, const std::string& p,
                                          const std::string& w);
TDiskretErgebnis negativBinomialAufgabe(TStochastikMethoden& st, const std::string& p, int k1, int k2,
                                        int erfolge);
TDiskretErgebnis negativBinomialInversAufgabe(TStochastikMethoden& st, const std::string& p,
                                              const std::string& w, int erfolge);
TDiskretErgebnis poissonAufgabe(TStochastikMethoden& st, const std::string& erwartung, int k1, int k2);
TDiskretErgebnis poissonInversAufgabe(TStochastikMethoden& st, const std::string& erwartung,
                                      const std::string& w);
// nurErwartung: only the expected number of trials for all n outcomes.
TDiskretErgebnis vollstaendigAufgabe(TStochastikMethoden& st, bool nurErwartung,
                                     TVollstaendigeSerie typ, int n, int k1, int k2, int t);
TDiskretErgebnis vollstaendigInversAufgabe(TStochastikMethoden& st, int n, const std::string& w);

// The inverse bounds as the tasks above decide them, for the
// demonstration window as well: on the exact values of p, w and the mean
// where they have them, else on the 80-bit values.
//
// The number a field of the stochastics object holds: wert with exakt
// where wert is exakt's rounding.
TGetippteZahl feldZahl(long double wert, const std::optional<mpq_class>& exakt);
// The texts of the binomial inverse task; grenze receives the bound (the
// 80-bit one where the exact one is open, and the texts say so).
TInversTexte binomialInversEntschieden(const TStochastikMethoden& st, int n, const TGetippteZahl& p,
                                       const TGetippteZahl& w, bool links, int& grenze);
// For X ~ B(n; p), 0 < p < 1, and a level 0 < w < 1: the largest k with
// P(X <= k) <= w (-1 when there is none) and the smallest k with
// P(X >= k) <= w (n + 1 when there is none), walked to on the exact p and
// w from the bound grenze found in 80 bits; none when a comparison is open.
std::optional<int> linkeBinomialGrenzeExakt(int n, const mpq_class& p, const mpq_class& w, int grenze);
std::optional<int> rechteBinomialGrenzeExakt(int n, const mpq_class& p, const mpq_class& w, int grenze);
// The largest k with P(X <= k) <= w (0 at least).
int hypergeometrischInversGrenze(const TStochastikMethoden& st, int m, int s, int n, const TGetippteZahl& w);
// The largest k with P(X <= k) <= w; none when it is open.
std::optional<int> negativBinomialInversGrenze(const TStochastikMethoden& st, const TGetippteZahl& p,
                                               const TGetippteZahl& w, int erfolge);
std::optional<int> poissonInversGrenze(const TStochastikMethoden& st, const TGetippteZahl& mue,
                                       const TGetippteZahl& w);
// The complete series of n outcomes (n - 1 at least).
std::optional<int> vollstaendigInversGrenze(const TStochastikMethoden& st, int n, const TGetippteZahl& w);
// The line of a bound that is open: some P(X <= k) lies too near to w.
std::string inversOffenText(long double w);

// Trunc and rnd (half away from zero) of a value worked out from typed
// numbers, such as n*p, p*100 or m*0,05: a value that is whole within the
// program's tolerance counts as whole. So 2000*0,001, which comes out a
// hair below 2 in binary, truncates to 2, and 0,285*100 rounds to 29.
bool istGanzGetippt(long double x);
long double ganzerTeilGetippt(long double x);
int rundeGetippt(long double x);

// The limit of the inverse geometric distribution: the largest k with
// P(X > k) = (1-p)^k >= 1-w, the whole part of ln(1-w)/ln(1-p). With
// exact p and w it is decided on them, a whole number of any size (a p of
// 10^(-30) gives about 6,9*10^29 trials); k is none when (1-p)^k lies too
// near to 1-w for the bounds to tell within the click. Beyond
// geometrischeGrenzeGross (10^100) trials the bound is not searched for:
// zuGross. Without exact values k is the whole part of the 80-bit
// quotient (exakt false), its 80-bit value in wert, whose digits beyond
// 2^64 are rounding.
struct TGeometrischeGrenze {
    std::optional<mpz_class> k;
    long double wert = 0;
    bool exakt = false;
    bool zuGross = false;
};
TGeometrischeGrenze geometrischeInversGrenze(const TGetippteZahl& p, const TGetippteZahl& w);
const mpz_class& geometrischeGrenzeGross();
// The text of a bound: all its digits where it was decided on exact
// values, else the general text of its 80-bit value.
std::string geometrischeGrenzeText(const TGeometrischeGrenze& g, long mehr = 0);
// The message of a bound beyond geometrischeGrenzeGross.
extern const char* const geometrischZuGrossText;

// The geometric median for a p below 1/2 on its exact value: the smallest
// k with P(X <= k) >= 1/2 (X on 1, 2, ...), by an enclosure of
// ln 2 / ln(1/(1-p)) in whole numbers with as many bits as its size asks
// for (a p far below 10^(-100) has a median of thousands of digits).
// None where the enclosure still holds a whole number at 2^16 bits beyond
// that size.
std::optional<mpz_class> geometrischerMedianGanz(const mpq_class& p);

// The whole numbers k of the sigma interval [e - c*sigma; e + c*sigma] of
// a binomial distribution: from its lower end rounded up to its upper end
// cut, each end that is whole taken as it is.
struct TGanzeGrenzen {
    long double unten = 0;
    long double oben = 0;
};
TGanzeGrenzen sigmaIntervall(long double erwartung, long double sigma, long double c);
// The same for B(n; p) with erwartung = n p and sigma its deviation,
// decided on the exact p where it has one; c is a factor of two decimals
// (1,64 or 2).
TGanzeGrenzen binomialSigmaIntervall(int n, const TGetippteZahl& p, long double erwartung, long double sigma,
                                     long double c);

// The message of a count that is no whole number from von to bis:
// "\"name\" muss eine ganze Zahl von von bis bis sein". The tasks above
// give it for a count outside the limits of its control, before they
// compute (the controls correct a typed count only when they are left).
std::string anzahlFehler(const std::string& name, int von, int bis);

// The number of ways to draw k of n balls; without replacement and k > n
// there is none (0).
std::string kombinatorikErgebnis(int n, int k, bool zuruecklegen, bool reihenfolge);

// The permitted range of a "Von"/"Bis" pair: a side that is open may be
// left empty (minus or plus infinity); a side with a bound limits a typed
// value, a side without one (begrenzt false) does not.
struct TErlaubterBereich {
    bool minusUnendlich = false;
    bool plusUnendlich = false;
    bool linksBegrenzt = true;
    bool rechtsBegrenzt = true;
    long double links = 0;
    long double rechts = 0;
};

// The range check of the continuous tasks: reads von and bis into
// intervall (an empty open side becomes infinite) and answers the message
// of the first failing check, or "" when the range is accepted.
std::string vonBisPruefen(const std::string& von, const std::string& bis,
                          const TErlaubterBereich& bereich, TIntervall& intervall);
