// The drawing sheet's view: the buttons, the wheel and the mouse mapped to
// the view model (zoom, pan, the rubber band and typed windows, the view
// history), the redraw after each change, and the mouse modes on the
// picture.

#include "plane/ui/zweiDFormular.h"

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The bytes are read as UTF-8, which the umlauts in the hints below depend on.
QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

QString rueckHinweis(int anzahl)
{
    return qText(allgemeinerZahlText(anzahl) + " Rückschritt/e möglich");
}

QString vorHinweis(int anzahl)
{
    return qText(allgemeinerZahlText(anzahl) + " Vorschritt/e möglich");
}

}  // namespace

// ---- showing what the view model did ----------------------------------------------------
// A button's hint changes when its list gains or gives a step; a list that
// is merely forgotten keeps its last hint behind the disabled button.

void TForm2D::verlaufZeigen()
{
    // Both counts are read afresh from the model, so this belongs after the model's change, not
    // before it.
    const int rueck = ansichtsModell.rueckSchritte();
    const int vor = ansichtsModell.vorSchritte();
    BitBtnEinSchrittZurueck->setEnabled(rueck > 0);
    BitBtnEinschrittVor->setEnabled(vor > 0);
    if (rueck > 0)
        BitBtnEinSchrittZurueck->setToolTip(rueckHinweis(rueck));
    if (vor > 0)
        BitBtnEinschrittVor->setToolTip(vorHinweis(vor));
}

void TForm2D::ansichtZeigen(bool geaendert)
{
    verlaufZeigen();
    if (geaendert)
        neuZeichnen();
}

// For operations that can answer with a message. Message and change are tested separately, so a
// refused input can report its reason without a redraw, and a result may also carry both. The
// message comes before the redraw.
void TForm2D::ansichtZeigen(const TAnsichtsErgebnis& ergebnis)
{
    verlaufZeigen();
    if (!ergebnis.meldung.empty())
        meldung(ergebnis.meldung);
    if (ergebnis.geaendert)
        neuZeichnen();
}

// ---- view history ----------------------------------------------------------------------

void TForm2D::BitBtnEinSchrittZurueckClick()
{
    const bool geaendert = ansichtsModell.zurueck();
    // Taking the last step brings the count to 0, and verlaufZeigen then leaves the hint alone.
    // Setting it here replaces the text for 1 step with the one for 0.
    if (geaendert)
        BitBtnEinSchrittZurueck->setToolTip(rueckHinweis(ansichtsModell.rueckSchritte()));
    ansichtZeigen(geaendert);
}

void TForm2D::BitBtnEinschrittVorClick()
{
    const bool geaendert = ansichtsModell.vor();
    // Same case as for the way back: at 0 remaining steps only this line updates the hint. The
    // other button's hint is left to verlaufZeigen.
    if (geaendert)
        BitBtnEinschrittVor->setToolTip(vorHinweis(ansichtsModell.vorSchritte()));
    ansichtZeigen(geaendert);
}

// ---- zoom ----------------------------------------------------------------------------------

void TForm2D::achseZoomen(TAchse achse, TZoomRichtung richtung)
{
    ansichtZeigen(ansichtsModell.achseZoomen(achse, richtung));
}

void TForm2D::SpeedButtonXHineinClick()
{
    achseZoomen(TAchse::x, TZoomRichtung::hinein);
}

void TForm2D::SpeedButtonXHinausClick()
{
    achseZoomen(TAchse::x, TZoomRichtung::hinaus);
}

void TForm2D::SpeedButtonYHineinClick()
{
    achseZoomen(TAchse::y, TZoomRichtung::hinein);
}

void TForm2D::SpeedButtonYHinausClick()
{
    achseZoomen(TAchse::y, TZoomRichtung::hinaus);
}

// Zooms both axes about one centre. The radio button is read on each call, so the buttons and the
// wheel share the chosen centre; the wheel does not zoom about the mouse pointer.
void TForm2D::zentrischZoomen(TZoomRichtung richtung)
{
    const TZoomZentrum zentrum = RadioButtonBildMittelpunkt->isChecked()
                                     ? TZoomZentrum::bildMittelpunkt
                                     : TZoomZentrum::ursprung;
    ansichtZeigen(ansichtsModell.zentrischZoomen(richtung, zentrum));
}

