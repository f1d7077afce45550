// Verdicts of the space engine on typed decimals, checked against a
// reference on Boost's rationals: seeded random figures of size 1e-6 to 1
// placed at 0, 1e3, 1e4 and 1e6 with one and two decimals, points exactly
// on them, just beyond their ends and 1e-7 of their size beside them;
// spheres of radius 1e-6 to 1e6 with points exactly on them and 1e-7 of the
// radius off. Every typed number carries its exact value as the tab reads it. No verdict
// may be wrong, and a rational result lies within one rounding of its
// exact value.

#include "tests/space/raumExaktFixture.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_vektorR3clss_exaktTest {

namespace {

using namespace raumReferenz;

class ExaktTest : public TRaumExaktTest {
protected:
    ExaktTest() : TRaumExaktTest(20240611) {}

    TSchritteAus ohneSchritte{geo};
};

// Positions, figure sizes (as powers of ten) and decimals of the data.
constexpr long long lagen[] = {0, 1000, 10000, 1000000};
constexpr int groessen[] = {-6, -4, -2, 0};

// A grid of the figure: coordinates lage + k * 10^(groesse - 2) with the
// decimals the grid needs (at least stellen), so a figure of size 1 has
// one or two decimals and a smaller one more.
struct TRaster {
    long long lage;
    int groesse;
    int stellen;
    int einheitStellen() const { return std::max(stellen, 2 - groesse); }
    TZahl zahl(long long k) const
    {
        const int s = einheitStellen();
        return {lage * zehnerPotenz(s) + k * zehnerPotenz(s - (2 - groesse)), s};
    }
    // The same number with 7 more digits and d added in the last one: 1e-7
    // of the figure's size per unit of d.
    TZahl feiner(const TZahl& z, long long d) const
    {
        TZahl f = z;
        f.wert *= zehnerPotenz(7 + 2);
        f.stellen += 9;
        f.wert += d * zehnerPotenz(f.stellen + groesse - 7);
        return f;
    }
};

}  // namespace

// Points exactly on a segment (ends, inner grid points), just beyond its
// ends, and 1e-7 of its size beside it or past an end.
TEST_F(ExaktTest, PunktUndStreckeAnJederLageUndGroesse)
{
    int faelle = 0;
    for (long long lage : lagen)
        for (int groesse : groessen)
            for (int stellen : {1, 2}) {
                const TRaster r{lage, groesse, stellen};
                for (int i = 0; i < 8; ++i) {
                    const long long ax = ganz(-50, 50), ay = ganz(-50, 50), az = ganz(-50, 50);
                    long long sx = ganz(-9, 9), sy = ganz(-9, 9), sz = ganz(-9, 9);
                    if (sx == 0 && sy == 0 && sz == 0)
                        sx = 1;
                    const long long m = ganz(2, 10);
                    const long long j = ganz(-1, m + 1);
                    const TPunkt a{r.zahl(ax), r.zahl(ay), r.zahl(az)};
                    const TPunkt b{r.zahl(ax + m * sx), r.zahl(ay + m * sy), r.zahl(az + m * sz)};
                    TPunkt p{r.zahl(ax + j * sx), r.zahl(ay + j * sy), r.zahl(az + j * sz)};
                    // Every second case moved by 1e-7 of the size in x.
                    if (i % 2 == 1)
                        p.x = r.feiner(p.x, ganz(0, 1) ? 1 : -1);
                    const TPunktePaarR3 strecke{getippt(a), getippt(b)};
                    const TVektorR3 q = getippt(p);

                    const TRef ra = a.ref(), rb = b.ref(), rp = p.ref();
                    const TRef d = minus(rb, ra), w = minus(rp, ra);
                    bool soll = istNull(kreuz(d, w));
                    if (soll) {
                        const cpp_rational t = skalar(w, d) / skalar(d, d);
                        soll = t >= 0 && t <= 1;
                    }
                    const bool ist = geo.lagePunktStrecke(q, strecke) == TPunktLage::liegtAuf;
                    EXPECT_EQ(ist, soll) << p.x.text() << "; " << p.y.text() << "; " << p.z.text()
                                         << " gegen " << a.x.text() << " .. " << b.x.text();
                    TPunktLage lage2 = TPunktLage::liegtNichtAuf;
                    long double abstand = -1;
                    geo.abstandStrecke(q, strecke, lage2, abstand);
                    EXPECT_EQ(lage2 == TPunktLage::liegtAuf, soll);
                    EXPECT_EQ(abstand == 0, soll);
                    ++faelle;
                }
            }
    EXPECT_EQ(faelle, 256);
}

