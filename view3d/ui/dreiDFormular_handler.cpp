// The 3D window's handlers: the viewer's motion on the timer, the options,
// the rotation interval, the demonstration plane, copy and print.

#include "view3d/ui/dreiDFormular.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

namespace {

// One degree in radians. It is both the step of the viewer's motion on the circles and the
// northern limit for teta, so changing it changes both.
constexpr long double grad1 = 0.017453292519943295L;
constexpr long double tetaMax = 3.12413936106985L;  // 179 degrees
// The limits of the meridian walk are compared with this slack, so that the
// walk stops on 1 and 179 degrees and not one step beyond for the rounding
// of the sums of steps.
constexpr long double winkelSpiel = 1e-9L;

// Shared by both position tables, so that Cartesian and spherical values appear with the same
// number of decimals.
QString fest3(long double x)
{
    return QString::fromStdString(festerZahlText(x, 3));
}

}  // namespace

// Needs the controls from steuerelementeAnlegen and should run once, since a second run would
// connect each Qt signal twice. Radio buttons are taken by clicked, so checking them from code
// stays silent. Scroll bars are taken by valueChanged, which also fires when code sets the value.
// The spin edits have no signal here but a callback member, onChange.
void TForm3D::verbinden()
{
    const std::pair<QPushButton*, TBewegung> knoepfe[] = {
        {BitBtnOst, TBewegung::ost},     {BitBtnWest, TBewegung::west},
        {BitBtnNord, TBewegung::nord},   {BitBtnSued, TBewegung::sued},
        {BitBtnNaeher, TBewegung::naeher}, {BitBtnWeiter, TBewegung::weiter}};
    // The direction is copied into the lambda, so it stays valid after the loop and one handler
    // can serve all six buttons.
    for (auto [knopf, art] : knoepfe)
        connect(knopf, &QPushButton::clicked, this, [this, art = art] { bewegungsKnopfClick(art); });
    // A tick asks for a new drawing and does not call betrachterBewegen from here.
    connect(Timer3DDemo, &QTimer::timeout, this, &TForm3D::zeichne);
    connect(BitBtnCancel, &QPushButton::clicked, this, &TForm3D::BitBtnCancelClick);

    // Showing the fields for circles of latitude and lines of longitude goes together with drawing
    // the grid, since they have no effect without it.
    connect(RadioButtonMitGitter, &QRadioButton::clicked, this, [this] {
        GroupBoxBreiteLaenge->show();
        zeichne();
    });
    connect(RadioButtonOhneGitter, &QRadioButton::clicked, this, [this] {
        GroupBoxBreiteLaenge->hide();
        zeichne();
    });
    for (TSpinEdit* s : {SpinEditBreitenkreise, SpinEditLaengenlinien})
        s->onChange = [this] { zeichne(); };
    for (QRadioButton* r : {RadioButtonMitKoordinaten, RadioButtonOhneKoordinaten,
                            RadioButtonMitSchwerpunkt, RadioButtonOhneSchwerpunkt,
                            RadioButtonLegendeEin, RadioButtonLegendeAus})
        connect(r, &QRadioButton::clicked, this, &TForm3D::zeichne);
    // The output list is changed first and drawn afterwards, otherwise the picture would lag one
    // click behind.
    for (QRadioButton* r : {RadioButtonMitEingabe, RadioButtonMitEckpunkten})
        connect(r, &QRadioButton::clicked, this, [this] {
            RadioButtonMitEingabeClick();
            zeichne();
        });
    for (QRadioButton* r : {RadioButtonOhneEingabe, RadioButtonOhneEckpunkte})
        connect(r, &QRadioButton::clicked, this, [this] {
            RadioButtonOhneEingabeClick();
            zeichne();
        });
    // The projection must be stored before zeichne runs. The window title names the projection in
    // use and so changes in the same handler.
    connect(RadioButtonParallel, &QRadioButton::clicked, this, [this] {
        geometrie3D->projektionsArt = TProjektionsArt::parallel;
        setWindowTitle(QStringLiteral("3D - Zeichnung (Parallelprojektion) - bei Bewegung des Betrachters"));
        zeichne();
    });
    connect(RadioButtonZentral, &QRadioButton::clicked, this, [this] {
        geometrie3D->projektionsArt = TProjektionsArt::zentral;
        setWindowTitle(QStringLiteral("3D - Zeichnung (Zentralprojektion) - bei Bewegung des Betrachters"));
        zeichne();
    });
    connect(RadioButtonSchwarz, &QRadioButton::clicked, this, [this] { hintergrundSetzen(false); });
    connect(RadioButtonWeiss, &QRadioButton::clicked, this, [this] { hintergrundSetzen(true); });
    connect(ImageColorRaum, &QToolButton::clicked, this, &TForm3D::ImageColorRaumClick);

    SpinEditLinkeIntervallgrenze->onChange = [this] { SpinEditLinkeIntervallgrenzeChange(); };
    SpinEditRechteIntervallGrenze->onChange = [this] { SpinEditRechteIntervallGrenzeChange(); };
    SpinEditAnzRotationsKreise->onChange = [this] { SpinEditAnzRotationsKreiseChange(); };

    // The bar itself is captured along with the new value, because ebenenBalkenScroll works out
    // from it which coefficient is meant.
    for (QScrollBar* b : {ScrollBarA, ScrollBarB, ScrollBarC, ScrollBarD})
        connect(b, &QScrollBar::valueChanged, this, [this, b](int neu) { ebenenBalkenScroll(b, neu); });
    connect(ScrollBarGitterdichte, &QScrollBar::valueChanged, this,
            &TForm3D::ScrollBarGitterdichteScroll);

    connect(BitBtnZeichne, &QPushButton::clicked, this, &TForm3D::BitBtnZeichneClick);
    connect(BitBtnSchliessen, &QPushButton::clicked, this, &TForm3D::BitBtnSchliessenClick);
    connect(BitBtnKopieren, &QPushButton::clicked, this, &TForm3D::BitBtnKopierenClick);
    connect(BitBtnDrucken, &QPushButton::clicked, this, &TForm3D::BitBtnDruckenClick);
}

