// The analysis menu and the arrangement of the tab per task: one row per
// task with the title of the function group and the controls the task
// shows, built from a few shared blocks.

#include "calculus/ui/analysisTab.h"

#include "platform/ui/memoZeilen.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "plotter/ui/Plotter2D.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <array>

namespace {

using B = TBerechnungAnalysis;

// Replaces the caption of a labelled edit. The texts are UTF-8 literals with umlauts, hence
// fromUtf8; read as Latin-1, one umlaut would become two wrong characters. Several tasks share the
// same edits and a caption stays until it is overwritten, so a block or row that shows a shared
// edit has to write its caption too, unless aktivierenAnalysis resets it, as it does for the three
// derivative edits.
void beschriften(TLabeledEdit* e, const char* text)
{
    e->editLabel()->setText(QString::fromUtf8(text));
}

// The texts of the help memos.
const char* const parameterNullstellenHinweis[] = {
    "Geben Sie einen Funktionsterm mit einer Funktionsvariablen und einem Parameter ein.",
    "Sollte keine Nullstelle gefunden werden, so könnten Sie versuchen, den Term mit einem Zahlenwert",
    "für den Parameter unter dem Menüpunkt \"Nullstellen (algebraisch)\" einzugeben und die Nullstellen berechnen zu "
    "lassen.",
    "",
    "Es wird nicht überprüft, für welche Parameterwerte die Nullstellen definiert sind",
    "Sollten beim Lösen Quadrierungen vorgenommen worden sein - z.B. bei Wurzeltermen -, so liegen keine "
    "Äquivalenzumformungen vor und die errechneten Terme kommen als Lösungen u.U. nicht in Betracht"};

// One array entry becomes one memo line. The last two source lines have no comma between them, so
// the compiler joins them into one entry and the array has six. A comma lost elsewhere would merge
// two memo lines in the same way, without an error.
const char* const parameterUntersuchungHinweis[] = {
    "Geben Sie einen Funktionsterm mit einer Funktionsvariablen und einem Parameter ein.",
    "Sollten die Ergebnisse nicht zufriedenstellen, so könnten Sie den Funktionsterm mit einem",
    "Zahlenwert für den Parameter unter dem Menüpunkt \"Untersuchung von Funktionen* eingeben.",
    "",
    "Es wird nicht überprüft, für welche Parameterwerte die Lösungen definiert sind.",
    "Sollten beim Lösen Quadrierungen vorgenommen worden sein - z.B. bei Wurzeltermen -, so liegen keine "
    "Äquivalenzumformungen vor und die errechneten Terme kommen als Lösungen u.U. nicht in Betracht."};

// The numbers fit together: x+2s=8 gives s=(8-x)/2, so s^2-x^2/4 becomes 16-4x. The root exists
// for x up to 4, which is why the right bound is 4. Between the bounds the area x/2*sqrt(16-4x) is
// largest at x=8/3, the equilateral triangle. Change the perimeter and the bounds must change with
// it.
const char* const extremProblemBeispiel[] = {
    "Beispiel:",
    "Ein gleichschenkliges Dreieck mit der Basis x und den Schenkeln s hat den Umfang 8",
    "Wie lang muss x sein, damit der Flächeninhalt extremal wird?",
    "Extremalbedingung: (x*h)/2 bzw. x/2*sqrt(s^2-x^2/4)",
    "h ist die Höhe auf die Basis x, also h^2=s^2-(x/2)^2 - Satz des Pythagoras",
    "Nebenbedingung: x+2s=8",
    "Linke Grenze für x ist 0, rechte Grenze ist 4"};

// An input that meets the second line is a*x^2 with the function variable x and the bounds 0 and
// 1: a is the parameter, and the integral is a/3.
const char* const integralParameterHinweis[] = {
    "Geben Sie einen Funktionsterm sowie Terme für die untere und obere Grenze ein",
    "Mindestens ein Term muss einen Parameter enthalten, der von der Funktionsvariable verschieden ist",
    "Eine Überprüfung von Definitionslücken findet nicht statt",
    "Es wird nicht überprüft, für welche Parameter das Ergebnis definiert ist"};

// Taking the array by reference lets the compiler deduce N, so no line count has to be passed or
// kept in step with the texts. A plain pointer to the lines would not compile here.
template <std::size_t N>
void memoFuellen(QPlainTextEdit* m, const char* const (&zeilen)[N], bool leeren)
{
    // With leeren false the lines are added below whatever the memo already holds; with true they
    // replace it. The two parameter hints in MemoAnalysisParameter use true, because both tasks
    // write to the same memo and the text of the task before would otherwise stay above the new
    // one.
    if (leeren)
        m->clear();
    for (const char* z : zeilen)
        memoZeileAnhaengen(m, QString::fromUtf8(z));
}

} // namespace

// One row of the arrangement: the task, the caption of the function group
// (nullptr: none, an empty caption) and the task's own set-up.
struct TAnalysisAufbau {
    // Names the task for the reader of the table. aktivierenAnalysis does not search by this
    // field: it takes the row at the position given by the enum value, so a row in the wrong place
    // would arrange the tab for another task although this field looks right.
    B aufgabe;
    // Caption of the group box around the function input. It differs from the title in the menu
    // table, which aufgabeWaehlen writes to LabelAnalysisMenue: for the algebraic zeros the group
    // says "Nullstellen einer Funktion", the menu title adds "algebraische Verfahren".
    const char* titel;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // tab through t alone. That is why the controls and the set-up blocks they use have to be
    // public members of TAnalysisTab.
    void (*einrichten)(TAnalysisTab& t);
};

