// The demonstration window's own handlers: opening and closing, print and
// copy, the probability scale, the redraw dispatch, zoom, the axis
// shifters and the mouse read-out.

#include "stochastics/ui/stochastikFormular.h"

#include "core/Utils.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/statistikAufgaben.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

using B = TBerechnungStochastik;
using S = TBerechnungStatistik;

} // namespace

// A null s is allowed: the drawing object gets its stochastics object through stochastikObjekt(),
// which then falls back to stochastikMethoden. A later call replaces whatever object the drawing
// held before.
void TFormStochastik::verbinden(TStochastikTab* t, TStochastikMethoden* s)
{
    tab = t;
    stochastik = s;
    zeichner->stochastik = stochastikObjekt();
}

TStochastikMethoden* TFormStochastik::stochastikObjekt() const
{
    return stochastik ? stochastik : stochastikMethoden;
}

// Without a connected tab the answer is the "no task" value, which the switch in
// diagrammeStochastikNeuZeichnen lets fall to its default, so nothing is drawn.
TBerechnungStochastik TFormStochastik::auswahl() const
{
    return tab ? tab->berechnungStochastik : B::keineBerechnungStochastik;
}

// Without a tab the left-hand search is assumed; otherwise the tab's button is read at each call,
// so a redraw follows the current choice.
bool TFormStochastik::inversLinks() const
{
    return !tab || tab->RadioButtonBinomialInversLinks->isChecked();
}

// Moves a bar without its signals, so that nothing connected to it runs. The scroll handlers use
// it to store the new position before they redraw. The bar limits the value to its own range, so
// value() afterwards can differ from position.
void TFormStochastik::balkenSetzen(QScrollBar* balken, int position)
{
    const QSignalBlocker sperre(balken);
    balken->setValue(position);
}

// Qt does not let the checked button of an auto-exclusive group be unchecked directly. Exclusivity
// is therefore switched off for the moment of the change and then put back to what it was; signals
// stay blocked meanwhile, so no click handling starts.
void TFormStochastik::abwaehlen(QRadioButton* knopf)
{
    const QSignalBlocker sperre(knopf);
    const bool exklusiv = knopf->autoExclusive();
    knopf->setAutoExclusive(false);
    knopf->setChecked(false);
    knopf->setAutoExclusive(exklusiv);
}

// ---- opening and closing ----

void TFormStochastik::fuerStochastikZeichnungOeffnen()
{
    // An object set earlier by verbinden or statistikVerbinden is kept; the fallback is fetched
    // only when there is none.
    if (!zeichner->stochastik)
        zeichner->stochastik = stochastikObjekt();
    // The size has to be set before wrAchsenstelle, which is taken from the picture's width two
    // lines below.
    zeichenGroesseSetzen(imagebreite, 0, imageHoehe);
    zeichner->achsenStelle = 1;
    zeichner->wrAchsenstelle = bildStochastik.width() - 1;
    LabelAchse->setText(QStringLiteral("Senkrechte Achse verschieben"));
    LabelAchse->setVisible(true);
    // Bar position 0 matches achsenStelle = 1, the value that ScrollBarAchseScroll computes for
    // position 0.
    balkenSetzen(ScrollBarAchse, 0);
    ScrollBarAchse->setVisible(true);
    SpeedButtonKleiner->setVisible(true);
    SpeedButtonKleiner->setEnabled(true);
    SpeedButtongroesser->setVisible(true);
    SpeedButtongroesser->setEnabled(false);
    BitBtnMaximieren->setVisible(true);
    BitBtnMaximieren->setEnabled(false);
    // The zoom handlers choose their redraw by this flag, whereas neuZeichnen and the mouse
    // read-out go by stochastikRoutine, which is left as it stands here.
    stochastikHistogramm = true;
    show();
    raise();
    activateWindow();
}