// ---- viewer motion ------------------------------------------------------------------

QPushButton* TForm3D::bewegungsKnopf(TBewegung art) const
{
    // For keine the result is nullptr. bewegungsKnoepfeSetzen tests for that, while
    // bewegungsKnopfClick and bewegungAnhalten use the pointer at once and must therefore be given
    // a real direction.
    switch (art) {
    case TBewegung::ost: return BitBtnOst;
    case TBewegung::west: return BitBtnWest;
    case TBewegung::nord: return BitBtnNord;
    case TBewegung::sued: return BitBtnSued;
    case TBewegung::naeher: return BitBtnNaeher;
    case TBewegung::weiter: return BitBtnWeiter;
    case TBewegung::keine: break;
    }
    return nullptr;
}

// One button both starts and stops its motion, and the member bewegung tells which of the two a
// click means. During a motion the other direction buttons are locked, so the second click comes
// from the button that started it.
void TForm3D::bewegungsKnopfClick(TBewegung art)
{
    QPushButton* knopf = bewegungsKnopf(art);
    if (bewegung == TBewegung::keine) {
        bewegung = art;
        knopf->setText(QStringLiteral("Stop"));
        bewegungsKnoepfeSetzen(art, false);
    } else {
        bewegung = TBewegung::keine;
        knopf->setText(QStringLiteral("Start"));
        bewegungsKnoepfeSetzen(art, true);
    }
}

