// The drawing tasks of tab Stochastik I: the histograms of the discrete
// distributions in the demonstration window. The tab's computation has
// validated the inputs and stored the range k1, k2 where the task reads
// it; a drawing task only copies, shows and sets the scale level, which
// draws. Where a task sets a spin edit of the window to a new value, the
// spin edit's change handler draws once more before the scale level.

#include "stochastics/ui/calcUnit1_stochastik.h"

#include "core/Utils.h"
#include "stochastics/getippteZahl.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/diskreteAufgaben.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/stochastikTab.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace {

// No failure is checked here, because the text has already passed the tab's computation. x starts
// at 0 so that it has a defined value whatever the parser does with it.
long double zahl(const TLabeledEdit* e)
{
    long double x = 0;
    strToFloatOderTerm(e->text().toStdString(), x);
    return x;
}

// The exact value of a typed number, for the window's inverse bounds.
std::optional<mpq_class> exakt(const TLabeledEdit* e)
{
    // The optional is handed on unchanged, so where no exact value exists the callers store an
    // empty one next to the long double.
    return getipptExakt(e->text().toStdString());
}

// The detour through long double gives whole numbers the same text form as the program's other
// decimals.
QString ganz(int i)
{
    return QString::fromStdString(floatToDezimalStr(static_cast<long double>(i)));
}

// A probability into its scroll bar (100 times the value) and its edit.
void wahrscheinlichkeitSetzen(QScrollBar* balken, TLabeledEdit* edit, long double p)
{
    // The bar moves in whole percent while the edit takes p itself. For p = 0.254 the bar gets
    // 25.4 rounded to a whole position, and the edit still shows the unrounded value, so the edit
    // must be filled from p and not from the bar.
    TFormStochastik::balkenSetzen(balken, rundeInteger(100 * p));
    edit->setText(QString::fromStdString(allgemeinerZahlText(p)));
}

// The pointers are used without a check, so the window or page must have created its controls
// before. Hiding what an earlier task left visible is not done here.
void zeigen(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws)
        w->setVisible(true);
}

void gruppeZeigen(QGroupBox* g, const char* titel)
{
    // The titles are UTF-8 literals, some with umlauts, hence fromUtf8.
    g->setTitle(QString::fromUtf8(titel));
    g->setVisible(true);
}

void binomialParameter(TStochastikMethoden& st, int n, long double p)
{
    st.anzVersucheBinomial = n;
    st.wahrscheinlichkeit = p;
    st.erwartungswert = n * p;
    st.stAbweichung = std::sqrt(n * p * (1 - p));
}

// Both tasks of the binomial group come through here, so bar and edit show the same n and p that
// binomialParameter has stored.
void binomialRegler(TFormStochastik& f, int n, long double p)
{
    TFormStochastik::balkenSetzen(f.ScrollBarBinomialVersuche, n);
    f.LabeledEditBinomialVersuche->setText(ganz(n));
    wahrscheinlichkeitSetzen(f.ScrollBarBinomialErfolg, f.LabeledEditBinomialErfolg, p);
}

// The order is m, n, s. The three values arrive one after the other, so a change handler started
// by the first setValue can still find the old values in the other two spin edits. The callers
// have stored all three in the object by then.
void hypergeometrischRegler(TFormStochastik& f, int m, int n, int s)
{
    f.SpinEditHypergeometrischM->setValue(m);
    f.SpinEditHypergeometrischN->setValue(n);
    f.SpinEditHypergeometrischS->setValue(s);
}

} // namespace