void TFormStochastik::wahrscheinlichkeitsPapierZeigen()
{
    if (!zeichner->stochastik)
        zeichner->stochastik = stochastikObjekt();
    // The task must be set before the redraw further down: diagrammeStatistikNeuZeichnen switches
    // on it and draws the empty paper for this value.
    berechnungStatistik = S::berechneWrPapier;
    stochastikRoutine = false;
    stochastikHistogramm = false;
    zeichenGroesseSetzen(imagebreite, 0, imageHoehe);
    zeichner->achsenStelle = 1;
    zeichner->wrAchsenstelle = bildStochastik.width() - 1;
    // The right end of the p bar belongs to wrAchsenstelle = width - 1: with position equal to the
    // maximum, ScrollBarPAchseScroll computes (width - 2) + 1.
    balkenSetzen(ScrollBarPAchse, ScrollBarPAchse->maximum());
    LabelAchse->setText(QStringLiteral("Senkrechte z-Achse verschieben:"));
    // Each shifter is shown unless the other axis alone is chosen. With both axes chosen neither
    // button is checked, so z and p are both true and both shifters appear.
    const bool z = !RadioButtonPAchse->isChecked();
    const bool p = !RadioButtonZAchse->isChecked();
    LabelAchse->setVisible(z);
    ScrollBarAchse->setVisible(z);
    LabelpAchse->setVisible(p);
    ScrollBarPAchse->setVisible(p);
    GroupBoxHochachse->setVisible(true);
    diagrammeStatistikNeuZeichnen();
    show();
    raise();
    activateWindow();
    balkenSetzen(ScrollBarAchse, 0);
}

// Points and range are kept in the window, because later redraws pass them in again and the mouse
// read-out converts x with the same range. A redraw hands over papierPunkte itself; assigning the
// vector to itself leaves it unchanged. The info text of the fitted line goes to EditInfo, the
// line itself back to the caller.
TPapierGerade TFormStochastik::normalTestZeichnen(const std::vector<TPapierPunkt>& punkte, long double minwert,
                                                  long double maxwert)
{
    papierPunkte = punkte;
    papierMinwert = minwert;
    papierMaxwert = maxwert;
    const TPapierGerade g = zeichner->zeichneNormalTestGraphisch(punkte, minwert, maxwert);
    EditInfo->setText(QString::fromStdString(g.info));
    return g;
}

// Hides the task-dependent controls in one go, so that an opening routine starts from a bare
// window and shows just what its task needs. A control added for one task has to be entered in
// this list too, or it stays visible in the next one.
void TFormStochastik::objekteStochastikEntfernen()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxGalton, GroupBoxBinomial, GroupBoxBinTest, GroupBoxHypergeometrisch, GroupBoxPoisson,
             GroupBoxGeoNeg, GroupBoxDiskretInvers, GroupBoxVollstaendig, GroupBoxGroessteWr, GroupBoxZufall,
             GroupBoxBinomialAnnaeherung, GroupBoxHochachse, GroupBoxSigmaUmgebung, GroupBoxGeoNegDichtefunktion,
             LabeledEditBinomialInversBereichsWr, ScrollBarBinomialInversBereichsWr,
             LabeledEditHypergeometrischInversBereichsWr, ScrollBarHyperGeometrischInversBereichsWr,
             LabeledEditPoissonInversBereichsWr, ScrollBarPoissonInversBereichsWr, LabeledEditDiskretInversBereichsWr,
             ScrollBarDiskretInversBereichsWr, LabeledEditDiskretInversErfolg, ScrollBarDiskretInversErfolg,
             SpinEditDiskretInvers, LabelDiskretInvers, SpinEditGeoNegTreffer, LabelGeoNegTreffer, EditInfo,
             LabelAchse, ScrollBarAchse, ScrollBarPAchse, LabelpAchse})
        w->setVisible(false);
    zeichner->binomialVerteilung = false;
}

// The window is only hidden, not destroyed, so its fields and the picture are still there at the
// next opening. The close button takes this same path.
void TFormStochastik::galtonBeenden()
{
    abbruch = true;
    hide();
}

void TFormStochastik::BitBtnSchliessenClick()
{
    galtonBeenden();
}

void TFormStochastik::BitBtnDruckenClick()
{
    // Printing goes ahead only when the printer set-up returns true; otherwise nothing happens.
    if (dienste().druckerEinrichten())
        bildDrucken(bildStochastik);
}

void TFormStochastik::BitBtnKopierenClick()
{
    // A copy of the picture, so that the clipboard keeps it after the next
    // drawing.
    TImage kopie(bildStochastik.width(), bildStochastik.height());
    kopie.setPicture(bildStochastik.picture().copy());
    QGuiApplication::clipboard()->setImage(kopie.picture());
}

// ---- probability scale ----

