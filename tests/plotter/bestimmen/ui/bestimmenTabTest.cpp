// The function-determination tab on its own, without the main window: the
// window's part comes through a recording stand-in; the tasks are the real
// ones.

#include "bestimmenTabFixture.h"

#include "calculus/analysisUnit.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"
#include "core/datenDateien.h"
#include "plotter/bestimmen/bestimmenPlotterPartner.h"
#include "plotter/ui/Plotter2D.h"
#include "symbolic/Difftermclss.h"
#include "symbolic/Inttermclss.h"
#include "tests/core/ui/tabUmgebungProtokoll.h"
#include "tests/platform/ui/qtAnwendung.h"
#include "tests/platform/ui/tabBedienung.h"
#include "tests/rechenUhr.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <functional>

namespace test_bestimmenTabTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

TEST_F(BestimmenTabTest, GradUndSymmetrieBestimmenBedingungenUndGitter)
{
    menuePunkt("PolynomeBestimmen");
    EXPECT_EQ(tab.aufgabenLabel()->text().toStdString(), "Bestimmen eines Polynoms (Grad 1 bis 7) - Bedingungen eingeben");
    EXPECT_TRUE(sichtbar("GroupBoxPolynomBestimmung"));
    EXPECT_FALSE(sichtbar("GroupBoxAnpassung"));
    // Degree 5 with point symmetry, then degree 4: "Keine Symmetrie".
    tab.SpinEditGrad->setValue(5);
    w<QRadioButton>("RadioButtonPunktsymmetrie")->click();
    tab.SpinEditGrad->setValue(4);
    EXPECT_TRUE(tab.RadioButtonKeineSymmetrie->isChecked());
    EXPECT_FALSE(tab.RadioButtonPunktsymmetrie->isEnabled());
    w<QRadioButton>("RadioButtonAchsensymmetrie")->click();
    EXPECT_TRUE(sichtbar("GroupBoxBedingung3"));
    EXPECT_FALSE(sichtbar("GroupBoxBedingung4"));
    EXPECT_EQ(tab.StringGridGleichungssystem->colCount(), 4);
    EXPECT_EQ(tab.StringGridGleichungssystem->rowCount(), 4);
    EXPECT_EQ(tab.StringGridFunktionsBedingungen->rowCount(), 4);
    EXPECT_EQ(zelle("StringGridGleichungssystem", 3, 0), "c");
    EXPECT_EQ(zelle("StringGridGleichungssystemVektor", 0, 3), "c");

    // Degree 4, axis symmetry: f(0)=2, f(1)=0, f'(1)=0.
    zellen("StringGridFunktionsBedingungen", {{"0", "2"}, {"1", "0"}, {"1", "0"}});
    w<QRadioButton>("RadioButton3Ableitung1")->setChecked(true);
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_EQ(feld("LabeledEditFunktionsBestimmung"), "2*x^4-4*x^2+2");
    EXPECT_EQ(feld("LabeledEditFunktionsBestimmungErsteAbleitung"), "8*x^3-8*x");
    EXPECT_EQ(feld("LabeledEditFunktionsBestimmungZweiteAbleitung"), "24*x^2-8");

    // Degree 1: only "Keine Symmetrie", two conditions, no second derivative.
    w<QRadioButton>("RadioButton1Ableitung2")->setChecked(true);
    tab.SpinEditGrad->setValue(1);
    EXPECT_TRUE(tab.RadioButtonKeineSymmetrie->isChecked());
    EXPECT_FALSE(tab.RadioButtonAchsensymmetrie->isEnabled());
    EXPECT_FALSE(tab.RadioButtonPunktsymmetrie->isEnabled());
    EXPECT_FALSE(sichtbar("GroupBoxBedingung3"));
    EXPECT_FALSE(sichtbar("RadioButton1Ableitung2"));
    EXPECT_FALSE(sichtbar("RadioButton2Ableitung2"));
    EXPECT_TRUE(w<QRadioButton>("RadioButton1Funktion")->isChecked());
    EXPECT_EQ(tab.StringGridFunktionsBedingungen->rowCount(), 3);
}

TEST_F(BestimmenTabTest, KubischesPolynomMitLoesungswegUndUebertragen)
{
    menuePunkt("PolynomeBestimmen");
    zellen("StringGridFunktionsBedingungen", {{"0", "0"}, {"0", "0"}, {"2", "4"}, {"2", "0"}});
    w<QRadioButton>("RadioButton2Ableitung1")->setChecked(true);
    w<QRadioButton>("RadioButton4Ableitung1")->setChecked(true);
    klick("BitBtnTermeBestimmenLoesungsweg");
    EXPECT_EQ(feld("LabeledEditFunktionsBestimmung"), "-x^3+3*x^2");
    EXPECT_EQ(zelle("StringGridGleichungssystem", 1, 3), "8");
    EXPECT_EQ(zelle("StringGridGleichungssystemVektor", 1, 2), "3");
    EXPECT_THAT(tabBedienung::zeilen(tab, "MemoSteckbriefLoesungsweg"), Contains("0a+0b+0c+1d=0"));
    EXPECT_TRUE(tab.bestimmenZeichnenMoeglich);

    std::vector<std::vector<QString>> uebertragen;
    tab.matrixUebertragen = [&](const std::vector<std::vector<QString>>& m) { uebertragen = m; };
    klick("BitBtnSteckbriefUebertragen");
    ASSERT_EQ(uebertragen.size(), 4U);
    EXPECT_THAT(uebertragen[2], ElementsAre("8", "4", "2", "1", "4"));

    // An empty cell is reported by row and column.
    zellen("StringGridFunktionsBedingungen", {{"0", "0"}, {"0", "0"}, {"2", ""}});
    recorder.meldungen.clear();
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(recorder.meldungen, ElementsAre("Ungültige Eingabe im Feld(3;2) - 3. Zeile und 2. Spalte -"));
    EXPECT_THAT(umgebung.eingabeFehler, Contains(true));

    zellen("StringGridFunktionsBedingungen", {{"1", "2"}, {"0", "0"}, {"1", "5"}, {"2", "0"}});
    w<QRadioButton>("RadioButton3Funktion")->setChecked(true);
    recorder.meldungen.clear();
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die 1. Bedingung und die 3. Bedingung widersprechen sich"));
}

// A line through (0; 0) and (1; 10^-110) has the degree 1.
TEST_F(BestimmenTabTest, EinWinzigerLeitkoeffizientGibtDasPolynomVomGrad)
{
    menuePunkt("PolynomeBestimmen");
    tab.SpinEditGrad->setValue(1);
    zellen("StringGridFunktionsBedingungen", {{"0", "0"}, {"1", "10^(-110)"}});
    recorder.meldungen.clear();
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    EXPECT_EQ(feld("LabeledEditFunktionsBestimmung"), "10^(-110)*x");
}

TEST_F(BestimmenTabTest, BedingungsdateiStelltGradSymmetrieUndOrdnungenWiederHer)
{
    menuePunkt("PolynomeBestimmen");
    tab.SpinEditGrad->setValue(3);
    w<QRadioButton>("RadioButtonPunktsymmetrie")->click();
    zellen("StringGridFunktionsBedingungen", {{"1", "2"}, {"2", "-1"}});
    w<QRadioButton>("RadioButton2Ableitung2")->setChecked(true);
    klick("SpeedButtonWertepaareSpeichern");
    w<QPushButton>("BitBtnLoeschenFunktionsbedingung")->click();
    w<QRadioButton>("RadioButtonKeineSymmetrie")->click();
    tab.SpinEditGrad->setValue(5);
    EXPECT_EQ(zelle("StringGridFunktionsBedingungen", 0, 1), "");

    klick("SpeedButtonWertepaareOeffnen");
    EXPECT_TRUE(tab.RadioButtonPunktsymmetrie->isChecked());
    EXPECT_EQ(tab.SpinEditGrad->value(), 3);
    EXPECT_EQ(zelle("StringGridFunktionsBedingungen", 1, 2), "-1");
    EXPECT_TRUE(w<QRadioButton>("RadioButton2Ableitung2")->isChecked());
    EXPECT_TRUE(w<QRadioButton>("RadioButton1Funktion")->isChecked());

    // An order the degree cannot carry (order 2 at degree 1) gives no
    // polynomial, and nothing beside the system is touched.
    TFunktionsBedingungen b{1, {{2, "0", "1"}, {0, "1", "1"}}};
    std::string fehler;
    ASSERT_TRUE(dateiSpeichern(datei, fehler, [&](TWriter& wr) { bedingungenSchreiben(wr, b); }));
    klick("SpeedButtonWertepaareOeffnen");
    EXPECT_EQ(tab.SpinEditGrad->value(), 1);
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(feld("LabeledEditFunktionsBestimmung"), ::testing::AnyOf("Keine Lösung", "Keine oder unendlich viele Lösungen",
                                                                         "Unendlich viele Lösungen - es konnte keine spezielle bestimmt werden"));
}

