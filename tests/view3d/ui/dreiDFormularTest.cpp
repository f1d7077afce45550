// The 3D window offscreen, driven by objectName: a scene handed over and
// drawn, the viewer's motion, the options, a surface, copy and print.

#include "view3d/ui/dreiDFormular.h"

#include "calculus/analysisUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"

namespace test_dreiDFormularTest {

namespace {

// One degree in radians, the unit in which the geometry keeps phi and teta.
constexpr long double grad = 0.017453292519943295L;

// Each test gets a new form and a new recorder of the platform services, so no picture, message or
// print job carries over. Only the QApplication is shared.
class Form3DTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv for its whole life, so they are static.
        // The application is created once per process and not deleted here.
        static int argc = 1;
        static char name[] = "test_view3d_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void SetUp() override
    {
        // The services are installed before the form is built and withdrawn after it is destroyed,
        // so the form has the recorder available from constructor to destructor.
        installiereDienste(&dienste);
        form = std::make_unique<TForm3D>();
    }
    void TearDown() override
    {
        form.reset();
        installiereDienste(nullptr);
    }

    template <class T>
    T* finde(const char* name)
    {
        T* w = form->findChild<T*>(QString::fromUtf8(name));
        // EXPECT instead of ASSERT, because ASSERT can't be used in a function that returns a
        // value. The message names the control that was not found.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Works for push buttons and radio buttons alike. Qt ignores click() on a disabled button, so
    // a test has to bring the form into a state where the button is enabled.
    void klick(const char* name) { finde<QAbstractButton>(name)->click(); }
    // What one timeout of the timer runs.
    void tick() { form->zeichne(); }
    // The solid of revolution of the term, drawn in the window shown with
    // the program state given.
    void rotationZeichnen(T3DProgrammZustand& zustand, const char* term)
    {
        // The form keeps using this state after the call, so it has to outlive the drawing. Tests
        // with a local state pass nullptr before they end.
        form->programmZustandSetzen(&zustand);
        form->show();
        form->objekte3DVerstecken();
        form->termElementeZeigen(true);
        finde<QPushButton>("BitBtnZeichne")->setText(QStringLiteral("Zeichne Rotation"));
        finde<TLabeledEdit>("LabeledEditTerm")->setText(QString::fromUtf8(term));
        klick("BitBtnZeichne");
    }
    // A deep copy, so that a picture taken earlier stays as it was when the form draws again.
    QImage bild() { return form->bild().picture().copy(); }
    // The colour at the middle of the cube's top edge from (0;0;10) to
    // (10;0;10), which projects to (2,5; 9,49) units from the origin's image.
    TColor kantenFarbe()
    {
        // The edge's middle lies at row 348.5 - 9.49 * 23.233 = 128, and the scan allows a few
        // rows either way. The rear edge of the top crosses this column near row 114, outside the
        // scan. Row 100 is above the whole cube and serves as the background colour, which is also
        // the result when no edge is found.
        for (int y = 124; y <= 133; ++y)
            if (pixel(467, y) != pixel(467, 100))
                return pixel(467, y);
        return pixel(467, 100);
    }
    TColor pixel(int x, int y) { return form->bild().canvas.pixel(x, y); }

    // The hand-off of a task: a cube of edge 10 at the origin as a trough.
    void wuerfelUebergeben()
    {
        T3DGeometrie& g = *form->geometrie3D;
        g.objektReset();
        g.rinneErzeugen({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                        {{0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}});
        // Closing comes first because it hides the window, checks the coordinates button again and
        // hides the projection group. Showing the window and the group before it would be undone.
        form->BitBtnSchliessenClick();
        form->show();
        finde<QRadioButton>("RadioButtonMitKoordinaten")->setChecked(true);
        finde<QGroupBox>("GroupBoxProjektionsArt")->show();
        // The entry tells the form what to draw, so it has to be in the list before starte() runs.
        form->ausgabeListe.insertLast(new TAuswahl(TZeichnenR3::zeichneR3Rinne, 1));
        form->starte();
    }

    // Declared before form, so that members destroyed in reverse order also end the form first.
    TDiensteRecorder dienste;
    std::unique_ptr<TForm3D> form;
};

}  // namespace

TEST_F(Form3DTest, startsHiddenWithItsControls)
{
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("3D - Zeichnung (Parallelprojektion) - bei Bewegung des Betrachters"));
    EXPECT_EQ(form->bild().width(), 817);
    EXPECT_EQ(form->bild().height(), 697);
    EXPECT_EQ(finde<QTimer>("Timer3DDemo")->interval(), 150);
    // The motion buttons stay disabled until a scene has been started; handing over the cube
    // enables them.
    for (const char* n : {"BitBtnNord", "BitBtnSued", "BitBtnOst", "BitBtnWest", "BitBtnNaeher",
                          "BitBtnWeiter"}) {
        EXPECT_EQ(finde<QPushButton>(n)->text(), QStringLiteral("Start")) << n;
        EXPECT_FALSE(finde<QPushButton>(n)->isEnabled()) << n;
    }
    // isHidden() reads the group's own flag. isVisible() would be false for every control here,
    // since the window itself is not shown.
    EXPECT_TRUE(finde<QGroupBox>("GroupBoxBreiteLänge")->isHidden());
    EXPECT_TRUE(finde<QGroupBox>("GroupBoxRotation")->isHidden());
    EXPECT_TRUE(finde<QGroupBox>("GroupBoxEbene")->isHidden());
}

TEST_F(Form3DTest, handedSceneIsDrawnWhereTheProjectionPutsIt)
{
    wuerfelUebergeben();
    EXPECT_EQ(form->geometrie3D->startAuge.radius, 60);
    // The z axis above the origin, and the cube's vertical edge over (0;0;0)
    // drawn on top of it; the edge over (10;0;0) lies 0,5*10 units right of
    // it and 0,0905*10 lower.
    EXPECT_EQ(pixel(409, 450), clYellow);
    // Row 300 is 49 rows above the origin's image at row 349, within the roughly 231 rows that the
    // edge of length 10 covers. Row 450 is below the cube, where the axis keeps its own colour.
    EXPECT_EQ(pixel(409, 300), clAqua);
    // A point about halfway up the edge over (10;0;0): column 409 + 116 = 525, and row 349 + 21 -
    // 116 = 254, where 21 rows lead down to the lower end and 116 back up, about 5 units.
    const int x = 409 + static_cast<int>(std::lround(5 * 23.233));
    const int y = 349 + static_cast<int>(std::lround(0.905 * 23.233)) - 116;
    bool kante = false;
    // One column of tolerance on either side allows for the rounding of the drawn line.
    for (int dx = -1; dx <= 1; ++dx)
        kante = kante || pixel(x + dx, y) == clAqua;
    EXPECT_TRUE(kante);
    // The top edge in lime.
    EXPECT_EQ(kantenFarbe(), clLime);
    EXPECT_TRUE(finde<QPushButton>("BitBtnOst")->isEnabled());
    EXPECT_TRUE(finde<QPushButton>("BitBtnCancel")->isEnabled());
}

TEST_F(Form3DTest, viewerMovesAndComesBack)
{
    wuerfelUebergeben();
    const QImage anfang = bild();
    klick("BitBtnOst");
    EXPECT_EQ(finde<QPushButton>("BitBtnOst")->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(finde<QTimer>("Timer3DDemo")->isActive());
    EXPECT_FALSE(finde<QPushButton>("BitBtnWest")->isEnabled());
    // Cancel is locked while the viewer moves, so the motion has to be stopped before the view can
    // be reset.
    EXPECT_FALSE(finde<QPushButton>("BitBtnCancel")->isEnabled());
    // The test doesn't wait for the timer but runs its step directly. Each step turns the viewer
    // by one degree, so ten of them add 10 * grad to phi.
    for (int i = 0; i < 10; ++i)
        tick();
    EXPECT_NEAR(double(form->geometrie3D->auge.phi), double(T3DGeometrie::startPhi + 10 * grad),
                1e-12);
    EXPECT_NE(bild(), anfang);
    // The same button stops the motion it started.
    klick("BitBtnOst");
    EXPECT_FALSE(finde<QTimer>("Timer3DDemo")->isActive());
    EXPECT_EQ(finde<QPushButton>("BitBtnOst")->text(), QStringLiteral("Start"));
    klick("BitBtnCancel");
    // An exact comparison: the eye has to equal startAuge itself, and the picture has to match the
    // first one pixel for pixel, without leftovers from the ten steps.
    EXPECT_EQ(form->geometrie3D->auge, form->geometrie3D->startAuge);
    EXPECT_EQ(bild(), anfang);
}

TEST_F(Form3DTest, motionsStopAtTheirLimits)
{
    wuerfelUebergeben();
    T3DGeometrie& g = *form->geometrie3D;
    klick("BitBtnSued");
    int ticks = 0;
    // The count of 200 ends the loop if the limit at 179 degrees should fail to stop the timer.
    while (finde<QTimer>("Timer3DDemo")->isActive() && ticks < 200) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 96);  // 95 steps from 84 to 179 degrees, the next tick stops
    EXPECT_NEAR(double(g.auge.teta), 179 * double(grad), 1e-9);
    // Reaching the limit ends the motion without a click: the caption returns to Start and only
    // the way back stays open.
    EXPECT_FALSE(finde<QPushButton>("BitBtnSued")->isEnabled());
    EXPECT_EQ(finde<QPushButton>("BitBtnSued")->text(), QStringLiteral("Start"));
    EXPECT_TRUE(finde<QPushButton>("BitBtnNord")->isEnabled());

    // Resets teta and the distance, so the approach starts from radius 60 again.
    klick("BitBtnCancel");
    klick("BitBtnNaeher");
    while (finde<QTimer>("Timer3DDemo")->isActive())
        tick();
    // Twice the cube's size: the viewer stays outside it.
    EXPECT_EQ(g.auge.radius, 20);
    EXPECT_FALSE(finde<QPushButton>("BitBtnNaeher")->isEnabled());

    klick("BitBtnWeiter");
    while (finde<QTimer>("Timer3DDemo")->isActive())
        tick();
    // A lower bound instead of an exact value, so the last step may carry the viewer beyond 20000.
    EXPECT_GE(g.auge.radius, 20000);
    EXPECT_FALSE(finde<QPushButton>("BitBtnWeiter")->isEnabled());
}

// Approaching the origin stops where the scene still fills the picture, in
// both projections, instead of shrinking the view to a speck.
TEST_F(Form3DTest, theClosestViewStillShowsTheScene)
{
    wuerfelUebergeben();
    // The colour is read from the picture just drawn, so the count follows whatever colour the
    // edges have.
    const TColor kante = kantenFarbe();
    const auto kantenPunkte = [&] {
        const QImage b = bild();
        int n = 0;
        // The copy only supplies the size; the colours come from the canvas through pixel().
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (pixel(x, y) == kante)
                    ++n;
        return n;
    };
    const int anfang = kantenPunkte();
    ASSERT_GT(anfang, 300);
    for (const char* projektion : {"RadioButtonParallel", "RadioButtonZentral"}) {
        SCOPED_TRACE(projektion);
        // The reset has to come before the approach. After the parallel pass the viewer already
        // stands at minAbstand(), where BitBtnNaeher is disabled and a click would do nothing, so
        // the central pass would never move.
        klick("BitBtnCancel");
        klick(projektion);
        klick("BitBtnNaeher");
        while (finde<QTimer>("Timer3DDemo")->isActive())
            tick();
        EXPECT_EQ(form->geometrie3D->auge.radius, form->geometrie3D->minAbstand());
        // Enlarged, partly beyond the picture's edge, but not a speck.
        EXPECT_GT(kantenPunkte(), anfang / 2);
    }
}

TEST_F(Form3DTest, optionsToggle)
{
    wuerfelUebergeben();
    const QImage anfang = bild();
    klick("RadioButtonOhneKoordinaten");
    // Below the origin only the z axis crosses this column, so the pixel shows whether the axes
    // are drawn.
    EXPECT_NE(pixel(409, 450), clYellow);
    klick("RadioButtonMitKoordinaten");
    EXPECT_EQ(bild(), anfang);

    klick("RadioButtonWeiss");
    EXPECT_EQ(pixel(5, 5), clWhite);
    // On white the light colours give way to dark ones: the yellow axis turns black and the lime
    // edge teal. Switching back has to restore the first picture exactly.
    EXPECT_EQ(pixel(409, 450), clBlack);
    EXPECT_EQ(kantenFarbe(), clTeal);
    klick("RadioButtonSchwarz");
    EXPECT_EQ(bild(), anfang);

    klick("RadioButtonZentral");
    EXPECT_EQ(form->geometrie3D->projektionsArt, TProjektionsArt::zentral);
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("3D - Zeichnung (Zentralprojektion) - bei Bewegung des Betrachters"));
    EXPECT_NE(bild(), anfang);
    klick("RadioButtonParallel");
    EXPECT_EQ(bild(), anfang);

