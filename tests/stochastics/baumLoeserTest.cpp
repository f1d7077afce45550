// The two-event tree solver without controls: every triple of the sixteen
// quantities of two generating trees against values computed here with
// exact fractions, random trees, whole worked solutions, the reading of
// the cells, and trees outside (0;1) refused.

#include "stochastics/baumUnit.h"

#include "core/Utils.h"
#include "platform/services.h"
#include "tests/core/wegListenHilfen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace test_baumLoeserTest {

namespace {

using ::testing::ElementsAreArray;

// An exact fraction.
struct Q {
    // Numerator and denominator in lowest terms; the constructor is the one place that reduces,
    // and each operator returns through it.
    long long z = 0;
    long long n = 1;
    // Not explicit, so the operators can return a braced pair and one argument gives a whole
    // number. The two arguments must not both be zero, because their gcd would then be 0 and the
    // divisions below undefined.
    Q(long long zaehler = 0, long long nenner = 1) : z(zaehler), n(nenner)
    {
        // std::gcd is never negative, so a sign stays where it was. Reducing at once keeps the
        // products of the next operation small enough for long long: 3/10 * 3/5 is stored as 9/50,
        // and zero as 0/1.
        const long long g = std::gcd(z, n);
        z /= g;
        n /= g;
    }
    friend Q operator+(Q a, Q b) { return {a.z * b.n + b.z * a.n, a.n * b.n}; }
    friend Q operator-(Q a, Q b) { return {a.z * b.n - b.z * a.n, a.n * b.n}; }
    friend Q operator*(Q a, Q b) { return {a.z * b.z, a.n * b.n}; }
    friend Q operator/(Q a, Q b) { return {a.z * b.n, a.n * b.z}; }
    // The form typed into a cell, such as "9/50". The solver reads it as a term, so the test input
    // carries no rounding.
    std::string text() const { return std::to_string(z) + "/" + std::to_string(n); }
    long double wert() const { return static_cast<long double>(z) / static_cast<long double>(n); }
};

// The sixteen quantities (index 1..16) of the tree p(A), p(B|A), p(B|A*).
template <class T>
std::array<T, 17> baumWerte(T a, T ba, T bas)
{
    // Needs only construction from 1 and the four operators, so the same formulas serve Q for
    // exact expected values and long double for derivatives and random trees.
    const T eins(1);
    // Index 0 stays unused so that the indices match the numbers of the quantities, as in
    // baum.ziel.
    std::array<T, 17> w{};
    w[1] = a;
    w[2] = eins - a;
    w[3] = ba;
    w[4] = eins - ba;
    w[5] = bas;
    w[6] = eins - bas;
    // Path rule: with 3/10, 3/5 and 1/4 the four ends are 0.18, 0.12, 0.175 and 0.525, which add
    // up to 1.
    w[7] = w[1] * w[3];
    w[8] = w[1] * w[4];
    w[9] = w[2] * w[5];
    w[10] = w[2] * w[6];
    // Total probability: p(B) is the sum of the two ends with B, 0.18 + 0.175 = 0.355, and p(B*)
    // is the rest, 0.645.
    w[11] = w[7] + w[9];
    w[12] = w[8] + w[10];
    // From here on the conditionals of the dual tree, which has B as its first stage. The divisors
    // w[11] and w[12] are positive as long as all three parameters lie strictly between 0 and 1.
    w[13] = w[7] / w[11];
    w[14] = w[9] / w[11];
    w[15] = w[8] / w[12];
    w[16] = w[10] / w[12];
    return w;
}

// Whether the three quantities determine the tree near (a, ba, bas): the
// Jacobian of the map (p(A), p(B|A), p(B|A*)) -> the three has full rank.
bool bestimmtDenBaum(long double a, long double ba, long double bas, const std::array<int, 3>& t)
{
    // Central differences have an error of order h squared, about 1e-12, and rounding in 80-bit
    // arithmetic adds about 1e-13. Both stay far below the threshold on the determinant. The
    // parameters must keep more than h away from 0 and 1.
    const long double h = 1e-6L;
    long double j[3][3];
    // Column s of the matrix belongs to one of these parameters, row r to one of the three
    // quantities in t.
    const long double p[3] = {a, ba, bas};
    for (int s = 0; s < 3; ++s) {
        long double plus[3] = {p[0], p[1], p[2]};
        long double minus[3] = {p[0], p[1], p[2]};
        plus[s] += h;
        minus[s] -= h;
        const auto wp = baumWerte<long double>(plus[0], plus[1], plus[2]);
        const auto wm = baumWerte<long double>(minus[0], minus[1], minus[2]);
        for (int r = 0; r < 3; ++r)
            j[r][s] = (wp[static_cast<std::size_t>(t[static_cast<std::size_t>(r)])] -
                       wm[static_cast<std::size_t>(t[static_cast<std::size_t>(r)])]) /
                      (2 * h);
    }
    // For the triple 1, 3, 5 the matrix is the identity and the determinant 1. For 1, 3, 7 none of
    // the quantities depends on p(B|A*), so one column is zero and the determinant vanishes.
    const long double det = j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) -
                            j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
                            j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
    // Not compared with zero, because the differences leave noise. The answer holds for the given
    // tree, not for every tree.
    return std::fabs(det) > 1e-6L;
}

