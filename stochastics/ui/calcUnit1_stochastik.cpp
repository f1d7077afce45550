/*
 * Carries the discrete distribution tasks, their inverses and the combinatorics count between the
 * tab's controls and the task engine. A calculation first reads any whole-number counts and stops
 * if one is refused; probabilities and expectations go on as raw text for the engine to check. The
 * engine's TDiskretErgebnis then passes through zeigen, directly or by way of diskretZeigen or
 * inversZeigen, which shows its message or fills the outputs. zeigen also leaves in the shared
 * stochastics object, as zeichnenMoeglich, whether a drawing may follow. Combinatorics alone goes
 * past zeigen and this flag.
 */
#include "stochastics/ui/calcUnit1_stochastik.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/diskreteAufgaben.h"
#include "stochastics/ui/anzahlenLesen.h"
#include "stochastics/ui/stochastikTab.h"
#include "platform/ui/memoZeilen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The helpers in this unnamed namespace have internal linkage, so equal names in another source
// file do not clash.
std::string text(const TLabeledEdit* e)
{
    return e->text().toStdString();
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

void memoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    memo->clear();
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(memo, q(z));
    memoAnfangZeigen(memo);
}

// Shows the result: the message of a failed check (nothing else), or the
// scroll bars, the three probabilities, the memo and the bound texts.
void zeigen(TStochastikTab& tab, const TDiskretErgebnis& e, QScrollBar* balken1, QScrollBar* balken2,
            TLabeledEdit* bereich, TLabeledEdit* kleiner, TLabeledEdit* groesser, QPlainTextEdit* memo)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        // A refused task also withdraws the permission to draw that an earlier successful one left
        // behind.
        st.zeichnenMoeglich = false;
        return;
    }
    // A bar moves only if the caller passes one and the engine gives a position. A negative value
    // means no position, while 0 is a valid one.
    if (balken1 && e.balken1 >= 0)
        TStochastikTab::balkenSetzen(balken1, e.balken1);
    if (balken2 && e.balken2 >= 0)
        TStochastikTab::balkenSetzen(balken2, e.balken2);
    // The three result edits come as a set: only bereich is tested, so kleiner and groesser must
    // be given whenever it is.
    if (bereich) {
        bereich->setText(q(e.bereich));
        kleiner->setText(q(e.kleiner));
        groesser->setText(q(e.groesser));
    }
    if (memo)
        memoFuellen(memo, e.memo);
    // An empty bound text leaves its edit alone, so a result without bounds does not clear the
    // edits of the inverse group.
    if (!e.inversBereich1.empty())
        tab.EditInversbereich1->setText(q(e.inversBereich1));
    if (!e.inversBereich2.empty())
        tab.EditInversBereich2->setText(q(e.inversBereich2));
    st.zeichnenMoeglich = e.zeichnenMoeglich;
}

// For the distributions that share the common result edits and memo. The binomial task has edits
// of its own and calls zeigen itself.
void diskretZeigen(TStochastikTab& tab, const TDiskretErgebnis& e, QScrollBar* balken1)
{
    zeigen(tab, e, balken1, nullptr, tab.LabeledEditDiskretK, tab.LabeledEditDiskretKleinerK,
           tab.LabeledEditDiskretGroesserK, tab.MemoDiskretErgebnis);
}

