// The platonic solids: every quantity of every solid from each given one
// against textbook formulas, the worked solutions, the reader, and the
// drawing with its calculation lines, spheres and symmetry plane.

#include "stereometry/platonUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stereometrieTestHilfe.h"

namespace test_platonTest {

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using B = TBerechnungStereometrie;
using G = TPlatonGroesse;
using A = TPlatonArt;
using Z = TZeichnenR3;

// The sweep test runs through this list, and platon() has a case for each entry. A kind added to
// one but not the other is either left untested or compared with zeros.
constexpr A alleArten[] = {A::plTetraeder, A::plHexaeder, A::plOktaeder, A::plDodekaeder, A::plIkosaeder};

// Converts radians from acos to degrees, the unit in which the angle entries of the reference
// arrays are kept, for instance 90 for the cube.
long double grad(long double b)
{
    return b * 180 / stereometriePi;
}

// The quantities by textbook formulas (golden ratio phi for dodecahedron
// and icosahedron), written independently of the solver's derivations.
TPlatonGroessenArray platon(A art, long double a)
{
    // The order of the returned values matters, because the tests address them by index: 0 edge a,
    // 1 height h, 2 face height k, 3 face area F, 4 surface O, 5 volume V, 6 inner radius i, 7
    // outer radius r, 8 midsphere radius u, 9 and 10 the angles alpha and beta in degrees.
    const long double w2 = std::sqrt(2.0L);
    const long double w3 = std::sqrt(3.0L);
    const long double w6 = std::sqrt(6.0L);
    const long double phi = (1 + std::sqrt(5.0L)) / 2;
    // 36° is half the central angle of a regular pentagon. Half an edge divided by the sine gives
    // the face's circumradius, divided by the tangent its inradius.
    const long double t36 = std::tan(stereometriePi / 5);
    const long double s36 = std::sin(stereometriePi / 5);
    const long double dreieck = w3 / 4 * a * a;
    switch (art) {
    case A::plTetraeder:
        // The inner and outer radius add up to the height, split 1:3. For a=1 that is 0,204124 +
        // 0,612372 = 0,816497 up to rounding.
        return {a, a * w6 / 3, a * w3 / 2, dreieck, 4 * dreieck, a * a * a / (6 * w2), a / std::sqrt(24.0L),
                a * w6 / 4, a / std::sqrt(8.0L), grad(std::acos(1 / w3)), grad(std::acos(1.0L / 3))};
    case A::plHexaeder:
        return {a, a, a, a * a, 6 * a * a, a * a * a, a / 2, a * w3 / 2, a / w2, 90, 90};
    case A::plOktaeder:
        // The height runs from vertex to opposite vertex, so it is twice the outer radius: for a=1
        // it is 1,414214 = 2*0,707107.
        return {a, a * w2, a * w3 / 2, dreieck, 8 * dreieck, w2 / 3 * a * a * a, a / w6, a / w2, a / 2, 45,
                grad(std::acos(-1.0L / 3))};
    case A::plDodekaeder: {
        // Inradius from the circumradius and the face's circumradius.
        const long double r = a * w3 * phi / 2;
        // The segment from the centre to a vertex is the hypotenuse over the inradius i and the
        // face's circumradius z. For a=1: r=1,401259 and z=0,850651, so
        // i=sqrt(1,963525-0,723607)=1,113516.
        const long double z = a / (2 * s36);
        const long double i = std::sqrt(r * r - z * z);
        const long double F = 5 * a * a / (4 * t36);
        // The face height of a pentagon reaches from an edge through the centre to the opposite
        // vertex, hence inradius plus circumradius: 0,688191+0,850651=1,538842 for a=1. The volume
        // is that of twelve pyramids with height i over the faces.
        return {a, 2 * i, a / (2 * t36) + z, F, 12 * F, 12 * F * i / 3, i, r, a * phi * phi / 2,
                121.717474411461L, grad(std::acos(-1 / std::sqrt(5.0L)))};
    }
    case A::plIkosaeder: {
        // phi*sqrt(5)=3,618034 has the root 1,902113, so the edge 1 gives r=0,951057. The height
        // 2*r below is the distance of two opposite vertices.
        const long double r = a / 2 * std::sqrt(phi * std::sqrt(5.0L));
        const long double i = a * phi * phi / (2 * w3);
        return {a, 2 * r, a * w3 / 2, dreieck, 20 * dreieck, 20 * dreieck * i / 3, i, r, a * phi / 2, 108,
                grad(std::acos(-std::sqrt(5.0L) / 3))};
    }
    }
    // Reached only with a value outside the five kinds, since every case above returns.
    return {};
}

// A fixture class of its own gives these tests their own suite name. The random numbers and the
// recorded messages come from KoerperTest.
class PlatonKoerper : public KoerperTest {};

TEST_F(PlatonKoerper, EverySolidFromEachQuantity)
{
    // Five kinds, four random edges each and nine given quantities make 180 solutions, each
    // compared in all eleven quantities.
    for (A art : alleArten)
        for (int i = 0; i < 4; ++i) {
            // Between these edges the volume of a cube runs from 1e-6 to 1e6, which is why the
            // comparison below is relative and not absolute.
            const TPlatonGroessenArray soll = platon(art, zahl(0.01L, 100));
            // Stops before 9 because the two angles are the same for every size of a solid. They
            // can be results but cannot determine an edge.
            for (std::size_t g = 0; g < 9; ++g) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(art) << " given " << g);
                TPlatonMethoden p;
                p.platonArt = art;
                // Without a solution the entries of ziel mean nothing, so the test ends here
                // instead of reporting eleven follow-up errors.
                ASSERT_TRUE(gegebenLoesen(p, soll, {g}));
                for (std::size_t j = 0; j < 11; ++j)
                    EXPECT_TRUE(relativGleich(p.ziel[j], soll[j], j < 9 ? 1e-12L : 1e-9L))
                        << j << ": " << static_cast<double>(p.ziel[j]) << " " << static_cast<double>(soll[j]);
                // The given value stays as entered.
                EXPECT_EQ(p.ziel[g], soll[g]);
                // Eleven quantities less the given one leave ten to compute, one step each,
                // whichever quantity was given.
                EXPECT_EQ(p.schritt, 10);
            }
        }
    // The list is not cleared between the solutions, so this one check covers all of them.
    EXPECT_TRUE(recorder.meldungen.empty());
}