namespace {

using T = TAnalysisTab;

// The rows in the order of the tasks.
const std::array<TAnalysisAufbau, 55>& aufbauTabelle()
{
    // Built once, at the first call. The position of a row is its enum value, counted from 0:
    // berechnePlotter is 0, berechneExtremProblem 26, keineBerechnungAnalysis 54. A new task
    // therefore needs its row at the matching place and a larger size. A surplus row does not
    // compile, but a missing one does, and leaves the last entry with a null einrichten that would
    // crash when called.
    static const std::array<TAnalysisAufbau, 55> tabelle{{
        {B::berechnePlotter, "Plotten einer Funktion",
         [](T& t) {
             t.zeigen({t.GroupBoxFunktionTermUmformen, t.GroupBoxHebbar});
             // The choice is read at the moment the tab is arranged. Without transformation there
             // is no simplified term to show, so its edit and the options are left out. A later
             // change of the radio button does not pass through this row by itself.
             if (t.RadioButtonFunktionTermUmformen->isChecked()) {
                 t.zeigen({t.LabeledEditVereinfachteFunktion});
                 t.optionen();
             }
             // The numeric search for gaps reads its interval.
             if (t.RadioButtonHebbarJaNumerisch->isChecked())
                 t.grenzen();
             // This edit otherwise holds the simplified second function. Here it serves as a line
             // for information about the transformed term, so it gets its own caption;
             // zweiteFunktion writes the usual one back for the tasks with two functions.
             t.zeigen({t.LabeledEditVereinfachteweitereFunktion});
             beschriften(t.LabeledEditVereinfachteweitereFunktion, "Information zur umgeformten Funktion");
             t.ergebnisse();
         }},
        {B::berechnePlotterWertepaare, nullptr,
         [](T& t) {
             t.zeigen({t.GroupBoxScharFunktionWertepaare, t.GroupBoxScharFunktionWertepaareAuswahl});
             t.GroupBoxScharFunktionWertepaare->setTitle(QStringLiteral("Funktion/Wertepaare zeichnen"));
             t.RadioButtonScharFunktionWertepaare->setText(QStringLiteral("Funktion und Wertepaare"));
             // Comes last because it runs the click handler of the option chosen at present, which
             // arranges the inner controls for value pairs alone or for function and pairs. The
             // option may still be set from an earlier visit, in which case no click would happen
             // on its own.
             t.wertepaarAuswahlAnwenden();
         }},
        {B::berechnePlotterschar, nullptr,
         [](T& t) {
             t.zeigen({t.GroupBoxScharFunktionWertepaare, t.LabeledEditFunktionsvariableSchar,
                       t.LabeledEditFunktionSchar, t.GroupBoxParameter});
             t.GroupBoxScharFunktionWertepaare->setTitle(QStringLiteral("Kurvenschar zeichnen"));
             // The family, the value pairs and the curve fitting share one outer group. Showing
             // that group also brings back inner groups that were not explicitly hidden, so the
             // parts belonging to the value pairs are hidden here by hand.
             t.GroupBoxScharFunktionWertepaareAuswahl->hide();
             t.GroupBoxScharFunktionEingabeWertepaare->hide();
             // Uses setVisible rather than zeigen because the group may also have to disappear:
             // with one parameter it is shown, with two or more it is hidden. The test looks at
             // the spin edit's value at the time of arranging.
             t.GroupBoxScharauswahl->setVisible(t.SpinEditParameterAnz->value() == 1);
         }},
        {B::berechneKurveAnpassen, nullptr,
         [](T& t) {
             // The family's edits, which value pairs alone hide.
             t.zeigen({t.GroupBoxScharFunktionWertepaare, t.GroupBoxScharFunktionEingabeWertepaare,
                       t.GroupBoxParameter, t.LabeledEditFunktionsvariableSchar, t.LabeledEditFunktionSchar});
             t.GroupBoxScharFunktionWertepaare->setTitle(QStringLiteral("Kurve anpassen"));
             t.GroupBoxScharauswahl->setVisible(t.SpinEditParameterAnz->value() == 1);
         }},
        {B::berechneWerteTabelle, "Wertetabelle einer Funktion",
         [](T& t) {
             t.zeigen({t.PanelWertetabelle, t.GroupBoxWertetabelle, t.GroupBoxFunktionTermUmformen});
             if (t.RadioButtonFunktionTermUmformen->isChecked()) {
                 t.zeigen({t.LabeledEditVereinfachteFunktion});
                 t.optionen();
             }
         }},
        {B::berechneNullstellen, "Nullstellen einer Funktion",
         [](T& t) {
             t.vereinfacht(false);
             t.ergebnisse();
             t.loesungsBlock();
         }},
        {B::berechneNullstellenParameter, "Nullstellen einer Funktion mit Parameter",
         [](T& t) {
             t.ergebnisse();
             t.loesungsBlock();
             t.zeigen({t.LabeledEditFunktionsvariable, t.MemoAnalysisParameter});
             // Clears the memo first, since the function study with a parameter fills the same
             // memo with its own hint.
             memoFuellen(t.MemoAnalysisParameter, parameterNullstellenHinweis, true);
         }},
        {B::berechneNullstellenNumerisch, "Nullstellen einer Funktion in einem Intervall (Newtonverfahren)",
         [](T& t) {
             t.ergebnisse();
             t.vereinfacht(false);
             t.grenzen();
         }},
        {B::berechneSchnittpunkte, "Schnittpunkte zweier Funktionsgraphen",
         [](T& t) {
             t.zweiteFunktion();
             t.loesungsBlock();
         }},
        {B::berechneSchnittpunkteNumerisch,
         "Schnittpunkte zweier Funktionsgraphen in einem Intervall (Newtonverfahren)",
         [](T& t) {
             t.zweiteFunktion();
             t.grenzen();
         }},
        {B::berechneSchnittWinkel, "Schnittpunkte und -winkel zweier Funktionsgraphen",
         [](T& t) {
             t.zweiteFunktion();
             t.loesungsBlock();
         }},
        {B::berechneSchnittwinkelNumerisch,
         "Schnittpunkte und -winkel zweier Funktionsgraphen in einem Intervall (Newtonverfahren)",
         [](T& t) {
             t.zweiteFunktion();
             t.grenzen();
             t.loesungsBlock();
         }},
        {B::berechnePlotterAbschnitte, nullptr,
         [](T& t) {
             t.zeigen({t.GroupBoxAbschnittsweise});
             t.GroupBoxAbschnittsweise->setTitle(QStringLiteral("Plotten von abschnittsweise definierten Funktionen"));
             // The piecewise tasks share this label. For plotting, an empty bound means "no
             // limit", which the text says; the integral tasks write a shorter text without that
             // remark, so each row has to set the label again.
             t.LabelIntervallgrenzen->setText(QStringLiteral("Intervallgrenzen (Keine Angabe = ohne Begrenzung)"));
         }},
        {B::berechneIntegralAbschnitte, nullptr,
         [](T& t) {
             t.ergebnisse();
             t.zeigen({t.GroupBoxAbschnittsweise});
             t.GroupBoxAbschnittsweise->setTitle(
                 QStringLiteral("Bestimmtes Integral von abschnittsweise definierten Funktionen"));
             t.LabelIntervallgrenzen->setText(QStringLiteral("Intervallgrenzen der einzelnen Terme"));
             t.loesungsBlock();
             // The piecewise integral has its own spin edit and label for partial integration
             // inside the shared arrangement, so it does not use partiell(), which shows the pair
             // belonging to the tasks with a single term.
             t.zeigen({t.PanelIntegral, t.SpinEditAbschnittPartiell, t.LabelAbschnittPartiell});
         }},
        {B::berechneRotationsAbschnitteNumerisch, nullptr,
         [](T& t) {
             t.abschnittsTeile("Rotation von abschnittsweise definierten Funktionen",
                               "Anzahl Kegelstümpfe pro Teilkörper (1-5000)");
         }},
        {B::berechneFlaechenAbschnitteNumerisch, nullptr,
         [](T& t) {
             t.abschnittsTeile("Fläche zwischen Graph und x-Achse von abschnittsweise definierten Funktionen",
                               "Anzahl Teilintervalle pro Teilfunktion (1-5000)");
         }},
        {B::berechneIntegralAbschnitteNumerisch, nullptr,
         [](T& t) {
             t.abschnittsTeile("Bestimmtes Integral von abschnittsweise definierten Funktionen",
                               "Anzahl Teilintervalle pro Teilfunktion (1-5000)");
         }},
        {B::berechneGrenzwert, "Grenzwert einer Funktion",
         [](T& t) {
             t.ergebnisse();
             t.vereinfacht(false);
             t.zeigen({t.GroupBoxGrenzwert});
             t.loesungsBlock();
         }},
        {B::berechneAbleitung, "Ableitung einer Funktion",
         [](T& t) {
             t.zeigen({t.PanelAbleitung1, t.SpinEditAbleitungen, t.LabelAbleitungen});
             // Showing the spin edit does not change its value and so raises no change signal. The
             // handler is called directly to bring the tab into line with the value left from an
             // earlier visit.
             t.SpinEditAbleitungenChange();
             t.optionen();
             t.zeigen({t.LabeledEditFunktionsvariable});
             t.vereinfacht(true);
             // aktivierenAnalysis has just put this box back to its state in a new tab, so the row
             // has to tick it again if the task wants the derivative drawn. Ticking it before that
             // reset would have no effect.
             t.CheckBoxAbleitung1->setChecked(true);
             t.loesungsBlock();
             t.ergebnisse();
         }},
        {B::berechneKruemmung, "Krümmungsfunktion einer Funktion",
         [](T& t) {
             t.zeigen({t.PanelAbleitung1});
             // The panel of the first derivative is reused for the curvature term. The caption
             // does not leak into the next task because aktivierenAnalysis rewrites the captions
             // of the three derivative edits before it runs a row.
             beschriften(t.LabeledEditAbleitung1, "Krümmungsterm des umgeformten Funktionsterms");
             t.optionen();
             t.zeigen({t.LabeledEditFunktionsvariable});
             t.vereinfacht(true);
             t.CheckBoxAbleitung1->setChecked(true);
             t.zeigen({t.LabeledEditStelle});
             beschriften(t.LabeledEditStelle, "Stelle");
             t.ergebnisse();
             t.loesungsBlock();
         }},
        {B::berechneTangente, "Tangente an einen Funktionsgraphen",
         [](T& t) {
             t.zeigen({t.PanelAbleitung1, t.PanelAbleitung2});
             // Tangent and normal borrow the panels of the first and second derivative, and their
             // check boxes are ticked below so that both lines are marked for drawing from the
             // start. As an example, for x^2 at the place 1 the tangent is 2x-1 and the normal
             // -x/2+3/2.
             beschriften(t.LabeledEditAbleitung1, "Tangententerm");
             beschriften(t.LabeledEditAbleitung2, "Normalenterm");
             t.optionen();
             t.zeigen({t.LabeledEditStelle});
             beschriften(t.LabeledEditStelle, "Tangentenstelle");
             t.vereinfacht(true);
             t.CheckBoxAbleitung1->setChecked(true);
             t.CheckBoxAbleitung2->setChecked(true);
             t.loesungsBlock();
         }},
        {B::berechneUntersuchung, "Untersuchung von Funktionen mit algebraischen Methoden",
         [](T& t) {
             t.diskussionsBlock();
             // What a task adds goes between diskussionsBlock and diskussionsBlockEnde. The end
             // block runs a click handler, and it should find the panels of the task already
             // shown.
             t.zeigen({t.PanelAbleitung3, t.GroupBoxAsymptote, t.GroupBoxErrechnetePunkte});
             t.diskussionsBlockEnde();
         }},
        {B::berechneUntersuchungParameter, "Untersuchung einer Funktion mit Parameter",
         [](T& t) {
             t.ergebnisse();
             t.loesungsBlock();
             t.zeigen({t.LabeledEditFunktionsvariable, t.PanelAbleitung1, t.PanelAbleitung2, t.PanelAbleitung3,
                       t.MemoAnalysisParameter});
             memoFuellen(t.MemoAnalysisParameter, parameterUntersuchungHinweis, true);
         }},
        {B::berechneUntersuchungNumerisch, "Untersuchung von Funktionen unter Verwendung des Newton-Verfahrens",
         [](T& t) {
             t.diskussionsBlock();
             t.zeigen({t.PanelAbleitung3, t.GroupBoxAsymptote, t.GroupBoxErrechnetePunkte});
             // The bounds are what sets the numerical study apart from the algebraic one: the
             // Newton search needs an interval to look in. The remaining controls of the two rows
             // are the same.
             t.grenzen();
             t.diskussionsBlockEnde();
         }},
        {B::berechneExtremwerte, "Bestimmung von Extrempunkten mit algebraischen Methoden",
         [](T& t) {
             t.diskussionsBlock();
             t.diskussionsBlockEnde();
         }},
        {B::berechneExtremwerteNumerisch, "Bestimmung von Extrempunkten unter Verwendung des Newton-Verfahrens",
         [](T& t) {
             t.diskussionsBlock();
             t.grenzen();
             t.diskussionsBlockEnde();
         }},
        {B::berechneExtremProblem, "Eingabe Extremwertproblem mit Nebenbedingung",
         [](T& t) {
             t.zeigen({t.LabeledEditWeitereFunktion, t.LabeledEditFunktionsvariable});
             beschriften(t.LabeledEditWeitereFunktion, "Eingabe Nebenbedingung");
             t.grenzen();
             t.loesungsBlock();
             t.ergebnisse();
             // The worked example goes into the result memo itself, not into a help memo, and is
             // appended without clearing. It shows the user how the objective, the constraint and
             // the two bounds are to be entered.
             memoFuellen(t.MemoAnalysisErgebnisse, extremProblemBeispiel, false);
         }},
        {B::berechneWendetangenten, "Bestimmung von Wendetangenten mit algebraischen Methoden",
         [](T& t) {
             t.diskussionsBlock();
             t.zeigen({t.PanelAbleitung3});
             t.diskussionsBlockEnde();
         }},
        {B::berechneWendetangentenNumerisch,
         "Bestimmung von Wendetangenten unter Verwendung des Newton-Verfahrens",
         [](T& t) {
             t.diskussionsBlock();
             t.zeigen({t.PanelAbleitung3});
             t.grenzen();
             t.diskussionsBlockEnde();
         }},
        {B::berechneNewton, "Newtonverfahren",
         [](T& t) {
             t.zeigen({t.LabeledEditStelle});
             beschriften(t.LabeledEditStelle, "Startwert");
             t.vereinfacht(false);
         }},
        {B::berechneSekanteTangente, "Sekante -> Tangente",
         [](T& t) {
             t.zeigen({t.GroupBoxSekante});
             t.vereinfacht(false);
         }},
        {B::berechneStammfunktion, "Stammfunktion",
         [](T& t) {
             t.zeigen({t.CheckBoxAbsAnalysis, t.CheckBoxTrigProdukte, t.GroupBoxIntegrationsReihenfolge,
                       t.PanelIntegral, t.LabeledEditAufleitung, t.CheckBoxAufleitung});
             beschriften(t.LabeledEditAufleitung, "Aufleitung des umgeformten Funktionsterms");
             // Unlike the definite integrals, where integralBlock unticks the box, this task has
             // the antiderivative as its result, so the box is ticked. The row does not call
             // integralBlock and therefore sets caption and tick itself.
             t.CheckBoxAufleitung->setChecked(true);
             t.optionen();
             t.loesungsBlock();
             t.zeigen({t.LabeledEditFunktionsvariable});
             t.vereinfacht(true);
             t.partiell();
             t.ergebnisse();
         }},
        {B::berechneBestimmtesIntegral, "Bestimmtes Integral",
         [](T& t) {
             t.integralBlock();
             t.vereinfacht(true);
             // The row captions the bounds "Untere" and "Obere Grenze" as limits of integration.
             // The default captions of grenzen, "Linke" and "Rechte Grenze", suit tasks that
             // examine an interval.
             t.grenzen("Untere Grenze", "Obere Grenze");
             t.zeigen({t.CheckBoxAbsAnalysis, t.CheckBoxIntegralMittelwert});
             t.CheckBoxAbsAnalysis->setChecked(true);
         }},
        {B::berechneBestimmtesIntegralParameter, "Bestimmtes Integral einer Funktionenschar",
         [](T& t) {
             t.integralBlock();
             t.vereinfacht(true);
             t.grenzen("Untere Grenze", "Obere Grenze");
             t.zeigen({t.CheckBoxAbsAnalysis, t.LabeledEditFunktionsvariable, t.MemoIntegral});
             t.CheckBoxAbsAnalysis->setChecked(true);
             memoFuellen(t.MemoIntegral, integralParameterHinweis, false);
             t.ergebnisse();
         }},
        {B::berechneUneigentlichesIntegral, "Uneigentliches Integral",
         [](T& t) {
             t.integralBlock();
             t.zeigen({t.GroupBoxUneigentlich});
             t.vereinfacht(true);
             t.zeigen({t.CheckBoxAbsAnalysis});
             t.CheckBoxAbsAnalysis->setChecked(true);
         }},
        {B::berechneFlaecheZwischenGraphUndAchse, "Fläche zwischen einem Funktionsgraphen und der x-Achse",
         [](T& t) {
             t.zeigen({t.CheckBoxAbsAnalysis});
             t.optionen();
             t.vereinfacht(false);
             t.ergebnisse();
             t.aufleitungsEdit();
             t.zeigen({t.CheckBoxVereinfachteFunktion});
             // vereinfacht(false) shows the edit without its check box; the two steps here show
             // and tick the box, so the simplified term is marked for drawing. aufleitungsEdit has
             // unticked the antiderivative, which leaves the drawing to the graph and its area.
             t.CheckBoxVereinfachteFunktion->setChecked(true);
             t.loesungsBlock();
             t.partiell();
         }},
        {B::berechneZwischenFlaeche, "Fläche zwischen zwei Funktionsgraphen",
         [](T& t) {
             t.zweiteFunktion();
             t.loesungsBlock();
             t.zeigen({t.PanelIntegral, t.LabeledEditAufleitung});
             beschriften(t.LabeledEditAufleitung, "Aufleitung der Differenzfunktion");
             t.partiell();
             t.zeigen({t.CheckBoxAbsAnalysis});
             t.CheckBoxAbsAnalysis->setChecked(true);
         }},
        {B::berechneZwischenFlaecheImIntervall, "Fläche zwischen zwei Funktionsgraphen in einem Intervall",
         [](T& t) {
             t.zweiteFunktion();
             t.loesungsBlock();
             t.zeigen({t.PanelIntegral, t.LabeledEditAufleitung});
             beschriften(t.LabeledEditAufleitung, "Aufleitung der Differenzfunktion");
             t.partiell();
             t.grenzen();
         }},
        {B::berechneFlaecheImIntervall, "Fläche zwischen einem Funktionsgraphen und der x-Achse in einem Intervall",
         [](T& t) {
             t.zeigen({t.CheckBoxAbsAnalysis});
             t.grenzen();
             t.optionen();
             t.vereinfacht(false);
             t.ergebnisse();
             t.aufleitungsEdit();
             t.zeigen({t.CheckBoxVereinfachteFunktion});
             t.CheckBoxVereinfachteFunktion->setChecked(true);
             t.loesungsBlock();
             t.partiell();
         }},
        {B::berechneRechteGrenze, "Rechte Grenze bei vorgegebenem Integralwert",
         [](T& t) { t.grenzeBeiIntegralwert("Linke Grenze"); }},
        {B::berechneLinkeGrenze, "Linke Grenze bei vorgegebenem Integralwert",
         [](T& t) { t.grenzeBeiIntegralwert("Rechte Grenze"); }},
        {B::berechneSchwerpunkt, "Schwerpunkt einer Normalfläche",
         [](T& t) {
             t.integralBlock();
             // Has to follow integralBlock, which shows this panel. Called before it, the hide
             // would be undone.
             t.PanelIntegral->hide();
             t.vereinfacht(false);
             t.grenzen("Untere Grenze", "Obere Grenze");
             t.zeigen({t.CheckBoxAbsAnalysis});
             t.CheckBoxAbsAnalysis->setChecked(true);
         }},
        {B::berechneSchwerpunktZwischen, "Schwerpunkt einer von zwei Graphen eingeschlossenen Fläche",
         [](T& t) {
             t.zweiteFunktion();
             t.loesungsBlock();
             t.partiell();
             t.zeigen({t.CheckBoxAbsAnalysis});
             t.CheckBoxAbsAnalysis->setChecked(true);
         }},
        {B::berechneRotationsVolumen, "Volumen eines Rotationskörpers",
         [](T& t) {
             t.integralBlock();
             t.CheckBoxAufleitung->hide();
             t.CheckBoxVereinfachteFunktion->hide();
             // The antiderivative here belongs to the squared term, as the caption below says. For
             // the term x+1 that is (x+1)^2, a power of a sum, and the option that expands it to
             // x^2+2x+1 is ticked for this task while the user's own choice is kept for the next
             // one.
             t.binomFuerDieAufgabeAnkreuzen();
             t.grenzen();
             // Written after integralBlock, which puts the general caption into the same edit.
             beschriften(t.LabeledEditAufleitung, "Aufleitung des quadrierten (umgeformten) Funktionsterms");
         }},
        {B::berechneBogenlaenge, "Bogenlänge (Summation von Sehnenlängen)",
         [](T& t) {
             t.numerikBlock();
             // The antiderivative edit serves as a place for a hint in this task. The formula
             // follows from the chord of a small step dx, whose length is sqrt(dx^2+dy^2), that is
             // dx*sqrt(1+(dy/dx)^2).
             t.zeigen({t.LabeledEditAufleitung});
             beschriften(t.LabeledEditAufleitung, "Die Bogenlänge kann auch als bestimmtes Integral von "
                                                  "sqrt(1+f'(x)^2) berechnet werden:");
             t.plotterBeschriftung();
             t.grenzen("Untere Grenze", "Obere Grenze");
             // The group otherwise counts subintervals, so integrationsGruppeBeschriften is not
             // used and the title speaks of chords. The text comes out as "Anzahl Sehnen (2 bis
             // 10000)". The number appears in the title as text; changing it here does not change
             // the range of the spin edit.
             t.GroupBoxTeilintervalle->setTitle(QStringLiteral("Anzahl Sehnen (2 bis ") + QString::number(10000) +
                                                QStringLiteral(")"));
             t.zeigen({t.SpinEditTeilintervalle});
             t.methoden(false, true);
             t.simpsonHinweis();
         }},
        {B::berechneBestimmtesIntegralNumerisch, "Bestimmtes Integral (Numerische Integration)",
         [](T& t) {
             t.numerikBlock();
             t.plotterBeschriftung();
             t.teilintervalle();
             // Provisional for this task: it is number 45, one of those for which
             // aktivierenAnalysis afterwards calls
             // zeichnenButtonBeiNumerischerIntegrationAktivieren, and that call decides by the
             // chosen rule.
             t.BitBtnAnalysisZeichne->setEnabled(true);
             t.methoden(true, true);
             t.zeigen({t.CheckBoxIntegralMittelwert});
         }},
        {B::berechneZwischenFlaecheNumerisch, "Fläche zwischen zwei Graphen (Numerische Integration)",
         [](T& t) {
             t.zwischenBlock();
             t.methoden(true, true);
             t.zeigen({t.GroupBoxNumerischAlgebraisch});
             t.zwischenBlockEnde();
         }},
        {B::berechneSchwerpunktNumerisch, "Numerische Schwerpunktberechnung",
         [](T& t) {
             t.numerikBlock();
             t.plotterBeschriftung();
             t.teilintervalle();
             // Final here, unlike in the row of the definite integral: task 47 is not among those
             // whose button is decided by the rule afterwards, and methoden(false, true) hides the
             // choice of a rule.
             t.BitBtnAnalysisZeichne->setEnabled(true);
             t.methoden(false, true);
         }},
        {B::berechneSchwerpunktZwischenNumerisch, "Numerische Schwerpunktberechnung",
         [](T& t) {
             t.zwischenBlock();
             t.plotterBeschriftung();
             t.zeigen({t.GroupBoxNumerischAlgebraisch});
             t.BitBtnAnalysisZeichne->setEnabled(true);
             t.methoden(false, true);
             t.zwischenBlockEnde();
         }},
        {B::berechneZwischenFlaecheImIntervallNumerisch,
         "Fläche zwischen zwei Funktionsgraphen in einem Intervall (Numerische Integration)",
         [](T& t) {
             t.zwischenBlock();
             // zwischenBlock does not show bounds, because the area between two graphs without an
             // interval uses it too. The task with an interval adds them here.
             t.grenzen();
             t.plotterBeschriftung();
             t.methoden(true, true);
             t.zwischenBlockEnde();
         }},
        {B::berechneFlaecheImIntervallNumerisch, "Fläche zwischen Graph und x-Achse (Numerische Integration)",
         [](T& t) {
             t.numerikBlock();
             t.plotterBeschriftung();
             // The captions "Linke" and "Rechte Grenze" are wanted, so the row does not use
             // teilintervalle, which would write "Untere" and "Obere Grenze". It does the
             // remaining steps of that block singly.
             t.grenzen();
             t.integrationsGruppeBeschriften();
             t.zeigen({t.SpinEditTeilintervalle});
             t.BitBtnAnalysisZeichne->setEnabled(true);
             t.methoden(true, true);
         }},
        {B::berechneRechteGrenzeNumerisch, "Rechte Grenze bei vorgegebenem Flächeninhalt (Numerische Integration)",
         [](T& t) { t.grenzeBeiFlaeche("Linke Grenze"); }},
        {B::berechneLinkeGrenzeNumerisch, "Linke Grenze bei vorgegebenem Flächeninhalt (Numerische Integration)",
         [](T& t) { t.grenzeBeiFlaeche("Rechte Grenze"); }},
        {B::berechneRotationsVolumenNumerisch, "Rotationsvolumen (Numerische Integration)",
         [](T& t) {
             t.numerikBlock();
             t.teilintervalle();
             t.methoden(false, true);
             // numerikBlock has just shown this edit and the options group, so both are hidden
             // after it. Moved up before the block, the two lines would do nothing.
             t.LabeledEditVereinfachteFunktion->hide();
             t.GroupBoxOptionAnalysis->hide();
         }},
        {B::keineBerechnungAnalysis, nullptr, [](T&) {}},
    }};
    return tabelle;
}

// Tells the tasks whose outcome is a picture and not a calculated result. aktivierenAnalysis hides
// "Berechne" for them and names the draw button "Zeichne"; for the others the same button reads
// "Berechne-Zeichne". A new drawing task has to be added here as well as to the table.
bool reineZeichenAufgabe(B b)
{
    return b == B::berechnePlotter || b == B::berechnePlotterWertepaare || b == B::berechnePlotterschar ||
           b == B::berechneKurveAnpassen || b == B::berechnePlotterAbschnitte || b == B::berechneNewton ||
           b == B::berechneSekanteTangente;
}

// The items of the menu "Analysis" in menu order.
struct TMenuePunkt {
    // Index into untermenues and into the array of submenus made by menueFuellen, so it has to lie
    // between 0 and 4. It is not checked there.
    int untermenue;
    // Becomes the objectName of the action. menueFuellen also compares it to tell the items
    // without a title apart, so renaming "Plotterfxy" here without changing the comparison would
    // make that item open the solid of revolution.
    const char* name;
    const char* text;
    B aufgabe;
    const char* titel; // nullptr: the item opens the 3D window
};

// The order within one submenu is the order of its rows here. Items of different submenus could be
// mixed without a visible effect, since each row names its submenu. An item with a nullptr title
// does not use its task, which is why both such rows carry keineBerechnungAnalysis.
const TMenuePunkt menuePunkte[] = {
    {0, "Plotterfx", "Plotter f(x)", B::berechnePlotter, "Plotten einer Funktion"},
    {0, "Plotterfxabschnittsweise", "Plotter f(x) - abschnittsweise", B::berechnePlotterAbschnitte,
     "Plotten einer abschnittsweise definierten Funktion"},
    {0, "PlotterfxWertepaare", "Plotter f(x)/Wertepaare", B::berechnePlotterWertepaare,
     "Plotten einer Funktion/Wertepaare"},
    {0, "PlotterKurvenschar", "Plotter Kurvenschar", B::berechnePlotterschar, "Plotten einer Kurvenschar"},
    {0, "Anpassungskurve", "Anpassungskurve", B::berechneKurveAnpassen, "Anpassen einer Kurve"},
    {0, "Plotterfxy", "Plotter f(x;y)", B::keineBerechnungAnalysis, nullptr},
    {0, "Wertetabelle", "Wertetabelle", B::berechneWerteTabelle, "Wertetabelle einer Funktion"},
    {0, "Nullstellen", "Nullstellen (algebraisch)", B::berechneNullstellen,
     "Nullstellen einer Funktion - algebraische Verfahren"},
    {0, "NullstellenNumerisch", "Nullstellen (numerisch)", B::berechneNullstellenNumerisch,
     "Nullstellen einer Funktion - Newton-Verfahren - Untersuchungsintervall angeben"},
    {0, "NullstellenmitParameter", "Nullstellen mit Parameter (algebraisch)", B::berechneNullstellenParameter,
     "Nullstellen einer Funktion mit Parameter - algebraische Verfahren"},
    {0, "Schnittpunkte", "Schnittpunkte (algebraisch)", B::berechneSchnittpunkte,
     "Schnittpunkte zweier Funktionsgraphen - algebraische Verfahren"},
    {0, "SchnittpunkteNumerisch", "Schnittpunkte (numerisch)", B::berechneSchnittpunkteNumerisch,
     "Schnittpunkte zweier Funktionsgraphen - Newton-Verfahren - Untersuchungsintervall angeben"},
    {0, "Grenzwert", "Grenzwert", B::berechneGrenzwert, "Berechnung eines Funktionsgrenzwertes (an einer Stelle)"},
    {1, "SekanteTangente", "Sekante -> Tangente (Demonstration)", B::berechneSekanteTangente,
     "Demonstration der Annäherung von Sekanten an eine Tangente"},
    {1, "Ableiten", "Ableitungsfunktion", B::berechneAbleitung, "Ableiten einer Funktion"},
    {1, "Funktionsuntersuchung", "Untersuchung von Funktionen", B::berechneUntersuchung,
     "Funktionsuntersuchung mit algebraischen Methoden"},
    {1, "FunktionsuntersuchungParameter", "Untersuchung von Funktionen mit Parameter (Funktionenschar)",
     B::berechneUntersuchungParameter, "Untersuchung von Funktionen mit Parameter - mit algebraischen Methoden"},
    {1, "Extremwerte", "Extremwerte", B::berechneExtremwerte, "Extrempunkte mit algebraischen Methoden"},
    {1, "Extremwertproblem", "Extremwertproblem mit Nebenbedingung", B::berechneExtremProblem,
     "Extremwertproblem mit Nebenbedingung (mit algebraischen Methoden)"},
    {1, "TangenteBestimmen", "Tangente - Normale", B::berechneTangente, "Tangente in einem Punkt"},
    {1, "Wendetangenten", "Wendetangenten", B::berechneWendetangenten, "Wendetangenten mit algebraischen Methoden"},
    {1, "Schnittwinkel", "Schnittwinkel", B::berechneSchnittWinkel,
     "Schnittpunkte und Schnittwinkel zweier Funktionsgraphen - algebraische Verfahren"},
    {1, "Newton", "Newtonverfahren (Demonstration)", B::berechneNewton, "Demonstration des Newton-Verfahrens"},
    {1, "Kruemmungsfunktion", "Krümmungsfunktion und Krümmung an einer Stelle", B::berechneKruemmung,
     "Krümmungsfunktion zu einer vorgegebenen Funktion/Krümmung an einer Stelle"},
    {2, "Funktionsuntersuchungnumerisch", "Funktionsuntersuchung", B::berechneUntersuchungNumerisch,
     "Funktionsuntersuchung unter Verwendung des Newton-Verfahrens"},
    {2, "ExtremwerteNumerisch", "Extremwerte", B::berechneExtremwerteNumerisch,
     "Extrempunkte unter Verwendung des Newton-Verfahrens"},
    {2, "WendtangentenNumerisch", "Wendetangenten", B::berechneWendetangentenNumerisch,
     "Wendetangenten unter Verwendung des Newton-Verfahrens"},
    {2, "Schnittwinkelnumerisch", "Schnittwinkel", B::berechneSchnittwinkelNumerisch,
     "Schnittwinkel zweier Funktionsgraphen - Newton-Verfahren - Untersuchungsintervall angeben"},
    {3, "Stammfunktion", "Stammfunktion", B::berechneStammfunktion, "Stammfunktion einer Funktion"},
    {3, "BestimmtesIntegral", "Bestimmtes Integral ", B::berechneBestimmtesIntegral,
     "Bestimmtes Integral und Stammfunktion"},
    {3, "BestimmtesIntegralabschnittsweise", "Bestimmtes Integral - abschnittsweise", B::berechneIntegralAbschnitte,
     "Bestimmtes Integral einer abschnittsweise definierten Funktion"},
    {3, "UneigentlicheIntegral", "Uneigentliches Integral", B::berechneUneigentlichesIntegral,
     "Uneigentliches Integral und Stammfunktion"},
    {3, "BestimmtesIntegralmitParameter", "Bestimmtes Integral mit Parameter", B::berechneBestimmtesIntegralParameter,
     "Bestimmtes Integral und Stammfunktion mit Parametern"},
    {3, "FlaechezwischenGraphundxAchse", "Fläche zwischen Graph und x-Achse", B::berechneFlaecheZwischenGraphUndAchse,
     "Fläche zwischen Graph und x-Achse"},
    {3, "FlaecheuntereinemGraphen", "Fläche zwischen Graph und x-Achse in einem Intervall",
     B::berechneFlaecheImIntervall, "Fläche unter einem Funktionsgraphen"},
    {3, "FlaechezwischenZweiGraphen", "Fläche zwischen zwei Funktionsgraphen ", B::berechneZwischenFlaeche,
     "Fläche zwischen zwei Funktionsgraphen"},
    {3, "FlaechezwischenzweiGraphenImIntervall", "Fläche zwischen zwei Funktionsgraphen in einem Intervall",
     B::berechneZwischenFlaecheImIntervall, "Fläche zwischen zwei Funktionsgraphen in einem Intervall"},
    {3, "RechteGrenzeAlgebraisch", "Rechte Intervallgrenze bei vorgegebenem Integralwert", B::berechneRechteGrenze,
     "Rechte Grenze bei vorgegebenem Integralwert"},
    {3, "LinkeGrenzeAlgebraisch", "Linke Intervallgrenze bei vorgegebenem Integralwert", B::berechneLinkeGrenze,
     "Linke Grenze bei vorgegebenem Integralwert"},
    {3, "Schwerpunkt", "Schwerpunkt einer Normalfläche", B::berechneSchwerpunkt,
     "Schwerpunkt einer Normalfläche - algebraisch"},
    {3, "SchwerpunktZwischen", "Schwerpunkt einer Fläche zwischen zwei Graphen", B::berechneSchwerpunktZwischen,
     "Schwerpunkt einer von zwei Graphen eingeschlossenen Fläche"},
    {3, "RotationskoerperBerechnen", "Rotationskörper: Volumen - Schwerpunkt ", B::berechneRotationsVolumen,
     "Volumen eines Rotationskörpers"},
    {3, "RotationsKoerper", "Rotationskörper (nur Zeichnung)", B::keineBerechnungAnalysis, nullptr},
    {4, "BestimmtesIntegralNumerisch", "Bestimmtes Integral", B::berechneBestimmtesIntegralNumerisch,
     "Bestimmtes Integral (Numerische Integration)"},
    {4, "BestimmtesIntegralabschnittsweiseNumerisch", "Bestimmtes Integral - abschnittsweise ",
     B::berechneIntegralAbschnitteNumerisch,
     "Bestimmtes Integral einer abschnittsweise definierten Funktion (Numerische Integration)"},
    {4, "FlaecheuntereinemGraphenNumerisch", "Fläche zwischen Graph und x-Achse in einem Intervall",
     B::berechneFlaecheImIntervallNumerisch, "Fläche unter einem Funktionsgraphen (Numerische Integration)"},
    {4, "FlaecheAbschnitt", "Fläche zwischen Graph und x-Achse in einem Intervall - abschnittsweise ",
     B::berechneFlaechenAbschnitteNumerisch,
     "Fläche unter einem abschnittsweise definierten Funktionsgraphen Funktion (Numerische Integration)"},
    {4, "FlaechezwischenZweiGraphenImIntervallNumerisch", "Fläche zwischen zwei Funktionsgraphen in einem Intervall",
     B::berechneZwischenFlaecheImIntervallNumerisch,
     "Fläche zwischen zwei Funktionsgraphen in einem Intervall (Numerische Integration)"},
    {4, "FlaechezwischenzweiGraphenNumerisch", "Fläche zwischen zwei Funktionsgraphen",
     B::berechneZwischenFlaecheNumerisch, "Fläche zwischen zwei Funktionsgraphen (Numerische Integration)"},
    {4, "RechteGrenzeNumerisch",
     "Rechte Intervallgrenze bei vorgegebenem Flächeninhalt zwischen Graph und x-Achse",
     B::berechneRechteGrenzeNumerisch, "Rechte Grenze bei vorgegebenem Flächeninhalt (Numerische Integration)"},
    {4, "LinkeGrenzeNumerisch", "Linke Intervallgrenze bei vorgegebenem Flächeninhalt zwischen Graph und x-Achse",
     B::berechneLinkeGrenzeNumerisch, "Linke Grenze bei vorgegebenem Flächeninhalt (Numerische Integration)"},
    {4, "Bogenlaenge", "Bogenlänge", B::berechneBogenlaenge, "Bogenlänge eines Funktionsgraphen in einem Intervall"},
    {4, "Schwerpunktnumerisch", "Schwerpunkt einer Normalfläche", B::berechneSchwerpunktNumerisch,
     "Schwerpunkt einer Normalfläche - numerisch"},
    {4, "SchwerpunktZwischenNumerisch", "Schwerpunkt einer Fläche zwischen zwei Graphen",
     B::berechneSchwerpunktZwischenNumerisch,
     "Schwerpunkt einer von zwei Graphen eingeschlossenen Fläche - numerische Integration"},
    {4, "RotationskoerperNumerisch", "Rotationskörper: Volumen - Mantel - Oberfläche - Schwerpunkt",
     B::berechneRotationsVolumenNumerisch, "Volumen eines Rotationskörpers (Numerische Integration)"},
    {4, "RotationskoerperAbschnitt", "Rotationskörper (abschnittsweise): Volumen - Mantel - Oberfläche",
     B::berechneRotationsAbschnitteNumerisch, "Volumen eines abschnittsweise definierten Rotationskörpers"},
};

// Each pair holds the objectName first and the visible text second. The position is the number
// used as untermenue above, so inserting a submenu in the middle shifts the numbers of those
// behind it.
const char* const untermenues[][2] = {
    {"MenueAnalysisFunktionen", "Funktionen"},
    {"MenueDifferentialrechnungAlgebraisch", "Differentialrechnung (algebraisch)"},
    {"MenueDifferentialrechnungNumerisch", "Differentialrechnung (numerisch)"},
    {"MenueIntegralrechnungAlgebraisch", "Integralrechnung (algebraisch)"},
    {"MenueIntegralrechnungNumerisch", "Integralrechnung (numerisch)"},
};

} // namespace

