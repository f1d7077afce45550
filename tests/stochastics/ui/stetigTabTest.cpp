// The continuous distributions and confidence intervals of tab Stochastik I
// and the mean tests of tab Stochastik II, driven by objectName with a
// real plotter window: what the tabs show, and what the plotter holds
// after "Berechne-Zeichne".

#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"

#include "calculus/analysisUnit.h"
#include "linalg2d/punktRecords.h"
#include "platform/numbertext.h"
#include "platform/ui/stringgrid.h"
#include "plotter/graphElemente.h"
#include "plotter/ui/Plotter2D.h"
#include "symbolic/Inttermclss.h"
#include "stochastics/stochastikPlotterPartner.h"
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "statistikTabHilfe.h"
#include "stochastikTabHilfen.h"
#include "tests/plotter/ui/schraffurSpalten.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace test_stetigTabTest {

namespace {

using A = TAlgorithmenArt;
using ::testing::HasSubstr;

// Sets up a tab connected to its calculation objects, a plotter and a menu. A test chooses a task
// through its menu action, types into named fields, clicks a button, and then reads the result
// fields, the plotter's graphs or the messages collected in the recorder. Several tasks often run
// in one test on the same tab and plotter, so values, hatching and messages can carry over from
// one step to the next. Checks for an empty message list therefore come before any step that
// provokes a message.
class StetigTabTest : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        plotter.partnerSetzen(&partner);
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.plotterSetzen(&plotter, &analysis);
        tab.menueFuellen(&menue);
        tab.inhaltAufbauen();
    }
    QWidget& seite() override { return tab; }
    // Must return void because ASSERT_NE leaves the function with a bare return. A missing action
    // ends only this helper, before the null pointer is used; the calling test records the failure
    // and runs on with the task chosen before.
    void waehlen(const char* name)
    {
        QAction* a = menue.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // Looking for QAbstractButton lets one helper serve push buttons and radio buttons alike.
    // click() acts like a user's click, so a disabled button does nothing.
    void klick(const char* name) { finde<QAbstractButton>(name)->click(); }

    // Members are built in the order of declaration and destroyed in reverse. stochastik must
    // stand before partner, and umgebung before tab, since each is passed to the other's
    // constructor.
    TStochastikMethoden stochastik;
    TAnalysisMethoden analysis;
    TCalculator1Stochastik aufgaben;
    TUmgebungProtokoll umgebung;
    TStochastikPlotterPartner partner{stochastik};
    TFormPlotter2D plotter;
    QMenu menue;
    TStochastikTab tab{umgebung};
};

