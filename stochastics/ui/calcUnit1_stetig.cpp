// The tasks of the continuous distributions and of the confidence
// intervals on tab Stochastik I, and the drawings of the continuous
// distributions in the function plotter.

#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastics/ui/anzahlenLesen.h"

#include "calculus/analysisUnit.h"
#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "linalg2d/punktRecords.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/stetigeAufgaben.h"
#include "stochastics/ui/stochastikTab.h"
#include "symbolic/Inttermclss.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using V = TStetigeVerteilung;
using A = TAlgorithmenArt;

std::string text(const TLabeledEdit* e)
{
    return e->text().toStdString();
}

// Both conversions go through UTF-8, so umlauts and mathematical signs survive the way to the task
// engine and back.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Replaces the memo's content. The clear comes first because the lines are appended to what is
// there, and the jump to the start comes last so that appending cannot move the view afterwards.
void memoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    memo->clear();
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(memo, q(z));
    memoAnfangZeigen(memo);
}

// Answers null when the tab has no plotter window. The calculations run without one; only the
// drawings insist on it, through kannZeichnen.
TImage* plotterBild(TStochastikTab& tab)
{
    return tab.plotterFenster() ? &tab.plotterFenster()->bild() : nullptr;
}

// The density (and the distribution function) become the analysis
// object's terms; false when a term does not parse (the task then stops
// without a message). The simplified density text comes back.
bool termeErzeugen(TStochastikTab& tab, const TStetigErgebnis& e, std::string& dichte)
{
    TAnalysisMethoden* a = tab.analysisObjekt();
    if (a == nullptr)
        return false;
    // The parsed density lands in funktionsTermtree, from which the drawings below take it later,
    // so a calculation has to come before its drawing.
    dichte = a->erzeugen(e.dichte, "x", a->funktionsTermtree, plotterBild(tab));
    if (dichte.empty())
        return false;
    // An empty distribution text leaves stammTermTree as it was. The normal, t and chi-square
    // drawings do not read that tree, they integrate the density instead.
    if (!e.verteilung.empty() && a->erzeugen(e.verteilung, "x", a->stammTermTree, plotterBild(tab)).empty())
        return false;
    // A degree of 0 or less means that the result carries none, and the old one stays. The
    // chi-square drawing uses this value to place its view.
    if (e.freiheitsgrad > 0)
        a->freiheitsgrad = e.freiheitsgrad;
    return true;
}

// Runs one forward task: stetigAufgabe checks the raw edit texts and computes, then the terms are
// built, and only then are the outputs filled. p2 is null for the one-parameter distributions
// (exponential, chi-square, t), and the engine then gets an empty text. A refused input shows its
// message, forbids drawing through zeichnenMoeglich and leaves the output edits untouched.
void vorwaerts(TStochastikTab& tab, V art, TLabeledEdit* p1, TLabeledEdit* p2, TLabeledEdit* von, TLabeledEdit* bis)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const TStetigErgebnis e =
        stetigAufgabe(st, art, text(p1), p2 != nullptr ? text(p2) : std::string(), text(von), text(bis));
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        st.zeichnenMoeglich = false;
        return;
    }
    // The terms are built before the first setText, so the edits stay unchanged when a term does
    // not parse.
    std::string dichte;
    if (!termeErzeugen(tab, e, dichte))
        return;
    // The normal, logistic, Cauchy and exponential densities show as
    // built, chi-square and t as the term engine simplified them.
    tab.LabeledEditStetigDichte->setText(q(art == V::chiQuadrat || art == V::student ? dichte : e.dichte));
    tab.LabeledEditStetigVerteilung->setText(q(e.verteilungsText));
    tab.LabeledEditStetigWahrscheinlichkeit->setText(q(e.wahrscheinlichkeit));
    tab.LabeledEditStetigGegenWahrscheinlichkeit->setText(q(e.gegenWahrscheinlichkeit));
    memoFuellen(tab.MemoStetigParameter, e.memo);
    // The six sigma edits belong to the normal distribution alone, and LabeledEditNormalSigma must
    // keep the order of e.sigma. The range label and its probability go to the plotter's normal
    // panel and are skipped when there is no plotter window.
    if (art == V::normal) {
        for (std::size_t i = 0; i < 6; ++i)
            tab.LabeledEditNormalSigma[i]->setText(q(e.sigma[i]));
        if (TFormPlotter2D* p = tab.plotterFenster()) {
            p->LabeledEditNormalBereichsWr->editLabel()->setText(q(e.bereichsLabel));
            p->LabeledEditNormalBereichsWr->setText(q(e.bereichsWr));
        }
    }
    st.zeichnenMoeglich = e.zeichnenMoeglich;
}