// The pairs are disjoint, so a triple can contain at most one of them and the expected message is
// unambiguous. std::set keeps each pair sorted, which std::includes relies on.
const std::map<std::set<int>, std::string> gegenereignisse = {
    {{1, 2}, "A und A* sind Gegenereignisse, also nicht unabhängig voneinander"},
    {{3, 4}, "(B|A) und (B*|A) sind Gegenereignisse, also nicht unabhängig voneinander"},
    {{5, 6}, "(B|A*) und (B*|A*) sind Gegenereignisse, also nicht unabhängig voneinander"},
    {{11, 12}, "B und B* sind Gegenereignisse, also nicht unabhängig voneinander"},
    {{13, 14}, "(A|B) und (A*|B) sind Gegenereignisse, also nicht unabhängig voneinander"},
    {{15, 16}, "(A|B*) und (A*|B*) sind Gegenereignisse, also nicht unabhängig voneinander"},
};

// Must stand before the table below: objects in one source file are initialised in the order of
// their definition, and the table builds its texts from this prefix.
const std::string da = "Die Ereignisse sind nicht unabhängig voneinander, da ";

// The relations of the dependent triples, as the pupil reads them.
const std::map<std::array<int, 3>, std::string> abhaengig = {
    {{1, 3, 7}, da + "p(A)*p(B|A)=p(A~B)"},
    {{1, 4, 7}, da + "p(A)*(1-p(B*|A))=p(A~B)"},
    {{2, 3, 7}, da + "(1-p(A*))*p(B|A)=p(A~B)"},
    {{2, 4, 7}, da + "(1-p(A*))*(1-p(B*|A))=p(A~B)"},
    {{1, 3, 8}, da + "p(A)*(1-p(B|A))=p(A~B*)"},
    {{1, 4, 8}, da + "p(A)*p(B*|A)=p(A~B*)"},
    {{2, 3, 8}, da + "(1-p(A*))*(1-p(B|A))=p(A~B*)"},
    {{2, 4, 8}, da + "(1-p(A*))*p(B*|A)=p(A~B*)"},
    {{1, 5, 9}, da + "(1-p(A))*p(B|A*)=p(A*~B)"},
    {{1, 6, 9}, da + "(1-p(A))*(1-p(B*|A*))=p(A*~B)"},
    {{2, 5, 9}, da + "p(A*)*p(B|A*)=p(A*~B)"},
    {{2, 6, 9}, da + "p(A*)*(1-p(B*|A*))=p(A*~B)"},
    {{1, 5, 10}, da + "(1-p(A))*(1-p(B|A*))=p(A*~B*)"},
    {{1, 6, 10}, da + "(1-p(A))*p(B*|A*)=p(A*~B*)"},
    {{2, 5, 10}, da + "p(A*)*(1-p(B|A*))=p(A*~B*)"},
    {{2, 6, 10}, da + "p(A*)*p(B*|A*)=p(A*~B*)"},
    {{1, 7, 8}, da + "p(A~B)+p(A~B*)=p(A)"},
    {{2, 7, 8}, da + "p(A~B)+p(A~B*)=1-p(A*)"},
    {{1, 9, 10}, da + "1-p(A)=p(A*~B)+p(A*~B*)"},
    {{2, 9, 10}, da + "p(A*)=p(A*~B)+p(A*~B*)"},
    {{3, 7, 8}, da + "p(A~B)/p(B|A)=p(A~B*)/(1-p(B|A))"},
    {{4, 7, 8}, da + "p(A~B)/(1-p(B*|A))=p(A~B*)/p(B*|A)"},
    {{5, 9, 10}, da + "(p(A*~B)+p(A*~B*))*p(B|A*)=p(A*~B)"},
    {{6, 9, 10}, da + "(p(A*~B)+p(A*~B*))*p(B*|A*)=p(A*~B*)"},
    {{7, 9, 11}, da + "p(A~B)+p(A*~B)=p(B)"},
    {{7, 9, 12}, da + "p(A~B)+p(A*~B)=p(B)=1-p(B*)"},
    {{7, 9, 13}, da + "(p(A~B)+p(A*~B))*p(A|B)=p(A~B)"},
    {{7, 9, 14}, da + "(p(A~B)+p(A*~B))*p(A*|B)=p(A*~B)"},
    {{7, 11, 13}, da + "p(B)*p(A|B)=p(A~B)"},
    {{7, 12, 13}, da + "(1-p(B*))*p(A|B)=p(A~B)"},
    {{7, 11, 14}, da + "p(B)*(1-p(A*|B))=p(A~B)"},
    {{7, 12, 14}, da + "(1-p(B*))*(1-p(A*|B))=p(A~B)"},
    {{8, 10, 11}, da + "1-p(B)=p(A~B*)+p(A*~B*)"},
    {{8, 10, 12}, da + "p(B*)=p(A~B*)+p(A*~B*)"},
    {{8, 10, 15}, da + "(p(A~B*)+p(A*~B*))*p(A|B*)=p(A~B*)"},
    {{8, 10, 16}, da + "(p(A~B*)+p(A*~B*))*p(A*|B*)=p(A*~B*)"},
    {{8, 11, 15}, da + "p(A~B*)=(1-p(B))*p(A|B*)"},
    {{8, 12, 15}, da + "p(A~B*)=p(B*)*p(A|B*)"},
    {{8, 11, 16}, da + "p(A~B*)=(1-p(B))*(1-p(A*|B*))"},
    {{8, 12, 16}, da + "p(A~B*)=p(B*)*(1-p(A*|B*))"},
    {{9, 11, 13}, da + "p(A*~B)=p(B)*(1-p(A|B))"},
    {{9, 12, 13}, da + "p(A*~B)=(1-p(B*))*(1-p(A|B))"},
    {{9, 11, 14}, da + "p(A*~B)=p(B)*p(A*|B)"},
    {{9, 12, 14}, da + "p(A*~B)=(1-p(B*))*p(A*|B)"},
    {{10, 11, 15}, da + "p(A*~B*)=(1-p(B))*(1-P(A|B*))"},
    {{10, 12, 15}, da + "p(A*~B*)=p(B*)*(1-P(A|B*))"},
    {{10, 11, 16}, da + "p(A*~B*)=(1-p(B))*P(A*|B*)"},
    {{10, 12, 16}, da + "p(A*~B*)=p(B*)*P(A*|B*)"},
};

