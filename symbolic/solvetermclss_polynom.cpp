// The closed solvers of the polynomial term kinds: linear, power (also of
// an inner term), quadratic by the p,q-formula, quadratic in an inner term
// by substitution, biquadratic, and every other polynomial by a trial
// search for roots with division by the linear factors found.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"
#include "symbolic/rationalePolynome.h"

#include "core/baseClss.h"
#include "core/bruchSuche.h"
#include "core/exakteZahl.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The tolerance within which two solutions of a size are one (see
// loeserRegel::loesungsAbstand): relative at every size.
long double toleranzBei(long double groesse)
{
    return TSolveTermTree::loesungsToleranzBei(groesse);
}

using K = TKindOfToken;

// Replaces what the node variable holds (and frees the old subtree).
void setzen(TBinTreeNode*& ziel, TBinTreeNode* neu)
{
    delete ziel;
    ziel = neu;
}

// n written as a decimal is a whole number above 0.
bool positiveGanzzahl(const std::string& N)
{
    std::int64_t z = 0;
    return ganzzahlAusText(N, z) && z > 0;
}

// ---------------------------------------------------------------------------
// Splitting off a root from the coefficients
// ---------------------------------------------------------------------------
//
// The long division by x - x0 simplifies several times in each of its steps.
// Where its outcome is known in advance it is computed from the
// coefficients instead (synthetic division) and written in the simplifier's
// normal form, which is the form the long division leaves its quotient in.
// That is the case when the dividend stands in that normal form and every
// number that the division computes is exact: then the simplifier's
// arithmetic, which writes each number it makes as a decimal of 15 digits,
// rounds nothing either.

// Degrees up to this one are split directly.
constexpr int direktGradGrenze = 12;

// v is a multiple of 1/256 below 10^6 in magnitude: a product of two such
// numbers and the sum of such a product and such a number are exact in
// long double, and the decimal of v (at most 14 digits) reads back as v.
bool exakteZahl(long double v)
{
    if (!(std::fabs(v) < 1e6L))
        return false;
    const long double s = v * 256;
    return s == std::floor(s);
}

// One summand of the normal form: a number (leftmost only), x, k*x, x^n or
// k*x^n with a number k and a whole n of at least 2.
bool normalformSummand(const TTermTree& baum, const TBinTreeNode* s, const std::string& x,
                       bool ganzLinks, long double& koeff, int& grad)
{
    using K = TKindOfToken;
    auto istZahl = [&baum](const TBinTreeNode* n) {
        const K k = baum.kind(n);
        return n->left == nullptr && n->right == nullptr &&
               (k == K::ganzeZahl || k == K::kommaZahl);
    };
    auto istX = [&baum, &x](const TBinTreeNode* n) {
        return n->left == nullptr && n->right == nullptr && baum.kind(n) == K::variable &&
               TTermTree::tokenIst(n, x);
    };
    auto potenz = [&](const TBinTreeNode* n, int& g) {
        if (istX(n)) {
            g = 1;
            return true;
        }
        std::int64_t e = 0;
        if (baum.kind(n) != K::hoch || n->left == nullptr || n->right == nullptr ||
            !istX(n->left) || baum.kind(n->right) != K::ganzeZahl ||
            !baum.tryNodeToInt64(n->right, e) || e < 2 || e > direktGradGrenze)
            return false;
        g = static_cast<int>(e);
        return true;
    };
    if (s == nullptr)
        return false;
    if (istZahl(s)) {
        if (!ganzLinks)
            return false;
        koeff = baum.nodeToFloat(s);
        grad = 0;
        return true;
    }
    if (potenz(s, grad)) {
        koeff = 1;
        return true;
    }
    if (baum.kind(s) != K::mal || s->left == nullptr || s->right == nullptr || !istZahl(s->left))
        return false;
    koeff = baum.nodeToFloat(s->left);
    return potenz(s->right, grad);
}

// The coefficients a[0..n] of R when R is a polynomial in x of a degree n
// from 1 to direktGradGrenze in the simplifier's normal form (a left-nested
// chain of sums and differences with the powers rising from left to right).
bool normalformKoeffizienten(const TTermTree& baum, const TBinTreeNode* R, const std::string& x,
                             std::vector<long double>& a)
{
    using K = TKindOfToken;
    std::vector<std::pair<long double, int>> summanden; // from right to left
    const TBinTreeNode* n = R;
    while (n != nullptr && n->left != nullptr &&
           (baum.kind(n) == K::plus || baum.kind(n) == K::minus)) {
        long double k = 0;
        int g = 0;
        if (!normalformSummand(baum, n->right, x, false, k, g))
            return false;
        summanden.emplace_back(baum.kind(n) == K::minus ? -k : k, g);
        n = n->left;
    }
    {
        long double k = 0;
        int g = 0;
        if (!normalformSummand(baum, n, x, true, k, g))
            return false;
        summanden.emplace_back(k, g);
    }
    const int grad = summanden.front().second;
    if (grad < 1)
        return false;
    a.assign(static_cast<std::size_t>(grad) + 1, 0);
    int vorher = -1;
    for (auto it = summanden.rbegin(); it != summanden.rend(); ++it) {
        if (it->second <= vorher || it->first == 0 || !std::isfinite(it->first))
            return false;
        vorher = it->second;
        a[static_cast<std::size_t>(it->second)] = it->first;
    }
    return true;
}

// The coefficients b[0..n-1] of the quotient of a[0..n] by x - x0, when the
// long division computes them exactly: every coefficient, every product
// with x0 and every sum is an exact number (see exakteZahl). A linear
// dividend c + b*x has the quotient b whatever x0 is; x0 and the product
// only have to stay well inside the range of the decimals.
bool quotientKoeffizienten(const std::vector<long double>& a, long double x0,
                           std::vector<long double>& b)
{
    const std::size_t n = a.size() - 1;
    b.assign(n, 0);
    if (n == 1) {
        // (The bounds only choose the direct way over the long division,
        // which gives the same quotient; they decide nothing.)
        const long double k = a[1];
        auto gemaessigt = [](long double v) {
            return v == 0 || (std::fabs(v) >= 1e-12L && std::fabs(v) <= 1e12L);
        };
        if (!gemaessigt(k) || !gemaessigt(x0) || !gemaessigt(x0 * k) || !gemaessigt(a[0]))
            return false;
        b[0] = k;
        return true;
    }
    if (!exakteZahl(x0))
        return false;
    for (const long double k : a)
        if (!exakteZahl(k))
            return false;
    b[n - 1] = a[n];
    for (std::size_t i = n - 1; i >= 1; --i) {
        const long double produkt = x0 * b[i];
        const long double summe = a[i] + produkt;
        if (!exakteZahl(produkt) || !exakteZahl(summe))
            return false;
        b[i - 1] = summe;
    }
    // The remainder (thrown away) must be exact as well: it is the last
    // number the division computes.
    const long double produkt = x0 * b[0];
    return exakteZahl(produkt) && exakteZahl(a[0] + produkt);
}

} // namespace

// ---------------------------------------------------------------------------
// Linear equations
// ---------------------------------------------------------------------------

bool TSolveTermTree::loeseLineareGleichung(const TBinTreeNode* t, TBinTreeNode*& F,
                                           TBinTreeNode*& R, long double b, long double c)
{
    zeile("Lösen der linearen Gleichung " + text(t) + "=0");
    erledigt = true;
    if (b == 0)
        return false;
    if (const auto k = langeKoeffizienten(t, {c, b})) {
        // -c/b from the typed digits, not from their 80-bit roundings
        const mpq_class q = -(*k)[0] / (*k)[1];
        const long double x0 = genaueLoesungMerken(q, true);
        zeile("Die Lösung der linearen Gleichung ist " + genauerZahlText(zahlDarstellung, q, true));
        loesungsListe.insert(new TExtended(x0, loesungsToleranzBei(x0)));
        TBinTreeNode* L = blattBauen(onlyExistingVar(t));
        if (sgn(q) != 0)
            L = knotenBauen(genauerZahlKnoten(-q), "+", L);
        setzen(F, L);
        setzen(R, genauerZahlKnoten((*k)[1]));
        return true;
    }
    const long double x0 = -c / b;
    zeile("Die Lösung der linearen Gleichung ist " + zahlText(x0));
    loesungsListe.insert(new TExtended(x0, loesungsToleranzBei(x0)));
    setzen(F, nullptr);
    setzen(R, teilbaumKopie(t));
    linearfaktorAbspalten(F, R, false, x0);
    return true;
}

