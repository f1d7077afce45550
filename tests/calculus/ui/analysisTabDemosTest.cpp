// The analysis tab's items with a parameter, the limit, value pairs, curve
// families and the Newton and secant demonstrations, driven by object
// names through the tab and the plotter window.

#include "analysisTabFixture.h"

#include "calculus/analysisPlotterPartner.h"
#include "core/Utils.h"
#include "plotter/graphElemente.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace test_analysisTabDemosTest {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Counts the graphs of one kind in the plotter's list. An entry that is no TTermTreeGraph makes
// the cast yield nullptr and is passed over, so the result can be smaller than graphListe.count().
int graphenDerArt(TFormPlotter2D& p, TAlgorithmenArt art)
{
    int n = 0;
    for (int i = 0; i < p.graphListe.count(); ++i)
        if (auto* g = dynamic_cast<TTermTreeGraph*>(p.graphListe.getElemN(i)))
            n += g->algorithmenArt == art ? 1 : 0;
    return n;
}

} // namespace

// Adds to the base fixture the partner between plotter and analysis object, and a tab that is
// shown. Newton steps, scroll bars and mouse drags act in the plotter window and not in the tab,
// hence the second set of lookup helpers on the plotter.
class AnalysisDemoTest : public AnalysisTabTest {
protected:
    void SetUp() override
    {
        // The base comes first: it installs the recorder and connects the tab with methoden and
        // the plotter.
        AnalysisTabTest::SetUp();
        // As the program does: the plotter reaches the analysis object
        // through its partner.
        plotter.partnerSetzen(&partner);
        tab.show();
    }
    void TearDown() override
    {
        tab.hide();
        // The partner is a member of this derived class and is destroyed before the base's
        // plotter. Detaching it here keeps the plotter from holding a pointer to a dead object.
        plotter.partnerSetzen(nullptr);
        AnalysisTabTest::TearDown();
    }
    // Base members are constructed before this one, so methoden already exists when the partner is
    // given it.
    TAnalysisPlotterPartner partner{methoden, nullptr};
    template <class T>
    T* imPlotter(const char* name)
    {
        return plotter.findChild<T*>(QLatin1String(name));
    }
    // Reads a labelled edit of the plotter. A wrong object name yields "<fehlt>", which fails the
    // comparison with a readable text instead of dereferencing nullptr.
    std::string plotterFeld(const char* name)
    {
        auto* e = imPlotter<TLabeledEdit>(name);
        return e != nullptr ? e->text().toStdString() : std::string("<fehlt>");
    }
    // Fills the value pair grid: the left text goes to column 0, the right one to column 1, and
    // pair r to row r + 1, because row 0 is not a pair. Three pairs thus occupy rows 1 to 3. The
    // texts are passed unchecked, so a test can also enter an empty or bad cell.
    void werte(const std::vector<std::pair<const char*, const char*>>& paare)
    {
        tab.SpinEditWertepaare->setValue(static_cast<int>(paare.size()));
        // The change handler is called by hand, so the tab has taken up the new number of pairs
        // before the cells are written.
        tab.SpinEditWertepaareChange();
        for (int r = 0; r < static_cast<int>(paare.size()); ++r) {
            gitter("StringGridWertepaare")->setCells(0, r + 1, QString::fromUtf8(paare[static_cast<std::size_t>(r)].first));
            gitter("StringGridWertepaare")->setCells(1, r + 1, QString::fromUtf8(paare[static_cast<std::size_t>(r)].second));
        }
    }
};

