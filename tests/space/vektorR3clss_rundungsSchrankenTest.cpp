// Verdicts on inexact data (roots, pi, thirds) decided by the rounding the
// numbers carry: planes that are one or parallel, a line in a plane, three
// planes through one line, a circle touching a plane, a line touching a
// sphere. Each figure is built exactly (GMP floats of 320 bits), every
// datum rounded once, at sizes 1e-9, 1 and 1e12, near the origin and
// sqrt(2)*1e9 from it; a miss of a relative 1e-9 ... 1e-15 of the data's
// size must be seen, the exact figure must not be missed.

#include "space/vektorR3clss.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "core/exakteZahl.h"

namespace test_vektorR3clss_rundungsSchrankenTest {

namespace {

using F = mpf_class;

// Figures are built in this type and go through r() only when handed to the code under test, so
// each number there carries a single rounding.
struct V {
    F x, y, z;
};

void genau()
{
    // Holds only for GMP floats created afterwards, so it has to run before the first F of a test.
    // It is a global setting and stays in force once made.
    mpf_set_default_prec(320);
}

V operator+(const V& a, const V& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

V operator-(const V& a, const V& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

V operator*(const F& k, const V& a)
{
    return {k * a.x, k * a.y, k * a.z};
}

F skalar(const V& a, const V& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

V kreuz(const V& a, const V& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The argument must not be the null vector: GMP aborts the program on a division by zero. The
// callers pass normals and directions that have a length.
V einheit(const V& a)
{
    const F l = sqrt(skalar(a, a));
    return {a.x / l, a.y / l, a.z / l};
}

F wurzel2()
{
    // Computed at the call and thus with the precision set by genau(); a constant at namespace
    // scope would be initialised before that.
    return sqrt(F(2));
}

F pi()
{
    // Given as a string because a long double literal would keep only 64 bits. The 63 digits are
    // about 209 bits; that is enough, since a figure uses the same value throughout and stays
    // consistent in itself.
    return F("3.14159265358979323846264338327950288419716939937510582097494459");
}

// x rounded once to 80 bits.
long double r(const F& x)
{
    // The step from mpf to mpq is exact, so gerundet does the only rounding. Going through get_d()
    // would cut the number to 53 bits first.
    mpq_class q;
    mpq_set_f(q.get_mpq_t(), x.get_mpf_t());
    return gerundet(q);
}

TVektorR3 r(const V& a)
{
    return {r(a.x), r(a.y), r(a.z)};
}

// A component a*sqrt(2) + b*pi + c/3 with small integers, not 0.
F komponente(std::mt19937& zufall)
{
    std::uniform_int_distribution<int> k(-3, 3);
    for (;;) {
        // The tuple 0, 0, 0 is drawn again. Any other gives a sum that is not 0, because pi is
        // transcendental and sqrt(2) irrational. F(c) / 3 is needed for the thirds: c / 3 in int
        // would drop the fraction.
        const int a = k(zufall), b = k(zufall), c = k(zufall);
        if (a != 0 || b != 0 || c != 0)
            return a * wurzel2() + b * pi() + F(c) / 3;
    }
}

V vektor(std::mt19937& zufall)
{
    // The elements of a braced list are evaluated from left to right, so the three draws have a
    // fixed order and a seed gives the same figure on each run.
    return {komponente(zufall), komponente(zufall), komponente(zufall)};
}

// The table: sizes, offsets from the origin and misses relative to the size
// of the data (the larger of the figure and its offset).
struct Fall {
    F groesse;
    V versatz;
    F fehlRelativ;
    // Rounding grows with the coordinates, not with the figure, so a miss is measured against the
    // larger of the two. Size 1 at the far offset: sqrt(2) * 1e9, hence a miss of 1e-15 is 1.4e-6.
    // Size 1e-9 at the origin: 1e-24.
    F datenGroesse() const
    {
        const F v = sqrt(skalar(versatz, versatz));
        return v > groesse ? v : groesse;
    }
    std::string name() const
    {
        return "Größe " + std::to_string(groesse.get_d()) + ", Versatz " + std::to_string(versatz.x.get_d()) +
               ", Fehler " + std::to_string(fehlRelativ.get_d());
    }
};

std::vector<Fall> tabelle()
{
    // First, because the rows below already hold GMP floats; the tests that loop over the table
    // get their precision from here too.
    genau();
    // (1, 2, 2) has length 3, so after the division the offset is sqrt(2) * 1e9 long and its three
    // components are irrational.
    const V fern = (wurzel2() * F(1e9) / 3) * V{F(1), F(2), F(2)};
    std::vector<Fall> faelle;
    // Strings again, so that 1e-9 is not rounded to a double before it becomes an F. 3 sizes, 2
    // offsets and 4 misses give 24 rows.
    for (const char* g : {"1e-9", "1", "1e12"})
        for (const V& versatz : {V{F(0), F(0), F(0)}, fern})
            for (const char* fehl : {"0", "1e-9", "1e-12", "1e-15"})
                faelle.push_back({F(g), versatz, F(fehl)});
    return faelle;
}

}  // namespace

TEST(EuklidGeoR3RundungsSchranken, twoPlanesInCoordinateFormOneOrParallel)
{
    // The fixed seed makes a failure repeatable. The generator runs on through the rows, so adding
    // or removing a row changes the figures of those after it.
    std::mt19937 zufall(118);
    for (const Fall& f : tabelle()) {
        SCOPED_TRACE(f.name());
        const V n1 = vektor(zufall);
        const V p = f.versatz + f.groesse * vektor(zufall);
        // Exactly parallel to n1, but once the components are rounded one by one, n1 and n2 are in
        // general no longer proportional. The verdict has to allow for just that.
        const V n2 = (pi() / 3) * n1;
        // The step goes along the unit normal, so the miss is the true distance of the two planes.
        const V q = p + (f.fehlRelativ * f.datenGroesse()) * einheit(n1);
        const TVektorR3 a = r(n1), b = r(n2);
        const TEbeneInKoordinaten e1{a.x, a.y, a.z, r(skalar(n1, p))};
        const TEbeneInKoordinaten e2{b.x, b.y, b.z, r(skalar(n2, q))};
        TEuklidGeoR3 geo(false);
        // Preset to a verdict that no row expects; a call that left lage untouched would fail. The
        // other tests preset it in the same way.
        TLageZweiEbenen lage = TLageZweiEbenen::ebenenSchneidenSich;
        geo.schnittZweiEbenen(e1, e2, 1, 2, lage);
        EXPECT_EQ(lage, f.fehlRelativ == 0 ? TLageZweiEbenen::identischeEbenen : TLageZweiEbenen::echtParalleleEbenen);
    }
}

TEST(EuklidGeoR3RundungsSchranken, twoPlanesInParameterFormOneOrParallel)
{
    std::mt19937 zufall(1181);
    for (const Fall& f : tabelle()) {
        SCOPED_TRACE(f.name());
        const V o1 = f.versatz + f.groesse * vektor(zufall);
        const V u1 = f.groesse * vektor(zufall);
        const V w1 = f.groesse * vektor(zufall);
        // Moves within the plane first, so that the second plane has another base point, then
        // along the normal by the miss. Only the last term can separate the planes.
        const V o2 = o1 + (wurzel2() / 3) * u1 - (pi() / 5) * w1 +
                     (f.fehlRelativ * f.datenGroesse()) * einheit(kreuz(u1, w1));
        // The pairs (pi, 1/3) and (sqrt(2), -2) have the determinant -2 * pi - sqrt(2) / 3 =
        // -6.75, so u2 and w2 are independent and span the same plane as u1 and w1.
        const V u2 = pi() * u1 + F(1) / 3 * w1;
        const V w2 = wurzel2() * u1 - F(2) * w1;
        TEuklidGeoR3 geo(false);
        TLageZweiEbenen lage = TLageZweiEbenen::ebenenSchneidenSich;
        geo.schnittZweiEbenen(TEbeneR3{r(o1), r(u1), r(w1)}, TEbeneR3{r(o2), r(u2), r(w2)}, 1, 2, lage);
        EXPECT_EQ(lage, f.fehlRelativ == 0 ? TLageZweiEbenen::identischeEbenen : TLageZweiEbenen::echtParalleleEbenen);
    }
}

// A line in the plane, or tilted out of it by the miss (relative to the
// size of its direction): parameter and coordinate form.
TEST(EuklidGeoR3RundungsSchranken, lineInAPlaneOrCuttingIt)
{
    std::mt19937 zufall(1182);
    using L = TLageGeradeEbene;
    for (const Fall& f : tabelle()) {
        SCOPED_TRACE(f.name());
        const V o = f.versatz + f.groesse * vektor(zufall);
        const V u = f.groesse * vektor(zufall);
        const V v = f.groesse * vektor(zufall);
        const V n = kreuz(u, v);
        const V q = o + (pi() / 7) * u + wurzel2() * v;
        const V w0 = (F(1) / 3) * u - pi() * v;
        // The miss is scaled with the length of w0, not with datenGroesse(): w0 lies in the plane
        // and n is perpendicular to it, so fehlRelativ is the tangent of the angle between line
        // and plane.
        const V w = w0 + (f.fehlRelativ * sqrt(skalar(w0, w0))) * einheit(n);
        const TGeradeR3 g{r(q), r(w)};
        const L soll = f.fehlRelativ == 0 ? L::geradeLiegtInEbene : L::geradeSchneidetEbene;
        TEuklidGeoR3 geo(false);
        L lage = L::geradeEchtParallelZurEbene;
        geo.schnittGeradeEbene(g, TEbeneR3{r(o), r(u), r(v)}, lage);
        EXPECT_EQ(lage, soll);
        // Set back before each call, otherwise the verdict of the previous one could pass for this
        // one's.
        lage = L::geradeEchtParallelZurEbene;
        geo.abstandGeradeEbene(g, TEbeneR3{r(o), r(u), r(v)}, lage);
        EXPECT_EQ(lage, soll);
        // The normal comes from the exact cross product and is rounded once; taken from the
        // rounded u and v it would carry a larger error than the data of the test allow.
        const TVektorR3 nr = r(n);
        lage = L::geradeEchtParallelZurEbene;
        geo.abstandGeradeEbene(g, TEbeneInKoordinaten{nr.x, nr.y, nr.z, r(skalar(n, o))}, lage);
        EXPECT_EQ(lage, soll);
    }
}

// Three planes through one line (the third in parameter form), or the third
// moved off it by the miss: no common point.
TEST(EuklidGeoR3RundungsSchranken, threePlanesThroughOneLine)
{
    std::mt19937 zufall(1183);
    using L = TLageDreiEbenen;
    for (const Fall& f : tabelle()) {
        SCOPED_TRACE(f.name());
        const V p = f.versatz + f.groesse * vektor(zufall);
        const V d = f.groesse * vektor(zufall);
        // A cross product with d is perpendicular to d, so the first two planes both contain the
        // line through p with direction d.
        const V n1 = kreuz(d, vektor(zufall));
        const V n2 = kreuz(d, vektor(zufall));
        const V v3 = f.groesse * vektor(zufall);
        // The third plane has d as a direction and is shifted along its own normal. With a miss it
        // is parallel to the common line of the other two and does not meet it, which leaves no
        // common point.
        const V o3 = p + (wurzel2() / 2) * d + (f.fehlRelativ * f.datenGroesse()) * einheit(kreuz(d, v3));
        const TVektorR3 a = r(n1), b = r(n2);
        const TEbeneInKoordinaten e1{a.x, a.y, a.z, r(skalar(n1, p))};
        const TEbeneInKoordinaten e2{b.x, b.y, b.z, r(skalar(n2, p))};
        TEuklidGeoR3 geo(false);
        L lage = L::schneidenSichInEinemPunkt;
        TDreiEbenenInfo info;
        geo.schnittDreiEbenen(e1, e2, TEbeneR3{r(o3), r((pi() / 4) * d), r(v3)}, lage, info);
        EXPECT_EQ(lage, f.fehlRelativ == 0 ? L::schneidenSichInEinerGeraden : L::keinGemeinsamerSchnitt);
    }
}

// A plane through a tangent of the circle, tilted against the circle's
// plane, or moved outwards by the miss.
TEST(EuklidGeoR3RundungsSchranken, circleTouchingAPlane)
{
    std::mt19937 zufall(1184);
    using L = TLageKreisEbene;
    for (const Fall& f : tabelle()) {
        SCOPED_TRACE(f.name());
        const V m = f.versatz + f.groesse * vektor(zufall);
        const V u = f.groesse * vektor(zufall);
        const V v = f.groesse * vektor(zufall);
        // e points from the centre to the place of contact, n2 stands upright on the circle's
        // plane, and kreuz(e, n2) is the tangent direction there.
        const V e = einheit(u);
        const V n2 = einheit(kreuz(u, v));
        const F radius = wurzel2() * f.groesse;
        const V t = m + (radius + f.fehlRelativ * f.datenGroesse()) * e;
        // Both directions are perpendicular to e. The plane therefore has the normal e, and its
        // distance from the centre is exactly the radius plus the miss.
        const V richtung1 = f.groesse * kreuz(e, n2);
        const V richtung2 = (f.groesse * pi()) * n2 + (f.groesse / 3) * kreuz(e, n2);
        TKreisR3 kreis;
        kreis.ebene = {r(m), r(u), r(v)};
        kreis.mittelpunkt = r(m);
        kreis.radius = r(radius);
        TEuklidGeoR3 geo(false);
        L lage = L::kreisSchneidetEbene;
        geo.schnittKreisEbene(kreis, TEbeneR3{r(t), r(richtung1), r(richtung2)}, lage);
        EXPECT_EQ(lage, f.fehlRelativ == 0 ? L::kreisberuehrtEbene : L::kreisSchraegZurEbene);
    }
}

TEST(EuklidGeoR3RundungsSchranken, lineTouchingASphere)
{
    std::mt19937 zufall(1185);
    using L = TLageGeradeKreis;
    for (const Fall& f : tabelle()) {
        SCOPED_TRACE(f.name());
        const V m = f.versatz + f.groesse * vektor(zufall);
        const V e = einheit(vektor(zufall));
        const F radius = pi() / 2 * f.groesse;
        const V t = m + (radius + f.fehlRelativ * f.datenGroesse()) * e;
        const V richtung = f.groesse * kreuz(e, vektor(zufall));
        // The base point is moved along the line, away from the place of contact, so the distance
        // has to be worked out and cannot be read off the base point.
        const TGeradeR3 g{r(t + (wurzel2() / 3) * richtung), r(richtung)};
        TKugel kugel;
        kugel.mittelpunkt = r(m);
        kugel.radius = r(radius);
        TEuklidGeoR3 geo(false);
        L lage = L::sekante;
        geo.schnittGeradeKugel(g, kugel, lage);
        EXPECT_EQ(lage, f.fehlRelativ == 0 ? L::tangente : L::passante);
    }
}

// Figures where a size chosen by hand (the product or sum of the lengths)
// hid what the numbers carry: a component 1e-20 of the others, directions
// of 1e-9 far from the origin, planes at an angle of 1e-7, a small circle
// or sphere sqrt(2)*1e9 from the origin missed by a little more than the
// rounding of its position.
TEST(EuklidGeoR3RundungsSchranken, figuresAFixedSizeMisjudged)
{
    // This test does not go through tabelle(), so it sets the precision itself.
    genau();
    const long double s = sqrtl(2), p = 3.14159265358979323846264338327950288L, d = 1.0L / 3;
    const long double winzig = s * 1e-20L;
    {
        SCOPED_TRACE("direction 1e-20 out of the plane");
        using L = TLageGeradeEbene;
        // The plane is y = 0 and the base point lies in it. The y component of the direction,
        // 1.4e-20, is a datum of its own and no rounding remainder of the larger d, so the line
        // cuts.
        const TGeradeR3 g{{p, 0, s}, {d, winzig, 0}};
        TEuklidGeoR3 geo(false);
        L lage = L::geradeLiegtInEbene;
        geo.schnittGeradeEbene(g, TEbeneR3{{d, 0, 0}, {s, 0, 0}, {0, 0, p}}, lage);
        EXPECT_EQ(lage, L::geradeSchneidetEbene);
        lage = L::geradeLiegtInEbene;
        // A line that cuts the plane has the distance 0 from it.
        EXPECT_EQ(geo.abstandGeradeEbene(g, TEbeneInKoordinaten{0, s, 0, 0}, lage), 0);
        EXPECT_EQ(lage, L::geradeSchneidetEbene);
        // and the line in the plane
        lage = L::geradeSchneidetEbene;
        geo.schnittGeradeEbene(TGeradeR3{{p, 0, s}, {d, 0, 0}}, TEbeneR3{{d, 0, 0}, {s, 0, 0}, {0, 0, p}}, lage);
        EXPECT_EQ(lage, L::geradeLiegtInEbene);
    }
    {
        SCOPED_TRACE("three planes, the normals 1e-20 from dependent");
        TEuklidGeoR3 geo(false);
        TLageDreiEbenen lage = TLageDreiEbenen::schneidenSichInEinerGeraden;
        TDreiEbenenInfo info;
        // The planes are x = 1/3, y = sqrt(2) and one through the origin whose normal has a z
        // component of only d * winzig = 4.7e-21. The common point exists, but far out: z = (0.333
        // + 1.414) * 1e20 = 1.75e20.
        geo.schnittDreiEbenen({1, 0, 0, d}, {0, 1, 0, s}, TEbeneR3{{0, 0, 0}, {d, -d, 0}, {winzig, 0, s}}, lage, info);
        EXPECT_EQ(lage, TLageDreiEbenen::schneidenSichInEinemPunkt);
    }
    {
        SCOPED_TRACE("three planes through one line, the first two at an angle of 1e-7");
        const V punkt = (wurzel2() * F(1e3) / 3) * V{F(1), F(2), F(2)};
        const V richtung{pi(), wurzel2(), F(1) / 3};
        const V n1 = kreuz(richtung, V{F(1), F(0), F(0)});
        // Both normals are perpendicular to richtung. At this small angle the rounding of normals
        // and constants is magnified about 1e7 times in the position of the common line, and the
        // third plane must still count as passing through it.
        const V n2 = n1 + F("1e-7") * kreuz(richtung, V{F(0), F(1), F(0)});
        const TVektorR3 a = r(n1), b = r(n2);
        const TEbeneInKoordinaten e1{a.x, a.y, a.z, r(skalar(n1, punkt))};
        const TEbeneInKoordinaten e2{b.x, b.y, b.z, r(skalar(n2, punkt))};
        const TEbeneR3 e3{r(punkt + wurzel2() * richtung), r(richtung), r(V{F(0), F(0), pi()})};
        TEuklidGeoR3 geo(false);
        TLageDreiEbenen lage = TLageDreiEbenen::keinGemeinsamerSchnitt;
        TDreiEbenenInfo info;
        geo.schnittDreiEbenen(e1, e2, e3, lage, info);
        EXPECT_EQ(lage, TLageDreiEbenen::schneidenSichInEinerGeraden);
    }
    {
        SCOPED_TRACE("two planes of directions 1e-9 at sqrt(2)*1e9");
        const V fern = (wurzel2() * F(1e9) / 3) * V{F(1), F(2), F(2)};
        const F k("1e-9");
        // e1 is spanned along x and y, e2 contains the z direction, so they are perpendicular.
        // Directions 18 powers of ten below the base point must not be taken for zero.
        const TEbeneR3 e1{r(fern), r(k * V{wurzel2(), F(0), F(0)}), r(k * V{F(0), pi(), F(0)})};
        const TEbeneR3 e2{r(fern), r(k * V{F(0), F(0), F(1) / 3}), r(k * V{wurzel2(), pi(), F(0)})};
        TEuklidGeoR3 geo(false);
        TLageZweiEbenen lage = TLageZweiEbenen::identischeEbenen;
        geo.schnittZweiEbenen(e1, e2, 1, 2, lage);
        EXPECT_EQ(lage, TLageZweiEbenen::ebenenSchneidenSich);
    }
    {
        SCOPED_TRACE("a plane 1e-16 of the radius off the circle");
        TKreisR3 kreis;
        kreis.ebene = {{0, 0, 0}, {d, 0, 0}, {0, p, 0}};
        kreis.mittelpunkt = {0, 0, 0};
        kreis.radius = s;
        TEuklidGeoR3 geo(false);
        TLageKreisEbene lage = TLageKreisEbene::kreisberuehrtEbene;
        // The gap is 1.4e-16, some 1300 steps of a long double near sqrt(2), so it is far more
        // than rounding.
        geo.schnittKreisEbene(kreis, TEbeneR3{{r(wurzel2() * (1 + F("1e-16"))), 0, 0}, {0, d, 0}, {0, 0, p}}, lage);
        EXPECT_EQ(lage, TLageKreisEbene::kreisSchraegZurEbene);
        lage = TLageKreisEbene::kreisSchraegZurEbene;
        // Plane and radius now use the same rounded number s, which makes the contact exact.
        geo.schnittKreisEbene(kreis, TEbeneR3{{s, 0, 0}, {0, d, 0}, {0, 0, p}}, lage);
        EXPECT_EQ(lage, TLageKreisEbene::kreisberuehrtEbene);
    }
    {
        SCOPED_TRACE("a plane 1e-8 off a circle of radius sqrt(2)*1e-3 at sqrt(2)*1e9");
        const V fern = (wurzel2() * F(1e9) / 3) * V{F(1), F(2), F(2)};
        TKreisR3 kreis;
        kreis.ebene = {r(fern), {d, 0, 0}, {0, p, 0}};
        kreis.mittelpunkt = r(fern);
        kreis.radius = r(wurzel2() * F("1e-3"));
        TEuklidGeoR3 geo(false);
        TLageKreisEbene lage = TLageKreisEbene::kreisberuehrtEbene;
        // The x coordinate is about 4.7e8, where a long double has steps of 2.9e-11. The gap of
        // 1e-8 is some 340 of them and has to be seen.
        geo.schnittKreisEbene(
            kreis, TEbeneR3{r(fern + V{wurzel2() * F("1e-3") + F("1e-8"), F(0), F(0)}), {0, d, 0}, {0, 0, p}}, lage);
        EXPECT_EQ(lage, TLageKreisEbene::kreisSchraegZurEbene);
        lage = TLageKreisEbene::kreisSchraegZurEbene;
        // Here the position is good to about 1.5e-11, which is 1e-8 of the small radius. A bound
        // taken from the radius alone would miss this contact.
        geo.schnittKreisEbene(kreis, TEbeneR3{r(fern + V{wurzel2() * F("1e-3"), F(0), F(0)}), {0, d, 0}, {0, 0, p}},
                              lage);
        EXPECT_EQ(lage, TLageKreisEbene::kreisberuehrtEbene);
    }
    {
        SCOPED_TRACE("a line 5e-9 of the radius off a sphere at sqrt(2)*1e9");
        const V fern = (wurzel2() * F(1e9) / 3) * V{F(1), F(2), F(2)};
        TKugel kugel;
        kugel.mittelpunkt = r(fern);
        kugel.radius = s;
        TEuklidGeoR3 geo(false);
        TLageGeradeKreis lage = TLageGeradeKreis::tangente;
        // The line runs along y and passes the sphere at 5e-9 * sqrt(2) = 7.1e-9, about 240 steps
        // of the x coordinate.
        geo.schnittGeradeKugel({r(fern + V{wurzel2() * (1 + F("5e-9")), F(0), F(0)}), {0, d, 0}}, kugel, lage);
        EXPECT_EQ(lage, TLageGeradeKreis::passante);
    }
}

}  // namespace test_vektorR3clss_rundungsSchrankenTest
