// The displays of the binomial and sign tests of tab Stochastik II: the
// opening of the window for a test, the binomial-test group with its
// region texts, its type-2 table and its two live scroll bars, and the
// coloured histogram of the chosen region.

#include "stochastics/ui/stochastikFormular.h"

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/diskreteAufgaben.h"
#include "stochastics/ui/statistikTab.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

using S = TBerechnungStatistik;

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Tells the binomial tests from the other statistical tasks. The binomial displays return early
// when it is false, which is why their switch statements can treat the default case as the
// two-sided test.
bool binomialTestAufgabe(S a)
{
    return a == S::berechneBinomialEinseitigRechts || a == S::berechneBinomialEinseitigLinks ||
           a == S::berechneBinomialZweiseitig;
}

// A bound found in 80 bits for the hundredths p and level of the scroll
// bars, walked to on their exact values (the sums of at most a few hundred
// trials are always decided; an open one would keep the 80-bit bound).
int hundertstelGrenze(bool links, int n, int pHundertstel, int stufeHundertstel, int teiler, int grenze)
{
    // At p = 0, p = 1 or level 0 the bound handed in is returned as it is; the exact walk is meant
    // for values strictly inside.
    if (pHundertstel <= 0 || pHundertstel >= 100 || stufeHundertstel <= 0)
        return grenze;
    // The two-integer constructor of mpq_class does not reduce the fraction, and GMP's arithmetic
    // expects reduced ones, hence canonicalize().
    mpq_class p(pHundertstel, 100);
    p.canonicalize();
    // teiler splits the level over the sides of the test: a level of 5 hundredths with teiler 2
    // becomes 5/200 = 1/40 for each side, with teiler 1 it stays 1/20.
    mpq_class stufe(stufeHundertstel, 100 * teiler);
    stufe.canonicalize();
    const std::optional<int> g =
        links ? linkeBinomialGrenzeExakt(n, p, stufe, grenze) : rechteBinomialGrenzeExakt(n, p, stufe, grenze);
    return g.value_or(grenze);
}

} // namespace

// A given v always becomes the drawing's stochastics object. A null v keeps the one already set,
// and only if there is none is the window's own choice fetched.
void TFormStochastik::statistikVerbinden(TStatistikTab* t, TStatistikMethoden* s, TStochastikMethoden* v)
{
    statistikTab = t;
    statistik = s;
    if (v)
        zeichner->stochastik = v;
    else if (!zeichner->stochastik)
        zeichner->stochastik = stochastikObjekt();
}

void TFormStochastik::fuerTestZeichnungOeffnen(bool mitZoom)
{
    if (!zeichner->stochastik)
        zeichner->stochastik = stochastikObjekt();
    // Hiding must come first: the list includes LabelAchse and ScrollBarAchse, which are shown
    // again further down.
    objekteStochastikEntfernen();
    // With both flags false, neuZeichnen as well as the zoom handlers lead to
    // diagrammeStatistikNeuZeichnen.
    stochastikRoutine = false;
    stochastikHistogramm = false;
    zeichenGroesseSetzen(imagebreite, 0, imageHoehe);
    zeichner->achsenStelle = 1;
    zeichner->wrAchsenstelle = bildStochastik.width() - 1;
    LabelAchse->setText(QStringLiteral("Senkrechte Achse verschieben"));
    LabelAchse->setVisible(true);
    ScrollBarAchse->setVisible(true);
    // Without zoom the buttons are hidden, and that also switches off the mouse wheel, since
    // wheelEvent asks for the enlarging button.
    SpeedButtonKleiner->setVisible(mitZoom);
    SpeedButtonKleiner->setEnabled(true);
    SpeedButtongroesser->setVisible(mitZoom);
    SpeedButtongroesser->setEnabled(false);
    BitBtnMaximieren->setVisible(mitZoom);
    BitBtnMaximieren->setEnabled(false);
    show();
    raise();
    activateWindow();
    balkenSetzen(ScrollBarAchse, 0);
}

// The flags for the two regions are only ever cleared here, never set. A new computation therefore
// has to set them to true beforehand, as zeichneUndBerechneBinomialTest does. Without a statistics
// object just the texts are shown.
void TFormStochastik::binTestTexteZeigen(const TBinTestTexte& t)
{
    LabeledEditBinTestAblehnung->setText(q(t.ablehnung));
    LabeledEditBinTestAnnahme->setText(q(t.annahme));
    LabeledEditBinTestFehlerArt1->setText(q(t.fehlerArt1));
    if (!statistik)
        return;
    if (t.keinAblehnungsbereich)
        statistik->ablehnungVorhanden = false;
    if (t.keinAnnahmebereich)
        statistik->annahmeVorhanden = false;
}

