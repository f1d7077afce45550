#include "plotter/bestimmen/bestimmenRechnung.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test_bestimmenAnpassungTest {

// Reference values from numpy.polyfit on the transformed pairs,
// numpy.corrcoef and scipy.interpolate.CubicSpline(bc_type='natural').

namespace {

using R = TBestimmenRechnung;

void relativNah(const TVektorRN& ist, const std::vector<long double>& soll, long double rel)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_NEAR(static_cast<double>(ist[i]), static_cast<double>(soll[i]),
                    static_cast<double>(rel * std::max(1.0L, std::fabs(soll[i]))))
            << "Index " << i;
}

long double zahl(const std::string& s)
{
    long double x = 0;
    EXPECT_TRUE(strToFloatOderTerm(s, x)) << s;
    return x;
}

TEST(BestimmenAnpassung, VerdoppelndeWerte)
{
    const TMatrix p{{1, 2}, {2, 4}, {3, 8}};
    const auto g = R::trendGeradeY(p);
    ASSERT_TRUE(g.moeglich);
    relativNah(g.parameter, {2.9999999999999996L, -1.3333333333333317L}, 1e-9L);
    EXPECT_NEAR(static_cast<double>(zahl(g.abweichung)), 0.66666666666666785, 1e-9);
    EXPECT_NEAR(static_cast<double>(zahl(g.korrelation)), 0.98198050606196574, 1e-9);

    const auto e = R::anpassungExponential(p);
    ASSERT_TRUE(e.moeglich);
    relativNah(e.parameter, {0.6931471805599454L, 0.99999999999999989L}, 1e-9L);
    EXPECT_LT(std::fabs(zahl(e.abweichung)), 1e-12L);
    EXPECT_EQ(e.korrelation, "1");

    relativNah(R::anpassungLogistisch(p).parameter, {2.7485841126466029L, 82.800774466294996L, 8.1L}, 1e-9L);
    relativNah(R::anpassungLogarithmus(p).parameter, {5.1840415592458076L, 1.5704814824498554L}, 1e-9L);
    relativNah(R::anpassungPotenziell(p).parameter, {1.2336619422521742L, 1.9145562492813815L}, 1e-9L);
    // Three pairs and degree 3: the interpolating quadratic.
    const auto q = R::anpassungPolynom(p, 3);
    ASSERT_TRUE(q.moeglich);
    relativNah(q.parameter, {1, -1, 2}, 1e-9L);
    EXPECT_EQ(q.text, "x^2-x+2");
    EXPECT_EQ(R::anpassungPolynom({{1, 1}, {2, 0}, {4, 5}}, 3).text.substr(0, 5), "1,166");
}

TEST(BestimmenAnpassung, NormalgleichungenUndTransformierteFits)
{
    const TMatrix p{{0.5L, 3.1L}, {1, 2.2L}, {2, 5}, {3.5L, 7.9L}, {4, 8.1L}, {6, 13}};
    relativNah(R::trendGeradeY(p).parameter, {1.8960937499999999L, 1.1777343749999962L}, 1e-9L);
    relativNah(R::anpassungExponential(p).parameter, {0.3053491185496639L, 2.324890848974559L}, 1e-9L);
    relativNah(R::anpassungLogistisch(p).parameter, {1.0464453620605494L, 12.7545341778352L, 13.1L}, 1e-9L);
    relativNah(R::anpassungLogarithmus(p).parameter, {3.8068028652187178L, 3.7387923191506744L}, 1e-9L);
    relativNah(R::anpassungPotenziell(p).parameter, {0.64795219524658942L, 3.4223793146664301L}, 1e-9L);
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
        EXPECT_NEAR(static_cast<double>(zahl(a.abweichung)), f.abw, 1e-9 * f.abw);
        EXPECT_NEAR(static_cast<double>(zahl(a.korrelation)), f.r, 1e-9);
    }
}

