// Taylor polynomials, linear differential equations and loci, against
// values of SymPy (series, dsolve) computed once.

#include "plotter/bestimmen/bestimmenRechnung.h"
#include "tests/plotter/bestimmen/taylorSummanden.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "platform/services.h"
#include "symbolic/Inttermclss.h"

#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <map>
#include <numbers>

namespace test_bestimmenTaylorDglTest {

namespace {

using R = TBestimmenRechnung;
using taylorSummanden::koeffizienten;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Puts a recorder in place of the platform services for the length of one test, so that messages
// the calculations report land in recorder.meldungen and can be compared. GoogleTest builds a new
// fixture object for each test, hence the list starts empty every time; a test that looks at
// messages more than once has to clear it in between.
class BestimmenSymbolisch : public ::testing::Test {
protected:
    // installiereDienste hands back the services that were active before, and that pointer is the
    // sole way to restore them in TearDown.
    void SetUp() override { vorher = installiereDienste(&recorder); }
    // Runs before the fixture and its recorder are destroyed. Without it the global services would
    // go on pointing at a dead member when the next test starts.
    void TearDown() override { installiereDienste(vorher); }
    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
};

// Parses s as a term in x. build() has to run before the tree is evaluated or handed to the
// calculations. A syntax error fails the test but still returns the tree, since EXPECT does not
// leave the function.
std::unique_ptr<TIntTermTree> baum(const std::string& s)
{
    auto t = std::make_unique<TIntTermTree>(s, "x");
    t->build();
    EXPECT_TRUE(t->noError()) << s;
    return t;
}

// The value of a term in x.
long double wert(const std::string& term, long double x)
{
    auto t = baum(term);
    // The text is parsed anew on each call, so a comparison made through this function covers what
    // is printed, with its decimal comma and its rounding to 15 digits, and not an internal tree
    // that may be more exact. The error state is asked again after the evaluation because a term
    // that parses well can still have no value at x, as 1/x at 0.
    const long double v = t->treeValue(x);
    EXPECT_TRUE(t->noError()) << term << " bei " << static_cast<double>(x);
    return v;
}

// The tolerance is relative above 1 and absolute below: with 1e-12 an expected 6.8 may be off by
// 6.8e-12, an expected 0.026 by 1e-12. For tiny values this is a coarse test, so the coefficient
// tests below compare relative to the value itself instead. A NaN in ist fails, as no comparison
// with NaN holds.
void relativGleich(long double ist, long double soll, long double toleranz)
{
    EXPECT_LE(std::fabs(ist - soll), toleranz * std::max(1.0L, std::fabs(soll)))
        << static_cast<double>(ist) << " statt " << static_cast<double>(soll);
}

TEST_F(BestimmenSymbolisch, TaylorpolynomeWieSympy)
{
    struct Fall {
        const char* f;
        long double stelle;
        int grad;
        std::vector<std::pair<long double, long double>> werte; // series(f, x, stelle, grad+1) at x
        // The highest power as it has to appear in the text. It shows that the full degree was
        // reached and that the polynomial is written in powers of (x-stelle), not multiplied out,
        // which the values alone would not tell.
        const char* teil;
    };
    // The numbers are values of the polynomial, not of the function: for sin at 0.3 the sum
    // 0.3-0.0045+0.00002025 is 0.29552025, while sin(0.3) itself differs from the eighth decimal
    // on.
    const Fall faelle[] = {
        {"sin(x)", 0, 5, {{0.3L, 0.29552025L}, {1.2L, 0.932736L}}, "*x^5"},
        {"e^x", 1, 2, {{0.5L, 1.6989261427869032721L}, {2, 6.7957045711476130884L}}, "*(x-1)^2"},
        {"ln(x+3)", -1, 3, {{0, 1.1098138472266119761L}, {-2, 0.026480513893278642751L}}, "*(x+1)^3"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.f);
        auto t = baum(f.f);
        const std::string p = R::taylorPolynom(*t, f.grad, f.stelle);
        EXPECT_THAT(p, HasSubstr(f.teil));
        for (const auto& [x, y] : f.werte)
            relativGleich(wert(p, x), y, 1e-12L);
    }
    // sin at 0: only the odd powers; the constant 0 and the factor 1 are
    // left out.
    auto s = baum("sin(x)");
    // Fixes the written form: ascending powers, 15 significant digits counted from the first digit
    // that is not 0, a decimal comma, and a sign in place of "+-".
    EXPECT_EQ(R::taylorPolynom(*s, 5, 0), "x-0,166666666666667*x^3+0,00833333333333333*x^5");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

// sin, cos and e^x at 0 against ±1/k! with k! formed exactly (long double
// holds every factorial to 25! exactly), each coefficient with its 15
// digits however small. sin goes on to degree 23, past 20!, the largest
// factorial a 64-bit integer holds.
TEST_F(BestimmenSymbolisch, TaylorKoeffizientenSindKehrwerteDerFakultaeten)
{
    struct Fall {
        const char* f;
        int grad;
        // The k-th derivative at 0 before the division by k!. For sin it runs through 0, 1, 0, -1
        // as k grows, so k=3 gives -1 and the coefficient -1/6; cos is the same cycle one step on,
        // and e^x stays at 1.
        std::function<long double(int)> ableitungBeiNull;
    };
    const Fall faelle[] = {
        {"sin(x)", 15, [](int k) { return k % 2 == 0 ? 0.0L : k % 4 == 1 ? 1.0L : -1.0L; }},
        {"cos(x)", 15, [](int k) { return k % 2 == 1 ? 0.0L : k % 4 == 0 ? 1.0L : -1.0L; }},
        {"e^x", 15, [](int) { return 1.0L; }},
        {"sin(x)", 23, [](int k) { return k % 2 == 0 ? 0.0L : k % 4 == 1 ? 1.0L : -1.0L; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " bis " + std::to_string(f.grad));
        auto t = baum(f.f);
        const std::string p = R::taylorPolynom(*t, f.grad, 0);
        // The text is taken apart again into a map from power to coefficient. A power that the
        // text leaves out has no entry, which is what the count checks below rely on.
        const std::map<int, long double> k = koeffizienten(p, "x");
        long double fakultaet = 1;
        for (int i = 0; i <= f.grad; ++i) {
            SCOPED_TRACE(i);
            // 0! is 1 already; multiplying by i=0 would turn this and every later factorial into
            // 0.
            if (i > 0)
                fakultaet *= i;
            const long double soll = f.ableitungBeiNull(i) / fakultaet;
            // A coefficient of 0 must be missing from the text altogether, not written as 0*x^2.
            // The comparison with 0 is exact, because the derivative functions return a literal 0
            // and dividing it changes nothing.
            if (soll == 0) {
                EXPECT_EQ(k.count(i), 0U) << p;
                continue;
            }
            // Asserted, since k.at(i) throws for a missing power and would end the test without
            // saying which text was at fault.
            ASSERT_EQ(k.count(i), 1U) << p;
            // Purely relative, on purpose. Fifteen significant digits leave a relative error of at
            // most 5e-15, which fits under 1e-14. An absolute bound of that size would be
            // worthless here: 1/23! is about 3.9e-23, so even a coefficient rounded down to 0
            // would pass.
            EXPECT_LE(std::fabs(k.at(i) - soll), 1e-14L * std::fabs(soll))
                << static_cast<double>(k.at(i)) << " statt " << static_cast<double>(soll) << " in " << p;
        }
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    }
}

// The coefficients to degree 15 of the usual functions at 0, 1, -2, 3,5
// and 100, and of functions whose coefficients are tiny (at 100, 10^(-20)
// and 10^(-60) times e^x, e^(-x) at 40), and of compositions and products
// (e^(x^2), sin(x)*cos(x), e^x*sin(x), x^2*ln(x)), against SymPy's series (taylor coefficients
// f^(k)(x0)/k!, 18 digits). Every coefficient that is not 0 is there with
// its 15 digits however small, and every degree is reached.
TEST_F(BestimmenSymbolisch, TaylorKoeffizientenBisGrad15WieSympy)
{
    struct Fall {
        const char* f;
        long double stelle;
        // The loop below reads c[0] to c[15] without a bounds check, so a new row needs sixteen
        // entries. A literal 0 states that the power is absent from the text; a rounded tiny
        // number in its place would demand that it be present.
        std::vector<long double> c; // c[k] for (x-stelle)^k
    };
    // Some rows can be checked by hand. With t=x+2, ln(x+3) at -2 is ln(1+t), hence 0, 1, -1/2,
    // 1/3 and so on, and 1/(x+3) is 1/(1+t) with alternating 1 and -1. sqrt(x) at 100 starts with
    // 10, 1/20 and -1/8000.
    const Fall faelle[] = {
        {"sin(x)", 0, {0, 1.00000000000000000L, 0, -0.166666666666666667L, 0, 0.00833333333333333333L, 0, -0.000198412698412698413L, 0, 2.75573192239858907e-6L, 0, -2.50521083854417188e-8L, 0, 1.60590438368216146e-10L, 0, -7.64716373181981648e-13L}},
        {"sin(x)", 1, {0.841470984807896507L, 0.540302305868139717L, -0.420735492403948253L, -0.0900503843113566196L, 0.0350612910336623544L, 0.00450251921556783098L, -0.00116870970112207848L, -0.000107202838465900738L, 0.0000208698160914656872L, 1.48892831202639913e-6L, -2.31886845460729857e-7L, -1.35357119275127194e-8L, 1.75671852621765044e-9L, 8.67673841507225602e-11L, -9.65229959460247492e-12L, -4.13178019765345525e-13L}},
        {"sin(x)", -2, {-0.909297426825681695L, -0.416146836547142387L, 0.454648713412840848L, 0.0693578060911903978L, -0.0378873927844034040L, -0.00346789030455951989L, 0.00126291309281344680L, 0.0000825688167752266641L, -0.0000225520195145258357L, -1.14678912187814811e-6L, 2.50577994605842619e-7L, 1.04253556534377101e-8L, -1.89831814095335317e-9L, -6.68292029066519879e-11L, 1.04303194557876548e-11L, 3.18234299555485657e-13L}},
        {"sin(x)", 3.5L, {-0.350783227689619848L, -0.936456687290796338L, 0.175391613844809924L, 0.156076114548466056L, -0.0146159678204008270L, -0.00780380572742330281L, 0.000487198927346694233L, 0.000185804898271983400L, -8.69998084547668274e-6L, -2.58062358711088056e-6L, 9.66664538386298082e-8L, 2.34602144282807324e-8L, -7.32321619989619759e-10L, -1.50385989924876490e-10L, 4.02374516477813055e-12L, 7.16123761547030902e-13L}},
        {"sin(x)", 100, {-0.506365641109758794L, 0.862318872287683934L, 0.253182820554879397L, -0.143719812047947322L, -0.0210985683795732831L, 0.00718599060239736612L, 0.000703285612652442769L, -0.000171095014342794431L, -0.0000125586716545079066L, 2.37631964364992266e-6L, 1.39540796161198962e-7L, -2.16029058513629333e-8L, -1.05712724364544668e-9L, 1.38480165713864957e-10L, 5.80839144860135540e-12L, -6.59429360542214080e-13L}},
        {"cos(x)", 0, {1.00000000000000000L, 0, -0.500000000000000000L, 0, 0.0416666666666666667L, 0, -0.00138888888888888889L, 0, 0.0000248015873015873016L, 0, -2.75573192239858907e-7L, 0, 2.08767569878680990e-9L, 0, -1.14707455977297247e-11L, 0}},
        {"cos(x)", 1, {0.540302305868139717L, -0.841470984807896507L, -0.270151152934069859L, 0.140245164134649418L, 0.0225125960778391549L, -0.00701225820673247089L, -0.000750419869261305163L, 0.000166958528731725497L, 0.0000134003548082375922L, -2.31886845460729857e-6L, -1.48892831202639913e-7L, 2.10806223146118052e-8L, 1.12797599395939328e-9L, -1.35132194324434649e-10L, -6.19767029648018287e-12L, 6.43486639640164995e-13L}},
        {"cos(x)", -2, {-0.416146836547142387L, 0.909297426825681695L, 0.208073418273571194L, -0.151549571137613616L, -0.0173394515227975995L, 0.00757747855688068080L, 0.000577981717426586649L, -0.000180416156116206686L, -0.0000103211020969033330L, 2.50577994605842619e-6L, 1.14678912187814811e-7L, -2.27798176914402381e-8L, -8.68779637786475843e-10L, 1.46024472381027167e-10L, 4.77351449333228485e-12L, -6.95354630385843653e-13L}},
        {"cos(x)", 3.5L, {-0.936456687290796338L, 0.350783227689619848L, 0.468228343645398169L, -0.0584638712816033080L, -0.0390190286371165141L, 0.00292319356408016540L, 0.00130063428790388380L, -0.0000695998467638134619L, -0.0000232256122839979250L, 9.66664538386298082e-7L, 2.58062358711088056e-7L, -8.78785943987543711e-9L, -1.95501786902339436e-9L, 5.63324323068938276e-11L, 1.07418564232054635e-11L, -2.68249677651875370e-13L}},
        {"cos(x)", 100, {0.862318872287683934L, 0.506365641109758794L, -0.431159436143841967L, -0.0843942735182931323L, 0.0359299530119868306L, 0.00421971367591465661L, -0.00119766510039956102L, -0.000100469373236063253L, 0.0000213868767928493039L, 1.39540796161198962e-6L, -2.37631964364992266e-7L, -1.26855269237453602e-8L, 1.80024215428024444e-9L, 8.13174802804189756e-11L, -9.89144040813321120e-12L, -3.87226096573423693e-13L}},
        {"e^x", 0, {1.00000000000000000L, 1.00000000000000000L, 0.500000000000000000L, 0.166666666666666667L, 0.0416666666666666667L, 0.00833333333333333333L, 0.00138888888888888889L, 0.000198412698412698413L, 0.0000248015873015873016L, 2.75573192239858907e-6L, 2.75573192239858907e-7L, 2.50521083854417188e-8L, 2.08767569878680990e-9L, 1.60590438368216146e-10L, 1.14707455977297247e-11L, 7.64716373181981648e-13L}},
        {"e^x", 1, {2.71828182845904524L, 2.71828182845904524L, 1.35914091422952262L, 0.453046971409840873L, 0.113261742852460218L, 0.0226523485704920436L, 0.00377539142841534060L, 0.000539341632630762944L, 0.0000674177040788453679L, 7.49085600876059644e-6L, 7.49085600876059644e-7L, 6.80986909887326949e-8L, 5.67489091572772457e-9L, 4.36530070440594198e-10L, 3.11807193171852999e-11L, 2.07871462114568666e-12L}},
        {"e^x", -2, {0.135335283236612692L, 0.135335283236612692L, 0.0676676416183063459L, 0.0225558805394354486L, 0.00563897013485886216L, 0.00112779402697177243L, 0.000187965671161962072L, 0.0000268522387374231532L, 3.35652984217789414e-6L, 3.72947760241988238e-7L, 3.72947760241988238e-8L, 3.39043418401807489e-9L, 2.82536182001506241e-10L, 2.17335524616543262e-11L, 1.55239660440388045e-12L, 1.03493106960258696e-13L}},
        {"e^x", 3.5L, {33.1154519586923137L, 33.1154519586923137L, 16.5577259793461569L, 5.51924199311538563L, 1.37981049827884641L, 0.275962099655769281L, 0.0459936832759615469L, 0.00657052618228022098L, 0.000821315772785027623L, 0.0000912573080872252914L, 9.12573080872252914e-6L, 8.29611891702048104e-7L, 6.91343243085040087e-8L, 5.31802494680800067e-9L, 3.79858924772000048e-10L, 2.53239283181333365e-11L}},
        {"e^x", 100, {2.68811714181613545e+43L, 2.68811714181613545e+43L, 1.34405857090806772e+43L, 4.48019523636022575e+42L, 1.12004880909005644e+42L, 2.24009761818011287e+41L, 3.73349603030018812e+40L, 5.33356575757169732e+39L, 6.66695719696462165e+38L, 7.40773021884957961e+37L, 7.40773021884957961e+36L, 6.73430019895416328e+35L, 5.61191683246180273e+34L, 4.31685910189369441e+33L, 3.08347078706692458e+32L, 2.05564719137794972e+31L}},
        {"ln(x+3)", 0, {1.09861228866810969L, 0.333333333333333333L, -0.0555555555555555556L, 0.0123456790123456790L, -0.00308641975308641975L, 0.000823045267489711934L, -0.000228623685413808871L, 0.0000653210529753739630L, -0.0000190519737844840726L, 5.64502926947676224e-6L, -1.69350878084302867e-6L, 5.13184479043342022e-7L, -1.56806368596576729e-7L, 4.82481134143313012e-8L, -1.49339398663406408e-8L, 4.64611462508375493e-9L}},
        {"ln(x+3)", 1, {1.38629436111989062L, 0.250000000000000000L, -0.0312500000000000000L, 0.00520833333333333333L, -0.000976562500000000000L, 0.000195312500000000000L, -0.0000406901041666666667L, 8.71930803571428571e-6L, -1.90734863281250000e-6L, 4.23855251736111111e-7L, -9.53674316406250000e-8L, 2.16744162819602273e-8L, -4.96705373128255208e-9L, 1.14624316875751202e-9L, -2.66092164175851004e-10L, 6.20881716410319010e-11L}},
        {"ln(x+3)", -2, {0, 1.00000000000000000L, -0.500000000000000000L, 0.333333333333333333L, -0.250000000000000000L, 0.200000000000000000L, -0.166666666666666667L, 0.142857142857142857L, -0.125000000000000000L, 0.111111111111111111L, -0.100000000000000000L, 0.0909090909090909091L, -0.0833333333333333333L, 0.0769230769230769231L, -0.0714285714285714286L, 0.0666666666666666667L}},
        {"ln(x+3)", 3.5L, {1.87180217690159143L, 0.153846153846153846L, -0.0118343195266272189L, 0.00121377636170535579L, -0.000140051118658310283L, 0.0000172370607579458810L, -2.20987958435203603e-6L, 2.91412692442026729e-7L, -3.92286316748882135e-8L, 5.36459920340351638e-9L, -7.42790658932794575e-10L, 1.03886805445146094e-10L, -1.46507033320077826e-11L, 2.08057325424962592e-12L, -2.97224750607089418e-13L, 4.26784257281974549e-14L}},
        {"ln(x+3)", 100, {4.63472898822963577L, 0.00970873786407766990L, -0.0000471297954566877180L, 3.05047219784386524e-7L, -2.22121761978922226e-9L, 1.72521756876832797e-11L, -1.39580709447275726e-13L, 1.16155930191907678e-15L, -9.86761542892419591e-18L, 8.51574147048474296e-20L, -7.44093914896725113e-22L, 6.56746615089783860e-24L, -5.84483233494144212e-26L, 5.23808723071675171e-28L, -4.72227004156156534e-30L, 4.27907964931145080e-32L}},
        {"sqrt(x+3)", 0, {1.73205080756887729L, 0.288675134594812882L, -0.0240562612162344069L, 0.00400937686937240114L, -0.000835286847785916905L, 0.000194900264483380611L, -0.0000487250661208451528L, 0.0000127613268411737305L, -3.45619268615121867e-6L, 9.60053523930894076e-7L, -2.72015165113753322e-7L, 7.83073960175956532e-8L, -2.28396571717987322e-8L, 6.73477070450475436e-9L, -2.00439604300736737e-9L, 6.01318812902210211e-10L}},
        {"sqrt(x+3)", 1, {2.00000000000000000L, 0.250000000000000000L, -0.0156250000000000000L, 0.00195312500000000000L, -0.000305175781250000000L, 0.0000534057617187500000L, -0.0000100135803222656250L, 1.96695327758789063e-6L, -3.99537384510040283e-7L, 8.32369551062583923e-8L, -1.76878529600799084e-8L, 3.81896825274452567e-9L, -8.35399305287864991e-10L, 1.84751769438662450e-10L, -4.12392342497014397e-11L, 9.27882770618282393e-12L}},
        {"sqrt(x+3)", -2, {1.00000000000000000L, 0.500000000000000000L, -0.125000000000000000L, 0.0625000000000000000L, -0.0390625000000000000L, 0.0273437500000000000L, -0.0205078125000000000L, 0.0161132812500000000L, -0.0130920410156250000L, 0.0109100341796875000L, -0.00927352905273437500L, 0.00800895690917968750L, -0.00700783729553222656L, 0.00619924068450927734L, -0.00553503632545471191L, 0.00498153269290924072L}},
        {"sqrt(x+3)", 3.5L, {2.54950975679639241L, 0.196116135138184032L, -0.00754292827454553969L, 0.000580225251888118438L, -0.0000557908896046267729L, 6.00824964972903708e-6L, -6.93259574968735047e-7L, 8.38006079632536870e-8L, -1.04750759954067109e-8L, 1.34295846094957832e-9L, -1.75617644893406395e-10L, 2.33338129578651854e-11L, -3.14109020586646727e-12L, 4.27485649319105012e-13L, -5.87205562251517874e-14L, 8.13053855425178595e-15L}},
        {"sqrt(x+3)", 100, {10.1488915650922195L, 0.0492664639082146576L, -0.000119578795893724897L, 5.80479591717111151e-7L, -3.52232761964266475e-9L, 2.39381488713579158e-11L, -1.74306909257460552e-13L, 1.32966435633291683e-15L, -1.04888571798106303e-17L, 8.48613040437753264e-20L, -7.00311732400087645e-22L, 5.87198716487275607e-24L, -4.98833861093559375e-26L, 4.28423405718889680e-28L, -3.71379512585722677e-30L, 3.24506370220534378e-32L}},
        {"1/(x+3)", 0, {0.333333333333333333L, -0.111111111111111111L, 0.0370370370370370370L, -0.0123456790123456790L, 0.00411522633744855967L, -0.00137174211248285322L, 0.000457247370827617741L, -0.000152415790275872580L, 0.0000508052634252908601L, -0.0000169350878084302867L, 5.64502926947676224e-6L, -1.88167642315892075e-6L, 6.27225474386306915e-7L, -2.09075158128768972e-7L, 6.96917193762563239e-8L, -2.32305731254187746e-8L}},
        {"1/(x+3)", 1, {0.250000000000000000L, -0.0625000000000000000L, 0.0156250000000000000L, -0.00390625000000000000L, 0.000976562500000000000L, -0.000244140625000000000L, 0.0000610351562500000000L, -0.0000152587890625000000L, 3.81469726562500000e-6L, -9.53674316406250000e-7L, 2.38418579101562500e-7L, -5.96046447753906250e-8L, 1.49011611938476563e-8L, -3.72529029846191406e-9L, 9.31322574615478516e-10L, -2.32830643653869629e-10L}},
        {"1/(x+3)", -2, {1.00000000000000000L, -1.00000000000000000L, 1.00000000000000000L, -1.00000000000000000L, 1.00000000000000000L, -1.00000000000000000L, 1.00000000000000000L, -1.00000000000000000L, 1.00000000000000000L, -1.00000000000000000L, 1.00000000000000000L, -1.00000000000000000L, 1.00000000000000000L, -1.00000000000000000L, 1.00000000000000000L, -1.00000000000000000L}},
        {"1/(x+3)", 3.5L, {0.153846153846153846L, -0.0236686390532544379L, 0.00364132908511606736L, -0.000560204474633241133L, 0.0000861853037897294051L, -0.0000132592775061122162L, 2.03988884709418710e-6L, -3.13829053399105708e-7L, 4.82813928306316474e-8L, -7.42790658932794575e-9L, 1.14275485989660704e-9L, -1.75808439984093391e-10L, 2.70474523052451370e-11L, -4.16114650849925185e-12L, 6.40176385922961823e-13L, -9.84886747573787420e-14L}},
        {"1/(x+3)", 100, {0.00970873786407766990L, -0.0000942595909133754360L, 9.15141659353159572e-7L, -8.88487047915688905e-9L, 8.62608784384163986e-11L, -8.37484256683654355e-13L, 8.13091511343353743e-15L, -7.89409234313935673e-17L, 7.66416732343626866e-19L, -7.44093914896725113e-21L, 7.22421276598762246e-23L, -7.01379880192973054e-25L, 6.80951339993177723e-27L, -6.61117805818619148e-29L, 6.41861947396717619e-31L, -6.23166939220114194e-33L}},
        {"1/(1-x)", 100, {-0.0101010101010101010L, 0.000102030405060708091L, -1.03061015212836456e-6L, 1.04102035568521672e-8L, -1.05153571281335023e-10L, 1.06215728567005073e-12L, -1.07288614714146539e-14L, 1.08372338095097514e-16L, -1.09467008176866176e-18L, 1.10572735532188056e-20L, -1.11689631850695006e-22L, 1.12817809950196976e-24L, -1.13957383788077753e-26L, 1.15108468472805812e-28L, -1.16271180275561426e-30L, 1.17445636641981238e-32L}},
        {"ln(x+1)", 100, {4.61512051684125945L, 0.00990099009900990099L, -0.0000490148024703460445L, 3.23530049309214815e-7L, -2.40245086120704071e-9L, 1.90293137521349759e-11L, -1.57007539209034455e-13L, 1.33245436386733625e-15L, -1.15435402810289031e-17L, 1.01593313804434791e-19L, -9.05286954692983287e-22L, 8.14839743198004759e-24L, -7.39541021054294748e-26L, 6.75894307132638003e-28L, -6.21402121126187697e-30L, 5.74232983218919324e-32L}},
        {"sqrt(x)", 100, {10.0000000000000000L, 0.0500000000000000000L, -0.000125000000000000000L, 6.25000000000000000e-7L, -3.90625000000000000e-9L, 2.73437500000000000e-11L, -2.05078125000000000e-13L, 1.61132812500000000e-15L, -1.30920410156250000e-17L, 1.09100341796875000e-19L, -9.27352905273437500e-22L, 8.00895690917968750e-24L, -7.00783729553222656e-26L, 6.19924068450927734e-28L, -5.53503632545471191e-30L, 4.98153269290924072e-32L}},
        {"cos(x)/e^x", 100, {3.20789172046679241e-44L, -1.32417306389199012e-44L, -1.88371865657480228e-44L, 1.69720345901386490e-44L, -5.34648620077798735e-45L, 4.41391021297330042e-46L, 2.09302072952755809e-46L, -8.08192123339935665e-47L, 1.27297290494713984e-47L, -5.83850557271600584e-49L, -1.66112756311710960e-49L, 4.08177840070674578e-50L, -4.28610405706107692e-51L, 1.36095700995711092e-52L, 2.76578015837014585e-53L, -4.98385641111934772e-54L}},
        {"10^(-20)*e^x", 0, {1.00000000000000000e-20L, 1.00000000000000000e-20L, 5.00000000000000000e-21L, 1.66666666666666667e-21L, 4.16666666666666667e-22L, 8.33333333333333333e-23L, 1.38888888888888889e-23L, 1.98412698412698413e-24L, 2.48015873015873016e-25L, 2.75573192239858907e-26L, 2.75573192239858907e-27L, 2.50521083854417188e-28L, 2.08767569878680990e-29L, 1.60590438368216146e-30L, 1.14707455977297247e-31L, 7.64716373181981648e-33L}},
        {"10^(-60)*e^x", 0, {1.00000000000000000e-60L, 1.00000000000000000e-60L, 5.00000000000000000e-61L, 1.66666666666666667e-61L, 4.16666666666666667e-62L, 8.33333333333333333e-63L, 1.38888888888888889e-63L, 1.98412698412698413e-64L, 2.48015873015873016e-65L, 2.75573192239858907e-66L, 2.75573192239858907e-67L, 2.50521083854417188e-68L, 2.08767569878680990e-69L, 1.60590438368216146e-70L, 1.14707455977297247e-71L, 7.64716373181981648e-73L}},
        // compositions and products (mpmath's taylor, 18 digits)
        {"e^(x^2)", 0, {1.0L, 0, 1.0L, 0, 0.5L, 0, 0.166666666666666667L, 0, 0.0416666666666666667L, 0, 0.00833333333333333333L, 0, 0.00138888888888888889L, 0, 1.98412698412698413e-4L, 0}},
        {"e^(x^2)", 1, {2.71828182845904524L, 5.43656365691809047L, 8.15484548537713571L, 9.06093942819681745L, 8.60789245678697658L, 7.06753275399351761L, 5.2251417369268314L, 3.51219271169152829L, 2.18433361215458992L, 1.26589473863247071L, 0.690045670157412127L, 0.355625528870887789L, 0.174278533171383319L, 0.0815237018526570936L, 0.0365431764320057733L, 0.0157422504379550489L}},
        {"sin(x)*cos(x)", 0, {0, 1.0L, 0, -0.666666666666666667L, 0, 0.133333333333333333L, 0, -0.0126984126984126984L, 0, 7.05467372134038801e-4L, 0, -2.565335898669232e-5L, 0, 6.57778435556213334e-7L, 0, -1.25291130582135873e-8L}},
        {"sin(x)*cos(x)", 1, {0.454648713412840848L, -0.416146836547142387L, -0.909297426825681695L, 0.277431224364761591L, 0.303099142275227232L, -0.0554862448729523183L, -0.0404132189700302976L, 0.0052844042736145065L, 0.00288665849785930697L, -2.93578015200805917e-4L, -1.28295933238191421e-4L, 1.06755641891202152e-5L, 3.8877555526724673e-6L, -2.73732415105646542e-7L, -8.54451769818124681e-8L, 5.213950763917077e-9L}},
        {"e^x*sin(x)", 0, {0, 1.0L, 1.0L, 0.333333333333333333L, 0, -0.0333333333333333333L, -0.0111111111111111111L, -0.0015873015873015873L, 0, 4.4091710758377425e-5L, 8.81834215167548501e-6L, 8.01667468334135001e-7L, 0, -1.02777880555658333e-8L, -1.46825543650940476e-9L, -9.78836957672936509e-11L}},
        {"x^2*ln(x)", 1, {0, 1.0L, 1.5L, 0.333333333333333333L, -0.0833333333333333333L, 0.0333333333333333333L, -0.0166666666666666667L, 0.00952380952380952381L, -0.00595238095238095238L, 0.00396825396825396825L, -0.00277777777777777778L, 0.0020202020202020202L, -0.00151515151515151515L, 0.0011655011655011655L, -9.15750915750915751e-4L, 7.32600732600732601e-4L}},
        {"e^(-x)", 40, {4.24835425529158900e-18L, -4.24835425529158900e-18L, 2.12417712764579450e-18L, -7.08059042548598166e-19L, 1.77014760637149541e-19L, -3.54029521274299083e-20L, 5.90049202123831805e-21L, -8.42927431605474007e-22L, 1.05365928950684251e-22L, -1.17073254389649168e-23L, 1.17073254389649168e-24L, -1.06430231263317425e-25L, 8.86918593860978543e-27L, -6.82245072200752725e-28L, 4.87317908714823375e-29L, -3.24878605809882250e-30L}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " bei " + std::to_string(static_cast<double>(f.stelle)));
        auto t = baum(f.f);
        const std::string p = R::taylorPolynom(*t, 15, f.stelle);
        // Has to match the bracket in the printed polynomial character by character, or no summand
        // is recognised: "x" at 0, "(x-100)" at 100, "(x+2)" at -2. The negative branch flips the
        // sign before formatting, as "(x--2)" would not be written.
        const std::string basis = f.stelle == 0 ? "x"
                                  : f.stelle > 0 ? "(x-" + termZahlText(f.stelle) + ")"
                                                 : "(x+" + termZahlText(-f.stelle) + ")";
        const std::map<int, long double> k = koeffizienten(p, basis);
        for (int i = 0; i <= 15; ++i) {
            SCOPED_TRACE(i);
            if (f.c[i] == 0) {
                EXPECT_EQ(k.count(i), 0U) << p;
                continue;
            }
            ASSERT_EQ(k.count(i), 1U) << p;
            // The coefficients reach from about 10^43 (e^x at 100) down to below 10^(-72)
            // (10^(-60)*e^x), so one absolute bound cannot serve all rows. The error is measured
            // against each coefficient; the rows with 0 have been left by the continue above.
            EXPECT_LE(std::fabs(k.at(i) - f.c[i]), 1e-12L * std::fabs(f.c[i]))
                << static_cast<double>(k.at(i)) << " statt " << static_cast<double>(f.c[i]);
        }
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        // Without this a message from one function would make the check fail for each row after it
        // as well and hide which one caused it.
        recorder.meldungen.clear();
    }
}

// A polynomial's derivatives end in 0: any degree, however large, is
// done after the last summand that is not 0.
TEST_F(BestimmenSymbolisch, TaylorpolynomEinesPolynomsEndetBeiSeinemGrad)
{
    auto t = baum("x^2-1");
    // The values at 0 are -1, 0 and 2, so the summands are -1 and 2/2!*x^2, and from the third
    // derivative on everything is 0. Stopping there is what makes the call return at all in
    // reasonable time: counting up to the largest int would need over two thousand million
    // derivatives.
    const std::string p = R::taylorPolynom(*t, std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(p, "-1+x^2");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

// Rational derivatives are kept as one fraction: 1/(1+x^2) and ln(x^2+1)
// reach degree 15, at 0 and at 1 (SymPy's series).
TEST_F(BestimmenSymbolisch, TaylorpolynomeRationalerAbleitungenBisGrad15)
{
    auto kehrwert = baum("1/(1+x^2)");
    std::map<int, long double> k = koeffizienten(R::taylorPolynom(*kehrwert, 15, 0), "x");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    // 1/(1+x^2) = 1-x^2+x^4-... has the even powers 0 to 14, eight of them; the size also proves
    // that no odd power slipped in. The coefficients are whole numbers and are therefore compared
    // exactly.
    ASSERT_EQ(k.size(), 8U);
    for (int i = 0; i <= 14; i += 2)
        EXPECT_EQ(k.at(i), i % 4 == 0 ? 1 : -1) << i;

    auto ln = baum("ln(x^2+1)");
    k = koeffizienten(R::taylorPolynom(*ln, 15, 0), "x");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    // ln(1+x^2) = x^2-x^4/2+x^6/3-... has no constant, as ln(1)=0, which leaves seven powers. In
    // terms of the exponent i the coefficient is 2/i with alternating sign: i=4 gives -2/4, i=6
    // gives 2/6.
    ASSERT_EQ(k.size(), 7U);
    for (int i = 2; i <= 14; i += 2)
        relativGleich(k.at(i), (i % 4 == 2 ? 2.0L : -2.0L) / static_cast<long double>(i), 1e-15L);

    // at 2 the 15th summand is not 0: 1/(1+x^2) is the imaginary part of
    // 1/(x-i) = sum of (-1)^n * (x-2)^n / (2-i)^(n+1)
    k = koeffizienten(R::taylorPolynom(*kehrwert, 15, 2), "(x-2)");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    // At 0 the 15th coefficient is 0 and its absence proves nothing about the degree reached. At 2
    // it is not, so its presence shows that the calculation went all the way.
    ASSERT_EQ(k.count(15), 1U);
    for (const auto& [n, c] : k) {
        // For n=0 this is 1/(2-i)=(2+i)/5 with imaginary part 1/5, which is f(2)=1/(1+4). The
        // reference needs no derivatives and is thus independent of the way the tested code gets
        // its coefficients.
        const std::complex<long double> z =
            std::pow(std::complex<long double>(2, -1), -(n + 1)) * (n % 2 == 0 ? 1.0L : -1.0L);
        relativGleich(c, z.imag(), 1e-13L);
    }
}

TEST_F(BestimmenSymbolisch, TaylorpolynomOhneWertOderMitZuLangenAbleitungen)
{
    auto t = baum("1/x");
    // The value at the point is needed as the constant summand. Where it does not exist the result
    // is an empty text together with one message, so a caller can tell failure from the polynomial
    // 0.
    EXPECT_EQ(R::taylorPolynom(*t, 5, 0), "");
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die Funktion ist an der gewählten Stützstelle nicht definiert"));

    // The next check counts the messages, so the one from 1/x has to go first.
    recorder.meldungen.clear();
    // Product and chain rule let the derivatives of this function grow with each step until the
    // calculation gives up. What was found up to then is still returned, along with a message
    // naming the degree. That degree is left open here: the two fragments enclose it, so the test
    // does not depend on where exactly the limit lies.
    auto lang = baum("e^(sin(x)*x^2)");
    const std::string p = R::taylorPolynom(*lang, 15, 0);
    ASSERT_EQ(recorder.meldungen.size(), 1U);
    EXPECT_THAT(recorder.meldungen[0], HasSubstr("Die Berechnung wurde nur bis zum Grad "));
    EXPECT_THAT(recorder.meldungen[0], HasSubstr(". Ableitung der Funktion zu lang ist"));
    EXPECT_FALSE(p.empty());
}

TEST_F(BestimmenSymbolisch, DglErsterOrdnungMitUndOhneAnfangsbedingung)
{
    R::TDglTexte texte;
    std::vector<std::string> regeln;
    // Solves f'(x)+2*f(x)=e^x. Without an initial condition the constant k stays in the result as
    // a second variable beside x, which is why varCount has to give 2. The set v is filled by the
    // same call.
    auto f = R::dglLoesung1("2", "e^x", 3, std::nullopt, texte, regeln);
    ASSERT_NE(f, nullptr);
    TVarSet v;
    EXPECT_EQ(f->varCount(v), 2);
    EXPECT_TRUE(v.contains('k'));
    EXPECT_THAT(regeln, Contains("A(x)=2*x"));

    // f(0)=1: k = 2/3, f = e^x/3 + 2/3*e^(-2x) (dsolve).
    regeln.clear();
    // The pair is x and f(x). With A(x)=2*x the integrand is e^x*e^(2*x)=e^(3*x), its
    // antiderivative e^(3*x)/3, and so f=e^x/3+k*e^(-2*x). At 0 this is 1/3+k=1.
    f = R::dglLoesung1("2", "e^x", 3, TVektorR2{0, 1}, texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(texte.bedingungErfuellt);
    const std::string loesung = f->gettermstring(TZahlDarstellung::alsDezimalZahl);
    relativGleich(wert(loesung, 0.5L), 0.79482671768100421339L, 1e-15L);
    relativGleich(wert(loesung, -1), 5.0486638796775809253L, 1e-15L);
    // f'+2f gives back b(x).
    ASSERT_EQ(texte.ausgaben.size(), 3U);
    relativGleich(wert(texte.ausgaben[2], 0.7L), std::exp(0.7L), 1e-15L);
    EXPECT_THAT(regeln, Contains(HasSubstr("Diese Gleichung wird nach k aufgelöst: k=0,666666666666667")));

    // a(x)=2*x, b(x)=x: c(x) = x*e^(x^2) has the antiderivative
    // 0,5*e^(x^2), so f = 0,5 + k*e^(-x^2); with f(0)=2, k = 1,5 (dsolve).
    recorder.meldungen.clear();
    // Emptied so that the line looked for next can only stem from this call and not from the one
    // before.
    regeln.clear();
    f = R::dglLoesung1("2*x", "x", 3, TVektorR2{0, 2}, texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_THAT(regeln, Contains("Diese Gleichung wird nach k aufgelöst: k=1,5"));
    // Points on both sides of 0 would reveal a wrong sign in the exponent or an odd term, as the
    // solution is even in x. The second check puts it back into the equation: f'+2*x*f must give
    // x.
    for (long double x : {-1.3L, 0.4L, 2.0L}) {
        relativGleich(wert(f->gettermstring(TZahlDarstellung::alsDezimalZahl), x), 0.5L + 1.5L * std::exp(-x * x), 1e-15L);
        relativGleich(wert(texte.ausgaben[2], x), x, 1e-15L);
    }

    // A term that cannot be integrated.
    recorder.meldungen.clear();
    // Here b(x)*e^(A(x)) is e^(x^2+2*x), which has no elementary antiderivative. The result is
    // then a null pointer and one message, so callers have to test the pointer before using it.
    EXPECT_EQ(R::dglLoesung1("2", "e^(x^2)", 3, std::nullopt, texte, regeln), nullptr);
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die Funktion b(x)*e^(A(x)) konnte nicht integriert werden"));
}

TEST_F(BestimmenSymbolisch, DglZweiterOrdnungInAllenDreiFaellen)
{
    struct Fall {
        long double a, b;
        // Each pair is x and a value, bf for f and bfs for f'. The two may sit at different x: the
        // first row asks for f(0)=1 and f'(1)=2.
        TVektorR2 bf, bfs;
        const char* zeile;
        std::vector<std::pair<long double, long double>> werte; // dsolve with the conditions
    };
    // The rows take one case each by the sign of a^2/4-b. For -3 and 2 it is 9/4-2=1/4, giving the
    // exponents 3/2+1/2=2 and 3/2-1/2=1. For 2 and 1 it is 0, with the double exponent -1 and the
    // solution (1+x)*e^(-x). For 0 and 1 it is -1, and the solution 2*cos(x)+sin(x) oscillates.
    const Fall faelle[] = {
        {-3, 2, {0, 1}, {1, 2}, "c1=2 und c2=1", {{0.5L, 1.5850183918417392870L}, {2, 4.5772889950586513137L}}},
        {2, 1, {0, 1}, {0, 0}, "c1=-1", {{0.5L, 0.90979598956895013639L}, {2, 0.40600584970983807568L}}},
        {0, 1, {0, 2}, {0, 1}, "Es liegt der 3. Fall vor", {{0.5L, 2.2345906623849485229L}, {2, 0.077003753731396921401L}}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.zeile);
        R::TDglTexte texte;
        std::vector<std::string> regeln;
        // The general solution comes first because the line naming the case must appear without
        // conditions as well. Clearing regeln afterwards separates the two worked solutions.
        auto allgemein = R::dglLoesung2(c.a, c.b, std::nullopt, texte, regeln);
        ASSERT_NE(allgemein, nullptr);
        EXPECT_THAT(regeln, Contains(c.zeile));
        regeln.clear();
        auto f = R::dglLoesung2(c.a, c.b, std::make_pair(c.bf, c.bfs), texte, regeln);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(texte.bedingungErfuellt);
        const std::string loesung = f->gettermstring(TZahlDarstellung::alsDezimalZahl);
        for (const auto& [x, y] : c.werte)
            relativGleich(wert(loesung, x), y, 1e-14L);
        // f''+a*f'+b*f simplifies to 0.
        ASSERT_EQ(texte.ausgaben.size(), 4U);
        // The expected value is 0, so the bound is absolute. What remains comes from the
        // constants, which carry 15 digits in the text.
        EXPECT_LE(std::fabs(wert(texte.ausgaben[3], 0.3L)), 1e-14L);
    }
}

// The case of f''+a*f'+b*f=0 is the sign of a^2/4-b, decided on the typed
// a and b at every scale; where the data have no exact value, within the
// rounding of a^2/4 and b, not below a fixed 10^(-16).
TEST_F(BestimmenSymbolisch, DglZweiterOrdnungEntscheidetDenFallAufDenGetipptenWerten)
{
    const char* const fall1 = "Es liegt der erste Fall vor mit den beiden Lösungen:";
    const char* const fall2 = "Es liegt der 2. Fall vor mit der Lösung:";
    const char* const fall3 = "Es liegt der 3. Fall vor";
    struct Fall {
        const char* a;
        const char* b;
        const char* zeile;
    };
    // Each size comes as a group of three: equality, b slightly larger, b slightly smaller. A
    // larger b makes a^2/4-b negative and leads to the third case. In the last group a/2 is
    // 10^12+1 with the square 10^24+2*10^12+1, so a change of b by 1 decides.
    const Fall faelle[] = {
        // 10^(-9): a^2/4 - b is 10^(-30) from 0, far below 10^(-16).
        {"2*10^(-9)", "10^(-18)", fall2},
        {"2*10^(-9)", "10^(-18)+10^(-30)", fall3},
        {"2*10^(-9)", "10^(-18)-10^(-30)", fall1},
        // 1: a difference below the 80-bit resolution of b.
        {"2", "1", fall2},
        {"2", "1+10^(-20)", fall3},
        {"2", "1-10^(-20)", fall1},
        // 10^12: (10^12+1)^2 has more digits than 80 bits hold.
        {"2*10^12+2", "10^24+2*10^12+1", fall2},
        {"2*10^12+2", "10^24+2*10^12+2", fall3},
        {"2*10^12+2", "10^24+2*10^12", fall1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + "; " + f.b);
        // The same text is read twice: as long double for the numbers of the solution, and by
        // exakterBruch as an exact value for choosing the case. The first alone would not do,
        // since 1+10^(-20) rounds to 1 in long double and the sign would be lost.
        long double a = 0, b = 0;
        ASSERT_TRUE(strToFloatOderTerm(f.a, a));
        ASSERT_TRUE(strToFloatOderTerm(f.b, b));
        R::TDglTexte texte;
        std::vector<std::string> regeln;
        auto loesung = R::dglLoesung2(a, b, std::nullopt, texte, regeln, exakterBruch(f.a), exakterBruch(f.b));
        ASSERT_NE(loesung, nullptr);
        EXPECT_THAT(regeln, Contains(f.zeile));
    }
    // Without exact values (a term with a root): a^2/4 - b within the
    // rounding of its parts is 0, a difference of 10^(-30) at 10^(-18) is not.
    const std::pair<long double, long double> ohneExakt[] = {{2 * std::sqrt(2.0L) * 1e-9L, 2e-18L}};
    for (const auto& [a, b] : ohneExakt) {
        R::TDglTexte texte;
        std::vector<std::string> regeln;
        // The two exact arguments are left out. In exact arithmetic a^2/4 would be
        // (sqrt(2)*10^(-9))^2=2*10^(-18)=b, but the root is rounded, so a comparison with exactly
        // 0 could go either way.
        ASSERT_NE(R::dglLoesung2(a, b, std::nullopt, texte, regeln), nullptr);
        EXPECT_THAT(regeln, Contains(fall2));
        regeln.clear();
        // The counterpart: here the difference of 10^(-30) is a 10^12th part of b, far above the
        // rounding of long double at about 10^(-19) relative. It must count as real, small as it
        // is in absolute terms.
        ASSERT_NE(R::dglLoesung2(2e-9L, 1e-18L + 1e-30L, std::nullopt, texte, regeln), nullptr);
        EXPECT_THAT(regeln, Contains(fall3));
    }
}

TEST_F(BestimmenSymbolisch, EineUnerfuellbareAnfangsbedingungLaesstDieAllgemeineLoesung)
{
    // f = k*cos(x)+l*sin(x): f(0) and f'(pi/2) both fix k alone.
    R::TDglTexte texte;
    // f(0)=1 demands k=1, while f'(pi/2)=-k*sin(pi/2)+l*cos(pi/2)=-k=3 demands k=-3. Since pi/2 is
    // rounded, its cosine is not quite 0; taken at face value it would yield an l of the order
    // 10^20 in place of no solution.
    std::vector<std::string> regeln;
    auto f = R::dglLoesung2(0, 1, std::make_pair(TVektorR2{0, 1}, TVektorR2{std::numbers::pi_v<long double> / 2, 3}),
                            texte, regeln);
    ASSERT_NE(f, nullptr);
    // A condition that cannot be met is no failure of the whole: the pointer is set, and the flag
    // and the message tell that the solution returned is the general one. Both constants must
    // still be free in it.
    EXPECT_FALSE(texte.bedingungErfuellt);
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die Anfangsbedingung führt zu keiner Lösung"));
    TVarSet v;
    f->varCount(v);
    EXPECT_TRUE(v.contains('k'));
    EXPECT_TRUE(v.contains('l'));
}

TEST_F(BestimmenSymbolisch, OrtslinienDerSonderfaelleUndDurchElimination)
{
    struct Fall {
        const char* x;
        const char* y;
        const char* memo;   // first memo line, or empty
        // The locus is compared at one chosen x through its value and not as text, so an
        // equivalent way of writing the term passes. The last member has a default, which lets
        // rows without such a line leave it out.
        long double stelle; // the locus at this x ...
        long double wert;   // ... has this value (NaN: no locus)
        const char* regel = ""; // a line of the worked solution
    };
    // NaN marks the rows without a locus as a function of x. It is not equal even to itself, so
    // the loop has to ask with isnan; a comparison with keine would never be true.
    const long double keine = std::numeric_limits<long double>::quiet_NaN();
    // Solving x for k and inserting it gives the values: 3*k leads to k=x/3 and y=2*x, so 3 at
    // 1.5. k^2+1 leads to k=sqrt(x-1) and 2*2-4=0 at 5. 1/(k-1) leads to k=1+1/x, so k=3 and y=9
    // at 0.5. A constant x gives a vertical line or a single point, and no term.
    const Fall faelle[] = {
        {"3*k", "6*k", "", 1.5L, 3},
        {"2", "k", "Die Punkte liegen auf der Senkrechten zur x-Achse: x=2", 0, keine},
        {"2", "5", "Die Ortslinie besteht nur aus dem Punkt (2;5)", 0, keine},
        {"k", "3", "", 7, 3},
        {"k^2+1", "2*k-4", "Mögliche Alternativen sind:", 5, 0},
        // x is undefined at k = 1: the probe takes k = -1.
        {"1/(k-1)", "k^2", "", 0.5L, 9, "Aus k=-1 folgt x=-0,5 und y=1 (siehe Eingabe), "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.x) + " ; " + f.y);
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        R::ortslinieAusKoordinaten(f.x, f.y, 'k', o, regeln);
        if (*f.memo != '\0') {
            ASSERT_FALSE(o.memo.empty());
            EXPECT_EQ(o.memo[0], f.memo);
        }
        if (*f.regel != '\0') {
            EXPECT_THAT(regeln, Contains(f.regel));
        }
        // For a vertical line or a single point the information is in the memo and the term stays
        // empty. The continue keeps wert from parsing that empty text.
        if (std::isnan(f.wert)) {
            EXPECT_EQ(o.term, "");
            continue;
        }
        ASSERT_FALSE(o.term.empty());
        relativGleich(wert(o.term, f.stelle), f.wert, 1e-14L);
        ASSERT_NE(o.kurve, nullptr);
    }
}

TEST_F(BestimmenSymbolisch, OrtslinieNenntDenZweitenAst)
{
    R::TOrtslinie o;
    std::vector<std::string> regeln;
    R::ortslinieAusKoordinaten("k^2+1", "2*k-4", 'k', o, regeln);
    // k = 1: x = 2, y = -2 accepts the branch k >= 0; k < 0 follows.
    relativGleich(wert(o.term, 2), -2, 1e-15L);
    // The second memo line holds the other branch as a bare term that can be evaluated. The
    // accepted one is 2*sqrt(x-1)-4, the other -2*sqrt(x-1)-4, which at x=5 is -2*2-4=-8.
    ASSERT_EQ(o.memo.size(), 2U);
    EXPECT_EQ(o.memo[0], "Mögliche Alternativen sind:");
    relativGleich(wert(o.memo[1], 5), -8, 1e-15L);
    // The worked solution must show the probe that chose the branch: k=1 leads to the point
    // (2;-2), and the term found has the value -2 at 2.
    EXPECT_THAT(regeln, Contains("und f(2)=-2=y"));
    EXPECT_EQ(regeln.front(), "Lösungsvariable: k");
}

// The special points of a family: one term where it runs through every
// point, otherwise each branch with its condition on x.
TEST_F(BestimmenSymbolisch, OrtslinieDerPunkteEinerSchar)
{
    using Punkte = std::vector<std::pair<std::string, std::string>>;
    {
        // The extreme points of x^3-k*x as the curve sketching writes them:
        // each side alone gives -2*abs(x)^3 resp. 2*abs(x)^3, both lie on
        // y=-2*x^3 (SymPy).
        R::TOrtslinie o;
        // From 3*x^2=k follows k=3*x^2 and y=x^3-3*x^2*x=-2*x^3. The factors in the points are
        // rounded to 15 digits, yet the result has to come out with a clean -2. The fixed point
        // (0;0) lies on this curve and therefore adds no memo line.
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"0", "0"},
                                                 {"sqrt(0,333333333333333*k)", "-0,384900179459751*k^1,5"},
                                                 {"-sqrt(0,333333333333333*k)", "0,384900179459751*k^1,5"}},
                                          'k', "Extrempunkt", o, regeln));
        EXPECT_EQ(o.term, "-2*x^3");
        EXPECT_THAT(o.memo, ::testing::IsEmpty());
        // One curve for all points is reported through term and kurve with aeste empty. Where the
        // points split into branches it is the other way round: aeste is filled and kurve is null,
        // so a caller must look at both.
        EXPECT_TRUE(o.aeste.empty());
        ASSERT_NE(o.kurve, nullptr);
        EXPECT_THAT(regeln, Contains("Es wird nun folgender (möglicher) Extrempunkt untersucht (-sqrt(0,333333333333333*k);"
                                     "0,384900179459751*k^1,5)"));
    }
    {
        // abs(k) keeps x=abs(k) from being solved: k >= 0 and k < 0 apart.
        R::TOrtslinie o;
        // For k<0 the point becomes (-k;2*k^3), and with x=-k that is y=-2*x^3, the same curve as
        // for k>=0. The two halves must be recognised as one and not end up as two branches.
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"abs(k)", "-2*k^2*abs(k)"}}, 'k', "Extrempunkt", o, regeln));
        EXPECT_EQ(o.term, "-2*x^3");
        EXPECT_THAT(regeln, Contains("Für k<0 lautet der Punkt (-k;2*k^3)"));
    }
    {
        // Two sides on different curves: y=x^2 for x>=0, y=2*x^2 for x<=0,
        // and a fixed point off both.
        R::TOrtslinie o;
        // The first point has k=x^2 with x>=0, the second k=x^2 with x<=0 and hence y=2*x^2. At
        // x=1 neither half passes through 5, so the fixed point needs a memo line of its own.
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"sqrt(k)", "k"}, {"-sqrt(k)", "2*k"}, {"1", "5"}}, 'k', "Wendepunkt",
                                          o, regeln));
        // With several branches the text joins term and condition of each. It is meant for reading
        // and cannot be parsed as a single term; values have to be taken from the curves in aeste.
        EXPECT_EQ(o.term, "x^2 für x>=0; 2*x^2 für x<=0");
        EXPECT_EQ(o.kurve, nullptr);
        ASSERT_EQ(o.aeste.size(), 2U);
        // The flags say whether a side is open to infinity. The border in links or rechts is
        // checked only where the matching flag is false, and 0 itself belongs to both branches.
        EXPECT_FALSE(o.aeste[0].intervall.minusUnendlich);
        EXPECT_TRUE(o.aeste[0].intervall.plusUnendlich);
        EXPECT_EQ(o.aeste[0].intervall.links, 0);
        EXPECT_TRUE(o.aeste[1].intervall.minusUnendlich);
        EXPECT_FALSE(o.aeste[1].intervall.plusUnendlich);
        relativGleich(o.aeste[1].kurve->treeValue(-3), 18, 1e-15L);
        EXPECT_THAT(o.memo, ElementsAre("Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus "
                                        "den Ästen:",
                                        "(sqrt(k);k): y=x^2 für x>=0", "(-sqrt(k);2*k): y=2*x^2 für x<=0",
                                        "Außerdem ist (1;5) für jeden Wert von k ein (möglicher) Wendepunkt."));
    }
    {
        // Shifted by 1: the conditions come from the range of x(k), x>=1
        // and x<=1.
        R::TOrtslinie o;
        // Now k=(x-1)^2. The right branch gives 2.5^2=6.25 at 3.5, the left one 2*(-2.5)^2=12.5 at
        // -1.5. A split at x=0, fitting for the earlier points, would be wrong here.
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"1+sqrt(k)", "k"}, {"1-sqrt(k)", "2*k"}}, 'k', "Wendepunkt", o, regeln));
        ASSERT_EQ(o.aeste.size(), 2U);
        // References into o.aeste: they stay valid only while the vector is left alone, so o must
        // not be filled again before the last use below.
        const R::TOrtslinienAst& rechts = o.aeste[0];
        const R::TOrtslinienAst& links = o.aeste[1];
        EXPECT_EQ(rechts.bedingung, "x>=1");
        EXPECT_FALSE(rechts.intervall.minusUnendlich);
        EXPECT_TRUE(rechts.intervall.plusUnendlich);
        EXPECT_EQ(rechts.intervall.links, 1);
        EXPECT_EQ(links.bedingung, "x<=1");
        EXPECT_TRUE(links.intervall.minusUnendlich);
        EXPECT_FALSE(links.intervall.plusUnendlich);
        EXPECT_EQ(links.intervall.rechts, 1);
        relativGleich(rechts.kurve->treeValue(3.5L), 6.25L, 1e-15L);
        relativGleich(links.kurve->treeValue(-1.5L), 12.5L, 1e-15L);
        // Built from the branches' own terms, so the test fixes how they are joined and in which
        // order, but not whether (x-1)^2 is written as a power or multiplied out.
        EXPECT_EQ(o.term, rechts.term + " für x>=1; " + links.term + " für x<=1");
    }
    {
        // y of the size 10^(-10): the two sides stay two branches, y and
        // 2*y are not taken for one curve.
        R::TOrtslinie o;
        // The branches differ by 10^(-10)*x^2, that is 9e-10 at |x|=3. A comparison with a fixed
        // small bound could take them for equal and merge them; the difference has to be judged
        // against the size of y.
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"sqrt(k)", "10^(-10)*k"}, {"-sqrt(k)", "2*10^(-10)*k"}}, 'k',
                                          "Wendepunkt", o, regeln));
        ASSERT_EQ(o.aeste.size(), 2U);
        EXPECT_EQ(o.aeste[0].bedingung, "x>=0");
        EXPECT_EQ(o.aeste[1].bedingung, "x<=0");
        relativGleich(o.aeste[0].kurve->treeValue(3), 9e-10L, 1e-15L);
        relativGleich(o.aeste[1].kurve->treeValue(-3), 1.8e-9L, 1e-15L);
    }
    {
        // (x^2-k)^2: the vertical line x=0 and y=0 on both sides, one
        // branch.
        R::TOrtslinie o;
        // The points at sqrt(k) and -sqrt(k) cover x>=0 and x<=0 with the same y=0, so their
        // intervals join into one without borders. The point (0;k^2) moves along a vertical line,
        // which no function of x can describe, and appears only in the memo.
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"0", "k^2"}, {"sqrt(k)", "0"}, {"-sqrt(k)", "0"}}, 'k', "Extrempunkt", o,
                                          regeln));
        EXPECT_EQ(o.term, "0");
        // Although one term covers all x, the result is kept as a branch here and not as a plain
        // common curve, because the vertical line stands beside it.
        ASSERT_EQ(o.aeste.size(), 1U);
        EXPECT_TRUE(o.aeste[0].intervall.minusUnendlich && o.aeste[0].intervall.plusUnendlich);
        EXPECT_THAT(o.memo, Contains("(0;k^2): Die Punkte liegen auf der Senkrechten zur x-Achse: x=0"));
        EXPECT_THAT(o.memo, Contains("(sqrt(k);0), (-sqrt(k);0): y=0"));
    }
    {
        // One point: as ortslinieAusKoordinaten; only fixed points: false.
        R::TOrtslinie o, einzeln;
        // A family with one moving point must give the same term and memo as the direct call. Of
        // the worked solution only the last line is looked for.
        std::vector<std::string> regeln, regelnEinzeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"k^2+1", "2*k-4"}}, 'k', "Extrempunkt", o, regeln));
        R::ortslinieAusKoordinaten("k^2+1", "2*k-4", 'k', einzeln, regelnEinzeln);
        EXPECT_EQ(o.term, einzeln.term);
        EXPECT_EQ(o.memo, einzeln.memo);
        EXPECT_THAT(regeln, Contains(regelnEinzeln.back()));
        // Two fixed points leave nothing that depends on k. The return value alone is checked,
        // since o and regeln are reused and still hold the earlier results.
        EXPECT_FALSE(R::ortslinieDerPunkte(Punkte{{"0", "0"}, {"1", "2"}}, 'k', "Extrempunkt", o, regeln));
    }
}

