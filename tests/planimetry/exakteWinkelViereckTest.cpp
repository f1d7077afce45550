#include "planimetry/viereckunit.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "viereckTestHilfen.h"

namespace test_exakteWinkelViereckTest {

// A typed angle of a quadrilateral keeps its exact value, and so does an
// angle the kite's angle sum or a supplement leaves exactly from typed
// ones. Two angles that are one 80-bit number keep their own values:
// 180° - 2*10^(-20)° and 180° - 10^(-20)° (both 180 in 80 bits) beside
// each other in a kite, or 90° + 10^(-20)° and its supplement
// 90° - 10^(-20)° (both 90) in a trapezoid or parallelogram. The
// references are the 40-digit values of the figure (mpmath at 60 digits),
// typed times 10^(-9), 1 and 10^12; every length is met within a few units
// of the last place.

namespace {

using V = TVierecksGroesse;

struct Groesse {
    const char* text;
    long double wert;
};

const Groesse groessen[] = {{"1E-9", 1e-9L}, {"1", 1}, {"1E12", 1e12L}};

long double alsZahl(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return std::strtold(text.c_str(), nullptr);
}

testing::AssertionResult relativNahe(long double ist, long double soll, long double toleranz)
{
    return nahe(ist / soll, 1, toleranz);
}

// The typed text of a length l times the size g (an area twice).
std::string getippt(const char* wert, const Groesse& g, bool flaeche)
{
    const std::string t = g.text;
    return std::string(wert) + "*" + (flaeche ? t + "*" + t : t);
}

long double skaliert(const char* wert, const Groesse& g, bool flaeche)
{
    return alsZahl(wert) * (flaeche ? g.wert * g.wert : g.wert);
}

// --- kites: a, b, e, f, A, U at a = 1 ---

struct DrachenFall {
    const char* winkel[3];  // alpha, beta, gamma
    const char* werte[6];
};

// alpha and gamma of one 80-bit value in the first three: 180 (beta a
// needle angle, e a needle diagonal, the kite no rhombus though a = b in
// 80 bits), and 90 (beta too).
const DrachenFall drachenFaelle[] = {
    {{"179,99999999999999999998", "1,5E-20", "179,99999999999999999999"},
     {"1,0", "1,0", "2,617993877991494365385536152732919070163E-22", "2,0",
      "2,617993877991494365385536152732919070163E-22", "4,0"}},
    {{"179,999999999999999999995", "7,5E-21", "179,99999999999999999999"},
     {"1,0", "1,0", "1,308996938995747182692768076366459535082E-22", "2,0",
      "1,308996938995747182692768076366459535082E-22", "4,0"}},
    {{"89,99999999999999999999", "90,000000000000000000015", "89,99999999999999999998"},
     {"1,0", "1,000000000000000000000087266462599716479",
      "1,414213562373095048801935551039595765583", "1,414213562373095048801565310794749235063",
      "1,000000000000000000000087266462599716479", "4,000000000000000000000174532925199432958"}},
    {{"100", "100", "60"},
     {"1,0", "1,532088886237956070404785301110833347872",
      "1,969615506024416118733486049179046027341", "1,532088886237956070404785301110833347872",
      "1,508813013470977973086366580660199616379", "5,064177772475912140809570602221666695743"}},
};

constexpr V drachenLaengen[] = {V::seiteA, V::seiteB, V::diagonaleE, V::diagonaleF,
                                V::flaecheViereck, V::umfangViereck};
constexpr V drachenWinkel[] = {V::winkelA, V::winkelB, V::winkelC};

// The kite of the angles k1 and k2 of f and its length x, at the size g.
void drachenPruefen(const DrachenFall& f, std::size_t k1, std::size_t k2, std::size_t x,
                    const Groesse& g)
{
    const bool flaeche = drachenLaengen[x] == V::flaecheViereck;
    const std::string w1 = viereckTest::symbol(drachenWinkel[k1]);
    const std::string w2 = viereckTest::symbol(drachenWinkel[k2]);
    const std::string laenge = viereckTest::symbol(drachenLaengen[x]);
    SCOPED_TRACE(std::string("kite ") + w1 + " = " + f.winkel[k1] + ", " + w2 + " = " +
                 f.winkel[k2] + ", " + laenge + " at " + g.text);
    TVierecksMethoden m;
    const auto lauf = viereckTest::rechnen(m, TVierecksArt::drachen,
                                           {{w1, f.winkel[k1]},
                                            {w2, f.winkel[k2]},
                                            {laenge, getippt(f.werte[x], g, flaeche)}});
    ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen)
                              << testing::PrintToString(lauf.weg);
    // Not a rhombus, and beta is no right angle.
    EXPECT_THAT(lauf.weg, testing::Not(testing::Contains(testing::HasSubstr("Raute"))));
    EXPECT_THAT(lauf.memo, testing::Not(testing::Contains(testing::HasSubstr("Umkreis"))));
    const TVierecksGroessenArray& z = m.groessen();
    for (std::size_t q = 0; q < 6; ++q) {
        SCOPED_TRACE(viereckTest::symbol(drachenLaengen[q]));
        EXPECT_TRUE(relativNahe(z[drachenLaengen[q]],
                                skaliert(f.werte[q], g, drachenLaengen[q] == V::flaecheViereck),
                                1e-18L));
    }
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(viereckTest::symbol(drachenWinkel[k]));
        EXPECT_TRUE(relativNahe(z[drachenWinkel[k]], alsZahl(f.winkel[k]), 1e-18L));
    }
}

}  // namespace