// A segment against a plane in coordinate form: the plane through a grid
// point of the segment's line (inside, at an end, beyond an end) or moved
// by 1e-7 of the size; the meeting point is rounded once.
TEST_F(ExaktTest, StreckeUndEbeneAnJederLageUndGroesse)
{
    for (long long lage : lagen)
        for (int groesse : groessen)
            for (int stellen : {1, 2}) {
                const TRaster r{lage, groesse, stellen};
                for (int i = 0; i < 8; ++i) {
                    const long long ax = ganz(-50, 50), ay = ganz(-50, 50), az = ganz(-50, 50);
                    long long sx = ganz(1, 9), sy = ganz(-9, 9), sz = ganz(-9, 9);
                    const long long m = ganz(2, 10);
                    const long long j = ganz(-1, m + 1);
                    const TPunkt a{r.zahl(ax), r.zahl(ay), r.zahl(az)};
                    const TPunkt b{r.zahl(ax + m * sx), r.zahl(ay + m * sy), r.zahl(az + m * sz)};
                    // The plane a1*x + a2*y + a3*z = d through the grid point j
                    // (small whole coefficients), d moved by 1e-7 of the size
                    // in every second case.
                    const TZahl k1{ganz(1, 5), 0}, k2{ganz(-5, 5), 0}, k3{ganz(-5, 5), 0};
                    const TPunkt p{r.zahl(ax + j * sx), r.zahl(ay + j * sy), r.zahl(az + j * sz)};
                    const cpp_rational dExakt =
                        k1.rational() * p.x.rational() + k2.rational() * p.y.rational() + k3.rational() * p.z.rational();
                    // d as a decimal with the digits of the grid (and 9 more).
                    TZahl d{0, p.x.stellen + 9};
                    d.wert = boost::multiprecision::numerator(cpp_rational(dExakt * zehnerPotenz(d.stellen)));
                    if (i % 2 == 1)
                        d = r.feiner(TZahl{d.wert / 1000000000, d.stellen - 9}, ganz(0, 1) ? 1 : -1);
                    const TEbeneInKoordinaten ebene = getippt(k1, k2, k3, d);
                    const TPunktePaarR3 strecke{getippt(a), getippt(b)};

                    const TRef ra = a.ref(), rb = b.ref(), n{k1.rational(), k2.rational(), k3.rational()};
                    const TRef u = minus(rb, ra);
                    const cpp_rational nu = skalar(n, u);
                    TLageStreckeEbene soll = TLageStreckeEbene::streckeEchtParallelZurEbene;
                    cpp_rational t = 0;
                    if (nu == 0) {
                        if (skalar(n, ra) == d.rational())
                            soll = TLageStreckeEbene::streckeLiegtInEbene;
                    } else {
                        t = (d.rational() - skalar(n, ra)) / nu;
                        soll = t >= 0 && t <= 1 ? TLageStreckeEbene::streckeSchneidetEbene
                                                : TLageStreckeEbene::streckeSchneidetNichtUndNichtParallel;
                        if (soll != TLageStreckeEbene::streckeSchneidetEbene && istNull(kreuz(n, u)))
                            soll = TLageStreckeEbene::streckeSchneidetNichtUndSenkrecht;
                    }
                    TLageStreckeEbene ist = TLageStreckeEbene::streckeEchtParallelZurEbene;
                    const TVektorR3 s = geo.schnittStreckeEbene(strecke, ebene, ist);
                    ASSERT_EQ(static_cast<int>(ist), static_cast<int>(soll))
                        << a.x.text() << " .. " << b.x.text() << ", d = " << d.text();
                    if (soll == TLageStreckeEbene::streckeSchneidetEbene) {
                        EXPECT_TRUE(innerhalbEinerRundung(s.x, ra.x + t * u.x));
                        EXPECT_TRUE(innerhalbEinerRundung(s.y, ra.y + t * u.y));
                        EXPECT_TRUE(innerhalbEinerRundung(s.z, ra.z + t * u.z));
                    }
                }
            }
}