// Meant to run once per menu: a second call would add the items again and overwrite the two stored
// file actions. It does not need the controls of the tab, because the handlers build them when an
// item is chosen, so the menu can be filled before the tab's content exists.
void TAnalysisTab::menueFuellen(QMenu* menue)
{
    AnalysisSpeichern = menue->addAction(QStringLiteral("Term speichern"));
    AnalysisSpeichern->setObjectName(QStringLiteral("AnalysisSpeichern"));
    AnalysisOeffnen = menue->addAction(QStringLiteral("Term öffnen"));
    AnalysisOeffnen->setObjectName(QStringLiteral("AnalysisOeffnen"));
    // No task is chosen yet, so there is no term to save or open. tabsheetAnalysisAktivieren
    // enables both items when the tab is brought to the front.
    AnalysisSpeichern->setEnabled(false);
    AnalysisOeffnen->setEnabled(false);
    connect(AnalysisSpeichern, &QAction::triggered, this, [this] {
        // The click handler works with the tab's edits, which are nullptr until the content has
        // been built, so the building comes first.
        inhaltAufbauen();
        AnalysisSpeichernClick();
    });
    connect(AnalysisOeffnen, &QAction::triggered, this, [this] {
        inhaltAufbauen();
        AnalysisOeffnenClick();
    });
    menue->addSeparator();
    QMenu* unter[5] = {};
    for (int i = 0; i < 5; ++i) {
        unter[i] = menue->addMenu(QString::fromUtf8(untermenues[i][1]));
        // The object names are plain ASCII and may go through QLatin1String. The visible texts
        // contain umlauts and need fromUtf8.
        unter[i]->setObjectName(QLatin1String(untermenues[i][0]));
    }
    for (const TMenuePunkt& p : menuePunkte) {
        QAction* a = unter[p.untermenue]->addAction(QString::fromUtf8(p.text));
        a->setObjectName(QLatin1String(p.name));
        // A std::string, so that the comparison below looks at the characters. Two const char*
        // compared with == would compare addresses.
        const std::string name = p.name;
        if (p.titel != nullptr) {
            const B b = p.aufgabe;
            const QString titel = QString::fromUtf8(p.titel);
            // Task and title are captured by value, since the locals of the loop body are gone
            // when the item is clicked. Passing this as the context ends the connection when the
            // tab is destroyed, although the action belongs to the menu.
            connect(a, &QAction::triggered, this, [this, b, titel] { aufgabeWaehlen(b, titel); });
        } else if (name == "Plotterfxy") {
            connect(a, &QAction::triggered, this, [this] { PlotterfxyClick(); });
        } else {
            // Takes whatever has no title and is not "Plotterfxy"; at present that is the drawing
            // of the solid of revolution. A further item without a title needs its own branch
            // before this one. The argument false chooses the fixed solid of sqrt(x) instead of
            // the term in the tab.
            connect(a, &QAction::triggered, this, [this] { RotationsKoerperClick(false); });
        }
    }
}

