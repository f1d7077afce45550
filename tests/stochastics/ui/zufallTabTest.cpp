// The random experiment, the Galton board and the data series of tab
// Stochastik I with the demonstration window, driven by objectName as a
// user drives them.

#include "stochastics/ui/stochastikFormular.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/galtonBrett.h"
#include "stochastics/stochastikZeichnung.h"
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"
#include "stochastics/ui/stochastikTab_zufall.h"
#include "tests/platform/ui/qtAnwendung.h"
#include "tests/rechenUhr.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <vector>
#include <string>

namespace test_zufallTabTest {

namespace {

// A surrounding for the tabs whose calls all do nothing, so a tab can be built and its menu items
// run without a main window. The same object serves both tabs of the Galton test.
struct TUmgebung : TTabUmgebung {
    void tabAktivieren(QWidget*) override {}
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override {}
    void alleRegelListenLoeschen() override {}
    void eingabeFehlerSetzen(bool) override {}
};

// Records like the recorder and lets a test act at each pause of an animation.
struct TDiensteMitPause : TDiensteRecorder {
    // Gets the number of pauses recorded so far, starting at 1 and counted over the whole test: a
    // second run in the same test goes on counting where the first one stopped.
    std::function<void(int)> beiPause;
    void pausieren(int ms) override
    {
        // Recording comes first, so that the first pause already reports 1 to the callback.
        TDiensteRecorder::pausieren(ms);
        // A test without a callback leaves the function empty, and calling an empty std::function
        // would throw.
        if (beiPause)
            beiPause(static_cast<int>(pausen.size()));
    }
};

// Builds the tab and the demonstration window around one shared calculation object and replaces
// the program's services by the recording ones. Messages and pauses therefore end up in dienste,
// where a test reads them, and no dialog blocks the run.
class ZufallTabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        // The services come first, so that whatever the window and the tab ask for while they are
        // built already reaches the recorder. The former ones are kept for TearDown.
        vorher = installiereDienste(&dienste);
        // A fixed seed makes the random counts the same in each run of a test.
        RandomSeed(71);
        form = std::make_unique<TFormStochastik>();
        // The global pointer does not own the window, form does. TearDown has to clear it, because
        // the window dies with the fixture and the pointer would then dangle.
        FormStochastik = form.get();
        form->stochastikRoutine = true;
        tab = std::make_unique<TStochastikTab>(umgebung);
        tab->stochastikSetzen(&stochastik);
        tab->aufgabenSetzen(&aufgaben);
        tab->menueFuellen(&menue);
    }
    void TearDown() override
    {
        // The tab goes while its window, its calculation object and the recording services are
        // still in place. Left to the destructor of the fixture, it would be destroyed after the
        // services had been exchanged.
        tab.reset();
        FormStochastik = nullptr;
        installiereDienste(vorher);
    }

