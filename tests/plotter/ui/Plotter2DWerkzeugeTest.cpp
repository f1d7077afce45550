#include "plotter/ui/Plotter2D.h"

#include "calculus/analysisPlotterPartner.h"
#include "calculus/analysisUnit.h"
#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "linalg2d/punktRecords.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "stochastics/stochastikPlotterPartner.h"
#include "stochastics/stochastikUnit.h"
#include "tests/rechenUhr.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test_Plotter2DWerkzeugeTest {

// The plotter window's mouse tools, integral and distribution pictures and
// panels, with the analysis and stochastics objects as its partners.

namespace {

using A = TAlgorithmenArt;

int spalte(long double x)
{
    return 480 + static_cast<int>(std::lround(static_cast<double>(40 * x)));
}

int zeile(long double y)
{
    return 240 - static_cast<int>(std::lround(static_cast<double>(40 * y)));
}

// The function-determination page's spiral as the panel sees it; its
// drawing notes whether the navigation was free.
class SpiralPartner : public TPlotterPartner {
public:
    TSpirale sp{clRed, TVektorR2{1, 0}, 1.5L, 3, true};
    bool demo = false;
    std::vector<bool> navigationBeimZeichnen;
    TFormPlotter2D* form = nullptr;

    TSpirale* aktuelleSpirale() override { return &sp; }
    bool spiraldemo() const override { return demo; }
    void spiraldemoSetzen(bool an) override { demo = an; }
    void spiraleZeichnen(TDrawTermtree&, const TSpirale&, bool) override
    {
        navigationBeimZeichnen.push_back(form->GroupBoxVerschiebung->isEnabled());
    }
};

class Plotter2DWerkzeugeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_plotter_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    void SetUp() override
    {
        installiereDienste(&dienste);
        stochastikPartner.tabErwartungswert = [this] { return tabMittel; };
        form = std::make_unique<TFormPlotter2D>();
        form->partnerSetzen(&partner);
        // the standard view stays
        form->ausschnittAenderung = false;
        form->graphenListeZeichnen(true);
    }
    void TearDown() override
    {
        form.reset();
        installiereDienste(nullptr);
    }

