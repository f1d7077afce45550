// The plotter's view: the buttons, the wheel and the mouse mapped to the
// view model (zoom, pan, the rubber band and typed windows, the history
// with the graph list and panel texts of each step), the redraw after each
// change, grid and axes, printing and copying.

#include "plotter/ui/Plotter2D.h"

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>

#include <array>

namespace {

// Turns button clicks, wheel turns and mouse drags into calls on ansichtsModell and termTree, then
// redraws the graph list. Zoom, history and window results pass through ansichtZeigen, which
// refreshes the history buttons before it draws. The mouse tool is a small state machine in
// mausmodus: the radio buttons choose a mode, and Image2DMouseDown, Image2DMouseMove and
// Image2DMouseUp carry it from ready to active and back. A held pan button and a mouse drag store
// one history step before their first movement, so the whole movement counts as one step.
// zusatzMerken and zusatzWiederherstellen pack and unpack what a step holds besides the view.
QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string sText(const QLineEdit* e)
{
    return e->text().toStdString();
}

std::string sText(const TLabeledEdit* e)
{
    return e->text().toStdString();
}

QString rueckHinweis(int anzahl)
{
    return qText(allgemeinerZahlText(anzahl) + " Rückschritt/e möglich");
}

QString vorHinweis(int anzahl)
{
    return qText(allgemeinerZahlText(anzahl) + " Vorschritt/e möglich");
}

// What a step of the plotter keeps besides the view.
struct TRueckDaten : TAnsichtsZusatz {
    TFarbset fset;
    // A deep copy of the graph list; owned.
    std::unique_ptr<TListe> grListe;
    // The panel values are kept as the text of their edits. Positions of the bars are not kept;
    // zusatzWiederherstellen works them out again from these texts.
    std::string newton;
    std::string trapez;
    std::string trapezNaeherung;
    std::string erwartung;
    std::string abweichung;
    std::string spiraleFaktor;
    std::string spiraleDrehungen;
    std::array<std::string, 4> schar;
    bool schraffiert = false;
    bool gefaerbt = false;
};

}  // namespace

// ---- history extras ---------------------------------------------------------------------------

std::unique_ptr<TAnsichtsZusatz> TFormPlotter2D::zusatzMerken()
{
    auto d = std::make_unique<TRueckDaten>();
    d->fset = farbSet;
    // copy() hands over a raw pointer, which grListe owns from here on, so later changes to
    // graphListe do not reach the stored step.
    d->grListe.reset(graphListe.copy());
    d->newton = sText(LabeledEditNewton);
    d->trapez = sText(EditAnzTeilintervalle);
    d->trapezNaeherung = sText(LabeledEditNaeherung);
    d->erwartung = sText(LabeledEditErwartungswertNormalverteilung);
    d->abweichung = sText(LabeledEditAbweichungNormalverteilung);
    d->spiraleFaktor = sText(LabeledEditSpiraleFaktor);
    d->spiraleDrehungen = sText(LabeledEditSpiraleDrehungen);
    for (int i = 0; i < 4; ++i)
        d->schar[i] = sText(EditSchar[i]);
    d->schraffiert = schraffiert;
    d->gefaerbt = flaecheGefaerbt;
    return d;
}