// ---------------------------------------------------------------------------
// Power equations
// ---------------------------------------------------------------------------

bool TSolveTermTree::potenzWurzelWert(long double n, long double c, long double a, long double& w,
                                      long double& r, bool& negativ)
{
    if (a == 0)
        return false;
    w = -c / a;
    if (!noError())
        return false;
    negativ = w < 0;
    const bool loesbar = w > 0 || (w == 0 && n > 0) || (w < 0 && istUngeraderWert(n));
    if (loesbar) {
        w = std::fabs(w);
        r = std::pow(w, 1 / n);
    }
    return loesbar;
}

void TSolveTermTree::wurzelSchrittAusgeben(long double w, long double n, long double r)
{
    const std::string W = zahlText(w);
    const std::string R = zahlText(r);
    std::string N = zahlToStr(TZahlDarstellung::alsDezimalZahl, n);
    std::int64_t ganz = 0;
    if (ganzzahlAusText(N, ganz)) {
        if (!N.empty() && N[0] == '-') {
            N.erase(0, 1);
            if (N == "1")
                zeile("Berechnen des Kehrwertes von " + W +
                      " wegen des negativen Exponenten -1 (= " + R + ")");
            else
                zeile("Ziehen der " + N + ". Wurzel aus dem Kehrwert von " + W +
                      " - wegen des negativen Exponenten (= " + R + ")");
        } else {
            zeile("Ziehen der " + N + ". Wurzel aus " + W);
        }
    } else if (n >= 0) {
        zeile("Potenzieren von " + W + " mit dem Kehrwert von " + zahlText(n));
        zeile("Also: " + W + "^(1/" + zahlText(n) + ")=" + R);
    } else {
        zeile("Potenzieren des Kehrwertes von " + W + " mit dem Kehrwert von " + zahlText(-n) +
              " - wegen des negativen Exponenten");
        zeile("Also: (1/" + W + ")^(1/" + zahlText(-n) + ")=" + R);
    }
}

bool TSolveTermTree::loesePotenzgleichung(const TBinTreeNode* t, TBinTreeNode*& F,
                                          bool mitFaktoren, TBinTreeNode*& R, long double n,
                                          long double c, long double a)
{
    if (n >= 2 && n <= 64 && n == std::trunc(n)) {
        std::vector<long double> werte(static_cast<std::size_t>(n) + 1, 0);
        werte.front() = c;
        werte.back() = a;
        if (const auto k = langeKoeffizienten(t, werte))
            return loesePotenzgleichungGenau(t, F, mitFaktoren, R, static_cast<int>(n), k->front(),
                                             k->back());
    }
    const std::string x = onlyExistingVar(t);
    const std::string N = zahlToStr(TZahlDarstellung::alsDezimalZahl, n);
    const std::string P = positiveGanzzahl(N) ? x + "^" + N : x + "^(" + N + ")";
    setzen(F, nullptr);
    setzen(R, teilbaumKopie(t));
    long double w = 0;
    long double r = 0;
    bool negativ = false;
    if (!potenzWurzelWert(n, c, a, w, r, negativ)) {
        zeile("Lösen der Potenzgleichung " + text(t) + "=0" + " durch Auflösen nach " + P + ":");
        zeile(P + "=" + zahlText(w));
        zeile("Da der Exponent keine ungerade Zahl ist und das Ergebnis negativ ist, gibt es "
              "keine Lösung");
        return false;
    }
    if (negativ) {
        w = -w;
        r = -r;
    }
    loesungsListe.insert(new TExtended(r, toleranzBei(r)));
    if (mitFaktoren) {
        linearfaktorAbspalten(F, R, false, r);
        if (R == nullptr)
            setzen(F, nullptr);
    }
    zeile("Lösen der Potenzgleichung " + P + "=" + zahlText(w));
    if (w < 0) {
        w = -w;
        r = -r;
        wurzelSchrittAusgeben(w, n, r);
        zeile("Das (angenäherte) Ergebnis ist: " + zahlText(r));
        r = -r;
        zeile("Wegen des negativen Potenzwertes ist die Lösung der Gleichung: " + zahlText(r));
    } else {
        wurzelSchrittAusgeben(w, n, r);
        zeile("Das (angenäherte) Ergebnis ist: " + zahlText(r));
    }
    if (istGeraderWert(n)) {
        r = -r;
        if (r != 0) {
            zeile("Da der Exponent " + zahlText(n) + " eine gerade Zahl ist,");
            zeile("gibt es eine weitere Lösung: " + zahlText(r));
        }
        loesungsListe.insert(new TExtended(r, toleranzBei(r)));
        if (mitFaktoren && R != nullptr)
            linearfaktorAbspalten(F, R, false, r);
    }
    erledigt = true;
    return true;
}

void TSolveTermTree::loesePotenzgleichungMitTerm(const TBinTreeNode* t, const TBinTreeNode* X,
                                                 long double n, long double c, long double a)
{
    const std::string Xt = text(X);
    const std::string N = zahlToStr(TZahlDarstellung::alsDezimalZahl, n);
    const std::string P = positiveGanzzahl(N) ? "(" + Xt + ")^" + N : "(" + Xt + ")^(" + N + ")";
    zeile("Lösen der Potenzgleichung " + text(t) + "=0" + " durch Auflösen nach " + P + ":");
    if (n >= 2 && n <= 64 && n == std::trunc(n))
        if (const auto k = langeSubstitutionsKoeffizienten(t, X, c, 0, a)) {
            loesePotenzgleichungMitTermGenau(X, static_cast<int>(n), *k);
            return;
        }
    zeile(P + "=" + zahlText(a != 0 ? -c / a : 0));
    long double w = 0;
    long double r = 0;
    bool negativ = false;
    if (!potenzWurzelWert(n, c, a, w, r, negativ)) {
        zeile("Da der Exponent keine ungerade Zahl ist und das Ergebnis negativ ist, gibt es "
              "keine Lösung");
        erledigt = true;
        return;
    }
    if (r == 0)
        zeile("Da der Potenzwert 0 ist, muss gelten " + Xt + "=0");
    else
        wurzelSchrittAusgeben(w, n, r);
    if (negativ)
        r = -r;
    int k = 1;
    if (istGeraderWert(n) && r != 0) {
        k = 2;
        zeile("Da der Exponent " + zahlText(n) + " gerade ist, gibt es zwei Möglichkeiten");
    }
    for (int i = 1; i <= k && noError(); ++i) {
        if (negativ)
            zeile("und Beachten des negativen Vorzeichens");
        const std::string E = Xt + "=" + zahlText(r);
        TBinTreeNode* u = knotenBauen(teilbaumKopie(X), "-", extendKnoten(r));
        vereinfachen(u);
        if (k == 2)
            zeile(allgemeinerZahlText(static_cast<long double>(i)) + ". Möglichkeit: " + E);
        else if (r != 0)
            zeile(E);
        zeile("bzw. " + text(u) + "=0");
        untersucheGleichung(u, true);
        resetError();
        delete u;
        r = -r;
    }
}

// ---------------------------------------------------------------------------
// Quadratic equations
// ---------------------------------------------------------------------------

long double TSolveTermTree::pHalbeQuadrat(long double b, long double a)
{
    const long double pHalbe = b / (2 * a);
    return pHalbe * pHalbe;
}

// The two zeros m + s and m - s of x^2 + p*x + q (m = -p/2, s the root of
// the discriminant). Where q is tiny against m^2, the zero nearer 0 is the
// difference of two nearly equal numbers and keeps few or none of its
// digits (x^2 + 10^10*x + 1 gave 0); it then comes from the other zero by
// Vieta, x1*x2 = q. At the bound |q| = 1e-6*m^2 the plain difference is
// still right to about 2*eps*m^2/|q| ~ 1e-13 (eps of long double ~ 5e-20),
// far below the solver's 1e-11 for equal solutions; above the bound the
// zeros stay the plain ones to the last bit, below it the loss grows to all
// digits.
std::pair<long double, long double> TSolveTermTree::nullstellenPq(long double m, long double s,
                                                                  long double q)
{
    long double x1 = m + s;
    long double x2 = m - s;
    if (s != 0 && q != 0 && std::fabs(q) < 1e-6L * m * m) {
        if (m > 0)
            x2 = q / x1;
        else
            x1 = q / x2;
    }
    return {x1, x2};
}

