/*
 * Checks the curve fits and natural splines of TBestimmenRechnung against reference numbers
 * computed elsewhere. Each fit test passes a table of x-y pairs to a fit function and examines the
 * result twice: the coefficients in parameter go to relativNah as numbers, while text, deviation
 * and correlation are checked as the strings a user sees, read back through zahl or evaluated by
 * termWert. The spline tests need points sorted by x, which splineWerte then samples across all
 * pieces. Expected strings are German with a decimal comma. Several constants, such as 4.89e+498L,
 * need a long double with a wider exponent range than double.
 */
#include "plotter/bestimmen/bestimmenRechnung.h"

#include "core/termclss.h"
#include "platform/numbertext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test_bestimmenAnpassungTest {

// Reference values from numpy.polyfit on the transformed pairs,
// numpy.corrcoef and scipy.interpolate.CubicSpline(bc_type='natural').

namespace {

using R = TBestimmenRechnung;

// Compares element by element with a bound that is relative above 1 and absolute below it: with
// rel = 1e-9, an expected 82.8 may be off by 8.28e-8, an expected 0.69 by 1e-9. Must stay void,
// because ASSERT_EQ returns from the function without a value.
void relativNah(const TVektorRN& ist, const std::vector<long double>& soll, long double rel)
{
    // Stops before the loop indexes ist with positions taken from soll. It leaves only this
    // helper: the calling test is marked as failed but carries on with its next line.
    ASSERT_EQ(ist.size(), soll.size());
    // In long double: coefficients such as 10^498 lie beyond double.
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_LE(std::fabs(ist[i] - soll[i]), rel * std::max(1.0L, std::fabs(soll[i])))
            << "Index " << i << ": " << floatToDezimalStr(ist[i]) << " statt " << floatToDezimalStr(soll[i]);
}

// Turns a displayed number back into a value, so a test sees the digits after formatting and not
// the internal result. Text that cannot be read is reported with the string itself.
long double zahl(const std::string& s)
{
    long double x = 0;
    // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
    // After a failure the caller still gets a number and continues.
    EXPECT_TRUE(strToFloatOderTerm(s, x)) << s;
    return x;
}

// Three points on y = 2^x, small enough to verify by hand and exact for the exponential model.
TEST(BestimmenAnpassung, VerdoppelndeWerte)
{
    const TMatrix p{{1, 2}, {2, 4}, {3, 8}};
    const auto g = R::trendGeradeY(p);
    ASSERT_TRUE(g.moeglich);
    // Slope first, then intercept: the slope is (8-2)/2 = 3, and the mean of y, 14/3, less 3*2
    // gives -1.3333.
    relativNah(g.parameter, {2.9999999999999996L, -1.3333333333333317L}, 1e-9L);
    // The deviation is the sum of squared residuals, not its root or mean: the line gives 1.667,
    // 4.667 and 7.667, so the residuals 1/3, -2/3 and 1/3 add up to 1/9 + 4/9 + 1/9 = 0.6667.
    EXPECT_NEAR(static_cast<double>(zahl(g.abweichung)), 0.66666666666666785, 1e-9);
    EXPECT_NEAR(static_cast<double>(zahl(g.korrelation)), 0.98198050606196574, 1e-9);

    const auto e = R::anpassungExponential(p);
    ASSERT_TRUE(e.moeglich);
    // The logarithms ln 2, 2*ln 2 and 3*ln 2 lie on a line through the origin, so a = ln 2 and b =
    // e^0 = 1 in b*e^(a*x).
    relativNah(e.parameter, {0.6931471805599454L, 0.99999999999999989L}, 1e-9L);
    // A perfect fit leaves only rounding noise, so the bound is absolute; one relative to an
    // expected 0 would demand an exact zero.
    EXPECT_LT(std::fabs(zahl(e.abweichung)), 1e-12L);
    EXPECT_EQ(e.korrelation, "1");

    // The order is a, b, n for n/(1+b*e^(-a*x)), with the limit n = 8.1 just above the largest y,
    // 8. At y = n the transformed value ln(n/y-1) would not exist. Here it takes the values 1.115,
    // 0.025 and -4.382, whose slope of -2.7486 gives a, and whose intercept of 4.416 gives b =
    // e^4.416 = 82.8.
    relativNah(R::anpassungLogistisch(p).parameter, {2.7485841126466029L, 82.800774466294996L, 8.1L}, 1e-9L);
    // The order is a, b for a*ln(x)+b, fitted to y over ln x, so b is the fitted value at x = 1.
    relativNah(R::anpassungLogarithmus(p).parameter, {5.1840415592458076L, 1.5704814824498554L}, 1e-9L);
    // The order is a, b for b*x^a, so the exponent comes before the factor.
    relativNah(R::anpassungPotenziell(p).parameter, {1.2336619422521742L, 1.9145562492813815L}, 1e-9L);
    // Three pairs and degree 3: the interpolating quadratic.
    const auto q = R::anpassungPolynom(p, 3);
    ASSERT_TRUE(q.moeglich);
    // Coefficients run from the highest power down, and the unused cubic term has no entry: three
    // values, not four. The quadratic meets every pair, e.g. 3^2-3+2 = 8.
    relativNah(q.parameter, {1, -1, 2}, 1e-9L);
    EXPECT_EQ(q.text, "x^2-x+2");
    // The leading coefficient is (2.5-(-1))/3 = 7/6, from the slopes -1 and 2.5 between
    // neighbouring points. Only "1,166" is compared, which leaves out how the last shown digit is
    // rounded.
    EXPECT_EQ(R::anpassungPolynom({{1, 1}, {2, 0}, {4, 5}}, 3).text.substr(0, 5), "1,166");
}

// Six unevenly spaced points with scatter, so no model fits exactly and the least-squares solution
// itself is tested, not just interpolation.
TEST(BestimmenAnpassung, NormalgleichungenUndTransformierteFits)
{
    const TMatrix p{{0.5L, 3.1L}, {1, 2.2L}, {2, 5}, {3.5L, 7.9L}, {4, 8.1L}, {6, 13}};
    relativNah(R::trendGeradeY(p).parameter, {1.8960937499999999L, 1.1777343749999962L}, 1e-9L);
    relativNah(R::anpassungExponential(p).parameter, {0.3053491185496639L, 2.324890848974559L}, 1e-9L);
    // The limit again lies 0.1 above the largest y: 13 gives 13.1.
    relativNah(R::anpassungLogistisch(p).parameter, {1.0464453620605494L, 12.7545341778352L, 13.1L}, 1e-9L);
    relativNah(R::anpassungLogarithmus(p).parameter, {3.8068028652187178L, 3.7387923191506744L}, 1e-9L);
    relativNah(R::anpassungPotenziell(p).parameter, {0.64795219524658942L, 3.4223793146664301L}, 1e-9L);
    // One row per polynomial degree. A degree g needs g+1 coefficients in k, highest power first,
    // or relativNah stops at its size check.
    const struct {
        int grad;
        std::vector<long double> k;
        double abw, r;
    } polynome[] = {
        {2, {0.10206348414559137L, 1.2498245789062363L, 1.8265950017458994L}, 1.7462050015796216, 0.98889408799835699},
        {3, {-0.029350511945563706L, 0.39359282089705555L, 0.4748587682240481L, 2.2695116422954951L},
         1.6737145114402847, 0.98935760977885012},
    };
    for (const auto& f : polynome) {
        const auto a = R::anpassungPolynom(p, f.grad);
        ASSERT_TRUE(a.moeglich) << a.text;
        relativNah(a.parameter, f.k, 1e-9L);
        // The deviation is bounded relative to its expected size, the correlation absolutely, as
        // it cannot exceed 1 in magnitude. The higher degree can only lower the deviation: 1.746
        // for the quadratic, 1.674 for the cubic.
        EXPECT_NEAR(static_cast<double>(zahl(a.abweichung)), f.abw, 1e-9 * f.abw);
        EXPECT_NEAR(static_cast<double>(zahl(a.korrelation)), f.r, 1e-9);
    }
}

// A single y of 0 has no logarithm, so the three models that transform y must refuse with their
// own message, while the line, the logarithmic fit and the polynomial use y as it is and must
// still work.
TEST(BestimmenAnpassung, EinYWertNull)
{
    const TMatrix p{{1, 1.5L}, {2, 0}, {3, 2.5L}, {4, 4}, {5, 7.5L}};
    EXPECT_EQ(R::anpassungExponential(p).text,
              "Bei der exponentiellen Anpassung dürfen nur positive Funktionswerte auftreten");
    EXPECT_EQ(R::anpassungLogistisch(p).text,
              "Bei der logistischen Anpassung dürfen nur positive Funktionswerte auftreten");
    // This message names x as well as y, because the power fit takes the logarithm of both.
    EXPECT_EQ(R::anpassungPotenziell(p).text,
              "Bei der potenziellen Anpassung dürfen nur positive x- und y-Werte auftreten");
    // By hand: the means are 3 and 3.1, the slope is 16/10 = 1.6 and the intercept 3.1 - 1.6*3 =
    // -1.7.
    relativNah(R::trendGeradeY(p).parameter, {1.6000000000000005L, -1.7000000000000033L}, 1e-9L);
    relativNah(R::anpassungLogarithmus(p).parameter, {3.4177070542775101L, -0.17244886032030352L}, 1e-9L);
    const auto q = R::anpassungPolynom(p, 3);
    // The exact values are -1/6, 15/7, -130/21 and 5.6. The literals carry the rounding of the
    // reference computation in their last digits, which the bound absorbs.
    relativNah(q.parameter, {-0.16666666666666499L, 2.1428571428571295L, -6.1904761904761543L, 5.5999999999999712L},
               1e-9L);
    EXPECT_NEAR(static_cast<double>(zahl(q.korrelation)), 0.98592098680557483, 1e-9);
    // The counterpart for x: a negative x stops the logarithmic fit although both y values are
    // positive.
    EXPECT_EQ(R::anpassungLogarithmus({{-1, 1}, {2, 3}}).text,
              "Bei der logarithmischen Anpassung dürfen nur positive x-Werte auftreten");
}

// With every x equal to 2 the sum of (x - mean)^2 is 0, and a slope would need a division by it.
// Each fit has to catch this beforehand and explain it in text.
TEST(BestimmenAnpassung, AlleXGleich)
{
    const TMatrix p{{2, 1}, {2, 3}, {2, 4}};
    // The fits run while the array is being built, so all five have finished before the loop looks
    // at the first one.
    const std::pair<R::TAnpassung, const char*> faelle[] = {
        {R::trendGeradeY(p), "Alle x-Werte sind identisch - die \"Trendgerade nach y\" verläuft senkrecht zur x-Achse"},
        {R::anpassungExponential(p), "Alle x-Werte sind identisch - exponentielle Anpassung nicht möglich"},
        {R::anpassungLogistisch(p), "Alle x-Werte sind identisch - logistische Anpassung nicht möglich"},
        {R::anpassungLogarithmus(p), "Alle x-Werte sind identisch - logarithmische Anpassung nicht möglich"},
        {R::anpassungPotenziell(p), "Alle x-Werte sind identisch - potenzielle Anpassung nicht möglich"},
    };
    for (const auto& [a, text] : faelle) {
        EXPECT_FALSE(a.moeglich);
        EXPECT_EQ(a.text, text);
    }
    // For the polynomial only the refusal is required here; its wording is left open.
    EXPECT_FALSE(R::anpassungPolynom(p, 2).moeglich);
    // All y equal: the constant, correlation "1".
    const auto k = R::trendGeradeY({{1, 3}, {2, 3}, {4, 3}});
    EXPECT_EQ(k.text, "3");
    EXPECT_EQ(k.korrelation, "1");
    // A constant fit through y that vary meets them nowhere near perfectly:
    // the correlation with the fitted values is 0, not 1.
    const TMatrix symmetrisch{{1, 1}, {2, 2}, {3, 1}};
    // The outer points have the same height, so the slope is 0 and the line is the mean, 4/3. The
    // expected text therefore has no x term and shows 15 significant digits.
    const auto waagerecht = R::trendGeradeY(symmetrisch);
    EXPECT_EQ(waagerecht.text, "1,33333333333333");
    EXPECT_EQ(waagerecht.korrelation, "0");
    // A polynomial of degree 1 is the same horizontal line reached through the other function, so
    // both must agree on the correlation.
    EXPECT_EQ(R::anpassungPolynom(symmetrisch, 1).korrelation, "0");
}

// ---- fits far from the origin ----
//
// The same y over x = 1 ... 10, 2000 ... 2009 and 100000 ... 100009, every
// fit kind. Where the model's coefficients are numbers of the type, the
// term as shown, read by the term engine, gives the fitted values (those
// of the exact least-squares fit of the transformed pairs, from mpmath at
// 60 digits) to the digits it shows: rel is the bound relative to the
// largest y, from 15-digit coefficients and the cancellation of the
// term's parts. Where a coefficient or a term value leaves the number range
// (b = e^(-19012) in b*e^(a*x) at 100000), the row holds its message and
// no deviation or correlation.

struct TFernFall {
    // Start of the x values. 2000 gives 2000 to 2009, while 0 is a special case that gives 1 to
    // 10.
    int versatz;
    // Only "steigend" is compared by name; any other string selects the falling series.
    const char* daten;
    // Picks the fit function. A string other than trend, exp, logist, log or pot ends up at the
    // polynomial of degree 3.
    const char* art;
    // False when the model is mathematically fine but a number in it leaves the range. The
    // remaining fields of such a row are placeholders and are not read.
    bool darstellbar;
    double rel;
    // Left empty in the polynomial rows, which skips the coefficient comparison; those rows are
    // judged by the fitted values and deviations alone.
    std::vector<long double> parameter;
    // Ten fitted values in the order of x, one per data point.
    std::vector<long double> werte;
    long double abweichung;
};

// Kept as text with a decimal comma and read through zahl. Both series need ten entries, because
// the test indexes them from 0 to 9 without a size check.
const std::vector<std::string> fallend{"9,3", "8,3", "7,9", "7,0", "6,2", "5,1", "4,4", "3,9", "3,0", "1,7"};
const std::vector<std::string> steigend{"1,5", "2,7", "3,1", "4,8", "5,2", "5,9", "7,4", "7,7", "9,1", "9,8"};

// Moving x leaves the fitted values of trend, exp, logist and poly unchanged, so these rows repeat
// them; log and pot depend on ln x and get their own. The bounds grow with cancellation: for the
// rising trend at 2000, 0.915151...*2000 = 1830.303 less 1828.701 leaves 1.602, so about three
// digits are lost and rel rises from 1e-13 to 1.1e-11. At 100000 the falling exponential would
// need a factor near e^16688, too large just as e^(-19012) is too small.
const TFernFall fernFaelle[] = {
    {0, "steigend", "trend", true, 1e-13, {0.915151515151515151515L, 0.686666666666666666667L},
     {1.60181818181818181818L, 2.5169696969696969697L, 3.43212121212121212121L, 4.34727272727272727273L, 5.26242424242424242424L, 6.17757575757575757576L, 7.09272727272727272727L, 8.00787878787878787879L, 8.9230303030303030303L, 9.83818181818181818182L},
     0.662060606060606060606L},
    {0, "steigend", "exp", true, 1e-13, {0.190129642671264969925L, 1.75042263910526453289L},
     {2.11697230422325566824L, 2.56027980713223276063L, 3.09641872863999922711L, 3.74482855989550838623L, 4.52901954548264127161L, 5.47742512515342905858L, 6.62443288229722869872L, 8.01163137959490628259L, 9.68931809001153344562L, 11.7183230981567913341L},
     6.86823823613293791518L},
    {0, "steigend", "logist", true, 2.0e-13, {0.573162170314881998997L, 12.4654006113709011474L, 9.9L},
     {1.23329989944821308878L, 1.99534873441737650799L, 3.06190831697764740879L, 4.38249352071030804719L, 5.79034789472295608096L, 7.07087380473272368459L, 8.07795364274526931022L, 8.78316745549259072994L, 9.23780695854178669232L, 9.51547461358184879418L},
     4.19569942138779613392L},
    {0, "steigend", "log", true, 1e-13, {3.60761838067791703105L, 0.270904357203013936564L},
     {0.270904357203013936564L, 2.77151486630614760534L, 4.23427824304072016011L, 5.27212537540928127412L, 6.077142152660170358L, 6.73488875214385382889L, 7.29100557808266748366L, 7.77273588451241494289L, 8.19765212887842638365L, 8.57775266176330402678L},
     6.81698809166508050359L},
    {0, "steigend", "pot", true, 1e-13, {0.813757645126345199902L, 1.45708400381555047072L},
     {1.45708400381555047072L, 2.56123867337930383405L, 3.56242441958386858911L, 4.50210387653407192787L, 5.39854561360519974072L, 6.2619719731574527813L, 7.09887585623218587799L, 7.91372531024616916581L, 8.70977082447881716547L, 9.4894760833008025912L},
     0.879177173200782074385L},
    {0, "steigend", "poly", true, 1e-12, {},
     {1.53958041958041958042L, 2.52559440559440559441L, 3.4718648018648018648L, 4.38888111888111888112L, 5.28713286713286713287L, 6.17710955710955710956L, 7.0693006993006993007L, 7.9741958041958041958L, 8.90228438228438228438L, 9.86405594405594405594L},
     0.651407925407925407925L},
    {0, "fallend", "trend", true, 1e-13, {-0.814545454545454545455L, 10.16L},
     {9.34545454545454545455L, 8.53090909090909090909L, 7.71636363636363636364L, 6.90181818181818181818L, 6.08727272727272727273L, 5.27272727272727272727L, 4.45818181818181818182L, 3.64363636363636363636L, 2.82909090909090909091L, 2.01454545454545454545L},
     0.338545454545454545455L},
    {0, "fallend", "exp", true, 1e-13, {-0.166882633534638734219L, 12.7600591482241004859L},
     {10.7988244373476512521L, 9.13903359490984976849L, 7.73435437657740615908L, 6.5455758534250318905L, 5.53951385815610126987L, 4.68808466540749886428L, 3.96752104838034426389L, 3.35770882840333761653L, 2.84162539753637072967L, 2.40486454084927123781L},
     4.79334232540547180014L},
    {0, "fallend", "logist", true, 1.9e-13, {-0.533033846440081190499L, 0.0254907745288595016277L, 9.4L},
     {9.00867498680953632633L, 8.75213522578555597015L, 8.34707309598933273254L, 7.73688019232044302621L, 6.87983343167393512904L, 5.78735594030432609761L, 4.55482031417005603106L, 3.34195301768312620263L, 2.29881839728844110969L, 1.50062773081562288245L},
     2.83358568604504530433L},
    {0, "fallend", "log", true, 1e-13, {-3.17674276205161914445L, 10.4782833316559116148L},
     {10.4782833316559116148L, 8.27633304277561858155L, 6.98827469532853010601L, 6.07438275389532554831L, 5.36551309235941563972L, 4.78632440644823707277L, 4.29662735004165771809L, 3.87243246501503251506L, 3.49826605900114859723L, 3.16356280347912260648L},
     6.27341384802546005157L},
    {0, "fallend", "pot", true, 1e-13, {-0.61152655343518616172L, 12.8345450179756773729L},
     {12.8345450179756773729L, 8.4002583287801852376L, 6.55553531290637117669L, 5.49800089457090846515L, 4.79669119383121488638L, 4.29062269326474082049L, 3.90463628616630490442L, 3.59846241074969027893L, 3.34838852320615043554L, 3.13945255520421226265L},
     21.7207224027666180642L},
    {0, "fallend", "poly", true, 1e-12, {},
     {9.2820979020979020979L, 8.47324009324009324009L, 7.69037296037296037296L, 6.92044289044289044289L, 6.15039627039627039627L, 5.36717948717948717949L, 4.55773892773892773893L, 3.70902097902097902098L, 2.80797202797202797203L, 1.84153846153846153846L},
     0.272713286713286713287L},
    {2000, "steigend", "trend", true, 1.1e-11, {0.915151515151515151515L, -1828.70121212121212121L},
     {1.60181818181818181818L, 2.5169696969696969697L, 3.43212121212121212121L, 4.34727272727272727273L, 5.26242424242424242424L, 6.17757575757575757576L, 7.09272727272727272727L, 8.00787878787878787879L, 8.9230303030303030303L, 9.83818181818181818182L},
     0.662060606060606060606L},
    {2000, "steigend", "exp", true, 1e-13, {0.190129642671264969925L, 1.51776963369189616156e-165L},
     {2.11697230422325566824L, 2.56027980713223276063L, 3.09641872863999922711L, 3.74482855989550838623L, 4.52901954548264127161L, 5.47742512515342905858L, 6.62443288229722869872L, 8.01163137959490628259L, 9.68931809001153344562L, 11.7183230981567913341L},
     6.86823823613293791518L},
    {2000, "steigend", "logist", true, 3.5e-11, {0.573162170314881998997L, 4.8878816233740133553e+498L, 9.9L},
     {1.23329989944821308878L, 1.99534873441737650799L, 3.06190831697764740879L, 4.38249352071030804719L, 5.79034789472295608096L, 7.07087380473272368459L, 8.07795364274526931022L, 8.78316745549259072994L, 9.23780695854178669232L, 9.51547461358184879418L},
     4.19569942138779613392L},
    {2000, "steigend", "log", true, 8.5e-11, {1834.42311153494789129L, -13941.6720726095781936L},
     {1.59906769724691001419L, 2.51605002653108700456L, 3.43257420824222174445L, 4.34864069995594631306L, 5.26424995856272832226L, 6.17940244026923816932L, 7.09409860059971288093L, 8.00833889439731655865L, 8.92212377582549743589L, 9.8354536983693415567L},
     0.661722059712791138495L},
    {2000, "steigend", "pot", true, 1e-13, {381.175450347152153304L, 1.1319130824049332146e-1258L},
     {2.11547689367796382455L, 2.5595215918504328541L, 3.09647775765646687848L, 3.74572447753536401179L, 4.53067000922700771971L, 5.47958683412483053082L, 6.62661922360620401042L, 8.01299884519530846999L, 9.68851122683056782902L, 11.7132646820403739529L},
     6.83781844989401705657L},
    {2000, "steigend", "poly", true, 1e-12, {},
     {1.53958041958041958042L, 2.52559440559440559441L, 3.4718648018648018648L, 4.38888111888111888112L, 5.28713286713286713287L, 6.17710955710955710956L, 7.0693006993006993007L, 7.9741958041958041958L, 8.90228438228438228438L, 9.86405594405594405594L},
     0.651407925407925407925L},
    {2000, "fallend", "trend", true, 1.1e-11, {-0.814545454545454545455L, 1638.43636363636363636L},
     {9.34545454545454545455L, 8.53090909090909090909L, 7.71636363636363636364L, 6.90181818181818181818L, 6.08727272727272727273L, 5.27272727272727272727L, 4.45818181818181818182L, 3.64363636363636363636L, 2.82909090909090909091L, 2.01454545454545454545L},
     0.338545454545454545455L},
    {2000, "fallend", "exp", true, 1.0e-11, {-0.166882633534638734219L, 9.67810255426143271078e+145L},
     {10.7988244373476512521L, 9.13903359490984976849L, 7.73435437657740615908L, 6.5455758534250318905L, 5.53951385815610126987L, 4.68808466540749886428L, 3.96752104838034426389L, 3.35770882840333761653L, 2.84162539753637072967L, 2.40486454084927123781L},
     4.79334232540547180014L},
    {2000, "fallend", "logist", true, 1e-13, {-0.533033846440081190499L, 4.47260285369594280677e-465L, 9.4L},
     {9.00867498680953632633L, 8.75213522578555597015L, 8.34707309598933273254L, 7.73688019232044302621L, 6.87983343167393512904L, 5.78735594030432609761L, 4.55482031417005603106L, 3.34195301768312620263L, 2.29881839728844110969L, 1.50062773081562288245L},
     2.83358568604504530433L},
    {2000, "fallend", "log", true, 8.0e-11, {-1632.72222745342701138L, 12419.5102165757157301L},
     {9.34782217593513059063L, 8.5316650844822570373L, 7.71591576576254209259L, 6.90057381251230676172L, 6.08563881807770041955L, 5.27111037641348389172L, 4.45698808208181556986L, 3.6432715302510405516L, 2.82996031669448279646L, 2.01705403778924028857L},
     0.340679390235608246458L},
    {2000, "fallend", "pot", true, 7.6e-11, {-334.460785385373508097L, 1.25494530648239475616e+1105L},
     {10.8028878672304462163L, 9.13967561810032959782L, 7.73317740848006580029L, 6.54367024737856973513L, 5.53759313250399867864L, 4.68658879156695150027L, 3.96669481438667303811L, 3.35766082829400046289L, 2.84237202720125506991L, 2.40636244809130485842L},
     4.81516503756188358041L},
    {2000, "fallend", "poly", true, 1e-12, {},
     {9.2820979020979020979L, 8.47324009324009324009L, 7.69037296037296037296L, 6.92044289044289044289L, 6.15039627039627039627L, 5.36717948717948717949L, 4.55773892773892773893L, 3.70902097902097902098L, 2.80797202797202797203L, 1.84153846153846153846L},
     0.272713286713286713287L},
    {100000, "steigend", "trend", true, 5.6e-10, {0.915151515151515151515L, -91513.5496969696969697L},
     {1.60181818181818181818L, 2.5169696969696969697L, 3.43212121212121212121L, 4.34727272727272727273L, 5.26242424242424242424L, 6.17757575757575757576L, 7.09272727272727272727L, 8.00787878787878787879L, 8.9230303030303030303L, 9.83818181818181818182L},
     0.662060606060606060606L},
    {100000, "steigend", "exp", false, 0, {}, {}, 0},
    {100000, "steigend", "logist", false, 0, {}, {}, 0},
    {100000, "steigend", "log", true, 6.5e-9, {91519.2744863430659539L, -1.05365298400636230185e+6L},
     {1.60176305690350483726L, 2.51695122583371737568L, 3.43213024301951662564L, 4.34730010864393289967L, 5.26246082288999101954L, 6.17761238594071031657L, 7.09275479797910463178L, 8.00788805918818231611L, 8.9230121697509462307L, 9.83812712985039374705L},
     0.662053295902334672831L},
    {100000, "steigend", "pot", false, 0, {}, {}, 0},
    {100000, "steigend", "poly", true, 1e-12, {},
     {1.53958041958041958042L, 2.52559440559440559441L, 3.4718648018648018648L, 4.38888111888111888112L, 5.28713286713286713287L, 6.17710955710955710956L, 7.0693006993006993007L, 7.9741958041958041958L, 8.90228438228438228438L, 9.86405594405594405594L},
     0.651407925407925407925L},
    {100000, "fallend", "trend", true, 5.3e-10, {-0.814545454545454545455L, 81463.8909090909090909L},
     {9.34545454545454545455L, 8.53090909090909090909L, 7.71636363636363636364L, 6.90181818181818181818L, 6.08727272727272727273L, 5.27272727272727272727L, 4.45818181818181818182L, 3.64363636363636363636L, 2.82909090909090909091L, 2.01454545454545454545L},
     0.338545454545454545455L},
    {100000, "fallend", "exp", false, 0, {}, {}, 0},
    {100000, "fallend", "logist", false, 0, {}, {}, 0},
    {100000, "fallend", "log", true, 6.1e-9, {-81458.1793414035698317L, 9.37831292771754904975e+5L},
     {9.345501997955714018L, 8.53092427742349286706L, 7.71635470254629234878L, 6.90179327316120343547L, 6.08723998910532198654L, 5.2726948502157487483L, 4.45815785632958935378L, 3.6436290072839543225L, 2.82910830291595906033L, 2.01459574306272385924L},
     0.33858781738729754341L},
    {100000, "fallend", "pot", false, 0, {}, {}, 0},
    {100000, "fallend", "poly", true, 1e-12, {},
     {9.2820979020979020979L, 8.47324009324009324009L, 7.69037296037296037296L, 6.92044289044289044289L, 6.15039627039627039627L, 5.36717948717948717949L, 4.55773892773892773893L, 3.70902097902097902098L, 2.80797202797202797203L, 1.84153846153846153846L},
     0.272713286713286713287L},
};

// Evaluates a displayed term at x, which proves that the text can be parsed again and still
// describes the fit. The result counts only if ok is true; a term that fails to build yields 0.
long double termWert(const std::string& text, long double x, bool& ok)
{
    TTermTree t(text);
    t.build();
    const long double w = t.noError() ? t.treeValue(x) : 0;
    // Asked again after the evaluation, so an error raised while computing counts as well. The
    // isfinite test also rejects an overflow to infinity or a NaN.
    ok = t.noError() && std::isfinite(w);
    return w;
}

// Runs each table row through fit, text, parser and evaluation. ASSERT failures end the whole
// test, leaving later rows unchecked, while EXPECT failures let the loop go on; the trace names
// the row concerned.
TEST(BestimmenAnpassung, FernVomUrsprungDerGezeigteTermGibtDieAnpassung)
{
    for (const TFernFall& f : fernFaelle) {
        SCOPED_TRACE(std::to_string(f.versatz) + " " + f.daten + " " + f.art);
        const auto& y = std::string(f.daten) == "steigend" ? steigend : fallend;
        TMatrix p;
        // The extra 1 for offset 0 keeps x = 0 out of the data, which the logarithmic and power
        // fits would reject for lack of a logarithm.
        for (int i = 0; i < 10; ++i)
            p.push_back({static_cast<long double>(f.versatz + i + (f.versatz == 0 ? 1 : 0)), zahl(y[i])});
        const std::string art = f.art;
        const R::TAnpassung a = art == "trend"    ? R::trendGeradeY(p)
                                : art == "exp"    ? R::anpassungExponential(p)
                                : art == "logist" ? R::anpassungLogistisch(p)
                                : art == "log"    ? R::anpassungLogarithmus(p)
                                : art == "pot"    ? R::anpassungPotenziell(p)
                                                  : R::anpassungPolynom(p, 3);
        // Done before the branch, so it covers refusal messages as well as successful fits. The
        // spaces keep the end of one string from merging with the start of the next.
        EXPECT_FALSE(zeigtNichtEndlicheZahl(a.text + " " + a.abweichung + " " + a.korrelation));
        if (!f.darstellbar) {
            EXPECT_FALSE(a.moeglich);
            // Only the core of the message is compared, since its beginning may differ from model
            // to model.
            EXPECT_THAT(a.text, ::testing::HasSubstr("nicht darstellbar"));
            EXPECT_EQ(a.abweichung, "");
            EXPECT_EQ(a.korrelation, "");
            continue;
        }
        ASSERT_TRUE(a.moeglich) << a.text;
        // b (and n) are fitted to the slope as the term writes it: they
        // follow its rounding times x (ln x) at the data.
        if (!f.parameter.empty())
            relativNah(a.parameter, f.parameter, 1e-11L);
        // groesste sets the scale of the error bound, and summe rebuilds the deviation from the
        // term as displayed.
        long double groesste = 0, summe = 0;
        for (const auto& q : p)
            groesste = std::max(groesste, std::fabs(q[1]));
        for (int i = 0; i < 10; ++i) {
            bool ok = false;
            const long double w = termWert(a.text, p[i][0], ok);
            ASSERT_TRUE(ok) << a.text;
            // Scaled by the largest y and not by the value at this point, as cancellation costs
            // the same absolute amount for small values. For the rising trend at 2000 this is
            // 1.1e-11*9.8, about 1.1e-10.
            const long double grenze = f.rel * groesste;
            EXPECT_NEAR(static_cast<double>(w), static_cast<double>(f.werte[i]), static_cast<double>(grenze))
                << a.text << " bei x = " << static_cast<double>(p[i][0]);
            // Measured against the data and not against the reference values, because this is the
            // sum the displayed deviation claims to be.
            summe += (p[i][1] - w) * (p[i][1] - w);
        }
        // The deviation shown is that of the term shown, and the fit's.
        EXPECT_NEAR(static_cast<double>(zahl(a.abweichung)), static_cast<double>(summe),
                    1e-12 * static_cast<double>(summe));
        // Looser than the check before it: the displayed term has rounded coefficients, so its
        // deviation may differ slightly from that of the exact fit.
        EXPECT_NEAR(static_cast<double>(zahl(a.abweichung)), static_cast<double>(f.abweichung),
                    1e-10 * static_cast<double>(f.abweichung));
    }
}

// Power fits through year data: b = e^(-2735,42...) is written as a number,
// and the term reproduces the fit (mpmath: a = 359,830921880928726, b =
// 1,0500716156439575*10^(-1188), r = 0,9996611632).
TEST(BestimmenAnpassung, WinzigerKoeffizientAlsZahl)
{
    const TMatrix p{{2015, 10}, {2016, 12}, {2017, 14.5L}, {2018, 17}, {2019, 20.5L}};
    const auto a = R::anpassungPotenziell(p);
    ASSERT_TRUE(a.moeglich) << a.text;
    // The character class leaves the trailing digits of the factor open, while ten decimals, the
    // power of ten and all 15 digits of the exponent are fixed. The dots and stars of the formula
    // are escaped where they would act as pattern signs.
    EXPECT_THAT(a.text, ::testing::MatchesRegex("1,0500716156[0-9]*\\*10\\^\\(-1188\\)\\*x\\^359,830921880929"));
    // b is fitted to a as the term writes it (a's rounding times ln 2017).
    relativNah(a.parameter, {359.830921880928725910L, 1.0500716156439575236e-1188L}, 1e-11L);
    EXPECT_NEAR(static_cast<double>(zahl(a.korrelation)), 0.9996611632, 1e-9);
    // The fitted values, to the term's digits.
    const long double werte[] = {10.035903590152077L, 11.9975308354768458L, 14.3413098334878132L,
                                 17.1414418548234404L, 20.4864876819088942L};
    // Factor and power only make sense together: at 2017 the power is about 10^1189 and the factor
    // about 10^(-1188), and their product is 14.34. Each lies outside the range of double, so the
    // evaluation has to stay in long double.
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        EXPECT_NEAR(static_cast<double>(termWert(a.text, p[i][0], ok)), static_cast<double>(werte[i]),
                    1e-12 * static_cast<double>(werte[i]));
        // Has to follow the comparison, because termWert sets ok while the arguments of that check
        // are evaluated.
        EXPECT_TRUE(ok);
    }
    // The same data shifted by the millennium keep the exponent's digits.
    const auto b = R::anpassungPotenziell({{1990, 3.1L}, {1995, 3.9L}, {2000, 5.2L}, {2005, 6.8L}, {2010, 9.1L},
                                           {2015, 11.7L}, {2020, 15.2L}, {2025, 19.9L}, {2030, 26}});
    ASSERT_TRUE(b.moeglich) << b.text;
    // A second data set with a moderate exponent: 107.76 with a factor near 10^(-355), which is
    // still below the range of double.
    EXPECT_THAT(b.text, ::testing::MatchesRegex("1,0022444036[0-9]*\\*10\\^\\(-355\\)\\*x\\^107,759397782879"));
    relativNah(b.parameter, {107.759397782879066L, 1.0022444036305585457e-355L}, 1e-12L);
    EXPECT_NEAR(static_cast<double>(zahl(b.korrelation)), 0.9999560767, 1e-9);
}

