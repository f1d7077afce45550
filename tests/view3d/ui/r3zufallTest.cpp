// Seeded figures of the space tab with numbers of 20 to 40 significant
// digits at magnitudes 1 to 10^12, and near misses of 10^(-7) to 10^(-25):
// every verdict as the typed numbers decide it, every shown distance,
// angle and point within one rounding of a reference computed here with
// GMP rationals and 100-digit Boost floats, in every input form of the
// plane.

#include "tests/view3d/ui/r3TabFixture.h"

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gmock/gmock.h>
#include <gmpxx.h>

#include <algorithm>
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

using Q3 = std::array<mpq_class, 3>;

Q3 summe(const Q3& a, const Q3& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

Q3 differenz(const Q3& a, const Q3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Q3 mal(const mpq_class& k, const Q3& a)
{
    return {k * a[0], k * a[1], k * a[2]};
}

TPunkt punktAus(const Q3& a)
{
    return {zahlAus(a[0]), zahlAus(a[1]), zahlAus(a[2])};
}

std::array<Gross, 3> gross(const Q3& a)
{
    return {gross(a[0]), gross(a[1]), gross(a[2])};
}

// A circle of space with decimal data: centre, radius and an orthonormal
// frame (e1, e2 in its plane, n its normal), so that M + r*(c*e1 + s*e2)
// is a decimal point of it for every decimal point (c; s) of the unit
// circle.
struct TKreis {
    Q3 m;
    mpq_class r;
    Q3 e1, e2, n;

    Q3 richtung(const std::array<mpq_class, 2>& cs) const { return summe(mal(cs[0], e1), mal(cs[1], e2)); }
    Q3 punkt(const std::array<mpq_class, 2>& cs) const { return summe(m, mal(r, richtung(cs))); }
};

// The points at the distance a from the centre m along rho on the circle
// of radius r whose tangent there runs along the unit vector tau: none
// beyond the rim, the touching point on it, else the two ends of the chord.
std::vector<std::array<Gross, 3>> sehnenPunkte(const Q3& m, const mpq_class& r, const mpq_class& a, const Q3& rho,
                                               const Q3& tau)
{
    const mpq_class hh = r * r - a * a;
    if (sgn(hh) < 0)
        return {};
    const std::array<Gross, 3> y = gross(summe(m, mal(a, rho)));
    if (sgn(hh) == 0)
        return {y};
    const Gross h = sqrt(gross(hh));
    const std::array<Gross, 3> gt = gross(tau);
    std::array<Gross, 3> s1, s2;
    for (std::size_t i = 0; i < 3; ++i) {
        s1[i] = y[i] - h * gt[i];
        s2[i] = y[i] + h * gt[i];
    }
    return {s1, s2};
}

// The angle of u and v in degrees; of the two lines along them (at most
// 90 degrees) unless the orientation counts.
Gross winkelInGrad(const Q3& u, const Q3& v, bool orientiert)
{
    const Q3 n = kreuz(u, v);
    const Gross c = gross(skalar(u, v));
    return atan2(sqrt(gross(skalar(n, n))), orientiert ? c : abs(c)) * 180 / boost::math::constants::pi<Gross>();
}

// The verdict on a point the signed distance d outside a sphere.
const char* kugelLage(const mpq_class& d)
{
    return sgn(d) == 0  ? "Der Punkt liegt auf der Kugel."
           : sgn(d) > 0 ? "Der Punkt liegt im Äußeren der Kugel."
                        : "Der Punkt liegt im Inneren der Kugel.";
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
    // Rows r and r + 1 of the result points against two reference points,
    // in either order.
    void erwartePunkte(int r, const std::array<Gross, 3>& s1, const std::array<Gross, 3>& s2)
    {
        Gross zuS1 = 0, zuS2 = 0;
        for (int c = 1; c <= 3; ++c) {
            const Gross x = gezeigteZahl(tab->StringGridR3ErgebnisPunkte->cells(c, r).toStdString());
            zuS1 += abs(x - s1[static_cast<std::size_t>(c - 1)]);
            zuS2 += abs(x - s2[static_cast<std::size_t>(c - 1)]);
        }
        erwartePunkt(r, zuS1 <= zuS2 ? s1 : s2, "S1");
        erwartePunkt(r + 1, zuS1 <= zuS2 ? s2 : s1, "S2");
    }
    // Row r of the result points against a reference point.
    void erwartePunkt(int r, const std::array<Gross, 3>& soll, const std::string& was)
    {
        for (int c = 1; c <= 3; ++c)
            erwarteNahe(gezeigteZahl(tab->StringGridR3ErgebnisPunkte->cells(c, r).toStdString()),
                        soll[static_cast<std::size_t>(c - 1)], was + " " + std::to_string(c) + ". Koordinate");
    }
    // Rows r and r + 1 of the result points against the one or two points
    // expected there.
    void erwarteSchnittpunkte(int r, const std::vector<std::array<Gross, 3>>& soll)
    {
        if (soll.size() == 1)
            erwartePunkt(r, soll[0], "S");
        else if (soll.size() == 2)
            erwartePunkte(r, soll[0], soll[1]);
    }
    // The angle shown in the first value grid against a reference.
    void erwarteWinkel(const Gross& winkel)
    {
        const long double w = gezeigteZahl(wert(1, 5));
        EXPECT_LE(std::fabs(w - static_cast<long double>(winkel)), 1e-13L * static_cast<long double>(winkel))
            << wert(1, 5) << " statt " << winkel;
    }
    // Row 1 of a one-row grid (a centre) with the point m.
    void zeileSetzen(const std::string& grid, const Q3& m)
    {
        const TPunkt p = punktAus(m);
        for (int c = 0; c < 3; ++c)
            setzen(grid.c_str(), c, 1, p[static_cast<std::size_t>(c)].text.c_str());
    }
    // Rows r and r + 1 of the point grid: a segment from a to b.
    void streckeSetzen(int r, const Q3& a, const Q3& b)
    {
        punktSetzen("StringGridR3Punkte", r, punktAus(a));
        punktSetzen("StringGridR3Punkte", r + 1, punktAus(b));
    }
    // The direction rho from the centre of k to a random decimal point of
    // it, and the unit tangent tau there.
    std::pair<Q3, Q3> radiusUndTangente(const TKreis& k)
    {
        const std::array<mpq_class, 2> cs = einheitsPunkt();
        return {k.richtung(cs), k.richtung({-cs[1], cs[0]})};
    }
    // Line panel k by a point and a direction or by the point and the
    // point one direction further.
    void geradeSetzen(int k, const TPunkt& o, const TPunkt& u, bool zweiPunkte)
    {
        const std::string kopf = "R3Gerade" + std::to_string(k);
        if (zweiPunkte) {
            wahl(("RadioButton" + kopf + "Punkte").c_str());
            const TPunkt b{zahlAus(o[0].q + u[0].q), zahlAus(o[1].q + u[1].q), zahlAus(o[2].q + u[2].q)};
            punktSetzen(("StringGrid" + kopf + "Punkte").c_str(), 1, o);
            punktSetzen(("StringGrid" + kopf + "Punkte").c_str(), 2, b);
        } else {
            wahl(("RadioButton" + kopf + "PunktRichtung").c_str());
            spalteSetzen(("StringGrid" + kopf + "Vektoren").c_str(), 1, o);
            spalteSetzen(("StringGrid" + kopf + "Vektoren").c_str(), 2, u);
        }
    }
    // Plane 1 through a with the directions u and v, typed in one of its
    // four forms (0 coordinates, 1 three points, 2 parametric, 3 Hesse).
    void ebeneSetzen(int form, const TPunkt& a, const TPunkt& u, const TPunkt& v);

    // A random circle at the size 10^groesse.
    TKreis kreisBei(int groesse)
    {
        const auto f = rahmen();
        return {werte(punktBei(groesse)), abs(lang(groesse).q), f[0], f[1], f[2]};
    }
    // Circle panel k in one of its three forms: centre, radius and a long
    // multiple of the normal; three circle points; centre, a circle point
    // and a long direction in the plane.
    void kreisSetzen(int k, int form, const TKreis& kreis)
    {
        const std::string kopf = "R3Kreis" + std::to_string(k);
        const std::string mitte = "StringGrid" + kopf + "Mittelpunkt";
        const std::string punkte = "StringGrid" + kopf + "Punkte";
        const std::string vektoren = "StringGrid" + kopf + "Vektoren";
        if (form == 1) {
            wahl(("RadioButton" + kopf + "Punkte").c_str());
            std::vector<std::array<mpq_class, 2>> winkel;
            while (winkel.size() < 3) {
                const std::array<mpq_class, 2> cs = einheitsPunkt();
                if (std::find(winkel.begin(), winkel.end(), cs) == winkel.end())
                    winkel.push_back(cs);
            }
            for (int i = 1; i <= 3; ++i)
                punktSetzen(punkte.c_str(), i, punktAus(kreis.punkt(winkel[static_cast<std::size_t>(i - 1)])));
            return;
        }
        zeileSetzen(mitte, kreis.m);
        if (form == 0) {
            wahl(("RadioButton" + kopf + "Mittelpunkt").c_str());
            tippen(("LabeledEdit" + kopf + "Radius").c_str(), zahlAus(kreis.r).text.c_str());
            spalteSetzen(vektoren.c_str(), 1, punktAus(mal(lang(0).q, kreis.n)));
        } else {
            wahl(("RadioButton" + kopf + "MittelpunktRichtung").c_str());
            punktSetzen(punkte.c_str(), 1, punktAus(kreis.punkt(einheitsPunkt())));
            spalteSetzen(vektoren.c_str(), 1, punktAus(summe(mal(lang(0).q, kreis.e1), mal(lang(0).q, kreis.e2))));
        }
    }

    // Sphere panel k with the centre and radius of kugel in one of three
    // forms: centre and radius; centre and a sphere point; four sphere
    // points (two on its equator in the frame, its two poles).
    void kugelSetzen(int k, int form, const TKreis& kugel)
    {
        const std::string kopf = "R3Kugel" + std::to_string(k);
        const std::string punkte = "StringGrid" + kopf + "Punkte";
        if (form == 1) {
            kugelDurchPunktSetzen(k, kugel.m, kugel.punkt(einheitsPunkt()));
            return;
        }
        if (form == 2) {
            wahl(("RadioButton" + kopf + "Punkte").c_str());
            const std::array<mpq_class, 2> cs1 = einheitsPunkt();
            std::array<mpq_class, 2> cs2 = einheitsPunkt();
            while (cs2 == cs1 || (cs2[0] == -cs1[0] && cs2[1] == -cs1[1]))
                cs2 = einheitsPunkt();
            punktSetzen(punkte.c_str(), 1, punktAus(kugel.punkt(cs1)));
            punktSetzen(punkte.c_str(), 2, punktAus(summe(kugel.m, mal(kugel.r, kugel.n))));
            punktSetzen(punkte.c_str(), 3, punktAus(kugel.punkt(cs2)));
            punktSetzen(punkte.c_str(), 4, punktAus(differenz(kugel.m, mal(kugel.r, kugel.n))));
            return;
        }
        wahl(("RadioButton" + kopf + "Mittelpunktsform").c_str());
        zeileSetzen("StringGrid" + kopf + "Mittelpunkt", kugel.m);
        tippen(("LabeledEdit" + kopf + "Radius").c_str(), zahlAus(kugel.r).text.c_str());
    }
    // Sphere panel k by its centre m and the sphere point p.
    void kugelDurchPunktSetzen(int k, const Q3& m, const Q3& p)
    {
        const std::string kopf = "R3Kugel" + std::to_string(k);
        wahl(("RadioButton" + kopf + "MittelpunktPunkt").c_str());
        zeileSetzen("StringGrid" + kopf + "Mittelpunkt", m);
        punktSetzen(("StringGrid" + kopf + "Punkte").c_str(), 1, punktAus(p));
    }
    // Plane panel k in coordinate form n.x = c.
    void koordinatenformSetzen(int k, const TPunkt& n, const TZahl& c)
    {
        const std::string kopf = "R3Ebene" + std::to_string(k) + "Koordinaten";
        wahl(("RadioButton" + kopf).c_str());
        for (int i = 0; i < 3; ++i)
            setzen(("StringGrid" + kopf).c_str(), i, 1, n[static_cast<std::size_t>(i)].text.c_str());
        setzen(("StringGrid" + kopf).c_str(), 3, 1, c.text.c_str());
    }

    // A rotation with decimal entries: its columns e1, e2, n are an
    // orthonormal frame (a quaternion of norm 5, 10, 25 or 50).
    std::array<std::array<mpq_class, 3>, 3> rahmen()
    {
        std::vector<std::array<int, 4>> quaternionen;
        for (int a = -4; a <= 4; ++a)
            for (int b = -4; b <= 4; ++b)
                for (int c = -4; c <= 4; ++c)
                    for (int d = -4; d <= 4; ++d) {
                        const int norm = a * a + b * b + c * c + d * d;
                        if ((norm == 5 || norm == 10 || norm == 25 || norm == 50) && b * c * d != 0)
                            quaternionen.push_back({a, b, c, d});
                    }
        const auto& q = quaternionen[static_cast<std::size_t>(ganz(0, static_cast<int>(quaternionen.size()) - 1))];
        const mpq_class a = q[0], b = q[1], c = q[2], d = q[3];
        const mpq_class n = a * a + b * b + c * c + d * d;
        const std::array<mpq_class, 3> e1{(a * a + b * b - c * c - d * d) / n, 2 * (b * c + a * d) / n,
                                          2 * (b * d - a * c) / n};
        const std::array<mpq_class, 3> e2{2 * (b * c - a * d) / n, (a * a - b * b + c * c - d * d) / n,
                                          2 * (c * d + a * b) / n};
        const std::array<mpq_class, 3> e3{2 * (b * d + a * c) / n, 2 * (c * d - a * b) / n,
                                          (a * a - b * b - c * c + d * d) / n};
        return {e1, e2, e3};
    }
    // A point (cos, sin) of the unit circle with decimal coordinates: z^2
    // over |z|^2 for a product z of factors 2 +- i and 1 +- 2i.
    std::array<mpq_class, 2> einheitsPunkt()
    {
        mpz_class x = 1, y = 0;
        const int k = ganz(1, 5);
        mpz_class norm = 1;
        for (int i = 0; i < k; ++i) {
            const int fx = ganz(0, 1) == 1 ? 2 : 1;
            const int fy = (fx == 2 ? 1 : 2) * (ganz(0, 1) == 1 ? 1 : -1);
            const mpz_class nx = x * fx - y * fy, ny = x * fy + y * fx;
            x = nx;
            y = ny;
            norm *= 5;
        }
        std::array<mpq_class, 2> p{mpq_class(x * x - y * y, norm), mpq_class(2 * x * y, norm)};
        p[0].canonicalize();
        p[1].canonicalize();
        if (ganz(0, 1) == 1)
            std::swap(p[0], p[1]);
        return p;
    }
};

void R3ZufallTest::ebeneSetzen(int form, const TPunkt& a, const TPunkt& u, const TPunkt& v)
{
    const Q3 n = kreuz(werte(u), werte(v));
    switch (form) {
    case 0:
        koordinatenformSetzen(1, punktAus(n), zahlAus(skalar(n, werte(a))));
        break;
    case 1:
        wahl("RadioButtonR3Ebene1Punkte");
        punktSetzen("StringGridR3Ebene1Punkte", 1, a);
        punktSetzen("StringGridR3Ebene1Punkte", 2, punktAus(summe(werte(a), werte(u))));
        punktSetzen("StringGridR3Ebene1Punkte", 3, punktAus(summe(werte(a), werte(v))));
        break;
    case 2:
        wahl("RadioButtonR3Ebene1Vektoren");
        spalteSetzen("StringGridR3Ebene1Vektoren", 1, a);
        spalteSetzen("StringGridR3Ebene1Vektoren", 2, u);
        spalteSetzen("StringGridR3Ebene1Vektoren", 3, v);
        break;
    default:
        wahl("RadioButtonR3Ebene1Hesse");
        spalteSetzen("StringGridR3Ebene1Vektoren", 1, a);
        spalteSetzen("StringGridR3Ebene1Vektoren", 2, punktAus(n));
        break;
    }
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
        // The three points typed are A, A + u = B and A + v = C.
        ebeneSetzen(form, a, punktAus(u), punktAus(v));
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
        EXPECT_EQ(memo[0], kugelLage(d));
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
        SCOPED_TRACE("Fall " + std::to_string(fall));
        koordinatenformSetzen(1, n1, d1);
        koordinatenformSetzen(2, n2, d2);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_THAT(m[0], ::testing::HasSubstr("Die Ebenen schneiden sich in einer Geraden"));
        TStringGrid* g = tab->StringGridR3ErgebnisVektoren1;
        erwarteNahe(gezeigteZahl(g->cells(1, 1).toStdString()), gross(x), "x");
        erwarteNahe(gezeigteZahl(g->cells(1, 2).toStdString()), gross(y), "y");
        EXPECT_EQ(g->cells(1, 3).toStdString(), "0");
        erwarteWinkel(winkelInGrad(a, b, false));
    }
}

// Two lines: skew at a distance of 10^(-7) ... 10^(-25), or crossing at a
// small angle.
TEST_F(R3ZufallTest, ZweiGeradenAbstandUndWinkel)
{
    waehle(B::berechneZweiGeradenR3);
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
        geradeSetzen(1, o1, u1, false);
        geradeSetzen(2, o2, u2, false);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        if (sgn(d) != 0) {
            EXPECT_EQ(m[0], "Die Geraden sind windschief");
            erwarteNahe(gezeigteZahl(wert(1, 0)), abs(gross(d * n[2])) / sqrt(gross(skalar(n, n))), "Abstand");
        } else {
            EXPECT_EQ(m[0], "Die Geraden schneiden sich");
            erwarteWinkel(winkelInGrad(a, b, false));
        }
    }
}


