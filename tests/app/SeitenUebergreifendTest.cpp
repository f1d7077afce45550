// Tasks of one tab that run another tab's engine: the other tab may not be
// built yet (tabs build their controls when first shown), and its controls
// must neither be needed nor be written to.

#include "programmMitDiensten.h"

#include "calculus/analysisUnit.h"
#include "calculus/diffUnit.h"
#include "calculus/ui/analysisTab.h"
#include "platform/ui/labelededit.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

namespace test_SeitenUebergreifendTest {

namespace {

class SeitenUebergreifendTest : public ProgrammMitDienstenTest {
protected:
    // "Funktionsterme bestimmen" → "Ortslinie" through the menu, the
    // family typed, the points of kind radio checked, then the button.
    void ortslinie(const char* radio, const char* familie, const char* knopf)
    {
        TForm1& f = form();
        QAction* punkt = f.MenueTermeBestimmen->findChild<QAction*>(QStringLiteral("Ortslinie"));
        ASSERT_NE(punkt, nullptr);
        punkt->trigger();
        ASSERT_EQ(f.PageControl->currentWidget(), f.TabSheetTermeBestimmen);
        TBestimmenTab& t = *f.TabSheetTermeBestimmen;
        t.element<QRadioButton>(radio)->click();
        t.element<TLabeledEdit>("LabeledEditEingabeParameterFunktion")->setText(QString::fromUtf8(familie));
        t.findChild<QPushButton*>(QLatin1String(knopf))->click();
    }