// Points on a sphere of radius 1e-6 to 1e6 (the direction (2;3;6)/7 and
// its sign changes keep them rational) and 1e-7 of the radius off it.
TEST_F(ExaktTest, PunktUndKugelVonWinzigBisRiesig)
{
    for (long long lage : lagen)
        for (int exponent = -6; exponent <= 6; ++exponent)
            for (int i = 0; i < 4; ++i) {
                // The radius 7*10^exponent and the centre at lage.
                const int stellen = std::max(0, -exponent) + 2;
                const cpp_int zehner = zehnerPotenz(stellen);
                const cpp_int einheit = zehnerPotenz(exponent + stellen);  // 10^exponent in units of 10^-stellen
                const auto zahl = [&](const cpp_int& n) { return TZahl{n, stellen}; };
                const TPunkt m{zahl(lage * zehner + ganz(-9, 9) * einheit), zahl(lage * zehner), zahl(lage * zehner)};
                const TZahl radius = zahl(7 * einheit);
                const int vx = ganz(0, 1) ? 1 : -1, vy = ganz(0, 1) ? 1 : -1;
                TPunkt p{zahl(m.x.wert + vx * 2 * einheit), zahl(m.y.wert + vy * 3 * einheit), zahl(m.z.wert + 6 * einheit)};
                // 1e-7 of the radius inside or outside in z.
                const int weg = i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : -1;
                if (weg != 0) {
                    for (TZahl* z : {&p.x, &p.y, &p.z}) {
                        z->wert *= 10000000;
                        z->stellen += 7;
                    }
                    p.z.wert += weg * einheit;
                }
                const TKugel kugel = getippt(m, radius);
                const TVektorR3 q = getippt(p);
                const TRef d = minus(p.ref(), m.ref());
                const cpp_rational dd = skalar(d, d), rr = radius.rational() * radius.rational();
                const TPunktLage soll = dd == rr ? TPunktLage::liegtAuf
                                        : dd < rr ? TPunktLage::liegtInnen
                                                  : TPunktLage::liegtAussen;
                EXPECT_EQ(static_cast<int>(geo.lagePunktKugel(q, kugel)), static_cast<int>(soll))
                    << "Radius " << radius.text() << ", Punkt z " << p.z.text();
            }
}

// The position of the segments [j0, j1] and [j2, j3] on one line by their
// parameters, in the engine's order of tests: a common end first, then
// which ends lie on the other segment.
TLageStreckeStrecke lageAufEinerGeraden(const long long (&j)[4])
{
    using L = TLageStreckeStrecke;
    const auto auf = [](long long p, long long a, long long b) { return std::min(a, b) <= p && p <= std::max(a, b); };
    if ((j[0] == j[2] || j[0] == j[3]) && (j[1] == j[2] || j[1] == j[3]))
        return L::strIdentisch;
    for (int a = 0; a < 2; ++a)
        for (int c = 2; c < 4; ++c)
            if (j[a] == j[c]) {
                const long long b = j[1 - a], d = j[5 - c];
                // B on the other segment, or beyond D on the same side.
                return (b - j[a] > 0) == (d - j[c] > 0) ? L::strIneinanderMitEckpunktGemeinsam
                                                        : L::strHintereinanderMitEckpunktGemeinsam;
            }
    const bool p1 = auf(j[0], j[2], j[3]), p2 = auf(j[1], j[2], j[3]);
    const bool p3 = auf(j[2], j[0], j[1]), p4 = auf(j[3], j[0], j[1]);
    if (p1)
        return p2 ? L::strIneinander : L::strAufeinander;
    if (p2)
        return L::strAufeinander;
    if (p3)
        return p4 ? L::strIneinander : L::strAufeinander;
    return p4 ? L::strAufeinander : L::strHintereinander;
}