TEST(ExakteWinkelViereck, AKiteFromTwoAnglesOfOne80BitValue)
{
    const std::size_t paare[3][2] = {{0, 2}, {0, 1}, {1, 2}};
    for (const DrachenFall& f : drachenFaelle)
        for (const auto& paar : paare)
            for (const Groesse& g : groessen)
                for (std::size_t x = 0; x < 6; ++x)
                    drachenPruefen(f, paar[0], paar[1], x, g);
}

// --- trapezoids and parallelograms: one typed angle, two lengths ---

namespace {

struct ViereckFall {
    const char* alpha;
    const char* werte[8];
};

// a = 1, b = 1/4: a, b, c, e, ha, A, U. 90° + 10^(-20)° is obtuse, its
// supplement the acute angle of the legs' projection a1 = b*cos(180° - alpha)
// = 4,4*10^(-23), though both are 90 in 80 bits.
// The lengths near 90° with 45 digits: c - a keeps 22 of them.
const ViereckFall trapezFaelle[] = {
    {"90,00000000000000000001",
     {"1,0", "0,25", "1,00000000000000000000008726646259971647884618",
      "1,03077640640441513745539479444562192030898877", "0,25",
      "0,250000000000000000000010908307824964559855769",
      "2,50000000000000000000008726646259971647884618"}},
    {"89,99999999999999999999",
     {"1,0", "0,25", "0,999999999999999999999912733537400283521153815",
      "1,03077640640441513745531013354141659226461084", "0,25",
      "0,249999999999999999999989091692175035440144223",
      "2,49999999999999999999991273353740028352115382"}},
    {"90,000000000000000000005",
     {"1,0", "0,25", "1,00000000000000000000004363323129985823942309",
      "1,03077640640441513745537362921957058829789429", "0,25",
      "0,250000000000000000000005454153912482279927886",
      "2,50000000000000000000004363323129985823942309"}},
    {"60",
     {"1,0", "0,25", "0,75", "0,9013878188659973232798053168676239865628",
      "0,2165063509461096616909307926882340458679", "0,1894430570778459539795644436022047901344",
      "2,25"}},
    {"120",
     {"1,0", "0,25", "1,25", "1,145643923738960001647011798432002122246",
      "0,2165063509461096616909307926882340458679", "0,2435696448143733694022971417742633016013",
      "2,75"}},
};

constexpr V trapezLaengen[] = {V::seiteA, V::seiteB, V::seiteC, V::diagonaleE,
                               V::hoeheA, V::flaecheViereck, V::umfangViereck};

// The cells of the trapezoid lengths t (indices into trapezLaengen) typed
// from werte at the size g, and their names for the trace.
struct TrapezZellen {
    std::map<std::string, std::string> zellen;
    std::string namen;
};

template <class Werte>
TrapezZellen trapezZellen(const Werte& werte, const std::vector<std::size_t>& t, const Groesse& g)
{
    TrapezZellen z;
    for (std::size_t x : t) {
        z.zellen[viereckTest::symbol(trapezLaengen[x])] =
            getippt(werte[x], g, trapezLaengen[x] == V::flaecheViereck);
        z.namen += viereckTest::symbol(trapezLaengen[x]) + " ";
    }
    return z;
}

// a = 1, b = 3/4: a, b, e, f, ha, hb, A, U.
const ViereckFall parallelogrammFaelle[] = {
    {"90,00000000000000000001",
     {"1,0", "0,75", "1,249999999999999999999895280244880340225",
      "1,250000000000000000000104719755119659775", "0,75", "1,0", "0,75", "3,5"}},
    {"89,99999999999999999999",
     {"1,0", "0,75", "1,250000000000000000000104719755119659775",
      "1,249999999999999999999895280244880340225", "0,75", "1,0", "0,75", "3,5"}},
    {"60",
     {"1,0", "0,75", "1,520690632574554922249921061300516765521",
      "0,9013878188659973232798053168676239865628", "0,6495190528383289850727923780647021376036",
      "0,8660254037844386467637231707529361834714", "0,6495190528383289850727923780647021376036",
      "3,5"}},
    {"120",
     {"1,0", "0,75", "0,9013878188659973232798053168676239865628",
      "1,520690632574554922249921061300516765521", "0,6495190528383289850727923780647021376036",
      "0,8660254037844386467637231707529361834714", "0,6495190528383289850727923780647021376036",
      "3,5"}},
};

constexpr V parallelogrammLaengen[] = {V::seiteA, V::seiteB, V::diagonaleE, V::diagonaleF,
                                       V::hoeheA, V::hoeheB, V::flaecheViereck, V::umfangViereck};

// The figure of alpha and the lengths i and j of laengen, at every size.
template <std::size_t N>
void pruefen(TVierecksArt art, const ViereckFall& f, const V (&laengen)[N], std::size_t i,
             std::size_t j)
{
    for (const Groesse& g : groessen) {
        const std::string l1 = viereckTest::symbol(laengen[i]);
        const std::string l2 = viereckTest::symbol(laengen[j]);
        SCOPED_TRACE(std::string(art == TVierecksArt::trapez ? "trapezoid" : "parallelogram") +
                     " alpha = " + f.alpha + ", " + l1 + ", " + l2 + " at " + g.text);
        TVierecksMethoden m;
        const auto lauf = viereckTest::rechnen(
            m, art,
            {{"alpha", f.alpha},
             {l1, getippt(f.werte[i], g, laengen[i] == V::flaecheViereck)},
             {l2, getippt(f.werte[j], g, laengen[j] == V::flaecheViereck)}});
        ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen)
                                  << testing::PrintToString(lauf.weg);
        // No right angle: neither the path nor the notes call it a
        // rectangle or a square.
        EXPECT_THAT(lauf.weg, testing::Not(testing::Contains(testing::HasSubstr("Rechteck"))));
        EXPECT_THAT(lauf.memo, testing::Each(testing::Not(testing::HasSubstr("Quadrat"))));
        const TVierecksGroessenArray& z = m.groessen();
        for (std::size_t q = 0; q < N; ++q) {
            SCOPED_TRACE(viereckTest::symbol(laengen[q]));
            EXPECT_TRUE(relativNahe(z[laengen[q]],
                                    skaliert(f.werte[q], g, laengen[q] == V::flaecheViereck),
                                    1e-18L));
        }
        EXPECT_TRUE(relativNahe(z[V::winkelA], alsZahl(f.alpha), 1e-18L));
    }
}

}  // namespace

