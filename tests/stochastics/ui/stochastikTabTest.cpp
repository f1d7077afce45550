// Tab Stochastik I on its own, without the main window: what it needs of
// the window comes through a recording stand-in. Driven by objectName as a
// user drives it.

#include "stochastics/ui/stochastikTab.h"

#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastikTabHilfen.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace test_stochastikTabTest {

namespace {

class StochastikTabTest : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
    QWidget& seite() override { return tab; }

    QAction* eintrag(const char* name)
    {
        QAction* a = menue.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    void berechne() { finde<QPushButton>("BitBtnStochastikBerechne")->click(); }

    TStochastikMethoden stochastik;
    TCalculator1Stochastik aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    TStochastikTab tab{umgebung};
};

TEST_F(StochastikTabTest, MenuItemsArrangeTheTab)
{
    EXPECT_EQ(tab.objectName(), QStringLiteral("TabSheetStochastikEins"));
    QMenu* diskret = menue.findChild<QMenu*>(QStringLiteral("DiskreteVerteilungen"));
    ASSERT_NE(diskret, nullptr);
    EXPECT_EQ(diskret->title(), QStringLiteral("Diskrete Verteilungen"));
    EXPECT_EQ(diskret->actions().size(), 12);
    // Shown before a task is chosen, the tab has no task group in view.
    tab.inhaltAufbauen();
    EXPECT_FALSE(finde<QGroupBox>("GroupBoxBinomial")->isVisibleTo(&tab));

    eintrag("Binomialverteilung")->trigger();
    EXPECT_EQ(umgebung.aktiviert, std::vector<QWidget*>{&tab});
    EXPECT_EQ(tab.berechnungStochastik, TBerechnungStochastik::berechneBinomial);
    EXPECT_EQ(tab.LabelStochastikMenue->text(),
              QStringLiteral("Berechnungen zur Binomialverteilung - Zeichnung nur für n<=500"));
    for (const char* g : {"GroupBoxBinomial", "GroupBoxBinomialErgebnis", "GroupBoxSigma"})
        EXPECT_TRUE(finde<QGroupBox>(g)->isVisibleTo(&tab)) << g;
    EXPECT_FALSE(finde<QGroupBox>("GroupBoxDiskretErgebnis")->isVisibleTo(&tab));
    EXPECT_TRUE(finde<QPushButton>("BitBtnStochastikBerechne")->isEnabled());
    EXPECT_TRUE(finde<QPushButton>("BitBtnStochastikZeichne")->isEnabled());

    eintrag("Kombinatorik")->trigger();
    EXPECT_FALSE(finde<QGroupBox>("GroupBoxBinomial")->isVisibleTo(&tab));
    EXPECT_TRUE(finde<QGroupBox>("GroupBoxKombinatorik")->isVisibleTo(&tab));
    EXPECT_FALSE(finde<QPushButton>("BitBtnStochastikZeichne")->isVisibleTo(&tab));

    eintrag("HypergeometrischeVerteilunginvers")->trigger();
    EXPECT_EQ(finde<QGroupBox>("GroupBoxHypergeometrisch")->title(), QStringLiteral("Inverse hypergeometrische Verteilung"));
    EXPECT_FALSE(finde<QWidget>("PanelHypergeometrisch")->isVisibleTo(&tab));
    EXPECT_TRUE(finde<TLabeledEdit>("LabeledEditHypergeometrischInvers")->isVisibleTo(&tab));

    eintrag("NegativeBinomialverteilung")->trigger();
    EXPECT_TRUE(finde<TSpinEdit>("SpinEditGeoNegErfolge")->isVisibleTo(&tab));
    EXPECT_EQ(memo("MemoGeoNeg")[4], QStringLiteral("Es sei X die Anzahl der Versuche bis zum t-ten Treffer."));
}

TEST_F(StochastikTabTest, BinomialTaskFillsItsEditsMemoAndSigmaTable)
{
    eintrag("Binomialverteilung")->trigger();
    spin("SpinEditBinomialAnzVersuche", 400);
    spin("SpinEditBinomialK1", 180);
    spin("SpinEditBinomialK2", 220);
    tippen("LabeledEditBinomialWahrscheinlichkeit", QStringLiteral("1/2"));
    finde<QScrollBar>("ScrollBarBinomialWahrscheinlichkeit")->setValue(10);
    tippen("LabeledEditBinomialWahrscheinlichkeit", QStringLiteral("1/2"));
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(text("LabeledEditBinomialK"), QStringLiteral("0,959769260319362"));
    EXPECT_EQ(finde<QScrollBar>("ScrollBarBinomialWahrscheinlichkeit")->value(), 50);
    EXPECT_EQ(text("LabeledEditBinomialWahrscheinlichkeit"), QStringLiteral("1/2"));
    const QStringList zeilen = memo("MemoDiskretParameter");
    ASSERT_GE(zeilen.size(), 6);
    EXPECT_EQ(zeilen[0], QStringLiteral("Erwartungswert:\t\t200"));
    EXPECT_EQ(zeilen[1], QStringLiteral("Standardabweichung (sigma):\t10"));
    EXPECT_EQ(text("LabeledEdit1Sigma"), QStringLiteral("[190 ; 210]"));
    EXPECT_EQ(text("LabeledEdit99"), QStringLiteral("[175 ; 225]"));
    EXPECT_TRUE(stochastik.zeichnenMoeglich);
}

TEST_F(StochastikTabTest, BadInputShowsOneMessageAndLeavesTheOutputsEmpty)
{
    struct Fall {
        const char* menue;
        const char* edit;
        QString text;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"Binomialverteilung", "LabeledEditBinomialWahrscheinlichkeit", QStringLiteral("1,2"),
         "Die Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein"},
        {"GeometrischeVerteilung", "LabeledEditGeoNegWahrscheinlichkeit", QStringLiteral("0"),
         "Die Trefferwahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"},
        {"GeometrischeVerteilunginvers", "LabeledEditGeoNegInvers", QStringLiteral("0,1"),
         "Die Bereichswahrscheinlichkeit muss mindestens so groß wie p und kleiner als 1 sein"},
        {"PoissonVerteilung", "LabeledEditPoissonErwartung", QStringLiteral("-3"),
         "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 1000 sein"},
        {"Poissonverteilunginvers", "LabeledEditWahrscheinlichkeitInvers", QStringLiteral("1"),
         "Die Wahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menue);
        recorder.meldungen.clear();
        eintrag(f.menue)->trigger();
        tippen(f.edit, f.text);
        berechne();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_EQ(text("LabeledEditDiskretK"), QString());
        EXPECT_EQ(text("LabeledEditBinomialK"), QString());
        EXPECT_EQ(zeile("EditInversbereich1"), QString());
        EXPECT_FALSE(stochastik.zeichnenMoeglich);
        tippen(f.edit, QStringLiteral("0,5"));
    }
    // k1 above k2.
    recorder.meldungen.clear();
    eintrag("PoissonVerteilung")->trigger();
    spin("SpinEditPoissonK1", 5);
    spin("SpinEditPoissonK2", 3);
    berechne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"k1 darf nicht größer als k2 sein"});
}

