#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "geoTestHilfen.h"

using ::testing::ElementsAre;

TEST(EuklidGeoR2Tangenten, erzeugeEllipse)
{
    const struct {
        TVektorR2 f1, f2;
        long double a;
        int fehler;
    } faelle[] = {
        {{-4, 0}, {4, 0}, 5, 0},
        {{1, -2}, {1, 6}, 4.5L, 0},
        {{0, 0}, {0, 0}, 5, 23},    // equal foci
        {{0, 0}, {3, 1}, 5, 23},    // not axis-parallel
        {{0, 0}, {4, 0}, 2, 24},    // a must exceed half the focal distance
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fehler);
        TEuklidGeoR2 geo(false);
        // the record comes back in any case
        EXPECT_EQ(geo.erzeugeEllipse(f.f1, f.f2, f.a), (TEllipseInBrennpunktForm{f.f1, f.f2, f.a}));
        EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        EXPECT_EQ(geo.geoListe.count(), 0);
    }
}

TEST(EuklidGeoR2Tangenten, erzeugeTangenteAnKreis)
{
    TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.erzeugeTangente({1, 0}, TKreisR2{{0, 0}, 1}), (TGeradeR2{{1, 0}, {0, -1}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Erzeugen einer Tangente in einem Kreispunkt",
                            "Bestimmung der Tangente im Berührpunkt (1; 0) an den Kreis "
                            "((x;y)-(0; 0))^2=1^2:",
                            "Ortsvektor der Tangente ist der Vektor zum Berührpunkt.",
                            "Richtungsvektor der Tangente ist ein Vektor, der auf dem "
                            "Verbindungsvektor von Berührpunkt und Kreismittelpunkt senkrecht "
                            "steht: (0; -1)."));

    // the direction is perpendicular to the radius at the touching point
    const TKreisR2 k{{1, 2}, 5};
    for (const TVektorR2 p : {TVektorR2{4, 6}, TVektorR2{-4, 2}, TVektorR2{1, -3}}) {
        const TGeradeR2 t = geo.erzeugeTangente(p, k);
        EXPECT_EQ(t.ortsVektor, p);
        EXPECT_EQ(geo.skalarProdukt(t.richtungsVektor, geo.vektorDifferenz(p, k.mittelpunkt)), 0);
        EXPECT_EQ(geo.betrag(t.richtungsVektor), 5);
    }
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR2Tangenten, erzeugeTangenteAnEllipse)
{
    TEuklidGeoR2 geo(false);
    // x = 2 at the vertex (2; 0)
    EXPECT_EQ(geo.erzeugeTangente({2, 0}, TEllipseR2{{0, 0}, 2, 1}), (TGeradeR2{{2, 0}, {0, 1}}));
    // the conversion's own section is removed
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&ERzeugen der Tangente in einem Ellipsenpunkt",
                            "Bestimmung der Tangente (Koordinatenform) im Berührpunkt (2; 0) an die "
                            "Ellipse mit dem Mittelpunkt (0; 0), der Hauptachse 2 und der "
                            "Nebenachse 1:",
                            "Ist P(p1;p2) der Berührpunkt, M(m1;m2) der Mittelpunkt der Ellipse und "
                            "a bzw. b die Ellipsenachsen, so gilt für die Tangentengleichung:",
                            "(x-m1)(p1-m1)/a^2 + (y-m2)(p2-m2)/b^2 = 1",
                            "Nach Einsetzen und Umformen ergibt sich:0,5*x = 1",
                            "Die Gerade wird noch in die Parameterform (Punkt-, Richtungsform) "
                            "umgewandelt."));
    EXPECT_EQ(geo.errorText, "");

    // the upper vertex of a shifted ellipse: y = 1
    EXPECT_EQ(geo.erzeugeTangente({1, 1}, TEllipseR2{{1, -1}, 3, 2}), (TGeradeR2{{0, 1}, {1, 0}}));

    // a point in general position: the tangent touches, its direction is
    // that of the curve (-a*sin t; b*cos t)
    const TEllipseR2 e{{1, -1}, 3, 2};
    const long double t = 1.0L;
    const TVektorR2 p{1 + 3 * std::cos(t), -1 + 2 * std::sin(t)};
    const TGeradeR2 g = geo.erzeugeTangente(p, e);
    const TVektorR2 d{-3 * std::sin(t), 2 * std::cos(t)};
    EXPECT_NEAR(static_cast<double>(g.richtungsVektor.x * d.y - g.richtungsVektor.y * d.x), 0, 1e-15);
    const TVektorR2 w = geo.vektorDifferenz(p, g.ortsVektor);
    EXPECT_NEAR(static_cast<double>(w.x * d.y - w.y * d.x), 0, 1e-15);

    // the centre gives no line
    geo.geoListe.clear();
    EXPECT_EQ(geo.erzeugeTangente({1, -1}, e), TGeradeR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(2));
    EXPECT_EQ(geo.geoListe.count(), 7);
}