// A point against a segment and a ray: on it, 10^(-7) ... 10^(-25) beyond
// an end along the line, beside it, or beside and beyond an end. The
// verdict, the distance and the nearest point L against the exact
// projection clamped to the segment or ray.
TEST_F(R3ZufallTest, PunktUndStreckeOderHalbgerade)
{
    for (int fall = 0; fall < 120; ++fall) {
        const bool halbgerade = fall % 2 == 1;
        const int art = (fall / 2) % 4;
        const int groesse = ganz(0, 12);
        const TPunkt a = punktBei(groesse), u = punktBei(groesse);
        const Q3 qa = werte(a), qu = werte(u);
        mpq_class t = abs(lang(-1).q);
        Q3 p;
        if (art == 1) {
            // Just beyond the end (segment) or in front of the start (ray).
            const mpq_class e = zehnHoch(-ganz(7, 25));
            t = halbgerade ? mpq_class(-e) : mpq_class(1 + e);
        }
        if (art == 3)
            t = ganz(0, 1) == 1 ? mpq_class(1 + abs(lang(-1).q)) : mpq_class(-abs(lang(-1).q));
        p = summe(qa, mal(t, qu));
        if (art >= 2) {
            const Q3 w = kreuz(qu, werte(punktBei(0)));
            p = summe(p, mal(daneben() + (ganz(0, 1) == 1 ? 0 : 1), w));
        }
        // The exact nearest point.
        mpq_class tau = skalar(differenz(p, qa), qu) / skalar(qu, qu);
        if (sgn(tau) < 0)
            tau = 0;
        if (!halbgerade && tau > 1)
            tau = 1;
        const Q3 l = summe(qa, mal(tau, qu));
        const Q3 pl = differenz(p, l);
        const mpq_class abstand2 = skalar(pl, pl);
        const bool aufGerade = skalar(kreuz(differenz(p, qa), qu), kreuz(differenz(p, qa), qu)) == 0;
        const TPunkt tp = punktAus(p);
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", P (" + tp[0].text + "; " + tp[1].text + "; " + tp[2].text +
                     ")");
        if (halbgerade) {
            waehle(B::berechnePunktHalbgeradeR3);
            geradeSetzen(1, a, u, fall % 4 == 3);
            punktSetzen("StringGridR3Punkte", 1, tp);
        } else {
            waehle(B::berechnePunktStreckeR3);
            punktSetzen("StringGridR3Punkte", 1, tp);
            streckeSetzen(2, qa, summe(qa, qu));
        }
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        const std::string was = halbgerade ? "Halbgeraden" : "Strecke";
        if (sgn(abstand2) == 0) {
            EXPECT_EQ(m[0], "Der Punkt liegt auf der " + was);
            EXPECT_EQ(wert(1, 0), "0");
            continue;
        }
        EXPECT_EQ(m[0], halbgerade && aufGerade ? "Der Punkt liegt vor der Halbgeraden"
                                                : "Der Punkt liegt nicht auf der " + was);
        erwarteNahe(gezeigteZahl(wert(1, 0)), sqrt(gross(abstand2)), "Abstand");
        erwartePunkt(2, gross(l), "L");
    }
}

