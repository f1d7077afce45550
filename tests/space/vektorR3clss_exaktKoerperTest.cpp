// Verdicts of the space engine on solids, segments, cone sections and
// vanishing combinations with typed decimals, against a reference on
// Boost's rationals: prisms and pyramids on a rectangle placed at 0 to
// 10^6 with edges of 10^(-6) to 1, right, tilted by 10^(-7) of their size,
// flat or 10^(-7) of their size off flat; cones cut by a plane parallel to
// a generator or tilted from it by 10^(-7). Every typed number carries its
// exact value as the tab reads it.

#include "tests/space/raumExaktFixture.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace test_vektorR3clss_exaktKoerperTest {

namespace {

using namespace raumReferenz;

// Numbers on the grid of a figure of size 10^groesse placed at lage: lage +
// k * 10^(groesse - 2), written with at least `stellen` decimals and
// feinStellen + 2 more; one unit of `fein` is 10^(-feinStellen) of the
// size.
struct TRaster {
    long long lage;
    int groesse;
    int stellen;
    int feinStellen = 7;

    int ziffern() const { return std::max(stellen, 2 - groesse) + feinStellen + 2; }
    // A vector (no position): k units of the grid.
    TZahl schritt(long long k, long long fein = 0) const
    {
        const int s = ziffern();
        return {k * zehnerPotenz(s - (2 - groesse)) + fein * zehnerPotenz(s - (feinStellen - groesse)), s};
    }
    TZahl zahl(long long k, long long fein = 0) const
    {
        TZahl z = schritt(k, fein);
        z.wert += lage * zehnerPotenz(z.stellen);
        return z;
    }
};

class ExaktKoerperTest : public TRaumExaktTest {
protected:
    ExaktKoerperTest() : TRaumExaktTest(20261214) {}
};

constexpr long long lagen[] = {0, 1000, 10000, 1000000};
constexpr int groessen[] = {-6, -3, 0};

}  // namespace

// A prism and a pyramid on the rectangle A, A + s1, A + s1 + s2, A + s2
// (s1 = 2(p; q; r), s2 = 2(q; -p; 0) grid units) with the shift v: along
// the normal (right), along the normal and 10^(-7) of the size aside
// (tilted), in the base plane (flat: no solid), or in it and 10^(-7) of
// the size off it (a thin solid). The pyramid's apex is the rectangle's
// centre moved by v.
TEST_F(ExaktKoerperTest, PrismaUndPyramideGeradeSchiefUndFlach)
{
    int geprueft = 0;
    for (long long lage : lagen)
        for (int groesse : groessen)
            for (int stellen : {1, 2}) {
                const TRaster g{lage, groesse, stellen};
                for (int art = 0; art < 4; ++art) {
                    geo.errorText.clear();
                    const long long ax = ganz(-50, 50), ay = ganz(-50, 50), az = ganz(-50, 50);
                    long long p = ganz(-5, 5), q = ganz(-5, 5);
                    const long long r = ganz(-5, 5);
                    if (p == 0 && q == 0)
                        p = ganz(1, 5);
                    const long long k = ganz(1, 3);
                    // v in grid units, and the 1e-7 unit added to one of its
                    // coordinates.
                    long long v[3];
                    if (art < 2) {
                        v[0] = k * r * p;
                        v[1] = k * r * q;
                        v[2] = -k * (p * p + q * q);
                    } else {
                        v[0] = 2 * (p + q);
                        v[1] = 2 * (q - p);
                        v[2] = 2 * r;
                    }
                    long long fein[3] = {0, 0, 0};
                    if (art % 2 == 1)
                        fein[ganz(0, 2)] = ganz(0, 1) ? 1 : -1;
                    const TPunkt a{g.zahl(ax), g.zahl(ay), g.zahl(az)};
                    const TPunkt s1{g.schritt(2 * p), g.schritt(2 * q), g.schritt(2 * r)};
                    const TPunkt s2{g.schritt(2 * q), g.schritt(-2 * p), g.schritt(0)};
                    const TPunkt verschiebung{g.schritt(v[0], fein[0]), g.schritt(v[1], fein[1]),
                                              g.schritt(v[2], fein[2])};
                    const TPunkt spitze{g.zahl(ax + p + q + v[0], fein[0]), g.zahl(ay + q - p + v[1], fein[1]),
                                        g.zahl(az + r + v[2], fein[2])};

                    const TRef n = kreuz(s1.ref(), s2.ref());
                    const TRef rv = verschiebung.ref();
                    const bool koerper = skalar(n, rv) != 0;
                    const bool gerade = koerper && istNull(kreuz(n, rv));
                    const std::string fall = "Lage " + std::to_string(lage) + ", Größe 1e" +
                                             std::to_string(groesse) + ", Art " + std::to_string(art) +
                                             ", v = " + verschiebung.x.text() + "; " +
                                             verschiebung.y.text() + "; " + verschiebung.z.text();
                    SCOPED_TRACE(fall);

                    const TVektorR3 ort = getippt(a);
                    const TVektorR3 spann1 = getippt(s1);
                    const TVektorR3 spann2 = getippt(s2);
                    const TPrisma prisma = geo.erzeugePrisma(ort, spann1, spann2, getippt(verschiebung), false);
                    EXPECT_EQ(geo.errorText.empty(), koerper) << geo.errorText;
                    if (koerper) {
                        EXPECT_EQ(geo.istGeraderKoerper(prisma), gerade);
                    }

                    geo.errorText.clear();
                    const TPyramide pyramide = geo.erzeugePyramide(ort, spann1, spann2, getippt(spitze), false);
                    EXPECT_EQ(geo.errorText.empty(), koerper) << geo.errorText;
                    if (koerper) {
                        EXPECT_EQ(geo.istGeraderKoerper(pyramide), gerade);
                    }
                    ++geprueft;
                }
            }
    EXPECT_EQ(geprueft, 96);
}