// Points of a circle of radius 1e-6 to 1e6 in the plane z = lage (the
// direction (3;4;0)/5 keeps them rational), 1e-7 of the radius inside or
// outside it in its plane, and 1e-7 of the radius above it.
TEST_F(ExaktTest, PunktUndKreisVonWinzigBisRiesig)
{
    for (long long lage : lagen)
        for (int exponent = -6; exponent <= 6; ++exponent)
            for (int i = 0; i < 4; ++i) {
                const int stellen = std::max(0, -exponent) + 9;
                const cpp_int zehner = zehnerPotenz(stellen);
                const cpp_int einheit = zehnerPotenz(exponent + stellen);  // 10^exponent in units of 10^-stellen
                const cpp_int winzig = einheit / 10000000;  // 1e-7 of it
                const auto zahl = [&](const cpp_int& n) { return TZahl{n, stellen}; };
                const TPunkt m{zahl(lage * zehner), zahl(-lage * zehner), zahl(lage * zehner)};
                const TZahl radius = zahl(5 * einheit);
                TPunkt p{zahl(m.x.wert + 3 * einheit), zahl(m.y.wert + 4 * einheit), m.z};
                if (i == 1)
                    p.x.wert += 3 * winzig;  // outside
                if (i == 2)
                    p.y.wert -= 4 * winzig;  // inside
                if (i == 3)
                    p.z.wert += winzig;  // above the circle
                const TZahl eins{1, 0}, null{0, 0};
                const TVektorR3 mitte = getippt(m);
                const TKreisR3 kreis = TEuklidGeoR3::mitRadius(
                    TKreisR3{{mitte, getippt(TPunkt{eins, null, null}), getippt(TPunkt{null, eins, null})}, mitte, getippt(radius)},
                    exakt(radius));
                TPunktLage ist = TPunktLage::liegtAuf;
                long double abstand = -1;
                geo.abstandStrecke(getippt(p), kreis, ist, abstand);
                const TPunktLage soll = i == 0   ? TPunktLage::liegtAuf
                                        : i == 1 ? TPunktLage::liegtAussen
                                        : i == 2 ? TPunktLage::liegtInnen
                                                 : TPunktLage::liegtNichtAuf;
                EXPECT_EQ(static_cast<int>(ist), static_cast<int>(soll))
                    << "Radius " << radius.text() << " an " << lage << ", Fall " << i;
                EXPECT_EQ(abstand == 0, i == 0);
            }
}