    klick("RadioButtonOhneGitter");
    EXPECT_TRUE(finde<QGroupBox>("GroupBoxBreiteLänge")->isHidden());
    klick("RadioButtonMitGitter");
    EXPECT_FALSE(finde<QGroupBox>("GroupBoxBreiteLänge")->isHidden());
}

TEST_F(Form3DTest, inputObjectsOffAndOnGiveTheSamePicture)
{
    T3DGeometrie& g = *form->geometrie3D;
    g.objektReset();
    form->BitBtnSchliessenClick();
    // A sphere of radius 5 about the origin with the point P on its top. Q, set below, is a
    // separate point and serves as the input object.
    g.kugelDatenFeld[0] = {{{0, 0, 0}, 5}, clLime, {}, {}, {}, {}, {{0, 0, 5}, "P", clRed},
                           TEingabeArt::vektorPunkt};
    g.farbPunkteR3Feld[1] = {{3, 0, 5}, "Q", clRed};
    form->ausgabeListe.insertLast(new TAuswahl(TZeichnenR3::zeichneR3Kugel, 1));
    form->eingabeListe.insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, 2));
    form->starte();
    // Outside a space task the input objects start switched off.
    EXPECT_FALSE(finde<QGroupBox>("GroupBoxEingabeGroessen")->isHidden());
    EXPECT_TRUE(finde<QRadioButton>("RadioButtonOhneEingabe")->isChecked());
    // Only the sphere is in the output list now. Switching the input on adds the point to that
    // list and switching it off takes it out again, so the count goes from 1 to 2 and back.
    EXPECT_EQ(form->ausgabeListe.count(), 1);
    const QImage ohne = bild();
    klick("RadioButtonMitEingabe");
    EXPECT_EQ(form->ausgabeListe.count(), 2);
    const QImage mit = bild();
    EXPECT_NE(mit, ohne);
    klick("RadioButtonOhneEingabe");
    EXPECT_EQ(form->ausgabeListe.count(), 1);
    EXPECT_EQ(bild(), ohne);
    // Switching on a second time gives the same picture, so the input entry has to survive its
    // removal from the output list.
    klick("RadioButtonMitEingabe");
    EXPECT_EQ(bild(), mit);
}

