/*
 * Runs the binomial, sign, Bayes and mean tests of the statistics tab and draws all but the Bayes
 * task. Each calculation passes the input texts to a task function and shows the returned record;
 * the tests share one display routine, which also sets whether drawing is possible. The mean tests
 * additionally store their density and hatching kind in the analysis object. Drawing the sign test
 * or a mean test relies on bounds and terms left by the calculation, which must therefore run
 * first, while the binomial drawing reads its inputs again.
 */
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastics/ui/anzahlenLesen.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "calculus/analysisUnit.h"
#include "core/funktionsWert.h"
#include "linalg2d/punktRecords.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/mittelwertTests.h"
#include "stochastics/statistikAufgaben.h"
#include "symbolic/Inttermclss.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikFormular.h"
#include "platform/ui/memoZeilen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string text(const TLabeledEdit* e)
{
    return e->text().toStdString();
}

// Lines are added below those already in the memo, which is not cleared here. Afterwards the view
// returns to the beginning, so long texts are read from the top.
void memoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(memo, q(z));
    memoAnfangZeigen(memo);
}

// The side follows from the chosen calculation. s is preset to two-sided, which stands if
// binomialTestSeite does not set it.
TTestSeite seite(const TStatistikTab& tab)
{
    TTestSeite s = TTestSeite::zweiseitig;
    binomialTestSeite(tab.berechnungStatistik, s);
    return s;
}

// Shows a test's result: the message of a failed check (nothing else), or
// the scroll bars, the regions, the type-2 table and the memos.
void zeigen(TStatistikTab& tab, const TTestErgebnis& e)
{
    TStatistikMethoden& st = *tab.statistikObjekt();
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        // Blocks the drawing, so that bounds of an earlier test are not drawn for an input that
        // was refused.
        st.zeichnenMoeglich = false;
        return;
    }
    // A negative position means that the test has no value for this scroll bar; 0 is a valid
    // position and is set.
    if (e.balkenErfolg >= 0)
        TStatistikTab::balkenSetzen(tab.ScrollBarBinomialtestErfolg, e.balkenErfolg);
    if (e.balkenNiveau >= 0)
        TStatistikTab::balkenSetzen(tab.ScrollBarSignifikanzNiveauTest, e.balkenNiveau);
    tab.bereicheZeigen(e.bereiche);
    // Stops at the shorter of table and grid: twelve pairs in a grid of ten rows fill ten rows. z
    // is the row and s the column, so each pair lies side by side.
    for (std::size_t z = 0; z < e.fehlerArt2.size() && static_cast<int>(z) < tab.StringGridFehlerArt2->rowCount(); ++z)
        for (int s = 0; s < 2; ++s)
            tab.StringGridFehlerArt2->setCells(s, static_cast<int>(z), q(e.fehlerArt2[z][static_cast<std::size_t>(s)]));
    // The probabilities have up to 15 digits: the columns take their width.
    tab.StringGridFehlerArt2->resizeColumnsToContents();
    memoFuellen(tab.MemoTestergebnis, e.testergebnis);
    memoFuellen(tab.MemoTestErlaeuterung, e.erlaeuterung);
    st.zeichnenMoeglich = e.zeichnenMoeglich;
}

// Whether the region chosen by the radio buttons exists.
bool bereichVorhanden(const TStatistikTab& tab)
{
    // Each button is paired with its own flag; a chosen acceptance region is not drawn just
    // because a rejection region exists.
    const TStatistikMethoden& st = *tab.statistikObjekt();
    return (tab.RadioButtonAblehnungsbereich->isChecked() && st.ablehnungVorhanden) ||
           (tab.RadioButtonAnnahmebereich->isChecked() && st.annahmeVorhanden);
}

} // namespace

// The number of trials is read first, as an integer; probability and level go on as text and are
// checked by the task function, whose message zeigen shows.
void TCalculator1Statistik::calcBinomialtest(TStatistikTab& tab)
{
    int n = 0;
    if (!anzahlenLesen({{tab.SpinEditAnzversucheBinomialTest, "n Versuche", &n}}))
        return;
    zeigen(tab, binomialTestAufgabe(*tab.statistikObjekt(), *tab.stochastikObjekt(), seite(tab), n,
                                    text(tab.LabeledEditBinomialtestErfolg),
                                    text(tab.LabeledEditSignifikanzNiveauTest)));
}

