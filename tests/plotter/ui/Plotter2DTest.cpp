/*
 * Drives the plotter window as a user would, through clicks, typed text, mouse drags and the
 * wheel, and checks what comes of it. A test starts with a freshly built form and a recorder in
 * place of the platform services, so that printing and messages end up in lists the test can read.
 * Input goes in by the object names of the widgets. Results are read from the four view values,
 * the counts of steps back and forward, the graph list, the recorded messages and single pixels of
 * the picture. The recorder has to be installed before the form is built and removed after it is
 * destroyed.
 */
#include "plotter/ui/Plotter2D.h"

#include "core/simptermclss.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_Plotter2DTest {

namespace {

// Fixture that owns the recorder and the form. Expected pixels follow from the standard view: the
// origin at pixel (480; 240) and 40 pixels to a grid step, so at unit 1 the picture spans -12 to
// 12 across and -6 to 6 upwards.
class Plotter2DTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps a reference to argc and the pointer argv for its whole life, which
        // outlasts this function; hence the statics. The name is a writable array because argv
        // takes char*, and the list ends with a null pointer. The check for an instance matters
        // because a process may hold only one.
        static int argc = 1;
        static char name[] = "test_plotter_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    void SetUp() override
    {
        // Installed first, so that a request the form makes while it is being built already
        // reaches the recorder.
        installiereDienste(&dienste);
        form = std::make_unique<TFormPlotter2D>();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the form goes while the recorder is still installed, and
        // only then is the pointer to the recorder withdrawn.
        form.reset();
        installiereDienste(nullptr);
    }

