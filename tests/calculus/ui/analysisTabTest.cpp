/*
 * Drives the analysis tab as a user would, through menu items, edits and buttons, and compares the
 * messages, memo lines, grid cells and plotted graphs that result. The order inside a test
 * matters: menuePunkt chooses the task and arranges the tab, tippen then fills the fields of that
 * task, and klick runs it. The recorder, the plotter and the task state in methoden belong to the
 * fixture and keep their content between clicks of one test, so a test that clicks repeatedly
 * clears them or looks at the latest entry. Many tests are tables of cases whose loop repeats this
 * sequence on the same tab, so a case also shows whether leftovers of the case before it disturb
 * the next one. Expected numbers are written with a decimal comma, as the tab prints them.
 */
#include "analysisTabFixture.h"

#include "core/Utils.h"
#include "core/datenDateien.h"
#include "platform/valuestream.h"
#include "plotter/graphElemente.h"
#include "view3d/ui/dreiDFormular.h"
#include "symbolic/Inttermclss.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace test_analysisTabTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Tells whether s starts with anfang. An empty anfang matches, and an anfang longer than s does
// not.
bool beginntMit(const std::string& s, const std::string& anfang)
{
    // With start position 0 rfind can only look at index 0, so it returns 0 or npos and does not
    // scan the rest of a long memo line. A match further inside, such as "(" in "S1(0;0)",
    // therefore does not count.
    return s.rfind(anfang, 0) == 0;
}

// Tells whether s ends with ende; used where the front of a result line repeats the term in a form
// the test does not want to fix.
bool endetMit(const std::string& s, const std::string& ende)
{
    // The length test has to come first. The sizes are unsigned, so for an ende longer than s the
    // difference would wrap to a huge position and compare would throw std::out_of_range instead
    // of giving false.
    return s.size() >= ende.size() && s.compare(s.size() - ende.size(), ende.size(), ende) == 0;
}

} // namespace

// Compares the menu bar with its expected titles, item counts and captions, then checks that
// choosing a task unlocks the file items. The check for the locked state needs a tab on which no
// item has been chosen yet, so it has to stand before the menuePunkt call.
TEST_F(AnalysisTabTest, MenuHasFiveSubmenusWith56Items)
{
    // Submenus and captions are listed in menu order, because they are compared by position. The
    // two lists for integral calculus are empty, so for these submenus the title and the number of
    // items are checked but not the captions.
    const std::vector<std::pair<const char*, std::vector<const char*>>> erwartet = {
        {"Funktionen",
         {"Plotter f(x)", "Plotter f(x) - abschnittsweise", "Plotter f(x)/Wertepaare", "Plotter Kurvenschar",
          "Anpassungskurve", "Plotter f(x;y)", "Wertetabelle", "Nullstellen (algebraisch)", "Nullstellen (numerisch)",
          "Nullstellen mit Parameter (algebraisch)", "Schnittpunkte (algebraisch)", "Schnittpunkte (numerisch)",
          "Grenzwert"}},
        {"Differentialrechnung (algebraisch)",
         {"Sekante -> Tangente (Demonstration)", "Ableitungsfunktion", "Untersuchung von Funktionen",
          "Untersuchung von Funktionen mit Parameter (Funktionenschar)", "Extremwerte",
          "Extremwertproblem mit Nebenbedingung", "Tangente - Normale", "Wendetangenten", "Schnittwinkel",
          "Newtonverfahren (Demonstration)", "Krümmungsfunktion und Krümmung an einer Stelle"}},
        {"Differentialrechnung (numerisch)", {"Funktionsuntersuchung", "Extremwerte", "Wendetangenten", "Schnittwinkel"}},
        {"Integralrechnung (algebraisch)", {}},
        {"Integralrechnung (numerisch)", {}},
    };
    // Gathers the submenus in the order of the menu bar. An action without a menu of its own is
    // passed over, so a plain item beside the submenus would not shift the indices used below.
    std::vector<QMenu*> unter;
    for (QAction* a : menue.actions())
        if (a->menu() != nullptr)
            unter.push_back(a->menu());
    // An ASSERT and not an EXPECT, because the loop below indexes unter from 0 to 4 and would read
    // past the end of a shorter vector.
    ASSERT_EQ(unter.size(), 5u);
    // The counts stand apart from the caption lists because two of those lists are empty. They add
    // up to the total checked at the end: 13 + 11 + 4 + 15 + 13 = 56. A new menu item needs its
    // count here, the total and, where captions are listed, its caption.
    const int anzahlen[] = {13, 11, 4, 15, 13};
    int summe = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(unter[i]->title().toStdString(), erwartet[i].first);
        const QList<QAction*> punkte = unter[i]->actions();
        EXPECT_EQ(punkte.size(), anzahlen[i]) << erwartet[i].first;
        summe += static_cast<int>(punkte.size());
        // Runs to the end of the shorter of the two lists. With a wrong number of items the count
        // check above has already failed, and this bound keeps the comparison from indexing an
        // action that does not exist.
        for (std::size_t k = 0; k < erwartet[i].second.size() && k < static_cast<std::size_t>(punkte.size()); ++k)
            EXPECT_EQ(punkte[static_cast<int>(k)]->text().toStdString(), erwartet[i].second[k]);
    }
    EXPECT_EQ(summe, 56);
    EXPECT_EQ(aktion("RotationskoerperAbschnitt")->text().toStdString(),
              "Rotationskörper (abschnittsweise): Volumen - Mantel - Oberfläche");
    // The file items stay disabled until a task is chosen.
    EXPECT_FALSE(aktion("AnalysisSpeichern")->isEnabled());
    menuePunkt("Wertetabelle");
    EXPECT_TRUE(aktion("AnalysisSpeichern")->isEnabled());
}

// One row per task item: the menu title, the title of the function group,
// the draw button's caption and the controls the task shows and hides.
TEST_F(AnalysisTabTest, EveryItemArrangesTheTab)
{
    // One expected arrangement. The field titel has three states: nullptr means the function group
    // is hidden, "" means it is shown with an empty title, and other text is the title itself. The
    // two control lists are samples that characterise the task, so a control missing from both is
    // simply not checked.
    struct Fall {
        const char* item;
        const char* menueTitel;
        const char* titel; // nullptr: the group is hidden
        bool nurZeichnen;
        std::vector<const char*> sichtbar;
        std::vector<const char*> versteckt;
    };
    // The rows run one after another on the same tab, so the order has a meaning: a row also shows
    // that the arrangement before it was undone. For example "PlotterfxWertepaare" shows
    // GroupBoxScharFunktionWertepaareAuswahl, and the next row, "PlotterKurvenschar", expects it
    // hidden again.
    const std::vector<Fall> faelle = {
        {"Plotterfx", "Plotten einer Funktion", "Plotten einer Funktion", true,
         {"GroupBoxFunktionTermUmformen", "GroupBoxHebbar", "LabeledEditVereinfachteFunktion", "GroupBoxOptionAnalysis",
          "GroupBoxAnalysisErgebnisse"},
         {"BitBtnAnalysisLoesungsweg", "PanelIntervallGrenzen"}},
        {"Plotterfxabschnittsweise", "Plotten einer abschnittsweise definierten Funktion", nullptr, true,
         {"GroupBoxAbschnittsweise", "StringGridAbschnitt"}, {"GroupBoxFunktion", "BitBtnAnalysisLoesungsweg"}},
        {"PlotterfxWertepaare", "Plotten einer Funktion/Wertepaare", nullptr, true,
         {"GroupBoxScharFunktionWertepaare", "GroupBoxScharFunktionWertepaareAuswahl", "LabeledEditFunktionSchar"},
         {"GroupBoxFunktion"}},
        {"PlotterKurvenschar", "Plotten einer Kurvenschar", nullptr, true,
         {"GroupBoxParameter", "LabeledEditFunktionSchar", "GroupBoxScharauswahl"},
         {"GroupBoxScharFunktionWertepaareAuswahl", "GroupBoxScharFunktionEingabeWertepaare"}},
        {"Anpassungskurve", "Anpassen einer Kurve", nullptr, true,
         {"GroupBoxScharFunktionEingabeWertepaare", "GroupBoxParameter"}, {"GroupBoxFunktion"}},
        {"Wertetabelle", "Wertetabelle einer Funktion", "Wertetabelle einer Funktion", false,
         {"PanelWertetabelle", "GroupBoxWertetabelle", "GroupBoxFunktionTermUmformen", "GroupBoxAnalysisZahlAusgabeWahl"},
         {"GroupBoxAnalysisErgebnisse"}},
        {"Nullstellen", "Nullstellen einer Funktion - algebraische Verfahren", "Nullstellen einer Funktion", false,
         {"LabeledEditVereinfachteFunktion", "GroupBoxAnalysisErgebnisse", "groupBoxAnalysisRegelnUndUntersuchung",
          "BitBtnAnalysisLoesungsweg"},
         {"CheckBoxVereinfachteFunktion", "PanelIntervallGrenzen"}},
        {"NullstellenNumerisch", "Nullstellen einer Funktion - Newton-Verfahren - Untersuchungsintervall angeben",
         "Nullstellen einer Funktion in einem Intervall (Newtonverfahren)", false,
         {"PanelIntervallGrenzen", "GroupBoxAnalysisErgebnisse"}, {"BitBtnAnalysisLoesungsweg"}},
        {"NullstellenmitParameter", "Nullstellen einer Funktion mit Parameter - algebraische Verfahren",
         "Nullstellen einer Funktion mit Parameter", false,
         {"MemoAnalysisParameter", "LabeledEditFunktionsvariable"}, {"GroupBoxAnalysisZahlAusgabeWahl"}},
        {"Schnittpunkte", "Schnittpunkte zweier Funktionsgraphen - algebraische Verfahren",
         "Schnittpunkte zweier Funktionsgraphen", false,
         {"LabeledEditWeitereFunktion", "GroupBoxSpeichernOeffnenAuswahl", "LabeledEditVereinfachteweitereFunktion",
          "GroupBoxOptionAnalysis"},
         {"PanelIntervallGrenzen"}},
        {"SchnittpunkteNumerisch", "Schnittpunkte zweier Funktionsgraphen - Newton-Verfahren - Untersuchungsintervall angeben",
         "Schnittpunkte zweier Funktionsgraphen in einem Intervall (Newtonverfahren)", false,
         {"LabeledEditWeitereFunktion", "PanelIntervallGrenzen"}, {"BitBtnAnalysisLoesungsweg"}},
        {"Grenzwert", "Berechnung eines Funktionsgrenzwertes (an einer Stelle)", "Grenzwert einer Funktion", false,
         {"GroupBoxGrenzwert"}, {}},
        {"SekanteTangente", "Demonstration der Annäherung von Sekanten an eine Tangente", "Sekante -> Tangente", true,
         {"GroupBoxSekante"}, {}},
        {"Ableiten", "Ableiten einer Funktion", "Ableitung einer Funktion", false,
         {"PanelAbleitung1", "SpinEditAbleitungen", "LabelAbleitungen", "CheckBoxVereinfachteFunktion"},
         {"PanelAbleitung2", "PanelAbleitung3"}},
        {"Funktionsuntersuchung", "Funktionsuntersuchung mit algebraischen Methoden",
         "Untersuchung von Funktionen mit algebraischen Methoden", false,
         {"PanelAbleitung1", "PanelAbleitung2", "PanelAbleitung3", "GroupBoxAsymptote", "GroupBoxErrechnetePunkte",
          "GroupBoxBruch", "CheckBoxKennlinien"},
         {"PanelIntervallGrenzen"}},
        {"FunktionsuntersuchungParameter", "Untersuchung von Funktionen mit Parameter - mit algebraischen Methoden",
         "Untersuchung einer Funktion mit Parameter", false, {"MemoAnalysisParameter", "PanelAbleitung3"},
         {"GroupBoxAnalysisZahlAusgabeWahl"}},
        {"Extremwerte", "Extrempunkte mit algebraischen Methoden",
         "Bestimmung von Extrempunkten mit algebraischen Methoden", false, {"PanelAbleitung2", "GroupBoxBruch"},
         {"PanelAbleitung3", "GroupBoxAsymptote"}},
        {"Extremwertproblem", "Extremwertproblem mit Nebenbedingung (mit algebraischen Methoden)",
         "Eingabe Extremwertproblem mit Nebenbedingung", false,
         {"LabeledEditWeitereFunktion", "LabeledEditFunktionsvariable", "PanelIntervallGrenzen"},
         {"GroupBoxAnalysisZahlAusgabeWahl"}},
        {"TangenteBestimmen", "Tangente in einem Punkt", "Tangente an einen Funktionsgraphen", false,
         {"PanelAbleitung1", "PanelAbleitung2", "LabeledEditStelle"}, {"GroupBoxAnalysisErgebnisse"}},
        {"Wendetangenten", "Wendetangenten mit algebraischen Methoden",
         "Bestimmung von Wendetangenten mit algebraischen Methoden", false, {"PanelAbleitung3"}, {}},
        {"Schnittwinkel", "Schnittpunkte und Schnittwinkel zweier Funktionsgraphen - algebraische Verfahren",
         "Schnittpunkte und -winkel zweier Funktionsgraphen", false, {"LabeledEditWeitereFunktion"}, {}},
        {"Newton", "Demonstration des Newton-Verfahrens", "Newtonverfahren", true, {"LabeledEditStelle"}, {}},
        {"Kruemmungsfunktion", "Krümmungsfunktion zu einer vorgegebenen Funktion/Krümmung an einer Stelle",
         "Krümmungsfunktion einer Funktion", false, {"PanelAbleitung1", "LabeledEditStelle"}, {"PanelAbleitung2"}},
        {"Funktionsuntersuchungnumerisch", "Funktionsuntersuchung unter Verwendung des Newton-Verfahrens",
         "Untersuchung von Funktionen unter Verwendung des Newton-Verfahrens", false,
         {"PanelIntervallGrenzen", "GroupBoxAsymptote"}, {}},
        {"ExtremwerteNumerisch", "Extrempunkte unter Verwendung des Newton-Verfahrens",
         "Bestimmung von Extrempunkten unter Verwendung des Newton-Verfahrens", false, {"PanelIntervallGrenzen"},
         {"PanelAbleitung3"}},
        {"WendtangentenNumerisch", "Wendetangenten unter Verwendung des Newton-Verfahrens",
         "Bestimmung von Wendetangenten unter Verwendung des Newton-Verfahrens", false,
         {"PanelIntervallGrenzen", "PanelAbleitung3"}, {}},
        {"Schnittwinkelnumerisch", "Schnittwinkel zweier Funktionsgraphen - Newton-Verfahren - Untersuchungsintervall angeben",
         "Schnittpunkte und -winkel zweier Funktionsgraphen in einem Intervall (Newtonverfahren)", false,
         {"PanelIntervallGrenzen", "BitBtnAnalysisLoesungsweg"}, {}},
        {"Stammfunktion", "Stammfunktion einer Funktion", "Stammfunktion", false,
         {"CheckBoxTrigProdukte", "GroupBoxIntegrationsReihenfolge", "LabeledEditAufleitung", "SpinEditPartiell"}, {}},
        {"BestimmtesIntegral", "Bestimmtes Integral und Stammfunktion", "Bestimmtes Integral", false,
         {"CheckBoxIntegralMittelwert", "PanelIntervallGrenzen"}, {}},
        {"BestimmtesIntegralabschnittsweise", "Bestimmtes Integral einer abschnittsweise definierten Funktion", "", false,
         {"GroupBoxAbschnittsweise", "SpinEditAbschnittPartiell"}, {}},
        {"BestimmtesIntegralmitParameter", "Bestimmtes Integral und Stammfunktion mit Parametern",
         "Bestimmtes Integral einer Funktionenschar", false, {"MemoIntegral"}, {}},
        {"FlaechezwischenGraphundxAchse", "Fläche zwischen Graph und x-Achse",
         "Fläche zwischen einem Funktionsgraphen und der x-Achse", false, {"CheckBoxAufleitung"}, {}},
        {"FlaecheuntereinemGraphen", "Fläche unter einem Funktionsgraphen",
         "Fläche zwischen einem Funktionsgraphen und der x-Achse in einem Intervall", false, {"PanelIntervallGrenzen"},
         {}},
        {"FlaechezwischenZweiGraphen", "Fläche zwischen zwei Funktionsgraphen", "Fläche zwischen zwei Funktionsgraphen",
         false, {"LabeledEditWeitereFunktion", "LabeledEditAufleitung"}, {"PanelIntervallGrenzen"}},
        {"FlaechezwischenzweiGraphenImIntervall", "Fläche zwischen zwei Funktionsgraphen in einem Intervall",
         "Fläche zwischen zwei Funktionsgraphen in einem Intervall", false, {"PanelIntervallGrenzen"}, {}},
        {"RechteGrenzeAlgebraisch", "Rechte Grenze bei vorgegebenem Integralwert",
         "Rechte Grenze bei vorgegebenem Integralwert", false, {"PanelIntervallGrenzen"}, {}},
        {"LinkeGrenzeAlgebraisch", "Linke Grenze bei vorgegebenem Integralwert",
         "Linke Grenze bei vorgegebenem Integralwert", false, {"PanelIntervallGrenzen"}, {}},
        {"Schwerpunkt", "Schwerpunkt einer Normalfläche - algebraisch", "Schwerpunkt einer Normalfläche", false,
         {"PanelIntervallGrenzen"}, {"PanelIntegral"}},
        {"SchwerpunktZwischen", "Schwerpunkt einer von zwei Graphen eingeschlossenen Fläche",
         "Schwerpunkt einer von zwei Graphen eingeschlossenen Fläche", false, {"LabeledEditWeitereFunktion"}, {}},
        {"RotationskoerperBerechnen", "Volumen eines Rotationskörpers", "Volumen eines Rotationskörpers", false,
         {"PanelIntegral"}, {"CheckBoxAufleitung", "CheckBoxVereinfachteFunktion"}},
        {"BestimmtesIntegralNumerisch", "Bestimmtes Integral (Numerische Integration)",
         "Bestimmtes Integral (Numerische Integration)", false,
         {"GroupBoxTeilintervalle", "SpinEditTeilintervalle", "RadioButtonMittenrechtecke"}, {}},
        {"BestimmtesIntegralabschnittsweiseNumerisch",
         "Bestimmtes Integral einer abschnittsweise definierten Funktion (Numerische Integration)", "", false,
         {"SpinEditTeileAnz", "LabelTeileAnz"}, {}},
        {"FlaecheuntereinemGraphenNumerisch", "Fläche unter einem Funktionsgraphen (Numerische Integration)",
         "Fläche zwischen Graph und x-Achse (Numerische Integration)", false, {"SpinEditTeilintervalle"}, {}},
        {"FlaecheAbschnitt",
         "Fläche unter einem abschnittsweise definierten Funktionsgraphen Funktion (Numerische Integration)", "", false,
         {"SpinEditTeileAnz"}, {}},
        {"FlaechezwischenZweiGraphenImIntervallNumerisch",
         "Fläche zwischen zwei Funktionsgraphen in einem Intervall (Numerische Integration)",
         "Fläche zwischen zwei Funktionsgraphen in einem Intervall (Numerische Integration)", false,
         {"LabeledEditWeitereFunktion", "GroupBoxTeilintervalle"}, {}},
        {"FlaechezwischenzweiGraphenNumerisch", "Fläche zwischen zwei Funktionsgraphen (Numerische Integration)",
         "Fläche zwischen zwei Graphen (Numerische Integration)", false, {"GroupBoxNumerischAlgebraisch"}, {}},
        {"RechteGrenzeNumerisch", "Rechte Grenze bei vorgegebenem Flächeninhalt (Numerische Integration)",
         "Rechte Grenze bei vorgegebenem Flächeninhalt (Numerische Integration)", false,
         {"LabeledEditBreiteSehnentrapeze"}, {"RadioButtonLinkeRechtecke", "SpinEditTeilintervalle"}},
        {"LinkeGrenzeNumerisch", "Linke Grenze bei vorgegebenem Flächeninhalt (Numerische Integration)",
         "Linke Grenze bei vorgegebenem Flächeninhalt (Numerische Integration)", false,
         {"LabeledEditBreiteSehnentrapeze"}, {}},
        {"Bogenlaenge", "Bogenlänge eines Funktionsgraphen in einem Intervall", "Bogenlänge (Summation von Sehnenlängen)",
         false, {"SpinEditTeilintervalle"}, {"RadioButtonSimpson", "RadioButtonSehnenTrapeze"}},
        {"Schwerpunktnumerisch", "Schwerpunkt einer Normalfläche - numerisch", "Numerische Schwerpunktberechnung", false,
         {"GroupBoxTeilintervalle"}, {}},
        {"SchwerpunktZwischenNumerisch", "Schwerpunkt einer von zwei Graphen eingeschlossenen Fläche - numerische Integration",
         "Numerische Schwerpunktberechnung", false, {"GroupBoxNumerischAlgebraisch"}, {}},
        {"RotationskoerperNumerisch", "Volumen eines Rotationskörpers (Numerische Integration)",
         "Rotationsvolumen (Numerische Integration)", false, {"GroupBoxTeilintervalle"},
         {"LabeledEditVereinfachteFunktion", "GroupBoxOptionAnalysis"}},
        {"RotationskoerperAbschnitt", "Volumen eines abschnittsweise definierten Rotationskörpers", "", false,
         {"SpinEditTeileAnz"}, {}},
    };
    for (const Fall& f : faelle) {
        // Puts the item's name into the failure text; without it a failed check in this loop would
        // not say which of the many rows it belongs to.
        SCOPED_TRACE(f.item);
        menuePunkt(f.item);
        EXPECT_EQ(tab.LabelAnalysisMenue->text().toStdString(), f.menueTitel);
        EXPECT_EQ(sichtbar("GroupBoxFunktion"), f.titel != nullptr);
        // The title is compared only for a row that has one. Comparing a std::string with a null
        // const char* is undefined behaviour, so nullptr must not reach EXPECT_EQ.
        if (f.titel != nullptr) {
            EXPECT_EQ(tab.GroupBoxFunktion->title().toStdString(), f.titel);
        }
        // One flag decides two controls: a drawing task has the caption "Zeichne" and no compute
        // button, a computing task has "Berechne-Zeichne" beside a visible compute button.
        EXPECT_EQ(tab.BitBtnAnalysisZeichne->text().toStdString(), f.nurZeichnen ? "Zeichne" : "Berechne-Zeichne");
        EXPECT_EQ(sichtbar("BitBtnAnalysisBerechne"), !f.nurZeichnen);
        for (const char* n : f.sichtbar)
            EXPECT_TRUE(sichtbar(n)) << n;
        for (const char* n : f.versteckt)
            EXPECT_FALSE(sichtbar(n)) << n;
    }
    // The improper integral has its own caption, whatever the task before.
    menuePunkt("Stammfunktion");
    // "Stammfunktion" has just given the group the title "Stammfunktion", so a title that was
    // merely left standing would fail the next check.
    menuePunkt("UneigentlicheIntegral");
    EXPECT_EQ(tab.GroupBoxFunktion->title().toStdString(), "Uneigentliches Integral");
    EXPECT_TRUE(sichtbar("GroupBoxUneigentlich"));
}