// A spin edit corrects its text only when it is left; "Berechne" reached
// without leaving it (a shortcut, the default button) reads the text as
// typed. A count that is empty, no number or out of range is one message,
// and the edit keeps the text for the user to mend.
TEST_F(StochastikTabTest, CountsTypedWithoutLeavingTheEditAreChecked)
{
    struct Fall {
        const char* menue;
        const char* spin;
        QString text;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"HypergeometrischeVerteilunginvers", "SpinEditHypergeometrischM", QString(),
         "\"Anzahl Kugeln m\" muss eine ganze Zahl von 2 bis 20000 sein"},
        {"HypergeometrischeVerteilung", "SpinEditHypergeometrischM", QStringLiteral("0"),
         "\"Anzahl Kugeln m\" muss eine ganze Zahl von 2 bis 20000 sein"},
        {"VollstaendigeSerie", "SpinEditVollstaendigAnzAusfaelle", QStringLiteral("-5"),
         "\"Anzahl Ausfälle n\" muss eine ganze Zahl von 2 bis 20 sein"},
        {"VollstaendigeSerieInvers", "SpinEditVollstaendigAnzAusfaelle", QStringLiteral("x"),
         "\"Anzahl Ausfälle n\" muss eine ganze Zahl von 2 bis 20 sein"},
        {"Binomialverteilung", "SpinEditBinomialK2", QStringLiteral("11"), "\"k2\" muss eine ganze Zahl von 0 bis 10 sein"},
        {"BinomialverteilungInvers", "SpinEditAnzVersucheBinomialInvers", QStringLiteral("100001"),
         "\"n Versuche\" muss eine ganze Zahl von 1 bis 100000 sein"},
        {"NegativeBinomialverteilung", "SpinEditGeoNegErfolge", QStringLiteral("0"),
         "\"Erfolge\" muss eine ganze Zahl von 1 bis 10 sein"},
        {"PoissonVerteilung", "SpinEditPoissonK1", QStringLiteral("-1"), "\"k1\" muss eine ganze Zahl von 0 bis 10000 sein"},
        {"Kombinatorik", "SpinEditKombinatorikKugeln", QStringLiteral("1000"),
         "\"Anzahl Kugeln n\" muss eine ganze Zahl von 2 bis 100 sein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menue);
        recorder.meldungen.clear();
        eintrag(f.menue)->trigger();
        auto* spinEdit = finde<TSpinEdit>(f.spin);
        const QString vorher = spinEdit->text();
        spinEdit->setText(f.text);
        berechne();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_EQ(spinEdit->text(), f.text);
        for (const char* e : {"LabeledEditDiskretK", "LabeledEditBinomialK", "LabeledEditKombinatorikErgebnis"})
            EXPECT_EQ(text(e), QString()) << e;
        EXPECT_EQ(zeile("EditInversbereich1"), QString());
        EXPECT_FALSE(stochastik.zeichnenMoeglich);
        spinEdit->setText(vorher);
    }
    // Mended, the same task computes.
    recorder.meldungen.clear();
    eintrag("VollstaendigeSerie")->trigger();
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_FALSE(text("LabeledEditDiskretK").isEmpty());
}