// Six points with y about 10^(-17): the fitted terms keep their tiny
// coefficients when read back (mpmath on the pairs: deviation
// 7,27715031131272e-37, correlation 0,998588286112657), and every
// transformed fit is possible.
TEST(BestimmenAnpassung, WinzigeYWerte)
{
    const TMatrix p{{0.5L, 9.14228421699E-18L}, {1, 1.28125060953E-17L}, {1.5L, 1.58246304764E-17L},
                    {2, 2.03969509122E-17L},   {2.5L, 2.39999579356E-17L}, {3, 2.83509387391E-17L}};
    const auto g = R::trendGeradeY(p);
    ASSERT_TRUE(g.moeglich) << g.text;
    relativNah(g.parameter, {7.6673113467e-18L, 5.0034165392066667e-18L}, 1e-12L);
    // Its bound is a thousandth of the expected value itself, about 7.3e-40, so the comparison
    // keeps its meaning at this size.
    const long double abweichung = zahl(g.abweichung);
    // (a deviation this small is written with four digits)
    EXPECT_LE(std::fabs(abweichung - 7.27715031131272e-37L), 1e-3L * 7.27715031131272e-37L) << g.abweichung;
    EXPECT_NEAR(static_cast<double>(zahl(g.korrelation)), 0.998588286112657, 1e-12);
    // These four have no reference coefficients here, only limits on their quality. The trend line
    // is covered by the exact checks above.
    for (const auto& a : {R::anpassungExponential(p), R::anpassungLogistisch(p), R::anpassungLogarithmus(p),
                          R::anpassungPotenziell(p)}) {
        SCOPED_TRACE(a.text);
        EXPECT_TRUE(a.moeglich);
        EXPECT_GT(zahl(a.korrelation), 0.95L) << a.korrelation;
        // The squares of the y values add up to about 2.3e-33, so a fit that collapsed to zero
        // would exceed this limit more than twentyfold.
        EXPECT_LT(zahl(a.abweichung), 1e-34L) << a.abweichung;
    }
}

