#include "programmMitDiensten.h"

#include "calculus/analysisUnit.h"
#include "calculus/ui/analysisTab.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gmock/gmock.h>

namespace test_AnalysisIntegralTest {

// The solids of revolution of the analysis tab in the program's 3D window:
// the piecewise solid reads its pieces through the program's state, and
// the solid of one function gets the analysis engine's centroid.
TEST_F(ProgrammMitDienstenTest, SolidsOfRevolutionInTheProgramsWindow)
{
    TForm1& f = form();
    TAnalysisTab* t = f.TabSheetAnalysis;
    QAction* abschnitte = f.MenueAnalysis->findChild<QAction*>(QStringLiteral("RotationskoerperAbschnitt"));
    ASSERT_NE(abschnitte, nullptr);
    abschnitte->trigger();
    const char* const stuecke[2][3] = {{"2", "0", "1"}, {"sqrt(x)", "1", "4"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            t->StringGridAbschnitt->setCells(c, r + 1, QString::fromUtf8(stuecke[r][c]));
    t->BitBtnAnalysisZeichne->click();
    EXPECT_TRUE(form3D()->isVisible());
    T3DProgrammZustand& zustand = form3D()->programm();
    EXPECT_TRUE(zustand.rotationsAbschnitteNumerisch());
    ASSERT_NE(zustand.abschnittsListe(), nullptr);
    EXPECT_EQ(zustand.abschnittsListe()->count(), 6);
    ASSERT_EQ(form3D()->ausgabeListe.count(), 1);
    EXPECT_EQ(static_cast<TAuswahl*>(form3D()->ausgabeListe.getElemN(0))->auswahlR3,
              TZeichnenR3::zeichneR3RotationsKoerper);

    // sqrt(x) turned over [1; 4]: the centroid at 21/7,5 = 2,8.
    QAction* numerisch = f.MenueAnalysis->findChild<QAction*>(QStringLiteral("RotationskoerperNumerisch"));
    ASSERT_NE(numerisch, nullptr);
    numerisch->trigger();
    EXPECT_FALSE(zustand.rotationsAbschnitteNumerisch());
    t->LabeledEditFunktion->setText(QStringLiteral("sqrt(x)"));
    t->LabeledEditLinkeGrenze->setText(QStringLiteral("1"));
    t->LabeledEditRechteGrenze->setText(QStringLiteral("4"));
    t->BitBtnAnalysisZeichne->click();
    EXPECT_THAT(t->MemoAnalysisErgebnisse->toPlainText().toStdString(),
                ::testing::HasSubstr("Der Schwerpunkt liegt auf der x-Achse angenähert an der Stelle 2,8"));
    EXPECT_NEAR(static_cast<double>(form3D()->geometrie3D->farbPunkteR3Feld[0].v.x), 2.8, 1e-6);
    EXPECT_TRUE(recorder.meldungen.empty());
    form3D()->hide();
}

// Numeric integrals, areas and arc lengths beyond the number range: the
// overflow message, no part of the result and no drawing; the same task
// with good data afterwards gives its value again.
TEST_F(ProgrammMitDienstenTest, NumericResultsBeyondTheNumberRangeGiveTheOverflowMessage)
{
    struct Fall {
        const char* menuepunkt;
        const char* funktion;
        const char* weitereFunktion;
        const char* rechteGrenze;
        const char* knopf;
    };
    const Fall faelle[] = {
        // Chords of about 10^4932 each (x^2 up to 10^2000 has the finite
        // arc length 10^4000).
        {"Bogenlaenge", "10^4932*sin(x)", "", "10^4", "BitBtnAnalysisBerechne"},
        {"BestimmtesIntegralNumerisch", "x^2", "", "10^2000", "BitBtnAnalysisZeichne"},
        {"FlaechezwischenZweiGraphenImIntervallNumerisch", "x^2", "1", "10^2000", "BitBtnAnalysisLoesungsweg"},
        {"FlaechezwischenzweiGraphenNumerisch", "x^2", "10^4000", "", "BitBtnAnalysisBerechne"},
    };
    TAnalysisTab* t = form().TabSheetAnalysis;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menuepunkt);
        QAction* a = form().MenueAnalysis->findChild<QAction*>(QLatin1String(f.menuepunkt));
        ASSERT_NE(a, nullptr);
        a->trigger();
        t->LabeledEditFunktion->setText(QString::fromUtf8(f.funktion));
        t->LabeledEditWeitereFunktion->setText(QString::fromUtf8(f.weitereFunktion));
        t->LabeledEditLinkeGrenze->setText(QStringLiteral("0"));
        t->LabeledEditRechteGrenze->setText(QString::fromUtf8(f.rechteGrenze));
        recorder.meldungen.clear();
        finde<QPushButton>(f.knopf)->click();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Zahlbereichsüberschreitung im Algorithmus"});
        EXPECT_EQ(t->MemoAnalysisErgebnisse->toPlainText(), QString());
        EXPECT_FALSE(t->methoden().analysisZeichnenMoeglich);
    }
    // Good data: the 5000 chords of x^2 over [0; 1] (mpmath: 1,4789428545631735;
    // the arc length itself is 1,4789428575446).
    form().MenueAnalysis->findChild<QAction*>(QStringLiteral("Bogenlaenge"))->trigger();
    t->LabeledEditRechteGrenze->setText(QStringLiteral("1"));
    recorder.meldungen.clear();
    t->BitBtnAnalysisBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_THAT(t->MemoAnalysisErgebnisse->toPlainText().toStdString(),
                ::testing::HasSubstr("Näherungswert der Bogenlänge: 1,47894285456317"));
}

}  // namespace test_AnalysisIntegralTest