// Runs one inverse task, from a probability and the parameters to the bounds. The six kinds share
// one group of edits, and art decides which are read: chi-square and t take the first parameter
// from the degree edit, the others from the expectation edit, and only normal, logistic and Cauchy
// have a second. For t, freiheitsgrad is true and parameter2 false, so the engine gets the text of
// LabeledEditInversFreiheitsgrad and an empty second parameter.
void invers(TStochastikTab& tab, V art)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const bool parameter2 = art == V::normal || art == V::logistisch || art == V::cauchy;
    const bool freiheitsgrad = art == V::chiQuadrat || art == V::student;
    const TStetigErgebnis e =
        stetigInversAufgabe(st, art, text(tab.LabeledEditWahrscheinlichkeitInvers),
                            text(freiheitsgrad ? tab.LabeledEditInversFreiheitsgrad : tab.LabeledEditInversErwartungswert),
                            parameter2 ? text(tab.LabeledEditInversStandardabweichung) : std::string(),
                            tab.RadioButtonStetigInversRechts->isChecked());
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        st.zeichnenMoeglich = false;
        return;
    }
    TStochastikTab::balkenSetzen(tab.ScrollBarWahrscheinlichkeitInvers, e.balken);
    std::string dichte;
    if (!termeErzeugen(tab, e, dichte))
        return;
    // Both edits are written even if a text is empty, so no bound of an earlier task remains
    // beside a new one.
    tab.EditInversbereich1->setText(q(e.inversBereich1));
    tab.EditInversBereich2->setText(q(e.inversBereich2));
    st.zeichnenMoeglich = e.zeichnenMoeglich;
}

// ---- drawing ------------------------------------------------------------------------

// The plotter's graphs go through the analysis object; its check of the
// analysis tab's function variable does not apply here.
class TZeichnen {
public:
    // Binds the objects by dereferencing the tab's pointers, so kannZeichnen must have answered
    // true before. The old tabAktiv is kept, and the flag stays off for the lifetime of this
    // object.
    explicit TZeichnen(TStochastikTab& tab)
        : tab(tab), st(*tab.stochastikObjekt()), a(*tab.analysisObjekt()), p(*tab.plotterFenster()),
          merkeTabAktiv(a.tabAktiv)
    {
        a.tabAktiv = false;
    }
    // Gives the flag back when the drawing task ends, early returns included.
    ~TZeichnen() { a.tabAktiv = merkeTabAktiv; }
    // A copy would restore the flag when it dies, while the original might still be drawing.
    TZeichnen(const TZeichnen&) = delete;
    TZeichnen& operator=(const TZeichnen&) = delete;

    // An invisible point that makes the view include (x, f(x)).
    void unsichtbar(TSortListe& punkte, long double x, long double y)
    {
        punkte.insert(new TTPunkt(TVektorR2{x, y}, TPunktArt::UnsichtbarerPunkt, clRed));
    }
    // Adds nothing when there is no density or when it has no value at x.
    void unsichtbarAufKurve(TSortListe& punkte, long double x)
    {
        long double y = 0;
        if (a.funktionsTermtree && funktionsWertBei(*a.funktionsTermtree, x, y))
            unsichtbar(punkte, x, y);
    }