// The null pointers make zeigen skip the result edits and the memo; the answer of an inverse task
// appears in the two bound edits.
void inversZeigen(TStochastikTab& tab, const TDiskretErgebnis& e, QScrollBar* balken1, QScrollBar* balken2)
{
    zeigen(tab, e, balken1, balken2, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

void TCalculator1Stochastik::calcBinomial(TStochastikTab& tab)
{
    int n = 0, k1 = 0, k2 = 0;
    if (!anzahlenLesen({{tab.SpinEditBinomialAnzVersuche, "n Versuche", &n},
                        {tab.SpinEditBinomialK1, "k1", &k1},
                        {tab.SpinEditBinomialK2, "k2", &k2}}))
        return;
    const TDiskretErgebnis e =
        binomialAufgabe(*tab.stochastikObjekt(), n, k1, k2, text(tab.LabeledEditBinomialWahrscheinlichkeit));
    zeigen(tab, e, tab.ScrollBarBinomialWahrscheinlichkeit, nullptr, tab.LabeledEditBinomialK,
           tab.LabeledEditBinomialKleinerK, tab.LabeledEditBinomialGroesserK, tab.MemoDiskretParameter);
    // zeigen has already shown the message; returning here keeps the sigma edits from being filled
    // out of a refused result.
    if (!e.fehler.empty())
        return;
    // The order must match e.sigma: entry 0 goes to LabeledEdit90, entry 2 to LabeledEdit99 and
    // entry 5 to LabeledEdit3Sigma.
    TLabeledEdit* sigma[6] = {tab.LabeledEdit90,     tab.LabeledEdit95,     tab.LabeledEdit99,
                              tab.LabeledEdit1Sigma, tab.LabeledEdit2Sigma, tab.LabeledEdit3Sigma};
    for (std::size_t i = 0; i < 6; ++i)
        sigma[i]->setText(q(e.sigma[i]));
}

void TCalculator1Stochastik::calcBinomialInvers(TStochastikTab& tab)
{
    int n = 0;
    if (!anzahlenLesen({{tab.SpinEditAnzVersucheBinomialInvers, "n Versuche", &n}}))
        return;
    // Both texts are probabilities with a bar of their own: the first bar belongs to the success
    // probability, the second to the given one. The side is told by the left button alone, so
    // unchecked selects the other side.
    inversZeigen(tab,
                 binomialInversAufgabe(*tab.stochastikObjekt(), n,
                                       text(tab.LabeledEditBinomialInversErfolg),
                                       text(tab.LabeledEditWahrscheinlichkeitBinomialInvers),
                                       tab.RadioButtonBinomialInversLinks->isChecked()),
                 tab.ScrollBarBinomialInversErfolg, tab.ScrollBarWahrscheinlichkeitBinomialInvers);
}

namespace {

// m, s and n of the hypergeometric tasks.
bool hyperAnzahlenLesen(TStochastikTab& tab, int& m, int& s, int& n)
{
    return anzahlenLesen({{tab.SpinEditHypergeometrischM, "Anzahl Kugeln m", &m},
                          {tab.SpinEditHypergeometrischS, "Anzahl schwarze Kugeln s", &s},
                          {tab.SpinEditHypergeometrischN, "Anzahl Ziehungen n", &n}});
}

} // namespace

void TCalculator1Stochastik::calcHyperGeometrisch(TStochastikTab& tab)
{
    int m = 0, s = 0, n = 0, k1 = 0, k2 = 0;
    // The short circuit stops at the first refused group, so k1 and k2 are not read after a bad m,
    // s or n.
    if (!hyperAnzahlenLesen(tab, m, s, n) ||
        !anzahlenLesen({{tab.SpinEditHypergeometrischK1, "k1", &k1}, {tab.SpinEditHypergeometrischK2, "k2", &k2}}))
        return;
    // All five inputs are counts, so there is no probability bar to move.
    diskretZeigen(tab, hyperGeometrischAufgabe(*tab.stochastikObjekt(), m, s, n, k1, k2), nullptr);
}

void TCalculator1Stochastik::calcHyperGeometrischInvers(TStochastikTab& tab)
{
    int m = 0, s = 0, n = 0;
    if (!hyperAnzahlenLesen(tab, m, s, n))
        return;
    inversZeigen(tab,
                 hyperGeometrischInversAufgabe(*tab.stochastikObjekt(), m, s, n,
                                               text(tab.LabeledEditHypergeometrischInvers)),
                 tab.ScrollBarHyperGeometrischInvers, nullptr);
}

namespace {

// Shared by the geometric and the negative binomial forward task; their inverses have no range to
// read.
bool geoNegBereichLesen(TStochastikTab& tab, int& k1, int& k2)
{
    return anzahlenLesen({{tab.SpinEditGeoNegK1, "k1", &k1}, {tab.SpinEditGeoNegK2, "k2", &k2}});
}

// Needed by the negative binomial task and its inverse; the geometric tasks do not ask for a
// number of successes.
bool erfolgeLesen(TStochastikTab& tab, int& erfolge)
{
    return anzahlenLesen({{tab.SpinEditGeoNegErfolge, "Erfolge", &erfolge}});
}

} // namespace

void TCalculator1Stochastik::calcGeometrisch(TStochastikTab& tab)
{
    int k1 = 0, k2 = 0;
    if (!geoNegBereichLesen(tab, k1, k2))
        return;
    diskretZeigen(tab,
                  geometrischAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditGeoNegWahrscheinlichkeit), k1, k2),
                  tab.ScrollBarGeoNegWahrscheinlichkeit);
}

// No counts are read here, so checking both texts is left to the engine.
void TCalculator1Stochastik::calcGeometrischInvers(TStochastikTab& tab)
{
    inversZeigen(tab,
                 geometrischInversAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditGeoNegWahrscheinlichkeit),
                                          text(tab.LabeledEditGeoNegInvers)),
                 tab.ScrollBarGeoNegWahrscheinlichkeit, tab.ScrollBarGeoNegInvers);
}

void TCalculator1Stochastik::calcNegativBinomial(TStochastikTab& tab)
{
    int k1 = 0, k2 = 0, erfolge = 0;
    // The range is read before the successes, so a refused range ends the task first.
    if (!geoNegBereichLesen(tab, k1, k2) || !erfolgeLesen(tab, erfolge))
        return;
    diskretZeigen(tab,
                  negativBinomialAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditGeoNegWahrscheinlichkeit), k1, k2,
                                         erfolge),
                  tab.ScrollBarGeoNegWahrscheinlichkeit);
}

