// The drawings of the plane-geometry tab on the drawing sheet: objects,
// names, colours, legend and view, checked on the sheet's pixels where its
// mapping puts the objects; and the figure lines of triangles and
// quadrilaterals with the triangle's drawing choices.

#include "tests/plane/ui/r2ZeichnenFixture.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace test_r2ZeichnenTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

TEST_F(R2ZeichnenTest, TwoLinesWithTheirIntersectionAndBisectors)
{
    waehlen(B::berechneZweiGeradenR2);
    koordinaten(tab, 1, "1", "1", "3");
    koordinaten(tab, 2, "1", "-1", "1");
    tab.RadioButtonR2WinkelhalbierendeZeichnen->setChecked(true);
    zeichne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.EditHinweis->text(),
              QStringLiteral("1. Gerade (schwarz); 2. Gerade (grün) 1. Halbierende (fuchsia); 2. Halbierende (braun)"));
    // Added: line 1, line 2, S, bisector 1, bisector 2; each in front of the
    // one before.
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TGeradenZeichnung", "TGeradenZeichnung", "TTPunkt",
                                                   "TGeradenZeichnung", "TGeradenZeichnung"}));
    EXPECT_EQ(punktNamen(), std::vector<std::string>{"S"});
    EXPECT_EQ(form.zoomPunkt, (TVektorR2{2, 1}));
    EXPECT_TRUE(farbeBei(2.5L, 0.5L, clBlack));
    EXPECT_TRUE(farbeBei(2.5L, 1.5L, clGreen));
    // The bisectors through S: y = 1 and x = 2.
    EXPECT_EQ((std::set<TColor>{form.bild().canvas.pixel(px(2.6L), py(1)), form.bild().canvas.pixel(px(2), py(1.6L))}),
              (std::set<TColor>{clFuchsia, clMaroon}));
    // The red point S, off the four lines through it.
    EXPECT_EQ(form.bild().canvas.pixel(px(2) + 1, py(1) + 2), clRed);

    // Without "Zeichnen" of the bisectors: two lines and S only.
    tab.RadioButtonR2WinkelhalbierendeNichtZeichnen->setChecked(true);
    form.BitBtnSchliessenClick();
    zeichne();
    EXPECT_EQ(form.EditHinweis->text(), QStringLiteral("1. Gerade (schwarz); 2. Gerade (grün)"));
    EXPECT_EQ(klassen().size(), 3u);
}

TEST_F(R2ZeichnenTest, ParallelLinesFitTheViewToTheirAxisPoints)
{
    waehlen(B::berechneZweiGeradenR2);
    koordinaten(tab, 1, "0", "1", "1");
    koordinaten(tab, 2, "0", "2", "6");
    zeichne();
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TGeradenZeichnung", "TGeradenZeichnung"}));
    EXPECT_EQ(form.zoomPunkt, (TVektorR2{0, 3}));
    EXPECT_TRUE(farbeBei(1, 1, clBlack));
    EXPECT_TRUE(farbeBei(1, 3, clGreen));
    EXPECT_TRUE(leerBei(1, 2));
}

