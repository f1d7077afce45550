// Seeded figures of the plane-geometry tab with 20 to 40 significant digits
// at magnitudes 1 ... 10^12 and near misses 10^(-7) ... 10^(-25): every
// verdict right and every shown distance within the digits shown of the
// exact value, which is known from the construction of the data.

#include "tests/plane/ui/r2TabFixture.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace test_r2ZufallTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// q (a finite decimal of at most 80 places) as typed, with a decimal comma.
std::string dezimal(const mpq_class& q)
{
    mpz_class zehn;
    mpz_ui_pow_ui(zehn.get_mpz_t(), 10, 80);
    const mpq_class skaliert = q * zehn;
    EXPECT_EQ(skaliert.get_den(), 1);
    mpz_class z = skaliert.get_num();
    const bool negativ = z < 0;
    if (negativ)
        z = -z;
    std::string s = z.get_str();
    if (s.size() <= 80)
        s.insert(0, 81 - s.size(), '0');
    std::string ganz = s.substr(0, s.size() - 80), bruch = s.substr(s.size() - 80);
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

}  // namespace

}  // namespace test_r2ZufallTest
