#include "analysisTabFixture.h"

#include "calculus/analysisPlotterPartner.h"
#include "plotter/graphElemente.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace test_analysisTabAufgabenwechselTest {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A task starts from its own input: what the task before found about its
// term (its definition gaps, marked points, segments, the points of a
// sketch with a parameter) is gone when the next task runs, whatever the
// order of the two.
class AnalysisTabAufgabenwechsel : public AnalysisTabTest {
protected:
    static constexpr const char* lueckenKopf = "Folgende Definitionslücke/n konnte/n ermittelt werden:";
    static constexpr const char* keineLuecke = "Es konnte keine Definitionslücke ermittelt werden";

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
    EXPECT_THAT(gelisteteLuecken(), IsEmpty());
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Not(Contains(lueckenKopf)));
    EXPECT_TRUE(methoden.listeVonLuecken.empty());

    menuePunkt("Plotterfx");
    tab.RadioButtonHebbarJaAlgebraisch->setChecked(true);
    tippen("LabeledEditFunktion", "1/(x+3)");
    klick("BitBtnAnalysisZeichne");
    EXPECT_THAT(gelisteteLuecken(), ::testing::ElementsAre("-3"));
    aufgabe("Ableiten", "x^3");
    EXPECT_EQ(feld("LabeledEditAbleitung1"), "3*x^2");
    EXPECT_THAT(gelisteteLuecken(), IsEmpty());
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
    EXPECT_THAT(gelisteteLuecken(), IsEmpty());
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

// ---- A task after others starts as in a new window ----

// The tab with its own controller, tasks, plotter and the plotter's way
// back to the controller, as the program puts them together.
struct TAnalysisFenster {
    TAnalysisMethoden methoden;
    TCalculator aufgaben;
    TTabUmgebungProtokoll umgebung;
    TFormPlotter2D plotter;
    TAnalysisPlotterPartner partner{methoden, nullptr};
    QMenu menue;
    TAnalysisTab tab{umgebung};

    TAnalysisFenster()
    {
        tab.bereicheSetzen(&methoden, &aufgaben);
        tab.fensterSetzen(&plotter, nullptr);
        tab.menueFuellen(&menue);
        plotter.partnerSetzen(&partner);
        tab.show();
    }
    ~TAnalysisFenster()
    {
        tab.hide();
        plotter.hide();
        plotter.partnerSetzen(nullptr);
    }
    TAnalysisFenster(const TAnalysisFenster&) = delete;
    TAnalysisFenster& operator=(const TAnalysisFenster&) = delete;
};

// A task as the user runs it: the menu item, what is typed (into labelled
// or plain edits) and the controls clicked in order.
struct TSchritt {
    const char* item;
    std::vector<std::pair<const char*, const char*>> eingaben;
    std::vector<const char*> klicks;
};

void ausfuehren(TAnalysisFenster& f, const TSchritt& s)
{
    QAction* a = f.menue.findChild<QAction*>(QLatin1String(s.item));
    ASSERT_NE(a, nullptr) << s.item;
    a->trigger();
    for (const auto& [name, text] : s.eingaben) {
        if (f.tab.findChild<TLabeledEdit*>(QLatin1String(name)) != nullptr) {
            tabBedienung::tippen(f.tab, name, text);
        } else {
            auto* e = f.tab.findChild<QLineEdit*>(QLatin1String(name));
            ASSERT_NE(e, nullptr) << name;
            e->setText(QString::fromUtf8(text));
        }
    }
    for (const char* k : s.klicks)
        tabBedienung::klick(f.tab, k);
}

