// Measures of solids (platonic solids, sphere, cone, cylinder, frusta,
// pyramid, prism) and of sphere segment, sector and zone.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "raumTestHilfen.h"
#include "space/vektorR3Element.h"

namespace test_vektorR3clss_koerperMasseTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Checks lengths, areas, volumes and angles of solids against values worked out by hand or, for
// the platonic solids, against measures derived from their own vertex lists. Many of the checks go
// as tables of named lambdas to one helper, which runs and compares them in turn. The calls in a
// test share one geometry object that collects worked text and an error text, so a test empties
// these before it looks at what one call wrote. The later tests turn to parts of a sphere,
// including centres that lie outside it.
constexpr long double pi = std::numbers::pi_v<long double>;

class EuklidGeoR3KoerperMasse : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};

    struct Mass {
        const char* name;
        // Run later, inside the trace that carries the name. The lambdas capture by reference,
        // which holds because the table is used up within the statement that creates it.
        std::function<long double()> rechnen;
        long double wert;
    };
    void erwarteMasse(std::initializer_list<Mass> masse, double toleranz = 1e-14)
    {
        for (const Mass& m : masse) {
            SCOPED_TRACE(m.name);
            // The tolerance is absolute. Near 42 * pi, about 132, neighbouring doubles are 2.8e-14
            // apart, so the default of 1e-14 demands the very same double there.
            EXPECT_NEAR(double(m.rechnen()), double(m.wert), toleranz);
        }
    }
};

// Independent measures of a platonic solid from its vertex list: the
// circumradius is the distance of a vertex from the centre, the inradius
// the distance of the centre from the plane of one face, the surface the
// number of faces times the area of a regular face, the volume
// inradius * surface / 3.
struct PlatonAusEcken {
    long double umkugel;
    long double inkugel;
    long double oberflaeche;
    long double volumen;
};

// Needs a list in which vertex 0 has at least two neighbours at the distance pl.seite; the last
// two parameters are the number of faces and the corners per face.
PlatonAusEcken ausEcken(TEuklidGeoR3& geo, const TPlatonKoerper& pl, const std::vector<TVektorR3>& e,
                        int flaechen, int flaechenEcken)
{
    const long double a = pl.seite;
    const auto abstand = [&](const TVektorR3& p, const TVektorR3& q) {
        return geo.betrag(geo.vektorDifferenz(p, q));
    };
    // The neighbours of vertex 0; two of them with the shortest distance
    // between them span a face together with vertex 0.
    std::vector<TVektorR3> nachbarn;
    // The tolerance absorbs rounding in the computed vertices. In a cube of edge 2 the other
    // vertices are 2, 2.83 or 3.46 away from vertex 0, so the three at distance 2 qualify.
    for (const TVektorR3& p : e)
        if (std::fabs(abstand(p, e[0]) - a) < 1e-12L)
            nachbarn.push_back(p);
    TVektorR3 n1 = nachbarn[0];
    TVektorR3 n2 = nachbarn[1];
    // Two arbitrary neighbours need not share a face. In the icosahedron vertex 0 has five: two of
    // the others lie at distance a from n1, the remaining two at about 1.618 * a, so the nearest
    // one completes a triangle.
    for (std::size_t i = 2; i < nachbarn.size(); ++i)
        if (abstand(nachbarn[i], n1) < abstand(n2, n1))
            n2 = nachbarn[i];
    // Two edges meeting in vertex 0 fix the plane of the face even when it has four or five
    // corners.
    const TVektorR3 normale =
        geo.normiert(geo.vektorProdukt(geo.vektorDifferenz(n1, e[0]), geo.vektorDifferenz(n2, e[0])));
    PlatonAusEcken m;
    m.umkugel = abstand(e[0], pl.mittelpunkt);
    // The sign of the normal depends on the order of n1 and n2, hence the absolute value.
    m.inkugel = std::fabs(geo.skalarProdukt(normale, geo.vektorDifferenz(pl.mittelpunkt, e[0])));
    // A regular n-gon of side a has the area n * a^2 / (4 * tan(pi / n)); for the cube of edge 2
    // that is 4 per face and 24 for six faces.
    m.oberflaeche = flaechen * flaechenEcken * a * a / (4 * std::tan(pi / flaechenEcken));
    // The solid splits into pyramids from the centre over its faces, each with the inradius as
    // height: 1 * 24 / 3 = 8 for that cube.
    m.volumen = m.inkugel * m.oberflaeche / 3;
    return m;
}

}  // namespace