// Two lengths and the typed angle: the pairs that fix one figure (b and
// ha, or e and A, depend on each other or leave two) and do not take the
// projection a1 from the difference of two lengths (a and c, c and A), which
// 80 bits cannot hold here.
TEST(ExakteWinkelViereck, ATrapezoidWithAnAngleWhoseSupplementIsIts80BitValue)
{
    // a, b, c, e, ha, A, U.
    const std::size_t paare[][2] = {{0, 1}, {0, 4}, {0, 6}, {1, 2}, {1, 3},
                                    {1, 6}, {2, 6}, {3, 4}, {4, 5}, {4, 6}};
    for (const ViereckFall& f : trapezFaelle)
        for (const auto& paar : paare)
            pruefen(TVierecksArt::trapez, f, trapezLaengen, paar[0], paar[1]);
}

// The pairs that take the projection a1 from the two bases or from the
// height's difference to the legs (a and c, b and A, c and ha, A and U),
// or that give a base as the other base plus or minus 2*a1 (a or c with
// A): a1 comes from the typed a and c, or from the exact alpha, not from
// 80-bit values that are equal here. e and A, e and U, A and U fit two
// trapezoids of this alpha (the other with b = ha = 1 and a, c near
// 1/4): the first run shows the one of the smaller root, which has the
// longer midline. So do a and e at 60° (b = 1/4 or 3/4) and c and e at
// 120° (b = 1/4 or 1): the shorter leg first.
TEST(ExakteWinkelViereck, ATrapezoidNearARightAngleFromEveryOtherPair)
{
    // a, b, c, e, ha, A, U.
    const std::size_t paare[][2] = {{0, 2}, {0, 5}, {1, 5}, {2, 4}, {2, 5},
                                    {5, 6}, {3, 5}, {3, 6}, {0, 3}, {2, 3}};
    for (const ViereckFall& f : trapezFaelle)
        for (const auto& paar : paare)
            pruefen(TVierecksArt::trapez, f, trapezLaengen, paar[0], paar[1]);
}