// With frei true the viewer is at rest: the timer stops and the directions still possible are
// released. With frei false a motion runs: the timer starts and the buttons are locked except the
// one for art. The position is read from geometrie3D, so it must be up to date before the call.
void TForm3D::bewegungsKnoepfeSetzen(TBewegung art, bool frei)
{
    const TKugelKoordinaten& auge = geometrie3D->auge;
    for (QPushButton* k : {BitBtnOst, BitBtnWest, BitBtnWeiter, BitBtnCancel})
        k->setEnabled(frei);
    // The same comparisons as in betrachterBewegen, so a direction is not offered when its first
    // step would be refused. Moving away has no such test here; its limit is checked during the
    // step.
    BitBtnNord->setEnabled(auge.teta > grad1 + winkelSpiel && frei);
    BitBtnSued->setEnabled(auge.teta < tetaMax - winkelSpiel && frei);
    BitBtnNaeher->setEnabled(auge.radius > geometrie3D->minAbstand() && frei);
    if (frei)
        Timer3DDemo->stop();
    else
        Timer3DDemo->start();
    // Has to come after the locking above, because the running button must remain usable as
    // "Stop". With keine there is no button and nothing is released.
    if (QPushButton* k = bewegungsKnopf(art))
        k->setEnabled(true);
}

// Ends a motion that has reached its limit, in contrast to the user's click on "Stop".
void TForm3D::bewegungAnhalten(TBewegung art)
{
    bewegung = TBewegung::keine;
    QPushButton* knopf = bewegungsKnopf(art);
    knopf->setText(QStringLiteral("Start"));
    bewegungsKnoepfeSetzen(art, true);
    // bewegungsKnoepfeSetzen has just released the button for art, so it is locked again
    // afterwards. In the reverse order the button would stay open at the limit.
    knopf->setEnabled(false);
}

// Carries out a single step in the current direction. At a limit the viewer stays where it is and
// the motion is ended instead; with keine nothing happens.
void TForm3D::betrachterBewegen()
{
    T3DGeometrie& g = *geometrie3D;
    TKoordinatenwandlerR3& wandler = g.koordinatenWandlerR3;
    // bewegungAnhalten resets the member to keine, so the step works with its own copy of the
    // direction.
    const TBewegung art = bewegung;
    switch (art) {
    // East and west differ only in the sign of the step. A circle of latitude closes on itself, so
    // no limit is needed.
    case TBewegung::ost: g.auge = wandler.neuePositionAufBreitenKreis(g.auge, grad1); break;
    case TBewegung::west: g.auge = wandler.neuePositionAufBreitenKreis(g.auge, -grad1); break;
    case TBewegung::nord:
        // North means a smaller teta. Starting at 90 degrees, 89 steps lead to 1 degree, and the
        // next call ends the motion before the pole is reached.
        if (g.auge.teta > grad1 + winkelSpiel)
            g.auge = wandler.neuePositionAufLaengenKreis(g.auge, -grad1);
        else
            bewegungAnhalten(art);
        break;
    case TBewegung::sued:
        if (g.auge.teta < tetaMax - winkelSpiel)
            g.auge = wandler.neuePositionAufLaengenKreis(g.auge, grad1);
        else
            bewegungAnhalten(art);
        break;
    case TBewegung::naeher:
        // Each step takes 5 percent off the distance, and std::max makes the last one end exactly
        // on the limit. With a minimum of 10, a radius of 10.2 would become 9.69 and is set to 10;
        // the next call then stops.
        if (g.auge.radius > g.minAbstand())
            g.auge.radius = std::max(g.auge.radius * 0.95L, g.minAbstand());
        else
            bewegungAnhalten(art);
        break;
    case TBewegung::weiter:
        // Dividing by 0.95 reverses one step of the approach. The test comes before the step and
        // the result is not cut back, so the final radius can lie up to about 5.3 percent above
        // maxAbstand.
        if (g.auge.radius < T3DGeometrie::maxAbstand)
            g.auge.radius /= 0.95L;
        else
            bewegungAnhalten(art);
        break;
    case TBewegung::keine: break;
    }
}

