// Integrands typed with coefficients of more digits than 80 bits hold:
// a = 1,00000000000000000002 is not 1, so 1/(a*x^2+1) has the
// antiderivative arctan(sqrt(a)*x)/sqrt(a), not arctan(x), and
// 1/(a*x+1) has ln(a*x+1)/a. The antiderivative keeps the typed digits,
// its step lines show what it uses, and the values at the bounds and the
// definite integral come from the exact parts, rounded once. References:
// mpmath at 60 digits.

#include "calculus/analysisUnit.h"
#include "core/termclss.h"

#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/punktListen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_langeKoeffizientenIntegralTest {

namespace {

using B = TBerechnungAnalysis;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

struct Fall {
    const char* term;
    const char* links;
    const char* rechts;
    // the antiderivative shown, and a part of the step line of its result
    const char* stamm;
    const char* schritt;
    // the definite integral and the antiderivative at the bounds
    const char* wert;
    const char* oben;
    const char* unten;
};

const Fall faelle[] = {
    {"1/(1,00000000000000000002*x^2+1)", "0", "1",
     "arctan(x*sqrt(1,00000000000000000002))/sqrt(1,00000000000000000002)",
     "=arctan(x*sqrt(1,00000000000000000002))*sqrt(1,00000000000000000002)/1,00000000000000000002",
     "0.7853981633974483096128069", "0.7853981633974483096128069", "0"},
    {"1/(1,00000000000000000002*x+1)", "0", "1", "ln(1,00000000000000000002*x+1)/1,00000000000000000002",
     " = ln(1,00000000000000000002*x+1)/1,00000000000000000002", "0.6931471805599453094133692",
     "0.6931471805599453094133692", "0"},
    {"x/(1,00000000000000000002*x^2+1)", "0", "1", "ln(1,00000000000000000002*x^2+1)/2,00000000000000000004",
     " = ln(1,00000000000000000002*x^2+1)/2,00000000000000000004", "0.3465735902799726547066846",
     "0.3465735902799726547066846", "0"},
    {"1/(1,00000000000000000002*x+1)^2", "0", "1",
     "(-1)/(1,0000000000000000000400000000000000000004*x+1,00000000000000000002)",
     "(1/1,0000000000000000000400000000000000000004)*Integral(1/(1/1,00000000000000000002+x)^2)dx",
     "0.499999999999999999995", "-0.499999999999999999985", "-0.99999999999999999998"},
    // a*(x - 1/a)^2 + (a-1)/a: the inner term a*x - 1 of the arctan cancels
    // near 1, where its rounded coefficients gave 3,29 for 1
    {"1/(1,00000000000000000002*x^2-2*x+1)", "0", "1",
     "2*arctan((-2)/sqrt(8*10^(-20))+x*(2,00000000000000000004/sqrt(8*10^(-20))))/sqrt(8*10^(-20))",
     "=2*arctan((-2)/sqrt(8*10^(-20))+2,00000000000000000004*x/sqrt(8*10^(-20)))/sqrt(8*10^(-20))",
     "11107207345.3959156175397", "0.9999999999999999999933333", "-11107207344.3959156175397"},
    // the same at other scales
    {"1/(0,00000000100000000000000000002*x+1)", "0", "1",
     "ln(0,00000000100000000000000000002*x+1)/0,00000000100000000000000000002",
     " = ln(0,00000000100000000000000000002*x+1)/0,00000000100000000000000000002", "0.9999999995000000003333333",
     "0.9999999995000000003333333", "0"},
    {"1/(1000000000000,00000000000000000002*x^2+1)", "0", "1",
     "arctan(x*sqrt(1000000000000,00000000000000000002))/sqrt(1000000000000,00000000000000000002)",
     "sqrt(1000000000000,00000000000000000002)", "0.000001570795326794896619564655",
     "0.000001570795326794896619564655", "0"},
    // short coefficients, whose ln cancels near 1 all the same
    {"1/(0,000000001*x+1)", "0", "1", "1000000000*ln(10^(-9)*x+1)", "", "0.9999999995000000003333333",
     "0.9999999995000000003333333", "0"},
};

} // namespace

