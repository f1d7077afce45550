// The check of the solutions by substitution into the equation as it was
// entered: values at which the equation cannot be evaluated, and values at
// which its two sides differ, are no solutions and are removed with an
// explanation.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"
#include "core/exakteZahl.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

std::string grundZeile(int fehlerNummer)
{
    switch (fehlerNummer) {
    case 6: return "einer Division durch 0";
    case 7: return "einer Wurzel aus einer negativen Zahl";
    case 9: return "einem nicht positiven Logarithmusargument";
    case 11: return "einem Wert außerhalb des zulässigen Bereichs bzw. des Termdefinitionsbereichs";
    case 13: return "einem unzulässigen Ausdruck (unzulässiger negativer Wert/Exponent/Wurzelindex)";
    case 20: return "einem nicht definierten tangens";
    case 21: return "einem nicht definierten cotangens";
    case 22: return "einem nicht definierten arcsinus";
    case 23: return "einem nicht definierten arccosinus";
    case 50: return "einem nicht zulässigen Ausdruck (z.B. Zahlbereichsüberschreitung)";
    default: return {};
    }
}

long double loesungsWert(TListe& liste, int i)
{
    const auto* x = dynamic_cast<const TExtended*>(liste.getElemN(i));
    return x != nullptr ? x->getValue() : 0;
}

void loesungEntfernen(TListe& liste, int i)
{
    liste.gotoN(i);
    liste.deleteElem();
}

} // namespace

// ---------------------------------------------------------------------------
// Values with what they carry
// ---------------------------------------------------------------------------