TEST_F(EuklidGeoR3KoerperMasse, platonicSolidsAgainstTheirVertices)
{
    using Erzeuger = std::unique_ptr<TListe> (TEuklidGeoR3::*)(const TPlatonKoerper&, TListe&) const;
    const struct {
        TPlatonArt art;
        Erzeuger erzeuge;
        int flaechen;
        int flaechenEcken;
    } faelle[] = {
        {TPlatonArt::plTetraeder, &TEuklidGeoR3::erzeugeTetraederListe, 4, 3},
        {TPlatonArt::plHexaeder, &TEuklidGeoR3::erzeugeHexaederListe, 6, 4},
        {TPlatonArt::plOktaeder, &TEuklidGeoR3::erzeugeOktaederListe, 8, 3},
        {TPlatonArt::plDodekaeder, &TEuklidGeoR3::erzeugeDodekaederListe, 12, 5},
        {TPlatonArt::plIkosaeder, &TEuklidGeoR3::erzeugeIkosaederListe, 20, 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.art));
        const TPlatonKoerper pl{{1, 2, 3}, 2, f.art};
        // The builder fills this list; the unique_ptr it returns is dropped at once.
        TListe ecken;
        (geo.*f.erzeuge)(pl, ecken);
        std::vector<TVektorR3> e;
        // The cast is unchecked and relies on the list holding TVektorR3Class elements. The
        // coordinates are copied out so that ausEcken works on plain vectors.
        for (int i = 0; i < ecken.count(); ++i)
            e.push_back(static_cast<TVektorR3Class*>(ecken.getElemN(i))->vektorR3);
        const PlatonAusEcken soll = ausEcken(geo, pl, e, f.flaechen, f.flaechenEcken);
        EXPECT_NEAR(double(geo.radiusUmKugel(pl)), double(soll.umkugel), 1e-14);
        EXPECT_NEAR(double(geo.radiusInKugel(pl)), double(soll.inkugel), 1e-14);
        // Surface and volume get a wider margin because they are larger: the dodecahedron of edge
        // 2 has a surface of about 82.6, where neighbouring doubles are already 1.4e-14 apart.
        EXPECT_NEAR(double(geo.oberflaeche(pl)), double(soll.oberflaeche), 1e-13);
        EXPECT_NEAR(double(geo.volumen(pl)), double(soll.volumen), 1e-13);
    }
    // The cube of edge 2 by its known values, and the line of its formula.
    const TPlatonKoerper wuerfel{{}, 2, TPlatonArt::plHexaeder};
    erwarteMasse({{"volume", [&] { return geo.volumen(wuerfel); }, 8},
                  {"surface", [&] { return geo.oberflaeche(wuerfel); }, 24},
                  {"circumsphere", [&] { return geo.radiusUmKugel(wuerfel); }, std::sqrt(3.0L)},
                  {"insphere", [&] { return geo.radiusInKugel(wuerfel); }, 1}});
    geo.geoListe.clear();
    geo.radiusInKugel({{}, 1, TPlatonArt::plDodekaeder});
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Radius der Innenkugel eines Platonischen Körpers mit der Kantenlänge a",
                            "Für den Radius i der Dodekaeder-Innenkugel gilt i=a/20*sqrt(250+110*sqrt(5));"));
}

