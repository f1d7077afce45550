#include "stochastics/stetigeAufgaben.h"

#include "core/Utils.h"
#include "plotter/dichteTerme.h"
#include "stochastics/diskreteAufgaben.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/stetigeVerteilungen.h"
#include "stochastics/stochastikNumerik.h"
#include "stochastics/stochastikUnit.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace sv = stetigeVerteilungen;
using A = TStetigeVerteilung;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

std::string d(long double x)
{
    return floatToDezimalStr(x);
}

std::string P6(long double x)
{
    return floatToStrGerundet(6, x);
}

TStetigErgebnis fehler(const std::string& text)
{
    TStetigErgebnis e;
    e.fehler = text;
    return e;
}

// A whole number from 1 to grenze, read from the text.
bool freiheitsgradLesen(const std::string& text, int grenze, int& n)
{
    long double x = 0;
    if (!ganzeZahlLesen(text, x) || x < 1 || x > grenze)
        return false;
    n = static_cast<int>(x);
    return true;
}

std::string freiheitsgradText(int grenze)
{
    return "Der Freiheitsgrad muss eine natürliche Zahl von 1 bis " + d(grenze) + " sein";
}

// A distribution as the tasks use it: its function, its upper tail, its
// median and its density at a point.
struct TVerteilung {
    A art = A::normal;
    long double e = 0;
    long double s = 1;
    int n = 1;

    long double unten(long double x) const
    {
        switch (art) {
        case A::normal: return stochastikNumerik::normalVerteilung((x - e) / s);
        case A::logistisch: return sv::logistischVerteilung(x, e, s);
        case A::cauchy: return sv::cauchyVerteilung(x, e, s);
        case A::exponential: return sv::exponentialVerteilung(x, e);
        case A::chiQuadrat: return sv::chiQuadratVerteilung(x, n);
        case A::student: return sv::tVerteilung(x, n);
        }
        return 0;
    }
    long double oben(long double x) const
    {
        switch (art) {
        case A::normal: return stochastikNumerik::normalOben((x - e) / s);
        case A::logistisch: return sv::logistischOben(x, e, s);
        case A::cauchy: return sv::cauchyOben(x, e, s);
        case A::exponential: return sv::exponentialOben(x, e);
        case A::chiQuadrat: return sv::chiQuadratOben(x, n);
        case A::student: return sv::tOben(x, n);
        }
        return 0;
    }
    long double quantil(long double p) const
    {
        if (art == A::normal)
            return e + s * stochastikNumerik::normalQuantil(p);
        return quantil(sv::flaechen(p));
    }
    // The bound of the inverse task from the areas on both sides of it and
    // the lower one's distance from 1/2, found from the smallest of them.
    long double quantil(const sv::TFlaechen& a) const
    {
        switch (art) {
        case A::normal:
            // Within a quarter of the median the distance from 1/2 is the
            // smallest of the three (unten, oben >= 1/4); beyond it the
            // tail area on the bound's side.
            if (std::fabs(a.mitte) <= 0.25L)
                return e + s * stochastikNumerik::normalQuantilMitte(a.mitte);
            return a.unten <= 0.5L ? e + s * stochastikNumerik::normalQuantil(a.unten)
                                   : e - s * stochastikNumerik::normalQuantil(a.oben);
        case A::logistisch: return sv::logistischQuantil(a, e, s);
        case A::cauchy: return sv::cauchyQuantil(a, e, s);
        case A::exponential: return sv::exponentialQuantil(a, e);
        case A::chiQuadrat: return sv::chiQuadratQuantil(a, n);
        case A::student: return sv::tQuantil(a, n);
        }
        return 0;
    }
    // The probability of the range; each bound in the tail it lies in.
    long double bereich(const TIntervall& iv) const
    {
        long double pr = 0;
        if (iv.minusUnendlich && iv.plusUnendlich)
            pr = 1;
        else if (iv.minusUnendlich)
            pr = unten(iv.rechts);
        else if (iv.plusUnendlich)
            pr = oben(iv.links);
        else if (unten(iv.links) > 0.5L)
            pr = oben(iv.links) - oben(iv.rechts);
        else
            pr = unten(iv.rechts) - unten(iv.links);
        return pr > 1 ? 1 : pr;
    }
};