// f'(x)+x*f(x)=x: the solution is written simplified (dsolve:
// C1*exp(-x**2/2) + 1); with f(0)=3, k = 2.
TEST_F(BestimmenSymbolisch, DglLoesungVereinfacht)
{
    // A(x)=0.5*x^2, and x*e^(0.5*x^2) has the antiderivative e^(0.5*x^2). Multiplied by e^(-A(x))
    // this cancels to 1, leaving f=1+k*e^(-0.5*x^2). Without simplification the product of the two
    // exponentials would remain in the text.
    R::TDglTexte texte;
    std::vector<std::string> regeln;
    auto f = R::dglLoesung1("x", "x", 3, std::nullopt, texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gettermstring(TZahlDarstellung::alsDezimalZahl), "1+e^(-0,5*x^2)*k");
    ASSERT_EQ(texte.ausgaben.size(), 3U);
    // Inserting the solution into f'+x*f must cancel the exponentials completely; here the text
    // itself is compared and not a value, so a result that equals x but is not simplified fails.
    EXPECT_EQ(texte.ausgaben[2], "x");
    regeln.clear();
    f = R::dglLoesung1("x", "x", 3, TVektorR2{0, 3}, texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(texte.bedingungErfuellt);
    const std::string loesung = f->gettermstring(TZahlDarstellung::alsDezimalZahl);
    EXPECT_THAT(regeln, Contains("Ergebnis: f(x)=" + loesung));
    // A bound on the length in place of a fixed text: the summands and factors may come in another
    // order, but an exponential left uncancelled would make the term longer. That it is also the
    // right function is shown by the values below.
    EXPECT_LE(loesung.size(), std::string("1+2*e^(-0,5*x^2)").size()) << loesung;
    for (long double x : {-1.7L, 0.3L, 2.2L})
        relativGleich(wert(loesung, x), 1 + 2 * std::exp(-x * x / 2), 1e-15L);
}

} // namespace

}  // namespace test_bestimmenTaylorDglTest
