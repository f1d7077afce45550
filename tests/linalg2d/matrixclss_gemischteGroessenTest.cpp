// Matrices whose rows hold a root of one size beside typed elements of a
// very different size (sqrt(2)*10^9 beside 1 and 1 + 10^(-9), sqrt(3)*10^12
// beside 10^(-12)), at the scales 10^(-9), 1 and 10^12: the elimination
// judges each element against what it is made of, so that its worked steps,
// the rank, the determinant and the solutions agree with the exact answer;
// beyond 12 rows the determinant is checked in the same way. References
// from 60-digit arithmetic (mpmath).

#include "linalg2d/matrixclss.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"
#include "matrixTestHilfen.h"

namespace test_matrixclss_gemischteGroessenTest {

namespace {

const long double skalen[] = {1e-9L, 1.0L, 1e12L};

// The exact value s*k of a typed element (s one of the scales).
mpq_class skaliert(long double s, const mpq_class& k)
{
    if (s == 1e-9L)
        return k / mpq_class(1000000000);
    if (s == 1e12L)
        return k * mpq_class(mpz_class("1000000000000"));
    return k;
}

// A row of typed values (exact) and roots (nullopt: the 80-bit value given).
TVektorRN zeile(const std::vector<long double>& wurzeln, const std::vector<std::optional<mpq_class>>& q)
{
    TVektorRN v;
    for (std::size_t j = 0; j < q.size(); ++j)
        v.push_back(q[j] ? gerundet(*q[j]) : wurzeln[j]);
    exakteMatrix::anhaengen(v, q);
    return v;
}

// s * (sqrt(2)*10^9  1; sqrt(2)*10^9  1 + 10^(-9)).
TMatrix zweiMalZwei(long double s)
{
    const long double w = std::sqrt(2.0L) * 1e9L * s;
    const mpq_class einsPlus(1000000001, 1000000000);
    return {zeile({w, 0}, {std::nullopt, skaliert(s, 1)}), zeile({w, 0}, {std::nullopt, skaliert(s, einsPlus)})};
}

// s * (sqrt(3)*10^12  10^(-12)  1; sqrt(3)*10^12  2*10^(-12)  1; 1  1  2).
TMatrix dreiMalDrei(long double s)
{
    const long double w = std::sqrt(3.0L) * 1e12L * s;
    const mpq_class klein(1, mpz_class("1000000000000"));
    return {zeile({w, 0, 0}, {std::nullopt, skaliert(s, klein), skaliert(s, 1)}),
            zeile({w, 0, 0}, {std::nullopt, skaliert(s, 2 * klein), skaliert(s, 1)}),
            zeile({0, 0, 0}, {skaliert(s, 1), skaliert(s, 1), skaliert(s, 2)})};
}

TVektorRN getippt(long double s, const std::vector<int>& k)
{
    std::vector<std::optional<mpq_class>> q;
    for (int x : k)
        q.push_back(skaliert(s, x));
    return zeile({}, q);
}

// ist within a few units in the last place of soll.
::testing::AssertionResult nah(long double ist, long double soll)
{
    if (std::fabs(ist - soll) <= 1e-18L * std::fabs(soll))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(ist) << " instead of " << static_cast<double>(soll);
}

void erwarteNah(const TVektorRN& ist, const std::vector<long double>& soll)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_TRUE(soll[i] == 0 ? ist[i] == 0 : nah(ist[i], soll[i])) << "component " << i;
}

// n x n, block upper triangular and its rows reversed: the 2 x 2 block
// above in the upper left corner, typed whole multiples of s to its right,
// below it s on the diagonal and typed multiples of s above the diagonal.
// The determinant is that of the block times s^(n-2), up to the sign of the
// reversal. w is the block's root element; singular: the block
// (sqrt(2)*t  2*t; t  sqrt(2)*t) with t = 10^9*s instead, singular in truth.
TMatrix gross(int n, long double s, bool singulaer)
{
    const TMatrix block = zweiMalZwei(s);
    const auto un = static_cast<std::size_t>(n);
    std::vector<std::vector<long double>> werte(un, std::vector<long double>(un, 0));
    std::vector<std::vector<std::optional<mpq_class>>> q(un, std::vector<std::optional<mpq_class>>(un));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const auto ui = std::size_t(i);
            const auto uj = std::size_t(j);
            if (i < 2 && j < 2) {
                werte[ui][uj] = block[ui][uj];
                q[ui][uj] = exakteMatrix::wert(block[ui], uj);
            } else if (i < 2) {
                q[ui][uj] = skaliert(s, (i * 7 + j * 3) % 5 - 2);
            } else if (i == j) {
                q[ui][uj] = skaliert(s, 1);
            } else {
                q[ui][uj] = skaliert(s, i < j ? (i + 2 * j) % 3 - 1 : 0);
            }
        }
    if (singulaer) {
        const long double w = std::sqrt(2.0L) * 1e9L * s;
        werte[0][0] = w;
        werte[1][1] = w;
        q[0][0] = std::nullopt;
        q[1][1] = std::nullopt;
        q[0][1] = skaliert(s, 2000000000);
        q[1][0] = skaliert(s, 1000000000);
    }
    TMatrix m;
    for (int i = n - 1; i >= 0; --i)
        m.push_back(zeile(werte[std::size_t(i)], q[std::size_t(i)]));
    return m;
}

}  // namespace