    template <class T>
    T* finde(const char* name)
    {
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void klick(const char* name) { finde<QAbstractButton>(name)->click(); }
    std::string text(const char* name) { return finde<TLabeledEdit>(name)->text().toStdString(); }

    void maus(QEvent::Type art, QPoint p, Qt::MouseButton knopf, Qt::MouseButtons knoepfe)
    {
        QMouseEvent e(art, QPointF(p), form->Image2D->mapToGlobal(QPointF(p)), knopf, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(form->Image2D, &e);
    }

    // A term graph with the bounds a and b marked on it, as the analysis
    // page hands the numeric pictures to the plotter.
    void mitGrenzen(const std::string& term, A art, long double a, long double b)
    {
        TDiffTermTree t(term, "x", TOption{});
        t.build();
        ASSERT_TRUE(t.noError()) << term;
        TSortListe punkte;
        for (long double x : {a, b})
            punkte.insert(new TTPunkt(TVektorR2{x, t.treeValue(x)}, TPunktArt::SonstigerPunkt, clRed));
        form->zeichneNeuenGraph(t, true, nullptr, &punkte, TIntervall{}, clBlack, art, TKurvenArt::polynomKurve);
    }
    void graph(const std::string& term, A art = A::normal)
    {
        TDiffTermTree t(term, "x", TOption{});
        t.build();
        form->zeichneNeuenGraph(t, true, nullptr, nullptr, TIntervall{}, form->neueFarbe(), art,
                                TKurvenArt::polynomKurve);
    }
    TColor pixel(long double x, long double y, int dy = 0)
    {
        return form->bild().canvas.pixel(spalte(x), zeile(y) + dy);
    }
    TColor schraffur() { return farbeAlsRgb(form->schraffurFarbe); }

    TDiensteRecorder dienste;
    TAnalysisMethoden analysis;
    TStochastikMethoden stochastik;
    TStochastikPlotterPartner stochastikPartner{stochastik};
    TAnalysisPlotterPartner partner{analysis, &stochastikPartner};
    std::string tabMittel = "0";
    std::unique_ptr<TFormPlotter2D> form;
};

TEST_F(Plotter2DWerkzeugeTest, LeftRectanglesOfXSquaredShowTheirBarsAndValue)
{
    analysis.anzNumerischeIntervalle = 4;
    mitGrenzen("x^2", A::integralLinksRechtecke, 0, 2);
    EXPECT_EQ(text("LabeledEditNaeherung"), "1,75");
    EXPECT_EQ(form->EditAnzTeilintervalle->text().toStdString(), "4");
    EXPECT_EQ(form->EditMeldung->text().toStdString(),
              "Mit links liegenden Rechtecken angenähertes bestimmtes Integral von f(x)=x^2");
    ASSERT_TRUE(form->GroupBoxFarbeSchraffur->isVisibleTo(form.get()));
    EXPECT_EQ(form->GroupBoxFarbeSchraffur->title().toStdString(), "Einfärben");
    klick("BitBtnFarbeSchraffur");
    EXPECT_TRUE(form->flaecheGefaerbt);
    EXPECT_EQ(form->BitBtnFarbeSchraffur->text().toStdString(), "Einfärbung entfernen");
    // bars of heights 0; 0,25; 1; 2,25, filled in the hatch colour
    const long double hoehen[] = {0, 0.25L, 1, 2.25L};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const long double mitte = 0.25L + 0.5L * k;
        EXPECT_NE(pixel(mitte, hoehen[k], -3), schraffur());
        if (hoehen[k] > 0) {
            EXPECT_EQ(pixel(mitte, hoehen[k], 3), schraffur());
        }
    }
    // eight strips: a new value and picture, no history step
    const int schritte = form->rueckSchritte();
    form->ScrollBarAnzTeilintervalle->setValue(8);
    EXPECT_EQ(text("LabeledEditNaeherung"), "2,1875");
    EXPECT_EQ(form->EditAnzTeilintervalle->text().toStdString(), "8");
    EXPECT_EQ(analysis.anzNumerischeIntervalle, 8);
    EXPECT_EQ(form->rueckSchritte(), schritte);
    // the seventh bar now starts at 1,5 with the height 2,25
    EXPECT_EQ(pixel(1.625L, 2.25L, 3), schraffur());
    EXPECT_NE(pixel(1.625L, 2.25L, -3), schraffur());
}

TEST_F(Plotter2DWerkzeugeTest, ATrapezoidAcrossTheAxisBecomesTwoTriangles)
{
    analysis.berechnungAnalysis = TBerechnungAnalysis::berechneBestimmtesIntegralNumerisch;
    analysis.anzNumerischeIntervalle = 1;
    mitGrenzen("x", A::integralTrapeze, -1, 1);
    EXPECT_EQ(text("LabeledEditNaeherung"), "0");
    klick("BitBtnFarbeSchraffur");
    // the part under the axis is lighter while a definite integral is shown
    EXPECT_EQ(pixel(0.5L, 0.2L), schraffur());
    EXPECT_EQ(pixel(-0.5L, -0.2L), farbeAufhellen(schraffur()));
    EXPECT_NE(pixel(-0.5L, 0.2L), farbeAufhellen(schraffur()));
    EXPECT_NE(pixel(0.5L, -0.2L), schraffur());
}

TEST_F(Plotter2DWerkzeugeTest, SimpsonParabolasAreHatchedOnRequest)
{
    analysis.anzNumerischeIntervalle = 2;
    mitGrenzen("x^2", A::integralSimpson, 0, 2);
    EXPECT_EQ(text("LabeledEditNaeherung").substr(0, 6), "2,6666");
    EXPECT_EQ(form->GroupBoxFarbeSchraffur->title().toStdString(), "Schraffieren");
    EXPECT_EQ(form->lSimpson, 0);
    EXPECT_EQ(form->rSimpson, 2);
    const auto gestrichen = [this] {
        int n = 0;
        for (int y = zeile(1); y < zeile(0); ++y)
            n += form->bild().canvas.pixel(spalte(1.5L), y) == schraffur();
        return n;
    };
    EXPECT_EQ(gestrichen(), 0);
    klick("BitBtnFarbeSchraffur");
    EXPECT_TRUE(form->schraffiert);
    EXPECT_GT(gestrichen(), 30);
    klick("BitBtnFarbeSchraffur");
    EXPECT_FALSE(form->schraffiert);
    EXPECT_EQ(gestrichen(), 0);
}

// Where the rule's sum cannot be given, the picture says why as the
// analysis page does, shows no value and fills no strip; a count whose
// nodes miss the gap does not bring the picture back: the gap between the
// nodes is named as the page's tasks name it (before, three strips summed
// over the pole at 0 and gave -0,666...).
TEST_F(Plotter2DWerkzeugeTest, AStripSumThatCannotBeGivenShowsTheMessageAndNoStrips)
{
    const auto gefuellt = [this] {
        int n = 0;
        for (int x = spalte(-1); x <= spalte(1); ++x)
            for (int y = zeile(4); y <= zeile(-4); ++y)
                n += form->bild().canvas.pixel(x, y) == schraffur();
        return n;
    };
    const std::string luecke = "Die Funktion ist nicht im gesamten Intervall definiert: ";
    // four left rectangles of 1/x on [-1; 1]: the node 0 is a gap
    analysis.anzNumerischeIntervalle = 4;
    mitGrenzen("1/x", A::integralLinksRechtecke, -1, 1);
    klick("BitBtnFarbeSchraffur");
    ASSERT_TRUE(form->flaecheGefaerbt);
    const std::string meldung = form->EditMeldung->text().toStdString();
    EXPECT_EQ(meldung.rfind(luecke, 0), 0u) << meldung;
    EXPECT_NE(meldung.find("an der Stelle 0"), std::string::npos) << meldung;
    EXPECT_EQ(text("LabeledEditNaeherung"), "");
    EXPECT_EQ(gefuellt(), 0);
    // three strips: nodes -1, -1/3, 1/3, the gap between them
    form->ScrollBarAnzTeilintervalle->setValue(3);
    EXPECT_EQ(form->EditMeldung->text().toStdString(),
              luecke + "Die Definitionslücke 0 des Funktionsterms 1/x liegt im (berechneten) Integrationsintervall");
    EXPECT_EQ(text("LabeledEditNaeherung"), "");
    EXPECT_EQ(gefuellt(), 0);
    form->ScrollBarAnzTeilintervalle->setValue(4);
    EXPECT_EQ(form->EditMeldung->text().toStdString(), meldung);
    EXPECT_EQ(text("LabeledEditNaeherung"), "");
    EXPECT_EQ(gefuellt(), 0);

    // Simpson's parabolas beside the gap are not hatched on request either.
    analysis.anzNumerischeIntervalle = 4;
    form->graphListe.clear();
    mitGrenzen("1/x", A::integralSimpson, -1, 1);
    ASSERT_EQ(form->GroupBoxFarbeSchraffur->title().toStdString(), "Schraffieren");
    klick("BitBtnFarbeSchraffur");
    EXPECT_TRUE(form->schraffiert);
    EXPECT_EQ(form->EditMeldung->text().toStdString().rfind(luecke, 0), 0u);
    EXPECT_EQ(gefuellt(), 0);
    klick("BitBtnFarbeSchraffur");
    EXPECT_FALSE(form->schraffiert);

    // A term whose parts nearly cancel: exact values at 10 nodes, but not
    // at 10000 within a click; that message stands alone, as on the page.
    analysis.anzNumerischeIntervalle = 10;
    form->graphListe.clear();
    mitGrenzen("ln(2*x)-ln(2)-ln(x)+10^(-30)", A::integralTrapeze, 0.25L, 10);
    EXPECT_EQ(text("LabeledEditNaeherung"), "9,75*10^(-30)");
    form->ScrollBarAnzTeilintervalle->setValue(10000);
    EXPECT_EQ(form->EditMeldung->text().toStdString(),
              "Die Funktionswerte lassen sich nicht an allen Stützstellen mit vertretbarem Aufwand genau genug "
              "berechnen, da sich Teile des Funktionsterms dort fast aufheben. Wählen Sie weniger Teilintervalle.");
    EXPECT_EQ(text("LabeledEditNaeherung"), "");
}

// A new strip count names a gap that lies between all the nodes, for
// every rule and at every scale (a pole of 1/(x^2-2) at sqrt(2), which no
// node of 10 strips on [1; 2] meets); the sum beside it stays.
TEST_F(Plotter2DWerkzeugeTest, ANewStripCountNamesAGapBetweenTheNodes)
{
    const std::string lueckeText = "Die Definitionslücke ";
    const std::string luecke = "Die Funktion ist nicht im gesamten Intervall definiert: " + lueckeText;
    const struct {
        const char* term;
        long double a, b;
        const char* stelle;
    } faelle[] = {
        {"1/(x^2-2)", 1, 2, "1,4142135623731 des Funktionsterms 1/(x^2-2)"},
        {"1/(x^2-2*10^(-18))", 1e-9L, 2e-9L, "1,4142135623731*10^(-9) des Funktionsterms"},
        {"1/(x^2-2*10^24)", 1e12L, 2e12L, "1414213562373,1 des Funktionsterms"},
    };
    for (const auto& f : faelle) {
        for (const A art : {A::integralLinksRechtecke, A::integralTrapeze, A::integralSimpson,
                            A::flaechenMittenRechtecke, A::bogenlaengeSehnen}) {
            SCOPED_TRACE(std::string(f.term) + " kind " + std::to_string(static_cast<int>(art)));
            analysis.anzNumerischeIntervalle = 2;
            form->graphListe.clear();
            mitGrenzen(f.term, art, f.a, f.b);
            for (const int n : {10, 1000}) {
                const auto start = RechenUhr::now();
                form->ScrollBarAnzTeilintervalle->setValue(n);
                EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
                const std::string meldung = form->EditMeldung->text().toStdString();
                EXPECT_EQ(meldung.rfind(art == A::bogenlaengeSehnen ? lueckeText : luecke, 0), 0u) << meldung;
                EXPECT_NE(meldung.find(f.stelle), std::string::npos) << meldung;
                EXPECT_EQ(text("LabeledEditNaeherung"), "");
            }
        }
    }
    // beside the gap: [1; 1,4] in 10 left rectangles
    analysis.anzNumerischeIntervalle = 2;
    form->graphListe.clear();
    mitGrenzen("1/(x^2-2)", A::integralLinksRechtecke, 1, 1.4L);
    form->ScrollBarAnzTeilintervalle->setValue(10);
    EXPECT_EQ(form->EditMeldung->text().toStdString(),
              "Mit links liegenden Rechtecken angenähertes bestimmtes Integral von f(x)=1/(x^2-2)");
    EXPECT_NE(text("LabeledEditNaeherung"), "");
}

TEST_F(Plotter2DWerkzeugeTest, SumsBetweenCurvesAndOverPiecesLeaveOutWhatCannotBeGiven)
{
    analysis.anzNumerischeIntervalle = 2;
    // between 1/x and x on [-1; 1]: the difference has the gap 0 at a node
    TSortListe punkte;
    punkte.insert(new TTPunkt(TVektorR2{-1, -1}, TPunktArt::SonstigerPunkt, clRed));
    punkte.insert(new TTPunkt(TVektorR2{1, 1}, TPunktArt::SonstigerPunkt, clRed));
    for (const char* term : {"1/x", "x"}) {
        TDiffTermTree t(term, "x", TOption{});
        t.build();
        form->zeichneNeuenGraph(t, true, nullptr, &punkte, TIntervall{}, form->neueFarbe(), A::zwischenTrapeze,
                                TKurvenArt::polynomKurve);
    }
    std::string meldung = form->EditMeldung->text().toStdString();
    EXPECT_EQ(meldung.rfind("Die Differenzfunktion ist nicht im gesamten Intervall definiert: ", 0), 0u) << meldung;
    EXPECT_EQ(text("LabeledEditNaeherung"), "");

    // pieces: x on [0; 1] and 1/x on [-1; 1] in four strips, whose middle
    // node is the gap (the strips before it sum to -0,75); the total is
    // that of the first piece alone
    analysis.anzNumerischeIntervalle = 4;
    form->graphListe.clear();
    const struct {
        const char* term;
        long double links, rechts;
    } stuecke[] = {{"x", 0, 1}, {"1/x", -1, 1}};
    for (const auto& st : stuecke) {
        TDiffTermTree t(st.term, "x", TOption{});
        t.build();
        form->zeichneNeuenGraph(t, true, nullptr, nullptr, TIntervall{false, false, st.links, st.rechts},
                                form->neueFarbe(), A::abschnittIntegralTrapeze, TKurvenArt::polynomKurve);
    }
    EXPECT_EQ(text("LabeledEditNaeherung"), "0,5");
    meldung = form->EditMeldung->text().toStdString();
    EXPECT_EQ(meldung.rfind("Der Funktionsterm f(x)=1/x ist nicht im gesamten Intervall definiert: ", 0), 0u)
        << meldung;
}

// Marked bounds that differ are two bounds at every unit; the trapezoid
// over one strip of f(x)=x gives (a + b)/2*(b - a).
TEST_F(Plotter2DWerkzeugeTest, CloseBoundsStayTwoBoundsAtEveryUnit)
{
    analysis.anzNumerischeIntervalle = 1;
    const struct {
        long double a, b;
    } faelle[] = {{0, 1e-13L}, {1e-9L, 2e-9L}, {0, 1}, {1e12L, 1e12L + 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.b));
        form->graphListe.clear();
        mitGrenzen("x", A::integralTrapeze, f.a, f.b);
        // the sum exact, rounded once (b - a is exact for these bounds)
        const long double soll = gerundet((binaerwert(f.a) + binaerwert(f.b)) * binaerwert(f.b - f.a) / 2);
        EXPECT_EQ(text("LabeledEditNaeherung"), floatToDezimalStr(soll));
    }
}