    template <class T>
    T* finde(const char* name)
    {
        // The lookup needs both the object name and a type the widget can be cast to, so a base
        // class such as QAbstractButton finds tool buttons, push buttons and check boxes alike. A
        // miss is reported but does not stop the test: the caller gets null and must check it
        // before use if the test is to go on.
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Qt's click() does nothing on a disabled button, and on a check box it toggles the state. A
    // test that depends on a button being usable should ask aktiv() first.
    void klick(const char* name) { finde<QAbstractButton>(name)->click(); }
    void tippe(const char* name, const char* text) { finde<QLineEdit>(name)->setText(text); }
    // Opens the window panel, types its corners and confirms them.
    void ausschnittEingeben(const char* olx, const char* oly, const char* urx, const char* ury)
    {
        // Opening comes before typing because the panel fills its fields with the corners of the
        // current view when it opens; text typed earlier would be overwritten.
        klick("BitBtnAusschnitt");
        tippe("edtOLx", olx);
        tippe("edtOLy", oly);
        tippe("edtURx", urx);
        tippe("edtURy", ury);
        klick("BitBtnOK");
    }
    bool aktiv(const char* name) { return finde<QWidget>(name)->isEnabled(); }

    // Sends a mouse event straight to the picture, with p in picture pixels. knopf is the button
    // that caused the event, knoepfe the buttons held once it has happened. sendEvent returns only
    // after the event is handled, so the event may live on the stack and the effect can be checked
    // at once.
    void maus(QEvent::Type art, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe)
    {
        QWidget* ziel = form->Image2D;
        QMouseEvent e(art, QPointF(p), ziel->mapToGlobal(QPointF(p)), knopf, knoepfe,
                      Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    }
    void druecken(QPoint p) { maus(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    // As Qt does for real moves, no button is named as the cause and the held one stands in the
    // button state; without it the move would not count as a drag.
    void ziehen(QPoint p) { maus(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void loslassen(QPoint p)
    {
        // The released button is the cause but no longer among those held.
        maus(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    void rad(QPoint imBild, int delta)
    {
        // The wheel event goes to the form and not to the picture, so the position has to be
        // translated from picture to form coordinates. A delta of 120 is one notch of a usual
        // wheel; positive zooms in.
        const QPointF p = form->Image2D->mapTo(form.get(), QPointF(imBild));
        QWheelEvent e(p, form->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.get(), &e);
    }

    // A term graph as the analysis page hands it: the caller keeps its tree.
    void graph(const std::string& text, TColor farbe,
               TKurvenArt kurve = TKurvenArt::polynomKurve)
    {
        // The tree is local and gone when the helper returns, while later clicks still redraw the
        // curve, so the form must not go on referring to it. The ASSERT leaves only this helper:
        // after a term that fails to parse, the test runs on without the graph.
        TDiffTermTree t(text, "x", TOption{});
        t.build();
        ASSERT_TRUE(t.noError()) << text;
        form->zeichneNeuenGraph(t, false, nullptr, nullptr, TIntervall{}, farbe,
                                TAlgorithmenArt::normal, kurve);
    }

    const TDrawTermtree& sicht() { return form->ansicht(); }
    TAnsicht ansicht()
    {
        // A copy of the four values, to be compared after later clicks; sicht() is a reference and
        // changes along with the form. x0 and y0 are the origin's pixel, the two lengths the
        // coordinate units per grid step of 40 pixels.
        return TAnsicht{sicht().x0, sicht().y0, sicht().xLaenge, sicht().yLaenge};
    }
    TColor pixel(int x, int y) { return form->bild().canvas.pixel(x, y); }
    // Whether a pixel of the colour lies within two rows of (x; y) mapped.
    bool kurveBei(long double x, long double y, TColor farbe)
    {
        // The column is taken exactly and only the row has play, since rounding may put a curve a
        // pixel or two off. The colour must match exactly, so graphs that are to be told apart
        // need different colours.
        const int px = sicht().xKoordinateToXPixel(x);
        const int py = sicht().yKoordinateToYPixel(y);
        for (int d = -2; d <= 2; ++d)
            if (pixel(px, py + d) == farbe)
                return true;
        return false;
    }
    bool spalteHat(int spalte, TColor farbe)
    {
        for (int y = 0; y < form->bild().height(); ++y)
            if (pixel(spalte, y) == farbe)
                return true;
        return false;
    }
    std::string hinweis(const char* name) { return finde<QWidget>(name)->toolTip().toStdString(); }

    // Declared before the form, so by the order of destruction as well the recorder outlives it.
    TDiensteRecorder dienste;
    std::unique_ptr<TFormPlotter2D> form;
};

TEST_F(Plotter2DTest, ControlsCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(form->objectName(), "FormPlotter2D");
    EXPECT_EQ(form->windowTitle(), "2D-Plotter");
    // A null text or hint means that the property is not checked for this control, not that it has
    // to be empty.
    struct Zeile {
        const char* name;
        const char* text;
        const char* hinweis;
    };
    const Zeile zeilen[] = {
        {"SpeedButtonXHinein", nullptr, "In X-Richtung hineinzoomen"},
        {"SpeedButtonXHinaus", nullptr, "In X-Richtung hinauszoomen"},
        {"SpeedButtonYHinein", nullptr, "In Y-Richtung hineinzoomen"},
        {"SpeedButtonYHinaus", nullptr, "In Y-Richtung hinauszoomen"},
        {"SpeedButtonXYHinein", nullptr, nullptr},
        {"SpeedButtonXYHinaus", nullptr, nullptr},
        {"RadioButtonUrsprung", "am Koordinatenursprung", nullptr},
        {"RadioButtonBildMittelpunkt", "am Mittelpunkt", nullptr},
        {"SpeedButtonHoch", nullptr, "Ausschnitt nach oben verschieben"},
        {"SpeedButtonLinks", nullptr, "Ausschnitt nach links verschieben"},
        {"SpeedButtonRechts", nullptr, "Ausschnitt nach rechts verschieben"},
        {"SpeedButtonUnten", nullptr, "Ausschnitt nach unten verschieben"},
        {"SpeedButtonRuecksetzen", "Reset", "Auf Standardkoordinatensystem setzen"},
        {"BitBtnAusschnitt", "Ausschnitt-Eingabe", "Ausschnitt über Eingabe festlegen"},
        {"BitBtnEinSchrittZurueck", "Rück", "Ein Schritt zurück"},
        {"BitBtnEinschrittVor", "Vor", "Ein Schritt vor"},
        {"CheckBoxGitterlinien", "Gitterlinien", nullptr},
        {"CheckBoxAchsen", "Achsen", nullptr},
        {"BitBtnDrucken", "Drucken", nullptr},
        {"BitBtnKopieren", "Kopieren", "In die Zwischenablage kopieren"},
        {"BitBtnSchliessen", "&Schließen", nullptr},
        {"SpeedButtonLoescheLetztenGraphen", nullptr, "Löscht den zuletzt gezeichneten Graphen"},
        {"SpeedButtonLoescheAlleGraphen", nullptr,
         "Löscht alle Graphen und setzt auf Ausgangswerte zurück"},
        {"RadioButtonKeineAktion", "Nur Anzeige", nullptr},
        {"RadioButtonAusschnittBenutzer", "Ausschnitt - frei", nullptr},
        {"RadioButtonAusschnittVerhaeltnis", "Ausschnitt - Verhältnis", nullptr},
        {"RadioButtonVerschieben", "Zeichenfläche verschieben", nullptr},
        {"BitBtnOK", nullptr, nullptr},
        {"BitBtnAbbruch", nullptr, nullptr},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        auto* b = finde<QAbstractButton>(z.name);
        // finde has already reported the missing control; skipping it lets the rest of the table
        // still be checked.
        if (b == nullptr)
            continue;
        if (z.text != nullptr) {
            EXPECT_EQ(b->text().toStdString(), z.text);
        }
        if (z.hinweis != nullptr) {
            EXPECT_EQ(b->toolTip().toStdString(), z.hinweis);
        }
    }
    // These have no caption to compare. The lookup is the whole check, since finde fails the test
    // for a name it does not find.
    for (const char* name : {"Image2D", "EditMeldung", "StatusBar", "PanelAusschnitt", "edtOLx",
                             "edtOLy", "edtURx", "edtURy", "EditSchar1", "EditSchar4",
                             "ScrollBarSchar1", "LabeledEditNewton", "EditAnzTeilintervalle",
                             "LabeledEditNaeherung", "LabeledEditErwartungswertNormalverteilung",
                             "LabeledEditAbweichungNormalverteilung", "LabeledEditSpiraleFaktor",
                             "LabeledEditSpiraleDrehungen", "BitBtnFarbeSchraffur"})
        finde<QWidget>(name);
    EXPECT_TRUE(finde<QCheckBox>("CheckBoxGitterlinien")->isChecked());
    EXPECT_TRUE(finde<QCheckBox>("CheckBoxAchsen")->isChecked());
    // the picture spans an even number of grid steps; the origin in the middle
    EXPECT_EQ(form->bild().width(), 960);
    EXPECT_EQ(form->bild().height(), 480);
    // Half of 960 and of 480 pixels. With 40 pixels to a step that is 12 grid steps on either side
    // of the origin and 6 above and below.
    EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 1, 1}));
    EXPECT_FALSE(aktiv("SpeedButtonLoescheLetztenGraphen"));
    EXPECT_FALSE(aktiv("BitBtnEinSchrittZurueck"));
}

TEST_F(Plotter2DTest, ThePanelsBesideThePictureShowTheirCaptionsWhole)
{
    // Drawing a graph is what shows the form. Without it the group boxes would count as invisible
    // even after show(), because isVisible() also needs visible parents.
    graph("x", clRed);
    // The panels show only for their demonstrations; here they are shown
    // by hand to look at their layout.
    for (const char* name : {"GroupBoxAnpassen", "GroupBoxNewton"})
        finde<QGroupBox>(name)->show();
    // Showing a widget only queues the layout work. Until the events are processed, the labels
    // have no final widths and the comparison below would measure stale ones.
    QApplication::processEvents();
    for (const char* name : {"GroupBoxAnpassen", "GroupBoxNewton"}) {
        auto* gruppe = finde<QGroupBox>(name);
        ASSERT_NE(gruppe, nullptr);
        ASSERT_TRUE(gruppe->isVisible());
        for (QLabel* l : gruppe->findChildren<QLabel*>()) {
            if (!l->isVisible())
                continue;
            SCOPED_TRACE(l->text().toStdString());
            // A label narrower than its size hint would cut its text off.
            EXPECT_GE(l->width(), l->sizeHint().width());
        }
    }
}

TEST_F(Plotter2DTest, GraphsAreDrawnWhereTheViewMapsThem)
{
    EXPECT_FALSE(form->isVisible());
    graph("2*x+1", clRed);
    EXPECT_TRUE(form->isVisible());
    graph("x^2-3", clGreen);
    graph("1/(x-1)", clNavy, TKurvenArt::rationaleKurve);
    ASSERT_EQ(form->graphListe.count(), 3);
    EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 1, 1}));
    // The sample points are chosen so that both curves stay inside the picture, whose edges are at
    // y = -6 and 6: at x = 2.25 the line reaches 5.5, at x = -2.5 the parabola 3.25.
    for (long double x : {-2.5L, -1.5L, 0.0L, 1.0L, 2.25L}) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_TRUE(kurveBei(x, 2 * x + 1, clRed));
        EXPECT_TRUE(kurveBei(x, x * x - 3, clGreen));
    }
    EXPECT_TRUE(kurveBei(3, 0.5L, clNavy));
    EXPECT_TRUE(kurveBei(-1, -0.5L, clNavy));
    // no line joins the branches across the pole: its column stays free
    const int pol = sicht().xKoordinateToXPixel(1);
    // x = 1 maps to column 480 + 40 = 520. A stroke from the lower left branch to the upper right
    // one would have to cross that column, so the whole height is searched. The points 0.3 to
    // either side, at y = -3.33 and 3.33, show that both branches are drawn.
    EXPECT_FALSE(spalteHat(pol, clNavy));
    EXPECT_TRUE(kurveBei(0.7L, -1 / 0.3L, clNavy));
    EXPECT_TRUE(kurveBei(1.3L, 1 / 0.3L, clNavy));
    // the sample at the pole itself failed
    EXPECT_EQ(finde<QLineEdit>("EditMeldung")->text().toStdString(),
              "Die Funktion ist nicht im gesamten Zeichenbereich definiert (Division durch 0 "
              "oder durch eine Zahl nahe bei 0)");
    EXPECT_TRUE(aktiv("SpeedButtonLoescheLetztenGraphen"));
    EXPECT_TRUE(aktiv("SpeedButtonLoescheAlleGraphen"));
}

TEST_F(Plotter2DTest, AxisZoomMovesInTidyStepsAndBackRestores)
{
    graph("x^2", clRed);
    klick("SpeedButtonXHinein");
    EXPECT_EQ(sicht().xLaenge, 0.5L);
    klick("SpeedButtonXHinein");
    EXPECT_EQ(sicht().xLaenge, 0.1L);
    klick("SpeedButtonYHinaus");
    EXPECT_EQ(sicht().yLaenge, 2);
    klick("SpeedButtonYHinaus");
    EXPECT_EQ(sicht().yLaenge, 5);
    // the graph is redrawn in the new view
    EXPECT_TRUE(kurveBei(0.3L, 0.09L, clRed));
    // One step for each of the four zooms; drawing the graph beforehand added none.
    EXPECT_EQ(form->rueckSchritte(), 4);
    EXPECT_EQ(hinweis("BitBtnEinSchrittZurueck"), "4 Rückschritt/e möglich");
    for (int i = 0; i < 4; ++i)
        klick("BitBtnEinSchrittZurueck");
    EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 1, 1}));
    EXPECT_FALSE(aktiv("BitBtnEinSchrittZurueck"));
    EXPECT_EQ(form->vorSchritte(), 4);
    // Forward replays the steps in their first order, so the first one brings back the first zoom,
    // from 1 to 0.5, and not the last view.
    klick("BitBtnEinschrittVor");
    EXPECT_EQ(sicht().xLaenge, 0.5L);
    EXPECT_EQ(form->graphListe.count(), 1);
}