long double TSolveTermTree::diskriminante(long double c, long double b, long double a)
{
    // Whether it is 0, negative or positive is decided on the coefficients
    // (loeserRegel::diskriminantenVorzeichen): exactly on typed ones, so
    // that x^2-2,000000001*x+1,000000001 has its two roots 1 and
    // 1,000000001 (the discriminant 2,5*10^(-19) is no rounding), and within
    // the rounding of b^2 and 4*a*c on inexact ones, so that a double root
    // does not turn into "no solution" by the last digit. Neither rule has
    // an absolute bound: x^2-3*10^(-60)*x+2*10^(-120) has the two roots
    // 10^(-60) and 2*10^(-60), whose discriminant is 2,5*10^(-121).
    const int vorzeichen = loeserRegel::diskriminantenVorzeichen(a, b, c);
    if (vorzeichen == 0)
        return 0;
    const auto qa = loeserRegel::getippterWert(a);
    const auto qb = loeserRegel::getippterWert(b);
    const auto qc = loeserRegel::getippterWert(c);
    if (qa && qb && qc) {
        // computed exactly and rounded once
        const mpq_class d = (*qb * *qb - 4 * *qa * *qc) / (4 * *qa * *qa);
        const long double D = gerundet(d);
        if (D != 0 && std::isfinite(D))
            return D;
    }
    const long double D = nullRegel::differenzDerProdukte(b, b, 4 * a, c) / (4 * a * a);
    // a value the rounding left on the wrong side keeps the decided sign
    if ((D > 0) != (vorzeichen > 0) || D == 0)
        return vorzeichen > 0 ? std::numeric_limits<long double>::denorm_min()
                              : -std::numeric_limits<long double>::denorm_min();
    return D;
}

std::pair<long double, long double> TSolveTermTree::quadratischeNullstellen(long double c,
                                                                           long double b,
                                                                           long double a,
                                                                           long double D)
{
    const auto qa = loeserRegel::getippterWert(a);
    const auto qb = loeserRegel::getippterWert(b);
    const auto qc = loeserRegel::getippterWert(c);
    if (qa && qb && qc && *qa != 0) {
        // Typed coefficients: the roots (-b -+ sqrt(d))/(2a) computed with
        // 256 bits from the exact discriminant d and rounded once; the one
        // that would cancel comes from the other by x1*x2 = c/a.
        const mpq_class d = *qb * *qb - 4 * *qa * *qc;
        if (d < 0)
            return {0, 0};
        constexpr unsigned long bits = 256;
        mpf_class wurzel(d, bits);
        wurzel = sqrt(wurzel);
        const mpf_class zweiA(mpq_class(2 * *qa), bits);
        const mpf_class minusB(mpq_class(-*qb), bits);
        mpq_class r1;
        mpq_class r2;
        if (d == 0) {
            r1 = -*qb / (2 * *qa);
            r2 = r1;
        } else {
            const mpf_class erste = *qb >= 0 ? mpf_class((minusB - wurzel) / zweiA, bits)
                                             : mpf_class((minusB + wurzel) / zweiA, bits);
            mpq_set_f(r1.get_mpq_t(), erste.get_mpf_t());
            const mpf_class zweite(mpf_class(mpq_class(*qc / *qa), bits) / erste, bits);
            mpq_set_f(r2.get_mpq_t(), zweite.get_mpf_t());
        }
        const long double x1 = gerundet(r1);
        const long double x2 = gerundet(r2);
        return {std::max(x1, x2), std::min(x1, x2)};
    }
    return nullstellenPq(-b / (2 * a), std::sqrt(D), c / a);
}

bool TSolveTermTree::loeseQuadratischeGleichung(const TBinTreeNode* t, TBinTreeNode*& F,
                                                bool loesen, TBinTreeNode*& R, long double c,
                                                long double b, long double a)
{
    const std::string A = zahlText(a);
    if (const auto k = langeKoeffizienten(t, {c, b, a}))
        return loeseQuadratischGenau(t, F, loesen, R, *k);
    zeile("Lösen der quadratischen Gleichung " + text(t) + "=0" + ":");
    if (A != "1")
        zeile("Division durch " + A + " und Anwenden der p,q-Formel mit p=" + zahlText(b / a) +
              " und q=" + zahlText(c / a));
    else
        zeile("Anwenden der p,q-Formel mit p=" + zahlText(b) + " und q=" + zahlText(c));
    setzen(F, nullptr);
    erledigt = true;
    const long double D = diskriminante(c, b, a);
    if (!noError())
        return false;
    if (D < 0) {
        setzen(R, teilbaumKopie(t));
        zeile("Da die Diskriminante (" + zahlText(D) + ") negativ ist,");
        zeile("hat die quadratische Gleichung keine Lösung");
        if (!loesen)
            zeile("Daher existiert keine Zerlegung in Linearfaktoren");
        return false;
    }
    const auto [x1, x2] = quadratischeNullstellen(c, b, a, D);
    if (D == 0) {
        zeile("Die Diskriminante hat den Wert 0, so dass es nur die Lösung " + zahlText(x1) +
              " gibt");
    } else {
        zeile("Die Diskriminante hat den Wert " + zahlText(D) + ", also gibt es 2 Lösungen,");
        zeile("nämlich: " + zahlText(x1) + " und " + zahlText(x2));
    }
    const long double toleranz = toleranzBei(std::max(std::fabs(x1), std::fabs(x2)));
    loesungsListe.insert(new TExtended(x1, toleranz));
    loesungsListe.insert(new TExtended(x2, toleranz));

    const std::string x = onlyExistingVar(t);
    TBinTreeNode* f1 = knotenBauen(blattBauen(x), "-", extendKnoten(x1));
    TBinTreeNode* f2 = knotenBauen(blattBauen(x), "-", extendKnoten(x2));
    vereinfachen(f1);
    vereinfachen(f2);
    TBinTreeNode* produkt = knotenBauen(f1, "*", f2);
    if (!loeserRegel::gleich(a, 1))
        produkt = knotenBauen(extendKnoten(a), "*", produkt);
    setzen(F, produkt);
    setzen(R, extendKnoten(1));
    if (!loesen)
        zeile("Zerlegung des quadratischen Terms in Linearfaktoren: " + text(F));
    operandenOrdnen(F);
    return true;
}

// ---------------------------------------------------------------------------
// Typed coefficients of more digits than the 80-bit values hold
// ---------------------------------------------------------------------------
//
// 1,00000000000000000002 has the 80-bit value 1: the discriminant of
// x^2-2,00000000000000000002*x+1,00000000000000000002 is 10^(-40) on the
// typed numbers and 0 on their values. Where a typed number of the equation
// holds more digits, its verdicts and solutions come from the exact
// coefficients; each number shown is written from its exact value.

namespace {

mpq_class alsRational(const mpf_class& f)
{
    mpq_class q;
    mpq_set_f(q.get_mpq_t(), f.get_mpf_t());
    return q;
}

} // namespace

std::string TSolveTermTree::genauerZahlText(TZahlDarstellung darstellung, const mpq_class& q,
                                            bool rational)
{
    if (rational) {
        // a number the 80-bit value holds is written as every typed one
        if (vomLoeserGehalten(q))
            return zahlToStrGenau(darstellung, gerundet(q));
        if (darstellung == TZahlDarstellung::alsBruch)
            if (const std::optional<TBruch> b = bruchVonRational(q))
                return bruchToStr(*b);
        if (const std::string d = exakterDezimalText(q); !d.empty())
            return TTermTree::zahlTextNormal(d);
    }
    return floatToDezimalStr(gerundet(aufStellenGerundet(q, 15)));
}

std::vector<std::string> TSolveTermTree::loesungsTexte(TZahlDarstellung darstellung)
{
    std::vector<const TGenaueLoesung*> genau;
    for (const TGenaueLoesung& l : genaueLoesungen)
        genau.push_back(&l);
    std::stable_sort(genau.begin(), genau.end(),
                     [](const TGenaueLoesung* a, const TGenaueLoesung* b) { return a->q < b->q; });
    std::vector<long double> werte;
    for (int i = 0; i < loesungsListe.count(); ++i)
        if (const auto* e = dynamic_cast<const TExtended*>(loesungsListe.getElemN(i)))
            werte.push_back(e->getValue());
    std::vector<std::string> texte;
    // The solutions of one listed value take the exact values noted for it,
    // the others stand for the listed value itself; within the group they
    // are written in the order of those values.
    for (std::size_t i = 0; i < werte.size();) {
        const long double w = werte[i];
        std::size_t j = i;
        while (j < werte.size() && werte[j] == w)
            ++j;
        std::vector<std::pair<mpq_class, std::string>> gruppe;
        for (auto& l : genau)
            if (gruppe.size() < j - i && l != nullptr && l->wert == w) {
                gruppe.emplace_back(l->q, genauerZahlText(darstellung, l->q, l->rational));
                l = nullptr;
            }
        while (gruppe.size() < j - i)
            gruppe.emplace_back(binaerwert(w), zahlToStrGenau(darstellung, w));
        std::stable_sort(gruppe.begin(), gruppe.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& g : gruppe)
            texte.push_back(std::move(g.second));
        i = j;
    }
    return texte;
}