// All three inputs go on as text. The number of trials is read from its text again when the test
// is drawn.
void TCalculator1Statistik::calcVorzeichenTest(TStatistikTab& tab)
{
    zeigen(tab, vorzeichenTestAufgabe(*tab.statistikObjekt(), *tab.stochastikObjekt(), seite(tab),
                                      text(tab.LabeledEditSignifikanzNiveauTest), text(tab.LabeledEditVorzeichen),
                                      text(tab.LabeledEditVorzeichenPlus)));
}

void TCalculator1Statistik::calcBayes(TStatistikTab& tab)
{
    TBayesZeilen zeilen;
    // Row 0 is skipped, and columns 1 and 2 make one pair per row. Rows are passed on even if
    // empty, so the position in zeilen stays tied to the grid row: grid row 3 is element 2.
    for (int z = 1; z < tab.StringGridBayes->rowCount(); ++z)
        zeilen.push_back({tab.StringGridBayes->cells(1, z).toStdString(), tab.StringGridBayes->cells(2, z).toStdString()});
    int n = 0, k = 0, hersteller = 0;
    // The three counts are read in one call, and the task is not started unless that call
    // succeeds.
    if (!anzahlenLesen({{tab.SpinEditBayesStichprobenUmfang, "Stichprobenumfang n", &n},
                        {tab.SpinEditBayesAnzMerkmal, "Anzahl k", &k},
                        {tab.SpinEditBayesHersteller, "Hersteller i", &hersteller}}))
        return;
    const TBayesErgebnis e = bayesAufgabe(*tab.statistikObjekt(), n, k, hersteller, zeilen);
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        return;
    }
    tab.EditBayesErgebnis->setText(q(e.ergebnis));
}

// Works from the current inputs, not from the last result. The count, the probability and the
// largest single probability are stored in the shared object before the window is asked to draw.
void TCalculator1Statistik::zeichneBinomialTest(TStatistikTab& tab)
{
    TStochastikMethoden& v = *tab.stochastikObjekt();
    long double p = 0;
    if (!strToFloatOderTerm(text(tab.LabeledEditBinomialtestErfolg), p))
        return;
    const int n = tab.SpinEditAnzversucheBinomialTest->value();
    v.anzVersucheBinomial = n;
    v.wahrscheinlichkeit = p;
    v.maxp = v.groessteBinomialWahrscheinlichkeit(n, p);
    if (TFormStochastik* f = formStochastik())
        f->binomialTestZeigen(n, p);
}

// Turns the stored critical values into the two bounds k1 and k2 for the histogram. With L = 5 and
// R = 15 the two-sided test gives 5 and 15 for the rejection region, whose parts lie outside, and
// 6 and 14 for the acceptance region between them.
void TCalculator1Statistik::zeichneVorzeichenTest(TStatistikTab& tab)
{
    int n = 0;
    if (!vorzeichenAnzahlLesen(text(tab.LabeledEditVorzeichen), n))
        return;
    const TStatistikMethoden& st = *tab.statistikObjekt();
    TStochastikMethoden& v = *tab.stochastikObjekt();
    const bool ablehnung = tab.RadioButtonAblehnungsbereich->isChecked();
    const int L = st.signifikanzLinks;
    const int R = st.signifikanzRechts;
    switch (seite(tab)) {
    case TTestSeite::zweiseitig:
        v.k1 = ablehnung ? L : L + 1;
        v.k2 = ablehnung ? R : R - 1;
        break;
    case TTestSeite::links:
        v.k1 = ablehnung ? L : L + 1;
        // A left-sided test has no upper rejection part, so the bound is put at n + 1, beyond
        // every possible count. For n = 20 and L = 5 this gives 5 and 21; the acceptance region
        // runs from 6 to 20.
        v.k2 = ablehnung ? n + 1 : n;
        break;
    case TTestSeite::rechts:
        // The mirror case: -1 lies below every possible count, so only the upper part from R on
        // remains. With R = 15 the acceptance region runs from 0 to 14.
        v.k1 = ablehnung ? -1 : 0;
        v.k2 = ablehnung ? R : R - 1;
        break;
    }
    // The window is fetched only if the chosen region exists. The probability is fixed at one
    // half, the value of the sign test's null hypothesis.
    if (TFormStochastik* f = bereichVorhanden(tab) ? formStochastik() : nullptr)
        f->testHistogrammZeichnen(n, 0.5L);
}