TEST_F(Plotter2DTest, TheHistoryHoldsTenStepsAtMost)
{
    graph("x", clRed);
    // One zoom more than the history can hold: the oldest entry, the standard view with unit 1,
    // drops out.
    for (int i = 0; i < 11; ++i)
        klick("SpeedButtonXHinaus");
    EXPECT_EQ(form->rueckSchritte(), 10);
    int zurueck = 0;
    // The bound of 20 ends the loop should the button never become disabled.
    while (aktiv("BitBtnEinSchrittZurueck") && zurueck < 20) {
        klick("BitBtnEinSchrittZurueck");
        ++zurueck;
    }
    EXPECT_EQ(zurueck, 10);
    // ten steps back from the eleventh zoom: the view after the first
    EXPECT_EQ(sicht().xLaenge, 2);
}

TEST_F(Plotter2DTest, CentricZoomAboutTheCentreLeavesTwoEqualSteps)
{
    graph("x", clRed);
    const TAnsicht vorher = ansicht();
    klick("RadioButtonBildMittelpunkt");
    klick("SpeedButtonXYHinein");
    EXPECT_EQ(sicht().xLaenge, 0.5L);
    EXPECT_EQ(sicht().yLaenge, 0.5L);
    const TAnsicht gezoomt = ansicht();
    // One click on this zoom leaves two entries, and both hold the view from before the click. The
    // first step back therefore restores the view and the second changes nothing visible, yet both
    // are needed to empty the history.
    EXPECT_EQ(form->rueckSchritte(), 2);
    klick("BitBtnEinSchrittZurueck");
    EXPECT_EQ(ansicht(), vorher);
    klick("BitBtnEinSchrittZurueck");
    EXPECT_EQ(ansicht(), vorher);
    // Makes sure the zoom changed the view at all; otherwise the two comparisons above would hold
    // trivially.
    EXPECT_NE(gezoomt, vorher);
    // about the origin: one step
    klick("RadioButtonUrsprung");
    klick("SpeedButtonXYHinaus");
    EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 2, 2}));
    EXPECT_EQ(form->rueckSchritte(), 1);
}