std::optional<std::vector<mpq_class>> TSolveTermTree::langeKoeffizienten(
    const TBinTreeNode* t, const std::vector<long double>& werte)
{
    const std::string x = onlyExistingVar(t);
    rationalesPolynom::PolynomQ p;
    if (t == nullptr || x.empty() || !rationalesPolynom::lesen(*this, t, x, p))
        return std::nullopt;
    rationalesPolynom::kuerzen(p);
    if (p.size() > werte.size())
        return std::nullopt;
    p.resize(werte.size());
    if (std::all_of(p.begin(), p.end(), vomLoeserGehalten))
        return std::nullopt;
    // the polynomial the caller read, with more digits: the caller's values
    // are the leaves' values, which may be the 15-digit roundings of their
    // texts. (The bound only recognises the same polynomial; every verdict
    // after it is taken on the exact values.)
    for (std::size_t i = 0; i < p.size(); ++i)
        if (!loeserRegel::stehtFuer(p[i], werte[i]))
            return std::nullopt;
    return p;
}

long double TSolveTermTree::genaueLoesungMerken(const mpq_class& q, bool rational)
{
    // (also a value the 80-bit one holds: distinct solutions that share
    // their listed value keep their order)
    const long double x = gerundet(q);
    genaueLoesungen.push_back({x, q, rational});
    return x;
}

bool TSolveTermTree::loeseQuadratischGenau(const TBinTreeNode* t, TBinTreeNode*& F, bool loesen,
                                           TBinTreeNode*& R, const std::vector<mpq_class>& k)
{
    auto genau = [this](const mpq_class& q) { return genauerZahlText(zahlDarstellung, q, true); };
    const mpq_class& a = k[2];
    const std::string A = genau(a);
    zeile("Lösen der quadratischen Gleichung " + text(t) + "=0" + ":");
    if (A != "1")
        zeile("Division durch " + A + " und Anwenden der p,q-Formel mit p=" + genau(k[1] / a) +
              " und q=" + genau(k[0] / a));
    else
        zeile("Anwenden der p,q-Formel mit p=" + genau(k[1]) + " und q=" + genau(k[0]));
    setzen(F, nullptr);
    erledigt = true;

    rationalesPolynom::TNennerNullstellen z;
    z.nenner = k;
    z.variable = onlyExistingVar(t);
    nennerNullstellenBestimmen(z);
    const mpq_class& D = z.diskriminante;
    if (sgn(D) < 0) {
        setzen(R, teilbaumKopie(t));
        zeile("Da die Diskriminante (" + genau(D) + ") negativ ist,");
        zeile("hat die quadratische Gleichung keine Lösung");
        if (!loesen)
            zeile("Daher existiert keine Zerlegung in Linearfaktoren");
        return false;
    }
    // the greater first; exact where the discriminant is a square,
    // else with 256 bits and without cancellation
    const bool rational = z.r1.has_value();
    const mpq_class q1 = rational ? *z.r1 : alsRational(z.x1);
    const mpq_class q2 = sgn(D) == 0 ? q1 : rational ? *z.r2 : alsRational(z.x2);
    const long double x1 = genaueLoesungMerken(q1, rational);
    const long double x2 = genaueLoesungMerken(q2, rational);
    const std::string T1 = genauerZahlText(zahlDarstellung, q1, rational);
    if (sgn(D) == 0) {
        zeile("Die Diskriminante hat den Wert 0, so dass es nur die Lösung " + T1 + " gibt");
    } else {
        zeile("Die Diskriminante hat den Wert " + genau(D) + ", also gibt es 2 Lösungen,");
        zeile("nämlich: " + T1 + " und " + genauerZahlText(zahlDarstellung, q2, rational));
    }
    const long double toleranz = toleranzBei(std::max(std::fabs(x1), std::fabs(x2)));
    loesungsListe.insert(new TExtended(x1, toleranz));
    loesungsListe.insert(new TExtended(x2, toleranz));

    TBinTreeNode* f1 = z.F1.release();
    TBinTreeNode* f2 = sgn(D) == 0 ? teilbaumKopie(f1) : z.F2.release();
    if (f1 == nullptr || f2 == nullptr) {
        delete f1;
        delete f2;
        setzen(R, teilbaumKopie(t));
        return true;
    }
    TBinTreeNode* produkt = knotenBauen(f1, "*", f2);
    if (a != 1)
        produkt = knotenBauen(genauerZahlKnoten(a), "*", produkt);
    setzen(F, produkt);
    setzen(R, extendKnoten(1));
    if (!loesen)
        zeile("Zerlegung des quadratischen Terms in Linearfaktoren: " + text(F));
    operandenOrdnen(F);
    return true;
}

namespace {

// The n-th root of w > 0: exact where w is the n-th power of a rational,
// else with 256 bits by Newton's steps from the 80-bit root (nullopt
// where w lies beyond the range of the start value).
std::optional<std::pair<mpq_class, bool>> nteWurzel(const mpq_class& w, int n)
{
    mpz_class zaehler;
    mpz_class nenner;
    if (mpz_root(zaehler.get_mpz_t(), w.get_num().get_mpz_t(), static_cast<unsigned long>(n)) != 0 &&
        mpz_root(nenner.get_mpz_t(), w.get_den().get_mpz_t(), static_cast<unsigned long>(n)) != 0) {
        mpq_class r(zaehler, nenner);
        r.canonicalize();
        return std::make_pair(r, true);
    }
    const long double start = std::pow(gerundet(w), 1.0L / n);
    if (!std::isfinite(start) || start <= 0)
        return std::nullopt;
    constexpr unsigned long bits = rationalesPolynom::wurzelBits + 64;
    const mpf_class W(w, bits);
    mpf_class r(binaerwert(start), bits);
    // each step doubles the correct bits: 64 -> 128 -> ... -> 2048
    for (int i = 0; i < 5; ++i) {
        mpf_class potenz(0, bits);
        mpf_pow_ui(potenz.get_mpf_t(), r.get_mpf_t(), static_cast<unsigned long>(n - 1));
        r = ((n - 1) * r + W / potenz) / n;
    }
    return std::make_pair(alsRational(r), false);
}

} // namespace

bool TSolveTermTree::loesePotenzgleichungGenau(const TBinTreeNode* t, TBinTreeNode*& F,
                                               bool mitFaktoren, TBinTreeNode*& R, int n,
                                               const mpq_class& c, const mpq_class& a)
{
    const std::string x = onlyExistingVar(t);
    const std::string N = std::to_string(n);
    const std::string P = x + "^" + N;
    auto genau = [this](const mpq_class& q, bool rational = true) {
        return genauerZahlText(zahlDarstellung, q, rational);
    };
    setzen(F, nullptr);
    setzen(R, teilbaumKopie(t));
    const mpq_class w = -c / a;
    const bool gerade = n % 2 == 0;
    if (sgn(w) < 0 && gerade) {
        zeile("Lösen der Potenzgleichung " + text(t) + "=0" + " durch Auflösen nach " + P + ":");
        zeile(P + "=" + genau(w));
        zeile("Da der Exponent keine ungerade Zahl ist und das Ergebnis negativ ist, gibt es "
              "keine Lösung");
        return false;
    }
    const mpq_class betrag = abs(w);
    std::optional<std::pair<mpq_class, bool>> wurzel =
        sgn(w) == 0 ? std::make_pair(mpq_class(0), true) : nteWurzel(betrag, n);
    if (!wurzel)
        return false;
    const bool rational = wurzel->second;
    const mpq_class r = sgn(w) < 0 ? mpq_class(-wurzel->first) : wurzel->first;
    const long double x1 = genaueLoesungMerken(r, rational);
    loesungsListe.insert(new TExtended(x1, toleranzBei(x1)));
    if (mitFaktoren) {
        linearfaktorAbspalten(F, R, false, x1);
        if (R == nullptr)
            setzen(F, nullptr);
    }
    zeile("Lösen der Potenzgleichung " + P + "=" + genau(w));
    zeile("Ziehen der " + N + ". Wurzel aus " + genau(betrag));
    zeile("Das (angenäherte) Ergebnis ist: " + genau(wurzel->first, rational));
    if (sgn(w) < 0)
        zeile("Wegen des negativen Potenzwertes ist die Lösung der Gleichung: " +
              genau(r, rational));
    if (gerade) {
        const mpq_class r2 = -r;
        if (sgn(r2) != 0) {
            zeile("Da der Exponent " + N + " eine gerade Zahl ist,");
            zeile("gibt es eine weitere Lösung: " + genau(r2, rational));
        }
        const long double x2 = genaueLoesungMerken(r2, rational);
        loesungsListe.insert(new TExtended(x2, toleranzBei(x2)));
        if (mitFaktoren && R != nullptr)
            linearfaktorAbspalten(F, R, false, x2);
    }
    erledigt = true;
    return true;
}

