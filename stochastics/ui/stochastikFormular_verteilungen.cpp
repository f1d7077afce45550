// The histograms of the discrete distributions with their texts, the
// handlers of the distribution groups, the sigma environments, and the
// controls of the test displays.

#include "stochastics/ui/stochastikFormular.h"

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/diskreteAufgaben.h"
#include "stochastics/ui/stochastikTab.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

using B = TBerechnungStochastik;

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string ganz(int i)
{
    return floatToDezimalStr(static_cast<long double>(i));
}

std::string F(long double x)
{
    return floatToDezimalStr(x);
}

// A probability written by a scroll handler: two decimals.
QString wahrscheinlichkeitText(long double p)
{
    return q(festerZahlText(p, 2));
}

// The spin edit's value held within its limits, so that a typed number
// beyond them never reaches a computation.
int wertImBereich(const TSpinEdit* s)
{
    // std::clamp is undefined when its lower limit exceeds the upper one. Taking the larger of
    // both limits as the upper one excludes that, should the maximum lie below the minimum.
    return std::clamp(s->value(), s->minValue(), std::max(s->minValue(), s->maxValue()));
}

// "P(k1 <= X <= k2)" and "P(k1<=X<=k2)=".
QString bereichsLabel(int k1, int k2)
{
    return q("P(" + ganz(k1) + " <= X <= " + ganz(k2) + ")");
}

std::string bereichsText(int k1, int k2)
{
    return "P(" + ganz(k1) + "<=X<=" + ganz(k2) + ")=";
}

// A limit held to a whole number that the histogram can take.
int histogrammGrenze(long double k)
{
    // NaN, infinity and negative values become 0. Large finite values are cut to 1000000 before
    // the conversion, so that it cannot overflow an int.
    if (!std::isfinite(k) || k < 0)
        return 0;
    return static_cast<int>(std::min(k, 1000000.0L));
}

// The inverse text of a decided bound k, else the line that it is open.
QString inversZeile(const std::optional<int>& k, long double w)
{
    // Takes the bound as an optional so that the text never names a value that could not be
    // decided.
    return q(k ? TStochastikZeichnung::inversText(*k, w) : inversOffenText(w));
}

// A probability set by a scroll bar: the hundredths it shows, exactly.
void balkenWahrscheinlichkeit(long double& wert, std::optional<mpq_class>& exakt, int position)
{
    // The same value is kept in two forms: 35 gives 0.35, which has no exact binary
    // representation, and the fraction 35/100, reduced to 7/20. Both must change together, since
    // later decisions pair them through feldZahl.
    wert = position / 100.0L;
    exakt = mpq_class(position, 100);
    exakt->canonicalize();
}

} // namespace

// ---- histograms with their texts ----

void TFormStochastik::zeichneUndBerechneBinomial()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const int n = st->anzVersucheBinomial;
    const long double p = st->wahrscheinlichkeit;
    zeichner->zeichneBinomialHistogramm(n, st->k1, st->k2, p, true, clGreen);
    LabeledEditBinomialBereichwR->setText(
        q(wahrscheinlichkeitsText(st->binomialBereichsWahrscheinlichkeitDezimal(n, st->k1, st->k2, p))));
    // The field's label names the bounds that were just used, because a sigma environment can have
    // changed k1 and k2 since the last drawing.
    LabeledEditBinomialBereichwR->editLabel()->setText(bereichsLabel(st->k1, st->k2));
    LabeledEditErwartung->setText(q(F(st->erwartungswert)));
    LabeledEditAbweichung->setText(q(F(st->stAbweichung)));
    if (RadioButtonBinomialAnnaeherungJa->isChecked()) {
        // The standard deviation of the binomial distribution: n = 100 and p = 0.5 give the square
        // root of 25, that is 5.
        const long double sigma = std::sqrt(n * p * (1 - p));
        // With p = 0 or 1 the density has no value to write or draw.
        if (sigma > 0)
            EditInfo->setText(q(zeichner->normalAnnaeherungZeichnen(n, p)));
        else
            EditInfo->setText(QStringLiteral("Annäherung durch die Normalverteilung nur für sigma>0"));
        // The area runs half a unit beyond the bounds on either side, the usual continuity
        // correction: the counts 45 to 55 are compared with the area from 44.5 to 55.5, the full
        // width of their bars.
        LabeledEditBinomialAnnaeherung->setText(
            q(F(st->glockenKurvenInhalt(n * p, sigma, st->k1 - 0.5L, st->k2 + 0.5L))));
    }
}