// The rank, the worked steps of the Gauss elimination (no swap where the
// pivot is a small non-zero element, no element shown as 0 that is not),
// the reduced form, the determinant and the solution.
class MatrixGemischteGroessen : public MatrixDemo {
protected:
    struct Halt {
        int schritt;
        TMatrix matrix;
        std::vector<long double> groessen;
    };
    std::vector<Halt> halte;

    void SetUp() override
    {
        MatrixDemo::SetUp();
        beimHalt = [this] { halte.push_back({engine.schritt, engine.ausgabeMatrix, engine.ausgabeGroessen}); };
    }

    // Element (i, j) of a stop is shown as 0 (as the tab shows it, the
    // published row sizes deciding).
    static bool gezeigtNull(const Halt& h, std::size_t i, std::size_t j)
    {
        const long double x = h.matrix[i][j];
        const std::optional<mpq_class> q = exakteMatrix::wert(h.matrix[i], j);
        if (q)
            return sgn(*q) == 0;
        return x == 0 || TMatrizenRechnung::tableauNull(x, h.groessen[i], static_cast<int>(h.matrix.size()),
                                                        static_cast<int>(h.matrix[i].size()));
    }
};

TEST_F(MatrixGemischteGroessen, RankStepsDeterminantAndSolutionAtEveryScale)
{
    struct Fall {
        const char* name;
        TMatrix (*matrix)(long double);
        std::vector<int> v;
        // At s = 1; the determinant grows with s^n, the solution stays.
        long double det;
        std::vector<long double> x;
    };
    const Fall faelle[] = {
        {"2 x 2", zweiMalZwei, {1, 2}, 1.41421356237309504880168872421L,
         {-7.07106780479440743214296837704e-1L, 1e9L}},
        {"3 x 3", dreiMalDrei, {1, 2, 3}, 3.46410161513675458705489268301L,
         {2.88675134594030190184123058994e-1L, 1e12L, -4.99999999998644337567297015095e+11L}},
    };
    for (const Fall& f : faelle)
        for (const long double s : skalen) {
            SCOPED_TRACE(testing::Message() << f.name << ", s = " << static_cast<double>(s));
            const TMatrix m = f.matrix(s);
            const std::size_t n = m.size();
            engine.demo = false;
            EXPECT_EQ(engine.rang(m), static_cast<int>(n));
            EXPECT_TRUE(nah(engine.determinante(m), f.det * std::pow(s, static_cast<long double>(n))));

            // The worked steps: no swap, and the triangle shows no zero on
            // its diagonal.
            halte.clear();
            engine.demo = true;
            engine.gaussVerfahren(m);
            EXPECT_EQ(engine.errortext, "");
            ASSERT_FALSE(halte.empty());
            for (const Halt& h : halte)
                EXPECT_NE(h.schritt, 1) << "a row swap";
            const Halt& dreieck = halte.back();
            EXPECT_EQ(dreieck.schritt, 3);
            for (std::size_t i = 0; i < n; ++i)
                EXPECT_FALSE(gezeigtNull(dreieck, i, i)) << "diagonal element " << i;
            // Its elements below the diagonal are 0, the small one beside
            // them is not: (0, 10^(-12)*s, 0) in the 3 x 3 case.
            for (std::size_t i = 1; i < n; ++i)
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_TRUE(gezeigtNull(dreieck, i, j)) << i << ", " << j;

            // The reduced form of the regular matrix is the unit matrix.
            halte.clear();
            engine.demo = false;
            const TMatrix reduziert = engine.diagonalVerfahren(m);
            ASSERT_EQ(reduziert.size(), n);
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = 0; j < n; ++j)
                    EXPECT_EQ(reduziert[i][j], i == j ? 1.0L : 0.0L) << i << ", " << j;

            int dim = 99;
            bool offen = true;
            erwarteNah(engine.xVektorGauss(m, getippt(s, f.v), dim, offen), f.x);
            EXPECT_EQ(dim, 0);
            EXPECT_FALSE(offen);
        }
}