TEST_F(R2ZeichnenTest, PointAndRayDrawTheRayOnlyFromItsStartAndTheDistanceSegment)
{
    waehlen(B::berechnePunktHalbGeradeR2);
    parameter(tab, 1, "0", "0", "1", "0");
    punkte(tab, {"2", "3"});
    zeichne();
    EXPECT_TRUE(recorder.meldungen.empty());
    // Each object goes in front of the one added before it.
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TStreckenZeichnung", "THalbGeradenZeichnung"}));
    EXPECT_EQ(form.zoomPunkt, (TVektorR2{2, 3}));
    EXPECT_TRUE(farbeBei(1, 0, clBlack));
    EXPECT_TRUE(leerBei(-1, 0));
    EXPECT_TRUE(farbeBei(2, 1.5L, clBlue));
    EXPECT_EQ(form.bild().canvas.pixel(px(2), py(3)), clRed);
    const auto* s = dynamic_cast<const TStreckenZeichnung*>(form.r2Liste.getElemN(0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->streckenDaten.punktname1, "L1=P");
    EXPECT_EQ(s->streckenDaten.punktname2, "L2");

    // A point on the ray: the ray and the red point P.
    form.BitBtnSchliessenClick();
    punkte(tab, {"2", "0"});
    zeichne();
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TTPunkt", "THalbGeradenZeichnung"}));
    EXPECT_EQ(punktNamen(), std::vector<std::string>{"P"});
}

TEST_F(R2ZeichnenTest, ThalesCircleAndItsSegment)
{
    waehlen(B::berechneThaleskreisR2);
    punkte(tab, {"0", "0", "4", "0"});
    zeichne();
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TKreisZeichnung", "TStreckenZeichnung"}));
    // The view fits the whole circle: centre (2; 0), radius 2.
    EXPECT_EQ(form.zoomPunkt, (TVektorR2{4, 2}));
    EXPECT_TRUE(farbeBei(2, 2, clMaroon));
    EXPECT_TRUE(farbeBei(1, 0, clBlue));
    EXPECT_TRUE(leerBei(2, 1));
}

TEST_F(R2ZeichnenTest, GivenEllipseWithAndWithoutItsFoci)
{
    waehlen(B::ellipseAngebenR2);
    wahl(tab.RadioButtonR2EllipseMittelpunktsform);
    setzen(tab.StringGridR2EllipseMittelpunkt, {{0, 1, "0"}, {1, 1, "0"}});
    tab.LabeledEditR2EllipseAchseA->setText(QStringLiteral("5"));
    tab.LabeledEditR2EllipseAchseB->setText(QStringLiteral("3"));
    tab.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
    zeichne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
    EXPECT_EQ(klassen(), std::vector<std::string>{"TEllipsenZeichnung"});
    EXPECT_TRUE(farbeBei(5, 0, clGreen));
    EXPECT_TRUE(farbeBei(0, 3, clGreen));
    EXPECT_TRUE(leerBei(4, 0));

    // With the foci (4; 0) and (-4; 0) the view fits the ellipse around them.
    form.BitBtnSchliessenClick();
    tab.RadioButtonBrennpunkteZeichnen->setChecked(true);
    zeichne();
    EXPECT_EQ(form.zoomPunkt, (TVektorR2{5, 3}));
    EXPECT_TRUE(farbeBei(4, 0, clGreen));
}

// The view fits the whole curve, not only its centre: a circle of radius 20
// about the origin lay outside the standard view; a line in coordinate form,
// which gives no point, fits its axis point.
TEST_F(R2ZeichnenTest, ObjectsAreSeenWhole)
{
    const struct {
        const char* name;
        B aufgabe;
        std::function<void(TR2Tab&)> eingabe;
        std::vector<TVektorR2> kurvenPunkte;
        TColor farbe;
    } faelle[] = {
        {"Kreis um (0;0) mit Radius 20", B::kreisAngebenR2,
         [](TR2Tab& t) {
             wahl(t.kreis[0].mittelpunktsform);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "0"}, {1, 1, "0"}});
             t.kreis[0].radius->setText(QStringLiteral("20"));
         },
         {{20, 0}, {0, 20}, {0, -20}}, clMaroon},
        {"Kreis um (2;4) mit Radius 5", B::kreisAngebenR2,
         [](TR2Tab& t) {
             wahl(t.kreis[0].mittelpunktsform);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "2"}, {1, 1, "4"}});
             t.kreis[0].radius->setText(QStringLiteral("5"));
         },
         {{2, 9}, {-3, 4}, {7, 4}}, clMaroon},
        {"Ellipse um (1;1) mit den Halbachsen 3 und 8", B::ellipseAngebenR2,
         [](TR2Tab& t) {
             wahl(t.RadioButtonR2EllipseMittelpunktsform);
             setzen(t.StringGridR2EllipseMittelpunkt, {{0, 1, "1"}, {1, 1, "1"}});
             t.LabeledEditR2EllipseAchseA->setText(QStringLiteral("3"));
             t.LabeledEditR2EllipseAchseB->setText(QStringLiteral("8"));
         },
         {{1, 9}, {1, -7}, {4, 1}}, clGreen},
        {"Gerade 3x+4y=120", B::geradeAngebenR2, [](TR2Tab& t) { koordinaten(t, 1, "3", "4", "120"); },
         {{0, 30}, {20, 15}}, clBlack},
        {"Gerade x=100", B::geradeAngebenR2, [](TR2Tab& t) { koordinaten(t, 1, "1", "0", "100"); },
         {{100, 0}, {100, 3}}, clBlack},
        {"Strecke (0;0)(1;1) neben der Geraden x+y=100", B::berechneStreckeGeradeR2,
         [](TR2Tab& t) { punkte(t, {"0", "0", "1", "1"}); koordinaten(t, 1, "1", "1", "100"); },
         {{50, 50}, {0, 100}}, clBlack},
        {"Halbgerade parallel zur Geraden x+y=100", B::berechneHalbGeradeGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "1", "-1"); koordinaten(t, 2, "1", "1", "100"); },
         {{50, 50}, {0, 100}}, clGreen},
        {"Thaleskreis über (0;0), (0;16)", B::berechneThaleskreisR2,
         [](TR2Tab& t) { punkte(t, {"0", "0", "0", "16"}); }, {{8, 8}, {-8, 8}}, clMaroon},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        form.BitBtnSchliessenClick();
        waehlen(f.aufgabe);
        f.eingabe(tab);
        zeichne();
        ASSERT_EQ(recorder.meldungen, std::vector<std::string>{});
        const QRect bild(0, 0, form.bild().width(), form.bild().height());
        for (const TVektorR2& p : f.kurvenPunkte) {
            SCOPED_TRACE(std::to_string(static_cast<double>(p.x)) + ";" + std::to_string(static_cast<double>(p.y)));
            EXPECT_TRUE(bild.contains(px(p.x), py(p.y)));
            EXPECT_TRUE(farbeBei(p.x, p.y, f.farbe));
        }
    }
}