    // Finds a control at any depth below w by its objectName. A wrong name is reported with the
    // name and gives null. EXPECT is used since ASSERT needs a function that returns void.
    template <class T>
    T* im(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // t searches the tab and f the demonstration window. The two are separate widget trees, so a
    // control of the window is not found through t, nor one of the tab through f.
    template <class T>
    T* t(const char* name) { return im<T>(*tab, name); }
    template <class T>
    T* f(const char* name) { return im<T>(*form, name); }

    TStochastikTabZufall& zufall() { return *tab->zufall; }
    // The search includes the submenus. The name has to exist, for the result is used without a
    // check. trigger() returns after the connected slots have run, so the tab is already arranged
    // on return.
    void waehlen(const char* eintrag) { menue.findChild<QAction*>(QLatin1String(eintrag))->trigger(); }
    // click() does nothing on a disabled button, so a test that relies on the click should be sure
    // that the button is enabled in the chosen mode.
    void klicken(const char* knopf) { t<QPushButton>(knopf)->click(); }
    TStringGrid* ausgabe() { return t<TStringGrid>("StringGridZufallAusgabe"); }
    // The lines of a memo. Empty text needs its own case: split would turn it into a list with one
    // empty string, and a memo without output would count as one line.
    QStringList memo(const char* name)
    {
        const QString s = t<QPlainTextEdit>(name)->toPlainText();
        return s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
    }
    // Adds up a column below the heading in row 0. Text that is no whole number, an empty cell
    // included, counts as 0, so a sum of 0 also stands for a table without results.
    long long spaltenSumme(TStringGrid* g, int spalte)
    {
        long long s = 0;
        for (int r = 1; r < g->rowCount(); ++r)
            s += g->cells(spalte, r).toLongLong();
        return s;
    }

    // The tab is handed the addresses of stochastik and aufgaben and works with umgebung and
    // menue. They are declared before it and outlive it, as it is released in TearDown already.
    TDiensteMitPause dienste;
    TDienste* vorher = nullptr;
    std::unique_ptr<TFormStochastik> form;
    TStochastikMethoden stochastik;
    TCalculator1Stochastik aufgaben;
    TUmgebung umgebung;
    QMenu menue;
    std::unique_ptr<TStochastikTab> tab;
};

// Takes the devices one after the other on the same tab and window and compares the result table
// of the tab with the outcome buttons of the window. The number of trials is not touched: the sum
// of 100 is the count the tab starts with.
TEST_F(ZufallTabTest, EveryDeviceCountsAndShowsItsOutcomeButtons)
{
    struct Fall {
        const char* knopf;
        QStringList zeilen;
        QString gruppe;
        QStringList knoepfe;
    };
    const QStringList eins6{"1", "2", "3", "4", "5", "6"};
    // The rows of the table and the captions of the buttons are listed separately because they
    // differ for coin and drawing pin: "Zahl (Z)" in the table is "Zahl" on the button.
    const Fall faelle[] = {
        {"RadioButtonZufallMuenze", {"Zahl (Z)", "Wappen (W)"}, "Münze", {"Zahl", "Wappen"}},
        {"RadioButtonZufallHeftzwecke", {"Seite (S)", "Rücken (R)"}, "Heftzwecke", {"Seitenlage", "Rückenlage"}},
        {"RadioButtonZufallTetraeder", {"1", "2", "3", "4"}, "Tetraeder-Würfel", {"1", "2", "3", "4"}},
        {"RadioButtonZufallHexaeder", eins6, "Hexaeder-Würfel", eins6},
        {"RadioButtonZufallOktaeder", {"1", "2", "3", "4", "5", "6", "7", "8"}, "Oktaeder-Würfel",
         {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"RadioButtonZufallZiffern", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "Ziffern",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        // All six faces of the cuboid die can be chosen for the line diagram.
        {"RadioButtonZufallQuader", eins6, "Quader-Würfel", eins6},
    };
    waehlen("Zufallszahlen");
    EXPECT_EQ(tab->LabelStochastikMenue->text(),
              QStringLiteral("Zufallszahlen und Häufigkeiten - eingeschränkte Möglichkeiten beim Zeichnen"));
    // isVisibleTo asks whether the control would be seen if the tab were shown. The tests do not
    // show the tab itself, so isVisible would be false for each of its controls.
    EXPECT_TRUE(t<QGroupBox>("GroupBoxZufallEingabe")->isVisibleTo(tab.get()));
    EXPECT_FALSE(t<QGroupBox>("GroupBoxZufallGeraetDefinieren")->isVisibleTo(tab.get()));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        t<QRadioButton>(fall.knopf)->click();
        klicken("BitBtnStochastikZeichne");
        QStringList zeilen;
        for (int r = 1; r < ausgabe()->rowCount(); ++r)
            zeilen << ausgabe()->cells(0, r);
        EXPECT_EQ(zeilen, fall.zeilen);
        EXPECT_EQ(ausgabe()->cells(0, 0), QStringLiteral("Ergebnis"));
        EXPECT_EQ(spaltenSumme(ausgabe(), 1), 100);
        EXPECT_EQ(memo("MemoAusgabeZufall").size(), 1);
        // The window opens with the first drawing, and the checks of its controls below make sense
        // with an open window, hence ASSERT.
        ASSERT_TRUE(form->isVisible());
        EXPECT_TRUE(f<QGroupBox>("GroupBoxZufall")->isVisibleTo(form.get()));
        EXPECT_EQ(f<QGroupBox>("GroupBoxButton")->title(), fall.gruppe);
        QStringList knoepfe;
        // All ten buttons are looked at, not just the expected ones. The cuboid die with 6 faces
        // follows the digits with 10 outcomes, so buttons 7 to 10 have to disappear again.
        for (int i = 1; i <= 10; ++i) {
            // The temporary byte array lives until the end of the full expression, so the pointer
            // from constData() is still valid while f searches.
            auto* r = f<QRadioButton>(QStringLiteral("RadioButtonZufall%1").arg(i).toLatin1().constData());
            if (r->isVisibleTo(form.get()))
                knoepfe << r->text();
        }
        EXPECT_EQ(knoepfe, fall.knoepfe);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Relative Häufigkeiten von Zufallszahlen"));
    }
}

// Goes through the four modes that repeat a whole experiment. In each, the mode limits the trials
// to 1000, decides whether the second count is shown, and sets the heading of the table and the
// title of the window.
TEST_F(ZufallTabTest, ModesSetLimitsRowsAndDiagrams)
{
    waehlen("Zufallszahlen");
    // Allowed in the starting mode, which goes up to 100000, but not in the four modes below. The
    // first click on a mode therefore has to bring the value down to 1000.
    t<TSpinEdit>("SpinEditZufallVersuche")->setValue(10000);
    struct Fall {
        const char* knopf;
        int zeilen;
        QString kopf;
        QString label;
        bool zweiter;
        QString titelAnfang;
    };
    // The binomial case has 4 rows because 3 throws per trial give 0, 1, 2 or 3 successes. The
    // waiting times have 91 rows, the last of which takes the long waits.
    const Fall faelle[] = {
        {"RadioButtonZufallBinomial", 4, "Erfolge", "Anzahl Versuche (1 bis 1000)", true,
         "Simulation einer Binomialverteilung der Augenzahl 1 beim Werfen mit einem Würfel mit 1000 Stichproben vom "
         "Umfang 3"},
        {"RadioButtonZufallgeometrisch", 91, "Wurfanzahl", "Anzahl Versuche (1 bis 1000)", false,
         "Relative Häufigkeiten bis zum ersten Auftreten der Augenzahl 1 beim Werfen mit einem Würfel"},
        {"RadioButtonZufallVollstaendig", 91, "Wurfanzahl", "Anzahl Versuche (1 bis 1000)", false,
         "Relative Häufigkeiten bis zu einer vollständigen Serie beim Werfen mit einem Würfel"},
        {"RadioButtonZufallErfolge", 91, "Wurfanzahl", "Anzahl Versuche (1 bis 1000)", true,
         "Relative Häufigkeiten bis zum 3-ten Auftreten der Augenzahl 1 beim Werfen mit einem Würfel"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        t<QRadioButton>(fall.knopf)->click();
        // Set after the click, since the mode decides what the edit stands for and its range: 3
        // throws per trial in the binomial case, the third success in the last case. In the two
        // modes between, it is hidden.
        t<TSpinEdit>("SpinEditZufallErfolge_Binomial")->setValue(3);
        EXPECT_EQ(t<TSpinEdit>("SpinEditZufallVersuche")->value(), 1000);
        EXPECT_EQ(t<QLabel>("LabelZufallVersuche")->text(), fall.label);
        EXPECT_EQ(t<TSpinEdit>("SpinEditZufallErfolge_Binomial")->isVisibleTo(tab.get()), fall.zweiter);
        EXPECT_FALSE(t<QGroupBox>("GroupBoxZufallZeichnenArt")->isVisibleTo(tab.get()));
        klicken("BitBtnStochastikZeichne");
        // The heading is a row of the grid too and is taken off.
        EXPECT_EQ(ausgabe()->rowCount() - 1, fall.zeilen);
        EXPECT_EQ(ausgabe()->cells(0, 0), fall.kopf);
        // Each of the 1000 experiments lands in exactly one row. Waiting times too long for a row
        // of their own must be counted in the last one, or the sum would fall short.
        EXPECT_EQ(spaltenSumme(ausgabe(), 1), 1000);
        EXPECT_EQ(form->windowTitle(), fall.titelAnfang);
        // The outcome buttons belong to the line diagram of a single outcome and have no place
        // beside these histograms.
        EXPECT_FALSE(f<QGroupBox>("GroupBoxButton")->isVisibleTo(form.get()));
        EXPECT_TRUE(f<TSpinEdit>("SpinEditZufallAnzVersuche")->isVisibleTo(form.get()));
        EXPECT_EQ(f<TSpinEdit>("SpinEditZufallAnzVersuche")->value(), 1000);
    }
    EXPECT_EQ(ausgabe()->cells(0, 91), QStringLiteral(">91"));
    const QStringList m = memo("MemoAusgabeZufall");
    ASSERT_EQ(m.size(), 3);
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("Gesamtzahl der Würfe: ")));

    // The window's trial count repeats the experiment and redraws.
    f<TSpinEdit>("SpinEditZufallAnzVersuche")->setValue(200);
    // The new count goes back from the window to the tab. The sum of 200 then shows that the
    // experiment was run afresh: counts added to the old ones would give 1200.
    EXPECT_EQ(t<TSpinEdit>("SpinEditZufallVersuche")->value(), 200);
    EXPECT_EQ(spaltenSumme(ausgabe(), 1), 200);
}

TEST_F(ZufallTabTest, LineDiagramNeedsACountWithCheckpoints)
{
    waehlen("Zufallszahlen");
    auto* zeichne = t<QPushButton>("BitBtnStochastikZeichne");
    // The order alternates between counts that allow a line diagram and counts that do not. Every
    // step thus has to switch the button, and a state left from the step before is noticed.
    for (const auto& [anz, an] : {std::pair{250, false}, {1000, true}, {4, false}, {100, true}}) {
        SCOPED_TRACE(anz);
        t<TSpinEdit>("SpinEditZufallVersuche")->setValue(anz);
        EXPECT_EQ(zeichne->isEnabled(), an);
    }
    // 250 switches the button off for the line diagram. The histogram has no checkpoints, so
    // choosing it has to switch the button on again with the same count.
    t<TSpinEdit>("SpinEditZufallVersuche")->setValue(250);
    t<QRadioButton>("RadioButtonZufallHistogramm")->click();
    EXPECT_TRUE(zeichne->isEnabled());
    klicken("BitBtnStochastikZeichne");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Histogramm eines Hexaeder-Wurfes"));
    EXPECT_EQ(f<QLabel>("LabelZufall")->text(), QStringLiteral("Versuche bis 100000"));
}

// A count typed out of range is named in the message as its label names
// it, in every mode: with the binomial choice the second edit is "n (1 bis
// 30) Würfe pro Versuch" and the first "Anzahl Versuche (1 bis 1000)".
TEST_F(ZufallTabTest, RangeMessagesNameTheCountsAsTheyAreLabelled)
{
    struct Fall {
        const char* modus;
        const char* spin;
        QString text;
        std::string meldung;
    };
    // Each value lies just outside or well beyond the range of its mode: 40 for 1 to 30, 6 for 1
    // to 5, 0 below the lower bound of 1. The null string empties the edit, which counts as out of
    // range as well.
    const Fall faelle[] = {
        {"RadioButtonZufallBinomial", "SpinEditZufallErfolge_Binomial", QStringLiteral("40"),
         "\"n Würfe pro Versuch\" muss eine ganze Zahl von 1 bis 30 sein"},
        {"RadioButtonZufallBinomial", "SpinEditZufallVersuche", QStringLiteral("0"),
         "\"Anzahl Versuche\" muss eine ganze Zahl von 1 bis 1000 sein"},
        {"RadioButtonZufallErfolge", "SpinEditZufallErfolge_Binomial", QStringLiteral("6"),
         "\"Erfolge x\" muss eine ganze Zahl von 1 bis 5 sein"},
        {"RadioButtonZufallgeometrisch", "SpinEditZufallVersuche", QString(),
         "\"Anzahl Versuche\" muss eine ganze Zahl von 1 bis 1000 sein"},
        {"RadioButtonZufallAlleAusfaelle", "SpinEditZufallVersuche", QStringLiteral("0"),
         "\"Anzahl Würfe\" muss eine ganze Zahl von 1 bis 100000 sein"},
    };
    waehlen("Zufallszahlen");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.modus);
        // Messages add up in the recorder. Cleared here, the list compared below holds just those
        // of this case.
        dienste.meldungen.clear();
        t<QRadioButton>(fall.modus)->click();
        auto* spin = t<TSpinEdit>(fall.spin);
        const QString vorher = spin->text();
        // The text is typed, not set with setValue: setValue would pull the number into the range,
        // and the message could not arise.
        spin->setText(fall.text);
        klicken("BitBtnStochastikBerechne");
        EXPECT_EQ(dienste.meldungen, std::vector<std::string>{fall.meldung});
        // After the refusal the table holds no counts, so the experiment has not been run with
        // some other number instead.
        EXPECT_EQ(spaltenSumme(ausgabe(), 1), 0);
        // The cases share one tab. If 40 stayed in the second edit, the next case, binomial too,
        // would start with two wrong counts and might report the other one.
        spin->setText(vorher);
    }
}

