/*
 * Feeds function texts to aufbauen under different tasks and checks the text it returns, the tree
 * it leaves and what it puts on the display. The task and the switches must be set before the
 * call, because they decide which terms are refused, whether gaps are marked and whether the tree
 * is cancelled. An empty answer means refusal, with the reason in the last message. The tree can
 * still be read after a refusal for the error's position or number.
 */
#include "calculus/diffUnit.h"

#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace test_diffUnit_aufbauenTest {

namespace {

using B = TBerechnungAnalysis;

// Here m points at tab in the same object, so an Aufbau is used where it was built; after a move
// the pointer would still lead to the old display.
struct Aufbau {
    TDiffMethoden m;
    AnalysisAnzeige tab;
    std::unique_ptr<TIntTermTree> baum;
    explicit Aufbau(B aufgabe)
    {
        m.anzeige = &tab;
        m.berechnungAnalysis = aufgabe;
    }
    std::string operator()(const std::string& s, const std::string& labEdit = "LabeledEditFunktion",
                           int intervall = 0)
    {
        return m.aufbauen(s, "", "x", intervall, labEdit, baum);
    }
};

TEST(Aufbauen, ParseErrorSelectsTheFaultyText)
{
    Aufbau a(B::berechneNullstellen);
    EXPECT_EQ(a("x^2+"), "");
    ASSERT_EQ(a.tab.meldungen.size(), 1u);
    EXPECT_EQ(a.tab.meldungen[0].rfind("An der Stelle ", 0), 0u) << a.tab.meldungen[0];
    ASSERT_EQ(a.tab.auswahl.size(), 1u);
    const int pos = a.baum->getErrorPosition();
    // The selection is a start and a length: three characters from two before the error position.
    // With two leading blanks, as in b, the start becomes pos-2+2, which is the position itself.
    EXPECT_EQ(a.tab.auswahl[0], std::make_tuple(std::string("LabeledEditFunktion"), pos - 2, 3));

    // Leading blanks shift the selection; without an edit the section row
    // is selected.
    Aufbau b(B::berechneNullstellen);
    b("  x^2+");
    EXPECT_EQ(std::get<1>(b.tab.auswahl.at(0)), b.baum->getErrorPosition());
    Aufbau c(B::berechnePlotterAbschnitte);
    c("x^2+", "", 2);
    EXPECT_EQ(c.tab.gridAuswahl, (std::vector<std::pair<std::string, int>>{{"StringGridAbschnitt", 2}}));

    Aufbau d(B::berechneNullstellen);
    d.m.aufbauen("x^2+", "Funktion", "x", 0, "", d.baum);
    // A second argument that is not empty is appended in brackets; with its leading blank that
    // makes 11 characters.
    EXPECT_EQ(d.tab.meldungen.at(0).substr(d.tab.meldungen.at(0).size() - 11), " (Funktion)");
}

TEST(Aufbauen, RefusedTerms)
{
    Aufbau a(B::berechneNullstellen);
    EXPECT_EQ(a("(-2)^x"), "");
    ASSERT_EQ(a.tab.meldungen.size(), 1u);
    // The term parses, but a negative base has no real power at an exponent such as 1/2. The kept
    // tree names the reason.
    EXPECT_EQ(a.baum->solveTermTreeError.number, TSolveTermTree::fehlerNegativeBasis);

    Aufbau plot(B::berechnePlotter);
    EXPECT_NE(plot("abs(x)"), "");
    EXPECT_TRUE(plot.tab.meldungen.empty());

    // The plotter has just accepted the same abs(x), so the refusal depends on the task and not on
    // the parser.
    Aufbau kurve(B::berechneUntersuchung);
    EXPECT_EQ(kurve("abs(x)"), "");
    EXPECT_EQ(kurve.tab.meldungen.back(),
              "abs und sign sind im Funktionsterm bei diesem Menüpunkt nicht erlaubt");

    Aufbau rel(B::berechnePlotter);
    EXPECT_EQ(rel("x=2"), "");
    EXPECT_EQ(rel.tab.meldungen.back(), "=,< oder > nicht erlaubt");

    Aufbau num(B::berechneUntersuchungNumerisch);
    // The limits are read from the edits during the call, so they are set first. Their distance of
    // 1200 exceeds the permitted 1000.
    num.tab.texte["LabeledEditLinkeGrenze"] = "-600";
    num.tab.texte["LabeledEditRechteGrenze"] = "600";
    EXPECT_EQ(num("x^2"), "");
    EXPECT_EQ(num.tab.meldungen.back(),
              "Aus Laufzeitgründen darf die Intervalllänge nicht größer als 1000 sein");
}

TEST(Aufbauen, SketchingCancelsAfterListingTheGaps)
{
    Aufbau a(B::berechneUntersuchung);
    a.tab.sichtbare.insert("GroupBoxBruch");
    a.tab.an.insert("RadioButtonBruchNein");
    const std::string antwort = a("(x^2-1)/(x-1)");
    // Cancelling leaves x+1, which is defined at 1, so this gap can only be found while the
    // denominator is still there.
    ASSERT_EQ(a.m.listeVonLuecken.count(), 1);
    EXPECT_NEAR(static_cast<double>(static_cast<const TLuecke*>(a.m.listeVonLuecken.getElemN(0))->wert),
                1.0, 1e-12);
    EXPECT_EQ(antwort, a.tab.texte["LabeledEditVereinfachteFunktion"]);
    for (long double x : {-3.0L, 0.0L, 2.5L})
        EXPECT_NEAR(static_cast<double>(a.baum->treeValue(x)), static_cast<double>(x + 1), 1e-12)
            << antwort;
    // The value 2 at the former gap shows that the tree itself was cancelled and not just the
    // returned text.
    EXPECT_NEAR(static_cast<double>(a.baum->treeValue(1.0L)), 2.0, 1e-12) << antwort;
    EXPECT_EQ(a.tab.loesungsweg.at(0), "Bitte warten");
}

TEST(Aufbauen, PlotterListsGapsAndDerivativeSimplifies)
{
    Aufbau a(B::berechnePlotter);
    a.tab.an.insert("RadioButtonHebbarJaAlgebraisch");
    EXPECT_NE(a("(x^2-1)/(x-1)"), "");
    EXPECT_EQ(a.tab.ergebnisse, (std::vector<std::string>{
                                    "Folgende Definitionslücke/n konnte/n ermittelt werden:", "1"}));
    // The gap at 1 is removable, since the quotient tends to 2 there, so it also yields a point to
    // mark.
    ASSERT_EQ(a.m.punktListe.count(), 1);

    Aufbau b(B::berechneAbleitung);
    EXPECT_EQ(b("x+x"), "2*x");
    EXPECT_EQ(b.tab.ergebnisse,
              (std::vector<std::string>{"Es konnte keine Definitionslücke ermittelt werden"}));

    Aufbau c(B::berechneNullstellen);
    EXPECT_EQ(c("x+x"), "2*x");
    EXPECT_EQ(c.baum->gettermstring(TZahlDarstellung::alsDezimalZahl), "x+x")
        << "the tree itself stays as parsed";
}

// The plotter marks a removable gap that Newton's search found at the
// value that closes it, decided by the limits at the exact place: a pole
// at a rounded place (ln(3) for e^x-3), where the term has a value or none,
// at any scale, is no removable gap.
TEST(Aufbauen, PlotterMarksNumericGapsOnlyWhereTheyAreRemovable)
{
    // The numerators of the first two terms are not 0 where e^x is 3, so these are poles, and the
    // factor 10^(-12) must not make one look like a finite value. The other two quotients tend to
    // 1 at the places listed. x/sin(x) also has poles at the other multiples of pi, which must
    // stay unmarked.
    const struct {
        const char* term;
        std::vector<std::pair<long double, long double>> punkte;
    } faelle[] = {
        {"1/(e^x-3)", {}},
        {"10^(-12)/(e^x-3)", {}},
        {"sin(x-1)/(x-1)", {{1, 1}}},
        {"x/sin(x)", {{0, 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Aufbau a(B::berechnePlotter);
        a.tab.an.insert("RadioButtonHebbarJaNumerisch");
        EXPECT_NE(a(f.term), "");
        std::vector<std::pair<long double, long double>> markiert;
        for (int i = 0; i < a.m.punktListe.count(); ++i) {
            const TPunkt& p = static_cast<const TTPunkt*>(a.m.punktListe.getElemN(i))->punkt;
            markiert.emplace_back(p.v.x, p.v.y);
        }
        // The pairs are compared exactly, so a place or value merely close to 1 or 0 would fail.
        EXPECT_EQ(markiert, f.punkte);
    }
}

}  // namespace

}  // namespace test_diffUnit_aufbauenTest
