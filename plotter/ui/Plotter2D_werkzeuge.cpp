// The plotter window's mouse tools (delete, tangent, normal and the
// read-out beside the pointer), the controls of the integral and
// distribution pictures (hatch button and colour, strip bar, sigma ranges
// and the bars of the normal distribution), the spiral panel, and the
// context refresh that shows only what fits the listed graphs.

#include "plotter/ui/Plotter2D.h"

#include "core/Utils.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>

#include <cmath>

namespace {

// Turns clicks and bar moves in the plotter window into changed state and a redraw, and writes
// results back into labels, fields and captions. werkzeugeAnschliessen ties the controls to their
// handlers; choosing a mouse tool changes the mode, status text and cursor but draws nothing. A
// bar handler writes its number into the field beside it, while a bar placed from a number goes
// through leisteSetzen, which keeps that handler from running. The spiral handlers change the
// partner's current spiral and then replace the one in graphListe, and the demo is ended by a
// nested click that clears a shared flag.
QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

// Returns false when the field's text gives no number; callers use x only after true and otherwise
// leave the picture as it is.
bool zahlAus(const TLabeledEdit* e, long double& x)
{
    return strToFloatOderTerm(e->text().toStdString(), x);
}

// Blocks the bar's signals until the function returns, so its valueChanged handler does not run.
// Without this a sigma of 1.64 would put the bar at 16, and the handler would write 1.6 back into
// the field and redraw.
void leisteSetzen(QScrollBar* l, int position)
{
    const QSignalBlocker sperre(l);
    l->setValue(position);
}

}  // namespace

// Needs the controls to exist already and is meant to run once: connecting a second time would
// make each click and bar move run its handler twice.
void TFormPlotter2D::werkzeugeAnschliessen()
{
    connect(RadioButtonLoeschen, &QRadioButton::clicked, this, &TFormPlotter2D::RadioButtonLoeschenClick);
    connect(RadioButtonTangente, &QRadioButton::clicked, this, &TFormPlotter2D::RadioButtonTangenteClick);
    connect(RadioButtonNormale, &QRadioButton::clicked, this, &TFormPlotter2D::RadioButtonNormaleClick);
    connect(BitBtnFarbeSchraffur, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnFarbeSchraffurClick);
    connect(ImageFarbeSchraffur, &QToolButton::clicked, this, &TFormPlotter2D::ImageFarbeSchraffurClick);
    connect(ScrollBarAnzTeilintervalle, &QScrollBar::valueChanged, this,
            &TFormPlotter2D::ScrollBarAnzTeilintervalleScroll);
    // The factor is the half width of the range around the mean in units of sigma. 0 stands for no
    // range; 1.64, 1.96 and 2.58 enclose about 90, 95 and 99 percent of a normal distribution.
    const std::pair<QRadioButton*, long double> sigma[] = {
        {RadioButtonKeinSigma, 0},  {RadioButton1Sigma, 1}, {RadioButton2Sigma, 2},   {RadioButton3Sigma, 3},
        {RadioButton90, 1.64L},     {RadioButton95, 1.96L}, {RadioButton99, 2.58L}};
    for (const auto& [knopf, faktor] : sigma) {
        // The lambda runs long after this loop and its local array are gone, so it captures its
        // own copy of the factor.
        const long double f = faktor;
        connect(knopf, &QRadioButton::clicked, this, [this, f] { sigmaKnopfClick(f); });
    }
    connect(ScrollBarErwartungswertNormalverteilung, &QScrollBar::valueChanged, this,
            &TFormPlotter2D::ScrollBarErwartungswertNormalverteilungScroll);
    connect(ScrollBarAbweichungNormalverteilung, &QScrollBar::valueChanged, this,
            &TFormPlotter2D::ScrollBarAbweichungNormalverteilungScroll);
    connect(BitBtnSpiraleDemo, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnSpiraleDemoClick);
    connect(ScrollBarSpiraleFaktor, &QScrollBar::valueChanged, this, &TFormPlotter2D::ScrollBarSpiraleFaktorScroll);
    connect(ScrollBarSpiraleDrehungen, &QScrollBar::valueChanged, this,
            &TFormPlotter2D::ScrollBarSpiraleDrehungenScroll);
    // The read-out goes when the pointer leaves the picture.
    Image2D->installEventFilter(this);
    schraffurFarbeAnzeigen();
}

