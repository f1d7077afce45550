// Seeded figures of the plane-geometry tab with 20 to 40 significant digits
// at magnitudes 1 ... 10^12 and near misses 10^(-7) ... 10^(-25): every
// verdict right and every shown distance within the digits shown of the
// exact value, which is known from the construction of the data.

#include "tests/plane/ui/r2TabFixture.h"

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace test_r2ZufallTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// q (a finite decimal of at most 200 places) as typed, with a decimal comma.
std::string dezimal(const mpq_class& q)
{
    constexpr int stellen = 200;
    mpz_class zehn;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, stellen);
    const mpq_class skaliert = q * zehn;
    EXPECT_EQ(skaliert.get_den(), 1);
    mpz_class z = skaliert.get_num();
    const bool negativ = z < 0;
    if (negativ)
        z = -z;
    std::string s = z.get_str();
    if (s.size() <= stellen)
        s.insert(0, stellen + 1 - s.size(), '0');
    std::string ganz = s.substr(0, s.size() - stellen), bruch = s.substr(s.size() - stellen);
    while (!bruch.empty() && bruch.back() == '0')
        bruch.pop_back();
    return (negativ ? "-" : "") + ganz + (bruch.empty() ? "" : "," + bruch);
}

mpq_class zehnHoch(int e)
{
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(e)));
    return e >= 0 ? mpq_class(z) : mpq_class(1, z);
}

// A number of `ziffern` significant digits in [10^e, 10^(e+1)).
mpq_class zufallsZahl(std::mt19937_64& zufall, int ziffern, int e)
{
    std::string s(1, static_cast<char>('1' + zufall() % 9));
    for (int i = 1; i < ziffern; ++i)
        s += static_cast<char>('0' + zufall() % 10);
    return mpq_class(mpz_class(s)) * zehnHoch(e - ziffern + 1);
}

// A shown number ("-1,5", "1,23*10^(-20)", "10^(-9)", "3,4*10^24") as an
// exact rational.
mpq_class gezeigtExakt(std::string t)
{
    int exponent = 0;
    bool nurPotenz = false;
    if (const auto i = t.find("10^"); i != std::string::npos) {
        exponent = std::stoi(t.substr(t.compare(i, 4, "10^(") == 0 ? i + 4 : i + 3));
        nurPotenz = i == 0;
        t = i >= 1 ? t.substr(0, i - 1) : std::string();
    }
    mpq_class m(1);
    if (!nurPotenz) {
        const bool negativ = !t.empty() && t[0] == '-';
        std::string ziffern = negativ ? t.substr(1) : t;
        int stellen = 0;
        if (const auto k = ziffern.find(','); k != std::string::npos) {
            stellen = static_cast<int>(ziffern.size() - k - 1);
            ziffern.erase(k, 1);
        }
        mpz_class z;
        if (ziffern.empty() || z.set_str(ziffern, 10) != 0) {
            ADD_FAILURE() << "no number: " << t;
            return 0;
        }
        m = mpq_class(negativ ? mpz_class(-z) : z) * zehnHoch(-stellen);
    }
    return m * zehnHoch(exponent);
}

// The shown text agrees with the exact value x to its `ziffern` significant
// digits: within half a unit of the last of them (and the rounding of the
// 80-bit value written).
::testing::AssertionResult stelleFuerStelle(const std::string& text, const mpq_class& x, int ziffern = 15)
{
    const mpq_class w = gezeigtExakt(text);
    if (x == 0)
        return w == 0 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << text << " statt 0";
    const int k = static_cast<int>(std::floor(std::log10(std::fabs(x.get_d()))));
    const mpq_class erlaubt = mpq_class(51, 100) * zehnHoch(k - ziffern + 1);
    if (abs(w - x) <= erlaubt)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text << " statt " << x.get_d();
}

// f + u * sqrt(rad) (rad >= 0) with 512 bits, as a rational.
mpq_class mitWurzel(const mpq_class& f, const mpq_class& u, const mpq_class& rad)
{
    mpf_class w(rad, 512);
    w = sqrt(w);
    w *= mpf_class(u, 512);
    w += mpf_class(f, 512);
    return mpq_class(w);
}