void TAnalysisTab::raumMenueFuellen(QMenu* menue)
{
    QAction* a = menue->addAction(QStringLiteral("Rotationskörper"));
    a->setObjectName(QStringLiteral("RotationskoerperR3"));
    connect(a, &QAction::triggered, this, [this] { RotationsKoerperClick(false); });
}

void TAnalysisTab::aufgabeWaehlen(TBerechnungAnalysis b, const QString& titel)
{
    // A running search processes events, so a menu click can arrive while a task is still
    // calculating. Changing berechnungAnalysis then would switch the task under its feet and
    // rearrange the controls it writes to, so the click is ignored. The nullptr test also guards
    // the accesses below.
    if (analysis == nullptr || sucheAktiv())
        return;
    inhaltAufbauen();
    // Set before aktivierenAnalysis, which has no parameter and reads the task from here. The same
    // field tells the other parts of the tab later which task the buttons mean.
    analysis->berechnungAnalysis = b;
    aktivierenAnalysis();
    LabelAnalysisMenue->setText(titel);
}

void TAnalysisTab::tabsheetAnalysisAktivieren()
{
    // First, because the lines below use buttons that exist after the content has been built.
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    BitBtnAnalysisBerechne->setEnabled(true);
    // The two actions come from menueFuellen, not from the tab's own content, and stay nullptr
    // when no menu was filled. The buttons below come with the content and need no such test.
    for (QAction* a : {AnalysisSpeichern, AnalysisOeffnen})
        if (a != nullptr)
            a->setEnabled(true);
    SpeedButtonAnalysisSpeichern->setEnabled(true);
    SpeedButtonAnalysisOeffnen->setEnabled(true);
    if (analysis != nullptr)
        analysis->objekteAnalysisEntfernenUndLoeschen();
}