// p a hair below 0 is below 0 (the check decides on the typed value); a
// hair above 0 is a probability and is computed.
TEST_F(StochastikTabTest, BinomialWithAProbabilityAHairBesideZero)
{
    eintrag("Binomialverteilung")->trigger();
    tippen("LabeledEditBinomialWahrscheinlichkeit", QStringLiteral("-10^(-300)"));
    berechne();
    ASSERT_EQ(recorder.meldungen.size(), 1u);
    EXPECT_EQ(recorder.meldungen[0], "Die Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein");
    recorder.meldungen.clear();
    tippen("LabeledEditBinomialWahrscheinlichkeit", QStringLiteral("10^(-20)"));
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(text("LabeledEdit90"), QStringLiteral("Angabe nur für sigma>=3"));
    const QString memoText = memo("MemoDiskretParameter").join(QLatin1Char(' '));
    EXPECT_FALSE(memoText.contains(QStringLiteral("NAN")));
    EXPECT_FALSE(memoText.contains(QStringLiteral("existiert nicht"))) << memoText.toStdString();
}

TEST_F(StochastikTabTest, InverseTasksWriteTheirBoundTexts)
{
    eintrag("BinomialverteilungInvers")->trigger();
    finde<TSpinEdit>("SpinEditAnzVersucheBinomialInvers")->setValue(20);
    tippen("LabeledEditWahrscheinlichkeitBinomialInvers", QStringLiteral("0,05"));
    finde<QRadioButton>("RadioButtonBinomialInversRechts")->click();
    EXPECT_EQ(tab.LabelStochastikMenue->text(),
              QStringLiteral("Berechnung der inversen Binomialverteilung: P(X>=k) <= Wahrscheinlichkeit - Zeichnung nur für n<=500"));
    berechne();
    EXPECT_EQ(zeile("EditInversbereich1"), QStringLiteral("14 ist das größte k mit P(X>=k)>=0,05"));
    EXPECT_EQ(zeile("EditInversBereich2"), QStringLiteral("15 ist das kleinste k mit P(X>=k)<=0,05"));

    eintrag("VollstaendigeSerieInvers")->trigger();
    berechne();
    EXPECT_EQ(zeile("EditInversbereich1"), QStringLiteral("12 ist das größte k mit P(X<=k)<=0,500000"));

    // A million failures allowed for the expected value alone do not carry
    // over to the inverse, which ran out of memory with them.
    eintrag("VollstaendigeSerie")->trigger();
    finde<QRadioButton>("RadioButtonVollstaendigErwartung")->click();
    auto* n = finde<TSpinEdit>("SpinEditVollstaendigAnzAusfaelle");
    n->setValue(1000000);
    EXPECT_EQ(n->value(), 1000000);
    eintrag("VollstaendigeSerieInvers")->trigger();
    EXPECT_EQ(n->maxValue(), 20);
    EXPECT_EQ(n->value(), 20);
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(zeile("EditInversbereich1").endsWith(QStringLiteral("ist das größte k mit P(X<=k)<=0,500000")));
}