TEST_F(R2TabTest, SeededPointsNearCirclesAndLines)
{
    std::mt19937_64 zufall(20261214);
    for (int fall = 0; fall < 48; ++fall) {
        const int e = static_cast<int>(zufall() % 13);           // magnitude 10^0 ... 10^12
        const int ziffern = 20 + static_cast<int>(zufall() % 21);  // 20 ... 40 digits
        const int j = 7 + static_cast<int>(zufall() % 19);       // near miss 10^(-7) ... 10^(-25)
        const int art = fall % 3;                                // outside, on, inside
        const mpq_class delta = art == 1 ? mpq_class(0) : (art == 0 ? zehnHoch(-j) : mpq_class(-zehnHoch(-j)));
        const mpq_class mx = zufallsZahl(zufall, ziffern, e), my = -zufallsZahl(zufall, ziffern, e);
        const mpq_class r = zufallsZahl(zufall, 20, 0);
        // P = M + (r + delta) * (3/5; 4/5): its distance from the circle is
        // |delta| exactly.
        const mpq_class px = mx + (r + delta) * mpq_class(3, 5), py = my + (r + delta) * mpq_class(4, 5);
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": M (" << dezimal(mx) << "; " << dezimal(my)
                                          << "), r " << dezimal(r) << ", delta " << dezimal(delta));

        rechnen(B::berechnePunktKreisR2, [&](TR2Tab& t) {
            punkte(t, {dezimal(px).c_str(), dezimal(py).c_str()});
            kreisEingeben(t, 1, dezimal(mx).c_str(), dezimal(my).c_str(), dezimal(r).c_str());
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        const char* lage = art == 0 ? " liegt im Äußeren des Kreises." : art == 1 ? " liegt auf dem Kreis." : " liegt im Inneren des Kreises.";
        EXPECT_TRUE(memo[0].ends_with(lage)) << memo[0];
        if (art != 1) {
            ASSERT_GE(memo.size(), 2U);
            const std::string vorne = "Der Abstand PA zum Kreis beträgt ";
            ASSERT_TRUE(memo[1].starts_with(vorne)) << memo[1];
            const long double d = zahlGelesen(memo[1].substr(vorne.size()));
            EXPECT_NEAR(static_cast<double>(d / std::pow(10.0L, -j)), 1.0, 2e-14) << memo[1];
        }

        // The same circle by its centre and the point M + r (3/5; 4/5) on it.
        const mpq_class kx = mx + r * mpq_class(3, 5), ky = my + r * mpq_class(4, 5);
        rechnen(B::berechnePunktKreisR2, [&](TR2Tab& t) {
            punkte(t, {dezimal(px).c_str(), dezimal(py).c_str()});
            wahl(t.kreis[0].mittelpunktPunkt);
            setzen(t.kreis[0].mittelpunktGrid, {{0, 1, dezimal(mx).c_str()}, {1, 1, dezimal(my).c_str()}});
            setzen(t.kreis[0].punkteGrid, {{1, 1, dezimal(kx).c_str()}, {2, 1, dezimal(ky).c_str()}});
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_TRUE(memo[0].ends_with(lage)) << memo[0];

        // The line through M and K, and the point K moved by delta across it
        // (along the normal (-4/5; 3/5)).
        const mpq_class qx = kx - delta * mpq_class(4, 5), qy = ky + delta * mpq_class(3, 5);
        rechnen(B::berechnePunktGeradeR2, [&](TR2Tab& t) {
            zweiPunkte(t, 1, dezimal(mx).c_str(), dezimal(my).c_str(), dezimal(kx).c_str(), dezimal(ky).c_str());
            punkte(t, {dezimal(qx).c_str(), dezimal(qy).c_str()});
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        const bool auf = std::any_of(memo.begin(), memo.end(),
                                     [](const std::string& z) { return z.ends_with("Der Punkt liegt auf der Geraden"); });
        EXPECT_EQ(auf, art == 1) << ::testing::PrintToString(memo);
    }
}


// The position of two circles whose radii are roots (a circle by its centre
// and a point, in coordinate form, through three points), seeded at
// magnitudes 10^(-9), 1 and 10^12 with near misses 10^(-7) ... 10^(-25) of
// the radii: radii s*sqrt(n) and t*sqrt(n) with centres g*w apart, |w|^2 = n,
// so that the gap of the circles is |g - (s +- t)| * sqrt(n) exactly and the
// points of the distance segment are rational.
TEST_F(R2TabTest, SeededTwoCirclesWithRootRadii)
{
    std::mt19937_64 zufall(20261215);
    const int richtungen[][2] = {{1, 2}, {2, 3}, {1, 3}, {3, 5}};
    const int groessen[] = {-9, 0, 12};
    for (int fall = 0; fall < 36; ++fall) {
        const int e = groessen[fall % 3];
        const int art = (fall / 3) % 6;  // apart, touching, crossing; then the same inside
        const bool innen = art >= 3;
        const int ziffern = 20 + static_cast<int>(zufall() % 21);
        const int er = e == -9 ? -9 : static_cast<int>(zufall() % 4);  // radii 10^er
        const int j = 7 + static_cast<int>(zufall() % 19);
        const auto& pq = richtungen[zufall() % 4];
        const mpq_class p(pq[0]), q(pq[1]);
        const mpq_class n = p * p + q * q;
        // w = (q; -p) (or its opposite), the point of circle 1 towards (p; q)
        const int sw = zufall() % 2 == 0 ? 1 : -1;
        const mpq_class wx = sw * q, wy = -sw * p;
        const mpq_class m1x = zufallsZahl(zufall, ziffern, e), m1y = -zufallsZahl(zufall, ziffern, e);
        const mpq_class s = zufallsZahl(zufall, 20, er), t = zufallsZahl(zufall, 20, er);
        const mpq_class eps = zehnHoch(er - j);
        const mpq_class grund = innen ? mpq_class(abs(s - t)) : mpq_class(s + t);
        const int lage = art % 3;  // 0 apart (inside), 1 touching, 2 crossing
        const mpq_class g = lage == 1 ? grund : (lage == 0) != innen ? mpq_class(grund + eps) : mpq_class(grund - eps);
        const mpq_class m2x = m1x + g * wx, m2y = m1y + g * wy;
        const int form1 = static_cast<int>(zufall() % 3), form2 = static_cast<int>(zufall() % 3);
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": M1 (" << dezimal(m1x) << "; " << dezimal(m1y)
                                          << "), s " << dezimal(s) << ", t " << dezimal(t) << ", g " << dezimal(g)
                                          << ", n " << n.get_str() << ", forms " << form1 << form2);

        // circle i about (mx; my) with the radius f*sqrt(n) in form `form`
        const auto kreis = [&](TR2Tab& tab, int i, int form, const mpq_class& mx, const mpq_class& my,
                               const mpq_class& f) {
            TR2Tab::TKreisEingabeFelder& k = tab.kreis[i - 1];
            switch (form) {
            case 0:
                wahl(k.mittelpunktPunkt);
                setzen(k.mittelpunktGrid, {{0, 1, dezimal(mx).c_str()}, {1, 1, dezimal(my).c_str()}});
                setzen(k.punkteGrid, {{1, 1, dezimal(mx + f * p).c_str()}, {2, 1, dezimal(my + f * q).c_str()}});
                break;
            case 1: {
                // 3x^2 + 3y^2 - 6 mx x - 6 my y = 3 (f^2 n - mx^2 - my^2)
                wahl(k.koordinatenform);
                const std::string a = "3", b = dezimal(-6 * mx), c = dezimal(-6 * my),
                                  d = dezimal(3 * (f * f * n - mx * mx - my * my));
                setzen(k.koordinatenGrid, {{0, 1, a.c_str()}, {1, 1, b.c_str()}, {2, 1, c.c_str()}, {3, 1, d.c_str()}});
                break;
            }
            default:
                wahl(k.punkte);
                setzen(k.punkteGrid, {{1, 1, dezimal(mx + f * p).c_str()}, {2, 1, dezimal(my + f * q).c_str()},
                                      {1, 2, dezimal(mx + f * q).c_str()}, {2, 2, dezimal(my - f * p).c_str()},
                                      {1, 3, dezimal(mx - f * p).c_str()}, {2, 3, dezimal(my - f * q).c_str()}});
                break;
            }
        };
        rechnen(B::berechneZweiKreiseR2, [&](TR2Tab& tab) {
            kreis(tab, 1, form1, m1x, m1y, s);
            kreis(tab, 2, form2, m2x, m2y, t);
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        const char* const saetze[] = {"Die Kreise liegen auseinander", "Die Kreise berühren sich außen",
                                      "Die Kreise schneiden sich in zwei Punkten", "Die Kreise liegen ineinander",
                                      "Die Kreise berühren sich innen", "Die Kreise schneiden sich in zwei Punkten"};
        EXPECT_EQ(memo[0], saetze[art]);
        const auto gezeigt = [&](int c, int r) { return tab.StringGridR2ErgebnisPunkte->cells(c, r).toStdString(); };
        // a radius the memo names is s*sqrt(n) or t*sqrt(n)
        for (const auto& [vorne, f] : {std::pair<std::string, mpq_class>{"Radius des 1. Kreises: ", s},
                                       std::pair<std::string, mpq_class>{"Radius des 2. Kreises: ", t}})
            for (const std::string& z : memo) {
                if (z.starts_with(vorne)) {
                    EXPECT_TRUE(stelleFuerStelle(z.substr(vorne.size()), mitWurzel(0, f, n)));
                }
            }
        if (lage == 2) {
            // they cut at M1 + c w +- sqrt(s^2 - c^2) (p; q) sw with
            // c = (g^2 + s^2 - t^2) / (2g)
            const mpq_class c = (g * g + s * s - t * t) / (2 * g);
            const mpq_class fx = m1x + c * wx, fy = m1y + c * wy, rad = s * s - c * c;
            const auto zeile = [&](int r, int v) {
                return stelleFuerStelle(gezeigt(1, r), mitWurzel(fx, v * sw * p, rad)) &&
                       stelleFuerStelle(gezeigt(2, r), mitWurzel(fy, v * sw * q, rad));
            };
            EXPECT_TRUE((zeile(1, 1) && zeile(2, -1)) || (zeile(1, -1) && zeile(2, 1)))
                << gezeigt(1, 1) << "; " << gezeigt(2, 1) << " and " << gezeigt(1, 2) << "; " << gezeigt(2, 2);
            continue;
        }
        // A1 = M1 +- s w (towards M2, or away from it when circle 1 is the
        // smaller one inside), A2 = M2 -+ t w; B = A1.
        const int v1 = innen && s < t ? -1 : 1;
        const int v2 = innen ? v1 : -1;
        EXPECT_TRUE(stelleFuerStelle(gezeigt(1, 1), m1x + v1 * s * wx));
        EXPECT_TRUE(stelleFuerStelle(gezeigt(2, 1), m1y + v1 * s * wy));
        if (lage == 1)
            continue;
        EXPECT_TRUE(stelleFuerStelle(gezeigt(1, 2), m2x + v2 * t * wx));
        EXPECT_TRUE(stelleFuerStelle(gezeigt(2, 2), m2y + v2 * t * wy));
        // the gap eps*sqrt(n), shown with three digits
        const std::string abstand = tab.StringGridR2Werte->cells(0, 1).toStdString();
        const long double wert = gezeigtExakt(abstand).get_d();
        const long double soll = eps.get_d() * std::sqrt(n.get_d());
        EXPECT_NEAR(static_cast<double>(wert / soll), 1.0, 5e-3) << abstand;
    }
}

// Lines (in every form a line is typed in), rays and segments against a
// circle and an ellipse (in every form each is typed in), and points
// against the ellipse, seeded: centres of 20 to 40 digits at 1 ... 10^12,
// the figures moved by 10^(-7) ... 10^(-25) of their size off the tangent
// at a rational rim point T. Each verdict follows from the construction;
// the distance of a missing line or ray is the offset, and the contact
// point is T, to every digit shown.
TEST_F(R2TabTest, SeededLinesRaysSegmentsAndPointsAgainstCirclesAndEllipses)
{
    std::mt19937_64 zufall(20261216);
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const auto gezeigt = [&](int c, int r) { return tab.StringGridR2ErgebnisPunkte->cells(c, r).toStdString(); };
    const auto beruehrpunktIst = [&](const mpq_class& x, const mpq_class& y) {
        EXPECT_TRUE(stelleFuerStelle(gezeigt(1, 1), x));
        EXPECT_TRUE(stelleFuerStelle(gezeigt(2, 1), y));
    };
    // the two points f +- sqrt(rad) u in the first two rows, in either order
    const auto schnittpunkteSind = [&](const mpq_class& fx, const mpq_class& fy, const mpq_class& ux,
                                       const mpq_class& uy, const mpq_class& rad) {
        const auto zeile = [&](int r, int v) {
            return stelleFuerStelle(gezeigt(1, r), mitWurzel(fx, v * ux, rad)) &&
                   stelleFuerStelle(gezeigt(2, r), mitWurzel(fy, v * uy, rad));
        };
        EXPECT_TRUE((zeile(1, 1) && zeile(2, -1)) || (zeile(1, -1) && zeile(2, 1)))
            << gezeigt(1, 1) << "; " << gezeigt(2, 1) << " and " << gezeigt(1, 2) << "; " << gezeigt(2, 2);
    };
    for (int fall = 0; fall < 48; ++fall) {
        const int e = static_cast<int>(zufall() % 13);
        const int ziffern = 20 + static_cast<int>(zufall() % 21);
        const int er = static_cast<int>(zufall() % 4);
        const int j = 7 + static_cast<int>(zufall() % 19);
        const int art = fall % 3;  // 0 misses, 1 touches, 2 cuts
        const mpq_class delta = art == 1 ? mpq_class(0) : art == 0 ? zehnHoch(-j) : mpq_class(-zehnHoch(-j));
        const mpq_class mx = zufallsZahl(zufall, ziffern, e), my = -zufallsZahl(zufall, ziffern, e);
        const int form = static_cast<int>(zufall() % 4);
        const int kreisForm = static_cast<int>(zufall() % 3);
        const int ellipsenForm = static_cast<int>(zufall() % 3);
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": M (" << t(mx) << "; " << t(my) << "), 10^" << er
                                          << ", delta " << t(delta) << ", forms " << form << kreisForm << ellipsenForm);

        // ---- the circle about M of radius r, T = M + r (3/5; 4/5) ----
        const mpq_class r = zufallsZahl(zufall, 20, er);
        const mpq_class tx = mx + r * mpq_class(3, 5), ty = my + r * mpq_class(4, 5);
        // Q = M + (r + delta*r) (3/5; 4/5) and the tangent direction (-4; 3)
        const mpq_class d = delta * r;
        const mpq_class qx = mx + (r + d) * mpq_class(3, 5), qy = my + (r + d) * mpq_class(4, 5);
        const mpq_class sx = qx + r * mpq_class(8, 5), sy = qy - r * mpq_class(6, 5);
        const mpq_class ex = qx - r * mpq_class(8, 5), ey = qy + r * mpq_class(6, 5);
        // where it cuts: Q +- sqrt(-2rd - d^2) (-4/5; 3/5)
        const mpq_class sehne = -2 * r * d - d * d;
        const auto kreisSchnitte = [&] { schnittpunkteSind(qx, qy, mpq_class(-4, 5), mpq_class(3, 5), sehne); };
        const auto kreis = [&](TR2Tab& tab, int i) {
            TR2Tab::TKreisEingabeFelder& k = tab.kreis[i - 1];
            switch (kreisForm) {
            case 0: kreisEingeben(tab, i, t(mx).c_str(), t(my).c_str(), t(r).c_str()); break;
            case 1:
                // 2x^2 + 2y^2 - 4 mx x - 4 my y = 2 (r^2 - mx^2 - my^2)
                wahl(k.koordinatenform);
                setzen(k.koordinatenGrid, {{0, 1, "2"}, {1, 1, t(-4 * mx).c_str()}, {2, 1, t(-4 * my).c_str()},
                                           {3, 1, t(2 * (r * r - mx * mx - my * my)).c_str()}});
                break;
            default:
                wahl(k.mittelpunktPunkt);
                setzen(k.mittelpunktGrid, {{0, 1, t(mx).c_str()}, {1, 1, t(my).c_str()}});
                setzen(k.punkteGrid, {{1, 1, t(tx).c_str()}, {2, 1, t(ty).c_str()}});
                break;
            }
        };
        // the line through Q along (-4; 3) in form `form`: through two of
        // its points, by a point and the slope -3/4, by slope and intercept,
        // and 3x + 4y = 3 qx + 4 qy (times 2)
        const auto gerade = [&](TR2Tab& tab, int i) {
            switch (form) {
            case 0: zweiPunkte(tab, i, t(sx).c_str(), t(sy).c_str(), t(qx).c_str(), t(qy).c_str()); break;
            case 1:
                wahl(tab.gerade[i - 1].punktSteigung);
                setzen(tab.gerade[i - 1].punkteGrid, {{1, 1, t(qx).c_str()}, {2, 1, t(qy).c_str()}});
                tab.gerade[i - 1].steigung->setText(QStringLiteral("-0,75"));
                break;
            case 2:
                wahl(tab.gerade[i - 1].abschnitt);
                tab.gerade[i - 1].steigung->setText(QStringLiteral("-0,75"));
                tab.gerade[i - 1].abschnittEdit->setText(QString::fromStdString(t(qy + qx * mpq_class(3, 4))));
                break;
            default:
                koordinaten(tab, i, "6", "8", t(6 * qx + 8 * qy).c_str());
                break;
            }
        };
        const char* const geradeKreis[] = {"Kreis und Gerade schneiden sich nicht", "Kreis und Gerade berühren sich",
                                           "Kreis und Gerade schneiden sich in zwei Punkten"};
        rechnen(B::berechneGeradeKreisR2, [&](TR2Tab& tab) {
            gerade(tab, 1);
            kreis(tab, 2);
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], geradeKreis[art]);
        const std::string abstand = "Ihr Abstand AB beträgt ";
        if (art == 0) {
            ASSERT_GE(memo.size(), 2U);
            EXPECT_TRUE(memo[1].starts_with(abstand) && stelleFuerStelle(memo[1].substr(abstand.size()), d)) << memo[1];
        } else if (art == 1) {
            beruehrpunktIst(tx, ty);
        } else {
            kreisSchnitte();
        }

        // the ray from S along (-4; 3) (its parameter form or two points)
        // and the segment from S to E, which pass Q
        const char* const halbgeradeKreis[] = {"Kreis und Halbgerade schneiden und berühren sich nicht",
                                               "Kreis und Halbgerade berühren sich",
                                               "Kreis und Halbgerade schneiden sich in zwei Punkten"};
        rechnen(B::berechneHalbGeradeKreisR2, [&](TR2Tab& tab) {
            if (form % 2 == 0)
                parameter(tab, 1, t(sx).c_str(), t(sy).c_str(), "-4", "3");
            else
                zweiPunkte(tab, 1, t(sx).c_str(), t(sy).c_str(), t(ex).c_str(), t(ey).c_str());
            kreis(tab, 2);
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], halbgeradeKreis[art]);
        if (art == 0) {
            ASSERT_GE(memo.size(), 2U);
            EXPECT_TRUE(memo[1].starts_with(abstand) && stelleFuerStelle(memo[1].substr(abstand.size()), d)) << memo[1];
        } else if (art == 1) {
            beruehrpunktIst(tx, ty);
        } else {
            kreisSchnitte();
        }
        const char* const streckeKreis[] = {"Die Strecke liegt außerhalb des Kreises", "Die Strecke berührt den Kreis",
                                            "Es existieren zwei Schnittpunkte"};
        rechnen(B::berechneStreckeKreisR2, [&](TR2Tab& tab) {
            punkte(tab, {t(sx).c_str(), t(sy).c_str(), t(ex).c_str(), t(ey).c_str()});
            kreis(tab, 1);
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], streckeKreis[art]);
        if (art == 1)
            beruehrpunktIst(tx, ty);
        else if (art == 2)
            kreisSchnitte();

        // Q against the circle: its polar and its tangents by the Thales
        // circle touch at M + r^2/rho e +- r/rho sqrt(rho^2 - r^2) (-4/5; 3/5),
        // rho = r + d, e = (3/5; 4/5)
        const mpq_class rho = r + d;
        const auto beruehrpunkte = [&] {
            schnittpunkteSind(mx + r * r / rho * mpq_class(3, 5), my + r * r / rho * mpq_class(4, 5),
                              r / rho * mpq_class(-4, 5), r / rho * mpq_class(3, 5), rho * rho - r * r);
        };
        for (const B aufgabe : {B::berechnePolareKreisR2, B::berechneTangentenThalesR2}) {
            rechnen(aufgabe, [&](TR2Tab& tab) {
                kreis(tab, 1);
                punkte(tab, {t(qx).c_str(), t(qy).c_str()});
            });
            if (art == 2) {
                EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Der Punkt darf nicht innerhalb des Kreises liegen"});
                continue;
            }
            EXPECT_TRUE(recorder.meldungen.empty());
            memo = memoZeilen(tab.MemoR2Ergebnis);
            if (aufgabe == B::berechnePolareKreisR2) {
                ASSERT_FALSE(memo.empty());
                EXPECT_EQ(memo[0], art == 0 ? "Es liegt eine Polare vor" : "Es liegt eine Tangente vor");
            }
            if (art == 0)
                beruehrpunkte();
            else
                beruehrpunktIst(qx, qy);
        }
        // the tangents at the points of the circle with x = mx + r + d
        rechnen(B::berechneTangenteKreisR2, [&](TR2Tab& tab) {
            kreis(tab, 1);
            wahl(tab.RadioButtonXKoordinate);
            tab.EditPunktkoordinate->setText(QString::fromStdString(t(mx + r + d)));
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        if (art == 0) {
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Zu der angegebenen Koordinate gibt es keinen Kreispunkt"});
        } else {
            EXPECT_TRUE(recorder.meldungen.empty());
            ASSERT_FALSE(memo.empty());
            EXPECT_TRUE(memo[0].starts_with(art == 1 ? "Die Tangente ist " : "Die Tangenten sind ")) << memo[0];
        }

        // ---- the ellipse about M with semi-axes h = 5k, n = 4k (foci at
        // M -+ (3k; 0)), T = M + (3/5 h; 4/5 n) ----
        const mpq_class k = zufallsZahl(zufall, 20, er);
        const mpq_class h = 5 * k, n = 4 * k;
        const mpq_class etx = mx + h * mpq_class(3, 5), ety = my + n * mpq_class(4, 5);
        // T moved by delta along the ray from M, the tangent (-4h; 3n)
        const mpq_class lx = mx + (1 + delta) * h * mpq_class(3, 5), ly = my + (1 + delta) * n * mpq_class(4, 5);
        const mpq_class esx = lx + h * mpq_class(8, 5), esy = ly - n * mpq_class(6, 5);
        const mpq_class eex = lx - h * mpq_class(8, 5), eey = ly + n * mpq_class(6, 5);
        // where it cuts: L +- sqrt(-2 delta - delta^2)/5 (-4h; 3n)
        const mpq_class ellipsenSehne = (-2 * delta - delta * delta) / 25;
        const auto ellipsenSchnitte = [&] { schnittpunkteSind(lx, ly, -4 * h, 3 * n, ellipsenSehne); };
        const auto ellipse = [&](TR2Tab& tab) {
            switch (ellipsenForm) {
            case 0: ellipseEingeben(tab, t(mx).c_str(), t(my).c_str(), t(h).c_str(), t(n).c_str()); break;
            case 1:
                // n^2 x^2 + h^2 y^2 - 2 n^2 mx x - 2 h^2 my y = h^2 n^2 - n^2 mx^2 - h^2 my^2
                wahl(tab.RadioButtonR2EllipseKoordinatenform);
                setzen(tab.StringGridR2EllipseKoordinaten,
                       {{0, 1, t(n * n).c_str()}, {1, 1, t(h * h).c_str()}, {2, 1, t(-2 * n * n * mx).c_str()},
                        {3, 1, t(-2 * h * h * my).c_str()}, {4, 1, t(h * h * n * n - n * n * mx * mx - h * h * my * my).c_str()}});
                break;
            default:
                wahl(tab.RadioButtonR2EllipseBrennPunkte);
                setzen(tab.StringGridR2EllipseBrennPunkte, {{1, 1, t(mx - 3 * k).c_str()}, {2, 1, t(my).c_str()},
                                                             {1, 2, t(mx + 3 * k).c_str()}, {2, 2, t(my).c_str()}});
                tab.LabeledEditR2EllipseAchseA->setText(QString::fromStdString(t(h)));
                break;
            }
        };
        // P = M + (1 + delta) (3/5 h; 4/5 n)
        const char* const punktLage[] = {" liegt im Äußeren der Ellipse.", " liegt auf der Ellipse.",
                                         " liegt im Inneren der Ellipse."};
        rechnen(B::berechnePunktEllipseR2, [&](TR2Tab& tab) {
            ellipse(tab);
            punkte(tab, {t(lx).c_str(), t(ly).c_str()});
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_TRUE(memo[0].ends_with(punktLage[art])) << memo[0];

        // the tangent at T moved to L: 3n x + 4h y = 3n mx + 4h my + 5hn (1 + delta),
        // in form `form`
        const auto tangente = [&](TR2Tab& tab, int i) {
            const mpq_class steigung = -3 * n / (4 * h);
            switch (form) {
            case 0: zweiPunkte(tab, i, t(esx).c_str(), t(esy).c_str(), t(lx).c_str(), t(ly).c_str()); break;
            case 1:
                wahl(tab.gerade[i - 1].punktSteigung);
                setzen(tab.gerade[i - 1].punkteGrid, {{1, 1, t(lx).c_str()}, {2, 1, t(ly).c_str()}});
                tab.gerade[i - 1].steigung->setText(QString::fromStdString(t(steigung)));
                break;
            case 2:
                wahl(tab.gerade[i - 1].abschnitt);
                tab.gerade[i - 1].steigung->setText(QString::fromStdString(t(steigung)));
                tab.gerade[i - 1].abschnittEdit->setText(QString::fromStdString(t(ly - steigung * lx)));
                break;
            default:
                koordinaten(tab, i, t(3 * n).c_str(), t(4 * h).c_str(), t(3 * n * lx + 4 * h * ly).c_str());
                break;
            }
        };
        const char* const geradeEllipse[] = {"Ellipse und Gerade schneiden sich nicht", "Ellipse und Gerade berühren sich",
                                             "Ellipse und Gerade schneiden sich in zwei Punkten"};
        rechnen(B::berechneGeradeEllipseR2, [&](TR2Tab& tab) {
            tangente(tab, 2);
            ellipse(tab);
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], geradeEllipse[art]);
        if (art == 1)
            beruehrpunktIst(etx, ety);
        else if (art == 2)
            ellipsenSchnitte();
        const char* const halbgeradeEllipse[] = {"Ellipse und Halbgerade schneiden und berühren sich nicht",
                                                 "Ellipse und Halbgerade berühren sich",
                                                 "Ellipse und Halbgerade schneiden sich in zwei Punkten"};
        rechnen(B::berechneHalbGeradeEllipseR2, [&](TR2Tab& tab) {
            if (form % 2 == 0)
                parameter(tab, 2, t(esx).c_str(), t(esy).c_str(), t(-4 * h).c_str(), t(3 * n).c_str());
            else
                zweiPunkte(tab, 2, t(esx).c_str(), t(esy).c_str(), t(eex).c_str(), t(eey).c_str());
            ellipse(tab);
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], halbgeradeEllipse[art]);
        if (art == 1)
            beruehrpunktIst(etx, ety);
        else if (art == 2)
            ellipsenSchnitte();
        const char* const streckeEllipse[] = {"Die Strecke liegt außerhalb der Ellipse", "Die Strecke berührt die Ellipse",
                                              "Es existieren zwei Schnittpunkte"};
        rechnen(B::berechneStreckeEllipseR2, [&](TR2Tab& tab) {
            punkte(tab, {t(esx).c_str(), t(esy).c_str(), t(eex).c_str(), t(eey).c_str()});
            ellipse(tab);
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], streckeEllipse[art]);
        if (art == 1)
            beruehrpunktIst(etx, ety);
        else if (art == 2)
            ellipsenSchnitte();

        // the polar of L: L outside, on the ellipse (a tangent at L) or inside
        rechnen(B::berechnePolareEllipseR2, [&](TR2Tab& tab) {
            ellipse(tab);
            punkte(tab, {t(lx).c_str(), t(ly).c_str()});
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        if (art == 2) {
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Der Punkt darf nicht innerhalb der Ellipse liegen"});
        } else {
            EXPECT_TRUE(recorder.meldungen.empty());
            ASSERT_FALSE(memo.empty());
            EXPECT_EQ(memo[0], art == 0 ? "Es liegt eine Polare vor" : "Es liegt eine Tangente vor");
            if (art == 1)
                beruehrpunktIst(lx, ly);
        }
        // the tangents at the points of the ellipse with x = mx + (1 + delta) h
        rechnen(B::berechneTangenteEllipseR2, [&](TR2Tab& tab) {
            ellipse(tab);
            wahl(tab.RadioButtonXKoordinate);
            tab.EditPunktkoordinate->setText(QString::fromStdString(t(mx + (1 + delta) * h)));
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        if (art == 0) {
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Zu der angegebenen Koordinate gibt es keinen Ellipsenpunkt"});
        } else {
            EXPECT_TRUE(recorder.meldungen.empty());
            ASSERT_FALSE(memo.empty());
            EXPECT_TRUE(memo[0].starts_with(art == 1 ? "Die Tangente ist " : "Die Tangenten sind ")) << memo[0];
        }
    }
}

// Segments, rays and points against a line l through A along u, seeded:
// A of 20 to 40 digits at 1 ... 10^12, l typed in every form, and figures
// 10^(-7) ... 10^(-25) of their size off l. B = A + lambda*u lies on l.
TEST_F(R2TabTest, SeededSegmentsRaysAndLinesAgainstALine)
{
    std::mt19937_64 zufall(20261217);
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const auto gezeigt = [&](int c, int r) { return tab.StringGridR2ErgebnisPunkte->cells(c, r).toStdString(); };
    // slopes that are finite decimals
    const int richtungen[][2] = {{1, 3}, {2, -5}, {4, 1}, {5, -2}, {8, 3}};
    for (int fall = 0; fall < 36; ++fall) {
        const int e = static_cast<int>(zufall() % 13);
        const int ziffern = 20 + static_cast<int>(zufall() % 21);
        const int er = static_cast<int>(zufall() % 4);
        const int j = 7 + static_cast<int>(zufall() % 19);
        const int art = fall % 3;  // 0 beside / apart, 1 just on, 2 across
        const mpq_class ax = zufallsZahl(zufall, ziffern, e), ay = -zufallsZahl(zufall, ziffern, e);
        const auto& u = richtungen[zufall() % 5];
        const mpq_class ux(u[0]), uy(u[1]);
        // the normal (-uy; ux), the slanted direction v = n + u of the
        // segments and rays, and the size L of the figures
        const mpq_class nx = -uy, ny = ux, vx = nx + ux, vy = ny + uy;
        const mpq_class gross = zufallsZahl(zufall, 20, er);
        const mpq_class delta = art == 1 ? mpq_class(0) : art == 2 ? zehnHoch(-j) : mpq_class(-zehnHoch(-j));
        const mpq_class lambda = zufallsZahl(zufall, 20, er);
        const mpq_class bx = ax + lambda * ux, by = ay + lambda * uy;
        const int form = static_cast<int>(zufall() % 5);
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": A (" << t(ax) << "; " << t(ay) << "), u (" << u[0]
                                          << "; " << u[1] << "), delta " << t(delta) << ", form " << form);
        // l in line input i in form `form`
        const auto gerade = [&](TR2Tab& tab, int i) {
            const mpq_class m = uy / ux;
            switch (form) {
            case 0: zweiPunkte(tab, i, t(ax).c_str(), t(ay).c_str(), t(bx).c_str(), t(by).c_str()); break;
            case 1:
                wahl(tab.gerade[i - 1].punktSteigung);
                setzen(tab.gerade[i - 1].punkteGrid, {{1, 1, t(ax).c_str()}, {2, 1, t(ay).c_str()}});
                tab.gerade[i - 1].steigung->setText(QString::fromStdString(t(m)));
                break;
            case 2:
                wahl(tab.gerade[i - 1].abschnitt);
                tab.gerade[i - 1].steigung->setText(QString::fromStdString(t(m)));
                tab.gerade[i - 1].abschnittEdit->setText(QString::fromStdString(t(ay - m * ax)));
                break;
            case 3:
                // 3 (-uy x + ux y) = 3 (-uy ax + ux ay)
                koordinaten(tab, i, t(-3 * uy).c_str(), t(3 * ux).c_str(), t(3 * (ux * ay - uy * ax)).c_str());
                break;
            default: parameter(tab, i, t(ax).c_str(), t(ay).c_str(), t(ux).c_str(), t(uy).c_str()); break;
            }
        };
        // P2 = B - delta L v and P1 = B + L v: the segment P1P2 crosses l at B
        // (delta > 0), ends on it or stops short of it
        const mpq_class p1x = bx + gross * vx, p1y = by + gross * vy;
        const mpq_class p2x = bx - delta * gross * vx, p2y = by - delta * gross * vy;
        rechnen(B::berechneStreckeGeradeR2, [&](TR2Tab& tab) {
            punkte(tab, {t(p1x).c_str(), t(p1y).c_str(), t(p2x).c_str(), t(p2y).c_str()});
            gerade(tab, 1);
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        const char* const streckeGerade[] = {"Strecke und Gerade liegen schräg nebeneinander - sie schneiden sich nicht.",
                                             "Strecke und Gerade schneiden sich im Streckenendpunkt ",
                                             "Strecke und Gerade schneiden sich im Punkt "};
        EXPECT_TRUE(memo[0].starts_with(streckeGerade[art])) << memo[0];
        if (art != 0) {
            EXPECT_TRUE(stelleFuerStelle(gezeigt(1, 1), bx));
            EXPECT_TRUE(stelleFuerStelle(gezeigt(2, 1), by));
        }

        // the ray from P2 along v against l (in line input 2): it crosses l
        // at B unless it starts beyond l
        rechnen(B::berechneHalbGeradeGeradeR2, [&](TR2Tab& tab) {
            parameter(tab, 1, t(p2x).c_str(), t(p2y).c_str(), t(vx).c_str(), t(vy).c_str());
            gerade(tab, 2);
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], art == 0 ? "Die Halbgerade liegt schräg neben der Geraden"
                                    : "Die Halbgerade und die Gerade schneiden sich");
        if (art != 0) {
            EXPECT_TRUE(stelleFuerStelle(gezeigt(1, 1), bx));
            EXPECT_TRUE(stelleFuerStelle(gezeigt(2, 1), by));
        }

        // the point B + delta L n against the ray from A along u (typed as
        // the line l): on it or beside it at the distance |delta| L |n|
        rechnen(B::berechnePunktHalbGeradeR2, [&](TR2Tab& tab) {
            if (form == 0 || form == 4)
                gerade(tab, 1);
            else
                parameter(tab, 1, t(ax).c_str(), t(ay).c_str(), t(ux).c_str(), t(uy).c_str());
            punkte(tab, {t(bx + delta * gross * nx).c_str(), t(by + delta * gross * ny).c_str()});
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_GE(memo.size(), 2U);
        EXPECT_EQ(memo[0], art == 1 ? "Der Punkt liegt auf der Halbgeraden" : "Der Punkt liegt nicht auf der Halbgeraden");
        const std::string abstand = "Der Abstand beträgt ";
        ASSERT_TRUE(memo[1].starts_with(abstand)) << memo[1];
        const mpq_class betrag = abs(delta) * gross;
        EXPECT_TRUE(stelleFuerStelle(memo[1].substr(abstand.size()), mitWurzel(0, betrag, nx * nx + ny * ny)));

        // l against the line through B turned by delta: 3 (-uy x + (ux + delta) y)
        // = 3 (-uy bx + (ux + delta) by), both in coordinate form or l in form
        // `form`: identical for delta = 0, else they cross at B
        rechnen(B::berechneZweiGeradenR2, [&](TR2Tab& tab) {
            gerade(tab, 1);
            const mpq_class b2 = 3 * (ux + delta);
            koordinaten(tab, 2, t(-3 * uy).c_str(), t(b2).c_str(), t(-3 * uy * bx + b2 * by).c_str());
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], art == 1 ? "Die Geraden sind identisch" : "Die Geraden schneiden sich");
        if (art != 1) {
            EXPECT_TRUE(stelleFuerStelle(gezeigt(1, 1), bx));
            EXPECT_TRUE(stelleFuerStelle(gezeigt(2, 1), by));
        }
        // and the parallel 3 (-uy x + ux y) = 3 (-uy ax + ux ay) + delta
        rechnen(B::berechneZweiGeradenR2, [&](TR2Tab& tab) {
            gerade(tab, 1);
            koordinaten(tab, 2, t(-3 * uy).c_str(), t(3 * ux).c_str(), t(3 * (ux * ay - uy * ax) + delta).c_str());
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], art == 1 ? "Die Geraden sind identisch" : "Die Geraden sind echt parallel");
    }
}

// The foci of an ellipse typed by its centre and semi-axes: which axis is
// the major one and e^2 = |a^2 - b^2| come from the typed values, also for
// axes that round alike, and each focus is m -+ e rounded once.
TEST_F(R2TabTest, EllipseFociFromTheTypedSemiAxes)
{
    struct TFall {
        const char *mx, *my, *a, *b;
        bool senkrecht;
    };
    const TFall faelle[] = {
        {"0", "0", "2", "2,0000000000000000001", true},
        {"1000000000000,1", "-3", "3", "2", false},
        {"0,5", "0,25", "1,0000000000000000000001", "1", false},
        {"-7", "123456789012,123456789", "0,000000001", "0,0000000010000000000000001", true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.a << ", " << f.b);
        rechnen(B::berechnePunktEllipseR2, [&](TR2Tab& t) {
            ellipseEingeben(t, f.mx, f.my, f.a, f.b);
            punkte(t, {f.mx, f.my});
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        const mpq_class mx = gezeigtExakt(f.mx), my = gezeigtExakt(f.my), a = gezeigtExakt(f.a), b = gezeigtExakt(f.b);
        const mpq_class e2 = f.senkrecht ? mpq_class(b * b - a * a) : mpq_class(a * a - b * b);
        const auto zelle = [&](int c, int r) { return tab.StringGridR2ErgebnisBrennpunkte->cells(c, r).toStdString(); };
        for (const int r : {1, 2}) {
            const int v = r == 1 ? -1 : 1;
            EXPECT_TRUE(stelleFuerStelle(zelle(1, r), f.senkrecht ? mx : mitWurzel(mx, v, e2)));
            EXPECT_TRUE(stelleFuerStelle(zelle(2, r), f.senkrecht ? mitWurzel(my, v, e2) : my));
        }
    }
}

using Gross = boost::multiprecision::cpp_bin_float_50;

Gross gross(const mpq_class& q)
{
    return Gross(q.get_num().get_str()) / Gross(q.get_den().get_str());
}

// The reference of values that are differences of nearly equal parts.
using Fein = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<120>>;

Fein fein(const mpq_class& q)
{
    return Fein(q.get_num().get_str()) / Fein(q.get_den().get_str());
}

// The shown text (two decimals, or the significant digits of a small value;
// an angle with its degree sign) is the value x rounded once: within half a
// unit of its last digit.
::testing::AssertionResult einmalGerundet(std::string text, const Gross& x)
{
    if (text.ends_with("°"))
        text.erase(text.size() - std::string("°").size());
    const std::string::size_type potenz = text.find("10^(");
    const std::string mantisse = potenz == std::string::npos ? text : potenz == 0 ? std::string("1") : text.substr(0, potenz - 1);
    const std::string::size_type komma = mantisse.find(',');
    const int stellen = komma == std::string::npos ? 0 : static_cast<int>(mantisse.size() - komma - 1);
    const int exponent = potenz == std::string::npos ? 0 : std::stoi(text.substr(potenz + 4));
    const Gross w = gross(gezeigtExakt(text));
    const Gross halb = Gross(0.5) * pow(Gross(10), exponent - stellen) * Gross(1.000001);
    if (abs(w - x) <= halb)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text << " statt " << x.str(20);
}

// A positive value x as shown: rounded once, and a small one in its
// power-of-ten form, never as 0.
template <class Zahl>
::testing::AssertionResult positivGerundet(const std::string& text, const Zahl& x)
{
    if (text == "0")
        return ::testing::AssertionFailure() << "0 statt " << x.str(20);
    return einmalGerundet(text, Gross(x));
}

// A circular segment, sector and zone cut from a circle of 20 to 40 digits
// at 1 ... 10^12, the chord midpoint H = M + d (3/5; 4/5) outside, on or
// 10^(-7) ... 10^(-25) of the radius inside the circle, or well inside.
// The values shown follow from r and d alone: the height r - d, the chord
// 2 sqrt(r^2 - d^2), the central angle 2 acos(d/r) and what is built of
// them; for the zone the second chord lies at the signed distance d - h.
TEST_F(R2TabTest, SeededCircleSegmentsSectorsAndZones)
{
    std::mt19937_64 zufall(20261218);
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const auto wert = [&](int c) { return wertZelle(c); };
    const Gross pi = boost::math::constants::pi<Gross>();
    for (int fall = 0; fall < 32; ++fall) {
        const int e = static_cast<int>(zufall() % 13);
        const int ziffern = 20 + static_cast<int>(zufall() % 21);
        const int er = static_cast<int>(zufall() % 4);
        const int j = 7 + static_cast<int>(zufall() % 19);
        const int art = fall % 4;  // 0 outside, 1 on, 2 just inside, 3 well inside
        const mpq_class mx = zufallsZahl(zufall, ziffern, e), my = -zufallsZahl(zufall, ziffern, e);
        const mpq_class r = zufallsZahl(zufall, 20, er);
        const mpq_class d = art == 0   ? mpq_class(r * (1 + zehnHoch(-j)))
                            : art == 1 ? r
                            : art == 2 ? mpq_class(r * (1 - zehnHoch(-j)))
                                       : mpq_class(r * zufallsZahl(zufall, 20, -1));
        const int sx = zufall() % 2 == 0 ? 1 : -1, sy = zufall() % 2 == 0 ? 1 : -1;
        const mpq_class hx = mx + sx * d * mpq_class(3, 5), hy = my + sy * d * mpq_class(4, 5);
        // the zone height: the far chord 10^(-j) of r short of the far rim,
        // or a random part of d + r
        const mpq_class h = art == 2 ? mpq_class(d + r - r * zehnHoch(-j)) : mpq_class((d + r) * zufallsZahl(zufall, 20, -1));
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": M (" << t(mx) << "; " << t(my) << "), r " << t(r)
                                          << ", H (" << t(hx) << "; " << t(hy) << "), h " << t(h));
        for (const B aufgabe : {B::berechneKreissegmentR2, B::berechneKreisSektorR2, B::berechneKreisZoneR2}) {
            SCOPED_TRACE(static_cast<int>(aufgabe));
            rechnen(aufgabe, [&](TR2Tab& tab) {
                kreisEingeben(tab, 1, t(mx).c_str(), t(my).c_str(), t(r).c_str());
                punkte(tab, {t(hx).c_str(), t(hy).c_str()});
                tab.LabeledEditR2KreiszonenHoehe->setText(QString::fromStdString(t(h)));
            });
            if (art <= 1) {
                EXPECT_EQ(recorder.meldungen,
                          std::vector<std::string>{aufgabe == B::berechneKreissegmentR2
                                                       ? "Der Mittelpunkt der Segmentsehne muss innerhalb des Kreises liegen"
                                                       : "Der Mittelpunkt der Sektorsehne muss innerhalb des Kreises liegen"});
                continue;
            }
            if (!recorder.meldungen.empty()) {
                ADD_FAILURE() << recorder.meldungen.front();
                continue;
            }
            if (aufgabe == B::berechneKreisZoneR2 && art == 2) {
                // the height d + r itself reaches the far rim: refused
                rechnen(aufgabe, [&](TR2Tab& tab) {
                    kreisEingeben(tab, 1, t(mx).c_str(), t(my).c_str(), t(r).c_str());
                    punkte(tab, {t(hx).c_str(), t(hy).c_str()});
                    tab.LabeledEditR2KreiszonenHoehe->setText(QString::fromStdString(t(d + r)));
                });
                ASSERT_EQ(recorder.meldungen.size(), 1U);
                EXPECT_TRUE(recorder.meldungen[0].starts_with("Die Zonenhöhe muss positiv und kleiner als "));
                rechnen(aufgabe, [&](TR2Tab& tab) {
                    tab.LabeledEditR2KreiszonenHoehe->setText(QString::fromStdString(t(h)));
                });
                EXPECT_TRUE(recorder.meldungen.empty());
            }
            const Gross R = gross(r), D = gross(d);
            const Gross winkel = 2 * acos(D / R);
            const Gross sehne = 2 * sqrt(R * R - D * D);
            const Gross grad = winkel * 180 / pi;
            if (aufgabe != B::berechneKreisZoneR2) {
                const bool segment = aufgabe == B::berechneKreissegmentR2;
                const Gross bogen = R * winkel;
                EXPECT_TRUE(einmalGerundet(wert(0), gross(r - d)));
                EXPECT_TRUE(einmalGerundet(wert(1), sehne));
                EXPECT_TRUE(einmalGerundet(wert(2), bogen));
                EXPECT_TRUE(einmalGerundet(wert(3), segment ? Gross(bogen + sehne) : Gross(bogen + 2 * R)));
                EXPECT_TRUE(einmalGerundet(wert(4), segment ? Gross(R * R * (winkel - sin(winkel)) / 2) : Gross(R * R * winkel / 2)));
                EXPECT_TRUE(einmalGerundet(wert(6), grad));
                continue;
            }
            // the part of the disc on the near side of the chord at signed
            // distance s from M (with 120 digits, as a thin zone is the
            // difference of two such parts)
            const Fein RF = fein(r), DF = fein(d), piF = boost::math::constants::pi<Fein>();
            const auto teil = [&](const Fein& s) { return RF * RF * (piF - acos(s / RF)) + s * sqrt(RF * RF - s * s); };
            const auto zoneIst = [&](const mpq_class& hoehe) {
                const Fein s2 = DF - fein(hoehe), zweite = 2 * sqrt(RF * RF - s2 * s2);
                const Fein seitenBogen = RF * (acos(s2 / RF) - acos(DF / RF));
                EXPECT_TRUE(einmalGerundet(wert(0), gross(hoehe)));
                EXPECT_TRUE(einmalGerundet(wert(1), sehne));
                EXPECT_TRUE(einmalGerundet(wert(2), Gross(zweite)));
                EXPECT_TRUE(einmalGerundet(wert(3), Gross(seitenBogen)));
                EXPECT_TRUE(einmalGerundet(wert(4), Gross(fein(2 * r) * sqrt(1 - fein(d * d / (r * r))) + zweite + 2 * seitenBogen)));
                EXPECT_TRUE(einmalGerundet(wert(5), Gross(teil(DF) - teil(s2))));
                EXPECT_TRUE(einmalGerundet(wert(6), grad));
                EXPECT_TRUE(einmalGerundet(wert(7), Gross(2 * acos(abs(s2) / RF) * 180 / piF)));
            };
            zoneIst(h);
            // a thin zone: the height 10^(-j) of r
            const mpq_class duenn = r * zehnHoch(-j);
            rechnen(aufgabe, [&](TR2Tab& tab) {
                tab.LabeledEditR2KreiszonenHoehe->setText(QString::fromStdString(t(duenn)));
            });
            EXPECT_TRUE(recorder.meldungen.empty());
            zoneIst(duenn);
        }
    }
}

// x cut to `ziffern` significant digits, as a rational that can be typed.
template <class Zahl>
mpq_class getippt(const Zahl& x, int ziffern)
{
    const std::string s = x.str(ziffern, std::ios_base::scientific);
    const std::string::size_type e = s.find('e');
    std::string mantisse = s.substr(0, e);
    const bool negativ = mantisse.front() == '-';
    if (negativ)
        mantisse.erase(0, 1);
    mantisse.erase(std::remove(mantisse.begin(), mantisse.end(), '.'), mantisse.end());
    const int exponent = std::stoi(s.substr(e + 1)) - static_cast<int>(mantisse.size()) + 1;
    const mpq_class q = mpq_class(mpz_class(mantisse)) * zehnHoch(exponent);
    return negativ ? mpq_class(-q) : q;
}

// The shown text agrees with x, known to 120 digits, to every digit shown.
::testing::AssertionResult stelleFuerStelleFein(const std::string& text, const Fein& x)
{
    return stelleFuerStelle(text, getippt(x, 60));
}

// The sizes a seeded case on a chord draws, in this order: the magnitude
// 10^e of its position, 10^er of its chord and radii (both 10^(-9) for a
// small case), the digits of its position and the near miss 10^(-j).
struct TFallGroessen {
    int e, er, ziffern, j;
};

TFallGroessen fallGroessen(std::mt19937_64& zufall, bool klein)
{
    TFallGroessen g{};
    g.e = klein ? -9 : static_cast<int>(zufall() % 13);
    g.er = klein ? -9 : static_cast<int>(zufall() % 4);
    g.ziffern = 20 + static_cast<int>(zufall() % 21);
    g.j = 7 + static_cast<int>(zufall() % 19);
    return g;
}

// The same parts cut from a circle whose radius is only the root of a
// rational: given by its centre M and a circle point M + T, or through
// M + T, M - T and M + T turned by the angle with cos 3/5 and sin 4/5. The
// chord midpoint H = M + lambda T lies outside, on or 10^(-7) ... 10^(-25)
// of the radius inside the circle, or well inside; the zone height is
// typed with 45 digits near d + r and refused 10^(-30) beyond it.
TEST_F(R2TabTest, SeededCirclePartsOnRootRadii)
{
    std::mt19937_64 zufall(20261215);
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const auto wert = [&](int c) { return wertZelle(c); };
    // every value here is positive
    const auto einmalGerundet = [](const std::string& text, const Gross& x) { return positivGerundet(text, x); };
    const Gross pi = boost::math::constants::pi<Gross>();
    for (int fall = 0; fall < 32; ++fall) {
        const int e = static_cast<int>(zufall() % 13);
        const int ziffern = 20 + static_cast<int>(zufall() % 21);
        const int er = static_cast<int>(zufall() % 4);
        const int j = 7 + static_cast<int>(zufall() % 19);
        const int art = fall % 4;  // 0 outside, 1 on, 2 just inside, 3 well inside
        const bool dreiPunkte = fall % 8 >= 4;
        const mpq_class mx = zufallsZahl(zufall, ziffern, e), my = -zufallsZahl(zufall, ziffern, e);
        const int sx = zufall() % 2 == 0 ? 1 : -1, sy = zufall() % 2 == 0 ? 1 : -1;
        const mpq_class tx = sx * zufallsZahl(zufall, 20, er), ty = sy * zufallsZahl(zufall, 20, er);
        const mpq_class lambda = art == 0   ? mpq_class(1 + zehnHoch(-j))
                                 : art == 1 ? mpq_class(1)
                                 : art == 2 ? mpq_class(1 - zehnHoch(-j))
                                            : zufallsZahl(zufall, 20, -1);
        const mpq_class hx = mx + lambda * tx, hy = my + lambda * ty;
        const Gross R = sqrt(gross(tx * tx + ty * ty)), D = gross(lambda) * R;
        const mpq_class h = getippt(art == 2 ? Gross((D + R) * (1 - gross(zehnHoch(-j))))
                                             : Gross((D + R) * gross(zufallsZahl(zufall, 20, -1))),
                                    45);
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": M (" << t(mx) << "; " << t(my) << "), T (" << t(tx)
                                          << "; " << t(ty) << "), lambda " << t(lambda) << ", h " << t(h));
        const auto kreis = [&](TR2Tab& tab) {
            TR2Tab::TKreisEingabeFelder& k = tab.kreis[0];
            if (dreiPunkte) {
                const mpq_class ux = (3 * tx - 4 * ty) / 5, uy = (4 * tx + 3 * ty) / 5;
                wahl(k.punkte);
                setzen(k.punkteGrid, {{1, 1, t(mx + tx).c_str()}, {2, 1, t(my + ty).c_str()},
                                      {1, 2, t(mx - tx).c_str()}, {2, 2, t(my - ty).c_str()},
                                      {1, 3, t(mx + ux).c_str()}, {2, 3, t(my + uy).c_str()}});
            } else {
                wahl(k.mittelpunktPunkt);
                setzen(k.mittelpunktGrid, {{0, 1, t(mx).c_str()}, {1, 1, t(my).c_str()}});
                setzen(k.punkteGrid, {{1, 1, t(mx + tx).c_str()}, {2, 1, t(my + ty).c_str()}});
            }
        };
        for (const B aufgabe : {B::berechneKreissegmentR2, B::berechneKreisSektorR2, B::berechneKreisZoneR2}) {
            SCOPED_TRACE(static_cast<int>(aufgabe));
            const auto eingabe = [&](const mpq_class& hoehe) {
                return [&, hoehe](TR2Tab& tab) {
                    kreis(tab);
                    punkte(tab, {t(hx).c_str(), t(hy).c_str()});
                    tab.LabeledEditR2KreiszonenHoehe->setText(QString::fromStdString(t(hoehe)));
                };
            };
            rechnen(aufgabe, eingabe(h));
            if (art <= 1) {
                EXPECT_EQ(recorder.meldungen,
                          std::vector<std::string>{aufgabe == B::berechneKreissegmentR2
                                                       ? "Der Mittelpunkt der Segmentsehne muss innerhalb des Kreises liegen"
                                                       : "Der Mittelpunkt der Sektorsehne muss innerhalb des Kreises liegen"});
                continue;
            }
            if (!recorder.meldungen.empty()) {
                ADD_FAILURE() << recorder.meldungen.front();
                continue;
            }
            const Gross winkel = 2 * acos(gross(lambda));
            const Gross sehne = 2 * R * sqrt(1 - gross(lambda * lambda));
            const Gross grad = winkel * 180 / pi;
            if (aufgabe != B::berechneKreisZoneR2) {
                const bool segment = aufgabe == B::berechneKreissegmentR2;
                const Gross bogen = R * winkel;
                EXPECT_TRUE(einmalGerundet(wert(0), R * gross(1 - lambda)));
                EXPECT_TRUE(einmalGerundet(wert(1), sehne));
                EXPECT_TRUE(einmalGerundet(wert(2), bogen));
                EXPECT_TRUE(einmalGerundet(wert(3), segment ? Gross(bogen + sehne) : Gross(bogen + 2 * R)));
                EXPECT_TRUE(einmalGerundet(wert(4), segment ? Gross(R * R * (winkel - sin(winkel)) / 2) : Gross(R * R * winkel / 2)));
                EXPECT_TRUE(einmalGerundet(wert(6), grad));
                continue;
            }
            const auto teil = [&](const Gross& s) { return R * R * (pi - acos(s / R)) + s * sqrt(R * R - s * s); };
            const Gross s2 = D - gross(h);
            EXPECT_TRUE(einmalGerundet(wert(0), gross(h)));
            EXPECT_TRUE(einmalGerundet(wert(1), sehne));
            EXPECT_TRUE(einmalGerundet(wert(2), 2 * sqrt((R - s2) * (R + s2))));
            const Gross seitenBogen = R * (acos(s2 / R) - acos(gross(lambda)));
            EXPECT_TRUE(einmalGerundet(wert(3), seitenBogen));
            EXPECT_TRUE(einmalGerundet(wert(4), sehne + 2 * sqrt((R - s2) * (R + s2)) + 2 * seitenBogen));
            EXPECT_TRUE(einmalGerundet(wert(5), teil(D) - teil(s2)));
            EXPECT_TRUE(einmalGerundet(wert(6), grad));
            EXPECT_TRUE(einmalGerundet(wert(7), 2 * acos(abs(s2) / R) * 180 / pi));
            // a height 10^(-30) beyond d + r reaches past the far rim
            rechnen(aufgabe, eingabe(getippt(Gross((D + R) * (1 + gross(zehnHoch(-30)))), 45)));
            EXPECT_EQ(recorder.meldungen.size(), 1U);
            EXPECT_TRUE(!recorder.meldungen.empty() &&
                        recorder.meldungen[0].starts_with("Die Zonenhöhe muss positiv und kleiner als "));
        }
    }
}

// The value after `vorne` in the first memo line that starts with it.
std::string memoWert(const std::vector<std::string>& memo, const std::string& vorne)
{
    for (const std::string& z : memo)
        if (z.starts_with(vorne))
            return z.substr(vorne.size());
    ADD_FAILURE() << "no line " << vorne;
    return "0";
}

// The text shows x rounded (or cut towards 0) to two decimals; the 80-bit
// value may lie a little off x, never a whole unit of the last place.
::testing::AssertionResult zweiStellen(std::string text, const Gross& x, bool abgeschnitten = false)
{
    if (text.ends_with("°"))
        text.erase(text.size() - std::string("°").size());
    const Gross w = gross(gezeigtExakt(text));
    const Gross spiel = Gross(1e-6) * (1 + abs(x)) * Gross(1e-3);
    const bool gut = abgeschnitten ? abs(w) <= abs(x) + spiel && abs(x) < abs(w) + Gross(0.01) + spiel &&
                                         (w == 0 || (w > 0) == (x > 0))
                                   : abs(w - x) <= Gross(0.005) + spiel;
    if (gut)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text << " statt " << x.str(25);
}

// "(x; y)" or "(x;y)" shows the point (x; y) to two decimals.
::testing::AssertionResult punktZweiStellen(const std::string& text, const Gross& x, const Gross& y,
                                            bool abgeschnitten = false)
{
    const std::string::size_type semikolon = text.find(';');
    if (text.size() < 5 || text.front() != '(' || text.back() != ')' || semikolon == std::string::npos)
        return ::testing::AssertionFailure() << "no point: " << text;
    std::string sy = text.substr(semikolon + 1, text.size() - semikolon - 2);
    if (!sy.empty() && sy.front() == ' ')
        sy.erase(0, 1);
    const ::testing::AssertionResult rx = zweiStellen(text.substr(1, semikolon - 1), x, abgeschnitten);
    if (!rx)
        return rx;
    return zweiStellen(sy, y, abgeschnitten);
}

struct TPunktQ {
    mpq_class x, y;
};

Gross laenge(const TPunktQ& p, const TPunktQ& q)
{
    return sqrt(gross((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y)));
}

// The angle at p between the rays to q and r, in degrees.
Gross winkelGrad(const TPunktQ& p, const TPunktQ& q, const TPunktQ& r)
{
    const mpq_class s = (q.x - p.x) * (r.x - p.x) + (q.y - p.y) * (r.y - p.y);
    const mpq_class k = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    return atan2(abs(gross(k)), gross(s)) * 180 / boost::math::constants::pi<Gross>();
}

// Triangles of 20 to 40 digits at 1 ... 10^12, typed by vertices or by a
// position vector and spanning vectors: C on the line AB is refused, C
// 10^(-7) ... 10^(-25) of the size off it is a triangle, and a triangle of
// random shape shows its sides, angles, circles, special points and lines
// to two decimals of the exact values.
TEST_F(R2TabTest, SeededTriangles)
{
    std::mt19937_64 zufall(20261219);
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const int richtungen[][2] = {{3, 4}, {-5, 12}, {1, 0}, {8, -15}, {-1, 2}, {7, 24}};
    for (int fall = 0; fall < 24; ++fall) {
        const int e = static_cast<int>(zufall() % 13);
        const int ziffern = 20 + static_cast<int>(zufall() % 21);
        const int er = static_cast<int>(zufall() % 3);
        const int j = 7 + static_cast<int>(zufall() % 19);
        const int art = fall % 3;  // 0 collinear, 1 just off the line, 2 any shape
        const TPunktQ a{zufallsZahl(zufall, ziffern, e), -zufallsZahl(zufall, ziffern, e)};
        const auto& u = richtungen[zufall() % 6];
        const auto& v = richtungen[zufall() % 6];
        const mpq_class s = zufallsZahl(zufall, 20, er), lambda = zufallsZahl(zufall, 20, er);
        const TPunktQ b{a.x + s * u[0], a.y + s * u[1]};
        // C = A + lambda u (+ the offset along the normal (-u2; u1))
        mpq_class cx = a.x + lambda * u[0], cy = a.y + lambda * u[1];
        if (art == 1) {
            cx -= lambda * zehnHoch(-j) * u[1];
            cy += lambda * zehnHoch(-j) * u[0];
        } else if (art == 2) {
            const mpq_class mu = zufallsZahl(zufall, 20, er);
            cx = a.x + mu * v[0] - lambda * u[1];
            cy = a.y + mu * v[1] + lambda * u[0];
        }
        const TPunktQ c{cx, cy};
        const bool vektoren = zufall() % 2 == 0;
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": A (" << t(a.x) << "; " << t(a.y) << "), B (" << t(b.x)
                                          << "; " << t(b.y) << "), C (" << t(c.x) << "; " << t(c.y) << ")");
        rechnen(B::berechneDreieckR2, [&](TR2Tab& tab) {
            if (vektoren)
                spannvektorenEingeben(tab, {t(a.x).c_str(), t(a.y).c_str(), t(b.x - a.x).c_str(), t(b.y - a.y).c_str(),
                                            t(c.x - a.x).c_str(), t(c.y - a.y).c_str()});
            else
                eckenEingeben(tab, {t(a.x).c_str(), t(a.y).c_str(), t(b.x).c_str(), t(b.y).c_str(), t(c.x).c_str(),
                                    t(c.y).c_str()});
        });
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2VielecksWerte);
        if (art == 0) {
            EXPECT_EQ(recorder.meldungen.size(), 1U);
            // (only the line that names B, when typed by vectors)
            EXPECT_EQ(memo.size(), vektoren ? 1U : 0U);
            continue;
        }
        EXPECT_TRUE(recorder.meldungen.empty());
        ASSERT_FALSE(memo.empty());
        const Gross la = laenge(b, c), lb = laenge(a, c), lc = laenge(a, b);
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Seite a:\t\t"), la));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Seite b:\t\t"), lb));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Seite c:\t\t"), lc));
        if (art == 1)
            continue;
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Winkel bei A:\t\t"), winkelGrad(a, b, c)));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Winkel bei B:\t\t"), winkelGrad(b, a, c)));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Winkel bei C:\t\t"), winkelGrad(c, a, b)));

        // circumcentre O exactly; orthocentre A + B + C - 2 O
        const mpq_class bx = b.x - a.x, by = b.y - a.y, kx = c.x - a.x, ky = c.y - a.y;
        const mpq_class dd = 2 * (bx * ky - by * kx);
        const mpq_class b2 = bx * bx + by * by, c2 = kx * kx + ky * ky;
        const TPunktQ o{a.x + (ky * b2 - by * c2) / dd, a.y + (bx * c2 - kx * b2) / dd};
        const TPunktQ h{a.x + b.x + c.x - 2 * o.x, a.y + b.y + c.y - 2 * o.y};
        const Gross ru = laenge(o, a);
        const Gross flaeche = abs(gross(dd)) / 4, umfang = la + lb + lc;
        EXPECT_TRUE(punktZweiStellen(memoWert(memo, "Umkreismittelpunkt:\t\t"), gross(o.x), gross(o.y)));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Umkreisradius:\t\t"), ru));
        const Gross ix = (la * gross(a.x) + lb * gross(b.x) + lc * gross(c.x)) / umfang;
        const Gross iy = (la * gross(a.y) + lb * gross(b.y) + lc * gross(c.y)) / umfang;
        EXPECT_TRUE(punktZweiStellen(memoWert(memo, "Inkreismittelpunkt:\t\t"), ix, iy));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Inkreisradius:\t\t"), 2 * flaeche / umfang));
        EXPECT_TRUE(punktZweiStellen(memoWert(memo, "Mittelpunkt Feuerbachkreis:\t"), gross((o.x + h.x) / 2),
                                     gross((o.y + h.y) / 2)));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Radius Feuerbachkreis:\t"), ru / 2));
        const Gross ax = (-la * gross(a.x) + lb * gross(b.x) + lc * gross(c.x)) / (umfang - 2 * la);
        const Gross ay = (-la * gross(a.y) + lb * gross(b.y) + lc * gross(c.y)) / (umfang - 2 * la);
        EXPECT_TRUE(punktZweiStellen(memoWert(memo, "Mittelpunkt des Ankreises an a:\t"), ax, ay));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Radius des Ankreises an a:\t"), 2 * flaeche / (umfang - 2 * la)));
        EXPECT_TRUE(punktZweiStellen(memoWert(memo, "Schwerpunkt:\t\t"), gross((a.x + b.x + c.x) / 3),
                                     gross((a.y + b.y + c.y) / 3)));
        EXPECT_TRUE(punktZweiStellen(memoWert(memo, "Höhenschnittpunkt:\t\t"), gross(h.x), gross(h.y)));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Flächeninhalt:\t\t"), flaeche));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Umfang:\t\t\t"), umfang));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Höhe durch A:\t\t"), 2 * flaeche / la));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Höhe durch C:\t\t"), 2 * flaeche / lc));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Seitenhalbierende durch A:\t"),
                                sqrt(2 * lb * lb + 2 * lc * lc - la * la) / 2));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Winkelhalbierende durch A\t"),
                                sqrt(lb * lc * ((lb + lc) * (lb + lc) - la * la)) / (lb + lc)));
    }
}