// The values of the edge 1 as the output grid shows them.
TEST_F(PlatonKoerper, TablesForTheUnitEdge)
{
    // The strings also fix the format: decimal comma and six places, trailing zeros included as in
    // 0,500000, but whole values such as 1, 45 or 108 without places. The cube is not in this
    // table.
    const std::vector<std::pair<A, std::vector<std::string>>> faelle = {
        {A::plTetraeder,
         {"1", "0,816497", "0,866025", "0,433013", "1,732051", "0,117851", "0,204124", "0,612372", "0,353553",
          "54,735610", "70,528779"}},
        {A::plOktaeder,
         {"1", "1,414214", "0,866025", "0,433013", "3,464102", "0,471405", "0,408248", "0,707107", "0,500000", "45",
          "109,471221"}},
        {A::plDodekaeder,
         {"1", "2,227033", "1,538842", "1,720477", "20,645729", "7,663119", "1,113516", "1,401259", "1,309017",
          "121,717474", "116,565051"}},
        {A::plIkosaeder,
         {"1", "1,902113", "0,866025", "0,433013", "8,660254", "2,181695", "0,755761", "0,951057", "0,809017",
          "108", "138,189685"}},
    };
    for (const auto& [art, werte] : faelle) {
        TPlatonMethoden p;
        p.platonArt = art;
        // Reading has to come before loesen(), which works from the value and the choice stored
        // here. An empty string reports success. Key 0 in the map is the edge, following the index
        // order of platon().
        ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {{0, "1"}})), "");
        ASSERT_TRUE(p.loesen());
        // One row for each of the eleven quantities; the values stand in column 1.
        TTestGitter aus(11);
        p.ausgabeGroessenArray(aus);
        EXPECT_THAT(aus.spalte(1), ElementsAreArray(werte)) << static_cast<int>(art);
    }
}

