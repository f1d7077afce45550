// Vector algebra of the space engine: tables of the operations and
// properties on seeded random vectors.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_vektoralgebraTest {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The generator is taken by reference so that successive calls continue its sequence; a copy would
// return the same vector on every call. The braces fix the order of the draws as x, y, z.
TVektorR3 zufallsVektor(std::mt19937& zufall)
{
    std::uniform_real_distribution<double> wert(-10, 10);
    return {wert(zufall), wert(zufall), wert(zufall)};
}

}  // namespace

TEST(EuklidGeoR3Vektoralgebra, arithmetic)
{
    // The engine is const here, so the operations used in this test have to remain const members.
    const TEuklidGeoR3 geo(false);
    // The inputs are sums of powers of two, so the products are exact and can be compared without
    // a tolerance.
    EXPECT_EQ(geo.skalarMultiplikation(-2, {1.5L, -3, 0.25L}), (TVektorR3{-3, 6, -0.5L}));
    EXPECT_EQ(geo.vektorSumme({1, 2, 3}, {-0.5L, 3, -3}), (TVektorR3{0.5L, 5, 0}));
    EXPECT_EQ(geo.skalarProdukt({1, 2, 3}, {4, -5, 6}), 12);
    // 4 + 9 + 36 = 49, whose root is a whole number.
    EXPECT_EQ(geo.betrag({2, 3, 6}), 7);
    // Sevenths have no finite binary form, so this comparison goes through erwartePunkt and not
    // through equality.
    erwartePunkt(geo.normiert({2, 3, 6}), {2.0L / 7, 3.0L / 7, 6.0L / 7});
    // The null vector has no direction and comes back unchanged; dividing by its length would give
    // values that are not numbers.
    EXPECT_EQ(geo.normiert({0, 0, 0}), (TVektorR3{0, 0, 0}));
    EXPECT_EQ(geo.normiert({0, 0, -1e-17L}), (TVektorR3{0, 0, -1}));  // a tiny vector is a direction
    EXPECT_EQ(geo.vektorProdukt({1, 0, 0}, {0, 1, 0}), (TVektorR3{0, 0, 1}));
    EXPECT_EQ(geo.vektorProdukt({1, 2, 3}, {4, 5, 6}), (TVektorR3{-3, 6, -3}));
    // The position vector (9, 9, 9) has no influence: the normal comes from the two directions
    // alone, and in coordinate form from the first three coefficients.
    EXPECT_EQ(geo.normalenVektor(TEbeneR3{{9, 9, 9}, {1, 0, 0}, {0, 1, 0}}), (TVektorR3{0, 0, 1}));
    EXPECT_EQ(geo.normalenVektor(TEbeneInKoordinaten{2, -1, 0.5L, 7}), (TVektorR3{2, -1, 0.5L}));

    // Components that are rounding against the vector become exactly 0; a
    // component that is small but far above the rounding (10^-13 of the
    // vector) and a vector that is tiny as a whole (a figure of size 1e-9)
    // keep their values.
    EXPECT_EQ(geo.vektorSumme({1, 0.1L, 0}, {-1, -0.1L + 1e-18L, 2}), (TVektorR3{0, 0, 2}));
    const TVektorR3 winzig = geo.skalarMultiplikation(1e-17L, {1, 1e-13L, 0.5L});
    // The second component is about 1e-30. It is written as the same product the multiplication
    // forms, because the literal 1e-30L could round to a neighbouring value.
    EXPECT_EQ(winzig, (TVektorR3{1e-17L, 1e-17L * 1e-13L, 0.5e-17L}));
    EXPECT_EQ(geo.skalarMultiplikation(1e-17L, {1, 1, 1}), (TVektorR3{1e-17L, 1e-17L, 1e-17L}));
    // 1e-9 * 2e-9 = 2e-18. A fixed bound such as 1e-16 would wipe out this correct product, so
    // rounding has to be judged by the size of the factors.
    EXPECT_EQ(geo.vektorProdukt({1e-9L, 0, 0}, {0, 2e-9L, 0}), (TVektorR3{0, 0, 2e-18L}));
}