// The next run shows the other trapezoid: the larger root as its height
// (e and A: ha and (a+c)/2 exchanged, ha = 1), then the first one again.
TEST(ExakteWinkelViereck, TheOtherTrapezoidOfTheDiagonalOrThePerimeterOnTheNextRun)
{
    const ViereckFall& f = trapezFaelle[0];
    for (const auto& paar : {std::pair<V, V>{V::diagonaleE, V::flaecheViereck},
                             std::pair<V, V>{V::diagonaleE, V::umfangViereck},
                             std::pair<V, V>{V::flaecheViereck, V::umfangViereck}}) {
        const auto wert = [&](V q) {
            const std::size_t i = static_cast<std::size_t>(
                std::find(std::begin(trapezLaengen), std::end(trapezLaengen), q) -
                std::begin(trapezLaengen));
            return std::string(f.werte[i]);
        };
        const std::map<std::string, std::string> zellen = {
            {"alpha", f.alpha},
            {viereckTest::symbol(paar.first), wert(paar.first)},
            {viereckTest::symbol(paar.second), wert(paar.second)}};
        SCOPED_TRACE(viereckTest::symbol(paar.first) + ", " + viereckTest::symbol(paar.second));
        TVierecksMethoden m;
        for (const long double ha : {0.25L, 1.0L, 0.25L}) {
            const auto lauf = viereckTest::rechnen(m, TVierecksArt::trapez, zellen);
            ASSERT_TRUE(lauf.geloest);
            EXPECT_TRUE(relativNahe(m.groessen()[V::hoeheA], ha, 1e-18L));
            EXPECT_TRUE(relativNahe(m.groessen()[V::seiteB], ha, 1e-18L));
        }
    }
}

// A side with e and A: ha^2 is a root of ha^4 - e^2*ha^2 + A^2 = 0, and
// the two roots exchange ha and (a+c)/2. e = 5, A = 12: ha = 3 beside
// (a+c)/2 = 4 first, ha = 4 beside 3 on the next run, then 3 again; with
// a = 7 only ha = 3 leaves c > 0 (c = 1), and the first run finds it.
TEST(ExakteWinkelViereck, TheSmallerHeightOfASideTheDiagonalAndTheAreaFirst)
{
    const struct {
        const char* seite;
        const char* wert;
        int laeufe;                // the runs that find a trapezoid
        long double anderer[2];    // the base not given at ha = 3 and 4, or b
    } faelle[] = {{"a", "5", 3, {3, 1}}, {"c", "3", 3, {5, 3}}, {"b", "4,5", 3, {0, 0}},
                  {"a", "7", 1, {1, 0}}};
    for (const auto& fall : faelle)
        for (const Groesse& g : groessen) {
            SCOPED_TRACE(std::string(fall.seite) + " = " + fall.wert + ", e = 5, A = 12 at " + g.text);
            const std::map<std::string, std::string> zellen = {{fall.seite, getippt(fall.wert, g, false)},
                                                               {"e", getippt("5", g, false)},
                                                               {"A", getippt("12", g, true)}};
            TVierecksMethoden m;
            for (int lauf = 0; lauf < fall.laeufe; ++lauf) {
                ASSERT_TRUE(viereckTest::rechnen(m, TVierecksArt::trapez, zellen).geloest) << lauf;
                const long double ha = lauf % 2 == 0 ? 3 : 4;
                EXPECT_TRUE(relativNahe(m.groessen()[V::hoeheA], ha * g.wert, 1e-18L)) << lauf;
                EXPECT_TRUE(relativNahe((m.groessen()[V::seiteA] + m.groessen()[V::seiteC]) / 2,
                                        (7 - ha) * g.wert, 1e-18L))
                    << lauf;
                if (fall.seite[0] != 'b') {
                    const V anderer = fall.seite[0] == 'a' ? V::seiteC : V::seiteA;
                    EXPECT_TRUE(relativNahe(m.groessen()[anderer], fall.anderer[lauf % 2] * g.wert, 1e-18L))
                        << lauf;
                }
            }
        }
}