TEST_F(EuklidGeoR3KoerperMasse, sphere)
{
    const TKugel k{{1, 1, 1}, 3};
    erwarteMasse({{"volume", [&] { return geo.volumen(k); }, 36 * pi},
                  {"surface", [&] { return geo.oberflaeche(k); }, 36 * pi},
                  {"volume r = 0", [&] { return geo.volumen(TKugel{}); }, 0},
                  {"surface r = 0", [&] { return geo.oberflaeche(TKugel{}); }, 0}});
    EXPECT_EQ(geo.errorText, "");
}

TEST_F(EuklidGeoR3KoerperMasse, coneLyingOnItsSide)
{
    // Base circle of radius 3 in the plane x = 1, the apex 4 further along x.
    const TKegel k{{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 0, 0}, 3}, {5, 0, 0}};
    // Half the opening angle has the tangent 3 / 4. The angle expected here is the full one,
    // whereas schnittKegelEbene gives the half.
    const long double oeffnung = 2 * std::atan(0.75L);
    // Radius 3 and height 4 give the side 5, hence the lateral surface pi * 3 * 5 and the volume
    // pi * 9 * 4 / 3; the base 9 * pi brings the surface to 24 * pi.
    erwarteMasse({{"height", [&] { return geo.hoehe(k); }, 4},
                  {"side", [&] { return geo.seitenKante(k); }, 5},
                  {"volume", [&] { return geo.volumen(k); }, 12 * pi},
                  {"lateral", [&] { return geo.mantel(k); }, 15 * pi},
                  {"surface", [&] { return geo.oberflaeche(k); }, 24 * pi},
                  {"opening", [&] { return geo.oeffnungsWinkel(k); }, oeffnung},
                  {"base angle", [&] { return geo.basisWinkel(k); }, (pi - oeffnung) / 2}});
    // The height keeps its distance text; the volume cuts it back.
    geo.geoListe.clear();
    geo.volumen(k);
    EXPECT_THAT(ueberschriften(geo.geoListe), ElementsAre("Volumenberechnung eines Kegels"));

    // Apex in the base plane: a straight opening angle and no base angle.
    const TKegel flach{k.grundkreis, {1, 2, 2}};
    erwarteMasse({{"flat opening", [&] { return geo.oeffnungsWinkel(flach); }, pi},
                  {"flat base angle", [&] { return geo.basisWinkel(flach); }, 0}});
    const TKegel punkt{{k.grundkreis.ebene, k.grundkreis.mittelpunkt, 0}, {1, 0, 0}};
    // Radius and height are both 0, so their ratio is undefined; the straight angle is still
    // expected, and exactly.
    EXPECT_EQ(geo.oeffnungsWinkel(punkt), pi);
}

