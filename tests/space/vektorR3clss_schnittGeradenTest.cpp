// How two lines of space lie to each other and where they meet.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_schnittGeradenTest {

using ::testing::Contains;
using ::testing::ElementsAre;

// The x axis is held against six lines, one per row. Rows without a single meeting point expect
// the null vector, which is also the true point of rows 1 and 3, so there lage tells the cases
// apart.
TEST(EuklidGeoR3SchnittGeraden, positionsOfTwoLines)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiGeraden;
    const TGeradeR3 g1{{0, 0, 0}, {1, 0, 0}};
    const struct {
        TGeradeR3 g2;
        L lage;
        TVektorR3 punkt;
    } faelle[] = {
        {{{0, 1, 0}, {0, -1, 0}}, L::geradenSchneidenSich, {0, 0, 0}},
        {{{2, 5, 5}, {0, 1, 1}}, L::geradenSchneidenSich, {2, 0, 0}},
        {{{0, 0, 0}, {0, 0, 3}}, L::geradenSchneidenSich, {0, 0, 0}},  // common ortsVektor
        {{{0, 0, 1}, {1, 0, 0}}, L::echtParalleleGeraden, {0, 0, 0}},
        {{{5, 0, 0}, {2, 0, 0}}, L::identischeGeraden, {0, 0, 0}},
        {{{0, 0, 1}, {0, 1, 0}}, L::windschiefeGeraden, {0, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.geradeToStr(f.g2, 's'));
        L lage = L::geradenSchneidenSich;
        const TVektorR3 s = geo.schnittZweiGeraden(g1, f.g2, lage);
        EXPECT_EQ(lage, f.lage);
        erwartePunkt(s, f.punkt);
    }
    // Parallel, identical and skew lines are reported through lage alone. The overload without
    // lage, tested below, sets error 210 instead.
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR3SchnittGeraden, intersectionPointChoosesSolvableRows)
{
    TEuklidGeoR3 geo(false);
    // Rows x and y are (1; 0; 0) and (0; 1; 1): r = 0, t = 1.
    EXPECT_EQ(geo.schnittZweiGeraden(TGeradeR3{{0, 0, 0}, {1, 0, 0}}, TGeradeR3{{0, 1, 0}, {0, -1, 0}}),
              (TVektorR3{0, 0, 0}));
    // Put into the second line, t = 1 gives (0; 1; 0) + 1*(0; -1; 0) = (0; 0; 0).
    EXPECT_THAT(zeilen(geo.geoListe), Contains("Lösung: r = 0 und t = 1"));

    // Both lines in the plane x = 1: the x row is 0 = 0 and the y and z
    // rows decide.
    geo.geoListe.clear();
    EXPECT_EQ(geo.schnittZweiGeraden(TGeradeR3{{1, 0, 0}, {0, 1, 1}}, TGeradeR3{{1, 4, 0}, {0, 0, 1}}),
              (TVektorR3{1, 4, 4}));
    // The row vectors hold the factor of r, the negated factor of t and the right side: y gives r
    // = 4 as (1; 0; 4), z gives r - t = 0 as (1; -1; 0). Hence t = 4 and the point (1; 4; 4).
    EXPECT_THAT(zeilen(geo.geoListe),
                Contains("Die zweite und die dritte Gleichung liefern ein eindeutig lösbares System, da die "
                         "Zeilenvektoren (1; 0; 4) und (1; -1; 0) linear unabhängig sind."));

    // Lines that do not meet: error 210 and the null vector.
    EXPECT_EQ(geo.schnittZweiGeraden(TGeradeR3{{0, 0, 0}, {1, 0, 0}}, TGeradeR3{{0, 0, 1}, {2, 0, 0}}),
              (TVektorR3{0, 0, 0}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(210));

    // Random lines through a common point meet there.
    std::mt19937 zufall(112);
    // Small whole numbers are exact in long double, so s is an exact expected value and only the
    // solving can round.
    std::uniform_int_distribution<int> wert(-4, 4);
    for (int i = 0; i < 300; ++i) {
        const TVektorR3 s{static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall))};
        const TVektorR3 u1{static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall))};
        const TVektorR3 u2{static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall)), static_cast<long double>(wert(zufall))};
        long double k = 0;
        // A null direction gives no line, and dependent directions through s give one and the same
        // line, which has no single meeting point. k is only an output here.
        if (geo.istNullVektor(u1) || geo.istNullVektor(u2) || !geo.linearUnabhaengig(u1, u2, k))
            continue;
        // The start is moved by a whole multiple of the direction, so the line still runs through
        // s without usually starting there.
        const TGeradeR3 g1{geo.vektorSumme(s, geo.skalarMultiplikation(wert(zufall), u1)), u1};
        const TGeradeR3 g2{geo.vektorSumme(s, geo.skalarMultiplikation(wert(zufall), u2)), u2};
        TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
        SCOPED_TRACE(geo.geradeToStr(g1, 'r') + " / " + geo.geradeToStr(g2, 's'));
        erwartePunkt(geo.schnittZweiGeraden(g1, g2, lage), s, 1e-14);
        EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
        geo.geoListe.clear();
    }
}

}  // namespace test_vektorR3clss_schnittGeradenTest