void TFormStochastik::zeichneUndBerechneBinomialInvers(bool links)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const int n = st->anzVersucheBinomial;
    const long double p = st->wahrscheinlichkeit;
    // Starts at the present k1 and is passed as the last argument to receive the bound found,
    // which then becomes the new k1.
    int grenze = st->k1;
    const TInversTexte t =
        binomialInversEntschieden(*st, n, feldZahl(p, st->wahrscheinlichkeitExakt),
                                  feldZahl(st->bereichsWr, st->bereichsWrExakt), links, grenze);
    st->k1 = grenze;
    LabeledEditBinomialBereichwR->setText(q(t.ergebnis));
    // n + 1 lies past the largest possible count, so the range from k1 reaches over the whole
    // right end. The direction of the search goes into the drawing as !links.
    st->k2 = n + 1;
    zeichner->zeichneBinomialHistogramm(n, st->k1, st->k2, p, !links, clGreen);
    LabeledEditErwartung->setText(q(F(st->erwartungswert)));
    LabeledEditAbweichung->setText(q(F(st->stAbweichung)));
}

void TFormStochastik::zeichneUndBerechneHypergeometrisch()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const int m = st->hypergeometrischM;
    const int s = st->hypergeometrischS;
    const int n = st->hypergeometrischN;
    // No more black balls can be drawn than there are draws or black balls, so the axis ends at
    // the smaller number: 10 draws with 4 black balls end at 4.
    const int maxk = std::min(wertImBereich(SpinEditHypergeometrischN), wertImBereich(SpinEditHypergeometrischS));
    zeichner->zeichneHypergeometrischHistogramm(m, s, n, st->k1, st->k2, maxk);
    LabeledEditHyperBereichWr->setText(q(F(st->hyperGeometrischeBereichsWahrscheinlichkeit(m, s, n, st->k1, st->k2))));
    LabeledEditHyperBereichWr->editLabel()->setText(bereichsLabel(st->k1, st->k2));
}

void TFormStochastik::zeichneUndBerechneHypergeometrischInvers()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const int m = st->hypergeometrischM;
    const int s = st->hypergeometrischS;
    const int n = st->hypergeometrischN;
    // The bound here is a plain int, so there is no undecided case to treat as in the other
    // inverse tasks. It is used for picture and text directly and k1 and k2 keep their values.
    const int k = hypergeometrischInversGrenze(*st, m, s, n, feldZahl(st->bereichsWr, st->bereichsWrExakt));
    zeichner->zeichneHypergeometrischHistogramm(m, s, n, 0, k, std::min(n, s));
    LabeledEditHyperBereichWr->setText(q(TStochastikZeichnung::inversText(k, st->bereichsWr)));
}

void TFormStochastik::zeichneUndBerechneGeometrisch()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const long double p = st->wahrscheinlichkeit;
    const int k1 = st->k1;
    const int k2 = st->k2;
    zeichner->zeichneGeometrischHistogramm(p, k1, k2);
    // More than k trials are needed exactly when the first k all fail, so P(X > k) is qq to the
    // power k. For p = 0.5, k1 = 2 and k2 = 3 the range has 0.5 - 0.125 = 0.375, below it lie 0.5
    // and above it 0.125, together 1.
    const long double qq = 1 - p;
    EditGeoNegK->setText(q(bereichsText(k1, k2) + F(std::pow(qq, k1 - 1) - std::pow(qq, k2))));
    EditGeoNegGroesserK->setText(q("P(X>" + ganz(k2) + ")=" + F(std::pow(qq, k2))));
    // For k1 = 1 the power is 1 and the result 0, as no success can come before the first trial.
    EditGeoNegKleinerK->setText(q("P(X<" + ganz(k1) + ")=" + F(1 - std::pow(qq, k1 - 1))));
    // The density is laid over the finished histogram, so it is drawn after it. When it is
    // switched off, its old text is removed by RadioButtonGeoNegDichteNeinClick, not here.
    if (RadioButtonGeoNegDichteJa->isChecked())
        EditInfo->setText(q(zeichner->exponentialDichteZeichnen(p, k2)));
}