// Checks: 3^2+1 = 10 for the limit; x^2-a is zero at sqrt(a) and -sqrt(a). The curve discussion
// writes nothing to the result memo, its findings stand in the solution memo.
TEST_F(AnalysisDemoTest, EachItemComputesOrDraws)
{
    const struct {
        const char* item;
        const char* term;
        const char* knopf;
        std::vector<std::string> memo;
    } faelle[] = {
        {"Grenzwert", "x^2+1", "BitBtnAnalysisBerechne", {"Der Grenzwert für x gegen 3 ist 10"}},
        {"NullstellenmitParameter", "x^2-a", "BitBtnAnalysisBerechne",
         {"Folgende 2 Nullstellen wurden ermittelt:", "sqrt(a)", "-sqrt(a)"}},
        {"FunktionsuntersuchungParameter", "x^3-3*x+a", "BitBtnAnalysisBerechne", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.item);
        recorder.meldungen.clear();
        menuePunkt(f.item);
        tippen("LabeledEditFunktion", f.term);
        // Typed for each item, though only the limit row expects the 3 in its result.
        tippen("EditGrenzwert", "3");
        klick(f.knopf);
        EXPECT_THAT(recorder.meldungen, IsEmpty());
        EXPECT_EQ(zeilen("MemoAnalysisErgebnisse"), f.memo);
    }
    // Relies on the curve discussion being the last row of the table, as its solution memo is
    // still showing. The derivative 3*x^2-3 vanishes at -1, where the second derivative is -6 and
    // the value is -1+3+a = 2+a.
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), ::testing::Contains("(-1;2+a) - Hochpunkt"));

    // Drawing with a parameter asks for its value.
    menuePunkt("NullstellenmitParameter");
    tippen("LabeledEditFunktion", "x^2-a");
    plotter.alleGraphenLoeschen();
    // The answer has to be queued before the click, because the recorder gives it in place of the
    // input dialog. With a = 4 the zeros are -2 and 2.
    recorder.eingabeAntworten = {std::string("4")};
    klick("BitBtnAnalysisZeichne");
    ASSERT_EQ(recorder.eingaben.size(), 1u);
    EXPECT_EQ(recorder.eingaben[0].titel, "Geben Sie einen Wert für den Parameter ein");
    EXPECT_EQ(recorder.eingaben[0].frage, "a=");
    EXPECT_EQ(plotter.graphListe.count(), 1);
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"),
                ::testing::IsSupersetOf({"Mit dem Parameterwert 4 ergibt/ergeben sich folgende Nullstelle/n:", "-2", "2"}));

    recorder.eingabeAntworten = {std::string("vier")};
    klick("BitBtnAnalysisZeichne");
    // Messages pile up here without being cleared, so just the last one is compared.
    EXPECT_EQ(recorder.meldungen.back(), "Ungültige Eingabe");
    // an unknown function is named, as in every number field
    recorder.eingabeAntworten = {std::string("lg(2)")};
    klick("BitBtnAnalysisZeichne");
    EXPECT_EQ(recorder.meldungen.back(), "Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt");
}

// Newton's method for x^2-2 from 1: 1-(-1)/2 = 1,5 is there as soon as the drawing is made, and
// each click applies the next step, first 1,5-0,25/3 = 1,41666666666667.
TEST_F(AnalysisDemoTest, NewtonStepsOnWeiter)
{
    menuePunkt("Newton");
    tippen("LabeledEditFunktion", "x^2-2");
    tippen("LabeledEditStelle", "1");
    klick("BitBtnAnalysisZeichne");
    ASSERT_THAT(recorder.meldungen, IsEmpty());
    auto* weiter = imPlotter<QPushButton>("BitBtnNewtonWeiter");
    ASSERT_TRUE(weiter->isEnabled());
    EXPECT_TRUE(imPlotter<QGroupBox>("GroupBoxNewton")->isVisibleTo(&plotter));
    EXPECT_EQ(plotterFeld("LabeledEditNewton"), "1,5");
    const char* soll[] = {"1,41666666666667", "1,41421568627451", "1,41421356237469"};
    for (const char* s : soll) {
        weiter->click();
        EXPECT_EQ(plotterFeld("LabeledEditNewton"), s);
    }
    // Three more steps leave a single demonstration graph.
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::newtonDemo), 1);
    // Each step is one step back.
    EXPECT_GE(plotter.rueckSchritte(), 3);
}