// The median is the smallest k with P(X <= k) >= 1/2, the mode comes from
// (n+1)*p: both against the exact fraction of the typed p. A whole n*p
// stays whole although 2000*0,001 comes out a hair below 2 in binary.
TEST_F(StochastikTabTest, BinomialMedianAndModeAgreeWithExactFractions)
{
    // median: the smallest k with P(X <= k) >= 1/2, found with exact
    // fractions (none of these has P(X <= k) = 1/2 exactly).
    struct Fall {
        int n;
        const char* p;
        long long zaehler;
        long long nenner;
        long long median;
    };
    const Fall faelle[] = {
        // n*p whole
        {2000, "0,001", 1, 1000, 2}, {1000, "0,001", 1, 1000, 1}, {3000, "0,001", 1, 1000, 3},
        {500, "0,002", 2, 1000, 1}, {1000, "0,002", 2, 1000, 2}, {100000, "0,00001", 1, 100000, 1},
        {10, "0,3", 3, 10, 3}, {3, "1/3", 1, 3, 1}, {700, "0,07", 7, 100, 49}, {6, "0,5", 1, 2, 3},
        {5, "1", 1, 1, 5}, {5, "0", 0, 1, 0},
        // (n+1)*p whole
        {999, "0,002", 2, 1000, 2}, {9, "0,3", 3, 10, 3}, {99, "0,01", 1, 100, 1}, {2, "1/3", 1, 3, 1},
        // neither
        {7, "0,35", 35, 100, 2}, {1000, "0,285", 285, 1000, 285}, {12345, "0,0123", 123, 10000, 152},
        {4, "2/7", 2, 7, 1},
    };
    const auto zahl = [](long long k) { return QString::number(k); };
    eintrag("Binomialverteilung")->trigger();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.n) + " " + f.p);
        finde<TSpinEdit>("SpinEditBinomialAnzVersuche")->setText(QString::number(f.n));
        spin("SpinEditBinomialK1", 0);
        spin("SpinEditBinomialK2", 0);
        tippen("LabeledEditBinomialWahrscheinlichkeit", QString::fromUtf8(f.p));
        berechne();
        ASSERT_TRUE(recorder.meldungen.empty());
        const QString median = zahl(f.median);
        const long long r = (f.n + 1) * f.zaehler;
        QString modus = zahl(r / f.nenner);
        if (f.zaehler == f.nenner)
            modus = zahl(f.n);
        else if (f.zaehler != 0 && r % f.nenner == 0)
            modus = zahl(r / f.nenner - 1) + QStringLiteral(" und ") + zahl(r / f.nenner);
        const QStringList zeilen = memo("MemoDiskretParameter");
        ASSERT_GE(zeilen.size(), 6);
        EXPECT_EQ(zeilen[2], QStringLiteral("Median:\t\t\t") + median);
        EXPECT_EQ(zeilen[5], QStringLiteral("Maximalstelle:\t\t") + modus);
    }
}

// The other cuts of products of typed numbers: the probability bar at
// p*100 (0,265*100 comes out a hair below 26,5) and the sigma intervals
// around n*p +- c*sigma (n = 62500, p = 0,032: mean 2000, sigma 44, and
// 2000 + 44 a hair below 2044).
TEST_F(StochastikTabTest, BinomialBarAndSigmaIntervalsOfWholeProducts)
{
    eintrag("Binomialverteilung")->trigger();
    const std::pair<const char*, int> balken[] = {{"0,265", 27}, {"0,295", 30}, {"0,525", 53}, {"0,585", 59}};
    for (const auto& [p, wert] : balken) {
        tippen("LabeledEditBinomialWahrscheinlichkeit", QString::fromUtf8(p));
        berechne();
        EXPECT_EQ(finde<QScrollBar>("ScrollBarBinomialWahrscheinlichkeit")->value(), wert) << p;
    }
    finde<TSpinEdit>("SpinEditBinomialAnzVersuche")->setText(QStringLiteral("62500"));
    tippen("LabeledEditBinomialWahrscheinlichkeit", QStringLiteral("0,032"));
    berechne();
    const std::pair<const char*, const char*> sigma[] = {
        {"LabeledEdit90", "[1928 ; 2072]"},     {"LabeledEdit95", "[1914 ; 2086]"},
        {"LabeledEdit99", "[1887 ; 2113]"},     {"LabeledEdit1Sigma", "[1956 ; 2044]"},
        {"LabeledEdit2Sigma", "[1912 ; 2088]"}, {"LabeledEdit3Sigma", "[1868 ; 2132]"}};
    for (const auto& [edit, intervall] : sigma)
        EXPECT_EQ(text(edit), QString::fromUtf8(intervall)) << edit;
}

