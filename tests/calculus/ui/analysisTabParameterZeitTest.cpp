// The curve sketch of a family through the analysis tab: a family whose
// work runs past the click's budget ends within a second with the step
// named that ran out of work, and the points of an ordinary family are
// still found under it.

#include "analysisTabFixture.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_analysisTabParameterZeitTest {

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// (x-t-1)*(x-t-2)*...*(x-t-n)
std::string produkt(int n)
{
    std::string t;
    for (int i = 1; i <= n; ++i)
        t += (i > 1 ? "*" : "") + std::string("(x-t-") + std::to_string(i) + ")";
    return t;
}

class ParameterZeitTest : public AnalysisTabTest {
protected:
    // The compute click of the family sketch for term; its processor time.
    double rechnen(const std::string& term)
    {
        menuePunkt("FunktionsuntersuchungParameter");
        tippen("LabeledEditFunktion", term);
        tippen("LabeledEditFunktionsvariable", "x");
        recorder.meldungen.clear();
        const auto start = RechenUhr::now();
        klick("BitBtnAnalysisBerechne");
        return std::chrono::duration<double>(RechenUhr::now() - start).count();
    }
    // Whether the click, in a child process under a guard of processor
    // time, ends within a second with exactly the message meldung.
    void inZeit(const std::string& term, const std::string& meldung)
    {
        SCOPED_TRACE(term);
        const auto begrenzt = [&] {
            const rlim_t s = 3 * RechenUhr::langsamkeit;
            const rlimit grenze{s, s};
            setrlimit(RLIMIT_CPU, &grenze);
            const double sekunden = rechnen(term);
            const bool gemeldet = recorder.meldungen == std::vector<std::string>{meldung};
            std::exit(gemeldet && sekunden <= 1.0 * RechenUhr::langsamkeit ? 0 : 1);
        };
        EXPECT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
    }
};

const std::string arbeitsGrenze =
    "Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte als erlaubt (der Term ist zu aufwendig, "
    "nicht zu lang)";

// The zeros of f' of this family were sought for about three seconds.
TEST_F(ParameterZeitTest, ZerosOfTheDerivativeOfAPowerOfDegree500EndInTime)
{
    inZeit("1/((x-t-2)*((x-t-0,7)^500*(x-t+0,3)^500-(x-t)))",
           "Fehler beim Lösen der Gleichung f'(x)=0: " + arbeitsGrenze);
}

// Sixteen factors were multiplied out for the zeros and the first
// derivative for about two seconds; neither gave an answer, and then the
// zeros ran out of the click's work and none was listed. The zeros are
// now sought in the factors as typed: all sixteen are listed, and the
// click ends in time with the reason the derivative gives.
TEST_F(ParameterZeitTest, ZerosOfAProductOfSixteenFactorsAreListedInTime)
{
    const std::string ableitung = "Fehler bei der 1. Ableitung: Der Term enthält zu viele Elemente - mehr als 100";
    inZeit(produkt(16), ableitung);
    rechnen(produkt(16));
    EXPECT_THAT(recorder.meldungen, ElementsAre(ableitung));
    const std::vector<std::string> weg = zeilen("MemoAnalysisLoesungsweg");
    EXPECT_THAT(weg, Contains("Folgende 16 Nullstellen wurden ermittelt:"));
    for (int i = 1; i <= 16; ++i)
        EXPECT_THAT(weg, Contains("t+" + std::to_string(i)));
    // a product of two factors keeps its zeros as well
    rechnen("(x-t)*(x+2)");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains("Folgende 2 Nullstellen wurden ermittelt:"));
}

// The square of (x-t)^1000+x, multiplied out for the derivatives by the
// simplifier's reading of polynomials, was done outside the click's budget,
// its 10^6 pairs of monomials hashed in a map as large as they are: 1,6 s
// of processor time. Its products now count to the budget, and sum over
// packed exponents (the 80-bit square about 10^-2 s instead of 0,23 s, the
// exact one about 0,1 s instead of 0,45 s).
TEST_F(ParameterZeitTest, APowerOfDegree1000EndsInTime)
{
    inZeit("1/((x-t)^1000+x)", "Fehler bei der 2. Ableitung: " + arbeitsGrenze);
}

// A family within the budget keeps its points and has no message.
TEST_F(ParameterZeitTest, AnOrdinaryFamilyIsSketchedInFull)
{
    EXPECT_LE(rechnen("x^3-3*t*x"), 1.0 * RechenUhr::langsamkeit);
    EXPECT_TRUE(recorder.meldungen.empty());
    const std::vector<std::string> weg = zeilen("MemoAnalysisLoesungsweg");
    EXPECT_THAT(weg, Contains("Folgende Punkte mit einer horizontalen Tangente wurden ermittelt:"));
    EXPECT_THAT(weg, Contains("Folgender möglicher Wendepunkt (2. Ableitung=0) wurde ermittelt:"));
}

} // namespace

} // namespace test_analysisTabParameterZeitTest