// What the user sees of a window: every visible named control with its
// caption, text and state.
std::vector<std::string> ansicht(const QWidget& fenster)
{
    std::vector<std::string> z;
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        // Qt's own parts (the scroll bars of a scroll area) come and go
        // with the size of the contents.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")) ||
            !w->isVisibleTo(&fenster))
            continue;
        QString s = w->objectName() + (w->isEnabled() ? QString() : QStringLiteral(" (gesperrt)"));
        if (const auto* b = dynamic_cast<const QAbstractButton*>(w)) {
            s += QStringLiteral(" \"") + b->text() + QStringLiteral("\"");
            if (b->isCheckable())
                s += b->isChecked() ? QStringLiteral(" an") : QStringLiteral(" aus");
        } else if (const auto* g = dynamic_cast<const QGroupBox*>(w)) {
            s += QStringLiteral(" \"") + g->title() + QStringLiteral("\"");
        } else if (const auto* e = dynamic_cast<const TLabeledEdit*>(w)) {
            s += QStringLiteral(" \"") + e->editLabel()->text() + QStringLiteral("\": ") + e->text();
        } else if (const auto* l = dynamic_cast<const QLabel*>(w)) {
            s += QStringLiteral(": ") + l->text();
        } else if (const auto* m = dynamic_cast<const QPlainTextEdit*>(w)) {
            s += QStringLiteral(": ") + m->toPlainText();
        } else if (const auto* le = dynamic_cast<const QLineEdit*>(w)) {
            s += QStringLiteral(": ") + le->text();
        }
        z.push_back(s.toStdString());
    }
    return z;
}

// The plotter's graphs: the term, kind and colour of each curve, and the
// class of every other element.
std::vector<std::string> graphen(TFormPlotter2D& p)
{
    std::vector<std::string> z;
    for (int i = 0; i < p.graphListe.count(); ++i) {
        TBase* e = p.graphListe.getElemN(i);
        if (auto* g = dynamic_cast<TTermTreeGraph*>(e))
            z.push_back(g->tree->gettermstring(TZahlDarstellung::alsDezimalZahl) + " Art " +
                        std::to_string(static_cast<int>(g->algorithmenArt)) + " Farbe " +
                        std::to_string(static_cast<long long>(g->farbe)));
        else
            z.push_back(e->className());
    }
    return z;
}

// The lines of what the user sees that differ between a new window and
// one used before, marked with the window they stand in.
std::vector<std::string> unterschiede(std::vector<std::string> neu, std::vector<std::string> benutzt)
{
    std::sort(neu.begin(), neu.end());
    std::sort(benutzt.begin(), benutzt.end());
    std::vector<std::string> nurNeu;
    std::vector<std::string> nurBenutzt;
    std::set_difference(neu.begin(), neu.end(), benutzt.begin(), benutzt.end(), std::back_inserter(nurNeu));
    std::set_difference(benutzt.begin(), benutzt.end(), neu.begin(), neu.end(), std::back_inserter(nurBenutzt));
    std::vector<std::string> d;
    for (const std::string& z : nurNeu)
        d.push_back("neu:     " + z);
    for (const std::string& z : nurBenutzt)
        d.push_back("benutzt: " + z);
    return d;
}

