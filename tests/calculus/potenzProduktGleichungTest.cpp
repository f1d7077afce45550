// Equations k*(a*x+b)^n*(c*x+d)^m = C of degree 1000 in the algebra tab:
// solved on the pieces where the product is monotone, within a click, with
// the solutions rounded once from their exact signs. Multiplied out, the
// work ran out and the click ended with a message after 0,66 s.

#include "algebraFixture.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/rechenUhr.h"

#include "symbolic/solvetermclss.h"

#include "core/baseClss.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_potenzProduktGleichungTest {

using B = TBerechnungAlgebra;

// The solutions of the solver the algebra tab uses, with its switches.
std::vector<long double> loesungen(const std::string& gleichung, std::vector<std::string>* schritte = nullptr)
{
    TOption o;
    o.quotientInProduktVerwandeln = true;
    o.ausmultiplizieren = true;
    TSolveTermTree t(gleichung, o);
    t.build();
    t.solve(false, TZahlDarstellung::alsDezimalZahl);
    std::vector<long double> w;
    if (!t.noError())
        return w;
    for (int i = 0; i < t.loesungsListe.count(); ++i)
        w.push_back(static_cast<const TExtended*>(t.loesungsListe.getElemN(i))->getValue());
    if (schritte != nullptr)
        for (int i = 0; i < t.solveRegelliste.count(); ++i)
            schritte->push_back(static_cast<const TString*>(t.solveRegelliste.getElemN(i))->getValue());
    return w;
}

// within a few units in the last place of the reference
bool nahe(long double x, long double ref)
{
    return std::fabs(x - ref) <= 4 * std::fabs(ref) * 0x1p-63L;
}

struct TFall {
    const char* gleichung;
    std::vector<long double> loesungen; // mpmath, 60 digits
};

// References from mpmath at 60 digits (bisection of the logarithmic form on
// each monotone piece).
const TFall faelle[] = {
    {"(x-0,7)^600*(x+1,3)^400=1",
     {-1.588794992188486112063682L, -0.6893906833349339174894932L, -0.3L, 1.237518976175725791670066L}},
    {"(x-0,7)^300*(x+1,3)^700=1",
     {-1.957756185750970790527354L, -0.3L, 0.4165587030739625214104804L, 0.8649293564834388588253205L}},
    {"(x-0,7)^600*(x+1,3)^400=10^(-9)",
     {-1.576447971011622328903523L, -0.7639353942086786313224458L, -0.2148031451207715764223191L,
      1.221471548840014974960342L}},
    {"(x-0,7)^600*(x+1,3)^400=10^12", {-1.605993899949865180493482L, 1.259608501956451900640106L}},
    {"(x-0,7)^600*(x+1,3)^400=1,2345678901234567890123",
     {-1.588922942431288376095806L, -0.6884439837262759345967579L, -0.3010563946442777644819448L,
      1.237684416630833827453596L}},
    // three zeros: the points between them, where |f| is largest, are
    // enclosed by halving on the sign of the logarithmic derivative
    {"(x-0,7)^300*(x+1,3)^400*(x-2)^300=1",
     {-1.5145964136098550051L, -1.0066979074110692807L, 0.39152913002737387854L, 1.0344329170162007549L,
      1.7984642558838888293L, 2.134524991549402916L}},
    {"(x-1)^11*(x+1)^10*x^3=-0,001", {0.10802990160881256397L, 0.59976088214458414361L}},
    // the same solutions in units of 10^(-9) and of 10^12
    {"(1000000000*x-0,7)^600*(1000000000*x+1,3)^400=1",
     {-1.588794992188486112063682e-9L, -0.6893906833349339174894932e-9L, -0.3e-9L,
      1.237518976175725791670066e-9L}},
    {"(0,000000000001*x-0,7)^600*(0,000000000001*x+1,3)^400=1",
     {-1.588794992188486112063682e12L, -0.6893906833349339174894932e12L, -0.3e12L,
      1.237518976175725791670066e12L}},
};

TEST(PotenzProduktGleichung, SolutionsAgreeWithMpmath)
{
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        const std::vector<long double> x = loesungen(f.gleichung);
        ASSERT_EQ(x.size(), f.loesungen.size());
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_TRUE(nahe(x[i], f.loesungen[i])) << static_cast<double>(x[i]);
    }
}