// GoogleTest builds a new fixture for each test, so every test starts with its own solver and an
// empty recorder. Within a test both are shared by all calls of rechnen, which is why the loops
// clear the messages themselves.
class BaumLoeserTest : public ::testing::Test {
protected:
    void SetUp() override { installiereDienste(&dienste); }
    // The recorder is a member and dies with the fixture, so its address must not stay installed
    // beyond the test.
    void TearDown() override { installiereDienste(nullptr); }

    // Reads the cells and solves, as the task does.
    bool rechnen(const std::map<int, std::string>& eingaben)
    {
        // Quantities missing from the map leave their cells empty. The keys count from 1 like the
        // quantities, the cells from 0.
        std::array<std::string, 16> zellen;
        for (const auto& [k, text] : eingaben)
            zellen[static_cast<std::size_t>(k - 1)] = text;
        // An empty result means the cells were accepted. Otherwise the text goes out as a message
        // and the solver is not started, so the previous worked solution remains in baum.
        const std::string fehlerText = baum.tryStringGridEingabeToGroessenArray(zellen);
        if (!fehlerText.empty()) {
            meldung(fehlerText);
            return false;
        }
        // True does not yet mean a solution. Dependent triples give false, but a calculation that
        // runs into a contradiction gives true with baum.fehler set, so tests have to look at
        // both.
        return baum.loesen();
    }

    // The worked solution line by line, including the blank line and the heading that begin each
    // step.
    std::vector<std::string> loesungsweg() { return zeilen(baum.regelListe); }

    TDiensteRecorder dienste;
    TBaumMethoden baum;
};

// The three parameters of a tree, kept as fractions so that all sixteen quantities can be typed
// exactly.
struct TErzeuger {
    Q a, ba, bas;
};