TEST(LangeKoeffizientenIntegral, AntiderivativeAndValuesKeepTheTypedDigits)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        {
            AnalysisKlick k(B::berechneStammfunktion, f.term, f.links, f.rechts);
            EXPECT_EQ(k.a.text("LabeledEditAufleitung"), f.stamm);
            if (*f.schritt != '\0') {
                EXPECT_THAT(k.regeln(), Contains(HasSubstr(f.schritt)));
            }
        }
        AnalysisKlick k(B::berechneBestimmtesIntegral, f.term, f.links, f.rechts);
        const std::vector<std::string> z = k.regeln();
        naheGezeigt(zeileDanach(z, "Die Differenz ist der Wert des bestimmten Integrals:"), f.wert);
        naheGezeigt(zeileDanach(z, "Einsetzen der oberen Grenze in die Stammfunktion ergibt:"), f.oben);
        naheGezeigt(zeileDanach(z, "Einsetzen der unteren Grenze in die Stammfunktion ergibt:"), f.unten);
    }
}

// The rules that integrate a new term of their own (substitution, the
// square of cosh or cos after sinh or sin, the inverse solved for x, the
// power rule over an inner derivative) keep the typed digits as well:
// e^(a*x^2)*x has e^(a*x^2)/(2*a), not e^(a*x^2)/2, and ln(a*x) the part
// x*ln(a), which 80 bits round to 0. In the arctan of a denominator
// beyond 80 bits, (2*a*x + b)/sqrt(4*a*c - b^2) has 1/sqrt(...) for b = 1.
// Each antiderivative's derivative is its integrand (sympy, 60 digits).
const Fall regelFaelle[] = {
    {"x*e^(1,00000000000000000002*x^2)", "0", "1", "e^(1,00000000000000000002*x^2)/2,00000000000000000004", "",
     "0.859140914229522617690143735676", "1.35914091422952261768014373568", "0.49999999999999999999"},
    {"sqrt(1,00000000000000000002*x+1)", "0", "1",
     "0,666666666666667*(1,00000000000000000002*x+1)^1,5/1,00000000000000000002",
     " = 0,666666666666667*(1,00000000000000000002*x+1)^1,5/1,00000000000000000002",
     "1.21895141649746006507282354186", "1.88561808316412767453519845726", "0.666666666666666999986666666667"},
    {"ln(1,00000000000000000002*x)", "1", "2", "-x+x*ln(1,00000000000000000002)+x*ln(x)", "",
     "0.386294361119890618854464242916", "-0.613705638880109381125535757084", "-0.99999999999999999998"},
    // x solved from ln(a) + ln(x) = 1/z is e^(1/z - ln(a))
    {"1/(x*ln(1,00000000000000000002*x))", "2", "3", "ln(ln(1,00000000000000000002)+ln(x))", "",
     "0.460560748198363343176124374032", "0.0940478276166990161925391166170", "-0.366512920581664326983585257415"},
    {"sqrt(1-1,00000000000000000002*x^2)", "0", "0,5",
     "0,5*arcsin(x*sqrt(1,00000000000000000002))/sqrt(1,00000000000000000002)+0,5*x*sqrt(-1,00000000000000000002*x^2+1)",
     "", "0.478305738745259098229031477593", "0.478305738745259098229031477593", "0"},
    {"1/(1,00000000000000000002*x^2+x+1)", "0", "1",
     "2*arctan(x*(2,00000000000000000004/sqrt(3,00000000000000000008))+1/sqrt(3,00000000000000000008))/"
     "sqrt(3,00000000000000000008)",
     "", "0.604599788078072616863298088706", "1.20919957615614523371326284408", "0.604599788078072616849964755373"},
    {"x/(1,00000000000000000002*x^2+x+1)", "0", "1",
     "(-2*arctan(x*(2,00000000000000000004/sqrt(3,00000000000000000008))+1/sqrt(3,00000000000000000008))/"
     "sqrt(3,00000000000000000008)+ln(1,00000000000000000002*x^2+x+1))/2,00000000000000000004",
     "", "0.247006250295018537264366782436", "-0.0552936437440177711545695973702",
     "-0.302299894039036308418936379806"},
    // the constant of the arctan part is one exact quotient of decimals
    // over the typed a, not of two whole numbers of 22 digits
    {"(x+2)/(3,00000000000000000001*x^2+x+1)", "0", "1",
     "ln(3,00000000000000000001*x^2+x+1)/6,00000000000000000002+arctan(x*(6,00000000000000000002/"
     "sqrt(11,00000000000000000004))+1/sqrt(11,00000000000000000004))*sqrt(11,00000000000000000004)/"
     "3,00000000000000000001",
     "(5,50000000000000000002/3,00000000000000000001)*Integral(", "1.19189961711527597115865843099",
     "1.51564948257906959269328107995", "0.323749865463793621534622648959"},
};

