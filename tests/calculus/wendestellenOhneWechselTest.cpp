// Zeros of f'' where f'' keeps its sign and f' is not 0: on a typed
// polynomial the signs are decided on the exact values, so the worked
// solution says that there is no inflection point; only where the signs
// come from rounded values does it leave the verdict open.

#include "calculus/calcUnit.h"
#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_wendestellenOhneWechselTest {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using B = TBerechnungAnalysis;

std::vector<std::string> untersuchung(const std::string& term, TDiskussion diskussion = TDiskussion::vollstaendig)
{
    AnalysisAufgabe k(diskussion == TDiskussion::vollstaendig ? B::berechneUntersuchung : B::berechneWendetangenten);
    k.a.texte["LabeledEditFunktion"] = term;
    k.a.texte["LabeledEditFunktionsvariable"] = "x";
    k.a.texte["LabeledEditLinkeGrenze"] = "-10";
    k.a.texte["LabeledEditRechteGrenze"] = "10";
    EXPECT_TRUE(k.term(term)) << term;
    if (k.m.funktionsTermtree != nullptr)
        k.c.calcUntersuchung(k.m, diskussion, false);
    return k.regeln();
}

std::string ohneWechsel(const std::string& stelle, bool plus)
{
    return "An der Stelle " + stelle + " liegt bei der 2. Ableitung ein Übergang von " +
           (plus ? "plus nach plus" : "minus nach minus") +
           " vor. f'' wechselt dort nicht das Vorzeichen, also liegt dort kein Wendepunkt vor.";
}

TEST(WendestellenOhneWechsel, ExactPolynomialsSayThereIsNoInflectionPoint)
{
    const struct {
        const char* term;
        const char* stelle;
        bool plus;
    } faelle[] = {
        // f'' = 2000*1998*(2x-1)^998, f'(1/2) = 1
        {"(2x-1)^1000+x", "0,5", true},
        {"x^4+x", "0", true},
        {"-x^4+x", "0", false},
        {"(x-1)^6+x-1", "1", true},
        // the same at other sizes of the coefficients
        {"0,000000001*x^4+x", "0", true},
        {"x^4+1000000000000*x", "0", true},
        {"-0,3*(x-0,7)^8+2x", "0,7", false},
    };
    for (const auto& f : faelle) {
        const std::vector<std::string> z = untersuchung(f.term);
        EXPECT_THAT(z, Contains(ohneWechsel(f.stelle, f.plus))) << f.term;
        EXPECT_THAT(z, Not(Contains(HasSubstr("Rechenungenauigkeiten")))) << f.term;
    }
    // the inflection tangents examine the same candidates
    EXPECT_THAT(untersuchung("x^4+x", TDiskussion::nurWendepunkte), Contains(ohneWechsel("0", true)));
}

TEST(WendestellenOhneWechsel, OtherCasesKeepTheirLines)
{
    // f' is 0 there as well: a minimum, as before
    EXPECT_THAT(untersuchung("x^4"),
                Contains("Da an der Stelle 0 die 2. Ableitung einen Übergang von plus nach plus hat und zusätzlich "
                         "die 1. Ableitung an dieser Stelle 0 bzw. annähernd 0 ist, liegt ein Tiefpunkt vor."));
    // f'' = 1 - cos(x): its zeros 2k*pi and its signs beside them are
    // rounded values
    EXPECT_THAT(untersuchung("cos(x)+x^2/2+x"),
                Contains("An der Stelle 0 liegt bei der 2. Ableitung ein Übergang von plus nach plus vor. Wegen "
                         "Rechenungenauigkeiten kann keine Entscheidung getroffen werden."));
}

} // namespace test_wendestellenOhneWechselTest