// From the standard view the zoom about the picture's centre takes every
// tidy step in and out; where it can step no further it leaves the view and
// the history alone, refusing a unit below 2e-10 with its message and
// silently at 5e9.
TEST_F(Plotter2DTest, ZoomAboutTheCentreTakesEveryTidyStep)
{
    graph("x", clRed);
    klick("RadioButtonBildMittelpunkt");
    // One direction of zoom: the button, the units expected after each click in order, and the
    // messages of one further click at the end.
    struct Reihe {
        const char* knopf;
        std::vector<long double> laengen;
        std::vector<std::string> meldungen;  // of the click beyond the last
    };
    const Reihe reihen[] = {
        {"SpeedButtonXYHinein",
         {0.5L, 0.1L, 0.01L, 1e-3L, 1e-4L, 1e-5L, 1e-6L, 1e-7L, 1e-8L, 1e-9L},
         {"Die Ausschnittsbreite bzw. -höhe ist zu klein"}},
        {"SpeedButtonXYHinaus",
         {2, 5, 10, 20, 50, 100, 200, 500, 1e3L, 2e3L, 5e3L, 1e4L, 2e4L, 5e4L, 1e5L, 2e5L, 5e5L,
          1e6L, 2e6L, 5e6L, 1e7L, 2e7L, 5e7L, 1e8L, 2e8L, 5e8L, 1e9L, 2e9L, 5e9L},
         {}},
    };
    for (const Reihe& r : reihen) {
        SCOPED_TRACE(r.knopf);
        // Both rows count from the standard view, so the second must not start where the first one
        // ended.
        klick("SpeedButtonRuecksetzen");
        dienste.meldungen.clear();
        for (long double soll : r.laengen) {
            SCOPED_TRACE(double(soll));
            klick(r.knopf);
            EXPECT_EQ(ansicht(), (TAnsicht{480, 240, soll, soll}));
        }
        EXPECT_TRUE(dienste.meldungen.empty());
        const TAnsicht amRand = ansicht();
        const int schritte = form->rueckSchritte();
        klick(r.knopf);
        EXPECT_EQ(ansicht(), amRand);
        EXPECT_EQ(form->rueckSchritte(), schritte);
        EXPECT_EQ(dienste.meldungen, r.meldungen);
    }
    // the graph is drawn in the last view
    EXPECT_TRUE(kurveBei(2e10L, 2e10L, clRed));
}

