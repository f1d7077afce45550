// Seeded figures of the space tab with numbers of 20 to 40 significant
// digits at magnitudes 1 to 10^12, and near misses of 10^(-7) to 10^(-25):
// every verdict as the typed numbers decide it, every shown distance,
// angle and point within one rounding of a reference computed here with
// GMP rationals and 100-digit Boost floats, in every input form of the
// plane.

#include "tests/view3d/ui/r3TabFixture.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gmock/gmock.h>
#include <gmpxx.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace test_r3zufallTest {

namespace {

using namespace r3TabPruefung;
using Gross = boost::multiprecision::cpp_bin_float_100;

struct TZahl {
    std::string text;
    mpq_class q;
};

using TPunkt = std::array<TZahl, 3>;

// The decimal text (comma, no exponent) of a rational with a finite
// decimal expansion.
std::string dezimalText(const mpq_class& q)
{
    mpz_class zehner = 1;
    int stellen = 0;
    mpq_class x = q;
    while (x.get_den() != 1) {
        x *= 10;
        x.canonicalize();
        zehner *= 10;
        ++stellen;
    }
    mpz_class z = x.get_num();
    const bool negativ = sgn(z) < 0;
    if (negativ)
        z = -z;
    std::string s = z.get_str();
    if (stellen > 0) {
        if (static_cast<int>(s.size()) <= stellen)
            s.insert(0, static_cast<std::size_t>(stellen + 1) - s.size(), '0');
        s.insert(s.size() - static_cast<std::size_t>(stellen), ",");
    }
    return negativ ? "-" + s : s;
}

TZahl zahlAus(const mpq_class& q)
{
    return {dezimalText(q), q};
}

mpq_class zehnHoch(int k)
{
    mpz_class z = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i)
        z *= 10;
    return k < 0 ? mpq_class(1, z) : mpq_class(z);
}

Gross gross(const mpq_class& q)
{
    return Gross(q.get_num().get_str()) / Gross(q.get_den().get_str());
}

class R3ZufallTest : public R3TabFixture {
protected:
    std::mt19937_64 zufall{20261214};

