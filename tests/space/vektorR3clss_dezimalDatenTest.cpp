// Verdicts of the space engine on the coordinates pupils type: one or two
// decimals, which are not exact in binary. Products of such data that are
// exactly zero come out near 1e-15, so every test here fails when a product
// is compared with an absolute bound.

#include "space/vektorR3clss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/Utils.h"
#include "core/exaktAnteil.h"
#include "core/exakteZahl.h"
#include "raumTestHilfen.h"

namespace test_vektorR3clss_dezimalDatenTest {

namespace {

// Points computed from decimal data agree with the exact point to this share
// of their size.
void erwarteNahe(const TVektorR3& ist, const TVektorR3& soll, long double anteil = 1e-12L)
{
    const long double groesse = 1 + std::fabs(soll.x) + std::fabs(soll.y) + std::fabs(soll.z);
    erwartePunkt(ist, soll, double(anteil * groesse));
}

TVektorR3 plus(const TVektorR3& a, const TVektorR3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

TVektorR3 mal(long double k, const TVektorR3& a)
{
    return {k * a.x, k * a.y, k * a.z};
}

}  // namespace

// ---- the examples ---------------------------------------------------------------------

TEST(EuklidGeoR3Dezimal, linesThatMeetAreNotSkewInEitherInputForm)
{
    TEuklidGeoR3 geo(false);
    using L = TLageZweiGeraden;
    // (-1,2; 6,4; 4,7) + r*(5,3; -6,8; -5,1) and (28,2; 9,1; -33,4) + s*(-4,5; -7,7; 7,6)
    // meet for r = s = 3.
    const TGeradeR3 g1{{-1.2L, 6.4L, 4.7L}, {5.3L, -6.8L, -5.1L}};
    const TGeradeR3 g2{{28.2L, 9.1L, -33.4L}, {-4.5L, -7.7L, 7.6L}};
    // Through two points each: they meet in (-9,6; -8,6; -6,4).
    const TGeradeR3 h1 = geo.erzeugeGerade({2.6L, -7.2L, -13}, {-15.7L, -9.3L, -3.1L});
    const TGeradeR3 h2 = geo.erzeugeGerade({-6.4L, -25.6L, -15.4L}, {-12.8L, 8.4L, 2.6L});
    const struct {
        const char* name;
        TGeradeR3 a, b;
        L lage;
        TVektorR3 punkt;
    } faelle[] = {
        {"Parameterform", g1, g2, L::geradenSchneidenSich, {14.7L, -14, -10.6L}},
        {"durch 2 Punkte", h1, h2, L::geradenSchneidenSich, {-9.6L, -8.6L, -6.4L}},
        // The same lines moved off by a tenth stay skew, and a parallel
        // stays parallel.
        {"windschief", g1, {{28.2L, 9.1L, -33.3L}, {-4.5L, -7.7L, 7.6L}}, L::windschiefeGeraden, {}},
        {"echt parallel", g1, {{28.2L, 9.1L, -33.4L}, {10.6L, -13.6L, -10.2L}}, L::echtParalleleGeraden, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        L lage = L::identischeGeraden;
        const TVektorR3 s = geo.schnittZweiGeraden(f.a, f.b, lage);
        EXPECT_EQ(lage, f.lage);
        if (f.lage == L::geradenSchneidenSich)
            erwarteNahe(s, f.punkt);
    }
    // The distance of lines that meet is 0, and a plane goes through them.
    L lage = L::windschiefeGeraden;
    EXPECT_EQ(geo.abstandGeradeGerade(g1, g2, lage), 0);
    EXPECT_EQ(lage, L::geradenSchneidenSich);
    geo.errorText.clear();
    const TEbeneR3 e = geo.erzeugeEbene(h1, h2);
    EXPECT_EQ(geo.errorText, "");
    EXPECT_EQ(e.ortsVektor, h1.ortsVektor);
    EXPECT_EQ(e.richtungsVektor2, h2.richtungsVektor);
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR3Dezimal, crossingSegmentsLieInOnePlane)
{
    TEuklidGeoR3 geo(false);
    using L = TLageStreckeStrecke;
    const TPunktePaarR3 s1{{2.6L, -7.2L, -13}, {-15.7L, -9.3L, -3.1L}};
    const TPunktePaarR3 s2{{-6.4L, -25.6L, -15.4L}, {-12.8L, 8.4L, 2.6L}};
    L lage = L::strWindschief;
    erwarteNahe(geo.schnittZweiStrecken(s1, s2, lage), {-9.6L, -8.6L, -6.4L});
    EXPECT_EQ(lage, L::strSchneidenSich);
    // Cut short before the crossing point, they lie beside each other in
    // the same plane.
    geo.schnittZweiStrecken(s1, {{-6.4L, -25.6L, -15.4L}, {-7.04L, -22.2L, -13.6L}}, lage);
    EXPECT_EQ(lage, L::strSchraeg);
}

TEST(EuklidGeoR3Dezimal, lineInAPlaneInEveryPlaneForm)
{
    TEuklidGeoR3 geo(false);
    using L = TLageGeradeEbene;
    // Plane (4,2; 1,4; -1,8) + r*(8,5; -4,6; 7,5) + s*(8,2; 9,1; 7); its
    // normal (u x v) is (-100,45; 2; 115,07), d = -626,216.
    const TEbeneR3 parameter{{4.2L, 1.4L, -1.8L}, {8.5L, -4.6L, 7.5L}, {8.2L, 9.1L, 7}};
    const TEbeneInKoordinaten koordinaten{-100.45L, 2, 115.07L, -626.216L};
    const TEbeneInHesseForm hesse{{-100.45L, 2, 115.07L}, {4.2L, 1.4L, -1.8L}};
    // (29,7; -12,4; 20,7) = O + 3u lies in the plane, and so does the line
    // along v; moved by a tenth of the normal it is echt parallel; along
    // u + n/100 it cuts the plane.
    const TGeradeR3 inEbene{{29.7L, -12.4L, 20.7L}, {8.2L, 9.1L, 7}};
    const TGeradeR3 parallel{{29.7L - 10.045L, -12.4L + 0.2L, 20.7L + 11.507L}, {8.2L, 9.1L, 7}};
    const TGeradeR3 schneidet{{29.7L, -12.4L, 20.7L}, {8.5L - 1.0045L, -4.6L + 0.02L, 7.5L + 1.1507L}};
    const struct {
        const char* name;
        TGeradeR3 g;
        L lage;
    } geraden[] = {{"in der Ebene", inEbene, L::geradeLiegtInEbene},
                   {"echt parallel", parallel, L::geradeEchtParallelZurEbene},
                   {"schneidet", schneidet, L::geradeSchneidetEbene}};
    for (const auto& f : geraden) {
        SCOPED_TRACE(f.name);
        L lage = L::geradeSchneidetEbene;
        geo.schnittGeradeEbene(f.g, parameter, lage);
        EXPECT_EQ(lage, f.lage) << "Parameterform";
        geo.schnittGeradeEbene(f.g, koordinaten, lage);
        EXPECT_EQ(lage, f.lage) << "Koordinatenform";
        geo.schnittGeradeEbene(f.g, hesse, lage);
        EXPECT_EQ(lage, f.lage) << "Hesseform";
        geo.abstandGeradeEbene(f.g, parameter, lage);
        EXPECT_EQ(lage, f.lage) << "Abstand, Parameterform";
        geo.abstandGeradeEbene(f.g, koordinaten, lage);
        EXPECT_EQ(lage, f.lage) << "Abstand, Koordinatenform";
    }
}

TEST(EuklidGeoR3Dezimal, lineThroughTheCentreInTheCirclePlaneCutsTheCircleTwice)
{
    TEuklidGeoR3 geo(false);
    // Centre M, the point P on the circle and a second direction of its
    // plane; the line M + t*(8,6; 9,7; -6,7) lies in that plane.
    const TVektorR3 m{-1.4L, 1.4L, 4.4L};
    const TVektorR3 richtung{8.6L, 9.7L, -6.7L};
    const TKreisR3 kreis = geo.erzeugeKreis1(m, {2.5L, 10.4L, 13}, richtung);
    TLageKreisGeradeR3 lage = TLageKreisGeradeR3::geradeSchneidetKreisInneres;
    const TPunktePaarR3 p = geo.schnittKreisGerade(kreis, {m, richtung}, lage);
    EXPECT_EQ(lage, TLageKreisGeradeR3::geradeSchneidetKreis);
    // M +- r*e with r = sqrt(170,17), e = richtung/sqrt(212,94).
    const long double k = std::sqrt(170.17L / 212.94L);
    erwarteNahe(p.punkt1, plus(m, mal(k, richtung)));
    erwarteNahe(p.punkt2, plus(m, mal(-k, richtung)));
    erwartePunkt(p.punkt1, {6.287964L, 10.071308L, -1.589460L}, 1e-6);
}

TEST(EuklidGeoR3Dezimal, threePlanesThroughOnePointAreDecidedByTheDeterminant)
{
    TEuklidGeoR3 geo(false);
    using L = TLageDreiEbenen;
    // 3x + y = 2, x - 3y + z = 2 and the plane through (-2; -3; 0),
    // (-1; -5; 0), (0; -1; -3) meet in (25/21; -11/7; -82/21).
    const TEbeneInKoordinaten e1{3, 1, 0, 2};
    const TEbeneInKoordinaten e2{1, -3, 1, 2};
    const TEbeneR3 e3 = geo.erzeugeEbene({-2, -3, 0}, {-1, -5, 0}, {0, -1, -3});
    const TVektorR3 punkt{25.0L / 21, -11.0L / 7, -82.0L / 21};
    // Decimal planes that meet in one point.
    const TEbeneInKoordinaten d1{0.3L, 0.1L, 0, 0.2L};
    const TEbeneInKoordinaten d2{0.1L, -0.3L, 0.1L, 0.2L};
    const TEbeneR3 d3{{0.3L, -0.7L, 1.9L}, {0.3L, 1.1L, -0.7L}, {-1.3L, 0.2L, 0.9L}};
    TLageDreiEbenen lage = L::keinGemeinsamerSchnitt;
    TDreiEbenenInfo info;
    geo.schnittDreiEbenen(e1, e2, e3, lage, info);
    EXPECT_EQ(lage, L::schneidenSichInEinemPunkt);
    EXPECT_TRUE(info.gemeinsamerPunkt);
    erwarteNahe(info.p, punkt);

    geo.schnittDreiEbenen(d1, d2, d3, lage, info);
    ASSERT_EQ(lage, L::schneidenSichInEinemPunkt);
    EXPECT_TRUE(geo.lagePunktEbene(info.p, d1) == TPunktLage::liegtAuf);
    EXPECT_TRUE(geo.lagePunktEbene(info.p, d2) == TPunktLage::liegtAuf);
    EXPECT_TRUE(geo.lagePunktEbene(info.p, d3) == TPunktLage::liegtAuf);

    // Three decimal planes through one line (the third contains the line of
    // the first two) and three that make a prism.
    const TGeradeR3 g12 = geo.schnittZweiEbenen(d1, d2, 1, 2);
    const TVektorR3 q = g12.ortsVektor;
    const TEbeneR3 durchGerade{plus(q, mal(0.7L, g12.richtungsVektor)), g12.richtungsVektor, {0.1L, 0.2L, 0.3L}};
    geo.schnittDreiEbenen(d1, d2, durchGerade, lage, info);
    EXPECT_EQ(lage, L::schneidenSichInEinerGeraden);
    const TEbeneR3 prisma{plus(q, {0.3L, 0.1L, 0}), g12.richtungsVektor, {0.1L, 0.2L, 0.3L}};
    geo.schnittDreiEbenen(d1, d2, prisma, lage, info);
    EXPECT_EQ(lage, L::keinGemeinsamerSchnitt);
}

TEST(EuklidGeoR3Dezimal, dependentVectorsAreDependent)
{
    TEuklidGeoR3 geo(false);
    const TVektorR3 v1{-9.4L, -2.9L, 7.9L};
    const TVektorR3 v2{0.7L, -6.8L, 9.1L};
    const TVektorR3 v3 = plus(v1, v2);
    EXPECT_FALSE(geo.linearUnabhaengig(v1, v2, v3));
    EXPECT_FALSE(geo.linearUnabhaengig(TVektorR3Feld{v1, v2, v3}));
    int frei = 0;
    bool nichtErmittelt = true;
    const TVektorR3 k = geo.linKompNullvektor(v1, v2, v3, frei, nichtErmittelt);
    EXPECT_EQ(frei, 1);
    EXPECT_FALSE(nichtErmittelt);
    // a*v1 + b*v2 + c*v3 = 0 with a = b = -c.
    EXPECT_NE(k.z, 0);
    EXPECT_NEAR(double(k.x / k.z), -1, 1e-12);
    EXPECT_NEAR(double(k.y / k.z), -1, 1e-12);
    // A tenth off the plane of v1 and v2 they are independent.
    EXPECT_TRUE(geo.linearUnabhaengig(v1, v2, plus(v3, {0, 0, 0.1L})));
}

// ---- random decimal data ----------------------------------------------------------------

namespace {

// Random coordinates in hundredths (two decimals) or tenths (one decimal),
// kept as whole numbers so that every derived point is exact before it is
// turned into the number a pupil would type.
class TDezimalZufall {
public:
    explicit TDezimalZufall(std::uint32_t saat) : zufall(saat) {}

    // A whole number of hundredths with |x| <= grenze hundredths, a multiple
    // of 10 for one decimal.
    long long zahl(long long grenze, bool eineStelle)
    {
        std::uniform_int_distribution<long long> v(-grenze, grenze);
        const long long x = v(zufall);
        return eineStelle ? x / 10 * 10 : x;
    }
    std::array<long long, 3> vektor(long long grenze, bool eineStelle)
    {
        return {zahl(grenze, eineStelle), zahl(grenze, eineStelle), zahl(grenze, eineStelle)};
    }
    bool muenze() { return std::uniform_int_distribution<int>(0, 1)(zufall) == 1; }
    int klein() { return std::uniform_int_distribution<int>(-4, 4)(zufall); }

private:
    std::mt19937 zufall;
};

using TGanz = std::array<long long, 3>;

// hundredths -> the typed number
TVektorR3 getippt(const TGanz& v)
{
    return {v[0] / 100.0L, v[1] / 100.0L, v[2] / 100.0L};
}

// A vector typed as three decimals, with their exact values.
TVektorR3 getippt(const char* x, const char* y, const char* z)
{
    const char* t[3] = {x, y, z};
    long double w[3] = {0, 0, 0};
    std::optional<mpq_class> q[3];
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(strToFloatOderTerm(t[i], w[i])) << t[i];
        q[i] = exakterBruch(t[i]);
    }
    return TVektorR3{w[0], w[1], w[2], exaktAnteil({w[0], w[1], w[2]}, {q[0], q[1], q[2]})};
}

TGanz ganzPlus(const TGanz& a, const TGanz& b, long long k = 1)
{
    return {a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
}

bool istNull(const TGanz& v)
{
    return v[0] == 0 && v[1] == 0 && v[2] == 0;
}

// Whether u and v are parallel (or null), in whole numbers.
bool parallel(const TGanz& u, const TGanz& v)
{
    return u[1] * v[2] == u[2] * v[1] && u[2] * v[0] == u[0] * v[2] && u[0] * v[1] == u[1] * v[0];
}

__int128 spat(const TGanz& a, const TGanz& b, const TGanz& c)
{
    const __int128 x = static_cast<__int128>(a[1]) * b[2] - static_cast<__int128>(a[2]) * b[1];
    const __int128 y = static_cast<__int128>(a[2]) * b[0] - static_cast<__int128>(a[0]) * b[2];
    const __int128 z = static_cast<__int128>(a[0]) * b[1] - static_cast<__int128>(a[1]) * b[0];
    return x * c[0] + y * c[1] + z * c[2];
}

}  // namespace

TEST(EuklidGeoR3Dezimal, randomDecimalDataGiveNoWrongVerdict)
{
    TEuklidGeoR3 geo(false);
    TDezimalZufall z(20261213);
    int geprueft = 0;
    for (int i = 0; i < 1500; ++i) {
        const bool eine = z.muenze();
        SCOPED_TRACE(testing::Message() << "Fall " << i << (eine ? ", eine Stelle" : ", zwei Stellen"));
        // Two lines through S: o_k = S - r_k*u_k, typed as parameter form
        // and as two points (o_k and o_k + u_k).
        const TGanz s = z.vektor(3000, eine);
        const TGanz u1 = z.vektor(1000, eine);
        const TGanz u2 = z.vektor(1000, eine);
        if (istNull(u1) || istNull(u2) || parallel(u1, u2))
            continue;
        ++geprueft;
        const int r1 = z.klein(), r2 = z.klein();
        const TGanz o1 = ganzPlus(s, u1, -r1);
        const TGanz o2 = ganzPlus(s, u2, -r2);
        TLageZweiGeraden lage = TLageZweiGeraden::windschiefeGeraden;
        const TVektorR3 p =
            geo.schnittZweiGeraden({getippt(o1), getippt(u1)}, {getippt(o2), getippt(u2)}, lage);
        ASSERT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich) << "Parameterform";
        // Lines at a small angle magnify the rounding of the point.
        erwarteNahe(p, getippt(s), 1e-9L);
        const TPunktePaarR3 st1{getippt(o1), getippt(ganzPlus(o1, u1, 5))};
        const TPunktePaarR3 st2{getippt(o2), getippt(ganzPlus(o2, u2, 5))};
        geo.schnittZweiGeraden(geo.erzeugeGerade(st1.punkt1, st1.punkt2),
                               geo.erzeugeGerade(st2.punkt1, st2.punkt2), lage);
        ASSERT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich) << "durch 2 Punkte";
        // As segments that reach S from both sides (r in 0..5 on each).
        TLageStreckeStrecke lageS = TLageStreckeStrecke::strWindschief;
        geo.schnittZweiStrecken(st1, st2, lageS);
        const bool aufBeiden = r1 >= 0 && r1 <= 5 && r2 >= 0 && r2 <= 5;
        if (aufBeiden && r1 != 0 && r1 != 5 && r2 != 0 && r2 != 5) {
            EXPECT_EQ(lageS, TLageStreckeStrecke::strSchneidenSich) << "Strecken";
        } else if (!aufBeiden) {
            EXPECT_EQ(lageS, TLageStreckeStrecke::strSchraeg) << "Strecken";
        }

        // The plane (S; u1, u2) and a line in it, along a*u1 + b*u2 through
        // S + c*u1: in it in every form.
        const TEbeneR3 ebene{getippt(s), getippt(u1), getippt(u2)};
        const int a = z.klein(), b = z.klein(), c = z.klein();
        const TGanz w = ganzPlus(ganzPlus(TGanz{}, u1, a), u2, b);
        if (!istNull(w)) {
            const TGeradeR3 g{getippt(ganzPlus(s, u1, c)), getippt(w)};
            TLageGeradeEbene lageE = TLageGeradeEbene::geradeSchneidetEbene;
            geo.schnittGeradeEbene(g, ebene, lageE);
            EXPECT_EQ(lageE, TLageGeradeEbene::geradeLiegtInEbene) << "Parameterform";
            // n = u1 x u2 in ten-thousandths, d = n*S in millionths.
            const TVektorR3 n = geo.vektorProdukt(ebene.richtungsVektor1, ebene.richtungsVektor2);
            geo.schnittGeradeEbene(g, TEbeneInHesseForm{n, ebene.ortsVektor}, lageE);
            EXPECT_EQ(lageE, TLageGeradeEbene::geradeLiegtInEbene) << "Hesseform";
            const TEbeneInKoordinaten k{n.x, n.y, n.z, geo.skalarProdukt(n, ebene.ortsVektor)};
            geo.schnittGeradeEbene(g, k, lageE);
            EXPECT_EQ(lageE, TLageGeradeEbene::geradeLiegtInEbene) << "Koordinatenform";
        }

        // Three vectors, the third a combination of the first two.
        const TGanz v3 = ganzPlus(ganzPlus(TGanz{}, u1, a), u2, c);
        EXPECT_FALSE(geo.linearUnabhaengig(getippt(u1), getippt(u2), getippt(v3))) << "abhängig";

        // Three planes through S: two in coordinate form with decimal
        // normals, the third (S + u1; u2, m) in parameter form.
        const TGanz n1 = z.vektor(1000, true);
        const TGanz n2 = z.vektor(1000, true);
        const TGanz m = z.vektor(1000, eine);
        if (istNull(n1) || istNull(n2) || parallel(n1, n2) || istNull(m) || parallel(u2, m))
            continue;
        // The normal of the third plane is u2 x m; skip when the three
        // normals are dependent (no single point).
        const TGanz n3{u2[1] * m[2] - u2[2] * m[1], u2[2] * m[0] - u2[0] * m[2], u2[0] * m[1] - u2[1] * m[0]};
        if (spat(n1, n2, n3) == 0 || parallel(n1, n3) || parallel(n2, n3))
            continue;
        // d = n*S: tenths times hundredths, three decimals.
        const auto d = [&](const TGanz& n) {
            return static_cast<long double>(n[0] * s[0] + n[1] * s[1] + n[2] * s[2]) / 1000.0L;
        };
        const TEbeneInKoordinaten k1{n1[0] / 10.0L, n1[1] / 10.0L, n1[2] / 10.0L, d(n1)};
        const TEbeneInKoordinaten k2{n2[0] / 10.0L, n2[1] / 10.0L, n2[2] / 10.0L, d(n2)};
        const TEbeneR3 e3{getippt(ganzPlus(s, u2)), getippt(u2), getippt(m)};
        TLageDreiEbenen lage3 = TLageDreiEbenen::keinGemeinsamerSchnitt;
        TDreiEbenenInfo info;
        geo.schnittDreiEbenen(k1, k2, e3, lage3, info);
        EXPECT_EQ(lage3, TLageDreiEbenen::schneidenSichInEinemPunkt) << "drei Ebenen";
        erwarteNahe(info.p, getippt(s), 1e-9L);
    }
    EXPECT_GT(geprueft, 1000);
}


// The solution line of a line against a plane in parameter form names s, t
// and r of typed data with the exact values rounded once: here each is a
// multiple of 1/8 that lies on a half in the second decimal, where Cramer's
// 80-bit quotients fell below it.
TEST(EuklidGeoR3Dezimal, lineAgainstAParameterPlaneNamesTheExactParameters)
{
    const struct {
        TGeradeR3 g;
        TEbeneR3 e;
        const char* zeile;
    } faelle[] = {
        // s = 97/8, t = 25/8, r = -7/8
        {{getippt("106,35", "93,575", "-3,15"), getippt("-3,1", "6,8", "9,7")},
         {getippt("-8,7", "9,2", "-8"), getippt("9,3", "4,2", "-2,8"), getippt("1,6", "8,8", "9,7")},
         "Das System ist eindeutig lösbar mit den Lösungen s=12,13, t=3,13 und r=-0,88"},
        // s = -17/2, t = -51/8, r = -181/8
        {{getippt("-118,3625", "-71,3", "-135,7125"), getippt("-3,4", "-6,6", "-3,9")},
         {getippt("-8,5", "-9,1", "1,4"), getippt("2,6", "-8,6", "3,5"), getippt("1,7", "-2,2", "3")},
         "Das System ist eindeutig lösbar mit den Lösungen s=-8,50, t=-6,38 und r=-22,63"},
        // s = 11/2, t = 19/8, r = 57/8
        {{getippt("-9", "-66,1", "20,75"), getippt("7,6", "-1,5", "6,8")},
         {getippt("-7", "-7", "2,4"), getippt("6,2", "-8,5", "8"), getippt("7,6", "-9,7", "9,6")},
         "Das System ist eindeutig lösbar mit den Lösungen s=5,50, t=2,38 und r=7,13"},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR3 geo(true);
        TLageGeradeEbene lage = TLageGeradeEbene::geradeEchtParallelZurEbene;
        geo.schnittGeradeEbene(f.g, f.e, lage);
        EXPECT_EQ(lage, TLageGeradeEbene::geradeSchneidetEbene);
        const std::vector<std::string> z = zeilen(geo.geoListe);
        EXPECT_NE(std::find(z.begin(), z.end(), f.zeile), z.end()) << f.zeile;
    }
}

// The common perpendicular of two skew lines of typed data: its end points
// are the exact feet rounded once; here a coordinate of S lies on a half in
// the second decimal, where the 80-bit solution fell to the wrong side.
TEST(EuklidGeoR3Dezimal, commonPerpendicularNamesTheExactFeet)
{
    const struct {
        TGeradeR3 g1, g2;
        const char* zeile;
    } faelle[] = {
        // S = (41,75; 13,125; -0,475)
        {{getippt("0,5", "-4", "3,9"), getippt("-3", "-8", "2")},
         {getippt("36,75", "-11,875", "-45,475"), getippt("-1", "-5", "-9")},
         "Damit lassen sich die beiden Punkte R=L1=(11; 24; -3,10) und S=L2=(41,75; 13,13; -0,48) bestimmen."},
        // S = (-0,025; 19,575; 1,775)
        {{getippt("0,1", "-0,8", "0,4"), getippt("1", "-6", "-3")},
         {getippt("15,975", "33,575", "15,775"), getippt("8", "7", "7")},
         "Damit lassen sich die beiden Punkte R=L1=(-2,65; 15,70; 8,65) und S=L2=(-0,03; 19,58; 1,78) bestimmen."},
        // R = (-0,075; 2,025; 3,5), S = (-0,075; 2,025; 1,625)
        {{getippt("-3,2", "-1,1", "3,5"), getippt("5", "5", "0")},
         {getippt("-5,7", "-2,975", "1,625"), getippt("9", "8", "0")},
         "Damit lassen sich die beiden Punkte R=L1=(-0,08; 2,03; 3,50) und S=L2=(-0,08; 2,03; 1,63) bestimmen."},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR3 geo(true);
        geo.lotStrecke(f.g1, f.g2);
        const std::vector<std::string> z = zeilen(geo.geoListe);
        EXPECT_NE(std::find(z.begin(), z.end(), f.zeile), z.end()) << f.zeile;
    }
}

}  // namespace test_vektorR3clss_dezimalDatenTest