// A base and e with alpha: the next run takes the longer leg (a and e at
// 60°: b = 3/4 and c = 1/4; c and e at 120°: b = 1 and a = 1/4), the one
// after it the shorter again. The base a-2*b*cos(alpha) of the longer leg
// keeps a third of the digits of b (1/4 = 1-3/4).
TEST(ExakteWinkelViereck, TheLongerLegOfABaseAndTheDiagonalOnTheNextRun)
{
    const struct {
        const ViereckFall& f;
        std::size_t basis;
        long double b[3];
        long double anderer[3];  // the base not given
    } faelle[] = {{trapezFaelle[3], 0, {0.25L, 0.75L, 0.25L}, {0.75L, 0.25L, 0.75L}},
                  {trapezFaelle[4], 2, {0.25L, 1, 0.25L}, {1, 0.25L, 1}}};
    for (const auto& fall : faelle) {
        const std::string basis = viereckTest::symbol(trapezLaengen[fall.basis]);
        SCOPED_TRACE(basis + ", e, alpha = " + fall.f.alpha);
        const std::map<std::string, std::string> zellen = {{"alpha", fall.f.alpha},
                                                           {basis, fall.f.werte[fall.basis]},
                                                           {"e", fall.f.werte[3]}};
        const V anderer = fall.basis == 0 ? V::seiteC : V::seiteA;
        TVierecksMethoden m;
        for (std::size_t lauf = 0; lauf < 3; ++lauf) {
            ASSERT_TRUE(viereckTest::rechnen(m, TVierecksArt::trapez, zellen).geloest);
            EXPECT_TRUE(relativNahe(m.groessen()[V::seiteB], fall.b[lauf], 1e-18L)) << lauf;
            EXPECT_TRUE(relativNahe(m.groessen()[anderer], fall.anderer[lauf], 4e-18L)) << lauf;
        }
    }
}

namespace {

// a = 1, b = 1/4 and c = 1 +- 2*10^(-20) (one 80-bit value with a):
// a, b, c, e, ha, A, U and alpha.
struct SeitenFall {
    const char* werte[7];
    const char* alpha;
};

const SeitenFall seitenFaelle[] = {
    {{"1,0", "0,25", "1,00000000000000000002", "1,03077640640441513746505388899497257522751041",
      "0,2499999999999999999999999999999999999998", "0,2500000000000000000024999999999999999998",
      "2,50000000000000000002"},
     "90,0000000000000000022918311805232928350719262"},
    {{"1,0", "0,25", "0,99999999999999999998", "1,03077640640441513744565103899206593734599789",
      "0,2499999999999999999999999999999999999998", "0,2499999999999999999974999999999999999998",
      "2,49999999999999999998"},
     "89,9999999999999999977081688194767071649280738"},
};

// The run solved the trapezoid of f at size g, no rectangle or square, with
// every length and alpha of f.
void keinRechteck(const TVierecksMethoden& m, const viereckTest::TVierecksLauf& lauf, const SeitenFall& f,
                  const Groesse& g)
{
    ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
    EXPECT_THAT(lauf.weg, testing::Not(testing::Contains(testing::HasSubstr("Rechteck"))));
    EXPECT_THAT(lauf.memo, testing::Each(testing::Not(testing::HasSubstr("Quadrat"))));
    const TVierecksGroessenArray& z = m.groessen();
    for (std::size_t q = 0; q < 7; ++q) {
        SCOPED_TRACE(viereckTest::symbol(trapezLaengen[q]));
        EXPECT_TRUE(relativNahe(z[trapezLaengen[q]],
                                skaliert(f.werte[q], g, trapezLaengen[q] == V::flaecheViereck), 1e-18L));
    }
    EXPECT_TRUE(relativNahe(z[V::winkelA], alsZahl(f.alpha), 1e-18L));
}

}  // namespace

// Bases a and c typed with a difference in the 20th digit, with a third
// length or alpha: a trapezoid and no rectangle, a1 = |a-c|/2 from the
// typed values.
TEST(ExakteWinkelViereck, BasesThatAreOne80BitValueButDifferMakeNoRectangle)
{
    // b, e, ha, A, U beside a and c.
    const std::size_t dritte[] = {1, 3, 4, 5, 6};
    for (const SeitenFall& f : seitenFaelle)
        for (const Groesse& g : groessen) {
            std::vector<std::pair<std::string, std::string>> vorgaben;
            for (std::size_t x : dritte)
                vorgaben.emplace_back(viereckTest::symbol(trapezLaengen[x]),
                                      getippt(f.werte[x], g, trapezLaengen[x] == V::flaecheViereck));
            vorgaben.emplace_back("alpha", f.alpha);
            for (const auto& [symbol, text] : vorgaben) {
                SCOPED_TRACE(std::string("a = 1, c = ") + f.werte[2] + ", " + symbol + " at " +
                             g.text);
                TVierecksMethoden m;
                const auto lauf = viereckTest::rechnen(
                    m, TVierecksArt::trapez,
                    {{"a", getippt(f.werte[0], g, false)}, {"c", getippt(f.werte[2], g, false)},
                     {symbol, text}});
                keinRechteck(m, lauf, f, g);
            }
        }
}