void TSolveTermTree::loesePotenzgleichungMitTermGenau(const TBinTreeNode* X, int n,
                                                      const std::vector<mpq_class>& k)
{
    auto genau = [this](const mpq_class& q, bool rational = true) {
        return genauerZahlText(zahlDarstellung, q, rational);
    };
    const std::string Xt = text(X);
    const std::string N = std::to_string(n);
    const std::string P = "(" + Xt + ")^" + N;
    const mpq_class w = -k[0] / k[2];
    zeile(P + "=" + genau(w));
    const bool gerade = n % 2 == 0;
    if (sgn(w) < 0 && gerade) {
        zeile("Da der Exponent keine ungerade Zahl ist und das Ergebnis negativ ist, gibt es "
              "keine Lösung");
        erledigt = true;
        return;
    }
    std::optional<std::pair<mpq_class, bool>> wurzel;
    if (sgn(w) == 0) {
        zeile("Da der Potenzwert 0 ist, muss gelten " + Xt + "=0");
        wurzel = std::make_pair(mpq_class(0), true);
    } else {
        wurzel = nteWurzel(abs(w), n);
        if (!wurzel) {
            erledigt = true;
            return;
        }
        zeile("Ziehen der " + N + ". Wurzel aus " + genau(abs(w)));
    }
    const bool rational = wurzel->second;
    mpq_class r = sgn(w) < 0 ? mpq_class(-wurzel->first) : wurzel->first;
    const int moeglichkeiten = gerade && sgn(r) != 0 ? 2 : 1;
    if (moeglichkeiten == 2)
        zeile("Da der Exponent " + N + " gerade ist, gibt es zwei Möglichkeiten");
    for (int i = 1; i <= moeglichkeiten && noError(); ++i) {
        if (sgn(w) < 0)
            zeile("und Beachten des negativen Vorzeichens");
        const std::string E = Xt + "=" + genau(r, rational);
        if (moeglichkeiten == 2)
            zeile(allgemeinerZahlText(static_cast<long double>(i)) + ". Möglichkeit: " + E);
        else if (sgn(r) != 0)
            zeile(E);
        genauZuruecksubstituieren(X, r, rational, true);
        resetError();
        r = -r;
    }
}

void TSolveTermTree::loeseSubstitutionGenau(const TBinTreeNode* X, const std::string& z,
                                            const std::vector<mpq_class>& genau)
{
    auto text_ = [this](const mpq_class& q, bool rational = true) {
        return genauerZahlText(zahlDarstellung, q, rational);
    };
    const mpq_class& a = genau[2];
    if (a == 1)
        zeile("Anwenden der p,q-Formel mit p=" + text_(genau[1]) + " und q=" + text_(genau[0]));
    else
        zeile("Division durch " + text_(a) + " und Anwenden der p,q-Formel mit p=" +
              text_(genau[1] / a) + " und q=" + text_(genau[0] / a));
    rationalesPolynom::TNennerNullstellen nst;
    nst.nenner = genau;
    nst.variable = z;
    nennerNullstellenBestimmen(nst);
    const std::string Xt = text(X);
    // X - r = 0 with the exact r where it is rational
    auto gleichung = [this, X](const mpq_class& r, bool rational) {
        return knotenBauen(teilbaumKopie(X), "-",
                           rational ? genauerZahlKnoten(r) : extendKnoten(gerundet(r)));
    };
    switch (sgn(nst.diskriminante)) {
    case -1:
        zeile("Die die Diskriminante negativ ist, existieren keine Lösungen");
        erledigt = true;
        break;
    case 0: {
        const mpq_class& m = *nst.r1;
        zeile("Da die Diskriminante 0 ist, hat die quadratische Gleichung die Lösung: " + z + "=" +
              text_(m));
        zeile("Rücksubstitution mit der Lösung: " + Xt + "=" + text_(m));
        // The double solution of the quadratic: every solution of X = m
        // counts twice, its steps are shown once.
        if (!vomLoeserGehalten(m)) {
            genauZuruecksubstituieren(X, m, true, true);
            const int p = solveRegelliste.count();
            genauZuruecksubstituieren(X, m, true, false);
            solveRegelliste.deleteAllN(static_cast<TListe::Word>(p));
            break;
        }
        TBinTreeNode* u = gleichung(m, true);
        zeile("bzw. " + text(u) + "=0");
        untersucheGleichung(u, true);
        delete u;
        const int p = solveRegelliste.count();
        u = gleichung(m, true);
        untersucheGleichung(u, true);
        delete u;
        solveRegelliste.deleteAllN(static_cast<TListe::Word>(p));
        break;
    }
    default: {
        const bool rational = nst.r1.has_value();
        const mpq_class r1 = rational ? *nst.r1 : alsRational(nst.x1);
        const mpq_class r2 = rational ? *nst.r2 : alsRational(nst.x2);
        zeile("Da die Diskriminante positiv ist, hat die quadratische Gleichung zwei Lösungen: " +
              z + "=" + text_(r1, rational) + " und " + z + "=" + text_(r2, rational));
        zeile("Rücksubstitution mit der 1. Lösung: " + Xt + "=" + text_(r1, rational));
        genauZuruecksubstituieren(X, r1, rational, true);
        resetError();
        zeile("Rücksubstitution mit der 2. Lösung: " + Xt + "=" + text_(r2, rational));
        genauZuruecksubstituieren(X, r2, rational, false);
        break;
    }
    }
}

// ---------------------------------------------------------------------------
// Substitution and biquadratic equations
// ---------------------------------------------------------------------------

void TSolveTermTree::substitutionsGleichungAusgeben(const TBinTreeNode* X, const std::string& z,
                                                    std::string& Q, long double c, long double b,
                                                    long double a,
                                                    const std::vector<mpq_class>* genau)
{
    zeile("Durch Substitution " + z + "=" + text(X) + " erhält man eine quadratische Gleichung:");
    // the sign and the text of coefficient i (c, b, a), from its exact value
    // where it has more digits
    auto vergleich = [genau](int i, long double w, int mit) {
        if (genau != nullptr)
            return cmp((*genau)[static_cast<std::size_t>(i)], mit);
        return w < mit ? -1 : w > mit ? 1 : 0;
    };
    auto koeffText = [this, genau](int i, long double w) {
        return genau != nullptr
                   ? genauerZahlText(zahlDarstellung, (*genau)[static_cast<std::size_t>(i)], true)
                   : zahlText(w);
    };
    std::string bTeil;
    if (vergleich(1, b, 1) == 0)
        bTeil = "+" + z;
    else if (vergleich(1, b, -1) == 0)
        bTeil = "-" + z;
    else if (vergleich(1, b, 0) > 0)
        bTeil = "+" + koeffText(1, b) + z;
    else if (vergleich(1, b, 0) < 0)
        bTeil = koeffText(1, b) + z;
    std::string cTeil;
    if (vergleich(0, c, 0) > 0)
        cTeil = "+" + koeffText(0, c);
    else if (vergleich(0, c, 0) < 0)
        cTeil = koeffText(0, c);
    if (vergleich(2, a, -1) == 0)
        Q = "-" + z + "^2";
    else if (vergleich(2, a, 1) == 0)
        Q = z + "^2";
    else
        Q = koeffText(2, a) + z + "^2";
    Q += bTeil + cTeil;
    zeile(Q + "=0");
}

