#pragma once

// Polynomials with rational coefficients for the curve sketch of a typed
// polynomial: a pupil's 0,7 or 1/3 is exact, and so are the polynomial's
// derivatives, their zeros where they are rational and every value at
// them. A multiple zero is found once, with its multiplicity, from the
// square-free factors (Yun's algorithm on gcd(f, f'), skipped where a gcd
// modulo a prime shows f square-free); the real zeros of each factor are
// isolated by Descartes' rule of signs with bisection in whole numbers and
// refined by bisection with exact signs, so neither cancellation nor a
// tolerance decides; each zero is narrowed by Newton's method on floats
// and confirmed by exact signs. A polynomial of high degree with few terms
// in x or in x - s ((x-0,7)^2000+x) has its zeros isolated between those
// of its derivatives instead. A dense polynomial of degree 600 with
// decimals, or one of degree 2000 with few terms, takes less than a second.

#include "core/polynomQ.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TTermTree;
class TBinTreeNode;


// A polynomial as the product faktor * g1^a1 * ... * gk^ak, the way it was
// typed: (x-0,7)^40 stays one factor with its exponent, so that the
// factors, not the product multiplied out, are worked on. Every gi has a
// degree of at least 1 and every ai is at least 1; faktor is 0 for the
// zero polynomial (which then has no factors).
struct TPolynomProdukt {
    mpq_class faktor = 1;
    std::vector<std::pair<TPolynomQ, int>> faktoren;
    // Where the reader saw a sum of a power of a linear factor and terms
    // of low degree, such as (x-0,7)^2000+x: the whole polynomial in
    // y = x - s (first s, then the coefficients in y), which has few
    // terms; its zeros are found in y. Derivatives keep it.
    std::optional<std::pair<mpq_class, TPolynomQ>> verschoben;
};

// The text as a polynomial in its one variable, every typed number taken
// with all its digits: numbers, the variable, + - *, division by a number
// term, powers of a number term with whole exponents and of a variable term
// with whole exponents. A sum is multiplied out; a product or power keeps
// its factors with their exponents, up to the degree gradGrenzeProdukt (the
// largest whole number the term reader takes as an exponent). The sums
// multiplied out and the distinct factors together (the polynomial that
// derivatives multiply out) have a degree of at most sichererGrad, or up to
// dichteGradGrenze where their coefficients are short enough for their
// zeros to be isolated within a few seconds (x^3000-3*x^2+0,1 and
// (x-0,7)^1000-x, but not (x-0,7)^1000*(x+0,3)^1000-x or x^3950+1), or where
// the one factor has few terms in x or in x - s ((x-0,7)^2000+x, a power of
// a linear factor up to degree 2000 plus terms of low degree). nullopt
// for every other term (a function, a constant, a
// second variable, a variable in a denominator, a degree or a number beyond
// the bounds) and for a text the term reader refuses. variable names the
// variable found (empty for a number term).
// ueberGradGrenze, when given, tells whether the text was refused only for
// a sum or distinct factors beyond these bounds.
std::optional<TPolynomProdukt> polynomProduktAusText(const std::string& text, std::string& variable,
                                                     bool* ueberGradGrenze = nullptr);
// The subtree b of baum, built by mitGetipptenZahlenBauen with the typed
// numbers getippt, read as polynomProduktAusText reads a whole text;
// variable, when not empty, is the only variable taken, and names the
// variable found.
std::optional<TPolynomProdukt> polynomProduktAusBaum(const TTermTree& baum, const TBinTreeNode* b,
                                                     const std::unordered_map<const TBinTreeNode*, std::string>& getippt,
                                                     std::string& variable);
// Whether the first three derivatives of p can be multiplied out within
// the work of one click. A factor g^a gives the third derivative a part
// multiplied out of g^min(a,3) and the other factors, whose products the
// work budget of the zero search does not cover
// (((x-0,7)^1000*(x+0,2)-x)^3 would take minutes before that budget
// refuses it).
bool ableitungenTragbar(const TPolynomProdukt& p);
// The same multiplied out (nullopt beyond dichteGradGrenze).
std::optional<TPolynomQ> polynomAusText(const std::string& text, std::string& variable);

// A typed root of a polynomial, c * sqrt(P) or c * sqrt3(P) (the real cube
// root), with c a number term other than 0 and P of a degree from 1 to
// wurzelGradGrenze: its derivatives are
//     f^(k) = c * P^(1/n - k) * q_k  with  q_0 = 1,
//     q_(k+1) = (1/n - k) * P' * q_k + P * q_k',
// so where P is not 0 the zeros of f^(k) are those of the polynomial q_k,
// found on exact coefficients however the rounded derivative terms read.
struct TPolynomWurzel {
    mpq_class faktor = 1;
    TPolynomQ radikand;
    // n: 2 for sqrt, 3 for sqrt3
    int wurzelGrad = 2;
};
// The text as such a root: factors and divisors of the root that are
// number terms, and the one call of sqrt or sqrt3 of a polynomial.
// nullopt for every other term and for a text the term reader refuses.
std::optional<TPolynomWurzel> polynomWurzelAusText(const std::string& text, std::string& variable);
// q_k of the derivatives above (k >= 0).
TPolynomQ wurzelAbleitungsFaktor(const TPolynomWurzel& w, int k);
// The degree of P up to which the root is read: q_2 has twice its degree,
// and its products and zeros stay within a small part of a click's work
// (a bound on the work only: beyond it the derivative terms are searched).
constexpr int wurzelGradGrenze = 100;
constexpr int sichererGrad = 500;
constexpr int dichteGradGrenze = 4000;
constexpr int gradGrenzeProdukt = 2147483647;

