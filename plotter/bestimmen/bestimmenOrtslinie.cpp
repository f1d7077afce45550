// Loci: the curve y = f(x) through the points (x(k); y(k)) of a parameter k.
// The parameter is eliminated by solving x(k) = x for k; each candidate is
// checked by a symbolic and, failing that, a numeric probe.

#include "plotter/bestimmen/bestimmenRechnung.h"

#include "calculus/diffUnit.h"
#include "core/Utils.h"
#include "core/nullRegel.h"
#include "platform/numbertext.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using R = TBestimmenRechnung;

namespace {

constexpr auto dezimal = TZahlDarstellung::alsDezimalZahl;

std::string text(const TTermTree& t)
{
    return t.gettermstring(dezimal);
}

// The work one simplification of a locus may do (frames of the
// simplifier's walks, see TSimpTermTree::maxArbeitsSchritte). The terms of
// school families need up to about 1,3*10^5; the check of a point whose
// x-coordinate is the root of a negative term (the inflection points of
// x^7-t*x^5+t^2*x^3-t^3*x) took 2,7*10^6, a twentieth of a second, several
// times in one click. Past the bound the term counts as one that fails.
constexpr std::uint64_t vereinfachenSchritte = 400000;

void vereinfachen(TIntTermTree& t)
{
    t.begrenztAusfuehren(vereinfachenSchritte, [&t] { t.simplify(); });
}

// A built and simplified tree in the variable; nullptr when it does not
// parse (or its simplification runs past vereinfachenSchritte).
std::unique_ptr<TIntTermTree> baum(const std::string& s, const std::string& variable)
{
    auto t = std::make_unique<TIntTermTree>(s, variable);
    t->build();
    if (t->noError())
        vereinfachen(*t);
    return t->noError() ? std::move(t) : nullptr;
}

// Why baum gives no tree for s: "Ungültige Eingabe" when s does not
// parse, else the simplifier's reason (its bound of work).
std::string baumFehler(const std::string& s, const std::string& variable)
{
    TIntTermTree t(s, variable);
    t.build();
    if (!t.noError())
        return "Ungültige Eingabe";
    vereinfachen(t);
    return t.noError() ? "Ungültige Eingabe" : t.getErrorText();
}

bool wert(TIntTermTree& t, long double x, long double& y)
{
    t.resetError();
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    t.resetError();
    return ok;
}

// The y term with the parameter replaced by the solution s (a term in x).
std::unique_ptr<TIntTermTree> parameterErsetzen(const std::string& ys, const std::string& s, char parameter)
{
    auto t = baum(ys, "x");
    if (t == nullptr)
        return nullptr;
    t->ersetzen(std::string(1, parameter), "(" + s + ")");
    if (t->noError())
        vereinfachen(*t);
    return t->noError() ? std::move(t) : nullptr;
}

// The parameter values at which the points of a family are compared with a
// term: both signs, small and large, none at 0 (where a family like
// k*x^2+x has no extreme point).
constexpr long double probeWerte[] = {-7, -3, -2, -1.3L, -1, -0.6L, -0.3L, 0.3L, 0.6L, 1, 1.3L, 2, 3, 7};

struct TProbePunkt {
    long double x = 0;
    long double y = 0;
};

// The points (x(k); y(k)) at the probe values where both are defined.
std::vector<TProbePunkt> probePunkte(const std::string& xs, const std::string& ys, char parameter)
{
    std::vector<TProbePunkt> punkte;
    const std::string p(1, parameter);
    auto xt = baum(xs, p);
    auto yt = baum(ys, p);
    if (xt == nullptr || yt == nullptr)
        return punkte;
    for (const long double k : probeWerte) {
        TProbePunkt q;
        if (wert(*xt, k, q.x) && wert(*yt, k, q.y))
            punkte.push_back(q);
    }
    return punkte;
}

// The size of y along the points: the largest |y| of the points and of the
// curve's values v at them. Probes compare relative to it, so that a family
// whose y stays tiny (10^(-10)*k) is told apart from its double.
long double groesse(const std::vector<TProbePunkt>& punkte, const std::vector<long double>& v)
{
    long double g = 0;
    for (const TProbePunkt& q : punkte)
        g = std::max(g, std::fabs(q.y));
    for (const long double w : v)
        g = std::max(g, std::fabs(w));
    return g;
}

bool gleichNachGroesse(long double v, long double y, long double g)
{
    // Not a zero test of rounding: the candidate terms carry 15-digit
    // decimals, so a true locus misses the points in the 15th digit, while
    // a wrong one misses them by far more than 10^(-9) of the size of y.
    // Relative to g alone: all values 0 (g = 0) agree, and nothing else
    // does, however small.
    return std::fabs(v - y) <= 1e-9L * g;
}

// Whether the curve t runs through every point; the size of y is at least
// mindestGroesse (that of the curve's other points).
bool liegtAuf(TIntTermTree& t, const std::vector<TProbePunkt>& punkte, long double mindestGroesse = 0)
{
    std::vector<long double> werte;
    for (const TProbePunkt& q : punkte) {
        long double v = 0;
        if (!wert(t, q.x, v))
            return false;
        werte.push_back(v);
    }
    const long double g = std::max(groesse(punkte, werte), mindestGroesse);
    for (std::size_t i = 0; i < punkte.size(); ++i)
        if (!gleichNachGroesse(werte[i], punkte[i].y, g))
            return false;
    return true;
}

// The locus as f(x; k(x)) where y(k(x)) came out with abs: sqrt(1-t^2)
// at t = -cos(x) is abs(sin(x)), right on the branch that was followed
// (0 <= x <= pi for x = arccos(-t)), whereas f(x; k(x)) = sin(x)-x*cos(x)
// holds for the special points of every branch. Taken only where it runs
// through the points of the branch.
void ohneBetrag(std::unique_ptr<TIntTermTree>& kurve, const std::string& xs, const std::string& ys,
                const std::string& loesung, char parameter, const R::TScharBezug* schar)
{
    if (schar == nullptr || schar->familie.empty() || kurve == nullptr || text(*kurve).find("abs(") == std::string::npos)
        return;
    auto direkt = parameterErsetzen(schar->familie, loesung, parameter);
    if (direkt == nullptr || text(*direkt).find("abs(") != std::string::npos)
        return;
    const std::vector<TProbePunkt> proben = probePunkte(xs, ys, parameter);
    if (!proben.empty() && liegtAuf(*direkt, proben))
        kurve = std::move(direkt);
}

// The worked line of a locus taken as f(x; k(x)).
std::string scharZeile(const R::TScharBezug& schar, const std::string& p, const std::string& loesung,
                       const std::string& ort)
{
    return "Ersetzt man in f(x)=" + schar.familie + " den Parameter " + p + " durch " + loesung +
           ", so erhält man ebenso y=" + ort;
}

// Whether the parameter k = loesung(x) makes x a zero of the family's
// derivative for some point (x(k); y(k)) probed: |f'(x; k)| against the
// change of f'(x; k) over a small step (no fixed size, so that tiny and
// huge families are judged alike). Undecided (nothing to evaluate): true.
bool ableitungVerschwindet(const std::string& ableitung, const std::string& loesung, const std::string& xs,
                           char parameter)
{
    const std::string p(1, parameter);
    auto xt = baum(xs, p);
    auto kt = baum(loesung, "x");
    if (xt == nullptr || kt == nullptr)
        return true;
    bool entschieden = false;
    for (const long double k : probeWerte) {
        long double x0 = 0, kx = 0;
        if (!wert(*xt, k, x0) || !wert(*kt, x0, kx))
            continue;
        auto d = baum(ableitung, "x");
        if (d == nullptr)
            return true;
        d->ersetzen(p, "(" + termZahlText(kx) + ")");
        if (!d->noError())
            continue;
        const long double h = 1e-3L * std::max(1.0L, std::fabs(x0));
        long double d0 = 0, d1 = 0;
        if (!wert(*d, x0, d0) || !(wert(*d, x0 + h, d1) || wert(*d, x0 - h, d1)))
            continue;
        entschieden = true;
        if (std::fabs(d0) <= 1e-6L * std::fabs(d1 - d0))
            return true;
    }
    return !entschieden;
}

// The first abs(u) of the term: its start and the text u; false when there
// is none.
bool ersterBetrag(const std::string& term, std::size_t& anfang, std::string& u)
{
    anfang = term.find("abs(");
    if (anfang == std::string::npos)
        return false;
    int tiefe = 0;
    for (std::size_t i = anfang + 3; i < term.size(); ++i) {
        tiefe += term[i] == '(' ? 1 : term[i] == ')' ? -1 : 0;
        if (tiefe == 0) {
            u = term.substr(anfang + 4, i - anfang - 4);
            return true;
        }
    }
    return false;
}

// The texts of the term with every abs(u) read as u or as -u, each abs on
// its own (at most four of them, sixteen readings).
void betraegeAufloesen(const std::string& term, int tiefe, std::vector<std::string>& lesarten)
{
    std::size_t anfang = 0;
    std::string u;
    if (tiefe == 4 || !ersterBetrag(term, anfang, u)) {
        lesarten.push_back(term);
        return;
    }
    const std::string betrag = "abs(" + u + ")";
    for (const std::string& ersatz : {"(" + u + ")", "(-(" + u + "))"}) {
        std::string t = term;
        for (std::size_t i = t.find(betrag); i != std::string::npos; i = t.find(betrag, i + ersatz.size()))
            t.replace(i, betrag.size(), ersatz);
        betraegeAufloesen(t, tiefe + 1, lesarten);
    }
}

// The term and the terms with every abs(u) in it read as u or as -u:
// eliminating k from x = 1+sqrt(k) gives k = (x-1)^2 and turns k^1,5 into
// abs(x-1)^3, which is (x-1)^3 on the branch x >= 1 and (1-x)^3 on x <= 1.
std::vector<std::string> kandidaten(const std::string& term)
{
    std::vector<std::string> k{term};
    std::vector<std::string> lesarten;
    betraegeAufloesen(term, 0, lesarten);
    for (const std::string& l : lesarten) {
        auto t = l != term ? baum(l, "x") : nullptr;
        if (t != nullptr && std::find(k.begin(), k.end(), text(*t)) == k.end())
            k.push_back(text(*t));
    }
    return k;
}

// The parameter values at which the range of x(k) is sampled: 0, the probe
// values and the powers of ten from 10^(-8) to 10^8, of one sign (1: k >= 0,
// -1: k < 0) or of both (0).
std::vector<long double> bereichsWerte(int vorzeichen)
{
    std::vector<long double> k(std::begin(probeWerte), std::end(probeWerte));
    k.push_back(0);
    for (int j = -8; j <= 8; ++j) {
        k.push_back(std::pow(10.0L, j));
        k.push_back(-std::pow(10.0L, j));
    }
    // The signs of the chosen sample values themselves, no computed value.
    std::erase_if(k, [vorzeichen](long double w) { return (vorzeichen > 0 && w < 0) || (vorzeichen < 0 && w >= 0); });
    return k;
}

// Whether x(k) rises past every bound (richtung 1) or falls below every
// bound (-1) as k runs through k1, k2, k3 towards an end of its values
// (plus or minus infinity, or 0): the values keep rising (falling) there and
// their steps do not shrink. So k^(1/3), ln(k) and 1/k grow without bound,
// 1-1/k does not.
bool waechstUnbegrenzt(TIntTermTree& xt, long double k1, long double k2, long double k3, int richtung)
{
    long double x1 = 0, x2 = 0, x3 = 0;
    if (!wert(xt, k1, x1) || !wert(xt, k2, x2) || !wert(xt, k3, x3))
        return false;
    const long double d1 = richtung * (x2 - x1);
    const long double d2 = richtung * (x3 - x2);
    // A step within the rounding of x is no rise: x(k) = 2 evaluated at
    // k = 10^6 and 10^7 may differ in its last digit.
    if (nullRegel::istNull(d1, std::max(std::fabs(x1), std::fabs(x2)), 16))
        return false;
    return d1 > 0 && d2 >= 0.9L * d1;
}

// The range of x(k) over the parameter values of one sign (vorzeichen as in
// bereichsWerte): its least and greatest sampled value, or the open end
// where x(k) grows past every bound as k tends to plus or minus infinity or
// to 0. A bound approached only at the outermost samples is rounded to six
// decimals (1-1/k stays below 1).
TIntervall xBereich(const std::string& xs, char parameter, int vorzeichen)
{
    TIntervall bereich;
    auto xt = baum(xs, std::string(1, parameter));
    if (xt == nullptr)
        return bereich;
    bool gefunden = false;
    long double kMin = 0, kMax = 0;
    for (const long double k : bereichsWerte(vorzeichen)) {
        long double x = 0;
        if (!wert(*xt, k, x))
            continue;
        if (!gefunden || x < bereich.links) {
            bereich.links = x;
            kMin = k;
        }
        if (!gefunden || x > bereich.rechts) {
            bereich.rechts = x;
            kMax = k;
        }
        gefunden = true;
    }
    if (!gefunden)
        return bereich;
    // The ends: k towards plus and minus infinity and towards 0 from
    // either side, each with its three outermost samples.
    struct TEnde {
        long double k1, k2, k3;
    };
    std::vector<TEnde> enden;
    for (const long double s : {1.0L, -1.0L})
        if (vorzeichen == 0 || (s > 0) == (vorzeichen > 0)) {
            enden.push_back({s * 1e6L, s * 1e7L, s * 1e8L});
            enden.push_back({s * 1e-6L, s * 1e-7L, s * 1e-8L});
        }
    const auto amEnde = [&enden](long double k) {
        return std::any_of(enden.begin(), enden.end(), [k](const TEnde& e) { return e.k3 == k; });
    };
    const auto unbegrenzt = [&](int richtung) {
        return std::any_of(enden.begin(), enden.end(),
                           [&](const TEnde& e) { return waechstUnbegrenzt(*xt, e.k1, e.k2, e.k3, richtung); });
    };
    bereich.minusUnendlich = unbegrenzt(-1);
    bereich.plusUnendlich = unbegrenzt(1);
    // A bound approached at an end: the limit of the three outermost
    // samples (Aitken's extrapolation; exact where the steps shrink by a
    // constant factor, as for 1-1/k or sqrt(1/k)), so that sqrt(0,5/k)
    // is bounded by 0 and not by its value at k = 10^8.
    const auto grenzwert = [&](long double k, long double x) {
        for (const TEnde& e : enden) {
            long double x1 = 0, x2 = 0, x3 = 0;
            if (e.k3 != k || !wert(*xt, e.k1, x1) || !wert(*xt, e.k2, x2) || !wert(*xt, e.k3, x3))
                continue;
            const long double d1 = x2 - x1, d2 = x3 - x2;
            if ((d1 > 0) == (d2 > 0) && d1 != 0 && d2 != 0 && std::fabs(d2) < std::fabs(d1))
                return x3 - d2 * d2 / (d2 - d1);
        }
        return x;
    };
    if (amEnde(kMin))
        bereich.links = rundeAufStellen(6, grenzwert(kMin, bereich.links));
    if (amEnde(kMax))
        bereich.rechts = rundeAufStellen(6, grenzwert(kMax, bereich.rechts));
    return bereich;
}

// The union of two ranges (their hull).
TIntervall vereinigt(const TIntervall& a, const TIntervall& b)
{
    TIntervall v;
    v.minusUnendlich = a.minusUnendlich || b.minusUnendlich;
    v.plusUnendlich = a.plusUnendlich || b.plusUnendlich;
    v.links = std::min(a.links, b.links);
    v.rechts = std::max(a.rechts, b.rechts);
    return v;
}

// The condition on x of a range: "x>=1", "x<=-2", "-1<=x<=1", or empty for
// the whole axis.
std::string bedingung(const TIntervall& b)
{
    if (b.minusUnendlich && b.plusUnendlich)
        return "";
    if (b.minusUnendlich)
        return "x<=" + floatToDezimalStr(b.rechts);
    if (b.plusUnendlich)
        return "x>=" + floatToDezimalStr(b.links);
    return floatToDezimalStr(b.links) + "<=x<=" + floatToDezimalStr(b.rechts);
}

std::string punktText(const std::pair<std::string, std::string>& p)
{
    return "(" + p.first + ";" + p.second + ")";
}

} // namespace