// Parallelograms and kites completed from three vertices of 20 to 40 digits
// at 1 ... 10^12: sides, diagonals, angles, heights, area and perimeter cut
// to two decimals of the exact values.
TEST_F(R2TabTest, SeededParallelogramsAndKites)
{
    std::mt19937_64 zufall(20261220);
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const int richtungen[][2] = {{3, 4}, {-5, 12}, {1, 0}, {8, -15}, {-1, 2}, {7, 24}};
    for (int fall = 0; fall < 16; ++fall) {
        const int e = static_cast<int>(zufall() % 13);
        const int ziffern = 20 + static_cast<int>(zufall() % 21);
        const int er = static_cast<int>(zufall() % 3);
        const TPunktQ a{zufallsZahl(zufall, ziffern, e), -zufallsZahl(zufall, ziffern, e)};
        const auto& u = richtungen[zufall() % 6];
        const mpq_class s = zufallsZahl(zufall, 20, er), lambda = zufallsZahl(zufall, 20, er),
                        mu = zufallsZahl(zufall, 20, er);
        const bool drachen = fall % 2 == 1;
        // B = A + s u; C = A + lambda u + mu (-u2; u1) for the
        // parallelogram; for the kite C = A + lambda u' along a second
        // direction, B off it
        const TPunktQ b{a.x + s * u[0], a.y + s * u[1]};
        const TPunktQ c{a.x + lambda * u[0] - mu * u[1], a.y + lambda * u[1] + mu * u[0]};
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": A (" << t(a.x) << "; " << t(a.y) << "), B (" << t(b.x)
                                          << "; " << t(b.y) << "), C (" << t(c.x) << "; " << t(c.y) << ")");
        rechnen(drachen ? B::berechneDrachenR2 : B::berechneParallelogrammR2, [&](TR2Tab& tab) {
            eckenEingeben(tab, {t(a.x).c_str(), t(a.y).c_str(), t(b.x).c_str(), t(b.y).c_str(), t(c.x).c_str(),
                                t(c.y).c_str()});
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2VielecksWerte);
        ASSERT_FALSE(memo.empty());
        TPunktQ d;
        if (drachen) {
            // B reflected in AC
            const mpq_class ex = c.x - a.x, ey = c.y - a.y;
            const mpq_class f = ((b.x - a.x) * ex + (b.y - a.y) * ey) / (ex * ex + ey * ey);
            d = {2 * (a.x + f * ex) - b.x, 2 * (a.y + f * ey) - b.y};
        } else {
            d = {a.x + c.x - b.x, a.y + c.y - b.y};
        }
        const Gross ab = laenge(a, b), bc = laenge(b, c);
        const Gross ac = laenge(a, c), bd = laenge(b, d);
        const mpq_class kreuz = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
        if (drachen) {
            EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Seiten a und d:\t"), ab, true));
            EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Seite b und c:\t"), bc, true));
            EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Diagonale AC=e:\t"), ac, true));
            EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Diagonale BD=f:\t"), bd, true));
            EXPECT_TRUE(zweiStellen(memoWert(memo, "Flächeninhalt:\t\t"), ac * bd / 2, true));
            continue;
        }
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Seiten a und c:\t"), ab, true));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Seite b und d:\t"), bc, true));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Diagonale AC:\t"), ac, true));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Länge der Diagonale BD:\t"), bd, true));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Winkel bei A:\t\t"), winkelGrad(a, b, d)));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Winkel bei B:\t\t"), winkelGrad(b, a, c)));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Höhe auf die Seite a:\t"), abs(gross(kreuz)) / ab, true));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Höhe auf die Seite b:\t"), abs(gross(kreuz)) / bc, true));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Flächeninhalt:\t\t"), abs(gross(kreuz)), true));
        EXPECT_TRUE(zweiStellen(memoWert(memo, "Umfang:\t\t\t"), 2 * (ab + bc), true));
    }
}