// Hides the read-out without consuming the event: the base class's answer is returned, so Image2D
// still handles its own leave event.
bool TFormPlotter2D::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Image2D && ereignis->type() == QEvent::Leave)
        LabelImageGraphPos->hide();
    return QWidget::eventFilter(objekt, ereignis);
}

// ---- mouse tools ------------------------------------------------------------------------------------

void TFormPlotter2D::werkzeugWaehlen(TMausModus modus, const QString& status, Qt::CursorShape cursor)
{
    // With no graph listed there is nothing to click on, so mode, status text and cursor all stay
    // as they were.
    if (graphListe.empty())
        return;
    mausmodus = modus;
    StatusBar->showMessage(status);
    Image2D->setCursor(cursor);
}

void TFormPlotter2D::RadioButtonLoeschenClick()
{
    werkzeugWaehlen(TMausModus::loeschen, QStringLiteral("Zu löschenden Graphen durch Anklicken auswählen"),
                    Qt::CrossCursor);
}

void TFormPlotter2D::RadioButtonTangenteClick()
{
    werkzeugWaehlen(TMausModus::tangenteZeichnen,
                    QStringLiteral("Berührpunkt auf dem Graphen durch Anklicken auswählen"), Qt::CrossCursor);
}

void TFormPlotter2D::RadioButtonNormaleClick()
{
    werkzeugWaehlen(TMausModus::normaleZeichnen, QStringLiteral("Punkt auf dem Graphen durch Anklicken auswählen"),
                    Qt::CrossCursor);
}

void TFormPlotter2D::mausAnzeigeZeigen(int x, int y)
{
    // Curvature is tested first, then slope; with neither button checked the read-out shows points
    // only.
    const TMausAnzeige art = RadioButtonKruemmung->isChecked()  ? TMausAnzeige::kruemmung
                             : RadioButtonSteigung->isChecked() ? TMausAnzeige::steigung
                                                                : TMausAnzeige::nurPunkte;
    const TMausAnzeigeText a = mausAnzeige(x, y, art);
    // The equation field is overwritten only on request, so moving the pointer otherwise leaves
    // its text alone.
    if (a.gleichungSetzen)
        LabeledEditGleichung->setText(qText(a.gleichung));
    LabelImageGraphPos->setText(qText(a.text));
    LabelImageGraphPos->adjustSize();
    const int breite = bild().canvas.textWidth(a.text);
    // The text goes right of the pointer where there is room, else left of it. With a picture 600
    // wide and a text 100 wide, x = 300 gives 315, while x = 550 is not below 490 and gives 445.
    const int links = x < bild().width() - breite - 10 ? x + 15 : x - breite - 5;
    LabelImageGraphPos->move(links, y);
    LabelImageGraphPos->show();
    LabelImageGraphPos->raise();
}

// ---- hatching, filling and strips --------------------------------------------------------------------

void TFormPlotter2D::schraffurKnopfZeigen(const std::string& text)
{
    BitBtnFarbeSchraffur->setText(qText(text));
}