R::TOrtslinienAst::TOrtslinienAst() = default;
R::TOrtslinienAst::~TOrtslinienAst() = default;
R::TOrtslinienAst::TOrtslinienAst(TOrtslinienAst&&) noexcept = default;
R::TOrtslinienAst& R::TOrtslinienAst::operator=(TOrtslinienAst&&) noexcept = default;

R::TOrtslinie::TOrtslinie() = default;
R::TOrtslinie::~TOrtslinie() = default;
R::TOrtslinie::TOrtslinie(TOrtslinie&&) noexcept = default;
R::TOrtslinie& R::TOrtslinie::operator=(TOrtslinie&&) noexcept = default;

void R::ortsLinieBestimmen(const std::string& xs, const std::string& ys, char parameter, TOrtslinie& o,
                           std::vector<std::string>& regeln, const TScharBezug* schar)
{
    const std::string p(1, parameter);
    // An x(k) that the solver would multiply out to a degree far beyond its
    // limit ((k-0,7)^500*(k+0,3)^500-k) is not given to it: it spent the
    // click's whole budget of work before refusing it.
    bool zuTeuer = false;
    {
        TIntTermTree x(xs, p);
        x.build();
        zuTeuer = x.noError() && TDiffMethoden::ausmultiplizierenZuTeuer(x);
    }
    TSolveTermTree gleichung("(" + xs + ")-x=0", TOption{});
    gleichung.loesungsVariable = parameter;
    gleichung.parameter = 'x';
    gleichung.build();
    if (gleichung.noError() && !zuTeuer)
        gleichung.solve(true, dezimal);
    std::vector<std::string> loesungen;
    for (int i = 0; i < gleichung.paramLoesungsListe.count(); ++i)
        if (const auto* s = dynamic_cast<const TString*>(gleichung.paramLoesungsListe.getElemN(i)))
            loesungen.push_back(s->getValue());
    std::string meldungsText;
    if (zuTeuer) {
        meldungsText = "Die Gleichung x=" + xs + " lässt sich nicht nach " + p +
                       " auflösen: Ausmultipliziert hätte sie einen Grad weit über 10.";
    } else if (!gleichung.noError()) {
        switch (gleichung.solveTermTreeError.number) {
        case TSolveTermTree::fehlerAllgemeingueltig:
            meldungsText = "Der Graph ist die x-Achse (Jede Stelle ist Nullstelle)";
            break;
        case TSolveTermTree::fehlerNichtLoesbar:
            meldungsText = "Der Term für x ist konstant";
            break;
        case TSolveTermTree::fehlerUnzulaessigerTermtyp:
            meldungsText = "Für diese/n Term sind keine (vollständigen) Lösungsverfahren implementiert.";
            break;
        default:
            meldungsText = gleichung.getErrorText();
        }
    } else if (loesungen.empty()) {
        // (x = t+(t/12)^(1/11) of the extreme points of (x-t)^12-t*x, or
        // x = -ln(ln(t))/ln(t) of t^x-x, has no inverse in terms)
        meldungsText = "Die Gleichung x=" + xs + " lässt sich nicht nach " + p + " auflösen.";
    }
    std::vector<std::string> l;
    l.push_back("Lösungsvariable: " + p);
    for (int i = 0; i < gleichung.solveRegelliste.count(); ++i)
        if (const auto* s = dynamic_cast<const TString*>(gleichung.solveRegelliste.getElemN(i)))
            l.push_back(s->getValue());
    o.memo.clear();
    if (!meldungsText.empty())
        o.memo.push_back(meldungsText);
    else if (!algebraischPruefen(xs, ys, parameter, loesungen, o, l, schar))
        numerischPruefen(xs, ys, parameter, loesungen, o, l, schar);
    if (o.term.empty()) {
        o.memo.push_back("Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden.");
        l.push_back("Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden.");
        o.unbestimmt = true;
    }
    regeln.insert(regeln.end(), l.begin(), l.end());
}

