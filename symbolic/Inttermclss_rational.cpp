// Quotients and reciprocal powers: a numerator that is a multiple of the
// derivative of the denominator (logarithmic integration), a number over a
// product (handed to substitution), a denominator of degree 1 (polynomial
// division, then the power rule) and a denominator of degree 2 (partial
// fractions, then the arctan and logarithm forms for a denominator without
// real zeros).

#include "symbolic/Inttermclss.h"
#include "symbolic/rationalePolynome.h"

#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "symbolic/solvetermclss_regel.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;
using Knoten = std::unique_ptr<TBinTreeNode>;
using Polynom = std::vector<long double>;

// Highest degree and nesting the polynomial reader follows.
constexpr int polynomGradGrenze = 64;
constexpr int polynomTiefeGrenze = 200;

// What is left of a difference of terms of the size groesse after rounding.
// It serves only bruchZerlegungDarstellbar, which asks whether a part lies
// beyond the range of 80 bits (and refuses then with error 6): a
// remainder taken for 0 here refuses nothing, so the bound decides no
// antiderivative.
bool rundungsRest(long double v, long double groesse)
{
    return std::fabs(v) <= 1e-12L * groesse;
}

void kuerzen(Polynom& p)
{
    while (p.size() > 1 && p.back() == 0)
        p.pop_back();
}

using PolynomQ = rationalesPolynom::PolynomQ;

// f rounded once to 80 bits.
long double einmalGerundet(const mpf_class& f)
{
    mpq_class q;
    mpq_set_f(q.get_mpq_t(), f.get_mpf_t());
    return gerundet(q);
}

Polynom polynomProdukt(const Polynom& a, const Polynom& b)
{
    Polynom p(a.size() + b.size() - 1, 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            p[i + j] += a[i] * b[j];
    kuerzen(p);
    return p;
}

} // namespace

bool TIntTermTree::winzigeZahl(const TBinTreeNode* b) const
{
    while (b != nullptr) {
        long double z = 0;
        if (b->left == nullptr && b->right == nullptr)
            return istZahl(b, z) && z != 0 && std::fabs(z) <= kleinsterKoeffizient;
        if (winzigeZahl(b->left))
            return true;
        b = b->right;
    }
    return false;
}

bool TIntTermTree::polynomLesen(const TBinTreeNode* b, Polynom& p, int tiefe) const
{
    p.clear();
    if (b == nullptr || tiefe > polynomTiefeGrenze)
        return false;
    long double z = 0;
    if (b->left == nullptr && b->right == nullptr) {
        if (istZahlOderKonstante(b, z)) {
            p = {z};
            return std::isfinite(z);
        }
        if (kind(b) == K::variable && knotenText(b) == funktionsVariable) {
            p = {0.0L, 1.0L};
            return true;
        }
        return false;
    }
    Polynom links;
    Polynom rechts;
    switch (kind(b)) {
    case K::plus:
    case K::minus: {
        if (!polynomLesen(b->right, rechts, tiefe + 1))
            return false;
        if (b->left != nullptr && !polynomLesen(b->left, links, tiefe + 1))
            return false;
        const long double vorzeichen = kind(b) == K::minus ? -1 : 1;
        p = links;
        if (p.size() < rechts.size())
            p.resize(rechts.size(), 0.0L);
        for (std::size_t i = 0; i < rechts.size(); ++i)
            p[i] += vorzeichen * rechts[i];
        break;
    }
    case K::mal:
        if (!polynomLesen(b->left, links, tiefe + 1) || !polynomLesen(b->right, rechts, tiefe + 1) ||
            links.size() + rechts.size() > polynomGradGrenze + 2)
            return false;
        p = polynomProdukt(links, rechts);
        break;
    case K::geteilt:
        if (!polynomLesen(b->left, links, tiefe + 1) || !polynomLesen(b->right, rechts, tiefe + 1) ||
            rechts.size() != 1 || rechts[0] == 0)
            return false;
        p = links;
        for (long double& k : p)
            k /= rechts[0];
        break;
    case K::hoch: {
        long double e = 0;
        if (!istZahlOderKonstante(b->right, e) || !polynomLesen(b->left, links, tiefe + 1))
            return false;
        if (links.size() == 1) {
            p = {std::pow(links[0], e)};
            break;
        }
        if (!(e >= 0 && e <= polynomGradGrenze) || e != std::trunc(e) ||
            (links.size() - 1) * static_cast<std::size_t>(e) > polynomGradGrenze)
            return false;
        p = {1.0L};
        for (int i = 0; i < static_cast<int>(e); ++i)
            p = polynomProdukt(p, links);
        break;
    }
    default: return false;
    }
    kuerzen(p);
    for (long double k : p)
        if (!std::isfinite(k))
            return false;
    return true;
}

bool rationalesPolynom::lesen(TTermTree& t, const TBinTreeNode* b, const std::string& variable,
                              PolynomQ& p, int tiefe)
{
    p.clear();
    if (b == nullptr || tiefe > polynomTiefeGrenze)
        return false;
    if (t.varCount(b) == 0) {
        const std::optional<mpq_class> q = zahlWert(t, b);
        if (!q)
            return false;
        p = {*q};
        return true;
    }
    if (b->left == nullptr && b->right == nullptr) {
        if (t.kind(b) != K::variable || TTermTree::knotenText(b) != variable)
            return false;
        p = {mpq_class(0), mpq_class(1)};
        return true;
    }
    PolynomQ links;
    PolynomQ rechts;
    switch (t.kind(b)) {
    case K::plus:
    case K::minus: {
        if (!lesen(t, b->right, variable, rechts, tiefe + 1))
            return false;
        if (b->left != nullptr && !lesen(t, b->left, variable, links, tiefe + 1))
            return false;
        p = links;
        if (p.size() < rechts.size())
            p.resize(rechts.size(), mpq_class(0));
        for (std::size_t i = 0; i < rechts.size(); ++i)
            p[i] += t.kind(b) == K::minus ? -rechts[i] : rechts[i];
        break;
    }
    case K::mal:
        if (!lesen(t, b->left, variable, links, tiefe + 1) ||
            !lesen(t, b->right, variable, rechts, tiefe + 1) ||
            links.size() + rechts.size() > polynomGradGrenze + 2)
            return false;
        p = produkt(links, rechts);
        break;
    case K::geteilt: {
        if (t.varCount(b->right) != 0 || !lesen(t, b->left, variable, links, tiefe + 1))
            return false;
        const std::optional<mpq_class> d = zahlWert(t, b->right);
        if (!d || sgn(*d) == 0)
            return false;
        p = links;
        for (mpq_class& k : p)
            k /= *d;
        break;
    }
    case K::hoch: {
        if (t.varCount(b->right) != 0 || !lesen(t, b->left, variable, links, tiefe + 1))
            return false;
        const std::optional<mpq_class> e = zahlWert(t, b->right);
        if (!e || e->get_den() != 1 || sgn(*e) < 0 || *e > polynomGradGrenze)
            return false;
        const long n = e->get_num().get_si();
        if ((links.size() - 1) * static_cast<std::size_t>(n) > polynomGradGrenze)
            return false;
        // by squaring
        p = {mpq_class(1)};
        for (long m = n; m > 0; m >>= 1) {
            if (m & 1)
                p = produkt(p, links);
            if (m > 1)
                links = produkt(links, links);
        }
        break;
    }
    default: return false;
    }
    kuerzen(p);
    return true;
}