TEST_F(R2ZeichnenTest, SegmentsNameTheirIntersectionAfterACommonEndPoint)
{
    waehlen(B::berechneZweiStreckenR2);
    punkte(tab, {"0", "0", "4", "4", "2", "2", "5", "0"});
    zeichne();
    EXPECT_TRUE(methoden.schnittVorhanden);
    EXPECT_EQ(punktNamen(), std::vector<std::string>{"P3"});
    EXPECT_TRUE(farbeBei(1, 1, clBlue));
    EXPECT_TRUE(farbeBei(3.5L, 1, clBlack));

    // Crossing segments: "S".
    form.BitBtnSchliessenClick();
    punkte(tab, {"0", "0", "4", "4", "0", "4", "4", "0"});
    zeichne();
    EXPECT_EQ(punktNamen(), std::vector<std::string>{"S"});
}

TEST_F(R2ZeichnenTest, PerpendicularFromAPointGoesToTheEndOfTheDrawList)
{
    waehlen(B::berechnePunktGeradeR2);
    koordinaten(tab, 1, "0", "1", "2");
    punkte(tab, {"3", "5"});
    zeichne();
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TGeradenZeichnung", "TStreckenZeichnung"}));
    EXPECT_EQ(form.zoomPunkt, (TVektorR2{3, 5}));
    EXPECT_TRUE(farbeBei(3, 3.5L, clBlue));
    EXPECT_TRUE(farbeBei(1, 2, clBlack));
}