TEST_F(StetigTabTest, EveryTaskComputesFromItsDefaults)
{
    QMenu* stetig = menue.findChild<QMenu*>(QStringLiteral("StetigeVerteilungen"));
    ASSERT_NE(stetig, nullptr);
    // Six distributions and their six inverses, the same twelve names that the two loops below run
    // through.
    EXPECT_EQ(stetig->actions().size(), 12);
    // erwartet is compared as a prefix, so digits after it are not fixed. The exponential value,
    // for example, is e^(-1) - e^(-2) = 0,23254415793...
    struct Fall {
        const char* menue;
        const char* gruppe;
        const char* ausgabe;
        QString erwartet;
    };
    for (const Fall& f : {Fall{"Normalverteilung", "GroupBoxNormalLogCauchy", "LabeledEditStetigWahrscheinlichkeit", "1"},
                          Fall{"LogistischeVerteilung", "GroupBoxNormalLogCauchy", "LabeledEditStetigWahrscheinlichkeit", "1"},
                          Fall{"CauchyVerteilung", "GroupBoxNormalLogCauchy", "LabeledEditStetigWahrscheinlichkeit", "1"},
                          Fall{"Exponentialverteilung", "GroupBoxExponentialChiStudent", "LabeledEditStetigWahrscheinlichkeit",
                               "0,2325441579348"},
                          Fall{"ChiQuadratVerteilung", "GroupBoxExponentialChiStudent", "LabeledEditStetigWahrscheinlichkeit",
                               "0,1600113008126"},
                          Fall{"tVerteilung", "GroupBoxExponentialChiStudent", "LabeledEditStetigWahrscheinlichkeit", "0,102416382349"}}) {
        waehlen(f.menue);
        // isVisibleTo(&tab) asks whether the group would show if the tab were shown, so the check
        // also works while the tab itself is not on screen.
        EXPECT_TRUE(finde<QGroupBox>(f.gruppe)->isVisibleTo(&tab)) << f.menue;
        klick("BitBtnStochastikBerechne");
        EXPECT_TRUE(text(f.ausgabe).startsWith(f.erwartet)) << f.menue << " " << text(f.ausgabe).toStdString();
        EXPECT_FALSE(memo("MemoStetigParameter").isEmpty());
    }
    for (const char* inv : {"Normalverteilunginvers", "LogistischeVerteilunginvers", "CauchyVerteilunginvers",
                            "Exponentialverteilunginvers", "ChiQuadratVerteilunginvers", "tVerteilunginvers"}) {
        waehlen(inv);
        // The inverse normal task sets the mean to 0, which the exponential
        // distribution refuses.
        tippen("LabeledEditInversErwartungswert", QStringLiteral("1"));
        klick("BitBtnStochastikBerechne");
        EXPECT_TRUE(zeile("EditInversbereich1").startsWith(QStringLiteral("P(X <= "))) << inv;
        // The two result fields differ in case, "bereich1" and "Bereich2". Qt compares object
        // names case-sensitively, so each spelling has to match its widget exactly.
        EXPECT_TRUE(zeile("EditInversBereich2").startsWith(QStringLiteral("Dichte: "))) << inv;
    }
    // Covers both loops: none of the twelve computations may have raised a message.
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

// The "Median:" line of every continuous distribution is its 0,5-quantile
// (references from SciPy and mpmath), also where no closed form exists:
// chi-square with 3 degrees of freedom has 2,36597..., not the 2,38149...
// of the approximation d*(1-2/(9d))^3.
TEST_F(StetigTabTest, EveryMedianLineIsTheHalfQuantile)
{
    // parameter2 also decides which input group is filled: with a value the location and scale
    // fields are used, with nullptr the single parameter field.
    struct Fall {
        const char* menue;
        const char* parameter1;
        const char* parameter2;  // nullptr: exponential, chi-square, t
        long double median;
    };
    // For the first three distributions the median is the location parameter itself, and for t it
    // is 0 by symmetry. The exponential parameter is the mean, so the median is parameter * ln 2:
    // 2 * 0,693147 = 1,386294. Chi-square with 2 degrees of freedom is that same distribution,
    // hence the same reference value.
    const Fall faelle[] = {
        {"Normalverteilung", "2,5", "1,5", 2.5L},
        {"LogistischeVerteilung", "-1,2", "3", -1.2L},
        {"CauchyVerteilung", "0,7", "2", 0.7L},
        {"Exponentialverteilung", "2", nullptr, 1.38629436111989061883446424292L},
        {"Exponentialverteilung", "0,35", nullptr, 0.24260151319598085829603124251L},
        {"ChiQuadratVerteilung", "1", nullptr, 0.45493642311957275194251664698L},
        {"ChiQuadratVerteilung", "2", nullptr, 1.38629436111989061883446424292L},
        {"ChiQuadratVerteilung", "3", nullptr, 2.36597388437533826613916260127L},
        {"ChiQuadratVerteilung", "10", nullptr, 9.34181776559196744062535011615L},
        {"ChiQuadratVerteilung", "55", nullptr, 54.3347890514014393043249877984L},
        {"ChiQuadratVerteilung", "100", nullptr, 99.3341292359884557542180591728L},
        {"tVerteilung", "1", nullptr, 0},
        {"tVerteilung", "5", nullptr, 0},
    };
    for (const Fall& f : faelle) {
        // The parameter belongs in the trace because some menu names occur in several rows, such
        // as chi-square with six different degrees of freedom.
        SCOPED_TRACE(std::string(f.menue) + " " + f.parameter1);
        waehlen(f.menue);
        if (f.parameter2 != nullptr) {
            tippen("LabeledEditNormalLogCauchyErwartungswert", QString::fromUtf8(f.parameter1));
            tippen("LabeledEditNormalLogCauchyStandardabweichung", QString::fromUtf8(f.parameter2));
            // Both bounds are emptied, so no limits typed for an earlier task take part. The
            // message check after the click also requires that empty bounds are accepted.
            tippen("LabeledEditNormalLogCauchyVon", QString());
            tippen("LabeledEditNormalLogCauchyBis", QString());
        } else {
            tippen("LabeledEditExponentialChiStudentParameter", QString::fromUtf8(f.parameter1));
            tippen("LabeledEditExponentialChiStudentVon", QStringLiteral("0"));
            tippen("LabeledEditExponentialChiStudentBis", QString());
        }
        klick("BitBtnStochastikBerechne");
        // ASSERT stops here because the lines below read the parameter memo, which says nothing
        // about this row if the input was refused.
        ASSERT_THAT(recorder.meldungen, ::testing::IsEmpty());
        const QStringList zeilen = memo("MemoStetigParameter").filter(QStringLiteral("Median:"));
        // Exactly one match is required before zeilen[0] is read; an empty list would make that
        // access invalid.
        ASSERT_EQ(zeilen.size(), 1);
        // A start value far from every reference. Starting at 0 could hide a value that was never
        // written, since the t rows expect 0.
        long double median = -1000;
        ASSERT_TRUE(zahlAusText(zeilen[0].mid(QStringLiteral("Median:").size()).toStdString(), median))
            << zeilen[0].toStdString();
        // The tolerance is relative above 1 and absolute below it: about 9,9e-13 for the median
        // 99,33 and 1e-14 for 0,24 or 0. Without the lower limit of 1 the t rows would have a
        // tolerance of zero.
        EXPECT_NEAR(static_cast<double>(median), static_cast<double>(f.median),
                    1e-14 * std::max(1.0, std::fabs(static_cast<double>(f.median))));
    }
}

TEST_F(StetigTabTest, InverseItemChecksLeftSideAndTheSideRewritesTheTitle)
{
    // Choosing the right side first gives the test something to undo: the title turns to P(X>=k),
    // and the next menu choice has to bring back both the left side and the P(X<=k) title.
    waehlen("tVerteilunginvers");
    klick("RadioButtonStetigInversRechts");
    EXPECT_EQ(tab.LabelStochastikMenue->text(),
              QStringLiteral("Berechnung der inversen t-Verteilung: P(X>=k) <= Wahrscheinlichkeit"));
    waehlen("Normalverteilunginvers");
    EXPECT_TRUE(finde<QRadioButton>("RadioButtonStetigInversLinks")->isChecked());
    EXPECT_EQ(tab.LabelStochastikMenue->text(),
              QStringLiteral("Berechnung der inversen Normalverteilung: P(X<=k) <= Wahrscheinlichkeit"));
    // The inverse tasks share one set of fields, so the choice must also swap them: the normal
    // distribution needs a standard deviation but no degrees of freedom.
    EXPECT_FALSE(finde<TLabeledEdit>("LabeledEditInversFreiheitsgrad")->isVisibleTo(&tab));
    EXPECT_TRUE(finde<TLabeledEdit>("LabeledEditInversStandardabweichung")->isVisibleTo(&tab));
}

// A distribution drawn after a zoomed graph starts from its own view, and
// "Rück" brings back no view of the task before.
TEST_F(StetigTabTest, EveryDrawingStartsWithItsOwnViewAndNoStepsOfTheTaskBefore)
{
    auto* rueck = plotter.findChild<QPushButton*>(QStringLiteral("BitBtnEinSchrittZurueck"));
    ASSERT_NE(rueck, nullptr);
    // All twelve tasks draw in the same plotter, so from the second one on there is an earlier
    // task whose view and steps could be left over.
    for (const char* aufgabe : {"Normalverteilung", "Exponentialverteilung", "LogistischeVerteilung",
                                "CauchyVerteilung", "ChiQuadratVerteilung", "tVerteilung", "Normalverteilunginvers",
                                "LogistischeVerteilunginvers", "CauchyVerteilunginvers", "Exponentialverteilunginvers",
                                "ChiQuadratVerteilunginvers", "tVerteilunginvers"}) {
        SCOPED_TRACE(aufgabe);
        plotter.BitBtnSchliessenClick();
        waehlen(aufgabe);
        // (its expectation shares the field of the normal distribution's 0)
        if (std::string(aufgabe) == "Exponentialverteilunginvers")
            tippen("LabeledEditInversErwartungswert", QStringLiteral("2"));
        // The drawing click is handed over as a function, so the helper itself decides when the
        // drawing takes place.
        zeichnenNachZoomOhneSchritte(plotter, [this] { klick("BitBtnStochastikZeichne"); }, 2);
        // A disabled button means that no earlier view can be fetched back after the drawing.
        EXPECT_FALSE(rueck->isEnabled());
    }
}

TEST_F(StetigTabTest, DrawingHandsThePlotterTheDensityWithItsBounds)
{
    // Only the bounds are typed; the expected probability 0,950004 is that of the standard normal
    // distribution between -1,96 and 1,96, so the test relies on the default parameters.
    waehlen("Normalverteilung");
    tippen("LabeledEditNormalLogCauchyVon", QStringLiteral("-1,96"));
    tippen("LabeledEditNormalLogCauchyBis", QStringLiteral("1,96"));
    klick("BitBtnStochastikZeichne");
    TGezeichnet g = letzterGraph(plotter);
    ASSERT_TRUE(g.vorhanden);
    EXPECT_EQ(g.art, A::schraffiereMittigDynamisch);
    // The bounds are compared as whole thousandths, 1,96 becoming 1960. This avoids comparing
    // floating-point numbers for equality.
    EXPECT_EQ(g.grenzen, (std::set<long>{-1960, 1960}));
    EXPECT_EQ(plotter.LabeledEditNormalBereichsWr->text(), QStringLiteral("0,950004"));
    EXPECT_EQ(stochastik.merkeArt, A::schraffiereMittigDynamisch);

    // The distribution function alone: the earlier normal density goes,
    // the running integral comes.
    finde<QCheckBox>("CheckBoxDichte")->setChecked(false);
    finde<QCheckBox>("CheckBoxVerteilung")->setChecked(true);
    klick("BitBtnStochastikZeichne");
    // A count of 1 shows that the curve replaced the density instead of joining it. The
    // dynamic_cast then tells the kind of graph, as it gives null for any other class.
    EXPECT_EQ(plotter.graphListe.count(), 1);
    EXPECT_NE(dynamic_cast<TNumerischeKurve*>(plotter.graphListe.getElemLast()), nullptr);
    // With both boxes unchecked there is nothing to draw, and the click has to answer with a
    // message.
    finde<QCheckBox>("CheckBoxVerteilung")->setChecked(false);
    klick("BitBtnStochastikZeichne");
    EXPECT_EQ(recorder.meldungen.back(), "Es wurde keine Funktion zum Zeichnen ausgewählt");

    // The 0,975 quantile of t with 9 degrees of freedom is about 2,262, hence the single bound
    // 2262. The left side is hatched, as the inverse starts with P(X<=k).
    waehlen("tVerteilunginvers");
    tippen("LabeledEditInversFreiheitsgrad", QStringLiteral("9"));
    tippen("LabeledEditWahrscheinlichkeitInvers", QStringLiteral("0,975"));
    klick("BitBtnStochastikZeichne");
    g = letzterGraph(plotter);
    EXPECT_EQ(g.art, A::schraffiereLinks);
    EXPECT_EQ(g.grenzen, (std::set<long>{2262}));

    waehlen("ChiQuadratVerteilunginvers");
    klick("RadioButtonStetigInversRechts");
    klick("BitBtnStochastikZeichne");
    g = letzterGraph(plotter);
    EXPECT_EQ(g.art, A::schraffiereRechts);
}

// "Berechne-Zeichne" shows the density with the chosen range hatched at
// once, and only that range; the plotter's button then takes the hatching
// away.
TEST_F(StetigTabTest, DrawingHatchesTheChosenRange)
{
    // innen must contain hatching, while each range in aussen must have none. The pairs in
    // eingaben are the field name and the text typed into it.
    struct Fall {
        const char* menue;
        std::vector<std::pair<const char*, const char*>> eingaben;
        std::pair<long double, long double> innen;
        std::vector<std::pair<long double, long double>> aussen;
    };
    // The tested ranges stay 0,1 away from the typed bounds: for the bound 1 the inner range ends
    // at 0,9 and the outer one begins at 1,1. A pixel column lying on the bound itself therefore
    // cannot decide the result. The exponential row has no upper bound, so only the part left of
    // 0,5 must be free.
    const std::vector<Fall> faelle = {
        {"Normalverteilung",
         {{"LabeledEditNormalLogCauchyErwartungswert", "0"},
          {"LabeledEditNormalLogCauchyStandardabweichung", "1"},
          {"LabeledEditNormalLogCauchyVon", "-1"},
          {"LabeledEditNormalLogCauchyBis", "1"}},
         {-0.9L, 0.9L},
         {{-5, -1.1L}, {1.1L, 5}}},
        {"Exponentialverteilung",
         {{"LabeledEditExponentialChiStudentParameter", "1"},
          {"LabeledEditExponentialChiStudentVon", "0,5"},
          {"LabeledEditExponentialChiStudentBis", ""}},
         {0.6L, 3},
         {{-5, 0.4L}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menue);
        // Removes the graphs of the previous case, so that its hatching cannot be counted for this
        // one.
        plotter.alleGraphenLoeschen();
        waehlen(f.menue);
        for (const auto& [name, text] : f.eingaben)
            tippen(name, QString::fromUtf8(text));
        klick("BitBtnStochastikZeichne");
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        // The caption names what the next click will do. "Schraffur entfernen" directly after
        // drawing means the hatching is already switched on.
        EXPECT_EQ(plotter.BitBtnFarbeSchraffur->text().toStdString(), "Schraffur entfernen");
        EXPECT_GT(schraffierteSpalten(plotter, f.innen.first, f.innen.second), 10);
        for (const auto& [von, bis] : f.aussen)
            EXPECT_EQ(schraffierteSpalten(plotter, von, bis), 0) << static_cast<double>(von);
        plotter.BitBtnFarbeSchraffur->click();
        // The same range that had more than 10 hatched columns must now have none, so the one
        // click has removed the hatching.
        EXPECT_EQ(schraffierteSpalten(plotter, f.innen.first, f.innen.second), 0);
    }
}

TEST_F(StetigTabTest, ConfidenceIntervalModes)
{
    waehlen("Konfidenzintervall");
    // Confidence intervals have no drawing, so the drawing button has to disappear along with the
    // change of task.
    EXPECT_FALSE(tab.BitBtnStochastikZeichne->isVisibleTo(&tab));
    EXPECT_TRUE(finde<QGroupBox>("GroupBoxKonfidenzintervall")->isVisibleTo(&tab));
    EXPECT_EQ(stochastik.konfidenzfall, 5);
    klick("BitBtnStochastikBerechne");
    EXPECT_TRUE(zeile("EditKonfidenzErgebnis1").startsWith(QStringLiteral("Konfidenzbereich 1: [0,30940128643")));
    EXPECT_THAT(memo("MemoKonfidenzErgebnis").join(QLatin1Char('\n')).toStdString(), HasSubstr("nicht trennscharf"));

    // This mode asks for the interval length instead of a second relative frequency, so one field
    // must appear and the other must go.
    klick("RadioButtonKonfidenzUmfang");
    EXPECT_TRUE(finde<TLabeledEdit>("LabeledEditKonfidenzIntervalllaenge")->isVisibleTo(&tab));
    EXPECT_FALSE(finde<TLabeledEdit>("LabeledEditKonfidenzRelativ2")->isVisibleTo(&tab));
    tippen("LabeledEditKonfidenzIntervalllaenge", QStringLiteral("0,1"));
    klick("BitBtnStochastikBerechne");
    EXPECT_THAT(memo("MemoKonfidenzErgebnis").value(0).toStdString(), HasSubstr("mindestens 384 betragen"));

    klick("RadioButtonKonfidenzAbsolut");
    // The number of occurrences cannot exceed the sample size, so a new size of 50 has to show up
    // as the upper limit in the label. The count of 40 lies within it.
    spin("SpinEditKonfidenzumfang1", 50);
    EXPECT_EQ(finde<QLabel>("LabelKonfidenzAbsolut1")->text(), QStringLiteral("Anzahl des Merkmalsauftretens (0 bis 50)"));
    EXPECT_EQ(finde<TSpinEdit>("SpinEditKonfidenzAbsolut1")->value(), 40);

    // Two equal frequencies leave no gap in which a separating confidence level could be found.
    // The input is refused, and the result line must be empty so that no interval stands beside
    // the message.
    klick("RadioButtonKonfidenzTrennVertrauen");
    tippen("LabeledEditKonfidenzRelativ1", QStringLiteral("0,4"));
    tippen("LabeledEditKonfidenzRelativ2", QStringLiteral("0,4"));
    klick("BitBtnStochastikBerechne");
    EXPECT_EQ(recorder.meldungen.back(), "Die relativen Häufigkeiten der beiden Stichproben müssen verschieden sein");
    EXPECT_TRUE(zeile("EditKonfidenzErgebnis1").isEmpty());
}

// Adds nothing to its base class; it gives the mean tests a suite name of their own.
class MittelwertTestsTabTest : public StatistikTabMitPlotter {};

TEST_F(MittelwertTestsTabTest, EveryTestComputesFromItsDefaults)
{
    struct Fall {
        const char* menue;
        const char* bereich1;
    };
    // The normal bounds belong to a mean of 100 and a spread of 15: two-sided 100 -+ 1,959964*15
    // gives 70,600540 and 129,399460, left-sided 100 - 1,644854*15 gives 75,327196. The first
    // Wilcoxon bound is 105 - 1,959964*13,2288 = 79,0721, as for two samples of 10 values each.
    // Changed default inputs would shift these texts.
    for (const Fall& f : {Fall{"LinkseinseitigNormal", "Ablehnungsbereich: x < 75,327196"},
                          Fall{"ZweiseitigNormal", "Ablehnungsbereich: x < 70,600540 oder x > 129,399460"},
                          Fall{"Linkseinseitig_t", "Ablehnungsbereich: x < 48,246950"},
                          Fall{"Zweiseitig_t", "Ablehnungsbereich: x < 47,868"},
                          Fall{"ZweiStichprobentestZweiseitig", "Ablehnungsbereich: x < -1,879"},
                          Fall{"Zweistichprobentestrechtseinseitig", "Ablehnungsbereich: x > 1,55"},
                          Fall{"ZweiseitigWilcoxon", "Ablehnungsbereich für die 1. Rangsumme: x < 79,072114"},
                          Fall{"RechtseinseitigWilcoxon", "Ablehnungsbereich für die 1. Rangsumme: s1 > 126,75"}}) {
        waehlen(f.menue);
        klick("BitBtnStatistikBerechne");
        EXPECT_TRUE(zeile("EditBereich1").startsWith(QString::fromUtf8(f.bereich1)))
            << f.menue << ": " << zeile("EditBereich1").toStdString();
        EXPECT_FALSE(memo("MemoTestergebnis").isEmpty());
    }
    // Has to stand before the next input, which provokes a message on purpose.
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    // Only one rank sum is changed, so the two no longer add up to the sum of all ranks, which the
    // sample sizes fix: 20 values give 20*21/2 = 210.
    tippen("LabeledEditRangsumme1", QStringLiteral("81"));
    klick("BitBtnStatistikBerechne");
    EXPECT_EQ(recorder.meldungen.back(), "Die Angaben widersprechen sich. Es muss gelten: (n1+n2+1)*(n1+n2)/2=s1+s2");
    // The last pass of the loop had filled this line, so the refusal must also clear the old
    // result.
    EXPECT_TRUE(zeile("EditBereich1").isEmpty());
}

// Each mean test drawn after a zoomed drawing of the test before starts
// from its own view, with no step of "Rück" left from that one.
TEST_F(MittelwertTestsTabTest, EveryTestDrawingStartsWithoutTheStepsOfTheOneBefore)
{
    plotter.BitBtnSchliessenClick();
    // LinkseinseitigNormal stands at both ends of the list, so it is also drawn after another test
    // and not only as the first drawing.
    for (const char* aufgabe : {"LinkseinseitigNormal", "ZweiseitigNormal", "Linkseinseitig_t", "Zweiseitig_t",
                                "ZweiStichprobentestZweiseitig", "Zweistichprobentestrechtseinseitig",
                                "ZweiseitigWilcoxon", "RechtseinseitigWilcoxon", "LinkseinseitigNormal"}) {
        SCOPED_TRACE(aufgabe);
        waehlen(aufgabe);
        zeichnenNachZoomOhneSchritte(plotter, [this] { klick("BitBtnStatistikZeichne"); }, 2);
        // Leaves a zoomed view behind, which the next test's drawing has to discard.
        plotter.SpeedButtonXYHinein->click();
    }
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

// An acceptance region unbounded on one side is open there, on either side.
TEST_F(MittelwertTestsTabTest, OneSidedAcceptanceRegionsAreOpenAtInfinity)
{
    // A right-sided test rejects large values, so its acceptance region runs down to minus
    // infinity, where the outward bracket marks it open. The finite end is closed because the
    // rejection region is strict (x > bound), which leaves the bound itself in the acceptance
    // region.
    waehlen("RechtseinseitigNormal");
    klick("BitBtnStatistikBerechne");
    EXPECT_TRUE(zeile("EditBereich2").startsWith(QStringLiteral("Annahmebereich: ]-unendlich ; ")))
        << zeile("EditBereich2").toStdString();
    EXPECT_TRUE(zeile("EditBereich2").endsWith(QStringLiteral("]")));
    // The mirror image: closed at the finite lower bound, open at plus infinity.
    waehlen("LinkseinseitigNormal");
    klick("BitBtnStatistikBerechne");
    EXPECT_TRUE(zeile("EditBereich2").startsWith(QStringLiteral("Annahmebereich: [")));
    EXPECT_TRUE(zeile("EditBereich2").endsWith(QStringLiteral(" ; unendlich[")));
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

TEST_F(MittelwertTestsTabTest, TransfersFromTheSampleGrids)
{
    waehlen("ZweiseitigWilcoxon");
    klick("BitBtnDateneingabe");
    spin("SpinEditStichprobe1", 3);
    spin("SpinEditStichprobe2", 2);
    auto* g1 = finde<TStringGrid>("StringGridStichprobe1");
    auto* g2 = finde<TStringGrid>("StringGridStichprobe2");
    // Row i + 1 takes value i + 1, so the first sample is 1, 2, 3.
    for (int i = 0; i < 3; ++i)
        g1->setCells(1, i + 1, QString::number(i + 1));
    // Together with 1, 2, 3 the sorted values are 1, 2, 2, 3, 4. The two 2s share the mean rank
    // 2,5, so sample 1 gets 1 + 2,5 + 4 = 7,5 and sample 2 gets 2,5 + 5 = 7,5; the total is 15 =
    // 5*6/2.
    g2->setCells(1, 1, QStringLiteral("2"));
    g2->setCells(1, 2, QStringLiteral("4"));
    klick("BitBtnUebertragen");
    EXPECT_EQ(text("LabeledEditRangsumme1"), QStringLiteral("7,5"));
    EXPECT_EQ(text("LabeledEditRangsumme2"), QStringLiteral("7,5"));
    EXPECT_EQ(text("LabeledEditWilcoxonUmfang1"), QStringLiteral("3"));
    EXPECT_EQ(text("LabeledEditWilcoxonUmfang2"), QStringLiteral("2"));

    waehlen("Zweiseitig_t");
    klick("BitBtnDateneingabe");
    spin("SpinEditStichprobexy", 2);
    // Index 1 holds a value and index 2 its frequency: 4 occurs twice and 7 once. That gives a
    // size of 3, a mean of 15/3 = 5 and a standard deviation of sqrt((1+1+4)/2) = sqrt(3), with
    // n-1 as divisor.
    auto* xy = finde<TStringGrid>("StringGridStichprobexy");
    xy->setCells(1, 1, QStringLiteral("4"));
    xy->setCells(2, 1, QStringLiteral("2"));
    xy->setCells(1, 2, QStringLiteral("7"));
    xy->setCells(2, 2, QStringLiteral("1"));
    // The same button served the rank sums above; the chosen test decides which fields receive the
    // numbers.
    klick("BitBtnUebertragen");
    EXPECT_EQ(text("LabeledEditStichprobenMittelwertStudent"), QStringLiteral("5"));
    EXPECT_EQ(text("LabeledEditStichprobenUmfangStudent"), QStringLiteral("3"));
    EXPECT_TRUE(text("LabeledEditStichprobenStandardabweichungStudent").startsWith(QStringLiteral("1,73205080756")));
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

TEST_F(MittelwertTestsTabTest, RankSumsTieOnlyEqualTypedValues)
{
    // Ranks are given on the typed values: 2000 and 2000,0000000000000000001
    // (or 25-digit values that round alike) do not tie; equal values do.
    struct Fall {
        // Samples are kept as typed text, since converting them to a number here could already
        // lose the digits under test.
        std::vector<QString> erste;
        std::vector<QString> zweite;
        QString s1;
        QString s2;
    };
    // Row 1 sorts to 1000, 2000, 2000,00...1, 3000, so the first sample has ranks 2 + 4 = 6. A
    // false tie would give 2,5 + 4 = 6,5, exactly what row 3 expects for the genuine tie. In row 2
    // the four values keep the ranks 1 to 4, giving 3 and 7; if all of them tied, both sums would
    // be 5.
    const std::vector<Fall> faelle{
        {{"2000", "3000"}, {"2000,0000000000000000001", "1000"}, "6", "4"},
        {{"1,000000000000000000000001", "1,000000000000000000000002"}, {"1,000000000000000000000003", "1,000000000000000000000004"},
         "3", "7"},
        {{"2000", "3000"}, {"2000", "1000"}, "6,5", "3,5"},
    };
    waehlen("ZweiseitigWilcoxon");
    klick("BitBtnDateneingabe");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zweite.front().toStdString());
        // Each sample size is set from the row itself, so the sizes always agree with the number
        // of cells filled below.
        spin("SpinEditStichprobe1", static_cast<int>(f.erste.size()));
        spin("SpinEditStichprobe2", static_cast<int>(f.zweite.size()));
        auto* g1 = finde<TStringGrid>("StringGridStichprobe1");
        auto* g2 = finde<TStringGrid>("StringGridStichprobe2");
        for (std::size_t i = 0; i < f.erste.size(); ++i)
            g1->setCells(1, static_cast<int>(i) + 1, f.erste[i]);
        for (std::size_t i = 0; i < f.zweite.size(); ++i)
            g2->setCells(1, static_cast<int>(i) + 1, f.zweite[i]);
        klick("BitBtnUebertragen");
        EXPECT_EQ(text("LabeledEditRangsumme1"), f.s1);
        EXPECT_EQ(text("LabeledEditRangsumme2"), f.s2);
    }
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

TEST_F(MittelwertTestsTabTest, TwoSampleDrawingHasItsBoundsOnTheCurve)
{
    waehlen("ZweiStichprobentestZweiseitig");
    klick("BitBtnStatistikZeichne");
    TGezeichnet g = letzterGraph(plotter);
    ASSERT_TRUE(g.vorhanden);
    EXPECT_EQ(g.art, A::schraffiereAussen);
    // f is the standard error of the difference of two means, 2*sqrt(1/10 + 1/10) for a standard
    // deviation of 2 and samples of 10. Multiplied by 2,100922, the 0,975 quantile of t with 18
    // degrees of freedom, it gives 1,879122 and so the bounds -1879 and 1879 in thousandths.
    const long double f = 2 * std::sqrt(0.2L);
    const long grenze = std::lround(static_cast<double>(f) * 2.10092204024096 * 1000);
    EXPECT_EQ(g.grenzen, (std::set<long>{-grenze, grenze}));
    // The density has the scale f: its value at 0 is the t density's at 0
    // divided by f.
    long double y = 0;
    // Stops the test if no term was stored, since the next line dereferences it.
    ASSERT_TRUE(analysis.funktionsTermtree);
    y = analysis.funktionsTermtree->treeValue(0.0L);
    // Stretching a density by f along the axis must divide its height by f to keep the area 1:
    // 0,393443 / 0,894427 is about 0,43988.
    EXPECT_NEAR(static_cast<double>(y), 0.39344251672313607 / static_cast<double>(f), 1e-8);

    klick("RadioButtonAnnahmebereich");
    waehlen("LinkseinseitigNormal");
    // Clicked again after the menu choice, so the drawing below does not depend on whether the
    // earlier click outlasts a change of task.
    klick("RadioButtonAnnahmebereich");
    klick("BitBtnStatistikZeichne");
    g = letzterGraph(plotter);
    // The acceptance region of a left-sided test lies to the right of its bound, so the hatching
    // is on the right and starts at 75,327196, rounded to 75327 thousandths.
    EXPECT_EQ(g.art, A::schraffiereRechts);
    EXPECT_EQ(g.grenzen, (std::set<long>{75327}));
}

} // namespace

}  // namespace test_stetigTabTest