long double TFormStochastik::maximaleWr() const
{
    // isHidden() asks whether the group itself was hidden, whereas isVisible() would also be false
    // while the whole window is not yet shown. The result 0 means that no scale is chosen.
    if (GroupBoxGroessteWr->isHidden())
        return 0;
    if (RadioButtonWr100->isChecked())
        return 1;
    if (RadioButtonWr75->isChecked())
        return 0.75L;
    if (RadioButtonWr50->isChecked())
        return 0.5L;
    if (RadioButtonWr25->isChecked())
        return 0.25L;
    // No other button is checked, so the 10 percent scale is left.
    return 0.1L;
}

// Chooses the smallest scale step that still holds the greatest probability: 0.3 passes the tests
// for 0.1 and 0.25 and takes the 50 percent button, while exactly 0.25 still takes the 25 percent
// one. Above 0.75 the full scale remains.
void TFormStochastik::radioButtonGroessteWr(long double maxp)
{
    QRadioButton* r = RadioButtonWr100;
    if (maxp <= 0.1L)
        r = RadioButtonWr10;
    else if (maxp <= 0.25L)
        r = RadioButtonWr25;
    else if (maxp <= 0.5L)
        r = RadioButtonWr50;
    else if (maxp <= 0.75L)
        r = RadioButtonWr75;
    // Checking a button that is already checked emits no toggled signal, so the redraw is called
    // directly in that case.
    if (r->isChecked())
        RadioButtonWrClick();
    else
        r->setChecked(true);
}

void TFormStochastik::RadioButtonWrClick()
{
    neuZeichnen();
}

// ---- redraw ----

void TFormStochastik::neuZeichnen()
{
    // stochastikRoutine alone decides which side draws. The openings for tests and for the
    // probability paper set it to false.
    if (stochastikRoutine)
        diagrammeStochastikNeuZeichnen();
    else
        diagrammeStatistikNeuZeichnen();
}

void TFormStochastik::diagrammeStochastikNeuZeichnen()
{
    if (!zeichner->stochastik)
        return;
    // Every branch recomputes from the values held in the stochastics object, so a handler must
    // store its new value there before it asks for a redraw. Tasks without a branch leave the
    // picture as it is.
    switch (auswahl()) {
    case B::berechneZufall: zufallNeuZeichnen(); break;
    case B::berechneBinomial: zeichneUndBerechneBinomial(); break;
    case B::berechneBinomialInvers: zeichneUndBerechneBinomialInvers(inversLinks()); break;
    case B::berechneHyperGeometrisch: zeichneUndBerechneHypergeometrisch(); break;
    case B::berechneHypergeometrischInvers: zeichneUndBerechneHypergeometrischInvers(); break;
    case B::berechneGeometrisch: zeichneUndBerechneGeometrisch(); break;
    case B::berechneGeometrischInvers: zeichneUndBerechneGeometrischInvers(); break;
    case B::berechneNegativBinomial: zeichneUndBerechneNegativBinomial(); break;
    case B::berechneNegativBinomialInvers: zeichneUndBerechneNegativBinomialInvers(); break;
    case B::berechneVollstaendig: zeichneUndBerechneVollstaendig(); break;
    case B::berechneVollstaendigInvers: zeichneUndBerechneVollstaendigInvers(); break;
    case B::berechnePoisson: zeichneUndBerechnePoisson(); break;
    case B::berechnePoissonInvers: zeichneUndBerechnePoissonInvers(); break;
    default: break;
    }
}

// The binomial and sign tests redraw their region from the bar range of
// the last drawing: a binomial test with the n and p of its scroll bars
// (kept in the stochastics object), a sign test with the number of signs
// of tab Stochastik II and p = 0,5.
void TFormStochastik::diagrammeStatistikNeuZeichnen()
{
    switch (berechnungStatistik) {
    case S::berechneBinomialEinseitigRechts:
    case S::berechneBinomialEinseitigLinks:
    case S::berechneBinomialZweiseitig:
        // The range k1 to k2 is not passed on: testHistogrammZeichnen reads it from the same
        // stochastics object.
        if (zeichner->stochastik)
            testHistogrammZeichnen(zeichner->stochastik->anzVersucheBinomial, zeichner->stochastik->wahrscheinlichkeit);
        break;
    case S::berechneVorzeichenZweiseitig:
    case S::berechneVorzeichenEinseitigLinks:
    case S::berechneVorzeichenEinseitigRechts: {
        // The number of signs is read afresh from the tab's field. If the text gives no valid
        // number, or no tab is connected, the last picture stays.
        int n = 0;
        if (statistikTab && vorzeichenAnzahlLesen(statistikTab->LabeledEditVorzeichen->text().toStdString(), n))
            testHistogrammZeichnen(n, 0.5L);
        break;
    }
    case S::berechneTestAufNormalverteilungGraphisch:
        normalTestZeichnen(papierPunkte, papierMinwert, papierMaxwert);
        break;
    // The bare paper has no points, so only the cleared surface and its axes are drawn.
    case S::berechneWrPapier:
        zeichner->zeichenFlaecheLoeschen();
        zeichner->achsenZeichnenNormalTest(false, 0, 0);
        break;
    default:
        break;
    }
}