// A segment or ray AB against a segment, ray or line through a point S of
// its line: crossing at S inside, skew when lifted by 10^(-7) ... 10^(-25),
// and missing or crossing when S lies that far beyond the end B, or the
// second object starts that far past S. The verdict and S.
TEST_F(R3ZufallTest, StreckenUndHalbgeradenMitAnderenLinien)
{
    struct TAufgabe {
        B b;
        const char* kreuzen;
        const char* windschief;
        const char* verfehlen;
        bool erstesHalbgerade, zweitesEndet, zweitesGeradeFeld;
    };
    const TAufgabe aufgaben[] = {
        {B::berechneZweiStreckenR3, "Die Strecken liegen in derselben Ebene und schneiden sich",
         "Die Strecken liegen in verschiedenen Ebenen und schneiden sich daher nicht",
         "Die Strecken liegen in derselben Ebene, schneiden sich nicht und sind nicht parallel zueinander", false, true,
         false},
        {B::berechneStreckeHalbGeradeR3, "Strecke und Halbgerade schneiden sich",
         "Strecke und Halbgerade liegen in verschiedenen Ebenen und schneiden sich daher nicht",
         "Strecke und Halbgerade liegen in derselben Ebene, schneiden sich aber nicht", false, true, true},
        {B::berechneStreckeGeradeR3, "Strecke und Gerade schneiden sich",
         "Strecke und Gerade liegen in verschiedenen Ebenen und schneiden sich daher nicht",
         "Strecke und Gerade liegen in derselben Ebene, schneiden sich aber nicht", false, false, true},
        {B::berechneZweiHalbgeradenR3, "Die Halbgeraden schneiden sich",
         "Die Halbgeraden liegen in verschiedenen Ebenen und sind windschief",
         "Die Halbgeraden liegen in derselben Ebene schräg nebeneinander", true, true, true},
        {B::berechneHalbGeradeGeradeR3, "Die Halbgerade und die Gerade schneiden sich",
         "Die Halbgerade und die Gerade liegen in verschiedenen Ebenen und sind windschief",
         "Die Halbgerade und die Gerade liegen in derselben Ebene schräg nebeneinander", true, false, true},
    };
    for (int fall = 0; fall < 200; ++fall) {
        const TAufgabe& aufgabe = aufgaben[fall % 5];
        const int art = (fall / 5) % 4;
        const int groesse = ganz(0, 12);
        const TPunkt a = punktBei(groesse), u = punktBei(groesse), v = punktBei(groesse);
        const Q3 qa = werte(a), qu = werte(u), qv = werte(v);
        // S = A + s*u; the second object runs from S - p*v (and ends at
        // S + q*v).
        mpq_class s = abs(lang(-1).q), p = abs(lang(-1).q);
        const mpq_class q = abs(lang(-1).q);
        mpq_class hoch = 0;
        bool trifft = true;
        bool windschief = false;
        const mpq_class e = zehnHoch(-ganz(7, 25)) * (ganz(0, 1) == 1 ? 1 : -1);
        if (art == 1) {
            hoch = e;
            windschief = true;
        } else if (art == 2) {
            // S just beyond B (segment) or just behind A (ray).
            s = aufgabe.erstesHalbgerade ? mpq_class(-e) : mpq_class(1 + e);
            trifft = sgn(e) < 0;
        } else if (art == 3 && aufgabe.zweitesEndet) {
            // The second object starts just past S.
            p = -e;
            trifft = sgn(e) < 0;
        }
        const Q3 schnitt = summe(qa, mal(s, qu));
        const Q3 c = summe(differenz(schnitt, mal(p, qv)), mal(hoch, kreuz(qu, qv)));
        const Q3 d = summe(summe(schnitt, mal(q, qv)), mal(hoch, kreuz(qu, qv)));
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Art " + std::to_string(art) + ", e = " + dezimalText(e));
        waehle(aufgabe.b);
        if (aufgabe.erstesHalbgerade) {
            geradeSetzen(1, a, u, fall % 3 == 0);
            geradeSetzen(2, punktAus(c), v, fall % 3 == 1);
        } else {
            streckeSetzen(1, qa, summe(qa, qu));
            if (aufgabe.zweitesGeradeFeld)
                geradeSetzen(1, punktAus(c), v, fall % 3 == 1);
            else
                streckeSetzen(3, c, d);
        }
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        if (windschief) {
            EXPECT_EQ(m[0], aufgabe.windschief);
        } else if (!trifft) {
            EXPECT_EQ(m[0], aufgabe.verfehlen);
        } else {
            EXPECT_EQ(m[0], aufgabe.kreuzen);
            erwartePunkt(1, gross(schnitt), "S");
            // The angle of two rays keeps their orientation.
            if (aufgabe.b == B::berechneZweiHalbgeradenR3)
                erwarteNahe(gezeigteZahl(wert(1, 5)), winkelInGrad(qu, qv, true), "Schnittwinkel");
        }
    }
}