void TFormStochastik::zeichneUndBerechneGeometrischInvers()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const long double p = st->wahrscheinlichkeit;
    const TGetippteZahl w = feldZahl(st->bereichsWr, st->bereichsWrExakt);
    const TGeometrischeGrenze grenze = geometrischeInversGrenze(feldZahl(p, st->wahrscheinlichkeitExakt), w);
    // An open bound draws the 80-bit one; the histogram ends at its limit,
    // the text gives the bound with all its digits.
    const TGeometrischeGrenze gezeichnet =
        grenze.k || grenze.zuGross ? grenze : geometrischeInversGrenze({p, std::nullopt}, {w.wert, std::nullopt});
    // The tests run from left to right: a missing bound is caught before it is dereferenced, and a
    // bound above 1000000 before get_si(), whose result is only right for numbers that fit a long.
    const int k = gezeichnet.zuGross || !gezeichnet.k || *gezeichnet.k > 1000000
                      ? 1000000
                      : histogrammGrenze(static_cast<long double>(gezeichnet.k->get_si()));
    zeichner->zeichneGeometrischHistogramm(p, 1, k);
    // The text goes by grenze, not by gezeichnet: an open bound may be drawn approximately, but
    // the text still says that it is open.
    if (grenze.zuGross)
        EditDiskretInvers->setText(q(geometrischZuGrossText));
    else if (grenze.k)
        EditDiskretInvers->setText(q(TStochastikZeichnung::inversText(geometrischeGrenzeText(grenze),
                                                                       geometrischeGrenzeText(grenze, 1), w.wert)));
    else
        EditDiskretInvers->setText(inversZeile(std::nullopt, w.wert));
}

void TFormStochastik::zeichneUndBerechneNegativBinomial()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const long double p = st->wahrscheinlichkeit;
    const int k1 = st->k1;
    const int k2 = st->k2;
    const int r = st->negBinomialErfolge;
    zeichner->zeichneNegativBinomialHistogramm(p, k1, k2, r);
    // The same function gives the chosen range and the part below it. For k1 = 1 the lower part is
    // the empty range from 1 to 0.
    const long double a = st->negativeBinomialBereichsWahrscheinlichkeit(p, k1, k2, r);
    const long double b = st->negativeBinomialBereichsWahrscheinlichkeit(p, 1, k1 - 1, r);
    EditGeoNegK->setText(q(bereichsText(k1, k2) + F(a)));
    // The upper part has a function of its own. Formed as 1 - a - b, a very small tail would be
    // lost in the rounding of numbers near 1.
    EditGeoNegGroesserK->setText(q("P(X>" + ganz(k2) + ")=" + F(st->negativeBinomialOberhalb(p, k2, r))));
    EditGeoNegKleinerK->setText(q("P(X<" + ganz(k1) + ")=" + F(b)));
}

void TFormStochastik::zeichneUndBerechneNegativBinomialInvers()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const long double p = st->wahrscheinlichkeit;
    const int r = st->negBinomialErfolge;
    const std::optional<int> grenze = negativBinomialInversGrenze(
        *st, feldZahl(p, st->wahrscheinlichkeitExakt), feldZahl(st->bereichsWr, st->bereichsWrExakt), r);
    // An open bound draws the 80-bit one.
    const int k = grenze ? *grenze : st->negativBinomialInvers(p, st->bereichsWr, r);
    zeichner->zeichneNegativBinomialHistogramm(p, 1, k, r);
    // Passes the optional and not k, so that the substitute value used for the drawing never
    // appears as a decided result.
    EditDiskretInvers->setText(inversZeile(grenze, st->bereichsWr));
}