// Walks through several tasks on one tab and checks the labels that change their meaning with the
// task. LabeledEditAbleitung2, for instance, is "Normalenterm" for the tangent and "2. Ableitung
// des umgeformten Funktionsterms" for the derivatives, so a task that did not set its own label
// would show the one from before.
TEST_F(AnalysisTabTest, ArrangementLabelsAndHelpTexts)
{
    menuePunkt("Extremwertproblem");
    EXPECT_EQ(beschriftung("LabeledEditFunktion"), "Eingabe Extremalbedingung");
    EXPECT_EQ(beschriftung("LabeledEditWeitereFunktion"), "Eingabe Nebenbedingung");
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains("Nebenbedingung: x+2s=8"));
    menuePunkt("TangenteBestimmen");
    EXPECT_EQ(beschriftung("LabeledEditFunktion"), "Eingabe Funktionsterm");
    EXPECT_EQ(beschriftung("LabeledEditAbleitung1"), "Tangententerm");
    EXPECT_EQ(beschriftung("LabeledEditAbleitung2"), "Normalenterm");
    EXPECT_EQ(beschriftung("LabeledEditStelle"), "Tangentenstelle");
    EXPECT_TRUE(tab.CheckBoxAbleitung2->isChecked());
    menuePunkt("Ableiten");
    EXPECT_EQ(beschriftung("LabeledEditAbleitung2"), "2. Ableitung des umgeformten Funktionsterms");
    // Three derivatives are asked for, which brings up the third derivative panel; the table of
    // arrangements expects this panel hidden when "Ableiten" has just been chosen. The change
    // handler is called explicitly after the value is set.
    tab.SpinEditAbleitungen->setValue(3);
    tab.SpinEditAbleitungenChange();
    EXPECT_TRUE(sichtbar("PanelAbleitung3"));
    menuePunkt("NullstellenmitParameter");
    const auto hinweis = zeilen("MemoAnalysisParameter");
    ASSERT_EQ(hinweis.size(), 6u);
    EXPECT_EQ(hinweis[2], "für den Parameter unter dem Menüpunkt \"Nullstellen (algebraisch)\" einzugeben und die "
                          "Nullstellen berechnen zu lassen.");
    // A rectangle rule is replaced by the trapezoid rule where only two
    // rules are offered.
    menuePunkt("BestimmtesIntegralNumerisch");
    EXPECT_EQ(tab.GroupBoxTeilintervalle->title().toStdString(), "Anzahl Teilintervalle (2 bis 10000)");
    // Selects a rectangle rule on a task that offers it, so that the next item, which hides the
    // rectangle rules, has a selection to replace. If the selection stayed on a hidden button, the
    // user could not see which rule was in use.
    tab.RadioButtonMittenrechtecke->setChecked(true);
    menuePunkt("RechteGrenzeNumerisch");
    EXPECT_TRUE(tab.RadioButtonSehnenTrapeze->isChecked());
    // The searches for a bound are controlled by the width of the strips and not by their number,
    // so the group that read "Anzahl Teilintervalle (2 bis 10000)" a moment ago has to change its
    // title as well.
    EXPECT_EQ(tab.GroupBoxTeilintervalle->title().toStdString(), "Breite der Teilintervalle");
    EXPECT_EQ(tab.RadioButtonSimpson->text().toStdString(), "Simpson-Summe (Keine Zeichnung)");
    // Simpson on the numerical area between two graphs offers no drawing.
    menuePunkt("FlaechezwischenzweiGraphenNumerisch");
    // The lock is checked in both directions: Simpson disables the draw button and going back to
    // the trapezoid rule must enable it again, without choosing the task anew.
    klick("RadioButtonSimpson");
    EXPECT_FALSE(tab.BitBtnAnalysisZeichne->isEnabled());
    klick("RadioButtonSehnenTrapeze");
    EXPECT_TRUE(tab.BitBtnAnalysisZeichne->isEnabled());
}

