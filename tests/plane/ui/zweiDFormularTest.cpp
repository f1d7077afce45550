/*
 * Drives a TForm2D through synthetic clicks, mouse and wheel events and checks the view, the step
 * history, the painted pixels and the recorded messages. The fixture installs a TDiensteRecorder,
 * builds and shows a form for the test at hand and tears both down again, while one QApplication
 * is shared. Helpers find widgets by object name and send events synchronously, so a result can be
 * read right after the call. Most numbers rest on the standard view: a picture of 960 x 480
 * pixels, the origin at (480, 240) and 40 pixels to one unit, hence x from -12 to 12 and y from -6
 * to 6.
 */
#include "plane/ui/zweiDFormular.h"

#include "platform/services.h"
#include "platform/ui/imageview.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test_zweiDFormularTest {

namespace {

// Counts the objects of its kind alive; the redraw skips it.
class Zaehler : public TBase {
public:
    // Shared by the whole process and not reset between tests, so a counter object that outlived
    // its test would shift the numbers seen by a later one.
    static inline int lebend = 0;
    Zaehler() { ++lebend; }
    ~Zaehler() override { --lebend; }
    const char* className() const override { return "Zaehler"; }
};

class Form2DTest : public ::testing::Test {
protected:
    // QApplication keeps references to argc and argv, so both must live as long as it does; hence
    // the statics. The instance check lets another suite in the same process create it first, as
    // Qt allows just one. It is not deleted here.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_plane_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    // The services go in before the form is built, so whatever the form reports from its
    // constructor on reaches the recorder.
    void SetUp() override
    {
        installiereDienste(&dienste);
        form = std::make_unique<TForm2D>();
        form->show();
    }
    // Reverse order of SetUp: the form is destroyed while the recorder is still installed. In
    // PrintCopyAndClose the form is already gone by now, and resetting the empty pointer does
    // nothing.
    void TearDown() override
    {
        form.reset();
        installiereDienste(nullptr);
    }