void TFormPlotter2D::schraffurFarbeAnzeigen()
{
    QPixmap bildchen(24, 16);
    const TColor rgb = farbeAlsRgb(schraffurFarbe);
    // The lowest byte is red and the third is blue, so 0xFF8000 becomes red 0, green 128, blue
    // 255.
    bildchen.fill(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    QPainter maler(&bildchen);
    maler.setPen(Qt::black);
    // A one pixel pen draws the right and bottom edges at x + width and y + height, hence the 1
    // taken off to keep the frame inside the pixmap.
    maler.drawRect(0, 0, bildchen.width() - 1, bildchen.height() - 1);
    // Painting has to end before the pixmap is copied into the icon.
    maler.end();
    ImageFarbeSchraffur->setIcon(QIcon(bildchen));
    ImageFarbeSchraffur->setIconSize(bildchen.size());
}

void TFormPlotter2D::BitBtnFarbeSchraffurClick()
{
    schraffurKnopfKlick();
}

void TFormPlotter2D::ImageFarbeSchraffurClick()
{
    // The dialog works on a copy, so cancelling leaves schraffurFarbe untouched.
    TColor farbe = schraffurFarbe;
    if (!dienste().farbeWaehlen(farbe))
        return;
    schraffurFarbe = farbe;
    schraffurFarbeAnzeigen();
    // A shown hatching or filling is drawn again in the new colour; a
    // hidden one is switched on.
    schraffurKnopfKlick();
    // Each press toggles. If the first one switched a shown hatching off, both flags are down here
    // and the second press draws it anew; if it switched a hidden one on, a flag is up and no
    // second press follows.
    if (!schraffiert && !flaecheGefaerbt)
        schraffurKnopfKlick();
}

void TFormPlotter2D::ScrollBarAnzTeilintervalleScroll(int position)
{
    if (leistenSetzen)
        return;
    EditAnzTeilintervalle->setText(QString::number(position));
    teilintervalleSetzen(position);
}

// ---- normal distribution ------------------------------------------------------------------------------

void TFormPlotter2D::normalBereichZeigen(const std::string& label, const std::string& text)
{
    LabeledEditNormalBereichsWr->editLabel()->setText(qText(label));
    LabeledEditNormalBereichsWr->setText(qText(text));
}

// Sigma is read first and mu only if that worked, so after false sigma may already hold a new
// value; neither should be used then.
bool TFormPlotter2D::normalWerte(long double& sigma, long double& mu) const
{
    return zahlAus(LabeledEditAbweichungNormalverteilung, sigma) &&
           zahlAus(LabeledEditErwartungswertNormalverteilung, mu);
}

// The factor is stored even when the fields cannot be read. A factor other than 0 draws the range;
// 0 redraws the bare curve and resets the hatch state and its caption.
void TFormPlotter2D::sigmaKnopfClick(long double faktor)
{
    sigmaFaktor = faktor;
    if (faktor != 0) {
        sigmaUmgebungZeichnen();
        return;
    }
    long double sigma = 0;
    long double mu = 0;
    if (!normalWerte(sigma, mu))
        return;
    schraffiert = false;
    normalverteilungZeichnen(sigma, mu);
    BitBtnFarbeSchraffur->setText(QStringLiteral("Fläche(n) schraffieren"));
}

void TFormPlotter2D::ScrollBarErwartungswertNormalverteilungScroll(int position)
{
    if (leistenSetzen)
        return;
    TNormalDaten d;
    partnerRoutinen().normalDaten(d);
    // The bar holds an offset from the mean read from the table, or from 0 if none was read, in
    // steps of one half: mean 10 and position 3 give 11.5.
    const long double m = d.tabErwartungswertGelesen ? d.tabErwartungswert : 0;
    const long double mu = m + position / 2.0L;
    LabeledEditErwartungswertNormalverteilung->setText(qText(floatToDezimalStr(mu)));
    long double sigma = 0;
    if (zahlAus(LabeledEditAbweichungNormalverteilung, sigma))
        normalverteilungZeichnen(sigma, mu);
}

void TFormPlotter2D::ScrollBarAbweichungNormalverteilungScroll(int position)
{
    if (leistenSetzen)
        return;
    // The bar counts tenths, so position 15 is sigma 1.5. The field is updated even if mu cannot
    // be read; only the drawing is then left out.
    const long double sigma = position / 10.0L;
    LabeledEditAbweichungNormalverteilung->setText(qText(floatToDezimalStr(sigma)));
    long double mu = 0;
    if (zahlAus(LabeledEditErwartungswertNormalverteilung, mu))
        normalverteilungZeichnen(sigma, mu);
}

// Brings the bars in line without triggering a redraw. The mean's bar returns to 0 because it
// holds an offset; the sigma bar takes ten times the field's value, or stays put if that is
// unreadable.
void TFormPlotter2D::normalLeistenSetzen()
{
    leisteSetzen(ScrollBarErwartungswertNormalverteilung, 0);
    long double sigma = 0;
    if (zahlAus(LabeledEditAbweichungNormalverteilung, sigma))
        leisteSetzen(ScrollBarAbweichungNormalverteilung, rundeInteger(10 * sigma));
}

// ---- spiral panel ---------------------------------------------------------------------------------------

void TFormPlotter2D::objekteSpiraleDemoBearbeiten(const TSpirale& sp)
{
    GroupBoxSpirale->show();
    BitBtnSpiraleDemo->show();
    // The flag decides the panel's state, so callers must set it before calling.
    const bool demo = partnerRoutinen().spiraldemo();
    for (QWidget* w : std::initializer_list<QWidget*>{LabeledEditSpiraleFaktor, LabeledEditSpiraleDrehungen,
                                                      ScrollBarSpiraleFaktor, ScrollBarSpiraleDrehungen})
        w->setVisible(!demo);
    if (demo) {
        // BitBtnSpiraleDemo is not among the controls disabled here, so it stays clickable to end
        // the demo.
        alleButtonVisible(false);
        return;
    }
    LabeledEditSpiraleFaktor->setText(qText(floatToDezimalStr(sp.faktor)));
    LabeledEditSpiraleDrehungen->setText(qText(floatToDezimalStr(sp.drehungen)));
    const auto position = [](long double v) {
        // Inverse of the bar handlers' division by 10: 0.5 gives 5. A value such as 0.04 rounds to
        // 0 and is moved to 1; the spiral itself keeps 0.04, since the bar is set silently.
        const int p = rundeInteger(10 * v);
        return p == 0 ? 1 : p;
    };
    leisteSetzen(ScrollBarSpiraleFaktor, position(sp.faktor));
    leisteSetzen(ScrollBarSpiraleDrehungen, position(sp.drehungen));
    alleButtonVisible(true);
}

namespace {

// The page's spiral in place of the listed ones, drawn without refreshing
// the context controls.
void spiraleErsetzen(TFormPlotter2D& p, const TSpirale& sp)
{
    // Removal goes by kind, so it must come before the insertion or it would take the new spiral
    // too.
    p.ausGraphListeEntfernt(TAlgorithmenArt::spirale);
    p.graphListe.insertLast(new TTSpirale(sp));
    // A context refresh would enable BitBtnAusschnitt again, which a running demo has disabled.
    p.graphenListeZeichnen(false);
}

}  // namespace

void TFormPlotter2D::BitBtnSpiraleDemoClick()
{
    TPlotterPartner& partner = partnerRoutinen();
    TSpirale* sp = partner.aktuelleSpirale();
    if (sp == nullptr)
        return;
    if (!partner.spiraldemo()) {
        partner.spiraldemoSetzen(true);
        BitBtnSpiraleDemo->setText(QStringLiteral("Demo beenden"));
        objekteSpiraleDemoBearbeiten(*sp);
        // The spiral's drawing animates while the flag is set and lets the
        // window process events; a click meanwhile ends it.
        spiraleErsetzen(*this, *sp);
    }
    // Reached when the animation returns and also directly by a click during it. That nested click
    // clears the flag, the animation ends, and the outer call then repeats these steps with the
    // same result.
    partner.spiraldemoSetzen(false);
    BitBtnSpiraleDemo->setText(QStringLiteral("Demo starten"));
    objekteSpiraleDemoBearbeiten(*sp);
}

void TFormPlotter2D::ScrollBarSpiraleFaktorScroll(int position)
{
    TSpirale* sp = partnerRoutinen().aktuelleSpirale();
    if (leistenSetzen || sp == nullptr)
        return;
    // The undo step is recorded before the spiral and the list change, so that it precedes the new
    // value.
    rueckSchrittMerken();
    sp->faktor = position / 10.0L;
    LabeledEditSpiraleFaktor->setText(qText(floatToDezimalStr(sp->faktor)));
    spiraleErsetzen(*this, *sp);
}

void TFormPlotter2D::ScrollBarSpiraleDrehungenScroll(int position)
{
    TSpirale* sp = partnerRoutinen().aktuelleSpirale();
    if (leistenSetzen || sp == nullptr)
        return;
    rueckSchrittMerken();
    sp->drehungen = position / 10.0L;
    LabeledEditSpiraleDrehungen->setText(qText(floatToDezimalStr(sp->drehungen)));
    spiraleErsetzen(*this, *sp);
}

// Enables or disables the controls; none of them is hidden.
void TFormPlotter2D::alleButtonVisible(bool aktiv)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxVerschiebung, GroupBoxZentrischeStreckung, GroupBoxAchsenstreckung, GroupBoxLoeschen,
             GroupBoxZeichenflaeche, BitBtnAusschnitt, SpeedButtonRuecksetzen, BitBtnEinSchrittZurueck,
             BitBtnEinschrittVor, GroupBoxMausaktionen, GroupBoxMausAnzeige, BitBtnKopieren, BitBtnDrucken})
        w->setEnabled(aktiv);
}