TEST_F(Form3DTest, surfaceFromATypedTerm)
{
    form->show();
    form->objekte3DVerstecken();
    // Passing false selects the controls for a surface over x and y; true, as in
    // rotationZeichnen(), selects those for the solid of revolution.
    form->termElementeZeigen(false);
    EXPECT_FALSE(finde<QWidget>("ScrollBarGitterdichte")->isHidden());
    EXPECT_TRUE(finde<QGroupBox>("GroupBoxRotation")->isHidden());
    finde<TLabeledEdit>("LabeledEditTerm")->setText(QStringLiteral("x^2-y^2"));
    // Without axes each pixel that is not black belongs to the surface, which the count below
    // relies on.
    finde<QRadioButton>("RadioButtonOhneKoordinaten")->setChecked(true);
    klick("BitBtnZeichne");
    EXPECT_TRUE(dienste.meldungen.empty());
    EXPECT_EQ(form->ausgabeListe.count(), 1);
    int gezeichnet = 0;
    // Every second column and row is sampled, 409 * 349 = 142741 pixels, and more than 2000 of
    // them have to be coloured.
    for (int x = 0; x < 817; x += 2)
        for (int y = 0; y < 697; y += 2)
            gezeichnet += pixel(x, y) != clBlack;
    EXPECT_GT(gezeichnet, 2000);
    EXPECT_TRUE(finde<QLineEdit>("EditMeldung")->text().isEmpty());
    const QImage dicht = bild();
    // Moving the bar redraws at once, with no click on the draw button.
    finde<QScrollBar>("ScrollBarGitterdichte")->setValue(10);
    EXPECT_EQ(form->geometrie3D->gitterdichte, 10);
    EXPECT_NE(bild(), dicht);

    // A term that does not parse: the message, and the picture stays.
    const QImage vorher = bild();
    finde<TLabeledEdit>("LabeledEditTerm")->setText(QStringLiteral("x^2-"));
    klick("BitBtnZeichne");
    // A parse error goes to the message service, while a term with too many variables is reported
    // in EditMeldung. The two channels are checked separately.
    EXPECT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_EQ(bild(), vorher);
    // Three variables: drawn as nothing, with the text under the picture.
    finde<TLabeledEdit>("LabeledEditTerm")->setText(QStringLiteral("x+y+z"));
    klick("BitBtnZeichne");
    EXPECT_EQ(finde<QLineEdit>("EditMeldung")->text(),
              QStringLiteral("Der Term darf nicht mehr als 2 Variablen enthalten"));
    // A valid term afterwards: drawn, and the old message goes.
    finde<TLabeledEdit>("LabeledEditTerm")->setText(QStringLiteral("x^2-y^2"));
    klick("BitBtnZeichne");
    EXPECT_TRUE(finde<QLineEdit>("EditMeldung")->text().isEmpty());
    // A new reference picture, because the grid density has been 10 since the bar was moved and
    // dicht no longer applies.
    const QImage sattel = bild();
    // A refused term keeps the surface drawn, also through a redraw.
    finde<TLabeledEdit>("LabeledEditTerm")->setText(QStringLiteral("x^2-"));
    klick("BitBtnZeichne");
    // Two colour changes force two redraws while the refused text is still in the edit. They have
    // to use the last accepted term, not the text.
    klick("RadioButtonWeiss");
    klick("RadioButtonSchwarz");
    EXPECT_EQ(bild(), sattel);
    EXPECT_TRUE(finde<QLineEdit>("EditMeldung")->text().isEmpty());
}

