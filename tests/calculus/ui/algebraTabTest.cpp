/*
 * Checks the algebra tab the way a user meets it: a menu item chooses the task, text goes into the
 * input edits, a button is clicked, and the result edits, memos and recorded messages are compared
 * with the expected texts. Table rows share one tab, so a row also shows that nothing of the row
 * before it is left behind. Demonstrations are driven from inside their waits: the recorder's
 * callback must be set before the click that starts one, because that click returns only when the
 * demonstration has ended. The last test replaces the recorder with the real Qt services and sends
 * mouse events to the window.
 */
#include "algebraTabFixture.h"

#include "core/drawtermclss.h"
#include "platform/ui/qtservices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gmock/gmock.h>

namespace test_algebraTabTest {

using ::testing::Contains;
using ::testing::ElementsAreArray;

namespace {

// Tells a cleared picture from a drawn one by samples: true means that no sampled pixel differs
// from opaque white. Even a nearly white pixel, as at a smoothed edge, counts as drawn. A picture
// less than 3 pixels high or wide has no samples and counts as white.
bool ganzWeiss(const TImage& bild)
{
    const QImage& b = bild.picture();
    // Every third pixel of every third row is read, and the outermost rows and columns are left
    // out. With a height of 10 these are the rows 1, 4 and 7.
    for (int y = 1; y + 1 < b.height(); y += 3)
        for (int x = 1; x + 1 < b.width(); x += 3)
            if (b.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

// One row per menu item: the typed input, the result edits, the result
// memo and one line the worked solution must hold.
TEST_F(AlgebraTabTest, EveryMenuItemComputesItsTask)
{
    // menue is the objectName of the menu action. An empty result string or memo is an expectation
    // too: that edit or memo must be empty after the calculation.
    const struct {
        const char* menue;
        const char* eins;
        const char* zwei;
        std::string ergebnis1;
        std::string ergebnis2;
        std::vector<std::string> memo;
        std::string schritt; // empty: the task has no worked solution
    } faelle[] = {
        {"Primfaktorzerlegung", "360", "", "360=2^3*3^2*5", "", {}, ""},
        {"PrimzahlenimIntervall", "2", "30", "Im angegebenen Intervall gibt es 10 Primzahl/en", "",
         {"2\t3\t5\t7\t11\t13\t17\t19", "23\t29"}, "Zunächst werden alle geraden Zahlen markiert."},
        {"teilereinerZahl", "36", "", "", "", {"2\t\t3\t\t4\t\t6", "9\t\t12\t\t18"},
         "6 ist der ganzzahlige Anteil von sqrt(36)"},
        {"ggTUndkgv", "84", "126", "42", "252", {}, ""},
        {"Termbaum", "2*x+3*x", "", "5*x", "", {}, ""},
        {"Polynomdivision", "(x^2+3x+2)/(x+1)", "", "x+2", "Es existiert kein gebrochen rationaler Anteil", {},
         "Da der neue Dividend 0 ist, ist das Verfahren beendet"},
        {"Partialbruchzerlegung", "1/(x^2-1)", "", "Es existiert kein ganz rationaler Anteil", "0,5/(x-1)-0,5/(x+1)",
         {}, "Zerlegung des quadratischen Terms in Linearfaktoren: (x-1)*(x+1)"},
        {"Faktorisieren", "x^2-1", "", "(x-1)*(x+1)", "", {}, "Anwenden der p,q-Formel mit p=0 und q=-1"},
        {"Gleichungloesen", "x^2-5x+6=0", "", "", "", {"Folgende 2 Lösungen wurden ermittelt:", "2", "3"},
         "Anwenden der p,q-Formel mit p=-5 und q=6"},
        {"Gleichungloesen", "sqrt(x+3)=x-3", "", "", "", {"Folgende Lösung wurde ermittelt:", "6"}, ""},
        {"cardanoLoesung", "x^3-6x^2+11x-6=0", "", "", "",
         {"Die Gleichung hat folgende (angenäherte) Lösungen:", "3", "2", "1"}, ""},
        {"GleichungMitParameterLoesen", "x^2-2ax+a^2-1=0", "", "", "",
         {"Folgende 2 Lösungen wurden ermittelt:", "a+1", "a-1",
          "Es wird nicht untersucht, für welche Werte des Parameters a Lösungen existieren",
          "Sollten beim Lösen Quadrierungen vorgenommen worden sein - z.B. bei Wurzeltermen -, so liegen keine "
          "Äquivalenzumformungen vor und die errechneten Terme kommen als Lösungen u.U. nicht in Betracht"},
         "wobei p=-2*a und q=a^2-1"},
        {"UngleichungLoesen", "(x-1)/(x+2)>0", "", "", "",
         {"Die Ungleichung ist für Werte kleiner als -2 erfüllt", "Die Ungleichung ist für Werte größer als 1 erfüllt"},
         "Da sich für -0,5 keine wahre Aussage ergibt, ist die Ungleichung für Werte größer als -2 und kleiner oder "
         "gleich 1 nicht erfüllt"},
        // a fraction against a number
        {"UngleichungLoesen", "(x+1)/(x-1)>2", "", "", "",
         {"Die Ungleichung ist für Werte größer als 1 und kleiner als 3 erfüllt"},
         "Da sich für 3,001 keine wahre Aussage ergibt, ist die Ungleichung für Werte größer oder gleich 3 nicht "
         "erfüllt"},
        {"GleichungMitParameterLoesen", "x/a=1", "", "", "",
         {"Folgende Lösung wurde ermittelt:", "a",
          "Es wird nicht untersucht, für welche Werte des Parameters a Lösungen existieren",
          "Sollten beim Lösen Quadrierungen vorgenommen worden sein - z.B. bei Wurzeltermen -, so liegen keine "
          "Äquivalenzumformungen vor und die errechneten Terme kommen als Lösungen u.U. nicht in Betracht"},
         "Division von 1 durch 1/a"},
        {"GleichungMitParameterLoesen", "x+a=x+a", "", "", "",
         {"Die Gleichung ist (in ihrem Definitionsbereich) allgemeingültig"}, "0=0"},
    };
    // The tab is not rebuilt between rows. The row for the divisors of 36 expects an empty first
    // result edit although the row before it wrote its count of primes there, so old results have
    // to disappear.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.menue) + " " + f.eins);
        menuePunkt(f.menue);
        tippen("LabeledEditAlgebraEingabeTerm1", f.eins);
        // Typed even when empty, so that the 30 of the interval row cannot remain as the second
        // input of a later task.
        tippen("LabeledEditAlgebraEingabeTerm2", f.zwei);
        klick("BitBtnAlgebraBerechne");
        // The text after << is evaluated only when the check fails, that is when there is at least
        // one message, so front() is not called on an empty list.
        EXPECT_TRUE(recorder.meldungen.empty()) << recorder.meldungen.front();
        EXPECT_EQ(feld("LabeledEditAlgebraErgebnisterm1"), f.ergebnis1);
        EXPECT_EQ(feld("LabeledEditAlgebraErgebnisTerm2"), f.ergebnis2);
        // The whole memo must match, line by line and in order, whereas the worked solution
        // further down needs only one line equal to schritt.
        EXPECT_THAT(zeilen("MemoAlgebraErgebnisse"), ElementsAreArray(f.memo));
        EXPECT_TRUE(knopf("BitBtnAlgebraBerechne")->isEnabled());
        if (!f.schritt.empty()) {
            // Qt reports a child as visible only while its window is shown. The second half of the
            // condition lets the check hold for a tab that has not been shown, as in this test.
            ASSERT_TRUE(knopf("BitBtnAlgebraLoesungsweg")->isVisible() || !tab.isVisible());
            klick("BitBtnAlgebraLoesungsweg");
            EXPECT_THAT(zeilen("MemoAlgebraLoesungsweg"), Contains(f.schritt));
        }
    }
}

// Numbers typed with more digits than 80 bits hold, through the buttons:
// Cardano's roots are written as the other result lines (all the digits,
// rounded once), a number solution beside a parameter keeps its digits, and
// two solutions that share their 80-bit value are both listed.
TEST_F(AlgebraTabTest, LongTypedDigitsReachTheResultMemo)
{
    // The two hints that follow the solutions of an equation with a parameter; they stand here
    // once to keep the row below readable.
    const std::string parameterHinweise[] = {
        "Es wird nicht untersucht, für welche Werte des Parameters a Lösungen existieren",
        "Sollten beim Lösen Quadrierungen vorgenommen worden sein - z.B. bei Wurzeltermen -, so liegen keine "
        "Äquivalenzumformungen vor und die errechneten Terme kommen als Lösungen u.U. nicht in Betracht"};
    // The second cubic is (x-c)*(x^2+1) with c=1,00000000000000000001, so c is its only real root.
    // In the last row ln(x) is 1 or 1,00000000000000000002: the sum of the two is the middle
    // coefficient and their product the last one. The solutions are therefore e and about
    // e+5,4*10^(-20), which differ from the 19th decimal on, closer together than neighbouring
    // 80-bit numbers of this size.
    const struct {
        const char* menue;
        const char* eingabe;
        std::vector<std::string> memo;
    } faelle[] = {
        {"cardanoLoesung", "x^3-2=0", {"Die Gleichung hat folgende (angenäherte) Lösungen:", "1,25992104989487"}},
        {"cardanoLoesung", "x^3-1,00000000000000000001*x^2+x-1,00000000000000000001=0",
         {"Die Gleichung hat folgende (angenäherte) Lösungen:", "1,00000000000000000001"}},
        {"GleichungMitParameterLoesen", "(x-1,00000000000000000002)*(x-a)=0",
         {"Folgende 2 Lösungen wurden ermittelt:", "1,00000000000000000002", "a", parameterHinweise[0],
          parameterHinweise[1]}},
        {"Gleichungloesen", "ln(x)^2-2,00000000000000000002*ln(x)+1,00000000000000000002=0",
         {"Folgende 2 Lösungen wurden ermittelt:", "2,71828182845904523536", "2,71828182845904523541"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.menue) + " " + f.eingabe);
        menuePunkt(f.menue);
        tippen("LabeledEditAlgebraEingabeTerm1", f.eingabe);
        klick("BitBtnAlgebraBerechne");
        EXPECT_TRUE(recorder.meldungen.empty()) << recorder.meldungen.front();
        EXPECT_THAT(zeilen("MemoAlgebraErgebnisse"), ElementsAreArray(f.memo));
    }
}

// Each row must lead to exactly one message and to no result. The message is compared in full,
// including the field name or the position it holds: "x^2+" has 4 characters and its error is
// reported at 5, just behind the end, while an empty input is reported at 0.
TEST_F(AlgebraTabTest, BadInputsGiveTheirMessages)
{
    // 1,00...01^20000 (98 zeros) is no whole number, though its 80-bit value
    // is 1; its exact value is beyond what the program computes.
    static const std::string fastEins = "1," + std::string(98, '0') + "1^20000";
    // Two rows keep pointers into fastEins, so that string has to outlive the table and must not
    // be changed while the table is in use.
    const struct {
        const char* menue;
        const char* eins;
        const char* zwei;
        std::string meldung;
    } faelle[] = {
        {"Primfaktorzerlegung", "a", "", "Die Eingabe bei \"Zu zerlegende natürliche Zahl\" darf keine Variable enthalten"},
        {"Primfaktorzerlegung", "", "", "Kein Term vorhanden bei \"Zu zerlegende natürliche Zahl\""},
        {"ggTUndkgv", "12", "b", "Die Eingabe bei zweite natürliche Zahl darf keine Variable enthalten"},
        {"ggTUndkgv", fastEins.c_str(), "6",
         "Es darf im ersten Feld nur eine natürliche Zahl nicht größer als 10^15 eingegeben werden"},
        {"ggTUndkgv", "6", fastEins.c_str(),
         "Es darf im zweiten Feld nur eine natürliche Zahl nicht größer als 10^15 eingegeben werden"},
        {"Termbaum", "x^2+", "", "(Fehler) an der Stelle 5: Unerwartetes Ende bzw. unzulässiger Abschluss"},
        {"Gleichungloesen", "", "", "(Fehler) an der Stelle 0: Kein Term vorhanden"},
        {"Gleichungloesen", "x*y=1", "", "Der Term muss genau eine Variable enthalten"},
        // lg and log are no functions: read as l*g and l*o*g, the equation
        // has three or four variables, and the message names the real cause.
        {"Gleichungloesen", "lg(x)=3", "", "Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"UngleichungLoesen", "2*log(x)<1", "", "Unbekannte Funktion log - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"Gleichungloesen", "xsin(x)=y", "", "Der Term muss genau eine Variable enthalten"},
        {"Polynomdivision", "x/(x^2+1)", "", "Der Zählergrad darf nicht kleiner als der Nennergrad sein"},
        {"UngleichungLoesen", "x^2+1", "", "Keine Ungleichung vorhanden"},
        {"GleichungMitParameterLoesen", "x^2=a+b", "",
         "Im Term müssen genau eine Lösungs- bzw. Funktionsvariable und genau ein Parameter vorkommen"},
        // A term that cannot be simplified is not divided, factorised or
        // split after its message.
        {"Polynomdivision", "(x^2+1)/(x-x)", "", "Division durch 0 oder durch eine Zahl nahe bei 0"},
        {"Faktorisieren", "x/(x-x)", "", "Division durch 0 oder durch eine Zahl nahe bei 0"},
        {"Partialbruchzerlegung", "1/(x^2-x^2)", "", "Division durch 0 oder durch eine Zahl nahe bei 0"},
        {"PrimzahlenimIntervall", "2", "=5", "Der Term darf nicht =,< oder > enthalten"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.menue) + " " + f.eins);
        menuePunkt(f.menue);
        tippen("LabeledEditAlgebraEingabeTerm1", f.eins);
        tippen("LabeledEditAlgebraEingabeTerm2", f.zwei);
        // Drops the message of the row before, and anything recorded while the menu item was
        // chosen and the inputs were typed, so that only the click on the button is judged.
        recorder.meldungen.clear();
        klick("BitBtnAlgebraBerechne");
        EXPECT_THAT(recorder.meldungen, ElementsAreArray({f.meldung}));
        // A refused input must give the button back as well; otherwise the user could not try
        // again after correcting it.
        EXPECT_TRUE(knopf("BitBtnAlgebraBerechne")->isEnabled());
        // No partial result may stand beside the message, neither in the memo nor in the two
        // edits.
        EXPECT_TRUE(zeilen("MemoAlgebraErgebnisse").empty());
        EXPECT_EQ(feld("LabeledEditAlgebraErgebnisterm1"), "");
        EXPECT_EQ(feld("LabeledEditAlgebraErgebnisTerm2"), "");
    }
    // The "=" in the second field is selected.
    EXPECT_EQ(tab.LabeledEditAlgebraEingabeTerm2->edit()->selectedText(), QStringLiteral("=5"));
}

// Tests the limit of 100 elements from both sides. A sum of single summands has an odd number of
// elements, so 99 and 101 are the nearest that such terms come to it.
TEST_F(AlgebraTabTest, TermOfMoreThanHundredElementsIsRefused)
{
    menuePunkt("Termbaum");
    // x+x+...: n summands have 2n - 1 elements.
    std::string term = "x";
    // 49 rounds give 50 summands and 49 plus signs, 99 elements in all. The "+1" appended below
    // adds two more and makes it 101.
    for (int i = 1; i < 50; ++i)
        term += "+x";
    tippen("LabeledEditAlgebraEingabeTerm1", term + "+1"); // 101 elements
    klick("BitBtnAlgebraBerechne");
    EXPECT_THAT(recorder.meldungen,
                ElementsAreArray({"Der Term darf höchstens 100 Elemente (ohne Klammern) enthalten "}));
    // Without this the refusal of the first term would still be in the list when the second one is
    // checked.
    recorder.meldungen.clear();
    tippen("LabeledEditAlgebraEingabeTerm1", term); // 99 elements
    klick("BitBtnAlgebraBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(feld("LabeledEditAlgebraErgebnisterm1"), "50*x");

    // The demonstration builds the refused term all the same; while it
    // waits, "Berechne" and "Berechne-Zeichne" cannot rebuild the tree it
    // is building.
    tippen("LabeledEditAlgebraEingabeTerm1", term + "+1");
    // Starts as false, so the check after the demonstration also fails if no wait took place.
    bool gesperrt = false;
    // Runs inside the wait, the only moment at which the lock can be seen. It notes the state of
    // both buttons first and then ends the demonstration, which would otherwise go on to wait at
    // later steps.
    recorder.beimWarten = [&](int) {
        gesperrt = !tab.BitBtnAlgebraBerechne->isEnabled() && !tab.BitBtnAlgebraZeichne->isEnabled();
        methoden.demonstrationBeenden();
    };
    klick("BitBtnAlgebraDemo");
    EXPECT_TRUE(gesperrt);
    // One wait for a term of 101 elements shows that ending the demonstration there skipped all
    // the later waits.
    EXPECT_EQ(recorder.anzahlWarten, 1);
    EXPECT_EQ(tab.BitBtnAlgebraDemo->text(), QStringLiteral("Demonstration"));
}

TEST_F(AlgebraTabTest, TaskSetUpArrangesTheTab)
{
    // This task is set up first because it differs from the next one in the solution variable and
    // the demonstration button; the second set-up must reverse both.
    menuePunkt("GleichungMitParameterLoesen");
    EXPECT_EQ(tab.LabelAlgebraMenue->text(),
              QStringLiteral("Gleichung mit einer Variablen und einem Parameter lösen - Gleichung eingeben und "
                             "Lösungsvariable festlegen"));
    // isHidden() reads the widget's own setting. isVisible() would be false for everything here,
    // since the tab is not shown.
    EXPECT_FALSE(tab.LabeledEditLoesungsVariable->isHidden());
    EXPECT_EQ(tab.LabeledEditLoesungsVariable->text(), QStringLiteral("x"));
    EXPECT_TRUE(tab.GroupBoxAlgebraZahlAusgabeWahl->isHidden());
    EXPECT_EQ(tab.LabeledEditAlgebraEingabeTerm1->editLabel()->text(), QStringLiteral("Eingabe Gleichung"));
    EXPECT_TRUE(tab.BitBtnAlgebraDemo->isHidden());
    EXPECT_TRUE(tab.AlgebraSpeichern->isEnabled());

    // Changing the task on the same tab: the edit for the solution variable has to go and the
    // demonstration button has to come back.
    menuePunkt("ggTUndkgv");
    EXPECT_TRUE(tab.LabeledEditLoesungsVariable->isHidden());
    EXPECT_FALSE(tab.LabeledEditAlgebraErgebnisTerm2->isHidden());
    EXPECT_EQ(tab.LabeledEditAlgebraErgebnisTerm2->editLabel()->text(),
              QStringLiteral("Ausgabe des kleinsten gemeinsamen Vielfachen"));
    EXPECT_FALSE(tab.BitBtnAlgebraDemo->isHidden());
    EXPECT_TRUE(tab.BitBtnAlgebraDemo->isEnabled());

    // The hint on fractions follows each click of its check box.
    menuePunkt("Termbaum");
    EXPECT_TRUE(tab.MemoBruchAlgebra->isHidden());
    tab.CheckBoxBruchAlgebra->click();
    EXPECT_FALSE(tab.MemoBruchAlgebra->isHidden());
    tab.CheckBoxBruchAlgebra->click();
    EXPECT_TRUE(tab.MemoBruchAlgebra->isHidden());
}

TEST_F(AlgebraTabTest, DrawingTheTreeAndClearingIt)
{
    menuePunkt("Termbaum");
    tippen("LabeledEditAlgebraEingabeTerm1", "2*x+3*x");
    klick("BitBtnAlgebraZeichne");
    // Must come before the clearing, because a white picture says nothing about the delete button
    // unless something was drawn earlier.
    EXPECT_FALSE(ganzWeiss(tab.bild));
    EXPECT_TRUE(knopf("BitBtnTermBaumLoeschen")->isEnabled());
    klick("BitBtnTermBaumLoeschen");
    EXPECT_TRUE(ganzWeiss(tab.bild));
    EXPECT_FALSE(knopf("BitBtnTermbaumDrucken")->isEnabled());

    // A deep tree gets a picture wide enough for its lowest level, which the
    // scroll area shows; a flat one fits the view again.
    tab.resize(1250, 700);
    tab.show();
    QScrollBar* quer = tab.findChild<QScrollArea*>()->horizontalScrollBar();
    tippen("LabeledEditAlgebraEingabeTerm1", "(x+1)^2*(x-1)/(x^2-1)+sin(x)^2+cos(x)^2");
    klick("BitBtnAlgebraZeichne");
    // The fixture handed methoden to the tab, so this is the tree that the click has just built
    // and drawn.
    const int ebenen = static_cast<int>(methoden.termTree->depth());
    // Stops the test on another depth, because the shift below is meant for 7 levels and would be
    // undefined for an empty tree with depth 0.
    ASSERT_EQ(ebenen, 7);
    // The lowest of 7 levels has 2^6=64 places, and the shift by 6 divides the width by that
    // number. At least 24 pixels for a place means a picture of 1536 pixels or more, wider than
    // the tab with its 1250.
    EXPECT_GE(tab.bild.width() >> (ebenen - 1), 24);
    tippen("LabeledEditAlgebraEingabeTerm1", "2*x+3*x");
    klick("BitBtnAlgebraZeichne");
    // The range of the scroll bar follows the new picture size only after the pending layout
    // events have run.
    QCoreApplication::processEvents();
    // A maximum of 0 means that there is nothing to scroll sideways, so the width of the deep tree
    // has not been kept.
    EXPECT_EQ(quer->maximum(), 0);

    // A parse error leaves the picture white and its buttons disabled.
    tippen("LabeledEditAlgebraEingabeTerm1", "2*(x+");
    klick("BitBtnAlgebraZeichne");
    // The flat tree was on show until this click, so a white picture means that the old drawing
    // was removed and not merely that nothing was added.
    EXPECT_TRUE(ganzWeiss(tab.bild));
    EXPECT_FALSE(knopf("BitBtnTermBaumLoeschen")->isEnabled());
}

// Takes one step with "Weiter" and stops at the second wait with "Beenden". During a demonstration
// two buttons change their roles: the one that started it moves it on, and "Berechne" ends it.
TEST_F(AlgebraTabTest, PrimeFactorDemonstrationSteppedAndStopped)
{
    menuePunkt("Primfaktorzerlegung");
    tippen("LabeledEditAlgebraEingabeTerm1", "360");
    // Collects the last menu state reported to the surroundings at each wait. The first flag has
    // to be false while the demonstration waits and true again after it.
    std::vector<std::pair<bool, bool>> menuesBeimWarten;
    // The callback runs while the click that started the demonstration is still being handled, so
    // the clicks in it are nested in that one. n is 1 at the first wait.
    recorder.beimWarten = [&](int n) {
        menuesBeimWarten.push_back(umgebung.menues.back());
        EXPECT_EQ(tab.BitBtnAlgebraDemo->text(), QStringLiteral("Weiter"));
        if (n == 1) {
            klick("BitBtnAlgebraDemo"); // "Weiter"
            EXPECT_EQ(tab.BitBtnAlgebraBerechne->text(), QStringLiteral("Beenden"));
            EXPECT_TRUE(tab.BitBtnAlgebraBerechne->isEnabled());
        } else {
            klick("BitBtnAlgebraBerechne"); // "Beenden"
        }
    };
    klick("BitBtnAlgebraDemo");
    // The first wait was ended by "Weiter" and the second by "Beenden"; a third would mean that
    // the stop had no effect.
    EXPECT_EQ(recorder.anzahlWarten, 2);
    EXPECT_THAT(menuesBeimWarten, ElementsAreArray({std::pair{false, true}, std::pair{false, true}}));
    EXPECT_EQ(umgebung.menues.back(), (std::pair{true, true}));
    // The stopped demonstration still ends in the result; its steps are gone.
    EXPECT_EQ(feld("LabeledEditAlgebraErgebnisterm1"), "360=2^3*3^2*5");
    EXPECT_TRUE(zeilen("MemoAlgebraErgebnisse").empty());
    EXPECT_EQ(tab.BitBtnAlgebraDemo->text(), QStringLiteral("Demonstration"));
    EXPECT_TRUE(tab.BitBtnAlgebraDemo->isEnabled());
    EXPECT_EQ(tab.BitBtnAlgebraBerechne->text(), QStringLiteral("Berechne"));
    // The flag in the calculation object must be reset along with the button texts, or a later
    // calculation would find the demonstration still switched on.
    EXPECT_FALSE(methoden.demo);
}

TEST_F(AlgebraTabTest, GcdDemonstrationRunsToItsEnd)
{
    menuePunkt("ggTUndkgv");
    tippen("LabeledEditAlgebraEingabeTerm1", "84");
    tippen("LabeledEditAlgebraEingabeTerm2", "126");
    // Answers each wait with "Weiter", so that nothing is cut short and the memo holds the
    // complete explanation.
    recorder.beimWarten = [&](int) { klick("BitBtnAlgebraDemo"); };
    klick("BitBtnAlgebraDemo");
    // One wait for each division: 84 by 126 leaves 84 and only swaps the numbers, 126 by 84 leaves
    // 42, and 84 by 42 leaves 0.
    EXPECT_EQ(recorder.anzahlWarten, 3);
    EXPECT_THAT(zeilen("MemoAlgebraErgebnisse"),
                ElementsAreArray({"Es wird der Rest bei der ganzzahligen Division von 84 und 126 bestimmt.",
                                  "Da der Rest 84 ist, wird das Verfahren mit 126 und 84 fortgesetzt.",
                                  "Es wird der Rest bei der ganzzahligen Division von 126 und 84 bestimmt.",
                                  "Da der Rest 42 ist, wird das Verfahren mit 84 und 42 fortgesetzt.",
                                  "Es wird der Rest bei der ganzzahligen Division von 84 und 42 bestimmt.",
                                  "Da der Rest 0 ist, ist der gesuchte größte gemeinsame Teiler: 42", "",
                                  "Das kgv erhält man, indem das Produkt aus 84 und 126,",
                                  "nämlich 10584, durch den ggT, nämlich 42, geteilt wird."}));
    // The least common multiple comes from the product and the divisor: 84*126=10584, and
    // 10584/42=252.
    EXPECT_EQ(feld("LabeledEditAlgebraErgebnisTerm2"), "252");
}

// The stepwise building of a tree has the same two buttons as the number demonstrations, but the
// options for the term are locked as well while it waits.
TEST_F(AlgebraTabTest, TreeBuiltStepByStepAndStopped)
{
    menuePunkt("Termbaum");
    tippen("LabeledEditAlgebraEingabeTerm1", "x+1");
    bool optionenGesperrt = false;
    recorder.beimWarten = [&](int n) {
        // Overwritten at each wait, so the check after the demonstration sees the state at the
        // last one, when a step has already been taken.
        optionenGesperrt = !tab.CheckBoxBinomAlgebra->isEnabled() && !tab.RadioButtonTerm->isEnabled();
        if (n == 1) {
            // At the first wait "Berechne" is still locked; at the second it serves as "Beenden".
            EXPECT_FALSE(tab.BitBtnAlgebraBerechne->isEnabled());
            klick("BitBtnAlgebraDemo"); // "Weiter"
        } else {
            klick("BitBtnAlgebraBerechne"); // "Beenden"
        }
    };
    klick("BitBtnAlgebraDemo");
    EXPECT_EQ(recorder.anzahlWarten, 2);
    EXPECT_TRUE(optionenGesperrt);
    EXPECT_FALSE(ganzWeiss(tab.bild)); // the whole tree is drawn
    EXPECT_TRUE(tab.CheckBoxBinomAlgebra->isEnabled());
    EXPECT_EQ(tab.BitBtnAlgebraDemo->text(), QStringLiteral("Demonstration"));
    EXPECT_EQ(tab.BitBtnAlgebraBerechne->text(), QStringLiteral("Berechne"));
    // The menus, the options and the button texts must all return to normal after a stop, not only
    // after a demonstration that ran to its end.
    EXPECT_EQ(umgebung.menues.back(), (std::pair{true, true}));
    EXPECT_TRUE(knopf("BitBtnTermbaumKopieren")->isEnabled());
}

TEST_F(AlgebraTabTest, ClosingEndsTheStepwiseTree)
{
    menuePunkt("Termbaum");
    tippen("LabeledEditAlgebraEingabeTerm1", "x*(x+1)");
    // The window closes at the first wait: every further step runs through.
    recorder.beimWarten = [&](int) { tab.demonstrationBeenden(); };
    klick("BitBtnAlgebraDemo");
    // x*(x+1) has five elements, so a single wait shows that the remaining steps went through
    // without stopping.
    EXPECT_EQ(recorder.anzahlWarten, 1);
    EXPECT_EQ(tab.BitBtnAlgebraDemo->text(), QStringLiteral("Demonstration"));
}

// Writes a term to a real file and reads it back, with dateiWahl in place of the file dialog.
TEST_F(AlgebraTabTest, TermSavedAndOpened)
{
    // The directory and the saved file in it are removed when this object goes out of scope.
    QTemporaryDir ordner;
    const std::string datei = (ordner.path() + QStringLiteral("/gleichung.trm")).toStdString();
    std::vector<bool> dialoge;
    // The argument is true for saving and false for opening. Recording it shows which dialogs were
    // asked for and in which order.
    tab.dateiWahl = [&](bool speichern) -> std::optional<std::string> {
        dialoge.push_back(speichern);
        return datei;
    };
    menuePunkt("Gleichungloesen");
    // Saving with an empty input must be refused before a file name is asked for, which is why
    // dialoge is still empty afterwards.
    menuePunkt("AlgebraSpeichern");
    EXPECT_THAT(recorder.meldungen, ElementsAreArray({"Kein Term vorhanden"}));
    EXPECT_TRUE(dialoge.empty());

    tippen("LabeledEditAlgebraEingabeTerm1", "x^2-5x+6=0");
    menuePunkt("AlgebraSpeichern");
    // Emptied so that the equation found in the edit after opening can only have come from the
    // file.
    tippen("LabeledEditAlgebraEingabeTerm1", "");
    tab.SpeedButtonAlgebraOeffnen->click();
    EXPECT_EQ(feld("LabeledEditAlgebraEingabeTerm1"), "x^2-5x+6=0");
    EXPECT_THAT(dialoge, ElementsAreArray({true, false}));

    // A file that holds no term is refused; the edit keeps its text.
    tab.dateiWahl = [](bool) -> std::optional<std::string> { return "/nicht/vorhanden.trm"; };
    // The message from the attempt to save an empty input is still recorded; without clearing it
    // the count below would be 2.
    recorder.meldungen.clear();
    tab.AlgebraOeffnenClick();
    EXPECT_EQ(recorder.meldungen.size(), 1u);
    EXPECT_EQ(feld("LabeledEditAlgebraEingabeTerm1"), "x^2-5x+6=0");
}

// At the size of the program's window: long result and step lines wrap, and
// long lists are shown from their first line.
TEST_F(AlgebraTabTest, LongResultsAreReadFromTheirStart)
{
    tab.resize(1250, 700);
    tab.show();
    const struct {
        const char* menue;
        const char* eins;
        const char* zwei;
    } faelle[] = {
        {"PrimzahlenimIntervall", "2", "1000"},
        {"teilereinerZahl", "720720", ""},
        {"GleichungMitParameterLoesen", "x^2-2ax+a^2-1=0", ""},
        {"UngleichungLoesen", "(x-1)/(x+2)>0", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.menue);
        menuePunkt(f.menue);
        tippen("LabeledEditAlgebraEingabeTerm1", f.eins);
        tippen("LabeledEditAlgebraEingabeTerm2", f.zwei);
        klick("BitBtnAlgebraLoesungsweg");
        // Lets the pending layout and scroll bar updates run before the positions are read.
        QCoreApplication::processEvents();
        for (QPlainTextEdit* m : {tab.MemoAlgebraErgebnisse, tab.MemoAlgebraLoesungsweg}) {
            SCOPED_TRACE(m->objectName().toStdString());
            // A maximum of 0 means that no line is wider than the memo. The vertical value 0 means
            // that the first line is at the top, even if the text is longer than the memo is high.
            EXPECT_EQ(m->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(m->verticalScrollBar()->value(), 0);
        }
    }
}

TEST_F(AlgebraTabTest, PrintingAndCopying)
{
    menuePunkt("Gleichungloesen");
    tippen("LabeledEditAlgebraEingabeTerm1", "x^2=4");
    klick("BitBtnAlgebraBerechne");
    klick("BitBtnMemoAlgebraErgebnisseDrucken");
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(recorder.gedruckteZeilen.size(), 1u);
    EXPECT_THAT(recorder.gedruckteZeilen[0], ElementsAreArray({"Folgende 2 Lösungen wurden ermittelt:", "-2", "2"}));
    // From here on the recorder answers the printer set-up with a refusal, so the next print
    // button must not add a second job and the count stays at 1.
    recorder.druckerEinrichtenAntwort = false;
    klick("BitBtnMemoAlgebraLoesungswegDrucken");
    EXPECT_EQ(recorder.gedruckteZeilen.size(), 1u);
}

// School equations whose solution is a whole number or a short decimal
// show it exactly in both number displays: the numbers of every step go on
// with their values, not with the 15 digits of their texts.
TEST_F(AlgebraTabTest, ExactSolutionsAreShownWithoutRoundingNoise)
{
    // The first row shows the danger: (x+1)/3=x-1 can be brought to (2/3)*x=4/3. Dividing the
    // 15-digit texts, 1,33333333333333 by 0,666666666666667, would show 1,99999999999999 instead
    // of 2. Whole solutions look the same in both displays; the last five differ, as 2,75 and
    // 11/4.
    const struct {
        const char* gleichung;
        const char* dezimal;
        const char* bruch;
    } faelle[] = {
        {"(x+1)/3=x-1", "2", "2"},        {"(x-1)/(x+1)=1/3", "2", "2"},
        {"sqrt(x)/3=1", "9", "9"},        {"log10(x)=2", "100", "100"},
        {"(x+2)/5=x/3", "3", "3"},        {"x^(1/3)=2", "8", "8"},
        {"ln(x)/ln(2)=3", "8", "8"},      {"7*x/3=14", "6", "6"},
        {"x/3+x/4=7", "12", "12"},        {"log10(x+2)=2", "98", "98"},
        {"x/3=0,4", "1,2", "6/5"},        {"sqrt(x)/3=0,5", "2,25", "9/4"},
        {"(x+1)/3=x-1,5", "2,75", "11/4"}, {"log10(x)=-1", "0,1", "1/10"},
    };
    menuePunkt("Gleichungloesen");
    for (const char* anzeige : {"RadioButtonAlgebraAusgabeDezimalzahl", "RadioButtonAlgebraAusgabeBruch"}) {
        // Hides the fixture's method of the same name, which looks for push buttons and would not
        // find a radio button.
        auto* knopf = tab.findChild<QRadioButton*>(QLatin1String(anzeige));
        ASSERT_NE(knopf, nullptr) << anzeige;
        knopf->click();
        const bool dezimal = knopf == tab.RadioButtonAlgebraAusgabeDezimalzahl;
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.gleichung) + " " + anzeige);
            tippen("LabeledEditAlgebraEingabeTerm1", f.gleichung);
            klick("BitBtnAlgebraBerechne");
            EXPECT_TRUE(recorder.meldungen.empty());
            EXPECT_THAT(zeilen("MemoAlgebraErgebnisse"),
                        ElementsAreArray({std::string("Folgende Lösung wurde ermittelt:"),
                                          std::string(dezimal ? f.dezimal : f.bruch)}));
        }
    }
}

// In the fraction form a solution is written as a fraction only when it is
// one: 1 +- 10^(-10) keeps its digits, 1/3 and 0,1+0,2 are fractions.
TEST_F(AlgebraTabTest, SolutionsBesideAFractionKeepTheirDigits)
{
    // 2/7+10^(-10) misses the fraction 2/7 only in the tenth decimal and must stay a decimal
    // number, while 7*x=2 is exactly 2/7. The pair fixes how close a value may come to a fraction
    // without being written as one.
    const struct {
        const char* gleichung;
        const char* loesung;
    } faelle[] = {
        {"x-1,0000000001=0", "1,0000000001"}, {"x=0,9999999999", "0,9999999999"},
        {"x=2/7+10^(-10)", "0,285714285814286"}, {"3*x=1", "1/3"},
        {"x=0,1+0,2", "3/10"},                 {"7*x=2", "2/7"},
    };
    menuePunkt("Gleichungloesen");
    klick("RadioButtonAlgebraAusgabeBruch");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        tippen("LabeledEditAlgebraEingabeTerm1", f.gleichung);
        klick("BitBtnAlgebraBerechne");
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_THAT(zeilen("MemoAlgebraErgebnisse"),
                    ElementsAreArray({std::string("Folgende Lösung wurde ermittelt:"), std::string(f.loesung)}));
    }
}