    QString bestimmenText(const char* name)
    {
        TBestimmenTab& t = *form().TabSheetTermeBestimmen;
        if (auto* e = t.element<TLabeledEdit>(name))
            return e->text();
        return t.element<QPlainTextEdit>(name)->toPlainText();
    }
};

} // namespace

// The locus of the extreme or inflection points of a family, computed on a
// fresh program whose analysis tab was never shown: the family's curve
// sketching runs on the analysis engine without the analysis tab.
TEST_F(SeitenUebergreifendTest, LocusOfAFamilyNeedsNoAnalysisTab)
{
    struct Fall {
        const char* radio;
        const char* familie;
        const char* knopf;
        const char* ortslinie;
        const char* untersucht;
    };
    for (const Fall& fall : {Fall{"RadioButtonExtrempunkte", "x^2-2*k*x", "BitBtnTermeBestimmenBerechne", "-x^2",
                                  "Extrempunkt untersucht (k;-k^2)"},
                             Fall{"RadioButtonWendepunkte", "x^3-3*k*x^2", "BitBtnTermeBestimmenLoesungsweg",
                                  "-2*x^3", "Aus k=x folgt y=f(x)=-2*x^3"}}) {
        SCOPED_TRACE(fall.familie);
        fenster.reset();
        fenster = std::make_unique<TProgrammFenster>();
        ortslinie(fall.radio, fall.familie, fall.knopf);
        EXPECT_EQ(bestimmenText("LabeledEditOrtslinieAusgabe"), QString::fromUtf8(fall.ortslinie));
        if (std::string(fall.knopf) == "BitBtnTermeBestimmenLoesungsweg") {
            EXPECT_THAT(bestimmenText("MemoOrtDglLoesungsweg").toStdString(), ::testing::HasSubstr(fall.untersucht));
        }
        EXPECT_FALSE(form().TabSheetAnalysis->inhaltAufgebaut());
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    }
}

// With the analysis tab built and showing its own task, the locus writes
// nothing into it, and the analysis tab gets its engine back afterwards.
TEST_F(SeitenUebergreifendTest, LocusLeavesTheAnalysisTabsOwnTaskAlone)
{
    TForm1& f = form();
    TAnalysisTab& a = *f.TabSheetAnalysis;
    f.MenueAnalysis->findChild<QAction*>(QStringLiteral("Nullstellen"))->trigger();
    a.LabeledEditFunktion->setText(QStringLiteral("x^2-4"));
    a.BitBtnAnalysisBerechne->click();
    const QString ergebnisse = a.MemoAnalysisErgebnisse->toPlainText();
    ASSERT_THAT(ergebnisse.toStdString(), ::testing::HasSubstr("2 Nullstellen"));

    ortslinie("RadioButtonExtrempunkte", "x^2-2*k*x", "BitBtnTermeBestimmenBerechne");
    EXPECT_EQ(bestimmenText("LabeledEditOrtslinieAusgabe"), QStringLiteral("-x^2"));
    EXPECT_EQ(a.MemoAnalysisErgebnisse->toPlainText(), ergebnisse);
    EXPECT_EQ(analysisMethoden->anzeige, static_cast<TAnalysisAnzeige*>(&a));

    f.MenueAnalysis->findChild<QAction*>(QStringLiteral("Nullstellen"))->trigger();
    a.LabeledEditFunktion->setText(QStringLiteral("x^2-9"));
    a.BitBtnAnalysisBerechne->click();
    EXPECT_THAT(a.MemoAnalysisErgebnisse->toPlainText().toStdString(), ::testing::EndsWith("-3\n3"));
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

// A density drawn for Stochastik I is a term in x; the analysis tab's
// function variable, set for its own task behind it, does not apply.
TEST_F(SeitenUebergreifendTest, AnalysisFunctionVariableStaysOnTheAnalysisTab)
{
    TForm1& f = form();
    f.show();
    TAnalysisTab& a = *f.TabSheetAnalysis;
    f.MenueAnalysis->findChild<QAction*>(QStringLiteral("Ableiten"))->trigger();
    a.LabeledEditFunktion->setText(QStringLiteral("t^3"));
    a.LabeledEditFunktionsvariable->setText(QStringLiteral("t"));
    a.BitBtnAnalysisBerechne->click();
    ASSERT_THAT(recorder.meldungen, ::testing::IsEmpty());

    f.MenueStochastikEins->findChild<QAction*>(QStringLiteral("Normalverteilung"))->trigger();
    f.TabSheetStochastikEins->BitBtnStochastikZeichne->click();
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    EXPECT_GE(formPlotter2D()->graphListe.count(), 1);
    formPlotter2D()->hide();

    // On its own tab the variable still applies.
    f.MenueAnalysis->findChild<QAction*>(QStringLiteral("Ableiten"))->trigger();
    a.LabeledEditFunktion->setText(QStringLiteral("t^3"));
    a.LabeledEditFunktionsvariable->setText(QStringLiteral("x"));
    a.BitBtnAnalysisZeichne->click();
    EXPECT_THAT(recorder.meldungen, ::testing::Contains("Der Funktionsterm darf keine Formvariable enthalten"));
    formPlotter2D()->hide();
}

namespace {

// The plotter's view: origin pixels and the lengths of both axes' units.
using TAnsichtWerte = std::tuple<int, int, long double, long double>;

TAnsichtWerte ansichtVon(TFormPlotter2D& p)
{
    const TDrawTermtree& t = p.ansicht();
    return {t.x0, t.y0, t.xLaenge, t.yLaenge};
}

// A drawing of one tab's task, through its menu item and its
// "Berechne-Zeichne" button.
struct TZeichnung {
    const char* name;
    std::function<void(TForm1&)> zeichnen;
};

QAction* menuePunkt(QMenu* menue, const char* name)
{
    QAction* a = menue->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

void analysisZeichnen(TForm1& f, const char* aufgabe, const char* term, const char* stelle = nullptr)
{
    menuePunkt(f.MenueAnalysis, aufgabe)->trigger();
    TAnalysisTab& a = *f.TabSheetAnalysis;
    a.LabeledEditFunktion->setText(QString::fromUtf8(term));
    if (stelle != nullptr)
        a.LabeledEditStelle->setText(QString::fromUtf8(stelle));
    a.BitBtnAnalysisZeichne->click();
}

void bestimmenZeichnen(TForm1& f, const char* aufgabe, const char* feld, const char* text)
{
    menuePunkt(f.MenueTermeBestimmen, aufgabe)->trigger();
    TBestimmenTab& t = *f.TabSheetTermeBestimmen;
    if (feld != nullptr)
        t.element<TLabeledEdit>(feld)->setText(QString::fromUtf8(text));
    t.findChild<QPushButton*>(QStringLiteral("BitBtnTermeBestimmenZeichne"))->click();
}

const std::vector<TZeichnung>& zeichnungen()
{
    static const std::vector<TZeichnung> z{
        {"Plotter f(x) x^3", [](TForm1& f) { analysisZeichnen(f, "Plotterfx", "x^3"); }},
        {"Newton x^3-3x bei 3", [](TForm1& f) { analysisZeichnen(f, "Newton", "x^3-3x", "3"); }},
        {"Normalverteilung",
         [](TForm1& f) {
             menuePunkt(f.MenueStochastikEins, "Normalverteilung")->trigger();
             f.TabSheetStochastikEins->BitBtnStochastikZeichne->click();
         }},
        {"Zweiseitiger Test (Normalverteilung)",
         [](TForm1& f) {
             menuePunkt(f.menueStochastikZwei, "ZweiseitigNormal")->trigger();
             f.TabSheetStochastikZwei->BitBtnStatistikZeichne->click();
         }},
        {"Taylorpolynom von cos(x)",
         [](TForm1& f) { bestimmenZeichnen(f, "TaylorPolynom", "LabeledEditTaylor", "cos(x)"); }},
        {"Ortslinie", [](TForm1& f) { bestimmenZeichnen(f, "Ortslinie", nullptr, nullptr); }},
    };
    return z;
}

} // namespace

// Every drawing starts from the view it has in a fresh program, whichever
// tab or task drew before and however far that drawing was zoomed: every
// ordered pair of the drawings of the analysis, stochastics and
// function-determination tabs, with two zoom steps between them.
TEST_F(SeitenUebergreifendTest, EveryDrawingStartsFromItsOwnView)
{
    const auto& z = zeichnungen();
    std::vector<TAnsichtWerte> eigene;
    for (const TZeichnung& d : z) {
        SCOPED_TRACE(d.name);
        fenster.reset();
        fenster = std::make_unique<TProgrammFenster>();
        form().show();
        d.zeichnen(form());
        ASSERT_THAT(recorder.meldungen, ::testing::IsEmpty());
        ASSERT_GE(formPlotter2D()->graphListe.count(), 1);
        eigene.push_back(ansichtVon(*formPlotter2D()));
    }
    // x^3 in a fresh program: (-12|6) to (12|-6), the standard view.
    EXPECT_EQ(eigene[0], (TAnsichtWerte{480, 240, 1.0L, 1.0L}));

    fenster.reset();
    fenster = std::make_unique<TProgrammFenster>();
    form().show();
    TFormPlotter2D* p = nullptr;
    auto zeichnen = [&](std::size_t i) {
        z[i].zeichnen(form());
        p = formPlotter2D();
        EXPECT_EQ(ansichtVon(*p), eigene[i]) << z[i].name;
        p->SpeedButtonXYHinein->click();
        p->SpeedButtonXYHinein->click();
        EXPECT_NE(ansichtVon(*p), eigene[i]) << z[i].name;
    };
    for (std::size_t i = 0; i < z.size(); ++i)
        for (std::size_t j = 0; j < z.size(); ++j)
            if (i != j) {
                SCOPED_TRACE(std::string(z[i].name) + ", then " + z[j].name);
                zeichnen(i);
                zeichnen(j);
            }
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

// The program ends after every tab and the windows' pictures were built;
// under the sanitizers no tab may use an area object or a view that is
// gone by then.
TEST_F(SeitenUebergreifendTest, ProgramEndsAfterEveryTabWasBuilt)
{
    TForm1& f = form();
    f.MenueStochastikEins->findChild<QAction*>(QStringLiteral("BedingteWahrscheinlichkeiten"))->trigger();
    for (int i = 0; i < f.PageControl->count(); ++i)
        f.PageControl->setCurrentIndex(i);
    EXPECT_TRUE(f.TabSheetStochastikEins->inhaltAufgebaut());
    EXPECT_NE(f.findChild<QWidget*>(QStringLiteral("ImageBaumWahrscheinlichkeiten")), nullptr);
    fenster.reset();
    EXPECT_EQ(analysisMethoden, nullptr);
}

}  // namespace test_SeitenUebergreifendTest