// Writes a kept step back into the window: colours, graph list, flags, edit texts and the bars
// derived from them. It does not call the redraw itself; the history buttons do that through
// ansichtZeigen.
void TFormPlotter2D::zusatzWiederherstellen(const TAnsichtsZusatz& zusatz)
{
    // Data of a different type than zusatzMerken builds is passed over, and the window stays as it
    // is.
    const auto* d = dynamic_cast<const TRueckDaten*>(&zusatz);
    if (d == nullptr)
        return;
    farbSet = d->fset;
    graphListe.clear();
    // The list is copied out of the step, which is const here and keeps its own graphs, so the
    // same step can be restored again.
    d->grListe->copyNodes(graphListe);
    // A step without a Newton text leaves both the edit and the button as they are.
    if (!d->newton.empty()) {
        LabeledEditNewton->setText(qText(d->newton));
        BitBtnNewtonWeiter->setEnabled(true);
    }
    for (int i = 0; i < 4; ++i)
        EditSchar[i]->setText(qText(d->schar[i]));
    // The flag stays up until the last bar below has been moved. A return added in between would
    // leave it set and keep the bars marked as being set by code.
    leistenSetzen = true;
    EditAnzTeilintervalle->setText(qText(d->trapez));
    long double teile = 0;
    // The interval bar takes the rounded number of its edit, so "12" puts it at 12. An empty or
    // unreadable text puts it at 0, unlike the bars set through leiste, which then stay where they
    // are.
    ScrollBarAnzTeilintervalle->setValue(
        !d->trapez.empty() && strToFloatOderTerm(d->trapez, teile)
            ? static_cast<int>(rundeInteger(teile))
            : 0);
    schraffiert = d->schraffiert;
    flaecheGefaerbt = d->gefaerbt;
    LabeledEditErwartungswertNormalverteilung->setText(qText(d->erwartung));
    LabeledEditAbweichungNormalverteilung->setText(qText(d->abweichung));
    LabeledEditSpiraleFaktor->setText(qText(d->spiraleFaktor));
    LabeledEditSpiraleDrehungen->setText(qText(d->spiraleDrehungen));
    // Each bar whose edit has a value stands where its own handler would
    // have put it; setting it draws nothing.
    const auto leiste = [](QScrollBar* l, const std::string& text, long double faktor, long double abzug) {
        long double wert = 0;
        // The position is the rounded value of faktor * (wert - abzug). A deviation of 1.5 with
        // factor 10 gives 15; an expected value of 7 with factor 2 and an offset of 5 gives 4.
        if (!text.empty() && strToFloatOderTerm(text, wert))
            l->setValue(rundeInteger(faktor * (wert - abzug)));
    };
    TNormalDaten normal;
    // The normal data is fetched before the bars are set, because the expected value's bar counts
    // from the table's expected value if one was read, and from 0 otherwise.
    partnerRoutinen().normalDaten(normal);
    leiste(ScrollBarAbweichungNormalverteilung, d->abweichung, 10, 0);
    leiste(ScrollBarErwartungswertNormalverteilung, d->erwartung, 2,
           normal.tabErwartungswertGelesen ? normal.tabErwartungswert : 0);
    leiste(ScrollBarSpiraleFaktor, d->spiraleFaktor, 10, 0);
    leiste(ScrollBarSpiraleDrehungen, d->spiraleDrehungen, 10, 0);
    leistenSetzen = false;
}

// ---- showing what the view model did ------------------------------------------------------------
// A button's hint changes when its list gains or gives a step; a list that
// is merely forgotten keeps its last hint behind the disabled button.

void TFormPlotter2D::verlaufZeigen()
{
    // Both counts are read anew from the model on each call, so this can run after any operation,
    // whether or not it changed the view.
    const int rueck = ansichtsModell.rueckSchritte();
    const int vor = ansichtsModell.vorSchritte();
    BitBtnEinSchrittZurueck->setEnabled(rueck > 0);
    BitBtnEinschrittVor->setEnabled(vor > 0);
    if (rueck > 0)
        BitBtnEinSchrittZurueck->setToolTip(rueckHinweis(rueck));
    if (vor > 0)
        BitBtnEinschrittVor->setToolTip(vorHinweis(vor));
}

// The history buttons are brought up to date even when nothing changed; the redraw depends on
// geaendert. Stepping through the history and resetting pass true for kontext, while zooming and
// panning redraw with false.
void TFormPlotter2D::ansichtZeigen(bool geaendert, bool kontext)
{
    verlaufZeigen();
    if (geaendert)
        graphenListeZeichnen(kontext);
}