TEST_F(StochastikTabTest, CombinatoricsOverTheFourChoices)
{
    eintrag("Kombinatorik")->trigger();
    spin("SpinEditKombinatorikKugeln", 5);
    finde<TSpinEdit>("SpinEditKombinatorikKugeln")->onChange();
    EXPECT_EQ(finde<QLabel>("LabelKombinatorikZiehungen")->text(), QStringLiteral("Anzahl Ziehungen (2 bis 5)"));
    EXPECT_EQ(finde<TSpinEdit>("SpinEditKombinatorikZiehungen")->value(), 5);
    spin("SpinEditKombinatorikZiehungen", 3);
    struct Fall {
        const char* zurueck;
        const char* folge;
        QString ergebnis;
    };
    const Fall faelle[] = {{"RadioButtonZuruecklegenJa", "RadioButtonReihenfolgeJa", QStringLiteral("125")},
                           {"RadioButtonZuruecklegenJa", "RadioButtonReihenfolgeNein", QStringLiteral("35")},
                           {"RadioButtonZuruecklegenNein", "RadioButtonReihenfolgeJa", QStringLiteral("60")},
                           {"RadioButtonZuruecklegenNein", "RadioButtonReihenfolgeNein", QStringLiteral("10")}};
    for (const Fall& f : faelle) {
        finde<QRadioButton>(f.zurueck)->click();
        finde<QRadioButton>(f.folge)->click();
        berechne();
        EXPECT_EQ(text("LabeledEditKombinatorikErgebnis"), f.ergebnis) << f.zurueck << " " << f.folge;
    }
}

TEST_F(StochastikTabTest, ParameterControlsKeepEachOtherConsistent)
{
    eintrag("Binomialverteilung")->trigger();
    auto* n = finde<TSpinEdit>("SpinEditBinomialAnzVersuche");
    n->setText(QStringLiteral("501"));
    EXPECT_FALSE(finde<QPushButton>("BitBtnStochastikZeichne")->isEnabled());
    n->setText(QStringLiteral("500"));
    EXPECT_TRUE(finde<QPushButton>("BitBtnStochastikZeichne")->isEnabled());
    n->setText(QStringLiteral("1"));
    EXPECT_EQ(finde<TSpinEdit>("SpinEditBinomialK2")->value(), 1);
    EXPECT_EQ(finde<QLabel>("LabelBinomialK2")->text(), QStringLiteral("k2: 0 bis 1"));

    auto* m = finde<TSpinEdit>("SpinEditHypergeometrischM");
    m->setText(QStringLiteral("10"));
    EXPECT_EQ(finde<QLabel>("LabelHyperGeometrischS")->text(), QStringLiteral("Anzahl schwarze Kugeln s (1 bis 9)"));
    EXPECT_EQ(finde<TSpinEdit>("SpinEditHypergeometrischN")->maxValue(), 9);

    // A probability bar moved by the user writes its value; one moved by
    // a task does not.
    finde<QScrollBar>("ScrollBarGeoNegInvers")->setValue(7);
    EXPECT_EQ(text("LabeledEditGeoNegInvers"), QStringLiteral("0,07"));

    // The Poisson mean: nothing while typing, one message on leaving an
    // unreadable text; the draw rule reads the last computed mean.
    eintrag("PoissonVerteilung")->trigger();
    auto* mue = finde<TLabeledEdit>("LabeledEditPoissonErwartung")->edit();
    mue->setText(QString());
    for (const QString& t : {QStringLiteral("-"), QStringLiteral("2*")}) {
        mue->setText(t);
        emit mue->textEdited(t);
    }
    EXPECT_TRUE(recorder.meldungen.empty());
    emit mue->editingFinished();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Ungültige Eingabe beim Erwartungswert"});
    // A number beyond the range is a number: the range message.
    mue->setText(QStringLiteral("1E-4940"));
    emit mue->editingFinished();
    EXPECT_EQ(recorder.meldungen.back(), "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.");
    mue->setText(QStringLiteral("60"));
    berechne();
    EXPECT_FALSE(finde<QPushButton>("BitBtnStochastikZeichne")->isEnabled());
    mue->setText(QStringLiteral("4"));
    berechne();
    EXPECT_TRUE(finde<QPushButton>("BitBtnStochastikZeichne")->isEnabled());
    EXPECT_EQ(memo("MemoDiskretErgebnis")[3], QStringLiteral("Maximalstelle:\t\t3 und 4"));
}

} // namespace

}  // namespace test_stochastikTabTest
