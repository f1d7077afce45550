// The zeros tab on a polynomial typed with more digits than the solver's
// 80-bit values: two distinct zeros that share their rounded value are
// both listed, with the digits that tell them apart, and not called a
// multiple zero; a true multiple zero still is one.

#include "tests/calculus/analysisAufgabe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_nullstellenExaktTest {

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

const std::string mehrfach = "Es liegen mehrfache Nullstellen/Lösungen vor";

struct Ergebnis {
    std::vector<std::string> ergebnisse;
    std::vector<std::string> regeln;
};

Ergebnis nullstellen(const std::string& term)
{
    AnalysisAufgabe n(TBerechnungAnalysis::berechneNullstellen);
    n.a.texte["LabeledEditFunktion"] = term;
    EXPECT_TRUE(n.term(term)) << term;
    n.c.calcNullstellen(n.m);
    EXPECT_THAT(n.a.meldungen, ::testing::IsEmpty());
    return {n.a.ergebnisse, n.regeln()};
}

} // namespace

TEST(NullstellenExakt, DistinctZerosEqualInEightyBitsAreBothListed)
{
    const std::vector<std::string> zwei = {
        "Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:", "99999999999999999999",
        "10^20"};
    // the product, and the same polynomial multiplied out
    for (const char* term : {"(x-99999999999999999999)*(x-100000000000000000000)",
                             "x^2-199999999999999999999*x+9999999999999999999900000000000000000000"}) {
        SCOPED_TRACE(term);
        const Ergebnis e = nullstellen(term);
        EXPECT_THAT(e.ergebnisse, ElementsAreArray(zwei));
        EXPECT_THAT(e.regeln, Not(Contains(mehrfach)));
    }
}

TEST(NullstellenExakt, TrueMultipleZeroStaysOne)
{
    // the double zero 99999999999999999999 beside the simple zero 10^20
    const Ergebnis e = nullstellen("(x-99999999999999999999)^2*(x-100000000000000000000)");
    EXPECT_THAT(e.regeln, Contains(mehrfach));
    // and the simple zero of the same 80-bit value stays beside it
    EXPECT_THAT(e.ergebnisse, ElementsAreArray(std::vector<std::string>{
                                  "Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:",
                                  "99999999999999999999", "10^20"}));
    // with short numbers the solver merges as before ((x-2)^2*(x-3))
    const Ergebnis k = nullstellen("x^3-7*x^2+16*x-12");
    EXPECT_THAT(k.ergebnisse, ElementsAreArray(std::vector<std::string>{
                                  "Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:",
                                  "2", "3"}));
    EXPECT_THAT(k.regeln, Contains(mehrfach));
}