TEST_F(EuklidGeoR3KoerperMasse, cylinderAndConeFrustum)
{
    const TKreisR3 grund{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, 2};
    const TZylinder gerade{grund, {{{0, 0, 3}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 3}, 2}};
    // The top moved sideways: the height stays, the side edge grows.
    const TZylinder schief{grund, {{{4, 0, 3}, {1, 0, 0}, {0, 1, 0}}, {4, 0, 3}, 2}};
    // With r = 2 and h = 3 the lateral surface is 2 * pi * 2 * 3, and the two discs add 8 * pi.
    // The oblique top is 4 aside and 3 up, so the side edge is 5 and its angle to the base has the
    // sine 3 / 5.
    erwarteMasse({{"height", [&] { return geo.hoehe(gerade); }, 3},
                  {"volume", [&] { return geo.volumen(gerade); }, 12 * pi},
                  {"lateral", [&] { return geo.mantel(gerade); }, 12 * pi},
                  {"surface", [&] { return geo.oberflaeche(gerade); }, 20 * pi},
                  {"side", [&] { return geo.seitenKante(gerade); }, 3},
                  {"base angle", [&] { return geo.basisWinkel(gerade); }, pi / 2},
                  {"oblique height", [&] { return geo.hoehe(schief); }, 3},
                  {"oblique side", [&] { return geo.seitenKante(schief); }, 5},
                  {"oblique base angle", [&] { return geo.basisWinkel(schief); }, std::asin(0.6L)}});

    const TKegelStumpf stumpf{{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, 4},
                              {{{0, 0, 4}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 4}, 1}};
    // The side edge comes from the height 4 and the difference of radii 3. The volume is pi * 4 /
    // 3 * (16 + 4 + 1), the lateral surface pi * (4 + 1) * 5, and the discs add 17 * pi.
    erwarteMasse({{"height", [&] { return geo.hoehe(stumpf); }, 4},
                  {"side", [&] { return geo.seitenKante(stumpf); }, 5},
                  {"volume", [&] { return geo.volumen(stumpf); }, 28 * pi},
                  {"lateral", [&] { return geo.mantel(stumpf); }, 25 * pi},
                  {"surface", [&] { return geo.oberflaeche(stumpf); }, 42 * pi},
                  {"base angle", [&] { return geo.basisWinkel(stumpf); }, std::asin(0.8L)}});
    // Two equal circles in one plane have no side edge: the base angle is 0.
    const TKegelStumpf flach{grund, grund};
    EXPECT_EQ(geo.basisWinkel(flach), 0);
}

TEST_F(EuklidGeoR3KoerperMasse, pyramidPrismAndPyramidFrustum)
{
    const TVektorR3Feld quadrat{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const TPyramide pyramide{quadrat, {2, 2, 3}};
    // The base angle is measured within a side face, not against the base plane: an isosceles
    // triangle with base 4 and legs sqrt(17) has the cosine 2 / sqrt(17) there. The opening angle
    // is what remains at its tip, pi - 2 * basis.
    const long double basis = std::acos(2 / std::sqrt(17.0L));
    erwarteMasse({{"height", [&] { return geo.hoehe(pyramide); }, 3},
                  {"volume", [&] { return geo.volumen(pyramide); }, 16},
                  {"side", [&] { return geo.seitenKante(pyramide); }, std::sqrt(17.0L)},
                  {"lateral", [&] { return geo.mantel(pyramide); }, 8 * std::sqrt(13.0L)},
                  {"surface", [&] { return geo.oberflaeche(pyramide); }, 8 * std::sqrt(13.0L) + 16},
                  {"base angle", [&] { return geo.basisWinkel(pyramide); }, basis},
                  {"opening", [&] { return geo.oeffnungsWinkel(pyramide); }, pi - 2 * basis}});

    // Frustum: base 16, top 4, height 3.
    const TPyramidenStumpf stumpf{quadrat, {{1, 1, 3}, {3, 1, 3}, {3, 3, 3}, {1, 3, 3}}};
    // The volume is 3 / 3 * (16 + sqrt(16 * 4) + 4). Each side face is a trapezium with parallel
    // sides 4 and 2 and the height sqrt(9 + 1), so its area is 3 * sqrt(10); the edge vector (1;
    // 1; 3) has the length sqrt(11).
    erwarteMasse({{"height", [&] { return geo.hoehe(stumpf); }, 3},
                  {"volume", [&] { return geo.volumen(stumpf); }, 28},
                  {"lateral", [&] { return geo.mantel(stumpf); }, 12 * std::sqrt(10.0L)},
                  {"surface", [&] { return geo.oberflaeche(stumpf); }, 12 * std::sqrt(10.0L) + 20},
                  {"side", [&] { return geo.seitenKante(stumpf); }, std::sqrt(11.0L)}});

    const TVektorR3Feld dreieck{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}};
    const TPrisma gerade{dreieck, {{0, 0, 5}, {4, 0, 5}, {0, 3, 5}}};
    const TPrisma schief{dreieck, {{1, 1, 5}, {5, 1, 5}, {1, 4, 5}}};
    // The triangle has area 6 and perimeter 12, which gives 6 * 5, 12 * 5 and 60 + 2 * 6. Moving
    // the top by (1; 1) keeps height and volume but stretches the side edge to sqrt(1 + 1 + 25).
    erwarteMasse({{"height", [&] { return geo.hoehe(gerade); }, 5},
                  {"volume", [&] { return geo.volumen(gerade); }, 30},
                  {"lateral", [&] { return geo.mantel(gerade); }, 60},
                  {"surface", [&] { return geo.oberflaeche(gerade); }, 72},
                  {"side", [&] { return geo.seitenKante(gerade); }, 5},
                  {"oblique height", [&] { return geo.hoehe(schief); }, 5},
                  {"oblique volume", [&] { return geo.volumen(schief); }, 30},
                  {"oblique side", [&] { return geo.seitenKante(schief); }, std::sqrt(27.0L)}});
}