void TFormStochastik::zeichneUndBerechneVollstaendig()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    // The complete series with t = 0 is the default and also holds when no tab is connected. Only
    // the two partial forms read the number of successes from the tab's spin edit.
    TVollstaendigeSerie typ = TVollstaendigeSerie::serieVollstaendig;
    int t = 0;
    if (tab && !tab->RadioButtonVollstaendigeSerie->isChecked()) {
        if (tab->radioButtonVollstaendigeSerieAnfang->isChecked()) {
            typ = TVollstaendigeSerie::serieTeil;
            t = tab->SpinEditVollstaendigTeilErfolge->value();
        } else if (tab->RadioButtonVollstaendigeSerieKomplettierung->isChecked()) {
            typ = TVollstaendigeSerie::serieKomplettierung;
            t = tab->SpinEditVollstaendigTeilErfolge->value();
        }
    }
    const int n = st->anzAusfaelle;
    const int k1 = st->k1;
    const int k2 = st->k2;
    zeichner->zeichneVollstaendigHistogramm(typ, n, t, k1, k2);
    const long double a = st->vollstaendigeSerieBereichsWahrscheinlichkeit(typ, n, t, k1, k2);
    // The lower part covers 1 to k1 - 1 and uses the same typ, n and t as the range, so that the
    // three texts describe one distribution.
    const long double b = st->vollstaendigeSerieBereichsWahrscheinlichkeit(typ, n, t, 1, k1 - 1);
    EditVollstaendigK->setText(q(bereichsText(k1, k2) + F(a)));
    EditVollstaendigGroesserK->setText(q("P(X>" + ganz(k2) + ")=" + F(st->vollstaendigeSerieOberhalb(typ, n, t, k2))));
    EditVollstaendigKleinerK->setText(q("P(X<" + ganz(k1) + ")=" + F(b)));
}

void TFormStochastik::zeichneUndBerechneVollstaendigInvers()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const int n = st->anzAusfaelle;
    const std::optional<int> grenze = vollstaendigInversGrenze(*st, n, feldZahl(st->bereichsWr, st->bereichsWrExakt));
    // An open bound draws the 80-bit one.
    const int k = grenze ? *grenze : st->vollstaendigeSerieInvers(n, st->bereichsWr);
    // The inverse task always refers to the complete series; the partial forms that can be chosen
    // on the tab play no part, hence the fixed type and the 0.
    zeichner->zeichneVollstaendigHistogramm(TVollstaendigeSerie::serieVollstaendig, n, 0, 1, k);
    EditDiskretInvers->setText(inversZeile(grenze, st->bereichsWr));
}

void TFormStochastik::zeichneUndBerechnePoisson()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    zeichner->zeichnePoissonHistogramm(st->erwartungswert, st->k1, st->k2);
    // The text uses the same expected value and bounds as the histogram above it, all taken from
    // the stochastics object.
    EditPoisson->setText(
        q(bereichsText(st->k1, st->k2) +
          wahrscheinlichkeitsText(st->poissonBereichsWahrscheinlichkeitDezimal(st->erwartungswert, st->k1, st->k2))));
}

void TFormStochastik::zeichneUndBerechnePoissonInvers()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    // The histogram reaches to the value above the tab's bound
    // (poissonInvers), decided as the tab's bound is; an open one draws the
    // 80-bit value. The text states the tab's bound: P(X <= k) <= w holds for
    // it, not for the value above.
    const std::optional<int> grenze = poissonInversGrenze(
        *st, feldZahl(st->erwartungswert, st->erwartungswertExakt), feldZahl(st->bereichsWr, st->bereichsWrExakt));
    // With a decided bound of 4 the histogram covers 0 to 5, while the text below still states 4.
    const int k = grenze ? *grenze + 1 : st->poissonInvers(st->erwartungswert, st->bereichsWr);
    zeichner->zeichnePoissonHistogramm(st->erwartungswert, 0, k);
    EditPoisson->setText(inversZeile(grenze, st->bereichsWr));
}

// ---- scroll handlers of the distribution groups ----

void TFormStochastik::binomialNeuZeichnen()
{
    // Any task other than the plain binomial one is treated as the inverse one, so the binomial
    // scroll handlers can serve both.
    if (auswahl() != B::berechneBinomial) {
        zeichneUndBerechneBinomialInvers(inversLinks());
        return;
    }
    // Without a sigma environment the present k1 and k2 are used. The other choices set both anew
    // on each call, so the environment follows the bars for n and p.
    if (RadioButtonKeinSigma->isChecked())
        zeichneUndBerechneBinomial();
    else if (RadioButton1Sigma->isChecked())
        sigmaUmgebungZeichnen(1);
    else if (RadioButton2Sigma->isChecked())
        sigmaUmgebungZeichnen(2);
    else if (RadioButton3Sigma->isChecked())
        sigmaUmgebungZeichnen(3);
    else if (RadioButton90->isChecked())
        sigmaUmgebungZeichnen(1.64L);
    else if (RadioButton95->isChecked())
        sigmaUmgebungZeichnen(1.96L);
    else
        sigmaUmgebungZeichnen(2.58L);
}