// This is the pattern for the tasks below: read the tab, store the values in the shared object,
// show the group, fill its controls, and give the greatest single probability to
// radioButtonGroessteWr. As that last call draws, whatever the drawing needs has to be in the
// object before it.
void TCalculator1Stochastik::zeichneBinomialVerteilung(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const long double p = zahl(tab.LabeledEditBinomialWahrscheinlichkeit);
    const int n = tab.SpinEditBinomialAnzVersuche->value();
    binomialParameter(st, n, p);
    st.wahrscheinlichkeitExakt = exakt(tab.LabeledEditBinomialWahrscheinlichkeit);
    // The range goes into k1, k2 and also into merkeK1, merkeK2, so both pairs start out equal.
    // The other tasks here leave the second pair alone.
    st.k1 = st.merkeK1 = tab.SpinEditBinomialK1->value();
    st.k2 = st.merkeK2 = tab.SpinEditBinomialK2->value();
    gruppeZeigen(f.GroupBoxBinomial, "Binomialverteilung");
    f.GroupBoxBinomialAnnaeherung->setVisible(true);
    binomialRegler(f, n, p);
    f.GroupBoxGroessteWr->setVisible(true);
    // The tallest bar decides the scale. For n = 10 and p = 0.5 that is k = 5 with 252/1024, about
    // 0.246.
    f.radioButtonGroessteWr(st.groessteBinomialWahrscheinlichkeit(n, p));
    // A new distribution starts without a sigma interval, whatever was chosen for the one before.
    f.RadioButtonKeinSigma->setChecked(true);
}

// Here the range is the result and its probability w the input. So w is stored in bereichsWr, and
// k1, k2 are not touched, since the tab's computation has put them there. The inputs come from
// edits of their own, not from those of the direct task.
void TCalculator1Stochastik::zeichneBinomialInvers(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const int n = tab.SpinEditAnzVersucheBinomialInvers->value();
    const long double p = zahl(tab.LabeledEditBinomialInversErfolg);
    const long double w = zahl(tab.LabeledEditWahrscheinlichkeitBinomialInvers);
    binomialParameter(st, n, p);
    // A decimal such as 0.1 has no finite binary form, so the long double is merely close to 1/10.
    // The rational keeps it exactly, which matters when a sum is compared with a bound.
    st.wahrscheinlichkeitExakt = exakt(tab.LabeledEditBinomialInversErfolg);
    st.bereichsWr = w;
    st.bereichsWrExakt = exakt(tab.LabeledEditWahrscheinlichkeitBinomialInvers);
    gruppeZeigen(f.GroupBoxBinomial, "Inverse Binomialverteilung");
    f.LabeledEditBinomialAnnaeherung->setVisible(false);
    TFormStochastik::abwaehlen(f.RadioButtonBinomialAnnaeherungNein);
    // The direct task shows a probability in this edit. In the inverse task the edit holds the
    // range that was found, so its caption changes.
    f.LabeledEditBinomialBereichwR->editLabel()->setText(QStringLiteral("Bereich"));
    binomialRegler(f, n, p);
    zeigen({f.LabeledEditBinomialInversBereichsWr, f.ScrollBarBinomialInversBereichsWr});
    wahrscheinlichkeitSetzen(f.ScrollBarBinomialInversBereichsWr, f.LabeledEditBinomialInversBereichsWr, w);
    f.GroupBoxGroessteWr->setVisible(true);
    // The scale depends on n and p alone. The range probability w changes which bars are marked,
    // not how tall they are.
    f.radioButtonGroessteWr(st.groessteBinomialWahrscheinlichkeit(n, p));
}

// Three whole numbers describe this distribution, so no probability and no exact value is stored,
// unlike in the binomial task.
void TCalculator1Stochastik::zeichneHypergeometrischeVerteilung(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const int m = tab.SpinEditHypergeometrischM->value();
    const int s = tab.SpinEditHypergeometrischS->value();
    const int n = tab.SpinEditHypergeometrischN->value();
    st.hypergeometrischM = m;
    st.hypergeometrischN = n;
    st.hypergeometrischS = s;
    st.k1 = tab.SpinEditHypergeometrischK1->value();
    st.k2 = tab.SpinEditHypergeometrischK2->value();
    gruppeZeigen(f.GroupBoxHypergeometrisch, "Hypergeometrische Verteilung");
    hypergeometrischRegler(f, m, n, s);
    f.GroupBoxGroessteWr->setVisible(true);
    // The order here is m, s, n, while hypergeometrischRegler takes m, n, s. All are plain ints,
    // so the compiler would not notice a swap.
    f.radioButtonGroessteWr(st.groessteHypergeometrischeWahrscheinlichkeit(m, s, n));
}