long double normalDichte(long double x, long double e, long double s)
{
    const long double z = (x - e) / s;
    return std::exp(-z * z / 2) / (s * std::sqrt(2 * pi));
}

void wahrscheinlichkeitSetzen(TStetigErgebnis& r, long double pr)
{
    r.wahrscheinlichkeit = d(pr);
    r.gegenWahrscheinlichkeit = d(1 - pr);
}

const std::string numerischText = "Numerisches Integral der Dichtefunktion";

} // namespace

TStetigErgebnis stetigAufgabe(TStochastikMethoden& st, A art, const std::string& p1, const std::string& p2,
                              const std::string& von, const std::string& bis)
{
    TVerteilung v;
    v.art = art;
    TErlaubterBereich bereich;
    bereich.minusUnendlich = true;
    bereich.plusUnendlich = true;
    TStetigErgebnis r;
    switch (art) {
    case A::normal:
    case A::logistisch:
    case A::cauchy: {
        const bool normal = art == A::normal;
        if (!strToFloatOderTerm(p1, v.e))
            return fehler(feldMeldung(
                p1, art == A::cauchy ? "Ungültige Eingabe beim Zentrum" : "Ungültige Eingabe beim Erwartungswert"));
        const bool gelesen = strToFloatOderTerm(p2, v.s);
        if (normal && (!gelesen || v.s <= 0.01L || v.s > 5000))
            return fehler(feldMeldung(p2, "Die Standardabweichung muss größer als 0,01 und kleiner oder gleich 5000 sein"));
        if (!normal && (!gelesen || v.s <= 0 || v.s > 50))
            return fehler(feldMeldung(p2, art == A::cauchy
                                              ? "Der Breitenparameter muss eine positive Zahl kleiner oder gleich 50 sein"
                                              : "Die Standardabweichung muss eine positive Zahl kleiner oder gleich 50 sein"));
        st.erwartungswert = v.e;
        st.stAbweichung = v.s;
        // The normal limits E -+ 100 S hold on both sides, also where one
        // of them is 0; logistic and Cauchy have none.
        bereich.linksBegrenzt = bereich.rechtsBegrenzt = normal;
        bereich.links = v.e - 100 * v.s;
        bereich.rechts = v.e + 100 * v.s;
        break;
    }
    case A::exponential:
        if (!strToFloatOderTerm(p1, v.e) || v.e <= 0)
            return fehler(feldMeldung(p1, "Der Erwartungswert muss eine positive reelle Zahl sein"));
        st.erwartungswert = v.e;
        bereich.minusUnendlich = false;
        bereich.rechtsBegrenzt = false;
        break;
    case A::chiQuadrat:
        if (!freiheitsgradLesen(p1, 100, v.n))
            return fehler(feldMeldung(p1, freiheitsgradText(100)));
        bereich.minusUnendlich = false;
        bereich.rechts = 200;
        break;
    case A::student:
        if (!freiheitsgradLesen(p1, 1000, v.n))
            return fehler(feldMeldung(p1, freiheitsgradText(1000)));
        bereich.links = -200;
        bereich.rechts = 200;
        break;
    }
    const std::string bereichsFehler = vonBisPruefen(von, bis, bereich, st.stochastikIntervall);
    if (!bereichsFehler.empty())
        return fehler(bereichsFehler);
    const TIntervall& iv = st.stochastikIntervall;
    const long double pr = v.bereich(iv);
    wahrscheinlichkeitSetzen(r, pr);
    r.verteilungsText = numerischText;
    switch (art) {
    case A::normal: {
        r.dichte = normalDichteTerm(v.e, v.s);
        const std::string L = floatToStrStellen(6, iv.links);
        const std::string R = floatToStrStellen(6, iv.rechts);
        if (iv.minusUnendlich && iv.plusUnendlich)
            r.bereichsLabel = "P(X beliebig)";
        else if (iv.minusUnendlich)
            r.bereichsLabel = "P(X<=" + R;
        else if (iv.plusUnendlich)
            r.bereichsLabel = "P(X>=" + L;
        else
            r.bereichsLabel = "P(" + L + "<=X<=" + R;
        r.bereichsWr = floatToStrStellen(6, pr);
        r.memo = {"Erwartungswert:\t\t" + d(v.e), "Standardabweichung (sigma):\t" + d(v.s), "Schiefe:\t\t\t0",
                  "Median:\t\t\t" + d(v.e), "Maximalstelle:\t\t" + d(v.e), ""};
        if (!iv.minusUnendlich) {
            r.memo.push_back("Wert der Dichtefunktion an der Stelle " + d(iv.links) + ":");
            r.memo.push_back(d(normalDichte(iv.links, v.e, v.s)));
        }
        if (!iv.plusUnendlich) {
            r.memo.push_back("Wert der Dichtefunktion an der Stelle " + d(iv.rechts) + ":");
            r.memo.push_back(d(normalDichte(iv.rechts, v.e, v.s)));
        }
        const long double faktoren[6] = {1.64L, 1.96L, 2.58L, 1, 2, 3};
        for (std::size_t i = 0; i < 6; ++i)
            r.sigma[i] = "[" + d(v.e - faktoren[i] * v.s) + " ; " + d(v.e + faktoren[i] * v.s) + "]";
        break;
    }
    case A::logistisch:
    case A::cauchy: {
        const TVerteilungsTexte t = art == A::logistisch ? logistischeVerteilungsTexte(v.e, v.s)
                                                          : cauchyVerteilungsTexte(v.e, v.s);
        r.dichte = t.dichte;
        r.verteilung = t.verteilung;
        r.verteilungsText = t.verteilung;
        if (art == A::logistisch)
            r.memo = {"Erwartungswert:\t\t" + d(v.e), "Standardabweichung:\t" + d(v.s), "Schiefe:\t\t\t0"};
        r.memo.push_back("Median:\t\t\t" + d(v.e));
        r.memo.push_back("Maximalstelle:\t\t" + d(v.e));
        break;
    }
    case A::exponential: {
        const TVerteilungsTexte t = exponentialVerteilungsTexte(v.e);
        r.dichte = t.dichte;
        r.verteilung = t.verteilung;
        r.verteilungsText = t.verteilung;
        st.stAbweichung = v.e;
        r.memo = {"Erwartungswert:\t\t" + d(v.e), "Standardabweichung:\t" + d(v.e), "Schiefe:\t\t\t2",
                  "Median:\t\t\t" + d(std::log(2.0L) * v.e), "Maximalstelle:\t\t0"};
        break;
    }
    case A::chiQuadrat: {
        const long double n = v.n;
        r.dichte = chiQuadratDichteTerm(v.n);
        r.freiheitsgrad = v.n;
        r.memo = {"Erwartungswert:\t\t" + d(n), "Varianz:\t\t\t" + d(2 * n),
                  "Schiefe:\t\t\t" + d(2 * std::sqrt(2.0L) / std::sqrt(n)),
                  "Median:\t\t\t" + d(v.quantil(0.5L)),
                  v.n == 1 ? std::string("Maximalstelle:\t\tExistiert für n>1") : "Maximalstelle:\t\t" + d(n - 2)};
        break;
    }
    case A::student: {
        const long double n = v.n;
        r.dichte = tDichteTerm(v.n);
        r.freiheitsgrad = v.n;
        r.memo = {v.n == 1 ? std::string("Erwartungswert:\t\tExistiert für n>1") : "Erwartungswert:\t\t0",
                  v.n < 3 ? std::string("Varianz:\t\t\tExistiert für n>2") : "Varianz:\t\t\t" + d(n / (n - 2)),
                  v.n < 4 ? std::string("Schiefe:\t\t\tExistiert für n>3") : "Schiefe:\t\t\t0", "Median:\t\t\t0",
                  "Maximalstelle:\t\t0"};
        break;
    }
    }
    r.zeichnenMoeglich = true;
    return r;
}

