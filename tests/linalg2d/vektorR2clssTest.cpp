/*
 * Tests the plane geometry engine TEuklidGeoR2 in three steps: its numbered error texts, the
 * validators that report through those numbers, and the text forms of lines, circles, ellipses and
 * segments. The fixture swaps in a recording service, so a message the engine shows lands in a
 * list the tests can read. Validators return a bool and leave their reason in errorText, which the
 * tables compare with fehlerText of the expected number. Since errorText outlives a call, table
 * cases run on a fresh engine.
 */
#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "geoTestHilfen.h"
#include "platform/services.h"

namespace test_vektorR2clssTest {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Opens the engine's own validators to the tests.
class PruefbareGeoR2 : public TEuklidGeoR2 {
public:
    using TEuklidGeoR2::TEuklidGeoR2;
    using TEuklidGeoR2::istEllipse;
    using TEuklidGeoR2::istEllipseInBrennpunktForm;
    using TEuklidGeoR2::istHalbGerade;
    using TEuklidGeoR2::istHesseNormalenForm;
    using TEuklidGeoR2::istKreis;
    using TEuklidGeoR2::istRechteck;
    using TEuklidGeoR2::istStrecke;
    using TEuklidGeoR2::rechteckToPolygon;
};

// Shared state for the tests below: gtest builds a new fixture per test, so errors and recorded
// messages do not leak from one test into the next.
class EuklidGeoR2 : public ::testing::Test {
protected:
    // installiereDienste returns the service active so far; it has to be kept, because TearDown
    // needs it to undo the swap.
    void SetUp() override { vorher = installiereDienste(&recorder); }
    // Runs before the members are destroyed, so the global service no longer points at recorder
    // when recorder goes away.
    void TearDown() override { installiereDienste(vorher); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    // With false, errors go to errorText without being shown; tests of the display build their own
    // engine with true.
    PruefbareGeoR2 geo{false};
};

}  // namespace

// ---- errors -----------------------------------------------------------------

TEST_F(EuklidGeoR2, errorTable)
{
    // The position gives the number: entry 0 is error 1. Inserting a text in the middle would
    // shift the later numbers, which the validator tables below use as literals.
    const std::vector<std::string> texte = {
        "Kreise müssen positive Radien haben",
        "Nicht alle Koeffizienten der linken Seite einer Geradengleichung dürfen 0 sein",
        "Der Richtungsvektor einer Geraden darf nicht der Nullvektor sein bzw. die Punkte, welche "
        "die Gerade festlegen, müssen verschieden sein",
        "Der Normalenvektor hat nicht die Länge 1",
        "Nullvektor nicht erlaubt",
        "Für eine Strecke werden zwei verschiedene Punkte benötigt",
        "Die angegebenen Punkte erzeugen keinen eindeutigen Kreis",
        "Es dürfen keine identischen Punkte vorkommen",
        "Die angegebenen Punkte/Vektoren erzeugen kein Dreieck",
        "Der Richtungsvektor einer Halbgeraden darf nicht der Nullvektor sein bzw. die Punkte, "
        "welche die Halbgerade festlegen, müssen verschieden sein",
        "Die Liste muss mehr als einen Punkt enthalten",
        "Die Liste muss mindestens zwei verschiedene Punkte enthalten",
        "Die Punkte dürfen nicht alle auf einer Geraden liegen",
        "Die Punkte müssen alle verschieden sein",
        "Die verbindenden Kanten sind nicht überschneidungsfrei",
        "Ein Polygon hat mindestens 3 Ecken",
        "Die beiden Punkte definieren kein Rechteck",
        "",
        "Achsenlängen müssen positiv sein",
        "Die Punkte definieren keine Ellipse",
        "Die angegebenen Koeffizienten definieren keine Ellipse",
        "Die angegebenen Koeffizienten definieren keinen Kreis",
        "Die Brennpunkte müssen in einer Koordinate übereinstimmen und in einer Koordinate "
        "verschieden sein",
        "Die Hauptachse muss länger als der halbe Abstand zwischen den Brennpunkten sein",
        "Es existiert keine Winkelhalbierende, da die Geraden echt parallel oder identisch sind",
        "Bei einer Ellipse müssen die Koeffizienten a und b beide positiv oder beide negativ sein",
        "Ein Punkt, der Tangentenberührpunkt sein soll, muss auf dem Kreis liegen",
        "Ein Punkt, der Tangentenberührpunkt sein soll, muss auf der Ellipse liegen",
        "Die angegebenen Punkte/Vektoren erzeugen kein Parallelogramm",
        "Die angegebenen Punkte/Vektoren erzeugen keinen Drachen",
        "Die Kreismittelpunkte müssen verschieden sein",
        "Der Radius muss größer als die halbe Sehnenlänge sein",
    };
    // ASSERT rather than EXPECT, because the loop indexes up to texte[31] and would read past the
    // end of a shorter list.
    ASSERT_EQ(texte.size(), 32u);
    for (int nummer = 1; nummer <= 32; ++nummer) {
        SCOPED_TRACE("Fehler " + texte[static_cast<std::size_t>(nummer - 1)]);
        EXPECT_EQ(TEuklidGeoR2::fehlerText(nummer), texte[static_cast<std::size_t>(nummer - 1)]);
    }
    // Besides values below 1 and above 32, the number 18 inside the range also counts as one
    // without a text.
    for (int ohneText : {-1, 0, 18, 33, 1000})
        EXPECT_EQ(TEuklidGeoR2::fehlerText(ohneText), "");
}

TEST_F(EuklidGeoR2, fehlerAnzeigenSetsTheTextAndShowsItOnlyWhenAsked)
{
    EXPECT_EQ(geo.errorText, "");
    geo.fehlerAnzeigen(26);
    EXPECT_EQ(geo.errorText,
              "Bei einer Ellipse müssen die Koeffizienten a und b beide positiv oder beide negativ sein");
    EXPECT_THAT(recorder.meldungen, IsEmpty());

    // a number without a text changes nothing
    geo.fehlerAnzeigen(18);
    // The text of error 26 has to survive both calls; an unknown number does not clear it.
    geo.fehlerAnzeigen(99);
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(26));