// Checks the value table from three sides: the texts used for a value that is undefined, too large
// or too small, the exactness of the values for a term typed in shifted form, and the refusal of a
// step or an interval that gives no table.
TEST_F(AnalysisTabTest, ValueTable)
{
    menuePunkt("Wertetabelle");
    tippen("LabeledEditFunktion", "1/x");
    tippen("LabeledEditWertetabelleVon", "-1");
    tippen("LabeledEditWertetabelleBis", "1");
    tippen("LabeledEditWertetabelleSchritt", "1");
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // The grid has one header row and one row for each x, so -1, 0 and 1 make 4 rows. The
    // arguments of zelle are column and row: column 0 holds x, column 1 the value.
    ASSERT_EQ(gitter("StringGridWertetabelle")->rowCount(), 4);
    EXPECT_EQ(zelle("StringGridWertetabelle", 0, 1), "-1");
    EXPECT_EQ(zelle("StringGridWertetabelle", 1, 1), "-1");
    EXPECT_EQ(zelle("StringGridWertetabelle", 0, 2), "0");
    // The gap keeps its row and gets a text instead of a number, so the values after it stay
    // beside their own x.
    EXPECT_EQ(zelle("StringGridWertetabelle", 1, 2), "nicht definiert");
    EXPECT_EQ(zelle("StringGridWertetabelle", 1, 3), "1");
    EXPECT_TRUE(zeilen("MemoAnalysisErgebnisse").empty());

    // A value beyond the 80-bit range is too large, not undefined.
    tippen("LabeledEditFunktion", "10^x");
    // The largest finite 80-bit number is about 1,19*10^4932. Of the three places 4930, 4940 and
    // 4950 only the first gives a value that fits, so the border between a number and "zu groß"
    // lies between the first two rows.
    tippen("LabeledEditWertetabelleVon", "4930");
    tippen("LabeledEditWertetabelleBis", "4950");
    tippen("LabeledEditWertetabelleSchritt", "10");
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    ASSERT_EQ(gitter("StringGridWertetabelle")->rowCount(), 4);
    EXPECT_NE(zelle("StringGridWertetabelle", 1, 1), "zu groß");
    EXPECT_EQ(zelle("StringGridWertetabelle", 1, 2), "zu groß");
    EXPECT_EQ(zelle("StringGridWertetabelle", 1, 3), "zu groß");

    // Below the smallest normal number a value is too small, never 0; a
    // quotient that overflows is too large; a gap only where the
    // denominator is 0.
    const struct {
        // Term, first x, last x, step and the expected column of values. The smallest normal
        // 80-bit number is about 3,4*10^(-4932), so 10^(-4930) is still written and 10^(-4940) is
        // "zu klein". In "10^4000/10^(-x)" the exponents add up: x=900 gives 10^4900, x=1000 would
        // give 10^5000 and is "zu groß".
        const char* term;
        const char* von;
        const char* bis;
        const char* schritt;
        std::vector<std::string> werte;
    } tabellen[] = {
        {"10^(-x)", "4920", "4960", "10", {"10^(-4920)", "10^(-4930)", "zu klein", "zu klein", "zu klein"}},
        // (e^(-11350) = 5,7230876611114452...*10^(-4930), mpmath; the 80-bit
        // e to that power, 5,7230876611114436*10^(-4930), is off in the
        // last digit shown)
        {"e^(-x)", "11350", "11370", "10", {"5,72308766111145*10^(-4930)", "zu klein", "zu klein"}},
        {"10^4000/10^(-x)", "900", "1000", "100", {"10^4900", "zu groß"}},
        // a quotient by a value too small is too large; a product below the
        // range too small, not 0
        {"1/(10^(-x))", "4930", "4950", "10", {"10^4930", "zu groß", "zu groß"}},
        {"10^(-x)*10^(-x)", "2000", "3000", "500", {"10^(-4000)", "zu klein", "zu klein"}},
        {"10^x/(x-1000)", "1000", "4940", "3940", {"nicht definiert", "zu groß"}},
        {"1/(x-4940)", "4940", "4940", "1", {"nicht definiert"}},
    };
    for (const auto& f : tabellen) {
        SCOPED_TRACE(f.term);
        tippen("LabeledEditFunktion", f.term);
        tippen("LabeledEditWertetabelleVon", f.von);
        tippen("LabeledEditWertetabelleBis", f.bis);
        tippen("LabeledEditWertetabelleSchritt", f.schritt);
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty());
        // One row more than there are expected values, for the header. The ASSERT keeps the loop
        // below from reading cells of a table that came out too short.
        ASSERT_EQ(gitter("StringGridWertetabelle")->rowCount(), static_cast<int>(f.werte.size()) + 1);
        for (std::size_t i = 0; i < f.werte.size(); ++i)
            EXPECT_EQ(zelle("StringGridWertetabelle", 1, static_cast<int>(i) + 1), f.werte[i]) << i;
    }

    // The term as typed, not multiplied out (that form gives
    // -41,2000000001281 at 1996), with or without reshaping the term.
    for (const char* umformen : {"RadioButtonFunktionTermUmformen", "RadioButtonFunktionTermNichtUmformen"}) {
        SCOPED_TRACE(umformen);
        klick(umformen);
        // Typed in powers of x-2002 and read near x=2000, where multiplying out would produce
        // large terms that nearly cancel and lose the last digits.
        tippen("LabeledEditFunktion", "0,1*(x-2002)^3-0,6*(x-2002)^2+0,2*(x-2002)+3,2");
        tippen("LabeledEditWertetabelleVon", "1996");
        tippen("LabeledEditWertetabelleBis", "1998");
        tippen("LabeledEditWertetabelleSchritt", "1");
        klick("BitBtnAnalysisBerechne");
        ASSERT_EQ(gitter("StringGridWertetabelle")->rowCount(), 4);
        // Worked by hand with x-2002 = -6: 0,1*(-216) - 0,6*36 + 0,2*(-6) + 3,2 = -21,6 - 21,6 -
        // 1,2 + 3,2 = -41,2. The next two rows follow in the same way from -5 and -4. The texts
        // are compared exactly, so one stray digit fails.
        EXPECT_EQ(zelle("StringGridWertetabelle", 1, 1), "-41,2");
        EXPECT_EQ(zelle("StringGridWertetabelle", 1, 2), "-25,3");
        EXPECT_EQ(zelle("StringGridWertetabelle", 1, 3), "-13,6");
    }
    EXPECT_TRUE(recorder.meldungen.empty());
    // Puts back a term and bounds that are known to work, so that the step typed next is the only
    // thing wrong with the input.
    tippen("LabeledEditFunktion", "1/x");
    tippen("LabeledEditWertetabelleVon", "-1");
    tippen("LabeledEditWertetabelleBis", "1");

    // A step of 0 would never reach the end.
    tippen("LabeledEditWertetabelleSchritt", "0");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die Schrittweite muss größer als 0 sein"));
    // Now the step is valid again and "Von" is 2 while "Bis" is still 1. The message about the
    // step remains in the recorder, which is why only the last entry is compared.
    tippen("LabeledEditWertetabelleVon", "2");
    tippen("LabeledEditWertetabelleSchritt", "1");
    klick("BitBtnAnalysisBerechne");
    EXPECT_EQ(recorder.meldungen.back(), "\"Von\" darf nicht größer als \"Bis\" sein");
}

TEST_F(AnalysisTabTest, ZerosAlgebraicAndConstant)
{
    // A term with two zeros and the two kinds of constants. The constant function 0 vanishes
    // everywhere and 5 nowhere; neither can be answered with a list of zeros, so each has a
    // sentence of its own.
    const struct {
        const char* term;
        std::vector<std::string> memo;
    } faelle[] = {
        {"x^2-4", {"Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:", "-2", "2"}},
        {"0", {"Jede Stelle ist Nullstelle"}},
        {"5", {"Diese konstante Funktion hat keine Nullstellen"}},
    };
    // The same functions go through the algebraic and the Newton task. For constants both must
    // give the same sentence, so Newton's method must not start a search on them.
    for (const char* item : {"Nullstellen", "NullstellenNumerisch"}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(item) + " " + f.term);
            menuePunkt(item);
            tippen("LabeledEditFunktion", f.term);
            // The interval is typed for both tasks. The Newton task needs it, and it contains both
            // zeros of x^2-4; the algebraic task keeps these fields hidden.
            tippen("LabeledEditLinkeGrenze", "-10");
            tippen("LabeledEditRechteGrenze", "10");
            klick("BitBtnAnalysisBerechne");
            auto memo = zeilen("MemoAnalysisErgebnisse");
            // A memo of more than one line marks the row with real zeros. The constants have a
            // single line that is the same for both tasks, so they take the exact comparison in
            // the other branch.
            if (std::string(item) == "NullstellenNumerisch" && f.memo.size() > 1) {
                // Newton's method stops near the root.
                ASSERT_EQ(memo.size(), 3u);
                EXPECT_EQ(memo[0], "Folgende Nullstelle/n konnte/n mit dem Newton-Verfahren ermittelt werden:");
                long double a = 0;
                long double b = 0;
                // Reads the memo lines back into numbers, so that the zeros can be compared with a
                // tolerance of 1e-9 instead of by their text. The ASSERT prevents a comparison
                // with the initial 0 when a line is no number.
                ASSERT_TRUE(strToFloatOderTerm(memo[1], a) && strToFloatOderTerm(memo[2], b));
                EXPECT_NEAR(static_cast<double>(a), -2.0, 1e-9);
                EXPECT_NEAR(static_cast<double>(b), 2.0, 1e-9);
            } else {
                EXPECT_EQ(memo, f.memo);
            }
        }
    }
    EXPECT_TRUE(recorder.meldungen.empty());
}

// Checks the two limits that keep a Newton search short. On [0;1000] sin(x) has 319 zeros, from 0
// to 318*pi, so the search has far more to find than the 20 it may list.
TEST_F(AnalysisTabTest, NewtonZerosStopAfterTwentyAndRefuseLongIntervals)
{
    menuePunkt("NullstellenNumerisch");
    tippen("LabeledEditFunktion", "sin(x)");
    tippen("LabeledEditLinkeGrenze", "0");
    tippen("LabeledEditRechteGrenze", "1000");
    klick("BitBtnAnalysisBerechne");
    const auto memo = zeilen("MemoAnalysisErgebnisse");
    // Guards the two headings read by index below.
    ASSERT_GE(memo.size(), 2u);
    EXPECT_EQ(memo[0], "Das Newton-Verfahren wurde nach der Bestimmung von 20 Nullstellen abgebrochen");
    EXPECT_EQ(memo[1], "Folgende Nullstelle/n konnte/n mit dem Newton-Verfahren ermittelt werden:");
    // Two headings and 20 zeros, one per line. The point list is checked as well, because it must
    // stop at the same number as the text.
    EXPECT_EQ(memo.size(), 22u);
    EXPECT_EQ(methoden.punktListe.count(), 20);

    // The length 1000 was accepted above, so the limit is inclusive, and 1000,5 is just beyond it.
    // Since the recorder was not cleared, the single expected entry also shows that the accepted
    // search gave no message.
    tippen("LabeledEditRechteGrenze", "1000,5");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Aus Laufzeitgründen darf die Intervalllänge nicht größer als 1000 sein"));
}

// While the search processes events the menus, the other tabs and the
// tab's buttons are locked, and choosing another task changes nothing;
// closing the window ends the search.
TEST_F(AnalysisTabTest, NewtonSearchLocksTheWindowAndEndsWhenClosed)
{
    // The term and interval with far more zeros than are listed, so the search is still running
    // when the callback below steps in.
    menuePunkt("NullstellenNumerisch");
    tippen("LabeledEditFunktion", "sin(x)");
    tippen("LabeledEditLinkeGrenze", "0");
    tippen("LabeledEditRechteGrenze", "1000");
    int aufrufe = 0;
    bool gesperrt = true;
    // The recorder calls this whenever the search lets events be processed, which makes it the
    // place where a user's clicks could arrive in the middle of the work. It both observes the
    // lock and tries to get round it.
    recorder.beimVerarbeiten = [&] {
        ++aufrufe;
        // Collects the state over all calls: one call with an enabled button or an open menu makes
        // gesperrt false for good. The last entry of umgebung.menues holds the latest switching of
        // the menus, and its first member is false while they are locked.
        gesperrt = gesperrt && !tab.BitBtnAnalysisBerechne->isEnabled() && !tab.BitBtnAnalysisZeichne->isEnabled() &&
                   !umgebung.menues.empty() && !umgebung.menues.back().first;
        // Once, in the middle of the search, another task is chosen and the compute button
        // clicked. Both must have no effect; otherwise a second calculation would start inside the
        // first and change the task state it is working with.
        if (aufrufe == 10) {
            menuePunkt("Wertetabelle");
            klick("BitBtnAnalysisBerechne");
        }
        // Stands for closing the window. The search has to end at this request, before it
        // processes events again.
        if (aufrufe == 50)
            tab.sucheBeenden();
    };
    klick("BitBtnAnalysisBerechne");
    // gesperrt starts as true and would stay so if the callback had never run; the exact number of
    // calls checked next rules that out. It is 50 because sucheBeenden was called in the fiftieth
    // call and no further one may follow.
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(aufrufe, 50);
    // The task is still the Newton search, although "Wertetabelle" was chosen while it ran.
    EXPECT_EQ(methoden.berechnungAnalysis, TBerechnungAnalysis::berechneNullstellenNumerisch);
    EXPECT_FALSE(methoden.sucheLaeuft);
    ASSERT_FALSE(umgebung.menues.empty());
    // After the search the latest switching of the menus must be the one that opens them again,
    // also when the search was ended early.
    EXPECT_TRUE(umgebung.menues.back().first);
}

// The graphs of x^2 and 2x meet at (0;0) and (2;4). The test checks the angles in the memo, the
// lines drawn through the two points and the rule given in the solution.
TEST_F(AnalysisTabTest, IntersectionAnglesAndTheirLines)
{
    menuePunkt("Schnittwinkel");
    tippen("LabeledEditFunktion", "x^2");
    tippen("LabeledEditWeitereFunktion", "2x");
    klick("BitBtnAnalysisZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    const auto memo = zeilen("MemoAnalysisErgebnisse");
    // One heading and then two lines for each of the two intersections, the point and its angle.
    ASSERT_EQ(memo.size(), 5u);
    EXPECT_EQ(memo[1], "S1(0;0)");
    // At (0;0) the slopes are 0 and 2, so the angle is arctan(2) = 63,43494... degrees. At (2;4)
    // they are 4 and 2: arctan(4) - arctan(2) = 75,9637... - 63,4349... = 12,5288... degrees. Only
    // the leading digits are compared, so the rounding of the last ones does not matter.
    EXPECT_TRUE(beginntMit(memo[2], "Schnittwinkel: 63,43494")) << memo[2];
    EXPECT_EQ(memo[3], "S2(2;4)");
    EXPECT_TRUE(beginntMit(memo[4], "Schnittwinkel: 12,5288")) << memo[4];
    // Two graphs and four lines: slopes 0 and 2 at (0;0), 4 and 2 at (2;4).
    std::vector<std::tuple<long double, long double, long double>> geraden;
    int graphen = 0;
    // Sorts the plotted elements into straight lines and graphs. The class name is tested before
    // the static_cast, because the cast is only valid for an element that really is a list;
    // geradenWerte then decides whether the list describes a line and fills in its point and
    // slope.
    for (int i = 0; i < plotter.graphListe.count(); ++i) {
        TBase& e = *plotter.graphListe.getElemN(i);
        TGeradenWerte g;
        if (klassenName(e) == "TLISTE" && geradenWerte(static_cast<TListe&>(e), g))
            geraden.emplace_back(g.x, g.y, g.m);
        else
            ++graphen;
    }
    EXPECT_EQ(graphen, 2);
    // The comparison below indexes four lines, so a different number has to end the test here.
    ASSERT_EQ(geraden.size(), 4u);
    // Point and slope in the order of drawing: for each intersection first the tangent of the
    // first function, then that of the second. At (2;4) this gives 4 for x^2 and 2 for 2x.
    const long double erwartet[4][3] = {{0, 0, 0}, {0, 0, 2}, {2, 4, 4}, {2, 4, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(static_cast<double>(std::get<0>(geraden[i])), static_cast<double>(erwartet[i][0]), 1e-9);
        EXPECT_NEAR(static_cast<double>(std::get<1>(geraden[i])), static_cast<double>(erwartet[i][1]), 1e-9);
        EXPECT_NEAR(static_cast<double>(std::get<2>(geraden[i])), static_cast<double>(erwartet[i][2]), 1e-9);
    }
    // The rule for the angle belongs to the solution and not to the results, so it is looked for
    // in the other memo after the button for the solution was clicked.
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"),
                Contains("Der Anstiegswinkel in einem Punkt(x1/f(x1)) berechnet sich als arctan(f'(x1))/pi*180° - ist "
                         "dieser Wert negativ, werden 180° addiert"));
}

// An intersection where one graph has no slope stays in the list with its
// note, whichever of the two functions it is.
TEST_F(AnalysisTabTest, IntersectionWithoutASlopeIsListedForEitherFunction)
{
    // sqrt(x) has a vertical tangent at 0 and therefore no slope there, while at (1;1) both
    // functions have one, 2 and 0,5. Running the pair in both orders shows that the note does not
    // depend on which edit holds the function without a slope.
    for (const auto& [erste, zweite] : {std::pair{"x^2", "sqrt(x)"}, std::pair{"sqrt(x)", "x^2"}}) {
        SCOPED_TRACE(std::string(erste) + " and " + zweite);
        menuePunkt("Schnittwinkel");
        tippen("LabeledEditFunktion", erste);
        tippen("LabeledEditWeitereFunktion", zweite);
        klick("BitBtnAnalysisBerechne");
        const auto memo = zeilen("MemoAnalysisErgebnisse");
        // If the point is missing, the whole memo is printed, because the matcher alone would not
        // show which step of the calculation lost it.
        EXPECT_THAT(memo, Contains("S1(0;0)")) << ::testing::PrintToString(memo);
        EXPECT_THAT(memo, Contains("Mindestens eine der Funktionen hat in diesem Punkt keine definierte Steigung"));
        EXPECT_THAT(memo, Contains("S2(1;1)"));
    }
}

// Checks one small example each for the derivative, the curvature and the tangent with its normal.
TEST_F(AnalysisTabTest, DerivativesCurvatureAndTangent)
{
    menuePunkt("Ableiten");
    tippen("LabeledEditFunktion", "x^3");
    klick("BitBtnAnalysisBerechne");
    EXPECT_EQ(feld("LabeledEditAbleitung1"), "3*x^2");

    menuePunkt("Kruemmungsfunktion");
    tippen("LabeledEditFunktion", "x^2");
    // With an empty place the curvature function is still computed and put into its edit; only the
    // value at a place is replaced by a note in the memo.
    tippen("LabeledEditStelle", "");
    klick("BitBtnAnalysisBerechne");
    EXPECT_FALSE(feld("LabeledEditAbleitung1").empty());
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), ElementsAre("Es wurde keine Stelle eingegeben"));
    tippen("LabeledEditStelle", "0");
    klick("BitBtnAnalysisBerechne");
    // The curvature is f''/(1+f'^2)^(3/2). For x^2 at 0 this is 2/(1+0)^(3/2) = 2.
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), ElementsAre("Die Krümmung an der Stelle 0 beträgt 2"));

    menuePunkt("TangenteBestimmen");
    tippen("LabeledEditFunktion", "x^2");
    tippen("LabeledEditStelle", "1");
    klick("BitBtnAnalysisZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // The tangent of x^2 at 1 has the slope 2 and passes through (1;1), so it is y = 2*x-1. This
    // task puts it into the edit that otherwise holds the first derivative.
    EXPECT_EQ(feld("LabeledEditAbleitung1"), "2*x-1");
    EXPECT_FALSE(feld("LabeledEditAbleitung2").empty());
    // The function, the tangent and the normal.
    EXPECT_EQ(plotter.graphListe.count(), 3);
}