TEST_F(PlatonKoerper, WorkedSolutions)
{
    // The cube from its edge: one line per step, then the vertices.
    TPlatonMethoden w;
    w.platonArt = A::plHexaeder;
    ASSERT_EQ(w.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {{0, "2"}})), "");
    ASSERT_TRUE(w.loesen());
    // The expected memo is built line by line: a heading, then for each step an empty line, the
    // numbered title and the text.
    std::vector<std::string> soll = {"Berechnungen für ein Hexaeder"};
    const char* schritte[] = {"h=a", "k=a", "F=a^2", "O=6*a^2", "V=a^3", "i=a/2"};
    for (int s = 0; s < 6; ++s)
        soll.insert(soll.end(), {"", std::to_string(s + 1) + ". Schritt:", schritte[s]});
    // In the vertex list h is half the edge, whereas step 1 used h for the height of the solid.
    // The signs count up in binary with z changing fastest, from E1(-h,-h,-h) to E8(h,h,h).
    soll.insert(soll.end(), {"", "7. Schritt:", "Der Radius r der Außenkugel ist gleich der halben Länge der "
                                               "Raumdiagonalen",
                             "Für die Raumdiagonale m gilt m^2=d^2+a^2, wobei d eine Flächendiagonale ist und d^2=a^2+a^2",
                             "Es folgt m^2=3*a^2 und m=a*sqrt(3)", "Also r=a/2*sqrt(3)", "", "8. Schritt:",
                             "u=a/2*sqrt(2)", "", "9. Schritt:", "alpha=90°", "", "10. Schritt:", "beta=90°", "",
                             "Koordinaten der Eckpunkte E1 bis E8 eines Hexaeders mit dem Mittelpunkt (0/0/0)",
                             "Bezeichnung: h=a/2", "E1(-h,-h,-h)", "E2(-h,-h,h)", "E3(-h,h,-h)", "E4(-h,h,h)",
                             "E5(h,-h,-h)", "E6(h,-h,h)", "E7(h,h,-h)", "E8(h,h,h)"});
    // Compares the whole memo, so a missing, additional or swapped line fails as well as a changed
    // one.
    EXPECT_THAT(zeilenVon(w.regelListe), ElementsAreArray(soll));

    // The cube from its volume: the edge in step 1, nine steps more.
    TPlatonMethoden v;
    v.platonArt = A::plHexaeder;
    ASSERT_EQ(v.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {{5, "8"}})), "");
    ASSERT_TRUE(v.loesen());
    TTestGitter aus(11);
    v.ausgabeGroessenArray(aus);
    // a=8^(1/3)=2 and O=6*2^2=24; both must print as whole numbers although the edge comes out of
    // a root.
    EXPECT_EQ(aus.spalte(1)[0], "2");
    EXPECT_EQ(aus.spalte(1)[4], "24");
    const std::vector<std::string> vz = zeilenVon(v.regelListe);
    EXPECT_THAT(std::vector<std::string>(vz.begin(), vz.begin() + 4),
                ElementsAre("Berechnungen für ein Hexaeder", "", "1. Schritt:", "a=V^(1/3)"));
    // The formula for the edge stands exactly once, and the step V=a^3 drops out because the
    // volume was given.
    EXPECT_EQ(std::count(vz.begin(), vz.end(), "a=V^(1/3)"), 1);
    EXPECT_EQ(std::count(vz.begin(), vz.end(), "V=a^3"), 0);
    EXPECT_EQ(v.schritt, 10);

    // The icosahedron from its midsphere: the four lines of u from a, then
    // the rearrangement.
    TPlatonMethoden u;
    u.platonArt = A::plIkosaeder;
    ASSERT_EQ(u.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {{8, "1"}})), "");
    ASSERT_TRUE(u.loesen());
    const std::vector<std::string> uz = zeilenVon(u.regelListe);
    EXPECT_EQ(uz[3], "Bezeichnungen siehe Zeichnung. Sei R Mittelpunkt von E4 und E10 und H der Fußpunkt des Lotes von "
                     "E10 auf MK1");
    EXPECT_EQ(uz[6], "Die quadratische Gleichung ergibt u=a/4*(1+sqrt(5))");
    EXPECT_EQ(uz[7], "Umstellung ergibt: a=4*u/(1+sqrt(5))");
    EXPECT_EQ(uz[8], "");
    TTestGitter ua(11);
    u.ausgabeGroessenArray(ua);
    // a=4*1/(1+sqrt(5))=4/3,236068=1,236068, while the given u is still shown as 1.
    EXPECT_EQ(ua.spalte(1)[0], "1,236068");
    EXPECT_EQ(ua.spalte(1)[8], "1");
    EXPECT_EQ(uz.back(), "E12:(-h/-s/0)");

    // A given value is never computed again: the tetrahedron's k.
    TPlatonMethoden k;
    k.platonArt = A::plTetraeder;
    ASSERT_EQ(k.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {{2, "0,3"}})), "");
    ASSERT_TRUE(k.loesen());
    // Exact equality is intended: a k computed back from a=2*k/sqrt(3) could differ from the entry
    // in its last digits.
    EXPECT_EQ(k.wert(G::plSeitenHoehe), 0.3L);
    EXPECT_EQ(k.schritt, 10);
    const std::vector<std::string> kz = zeilenVon(k.regelListe);
    EXPECT_EQ(std::count(kz.begin(), kz.end(), "k=a/2*sqrt(3)"), 0);
    EXPECT_EQ(kz[4], "Daraus folgt a=2*k/sqrt(3)");
    // The inner radius is a quarter of the height, not three quarters.
    EXPECT_THAT(kz, testing::Contains("Da der Mittelpunkt die Körperhöhe im Verhältnis 3:1 teilt, gilt "
                                      "i=1/4*h=1/4*a/3*sqrt(6) bzw."));
    EXPECT_TRUE(recorder.meldungen.empty());
}