// One base and two more lengths, no alpha: the other base comes from the
// typed values (c = 2*A/ha-a, ...) or from a root, and a against c (or b
// against ha) is decided on what the data are made of, not on 80-bit
// values that are equal here.
TEST(ExakteWinkelViereck, ABaseFromTheOtherLengthsMakesNoRectangle)
{
    // a, b, c, e, ha, A, U; at most one base, and a method for the three.
    const std::vector<std::vector<std::size_t>> tripel = [] {
        std::vector<std::vector<std::size_t>> t;
        for (std::size_t i = 0; i < 7; ++i)
            for (std::size_t j = i + 1; j < 7; ++j)
                for (std::size_t k = j + 1; k < 7; ++k)
                    if (!(i == 0 && j == 2))
                        t.push_back({i, j, k});
        return t;
    }();
    const std::vector<std::vector<std::size_t>> ohneVerfahren = {
        {0, 1, 5}, {1, 2, 5}, {0, 5, 6}, {2, 5, 6}, {3, 4, 5}};
    for (const SeitenFall& f : seitenFaelle)
        for (const Groesse& g : groessen)
            for (const auto& t : tripel) {
                if (std::find(ohneVerfahren.begin(), ohneVerfahren.end(), t) != ohneVerfahren.end())
                    continue;
                const auto [zellen, namen] = trapezZellen(f.werte, t, g);
                SCOPED_TRACE(namen + "of c = " + f.werte[2] + " at " + g.text);
                TVierecksMethoden m;
                keinRechteck(m, viereckTest::rechnen(m, TVierecksArt::trapez, zellen), f, g);
            }
}

// A rectangle whose diagonal is a Pythagorean hypotenuse, b = 2*10^18+2*10^9
// against a = 2*10^9+1 (e = b+1): e^2-b^2 = a^2 loses all but a few of its
// digits in 80 bits, so sqrt(e^2-ha^2) missed a; the typed values find a =
// c, at every size.
TEST(ExakteWinkelViereck, ARectangleWithAPythagoreanDiagonalFromTheOtherLengths)
{
    // a, b, c, e, ha, A, U.
    const char* const werte[] = {"2000000001",
                                 "2000000002000000000",
                                 "2000000001",
                                 "2000000002000000001",
                                 "2000000002000000000",
                                 "4000000006000000002000000000",
                                 "4000000008000000002"};
    const std::vector<std::vector<std::size_t>> tripel = {
        {0, 3, 4}, {2, 3, 4}, {1, 3, 6}, {3, 4, 6}, {1, 3, 5}, {0, 3, 5}};
    for (const Groesse& g : groessen)
        for (const auto& t : tripel) {
            const auto [zellen, namen] = trapezZellen(werte, t, g);
            SCOPED_TRACE(namen + "at " + g.text);
            TVierecksMethoden m;
            const auto lauf = viereckTest::rechnen(m, TVierecksArt::trapez, zellen);
            ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen)
                                      << testing::PrintToString(lauf.weg);
            EXPECT_THAT(lauf.weg, testing::Contains(testing::HasSubstr("Rechteck")));
            const TVierecksGroessenArray& z = m.groessen();
            for (std::size_t q = 0; q < 7; ++q) {
                SCOPED_TRACE(viereckTest::symbol(trapezLaengen[q]));
                EXPECT_TRUE(relativNahe(
                    z[trapezLaengen[q]],
                    skaliert(werte[q], g, trapezLaengen[q] == V::flaecheViereck), 1e-18L));
            }
            EXPECT_EQ(z[V::winkelA], 90);
        }
}