// ---- the mean tests ------------------------------------------------------------------

namespace {

// Shows a mean test's result and makes its density the analysis object's
// term for the drawing; the hatching kind goes with it.
void mittelwertZeigen(TStatistikTab& tab, const TMittelwertTestErgebnis& e)
{
    // Must come first: it sets zeichnenMoeglich from the result, and the failure branch below may
    // then withdraw it.
    zeigen(tab, e.test);
    // After a refused check the analysis object keeps its former term and hatching.
    if (!e.test.fehler.empty())
        return;
    TAnalysisMethoden* a = tab.analysisObjekt();
    if (a == nullptr)
        return;
    TImage* bild = tab.plotterFenster() ? &tab.plotterFenster()->bild() : nullptr;
    // An empty return value means the term could not be built, so there is no density to draw and
    // drawing is blocked, although the test result itself stays on display.
    if (a->erzeugen(e.dichte, "x", a->funktionsTermtree, bild).empty()) {
        tab.statistikObjekt()->zeichnenMoeglich = false;
        return;
    }
    a->algorithmenArt = e.art;
    // Only a positive degree of freedom is taken over; a test without one leaves the stored value
    // alone.
    if (e.freiheitsgrad > 0)
        a->freiheitsgrad = e.freiheitsgrad;
}

// Does the same as seite, but for the calculations known to mittelwertTestSeite, again with
// two-sided as the preset.
TTestSeite mittelwertSeite(const TStatistikTab& tab)
{
    TTestSeite s = TTestSeite::zweiseitig;
    mittelwertTestSeite(tab.berechnungStatistik, s);
    return s;
}

bool ablehnung(const TStatistikTab& tab)
{
    return tab.RadioButtonAblehnungsbereich->isChecked();
}

// The density of the last mean test with its bounds: a one-sided test at
// its one bound, a two-sided one at both. The hatching graphs of earlier
// tests go first.
void testDichteZeichnen(TStatistikTab& tab, bool spitzeMarkieren)
{
    TAnalysisMethoden* a = tab.analysisObjekt();
    TFormPlotter2D* p = tab.plotterFenster();
    const TStochastikMethoden* st = tab.stochastikObjekt();
    if (a == nullptr || p == nullptr || st == nullptr || !a->funktionsTermtree)
        return;
    // Runs through the enumerators by number, so the hatching kinds in TAlgorithmenArt must stay
    // consecutive, with schraffiereRechts first and schraffiereAlles last.
    for (int k = static_cast<int>(TAlgorithmenArt::schraffiereRechts); k <= static_cast<int>(TAlgorithmenArt::schraffiereAlles); ++k)
        p->ausGraphListeEntfernt(static_cast<TAlgorithmenArt>(k));
    long double lg = 0;
    long double rg = 0;
    // A one-sided test passes its single bound twice: with von = -1.5 a left-sided test gives lg =
    // rg = -1.5. von belongs to the left side and bis to the right, as stored by the calculation.
    switch (mittelwertSeite(tab)) {
    case TTestSeite::links: lg = rg = st->von; break;
    case TTestSeite::rechts: lg = rg = st->bis; break;
    case TTestSeite::zweiseitig:
        lg = st->von;
        rg = st->bis;
        break;
    }
    TSortListe punkte;
    long double y = 0;
    // The point at the expected value is added only if the density can be evaluated there; y then
    // holds its height.
    if (spitzeMarkieren && funktionsWertBei(*a->funktionsTermtree, st->erwartungswert, y))
        punkte.insert(new TTPunkt(TVektorR2{st->erwartungswert, y}, TPunktArt::UnsichtbarerPunkt, clRed));
    // tabAktiv is off only while the density is drawn and then gets its former value back, so the
    // setting survives the drawing.
    const bool merke = a->tabAktiv;
    a->tabAktiv = false;
    // The hatching kind is the one mittelwertZeigen stored, not one derived from the buttons at
    // this moment.
    a->funktionsTermZeichnenMitGrenzen(*p, *a->funktionsTermtree, true, lg, rg, punkte, TIntervall{},
                                       a->algorithmenArt);
    a->tabAktiv = merke;
}

} // namespace