// Goes through all 560 triples and sorts each into one of three groups: it contains a
// complementary pair, it satisfies a listed relation, or it must be solved. The numerical rank
// checks the table of relations independently of the solver.
TEST_F(BaumLoeserTest, EveryTripleOfTwoGeneratingTrees)
{
    // In both trees p(B|A) differs from p(B|A*). With equal values A and B would be independent,
    // and further triples would fail to fix the tree.
    for (const TErzeuger& e : {TErzeuger{Q(3, 10), Q(3, 5), Q(1, 4)}, TErzeuger{Q(7, 20), Q(1, 8), Q(2, 3)}}) {
        const std::array<Q, 17> w = baumWerte<Q>(e.a, e.ba, e.bas);
        int angenommen = 0;
        int komplementaer = 0;
        int abhaengige = 0;
        for (int i = 1; i <= 16; ++i)
            for (int j = i + 1; j <= 16; ++j)
                for (int k = j + 1; k <= 16; ++k) {
                    const std::array<int, 3> t = {i, j, k};
                    SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k));
                    // Solver and recorder are reused for every triple, so without this the
                    // messages of earlier triples would be compared again.
                    dienste.meldungen.clear();
                    const bool ok = rechnen({{i, w[static_cast<std::size_t>(i)].text()},
                                             {j, w[static_cast<std::size_t>(j)].text()},
                                             {k, w[static_cast<std::size_t>(k)].text()}});
                    std::string erwartet;
                    // The triple is ascending because i < j < k, as std::includes requires. This
                    // check comes before the table lookup, so a complementary pair decides the
                    // expected text.
                    for (const auto& [paar, text] : gegenereignisse)
                        if (std::includes(t.begin(), t.end(), paar.begin(), paar.end()))
                            erwartet = text;
                    if (!erwartet.empty()) {
                        ++komplementaer;
                    } else if (const auto a = abhaengig.find(t); a != abhaengig.end()) {
                        erwartet = a->second;
                        ++abhaengige;
                        // The relation holds, so the triple cannot fix the tree.
                        EXPECT_FALSE(bestimmtDenBaum(e.a.wert(), e.ba.wert(), e.bas.wert(), t));
                    }
                    if (!erwartet.empty()) {
                        EXPECT_FALSE(ok);
                        EXPECT_THAT(dienste.meldungen, ElementsAreArray({erwartet}));
                        // A refused triple leaves fehler unset, also after earlier runs with the
                        // same solver; the refusal shows in the return value and the message.
                        EXPECT_FALSE(baum.fehler);
                        continue;
                    }
                    ++angenommen;
                    // The counterpart of the check above: a dependent triple missing from the
                    // table would arrive here and fail on its rank, whatever the solver says.
                    EXPECT_TRUE(bestimmtDenBaum(e.a.wert(), e.ba.wert(), e.bas.wert(), t));
                    ASSERT_TRUE(ok);
                    EXPECT_FALSE(baum.fehler);
                    EXPECT_TRUE(dienste.meldungen.empty());
                    // The quotient measures the relative error, so small quantities are held to
                    // the same number of digits as large ones. No quantity is zero, since both
                    // trees lie inside (0;1).
                    for (std::size_t q = 1; q <= 16; ++q)
                        EXPECT_NEAR(static_cast<double>(baum.ziel[q] / w[q].wert()), 1.0, 1e-12) << "Größe " << q;
                }
        // The counts make up 16*15*14/6 = 560 triples. Each of the 6 complementary pairs combines
        // with 14 further quantities, 84 in all; the table has 48 entries, and 428 remain.
        EXPECT_EQ(angenommen, 428);
        EXPECT_EQ(komplementaer, 84);
        EXPECT_EQ(abhaengige, 48);
    }
}

// Fills baum.ziel directly, without the cells, so that the solver is tried on long double values
// that no short term describes.
TEST_F(BaumLoeserTest, RandomTreesFromRandomAcceptedTriples)
{
    // The fixed seed makes a failure repeatable with the same build.
    std::mt19937 zufall(20261213);
    std::uniform_real_distribution<double> p(0.05, 0.95);
    std::vector<std::array<int, 3>> angenommene;
    for (int i = 1; i <= 16; ++i)
        for (int j = i + 1; j <= 16; ++j)
            for (int k = j + 1; k <= 16; ++k) {
                const std::array<int, 3> t = {i, j, k};
                bool paar = false;
                for (const auto& [pr, text] : gegenereignisse)
                    paar = paar || std::includes(t.begin(), t.end(), pr.begin(), pr.end());
                // The same selection as in the test above, so refused triples are never drawn and
                // every round must succeed.
                if (!paar && !abhaengig.contains(t))
                    angenommene.push_back(t);
            }
    std::uniform_int_distribution<std::size_t> wahl(0, angenommene.size() - 1);
    for (int n = 0; n < 300; ++n) {
        long double a = p(zufall);
        long double ba = p(zufall);
        // Drawn again until it is at least 0.05 away from p(B|A). Some solutions divide by the
        // difference of the two, p(A) = (p(B)-p(B|A*))/(p(B|A)-p(B|A*)) for one, and a tiny
        // divisor would magnify the rounding beyond the tolerance below.
        long double bas = p(zufall);
        while (std::fabs(ba - bas) < 0.05L)
            bas = p(zufall);
        const auto w = baumWerte<long double>(a, ba, bas);
        const std::array<int, 3> t = angenommene[wahl(zufall)];
        SCOPED_TRACE(std::to_string(t[0]) + "," + std::to_string(t[1]) + "," + std::to_string(t[2]));
        // The previous round has left all sixteen results here; they have to go before the three
        // given values are entered.
        baum.ziel.fill(0);
        for (int k : t)
            baum.ziel[static_cast<std::size_t>(k)] = w[static_cast<std::size_t>(k)];
        ASSERT_TRUE(baum.loesen());
        ASSERT_FALSE(baum.fehler);
        for (std::size_t q = 1; q <= 16; ++q)
            EXPECT_NEAR(static_cast<double>(baum.ziel[q] / w[q]), 1.0, 1e-9) << "Größe " << q;
    }
    // Never cleared in the loop, so this covers all 300 rounds.
    EXPECT_TRUE(dienste.meldungen.empty());
}