// A condition file replaces every condition typed before: the rows are
// emptied first and every row of the file is shown.
TEST_F(BestimmenTabTest, BedingungsdateiErsetztAlleGetipptenBedingungen)
{
    menuePunkt("PolynomeBestimmen");
    tab.SpinEditGrad->setValue(3);
    const auto getippt = [this] {
        w<QRadioButton>("RadioButtonKeineSymmetrie")->click();
        zellen("StringGridFunktionsBedingungen", {{"9", "9"}, {"8", "8"}, {"7", "7"}, {"6", "6"}});
        for (const char* n : {"RadioButton1Ableitung1", "RadioButton2Ableitung2", "RadioButton3Ableitung1",
                              "RadioButton4Ableitung2"})
            w<QRadioButton>(n)->setChecked(true);
    };
    const auto gitter = [this] {
        std::vector<std::string> z;
        for (int r = 1; r < tab.StringGridFunktionsBedingungen->rowCount(); ++r)
            z.push_back(zelle("StringGridFunktionsBedingungen", 0, r) + ";" +
                        zelle("StringGridFunktionsBedingungen", 1, r) + ";" +
                        std::to_string(static_cast<int>(tab.ableitungsNummern(r).back())));
        return z;
    };
    const auto oeffnen = [&](const TFunktionsBedingungen& b) {
        std::string fehler;
        ASSERT_TRUE(dateiSpeichern(datei, fehler, [&](TWriter& wr) { bedingungenSchreiben(wr, b); }));
        klick("SpeedButtonWertepaareOeffnen");
    };
    struct Fall {
        TFunktionsBedingungen datei;
        const char* symmetrie;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        // One condition: the symmetric cubic has two rows, the second empty.
        {{3, {{1, "1", "2"}}}, "RadioButtonPunktsymmetrie", {"1;2;1", ";;0"}},
        // Three conditions do not fit the symmetric form: all four rows.
        {{3, {{0, "0", "1"}, {1, "1", "0"}, {2, "2", "3"}}}, "RadioButtonKeineSymmetrie",
         {"0;1;0", "1;0;1", "2;3;2", ";;0"}},
        {{4, {{0, "0", "1"}, {0, "1", "0"}, {2, "2", "3"}}}, "RadioButtonAchsensymmetrie", {"0;1;0", "1;0;0", "2;3;2"}},
        {{3, {{0, "0", "1"}, {0, "1", "0"}, {0, "2", "3"}, {0, "3", "5"}}}, "RadioButtonKeineSymmetrie",
         {"0;1;0", "1;0;0", "2;3;0", "3;5;0"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.symmetrie);
        getippt();
        oeffnen(f.datei);
        EXPECT_EQ(tab.SpinEditGrad->value(), f.datei.grad);
        EXPECT_TRUE(w<QRadioButton>(f.symmetrie)->isChecked());
        EXPECT_EQ(gitter(), f.zeilen);
    }

    // More conditions than the degree has coefficients: refused, and the
    // typed conditions stay.
    tab.SpinEditGrad->setValue(3);
    getippt();
    recorder.meldungen.clear();
    oeffnen({2, {{0, "0", "1"}, {0, "1", "0"}, {0, "2", "3"}, {0, "3", "5"}}});
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Die Datei enthält 4 Bedingungen, ein Polynom vom Grad 2 hat aber nur 3 Koeffizienten"));
    EXPECT_EQ(tab.SpinEditGrad->value(), 3);
    EXPECT_EQ(gitter(), (std::vector<std::string>{"9;9;1", "8;8;2", "7;7;1", "6;6;2"}));
}

// A degree typed out of range and not left yet counts as the nearest
// bound: 40 as 15, a text that is no degree as 1. Even 2147483647 for a
// polynomial is done at once.
TEST_F(BestimmenTabTest, TaylorGradAusserhalbDesBereichsGiltAlsNaechsteGrenze)
{
    menuePunkt("TaylorPolynom");
    auto* grad = w<TSpinEdit>("SpinEditTaylorGrad");
    const auto polynom = [&](const char* term, const char* text) {
        tabBedienung::tippen(tab, "LabeledEditTaylor", term);
        grad->setText(QString::fromUtf8(text));
        recorder.meldungen.clear();
        klick("BitBtnTermeBestimmenBerechne");
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty()) << term << " " << text;
        EXPECT_EQ(grad->text().toStdString(), text);
        return feld("LabeledEditTaylorErgebnis");
    };
    const std::string bis15 = polynom("sin(x)", "15");
    const std::string bis1 = polynom("sin(x)", "1");
    EXPECT_THAT(bis15, ::testing::HasSubstr("*x^15"));
    EXPECT_NE(bis1, bis15);
    for (const char* text : {"16", "40", "2147483647"})
        EXPECT_EQ(polynom("sin(x)", text), bis15) << text;
    for (const char* text : {"0", "-5", "abc", ""})
        EXPECT_EQ(polynom("sin(x)", text), bis1) << text;
    EXPECT_EQ(polynom("x^2-1", "2147483647"), polynom("x^2-1", "15"));
}

// "Wertepaare speichern" while the degree shows 9 (range 1 to 7): the
// file gets degree 7, and it opens again with its conditions.
TEST_F(BestimmenTabTest, GespeicherteBedingungenTragenDenKorrigiertenGrad)
{
    menuePunkt("PolynomeBestimmen");
    tab.SpinEditGrad->setValue(3);
    w<QRadioButton>("RadioButtonKeineSymmetrie")->click();
    zellen("StringGridFunktionsBedingungen", {{"0,5", "0,125"}, {"1", "1"}, {"2", "8"}, {"3", "27"}});
    tab.SpinEditGrad->setText(QStringLiteral("9"));
    recorder.meldungen.clear();
    klick("SpeedButtonWertepaareSpeichern");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    TFunktionsBedingungen b;
    TDateiLesefehler fehler = TDateiLesefehler::lesefehler;
    std::string fehlerText;
    ASSERT_TRUE(dateiLaden(datei, fehlerText, [&](TReader& r) { fehler = bedingungenLesen(r, 8, {1, 7}, b); }))
        << fehlerText;
    EXPECT_EQ(fehler, TDateiLesefehler::keiner);
    EXPECT_EQ(b.grad, 7);
    EXPECT_EQ(b.zeilen.size(), 4U);

    w<QPushButton>("BitBtnLoeschenFunktionsbedingung")->click();
    tab.SpinEditGrad->setValue(2);
    klick("SpeedButtonWertepaareOeffnen");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    EXPECT_EQ(tab.SpinEditGrad->text().toStdString(), "7");
    EXPECT_EQ(zelle("StringGridFunktionsBedingungen", 0, 1), "0,5");
    EXPECT_EQ(zelle("StringGridFunktionsBedingungen", 1, 4), "27");
}