void TSolveTermTree::ruecksubstitution(const TBinTreeNode* X, long double r)
{
    TBinTreeNode* u = knotenBauen(teilbaumKopie(X), "-", extendKnoten(r));
    assOrdVer(u);
    untersucheGleichung(u, true);
    delete u;
}

void TSolveTermTree::loeseQuadratischMitSubstitution(const TBinTreeNode* t,
                                                     const TBinTreeNode* X, long double c,
                                                     long double b, long double a)
{
    const std::string z = onlyExistingVar(t) == "x" ? "z" : "x";
    std::string Q;
    // a power x^n of the letter: t is a polynomial in x whose typed numbers
    // may hold more digits
    std::int64_t n = 0;
    if (X != nullptr && kind(X) == TKindOfToken::hoch && X->left != nullptr &&
        kind(X->left) == TKindOfToken::variable && tryNodeToInt64(X->right, n) && n >= 1 &&
        n <= 32) {
        std::vector<long double> werte(static_cast<std::size_t>(2 * n) + 1, 0);
        werte[0] = c;
        werte[static_cast<std::size_t>(n)] = b;
        werte.back() = a;
        if (const auto k = langeKoeffizienten(t, werte)) {
            const std::vector<mpq_class> genau = {k->front(), (*k)[static_cast<std::size_t>(n)],
                                                  k->back()};
            substitutionsGleichungAusgeben(X, z, Q, c, b, a, &genau);
            loeseSubstitutionGenau(X, z, genau);
            return;
        }
    } else if (const auto genau = langeSubstitutionsKoeffizienten(t, X, c, b, a)) {
        // an inner term (e^x, sin(x), ln(x)) with typed numbers of more digits
        substitutionsGleichungAusgeben(X, z, Q, c, b, a, &*genau);
        loeseSubstitutionGenau(X, z, *genau);
        return;
    }
    substitutionsGleichungAusgeben(X, z, Q, c, b, a);
    const long double m = -b / (2 * a);
    if (a == 1)
        zeile("Anwenden der p,q-Formel mit p=" + zahlText(b) + " und q=" + zahlText(c));
    else
        zeile("Division durch " + zahlText(a) + " und Anwenden der p,q-Formel mit p=" +
              zahlText(b / a) + " und q=" + zahlText(c / a));
    const long double D = diskriminante(c, b, a);
    const std::string Xt = text(X);
    // D is 0 exactly where it was decided to be (diskriminante)
    switch (D < 0 ? -1 : D > 0 ? 1 : 0) {
    case -1:
        zeile("Die die Diskriminante negativ ist, existieren keine Lösungen");
        erledigt = true;
        break;
    case 0: {
        zeile("Da die Diskriminante 0 ist, hat die quadratische Gleichung die Lösung: " + z + "=" +
              zahlText(m));
        zeile("Rücksubstitution mit der Lösung: " + Xt + "=" + zahlText(m));
        TBinTreeNode* u = knotenBauen(teilbaumKopie(X), "-", extendKnoten(m));
        zeile("bzw. " + text(u) + "=0");
        untersucheGleichung(u, true);
        delete u;
        // The double solution of the quadratic: every solution of X = m
        // counts twice, its steps are shown once.
        const int p = solveRegelliste.count();
        u = knotenBauen(teilbaumKopie(X), "-", extendKnoten(m));
        untersucheGleichung(u, true);
        delete u;
        solveRegelliste.deleteAllN(static_cast<TListe::Word>(p));
        break;
    }
    default: {
        const auto [r1, r2] = quadratischeNullstellen(c, b, a, D);
        zeile("Da die Diskriminante positiv ist, hat die quadratische Gleichung zwei Lösungen: " +
              z + "=" + zahlText(r1) + " und " + z + "=" + zahlText(r2));
        zeile("Rücksubstitution mit der 1. Lösung: " + Xt + "=" + zahlText(r1));
        {
            TBinTreeNode* u = knotenBauen(teilbaumKopie(X), "-", extendKnoten(r1));
            zeile("bzw. " + text(u) + "=0");
            delete u;
        }
        ruecksubstitution(X, r1);
        resetError();
        zeile("Rücksubstitution mit der 2. Lösung: " + Xt + "=" + zahlText(r2));
        ruecksubstitution(X, r2);
        break;
    }
    }
}

void TSolveTermTree::loeseBiquadratischMitTerm(const TBinTreeNode* t, const TBinTreeNode* X,
                                               long double n, long double c, long double b,
                                               long double a)
{
    const std::unique_ptr<TBinTreeNode> P(
        knotenBauen(teilbaumKopie(X), "^", extendKnoten(n)));
    loeseQuadratischMitSubstitution(t, P.get(), c, b, a);
}

bool TSolveTermTree::loeseBiquadratischeGleichung(const TBinTreeNode* t, TBinTreeNode*& F,
                                                  bool mitFaktoren, TBinTreeNode*& R,
                                                  long double n, long double c, long double b,
                                                  long double a)
{
    const std::unique_ptr<TListe> beiseite(loesungsListe.copy());
    loesungsListe.clear();
    {
        std::string x = onlyExistingVar(t);
        if (x.empty())
            x = std::string(1, loesungsVariable != '\0' ? loesungsVariable : 'x');
        const std::unique_ptr<TBinTreeNode> P(knotenBauen(blattBauen(x), "^", extendKnoten(n)));
        loeseQuadratischMitSubstitution(t, P.get(), c, b, a);
    }
    bool ergebnis = true;
    if (loesungsListe.empty()) {
        zeile("Die biquadratische Gleichung hat keine Lösung, ");
        zeile("da die quadratische Gleichung keine Lösung hat");
        ergebnis = false;
    } else if (mitFaktoren) {
        setzen(F, nullptr);
        setzen(R, teilbaumKopie(t));
        for (int i = 0; i < loesungsListe.count() && R != nullptr; ++i) {
            const auto* l = static_cast<const TExtended*>(loesungsListe.getElemN(i));
            linearfaktorAbspalten(F, R, false, l->getValue());
        }
        if (R == nullptr)
            setzen(F, nullptr);
    }
    // The solutions found before come back (also when this equation has
    // none).
    for (int i = 0; i < beiseite->count(); ++i) {
        TBase* k = beiseite->getElemN(i)->copy();
        if (!loesungsListe.insert(k))
            delete k;
    }
    erledigt = true;
    return ergebnis;
}

// ---------------------------------------------------------------------------
// Splitting off linear factors and the trial search
// ---------------------------------------------------------------------------

void TSolveTermTree::linearfaktorAbspalten(TBinTreeNode*& F, TBinTreeNode*& R, bool ausgeben,
                                           long double x0)
{
    if (R == nullptr)
        return;
    std::string x = onlyExistingVar(R);
    if (x.empty())
        x = std::string(1, loesungsVariable != '\0' ? loesungsVariable : 'x');
    TBinTreeNode* L = blattBauen(x);
    if (x0 != 0)
        L = knotenBauen(extendKnoten(-x0), "+", L);
    if (ausgeben) {
        zeile("Es wurde die Lösung " + zahlText(x0) + " gefunden");
        zeile("Daher wird eine Polynomdivision mit " + text(L) + " durchgeführt");
        zeile("Die einzelnen Lösungsschritte einer Polynomdivision werden hier nicht angezeigt, "
              "sondern nur bei Wahl des entsprechenden Menüpunktes.");
    }
    F = F == nullptr ? teilbaumKopie(L) : knotenBauen(teilbaumKopie(L), "*", F);

    // The quotient straight from the coefficients, in the normal form, or
    // nullptr when the long division has to do it (see
    // quotientKoeffizienten).
    auto direktGeteilt = [this, &x, x0](const TBinTreeNode* dividend) -> TBinTreeNode* {
        std::vector<long double> a;
        std::vector<long double> b;
        if (!noError() || !normalformKoeffizienten(*this, dividend, x, a) ||
            1 < static_cast<std::int64_t>(a.size()) - 1 - gradDifferenz ||
            !quotientKoeffizienten(a, x0, b))
            return nullptr;
        auto potenz = [this, &x](std::size_t i) {
            return i == 1 ? blattBauen(x)
                          : knotenBauen(blattBauen(x), "^",
                                        extendKnoten(static_cast<long double>(i)));
        };
        TBinTreeNode* kette = nullptr;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const long double k = b[i];
            if (k == 0)
                continue;
            if (kette == nullptr) {
                // The first summand carries its sign in the number.
                if (i == 0)
                    kette = extendKnoten(k);
                else if (k == 1)
                    kette = potenz(i);
                else
                    kette = knotenBauen(extendKnoten(k), "*", potenz(i));
                continue;
            }
            const long double betrag = std::fabs(k);
            TBinTreeNode* summand =
                betrag == 1 ? potenz(i) : knotenBauen(extendKnoten(betrag), "*", potenz(i));
            kette = knotenBauen(kette, k < 0 ? "-" : "+", summand);
        }
        return kette;
    };
    TBinTreeNode* rest = nullptr;
    TBinTreeNode* Q = direktGeteilt(R);
    bool geteilt = Q != nullptr;
    if (!geteilt) {
        const int p = solveRegelliste.count();
        const bool ohneFehler = solveTermTreeError.number == 0;
        geteilt = polynomDividieren(R, L, rest, Q);
        solveRegelliste.deleteAllN(static_cast<TListe::Word>(p));
        // The divisor is the linear factor of a root: what the division
        // refuses is the degree of the polynomial, not a difference of a
        // numerator's and a denominator's degrees the equation has.
        if (!geteilt && ohneFehler && solveTermTreeError.number == fehlerGradDifferenz)
            solveTermTreeError = TError{fehlerPolynomGradZuHoch, 0};
    }
    if (geteilt) {
        if (ausgeben)
            zeile("Das Ergebnis ist der Term " + text(Q));
    } else {
        setzen(Q, nullptr);
        if (ausgeben) {
            if (noError()) {
                zeile("Es konnte keine erfolgreiche Polynomdivision durchgeführt werden, da der "
                      "Grad des zu dividierenden Polynoms größer als " +
                      allgemeinerZahlText(static_cast<long double>(gradDifferenz) + 1) + " ist");
            } else {
                solveRegelliste.deleteLast();
                zeile(getErrorText());
                zeile("Daher wird keine Polynomdivision durchgeführt");
            }
        }
    }
    delete rest;
    delete L;
    setzen(R, Q);
}