// Data scaled by a power of ten from 10^(-60) to 10^30 give the fits of
// the unscaled data, scaled: the same exponents and correlations, the
// factors, limits and deviations scaled (the logistic limit included, y
// beyond 10^23 as well).
TEST(BestimmenAnpassung, SkalierteDatenGebenDieSkaliertenAnpassungen)
{
    const TMatrix basis{{1, 2.3L}, {2, 3.1L}, {3, 4.8L}, {4, 6.2L}, {5, 7.9L}, {6, 9.1L}};
    // Couples a fit with the way its coefficients react to scaled y values. The lambdas capture
    // nothing and so convert to the plain function pointer; the polynomial one also fixes the
    // degree at 2.
    struct Art {
        const char* name;
        R::TAnpassung (*fit)(const TMatrix&);
        std::vector<int> potenz; // of the scale in each parameter
    };
    // With y multiplied by s, ln(s*y) = ln(s) + ln(y): the slope stays (0) and the factor b takes
    // on s (1). In the logistic model n/y does not change when n grows with y, so only n scales.
    // Where y enters without a logarithm, every coefficient scales.
    const Art arten[] = {
        {"Trendgerade", [](const TMatrix& p) { return R::trendGeradeY(p); }, {1, 1}},
        {"exponentiell", [](const TMatrix& p) { return R::anpassungExponential(p); }, {0, 1}},
        {"logistisch", [](const TMatrix& p) { return R::anpassungLogistisch(p); }, {0, 0, 1}},
        {"logarithmisch", [](const TMatrix& p) { return R::anpassungLogarithmus(p); }, {1, 1}},
        {"potenziell", [](const TMatrix& p) { return R::anpassungPotenziell(p); }, {0, 1}},
        {"Polynom", [](const TMatrix& p) { return R::anpassungPolynom(p, 2); }, {1, 1, 1}},
    };
    for (const Art& art : arten) {
        SCOPED_TRACE(art.name);
        const auto ungeskaliert = art.fit(basis);
        ASSERT_TRUE(ungeskaliert.moeglich) << ungeskaliert.text;
        for (const int k : {-60, -20, -15, -10, -5, 5, 10, 15, 20, 23, 30}) {
            SCOPED_TRACE(k);
            // Only y is multiplied by s below; x stays as it is, otherwise the exponents would
            // change too.
            const long double s = std::pow(10.0L, static_cast<long double>(k));
            TMatrix p = basis;
            for (auto& q : p)
                q[1] *= s;
            const auto a = art.fit(p);
            ASSERT_TRUE(a.moeglich) << a.text;
            // Protects the indexing that follows: both the scaled and the expected coefficients
            // are read by positions of potenz.
            ASSERT_EQ(a.parameter.size(), art.potenz.size());
            std::vector<long double> soll;
            for (std::size_t i = 0; i < art.potenz.size(); ++i)
                soll.push_back(ungeskaliert.parameter[i] * (art.potenz[i] == 1 ? s : 1));
            // Purely relative, unlike relativNah, because the expected coefficients go down to
            // about 10^(-60) and need a bound that shrinks with them.
            for (std::size_t i = 0; i < soll.size(); ++i)
                EXPECT_LE(std::fabs(a.parameter[i] - soll[i]), 1e-12L * std::fabs(soll[i]))
                    << i << ": " << floatToDezimalStr(a.parameter[i]) << " statt " << floatToDezimalStr(soll[i]);
            EXPECT_NEAR(static_cast<double>(zahl(a.korrelation)), static_cast<double>(zahl(ungeskaliert.korrelation)),
                        1e-12);
            // deviations far from 1 are written with four digits
            const long double abweichung = zahl(ungeskaliert.abweichung) * s * s;
            // The deviation is a sum of squares and scales with s*s: k = -60 multiplies it by
            // 10^(-120).
            EXPECT_LE(std::fabs(zahl(a.abweichung) - abweichung), 1e-3L * abweichung) << a.abweichung;
        }
    }
}