bool TIntTermTree::polynomExaktLesen(const TBinTreeNode* b, std::vector<mpq_class>& p, int tiefe)
{
    return rationalesPolynom::lesen(*this, b, funktionsVariable, p, tiefe);
}

TBinTreeNode* TIntTermTree::exakterKnoten(const mpq_class& q, bool gerechnet)
{
    if (vomLoeserGehalten(q))
        return extendKnoten(gerundet(q));
    // a leaf of more digits than 15 that holds a computed value is shown
    // rounded once beyond 30 digits; its text keeps the exact value
    auto blatt = [&](const std::string& text) {
        TBinTreeNode* b = blattBauen(text);
        if (gerechnet && langeZahl(text))
            gerechnetMarkieren(b);
        return b;
    };
    if (const std::string t = exakterDezimalText(q); !t.empty())
        return blatt(t);
    // 1 over a decimal where 1/q is one (1/1,00000000000000000002)
    if (const std::string t = exakterDezimalText(mpq_class(1 / abs(q))); !t.empty())
        return knotenBauen(blatt(sgn(q) < 0 ? "-1" : "1"), "/", blatt(t));
    // else numerator and denominator moved by the same power of ten, so
    // that the denominator has one digit before its comma, both with all
    // their digits (rounded, they would no longer be the quotient):
    // 1,00000000000000000021/2,00000000000000000001 rather than two whole
    // numbers of 21 digits
    const auto [zq, nq] = dezimalBruchTeile(q);
    const std::string z = exakterDezimalText(zq);
    const std::string n = exakterDezimalText(nq);
    if (z.empty() || n.empty())
        return nullptr;
    return knotenBauen(blattBauen(z), "/", blattBauen(n));
}

TBinTreeNode* TIntTermTree::polynomKnoten(const PolynomQ& p)
{
    return rationalesPolynom::polynomBaum(
        p, funktionsVariable, [this](const std::string& t) { return blattBauen(t); },
        [this](TBinTreeNode* l, const std::string& t, TBinTreeNode* r) { return knotenBauen(l, t, r); },
        [this](const mpq_class& q) { return exakterKnoten(q); });
}

bool TIntTermTree::exaktTeilen(const TBinTreeNode* c, TBinTreeNode*& G, TBinTreeNode*& R, std::size_t nennerGrad)
{
    G = nullptr;
    R = nullptr;
    PolynomQ z;
    PolynomQ n;
    if (c == nullptr || kind(c) != K::geteilt || !polynomExaktLesen(c->left, z, 0) ||
        !polynomExaktLesen(c->right, n, 0) || n.size() != nennerGrad + 1 || z.size() < nennerGrad + 1 ||
        rationalesPolynom::loeserWegGenau(z, n))
        return false;
    PolynomQ quotient;
    PolynomQ rest;
    if (!rationalesPolynom::teilen(z, n, quotient, rest))
        return false;
    Knoten g(polynomKnoten(quotient));
    if (g == nullptr)
        return false;
    if (!rationalesPolynom::istNull(rest)) {
        TBinTreeNode* zaehler = polynomKnoten(rest);
        TBinTreeNode* nenner = polynomKnoten(n);
        if (zaehler == nullptr || nenner == nullptr) {
            delete zaehler;
            delete nenner;
            return false;
        }
        R = knotenBauen(zaehler, "/", nenner);
    }
    G = g.release();
    return true;
}

bool TIntTermTree::genauerAlsLoeser(const TBinTreeNode* c)
{
    PolynomQ z;
    PolynomQ n;
    if (c == nullptr || kind(c) != K::geteilt || !polynomExaktLesen(c->left, z, 0) ||
        !polynomExaktLesen(c->right, n, 0))
        return false;
    return !std::all_of(z.begin(), z.end(), vomLoeserGehalten) ||
           !std::all_of(n.begin(), n.end(), vomLoeserGehalten);
}

