// The binomial and sign tests of tab Stochastik II drawn in the
// demonstration window: "Berechne-Zeichne" on the tab opens the window
// with the regions, the type-2 table and the coloured histogram, and the
// window's two scroll bars recompute the test live. Controls are found by
// objectName; the drawing is read from the window's picture.

#include "stochastics/ui/stochastikFormular.h"

#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastikTabHilfen.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace test_testAnzeigeTest {

namespace {

class TestAnzeigeTest : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        form = std::make_unique<TFormStochastik>();
        FormStochastik = form.get();
        tab.statistikSetzen(&statistik);
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
        // Every histogram asks the scale once: that counts the drawings.
        auto stufe = form->zeichnung().maximaleWr;
        form->zeichnung().maximaleWr = [this, stufe] {
            ++zeichnungen;
            return stufe();
        };
    }
    void TearDown() override
    {
        FormStochastik = nullptr;
        StochastikTabFixture::TearDown();
    }
    QWidget& seite() override { return tab; }

    template <class T>
    T* fenster(const char* name)
    {
        T* c = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString fensterText(const char* name) { return fenster<TLabeledEdit>(name)->text(); }

    // A binomial test typed on the tab, then "Berechne-Zeichne".
    void binomialTestZeichnen(const char* eintrag, int n, const char* p, const char* niveau)
    {
        menue.findChild<QAction*>(QLatin1String(eintrag))->trigger();
        spin("SpinEditAnzversucheBinomialTest", n);
        tippen("LabeledEditBinomialtestErfolg", QString::fromUtf8(p));
        tippen("LabeledEditSignifikanzNiveauTest", QString::fromUtf8(niveau));
        finde<QPushButton>("BitBtnStatistikZeichne")->click();
    }

    // The fill colour of bar k among positions 0 ... N.
    TColor balken(int k, int anzahl)
    {
        const TImage& b = form->bild();
        const double u = (b.width() - 30.0) / (anzahl + 2);
        const int mitte = static_cast<int>(std::lround(u * (k + 1))) + 30;
        return b.canvas.pixel(mitte, b.height() - 23);
    }
    // Whether exactly the bars of [von; bis] of B(N; p) have the colour;
    // a bar of less than 1 % is too thin to show its fill.
    void nurGefaerbt(int von, int bis, int anzahl, TColor farbe, long double p = 0.5L)
    {
        for (int k = 0; k <= anzahl; ++k) {
            const TColor c = balken(k, anzahl);
            if (k >= von && k <= bis) {
                if (stochastik.binomialBereichsWahrscheinlichkeit(anzahl, k, k, p) >= 0.01L) {
                    EXPECT_EQ(c, farbe) << k;
                }
            } else {
                EXPECT_NE(c, farbe) << k;
            }
        }
    }

    std::unique_ptr<TFormStochastik> form;
    TStatistikMethoden statistik;
    TStochastikMethoden stochastik;
    TCalculator1Statistik aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    TStatistikTab tab{umgebung};
    int zeichnungen = 0;
};