// The spherical position in geometrie3D is the one source; the Cartesian values are computed from
// it each time, so the two tables cannot disagree.
void TForm3D::augeAnzeigen()
{
    const TKugelKoordinaten& auge = geometrie3D->auge;
    const TVektorR3 p = geometrie3D->koordinatenWandlerR3.kugelToCart(auge);
    const char* const kopfK[] = {"x", "y", "z"};
    const char* const kopfS[] = {"Azimut", "Polar", "Radius"};
    const long double wertK[] = {p.x, p.y, p.z};
    // The angles are held in radians and shown in degrees: a teta of pi/2 appears as 90. The
    // radius is shown as it is.
    const long double wertS[] = {auge.phi * 180 / std::numbers::pi_v<long double>,
                                 auge.teta * 180 / std::numbers::pi_v<long double>, auge.radius};
    for (int i = 0; i < 3; ++i) {
        StringGridAugeCartesisch->setCells(i, 0, QLatin1String(kopfK[i]));
        StringGridAugeCartesisch->setCells(i, 1, fest3(wertK[i]));
        StringGridAugeKugel->setCells(i, 0, QLatin1String(kopfS[i]));
        StringGridAugeKugel->setCells(i, 1, fest3(wertS[i]));
    }
}

void TForm3D::BitBtnCancelClick()
{
    // The reset comes first, because both the tables and the release of the buttons read the
    // viewer's position from geometrie3D.
    geometrie3D->init();
    bewegung = TBewegung::keine;
    augeAnzeigen();
    bewegungsKnoepfeSetzen(TBewegung::keine, true);
    zeichne();
}

// ---- options ---------------------------------------------------------------------------

void TForm3D::RadioButtonMitEingabeClick()
{
    // Adds to the output list without clearing it. The way back is RadioButtonOhneEingabeClick,
    // which refills the list from alteAusgabeListe.
    ausgabeListe.concatCopy(eingabeListe);
}

void TForm3D::RadioButtonOhneEingabeClick()
{
    // Without clearing first, the saved entries would be added behind those already in the list.
    ausgabeListe.clear();
    ausgabeListe.concatCopy(alteAusgabeListe);
}

// Background, axes, planes and lines change together so that they keep their contrast, for example
// yellow axes on black and black axes on white. The drawing comes last, when all colours are set.
void TForm3D::hintergrundSetzen(bool weiss)
{
    T3DGeometrie& g = *geometrie3D;
    g.hintergrundFarbe = weiss ? clWhite : clBlack;
    g.achsenFarbe = weiss ? clBlack : clYellow;
    g.ebenenDatenR3Feld[0].farbe = weiss ? clBlue : clAqua;
    g.ebenenDatenR3Feld[1].farbe = weiss ? clTeal : clSilver;
    // Only the tasks with two or three planes have a colour display to bring up to date; the other
    // tasks go straight to the drawing.
    const TBerechnungR3 aufgabe = zustand->berechnungR3();
    if (aufgabe == TBerechnungR3::berechneDreiEbenenR3) {
        dreiEbenenFarbeAnzeigen();
        // The first and third line take the colours of the first and second plane. The second line
        // is purple on either background.
        g.farbGeradenR3Feld[0].farbe = weiss ? clBlue : clAqua;
        g.farbGeradenR3Feld[1].farbe = clPurple;
        g.farbGeradenR3Feld[2].farbe = weiss ? clTeal : clSilver;
    } else if (aufgabe == TBerechnungR3::berechneZweiEbenenR3) {
        zweiEbenenFarbeAnzeigen();
    }
    zeichne();
}

void TForm3D::ImageColorRaumClick()
{
    // The choice works on a copy, so flaechenFarbe keeps its value if no chooser is set or the
    // choice is declined.
    TColor farbe = flaechenFarbe;
    if (!farbeWaehlen || !farbeWaehlen(farbe))
        return;
    flaechenFarbe = farbe;
    imageColorRaumFaerben(farbe);
    zeichne();
}

void TForm3D::SpinEditLinkeIntervallgrenzeChange()
{
    int links = 0;
    // While the text is not a whole number, neither the limit nor the picture is touched.
    if (!SpinEditLinkeIntervallgrenze->textIstGanzeZahl(links))
        return;
    const int rechts = SpinEditRechteIntervallGrenze->value();
    // Keeps the interval at least 1 wide by moving the limit just edited, not the other one. With
    // 5 on the right, an entry of 7 on the left becomes 4.
    if (links >= rechts)
        SpinEditLinkeIntervallgrenze->setValue(rechts - 1);
    // With an empty output list there is nothing to draw, so a changed limit causes no drawing.
    if (!ausgabeListe.empty())
        zeichne();
}

