// The integral calculus: the antiderivative, the definite integral from an
// antiderivative, the bound for a given integral value and improper
// integrals through limits of the antiderivative.

#include "calculus/analysisUnit.h"
#include "calculus/integralHilfe.h"

#include "calculus/exaktesPolynom.h"
#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "core/bruchSuche.h"
#include "core/exakteZahl.h"
#include "symbolic/Inttermclss.h"
#include "symbolic/rationalePolynome.h"
#include "calculus/unbekannteFunktion.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

using namespace integralHilfe;

namespace {

// The end of a line on a limit that is not a number: it does not exist, or
// whether it exists could not be decided.
std::string grenzwertFehlt(TGrenzWertArt art)
{
    return art == TGrenzWertArt::gnichtbestimmt ? " lässt sich mit den Verfahren des Programms nicht bestimmen"
                                                : " existiert nicht";
}

const char* const unentschiedenMeldung =
    "Ob das uneigentliche Integral existiert, lässt sich mit den Verfahren des Programms nicht entscheiden";

} // namespace

namespace {

using B = TBerechnungAnalysis;

constexpr long double grenzEpsilon = 1e-6L;
constexpr int grenzSchritte = 100;


} // namespace

TAnalysisMethoden::TAnalysisMethoden()
    : stammTermTree(std::make_unique<TIntTermTree>("", "")),
      untenTermTree(std::make_unique<TIntTermTree>("", "")),
      obenTermTree(std::make_unique<TIntTermTree>("", ""))
{
}

TAnalysisMethoden::~TAnalysisMethoden() = default;

void TAnalysisMethoden::regelnKuerzen(int anzahl)
{
    while (regelliste.count() > anzahl)
        regelliste.deleteLast();
}

namespace {

} // namespace

std::string TAnalysisMethoden::stammfunktion(TIntTermTree& t, bool& gemeldet)
{
    regelliste.clear();
    gemeldet = false;
    const bool parameterErlaubt =
        berechnungAnalysis == B::berechneStammfunktion || berechnungAnalysis == B::berechneBestimmtesIntegralParameter;
    if (!parameterErlaubt && t.varCount() > 1) {
        melden(ablehnung(t, "Der Funktionsterm darf höchstens eine Variable enthalten"));
        gemeldet = true;
        return {};
    }
    funktionsVariableFestlegen(t);
    // The wait text stands in the antiderivative's edit while the term is
    // integrated, and the edit gets its text back however this ends: a task
    // that shows the antiderivative writes it afterwards, and the helper
    // integrals of centroids and surfaces leave the shown one alone.
    struct TWarteText {
        TAnalysisMethoden& m;
        std::string vorher;
        ~TWarteText() { m.textSetzen("LabeledEditAufleitung", vorher); }
    } warten{*this, anzeige != nullptr ? anzeige->text("LabeledEditAufleitung") : std::string()};
    textSetzen("LabeledEditAufleitung", "Bitte warten");
    stammTermTree.reset(t.copy());
    // (a typed number 80 bits do not hold: the antiderivative's factors
    // computed from it are shown with all their digits)
    stammTermTree->gerechneteZiffernGanz = TIntTermTree::ungehalteneZahlEnthalten(t.root, false);
    int partiell = 3;
    if (anzeige != nullptr)
        partiell = anzeige->spinWert(berechnungAnalysis == B::berechneIntegralAbschnitte ? "SpinEditAbschnittPartiell"
                                                                                          : "SpinEditPartiell");
    stammTermTree->aktMaxAnzPartiell = partiell >= 1 ? partiell : 1;
    if (anzeige != nullptr && anzeige->sichtbar("CheckBoxTrigProdukte") &&
        anzeige->angekreuzt("CheckBoxTrigProdukte"))
        stammTermTree->trigProduktErsetzen = true;
    const bool lnAbs = anzeige != nullptr && anzeige->angekreuzt("CheckBoxAbsAnalysis");
    const bool erstPartiell = anzeige == nullptr || !anzeige->sichtbar("GroupBoxIntegrationsReihenfolge") ||
                              anzeige->angekreuzt("RadioButtonErstPartiell");
    std::string umgeformt;
    stammTermTree->integrate(lnAbs, erstPartiell, zahlDarstellung, umgeformt);
    if (stammTermTree->noError()) {
        if (!umgeformt.empty() && berechnungAnalysis != B::berechneZwischenFlaeche &&
            berechnungAnalysis != B::berechneZwischenFlaecheImIntervall &&
            berechnungAnalysis != B::berechneSchwerpunktZwischen)
            textSetzen("LabeledEditVereinfachteFunktion", umgeformt);
        stammTermTree->simplify();
        std::string ergebnisText = stammTermTree->getterm(zahlDarstellung);
        if (ergebnisText == "0" && t.gettermstring(TZahlDarstellung::alsDezimalZahl) != "0") {
            melden("Eine Stammfunktion konnte nicht ermittelt werden, da eine unglückliche Wahl der Teilfunktionen "
                   "bei der partiellen Integration vorliegt");
            ergebnisText.clear();
        }
        regelliste.clear();
        for (int i = 0; i < stammTermTree->intRegelliste.count(); ++i)
            regelliste.insertLast(stammTermTree->intRegelliste.getElemN(i)->copy());
        // With numbers of more digits than 80 bits hold the last rule's
        // line may write the result in another form (sqrt(a)/a for
        // 1/sqrt(a), a substitution ends with the back-substitution): the
        // form shown as the answer closes the lines.
        if (stammTermTree->genaueQuotienten && !ergebnisText.empty()) {
            const auto* letzte =
                regelliste.empty() ? nullptr : static_cast<const TString*>(regelliste.getElemLast());
            const std::string& zeile = letzte != nullptr ? letzte->getValue() : std::string();
            // (the line is the result, or ends with "=" and the result)
            bool endetMitErgebnis = zeile == ergebnisText;
            if (!endetMitErgebnis && zeile.size() > ergebnisText.size() &&
                zeile.compare(zeile.size() - ergebnisText.size(), ergebnisText.size(), ergebnisText) == 0) {
                std::string_view davor(zeile.data(), zeile.size() - ergebnisText.size());
                if (!davor.empty() && davor.back() == ' ')
                    davor.remove_suffix(1);
                endetMitErgebnis = !davor.empty() && davor.back() == '=';
            }
            if (!endetMitErgebnis) {
                const std::string v = t.funktionsVariable.empty() ? std::string("x") : t.funktionsVariable;
                regelliste.insertLast(new TString("Ergebnis nach Umformung: Integral(" + t.getterm(zahlDarstellung) +
                                                  ")d" + v + " = " + ergebnisText));
            }
        }
        return ergebnisText;
    }
    gemeldet = true;
    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    std::unique_ptr<TIntTermTree> probe(t.copy());
    if (probe->gebrochenRationalerTerm(zaehlerGrad, nennerGrad)) {
        if (nennerGrad >= 3)
            melden("Es können nur gebrochen rationale Funktionen mit einem Nennergrad kleiner als 3 integriert werden");
        else if (t.varCount() < 2)
            melden(stammTermTree->getErrorText());
        else
            melden("Es dürfen keine Formvariablen auftreten");
    } else if (stammTermTree->gradGemeldet) {
        gemeldet = false;
    } else {
        melden(stammTermTree->getErrorText());
    }
    return {};
}