// A polynomial whose 80-bit coefficients have roots on the trial grid that
// the typed digits do not: x^3-3,00000000000000000003*x+2 showed -2; 1; 1.
// Its roots (mpmath) -2 - 6,7*10^(-21) and 1 -+ 10^(-10) come from the
// exact cubic at every scale, and the steps say so.
TEST(NullstellenExakt, TrialRootsAreDecidedOnTheTypedDigits)
{
    const struct {
        const char* term;
        std::vector<std::string> ergebnisse;
    } faelle[] = {
        {"x^3-3,00000000000000000003*x+2",
         {"Folgende 3 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:", "-2", "0,9999999999",
          "1,0000000001"}},
        {"x^3-0,00000000000000000300000000000000000003*x+0,000000000000000000000000002",
         {"Folgende 3 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:", "-2*10^(-9)",
          "9,999999999*10^(-10)", "1,0000000001*10^(-9)"}},
        {"x^3-3000000000000000000030000*x+2000000000000000000000000000000000000",
         {"Folgende 3 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:", "-2000000000000",
          "999999999900", "1000000000100"}},
        {"x^4-2*x^3-3,00000000000000000003*x^2+8,00000000000000000006*x-4",
         {"Folgende 4 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:", "-2", "0,9999999999",
          "1,0000000001", "2"}},
        // the simple root 1 beside the triple root of the same 80-bit value
        {"(x-1,00000000000000000002)^3*(x-1)",
         {"Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:", "1",
          "1,00000000000000000002"}},
        {"x^4-4,00000000000000000008*x^3+6,00000000000000000024*x^2-4,00000000000000000024*x+1,00000000000000000008",
         {"Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:", "1",
          "1,00000000000000000008"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const Ergebnis e = nullstellen(f.term);
        EXPECT_THAT(e.ergebnisse, ElementsAreArray(f.ergebnisse));
        EXPECT_THAT(e.regeln, Not(Contains("Es wurde die Lösung -2 gefunden")));
    }
    // the triple zero stays one zero of order 3
    EXPECT_THAT(nullstellen("(x-1,00000000000000000002)^3*(x-1)").regeln, Contains(mehrfach));
    EXPECT_THAT(nullstellen("x^3-3,00000000000000000003*x+2").regeln,
                Contains("daher wird die kubische Gleichung x^3-3,00000000000000000003*x+2=0 mit den Formeln "
                         "von Cardano gelöst"));
}

// The solver's zeros of a typed polynomial that 80 bits round alike are
// written with the digits that tell them apart, at every scale: a rational
// one with all its digits (a short one as before), an irrational one
// rounded once to the fewest digits that part it from the others
// (references from mpmath: sqrt(2) = 1,414213562373095048801688724209...,
// sqrt(2 + 10^(-26)) = 1,414213562373095048801688727745...).
TEST(NullstellenExakt, ZerosAlikeInEightyBitsShowTheirDigitsAtEveryScale)
{
    const std::string zwei = "Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:";
    const std::string vier = "Folgende 4 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:";
    const struct {
        const char* term;
        std::vector<std::string> ergebnisse;
    } faelle[] = {
        {"(x-1,00000000000000000002*10^(-9))^3*(x-10^(-9))", {zwei, "10^(-9)", "0,00000000100000000000000000002"}},
        {"(x-1000000000000,00000002)^3*(x-1000000000000)", {zwei, "1000000000000", "1000000000000,00000002"}},
        {"(x^2-2)*(x^2-2,00000000000000000000000001)",
         {vier, "-1,41421356237309504880168873", "-1,41421356237309504880168872", "1,41421356237309504880168872",
          "1,41421356237309504880168873"}},
        {"(x^2-2*10^(-18))*(x^2-2,00000000000000000000000001*10^(-18))",
         {vier, "-0,00000000141421356237309504880168873", "-0,00000000141421356237309504880168872",
          "0,00000000141421356237309504880168872", "0,00000000141421356237309504880168873"}},
        {"(x^2-2*10^24)*(x^2-2,00000000000000000000000001*10^24)",
         {vier, "-1414213562373,09504880168873", "-1414213562373,09504880168872", "1414213562373,09504880168872",
          "1414213562373,09504880168873"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const Ergebnis e = nullstellen(f.term);
        EXPECT_THAT(e.ergebnisse, ElementsAreArray(f.ergebnisse));
    }
}

// Polynomials of the solver's degrees with no zero on the trial grid that
// are neither cubic nor biquadratic are left to the trial search, which
// says it found nothing: typed with more digits than 80 bits hold, they
// get the same answer as their short twins, at every scale.
TEST(NullstellenExakt, LongDigitsWithoutTrialRootsAnswerAsTheirShortTwins)
{
    const struct {
        const char* lang;
        const char* kurz;
    } faelle[] = {
        {"x^4-2,00000000000000000001*x^2+x-0,3", "x^4-2*x^2+x-0,3"},
        {"x^4-2,00000000000000000001*10^(-18)*x^2+10^(-27)*x-3*10^(-37)",
         "x^4-2*10^(-18)*x^2+10^(-27)*x-3*10^(-37)"},
        {"x^4-2,00000000000000000001*10^24*x^2+10^36*x-3*10^47", "x^4-2*10^24*x^2+10^36*x-3*10^47"},
        {"(x^2-2,00000000000000000001)*(x^3+x-1,3)", "(x^2-2)*(x^3+x-1,3)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lang);
        AnalysisKlick lang(TBerechnungAnalysis::berechneNullstellen, f.lang, "-5", "5");
        AnalysisKlick kurz(TBerechnungAnalysis::berechneNullstellen, f.kurz, "-5", "5");
        EXPECT_EQ(lang.a.ergebnisse, kurz.a.ergebnisse);
        EXPECT_EQ(lang.a.meldungen, kurz.a.meldungen);
        EXPECT_LT(lang.sekunden, 1.0 * RechenUhr::langsamkeit);
    }
}

// Distinct zeros that 80 bits round alike are written with the digits that
// tell them apart in the curve sketch as well, and so is the saddle point
// at the triple zero; points of other kinds keep their rounded places.
TEST(NullstellenExakt, SketchListsCloseZerosApart)
{
    AnalysisKlick k(TBerechnungAnalysis::berechneUntersuchung, "(x-1,00000000000000000002)^3*(x-1)", "-5", "5");
    EXPECT_THAT(k.a.loesungsweg, ::testing::IsSupersetOf({"(1;0) Schnittpunkt mit der x-Achse",
                                                          "(1,00000000000000000002;0) Schnittpunkt mit der x-Achse",
                                                          "(1,00000000000000000002;0) Sattelpunkt (Rechtskurve in "
                                                          "Linkskurve)",
                                                          "(1;-1,6875*10^(-80)) Tiefpunkt"}));
    EXPECT_LT(k.sekunden, 1.0 * RechenUhr::langsamkeit);
}

// Zeros that pile up about a pole of an inner term are endlessly many: the
// ones found are listed, and a line says that there are more and where
// they pile up; a term without a pole gets no such line.
TEST(NullstellenExakt, ZerosPilingUpAtAPoleAreSaidToBeEndlesslyMany)
{
    const Ergebnis e = nullstellen("cos(1/(x-2))");
    ASSERT_FALSE(e.ergebnisse.empty());
    EXPECT_EQ(e.ergebnisse.back(),
              "Es gibt unendlich viele weitere Nullstellen: sie häufen sich bei x=2 - siehe Lösungsweg");
    EXPECT_THAT(nullstellen("cos(2*x-1)").ergebnisse, Not(Contains(::testing::HasSubstr("unendlich viele"))));
}

} // namespace test_nullstellenExaktTest