// Works in a fixed order: clear the tab, reset what the task before may have changed, apply the
// rules shared by many tasks, then run the row of the task. The rows mostly show controls and
// seldom hide them, so they rely on the clearing and resetting before them.
void TAnalysisTab::aktivierenAnalysis()
{
    if (analysis == nullptr)
        return;
    const B b = analysis->berechnungAnalysis;
    // The numbers below are positions in the table. 1, 2 and 3 are value pairs, family and curve
    // fitting, 12 the piecewise plot, 6 and 22 the tasks with a parameter, 26 the extremum with a
    // constraint. Inserting a task in the enum shifts them, and these conditions have to be
    // adapted too.
    const int nr = static_cast<int>(b);
    tabsheetAnalysisAktivieren();
    beschriften(LabeledEditAbleitung1, "1. Ableitung des umgeformten Funktionsterms");
    beschriften(LabeledEditAbleitung2, "2. Ableitung des umgeformten Funktionsterms");
    beschriften(LabeledEditAbleitung3, "3. Ableitung des umgeformten Funktionsterms");
    // Undoes a disabling left from a numerical integration whose rule has no picture. The call at
    // the end may disable it again for the new task.
    BitBtnAnalysisZeichne->setEnabled(true);
    if (reineZeichenAufgabe(b)) {
        BitBtnAnalysisBerechne->hide();
        BitBtnAnalysisZeichne->setText(QStringLiteral("Zeichne"));
    } else {
        BitBtnAnalysisBerechne->show();
        BitBtnAnalysisZeichne->setText(QStringLiteral("Berechne-Zeichne"));
    }
    // Tasks 1 to 3 take their term in the family group and task 12 in the piecewise grid, so the
    // general function group is not shown for them, nor is the focus put into its edit.
    if (nr != 1 && nr != 2 && nr != 3 && nr != 12) {
        beschriften(LabeledEditFunktion, nr == 26 ? "Eingabe Extremalbedingung" : "Eingabe Funktionsterm");
        GroupBoxFunktion->show();
        LabeledEditFunktion->edit()->setFocus();
    }
    if (nr != 1 && nr != 2 && nr != 3 && nr != 6 && nr != 22 && nr != 26) {
        GroupBoxAnalysisZahlAusgabeWahl->show();
        // Copies the choice of the radio buttons into the calculation object, so that the first
        // run already writes numbers as the tab shows them. For the tasks left out above, the
        // object keeps the value it had.
        analysis->zahlDarstellung = RadioButtonAnalysisAusgabeDezimalzahl->isChecked()
                                        ? TZahlDarstellung::alsDezimalZahl
                                        : TZahlDarstellung::alsBruch;
    }
    // simpsonHinweis may have added "(Keine Zeichnung)" for the task before. The rows that want
    // the remark write it again.
    RadioButtonSimpson->setText(QStringLiteral("Simpson-Summe"));
    // Every task starts with the boxes as a new tab has them, whatever the
    // task before ticked; its row ticks what it wants.
    for (const auto& [kreuz, an] : kreuzeAmStart)
        kreuz->setChecked(an);
    // Restores the user's tick after a task had set it. If the box was unticked before the volume
    // of revolution, binomVonHand holds false; the next task unticks the box and empties the note.
    // This has to precede the row: choosing the volume twice would otherwise note the program's
    // own tick as the user's wish.
    if (binomVonHand) {
        CheckBoxBinomAnalysis->setChecked(*binomVonHand);
        binomVonHand.reset();
    }

    const TAnalysisAufbau& zeile = aufbauTabelle()[static_cast<std::size_t>(nr)];
    GroupBoxFunktion->setTitle(zeile.titel != nullptr ? QString::fromUtf8(zeile.titel) : QString());
    // Runs after the shared set-up, so a row can override it, as the ticks and the captions of
    // several rows do.
    zeile.einrichten(*this);
    // After the row, which may have replaced the integration rule.
    if (nr == 45 || nr == 46 || nr == 49 || nr == 50 || nr == 51 || nr == 52)
        zeichnenButtonBeiNumerischerIntegrationAktivieren();
}