namespace {

// Grid points the trial search evaluates at once.
constexpr std::size_t probierBlock = 32;

} // namespace

bool TSolveTermTree::restGeschlossenLoesen(TBinTreeNode*& W, TBinTreeNode*& F)
{
    TBinTreeNode* node = nullptr;
    long double a = 0, b = 0, c = 0, n = 0;
    TKindOfFunction sorte = TKindOfFunction::keine;
    const TTermArt art = termArt(W, node, a, b, c, n, sorte);
    delete node;
    TBinTreeNode* F2 = nullptr;
    TBinTreeNode* R2 = nullptr;
    switch (art) {
    case TTermArt::linear:
        // A root of a linear rest need not lie on the grid.
        loeseLineareGleichung(W, F2, R2, b, c);
        break;
    case TTermArt::potenzMitBezeichner:
        loesePotenzgleichung(W, F2, true, R2, n, c, a);
        break;
    case TTermArt::quadratischMitBezeichner:
        loeseQuadratischeGleichung(W, F2, true, R2, c, b, a);
        break;
    case TTermArt::biquadratischMitBezeichner:
        loeseBiquadratischeGleichung(W, F2, true, R2, n, c, b, a);
        break;
    default:
        delete R2;
        return false;
    }
    if (F2 != nullptr)
        F = knotenBauen(F, "*", F2);
    setzen(W, R2);
    return true;
}

bool TSolveTermTree::nullstelleDurchProbieren(const TBinTreeNode* t, TBinTreeNode*& F,
                                              TBinTreeNode*& R)
{
    setzen(F, nullptr);
    setzen(R, nullptr);
    // Past the work limit the polynomial is what a simplification cut short
    // left of it, and no division can follow a root found on it: the search
    // (a thousand terms evaluated at every point) is not begun, and ends
    // where a division reaches the limit.
    const auto grenzeErreicht = [this] { return simpTermTreeError.number == fehlerArbeitsGrenze; };
    if (grenzeErreicht())
        return false;
    // A polynomial whose typed numbers hold more digits than 80 bits is
    // searched on its exact coefficients: in 80 bits
    // x^3-3,00000000000000000003*x+2 is 0 at -2 and 1, which are no roots.
    {
        std::unique_ptr<TBinTreeNode> variable;
        long double grad = 0;
        if (polynomErkennen(t, variable, grad) && grad >= 2 && grad <= maxTermTiefe) {
            koeffArray k(static_cast<std::size_t>(grad) + 1, 0.0L);
            if (koeffizientenSammeln(t, k, 0) && k.back() != 0)
                if (auto genau = langeKoeffizienten(t, k))
                    return nullstelleGenauProbieren(t, std::move(*genau), F, R);
        }
    }
    TBinTreeNode* W = teilbaumKopie(t);
    zeile("Lösen einer Polynomgleichung: Durch Probieren wird versucht, ");
    zeile("eine Lösung (mit der Schrittweite " + allgemeinerZahlText(0.5L) +
          ") im Bereich von -50 bis 50 zu finden");
    long double x = -50.5L;
    std::vector<long double> stellen;
    std::vector<long double> werte;
    std::vector<int> fehler;
    bool fertig = false;
    bool gefunden = false;
    bool geteilt = true;
    bool geschlossen = false;
    // Whether the polynomial is 0 at a grid point (a multiple of 0,5, an
    // exact number) is decided on its coefficients, read (from the
    // polynomial as it stands, in its collected form) at the first value
    // that is not 0, and again after each division: exactly where they are typed, so that
    // x^3-6*10^(-5)*x^2+1,1*10^(-9)*x-6*10^(-15) has no zero at 0, though
    // its value there is tiny; within the rounding of the terms (the sum of
    // |a_i|*|x|^i, core/nullRegel.h) where they are not. Any other form is
    // evaluated with the rounding it carries (loeserRegel::genauerWert).
    std::vector<long double> koeffizienten;
    std::vector<mpq_class> exakteKoeffizienten;
    bool gelesen = false;
    const auto istNullstelle = [&](long double s, long double y) {
        if (y == 0)
            return true;
        if (!gelesen && W != nullptr) {
            gelesen = true;
            std::unique_ptr<TBinTreeNode> variable;
            long double grad = 0;
            if (polynomErkennen(W, variable, grad) && grad >= 2 && grad <= maxTermTiefe) {
                koeffizienten.assign(static_cast<std::size_t>(grad) + 1, 0.0L);
                if (!koeffizientenSammeln(W, koeffizienten, 0) || koeffizienten.back() == 0)
                    koeffizienten.clear();
                for (const long double k : koeffizienten) {
                    const auto q = loeserRegel::getippterWert(k);
                    if (!q) {
                        exakteKoeffizienten.clear();
                        break;
                    }
                    exakteKoeffizienten.push_back(*q);
                }
            }
        }
        if (koeffizienten.empty())
            return W != nullptr && loeserRegel::genauesVorzeichen(*this, W, s) == 0;
        if (!exakteKoeffizienten.empty()) {
            const mpq_class stelle = binaerwert(s);
            mpq_class wert = 0;
            for (auto it = exakteKoeffizienten.rbegin(); it != exakteKoeffizienten.rend(); ++it)
                wert = wert * stelle + *it;
            return wert == 0;
        }
        long double summe = 0;
        long double potenz = 1;
        for (const long double k : koeffizienten) {
            summe += std::fabs(k) * potenz;
            potenz *= std::fabs(s);
        }
        return nullRegel::istNull(y, summe, 2 * static_cast<long double>(koeffizienten.size()));
    };
    while (!fertig && !grenzeErreicht()) {
        bool treffer = false;
        x += 0.5L;
        // The grid points from x to 50 are evaluated a block at a time; the
        // first root among them is taken.
        while (x <= 50 && !treffer) {
            if (W == nullptr) {
                x += 0.5L;
                continue;
            }
            stellen.clear();
            for (long double s = x; s <= 50 && stellen.size() < probierBlock; s += 0.5L)
                stellen.push_back(s);
            werte.resize(stellen.size());
            fehler.resize(stellen.size());
            auswertenAnStellen(W, stellen, werte, fehler);
            for (std::size_t i = 0; i < stellen.size() && !treffer; ++i) {
                x = stellen[i];
                if (fehler[i] == 0 && istNullstelle(x, werte[i])) {
                    treffer = true;
                    loesungsListe.insert(new TExtended(x, loesungsToleranzBei(x)));
                }
            }
            if (!treffer)
                x += 0.5L;
        }
        if (!treffer) {
            fertig = true;
        } else {
            gefunden = true;
            geteilt = true;
            TBinTreeNode* K = teilbaumKopie(W);
            linearfaktorAbspalten(F, W, true, x);
            // the rest is another polynomial: its coefficients are read anew
            gelesen = false;
            koeffizienten.clear();
            exakteKoeffizienten.clear();
            if (W != nullptr) {
                delete K;
                if (restGeschlossenLoesen(W, F)) {
                    fertig = true;
                    geschlossen = true;
                }
            } else {
                geteilt = false;
                W = K;
            }
            if (!fertig) {
                if (geteilt)
                    x -= 0.5L;
                zeile("Durch Probieren wird versucht, ");
                zeile("eine weitere Lösung im Bereich von " + allgemeinerZahlText(x + 0.5L) +
                      " bis 50 zu finden");
            }
        }
    }
    if (!gefunden) {
        zeile("Durch Probieren wurde keine Nullstelle gefunden - ");
        zeile("daher werden keine weiteren Verfahren eingesetzt");
        zeile("Falls es sich um ein Polynom 3. Grades handelt, wählen Sie den Menüpunkt");
        zeile("\"Kubische Gleichung mit Cardano lösen\".");
        // No root is not the same as no solution: the equation is left
        // unsolved, and says so.
        if (!faktorenModus)
            solveFehlerSetzen(fehlerKeineNullstelleGefunden);
    } else if (fertig && !geschlossen) {
        zeile("Durch Probieren wurde keine weitere Nullstelle gefunden - ");
        zeile("daher werden keine weiteren Verfahren eingesetzt");
    }
    erledigt = true;
    if (!geteilt) {
        setzen(W, nullptr);
        setzen(F, nullptr);
        R = nullptr;
        return false;
    }
    R = W;
    return gefunden;
}