TEST_F(R2ZeichnenTest, PointsAndSegmentTasks)
{
    // Two points: P1, P2 and their blue segment; equal points: P1 alone.
    waehlen(B::berechnePunktPunktR2);
    punkte(tab, {"0", "0", "3", "4"});
    zeichne();
    EXPECT_EQ(punktNamen(), (std::vector<std::string>{"P2", "P1"}));
    EXPECT_TRUE(farbeBei(1.5L, 2, clBlue));
    form.BitBtnSchliessenClick();
    punkte(tab, {"1", "1", "1", "1"});
    zeichne();
    EXPECT_EQ(klassen(), std::vector<std::string>{"TTPunkt"});

    // Point and segment: the distance segment ends in P3 when P3 is nearest.
    form.BitBtnSchliessenClick();
    waehlen(B::berechnePunktStreckeR2);
    punkte(tab, {"6", "1", "0", "0", "4", "0"});
    zeichne();
    ASSERT_EQ(klassen(), (std::vector<std::string>{"TStreckenZeichnung", "TStreckenZeichnung"}));
    const auto* abstand = dynamic_cast<const TStreckenZeichnung*>(form.r2Liste.getElemN(0));
    EXPECT_EQ(abstand->streckenDaten.punktname1, "P1");
    EXPECT_EQ(abstand->streckenDaten.punktname2, "P3");

    // Segment and line: segment, line and S.
    form.BitBtnSchliessenClick();
    waehlen(B::berechneStreckeGeradeR2);
    punkte(tab, {"0", "-1", "0", "1"});
    koordinaten(tab, 1, "0", "1", "0");
    zeichne();
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TTPunkt", "TGeradenZeichnung", "TStreckenZeichnung"}));
    EXPECT_EQ(punktNamen(), std::vector<std::string>{"S"});
}

TEST_F(R2ZeichnenTest, DrawingTwiceWithoutClosingShowsBothFigures)
{
    waehlen(B::berechneMittelSenkrechteR2);
    punkte(tab, {"0", "0", "2", "0"});
    zeichne();
    EXPECT_EQ(klassen().size(), 2u);
    punkte(tab, {"0", "1", "2", "1"});
    zeichne();
    EXPECT_EQ(klassen().size(), 4u);
    EXPECT_TRUE(farbeBei(1, 0, clBlue));
    EXPECT_TRUE(farbeBei(1, 1, clBlue));
}

// ---- Figures ----

class R2FigurTest : public R2ZeichnenTest {
protected:
    // A(0; 0), B(4; 0), C(0; 3) as the triangle report leaves them.
    TDreieckR2 dreieckAnlegen()
    {
        TZeichenblatt& b = form;
        b.punktFeldR2[0].v = {0, 0};
        b.punktFeldR2[1].v = {4, 0};
        b.punktFeldR2[2].v = {0, 3};
        return b.punktFeldToDreieckUndPolygon();
    }
};

TEST_F(R2FigurTest, TriangleSidesIntoTheirSlotsAndGrids)
{
    waehlen(B::berechneDreieckR2);
    const TDreieckR2 d = dreieckAnlegen();
    tab.seitenErzeugen(d);
    const TGeradenFeldR2& g = form.geradenFeldR2;
    EXPECT_EQ(g[16].gerade, (TGeradeInKoordinaten{0, 4, 0}));
    EXPECT_EQ(g[18].gerade, (TGeradeInKoordinaten{-3, 0, 0}));
    EXPECT_EQ(g[16].farbe, clLime);
    EXPECT_EQ(TR2Methoden::geradenGleichung(g[18].gerade), "x=0");
    EXPECT_EQ(TR2Methoden::geradenGleichung(g[16].gerade), "y=0");
    EXPECT_EQ(zeile(tab.StringGridR2VielecksLinie[0], 1, 1, 2), (std::vector<std::string>{"0", "4"}));
    EXPECT_EQ(zeile(tab.StringGridR2VielecksLinie[2], 2, 1, 2), (std::vector<std::string>{"0", "3"}));
}