    // The density with the range of stochastikIntervall; normal: the
    // kinds that the plotter's normal panel may change later.
    void dichteSchraffiert(bool normal, long double x0)
    {
        if (!a.funktionsTermtree)
            return;
        TSortListe punkte;
        // x0 is the centre of the density (the expectation, or 0 for t). Its curve point keeps the
        // peak in view even when the bounds lie far out in a tail.
        unsichtbarAufKurve(punkte, x0);
        if (normal)
            p.RadioButtonKeinSigma->setChecked(true);
        // This is a reference, so the changes to links and rechts below stay in the stochastics
        // object after the drawing.
        TIntervall& iv = st.stochastikIntervall;
        A art = A::normal;
        if (iv.minusUnendlich && iv.plusUnendlich) {
            art = normal ? A::schraffiereAllesDynamisch : A::schraffiereAlles;
            a.funktionsTermZeichnen(p, *a.funktionsTermtree, true, &punkte, art);
        } else {
            // A one-sided range has one finite bound, which is copied to the open side; the kind
            // then tells which side to hatch. For P(X <= 3), minusUnendlich is set and rechts is
            // 3: links becomes 3, and the graph is drawn with the limits 3 and 3 and
            // schraffiereLinks. The infinity flags stay set, so drawing the same range again takes
            // the same branch.
            if (iv.minusUnendlich) {
                iv.links = iv.rechts;
                art = normal ? A::schraffiereLinksDynamisch : A::schraffiereLinks;
            } else if (iv.plusUnendlich) {
                iv.rechts = iv.links;
                art = normal ? A::schraffiereRechtsDynamisch : A::schraffiereRechts;
            } else {
                art = normal ? A::schraffiereMittigDynamisch : A::schraffiereMittig;
            }
            // The default interval is passed instead of abNull(), because these densities also
            // extend to the left of 0.
            a.funktionsTermZeichnenMitGrenzen(p, *a.funktionsTermtree, true, iv.links, iv.rechts, punkte, TIntervall{},
                                              art);
        }
        // Range and kind are recorded for later changes of the hatching, and this happens for the
        // other distributions as well as for the normal one.
        st.normalIntervall = iv;
        st.merkeArt = art;
        schraffieren();
    }

    // The density of the exponential or chi-square distribution from 0 on,
    // with its bound or bounds.
    void dichteAbNull(TSortListe& punkte)
    {
        if (!a.funktionsTermtree)
            return;
        // Here the range is only read. An open right side repeats links as the second limit: from
        // 2 on gives the limits 2 and 2 with schraffiereRechts, from 1 to 4 gives 1 and 4 with
        // schraffiereMittig. minusUnendlich is not asked, so links must hold a finite bound.
        const TIntervall& iv = st.stochastikIntervall;
        const long double lg = iv.links;
        const long double rg = iv.plusUnendlich ? iv.links : iv.rechts;
        a.funktionsTermZeichnenMitGrenzen(p, *a.funktionsTermtree, true, lg, rg, punkte, abNull(),
                                          iv.plusUnendlich ? A::schraffiereRechts : A::schraffiereMittig);
        schraffieren();
    }

    // The density's range is the answer to the task: hatching is switched
    // on with the drawing (the plotter's button takes it away again).
    void schraffieren() { p.schraffurZeichnen(false); }

    // The running integral of the density, starting on the x-axis.
    void verteilungNumerisch(TSortListe& punkte, const TIntervall& iv)
    {
        // Hands the density itself to the plotter; the kind numerisch asks for its integral, so no
        // closed distribution function is needed.
        if (a.funktionsTermtree)
            p.zeichneNeuenGraph(*a.funktionsTermtree, &punkte, iv, p.neueFarbe(), A::numerisch);
    }