TEST(LangeKoeffizientenIntegral, RulesWithATermOfTheirOwnKeepTheTypedDigits)
{
    for (const Fall& f : regelFaelle) {
        SCOPED_TRACE(f.term);
        {
            AnalysisKlick k(B::berechneStammfunktion, f.term, f.links, f.rechts);
            EXPECT_EQ(k.a.text("LabeledEditAufleitung"), f.stamm);
            if (*f.schritt != '\0') {
                EXPECT_THAT(k.regeln(), Contains(HasSubstr(f.schritt)));
            }
            // the last line states the answer in the form shown
            const std::vector<std::string> z = k.regeln();
            ASSERT_FALSE(z.empty());
            EXPECT_THAT(z.back(), AnyOf(EndsWith(std::string("=") + f.stamm), EndsWith(std::string("= ") + f.stamm)));
        }
        AnalysisKlick k(B::berechneBestimmtesIntegral, f.term, f.links, f.rechts);
        const std::vector<std::string> z = k.regeln();
        naheGezeigt(zeileDanach(z, "Die Differenz ist der Wert des bestimmten Integrals:"), f.wert);
        naheGezeigt(zeileDanach(z, "Einsetzen der oberen Grenze in die Stammfunktion ergibt:"), f.oben);
        naheGezeigt(zeileDanach(z, "Einsetzen der unteren Grenze in die Stammfunktion ergibt:"), f.unten);
    }
}

// A numerator with long numbers beside a long denominator: the constants
// the antiderivative gathers (2*m' over the root of the discriminant) are
// products of long numbers of more than 30 digits, and the answer shows
// them with all their digits. The shown antiderivative read back in 80
// bits has the difference of the integral between two points (mpmath, 60
// digits); a factor rounded to 15 digits is off by 10^(-15) there.
struct StammFall {
    const char* term;
    // a part of the answer
    const char* teil;
    long double x0, x1;
    const char* integral;
};

const StammFall stammFaelle[] = {
    {"1,00000000000000000003/(1,00000000000000000002*x^2+2,00000000000000000001*x+3,00000000000000000007)",
     "2,00000000000000000006*arctan(", -3, 2, "1.474743516400027221352817069327547181855"},
    {"(1,00000000000000000005*x+2,00000000000000000003)/"
     "(1,00000000000000000002*x^2+2,00000000000000000001*x+3,00000000000000000007)",
     "(13,333333333333333333533333333333333333338*arctan(", -3, 2, "1.777811418185184992924420132493253869748"},
    // at 10^(-9) and 10^12
    {"0,00000000100000000000000000003/"
     "(1000000000000,00000000000000000002*x^2+2,00000000000000000001*x+0,00000000300000000000000000007)",
     "0,00000000200000000000000000006*arctan(", -3, 2, "5.736693404719189634759023242774839375025e-11"},
};

TEST(LangeKoeffizientenIntegral, LongNumeratorConstantsKeepAllTheirDigits)
{
    for (const StammFall& f : stammFaelle) {
        SCOPED_TRACE(f.term);
        AnalysisKlick k(B::berechneStammfunktion, f.term, "0", "1");
        const std::string stamm = k.a.text("LabeledEditAufleitung");
        EXPECT_THAT(stamm, HasSubstr(f.teil));
        // the last line states the answer as shown
        const std::vector<std::string> z = k.regeln();
        ASSERT_FALSE(z.empty());
        EXPECT_THAT(z.back(), EndsWith(stamm));
        EXPECT_LT(k.sekunden, 1.0 * RechenUhr::langsamkeit);
        // (read as the simplifier reads a typed term: every digit kept)
        TTermTree baum(stamm);
        baum.ziffernBehalten = true;
        baum.build();
        ASSERT_TRUE(baum.noError()) << stamm;
        const long double differenz = baum.treeValue(f.x1) - baum.treeValue(f.x0);
        ASSERT_TRUE(baum.noError()) << stamm;
        const long double referenz = std::strtold(f.integral, nullptr);
        EXPECT_LE(std::fabs(differenz - referenz), 1e-17L * std::fabs(referenz))
            << stamm << ": " << static_cast<double>(differenz - referenz);
    }
}

