#include "analysisTabFixture.h"

#include "tests/loesungswegRegeln.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test_analysisLoesungswegRegelnTest {

namespace {

// A typical task of the analysis tab: the menu item, the fields typed and
// the button that shows its worked solution.
struct TAufgabe {
    const char* menue;
    std::vector<std::pair<const char*, std::string>> felder;
    const char* knopf = "BitBtnAnalysisLoesungsweg";
};

bool enthaelt(const std::vector<std::string>& zeilen, const std::string& teil)
{
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const std::string& z) { return z.find(teil) != std::string::npos; });
}

} // namespace

// The worked lines of curve sketches, zeros, extreme-value problems,
// integrals and limits by Taylor expansion keep the writing rules of the
// figure calculators: above all a blank after the ordinal dot of "1. Ableitung".
TEST_F(AnalysisTabTest, WorkedSolutionsKeepTheWritingRules)
{
    const std::vector<TAufgabe> aufgaben = {
        {"Funktionsuntersuchung", {{"LabeledEditFunktion", "x^3-3x"}}},
        {"Funktionsuntersuchung", {{"LabeledEditFunktion", "x^4-2x^2"}}},
        {"Funktionsuntersuchung", {{"LabeledEditFunktion", "(x^2-1)/(x-2)"}}},
        {"Funktionsuntersuchung", {{"LabeledEditFunktion", "x*e^(-x)"}}},
        {"Funktionsuntersuchung", {{"LabeledEditFunktion", "sqrt3(x^2)"}}},
        {"Funktionsuntersuchungnumerisch",
         {{"LabeledEditFunktion", "sin(x)+x/2"}, {"LabeledEditLinkeGrenze", "-3"}, {"LabeledEditRechteGrenze", "3"}}},
        {"Extremwerte", {{"LabeledEditFunktion", "x^3-6x^2+9x"}}},
        {"Nullstellen", {{"LabeledEditFunktion", "x^3-6x^2+11x-6"}}},
        {"Extremwertproblem",
         {{"LabeledEditFunktion", "w*l"},
          {"LabeledEditWeitereFunktion", "2w+2l=10"},
          {"LabeledEditFunktionsvariable", "w"},
          {"LabeledEditLinkeGrenze", "0"},
          {"LabeledEditRechteGrenze", "5"}}},
        {"Stammfunktion", {{"LabeledEditFunktion", "2x/(x^2+1)"}}},
        {"BestimmtesIntegral",
         {{"LabeledEditFunktion", "x^2-1"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "2"}}},
        {"Grenzwert", {{"LabeledEditFunktion", "sin(x)/x"}, {"EditGrenzwert", "0"}}},
        {"Grenzwert", {{"LabeledEditFunktion", "(e^x-1-x)/x^2"}, {"EditGrenzwert", "0"}}},
    };
    std::vector<std::string> alle;
    for (const TAufgabe& a : aufgaben) {
        SCOPED_TRACE(std::string(a.menue) + " " + a.felder.front().second);
        menuePunkt(a.menue);
        for (const auto& [feldName, text] : a.felder)
            tippen(feldName, text);
        klick(a.knopf);
        EXPECT_THAT(recorder.meldungen, testing::IsEmpty());
        recorder.meldungen.clear();
        const auto weg = zeilen("MemoAnalysisLoesungsweg");
        EXPECT_FALSE(weg.empty());
        for (const char* memo : {"MemoAnalysisLoesungsweg", "MemoAnalysisErgebnisse"})
            for (const std::string& z : zeilen(memo)) {
                EXPECT_EQ(loesungswegRegeln::verletzteRegel(z), "") << z;
                alle.push_back(z);
            }
    }
    // The sweep met the ordinals it is about.
    EXPECT_TRUE(enthaelt(alle, "der 1. Ableitung"));
    EXPECT_TRUE(enthaelt(alle, "der 2. Ableitung"));
}

// The rule itself: the ordinal dot wants its blank, a decimal number and a
// term do not count as ordinals.
TEST(LoesungswegRegeln, OrdinalDot)
{
    for (const char* falsch : {"Die Nullstellen der 1.Ableitung", "der n.Ableitung", "beim 2.Schritt",
                               "im 3.Quadranten", "die 2.Lösung"})
        EXPECT_EQ(loesungswegRegeln::verletzteRegel(falsch), "no blank after an ordinal dot") << falsch;
    for (const char* richtig : {"Die Nullstellen der 1. Ableitung", "der n. Ableitung", "x=2,5", "P1(1;2)",
                                "Ungültige Eingabe im Feld(2;2) - 2. Zeile und 2. Spalte -"})
        EXPECT_EQ(loesungswegRegeln::verletzteRegel(richtig), "") << richtig;
}

} // namespace test_analysisLoesungswegRegelnTest