TEST_F(EuklidGeoR3KoerperMasse, lateralSurfacesFaceByFace)
{
    // A pyramid over a triangle has three side faces, each with its value.
    geo.geoListe.clear();
    geo.mantel(TPyramide{{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}, {0, 0, 4}});
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Mantel einer Pyramide", "Flächeninhalt der 1. Dreiecksfläche",
                            "Flächeninhalt der 2. Dreiecksfläche", "Flächeninhalt der 3. Dreiecksfläche"));
    auto z = zeilen(geo.geoListe);
    EXPECT_THAT(z, Not(Contains(HasSubstr("Ergebnis"))));
    EXPECT_EQ(z[z.size() - 2], "&Flächeninhalt der 3. Dreiecksfläche");
    // The third face closes the ring from the last base corner back to the first. z was taken
    // before this call, so text the call may add does not matter.
    EXPECT_EQ(z.back(), floatToDezimalStr(geo.flaechenInhalt(TVektorR3Feld{{0, 3, 0}, {0, 0, 0}, {0, 0, 4}})));

    // A pyramid frustum's first face keeps its derivation, the others give
    // their value.
    geo.geoListe.clear();
    geo.mantel(TPyramidenStumpf{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                                {{1, 1, 3}, {3, 1, 3}, {3, 3, 3}, {1, 3, 3}}});
    z = zeilen(geo.geoListe);
    const auto zweite = std::find(z.begin(), z.end(), "&Flächeninhalt der 2. Trapezfläche");
    // Ends the test when the heading is missing, since the lines below read up to this position
    // and one past it.
    ASSERT_NE(zweite, z.end());
    EXPECT_EQ(std::count_if(z.begin(), zweite, [](const std::string& s) { return s.rfind("Ergebnis: ", 0) == 0; }), 1);
    EXPECT_EQ(*(zweite + 1), floatToDezimalStr(3 * std::sqrt(10.0L)));
    EXPECT_EQ(std::count(z.begin(), z.end(), "&Flächeninhalt eines Vierecks"), 1);
}

