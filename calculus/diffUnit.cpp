// The analysis engine's set-up, its output lines and the small helpers that
// several analysis tasks share.

#include "calculus/diffUnit.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "plotter/dichteTerme.h"
#include "symbolic/Inttermclss.h"

#include <cmath>
#include <numbers>

TDiffMethoden::TDiffMethoden() = default;
TDiffMethoden::~TDiffMethoden() = default;

void TDiffMethoden::alleStringGridAnalysisInit()
{
    if (anzeige == nullptr)
        return;
    anzeige->stringGridXYInit("StringGridWertetabelle");
    anzeige->stringGridXYInit("StringGridWertepaare");
    anzeige->stringGridAbschnittInit("StringGridAbschnitt", false);
    anzeige->stringGridParameterInit();
    anzeige->stringGridAbschnittNummerInit();
}

void TDiffMethoden::loesungsweg(const std::string& text)
{
    if (anzeige != nullptr)
        anzeige->loesungswegZeile(text);
}

void TDiffMethoden::ergebnis(const std::string& text)
{
    if (anzeige != nullptr)
        anzeige->ergebnisZeile(text);
}

void TDiffMethoden::melden(const std::string& text)
{
    if (meldungenSammeln != nullptr)
        meldungenSammeln->push_back(text);
    else if (anzeige != nullptr)
        anzeige->meldung(text);
}

std::unique_ptr<TIntTermTree> TDiffMethoden::differenzTermTree(const TDiffTermTree& t1,
                                                               const TDiffTermTree& t2)
{
    const std::string text = t1.gettermstring(TZahlDarstellung::alsDezimalZahl) + "-(" +
                             t2.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")";
    const TOption& option = funktionsTermtree != nullptr ? funktionsTermtree->option : optionen;
    auto d = std::make_unique<TIntTermTree>(text, t1.funktionsVariable, option, 3);
    d->build();
    if (d->noError())
        d->simplify();
    return d;
}

// The parabola a*x^2 + b*x + c through three points. The coefficients are
// taken exactly from the coordinates' values in the Lagrange form
//   a = sum y_i / d_i,  b = -sum y_i (x_j + x_k) / d_i,  c = sum y_i x_j x_k / d_i
// with d_i = (x_i - x_j)(x_i - x_k), and rounded once. The coordinates are
// rounded numbers (0,1 is not a binary value), so a coefficient counts as 0
// when it lies within what their rounding can make of it: the size of its
// sum, each term grown by the rounding its coordinate differences carry
// relative to their own size.
std::string TDiffMethoden::parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3)
{
    const TVektorR2 p[3] = {p1, p2, p3};
    if (p1.x == p2.x || p1.x == p3.x || p2.x == p3.x || !std::isfinite(p1.x) || !std::isfinite(p2.x) ||
        !std::isfinite(p3.x) || !std::isfinite(p1.y) || !std::isfinite(p2.y) || !std::isfinite(p3.y)) {
        // (no parabola: the same formula gives the infinite or undefined
        // coefficients it always gave)
        const long double a =
            ((p1.y - p3.y) / (p1.x - p3.x) - (p1.y - p2.y) / (p1.x - p2.x)) / (p3.x - p2.x);
        const long double b = (p1.y - p2.y) / (p1.x - p2.x) - (p1.x + p2.x) * a;
        const long double c = p1.y - a * p1.x * p1.x - b * p1.x;
        return floatToDezimalStr(a) + "*x^2+(" + floatToDezimalStr(b) + ")*x+(" +
               floatToDezimalStr(c) + ")";
    }
    mpq_class q[3] = {0, 0, 0};
    long double groesse[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const TVektorR2& pj = p[(i + 1) % 3];
        const TVektorR2& pk = p[(i + 2) % 3];
        const mpq_class xi = binaerwert(p[i].x);
        const mpq_class xj = binaerwert(pj.x);
        const mpq_class xk = binaerwert(pk.x);
        const mpq_class yd = binaerwert(p[i].y) / ((xi - xj) * (xi - xk));
        q[0] += yd;
        q[1] -= yd * (xj + xk);
        q[2] += yd * xj * xk;
        const long double dij = std::fabs(p[i].x - pj.x);
        const long double dik = std::fabs(p[i].x - pk.x);
        const long double t = std::fabs(p[i].y) / (dij * dik) *
                              (1 + (std::fabs(p[i].x) + std::fabs(pj.x)) / dij +
                               (std::fabs(p[i].x) + std::fabs(pk.x)) / dik);
        groesse[0] += t;
        groesse[1] += t * (std::fabs(pj.x) + std::fabs(pk.x));
        groesse[2] += t * std::fabs(pj.x * pk.x);
    }
    long double k[3];
    for (int i = 0; i < 3; ++i) {
        k[i] = gerundet(q[i]);
        // (three terms, each of a few roundings)
        if (nullRegel::istNull(k[i], groesse[i], 8))
            k[i] = 0;
    }
    return floatToDezimalStr(k[0]) + "*x^2+(" + floatToDezimalStr(k[1]) + ")*x+(" +
           floatToDezimalStr(k[2]) + ")";
}

std::string TDiffMethoden::funktionsArtText(TDiffTermTree& t)
{
    std::int64_t grad = 0;
    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    if (t.ganzRationalerTerm(grad))
        return "Ganz rationale Funktion vom Grad " + floatToDezimalStr(static_cast<long double>(grad)) + " (Nach evtl. Kürzen)";
    if (t.gebrochenRationalerTerm(zaehlerGrad, nennerGrad))
        return "Gebrochen rationale Funktion mit dem Zählergrad " + floatToDezimalStr(static_cast<long double>(zaehlerGrad)) +
               " und dem Nennergrad " + floatToDezimalStr(static_cast<long double>(nennerGrad)) + " (Nach evtl. Kürzen)";
    if (t.rationalerTerm())
        return "Rationale Funktion";
    return "Keine rationale Funktion";
}

long double TDiffMethoden::gammaHalbe(int n)
{
    return ::gammaHalbe(n);
}

long double TDiffMethoden::gammaQuotient(int n)
{
    return ::gammaQuotient(n);
}
