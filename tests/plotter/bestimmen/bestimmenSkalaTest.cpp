// Regression polynomials and natural splines on data far from the origin
// (years), closely or widely spaced: the results must not depend on where
// the data lie. Reference values from mpmath (50 digits); the property test
// computes its least-squares reference itself, by orthogonal polynomials
// (Stieltjes) in long double.

#include "plotter/bestimmen/bestimmenRechnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace test_bestimmenSkalaTest {

namespace {

using R = TBestimmenRechnung;

long double zahl(const std::string& s)
{
    long double x = 0;
    EXPECT_TRUE(strToFloatOderTerm(s, x)) << s;
    return x;
}

// The value of a term text in x at the given x, read as a pupil's term.
long double textWert(const std::string& term, long double x)
{
    std::string s;
    for (char c : term)
        s += c == 'x' ? "(" + floatToDezimalStr(x) + ")" : std::string(1, c);
    return zahl(s);
}

long double ableitung(const R::TPolynomUm& p, long double x, int ordnung)
{
    const long double t = x - p.mitte;
    if (ordnung == 1)
        return p.k[1] + t * (2 * p.k[2] + 3 * p.k[3] * t);
    return 2 * p.k[2] + 6 * p.k[3] * t;
}

TMatrix jahresDaten()
{
    const long double y[] = {-0.25L, 2.56L, 4.53L, 4.22L, 4.69L, 4.5L, 2.21L, 0.88L, -0.93L, -4.66L};
    TMatrix p;
    for (int i = 0; i < 10; ++i)
        p.push_back({2000.0L + i, y[i]});
    return p;
}

TEST(BestimmenSkala, KubischeAnpassungAnJahresdaten)
{
    const auto a = R::anpassungPolynom(jahresDaten(), 3);
    ASSERT_TRUE(a.moeglich) << a.text;
    EXPECT_NEAR(static_cast<double>(zahl(a.abweichung)), 1.5624125874125874126, 1e-12);
    EXPECT_NEAR(static_cast<double>(a.polynom.wert(2000)), -0.067482517482517482517, 1e-13);
    // The text keeps what it shows: its value at 2000 within a millionth
    // of the data.
    EXPECT_NEAR(static_cast<double>(textWert(a.text, 2000)), -0.067482517482517482517, 5e-6) << a.text;
    // The same cubic one unit right of the origin: the same deviation.
    TMatrix nahe = jahresDaten();
    for (auto& p : nahe)
        p[0] -= 1999;
    EXPECT_NEAR(static_cast<double>(zahl(R::anpassungPolynom(nahe, 3).abweichung)), 1.5624125874125874126, 1e-12);
}

TEST(BestimmenSkala, SplineDurchJahresdatenMitKleinemAbstand)
{
    const long double y[] = {1, 1.7L, 0.4L, -0.8L, 2.3L, 1.1L, 0.5L, -1.2L, 0.3L, 2.0L, 1.4L, 0.9L};
    const long double soll[] = {1.3627135501609355L,   1.50346366298335331L, -0.365457090983237615L,
                                0.147253589838486044L, 2.29125754644410826L, 0.83586437253322908L,
                                -0.0976779995399875376L, -1.05255978178068634L, 1.06347268221828844L,
                                1.97274312698160665L,  1.16777703207750718L};
    TMatrix punkte;
    for (int i = 0; i < 12; ++i)
        punkte.push_back({zahl(floatToDezimalStr(2000.4L + 0.13L * i)), y[i]});
    std::vector<R::TPolynomUm> s;
    ASSERT_EQ(R::erzeugeSplines(punkte, s), "");
    ASSERT_EQ(s.size(), 11U);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const long double links = punkte[i][0], rechts = punkte[i + 1][0];
        EXPECT_NEAR(static_cast<double>(s[i].wert(links + (rechts - links) / 3)), static_cast<double>(soll[i]), 1e-9) << i;
        EXPECT_NEAR(static_cast<double>(s[i].wert(rechts)), static_cast<double>(y[i + 1]), 1e-12) << i;
        const std::string text = R::polynomText(s[i], links, rechts, 2.3L);
        EXPECT_NEAR(static_cast<double>(textWert(text, rechts)), static_cast<double>(y[i + 1]), 1e-9) << text;
    }
    // The last piece ends in its own last point.
    EXPECT_NEAR(static_cast<double>(s.back().wert(2001.83L)), 0.9, 1e-12);
}