// ln(a*x) is 0 at the exact 1/a: for a a little above 1 that gap lies just
// below 1, outside [1; 2], and the integral of 1/(x*ln(a*x)) there is
// ln(ln(2*a)) - ln(ln(a)); for a a little below 1 the gap lies just above
// 1, inside. 80 bits round 1/a to 1 either way. The same at 10^9 and
// 10^(-12). References: mpmath, 60 digits.
struct LnLueckenFall {
    const char* term;
    const char* links;
    const char* rechts;
    // the integral, or nullptr where the gap lies in the interval
    const char* wert;
};

const LnLueckenFall lnLueckenFaelle[] = {
    {"1/(x*ln(1,00000000000000000001*x))", "1", "2", "45.68518893929924935336681688586350431664"},
    {"1/(x*ln(1,00000000000000000002*x))", "1", "2", "44.99204175873930404396901171481421738264"},
    {"1/(x*ln(0,00000000100000000000000000001*x))", "1000000000", "2000000000",
     "45.68518893929924935336681688586350431664"},
    {"1/(x*ln(1000000000000,00000001*x))", "0,000000000001", "0,000000000002",
     "45.68518893929924935336681688586350431664"},
    // 1/a within a few units of the last place of the bound, not on it:
    // 80 bits take a times the bound as 1
    {"1/(x*ln(1,00000000000000000005*x))", "1", "2", "44.07575102686514897884376535427287521341"},
    {"1/(x*ln(1000000000000,00000007*x))", "0,000000000001", "0,000000000002",
     "43.73927879024393604837802584487366239144"},
    {"1/(x*ln(0,00000000100000000000000000003*x))", "1000000000", "3000000000",
     "45.04713739882950300518122536564805756197"},
    {"1/(x*ln(0,99999999999999999999*x))", "1", "2", nullptr},
    // the gap exactly on the bound: a*x - (a-1) is 1 at 1
    {"1/(x*ln(1,00000000000000000001*x-0,00000000000000000001))", "1", "2", nullptr},
    {"1/(x*ln(0,00000000099999999999999999999*x))", "1000000000", "2000000000", nullptr},
    {"1/(x*ln(999999999999,99999999*x))", "0,000000000001", "0,000000000002", nullptr},
};

TEST(LangeKoeffizientenIntegral, GapOfALogarithmDecidedOnItsExactPlace)
{
    for (const LnLueckenFall& f : lnLueckenFaelle) {
        SCOPED_TRACE(std::string(f.term) + " on [" + f.links + "; " + f.rechts + "]");
        AnalysisKlick k(B::berechneBestimmtesIntegral, f.term, f.links, f.rechts);
        EXPECT_LT(k.sekunden, 1.0 * RechenUhr::langsamkeit);
        const bool luecke = k.hat("liegt im (berechneten) Integrationsintervall");
        if (f.wert == nullptr) {
            EXPECT_TRUE(luecke);
            continue;
        }
        EXPECT_FALSE(luecke);
        naheGezeigt(zeileDanach(k.regeln(), "Die Differenz ist der Wert des bestimmten Integrals:"), f.wert);
    }
}

// Factors computed from long numbers of no short decimal (the difference
// of two zeros, 1/a, the remainder of a division by a*x+b) keep all their
// digits in the answer and in every worked line on the way to it: the
// substituted integral, the factor of the logarithmic integration and the
// division go on exactly, where the 80-bit values (0,81000000729 for
// 1/1,2345678901234567890123456789012345) or their rounding to 15 digits
// (1,90702476346634) gave another antiderivative. At 10^(-9), 1 and 10^12.
// The answers are checked against the partial fractions by hand (sympy).
struct ZeilenFall {
    const char* term;
    const char* stamm;
    // roundings of the exact factors that no line may show
    std::vector<std::string> gerundet;
};