// A view beside the origin, at every scale: each step keeps the middle
// pixel's coordinates to within half a pixel of the new unit, and a step
// that would take a unit below 2e-10 or the origin's pixel beyond 32 bits
// is refused where the view stands, without moving the picture.
TEST_F(Plotter2DTest, ZoomAboutTheCentreBesideTheOriginStopsInPlace)
{
    graph("x", clRed);
    klick("RadioButtonBildMittelpunkt");
    // xHinein and yHinein give the units after each step inwards, and their length is the number
    // of steps that must succeed. Outwards only the number of steps and the final view are given.
    struct Fall {
        const char* ecken[4];  // the typed window the zoom starts from
        std::vector<long double> xHinein, yHinein;
        TAnsicht amEndeHinaus;  // after the last step out, at 5e9
        int schritteHinaus;
    };
    // In the second case y reaches 5e9 while x is at 1e9, and the next click is refused for both
    // axes together. In the third, 1e12 lies 1e12 / 5e9 * 40 = 8000 pixels right of the origin,
    // hence x0 = 480 - 8000 = -7520. Its way in ends at 2e4, where that distance is 2e9 pixels; at
    // 1e4 it would be 4e9, more than 32 signed bits hold.
    const Fall faelle[] = {
        {{"1E-9", "1E-8", "5E-8", "1E-9"},
         {1e-7L, 1e-8L, 1e-9L},
         {1e-7L, 1e-8L, 1e-9L},
         {480, 240, 5e9L, 5e9L},
         36},
        {{"1", "3", "2", "1"},
         {5e-3L, 5e-4L, 5e-5L, 5e-6L, 5e-7L, 5e-8L},
         {2e-2L, 2e-3L, 2e-4L, 2e-5L, 2e-6L, 2e-7L},
         {480, 240, 1e9L, 5e9L},
         29},
        {{"1E12", "1E12+1E8", "1E12+1E8", "1E12"},
         {5e5L, 2e5L, 1e5L, 5e4L, 2e4L},
         {5e5L, 2e5L, 1e5L, 5e4L, 2e4L},
         {-7520, 8241, 5e9L, 5e9L},
         11},
    };
    const std::vector<std::string> zuKlein{"Die Ausschnittsbreite bzw. -höhe ist zu klein"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ecken[0]);
        for (const char* knopf : {"SpeedButtonXYHinein", "SpeedButtonXYHinaus"}) {
            SCOPED_TRACE(knopf);
            // Compared as a std::string, since comparing two char pointers would compare addresses
            // and not the text.
            const bool hinein = std::string(knopf) == "SpeedButtonXYHinein";
            klick("SpeedButtonRuecksetzen");
            ausschnittEingeben(f.ecken[0], f.ecken[1], f.ecken[2], f.ecken[3]);
            dienste.meldungen.clear();
            const std::size_t schritte = hinein ? f.xHinein.size() : std::size_t(f.schritteHinaus);
            for (std::size_t i = 0; i < schritte; ++i) {
                SCOPED_TRACE(i);
                // Read anew before each click, so the tolerance applies to a single step and not
                // to the sum of all steps so far.
                const long double cx = sicht().xPixelToXKoordinate(480);
                const long double cy = sicht().yPixelToYKoordinate(240);
                klick(knopf);
                if (hinein) {
                    EXPECT_EQ(sicht().xLaenge, f.xHinein[i]);
                    EXPECT_EQ(sicht().yLaenge, f.yHinein[i]);
                }
                // A unit covers 40 pixels, so half a pixel is the unit divided by 80: at unit 2
                // that is 0.025. The factor 1.0001 leaves room for rounding in the arithmetic.
                EXPECT_LE(std::fabs(sicht().xPixelToXKoordinate(480) - cx),
                          sicht().xLaenge / 80 * 1.0001L);
                EXPECT_LE(std::fabs(sicht().yPixelToYKoordinate(240) - cy),
                          sicht().yLaenge / 80 * 1.0001L);
            }
            if (!hinein) {
                EXPECT_EQ(ansicht(), f.amEndeHinaus);
            }
            EXPECT_TRUE(dienste.meldungen.empty());
            const TAnsicht amRand = ansicht();
            const int rueck = form->rueckSchritte();
            klick(knopf);
            EXPECT_EQ(ansicht(), amRand);
            EXPECT_EQ(form->rueckSchritte(), rueck);
            EXPECT_EQ(dienste.meldungen, hinein ? zuKlein : std::vector<std::string>{});
        }
    }
}

TEST_F(Plotter2DTest, TheWheelZoomsButKeepsToTheLimits)
{
    graph("x", clRed);
    const QPoint mitte(480, 240);
    rad(mitte, 120);
    EXPECT_EQ(sicht().xLaenge, 0.5L);
    rad(mitte, -120);
    EXPECT_EQ(sicht().xLaenge, 1);
    // at the smallest unit the wheel does nothing, not even a step
    form->ansicht().setKoordinatenWerte(480, 240, 2e-10L, 1);
    // The view was set directly on the form's own object, past the buttons, so the count is read
    // only now, as the value the wheel must leave alone. Only x is at the limit; y at 1 could
    // still go further, but the notch is refused as a whole.
    const int schritte = form->rueckSchritte();
    rad(mitte, 120);
    EXPECT_EQ(sicht().xLaenge, 2e-10L);
    EXPECT_EQ(form->rueckSchritte(), schritte);
}