// Two segments on one line: behind each other, with a common end, one
// inside the other, overlapping; and the second moved by 1e-7 of the size,
// which makes them parallel.
TEST_F(ExaktTest, StreckenAufEinerGeradenAnJederLage)
{
    using L = TLageStreckeStrecke;
    for (long long lage : lagen)
        for (int groesse : groessen)
            for (int stellen : {1, 2}) {
                const TRaster r{lage, groesse, stellen};
                for (int i = 0; i < 6; ++i) {
                    const long long ax = ganz(-50, 50), ay = ganz(-50, 50), az = ganz(-50, 50);
                    const long long sx = ganz(1, 9), sy = ganz(-9, 9), sz = ganz(-9, 9);
                    const auto punkt = [&](long long j) {
                        return TPunkt{r.zahl(ax + j * sx), r.zahl(ay + j * sy), r.zahl(az + j * sz)};
                    };
                    long long j[4] = {0, ganz(1, 6), ganz(-2, 8), ganz(-2, 8)};
                    if (j[2] == j[3])
                        ++j[3];
                    TPunkt p3 = punkt(j[2]), p4 = punkt(j[3]);
                    const bool verschoben = i == 5;
                    if (verschoben) {
                        p3.y = r.feiner(p3.y, 1);
                        p4.y = r.feiner(p4.y, 1);
                    }
                    const TPunktePaarR3 s1{getippt(punkt(j[0])), getippt(punkt(j[1]))};
                    const TPunktePaarR3 s2{getippt(p3), getippt(p4)};
                    const L soll = verschoben ? L::strEchtParallel : lageAufEinerGeraden(j);
                    L ist = L::strWindschief;
                    geo.schnittZweiStrecken(s1, s2, ist);
                    EXPECT_EQ(static_cast<int>(ist), static_cast<int>(soll))
                        << "j = " << j[0] << ", " << j[1] << ", " << j[2] << ", " << j[3] << " an "
                        << lage << ", Größe 1e" << groesse;
                }
            }
}

// Typed numbers of 20 to 40 significant digits at 1 to 10^9: neighbours one
// unit of the last digit apart mostly round to one 80-bit value, and each
// verdict must still follow the typed digits. A segment A B with points on
// its line (inside, at the ends, beyond them), a plane through such a point,
// and the same points moved by one unit of their last digit.
TEST_F(ExaktTest, LangeZahlenVon1Bis1e9)
{
    int faelle = 0, gleichGerundet = 0;
    for (int k = 0; k <= 9; ++k)
        for (int i = 0; i < 12; ++i) {
            const int ziffern = static_cast<int>(ganz(20, 40));
            const int stellen = ziffern - (k + 1);
            const cpp_int lage = zehnerPotenz(k) * zehnerPotenz(stellen);
            const auto zahl = [&] {
                cpp_int bruch = 0;
                for (int s = 0; s < stellen; ++s)
                    bruch = bruch * 10 + ganz(0, 9);
                const cpp_int betrag = lage + bruch;
                return TZahl{ganz(0, 1) ? betrag : cpp_int(-betrag), stellen};
            };
            // The direction (sx; sy; sz) * 10^-m.
            const int m = static_cast<int>(ganz(0, std::min(stellen, 12)));
            const auto schritt = [&](long long s) { return cpp_int(s) * zehnerPotenz(stellen - m); };
            long long sx = ganz(-9, 9), sy = ganz(-9, 9), sz = ganz(-9, 9);
            if (sx == 0 && sy == 0 && sz == 0)
                sz = 1;
            const TPunkt a{zahl(), zahl(), zahl()};
            const auto punkt = [&](long long j) {
                return TPunkt{{a.x.wert + j * schritt(sx), stellen},
                              {a.y.wert + j * schritt(sy), stellen},
                              {a.z.wert + j * schritt(sz), stellen}};
            };
            const long long ende = ganz(2, 6);
            const long long j = ganz(-1, ende + 1);
            TPunkt p = punkt(j);
            TPunkt daneben = p;
            (i % 3 == 0 ? daneben.x : i % 3 == 1 ? daneben.y : daneben.z).wert += ganz(0, 1) ? 1 : -1;
            const TPunktePaarR3 strecke{getippt(a), getippt(punkt(ende))};
            const TVektorR3 q = getippt(p), q2 = getippt(daneben);
            if (q.x == q2.x && q.y == q2.y && q.z == q2.z)
                ++gleichGerundet;

            const TRef ra = a.ref(), d = minus(punkt(ende).ref(), ra);
            for (const TPunkt* x : {&p, &daneben}) {
                const TRef w = minus(x->ref(), ra);
                bool soll = istNull(kreuz(d, w));
                if (soll) {
                    const cpp_rational t = skalar(w, d) / skalar(d, d);
                    soll = t >= 0 && t <= 1;
                }
                const bool ist = geo.lagePunktStrecke(getippt(*x), strecke) == TPunktLage::liegtAuf;
                EXPECT_EQ(ist, soll) << x->x.text() << "; " << x->y.text() << "; " << x->z.text();
            }
            EXPECT_FALSE(geo.sindIdentisch(q, q2)) << daneben.x.text();
            // The same point typed with two more zeros is the same point.
            TPunkt lang = p;
            for (TZahl* z : {&lang.x, &lang.y, &lang.z}) {
                z->wert *= 100;
                z->stellen += 2;
            }
            EXPECT_TRUE(geo.sindIdentisch(q, getippt(lang)));

            // The plane n*X = n*P with small whole n: P in it, the moved
            // point off it unless n is perpendicular to the move.
            const TZahl n1{ganz(1, 5), 0}, n2{ganz(-5, 5), 0}, n3{ganz(-5, 5), 0};
            const cpp_int dWert = n1.wert * p.x.wert + n2.wert * p.y.wert + n3.wert * p.z.wert;
            const TEbeneInKoordinaten ebene = getippt(n1, n2, n3, TZahl{dWert, stellen});
            const TRef n{n1.rational(), n2.rational(), n3.rational()};
            EXPECT_EQ(geo.lagePunktEbene(q, ebene), TPunktLage::liegtAuf);
            const bool daneben0 = skalar(n, daneben.ref()) == TZahl{dWert, stellen}.rational();
            EXPECT_EQ(geo.lagePunktEbene(q2, ebene) == TPunktLage::liegtAuf, daneben0);
            ++faelle;
        }
    EXPECT_EQ(faelle, 120);
    // Most neighbours share their 80-bit value: the case the lookup by
    // rounded value could not tell apart.
    EXPECT_GT(gleichGerundet, 60);
}