TStetigErgebnis stetigInversAufgabe(TStochastikMethoden& st, A art, const std::string& wText,
                                    const std::string& p1, const std::string& p2, bool rechtsseitig)
{
    // Decided on the typed value: 1 - 10^(-60) lies below 1, though its
    // 80-bit value is 1. A number beyond the 80-bit range (10^(-4940))
    // gets the range message: it does lie between 0 and 1.
    const std::string zwischen = "Die Wahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
    TGetippteZahl wz;
    if (!getipptLesen(wText, wz))
        return fehler(unlesbarMeldung(wText, zwischen));
    if (!getipptZwischen(wz, 0, false, 1, false))
        return fehler(zwischen);
    const long double w = wz.wert;
    // The areas below and above the bound and the lower one's distance
    // from 1/2, each rounded once from the typed value: with w = 10^(-60)
    // the other area, 1 - w, is 1 as an 80-bit value, and the bound is
    // found from the small one; with w = 1/2 + 10^(-25) the bound lies a
    // little right of the median, though the 80-bit value of w is 1/2.
    const TGerechneteZahl wg = gerechnet(wz);
    const long double gegen = (gerechnet(mpq_class(1)) - wg).wert();
    const long double mitte = (wg - gerechnet(mpq_class(1, 2))).wert();
    sv::TFlaechen flaechen;
    flaechen.unten = rechtsseitig ? gegen : w;
    flaechen.oben = rechtsseitig ? w : gegen;
    flaechen.mitte = rechtsseitig ? -mitte : mitte;
    const long double unten = flaechen.unten;
    const long double oben = flaechen.oben;
    TVerteilung v;
    v.art = art;
    TStetigErgebnis r;
    r.balken = rundeGetippt(w * 100);
    switch (art) {
    case A::normal:
    case A::logistisch:
    case A::cauchy: {
        if (!strToFloatOderTerm(p1, v.e))
            return fehler(feldMeldung(
                p1, art == A::cauchy ? "Ungültige Eingabe beim Zentrum" : "Ungültige Eingabe beim Erwartungswert"));
        const bool gelesen = strToFloatOderTerm(p2, v.s);
        if (art == A::normal && (!gelesen || v.s <= 0.01L || v.s > 5000))
            return fehler(feldMeldung(p2, "Die Standardabweichung muss größer als 0,01 und kleiner oder gleich 5000 sein"));
        if (art != A::normal && (!gelesen || v.s <= 0 || v.s > 50))
            return fehler(feldMeldung(p2, art == A::cauchy
                                              ? "Der Breitenparameter muss positiv und kleiner oder gleich 50 sein"
                                              : "Die Standardabweichung muss positiv und kleiner oder gleich 50 sein"));
        st.erwartungswert = v.e;
        st.stAbweichung = v.s;
        r.dichte = art == A::normal       ? normalDichteTerm(v.e, v.s)
                   : art == A::logistisch ? logistischeVerteilungsTexte(v.e, v.s).dichte
                                          : cauchyVerteilungsTexte(v.e, v.s).dichte;
        break;
    }
    case A::exponential:
        if (!strToFloatOderTerm(p1, v.e) || v.e <= 0)
            return fehler(feldMeldung(p1, "Der Erwartungswert muss größer als 0 sein"));
        r.dichte = exponentialVerteilungsTexte(v.e).dichte;
        r.verteilung = exponentialVerteilungsTexte(v.e).verteilung;
        break;
    case A::chiQuadrat:
        if (!freiheitsgradLesen(p1, 100, v.n))
            return fehler(feldMeldung(p1, freiheitsgradText(100)));
        r.dichte = chiQuadratDichteTerm(v.n);
        r.freiheitsgrad = v.n;
        break;
    case A::student:
        if (!freiheitsgradLesen(p1, 1000, v.n))
            return fehler(feldMeldung(p1, freiheitsgradText(1000)));
        r.dichte = tDichteTerm(v.n);
        r.freiheitsgrad = v.n;
        break;
    }
    const std::string nahe = "Die Wahrscheinlichkeit liegt zu nahe bei 0 oder 1 - die Grenze kann nicht berechnet werden";
    // An area whose 80-bit value is 0 is no argument of the 80-bit
    // quantiles (a typed number is at least 10^(-4932); a term may come
    // closer to 0 or 1).
    if (unten == 0 || oben == 0)
        return fehler(nahe);
    // Every bound from the areas on both sides of it and the lower one's
    // distance from 1/2: a normal bound above the mean from the area
    // above it (the quantile of 1 - p is minus that of p), so that an
    // area of 10^(-60) above the bound gives 16,4 standard deviations, and
    // one near the mean from the distance, so that 1/2 + 10^(-25) gives
    // 2,5*10^(-25) standard deviations (its 80-bit value is 1/2).
    const long double x = v.quantil(flaechen);
    // A bound beyond the 80-bit range (a Cauchy bound 10^4932 out), or one
    // of the exponential and chi-square distributions so close to 0 that
    // it has lost its digits (the chi-square bound with one degree of
    // freedom of an area 10^(-2500) below it, about 10^(-5000)), is not
    // shown; nor a bound 0 of those two, whose area below 0 is 0. There
    // the probability is that close to 0. A bound of the others that
    // small lies beside a mean 0, with w within 10^(-4931) of 1/2 and not
    // near 0 or 1: it is shown rounded as it is, like the bound 0 of
    // 1/2 + 10^(-4960), whose distance from 1/2 rounds to 0.
    const bool abGrenze0 = art == A::exponential || art == A::chiQuadrat;
    if (!std::isfinite(x) ||
        (abGrenze0 && (x <= 0 || std::fabs(x) < std::numeric_limits<long double>::min())))
        return fehler(nahe);
    const auto zahl = [art](long double z) { return art == A::chiQuadrat ? d(z) : P6(z); };
    r.inversBereich1 = rechtsseitig ? "P(X >= " + zahl(x) + ") = " + zahl(w) : "P(X <= " + zahl(x) + ") = " + zahl(w);
    r.inversBereich2 = "Dichte: " + r.dichte;
    if (art == A::exponential || art == A::chiQuadrat) {
        TIntervall& iv = st.stochastikIntervall;
        iv.minusUnendlich = false;
        iv.plusUnendlich = rechtsseitig;
        iv.links = rechtsseitig ? x : 0;
        if (!rechtsseitig)
            iv.rechts = x;
    } else if (rechtsseitig) {
        st.von = x;
    } else {
        st.bis = x;
    }
    r.zeichnenMoeglich = true;
    return r;
}