// ---- zoom ----

void TFormStochastik::zeichenGroesseSetzen(int breite, int top, int hoehe)
{
    // The bitmap and the widget that shows it always get the same size, so a mouse position on the
    // widget is also a pixel of the bitmap. The left edge is fixed at 8; only top, width and
    // height vary.
    bildStochastik.setSize(breite, hoehe);
    ImageStochastik->setGeometry(8, top, breite, hoehe);
}

void TFormStochastik::SpeedButtongroesserClick()
{
    if (bildStochastik.width() > 799)
        return;
    // Top minus 10 and height plus 10 cancel out, so the lower edge stays where it is and the
    // picture grows upwards and to the right.
    zeichenGroesseSetzen(bildStochastik.width() + 20, ImageStochastik->y() - 10, bildStochastik.height() + 10);
    // 800 is the upper width: a step from 780 reaches it and switches off both enlarging buttons.
    // The test at the top also stops calls that do not come from the button, such as those of the
    // mouse wheel.
    if (bildStochastik.width() >= 800) {
        SpeedButtongroesser->setEnabled(false);
        BitBtnMaximieren->setEnabled(false);
    }
    SpeedButtonKleiner->setEnabled(true);
    if (stochastikHistogramm)
        diagrammeStochastikNeuZeichnen();
    else
        diagrammeStatistikNeuZeichnen();
}

// The reverse of SpeedButtongroesserClick, again with a fixed lower edge. A step from 420 to 400
// switches this button off, and at 400 the first test returns without a change.
void TFormStochastik::SpeedButtonKleinerClick()
{
    if (bildStochastik.width() < 401)
        return;
    zeichenGroesseSetzen(bildStochastik.width() - 20, ImageStochastik->y() + 10, bildStochastik.height() - 10);
    SpeedButtongroesser->setEnabled(true);
    BitBtnMaximieren->setEnabled(true);
    if (bildStochastik.width() <= 400)
        SpeedButtonKleiner->setEnabled(false);
    if (stochastikHistogramm)
        diagrammeStochastikNeuZeichnen();
    else
        diagrammeStatistikNeuZeichnen();
}

// Goes straight to the largest size, with the same button states that stepwise enlarging ends in
// at 800, and redraws, since the picture now has other dimensions.
void TFormStochastik::BitBtnMaximierenClick()
{
    zeichenGroesseSetzen(800, 0, 545);
    SpeedButtongroesser->setEnabled(false);
    BitBtnMaximieren->setEnabled(false);
    SpeedButtonKleiner->setEnabled(true);
    if (stochastikHistogramm)
        diagrammeStochastikNeuZeichnen();
    else
        diagrammeStatistikNeuZeichnen();
}

void TFormStochastik::wheelEvent(QWheelEvent* event)
{
    // Accepted first, so that the event is not handed on to a parent widget even when no zoom
    // follows.
    event->accept();
    // Hidden zoom buttons mean a display without zoom, and then the wheel does nothing either.
    if (SpeedButtongroesser->isHidden())
        return;
    // The event gives its position relative to the window; the test below needs it relative to the
    // picture.
    const QPoint p = ImageStochastik->mapFrom(this, event->position().toPoint());
    if (p.x() < 0 || p.y() < 0 || p.x() >= imagebreite || p.y() >= imageHoehe)
        return;
    // A negative delta enlarges, anything else shrinks. The click handlers check the size limits
    // themselves, so the enabled state of the buttons need not be looked at here.
    if (event->angleDelta().y() < 0)
        SpeedButtongroesserClick();
    else
        SpeedButtonKleinerClick();
}