// The program's state as far as the solid needs it: the analysis engine's
// numeric centroid.
struct TMitAnalysis : T3DProgrammZustand {
    TAnalysisMethoden analysis;
    // Passes the call on to the analysis engine, which writes the centroid's position to x. The
    // other queries keep the defaults of the base class.
    bool schwerpunktRotationskoerperNumerisch(TSimpTermTree& t, long double lg, long double rg, int n,
                                              long double& x) override
    {
        return analysis.schwerpunktRotationskoerperNumerisch(t, lg, rg, n, x);
    }
};

TEST_F(Form3DTest, solidOfRevolutionWithItsCentroid)
{
    TMitAnalysis zustand;
    rotationZeichnen(zustand, "x");
    EXPECT_FALSE(finde<QGroupBox>("GroupBoxSchwerpunkt")->isHidden());
    // Two entries, the solid and its centroid, which is drawn as a point.
    ASSERT_EQ(form->ausgabeListe.count(), 2);
    // The centroid of y = x turned over [1; 5]: (624/4) / (124/3).
    EXPECT_NEAR(double(form->geometrie3D->farbPunkteR3Feld[0].v.x), 156.0 / (124.0 / 3), 1e-6);
    EXPECT_EQ(form->geometrie3D->farbPunkteR3Feld[0].punktname, "S");

    // A left bound at or above the right one moves below it.
    auto* links = finde<TSpinEdit>("SpinEditLinkeIntervallgrenze");
    links->setText(QStringLiteral("7"));
    // The right bound is 5, so the left one becomes 5 - 1 = 4. Below, -10 lies under that 4, and
    // the right bound becomes 4 + 1 = 5. Both corrections happen on typing, before the edit is
    // left.
    EXPECT_EQ(links->value(), 4);
    auto* rechts = finde<TSpinEdit>("SpinEditRechteIntervallGrenze");
    rechts->setText(QStringLiteral("-10"));
    EXPECT_EQ(rechts->value(), 5);
    // zustand is local and ends with this function, while the form lives until TearDown(), so the
    // form has to let go of it here.
    form->programmZustandSetzen(nullptr);
}