bool TAnalysisMethoden::wertBestimmtesIntegral(TIntTermTree& t, long double lg, long double rg, long double& wert,
                                               long double* groesse)
{
    const std::string text = t.gettermstring(zahlDarstellung);
    auto zuKleinText = [&](long double stelle) {
        return "An der Stelle " + F(stelle) + " (Intervallgrenze/Schnittstelle) ist der Wert der Stammfunktion " +
               text + " zu klein, um damit zu rechnen";
    };
    // A value of the antiderivative below the smallest normal number is
    // taken as 0; the first such bound is kept for the test below.
    bool zuKlein = false;
    long double kleineStelle = 0;
    long double werte[2] = {0, 0};
    const long double stellen[2] = {lg, rg};
    // Where the 80-bit value fails, the value from the exact polynomial
    // parts (the argument of ln(x^2+2*x+1,00000000000000000002) rounds to 0
    // at -1); the difference is then taken from such values at both bounds.
    // With numbers of more digits than 80 bits hold the exact parts come
    // first: the 80-bit value may be finite and wrong where the parts
    // cancel (ln(ln(a)+ln(x)) at x = 10^9 for a = 10^(-9)*1,00000000000000000001,
    // whose argument is 10^(-20) where 80 bits leave a rounding of 10^(-18)).
    const bool genauZuerst = t.genaueQuotienten;
    std::optional<mpf_class> genaue[2];
    for (int i = 0; i < 2; ++i) {
        const long double stelle = stellen[i];
        if (!genauZuerst && funktionsWertBei(t, stelle, werte[i]))
            continue;
        if (genaue[i] = stammWertGenau(t, exakteStelle(stelle)); genaue[i]) {
            mpq_class q;
            mpq_set_f(q.get_mpq_t(), genaue[i]->get_mpf_t());
            werte[i] = gerundet(q);
            if (std::isfinite(werte[i]))
                continue;
            genaue[i].reset();
        }
        if (genauZuerst && funktionsWertBei(t, stelle, werte[i]))
            continue;
        if (wertZuKlein(t, stelle)) {
            werte[i] = 0;
            if (!zuKlein)
                kleineStelle = stelle;
            zuKlein = true;
            continue;
        }
        if (wertZuGross(t, stelle))
            melden("An der Stelle " + F(stelle) + " (Intervallgrenze/Schnittstelle) ist der Wert der Stammfunktion " +
                   text + " zu groß, um damit zu rechnen");
        else
            melden("An der Stelle " + F(stelle) + " (Intervallgrenze/Schnittstelle) ist die Stammfunktion " + text +
                   " nicht definiert");
        return false;
    }
    const long double unten = werte[0];
    const long double oben = werte[1];
    wert = oben - unten;
    if (genaue[0] || genaue[1]) {
        for (int i = 0; i < 2; ++i)
            if (!genaue[i])
                genaue[i] = stammWertGenau(t, exakteStelle(stellen[i]));
        if (genaue[0] && genaue[1]) {
            mpf_class differenz(*genaue[1]);
            differenz -= *genaue[0];
            mpq_class d;
            mpq_set_f(d.get_mpq_t(), differenz.get_mpf_t());
            wert = gerundet(d);
        }
    }
    if (groesse != nullptr)
        *groesse = std::fabs(oben) + std::fabs(unten);
    // The values taken as 0 are each below LDBL_MIN in magnitude: the
    // difference is given when they cannot reach its last digit (relative
    // to LDBL_EPSILON; the bound only says what the ignored values reach).
    if (zuKlein && !(std::fabs(wert) > 2 * LDBL_MIN / LDBL_EPSILON)) {
        melden(zuKleinText(kleineStelle));
        return false;
    }
    einsetzenZeilen(oben, unten, wert);
    return true;
}

namespace {

// The work bound of the exact integral, in bits: the size of the
// multiplied-out integrand's coefficients summed over them, and of the
// powers of a bound up to its degree. Within it the exact values take a
// few milliseconds; beyond it the antiderivative's term gives the value,
// so the bound decides only the way the value is computed, never a shown
// digit as 0.
constexpr double exakteIntegralBits = 1 << 20;

std::size_t bitsVon(const mpz_class& z)
{
    return mpz_sizeinbase(z.get_mpz_t(), 2);
}

std::size_t bitsVon(const mpq_class& q)
{
    return bitsVon(q.get_num()) + bitsVon(q.get_den());
}

// A value for the step lines and the result: finite and, unless it is 0,
// not below the smallest normal number once rounded.
bool darstellbar(const mpq_class& q, long double& x)
{
    x = gerundet(q);
    return std::isfinite(x) && (q == 0 || std::fabs(x) >= LDBL_MIN);
}

// q as the fraction form writes it (core/bruchSuche.h), else the decimal
// of q rounded once.
std::string exakterText(TZahlDarstellung darstellung, const mpq_class& q, long double gerundeterWert)
{
    if (darstellung == TZahlDarstellung::alsBruch)
        if (const std::optional<TBruch> b = bruchVonRational(q))
            return bruchToStr(*b);
    return floatToDezimalStr(gerundeterWert);
}

} // namespace

std::optional<TPolynomQ> TAnalysisMethoden::exakteStammfunktion(double bitGrenze, std::size_t grenzenBits)
{
    std::string variable;
    const std::optional<TPolynomProdukt> p = polynomProduktAusText(getippteFunktion(), variable);
    if (!p)
        return std::nullopt;
    // (a polynomial in another letter than the integration variable is a
    // constant to the antiderivative)
    if (funktionsTermtree == nullptr || (!variable.empty() && variable != funktionsTermtree->funktionsVariable))
        return std::nullopt;
    // the size of the multiplied-out coefficients, estimated from the
    // factors before any product is formed
    const int grad = gradQ(*p);
    double groesse = static_cast<double>(bitsVon(p->faktor));
    for (const auto& [g, exponent] : p->faktoren) {
        double faktorBits = std::log2(static_cast<double>(g.size()) + 1);
        for (const mpq_class& k : g)
            faktorBits += static_cast<double>(bitsVon(k));
        groesse += faktorBits * exponent;
    }
    const double grenze = bitGrenze > 0 ? bitGrenze : exakteIntegralBits;
    if ((grad + 1) * groesse > grenze || (grad + 1) * static_cast<double>(grenzenBits) > grenze)
        return std::nullopt;
    const TPolynomQ integrand = ausmultipliziert(*p);
    TPolynomQ stamm(integrand.size() + 1);
    for (std::size_t i = 0; i < integrand.size(); ++i)
        stamm[i + 1] = integrand[i] / static_cast<unsigned long>(i + 1);
    polynomQ::kuerzen(stamm);
    return stamm;
}