// A right cone (centre M, radius r, height h) cut by the plane through
// M + (c; 0; 0) (inside the base circle) with the directions (0; 1; 0)
// and (r; 0; -h), parallel to a generator: a parabola. The generator's
// direction tilted by 10^(-12) of the size (far below a fixed bound on
// the angles) gives an arc of an ellipse or a branch of a hyperbola, as
// the exact angles say.
TEST_F(ExaktKoerperTest, KegelschnittAnDerGrenzeZurParabel)
{
    for (long long lage : lagen)
        for (int groesse : groessen)
            for (int neigung = -1; neigung <= 1; ++neigung) {
                const TRaster g{lage, groesse, 2, 12};
                geo.errorText.clear();
                const long long mx = ganz(-50, 50), my = ganz(-50, 50), mz = ganz(-50, 50);
                const long long r = ganz(50, 100), h = ganz(50, 100), c = ganz(1, 49);
                const TPunkt m{g.zahl(mx), g.zahl(my), g.zahl(mz)};
                const TZahl radius = g.schritt(r), hoehe = g.schritt(h);
                const TPunkt ort{g.zahl(mx + c), g.zahl(my), g.zahl(mz)};
                const TPunkt u{TZahl{0, 0}, TZahl{1, 0}, TZahl{0, 0}};
                const TPunkt w{g.schritt(r, neigung), g.schritt(0), g.schritt(-h)};
                SCOPED_TRACE(w.x.text() + "; " + w.z.text() + " gegen r = " + radius.text() + ", h = " +
                             hoehe.text());

                // sign((a*n)^2 * (r^2 + |a|^2) - r^2 * |a|^2 * |n|^2) with the axis
                // a = (0; 0; h) and the normal n = u x w.
                const TRef a{0, 0, hoehe.rational()};
                const TRef nr = kreuz(u.ref(), w.ref());
                const cpp_rational an = skalar(a, nr), aa = skalar(a, a), rr = radius.rational() * radius.rational();
                const cpp_rational d = an * an * (rr + aa) - rr * aa * skalar(nr, nr);
                const TKegelschnitt soll = d == 0  ? TKegelschnitt::parabelSchnitt
                                           : d < 0 ? TKegelschnitt::hyperbelSchnitt
                                                   : TKegelschnitt::ellipsenBogenSchnitt;
                EXPECT_EQ(d == 0, neigung == 0);

                const TKegel kegel = geo.erzeugeKegel(getippt(m), getippt(radius), getippt(hoehe), exakt(radius), exakt(hoehe));
                const TEbeneR3 ebene{getippt(ort), getippt(u), getippt(w)};
                long double nu = 0, alpha = 0;
                TKegelschnitt zusatz = TKegelschnitt::keinSchnitt;
                bool kreisGeschnitten = false;
                TPunktePaarR3 paar;
                EXPECT_EQ(geo.schnittKegelEbene(kegel, ebene, nu, alpha, zusatz, kreisGeschnitten, paar), soll);
                EXPECT_TRUE(geo.errorText.empty()) << geo.errorText;
                EXPECT_TRUE(kreisGeschnitten);
            }
}