// Exact values far below the 80-bit range (their rounding is 0) are no
// zeros: a divisor is chosen on the exact value, so the factor of two
// dependent vectors, a point of a plane and its parameter form are exact
// and finite where an 80-bit choice divided by 0.
TEST_F(ExaktTest, TeilerNachExaktemWert)
{
    const mpq_class winzig(1, mpz_class("1" + std::string(5000, '0')));
    const auto vektor = [](mpq_class x, mpq_class y, mpq_class z) {
        TVektorR3 v{gerundet(x), gerundet(y), gerundet(z)};
        v.exakt = exaktAnteil({v.x, v.y, v.z}, {x, y, z});
        return v;
    };
    const TVektorR3 klein = vektor(0, winzig, 0);
    ASSERT_EQ(klein.y, 0);
    long double faktor = 0;
    EXPECT_FALSE(geo.linearUnabhaengig(vektor(0, 2 * winzig, 0), klein, faktor));
    EXPECT_EQ(faktor, 2);
    EXPECT_TRUE(geo.linearUnabhaengig(vektor(1, 1, 1), klein, faktor));

    // The plane winzig * y = 3 * winzig, that is y = 3.
    TEbeneInKoordinaten e{0, 0, 0, 0};
    e.exakt = exaktAnteil({0, 0, 0, 0}, {mpq_class(0), winzig, mpq_class(0), 3 * winzig});
    const TVektorR3 p = geo.ortsVektorDerEbene(e);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 3);
    EXPECT_EQ(p.z, 0);
    const TEbeneR3 r = geo.ebeneInKoordinatenToEbeneR3(e);
    EXPECT_EQ(r.ortsVektor.y, 3);
    for (const TVektorR3& v : {r.ortsVektor, r.richtungsVektor1, r.richtungsVektor2})
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    const TPunktePaarR3 senkrecht = geo.senkrechteVektoren(vektor(winzig, 0, 0));
    EXPECT_TRUE(std::isfinite(senkrecht.punkt1.y) && std::isfinite(senkrecht.punkt2.z));
}