TEST_F(EuklidGeoR3KoerperMasse, sphereSegmentAndSector)
{
    // Sphere r = 5, P at distance 3 from the centre: h = 2, r1 = 4.
    const TKugelSegment s{{{1, 2, 3}, 5}, {1, 2, 6}};
    // The height is 5 - 3 and the radius sqrt(25 - 9). The cap is 2 * pi * 5 * 2, the segment's
    // volume pi * 4 * (15 - 2) / 3. The sector replaces the flat base by a cone to the centre,
    // with the lateral surface pi * 4 * 5, and has the volume 2 / 3 * pi * 25 * 2.
    erwarteMasse({{"height", [&] { return geo.segmentHoehe(s); }, 2},
                  {"radius", [&] { return geo.segmentRadius(s); }, 4},
                  {"base", [&] { return geo.segmentGrundflaeche(s); }, 16 * pi},
                  {"lateral", [&] { return geo.segmentMantel(s); }, 20 * pi},
                  {"surface", [&] { return geo.segmentOberflaeche(s); }, 36 * pi},
                  {"volume", [&] { return geo.segmentVolumen(s); }, 52 * pi / 3},
                  {"central angle", [&] { return geo.segmentMittelpunktswinkel(s); }, 2 * std::asin(0.8L)},
                  {"sector height", [&] { return geo.sektorHoehe(s); }, 2},
                  {"sector radius", [&] { return geo.sektorRadius(s); }, 4},
                  {"sector base", [&] { return geo.sektorGrundflaeche(s); }, 16 * pi},
                  {"sector angle", [&] { return geo.sektormittelpunktswinkel(s); }, 2 * std::asin(0.8L)},
                  {"sector cap", [&] { return geo.sektorKappe(s); }, 20 * pi},
                  {"sector lateral", [&] { return geo.sektorMantel(s); }, 20 * pi},
                  {"sector surface", [&] { return geo.sektorOberflaeche(s); }, 40 * pi},
                  {"sector volume", [&] { return geo.sektorVolumen(s); }, 100 * pi / 3}});
    // A sector measure hands over to the segment's with its own heading first.
    geo.geoListe.clear();
    geo.sektorRadius(s);
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Radius r1 eines Kugelsektors = Radius r1 eines Kugelsegments",
                            "Radius r1 der Grundfläche eines Kugelsegments"));
    // P at the centre: a hemisphere.
    const TKugelSegment halb{{{0, 0, 0}, 5}, {0, 0, 0}};
    erwarteMasse({{"hemisphere height", [&] { return geo.segmentHoehe(halb); }, 5},
                  {"hemisphere radius", [&] { return geo.segmentRadius(halb); }, 5}});
}