TEST(BestimmenAnpassung, EinYWertNull)
{
    const TMatrix p{{1, 1.5L}, {2, 0}, {3, 2.5L}, {4, 4}, {5, 7.5L}};
    EXPECT_EQ(R::anpassungExponential(p).text,
              "Bei der exponentiellen Anpassung dürfen nur positive Funktionswerte auftreten");
    EXPECT_EQ(R::anpassungLogistisch(p).text,
              "Bei der logistischen Anpassung dürfen nur positive Funktionswerte auftreten");
    EXPECT_EQ(R::anpassungPotenziell(p).text,
              "Bei der potenziellen Anpassung dürfen nur positive x- und y-Werte auftreten");
    relativNah(R::trendGeradeY(p).parameter, {1.6000000000000005L, -1.7000000000000033L}, 1e-9L);
    relativNah(R::anpassungLogarithmus(p).parameter, {3.4177070542775101L, -0.17244886032030352L}, 1e-9L);
    const auto q = R::anpassungPolynom(p, 3);
    relativNah(q.parameter, {-0.16666666666666499L, 2.1428571428571295L, -6.1904761904761543L, 5.5999999999999712L},
               1e-9L);
    EXPECT_NEAR(static_cast<double>(zahl(q.korrelation)), 0.98592098680557483, 1e-9);
    EXPECT_EQ(R::anpassungLogarithmus({{-1, 1}, {2, 3}}).text,
              "Bei der logarithmischen Anpassung dürfen nur positive x-Werte auftreten");
}

TEST(BestimmenAnpassung, AlleXGleich)
{
    const TMatrix p{{2, 1}, {2, 3}, {2, 4}};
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
    EXPECT_FALSE(R::anpassungPolynom(p, 2).moeglich);
    // All y equal: the constant, correlation "1".
    const auto k = R::trendGeradeY({{1, 3}, {2, 3}, {4, 3}});
    EXPECT_EQ(k.text, "3");
    EXPECT_EQ(k.korrelation, "1");
}

// ---- natural splines ----

std::vector<long double> splineWerte(const TMatrix& punkte, int n = 50)
{
    std::vector<R::TPolynomUm> stuecke;
    EXPECT_EQ(R::erzeugeSplines(punkte, stuecke), "");
    EXPECT_EQ(stuecke.size(), punkte.size() - 1);
    std::vector<long double> w;
    const long double a = punkte.front()[0], b = punkte.back()[0];
    for (int i = 0; i < n; ++i) {
        const long double x = a + (b - a) * i / (n - 1);
        std::size_t s = 0;
        while (s + 1 < stuecke.size() && x > punkte[s + 1][0])
            ++s;
        w.push_back(stuecke[s].wert(x));
    }
    return w;
}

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
    TMatrix punkte{{2, 0}, {0, 0}, {1, 1}};
    ASSERT_TRUE(R::nachXSortieren(punkte));
    EXPECT_EQ(punkte, (TMatrix{{0, 0}, {1, 1}, {2, 0}}));
    relativNah(splineWerte(punkte), soll, 1e-8L);
    TMatrix doppelt{{1, 0}, {0, 0}, {1, 1}};
    EXPECT_FALSE(R::nachXSortieren(doppelt));
    std::vector<R::TPolynomUm> s;
    ASSERT_EQ(R::erzeugeSplines({{0, 0}, {1, 1}, {2, 0}}, s), "");
    EXPECT_EQ(R::polynomText(s[0], 0, 1, 1), "-0,5*x^3+1,5*x");
    EXPECT_EQ(R::polynomText(s[1], 1, 2, 1), "0,5*x^3-3*x^2+4,5*x-1");
}

TEST(BestimmenSplines, KollinearUndZwoelfPunkte)
{
    std::vector<long double> gerade;
    for (int i = 0; i < 50; ++i)
        gerade.push_back(1 + 6.0L * i / 49);
    relativNah(splineWerte({{0, 1}, {1, 3}, {2, 5}, {3, 7}}), gerade, 1e-8L);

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
    relativNah(splineWerte({{0, 1}, {0.5L, 2}, {1.5L, 0}, {2.5L, -1}, {3, 3}, {4.5L, 2.5L}, {5, 2}, {6, 4},
                            {7.5L, 1}, {8, 0}, {9, 0.5L}, {10, 2}}),
               soll, 1e-8L);
}

} // namespace

}  // namespace test_bestimmenAnpassungTest