// Reads M, S and N from the same spin edits as the direct task. What differs is the range
// probability, which is stored instead of k1 and k2.
void TCalculator1Stochastik::zeichneHypergeometrischInvers(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const int m = tab.SpinEditHypergeometrischM->value();
    const int s = tab.SpinEditHypergeometrischS->value();
    const int n = tab.SpinEditHypergeometrischN->value();
    const long double w = zahl(tab.LabeledEditHypergeometrischInvers);
    st.hypergeometrischM = m;
    st.hypergeometrischN = n;
    st.hypergeometrischS = s;
    st.bereichsWr = w;
    st.bereichsWrExakt = exakt(tab.LabeledEditHypergeometrischInvers);
    gruppeZeigen(f.GroupBoxHypergeometrisch, "Inverse hypergeometrische Verteilung");
    f.LabeledEditHyperBereichWr->editLabel()->setText(QStringLiteral("Bereich"));
    hypergeometrischRegler(f, m, n, s);
    zeigen({f.LabeledEditHypergeometrischInversBereichsWr, f.ScrollBarHyperGeometrischInversBereichsWr});
    wahrscheinlichkeitSetzen(f.ScrollBarHyperGeometrischInversBereichsWr, f.LabeledEditHypergeometrischInversBereichsWr, w);
    f.GroupBoxGroessteWr->setVisible(true);
    f.radioButtonGroessteWr(st.groessteHypergeometrischeWahrscheinlichkeit(m, s, n));
}

void TCalculator1Stochastik::zeichneGeometrischeVerteilung(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const long double p = zahl(tab.LabeledEditGeoNegWahrscheinlichkeit);
    st.wahrscheinlichkeit = p;
    gruppeZeigen(f.GroupBoxGeoNeg, "Geometrische Verteilung");
    wahrscheinlichkeitSetzen(f.ScrollBarGeoNegErfolg, f.LabeledEditGeoNegErfolg, p);
    f.GroupBoxGroessteWr->setVisible(true);
    // The probabilities p, p(1-p), p(1-p)^2 and so on fall from the first trial on, so p itself is
    // the greatest. For p = 0.3 they are 0.3, 0.21, 0.147.
    f.radioButtonGroessteWr(p);
    // The negative binomial task uses the same group box but does not show this density choice.
    f.GroupBoxGeoNegDichtefunktion->setVisible(true);
}

namespace {

// The success and range probability of the inverse discrete group.
void diskretInversRegler(TFormStochastik& f, long double p, long double w, bool mitErfolg)
{
    // Without mitErfolg the value p is ignored, and the success controls stay as they are; they
    // are not hidden here.
    if (mitErfolg) {
        zeigen({f.ScrollBarDiskretInversErfolg, f.LabeledEditDiskretInversErfolg});
        wahrscheinlichkeitSetzen(f.ScrollBarDiskretInversErfolg, f.LabeledEditDiskretInversErfolg, p);
    }
    zeigen({f.ScrollBarDiskretInversBereichsWr, f.LabeledEditDiskretInversBereichsWr});
    wahrscheinlichkeitSetzen(f.ScrollBarDiskretInversBereichsWr, f.LabeledEditDiskretInversBereichsWr, w);
}

// The spin edit of the inverse discrete group with new limits and value.
void diskretInversZahl(TFormStochastik& f, const char* beschriftung, int min, int max, int wert)
{
    f.LabelDiskretInvers->setText(QString::fromUtf8(beschriftung));
    zeigen({f.LabelDiskretInvers, f.SpinEditDiskretInvers});
    // The limits go in before the value, so that the value is measured against the new range.
    // Under limits of 2 to 20 left by a complete series, a value of 1 for the negative binomial
    // distribution would lie outside.
    f.SpinEditDiskretInvers->setMinValue(min);
    f.SpinEditDiskretInvers->setMaxValue(max);
    f.SpinEditDiskretInvers->setValue(wert);
}

} // namespace