TEST_F(R2FigurTest, BisectorGridsShowOnlyTheChosenFamily)
{
    waehlen(B::berechneDreieckR2);
    const TDreieckR2 d = dreieckAnlegen();
    tab.RadioButtonErgebnisWinkelhalbierendeAussen->click();
    tab.winkelHalbierendeErzeugen(d);
    const TGeradeR2 aussen = geo.winkelHalbierendeAussen1(d);
    EXPECT_EQ(tab.StringGridR2VielecksLinie[0]->cells(2, 2).toStdString(), floatToDezimalStr(aussen.richtungsVektor.y));
    EXPECT_EQ(form.geradenFeldR2[6].farbe, clFuchsia);
    EXPECT_EQ(form.geradenFeldR2[22].farbe, clLime);

    tab.RadioButtonErgebnisWinkelhalbierendeInnen->click();
    tab.winkelHalbierendeErzeugen(d);
    const TGeradeR2 innen = geo.winkelHalbierendeInnen1(d);
    EXPECT_EQ(tab.StringGridR2VielecksLinie[0]->cells(2, 2).toStdString(), floatToDezimalStr(innen.richtungsVektor.y));
    EXPECT_NE(innen.richtungsVektor.y, aussen.richtungsVektor.y);
}

TEST_F(R2FigurTest, QuadrilateralMidParallelsAndDiagonals)
{
    waehlen(B::berechneParallelogrammR2);
    TZeichenblatt& b = form;
    const TVektorR2 ecken[] = {{0, 0}, {4, 0}, {5, 2}, {1, 2}};
    for (int i = 0; i < 4; ++i)
        b.punktFeldR2[static_cast<std::size_t>(i)].v = ecken[i];
    const TViereckR2 v = b.punktFeldToViereckUndPolygon();
    tab.RadioButtonErgebnisMittelparallelenVieleck->click();
    tab.mittelParallelenErzeugen(v);
    tab.diagonalenErzeugen(v);
    // Through (2; 0) along (1; 2), and through (4,5; 1) along (-4; 0).
    EXPECT_EQ(b.geradenFeldR2[4].gerade, (TGeradeInKoordinaten{-2, 1, -4}));
    EXPECT_EQ(b.geradenFeldR2[5].gerade, (TGeradeInKoordinaten{0, -4, -4}));
    EXPECT_EQ(zeile(tab.StringGridR2VielecksLinie[1], 1, 1, 2), (std::vector<std::string>{"4,5", "-4"}));
    EXPECT_EQ(b.geradenFeldR2[6].farbe, clFuchsia);

    // The drawing: outline, the four vertices, the chosen lines the figure
    // has.
    methoden.diagonalenVorhanden = true;
    methoden.mittellinieVorhanden = false;
    tab.CheckBoxR2ViereckDiagonalen->setChecked(true);
    tab.CheckBoxR2ViereckMittelparallelen->setChecked(true);
    tab.ViereckR2Zeichnen();
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TGeradenZeichnung", "TGeradenZeichnung", "TTPunkt", "TTPunkt",
                                                   "TTPunkt", "TTPunkt", "TListe"}));
    EXPECT_EQ(b.zoomPunkt, (TVektorR2{5, 2}));
    EXPECT_TRUE(farbeBei(2.5L, 1, clFuchsia));
}

