#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "geoTestHilfen.h"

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