TEST_F(Plotter2DWerkzeugeTest, TheNormalPanelShowsSigmaRangesAndMovesTheMean)
{
    stochastik.erwartungswert = 0;
    stochastik.normalIntervall = TIntervall{false, false, -1, 1};
    stochastik.merkeArt = A::schraffiereMittigDynamisch;
    form->LabeledEditErwartungswertNormalverteilung->setText("0");
    form->LabeledEditAbweichungNormalverteilung->setText("1");
    form->normalLeistenSetzen();
    EXPECT_EQ(form->ScrollBarAbweichungNormalverteilung->value(), 10);

    klick("RadioButton95");
    EXPECT_EQ(form->LabeledEditNormalBereichsWr->editLabel()->text().toStdString(), "P(-1,960000<=X<=1,960000)");
    EXPECT_EQ(text("LabeledEditNormalBereichsWr"), "0,950004");
    ASSERT_EQ(form->graphListe.count(), 1);
    auto& dichte = dynamic_cast<TTermTreeGraph&>(*form->graphListe.getElemFirst());
    EXPECT_EQ(dichte.algorithmenArt, A::schraffiereMittigDynamisch);

    // back to the interval of the task: p(-1 <= X <= 1)
    klick("RadioButtonKeinSigma");
    EXPECT_EQ(form->sigmaFaktor, 0);
    EXPECT_EQ(form->LabeledEditNormalBereichsWr->editLabel()->text().toStdString(), "P(-1<=X<=1)");
    EXPECT_EQ(text("LabeledEditNormalBereichsWr"), "0,682689");

    // the mean bar moves in halves around the tab's mean; no history step
    tabMittel = "3";
    const int schritte = form->rueckSchritte();
    form->ScrollBarErwartungswertNormalverteilung->setValue(-20);
    EXPECT_EQ(text("LabeledEditErwartungswertNormalverteilung"), "-7");
    ASSERT_EQ(form->graphListe.count(), 1);
    auto& verschoben = dynamic_cast<TTermTreeGraph&>(*form->graphListe.getElemFirst());
    EXPECT_NEAR(static_cast<double>(verschoben.tree->treeValue(-7.0L)), 0.3989422804, 1e-9);
    EXPECT_EQ(form->rueckSchritte(), schritte);

    form->ScrollBarAbweichungNormalverteilung->setValue(20);
    EXPECT_EQ(text("LabeledEditAbweichungNormalverteilung"), "2");
    auto& breiter = dynamic_cast<TTermTreeGraph&>(*form->graphListe.getElemFirst());
    EXPECT_NEAR(static_cast<double>(breiter.tree->treeValue(-7.0L)), 0.1994711402, 1e-9);
}