// ---- natural splines ----

std::vector<long double> splineWerte(const TMatrix& punkte, int n = 50)
{
    // Samples the spline at n evenly spaced places from the first to the last point. The points
    // have to be sorted by x already, and n must be at least 2 because the step divides by n - 1.
    std::vector<R::TPolynomUm> stuecke;
    // An empty string means success; anything else is the error message. EXPECT is used here
    // because the function returns a value.
    EXPECT_EQ(R::erzeugeSplines(punkte, stuecke), "");
    EXPECT_EQ(stuecke.size(), punkte.size() - 1);
    std::vector<long double> w;
    const long double a = punkte.front()[0], b = punkte.back()[0];
    for (int i = 0; i < n; ++i) {
        // i = 0 gives the first point and i = n - 1 the last. From 0 to 2 with 50 samples the step
        // is 2/49, about 0.0408.
        const long double x = a + (b - a) * i / (n - 1);
        std::size_t s = 0;
        // Moves on only when x lies beyond the right end of the piece, so a knot belongs to the
        // piece on its left; neighbouring pieces agree there. The bound on s keeps the last piece
        // even if rounding pushes x slightly past the final point.
        while (s + 1 < stuecke.size() && x > punkte[s + 1][0])
            ++s;
        w.push_back(stuecke[s].wert(x));
    }
    return w;
}