// r is the last accepted value and the stored bound the first rejected one. Without a statistics
// object n + 1 stands in, one past the largest possible count, so the rejection region is empty.
void TFormStochastik::binTestAnzeigeRechts(int n, int r, long double p)
{
    const int R = statistik ? statistik->signifikanzRechts : n + 1;
    binTestTexteZeigen(zeichner->binTestAnzeigeRechts(n, R, r, p));
}

// The mirror image: l is the first accepted value, and the substitute bound -1 lies below the
// smallest count 0, which leaves the left rejection region empty.
void TFormStochastik::binTestAnzeigeLinks(int n, int l, long double p)
{
    const int L = statistik ? statistik->signifikanzLinks : -1;
    binTestTexteZeigen(zeichner->binTestAnzeigeLinks(n, L, l, p));
}

void TFormStochastik::binTestAnzeigeMittig(int n, int l, int r, long double p)
{
    const int L = statistik ? statistik->signifikanzLinks : -1;
    const int R = statistik ? statistik->signifikanzRechts : n + 1;
    binTestTexteZeigen(zeichner->binTestAnzeigeMittig(n, L, R, l, r, p));
}

// l and r are the ends of the acceptance region. The call has to follow binTestTexteZeigen,
// because annahmeVorhanden, which is asked here, may be cleared there.
void TFormStochastik::fehlerArt2Anzeigen(int n, int l, int r)
{
    if (!statistik || !zeichner->stochastik)
        return;
    // Without an acceptance region there is no type-2 error: no rows of an
    // earlier test stay behind.
    if (!statistik->annahmeVorhanden) {
        // Emptying starts after the fixed rows, so the headings remain.
        for (int z = StringGridFehlerArt2->fixedRows(); z < StringGridFehlerArt2->rowCount(); ++z)
            for (int s = 0; s < StringGridFehlerArt2->colCount(); ++s)
                StringGridFehlerArt2->setCells(s, z, QString());
        return;
    }
    const TFehlerArt2Tabelle t = statistik->fehlerArt2Signifikanz(*zeichner->stochastik, n, l, r);
    // Table rows go to the grid rows of the same index, fixed rows included; rows for which the
    // grid has no room are left out.
    for (std::size_t z = 0; z < t.size() && static_cast<int>(z) < StringGridFehlerArt2->rowCount(); ++z)
        for (int s = 0; s < 2; ++s)
            StringGridFehlerArt2->setCells(s, static_cast<int>(z), q(t[z][static_cast<std::size_t>(s)]));
    // The probabilities have up to 15 digits: the columns take their
    // width (the grid scrolls sideways where the column is too narrow).
    StringGridFehlerArt2->resizeColumnsToContents();
}

// Draws the region chosen on the tab over the stored range k1 to k2 and says whether it drew. If
// that region is missing or none is chosen, the result is false and the picture stays untouched.
bool TFormStochastik::testHistogrammZeichnen(int n, long double p)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || !statistik || !statistikTab)
        return false;
    const bool ablehnung = statistikTab->RadioButtonAblehnungsbereich->isChecked();
    if (ablehnung && statistik->ablehnungVorhanden) {
        // The rejection region is drawn in red with the flag false, the acceptance region below in
        // green with the flag true; k1 and k2 must already have been determined for the same
        // choice.
        zeichner->zeichneBinomialHistogramm(n, st->k1, st->k2, p, false, clRed);
        return true;
    }
    if (!ablehnung && statistikTab->RadioButtonAnnahmebereich->isChecked() && statistik->annahmeVorhanden) {
        zeichner->zeichneBinomialHistogramm(n, st->k1, st->k2, p, true, clGreen);
        return true;
    }
    return false;
}