// Plots a simple function and then one made of two pieces, and checks that overlapping pieces are
// refused.
TEST_F(AnalysisTabTest, PlottingAndPiecewiseFunctions)
{
    menuePunkt("Plotterfx");
    tippen("LabeledEditFunktion", "x^2");
    klick("BitBtnAnalysisZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(plotter.graphListe.count(), 1);

    menuePunkt("Plotterfxabschnittsweise");
    TStringGrid* g = gitter("StringGridAbschnitt");
    // Removes the parabola plotted before, so that the count further down is that of the pieces
    // alone.
    plotter.alleGraphenLoeschen();
    // In this grid column 0 holds the term, column 1 the left and column 2 the right bound; the
    // pieces start in row 1. The function is x on [0;1] and 2-x on [1;2].
    g->setCells(0, 1, QStringLiteral("x"));
    g->setCells(1, 1, QStringLiteral("0"));
    g->setCells(2, 1, QStringLiteral("1"));
    g->setCells(0, 2, QStringLiteral("2-x"));
    g->setCells(1, 2, QStringLiteral("1"));
    g->setCells(2, 2, QStringLiteral("2"));
    klick("BitBtnAnalysisZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // One graph for each piece. The pieces share the place 1, which is allowed because it is an
    // end point of both.
    EXPECT_EQ(plotter.graphListe.count(), 2);

    // The second piece now begins at 0,5 and overlaps the first on [0,5;1], more than a common end
    // point, so nothing may be drawn without a message.
    g->setCells(1, 2, QStringLiteral("0,5"));
    klick("BitBtnAnalysisZeichne");
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Die Intervalle 1 und 2 dürfen außer den Eckpunkten keine Punkte gemeinsam haben"));
}

// The size spin edits resize their grids only for a count in range while
// it is typed ("10" gives no 11 rows, 999999999 no endless grid); leaving
// the edit writes the nearest bound, which then resizes the grid.
TEST_F(AnalysisTabTest, SizeSpinEditsResizeOnlyForACountInRange)
{
    // One size edit with its grid. The row counts include the header, so a count of 3 gives 4
    // rows. The last two numbers are the rows at the lower and upper bound of the edit: 2 rows for
    // the count 1, 5 rows for an upper bound of 4 and 9 rows for one of 8.
    struct Fall {
        const char* menuepunkt;
        const char* spin;
        const char* grid;
        const char* gut;  // a count in range
        int zeilenGut;
        const char* verlassen;  // what a bad text shows once left, after "abc"/"" and after "10"
        int zeilenUnten;
        int zeilenOben;
    };
    const Fall faelle[] = {
        {"Anpassungskurve", "SpinEditParameterAnz", "StringGridParameter", "3", 4, "1", 2, 5},
        {"PlotterKurvenschar", "SpinEditParameterAnz", "StringGridParameter", "2", 3, "1", 2, 5},
        {"Plotterfxabschnittsweise", "SpinEditAbschnitt", "StringGridAbschnitt", "3", 4, "1", 2, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menuepunkt);
        menuePunkt(f.menuepunkt);
        auto* spin = tab.findChild<TSpinEdit*>(QLatin1String(f.spin));
        // The edit is looked up by its object name; an ASSERT, since the pointer is used directly
        // afterwards.
        ASSERT_NE(spin, nullptr);
        TStringGrid* g = gitter(f.grid);
        // Setting the text stands for typing: the grid must follow a valid count at once, without
        // the edit being left. The row count reached here is the one the bad texts must not
        // disturb.
        spin->setText(QString::fromUtf8(f.gut));
        EXPECT_EQ(g->rowCount(), f.zeilenGut);
        // Covers values above the range, the largest int, to which a header row can no longer be
        // added without overflow, values below the range, text that is no number and the empty
        // text. The grid keeps its last valid size for each, because the user may still be typing.
        for (const char* text : {"10", "999999999", "2147483647", "-5", "0", "abc", ""}) {
            SCOPED_TRACE(text);
            spin->setText(QString::fromUtf8(text));
            EXPECT_EQ(g->rowCount(), f.zeilenGut);
        }
        // Types a text and then leaves the edit. The focus event is sent directly, so the test
        // does not depend on a window that really has the focus. sendEvent delivers it before
        // returning and does not take ownership, which is why an event on the stack is enough and
        // the result can be checked in the next line.
        const auto verlassen = [&](const char* text) {
            spin->setText(QString::fromUtf8(text));
            QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(spin, &weg);
        };
        // A text without a number falls back to the lower bound, and this correction resizes the
        // grid to 2 rows.
        verlassen("abc");
        EXPECT_EQ(spin->text().toStdString(), f.verlassen);
        EXPECT_EQ(g->rowCount(), f.zeilenUnten);
        verlassen("10");
        // A value above the range becomes the upper bound when the edit is left. The bound is
        // taken from the edit itself, and the row count checks that the grid was resized to match.
        EXPECT_EQ(spin->text(), QString::number(spin->maxValue()));
        EXPECT_EQ(g->rowCount(), f.zeilenOben);
    }
    // The family choice belongs to a single parameter.
    menuePunkt("PlotterKurvenschar");
    // With one parameter the family choice is shown. The text "10" is out of range and leaves the
    // valid count 1 in force, so the group must stay visible; only the valid count 2 hides it.
    tab.SpinEditParameterAnz->setText(QStringLiteral("1"));
    EXPECT_TRUE(sichtbar("GroupBoxScharauswahl"));
    tab.SpinEditParameterAnz->setText(QStringLiteral("10"));
    EXPECT_TRUE(sichtbar("GroupBoxScharauswahl"));
    tab.SpinEditParameterAnz->setText(QStringLiteral("2"));
    EXPECT_FALSE(sichtbar("GroupBoxScharauswahl"));
}

TEST_F(AnalysisTabTest, BadInputIsRefusedWithAMessage)
{
    // Item, term and message for input that cannot be worked on. The long sum passes the limit by
    // operators as well as letters: 51 summands with 50 plus signs are already 101 elements. The
    // term x*t appears twice because a drawing task words the refusal differently from a computing
    // one.
    const struct {
        const char* item;
        std::string term;
        const char* meldung;
    } faelle[] = {
        {"Nullstellen", "x^2<4", "Der Term darf nicht =,< oder > enthalten"},
        {"Nullstellen", "x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x",
         "Der Term darf höchstens 100 Elemente (ohne Klammern) enthalten "},
        {"Nullstellen", "x*t", "Der Funktionsterm darf höchstens eine Variable enthalten"},
        {"Plotterfx", "x*t", "Ein zu zeichnender Term darf höchstens eine Variable enthalten"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        recorder.meldungen.clear();
        menuePunkt(f.item);
        tippen("LabeledEditFunktion", f.term);
        // The draw button is used because the plotting task has no compute button, so one click
        // serves all rows.
        klick("BitBtnAnalysisZeichne");
        ASSERT_FALSE(recorder.meldungen.empty());
        EXPECT_EQ(recorder.meldungen.front(), f.meldung);
        // A refusal must leave the button usable, or the user could not correct the term and try
        // again.
        EXPECT_TRUE(tab.BitBtnAnalysisZeichne->isEnabled());
    }
}

// Saves terms and a piecewise function, removes them from the tab and opens the files again. The
// content must come back exactly, including spaces, the decimal comma, umlauts and empty cells.
TEST_F(AnalysisTabTest, TermAndPiecewiseFilesSurviveSavingAndOpening)
{
    QTemporaryDir dir;
    std::string datei;
    // Takes the place of the file dialog. The path is captured by reference, so assigning a new
    // value to datei changes the file used by the next save or open without setting the callback
    // again.
    tab.dateiWahl = [&](bool, bool) { return std::optional<std::string>(datei); };
    const std::vector<std::string> terme = {"x^2-4", "sin(x)/x + 3,5", "äöü sqrt(2)*x", ""};
    menuePunkt("Nullstellen");
    for (const std::string& t : terme) {
        if (t.empty())
            continue;
        datei = (dir.path() + QStringLiteral("/t.trm")).toStdString();
        tippen("LabeledEditFunktion", t);
        klick("SpeedButtonAnalysisSpeichern");
        // Empties the edit between saving and opening. Without this the old text would still stand
        // there and the comparison would pass even if nothing had been read.
        tippen("LabeledEditFunktion", "");
        klick("SpeedButtonAnalysisOeffnen");
        EXPECT_EQ(feld("LabeledEditFunktion"), t);
    }
    // The second function of a two-function task.
    menuePunkt("Schnittpunkte");
    // With two functions on the tab this button decides which one the file buttons mean. The
    // second edit is empty, so saving must answer with the message about the further term and not
    // write the first one.
    tab.RadioButtonWeitererTermSpeichernOeffnen->setChecked(true);
    tippen("LabeledEditWeitereFunktion", "");
    klick("SpeedButtonAnalysisSpeichern");
    EXPECT_EQ(recorder.meldungen.back(), "Kein weiterer Funktionsterm vorhanden");

    menuePunkt("Plotterfxabschnittsweise");
    datei = (dir.path() + QStringLiteral("/a.abs")).toStdString();
    // Three pieces are needed before the cells are filled, as the grid takes its rows from this
    // number; the handler is called explicitly after the value is set.
    tab.SpinEditAbschnitt->setValue(3);
    tab.SpinEditAbschnittChange();
    TStringGrid* g = gitter("StringGridAbschnitt");
    // The cells row by row: term, left bound, right bound. The first piece has no left and the
    // last no right bound, and these empty cells have to survive the file as empty cells.
    const char* zellen[3][3] = {{"x", "", "0"}, {"x^2", "0", "2"}, {"4", "2", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g->setCells(c, r + 1, QString::fromUtf8(zellen[r][c]));
    klick("SpeedButtonAnalysisSpeichern");
    // Clears the cells and shrinks the grid to one piece, so both the number of pieces and their
    // contents can only come from the file when it is opened.
    klick("BitBtnAbschnittLoeschen");
    tab.SpinEditAbschnitt->setValue(1);
    tab.SpinEditAbschnittChange();
    klick("SpeedButtonAnalysisOeffnen");
    EXPECT_EQ(tab.SpinEditAbschnitt->value(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(zelle("StringGridAbschnitt", c, r + 1), zellen[r][c]);
}

// A broken piecewise file gives the reader's message and leaves the grid
// and the spin edit as they were.
TEST_F(AnalysisTabTest, BrokenPiecewiseFileKeepsTheGrid)
{
    QTemporaryDir dir;
    const std::string datei = (dir.path() + QStringLiteral("/kaputt.abs")).toStdString();
    {
        TWriter w;
        // The file announces 3 and then holds a single string, so reading fails after a beginning
        // that looks right. A file that fails with its first value would not show whether
        // something is taken over too early.
        w.writeInteger(3);
        w.writeString("x");
        w.schreibeInDatei(datei);
    }
    tab.dateiWahl = [&](bool, bool) { return std::optional<std::string>(datei); };
    menuePunkt("Plotterfxabschnittsweise");
    TStringGrid* g = gitter("StringGridAbschnitt");
    // Marks the grid with a term that is not in the file, so that an unchanged cell can be told
    // from one that was read or cleared.
    g->setCells(0, 1, QStringLiteral("x^3"));
    const int vorher = tab.SpinEditAbschnitt->value();
    klick("SpeedButtonAnalysisOeffnen");
    // The expected text comes from the function that also words the reader's errors, so the test
    // follows a change of its wording.
    EXPECT_THAT(recorder.meldungen, ElementsAre(dateiLesefehlerText(TDateiLesefehler::lesefehler)));
    EXPECT_EQ(tab.SpinEditAbschnitt->value(), vorher);
    EXPECT_EQ(zelle("StringGridAbschnitt", 0, 1), "x^3");
}


// Sketches x^3-3x completely. Its zeros are 0 and the two roots of 3, its extrema lie at -1 and 1
// and its inflection point at 0. The test checks the list of points, its place before the worked
// solution and the marking lines for the drawing.
TEST_F(AnalysisTabTest, CurveSketchingWritesItsPointsAndKeepsTheMemoForTheSolution)
{
    menuePunkt("Funktionsuntersuchung");
    tippen("LabeledEditFunktion", "x^3-3x");
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_TRUE(recorder.meldungen.empty());
    const auto memo = zeilen("MemoAnalysisLoesungsweg");
    // The heading serves as the anchor for the positions used below, since the number of lines
    // before it is not fixed here.
    const auto punkte = std::find(memo.begin(), memo.end(), "Es wurden folgende Punkte berechnet:");
    ASSERT_NE(punkte, memo.end());
    // Each point line is followed by an empty line.
    const std::vector<std::string> erwartet = {"(0;0) Schnittpunkt mit der y-Achse",
                                               "(ist ebenfalls Schnittpunkt mit der x-Achse)",
                                               "",
                                               "(-1,73205080756888;0) Schnittpunkt mit der x-Achse",
                                               "",
                                               "(0;0) Schnittpunkt mit der x-Achse",
                                               "",
                                               "(1,73205080756888;0) Schnittpunkt mit der x-Achse",
                                               "",
                                               "(-1;2) Hochpunkt",
                                               "",
                                               "(1;-2) Tiefpunkt",
                                               "",
                                               "(0;0) Wendepunkt (Rechtskurve in Linkskurve)",
                                               ""};
    // The last line read in the loop lies at the offset size+1 from the heading, so at least
    // size+2 lines must be there. The cast keeps the comparison between signed numbers, as an
    // iterator difference is signed.
    ASSERT_GE(memo.end() - punkte, static_cast<long>(erwartet.size()) + 2);
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        // The offset 2 passes over the heading and the one line that follows it.
        const std::string& ist = *(punkte + 2 + static_cast<long>(i));
        // For the irrational zeros only the beginning of the line is compared, for instance
        // "(-1,73205080", so the last digits printed are not fixed. The whole numbers in the other
        // lines must match exactly.
        if (erwartet[i].find("1,7320508") != std::string::npos)
            EXPECT_TRUE(beginntMit(ist, erwartet[i].substr(0, 12)) || beginntMit(ist, "(1,7320508")) << ist;
        else
            EXPECT_EQ(ist, erwartet[i]);
    }
    EXPECT_THAT(memo, Contains("Es wurde das Vorzeichenwechselkriterium mit der 2. Ableitung benutzt"));
    // The worked solution follows the findings.
    const auto loesung = std::find(memo.begin(), memo.end(), "Lösungsweg:");
    ASSERT_NE(loesung, memo.end());
    // Both iterators come from the same vector, so comparing them compares the positions: findings
    // first, worked solution after them.
    EXPECT_LT(punkte, loesung);
    // The search is limited to the lines from the heading of the solution onwards, so the sentence
    // does not count if it stands among the findings.
    EXPECT_THAT(std::vector<std::string>(loesung, memo.end()),
                Contains("Da an der Stelle -1 die zweite Ableitung negativ ist, liegt an dieser Stelle ein Hochpunkt "
                         "vor."));
    // The extrema get their dashed marking lines (an inflection point
    // only when its kind is not refined).
    EXPECT_EQ(methoden.ListeVonStrecken.count(), 2);
    klick("BitBtnAnalysisZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_GE(plotter.graphListe.count(), 1);
}

// The real cube root is defined for negative x: zeros, extrema and the
// behaviour at both infinities on both sides of 0 (points from SymPy with
// real_root), and the inflection points with a vertical tangent where f''
// has no value.
TEST_F(AnalysisTabTest, CurveSketchOfCubeRootsOverNegativeX)
{
    // The term, its complete list of points in the order printed and its limit towards minus
    // infinity. The limit towards plus infinity is "plus unendlich" for all rows and therefore has
    // no field.
    const struct {
        const char* term;
        std::vector<std::string> punkte;
        const char* linksUnendlich;
    } faelle[] = {
        {"sqrt3(x)",
         {"(0;0) Schnittpunkt mit der y-Achse", "(0;0) Schnittpunkt mit der x-Achse",
          "(0;0) Wendepunkt (Linkskurve in Rechtskurve)"},
         "minus unendlich"},
        {"x*sqrt3(x)",
         {"(0;0) Schnittpunkt mit der y-Achse", "(0;0) Schnittpunkt mit der x-Achse", "(0;0) Tiefpunkt"},
         "plus unendlich"},
        {"x-3*sqrt3(x)",
         {"(0;0) Schnittpunkt mit der y-Achse", "(-5,19615242270663;0) Schnittpunkt mit der x-Achse",
          "(0;0) Schnittpunkt mit der x-Achse", "(5,19615242270663;0) Schnittpunkt mit der x-Achse",
          "(-1;2) Hochpunkt", "(1;-2) Tiefpunkt", "(0;0) Wendepunkt (Rechtskurve in Linkskurve)"},
         "minus unendlich"},
        {"sqrt3(x^2-1)",
         {"(0;-1) Schnittpunkt mit der y-Achse", "(-1;0) Schnittpunkt mit der x-Achse",
          "(1;0) Schnittpunkt mit der x-Achse", "(0;-1) Tiefpunkt",
          "(-1;0) Wendepunkt (Rechtskurve in Linkskurve)", "(1;0) Wendepunkt (Linkskurve in Rechtskurve)"},
         "plus unendlich"},
        // a cusp: the maximum where f' has no value; the inflection point
        // from the case x < 0 of f''
        {"sqrt3(x^2)*(x-5)",
         {"(0;0) Schnittpunkt mit der y-Achse", "(0;0) Schnittpunkt mit der x-Achse",
          "(5;0) Schnittpunkt mit der x-Achse", "(0;0) Hochpunkt", "(2;-4,7622031559046) Tiefpunkt",
          "(-1;-6) Wendepunkt (Rechtskurve in Linkskurve)"},
         "minus unendlich"},
        // the maximum from the case x < 0 of f', the inflection point from
        // the case x > 0 of f''
        {"sqrt3(x^2)*(x+1)",
         {"(0;0) Schnittpunkt mit der y-Achse", "(-1;0) Schnittpunkt mit der x-Achse",
          "(0;0) Schnittpunkt mit der x-Achse", "(-0,4;0,325730113991389) Hochpunkt", "(0;0) Tiefpunkt",
          "(0,2;0,410394227202407) Wendepunkt (Rechtskurve in Linkskurve)"},
         "minus unendlich"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        menuePunkt("Funktionsuntersuchung");
        tippen("LabeledEditFunktion", f.term);
        klick("BitBtnAnalysisLoesungsweg");
        EXPECT_THAT(recorder.meldungen, testing::IsEmpty());
        recorder.meldungen.clear();
        const auto memo = zeilen("MemoAnalysisLoesungsweg");
        std::vector<std::string> punkte;
        // Lines that begin with a bracket are the point lines. They are collected in order and
        // compared as a whole, so a surplus point or a changed order fails as well as a missing
        // one.
        for (const std::string& z : memo)
            if (beginntMit(z, "("))
                punkte.push_back(z);
        // (the line saying that the y-intercept is also a zero)
        std::erase(punkte, std::string("(ist ebenfalls Schnittpunkt mit der x-Achse)"));
        EXPECT_EQ(punkte, f.punkte);
        EXPECT_THAT(memo, Contains(std::string("Die Funktion strebt für x gegen minus unendlich gegen ") +
                                   f.linksUnendlich));
        EXPECT_THAT(memo, Contains("Die Funktion strebt für x gegen plus unendlich gegen plus unendlich"));
    }
}

// Two cube roots of squares: the derivatives hold abs(x) and abs(x-1); of
// their four cases x < 0 with x-1 > 0 cannot occur, and the maximum comes
// from the case between the two cusps.
TEST_F(AnalysisTabTest, CurveSketchSplitsByTheSignsOfTwoArguments)
{
    menuePunkt("Funktionsuntersuchung");
    // The function equals abs(x*(x-1))^(2/3). It has cusps at 0 and 1, and by symmetry its maximum
    // at 0,5 with the value 0,25^(2/3) = 0,39685...
    tippen("LabeledEditFunktion", "sqrt3(x^2)*sqrt3((x-1)^2)");
    klick("BitBtnAnalysisLoesungsweg");
    const auto memo = zeilen("MemoAnalysisLoesungsweg");
    // x < 0 together with x > 1 is impossible. The sketch has to say so and leave the case out,
    // and not report zeros from it.
    EXPECT_THAT(memo, Contains("Fallunterscheidung: Der Fall x < 0 und -1+x > 0 kommt nicht vor."));
    // Between the cusps x is positive and x-1 negative, so the absolute values are resolved with
    // different signs. Of the possible cases this one supplies the zero 0,5 of the derivative,
    // which becomes the maximum checked below.
    EXPECT_THAT(memo, Contains("Fallunterscheidung: Für x > 0 und -1+x < 0 gilt abs(x) = x und abs(-1+x) = "
                               "-(-1+x); in diesem Fall ist/sind 0,5 Nullstelle/n."));
    EXPECT_THAT(memo, Contains("(0,5;0,39685026299205) Hochpunkt"));
    EXPECT_THAT(memo, Contains("(0;0) Tiefpunkt"));
    EXPECT_THAT(memo, Contains("(1;0) Tiefpunkt"));
}

// The numeric sketch (Newton's method in the typed interval) names the
// cusps and vertical tangents inside its interval as the algebraic one
// does, also where the solver cannot give their position (ln(x+2) + x = 0).
TEST_F(AnalysisTabTest, NumericCurveSketchOfCubeRoots)
{
    // Term, interval and expected points. In the first row the zeros at -5,196... and 5,196... lie
    // outside [-5;5], while both extrema and the inflection point lie inside.
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        std::vector<std::string> punkte;  // the points other than the axis intersections
    } faelle[] = {
        {"x-3*sqrt3(x)", "-5", "5",
         {"(-1;2) Hochpunkt", "(1;-2) Tiefpunkt", "(0;0) Wendepunkt (Rechtskurve in Linkskurve)"}},
        {"sqrt3(ln(x+2)+x)", "-1", "3", {"(-0,442854401002389;0) Wendepunkt (Linkskurve in Rechtskurve)"}},
        // the edge of the domain at 0 lies outside the interval
        {"x^(2/3)*(x-5)", "0,1", "10", {"(2;-4,7622031559046) Tiefpunkt"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        menuePunkt("Funktionsuntersuchungnumerisch");
        tippen("LabeledEditFunktion", f.term);
        tippen("LabeledEditLinkeGrenze", f.links);
        tippen("LabeledEditRechteGrenze", f.rechts);
        klick("BitBtnAnalysisLoesungsweg");
        // (the third derivative of sqrt3(ln(x+2)+x) is not built: a notice)
        EXPECT_THAT(recorder.meldungen, testing::Each(HasSubstr("Die dritte Ableitung wurde nicht berechnet")));
        // The notice allowed above is removed here, so the next row is judged by its own messages.
        recorder.meldungen.clear();
        std::vector<std::string> punkte;
        // Keeps the extreme and inflection points. The axis intersections are dropped, and so is
        // the bracketed remark that the y-intercept is also a zero, since it begins with a bracket
        // like a point line.
        for (const std::string& z : zeilen("MemoAnalysisLoesungsweg"))
            if (beginntMit(z, "(") && z.find("Schnittpunkt") == std::string::npos &&
                z.find("ebenfalls") == std::string::npos)
                punkte.push_back(z);
        EXPECT_EQ(punkte, f.punkte);
    }
    // The loop ended with another term, so the case with ln is entered again to look at its
    // solution text. The task is still the numeric sketch.
    tippen("LabeledEditFunktion", "sqrt3(ln(x+2)+x)");
    tippen("LabeledEditLinkeGrenze", "-1");
    tippen("LabeledEditRechteGrenze", "3");
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"),
                Contains("f'' ist an der Stelle x = -0,442854401002389 nicht definiert; f'' wechselt dort das "
                         "Vorzeichen von plus nach minus, also liegt ein Wendepunkt mit einem Übergang von einer "
                         "Links- in eine Rechtskurve vor."));
    // Newton's method runs away from this zero; the place without f' finds
    // it, and it is listed before the inflection point at it.
    const std::vector<std::string> memo = zeilen("MemoAnalysisLoesungsweg");
    // Near a zero with a vertical tangent a cube root behaves like c*sqrt3(d), where d is the
    // distance to the zero. There the Newton step leads from d to d-3d = -2d, so each step doubles
    // the distance. The zero has to come from the place where f' has no value.
    const auto null = std::find(memo.begin(), memo.end(), "(-0,442854401002389;0) Schnittpunkt mit der x-Achse");
    const auto wende =
        std::find(memo.begin(), memo.end(), "(-0,442854401002389;0) Wendepunkt (Linkskurve in Rechtskurve)");
    EXPECT_NE(null, memo.end());
    EXPECT_LT(null, wende);
    // Since the zero was found in another way, the sketch must not also claim that the zeros could
    // not be determined.
    EXPECT_THAT(memo, Not(Contains(HasSubstr("Nullstellen der Funktion konnten"))));
}

// Checks poles, asymptotes and removable gaps, first with the algebraic sketch and then with the
// numeric one.
TEST_F(AnalysisTabTest, CurveSketchingOfRationalFunctions)
{
    menuePunkt("Funktionsuntersuchung");
    tippen("LabeledEditFunktion", "1/(x-1)");
    klick("BitBtnAnalysisBerechne");
    auto memo = zeilen("MemoAnalysisLoesungsweg");
    EXPECT_THAT(memo, Contains("Definitionslücke/n liegt/liegen bei: 1 (Polstelle mit Vorzeichenwechsel)"));
    EXPECT_THAT(memo, Contains("Die x-Achse ist Asymptote"));
    EXPECT_TRUE(sichtbar("GroupBoxAsymptote"));

    // A denominator that is a number once simplified: the division leaves
    // the whole part x, not the x-axis (the function tends to minus
    // infinity, as its own lines say).
    tippen("LabeledEditFunktion", "x/(x^2-x^2+1)");
    // The task is not chosen again, so this calculation follows directly on one that had the
    // x-axis as its asymptote; that line must not remain in the memo.
    klick("BitBtnAnalysisBerechne");
    memo = zeilen("MemoAnalysisLoesungsweg");
    EXPECT_THAT(memo, Not(Contains("Die x-Achse ist Asymptote")));
    EXPECT_THAT(memo, Contains("Term der Asymptote: x"));

    // Numerically: the removable gap and its white point.
    menuePunkt("Funktionsuntersuchungnumerisch");
    // Cancelling leaves x+1, so the gap at 1 is removable and has the value 2.
    tippen("LabeledEditFunktion", "(x^2-1)/(x-1)");
    tippen("LabeledEditLinkeGrenze", "-5");
    tippen("LabeledEditRechteGrenze", "5");
    klick("BitBtnAnalysisBerechne");
    memo = zeilen("MemoAnalysisLoesungsweg");
    EXPECT_THAT(memo, Contains("Definitionslücke/n liegt/liegen bei: 1 (hebbar)"));
    // The kind from the term, not from the size of the values:
    // 10^12*x*(x-1)/(x-1) is removable though its value there is 10^12.
    tippen("LabeledEditFunktion", "10^12*x*(x-1)/(x-1)");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"),
                Contains("Definitionslücke/n liegt/liegen bei: 1 (hebbar)"));
    // The row before filled the lists with the points of another function, so the first term is
    // calculated again before the point list is examined.
    tippen("LabeledEditFunktion", "(x^2-1)/(x-1)");
    klick("BitBtnAnalysisBerechne");
    memo = zeilen("MemoAnalysisLoesungsweg");
    bool weiss = false;
    for (int i = 0; i < methoden.punktListe.count(); ++i) {
        const TPunkt& p = static_cast<const TTPunkt*>(methoden.punktListe.getElemN(i))->punkt;
        // Looks for a white point at (1;2), the mark of a hole in the graph. One match in the
        // whole list is enough, and the coordinates are compared with a tolerance because they are
        // calculated.
        weiss = weiss || (p.farbe == clWhite && std::fabs(static_cast<double>(p.v.x) - 1) < 1e-9 &&
                          std::fabs(static_cast<double>(p.v.y) - 2) < 1e-9);
    }
    EXPECT_TRUE(weiss);
}

// Both methods must name the same inflection point and tangent for x^3, and the drawing must
// contain that tangent exactly once.
TEST_F(AnalysisTabTest, InflectionTangentsAlgebraicAndByNewton)
{
    for (const char* item : {"Wendetangenten", "WendtangentenNumerisch"}) {
        SCOPED_TRACE(item);
        menuePunkt(item);
        tippen("LabeledEditFunktion", "x^3");
        // Only the Newton variant works in an interval. It contains the inflection point at 0.
        tippen("LabeledEditLinkeGrenze", "-3");
        tippen("LabeledEditRechteGrenze", "3");
        klick("BitBtnAnalysisZeichne");
        const auto memo = zeilen("MemoAnalysisLoesungsweg");
        const auto w = std::find(memo.begin(), memo.end(), "Wendepunkt (0;0)");
        ASSERT_NE(w, memo.end());
        // The tangent stands directly below its point, so with several inflection points it is
        // clear which belongs to which.
        EXPECT_EQ(*(w + 1), "Wendetangente: y=0");
        // No point lines of the complete investigation.
        EXPECT_THAT(memo, ::testing::Not(Contains("Es wurden folgende Punkte berechnet:")));
        // The graph and the tangent line of slope 0 through (0;0).
        int geraden = 0;
        // Picks out the straight lines by the class name first and then by geradenWerte. The graph
        // of x^3 itself must not be counted, so exactly one element may pass both tests.
        for (int i = 0; i < plotter.graphListe.count(); ++i) {
            TBase& e = *plotter.graphListe.getElemN(i);
            TGeradenWerte g;
            if (klassenName(e) == "TLISTE" && geradenWerte(static_cast<TListe&>(e), g)) {
                ++geraden;
                EXPECT_NEAR(static_cast<double>(g.m), 0.0, 1e-9);
            }
        }
        EXPECT_EQ(geraden, 1);
        // Empties the plotter, otherwise the second method would find the tangent of the first one
        // too and count two lines.
        plotter.alleGraphenLoeschen();
    }
}

// An inflection point with a vertical tangent: the tangent is named as
// x = x0 and no line of a huge slope is drawn; the worked solution says why
// the point counts though f'' has no value there.
TEST_F(AnalysisTabTest, InflectionTangentThatIsVertical)
{
    menuePunkt("Wendetangenten");
    // The cube root moved to (2;1): at x = 2 the tangent is vertical, so neither f' nor f'' has a
    // value there.
    tippen("LabeledEditFunktion", "sqrt3(x-2)+1");
    klick("BitBtnAnalysisZeichne");
    EXPECT_THAT(recorder.meldungen, testing::IsEmpty());
    const auto memo = zeilen("MemoAnalysisLoesungsweg");
    const auto w = std::find(memo.begin(), memo.end(), "Wendepunkt (2;1)");
    ASSERT_NE(w, memo.end());
    EXPECT_EQ(*(w + 1), "Wendetangente: x=2 (senkrechte Tangente)");
    // The graph must still be drawn; together with the loop below this means that something was
    // plotted but no straight line.
    EXPECT_GE(plotter.graphListe.count(), 1);
    for (int i = 0; i < plotter.graphListe.count(); ++i) {
        TBase& e = *plotter.graphListe.getElemN(i);
        TGeradenWerte g;
        EXPECT_FALSE(klassenName(e) == "TLISTE" && geradenWerte(static_cast<TListe&>(e), g));
    }
    plotter.alleGraphenLoeschen();
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains("f'' ist an der Stelle x = 2 nicht definiert; f'' wechselt dort das Vorzeichen von "
                               "plus nach minus, also liegt ein Wendepunkt mit einem Übergang von einer Links- in "
                               "eine Rechtskurve vor."));
}

// Maximises x*y under 2x+2y=20. Solving for y gives y = -x+10 and the function -x^2+10x, whose
// maximum is 25 at x = 5. The same problem is run with an interval, without its right end, and
// with a side condition that does not fit.
TEST_F(AnalysisTabTest, ExtremalProblemWithSideCondition)
{
    menuePunkt("Extremwertproblem");
    tippen("LabeledEditFunktion", "x*y");
    tippen("LabeledEditWeitereFunktion", "2x+2y=20");
    // Names the variable that remains. The side condition is solved for the other one, which is
    // why the solution shows y expressed by x.
    tippen("LabeledEditFunktionsvariable", "x");
    tippen("LabeledEditLinkeGrenze", "0");
    tippen("LabeledEditRechteGrenze", "10");
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_TRUE(recorder.meldungen.empty());
    auto memo = zeilen("MemoAnalysisErgebnisse");
    EXPECT_THAT(memo, Contains("Für x=5 erhält man den Maximalwert 25"));
    EXPECT_THAT(memo, Contains("Die folgenden Aussagen sind nur gültig, falls alle Extremstellen (im angegebenen "
                               "Intervall) berechnet werden konnten"));
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains("Ergebnis der Auflösung: y=-x+10"));

    tippen("LabeledEditFunktion", "x*y");
    // Without a right bound there is no finite interval, so the values at the ends cannot be
    // compared with the extremum. The maximum is still given, and the solution says that this
    // check is left out.
    tippen("LabeledEditRechteGrenze", "");
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains("Für x=5 erhält man den Maximalwert 25"));
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"),
                Contains("Eine Randwertüberprüfung findet nicht statt, da kein endliches Definitionsintervall "
                         "angegeben ist"));
    klick("BitBtnAnalysisZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());

    // The side condition must be an equation in the same two variables.
    tippen("LabeledEditWeitereFunktion", "2x+2z=20");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Die Nebenbedingung muss dieselben Variablen wie die Extremalbedingung haben"));
}

// A result that is not whole is written as the worked lines before it write
// the same point, not with six fixed decimals.
TEST_F(AnalysisTabTest, ExtremalProblemResultInTheFormOfThePoints)
{
    // With 2w+2l=10 the other side is 5-w and the product 5w-w^2, which is largest for w = 2,5
    // with the value 6,25. Neither number is whole, so fixed decimals such as 2,500000 would show.
    menuePunkt("Extremwertproblem");
    tippen("LabeledEditFunktion", "w*l");
    tippen("LabeledEditWeitereFunktion", "2w+2l=10");
    tippen("LabeledEditFunktionsvariable", "w");
    tippen("LabeledEditLinkeGrenze", "0");
    tippen("LabeledEditRechteGrenze", "5");
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_TRUE(recorder.meldungen.empty());
    const std::string ergebnis = "Für w=2,5 erhält man den Maximalwert 6,25";
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(ergebnis));
    const auto weg = zeilen("MemoAnalysisLoesungsweg");
    EXPECT_THAT(weg, Contains(ergebnis));
    EXPECT_THAT(weg, Contains("Da an der Stelle 2,5 die zweite Ableitung negativ ist, liegt an dieser Stelle ein "
                              "Hochpunkt vor."));
}

// "Plotter f(x;y)" shows the surface plotter without changing the task;
// "Rotationskörper (nur Zeichnung)" draws the solid of sqrt(x), the draw
// route the tab's term between its bounds rounded half away from zero.
TEST_F(AnalysisTabTest, ThreeDimensionalItems)
{
    TForm3D dreiD;
    // The tab reaches the surface window only through this pointer, so it has to be set before one
    // of the three-dimensional items is chosen.
    tab.fensterSetzen(&plotter, &dreiD);
    menuePunkt("Wertetabelle");
    menuePunkt("Plotterfxy");
    EXPECT_TRUE(dreiD.isVisible());
    EXPECT_EQ(dreiD.LabeledEditTerm->text().toStdString(), "0,1*(x^2+y^2)");
    // The value table chosen before is still the current task: the surface plotter is a window
    // beside the tab and must not replace the work in it.
    EXPECT_EQ(methoden.berechnungAnalysis, TBerechnungAnalysis::berechneWerteTabelle);

    menuePunkt("RotationsKoerper");
    EXPECT_EQ(dreiD.LabeledEditTerm->text().toStdString(), "sqrt(x)");
    EXPECT_EQ(dreiD.BitBtnZeichne->text().toStdString(), "Zeichne Rotation");
    EXPECT_EQ(dreiD.LabelTerm->text().toStdString(), "y =");

    // The same solid can also be reached from a second menu, which the tab fills itself. The
    // action is found by its object name, so it may stand anywhere in that menu.
    QMenu raum;
    tab.raumMenueFuellen(&raum);
    QAction* r3 = raum.findChild<QAction*>(QStringLiteral("RotationskoerperR3"));
    ASSERT_NE(r3, nullptr);
    EXPECT_EQ(r3->text().toStdString(), "Rotationskörper");

    tippen("LabeledEditFunktion", "x^2");
    // Both bounds lie exactly between two whole numbers and so show the kind of rounding: -1,5
    // becomes -2 and 2,5 becomes 3. Adding a half and cutting down would give -1 for the first,
    // rounding to even would give 2 for the second.
    methoden.grlinks = -1.5L;
    methoden.grrechts = 2.5L;
    // Called directly with true to take the route that uses the tab's term and the bounds set
    // above, in contrast to the menu item, which showed sqrt(x).
    tab.RotationsKoerperClick(true);
    EXPECT_EQ(dreiD.LabeledEditTerm->text().toStdString(), "x^2");
    EXPECT_EQ(dreiD.SpinEditLinkeIntervallgrenze->value(), -2);
    EXPECT_EQ(dreiD.SpinEditRechteIntervallGrenze->value(), 3);
    dreiD.hide();
}

TEST_F(AnalysisTabTest, SolutionOfOtherTasksHoldsOnlyTheRules)
{
    menuePunkt("Nullstellen");
    tippen("LabeledEditFunktion", "x^2-4");
    klick("BitBtnAnalysisLoesungsweg");
    const auto memo = zeilen("MemoAnalysisLoesungsweg");
    ASSERT_FALSE(memo.empty());
    EXPECT_THAT(memo, ::testing::Not(Contains("Lösungsweg:")));
    // One line for each rule used and nothing else: no heading and no findings, unlike in the
    // curve sketch.
    EXPECT_EQ(static_cast<int>(memo.size()), methoden.regelliste.count());
}

// The numeric pictures draw at most 50 strips, whatever the rule uses.
TEST_F(AnalysisTabTest, NumericPicturesDrawAtMostFiftyStrips)
{
    // Choosing the task sets the calculation to 5000 strips, far more than could be told apart in
    // a picture.
    menuePunkt("BestimmtesIntegralNumerisch");
    EXPECT_EQ(tab.SpinEditTeilintervalle->value(), 5000);
    tippen("LabeledEditFunktion", "x^2");
    klick("BitBtnAnalysisZeichne");
    // The number for the picture is cut to 50 and also shown in the plotter. A smaller number,
    // such as the 20 set next, is used as it is, so 50 is an upper limit and not a fixed value.
    EXPECT_EQ(methoden.anzNumerischeIntervalle, 50);
    EXPECT_EQ(plotter.EditAnzTeilintervalle->text().toStdString(), "50");
    tab.SpinEditTeilintervalle->setValue(20);
    klick("BitBtnAnalysisZeichne");
    EXPECT_EQ(plotter.EditAnzTeilintervalle->text().toStdString(), "20");
    menuePunkt("BestimmtesIntegralabschnittsweiseNumerisch");
    // In the piecewise task the number is set in an edit of its own. The value 300 is expected in
    // anzNumerischeIntervalle without being cut.
    tab.SpinEditTeileAnz->setValue(300);
    klick("BitBtnAnalysisZeichne");
    EXPECT_EQ(methoden.anzNumerischeIntervalle, 300);
}

// A wait text shown while a task works is gone when the task has ended:
// the solid of revolution keeps the antiderivative of the squared term in
// its edit, the curve sketch starts with its findings, and derivatives not
// computed (the first one is too large) leave their edits empty.
TEST_F(AnalysisTabTest, NoWaitTextOutlastsTheTask)
{
    // Searches every single-line and multi-line edit below the tab, at any depth, for the waiting
    // text and returns the names of those that contain it. Comparing the list with an empty one
    // makes a failure say which control kept the text.
    const auto warteTexte = [&] {
        std::vector<std::string> wo;
        for (const QLineEdit* e : tab.findChildren<QLineEdit*>())
            if (e->text().contains(QStringLiteral("Bitte warten")))
                wo.push_back(e->parentWidget()->objectName().toStdString() + "/" + e->objectName().toStdString());
        for (const QPlainTextEdit* m : tab.findChildren<QPlainTextEdit*>())
            if (m->toPlainText().contains(QStringLiteral("Bitte warten")))
                wo.push_back(m->objectName().toStdString());
        return wo;
    };
    menuePunkt("RotationskoerperBerechnen");
    tippen("LabeledEditFunktion", "x");
    tippen("LabeledEditLinkeGrenze", "0");
    tippen("LabeledEditRechteGrenze", "3");
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(HasSubstr("Der Schwerpunkt liegt auf der x-Achse")));
    // The volume needs the antiderivative of x^2, so the edit that may have held the waiting text
    // must now contain a term with x^3.
    EXPECT_THAT(feld("LabeledEditAufleitung"), HasSubstr("x^3"));
    EXPECT_THAT(warteTexte(), ::testing::IsEmpty());

    menuePunkt("Funktionsuntersuchung");
    tippen("LabeledEditFunktion", "x^3-3x");
    klick("BitBtnAnalysisBerechne");
    ASSERT_FALSE(zeilen("MemoAnalysisLoesungsweg").empty());
    EXPECT_THAT(warteTexte(), ::testing::IsEmpty());

    menuePunkt("Ableiten");
    tab.SpinEditAbleitungen->setValue(3);
    tab.SpinEditAbleitungenChange();
    // 99 nodes, its first derivative 101: too large to be derived further.
    std::string potenzen = "x^2";
    // Together with the last summand this makes 25 powers of three nodes each, joined by 24 plus
    // signs: 75 + 24 = 99, just within the limit of 100.
    for (int k = 3; k <= 25; ++k)
        potenzen += "+x^" + std::to_string(k);
    tippen("LabeledEditFunktion", potenzen + "+x^27");
    klick("BitBtnAnalysisBerechne");
    // The first derivative is shown even though it is too large to go on with. The other two edits
    // were asked for as well and have to be empty, not left with the text from the start of the
    // task.
    EXPECT_FALSE(feld("LabeledEditAbleitung1").empty());
    EXPECT_EQ(feld("LabeledEditAbleitung2"), "");
    EXPECT_EQ(feld("LabeledEditAbleitung3"), "");
    EXPECT_THAT(warteTexte(), ::testing::IsEmpty());
}

// What the pupil reads: the option of the logarithmic integration says what
// it does, and the normal is written like every other term, with its
// multiplication sign.
TEST_F(AnalysisTabTest, CaptionsAndTermsAreWrittenAsEverywhere)
{
    menuePunkt("Stammfunktion");
    ASSERT_TRUE(sichtbar("CheckBoxAbsAnalysis"));
    EXPECT_EQ(tab.CheckBoxAbsAnalysis->text().toStdString(), "ln(f(x)) ----> ln(abs(f(x)))");

    menuePunkt("TangenteBestimmen");
    tippen("LabeledEditFunktion", "x^2");
    tippen("LabeledEditStelle", "1");
    klick("BitBtnAnalysisBerechne");
    EXPECT_EQ(feld("LabeledEditAbleitung1"), "2*x-1");
    // The normal of x^2 at 1 has the slope -1/2 and passes through (1;1): -0,5*1+1,5 = 1.
    EXPECT_EQ(feld("LabeledEditAbleitung2"), "-0,5*x+1,5");
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains("Gleichung der Normalen: y=-0,5*x+1,5"));

    // The behaviour at infinity names the function as it was typed, in
    // both directions, not the factorised form the sketch works with.
    menuePunkt("Funktionsuntersuchung");
    tippen("LabeledEditFunktion", "x^3-4x");
    klick("BitBtnAnalysisBerechne");
    // The order of the two lines and further lines around them are left open; what matters is that
    // both directions name the typed function.
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"),
                ::testing::IsSupersetOf({"x^3-4*x strebt für x gegen minus unendlich gegen minus unendlich",
                                         "x^3-4*x strebt für x gegen plus unendlich gegen plus unendlich"}));
}

