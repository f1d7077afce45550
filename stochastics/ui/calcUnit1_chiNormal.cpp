// The tests for normality of tab Stochastik II: the chi-square statistic
// from the sample grid and the class controls, the drawing of the tested
// density over the data histogram; the graphical test on probability paper
// and the empty paper.

#include "stochastics/ui/calcUnit1_statistik.h"

#include "calculus/analysisUnit.h"
#include "core/Utils.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/ui/matrixStringGitter.h"
#include "platform/ui/memoZeilen.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/chiNormalTest.h"
#include "stochastics/gitterLesen.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/stochastikZeichnung.h"
#include "stochastics/ui/klassenSteuerung.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikFormular.h"
#include "symbolic/Inttermclss.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The frequency table of the sample grid and the class choice; false when
// either was refused (with its message).
bool datenLesen(TStatistikTab& tab, TMatrix& m, int& n, TKlassenWahl& wahl)
{
    // Takes back the error mark of an earlier attempt before the new input is judged.
    tab.eingabeFehlerSetzen(false);
    TMatrixStringGitter g(tab.StringGridStichprobexy);
    long double gesamt = 0;
    // The class choice is read only if the frequencies were accepted, so one refusal does not
    // bring a second message.
    const bool ok = haeufigkeitenLesen(g, 0, m, gesamt) && klassenWahlLesen(tab.klassenSteuerung(), wahl);
    // The total is summed as a floating-point number and cut to an integer, 40.0 becoming 40.
    // Callers use n only after a true result.
    n = static_cast<int>(gesamt);
    if (!ok)
        tab.eingabeFehlerSetzen(true);
    return ok;
}

// A refusal of the test itself.
bool abgelehnt(TStatistikTab& tab, const std::string& fehler)
{
    // An empty text means the test was carried out, so the caller goes on.
    if (fehler.empty())
        return false;
    meldung(fehler);
    tab.eingabeFehlerSetzen(true);
    return true;
}

// The steps of a running demonstration go to the tab.
TChiDemo demoAnzeige(TStatistikTab& tab)
{
    // The empty function stands for a run without a demonstration.
    if (!tab.statistikObjekt() || !tab.statistikObjekt()->demo)
        return {};
    // The function keeps a reference to the tab, so it must not outlive it; the callers here pass
    // it straight into the test.
    return [&tab](const TChiDemoSchritt& s) { tab.chiDemoSchrittZeigen(s); };
}

} // namespace

// Computes the statistic and leaves behind what later steps need: mean and deviation, from which
// calcChiQuadratTest forms the normal density, and the histogram points for
// zeichneChiNormalHistogramm. test and grad are written only on success.
bool TCalculator1Statistik::chiNormalTestGroesse(TStatistikTab& tab, long double& test, int& grad)
{
    TMatrix m;
    int n = 0;
    TKlassenWahl wahl;
    if (!datenLesen(tab, m, n, wahl))
        return false;
    // The leading :: selects the free function; without it the method of the same name would be
    // found.
    const TChiNormalErgebnis e = ::chiNormalTestGroesse(m, n, wahl, demoAnzeige(tab));
    if (abgelehnt(tab, e.fehler))
        return false;
    if (TStochastikMethoden* st = tab.stochastikObjekt()) {
        st->erwartungswert = e.erwartung;
        st->stAbweichung = e.abweichung;
    }
    if (TAnalysisMethoden* a = tab.analysisObjekt())
        klassenPunkteUebertragen(a->punktListe, e.histogramm);
    test = e.test;
    grad = e.grad;
    return true;
}

// Draws the density that calcChiQuadratTest stored as the second term, together with the points
// stored by chiNormalTestGroesse. A calculation must therefore have come first; without the term
// nothing is drawn.
void TCalculator1Statistik::zeichneChiNormalHistogramm(TStatistikTab& tab)
{
    TAnalysisMethoden* a = tab.analysisObjekt();
    TFormPlotter2D* p = tab.plotterFenster();
    if (a == nullptr || p == nullptr || !a->weitererFunktionstermTree)
        return;
    // The histogram of an earlier run is taken out of the list before the new one is added.
    p->ausGraphListeEntfernt(TAlgorithmenArt::histogramm);
    a->funktionsTermZeichnen(*p, *a->weitererFunktionstermTree, true, &a->punktListe, TAlgorithmenArt::histogramm);
    p->anzeigen();
}