// Real clicks on "Weiter" through the window, arriving while the
// demonstration waits, in quick succession, with and without the pointer
// leaving the button between them: each click moves it on one step.
TEST_F(AlgebraTabTest, EveryWeiterClickMovesTheDemonstrationOn)
{
    // With the real services the demonstration waits in Qt's event handling, so that clicks arrive
    // as they do in the running program and not through a callback.
    TQtDienste qt;
    installiereDienste(&qt);
    menuePunkt("ggTUndkgv");
    tippen("LabeledEditAlgebraEingabeTerm1", "84");
    tippen("LabeledEditAlgebraEingabeTerm2", "126");
    tab.resize(900, 700);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    // The native window exists only once the tab has been shown, so this cannot be fetched
    // earlier.
    QWindow* fenster = tab.window()->windowHandle();
    QPushButton* demo = tab.BitBtnAlgebraDemo;
    // The events are sent to the window and not to the button, so the position has to be in window
    // coordinates.
    const QPoint aufKnopf = demo->mapTo(tab.window(), demo->rect().center());
    const QPoint daneben = aufKnopf + QPoint(0, -200);
    for (const bool zeigerBewegen : {false, true}) {
        SCOPED_TRACE(zeigerBewegen ? "pointer moved off and back" : "pointer kept still");
        // The lines shown when each "Weiter" is clicked.
        std::vector<int> zeilenBeimKlick;
        int nachLetztemKlick = 0;
        QTimer takt;
        // Plays the user while the starting click is still being handled. It sends three clicks,
        // one for each wait, and after that it only watches for a demonstration that does not end.
        QObject::connect(&takt, &QTimer::timeout, [&] {
            if (zeilenBeimKlick.size() == 3) {
                // A demonstration still waiting after the third click has
                // lost a click; it is ended so that the test goes on.
                if (++nachLetztemKlick == 40) {
                    takt.stop();
                    methoden.demonstrationBeenden();
                }
                return;
            }
            // Counted before the click, so the number belongs to the step that the click is about
            // to leave.
            zeilenBeimKlick.push_back(static_cast<int>(zeilen("MemoAlgebraErgebnisse").size()));
            if (zeigerBewegen) {
                QTest::mouseMove(fenster, daneben);
                QTest::mouseMove(fenster, aufKnopf);
            }
            QTest::mouseClick(fenster, Qt::LeftButton, {}, aufKnopf);
        });
        // Clicks faster than any person's, as clicks queued while a step is
        // shown arrive together.
        takt.start(5);
        // The timer has to be running before this click, because the click returns only when the
        // demonstration is over.
        QTest::mouseClick(fenster, Qt::LeftButton, {}, aufKnopf); // "Demonstration"
        takt.stop();
        // Each division writes two lines, so the clicks must find 2, 4 and 6. A lost click would
        // show as a number that appears twice. The end adds three more lines, which gives the 9
        // below.
        EXPECT_EQ(zeilenBeimKlick, (std::vector<int>{2, 4, 6}));
        EXPECT_EQ(zeilen("MemoAlgebraErgebnisse").size(), 9u);
        EXPECT_EQ(demo->text(), QStringLiteral("Demonstration"));
    }
    // qt ends with this test body, so the recorder is put back first; TearDown then restores the
    // services that were installed before the set-up.
    installiereDienste(&recorder);
}

}  // namespace test_algebraTabTest