// With three outcomes two probabilities are typed and the last is left to the program. 0,5 + 0,6 =
// 1,1 leaves nothing for the third outcome and is refused. 0,5 + 0,3 = 0,8 leaves 0,2, which is
// written into the grid.
TEST_F(ZufallTabTest, SelfDefinedDeviceCompletesOrRefusesItsProbabilities)
{
    waehlen("Zufallszahlen");
    t<QRadioButton>("RadioButtonZufallGeraetDefinieren")->click();
    EXPECT_TRUE(t<QGroupBox>("GroupBoxZufallGeraetDefinieren")->isVisibleTo(tab.get()));
    t<TSpinEdit>("SpinEditZufallGeraetDefinieren")->setValue(3);
    auto* g = t<TStringGrid>("StringGridZufallGeraetDefinieren");
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->cells(1, 0), QStringLiteral("Wahrscheinl."));
    g->setCells(1, 1, QStringLiteral("0,5"));
    g->setCells(1, 2, QStringLiteral("0,6"));
    klicken("BitBtnStochastikBerechne");
    EXPECT_EQ(dienste.meldungen,
              std::vector<std::string>{"Die eingegebene Wahrscheinlichkeitssumme muss kleiner als 1 sein"});
    // The refusal comes before any throw, so the table is still empty.
    EXPECT_TRUE(ausgabe()->cells(1, 1).isEmpty());
    g->setCells(1, 2, QStringLiteral("0,3"));
    klicken("BitBtnStochastikBerechne");
    EXPECT_EQ(g->cells(1, 3), QStringLiteral("0,2"));
    // The count typed on the tab has not been changed, so the completed device is thrown 100
    // times, spread over its three outcomes.
    EXPECT_EQ(spaltenSumme(ausgabe(), 1), 100);
    EXPECT_EQ(ausgabe()->rowCount(), 4);
}

// A rare first outcome: about a million throws until the first one has
// appeared in each of 1000 experiments. The memo lists the first 100000 of
// them and says so; the counts and the average take all of them, and the
// click answers within a second.
TEST_F(ZufallTabTest, WaitingTimesOfARareOutcomeListTheFirstThrowsOnly)
{
    waehlen("Zufallszahlen");
    t<QRadioButton>("RadioButtonZufallGeraetDefinieren")->click();
    t<QRadioButton>("RadioButtonZufallgeometrisch")->click();
    t<TSpinEdit>("SpinEditZufallGeraetDefinieren")->setValue(2);
    // The second outcome stays empty and is completed to 0,999. A success then takes 1 / 0,001 =
    // 1000 throws on average, which makes about 1000000 throws for 1000 experiments.
    t<TStringGrid>("StringGridZufallGeraetDefinieren")->setCells(1, 1, QStringLiteral("0,001"));
    t<TSpinEdit>("SpinEditZufallVersuche")->setValue(1000);
    const auto start = RechenUhr::now();
    klicken("BitBtnStochastikBerechne");
    const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
    // The limit of one second is stretched by the factor of the clock used for measuring, so that
    // slow builds are not failed for their speed alone.
    EXPECT_LT(sekunden, 1.0 * RechenUhr::langsamkeit);
    EXPECT_TRUE(dienste.meldungen.empty());
    const QStringList zeilen = memo("MemoAusgabeZufall");
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral("... (angezeigt sind die ersten 100000 Würfe)")));
    // One separator follows each listed throw: 99999 stand between the throws and one before the
    // dots. The closing remark contains none.
    EXPECT_EQ(zeilen[0].count(QStringLiteral(", ")), 100000);
    ASSERT_TRUE(zeilen[1].startsWith(QStringLiteral("Gesamtzahl der Würfe: ")));
    // The prefix checked above is 22 characters long, the blank behind the colon included, so the
    // number starts at position 22.
    const long long gesamt = zeilen[1].mid(22).toLongLong();
    // More throws than are listed: this proves that the total was not taken from the shortened
    // list.
    EXPECT_GT(gesamt, 100000);
    EXPECT_EQ(spaltenSumme(ausgabe(), 1), 1000);
    // The expected average is formed from the full total, for example 1003000 / 1000 = 1003, and
    // written by the same number routine as in the program.
    EXPECT_EQ(zeilen[2], QStringLiteral("Durchschnittliche Anzahl der Würfe bis zum ersten Auftreten des Ausfalls 1: ") +
                             QString::fromStdString(floatToStrStellen(2, static_cast<long double>(gesamt) / 1000)));
}

