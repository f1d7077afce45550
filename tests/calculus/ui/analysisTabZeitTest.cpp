// Nested tangents through the analysis tab: the gaps of x*tan(tan(...)),
// each denominator a periodic equation in the one inside it, were sought
// for minutes. The clicks now end with an answer or a message, and the
// gaps of ordinary trigonometric terms are listed in full as before.

#include "analysisTabFixture.h"
#include "core/simptermclss.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace test_analysisTabZeitTest {

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// vorn followed by n nested tan around x.
std::string tangenten(const std::string& vorn, int n)
{
    std::string t = "x";
    for (int i = 0; i < n; ++i)
        t = "tan(" + t + ")";
    return vorn + t;
}

const std::string arbeitsGrenze =
    "Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte als erlaubt (der Term ist zu aufwendig, "
    "nicht zu lang)";
const std::string unvollstaendig = "Daher können evtl. nicht alle Definitionslücken bestimmt werden";

class TangensZeitTest : public AnalysisTabTest {
protected:
    // The compute click of the task item for term; its processor time.
    double rechnen(const char* item, const std::string& term, bool schar = false)
    {
        menuePunkt(item);
        tippen("LabeledEditFunktion", term);
        if (schar)
            tippen("LabeledEditFunktionsvariable", "x");
        recorder.meldungen.clear();
        const auto start = RechenUhr::now();
        klick("BitBtnAnalysisBerechne");
        return std::chrono::duration<double>(RechenUhr::now() - start).count();
    }
    // Whether the click, in a child process under a guard of processor
    // time, ends within sekunden with exactly the message meldung.
    void inZeit(const char* item, const std::string& term, const std::string& meldung, double sekunden,
                bool schar = false)
    {
        SCOPED_TRACE(term);
        const auto begrenzt = [&] {
            const rlim_t s = static_cast<rlim_t>(3 * sekunden) * RechenUhr::langsamkeit;
            const rlimit grenze{s, s};
            setrlimit(RLIMIT_CPU, &grenze);
            const double dauer = rechnen(item, term, schar);
            const bool gemeldet = recorder.meldungen == std::vector<std::string>{meldung};
            std::exit(gemeldet && dauer <= sekunden * RechenUhr::langsamkeit ? 0 : 1);
        };
        EXPECT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
    }
};

// Five nested tan were sought for 14 s. The solver's periodic families of
// each level now end within its bound of examined equations; where a
// denominator's solve runs out of its work, the search stops there and
// says that the gaps may not be all. The click takes about 0,3 s of
// processor time on a busy machine (was 1 to 2 s, most of it the solver
// sorting its solutions anew after each periodic family).
TEST_F(TangensZeitTest, DerivativeOfFiveNestedTangentsEndsWithItsGaps)
{
    EXPECT_LE(rechnen("Ableiten", tangenten("x*", 5)), 1.0 * RechenUhr::langsamkeit);
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_FALSE(feld("LabeledEditAbleitung1").empty());
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains("-1,5707963267949"));
}

// Six nested tan: the gaps of the five inner levels, and the note that
// not all may be found (the derivative itself runs out of its work). The
// denominator of the sixth level, cos of the fifth written as sin/cos, was
// solved for half a minute within its work. About 0,4 s of processor time
// on a busy machine (was 1,2 s, most of it in the fifth level's families).
TEST_F(TangensZeitTest, DerivativeOfSixNestedTangentsStopsBeforeTheSixthLevel)
{
    EXPECT_LE(rechnen("Ableiten", tangenten("x*", 6)), 1.0 * RechenUhr::langsamkeit);
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Fehler bei der 1. Ableitung: " + arbeitsGrenze});
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains("1,56698425081529"));
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains(unvollstaendig));
}

// Fifteen nested tan: refused as too long, now before its gaps are sought
// (they took 3 s of the 3,5 s), and the simplification before that check
// ends once tan written as sin/cos has made the term far too large (it
// went on for a second and a half).
TEST_F(TangensZeitTest, DerivativeOfFifteenNestedTangentsEndsWithAMessage)
{
    inZeit("Ableiten", tangenten("x*", 15), "Der Term darf höchstens 100 Elemente (ohne Klammern) enthalten ", 1);
}

// The curve sketch ends with the step that ran out of the work named. It
// takes 2 to 3 s of processor time on a busy machine (was 2,4 to 4,5 s;
// the fifth level's gaps now take a tenth of their second, the solver no
// longer sorting its solutions anew after each periodic family). The
// preparation and the sketch share one budget, counted in frames of the
// simplifier; what is left over a second is not counted in them: writing
// tan as sin/cos doubles the term with each level (the gaps and the
// derivative each do it), and a frame of such a term costs far more than
// one of a school term. The bound is what was reached, not a second.
TEST_F(TangensZeitTest, CurveSketchOfFifteenNestedTangentsNamesTheStepThatRanOut)
{
    inZeit("Funktionsuntersuchung", tangenten("x*", 15), "Fehler bei der 1. Ableitung: " + arbeitsGrenze, 6);
}

// The family sketch ends with its first derivative named: the display's
// simplification has a tenth of the click's budget, the term with tan
// written as sin/cos is refused by its size before its quotients are
// turned into products, and the derivative of what is left is too long.
// About 1 s of processor time on a busy machine (was 3,5 s, ending with
// the simplification out of its work); the bound is what was reached.
TEST_F(TangensZeitTest, FamilySketchOfFifteenNestedTangentsNamesTheStepThatRanOut)
{
    inZeit("FunktionsuntersuchungParameter", tangenten("t*", 15),
           "Fehler bei der 1. Ableitung: Der Term enthält zu viele Elemente - mehr als 100", 3, true);
}

// The sketch shares the click's budget with the preparation of its term:
// where nothing is left of it when the sketch begins, no step of it is
// begun and the message names the first one.
TEST_F(TangensZeitTest, CurveSketchWithoutWorkLeftNamesItsFirstStep)
{
    const TSimpTermTree::TAufgabenArbeit verbraucht(0);
    rechnen("Funktionsuntersuchung", "x^2-1");
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Fehler beim Vereinfachen des Funktionsterms: " + arbeitsGrenze});
    EXPECT_TRUE(feld("LabeledEditAbleitung1").empty());
}

// Ordinary trigonometric terms keep their gaps, all of them, without the
// note that some may be missing.
TEST_F(TangensZeitTest, OrdinaryTrigonometricTermsKeepTheirFullGapLists)
{
    const std::vector<std::string> kopf{"Folgende Definitionslücke/n konnte/n ermittelt werden:"};
    const struct {
        const char* term;
        std::vector<std::string> luecken;
    } faelle[] = {
        {"tan(x)", {"-1,5707963267949", "1,5707963267949"}},
        {"x*tan(x)", {"-1,5707963267949", "1,5707963267949"}},
        {"tan(2x)+1", {"-0,785398163397448", "0,785398163397448"}},
        {"tan(tan(x))", {"-1,5707963267949", "1,56698425081529", "1,5707963267949", "1,57460840277451"}},
        {"x*tan(tan(x))", {"-1,5707963267949", "1,56698425081529", "1,5707963267949", "1,57460840277451"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        EXPECT_LE(rechnen("Ableiten", f.term), 1.0 * RechenUhr::langsamkeit);
        EXPECT_TRUE(recorder.meldungen.empty());
        std::vector<std::string> erwartet = kopf;
        erwartet.insert(erwartet.end(), f.luecken.begin(), f.luecken.end());
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), ElementsAreArray(erwartet));
        EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Not(Contains(unvollstaendig)));
    }
}

} // namespace

} // namespace test_analysisTabZeitTest