// Message and redraw are independent of each other: a refused input can report without drawing,
// and a result with both reports first and draws afterwards.
void TFormPlotter2D::ansichtZeigen(const TAnsichtsErgebnis& ergebnis)
{
    verlaufZeigen();
    if (!ergebnis.meldung.empty())
        meldung(ergebnis.meldung);
    if (ergebnis.geaendert)
        graphenListeZeichnen(false);
}

// ---- history -------------------------------------------------------------------------------------

void TFormPlotter2D::BitBtnEinSchrittZurueckClick()
{
    const bool geaendert = ansichtsModell.zurueck();
    // After a step taken the hint is written here with the new count, even if that is 0.
    // verlaufZeigen writes it for positive counts alone, so going from one step to none would
    // otherwise leave the hint for one.
    if (geaendert)
        BitBtnEinSchrittZurueck->setToolTip(rueckHinweis(ansichtsModell.rueckSchritte()));
    ansichtZeigen(geaendert, true);
}

void TFormPlotter2D::BitBtnEinschrittVorClick()
{
    const bool geaendert = ansichtsModell.vor();
    // As for the step back: the hint must also be written when the last step forward has just been
    // used up.
    if (geaendert)
        BitBtnEinschrittVor->setToolTip(vorHinweis(ansichtsModell.vorSchritte()));
    ansichtZeigen(geaendert, true);
}

// ---- zoom ------------------------------------------------------------------------------------------

void TFormPlotter2D::achseZoomen(TAchse achse, TZoomRichtung richtung)
{
    ansichtZeigen(ansichtsModell.achseZoomen(achse, richtung));
}

void TFormPlotter2D::SpeedButtonXHineinClick()
{
    achseZoomen(TAchse::x, TZoomRichtung::hinein);
}

void TFormPlotter2D::SpeedButtonXHinausClick()
{
    achseZoomen(TAchse::x, TZoomRichtung::hinaus);
}

void TFormPlotter2D::SpeedButtonYHineinClick()
{
    achseZoomen(TAchse::y, TZoomRichtung::hinein);
}

void TFormPlotter2D::SpeedButtonYHinausClick()
{
    achseZoomen(TAchse::y, TZoomRichtung::hinaus);
}

// Shared by the two buttons and the wheel. The centre is read from the radio button at the moment
// of the zoom; if the picture's centre is not chosen, the origin is taken.
void TFormPlotter2D::zentrischZoomen(TZoomRichtung richtung)
{
    const TZoomZentrum zentrum = RadioButtonBildMittelpunkt->isChecked()
                                     ? TZoomZentrum::bildMittelpunkt
                                     : TZoomZentrum::ursprung;
    ansichtZeigen(ansichtsModell.zentrischZoomen(richtung, zentrum));
}

void TFormPlotter2D::SpeedButtonXYHineinClick()
{
    zentrischZoomen(TZoomRichtung::hinein);
}

void TFormPlotter2D::SpeedButtonXYHinausClick()
{
    zentrischZoomen(TZoomRichtung::hinaus);
}

void TFormPlotter2D::wheelEvent(QWheelEvent* event)
{
    // The event's position is relative to the form, while the test below needs it relative to the
    // picture.
    const QPoint imBild = Image2D->mapFrom(this, event->position().toPoint());
    const int delta = event->angleDelta().y();
    // no zoom while the spiral demonstration draws
    if (!Image2D->rect().contains(imBild) || delta == 0 || partnerRoutinen().spiraldemo()) {
        // An ignored wheel event is passed on to the parent widget by Qt, so it is not swallowed
        // here. A purely horizontal turn has delta 0 and ends up here too.
        event->ignore();
        return;
    }
    // The size of delta does not matter, just its sign: 120 and 15 each zoom in by one step, -120
    // zooms out by one. The pointer's position does not shift the centre of the zoom.
    event->accept();
    // The wheel keeps to the limits of the zoom buttons, so that the units
    // can neither vanish nor overflow.
    zentrischZoomen(delta < 0 ? TZoomRichtung::hinaus : TZoomRichtung::hinein);
}

