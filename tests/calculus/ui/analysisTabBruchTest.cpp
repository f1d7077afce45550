// The tab's choice of fractions reaches the results: the box "Ausgabe von
// Zahlen" is read when the term is built, for the algebraic zeros and
// intersections.

#include "analysisTabFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace test_analysisTabBruchTest {

using ::testing::ElementsAreArray;

TEST_F(AnalysisTabTest, FractionButtonWritesExactValuesAsFractions)
{
    const struct {
        const char* item;
        const char* f;
        const char* g;
        bool bruch;
        std::vector<std::string> memo;
    } faelle[] = {
        {"Nullstellen", "4x-3", "", false,
         {"Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:", "0,75"}},
        {"Nullstellen", "4x-3", "", true,
         {"Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:", "3/4"}},
        {"Nullstellen", "x-10^(-17)", "", true,
         {"Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:", "10^(-17)"}},
        {"Schnittpunkte", "4x", "3", true,
         {"Folgende/r Schnittpunkt/e wurde/n mit algebraischen Verfahren berechnet:", "S1(3/4;3)"}},
        {"Schnittpunkte", "x", "10^(-17)", true,
         {"Folgende/r Schnittpunkt/e wurde/n mit algebraischen Verfahren berechnet:", "S1(10^(-17);10^(-17))"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.item) + " " + f.f + (f.bruch ? " als Bruch" : ""));
        menuePunkt(f.item);
        ASSERT_TRUE(sichtbar("GroupBoxAnalysisZahlAusgabeWahl"));
        klick(f.bruch ? "RadioButtonAnalysisAusgabeBruch" : "RadioButtonAnalysisAusgabeDezimalzahl");
        tippen("LabeledEditFunktion", f.f);
        if (*f.g != '\0')
            tippen("LabeledEditWeitereFunktion", f.g);
        klick("BitBtnAnalysisBerechne");
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), ElementsAreArray(f.memo));
    }
    EXPECT_TRUE(recorder.meldungen.empty());
}

} // namespace test_analysisTabBruchTest