// A circle on the chord K1K2 with the radius r, seeded: K1 of 20 to 40
// digits at 1 ... 10^12 (or everything at 10^(-9)), the chord and the
// radius of 20 digits, some chords 10^(-7) ... 10^(-15) of the radius short
// (thin segments). The centre C = M + sqrt(t) (-ky; kx), M the midpoint,
// k = K2 - K1 and t = (r^2 - |k|^2/4) / |k|^2, to the left of K1K2, is
// irrational; the references are computed with 120 digits. Points
// 10^(-7) ... 10^(-25) of the chord off K1 along the chord, the chord's
// ends themselves, segments and rays from them along the chord, lines
// parallel to the chord 10^(-7) ... 10^(-25) off the far tangent (with
// their common points), the tangents at x = cx + r -+ 10^(-7) ... 10^(-25)
// of r, and the segment, sector and zone cut off by K1K2
// (thin zones of height 10^(-7) ... 10^(-25) of r among them).
TEST_F(R2TabTest, SeededCirclesOnAChordWithARadius)
{
    std::mt19937_64 zufall(20261220);
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const auto wert = [&](int c) { return wertZelle(c); };
    // every value here is positive
    const auto gerundet = [](const std::string& text, const Fein& x) { return positivGerundet(text, x); };
    const Fein pi = boost::math::constants::pi<Fein>();
    const Fein grad = 180 / pi;
    for (int fall = 0; fall < 36; ++fall) {
        const auto [e, er, ziffern, j] = fallGroessen(zufall, fall % 6 == 0);
        const bool duenn = fall % 4 == 3;
        const mpq_class x1 = zufallsZahl(zufall, ziffern, e), y1 = -zufallsZahl(zufall, ziffern, e);
        const int sx = zufall() % 2 == 0 ? 1 : -1, sy = zufall() % 2 == 0 ? 1 : -1;
        const int ek = duenn ? er - 7 - static_cast<int>(zufall() % 9) : er;
        const mpq_class kx = sx * zufallsZahl(zufall, 20, ek), ky = sy * zufallsZahl(zufall, 20, ek);
        const mpq_class x2 = x1 + kx, y2 = y1 + ky, mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        const Fein kk = fein(kx * kx + ky * ky), K = sqrt(kk);
        const mpq_class r = duenn ? zufallsZahl(zufall, 20, er)
                                  : getippt(Fein(K / 2 * (1 + fein(zufallsZahl(zufall, 20, -1)))), 20);
        const Fein R = fein(r), wt = sqrt((R * R - kk / 4) / kk), D = wt * K;
        const Fein cx = fein(mx) - wt * fein(ky), cy = fein(my) + wt * fein(kx);
        const auto vomKreis = [&](const mpq_class& px, const mpq_class& py) {
            return sqrt((fein(px) - cx) * (fein(px) - cx) + (fein(py) - cy) * (fein(py) - cy)) - R;
        };
        // (the tasks with a line take the circle on the second circle's inputs)
        const auto kreis = [&](TR2Tab& tb, int n = 1) {
            kreisAufSehne(tb, n, t(x1).c_str(), t(y1).c_str(), t(x2).c_str(), t(y2).c_str(), t(r).c_str());
        };
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": K1 (" << t(x1) << "; " << t(y1) << "), K2 ("
                                          << t(x2) << "; " << t(y2) << "), r " << t(r));

        // a point near K1, or K2 itself
        const int art = fall % 3;  // outside, on, inside
        const mpq_class delta = art == 0 ? mpq_class(-zehnHoch(-j)) : mpq_class(zehnHoch(-j));
        const mpq_class px = art == 1 ? x2 : mpq_class(x1 + delta * kx / 2);
        const mpq_class py = art == 1 ? y2 : mpq_class(y1 + delta * ky / 2);
        rechnen(B::berechnePunktKreisR2, [&](TR2Tab& tb) {
            punkte(tb, {t(px).c_str(), t(py).c_str()});
            kreis(tb);
        });
        EXPECT_TRUE(recorder.meldungen.empty());
        std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        const Fein abstand = vomKreis(px, py);
        EXPECT_TRUE(art == 1 || abs(abstand) > R * Fein("1e-80"));
        const char* lage = art == 1       ? " liegt auf dem Kreis."
                           : abstand > 0 ? " liegt im Äußeren des Kreises."
                                         : " liegt im Inneren des Kreises.";
        EXPECT_TRUE(memo[0].ends_with(lage)) << memo[0];
        if (art != 1) {
            EXPECT_TRUE(gerundet(memoWert(memo, "Der Abstand PA zum Kreis beträgt "), abs(abstand)));
        }

        // the segment from that point (K1 for the point on the circle) to
        // K1 - k, and the ray from it along -k: they meet the circle at K1
        // when the point lies inside, and not when it lies outside
        const mpq_class ax = art == 1 ? x1 : px, ay = art == 1 ? y1 : py;
        rechnen(B::berechneStreckeKreisR2, [&](TR2Tab& tb) {
            punkte(tb, {t(ax).c_str(), t(ay).c_str(), t(x1 - kx).c_str(), t(y1 - ky).c_str()});
            kreis(tb);
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], art == 1       ? "Die Strecke schneidet den Kreis einmal von außen"
                           : abstand > 0 ? "Die Strecke liegt außerhalb des Kreises"
                                         : "Es existiert ein Schnittpunkt");
        rechnen(B::berechneHalbGeradeKreisR2, [&](TR2Tab& tb) {
            parameter(tb, 1, t(ax).c_str(), t(ay).c_str(), t(-kx).c_str(), t(-ky).c_str());
            kreis(tb, 2);
        });
        memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        EXPECT_EQ(memo[0], art != 1 && abstand > 0 ? "Kreis und Halbgerade schneiden und berühren sich nicht"
                                                   : "Kreis und Halbgerade schneiden sich einmal");

        // a line parallel to the chord near the tangent on the far side,
        // at M + mu (-ky; kx)
        const Fein mu0 = wt - R / K;
        const bool draussen = fall % 2 == 0;
        const mpq_class mu = getippt(Fein(mu0 * (1 + (draussen ? 1 : -1) * fein(zehnHoch(-j)))), 60);
        const mpq_class qx = mx - mu * ky, qy = my + mu * kx;
        rechnen(B::berechneGeradeKreisR2, [&](TR2Tab& tb) {
            zweiPunkte(tb, 1, t(qx).c_str(), t(qy).c_str(), t(qx + kx).c_str(), t(qy + ky).c_str());
            kreis(tb, 2);
        });
        EXPECT_TRUE(recorder.meldungen.empty()) << ::testing::PrintToString(recorder.meldungen);
        memo = memoZeilen(tab.MemoR2Ergebnis);
        const Fein luecke = abs((wt - fein(mu)) * K) - R;
        ASSERT_EQ(luecke > 0, draussen);
        if (draussen) {
            EXPECT_THAT(memo, ::testing::Contains("Kreis und Gerade schneiden sich nicht"));
            EXPECT_TRUE(gerundet(memoWert(memo, "Ihr Abstand AB beträgt "), luecke));
        } else {
            EXPECT_THAT(memo, ::testing::Contains("Kreis und Gerade schneiden sich in zwei Punkten"));
            // the points f +- sqrt(r^2 - dist^2) k/|k|, f the foot from C,
            // in either order
            const Fein lambda = ((cx - fein(qx)) * fein(kx) + (cy - fein(qy)) * fein(ky)) / kk;
            const Fein fx = fein(qx) + lambda * fein(kx), fy = fein(qy) + lambda * fein(ky);
            const Fein dist = abs(wt - fein(mu)) * K, halb = sqrt((R - dist) * (R + dist)) / K;
            const auto gezeigt = [&](int c, int z) { return tab.StringGridR2ErgebnisPunkte->cells(c, z).toStdString(); };
            const auto zeileIst = [&](int z, int v) {
                return einmalGerundet(gezeigt(1, z), Gross(fx + v * halb * fein(kx))) &&
                       einmalGerundet(gezeigt(2, z), Gross(fy + v * halb * fein(ky)));
            };
            EXPECT_TRUE((zeileIst(1, 1) && zeileIst(2, -1)) || (zeileIst(1, -1) && zeileIst(2, 1)))
                << gezeigt(1, 1) << "; " << gezeigt(2, 1) << " and " << gezeigt(1, 2) << "; " << gezeigt(2, 2);
        }

        // the tangents at the points of the circle with x just beyond or
        // just within the circle's right edge cx + r
        const mpq_class xr = getippt(Fein(cx + R * (1 + (draussen ? 1 : -1) * fein(zehnHoch(-j)))), 70);
        ASSERT_EQ(abs(fein(xr) - cx) > R, draussen);
        rechnen(B::berechneTangenteKreisR2, [&](TR2Tab& tb) {
            kreis(tb);
            wahl(tb.RadioButtonXKoordinate);
            tb.EditPunktkoordinate->setText(QString::fromStdString(t(xr)));
        });
        if (draussen) {
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Zu der angegebenen Koordinate gibt es keinen Kreispunkt"});
        } else {
            EXPECT_TRUE(recorder.meldungen.empty());
            memo = memoZeilen(tab.MemoR2Ergebnis);
            ASSERT_FALSE(memo.empty());
            EXPECT_TRUE(memo[0].starts_with("Die Tangenten sind ")) << memo[0];
        }

        // the parts cut off by K1K2; the zone's first chord is the parallel
        // one at the signed distance s = d - h from C
        const mpq_class h = getippt(duenn || fall % 2 == 0 ? Fein(R * fein(zehnHoch(-j)))
                                                           : Fein((D + R) * fein(zufallsZahl(zufall, 20, -1))),
                                    30);
        const Fein winkel = 2 * asin(K / (2 * R)), bogen = R * winkel, H = fein(h), s2 = D - H;
        for (const B aufgabe : {B::berechneKreissegmentR2, B::berechneKreisSektorR2, B::berechneKreisZoneR2}) {
            SCOPED_TRACE(static_cast<int>(aufgabe));
            rechnen(aufgabe, [&](TR2Tab& tb) {
                kreis(tb);
                wahl(tb.RadioButtonR2GegebeneSehne);
                tb.LabeledEditR2KreiszonenHoehe->setText(QString::fromStdString(t(h)));
            });
            if (!recorder.meldungen.empty()) {
                ADD_FAILURE() << recorder.meldungen.front();
                continue;
            }
            if (aufgabe != B::berechneKreisZoneR2) {
                const bool segment = aufgabe == B::berechneKreissegmentR2;
                EXPECT_TRUE(gerundet(wert(0), R - D));
                EXPECT_TRUE(gerundet(wert(1), K));
                EXPECT_TRUE(gerundet(wert(2), bogen));
                EXPECT_TRUE(gerundet(wert(3), segment ? Fein(bogen + K) : Fein(bogen + 2 * R)));
                EXPECT_TRUE(gerundet(wert(4), segment ? Fein(R * R * (winkel - sin(winkel)) / 2) : Fein(R * R * winkel / 2)));
                EXPECT_TRUE(gerundet(wert(6), winkel * grad));
                continue;
            }
            const auto teil = [&](const Fein& x) { return R * R * (pi - acos(x / R)) + x * sqrt(R * R - x * x); };
            const Fein sehne1 = 2 * sqrt(R * R - s2 * s2), seitenBogen = R * (acos(s2 / R) - acos(D / R));
            EXPECT_TRUE(gerundet(wert(0), H));
            EXPECT_TRUE(gerundet(wert(1), sehne1));
            EXPECT_TRUE(gerundet(wert(2), K));
            EXPECT_TRUE(gerundet(wert(3), seitenBogen));
            EXPECT_TRUE(gerundet(wert(4), sehne1 + K + 2 * seitenBogen));
            EXPECT_TRUE(gerundet(wert(5), teil(D) - teil(s2)));
            EXPECT_TRUE(gerundet(wert(6), 2 * acos(abs(s2) / R) * grad));
            EXPECT_TRUE(gerundet(wert(7), winkel * grad));
        }

        // a zone about a typed chord midpoint H = M + mu (-ky; kx) on the
        // chord's normal: its distance from C is |mu - wt| |k|, with the root
        // of the centre in it; H lies 10^(-j) of r within the rim, or well
        // inside (no numbers drawn here, so that the cases stay as they were)
        const bool amRand = fall % 3 != 2;
        const Fein innen = amRand ? Fein(1 - fein(zehnHoch(-j))) : fein(mpq_class(3 + fall % 5, 10));
        const mpq_class muH = getippt(Fein(wt - R / K * innen), 45);
        const mpq_class hx = mx - muH * ky, hy = my + muH * kx;
        const Fein DH = abs(fein(muH) - wt) * K;
        const Fein hoehe = fall % 2 == 0 ? Fein(R * fein(zehnHoch(-j))) : Fein((DH + R) * fein(mpq_class(1 + fall % 9, 10)));
        const mpq_class hh = getippt(hoehe, 30);
        rechnen(B::berechneKreisZoneR2, [&](TR2Tab& tb) {
            kreis(tb);
            wahl(tb.RadioButtonR2AndereSehne);
            punkte(tb, {t(hx).c_str(), t(hy).c_str()});
            tb.LabeledEditR2KreiszonenHoehe->setText(QString::fromStdString(t(hh)));
        });
        if (!recorder.meldungen.empty()) {
            ADD_FAILURE() << recorder.meldungen.front();
        } else {
            const Fein teil1 = R * R * (pi - acos(DH / R)) + DH * sqrt(R * R - DH * DH);
            const Fein sh = DH - fein(hh), teil2 = R * R * (pi - acos(sh / R)) + sh * sqrt(R * R - sh * sh);
            const Fein sehne1 = 2 * sqrt(R * R - DH * DH), sehne2 = 2 * sqrt(R * R - sh * sh);
            const Fein seitenBogen = R * (acos(sh / R) - acos(DH / R));
            EXPECT_TRUE(gerundet(wert(0), fein(hh)));
            EXPECT_TRUE(gerundet(wert(1), sehne1));
            EXPECT_TRUE(gerundet(wert(2), sehne2));
            EXPECT_TRUE(gerundet(wert(3), seitenBogen));
            EXPECT_TRUE(gerundet(wert(4), sehne1 + sehne2 + 2 * seitenBogen));
            EXPECT_TRUE(gerundet(wert(5), teil1 - teil2));
            EXPECT_TRUE(gerundet(wert(6), 2 * acos(DH / R) * grad));
            EXPECT_TRUE(gerundet(wert(7), 2 * acos(abs(sh) / R) * grad));
        }
    }
}