// The vanishing combination of three typed vectors: of rank 2 (v3 a
// decimal combination of v1 and v2), of rank 1 and independent. The number
// of free coefficients is decided exactly, and the coefficients found
// combine the vectors to 0 up to their rounding.
TEST_F(ExaktKoerperTest, NullkombinationDezimalerVektoren)
{
    struct TFall {
        const char* v[3][3];
        int frei;
    };
    const TFall faelle[] = {
        // v3 = 0,3*v1 + 0,7*v2
        {{{"12345,6", "0,1", "-2,3"}, {"0,7", "2345,8", "0,9"}, {"3704,17", "1642,09", "-0,06"}}, 1},
        {{{"0,1", "0,2", "0,3"}, {"0,3", "0,6", "0,9"}, {"-0,7", "-1,4", "-2,1"}}, 2},
        {{{"1000000,1", "2000000,2", "3000000,3"}, {"300000,03", "600000,06", "900000,09"},
          {"-700000,07", "-1400000,14", "-2100000,21"}},
         2},
        // v3 = 0,1*v1 + 0,3*v2 near 10^6
        {{{"1000000,1", "2,2", "-3,3"}, {"0,7", "1000000,9", "0,4"}, {"100000,22", "300000,49", "-0,21"}}, 1},
        {{{"0,1", "0,2", "0,3"}, {"0,3", "0,6", "0,9000001"}, {"1", "0", "0"}}, 0},
        // v3 = v1 - 0,1*v2 at a size of 10^(-6)
        {{{"0,000001", "0,000002", "0"}, {"0,000003", "0", "0,000001"}, {"0,0000007", "0,000002", "-0,0000001"}}, 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.v[2][0]);
        TVektorR3 v[3];
        for (int i = 0; i < 3; ++i)
            v[i] = vektor(f.v[i]);
        int frei = -1;
        bool nichtErmittelt = true;
        const TVektorR3 k = geo.linKompNullvektor(v[0], v[1], v[2], frei, nichtErmittelt);
        EXPECT_EQ(frei, f.frei);
        EXPECT_FALSE(nichtErmittelt);
        if (f.frei == 0)
            continue;
        EXPECT_TRUE(k.x != 0 || k.y != 0 || k.z != 0);
        const long double kk[] = {k.x, k.y, k.z};
        for (int j = 0; j < 3; ++j) {
            long double summe = 0, groesse = 0;
            for (int i = 0; i < 3; ++i) {
                const long double c = j == 0 ? v[i].x : j == 1 ? v[i].y : v[i].z;
                summe += kk[i] * c;
                groesse += std::fabs(kk[i] * c);
            }
            EXPECT_LE(std::fabs(summe), 1e-17L * groesse) << j;
        }
    }
}

// Segments whose ends differ are segments at every size and place; ends
// that are one point make none (error 8).
TEST_F(ExaktKoerperTest, StreckeWinzigUndFern)
{
    struct TFall {
        const char* p1[3];
        const char* p2[3];
        bool strecke;
    };
    const TFall faelle[] = {
        {{"0", "0", "0"}, {"0,000000000001", "0", "0"}, true},
        {{"1000000,1", "2", "3"}, {"1000000,100000001", "2", "3"}, true},
        {{"1000000,1", "2", "3"}, {"1000000,1", "2", "3"}, false},
        {{"0,1", "0,2", "0,3"}, {"1/10", "2/10", "3/10"}, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.p2[0]);
        geo.errorText.clear();
        const TVektorR3 p[2] = {vektor(f.p1), vektor(f.p2)};
        const TGeradeR3 g = geo.seitenHalbierende({p[0], p[1]}, {5, 5, 5});
        EXPECT_EQ(geo.errorText.empty(), f.strecke) << geo.errorText;
        if (!f.strecke) {
            EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(8));
        } else {
            EXPECT_FALSE(g.richtungsVektor.x == 0 && g.richtungsVektor.y == 0 && g.richtungsVektor.z == 0);
        }
    }
}

}  // namespace test_vektorR3clss_exaktKoerperTest