bool R::algebraischPruefen(const std::string& xs, const std::string& ys, char parameter,
                           const std::vector<std::string>& loesungen, TOrtslinie& o, std::vector<std::string>& l,
                           const TScharBezug* schar)
{
    const std::string p(1, parameter);
    for (std::size_t i = 0; i < loesungen.size(); ++i) {
        auto kurve = parameterErsetzen(ys, loesungen[i], parameter);
        if (kurve == nullptr)
            continue;
        const std::string yx = text(*kurve);
        auto probe = baum(yx, p);
        if (probe == nullptr)
            continue;
        probe->ersetzen("x", "(" + xs + ")");
        if (probe->noError())
            vereinfachen(*probe);
        if (!probe->noError() || text(*probe) != ys)
            continue;
        ohneBetrag(kurve, xs, ys, loesungen[i], parameter, schar);
        const std::string ort = text(*kurve);
        l.push_back("Ersetzt man in y=" + ys + " den Parameter " + p + " durch " + loesungen[i] + ", so erhält man y=" + yx);
        l.push_back(yx + " ist wegen folgender Probe eine Ortslinienlösung:");
        l.push_back("Ersetzt man in f(x)=" + yx + " die Variable x durch " + xs + " (siehe Eingabe), so erhält man f(x)=" +
                    text(*probe) + " und somit gilt f(x)=y (siehe Eingabe).");
        if (ort != yx)
            l.push_back(scharZeile(*schar, p, loesungen[i], ort));
        o.term = ort;
        o.kurve = std::move(kurve);
        alternativenNennen(xs, ys, parameter, loesungen, i, o, schar);
        return true;
    }
    return false;
}