TEST_F(TestAnzeigeTest, BerechneZeichneShowsTheRegionsTheTableAndTheRedRejectionRegion)
{
    // B(20; 0,5), right-sided at 0,05: P(X >= 15) = 0,0207, P(X >= 14) = 0,0577.
    binomialTestZeichnen("RechtseinseitigBinomial", 20, "0,5", "0,05");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxBinTest")->isVisibleTo(form.get()));
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxGroessteWr")->isVisibleTo(form.get()));
    EXPECT_FALSE(fenster<QGroupBox>("GroupBoxBinomial")->isVisibleTo(form.get()));
    EXPECT_EQ(fensterText("LabeledEditBinTestAblehnung"), QStringLiteral("Ablehnungsbereich: [15;20]"));
    EXPECT_EQ(fensterText("LabeledEditBinTestAnnahme"), QStringLiteral("Annahmebereich: [0;14]"));
    EXPECT_EQ(fensterText("LabeledEditBinTestFehlerArt1"), text("LabeledEditFehlerArt1"));
    EXPECT_EQ(fensterText("LabeledEditBinTestVersuche"), QStringLiteral("20"));
    EXPECT_EQ(fensterText("LabeledEditBinTestErfolg"), QStringLiteral("0,5"));
    EXPECT_EQ(fenster<QScrollBar>("ScrollBarBinTestVersuche")->value(), 20);
    EXPECT_EQ(fenster<QScrollBar>("ScrollBarBinTestErfolg")->value(), 50);
    // The window's type-2 table is the tab's.
    auto* fensterGitter = fenster<TStringGrid>("StringGridFehlerArt2");
    auto* tabGitter = finde<TStringGrid>("StringGridFehlerArt2");
    EXPECT_EQ(fensterGitter->cells(0, 0), QStringLiteral("Tatsächliches p"));
    for (int z = 0; z < 12; ++z)
        for (int s = 0; s < 2; ++s)
            EXPECT_EQ(fensterGitter->cells(s, z), tabGitter->cells(s, z)) << s << "," << z;
    zellenLesbar(*fensterGitter);
    nurGefaerbt(15, 20, 20, clRed);
    // The zoom redraws the same region.
    EXPECT_TRUE(fenster<QToolButton>("SpeedButtonKleiner")->isVisible());
    fenster<QToolButton>("SpeedButtonKleiner")->click();
    EXPECT_EQ(form->bild().width(), 780);
    nurGefaerbt(15, 20, 20, clRed);

    // The acceptance region in green.
    tab.RadioButtonAnnahmebereich->click();
    finde<QPushButton>("BitBtnStatistikZeichne")->click();
    nurGefaerbt(0, 14, 20, clGreen);

    // Another task of the tab takes the window's test controls away.
    menue.findChild<QAction*>(QStringLiteral("TestenmitBayes"))->trigger();
    EXPECT_FALSE(fenster<QGroupBox>("GroupBoxBinTest")->isVisibleTo(form.get()));
    EXPECT_FALSE(fenster<QGroupBox>("GroupBoxGroessteWr")->isVisibleTo(form.get()));
}