// f'(x)+2x*f(x)=x: c(x)=x*e^(x^2) is integrated as the antiderivative
// page does it, and the solution is f = 0,5 + k*e^(-x^2).
TEST_F(BestimmenTabTest, DglMitXMalEHochXQuadrat)
{
    menuePunkt("Differentialgleichungen");
    tabBedienung::tippen(tab, "LabeledEditdglAvonX", "2*x");
    tabBedienung::tippen(tab, "LabeledEditdglBvonX", "x");
    w<QRadioButton>("RadioButtonDglJa")->click();
    zellen("StringGridDglBedingungf", {{"0", "1"}});
    recorder.meldungen.clear();
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_TRUE(recorder.meldungen.empty()) << recorder.meldungen.front();
    ASSERT_NE(tab.bestimmenTermTree, nullptr);
    // f(0)=1 gives k = 0,5.
    for (long double x : {-1.0L, 0.5L, 2.0L})
        EXPECT_NEAR(static_cast<double>(tab.bestimmenTermTree->treeValue(x)), static_cast<double>(0.5L + 0.5L * std::exp(-x * x)),
                    1e-15)
            << feld("LabeledEditDglErgebnis1");
    EXPECT_EQ(feld("LabeledEditDglErgebnis4"), "x");
    EXPECT_TRUE(w("BitBtnTermeBestimmenZeichne")->isEnabled());
}

// Year data: the cubic of least squares, whatever the x values' size.
TEST_F(BestimmenTabTest, KubischeAnpassungAnJahresdaten)
{
    menuePunkt("Anpassungskurven");
    tab.SpinEditAnpassung->setValue(10);
    tab.SpinEditAnpassungPolynomGrad->setValue(3);
    zellen("StringGridAnpassung", {{"2000", "-0,25"}, {"2001", "2,56"}, {"2002", "4,53"}, {"2003", "4,22"},
                                   {"2004", "4,69"}, {"2005", "4,5"}, {"2006", "2,21"}, {"2007", "0,88"},
                                   {"2008", "-0,93"}, {"2009", "-4,66"}});
    klick("BitBtnTermeBestimmenBerechne");
    long double abweichung = 0;
    ASSERT_TRUE(strToFloatOderTerm(feld("LabeledEditAbweichungPolynom"), abweichung)) << feld("LabeledEditAbweichungPolynom");
    EXPECT_NEAR(static_cast<double>(abweichung), 1.5624125874125874, 1e-12);
    ASSERT_NE(tab.anpassung[5], nullptr);
    EXPECT_NEAR(static_cast<double>(tab.anpassung[5]->treeValue(2000)), -0.0674825174825175, 5e-6)
        << feld("LabeledEditAnpassungPolynom");
}

// x near 100000: the exponential, logistic and power terms of the model
// have coefficients beyond the number range (b = e^(-19012) in
// b*e^(a*x)); their rows say so and show neither deviation nor
// correlation, nothing shows INF, and the other fits keep their figures
// (mpmath: 0,6620606061, 0,6620532959, 0,6514079254). Year data whose
// power fit has b = e^(-2735,42): b is written as a number and the term
// drawn is the fit (mpmath: r = 0,9996611632; f(2017) = 14,3413098).
TEST_F(BestimmenMitPlotterTest, AnpassungFernVomUrsprung)
{
    menuePunkt("Anpassungskurven");
    tab.SpinEditAnpassung->setValue(10);
    tab.SpinEditAnpassungPolynomGrad->setValue(3);
    const char* y[] = {"1,5", "2,7", "3,1", "4,8", "5,2", "5,9", "7,4", "7,7", "9,1", "9,8"};
    std::vector<std::pair<std::string, std::string>> paare;
    for (int i = 0; i < 10; ++i)
        paare.push_back({std::to_string(100000 + i), y[i]});
    zellen("StringGridAnpassung", paare);
    klick("BitBtnTermeBestimmenBerechne");
    const char* namen[] = {"Trendy", "Exponentiell", "Logistisch", "Logarithmus", "Potenziell", "Polynom"};
    const char* korrelation[] = {"TrendY", "Exponentiell", "Logistisch", "Logarithmus", "Potenziell", "Polynom"};
    const double abweichung[] = {0.6620606061, 0, 0, 0.6620532959, 0, 0.6514079254};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(namen[i]);
        const std::string term = feld(("LabeledEditAnpassung" + std::string(namen[i])).c_str());
        const std::string abw = feld(("LabeledEditAbweichung" + std::string(namen[i])).c_str());
        const std::string kor = feld(("LabeledEditKorrelation" + std::string(korrelation[i])).c_str());
        EXPECT_FALSE(zeigtNichtEndlicheZahl(term + " " + abw + " " + kor));
        if (abweichung[i] == 0) {
            EXPECT_THAT(term, ::testing::HasSubstr("Anpassung nicht darstellbar"));
            EXPECT_EQ(abw, "");
            EXPECT_EQ(kor, "");
            EXPECT_EQ(tab.anpassung[i], nullptr);
            EXPECT_FALSE(tab.CheckBoxAnpassung[i]->isChecked());
        } else {
            long double a = 0;
            ASSERT_TRUE(strToFloatOderTerm(abw, a)) << abw;
            EXPECT_NEAR(static_cast<double>(a), abweichung[i], 1e-9) << term;
            EXPECT_NE(kor, "1");
        }
    }

    tab.SpinEditAnpassung->setValue(5);
    tab.SpinEditAnpassungChange();
    zellen("StringGridAnpassung", {{"2015", "10"}, {"2016", "12"}, {"2017", "14,5"}, {"2018", "17"}, {"2019", "20,5"}});
    for (auto* b : tab.CheckBoxAnpassung)
        b->setChecked(false);
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(feld("LabeledEditAnpassungPotenziell"),
                ::testing::MatchesRegex("1,0500716156[0-9]*\\*10\\^\\(-1188\\)\\*x\\^359,830921880929"));
    long double r = 0;
    ASSERT_TRUE(strToFloatOderTerm(feld("LabeledEditKorrelationPotenziell"), r));
    EXPECT_NEAR(static_cast<double>(r), 0.9996611632, 1e-9);
    tab.CheckBoxAnpassung[4]->setChecked(true);
    klick("BitBtnTermeBestimmenZeichne");
    TTermTreeGraph* kurve = nullptr;
    for (int i = 0; i < plotter.graphListe.count(); ++i)
        if (auto* g = dynamic_cast<TTermTreeGraph*>(plotter.graphListe.getElemN(i)))
            kurve = g;
    ASSERT_NE(kurve, nullptr);
    EXPECT_NEAR(static_cast<double>(kurve->tree->treeValue(2017)), 14.3413098334878132, 1e-12 * 14.34);
    EXPECT_TRUE(kurve->tree->noError());
}

// Only the explanation and the inputs of the chosen spiral show, and the
// results stand beside the inputs.
TEST_F(BestimmenTabTest, SpiraleZeigtNurIhreErklaerungUndDieErgebnisseDaneben)
{
    tab.resize(1200, 900);
    tab.show();
    struct Fall {
        const char* art;
        const char* erklaerung;
        const char* andere;
    };
    for (const Fall& f : {Fall{"RadioButtonSpiraleLogarithmisch", "MemoSpiraleLog", "MemoSpiraleArchimedes"},
                          Fall{"RadioButtonSpiraleArchimedes", "MemoSpiraleArchimedes", "MemoSpiraleLog"}}) {
        SCOPED_TRACE(f.art);
        menuePunkt("Spiralenarten");
        w<QRadioButton>(f.art)->setChecked(true);
        // Away to another task and back through the menu.
        menuePunkt("TaylorPolynom");
        menuePunkt("Spiralenarten");
        EXPECT_TRUE(w(f.erklaerung)->isVisible());
        EXPECT_FALSE(w(f.andere)->isVisible());
        const bool log = std::string(f.art) == "RadioButtonSpiraleLogarithmisch";
        EXPECT_EQ(w("StringGridSpiraleStartpunkt")->isVisible(), log);
        EXPECT_EQ(w("LabeledEditSpiraleStart")->isVisible(), !log);
        QCoreApplication::processEvents();
        QWidget* eingaben = w("GroupBoxSpirale");
        QWidget* ergebnisse = w("GroupBoxSpiraleErgebnis");
        ASSERT_TRUE(ergebnisse->isVisible());
        const QRect e(eingaben->mapTo(&tab, QPoint(0, 0)), eingaben->size());
        const QRect r(ergebnisse->mapTo(&tab, QPoint(0, 0)), ergebnisse->size());
        EXPECT_GE(r.left(), e.right()) << "Ergebnisse nicht neben den Eingaben";
        EXPECT_EQ(r.top(), e.top());
    }
}