    // Looks below the form by object name, so the names themselves are part of what is checked. A
    // missing widget, or one of another type, is a non-fatal failure and yields nullptr; a caller
    // that uses the result needs the name to exist.
    template <class T>
    T* finde(const char* name)
    {
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // click() runs through pressed, released and clicked like a real click, but does nothing on a
    // disabled button. A step button must therefore be enabled before a test relies on its effect.
    void klick(const char* name) { finde<QAbstractButton>(name)->click(); }

    // knopf is the button that caused the event, knoepfe the buttons still down after it. A press
    // thus carries left/left, a drag none/left and a release left/none; the three helpers below
    // keep to that. The point is in the coordinates of ziel.
    void maus(QEvent::Type art, QWidget* ziel, QPoint p, Qt::MouseButton knopf,
              Qt::MouseButtons knoepfe)
    {
        QMouseEvent e(art, QPointF(p), ziel->mapToGlobal(QPointF(p)), knopf, knoepfe,
                      Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    }
    void druecken(QWidget* ziel, QPoint p)
    {
        maus(QEvent::MouseButtonPress, ziel, p, Qt::LeftButton, Qt::LeftButton);
    }
    void ziehen(QWidget* ziel, QPoint p)
    {
        maus(QEvent::MouseMove, ziel, p, Qt::NoButton, Qt::LeftButton);
    }
    void loslassen(QWidget* ziel, QPoint p)
    {
        maus(QEvent::MouseButtonRelease, ziel, p, Qt::LeftButton, Qt::NoButton);
    }
    // The wheel turned with the mouse over the point of the picture.
    void rad(QPoint imBild, int delta)
    {
        const QPointF p = form->Image2D->mapTo(form.get(), QPointF(imBild));
        QWheelEvent e(p, form->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.get(), &e);
    }
    // Waits in a running event loop, because the form's timers fire only while events are
    // processed; a plain sleep would hold back the button repeat as well.
    static void warte(int ms)
    {
        QEventLoop schleife;
        QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
        schleife.exec();
    }

    const TDrawTermtree& sicht() { return form->ansicht(); }
    std::string hinweis(const char* name)
    {
        return finde<QWidget>(name)->toolTip().toStdString();
    }
    // Takes plane coordinates and converts them through the current view, so a check stays valid
    // after the scale or the origin has changed.
    TColor pixel(long double x, long double y)
    {
        return form->bild().canvas.pixel(sicht().xKoordinateToXPixel(x),
                                         sicht().yKoordinateToYPixel(y));
    }

    // Declared before the form, so it is also destroyed after it. Googletest builds a new fixture
    // object for each test, so the recorded messages start empty.
    TDiensteRecorder dienste;
    std::unique_ptr<TForm2D> form;
};

// The widget names serve as keys for the other tests here, so renaming a control breaks more than
// this one. The texts are compared as UTF-8 because of the umlauts.
TEST_F(Form2DTest, ControlsCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(form->objectName(), "Form2D");
    EXPECT_EQ(form->windowTitle(), "Geometrie-Zeichenblatt");
    struct Text {
        const char* name;
        const char* text;
    };
    const Text knoepfe[] = {
        {"SpeedButtonRuecksetzen", "Reset"},      {"BitBtnAusschnitt", "Ausschnitt - Eingabe"},
        {"BitBtnSchliessen", "&Schließen"},       {"BitBtnKopieren", "Kopieren"},
        {"BitBtnDrucken", "Drucken"},             {"BitBtnEinSchrittZurueck", "Rück"},
        {"BitBtnEinschrittVor", "Vor"},           {"RadioButtonUrsprung", "am Koordinatenursprung"},
        {"RadioButtonBildMittelpunkt", "am Mittelpunkt"},
        {"RadioButtonAusschnittBenutzer", "Ausschnitt - benutzerdefiniert"},
        {"RadioButtonAusschnittVerhaeltnis", "Ausschnitt - im Seitenverhältnis"},
        {"RadioButtonVerschieben", "Zeichenfläche verschieben"},
        {"RadioButtonKeineAktion", "Nur Anzeige"}, {"CheckBoxGitterlinien", "Gitterlinien"},
        {"CheckBoxAchsen", "Achsen"},             {"RadioButtonMitEingabegroessen", "Zeichnen"},
        {"RadioButtonOhneEingabegroessen", "Nicht zeichnen"},
    };
    for (const Text& t : knoepfe) {
        // Names the table row in the failure output; the comparison below would otherwise show
        // just the two texts.
        SCOPED_TRACE(t.name);
        EXPECT_EQ(finde<QAbstractButton>(t.name)->text().toStdString(), t.text);
    }
    const Text gruppen[] = {
        {"GroupBoxAchsenstreckung", "Zoomen durch Achsenstreckung"},
        {"GroupBoxVerschiebung", "Verschiebung"},
        {"GroupBoxZentrischeStreckung", "Zoomen durch zentrische Streckung"},
        {"GroupBoxMausaktionen", "Mausaktionen"},
        {"GroupBoxZeichenflaeche", "Zeichenfläche"},
        {"GroupBoxEingabegroessen", "Eingabegrößen"},
    };
    for (const Text& t : gruppen)
        EXPECT_EQ(finde<QGroupBox>(t.name)->title().toStdString(), t.text) << t.name;
    const Text hinweise[] = {
        {"SpeedButtonRuecksetzen", "Auf Standardkoordinatensystem setzen"},
        {"BitBtnKopieren", "In die Zwischenablage kopieren"},
        {"BitBtnEinSchrittZurueck", "Ein Schritt zurück"},
        {"BitBtnEinschrittVor", "Ein Schritt vor"},
        {"SpeedButtonXHinein", "In X-Richtung hineinzoomen"},
        {"SpeedButtonXHinaus", "In X-Richtung hinauszoomen"},
        {"SpeedButtonYHinein", "In Y-Richtung hineinzoomen"},
        {"SpeedButtonYHinaus", "In Y-Richtung hinauszoomen"},
        {"SpeedButtonHoch", "Ausschnitt nach oben verschieben"},
        {"SpeedButtonLinks", "Ausschnitt nach links verschieben"},
        {"SpeedButtonRechts", "Ausschnitt nach rechts verschieben"},
        {"SpeedButtonUnten", "Ausschnitt nach unten verschieben"},
        {"SpeedButtonXYHinein", "In X- und Y-Richtung hineinzoomen"},
        {"SpeedButtonXYHinaus", "In X- und Y-Richtung hinauszoomen"},
    };
    for (const Text& t : hinweise)
        EXPECT_EQ(hinweis(t.name), t.text) << t.name;
    // For these the existence is enough: finde records the failure itself, so the result is not
    // needed.
    for (const char* name : {"PanelZeichenbereich", "Image2D", "PanelAusschnitt", "edtOLx",
                             "edtOLy", "edtURx", "edtURy", "BitBtnOK", "BitBtnAbbruch",
                             "LabelImageGraphPos", "StatusBar", "EditHinweis"})
        finde<QWidget>(name);

    // State of a form just opened: no history in either direction, zoom about the origin, mouse
    // without action, grid, axes and input quantities switched on.
    EXPECT_FALSE(form->BitBtnEinSchrittZurueck->isEnabled());
    EXPECT_FALSE(form->BitBtnEinschrittVor->isEnabled());
    EXPECT_TRUE(form->RadioButtonUrsprung->isChecked());
    EXPECT_TRUE(form->RadioButtonKeineAktion->isChecked());
    EXPECT_TRUE(form->CheckBoxGitterlinien->isChecked());
    EXPECT_TRUE(form->CheckBoxAchsen->isChecked());
    EXPECT_TRUE(form->RadioButtonMitEingabegroessen->isChecked());
    EXPECT_TRUE(form->PanelAusschnitt->isHidden());
    EXPECT_TRUE(form->EditHinweis->isReadOnly());
    EXPECT_EQ(form->Image2D->size(), QSize(960, 480));
    EXPECT_EQ(form->edtOLx->text(), "0");
}

// Plays the part of a caller that fills the form's data slots, puts drawing objects into the list
// and asks for a redraw.
TEST_F(Form2DTest, ClientFillsSlotsAndDraws)
{
    form->objektReset();
    TKreisDaten& k = form->kreisFeldR2[0];
    k.kr = {{2, 1}, 3};
    k.farbe = clRed;
    k.kreisname = "M";
    k.art = TKreisEingabe::krMitteRadius;
    form->r2Liste.insert(new TKreisZeichnung(k));
    TStreckenDatenR2& s = form->streckenFeldR2[0];
    s.strecke = {{-5, -3}, {5, -3}};
    s.streckenFarbe = clLime;
    form->r2Liste.insert(new TStreckenZeichnung(s));
    form->punktFeldR2[0] = TPunkt{{-4, 2}, TPunktArt::SonstigerPunkt, "P", clBlue};
    form->r2Liste.insert(new TTPunkt(form->punktFeldR2[0]));
    form->zoomPunkt = {5, 3};
    form->zeichnen();

    // The circle has centre (2; 1) and radius 3, so its top is at (2; 1 + 3) = (2; 4) and its
    // lowest point at y = -2, clear of the segment at y = -3. In the standard view x = 0 is the y
    // axis, so the lime pixel there also shows that objects are painted over the axes.
    EXPECT_EQ(pixel(2, 1), clRed);            // centre point
    EXPECT_EQ(pixel(2, 4), clRed);            // top of the circle
    EXPECT_EQ(pixel(0, -3), clLime);          // segment
    EXPECT_EQ(pixel(-4, 2), clBlue);          // the point
    // its label "P" on a white box above left, in black
    const int px = sicht().xKoordinateToXPixel(-4);
    const int py = sicht().yKoordinateToYPixel(2);
    // Black is recognised by a red part below 100; white and the silver grid lie well above that.
    // The blue point itself has no red either, so the searched box ends short of it, at px - 7 and
    // py - 2.
    bool schwarz = false;
    for (int y = py - 14; y < py - 1; ++y)
        for (int x = px - 14; x < px - 6; ++x)
            schwarz = schwarz || farbeRot(form->bild().canvas.pixel(x, y)) < 100;
    EXPECT_TRUE(schwarz);
    EXPECT_FALSE(form->BitBtnEinSchrittZurueck->isEnabled());  // no back step
}

// The units follow 1, 2, 5 outwards. The views are (1; 1), (2; 1), (2; 0.5) and (5; 1), so two
// steps back from the last give (2; 1) and the third gives the standard view. Steps taken back
// turn into forward steps.
TEST_F(Form2DTest, ZoomOutZoomInAndBackRestoresTheView)
{
    klick("SpeedButtonXHinaus");
    EXPECT_EQ(sicht().xLaenge, 2);
    klick("SpeedButtonYHinein");
    EXPECT_EQ(sicht().yLaenge, 0.5L);
    klick("SpeedButtonXYHinaus");  // about the origin: 2 -> 5, 0,5 -> 1
    EXPECT_EQ(sicht().xLaenge, 5);
    EXPECT_EQ(sicht().yLaenge, 1);
    EXPECT_EQ(form->rueckSchritte(), 3);
    EXPECT_EQ(hinweis("BitBtnEinSchrittZurueck"), "3 Rückschritt/e möglich");

    klick("BitBtnEinSchrittZurueck");
    klick("BitBtnEinSchrittZurueck");
    EXPECT_EQ(sicht().xLaenge, 2);
    EXPECT_EQ(sicht().yLaenge, 1);
    klick("BitBtnEinSchrittZurueck");
    EXPECT_TRUE(form->istStandardAnsicht());
    EXPECT_FALSE(form->BitBtnEinSchrittZurueck->isEnabled());
    EXPECT_EQ(form->vorSchritte(), 3);

    klick("BitBtnEinschrittVor");
    EXPECT_EQ(sicht().xLaenge, 2);
    EXPECT_EQ(hinweis("BitBtnEinschrittVor"), "2 Vorschritt/e möglich");
    EXPECT_TRUE(form->BitBtnEinSchrittZurueck->isEnabled());
    // a new view change forgets the forward steps
    klick("SpeedButtonRechts");
    EXPECT_FALSE(form->BitBtnEinschrittVor->isEnabled());
    EXPECT_EQ(form->vorSchritte(), 0);
}

// Eleven zooms leave ten back steps, so the history is capped and the view before the first zoom
// can no longer be reached.
TEST_F(Form2DTest, HistoryKeepsTenSteps)
{
    for (int i = 0; i < 11; ++i)
        klick("SpeedButtonXYHinein");
    EXPECT_EQ(form->rueckSchritte(), 10);
    EXPECT_EQ(hinweis("BitBtnEinSchrittZurueck"), "10 Rückschritt/e möglich");

    // two zoom steps, back twice, forward once
    form->BitBtnSchliessenClick();
    form->show();
    klick("SpeedButtonXHinein");
    klick("SpeedButtonXHinein");
    klick("BitBtnEinSchrittZurueck");
    klick("BitBtnEinSchrittZurueck");
    klick("BitBtnEinschrittVor");
    EXPECT_EQ(hinweis("BitBtnEinschrittVor"), "1 Vorschritt/e möglich");
    EXPECT_EQ(sicht().xLaenge, 0.5L);
}

TEST_F(Form2DTest, LimitsAndResetRecordStepsAsDesigned)
{
    // Halving the x unit from 1 reaches 2^-33 (at most 2e-10) with the 33rd
    // click; from there the button changes nothing but still adds a step.
    for (int i = 0; i < 33; ++i)
        klick("SpeedButtonXHinein");
    const long double kleinste = sicht().xLaenge;
    EXPECT_LE(kleinste, 2e-10L);
    // Together with the line above this pins the stopping point: 2^-33 is about 1.16e-10 and
    // within the limit, while 2^-32, about 2.33e-10, is still above it and may be halved once
    // more.
    EXPECT_GT(kleinste * 2, 2e-10L);
    klick("SpeedButtonXHinein");
    EXPECT_EQ(sicht().xLaenge, kleinste);
    klick("BitBtnEinSchrittZurueck");  // the step recorded at the limit
    EXPECT_EQ(sicht().xLaenge, kleinste);
    // The single forward step serves as a probe for the next two actions: had either recorded a
    // step, the count would drop to 0.
    EXPECT_EQ(form->vorSchritte(), 1);
    // The centric button and the wheel refuse there without a step (which
    // would forget the forward step).
    klick("SpeedButtonXYHinein");
    rad({480, 240}, 120);
    EXPECT_EQ(form->vorSchritte(), 1);
    EXPECT_EQ(sicht().xLaenge, kleinste);

    // Reset on the standard view records nothing.
    form->BitBtnSchliessenClick();
    form->show();
    klick("SpeedButtonRuecksetzen");
    EXPECT_EQ(form->rueckSchritte(), 0);
    klick("SpeedButtonLinks");
    klick("SpeedButtonRuecksetzen");
    EXPECT_TRUE(form->istStandardAnsicht());
    // Two steps, the shift and the reset itself: a reset that changes the view can be taken back
    // like any other change.
    EXPECT_EQ(form->rueckSchritte(), 2);
}

// Zooming about the origin leaves the origin's pixel where it is, while zooming about the
// picture's centre moves the origin and keeps the coordinate under pixel 480.
TEST_F(Form2DTest, CentricZoomAddsOneStepWithEitherCentre)
{
    klick("SpeedButtonXYHinein");
    EXPECT_EQ(form->rueckSchritte(), 1);
    EXPECT_EQ(sicht().xLaenge, 0.5L);
    EXPECT_EQ(sicht().x0, 480);

    form->BitBtnSchliessenClick();
    form->show();
    klick("SpeedButtonRechts");  // origin 40 pixels right of the centre
    form->RadioButtonBildMittelpunkt->click();
    // With the origin at pixel 520 the centre has x = (480 - 520) / 40 = -1. At unit 0.5 that
    // coordinate is 80 pixels from the origin, so the origin has to move to 560 for the centre to
    // stay.
    const long double mitteVorher = sicht().xPixelToXKoordinate(480);
    klick("SpeedButtonXYHinein");
    // The shift and the zoom make two steps; choosing the other centre adds none.
    EXPECT_EQ(form->rueckSchritte(), 2);
    EXPECT_EQ(sicht().xLaenge, 0.5L);
    EXPECT_EQ(sicht().yLaenge, 0.5L);
    // the picture's centre keeps its coordinates
    EXPECT_NEAR(double(sicht().xPixelToXKoordinate(480)), double(mitteVorher), 1e-9);
}

// Turning towards the user (negative delta) zooms out, the other way zooms in, and a notch counts
// as a history step like a button click.
TEST_F(Form2DTest, WheelZoomsOnlyOverThePicture)
{
    rad({480, 240}, -120);
    EXPECT_EQ(sicht().xLaenge, 2);
    EXPECT_EQ(form->rueckSchritte(), 1);
    rad({480, 240}, 120);
    EXPECT_EQ(sicht().xLaenge, 1);
    EXPECT_EQ(form->rueckSchritte(), 2);

    rad({480, -20}, 120);  // over the tool panel
    EXPECT_EQ(form->rueckSchritte(), 2);
}

// Holding the button shifts the origin at once by 40 pixels and then again by timer, yet the whole
// hold counts as one back step.
TEST_F(Form2DTest, HeldPanButtonRepeatsUntilReleased)
{
    QToolButton* rechts = form->SpeedButtonRechts;
    const QPoint mitte = rechts->rect().center();
    druecken(rechts, mitte);
    EXPECT_EQ(sicht().x0, 520);  // the first step at once
    warte(350);
    const int gehalten = sicht().x0;
    // At least one repeat must have come within 350 ms. Just a lower bound is checked, since the
    // number of repeats depends on the machine's load.
    EXPECT_GE(gehalten, 560);
    loslassen(rechts, mitte);
    // Long enough for a timer still running after the release to show itself.
    warte(250);
    EXPECT_EQ(sicht().x0, gehalten);
    EXPECT_EQ((gehalten - 480) % 40, 0);
    EXPECT_EQ(form->rueckSchritte(), 1);
}

// The picture follows the mouse in grid steps of 40 pixels: 15 pixels of travel move nothing, 25
// already move a full step. The drag as a whole is one back step, recorded when something has
// moved.
TEST_F(Form2DTest, DraggingMovesInWholeGridSteps)
{
    QWidget* bild = form->Image2D;
    // "Nur Anzeige": pressing switches to dragging
    druecken(bild, {300, 300});
    EXPECT_TRUE(form->RadioButtonVerschieben->isChecked());
    EXPECT_EQ(form->StatusBar->currentMessage().toStdString(),
              "Zeichenfläche bei gedrückter Maustaste verschieben");
    ziehen(bild, {315, 300});
    EXPECT_TRUE(form->istStandardAnsicht());
    EXPECT_EQ(form->rueckSchritte(), 0);
    // Pixel y grows downwards, so 25 up is 300 - 275, and the origin rises from 240 to 200. Across
    // and up are equal here, and just one direction is taken per step, so x0 stays at 480.
    ziehen(bild, {325, 275});  // 25 right, 25 up: a tie goes up
    EXPECT_EQ(sicht().y0, 200);
    EXPECT_EQ(sicht().x0, 480);
    ziehen(bild, {360, 280});  // 35 right
    EXPECT_EQ(sicht().x0, 520);
    loslassen(bild, {360, 280});
    EXPECT_EQ(form->rueckSchritte(), 1);
    // The move mode stays chosen after the release, so the next drag needs no new choice.
    EXPECT_EQ(form->mausAktion, TMausAktion::verschiebenBereit);

    // The direction codes run clockwise from the top: 0 up, 1 right, 2 down, 3 left. The larger
    // distance decides, and the tie of 30 against 30 gives the vertical direction.
    EXPECT_EQ(TForm2D::verschiebeRichtung({0, 0}, {30, 10}), 1);
    EXPECT_EQ(TForm2D::verschiebeRichtung({0, 0}, {-30, 10}), 3);
    EXPECT_EQ(TForm2D::verschiebeRichtung({0, 0}, {10, 30}), 2);
    EXPECT_EQ(TForm2D::verschiebeRichtung({0, 0}, {-30, -30}), 0);
}

// A band drawn with the mouse becomes the new window. The mode stays active afterwards, so further
// bands can follow.
TEST_F(Form2DTest, RubberBandSetsTheWindow)
{
    QWidget* bild = form->Image2D;
    form->RadioButtonAusschnittBenutzer->click();
    EXPECT_EQ(form->mausAktion, TMausAktion::ausschnittBenutzer);
    EXPECT_EQ(form->StatusBar->currentMessage().toStdString(),
              "Zu zoomendes Rechteck bei gedrückter Maustaste aufziehen");
    // the rectangle from (-6; 3) to (6; -3): half the picture
    druecken(bild, {240, 120});
    ziehen(bild, {500, 300});
    ziehen(bild, {720, 360});
    loslassen(bild, {720, 360});
    EXPECT_TRUE(dienste.meldungen.empty());
    EXPECT_EQ(sicht().xLaenge, 0.5L);
    EXPECT_EQ(sicht().yLaenge, 0.5L);
    EXPECT_EQ(form->rueckSchritte(), 1);
    EXPECT_EQ(form->mausAktion, TMausAktion::ausschnittBenutzer);

    // a band without extent is refused and leaves no trace
    const QImage vorher = form->bild().picture().copy();
    druecken(bild, {100, 100});
    loslassen(bild, {100, 100});
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_EQ(dienste.meldungen[0], "Die Eingaben definieren keinen Ausschnitt");
    EXPECT_EQ(form->rueckSchritte(), 1);
    EXPECT_TRUE(form->bild().picture() == vorher);
}

// Opening the panel fills the fields with the corners of the current window, top left and bottom
// right. The fields accept arithmetic expressions: "2*6" is read as 12.
TEST_F(Form2DTest, TypedWindow)
{
    klick("BitBtnAusschnitt");
    EXPECT_TRUE(form->PanelAusschnitt->isVisible());
    EXPECT_EQ(form->edtOLx->text(), "-12");
    EXPECT_EQ(form->edtOLy->text(), "6");
    EXPECT_EQ(form->edtURx->text(), "12");
    EXPECT_EQ(form->edtURy->text(), "-6");

    form->edtOLx->setText("-24");
    form->edtOLy->setText("2*6");
    form->edtURx->setText("24");
    form->edtURy->setText("-12");
    klick("BitBtnOK");
    EXPECT_TRUE(form->PanelAusschnitt->isHidden());
    // The typed window is 48 units wide instead of 24 and 24 high instead of 12, so both units
    // double.
    EXPECT_EQ(sicht().xLaenge, 2);
    EXPECT_EQ(sicht().yLaenge, 2);
    EXPECT_EQ(form->rueckSchritte(), 1);

    klick("BitBtnAusschnitt");
    form->edtOLy->setText("abc");
    klick("BitBtnOK");
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_EQ(dienste.meldungen[0], "Keine gültigen Eingaben");
    // Input that cannot be read leaves the view alone; the count of 1 at the end shows that
    // neither the refusal nor the cancel records a step.
    EXPECT_EQ(sicht().xLaenge, 2);

    klick("BitBtnAusschnitt");
    klick("BitBtnAbbruch");
    EXPECT_TRUE(form->PanelAusschnitt->isHidden());
    EXPECT_EQ(form->rueckSchritte(), 1);
}

// Fourteen shifts of 40 pixels make 560, more than the 480 pixels from the centre to either side
// edge.
TEST_F(Form2DTest, AxesOutsideThePictureAreReported)
{
    for (int i = 0; i < 14; ++i)
        klick("SpeedButtonLinks");  // the y axis leaves the picture
    for (int i = 0; i < 7; ++i)
        klick("SpeedButtonHoch");   // and the x axis too
    form->CheckBoxAchsen->click();  // off: no message
    // Covers the shifts too: the axes were switched on while they left the picture, and that alone
    // raises no message. It comes when the box is switched on.
    EXPECT_TRUE(dienste.meldungen.empty());
    form->CheckBoxAchsen->click();  // on again
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_EQ(dienste.meldungen[0], "Keine Koordinatenachse liegt im Zeichenfeld");
}

TEST_F(Form2DTest, GridAndAxesFollowTheirBoxes)
{
    // grid lines are silver, the axes blue
    EXPECT_EQ(form->bild().canvas.pixel(440, 100), clSilver);
    EXPECT_EQ(form->bild().canvas.pixel(100, 240), clBlue);
    form->CheckBoxGitterlinien->click();
    form->CheckBoxAchsen->click();
    int bemalt = 0;
    // (inside the silver frame of the cleared picture)
    for (int y = 4; y < 476; y += 7)
        for (int x = 4; x < 956; x += 7)
            if (form->bild().canvas.pixel(x, y) != clWhite && bemalt++ < 5)
                ADD_FAILURE() << x << "," << y << " " << form->bild().canvas.pixel(x, y);
    EXPECT_EQ(bemalt, 0);
}

// The input quantities here are the two points that define the line. The radio buttons redraw by
// themselves; after hiding the group box the test calls zeichnen() to see the effect.
TEST_F(Form2DTest, InputQuantitiesFollowTheRadioButtonsAndTheBox)
{
    TGeradenDatenR2& g = form->geradenFeldR2[0];
    g.art = TEingabeArt::punkte;
    g.gerade = {0, 1, 1};
    g.p1 = TPunkt{{-2, 1}, TPunktArt::SonstigerPunkt, "P", clRed};
    g.p2 = TPunkt{{3, 1}, TPunktArt::SonstigerPunkt, "Q", clRed};
    form->r2Liste.insert(new TGeradenZeichnung(g));
    form->zeichnen();
    EXPECT_EQ(pixel(-2, 1), clRed);
    form->RadioButtonOhneEingabegroessen->click();
    // Checked as not red and not as white, since the line or the grid may show in the point's
    // place.
    EXPECT_NE(pixel(-2, 1), clRed);
    form->RadioButtonMitEingabegroessen->click();
    EXPECT_EQ(pixel(-2, 1), clRed);
    // The radio button for drawing is still checked here, so a hidden group box outweighs it.
    form->GroupBoxEingabegroessen->hide();
    form->zeichnen();
    EXPECT_NE(pixel(-2, 1), clRed);
}

TEST_F(Form2DTest, MouseModesAndCoordinateReadOut)
{
    form->RadioButtonVerschieben->click();
    EXPECT_EQ(form->mausAktion, TMausAktion::verschiebenBereit);
    EXPECT_EQ(form->Image2D->cursor().shape(), Qt::SizeAllCursor);
    form->RadioButtonAusschnittVerhaeltnis->click();
    EXPECT_EQ(form->mausAktion, TMausAktion::ausschnittVerhaeltnis);
    EXPECT_EQ(form->Image2D->cursor().shape(), Qt::ArrowCursor);
    form->RadioButtonKeineAktion->click();
    EXPECT_EQ(form->mausAktion, TMausAktion::nichts);
    EXPECT_TRUE(form->StatusBar->currentMessage().isEmpty());

    maus(QEvent::MouseMove, form->Image2D, {500, 230}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(form->LabelImageGraphPos->isVisible());
    // (500 - 480) / 40 = 0.5 and (240 - 230) / 40 = 0.25, shown with decimal commas and a
    // semicolon between them.
    EXPECT_EQ(form->LabelImageGraphPos->text().toStdString(), "(0,5;0,25)");
    maus(QEvent::MouseMove, form->PanelZeichenbereich, {5, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(form->LabelImageGraphPos->isVisible());
}

// Printing depends on the answer from the printer setup: a refusal prints nothing, a consent hands
// over the picture as it is on the sheet.
TEST_F(Form2DTest, PrintCopyAndClose)
{
    dienste.druckerEinrichtenAntwort = false;
    klick("BitBtnDrucken");
    EXPECT_TRUE(dienste.gedruckteBilder.empty());
    dienste.druckerEinrichtenAntwort = true;
    klick("BitBtnDrucken");
    ASSERT_EQ(dienste.gedruckteBilder.size(), 1u);
    EXPECT_TRUE(dienste.gedruckteBilder[0] == form->bild().picture());

    klick("BitBtnKopieren");
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(960, 480));

    // Closing frees every drawing object and forgets the back steps; the
    // forward steps survive.
    form->r2Liste.insert(new Zaehler);
    form->r2Liste.insert(new Zaehler);
    EXPECT_EQ(Zaehler::lebend, 2);
    klick("SpeedButtonXHinaus");
    klick("SpeedButtonXHinaus");
    // One step taken back leaves one back and one forward step, so closing can be seen to treat
    // the two differently.
    klick("BitBtnEinSchrittZurueck");
    klick("BitBtnSchliessen");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Zaehler::lebend, 0);
    EXPECT_TRUE(form->r2Liste.empty());
    EXPECT_EQ(form->rueckSchritte(), 0);
    EXPECT_FALSE(form->BitBtnEinSchrittZurueck->isEnabled());
    EXPECT_EQ(form->vorSchritte(), 1);
    EXPECT_TRUE(form->istStandardAnsicht());

    // the window's own close does the same, and so does its end
    form->show();
    // The list owns its objects: they are freed by the Schließen button, by the window's close()
    // and by the destructor. Objects put in must therefore come from new and must not be deleted
    // elsewhere.
    form->r2Liste.insert(new Zaehler);
    form->close();
    EXPECT_EQ(Zaehler::lebend, 0);
    form->r2Liste.insert(new Zaehler);
    form.reset();
    EXPECT_EQ(Zaehler::lebend, 0);
}

// One object of each kind on the sheet, written to /tmp as pictures for a
// look: the picture itself and the whole window.
TEST_F(Form2DTest, SheetWithOneObjectOfEachKind)
{
    auto punkt = [](long double x, long double y, const char* name, TColor farbe) {
        return TPunkt{{x, y}, TPunktArt::SonstigerPunkt, name, farbe};
    };
    TListe& l = form->r2Liste;
    form->punktFeldR2[0] = punkt(-11, -5, "", clRed);
    form->punktFeldR2[1] = punkt(-6, -5, "", clRed);
    form->punktFeldR2[2] = punkt(-8.5L, -1, "", clRed);
    form->punktFeldToDreieckUndPolygon();
    // The list frees what it holds, so it gets a copy and not the form's own polygon member.
    l.insertLast(form->polygon1R2.copy());

    TKreisDaten k;
    k.kr = {{-8, 3}, 2};
    k.kreisname = "M1";
    k.farbe = clRed;
    k.art = TKreisEingabe::krDreiPunkte;
    k.k1 = punkt(-6, 3, "K1", clRed);
    k.k2 = punkt(-8, 5, "K2", clRed);
    k.k3 = punkt(-10, 3, "K3", clRed);
    l.insertLast(new TKreisZeichnung(k));

    TEllipsenDaten e;
    // Half axes 3 and 1.5 put the foci sqrt(9 - 2.25) = 2.598 from the centre, which is where F1
    // and F2 are set by hand.
    e.ellips = {{8, 3.5L}, 3, 1.5L};
    e.f1 = punkt(8 - 2.598L, 3.5L, "F1", clBlue);
    e.f2 = punkt(8 + 2.598L, 3.5L, "F2", clBlue);
    e.brennPunkteZeichnen = true;
    l.insertLast(new TEllipsenZeichnung(e));

    TKreisSegmentDaten seg;
    // An arc is given as its circle, then start and end point. With centre (-1; 3) and radius 2
    // the end (-2; 3 + 1.732) lies at 120 degrees and the start at 0. The points must fit the
    // circle; the same goes for the sector, from 30 to 150 degrees.
    seg.kb = {{{-1, 3}, 2}, {1, 3}, {-2, 3 + 1.7320508L}};
    seg.anfName = "A";
    seg.endName = "B";
    seg.mitteName = "M2";
    seg.farbe = clBlue;
    l.insertLast(new TKreissegmentZeichnung(seg));

    TKreisSektorDaten sek;
    sek.kb = {{{4, -3.5L}, 2}, {4 + 1.7320508L, -2.5L}, {4 - 1.7320508L, -2.5L}};
    sek.anfName = "S";
    sek.endName = "T";
    sek.mitteName = "M3";
    sek.farbe = clBlue;
    l.insertLast(new TKreisSektorZeichnung(sek));

    TKreisZonenDaten z;
    // Both arcs lie on the same circle and run counterclockwise over 60 degrees: the left one from
    // 150 to 210, the right one from 330 to 30. The zone is the part between them.
    z.kz.bogen1 = {{{-1, -3.5L}, 2}, {-1 - 1.7320508L, -2.5L}, {-1 - 1.7320508L, -4.5L}};
    z.kz.bogen2 = {{{-1, -3.5L}, 2}, {-1 + 1.7320508L, -4.5L}, {-1 + 1.7320508L, -2.5L}};
    z.anf1Name = "P1";
    z.end1Name = "P2";
    z.anf2Name = "P3";
    z.end2Name = "P4";
    z.mitteName = "M4";
    z.farbe = clGreen;
    l.insertLast(new TKreisZonenZeichnung(z));

    TStreckenDatenR2 st;
    st.strecke = {{6, -1}, {11, -1}};
    st.punktname1 = "U";
    st.punktname2 = "V";
    st.streckenFarbe = clBlack;
    st.punktFarbe1 = clBlue;
    st.punktFarbe2 = clBlack;
    l.insertLast(new TStreckenZeichnung(st));

    TStreckenDatenR2 pf;
    pf.strecke = {{8, -3}, {11, -5.5L}};
    pf.streckenFarbe = clRed;
    l.insertLast(new TPFeilZeichnung(pf));

    TGeradenDatenR2 g;
    g.gerade = {1, 2, 4};
    g.farbe = clMaroon;
    g.art = TEingabeArt::koord;
    l.insertLast(new TGeradenZeichnung(g));

    TGeradenDatenR2 h;
    h.art = TEingabeArt::vektoren;
    h.p1 = punkt(2, 0, "G", clBlue);
    h.p2 = punkt(1, 1, "", clBlack);
    h.farbe = clTeal;
    l.insertLast(new THalbGeradenZeichnung(h));

    l.insertLast(new TTPunkt(punkt(5, 1, "S1", clGreen)));
    form->EditHinweis->setText(QStringLiteral("rot: Kreis, blau: Kreisteile, grün: Ellipse"));
    form->zoomPunkt = {11, 5.5L};
    form->zeichnen();

    // Needs a writable /tmp; a failed save fails the test. Existing pictures of the same name are
    // overwritten.
    EXPECT_TRUE(form->bild().picture().save(QStringLiteral("/tmp/zeichenblatt.png")));
    EXPECT_TRUE(form->grab().save(QStringLiteral("/tmp/zeichenblatt_fenster.png")));
    // The labels stand above left of their points: the name of the segment's
    // end U at (6; -1).
    const int ux = sicht().xKoordinateToXPixel(6);
    const int uy = sicht().yKoordinateToYPixel(-1);
    bool text = false;
    // The box ends before the point for the same reason as in ClientFillsSlotsAndDraws: the blue
    // end point and the black segment running right from it would also count as dark.
    for (int y = uy - 14; y < uy - 1; ++y)
        for (int x = ux - 14; x < ux - 5; ++x)
            text = text || farbeRot(form->bild().canvas.pixel(x, y)) < 100;
    EXPECT_TRUE(text);
}

}  // namespace

}  // namespace test_zweiDFormularTest