std::optional<TAnalysisMethoden::TExaktesIntegral> TAnalysisMethoden::bestimmtesIntegralExakt(double bitGrenze)
{
    if (anzeige == nullptr)
        return std::nullopt;
    const std::optional<mpq_class> a = exakterBruch(anzeige->text("LabeledEditLinkeGrenze"));
    const std::optional<mpq_class> b = exakterBruch(anzeige->text("LabeledEditRechteGrenze"));
    if (!a || !b)
        return std::nullopt;
    // a typed function that is no polynomial may be a quotient of them
    std::string variable;
    if (!polynomProduktAusText(getippteFunktion(), variable))
        return bestimmtesIntegralRational(*a, *b);
    const std::optional<TPolynomQ> stammQ = exakteStammfunktion(bitGrenze, std::max(bitsVon(*a), bitsVon(*b)));
    if (!stammQ)
        return std::nullopt;
    const TPolynomQ& stamm = *stammQ;
    const mpq_class unten = wertQ(stamm, *a);
    const mpq_class oben = wertQ(stamm, *b);
    const mpq_class differenz = oben - unten;
    long double u = 0;
    long double o = 0;
    TExaktesIntegral ergebnis;
    if (!darstellbar(unten, u) || !darstellbar(oben, o) || !darstellbar(differenz, ergebnis.wert))
        return std::nullopt;
    if (*b != *a && !darstellbar(mpq_class(differenz / (*b - *a)), ergebnis.mittelwert))
        return std::nullopt;
    ergebnis.text = exakterText(zahlDarstellung, differenz, ergebnis.wert);
    einsetzenZeilen(o, u, ergebnis.wert);
    return ergebnis;
}

namespace {

// The precision of the logarithms of the exact integral of a quotient: far
// beyond the cancellation between the partial fractions over two zeros
// that are written apart (their distance is above 10^(-15) of their size).
constexpr unsigned long logBits = 512;

// t + s*t^3/3 + t^5/5 + s*t^7/7 + ... with s = +1 (atanh) or -1 (arctan),
// summed until a term no longer reaches the last bit of the sum.
mpf_class ungeradeReihe(const mpf_class& t, bool wechselnd)
{
    mpf_class summe(t, logBits);
    if (sgn(t) == 0)
        return summe;
    const mpf_class t2(t * t, logBits);
    mpf_class potenz(t, logBits);
    mpf_class grenze(abs(t), logBits);
    mpf_div_2exp(grenze.get_mpf_t(), grenze.get_mpf_t(), logBits);
    for (unsigned long k = 3;; k += 2) {
        potenz *= t2;
        const mpf_class glied(potenz / k, logBits);
        if (abs(glied) < grenze)
            break;
        if (wechselnd && k % 4 == 3)
            summe -= glied;
        else
            summe += glied;
    }
    return summe;
}

// 2*atanh(t) = ln((1+t)/(1-t)) for |t| <= 1/3.
mpf_class zweiAtanh(const mpf_class& t)
{
    return mpf_class(2 * ungeradeReihe(t, false), logBits);
}

// ln(y) for y > 0: y = m*2^e with m in [1/2; 1), ln(m) = 2*atanh((m-1)/(m+1)).
mpf_class lnGenau(const mpf_class& y)
{
    long e = 0;
    mpf_get_d_2exp(&e, y.get_mpf_t());
    mpf_class m(y, logBits);
    if (e > 0)
        mpf_div_2exp(m.get_mpf_t(), m.get_mpf_t(), static_cast<mp_bitcnt_t>(e));
    else if (e < 0)
        mpf_mul_2exp(m.get_mpf_t(), m.get_mpf_t(), static_cast<mp_bitcnt_t>(-e));
    const mpf_class ln2 = zweiAtanh(mpf_class(mpf_class(1, logBits) / 3, logBits));
    const mpf_class lnM = zweiAtanh(mpf_class((m - 1) / (m + 1), logBits));
    return mpf_class(lnM + ln2 * e, logBits);
}

// arctan(t) for |t| <= 1/2^8 by its series.
mpf_class atanReihe(const mpf_class& t)
{
    return ungeradeReihe(t, true);
}

// arctan(t) for |t| <= 1: the argument halved (arctan(t) =
// 2*arctan(t/(1 + sqrt(1 + t^2)))) until the series converges fast.
mpf_class atanKlein(mpf_class t)
{
    unsigned long halbierungen = 0;
    mpf_class grenze(1, logBits);
    mpf_div_2exp(grenze.get_mpf_t(), grenze.get_mpf_t(), 8);
    while (abs(t) > grenze) {
        t = mpf_class(t / (1 + sqrt(mpf_class(1 + t * t, logBits))), logBits);
        ++halbierungen;
    }
    mpf_class wert = atanReihe(t);
    mpf_mul_2exp(wert.get_mpf_t(), wert.get_mpf_t(), halbierungen);
    return wert;
}

// pi = 16*arctan(1/5) - 4*arctan(1/239).
mpf_class piGenau()
{
    const mpf_class fuenftel(mpf_class(1, logBits) / 5, logBits);
    const mpf_class teil(mpf_class(1, logBits) / 239, logBits);
    return mpf_class(16 * atanKlein(fuenftel) - 4 * atanKlein(teil), logBits);
}

// The angle of the point (x; y) other than the origin, in (-pi; pi].
mpf_class winkel(const mpf_class& y, const mpf_class& x)
{
    const mpf_class pi = piGenau();
    if (sgn(x) == 0)
        return mpf_class(sgn(y) * pi / 2, logBits);
    // arctan(q) for |q| > 1 as pi/2 - arctan(1/q) (with the sign of q)
    const mpf_class q(y / x, logBits);
    const mpf_class halbPi(pi / 2, logBits);
    mpf_class a = abs(q) <= 1 ? atanKlein(q)
                              : mpf_class((sgn(q) > 0 ? halbPi : mpf_class(-halbPi, logBits)) -
                                              atanKlein(mpf_class(1 / q, logBits)),
                                          logBits);
    if (sgn(x) < 0)
        a = sgn(y) < 0 ? mpf_class(a - pi, logBits) : mpf_class(a + pi, logBits);
    return a;
}

// ln|(b - r)/(a - r)|, where neither bound is r and r does not lie between them.
std::optional<mpf_class> lnVerhaeltnis(const mpq_class& a, const mpq_class& b, const mpf_class& r)
{
    const mpf_class oben(mpf_class(b, logBits) - r, logBits);
    const mpf_class unten(mpf_class(a, logBits) - r, logBits);
    if (sgn(oben) == 0 || sgn(unten) == 0 || sgn(oben) != sgn(unten))
        return std::nullopt;
    return lnGenau(mpf_class(oben / unten, logBits));
}

// The value of the subtree b of the antiderivative t at the rational x with
// logBits bits: a polynomial in v exactly from the numbers its leaves hold
// (ln(x^2+2*x+1,00000000000000000002) has the argument 2*10^(-20) at -1,
// which 80 bits round to 0), sums, products, quotients, whole powers, ln,
// abs and arctan from such values; a number whose leaf is no exact one
// (pi) by its 80-bit value. nullopt for any other function and where the
// term has no value.
std::optional<mpf_class> genauerBaumWert(TTermTree& t, const TBinTreeNode* b, const std::string& v, const mpq_class& x,
                                         int tiefe)
{
    using K = TKindOfToken;
    if (b == nullptr || tiefe > 200)
        return std::nullopt;
    if (rationalesPolynom::PolynomQ p; rationalesPolynom::lesen(t, b, v, p, 0))
        return mpf_class(wertQ(p, x), logBits);
    if (b->left == nullptr && b->right == nullptr) {
        if (t.varCount(b) != 0)
            return std::nullopt;
        const long double w = t.treeValue(b);
        const bool ok = t.noError() && std::isfinite(w);
        t.resetError();
        if (!ok)
            return std::nullopt;
        return mpf_class(binaerwert(w), logBits);
    }
    auto teil = [&](const TBinTreeNode* n) { return genauerBaumWert(t, n, v, x, tiefe + 1); };
    switch (t.kind(b)) {
    case K::plus:
    case K::minus: {
        const std::optional<mpf_class> r = teil(b->right);
        if (!r)
            return std::nullopt;
        if (b->left == nullptr)
            return t.kind(b) == K::minus ? mpf_class(-*r, logBits) : *r;
        const std::optional<mpf_class> l = teil(b->left);
        if (!l)
            return std::nullopt;
        return t.kind(b) == K::minus ? mpf_class(*l - *r, logBits) : mpf_class(*l + *r, logBits);
    }
    case K::mal:
    case K::geteilt: {
        const std::optional<mpf_class> l = teil(b->left);
        const std::optional<mpf_class> r = l ? teil(b->right) : std::nullopt;
        if (!r)
            return std::nullopt;
        if (t.kind(b) == K::mal)
            return mpf_class(*l * *r, logBits);
        if (sgn(*r) == 0)
            return std::nullopt;
        return mpf_class(*l / *r, logBits);
    }
    case K::hoch: {
        const std::optional<mpq_class> e = rationalesPolynom::zahlWert(t, b->right);
        if (e && *e == mpq_class(1, 2)) {
            const std::optional<mpf_class> basis = teil(b->left);
            if (!basis || sgn(*basis) < 0)
                return std::nullopt;
            return mpf_class(sqrt(*basis), logBits);
        }
        if (!e || e->get_den() != 1 || abs(*e) > 64)
            return std::nullopt;
        const std::optional<mpf_class> basis = teil(b->left);
        if (!basis)
            return std::nullopt;
        const long n = e->get_num().get_si();
        if (n < 0 && sgn(*basis) == 0)
            return std::nullopt;
        mpf_class w(1, logBits);
        for (long k = 0; k < std::labs(n); ++k)
            w *= *basis;
        return n < 0 ? mpf_class(1 / w, logBits) : w;
    }
    case K::klammerauf: {
        const std::optional<mpf_class> a = teil(b->right);
        if (!a)
            return std::nullopt;
        if (b->left == nullptr)
            return a;
        using F = TKindOfFunction;
        switch (t.kindOfFunction(b->left)) {
        case F::ln:
            if (sgn(*a) <= 0)
                return std::nullopt;
            return lnGenau(*a);
        case F::abs: return mpf_class(abs(*a), logBits);
        case F::sqrt:
            if (sgn(*a) < 0)
                return std::nullopt;
            return mpf_class(sqrt(*a), logBits);
        case F::arctangens: return winkel(*a, mpf_class(1, logBits));
        default: return std::nullopt;
        }
    }
    default: return std::nullopt;
    }
}

} // namespace