TEST_F(EuklidGeoR3KoerperMasse, sphereZone)
{
    const TKugel kugel{{1, 2, 3}, 5};
    const TVektorR3 p{1, 2, 6};
    // The base plane lies h below the top circle, so its signed distance from the centre is 3 - h:
    // 1, 0 and -3 for the three rows. The base radius is the root of 25 minus the square of that.
    const struct {
        long double h;
        long double r1;
        const char* fall;
        TVektorR3 grundMitte;
    } faelle[] = {
        {2, std::sqrt(24.0L), "Da die Zonenhöhe kleiner als a ist, liegt der Grundkreis in derselben "
                              "Halbkugel wie der Deckkreis", {1, 2, 4}},
        {3, 5, "Da die Zonenhöhe gleich a ist, ist der Grundkreis identisch mit einem Kugellängenkreis",
         {1, 2, 3}},
        {6, 4, "Da die Zonenhöhe größer als a ist, liegen Grundkreis und Deckkreis in verschiedenen "
               "Halbkugeln", {1, 2, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(double(f.h));
        const TKugelZone z{kugel, p, f.h};
        geo.geoListe.clear();
        EXPECT_NEAR(double(geo.zonenGrundRadius(z)), double(f.r1), 1e-15);
        EXPECT_THAT(zeilen(geo.geoListe),
                    ElementsAre("", "&Grundradius r1 einer Kugelzone",
                                "Der Abstand a des Mittelpunktes P des Zonendeckkreises vom "
                                "Mittelpunkt der Kugel beträgt 3",
                                f.fall));
        // The top circle is the same for all three heights; its radius 4 enters the volume pi * h
        // / 6 * (3 * r1^2 + 3 * 4^2 + h^2) as the 48.
        erwarteMasse({{"top radius", [&] { return geo.zonenDeckradius(z); }, 4},
                      {"top area", [&] { return geo.zonenDeckflaeche(z); }, 16 * pi},
                      {"base area", [&] { return geo.zonenGrundFlaeche(z); }, pi * f.r1 * f.r1},
                      {"lateral", [&] { return geo.zonenMantel(z); }, 10 * pi * f.h},
                      {"volume", [&] { return geo.zonenVolumen(z); },
                       pi * f.h / 6 * (3 * f.r1 * f.r1 + 48 + f.h * f.h)},
                      {"surface", [&] { return geo.zonenOberflaeche(z); },
                       10 * pi * f.h + pi * f.r1 * f.r1 + 16 * pi}});
        erwartePunkt(geo.zonenGrundflaecheMitte(z), f.grundMitte);
    }
    EXPECT_EQ(geo.errorText, "");
    // With P in the centre there is no direction to follow; the base centre is expected h further
    // down the z axis, at 3 - 2 = 1.
    erwartePunkt(geo.zonenGrundflaecheMitte({kugel, {1, 2, 3}, 2}), {1, 2, 1});
}

// The distance of the zone's top centre from the sphere's centre read
// "0,000000" at 10^(-9); the zone above at 10^(-9), 1 and 10^12.
TEST_F(EuklidGeoR3KoerperMasse, sphereZoneDistanceKeepsItsDigitsAtEveryScale)
{
    // The format changes with the size: a power of ten at 10^(-9), six decimals at 0.003, and no
    // decimals for the whole numbers.
    const struct {
        long double t;
        const char* abstand;
    } faelle[] = {
        {1e-9L, "3*10^(-9)"},
        {1e-3L, "0,003000"},
        {1, "3"},
        {1e12L, "3000000000000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abstand);
        const long double t = f.t;
        geo.geoListe.clear();
        geo.zonenGrundRadius({{{t, 2 * t, 3 * t}, 5 * t}, {t, 2 * t, 6 * t}, 2 * t});
        const std::string zeile =
            std::string("Der Abstand a des Mittelpunktes P des Zonendeckkreises vom Mittelpunkt der Kugel beträgt ") +
            f.abstand;
        EXPECT_THAT(zeilen(geo.geoListe), Contains(zeile));
    }
}

TEST_F(EuklidGeoR3KoerperMasse, spherePartsOutsideTheSphereGiveNoNaN)
{
    // P at distance 6 from the centre of a sphere of radius 5.
    const TKugelSegment s{{{0, 0, 0}, 5}, {0, 6, 0}};
    const TKugelZone z{{{0, 0, 0}, 5}, {0, 6, 0}, 2};
    // For P the root would be taken of 25 - 36. The base plane of the zone, at distance 4, would
    // still cut the sphere, yet zonenGrundRadius is expected to refuse as well, since P lies
    // outside.
    const std::function<long double()> radien[] = {
        [&] { return geo.segmentRadius(s); },   [&] { return geo.sektorRadius(s); },
        [&] { return geo.zonenDeckradius(z); }, [&] { return geo.zonenGrundRadius(z); },
    };
    for (const auto& radius : radien) {
        geo.errorText.clear();
        EXPECT_EQ(radius(), 0);
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(220));
    }
    const std::function<long double()> masse[] = {
        [&] { return geo.segmentGrundflaeche(s); }, [&] { return geo.segmentOberflaeche(s); },
        [&] { return geo.segmentMittelpunktswinkel(s); }, [&] { return geo.sektorMantel(s); },
        [&] { return geo.sektorOberflaeche(s); },   [&] { return geo.zonenVolumen(z); },
        [&] { return geo.zonenOberflaeche(z); },
    };
    // These measures depend on a radius that cannot be formed; the check asks for a finite number
    // and leaves its value open.
    for (const auto& mass : masse)
        EXPECT_TRUE(std::isfinite(mass()));

    // A zone whose base plane lies beyond the sphere: base radius 0, no error.
    geo.errorText.clear();
    // P is inside this time, while the base plane at 3 - 9 = -6 is past the far side.
    EXPECT_EQ(geo.zonenGrundRadius({{{0, 0, 0}, 5}, {0, 3, 0}, 9}), 0);
    EXPECT_EQ(geo.errorText, "");
}

}  // namespace test_vektorR3clss_koerperMasseTest