// Entries of 10^300 beside 1 and 10^(-150): after the fraction-free steps
// a pivot near 10^900 stands above the element 10^(-150), and the quotient
// of the school form would leave the range of the factors. The row
// operation takes the reciprocal form (the replaced row minus a tiny
// multiple of the pivot row); each worked step describes the tableau that
// follows it, and the system is solved: x = (0; -1; 0). Typed data (exact
// elimination) and the same values without their exact form.
TEST_F(MatrixGemischteGroessen, HugePivotAboveATinyElementTakesTheReciprocalRowOperation)
{
    const std::vector<std::vector<std::string>> texte = {{"-1E300", "1", "1E-150", "-1"},
                                                         {"1", "1E300", "-1", "-1E300"},
                                                         {"1E150", "1", "-1E300", "-1"}};
    struct Zeilenschritt {
        std::size_t halt;  // index of its stop in `halte`
        std::size_t pivot;
        std::size_t ersetzt;
        long double faktor1;
        long double faktor2;
        std::string text;
    };
    for (const bool getippt : {true, false}) {
        SCOPED_TRACE(getippt ? "typed" : "without exact values");
        std::vector<std::vector<std::string>> links;
        std::vector<std::string> rechts;
        for (const std::vector<std::string>& z : texte) {
            links.emplace_back(z.begin(), z.begin() + 3);
            rechts.push_back(z[3]);
        }
        TMatrix erweitert = matrixMitTexten(texte);
        TMatrix m = matrixMitTexten(links);
        TVektorRN v = zeileMitTexten(rechts);
        if (!getippt) {
            for (TVektorRN& z : erweitert)
                z.exakt = {};
            for (TVektorRN& z : m)
                z.exakt = {};
            v.exakt = {};
        }
        ASSERT_EQ(exakteMatrix::alleExakt(erweitert), getippt);

        // The worked steps of the reduction of (m | v).
        std::vector<Zeilenschritt> zeilenschritte;
        halte.clear();
        beimHalt = [&] {
            halte.push_back({engine.schritt, engine.ausgabeMatrix, engine.ausgabeGroessen});
            if (engine.schritt != 2 && engine.schritt != 7)
                return;
            // The text first: it may choose the signs of the factors.
            const std::string text = engine.getLoesungsSchrittGauss();
            const int pivot = engine.schritt == 2 ? engine.zeile1 : engine.zeile1 - 1;
            zeilenschritte.push_back({halte.size() - 1, static_cast<std::size_t>(pivot),
                                      static_cast<std::size_t>(engine.zeile2), engine.faktor1, engine.faktor2, text});
        };
        engine.demo = true;
        const TMatrix reduziert = engine.diagonalVerfahren(erweitert);
        beimHalt = nullptr;
        engine.demo = false;
        EXPECT_EQ(engine.errortext, "");

        // The stop after a row operation shows the replaced row as the
        // combination its text names, and one of them is the reciprocal
        // form: the replaced row plus a tiny multiple of the pivot row.
        const Zeilenschritt* kehrwert = nullptr;
        for (const Zeilenschritt& z : zeilenschritte) {
            SCOPED_TRACE(z.text);
            ASSERT_LT(z.halt + 1, halte.size());
            const TVektorRN& p = halte[z.halt].matrix[z.pivot];
            const TVektorRN& r = halte[z.halt].matrix[z.ersetzt];
            const TVektorRN& neu = halte[z.halt + 1].matrix[z.ersetzt];
            for (std::size_t k = 0; k < neu.size(); ++k) {
                const long double soll = z.faktor1 * p[k] + z.faktor2 * r[k];
                const long double groesse = std::fabs(z.faktor1 * p[k]) + std::fabs(z.faktor2 * r[k]);
                EXPECT_LE(std::fabs(neu[k] - soll), 1e-15L * groesse)
                    << "column " << k << ": " << static_cast<double>(neu[k]) << " instead of "
                    << static_cast<double>(soll);
            }
            if (std::fabs(z.faktor1) < 1e-900L && z.faktor2 == 1)
                kehrwert = &z;
        }
        ASSERT_NE(kehrwert, nullptr);
        EXPECT_EQ(kehrwert->text, "Ersetze die 1. Zeile durch die Differenz der 1. Zeile und des 10^(-1200)-fachen der "
                                  "2. Zeile, damit an der Stelle (1/2) das Element 0 steht");

        // The unit matrix beside the solution.
        ASSERT_EQ(reduziert.size(), 3u);
        const TVektorRN loesung = {0, -1, 0};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 4; ++j)
                EXPECT_EQ(reduziert[i][j], j < 3 ? (i == j ? 1.0L : 0.0L) : loesung[i]) << i << ", " << j;
        int dim = 99;
        bool offen = true;
        EXPECT_EQ(engine.xVektorGauss(m, v, dim, offen), loesung);
        EXPECT_EQ(engine.errortext, "");
        EXPECT_EQ(dim, 0);
        EXPECT_FALSE(offen);
    }
}

