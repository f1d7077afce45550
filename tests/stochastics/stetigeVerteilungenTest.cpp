// The continuous distributions against SciPy's values (recorded, relative
// 1e-10), the Simpson sums of the density terms the program used before
// against the closed forms, and the strip rules of the chi-square search.

#include "stochastics/stetigeVerteilungen.h"

#include "plotter/dichteTerme.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test_stetigeVerteilungenTest {

namespace {

namespace sv = stetigeVerteilungen;

void relativGleich(long double ist, long double soll, long double toleranz = 1e-10L)
{
    EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                static_cast<double>(toleranz * std::fabs(soll)))
        << "soll " << static_cast<double>(soll);
}

TEST(StetigeVerteilungen, DistributionFunctionsAgreeWithScipy)
{
    struct Fall {
        long double x;
        int d;
        long double unten;
        long double oben;
    };
    for (const Fall& f : {Fall{-3.5L, 1, 0.08858553278290474L, 0.9114144672170953L},
                          Fall{0.3L, 2, 0.6037571695799111L, 0.3962428304200888L},
                          Fall{1.5L, 30, 0.927967035435677L, 0.07203296456432302L},
                          Fall{-0.7L, 1000, 0.24204505699630124L, 0.7579549430036987L},
                          Fall{12, 3, 0.9993774920996054L, 0.000622507900394668L}}) {
        SCOPED_TRACE(static_cast<double>(f.x));
        relativGleich(sv::tVerteilung(f.x, f.d), f.unten);
        relativGleich(sv::tOben(f.x, f.d), f.oben);
    }
    for (const Fall& f : {Fall{0.000982L, 1, 0.024999120533269976L, 0.97500087946673L},
                          Fall{3.5L, 2, 0.8262260565495549L, 0.1737739434504451L},
                          Fall{40, 30, 0.8951357188920153L, 0.10486428110798468L},
                          Fall{150, 100, 0.9990960679576459L, 0.0009039320423540184L},
                          Fall{0.2L, 5, 0.0008861387888124438L, 0.9991138612111875L}}) {
        SCOPED_TRACE(static_cast<double>(f.x));
        relativGleich(sv::chiQuadratVerteilung(f.x, f.d), f.unten);
        relativGleich(sv::chiQuadratOben(f.x, f.d), f.oben);
    }
    EXPECT_EQ(sv::chiQuadratVerteilung(-1, 3), 0);
    EXPECT_EQ(sv::chiQuadratOben(0, 3), 1);
    relativGleich(sv::logistischVerteilung(1.3L, 0.5L, 2), 0.6738213426732419L);
    relativGleich(sv::logistischOben(40, 0.5L, 2), 2.7699355264510726e-16L);
    relativGleich(sv::cauchyVerteilung(-40, 1, 2), 0.015515013142851586L);
    relativGleich(sv::cauchyOben(7, 1, 2), 0.10241638234956668L);
    relativGleich(sv::exponentialVerteilung(0.5L, 2), 0.22119921692859515L);
    relativGleich(sv::exponentialOben(30, 2), 3.059023205018258e-07L);
}

// Far tails of Student's t, recorded from mpmath at 50 digits. With many
// degrees of freedom x^2 < d holds far out, where the tail must not be
// formed as a difference near 1/2.
TEST(StetigeVerteilungen, FarTailsOfStudentKeepTheirDigits)
{
    struct Fall {
        long double x;
        int d;
        long double schwanz; // P(T > |x|) = P(T < -|x|)
    };
    for (const Fall& f : {Fall{8.195786825507966L, 1000, 3.7853581208248045e-16L},
                          Fall{9.587360422469843L, 100000, 4.6168653956759694e-22L},
                          Fall{12, 400, 7.5421316915328798e-29L},
                          Fall{2, 20000, 0.022756880979249971L},
                          Fall{0.9L, 3, 0.21722551620901853L},
                          Fall{5, 8, 0.00052641289668326964L},
                          Fall{6.5L, 30, 1.7390235439860113e-7L}}) {
        SCOPED_TRACE(static_cast<double>(f.x));
        relativGleich(sv::tOben(f.x, f.d), f.schwanz, 1e-12L);
        relativGleich(sv::tVerteilung(-f.x, f.d), f.schwanz, 1e-12L);
        relativGleich(sv::tVerteilung(f.x, f.d) + sv::tOben(f.x, f.d), 1, 1e-18L);
    }
}

TEST(StetigeVerteilungen, QuantilesAgreeWithScipy)
{
    struct Fall {
        long double p;
        int d;
        long double x;
    };
    for (const Fall& f : {Fall{0.975L, 9, 2.2621571627409915L}, Fall{0.001L, 1, -318.3088389855422L},
                          Fall{0.3L, 4, -0.5686490630385523L}, Fall{0.95L, 15, 1.7530503556925547L},
                          Fall{0.999999L, 2, 707.1057205157683L}, Fall{0.6L, 1000, 0.25341451583949864L}}) {
        SCOPED_TRACE(static_cast<double>(f.p));
        relativGleich(sv::tQuantil(f.p, f.d), f.x);
    }
    EXPECT_EQ(sv::tQuantil(0.5L, 7), 0);
    for (const Fall& f : {Fall{0.95L, 1, 3.841458820694124L}, Fall{0.01L, 1, 0.00015708785790970184L},
                          Fall{0.5L, 7, 6.345811195521515L}, Fall{0.9L, 55, 68.79621423970931L},
                          Fall{0.999L, 100, 149.44925277903886L}, Fall{0.05L, 90, 69.12603042551552L}}) {
        SCOPED_TRACE(static_cast<double>(f.p));
        relativGleich(sv::chiQuadratQuantil(f.p, f.d), f.x);
    }
    relativGleich(sv::logistischQuantil(0.2L, 0.5L, 2), -1.0286082776913765L);
    relativGleich(sv::cauchyQuantil(0.001L, 1, 2), -635.6176779710831L);
    EXPECT_EQ(sv::cauchyQuantil(0.5L, 1, 2), 1);
    relativGleich(sv::exponentialQuantil(0.9L, 2), 4.605170185988092L);
}