TEST_F(Plotter2DTest, DraggingMovesThePictureInGridSteps)
{
    graph("x", clRed);
    druecken({400, 200});
    // No mode was chosen before the press: pressing in the picture switches to moving by itself.
    EXPECT_TRUE(finde<QRadioButton>("RadioButtonVerschieben")->isChecked());
    ziehen({415, 210});  // 18 pixels: not yet
    EXPECT_EQ(sicht().x0, 480);
    EXPECT_EQ(form->rueckSchritte(), 0);
    ziehen({430, 200});  // 30 to the right
    ziehen({430, 230});  // 30 down, after the first step
    loslassen({430, 230});
    // A pull of 30 pixels already moves the picture by a whole grid step of 40, so 480 becomes 520
    // and 240 becomes 280, while the 18 pixels before were too short.
    EXPECT_EQ(sicht().x0, 520);
    EXPECT_EQ(sicht().y0, 280);
    // one step for the whole drag
    EXPECT_EQ(form->rueckSchritte(), 1);
    klick("BitBtnEinSchrittZurueck");
    EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 1, 1}));
}

TEST_F(Plotter2DTest, ARubberBandSetsTheWindow)
{
    graph("x", clRed);
    // The mode has to be set before the press, because a press without it starts moving the
    // picture.
    klick("RadioButtonAusschnittBenutzer");
    EXPECT_EQ(finde<QStatusBar>("StatusBar")->currentMessage().toStdString(),
              "Zu zoomendes Rechteck bei gedrückter Maustaste aufziehen");
    // from (-4; 4) to (4; -4): 8 units over 960 and over 480 pixels,
    // rounded to tidy units
    druecken({320, 80});
    ziehen({500, 300});
    ziehen({640, 400});
    loslassen({640, 400});
    // 8 units over 960 / 40 = 24 grid steps are 0.33 a step, taken as 0.2; over 480 / 40 = 12
    // steps they are 0.67, taken as 0.5.
    EXPECT_EQ(sicht().xLaenge, 0.2L);
    EXPECT_EQ(sicht().yLaenge, 0.5L);
    EXPECT_EQ(form->rueckSchritte(), 1);
    // a band without width is refused and leaves no trace in the picture
    const QImage vorher = form->bild().picture().copy();
    druecken({100, 100});
    ziehen({100, 200});
    loslassen({100, 200});
    EXPECT_EQ(dienste.meldungen,
              (std::vector<std::string>{"Die Eingaben definieren keinen Ausschnitt"}));
    // Compares the whole picture with the copy made before the drag, so any remnant of the band
    // drawn while dragging would show.
    EXPECT_EQ(form->bild().picture(), vorher);
    EXPECT_EQ(form->rueckSchritte(), 1);
}

TEST_F(Plotter2DTest, ATypedWindowIsReadAsNumbersOrTerms)
{
    graph("x", clRed);
    klick("BitBtnAusschnitt");
    EXPECT_TRUE(finde<QWidget>("PanelAusschnitt")->isVisibleTo(form.get()));
    // The panel opens with the corners of the current view: the left edge is (0 - 480) / 40 = -12,
    // the lower edge (240 - 480) / 40 = -6.
    EXPECT_EQ(finde<QLineEdit>("edtOLx")->text().toStdString(), "-12");
    EXPECT_EQ(finde<QLineEdit>("edtURy")->text().toStdString(), "-6");
    EXPECT_EQ(finde<QStatusBar>("StatusBar")->currentMessage().toStdString(),
              "Daten für das zu zoomende Rechteck eingeben");

    struct Fall {
        const char* olx;
        const char* oly;
        const char* urx;
        const char* ury;
        const char* meldung;  // nullptr: the window is taken
    };
    // The window that is taken stands last, because the view is not reset between the cases and
    // the refused ones are compared with the standard view. Its 48 units over 24 steps and 24
    // units over 12 steps give unit 2 on both axes; "2*6" shows that a term is evaluated.
    const Fall faelle[] = {
        {"5", "1", "-5", "-1", "Die Eingaben definieren keinen Ausschnitt"},
        {"a", "1", "5", "-1", "Keine gültigen Eingaben"},
        {"-24", "2*6", "24", "-12", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.olx);
        dienste.meldungen.clear();
        ausschnittEingeben(f.olx, f.oly, f.urx, f.ury);
        // Confirming closes the panel even when the input is refused.
        EXPECT_FALSE(finde<QWidget>("PanelAusschnitt")->isVisibleTo(form.get()));
        if (f.meldung != nullptr) {
            EXPECT_EQ(dienste.meldungen, (std::vector<std::string>{f.meldung}));
            EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 1, 1}));
        } else {
            EXPECT_TRUE(dienste.meldungen.empty());
            EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 2, 2}));
        }
    }
    klick("BitBtnAusschnitt");
    klick("BitBtnAbbruch");
    EXPECT_FALSE(finde<QWidget>("PanelAusschnitt")->isVisibleTo(form.get()));
    EXPECT_EQ(finde<QStatusBar>("StatusBar")->currentMessage().toStdString(), "");
}