    int ganz(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

    // A number of 20 to 40 significant digits with its leading digit at
    // 10^groesse, either sign.
    TZahl lang(int groesse)
    {
        const int stellen = ganz(20, 40);
        std::string ziffern(1, static_cast<char>('1' + ganz(0, 8)));
        for (int i = 1; i < stellen; ++i)
            ziffern += static_cast<char>('0' + ganz(0, 9));
        mpq_class q{mpz_class(ziffern)};
        q *= zehnHoch(groesse - stellen + 1);
        if (ganz(0, 1) == 1)
            q = -q;
        return zahlAus(q);
    }
    TPunkt punktBei(int groesse) { return {lang(groesse), lang(groesse), lang(groesse)}; }
    // 0, or a near miss 10^(-7) ... 10^(-25) of either sign.
    mpq_class daneben()
    {
        if (ganz(0, 2) == 0)
            return 0;
        const mpq_class d = zehnHoch(-ganz(7, 25));
        return ganz(0, 1) == 1 ? mpq_class(-d) : d;
    }

    void punktSetzen(const char* grid, int r, const TPunkt& p)
    {
        punkt(grid, r, p[0].text.c_str(), p[1].text.c_str(), p[2].text.c_str());
    }
    void spalteSetzen(const char* grid, int c, const TPunkt& p)
    {
        spalte(grid, c, p[0].text.c_str(), p[1].text.c_str(), p[2].text.c_str());
    }
    std::vector<std::string> rechne()
    {
        dienste.meldungen.clear();
        berechne();
        EXPECT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        return memo();
    }
    static void erwarteNahe(long double ist, const Gross& soll, const std::string& was)
    {
        const Gross fehler = abs(Gross(ist) - soll);
        EXPECT_LE(static_cast<long double>(fehler), 1e-14L * std::fabs(static_cast<long double>(soll)))
            << was << ": " << ist << " statt " << soll;
    }
};

TPunkt plus(const TPunkt& a, const std::array<mpq_class, 3>& b)
{
    return {zahlAus(a[0].q + b[0]), zahlAus(a[1].q + b[1]), zahlAus(a[2].q + b[2])};
}

std::array<mpq_class, 3> werte(const TPunkt& p)
{
    return {p[0].q, p[1].q, p[2].q};
}

std::array<mpq_class, 3> kreuz(const std::array<mpq_class, 3>& a, const std::array<mpq_class, 3>& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

mpq_class skalar(const std::array<mpq_class, 3>& a, const std::array<mpq_class, 3>& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

// A point in the plane or 10^(-7) ... 10^(-25) off it along z, for the
// plane in each of its four input forms: the verdict and the distance.
TEST_F(R3ZufallTest, PunktUndEbeneInJederForm)
{
    waehle(B::berechnePunktEbeneR3);
    for (int fall = 0; fall < 120; ++fall) {
        const int groesse = ganz(0, 12);
        // Three points of the plane; the point P = A + s*(B - A) + t*(C - A)
        // moved by d along z.
        const TPunkt a = punktBei(groesse), b = punktBei(groesse), c = punktBei(groesse);
        const std::array<mpq_class, 3> u{b[0].q - a[0].q, b[1].q - a[1].q, b[2].q - a[2].q};
        const std::array<mpq_class, 3> v{c[0].q - a[0].q, c[1].q - a[1].q, c[2].q - a[2].q};
        const mpq_class s = lang(-1).q, t = lang(-1).q, d = daneben();
        const TPunkt p = plus(a, {s * u[0] + t * v[0], s * u[1] + t * v[1], s * u[2] + t * v[2] + d});
        const std::array<mpq_class, 3> n = kreuz(u, v);
        const Gross abstand = abs(gross(d * n[2])) / sqrt(gross(skalar(n, n)));
        const int form = fall % 4;
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Form " + std::to_string(form) + ", P (" + p[0].text + "; " +
                     p[1].text + "; " + p[2].text + ")");
        switch (form) {
        case 0: {
            wahl("RadioButtonR3Ebene1Koordinaten");
            const TZahl k[] = {zahlAus(n[0]), zahlAus(n[1]), zahlAus(n[2]), zahlAus(skalar(n, werte(a)))};
            for (int i = 0; i < 4; ++i)
                setzen("StringGridR3Ebene1Koordinaten", i, 1, k[i].text.c_str());
            break;
        }
        case 1:
            wahl("RadioButtonR3Ebene1Punkte");
            punktSetzen("StringGridR3Ebene1Punkte", 1, a);
            punktSetzen("StringGridR3Ebene1Punkte", 2, b);
            punktSetzen("StringGridR3Ebene1Punkte", 3, c);
            break;
        case 2:
            wahl("RadioButtonR3Ebene1Vektoren");
            spalteSetzen("StringGridR3Ebene1Vektoren", 1, a);
            spalteSetzen("StringGridR3Ebene1Vektoren", 2, {zahlAus(u[0]), zahlAus(u[1]), zahlAus(u[2])});
            spalteSetzen("StringGridR3Ebene1Vektoren", 3, {zahlAus(v[0]), zahlAus(v[1]), zahlAus(v[2])});
            break;
        default:
            wahl("RadioButtonR3Ebene1Hesse");
            spalteSetzen("StringGridR3Ebene1Vektoren", 1, a);
            spalteSetzen("StringGridR3Ebene1Vektoren", 2, {zahlAus(n[0]), zahlAus(n[1]), zahlAus(n[2])});
            break;
        }
        punktSetzen("StringGridR3Punkte", 1, p);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m[0], sgn(d) == 0 ? "Der Punkt liegt in der Ebene" : "Der Punkt liegt nicht in der Ebene");
        if (sgn(d) == 0)
            EXPECT_EQ(wert(1, 0), "0");
        else
            erwarteNahe(gezeigteZahl(wert(1, 0)), abstand, "Abstand");
    }
}

// A point on a sphere or 10^(-7) ... 10^(-25) off it: the verdict and the
// distance | |PM| - r |.
TEST_F(R3ZufallTest, PunktUndKugel)
{
    waehle(B::berechnePunktKugelR3);
    for (int fall = 0; fall < 60; ++fall) {
        const int groesse = ganz(0, 12);
        const TPunkt m = punktBei(groesse);
        // r = 3k and P = M + k*(1; 2; 2) + (0; 0; d).
        mpq_class k = lang(groesse).q;
        k = abs(k);
        const mpq_class d = daneben();
        const TPunkt p = plus(m, {k, 2 * k, 2 * k + d});
        const TZahl r = zahlAus(3 * k);
        const std::array<mpq_class, 3> pm{p[0].q - m[0].q, p[1].q - m[1].q, p[2].q - m[2].q};
        const Gross abstand = abs(sqrt(gross(skalar(pm, pm))) - gross(r.q));
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", r = " + r.text + ", d = " + dezimalText(d));
        kugel1(m[0].text.c_str(), m[1].text.c_str(), m[2].text.c_str(), r.text.c_str());
        punktSetzen("StringGridR3Punkte", 1, p);
        const std::vector<std::string> memo = rechne();
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], sgn(d) == 0  ? "Der Punkt liegt auf der Kugel."
                           : sgn(d) > 0 ? "Der Punkt liegt im Äußeren der Kugel."
                                        : "Der Punkt liegt im Inneren der Kugel.");
        if (sgn(d) == 0)
            EXPECT_EQ(wert(1, 0), "0");
        else
            erwarteNahe(gezeigteZahl(wert(1, 0)), abstand, "Abstand");
    }
}