    // Only the left end is set to 0; the right end keeps the default of TIntervall.
    static TIntervall abNull()
    {
        TIntervall iv;
        iv.minusUnendlich = false;
        iv.links = 0;
        return iv;
    }

    bool dichte() const { return tab.CheckBoxDichte->isChecked(); }
    bool verteilung() const { return tab.CheckBoxVerteilung->isChecked(); }

    TStochastikTab& tab;
    TStochastikMethoden& st;
    TAnalysisMethoden& a;
    TFormPlotter2D& p;

private:
    // Declared after a, because members are initialised in the order of declaration and its
    // initialiser reads a.tabAktiv.
    bool merkeTabAktiv;
};

// Tests the three pointers that TZeichnen dereferences. Each drawing task asks this before it
// creates one and otherwise returns without a message.
bool kannZeichnen(TStochastikTab& tab)
{
    return tab.stochastikObjekt() && tab.analysisObjekt() && tab.plotterFenster();
}

void nichtsGewaehlt()
{
    meldung("Es wurde keine Funktion zum Zeichnen ausgewählt");
}

} // namespace

// Normal, logistic and Cauchy read the same four edits, two parameters and two bounds; only the
// kind differs.
void TCalculator1Stochastik::calcNormal(TStochastikTab& tab)
{
    vorwaerts(tab, V::normal, tab.LabeledEditNormalLogCauchyErwartungswert, tab.LabeledEditNormalLogCauchyStandardabweichung,
              tab.LabeledEditNormalLogCauchyVon, tab.LabeledEditNormalLogCauchyBis);
}

void TCalculator1Stochastik::calcLogistisch(TStochastikTab& tab)
{
    vorwaerts(tab, V::logistisch, tab.LabeledEditNormalLogCauchyErwartungswert,
              tab.LabeledEditNormalLogCauchyStandardabweichung, tab.LabeledEditNormalLogCauchyVon,
              tab.LabeledEditNormalLogCauchyBis);
}

void TCalculator1Stochastik::calcCauchy(TStochastikTab& tab)
{
    vorwaerts(tab, V::cauchy, tab.LabeledEditNormalLogCauchyErwartungswert, tab.LabeledEditNormalLogCauchyStandardabweichung,
              tab.LabeledEditNormalLogCauchyVon, tab.LabeledEditNormalLogCauchyBis);
}

// Exponential, chi-square and t share three edits; the null stands for the second parameter they
// lack.
void TCalculator1Stochastik::calcExponential(TStochastikTab& tab)
{
    vorwaerts(tab, V::exponential, tab.LabeledEditExponentialChiStudentParameter, nullptr,
              tab.LabeledEditExponentialChiStudentVon, tab.LabeledEditExponentialChiStudentBis);
}

void TCalculator1Stochastik::calcChiQuadrat(TStochastikTab& tab)
{
    vorwaerts(tab, V::chiQuadrat, tab.LabeledEditExponentialChiStudentParameter, nullptr,
              tab.LabeledEditExponentialChiStudentVon, tab.LabeledEditExponentialChiStudentBis);
}

void TCalculator1Stochastik::calcStudent(TStochastikTab& tab)
{
    vorwaerts(tab, V::student, tab.LabeledEditExponentialChiStudentParameter, nullptr,
              tab.LabeledEditExponentialChiStudentVon, tab.LabeledEditExponentialChiStudentBis);
}

// The inverse tasks differ only in the kind, from which invers picks the edits.
void TCalculator1Stochastik::calcNormalInvers(TStochastikTab& tab) { invers(tab, V::normal); }
void TCalculator1Stochastik::calcLogistischInvers(TStochastikTab& tab) { invers(tab, V::logistisch); }
void TCalculator1Stochastik::calcCauchyInvers(TStochastikTab& tab) { invers(tab, V::cauchy); }
void TCalculator1Stochastik::calcExponentialInvers(TStochastikTab& tab) { invers(tab, V::exponential); }
void TCalculator1Stochastik::calcChiQuadratInvers(TStochastikTab& tab) { invers(tab, V::chiQuadrat); }
void TCalculator1Stochastik::calcStudentInvers(TStochastikTab& tab) { invers(tab, V::student); }