// Shows a test whose bounds are already in the statistics object and computes none of them anew;
// moving a bar afterwards goes through zeichneUndBerechneBinomialTest instead. The region flags
// must likewise be up to date on entry.
void TFormStochastik::binomialTestZeigen(int n, long double p)
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || !statistik || !statistikTab || !binomialTestAufgabe(berechnungStatistik))
        return;
    GroupBoxBinTest->setVisible(true);
    GroupBoxGroessteWr->setVisible(true);
    LabeledEditBinTestVersuche->setText(q(floatToDezimalStr(static_cast<long double>(n))));
    // Both bars are set with their signals blocked, otherwise showing the test would start a
    // recomputation from the bars.
    balkenSetzen(ScrollBarBinTestVersuche, n);
    // The bar knows only hundredths, so p = 0.3 becomes 30. Rounding is needed because p * 100 may
    // come out slightly below the whole number. The text field shows p itself.
    balkenSetzen(ScrollBarBinTestErfolg, rundeInteger(p * 100));
    LabeledEditBinTestErfolg->setText(q(allgemeinerZahlText(p)));
    st->maxp = st->groessteBinomialWahrscheinlichkeit(n, p);
    // This can already trigger a redraw with the earlier k1 and k2; the drawing at the end of the
    // method, with the new range, replaces it.
    radioButtonGroessteWr(st->maxp);
    const int L = statistik->signifikanzLinks;
    const int R = statistik->signifikanzRechts;
    // On a side without a rejection region the acceptance region reaches to the end of the
    // possible counts, so 0 and n are the starting values.
    int l = 0;
    int r = n;
    switch (berechnungStatistik) {
    case S::berechneBinomialEinseitigRechts:
        // The bound itself is rejected already: for n = 20 and R = 15 the acceptance region is 0
        // to 14 and the rejection region 15 to 20.
        r = R - 1;
        binTestAnzeigeRechts(n, r, p);
        break;
    case S::berechneBinomialEinseitigLinks:
        l = L + 1;
        binTestAnzeigeLinks(n, l, p);
        break;
    default:
        l = L + 1;
        r = R - 1;
        binTestAnzeigeMittig(n, l, r, p);
        break;
    }
    fehlerArt2Anzeigen(n, l, r);
    // Stores the range in k1 and k2 according to the region chosen on the tab. It must come before
    // the drawing, which takes its range from there.
    TStochastikZeichnung::histogrammGrenzenBestimmen(berechnungStatistik,
                                                     statistikTab->RadioButtonAblehnungsbereich->isChecked(), L, R,
                                                     ScrollBarBinTestVersuche->value(), st->k1, st->k2);
    testHistogrammZeichnen(n, p);
}

// The regions are found again for the bars' n and p and the tab's level;
// both regions count as present until the computation finds one missing,
// so that a region that reappears is drawn again.
void TFormStochastik::zeichneUndBerechneBinomialTest()
{
    TStochastikMethoden* st = zeichner->stochastik;
    if (!st || !statistik || !statistikTab || !binomialTestAufgabe(berechnungStatistik))
        return;
    // n and p come from the two bars, not from the stochastics object, so a bar handler has to
    // move its bar before it calls this method.
    const int n = ScrollBarBinTestVersuche->value();
    const int pStelle = ScrollBarBinTestErfolg->value();
    const int alphaStelle = statistikTab->ScrollBarSignifikanzNiveauTest->value();
    // Besides the floating-point values the whole hundredths are kept, because hundertstelGrenze
    // forms its exact fractions from them.
    const long double p = pStelle / 100.0L;
    const long double alpha = alphaStelle / 100.0L;
    statistik->annahmeVorhanden = true;
    statistik->ablehnungVorhanden = true;
    int l = 0;
    int r = n;
    switch (berechnungStatistik) {
    case S::berechneBinomialEinseitigRechts:
        // The 80-bit search is evaluated first and supplies the starting bound; the exact walk
        // then confirms or moves it. One-sided tests use the whole level, hence the 1.
        statistik->signifikanzRechts = hundertstelGrenze(false, n, pStelle, alphaStelle, 1,
                                                         st->grenzeRechterBereichBinomial(n, p, alpha));
        r = statistik->signifikanzRechts - 1;
        binTestAnzeigeRechts(n, r, p);
        break;
    case S::berechneBinomialEinseitigLinks:
        statistik->signifikanzLinks = hundertstelGrenze(true, n, pStelle, alphaStelle, 1,
                                                        st->grenzeLinkerBereichBinomial(n, p, alpha));
        l = statistik->signifikanzLinks + 1;
        binTestAnzeigeLinks(n, l, p);
        break;
    default:
        // This call fills both bounds in floating point. Each is then decided exactly on its own,
        // with half the level per side: 5 percent on the tab means 1/40 on the left and 1/40 on
        // the right.
        statistik->ablehnungsbereichBinomial(*st, n, p, alpha, statistik->signifikanzLinks,
                                             statistik->signifikanzRechts);
        statistik->signifikanzLinks = hundertstelGrenze(true, n, pStelle, alphaStelle, 2, statistik->signifikanzLinks);
        statistik->signifikanzRechts =
            hundertstelGrenze(false, n, pStelle, alphaStelle, 2, statistik->signifikanzRechts);
        l = statistik->signifikanzLinks + 1;
        r = statistik->signifikanzRechts - 1;
        binTestAnzeigeMittig(n, l, r, p);
        break;
    }
    // The range follows from the final bounds, so this comes after the exact decision and before
    // the drawing.
    TStochastikZeichnung::histogrammGrenzenBestimmen(berechnungStatistik,
                                                     statistikTab->RadioButtonAblehnungsbereich->isChecked(),
                                                     statistik->signifikanzLinks, statistik->signifikanzRechts, n,
                                                     st->k1, st->k2);
    fehlerArt2Anzeigen(n, l, r);
    testHistogrammZeichnen(n, p);
}