void TFormPlotter2D::SpeedButtonRuecksetzenClick()
{
    ansichtZeigen(ansichtsModell.ruecksetzen(), true);
}

// ---- pan ---------------------------------------------------------------------------------------------

void TFormPlotter2D::verschieben(TVerschiebeRichtung richtung)
{
    // No history step is stored here, because this runs many times during one hold or drag.
    // Callers must call rueckSchrittMerken once before their first move, so that the step holds
    // the view from before it.
    ansichtsModell.verschieben(richtung);
    graphenListeZeichnen(false);
}

void TFormPlotter2D::verschiebeKnopfGedrueckt(TVerschiebeRichtung richtung)
{
    // The order matters: the step is stored while the view is still unmoved, and maushoch is
    // cleared before the timer starts, since verschiebeSchritt would otherwise stop it at once.
    // The first move happens immediately, without waiting for the timer.
    rueckSchrittMerken();
    maushoch = false;
    verschiebeRichtungGehalten = richtung;
    verschieben(richtung);
    verschiebeTimer->start();
}

void TFormPlotter2D::verschiebeSchritt()
{
    // Checked before moving, so that a call arriving after the button was released stops the timer
    // and shifts nothing.
    if (maushoch) {
        verschiebeTimer->stop();
        return;
    }
    verschieben(verschiebeRichtungGehalten);
}

void TFormPlotter2D::verschiebeKnopfLosgelassen()
{
    // The flag backs up the stop: verschiebeSchritt does nothing more than stop the timer while it
    // is set.
    maushoch = true;
    verschiebeTimer->stop();
}

// ---- grid and axes -------------------------------------------------------------------------------

void TFormPlotter2D::CheckBoxGitterlinienClick()
{
    graphenListeZeichnen(false);
}

void TFormPlotter2D::CheckBoxAchsenClick()
{
    // The message appears just when the axes are being switched on and none lies in the drawing
    // area. The box stays checked and the redraw follows in either case.
    if (CheckBoxAchsen->isChecked() && !termTree.koordinatenAchseImZeichenFeld())
        meldung("Keine Koordinatenachse liegt im Zeichenfeld");
    graphenListeZeichnen(false);
}

// ---- windows by rectangle or typed corners ------------------------------------------------------

void TFormPlotter2D::ausschnittEingabeVorbelegen()
{
    // The edits start with the corners visible now, so the user has to change just those that
    // should differ.
    const TAusschnittsEcken e = ansichtsModell.sichtbareEcken();
    edtOLx->setText(qText(allgemeinerZahlText(e.olx)));
    edtOLy->setText(qText(allgemeinerZahlText(e.oly)));
    edtURx->setText(qText(allgemeinerZahlText(e.urx)));
    edtURy->setText(qText(allgemeinerZahlText(e.ury)));
    edtOLx->setFocus();
}

void TFormPlotter2D::ausschnittEingabeUebernehmen()
{
    // The texts are handed over unparsed, in the order of the corners; a message about them comes
    // back in the result and is shown by ansichtZeigen.
    ansichtZeigen(ansichtsModell.ausschnittAusTexten(sText(edtOLx), sText(edtOLy), sText(edtURx),
                                                     sText(edtURy)));
}

void TFormPlotter2D::BitBtnAusschnittClick()
{
    // move expects coordinates of the parent, so the picture's upper left corner is first mapped
    // to the form. raise then puts the panel above widgets that would cover it.
    PanelAusschnitt->move(Image2D->mapTo(this, QPoint(0, 0)));
    PanelAusschnitt->show();
    PanelAusschnitt->raise();
    // Filled in anew at each opening, so texts left from a cancelled entry do not reappear.
    ausschnittEingabeVorbelegen();
    StatusBar->showMessage(QStringLiteral("Daten für das zu zoomende Rechteck eingeben"));
}