void TForm3D::SpinEditRechteIntervallGrenzeChange()
{
    int rechts = 0;
    if (!SpinEditRechteIntervallGrenze->textIstGanzeZahl(rechts))
        return;
    const int links = SpinEditLinkeIntervallgrenze->value();
    // The mirror image of the left limit: with 5 on the left, an entry of 3 becomes 6.
    if (rechts <= links)
        SpinEditRechteIntervallGrenze->setValue(links + 1);
    if (!ausgabeListe.empty())
        zeichne();
}

void TForm3D::SpinEditAnzRotationsKreiseChange()
{
    int anzahl = 0;
    // The number of circles depends on no other field, so it needs no correction, only a valid
    // number and something to draw.
    if (SpinEditAnzRotationsKreise->textIstGanzeZahl(anzahl) && !ausgabeListe.empty())
        zeichne();
}

void TForm3D::ebenenBalkenScroll(QScrollBar* balken, int neu)
{
    // The index selects bar, coefficient and field alike. Any bar other than A, B or C counts as
    // D.
    const int i = balken == ScrollBarA ? 0 : balken == ScrollBarB ? 1 : balken == ScrollBarC ? 2 : 3;
    // balkenStand holds the last accepted position, so a repeated value causes no new conversion
    // and no drawing.
    if (neu == balkenStand[i])
        return;
    TEbeneInKoordinaten& e = geometrie3D->demoEbene;
    long double* koeffizient[] = {&e.a, &e.b, &e.c, &e.d};
    QLineEdit* felder[] = {EditA, EditB, EditC, EditD};
    if (i < 3 && neu == 0) {
        // a, b and c may not all become 0.
        const int j = (i + 1) % 3;
        // j and k are the two other coefficients of the normal vector, for b these are c and a.
        // The comparison with 0 is exact, which works because position 0 times 0.1 gives exactly
        // 0.
        const int k = (i + 2) % 3;
        if (*koeffizient[j] == 0 && *koeffizient[k] == 0) {
            // Putting the bar back would emit valueChanged and call this handler again, so its
            // signals are held during the correction. The plane and the stored position stay
            // unchanged.
            balken->blockSignals(true);
            balken->setValue(balkenStand[i]);
            balken->blockSignals(false);
            return;
        }
    }
    // Stored only after the check, since a refused move needs the old position to return to.
    // Position 7 means 0.7 for a, b and c, but 7 for d.
    balkenStand[i] = neu;
    *koeffizient[i] = i < 3 ? neu * 0.1L : neu;
    felder[i]->setText(QString::fromStdString(allgemeinerZahlText(*koeffizient[i])));
    // The conversion's worked text is of no use here.
    TEuklidGeoR3& geo = *geometrie3D->euklidGeoR3;
    // Must be read before the conversion, as it marks how far geoListe reached until then;
    // deleteAllN gets it afterwards.
    const auto zeilen = geo.geoListe.count();
    // Only the equation of the first plane is replaced; its colour from hintergrundSetzen remains.
    geometrie3D->ebenenDatenR3Feld[0].e = geo.ebeneInKoordinatenToEbeneR3(e);
    geo.geoListe.deleteAllN(zeilen);
    zeichne();
}

void TForm3D::ScrollBarGitterdichteScroll(int neu)
{
    // Stored unchecked, as the bar's range already limits it to 1 to 10.
    geometrie3D->gitterdichte = neu;
    zeichne();
}

// ---- picture out ------------------------------------------------------------------------

void TForm3D::BitBtnKopierenClick()
{
    QGuiApplication::clipboard()->setImage(image.picture());
}

void TForm3D::BitBtnDruckenClick()
{
    // Printing goes ahead only if the printer setup reports success; otherwise the click has no
    // further effect.
    if (dienste().druckerEinrichten())
        bildDrucken(image);
}