// Between 0 and 1, |f| stays below 5: the ends of the enclosure of its
// largest value bound it, and the equation has no solution (it was left
// undecided before).
TEST(PotenzProduktGleichung, NoSolutionWhereTheProductStaysBelowTheNumber)
{
    std::vector<std::string> schritte;
    EXPECT_TRUE(loesungen("(x-1)^11*(x+1)^10*x^3=-5", &schritte).empty());
    EXPECT_THAT(schritte, ::testing::Contains("f nimmt den Wert -5 nicht an: Die Gleichung hat keine Lösung"));
}

class PotenzProduktKlick : public AlgebraFixture {
protected:
    void klick(const std::string& eingabe)
    {
        waehle(B::berechneGleichungLoesen);
        tab.meldungen.clear();
        if (baue(eingabe))
            c.calcGleichungloesen(m);
    }
};

// The click runs in a child process held to 3 s of processor time (the
// machine of the suite is two or three times slower than a quiet one,
// where it takes a few hundredths), then once more here for its lines.
TEST_F(PotenzProduktKlick, AnswersWithTheSolutionsWithinASecond)
{
    for (const char* eingabe : {"(x-0,7)^600*(x+1,3)^400=1", "(x-0,7)^300*(x+1,3)^700=1",
                                "(x-0,7)^600*(x+1,3)^400=10^12"}) {
        SCOPED_TRACE(eingabe);
        const auto begrenzt = [&] {
            const rlim_t sekunden = 3 * RechenUhr::langsamkeit;
            const rlimit grenze{sekunden, sekunden};
            setrlimit(RLIMIT_CPU, &grenze);
            klick(eingabe);
            std::exit(tab.meldungen.empty() ? 0 : 1);
        };
        ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
    }
    klick("(x-0,7)^600*(x+1,3)^400=1");
    EXPECT_THAT(tab.meldungen, ::testing::IsEmpty());
    EXPECT_THAT(tab.memo, ::testing::Contains("-0,3"));
}

// The numeric curve sketch of 1/((x-2)*((x-0,7)^500*(x+0,3)^500-x)) read
// the coefficients of its denominator of degree 1001 eight times (to see
// that the term is one fraction, and for the degree rules at minus and at
// plus infinity each), a third of the click. It lists the gaps, among
// them 0,21^500 (the denominator's value at 0 is -2*0,21^500), and the
// limits 0 on both sides, in a child process held to 3 s of processor
// time.
TEST(PotenzProduktSkizze, NumericSketchOfADenominatorOfDegree1001EndsInTime)
{
    const std::string term = "1/((x-2)*((x-0,7)^500*(x+0,3)^500-x))";
    const auto begrenzt = [&] {
        const rlim_t sekunden = 3 * RechenUhr::langsamkeit;
        const rlimit grenze{sekunden, sekunden};
        setrlimit(RLIMIT_CPU, &grenze);
        const AnalysisKlick k(TBerechnungAnalysis::berechneUntersuchungNumerisch, term, "-10", "10");
        std::exit(k.hat("1,31828118568424") ? 0 : 1);
    };
    ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
    const AnalysisKlick k(TBerechnungAnalysis::berechneUntersuchungNumerisch, term, "-10", "10");
    // (the kinds of the two gaps beyond the exact fraction's reach are not
    // guessed from values beside them: the denominator changes its sign
    // around each and its derivative, -1 and 1472,4 there by mpmath, is
    // not 0 near them)
    EXPECT_TRUE(k.hat("Definitionslücke/n liegt/liegen bei: 1,28720395937056*10^(-339) (Polstelle mit "
                      "Vorzeichenwechsel) ; 1,31828118568424 (Polstelle mit Vorzeichenwechsel) ; 2 (Polstelle mit "
                      "Vorzeichenwechsel)"));
    EXPECT_TRUE(k.hat(term + " strebt für x gegen minus unendlich gegen 0"));
    EXPECT_TRUE(k.hat(term + " strebt für x gegen plus unendlich gegen 0"));
}

} // namespace test_potenzProduktGleichungTest