TEST_F(PlatonKoerper, ReadingOneValue)
{
    // The same object reads all four inputs in turn, so the last one also shows that a refused
    // input does not block a valid one after it.
    TPlatonMethoden p;
    EXPECT_EQ(p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {{0, "1"}, {3, "2"}})),
              "Es darf nur ein Wert eingegeben werden");
    EXPECT_EQ(p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {})),
              "Es wurde kein Wert eingegeben");
    // The message names the quantity in the offending row, here row 7, the outer radius.
    EXPECT_EQ(p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {{7, "-1"}})),
              "Eingegebene Werte müssen positiv sein (Radius Außenkugel r)");
    ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePlatonGroessen, {{7, "3"}})), "");
    // Reading also records which quantity was given.
    EXPECT_EQ(p.eins, G::plAussenRadius);
}

class PlatonZeichnen : public testing::Test {
protected:
    // googletest calls this once before the first test of the suite, so the drawing tests share
    // one call of guiAnwendung().
    static void SetUpTestSuite() { guiAnwendung(); }
};

long double abstand(const TVektorR3& p, const TVektorR3& q)
{
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

TEST_F(PlatonZeichnen, SampleDodecahedronWithItsLinesAndPlane)
{
    // ziel is left unset on purpose: with muster set, the drawing supplies its own solid, whose
    // edge is 8 as checked below.
    TPlatonMethoden p;
    p.platonArt = A::plDodekaeder;
    p.muster = true;
    TTestZeichnung z;
    TPlatonZeichenAuswahl auswahl;
    auswahl.symmetrieEbene = true;
    p.GroessenZeichnenInit(z, auswahl);
    // befehle() yields pairs of command and number, and their order is compared too: plane,
    // points, lines, and the solid last with number 0. The calculation lines appear although only
    // the symmetry plane was chosen, because this is the sample.
    std::vector<std::pair<Z, int>> soll = {{Z::zeichneR3Ebene, 1},
                                           {Z::zeichneR3Punkt, 15},
                                           {Z::zeichneR3Punkt, 20},
                                           {Z::zeichneR3Punkt, 21}};
    for (int k = 1; k <= 13; ++k)
        soll.emplace_back(Z::zeichneR3Strecke, k);
    soll.emplace_back(Z::zeichneR3Platon, 0);
    EXPECT_EQ(befehle(z.ausgabe), soll);
    // The drawing resets the flag, so the next call on the same object draws computed values
    // unless muster is set again.
    EXPECT_FALSE(p.muster);
    EXPECT_EQ(z.gestartet, 1);

    T3DGeometrie& s = z.szene();
    EXPECT_EQ(s.platon.k.seite, 8);
    EXPECT_EQ(s.platon.pListe->count(), 20);
    EXPECT_EQ(s.platon.l->count(), 60);
    // The vertices take the slots 1 to 20 under their own numbers, and the centre follows in slot
    // 21.
    EXPECT_EQ(slot(s.farbPunkteR3Feld, 21).punktname, "M");
    EXPECT_EQ(slot(s.farbPunkteR3Feld, 17).punktname, "E17");
    EXPECT_EQ(slot(s.ebenenDatenR3Feld, 1).farbe, clAqua);
    // The lines reach the face centre, the edge midpoint and a vertex:
    // inradius, midsphere radius and circumradius of the edge 8.
    const TPlatonGroessenArray r = platon(A::plDodekaeder, 8);
    // Measures a line between the end points stored in the scene, independently of the values the
    // solver would give.
    const auto laenge = [&s](int k) {
        const TFarbStreckeR3& st = slot(s.farbStreckenR3Feld, k);
        return abstand(st.strecke.punkt1, st.strecke.punkt2);
    };
    EXPECT_NEAR(static_cast<double>(laenge(7)), static_cast<double>(r[6]), 1e-12);
    EXPECT_NEAR(static_cast<double>(laenge(8)), static_cast<double>(r[6]), 1e-12);
    EXPECT_NEAR(static_cast<double>(laenge(9)), static_cast<double>(r[8]), 1e-12);
    EXPECT_NEAR(static_cast<double>(laenge(10)), static_cast<double>(r[7]), 1e-12);
    std::vector<std::string> umriss;
    for (int k = 1; k <= 6; ++k)
        umriss.push_back(slot(s.farbStreckenR3Feld, k).name1 + "-" + slot(s.farbStreckenR3Feld, k).name2);
    // Each line starts where the one before ends, and the last returns to E5, so the six form a
    // closed outline.
    EXPECT_THAT(umriss, ElementsAre("E5-K", "K-E19", "E19-E15", "E15-K2", "K2-E2", "E2-E5"));
    // The outline lies in the symmetry plane (K, E15 and E19 span it).
    const TEbeneR3& e = slot(s.ebenenDatenR3Feld, 1).e;
    // The cross product of the two direction vectors is normal to the plane. It is not scaled to
    // length 1, so d below is the distance times the length of nv.
    const TVektorR3 nv{e.richtungsVektor1.y * e.richtungsVektor2.z - e.richtungsVektor1.z * e.richtungsVektor2.y,
                       e.richtungsVektor1.z * e.richtungsVektor2.x - e.richtungsVektor1.x * e.richtungsVektor2.z,
                       e.richtungsVektor1.x * e.richtungsVektor2.y - e.richtungsVektor1.y * e.richtungsVektor2.x};
    // Checking the start points is enough, because in a closed outline every end point is also the
    // start of a line.
    for (int k = 1; k <= 6; ++k) {
        const TVektorR3& q = slot(s.farbStreckenR3Feld, k).strecke.punkt1;
        const long double d = (q.x - e.ortsVektor.x) * nv.x + (q.y - e.ortsVektor.y) * nv.y + (q.z - e.ortsVektor.z) * nv.z;
        EXPECT_NEAR(static_cast<double>(d), 0, 1e-9) << k;
    }
}

TEST_F(PlatonZeichnen, OptionsOfAComputedSolid)
{
    // One solid, the options ticked for it, and the commands expected in drawing order.
    struct Fall {
        A art;
        TPlatonZeichenAuswahl auswahl;
        std::vector<std::pair<Z, int>> befehle;
    };
    TPlatonZeichenAuswahl nichts;
    TPlatonZeichenAuswahl kugeln;
    kugeln.aussenKugel = kugeln.innenKugel = kugeln.kantenKugel = true;
    TPlatonZeichenAuswahl linienNamen;
    linienNamen.berechnungsLinien = linienNamen.eckpunktNamen = true;
    TPlatonZeichenAuswahl ebene;
    ebene.symmetrieEbene = true;
    // The centre takes the slot after the last vertex, hence the points 5, 9, 7 and 13 for 4, 8, 6
    // and 12 vertices. Lines keep their fixed numbers when some are left out: the icosahedron
    // shows 1, 2 and 7 to 10 here, without 3 to 6.
    const std::vector<Fall> faelle = {
        // Nothing ticked: the solid and its centre.
        {A::plTetraeder, nichts, {{Z::zeichneR3Punkt, 5}, {Z::zeichneR3Platon, 0}}},
        {A::plHexaeder, kugeln,
         {{Z::zeichneR3Kugel, 1}, {Z::zeichneR3Kugel, 2}, {Z::zeichneR3Kugel, 3}, {Z::zeichneR3Punkt, 9},
          {Z::zeichneR3Platon, 0}}},
        {A::plOktaeder, linienNamen,
         {{Z::zeichneR3Punkt, 1}, {Z::zeichneR3Punkt, 2}, {Z::zeichneR3Punkt, 3}, {Z::zeichneR3Punkt, 4},
          {Z::zeichneR3Punkt, 5}, {Z::zeichneR3Punkt, 6}, {Z::zeichneR3Punkt, 7}, {Z::zeichneR3Strecke, 1},
          {Z::zeichneR3Strecke, 2}, {Z::zeichneR3Strecke, 3}, {Z::zeichneR3Strecke, 4}, {Z::zeichneR3Strecke, 5},
          {Z::zeichneR3Platon, 0}}},
        // The tetrahedron's plane has no outline.
        {A::plTetraeder, ebene, {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Punkt, 5}, {Z::zeichneR3Platon, 0}}},
        {A::plIkosaeder, linienNamen,
         {{Z::zeichneR3Punkt, 1},   {Z::zeichneR3Punkt, 2},   {Z::zeichneR3Punkt, 3},   {Z::zeichneR3Punkt, 4},
          {Z::zeichneR3Punkt, 5},   {Z::zeichneR3Punkt, 6},   {Z::zeichneR3Punkt, 7},   {Z::zeichneR3Punkt, 8},
          {Z::zeichneR3Punkt, 9},   {Z::zeichneR3Punkt, 10},  {Z::zeichneR3Punkt, 11},  {Z::zeichneR3Punkt, 12},
          {Z::zeichneR3Punkt, 13},  {Z::zeichneR3Strecke, 1}, {Z::zeichneR3Strecke, 2}, {Z::zeichneR3Strecke, 7},
          {Z::zeichneR3Strecke, 8}, {Z::zeichneR3Strecke, 9}, {Z::zeichneR3Strecke, 10}, {Z::zeichneR3Platon, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        TPlatonMethoden p;
        p.platonArt = f.art;
        // The reference values are put in directly, so these checks do not depend on reading or
        // solving.
        p.ziel = platon(f.art, 2);
        TTestZeichnung z;
        p.GroessenZeichnenInit(z, f.auswahl);
        EXPECT_EQ(befehle(z.ausgabe), f.befehle);
        EXPECT_EQ(z.szene().platon.k.seite, 2);
        // The one case with spheres ticks all three, so three grids are expected there and none in
        // the others.
        EXPECT_EQ(z.gitterGezeigt, f.auswahl.aussenKugel ? 3 : 0);
    }
    // The spheres of the cube with edge 2: r = sqrt(3), i = 1, u = sqrt(2).
    TPlatonMethoden w;
    w.platonArt = A::plHexaeder;
    w.ziel = platon(A::plHexaeder, 2);
    TTestZeichnung z;
    w.GroessenZeichnenInit(z, kugeln);
    // The spheres stand in the order outer, inner, midsphere, which differs from the order i, r, u
    // in ziel.
    EXPECT_NEAR(static_cast<double>(slot(z.szene().kugelDatenFeld, 1).ku.radius), std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(slot(z.szene().kugelDatenFeld, 2).ku.radius), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(slot(z.szene().kugelDatenFeld, 3).ku.radius), std::sqrt(2.0), 1e-15);
    EXPECT_EQ(slot(z.szene().kugelDatenFeld, 2).farbe, clGray);
    // The icosahedron's face centre S lies at the inradius.
    TPlatonMethoden ik;
    ik.platonArt = A::plIkosaeder;
    ik.ziel = platon(A::plIkosaeder, 2);
    TTestZeichnung zi;
    ik.GroessenZeichnenInit(zi, linienNamen);
    const TFarbStreckeR3& ms = slot(zi.szene().farbStreckenR3Feld, 9);
    EXPECT_NEAR(static_cast<double>(abstand(ms.strecke.punkt1, ms.strecke.punkt2)),
                static_cast<double>(ik.ziel[6]), 1e-12);
}

}  // namespace

}  // namespace test_platonTest