std::optional<mpf_class> TAnalysisMethoden::stammWertGenau(TIntTermTree& stamm, const mpq_class& x)
{
    const std::string v = stamm.funktionsVariable.empty() ? std::string("x") : stamm.funktionsVariable;
    return genauerBaumWert(stamm, stamm.root, v, x, 0);
}

bool TAnalysisMethoden::stammWertGerundet(TIntTermTree& stamm, const mpq_class& x, bool genau, long double& wert)
{
    if (!genau && funktionsWertBei(stamm, gerundet(x), wert))
        return true;
    const std::optional<mpf_class> w = stammWertGenau(stamm, x);
    if (!w)
        return false;
    mpq_class q;
    mpq_set_f(q.get_mpq_t(), w->get_mpf_t());
    wert = gerundet(q);
    return std::isfinite(wert);
}

// The highest degree of a denominator that is a power of a linear factor
// (and of its numerator) integrated exactly; beyond it the work grows.
constexpr std::size_t maxPotenzNennerGrad = 64;

std::optional<TAnalysisMethoden::TExaktesIntegral> TAnalysisMethoden::bestimmtesIntegralRational(const mpq_class& a,
                                                                                                const mpq_class& b,
                                                                                                bool nurUngehalten)
{
    if (funktionsTermtree == nullptr || stammTermTree == nullptr)
        return std::nullopt;
    // the typed quotient z/n, n of degree 2 with real zeros, all its
    // coefficients known exactly
    // (each typed number with all its digits: 1,00000000000000000002 is
    // not 1)
    TTermTree getippt(getippteFunktion());
    getippt.ziffernBehalten = true;
    getippt.build();
    const TBinTreeNode* w = getippt.root;
    if (!getippt.noError() || w == nullptr || getippt.kind(w) != TKindOfToken::geteilt)
        return std::nullopt;
    const std::string& x = funktionsTermtree->funktionsVariable;
    rationalesPolynom::PolynomQ z;
    rationalesPolynom::PolynomQ n;
    if (!rationalesPolynom::lesen(getippt, w->left, x, z) || !rationalesPolynom::lesen(getippt, w->right, x, n) ||
        n.size() < 2 || (n.size() > 3 && (n.size() > maxPotenzNennerGrad + 1 || z.size() > maxPotenzNennerGrad + 1)))
        return std::nullopt;
    const auto gehalten = [](const rationalesPolynom::PolynomQ& p) {
        return std::all_of(p.begin(), p.end(), [](const mpq_class& k) { return vomLoeserGehalten(k); });
    };
    const bool genau = !gehalten(z) || !gehalten(n);
    if (nurUngehalten && !genau)
        return std::nullopt;
    // the integral rounded once, with the antiderivative's values at the
    // bounds in the lines
    const auto abschliessen = [&](const mpq_class& rational, const mpf_class& logarithmen, bool mitLogarithmen,
                                  bool wertGenau) -> std::optional<TExaktesIntegral> {
        mpq_class differenz;
        mpq_set_f(differenz.get_mpq_t(), logarithmen.get_mpf_t());
        differenz += rational;
        // the values of the antiderivative shown at the bounds are its own;
        // where a coefficient holds more digits than 80 bits, with all of them
        // (0,5*ln(x^2+2*x+1,00000000000000000002) is 0,5*ln(2*10^(-20)) at -1,
        // and its 80-bit argument 0)
        long double o = 0;
        long double u = 0;
        TExaktesIntegral ergebnis;
        if (!stammWertGerundet(*stammTermTree, b, wertGenau, o) || !stammWertGerundet(*stammTermTree, a, wertGenau, u) ||
            !darstellbar(differenz, ergebnis.wert))
            return std::nullopt;
        if (b != a && !darstellbar(mpq_class(differenz / (b - a)), ergebnis.mittelwert))
            return std::nullopt;
        ergebnis.text =
            !mitLogarithmen ? exakterText(zahlDarstellung, differenz, ergebnis.wert) : floatToDezimalStr(ergebnis.wert);
        einsetzenZeilen(o, u, ergebnis.wert);
        return ergebnis;
    };
    if (n.size() > 3) {
        // A*(x - r)^k with k >= 3: the numerator in powers of u = x - r
        // (c_j/A)*u^(j-k), integrated term by term exactly, the term u^(-1)
        // as ln(u(b)/u(a)); the antiderivative's values at the bounds (a
        // zero 10^12/7 and bounds near 1) cancel in all their digits
        const std::size_t k = n.size() - 1;
        const mpq_class A = n[k];
        const mpq_class r = -n[k - 1] / (A * static_cast<unsigned long>(k));
        rationalesPolynom::PolynomQ potenz{A};
        for (std::size_t i = 0; i < k; ++i)
            potenz = rationalesPolynom::produkt(potenz, rationalesPolynom::PolynomQ{-r, mpq_class(1)});
        if (potenz != n || a == r || b == r || (a < r) != (b < r))
            return std::nullopt;
        // the coefficients c_j: the remainders of dividing by x - r again and again
        std::vector<mpq_class> c;
        rationalesPolynom::PolynomQ rest = z;
        polynomQ::kuerzen(rest);
        while (!rest.empty()) {
            mpq_class uebertrag = 0;
            rationalesPolynom::PolynomQ quotient(rest.size() - 1);
            for (std::size_t i = rest.size(); i-- > 0;) {
                uebertrag = uebertrag * r + rest[i];
                if (i > 0)
                    quotient[i - 1] = uebertrag;
            }
            c.push_back(uebertrag);
            rest = std::move(quotient);
        }
        const mpq_class ua = a - r;
        const mpq_class ub = b - r;
        mpq_class rational = 0;
        mpf_class logarithmen(0, logBits);
        bool mitLogarithmen = false;
        for (std::size_t j = 0; j < c.size(); ++j) {
            if (sgn(c[j]) == 0)
                continue;
            const long e = static_cast<long>(j) - static_cast<long>(k) + 1;
            if (e == 0) {
                logarithmen = mpf_class(mpf_class(mpq_class(c[j] / A), logBits) * lnGenau(mpf_class(ub / ua, logBits)),
                                        logBits);
                mitLogarithmen = true;
            } else {
                rational += c[j] / A * (bruchHoch(ub, e) - bruchHoch(ua, e)) / e;
            }
        }
        return abschliessen(rational, logarithmen, mitLogarithmen, true);
    }
    rationalesPolynom::PolynomQ quotient;
    rationalesPolynom::PolynomQ rest;
    if (!rationalesPolynom::teilen(z, n, quotient, rest))
        return std::nullopt;
    // the polynomial part exactly
    TPolynomQ stamm(quotient.size() + 1);
    for (std::size_t i = 0; i < quotient.size(); ++i)
        stamm[i + 1] = quotient[i] / static_cast<unsigned long>(i + 1);
    polynomQ::kuerzen(stamm);
    mpq_class rational = wertQ(stamm, b) - wertQ(stamm, a);
    mpf_class logarithmen(0, logBits);
    bool mitLogarithmen = true;
    // a linear denominator: k/(B*x + C) has the integral (k/B)*ln(n(b)/n(a))
    // with the quotient of the two values taken exactly (ln(1+10^(-9)*x)
    // near 0 does not cancel); the bound lines from the exact parts too
    const bool linear = n.size() == 2;
    const mpq_class A = linear ? mpq_class(0) : n[2];
    const mpq_class m = !linear && rest.size() > 1 ? rest[1] : mpq_class(0);
    const mpq_class k = rest.empty() ? mpq_class(0) : rest[0];
    const mpq_class D = linear ? mpq_class(0) : mpq_class(n[1] * n[1] - 4 * A * n[0]);
    if (linear) {
        const mpq_class na = wertQ(n, a);
        const mpq_class nb = wertQ(n, b);
        if (sgn(na) == 0 || sgn(nb) == 0 || sgn(na) != sgn(nb))
            return std::nullopt;
        if (const mpq_class verhaeltnis = nb / na; sgn(k) != 0 && verhaeltnis != 1)
            logarithmen = mpf_class(mpf_class(mpq_class(k / n[1]), logBits) * lnGenau(mpf_class(verhaeltnis, logBits)),
                                    logBits);
    } else if (sgn(D) < 0) {
        // no real zero: A*x^2 + B*x + C = A*((x - h)^2 + s^2), and
        // (m*x + k)/(A*x^2 + B*x + C) = (m/(2*A))*n'/n + (k + m*h)/(A*((x - h)^2 + s^2)),
        // whose integral is (m/(2*A))*ln(n(b)/n(a)) + (k + m*h)/(A*s)*(arctan(u) - arctan(w))
        // with u = (b - h)/s, w = (a - h)/s; the difference of the arctan
        // is the angle of (u - w; 1 + u*w), or of ((b - a)*s; s^2 + (b - h)*(a - h)),
        // which does not cancel.
        const mpq_class h = -n[1] / (2 * A);
        const mpq_class s2 = -D / (4 * A * A);
        const mpf_class s = sqrt(mpf_class(s2, logBits));
        const mpf_class y(mpf_class(mpq_class(b - a), logBits) * s, logBits);
        const mpf_class xq(mpq_class(s2 + (b - h) * (a - h)), logBits);
        const mpf_class bogen(sgn(b - a) == 0 ? mpf_class(0, logBits) : winkel(y, xq), logBits);
        logarithmen = mpf_class(mpf_class(mpq_class((k + m * h) / A), logBits) * bogen / s, logBits);
        // (ln(1) = 0 exactly: symmetric bounds of an odd part)
        if (const mpq_class verhaeltnis = wertQ(n, b) / wertQ(n, a); sgn(m) != 0 && verhaeltnis != 1) {
            const mpf_class faktor(mpq_class(m / (2 * A)), logBits);
            logarithmen += mpf_class(faktor * lnGenau(mpf_class(verhaeltnis, logBits)), logBits);
        }
    } else if (sgn(D) == 0) {
        // (m*x + k)/(A*(x - r)^2) = (m/A)/(x - r) + ((k + m*r)/A)/(x - r)^2
        const mpq_class r = -n[1] / (2 * A);
        if (a == r || b == r || (a < r) != (b < r))
            return std::nullopt;
        rational += (k + m * r) / A * (1 / (a - r) - 1 / (b - r));
        mitLogarithmen = sgn(m) != 0;
        if (mitLogarithmen) {
            const std::optional<mpf_class> l = lnVerhaeltnis(a, b, mpf_class(r, logBits));
            if (!l)
                return std::nullopt;
            logarithmen = mpf_class(*l * mpf_class(m / A, logBits), logBits);
        }
    } else {
        // v1/(x - x1) + v2/(x - x2), x1 the zero of larger size from the
        // sum and x2 by Vieta (no cancellation)
        mpf_class wurzel(D, logBits);
        wurzel = sqrt(wurzel);
        const mpf_class minusB(-n[1], logBits);
        const mpf_class summe(sgn(n[1]) > 0 ? mpf_class(minusB - wurzel, logBits) : mpf_class(minusB + wurzel, logBits));
        const mpf_class x1(summe / mpf_class(2 * A, logBits), logBits);
        const mpf_class x2(mpf_class(n[0] / A, logBits) / x1, logBits);
        const mpf_class abstand(x1 - x2, logBits);
        const mpf_class af(A, logBits);
        const mpf_class mf(m, logBits);
        const mpf_class kf(k, logBits);
        const mpf_class v1((mf * x1 + kf) / (af * abstand), logBits);
        const mpf_class v2((mf * x2 + kf) / (-af * abstand), logBits);
        const std::optional<mpf_class> l1 = lnVerhaeltnis(a, b, x1);
        const std::optional<mpf_class> l2 = lnVerhaeltnis(a, b, x2);
        if (!l1 || !l2)
            return std::nullopt;
        logarithmen = mpf_class(v1 * *l1 + v2 * *l2, logBits);
    }
    return abschliessen(rational, logarithmen, mitLogarithmen, genau || linear);
}