// ---- context refresh ---------------------------------------------------------------------------------------

void TFormPlotter2D::kontextButtonAktualisieren()
{
    const TKontextZustand k = kontextBestimmen();
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonAusschnittBenutzer, RadioButtonAusschnittVerhaeltnis,
                                                      RadioButtonKeineAktion, BitBtnAusschnitt})
        w->setEnabled(true);
    SpeedButtonLoescheLetztenGraphen->setEnabled(k.loeschenKnoepfe);
    SpeedButtonLoescheAlleGraphen->setEnabled(k.loeschenKnoepfe);
    RadioButtonTangente->setEnabled(k.tangenteNormale);
    RadioButtonNormale->setEnabled(k.tangenteNormale);
    for (QRadioButton* r : {RadioButtonLoeschen, RadioButtonPunkt, RadioButtonSteigung, RadioButtonKruemmung})
        r->setEnabled(k.auswahl);
    demoKontextAktualisieren(k);

    GroupBoxTeilintervalle->setVisible(k.teilintervalle);
    GroupBoxTeilintervalle->setTitle(qText(k.teilintervalleTitel));
    GroupBoxFarbeSchraffur->setVisible(k.schraffurGruppe);
    GroupBoxFarbeSchraffur->setTitle(qText(k.schraffurGruppeTitel));
    // The caption is left alone while the group is hidden.
    if (k.schraffurGruppe)
        BitBtnFarbeSchraffur->setText(qText(k.schraffurKnopfTitel));
    BitBtnFarbeSchraffur->setEnabled(k.schraffurGruppe);

    bool spirale = false;
    // Stops at the first spiral found. The panel is only ever hidden here;
    // objekteSpiraleDemoBearbeiten shows it.
    for (int i = 0; i < graphListe.count() && !spirale; ++i)
        spirale = klassenName(*graphListe.getElemN(i)) == "TTSPIRALE";
    if (!spirale)
        GroupBoxSpirale->hide();

    // The mouse tools need a listed graph, so a tool still chosen is dropped once there is none.
    if (k.leer)
        mausModusZuruecksetzen();
    BitBtnEinSchrittZurueck->setEnabled(ansichtsModell.rueckSchritte() > 0);
    BitBtnEinschrittVor->setEnabled(ansichtsModell.vorSchritte() > 0);
}