TIntTermTree::TExakteZerlegung TIntTermTree::exaktZerlegen(TBinTreeNode* c, TBinTreeNode*& s1,
                                                          TBinTreeNode*& s2, TZerlegungsArt& art)
{
    s1 = nullptr;
    s2 = nullptr;
    PolynomQ z;
    PolynomQ n;
    if (c == nullptr || kind(c) != K::geteilt || !polynomExaktLesen(c->left, z, 0) ||
        !polynomExaktLesen(c->right, n, 0) || n.size() != 3 || z.size() > 2)
        return TExakteZerlegung::solver;
    const mpq_class& A = n[2];
    const mpq_class& B = n[1];
    const mpq_class& C = n[0];
    const mpq_class m = z.size() > 1 ? z[1] : mpq_class(0);
    const mpq_class& k = z[0];
    const mpq_class D = B * B - 4 * A * C;
    const int vorzeichen = sgn(D);
    const std::optional<mpq_class> w = rationaleWurzel(D);
    if (!genauerAlsLoeser(c)) {
        // Coefficients the solver holds may still give rational zeros or
        // parts that it does not: a decimal of more digits than 80 bits
        // hold (10^12 + 10^(-9) over (x - 10^(-9))^2 for
        // (x+10^12)/(x^2-2*10^(-9)*x+10^(-18)), which the solver's values
        // gave as 10^12). Those are decomposed exactly too.
        const auto ungehalten = [](const mpq_class& q) {
            mpz_class nenner = q.get_den();
            for (const unsigned long p : {2UL, 5UL})
                while (mpz_divisible_ui_p(nenner.get_mpz_t(), p) != 0)
                    nenner /= p;
            return sgn(q) != 0 && nenner == 1 && !vomLoeserGehalten(q);
        };
        bool exakt = false;
        if (vorzeichen == 0) {
            const mpq_class r = -B / (2 * A);
            exakt = ungehalten(r) || ungehalten(m / A) || ungehalten((k + m * r) / A) || ungehalten(k / A);
        } else if (vorzeichen > 0 && w) {
            const mpq_class r1 = (-B - *w) / (2 * A);
            const mpq_class r2 = (-B + *w) / (2 * A);
            exakt = ungehalten(r1) || ungehalten(r2) || ungehalten((m * r1 + k) / (A * (r1 - r2))) ||
                    ungehalten((m * r2 + k) / (A * (r2 - r1)));
        }
        if (!exakt)
            return TExakteZerlegung::solver;
    }
    if (vorzeichen < 0) {
        // no real zero (the sign of the exact discriminant, which the
        // rounded coefficients may miss): A*((x-h)^2 + s^2), and the arctan
        // form from the exact values (arctanIntegral), after the logarithm
        // for a linear numerator (logarithmusIntegral)
        s1 = teilbaumKopie(c);
        art = sgn(m) == 0 ? TZerlegungsArt::zaehlerKonstantNennerKeine : TZerlegungsArt::zaehlerLinearNennerkeine;
        return TExakteZerlegung::zerlegt;
    }
    // the zeros as the algebra menu's partial fractions write them: where
    // they cannot be written apart, neither decomposes
    rationalesPolynom::TNennerNullstellen nullstellen;
    using Art = rationalesPolynom::TNennerNullstellen::TArt;
    if (vorzeichen >= 0) {
        nullstellen.nenner = n;
        nullstellen.variable = funktionsVariable;
        nennerNullstellenBestimmen(nullstellen);
        if (nullstellen.art == Art::zuDicht)
            return TExakteZerlegung::zuDicht;
    }
    if (!w) {
        // Two irrational zeros: the solver's way where it decides as the
        // exact values do (the algebra menu takes it there too), else the
        // zeros with wurzelBits bits, each value rounded once.
        if (rationalesPolynom::loeserWegGenau(z, n))
            return TExakteZerlegung::solver;
        using rationalesPolynom::wurzelBits;
        const mpf_class abstand(nullstellen.x1 - nullstellen.x2, wurzelBits);
        const mpf_class mf(m, wurzelBits);
        const mpf_class kf(k, wurzelBits);
        const mpf_class af(A, wurzelBits);
        // (m*x + k)/(A*(x - x1)*(x - x2)) = v1/(x - x1) + v2/(x - x2)
        const long double v1 = einmalGerundet(mpf_class((kf + mf * nullstellen.x1) / (af * abstand), wurzelBits));
        const long double v2 = einmalGerundet(mpf_class((kf + mf * nullstellen.x2) / (-af * abstand), wurzelBits));
        s1 = knotenBauen(extendKnoten(v1), "/", nullstellen.F1.release());
        s2 = v2 == 0 ? blattBauen("0") : knotenBauen(extendKnoten(v2), "/", nullstellen.F2.release());
        art = sgn(m) == 0 ? TZerlegungsArt::zaehlerKonstantNennerZwei : TZerlegungsArt::zaehlerLinearNennerZwei;
        return TExakteZerlegung::zerlegt;
    }
    const std::string& x = funktionsVariable;
    // x - r as the solver writes a linear factor
    auto linearfaktor = [&](const mpq_class& r) -> TBinTreeNode* {
        if (sgn(r) == 0)
            return blattBauen(x);
        TBinTreeNode* zahl = exakterKnoten(abs(r));
        if (zahl == nullptr)
            return nullptr;
        return knotenBauen(blattBauen(x), sgn(r) > 0 ? "-" : "+", zahl);
    };
    // wert/(faktor^exponent), nullptr where a number has no node
    auto bruch = [&](const mpq_class& wert, TBinTreeNode* faktor, bool quadrat) -> TBinTreeNode* {
        TBinTreeNode* zahl = exakterKnoten(wert);
        if (zahl == nullptr || faktor == nullptr) {
            delete zahl;
            delete faktor;
            return nullptr;
        }
        if (quadrat)
            faktor = knotenBauen(faktor, "^", blattBauen("2"));
        return knotenBauen(zahl, "/", faktor);
    };
    if (vorzeichen == 0) {
        // A*(x - r)^2
        const mpq_class r = -B / (2 * A);
        if (sgn(m) == 0) {
            TBinTreeNode* zahl = exakterKnoten(k / A);
            TBinTreeNode* f = linearfaktor(r);
            if (zahl == nullptr || f == nullptr) {
                delete zahl;
                delete f;
                return TExakteZerlegung::unmoeglich;
            }
            s1 = knotenBauen(zahl, "*", knotenBauen(f, "^", blattBauen("-2")));
            art = TZerlegungsArt::zaehlerKonstantNennerEine;
            return TExakteZerlegung::zerlegt;
        }
        // (m*x + k)/(A*(x - r)^2) = (m/A)/(x - r) + ((k + m*r)/A)/(x - r)^2
        const mpq_class rest = (k + m * r) / A;
        s1 = bruch(m / A, linearfaktor(r), false);
        s2 = sgn(rest) == 0 ? blattBauen("0") : bruch(rest, linearfaktor(r), true);
        art = TZerlegungsArt::zaehlerLinearNennerEine;
    } else {
        // A*(x - r1)*(x - r2), r1 < r2 where A > 0
        const mpq_class r1 = (-B - *w) / (2 * A);
        const mpq_class r2 = (-B + *w) / (2 * A);
        const mpq_class v1 = (m * r1 + k) / (A * (r1 - r2));
        const mpq_class v2 = (m * r2 + k) / (A * (r2 - r1));
        // a part 0 (the numerator shares a zero with the denominator) is
        // written as 0 and left out, the other one first
        if (sgn(v1) == 0) {
            s1 = bruch(v2, linearfaktor(r2), false);
            s2 = blattBauen("0");
        } else {
            s1 = bruch(v1, linearfaktor(r1), false);
            s2 = sgn(v2) == 0 ? blattBauen("0") : bruch(v2, linearfaktor(r2), false);
        }
        art = sgn(m) == 0 ? TZerlegungsArt::zaehlerKonstantNennerZwei
                          : TZerlegungsArt::zaehlerLinearNennerZwei;
    }
    if (s1 == nullptr || s2 == nullptr) {
        delete s1;
        delete s2;
        s1 = nullptr;
        s2 = nullptr;
        return TExakteZerlegung::unmoeglich;
    }
    return TExakteZerlegung::zerlegt;
}