void TAnalysisTab::kreuzeAmStartMerken()
{
    // These boxes are reset for each task. Boxes not listed, such as the one for (a+b)^n, keep the
    // user's choice from one task to the next. The list is appended to, so the method belongs in
    // the building of the tab: called later, it would add entries with the current ticks, and
    // those would win on the reset.
    for (QCheckBox* c : {CheckBoxVereinfachteFunktion, CheckBoxKennlinien, CheckBoxAbleitung1, CheckBoxAbleitung2,
                         CheckBoxAbleitung3, CheckBoxAufleitung, CheckBoxAbsAnalysis, CheckBoxIntegralMittelwert})
        kreuzeAmStart.emplace_back(c, c->isChecked());
}

// ---- the blocks of the arrangement ----

void TAnalysisTab::zeigen(std::initializer_list<QWidget*> w)
{
    // The pointers are not tested, so the content must have been built. A control inside a hidden
    // group or panel stays invisible until its container is shown as well, which is why many rows
    // pass both.
    for (QWidget* x : w)
        x->show();
}

void TAnalysisTab::ergebnisse()
{
    GroupBoxAnalysisErgebnisse->show();
}

void TAnalysisTab::loesungsBlock()
{
    groupBoxAnalysisRegelnUndUntersuchung->show();
    BitBtnAnalysisLoesungsweg->show();
    // Showing a button does not enable it again, so a disabling left from before is lifted here.
    BitBtnAnalysisLoesungsweg->setEnabled(true);
}