TEST_F(BestimmenTabTest, AnpassungMitWertepaardatei)
{
    menuePunkt("Anpassungskurven");
    tab.SpinEditAnpassung->setValue(5);
    EXPECT_EQ(w<QLabel>("LabelAnpassungPolynomGrad")->text().toStdString(), "Polynomgrad - maximal 4");
    tab.SpinEditAnpassung->setValue(9);
    EXPECT_EQ(w<QLabel>("LabelAnpassungPolynomGrad")->text().toStdString(), "Polynomgrad - maximal 7");

    TTextZeilen paare;
    for (int i = 1; i <= 60; ++i)
        paare.push_back({std::to_string(i), std::to_string(2 * i + 1)});
    std::string fehler;
    ASSERT_TRUE(dateiSpeichern(datei, fehler, [&](TWriter& wr) { wertepaareSchreiben(wr, paare); }));
    klick("SpeedButtonWertepaareOeffnen");
    EXPECT_EQ(tab.SpinEditAnpassung->value(), 50);
    EXPECT_EQ(tab.StringGridAnpassung->rowCount(), 51);
    EXPECT_EQ(zelle("StringGridAnpassung", 1, 50), "101");

    tab.SpinEditAnpassungPolynomGrad->setValue(2);
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_EQ(feld("LabeledEditAnpassungTrendy"), "2*x+1");
    EXPECT_EQ(feld("LabeledEditKorrelationTrendY"), "1");
    EXPECT_EQ(feld("LabeledEditAnpassungPolynom"), "2*x+1");

    // Saved and opened again into a smaller grid.
    klick("SpeedButtonWertepaareSpeichern");
    menuePunkt("Splines");
    klick("SpeedButtonWertepaareOeffnen");
    EXPECT_EQ(tab.SpinEditSpline->value(), 12);
    EXPECT_EQ(zelle("StringGridSplineEingabe", 0, 12), "12");
}

TEST_F(BestimmenTabTest, SplinesSortierenIhrePunkte)
{
    menuePunkt("Splines");
    tab.SpinEditSpline->setValue(3);
    EXPECT_EQ(tab.StringGridSplineIntervalle->rowCount(), 3);
    zellen("StringGridSplineEingabe", {{"2", "0"}, {"0", "0"}, {"1", "1"}});
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_EQ(zelle("StringGridSplineIntervalle", 0, 1), "0");
    EXPECT_EQ(zelle("StringGridSplineIntervalle", 1, 2), "2");
    EXPECT_EQ(zelle("StringGridSplineAusgabe", 0, 1), "-0,5*x^3+1,5*x");
    ASSERT_EQ(tab.splineIntervalle.size(), 2U);

    zellen("StringGridSplineEingabe", {{"2", "0"}, {"0", "0"}, {"2", "1"}});
    recorder.meldungen.clear();
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(recorder.meldungen, ElementsAre("Alle x-Werte müssen verschieden voneinander sein"));
}

TEST_F(BestimmenTabTest, MenuepunkteOrdnenDenTab)
{
    menuePunkt("BezierKurve");
    EXPECT_TRUE(w("BitBtnTermeBestimmenBerechne")->isHidden());
    EXPECT_EQ(w<QPushButton>("BitBtnTermeBestimmenZeichne")->text().toStdString(), "Zeichne");
    EXPECT_TRUE(sichtbar("GroupBoxBezier"));
    menuePunkt("Differentialgleichungen");
    EXPECT_FALSE(w("BitBtnTermeBestimmenBerechne")->isHidden());
    EXPECT_EQ(w<QPushButton>("BitBtnTermeBestimmenZeichne")->text().toStdString(), "Berechne-Zeichne");
    EXPECT_FALSE(w("BitBtnTermeBestimmenZeichne")->isEnabled());
    // Without an initial condition the solution keeps its constant and
    // cannot be drawn.
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(feld("LabeledEditDglErgebnis1"), ::testing::HasSubstr("k"));
    EXPECT_FALSE(w("BitBtnTermeBestimmenZeichne")->isEnabled());
    menuePunkt("Ortslinie");
    EXPECT_TRUE(w("LabeledEditEingabeParameterFunktion")->isHidden());
    EXPECT_EQ(feld("LabeledEditxWert"), "k^2+1");
}