void TAnalysisMethoden::einsetzenZeilen(long double o, long double u, long double wert)
{
    regelZeile("Einsetzen der oberen Grenze in die Stammfunktion ergibt:");
    regelZeile(F(o));
    regelZeile("Einsetzen der unteren Grenze in die Stammfunktion ergibt:");
    regelZeile(F(u));
    regelZeile("Die Differenz ist der Wert des bestimmten Integrals:");
    regelZeile(F(wert));
}

long double TAnalysisMethoden::grenzeBestimmen(TIntTermTree& t, bool rechts, long double g, long double wert,
                                               std::string& fehlerText)
{
    fehlerText.clear();
    bool gemeldet = false;
    const std::string stamm = stammfunktion(t, gemeldet);
    if (stamm == "0") {
        fehlerText = "Der Graph darf nicht die x-Achse sein";
        return 0;
    }
    if (stamm.empty()) {
        fehlerText = "gemeldet";
        return 0;
    }
    long double fg = 0;
    if (!funktionsWertBei(*stammTermTree, g, fg)) {
        stammTermTree->treeValue(g);
        fehlerText = stammTermTree->getErrorText();
        stammTermTree->resetError();
        return 0;
    }
    textSetzen("LabeledEditAufleitung", stamm);
    const std::string v = t.funktionsVariable;
    regelZeile("Stammfunktion F(" + v + ")=" + stamm);
    std::string gleichung;
    if (rechts) {
        regelZeile("Aufstellen der Gleichung F(" + v + ")-F(" + F(g) + ")=" + F(wert));
        gleichung = stamm + "-(" + F(fg) + ")=" + F(wert);
    } else {
        regelZeile("Aufstellen der Gleichung F(" + F(g) + ")-F(" + v + ")=" + F(wert));
        gleichung = F(fg) + "-(" + stamm + ")=" + F(wert);
    }
    regelZeile(gleichung);
    TSolveTermTree baum(gleichung, t.option);
    baum.build();
    if (baum.noError())
        baum.solve(false, zahlDarstellung);
    for (int i = 0; i < baum.solveRegelliste.count(); ++i)
        regelliste.insertLast(baum.solveRegelliste.getElemN(i)->copy());
    fehlerText = "Es konnte keine Lösung gefunden werden";
    long double wahl = g;
    bool erste = true;
    // The size of the bounds: the given one and every solution. A solution
    // within a tiny part of it is the given bound (a bound of 10^(-13) is
    // not -10^(-13)).
    long double groesse = std::fabs(g);
    for (int i = 0; i < baum.loesungsListe.count(); ++i)
        if (const auto* e = dynamic_cast<const TExtended*>(baum.loesungsListe.getElemN(i)))
            groesse = std::max(groesse, std::fabs(e->getValue()));
    for (int i = 0; i < baum.loesungsListe.count(); ++i) {
        const auto* e = dynamic_cast<const TExtended*>(baum.loesungsListe.getElemN(i));
        if (e == nullptr)
            continue;
        const long double s = e->getValue();
        // A bound equal to the given one spans the empty interval: its
        // integral is 0 for every function and no answer to the task.
        if (std::fabs(s - g) <= 1e-12L * groesse) {
            regelZeile("Der Wert " + F(s) + " kommt als " + (rechts ? "rechte" : "linke") +
                       " Grenze nicht in Betracht, da er gleich der " + (rechts ? "linken" : "rechten") +
                       " Grenze " + F(g) + " ist");
            continue;
        }
        if (rechts) {
            if (s < g) {
                regelZeile("Der Wert " + F(s) + " kommt als rechte Grenze nicht in Betracht, " +
                           "da er kleiner als die linke Grenze " + F(g) + " ist");
                continue;
            }
            fehlerText.clear();
            if (!erste && wahl <= s) {
                regelZeile("Der Wert " + F(s) + " wird als Lösung für die rechte Grenze ausgeschlossen, " +
                           "da es eine näher an der linken Grenze " + F(g) + " liegende Lösung gibt");
                continue;
            }
        } else {
            if (s > g) {
                regelZeile("Der Wert " + F(s) + " kommt als linke Grenze nicht in Betracht, " +
                           "da er größer als die rechte Grenze " + F(g) + " ist");
                continue;
            }
            fehlerText.clear();
            if (!erste && wahl >= s) {
                regelZeile("Der Wert " + F(s) + " wird als Lösung für die linke Grenze ausgeschlossen, " +
                           "da es eine näher an der rechten Grenze " + F(g) + " liegende Lösung gibt");
                continue;
            }
        }
        wahl = s;
        erste = false;
    }
    if (!erste)
        wahl = grenzePolieren(wahl, rechts, g, wert);
    return wahl;
}