void TFormPlotter2D::BitBtnOKClick()
{
    // The panel goes away before the view is redrawn or a message comes up. Its hidden edits keep
    // their texts, which are read afterwards.
    PanelAusschnitt->hide();
    StatusBar->clearMessage();
    ausschnittEingabeUebernehmen();
}

void TFormPlotter2D::BitBtnAbbruchClick()
{
    PanelAusschnitt->hide();
    StatusBar->clearMessage();
}

// ---- print and copy --------------------------------------------------------------------------------

void TFormPlotter2D::BitBtnDruckenClick()
{
    if (dienste().druckerEinrichten())
        bildDrucken(bild());
}

void TFormPlotter2D::BitBtnKopierenClick()
{
    QGuiApplication::clipboard()->setImage(bild().picture());
}

// ---- mouse tools of the view ---------------------------------------------------------------------

void TFormPlotter2D::RadioButtonKeineAktionClick()
{
    mausmodus = TMausModus::nichts;
    StatusBar->clearMessage();
    Image2D->unsetCursor();
}

void TFormPlotter2D::RadioButtonVerschiebenClick()
{
    // This makes the tool ready; the drag itself becomes active when the mouse is pressed on the
    // picture.
    mausmodus = TMausModus::verschiebenBereit;
    StatusBar->showMessage(QStringLiteral("Zeichenfläche bei gedrückter Maustaste verschieben"));
    Image2D->setCursor(Qt::SizeAllCursor);
}

// Differs from the next handler in the mode alone. The mouse handlers later turn that mode into
// the flag that tells termTree whether the rectangle has to keep the ratio.
void TFormPlotter2D::RadioButtonAusschnittBenutzerClick()
{
    mausmodus = TMausModus::ausschnittBenutzer;
    StatusBar->showMessage(QStringLiteral("Zu zoomendes Rechteck bei gedrückter Maustaste aufziehen"));
    Image2D->unsetCursor();
}

void TFormPlotter2D::RadioButtonAusschnittVerhaeltnisClick()
{
    mausmodus = TMausModus::ausschnittVerhaeltnis;
    StatusBar->showMessage(QStringLiteral("Zu zoomendes Rechteck bei gedrückter Maustaste aufziehen"));
    Image2D->unsetCursor();
}

void TFormPlotter2D::Image2DMouseDown(Qt::MouseButton knopf, int x, int y)
{
    (void)knopf;
    switch (mausmodus) {
    case TMausModus::nichts:
        // Pressing on the picture switches to dragging it.
        RadioButtonVerschieben->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly. It sets the mode to
        // ready, and the fall through then makes it active with the same press.
        RadioButtonVerschiebenClick();
        [[fallthrough]];
    case TMausModus::verschiebenBereit:
        mausmodus = TMausModus::verschiebenAktiv;
        // The history step is put off until the first real movement, so a mere click on the
        // picture stores none.
        verschiebungsAnfang = true;
        mausPosAlt = QPoint(x, y);
        break;
    case TMausModus::ausschnittBenutzer:
    case TMausModus::ausschnittVerhaeltnis:
        termTree.ausschnittInit(x, y);
        break;
    case TMausModus::sekanteZiehenBereit:
        // Without an endpoint under the pointer the mode stays ready and the press has no effect.
        if (sekantenEndpunktSuchen(x, y))
            mausmodus = TMausModus::sekanteZiehenAktiv;
        break;
    case TMausModus::loeschen:
    case TMausModus::tangenteZeichnen:
    case TMausModus::normaleZeichnen:
        // These tools act on an existing graph, so with an empty list the press is dropped.
        if (!graphListe.empty())
            mausAktionAusfuehren(x, y);
        break;
    // A further button pressed during a running drag must not restart it or move its starting
    // point.
    case TMausModus::sekanteZiehenAktiv:
    case TMausModus::verschiebenAktiv:
        break;
    }
}