// ---- confidence intervals ---------------------------------------------------------

std::string konfidenzUeberlappung(long double a1, long double b1, long double a2, long double b2)
{
    if (b1 <= a2)
        return "Die Konfidenzintervalle sind trennscharf, da sie sich nicht überlappen.";
    const long double q = b2 > b1 ? (b1 - a2) / ((b1 - a1) + (b2 - a2) - (b1 - a2)) : (b2 - a2) / (b1 - a1);
    return "Die Konfidenzintervalle sind nicht trennscharf, da sie sich um " + d(std::trunc(q * 1000) / 10) +
           "% überlappen.";
}

namespace {

TKonfidenzErgebnis konfidenzFehler(const std::string& text)
{
    TKonfidenzErgebnis e;
    e.fehler = text;
    return e;
}

bool offenLesen(const std::string& text, long double& x)
{
    return strToFloatOderTerm(text, x) && x > 0 && x < 1;
}

std::string intervall(const std::string& kopf, long double l, long double r)
{
    return kopf + "[" + d(l) + " ; " + d(r) + "]";
}

// A relative frequency as typed: its 80-bit value with the exact one.
TGetippteZahl haeufigkeit(const std::string& text, long double wert)
{
    return {wert, getipptExakt(text)};
}

bool naeherung(const TGetippteZahl& h)
{
    return getipptZwischen(h, mpq_class(3, 10), false, mpq_class(7, 10), false);
}

// The count h n of a relative frequency h in n draws: its whole part, or
// h n rounded (half up), on the exact h where it has one, so that
// 0,3 - 10^(-22) of 10 is 2 and not the 3 its 80-bit value gives.
int anzahlAbgerundet(const TGetippteZahl& h, long double n)
{
    if (!h.exakt)
        return static_cast<int>(ganzerTeilGetippt(h.wert * n));
    const mpq_class x = *h.exakt * static_cast<long>(n);
    mpz_class g;
    mpz_fdiv_q(g.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
    return static_cast<int>(g.get_si());
}

int anzahlGerundet(const TGetippteZahl& h, long double n)
{
    if (!h.exakt)
        return rundeGetippt(h.wert * n);
    TGetippteZahl halb;
    halb.exakt = mpq_class(*h.exakt * static_cast<long>(n) + mpq_class(1, 2));
    return anzahlAbgerundet(halb, 1);
}

const std::string naeherungsText = "Die Näherungsmethode ist nur für relative Häufigkeiten zwischen 0,3 und 0,7 anwendbar";

} // namespace

TKonfidenzErgebnis konfidenzAufgabe(const TStochastikMethoden& st, const TKonfidenzEingabe& e)
{
    const int fall = e.fall;
    const auto in = [fall](std::initializer_list<int> faelle) {
        for (int f : faelle)
            if (f == fall)
                return true;
        return false;
    };
    TKonfidenzErgebnis r;
    long double gamma = 0, h1 = 0, h2 = 0, laenge = 0;
    if (in({1, 2, 3, 5, 6, 7})) {
        if (!offenLesen(e.vertrauen, gamma))
            return konfidenzFehler(
                feldMeldung(e.vertrauen, "Die Vertrauenswahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"));
        r.balken = rundeGetippt(gamma * 100);
    }
    const bool h1Leer = fall == 3 && e.relativ1.empty();
    if (in({2, 3, 4, 6, 7, 8}) && !h1Leer && !offenLesen(e.relativ1, h1))
        return konfidenzFehler(feldMeldung(e.relativ1, "Die relative Häufigkeit des Merkmals aus der Stichprobe/1. "
                                                       "Stichprobe muss eine Zahl zwischen 0 und 1 sein"));
    if (in({6, 7, 8}) && !offenLesen(e.relativ2, h2))
        return konfidenzFehler(feldMeldung(e.relativ2, "Die relative Häufigkeit des Merkmals aus der 2. Stichprobe "
                                                       "muss eine Zahl zwischen 0 und 1 sein"));
    if (in({3, 4}) && !offenLesen(e.laenge, laenge))
        return konfidenzFehler(feldMeldung(e.laenge, "Die Intervalllänge muss eine Zahl zwischen 0 und 1 sein"));
    const TGetippteZahl h1Zahl = haeufigkeit(e.relativ1, h1);
    const TGetippteZahl h2Zahl = haeufigkeit(e.relativ2, h2);
    // Two equal frequencies leave no difference to separate: no sample
    // size and no confidence level exist.
    if (in({7, 8}) && getipptVergleich(h1Zahl, h2Zahl) == 0)
        return konfidenzFehler("Die relativen Häufigkeiten der beiden Stichproben müssen verschieden sein");
    const long double n1 = e.umfang1;
    const long double n2 = e.umfang2;
    const auto z = [&st](long double g) { return st.integralGrenzeGlockenKurve(0, 1, (g + 1) / 2); };
    const auto A = [&st](long double x) { return st.glockenKurvenInhalt(0, 1, 0, x); };
    const auto runden = [](long double x) { return static_cast<long long>(std::trunc(x + 0.5L)); };
    long double l1 = 0, r1 = 0, l2 = 0, r2 = 0;
    const auto zweiIntervalle = [&](int n1i, int k1, int n2i, int k2, long double g) {
        st.konfidenzIntervall(n1i, k1, g, l1, r1);
        st.konfidenzIntervall(n2i, k2, g, l2, r2);
        r.ergebnis1 = intervall("Konfidenzbereich 1: ", l1, r1);
        r.ergebnis2 = intervall("Konfidenzbereich 2: ", l2, r2);
    };
    const auto ueberlappung = [&]() {
        r.memo.push_back(l1 <= l2 ? konfidenzUeberlappung(l1, r1, l2, r2) : konfidenzUeberlappung(l2, r2, l1, r1));
    };
    switch (fall) {
    case 1:
    case 2: {
        int k = 0;
        if (fall == 1) {
            k = e.absolut1;
            if (e.umfang1 < k)
                return konfidenzFehler("Das Merkmal der Stichprobe kann höchstens " + d(n1) + "-mal auftreten");
        } else {
            k = anzahlAbgerundet(h1Zahl, n1);
        }
        st.konfidenzIntervall(e.umfang1, k, gamma, l1, r1);
        r.ergebnis1 = intervall("Konfidenzbereich: ", l1, r1);
        break;
    }
    case 3: {
        const long double zz = z(gamma);
        long long n = 0;
        if (h1Leer) {
            n = runden((zz / laenge) * (zz / laenge));
        } else {
            if (!naeherung(h1Zahl))
                return konfidenzFehler(naeherungsText);
            n = runden(4 * h1 * (1 - h1) * zz * zz / (laenge * laenge));
            if (n < 1 || n > 2147483647)
                return konfidenzFehler("Der Stichprobenumfang ist zu groß");
            st.konfidenzIntervall(static_cast<int>(n), anzahlGerundet(h1Zahl, static_cast<long double>(n)), gamma, l1, r1);
            r.ergebnis1 = intervall("Konfidenzbereich: ", l1, r1);
        }
        r.memo.push_back("Der Stichprobenumfang muss mindestens " + d(static_cast<long double>(n)) +
                         " betragen, damit das Konfidenzintervall nicht größer als " + d(laenge) + " ist.");
        break;
    }
    case 4: {
        const long double zz = (laenge / 2) * std::sqrt(n1 / (h1 * (1 - h1)));
        long double g = 2 * A(zz);
        st.konfidenzIntervall(e.umfang1, anzahlGerundet(h1Zahl, n1), g, l1, r1);
        r.ergebnis1 = intervall("Konfidenzbereich: ", l1, r1);
        g = std::trunc(g * 1000) / 1000;
        r.memo.push_back("Bei einer Vertrauenswahrscheinlichkeit von " + d(g) +
                         " ist das Konfidenzintervall nicht größer als " + d(laenge) + ".");
        r.memo.push_back("Ein sinnvolles Ergebnis erhält man nur für einen genügend großen Stichprobenumfang.");
        break;
    }
    case 5:
        if (e.umfang1 < e.absolut1)
            return konfidenzFehler("Das Merkmal der 1. Stichprobe kann höchstens " + d(n1) + "-mal auftreten");
        if (e.umfang2 < e.absolut2)
            return konfidenzFehler("Das Merkmal der 2. Stichprobe kann höchstens " + d(n2) + "-mal auftreten");
        zweiIntervalle(e.umfang1, e.absolut1, e.umfang2, e.absolut2, gamma);
        ueberlappung();
        break;
    case 6:
        zweiIntervalle(e.umfang1, anzahlAbgerundet(h1Zahl, n1), e.umfang2, anzahlAbgerundet(h2Zahl, n2), gamma);
        ueberlappung();
        break;
    case 7: {
        if (!naeherung(h1Zahl) || !naeherung(h2Zahl))
            return konfidenzFehler(naeherungsText);
        const long double q = (std::sqrt(h1 * (1 - h1)) + std::sqrt(h2 * (1 - h2))) * z(gamma);
        const long double abstand = std::fabs(h1 - h2);
        // Frequencies that differ beyond the 80-bit digits need more
        // draws than any count holds.
        if (!(abstand > 0))
            return konfidenzFehler("Der Stichprobenumfang ist zu groß");
        const long long n = runden((q / abstand) * (q / abstand));
        if (n < 1 || n > 2147483647)
            return konfidenzFehler("Der Stichprobenumfang ist zu groß");
        const int ni = static_cast<int>(n);
        const long double nn = static_cast<long double>(n);
        zweiIntervalle(ni, anzahlGerundet(h1Zahl, nn), ni, anzahlGerundet(h2Zahl, nn), gamma);
        r.memo.push_back("Der Stichprobenumfang muss mindestens " + d(nn) +
                         " betragen, damit sich die Intervalle nicht bzw. nur geringfügig überlappen");
        break;
    }
    case 8: {
        const long double w = std::sqrt(h1 * (1 - h1) / n1) + std::sqrt(h2 * (1 - h2) / n2);
        long double g = 2 * A(std::fabs(h1 - h2) / w);
        zweiIntervalle(e.umfang1, anzahlGerundet(h1Zahl, n1), e.umfang2, anzahlGerundet(h2Zahl, n2), g);
        g = std::trunc(g * 1000) / 1000;
        r.memo.push_back("Bei einer Vertrauenswahrscheinlichkeit von " + d(g) +
                         " überlappen sich die Intervalle nicht bzw. nur geringfügig.");
        r.memo.push_back("Ein sinnvolles Ergebnis erhält man nur für genügend große Stichprobenumfänge.");
        break;
    }
    default:
        break;
    }
    return r;
}
