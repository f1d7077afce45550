/*
 * Drives the algebra tab through the program's real menus and buttons, with a recorder standing in
 * for the waits of a demonstration. One test fixes the texts and order of the algebra menu; the
 * other closes the window from inside a wait and checks that the demonstration ends in an orderly
 * way.
 */
#include "programmMitDiensten.h"

#include "calculus/AlgebraUnit.h"
#include "calculus/ui/algebraTab.h"
#include "platform/ui/labelededit.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gmock/gmock.h>

namespace test_AlgebraTest {

namespace {

// Separators become "-", so the expected list also fixes where the groups of the menu are divided.
std::vector<std::string> texte(QMenu* m)
{
    std::vector<std::string> t;
    for (QAction* a : m->actions())
        t.push_back(a->isSeparator() ? std::string("-") : a->text().toStdString());
    return t;
}

} // namespace

TEST_F(ProgrammMitDienstenTest, AlgebraMenuOffersEveryTaskInOrder)
{
    EXPECT_THAT(texte(form().MenueAlgebra),
                ::testing::ElementsAreArray({"Term/Gleichung/Ungleichung speichern", "Term/Gleichung/Ungleichung öffnen",
                                             "-", "Primfaktorzerlegung (Demonstration)", "Primzahlen im Intervall",
                                             "Teiler einer Zahl",
                                             "Größter gemeinsamer Teiler und kleinstes gemeinsames Vielfaches "
                                             "(Demonstration)",
                                             "Term vereinfachen und Termbaum zeichnen (Demonstration)",
                                             "Polynomdivision", "Partialbruchzerlegung mit quadratischen Nennern",
                                             "Faktorisieren von rationalen Termen",
                                             "Gleichung in einer Variablen lösen",
                                             "Kubische Gleichung mit Cardano lösen",
                                             "Gleichung mit einem Parameter lösen",
                                             "Ungleichung in einer Variablen lösen", "-",
                                             "Lineares Gleichungssystem - siehe Matrizen"}));
}

// Closing the window while a demonstration waits ends it: no further wait,
// the menus are free again and the computation finishes.
TEST_F(ProgrammMitDienstenTest, ClosingTheWindowEndsTheAlgebraDemonstrations)
{
    TForm1& f = form();
    TAlgebraTab* t = f.TabSheetAlgebra;
    for (QAction* aufgabe : {t->Primfaktorzerlegung, t->ggTUndkgv, t->Termbaum}) {
        SCOPED_TRACE(aufgabe->text().toStdString());
        // Shown again in each round, because the round before closed the window.
        f.show();
        aufgabe->trigger();
        // The tasks share the input fields: the term tree needs a term, the other two a number.
        // The second field is filled in every round, giving the pair 360 and 84.
        t->LabeledEditAlgebraEingabeTerm1->setText(aufgabe == t->Termbaum ? QStringLiteral("x*(x+1)")
                                                                           : QStringLiteral("360"));
        t->LabeledEditAlgebraEingabeTerm2->setText(QStringLiteral("84"));
        recorder.anzahlWarten = 0;
        bool gesperrt = false;
        // Runs inside the click below, while the demonstration waits. The menus are read before
        // close(), since closing frees them again.
        recorder.beimWarten = [&](int) {
            gesperrt = !f.MenueAlgebra->isEnabled() && !f.MenueMatrizen->isEnabled();
            f.close();
        };
        t->BitBtnAlgebraDemo->click();
        EXPECT_TRUE(gesperrt);
        // Exactly one wait: the one that closed the window. A demonstration that carried on step
        // by step would count more.
        EXPECT_EQ(recorder.anzahlWarten, 1);
        EXPECT_TRUE(f.MenueAlgebra->isEnabled());
        EXPECT_EQ(t->BitBtnAlgebraDemo->text(), QStringLiteral("Demonstration"));
        EXPECT_FALSE(algebraMethoden->demo);
    }
    // The term tree is the last round, so its result is still in the field: x*(x+1) multiplied out
    // to x^2+x, which shows that the computation ran to its end after the close.
    EXPECT_EQ(t->LabeledEditAlgebraErgebnisterm1->text(), QStringLiteral("x^2+x"));
}

}  // namespace test_AlgebraTest