void TFormStochastik::ScrollBarBinomialErfolgScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    // As in the other scroll handlers, the call is ignored if the bar already stands at this
    // position, and the bar is moved before anything is computed.
    if (!st || position == ScrollBarBinomialErfolg->value())
        return;
    balkenSetzen(ScrollBarBinomialErfolg, position);
    balkenWahrscheinlichkeit(st->wahrscheinlichkeit, st->wahrscheinlichkeitExakt, position);
    const long double p = st->wahrscheinlichkeit;
    // Expected value and deviation depend on p and must be renewed before the redraw, which
    // displays them and builds the sigma environment from them. With n = 100 and p = 0.2 they are
    // 20 and 4.
    st->erwartungswert = st->anzVersucheBinomial * p;
    st->stAbweichung = std::sqrt(st->anzVersucheBinomial * p * (1 - p));
    // A sigma environment is offered only for a deviation above 3. Switching to "no sigma" before
    // the redraw makes binomialNeuZeichnen take the plain branch; n = 50 and p = 0.1, with a
    // deviation of about 2.1, is such a case.
    if (st->stAbweichung <= 3)
        RadioButtonKeinSigma->setChecked(true);
    LabeledEditBinomialErfolg->setText(wahrscheinlichkeitText(p));
    binomialNeuZeichnen();
}

void TFormStochastik::ScrollBarBinomialVersucheScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarBinomialVersuche->value())
        return;
    balkenSetzen(ScrollBarBinomialVersuche, position);
    // Only n changes here, so p and its exact fraction remain valid; the expected value and the
    // deviation have to be computed again just as after a change of p.
    const long double p = st->wahrscheinlichkeit;
    st->anzVersucheBinomial = position;
    st->erwartungswert = position * p;
    st->stAbweichung = std::sqrt(position * p * (1 - p));
    if (st->stAbweichung <= 3)
        RadioButtonKeinSigma->setChecked(true);
    LabeledEditBinomialVersuche->setText(q(ganz(position)));
    binomialNeuZeichnen();
}

void TFormStochastik::ScrollBarBinomialInversBereichsWrScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarBinomialInversBereichsWr->value())
        return;
    balkenSetzen(ScrollBarBinomialInversBereichsWr, position);
    // The new region probability is stored in both forms before the redraw, as the bound is
    // decided from the exact fraction. n and p stay as they are.
    balkenWahrscheinlichkeit(st->bereichsWr, st->bereichsWrExakt, position);
    LabeledEditBinomialInversBereichsWr->setText(wahrscheinlichkeitText(st->bereichsWr));
    zeichneUndBerechneBinomialInvers(inversLinks());
}

void TFormStochastik::ScrollBarHyperGeometrischInversBereichsWrScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarHyperGeometrischInversBereichsWr->value())
        return;
    balkenSetzen(ScrollBarHyperGeometrischInversBereichsWr, position);
    // Replaces the floating-point value and the fraction together; a fraction left over from a
    // typed number would otherwise decide the new bound.
    balkenWahrscheinlichkeit(st->bereichsWr, st->bereichsWrExakt, position);
    LabeledEditHypergeometrischInversBereichsWr->setText(wahrscheinlichkeitText(st->bereichsWr));
    zeichneUndBerechneHypergeometrischInvers();
}

void TFormStochastik::ScrollBarPoissonErwartungScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarPoissonErwartung->value())
        return;
    balkenSetzen(ScrollBarPoissonErwartung, position);
    // This bar counts tenths, not hundredths: position 25 means an expected value of 2.5 and the
    // exact fraction 5/2. balkenWahrscheinlichkeit, which divides by 100, therefore cannot be
    // used.
    st->erwartungswert = position / 10.0L;
    st->erwartungswertExakt = mpq_class(position, 10);
    st->erwartungswertExakt->canonicalize();
    LabeledEditPoissonErwartung->setText(q(F(st->erwartungswert)));
    // The expected value is shared by both Poisson tasks, so the redraw depends on the one
    // selected on the tab.
    if (auswahl() == B::berechnePoisson)
        zeichneUndBerechnePoisson();
    else
        zeichneUndBerechnePoissonInvers();
}

