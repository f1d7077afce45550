#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geoTestHilfen.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

const std::vector<std::string> dreiPunkteAnfang = {
    "",
    "&Erzeugen eines Kreises durch drei Punkte",
    "Bestimmung der Kreisgleichung in Mittelpunktsform aus den gegebenen 3 Punkten:",
    "Sei (xm;ym) der Mittelpunkt und r der Radius. Dann gilt für einen Punkt (x;y) des Kreises:",
    "((x,y) - (xm;ym))^2 = r^2.",
    "Löst man die Klammern auf, so erhält man die Koordinatendarstellung:",
    "x^2 - 2*xm*x + xm^2 + y^2 - 2*ym*y + ym^2 = r^2 bzw. xm^2 + ym^2 - r^2 - 2*xm*x - 2*ym*y = "
    "-(x^2 + y^2).",
    "Mit a = xm^2 + ym^2 - r^2, b = - 2*xm, c = - 2*ym folgt: a +b*x + c*y = -(x^2 + y^2) (*).",
    "Setzt man nun die Koordinaten x und y der 3 gegebenen Punkte jeweils in vorstehende Gleichung "
    "ein, so erhält man ein lineares Gleichungssystem mit den 3 Variablen a,b und c:",
};

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(EuklidGeoR2Kreise, erzeugeKreisDurchDreiPunkte)
{
    TEuklidGeoR2 geo(false);
    const TKreisR2 k = geo.erzeugeKreis(TVektorR2{0, 0}, TVektorR2{2, 0}, TVektorR2{0, 2});
    EXPECT_EQ(k.mittelpunkt, (TVektorR2{1, 1}));
    EXPECT_NEAR(static_cast<double>(k.radius), std::sqrt(2.0), 1e-15);
    EXPECT_EQ(geo.errorText, "");
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAreArray(plus(
                    dreiPunkteAnfang,
                    {"a + (0)*b + (0)*c = 0", "a + (2)*b + (0)*c = -4", "a + (0)*b + (2)*c = -4",
                     "Die Lösung des Systems ist a = 0, b = -2, c = -2.",
                     "Für die Koordinaten des Kreismittelpunktes gilt nun xm = -b/2 und ym = -c/2 "
                     "- siehe (*).",
                     "Für den Radius r gilt: r^2 = xm^2 + ym^2 - a = (-b/2)^2 + (-c/2)^2 - a - "
                     "siehe (*).",
                     "Also: Mittelpunkt des Kreises = (1; 1) und Radius r = 1,4142135623731."})));
}

TEST(EuklidGeoR2Kreise, erzeugeKreisWithoutAUniqueCircle)
{
    const struct {
        const char* name;
        TVektorR2 p1, p2, p3;
        std::vector<std::string> gleichungen;
    } faelle[] = {
        {"on one line", {0, 0}, {1, 1}, {2, 2},
         {"a + (0)*b + (0)*c = 0", "a + (1)*b + (1)*c = -2", "a + (2)*b + (2)*c = -8"}},
        {"on one line, decimals", {0.1L, 0.1L}, {0.2L, 0.2L}, {0.3L, 0.3L}, {}},
        {"two equal points", {1, 1}, {1, 1}, {2, 3}, {}},
        {"all equal", {1, 1}, {1, 1}, {1, 1}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        EXPECT_EQ(geo.erzeugeKreis(f.p1, f.p2, f.p3), TKreisR2{});
        EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(7));
        const auto texte = zeilen(geo.geoListe);
        ASSERT_EQ(texte.size(), dreiPunkteAnfang.size() + 4);
        EXPECT_EQ(texte.back(), "Das System ist nicht eindeutig lösbar. Also gibt es keinen Kreis, "
                                "auf dem die 3 gegebenen Punkte liegen.");
        if (!f.gleichungen.empty()) {
            EXPECT_THAT(std::vector<std::string>(texte.begin() + 9, texte.begin() + 12),
                        ElementsAreArray(f.gleichungen));
        }
    }
}

TEST(EuklidGeoR2Kreise, circumcircleGoesThroughTheVertices)
{
    const TDreieckR2 dreiecke[] = {
        {{-3, 1.5L}, {4, 2}, {0.5L, -6}},
        {{1000, 1000}, {1001, 1000}, {1000, 1001}},
        {{0.001L, 0}, {0, 0.002L}, {-0.003L, 0.0005L}},
        {{-7.25L, 3}, {12, -4.5L}, {2, 9.75L}},
    };
    for (const auto& d : dreiecke) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.vektorToStr(d.punkt1) + geo.vektorToStr(d.punkt2) +
                     geo.vektorToStr(d.punkt3));
        const TKreisR2 k = geo.erzeugeKreis(d);
        EXPECT_EQ(geo.errorText, "");
        for (const TVektorR2& p : {d.punkt1, d.punkt2, d.punkt3}) {
            const long double abstand = geo.betrag(geo.vektorDifferenz(p, k.mittelpunkt));
            EXPECT_NEAR(static_cast<double>(abstand), static_cast<double>(k.radius),
                        1e-12 * static_cast<double>(k.radius));
        }
    }
}

TEST(EuklidGeoR2Kreise, erzeugeKreisBogenFromAChord)
{
    TEuklidGeoR2 geo(false);
    const TKreisR2 k{{0, 0}, 1};
    // the ends are taken as they are
    EXPECT_EQ(geo.erzeugeKreisBogen(k, TVektorR2{1, 0}, TVektorR2{5, 5}),
              (TKreisBogenR2{k, {1, 0}, {5, 5}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("",
                            "&Erzeugen eines Kreisbogens aus gegebenem Kreis mit Mittelpunkt M und "
                            "einer gegebenen Sehne P1P2",
                            "Anfangs- und Endpunkt des Bogens sind Anfangs- und Endpunkt der Sehne"));
}
