// Verdicts and points of the space engine on random one- and two-decimal
// data at the sizes pupils type: 1e-6, 1e-3, 1 and 1e6. Every figure is
// built in whole hundredths around a chosen crossing point with whole
// parameters, so its exact answer is known; the engine sees the typed
// numbers (hundredths times the size, rounded once). Each verdict must be
// the exact one and each point must agree with the exact point to 1e-9 of
// its size.

#include "space/vektorR3clss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>

namespace test_vektorR3clss_groessenordnungTest {

namespace {

using TGanz = std::array<long long, 3>;

// A size 10^e of the data and the number a pupil types for a whole count
// of hundredths (or of other powers of ten) at that size.
struct TGroesse {
    int e;

    // n * 10^k, rounded once.
    static long double zehnerPotenz(long long n, int k)
    {
        long double p = 1;
        for (int i = 0; i < std::abs(k); ++i)
            p *= 10;
        return k >= 0 ? static_cast<long double>(n) * p : static_cast<long double>(n) / p;
    }
    // n hundredths at this size
    long double zahl(long long n) const { return zehnerPotenz(n, e - 2); }
    TVektorR3 punkt(const TGanz& v) const { return {zahl(v[0]), zahl(v[1]), zahl(v[2])}; }
    // The smallest step of the data.
    long double einheit() const { return zehnerPotenz(1, e - 2); }
};

class TZufall {
public:
    explicit TZufall(std::uint32_t saat) : zufall(saat) {}

