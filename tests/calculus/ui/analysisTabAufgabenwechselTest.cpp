#include "analysisTabFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace test_analysisTabAufgabenwechselTest {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// A task starts from its own input: what the task before found about its
// term (its definition gaps, marked points, segments, the points of a
// sketch with a parameter) is gone when the next task runs, whatever the
// order of the two.
class AnalysisTabAufgabenwechsel : public AnalysisTabTest {
protected:
    static constexpr const char* lueckenKopf = "Folgende Definitionslücke/n konnte/n ermittelt werden:";
    static constexpr const char* keineLuecke = "Es konnte keine Definitionslücke ermittelt werden:";

    // One task: the menu item, the term, the button.
    void aufgabe(const char* item, const std::string& term, const char* knopf = "BitBtnAnalysisBerechne")
    {
        menuePunkt(item);
        tippen("LabeledEditFunktion", term);
        klick(knopf);
    }
    // The gap positions that the result memo lists after its head line.
    std::vector<std::string> gelisteteLuecken() const
    {
        const std::vector<std::string> z = zeilen("MemoAnalysisErgebnisse");
        std::vector<std::string> stellen;
        bool danach = false;
        for (const std::string& s : z) {
            if (s == lueckenKopf) {
                danach = true;
                continue;
            }
            if (danach && !s.empty() && (s[0] == '-' || (s[0] >= '0' && s[0] <= '9')))
                stellen.push_back(s);
            else
                danach = false;
        }
        return stellen;
    }
};

// The antiderivative after a curve sketch of a rational function, the
// derivative after a plot that marked the removable gaps, and a plot after
// a numeric sketch with its numerically found gap.
TEST_F(AnalysisTabAufgabenwechsel, TheNextTaskListsOnlyTheGapsOfItsOwnTerm)
{
    aufgabe("Funktionsuntersuchung", "(x^2-1)/(x-2)");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"),
                Contains(HasSubstr("Definitionslücke/n liegt/liegen bei: 2")));
    aufgabe("Stammfunktion", "3x^2+2x");
    EXPECT_FALSE(feld("LabeledEditAufleitung").empty());
    EXPECT_THAT(gelisteteLuecken(), ::testing::IsEmpty());
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Not(Contains(lueckenKopf)));
    EXPECT_TRUE(methoden.listeVonLuecken.empty());

    menuePunkt("Plotterfx");
    tab.RadioButtonHebbarJaAlgebraisch->setChecked(true);
    tippen("LabeledEditFunktion", "1/(x+3)");
    klick("BitBtnAnalysisZeichne");
    EXPECT_THAT(gelisteteLuecken(), ::testing::ElementsAre("-3"));
    aufgabe("Ableiten", "x^3");
    EXPECT_EQ(feld("LabeledEditAbleitung1"), "3*x^2");
    EXPECT_THAT(gelisteteLuecken(), ::testing::IsEmpty());
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Not(Contains(lueckenKopf)));

    menuePunkt("Funktionsuntersuchungnumerisch");
    tippen("LabeledEditFunktion", "1/(x-1)");
    tippen("LabeledEditLinkeGrenze", "-5");
    tippen("LabeledEditRechteGrenze", "5");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains(HasSubstr("Definitionslücke/n liegt/liegen bei: 1")));
    menuePunkt("Plotterfx");
    tab.RadioButtonHebbarnein->setChecked(true);
    tippen("LabeledEditFunktion", "x^2");
    klick("BitBtnAnalysisZeichne");
    EXPECT_THAT(gelisteteLuecken(), ::testing::IsEmpty());
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(keineLuecke));
}

// The derivatives that a task does not compute are none, not those of the
// function before.
TEST_F(AnalysisTabAufgabenwechsel, ADerivativeNotComputedIsNotTheOneBefore)
{
    aufgabe("Funktionsuntersuchung", "x^4-x^2");
    ASSERT_NE(methoden.zweiterTermTree, nullptr);
    ASSERT_NE(methoden.dritterTermTree, nullptr);
    menuePunkt("Ableiten");
    tab.SpinEditAbleitungen->setValue(1);
    tab.SpinEditAbleitungenChange();
    tippen("LabeledEditFunktion", "x^2");
    klick("BitBtnAnalysisBerechne");
    EXPECT_EQ(feld("LabeledEditAbleitung1"), "2*x");
    EXPECT_EQ(methoden.zweiterTermTree, nullptr);
    EXPECT_EQ(methoden.dritterTermTree, nullptr);
}

} // namespace test_analysisTabAufgabenwechselTest