// Drives the animation through its pauses. A run happens inside click(), which returns when the
// board has finished, been paused or been cancelled. The callback at a pause is therefore the
// place where the test can press another button during a run.
TEST_F(ZufallTabTest, GaltonBoardRunsPausesResumesAndCancels)
{
    waehlen("GaltonBrett");
    ASSERT_TRUE(form->isVisible());
    EXPECT_TRUE(f<QGroupBox>("GroupBoxGalton")->isVisibleTo(form.get()));
    auto* start = f<QPushButton>("BitBtnGaltonStart");
    auto* pause = f<QPushButton>("BitBtnStop");
    auto* weiter = f<QPushButton>("BitBtnWeiter");
    auto* abbruch = f<QPushButton>("BitBtnAbbruch");
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_FALSE(weiter->isEnabled());
    // With 3 rows a ball takes 4 pauses. The 6 balls of a full run thus make 24, and the pause
    // numbers used below are derived from this.
    f<TSpinEdit>("SpinEditStufen")->setValue(3);
    f<TSpinEdit>("SpinEditKugeln")->setValue(6);
    auto* verz = f<QScrollBar>("ScrollBarVerzoegerung");
    // The action is the one a user's move of the bar sends, so the handler of the bar runs and the
    // delay of the board becomes 0.
    verz->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(f<TLabeledEdit>("LabeledEditVerzoegerung")->text(), QStringLiteral("0"));

    TGaltonBrett& b = form->galtonBrett();
    // During the run Start is disabled, Pause enabled; Pause on the 6th
    // step (the second ball) lets that ball land.
    bool startWaehrendLauf = true;
    // The flag starts as true, so the check after the run also fails if no pause came at all.
    // Pause 1 belongs to the first ball. The second ball has pauses 5 to 8, so the click at 6
    // meets it on its way.
    dienste.beiPause = [&](int n) {
        if (n == 1)
            startWaehrendLauf = start->isEnabled();
        if (n == 6)
            pause->click();
    };
    start->click();
    EXPECT_FALSE(startWaehrendLauf);
    // Both balls are in the bins: the second one was allowed to finish its fall before the run
    // stopped.
    EXPECT_EQ(std::accumulate(b.behaelter.begin(), b.behaelter.end(), 0), 2);
    EXPECT_TRUE(weiter->isEnabled());
    EXPECT_FALSE(pause->isEnabled());
    // The number of rows determines the number of bins, so it stays locked as long as a paused run
    // can still be resumed.
    EXPECT_FALSE(f<TSpinEdit>("SpinEditStufen")->isEnabled());
    EXPECT_EQ(f<QLineEdit>("EditKugelNummer")->text(), QStringLiteral("2"));

    dienste.beiPause = nullptr;
    // Balls 3 to 6 follow with pauses 9 to 24. The bins keep the two balls from before the pause,
    // which gives 6.
    weiter->click();
    EXPECT_EQ(std::accumulate(b.behaelter.begin(), b.behaelter.end(), 0), 6);
    EXPECT_EQ(f<QLineEdit>("EditKugelNummer")->text(), QStringLiteral("6"));
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(weiter->isEnabled());
    EXPECT_TRUE(f<TSpinEdit>("SpinEditStufen")->isEnabled());
    // Each recorded pause has the length set at the scroll bar, here 0.
    for (int p : dienste.pausen)
        EXPECT_EQ(p, 0);

    // Cancel during the third ball: two balls counted, the number emptied.
    dienste.beiPause = [&](int n) {
        // The pauses go on counting after the 24 of the first run. Two balls of the second run
        // take 2 * 4 more, and 2 further pauses lead into the fall of the third: 34.
        if (n == 24 + 2 * 4 + 2)
            abbruch->click();
    };
    start->click();
    // Besides the cancelled ball, this shows that Start emptied the bins: with the 6 balls of the
    // first run still in them, the sum would be 8.
    EXPECT_EQ(std::accumulate(b.behaelter.begin(), b.behaelter.end(), 0), 2);
    EXPECT_TRUE(f<QLineEdit>("EditKugelNummer")->text().isEmpty());
    EXPECT_TRUE(start->isEnabled());

    // Another menu item of either stochastics menu ends a board and hides
    // the window.
    waehlen("Zufallszahlen");
    EXPECT_FALSE(form->isVisible());
    waehlen("GaltonBrett");
    ASSERT_TRUE(form->isVisible());
    // The second tab brings its own statistics object and tasks but shares the calculation object.
    // It reaches the same window through the global pointer, so its menu can hide what the first
    // tab has opened. The objects are declared before the tab that is given their addresses.
    TStatistikMethoden statistikObjekt;
    TCalculator1Statistik statistikAufgaben;
    TStatistikTab statistik(umgebung);
    statistik.statistikSetzen(&statistikObjekt);
    statistik.stochastikSetzen(&stochastik);
    statistik.aufgabenSetzen(&statistikAufgaben);
    QMenu menueZwei;
    statistik.menueFuellen(&menueZwei);
    QAction* zweiseitig = menueZwei.findChild<QAction*>(QStringLiteral("ZweiseitigBinomial"));
    ASSERT_NE(zweiseitig, nullptr);
    zweiseitig->trigger();
    EXPECT_FALSE(form->isVisible());
    // The flag tells the board to stop, so that no animation goes on behind the hidden window.
    EXPECT_TRUE(form->abbruch);
}