void TAnalysisTab::vereinfacht(bool mitZeichnung)
{
    LabeledEditVereinfachteFunktion->show();
    if (mitZeichnung)
        CheckBoxVereinfachteFunktion->show();
}

void TAnalysisTab::grenzen(const char* links, const char* rechts)
{
    PanelIntervallGrenzen->show();
    beschriften(LabeledEditLinkeGrenze, links);
    beschriften(LabeledEditRechteGrenze, rechts);
}

void TAnalysisTab::optionen()
{
    GroupBoxOptionAnalysis->show();
}

void TAnalysisTab::partiell()
{
    zeigen({SpinEditPartiell, LabelPartiell});
}

void TAnalysisTab::aufleitungsEdit()
{
    zeigen({PanelIntegral, LabeledEditAufleitung, CheckBoxAufleitung});
    beschriften(LabeledEditAufleitung, "Aufleitung des umgeformten Funktionsterms");
    // Unticks the box, so a row that wants it ticked has to do so after this block.
    CheckBoxAufleitung->setChecked(false);
}

void TAnalysisTab::zweiteFunktion()
{
    // Passing false leaves out the check box for drawing the simplified term; the edit itself is
    // shown.
    vereinfacht(false);
    zeigen({LabeledEditWeitereFunktion, GroupBoxSpeichernOeffnenAuswahl, LabeledEditVereinfachteweitereFunktion});
    beschriften(LabeledEditWeitereFunktion, "Eingabe weiterer Funktionsterm");
    beschriften(LabeledEditVereinfachteweitereFunktion,
                "Evtl. umgeformter weiterer Funktionsterm (evtl. nicht allgemeingültig)");
    optionen();
    ergebnisse();
}