int gradQ(const TPolynomProdukt& p);
TPolynomProdukt ableitungQ(const TPolynomProdukt& p);
// The sum of ai * gi' * (the other gj) over the factors gi^ai of p,
// multiplied out (without p's constant factor): the derivative of p is
// that sum times the gi^(ai-1).
TPolynomQ ableitungDerFaktoren(const TPolynomProdukt& p);
mpq_class wertQ(const TPolynomProdukt& p, const mpq_class& x);
// p(x) rounded to the nearest 80-bit number (0 and infinity beyond the
// range). Exact where the powers stay small; for high powers from floats of
// 320 bits, whose relative error stays far below 2^(-200): they round like
// the exact value unless that lies as close to the midpoint between two
// 80-bit numbers.
long double wertGerundet(const TPolynomProdukt& p, const mpq_class& x);
// p(x) in the program's power-of-ten form with 15 digits, rounded once
// from a float of 320 bits: for values beyond the 80-bit range, which
// wertGerundet gives as infinity or 0.
std::string wertText(const TPolynomProdukt& p, const mpq_class& x);
// x in the same form.
std::string zahlText(const mpq_class& x);
// The sign of p(x) (-1, 0 or 1), without the value.
int vorzeichenQ(const TPolynomProdukt& p, const mpq_class& x);
TPolynomQ ausmultipliziert(const TPolynomProdukt& p);

// A real zero of a polynomial.
struct TReelleWurzel {
    // Exact when rational; otherwise within 2^(-128) of the zero, relative
    // to its size, and so close that x and the zero round to the same
    // 80-bit number.
    mpq_class x;
    bool rational = false;
    int vielfachheit = 1;
    // x rounded once.
    long double gerundet = 0;
    // The square-free polynomial whose only zero in (links, rechts] it is.
    TPolynomQ faktor;
    mpq_class links, rechts;
};

// The work the search of zeros may still do, counted in additions of
// machine words: the shifts of Descartes' rule, the gcds and square-free
// parts, the exact values of the refinement and of the path for few
// terms. A budget of about a second for one click, shared by the calls
// that are given it (x^2000-3*x^2+0,1 and (x-0,7)^600-x stay within it,
// Descartes' rule on (x-0,7)^1000*(x+0,2)-x does not). Once it is spent,
// those calls stop and erschoepft is set; the bound stops work, it never
// decides a zero.
struct TAufwand {
    double rest = 2e9;
    bool erschoepft = false;
};

// The distinct real zeros of p (not the zero polynomial), ascending; with
// aufwand, empty once the budget is spent.
std::vector<TReelleWurzel> reelleWurzeln(const TPolynomQ& p, TAufwand* aufwand = nullptr);
std::vector<TReelleWurzel> reelleWurzeln(const TPolynomProdukt& p, TAufwand* aufwand = nullptr);
// Whether a and b are the same number, decided exactly: where neither is
// known to be rational, by a common zero of their factors between the ends
// of both isolating intervals.
bool gleicheWurzel(const TReelleWurzel& a, const TReelleWurzel& b);
// Whether the zero w is a zero of p too; exact also where w is irrational.
bool istWurzelVon(const TReelleWurzel& w, const TPolynomQ& p);
bool istWurzelVon(const TReelleWurzel& w, const TPolynomProdukt& p);
// The sign of p at the zero w (-1, 0 or 1), exact also where w is
// irrational: w's interval is halved on the signs of its factor until p
// has no zero left in it. nullopt where that takes more than a few hundred
// halvings (a zero of p within 2^(-500) of w that is not w).
std::optional<int> vorzeichenBei(const TReelleWurzel& w, const TPolynomQ& p);
// The zero w rounded once to n significant decimal digits (as
// aufStellenGerundet rounds a rational): where w is irrational, its
// interval is halved on the signs of its factor until both ends round
// alike. nullopt where that takes more halvings than its coefficients'
// sizes and n call for.
std::optional<mpq_class> wurzelAufStellen(const TReelleWurzel& w, long n);
// The distinct zeros w, shown alike as bisher (one text for each), as
// decimal texts that tell them apart: a rational zero of at most 15
// significant digits keeps its text, another one of at most 60 is
// written with all its digits; every other zero is rounded once to the
// fewest significant digits, from 16 up to 60, at which no two of the
// texts are alike. nullopt where 60 digits do not part them or a rounding
// is not decided.
std::optional<std::vector<std::string>> trennendeWurzelTexte(const std::vector<const TReelleWurzel*>& w,
                                                             const std::vector<std::string>& bisher);
// The value of z/n at the zero w, rounded once, also where it changes far
// below the rounding of w's position (the extreme of
// (x+1)/((x+1)^2+2*10^(-100)) lies 10^(-50) beside -1): w's interval is
// halved on the signs of its factor until z/n at both ends rounds to the
// same 80-bit number, with n of one sign between them. nullopt where n is
// 0 at w or the halvings exceed what the coefficients' sizes call for.
std::optional<long double> quotientBei(const TReelleWurzel& w, const TPolynomQ& z, const TPolynomQ& n);