// The reason for refusing typed edges is found on the typed values: edges
// that differ only beyond the 80-bit numbers span a window too narrow to
// draw, equal or swapped edges none; huge edges get the message for a
// window too large, at every scale.
TEST_F(Plotter2DTest, TypedEdgesAreJudgedAsTyped)
{
    graph("x", clRed);
    const std::string keiner = "Die Eingaben definieren keinen Ausschnitt";
    const std::string klein = "Die Ausschnittsbreite bzw. -höhe ist zu klein";
    const std::string gross = "Die Ausschnittsbreite bzw. -höhe ist zu groß";
    // 1 + 10^-20, typed with a decimal comma. Numbers with a 64-bit mantissa lie about 10^-19
    // apart just above 1, so this one becomes exactly 1 when converted; only the typed digits tell
    // the two apart.
    const char* const knapp = "1,00000000000000000001";
    struct Fall {
        const char* olx;
        const char* oly;
        const char* urx;
        const char* ury;
        std::string meldung;  // empty: the window is taken
    };
    // The smallest unit allowed is 2e-10. From 3 to 3,0000000048 are 4.8e-9 over 24 steps, exactly
    // 2e-10, and the window is taken; with 4.7e-9 the unit is about 1.96e-10 and it is refused.
    // Upwards there are only 12 steps, so there 2.4e-9 is enough.
    const Fall faelle[] = {
        {"1", "1", knapp, "-1", klein},
        {"-1", knapp, "1", "1", klein},
        {"1", "1", "1", "-1", keiner},
        {knapp, "1", "1", "-1", keiner},
        {"-1", "1", "1", knapp, keiner},
        {"1", "1", "1+10^(-20)", "-1", klein},
        {"-1E300", "1", "1E300", "-1", gross},
        {"1E300", "1", "1,0000000001E300", "-1", gross},
        {"-1", "1E300", "1", "-1E300", gross},
        // apart by 10^12, but not in 80 bits: the unit decides
        {"10^40", "1", "10^40+10^12", "-1", gross},
        {"10^40", "1", "10^40+1", "-1", klein},
        {"1E-9", "1E-9", "2E-9", "0", klein},
        {"1E12", "1", "1E12+1E5", "-1", klein},
        // the tidy unit 10^4 would put the kept corner 4*10^9 pixels from
        // the origin
        {"1E12", "1", "1E12+1E6", "-1", klein},
        {"1E12", "1", "1E12+1E7", "-1", ""},
        {"-1E-7", "1E-7", "1E-7", "-1E-7", ""},
        // units of exactly 2e-10, whose 80-bit values fall below it
        {"3", "1", "3,0000000048", "-1", ""},
        {"3E-9", "1", "7,8E-9", "-1", ""},
        {"1", "1,0000000024", "2", "1", ""},
        {"3", "1", "3,0000000047", "-1", klein},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.olx) + " " + f.oly + " " + f.urx + " " + f.ury);
        // Windows that are taken change the view, so each case starts again from the standard one.
        klick("SpeedButtonRuecksetzen");
        const TAnsicht vorher = ansicht();
        dienste.meldungen.clear();
        ausschnittEingeben(f.olx, f.oly, f.urx, f.ury);
        if (f.meldung.empty()) {
            EXPECT_TRUE(dienste.meldungen.empty());
            EXPECT_NE(ansicht(), vorher);
        } else {
            EXPECT_EQ(dienste.meldungen, (std::vector<std::string>{f.meldung}));
            EXPECT_EQ(ansicht(), vorher);
        }
    }
}