// The chosen region is passed to the test as well, because the result already carries the hatching
// kind for the drawing. The arguments are positional: expected value, deviation, level, sample
// mean.
void TCalculator1Statistik::calcNormalverteilungsTest(TStatistikTab& tab)
{
    mittelwertZeigen(tab, normalTestAufgabe(*tab.stochastikObjekt(), mittelwertSeite(tab),
                                            text(tab.LabeledEditNormalVerteilungsTestErwartungswert),
                                            text(tab.LabeledEditNormalverteilungstestStandardabweichung),
                                            text(tab.LabeledEditSignifikanzNiveauTest),
                                            text(tab.LabeledEditNormalverteilungsTestStichprobenMittelwert), ablehnung(tab)));
}

// Each rank sum is followed by the size of its own sample. All of them are strings, so the
// compiler would not notice a swapped pair.
void TCalculator1Statistik::calcWilcoxon(TStatistikTab& tab)
{
    mittelwertZeigen(tab, wilcoxonAufgabe(*tab.stochastikObjekt(), mittelwertSeite(tab), text(tab.LabeledEditRangsumme1),
                                          text(tab.LabeledEditWilcoxonUmfang1), text(tab.LabeledEditRangsumme2),
                                          text(tab.LabeledEditWilcoxonUmfang2), text(tab.LabeledEditSignifikanzNiveauTest),
                                          ablehnung(tab)));
}

// Here the level comes before the expected value of the population, unlike in the normal test,
// where the expected value is the first text.
void TCalculator1Statistik::calcStudentTest(TStatistikTab& tab)
{
    mittelwertZeigen(tab, studentTestAufgabe(*tab.stochastikObjekt(), mittelwertSeite(tab),
                                             text(tab.LabeledEditStichprobenUmfangStudent),
                                             text(tab.LabeledEditStichprobenMittelwertStudent),
                                             text(tab.LabeledEditStichprobenStandardabweichungStudent),
                                             text(tab.LabeledEditSignifikanzNiveauTest),
                                             text(tab.LabeledEditErwartungswertGrundgesamtheitStudent), ablehnung(tab)));
}

// Each sample is a braced group in the order size, mean, standard deviation; the level applies to
// both.
void TCalculator1Statistik::calcStudentTestZweiStichproben(TStatistikTab& tab)
{
    mittelwertZeigen(tab, studentTestZweiAufgabe(*tab.stochastikObjekt(), mittelwertSeite(tab),
                                                 {text(tab.LabeledEditStichprobe1umfangStudent),
                                                  text(tab.LabeledEditStichprobe1ErwartungswertStudent),
                                                  text(tab.LabeledEditStichprobe1StandardabweichungStudent)},
                                                 {text(tab.LabeledEditStichprobe2umfangStudent),
                                                  text(tab.LabeledEditStichprobe2ErwartungswertStudent),
                                                  text(tab.LabeledEditStichprobe2StandardabweichungStudent)},
                                                 text(tab.LabeledEditSignifikanzNiveauTest), ablehnung(tab)));
}

// Draws the density without the additional point at the expected value.
void TCalculator1Statistik::zeichneNormalVerteilungsTest(TStatistikTab& tab)
{
    testDichteZeichnen(tab, false);
}

// Passes true, so the point at the expected value is added to the drawing.
void TCalculator1Statistik::zeichneStudentTest(TStatistikTab& tab)
{
    testDichteZeichnen(tab, true);
}
