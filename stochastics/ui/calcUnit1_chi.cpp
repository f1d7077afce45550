// The chi-square tests of tab Stochastik II: the statistics of the
// independence and goodness-of-fit tests read from their grids, the
// calculate command of all three chi-square tests (critical value, regions,
// decision) and their drawing in the plotter.

#include "stochastics/ui/calcUnit1_statistik.h"

#include "calculus/analysisUnit.h"
#include "core/Utils.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "plotter/dichteTerme.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/chiQuadratTest.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikGitter.h"
#include "symbolic/Inttermclss.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Reads the grid and runs the statistic on it; a demonstration shows its
// steps in the tab. The hints go under the explanation.
bool statistikAusGitter(TStatistikTab& tab, TStringGrid* grid, TChiQuadratTestArt art,
                        TChiStatistik (*statistik)(const TMatrix&, const TChiDemo&), long double& test, int& grad)
{
    tab.eingabeFehlerSetzen(false);
    TStochastikGitter g(grid);
    TMatrix m;
    if (!chiTafelLesen(g, art, m)) {
        tab.eingabeFehlerSetzen(true);
        return false;
    }
    TChiDemo demo;
    if (tab.statistikObjekt() && tab.statistikObjekt()->demo)
        demo = [&tab](const TChiDemoSchritt& s) { tab.chiDemoSchrittZeigen(s); };
    const TChiStatistik e = statistik(m, demo);
    if (!e.ok) {
        tab.eingabeFehlerSetzen(true);
        return false;
    }
    for (const std::string& h : e.hinweise)
        memoZeileAnhaengen(tab.MemoTestErlaeuterung, q(h));
    test = e.test;
    grad = e.grad;
    return true;
}

} // namespace

bool TCalculator1Statistik::chiTestGroesse(TStatistikTab& tab, long double& test, int& grad)
{
    return statistikAusGitter(tab, tab.StringGridChi, TChiQuadratTestArt::unabhaengig, &::chiTestGroesse, test, grad);
}

bool TCalculator1Statistik::chiAnpassungTestGroesse(TStatistikTab& tab, long double& test, int& grad)
{
    return statistikAusGitter(tab, tab.StringGridChiAnpassung, TChiQuadratTestArt::anpassung,
                              &::chiAnpassungTestGroesse, test, grad);
}

void TCalculator1Statistik::calcChiQuadratTest(TStatistikTab& tab, TChiQuadratTestArt art)
{
    TStatistikMethoden* st = tab.statistikObjekt();
    TStochastikMethoden* stoch = tab.stochastikObjekt();
    TAnalysisMethoden* a = tab.analysisObjekt();
    long double test = 0;
    int grad = 0;
    bool ok = false;
    switch (art) {
    case TChiQuadratTestArt::unabhaengig: ok = chiTestGroesse(tab, test, grad); break;
    case TChiQuadratTestArt::anpassung: ok = chiAnpassungTestGroesse(tab, test, grad); break;
    case TChiQuadratTestArt::normalverteilt: ok = chiNormalTestGroesse(tab, test, grad); break;
    }
    if (!ok)
        return;
    if (a)
        a->freiheitsgrad = grad;
    tab.LabeledEditChiQuadratTestGroesse->setText(q(floatToDezimalStr(test)));
    tab.LabeledEditChiQuadratFreiheitsgrad->setText(q(floatToDezimalStr(static_cast<long double>(grad))));

    TChiNormalAnnahme normal;
    if (art == TChiQuadratTestArt::normalverteilt) {
        normal = {stoch->erwartungswert, stoch->stAbweichung,
                  normalDichteTerm(stoch->erwartungswert, stoch->stAbweichung)};
    }
    const TChiEntscheidung e =
        chiQuadratEntscheidung(art, test, grad, tab.LabeledEditSignifikanzNiveauTest->text().toStdString(), normal);
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        return;
    }
    TStatistikTab::balkenSetzen(tab.ScrollBarSignifikanzNiveauTest, e.balkenNiveau);

    // The drawing's densities: the chi-square density of the degree, and
    // for the normality test the tested normal density.
    TImage* bild = tab.plotterFenster() ? &tab.plotterFenster()->bild() : nullptr;
    if (a && a->erzeugen(chiQuadratDichteTerm(grad), "x", a->funktionsTermtree, bild).empty())
        return;
    if (a && art == TChiQuadratTestArt::normalverteilt)
        a->erzeugen(normal.dichte, "x", a->weitererFunktionstermTree, bild);

    tab.EditBereich1->setText(q(e.bereich1));
    tab.EditBereich2->setText(q(e.bereich2));
    for (const std::string& z : e.testergebnis)
        memoZeileAnhaengen(tab.MemoTestergebnis, q(z));
    stoch->von = 0;
    stoch->bis = e.kritisch;
    st->zeichnenMoeglich = true;
}

// The chi-square density from 0 on with the critical value marked,
// hatched left of it (the acceptance region of the independence and
// goodness-of-fit tests, when chosen) or right of it (the rejection
// region). The normality test with the acceptance region chosen draws the
// data's histogram with the tested density instead.
void TCalculator1Statistik::zeichneChiQuadratTest(TStatistikTab& tab)
{
    const bool annahme = tab.RadioButtonAnnahmebereich->isChecked();
    if (tab.berechnungStatistik == TBerechnungStatistik::berechneTestAufNormalverteilung && annahme) {
        zeichneChiNormalHistogramm(tab);
        return;
    }
    TAnalysisMethoden* a = tab.analysisObjekt();
    TFormPlotter2D* p = tab.plotterFenster();
    const TStochastikMethoden* st = tab.stochastikObjekt();
    if (a == nullptr || p == nullptr || st == nullptr || !a->funktionsTermtree)
        return;
    for (int k = static_cast<int>(TAlgorithmenArt::schraffiereRechts); k <= static_cast<int>(TAlgorithmenArt::schraffiereAlles); ++k)
        p->ausGraphListeEntfernt(static_cast<TAlgorithmenArt>(k));
    TIntervall abNull;
    abNull.minusUnendlich = false;
    abNull.links = 0;
    const TAlgorithmenArt art = annahme ? TAlgorithmenArt::schraffiereLinks : TAlgorithmenArt::schraffiereRechts;
    TSortListe punkte;
    const bool merke = a->tabAktiv;
    a->tabAktiv = false;
    a->funktionsTermZeichnenMitGrenzen(*p, *a->funktionsTermtree, true, st->bis, st->bis, punkte, abNull, art);
    a->tabAktiv = merke;
}