const ZeilenFall zeilenFaelle[] = {
    {"1/((x-1,2345678901234567890123456789012345)*(x-3,1415926535897932384626433832795028))",
     "(ln(x-3,1415926535897932384626433832795028)-ln(x-1,2345678901234567890123456789012345))/"
     "1,9070247634663364494502977043782683",
     {"1,90702476346634"}},
    {"1/((x-0,0000000012345678901234567890123456789012345)*(x-0,0000000031415926535897932384626433832795028))",
     "(ln(x-0,0000000031415926535897932384626433832795028)-ln(x-0,0000000012345678901234567890123456789012345))/"
     "0,0000000019070247634663364494502977043782683",
     {"1,90702476346634*10^(-9)"}},
    {"1/((x-1234567890123,4567890123456789012345)*(x-3141592653589,7932384626433832795028))",
     "(ln(x-3141592653589,7932384626433832795028)-ln(x-1234567890123,4567890123456789012345))/"
     "1907024763466,3364494502977043782683",
     {"1907024763466,34"}},
    {"(x+2,7182818284590452353602874713526624977)/"
     "((x-1,2345678901234567890123456789012345)*(x-3,1415926535897932384626433832795028))",
     "(5,8598744820488384738229308546321652977*ln(x-3,1415926535897932384626433832795028)-"
     "3,9528497185825020243726331502538969977*ln(x-1,2345678901234567890123456789012345))/"
     "1,9070247634663364494502977043782683",
     {"5,85987448204884", "3,07278363359977", "2,07278363359977", "1,90702476346634", "3,9528497185825*"}},
    {"1/(1,2345678901234567890123456789012345*x+2,7182818284590452353602874713526624977)",
     "ln(1,2345678901234567890123456789012345*x+2,7182818284590452353602874713526624977)/"
     "1,2345678901234567890123456789012345",
     {"0,81000000729"}},
    {"x/(1,2345678901234567890123456789012345*x^2+2,7182818284590452353602874713526624977)",
     "ln(1,2345678901234567890123456789012345*x^2+2,7182818284590452353602874713526624977)/"
     "2,469135780246913578024691357802469",
     {"0,405000003645"}},
    {"(x+1)/(1,2345678901234567890123456789012345*x+2,7182818284590452353602874713526624977)",
     "x/1,2345678901234567890123456789012345-1,4837139383355884463479417924514279977*"
     "ln(1,2345678901234567890123456789012345*x+2,7182818284590452353602874713526624977)/"
     "1,52415787532388367504953515625666802687090533479957338669120562399025",
     {"0,81000000729", "1,2018083008681"}},
};

TEST(LangeKoeffizientenIntegral, ComputedFactorsKeepTheirDigitsInTheAnswerAndTheLines)
{
    for (const ZeilenFall& f : zeilenFaelle) {
        SCOPED_TRACE(f.term);
        AnalysisKlick k(B::berechneStammfunktion, f.term, "0", "1");
        EXPECT_EQ(k.a.text("LabeledEditAufleitung"), f.stamm);
        const std::vector<std::string> z = k.regeln();
        ASSERT_FALSE(z.empty());
        EXPECT_THAT(z.back(), EndsWith(f.stamm));
        for (const std::string& zeile : z)
            for (const std::string& g : f.gerundet)
                EXPECT_THAT(zeile, Not(HasSubstr(g))) << zeile;
        EXPECT_LT(k.sekunden, 1.0 * RechenUhr::langsamkeit);
    }
}

// A denominator that is a power of a linear factor, a square written out,
// a factor that cancels against the numerator, and a quadratic factor
// without real zeros, all with long typed numbers: the answer holds the
// exact factors (its derivative is the integrand exactly, sympy), and the
// definite integral over [4*s; 5*s] is the reference (mpmath, 40 digits).
// At s = 10^(-9), 1 and 10^12.
struct FaktorFall {
    const char* term;
    const char* stamm;
    const char* links;
    const char* rechts;
    const char* wert;
};