bool R::numerischPruefen(const std::string& xs, const std::string& ys, char parameter,
                         const std::vector<std::string>& loesungen, TOrtslinie& o, std::vector<std::string>& l,
                         const TScharBezug* schar)
{
    const std::string p(1, parameter);
    auto xk = baum(xs, p);
    auto yk = baum(ys, p);
    long double k0 = 1, X = 0, Y = 0;
    bool xDefiniert = xk != nullptr && wert(*xk, k0, X);
    if (!xDefiniert) {
        k0 = -1;
        xDefiniert = xk != nullptr && wert(*xk, k0, X);
    }
    // The probe is taken where x tells k apart: at k = 1 of
    // x = (k-0,7)^500+1 the power is lost in x = 1, at which no curve of k
    // gives back y(1), and the true locus was refused. Another probe value
    // where a step of 10^(-6) in k moves x by more than its rounding
    // (10^(-12) of x) is taken then.
    const auto trennt = [&xk](long double k, long double x) {
        const long double h = 1e-6L * std::max(1.0L, std::fabs(k));
        long double x1 = 0;
        return wert(*xk, k + h, x1) && std::fabs(x1 - x) > 1e-12L * std::fabs(x);
    };
    if (xDefiniert && !trennt(k0, X)) {
        for (const long double k : {1.0L, -1.0L, 2.0L, -2.0L, 3.0L, -3.0L, 7.0L, -7.0L, 0.3L, -0.3L}) {
            long double x = 0, y = 0;
            if (wert(*xk, k, x) && trennt(k, x) && yk != nullptr && wert(*yk, k, y)) {
                k0 = k;
                X = x;
                break;
            }
        }
    }
    const bool moeglich = xDefiniert && yk != nullptr && wert(*yk, k0, Y);
    // The size of y along the points, so that a tiny y(k) is compared at its
    // own scale.
    const long double yGroesse = groesse(probePunkte(xs, ys, parameter), {Y});
    for (std::size_t i = 0; i < loesungen.size(); ++i) {
        auto kurve = parameterErsetzen(ys, loesungen[i], parameter);
        if (kurve == nullptr)
            continue;
        const std::string yx = text(*kurve);
        if (!moeglich) {
            o.term = yx;
            o.kurve = std::move(kurve);
            o.memo.push_back("Es kann nicht durch eine Probe überprüft werden, ob die Lösung korrekt ist.");
            alternativenNennen(xs, ys, parameter, loesungen, i, o, schar);
            return false;
        }
        long double v = 0;
        kurve->resetError();
        v = kurve->treeValue(X);
        if (!kurve->noError()) {
            o.memo.push_back(kurve->getErrorText());
            o.kurve = std::move(kurve);
            continue;
        }
        if (gleichNachGroesse(v, Y, std::max(yGroesse, std::fabs(v)))) {
            l.push_back("Ersetzt man in y=" + ys + " den Parameter " + p + " durch " + loesungen[i] +
                        ", so erhält man y=" + yx);
            ohneBetrag(kurve, xs, ys, loesungen[i], parameter, schar);
            const std::string ort = text(*kurve);
            if (ort != yx)
                l.push_back(scharZeile(*schar, p, loesungen[i], ort));
            l.push_back("f(x)=" + ort + " ist wegen folgender Probe eine Ortslinienlösung:");
            l.push_back("Aus " + p + "=" + allgemeinerZahlText(k0) + " folgt " + "x" + "=" + allgemeinerZahlText(X) +
                        " und y=" + allgemeinerZahlText(Y) + " (siehe Eingabe), ");
            l.push_back("und f(" + allgemeinerZahlText(X) + ")=" + allgemeinerZahlText(Y) + "=y");
            o.term = ort;
            o.kurve = std::move(kurve);
            alternativenNennen(xs, ys, parameter, loesungen, i, o, schar);
            return true;
        }
        o.kurve = std::move(kurve);
    }
    return false;
}