// The limit lies above the largest y by a hundredth of its order of
// magnitude, so a y of 10^20 is fitted too (mpmath on ln((c-y)/y): a =
// 25,3334111883611, b = 4,71920622798543*10^33, c = 1,01*10^20).
TEST(BestimmenSkala, LogistischeAnpassungMitRiesigemYWert)
{
    const auto a = R::anpassungLogistisch({{1, 1}, {2, 1000}, {3, 1e20L}});
    ASSERT_TRUE(a.moeglich) << a.text;
    const long double soll[] = {25.3334111883610866L, 4.71920622798543487e33L, 1.01e20L};
    ASSERT_EQ(a.parameter.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_LE(std::fabs(a.parameter[i] - soll[i]), 1e-12L * soll[i]) << i;
    EXPECT_EQ(R::anpassungLogistisch({{2, 1}, {2, 5}}).text,
              "Alle x-Werte sind identisch - logistische Anpassung nicht möglich");
}

TEST(BestimmenSkala, JenseitsDesZahlbereichsEineMeldung)
{
    const auto a = R::anpassungPolynom({{1e4000L, 1}, {2e4000L, 2}, {3e4000L, 0}, {4e4000L, 5}}, 3);
    EXPECT_FALSE(a.moeglich);
    EXPECT_EQ(a.text, "Zahlbereichsüberschreitung im Algorithmus");
}

// The least-squares deviation sum by orthogonal polynomials: q_j from
// u*q_(j-1), orthogonalised twice against all before it, in the variable u
// = (x - mean)/spread.
long double referenzAbweichung(const TMatrix& p, int grad)
{
    const std::size_t n = p.size();
    long double mittel = 0, spanne = 0;
    for (const auto& q : p)
        mittel += q[0] / static_cast<long double>(n);
    for (const auto& q : p)
        spanne = std::max(spanne, std::fabs(q[0] - mittel));
    std::vector<long double> u(n), r(n);
    for (std::size_t i = 0; i < n; ++i) {
        u[i] = (p[i][0] - mittel) / spanne;
        r[i] = p[i][1];
    }
    auto skalar = [n](const std::vector<long double>& a, const std::vector<long double>& b) {
        long double s = 0;
        for (std::size_t i = 0; i < n; ++i)
            s += a[i] * b[i];
        return s;
    };
    std::vector<std::vector<long double>> q;
    for (int j = 0; j <= grad; ++j) {
        std::vector<long double> v(n, 1);
        if (j > 0)
            for (std::size_t i = 0; i < n; ++i)
                v[i] = u[i] * q.back()[i];
        for (int zweimal = 0; zweimal < 2; ++zweimal)
            for (const auto& b : q) {
                const long double f = skalar(v, b);
                for (std::size_t i = 0; i < n; ++i)
                    v[i] -= f * b[i];
            }
        const long double norm = std::sqrt(skalar(v, v));
        for (long double& e : v)
            e /= norm;
        q.push_back(v);
    }
    for (int zweimal = 0; zweimal < 2; ++zweimal)
        for (const auto& b : q) {
            const long double f = skalar(r, b);
            for (std::size_t i = 0; i < n; ++i)
                r[i] -= f * b[i];
        }
    return skalar(r, r);
}

// Seeded random data at x offsets 0, 2000 and 10^5 with gaps between 0,01
// and 10 and y of size 10^-3 to 10^3: every spline meets its points and
// joins smoothly, every fit's deviation sum is the least-squares one, and
// every text gives the values it stands for.
TEST(BestimmenSkala, ZufallsdatenAnJederStelleDerZahlengeraden)
{
    // A text gives the values of its polynomial to 10^-4 of the data, also
    // where its coefficients of 15 digits cancel (degree 7 at 10^5).
    const long double textGenauigkeit = 1e-4L;
    std::mt19937_64 zufall(84);
    std::uniform_real_distribution<double> gleich(0, 1);
    for (const long double versatz : {0.0L, 2000.0L, 1e5L}) {
        for (int durchlauf = 0; durchlauf < 40; ++durchlauf) {
            const int n = 3 + durchlauf % 13;
            const long double groesse = std::pow(10.0L, static_cast<long double>(durchlauf % 3 * 3 - 3));
            TMatrix punkte;
            long double x = versatz;
            for (int i = 0; i < n; ++i) {
                // The x a pupil types: the decimal text read back.
                punkte.push_back({zahl(floatToDezimalStr(x)), groesse * static_cast<long double>(2 * gleich(zufall) - 1)});
                x += std::pow(10.0L, static_cast<long double>(3 * gleich(zufall) - 2));
            }
            long double y0 = 0;
            for (const auto& p : punkte)
                y0 = std::max(y0, std::fabs(p[1]));
            SCOPED_TRACE(testing::Message() << "Versatz " << static_cast<double>(versatz) << ", Durchlauf " << durchlauf);

            std::vector<R::TPolynomUm> s;
            ASSERT_EQ(R::erzeugeSplines(punkte, s), "");
            long double hMin = punkte[1][0] - punkte[0][0];
            for (std::size_t i = 0; i + 1 < punkte.size(); ++i)
                hMin = std::min(hMin, punkte[i + 1][0] - punkte[i][0]);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const long double a = punkte[i][0], b = punkte[i + 1][0];
                EXPECT_LE(std::fabs(s[i].wert(a) - punkte[i][1]), 1e-9L * y0);
                EXPECT_LE(std::fabs(s[i].wert(b) - punkte[i + 1][1]), 1e-9L * y0);
                if (i + 1 < s.size()) {
                    EXPECT_LE(std::fabs(ableitung(s[i], b, 1) - ableitung(s[i + 1], b, 1)), 1e-9L * y0 / hMin);
                    EXPECT_LE(std::fabs(ableitung(s[i], b, 2) - ableitung(s[i + 1], b, 2)), 1e-9L * y0 / hMin / hMin);
                }
                const std::string text = R::polynomText(s[i], a, b, y0);
                EXPECT_LE(std::fabs(textWert(text, b) - punkte[i + 1][1]), textGenauigkeit * y0) << text;
            }
            EXPECT_LE(std::fabs(ableitung(s.front(), punkte.front()[0], 2)), 1e-9L * y0 / hMin / hMin);
            EXPECT_LE(std::fabs(ableitung(s.back(), punkte.back()[0], 2)), 1e-9L * y0 / hMin / hMin);

            for (int grad = 1; grad <= std::min(n - 1, 7); ++grad) {
                const auto f = R::anpassungPolynom(punkte, grad);
                ASSERT_TRUE(f.moeglich) << f.text;
                const long double soll = referenzAbweichung(punkte, grad);
                // The deviation shown is that of the text; it is the
                // least-squares one up to what the text's 15 digits leave
                // of the polynomial at the points (eps).
                TTermTree t(f.text);
                t.build();
                long double eps = 0, summe = 0;
                for (const auto& p : punkte) {
                    const long double w = t.treeValue(p[0]);
                    eps = std::max(eps, std::fabs(w - f.polynom.wert(p[0])));
                    summe += (p[1] - w) * (p[1] - w);
                }
                EXPECT_LE(eps, textGenauigkeit * y0) << "Grad " << grad << ": " << f.text;
                EXPECT_EQ(f.abweichung, floatToDezimalStr(summe));
                // (small figures are written to 14 decimals)
                const long double nl = static_cast<long double>(n);
                const long double boden = 1e-14L + 1e-24L * y0 * y0 * nl + (2 * std::sqrt(soll * nl) + nl * eps) * eps;
                EXPECT_LE(std::fabs(zahl(f.abweichung) - soll), 1e-9L * soll + boden)
                    << "Grad " << grad << ": " << f.abweichung << " statt " << static_cast<double>(soll) << " " << f.text;
            }
        }
    }
}

} // namespace

}  // namespace test_bestimmenSkalaTest