const FaktorFall faktorFaelle[] = {
    {"(x+0,0000000027182818284590452353602874713526624977)/(x-0,000000001234567890123456789012345678901234"
     "5)^3",
     "(-0,00000000074185696916779422317397089622571399885)/(x-0,000000001234567890123456789012345678901234"
     "5)^2-x/(x-0,0000000012345678901234567890123456789012345)^2",
     "0,000000004", "0,000000005", "215074029.071393787860743332289"},
    {"(x+0,0000000027182818284590452353602874713526624977)/(x^2-0,0000000024691357802469135780246913578024"
     "69*x+0,00000000000000000152415787532388367504953515625666802687090533479957338669120562399025)",
     "(-0,0000000039528497185825020243726331502538969977)/(x-0,0000000012345678901234567890123456789012345"
     ")+ln(x-0,0000000012345678901234567890123456789012345)",
     "0,000000004", "0,000000005", "0.688271209968847527652043286290"},
    {"(x-0,0000000012345678901234567890123456789012345)/((x-0,0000000012345678901234567890123456789012345)"
     "^2*(x-0,0000000031415926535897932384626433832795028))",
     "(ln(x-0,0000000031415926535897932384626433832795028)-ln(x-0,0000000012345678901234567890123456789012"
     "345))/0,0000000019070247634663364494502977043782683",
     "0,000000004", "0,000000005", "243169711.369605819027185019356"},
    {"(x+0,0000000027182818284590452353602874713526624977)/(x^2+0,0000000012345678901234567890123456789012"
     "345*x+0,00000000000000000986960440108935861883449099987615060628728173097643773097806661520784)",
     "0,0000000042019957667946336817082292638040904954*arctan(0,000000001234567890123456789012345678901234"
     "5/sqrt(0,00000000000000003795425972903355080028842884324793439827822158910617753722106083684111)+x*("
     "2/sqrt(0,00000000000000003795425972903355080028842884324793439827822158910617753722106083684111)))/s"
     "qrt(0,00000000000000003795425972903355080028842884324793439827822158910617753722106083684111)+0,5*ln"
     "(x^2+0,0000000012345678901234567890123456789012345*x+0,000000000000000009869604401089358618834490999"
     "87615060628728173097643773097806661520784)",
     "0,000000004", "0,000000005", "0.202577458127959088939117586378"},
    {"(x+2,7182818284590452353602874713526624977)/(x-1,2345678901234567890123456789012345)^3",
     "(-0,74185696916779422317397089622571399885)/(x-1,2345678901234567890123456789012345)^2-x/(x-1,234567"
     "8901234567890123456789012345)^2",
     "4", "5", "0.215074029071393787860743332289"},
    {"(x+2,7182818284590452353602874713526624977)/(x^2-2,469135780246913578024691357802469*x+1,52415787532"
     "388367504953515625666802687090533479957338669120562399025)",
     "(-3,9528497185825020243726331502538969977)/(x-1,2345678901234567890123456789012345)+ln(x-1,234567890"
     "1234567890123456789012345)",
     "4", "5", "0.688271209968847527652043286290"},
    {"(x-1,2345678901234567890123456789012345)/((x-1,2345678901234567890123456789012345)^2*(x-3,1415926535"
     "897932384626433832795028))",
     "(ln(x-3,1415926535897932384626433832795028)-ln(x-1,2345678901234567890123456789012345))/1,9070247634"
     "663364494502977043782683",
     "4", "5", "0.243169711369605819027185019356"},
    {"(x+2,7182818284590452353602874713526624977)/(x^2+1,2345678901234567890123456789012345*x+9,8696044010"
     "8935861883449099987615060628728173097643773097806661520784)",
     "4,2019957667946336817082292638040904954*arctan(1,2345678901234567890123456789012345/sqrt(37,95425972"
     "903355080028842884324793439827822158910617753722106083684111)+x*(2/sqrt(37,9542597290335508002884288"
     "4324793439827822158910617753722106083684111)))/sqrt(37,954259729033550800288428843247934398278221589"
     "10617753722106083684111)+0,5*ln(x^2+1,2345678901234567890123456789012345*x+9,86960440108935861883449"
     "099987615060628728173097643773097806661520784)",
     "4", "5", "0.202577458127959088939117586378"},
    {"(x+2718281828459,0452353602874713526624977)/(x-1234567890123,4567890123456789012345)^3",
     "(-741856969167,79422317397089622571399885)/(x-1234567890123,4567890123456789012345)^2-x/(x-123456789"
     "0123,4567890123456789012345)^2",
     "4000000000000", "5000000000000", "2.15074029071393787860743332289e-13"},
    {"(x+2718281828459,0452353602874713526624977)/(x^2-2469135780246,913578024691357802469*x+1524157875323"
     "883675049535,15625666802687090533479957338669120562399025)",
     "(-3952849718582,5020243726331502538969977)/(x-1234567890123,4567890123456789012345)+ln(x-12345678901"
     "23,4567890123456789012345)",
     "4000000000000", "5000000000000", "0.688271209968847527652043286290"},
    {"(x-1234567890123,4567890123456789012345)/((x-1234567890123,4567890123456789012345)^2*(x-314159265358"
     "9,7932384626433832795028))",
     "(ln(x-3141592653589,7932384626433832795028)-ln(x-1234567890123,4567890123456789012345))/190702476346"
     "6,3364494502977043782683",
     "4000000000000", "5000000000000", "2.43169711369605819027185019356e-13"},
    {"(x+2718281828459,0452353602874713526624977)/(x^2+1234567890123,4567890123456789012345*x+986960440108"
     "9358618834490,99987615060628728173097643773097806661520784)",
     "4201995766794,6336817082292638040904954*arctan(1234567890123,4567890123456789012345/sqrt(37954259729"
     "033550800288428,84324793439827822158910617753722106083684111)+x*(2/sqrt(37954259729033550800288428,8"
     "4324793439827822158910617753722106083684111)))/sqrt(37954259729033550800288428,843247934398278221589"
     "10617753722106083684111)+0,5*ln(x^2+1234567890123,4567890123456789012345*x+9869604401089358618834490"
     ",99987615060628728173097643773097806661520784)",
     "4000000000000", "5000000000000", "0.202577458127959088939117586378"},
};