// The case comes from konfidenzfall in the stochastics object, not from a control read here. All
// four counts are read whatever the case is, so an unreadable one stops the task before the engine
// runs.
void TCalculator1Stochastik::calcKonfidenz(TStochastikTab& tab)
{
    TKonfidenzEingabe e;
    e.fall = tab.stochastikObjekt()->konfidenzfall;
    e.vertrauen = text(tab.LabeledEditVertrauensWahrscheinlichkeit);
    if (!anzahlenLesen({{tab.SpinEditKonfidenzumfang1, "n Versuche", &e.umfang1},
                        {tab.SpinEditKonfidenzUmfang2, "n Versuche", &e.umfang2},
                        {tab.SpinEditKonfidenzAbsolut1, "Anzahl des Merkmalsauftretens", &e.absolut1},
                        {tab.SpinEditKonfidenzAbsolut2, "Anzahl des Merkmalsauftretens", &e.absolut2}}))
        return;
    e.relativ1 = text(tab.LabeledEditKonfidenzRelativ1);
    e.relativ2 = text(tab.LabeledEditKonfidenzRelativ2);
    e.laenge = text(tab.LabeledEditKonfidenzIntervalllaenge);
    const TKonfidenzErgebnis r = konfidenzAufgabe(*tab.stochastikObjekt(), e);
    if (!r.fehler.empty()) {
        meldung(r.fehler);
        return;
    }
    // A negative balken means that the result has no position for the bar, which then stays where
    // it is.
    if (r.balken >= 0)
        TStochastikTab::balkenSetzen(tab.ScrollBarVertrauensWahrscheinlichkeit, r.balken);
    tab.EditKonfidenzErgebnis1->setText(q(r.ergebnis1));
    tab.EditKonfidenzErgebnis2->setText(q(r.ergebnis2));
    memoFuellen(tab.MemoKonfidenzErgebnis, r.memo);
}

void TCalculator1Stochastik::zeichneNormalVerteilung(TStochastikTab& tab)
{
    if (!kannZeichnen(tab))
        return;
    TZeichnen z(tab);
    // The density has to come first: it hatches the range in stochastikIntervall, which the branch
    // for the distribution function replaces.
    if (z.dichte())
        z.dichteSchraffiert(true, z.st.erwartungswert);
    if (z.verteilung()) {
        TSortListe punkte;
        // The two invisible points lift the view to height 1, the limit of a distribution
        // function, and widen it to 20 deviations right of the mean. With mean 100 and deviation
        // 15 they are (100, 1) and (400, 1).
        z.unsichtbar(punkte, z.st.erwartungswert, 1);
        z.unsichtbar(punkte, z.st.erwartungswert + 20 * z.st.stAbweichung, 1);
        z.st.stochastikIntervall = TIntervall{};
        // Factor and button are reset together, so that the plotter's sigma choice matches the
        // interval just set.
        z.p.sigmaFaktor = 0;
        z.p.RadioButtonKeinSigma->setChecked(true);
        z.verteilungNumerisch(punkte, z.st.stochastikIntervall);
    }
    if (!z.dichte() && !z.verteilung())
        nichtsGewaehlt();
}

void TCalculator1Stochastik::zeichneLogistischCauchyVerteilung(TStochastikTab& tab)
{
    if (!kannZeichnen(tab))
        return;
    TZeichnen z(tab);
    if (z.dichte())
        z.dichteSchraffiert(false, z.st.erwartungswert);
    // Logistic and Cauchy distribution functions have closed forms, so the parsed term is drawn
    // directly instead of a numerical integral.
    if (z.verteilung() && z.a.stammTermTree)
        z.a.funktionsTermZeichnen(z.p, *z.a.stammTermTree, true, nullptr, A::normal);
    if (!z.dichte() && !z.verteilung())
        nichtsGewaehlt();
}