// Every item of the menu "Stochastik I", in menu order, and what it leaves
// on the tab: the title and the four buttons "Berechne",
// "Berechne-Zeichne", "Demonstration" and "Lösungsweg", each '-' hidden,
// 'o' shown but disabled, '+' shown and enabled. The board and the tree
// editor have no task on the tab: no button is enabled and the title of
// the item before does not stay. The tree/table demonstrations run from
// "Berechne-Zeichne" and "Demonstration" only. (The editor's item belongs
// to the main window, which selects it and arranges the tab as below.)
TEST_F(ZufallTabTest, EveryMenuItemArrangesTheButtonsAndTheTitle)
{
    struct Fall {
        std::string eintrag;
        std::string knoepfe;
        QString titel;
    };
    const std::vector<Fall> erwartet = {
        {"GaltonBrett", "oo--", QStringLiteral("Bitte Menüpunkt auswählen")},
        {"Zufallszahlen", "++--", QStringLiteral("Zufallszahlen und Häufigkeiten - eingeschränkte Möglichkeiten beim Zeichnen")},
        {"xDatenreihe", "+o--", QStringLiteral("Berechnungen zur Beschreibenden Statistik")},
        {"xyDatenreihe", "++--", QStringLiteral("Berechnungen zur Beschreibenden Statistik")},
        {"Binomialverteilung", "++--", QStringLiteral("Berechnungen zur Binomialverteilung - Zeichnung nur für n<=500")},
        {"BinomialverteilungInvers", "++--", QStringLiteral("Berechnung der inversen Binomialverteilung: P(X<=k) <= Wahrscheinlichkeit - Zeichnung nur für n<=500")},
        {"HypergeometrischeVerteilung", "++--", QStringLiteral("Berechnungen zur hypergeometrischen Verteilung - Zeichnung nur für s<=100")},
        {"HypergeometrischeVerteilunginvers", "++--", QStringLiteral("Berechnung der inversen hypergeometrischen Verteilung: P(X<=k) <= Wahrscheinlichkeit - Zeichnung nur für s<=100")},
        {"GeometrischeVerteilung", "++--", QStringLiteral("Berechnungen zur geometrischen Verteilung")},
        {"GeometrischeVerteilunginvers", "++--", QStringLiteral("Berechnung der inversen geometrischen Verteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {"NegativeBinomialverteilung", "++--", QStringLiteral("Berechnungen zur negativen Binomialverteilung")},
        {"NegativeBinomialverteilunginvers", "++--", QStringLiteral("Berechnungen zur inversen negativen Binomialverteilung")},
        {"VollstaendigeSerie", "++--", QStringLiteral("Berechnungen zur vollständigen Serie")},
        {"VollstaendigeSerieInvers", "++--", QStringLiteral("Berechnungen zur inversen vollständigen Serie")},
        {"PoissonVerteilung", "++--", QStringLiteral("Berechnungen zur Poisson-Verteilung - Zeichnung nur für E<=50")},
        {"Poissonverteilunginvers", "++--", QStringLiteral("Berechnung der inversen Poisson-Verteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {"Kombinatorik", "+---", QStringLiteral("Berechnungen zur Kombinatorik")},
        {"Baumerstellen", "oo--", QStringLiteral("Bitte Menüpunkt auswählen")},
        {"Normalverteilung", "++--", QStringLiteral("Berechnungen zur Normalverteilung")},
        {"Normalverteilunginvers", "++--", QStringLiteral("Berechnung der inversen Normalverteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {"LogistischeVerteilung", "++--", QStringLiteral("Berechnungen zur Logistischen Verteilung")},
        {"LogistischeVerteilunginvers", "++--", QStringLiteral("Berechnung der inversen Logistischen Verteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {"CauchyVerteilung", "++--", QStringLiteral("Berechnungen zur Cauchy-Verteilung")},
        {"CauchyVerteilunginvers", "++--", QStringLiteral("Berechnung der inversen Cauchy-Verteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {"Exponentialverteilung", "++--", QStringLiteral("Berechnungen zur Exponentialverteilung")},
        {"Exponentialverteilunginvers", "++--", QStringLiteral("Berechnung der inversen Exponentialverteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {"ChiQuadratVerteilung", "++--", QStringLiteral("Berechnungen zur Chi-Quadrat Verteilung")},
        {"ChiQuadratVerteilunginvers", "++--", QStringLiteral("Berechnung der inversen Chi-Quadrat-Verteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {"tVerteilung", "++--", QStringLiteral("Berechnungen zur t-Verteilung")},
        {"tVerteilunginvers", "++--", QStringLiteral("Berechnung der inversen t-Verteilung: P(X<=k) <= Wahrscheinlichkeit")},
        {"Konfidenzintervall", "+---", QStringLiteral("Konfidenzbereiche (Trennschärfe) für unbekannte Wahrscheinlichkeiten")},
        {"Baumdiagramm", "-++-", QStringLiteral("Überführung eines Baumdiagramms in das duale Baumdiagramm und die Vier-/Sechsfeldertafel")},
        {"Feldertafel", "-++-", QStringLiteral("Überführung einer Vier-/Sechsfeldertafel in das Baumdiagramm und das duale Baumdiagramm")},
        {"KombinationBaumFeldertafel", "-++-", QStringLiteral("Überführung einer Kombination Baumdiagramm/Vierfeldertafel in das Baumdiagramm und das duale Baumdiagramm")},
        {"BedingteWahrscheinlichkeiten", "+--+", QStringLiteral("Berechnung von Wahrscheinlichkeiten in einem Baumdiagramm/dualen Baumdiagramm")},
        {"GaltonBrett", "oo--", QStringLiteral("Bitte Menüpunkt auswählen")},
    };
    std::vector<QAction*> eintraege;
    // Walks the menu depth first, which gives the order a user sees. An entry that opens a submenu
    // is replaced by the entries of that submenu. The lambda calls itself, so it is held in a
    // std::function and captured by reference.
    const std::function<void(QMenu*)> sammeln = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                sammeln(a->menu());
            else
                eintraege.push_back(a);
        }
    };
    sammeln(&menue);
    // Hidden is asked first, because a hidden button can still be enabled and would otherwise be
    // shown as '+'.
    const auto zustand = [&](const char* name) {
        auto* k = t<QPushButton>(name);
        if (!k->isVisibleTo(tab.get()))
            return '-';
        return k->isEnabled() ? '+' : 'o';
    };
    std::vector<Fall> ist;
    const auto festhalten = [&](const std::string& eintrag) {
        std::string knoepfe;
        // The order of the names fixes the order of the signs in the string: "-++-" means that
        // Berechne and Lösungsweg are hidden while Zeichne and Demonstration can be pressed.
        for (const char* k : {"BitBtnStochastikBerechne", "BitBtnStochastikZeichne", "BitBtnStochastikdemo",
                              "BitBtnStochastikLoesungsweg"})
            knoepfe += zustand(k);
        ist.push_back({eintrag, knoepfe, tab->LabelStochastikMenue->text()});
    };
    for (QAction* a : eintraege) {
        a->trigger();
        festhalten(a->objectName().toStdString());
        // The step is put in behind Kombinatorik so that the recorded list keeps the order of the
        // expected one.
        if (a->objectName() == QStringLiteral("Kombinatorik")) {
            // The editor's item, as the main window runs it.
            tab->berechnungStochastik = TBerechnungStochastik::berechneBaumGraph;
            // The arrangement depends on the chosen calculation, so that has to be set before this
            // call.
            tab->aktivierenStochastik();
            festhalten("Baumerstellen");
        }
    }
    // The board again, after an item with a title of its own.
    eintraege.front()->trigger();
    festhalten(eintraege.front()->objectName().toStdString());
    // The loop uses one index for both lists, so different lengths must end the test here. The 36
    // expected entries are 34 items of the menu, the step for the editor and the repeated board.
    ASSERT_EQ(ist.size(), erwartet.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE(ist[i].eintrag);
        // Comparing the names as well catches an item that was moved, even when its neighbour
        // arranges the tab in the same way.
        EXPECT_EQ(ist[i].eintrag, erwartet[i].eintrag);
        EXPECT_EQ(ist[i].knoepfe, erwartet[i].knoepfe);
        EXPECT_EQ(ist[i].titel, erwartet[i].titel);
    }
    EXPECT_TRUE(dienste.meldungen.empty());
}

TEST_F(ZufallTabTest, GaltonProbabilityAndRowsControls)
{
    waehlen("GaltonBrett");
    auto* p = f<QScrollBar>("ScrollBarWahrscheinlichkeitGalton");
    p->setSliderPosition(35);
    // Stands for a drag: the slider position becomes the value, and the signal for a user's action
    // is sent. Position 35 means the probability 0,35.
    p->triggerAction(QAbstractSlider::SliderMove);
    EXPECT_EQ(f<TLabeledEdit>("LabeledEditWahrscheinlichkeit")->text(), QStringLiteral("0,35"));
    // Compared for equality, so the board must get its value by a long double calculation. Where
    // long double is wider than double, a detour through a double 0.35 would give another number.
    EXPECT_EQ(form->galtonBrett().wahrscheinlichkeit, 0.35L);
    f<TSpinEdit>("SpinEditStufen")->setValue(1);
    EXPECT_EQ(form->galtonBrett().stufenAnz, 1);
    // Looks at the picture itself: with a single row there is something black in the middle near
    // the top.
    EXPECT_EQ(form->bild().canvas.pixel(form->bild().width() / 2, 20), farbeAlsRgb(clBlack));

    // The ball count steps by 1000 and stops at its bounds.
    auto* kugeln = f<TSpinEdit>("SpinEditKugeln");
    kugeln->setValue(1001);
    kugeln->stepUp();
    EXPECT_EQ(kugeln->value(), 2001);
    EXPECT_EQ(form->galtonBrett().kugelAnz, 2001);
    // 2001 - 3 * 1000 = -999 lies below the range, and the edit stops at 1.
    kugeln->stepBy(-3);
    EXPECT_EQ(kugeln->value(), 1);
    kugeln->setValue(49500);
    // 49500 + 1000 = 50500 is above the range, and the edit stops at 50001.
    kugeln->stepUp();
    EXPECT_EQ(kugeln->value(), 50001);
}

// The labels under the bins, for every number of rows: the binomial
// percentages a run writes, and counts and percentages as wide as they can
// get (50001 balls, 100,0 %) under every bin. Every piece of ink of a label
// line lies inside the field of one label, the fields of a line keep a gap,
// and everything stays inside the picture: no label runs into another or
// is cut off.
TEST_F(ZufallTabTest, GaltonLabelsStayApartForOneToTwentyRows)
{
    using Z = TGaltonBrett::TZeile;
    waehlen("GaltonBrett");
    f<QScrollBar>("ScrollBarVerzoegerung")->triggerAction(QAbstractSlider::SliderToMinimum);
    // The largest count the edit allows, and so the widest number that can stand under a bin.
    f<TSpinEdit>("SpinEditKugeln")->setValue(50001);
    TGaltonBrett& b = form->galtonBrett();
    const TImage& bild = form->bild();
    // The picture is compared with this background colour: every pixel that differs counts as ink.
    const TColor grund = farbeAlsRgb(stochastikFlaechenFarbe);
    for (int stufen = 1; stufen <= 20; ++stufen) {
        SCOPED_TRACE(stufen);
        f<TSpinEdit>("SpinEditStufen")->setValue(stufen);
        // The first ball writes the binomial percentages; the run ends at
        // its first step.
        dienste.beiPause = [&](int) { f<QPushButton>("BitBtnAbbruch")->click(); };
        // Returns after the cancelled run, when the percentages are already in the picture.
        f<QPushButton>("BitBtnGaltonStart")->click();
        dienste.beiPause = nullptr;
        for (int k = 0; k <= stufen; ++k) {
            // Puts all balls into every bin at once, which no run can produce. Each label thereby
            // gets its greatest width at the same time, so neighbouring labels are tested in the
            // tightest case.
            b.behaelter[static_cast<std::size_t>(k)] = b.kugelAnz;
            b.behaelterZeichnen(k);
        }
        // The legend starts at legendeOben and needs the height of one label line. Its lower end
        // must not lie below the picture.
        ASSERT_LE(b.legendeOben() + b.beschriftungsFeld(Z::anzahl, 0).hoehe, bild.height());
        for (Z zeile : {Z::anzahl, Z::prozent, Z::theorie}) {
            // The lines of the row: the fields of the labels in each.
            std::map<int, std::vector<TGaltonBrett::TFeld>> linien;
            // The labels of one row may stand at different heights, so they are grouped by their
            // upper edge. k runs from left to right, and so the fields of a line are stored in the
            // order the comparison of neighbours below needs.
            for (int k = 0; k <= stufen; ++k) {
                const TGaltonBrett::TFeld feld = b.beschriftungsFeld(zeile, k);
                ASSERT_GE(feld.links, 0);
                ASSERT_LE(feld.links + feld.breite, bild.width());
                linien[feld.oben].push_back(feld);
            }
            for (const auto& [oben, felder] : linien) {
                // At least two free columns between neighbours: a field that starts at 10 and is
                // 20 wide ends before 30, and the next one may start at 32.
                for (std::size_t i = 1; i < felder.size(); ++i)
                    EXPECT_GE(felder[i].links, felder[i - 1].links + felder[i - 1].breite + 2);
                // Inside the picture's frame.
                int tinte = 0;
                // Goes through the columns of the line without the two outermost ones, which
                // belong to the frame of the picture and would count as ink. One coloured pixel is
                // enough to judge a column, so the search then moves on to the next.
                for (int x = 1; x < bild.width() - 1; ++x)
                    for (int y = oben; y < oben + felder.front().hoehe; ++y) {
                        if (bild.canvas.pixel(x, y) == grund)
                            continue;
                        ++tinte;
                        // The first and the last column of a field must be free of ink. With links
                        // = 10 and breite = 20, ink is allowed from 11 to 28. A label that touches
                        // its border is therefore reported before it reaches its neighbour.
                        const bool imFeld = std::any_of(felder.begin(), felder.end(), [x](const auto& feld) {
                            return x > feld.links && x < feld.links + feld.breite - 1;
                        });
                        EXPECT_TRUE(imFeld) << "line " << oben << ", column " << x;
                        break;
                    }
                // Without this an empty line would pass, as there would be no ink to lie in a
                // wrong place.
                EXPECT_GT(tinte, 0) << "line " << oben;
            }
        }
    }
}

// Fills columns 1 and 2 from row 1 on, below the headings. The number of rows is not changed, so
// the caller sets it where more are needed, and rows beyond the given ones keep their content.
void grid(TStringGrid* g, const std::vector<std::pair<QString, QString>>& zeilen)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        g->setCells(1, static_cast<int>(i) + 1, zeilen[i].first);
        g->setCells(2, static_cast<int>(i) + 1, zeilen[i].second);
    }
}

// Uses the values 0 to 15, once each, so that the figures can be checked by hand. Later the same
// grid gets equal data and then an impossible class width.
TEST_F(ZufallTabTest, XSeriesGivesKeyFiguresAndClassTable)
{
    waehlen("xDatenreihe");
    EXPECT_EQ(t<QGroupBox>("GroupBoxKenngroessen")->title(), QStringLiteral("Statistische Größen einer x-Datenreihe"));
    auto* g = t<TStringGrid>("StringGridDatenreihe");
    EXPECT_EQ(g->cells(1, 0), QStringLiteral("Wert"));
    t<TSpinEdit>("SpinEditDatenreihe")->setValue(16);
    EXPECT_EQ(g->rowCount(), 17);
    std::vector<std::pair<QString, QString>> z;
    for (int i = 0; i <= 15; ++i)
        z.emplace_back(QString::number(i), QStringLiteral("1"));
    grid(g, z);
    // The check box brings the choice of classes and enables the drawing, which this menu item
    // otherwise leaves disabled.
    t<QCheckBox>("CheckBoxHistogramm")->click();
    EXPECT_TRUE(t<QPushButton>("BitBtnStochastikZeichne")->isEnabled());
    EXPECT_TRUE(t<QGroupBox>("GroupBoxKlassenAuswahlXDatenreihe")->isVisibleTo(tab.get()));
    klicken("BitBtnStochastikBerechne");
    const QStringList m = memo("MemoDatenreiheErgebnisse");
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m[0], QStringLiteral("Anzahl der Daten:\t\t16"));
    // (0 + 1 + ... + 15) / 16 = 120 / 16 = 7,5.
    EXPECT_EQ(m[1], QStringLiteral("Mittelwert:\t\t7,5"));
    auto* h = t<TStringGrid>("StringGridHistogramm");
    EXPECT_EQ(h->cells(0, 4), QStringLiteral("bis 15"));
    // The last class reaches from 10 to 15 and includes its upper end, so it holds 6 values. The
    // classes before it hold 5 and 5, and 5 + 5 + 6 = 16 is the sum further down.
    EXPECT_EQ(h->cells(1, 4), QStringLiteral("6"));
    EXPECT_EQ(h->cells(0, 6), QStringLiteral("Summe"));
    EXPECT_EQ(h->cells(1, 6), QStringLiteral("16"));
    EXPECT_TRUE(stochastik.zeichnenMoeglich);

    // Equal data cannot be divided into classes.
    for (int i = 1; i <= 16; ++i)
        g->setCells(1, i, QStringLiteral("4"));
    // The range is now 4 - 4 = 0, which leaves nothing to divide.
    klicken("BitBtnStochastikBerechne");
    EXPECT_EQ(dienste.meldungen.back(), "Alle Daten sind gleich - eine Klasseneinteilung ist nicht möglich");
    // The refusal also takes back the permission to draw that the first calculation had given.
    EXPECT_FALSE(stochastik.zeichnenMoeglich);

    // The class width mode refuses width 0.
    t<QRadioButton>("RadioButtonKlassenbreiteXDatenreihe")->click();
    EXPECT_EQ(t<QLabel>("LabelXDatenreiheKlasse")->text(), QStringLiteral("Breite einer Klasse angeben"));
    t<QLineEdit>("EditKlassenBreiteXDatenreihe")->setText(QStringLiteral("0"));
    klicken("BitBtnStochastikBerechne");
    // The data are still all equal here, yet the message speaks of the width: the width is judged
    // before the classes are formed.
    EXPECT_EQ(dienste.meldungen.back(), "Die Klassenbreite muss eine positive Zahl sein");

    t<QRadioButton>("RadioButtonKlassenAnzahlXDatenreihe")->click();
    t<TSpinEdit>("SpinEditXDatenreihe")->setValue(80);
    // The edit ends at 50 classes, so 80 is pulled back.
    EXPECT_EQ(t<TSpinEdit>("SpinEditXDatenreihe")->value(), 50);
}

// The x and xy data series name a cell beyond the range, or one with too
// many digits to compute exactly, with its row and column and select it;
// a class width beyond the range or with too many digits gets the
// program's message for it, not the term reader's. The corrected series
// gives its key figures as before.
TEST_F(ZufallTabTest, DataSeriesNamesTheCellAndTheClassWidthItsRange)
{
    const std::string bereich = "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.";
    const std::string stellen = "Die Zahl hat zu viele Stellen, um exakt damit zu rechnen.";
    // A number well inside the range, 0,4777..., but with 3000 decimals. It separates the message
    // about the digits from the one about the size.
    const QString lang = QStringLiteral("0,4") + QString(2999, QLatin1Char('7'));
    struct Fall {
        int spalte, zeile;
        QString text;
        std::string meldung;
    };
    // The struct names the column first, the message the row first: {1, 2} is reported as row 2,
    // column 1. The cases cover numbers that are too large, too small, negative and too long, in
    // both columns.
    const Fall faelle[] = {
        {1, 2, QStringLiteral("1E5000"), "Fehler in der 2. Zeile und 1. Spalte: " + bereich},
        {1, 4, QStringLiteral("1E-5000"), "Fehler in der 4. Zeile und 1. Spalte: " + bereich},
        {2, 3, QStringLiteral("-1E5000"), "Fehler in der 3. Zeile und 2. Spalte: " + bereich},
        {2, 1, QStringLiteral("1E-400"), "Fehler in der 1. Zeile und 2. Spalte: " + bereich},
        {1, 3, lang, "Fehler in der 3. Zeile und 1. Spalte: " + stellen},
    };
    for (const char* reihe : {"xDatenreihe", "xyDatenreihe"}) {
        SCOPED_TRACE(reihe);
        waehlen(reihe);
        auto* g = t<TStringGrid>("StringGridDatenreihe");
        t<TSpinEdit>("SpinEditDatenreihe")->setValue(4);
        grid(g, {{QStringLiteral("1"), QStringLiteral("2")},
                 {QStringLiteral("2"), QStringLiteral("1")},
                 {QStringLiteral("3"), QStringLiteral("2")},
                 {QStringLiteral("6"), QStringLiteral("1")}});
        for (const Fall& f : faelle) {
            // Shortened because one of the texts has about 3000 characters.
            SCOPED_TRACE(f.text.left(12).toStdString());
            // The good value is put back at the end of the case. There is thus one wrong cell at a
            // time, and the message can be tied to it.
            const QString richtig = g->cells(f.spalte, f.zeile);
            g->setCells(f.spalte, f.zeile, f.text);
            // Emptied beforehand, so that an empty memo below means that the refused calculation
            // wrote nothing.
            t<QPlainTextEdit>("MemoDatenreiheErgebnisse")->clear();
            dienste.meldungen.clear();
            klicken("BitBtnStochastikBerechne");
            EXPECT_EQ(dienste.meldungen, std::vector<std::string>{f.meldung});
            // The faulty cell becomes the current one, so that the user can correct it at once.
            EXPECT_EQ(g->currentRow(), f.zeile);
            EXPECT_EQ(g->currentColumn(), f.spalte);
            EXPECT_TRUE(memo("MemoDatenreiheErgebnisse").isEmpty());
            g->setCells(f.spalte, f.zeile, richtig);
        }
    }

    // The x series: 1, 1, 2, 3, 3, 6 in classes of the width typed.
    waehlen("xDatenreihe");
    auto* g = t<TStringGrid>("StringGridDatenreihe");
    grid(g, {{QStringLiteral("1"), QStringLiteral("2")},
             {QStringLiteral("2"), QStringLiteral("1")},
             {QStringLiteral("3"), QStringLiteral("2")},
             {QStringLiteral("6"), QStringLiteral("1")}});
    t<QCheckBox>("CheckBoxHistogramm")->click();
    t<QRadioButton>("RadioButtonKlassenbreiteXDatenreihe")->click();
    auto* breite = t<QLineEdit>("EditKlassenBreiteXDatenreihe");
    // "2*10^5000" is a term whose result leaves the range, not a single number. The negative one
    // shows that the range is judged before the sign.
    for (const char* jenseits : {"1E5000", "1E-5000", "-1E5000", "2*10^5000"}) {
        SCOPED_TRACE(jenseits);
        breite->setText(QString::fromLatin1(jenseits));
        dienste.meldungen.clear();
        klicken("BitBtnStochastikBerechne");
        EXPECT_EQ(dienste.meldungen, std::vector<std::string>{bereich});
        // The whole text is selected, ready to be typed over.
        EXPECT_EQ(breite->selectedText(), breite->text());
    }
    // A text that is no number keeps the term reader's message.
    breite->setText(QStringLiteral("2*"));
    dienste.meldungen.clear();
    klicken("BitBtnStochastikBerechne");
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    // The wording of the term reader is not fixed here, just that there is one message and that it
    // is not the one about the range.
    EXPECT_NE(dienste.meldungen[0], bereich);
    // A width with too many digits gets the program's digits message.
    breite->setText(QStringLiteral("2,") + QString(2999, QLatin1Char('0')) + QStringLiteral("1"));
    dienste.meldungen.clear();
    klicken("BitBtnStochastikBerechne");
    EXPECT_EQ(dienste.meldungen, std::vector<std::string>{stellen});
    breite->setText(QStringLiteral("2"));
    dienste.meldungen.clear();
    klicken("BitBtnStochastikBerechne");
    EXPECT_TRUE(dienste.meldungen.empty());
    // Classes of width 2 start at the smallest value 1, so the first one covers the values from 1
    // to below 3.
    EXPECT_EQ(t<TStringGrid>("StringGridHistogramm")->cells(0, 2), QStringLiteral("unter 3"));
    const QStringList m = memo("MemoDatenreiheErgebnisse");
    ASSERT_GE(m.size(), 2);
    EXPECT_EQ(m[0], QStringLiteral("Anzahl der Daten:\t\t6"));
    // The second column is the frequency: (2 * 1 + 1 * 2 + 2 * 3 + 1 * 6) / 6 = 16 / 6 = 2,666...
    EXPECT_EQ(m[1].toStdString(), "Mittelwert:\t\t2,66666666666667");
    EXPECT_TRUE(stochastik.zeichnenMoeglich);
}

// A class width is judged on the typed data and width: 0,0004 divides the
// range 0,001 into 3 classes, a width just above it is refused with the
// bound that decides.
TEST_F(ZufallTabTest, ClassWidthIsJudgedOnTheTypedValues)
{
    waehlen("xDatenreihe");
    auto* g = t<TStringGrid>("StringGridDatenreihe");
    t<TSpinEdit>("SpinEditDatenreihe")->setValue(3);
    grid(g, {{QStringLiteral("0,002"), QStringLiteral("1")},
             {QStringLiteral("0,0025"), QStringLiteral("2")},
             {QStringLiteral("0,003"), QStringLiteral("1")}});
    t<QCheckBox>("CheckBoxHistogramm")->click();
    t<QRadioButton>("RadioButtonKlassenbreiteXDatenreihe")->click();
    auto* breite = t<QLineEdit>("EditKlassenBreiteXDatenreihe");
    breite->setText(QStringLiteral("0,0004"));
    dienste.meldungen.clear();
    // The range is 0,003 - 0,002 = 0,001, and 0,001 / 0,0004 = 2,5 just suffices for 3 classes.
    // Rounding the typed values on the way could push the quotient below 2,5 and refuse a width
    // that is allowed.
    klicken("BitBtnStochastikBerechne");
    EXPECT_TRUE(dienste.meldungen.empty());
    auto* h = t<TStringGrid>("StringGridHistogramm");
    ASSERT_EQ(h->rowCount(), 7);
    EXPECT_EQ(h->cells(0, 6), QStringLiteral("Summe"));
    // The frequencies 1 + 2 + 1 add up to 4, so no value on a class boundary is lost or counted
    // twice.
    EXPECT_EQ(h->cells(1, 6), QStringLiteral("4"));
    EXPECT_TRUE(stochastik.zeichnenMoeglich);

    // Larger than the bound by a tiny amount, which brings the quotient just below 2,5. The width
    // must be refused, although the bound named in the message looks almost the same.
    breite->setText(QStringLiteral("0,00040000000000000001"));
    dienste.meldungen.clear();
    klicken("BitBtnStochastikBerechne");
    EXPECT_EQ(dienste.meldungen,
              std::vector<std::string>{"Die angegebene Klassenbreite darf höchstens 0,0004 sein, damit mindestens "
                                       "3 Klassen gebildet werden können."});
}

// "Speichern" and "Öffnen" keep columns 1 and 2 of every data row; a
// broken file or an out-of-range row count leaves the series as it was.
TEST_F(ZufallTabTest, DataSeriesIsSavedAndOpened)
{
    waehlen("xyDatenreihe");
    auto* g = t<TStringGrid>("StringGridDatenreihe");
    auto* n = t<TSpinEdit>("SpinEditDatenreihe");
    n->setValue(3);
    // Chosen for what could be lost on the way: a decimal comma, a minus sign, an empty cell and a
    // fraction that has to come back as "7/2" and not as 3,5.
    grid(g, {{"1", "2,5"}, {"-3", ""}, {"7/2", "4"}});
    const QString datei = QDir::temp().filePath(QStringLiteral("quadrivo_datenreihe_test.wrt"));
    // A file left by an earlier run could hide that nothing was saved.
    QFile::remove(datei);
    std::vector<bool> aufrufe;
    // Takes the place of the file dialog. The argument is true for saving and false for opening,
    // and both get the same path. The calls are noted, so the test can check that each button
    // asked once.
    zufall().dateiWahl = [&](bool speichern) -> std::optional<std::string> {
        aufrufe.push_back(speichern);
        return datei.toStdString();
    };
    klicken("BitBtnSpeichernDatenreihe");
    klicken("BitBtnLoeschenDatenreihe");
    // The grid is emptied and given another size before opening, so both the contents and the 3
    // rows must come from the file.
    n->setValue(8);
    klicken("BitBtnOeffnenDatenreihe");
    EXPECT_EQ(aufrufe, (std::vector<bool>{true, false}));
    EXPECT_EQ(n->value(), 3);
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->cells(0, 0), QStringLiteral("Punkt"));
    const QStringList erwartet = {"1", "2,5", "-3", "", "7/2", "4"};
    QStringList gelesen;
    for (int r = 1; r <= 3; ++r)
        gelesen << g->cells(1, r) << g->cells(2, r);
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_TRUE(dienste.meldungen.empty());

    {
        // The block closes the file at its end. Before that, the written bytes might still be in
        // the buffer when the program reads it.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kaputt");
    }
    klicken("BitBtnOeffnenDatenreihe");
    EXPECT_EQ(dienste.meldungen.size(), 1u);
    // The broken file is rejected before the grid is changed: size and contents are those of the
    // series opened before.
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->cells(1, 3), QStringLiteral("7/2"));
    QFile::remove(datei);

    // The number fits into an int but lies far beyond the range. It is typed as text, because
    // setValue would limit it, and the grid must not grow while it stands there.
    n->setText(QStringLiteral("2000000000"));
    EXPECT_EQ(g->rowCount(), 4);
}

// Five points with known figures: the centre is x = 16 / 5 = 3,2 and y = 24 / 5 = 4,8.
TEST_F(ZufallTabTest, XYSeriesGivesCentreAndCorrelation)
{
    waehlen("xyDatenreihe");
    EXPECT_EQ(t<QGroupBox>("GroupBoxKenngroessen")->title(), QStringLiteral("Statistische Größen einer x-y-Datenreihe"));
    auto* g = t<TStringGrid>("StringGridDatenreihe");
    EXPECT_EQ(g->cells(0, 0), QStringLiteral("Punkt"));
    grid(g, {{"1", "2"}, {"2", "4"}, {"3", "5"}, {"4", "4"}, {"6", "9"}});
    t<QCheckBox>("CheckBoxKorrelation")->click();
    klicken("BitBtnStochastikBerechne");
    const QStringList m = memo("MemoDatenreiheErgebnisse");
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m[0], QStringLiteral("Mittelpunkt:\t\tx=3,2"));
    EXPECT_EQ(m[1], QStringLiteral("\t\t\ty=4,8"));
    // The mean of the products is 95 / 5 = 19, and 19 - 3,2 * 4,8 = 3,64. The covariance is
    // divided by the number of points, not by one less.
    EXPECT_EQ(m[2], QStringLiteral("Kovarianz:\t\t3,64"));
    // With the variances 2,96 and 5,36 this is 3,64 / sqrt(15,8656). The comparison covers the
    // digits given here and leaves possible further ones open.
    EXPECT_TRUE(m[3].startsWith(QStringLiteral("Korrelationskoeffizient:\t0,91384624839848")));
    // A bad cell is reported by the grid reader and nothing is written.
    g->setCells(2, 3, QStringLiteral("x"));
    klicken("BitBtnStochastikBerechne");
    EXPECT_FALSE(dienste.meldungen.empty());
    // The failed calculation withdraws the permission to draw, so no picture can show the former
    // series.
    EXPECT_FALSE(stochastik.zeichnenMoeglich);
}

TEST_F(ZufallTabTest, XYSeriesOfTypedDataIsExact)
{
    // Data that differ only in digits the 80-bit values lose, or that sit
    // far from 0: the centre, variance, covariance and correlation of the
    // typed values, each rounded once (both series run in opposite
    // directions: correlation -1).
    struct Fall {
        std::vector<std::pair<QString, QString>> paare;
        // The y values are the x values in reverse order. Both coordinates therefore share one
        // centre and one variance, and the covariance is the negative of the variance.
        mpq_class mitte;
        mpq_class varianz;
    };
    const mpq_class e24("1/1000000000000000000000000");
    // First case: the middle value is 1000000000000,2 = 5000000000001/5, and the deviations of 0,1
    // on both sides give 0,02 / 3 = 1/150. The fractions are written in lowest terms, as GMP
    // expects them. In the second case, values that differ by 10^-24 near 1 would become equal in
    // 80 bits, and the variance would be 0.
    const std::vector<Fall> faelle{
        {{{"1000000000000,1", "1000000000000,3"}, {"1000000000000,2", "1000000000000,2"},
          {"1000000000000,3", "1000000000000,1"}},
         mpq_class("5000000000001/5"),
         mpq_class(1, 150)},
        {{{"1,000000000000000000000001", "1,000000000000000000000003"},
          {"1,000000000000000000000002", "1,000000000000000000000002"},
          {"1,000000000000000000000003", "1,000000000000000000000001"}},
         1 + 2 * e24,
         mpq_class(2, 3) * e24 * e24},
    };
    waehlen("xyDatenreihe");
    auto* g = t<TStringGrid>("StringGridDatenreihe");
    t<TSpinEdit>("SpinEditDatenreihe")->setValue(3);
    t<QCheckBox>("CheckBoxVarianzX")->click();
    t<QCheckBox>("CheckBoxKorrelation")->click();
    // The expected texts are formed from the exact fraction, which is rounded once and then
    // written by the program's own number routine.
    const auto zahl = [](const mpq_class& q) { return QString::fromStdString(floatToDezimalStr(gerundet(q))); };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.paare.front().first.toStdString());
        grid(g, f.paare);
        klicken("BitBtnStochastikBerechne");
        // The whole memo is compared, so an additional or missing line is noticed too.
        EXPECT_EQ(memo("MemoDatenreiheErgebnisse"),
                  (QStringList{"Mittelpunkt:\t\tx=" + zahl(f.mitte), "\t\t\ty=" + zahl(f.mitte),
                               "Varianz x:\t\t\t" + zahl(f.varianz), "Kovarianz:\t\t" + zahl(-f.varianz),
                               QStringLiteral("Korrelationskoeffizient:\t-1")}));
    }
    EXPECT_TRUE(dienste.meldungen.empty());
}

} // namespace

}  // namespace test_zufallTabTest