TEST_F(R2FigurTest, ExplicitEquationsCutTheirNumbers)
{
    EXPECT_EQ(TR2Methoden::geradenGleichung({1, 3, 6}), "y=-0,33x+2");
    EXPECT_EQ(TR2Methoden::geradenGleichung({-2, 3, -3}), "y=0,66x-1");
    EXPECT_EQ(TR2Methoden::geradenGleichung({2, 0, 5}), "x=2,5");
    EXPECT_EQ(TR2Methoden::geradenGleichung({-1, 1, 0}), "y=x");
    // a steep line keeps its slope form at every scale; only b = 0 is
    // vertical (exactly so on typed coefficients)
    const auto zehnHoch = [](int e) {
        mpz_class z;
        mpz_ui_pow_ui(z.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
        return e < 0 ? mpq_class(mpz_class(1), z) : mpq_class(z);
    };
    for (const int skala : {-9, 0, 12})
        for (const int klein : {-16, -17, -21, -25}) {
            const mpq_class a = zehnHoch(skala);
            const mpq_class b = zehnHoch(skala + klein);
            const TGeradeInKoordinaten steil{gerundet(a), std::sqrt(2.0L) * gerundet(b), gerundet(a)};
            EXPECT_EQ(TR2Methoden::geradenGleichung(steil).substr(0, 2), "y=");
            TGeradeInKoordinaten getippt{gerundet(a), gerundet(b), gerundet(a)};
            getippt.exakt = exaktAnteil({getippt.a, getippt.b, getippt.c}, {a, b, a});
            EXPECT_EQ(TR2Methoden::geradenGleichung(getippt).substr(0, 2), "y=");
            const TGeradeInKoordinaten senkrecht{gerundet(a), 0, gerundet(a)};
            EXPECT_EQ(TR2Methoden::geradenGleichung(senkrecht), "x=1");
        }
}

// Given the figure's size, a number that the cut makes 0 keeps its digits,
// unless it is 0 within the rounding of that size (a line through the
// origin computed a hair beside it); a typed one is decided exactly.
TEST_F(R2FigurTest, ExplicitEquationsKeepTheDigitsOfSmallNumbers)
{
    const struct {
        TGeradeInKoordinaten gerade;
        long double groesse;
        const char* text;
    } faelle[] = {
        {{1, 0, 1e-16L}, 1, "x=10^(-16)"},         {{1, 0, 1e-16L}, 0, "x=0"},
        {{1, 0, 1e-30L}, 1, "x=0"},                {{2, 0, 5e-9L}, 1e-9L, "x=2,5*10^(-9)"},
        {{-1, 1, 1e-25L}, 1, "y=x"},               {{-1, 1, 1e-13L}, 1e-12L, "y=x+10^(-13)"},
        {{-0.001L, 1, 2}, 1, "y=0,001x+2"},        {{-1e-20L, 1, 2}, 1, "y=2"},
        {{-0.75L, 1, 4.75e-9L}, 1e-9L, "y=0,75x+4,75*10^(-9)"},
        {{1, 3, 6}, 1, "y=-0,33x+2"},              {{-1, 1, 0}, 1, "y=x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(TR2Methoden::geradenGleichung(f.gerade, f.groesse), f.text);
    }
    // typed 10^(-41): far below the rounding of the size, but not 0
    const mpq_class winzig(mpz_class(1), mpz_class("100000000000000000000000000000000000000000"));
    TGeradeInKoordinaten getippt{1, 0, gerundet(winzig)};
    getippt.exakt = exaktAnteil({getippt.a, getippt.b, getippt.c}, {1, 0, winzig});
    EXPECT_EQ(TR2Methoden::geradenGleichung(getippt, 1), "x=10^(-41)");
}

// The two decimals are cut from the exact value where the coefficients
// have one: a slope or intercept 10^(-17) ... 10^(-25) below a whole number
// of hundredths is cut to the hundredth below, one as far above to that
// number, at every scale of the coefficients. A value without an exact one
// counts as a whole number of hundredths only within its rounding.
TEST_F(R2FigurTest, ExplicitEquationsCutTheExactValue)
{
    const auto zehnHoch = [](int e) {
        mpz_class z;
        mpz_ui_pow_ui(z.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
        return e < 0 ? mpq_class(mpz_class(1), z) : mpq_class(z);
    };
    const auto getippt = [](const mpq_class& a, const mpq_class& b, const mpq_class& c) {
        TGeradeInKoordinaten g{gerundet(a), gerundet(b), gerundet(c)};
        g.exakt = exaktAnteil({g.a, g.b, g.c}, {a, b, c});
        return g;
    };
    std::mt19937 zufall(118);
    std::uniform_int_distribution<int> kleinWahl(17, 25);
    for (const int skala : {-9, 0, 12})
        for (int wiederholung = 0; wiederholung < 4; ++wiederholung) {
            const int klein = -kleinWahl(zufall);
            const mpq_class s = zehnHoch(skala);
            const mpq_class eps = zehnHoch(klein);
            SCOPED_TRACE(std::to_string(skala) + " " + std::to_string(klein));
            // m = 0,13 -+ eps, n = 0,07 -+ eps
            EXPECT_EQ(TR2Methoden::geradenGleichung(getippt(-(mpq_class(13, 100) - eps) * s, s,
                                                            (mpq_class(7, 100) - eps) * s)),
                      "y=0,12x+0,06");
            EXPECT_EQ(TR2Methoden::geradenGleichung(getippt(-(mpq_class(13, 100) + eps) * s, s,
                                                            (mpq_class(7, 100) + eps) * s)),
                      "y=0,13x+0,07");
            // cut towards 0 on either side
            EXPECT_EQ(TR2Methoden::geradenGleichung(getippt((mpq_class(13, 100) - eps) * s, s,
                                                            -(mpq_class(7, 100) - eps) * s)),
                      "y=-0,12x-0,06");
            EXPECT_EQ(TR2Methoden::geradenGleichung(getippt(s, 0, (mpq_class(5, 2) - eps) * s)), "x=2,49");
            EXPECT_EQ(TR2Methoden::zweiStellenAbgeschnitten(gerundet(mpq_class(29, 100) - eps), mpq_class(29, 100) - eps),
                      "0,28");
            EXPECT_EQ(TR2Methoden::zweiStellenAbgeschnitten(gerundet(mpq_class(29, 100)), mpq_class(29, 100)), "0,29");
            // without exact values: 0,29 stored a hair below itself is 0,29
            // at every scale, 0,13 - 10^(-14) is cut
            const long double w = gerundet(s);
            EXPECT_EQ(TR2Methoden::geradenGleichung({-0.29L * w, w, 0}), "y=0,29x");
            EXPECT_EQ(TR2Methoden::geradenGleichung({-(0.13L - 1e-14L) * w, w, 0}), "y=0,12x");
        }
    EXPECT_EQ(TR2Methoden::zweiStellenAbgeschnitten(0.29L), "0,29");
    EXPECT_EQ(TR2Methoden::zweiStellenAbgeschnitten(-0.29L), "-0,29");
    EXPECT_EQ(TR2Methoden::zweiStellenAbgeschnitten(0.13L - 1e-14L), "0,12");
    EXPECT_EQ(TR2Methoden::zweiStellenAbgeschnitten(2.999L), "2,99");
}

// A quadrilateral's number that two decimals cut to 0 keeps its first three
// digits, cut as well: exactly from an exact value, else within its rounding
// of the next digit; 0 within the rounding of the figure's size reads 0.
TEST_F(R2FigurTest, CutNumbersKeepTheirFirstDigitsWhereTwoDecimalsShow0)
{
    const mpq_class knappUnter = mpq_class(23, 10000) - mpq_class(1, mpz_class("1000000000000000000000000"));
    const struct {
        long double wert;
        long double groesse;
        std::optional<mpq_class> exakt;
        const char* text;
    } faelle[] = {
        {std::sqrt(5.0L) * 1e-9L, 1e-9L, std::nullopt, "2,23*10^(-9)"},
        {-std::sqrt(5.0L) * 1e-9L, 1e-9L, std::nullopt, "-2,23*10^(-9)"},
        {1e-9L, 1e-9L, std::nullopt, "10^(-9)"},
        // 0,0023 a hair below itself without an exact value; an exact
        // value below it
        {0.0023L - 1e-20L, 1, std::nullopt, "0,0023"},
        {gerundet(knappUnter), 1, knappUnter, "0,00229"},
        {-0.004L, 1, std::nullopt, "-0,004"},
        {0.000123456L, 1, std::nullopt, "0,000123"},
        {1e-20L, 1, std::nullopt, "0"},
        {1e-20L, 1, mpq_class(0), "0"},
        // the two decimals where they show the value
        {2.999L, 1e-9L, std::nullopt, "2,99"},
        {0.29L, 1, std::nullopt, "0,29"},
        {2e24L, 1e12L, std::nullopt, "2*10^24"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TR2Methoden::zweiStellenAbgeschnittenOderZiffern(f.wert, f.groesse, f.exakt), f.text)
            << static_cast<double>(f.wert);
}

TEST_F(R2FigurTest, TriangleDrawingFollowsTheCheckBoxes)
{
    waehlen(B::berechneDreieckR2);
    const TDreieckR2 d = dreieckAnlegen();
    tab.seitenHalbierendeErzeugen(d);
    TKreisDaten& umkreis = form.kreisFeldR2[0];
    umkreis.kr = geo.dreiecksUmkreis(d);
    umkreis.farbe = clMaroon;
    form.punktFeldR2[3].v = geo.schwerpunkt(d);
    form.punktFeldR2[3].farbe = clRed;
    methoden.allesZeichnen = true;
    tab.CheckBoxUmkreis->setChecked(true);
    tab.CheckBoxSeitenhalbierende->setChecked(true);
    tab.CheckBoxSchwerpunkt->setChecked(true);
    tab.DreieckR2Zeichnen();
    // Added: the outline, the lines, the points, the circle; each in front
    // of the one before.
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TKreisZeichnung", "TTPunkt", "TTPunkt", "TTPunkt", "TTPunkt",
                                                   "TGeradenZeichnung", "TGeradenZeichnung", "TGeradenZeichnung",
                                                   "TListe"}));
    EXPECT_EQ(form.zoomPunkt, (TVektorR2{4, 3}));
    // The circumcircle through (2; 1,5) with radius 2,5; the median from A
    // through the midpoint (2; 1,5) of BC.
    EXPECT_TRUE(farbeBei(2, 4, clMaroon));
    EXPECT_TRUE(farbeBei(1, 0.75L, clBlack));
}

TEST_F(R2FigurTest, FermatLinesAreCaptionedAsWhatTheyShow)
{
    waehlen(B::berechneDreieckR2);
    EXPECT_EQ(tab.CheckBoxSimsongeraden->text(), QStringLiteral("Fermat-Geraden"));
    EXPECT_EQ(tab.RadioButtonErgebnisSimsonGeraden->text(), QStringLiteral("Fermat-Geraden"));
    tab.RadioButtonErgebnisSimsonGeraden->click();
    EXPECT_EQ(tab.LabelR2VielecksLinie[0]->text(), QStringLiteral("Fermat-Gerade durch A"));

    // The box draws the three lines and the six segments of the equilateral
    // triangles.
    dreieckAnlegen();
    methoden.allesZeichnen = true;
    tab.CheckBoxSimsongeraden->setChecked(true);
    tab.DreieckR2Zeichnen();
    std::vector<std::string> k = klassen();
    EXPECT_EQ(std::count(k.begin(), k.end(), "TGeradenZeichnung"), 3);
    EXPECT_EQ(std::count(k.begin(), k.end(), "TStreckenZeichnung"), 6);
}

TEST_F(R2FigurTest, PointsOnOneLineDrawNothingOfAnEarlierTriangle)
{
    // An earlier triangle left its circles and lines in the slots.
    waehlen(B::berechneDreieckR2);
    TDreieckR2 d = dreieckAnlegen();
    tab.seitenHalbierendeErzeugen(d);
    form.kreisFeldR2[0].kr = geo.dreiecksUmkreis(d);
    form.kreisFeldR2[3].kr = geo.dreiecksAnkreis1(d);
    for (QCheckBox* c : tab.GroupBoxR2DreieckAuswahl->findChildren<QCheckBox*>())
        c->setChecked(true);
    EXPECT_EQ(tab.GroupBoxR2DreieckAuswahl->findChildren<QCheckBox*>().size(), 16);

    // Now three points on one line: the report stops early.
    form.punktFeldR2[0].v = {0, 0};
    form.punktFeldR2[1].v = {1, 1};
    form.punktFeldR2[2].v = {2, 2};
    form.punktFeldToDreieckUndPolygon();
    methoden.allesZeichnen = false;
    tab.DreieckR2Zeichnen();
    EXPECT_EQ(klassen(), (std::vector<std::string>{"TTPunkt", "TTPunkt", "TTPunkt", "TListe"}));
}

} // namespace

}  // namespace test_r2ZeichnenTest