// Builds the expected lines with running numbers: the steps {"x"} and {"y"} become "", "1.
// Schritt:", "x", "", "2. Schritt:", "y". Adding or removing a step therefore needs no
// renumbering.
std::vector<std::string> schritte(std::initializer_list<std::vector<std::string>> s)
{
    std::vector<std::string> z;
    int n = 0;
    for (const auto& schritt : s) {
        z.push_back("");
        z.push_back(std::to_string(++n) + ". Schritt:");
        z.insert(z.end(), schritt.begin(), schritt.end());
    }
    return z;
}

// Fixes wording and order of the steps: complements first, then the four ends, p(B) and p(B*), and
// last the dual tree. The steps show up to 15 decimals, the output cells six, as with
// 0,507042253521127 and 0,507042.
TEST_F(BaumLoeserTest, TheTreeFromItsFirstStageAndConditionals)
{
    ASSERT_TRUE(rechnen({{1, "0,3"}, {3, "0,6"}, {5, "0,25"}}));
    EXPECT_THAT(loesungsweg(),
                ElementsAreArray(schritte({
                    {"p(A*)=1-p(A)=0,7"},
                    {"p(B*|A)=1-p(B|A)=0,4"},
                    {"p(B*|A*)=1-p(B|A*)=0,75"},
                    {"p(A~B)=p(A)*p(B|A)=0,3*0,6=0,18"},
                    {"p(A~B*)=p(A)*p(B*|A)=0,3*0,4=0,12"},
                    {"p(A*~B)=p(A*)*p(B|A*)=0,7*0,25=0,175"},
                    {"p(A*~B*)=p(A*)*p(B*|A*)=0,7*0,75=0,525"},
                    {"p(B)=p(A~B)+p(A*~B)=0,18+0,175=0,355"},
                    {"p(B*)=1-p(B)=1-0,355=0,645"},
                    {"p(A|B)=p(A~B)/p(B)=0,18/0,355=0,507042253521127"},
                    {"p(A*|B)=1-p(A|B)=1-0,507042253521127=0,492957746478873"},
                    {"p(A|B*)=p(A~B*)/p(B*)=0,12/0,645=0,186046511627907"},
                    {"p(A*|B*)=1-p(A|B*)=1-0,186046511627907=0,813953488372093"},
                })));
    EXPECT_THAT(baum.ausgabeGroessenArray(),
                ElementsAreArray({"0,300000", "0,700000", "0,600000", "0,400000", "0,250000", "0,750000", "0,180000",
                                  "0,120000", "0,175000", "0,525000", "0,355000", "0,645000", "0,507042", "0,492958",
                                  "0,186047", "0,813953"}));
    EXPECT_TRUE(dienste.meldungen.empty());
}

// The derivation shared by both cases of the next test. It ends with the condition on the divisor,
// and the lines appended by mit say what follows when that condition fails.
const std::vector<std::string> gleichungPA = {
    "Wendet man die Pfadregel in den Bäumen an, so folgt:",
    "p(A)*p(B|A)=p(A~B)=p(B)*p(A|B) sowie p(A*)*p(B|A*)=p(A*~B)=p(B)*p(A*|B)",
    "Ersetzt man p(A*) durch 1-p(A) und p(A*|B) durch 1-p(A|B), so erhält man:",
    "1: p(A)*p(B|A)=p(B)*p(A|B)",
    "2: (1-p(A))*p(B|A*)=p(B)*(1-p(A|B))",
    "Die erste Gleichung wird nach p(B|A) aufgelöst, der erhaltene Term wird in die zweite Gleichung eingesetzt "
    "und die Klammern werden aufgelöst:",
    "3: p(B|A*)-p(A)*p(B|A*)=p(B)-p(A)*p(B|A)",
    "Auflösung der dritten Gleichung nach p(A) ergibt:",
    "p(A)=(p(B)-p(B|A*))/(p(B|A)-p(B|A*))",
    "Vorausgesetzt, dass p(B|A)≠p(B|A*)",
};

