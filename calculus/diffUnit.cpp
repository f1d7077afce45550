// The analysis engine's set-up, its output lines and the small helpers that
// several analysis tasks share.

#include "calculus/diffUnit.h"

#include "core/Utils.h"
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
    if (anzeige != nullptr)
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

std::string TDiffMethoden::parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3)
{
    auto null = [](long double& w) {
        if (std::fabs(w) <= 1e-14L)
            w = 0;
    };
    long double a = ((p1.y - p3.y) / (p1.x - p3.x) - (p1.y - p2.y) / (p1.x - p2.x)) / (p3.x - p2.x);
    null(a);
    long double b = (p1.y - p2.y) / (p1.x - p2.x) - (p1.x + p2.x) * a;
    null(b);
    long double c = p1.y - a * p1.x * p1.x - b * p1.x;
    null(c);
    return floatToDezimalStr(a) + "*x^2+(" + floatToDezimalStr(b) + ")*x+(" +
           floatToDezimalStr(c) + ")";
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