// The solver works on the equation as text, with F(g) and the value rounded
// to 15 digits, so a rational bound comes back as 1,00000000000001. A
// fraction with a small denominator next to it replaces it when it fits
// the equation F(b)-F(a)=wert at least as well.
long double TAnalysisMethoden::grenzePolieren(long double s, bool rechts, long double g, long double wert)
{
    std::int64_t ganz = 0;
    long double rest = 0;
    bruchGanzUndRest(s, ganz, rest);
    long double kandidat = static_cast<long double>(ganz);
    if (rest != 0) {
        const std::optional<TBruchTreffer> b = bruchSuchen(rest);
        if (!b)
            return s;
        kandidat += static_cast<long double>(b->zaehler) / static_cast<long double>(b->nenner);
    }
    if (kandidat == s)
        return s;
    long double fg = 0;
    long double fs = 0;
    long double fk = 0;
    TIntTermTree& stamm = *stammTermTree;
    if (!funktionsWertBei(stamm, g, fg) || !funktionsWertBei(stamm, s, fs) || !funktionsWertBei(stamm, kandidat, fk))
        return s;
    auto rest_ = [&](long double f) { return std::fabs((rechts ? f - fg : fg - f) - wert); };
    if (rest_(fk) > rest_(fs))
        return s;
    regelZeile("Die Lösung " + F(s) + " ist gerundet; der Bruch " + F(kandidat) +
               " erfüllt die Gleichung mindestens ebenso genau und ist die gesuchte Grenze");
    return kandidat;
}

std::optional<std::vector<long double>> TAnalysisMethoden::lueckenImUneigentlichenBereich(TIntTermTree& t,
                                                                                       bool minusUnendlich,
                                                                                       bool plusUnendlich)
{
    const long double a = minusUnendlich ? -std::numeric_limits<long double>::infinity() : grlinks;
    const long double b = plusUnendlich ? std::numeric_limits<long double>::infinity() : grrechts;
    const auto luecken = definitionsLueckenAlgebraisch(t);
    std::vector<long double> innen;
    auto sammeln = [&](TSortListe& liste) {
        for (int i = 0; i < liste.count(); ++i) {
            const TBase* e = liste.getElemN(i);
            long double x = 0;
            if (const auto* l = dynamic_cast<const TLuecke*>(e))
                x = l->wert;
            else if (const auto* p = dynamic_cast<const TTPunkt*>(e))
                x = p->punkt.v.x;
            else
                continue;
            const long double rand = 1e-9L * (1 + std::fabs(x));
            if (x > a + rand && x < b - rand)
                innen.push_back(x);
        }
    };
    sammeln(*luecken);
    const bool beschraenkt = !minusUnendlich && !plusUnendlich;
    if (lueckenNachsuchen(*luecken, beschraenkt)) {
        // An unbounded range is searched where the denominators can have
        // zeros: within the bound on them.
        long double li = a;
        long double re = b;
        if (!beschraenkt) {
            const std::optional<long double> s = nennerNullstellenSchranke(t);
            if (!s)
                return std::nullopt;
            li = std::max(li, -*s);
            re = std::min(re, *s);
        }
        if (li <= re)
            sammeln(*definitionsLueckenNumerisch(t, li, re));
    }
    std::sort(innen.begin(), innen.end());
    innen.erase(std::unique(innen.begin(), innen.end(),
                            [](long double u, long double v) { return std::fabs(u - v) <= 1e-9L * (1 + std::fabs(u)); }),
                innen.end());
    return innen;
}