// The other candidates after the one taken: a probe at one point cannot
// tell the branches of the parameter apart (k >= 0 and k < 0 of x=k^2+1).
void R::alternativenNennen(const std::string& xs, const std::string& ys, char parameter,
                           const std::vector<std::string>& loesungen, std::size_t genommen, TOrtslinie& o,
                           const TScharBezug* schar)
{
    std::vector<std::string> andere;
    for (std::size_t j = 0; j < loesungen.size(); ++j) {
        if (j == genommen)
            continue;
        // A parameter k(x) at which f' (f'') does not vanish gives no
        // special point (k = -sqrt(0,25/x) for sqrt(x)-k*x).
        if (schar != nullptr && !schar->ableitung.empty() &&
            !ableitungVerschwindet(schar->ableitung, loesungen[j], xs, parameter))
            continue;
        auto t = parameterErsetzen(ys, loesungen[j], parameter);
        ohneBetrag(t, xs, ys, loesungen[j], parameter, schar);
        if (t != nullptr && text(*t) != o.term)
            andere.push_back(text(*t));
    }
    if (andere.empty())
        return;
    o.memo.push_back("Mögliche Alternativen sind:");
    o.memo.insert(o.memo.end(), andere.begin(), andere.end());
}

void R::ortslinieAusKoordinaten(const std::string& xText, const std::string& yText, char parameter, TOrtslinie& o,
                                std::vector<std::string>& regeln, const TScharBezug* schar)
{
    o = TOrtslinie();
    const std::string p(1, parameter);
    auto xt = baum(xText, p);
    auto yt = baum(yText, p);
    if (xt == nullptr || yt == nullptr) {
        // a term that parses but is too costly to simplify is no invalid
        // input: the memo says why, and the locus is not determined
        const std::string grund = baumFehler(xt == nullptr ? xText : yText, p);
        o.memo.push_back(grund);
        if (grund != "Ungültige Eingabe") {
            o.memo.push_back("Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden.");
            regeln.push_back(grund);
            o.unbestimmt = true;
        }
        return;
    }
    const bool xKonstant = xt->varCount() == 0;
    const bool yKonstant = yt->varCount() == 0;
    long double xv = 0, yv = 0;
    if (xKonstant)
        wert(*xt, 0, xv);
    if (yKonstant)
        wert(*yt, 0, yv);
    if (xKonstant && !yKonstant) {
        o.memo.push_back("Die Punkte liegen auf der Senkrechten zur x-Achse: x=" + floatToDezimalStr(xv));
        regeln.push_back("Da die x-Koordinate eine konkrete Zahl ist, liegen die Punkte auf der Senkrechten zur "
                         "x-Achse mit der Gleichung x=" + floatToDezimalStr(xv));
    } else if (xKonstant) {
        const std::string punkt = "(" + floatToDezimalStr(xv) + ";" + floatToDezimalStr(yv) + ")";
        o.memo.push_back("Die Ortslinie besteht nur aus dem Punkt " + punkt);
        regeln.push_back("Da x- und y-Koordinate konkrete Zahlen sind, besteht die Ortslinie nur aus dem Punkt " + punkt);
    } else if (!yKonstant) {
        auto quotient = baum("(" + text(*yt) + ")/(" + text(*xt) + ")", p);
        if (quotient == nullptr || quotient->varCount() > 0) {
            ortsLinieBestimmen(text(*xt), text(*yt), parameter, o, regeln, schar);
            return;
        }
        const std::string c = text(*quotient);
        o.kurve = baum(c + "*x", "x");
        o.term = o.kurve != nullptr ? text(*o.kurve) : c + "*x";
        regeln.push_back("Da da der Quotient aus y-Koordinate und x-Koordinate konstant ist, liegen die Punkte auf "
                         "der Geraden y=" + (c == "1" ? std::string("x") : c + "*x"));
    } else {
        o.term = floatToDezimalStr(yv);
        o.kurve = baum(o.term, "x");
        regeln.push_back("Da die y-Koordinate eine konkrete Zahl ist, liegen die Punkte auf der Parallelen zur "
                         "x-Achse mit der Gleichung y=" + o.term);
    }
}