// A symmetric hump whose two cubic pieces can be checked by hand, together with the sorting that
// must come before the spline.
TEST(BestimmenSplines, DreiPunkteSymmetrisch)
{
    const std::vector<long double> soll{
        0L, 0.061190490356909107L, 0.12217698407976268L, 0.18275548453450516L, 0.24272199508708106L,
        0.30187251910343477L, 0.36000305994951082L, 0.41690962099125362L, 0.4723882055946077L,
        0.52623481712551734L, 0.57824545894992729L, 0.62821613443378177L, 0.67594284694302542L,
        0.72122159984360246L, 0.76384839650145775L, 0.80361924028253529L, 0.84033013455277994L,
        0.87377708267813592L, 0.90375608802454754L, 0.93006315395795969L, 0.95249428384431645L,
        0.97084548104956259L, 0.98491274893964231L, 0.99449209088050061L, 0.99937951023808091L,
        0.99937951023808103L, 0.9944920908805005L, 0.98491274893964254L, 0.97084548104956281L,
        0.95249428384431667L, 0.9300631539579598L, 0.90375608802454765L, 0.87377708267813592L,
        0.84033013455277994L, 0.80361924028253529L, 0.76384839650145797L, 0.72122159984360268L,
        0.67594284694302553L, 0.62821613443378199L, 0.57824545894992774L, 0.52623481712551767L,
        0.47238820559460781L, 0.41690962099125373L, 0.36000305994951087L, 0.30187251910343516L,
        0.24272199508708137L, 0.18275548453450535L, 0.12217698407976296L, 0.0611904903569091L, 0L};
    // Deliberately out of order: the sort has to move whole pairs, so that each y stays with its
    // x.
    TMatrix punkte{{2, 0}, {0, 0}, {1, 1}};
    ASSERT_TRUE(R::nachXSortieren(punkte));
    EXPECT_EQ(punkte, (TMatrix{{0, 0}, {1, 1}, {2, 0}}));
    relativNah(splineWerte(punkte), soll, 1e-8L);
    // Two points share x = 1 with different y, so no function passes through both and the sort
    // reports false.
    TMatrix doppelt{{1, 0}, {0, 0}, {1, 1}};
    EXPECT_FALSE(R::nachXSortieren(doppelt));
    std::vector<R::TPolynomUm> s;
    ASSERT_EQ(R::erzeugeSplines({{0, 0}, {1, 1}, {2, 0}}, s), "");
    // Both pieces are shown expanded in powers of x. They meet at x = 1 with value 1, slope 0 and
    // second derivative -3, and the second derivative vanishes at 0 and 2, which is the natural
    // end condition.
    EXPECT_EQ(R::polynomText(s[0], 0, 1, 1), "-0,5*x^3+1,5*x");
    EXPECT_EQ(R::polynomText(s[1], 1, 2, 1), "0,5*x^3-3*x^2+4,5*x-1");
}