namespace loeserRegel {

namespace {

using nullRegel::TFehler;
using K = TKindOfToken;

// Deeper terms are not followed: the value is then not known, and the
// check falls back on its other tests (a cap on work, not a verdict).
constexpr int maxTiefe = 500;
// Whole powers up to this exponent are taken exactly.
constexpr long maxExakterExponent = 64;

TGenauerWert unbekannt()
{
    TGenauerWert w;
    w.bekannt = false;
    return w;
}

TGenauerWert undefiniert()
{
    TGenauerWert w;
    w.definiert = false;
    return w;
}

TGenauerWert gerundetWert(const TFehler& f)
{
    if (!std::isfinite(f.wert) || !(f.fehler >= 0))
        return unbekannt();
    TGenauerWert w;
    w.f = f;
    return w;
}

TGenauerWert exakterWert(const mpq_class& q)
{
    const long double g = gerundet(q);
    if (!std::isfinite(g))
        return unbekannt();
    TGenauerWert w;
    w.exakt = true;
    w.q = q;
    // the 80-bit value of q, rounded once
    w.f = TFehler{g, nullRegel::aufloesung * std::fabs(g)};
    return w;
}

// A number the term holds: exact when typed.
TGenauerWert zahlWert(long double z)
{
    if (const auto q = getippterWert(z))
        return exakterWert(*q);
    return gerundetWert(nullRegel::gerundet(z));
}

// a + d rounded away from a: the stretch around a must hold all of a's
// rounding, and a + d rounded to the nearest 80-bit number may fall short
// of it. The exact error of the sum (Knuth's two-sum) tells on which side
// of it the rounding fell.
long double auswaerts(long double a, long double d)
{
    const long double s = a + d;
    if (!std::isfinite(s))
        return s;
    const long double z = s - a;
    const long double rest = (a - (s - z)) + (d - z);
    if ((d > 0 && rest > 0) || (d < 0 && rest < 0))
        return std::nextafter(s, d > 0 ? HUGE_VALL : -HUGE_VALL);
    return s;
}

// The value of a function (or a power) at the rounded argument a, with the
// change it makes over a's rounding: the values at both ends of that
// stretch (and at 0 where it lies inside) are taken, so that a root of a
// value 0 within its rounding has the rounding's root as its own. f gives
// nullopt where it has no value. nullBreite: where f takes a value within
// it of 0 for 0 (sin, cos, tan, cot and ln in the term evaluator), a value
// 0 lies up to it from f's, and the change over the rounding may have
// been measured as 0 (sin at the ends of the rounding of pi's 80-bit
// value); the bound then holds it for each value taken.
//
// The unit's reduction of sin, cos, tan and cot (a 66-bit pi, off by up to
// |a|*2^(-66) in the reduced argument) needs no bound of its own: an
// argument has a rounding of at least 2^(-64)*|a| (an exact one that of
// its 80-bit value), and the change over it holds the reduction's error
// several times; where the two cancel, near an extreme, the reduction's
// error is of second order.
template <class Funktion>
TGenauerWert ueberRundung(const TFehler& a, Funktion f, long double nullBreite = 0)
{
    const std::optional<long double> mitte = f(a.wert);
    const long double links = auswaerts(a.wert, -a.fehler);
    const long double rechts = auswaerts(a.wert, a.fehler);
    if (!mitte) {
        // no value at the rounded argument: surely none where it has none
        // at the ends of its rounding either
        if (a.fehler > 0 && (f(links) || f(rechts)))
            return unbekannt();
        return undefiniert();
    }
    long double abweichung = 0;
    bool null = *mitte == 0;
    const auto ende = [&](long double t) {
        if (const auto w = f(t)) {
            abweichung = std::max(abweichung, std::fabs(*w - *mitte));
            null = null || *w == 0;
        }
    };
    if (a.fehler > 0) {
        ende(links);
        ende(rechts);
        if (links < 0 && rechts > 0)
            ende(0);
    }
    if (null)
        abweichung += 3 * nullBreite;
    // the function's own rounding (library functions are a few units off)
    return gerundetWert(TFehler{*mitte, abweichung + nullRegel::einheit * std::fabs(*mitte)});
}

TGenauerWert wertBei(TTermTree& baum, const TBinTreeNode* b, long double x, const mpq_class& xq,
                     int tiefe)
{
    if (b == nullptr || tiefe > maxTiefe)
        return unbekannt();
    const K art = baum.kind(b);
    if (b->left == nullptr && b->right == nullptr) {
        long double z = 0;
        if (art == K::variable)
            return exakterWert(xq);
        if (art == K::ganzeZahl || art == K::kommaZahl) {
            if (!baum.istZahl(b, z))
                return unbekannt();
            return zahlWert(z);
        }
        if (art == K::konstante)
            return gerundetWert(nullRegel::gerundet(baum.nodeToFloat(b)));
        return unbekannt();
    }
    if (art == K::klammerauf) {
        // a call: the name on the left, the argument on the right
        const TGenauerWert a = wertBei(baum, b->right, x, xq, tiefe + 1);
        if (!a.bekannt || !a.definiert)
            return a;
        const TKindOfFunction f = baum.kindOfFunction(b->left);
        if (a.exakt && f == TKindOfFunction::abs)
            return exakterWert(abs(a.q));
        if (a.exakt && f == TKindOfFunction::signum)
            return exakterWert(mpq_class(exaktesVorzeichen(a.q)));
        if (f == TKindOfFunction::keine)
            return unbekannt();
        const TBinTreeNode* name = b->left;
        // (the evaluator takes a value within schranke(|t|, 2) of 0 for 0,
        // see TTermTree::funktionswert)
        const bool nullNahe = f == TKindOfFunction::sinus || f == TKindOfFunction::cosinus ||
                              f == TKindOfFunction::tangens || f == TKindOfFunction::cotangens ||
                              f == TKindOfFunction::ln;
        const long double nullBreite =
            nullNahe ? nullRegel::schranke(std::fabs(a.f.wert) + a.f.fehler, 2) : 0.0L;
        return ueberRundung(
            a.f,
            [&](long double t) -> std::optional<long double> {
                const TError vorher = baum.termTreeError;
                baum.termTreeError = TError{};
                const long double w = baum.computeFunction(name, t);
                const bool gut = baum.termTreeError.number == 0 && std::isfinite(w);
                baum.termTreeError = vorher;
                if (!gut)
                    return std::nullopt;
                return w;
            },
            nullBreite);
    }
    if (art != K::plus && art != K::minus && art != K::mal && art != K::geteilt && art != K::hoch)
        return unbekannt();
    // a sign before a term: 0 - r, 0 + r
    const TGenauerWert l = b->left != nullptr ? wertBei(baum, b->left, x, xq, tiefe + 1)
                                              : exakterWert(mpq_class(0));
    if (!l.bekannt || !l.definiert)
        return l;
    const TGenauerWert r = wertBei(baum, b->right, x, xq, tiefe + 1);
    if (!r.bekannt || !r.definiert)
        return r;
    const bool exakt = l.exakt && r.exakt;
    switch (art) {
    case K::plus:
        return exakt ? exakterWert(l.q + r.q) : gerundetWert(l.f + r.f);
    case K::minus:
        return exakt ? exakterWert(l.q - r.q) : gerundetWert(l.f - r.f);
    case K::mal:
        return exakt ? exakterWert(l.q * r.q) : gerundetWert(l.f * r.f);
    case K::geteilt:
        if (r.exakt && r.q == 0)
            return undefiniert();
        if (exakt)
            return exakterWert(l.q / r.q);
        if (!(std::fabs(r.f.wert) > r.f.fehler))
            return unbekannt();
        return gerundetWert(l.f / r.f);
    default:
        break;
    }
    // a power
    if (r.exakt && r.q.get_den() == 1 && abs(r.q.get_num()) <= maxExakterExponent) {
        const long n = r.q.get_num().get_si();
        if (l.exakt) {
            if (l.q == 0 && n <= 0)
                return undefiniert();
            return exakterWert(bruchHoch(l.q, n));
        }
    }
    if (!r.exakt && r.f.fehler > 0) {
        // an exponent with a rounding of its own: not followed
        return unbekannt();
    }
    const long double e = r.f.wert;
    const bool ganz = e == std::floor(e);
    return ueberRundung(l.f, [e, ganz](long double t) -> std::optional<long double> {
        if ((t < 0 && !ganz) || (t == 0 && e <= 0))
            return std::nullopt;
        const long double w = std::pow(t, e);
        if (!std::isfinite(w))
            return std::nullopt;
        return w;
    });
}

} // namespace

TGenauerWert genauerWert(TTermTree& baum, const TBinTreeNode* b, long double x)
{
    if (!std::isfinite(x))
        return unbekannt();
    return wertBei(baum, b, x, binaerwert(x), 0);
}

std::optional<int> genauesVorzeichen(TTermTree& baum, const TBinTreeNode* b, long double x)
{
    const TGenauerWert w = genauerWert(baum, b, x);
    if (!w.bekannt || !w.definiert)
        return std::nullopt;
    if (w.exakt)
        return exaktesVorzeichen(w.q);
    return nullRegel::vorzeichen(w.f);
}

std::optional<int> vorzeichenDerDifferenz(TTermTree& baum, const TBinTreeNode* a,
                                          const TBinTreeNode* b)
{
    const TGenauerWert l = genauerWert(baum, a, 0);
    const TGenauerWert r = genauerWert(baum, b, 0);
    if (!l.bekannt || !l.definiert || !r.bekannt || !r.definiert)
        return std::nullopt;
    if (l.exakt && r.exakt)
        return exaktesVorzeichen(l.q - r.q);
    return nullRegel::vorzeichen(l.f - r.f);
}

bool nullstelleInnerhalbRundung(TTermTree& baum, const TBinTreeNode* b, long double x)
{
    const std::optional<int> mitte = genauesVorzeichen(baum, b, x);
    if (mitte && *mitte == 0)
        return true;
    // The solution itself is rounded: by its last step, and by the number
    // leaves it was computed through, each of which may hold its 15-digit
    // text for the value it was made from (blattRauschen), in up to
    // schritte steps. 1/x = 29,5*pi is solved as 1/x = 92,6769832808989,
    // and x = 2/(59*pi) comes out a hundred units off, where cos(1/x) is
    // -5*10^(-16) and changes its sign only beyond the rounding of the
    // last step. The narrow stretch is tried first: two zeros within the
    // wide one would leave the same sign at both of its ends.
    const long double breit = schritte * (blattRauschen + nullRegel::einheit);
    for (const long double anteil : {nullRegel::einheit, breit}) {
        const long double d = anteil * std::fabs(x);
        if (!(d > 0))
            return false;
        const std::optional<int> links = genauesVorzeichen(baum, b, x - d);
        const std::optional<int> rechts = genauesVorzeichen(baum, b, x + d);
        if ((links && *links == 0) || (rechts && *rechts == 0))
            return true;
        if (links && rechts && *links == -*rechts)
            return true;
    }
    return false;
}

bool nullstelleUnbestimmt(TTermTree& baum, const TBinTreeNode* b, long double x)
{
    if (x == 0 || !std::isfinite(x))
        return false;
    const TGenauerWert w = genauerWert(baum, b, x);
    if (w.bekannt && w.definiert && w.exakt)
        return false;
    for (const long double faktor : {0.6180339887498948482L, 1.4142135623730950488L}) {
        const std::optional<int> s = genauesVorzeichen(baum, b, x * faktor);
        if (!s || *s != 0)
            return false;
    }
    return true;
}

} // namespace loeserRegel