// A typed window beside the origin is drawn from its typed upper-left
// corner: the grid unit is rounded, the corner stays at the picture's
// upper-left pixel, and the panel opened again shows it, at every scale.
TEST_F(Plotter2DTest, TypedWindowsKeepTheirUpperLeftCorner)
{
    graph("x", clRed);
    struct Fall {
        const char* olx;
        const char* oly;
        const char* urx;
        const char* ury;
        long double x, y;  // the typed corner
        const char* olxText;  // the corner as the panel shows it again
        const char* olyText;
    };
    // The panel's text is rounded: 1e-9 appears as "0", so for the first case only the pixel check
    // shows that the corner was kept. Large corners are written out in full, without an exponent.
    const Fall faelle[] = {
        {"1E-9", "1E-8", "5E-8", "1E-9", 1e-9L, 1e-8L, "0", "0"},
        {"1", "3", "2", "1", 1, 3, "1", "3"},
        {"0,7", "3,3", "5,1", "0,2", 0.7L, 3.3L, "0,7", "3,3"},
        {"1E12", "1E12+1E8", "1E12+1E8", "1E12", 1e12L, 1e12L + 1e8L, "1000000000000", "1000100000000"},
        {"-1E12-1E8", "-1E12", "-1E12", "-1E12-1E8", -1e12L - 1e8L, -1e12L, "-1000100000000", "-1000000000000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.olx);
        klick("SpeedButtonRuecksetzen");
        dienste.meldungen.clear();
        ausschnittEingeben(f.olx, f.oly, f.urx, f.ury);
        EXPECT_TRUE(dienste.meldungen.empty());
        EXPECT_EQ(sicht().xKoordinateToXPixel(f.x), 0);
        EXPECT_EQ(sicht().yKoordinateToYPixel(f.y), 0);
        klick("BitBtnAusschnitt");
        EXPECT_EQ(finde<QLineEdit>("edtOLx")->text().toStdString(), f.olxText);
        EXPECT_EQ(finde<QLineEdit>("edtOLy")->text().toStdString(), f.olyText);
        // Closed by cancelling, so that the rounded text is not read back as a new window.
        klick("BitBtnAbbruch");
    }
}

TEST_F(Plotter2DTest, DeletedGraphsComeBackWithTheStepBefore)
{
    graph("x", clBlack);
    graph("x^2", clRed);
    graph("x^3", clGreen);
    klick("SpeedButtonLoescheLetztenGraphen");
    EXPECT_EQ(form->graphListe.count(), 2);
    EXPECT_FALSE(kurveBei(1.5L, 3.375L, clGreen));
    // farbSet holds the numbers of colours no graph is using. 3 belongs to the third, green graph:
    // it returns to the set when the graph is deleted and leaves it again when a step back
    // restores the graph.
    EXPECT_TRUE(form->farbSet.contains(3));
    klick("SpeedButtonLoescheAlleGraphen");
    EXPECT_TRUE(form->graphListe.empty());
    EXPECT_FALSE(aktiv("SpeedButtonLoescheLetztenGraphen"));
    EXPECT_FALSE(aktiv("SpeedButtonLoescheAlleGraphen"));
    EXPECT_FALSE(kurveBei(1.5L, 2.25L, clRed));

    // Steps back undo the deletions in reverse order: first the two graphs removed together, then
    // the single one.
    klick("BitBtnEinSchrittZurueck");
    EXPECT_EQ(form->graphListe.count(), 2);
    EXPECT_TRUE(kurveBei(1.5L, 2.25L, clRed));
    EXPECT_FALSE(form->farbSet.contains(2));
    klick("BitBtnEinSchrittZurueck");
    EXPECT_EQ(form->graphListe.count(), 3);
    EXPECT_TRUE(kurveBei(1.5L, 3.375L, clGreen));
    EXPECT_FALSE(form->farbSet.contains(3));
    klick("BitBtnEinschrittVor");
    EXPECT_EQ(form->graphListe.count(), 2);
}

TEST_F(Plotter2DTest, ResetPanGridAndAxes)
{
    graph("x", clRed);
    klick("SpeedButtonRuecksetzen");
    // Resetting a view that is already the standard one records no step; the reset further down,
    // after two moves, does.
    EXPECT_EQ(form->rueckSchritte(), 0);
    // The signals are emitted by hand in place of a click, as a press and its release. Each such
    // pair moves the picture by one grid step of 40 pixels and leaves one entry in the history.
    finde<QToolButton>("SpeedButtonRechts")->pressed();
    finde<QToolButton>("SpeedButtonRechts")->released();
    EXPECT_EQ(sicht().x0, 520);
    finde<QToolButton>("SpeedButtonHoch")->pressed();
    finde<QToolButton>("SpeedButtonHoch")->released();
    EXPECT_EQ(sicht().y0, 200);
    EXPECT_EQ(form->rueckSchritte(), 2);
    klick("SpeedButtonRuecksetzen");
    EXPECT_EQ(ansicht(), (TAnsicht{480, 240, 1, 1}));
    EXPECT_EQ(form->rueckSchritte(), 3);

    // the grid line at x = 3 (not on the graph) goes with the check box
    const int spalte = sicht().xKoordinateToXPixel(3);
    // Column 480 + 3 * 40 = 600. Row 10 lies between the horizontal grid lines, which are 40 rows
    // apart, and far from the graph, which passes this column at row 120, so the colour can only
    // come from the vertical line.
    EXPECT_EQ(pixel(spalte, 10), clSilver);
    klick("CheckBoxGitterlinien");
    EXPECT_EQ(pixel(spalte, 10), clWhite);
    form->ansicht().setKoordinatenWerte(5000, 5000, 1, 1);
    // The origin now lies far outside the picture. The first click switches the axes off and gives
    // no message; the second switches them on again, and only then is it reported that neither can
    // be seen.
    klick("CheckBoxAchsen");
    EXPECT_TRUE(dienste.meldungen.empty());
    klick("CheckBoxAchsen");
    EXPECT_EQ(dienste.meldungen,
              (std::vector<std::string>{"Keine Koordinatenachse liegt im Zeichenfeld"}));
}

TEST_F(Plotter2DTest, PrintCopyAndClose)
{
    graph("x", clRed);
    klick("BitBtnDrucken");
    EXPECT_EQ(dienste.anzahlDruckerEinrichten, 1);
    ASSERT_EQ(dienste.gedruckteBilder.size(), 1u);
    klick("BitBtnKopieren");
    EXPECT_EQ(QGuiApplication::clipboard()->image(), form->bild().picture());

    // A zoom and a step back leave something to go forward to, so that the checks after closing
    // show that this history is emptied too.
    klick("SpeedButtonXHinein");
    klick("BitBtnEinSchrittZurueck");
    ASSERT_EQ(form->vorSchritte(), 1);
    klick("BitBtnSchliessen");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->graphListe.empty());
    EXPECT_EQ(form->rueckSchritte(), 0);
    EXPECT_EQ(form->vorSchritte(), 0);
    EXPECT_FALSE(aktiv("BitBtnEinschrittVor"));
    // With this flag cleared, the next graph does not take over the view of the closed window.
    EXPECT_FALSE(form->koordinatenSystemGezeichnet);
    // the next graph chooses its view afresh and shows the window
    graph("x", clRed);
    EXPECT_TRUE(form->isVisible());
}

}  // namespace

}  // namespace test_Plotter2DTest