// A ray or segment against a plane in each of its four forms: crossing at
// X, starting or ending 10^(-7) ... 10^(-25) before or past the plane, and
// a ray parallel to the plane at that height. The verdict, the point and
// the distance.
TEST_F(R3ZufallTest, HalbgeradeUndStreckeMitEbene)
{
    for (int fall = 0; fall < 120; ++fall) {
        const bool halbgerade = fall % 2 == 0;
        const int form = (fall / 2) % 4;
        const int art = (fall / 8) % 3;
        const int groesse = ganz(0, 12);
        const TPunkt a = punktBei(groesse), u = punktBei(groesse), v = punktBei(groesse);
        const Q3 qa = werte(a), qu = werte(u), qv = werte(v);
        const Q3 n = kreuz(qu, qv);
        // X in the plane; Q off it; the ray or segment runs from Q towards X.
        const Q3 x = summe(qa, summe(mal(lang(0).q, qu), mal(lang(0).q, qv)));
        const Q3 qq = summe(x, summe(summe(mal(lang(0).q, qu), mal(lang(0).q, qv)), mal(lang(-1).q, n)));
        const Q3 w = differenz(x, qq);
        const mpq_class e = daneben();
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Form " + std::to_string(form) + ", e = " + dezimalText(e));
        waehle(halbgerade ? B::berechneHalbGeradeEbeneR3 : B::berechneStreckeEbeneR3);
        ebeneSetzen(form, a, u, v);
        Q3 start = qq, ende = summe(x, mal(e, w));
        bool trifft = true;
        if (art == 1 && halbgerade) {
            // The ray starts just before (e < 0) or past (e > 0) the plane.
            start = summe(x, mal(e, w));
            trifft = sgn(e) <= 0;
        } else if (!halbgerade) {
            // The segment ends just past (e > 0) or before (e < 0) it.
            trifft = sgn(e) >= 0;
        }
        if (art == 2 && halbgerade) {
            // Parallel at the height e*|n|.
            geradeSetzen(2, punktAus(summe(x, mal(e, n))), punktAus(summe(mal(lang(0).q, qu), mal(lang(0).q, qv))),
                         fall % 3 == 0);
            const std::vector<std::string> m = rechne();
            ASSERT_FALSE(m.empty());
            if (sgn(e) == 0) {
                EXPECT_EQ(m[0], "Die Gerade liegt in der Ebene");
            } else {
                EXPECT_EQ(m[0], "Die Halbgerade verläuft echt parallel zur Ebene");
                erwarteNahe(gezeigteZahl(wert(1, 0)), abs(gross(e)) * sqrt(gross(skalar(n, n))), "Abstand");
            }
            continue;
        }
        if (halbgerade) {
            geradeSetzen(2, punktAus(start), punktAus(w), fall % 3 == 1);
        } else {
            streckeSetzen(1, start, ende);
        }
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        if (trifft) {
            EXPECT_EQ(m[0], halbgerade ? "Die Halbgerade schneidet die Ebene" : "Die Strecke schneidet die Ebene.");
            erwartePunkt(1, gross(x), "S");
        } else {
            EXPECT_EQ(m[0], halbgerade ? "Die Halbgerade schneidet die Ebene nicht."
                                       : "Die Strecke schneidet die Ebene nicht. Sie ist weder parallel zur Ebene "
                                         "noch steht sie senkrecht auf ihr.");
        }
    }
}

// A point on a circle or 10^(-7) ... 10^(-25) inside or outside it in its
// plane, the circle typed by centre, radius and normal: the verdict, the
// distance and the nearest circle point.
TEST_F(R3ZufallTest, PunktUndKreis)
{
    waehle(B::berechnePunktKreisR3);
    for (int fall = 0; fall < 90; ++fall) {
        const int form = fall % 3;
        const int art = (fall / 3) % 2;
        const TKreis k = kreisBei(ganz(0, 12));
        const std::array<mpq_class, 2> cs = einheitsPunkt();
        const mpq_class d = daneben();
        const Q3 x = k.punkt(cs);
        const Q3 p = art == 0 ? summe(k.m, mal(k.r + d, k.richtung(cs))) : summe(x, mal(d, k.n));
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Form " + std::to_string(form) + ", d = " + dezimalText(d));
        kreisSetzen(1, form, k);
        punktSetzen("StringGridR3Punkte", 1, punktAus(p));
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        if (sgn(d) == 0) {
            EXPECT_EQ(m[0], "Der Punkt liegt auf dem Kreis.");
            EXPECT_EQ(wert(1, 0), "0");
            continue;
        }
        EXPECT_EQ(m[0], art == 1     ? "Der Punkt liegt nicht in der Kreisebene"
                        : sgn(d) > 0 ? "Der Punkt liegt in der Kreisebene und im Äußeren des Kreises."
                                     : "Der Punkt liegt in der Kreisebene und im Inneren des Kreises.");
        erwarteNahe(gezeigteZahl(wert(1, 0)), abs(gross(d)), "Abstand");
        erwartePunkt(1, gross(k.m), "M");
        erwartePunkt(2, gross(x), "S");
    }
}