TEST_F(TestAnzeigeTest, TheScrollBarsRecomputeTheTestOnceAndLive)
{
    binomialTestZeichnen("ZweiseitigBinomial", 100, "0,5", "0,05");
    EXPECT_EQ(fensterText("LabeledEditBinTestAblehnung"), QStringLiteral("Ablehnungsbereich: [0;39] und [61;100]"));
    QScrollBar* versuche = fenster<QScrollBar>("ScrollBarBinTestVersuche");
    QScrollBar* erfolg = fenster<QScrollBar>("ScrollBarBinTestErfolg");

    struct Fall {
        const char* eintrag;
        int n;
        int p;
        const char* ablehnung;
        const char* annahme;
    };
    // Moved by one step from the position of the tab's test (n = 20 or
    // p = 0,5); expected bounds from B(n; p) at 0,05.
    const Fall faelle[] = {
        // P(X >= 15) = 0,0370 for n = 21 (P(X >= 14) = 0,0946).
        {"RechtseinseitigBinomial", 21, 50, "Ablehnungsbereich: [15;21]", "Annahmebereich: [0;14]"},
        // B(20; 0,49): P(X <= 5) = 0,0238, P(X <= 6) = 0,0662.
        {"LinkseinseitigBinomial", 20, 49, "Ablehnungsbereich: [0;5]", "Annahmebereich: [6;20]"},
        // n = 19: P(X <= 4) = 0,0096, P(X <= 5) = 0,0318 at 0,025 per tail.
        {"ZweiseitigBinomial", 19, 50, "Ablehnungsbereich: [0;4] und [15;19]", "Annahmebereich: [5;14]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        binomialTestZeichnen(f.eintrag, 20, "0,5", "0,05");
        zeichnungen = 0;
        if (f.n != 20)
            versuche->triggerAction(f.n > 20 ? QAbstractSlider::SliderSingleStepAdd
                                             : QAbstractSlider::SliderSingleStepSub);
        else
            erfolg->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(zeichnungen, 1);
        EXPECT_EQ(stochastik.anzVersucheBinomial, f.n);
        EXPECT_EQ(std::lround(stochastik.wahrscheinlichkeit * 100), f.p);
        EXPECT_EQ(fensterText("LabeledEditBinTestAblehnung"), QString::fromUtf8(f.ablehnung));
        EXPECT_EQ(fensterText("LabeledEditBinTestAnnahme"), QString::fromUtf8(f.annahme));
        // The type-2 table follows: at p' = 1 only the left-sided test's
        // acceptance region (which ends at n) has probability 1.
        EXPECT_EQ(fenster<TStringGrid>("StringGridFehlerArt2")->cells(1, 11),
                  QString::fromUtf8(f.eintrag[0] == 'L' ? "1" : "0"));
    }
    EXPECT_EQ(fensterText("LabeledEditBinTestVersuche"), QStringLiteral("19"));

    // A position set from code runs nothing.
    zeichnungen = 0;
    versuche->setValue(40);
    EXPECT_EQ(zeichnungen, 0);
}

TEST_F(TestAnzeigeTest, ARegionThatAppearsUnderTheScrollBarIsDrawn)
{
    // B(2; 0,5): P(X = 2) = 0,25 > 0,05, no rejection region.
    binomialTestZeichnen("RechtseinseitigBinomial", 2, "0,5", "0,05");
    EXPECT_EQ(fensterText("LabeledEditBinTestAblehnung"), QStringLiteral("Es existiert kein Ablehnungsbereich"));
    EXPECT_EQ(fensterText("LabeledEditBinTestFehlerArt1"), QStringLiteral("0"));
    EXPECT_FALSE(statistik.ablehnungVorhanden);
    EXPECT_FALSE(fenster<QToolButton>("SpeedButtonKleiner")->isVisible());
    zeichnungen = 0;
    QScrollBar* versuche = fenster<QScrollBar>("ScrollBarBinTestVersuche");
    versuche->triggerAction(QAbstractSlider::SliderPageStepAdd); // n = 12
    const int n = versuche->value();
    ASSERT_GT(n, 5);
    const int R = stochastik.grenzeRechterBereichBinomial(n, 0.5L, 0.05L);
    EXPECT_EQ(fensterText("LabeledEditBinTestAblehnung"),
              QStringLiteral("Ablehnungsbereich: [%1;%2]").arg(R).arg(n));
    EXPECT_TRUE(statistik.ablehnungVorhanden);
    EXPECT_EQ(zeichnungen, 1);
    nurGefaerbt(R, n, n, clRed);
}

TEST_F(TestAnzeigeTest, TheSignTestDrawsItsRegionWithoutTheTestGroup)
{
    menue.findChild<QAction*>(QStringLiteral("RechtseinseitigVorzeichen"))->trigger();
    tippen("LabeledEditSignifikanzNiveauTest", QStringLiteral("0,05"));
    tippen("LabeledEditVorzeichen", QStringLiteral("10"));
    tippen("LabeledEditVorzeichenPlus", QStringLiteral("10"));
    finde<QPushButton>("BitBtnStatistikZeichne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(fenster<QGroupBox>("GroupBoxBinTest")->isVisibleTo(form.get()));
    // B(10; 0,5): P(X >= 9) = 0,0107 <= 0,05 < P(X >= 8) = 0,0547.
    nurGefaerbt(9, 10, 10, clRed);
    fenster<QToolButton>("SpeedButtonKleiner")->click();
    nurGefaerbt(9, 10, 10, clRed);
}

} // namespace

}  // namespace test_testAnzeigeTest
