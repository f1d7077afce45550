// The definition gaps listed with a derivative and an antiderivative: a
// denominator typed with more digits than the solver's values hold has its
// gaps from its exact zeros, 1 and 1+10^(-18) apart and each shown with the
// digits that tell them apart.

#include "calculus/diffUnit.h"
#include "calculus/genaueLuecke.h"

#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test_diffUnit_genaueLueckenTest {

namespace {

using B = TBerechnungAnalysis;

const std::string kopf = "Folgende Definitionslücke/n konnte/n ermittelt werden:";
const std::string keine = "Es konnte keine Definitionslücke ermittelt werden";
// the note where the exact search of the zeros may have missed some
const std::vector<std::string> notiz = {
    "Die Nullstellen eines Nenners konnten nicht in der für eine Berechnung vorgesehenen Zeit exakt bestimmt werden",
    "Daher können evtl. nicht alle Definitionslücken bestimmt werden"};

// One click of a task on a term: built within a second, its methods and
// display kept for the checks.
struct Klick {
    TDiffMethoden m;
    AnalysisAnzeige tab;
    std::unique_ptr<TIntTermTree> baum;

    bool mitNotiz() const
    {
        return std::search(tab.loesungsweg.begin(), tab.loesungsweg.end(), notiz.begin(), notiz.end()) !=
               tab.loesungsweg.end();
    }
};

std::unique_ptr<Klick> klickInEinerSekunde(B aufgabe, const std::string& term)
{
    auto k = std::make_unique<Klick>();
    k->m.anzeige = &k->tab;
    k->m.berechnungAnalysis = aufgabe;
    const auto start = RechenUhr::now();
    EXPECT_NE(k->m.aufbauen(term, "", "x", 0, "LabeledEditFunktion", k->baum), "");
    const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
    EXPECT_LT(sekunden, 1.0 * RechenUhr::langsamkeit);
    return k;
}

} // namespace