bool TSolveTermTree::nullstelleGenauProbieren(const TBinTreeNode* t, std::vector<mpq_class> k,
                                              TBinTreeNode*& F, TBinTreeNode*& R)
{
    setzen(F, nullptr);
    setzen(R, nullptr);
    std::string x = onlyExistingVar(t);
    if (x.empty())
        x = std::string(1, loesungsVariable != '\0' ? loesungsVariable : 'x');
    // the polynomial of the coefficients p in the normal form the
    // simplifier leaves (powers rising from left to right), each number
    // with all its digits
    auto polynomBauen = [this, &x](const std::vector<mpq_class>& p) -> TBinTreeNode* {
        auto potenz = [this, &x](std::size_t i) {
            return i == 1 ? blattBauen(x)
                          : knotenBauen(blattBauen(x), "^", extendKnoten(static_cast<long double>(i)));
        };
        TBinTreeNode* kette = nullptr;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const mpq_class& c = p[i];
            if (sgn(c) == 0)
                continue;
            if (kette == nullptr) {
                if (i == 0)
                    kette = genauerZahlKnoten(c);
                else if (c == 1)
                    kette = potenz(i);
                else
                    kette = knotenBauen(genauerZahlKnoten(c), "*", potenz(i));
                continue;
            }
            const mpq_class betrag = abs(c);
            TBinTreeNode* summand =
                betrag == 1 ? potenz(i) : knotenBauen(genauerZahlKnoten(betrag), "*", potenz(i));
            kette = knotenBauen(kette, sgn(c) < 0 ? "-" : "+", summand);
        }
        return kette != nullptr ? kette : extendKnoten(0);
    };
    auto wert = [&k](const mpq_class& s) {
        mpq_class w = 0;
        for (auto it = k.rbegin(); it != k.rend(); ++it)
            w = w * s + *it;
        return w;
    };
    // a degree the long division by a root's factor would refuse is
    // refused before the search
    if (gradQ(k) - 1 > gradDifferenz) {
        zeile("Lösen einer Polynomgleichung: Es kann keine Polynomdivision durchgeführt werden, da der "
              "Grad des zu dividierenden Polynoms größer als " +
              allgemeinerZahlText(static_cast<long double>(gradDifferenz) + 1) + " ist");
        exponentenFehler = true;
        solveFehlerSetzen(fehlerPolynomGradZuHoch);
        erledigt = true;
        return false;
    }
    TBinTreeNode* W = teilbaumKopie(t);
    zeile("Lösen einer Polynomgleichung: Durch Probieren wird versucht, ");
    zeile("eine Lösung (mit der Schrittweite " + allgemeinerZahlText(0.5L) +
          ") im Bereich von -50 bis 50 zu finden");
    // the grid points i/2 from -50 to 50; a root found is tried again, it
    // may be a multiple one
    int i = -100;
    auto stelle = [](int j) {
        mpq_class s(j, 2);
        s.canonicalize();
        return s;
    };
    bool gefunden = false;
    bool geschlossen = false;
    while (gradQ(k) >= 2) {
        while (i <= 100 && sgn(wert(stelle(i))) != 0)
            ++i;
        if (i > 100)
            break;
        gefunden = true;
        const mpq_class x0 = stelle(i);
        // (noted as exact: a root beside it of the same 80-bit value stays
        // a root of its own)
        const long double x0Wert = genaueLoesungMerken(x0, true);
        loesungsListe.insert(new TExtended(x0Wert, loesungsToleranzBei(x0Wert)));
        TBinTreeNode* L = blattBauen(x);
        if (i != 0)
            L = knotenBauen(extendKnoten(-x0Wert), "+", L);
        zeile("Es wurde die Lösung " + zahlText(x0Wert) + " gefunden");
        zeile("Daher wird eine Polynomdivision mit " + text(L) + " durchgeführt");
        zeile("Die einzelnen Lösungsschritte einer Polynomdivision werden hier nicht angezeigt, "
              "sondern nur bei Wahl des entsprechenden Menüpunktes.");
        // synthetic division, exact: the remainder is the value 0
        std::vector<mpq_class> q(k.size() - 1);
        q.back() = k.back();
        for (std::size_t j = q.size() - 1; j >= 1; --j)
            q[j - 1] = k[j] + x0 * q[j];
        k = std::move(q);
        F = F == nullptr ? L : knotenBauen(L, "*", F);
        setzen(W, polynomBauen(k));
        zeile("Das Ergebnis ist der Term " + text(W));
        // a rest the closed solvers take (its typed digits kept)
        geschlossen = restGeschlossenLoesen(W, F);
        if (geschlossen)
            break;
        zeile("Durch Probieren wird versucht, ");
        zeile("eine weitere Lösung im Bereich von " + allgemeinerZahlText(x0Wert) + " bis 50 zu finden");
    }
    bool kubisch = false;
    if (!geschlossen && gradQ(k) == 3) {
        // no root on the grid: the cubic rest by Cardano's formulas, on its
        // exact coefficients
        zeile(gefunden ? "Durch Probieren wurde keine weitere Nullstelle gefunden - "
                       : "Durch Probieren wurde keine Nullstelle gefunden - ");
        zeile("daher wird die kubische Gleichung " + text(W) + "=0 mit den Formeln von Cardano gelöst");
        TListe* liste = nullptr;
        std::vector<std::pair<mpq_class, bool>> wurzeln;
        if (cardanoGenau(k, true, liste, &wurzeln)) {
            kubisch = true;
            // (cardanoGenau noted the exact roots)
            for (const auto& [w, rational] : wurzeln) {
                const long double v = gerundet(w);
                loesungsListe.insert(new TExtended(v, loesungsToleranzBei(v)));
            }
            std::string texte;
            for (const auto& [w, rational] : wurzeln)
                texte += (texte.empty() ? "" : "; ") + genauerZahlText(zahlDarstellung, w, rational);
            zeile((wurzeln.size() == 1 ? "Die Lösung der kubischen Gleichung ist "
                                       : "Die Lösungen der kubischen Gleichung sind ") + texte);
        } else {
            zeile("Die Lösungen der kubischen Gleichung ließen sich nicht trennen");
            if (!gefunden && !faktorenModus)
                solveFehlerSetzen(fehlerKeineNullstelleGefunden);
        }
        delete liste;
    } else if (!gefunden) {
        zeile("Durch Probieren wurde keine Nullstelle gefunden - ");
        zeile("daher werden keine weiteren Verfahren eingesetzt");
        if (!faktorenModus)
            solveFehlerSetzen(fehlerKeineNullstelleGefunden);
    } else if (!geschlossen) {
        zeile("Durch Probieren wurde keine weitere Nullstelle gefunden - ");
        zeile("daher werden keine weiteren Verfahren eingesetzt");
    }
    erledigt = true;
    R = W;
    return gefunden || kubisch;
}