bool TIntTermTree::bruchZerlegungDarstellbar(const TBinTreeNode* c) const
{
    Polynom a;
    Polynom d;
    if (c == nullptr || kind(c) != K::geteilt || !polynomLesen(c->left, a, 0) ||
        !polynomLesen(c->right, d, 0) || d.size() < 2 || d.size() > 3 || d.back() == 0)
        return true;
    // Not a number 80 bits hold with all their digits: beyond the range,
    // or not 0 but below the smallest normal number (a product or quotient
    // of numbers that are not 0 is not 0; where a difference is rounding
    // noise, rundungsRest has set it to 0 against the size of its terms).
    auto verloren = [](long double v) {
        return !std::isfinite(v) ||
               (v != 0 && std::fabs(v) < std::numeric_limits<long double>::min());
    };
    // The product or quotient e of two numbers that are not 0 is not 0:
    // where it came out 0 (10^(-3000)*10^(-3000)) it lies below the range.
    auto ausNichtNull = [&](long double a, long double b, long double e) {
        return verloren(e) || (a != 0 && b != 0 && e == 0);
    };
    // The division from the top: each coefficient of the quotient, also
    // divided by its new exponent as the power rule does.
    const std::size_t m = d.size() - 1;
    Polynom rest = a;
    for (std::size_t k = a.size(); k-- > m;) {
        const long double q = rest[k] / d[m];
        const auto exponent = static_cast<long double>(k - m + 1);
        if (ausNichtNull(rest[k], d[m], q) || verloren(q / exponent))
            return false;
        for (std::size_t j = 0; j < m; ++j) {
            const long double abzug = q * d[j];
            if (ausNichtNull(q, d[j], abzug))
                return false;
            const long double groesse = std::fmax(std::fabs(rest[k - m + j]), std::fabs(abzug));
            rest[k - m + j] -= abzug;
            if (rundungsRest(rest[k - m + j], groesse))
                rest[k - m + j] = 0;
        }
        rest[k] = 0;
    }
    rest.resize(m, 0.0L);
    for (long double r : rest)
        if (verloren(r))
            return false;
    if (m == 1)
        return !ausNichtNull(rest[0], d[1], rest[0] / d[1]);
    // The remainder p*x + q over a*x^2 + b*x + c: the factors of the
    // partial fractions over real zeros, or of ln and arctan (and the
    // arctan's inner coefficients) without real zeros.
    const long double p = rest[1];
    const long double q = rest[0];
    const long double A = d[2];
    const long double B = d[1];
    const long double C = d[0];
    const long double D = B * B - 4 * A * C;
    if (rundungsRest(D, std::fmax(B * B, std::fabs(4 * A * C))))
        return !ausNichtNull(p, A, p / A) && !verloren((q - p * B / (2 * A)) / A);
    if (D > 0) {
        // The factorisation takes the zeros the solver finds: where their
        // product no longer gives c, a zero has lost its digits (a relative
        // check of the solver's digits; it refuses only).
        const long double mitte = -B / (2 * A);
        const auto [n1, n2] = nullstellenPq(mitte, std::sqrt(mitte * mitte - C / A), C / A);
        if (C != 0 && !(std::fabs(A * n1 * n2 - C) <= 1e-9L * std::fabs(C)))
            return false;
        // the zero of larger size first, the other from Vieta: no
        // cancellation
        const long double w = std::sqrt(D);
        const long double x1 = (-B - (B < 0 ? -w : w)) / (2 * A);
        const long double x2 = x1 != 0 ? C / (A * x1) : (-B + (B < 0 ? -w : w)) / (2 * A);
        for (const auto& [xi, xj] : {std::pair{x1, x2}, std::pair{x2, x1}}) {
            long double z = p * xi + q;
            if (rundungsRest(z, std::fmax(std::fabs(p * xi), std::fabs(q))))
                z = 0;
            if (verloren(z / (A * (xi - xj))))
                return false;
        }
        return true;
    }
    const long double w = std::sqrt(-D);
    long double arcus = q - p * B / (2 * A);
    if (rundungsRest(arcus, std::fmax(std::fabs(q), std::fabs(p * B / (2 * A)))))
        arcus = 0;
    return !ausNichtNull(p, A, p / (2 * A)) && !ausNichtNull(arcus, w, 2 * arcus / w) &&
           !verloren(2 * A / w) && !verloren(B / w);
}

TBinTreeNode* TIntTermTree::rationaleFunktion(TBinTreeNode*& b)
{
    if (b == nullptr) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    TBinTreeNode* ergebnis = ableitungImZaehler(b);
    if (ergebnis != nullptr)
        return ergebnis;
    TBinTreeNode* c = b->copy();
    inQuotientenUmwandeln(c, TExponentenTyp::minusEins);
    ergebnis = bruchAufteilen(c);
    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    if (ergebnis == nullptr) {
        // a failed substitution does not stand in the way of the
        // polynomial rules below
        if (intTermTreeError.number == fehlerKeineAufleitung ||
            intTermTreeError.number == fehlerSubstitution)
            intFehler(0);
    }
    if (ergebnis == nullptr && noError() && c != nullptr &&
        gebrochenRationalerTerm(c, zaehlerGrad, nennerGrad)) {
        // (a quotient of exact coefficients that the solver's values do not
        // hold is split from its exact values, below)
        const bool exakt = nennerGrad == 2 && zaehlerGrad < 2 && genauerAlsLoeser(c);
        if (nennerGrad <= 2 && !exakt && !bruchZerlegungDarstellbar(c)) {
            // A coefficient the number model cannot hold would vanish on
            // the way and leave a wrong antiderivative or, the quotient
            // lost, the same quotient to integrate again.
            koeffizientZuKleinMelden();
        } else if (nennerGrad == 1 && zaehlerGrad != 0) {
            TBinTreeNode* G = nullptr;
            TBinTreeNode* R = nullptr;
            const std::string bText = text(b);
            if (!divisionswegTeilen(c, G, R)) {
                // (coefficients that 80 bits do not hold: divided exactly,
                // c becoming the quotient plus the remainder)
                if (genaueQuotienten && exaktTeilen(c, G, R, 1)) {
                    TBinTreeNode* summe = R != nullptr ? knotenBauen(G->copy(), "+", R->copy()) : G->copy();
                    delete c;
                    c = summe;
                } else {
                    polynomDivision(c, G, R, false);
                }
            }
            // a quotient lost all the same (a coefficient the division
            // cannot read): the remainder would be the quotient again
            if (noError() && G != nullptr && istBlattNull(G)) {
                delete G;
                G = nullptr;
                koeffizientZuKleinMelden();
            }
            if (noError() && G != nullptr) {
                regelZeile("Polynomdivision: " + bText + " = " + text(c));
                regelZeile("Die Polynomdivision wird hier nicht erläutert, sondern nur in dem "
                           "entsprechenden Algebra-Menüpunkt");
                regelZeile("Summenregel: Integral(" + text(c) + ")" + dx() + " = Integral(" +
                           text(G) + ")" + dx() + "+" + "Integral(" + text(R) + ")" + dx());
                // the division may leave no remainder
                const bool mitRest = R != nullptr;
                TBinTreeNode* F1 = integriere(G);
                TBinTreeNode* F2 = nullptr;
                if (F1 != nullptr && mitRest) {
                    inProduktUmwandeln(R, false);
                    if (R != nullptr && kind(R) == K::mal && tokenIst(R->left, "1"))
                        rechtenTeilbaumHochziehen(R);
                    F2 = integriere(R);
                }
                if (F1 != nullptr && (!mitRest || F2 != nullptr)) {
                    ergebnis = F2 != nullptr ? knotenBauen(F1, "+", F2) : F1;
                } else {
                    delete F1;
                    delete F2;
                }
            }
            delete G;
            delete R;
        } else if (nennerGrad == 1 && zaehlerGrad == 0) {
            inProduktUmwandeln(c, false);
            if (c != nullptr && kind(c) == K::mal && tokenIst(c->left, "1"))
                rechtenTeilbaumHochziehen(c);
            if (c != nullptr && kind(c) != K::geteilt)
                ergebnis = integriere(c);
        } else if (nennerGrad == 2) {
            ergebnis = partialbruchIntegral(b);
        }
    }
    delete c;
    return ergebnis;
}