// A sphere whose radius is a root (r^2 = 2), typed by its centre and a
// point, by four points and in coordinate form at x = 10^6: it carries its
// exact centre and the exact square of its radius, and a point, a tangent
// and a tangent plane moved 10^(-20) are judged and measured on them.
TEST_F(ExaktTest, KugelMitWurzelAlsRadius)
{
    const auto v = [](const char* x, const char* y, const char* z) {
        const char* t[] = {x, y, z};
        return vektor(t);
    };
    // Numbers of the coordinate forms as the tab reads them.
    const auto zahlen = [](std::initializer_list<const char*> texte) {
        std::vector<long double> w;
        std::vector<std::optional<mpq_class>> q;
        for (const char* t : texte) {
            long double x = 0;
            EXPECT_TRUE(strToFloatOderTerm(t, x)) << t;
            w.push_back(x);
            q.push_back(exakterBruch(t));
        }
        return std::make_pair(w, exaktAnteil(w, q));
    };
    const TVektorR3 m = v("1000000,1", "-2,5", "3");
    const TVektorR3 p = v("1000001,1", "-1,5", "3");
    const auto [kw, kq] = zahlen({"1", "-2000000,2", "5", "-6", "-1000000200013,26"});
    const struct {
        const char* form;
        TKugel kugel;
    } kugeln[] = {
        {"Mittelpunkt und Punkt", geo.erzeugeKugel(m, p)},
        {"vier Punkte", geo.erzeugeKugel(p, v("999999,1", "-3,5", "3"), v("1000001,1", "-2,5", "4"),
                                         v("1000000,1", "-1,5", "4"))},
        {"Koordinatenform", geo.kugelInKoordinatenToKugel({kw[0], kw[1], kw[2], kw[3], kw[4], kq})},
    };
    const mpq_class e(1, mpz_class("100000000000000000000"));
    for (const auto& k : kugeln) {
        SCOPED_TRACE(k.form);
        ASSERT_TRUE(geo.errorText.empty()) << geo.errorText;
        EXPECT_EQ(TEuklidGeoR3::exaktesRadiusQuadrat(k.kugel), std::optional<mpq_class>(2));
        EXPECT_FALSE(TEuklidGeoR3::exakterRadius(k.kugel));
        const auto mitte = geo.exakt(k.kugel.mittelpunkt);
        ASSERT_TRUE(mitte);
        EXPECT_TRUE(exaktR3::gleich(*mitte, *geo.exakt(m)));

        EXPECT_EQ(geo.lagePunktKugel(p, k.kugel), TPunktLage::liegtAuf);
        EXPECT_EQ(geo.lagePunktKugel(v("1000001,1", "-1,5", "3,00000000000000000001"), k.kugel),
                  TPunktLage::liegtAussen);
        EXPECT_EQ(geo.lagePunktKugel(v("1000001,1", "-1,50000000000000000001", "3"), k.kugel),
                  TPunktLage::liegtInnen);

        // The tangent at P along (1; -1; 0), moved by 10^(-20)*(1; 1; 0)
        // out of the sphere: no common point, the distance 10^(-20)*sqrt(2).
        const TVektorR3 u = v("1", "-1", "0");
        TLageGeradeKreis lage = TLageGeradeKreis::sekante;
        long double abstand = 0;
        geo.abstandStrecke(TGeradeR3{v("1000001,10000000000000000001", "-1,49999999999999999999", "3"), u},
                           k.kugel, lage, abstand);
        EXPECT_EQ(lage, TLageGeradeKreis::passante);
        EXPECT_NEAR(static_cast<double>(abstand / 1.41421356237309504880e-20L), 1.0, 1e-15);
        geo.schnittGeradeKugel(TGeradeR3{p, u}, k.kugel, lage);
        EXPECT_EQ(lage, TLageGeradeKreis::tangente);
        geo.schnittGeradeKugel(TGeradeR3{v("1000001,09999999999999999999", "-1,50000000000000000001", "3"), u},
                               k.kugel, lage);
        EXPECT_EQ(lage, TLageGeradeKreis::sekante);

        // The tangent plane x + y = 999999,6 at P, moved by 2*10^(-20) into
        // the sphere: a section circle with r^2 = 4e - 2e^2.
        const auto [ew, eq] = zahlen({"1", "1", "0", "999999,59999999999999999998"});
        TLageEbeneKugel lageEbene = TLageEbeneKugel::ebeneSchneidetKugelNicht;
        const TKreisR3 schnitt =
            geo.schnittEbeneKugel(TEbeneInKoordinaten{ew[0], ew[1], ew[2], ew[3], eq}, k.kugel, lageEbene);
        EXPECT_EQ(lageEbene, TLageEbeneKugel::ebeneSchneidetKugel);
        EXPECT_EQ(TEuklidGeoR3::exaktesRadiusQuadrat(schnitt), std::optional<mpq_class>(4 * e - 2 * e * e));
        // A segment whose base circle has its centre there: the height
        // 10^(-20)*sqrt(2).
        const TKugelSegment segment{k.kugel, v("1000001,09999999999999999999", "-1,50000000000000000001", "3")};
        EXPECT_NEAR(static_cast<double>(geo.segmentHoehe(segment) / 1.41421356237309504880e-20L), 1.0, 1e-15);
        const auto [aw, aq] = zahlen({"1", "1", "0", "999999,60000000000000000002"});
        geo.schnittEbeneKugel(TEbeneInKoordinaten{aw[0], aw[1], aw[2], aw[3], aq}, k.kugel, lageEbene);
        EXPECT_EQ(lageEbene, TLageEbeneKugel::ebeneSchneidetKugelNicht);
    }

    // Four points of one plane (z = x + y + 0,1) carry no sphere, though
    // their 80-bit values do not lie in one plane.
    geo.errorText.clear();
    geo.erzeugeKugel(v("0,1", "0,2", "0,4"), v("0,7", "0,1", "0,9"), v("0,3", "0,9", "1,3"),
                     v("0,6", "0,6", "1,3"));
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(13));
}