TEST(EuklidGeoR3Vektoralgebra, spatProduktWithItsText)
{
    TEuklidGeoR3 geo(false);
    EXPECT_EQ(geo.spatProdukt({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1);
    // The list is compared before the next call, since further triple products would append their
    // own steps.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung des Spatprodukts dreier Vektoren",
                            "Zunächst wird das Vektorprodukt v der Vektoren v1 und v2 gebildet. v "
                            "ist ein Vektor, der auf v1 und v2 senkrecht steht.",
                            "v berechnet sich wie folgt:", "v.x=v1.y*v2.z - v1.z*v2.y",
                            "v.y=v1.z*v2.x - v1.x*v2.z", "v.z=v1.x*v2.y - v1.y*v2.x",
                            "Dann wird das Skalarprodukt s aus v und v3 gebildet: s=v.x*v3.x + "
                            "v.y*v3.y + v.z*v3.z=1",
                            "Das Spatprodukt gibt das Volumen eines von den Vektoren v1, v2 und v3 "
                            "aufgespannten Spats (Prisma) an."));
    // Exchanging the first two factors reverses the sign. In the call after it v2 = 2*v1, so their
    // cross product is null and the result 0.
    EXPECT_EQ(geo.spatProdukt({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1);
    EXPECT_EQ(geo.spatProdukt({1, 2, 3}, {2, 4, 6}, {7, 8, 9}), 0);
}

TEST(EuklidGeoR3Vektoralgebra, perpendicularVectors)
{
    TEuklidGeoR3 geo(false);
    // With x = 0 the x component of the result is free, so the second vector is the first plus (1,
    // 0, 0); both give 2*(-3) + 3*2 = 0 with the input. The pair spans the perpendicular plane,
    // but its vectors are neither unit vectors nor perpendicular to each other.
    EXPECT_EQ(geo.senkrechteVektoren({0, 2, 3}), (TPunktePaarR3{{0, -3, 2}, {1, -3, 2}}));
    EXPECT_EQ(geo.senkrechteVektoren({1, 2, 3}), (TPunktePaarR3{{-2, 1, 0}, {-3, 0, 1}}));
    EXPECT_EQ(geo.senkrechterVektor1({0, 0, 5}), (TVektorR3{0, -5, 0}));
    EXPECT_EQ(geo.senkrechterVektor1({2, 1, 0}), (TVektorR3{-1, 2, 0}));

    // The result is perpendicular to p and lies in the named coordinate plane: for (1, 2, 3) and
    // x_z it is (-3, 0, 1), as -3 + 3 = 0. If p has no component in that plane, every vector of
    // the plane would fit, and the table fixes which axis is returned, such as (0, 1, 0) for (0,
    // 0, 3) and x_y.
    const struct {
        TVektorR3 p;
        TEbenenArt typ;
        TVektorR3 senkrecht;
    } faelle[] = {
        {{1, 2, 3}, TEbenenArt::x_y, {-2, 1, 0}},
        {{0, 2, 3}, TEbenenArt::x_y, {1, 0, 0}},
        {{0, 0, 3}, TEbenenArt::x_y, {0, 1, 0}},
        {{1, 2, 3}, TEbenenArt::x_z, {-3, 0, 1}},
        {{0, 2, 3}, TEbenenArt::x_z, {1, 0, 0}},
        {{0, 2, 0}, TEbenenArt::x_z, {0, 0, 1}},
        {{1, 2, 3}, TEbenenArt::y_z, {0, -3, 2}},
        {{1, 0, 3}, TEbenenArt::y_z, {0, 1, 0}},
        {{1, 0, 0}, TEbenenArt::y_z, {0, 0, 1}},
        // other kinds name no coordinate plane: no result, no error
        {{1, 2, 3}, TEbenenArt::echtParallel_x_y, {0, 0, 0}},
        {{1, 2, 3}, TEbenenArt::enthaelt_nicht_0, {0, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p) + " " + std::to_string(static_cast<int>(f.typ)));
        EXPECT_EQ(geo.senkrechterVektor(f.p, f.typ), f.senkrecht);
    }
    EXPECT_EQ(geo.errorText, "");

    // the null vector: error 9 and a null result from each of the three
    const TVektorR3 null{0, 0, 0};
    EXPECT_EQ(geo.senkrechterVektor1(null), (TVektorR3{0, 0, 0}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(9));
    // Cleared by hand before the next call, so that the message of the previous call cannot
    // satisfy the next check.
    geo.errorText.clear();
    EXPECT_EQ(geo.senkrechteVektoren(null), (TPunktePaarR3{}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(9));
    geo.errorText.clear();
    EXPECT_EQ(geo.senkrechterVektor(null, TEbenenArt::x_y), (TVektorR3{0, 0, 0}));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(9));
    // These helpers report through errorText alone and leave no steps in the list, even when they
    // fail.
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

TEST(EuklidGeoR3Vektoralgebra, linearIndependence)
{
    TEuklidGeoR3 geo(false);
    // Two vectors are dependent if one is a multiple of the other, as with the factor -2 in the
    // second row, or if one is null. Three are dependent if their triple product is 0. Four
    // vectors in space are dependent whatever their values.
    const struct {
        const char* name;
        TVektorR3Feld feld;
        bool unabhaengig;
    } faelle[] = {
        {"two independent", {{1, 0, 0}, {1, 1, 0}}, true},
        {"two parallel", {{1, 2, 3}, {-2, -4, -6}}, false},
        {"null vector", {{0, 0, 0}, {1, 1, 0}}, false},
        {"three independent", {{1, 0, 0}, {0, 1, 0}, {1, 1, 1}}, true},
        {"three in a plane", {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, false},
        {"four", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(geo.linearUnabhaengig(f.feld), f.unabhaengig);
        if (f.feld.size() == 3) {
            // The overload with three separate vectors has to agree with the one that takes the
            // field.
            EXPECT_EQ(geo.linearUnabhaengig(f.feld[0], f.feld[1], f.feld[2]), f.unabhaengig);
        }
    }
    EXPECT_EQ(geo.errorText, "");
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());  // the triple product's text is cut back

    // No vector and one vector are both too few. The answer false is the same as for dependent
    // vectors, so only the error text tells the two cases apart.
    for (const TVektorR3Feld& zuWenig : {TVektorR3Feld{}, TVektorR3Feld{{1, 0, 0}}}) {
        geo.errorText.clear();
        EXPECT_FALSE(geo.linearUnabhaengig(zuWenig));
        EXPECT_EQ(geo.errorText, "Es müssen mindestens 2 Vektoren angegeben werden");
    }

    // text that was there before stays
    geo.naechster("vorher");
    // The triple product used inside writes its own steps. They have to be cut back to the length
    // the list had before the call, not by emptying the list.
    geo.linearUnabhaengig({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    EXPECT_THAT(zeilen(geo.geoListe), ElementsAre("", "&vorher"));
}

TEST(EuklidGeoR3Vektoralgebra, linKompNullvektor)
{
    TEuklidGeoR3 geo(false);
    // frei is 3 minus the number of independent vectors: 1 if they span a plane, 2 if all are
    // parallel, 0 if they are independent. In the third row p2 is independent of the others, so
    // its coefficient has to be 0.
    const struct {
        const char* name;
        TVektorR3 p1, p2, p3;
        int frei;
    } faelle[] = {
        {"p3 = p1 + p2", {1, 0, 2}, {0, 1, 1}, {1, 1, 3}, 1},
        {"p3 = 2*p1 - p2", {1, 2, 3}, {4, 5, 7}, {-2, -1, -1}, 1},
        {"p1 = 3*p3", {3, 6, 9}, {0, 1, 0}, {1, 2, 3}, 1},
        {"all parallel", {1, 2, 3}, {2, 4, 6}, {-1, -2, -3}, 2},
        {"independent", {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both start values are ones that no row expects, so the call has to write them for the
        // checks to pass.
        int frei = -1;
        bool nichtErmittelt = true;
        const TVektorR3 k = geo.linKompNullvektor(f.p1, f.p2, f.p3, frei, nichtErmittelt);
        EXPECT_EQ(frei, f.frei);
        EXPECT_FALSE(nichtErmittelt);
        // a*p1 + b*p2 + c*p3 = 0, and not trivially when there is a free unknown
        const TVektorR3 summe =
            geo.vektorSumme(geo.vektorSumme(geo.skalarMultiplikation(k.x, f.p1),
                                            geo.skalarMultiplikation(k.y, f.p2)),
                            geo.skalarMultiplikation(k.z, f.p3));
        erwartePunkt(summe, {0, 0, 0}, 1e-14);
        // The null solution is right exactly when there is no free unknown; otherwise it would
        // solve the equation without showing the dependence.
        EXPECT_EQ(geo.istNullVektor(k), f.frei == 0);
    }
    int frei = 0;
    bool nichtErmittelt = true;
    const TVektorR3 k = geo.linKompNullvektor({1, 0, 2}, {0, 1, 1}, {1, 1, 3}, frei, nichtErmittelt);
    long double faktor = 0;
    // p3 = p1 + p2 gives 1*p1 + 1*p2 - 1*p3 = 0. The solution is fixed only up to a factor, so the
    // test asks for a multiple of (1, 1, -1) and not for that vector itself.
    EXPECT_FALSE(geo.linearUnabhaengig(k, TVektorR3{1, 1, -1}, faktor)) << geo.vektorToStr(k);
    EXPECT_THAT(zeilen(geo.geoListe), IsEmpty());
}

// A figure of size 10^(-18) to 10^(-20) keeps its points and directions,
// typed or computed from roots; a null vector computed from roots (the
// cross product of parallel vectors, the difference of one point computed
// two ways) stays null at every scale.
TEST(EuklidGeoR3Vektoralgebra, tinyFiguresAndComputedNullVectors)
{
    const long double w2 = std::sqrt(2.0L);
    const long double w3 = std::sqrt(3.0L);
    const long double w5 = std::sqrt(5.0L);
    // A fixed bound cannot serve all these scales. Genuine cross products at 1e-20 are of size
    // 1e-40, while at 1e6 the products are of size 1e12 and their rounding alone is far larger
    // than that.
    for (const long double s : {1e-20L, 1e-19L, 1e-18L, 1.0L, 1e6L}) {
        SCOPED_TRACE(static_cast<double>(s));
        TEuklidGeoR3 geo(false);
        const TVektorR3 u{s * w2, s * w3, -s * w5};
        const TVektorR3 v{s, 2 * s * w2, s / w3};
        long double skalar = 0;
        EXPECT_TRUE(geo.istNullVektor(geo.vektorProdukt(u, geo.skalarMultiplikation(w5, u))));
        // sqrt(2)*sqrt(3) and sqrt(6) are the same number but may differ in the last digits, so
        // the points have to count as one and their difference as null.
        EXPECT_TRUE(geo.sindIdentisch(TVektorR3{w2 * w3 * s, s, s}, TVektorR3{std::sqrt(6.0L) * s, s, s}));
        EXPECT_TRUE(geo.istNullVektor(
            geo.vektorDifferenz(TVektorR3{w2 * w3 * s, s, s}, TVektorR3{std::sqrt(6.0L) * s, s, s})));
        EXPECT_FALSE(geo.linearUnabhaengig(geo.skalarMultiplikation(-w3, u), u, skalar));
        // The counterpart for the tiny scales: u and v are neither equal nor parallel and must not
        // be taken for rounding, nor may u be merged with the origin.
        if (s < 1e-17L) {
            EXPECT_FALSE(geo.sindIdentisch(u, v));
            EXPECT_FALSE(geo.sindIdentisch(u, TVektorR3{0, 0, 0}));
            EXPECT_FALSE(geo.istNullVektor(geo.vektorDifferenz(u, v)));
            EXPECT_FALSE(geo.istNullVektor(geo.vektorProdukt(u, v)));
            EXPECT_TRUE(geo.linearUnabhaengig(u, v, skalar));
        }
    }
    // typed: 10^(-19) and 2*10^(-19) are exact
    TEuklidGeoR3 geo(false);
    const long double a = 1e-19L;
    const long double b = 2e-19L;
    // A power of ten with a negative exponent has no exact binary form, so the fraction carries
    // the typed value next to the rounded long double.
    const mpq_class qa = *exakterBruch("10^(-19)");
    const mpq_class qb = *exakterBruch("2*10^(-19)");
    // Builds a vector as typed input would: rounded components plus their exact fractions. Both
    // sets have to describe the same numbers, in the same order.
    const auto getippt = [](long double x, long double y, const mpq_class& qx, const mpq_class& qy) {
        return TVektorR3{x, y, 0, exaktAnteil({x, y, 0}, {qx, qy, mpq_class(0)})};
    };
    const TVektorR3 ab = getippt(a, b, qa, qb);
    const TVektorR3 ba = getippt(b, a, qb, qa);
    long double skalar = 0;
    EXPECT_FALSE(geo.sindIdentisch(getippt(a, 0, qa, 0), getippt(b, 0, qb, 0)));
    EXPECT_FALSE(geo.istNullVektor(geo.vektorDifferenz(ab, ba)));
    EXPECT_TRUE(geo.linearUnabhaengig(ab, ba, skalar));
    // The z component is a*a - b*b = 1e-38 - 4e-38 = -3e-38, tiny but not null.
    EXPECT_FALSE(geo.istNullVektor(geo.vektorProdukt(ab, ba)));
}

TEST(EuklidGeoR3Vektoralgebra, abstandZweiPunkte)
{
    TEuklidGeoR3 geo(false);
    EXPECT_EQ(geo.abstandZweiPunkte({1, 2, 3}, {4, 6, 3}), 5);
    EXPECT_EQ(geo.abstandZweiPunkte({1, 2, 3}, {-2, 2, -1}), 5);
    // Both calls append to the same list. The differences are (3, 4, 0) and (3, 0, 4) in size, so
    // both distances are 5. Negative coordinates are printed without brackets, hence 1--2.
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung des Abstands zweier Punkte",
                            "Der Abstand zweier Punkte berechnet sich mithilfe des Satzes von "
                            "Pythagoras: sqrt((x1-x2)^2+(y1-y2)^2+(z1-z2)^2)",
                            "= sqrt((1-4)^2+(2-6)^2+(3-3)^2)=5", "",
                            "&Berechnung des Abstands zweier Punkte", testing::_,
                            "= sqrt((1--2)^2+(2-2)^2+(3--1)^2)=5"));
}

// Properties on seeded random vectors.
TEST(EuklidGeoR3Vektoralgebra, randomVectorProperties)
{
    TEuklidGeoR3 geo(false);
    std::mt19937 zufall(31);
    for (int i = 0; i < 200; ++i) {
        const TVektorR3 a = zufallsVektor(zufall);
        const TVektorR3 b = zufallsVektor(zufall);
        const TVektorR3 c = zufallsVektor(zufall);
        SCOPED_TRACE(geo.vektorToStr(a) + geo.vektorToStr(b) + geo.vektorToStr(c));

        // the cross product is perpendicular to both factors and anticommutes
        const TVektorR3 n = geo.vektorProdukt(a, b);
        // The error of n*a grows with the lengths of all the factors, so the tolerances are scaled
        // by |a|*|b| and by the vector being multiplied.
        const long double masstab = geo.betrag(a) * geo.betrag(b);
        EXPECT_LE(std::fabs(double(geo.skalarProdukt(n, a))), 1e-15 * masstab * geo.betrag(a));
        EXPECT_LE(std::fabs(double(geo.skalarProdukt(n, b))), 1e-15 * masstab * geo.betrag(b));
        erwartePunkt(geo.vektorSumme(n, geo.vektorProdukt(b, a)), {0, 0, 0}, 1e-14);

        // the triple product is the determinant of the matrix of the columns
        const TMatrix m = geo.matrizenRechnung.vektorenR3ToMatrix(a, b, c);
        // The determinant comes from the matrix part and so gives a second way of calculating the
        // triple product.
        const long double det = geo.matrizenRechnung.determinante(m);
        EXPECT_NEAR(double(geo.spatProdukt(a, b, c)), double(det), 1e-12);
        // and changes its sign when two factors change places
        EXPECT_NEAR(double(geo.spatProdukt(b, a, c)), -double(det), 1e-12);

        // unit vectors, perpendicular vectors
        EXPECT_NEAR(double(geo.betrag(geo.normiert(a))), 1, 1e-15);
        const TPunktePaarR3 s = geo.senkrechteVektoren(a);
        EXPECT_NEAR(double(geo.skalarProdukt(s.punkt1, a)), 0, 1e-13);
        EXPECT_NEAR(double(geo.skalarProdukt(s.punkt2, a)), 0, 1e-13);
        long double faktor = 0;
        // Being perpendicular to a is not enough: the two vectors must not be parallel either, or
        // they would not span the perpendicular plane.
        EXPECT_TRUE(geo.linearUnabhaengig(s.punkt1, s.punkt2, faktor));
        EXPECT_NEAR(double(geo.skalarProdukt(geo.senkrechterVektor1(a), a)), 0, 1e-13);

        // three random vectors are independent
        EXPECT_TRUE(geo.linearUnabhaengig(a, b, c));
        // The triple products add steps in every round; clearing keeps the list from growing over
        // 200 rounds.
        geo.geoListe.clear();
    }

    // A combination of two vectors is dependent on them. The test of the
    // triple product is absolute (1e-16), so the vectors are whole numbers
    // here, whose products have no rounding error.
    std::uniform_int_distribution<int> ganz(-20, 20);
    for (int i = 0; i < 200; ++i) {
        // The cast is needed because braces do not allow narrowing from int. Components of the
        // combination are at most 20*20 + 20*20 = 800 in size, so its products stay exact.
        const auto g = [&] { return static_cast<long double>(ganz(zufall)); };
        const TVektorR3 a{g(), g(), g()};
        const TVektorR3 b{g(), g(), g()};
        const long double r = g();
        const long double s = g();
        const TVektorR3 kombination =
            geo.vektorSumme(geo.skalarMultiplikation(r, a), geo.skalarMultiplikation(s, b));
        SCOPED_TRACE(geo.vektorToStr(a) + geo.vektorToStr(b) + geo.vektorToStr(kombination));
        EXPECT_FALSE(geo.linearUnabhaengig(a, b, kombination));
        int frei = 0;
        bool nichtErmittelt = true;
        const TVektorR3 k = geo.linKompNullvektor(a, b, kombination, frei, nichtErmittelt);
        // At least 1, not exactly 1: if a and b happen to be parallel or null, there are more free
        // unknowns.
        EXPECT_GE(frei, 1);
        EXPECT_FALSE(nichtErmittelt);
        EXPECT_FALSE(geo.istNullVektor(k));
        const TVektorR3 summe = geo.vektorSumme(
            geo.vektorSumme(geo.skalarMultiplikation(k.x, a), geo.skalarMultiplikation(k.y, b)),
            geo.skalarMultiplikation(k.z, kombination));
        // (r, s, -1) is one solution, but the routine may return another multiple with fractions,
        // so the sum is compared with a tolerance.
        erwartePunkt(summe, {0, 0, 0}, 1e-12);
    }
    EXPECT_EQ(geo.errorText, "");
}

}  // namespace test_vektorR3clss_vektoralgebraTest