// A circle on a chord with a central angle has an irrational centre and
// radius (through sin): the same figure at 10^(-9), 1 and 10^12, far from
// the origin or not, is decided alike: the chord's ends lie on the circle,
// points 10^(-7) of the chord off them outside and inside, and the chord
// itself is a secant.
TEST_F(R2TabTest, CircleOnAChordWithAnAngleDecidedAlikeAtEveryScale)
{
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    for (const int e : {-9, 0, 12})
        for (const int verschiebung : {0, 1})
            for (const char* winkel : {"90", "37,5", "179"}) {
                const mpq_class s = zehnHoch(e), o = verschiebung * zehnHoch(e + 3);
                const mpq_class x1 = o + s, y1 = o + 2 * s, x2 = o + 3 * s, y2 = o + s;
                const mpq_class a = zehnHoch(-7) / 2;
                SCOPED_TRACE(::testing::Message() << "10^" << e << ", moved " << verschiebung << ", angle " << winkel);
                const struct {
                    mpq_class x, y;
                    const char* lage;
                } punkteFaelle[] = {
                    {x1, y1, " liegt auf dem Kreis."},
                    {x2, y2, " liegt auf dem Kreis."},
                    {x1 - a * (x2 - x1), y1 - a * (y2 - y1), " liegt im Äußeren des Kreises."},
                    {x1 + a * (x2 - x1), y1 + a * (y2 - y1), " liegt im Inneren des Kreises."},
                };
                for (const auto& p : punkteFaelle) {
                    rechnen(B::berechnePunktKreisR2, [&](TR2Tab& tb) {
                        punkte(tb, {t(p.x).c_str(), t(p.y).c_str()});
                        kreisAufSehne(tb, 1, t(x1).c_str(), t(y1).c_str(), t(x2).c_str(), t(y2).c_str(), winkel, true);
                    });
                    const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
                    ASSERT_FALSE(memo.empty());
                    EXPECT_TRUE(memo[0].ends_with(p.lage)) << memo[0];
                }
                rechnen(B::berechneGeradeKreisR2, [&](TR2Tab& tb) {
                    zweiPunkte(tb, 1, t(x1).c_str(), t(y1).c_str(), t(x2).c_str(), t(y2).c_str());
                    kreisAufSehne(tb, 2, t(x1).c_str(), t(y1).c_str(), t(x2).c_str(), t(y2).c_str(), winkel, true);
                });
                EXPECT_THAT(memoZeilen(tab.MemoR2Ergebnis),
                            ::testing::Contains("Kreis und Gerade schneiden sich in zwei Punkten"));
            }
}