// A line, a ray and a segment against a circle typed by centre, radius and
// normal: a secant in the circle's plane; a tangent moved 10^(-7) ... 10^(-25) out of
// or into the circle in its plane; a line through the plane that far
// inside or outside the circle. The verdict and every common point.
TEST_F(R3ZufallTest, GeradeHalbgeradeStreckeUndKreis)
{
    enum { gerade, halbgerade, strecke };
    struct TText {
        const char *zweiPunkte, *tangente, *vorbei, *einmal, *innen, *aussen;
    };
    const TText texte[] = {
        {"Die Gerade schneidet den Kreis in zwei Punkten",
         "Die Gerade liegt in der Kreisebene und ist Tangente an den Kreis.",
         "Die Gerade liegt in der Kreisebene und schneidet den Kreis nicht.", "Die Gerade schneidet den Kreis einmal.",
         "Die Gerade schneidet die Kreisebene im Inneren des Kreises.",
         "Die Gerade schneidet die Kreisebene im Äußeren des Kreises."},
        {"Die Halbgerade schneidet den Kreis in zwei Punkten",
         "Die Halbgerade liegt in der Kreisebene und berührt den Kreis.", "Die Halbgerade liegt im Kreisäußeren",
         "Die Halbgerade liegt nicht in der Kreisebene und schneidet den Kreis einmal",
         "Die Halbgerade schneidet die Kreisebene im Inneren des Kreises.",
         "Die Halbgerade schneidet die Kreisebene im Äußeren des Kreises."},
        {"Die Strecke liegt in der Kreisebene und schneidet den Kreis zweimal",
         "Die Strecke liegt in der Kreisebene, berührt den Kreis und ist somit Teil einer Tangente",
         "Die Strecke liegt vollständig im Kreisäußeren",
         "Die Strecke liegt nicht in der Kreisebene und schneidet den Kreis einmal",
         "Die Strecke schneidet das Innere des Kreises", "Die Strecke schneidet das Äußere des Kreises"},
    };
    for (int fall = 0; fall < 180; ++fall) {
        const int objekt = fall % 3;
        const int form = (fall / 3) % 3;
        const int art = (fall / 9) % 3;
        const TKreis k = kreisBei(ganz(0, 12));
        const auto [rho, tau] = radiusUndTangente(k);
        const mpq_class d = art == 0 ? mpq_class(0) : daneben();
        // The object runs from o in the direction u (a segment to o + 2u).
        Q3 o, u;
        std::vector<std::array<Gross, 3>> soll;
        const char* urteil = nullptr;
        const TText& t = texte[objekt];
        if (art == 0) {
            // Through two circle points, starting before the first.
            const Q3 x1 = k.punkt(einheitsPunkt()), x2 = k.punkt(einheitsPunkt());
            if (x1 == x2)
                continue;
            const Q3 w = differenz(x2, x1);
            o = differenz(x1, mal(abs(lang(-1).q), w));
            u = mal(1 + abs(lang(0).q), w);
            urteil = t.zweiPunkte;
            soll = {gross(x1), gross(x2)};
        } else if (art == 1) {
            // The tangent at X moved by d along the radius.
            const Q3 y = summe(k.m, mal(k.r + d, rho));
            const mpq_class lambda = k.r * (2 + abs(lang(-1).q));
            o = differenz(y, mal(lambda, tau));
            u = mal(lambda, tau);
            urteil = sgn(d) == 0 ? t.tangente : sgn(d) > 0 ? t.vorbei : t.zweiPunkte;
            soll = sehnenPunkte(k.m, k.r, k.r + d, rho, tau);
        } else {
            // Through the plane at M + (r + d)*rho, slanted along the radius.
            const Q3 y = summe(k.m, mal(k.r + d, rho));
            const Q3 w = summe(mal(k.r * abs(lang(0).q), k.n), mal(k.r * lang(-1).q, rho));
            o = differenz(y, w);
            u = mal(1 + abs(lang(-1).q), w);
            urteil = sgn(d) == 0 ? t.einmal : sgn(d) < 0 ? t.innen : t.aussen;
            // A segment names no point where it only crosses the disc.
            if (sgn(d) == 0 || objekt != strecke)
                soll = {gross(y)};
        }
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Objekt " + std::to_string(objekt) + ", Form " +
                     std::to_string(form) + ", Art " + std::to_string(art) + ", d = " + dezimalText(d));
        if (objekt == strecke) {
            waehle(B::berechneStreckeKreisR3);
            streckeSetzen(1, o, summe(o, mal(2, u)));
            kreisSetzen(1, form, k);
        } else {
            waehle(objekt == gerade ? B::berechneKreisGeradeR3 : B::berechneKreisHalbgeradeR3);
            geradeSetzen(1, punktAus(o), punktAus(u), fall % 2 == 0);
            kreisSetzen(2, form, k);
        }
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m[0], urteil);
        erwarteSchnittpunkte(2, soll);
    }
}

// A circle typed by centre, radius and normal against a plane
// perpendicular to one of its radii, 10^(-7) ... 10^(-25) inside or outside
// the touching position, the plane in each of its four forms: the verdict
// and the common points.
TEST_F(R3ZufallTest, KreisUndEbene)
{
    waehle(B::berechneKreisEbeneR3);
    for (int fall = 0; fall < 96; ++fall) {
        const int form = fall % 4;
        const TKreis k = kreisBei(ganz(0, 12));
        const auto [rho, tau] = radiusUndTangente(k);
        const mpq_class d = daneben();
        // The plane crosses the radius through rho at a = r + d.
        const mpq_class a = k.r + d;
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Form " + std::to_string(form) + ", d = " + dezimalText(d));
        ebeneSetzen(form, punktAus(summe(k.m, mal(a, rho))), punktAus(mal(lang(0).q, k.n)),
                    punktAus(mal(lang(0).q, tau)));
        kreisSetzen(2, (fall / 4) % 3, k);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m[0], sgn(d) == 0  ? "Der Kreis berührt die Ebene in einem Punkt."
                        : sgn(d) > 0 ? "Der Kreis liegt schneidet die Ebene nicht."
                                     : "Der Kreis schneidet die Ebene in zwei Punkten");
        // The touching point, or the two ends of the chord.
        erwarteSchnittpunkte(2, sehnenPunkte(k.m, k.r, a, rho, tau));
    }
}

// Two circles of one plane, the second 10^(-7) ... 10^(-25) nearer or
// farther than touching the first from outside, each circle in any of its
// forms: the verdict and the common points.
TEST_F(R3ZufallTest, ZweiKreiseInEinerEbene)
{
    waehle(B::berechneZweiKreiseR3);
    for (int fall = 0; fall < 90; ++fall) {
        const TKreis k = kreisBei(ganz(0, 12));
        const auto [rho, tau] = radiusUndTangente(k);
        const mpq_class d = daneben();
        const mpq_class r2 = abs(lang(ganz(0, 12)).q);
        const mpq_class abstand = k.r + r2 + d;
        // The common chord crosses the line of the centres at a from M.
        const mpq_class a = (abstand * abstand + k.r * k.r - r2 * r2) / (2 * abstand);
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", d = " + dezimalText(d));
        kreisSetzen(1, fall % 3, k);
        kreisSetzen(2, (fall / 3) % 3, TKreis{summe(k.m, mal(abstand, rho)), r2, rho, tau, k.n});
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m[0], sgn(d) == 0  ? "Die Kreise liegen in derselben Ebene und berühren sich von außen."
                        : sgn(d) > 0 ? "Die Kreise liegen in derselben Ebene und schneiden sich nicht."
                                     : "Die Kreise liegen in derselben Ebene und schneiden sich.");
        // The touching point (a = r when d = 0), or the two ends of the
        // common chord.
        erwarteSchnittpunkte(1, sehnenPunkte(k.m, k.r, a, rho, tau));
    }
}