// Each quantile finds a bound far out from the small area beyond it:
// the tail at the bound gives the area back to its relative accuracy on
// both sides, also where the other area's 80-bit value is 1 (10^(-23),
// 10^(-300)). The room allows for the slope: with 1000 degrees of
// freedom a relative change of the bound changes the tail 1000-fold.
TEST(StetigeVerteilungen, QuantilesOfASmallAreaOnEitherSide)
{
    for (const long double q : {1e-300L, 1e-60L, 1e-23L, 1e-8L, 0.01L, 0.2L, 0.3L, 0.45L}) {
        SCOPED_TRACE(static_cast<double>(q));
        const sv::TFlaechen rechts{1 - q, q, 0.5L - q};
        const sv::TFlaechen links{q, 1 - q, q - 0.5L};
        for (const int d : {1, 2, 3, 9, 30, 1000}) {
            SCOPED_TRACE(d);
            const long double x = sv::tQuantil(rechts, d);
            relativGleich(sv::tOben(x, d), q, 1e-13L);
            EXPECT_EQ(sv::tQuantil(links, d), -x);
        }
        for (const int d : {1, 2, 5, 100}) {
            SCOPED_TRACE(d);
            relativGleich(sv::chiQuadratOben(sv::chiQuadratQuantil(rechts, d), d), q, 1e-13L);
            relativGleich(sv::chiQuadratVerteilung(sv::chiQuadratQuantil(links, d), d), q, 1e-13L);
        }
        relativGleich(sv::logistischOben(sv::logistischQuantil(rechts, 1, 2), 1, 2), q, 1e-13L);
        relativGleich(sv::logistischVerteilung(sv::logistischQuantil(links, 1, 2), 1, 2), q, 1e-13L);
        relativGleich(sv::cauchyOben(sv::cauchyQuantil(rechts, 3, 1.5L), 3, 1.5L), q, 1e-13L);
        relativGleich(sv::cauchyVerteilung(sv::cauchyQuantil(links, 3, 1.5L), 3, 1.5L), q, 1e-13L);
        relativGleich(sv::exponentialOben(sv::exponentialQuantil(rechts, 2), 2), q, 1e-13L);
        relativGleich(sv::exponentialVerteilung(sv::exponentialQuantil(links, 2), 2), q, 1e-13L);
    }
}

// The Simpson sums and searches of the density terms agree with the
// closed forms to about eight digits; the one point where they differ
// by design is the chi-square start 0,000982 for one degree of freedom,
// whose probability the searches take as 0,025. (For many degrees of
// freedom the chi-square term's tiny constant is written with only four
// digits, so the sums are no reference there.)
TEST(StetigeVerteilungen, SimpsonSumsAgreeWithTheClosedForms)
{
    std::string fehler;
    for (int d : {1, 2, 5, 30}) {
        SCOPED_TRACE(d);
        relativGleich(sv::simpsonFlaeche(tDichteTerm(d), -1, 2, 9901, fehler),
                      sv::tVerteilung(2, d) - sv::tVerteilung(-1, d), 1e-8L);
        for (long double p : {0.6L, 0.9L, 0.975L})
            relativGleich(sv::tQuantilSimpson(p, d, fehler), sv::tQuantil(p, d), 1e-6L);
    }
    for (int d : {2, 4, 15}) {
        SCOPED_TRACE(d);
        relativGleich(sv::simpsonFlaeche(chiQuadratDichteTerm(d), 0.5L, 20, 9901, fehler),
                      sv::chiQuadratVerteilung(20, d) - sv::chiQuadratVerteilung(0.5L, d), 1e-7L);
        for (long double p : {0.3L, 0.7L, 0.95L})
            relativGleich(sv::chiQuadratQuantilSimpson(p, d, fehler), sv::chiQuadratQuantil(p, d), 1e-6L);
    }
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(sv::chiQuadratQuantilSimpson(0.025L, 1, fehler), 0.000982L);
    relativGleich(sv::chiQuadratVerteilung(0.000982L, 1), 0.02499912053327L);
    relativGleich(sv::chiQuadratQuantilSimpson(0.95L, 1, fehler), sv::chiQuadratQuantil(0.95L, 1), 1e-5L);
}

TEST(StetigeVerteilungen, StripRulesOfTheChiSquareSearch)
{
    struct Fall {
        int d;
        long double p;
        int streifen;
    };
    for (const Fall& f : {Fall{100, 0.4L, 9901}, Fall{81, 0.5L, 1220}, Fall{80, 0.79L, 615}, Fall{50, 0.6L, 9901},
                          Fall{51, 0.8L, 1940}, Fall{11, 0.9L, 4500}, Fall{10, 0.99L, 9901}})
        EXPECT_EQ(sv::chiQuadratStreifenzahl(f.d, f.p), f.streifen) << f.d;
    for (auto [d, start] : {std::pair{71, 35}, {70, 23}, {41, 13}, {40, 6}, {21, 3}, {20, 1}, {11, 1}, {10, 0}})
        EXPECT_EQ(sv::chiQuadratStartstelle(d), start) << d;
}

} // namespace

}  // namespace test_stetigeVerteilungenTest