// The inverse applied to a vector: exactly where the determinant found
// that the data cancel, and for exact data. (1; 1)*s gives x = (10^(-9) /
// sqrt(2); 0), the difference of two elements of the inverse that agree in
// their first nine digits.
TEST(MatrixGemischteGroessenInverse, AppliedToAVectorExactly)
{
    for (const long double s : skalen) {
        SCOPED_TRACE(testing::Message() << "s = " << static_cast<double>(s));
        TMatrizenRechnung engine;
        const TMatrix m = zweiMalZwei(s);
        TLoesung loesung = TLoesung::keineLoesung;
        const TVektorRN x = engine.xVektorInvers(m, getippt(s, {1, 1}), loesung);
        EXPECT_EQ(loesung, TLoesung::eineLoesung);
        erwarteNah(x, {7.07106781186547524400844362105e-10L, 0});
        // The same through the inverse the tab shows.
        const TMatrix inverse = engine.inverseMatrix(m);
        erwarteNah(engine.inverseAnwenden(m, inverse, getippt(s, {1, 1})), {7.07106781186547524400844362105e-10L, 0});
    }
    // Exact data: (0,3 0; 0 1)^-1 * (0,9; 1) = (3; 1) exactly, though the
    // rounded inverse (10/3) times the rounded 0,9 is not 3.
    TMatrizenRechnung engine;
    const TMatrix m = matrixMitTexten({{"0,3", "0"}, {"0", "1"}});
    const TVektorRN v = zeileMitTexten({"0,9", "1"});
    const TMatrix inverse = engine.inverseMatrix(m);
    ASSERT_EQ(inverse.size(), 2u);
    EXPECT_NE(engine.multiplikation(inverse, v)[0], 3.0L);
    EXPECT_EQ(engine.inverseAnwenden(m, inverse, v), (TVektorRN{3, 1}));
}

// Beyond 12 rows (the expansion over the column sets up to 20 rows, the
// elimination beyond): the mixed-size block inside a 13 x 13 and a 22 x 22
// matrix keeps the determinant sqrt(2)*s^n (its sign from the reversal of
// the rows) and the solution; the block that is singular in truth makes
// the matrix singular at every scale.
TEST(MatrixGemischteGroessenGross, DeterminantSolutionAndInverseBeyondTwelveRows)
{
    struct Fall {
        int n;
        long double det;
        std::vector<long double> x;
    };
    const Fall faelle[] = {
        {13, 1.41421356237309504880168872421L,
         {33.234018740516470988368848373L, -47000000000.0L, 14.0L, -2.0L, -2.0L, 6.0L, -2.0L, 2.0L, 2.0L, 0.0L,
          2.0L, 1.0L, 1.0L}},
        {22, -1.41421356237309504880168872421L,
         {-1306.02622557563062150338420179L, 1847000000000.0L, -306.0L, 206.0L, -50.0L, -50.0L, 78.0L, -50.0L,
          14.0L, 14.0L, -18.0L, 14.0L, -2.0L, -2.0L, 6.0L, -2.0L, 2.0L, 2.0L, 0.0L, 2.0L, 1.0L, 1.0L}},
    };
    for (const Fall& f : faelle)
        for (const long double s : skalen) {
            SCOPED_TRACE(testing::Message() << f.n << " rows, s = " << static_cast<double>(s));
            TMatrizenRechnung engine;
            const TMatrix m = gross(f.n, s, false);
            EXPECT_TRUE(nah(engine.determinante(m), f.det * std::pow(s, static_cast<long double>(f.n))));
            EXPECT_TRUE(engine.regulaer(m));
            std::vector<int> k;
            for (int i = 0; i < f.n; ++i)
                k.push_back(i % 3 + 1);
            const TVektorRN v = getippt(s, k);
            int dim = 99;
            bool offen = true;
            erwarteNah(engine.xVektorGauss(m, v, dim, offen), f.x);
            TLoesung loesung = TLoesung::keineLoesung;
            erwarteNah(engine.xVektorInvers(m, v, loesung), f.x);
            EXPECT_EQ(loesung, TLoesung::eineLoesung);

            const TMatrix singulaer = gross(f.n, s, true);
            EXPECT_EQ(engine.determinante(singulaer), 0.0L);
            EXPECT_FALSE(engine.regulaer(singulaer));
        }
}

}  // namespace test_matrixclss_gemischteGroessenTest