// Takes the first list by value, so the shared constant stays unchanged.
std::vector<std::string> mit(std::vector<std::string> a, std::initializer_list<std::string> b)
{
    a.insert(a.end(), b);
    return a;
}

TEST_F(BaumLoeserTest, LinearEquationWithEveryOrNoFirstStage)
{
    // With all three values 0,4 the equation reads p(A)*0 = 0, which every p(A) satisfies. The
    // solver goes on with 0,5 and, since this counts as a solution, sends no message.
    ASSERT_TRUE(rechnen({{3, "0,4"}, {5, "0,4"}, {11, "0,4"}}));
    EXPECT_FALSE(baum.fehler);
    EXPECT_THAT(loesungsweg(),
                ElementsAreArray(schritte({
                    {"p(B*|A)=1-p(B|A)=0,6"},
                    {"p(B*|A*)=1-p(B|A*)=0,6"},
                    {"p(B*)=1-p(B)=0,6"},
                    mit(gleichungPA,
                        {"Da die Voraussetzung nicht erfüllt ist, folgt aus der dritten Gleichung: p(B|A*)=p(B)",
                         "Da diese Gleichung erfüllt ist, gibt es unendlich viele Lösungen p(A) mit 0<p(A)<1",
                         "Für die Lösung p(A)=0,5 wird die Rechnung fortgesetzt"}),
                    {"p(A*)=1-p(A)=1-0,5=0,5"},
                    {"p(A~B)=p(A)*p(B|A)=0,5*0,4=0,2"},
                    {"p(A~B*)=p(A)*p(B*|A)=0,5*0,6=0,3"},
                    {"p(A*~B)=p(A*)*p(B|A*)=0,5*0,4=0,2"},
                    {"p(A*~B*)=p(A*)*p(B*|A*)=0,5*0,6=0,3"},
                    {"p(A|B)=p(A~B)/p(B)=0,2/0,4=0,5"},
                    {"p(A*|B)=1-p(A|B)=1-0,5=0,5"},
                    {"p(A|B*)=p(A~B*)/p(B*)=0,3/0,6=0,5"},
                    {"p(A*|B*)=1-p(A|B*)=1-0,5=0,5"},
                })));
    EXPECT_TRUE(dienste.meldungen.empty());

    // Now p(B) is 0,5 while both conditionals are 0,4, so the equation reads p(A)*0 = 0,1. The
    // solution stops there with fehler set, though loesen still returns true.
    ASSERT_TRUE(rechnen({{3, "0,4"}, {5, "0,4"}, {11, "0,5"}}));
    EXPECT_TRUE(baum.fehler);
    EXPECT_THAT(loesungsweg(),
                ElementsAreArray(schritte({
                    {"p(B*|A)=1-p(B|A)=0,6"},
                    {"p(B*|A*)=1-p(B|A*)=0,6"},
                    {"p(B*)=1-p(B)=0,5"},
                    mit(gleichungPA,
                        {"Da die Voraussetzung nicht erfüllt ist, folgt aus der dritten Gleichung: p(B|A*)=p(B)",
                         "Da diese Gleichung nicht erfüllt ist, gibt es keine Lösung für p(A)"}),
                })));
    EXPECT_THAT(dienste.meldungen, ElementsAreArray({"Die eingegebenen Daten führen zu keiner Lösung - siehe Lösungsweg"}));
}

TEST_F(BaumLoeserTest, QuotientOrSumNotBelowOneEndsTheSolution)
{
    // The complements are worked out first; then 0,5/0,4 = 1,25 ends the solution in its third
    // step, and nothing after it is listed.
    ASSERT_TRUE(rechnen({{3, "0,4"}, {7, "0,5"}, {5, "0,3"}}));
    EXPECT_TRUE(baum.fehler);
    EXPECT_THAT(loesungsweg(), ElementsAreArray(schritte({
                                   {"p(B*|A)=1-p(B|A)=0,6"},
                                   {"p(B*|A*)=1-p(B|A*)=0,7"},
                                   {"p(A)=p(A~B)/p(B|A)=0,5/0,4=1,25", "Fehler, da p(A) kleiner als 1 sein muss"},
                               })));
    EXPECT_THAT(dienste.meldungen, ElementsAreArray({"Die eingegebenen Daten führen zu keiner Lösung - siehe Lösungsweg"}));

    dienste.meldungen.clear();
    // With this flag set before solving, the contradiction is recorded in the steps but no message
    // is sent, and the flag is reset by the run. The sum 0,6+0,5 = 1,1 is the contradiction here.
    baum.loesungswegGeklickt = true;
    ASSERT_TRUE(rechnen({{7, "0,6"}, {8, "0,5"}, {9, "0,1"}}));
    EXPECT_TRUE(baum.fehler);
    EXPECT_FALSE(baum.loesungswegGeklickt);
    EXPECT_THAT(loesungsweg(), ElementsAreArray(schritte({
                                   {"p(A)=p(A~B)+p(A~B*)=0,6+0,5=1,1", "Fehler, da p(A) kleiner als 1 sein muss"},
                               })));
    EXPECT_TRUE(dienste.meldungen.empty());
}