// A count typed out of range and not left is drawn as the bound the edit
// shows once left, also when a radio button, which takes no focus, draws
// the solid: 2147483647 circles give the picture of 150, at once.
TEST_F(Form3DTest, countsTypedOutOfRangeDrawAsTheirBound)
{
    TMitAnalysis zustand;
    rotationZeichnen(zustand, "sqrt(x)");
    // Sends the edit a focus-out event as if the user had tabbed away. sendEvent() delivers it at
    // once and doesn't take ownership, so the event can live on the stack.
    const auto verlassen = [](TSpinEdit* s) {
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(s, &weg);
    };
    for (const char* name : {"SpinEditAnzRotationsKreise", "SpinEditLinkeIntervallgrenze",
                             "SpinEditRechteIntervallGrenze", "SpinEditBreitenkreise", "SpinEditLaengenlinien"}) {
        SCOPED_TRACE(name);
        auto* s = finde<TSpinEdit>(name);
        const QString vorher = s->text();
        // A number far above and one far below the range, a text that is no number, and an empty
        // edit.
        for (const char* text : {"2147483647", "-2147483647", "abc", ""}) {
            SCOPED_TRACE(text);
            // The picture after leaving the edit with the text.
            s->setText(QString::fromUtf8(text));
            verlassen(s);
            const QString gezeigt = s->text();
            // Leaving the edit has to replace the text, also the empty one, by a value it accepts.
            EXPECT_NE(gezeigt, QString::fromUtf8(text));
            klick("RadioButtonOhneKoordinaten");
            const QImage soll = bild();
            // The old value and the coordinates are restored, so both pictures are drawn by the
            // same switch from the same starting state and differ only in whether the edit was
            // left.
            s->setText(vorher);
            verlassen(s);
            klick("RadioButtonMitKoordinaten");
            // The same text typed, the edit not left.
            QElapsedTimer uhr;
            uhr.start();
            s->setText(QString::fromUtf8(text));
            klick("RadioButtonOhneKoordinaten");
            // The limit of two seconds shows that the typed count is bounded before the drawing
            // starts, not after it.
            EXPECT_LT(uhr.elapsed(), 2000);
            EXPECT_EQ(bild(), soll);
            s->setText(vorher);
            verlassen(s);
            klick("RadioButtonMitKoordinaten");
        }
    }
    form->programmZustandSetzen(nullptr);
}

