#pragma once

// Polynomials with exact rational coefficients, read from the typed numbers
// of a term: the integrator and the partial fractions of the algebra menu
// decide on them where a coefficient holds more digits than the solver's
// 80-bit values (two zeros 10^(-18) apart, a discriminant 10^(-36) beside
// squares of size 1).
//
// A number subtree is exact where it is built from number leaves whose text
// holds their value (typed numbers, numbers the simplifier wrote with their
// value) with + - * /, whole powers, abs, sign and square roots of squares;
// pi, e, roots and function values are not.

#include "core/polynomQ.h"
#include "core/treeclss.h"

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TTermTree;
class TBinTreeNode;

// The rational square root of q >= 0 when q is the square of a rational.
std::optional<mpq_class> rationaleWurzel(const mpq_class& q);
// q is the value of a decimal of at most 15 significant digits, so that
// the solver's 80-bit value for it stands for q itself
// (symbolic/solvetermclss_regel.h); a typed number of more digits is not.
bool vomLoeserGehalten(const mpq_class& q);

namespace rationalesPolynom {

// Coefficients, lowest power first. The arithmetic is core/polynomQ.h's,
// where the polynomial 0 is empty; here it keeps one coefficient 0, so
// that p[0] is always the constant term. The functions below convert at
// their edges.
using PolynomQ = TPolynomQ;

// Leading zeros dropped (the polynomial 0 keeps one coefficient).
inline void kuerzen(PolynomQ& p)
{
    polynomQ::kuerzen(p);
    if (p.empty())
        p.push_back(mpq_class(0));
}

inline PolynomQ produkt(const PolynomQ& a, const PolynomQ& b)
{
    PolynomQ p = polynomQ::produkt(a, b);
    kuerzen(p);
    return p;
}

// a = quotient*b + rest with deg rest < deg b; false where b is 0.
inline bool teilen(const PolynomQ& a, const PolynomQ& b, PolynomQ& quotient, PolynomQ& rest)
{
    PolynomQ teiler = b;
    polynomQ::kuerzen(teiler);
    if (teiler.empty())
        return false;
    PolynomQ dividend = a;
    polynomQ::kuerzen(dividend);
    polynomQ::teilen(dividend, teiler, quotient, rest);
    kuerzen(quotient);
    kuerzen(rest);
    return true;
}

inline bool istNull(const PolynomQ& p)
{
    return p.empty() || (p.size() == 1 && sgn(p[0]) == 0);
}

// The exact value of the subtree n without a letter; nullopt for inexact
// data and where n has no value (the errors of t are as before).
std::optional<mpq_class> zahlWert(TTermTree& t, const TBinTreeNode* n);

// The coefficients of b as a polynomial in the letter variable, from the
// exact values of its numbers; false where b is no polynomial in it (of
// degree at most 64) or a coefficient is not known exactly.
bool lesen(TTermTree& t, const TBinTreeNode* b, const std::string& variable, PolynomQ& p,
           int tiefe = 0);

// The solver's 80-bit way decides the partial fractions of z/n (n of
// degree 2) as the exact values do: it holds every coefficient, or they
// are all quotients of such numbers and its sign of the discriminant is
// the exact one.
bool loeserWegGenau(const PolynomQ& z, const PolynomQ& n);

// The precision of irrational zeros of a denominator (and of the fractions
// over them) before they are rounded once to 80 bits: far beyond any
// difference of two zeros whose factors are written apart.
constexpr unsigned long wurzelBits = 256;

// The real zeros of a denominator of degree 2 with exact coefficients, as
// partial fractions write them: the one rule by which the algebra menu's
// decomposition and the integrator decide whether the zeros can be written
// apart (TSolveTermTree::nennerNullstellenBestimmen).
struct TNennerNullstellen {
    enum class TArt {
        keine,   // no real zero
        doppelt, // one double zero
        zwei,    // two zeros x1 > x2 whose factors are written apart
        zuDicht  // two zeros that differ, but not in the digits their factors show
    };
    // the denominator (three coefficients, lowest power first) and the letter
    PolynomQ nenner;
    std::string variable;

    TArt art = TArt::keine;
    // (p/2)^2 - q of the denominator divided by its leading coefficient
    mpq_class diskriminante;
    // the zeros exactly where the discriminant is 0 or the square of a
    // rational (doppelt: r1 only)
    std::optional<mpq_class> r1;
    std::optional<mpq_class> r2;
    // else with wurzelBits bits, the zero of larger size from the sum and
    // the other by Vieta (no cancellation), and each rounded once
    mpf_class x1{0, wurzelBits};
    mpf_class x2{0, wurzelBits};
    long double g1 = 0;
    long double g2 = 0;
    // the factors x - x1 and x - x2 as the decomposition writes them
    // (doppelt: F1 only)
    std::unique_ptr<TBinTreeNode> F1;
    std::unique_ptr<TBinTreeNode> F2;
};

// The tree of p in x, highest power first: the first term with its sign
// (-x^2 as -1*x^2), the others with their size after + or -. blatt and
// knoten build the tree's nodes, zahl a coefficient's leaf or nullptr when
// it cannot be written; then the whole is nullptr.
template <class Blatt, class Knoten, class Zahl>
TBinTreeNode* polynomBaum(const PolynomQ& p, const std::string& x, Blatt blatt, Knoten knoten, Zahl zahl)
{
    TBinTreeNode* summe = nullptr;
    for (std::size_t k = p.size(); k-- > 0;) {
        if (sgn(p[k]) == 0)
            continue;
        TBinTreeNode* potenz = nullptr;
        if (k == 1)
            potenz = blatt(x);
        else if (k > 1)
            potenz = knoten(blatt(x), "^", blatt(std::to_string(k)));
        const mpq_class faktor = summe == nullptr ? p[k] : mpq_class(abs(p[k]));
        TBinTreeNode* koeffizient = potenz != nullptr && (faktor == 1 || faktor == -1)
                                        ? (faktor == 1 ? nullptr : blatt("-1"))
                                        : zahl(faktor);
        if (koeffizient == nullptr && !(potenz != nullptr && faktor == 1)) {
            delete potenz;
            delete summe;
            return nullptr;
        }
        TBinTreeNode* glied = potenz == nullptr        ? koeffizient
                              : koeffizient == nullptr ? potenz
                                                       : knoten(koeffizient, "*", potenz);
        summe = summe == nullptr ? glied : knoten(summe, sgn(p[k]) < 0 ? "-" : "+", glied);
    }
    return summe != nullptr ? summe : blatt("0");
}

} // namespace rationalesPolynom