// A thin rectangle whose diagonal and long side are one 80-bit value: a =
// c = 2*10^10+1, b = ha = 2*10^20+2*10^10 and e = b+1 (a Pythagorean
// triple). Every set of three lengths with a way to solve it finds the
// rectangle, e longer than b decided on what e and b are made of (b a root
// where it is not typed), and a from e - b without cancellation.
// e, A and U fit the rectangle of b = 2*10^10+1 as well (ha and (a+c)/2
// exchanged): the first run shows that one, the shorter leg, the next
// this one, then the first again.
TEST(ExakteWinkelViereck, AThinRectangleWhoseDiagonalIsItsLongSideIn80Bits)
{
    // a, b, c, e, ha, A, U.
    const char* const werte[] = {"20000000001",
                                 "200000000020000000000",
                                 "20000000001",
                                 "200000000020000000001",
                                 "200000000020000000000",
                                 "4000000000600000000020000000000",
                                 "400000000080000000002"};
    // The lengths of the rectangle with the short and the long side as b.
    const std::size_t langesB[] = {0, 1, 2, 3, 4, 5, 6};
    const std::size_t kurzesB[] = {1, 0, 1, 3, 0, 5, 6};
    // No way to solve them, or b = ha refused as no trapezoid (b, c, ha and
    // ha, A, U).
    const std::vector<std::vector<std::size_t>> ohneVerfahren = {
        {0, 1, 5}, {1, 2, 5}, {0, 5, 6}, {2, 5, 6}, {3, 4, 5}, {1, 2, 4}, {4, 5, 6}};
    auto pruefen = [&](const TVierecksMethoden& m, const viereckTest::TVierecksLauf& lauf,
                       const std::size_t (&figur)[7], const Groesse& g) {
        ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen)
                                  << testing::PrintToString(lauf.weg);
        EXPECT_THAT(lauf.weg, testing::Contains(testing::HasSubstr("Rechteck")));
        const TVierecksGroessenArray& z = m.groessen();
        for (std::size_t q = 0; q < 7; ++q) {
            SCOPED_TRACE(viereckTest::symbol(trapezLaengen[q]));
            EXPECT_TRUE(relativNahe(
                z[trapezLaengen[q]],
                skaliert(werte[figur[q]], g, trapezLaengen[q] == V::flaecheViereck), 1e-18L));
        }
        EXPECT_EQ(z[V::winkelA], 90);
    };
    for (const Groesse& g : groessen)
        for (std::size_t i = 0; i < 7; ++i)
            for (std::size_t j = i + 1; j < 7; ++j)
                for (std::size_t k = j + 1; k < 7; ++k) {
                    const std::vector<std::size_t> t = {i, j, k};
                    if (std::find(ohneVerfahren.begin(), ohneVerfahren.end(), t) !=
                        ohneVerfahren.end())
                        continue;
                    const auto [zellen, namen] = trapezZellen(werte, t, g);
                    SCOPED_TRACE(namen + "at " + g.text);
                    TVierecksMethoden m;
                    if (t == std::vector<std::size_t>{3, 5, 6}) {
                        for (int lauf = 0; lauf < 3; ++lauf) {
                            SCOPED_TRACE(lauf);
                            pruefen(m, viereckTest::rechnen(m, TVierecksArt::trapez, zellen),
                                    lauf == 1 ? langesB : kurzesB, g);
                        }
                        continue;
                    }
                    pruefen(m, viereckTest::rechnen(m, TVierecksArt::trapez, zellen), langesB, g);
                }
}