// The parameter runs from -2 to 2 in steps of 1, which gives five members at bar positions 0 to 4.
// Position k stands for a = -2+k, so position 3 shows 1.
TEST_F(AnalysisDemoTest, FamilyBarsSingleAndTogether)
{
    menuePunkt("PlotterKurvenschar");
    tippen("LabeledEditFunktionSchar", "a*x^2");
    parameterZeile("-2", "2", "1");
    klick("BitBtnAnalysisZeichne");
    ASSERT_THAT(recorder.meldungen, IsEmpty());
    EXPECT_EQ(zelle("StringGridParameter", 0, 1), "a");
    auto* leiste = imPlotter<QScrollBar>("ScrollBarSchar1");
    EXPECT_EQ(leiste->maximum(), 4);
    EXPECT_TRUE(imPlotter<QGroupBox>("GroupBoxSchar1")->isVisibleTo(&plotter));
    EXPECT_EQ(imPlotter<QGroupBox>("GroupBoxSchar1")->title().toStdString(), "Parameter a ändern");
    EXPECT_FALSE(imPlotter<QGroupBox>("GroupBoxKorrelationAbweichung")->isVisibleTo(&plotter));
    EXPECT_EQ(plotterFeld("LabeledEditKurvenschar"), "a*x^2");
    EXPECT_EQ(imPlotter<QLineEdit>("EditSchar1")->text().toStdString(), "-2");

    // "Alle zusammen" (the default): the members accumulate, one step back
    // each.
    const int schritte = plotter.rueckSchritte();
    leiste->setValue(1);
    leiste->setValue(3);
    // Positions 0, 1 and 3 have been visited. Jumping over position 2 adds no member for it.
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::schar), 3);
    EXPECT_EQ(plotter.rueckSchritte(), schritte + 2);
    EXPECT_EQ(imPlotter<QLineEdit>("EditSchar1")->text().toStdString(), "1");
    EXPECT_EQ(plotterFeld("LabeledEditGleichung"), "a*x^2 (Scharkurve)");

    // "Einzeln": each move replaces the member.
    klick("RadioButtonEinzelneScharkurven");
    leiste->setValue(4);
    // The three accumulated members are gone as well, not just the latest one.
    EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::schar), 1);
}

TEST_F(AnalysisDemoTest, FittingShowsDeviationAndCorrelation)
{
    menuePunkt("Anpassungskurve");
    tippen("LabeledEditFunktionSchar", "a*x");
    parameterZeile("0", "4", "1");
    // All three points lie on y = 2*x. For a = 0 the squared deviations add up to 0+4+16 = 20; bar
    // position 2 means a = 2, and the deviation falls to 0.
    werte({{"0", "0"}, {"1", "2"}, {"2", "4"}});
    klick("BitBtnAnalysisZeichne");
    ASSERT_THAT(recorder.meldungen, IsEmpty());
    EXPECT_TRUE(imPlotter<QGroupBox>("GroupBoxKorrelationAbweichung")->isVisibleTo(&plotter));
    // a = 0: the member is the x-axis, without spread: correlation 1.
    EXPECT_EQ(plotterFeld("LabeledEditAbweichungen"), "20");
    EXPECT_EQ(plotterFeld("LabeledEditKorrelation"), "1");
    imPlotter<QScrollBar>("ScrollBarSchar1")->setValue(2);
    EXPECT_EQ(plotterFeld("LabeledEditAbweichungen"), "0");
    EXPECT_EQ(plotterFeld("LabeledEditKorrelation"), "1");
}