bool R::ortslinieDerPunkte(const std::vector<std::pair<std::string, std::string>>& punkte, char parameter,
                           const std::string& art, TOrtslinie& o, std::vector<std::string>& regeln,
                           const TScharBezug* schar)
{
    o = TOrtslinie();
    const std::string p(1, parameter);
    std::vector<std::pair<std::string, std::string>> bewegt, fest;
    for (const auto& q : punkte) {
        long double z = 0;
        auto& ziel = zahlAusText(q.first, z) && zahlAusText(q.second, z) ? fest : bewegt;
        if (std::find(ziel.begin(), ziel.end(), q) == ziel.end())
            ziel.push_back(q);
    }
    if (bewegt.empty())
        return false;
    // The branches: each point, or, where abs(k) keeps the elimination
    // from solving, its two halves k >= 0 and k < 0.
    struct TZweig {
        std::pair<std::string, std::string> punkt;
        std::string kBereich;
        TOrtslinie ort;
        std::vector<TProbePunkt> proben;
        TIntervall bereich; // of x(k)
    };
    std::vector<TZweig> zweige;
    bool weggelassen = false;
    const std::string betrag = "abs(" + p + ")";
    for (const auto& q : bewegt) {
        regeln.push_back("Es wird nun folgender (möglicher) " + art + " untersucht " + punktText(q));
        regeln.push_back("");
        TZweig z;
        z.punkt = q;
        ortslinieAusKoordinaten(q.first, q.second, parameter, z.ort, regeln, schar);
        z.proben = probePunkte(q.first, q.second, parameter);
        const bool teilen = z.ort.term.empty() && (q.first + q.second).find(betrag) != std::string::npos;
        // A point that exists for no value of the parameter (y(k) holds
        // ln(-1) where the family's domain ends at x = 0) is no point of
        // the family and gives no branch.
        if (!teilen && z.proben.empty()) {
            regeln.push_back("");
            regeln.push_back("Der Punkt " + punktText(q) + " ist für keinen Wert von " + p + " definiert.");
            weggelassen = true;
            continue;
        }
        if (!teilen) {
            z.bereich = xBereich(q.first, parameter, 0);
            zweige.push_back(std::move(z));
            continue;
        }
        regeln.push_back("");
        regeln.push_back("Da der Punkt " + betrag + " enthält, werden die Fälle " + p + ">=0 (" + betrag + "=" + p +
                         ") und " + p + "<0 (" + betrag + "=-" + p + ") getrennt untersucht.");
        for (const int vorzeichen : {1, -1}) {
            TZweig h;
            h.kBereich = p + (vorzeichen > 0 ? ">=0" : "<0");
            h.bereich = xBereich(q.first, parameter, vorzeichen);
            std::string koordinate[2] = {q.first, q.second};
            for (std::string& c : koordinate) {
                auto t = baum(c, p);
                if (t != nullptr && t->ersetzen(betrag, vorzeichen > 0 ? "(" + p + ")" : "(-" + p + ")")) {
                    vereinfachen(*t);
                    if (t->noError())
                        c = text(*t);
                }
            }
            h.punkt = {koordinate[0], koordinate[1]};
            regeln.push_back("Für " + h.kBereich + " lautet der Punkt " + punktText(h.punkt));
            ortslinieAusKoordinaten(h.punkt.first, h.punkt.second, parameter, h.ort, regeln, schar);
            // The probes of the half are the point's own at the values of
            // k with that sign (the sign of a sample value, no computed one).
            auto xt = baum(q.first, p);
            auto yt = baum(q.second, p);
            for (const long double k : probeWerte) {
                TProbePunkt pr;
                if ((k >= 0) == (vorzeichen > 0) && xt != nullptr && yt != nullptr && wert(*xt, k, pr.x) &&
                    wert(*yt, k, pr.y))
                    h.proben.push_back(pr);
            }
            zweige.push_back(std::move(h));
        }
    }
    if (zweige.empty()) {
        o.memo.push_back("Keiner der Punkte ist für einen Wert von " + p + " definiert.");
    } else if (zweige.size() == 1) {
        o = std::move(zweige[0].ort);
        // The one branch left keeps the range of x it covers (its term
        // may be defined beyond it, as ln(abs(x)) is for x < 0).
        const std::string b = bedingung(zweige[0].bereich);
        if (weggelassen && !b.empty() && !o.term.empty() && o.kurve != nullptr) {
            TOrtslinienAst ast;
            ast.intervall = zweige[0].bereich;
            ast.bedingung = b;
            ast.term = o.term;
            ast.kurve = std::move(o.kurve);
            o.term += " für " + b;
            o.aeste.push_back(std::move(ast));
        }
    } else {
        // One term through the points of every branch.
        std::vector<std::string> geprueft;
        for (const TZweig& z : zweige) {
            if (z.ort.term.empty() || z.ort.kurve == nullptr)
                continue;
            for (const std::string& k : kandidaten(z.ort.term)) {
                if (std::find(geprueft.begin(), geprueft.end(), k) != geprueft.end())
                    continue;
                geprueft.push_back(k);
                auto t = baum(k, "x");
                if (t == nullptr)
                    continue;
                const bool traegtAlle = std::all_of(zweige.begin(), zweige.end(), [&t](const TZweig& w) {
                    return !w.proben.empty() && liegtAuf(*t, w.proben);
                });
                if (!traegtAlle)
                    continue;
                o.term = k;
                o.kurve = std::move(t);
                regeln.push_back("");
                regeln.push_back("Alle untersuchten Punkte liegen auf der Kurve y=" + k + " (Probe für " + p + "=" +
                                 allgemeinerZahlText(probeWerte[0]) + " bis " + p + "=" +
                                 allgemeinerZahlText(probeWerte[std::size(probeWerte) - 1]) + ").");
                break;
            }
            if (!o.term.empty())
                break;
        }
        const bool keinAst = std::none_of(zweige.begin(), zweige.end(), [](const TZweig& z) {
            return !z.ort.term.empty() && z.ort.kurve != nullptr;
        });
        if (o.term.empty() && keinAst) {
            // Nothing is known of a common curve: each point with the
            // reason its branch failed.
            const std::string kopf = "Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden. Für keinen der "
                                     "folgenden Punkte ließ sich " + p + " eliminieren:";
            o.memo.push_back(kopf);
            regeln.push_back("");
            regeln.push_back(kopf);
            for (const TZweig& z : zweige) {
                const std::string zeile = punktText(z.punkt) + (z.kBereich.empty() ? "" : " für " + z.kBereich) +
                                          ": " +
                                          (z.ort.memo.empty() ? std::string("keine Ortslinie gefunden") : z.ort.memo[0]);
                o.memo.push_back(zeile);
                regeln.push_back(zeile);
            }
            o.unbestimmt = true;
        } else if (o.term.empty()) {
            // Each branch with its condition.
            o.memo.push_back("Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus den Ästen:");
            regeln.push_back("");
            regeln.push_back("Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus den Ästen:");
            // Branches of the same term are one branch over all their
            // points (y=0 for x>=0 and for x<=0 is y=0).
            std::vector<bool> erledigt(zweige.size(), false);
            for (std::size_t i = 0; i < zweige.size(); ++i) {
                TZweig& z = zweige[i];
                std::string kopf = punktText(z.punkt) + (z.kBereich.empty() ? "" : " für " + z.kBereich);
                if (z.ort.term.empty() || z.ort.kurve == nullptr) {
                    o.memo.push_back(kopf + ": " +
                                     (z.ort.memo.empty() ? std::string("keine Ortslinie gefunden") : z.ort.memo[0]));
                    continue;
                }
                if (erledigt[i])
                    continue;
                TIntervall bereich = z.bereich;
                for (std::size_t j = i + 1; j < zweige.size(); ++j)
                    if (!erledigt[j] && zweige[j].ort.term == z.ort.term && zweige[j].ort.kurve != nullptr) {
                        erledigt[j] = true;
                        kopf += ", " + punktText(zweige[j].punkt) +
                                (zweige[j].kBereich.empty() ? "" : " für " + zweige[j].kBereich);
                        bereich = vereinigt(bereich, zweige[j].bereich);
                    }
                TOrtslinienAst ast;
                ast.intervall = bereich;
                ast.bedingung = bedingung(bereich);
                ast.term = z.ort.term;
                ast.kurve = std::move(z.ort.kurve);
                const std::string zweig = ast.term + (ast.bedingung.empty() ? "" : " für " + ast.bedingung);
                o.memo.push_back(kopf + ": y=" + zweig);
                regeln.push_back(kopf + ": y=" + zweig);
                o.term += (o.term.empty() ? "" : "; ") + zweig;
                o.aeste.push_back(std::move(ast));
            }
        }
    }
    // The points that are the same for every k, compared at the size of y
    // along the moving points.
    long double yGroesse = 0;
    for (const TZweig& z : zweige)
        yGroesse = std::max(yGroesse, groesse(z.proben, {}));
    for (const auto& q : fest) {
        std::vector<TProbePunkt> punkt(1);
        zahlAusText(q.first, punkt[0].x);
        zahlAusText(q.second, punkt[0].y);
        bool darauf = !o.term.empty() && o.kurve != nullptr && liegtAuf(*o.kurve, punkt, yGroesse);
        for (const TOrtslinienAst& ast : o.aeste)
            darauf = darauf || liegtAuf(*ast.kurve, punkt, yGroesse);
        if (!darauf)
            o.memo.push_back("Außerdem ist " + punktText(q) + " für jeden Wert von " + p + " ein (möglicher) " + art +
                             ".");
    }
    return true;
}