// At a removable gap of a rational function the limit and the gap's value
// are the cancelled term's value at the gap: not the last value of the
// numeric search (5,99999977602899 for 6), and not what the search makes of
// a numerator that cancels to noise near the gap (minus infinity for
// (x^2-400)/(x-20), no limit for the double factor, 0 for the difference of
// fractions).
TEST_F(AnalysisTabTest, RemovableGapHasTheValueOfTheCancelledTerm)
{
    // Term, place and the three texts expected for it. The place appears in two forms, since the
    // first line writes it in full and the second with five decimals: 1/3 is "0,333333333333333"
    // and then "0,33333". There (3x^2-x)/(3x^2-4x+1) cancels to x/(x-1), which is (1/3)/(-2/3) =
    // -0,5.
    const struct {
        const char* term;
        const char* stelle;
        const char* phrase; // the point as the lines write it
        const char* grenzwert;
        const char* luecke; // the gap with five decimals, then its value
    } faelle[] = {
        {"(x^2-9)/(x-3)", "3", "3", "6", "3 ist eine hebbare Lücke mit dem Lückenwert 6"},
        {"(x^2+x-6)/(x-2)", "2", "2", "5", "2 ist eine hebbare Lücke mit dem Lückenwert 5"},
        {"(x^2-9)/(x+3)", "-3", "-3", "-6", "-3 ist eine hebbare Lücke mit dem Lückenwert -6"},
        {"(x^2-400)/(x-20)", "20", "20", "40", "20 ist eine hebbare Lücke mit dem Lückenwert 40"},
        {"(x^2-4000000)/(x-2000)", "2000", "2000", "4000",
         "2000 ist eine hebbare Lücke mit dem Lückenwert 4000"},
        {"(x^3-3x+2)/(x^2-2x+1)", "1", "1", "3", "1 ist eine hebbare Lücke mit dem Lückenwert 3"},
        {"1/(x-1)-2/(x^2-1)", "1", "1", "0,5", "1 ist eine hebbare Lücke mit dem Lückenwert 0,5"},
        {"(x^2-0,01)/(x-0,1)", "0,1", "0,1", "0,2", "0,1 ist eine hebbare Lücke mit dem Lückenwert 0,2"},
        {"(3x^2-x)/(3x^2-4x+1)", "1/3", "0,333333333333333", "-0,5",
         "0,33333 ist eine hebbare Lücke mit dem Lückenwert -0,5"},
        // gaps far from 1: the point and the value keep their digits
        {"(x^2-10^(-18))/(x-10^(-9))", "10^(-9)", "10^(-9)", "2*10^(-9)",
         "10^(-9) ist eine hebbare Lücke mit dem Lückenwert 2*10^(-9)"},
        {"(x^2-10^24)/(x-10^12)", "10^12", "1000000000000", "2000000000000",
         "1000000000000 ist eine hebbare Lücke mit dem Lückenwert 2000000000000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        menuePunkt("Grenzwert");
        tippen("LabeledEditFunktion", f.term);
        tippen("EditGrenzwert", f.stelle);
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"),
                    ElementsAre(std::string("Der Grenzwert (linker und rechter Grenzwert) für x gegen ") + f.phrase +
                                    " beträgt " + f.grenzwert,
                                std::string("Die Funktion ist gebrochen rational. ") + f.luecke));
    }
    // At a point typed as a root the limit is decided at that exact point
    // (3*2^(2/3), with all its digits), not by cancelling at its 80-bit value.
    menuePunkt("Grenzwert");
    // The denominator is zero at the third root of 2, which no 80-bit number represents exactly,
    // so it does not divide the numerator for the rounded place. The limit is the derivative of
    // x^3 there, 3*2^(2/3) = 4,7622031559046...
    tippen("LabeledEditFunktion", "(x^3-2)/(x-2^(1/3))");
    tippen("EditGrenzwert", "2^(1/3)");
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"),
                ElementsAre("Der Grenzwert (linker und rechter Grenzwert) für x gegen 2^(1/3) beträgt 4,7622031559046",
                            "Die Funktion ist gebrochen rational. 1,25992 ist eine hebbare Lücke mit dem (gerundeten) "
                            "Lückenwert 4,7622"));
}