void TFormStochastik::ScrollBarPoissonInversBereichsWrScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarPoissonInversBereichsWr->value())
        return;
    balkenSetzen(ScrollBarPoissonInversBereichsWr, position);
    balkenWahrscheinlichkeit(st->bereichsWr, st->bereichsWrExakt, position);
    LabeledEditPoissonInversBereichsWr->setText(wahrscheinlichkeitText(st->bereichsWr));
    // No choice is needed here, since the region probability is an input of the inverse task only.
    zeichneUndBerechnePoissonInvers();
}

void TFormStochastik::ScrollBarGeoNegErfolgScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarGeoNegErfolg->value())
        return;
    balkenSetzen(ScrollBarGeoNegErfolg, position);
    balkenWahrscheinlichkeit(st->wahrscheinlichkeit, st->wahrscheinlichkeitExakt, position);
    LabeledEditGeoNegErfolg->setText(wahrscheinlichkeitText(st->wahrscheinlichkeit));
    // The geometric and the negative binomial task share this group; anything that is not
    // geometric is drawn as negative binomial. Their inverse tasks use the bars of the discrete
    // inverse group.
    if (auswahl() == B::berechneGeometrisch)
        zeichneUndBerechneGeometrisch();
    else
        zeichneUndBerechneNegativBinomial();
}

namespace {

// The redraw of the inverse discrete group, by the task shown.
void diskretInversNeuZeichnen(TFormStochastik& f, TBerechnungStochastik a)
{
    // Three inverse tasks share one group of controls. For any other task nothing is drawn, so a
    // bar moved then only changes the stored value and its text.
    if (a == B::berechneGeometrischInvers)
        f.zeichneUndBerechneGeometrischInvers();
    else if (a == B::berechneNegativBinomialInvers)
        f.zeichneUndBerechneNegativBinomialInvers();
    else if (a == B::berechneVollstaendigInvers)
        f.zeichneUndBerechneVollstaendigInvers();
}

} // namespace

void TFormStochastik::ScrollBarDiskretInversErfolgScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarDiskretInversErfolg->value())
        return;
    balkenSetzen(ScrollBarDiskretInversErfolg, position);
    // The success probability enters the geometric and the negative binomial bound; the
    // computation for the complete series does not read it.
    balkenWahrscheinlichkeit(st->wahrscheinlichkeit, st->wahrscheinlichkeitExakt, position);
    LabeledEditDiskretInversErfolg->setText(wahrscheinlichkeitText(st->wahrscheinlichkeit));
    diskretInversNeuZeichnen(*this, auswahl());
}

void TFormStochastik::ScrollBarDiskretInversBereichsWrScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarDiskretInversBereichsWr->value())
        return;
    balkenSetzen(ScrollBarDiskretInversBereichsWr, position);
    // The region probability, in contrast, is an input of all three tasks of this group.
    balkenWahrscheinlichkeit(st->bereichsWr, st->bereichsWrExakt, position);
    LabeledEditDiskretInversBereichsWr->setText(wahrscheinlichkeitText(st->bereichsWr));
    diskretInversNeuZeichnen(*this, auswahl());
}

// ---- spin edits and radio buttons of the distribution groups ----

void TFormStochastik::hypergeometrischNeuZeichnen()
{
    if (auswahl() == B::berechneHyperGeometrisch)
        zeichneUndBerechneHypergeometrisch();
    else
        zeichneUndBerechneHypergeometrischInvers();
}

namespace {

// Unlike wertImBereich, this rejects a value instead of moving it to the nearest limit. While a
// number is still being typed, the field can be empty or out of range, and the handlers then keep
// the last valid value and picture.
bool imBereich(const TSpinEdit* s, int& wert)
{
    return s->textIstGanzeZahl(wert) && wert >= s->minValue() && wert <= s->maxValue();
}

} // namespace