void TCalculator1Stochastik::calcNegativBinomialInvers(TStochastikTab& tab)
{
    int erfolge = 0;
    if (!erfolgeLesen(tab, erfolge))
        return;
    inversZeigen(tab,
                 negativBinomialInversAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditGeoNegWahrscheinlichkeit),
                                              text(tab.LabeledEditGeoNegInvers), erfolge),
                 tab.ScrollBarGeoNegWahrscheinlichkeit, tab.ScrollBarGeoNegInvers);
}

void TCalculator1Stochastik::calcPoisson(TStochastikTab& tab)
{
    int k1 = 0, k2 = 0;
    if (!anzahlenLesen({{tab.SpinEditPoissonK1, "k1", &k1}, {tab.SpinEditPoissonK2, "k2", &k2}}))
        return;
    // The parameter is an expectation and not a probability, hence no bar.
    diskretZeigen(tab, poissonAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditPoissonErwartung), k1, k2),
                  nullptr);
}

void TCalculator1Stochastik::calcPoissonInvers(TStochastikTab& tab)
{
    // The continuous inverse tasks use these two edits and this bar as well. The expectation is
    // passed first and the probability second, the other way round from stetigInversAufgabe.
    inversZeigen(tab,
                 poissonInversAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditInversErwartungswert),
                                      text(tab.LabeledEditWahrscheinlichkeitInvers)),
                 tab.ScrollBarWahrscheinlichkeitInvers, nullptr);
}

namespace {

bool ausfaelleLesen(TStochastikTab& tab, int& n)
{
    return anzahlenLesen({{tab.SpinEditVollstaendigAnzAusfaelle, "Anzahl Ausfälle n", &n}});
}

} // namespace

void TCalculator1Stochastik::calcVollstaendig(TStochastikTab& tab)
{
    // Two buttons give three kinds, and the full series wins: the second button is asked only when
    // the first is off.
    TVollstaendigeSerie typ = TVollstaendigeSerie::serieVollstaendig;
    if (!tab.RadioButtonVollstaendigeSerie->isChecked())
        typ = tab.radioButtonVollstaendigeSerieAnfang->isChecked() ? TVollstaendigeSerie::serieTeil
                                                                   : TVollstaendigeSerie::serieKomplettierung;
    const bool nurErwartung = tab.RadioButtonVollstaendigErwartung->isChecked();
    // These values reach the engine when nothing is read over them: for the expectation alone, k1
    // and k2 stay 1 and t stays 0. For the full series t stays 0 as well.
    int n = 0, k1 = 1, k2 = 1, t = 0;
    if (!ausfaelleLesen(tab, n))
        return;
    if (!nurErwartung &&
        !anzahlenLesen({{tab.SpinEditVollstaendigK1, "k1", &k1}, {tab.SpinEditVollstaendigK2, "k2", &k2}}))
        return;
    // The count of partial successes belongs to the two partial kinds; its
    // limit follows n, so a larger one is the task's own message.
    if (typ != TVollstaendigeSerie::serieVollstaendig && !nurErwartung &&
        !tab.SpinEditVollstaendigTeilErfolge->textAlsGanzeZahl(t)) {
        // Called just for its message, since the text has already failed to be a whole number. A
        // readable number does not come here even if it is too large: with n = 6 and 9 partial
        // successes, the 9 goes on to the engine.
        anzahlenLesen({{tab.SpinEditVollstaendigTeilErfolge, "Anzahl Teilerfolge", &t}});
        return;
    }
    diskretZeigen(tab, vollstaendigAufgabe(*tab.stochastikObjekt(), nurErwartung, typ, n, k1, k2, t), nullptr);
}

void TCalculator1Stochastik::calcVollstaendigInvers(TStochastikTab& tab)
{
    int n = 0;
    if (!ausfaelleLesen(tab, n))
        return;
    inversZeigen(tab,
                 vollstaendigInversAufgabe(*tab.stochastikObjekt(), n, text(tab.LabeledEditVollstaendigInvers)),
                 tab.ScrollBarVollStaendigInvers, nullptr);
}

// Works without the stochastics object and leaves zeichnenMoeglich alone. The two buttons choose
// among the four counting models of combinatorics. For n = 5 and k = 2 these give 25 with order
// and replacement, 20 with order only, 15 with replacement only and 10 with neither.
void TCalculator1Stochastik::calcKombinatorik(TStochastikTab& tab)
{
    int n = 0, k = 0;
    if (!anzahlenLesen({{tab.SpinEditKombinatorikKugeln, "Anzahl Kugeln n", &n},
                        {tab.SpinEditKombinatorikZiehungen, "Anzahl Ziehungen k", &k}}))
        return;
    tab.LabeledEditKombinatorikErgebnis->setText(q(kombinatorikErgebnis(
        n, k, tab.RadioButtonZuruecklegenJa->isChecked(), tab.RadioButtonReihenfolgeJa->isChecked())));
}