bool TAnalysisMethoden::uneigentlichGeteilt(TIntTermTree& t, bool minusUnendlich, bool plusUnendlich,
                                            const std::vector<long double>& luecken, long double& wert)
{
    TIntTermTree& stammBaum = *stammTermTree;
    const std::string v = t.funktionsVariable.empty() ? std::string("x") : t.funktionsVariable;
    std::string stellen;
    for (std::size_t i = 0; i < luecken.size(); ++i)
        stellen += (i == 0 ? "" : (i + 1 == luecken.size() ? " und " : ", ")) + F(luecken[i]);
    regelZeile((luecken.size() == 1 ? "Die Definitionslücke " + stellen + " liegt"
                                    : "Die Definitionslücken " + stellen + " liegen") +
               " im Integrationsintervall: Das Integral wird dort geteilt, und jedes Teilintegral wird an den "
               "Definitionslücken als uneigentliches Integral berechnet");
    // The ends of the parts: the bounds (infinite ones as infinities) and
    // the gaps between them.
    std::vector<long double> ende;
    ende.push_back(minusUnendlich ? -std::numeric_limits<long double>::infinity() : grlinks);
    ende.insert(ende.end(), luecken.begin(), luecken.end());
    ende.push_back(plusUnendlich ? std::numeric_limits<long double>::infinity() : grrechts);
    auto text = [&](long double x) {
        return std::isinf(x) ? std::string(x < 0 ? "minus unendlich" : "plus unendlich") : F(x);
    };
    // Set when a limit could not be decided: the integral is then not said
    // not to exist.
    bool unentschieden = false;
    // F at one end of a part: its value at a bound where the function is
    // defined, else its one-sided limit from inside the part.
    auto amEnde = [&](long double x, bool vonRechts, bool istLuecke, long double& w) {
        if (std::isinf(x)) {
            std::unique_ptr<TIntTermTree> kopie(stammBaum.copy());
            const int vorher = regelliste.count();
            bool erledigt = false;
            const TGrenzWertArt art = grenzWertBestimmungGegenUnendlich(*kopie, x > 0, grenzEpsilon, grenzSchritte,
                                                                        grenzSchritte, w, erledigt);
            const bool ok = art == TGrenzWertArt::gExistiert;
            unentschieden = unentschieden || art == TGrenzWertArt::gnichtbestimmt;
            regelnKuerzen(vorher);
            regelZeile(ok ? "Der Grenzwert der Stammfunktion F für " + v + " gegen " + text(x) + " ist " + F(w)
                          : "Der Grenzwert der Stammfunktion F für " + v + " gegen " + text(x) +
                                grenzwertFehlt(art));
            return ok;
        }
        long double ft = 0;
        if (!istLuecke && funktionsWertBei(t, x, ft) && funktionsWertBei(stammBaum, x, w)) {
            regelZeile("Die Stammfunktion ist an der Grenze " + F(x) + " definiert: F(" + F(x) + ")=" + F(w));
            return true;
        }
        const std::string seite = vonRechts ? "rechte" : "linke";
        const TGrenzWertArt art = grenzwertBestimmung(stammBaum, x, grenzEpsilon, vonRechts, grenzSchritte,
                                                      grenzSchritte, w);
        const bool ok = art == TGrenzWertArt::gExistiert;
        unentschieden = unentschieden || art == TGrenzWertArt::gnichtbestimmt;
        regelZeile(ok ? "Der " + seite + " Grenzwert der Stammfunktion F für " + v + " gegen " + F(x) + " ist " + F(w)
                      : "Der " + seite + " Grenzwert der Stammfunktion F für " + v + " gegen " + F(x) +
                            grenzwertFehlt(art));
        return ok;
    };
    wert = 0;
    for (std::size_t k = 0; k + 1 < ende.size(); ++k) {
        regelZeile(std::to_string(k + 1) + ". Teilintegral von " + text(ende[k]) + " bis " + text(ende[k + 1]) + ":");
        long double unten = 0;
        long double oben = 0;
        const bool untenOk = amEnde(ende[k], true, k > 0, unten);
        const bool obenOk = untenOk && amEnde(ende[k + 1], false, k + 2 < ende.size(), oben);
        if ((!untenOk || !obenOk) && unentschieden) {
            melden(unentschiedenMeldung);
            regelZeile(unentschiedenMeldung);
            return false;
        }
        if (!untenOk || !obenOk) {
            melden("Das uneigentliche Integral existiert nicht");
            regelZeile("Da das " + std::to_string(k + 1) +
                       ". Teilintegral nicht existiert, existiert auch das uneigentliche Integral nicht");
            return false;
        }
        regelZeile("Das " + std::to_string(k + 1) + ". Teilintegral hat den Wert " + F(oben - unten));
        wert += oben - unten;
    }
    regelZeile("Der Wert des uneigentlichen Integrals ist die Summe der Teilintegrale: " + F(wert));
    return true;
}

namespace {

// The limit of a copy of the antiderivative towards plus or minus
// infinity; the steps the search writes are removed again.
struct TUnendlichGrenze {
    bool existiert = false;
    TGrenzWertArt art = TGrenzWertArt::gnichtbestimmt;
    long double wert = 0;
};

} // namespace