// Shares GroupBoxDiskretInvers with the inverse negative binomial distribution and the inverse
// series. This task needs no whole number, so it leaves that group's spin edit alone.
void TCalculator1Stochastik::zeichneGeometrischInvers(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const long double p = zahl(tab.LabeledEditGeoNegWahrscheinlichkeit);
    const long double w = zahl(tab.LabeledEditGeoNegInvers);
    st.wahrscheinlichkeit = p;
    st.wahrscheinlichkeitExakt = exakt(tab.LabeledEditGeoNegWahrscheinlichkeit);
    st.bereichsWr = w;
    st.bereichsWrExakt = exakt(tab.LabeledEditGeoNegInvers);
    gruppeZeigen(f.GroupBoxDiskretInvers, "Inverse geometrische Verteilung");
    diskretInversRegler(f, p, w, true);
    f.GroupBoxGroessteWr->setVisible(true);
    f.radioButtonGroessteWr(p);
}

void TCalculator1Stochastik::zeichneNegativBinomialVerteilung(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const long double p = zahl(tab.LabeledEditGeoNegWahrscheinlichkeit);
    st.wahrscheinlichkeit = p;
    gruppeZeigen(f.GroupBoxGeoNeg, "Negative Binomialverteilung");
    wahrscheinlichkeitSetzen(f.ScrollBarGeoNegErfolg, f.LabeledEditGeoNegErfolg, p);
    zeigen({f.LabelGeoNegTreffer, f.SpinEditGeoNegTreffer});
    // The number of successes comes from the object, where the computation left it, and not from
    // the tab.
    f.SpinEditGeoNegTreffer->setValue(st.negBinomialErfolge);
    f.GroupBoxGroessteWr->setVisible(true);
    // p is an upper bound here, not the exact maximum. A single probability is p times a binomial
    // probability, so it cannot exceed p. For two successes and p = 0.5 the greatest is 0.25.
    f.radioButtonGroessteWr(p);
}

void TCalculator1Stochastik::zeichneNegativBinomialInvers(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const long double p = zahl(tab.LabeledEditGeoNegWahrscheinlichkeit);
    const long double w = zahl(tab.LabeledEditGeoNegInvers);
    st.wahrscheinlichkeit = p;
    st.wahrscheinlichkeitExakt = exakt(tab.LabeledEditGeoNegWahrscheinlichkeit);
    st.bereichsWr = w;
    st.bereichsWrExakt = exakt(tab.LabeledEditGeoNegInvers);
    gruppeZeigen(f.GroupBoxDiskretInvers, "Inverse negative Binomialverteilung");
    // The limits stand twice, in the caption and as numbers, and have to be changed together.
    diskretInversZahl(f, "Anzahl der Erfolge 1 bis 10", 1, 10, st.negBinomialErfolge);
    diskretInversRegler(f, p, w, true);
    f.GroupBoxGroessteWr->setVisible(true);
    f.radioButtonGroessteWr(p);
}

void TCalculator1Stochastik::zeichneVollstaendigeSerie(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    // n is what the computation stored in the object. The size of the partial series is taken from
    // the tab, and merely for the title.
    const int n = st.anzAusfaelle;
    const QString t = ganz(tab.SpinEditVollstaendigTeilErfolge->value());
    f.GroupBoxVollstaendig->setVisible(true);
    f.SpinEditVollstaendig->setValue(n);
    // The kind of series names the group.
    QString titel;
    // With none of the three buttons checked the series also counts as complete, so the title
    // always has a case.
    const bool vollstaendig = tab.RadioButtonVollstaendigeSerie->isChecked() ||
                              (!tab.radioButtonVollstaendigeSerieAnfang->isChecked() &&
                               !tab.RadioButtonVollstaendigeSerieKomplettierung->isChecked());
    if (vollstaendig)
        titel = QStringLiteral("Vollständige Serie mit ") + ganz(n) + QStringLiteral(" Elementen");
    else if (tab.radioButtonVollstaendigeSerieAnfang->isChecked())
        titel = QStringLiteral("Anfangsteilserie mit ") + t +
                QStringLiteral(" Elementen einer Vollständigen Serie mit ") + ganz(n) + QStringLiteral(" Elementen");
    else
        titel = QStringLiteral("Komplettierung einer Teilserie mit ") + t +
                QStringLiteral(" Elementen zu einer vollständigen Serie mit ") + ganz(n) + QStringLiteral(" Elementen");
    // For a partial series the number of elements appears in the title alone, and the spin edit
    // with its label is hidden.
    f.SpinEditVollstaendig->setVisible(vollstaendig);
    f.LabelVollstaendig->setVisible(vollstaendig);
    f.GroupBoxVollstaendig->setTitle(titel);
    f.GroupBoxGroessteWr->setVisible(true);
    // Each element has probability 1/n, so n = 6 gives about 0.167. 1.0L forces a floating
    // division, as 1 / 6 in ints would be 0, and n = 0 falls back to 1 instead of dividing by
    // zero.
    f.radioButtonGroessteWr(n > 0 ? 1.0L / n : 1);
}