// A line, a ray and a segment against a sphere in each of its forms: a
// secant through two sphere points; a tangent moved 10^(-7) ... 10^(-25)
// out of or into the sphere; a ray or segment ending or starting that far
// before or past a sphere point. The verdict, every common point and the
// distance of a line that misses.
TEST_F(R3ZufallTest, GeradeHalbgeradeStreckeUndKugel)
{
    enum { gerade, halbgerade, strecke };
    for (int fall = 0; fall < 180; ++fall) {
        const int objekt = fall % 3;
        const int art = (fall / 9) % 3;
        const int form = (fall / 3) % 3;
        if (art == 2 && objekt == gerade)
            continue;
        const TKreis k = kreisBei(ganz(0, 12));
        const auto [rho, tau] = radiusUndTangente(k);
        const mpq_class d = art == 0 ? mpq_class(0) : daneben();
        // Two sphere points: one on the equator of the frame, one a pole
        // turned by a second frame.
        const Q3 x1 = k.punkt(einheitsPunkt());
        const Q3 x2 = summe(k.m, mal(k.r, rahmen()[2]));
        if (x1 == x2)
            continue;
        const Q3 w = differenz(x2, x1);
        // The object runs from o in the direction u (a segment to o + u).
        Q3 o, u;
        const char* urteil = nullptr;
        std::vector<std::array<Gross, 3>> soll;
        mpq_class abstand = 0;
        if (art == 0 || art == 2) {
            const mpq_class vor = abs(lang(-1).q);
            o = differenz(x1, mal(vor, w));
            u = mal(vor + 1 + abs(lang(0).q), w);
            soll = {gross(x1), gross(x2)};
            urteil = objekt == gerade       ? "Gerade und Kugel schneiden sich in zwei Punkten"
                     : objekt == halbgerade ? "Die Halbgerade schneidet die Kugel zweimal"
                                            : "Es existieren zwei Schnittpunkte";
            if (art == 2 && objekt == halbgerade) {
                // The ray starts at x1 + d*w, before (d < 0) or behind
                // (d > 0) the first sphere point.
                o = summe(x1, mal(d, w));
                if (sgn(d) > 0) {
                    urteil = "Die Halbgerade schneidet die Kugel einmal";
                    soll = {gross(x2)};
                } else if (sgn(d) == 0) {
                    urteil = nullptr;
                }
            } else if (art == 2) {
                // The segment ends at x1 + d*w, inside (d > 0) or short of
                // (d < 0) the sphere.
                u = differenz(summe(x1, mal(d, w)), o);
                soll = {gross(x1)};
                urteil = sgn(d) > 0    ? "Es existiert ein Schnittpunkt"
                         : sgn(d) == 0 ? "Die Strecke schneidet die Kugel einmal von außen"
                                       : "Die Strecke liegt außerhalb der Kugel";
                if (sgn(d) < 0)
                    soll.clear();
            }
        } else {
            // The tangent at M + r*rho moved by d along rho.
            const Q3 y = summe(k.m, mal(k.r + d, rho));
            const mpq_class lambda = k.r * (1 + abs(lang(-1).q));
            o = differenz(y, mal(lambda, tau));
            u = mal(2 * lambda, tau);
            // The touching point, none, or the two ends of the chord.
            soll = sehnenPunkte(k.m, k.r, k.r + d, rho, tau);
            if (sgn(d) == 0) {
                urteil = objekt == gerade       ? "Gerade und Kugel berühren sich"
                         : objekt == halbgerade ? "Die Halbgerade ist Tangente an die Kugel"
                                                : "Die Strecke berührt die Kugel";
            } else if (sgn(d) > 0) {
                urteil = objekt == gerade       ? "Gerade und Kugel schneiden sich nicht"
                         : objekt == halbgerade ? "Die Halbgerade liegt vollständig im Äußeren der Kugel"
                                                : "Die Strecke liegt außerhalb der Kugel";
                abstand = d;
            } else {
                urteil = objekt == gerade       ? "Gerade und Kugel schneiden sich in zwei Punkten"
                         : objekt == halbgerade ? "Die Halbgerade schneidet die Kugel zweimal"
                                                : "Es existieren zwei Schnittpunkte";
            }
        }
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Objekt " + std::to_string(objekt) + ", Form " +
                     std::to_string(form) + ", Art " + std::to_string(art) + ", d = " + dezimalText(d));
        if (objekt == strecke) {
            waehle(B::berechneStreckeKugelR3);
            streckeSetzen(1, o, summe(o, u));
            kugelSetzen(1, form, k);
        } else {
            waehle(objekt == gerade ? B::berechneKugelGeradeR3 : B::berechneKugelHalbGeradeR3);
            geradeSetzen(1, punktAus(o), punktAus(u), fall % 2 == 0);
            kugelSetzen(2, form, k);
        }
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        if (urteil == nullptr) {
            // Starting on the sphere and running into it.
            EXPECT_THAT(m[0], ::testing::HasSubstr("Die Halbgerade schneidet die Kugel im Punkte"));
            erwartePunkt(1, gross(x2), "S1");
            erwartePunkt(2, gross(x1), "S2");
            continue;
        }
        EXPECT_EQ(m[0], urteil);
        erwarteSchnittpunkte(1, soll);
        if (sgn(abstand) != 0 && objekt == gerade)
            erwarteNahe(gezeigteZahl(wert(1, 0)), gross(abstand), "Abstand");
    }
}

// The common points of a circle (centre C, radius rho, frame e1, e2) with
// a circle of its plane around C + a*e1 of radius s, or none.
std::vector<std::array<Gross, 3>> kreisSchnitt(const TKreis& k, const mpq_class& a, const mpq_class& s)
{
    return sehnenPunkte(k.m, k.r, (a * a + k.r * k.r - s * s) / (2 * a), k.e1, k.e2);
}

// A circle against a sphere that cuts its plane in a circle of radius 4t
// at the height 3t (sphere radius 5t, up to 10^6 times the circle),
// touching the circle from outside, from inside, or around it; and a
// sphere touching the circle's plane inside or outside the circle; each
// also moved 10^(-7) ... 10^(-25) off touching. Sphere and circle in each
// of their forms: the verdict and the common points.
TEST_F(R3ZufallTest, KreisUndKugel)
{
    waehle(B::berechneKreisKugelR3);
    for (int fall = 0; fall < 150; ++fall) {
        const int art = fall % 5;
        const TKreis k = kreisBei(ganz(0, 12));
        const mpq_class d = daneben();
        // The sphere up to 10^6 times the size of the circle.
        mpq_class t = k.r * abs(lang(ganz(-1, 6)).q);
        mpq_class a, hoehe;
        const char* urteil = nullptr;
        std::vector<std::array<Gross, 3>> soll;
        if (art <= 2) {
            // The cut circle (radius s = 4t) around C + a*e1.
            if (art == 1)
                t = k.r * abs(lang(-1).q) / 8;
            if (art == 2)
                t = k.r * (1 + abs(lang(0).q)) / 4;
            const mpq_class s = 4 * t;
            hoehe = 3 * t;
            a = art == 0 ? mpq_class(k.r + s + d) : art == 1 ? mpq_class(k.r - s + d) : mpq_class(s - k.r + d);
            soll = kreisSchnitt(k, a, s);
            if (sgn(d) == 0)
                urteil = art == 0   ? "Der Kreis berührt die Kugel von außen"
                         : art == 1 ? "Die Kugel berührt den Kreis von innen"
                                    : "Der Kreis berührt die Kugel von innen";
            else if (art == 0)
                urteil = sgn(d) > 0 ? "Die Kugel schneidet die Kreisebene im Äußeren des Kreises"
                                    : "Der Kreis schneidet die Kugel zweimal";
            else if (art == 1)
                urteil = sgn(d) > 0 ? "Der Kreis schneidet die Kugel zweimal"
                                    : "Die Kugel schneidet die Kreisebene im Inneren des Kreises";
            else
                urteil = sgn(d) > 0 ? "Der Kreis schneidet die Kugel zweimal"
                                    : "Der Kreis liegt im Inneren der Kugel und berührt die Kugel nicht von innen";
        } else {
            // The sphere (radius 5t) touches the plane at C + a*e1, inside
            // or outside the circle, or is d off it.
            // Near touching, the cut circle's radius is about sqrt(10*t*|d|).
            t = k.r * abs(lang(-1).q);
            a = art == 3 ? mpq_class(k.r * abs(lang(-1).q) / 2) : mpq_class(k.r * (1 + abs(lang(0).q)));
            hoehe = 5 * t + d;
            if (sgn(d) > 0)
                urteil = "Die Kugel liegt außerhalb der Kreisebene";
            else if (sgn(d) == 0)
                urteil = art == 3 ? "Die Kugel berührt die Kreisebene im Inneren des Kreises"
                                  : "Die Kugel berührt die Kreisebene im Äußeren des Kreises";
            else
                urteil = art == 3 ? "Die Kugel schneidet die Kreisebene im Inneren des Kreises"
                                  : "Die Kugel schneidet die Kreisebene im Äußeren des Kreises";
        }
        const mpq_class seite = ganz(0, 1) == 1 ? mpq_class(1) : mpq_class(-1);
        const Q3 mk = summe(k.m, summe(mal(a, k.e1), mal(seite * hoehe, k.n)));
        const TKreis kugel{mk, 5 * t, k.e1, k.e2, k.n};
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Art " + std::to_string(art) + ", d = " + dezimalText(d));
        kugelSetzen(1, (fall / 5) % 3, kugel);
        kreisSetzen(2, (fall / 15) % 3, k);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m[0], urteil);
        erwartePunkt(1, gross(k.m), "M");
        erwarteSchnittpunkte(2, soll);
    }
}