std::vector<std::pair<std::string, std::string>>
R::mitVorzeichenwechsel(const std::vector<std::pair<std::string, std::string>>& punkte, char parameter,
                        const std::string& ableitung, const std::string& ableitungsName, const std::string& art,
                        std::vector<std::string>& regeln)
{
    const std::string p(1, parameter);
    // The derivative with the parameter set to each probe value.
    std::vector<std::pair<long double, std::unique_ptr<TIntTermTree>>> ableitungen;
    for (const long double k : probeWerte) {
        auto d = baum(ableitung, "x");
        if (d == nullptr)
            return punkte;
        d->ersetzen(p, "(" + termZahlText(k) + ")");
        if (d->noError())
            ableitungen.emplace_back(k, std::move(d));
    }
    std::vector<std::pair<std::string, std::string>> bleiben;
    for (const auto& q : punkte) {
        auto xt = baum(q.first, p);
        bool entschieden = false, wechsel = false;
        for (auto& [k, d] : ableitungen) {
            long double x0 = 0;
            if (xt == nullptr || !wert(*xt, k, x0))
                continue;
            // The signs on both sides of the zero, near it and a little
            // farther off: a simple zero changes the sign at either step, a
            // double one at neither.
            for (const long double schritt : {1e-6L, 1e-3L}) {
                const long double h = schritt * std::max(1.0L, std::fabs(x0));
                long double links = 0, rechts = 0;
                if (!wert(*d, x0 - h, links) || !wert(*d, x0 + h, rechts) || links == 0 || rechts == 0)
                    continue;
                entschieden = true;
                wechsel = wechsel || (links < 0) != (rechts < 0);
            }
            if (wechsel)
                break;
        }
        if (!entschieden || wechsel) {
            bleiben.push_back(q);
            continue;
        }
        regeln.push_back("Für " + punktText(q) + " wechselt " + ableitungsName + " das Vorzeichen nicht: kein " + art +
                         ".");
    }
    return bleiben;
}