// The checks of the steps decide on the exact values of the typed cells:
// a quotient a hair below 1 is a probability, one at or a hair above 1 is
// not, at 1 and at 10^(-9) (where 10^(-30) is below the 80-bit resolution),
// and an equation whose coefficients differ by 10^(-20) has one solution.
TEST_F(BaumLoeserTest, StepsAreCheckedOnTheExactValues)
{
    // 0,3 followed by 2500 nines is 0,4 - 10^(-2501). The table below keeps pointers into this
    // string, so it must live unchanged until the loop is done.
    const std::string langeDreiNeun = "0,3" + std::string(2500, '9');
    struct Fall {
        const char* bA;  // p(B|A)
        const char* aB;  // p(A~B)
        bool fehler;
    };
    // In the second case the quotient is 1 - 2.5*10^(-20), which rounds to 1 in 80 bits; a check
    // on rounded values would refuse it. The last case divides the long decimal by itself and
    // gives exactly 1, which is not allowed.
    const Fall faelle[] = {
        {"0,4", "0,4", true},
        {"0,4", "0,4-10^(-20)", false},
        {"0,4", "0,4+10^(-20)", true},
        {"10^(-9)+10^(-30)", "10^(-9)", false},
        {"10^(-9)", "10^(-9)", true},
        {"10^(-9)-10^(-30)", "10^(-9)", true},
        // A typed decimal of 2500 digits is taken with all of them: p(A) =
        // 0,399...9 / 0,4 lies below 1, though its 80-bit value is 1.
        {"0,4", langeDreiNeun.c_str(), false},
        {langeDreiNeun.c_str(), langeDreiNeun.c_str(), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.bA) + "; " + f.aB);
        ASSERT_TRUE(rechnen({{3, f.bA}, {7, f.aB}, {5, "0,3"}}));
        EXPECT_EQ(baum.fehler, f.fehler);
        const std::vector<std::string> weg = loesungsweg();
        // Exactly one error line when p(A) is refused and none otherwise, so the flag and the
        // written steps cannot drift apart.
        EXPECT_EQ(std::count(weg.begin(), weg.end(), "Fehler, da p(A) kleiner als 1 sein muss"), f.fehler ? 1 : 0);
    }
    // p(B|A) and p(B|A*) 10^(-20) apart: the equation has the one solution
    // p(A) = (p(B) - p(B|A*)) / (p(B|A) - p(B|A*)) = 1/2, not infinitely many.
    ASSERT_TRUE(rechnen({{3, "0,4"}, {5, "0,4+10^(-20)"}, {11, "0,4+10^(-20)/2"}}));
    EXPECT_FALSE(baum.fehler);
    const std::vector<std::string> weg = loesungsweg();
    // rfind with position 0 matches at the beginning of the line only, so this asks for a line
    // that starts with the result.
    EXPECT_TRUE(std::any_of(weg.begin(), weg.end(), [](const std::string& z) { return z.rfind("Also p(A)=", 0) == 0; }));
    EXPECT_TRUE(std::none_of(weg.begin(), weg.end(),
                             [](const std::string& z) { return z.find("unendlich viele") != std::string::npos; }));
    // The output cell shows p(A) = 0.5*10^(-20)/10^(-20), although in six decimals the given
    // values look alike.
    EXPECT_EQ(baum.ausgabeGroessenArray()[0], "0,500000");
}

// Data that no pair of trees satisfies: the equation gives p(A) = -3,
// which no step checks; the finished trees are refused.
TEST_F(BaumLoeserTest, TreesOutsideTheUnitIntervalAreNoSolution)
{
    // (0,9-0,6)/(0,5-0,6) = 0,3/(-0,1) = -3. The divisor is not zero, so the equation itself is
    // solved without complaint.
    ASSERT_TRUE(rechnen({{3, "0,5"}, {5, "0,6"}, {11, "0,9"}}));
    EXPECT_TRUE(baum.fehler);
    const std::vector<std::string> z = loesungsweg();
    // Must be an ASSERT: with fewer than three lines, z.end() - 3 would point before the
    // beginning.
    ASSERT_GE(z.size(), 3u);
    // The refusal is a step of its own at the end, and baum.schritt holds the number of that last
    // step.
    EXPECT_THAT(std::vector<std::string>(z.end() - 3, z.end()),
                ElementsAreArray(std::vector<std::string>{"", std::to_string(baum.schritt) + ". Schritt:",
                                                          "Fehler, da p(A)=-3 nicht zwischen 0 und 1 liegt"}));
    EXPECT_THAT(dienste.meldungen, ElementsAreArray({"Die eingegebenen Daten führen zu keiner Lösung - siehe Lösungsweg"}));
}