TBinTreeNode* TIntTermTree::ableitungImZaehler(const TBinTreeNode* b)
{
    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    long double koeffZaehler = 0;
    long double koeffNenner = 0;
    if (b == nullptr || kind(b) != K::geteilt)
        return nullptr;
    // With numbers that 80 bits do not hold the factor is the exact
    // quotient of the numerator by the derivative of the denominator
    // (1/(1,2345678901234567890123456789012345*x+2) has ln(...) over the
    // typed number, not 0,81000000729 times it, the 80-bit reciprocal);
    // the 80-bit coefficients below need not even give the degrees.
    if (genaueQuotienten && ungehalteneZahlEnthalten(b, true))
        return ableitungImZaehlerGenau(b);
    if (!gebrochenRationalerTerm(b, zaehlerGrad, nennerGrad, koeffZaehler, koeffNenner) ||
        koeffZaehler == 0 || zaehlerGrad + 1 != nennerGrad)
        return nullptr;
    const long double d = static_cast<long double>(nennerGrad) * koeffNenner / koeffZaehler;
    // d is 1 within the rounding of the two coefficients it is made of (no
    // fixed distance: a numerator 10^(-20) off the derivative is no 1-fold)
    const nullRegel::TFehler dFehler = nullRegel::TFehler{static_cast<long double>(nennerGrad), 0} *
                                       nullRegel::gerundet(koeffNenner) /
                                       nullRegel::gerundet(koeffZaehler);
    const bool eins = nullRegel::istNull(dFehler - nullRegel::TFehler{1, 0});
    Knoten N(eins ? b->left->copy() : knotenBauen(extendKnoten(d), "*", b->left->copy()));
    Knoten D(ableitenKnoten(b->right));
    if (D == nullptr || !noError())
        return nullptr;
    N.reset(vereinfacht(N.release()));
    D.reset(vereinfacht(D.release()));
    if (N == nullptr || D == nullptr || !noError() || !equal(N.get(), D.get()))
        return nullptr;
    TBinTreeNode* L = aufrufBauen(F::ln, b->right->copy());
    TBinTreeNode* ergebnis = nullptr;
    if (eins) {
        ergebnis = L;
        regelZeile("Der Zähler ist Ableitung des Nenners");
        regelZeile("Logarithmische Integration: Integral(f'(x)/f(x))dx=ln(abs(f(x))):");
    } else {
        ergebnis = knotenBauen(extendKnoten(1 / d), "*", L);
        const std::string e = zahlText(1 / d);
        regelZeile("Der Zähler ist das " + e + "-fache der Ableitung des Nenners");
        regelZeile("Logarithmische Integration: " + e + "*Integral(f'(x)/f(x))dx=" + e +
                   "*ln(abs(f(x))):");
    }
    ergebnisZeile(text(b), ergebnis);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::ableitungImZaehlerGenau(const TBinTreeNode* b)
{
    Knoten D(ableitenKnoten(b->right));
    if (D == nullptr || !noError())
        return nullptr;
    D.reset(vereinfacht(D.release()));
    if (D == nullptr || !noError())
        return nullptr;
    // the numerator over the derivative: a number where the numerator is a
    // multiple of it, computed on the exact values of the leaves
    // (read as polynomials before the simplifier sees the quotient)
    std::vector<mpq_class> zp;
    std::vector<mpq_class> dp;
    const bool exaktGelesen = polynomExaktLesen(b->left, zp, 0) && polynomExaktLesen(D.get(), dp, 0);
    resetError();
    Knoten faktor(vereinfacht(knotenBauen(b->left->copy(), "/", D.release())));
    if (faktor != nullptr && noError() && enthaeltX(faktor.get()) && exaktGelesen) {
        // the simplifier may leave x/(2469135780246,913578024691357802469*x)
        // as it stands: the factor is then the quotient of the exact
        // polynomials where the numerator is a multiple of the derivative
        const auto kuerzen = [](std::vector<mpq_class>& p) {
            while (!p.empty() && sgn(p.back()) == 0)
                p.pop_back();
        };
        kuerzen(zp);
        kuerzen(dp);
        if (!dp.empty() && zp.size() == dp.size()) {
            const mpq_class q = zp.back() / dp.back();
            bool vielfaches = true;
            for (std::size_t i = 0; i < dp.size() && vielfaches; ++i)
                vielfaches = zp[i] == q * dp[i];
            if (vielfaches)
                faktor.reset(exakterKnoten(q));
        }
    }
    if (faktor == nullptr || !noError() || enthaeltX(faktor.get()) || andererBuchstabe(faktor.get()))
        return nullptr;
    long double z = 0;
    if (istZahl(faktor.get(), z) && z == 0)
        return nullptr;
    TBinTreeNode* L = aufrufBauen(F::ln, b->right->copy());
    TBinTreeNode* ergebnis = nullptr;
    if (tokenIst(faktor.get(), "1")) {
        ergebnis = L;
        regelZeile("Der Zähler ist Ableitung des Nenners");
        regelZeile("Logarithmische Integration: Integral(f'(x)/f(x))dx=ln(abs(f(x))):");
    } else {
        std::string e = text(faktor.get());
        if (!istZahl(faktor.get(), z))
            e = "(" + e + ")";
        ergebnis = knotenBauen(faktor.release(), "*", L);
        regelZeile("Der Zähler ist das " + e + "-fache der Ableitung des Nenners");
        regelZeile("Logarithmische Integration: " + e + "*Integral(f'(x)/f(x))dx=" + e +
                   "*ln(abs(f(x))):");
    }
    ergebnisZeile(text(b), ergebnis);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::bruchAufteilen(const TBinTreeNode* c)
{
    long double z = 0;
    if (c == nullptr || kind(c) != K::geteilt || !istZahl(c->left, z) || c->right == nullptr ||
        kind(c->right) != K::mal)
        return nullptr;
    const TBinTreeNode* L = c->right->left;
    const TBinTreeNode* R = c->right->right;
    TBinTreeNode* h = knotenBauen(knotenBauen(extendKnoten(z), "/", L->copy()), "*",
                                  knotenBauen(blattBauen("1"), "/", R->copy()));
    intFehler(fehlerKeineAufleitung);
    zuerstPartiell = false;
    TBinTreeNode* ergebnis = substitution(h);
    delete h;
    return ergebnis;
}

TBinTreeNode* TIntTermTree::partialbruchIntegral(const TBinTreeNode* b)
{
    if (b == nullptr) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    Knoten c(b->copy());
    TBinTreeNode* G = nullptr;
    TBinTreeNode* s1 = nullptr;
    TBinTreeNode* s2 = nullptr;
    TZerlegungsArt art = TZerlegungsArt::zaehlerKonstantNennerKeine;
    TExakteZerlegung weg = TExakteZerlegung::solver;
    // the remainder after an exact division (nullptr: none, or c itself)
    Knoten rest;
    bool exaktGeteilt = false;
    {
        TBinTreeNode* n = c.release();
        inQuotientenUmwandeln(n, TExponentenTyp::minusEins);
        TBinTreeNode* r = nullptr;
        // a numerator of degree 2 or more over exact coefficients the
        // solver's values do not hold: divided exactly, as the algebra
        // menu divides, and the remainder split on
        exaktGeteilt = exaktTeilen(n, G, r);
        rest.reset(r);
        if (!exaktGeteilt) {
            weg = exaktZerlegen(n, s1, s2, art);
            if (weg == TExakteZerlegung::solver)
                partialBruchZerlegung(n, G, s1, s2, art);
        } else if (r != nullptr) {
            weg = exaktZerlegen(r, s1, s2, art);
            if (weg == TExakteZerlegung::solver) {
                // (a remainder of degree below 2: no second division)
                TBinTreeNode* keinTeil = nullptr;
                partialBruchZerlegung(r, keinTeil, s1, s2, art);
                delete keinTeil;
                rest.release();
                rest.reset(r);
            }
        }
        c.reset(n);
    }
    if (weg == TExakteZerlegung::unmoeglich) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    if (weg == TExakteZerlegung::zuDicht) {
        nennerNullstellenZuDicht = true;
        intFehler(fehlerNennerNullstellenZuDicht);
        return nullptr;
    }
    Knoten g(G);
    Knoten S1(s1);
    Knoten S2(s2);
    if (!noError() || (S1 == nullptr && !(exaktGeteilt && rest == nullptr)))
        return nullptr;

    const std::string bText = text(b);
    const std::string rText = exaktGeteilt                         ? text(rest.get())
                              : weg == TExakteZerlegung::zerlegt ? text(c.get())
                                                                 : text(gebrochenRationalerAnteil);
    const std::string s1Text = text(S1.get());
    std::string s2Text = text(S2.get());
    if (!s2Text.empty() && s2Text[0] == '-')
        s2Text = "(" + s2Text + ")";
    Knoten FG;
    if (g != nullptr) {
        regelZeile("Polynomdivision: " + bText + "=" + text(g.get()) +
                   (S1 != nullptr ? "+(" + rText + ")" : std::string()));
        regelZeile("Die Polynomdivision wird hier nicht erläutert, sondern nur in dem "
                   "entsprechenden Algebra-Menüpunkt");
        TBinTreeNode* n = g.release();
        FG.reset(integriere(n));
        delete n;
        if (FG == nullptr) {
            intFehler(fehlerKeineAufleitung);
            return nullptr;
        }
        // the division left no remainder
        if (S1 == nullptr)
            return vereinfacht(FG.release());
    }
    if (!rText.empty() && !s2Text.empty()) {
        std::string zeile = "Partialbruchzerlegung: " + rText + "=" + s1Text;
        if (s2Text != "0")
            zeile += "+" + s2Text;
        regelZeile(zeile);
        regelZeile("Die Partialbruchzerlegung wird hier nicht erläutert, sondern nur in dem "
                   "entsprechenden Algebra-Menüpunkt");
    }
    auto mitFG = [&](TBinTreeNode* F) -> TBinTreeNode* {
        if (F == nullptr)
            return nullptr;
        return FG != nullptr ? knotenBauen(FG.release(), "+", F) : F;
    };
    TBinTreeNode* ergebnis = nullptr;
    switch (art) {
    case TZerlegungsArt::zaehlerKonstantNennerKeine: ergebnis = mitFG(arctanIntegral(S1.get())); break;
    case TZerlegungsArt::zaehlerLinearNennerkeine:
        ergebnis = mitFG(logarithmusIntegral(S1.get()));
        break;
    case TZerlegungsArt::zaehlerKonstantNennerEine: {
        TBinTreeNode* n = S1.release();
        ergebnis = mitFG(integriere(n));
        S1.reset(n);
        break;
    }
    default: {
        const bool zwei = S2 != nullptr && s2Text != "0";
        const std::string zeile = "Integral(" + bText + ")" + dx() + " = Integral(" + s1Text +
                                  ")" + dx();
        if (zwei)
            regelZeile("Summenregel: " + zeile + "+Integral(" + s2Text + ")" + dx());
        else
            regelZeile(zeile);
        TBinTreeNode* n = S1.release();
        Knoten F1(integriere(n));
        S1.reset(n);
        Knoten F2;
        if (zwei && F1 != nullptr) {
            n = S2.release();
            F2.reset(integriere(n));
            S2.reset(n);
        }
        if (F1 != nullptr && (!zwei || F2 != nullptr)) {
            ergebnis = mitFG(F1.release());
            if (F2 != nullptr)
                ergebnis = knotenBauen(ergebnis, "+", F2.release());
        }
        break;
    }
    }
    if (ergebnis == nullptr) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    return vereinfacht(ergebnis);
}

TBinTreeNode* TIntTermTree::arctanIntegral(const TBinTreeNode* b)
{
    if (b != nullptr && kind(b) == K::geteilt && genauerAlsLoeser(b)) {
        // k/(A*x^2 + B*x + C) with coefficients of more digits than the
        // solver holds and no real zero, A*((x-h)^2 + s^2): exactly
        // k/(A*s^2) / (1 + (f*x + d)^2) with f = 1/s, d = -h/s, whose
        // antiderivative is v*arctan(f*x + d) with v = k/(A*s) (A*s^2 is
        // rational; f, d and v are where s is)
        PolynomQ z;
        PolynomQ n;
        if (!polynomExaktLesen(b->left, z, 0) || !polynomExaktLesen(b->right, n, 0) ||
            z.size() != 1 || n.size() != 3)
            return nullptr;
        const mpq_class& A = n[2];
        const mpq_class& B = n[1];
        const mpq_class& C = n[0];
        const mpq_class D = B * B - 4 * A * C;
        if (sgn(D) >= 0)
            return nullptr;
        const mpq_class s2 = -D / (4 * A * A);
        const std::optional<mpq_class> s = rationaleWurzel(s2);
        // An irrational s where 1/s^2 or h is a number the 80-bit values do
        // not hold (1/(1,00000000000000000002*x^2+1), s^2 = 1/1,00000000000000000002):
        // 1/s rounded would lose what tells f*x + d from its rounding (f
        // is 1 there, and f*x + d cancels near h), so it is written as the
        // root sqrt(1/s^2) of its exact square.
        const mpq_class kehrwertQuadrat = 1 / s2;
        const bool alsWurzel = !s && (!vomLoeserGehalten(kehrwertQuadrat) ||
                                      !vomLoeserGehalten(mpq_class(B / (2 * A))));
        // 1/s is also 2*|A|/sqrt(-D); the root of a decimal is written, of
        // the shorter one where both are (sqrt(8*10^(-20)) rather than that
        // of 41 digits)
        auto stellen = [](const mpq_class& q) {
            return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
        };
        const mpq_class minusD = -D;
        const bool dezimalT = !exakterDezimalText(kehrwertQuadrat).empty();
        const bool dezimalD = !exakterDezimalText(minusD).empty();
        const bool ausDiskriminante =
            dezimalT == dezimalD ? stellen(minusD) + 16 < stellen(kehrwertQuadrat) : dezimalD;
        // q/s as a number node: exact where s is rational, else from s
        // with wurzelBits bits and rounded once, or q*sqrt(1/s^2)
        auto durchS = [&](const mpq_class& q) -> TBinTreeNode* {
            if (s)
                return exakterKnoten(q / *s);
            if (alsWurzel) {
                // (the radicand with all its digits: rounded, it would
                // hide what the root is taken for)
                TBinTreeNode* radikand = exakterKnoten(ausDiskriminante ? minusD : kehrwertQuadrat, false);
                if (radikand == nullptr)
                    return nullptr;
                TBinTreeNode* w = aufrufBauen(F::sqrt, radikand);
                const mpq_class faktor = ausDiskriminante ? mpq_class(q * 2 * abs(A)) : q;
                // (1 over the root of -D is no root of -D)
                if (faktor == 1)
                    return ausDiskriminante ? knotenBauen(blattBauen("1"), "/", w) : w;
                TBinTreeNode* k = exakterKnoten(faktor);
                if (k == nullptr) {
                    delete w;
                    return nullptr;
                }
                return ausDiskriminante ? knotenBauen(k, "/", w) : knotenBauen(k, "*", w);
            }
            using rationalesPolynom::wurzelBits;
            const mpf_class sf = sqrt(mpf_class(s2, wurzelBits));
            return extendKnoten(einmalGerundet(mpf_class(mpf_class(q, wurzelBits) / sf, wurzelBits)));
        };
        // A*s^2 = -D/(4*A), rational either way
        const mpq_class vorfaktor = -D / (4 * A);
        const int dVorzeichen = sgn(B) * sgn(A);
        TBinTreeNode* fKnoten = durchS(mpq_class(1));
        TBinTreeNode* dKnoten = dVorzeichen != 0 ? durchS(abs(mpq_class(B / (2 * A)))) : nullptr;
        TBinTreeNode* vKnoten = durchS(mpq_class(z[0] / A));
        TBinTreeNode* aKnoten = exakterKnoten(vorfaktor);
        TBinTreeNode* kKnoten = exakterKnoten(z[0]);
        if (fKnoten == nullptr || (dVorzeichen != 0 && dKnoten == nullptr) || vKnoten == nullptr ||
            aKnoten == nullptr || kKnoten == nullptr) {
            for (TBinTreeNode* k : {fKnoten, dKnoten, vKnoten, aKnoten, kKnoten})
                delete k;
            return nullptr;
        }
        const Knoten F(fKnoten);
        const Knoten V(vKnoten);
        const Knoten Af(aKnoten);
        const Knoten Kz(kKnoten);
        // f*x + d
        Knoten P(knotenBauen(F->copy(), "*", blattBauen(funktionsVariable)));
        if (dKnoten != nullptr)
            P.reset(knotenBauen(P.release(), dVorzeichen > 0 ? "+" : "-", dKnoten));
        auto einsPlusQuadrat = [&]() {
            return knotenBauen(blattBauen("1"), "+",
                               knotenBauen(P->copy(), "^", blattBauen("2")));
        };
        const Knoten Q2(knotenBauen(Af->copy(), "*", einsPlusQuadrat()));
        const Knoten fn(knotenBauen(Kz->copy(), "/", Q2->copy()));
        regelZeile("Umformung, um die Ableitung von arctan anwenden zu können:");
        regelZeile(text(b->right) + "=" + text(Q2.get()));
        regelZeile("Also gilt: " + text(b) + "=" + text(fn.get()));
        const Knoten K3(knotenBauen(V->copy(), "*", knotenBauen(F->copy(), "/", einsPlusQuadrat())));
        regelZeile("Damit man die Ableitung von arctan erhält, muss im Zähler der Vorfaktor von " +
                   funktionsVariable + " auftreten");
        regelZeile("Umformung: " + text(fn.get()) + "=" + text(K3.get()));
        regelZeile("Der Bruch hinter " + text(V.get()) + " ist die Ableitung von arctan(" +
                   text(P.get()) + ")");
        TBinTreeNode* ergebnis = knotenBauen(V->copy(), "*", aufrufBauen(F::arctangens, P.release()));
        vereinfachen(ergebnis);
        regelZeile("Ergebnis: Integral(" + text(b) + ")" + dx() + "=" + text(ergebnis));
        return ergebnis;
    }
    long double z = 0;
    if (b == nullptr || kind(b) != K::geteilt || !istZahl(b->left, z))
        return nullptr;
    Knoten Q(vereinfacht(b->right->copy()));
    Knoten X;
    long double C = 0;
    long double B = 0;
    long double A = 0;
    if (Q == nullptr || quadratischErkennen(Q.get(), X, C, B, A) != 0 || X == nullptr || A == 0)
        return nullptr;
    const long double D = diskriminante(C, B, A);
    // only a denominator without real zero
    if (!(D < 0))
        return nullptr;
    const std::string& x = funktionsVariable;
    const std::string t = text(Q.get());
    const long double s = std::sqrt(-D);
    const long double f = 1 / s;
    const long double d = B / (s * 2 * A);
    auto innen = [&](TBinTreeNode* var) {
        return knotenBauen(extendKnoten(d), "+", knotenBauen(extendKnoten(f), "*", var));
    };
    auto einsPlusQuadrat = [&](TBinTreeNode* var) {
        return knotenBauen(blattBauen("1"), "+",
                           knotenBauen(innen(var), "^", blattBauen("2")));
    };
    Knoten Q2(knotenBauen(extendKnoten(-D * A), "*", einsPlusQuadrat(X->copy())));
    Knoten K2(einsPlusQuadrat(X->copy()));
    {
        TBinTreeNode* n = Q2.release();
        vereinfachen(n);
        Q2.reset(n);
    }
    const std::string t2 = text(Q2.get());
    Knoten fn(knotenBauen(extendKnoten(z), "/", Q2->copy()));
    {
        TBinTreeNode* n = fn.release();
        vereinfachen(n);
        fn.reset(n);
    }
    if (t2 != t) {
        regelZeile("Umformung, um die Ableitung von arctan anwenden zu können:");
        regelZeile(t + "=" + t2);
        regelZeile("Also gilt: " + text(b) + "=" + text(fn.get()));
    }
    const long double v = z / (f * (-D * A));
    const bool mitFaktor = std::fabs(f) != 1;
    if (mitFaktor) {
        regelZeile("Damit man die Ableitung von arctan erhält, muss im Zähler der Vorfaktor von " +
                   x + " auftreten");
        Knoten K3(knotenBauen(extendKnoten(v), "*",
                              knotenBauen(extendKnoten(f), "/", K2.release())));
        regelZeile("Umformung: " + text(fn.get()) + "=" + gettermstring(K3.get(), zahlDarstellung));
    }
    TBinTreeNode* P = knotenBauen(knotenBauen(extendKnoten(f), "*", blattBauen(x)), "+",
                                  extendKnoten(d));
    vereinfachen(P);
    if (mitFaktor)
        regelZeile("Der Bruch hinter " + zahlText(v) + " ist die Ableitung von arctan(" +
                   text(P) + ")");
    else if (v != 1)
        regelZeile("Es liegt das " + zahlText(v) + "-fache der Ableitung von arctan(" + x +
                   ") vor");
    else
        regelZeile("Es liegt die Ableitung von arctan(" + x + ") vor");
    TBinTreeNode* ergebnis = knotenBauen(extendKnoten(v), "*", aufrufBauen(F::arctangens, P));
    vereinfachen(ergebnis);
    regelZeile("Ergebnis: Integral(" + text(b) + ")" + dx() + "=" + text(ergebnis));
    return ergebnis;
}

TBinTreeNode* TIntTermTree::logarithmusIntegral(const TBinTreeNode* b)
{
    if (b == nullptr || kind(b) != K::geteilt)
        return nullptr;
    Knoten L(vereinfacht(b->left->copy()));
    Knoten Q(vereinfacht(b->right->copy()));
    long double m = 0;
    long double n = 0;
    Knoten X;
    long double C = 0;
    long double B = 0;
    long double A = 0;
    // Coefficients of more digits than the solver holds: f = m/(2*A) and
    // the rest r = n - f*B from their exact values, each number rounded
    // once (the 80-bit ones may lose the rest, or the discriminant). The
    // denominator need not be written as a*x^2+b*x+c then
    // ((x+10^12)^2+20000).
    PolynomQ zq;
    PolynomQ nq;
    const bool exaktGelesen = genauerAlsLoeser(b) && polynomExaktLesen(b->left, zq, 0) &&
                              polynomExaktLesen(b->right, nq, 0) && zq.size() == 2 && nq.size() == 3;
    if (L == nullptr || Q == nullptr ||
        (!exaktGelesen &&
         (!linearErkennen(L.get(), m, n) || quadratischErkennen(Q.get(), X, C, B, A) != 0 || A == 0)))
        return nullptr;
    const int anfang = intRegelliste.count();
    const std::string& x = funktionsVariable;
    Knoten q(aufrufBauen(F::ln, Q->copy()));
    std::optional<mpq_class> fExakt;
    std::optional<mpq_class> rExakt;
    std::optional<mpq_class> aExakt;
    std::optional<mpq_class> bExakt;
    {
        if (exaktGelesen) {
            fExakt = zq[1] / (2 * nq[2]);
            rExakt = zq[0] - *fExakt * nq[1];
            m = gerundet(zq[1]);
            n = gerundet(zq[0]);
            C = gerundet(nq[0]);
            B = gerundet(nq[1]);
            A = gerundet(nq[2]);
            aExakt = nq[2];
            bExakt = nq[1];
            // the denominator with its exact coefficients: the simplified
            // one may have rounded them (10^24+20000 to 10^24), and ln of
            // it would be another function
            if (Knoten exakt(polynomKnoten(nq)); exakt != nullptr) {
                Q = std::move(exakt);
                q.reset(aufrufBauen(F::ln, Q->copy()));
            }
        }
    }
    // a number of the lines: all the digits of an exact one the solver's
    // values do not hold
    auto zahlZeile = [&](const std::optional<mpq_class>& exakt, long double wert) {
        if (!exakt || vomLoeserGehalten(*exakt))
            return zahlText(wert);
        const Knoten k(exakterKnoten(*exakt));
        return k != nullptr ? text(k.get()) : zahlText(wert);
    };
    const long double f = fExakt ? gerundet(*fExakt) : m / (2 * A);
    // f and the rest r = n - f*B with the rounding of the coefficients they
    // are made of: 1 and 0 within it, relative to their sizes
    const nullRegel::TFehler fFehler =
        nullRegel::gerundet(m) / (nullRegel::TFehler{2, 0} * nullRegel::gerundet(A));
    const bool faktor = fExakt ? *fExakt != 1 : !nullRegel::istNull(fFehler - nullRegel::TFehler{1, 0});
    if (faktor)
        q.reset(knotenBauen(fExakt ? exakterKnoten(*fExakt) : extendKnoten(f), "*", q.release()));
    const std::string qText = text(Q.get());
    const std::string t2 = "(" + text(L.get()) + ")/(" + qText + ")";
    std::string bText;
    if (B != 0)
        bText = B > 0 ? "+" + zahlZeile(bExakt, B) : zahlZeile(bExakt, B);
    std::string stelle =
        zahlZeile(aExakt ? std::optional<mpq_class>(2 * *aExakt) : std::nullopt, 2 * A) + "*" + x + bText;
    if (faktor)
        stelle = zahlZeile(fExakt, f) + "*(" + stelle + ")";
    const std::string t3 = "(" + stelle + ")/(" + qText + ")";
    const long double r = rExakt ? gerundet(*rExakt) : n - f * B;
    const bool ohneRest = rExakt ? sgn(*rExakt) == 0
                                 : nullRegel::istNull(nullRegel::gerundet(n) - fFehler * nullRegel::gerundet(B));
    const std::string logarithmisch =
        "Logarithmische Integration: Integral(f'(x)/f(x))dx=ln(abs(f(x))):";
    if (ohneRest) {
        regelZeile(logarithmisch);
        regelZeile("Integral(" + t3 + ")" + dx() + " = " + text(q.get()));
        return q.release();
    }
    Knoten rKnoten(rExakt ? exakterKnoten(*rExakt) : extendKnoten(r));
    if (rKnoten == nullptr)
        return nullptr;
    const std::string t4 = "(" + zahlZeile(rExakt, r) + ")/(" + qText + ")";
    regelZeile("Integral(" + t2 + ")" + dx() + " = Integral(" + t3 + ") + Integral(" + t4 +
               ")" + dx());
    regelZeile("Der Bruch wurde in zwei Brüche zerlegt, so dass der eine Zähler die Ableitung "
               "des Nenners ist. Auf diesen Teilbruch kann dann Logarithmische Integration "
               "angewandt werden");
    regelZeile(logarithmisch);
    regelZeile("Integral(" + t3 + ")" + dx() + " = " + text(q.get()));
    TBinTreeNode* R = knotenBauen(rKnoten.release(), "*", knotenBauen(Q->copy(), "^", blattBauen("-1")));
    Knoten F2(integriere(R));
    delete R;
    if (F2 == nullptr || !noError()) {
        zeilenEntfernen(anfang);
        return nullptr;
    }
    return vereinfacht(knotenBauen(q.release(), "+", F2.release()));
}