// Base of the algebraic integral tasks with one term. It shows no bounds, because the improper
// integral uses it without them; a row with bounds adds grenzen after it.
void TAnalysisTab::integralBlock()
{
    zeigen({PanelIntegral, GroupBoxIntegrationsReihenfolge, CheckBoxAufleitung, LabeledEditAufleitung});
    beschriften(LabeledEditAufleitung, "Aufleitung des umgeformten Funktionsterms");
    CheckBoxAufleitung->setChecked(false);
    optionen();
    loesungsBlock();
    ergebnisse();
    partiell();
}

void TAnalysisTab::integrationsGruppeBeschriften()
{
    GroupBoxTeilintervalle->setTitle(QStringLiteral("Anzahl Teilintervalle (2 bis ") + QString::number(10000) +
                                     QStringLiteral(")"));
}

void TAnalysisTab::teilintervalle()
{
    grenzen("Untere Grenze", "Obere Grenze");
    integrationsGruppeBeschriften();
    zeigen({GroupBoxTeilintervalle, SpinEditTeilintervalle});
}

void TAnalysisTab::methoden(bool v, bool alle)
{
    // v shows the choice of a rule at all, alle adds the three rectangle rules to chords and
    // Simpson. With (true, true) five buttons are visible, with (true, false) two, and with v
    // false none, whatever alle says. This overload has nothing to do with methoden() without
    // parameters, which returns the calculation object.
    RadioButtonSehnenTrapeze->setVisible(v);
    RadioButtonSimpson->setVisible(v);
    const bool rechteckGewaehlt = RadioButtonLinkeRechtecke->isChecked() ||
                                  RadioButtonRechteRechtecke->isChecked() ||
                                  RadioButtonMittenrechtecke->isChecked();
    for (QRadioButton* r : {RadioButtonLinkeRechtecke, RadioButtonRechteRechtecke, RadioButtonMittenrechtecke})
        r->setVisible(alle && v);
    // A rectangle rule still chosen from an earlier task would stay in force although its button
    // is hidden. It is replaced by the chord trapezoids, so that the rule in use is one the user
    // can see. With (false, true) the choice is left as it was.
    if (!alle && rechteckGewaehlt)
        RadioButtonSehnenTrapeze->setChecked(true);
}

void TAnalysisTab::plotterBeschriftung()
{
    // A plotter made later has this title already.
    TFormPlotter2D* p = plotterFenster(false);
    if (p != nullptr && p->GroupBoxTeilintervalle != nullptr)
        p->GroupBoxTeilintervalle->setTitle(QStringLiteral("Anzahl Teilintervalle"));
}

void TAnalysisTab::simpsonHinweis()
{
    RadioButtonSimpson->setText(QStringLiteral("Simpson-Summe (Keine Zeichnung)"));
}

void TAnalysisTab::diskussionsBlock()
{
    zeigen({PanelAbleitung1, PanelAbleitung2, GroupBoxBruch});
    loesungsBlock();
}

void TAnalysisTab::diskussionsBlockEnde()
{
    vereinfacht(true);
    // Resetting the boxes does not amount to a click when their state was right already, so the
    // handler is called directly to bring the controls into line with the present tick.
    CheckBoxVereinfachteFunktionClick();
}

void TAnalysisTab::binomFuerDieAufgabeAnkreuzen()
{
    // The note has to be taken before the tick below, or it would record the program's choice.
    // aktivierenAnalysis has emptied an older note before it runs the row that calls this.
    binomVonHand = CheckBoxBinomAnalysis->isChecked();
    CheckBoxBinomAnalysis->setChecked(true);
}

void TAnalysisTab::numerikBlock()
{
    // The bounds appear without captions being written, so a row that uses this block must follow
    // it with grenzen or teilintervalle, or write both captions as grenzeBeiFlaeche does. The same
    // holds for the title of GroupBoxTeilintervalle.
    zeigen({PanelIntegral, GroupBoxTeilintervalle, PanelIntervallGrenzen});
    ergebnisse();
    loesungsBlock();
    CheckBoxVereinfachteFunktion->hide();
    LabeledEditVereinfachteFunktion->show();
    optionen();
}

void TAnalysisTab::zwischenBlock()
{
    zweiteFunktion();
    PanelIntegral->show();
    ergebnisse();
    loesungsBlock();
}

void TAnalysisTab::zwischenBlockEnde()
{
    // Kept apart from zwischenBlock so that a row can put its own controls in between. The title
    // written here replaces one such as "Breite der Teilintervalle" left by a task that asks for a
    // width.
    GroupBoxTeilintervalle->show();
    simpsonHinweis();
    integrationsGruppeBeschriften();
    SpinEditTeilintervalle->show();
}

void TAnalysisTab::abschnittsTeile(const char* titel, const char* teileText)
{
    // Shared by the piecewise numerical tasks, which differ in the title and in what the number of
    // parts counts: frustums per partial solid, or subintervals per partial function. The range
    // stands in the text passed in and is not taken from the spin edit.
    ergebnisse();
    GroupBoxAbschnittsweise->show();
    GroupBoxAbschnittsweise->setTitle(QString::fromUtf8(titel));
    LabelIntervallgrenzen->setText(QStringLiteral("Intervallgrenzen der einzelnen Terme"));
    zeigen({SpinEditTeileAnz, LabelTeileAnz});
    LabelTeileAnz->setText(QString::fromUtf8(teileText));
    loesungsBlock();
    PanelIntegral->show();
}

void TAnalysisTab::grenzeBeiIntegralwert(const char* linksText)
{
    PanelIntegral->show();
    ergebnisse();
    optionen();
    vereinfacht(true);
    PanelIntervallGrenzen->show();
    beschriften(LabeledEditLinkeGrenze, linksText);
    // One bound is given and the other is sought, so the second edit takes the value of the
    // integral. When the right bound is wanted, the first edit asks for the left one: for the term
    // 2x, left bound 0 and value 9, the right bound is 3, since 3^2-0^2=9.
    beschriften(LabeledEditRechteGrenze, "Integralwert");
    partiell();
    CheckBoxAbsAnalysis->show();
    CheckBoxAbsAnalysis->setChecked(true);
    loesungsBlock();
    aufleitungsEdit();
}

void TAnalysisTab::grenzeBeiFlaeche(const char* linksText)
{
    numerikBlock();
    beschriften(LabeledEditLinkeGrenze, linksText);
    beschriften(LabeledEditRechteGrenze, "Flächeninhalt");
    // Here the user enters the width of the subintervals and not their number, because the end of
    // the interval is the unknown. The title and the edit for the width replace the usual count.
    GroupBoxTeilintervalle->setTitle(QStringLiteral("Breite der Teilintervalle"));
    LabeledEditBreiteSehnentrapeze->show();
    // Leaves chords and Simpson to choose from and moves a rectangle rule chosen earlier to the
    // chords. aktivierenAnalysis decides on the draw button after this, so it sees the replaced
    // rule.
    methoden(true, false);
    simpsonHinweis();
}