// The drawings of the three tasks: each graph lands in the plotter with its
// term and interval.
TEST_F(BestimmenMitPlotterTest, PolynomAnpassungUndSplinesZeichnenImPlotter)
{
    struct Fall {
        const char* menue;
        const char* gitter;
        std::vector<std::pair<std::string, std::string>> zellen;
        std::vector<const char*> ankreuzen;
        // term [links; rechts] of every graph, in list order; empty where
        // the term holds values of e^ and ln (their last digits differ
        // between processors)
        std::vector<std::string> graphen;
    };
    const Fall faelle[] = {
        {"PolynomeBestimmen", "StringGridFunktionsBedingungen", {{"0", "0"}, {"0", "0"}, {"2", "4"}, {"2", "0"}},
         {"RadioButton2Ableitung1", "RadioButton4Ableitung1", "CheckBoxBestimmungErsteAbleitung"},
         {"-x^3+3*x^2", "-3*x^2+6*x"}},
        {"Anpassungskurven", "StringGridAnpassung", {{"1", "2"}, {"2", "4"}, {"3", "8"}}, {},
         {"3*x-1,33333333333333", "", "", "", "", "x^2-x+2"}},
        {"Splines", "StringGridSplineEingabe", {{"0", "0"}, {"1", "1"}, {"2", "0"}}, {},
         {"-0,5*x^3+1,5*x [0;1]", "0,5*x^3-3*x^2+4,5*x-1 [1;2]"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menue);
        menuePunkt(f.menue);
        tab.SpinEditAnpassung->setValue(3);
        tab.SpinEditAnpassungChange();
        tab.SpinEditSpline->setValue(3);
        tab.SpinEditSplineChange();
        zellen(f.gitter, f.zellen);
        for (const char* n : f.ankreuzen)
            w<QAbstractButton>(n)->setChecked(true);
        klick("BitBtnTermeBestimmenZeichne");
        std::vector<std::string> graphen;
        for (int i = 0; i < plotter.graphListe.count(); ++i)
            if (auto* g = dynamic_cast<TTermTreeGraph*>(plotter.graphListe.getElemN(i))) {
                std::string t = g->tree->gettermstring(TZahlDarstellung::alsDezimalZahl);
                if (!g->intervall.minusUnendlich)
                    t += " [" + floatToDezimalStr(g->intervall.links) + ";" + floatToDezimalStr(g->intervall.rechts) + "]";
                graphen.push_back(f.graphen.size() > graphen.size() && f.graphen[graphen.size()].empty() ? "" : t);
            }
        EXPECT_EQ(graphen, f.graphen);
    }
}

// A fit that fails unticks its "Zeichne" box; the next data set that it
// fits ticks the box again and draws the curve, while a box the user
// unticked stays so.
TEST_F(BestimmenMitPlotterTest, EinFehlgeschlagenerFitZeichnetBeimNaechstenDatensatzWieder)
{
    menuePunkt("Anpassungskurven");
    tab.SpinEditAnpassung->setValue(3);
    tab.SpinEditAnpassungChange();
    tab.CheckBoxAnpassung[5]->click();
    const auto angekreuzt = [this] {
        std::vector<bool> an;
        for (auto* b : tab.CheckBoxAnpassung)
            an.push_back(b->isChecked());
        return an;
    };
    zellen("StringGridAnpassung", {{"1", "-1"}, {"2", "1"}, {"3", "2"}});
    klick("BitBtnTermeBestimmenBerechne");
    // the exponential and the power fit need positive values
    for (int i : {1, 4}) {
        EXPECT_EQ(tab.anpassung[i], nullptr) << i;
        EXPECT_FALSE(tab.CheckBoxAnpassung[i]->isChecked()) << i;
    }
    zellen("StringGridAnpassung", {{"1", "2"}, {"2", "4"}, {"3", "8"}});
    klick("BitBtnTermeBestimmenZeichne");
    EXPECT_THAT(angekreuzt(), ElementsAre(true, true, true, true, true, false));
    int kurven = 0;
    for (int i = 0; i < plotter.graphListe.count(); ++i)
        kurven += dynamic_cast<TTermTreeGraph*>(plotter.graphListe.getElemN(i)) != nullptr ? 1 : 0;
    EXPECT_EQ(kurven, 5);
}

// Every further item of the menu, driven through its controls: the inputs
// of a row, its button, and what the pupil reads or sees drawn.
TEST_F(BestimmenTabTest, DieWeiterenAufgabenUeberIhreSteuerelemente)
{
    TAnalysisMethoden analysis;
    TFormPlotter2D plotter;
    TBestimmenPlotterPartner kurven(plotter, nullptr);
    kurven.logarithmisch = [this] { return w<QRadioButton>("RadioButtonSpiraleLogarithmisch")->isChecked(); };
    plotter.partnerSetzen(&kurven);
    tab.bereicheSetzen(&analysis, &aufgaben);
    tab.fensterSetzen(&plotter);
    tab.kurvenSetzen(&kurven);
    const auto text = [this](const char* name, const char* wert) {
        w<TLabeledEdit>(name)->setText(QString::fromUtf8(wert));
    };
    const auto elemente = [&plotter] {
        std::vector<std::string> namen;
        for (int i = 0; i < plotter.graphListe.count(); ++i)
            namen.push_back(klassenName(*plotter.graphListe.getElemN(i)));
        return namen;
    };
    struct Zeile {
        const char* menue;
        std::function<void()> eingaben;
        const char* knopf;
        std::function<void()> pruefen;
    };
    const Zeile zeilen[] = {
        {"TaylorPolynom", [&] { text("LabeledEditTaylor", "cos(x)"); }, "BitBtnTermeBestimmenZeichne",
         [&] {
             EXPECT_EQ(feld("LabeledEditTaylorErgebnis"), "1-0,5*x^2+0,0416666666666667*x^4");
             EXPECT_EQ(elemente(), (std::vector<std::string>{"TTERMTREEGRAPH", "TTERMTREEGRAPH"}));
         }},
        {"Differentialgleichungen",
         [&] {
             w<QRadioButton>("RadioButtonDglJa")->click();
             zellen("StringGridDglBedingungf", {{"0", "1"}});
         },
         "BitBtnTermeBestimmenZeichne",
         [&] {
             EXPECT_THAT(tabBedienung::zeilen(tab, "MemoOrtDglLoesungsweg"), ::testing::IsEmpty());
             EXPECT_EQ(elemente(), std::vector<std::string>{"TTERMTREEGRAPH"});
             EXPECT_THAT(tab.regelliste, Contains("Diese Gleichung wird nach k aufgelöst: k=0,666666666666667"));
         }},
        {"Differentialgleichungen",
         [&] {
             w<QRadioButton>("RadioButtonDglOrdnung2")->click();
             text("LabeledEditdglAvonX", "-3");
             text("LabeledEditdglBvonX", "2");
             zellen("StringGridDglBedingungfStrich", {{"0", "1"}});
         },
         "BitBtnTermeBestimmenLoesungsweg",
         [&] {
             EXPECT_THAT(tabBedienung::zeilen(tab, "MemoOrtDglLoesungsweg"), Contains("c1=2 und c2=1"));
             EXPECT_EQ(feld("LabeledEditDglErgebnis5"), "0");
         }},
        {"Ortslinie", [] {}, "BitBtnTermeBestimmenZeichne",
         [&] {
             EXPECT_EQ(tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe").front(), "Mögliche Alternativen sind:");
             EXPECT_EQ(elemente(), std::vector<std::string>{"TTERMTREEGRAPH"});
         }},
        {"Ortslinie",
         [&] {
             w<QRadioButton>("RadioButtonExtrempunkte")->click();
             text("LabeledEditEingabeParameterFunktion", "x^2-2*k*x");
             zellen("StringGridOrtslinie", {});
             auto* g = w<TStringGrid>("StringGridOrtslinie");
             g->setCells(1, 1, QStringLiteral("-2"));
             g->setCells(2, 1, QStringLiteral("2"));
             g->setCells(3, 1, QStringLiteral("1"));
         },
         "BitBtnTermeBestimmenZeichne",
         [&] {
             EXPECT_EQ(feld("LabeledEditOrtslinieAusgabe"), "-x^2");
             EXPECT_EQ(zelle("StringGridOrtslinie", 0, 1), "k");
             // the locus and the family's first member
             EXPECT_EQ(elemente(), (std::vector<std::string>{"TTERMTREEGRAPH", "TTERMTREEGRAPH"}));
         }},
        {"Spiralenarten",
         [&] {
             w<QRadioButton>("RadioButtonSpiraleDemoNein")->click();
             text("LabeledEditSpiraleFaktor", "2");
             text("LabeledEditSpiraleAnzDrehungen", "1");
         },
         "BitBtnTermeBestimmenZeichne",
         [&] {
             EXPECT_EQ(feld("LabeledEditSpiraleGleichung1"), "r(w)=1*2^(w/360), w>=0");
             EXPECT_EQ(feld("LabeledEditSpiraleInhalt"), "6,7985");
             EXPECT_EQ(elemente(), std::vector<std::string>{"TTSPIRALE"});
             EXPECT_TRUE(recorder.pausen.empty());
         }},
        {"Spiralenarten",
         [&] {
             w<QRadioButton>("RadioButtonSpiraleArchimedes")->click();
             text("LabeledEditSpiraleStart", "1");
             text("LabeledEditSpiraleFaktor", "1");
             text("LabeledEditSpiraleAnzDrehungen", "1");
         },
         "BitBtnTermeBestimmenBerechne",
         [&] {
             EXPECT_EQ(feld("LabeledEditSpiraleBogen"), "9,4797");
             EXPECT_EQ(feld("LabeledEditSpiraleInhalt"), "7,3304");
             EXPECT_TRUE(w("LabeledEditSpiraleWinkel")->isHidden());
         }},
        {"BezierKurve", [&] { zellen("StringGridBezierEingabe", {{"0", "0"}, {"1", "2"}, {"3", "-1"}, {"4", "1"}}); },
         "BitBtnTermeBestimmenZeichne", [&] { EXPECT_EQ(elemente(), std::vector<std::string>{"TBEZIER"}); }},
        {"KlothoidenKurve", [] {}, "BitBtnTermeBestimmenZeichne",
         [&] { EXPECT_EQ(elemente(), std::vector<std::string>{"TTKLOTHOIDE"}); }},
        {"KlothoidenKurve", [&] { text("LabeledEditKlothoideAsymptote", "0,5"); }, "BitBtnTermeBestimmenZeichne",
         [&] {
             EXPECT_THAT(recorder.meldungen, Contains("Die Asymptotenkoordinaten müssen eine reelle Zahl von 1 bis 10 sein"));
             EXPECT_TRUE(elemente().empty());
         }},
        {"KlothoidenKurve",
         [&] {
             text("LabeledEditKlothoideAsymptote", "5");
             text("LabeledEditKlothoideLaenge", "60");
         }, "BitBtnTermeBestimmenZeichne",
         [&] { EXPECT_THAT(recorder.meldungen, Contains("Die Länge muss eine reelle Zahl von 5 bis 50 sein")); }},
        {"KlothoideAutobahnkleeblatt", [] {}, "BitBtnTermeBestimmenZeichne",
         [&] {
             EXPECT_FALSE(feld("LabeledEditPolynomUeberwurf").empty());
             const auto daten = tabBedienung::zeilen(tab, "MemoKleeblattErgebnis2");
             ASSERT_GE(daten.size(), 3U);
             EXPECT_EQ(daten[0], "Länge der einzelnen Abschnitte (Näherungswerte):");
             // the clothoid, three quarter circles, the semicircle's two
             // arcs and the overpass with its mirror image
             EXPECT_EQ(elemente().size(), 8U);
         }},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.menue);
        menuePunkt(z.menue);
        z.eingaben();
        recorder.meldungen.clear();
        recorder.pausen.clear();
        klick(z.knopf);
        z.pruefen();
    }
}

// The locus of the extreme points of a family runs through every one of
// them, on both sides of the y-axis, and of x = a for the families shifted
// by a. The points and the locus are SymPy's (solve(diff(f, x)) and the
// elimination of k).
TEST_F(BestimmenMitPlotterTest, OrtslinieDurchAlleExtrempunkteWieSympy)
{
    struct Punkt {
        long double x, y;
    };
    struct Fall {
        const char* familie;
        long double (*ort)(long double); // the locus y(x)
        std::vector<Punkt> extrempunkte; // for k = 0,3; 3; 12; -2 where they exist, or as named
    };
    const Fall faelle[] = {
        {"x^3-k*x", [](long double x) { return -2 * x * x * x; },
         {{-0.31622776601683793320L, 0.063245553203367586640L}, {0.31622776601683793320L, -0.063245553203367586640L},
          {-1, 2}, {1, -2}, {-2, 16}, {2, -16}}},
        {"x^3-3*k^2*x", [](long double x) { return -2 * x * x * x; },
         {{-0.3L, 0.054L}, {0.3L, -0.054L}, {-3, 54}, {3, -54}, {-12, 3456}, {12, -3456}, {-2, 16}, {2, -16}}},
        {"x^2-2*k*x", [](long double x) { return -x * x; }, {{0.3L, -0.09L}, {3, -9}, {12, -144}, {-2, -4}}},
        // k = 0,3; 3; 12: x = a ± sqrt(k), y = ∓2*k^1,5.
        {"(x-1)^3-3*k*(x-1)", [](long double x) { return -2 * (x - 1) * (x - 1) * (x - 1); },
         {{0.452277442494833886543L, 0.328633534503099668074L}, {1.54772255750516611346L, -0.328633534503099668074L},
          {-0.732050807568877293527L, 10.3923048454132637612L}, {2.73205080756887729353L, -10.3923048454132637612L},
          {-2.46410161513775458705L, 83.1384387633061100893L}, {4.46410161513775458706L, -83.1384387633061100893L}}},
        {"(x+2)^3-3*k*(x+2)", [](long double x) { return -2 * (x + 2) * (x + 2) * (x + 2); },
         {{-2.54772255750516611346L, 0.328633534503099668074L}, {-1.45227744249483388654L, -0.328633534503099668074L},
          {-3.73205080756887729353L, 10.3923048454132637612L}, {-0.267949192431122706473L, -10.3923048454132637612L},
          {-5.46410161513775458706L, 83.1384387633061100893L}, {1.46410161513775458705L, -83.1384387633061100893L}}},
        // k = -3; -0,6; 0,6; 3: x = a - k/2, y = -k^2/4.
        {"(x-1)^2+k*(x-1)", [](long double x) { return -(x - 1) * (x - 1); },
         {{2.5L, -2.25L}, {1.3L, -0.09L}, {0.7L, -0.09L}, {-0.5L, -2.25L}}},
        {"(x+2)^2+k*(x+2)", [](long double x) { return -(x + 2) * (x + 2); },
         {{-0.5L, -2.25L}, {-1.7L, -0.09L}, {-2.3L, -0.09L}, {-3.5L, -2.25L}}},
        // k = -2; -0,3; 0,3; 2: x = a - 1/(2k), y = a - 1/(4k).
        {"k*(x-1)^2+x", [](long double x) { return (x + 1) / 2; },
         {{1.25L, 1.125L}, {2.6666666666666666667L, 1.8333333333333333333L},
          {-0.66666666666666666667L, 0.16666666666666666667L}, {0.75L, 0.875L}}},
        {"k*(x+2)^2+x", [](long double x) { return x / 2 - 1; },
         {{-1.75L, -1.875L}, {-0.33333333333333333333L, -1.1666666666666666667L},
          {-3.6666666666666666667L, -2.8333333333333333333L}, {-2.25L, -2.125L}}},
        {"k*x^2+x", [](long double x) { return x / 2; },
         {{-1.6666666666666666667L, -0.83333333333333333333L}, {-0.16666666666666666667L, -0.083333333333333333333L},
          {-0.041666666666666666667L, -0.020833333333333333333L}, {0.25L, 0.125L}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.familie);
        ortslinieEingeben(f.familie);
        klick("BitBtnTermeBestimmenZeichne");
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        const std::string ort = feld("LabeledEditOrtslinieAusgabe");
        EXPECT_EQ(ort.find("abs"), std::string::npos) << ort;
        EXPECT_THAT(tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe"), ::testing::IsEmpty());
        ASSERT_NE(tab.bestimmenTermTree, nullptr) << ort;
        TIntTermTree t(ort, "x");
        t.build();
        ASSERT_TRUE(t.noError()) << ort;
        for (const Punkt& q : f.extrempunkte)
            EXPECT_NEAR(static_cast<double>(t.treeValue(q.x)), static_cast<double>(q.y), 1e-12 * std::max(1.0, std::fabs(static_cast<double>(q.y))))
                << ort << " bei x=" << static_cast<double>(q.x);
        for (long double x : {-4.5L, -2.5L, -0.7L, 0.4L, 1.9L, 3.5L})
            EXPECT_NEAR(static_cast<double>(t.treeValue(x)), static_cast<double>(f.ort(x)),
                        1e-12 * std::max(1.0, std::fabs(static_cast<double>(f.ort(x)))))
                << ort;
        // the locus and the family's first member
        EXPECT_EQ(plotter.graphListe.count(), 2);
    }
    // The worked solution of the last family names the parameter solved
    // exactly from f'(x)=0.
    EXPECT_THAT(tab.regelliste, Contains("Aus k=(-0,5)/x folgt y=f(x)=0,5*x"));

    // (x^2-k)^2: the extreme points (0;k^2) on the y-axis and (±sqrt(k);0)
    // on y=0, drawn as a branch beside the family's member.
    w<TLabeledEdit>("LabeledEditEingabeParameterFunktion")->setText(QStringLiteral("x^4-2*k*x^2+k^2"));
    plotter.graphListe.clear();
    klick("BitBtnTermeBestimmenZeichne");
    EXPECT_EQ(feld("LabeledEditOrtslinieAusgabe"), "0");
    EXPECT_THAT(tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe"),
                Contains("(0;k^2): Die Punkte liegen auf der Senkrechten zur x-Achse: x=0"));
    EXPECT_EQ(tab.bestimmenTermTree, nullptr);
    EXPECT_EQ(tab.ortslinienAeste.size(), 1U);
    EXPECT_EQ(plotter.graphListe.count(), 2);
}

// The loci of shifted families as the report found them, through the tab:
// each within the task budget of 100 ms, the branches SymPy finds (the
// engine's table checks the curves), no terrace point as an extreme point,
// and the family and its locus drawn.
TEST_F(BestimmenMitPlotterTest, OrtslinienVerschobenerScharenExaktUndSchnell)
{
    const struct {
        const char* familie;
        const char* ausgabe;
        std::size_t aeste;
    } faelle[] = {
        {"(x-t)^2*(x+1)", "0; 4*(x+1)^3", 2},
        {"(x-t)^2*(x-1)", "0; 4*(x-1)^3", 2},
        {"(x-1)^3+t*(x-1)^2", "-0,5*(x-1)^3", 0},
        {"(x-t)^4-2*(x-t)^2+t", "x; x-2", 2},
        {"(x-t)^4-2*(x-t)^2", "0; -1", 2},
        {"(x-t)^4-4*(x-t)^3", "-27", 0},
        {"(x-t)^3+t*x", "x^2-1/3*x+1/54+(2/9*x-1/54)*sqrt(-12*x+1) für x<=1/12; "
                        "x^2-1/3*x+1/54+(-2/9*x+1/54)*sqrt(-12*x+1) für x<=1/12", 2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.familie);
        ortslinieEingeben(f.familie);
        const auto anfang = RechenUhr::now();
        klick("BitBtnTermeBestimmenBerechne");
        EXPECT_LT(RechenUhr::now() - anfang, std::chrono::milliseconds(100) * RechenUhr::langsamkeit);
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        EXPECT_EQ(feld("LabeledEditOrtslinieAusgabe"), f.ausgabe);
        EXPECT_EQ(tab.ortslinienAeste.size(), f.aeste);
        EXPECT_THAT(tab.regelliste, Not(Contains(HasSubstr("Division"))));
        klick("BitBtnTermeBestimmenZeichne");
        EXPECT_GE(plotter.graphListe.count(), 2);
    }
    // x^4-4x^3+t: the terrace point (0;t) is none; the minima (3;t-27) lie
    // on the vertical line x=3.
    w<TLabeledEdit>("LabeledEditEingabeParameterFunktion")->setText(QStringLiteral("x^4-4*x^3+t"));
    klick("BitBtnTermeBestimmenBerechne");
    EXPECT_THAT(tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe"),
                ::testing::ElementsAre("(3;t-27): Die Punkte liegen auf der Senkrechten zur x-Achse: x=3"));
    EXPECT_THAT(tab.regelliste, Contains("Für x=0 wechselt f' das Vorzeichen nicht: kein Extrempunkt."));
}

// Families that are no polynomials, or whose f'(x) = 0 is beyond the exact
// rules, take the general path. The loci are SymPy's (solve f'(x)=0 or
// f''(x)=0 for t, then y = f(x; t(x))): a zero where f' (f'') keeps its
// sign is no extreme (inflection) point, a point that exists for no t gives
// no branch, and a branch that ends where t runs to infinity ends at the
// limit of x (0 for x = sqrt(0,5/t)), not at a sampled value.
TEST_F(BestimmenMitPlotterTest, OrtslinieAllgemeinerScharenWieSympy)
{
    struct Fall {
        const char* familie;
        const char* art;
        const char* ausgabe;
        std::vector<std::string> memo;
        const char* regel; // a worked line that must be there, or nullptr
        std::vector<std::pair<long double, long double>> ort; // (x; y) on the locus
    };
    const char* const E = "RadioButtonExtrempunkte";
    const char* const W = "RadioButtonWendepunkte";
    const Fall faelle[] = {
        // f' = e^x (x-t)^2 (x-t+3): x = t is a terrace point.
        {"(x-t)^3*e^x", E, "-27*e^x", {}, "Für (t;0) wechselt f' das Vorzeichen nicht: kein Extrempunkt.",
         {{0, -27}, {1, -73.393609368394221355L}}},
        // f' = t (1 - cos x) keeps its sign: no extreme point at all.
        {"t*(x-sin(x))", E, "", {"Die Funktionenschar hat keine Extrempunkte"},
         "Für (0;0) wechselt f' das Vorzeichen nicht: kein Extrempunkt.", {}},
        // x = sqrt(1/(2t)) > 0, y = ln(x) - 1/2; x = -sqrt(1/(2t)) is outside ln's domain.
        // (f(x; t(x)) with t = 0,5/x^2 written from the 15-digit solution
        // sqrt(0,5/t): the constant carries its rounding)
        {"ln(x)-t*x^2", E, "-0,500000000000001+ln(x) für x>=0", {},
         "Der Punkt (-sqrt(0,5/t);-0,846573590279973-0,5*ln(t)+ln(-1)) ist für keinen Wert von t definiert.",
         {{0.5L, -1.1931471805599453094L}, {1, -0.5L}, {3, 0.59861228866810969140L}}},
        // f'' = -1/x^2 - 2t: y = ln(x) + 1/2 for x > 0.
        {"ln(x)-t*x^2", W, "0,5+ln(x) für x>=0", {}, nullptr, {{1, 0.5L}, {2, 1.1931471805599453094L}}},
        {"ln(x)-t*x", E, "-1+ln(x)", {}, nullptr, {{1, -1}, {4, 0.38629436111989061883L}}},
        {"(x-t)*e^x", E, "-e^x", {}, nullptr, {{0, -1}}},
        {"(x-t)*e^x", W, "-2*e^x", {}, nullptr, {{0, -2}}},
        {"x*e^(-t*x^2)", E, "0,606530659712632*x", {}, nullptr, {{1, 0.60653065971263342360L}}},
        {"x*e^(-t*x^2)", W, "0,223130160148429*x", {}, nullptr, {{1, 0.22313016014842982893L}}},
        {"e^(x-t)*x", E, "", {"Die Punkte liegen auf der Senkrechten zur x-Achse: x=-1"}, nullptr, {}},
        // (0;0) is the minimum of every member.
        {"x^2*e^(x-t)", E, "",
         {"Die Punkte liegen auf der Senkrechten zur x-Achse: x=-2",
          "Außerdem ist (0;0) für jeden Wert von t ein (möglicher) Extrempunkt."},
         nullptr, {}},
        {"(x-t)^2/x", E, "0; 4*x",
         {"Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus den Ästen:",
          "(t;0) für t>=0, (t;0) für t<0: y=0", "(-t;-4*t) für t<0, (-t;-4*t) für t>=0: y=4*x"},
         nullptr, {}},
        // f'' = 12x^2 - 2t: t = 6x^2, y = 216x^7 - 5x^4.
        {"x^4-t*x^2+t^3*x", W, "216*x^7-5*x^4", {}, nullptr, {{0.5L, 1.375L}}},
        // f' = cos(x) + t: t = -cos(x), y = sin(x) - x*cos(x) for the extreme
        // points of every branch (x = ±arccos(-t) + 2k*pi), not
        // abs(sin(x)) - x*cos(x), which holds only for 0 <= x <= pi.
        {"sin(x)+t*x", E, "-x*cos(x)+sin(x)", {}, nullptr,
         {{-2, -1.741591099919966469391156L}, {1, 0.3011686789397567892515657L}, {4, 1.857771988146519407184034L}}},
        // f' = 1/(2*sqrt(x)) - t: t = 1/(2*sqrt(x)) > 0, y = sqrt(x)/2; the
        // solution t = -sqrt(0,25/x) makes f' = 1/sqrt(x), no extreme point,
        // and is no alternative.
        {"sqrt(x)-t*x", E, "-0,5*sqrt(x)+abs(sqrt(x))", {}, nullptr, {{0.25L, 0.25L}, {4, 1}, {9, 1.5L}}},
        // f' = e^x (x-t)(x-t+2): y = 0 at x = t, y = 4e^x at x = t-2; the
        // discriminant (t-1)^2-t*(t-2) multiplied out is 1.
        {"(x-t)^2*e^x", E, "0; 4*e^x",
         {"Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus den Ästen:", "(t;0): y=0",
          "(t-2;4*e^(-2+t)): y=4*e^x"},
         nullptr, {}},
        // f'' = e^x ((x-t)^2+4(x-t)+2): x-t = -2 -+ sqrt(2), y = (6 -+ 4*sqrt(2)) e^x.
        {"(x-t)^2*e^x", W, "0,34314575050762*e^x; 11,6568542494924*e^x",
         {"Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus den Ästen:",
          "(t-0,585786437626905;0,34314575050762*e^(-0,585786437626905+t)): y=0,34314575050762*e^x",
          "(t-3,4142135623731;11,6568542494924*e^(-3,4142135623731+t)): y=11,6568542494924*e^x"},
         nullptr, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.familie) + " " + f.art);
        ortslinieEingeben(f.familie, f.art);
        tab.regelliste.clear();
        const auto anfang = RechenUhr::now();
        klick("BitBtnTermeBestimmenBerechne");
        // well within a second (the task budget is 100 ms; the room is for
        // loaded and instrumented runs, the old locus path took 2 s)
        EXPECT_LT(RechenUhr::now() - anfang, std::chrono::milliseconds(1000) * RechenUhr::langsamkeit);
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        EXPECT_EQ(feld("LabeledEditOrtslinieAusgabe"), f.ausgabe);
        EXPECT_EQ(tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe"), f.memo);
        if (f.regel != nullptr) {
            EXPECT_THAT(tab.regelliste, Contains(f.regel));
        }
        EXPECT_THAT(tab.regelliste, Not(Contains(HasSubstr("Division durch 0"))));
        for (const auto& [x, y] : f.ort) {
            TIntTermTree* kurve = tab.bestimmenTermTree != nullptr    ? tab.bestimmenTermTree.get()
                                  : tab.ortslinienAeste.size() == 1 ? tab.ortslinienAeste[0].kurve.get()
                                                                    : nullptr;
            ASSERT_NE(kurve, nullptr);
            EXPECT_NEAR(static_cast<double>(kurve->treeValue(x)), static_cast<double>(y),
                        static_cast<double>(1e-13L * std::max(1.0L, std::fabs(y))))
                << "bei x=" << static_cast<double>(x);
        }
        if (!std::string(f.ausgabe).empty()) {
            plotter.graphListe.clear();
            klick("BitBtnTermeBestimmenZeichne");
            EXPECT_GE(plotter.graphListe.count(), 2);
        }
    }
}

// A term without a parameter is no family: the message says so (and holds
// no NUL character, as the message of an unreadable range used to); a bad
// range of a real family names its parameter.
TEST_F(BestimmenMitPlotterTest, OrtslinieOhneParameterOderMitUngueltigemBereich)
{
    struct Fall {
        const char* familie;
        const char* von;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"x^2-2*x", "-2",
         "Der Funktionsterm enthält keinen Parameter. Eine Ortslinie gibt es nur für eine Funktionenschar: Geben Sie "
         "einen Term mit der Funktionsvariablen x und einem Parameter ein (z.B. x^2-2*k*x)."},
        {"x^2-2*x", "", nullptr}, // the range is not read at all
        {"x^2-2*a*x", "", "Ungültige Eingabe bei \"Von\" des Parameters a"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.familie) + " von " + f.von);
        ortslinieEingeben(f.familie, "RadioButtonExtrempunkte", f.von);
        klick("BitBtnTermeBestimmenZeichne");
        ASSERT_FALSE(recorder.meldungen.empty());
        for (const std::string& m : recorder.meldungen)
            EXPECT_EQ(m.find('\0'), std::string::npos) << m;
        if (f.meldung != nullptr) {
            EXPECT_EQ(recorder.meldungen.front(), f.meldung);
        } else {
            EXPECT_THAT(recorder.meldungen.front(), ::testing::HasSubstr("keinen Parameter"));
        }
        EXPECT_EQ(plotter.graphListe.count(), 0);
    }
}

// Families of high degree whose special points have an x(t) without an
// inverse in terms: x = t+(t/12)^(1/11) for the extreme points of
// (x-t)^12-t*x, x = -ln(ln(t))/ln(t) for t^x-x. The result line said
// nothing; it says the locus is not determinable, the memo says why, and
// branches that all failed are not called the branches of a locus. The
// families beside them keep their loci (SymPy: solve(diff(f, x), t), then
// f with t replaced).
TEST_F(BestimmenMitPlotterTest, OrtslinieOhneTermWirdGenannt)
{
    const char* const E = "RadioButtonExtrempunkte";
    const char* const W = "RadioButtonWendepunkte";
    const char* const nicht = "Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden.";
    const struct {
        const char* familie;
        const char* art;
        const char* ausgabe;
        std::vector<std::string> memo; // lines the memo begins with
    } faelle[] = {
        {"(x-t)^12-t*x", E, "nicht bestimmbar",
         {"Die Gleichung x=t+0,797797395175005*t^0,0909090909090909 lässt sich nicht nach t auflösen.", nicht}},
        {"(x-t)^4-t*x", E, "nicht bestimmbar", {}},
        {"(x-t^2)^12-t*x", E, "nicht bestimmbar", {}},
        {"t^x-x", E, "nicht bestimmbar", {}},
        {"(x-t)^5-t*x^2", W, "nicht bestimmbar", {}},
        // f' = 12(x-t)^11-2t^2 x: two halves t >= 0 and t < 0, neither solvable
        {"(x-t)^12-t^2*x", E, "nicht bestimmbar",
         {"Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden. Für keinen der folgenden Punkte ließ sich t "
          "eliminieren:"}},
        // the extreme points themselves are beyond the solver
        {"(x-t)^12-t*x^2", E, "nicht bestimmbar", {"Es konnten keine Extrempunkte berechnet werden"}},
        {"x^12-t*x", E, "-11*x^12", {}},
        {"x^12-t^2*x", E, "-11*x^12", {}},
        {"t*x^12-x", E, "-11/12*x", {}},
        {"x^12-t*x^3", W, "-21*x^12", {}},
        {"(x-t)^12*x", E, "0; 8916100448256*x^13", {}},
        {"(x-t)^12+t", E, "x", {}},
        {"(x-t)^41", E, "", {"Die Funktionenschar hat keine Extrempunkte"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.familie) + " " + f.art);
        ortslinieEingeben(f.familie, f.art);
        const auto anfang = RechenUhr::now();
        klick("BitBtnTermeBestimmenBerechne");
        EXPECT_LT(RechenUhr::now() - anfang, std::chrono::milliseconds(1000) * RechenUhr::langsamkeit);
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
        EXPECT_EQ(feld("LabeledEditOrtslinieAusgabe"), f.ausgabe);
        const std::vector<std::string> memo = tabBedienung::zeilen(tab, "MemoOrtslinieAusgabe");
        ASSERT_GE(memo.size(), f.memo.size());
        for (std::size_t i = 0; i < f.memo.size(); ++i)
            EXPECT_EQ(memo[i], f.memo[i]);
        if (std::string(f.ausgabe) == "nicht bestimmbar") {
            EXPECT_THAT(memo, Not(::testing::IsEmpty()));
            EXPECT_THAT(memo, Not(Contains(HasSubstr("gemeinsamen Kurve"))));
            EXPECT_THAT(memo, Not(Contains(HasSubstr("Überprüfen Sie"))));
            EXPECT_EQ(tab.bestimmenTermTree, nullptr);
            EXPECT_TRUE(tab.ortslinienAeste.empty());
        }
    }
}

// f'(x)+x*f(x)=x: the solution is shown simplified, 1+k*e^(-x^2/2)
// (dsolve: C1*exp(-x**2/2) + 1), not with the exponent 0,5*x^2-x^2/2.
TEST_F(BestimmenTabTest, DglLoesungWirdVereinfachtAngezeigt)
{
    menuePunkt("Differentialgleichungen");
    tabBedienung::tippen(tab, "LabeledEditdglAvonX", "x");
    tabBedienung::tippen(tab, "LabeledEditdglBvonX", "x");
    klick("BitBtnTermeBestimmenBerechne");
    const std::string f = feld("LabeledEditDglErgebnis1");
    EXPECT_EQ(f, "1+e^(-0,5*x^2)*k");
    EXPECT_EQ(feld("LabeledEditDglErgebnis4"), "x");
    EXPECT_THAT(tab.regelliste, Contains("bzw. f(x)=" + f));
}

} // namespace

}  // namespace test_bestimmenTabTest