// e, A and U just beyond a rectangle: b - ha = U/2 - sqrt(e^2+2*A) for
// either root, so both are trapezoids with legs just longer than the
// height, the smaller height (the longer midline) first, the other on the
// next run; just below, b would be shorter than ha: no trapezoid. The
// rectangles 3 by 4 and 4 by 3 with U one unit of the 20th digit above 14,
// and the thin ones of 2*10^10+1 and 2*10^20+2*10^10 with U 1/2 above
// (e, b and ha one 80-bit value in the second run). At every size.
TEST(ExakteWinkelViereck, ATrapezoidJustBeyondARectangleFromTheDiagonalAreaAndPerimeter)
{
    const struct {
        const char* e;
        const char* A;
        const char* U;
        const char* darunter;  // U below the rectangle
        SeitenFall laeufe[2];  // a, b, c, e, ha, A, U and alpha of each run
    } faelle[] = {
        {"5",
         "12",
         "14,0000000000000000002",
         "13,9999999999999999998",
         {{{"4,0000000007745966692414833770423080522", "3,0000000000000000001",
            "3,9999999992254033307585166229576919478", "5", "3", "12", "14,0000000000000000002"},
           "89,9999999852062933425240046666462098837770389"},
          {{"3,000000000894427190999915878569259637436", "4,0000000000000000001",
            "2,999999999105572809000084121430740362564", "5", "4", "12", "14,0000000000000000002"},
           "89,9999999871882742184908129475517273016222655"}}},
        {"200000000020000000001",
         "4000000000600000000020000000000",
         "400000000080000000002,5",
         "400000000080000000001,5",
         {{{"200000000020000100000,0000028124999999604", "20000000001,25",
            "200000000019999899999,9999971875000000396", "200000000020000000001", "20000000001",
            "4000000000600000000020000000000", "400000000080000000002,5"},
           "89,9997135211024432424456462385251505165795887"},
          {{"30000000001,49999999999062500000046875", "200000000020000000000,25",
            "10000000000,50000000000937499999953125", "200000000020000000001",
            "200000000020000000000", "4000000000600000000020000000000", "400000000080000000002,5"},
           "89,9999999971352110244891234049335471804201919"}}},
    };
    for (const auto& f : faelle)
        for (const Groesse& g : groessen) {
            SCOPED_TRACE(std::string("e = ") + f.e + ", A = " + f.A + ", U = " + f.U + " at " +
                         g.text);
            std::map<std::string, std::string> zellen = {{"e", getippt(f.e, g, false)},
                                                         {"A", getippt(f.A, g, true)},
                                                         {"U", getippt(f.U, g, false)}};
            TVierecksMethoden m;
            for (int lauf = 0; lauf < 3; ++lauf) {
                SCOPED_TRACE(lauf);
                keinRechteck(m, viereckTest::rechnen(m, TVierecksArt::trapez, zellen),
                             f.laeufe[lauf % 2], g);
            }
            zellen["U"] = getippt(f.darunter, g, false);
            const auto lauf = viereckTest::rechnen(m, TVierecksArt::trapez, zellen);
            EXPECT_FALSE(lauf.geloest);
            EXPECT_THAT(lauf.weg, testing::Not(testing::Contains(testing::HasSubstr("Rechteck"))));
        }
}

// a, c and alpha decided on the typed values: a right angle beside bases
// that differ beyond 80 bits, an angle on the wrong side of 90°, and an
// angle just off 90° beside equal bases.
TEST(ExakteWinkelViereck, BasesAndAngleNearARightAngleThatDoNotFit)
{
    const struct {
        const char* c;
        const char* alpha;
        const char* meldung;
    } faelle[] = {
        {"1,00000000000000000002", "90", "Da a und c verschieden sind, kann alpha nicht 90° sein"},
        {"0,99999999999999999998", "90", "Da a und c verschieden sind, kann alpha nicht 90° sein"},
        {"1,00000000000000000002", "89,99999999999999999999",
         "Da a kleiner als c ist, kann alpha nicht spitzwinklig sein"},
        {"0,99999999999999999998", "90,00000000000000000001",
         "Da a größer als c ist, kann alpha nicht stumpfwinklig sein"},
        {"1", "90,00000000000000000001",
         "Wegen a=c liegt ein Rechteck vor und daher ist alpha nicht unabhängig von den beiden "
         "anderen Größen; die gegebenen Werte erfüllen diese Beziehung nicht, daher existiert "
         "keine Lösung"},
    };
    for (const auto& f : faelle)
        for (const Groesse& g : groessen) {
            SCOPED_TRACE(std::string("c = ") + f.c + ", alpha = " + f.alpha + " at " + g.text);
            TVierecksMethoden m;
            const auto lauf = viereckTest::rechnen(
                m, TVierecksArt::trapez,
                {{"a", getippt("1", g, false)}, {"c", getippt(f.c, g, false)}, {"alpha", f.alpha}});
            EXPECT_FALSE(lauf.geloest);
            EXPECT_THAT(lauf.meldungen, testing::ElementsAre(f.meldung));
        }
}

TEST(ExakteWinkelViereck, AParallelogramWithAnAngleWhoseSupplementIsIts80BitValue)
{
    // a, b, e, f, ha, hb, A, U; not a and hb or b and ha (dependent), e and
    // f (a and b may be exchanged), e or f with U (a quadratic's rounding).
    for (const ViereckFall& f : parallelogrammFaelle)
        for (std::size_t i = 0; i < 8; ++i)
            for (std::size_t j = i + 1; j < 8; ++j) {
                const bool abhaengig = (i == 0 && j == 5) || (i == 1 && j == 4);
                const bool ausgenommen = (i == 2 && j == 3) || ((i == 2 || i == 3) && j == 7);
                if (!abhaengig && !ausgenommen)
                    pruefen(TVierecksArt::parallelogramm, f, parallelogrammLaengen, i, j);
            }
}

}  // namespace test_exakteWinkelViereckTest