bool TAnalysisMethoden::uneigentlichesIntegral(TIntTermTree& t, bool minusUnendlich, bool plusUnendlich,
                                               long double& wert)
{
    bool gemeldet = false;
    const std::string stamm = stammfunktion(t, gemeldet);
    if (stamm.empty()) {
        if (!gemeldet)
            melden("Es konnte keine Stammfunktion bestimmt werden");
        return false;
    }
    const long double a = grlinks;
    const long double b = grrechts;
    long double y = 0;
    const bool beideEndlich = !minusUnendlich && !plusUnendlich;
    // A gap inside the range makes the integral improper there, even with
    // both bounds defined: it is split at the gaps.
    const std::optional<std::vector<long double>> gefunden =
        lueckenImUneigentlichenBereich(t, minusUnendlich, plusUnendlich);
    if (!gefunden) {
        melden("Es können evtl. nicht alle Definitionslücken im unbeschränkten Integrationsbereich bestimmt "
               "werden - das uneigentliche Integral wird daher nicht berechnet");
        return false;
    }
    const std::vector<long double>& luecken = *gefunden;
    if (!luecken.empty()) {
        textSetzen("LabeledEditAufleitung", stamm);
        regelZeile("");
        regelZeile("Zur Information über evtl. Grenzwertberechnungen siehe den Analysis-Menüpunkt \"Grenzwert\"");
        regelZeile("");
        algorithmenArt = minusUnendlich && plusUnendlich ? TAlgorithmenArt::schraffiereAlles
                         : minusUnendlich               ? TAlgorithmenArt::schraffiereLinks
                         : plusUnendlich                ? TAlgorithmenArt::schraffiereRechts
                                                        : TAlgorithmenArt::schraffiereMittig;
        return uneigentlichGeteilt(t, minusUnendlich, plusUnendlich, luecken, wert);
    }
    if (beideEndlich && funktionsWertBei(t, a, y) && funktionsWertBei(t, b, y)) {
        melden("Die Funktion ist sowohl an der linken als auch an der rechten Grenze definiert - es handelt sich um "
               "kein uneigentliches Integral - Verwenden Sie den Menüpunkt \"Bestimmtes Integral\"");
        return false;
    }
    textSetzen("LabeledEditAufleitung", stamm);
    regelZeile("");
    regelZeile("Zur Information über evtl. Grenzwertberechnungen siehe den Analysis-Menüpunkt \"Grenzwert\"");
    regelZeile("");
    TIntTermTree& stammBaum = *stammTermTree;
    // Set when a limit could not be decided: the integral is then not said
    // not to exist.
    bool unentschieden = false;

    auto gegenUnendlich = [&](bool plus) {
        TUnendlichGrenze g;
        std::unique_ptr<TIntTermTree> kopie(stammBaum.copy());
        const int vorher = regelliste.count();
        bool erledigt = false;
        g.art = grenzWertBestimmungGegenUnendlich(*kopie, plus, grenzEpsilon, grenzSchritte, grenzSchritte, g.wert,
                                                  erledigt);
        g.existiert = g.art == TGrenzWertArt::gExistiert;
        unentschieden = unentschieden || g.art == TGrenzWertArt::gnichtbestimmt;
        regelnKuerzen(vorher);
        return g;
    };
    // The value of F at a bound: F itself where t is defined, else the
    // one-sided limit (from the right at the lower bound).
    auto amRand = [&](long double stelle, bool untereGrenze, long double& w) {
        const char* name = untereGrenze ? "a" : "b";
        long double ft = 0;
        if (funktionsWertBei(t, stelle, ft) && funktionsWertBei(stammBaum, stelle, w)) {
            if (untereGrenze)
                regelZeile("Die Stammfunktion ist an der Grenze a=" + F(stelle) + " definiert: F(a)=" + F(w));
            else if (minusUnendlich)
                regelZeile("Die Stammfunktion F ist an der Stelle b=" + F(stelle) + " definiert: F(b)=" + F(w));
            else
                regelZeile("Die Stammfunktion ist an der Grenze b=" + F(stelle) + " definiert: F(b)=" + F(w));
            return true;
        }
        regelZeile(std::string("Da die Stammfunktion F an der Grenze ") + name + "=" + F(stelle) +
                   " nicht definiert ist, wird der Term F(" + name + ") " + "mit der Variablen " + name +
                   " betrachtet und der " + (untereGrenze ? "rechte" : "linke") + " Grenzwert für " + name +
                   " gegen " + F(stelle) + " gebildet.");
        const TGrenzWertArt art = grenzwertBestimmung(stammBaum, stelle, grenzEpsilon, untereGrenze, grenzSchritte,
                                                      grenzSchritte, w);
        const bool ok = art == TGrenzWertArt::gExistiert;
        unentschieden = unentschieden || art == TGrenzWertArt::gnichtbestimmt;
        regelZeile(ok ? "Der Grenzwert existiert: F(" + std::string(name) + ")=" + F(w)
                      : "Der Grenzwert" + grenzwertFehlt(art));
        return ok;
    };
    auto zeileUnendlich = [&](const TUnendlichGrenze& g, const std::string& name) {
        regelZeile(g.existiert ? "Der Grenzwert " + name + " ist " + name + "=" + F(g.wert)
                               : "Der Grenzwert" + grenzwertFehlt(g.art));
    };

    bool untenOk = false;
    bool obenOk = false;
    long double unten = 0;
    long double oben = 0;
    if (minusUnendlich && plusUnendlich) {
        algorithmenArt = TAlgorithmenArt::schraffiereAlles;
        regelZeile("Es wird der Grenzwert der Stammfunktion F(b) für b gegen unendlich betrachtet");
        const TUnendlichGrenze g1 = gegenUnendlich(true);
        zeileUnendlich(g1, "g1");
        regelZeile("Es wird der Grenzwert der Stammfunktion F(a) für a gegen minus unendlich betrachtet");
        const TUnendlichGrenze g2 = gegenUnendlich(false);
        zeileUnendlich(g2, "g2");
        untenOk = g2.existiert;
        obenOk = g1.existiert;
        unten = g2.wert;
        oben = g1.wert;
        if (untenOk && obenOk) {
            wert = oben - unten;
            regelZeile("Der Wert des uneigentlichen Integrals ist g1-g2=" + F(wert));
        }
    } else if (minusUnendlich) {
        algorithmenArt = TAlgorithmenArt::schraffiereLinks;
        obenOk = amRand(b, false, oben);
        regelZeile("Es wird der Grenzwert der Stammfunktion F(a) für a gegen minus unendlich betrachtet");
        const TUnendlichGrenze g = gegenUnendlich(false);
        zeileUnendlich(g, "g");
        untenOk = g.existiert;
        unten = g.wert;
        if (untenOk && obenOk) {
            wert = oben - unten;
            regelZeile("Der Wert des uneigentlichen Integrals ist F(b)-g=" + F(wert));
        }
    } else if (plusUnendlich) {
        algorithmenArt = TAlgorithmenArt::schraffiereRechts;
        untenOk = amRand(a, true, unten);
        regelZeile("Es wird der Grenzwert der Stammfunktion F(b) für b gegen plus unendlich betrachtet");
        const TUnendlichGrenze g = gegenUnendlich(true);
        zeileUnendlich(g, "g");
        obenOk = g.existiert;
        oben = g.wert;
        if (untenOk && obenOk) {
            wert = oben - unten;
            regelZeile("Der Wert des uneigentlichen Integrals ist g-F(a)=" + F(wert));
        }
    } else {
        algorithmenArt = TAlgorithmenArt::schraffiereMittig;
        long double fa = 0;
        long double fb = 0;
        if (funktionsWertBei(stammBaum, a, fa) && funktionsWertBei(stammBaum, b, fb)) {
            regelZeile("Da die Stammfunktion F an den beiden Grenzen a=" + F(a) + " und " + "b=" + F(b) +
                       " definiert ist, kann der Integralwert " + "nach dem Hauptsatz durch F(b)-F(a) berechnet werden");
            regelZeile("F(b)=F(" + F(b) + ")=" + F(fb));
            regelZeile("F(a)=F(" + F(a) + ")=" + F(fa));
            wert = fb - fa;
            return true;
        }
        untenOk = amRand(a, true, unten);
        obenOk = amRand(b, false, oben);
        if (untenOk && obenOk) {
            wert = oben - unten;
            regelZeile("Das Ergebnis ist F(b)-F(a)");
        }
    }
    if (untenOk && obenOk)
        return true;
    if (unentschieden) {
        melden(unentschiedenMeldung);
        regelZeile(unentschiedenMeldung);
        return false;
    }
    melden("Das uneigentliche Integral existiert nicht");
    if (untenOk)
        regelZeile("Da an der Stelle b weder der Funktionswert noch der Grenzwert (der Stammfunktion F) existiert, "
                   "existiert auch das uneigentliche Integral nicht");
    else if (obenOk)
        regelZeile("Da an der Stelle a weder der Funktionswert noch der Grenzwert (der Stammfunktion F) existiert, "
                   "existiert auch das uneigentliche Integral nicht");
    else
        regelZeile("Da an den Stellen a und b weder die Funktionswerte noch die Grenzwerte (der Stammfunktion F) "
                   "existieren, existiert auch das uneigentliche Integral nicht");
    return false;
}