// The sign of a + v1*sqrt(q1) + v2*sqrt(q2), also where the terms cancel
// to 10^(-41) or exactly.
TEST(VorzeichenMitZweiWurzeln, GegenDieRechnungVonHand)
{
    const mpz_class zehn42("1000000000000000000000000000000000000000000");
    const mpq_class eps(1, mpz_class("10000000000000000000000000000000000000000"));  // 10^(-40)
    const struct {
        mpq_class a;
        int v1;
        mpq_class q1;
        int v2;
        mpq_class q2;
        int soll;
    } faelle[] = {
        {0, 1, 2, -1, 2, 0},
        {-3, 1, 4, 1, 1, 0},                             // -3 + 2 + 1
        {1, 1, 2, -1, 3, 1},                             // 1 + 1,414 - 1,732
        {mpq_class(1, 3), 1, 2, -1, 3, 1},               // 0,333 - 0,318
        {mpq_class(3, 10), 1, 2, -1, 3, -1},             // 0,300 - 0,318
        {0, 1, 8, -1, 2, 1},                             // 2*sqrt(2) - sqrt(2)
        {-1, 0, 5, 1, 1, 0},                             // the first term drops out
        {mpq_class(-35, zehn42), 1, 2 + eps, -1, 2, 1},  // sqrt(2 + eps) - sqrt(2) = 3,5355*10^(-41)
        {mpq_class(-36, zehn42), 1, 2 + eps, -1, 2, -1},
        {mpq_class(36, zehn42), -1, 2 + eps, 1, 2, 1},
        {mpq_class(35, zehn42), -1, 2 + eps, 1, 2, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.a.get_str() + " " + std::to_string(f.v1) + "*sqrt(" + f.q1.get_str() + ") " +
                     std::to_string(f.v2) + "*sqrt(" + f.q2.get_str() + ")");
        EXPECT_EQ(TEuklidGeoR3::vorzeichenMitZweiWurzeln(f.a, f.v1, f.q1, f.v2, f.q2), f.soll);
    }
}

}  // namespace test_vektorR3clss_exaktTest