// Each row: tasks run (and their plotter closed) before the task; the task
// then shows, computes, draws and reports the same as in a new window.
TEST_F(AnalysisTabAufgabenwechsel, ATaskAfterOthersStartsAsInANewWindow)
{
    const TSchritt tangente{"TangenteBestimmen",
                            {{"LabeledEditFunktion", "x^2"}, {"LabeledEditStelle", "1"}},
                            {"BitBtnAnalysisZeichne"}};
    const TSchritt untersuchung{"Funktionsuntersuchung", {{"LabeledEditFunktion", "x^4-2x^2"}},
                                {"BitBtnAnalysisZeichne"}};
    const TSchritt extremwerte{"Extremwerte", {{"LabeledEditFunktion", "x^3-3x"}}, {"BitBtnAnalysisZeichne"}};
    const TSchritt uneigentlich{"UneigentlicheIntegral",
                                {{"LabeledEditFunktion", "1/x^2"}, {"EditUneigentlichLinksStelle", "1"}},
                                {"RadioButtonUneigentlichLinksStelle", "RadioButtonUneigentlichRechtsUnendlich",
                                 "BitBtnAnalysisZeichne"}};
    const TSchritt bestimmt{"BestimmtesIntegral",
                            {{"LabeledEditFunktion", "x^2"}, {"LabeledEditLinkeGrenze", "0"},
                             {"LabeledEditRechteGrenze", "3"}},
                            {"CheckBoxIntegralMittelwert", "BitBtnAnalysisZeichne"}};
    struct Fall {
        const char* name;
        std::vector<TSchritt> vorher;
        TSchritt aufgabe;
    };
    const Fall faelle[] = {
        // The normal's box must not draw the second derivative.
        {"Tangente, dann Untersuchung", {tangente}, untersuchung},
        {"Tangente, dann Extremwerte", {tangente}, extremwerte},
        {"Tangente, dann Wendetangenten",
         {tangente},
         {"Wendetangenten", {{"LabeledEditFunktion", "x^3-3x^2"}}, {"BitBtnAnalysisZeichne"}}},
        // Boxes the user set for a task: the function's drawing and the
        // lines at the special points.
        {"Ableitung ohne Funktion, dann Extremwerte",
         {{"Ableiten", {{"LabeledEditFunktion", "x^2"}}, {"CheckBoxVereinfachteFunktion", "BitBtnAnalysisZeichne"}}},
         extremwerte},
        {"Untersuchung mit Kennlinien, dann Extremwerte",
         {{"Funktionsuntersuchung", {{"LabeledEditFunktion", "x^2"}}, {"CheckBoxKennlinien", "BitBtnAnalysisZeichne"}}},
         extremwerte},
        // The title and the antiderivative's label of the improper integral.
        {"Fläche zwischen zwei Graphen, dann uneigentliches Integral",
         {{"FlaechezwischenZweiGraphen",
           {{"LabeledEditFunktion", "x^2"}, {"LabeledEditWeitereFunktion", "x"}},
           {"BitBtnAnalysisZeichne"}}},
         uneigentlich},
        {"Bestimmtes Integral, dann uneigentliches Integral", {bestimmt}, uneigentlich},
        {"Bestimmtes Integral mit Mittelwert, dann numerisch",
         {bestimmt},
         {"BestimmtesIntegralNumerisch",
          {{"LabeledEditFunktion", "x"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "2"}},
          {"BitBtnAnalysisZeichne"}}},
        // The solid ticks "(a+b)^n auflösen" for itself only.
        {"Rotationskörper, dann Ableitung",
         {{"RotationskoerperBerechnen",
           {{"LabeledEditFunktion", "x+1"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "1"}},
           {"BitBtnAnalysisBerechne"}}},
         {"Ableiten", {{"LabeledEditFunktion", "(x+1)^3"}}, {"BitBtnAnalysisZeichne"}}},
        // A rectangle rule gives way to the trapezoids, which can be drawn.
        {"Mittenrechtecke, dann rechte Grenze numerisch",
         {{"BestimmtesIntegralNumerisch", {}, {"RadioButtonMittenrechtecke"}}},
         {"RechteGrenzeNumerisch", {}, {}}},
        // The bounds of the numeric gap search are labelled for it.
        {"Rechte Grenze, dann Plotten mit numerischen Lücken",
         {{"RechteGrenzeAlgebraisch", {}, {}}},
         {"Plotterfx",
          {{"LabeledEditFunktion", "1/(x-1)"}, {"LabeledEditLinkeGrenze", "-5"}, {"LabeledEditRechteGrenze", "5"}},
          {"RadioButtonHebbarJaNumerisch", "BitBtnAnalysisZeichne"}}},
        // The value table shows no information about the kind of function.
        {"Plotten, dann Wertetabelle umgeformt",
         {{"Plotterfx", {}, {}}},
         {"Wertetabelle", {}, {"RadioButtonFunktionTermNichtUmformen", "RadioButtonFunktionTermUmformen"}}},
        // The fit needs the term of the family, which only value pairs hide.
        {"Nur Wertepaare, dann Anpassungskurve",
         {{"PlotterfxWertepaare", {}, {"RadioButtonWertePaare"}}},
         {"Anpassungskurve", {}, {}}},
    };
    // What the user sees after the task: the tab, the plotter (when it is
    // shown) with its graphs, and the messages of the task.
    const auto erleben = [this](TAnalysisFenster& f, const TSchritt& s) {
        const std::size_t meldungen = recorder.meldungen.size();
        ausfuehren(f, s);
        std::vector<std::string> z;
        for (const std::string& t : ansicht(f.tab))
            z.push_back("Tab " + t);
        if (f.plotter.isVisible())
            for (const std::string& t : ansicht(f.plotter))
                z.push_back("Plotter " + t);
        for (const std::string& t : graphen(f.plotter))
            z.push_back("Graph " + t);
        for (std::size_t i = meldungen; i < recorder.meldungen.size(); ++i)
            z.push_back("Meldung " + recorder.meldungen[i]);
        return z;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAnalysisFenster neu;
        const std::vector<std::string> wieNeu = erleben(neu, f.aufgabe);
        TAnalysisFenster benutzt;
        for (const TSchritt& s : f.vorher) {
            ausfuehren(benutzt, s);
            tabBedienung::klick(benutzt.plotter, "BitBtnSchliessen");
        }
        EXPECT_THAT(unterschiede(wieNeu, erleben(benutzt, f.aufgabe)), IsEmpty());
    }
}