TEST_F(Plotter2DWerkzeugeTest, TheMouseToolsWorkOnThePicture)
{
    graph("x^2");
    klick("RadioButtonKruemmung");
    maus(QEvent::MouseMove, QPoint(spalte(1), zeile(1)), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(form->LabelImageGraphPos->isVisibleTo(form.get()));
    EXPECT_EQ(form->LabelImageGraphPos->text().toStdString(), "(1;1) - m=2 - k=0,17888544");
    EXPECT_EQ(form->LabelImageGraphPos->x(), spalte(1) + 15);
    EXPECT_EQ(text("LabeledEditGleichung"), "x^2");

    klick("RadioButtonTangente");
    EXPECT_EQ(form->mausmodus, TMausModus::tangenteZeichnen);
    EXPECT_EQ(form->Image2D->cursor().shape(), Qt::CrossCursor);
    maus(QEvent::MouseButtonPress, QPoint(spalte(1), zeile(1) + 2), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(form->graphListe.count(), 2);
    EXPECT_EQ(form->rueckSchritte(), 1);

    klick("RadioButtonLoeschen");
    maus(QEvent::MouseButtonPress, QPoint(spalte(-1), zeile(-3)), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(form->graphListe.count(), 1);
    EXPECT_EQ(klassenName(*form->graphListe.getElemFirst()), "TTERMTREEGRAPH");
    klick("BitBtnEinSchrittZurueck");
    EXPECT_EQ(form->graphListe.count(), 2);
}

TEST_F(Plotter2DWerkzeugeTest, AChosenHatchColourRedrawsOrSwitchesHatchingOn)
{
    TDiffTermTree t("x^2", "x", TOption{});
    t.build();
    TSortListe punkte;
    punkte.insert(new TTPunkt(TVektorR2{0, 0}, TPunktArt::SonstigerPunkt, clRed));
    punkte.insert(new TTPunkt(TVektorR2{2, 4}, TPunktArt::SonstigerPunkt, clRed));
    form->zeichneNeuenGraph(t, true, nullptr, &punkte, TIntervall{}, clBlack, A::flaeche, TKurvenArt::polynomKurve);
    EXPECT_EQ(form->GroupBoxFarbeSchraffur->title().toStdString(), "Schraffieren");
    EXPECT_EQ(finde<QToolButton>("ImageFarbeSchraffur")->toolTip().toStdString(), "Schraffurfarbe festlegen");
    dienste.farbAntwort = clFuchsia;
    klick("ImageFarbeSchraffur");
    EXPECT_EQ(form->schraffurFarbe, clFuchsia);
    EXPECT_TRUE(form->schraffiert);
    EXPECT_EQ(form->BitBtnFarbeSchraffur->text().toStdString(), "Schraffur entfernen");
    EXPECT_EQ(pixel(1, 0.5L), clFuchsia);
    // cancelled: nothing changes
    dienste.farbAntwort.reset();
    klick("ImageFarbeSchraffur");
    EXPECT_EQ(form->schraffurFarbe, clFuchsia);
    EXPECT_TRUE(form->schraffiert);
}

TEST_F(Plotter2DWerkzeugeTest, TheRefreshShowsTheToolsAndPanelsThatFit)
{
    struct Fall {
        const char* name;
        std::function<void()> liste;
        std::map<std::string, bool> aktiv;
        std::map<std::string, bool> sichtbar;
    };
    const Fall faelle[] = {
        {"Bezier curve",
         [this] {
             TListe punkte;
             form->graphListe.insertLast(new TBezier(punkte, clRed));
             form->kontextButtonAktualisieren();
         },
         {{"RadioButtonTangente", false}, {"RadioButtonNormale", false}, {"RadioButtonLoeschen", false},
          {"RadioButtonPunkt", false}, {"RadioButtonKruemmung", false}, {"SpeedButtonLoescheAlleGraphen", true}},
         {}},
        {"family member", [this] { graph("x+1", A::schar); },
         {{"RadioButtonLoeschen", true}, {"RadioButtonTangente", false}, {"RadioButtonSteigung", true}},
         {}},
        {"secant", [this] { graph("x+1", A::sekanteZiehen); }, {{"RadioButtonZiehen", true}}, {}},
        {"one strip graph between curves", [this] { graph("x+1", A::zwischenTrapeze); }, {},
         {{"GroupBoxTeilintervalle", false}}},
        {"two strip graphs between curves",
         [this] {
             graph("x+1", A::zwischenTrapeze);
             graph("x^2", A::zwischenTrapeze);
         },
         {{"BitBtnFarbeSchraffur", true}},
         {{"GroupBoxTeilintervalle", true}, {"GroupBoxFarbeSchraffur", true}}},
        {"Simpson", [this] { graph("x^2", A::integralSimpson); }, {{"BitBtnFarbeSchraffur", true}},
         {{"GroupBoxTeilintervalle", true}, {"GroupBoxFarbeSchraffur", true}, {"GroupBoxNormal", false}}},
        {"normal density", [this] { graph("x^2", A::schraffiereAllesDynamisch); },
         {{"ScrollBarErwartungswertNormalverteilung", true}},
         {{"GroupBoxNormal", true}, {"GroupBoxTeilintervalle", false}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        form->SpeedButtonLoescheAlleGraphenClick();
        f.liste();
        for (const auto& [name, an] : f.aktiv)
            EXPECT_EQ(finde<QWidget>(name.c_str())->isEnabled(), an) << name;
        for (const auto& [name, an] : f.sichtbar)
            EXPECT_EQ(finde<QWidget>(name.c_str())->isVisibleTo(form.get()), an) << name;
    }
    // removing the secant takes its tool away
    form->SpeedButtonLoescheAlleGraphenClick();
    graph("x+1", A::sekanteZiehen);
    EXPECT_TRUE(form->RadioButtonZiehen->isChecked());
    form->SpeedButtonLoescheLetztenGraphenClick();
    EXPECT_FALSE(form->RadioButtonZiehen->isEnabled());
    EXPECT_TRUE(form->RadioButtonKeineAktion->isChecked());
    EXPECT_EQ(form->GroupBoxTeilintervalle->title().toStdString(), "Anzahl Teilintervalle");
}

TEST_F(Plotter2DWerkzeugeTest, TheSpiralDemonstrationEndsWithItsButton)
{
    SpiralPartner spirale;
    spirale.form = form.get();
    form->partnerSetzen(&spirale);
    form->zeichneNeueSpirale(spirale.sp, true);
    EXPECT_TRUE(form->GroupBoxSpirale->isVisibleTo(form.get()));
    EXPECT_EQ(text("LabeledEditSpiraleFaktor"), "1,5");
    EXPECT_EQ(form->ScrollBarSpiraleFaktor->value(), 15);
    EXPECT_EQ(form->ScrollBarSpiraleDrehungen->value(), 30);

    spirale.navigationBeimZeichnen.clear();
    klick("BitBtnSpiraleDemo");
    // the spiral was drawn with the navigation locked; afterwards it is free
    ASSERT_FALSE(spirale.navigationBeimZeichnen.empty());
    EXPECT_FALSE(spirale.navigationBeimZeichnen.front());
    EXPECT_FALSE(spirale.demo);
    EXPECT_EQ(form->BitBtnSpiraleDemo->text().toStdString(), "Demo starten");
    EXPECT_TRUE(form->GroupBoxVerschiebung->isEnabled());
    EXPECT_TRUE(form->LabeledEditSpiraleFaktor->isVisibleTo(form.get()));

    // a bar changes the spiral with one history step
    const int schritte = form->rueckSchritte();
    form->ScrollBarSpiraleDrehungen->setValue(45);
    EXPECT_EQ(spirale.sp.drehungen, 4.5L);
    EXPECT_EQ(form->graphListe.count(), 1);
    EXPECT_EQ(text("LabeledEditSpiraleDrehungen"), "4,5");
    EXPECT_EQ(form->rueckSchritte(), schritte + 1);
}

// The read-out beside the pointer belongs to the picture it was read
// from: deleting the last graph or all graphs, closing the window and a
// graph that a page adds all take it away.
TEST_F(Plotter2DWerkzeugeTest, TheReadOutGoesWithItsPicture)
{
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"Löschen: Letzten", [this] { klick("SpeedButtonLoescheLetztenGraphen"); }},
        {"Löschen: Alle", [this] { klick("SpeedButtonLoescheAlleGraphen"); }},
        {"Schließen", [this] { klick("BitBtnSchliessen"); }},
        {"ein neuer Graph", [this] { graph("x^3"); }},
    };
    for (const auto& [weg, aktion] : wege) {
        SCOPED_TRACE(weg);
        form->graphenListeZeichnen(true);
        graph("0,5x^2-2");
        klick("RadioButtonTangente");
        maus(QEvent::MouseMove, QPoint(spalte(2), zeile(0)), Qt::NoButton, Qt::NoButton);
        maus(QEvent::MouseButtonPress, QPoint(spalte(2), zeile(0)), Qt::LeftButton, Qt::LeftButton);
        ASSERT_EQ(form->graphListe.count(), 2);
        ASSERT_TRUE(form->LabelImageGraphPos->isVisibleTo(form.get()));
        ASSERT_EQ(form->LabelImageGraphPos->text().toStdString(), "(2;0)");
        aktion();
        EXPECT_FALSE(form->LabelImageGraphPos->isVisibleTo(form.get()));
        EXPECT_TRUE(form->LabelImageGraphPos->text().isEmpty());
        form->alleGraphenLoeschen();
        klick("RadioButtonKeineAktion");
    }
}

// Simpson's parabolas over 10000 strips (the most the panel offers), far
// narrower than a pixel: each was built, simplified and drawn as a term,
// 0,7 to 1,5 s of processor time for the picture and as much again for the
// hatching. A strip of at most a pixel is drawn as its chords and edges,
// which fill the area under the curve.
TEST_F(Plotter2DWerkzeugeTest, TenThousandSimpsonStripsAnswerWithinASecond)
{
    const auto sekunden = [](const std::function<void()>& f) {
        const auto anfang = RechenUhr::now();
        f();
        return std::chrono::duration<double>(RechenUhr::now() - anfang).count();
    };
    analysis.anzNumerischeIntervalle = 10000;
    for (const char* term : {"x^1000", "e^(x^2)", "sin(1/x)"}) {
        SCOPED_TRACE(term);
        EXPECT_LE(sekunden([&] { mitGrenzen(term, A::integralSimpson, 0.001L, 2); }), 1.0 * RechenUhr::langsamkeit);
        EXPECT_EQ(form->EditAnzTeilintervalle->text().toStdString(), "10000");
        EXPECT_LE(sekunden([&] { klick("BitBtnFarbeSchraffur"); }), 1.0 * RechenUhr::langsamkeit);
        form->SpeedButtonLoescheAlleGraphenClick();
    }
    // The strips' edges fill the area under e^(x^2) from 0,001 to 2, and
    // nothing beside it.
    mitGrenzen("e^(x^2)", A::integralSimpson, 0.001L, 2);
    EXPECT_NE(pixel(1.3L, 0.7L), clWhite);
    EXPECT_NE(pixel(1.7L, 2.3L), clWhite);
    EXPECT_EQ(pixel(-0.7L, 0.3L), clWhite);
}

} // namespace

}  // namespace test_Plotter2DWerkzeugeTest