void TFormStochastik::SpinEditHypergeometrischMChange()
{
    TStochastikMethoden* st = zeichner->stochastik;
    int m = 0;
    if (!st || !imBereich(SpinEditHypergeometrischM, m))
        return;
    // At least one ball must not be black, so s ends at m - 1, but never above 100: m = 50 allows
    // 1 to 49, m = 500 allows 1 to 100.
    const int sMax = m - 1 >= 100 ? 100 : m - 1;
    SpinEditHypergeometrischS->begrenzeAuf(sMax);
    LabelHypergeometrischS->setText(q("Anzahl s der schwarzen Kugeln (1 bis " + ganz(sMax) + ")"));
    // The number of draws has no such ceiling and may go up to m - 1, so for m = 500 it ends at
    // 499. Limit and label text are changed together so that they agree.
    SpinEditHypergeometrischN->begrenzeAuf(m - 1);
    LabelHypergeometrischN->setText(q("Anzahl n der Ziehungen (1 bis " + ganz(m - 1) + ")"));
    st->hypergeometrischM = m;
    hypergeometrischNeuZeichnen();
}

void TFormStochastik::SpinEditHypergeometrischNChange()
{
    TStochastikMethoden* st = zeichner->stochastik;
    int n = 0;
    if (!st || !imBereich(SpinEditHypergeometrischN, n))
        return;
    // Reached only with a number inside the limits that SpinEditHypergeometrischMChange adapts to
    // the total number of balls.
    st->hypergeometrischN = n;
    hypergeometrischNeuZeichnen();
}

void TFormStochastik::SpinEditHypergeometrischSChange()
{
    TStochastikMethoden* st = zeichner->stochastik;
    int s = 0;
    if (!st || !imBereich(SpinEditHypergeometrischS, s))
        return;
    st->hypergeometrischS = s;
    hypergeometrischNeuZeichnen();
}

void TFormStochastik::SpinEditGeoNegTrefferChange()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    // A typed number beyond the limits is taken as the nearest limit, so the picture can show
    // another number of successes than the field does until the entry is corrected.
    st->negBinomialErfolge = wertImBereich(SpinEditGeoNegTreffer);
    zeichneUndBerechneNegativBinomial();
}

void TFormStochastik::SpinEditVollstaendigChange()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    st->anzAusfaelle = wertImBereich(SpinEditVollstaendig);
    zeichneUndBerechneVollstaendig();
}

void TFormStochastik::SpinEditDiskretInversChange()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    // One spin edit serves two tasks: for the complete series it holds the number of outcomes,
    // otherwise the number of successes. The value must go to the member that the following
    // computation reads.
    if (auswahl() == B::berechneVollstaendigInvers) {
        st->anzAusfaelle = wertImBereich(SpinEditDiskretInvers);
        zeichneUndBerechneVollstaendigInvers();
    } else {
        st->negBinomialErfolge = wertImBereich(SpinEditDiskretInvers);
        zeichneUndBerechneNegativBinomialInvers();
    }
}

void TFormStochastik::RadioButtonBinomialAnnaeherungJaClick()
{
    // The field is filled by zeichneUndBerechneBinomial, and only while this button is checked, so
    // showing it goes together with a redraw.
    LabeledEditBinomialAnnaeherung->setVisible(true);
    zeichneUndBerechneBinomial();
}

void TFormStochastik::RadioButtonBinomialAnnaeherungNeinClick()
{
    LabeledEditBinomialAnnaeherung->setVisible(false);
    // The redraw writes EditInfo only when the approximation is on, so its old text has to be
    // removed here.
    EditInfo->clear();
    zeichneUndBerechneBinomial();
}

void TFormStochastik::RadioButtonKeinSigmaClick()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    // A sigma environment has overwritten k1 and k2; the remembered bounds bring back the range
    // that applied before it.
    st->k1 = st->merkeK1;
    st->k2 = st->merkeK2;
    zeichneUndBerechneBinomial();
}

void TFormStochastik::RadioButtonGeoNegDichteJaClick()
{
    // The density choice is read from the radio button inside this call, which draws the histogram
    // and then the curve.
    zeichneUndBerechneGeometrisch();
}

void TFormStochastik::RadioButtonGeoNegDichteNeinClick()
{
    // The redraw leaves EditInfo alone while the density is off, so the text of the last curve is
    // cleared first.
    EditInfo->clear();
    zeichneUndBerechneGeometrisch();
}