// Limits at plus and minus infinity of sums and differences of fractions,
// through the limit task and through the curve sketch with the term left
// as typed ("nicht umwandeln"). The sum is brought into one fraction
// before the rule of degrees applies: the leading terms of the summands
// may cancel. Expected values from SymPy's limit.
TEST_F(AnalysisTabTest, LimitsAtInfinityOfSumsOfFractions)
{
    // Term and limits in both directions. In these sums the leading parts can cancel: x^2/(x-1)-x
    // is x/(x-1) as one fraction and tends to 1, although each summand on its own grows without
    // bound.
    const struct {
        const char* term;
        const char* plus;  // the limit for x towards plus infinity
        const char* minus; // and towards minus infinity
    } faelle[] = {
        // SymPy: limit(1/(x-1)-2/(x**2-1), x, oo) = 0, at -oo 0.
        {"1/(x-1)-2/(x^2-1)", "0", "0"},
        {"x/(x-1)-1/(x^2-1)", "1", "1"},
        {"3/(x-2)-1/(x+2)", "0", "0"},
        {"1/(x-1)+1/(x+1)", "0", "0"},
        {"x^2/(x-1)-x", "1", "1"},
        {"2x^2/(x+1)-2x", "-2", "-2"},
        {"x^2/(x-1)-x^2/(x+1)", "2", "2"},
        {"x^3/(x^2+1)-x", "0", "0"},
        {"x+1/x", "plus unendlich", "minus unendlich"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        for (const bool plus : {true, false}) {
            // The task is chosen again for each direction, and the direction is clicked after
            // that, so it applies to the calculation that follows.
            menuePunkt("Grenzwert");
            klick(plus ? "RadioButtonUnendlich" : "RadioButtonMinusUnendlich");
            tippen("LabeledEditFunktion", f.term);
            klick("BitBtnAnalysisBerechne");
            EXPECT_TRUE(recorder.meldungen.empty());
            const auto ergebnisse = zeilen("MemoAnalysisErgebnisse");
            // A single line is expected, because its end is compared by index below.
            ASSERT_EQ(ergebnisse.size(), 1u);
            const std::string wert = plus ? f.plus : f.minus;
            // Only the end of the line is compared, as its beginning repeats the function. The
            // direction is part of the compared end, so the result of the opposite direction
            // cannot pass by accident.
            EXPECT_TRUE(endetMit(ergebnisse[0], std::string(plus ? "gegen plus unendlich " : "gegen minus unendlich ") +
                                                    "gegen " + wert))
                << ergebnisse[0];
        }
        menuePunkt("Funktionsuntersuchung");
        // Leaves the sum as it was typed and does not let the sketch form a single fraction first,
        // so the limits must be right without that help.
        klick("RadioButtonBruchNein");
        tippen("LabeledEditFunktion", f.term);
        klick("BitBtnAnalysisBerechne");
        const auto memo = zeilen("MemoAnalysisLoesungsweg");
        for (const bool plus : {true, false}) {
            const std::string wert = plus ? f.plus : f.minus;
            const std::string richtung = plus ? " gegen plus unendlich " : " gegen minus unendlich ";
            // The sketch words an infinite limit as a tendency and a finite one as a rounded
            // value, so the expected sentence has to be built differently for the two.
            const std::string zeile = wert.find("unendlich") != std::string::npos
                                          ? "Die Funktion strebt für x" + richtung + "gegen " + wert
                                          : "Die Funktion strebt für x" + richtung +
                                                "gegen den (gerundeten) Wert " + wert;
            EXPECT_THAT(memo, Contains(zeile));
        }
    }
}


// A run of letters before a bracket that names no function: lg(x) would
// be read as l*g*x. Every analysis task refuses it with the message that
// names the function; the logarithms the reader knows are listed only for
// a name that looks like a logarithm.
TEST_F(AnalysisTabTest, UnknownFunctionNamesAreNamed)
{
    // The term reader's own texts: the logarithms for a name that looks
    // like one, the known functions for any other.
    const std::string lg = "Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt";
    // The long list is written out because the message is compared as a whole. A function added to
    // the term reader has to be added here too.
    const std::string tg = "Unbekannte Funktion tg - bekannte Funktionen: sin, cos, tan, cot, sec, csc, arcsin, arccos, "
                           "arctan, arccot, arcsec, arccsc, sinh, cosh, tanh, coth, sech, csch, arsinh, arcosh, artanh, "
                           "arcoth, arsech, arcsch, abs, sign, sqrt, sqrt3, exp, ln, log2, log10";
    // Item, term and message. Some tasks appear with both kinds of names, and a few rows hide the
    // unknown name inside a larger term, such as "x^2+tg(x)" or "2*lg(x)+1", so the check cannot
    // be limited to the start of the input.
    const struct {
        const char* item;
        const char* term;
        std::string meldung;
    } faelle[] = {
        {"Plotterfx", "lg(x)", lg},
        {"Plotterfx", "tg(x)", tg},
        {"PlotterfxWertepaare", "lg(x)", lg},
        {"PlotterKurvenschar", "k*lg(x)", lg},
        {"PlotterKurvenschar", "tg(k*x)", tg},
        {"Anpassungskurve", "a*tg(x)", tg},
        {"SekanteTangente", "lg(x)", lg},
        {"Newton", "tg(x)", tg},
        {"Wertetabelle", "lg(x)", lg},
        {"Ableiten", "lg(x)", lg},
        {"Ableiten", "tg(x)", tg},
        {"Nullstellen", "lg(x)", lg},
        {"Nullstellen", "tg(x)", tg},
        {"NullstellenNumerisch", "lg(x)", lg},
        {"Funktionsuntersuchung", "lg(x)", lg},
        {"Funktionsuntersuchung", "x^2+tg(x)", tg},
        {"Funktionsuntersuchungnumerisch", "tg(x)", tg},
        {"Extremwerte", "lg(x)", lg},
        {"Stammfunktion", "tg(x)", tg},
        {"BestimmtesIntegral", "lg(x)", lg},
        {"BestimmtesIntegral", "tg(x)", tg},
        {"UneigentlicheIntegral", "lg(x)", lg},
        {"FlaecheuntereinemGraphen", "tg(x)", tg},
        {"RechteGrenzeAlgebraisch", "lg(x)", lg},
        {"BestimmtesIntegralNumerisch", "lg(x)", lg},
        {"BestimmtesIntegralNumerisch", "tg(x)", tg},
        {"Grenzwert", "2*lg(x)+1", lg},
        {"Grenzwert", "tg(x)", tg},
        {"Ableiten", "log(x)",
         "Unbekannte Funktion log - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
        {"Nullstellen", "lb(x)-1", "Unbekannte Funktion lb - als Logarithmen sind nur ln, log2 und log10 erlaubt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.item) + " " + f.term);
        recorder.meldungen.clear();
        menuePunkt(f.item);
        // The family and fit tasks read their term from the family edit,
        // with a parameter range and value pairs.
        tippen(sichtbar("LabeledEditFunktionSchar") ? "LabeledEditFunktionSchar" : "LabeledEditFunktion", f.term);
        // Gives the parameter a valid range from 1 to 3 with step 1. All other inputs must be in
        // order, so that the unknown name is the only reason for a message.
        if (sichtbar("StringGridParameter")) {
            parameterZeile("1", "3", "1");
        }
        if (sichtbar("StringGridWertepaare")) {
            // Two value pairs are enough; the explicit call of the handler follows the new value
            // before the cells are written.
            tab.SpinEditWertepaare->setValue(2);
            tab.SpinEditWertepaareChange();
        }
        if (sichtbar("StringGridWertepaare"))
            for (int r = 1; r <= 2; ++r) {
                // Fills in the pairs (1;2) and (2;4), which lie on y = 2x.
                gitter("StringGridWertepaare")->setCells(0, r, QString::number(r));
                gitter("StringGridWertepaare")->setCells(1, r, QString::number(2 * r));
            }
        if (sichtbar("LabeledEditLinkeGrenze")) {
            tippen("LabeledEditLinkeGrenze", "1");
            tippen("LabeledEditRechteGrenze", "2");
        }
        if (sichtbar("EditGrenzwert"))
            tippen("EditGrenzwert", "1");
        // A drawing-only task has "Zeichne" alone.
        const bool nurZeichnen = tab.BitBtnAnalysisBerechne->isHidden();
        // (the value pairs of a fit may be drawn; no curve is)
        const auto kurven = [this] {
            // Counts only graphs that belong to a term. The dynamic_cast gives nullptr for other
            // elements, such as drawn value pairs, and these add 0.
            int n = 0;
            for (int i = 0; i < plotter.graphListe.count(); ++i)
                n += dynamic_cast<TTermTreeGraph*>(plotter.graphListe.getElemN(i)) != nullptr;
            return n;
        };
        // Graphs drawn for earlier rows may still be in the list, so the number before the click
        // is kept and compared with the one after it.
        const int graphen = kurven();
        klick(nurZeichnen ? "BitBtnAnalysisZeichne" : "BitBtnAnalysisBerechne");
        // Exactly one message: the name must be reported, and not reported a second time by a
        // later step that reads the same term.
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), ::testing::IsEmpty());
        // An empty edit shows that the term was stopped before it was reshaped; a product such as
        // l*g*x must not appear as its simplified form.
        EXPECT_EQ(feld("LabeledEditVereinfachteFunktion"), "");
        EXPECT_EQ(kurven(), graphen);
    }
    // Known functions and a single letter before a bracket pass.
    recorder.meldungen.clear();
    // The counterpart to the refusals: log10 is a known name with digits in it, and a single
    // letter before a bracket is a factor, so a(x+1) is read as a*(x+1).
    menuePunkt("Ableiten");
    tippen("LabeledEditFunktion", "log10(x)+a(x+1)");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    menuePunkt("Plotterfx");
    tippen("LabeledEditFunktion", "log10(x)+2(x+1)");
    klick("BitBtnAnalysisZeichne");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    EXPECT_GT(plotter.graphListe.count(), 0);
}


// A number field with an unknown function names it with the reader's text,
// as the function fields do: the limit point, the integral bounds, the
// tangent point, the start of Newton's method and a cell of value pairs.
TEST_F(AnalysisTabTest, NumberFieldsNameAnUnknownFunction)
{
    const std::string lg = "Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt";
    // The task and the one number field that gets the faulty entry. Both bounds of the integral
    // are listed, because each is read on its own.
    const struct {
        const char* item;
        const char* feld;
    } faelle[] = {
        {"Grenzwert", "EditGrenzwert"},
        {"BestimmtesIntegral", "LabeledEditLinkeGrenze"},
        {"BestimmtesIntegral", "LabeledEditRechteGrenze"},
        {"TangenteBestimmen", "LabeledEditStelle"},
        {"Newton", "LabeledEditStelle"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.item) + " " + f.feld);
        recorder.meldungen.clear();
        menuePunkt(f.item);
        tippen("LabeledEditFunktion", "x^2");
        // All number fields of the task first get valid values, so that the one overwritten below
        // is the only faulty one. For the same reason the faulty entry has to be typed last.
        if (sichtbar("LabeledEditLinkeGrenze")) {
            tippen("LabeledEditLinkeGrenze", "1");
            tippen("LabeledEditRechteGrenze", "2");
        }
        if (sichtbar("LabeledEditStelle"))
            tippen("LabeledEditStelle", "1");
        tippen(f.feld, "lg(2)");
        // The Newton demonstration only draws, so the button depends on the task. isHidden asks
        // whether the button itself was hidden and does not require the window to be on the
        // screen, as isVisible would.
        klick(tab.BitBtnAnalysisBerechne->isHidden() ? "BitBtnAnalysisZeichne" : "BitBtnAnalysisBerechne");
        EXPECT_THAT(recorder.meldungen, ElementsAre(lg));
    }
    recorder.meldungen.clear();
    menuePunkt("Anpassungskurve");
    tippen("LabeledEditFunktionSchar", "a*x");
    tab.SpinEditWertepaare->setValue(2);
    tab.SpinEditWertepaareChange();
    // Again the pairs (1;2) and (2;4). The second y-value is then replaced by lg(4), a cell that
    // is read after three valid ones.
    for (int r = 1; r <= 2; ++r) {
        gitter("StringGridWertepaare")->setCells(0, r, QString::number(r));
        gitter("StringGridWertepaare")->setCells(1, r, QString::number(2 * r));
    }
    gitter("StringGridWertepaare")->setCells(1, 2, QStringLiteral("lg(4)"));
    klick("BitBtnAnalysisZeichne");
    EXPECT_THAT(recorder.meldungen, ElementsAre(lg));

    // the parameter grid of a family: "Von", "Bis" and "Schrittweite"
    for (int spalte = 1; spalte <= 3; ++spalte) {
        SCOPED_TRACE(spalte);
        recorder.meldungen.clear();
        menuePunkt("PlotterKurvenschar");
        tippen("LabeledEditFunktionSchar", "a*x^2");
        // Restores the whole row in each pass, so only the column under test holds the unknown
        // name and not also the one from the pass before.
        parameterZeile("-2", "2", "1");
        gitter("StringGridParameter")->setCells(spalte, 1, QStringLiteral("lg(2)"));
        klick("BitBtnAnalysisZeichne");
        EXPECT_THAT(recorder.meldungen, ElementsAre(lg));
    }
}

