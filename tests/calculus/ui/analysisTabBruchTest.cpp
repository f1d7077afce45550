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
        // a zero beside a fraction is not that fraction
        {"Nullstellen", "x-1,0000000001", "", true,
         {"Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:", "1,0000000001"}},
        {"Nullstellen", "x-0,9999999999", "", true,
         {"Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:", "0,9999999999"}},
        {"Nullstellen", "7x-2", "", true,
         {"Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:", "2/7"}},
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

// Integrals and areas in both forms. A typed polynomial over typed bounds
// has its integral computed exactly: the fraction it is (1/3), or its
// decimal rounded once where it is none; 10^(-17) is no rounding residue
// of 0 and keeps its digits. An integral of another term, and an area
// between zeros, is written as the decimal form writes it when it is too
// small for a fraction.
TEST_F(AnalysisTabTest, IntegralsAndAreasKeepTheirValueInTheFractionForm)
{
    const std::string integral = "Wert des bestimmten Integrals: ";
    const struct {
        const char* item;
        const char* f;
        const char* links;
        const char* rechts;
        bool bruch;
        std::string zeile;
    } faelle[] = {
        {"BestimmtesIntegral", "10^(-17)", "0", "1", true, integral + "10^(-17)"},
        {"BestimmtesIntegral", "10^(-17)", "0", "1", true, "Mittelwert: 10^(-17)"},
        {"BestimmtesIntegral", "10^(-17)", "0", "1", false, integral + "10^(-17)"},
        {"BestimmtesIntegral", "1E-17*x^2", "0", "3", true, integral + "9*10^(-17)"},
        {"BestimmtesIntegral", "x^2", "0", "1", true, integral + "1/3"},
        {"BestimmtesIntegral", "x^2", "0", "1", false, integral + "0,333333333333333"},
        {"BestimmtesIntegral", "x^2", "0", "3", true, integral + "9"},
        {"BestimmtesIntegral", "x^3-x", "-1", "2", true, integral + "9/4"},
        {"BestimmtesIntegral", "x^3-x", "-1", "1", true, integral + "0"},
        {"BestimmtesIntegral", "0,1*x", "0", "0,3", true, integral + "0,0045"},
        {"BestimmtesIntegral", "x", "0", "0,3", true, integral + "9/200"},
        // no fraction with a denominator up to 1000: the decimal
        {"BestimmtesIntegral", "x^2", "0", "1,1", true, integral + "0,443666666666667"},
        // 1/3 + 10^(-12) is not 1/3
        {"BestimmtesIntegral", "x^2+10^(-12)", "0", "1", true, integral + "0,333333333334333"},
        // terms and bounds that are not typed polynomials and numbers
        {"BestimmtesIntegral", "10^(-17)*cos(x)", "0", "pi/2", true, integral + "10^(-17)"},
        {"BestimmtesIntegral", "10^(-17)/x^2", "1", "2", true, integral + "5*10^(-18)"},
        {"BestimmtesIntegral", "1/x^2", "1", "2", true, integral + "1/2"},
        {"FlaechezwischenGraphundxAchse", "x^2-10^(-18)", "", "", true,
         "Fläche im Intervall [-10^(-9);10^(-9)] mit dem Inhalt 1,33333333333333*10^(-27)"},
        {"FlaechezwischenGraphundxAchse", "x^3-x", "", "", true, "Gesamtflächeninhalt: 1/2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.item) + " " + f.f + " [" + f.links + ";" + f.rechts + "]" +
                     (f.bruch ? " als Bruch" : ""));
        recorder.meldungen.clear();
        menuePunkt(f.item);
        ASSERT_TRUE(sichtbar("GroupBoxAnalysisZahlAusgabeWahl"));
        klick(f.bruch ? "RadioButtonAnalysisAusgabeBruch" : "RadioButtonAnalysisAusgabeDezimalzahl");
        tippen("LabeledEditFunktion", f.f);
        if (*f.links != '\0') {
            tippen("LabeledEditLinkeGrenze", f.links);
            tippen("LabeledEditRechteGrenze", f.rechts);
        }
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), ::testing::Contains(f.zeile));
    }
}

} // namespace test_analysisTabBruchTest