    TEuklidGeoR2 zeigend(true);
    zeigend.fehlerAnzeigen(5);
    zeigend.fehlerAnzeigen(18);
    EXPECT_EQ(zeigend.errorText, "Nullvektor nicht erlaubt");
    // Exactly one message: 5 is shown, 18 shows nothing, and the calls on geo above added none.
    EXPECT_THAT(recorder.meldungen, ElementsAre("Nullvektor nicht erlaubt"));
    // Errors stay out of geoListe, the engine's line list.
    EXPECT_THAT(zeilen(zeigend.geoListe), IsEmpty());
}

// ---- validators -------------------------------------------------------------

TEST_F(EuklidGeoR2, simpleValidators)
{
    using Pruefung = std::function<bool(PruefbareGeoR2&)>;
    // Several cases mark where a limit lies. Points 1e-15 apart still form a segment, points 1e-17
    // apart count as equal (error 6), while a direction of length 1e-30 is not yet the null
    // vector. For foci (0; 0) and (4; 0) half the distance is 2: a = 2.5 passes, a = 2 fails with
    // 24, so the comparison is strict.
    const struct {
        const char* name;
        Pruefung pruefung;
        int fehler;  // 0: valid
    } faelle[] = {
        {"circle", [](auto& g) { return g.istKreis({{1, 1}, 0.5L}); }, 0},
        {"tiny circle", [](auto& g) { return g.istKreis({{1, 1}, 1e-300L}); }, 0},
        {"radius 0", [](auto& g) { return g.istKreis({{1, 1}, 0}); }, 1},
        {"negative radius", [](auto& g) { return g.istKreis({{1, 1}, -2}); }, 1},
        {"line a", [](auto& g) { return g.istGerade(TGeradeInKoordinaten{1, 0, 0}); }, 0},
        {"line b", [](auto& g) { return g.istGerade(TGeradeInKoordinaten{0, 1e-30L, 3}); }, 0},
        {"no line", [](auto& g) { return g.istGerade(TGeradeInKoordinaten{0, 0, 3}); }, 2},
        {"line", [](auto& g) { return g.istGerade(TGeradeR2{{1, 1}, {0, 1e-30L}}); }, 0},
        {"null direction", [](auto& g) { return g.istGerade(TGeradeR2{{1, 1}, {0, 0}}); }, 3},
        {"hesse (1; 0)", [](auto& g) { return g.istHesseNormalenForm({{1, 0}, {2, 2}}); }, 0},
        {"hesse (0,6; -0,8)", [](auto& g) { return g.istHesseNormalenForm({{0.6L, -0.8L}, {}}); }, 0},
        {"hesse (sqrt 0,5; sqrt 0,5)",
         [](auto& g) {
             // The root of 0.5 is irrational, so both components are stored rounded and the length
             // is 1 only up to rounding; this must still pass. The next case has the squared
             // length 0.36 + 0.64000016 = 1.00000016 and must fail.
             return g.istHesseNormalenForm({{std::sqrt(0.5L), std::sqrt(0.5L)}, {}});
         },
         0},
        {"hesse too long", [](auto& g) { return g.istHesseNormalenForm({{0.6L, 0.8000001L}, {}}); }, 4},
        {"hesse (3; 4)", [](auto& g) { return g.istHesseNormalenForm({{3, 4}, {}}); }, 4},
        {"segment", [](auto& g) { return g.istStrecke({{0, 0}, {0, 1e-15L}}); }, 0},
        {"no segment", [](auto& g) { return g.istStrecke({{2, 3}, {2, 3 + 1e-17L}}); }, 6},
        {"ray", [](auto& g) { return g.istHalbGerade({{0, 0}, {-1, 0}}); }, 0},
        {"no ray", [](auto& g) { return g.istHalbGerade({{0, 0}, {0, 0}}); }, 10},
        {"rectangle", [](auto& g) { return g.istRechteck({{0, 2}, {3, 0}}); }, 0},
        {"corners share x", [](auto& g) { return g.istRechteck({{1, 2}, {1, 0}}); }, 17},
        {"corners share y", [](auto& g) { return g.istRechteck({{0, 2}, {3, 2}}); }, 17},
        {"ellipse", [](auto& g) { return g.istEllipse({{0, 0}, 2, 1}); }, 0},
        {"ellipse a = 0", [](auto& g) { return g.istEllipse({{0, 0}, 0, 1}); }, 19},
        {"ellipse b < 0", [](auto& g) { return g.istEllipse({{0, 0}, 2, -1}); }, 19},
        {"foci level", [](auto& g) { return g.istEllipseInBrennpunktForm({{0, 0}, {4, 0}, 2.5L}); }, 0},
        {"foci upright", [](auto& g) { return g.istEllipseInBrennpunktForm({{1, -3}, {1, 3}, 3.5L}); }, 0},
        {"equal foci", [](auto& g) { return g.istEllipseInBrennpunktForm({{0, 0}, {0, 0}, 5}); }, 23},
        {"oblique foci", [](auto& g) { return g.istEllipseInBrennpunktForm({{0, 0}, {1, 1}, 5}); }, 23},
        {"a half the focal distance",
         [](auto& g) { return g.istEllipseInBrennpunktForm({{0, 0}, {4, 0}, 2}); }, 24},
        {"a too short", [](auto& g) { return g.istEllipseInBrennpunktForm({{1, -3}, {1, 3}, 1}); }, 24},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new engine per case, because these validators do not clear an error left by an earlier
        // one.
        PruefbareGeoR2 g(false);
        EXPECT_EQ(f.pruefung(g), f.fehler == 0);
        // Covers valid cases too: number 0 has no text, so errorText must still be as empty as on
        // a new engine.
        EXPECT_EQ(g.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        EXPECT_EQ(g.geoListe.count(), 0);
    }
}

TEST_F(EuklidGeoR2, validatorsKeepAnEarlierErrorUntilCleared)
{
    geo.fehlerAnzeigen(1);
    // The line is valid and the result true, yet the text of error 1 remains. After these
    // validators the return value decides, not errorText.
    EXPECT_TRUE(geo.istGerade(TGeradeInKoordinaten{1, 1, 1}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(1));
}

TEST_F(EuklidGeoR2, figureValidatorsOfTrianglesAndQuadrilaterals)
{
    using Pruefung = std::function<bool(PruefbareGeoR2&)>;
    // Vertices are given in order around the figure. The parallelogram has equal opposite sides
    // (2; 0) and (3; 1) - (1; 1) = (2; 0); swapping its last two vertices turns the second into
    // (-2; 0), hence error 29. The flat one satisfies the side condition but lies on one line, and
    // reports 29 although its second and fourth vertices coincide. The collinear kite has sides 1,
    // 1, √2, √2 and is still refused, its first three vertices being on one line.
    const struct {
        const char* name;
        Pruefung pruefung;
        int fehler;
    } faelle[] = {
        {"triangle", [](auto& g) { return g.istDreieck({{0, 0}, {1, 0}, {0, 1}}); }, 0},
        {"two equal vertices", [](auto& g) { return g.istDreieck({{0, 0}, {0, 0}, {1, 1}}); }, 8},
        {"first and last equal", [](auto& g) { return g.istDreieck({{2, 1}, {0, 0}, {2, 1}}); }, 8},
        {"collinear", [](auto& g) { return g.istDreieck({{0, 0}, {1, 1}, {3, 3}}); }, 9},
        {"collinear, middle outside", [](auto& g) { return g.istDreieck({{0, 0}, {2, 1}, {-4, -2}}); }, 9},
        {"parallelogram",
         [](auto& g) { return g.istParallelogramm({{0, 0}, {2, 0}, {3, 1}, {1, 1}}); }, 0},
        {"trapezoid", [](auto& g) { return g.istParallelogramm({{0, 0}, {3, 0}, {2, 1}, {1, 1}}); }, 29},
        {"crossed order",
         [](auto& g) { return g.istParallelogramm({{0, 0}, {2, 0}, {1, 1}, {3, 1}}); }, 29},
        {"flat parallelogram",
         [](auto& g) { return g.istParallelogramm({{0, 0}, {1, 0}, {2, 0}, {1, 0}}); }, 29},
        {"parallelogram, equal vertices",
         [](auto& g) { return g.istParallelogramm({{0, 0}, {0, 0}, {3, 1}, {1, 1}}); }, 8},
        {"kite", [](auto& g) { return g.istDrachen({{0, 0}, {2, 1}, {0, 4}, {-2, 1}}); }, 0},
        {"rhombus", [](auto& g) { return g.istDrachen({{0, 0}, {3, 4}, {8, 4}, {5, 0}}); }, 0},
        {"no kite", [](auto& g) { return g.istDrachen({{0, 0}, {2, 1}, {0, 4}, {-3, 1}}); }, 30},
        {"kite, collinear", [](auto& g) { return g.istDrachen({{0, 0}, {1, 0}, {2, 0}, {1, 1}}); }, 30},
        {"kite, equal vertices", [](auto& g) { return g.istDrachen({{0, 0}, {2, 1}, {2, 1}, {-2, 1}}); }, 8},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PruefbareGeoR2 g(false);
        g.fehlerAnzeigen(1);   // an older error is cleared first
        // Leaves two lines, an empty one and "&vorher", as a marker that the check must not touch.
        g.naechster("vorher");  // earlier lines stay, the test's own lines go
        EXPECT_EQ(f.pruefung(g), f.fehler == 0);
        EXPECT_EQ(g.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        // The exact match fails both when a check leaves its working lines behind and when it
        // removes too much.
        EXPECT_THAT(zeilen(g.geoListe), ElementsAre("", "&vorher"));
    }
}

TEST_F(EuklidGeoR2, figureValidatorShowsOnlyTheFirstError)
{
    // Uses the engine class directly with display on, since istDreieck is public there.
    TEuklidGeoR2 zeigend(true);
    EXPECT_FALSE(zeigend.istDreieck({{0, 0}, {0, 0}, {1, 1}}));
    // The points (0; 0), (0; 0), (1; 1) are also collinear, which would be error 9; the message
    // for 8 must stay the single one.
    EXPECT_THAT(recorder.meldungen, ElementsAre("Es dürfen keine identischen Punkte vorkommen"));
}

TEST_F(EuklidGeoR2, rechteckToPolygonRunsAroundTheRectangle)
{
    // The argument holds two opposite corners, here upper left and lower right. The missing ones
    // mix their coordinates: (3; 2) takes x from the second and y from the first, (0; -1) the
    // reverse.
    const auto polygon = geo.rechteckToPolygon({{0, 2}, {3, -1}});
    // Stops the test on a wrong count, before the loop asks for elements by position.
    ASSERT_EQ(polygon->count(), 4);
    const TVektorR2 erwartet[] = {{0, 2}, {3, 2}, {3, -1}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        const auto* ecke = dynamic_cast<const TTVektorR2*>(polygon->getElemN(i));
        // The cast gives nullptr for an element of another class, so the test must end here before
        // the pointer is used.
        ASSERT_NE(ecke, nullptr);
        EXPECT_EQ(ecke->vektorR2, erwartet[i]);
    }
}

// ---- text forms ---------------------------------------------------------------

TEST_F(EuklidGeoR2, geradeToStr)
{
    // A term with coefficient 0 is dropped, but a factor 1 is written out, unlike in the circle
    // and ellipse forms. A negative y term keeps its leading blank even when no x term precedes
    // it, as in " -2*y = 3".
    const struct {
        TGeradeInKoordinaten g;
        const char* text;
    } koordinaten[] = {
        {{0, 1, 4}, "1*y = 4"},
        {{2, -3, 5}, "2*x -3*y = 5"},
        {{1.5L, 2, -1}, "1,5*x +2*y = -1"},
        {{2, 0, 0.25L}, "2*x = 0,25"},
        {{-1, 1, 0}, "-1*x +1*y = 0"},
        {{0, -2, 3}, " -2*y = 3"},
    };
    for (const auto& f : koordinaten)
        EXPECT_EQ(geo.geradeToStr(f.g), f.text);

    const TGeradeR2 g{{1, -2.5L}, {0.125L, 3}};
    EXPECT_EQ(geo.geradeToStr(g, 'r'), "(x;y)=(1; -2,5)+r*(0,125; 3)");
    // The last argument rounds to 2 decimals, 0.125 becoming 0,13, while whole numbers such as 1
    // and 3 get no zeros appended.
    EXPECT_EQ(geo.geradeToStr(g, 's', 2), "(x;y)=(1; -2,50)+s*(0,13; 3)");
}

TEST_F(EuklidGeoR2, kreisToStr)
{
    // The radius is written as an unevaluated square, 3^2 and not 9.
    EXPECT_EQ(geo.kreisToStr(TKreisR2{{1, -2}, 3}), "((x;y)-(1; -2))^2=3^2");
    EXPECT_EQ(geo.kreisToStr(TKreisR2{{0.5L, 1}, 1.5L}), "((x;y)-(0,5; 1))^2=1,5^2");
    // the decimals apply to the centre only
    EXPECT_EQ(geo.kreisToStr(TKreisR2{{0.5L, 1}, 1.25L}, 2), "((x;y)-(0,50; 1))^2=1,25^2");
    // a*x^2 + a*y^2 + b*x + c*y = d, written as an ellipse
    EXPECT_EQ(geo.kreisToStr(TKreisInKoordinaten{1, -2, 4, 4}), "x^2 +y^2 -2*x +4*y = 4");
    EXPECT_EQ(geo.kreisToStr(TKreisInKoordinaten{2, 0, 1, 0.5L}), "2*x^2 +2*y^2 +y = 0,5");
    // In the coordinate form the decimals do reach the right side: 0,5 becomes 0,50, and the whole
    // factor 2 stays as it is.
    EXPECT_EQ(geo.kreisToStr(TKreisInKoordinaten{2, 0, 1, 0.5L}, 2), "2*x^2 +2*y^2 +y = 0,50");
}

TEST_F(EuklidGeoR2, ellipseToStr)
{
    // Factors 1 and -1 shrink to a bare sign, and linear terms with 0 vanish, but the square terms
    // are kept even as 0*x^2. The two blanks before -9*y^2 belong to the expected text; -y^2 has
    // just one.
    const struct {
        TEllipseInKoordinaten e;
        const char* text;
    } faelle[] = {
        {{1, -1, 0, -1, 3}, "x^2 -y^2 -y = 3"},
        {{-1, 1, 1, 0, 0}, "-x^2 +y^2 +x = 0"},
        {{4, -9, -2.5L, 3, 36}, "4*x^2  -9*y^2 -2,5*x +3*y = 36"},
        {{0, 0, 0, 0, 1}, "0*x^2 +0*y^2 = 1"},
        {{0.5L, 2, 1.5L, -0.5L, -1}, "0,5*x^2 +2*y^2 +1,5*x -0,5*y = -1"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(geo.ellipseToStr(f.e), f.text);
    // with decimals every number has them, the signs still decide by value
    EXPECT_EQ(geo.ellipseToStr(TEllipseInKoordinaten{0.25L, 2, 1, -1, 0.3L}, 1),
              "0,3*x^2 +2*y^2 +x -y = 0,3");

    const TEllipseR2 ellipse{{0.5L, 2}, 3, 1.5L};
    EXPECT_EQ(geo.ellipseToStr(ellipse),
              "Ellipse mit dem Mittelpunkt (0,5; 2), der Hauptachse 3 und der Nebenachse 1,5");
    // Here the decimals change the centre alone: 0,5 becomes 0,50, while the minor axis remains
    // 1,5.
    EXPECT_EQ(geo.ellipseToStr(ellipse, 2),
              "Ellipse mit dem Mittelpunkt (0,50; 2), der Hauptachse 3 und der Nebenachse 1,5");
}

TEST_F(EuklidGeoR2, streckeToStr)
{
    // Rounding applies to both end points: 1.26 becomes 1,3 with one decimal, and whole
    // coordinates stay short.
    EXPECT_EQ(geo.streckeToStr({{0, 0}, {1.26L, -1}}, 1), "[(0; 0);(1,3; -1)]");
    EXPECT_EQ(geo.streckeToStr({{0.5L, 2}, {3, 4}}, 2), "[(0,50; 2);(3; 4)]");
}

TEST_F(EuklidGeoR2, sindGleichgerichtet)
{
    // True requires a positive common factor: (2; 4) is 2 times (1; 2), while (-2; -4) needs -2.
    // The pairs with x = 0 leave only y to decide. (1; 2) and (2; 5) are not parallel, as 1*5 -
    // 2*2 = 1. A null vector has no direction and gives false in either position.
    const struct {
        TVektorR2 p1, p2;
        bool gleichgerichtet;
    } faelle[] = {
        {{1, 2}, {2, 4}, true},
        {{1, 2}, {-2, -4}, false},
        {{0, 3}, {0, 0.5L}, true},
        {{0, 3}, {0, -0.5L}, false},
        {{1, 2}, {2, 5}, false},
        {{0, 0}, {1, 2}, false},
        {{1, 2}, {0, 0}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p1) + " " + geo.vektorToStr(f.p2));
        EXPECT_EQ(geo.sindGleichgerichtet(f.p1, f.p2), f.gleichgerichtet);
    }
}

}  // namespace test_vektorR2clssTest