// Unlike the direct task, this one reads n from the tab and stores it in anzAusfaelle itself.
void TCalculator1Stochastik::zeichneVollstaendigeSerieInvers(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const int n = tab.SpinEditVollstaendigAnzAusfaelle->value();
    const long double w = zahl(tab.LabeledEditVollstaendigInvers);
    st.anzAusfaelle = n;
    st.bereichsWr = w;
    st.bereichsWrExakt = exakt(tab.LabeledEditVollstaendigInvers);
    gruppeZeigen(f.GroupBoxDiskretInvers, "Inverse Vollständige Serie");
    diskretInversZahl(f, "Anzahl der Ausfälle 2 bis 20", 2, 20, n);
    // The elements are equally likely, so there is no success probability to show. The 0 is not
    // used because mitErfolg is false.
    diskretInversRegler(f, 0, w, false);
    f.GroupBoxGroessteWr->setVisible(true);
    f.radioButtonGroessteWr(n > 0 ? 1.0L / n : 1);
}

namespace {

void poissonRegler(TFormStochastik& f, long double mue)
{
    // The bar counts tenths, so a mean of 2.5 stands at position 25. The edit keeps the unrounded
    // mean.
    TFormStochastik::balkenSetzen(f.ScrollBarPoissonErwartung, rundeGetippt(10 * mue));
    f.LabeledEditPoissonErwartung->setText(QString::fromStdString(floatToDezimalStr(mue)));
}

long double poissonModusWahrscheinlichkeit(const TStochastikMethoden& st, long double mue)
{
    // A Poisson distribution peaks at the whole part of its mean. For 2.5 that is 2, with
    // probability about 0.257. For a whole mean such as 3 the values 2 and 3 are equally likely,
    // so the whole part is still right. A range from modus to modus yields the single probability.
    const int modus = static_cast<int>(std::trunc(mue));
    return st.poissonBereichsWahrscheinlichkeit(mue, modus, modus);
}

} // namespace

void TCalculator1Stochastik::zeichnePoissonVerteilung(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const long double mue = zahl(tab.LabeledEditPoissonErwartung);
    st.erwartungswert = mue;
    gruppeZeigen(f.GroupBoxPoisson, "Poisson-Verteilung");
    poissonRegler(f, mue);
    f.GroupBoxGroessteWr->setVisible(true);
    f.radioButtonGroessteWr(poissonModusWahrscheinlichkeit(st, mue));
}

// The mean comes from a different edit than in the direct task, and here it is kept exactly as
// well, because the inverse bounds depend on it.
void TCalculator1Stochastik::zeichnePoissoninvers(TStochastikTab& tab, TFormStochastik& f)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    const long double mue = zahl(tab.LabeledEditInversErwartungswert);
    const long double w = zahl(tab.LabeledEditWahrscheinlichkeitInvers);
    st.erwartungswert = mue;
    st.erwartungswertExakt = exakt(tab.LabeledEditInversErwartungswert);
    st.bereichsWr = w;
    st.bereichsWrExakt = exakt(tab.LabeledEditWahrscheinlichkeitInvers);
    gruppeZeigen(f.GroupBoxPoisson, "Inverse Poisson-Verteilung");
    poissonRegler(f, mue);
    zeigen({f.ScrollBarPoissonInversBereichsWr, f.LabeledEditPoissonInversBereichsWr});
    wahrscheinlichkeitSetzen(f.ScrollBarPoissonInversBereichsWr, f.LabeledEditPoissonInversBereichsWr, w);
    f.GroupBoxGroessteWr->setVisible(true);
    f.radioButtonGroessteWr(poissonModusWahrscheinlichkeit(st, mue));
}