// Two circles in different planes: the second stands upright on the
// first's plane, its plane through the first centre along e1. It crosses
// that line 10^(-7) ... 10^(-25) outside or inside the first circle's rim,
// or touches the first plane that far from it, inside or outside the first
// circle. Each circle in any of its forms: the verdict and the common
// point.
TEST_F(R3ZufallTest, ZweiKreiseInVerschiedenenEbenen)
{
    waehle(B::berechneZweiKreiseR3);
    for (int fall = 0; fall < 90; ++fall) {
        const int art = fall % 3;
        const TKreis k = kreisBei(ganz(0, 12));
        const mpq_class d = daneben();
        // Near touching, circle 2 crosses the first plane within about
        // sqrt(10*t*|d|) of the touching point.
        const mpq_class t = art == 0 ? mpq_class(abs(lang(ganz(0, 12)).q)) : mpq_class(k.r * abs(lang(-1).q));
        // Circle 2: centre C + b*e1 + c*n, radius 5t, in the plane of e1
        // and n.
        mpq_class b, c;
        const char* urteil = nullptr;
        std::vector<std::array<Gross, 3>> soll;
        if (art == 0) {
            // Its nearer crossing with the line is at rho + d.
            c = 3 * t;
            b = k.r + 4 * t + d;
            urteil = sgn(d) > 0    ? "Die Kreise liegen in verschiedenen Ebenen und schneiden sich nicht."
                     : sgn(d) == 0 ? "Die Kreise liegen in verschiedenen Ebenen und schneiden sich."
                                   : "Die Kreise liegen in verschiedenen Ebenen und sind miteinander verkettet";
            if (sgn(d) == 0)
                soll = {gross(summe(k.m, mal(k.r, k.e1)))};
        } else {
            // It touches the first plane (d = 0) at C + b*e1.
            c = 5 * t + d;
            b = art == 1 ? mpq_class(k.r * lang(-1).q / 2) : mpq_class(k.r * (1 + abs(lang(0).q)));
            if (sgn(d) > 0 || (sgn(d) < 0 && art == 2))
                urteil = "Die Kreise liegen in verschiedenen Ebenen und schneiden sich nicht.";
            else if (sgn(d) < 0)
                urteil = "Die Kreise liegen in verschiedenen Ebenen. Der 2. Kreis durchdringt das Innere des 1. Kreises";
            else
                urteil = art == 1 ? "Die Kreise liegen in verschiedenen Ebenen. Der 2. Kreis berührt die Kreisebene "
                                    "des 1. Kreises in dessen Inneren"
                                  : "Die Kreise liegen in verschiedenen Ebenen. Der 2. Kreis berührt die Kreisebene "
                                    "des 1. Kreises in dessen Äußeren";
            if (sgn(d) == 0)
                soll = {gross(summe(k.m, mal(b, k.e1)))};
        }
        const mpq_class seite = ganz(0, 1) == 1 ? mpq_class(1) : mpq_class(-1);
        const TKreis k2{summe(k.m, summe(mal(b, k.e1), mal(seite * c, k.n))), 5 * t, k.e1, k.n, k.e2};
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Art " + std::to_string(art) + ", d = " + dezimalText(d));
        kreisSetzen(1, (fall / 3) % 3, k);
        kreisSetzen(2, (fall / 9) % 3, k2);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m[0], urteil);
        erwarteSchnittpunkte(1, soll);
    }
}

// A point on a sphere or 10^(-7) ... 10^(-25) off it along a radius, the
// sphere in each of its forms (centre and radius, centre and a point,
// four points): the verdict, the distance and the nearest sphere point.
TEST_F(R3ZufallTest, PunktUndKugelInJederForm)
{
    waehle(B::berechnePunktKugelR3);
    for (int fall = 0; fall < 60; ++fall) {
        const int form = fall % 3;
        const TKreis kugel = kreisBei(ganz(0, 12));
        const Q3 u = kugel.richtung(einheitsPunkt());
        const mpq_class d = daneben();
        const Q3 p = summe(kugel.m, mal(kugel.r + d, u));
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Form " + std::to_string(form) + ", d = " + dezimalText(d));
        kugelSetzen(1, form, kugel);
        punktSetzen("StringGridR3Punkte", 1, punktAus(p));
        const std::vector<std::string> memo = rechne();
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], kugelLage(d));
        if (sgn(d) == 0) {
            EXPECT_EQ(wert(1, 0), "0");
            continue;
        }
        erwarteNahe(gezeigteZahl(wert(1, 0)), abs(gross(d)), "Abstand");
        erwartePunkt(2, gross(summe(kugel.m, mal(kugel.r, u))), "S");
    }
}

// A plane touching a sphere, or moved 10^(-7) ... 10^(-25) along the radius
// into or out of it, the plane and the sphere in each of their forms: the
// verdict, the touching point, the distance and the radius of the section
// circle.
TEST_F(R3ZufallTest, EbeneUndKugelInJederForm)
{
    waehle(B::berechneKugelEbeneR3);
    for (int fall = 0; fall < 72; ++fall) {
        const int form = fall % 4;
        const TKreis kugel = kreisBei(ganz(0, 12));
        const auto [rho, tau] = radiusUndTangente(kugel);
        const mpq_class d = daneben();
        const Q3 a = summe(kugel.m, mal(kugel.r + d, rho));
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Form " + std::to_string(form) + ", d = " + dezimalText(d));
        ebeneSetzen(form, punktAus(a), punktAus(mal(lang(0).q, tau)), punktAus(mal(lang(0).q, kugel.n)));
        kugelSetzen(2, (fall / 4) % 3, kugel);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        if (sgn(d) == 0) {
            EXPECT_EQ(m[0], "Die Ebene berührt die Kugel");
            erwartePunkt(1, gross(a), "B");
        } else if (sgn(d) > 0) {
            EXPECT_EQ(m[0], "Die Ebene schneidet die Kugel nicht");
            erwarteNahe(gezeigteZahl(wert(1, 0)), gross(d), "Abstand");
        } else {
            EXPECT_EQ(m[0], "Die Ebene schneidet die Kugel in einem Kreis");
            erwarteNahe(gezeigteZahl(wert(1, 2)), sqrt(gross(kugel.r * kugel.r - (kugel.r + d) * (kugel.r + d))),
                        "Kreisradius");
            erwartePunkt(1, gross(a), "M");
        }
    }
}