    // |x| <= grenze hundredths, a multiple of 10 for one decimal.
    long long zahl(long long grenze, bool eineStelle)
    {
        const long long x = std::uniform_int_distribution<long long>(-grenze, grenze)(zufall);
        return eineStelle ? x / 10 * 10 : x;
    }
    TGanz vektor(long long grenze, bool eineStelle)
    {
        return {zahl(grenze, eineStelle), zahl(grenze, eineStelle), zahl(grenze, eineStelle)};
    }
    int ganz(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

private:
    std::mt19937 zufall;
};

TGanz plus(const TGanz& a, const TGanz& b, long long k = 1)
{
    return {a[0] + k * b[0], a[1] + k * b[1], a[2] + k * b[2]};
}

TGanz kreuz(const TGanz& a, const TGanz& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

long long skalar(const TGanz& a, const TGanz& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

bool istNull(const TGanz& v)
{
    return v[0] == 0 && v[1] == 0 && v[2] == 0;
}

bool parallel(const TGanz& a, const TGanz& b)
{
    return istNull(kreuz(a, b));
}

// A computed point within 1e-9 of the size of the exact one (at least one
// step of the data).
void erwarteNahe(const TVektorR3& ist, const TVektorR3& soll, const TGroesse& g, const char* was)
{
    const long double groesse =
        std::max({std::fabs(soll.x), std::fabs(soll.y), std::fabs(soll.z), g.einheit()});
    const long double grenze = 1e-9L * groesse;
    EXPECT_LE(std::fabs(ist.x - soll.x), grenze) << was << " x " << double(ist.x) << " statt " << double(soll.x);
    EXPECT_LE(std::fabs(ist.y - soll.y), grenze) << was << " y " << double(ist.y) << " statt " << double(soll.y);
    EXPECT_LE(std::fabs(ist.z - soll.z), grenze) << was << " z " << double(ist.z) << " statt " << double(soll.z);
}

// A segment or ray on the line S + t*u: its ends as whole multiples of u
// from S, and whether it holds S (at an end or inside).
struct TAbschnitt {
    TGanz p1, p2;
    bool enthaeltS;
    bool sAmEnde;
};

// Half of the segments hold S (at one end in a third of those), the other
// half end before it.
TAbschnitt abschnitt(TZufall& z, const TGanz& s, const TGanz& u)
{
    const int art = z.ganz(0, 5);
    if (art < 3) {
        const int i = art == 0 ? 0 : z.ganz(1, 6);
        const int j = z.ganz(1, 6);
        TAbschnitt a{plus(s, u, -i), plus(s, u, j), true, i == 0};
        if (z.ganz(0, 1) == 1)
            std::swap(a.p1, a.p2);
        return a;
    }
    const int i = z.ganz(1, 5);
    const int j = i + z.ganz(1, 4);
    const int seite = z.ganz(0, 1) == 1 ? 1 : -1;
    return {plus(s, u, seite * i), plus(s, u, seite * j), false, false};
}

const std::array<int, 4> groessen = {-6, -3, 0, 6};
constexpr int faelleJeGroesse = 300;

// The plane n*x = n*S with n in tenths at the size of the data, so d = n*S
// in thousandths at its square.
TEbeneInKoordinaten ebeneDurch(const TGanz& n, const TGanz& s, const TGroesse& g)
{
    return {TGroesse::zehnerPotenz(n[0] / 10, g.e - 1), TGroesse::zehnerPotenz(n[1] / 10, g.e - 1),
            TGroesse::zehnerPotenz(n[2] / 10, g.e - 1), TGroesse::zehnerPotenz(skalar(n, s) / 10, 2 * g.e - 3)};
}

// Runs a case faelleJeGroesse times at each size of the data, half of them
// with one decimal, on one figure list that is emptied after each case.
template <class Fall>
void jedeGroesse(std::uint32_t saat, Fall fall)
{
    TEuklidGeoR3 geo(false);
    TZufall z(saat);
    for (const int e : groessen) {
        const TGroesse g{e};
        for (int i = 0; i < faelleJeGroesse; ++i) {
            SCOPED_TRACE(testing::Message() << "10^" << e << ", Fall " << i);
            fall(geo, z, g, i % 2 == 0);
            geo.geoListe.clear();
        }
    }
}

}  // namespace

TEST(EuklidGeoR3Groessenordnung, segmentsAndRaysMeetWhereTheExactFiguresMeet)
{
    jedeGroesse(9121, [](TEuklidGeoR3& geo, TZufall& z, const TGroesse& g, bool eine) {
        const TGanz s = z.vektor(1000, eine);
        const TGanz u1 = z.vektor(500, eine);
        const TGanz u2 = z.vektor(500, eine);
        if (istNull(u1) || istNull(u2) || parallel(u1, u2))
            return;
        const TVektorR3 sTypisch = g.punkt(s);

        // two segments through S
        const TAbschnitt a = abschnitt(z, s, u1);
        const TAbschnitt b = abschnitt(z, s, u2);
        TLageStreckeStrecke lage = TLageStreckeStrecke::strWindschief;
        const TVektorR3 p = geo.schnittZweiStrecken({g.punkt(a.p1), g.punkt(a.p2)},
                                                    {g.punkt(b.p1), g.punkt(b.p2)}, lage);
        if (!a.enthaeltS || !b.enthaeltS) {
            EXPECT_EQ(lage, TLageStreckeStrecke::strSchraeg) << "Strecken";
        } else {
            EXPECT_EQ(lage, a.sAmEnde && b.sAmEnde ? TLageStreckeStrecke::strSchneidenSichImEckpunkt
                                                   : TLageStreckeStrecke::strSchneidenSich)
                << "Strecken";
            erwarteNahe(p, sTypisch, g, "Strecken");
        }

        // two rays that start r_k steps before S (behind it for r_k < 0)
        const int r1 = z.ganz(-3, 5);
        const int r2 = z.ganz(-3, 5);
        TLageZweiHalbgeraden lageH = TLageZweiHalbgeraden::windschiefeHalbgeraden;
        const TVektorR3 q = geo.schnittZweiHalbGeraden({g.punkt(plus(s, u1, -r1)), g.punkt(u1)},
                                                       {g.punkt(plus(s, u2, -r2)), g.punkt(u2)}, lageH);
        if (r1 >= 0 && r2 >= 0) {
            EXPECT_EQ(lageH, TLageZweiHalbgeraden::halbGeradenschneidenSich) << "Halbgeraden " << r1 << " " << r2;
            erwarteNahe(q, sTypisch, g, "Halbgeraden");
        } else {
            EXPECT_EQ(lageH, TLageZweiHalbgeraden::halbgeradenLiegenSchraegNebeneinander)
                << "Halbgeraden " << r1 << " " << r2;
        }
    });
}

TEST(EuklidGeoR3Groessenordnung, segmentsAndRaysCutPlanesWhereTheExactFiguresDo)
{
    jedeGroesse(9122, [](TEuklidGeoR3& geo, TZufall& z, const TGroesse& g, bool eine) {
        const TGanz s = z.vektor(1000, eine);
        // the plane through S with the normal n, in tenths
        const TGanz n = z.vektor(1000, true);
        const TGanz w = z.vektor(500, eine);
        if (istNull(n) || skalar(n, w) == 0)
            return;
        const TEbeneInKoordinaten ebene = ebeneDurch(n, s, g);
        const TVektorR3 sTypisch = g.punkt(s);

        const TAbschnitt a = abschnitt(z, s, w);
        TLageStreckeEbene lage = TLageStreckeEbene::streckeLiegtInEbene;
        const TVektorR3 p = geo.schnittStreckeEbene({g.punkt(a.p1), g.punkt(a.p2)}, ebene, lage);
        if (a.enthaeltS) {
            EXPECT_EQ(lage, TLageStreckeEbene::streckeSchneidetEbene) << "Strecke, Koordinatenform";
            erwarteNahe(p, sTypisch, g, "Strecke, Koordinatenform");
        } else {
            EXPECT_EQ(lage, parallel(w, n) ? TLageStreckeEbene::streckeSchneidetNichtUndSenkrecht
                                           : TLageStreckeEbene::streckeSchneidetNichtUndNichtParallel)
                << "Strecke, Koordinatenform";
        }

        // the same segment against the plane (S + k*u; u, v)
        const TGanz u = z.vektor(500, eine);
        const TGanz v = z.vektor(500, eine);
        const TGanz nuv = kreuz(u, v);
        if (!istNull(nuv) && skalar(nuv, w) != 0 && !parallel(nuv, w)) {
            const TEbeneR3 parameter{g.punkt(plus(s, u, z.ganz(-3, 3))), g.punkt(u), g.punkt(v)};
            const TVektorR3 pp = geo.schnittStreckeEbene({g.punkt(a.p1), g.punkt(a.p2)}, parameter, lage);
            if (a.enthaeltS) {
                EXPECT_EQ(lage, TLageStreckeEbene::streckeSchneidetEbene) << "Strecke, Parameterform";
                erwarteNahe(pp, sTypisch, g, "Strecke, Parameterform");
            } else {
                EXPECT_EQ(lage, TLageStreckeEbene::streckeSchneidetNichtUndNichtParallel)
                    << "Strecke, Parameterform";
            }
        }

        // a ray that starts r steps before S
        const int r = z.ganz(-3, 5);
        TLageHalbgeradeEbene lageH = TLageHalbgeradeEbene::halbGeradeLiegtInEbene;
        const TVektorR3 h = geo.schnittHalbGeradeEbene({g.punkt(plus(s, w, -r)), g.punkt(w)}, ebene, lageH);
        EXPECT_EQ(lageH, r >= 0 ? TLageHalbgeradeEbene::halbGeradeSchneidetEbene
                                : TLageHalbgeradeEbene::halbGeradeSchneidetEbeneNicht)
            << "Halbgerade " << r;
        erwarteNahe(h, sTypisch, g, "Halbgerade");
    });
}

// A segment along the normal of a plane given by two directions, missing
// it: its direction is perpendicular to both directions, although with
// tenths the scalar products round to a few 1e-19 instead of 0.
TEST(EuklidGeoR3Groessenordnung, decimalSegmentAlongTheNormalOfAParameterPlaneIsPerpendicular)
{
    TEuklidGeoR3 geo(false);
    for (const long double f : {1e-6L, 1e-3L, 1.0L, 1e6L}) {
        SCOPED_TRACE(testing::Message() << "Faktor " << static_cast<double>(f));
        // u = (0,1; 0,1; 0,2), v = (0,2; -0,2; 0,2), u x v = (0,06; 0,02; -0,04)
        const TEbeneR3 ebene{{0.1L * f, 0.2L * f, 0.3L * f}, {0.1L * f, 0.1L * f, 0.2L * f},
                             {0.2L * f, -0.2L * f, 0.2L * f}};
        // from (0,7; 0,3; 0,9) along w = (0,3; 0,1; -0,2): the line meets the
        // plane at t = -0,5, before the segment begins
        const TPunktePaarR3 strecke{{0.7L * f, 0.3L * f, 0.9L * f}, {1.0L * f, 0.4L * f, 0.7L * f}};
        TLageStreckeEbene lage = TLageStreckeEbene::streckeSchneidetEbene;
        geo.schnittStreckeEbene(strecke, ebene, lage);
        EXPECT_EQ(lage, TLageStreckeEbene::streckeSchneidetNichtUndSenkrecht);
    }
}

TEST(EuklidGeoR3Groessenordnung, threePlanesMeetInTheExactPointOrLine)
{
    jedeGroesse(9123, [](TEuklidGeoR3& geo, TZufall& z, const TGroesse& g, bool eine) {
        // Two planes through S in coordinate form (normals in tenths),
        // the third through S in parameter form.
        const TGanz s = z.vektor(1000, eine);
        const TGanz n1 = z.vektor(1000, true);
        const TGanz n2 = z.vektor(1000, true);
        const TGanz u = z.vektor(500, eine);
        const TGanz m = z.vektor(500, eine);
        if (istNull(n1) || istNull(n2) || parallel(n1, n2) || istNull(u) || istNull(m) || parallel(u, m))
            return;
        const TEbeneInKoordinaten k1 = ebeneDurch(n1, s, g);
        const TEbeneInKoordinaten k2 = ebeneDurch(n2, s, g);
        const TGanz n3 = kreuz(u, m);
        const __int128 det = static_cast<__int128>(skalar(kreuz(n1, n2), n3));
        TLageDreiEbenen lage = TLageDreiEbenen::keinGemeinsamerSchnitt;
        TDreiEbenenInfo info;
        if (det != 0 && !parallel(n1, n3) && !parallel(n2, n3)) {
            geo.schnittDreiEbenen(k1, k2, {g.punkt(plus(s, u, z.ganz(-3, 3))), g.punkt(u), g.punkt(m)}, lage,
                                  info);
            EXPECT_EQ(lage, TLageDreiEbenen::schneidenSichInEinemPunkt) << "Punkt";
            EXPECT_TRUE(info.gemeinsamerPunkt);
            erwarteNahe(info.p, g.punkt(s), g, "drei Ebenen");
        }
        // The third plane through the line of the first two (its
        // direction n1 x n2, tenths times tenths, in hundredths).
        const TGanz l = kreuz(n1, n2);
        if (!parallel(l, m) && !parallel(kreuz(l, m), n1) && !parallel(kreuz(l, m), n2)) {
            geo.schnittDreiEbenen(k1, k2, {g.punkt(plus(s, l, z.ganz(-3, 3))), g.punkt(l), g.punkt(m)}, lage,
                                  info);
            EXPECT_EQ(lage, TLageDreiEbenen::schneidenSichInEinerGeraden) << "Gerade";
        }
    });
}

TEST(EuklidGeoR3Groessenordnung, circleThroughThreePointsHasTheExactCentreAndRadius)
{
    jedeGroesse(9124, [](TEuklidGeoR3& geo, TZufall& z, const TGroesse& g, bool eine) {
        const TGanz p1 = z.vektor(1000, eine);
        const TGanz p2 = z.vektor(1000, eine);
        const TGanz p3 = z.vektor(1000, eine);
        const TGanz a = plus(p1, p3, -1);
        const TGanz b = plus(p2, p3, -1);
        const TGanz axb = kreuz(a, b);
        if (istNull(axb))
            return;
        // M = P3 + ((|a|^2 b - |b|^2 a) x (a x b)) / (2 |a x b|^2),
        // r^2 = |a|^2 |b|^2 |a - b|^2 / (4 |a x b|^2), all in whole
        // numbers of hundredths.
        const __int128 aa = skalar(a, a);
        const __int128 bb = skalar(b, b);
        const __int128 amb = skalar(plus(a, b, -1), plus(a, b, -1));
        const __int128 nenner = 2 * static_cast<__int128>(skalar(axb, axb));
        std::array<__int128, 3> w{};
        for (std::size_t i = 0; i < 3; ++i)
            w[i] = aa * b[i] - bb * a[i];
        const std::array<__int128, 3> zaehler = {w[1] * axb[2] - w[2] * axb[1], w[2] * axb[0] - w[0] * axb[2],
                                                 w[0] * axb[1] - w[1] * axb[0]};
        const auto koordinate = [&](std::size_t i) {
            const __int128 ganz = static_cast<__int128>(p3[i]) * nenner + zaehler[i];
            return g.zahl(1) * (static_cast<long double>(ganz) / static_cast<long double>(nenner));
        };
        const TVektorR3 mitte{koordinate(0), koordinate(1), koordinate(2)};
        const long double radius =
            g.zahl(1) * std::sqrt(static_cast<long double>(aa) * static_cast<long double>(bb) *
                                  static_cast<long double>(amb) / (2 * static_cast<long double>(nenner)));

        geo.errorText.clear();
        const TKreisR3 k = geo.erzeugeKreis(g.punkt(p1), g.punkt(p2), g.punkt(p3));
        EXPECT_EQ(geo.errorText, "");
        erwarteNahe(k.mittelpunkt, mitte, g, "Mittelpunkt");
        EXPECT_LE(std::fabs(k.radius - radius), 1e-9L * radius) << double(k.radius) << " statt " << double(radius);
    });
}

}  // namespace test_vektorR3clss_groessenordnungTest
