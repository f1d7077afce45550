// The demonstration window driven from tab Stochastik I as a user drives
// it: "Berechne-Zeichne" opens it with the histogram, then its scroll bars,
// radio buttons, spin edits, zoom, print and copy. Controls are found by
// objectName; the drawing is read from the window's picture.

#include "stochastics/ui/stochastikFormular.h"

#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "tests/platform/ui/qtAnwendung.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastics/ui/stochastikTab.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>

namespace test_stochastikFormularTest {

namespace {

struct TUmgebung : TTabUmgebung {
    void tabAktivieren(QWidget*) override {}
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override {}
    void alleRegelListenLoeschen() override {}
    void eingabeFehlerSetzen(bool) override {}
};

class StochastikFormularTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        form = std::make_unique<TFormStochastik>();
        FormStochastik = form.get();
        form->stochastikRoutine = true;
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
        // Every histogram asks the scale once: that counts the redraws.
        auto stufe = form->zeichnung().maximaleWr;
        form->zeichnung().maximaleWr = [this, stufe] {
            ++zeichnungen;
            return stufe();
        };
    }
    void TearDown() override
    {
        FormStochastik = nullptr;
        installiereDienste(vorher);
    }

    template <class T>
    T* im(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    template <class T>
    T* fenster(const char* name) { return im<T>(*form, name); }

    void waehlen(const char* eintrag) { menue.findChild<QAction*>(QLatin1String(eintrag))->trigger(); }
    void zeichnen() { im<QPushButton>(tab, "BitBtnStochastikZeichne")->click(); }

    // Binomial n, k1, k2, p typed on the tab, then "Berechne-Zeichne".
    void binomialZeichnen(int n, int k1, int k2, const char* p)
    {
        waehlen("Binomialverteilung");
        im<TSpinEdit>(tab, "SpinEditBinomialAnzVersuche")->setValue(n);
        im<TSpinEdit>(tab, "SpinEditBinomialK1")->setValue(k1);
        im<TSpinEdit>(tab, "SpinEditBinomialK2")->setValue(k2);
        im<TLabeledEdit>(tab, "LabeledEditBinomialWahrscheinlichkeit")->setText(QString::fromUtf8(p));
        zeichnen();
    }

    // The fill colour of bar k among positions 0 ... N.
    TColor balken(int k, int anzahl)
    {
        const TImage& b = form->bild();
        const double u = (b.width() - 30.0) / (anzahl + 2);
        const int mitte = static_cast<int>(std::lround(u * (k + 1))) + 30;
        return b.canvas.pixel(mitte, b.height() - 23);
    }
    QString text(const char* name) { return fenster<TLabeledEdit>(name)->text(); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    std::unique_ptr<TFormStochastik> form;
    TUmgebung umgebung;
    TStochastikTab tab{umgebung};
    TStochastikMethoden stochastik;
    TCalculator1Stochastik aufgaben;
    QMenu menue;
    int zeichnungen = 0;
};

const TColor flaeche = farbeAlsRgb(stochastikFlaechenFarbe);

// The numbers under the horizontal axis end inside the picture: the last
// one ("100" near the right edge for 100 trials) is drawn whole.
TEST_F(StochastikFormularTest, LastAxisNumberIsWhole)
{
    for (const int n : {100, 60, 20}) {
        SCOPED_TRACE(n);
        binomialZeichnen(n, 0, 2, "0,5");
        // The band of the numbers, inside the picture's frame; the frame
        // itself stays whole beside them.
        const TImage& b = form->bild();
        const int rand = b.width() - 1;
        int rechtesteTinte = -1;
        for (int y = b.height() - 15; y < b.height() - 1; ++y) {
            EXPECT_NE(b.canvas.pixel(rand, y), flaeche) << y;
            for (int x = 1; x < rand; ++x)
                if (b.canvas.pixel(x, y) != flaeche)
                    rechtesteTinte = std::max(rechtesteTinte, x);
        }
        EXPECT_GT(rechtesteTinte, b.width() - 40);
        EXPECT_LT(rechtesteTinte, rand - 1);
    }
}

TEST_F(StochastikFormularTest, BerechneZeichneOpensTheWindowWithTheBinomialHistogram)
{
    binomialZeichnen(10, 3, 7, "0,5");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Stochastik-Demonstrationen"));
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxBinomial")->isVisible());
    EXPECT_EQ(fenster<QGroupBox>("GroupBoxBinomial")->title(), QStringLiteral("Binomialverteilung"));
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxSigmaUmgebung")->isVisible());
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxGroessteWr")->isVisible());
    // The largest bar (0,246) chose the level 0,25.
    EXPECT_TRUE(fenster<QRadioButton>("RadioButtonWr25")->isChecked());
    EXPECT_EQ(fenster<TLabeledEdit>("LabeledEditBinomialBereichwR")->editLabel()->text(), QStringLiteral("P(3 <= X <= 7)"));
    EXPECT_EQ(text("LabeledEditBinomialBereichwR"), QStringLiteral("0,890625"));
    EXPECT_EQ(text("LabeledEditErwartung"), QStringLiteral("5"));
    EXPECT_EQ(text("LabeledEditBinomialVersuche"), QStringLiteral("10"));
    EXPECT_EQ(text("LabeledEditBinomialErfolg"), QStringLiteral("0,5"));
    EXPECT_EQ(fenster<QScrollBar>("ScrollBarBinomialErfolg")->value(), 50);
    // (The outer bars are too low to show a fill.)
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(balken(k, 10), k >= 3 && k <= 7 ? clGreen : flaeche) << k;

    // A coarser level by hand redraws once with the new scale.
    zeichnungen = 0;
    fenster<QRadioButton>("RadioButtonWr100")->click();
    EXPECT_EQ(zeichnungen, 1);
    EXPECT_EQ(stochastik.maxp, 1);

    // Choosing a menu item ends the drawing: the window hides its groups.
    waehlen("Binomialverteilung");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxBinomial")->isHidden());
}

TEST_F(StochastikFormularTest, AScrollBarMovedByTheUserRedrawsOnceWithTheNewParameter)
{
    binomialZeichnen(10, 3, 7, "0,5");
    QScrollBar* versuche = fenster<QScrollBar>("ScrollBarBinomialVersuche");
    EXPECT_EQ(versuche->maximum(), 500);
    zeichnungen = 0;
    versuche->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(zeichnungen, 1);
    EXPECT_EQ(stochastik.anzVersucheBinomial, 11);
    EXPECT_EQ(text("LabeledEditBinomialVersuche"), QStringLiteral("11"));
    EXPECT_EQ(text("LabeledEditErwartung"), QStringLiteral("5,5"));
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(balken(k, 11), k >= 3 && k <= 7 ? clGreen : flaeche) << k;

    zeichnungen = 0;
    fenster<QScrollBar>("ScrollBarBinomialErfolg")->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(zeichnungen, 1);
    const long double p = stochastik.wahrscheinlichkeit;
    EXPECT_EQ(text("LabeledEditBinomialErfolg"), QString::fromStdString(festerZahlText(p, 2)));
    EXPECT_LT(p, 0.5L);

    // A position set from code runs nothing.
    zeichnungen = 0;
    versuche->setValue(40);
    EXPECT_EQ(zeichnungen, 0);
    EXPECT_EQ(stochastik.anzVersucheBinomial, 11);
}

TEST_F(StochastikFormularTest, SigmaEnvironmentsAndTheNormalApproximation)
{
    binomialZeichnen(100, 45, 55, "0,5");
    // Every environment's caption is shown whole within the group.
    for (const char* name : {"RadioButtonKeinSigma", "RadioButton1Sigma", "RadioButton2Sigma", "RadioButton3Sigma",
                             "RadioButton90", "RadioButton95", "RadioButton99"}) {
        SCOPED_TRACE(name);
        const QRadioButton* r = fenster<QRadioButton>(name);
        EXPECT_GE(r->width(), r->sizeHint().width());
    }
    fenster<QRadioButton>("RadioButton2Sigma")->click();
    EXPECT_EQ(stochastik.k1, 40);
    EXPECT_EQ(stochastik.k2, 60);
    EXPECT_EQ(fenster<TLabeledEdit>("LabeledEditBinomialBereichwR")->editLabel()->text(), QStringLiteral("P(40 <= X <= 60)"));
    EXPECT_EQ(balken(39, 100), flaeche);
    EXPECT_EQ(balken(40, 100), clGreen);
    EXPECT_EQ(balken(60, 100), clGreen);
    EXPECT_EQ(balken(61, 100), flaeche);

    // Back to the starting range.
    fenster<QRadioButton>("RadioButtonKeinSigma")->click();
    EXPECT_EQ(stochastik.k1, 45);
    EXPECT_EQ(balken(44, 100), flaeche);

    // The approximation: the density text in the information line, the
    // value with continuity correction, the curve in black over the bars.
    fenster<QRadioButton>("RadioButtonBinomialAnnaeherungJa")->click();
    EXPECT_TRUE(fenster<TLabeledEdit>("LabeledEditBinomialAnnaeherung")->isVisibleTo(form.get()));
    EXPECT_TRUE(fenster<QLineEdit>("EditInfo")->text().endsWith(QStringLiteral("*e^(-(x-50)^2/50)")));
    const double naeherung = std::stod(text("LabeledEditBinomialAnnaeherung").replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
    EXPECT_NEAR(naeherung, 0.7287, 0.001);
    const TImage& b = form->bild();
    const int mitte = static_cast<int>(std::lround((b.width() - 30.0) / 102 * 51)) + 30;
    int schwarz = 0;
    for (int y = 5; y < b.height() - 30; ++y)
        schwarz += b.canvas.pixel(mitte + 1, y) == clBlack ? 1 : 0;
    EXPECT_GE(schwarz, 1);
    fenster<QRadioButton>("RadioButtonBinomialAnnaeherungNein")->click();
    EXPECT_TRUE(fenster<QLineEdit>("EditInfo")->text().isEmpty());

    // With p = 0 or 1 sigma is 0 and there is no bell curve to write or
    // draw: the density text was "INF*e^(-x^2/0)".
    for (const char* p : {"0", "1"}) {
        SCOPED_TRACE(p);
        fenster<QRadioButton>("RadioButtonBinomialAnnaeherungJa")->click();
        binomialZeichnen(10, 0, 10, p);
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(fenster<QLineEdit>("EditInfo")->text(), QStringLiteral("Annäherung durch die Normalverteilung nur für sigma>0"));
        EXPECT_EQ(text("LabeledEditBinomialAnnaeherung"), QStringLiteral("1"));
        EXPECT_EQ(text("LabeledEditBinomialBereichwR"), QStringLiteral("1"));
        fenster<QRadioButton>("RadioButtonBinomialAnnaeherungNein")->click();
    }
    binomialZeichnen(100, 45, 55, "0,5");

    // With sigma <= 3 an environment falls back to the starting range.
    binomialZeichnen(30, 10, 12, "0,5");
    fenster<QRadioButton>("RadioButton1Sigma")->click();
    EXPECT_TRUE(fenster<QRadioButton>("RadioButtonKeinSigma")->isChecked());
    EXPECT_EQ(stochastik.k1, 10);
    EXPECT_EQ(stochastik.k2, 12);
}

TEST_F(StochastikFormularTest, HypergeometricSpinEditsKeepTheirLimits)
{
    waehlen("HypergeometrischeVerteilung");
    zeichnen();
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxHypergeometrisch")->isVisible());
    TSpinEdit* m = fenster<TSpinEdit>("SpinEditHypergeometrischM");
    m->setValue(150);
    EXPECT_EQ(fenster<TSpinEdit>("SpinEditHypergeometrischS")->maxValue(), 100);
    EXPECT_EQ(fenster<QLabel>("LabelHypergeometrischS")->text(), QStringLiteral("Anzahl s der schwarzen Kugeln (1 bis 100)"));
    EXPECT_EQ(fenster<QLabel>("LabelHypergeometrischN")->text(), QStringLiteral("Anzahl n der Ziehungen (1 bis 149)"));
    EXPECT_EQ(stochastik.hypergeometrischM, 150);
    fenster<TSpinEdit>("SpinEditHypergeometrischS")->setValue(40);
    fenster<TSpinEdit>("SpinEditHypergeometrischN")->setValue(30);
    zeichnungen = 0;
    m->setValue(10);
    EXPECT_EQ(fenster<TSpinEdit>("SpinEditHypergeometrischS")->value(), 9);
    EXPECT_EQ(fenster<TSpinEdit>("SpinEditHypergeometrischN")->value(), 9);
    EXPECT_EQ(stochastik.hypergeometrischS, 9);
    EXPECT_EQ(zeichnungen, 3); // S, N and M each redraw
    // A text that is no whole number is ignored until it is valid.
    zeichnungen = 0;
    m->setText(QStringLiteral("1x"));
    EXPECT_EQ(zeichnungen, 0);
    EXPECT_EQ(stochastik.hypergeometrischM, 10);
}

TEST_F(StochastikFormularTest, GeometricTextsAndTheInverse)
{
    waehlen("GeometrischeVerteilung");
    im<TLabeledEdit>(tab, "LabeledEditGeoNegWahrscheinlichkeit")->setText(QStringLiteral("0,5"));
    im<TSpinEdit>(tab, "SpinEditGeoNegK1")->setValue(2);
    im<TSpinEdit>(tab, "SpinEditGeoNegK2")->setValue(3);
    zeichnen();
    EXPECT_EQ(fenster<QLineEdit>("EditGeoNegK")->text(), QStringLiteral("P(2<=X<=3)=0,375"));
    EXPECT_EQ(fenster<QLineEdit>("EditGeoNegGroesserK")->text(), QStringLiteral("P(X>3)=0,125"));
    EXPECT_EQ(fenster<QLineEdit>("EditGeoNegKleinerK")->text(), QStringLiteral("P(X<2)=0,5"));
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxGeoNegDichtefunktion")->isVisible());
    EXPECT_TRUE(fenster<QRadioButton>("RadioButtonWr50")->isChecked());

    waehlen("GeometrischeVerteilunginvers");
    im<TLabeledEdit>(tab, "LabeledEditGeoNegWahrscheinlichkeit")->setText(QStringLiteral("0,5"));
    im<TLabeledEdit>(tab, "LabeledEditGeoNegInvers")->setText(QStringLiteral("0,9"));
    zeichnen();
    EXPECT_EQ(fenster<QLineEdit>("EditDiskretInvers")->text(), QStringLiteral("P(X <= 3) <= 0,9 und P(X <= 4) >= 0,9"));
    EXPECT_EQ(fenster<QScrollBar>("ScrollBarDiskretInversBereichsWr")->value(), 90);
}

// The window's inverse bounds are those of the tab: decided on the typed
// p and level, and on a scroll bar's hundredths after a scroll. A level
// 10^(-22) below P(X <= 2) = 0,75 (p = 0,5) has the bound 1, though its
// 80-bit value is 0,75.
TEST_F(StochastikFormularTest, InverseBoundsOfTheWindowAreTheTabsOnTypedNumbers)
{
    const QString eins = QStringLiteral("P(X <= 1) <= 0,75 und P(X <= 2) >= 0,75");
    const QString zwei = QStringLiteral("P(X <= 2) <= 0,75 und P(X <= 3) >= 0,75");
    waehlen("GeometrischeVerteilunginvers");
    im<TLabeledEdit>(tab, "LabeledEditGeoNegWahrscheinlichkeit")->setText(QStringLiteral("0,5"));
    im<TLabeledEdit>(tab, "LabeledEditGeoNegInvers")->setText(QStringLiteral("0,75-10^(-22)"));
    zeichnen();
    EXPECT_EQ(im<QLineEdit>(tab, "EditInversbereich1")->text().left(1), QStringLiteral("1"));
    EXPECT_EQ(fenster<QLineEdit>("EditDiskretInvers")->text(), eins);
    // The scroll bar to 0,74 and back to 0,75: now the level is 3/4 itself.
    QScrollBar* w = fenster<QScrollBar>("ScrollBarDiskretInversBereichsWr");
    w->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(w->value(), 74);
    w->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w->value(), 75);
    EXPECT_EQ(fenster<QLineEdit>("EditDiskretInvers")->text(), zwei);

    // A bound of 20 digits is named whole in both, not as the histogram's
    // end (1000000) nor rounded to 15 digits.
    im<TLabeledEdit>(tab, "LabeledEditGeoNegWahrscheinlichkeit")->setText(QStringLiteral("10^(-20)"));
    im<TLabeledEdit>(tab, "LabeledEditGeoNegInvers")->setText(QStringLiteral("0,5"));
    zeichnen();
    EXPECT_EQ(im<QLineEdit>(tab, "EditInversbereich1")->text().section(' ', 0, 0), QStringLiteral("69314718055994530941"));
    EXPECT_EQ(fenster<QLineEdit>("EditDiskretInvers")->text(),
              QStringLiteral("P(X <= 69314718055994530941) <= 0,5 und P(X <= 69314718055994530942) >= 0,5"));

    waehlen("NegativeBinomialverteilunginvers");
    im<TLabeledEdit>(tab, "LabeledEditGeoNegWahrscheinlichkeit")->setText(QStringLiteral("0,5"));
    im<TLabeledEdit>(tab, "LabeledEditGeoNegInvers")->setText(QStringLiteral("0,75-10^(-22)"));
    zeichnen();
    EXPECT_EQ(fenster<QLineEdit>("EditDiskretInvers")->text(), eins);
    im<TLabeledEdit>(tab, "LabeledEditGeoNegInvers")->setText(QStringLiteral("0,75"));
    zeichnen();
    EXPECT_EQ(fenster<QLineEdit>("EditDiskretInvers")->text(), zwei);

    // Poisson with mean 1 and level 0,5: P(X <= 0) = 0,37 and P(X <= 1) =
    // 0,74, so the text names 0 as the tab does (it said P(X <= 1) <= 0,5).
    waehlen("Poissonverteilunginvers");
    im<TLabeledEdit>(tab, "LabeledEditPoissonErwartung")->setText(QStringLiteral("1"));
    im<TLabeledEdit>(tab, "LabeledEditWahrscheinlichkeitInvers")->setText(QStringLiteral("0,5"));
    zeichnen();
    EXPECT_EQ(fenster<QLineEdit>("EditPoisson")->text(), QStringLiteral("P(X <= 0) <= 0,5 und P(X <= 1) >= 0,5"));
}

// The window's sigma environment is the tab's: on the typed p, n p of
// B(400; 0,5 + 10^(-22)) lies above 200, so 190 is more than sigma below it.
TEST_F(StochastikFormularTest, SigmaEnvironmentOnTheTypedP)
{
    binomialZeichnen(400, 0, 2, "0,5000000000000000000001");
    fenster<QRadioButton>("RadioButton1Sigma")->click();
    EXPECT_EQ(stochastik.k1, 191);
    EXPECT_EQ(stochastik.k2, 210);
    binomialZeichnen(400, 0, 2, "0,5");
    fenster<QRadioButton>("RadioButton1Sigma")->click();
    EXPECT_EQ(stochastik.k1, 190);
    EXPECT_EQ(stochastik.k2, 210);
}

TEST_F(StochastikFormularTest, ZoomAxisShiftAndMouseReadOut)
{
    binomialZeichnen(10, 3, 7, "0,5");
    TImage& b = form->bild();
    QToolButton* kleiner = fenster<QToolButton>("SpeedButtonKleiner");
    QToolButton* groesser = fenster<QToolButton>("SpeedButtongroesser");
    EXPECT_FALSE(groesser->isEnabled());
    kleiner->click();
    EXPECT_EQ(b.width(), 780);
    EXPECT_EQ(b.height(), 535);
    EXPECT_EQ(fenster<QWidget>("ImageStochastik")->y(), 10);
    EXPECT_TRUE(groesser->isEnabled());
    EXPECT_EQ(balken(5, 10), clGreen); // redrawn at the new size
    for (int i = 0; i < 30; ++i)
        kleiner->click();
    EXPECT_EQ(b.width(), 400);
    EXPECT_FALSE(kleiner->isEnabled());
    fenster<QPushButton>("BitBtnMaximieren")->click();
    EXPECT_EQ(b.width(), 800);
    EXPECT_EQ(fenster<QWidget>("ImageStochastik")->y(), 0);

    // The axis at the right edge.
    fenster<QScrollBar>("ScrollBarAchse")->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(form->zeichnung().achsenStelle, b.width() - 1);
    EXPECT_EQ(b.canvas.pixel(b.width() - 1, 100), clBlack);

    // Level 0,25: half the scale height reads p=0,125.
    fenster<QRadioButton>("RadioButtonWr25")->click();
    const int h = b.height() - 26;
    form->ImageStochastikMouseMove(100, b.height() - 21 - h / 2);
    QLabel* anzeige = fenster<QLabel>("LabelImageStochastikpos");
    EXPECT_TRUE(anzeige->isVisibleTo(form.get()));
    EXPECT_TRUE(anzeige->text().startsWith(QStringLiteral("p=0,12"))) << anzeige->text().toStdString();
    form->mausAnzeigeVerbergen();
    EXPECT_FALSE(anzeige->isVisibleTo(form.get()));
}

TEST_F(StochastikFormularTest, PrintAndCopyGiveThePicture)
{
    binomialZeichnen(10, 3, 7, "0,5");
    fenster<QPushButton>("BitBtnDrucken")->click();
    ASSERT_EQ(recorder.gedruckteBilder.size(), 1u);
    EXPECT_EQ(recorder.gedruckteBilder[0].size(), QSize(800, 545));
    recorder.druckerEinrichtenAntwort = false;
    fenster<QPushButton>("BitBtnDrucken")->click();
    EXPECT_EQ(recorder.gedruckteBilder.size(), 1u);

    fenster<QPushButton>("BitBtnKopieren")->click();
    const QImage kopie = QGuiApplication::clipboard()->image();
    EXPECT_EQ(kopie.size(), QSize(800, 545));
    EXPECT_EQ(kopie.convertToFormat(QImage::Format_RGB32), form->bild().picture().convertToFormat(QImage::Format_RGB32));

    fenster<QPushButton>("BitBtnSchliessen")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->abbruch);
}

TEST_F(StochastikFormularTest, EmptyProbabilityPaperWithItsAxes)
{
    form->wahrscheinlichkeitsPapierZeigen();
    const TImage& b = form->bild();
    const auto& tabelle = form->zeichnung().wrPapierBezeichnung;
    ASSERT_EQ(tabelle.size(), 23u);
    const int mitte = static_cast<int>(tabelle[11][1]);
    EXPECT_EQ(b.canvas.pixel(1, mitte + 20), clBlack);      // z axis
    EXPECT_NE(b.canvas.pixel(b.width() - 1, mitte + 20), clGreen);
    EXPECT_TRUE(fenster<QGroupBox>("GroupBoxHochachse")->isVisible());
    fenster<QRadioButton>("RadioButtonBeideAchsen")->click();
    EXPECT_EQ(b.canvas.pixel(b.width() - 1, mitte + 20), clGreen); // p axis at the right edge
    EXPECT_TRUE(fenster<QScrollBar>("ScrollBarPAchse")->isVisibleTo(form.get()));
    fenster<QRadioButton>("RadioButtonPAchse")->click();
    EXPECT_NE(b.canvas.pixel(1, mitte + 20), clBlack);
    EXPECT_FALSE(fenster<QScrollBar>("ScrollBarAchse")->isVisibleTo(form.get()));
}

} // namespace

}  // namespace test_stochastikFormularTest