// For x^2 the slope between x and 1 is (x^2-1)/(x-1) = x+1: 4 at the start with x = 3, and close
// to 2 when the secant turns into the tangent.
TEST_F(AnalysisDemoTest, SecantDraggedOntoTheOtherEndBecomesTheTangent)
{
    menuePunkt("SekanteTangente");
    tippen("LabeledEditFunktion", "x^2");
    tippen("LabeledEditSekante1", "1");
    tippen("LabeledEditSekante2", "3");
    klick("BitBtnAnalysisZeichne");
    ASSERT_THAT(recorder.meldungen, IsEmpty());
    EXPECT_TRUE(imPlotter<QRadioButton>("RadioButtonZiehen")->isChecked());
    EXPECT_EQ(plotter.mausmodus, TMausModus::sekanteZiehenBereit);
    EXPECT_EQ(plotter.EditMeldung->text().toStdString(), "Steigung der Sekante = (y1-y2)/(x1-x2) = 4");

    const TDrawTermtree& v = plotter.ansicht();
    // Mouse events take pixels, so curve points are converted through the plotter's current view.
    const auto px = [&](long double x) { return v.xKoordinateToXPixel(x); };
    const auto py = [&](long double y) { return v.yKoordinateToYPixel(y); };
    // Grip the end at 3 and move it along the curve towards the end at 1,
    // pixel by pixel.
    plotter.Image2DMouseDown(Qt::LeftButton, px(3), py(9));
    // Without a gripped end the moves below would prove nothing, so the test stops here.
    ASSERT_EQ(plotter.mausmodus, TMausModus::sekanteZiehenAktiv);
    // The loop stops at the first message, since the drag ends there. The bound px(1) keeps it
    // finite if no message comes.
    for (int x = px(3) - 1; x >= px(1) && recorder.meldungen.empty(); --x) {
        const long double xk = v.xPixelToXKoordinate(x);
        plotter.Image2DMouseMove(Qt::LeftButton, x, py(xk * xk));
        // One sample on the way. The pixel seldom lies exactly on 2, so the expected slope uses
        // the coordinate xk that belongs to the pixel.
        if (x == px(2)) {
            EXPECT_EQ(graphenDerArt(plotter, TAlgorithmenArt::sekanteZiehen), 1);
            EXPECT_EQ(plotter.EditMeldung->text().toStdString(),
                      "Steigung der Sekante = (y1-y2)/(x1-x2) = " + floatToDezimalStr(xk + 1));
        }
    }
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die Sekante ist (fast) zu einer Tangente geworden"));
    EXPECT_EQ(plotter.mausmodus, TMausModus::nichts);
    EXPECT_TRUE(imPlotter<QRadioButton>("RadioButtonKeineAktion")->isChecked());
}

TEST_F(AnalysisDemoTest, ValuePairGridFilesAndBadCell)
{
    QTemporaryDir dir;
    const std::string datei = (dir.path() + QStringLiteral("/w.wrt")).toStdString();
    int dialoge = 0;
    // Replaces the file dialog. Saving and opening get the same path, and the counter shows
    // whether a dialog was asked for.
    tab.wertepaarDateiWahl = [&](bool) {
        ++dialoge;
        return std::optional<std::string>(datei);
    };
    menuePunkt("PlotterfxWertepaare");
    werte({{"1", "2"}, {"2", ""}, {"3", "4"}});
    klick("BitBtnWertepaareSpeichern");
    EXPECT_THAT(recorder.meldungen, ElementsAre("Ungültige Eingabe im Feld(2;2) - 2. Zeile und 2. Spalte -"));
    // The bad cell is found before a file is chosen. The message counts columns from 1, while the
    // grid's currentColumn() starts at 0, so column 2 is index 1 there.
    EXPECT_EQ(dialoge, 0);
    EXPECT_EQ(gitter("StringGridWertepaare")->currentRow(), 2);
    EXPECT_EQ(gitter("StringGridWertepaare")->currentColumn(), 1);

    recorder.meldungen.clear();
    werte({{"1", "2"}, {"2,5", "sqrt(2)"}, {"-3", "4"}});
    klick("BitBtnWertepaareSpeichern");
    EXPECT_EQ(dialoge, 1);
    klick("BitBtnWertePaareLoeschen");
    EXPECT_EQ(zelle("StringGridWertepaare", 0, 2), "");
    // Shrinks the grid to two pairs, so that the value 3 below can only come from the file.
    tab.SpinEditWertepaare->setValue(2);
    tab.SpinEditWertepaareChange();
    klick("BitBtnWertePaareOeffnen");
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    EXPECT_EQ(tab.SpinEditWertepaare->value(), 3);
    EXPECT_EQ(zelle("StringGridWertepaare", 0, 2), "2,5");
    EXPECT_EQ(zelle("StringGridWertepaare", 1, 2), "sqrt(2)");
    EXPECT_EQ(zelle("StringGridWertepaare", 0, 3), "-3");

    // Only the pairs, as points.
    tab.RadioButtonWertePaare->click();
    plotter.alleGraphenLoeschen();
    klick("BitBtnAnalysisZeichne");
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    // The three pairs form one entry of the graph list.
    EXPECT_EQ(plotter.graphListe.count(), 1);
}

}  // namespace test_analysisTabDemosTest