// Calculation and drawing are one process here: the fitted line needed for the decision is
// returned by the drawing on the probability paper. The result is false only for refused data or a
// refused test.
bool TCalculator1Statistik::normalVerteilungGraphischTesten(TStatistikTab& tab)
{
    TStatistikMethoden& st = *tab.statistikObjekt();
    TMatrix m;
    int n = 0;
    TKlassenWahl wahl;
    if (!datenLesen(tab, m, n, wahl))
        return false;
    const TNormalGraphischErgebnis e = ::normalVerteilungGraphischTesten(m, n, wahl, demoAnzeige(tab));
    if (abgelehnt(tab, e.fehler))
        return false;
    if (TAnalysisMethoden* a = tab.analysisObjekt())
        klassenPunkteUebertragen(a->punktListe, e.punkte);
    st.minwert = e.minwert;
    st.maxwert = e.maxwert;
    TFormStochastik* fenster = formStochastik();
    // Without the window there is no fitted line and so no decision, yet the points and the range
    // are already stored and the test counts as done.
    if (!fenster)
        return true;
    TFormStochastik& f = *fenster;
    f.statistikVerbinden(&tab, &st, tab.stochastikObjekt());
    f.berechnungStatistik = TBerechnungStatistik::berechneTestAufNormalverteilungGraphisch;
    f.stochastikRoutine = false;
    f.stochastikHistogramm = false;
    f.zeichnung().achsenStelle = 1;
    // The last pixel column of the picture: a width of 600 gives 599.
    f.zeichnung().wrAchsenstelle = f.bild().width() - 1;
    f.show();
    f.raise();
    TFormStochastik::balkenSetzen(f.ScrollBarAchse, 0);
    std::vector<TPapierPunkt> punkte;
    for (const auto& [x, z] : e.punkte)
        punkte.push_back({x, z, static_cast<TColor>(255)});
    // Slope, intercept and correlation are stored first, as the decision below reads them from st.
    const TPapierGerade g = f.normalTestZeichnen(punkte, st.minwert, st.maxwert);
    st.steigung = g.steigung;
    st.abschnitt = g.abschnitt;
    st.korrelation = g.korrelation;
    // The hint comes after the drawing, so the user already sees the points it refers to.
    if (e.ausserhalb)
        meldung(normalGraphischAusserhalbMeldung);
    const auto [bereich1, bereich2] = normalGraphischEntscheidung(e.punkte, st.steigung, st.abschnitt,
                                                                  st.korrelation);
    tab.EditBereich1->setText(q(bereich1));
    if (!bereich2.empty())
        tab.EditBereich2->setText(q(bereich2));
    return true;
}

// Redrawing reads the grid again and repeats the whole test, so changed data show up in the
// picture. The return value is not needed, since refusals have already been reported.
void TCalculator1Statistik::zeichneTestNormalGraphisch(TStatistikTab& tab)
{
    normalVerteilungGraphischTesten(tab);
}

void TCalculator1Statistik::zeichneWrPapier(TStatistikTab& tab)
{
    TFormStochastik* fenster = formStochastik();
    if (!fenster)
        return;
    TFormStochastik& f = *fenster;
    f.statistikVerbinden(&tab, tab.statistikObjekt(), tab.stochastikObjekt());
    // The Z button is asked first, then the P button; if neither is checked, both axes are shown.
    // The type must be set before the paper is shown below.
    f.zeichnung().achsenTyp = f.RadioButtonZAchse->isChecked()   ? TAchsentyp::zAchse
                              : f.RadioButtonPAchse->isChecked() ? TAchsentyp::pAchse
                                                                 : TAchsentyp::beideAchsen;
    f.wahrscheinlichkeitsPapierZeigen();
}