// Newton's "Weiter" belongs to the demonstration while it is the latest
// drawing: another drawing ends it (its curve stays), and when that drawing
// is deleted again the demonstration goes on.
TEST_F(AnalysisTabAufgabenwechsel, WeiterGoesOnOnlyWhileTheNewtonDemonstrationIsTheLatestDrawing)
{
    const TSchritt newton{"Newton", {{"LabeledEditFunktion", "x^2-2"}, {"LabeledEditStelle", "1"}},
                          {"BitBtnAnalysisZeichne"}};
    const TSchritt andere[] = {
        {"Plotterfx", {{"LabeledEditFunktion", "x^3"}}, {"BitBtnAnalysisZeichne"}},
        {"Ableiten", {{"LabeledEditFunktion", "x^3"}}, {"BitBtnAnalysisZeichne"}},
    };
    for (const TSchritt& s : andere) {
        SCOPED_TRACE(s.item);
        TAnalysisFenster f;
        auto* weiter = f.plotter.findChild<QPushButton*>(QStringLiteral("BitBtnNewtonWeiter"));
        auto* gruppe = f.plotter.findChild<QGroupBox*>(QStringLiteral("GroupBoxNewton"));
        ausfuehren(f, newton);
        ASSERT_TRUE(weiter->isEnabled());
        weiter->click();
        EXPECT_EQ(tabBedienung::feld(f.plotter, "LabeledEditNewton"), "1,41666666666667");

        const int vorher = f.plotter.graphListe.count();
        ausfuehren(f, s);
        const int neu = f.plotter.graphListe.count() - vorher;
        ASSERT_GT(neu, 0);
        EXPECT_THAT(graphen(f.plotter), Contains(HasSubstr("Art 8 ")));
        EXPECT_FALSE(weiter->isEnabled());
        EXPECT_FALSE(gruppe->isVisibleTo(&f.plotter));

        for (int i = 0; i < neu; ++i)
            tabBedienung::klick(f.plotter, "SpeedButtonLoescheLetztenGraphen");
        EXPECT_TRUE(gruppe->isVisibleTo(&f.plotter));
        ASSERT_TRUE(weiter->isEnabled());
        weiter->click();
        EXPECT_EQ(tabBedienung::feld(f.plotter, "LabeledEditNewton"), "1,41421568627451");
    }
}

// A choice kept from before arranges the task as its own click does: the
// numeric gap search shows its bounds, labelled for it; a sketch without
// its points offers no lines at them, and where a sketch marks no points
// of its own the lines go with the drawn function.
TEST_F(AnalysisTabAufgabenwechsel, AKeptChoiceArrangesTheTaskAsItsClickDoes)
{
    menuePunkt("Plotterfx");
    klick("RadioButtonHebbarJaNumerisch");
    menuePunkt("RechteGrenzeAlgebraisch");
    menuePunkt("Plotterfx");
    EXPECT_TRUE(sichtbar("PanelIntervallGrenzen"));
    EXPECT_EQ(beschriftung("LabeledEditRechteGrenze"), "Rechte Grenze");

    menuePunkt("Funktionsuntersuchung");
    EXPECT_TRUE(sichtbar("CheckBoxKennlinien"));
    klick("RadioButtonPunkteNichtZeichnen");
    EXPECT_FALSE(sichtbar("CheckBoxKennlinien"));
    menuePunkt("Funktionsuntersuchung");
    EXPECT_FALSE(sichtbar("CheckBoxKennlinien"));
    menuePunkt("Extremwerte");
    klick("CheckBoxVereinfachteFunktion");
    EXPECT_FALSE(sichtbar("CheckBoxKennlinien"));
    klick("CheckBoxVereinfachteFunktion");
    EXPECT_TRUE(sichtbar("CheckBoxKennlinien"));
}

} // namespace test_analysisTabAufgabenwechselTest