// Two planes in coordinate form: the point of their line with z = 0 and
// the angle of intersection, also for planes tilted by 10^(-7) ... 10^(-25).
TEST_F(R3ZufallTest, ZweiEbenenPunktUndWinkel)
{
    waehle(B::berechneZweiEbenenR3);
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    for (int fall = 0; fall < 60; ++fall) {
        const int groesse = ganz(0, 12);
        const TPunkt n1 = punktBei(0);
        TPunkt n2 = punktBei(0);
        if (fall % 2 == 1) {
            // Nearly parallel: n2 = n1 + t*(1; -2; 3).
            const mpq_class t = zehnHoch(-ganz(7, 25));
            n2 = plus(n1, {t, -2 * t, 3 * t});
        }
        const TZahl d1 = lang(groesse), d2 = lang(groesse);
        const std::array<mpq_class, 3> a = werte(n1), b = werte(n2);
        const std::array<mpq_class, 3> u = kreuz(a, b);
        // z = 0: a0 x + a1 y = d1, b0 x + b1 y = d2 (u[2] = a0 b1 - a1 b0).
        const mpq_class x = (d1.q * b[1] - d2.q * a[1]) / u[2];
        const mpq_class y = (a[0] * d2.q - b[0] * d1.q) / u[2];
        const Gross winkel =
            atan2(sqrt(gross(skalar(u, u))), abs(gross(skalar(a, b)))) * 180 / Gross(pi);
        SCOPED_TRACE("Fall " + std::to_string(fall));
        const char* grid[] = {"StringGridR3Ebene1Koordinaten", "StringGridR3Ebene2Koordinaten"};
        wahl("RadioButtonR3Ebene1Koordinaten");
        wahl("RadioButtonR3Ebene2Koordinaten");
        for (int i = 0; i < 3; ++i) {
            setzen(grid[0], i, 1, n1[static_cast<std::size_t>(i)].text.c_str());
            setzen(grid[1], i, 1, n2[static_cast<std::size_t>(i)].text.c_str());
        }
        setzen(grid[0], 3, 1, d1.text.c_str());
        setzen(grid[1], 3, 1, d2.text.c_str());
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_THAT(m[0], ::testing::HasSubstr("Die Ebenen schneiden sich in einer Geraden"));
        TStringGrid* g = tab->StringGridR3ErgebnisVektoren1;
        erwarteNahe(gezeigteZahl(g->cells(1, 1).toStdString()), gross(x), "x");
        erwarteNahe(gezeigteZahl(g->cells(1, 2).toStdString()), gross(y), "y");
        EXPECT_EQ(g->cells(1, 3).toStdString(), "0");
        const long double w = gezeigteZahl(wert(1, 5));
        EXPECT_LE(std::fabs(w - static_cast<long double>(winkel)), 1e-13L * static_cast<long double>(winkel))
            << wert(1, 5) << " statt " << winkel;
    }
}

// Two lines: skew at a distance of 10^(-7) ... 10^(-25), or crossing at a
// small angle.
TEST_F(R3ZufallTest, ZweiGeradenAbstandUndWinkel)
{
    waehle(B::berechneZweiGeradenR3);
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    for (int fall = 0; fall < 60; ++fall) {
        const int groesse = ganz(0, 12);
        const TPunkt o1 = punktBei(groesse), u1 = punktBei(0);
        TPunkt u2 = punktBei(0);
        mpq_class d = daneben();
        if (sgn(d) == 0) {
            // Crossing at the small angle of u2 = u1 + t*(1; 0; -1).
            const mpq_class t = zehnHoch(-ganz(7, 25));
            u2 = plus(u1, {t, 0, -t});
        }
        const std::array<mpq_class, 3> a = werte(u1), b = werte(u2);
        const std::array<mpq_class, 3> n = kreuz(a, b);
        const mpq_class r = lang(0).q, s = lang(0).q;
        const TPunkt o2 = plus(o1, {r * a[0] + s * b[0], r * a[1] + s * b[1], r * a[2] + s * b[2] + d});
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", d = " + dezimalText(d));
        wahl("RadioButtonR3Gerade1PunktRichtung");
        spalteSetzen("StringGridR3Gerade1Vektoren", 1, o1);
        spalteSetzen("StringGridR3Gerade1Vektoren", 2, u1);
        wahl("RadioButtonR3Gerade2PunktRichtung");
        spalteSetzen("StringGridR3Gerade2Vektoren", 1, o2);
        spalteSetzen("StringGridR3Gerade2Vektoren", 2, u2);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        if (sgn(d) != 0) {
            EXPECT_EQ(m[0], "Die Geraden sind windschief");
            erwarteNahe(gezeigteZahl(wert(1, 0)), abs(gross(d * n[2])) / sqrt(gross(skalar(n, n))), "Abstand");
        } else {
            EXPECT_EQ(m[0], "Die Geraden schneiden sich");
            const Gross winkel =
                atan2(sqrt(gross(skalar(n, n))), abs(gross(skalar(a, b)))) * 180 / Gross(pi);
            const long double w = gezeigteZahl(wert(1, 5));
            EXPECT_LE(std::fabs(w - static_cast<long double>(winkel)), 1e-13L * static_cast<long double>(winkel))
                << wert(1, 5) << " statt " << winkel;
        }
    }
}

}  // namespace test_r3zufallTest