// Two spheres touching from outside, or the first inside the second
// touching it, or either moved 10^(-7) ... 10^(-25) along the line of the
// centres, each sphere in each of its forms: the verdict, the touching
// point, and the centre and radius of the section circle.
TEST_F(R3ZufallTest, ZweiKugelnInJederForm)
{
    waehle(B::berechneZweiKugelnR3);
    for (int fall = 0; fall < 72; ++fall) {
        const bool innen = fall % 2 == 1;
        const TKreis k = kreisBei(ganz(0, 12));
        const Q3 rho = k.richtung(einheitsPunkt());
        const mpq_class d = daneben();
        const mpq_class r2 = innen ? mpq_class(k.r * (1 + abs(lang(0).q))) : mpq_class(abs(lang(ganz(0, 12)).q));
        const mpq_class abstand = (innen ? mpq_class(r2 - k.r) : mpq_class(k.r + r2)) + d;
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", d = " + dezimalText(d));
        kugelSetzen(1, (fall / 2) % 3, k);
        kugelSetzen(2, (fall / 6) % 3, TKreis{summe(k.m, mal(abstand, rho)), r2, k.e1, k.e2, k.n});
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        if (sgn(d) == 0) {
            EXPECT_EQ(m[0], innen ? "Die Kugeln berühren sich innen" : "Die Kugeln berühren sich außen");
            erwartePunkt(1, gross(summe(k.m, mal(innen ? mpq_class(-k.r) : k.r, rho))), "B");
        } else if ((sgn(d) > 0) != innen) {
            EXPECT_EQ(m[0], innen ? "Die Kugeln liegen ineinander" : "Die Kugeln liegen auseinander");
        } else {
            EXPECT_EQ(m[0], "Die Kugeln haben einen gemeinsamen Schnittkreis");
            // The section circle around M + a*rho.
            const mpq_class a = (abstand * abstand + k.r * k.r - r2 * r2) / (2 * abstand);
            erwartePunkt(1, gross(summe(k.m, mal(a, rho))), "M");
            erwarteNahe(gezeigteZahl(wert(1, 2)), sqrt(gross(k.r * k.r - a * a)), "Kreisradius");
        }
    }
}

// Spherical segments, sectors and zones at 10^(-9), 1 and 10^12, the sphere
// in each of its forms (by centre and point also with a radius that is the
// root of a rational), the circle's centre P a random distance from the
// centre or 10^(-20) of r below the surface, the zone's base near the far
// pole or a hair from the top: every shown measure within one rounding of
// the exact value.
TEST_F(R3ZufallTest, KugelteileDuennUndWeitDraussen)
{
    const Gross pi = boost::math::constants::pi<Gross>();
    const std::array<int, 3> groessen{-9, 0, 12};
    for (int fall = 0; fall < 36; ++fall) {
        const int groesse = groessen[static_cast<std::size_t>(fall % 3)];
        const int form = (fall / 3) % 3;
        const bool duenn = fall % 2 == 0;
        TKreis kugel = kreisBei(groesse);
        // The direction from M to P, of length 1 or, for a sphere by centre
        // and point, the point itself (r^2 rational, r perhaps not).
        Q3 u = kugel.richtung(einheitsPunkt());
        mpq_class r2 = kugel.r * kugel.r;
        const bool wurzelRadius = form == 1 && fall % 4 < 2;
        if (wurzelRadius) {
            u = werte(punktBei(groesse));
            r2 = skalar(u, u);
        }
        const Gross r = wurzelRadius ? sqrt(gross(r2)) : gross(kugel.r);
        // P = M + s*u: |MP| = s*r with the sphere point at s = 1.
        const mpq_class s = duenn ? mpq_class(1 - zehnHoch(-20)) : mpq_class(mpq_class(ganz(1, 99), 100));
        const Q3 p = summe(kugel.m, mal(s, wurzelRadius ? u : mal(kugel.r, u)));
        const Gross d = gross(s) * r;
        const Gross h = r - d;
        const Gross r1 = sqrt(gross(r2 - s * s * r2));
        SCOPED_TRACE("Fall " + std::to_string(fall) + ", Form " + std::to_string(form) + ", 10^" +
                     std::to_string(groesse) + (duenn ? ", dünn" : ""));
        const auto eingeben = [&](B aufgabe) {
            waehle(aufgabe);
            if (wurzelRadius)
                kugelDurchPunktSetzen(1, kugel.m, summe(kugel.m, u));
            else
                kugelSetzen(1, form, kugel);
            punktSetzen("StringGridR3Punkte", 1, punktAus(p));
        };
        const auto zahlIn = [&](int grid, int c) { return gezeigteZahl(wert(grid, c)); };

        eingeben(B::kugelSegmentAngebenR3);
        rechne();
        erwarteNahe(zahlIn(1, 2), r1, "Segmentradius");
        erwarteNahe(zahlIn(1, 1), h, "Höhe");
        erwarteNahe(zahlIn(2, 1), pi * h * h * (3 * r - h) / 3, "Volumen");
        erwarteNahe(zahlIn(2, 2), 2 * pi * r * h, "Mantel");
        erwarteNahe(zahlIn(1, 3), pi * r1 * r1, "Grundfläche");
        erwarteNahe(zahlIn(2, 3), pi * h * (4 * r - h), "Oberfläche");
        erwarteNahe(zahlIn(2, 4), 2 * asin(r1 / r) * 180 / pi, "Mittelpunktswinkel");

        eingeben(B::KugelSektorAngebenR3);
        rechne();
        erwarteNahe(zahlIn(1, 2), r1, "Sektorradius");
        erwarteNahe(zahlIn(2, 1), 2 * pi * r * r * h / 3, "Volumen");
        erwarteNahe(zahlIn(2, 2), pi * r * r1, "Mantel");
        erwarteNahe(zahlIn(2, 3), pi * r * (2 * h + r1), "Oberfläche");
        erwarteNahe(zahlIn(1, 3), 2 * pi * r * h, "Kappenfläche");

        // The zone's height: a random fraction of r, 10^(-20) of r, or up
        // to 10^(-20)*r short of the far pole (h < |MP| + r).
        const int art = (fall / 2) % 3;
        mpq_class hq;
        if (art == 0)
            hq = mpq_class(ganz(1, 99), 100) * (wurzelRadius ? abs(u[0]) : kugel.r);
        else if (art == 1 && !wurzelRadius)
            hq = kugel.r * zehnHoch(-20);
        else if (!wurzelRadius)
            hq = kugel.r * (s + 1 - zehnHoch(-20));
        else
            hq = abs(u[0]) * zehnHoch(-20);
        const Gross hz = gross(hq);
        const Gross unten = d - hz;  // signed distance of the base circle from M
        const Gross g1 = r * r - unten * unten;
        const Gross g2 = gross(r2) - gross(s * s * r2);
        eingeben(B::kugelZoneAngebenR3);
        tippen("LabeledEditR3FaktorPunkte", dezimalText(hq).c_str());
        rechne();
        erwarteNahe(zahlIn(1, 2), sqrt(g2), "Deckradius");
        erwarteNahe(zahlIn(1, 4), sqrt(g1), "Grundradius");
        erwarteNahe(zahlIn(2, 1), pi * hz / 6 * (3 * g1 + 3 * g2 + hz * hz), "Volumen");
        erwarteNahe(zahlIn(2, 2), 2 * pi * r * hz, "Mantel");
        erwarteNahe(zahlIn(1, 3), pi * g2, "Deckfläche");
        erwarteNahe(zahlIn(1, 1), pi * g1, "Grundfläche");
        erwarteNahe(zahlIn(2, 3), pi * (2 * r * hz + g1 + g2), "Oberfläche");
    }
}

}  // namespace test_r3zufallTest