// The first value of a system of two conditionals of each tree is a first
// stage of the dual tree; the second comes from the equation (+).
TEST_F(BaumLoeserTest, SystemOfConditionalsNamesTheValueFromPlus)
{
    const auto w = baumWerte<Q>(Q(3, 10), Q(3, 5), Q(1, 4));
    // The given values are 1/4, 36/71 and 8/43. In the formula checked below p(B) =
    // 0,81395/(0,81395+0,49296*0,75/0,25) = 0,355, the value of the generating tree.
    ASSERT_TRUE(rechnen({{5, w[5].text()}, {13, w[13].text()}, {15, w[15].text()}}));
    const std::vector<std::string> z = loesungsweg();
    const auto ergebnis = std::find(z.begin(), z.end(), "Ergebnis: p(B)=0,355");
    // Ends the test when the line is missing, since the iterator is dereferenced and moved in both
    // directions below.
    ASSERT_NE(ergebnis, z.end());
    EXPECT_EQ(*(ergebnis - 1), "p(B)=p(A*|B*)/(p(A*|B*)+p(A*|B)*p(B*|A*)/p(B|A*))");
    EXPECT_THAT(std::vector<std::string>(ergebnis + 1, ergebnis + 11),
                ElementsAreArray({"", "5. Schritt:",
                                  "Durch Einsetzen von p(B) in die Gleichung (+) des vorhergehenden Schritts, erhält man:",
                                  "p(A*)=0,7", "", "6. Schritt:", "p(B*)=1-p(B)=1-0,355=0,645", "", "7. Schritt:",
                                  "p(A)=1-p(A*)=1-0,7=0,3"}));
}

TEST_F(BaumLoeserTest, ReadingTheCells)
{
    // Input by number of the quantity, and the one message expected for it.
    struct Fall {
        std::map<int, std::string> eingaben;
        std::string meldung;
    };
    // The bounds 0 and 1 themselves are refused. The second case has only two filled cells yet
    // gets the range message, so the values are checked before their number; with several bad
    // cells the first row is named.
    const Fall faelle[] = {
        {{{1, "0,3"}, {4, "0"}, {5, "0,2"}}, "Eingegebene Werte müssen zwischen 0 und 1 liegen (Zeile 4)"},
        {{{1, "0,3"}, {16, "1"}}, "Eingegebene Werte müssen zwischen 0 und 1 liegen (Zeile 16)"},
        {{{2, "-0,5"}}, "Eingegebene Werte müssen zwischen 0 und 1 liegen (Zeile 2)"},
        {{{1, "0,3"}, {7, "abc"}, {9, "2"}}, "Ungültige Eingabe in der 7. Zeile"},
        {{{3, "1/0"}}, "Ungültige Eingabe in der 3. Zeile"},
        // Beyond 20000 digits a typed decimal is refused, not rounded.
        {{{1, "0,3"}, {3, "0," + std::string(20001, '3')}, {5, "0,2"}},
         "Fehler in der 3. Zeile und 1. Spalte: Die Zahl hat zu viele Stellen, um exakt damit zu rechnen."},
        {{{1, "0,3"}, {3, "0,5"}}, "Es müssen genau drei Größen vorgegeben werden"},
    };
    for (const Fall& f : faelle) {
        dienste.meldungen.clear();
        EXPECT_FALSE(rechnen(f.eingaben));
        EXPECT_THAT(dienste.meldungen, ElementsAreArray({f.meldung}));
    }

    // A term is read as its value; four cells keep the last worked solution.
    ASSERT_TRUE(rechnen({{1, "3/10"}, {3, "0,6"}, {5, "1/4"}}));
    // Compared exactly, because 1/4 has a finite binary representation.
    EXPECT_EQ(baum.ziel[5], 0.25L);
    const std::vector<std::string> vorher = loesungsweg();
    dienste.meldungen.clear();
    // The cells are refused before loesen is called, so steps and step counter must still be those
    // of the run above.
    EXPECT_FALSE(rechnen({{1, "0,3"}, {3, "0,6"}, {5, "0,25"}, {11, "0,355"}}));
    EXPECT_THAT(dienste.meldungen, ElementsAreArray({"Es müssen genau drei Größen vorgegeben werden"}));
    EXPECT_EQ(loesungsweg(), vorher);
    // The number of steps from p(A), p(B|A) and p(B|A*): three complements, four ends, p(B) and
    // p(B*), and four conditionals of the dual tree.
    EXPECT_EQ(baum.schritt, 13);
}

} // namespace

}  // namespace test_baumLoeserTest