void TFormPlotter2D::Image2DMouseMove(Qt::MouseButtons knoepfe, int x, int y)
{
    switch (mausmodus) {
    case TMausModus::verschiebenAktiv: {
        const QPoint neu(x, y);
        const QPoint d = neu - mausPosAlt;
        // Too small a movement leaves mausPosAlt untouched, so the small movements of a slow drag
        // add up until they are far enough.
        if (!TAnsichtsModell::zugWeitGenug(d.x(), d.y()))
            break;
        if (verschiebungsAnfang) {
            rueckSchrittMerken();
            verschiebungsAnfang = false;
        }
        // The drag is reduced to a direction; verschieben does not learn the distance in pixels.
        verschieben(TAnsichtsModell::verschiebeRichtung(d.x(), d.y()));
        mausPosAlt = neu;
        break;
    }
    case TMausModus::ausschnittBenutzer:
    case TMausModus::ausschnittVerhaeltnis:
        // The mode stays set while the pointer merely hovers, so the rectangle follows it just
        // with the left button held.
        if (knoepfe.testFlag(Qt::LeftButton))
            termTree.ausschnittAendern(mausmodus == TMausModus::ausschnittVerhaeltnis, x, y);
        break;
    case TMausModus::sekanteZiehenAktiv:
        sekanteZiehen(x, y);
        break;
    case TMausModus::nichts:
    case TMausModus::loeschen:
    case TMausModus::tangenteZeichnen:
    case TMausModus::normaleZeichnen:
    case TMausModus::sekanteZiehenBereit:
    case TMausModus::verschiebenBereit:
        // The display at the pointer waits until a coordinate system has been drawn.
        if (koordinatenSystemGezeichnet)
            mausAnzeigeZeigen(x, y);
        break;
    }
}

void TFormPlotter2D::Image2DMouseUp(Qt::MouseButton knopf, int x, int y)
{
    switch (mausmodus) {
    case TMausModus::verschiebenAktiv:
        // Back to ready rather than to no action, so the next press drags again without choosing
        // the tool anew.
        mausmodus = TMausModus::verschiebenBereit;
        break;
    case TMausModus::sekanteZiehenAktiv:
        mausmodus = TMausModus::sekanteZiehenBereit;
        break;
    case TMausModus::ausschnittBenutzer:
    case TMausModus::ausschnittVerhaeltnis: {
        // Releasing another button, or releasing without a drawn rectangle, must not zoom.
        if (knopf != Qt::LeftButton || !termTree.ausschnitt.gezeichnet)
            break;
        termTree.ausschnittBeenden(mausmodus == TMausModus::ausschnittVerhaeltnis, x, y);
        // A copy of the corners, taken after the band has ended. It feeds the zoom and still names
        // the same rectangle when it has to be erased below.
        const TAusschnitt a = termTree.ausschnitt;
        const TAnsichtsErgebnis ergebnis =
            ansichtsModell.ausschnittAusPixeln(a.x1, a.y1, a.x2, a.y2);
        ansichtZeigen(ergebnis);
        if (!ergebnis.geaendert) {
            // Erase the rectangle that ending the band left on the picture.
            TCanvas& c = bild().canvas;
            // pmNot inverts the pixels under the outline, and inverting them twice gives back the
            // old picture. The cleared brush keeps the inside out of it.
            c.pen.mode = TPenMode::pmNot;
            c.pen.style = TPenStyle::psSolid;
            c.brush.style = TBrushStyle::bsClear;
            c.rectangle(a.x1, a.y1, a.x2, a.y2);
            // Pen and brush go back to normal drawing, since later output on this canvas would
            // otherwise be inverted or unfilled.
            c.pen.mode = TPenMode::pmCopy;
            c.brush.style = TBrushStyle::bsSolid;
        }
        break;
    }
    case TMausModus::nichts:
    case TMausModus::loeschen:
    case TMausModus::tangenteZeichnen:
    case TMausModus::normaleZeichnen:
    case TMausModus::sekanteZiehenBereit:
    case TMausModus::verschiebenBereit:
        break;
    }
}