TEST(LangeKoeffizientenIntegral, PowersAndCancelledFactorsOfLinearFactorsAtThreeScales)
{
    for (const FaktorFall& f : faktorFaelle) {
        SCOPED_TRACE(f.term);
        {
            AnalysisKlick k(B::berechneStammfunktion, f.term, f.links, f.rechts);
            EXPECT_EQ(k.a.text("LabeledEditAufleitung"), f.stamm);
            const std::vector<std::string> z = k.regeln();
            ASSERT_FALSE(z.empty());
            EXPECT_THAT(z.back(), EndsWith(f.stamm));
            EXPECT_LT(k.sekunden, 1.0 * RechenUhr::langsamkeit);
        }
        AnalysisKlick k(B::berechneBestimmtesIntegral, f.term, f.links, f.rechts);
        naheGezeigt(zeileDanach(k.regeln(), "Die Differenz ist der Wert des bestimmten Integrals:"), f.wert);
    }
}

// Denominators of degree 3 and more that are no power of one linear factor
// are refused whatever digits their numbers were typed with: the term with
// long numbers gets the answer and the message of the same form with short
// ones, in the antiderivative and in the definite integral.
struct GradDreiFall {
    const char* kurz;
    const char* lang;
    const char* links;
    const char* rechts;
};

