// The lines that set up the quadratic and biquadratic equations of the
// triangle solvers: the coefficient formulas must give the values written
// after them, and a typed right angle, whose cosine is 0, gives p=0.

#include "planimetrieTestHilfen.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_dreieckunit_gleichungsZeilenTest {

namespace {

struct Fall {
    std::map<std::string, std::string> gegeben;
    std::string zeile;
};

TEST(DreiecksGleichungsZeilen, CoefficientLinesMatchTheirValues)
{
    // Equilateral with side 5 (ha = 5/2*sqrt(3)): a*ha/sin(alpha) = 25, its
    // square 625; the unbracketed a*ha/sin(alpha)^2 would be 1250/3*sqrt(3).
    // The right triangle 3, 4, 5 with gamma = 90 typed.
    const std::vector<Fall> faelle = {
        {{{"a", "5"}, {"alpha", "60"}, {"ha", "4,33012701892219"}},
         "p=-(a^2+2*a*ha/sin(alpha)*cos(alpha))=-50 und q=(a*ha/sin(alpha))^2=625"},
        {{{"c", "5"}, {"gamma", "60"}, {"hc", "4,33012701892219"}},
         "p=-(c^2+2*c*hc/sin(gamma)*cos(gamma))=-50 und q=(c*hc/sin(gamma))^2=625"},
        {{{"a", "3"}, {"gamma", "90"}, {"sa", "4,27200187265877"}}, "p=-a*cos(gamma)=0 und q=0,25*a^2-sa^2=-16"},
        {{{"a", "3"}, {"gamma", "90"}, {"sb", "3,60555127546399"}}, "p=-4*a*cos(gamma)=0 und q=4*(a^2-sb^2)=-16"},
        {{{"a", "3"}, {"gamma", "90"}, {"sc", "2,5"}}, "p=2*a*cos(gamma)=0 und q=a^2-4*sc^2=-16"},
        {{{"b", "4"}, {"gamma", "90"}, {"sb", "3,60555127546399"}}, "p=-b*cos(gamma)=0 und q=0,25*b^2-sb^2=-9"},
    };
    for (const Fall& f : faelle) {
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f.gegeben);
        EXPECT_TRUE(a.geloest) << f.zeile;
        EXPECT_NE(std::find(a.loesungsweg.begin(), a.loesungsweg.end(), f.zeile), a.loesungsweg.end())
            << f.zeile;
    }
}

}  // namespace

}  // namespace test_dreieckunit_gleichungsZeilenTest