// Two circles of which at least one lies on a chord K1K2 with a radius
// (K1 of 20 to 40 digits at 1 ... 10^12, or everything at 10^(-9); the
// chord k = c (a; b) along a Pythagorean direction, so |k| is rational, and
// the radius r1 = |k|/2 rho1). The second circle lies on the chord moved
// by v and stretched by lambda about its midpoint, with
// rho2^2 = rho1^2 + lambda^2 - 1: its centre is C1 + v, so that the two
// circles lie apart, touch from outside, cut, lie inside each other, touch
// from inside, cut again, are concentric or identical exactly as v says
// (near misses 10^(-7) ... 10^(-25) of the radii). Besides: a circle on the
// same chord with another radius, cutting at K1 and K2 exactly, and a
// circle by centre and radius near the tangent. The centres are irrational;
// the references are computed with 120 digits.
TEST_F(R2TabTest, SeededTwoCirclesOnChords)
{
    std::mt19937_64 zufall(20261221);
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const int richtungen[][3] = {{3, 4, 5}, {-5, 12, 13}, {8, -15, 17}, {-7, -24, 25}};
    const int richtungenV[][3] = {{3, 4, 5}, {-7, 24, 25}, {-4, -3, 5}, {24, -7, 25}};
    const char* const saetze[] = {"Die Kreise liegen auseinander",        "Die Kreise berühren sich außen",
                                  "Die Kreise schneiden sich in zwei Punkten", "Die Kreise liegen ineinander",
                                  "Die Kreise berühren sich innen",       "Die Kreise schneiden sich in zwei Punkten",
                                  "Die Kreise sind konzentrisch",         "Die Kreise sind identisch",
                                  "Die Kreise schneiden sich in zwei Punkten"};
    const auto stelle = stelleFuerStelleFein;
    for (int fall = 0; fall < 40; ++fall) {
        const auto [e, er, ziffern, j] = fallGroessen(zufall, fall % 7 == 0);
        const int art = fall % 10;
        const auto& u = richtungen[zufall() % 4];
        // (v along a direction of length 5 or 25, so that it can be typed)
        const auto& w = richtungenV[zufall() % 4];
        const mpq_class x1 = zufallsZahl(zufall, ziffern, e), y1 = -zufallsZahl(zufall, ziffern, e);
        const mpq_class c = zufallsZahl(zufall, 20, er);
        const mpq_class kx = c * u[0], ky = c * u[1], betragK = c * u[2];
        const mpq_class mx = x1 + kx / 2, my = y1 + ky / 2;
        // rho1 in (1; 2), or from lambda and rho2 - rho1 for a stretched chord
        const bool gestreckt = art >= 3 && art <= 6;
        const mpq_class lambda = gestreckt ? mpq_class(1 + zufallsZahl(zufall, 3, -1) * 2) : mpq_class(1);
        // (rho2 - rho1 = 1/n with a decimal reciprocal, so that rho1 is a decimal)
        const int nenner[] = {16, 20, 25, 32, 40, 50, 64, 80};
        const mpq_class schritt = gestreckt ? mpq_class(1, nenner[zufall() % 8]) : mpq_class(0);
        const mpq_class rho1 = gestreckt ? mpq_class(((lambda * lambda - 1) / schritt - schritt) / 2)
                                         : mpq_class(1 + zufallsZahl(zufall, 20, -1));
        const mpq_class rho2 = art == 8 ? mpq_class(1 + zufallsZahl(zufall, 20, -1)) : mpq_class(rho1 + schritt);
        const mpq_class r1 = betragK / 2 * rho1, r2 = betragK / 2 * rho2;
        const mpq_class delta = zehnHoch(-j);
        // |v| along the unit vector (w0; w1) / w2
        const mpq_class grund = art <= 2 ? mpq_class(2 * r1) : mpq_class(r2 - r1);
        const mpq_class f = art == 0 || art == 5 ? mpq_class(grund * (1 + delta))
                            : art == 2 || art == 3 ? mpq_class(grund * (1 - delta))
                            : art == 1 || art == 4 ? grund
                                                   : mpq_class(0);
        const mpq_class vx = f * w[0] / w[2], vy = f * w[1] / w[2];
        const Fein wurzelT1 = sqrt(fein(rho1 * rho1 - 1)) / 2;
        const Fein c1x = fein(mx) - wurzelT1 * fein(ky), c1y = fein(my) + wurzelT1 * fein(kx);
        const Fein R1 = fein(r1);
        SCOPED_TRACE(::testing::Message() << "case " << fall << ": K1 (" << t(x1) << "; " << t(y1) << "), k ("
                                          << t(kx) << "; " << t(ky) << "), rho1 " << t(rho1) << ", lambda "
                                          << t(lambda) << ", v (" << t(vx) << "; " << t(vy) << ")");
        // circle 2: by centre and radius near the tangent, beyond it or cutting
        const mpq_class px = mx + 3 * r1 * w[0] / w[2], py = my + 3 * r1 * w[1] / w[2];
        const Fein abstandP = sqrt((fein(px) - c1x) * (fein(px) - c1x) + (fein(py) - c1y) * (fein(py) - c1y));
        const bool aussen9 = fall % 4 == 1;
        const mpq_class r9 = getippt(Fein((abstandP - R1) * (1 + (aussen9 ? -1 : 1) * fein(delta))), 60);
        rechnen(B::berechneZweiKreiseR2, [&](TR2Tab& tb) {
            kreisAufSehne(tb, 1, t(x1).c_str(), t(y1).c_str(), t(x1 + kx).c_str(), t(y1 + ky).c_str(), t(r1).c_str());
            if (art == 9) {
                kreisEingeben(tb, 2, t(px).c_str(), t(py).c_str(), t(r9).c_str());
                return;
            }
            // the chord stretched by lambda about its midpoint M and moved by v
            const mpq_class hx = mx + vx, hy = my + vy, sx = lambda * kx / 2, sy = lambda * ky / 2;
            kreisAufSehne(tb, 2, t(hx - sx).c_str(), t(hy - sy).c_str(), t(hx + sx).c_str(), t(hy + sy).c_str(),
                          t(r2).c_str());
        });
        EXPECT_TRUE(recorder.meldungen.empty()) << ::testing::PrintToString(recorder.meldungen);
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        ASSERT_FALSE(memo.empty());
        const auto gezeigt = [&](int s, int z) { return tab.StringGridR2ErgebnisPunkte->cells(s, z).toStdString(); };
        // the worked line x^2 - (2 xm)*x + xm^2 + y^2 - (2 ym)*y + ym^2 = r^2
        // of the circle it starts with
        const auto kreisGleichungIst = [&](const std::string& anfang, const Fein& x, const Fein& y,
                                           const Fein& r) -> ::testing::AssertionResult {
            const std::vector<std::string> s = schritte(tab.geo().geoListe);
            const auto z = std::find_if(s.begin(), s.end(), [&](const std::string& l) { return l.starts_with(anfang); });
            if (z == s.end())
                return ::testing::AssertionFailure() << "no line " << anfang;
            std::string rest = z->substr(anfang.size());
            std::vector<std::string> teile;
            for (const std::string trenner : {")*x + ", " + y^2 - (", ")*y + ", " = "}) {
                const std::string::size_type i = rest.find(trenner);
                if (i == std::string::npos)
                    return ::testing::AssertionFailure() << *z;
                teile.push_back(rest.substr(0, i));
                rest.erase(0, i + trenner.size());
            }
            teile.push_back(rest);
            const Fein werte[] = {2 * x, x * x, 2 * y, y * y, r * r};
            for (std::size_t i = 0; i < 5; ++i)
                if (!stelle(teile[i], werte[i]))
                    return ::testing::AssertionFailure() << *z << " (term " << i + 1 << ")";
            return ::testing::AssertionSuccess();
        };
        // the shown pair of points is (a, b) in either order
        const auto paarIst = [&](const Fein& ax, const Fein& ay, const Fein& bx, const Fein& by) {
            const auto zeileIst = [&](int z, const Fein& x, const Fein& y) {
                return stelle(gezeigt(1, z), x) && stelle(gezeigt(2, z), y);
            };
            return (zeileIst(1, ax, ay) && zeileIst(2, bx, by)) || (zeileIst(1, bx, by) && zeileIst(2, ax, ay));
        };
        if (art == 9) {
            EXPECT_EQ(memo[0], aussen9 ? saetze[0] : saetze[2]);
            if (aussen9) {
                const Fein R9 = fein(r9), ex = (fein(px) - c1x) / abstandP, ey = (fein(py) - c1y) / abstandP;
                EXPECT_TRUE(positivGerundet(wertZelle(0), Fein(abstandP - R1 - R9)));
                EXPECT_TRUE(paarIst(c1x + R1 * ex, c1y + R1 * ey, fein(px) - R9 * ex, fein(py) - R9 * ey))
                    << gezeigt(1, 1) << "; " << gezeigt(2, 1) << " and " << gezeigt(1, 2) << "; " << gezeigt(2, 2);
            }
            continue;
        }
        EXPECT_EQ(memo[0], saetze[art]);
        const Fein ux = fein(mpq_class(w[0]) / w[2]), uy = fein(mpq_class(w[1]) / w[2]);
        const Fein c2x = c1x + fein(vx), c2y = c1y + fein(vy), R2 = fein(r2), d = fein(f);
        switch (art) {
        case 0:
            EXPECT_TRUE(positivGerundet(wertZelle(0), Fein(d - 2 * R1)));
            EXPECT_TRUE(paarIst(c1x + R1 * ux, c1y + R1 * uy, c2x - R1 * ux, c2y - R1 * uy));
            break;
        case 1:
            EXPECT_TRUE(stelle(gezeigt(1, 1), c1x + R1 * ux) && stelle(gezeigt(2, 1), c1y + R1 * uy))
                << gezeigt(1, 1) << "; " << gezeigt(2, 1);
            break;
        case 3:
            // circle 1, the smaller, inside circle 2: the points away from C2
            EXPECT_TRUE(positivGerundet(wertZelle(0), Fein(R2 - R1 - d)));
            EXPECT_TRUE(paarIst(c1x - R1 * ux, c1y - R1 * uy, c2x - R2 * ux, c2y - R2 * uy));
            break;
        case 4:
            EXPECT_TRUE(stelle(gezeigt(1, 1), c1x - R1 * ux) && stelle(gezeigt(2, 1), c1y - R1 * uy))
                << gezeigt(1, 1) << "; " << gezeigt(2, 1);
            break;
        case 2:
        case 5: {
            // C1 + a u +- h u', a = (d^2 + r1^2 - r2^2) / (2d), h = sqrt(r1^2 - a^2)
            const Fein a = (d * d + R1 * R1 - R2 * R2) / (2 * d), h = sqrt(R1 * R1 - a * a);
            EXPECT_TRUE(paarIst(c1x + a * ux - h * uy, c1y + a * uy + h * ux, c1x + a * ux + h * uy,
                                c1y + a * uy - h * ux))
                << gezeigt(1, 1) << "; " << gezeigt(2, 1) << " and " << gezeigt(1, 2) << "; " << gezeigt(2, 2);
            // the worked lines of the radical line, from the exact centres
            EXPECT_TRUE(kreisGleichungIst("Für den ersten Kreis ergibt sich: x^2 - (", c1x, c1y, R1));
            EXPECT_TRUE(kreisGleichungIst("Für den zweiten Kreis ergibt sich: x^2 - (", c2x, c2y, R2));
            break;
        }
        case 6:
            EXPECT_TRUE(positivGerundet(wertZelle(0), Fein(R2 - R1)));
            break;
        case 8:
            // both circles pass through K1 and K2
            EXPECT_TRUE(paarIst(fein(x1), fein(y1), fein(x1 + kx), fein(y1 + ky)))
                << gezeigt(1, 1) << "; " << gezeigt(2, 1) << " and " << gezeigt(1, 2) << "; " << gezeigt(2, 2);
            break;
        default: break;
        }
    }
}