void TForm2D::SpeedButtonXYHineinClick()
{
    zentrischZoomen(TZoomRichtung::hinein);
}

void TForm2D::SpeedButtonXYHinausClick()
{
    zentrischZoomen(TZoomRichtung::hinaus);
}

void TForm2D::wheelEvent(QWheelEvent* event)
{
    // The event's position is relative to the form, but the test below uses the picture's own
    // rectangle.
    const QPoint imBild = Image2D->mapFrom(this, event->position().toPoint());
    // Only the sign matters later: a delta of 120 and one of 15 both give a single zoom step.
    // Purely horizontal scrolling has 0 here.
    const int delta = event->angleDelta().y();
    if (!Image2D->rect().contains(imBild) || delta == 0) {
        // An ignored wheel event is passed on by Qt to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
    // The wheel keeps to the limits of the zoom buttons, so that the units
    // can neither vanish nor overflow.
    zentrischZoomen(delta < 0 ? TZoomRichtung::hinaus : TZoomRichtung::hinein);
}

void TForm2D::SpeedButtonRuecksetzenClick()
{
    ansichtZeigen(ansichtsModell.ruecksetzen());
}

// ---- pan -------------------------------------------------------------------------------------

void TForm2D::verschieben(TVerschiebeRichtung richtung)
{
    // Stores nothing in the history. The callers do that once per button press or drag, so one
    // step back undoes the whole movement.
    ansichtsModell.verschieben(richtung);
    neuZeichnen();
}

void TForm2D::verschiebeKnopfGedrueckt(TVerschiebeRichtung richtung)
{
    // Must come before the first shift, so that the view stored is the one from before the
    // movement.
    ansichtsModell.rueckSchrittMerken(false);
    verlaufZeigen();
    // Cleared before the timer starts; a flag left over from the last release would end the
    // repetition at its first step.
    maushoch = false;
    verschiebeRichtungGehalten = richtung;
    // The first step is made at once, so even a short click moves the picture.
    verschieben(richtung);
    verschiebeTimer->start();
}

void TForm2D::verschiebeSchritt()
{
    // After the release a further call moves nothing; stopping a QTimer that has already stopped
    // does no harm.
    if (maushoch) {
        verschiebeTimer->stop();
        return;
    }
    verschieben(verschiebeRichtungGehalten);
}

void TForm2D::verschiebeKnopfLosgelassen()
{
    maushoch = true;
    verschiebeTimer->stop();
}

int TForm2D::verschiebeRichtung(QPoint alt, QPoint neu)
{
    // The difference is new minus old in pixels, with y growing downwards: from (10; 20) to (15;
    // 12) gives (5; -8).
    return static_cast<int>(
        TAnsichtsModell::verschiebeRichtung(neu.x() - alt.x(), neu.y() - alt.y()));
}

// ---- grid and axes -----------------------------------------------------------------------

void TForm2D::CheckBoxGitterlinienClick()
{
    neuZeichnen();
}

void TForm2D::CheckBoxAchsenClick()
{
    // The notice appears only on switching the axes on. The box stays checked and the redraw
    // follows in either case.
    if (CheckBoxAchsen->isChecked() && !termTree.koordinatenAchseImZeichenFeld())
        meldung("Keine Koordinatenachse liegt im Zeichenfeld");
    neuZeichnen();
}

// ---- windows by rectangle or typed corners ----------------------------------------------

void TForm2D::ausschnittEingabeVorbelegen()
{
    // Starting from the visible corners lets the user change one value and keep the other three.
    const TAusschnittsEcken e = ansichtsModell.sichtbareEcken();
    edtOLx->setText(qText(allgemeinerZahlText(e.olx)));
    edtOLy->setText(qText(allgemeinerZahlText(e.oly)));
    edtURx->setText(qText(allgemeinerZahlText(e.urx)));
    edtURy->setText(qText(allgemeinerZahlText(e.ury)));
    edtOLx->setFocus();
}

void TForm2D::ausschnittEingabeUebernehmen()
{
    // The texts go to the model as typed; any message it returns is shown by ansichtZeigen.
    ansichtZeigen(ansichtsModell.ausschnittAusTexten(
        edtOLx->text().toStdString(), edtOLy->text().toStdString(), edtURx->text().toStdString(),
        edtURy->text().toStdString()));
}

void TForm2D::BitBtnAusschnittClick()
{
    // mapTo gives the picture's top left corner in form coordinates, while move counts from the
    // panel's parent, so this fits a panel placed directly on the form.
    PanelAusschnitt->move(Image2D->mapTo(this, QPoint(0, 0)));
    PanelAusschnitt->show();
    PanelAusschnitt->raise();
    ausschnittEingabeVorbelegen();
}

void TForm2D::BitBtnOKClick()
{
    // Hidden fields keep their texts, so they can still be read afterwards. The panel stays closed
    // even if the input is refused, and reopening it fills in the visible corners again.
    PanelAusschnitt->hide();
    ausschnittEingabeUebernehmen();
}

void TForm2D::BitBtnAbbruchClick()
{
    PanelAusschnitt->hide();
}

// ---- print and copy ------------------------------------------------------------------------

void TForm2D::BitBtnDruckenClick()
{
    if (dienste().druckerEinrichten())
        bildDrucken(bild());
}

void TForm2D::BitBtnKopierenClick()
{
    QGuiApplication::clipboard()->setImage(bild().picture());
}

// ---- mouse modes -----------------------------------------------------------------------------

void TForm2D::RadioButtonKeineAktionClick()
{
    // Only this mode shows the coordinates beside the pointer. A press on the picture leaves it
    // for dragging, and it has to be chosen again afterwards.
    mausAktion = TMausAktion::nichts;
    StatusBar->clearMessage();
    Image2D->unsetCursor();
}

void TForm2D::RadioButtonVerschiebenClick()
{
    mausAktion = TMausAktion::verschiebenBereit;
    StatusBar->showMessage(QStringLiteral("Zeichenfläche bei gedrückter Maustaste verschieben"));
    Image2D->setCursor(Qt::SizeAllCursor);
}

void TForm2D::RadioButtonAusschnittBenutzerClick()
{
    mausAktion = TMausAktion::ausschnittBenutzer;
    StatusBar->showMessage(QStringLiteral("Zu zoomendes Rechteck bei gedrückter Maustaste aufziehen"));
    // Removes the move cursor that the dragging mode may have left.
    Image2D->unsetCursor();
}

void TForm2D::RadioButtonAusschnittVerhaeltnisClick()
{
    mausAktion = TMausAktion::ausschnittVerhaeltnis;
    StatusBar->showMessage(QStringLiteral("Zu zoomendes Rechteck bei gedrückter Maustaste aufziehen"));
    Image2D->unsetCursor();
}

void TForm2D::Image2DMouseDown(Qt::MouseButton knopf, int x, int y)
{
    (void)knopf;
    switch (mausAktion) {
    case TMausAktion::nichts:
        // Pressing on the picture switches to dragging it.
        RadioButtonVerschieben->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly to set mode, status
        // text and cursor.
        RadioButtonVerschiebenClick();
        // The same press also starts the drag; no second one is needed.
        [[fallthrough]];
    case TMausAktion::verschiebenBereit:
        mausAktion = TMausAktion::verschiebenAktiv;
        // The history entry waits for the first real movement, so a mere click on the picture adds
        // none.
        verschiebungsAnfang = true;
        mausPosAlt = QPoint(x, y);
        break;
    // Another button pressed during a drag leaves its starting point untouched.
    case TMausAktion::verschiebenAktiv:
        break;
    case TMausAktion::ausschnittBenutzer:
    case TMausAktion::ausschnittVerhaeltnis:
        termTree.ausschnittInit(x, y);
        break;
    }
}

void TForm2D::Image2DMouseMove(Qt::MouseButtons knoepfe, int x, int y)
{
    switch (mausAktion) {
    case TMausAktion::nichts: {
        // In the standard view of a 960 by 480 picture the origin is at pixel (480; 240), so pixel
        // (520; 200) stands for x = 1 and y = 1.
        const std::string text = "(" + anzeigeZahlText(termTree.xPixelToXKoordinate(x), 8) +
                                 ";" + anzeigeZahlText(termTree.yPixelToYKoordinate(y), 8) +
                                 ")";
        LabelImageGraphPos->setText(qText(text));
        // The text's length changes with the position, so the label is fitted again each time.
        LabelImageGraphPos->adjustSize();
        LabelImageGraphPos->move(Image2D->mapTo(this, QPoint(x + 15, y)));
        LabelImageGraphPos->show();
        LabelImageGraphPos->raise();
        break;
    }
    case TMausAktion::verschiebenAktiv: {
        const QPoint neu(x, y);
        const QPoint d = neu - mausPosAlt;
        // A move that is too short leaves mausPosAlt as it is, so small moves add up until they
        // suffice.
        if (!TAnsichtsModell::zugWeitGenug(d.x(), d.y()))
            break;
        if (verschiebungsAnfang) {
            ansichtsModell.rueckSchrittMerken(false);
            verlaufZeigen();
            verschiebungsAnfang = false;
        }
        // Only the direction is passed on, so the picture moves by the model's step and not by the
        // exact distance dragged.
        verschieben(TAnsichtsModell::verschiebeRichtung(d.x(), d.y()));
        mausPosAlt = neu;
        break;
    }
    case TMausAktion::ausschnittBenutzer:
    case TMausAktion::ausschnittVerhaeltnis:
        if (knoepfe.testFlag(Qt::LeftButton))
            termTree.ausschnittAendern(mausAktion == TMausAktion::ausschnittVerhaeltnis, x, y);
        break;
    case TMausAktion::verschiebenBereit:
        break;
    }
}

void TForm2D::Image2DMouseUp(Qt::MouseButton knopf, int x, int y)
{
    switch (mausAktion) {
    case TMausAktion::verschiebenAktiv:
        // Back to ready, so the next press can drag again.
        mausAktion = TMausAktion::verschiebenBereit;
        break;
    case TMausAktion::ausschnittBenutzer:
    case TMausAktion::ausschnittVerhaeltnis: {
        // Releasing another button does not end the band, and without a drawn band there is no
        // window to take.
        if (knopf != Qt::LeftButton || !termTree.ausschnitt.gezeichnet)
            break;
        termTree.ausschnittBeenden(mausAktion == TMausAktion::ausschnittVerhaeltnis, x, y);
        // Taken after the band has ended, so it holds the final corners; as a copy it keeps them
        // for the erasing below, whatever the calls in between do to termTree.
        const TAusschnitt a = termTree.ausschnitt;
        const TAnsichtsErgebnis ergebnis = ansichtsModell.ausschnittAusPixeln(a.x1, a.y1, a.x2, a.y2);
        ansichtZeigen(ergebnis);
        // A changed view has been repainted completely, band included; otherwise the outline is
        // still there.
        if (!ergebnis.geaendert) {
            // Erase the rectangle that ending the band left on the picture.
            TCanvas& c = bild().canvas;
            // Inverting the same pixels a second time restores them, so corners and pen must match
            // those of the band.
            c.pen.mode = TPenMode::pmNot;
            c.pen.style = TPenStyle::psSolid;
            c.brush.style = TBrushStyle::bsClear;
            c.rectangle(a.x1, a.y1, a.x2, a.y2);
            // The canvas keeps its pen and brush, so without this later lines would be inverted
            // too.
            c.pen.mode = TPenMode::pmCopy;
            c.brush.style = TBrushStyle::bsSolid;
        }
        break;
    }
    case TMausAktion::nichts:
    case TMausAktion::verschiebenBereit:
        break;
    }
}

void TForm2D::mouseMoveEvent(QMouseEvent* event)
{
    LabelImageGraphPos->hide();
    QWidget::mouseMoveEvent(event);
}

bool TForm2D::eventFilter(QObject* objekt, QEvent* event)
{
    // The filter sees the panel's moves before the panel does. The event is only observed, and the
    // base class's answer lets it continue.
    if (objekt == PanelZeichenbereich && event->type() == QEvent::MouseMove)
        LabelImageGraphPos->hide();
    return QWidget::eventFilter(objekt, event);
}