void TFormStochastik::sigmaUmgebungZeichnen(long double x)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st)
        return;
    const long double e = st->erwartungswert;
    const long double sigma = st->stAbweichung;
    // For a deviation of 3 or less no environment is drawn. The choice jumps back to "no sigma"
    // and the method ends, leaving k1 and k2 unchanged by its own code.
    if (sigma <= 3) {
        RadioButtonKeinSigma->setChecked(true);
        return;
    }
    // The interval lies around the expected value, x times sigma to each side: n = 100 and p = 0.5
    // with x = 2 give 50 and 5, so limits around 40 and 60. The exact p is handed over as well,
    // next to the rounded e and sigma.
    const TGanzeGrenzen g =
        binomialSigmaIntervall(st->anzVersucheBinomial, feldZahl(st->wahrscheinlichkeit, st->wahrscheinlichkeitExakt), e, sigma, x);
    // The bounds are stored where zeichneUndBerechneBinomial reads them. The former ones survive
    // only in merkeK1 and merkeK2, from which RadioButtonKeinSigmaClick restores them.
    st->k1 = static_cast<int>(g.unten);
    st->k2 = static_cast<int>(g.oben);
    zeichneUndBerechneBinomial();
}

// ---- test displays ----

void TFormStochastik::ScrollBarBinTestErfolgScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarBinTestErfolg->value())
        return;
    balkenSetzen(ScrollBarBinTestErfolg, position);
    // The recomputation reads p from the bar, but a later redraw by zoom or axis shifter takes it
    // from the stochastics object, so it has to be stored in both places.
    balkenWahrscheinlichkeit(st->wahrscheinlichkeit, st->wahrscheinlichkeitExakt, position);
    LabeledEditBinTestErfolg->setText(q(allgemeinerZahlText(st->wahrscheinlichkeit)));
    zeichneUndBerechneBinomialTest();
}

void TFormStochastik::ScrollBarBinTestVersucheScroll(int position)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || position == ScrollBarBinTestVersuche->value())
        return;
    balkenSetzen(ScrollBarBinTestVersuche, position);
    // Stored for the same later redraws, which take the number of trials from the object; the test
    // itself is recomputed from the bar.
    st->anzVersucheBinomial = position;
    LabeledEditBinTestVersuche->setText(q(ganz(position)));
    zeichneUndBerechneBinomialTest();
}

// Redraws the paper with the points kept by normalTestZeichnen if a graphical normal test is
// shown, else as an empty scale. It goes by the statistical task alone and does not ask
// stochastikRoutine.
void TFormStochastik::papierNeuZeichnen()
{
    if (berechnungStatistik == TBerechnungStatistik::berechneTestAufNormalverteilungGraphisch) {
        normalTestZeichnen(papierPunkte, papierMinwert, papierMaxwert);
        return;
    }
    zeichner->zeichenFlaecheLoeschen();
    zeichner->achsenZeichnenNormalTest(false, 0, 0);
}

void TFormStochastik::RadioButtonZAchseClick()
{
    ScrollBarAchse->setVisible(true);
    LabelAchse->setVisible(true);
    ScrollBarPAchse->setVisible(false);
    LabelpAchse->setVisible(false);
    // The axis type must be set before the redraw so that the new axes are drawn. The shifted
    // positions of both axes are kept, so an axis that is switched on again returns to its old
    // place.
    zeichner->achsenTyp = TAchsentyp::zAchse;
    papierNeuZeichnen();
}

void TFormStochastik::RadioButtonPAchseClick()
{
    ScrollBarAchse->setVisible(false);
    LabelAchse->setVisible(false);
    ScrollBarPAchse->setVisible(true);
    LabelpAchse->setVisible(true);
    // With the p axis alone, the mouse read-out of the normal test is silent too, since it gives z
    // values and asks for this button.
    zeichner->achsenTyp = TAchsentyp::pAchse;
    papierNeuZeichnen();
}

void TFormStochastik::RadioButtonBeideAchsenClick()
{
    // Both shifters become visible whichever single axis was shown before, in line with the rule
    // that wahrscheinlichkeitsPapierZeigen applies at the opening.
    for (QWidget* w : std::initializer_list<QWidget*>{ScrollBarAchse, LabelAchse, ScrollBarPAchse, LabelpAchse})
        w->setVisible(true);
    zeichner->achsenTyp = TAchsentyp::beideAchsen;
    papierNeuZeichnen();
}
