// The drawing sheet's view: zoom, pan, the rubber band and typed windows,
// the view history, and the mouse modes on the picture.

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

#include <cmath>
#include <cstdlib>

namespace {

// Units per grid step are not zoomed in at or below this, nor out at or
// above the upper limit.
constexpr long double kleinsteLaenge = 2e-10L;
constexpr long double groessteLaenge = 5e9L;
constexpr int maxSchritte = 10;
constexpr int schrittPixel = 40;

QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

// ---- view history ----------------------------------------------------------------------

void TForm2D::rueckSchrittMerken(bool vorBehalten)
{
    if (rueckliste.count() >= maxSchritte)
        rueckliste.deleteLast();
    rueckliste.insertFirst(new TRueck(termTree.x0, termTree.y0, termTree.xLaenge, termTree.yLaenge));
    BitBtnEinSchrittZurueck->setEnabled(true);
    BitBtnEinSchrittZurueck->setToolTip(
        qText(allgemeinerZahlText(rueckliste.count()) + " Rückschritt/e möglich"));
    if (!vorBehalten) {
        vorListe.clear();
        BitBtnEinschrittVor->setEnabled(false);
    }
}

void TForm2D::vorSchrittMerken()
{
    if (vorListe.count() >= maxSchritte)
        vorListe.deleteLast();
    vorListe.insertFirst(new TRueck(termTree.x0, termTree.y0, termTree.xLaenge, termTree.yLaenge));
    BitBtnEinschrittVor->setEnabled(true);
    BitBtnEinschrittVor->setToolTip(
        qText(allgemeinerZahlText(vorListe.count()) + " Vorschritt/e möglich"));
}

void TForm2D::schrittWiederherstellen(TListe& liste, bool istRueckliste)
{
    if (liste.empty())
        return;
    const auto* r = static_cast<const TRueck*>(liste.getElemFirst());
    termTree.setKoordinatenWerte(r->ursprungX(), r->ursprungY(), r->xLaenge(), r->yLaenge());
    liste.deleteFirst();
    if (istRueckliste)
        BitBtnEinSchrittZurueck->setToolTip(
            qText(allgemeinerZahlText(liste.count()) + " Rückschritt/e möglich"));
    else
        BitBtnEinschrittVor->setToolTip(
            qText(allgemeinerZahlText(liste.count()) + " Vorschritt/e möglich"));
    neuZeichnen();
}

void TForm2D::BitBtnEinSchrittZurueckClick()
{
    vorSchrittMerken();
    schrittWiederherstellen(rueckliste, true);
    if (rueckliste.empty())
        BitBtnEinSchrittZurueck->setEnabled(false);
}

void TForm2D::BitBtnEinschrittVorClick()
{
    rueckSchrittMerken(true);
    schrittWiederherstellen(vorListe, false);
    if (vorListe.empty())
        BitBtnEinschrittVor->setEnabled(false);
}

// ---- zoom ----------------------------------------------------------------------------------

void TForm2D::achseHineinZoomen(long double& laenge)
{
    rueckSchrittMerken(false);
    if (laenge <= kleinsteLaenge)
        return;
    laenge *= 0.5L;
    neuZeichnen();
}

void TForm2D::achseHinausZoomen(long double& laenge)
{
    rueckSchrittMerken(false);
    if (laenge >= groessteLaenge)
        return;
    laenge *= 2;
    neuZeichnen();
}

void TForm2D::SpeedButtonXHineinClick()
{
    achseHineinZoomen(termTree.xLaenge);
}

void TForm2D::SpeedButtonXHinausClick()
{
    achseHinausZoomen(termTree.xLaenge);
}

void TForm2D::SpeedButtonYHineinClick()
{
    achseHineinZoomen(termTree.yLaenge);
}

void TForm2D::SpeedButtonYHinausClick()
{
    achseHinausZoomen(termTree.yLaenge);
}

void TForm2D::SpeedButtonXYHineinClick()
{
    if (termTree.xLaenge <= kleinsteLaenge || termTree.yLaenge <= kleinsteLaenge)
        return;
    rueckSchrittMerken(false);
    zentrischHineinZoomen();
}

void TForm2D::SpeedButtonXYHinausClick()
{
    if (termTree.xLaenge >= groessteLaenge || termTree.yLaenge >= groessteLaenge)
        return;
    rueckSchrittMerken(false);
    zentrischHinausZoomen();
}

void TForm2D::zentrischHineinZoomen()
{
    const long double fx = TDrawTermtree::neuerFaktorHinein(termTree.xLaenge);
    const long double fy = TDrawTermtree::neuerFaktorHinein(termTree.yLaenge);
    if (RadioButtonBildMittelpunkt->isChecked()) {
        const int w = bild().width();
        const int h = bild().height();
        const long double cx = termTree.xPixelToXKoordinate(w / 2);
        const long double cy = termTree.yPixelToYKoordinate(h / 2);
        const long double hx = termTree.xLaenge / fx * ((w / schrittPixel) / 2);
        const long double hy = termTree.yLaenge / fy * ((h / schrittPixel) / 2);
        ausschnittSetzen(cx - hx, cy + hy, cx + hx, cy - hy, false);
    } else {
        termTree.xLaenge /= fx;
        termTree.yLaenge /= fy;
        neuZeichnen();
    }
}

void TForm2D::zentrischHinausZoomen()
{
    const long double fx = TDrawTermtree::neuerFaktorHinaus(termTree.xLaenge);
    const long double fy = TDrawTermtree::neuerFaktorHinaus(termTree.yLaenge);
    if (RadioButtonBildMittelpunkt->isChecked()) {
        const int w = bild().width();
        const int h = bild().height();
        const long double cx = termTree.xPixelToXKoordinate(w / 2);
        const long double cy = termTree.yPixelToYKoordinate(h / 2);
        const long double hx = termTree.xLaenge * fx * ((w / schrittPixel) / 2);
        const long double hy = termTree.yLaenge * fy * ((h / schrittPixel) / 2);
        ausschnittSetzen(cx - hx, cy + hy, cx + hx, cy - hy, false);
    } else {
        termTree.xLaenge *= fx;
        termTree.yLaenge *= fy;
        neuZeichnen();
    }
}

void TForm2D::wheelEvent(QWheelEvent* event)
{
    const QPoint imBild = Image2D->mapFrom(this, event->position().toPoint());
    const int delta = event->angleDelta().y();
    if (!Image2D->rect().contains(imBild) || delta == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // The wheel keeps to the limits of the zoom buttons, so that the units
    // can neither vanish nor overflow.
    if (delta < 0) {
        if (termTree.xLaenge >= groessteLaenge || termTree.yLaenge >= groessteLaenge)
            return;
        rueckSchrittMerken(false);
        zentrischHinausZoomen();
    } else {
        if (termTree.xLaenge <= kleinsteLaenge || termTree.yLaenge <= kleinsteLaenge)
            return;
        rueckSchrittMerken(false);
        zentrischHineinZoomen();
    }
}

void TForm2D::SpeedButtonRuecksetzenClick()
{
    if (istStandardAnsicht())
        return;
    rueckSchrittMerken(false);
    termTree.zurueckSetzen();
    neuZeichnen();
}

// ---- pan -------------------------------------------------------------------------------------

void TForm2D::verschiebeNachOben()
{
    termTree.y0 -= schrittPixel;
    neuZeichnen();
}

void TForm2D::verschiebeNachLinks()
{
    termTree.x0 -= schrittPixel;
    neuZeichnen();
}

void TForm2D::verschiebeNachUnten()
{
    termTree.y0 += schrittPixel;
    neuZeichnen();
}

void TForm2D::verschiebeNachRechts()
{
    termTree.x0 += schrittPixel;
    neuZeichnen();
}

void TForm2D::verschieben(int richtung)
{
    switch (richtung) {
    case 0: verschiebeNachOben(); break;
    case 1: verschiebeNachRechts(); break;
    case 2: verschiebeNachUnten(); break;
    default: verschiebeNachLinks(); break;
    }
}

void TForm2D::verschiebeKnopfGedrueckt(int richtung)
{
    rueckSchrittMerken(false);
    maushoch = false;
    verschiebeRichtungGehalten = richtung;
    verschieben(richtung);
    verschiebeTimer->start();
}

void TForm2D::verschiebeSchritt()
{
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
    const int dx = neu.x() - alt.x();
    const int dy = neu.y() - alt.y();
    if (dx > 0 && std::abs(dx) > std::abs(dy))
        return 1;
    if (dx < 0 && std::abs(dx) > std::abs(dy))
        return 3;
    return dy <= 0 ? 0 : 2;
}

// ---- grid and axes -----------------------------------------------------------------------

void TForm2D::CheckBoxGitterlinienClick()
{
    neuZeichnen();
}

void TForm2D::CheckBoxAchsenClick()
{
    if (CheckBoxAchsen->isChecked() && !termTree.koordinatenAchseImZeichenFeld())
        meldung("Keine Koordinatenachse liegt im Zeichenfeld");
    neuZeichnen();
}

// ---- windows by rectangle or typed corners ----------------------------------------------

bool TForm2D::ausschnittSetzen(long double olx, long double oly, long double urx, long double ury,
                               bool mitRueckschritt)
{
    int x0Hilf = 0;
    int y0Hilf = 0;
    long double xLaengeHilf = 0;
    long double yLaengeHilf = 0;
    if (!termTree.neueKoordinatenWerteBerechnet(olx, oly, urx, ury, x0Hilf, y0Hilf, xLaengeHilf,
                                                yLaengeHilf)) {
        const std::string text = TDrawTermtree::drawErrorText(termTree.drawTermTreeError.number);
        termTree.drawTermTreeError = TError{};
        meldung(text);
        return false;
    }
    if (mitRueckschritt)
        rueckSchrittMerken(false);
    termTree.setKoordinatenWerte(x0Hilf, y0Hilf, TDrawTermtree::aufzehnerPotenzGerundet(xLaengeHilf),
                                 TDrawTermtree::aufzehnerPotenzGerundet(yLaengeHilf));
    neuZeichnen();
    return true;
}

bool TForm2D::ausschnittAusPixeln(int x1, int y1, int x2, int y2)
{
    return ausschnittSetzen(termTree.xPixelToXKoordinate(x1), termTree.yPixelToYKoordinate(y1),
                            termTree.xPixelToXKoordinate(x2), termTree.yPixelToYKoordinate(y2));
}

void TForm2D::ausschnittEingabeVorbelegen()
{
    edtOLx->setText(qText(allgemeinerZahlText(termTree.xPixelToXKoordinate(0))));
    edtOLy->setText(qText(allgemeinerZahlText(termTree.yPixelToYKoordinate(0))));
    edtURx->setText(qText(allgemeinerZahlText(termTree.xPixelToXKoordinate(bild().width()))));
    edtURy->setText(qText(allgemeinerZahlText(termTree.yPixelToYKoordinate(bild().height()))));
    edtOLx->setFocus();
}

void TForm2D::ausschnittEingabeUebernehmen()
{
    long double werte[4] = {0, 0, 0, 0};
    QLineEdit* const felder[4] = {edtOLx, edtOLy, edtURx, edtURy};
    for (int i = 0; i < 4; ++i) {
        if (!strToFloatOderTerm(felder[i]->text().toStdString(), werte[i])) {
            meldung("Keine gültigen Eingaben");
            return;
        }
    }
    ausschnittSetzen(werte[0], werte[1], werte[2], werte[3]);
}

void TForm2D::BitBtnAusschnittClick()
{
    PanelAusschnitt->move(Image2D->mapTo(this, QPoint(0, 0)));
    PanelAusschnitt->show();
    PanelAusschnitt->raise();
    ausschnittEingabeVorbelegen();
}

void TForm2D::BitBtnOKClick()
{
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
        RadioButtonVerschiebenClick();
        [[fallthrough]];
    case TMausAktion::verschiebenBereit:
        mausAktion = TMausAktion::verschiebenAktiv;
        verschiebungsAnfang = true;
        mausPosAlt = QPoint(x, y);
        break;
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
        const std::string text = "(" + allgemeinerZahlText(termTree.xPixelToXKoordinate(x), 8) +
                                 ";" + allgemeinerZahlText(termTree.yPixelToYKoordinate(y), 8) +
                                 ")";
        LabelImageGraphPos->setText(qText(text));
        LabelImageGraphPos->adjustSize();
        LabelImageGraphPos->move(Image2D->mapTo(this, QPoint(x + 15, y)));
        LabelImageGraphPos->show();
        LabelImageGraphPos->raise();
        break;
    }
    case TMausAktion::verschiebenAktiv: {
        const QPoint neu(x, y);
        const QPoint d = neu - mausPosAlt;
        if (d.x() * d.x() + d.y() * d.y() <= 20 * 20)
            break;
        const int richtung = verschiebeRichtung(mausPosAlt, neu);
        if (verschiebungsAnfang) {
            rueckSchrittMerken(false);
            verschiebungsAnfang = false;
        }
        verschieben(richtung);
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
        mausAktion = TMausAktion::verschiebenBereit;
        break;
    case TMausAktion::ausschnittBenutzer:
    case TMausAktion::ausschnittVerhaeltnis: {
        if (knopf != Qt::LeftButton || !termTree.ausschnitt.gezeichnet)
            break;
        termTree.ausschnittBeenden(mausAktion == TMausAktion::ausschnittVerhaeltnis, x, y);
        const TAusschnitt a = termTree.ausschnitt;
        if (!ausschnittAusPixeln(a.x1, a.y1, a.x2, a.y2)) {
            // Erase the rectangle that ending the band left on the picture.
            TCanvas& c = bild().canvas;
            c.pen.mode = TPenMode::pmNot;
            c.pen.style = TPenStyle::psSolid;
            c.brush.style = TBrushStyle::bsClear;
            c.rectangle(a.x1, a.y1, a.x2, a.y2);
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
    if (objekt == PanelZeichenbereich && event->type() == QEvent::MouseMove)
        LabelImageGraphPos->hide();
    return QWidget::eventFilter(objekt, event);
}