void TCalculator1Stochastik::zeichneStudentVerteilung(TStochastikTab& tab)
{
    if (!kannZeichnen(tab))
        return;
    TZeichnen z(tab);
    // The t density is symmetric about 0, so its peak there is the point kept in view.
    if (z.dichte())
        z.dichteSchraffiert(false, 0);
    if (z.verteilung()) {
        TSortListe punkte;
        // Two points at height 1 make room for the upper limit of the curve.
        z.unsichtbar(punkte, 0, 1);
        z.unsichtbar(punkte, 1, 1);
        z.verteilungNumerisch(punkte, z.st.stochastikIntervall);
    }
    if (!z.dichte() && !z.verteilung())
        nichtsGewaehlt();
}

void TCalculator1Stochastik::zeichneExponentialverteilung(TStochastikTab& tab)
{
    if (!kannZeichnen(tab))
        return;
    TZeichnen z(tab);
    // A hidden density box counts as checked and a hidden distribution box as unchecked. With both
    // hidden just the density is drawn, and the message at the end cannot appear. Qt's isVisible
    // is also false while a parent widget is hidden.
    const bool dichte = z.dichte() || !tab.CheckBoxDichte->isVisible();
    const bool verteilung = z.verteilung() && tab.CheckBoxVerteilung->isVisible();
    if (dichte) {
        TSortListe punkte;
        z.dichteAbNull(punkte);
    }
    if (verteilung && z.a.stammTermTree)
        z.a.funktionsTermZeichnenImIntervall(z.p, *z.a.stammTermTree, true, TZeichnen::abNull(), A::normal);
    if (!dichte && !verteilung)
        nichtsGewaehlt();
}

void TCalculator1Stochastik::zeichneChiQuadratVerteilung(TStochastikTab& tab)
{
    if (!kannZeichnen(tab))
        return;
    TZeichnen z(tab);
    const bool dichte = z.dichte() || !tab.CheckBoxDichte->isVisible();
    const bool verteilung = z.verteilung() && tab.CheckBoxVerteilung->isVisible();
    TSortListe punkte;
    if (dichte) {
        // The mean of a chi-square variable is its degree of freedom, so this point lies near the
        // peak: with 5 degrees it is (5, f(5)), while the peak is at 3. termeErzeugen left the
        // degree in the analysis object.
        z.unsichtbarAufKurve(punkte, z.a.freiheitsgrad);
        z.dichteAbNull(punkte);
    }
    if (verteilung) {
        z.unsichtbar(punkte, 0, 1);
        z.unsichtbar(punkte, 1, 1);
        // The integral starts at 0, where the chi-square density begins.
        z.verteilungNumerisch(punkte, TZeichnen::abNull());
    }
    if (!dichte && !verteilung)
        nichtsGewaehlt();
}

void TCalculator1Stochastik::zeichneStetigInvers(TStochastikTab& tab)
{
    if (!kannZeichnen(tab))
        return;
    TZeichnen z(tab);
    if (!z.a.funktionsTermtree)
        return;
    const bool rechts = tab.RadioButtonStetigInversRechts->isChecked();
    // The one bound is von for a right-sided task and bis otherwise. It is passed as both limits,
    // and the kind chooses the side. The button is read again here, so it must stand as it did for
    // the calculation.
    const long double x = rechts ? z.st.von : z.st.bis;
    TSortListe punkte;
    z.a.funktionsTermZeichnenMitGrenzen(z.p, *z.a.funktionsTermtree, true, x, x, punkte, TIntervall{},
                                        rechts ? A::schraffiereRechts : A::schraffiereLinks);
    z.schraffieren();
}