// ---- axis shifters ----

void TFormStochastik::ScrollBarAchseScroll(int position)
{
    // The handler expects the new position while the bar still holds the old one; an equal
    // position means nothing moved and saves the redraw.
    if (position == ScrollBarAchse->value())
        return;
    balkenSetzen(ScrollBarAchse, position);
    // Maps the bar range linearly to the pixel columns 1 to width - 1. With a width of 402 and a
    // maximum of 100, position 50 gives 50 * 400 / 100 + 1 = 201. The factor is long double so
    // that the division keeps its fraction until trunc.
    zeichner->achsenStelle = static_cast<int>(
        std::trunc(static_cast<long double>(position) * (bildStochastik.width() - 2) / ScrollBarAchse->maximum() + 1));
    neuZeichnen();
}

// Works as ScrollBarAchseScroll does, but for the position of the probability axis, so that the
// two axes can be shifted independently of each other.
void TFormStochastik::ScrollBarPAchseScroll(int position)
{
    if (position == ScrollBarPAchse->value())
        return;
    balkenSetzen(ScrollBarPAchse, position);
    zeichner->wrAchsenstelle = static_cast<int>(
        std::trunc(static_cast<long double>(position) * (bildStochastik.width() - 2) / ScrollBarPAchse->maximum() + 1));
    neuZeichnen();
}

// ---- mouse read-out ----

void TFormStochastik::ImageStochastikMouseMove(int x, int y)
{
    const int breite = bildStochastik.width();
    const int hoehe = bildStochastik.height();
    // Only the drawing area counts: the top 5 pixels and the margin of 21 pixels at the bottom
    // give no reading. This also keeps hoeheUeberGrund at 1 or more.
    if (!(5 < y && y < hoehe - 21))
        return;
    const int oben = ImageStochastik->y() + y;
    const int hoeheUeberGrund = hoehe - 21 - y;
    std::string text;
    const auto wahrscheinlichkeit = [this, hoeheUeberGrund] {
        return "p=" + floatToStrGerundet(3, zeichner->anzYPixelToWahrscheinlichkeit(hoeheUeberGrund));
    };
    if (stochastikRoutine) {
        // The Galton display has no probability to read off. The text then stays empty, which
        // hides the label below.
        if (auswahl() != B::berechneGalton && zeichner->stochastik)
            text = wahrscheinlichkeit();
    } else if (berechnungStatistik == S::berechneTestAufNormalverteilungGraphisch) {
        if (!RadioButtonPAchse->isChecked()) {
            const long double messwert = zeichner->xPixelToMesswert(x, papierMinwert, papierMaxwert);
            // A linear scale from z = 3.5 at y = 0 to z = -3.5 at y = height - 26. With a height
            // of 426, y = 200 gives 3.5 - 7 * 200 / 400 = 0.
            const long double z = 3.5L - 7.0L * y / (hoehe - 26);
            text = "(" + floatToStrGerundet(2, messwert) + ";" + floatToStrGerundet(2, z) + ")";
        }
    } else if (berechnungStatistik != S::berechneWrPapier && zeichner->stochastik) {
        text = wahrscheinlichkeit();
    }
    if (text.empty()) {
        LabelImageStochastikpos->setVisible(false);
        return;
    }
    const int tw = bildStochastik.canvas.textWidth(text);
    // The label stands 10 pixels right of the pointer as long as it fits into the picture, else to
    // its left with a gap of 5. For a width of 600 and a text of 50 pixels the change comes at x =
    // 540.
    const int links = x < breite - tw - 10 ? ImageStochastik->x() + x + 10 : ImageStochastik->x() + x - tw - 5;
    LabelImageStochastikpos->setText(QString::fromStdString(text));
    LabelImageStochastikpos->adjustSize();
    LabelImageStochastikpos->move(links, oben);
    LabelImageStochastikpos->setVisible(true);
    LabelImageStochastikpos->raise();
}

void TFormStochastik::mausAnzeigeVerbergen()
{
    LabelImageStochastikpos->setVisible(false);
}

// A move that reaches the window itself is not over the picture's read-out, so the label is taken
// away before Qt's own handling continues.
void TFormStochastik::mouseMoveEvent(QMouseEvent* event)
{
    mausAnzeigeVerbergen();
    QWidget::mouseMoveEvent(event);
}