const GradDreiFall gradDreiFaelle[] = {
    {"(x+0,000000001)/((x-0,000000002)^2*(x-0,000000003))",
     "(x+0,0000000027182818284590452353602874713526624977)/((x-0,0000000012345678901234567890123456789012345)^2*(x-0,0000000031415926535897932384626433832795028))", "0,000000004", "0,000000005"},
    {"1/((x-0,000000002)^2*(x-0,000000003)^2)",
     "1/((x-0,0000000012345678901234567890123456789012345)^2*(x-0,0000000031415926535897932384626433832795028)^2)", "0,000000004", "0,000000005"},
    {"(x+0,000000001)/((x-0,000000002)^3*(x-0,000000003))",
     "(x+0,0000000027182818284590452353602874713526624977)/((x-0,0000000012345678901234567890123456789012345)^3*(x-0,0000000031415926535897932384626433832795028))", "0,000000004", "0,000000005"},
    {"(x+0,000000001)/((x^2+0,000000000000000009)*(x-0,000000002))",
     "(x+0,0000000027182818284590452353602874713526624977)/((x^2+0,00000000000000000986960440108935861883449099987615060628728173097643773097806661520784)*(x-0,0000000012345678901234567890123456789012345))", "0,000000004", "0,000000005"},
    {"(x+0,000000001)/((x^2+0,000000002*x+0,000000000000000009)*(x-0,000000003))",
     "(x+0,0000000027182818284590452353602874713526624977)/((x^2+0,0000000012345678901234567890123456789012345*x+0,00000000000000000986960440108935861883449099987615060628728173097643773097806661520784)*(x-0,0000000031415926535897932384626433832795028))", "0,000000004", "0,000000005"},
    {"(x+1)/((x-2)^2*(x-3))",
     "(x+2,7182818284590452353602874713526624977)/((x-1,2345678901234567890123456789012345)^2*(x-3,1415926535897932384626433832795028))", "4", "5"},
    {"1/((x-2)^2*(x-3)^2)",
     "1/((x-1,2345678901234567890123456789012345)^2*(x-3,1415926535897932384626433832795028)^2)", "4", "5"},
    {"(x+1)/((x-2)^3*(x-3))",
     "(x+2,7182818284590452353602874713526624977)/((x-1,2345678901234567890123456789012345)^3*(x-3,1415926535897932384626433832795028))", "4", "5"},
    {"(x+1)/((x^2+9)*(x-2))",
     "(x+2,7182818284590452353602874713526624977)/((x^2+9,86960440108935861883449099987615060628728173097643773097806661520784)*(x-1,2345678901234567890123456789012345))", "4", "5"},
    {"(x+1)/((x^2+2*x+9)*(x-3))",
     "(x+2,7182818284590452353602874713526624977)/((x^2+1,2345678901234567890123456789012345*x+9,86960440108935861883449099987615060628728173097643773097806661520784)*(x-3,1415926535897932384626433832795028))", "4", "5"},
    {"(x+1000000000000)/((x-2000000000000)^2*(x-3000000000000))",
     "(x+2718281828459,0452353602874713526624977)/((x-1234567890123,4567890123456789012345)^2*(x-3141592653589,7932384626433832795028))", "4000000000000", "5000000000000"},
    {"1/((x-2000000000000)^2*(x-3000000000000)^2)",
     "1/((x-1234567890123,4567890123456789012345)^2*(x-3141592653589,7932384626433832795028)^2)", "4000000000000", "5000000000000"},
    {"(x+1000000000000)/((x-2000000000000)^3*(x-3000000000000))",
     "(x+2718281828459,0452353602874713526624977)/((x-1234567890123,4567890123456789012345)^3*(x-3141592653589,7932384626433832795028))", "4000000000000", "5000000000000"},
    {"(x+1000000000000)/((x^2+9000000000000000000000000)*(x-2000000000000))",
     "(x+2718281828459,0452353602874713526624977)/((x^2+9869604401089358618834490,99987615060628728173097643773097806661520784)*(x-1234567890123,4567890123456789012345))", "4000000000000", "5000000000000"},
    {"(x+1000000000000)/((x^2+2000000000000*x+9000000000000000000000000)*(x-3000000000000))",
     "(x+2718281828459,0452353602874713526624977)/((x^2+1234567890123,4567890123456789012345*x+9869604401089358618834490,99987615060628728173097643773097806661520784)*(x-3141592653589,7932384626433832795028))", "4000000000000", "5000000000000"},
};

TEST(LangeKoeffizientenIntegral, DenominatorsOfDegreeThreeAnswerAsWithShortDigits)
{
    for (const GradDreiFall& f : gradDreiFaelle) {
        SCOPED_TRACE(f.lang);
        for (const B aufgabe : {B::berechneStammfunktion, B::berechneBestimmtesIntegral}) {
            AnalysisKlick kurz(aufgabe, f.kurz, f.links, f.rechts);
            AnalysisKlick lang(aufgabe, f.lang, f.links, f.rechts);
            EXPECT_EQ(lang.a.text("LabeledEditAufleitung"), kurz.a.text("LabeledEditAufleitung"));
            const std::vector<std::string> zk = kurz.zeilen();
            const std::vector<std::string> zl = lang.zeilen();
            ASSERT_FALSE(zk.empty());
            ASSERT_FALSE(zl.empty());
            EXPECT_EQ(zl.back(), zk.back());
            EXPECT_LT(lang.sekunden, 1.0 * RechenUhr::langsamkeit);
        }
    }
}

} // namespace test_langeKoeffizientenIntegralTest