// A circle on a chord with a radius at 10^(-9), 1 and 10^12, through the
// origin, near it, or 10^6 of its size away from it: its coordinate form
// (d = r^2 - |C|^2 is exactly 0 through the origin), the polar of a point
// outside with the points where the tangents from it touch the circle, and
// the directions of the tangents at a coordinate come from the exact parts
// of the centre C, to every digit shown.
TEST_F(R2TabTest, CircleOnAChordShowsItsCoordinateFormPolarAndTangentsFromItsExactCentre)
{
    const auto t = [](const mpq_class& q) { return dezimal(q); };
    const auto stelle = stelleFuerStelleFein;
    const mpq_class a1("12345678901234567891/10000000000000000000"), a2("-5678901234567890123/10000000000000000000");
    const mpq_class rho("81234567890123456789/100000000000000000000");
    for (const int e : {-9, 0, 12})
        for (const int lage : {0, 1, 2}) {  // through the origin, near it, far from it
            const mpq_class s = zehnHoch(e);
            const mpq_class x1 = lage == 0 ? mpq_class(0) : lage == 1 ? mpq_class(3 * zehnHoch(e - 10)) : mpq_class(7 * zehnHoch(e + 6));
            const mpq_class y1 = lage == 0 ? mpq_class(0) : lage == 1 ? mpq_class(-2 * zehnHoch(e - 10)) : mpq_class(-4 * zehnHoch(e + 6));
            const mpq_class kx = a1 * s, ky = a2 * s, x2 = x1 + kx, y2 = y1 + ky;
            const Fein kk = fein(kx * kx + ky * ky), K = sqrt(kk);
            const mpq_class r = getippt(Fein(K * fein(rho)), 20);
            const Fein R = fein(r), wt = sqrt((R * R - kk / 4) / kk);
            const Fein cx = fein((x1 + x2) / 2) - wt * fein(ky), cy = fein((y1 + y2) / 2) + wt * fein(kx);
            SCOPED_TRACE(::testing::Message() << "10^" << e << ", K1 (" << t(x1) << "; " << t(y1) << ")");
            const auto kreis = [&](TR2Tab& tb) {
                kreisAufSehne(tb, 1, t(x1).c_str(), t(y1).c_str(), t(x2).c_str(), t(y2).c_str(), t(r).c_str());
            };
            // the polar of P, 10^(-15) of r off the circle or 2r from C, and
            // the points where the tangents from P touch the circle, through
            // the polar and through the Thales circle (with the directions of
            // the tangents and the Thales circle itself)
            for (const bool nahe : {true, false}) {
                const Fein faktor = nahe ? Fein(1 + fein(zehnHoch(-15))) : Fein(2);
                const mpq_class px = getippt(Fein(cx + R * faktor * 3 / 5), 45);
                const mpq_class py = getippt(Fein(cy + R * faktor * 4 / 5), 45);
                for (const B aufgabe : {B::berechnePolareKreisR2, B::berechneTangentenThalesR2}) {
                    SCOPED_TRACE(aufgabe == B::berechnePolareKreisR2 ? "polar" : "Thales");
                    rechnen(aufgabe, [&](TR2Tab& tb) {
                        kreis(tb);
                        punkte(tb, {t(px).c_str(), t(py).c_str()});
                    });
                    EXPECT_TRUE(recorder.meldungen.empty()) << ::testing::PrintToString(recorder.meldungen);
                    const Fein ux = fein(px) - cx, uy = fein(py) - cy, D = ux * ux + uy * uy;
                    if (aufgabe == B::berechnePolareKreisR2) {  // its coordinate form and the polar
                        const auto koordinaten = [&](int i) {
                            return tab.StringGridR2ErgebnisKreisInKoordinaten->cells(i, 1).toStdString();
                        };
                        EXPECT_EQ(koordinaten(0), "1");
                        EXPECT_TRUE(stelle(koordinaten(1), -2 * cx));
                        EXPECT_TRUE(stelle(koordinaten(2), -2 * cy));
                        // (through the origin d is 0, which the reference has only to its last digits)
                        if (lage == 0) {
                            EXPECT_EQ(koordinaten(3), "0");
                        } else {
                            EXPECT_TRUE(stelle(koordinaten(3), R * R - cx * cx - cy * cy));
                        }
                        const auto polare = [&](int i) { return tab.StringGridR2ErgebnisGeradeKoordinaten->cells(i, 1).toStdString(); };
                        EXPECT_TRUE(stelle(polare(0), ux));
                        EXPECT_TRUE(stelle(polare(1), uy));
                        EXPECT_TRUE(stelle(polare(2), R * R + cx * ux + cy * uy));
                    }
                    // c + (r^2 (p - c) +- r sqrt(D - r^2) (p - c)^perp) / D
                    const Fein q = R * sqrt(D - R * R);
                    const auto gezeigt = [&](int c, int z) { return tab.StringGridR2ErgebnisPunkte->cells(c, z).toStdString(); };
                    // the Thales tangent z runs from its contact point along
                    // p minus that point, ((D - r^2) (p - c) +- r sqrt(D - r^2) (p - c)^perp) / D
                    TStringGrid* const vektoren[] = {tab.StringGridR2ErgebnisVektoren1, tab.StringGridR2ErgebnisVektoren2};
                    const auto zeileIst = [&](int z, int v) {
                        const bool punkt = stelle(gezeigt(1, z), cx + (R * R * ux - v * q * uy) / D) &&
                                           stelle(gezeigt(2, z), cy + (R * R * uy + v * q * ux) / D);
                        if (aufgabe == B::berechnePolareKreisR2 || !punkt)
                            return punkt;
                        TStringGrid* const g = vektoren[z - 1];
                        return stelle(g->cells(2, 1).toStdString(), ((D - R * R) * ux + v * q * uy) / D) &&
                               stelle(g->cells(2, 2).toStdString(), ((D - R * R) * uy - v * q * ux) / D);
                    };
                    EXPECT_TRUE((zeileIst(1, 1) && zeileIst(2, -1)) || (zeileIst(1, -1) && zeileIst(2, 1)))
                        << gezeigt(1, 1) << "; " << gezeigt(2, 1) << " and " << gezeigt(1, 2) << "; " << gezeigt(2, 2)
                        << "; directions " << vektoren[0]->cells(2, 1).toStdString() << "; "
                        << vektoren[0]->cells(2, 2).toStdString() << " and " << vektoren[1]->cells(2, 1).toStdString()
                        << "; " << vektoren[1]->cells(2, 2).toStdString();
                    if (aufgabe == B::berechneTangentenThalesR2) {
                        // its radius |p - c| / 2 (its centre is shown with two decimals)
                        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
                        const std::string anfang = "Mittelpunkt des Thaleskreises: (", mitte = "; Radius des Thaleskreises ";
                        const auto z = std::find_if(memo.begin(), memo.end(),
                                                    [&](const std::string& l) { return l.starts_with(anfang); });
                        ASSERT_NE(z, memo.end());
                        const std::string::size_type j = z->find(mitte);
                        ASSERT_NE(j, std::string::npos) << *z;
                        EXPECT_TRUE(stelle(z->substr(j + mitte.size()), sqrt(D) / 2)) << *z;
                        // and the worked step of the Thales circle shows the same radius
                        const std::vector<std::string> weg = schritte(tab.geo().geoListe);
                        const auto a = std::find_if(weg.begin(), weg.end(), [](const std::string& l) {
                            return l.starts_with("Der Radius ist der Abstand des Mittelpunktes");
                        });
                        ASSERT_NE(a, weg.end());
                        const auto wert = std::find_if(a, weg.end(), [](const std::string& l) {
                            return l.starts_with("= sqrt(");
                        });
                        ASSERT_NE(wert, weg.end());
                        EXPECT_TRUE(stelle(wert->substr(wert->rfind(")=") + 2), sqrt(D) / 2)) << *wert;
                    }
                }
            }

            // the tangents at the circle's points with x = cx + 3r/5
            const mpq_class w = getippt(Fein(cx + R * 3 / 5), 30);
            rechnen(B::berechneTangenteKreisR2, [&](TR2Tab& tb) {
                kreis(tb);
                wahl(tb.RadioButtonXKoordinate);
                tb.EditPunktkoordinate->setText(QString::fromStdString(t(w)));
            });
            EXPECT_TRUE(recorder.meldungen.empty()) << ::testing::PrintToString(recorder.meldungen);
            // the radius to (w; cy +- h) is (w - cx; +-h); the tangent runs along (+-h; cx - w)
            const Fein u = fein(w) - cx, h = sqrt(R * R - u * u);
            const auto richtung = [&](TStringGrid* g, const Fein& hy) {
                return stelle(g->cells(2, 1).toStdString(), hy) && stelle(g->cells(2, 2).toStdString(), -u);
            };
            EXPECT_TRUE((richtung(tab.StringGridR2ErgebnisVektoren1, h) && richtung(tab.StringGridR2ErgebnisVektoren2, -h)) ||
                        (richtung(tab.StringGridR2ErgebnisVektoren1, -h) && richtung(tab.StringGridR2ErgebnisVektoren2, h)))
                << tab.StringGridR2ErgebnisVektoren1->cells(2, 1).toStdString() << "; "
                << tab.StringGridR2ErgebnisVektoren1->cells(2, 2).toStdString() << " and "
                << tab.StringGridR2ErgebnisVektoren2->cells(2, 1).toStdString() << "; "
                << tab.StringGridR2ErgebnisVektoren2->cells(2, 2).toStdString();
        }
}

}  // namespace

}  // namespace test_r2ZufallTest