TEST(GenaueLuecken, DerivativeAndAntiderivativeListTheGapsOfTheirTerm)
{
    struct Fall {
        B aufgabe;
        const char* term;
        std::vector<std::string> ergebnisse;
        std::vector<TLueckenArt> arten;
    };
    const std::vector<Fall> faelle = {
        {B::berechneStammfunktion, "1/((x-1)*(x-1-10^(-18)))", {kopf, "1", "1,000000000000000001"},
         {TLueckenArt::polMit, TLueckenArt::polMit}},
        {B::berechneStammfunktion, "1/(x^2-2,000000000000000001*x+1,000000000000000001)",
         {kopf, "1", "1,000000000000000001"}, {TLueckenArt::polMit, TLueckenArt::polMit}},
        // the numerator shares the zero 1+10^(-18): removable there
        {B::berechneAbleitung, "(x-1-10^(-18))/((x-1)*(x-1-10^(-18)))",
         {kopf, "1", "1,000000000000000001"}, {TLueckenArt::polMit, TLueckenArt::hebbar}},
        {B::berechneAbleitung, "1/(x-1-10^(-18))^2", {kopf, "1,000000000000000001"},
         {TLueckenArt::polOhne}},
        // short coefficients: the solver's gaps, as before
        {B::berechneStammfunktion, "1/((x-1)*(x-2))", {kopf, "1", "2"},
         {TLueckenArt::polMit, TLueckenArt::polMit}},
        {B::berechneAbleitung, "1/x", {kopf, "0"}, {TLueckenArt::polMit}},
        {B::berechneStammfunktion, "3x^2+2x", {keine}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        TDiffMethoden m;
        AnalysisAnzeige tab;
        m.anzeige = &tab;
        m.berechnungAnalysis = f.aufgabe;
        std::unique_ptr<TIntTermTree> baum;
        EXPECT_NE(m.aufbauen(f.term, "", "x", 0, "LabeledEditFunktion", baum), "");
        EXPECT_EQ(tab.ergebnisse, f.ergebnisse);
        ASSERT_EQ(m.listeVonLuecken.count(), static_cast<int>(f.arten.size()));
        for (int i = 0; i < m.listeVonLuecken.count(); ++i) {
            const auto* l = dynamic_cast<const TLuecke*>(m.listeVonLuecken.getElemN(i));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->lueckenArt, f.arten[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// A denominator of a degree above the solver's 10 has its gaps from its
// exact zeros as well, whole, irrational or 10^(-18) apart, with their kind
// from the numerator's zeros; each click within a second. Values: the
// zeros of x^11-x-1 and of x^9+2 to 40 digits (mpmath).
TEST(GenaueLuecken, DenominatorsBeyondTheSolversDegree)
{
    const std::string produkt = "(x-1)*(x-2)*(x-3)*(x-4)*(x-5)*(x-6)*(x-7)*(x-8)*(x-9)*(x-10)*(x-11)*(x-12)";
    const std::string ausmultipliziert =
        "x^12-78*x^11+2717*x^10-55770*x^9+749463*x^8-6926634*x^7+44990231*x^6-206070150*x^5+657206836*x^4-"
        "1414014888*x^3+1931559552*x^2-1486442880*x+479001600";
    std::vector<std::string> eins12{kopf};
    for (int k = 1; k <= 12; ++k)
        eins12.push_back(std::to_string(k));
    const std::vector<TLueckenArt> zwoelfPole(12, TLueckenArt::polMit);
    std::vector<TLueckenArt> zweiHebbar = zwoelfPole;
    zweiHebbar[1] = TLueckenArt::hebbar;
    const TLueckenArt mit = TLueckenArt::polMit;
    struct Fall {
        B aufgabe;
        std::string term;
        std::vector<std::string> ergebnisse;
        std::vector<TLueckenArt> arten;
    };
    const std::vector<Fall> faelle = {
        {B::berechneStammfunktion, "1/(" + produkt + ")", eins12, zwoelfPole},
        {B::berechneAbleitung, "1/(" + ausmultipliziert + ")", eins12, zwoelfPole},
        {B::berechneAbleitung, "(x-2)/(" + produkt + ")", eins12, zweiHebbar},
        {B::berechneAbleitung, "1/(x-1)^12", {kopf, "1"}, {TLueckenArt::polOhne}},
        // no zero the solver finds
        {B::berechneStammfunktion, "1/(x^11-x-1)", {kopf, "1,06829718892084"}, {mit}},
        // (4x^2-10^(-36))*(x^9+2) multiplied out: ±5*10^(-19), 10^(-18) apart
        {B::berechneAbleitung, "1/(4*x^11+8*x^2-10^(-36)*x^9-2*10^(-36))",
         {kopf, "-1,08005973889231", "-5*10^(-19)", "5*10^(-19)"}, {mit, mit, mit}},
        {B::berechneAbleitung, "1/((x-1)*(x-1-10^(-18))*(x^9+2))",
         {kopf, "-1,08005973889231", "1", "1,000000000000000001"}, {mit, mit, mit}},
        // a term that is not rational: the denominator's zeros, kind unknown
        {B::berechneAbleitung, "sin(x)/(x^11-x-1)", {kopf, "1,06829718892084"}, {TLueckenArt::unbekannt}},
        {B::berechneAbleitung, "sin(x)/(x^11-x-1)+1/(x-3)", {kopf, "1,06829718892084", "3"},
         {TLueckenArt::unbekannt, TLueckenArt::unbekannt}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto k = klickInEinerSekunde(f.aufgabe, f.term);
        TDiffMethoden& m = k->m;
        const AnalysisAnzeige& tab = k->tab;
        EXPECT_EQ(tab.ergebnisse, f.ergebnisse);
        ASSERT_EQ(m.listeVonLuecken.count(), static_cast<int>(f.arten.size()));
        for (int i = 0; i < m.listeVonLuecken.count(); ++i) {
            const auto* l = dynamic_cast<const TLuecke*>(m.listeVonLuecken.getElemN(i));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->lueckenArt, f.arten[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// A denominator whose zeros would take the exact search longer than its
// share of a click (degree 450, coefficients of some hundred digits) is
// given up with a note, without a gap: the solver's 80-bit values might
// merge or miss zeros.
TEST(GenaueLuecken, TheExactSearchStopsAtItsWorkBoundWithoutAGap)
{
    const auto k = klickInEinerSekunde(B::berechneAbleitung, "1/((x^2-2)^150*(x-3)^150-x)");
    TDiffMethoden& m = k->m;
    const AnalysisAnzeige& tab = k->tab;
    EXPECT_EQ(tab.ergebnisse, std::vector<std::string>{keine});
    EXPECT_EQ(m.listeVonLuecken.count(), 0);
    EXPECT_EQ(tab.loesungsweg,
              (std::vector<std::string>{"Die Nullstellen eines Nenners konnten nicht in der für eine Berechnung "
                                        "vorgesehenen Zeit exakt bestimmt werden",
                                        "Daher können evtl. nicht alle Definitionslücken bestimmt werden"}));
}

// Where the exact search of a product runs out of its work on a long
// factor, the zeros of its short factors are still gaps: x = 2 of
// (x-2)*((x-0,7)^700*(x+0,3)^700-x) (and -1, 2 beside a square), with the
// note that not all gaps may be found, in the tasks that list gaps and
// within a second.
TEST(GenaueLuecken, ShortFactorsKeepTheirGapsBesideALongOne)
{
    struct Fall {
        B aufgabe;
        const char* term;
        std::vector<std::string> ergebnisse;
    };
    const std::vector<Fall> faelle = {
        {B::berechneStammfunktion, "1/((x-2)*((x-0,7)^700*(x+0,3)^700-x))", {kopf, "2"}},
        {B::berechneAbleitung, "1/((x-2)*((x-0,7)^700*(x+0,3)^700-x))", {kopf, "2"}},
        {B::berechneStammfunktion, "1/((x-2)*(x+1)^2*((x-0,7)^700*(x+0,3)^700-x))", {kopf, "-1", "2"}},
        {B::berechneAbleitung, "sin(x)/((x-2)*((x-0,7)^700*(x+0,3)^700-x))", {kopf, "2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto k = klickInEinerSekunde(f.aufgabe, f.term);
        const AnalysisAnzeige& tab = k->tab;
        EXPECT_EQ(tab.ergebnisse, f.ergebnisse);
        EXPECT_TRUE(k->mitNotiz());
    }
}

// A denominator beyond the bounds of the exact search (degree and work) of
// which the solver finds no zero is not taken as one without gaps: the
// note says that not all gaps may be found. A power term the solver solves
// keeps its gaps; a sum of few terms up to degree 4000 and the other
// degrees the exact search takes give the true ones, and none for x^300+1.
// Each click within a second.
TEST(GenaueLuecken, DenominatorsBeyondTheExactBoundsAreNotTakenAsGapless)
{
    const std::vector<std::string> vier = {kopf, "-1,00026635089745", "-0,182574185835055", "0,182574185835055",
                                           "1,00026635089745"};
    struct Fall {
        B aufgabe;
        const char* term;
        std::vector<std::string> ergebnisse;
        bool mitNotiz;
    };
    const std::vector<Fall> faelle = {
        // few terms: read up to degree 4000, zeros ±sqrt(1/30) and ±(1+2,66*10^(-4))
        {B::berechneStammfunktion, "1/(x^4000-3x^2+0,1)", vier, false},
        {B::berechneAbleitung, "sin(x)/(x^4000-3x^2+0,1)", vier, false},
        // beyond: the solver finds nothing
        {B::berechneStammfunktion, "1/(x^5000-3x^2+0,1)", {keine}, true},
        {B::berechneAbleitung, "sin(x)/(x^5000-3x^2+0,1)", {keine}, true},
        {B::berechneStammfunktion, "1/(x^300+1)", {keine}, false},
        {B::berechneAbleitung, "1/((x-1)^70*(x+2)^70)", {kopf, "-2", "1"}, false},
        {B::berechneStammfunktion, "1/(x^5000-1)", {kopf, "-1", "1"}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto k = klickInEinerSekunde(f.aufgabe, f.term);
        const AnalysisAnzeige& tab = k->tab;
        EXPECT_EQ(tab.ergebnisse, f.ergebnisse);
        const bool notiert = k->mitNotiz();
        EXPECT_EQ(notiert, f.mitNotiz);
    }
}

// Wherever the exact search of a denominator's zeros is not complete, the
// note that not all gaps may be found stands in every task that lists
// gaps, whether the solver found some of them or none; where the solver's
// list is known to hold all zeros (a power term, a polynomial in x^5000 of
// degree 2, their products with low degree factors, the multiplicities
// included) and where the exact search completes, there is no note.
TEST(GenaueLuecken, TheNoteOnAnIncompleteSearchStandsWhetherOrNotGapsWereFound)
{
    struct Fall {
        const char* term;
        bool mitNotiz;
    };
    const std::vector<Fall> faelle = {
        // beyond the exact bounds, the solver finds some zeros or none
        {"1/(x^5000-3x^2+0,1)", true},
        {"1/((x-2)*(x^5000-3x^2+0,1))", true},
        {"1/((x-2)*(x^4500-x-1))", true},
        {"sin(x)/((x-2)*(x^5000-3x^2+0,1))", true},
        // beyond them, the solver's zeros are all
        {"1/(x^5000-1)", false},
        {"1/(x^5000+1)", false},
        {"1/((x-2)*(x^5000-1))", false},
        {"1/(x^10000-3x^5000+2)", false},
        {"1/((x^5000-1)^2*x^3)", false},
        {"sin(x)/(x^5000-1)^2", false},
        // within them
        {"1/(x^4000-3x^2+0,1)", false},
        {"1/(x^2-1)", false},
        {"(x+1)/((x-1)^70*(x+2)^70)", false},
        {"sin(x)/(x^2-1)", false},
    };
    const std::vector<std::pair<B, const char*>> aufgaben = {{B::berechneAbleitung, "Ableitung"},
                                                             {B::berechneStammfunktion, "Stammfunktion"},
                                                             {B::berechneUntersuchung, "Untersuchung"}};
    for (const auto& [aufgabe, name] : aufgaben) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(name) + ": " + f.term);
            const auto k = klickInEinerSekunde(aufgabe, f.term);
            const bool notiert = k->mitNotiz();
            EXPECT_EQ(notiert, f.mitNotiz);
        }
    }
    // the check of an integral's interval for gaps: 2 is found and told,
    // and the note says that others may be missing
    Klick k;
    TDiffMethoden& m = k.m;
    k.m.anzeige = &k.tab;
    m.berechnungAnalysis = B::berechneBestimmtesIntegral;
    std::unique_ptr<TIntTermTree>& baum = k.baum;
    ASSERT_NE(m.aufbauen("1/((x-2)*(x^5000-3x^2+0,1))", "", "x", 0, "LabeledEditFunktion", baum), "");
    k.tab.loesungsweg.clear();
    long double stelle = 0;
    EXPECT_TRUE(m.lueckeLiegtImIntervall(*baum, 1.5L, 3, stelle));
    EXPECT_EQ(stelle, 2.0L);
    EXPECT_TRUE(k.mitNotiz());
    // the gaps the solver misses are looked for in the interval: the
    // integral over [0; 1] is not taken across sqrt(1/30) = 0,18257...
    EXPECT_TRUE(m.lueckeLiegtImIntervall(*baum, 0, 1, stelle));
    EXPECT_LT(std::fabs(stelle - 0.18257418583505537115L), 1e-15L);
    // a gap the complete list has not in the interval is not looked for
    std::unique_ptr<TIntTermTree> vollstaendig;
    ASSERT_NE(m.aufbauen("1/((x-2)*(x^5000-1))", "", "x", 0, "LabeledEditFunktion", vollstaendig), "");
    EXPECT_FALSE(m.lueckeLiegtImIntervall(*vollstaendig, -0.5L, 0.5L, stelle));
}

// Two exact gaps are one place only when their exact values are; a copy
// keeps the exact value and the text.
TEST(GenaueLuecken, ExactGapsCompareByTheirExactValues)
{
    const mpq_class eins(1);
    mpq_class daneben(mpz_class("1000000000000000001"), mpz_class("1000000000000000000"));
    daneben.canonicalize();
    TGenaueLuecke a(1.0L, TLueckenArt::polMit, eins, "1");
    TGenaueLuecke b(1.0L, TLueckenArt::polMit, daneben, "1,000000000000000001");
    EXPECT_EQ(a.compare(&b), -1);
    EXPECT_EQ(b.compare(&a), 1);
    std::unique_ptr<TGenaueLuecke> k(b.copy());
    EXPECT_EQ(k->compare(&b), 0);
    EXPECT_EQ(lueckenText(*k), "1,000000000000000001");
    const TLuecke schlicht(2.0L, TLueckenArt::hebbar);
    EXPECT_EQ(lueckenText(schlicht), "2");
}

} // namespace test_diffUnit_genaueLueckenTest