// Curve sketches and integral bounds of data at 10^(-5) and 10^(-13): the
// extreme and inflection points (SymPy: x^4-2a^2*x^2 has its minima at ±a,
// its maximum at 0, its inflection points at ±a/sqrt(3)) are told apart and
// decided by the sign change at their own scale, not taken for saddle
// points; a bound 2*10^(-13) away from the given one is a bound.
TEST_F(AnalysisTabTest, SmallScaleSketchesAndBounds)
{
    // With a = 10^(-5) the first term is x^3-3a^2*x, with its extrema at -a and a and the values
    // 2a^3 and -2a^3, that is 2*10^(-15) in size. A fixed tolerance such as 10^(-9) would take
    // these values for 0 and run the points together.
    const struct {
        const char* term;
        std::vector<std::string> punkte; // the lines of the solution naming special points
    } skizzen[] = {
        {"x^3-3*10^(-10)*x",
         {"(-10^(-5);2*10^(-15)) Hochpunkt", "(10^(-5);-2*10^(-15)) Tiefpunkt",
          "(0;0) Wendepunkt (Rechtskurve in Linkskurve)"}},
        {"x^4-2*10^(-10)*x^2",
         {"(-10^(-5);-10^(-20)) Tiefpunkt", "(0;0) Hochpunkt", "(10^(-5);-10^(-20)) Tiefpunkt",
          "(-5,77350269189626*10^(-6);-5,55555555555556*10^(-21)) Wendepunkt (Linkskurve in Rechtskurve)",
          "(5,77350269189626*10^(-6);-5,55555555555556*10^(-21)) Wendepunkt (Rechtskurve in Linkskurve)"}},
        {"x^4-2*10^(-26)*x^2",
         {"(-10^(-13);-10^(-52)) Tiefpunkt", "(0;0) Hochpunkt", "(10^(-13);-10^(-52)) Tiefpunkt",
          "(-5,77350269189626*10^(-14);-5,55555555555556*10^(-53)) Wendepunkt (Linkskurve in Rechtskurve)",
          "(5,77350269189626*10^(-14);-5,55555555555556*10^(-53)) Wendepunkt (Rechtskurve in Linkskurve)"}},
        {"(x-10^(-5))*(x-2*10^(-5))*(x-3*10^(-5))",
         {"(1,42264973081037*10^(-5);3,84900179459751*10^(-16)) Hochpunkt",
          "(2,57735026918963*10^(-5);-3,84900179459751*10^(-16)) Tiefpunkt",
          "(2*10^(-5);0) Wendepunkt (Rechtskurve in Linkskurve)"}},
    };
    for (const auto& f : skizzen) {
        SCOPED_TRACE(f.term);
        recorder.meldungen.clear();
        menuePunkt("Funktionsuntersuchung");
        tippen("LabeledEditFunktion", f.term);
        klick("BitBtnAnalysisBerechne");
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        std::vector<std::string> punkte;
        // Keeps the extreme, inflection and possible saddle points by the word they share and
        // leaves out the axis intersections, which contain it too.
        for (const std::string& z : zeilen("MemoAnalysisLoesungsweg"))
            if (z.find("punkt") != std::string::npos && z.find("Schnittpunkt") == std::string::npos)
                punkte.push_back(z);
        EXPECT_EQ(punkte, f.punkte);
    }
    // Here grenze is the given bound and wert the value of the integral. Third row: the integral
    // of x from 10^(-5) to b is (b^2-10^(-10))/2 and shall be 10^(-10), so b^2 = 3*10^(-10) and b
    // = 1,732...*10^(-5).
    const struct {
        const char* item;
        const char* term;
        const char* grenze;
        const char* wert;
        const char* ergebnis;
    } grenzen[] = {
        {"RechteGrenzeAlgebraisch", "x^3", "-2*10^(-5)", "0", "Rechte Grenze: 2*10^(-5)"},
        {"LinkeGrenzeAlgebraisch", "x", "10^(-13)", "0", "Linke Grenze: -10^(-13)"},
        {"RechteGrenzeAlgebraisch", "x", "10^(-5)", "10^(-10)", "Rechte Grenze: 1,73205080756888*10^(-5)"},
        // x^2 = 10^(-26) has the two solutions -+10^(-13), not one double
        // one (SymPy: the integral of x and of x^3 from -a to a is 0).
        {"RechteGrenzeAlgebraisch", "x", "-10^(-13)", "0", "Rechte Grenze: 10^(-13)"},
        {"RechteGrenzeAlgebraisch", "x^3", "-10^(-13)", "0", "Rechte Grenze: 10^(-13)"},
        {"RechteGrenzeAlgebraisch", "3*x^2", "-10^(-13)", "2*10^(-39)", "Rechte Grenze: 10^(-13)"},
    };
    for (const auto& g : grenzen) {
        SCOPED_TRACE(std::string(g.item) + " " + g.term + " " + g.grenze);
        recorder.meldungen.clear();
        menuePunkt(g.item);
        tippen("LabeledEditFunktion", g.term);
        // The tasks for both directions use the two edits alike: the left one takes the known
        // bound, even when the left bound is the one sought, and the right one takes the value of
        // the integral.
        tippen("LabeledEditLinkeGrenze", g.grenze);
        tippen("LabeledEditRechteGrenze", g.wert);
        klick("BitBtnAnalysisBerechne");
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        // A second solution may be listed beside the expected one, so only its line is looked for
        // and not the complete memo.
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(g.ergebnis));
    }
}


