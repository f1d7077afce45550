#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_mittenTest {

using ::testing::ElementsAre;

TEST(EuklidGeoR2Mitten, erzeugeMitte)
{
    TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.erzeugeMitte(TVektorR2{1, -2}, TVektorR2{4, 5}), (TVektorR2{2.5L, 1.5L}));
    EXPECT_EQ(geo.erzeugeMitte(TPunktePaarR2{{1, -2}, {4, 5}}), (TVektorR2{2.5L, 1.5L}));
    // computed directly: a tiny coordinate is not cleaned to 0
    EXPECT_EQ(geo.erzeugeMitte(TVektorR2{1e-17L, 0}, TVektorR2{1e-17L, 0}), (TVektorR2{1e-17L, 0}));
    EXPECT_EQ(geo.geoListe.count(), 0);
}

TEST(EuklidGeoR2Mitten, erzeugeMittelSenkrechte)
{
    TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.erzeugeMittelSenkrechte(TVektorR2{0, 0}, TVektorR2{2, 0}),
              (TGeradeR2{{1, 0}, {0, 2}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Erzeugen der Mittelsenkrechte einer Strecke",
                            "Ortsvektor der Mittelsenkrechten ist der Vektor zur Mitte der "
                            "gegebenen Strecke.",
                            "Die Koordinaten des Mittelpunktes einer Strecke ergeben sich als "
                            "Mittelwert der Koordinaten der Streckenendpunkte.",
                            "Mittelpunkt: (1; 0)",
                            "Der Richtungsvektor der Mittelsenkrechten steht senkrecht auf dem "
                            "Streckenvektor (-2; 0) (Differenz der Koordinaten der "
                            "Streckenendpunkte)",
                            "Mittelsenkrechte: (x;y)=(1; 0)+r*(0; 2)"));

    // the direction is (punkt1 - punkt2) turned right, so it points to the
    // left of the way from punkt1 to punkt2
    geo.geoListe.clear();
    const TGeradeR2 m = geo.erzeugeMittelSenkrechte(TPunktePaarR2{{1, 1}, {2, 3.5L}});
    EXPECT_EQ(m, (TGeradeR2{{1.5L, 2.25L}, {-2.5L, 1}}));
    EXPECT_EQ(zeilen(geo.geoListe).at(4), "Mittelpunkt: (1,50; 2,25)");
    EXPECT_EQ(zeilen(geo.geoListe).at(6), "Mittelsenkrechte: (x;y)=(1,5; 2,25)+r*(-2,5; 1)");

    // every point of the bisector is as far from one end as from the other
    for (const long double r : {-3.0L, 0.5L, 7.0L}) {
        const TVektorR2 x = geo.vektorSumme(m.ortsVektor, geo.skalarMultiplikation(r, m.richtungsVektor));
        EXPECT_NEAR(static_cast<double>(geo.betrag(geo.vektorDifferenz(x, {1, 1}))),
                    static_cast<double>(geo.betrag(geo.vektorDifferenz(x, {2, 3.5L}))), 1e-15);
    }

    // equal ends are not validated: a null direction and no error
    EXPECT_EQ(geo.erzeugeMittelSenkrechte(TVektorR2{3, 3}, TVektorR2{3, 3}),
              (TGeradeR2{{3, 3}, {0, 0}}));
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR2Mitten, erzeugeTeilpunktOfAnArc)
{
    const TKreisR2 einheitsKreis{{0, 0}, 1};
    const long double w = std::sqrt(0.5L);
    const struct {
        const char* name;
        TKreisBogenR2 bogen;
        long double faktor;
        TVektorR2 punkt;
    } faelle[] = {
        {"quarter arc, middle", {einheitsKreis, {1, 0}, {0, 1}}, 0.5L, {w, w}},
        {"quarter arc, start", {einheitsKreis, {1, 0}, {0, 1}}, 0, {1, 0}},
        {"quarter arc, end", {einheitsKreis, {1, 0}, {0, 1}}, 1, {0, 1}},
        {"shifted circle", {{{2, 3}, 2}, {4, 3}, {2, 1}}, 0.5L, {2 + 2 * w, 3 - 2 * w}},
        // the chord point projected from the centre: atan(1/3), not 22.5 degrees
        {"a quarter of the chord", {einheitsKreis, {1, 0}, {0, 1}}, 0.25L,
         {0.75L / std::sqrt(0.625L), 0.25L / std::sqrt(0.625L)}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        const TVektorR2 p = geo.erzeugeTeilpunkt(f.bogen, f.faktor);
        erwartePunkt(p, f.punkt);
        // no text outside the diameter case
        EXPECT_EQ(geo.geoListe.count(), 0);
    }

    TEuklidGeoR2 geo(false);
    const TKreisBogenR2 viertel{einheitsKreis, {1, 0}, {0, 1}};
    EXPECT_EQ(geo.erzeugeMitte(viertel), geo.erzeugeTeilpunkt(viertel, 0.5L));
}

TEST(EuklidGeoR2Mitten, erzeugeTeilpunktOfAHalfCircle)
{
    TEuklidGeoR2 geo(false);
    const TKreisBogenR2 halbkreis{{{0, 0}, 1}, {1, 0}, {-1, 0}};
    // the point to the left of the chord's direction
    EXPECT_EQ(geo.erzeugeMitte(halbkreis), (TVektorR2{0, -1}));
    EXPECT_EQ(zeilen(geo.geoListe).at(1), "&Schnitt einer Halbgeraden mit einem Kreis");

    erwartePunkt(geo.erzeugeTeilpunkt(halbkreis, 0.25L), {0.5L, -std::sqrt(0.75)});
    EXPECT_EQ(geo.errorText, "");
}

}  // namespace test_vektorR2clss_mittenTest