TEST_F(Form3DTest, planeBarsRefuseTheNullNormal)
{
    T3DGeometrie& g = *form->geometrie3D;
    g.demoEbene = {0, 1, -5, 5};
    auto* a = finde<QScrollBar>("ScrollBarA");
    auto* b = finde<QScrollBar>("ScrollBarB");
    // The range has to include the values set below, because a scroll bar clamps setValue() to its
    // range.
    for (QScrollBar* s : {a, b, finde<QScrollBar>("ScrollBarC")})
        s->setRange(-200, 200);
    a->setValue(30);
    // The bar counts in tenths, so 30 stands for a coefficient of 3.
    EXPECT_EQ(g.demoEbene.a, 3);
    EXPECT_EQ(finde<QLineEdit>("EditA")->text(), QStringLiteral("3"));
    // Now a is the only coefficient of the normal that is not zero, so moving its bar to 0 would
    // leave (0;0;0), which describes no plane. The plane keeps 0.5 and the bar returns to its
    // previous position 30. It stood at 30 and not at 0, so setValue(0) is a real change and
    // reaches the form.
    g.demoEbene = {0.5L, 0, 0, 5};
    a->setValue(0);
    EXPECT_EQ(g.demoEbene.a, 0.5L);
    EXPECT_EQ(a->value(), 30);
}

TEST_F(Form3DTest, pictureIsCopiedAndPrinted)
{
    wuerfelUebergeben();
    klick("BitBtnKopieren");
    // Both sides are converted to one format, because the clipboard may return the image in
    // another one and QImage compares formats too.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              bild().convertToFormat(QImage::Format_RGB32));
    klick("BitBtnDrucken");
    EXPECT_EQ(dienste.anzahlDruckerEinrichten, 1);
    ASSERT_EQ(dienste.gedruckteBilder.size(), 1u);
    EXPECT_EQ(dienste.gedruckteBilder.front(), bild());
    // When the printer setup is declined, nothing is printed and the number of pictures stays at
    // one.
    dienste.druckerEinrichtenAntwort = false;
    klick("BitBtnDrucken");
    EXPECT_EQ(dienste.gedruckteBilder.size(), 1u);
}

TEST_F(Form3DTest, closingStopsTheMotionAndHidesTheExtras)
{
    wuerfelUebergeben();
    // A running motion and hidden axes give the closing something to undo.
    klick("BitBtnWest");
    klick("RadioButtonOhneKoordinaten");
    klick("BitBtnSchliessen");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->bewegung, TBewegung::keine);
    EXPECT_FALSE(finde<QTimer>("Timer3DDemo")->isActive());
    EXPECT_EQ(finde<QPushButton>("BitBtnWest")->text(), QStringLiteral("Start"));
    EXPECT_TRUE(finde<QRadioButton>("RadioButtonMitKoordinaten")->isChecked());
    // The group was shown when the cube was handed over. As the window is hidden too, only
    // isHidden() tells whether the group itself was put away.
    EXPECT_TRUE(finde<QGroupBox>("GroupBoxProjektionsArt")->isHidden());
}

TEST_F(Form3DTest, emptyQueueLeavesThePicture)
{
    wuerfelUebergeben();
    const QImage vorher = bild();
    // The objects are discarded and no new entry is inserted, so this second start has nothing new
    // to show and must not clear the picture.
    form->geometrie3D->objektReset();
    form->starte();
    EXPECT_EQ(bild(), vorher);
}

}  // namespace test_dreiDFormularTest