// Texts of the curve sketch: the domain of ln(x)/x ends at 0 (no gap), the
// hint on trigonometric terms only where there is one, and the options of
// the group "Rationalen Term in einen einzigen Bruch" named as they read.
TEST_F(AnalysisTabTest, CurveSketchTextsReadAsTheyShould)
{
    // The function needs x > 0, so 0 is approached from one side only. The denominator is 0 there
    // too, but a gap would need the function to be defined on both sides.
    menuePunkt("Funktionsuntersuchung");
    tippen("LabeledEditFunktion", "ln(x)/x");
    klick("BitBtnAnalysisBerechne");
    auto memo = zeilen("MemoAnalysisLoesungsweg");
    EXPECT_THAT(memo, Not(Contains(HasSubstr("Definitionslücke/n liegt/liegen bei"))));
    EXPECT_THAT(memo, Contains("Nahe 0 ist die Funktion nur rechts von 0 definiert: 0 ist keine Definitionslücke, sondern "
                               "ein Rand des Definitionsbereichs"));
    EXPECT_THAT(memo, Not(Contains(HasSubstr("trigonometrischen"))));

    tippen("LabeledEditFunktion", "x^3");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Not(Contains(HasSubstr("trigonometrischen"))));

    // A sum of two fractions is what makes the choice between one fraction and the typed form
    // matter, so here the hint must appear. The two gaps at -1 and 1 have to be found in both
    // summands.
    tippen("LabeledEditFunktion", "1/(x-1)+1/(x+1)");
    klick("BitBtnAnalysisBerechne");
    memo = zeilen("MemoAnalysisLoesungsweg");
    EXPECT_THAT(memo, Contains("Die Optionen \"umwandeln\" und \"nicht umwandeln\" bei \"Rationalen Term in einen "
                               "einzigen Bruch\" können unterschiedliche Ergebnisse liefern"));
    EXPECT_THAT(memo, Contains("Definitionslücke/n liegt/liegen bei: -1 (Polstelle mit Vorzeichenwechsel) ; 1 "
                               "(Polstelle mit Vorzeichenwechsel)"));

    menuePunkt("Funktionsuntersuchungnumerisch");
    // The positive case for the hint on trigonometric terms; the checks before it only show that
    // the hint is absent where there is no such term.
    tippen("LabeledEditFunktion", "sin(x)");
    tippen("LabeledEditLinkeGrenze", "-4");
    tippen("LabeledEditRechteGrenze", "4");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains(HasSubstr("Untersuchungen mit trigonometrischen Termen")));
}


// Cubics with zeros 10^(-5) and 10^(-13) apart, factored and multiplied
// out (SymPy: zeros a, 2a, 3a; extrema at (2 -+ 1/sqrt(3))*a with values
// +-2*a^3/(3*sqrt(3)); inflection point (2a; 0)): every zero is found at
// the data's scale, the constant -6*a^3 is no zero at 0, and the inflection
// point with a tiny f' is no saddle point.
TEST_F(AnalysisTabTest, SmallScaleCubicZerosExtremaAndInflection)
{
    // The complete list for a = 10^(-5). The y-intercept is -6*a^3 = -6*10^(-15), a value that is
    // tiny but not 0. The maximum lies at (2-1/sqrt(3))*a = 1,4226...*10^(-5).
    const std::vector<std::string> e5 = {
        "(0;-6*10^(-15)) Schnittpunkt mit der y-Achse",
        "(10^(-5);0) Schnittpunkt mit der x-Achse",
        "(2*10^(-5);0) Schnittpunkt mit der x-Achse",
        "(3*10^(-5);0) Schnittpunkt mit der x-Achse",
        "(1,42264973081037*10^(-5);3,84900179459751*10^(-16)) Hochpunkt",
        "(2,57735026918963*10^(-5);-3,84900179459751*10^(-16)) Tiefpunkt",
        "(2*10^(-5);0) Wendepunkt (Rechtskurve in Linkskurve)"};
    // The same points for a = 10^(-13). The places shrink by the factor 10^(-8), the values by its
    // cube 10^(-24), so the y-intercept goes from -6*10^(-15) to -6*10^(-39).
    const std::vector<std::string> e13 = {
        "(0;-6*10^(-39)) Schnittpunkt mit der y-Achse",
        "(10^(-13);0) Schnittpunkt mit der x-Achse",
        "(2*10^(-13);0) Schnittpunkt mit der x-Achse",
        "(3*10^(-13);0) Schnittpunkt mit der x-Achse",
        "(1,42264973081037*10^(-13);3,84900179459751*10^(-40)) Hochpunkt",
        "(2,57735026918963*10^(-13);-3,84900179459751*10^(-40)) Tiefpunkt",
        "(2*10^(-13);0) Wendepunkt (Rechtskurve in Linkskurve)"};
    const struct {
        const char* term;
        // A reference, so that the factored and the expanded form of a cubic are held against the
        // very same list. The two lists have to be declared before the table and live as long as
        // it does.
        const std::vector<std::string>& punkte;
    } faelle[] = {
        {"(x-0,00001)*(x-0,00002)*(x-0,00003)", e5},
        {"x^3-0,00006*x^2+1,1*10^(-9)*x-6*10^(-15)", e5},
        {"(x-10^(-13))*(x-2*10^(-13))*(x-3*10^(-13))", e13},
        {"x^3-6*10^(-13)*x^2+1,1*10^(-25)*x-6*10^(-39)", e13},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        recorder.meldungen.clear();
        menuePunkt("Funktionsuntersuchung");
        tippen("LabeledEditFunktion", f.term);
        klick("BitBtnAnalysisBerechne");
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        std::vector<std::string> punkte;
        // Unlike in the sketches above the axis intersections are kept, since the zeros are what
        // these cubics put to the test. The remark that the y-intercept is also a zero cannot
        // occur, because the value at 0 is not 0.
        for (const std::string& z : zeilen("MemoAnalysisLoesungsweg"))
            if (z.find("punkt") != std::string::npos && z.rfind("(", 0) == 0)
                punkte.push_back(z);
        EXPECT_EQ(punkte, f.punkte);
    }
    // A tiny constant is no zero at 0 for the equation solver's trial
    // search either: no wrong "0" where it finds nothing.
    menuePunkt("Nullstellen");
    // The only real zero lies close to 6*10^(-15), so 0 itself is wrong however near it is.
    // Contains compares whole lines here, so a longer number with the digit 0 in it does not count
    // as a match.
    tippen("LabeledEditFunktion", "x^3+x-6*10^(-15)");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), ::testing::Not(Contains("0")));
}

}  // namespace test_analysisTabTest