void TSolveTermTree::probeDurchfuehren()
{
    // Without solutions there is nothing to check (and nothing to write).
    if (alteGleichung == nullptr || alteGleichung->left == nullptr ||
        alteGleichung->right == nullptr || loesungsListe.empty())
        return;
    const TError solveFehler = solveTermTreeError;
    const TError simpFehler = simpTermTreeError;
    const std::unique_ptr<TBinTreeNode> eingegeben(alteGleichung->copy());

    if (!istBlattNull(alteGleichung->right)) {
        alteGleichung->left = knotenBauen(alteGleichung->left, "-", alteGleichung->right);
        alteGleichung->right = blattBauen("0");
    }

    // First pass: the difference of the two sides must be defined.
    for (int i = 0; i < loesungsListe.count();) {
        const long double v = loesungsWert(loesungsListe, i);
        long double wert = 0;
        const int fehler = auswerten(alteGleichung->left, v, wert);
        // A value the 80-bit evaluation cannot give (a denominator 0
        // within the rounding of its 80-bit terms) is taken where the
        // exact value has one: 1/(x^2-2,000000001*x+1,000000001) at
        // 1,0000000005.
        const auto genau = [&] {
            const loeserRegel::TGenauerWert w = loeserRegel::genauerWert(*this, alteGleichung->left, v);
            return w.bekannt && w.definiert;
        };
        if (fehler == 0 || genau()) {
            ++i;
            continue;
        }
        zeile(zahlText(v) + " in die Gleichung/" + "in den Funktionsterm eingesetzt führt zu ");
        zeile(grundZeile(fehler));
        zeile("Daher entfällt " + zahlText(v) + " als Lösung");
        loesungEntfernen(loesungsListe, i);
    }

    // The size of the terms that make up a side at v: the sum of the sizes
    // of its summands, a product's the product of its factors' sizes, a
    // quotient's its dividend's over the divisor's value. Near a zero both
    // sides may be tiny against their terms (x^2+10^10*x+1 at -10^10: two
    // terms of 10^20 that cancel), and what the rounding leaves of them is
    // no measure of a wrong value. -1 where a part cannot be evaluated.
    const auto termGroesse = [this](const auto& selbst, const TBinTreeNode* b,
                                    long double v) -> long double {
        if (b == nullptr)
            return 0;
        const TKindOfToken k = kind(b);
        const bool zweiOperanden = b->left != nullptr && b->right != nullptr;
        if (k == TKindOfToken::plus || k == TKindOfToken::minus || k == TKindOfToken::mal) {
            const long double l = selbst(selbst, b->left, v);
            const long double r = selbst(selbst, b->right, v);
            if (l < 0 || r < 0)
                return -1;
            return k == TKindOfToken::mal && zweiOperanden ? l * r : l + r;
        }
        if (k == TKindOfToken::geteilt && zweiOperanden) {
            long double n = 0;
            const long double z = selbst(selbst, b->left, v);
            if (z < 0 || auswerten(b->right, v, n) != 0 || n == 0)
                return -1;
            return z / std::fabs(n);
        }
        long double w = 0;
        return auswerten(b, v, w) == 0 ? std::fabs(w) : -1;
    };

    // Second pass: both sides must agree, relative to their size and to
    // that of their terms. After squaring every value is reported;
    // otherwise only a value that fails.
    if (!loesungsListe.empty()) {
        if (quadriert)
            zeile("Da das Quadrieren keine Äquivalenzumformung ist, muss eine Probe durchgeführt "
                  "werden.");
        const std::string gleichung = text(eingegeben.get());
        for (int i = 0; i < loesungsListe.count();) {
            const long double v = loesungsWert(loesungsListe, i);
            long double links = 0;
            long double rechts = 0;
            const bool auswertbar = auswerten(eingegeben->left, v, links) == 0 &&
                                    auswerten(eingegeben->right, v, rechts) == 0;
            // Both sides agree to probeToleranz of their size, or of that
            // of their terms; there is no absolute bound (sqrt(x) and
            // -10^(-9) differ at 10^(-18) by all they are).
            const long double groesse = std::max(std::fabs(links), std::fabs(rechts));
            const auto stimmt = [&] {
                const long double abstand = std::fabs(links - rechts);
                if (abstand <= probeToleranz * groesse)
                    return true;
                const long double l = termGroesse(termGroesse, eingegeben->left, v);
                const long double r = termGroesse(termGroesse, eingegeben->right, v);
                return l >= 0 && r >= 0 && abstand <= probeToleranz * (l + r);
            };
            // Or the difference of the sides is 0 within its rounding and
            // that of v (the equation at its exact values where they are
            // typed): sqrt3(x^2-2,000000001*x+1,000000001) at 1,000000001,
            // whose 80-bit terms leave 10^(-19), whose cube root is no
            // rounding any more.
            const auto stimmtGenau = [&] {
                return loeserRegel::nullstelleInnerhalbRundung(*this, alteGleichung->left, v);
            };
            // Neither holds where the equation is 0 within its rounding
            // over a stretch as wide as v: v is then no place it marks.
            const bool unbestimmt =
                loeserRegel::nullstelleUnbestimmt(*this, alteGleichung->left, v);
            // A solution refined from the exact values of a back-substitution
            // (e^x = 1,00000000000000000002 at 2*10^(-20)) is checked at its
            // refined value, where the 80-bit terms see only their rounding.
            const auto verfeinert = [&] {
                const long double l = termGroesse(termGroesse, eingegeben->left, v);
                const long double r = termGroesse(termGroesse, eingegeben->right, v);
                return l >= 0 && r >= 0 &&
                       genauerAlsNullstelleBestaetigt(alteGleichung->left, v, l + r);
            };
            if ((!unbestimmt && ((auswertbar && stimmt()) || stimmtGenau())) || verfeinert()) {
                if (quadriert)
                    zeile(zahlText(v) + " erfüllt die Gleichung " + gleichung);
                ++i;
                continue;
            }
            zeile(zahlText(v) + " ist keine Lösung von " + gleichung);
            zeile("Daher entfällt " + zahlText(v) + " als Lösung");
            zeile("Möglicherweise ist diese Entscheidung wegen aufgetretener Rundungsfehler falsch");
            loesungEntfernen(loesungsListe, i);
        }
    }

    solveTermTreeError = solveFehler;
    simpTermTreeError = simpFehler;
}