// Two extremes: points on a line, where the spline must not bend at all, and twelve unevenly
// spaced points with jumps in height.
TEST(BestimmenSplines, KollinearUndZwoelfPunkte)
{
    // The points lie on 1 + 2x. With x = 3i/49 this becomes 1 + 6i/49 for the 50 samples.
    std::vector<long double> gerade;
    for (int i = 0; i < 50; ++i)
        gerade.push_back(1 + 6.0L * i / 49);
    relativNah(splineWerte({{0, 1}, {1, 3}, {2, 5}, {3, 7}}), gerade, 1e-8L);

    // The curve may swing past its points: near x = 2.24 it reaches -1.85 although the lowest
    // given y is -1. Limiting it to the data range would break these values.
    const std::vector<long double> soll{
        1L, 1.5119085724247596L, 1.8993849923833874L, 2.042691650427864L, 1.9083879949795355L,
        1.5387704558481088L, 0.9787067039103089L, 0.27306441004286186L, -0.52619017507204369L,
        -1.2793714820728597L, -1.7876304937974665L, -1.8510099487172116L, -1.2695525853034426L,
        0.096854629221379634L, 1.8674582922084522L, 3.3967845124228822L, 4.3056424511579241L,
        4.6699665683091469L, 4.6097771688499432L, 4.2450945577537045L, 3.6959390399938208L,
        3.0823309205436935L, 2.5242905043767072L, 2.1325140087931835L, 1.9743560725425433L,
        2.1008775008199621L, 2.4778096348254843L, 2.9855557111586379L, 3.5008090488276191L,
        3.9002629668406303L, 4.0668765334696628L, 3.9773629911560424L, 3.6806077312684762L,
        3.2273526634760548L, 2.6683396974478693L, 2.054310742853005L, 1.4360077093605614L,
        0.86415151415794123L, 0.38692298414912307L, 0.047569713042995301L, -0.11789790817517778L,
        -0.12276795578138602L, -0.0024242249932389104L, 0.2076452638823067L, 0.47195249053829624L,
        0.7589443084766353L, 1.0583504346126271L, 1.3670632436727757L, 1.6819805080156951L, 2L};
    // The gaps vary between 0.5 and 1.5, so a calculation that assumed equal spacing would not
    // reproduce the reference.
    relativNah(splineWerte({{0, 1}, {0.5L, 2}, {1.5L, 0}, {2.5L, -1}, {3, 3}, {4.5L, 2.5L}, {5, 2}, {6, 4},
                            {7.5L, 1}, {8, 0}, {9, 0.5L}, {10, 2}}),
               soll, 1e-8L);
}

} // namespace

}  // namespace test_bestimmenAnpassungTest
