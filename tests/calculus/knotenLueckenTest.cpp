// The numeric rules at nodes where the term has a gap that the evaluator's
// rounded pi or rounded node leaves finite, at three scales.

#include "tests/calculus/analysisAufgabe.h"

#include "symbolic/Inttermclss.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using A = TAlgorithmenArt;

constexpr const auto& regeln = alleRegeln;

struct Fall {
    const char* term;
    const char *links, *rechts;
    long double a, b;
    int n;
    // the node named as the gap for each rule (nullptr: the rule has no
    // node there, the gap lies between its nodes and the sum is given)
    const char* stelle[5];
};

std::unique_ptr<TIntTermTree> baum(const std::string& s)
{
    auto t = std::make_unique<TIntTermTree>(s, "x", TOption{});
    t->build();
    EXPECT_TRUE(t->noError()) << s;
    return t;
}

} // namespace

// Every rule with a node on the gap names it ("nicht definiert" or the
// evaluator's message, "an der Stelle" and the node); at 10^12 the rounded
// pi left a finite value no ball tells from a pole, and the rules said the
// values cost too much. Where the gap lies between the nodes, the rule's
// sum stands (the tab's interval test refuses such an interval before).
TEST(KnotenLueckenTest, RulesNameAGapAtANodeAtEveryScale)
{
    const char* mitte = "0,5";
    const Fall faelle[] = {
        // trapezoids, Simpson, left, right, middle
        {"tan(pi*x)", "0", "1", 0, 1, 10, {mitte, mitte, mitte, mitte, nullptr}},
        {"tan(pi*x)", "0", "1", 0, 1, 1000, {mitte, mitte, mitte, mitte, nullptr}},
        // the tab's most strips: the node 5000*0,0001 is the gap
        {"tan(pi*x)", "0", "1", 0, 1, 10000, {mitte, mitte, mitte, mitte, nullptr}},
        {"tan(pi*x/10^12)", "0", "10^12", 0, 1e12L, 10000, {"500000000000", "500000000000", "500000000000", "500000000000", nullptr}},
        {"tan(pi*x*10^9)", "0", "10^(-9)", 0, 1e-9L, 10000, {"5*10^(-10)", "5*10^(-10)", "5*10^(-10)", "5*10^(-10)", nullptr}},
        {"tan(pi*x)", "0", "1", 0, 1, 3, {nullptr, mitte, nullptr, nullptr, mitte}},
        {"1/cos(pi*x)", "0", "1", 0, 1, 100, {mitte, mitte, mitte, mitte, nullptr}},
        {"1/sin(pi*x)", "-0,5", "0,5", -0.5L, 0.5L, 10, {"Stelle 0", "Stelle 0", "Stelle 0", "Stelle 0", nullptr}},
        {"1/(x-1/3)", "0", "1", 0, 1, 3, {"0,333333333333333", nullptr, "0,333333333333333", "0,333333333333333", nullptr}},
        {"1/(3*x-1)", "0", "1", 0, 1, 3, {"0,333333333333333", nullptr, "0,333333333333333", "0,333333333333333", nullptr}},
        {"1/(10*x-1)", "0", "1", 0, 1, 10, {"0,1", "0,1", "0,1", "0,1", nullptr}},
        {"1/(x^2-2)", "1", "2", 1, 2, 10, {nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"tan(pi*x/10^12)", "0", "10^12", 0, 1e12L, 10, {"500000000000", "500000000000", "500000000000", "500000000000", nullptr}},
        {"tan(pi*x/10^12)", "0", "10^12", 0, 1e12L, 3, {nullptr, "500000000000", nullptr, nullptr, "500000000000"}},
        {"1/cos(pi*x/10^12)", "0", "10^12", 0, 1e12L, 1000, {"500000000000", "500000000000", "500000000000", "500000000000", nullptr}},
        {"1/(x-10^12/3)", "0", "10^12", 0, 1e12L, 3, {"333333333333,333", nullptr, "333333333333,333", "333333333333,333", nullptr}},
        {"tan(pi*x*10^9)", "0", "10^(-9)", 0, 1e-9L, 100, {"5*10^(-10)", "5*10^(-10)", "5*10^(-10)", "5*10^(-10)", nullptr}},
        {"1/(x-10^(-9)/3)", "0", "10^(-9)", 0, 1e-9L, 3, {"3,33333333333333*10^(-10)", nullptr, "3,33333333333333*10^(-10)", "3,33333333333333*10^(-10)", nullptr}},
        {"1/(x^2-2*10^24)", "10^12", "2*10^12", 1e12L, 2e12L, 10, {nullptr, nullptr, nullptr, nullptr, nullptr}},
    };
    for (const Fall& f : faelle) {
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        tab.grenzen(f.links, f.rechts);
        m.anzeige = &tab;
        auto t = baum(f.term);
        for (std::size_t r = 0; r < std::size(regeln); ++r) {
            for (const bool flaeche : {false, true}) {
                SCOPED_TRACE(std::string(f.term) + " n=" + std::to_string(f.n) + " rule " + std::to_string(r) +
                             (flaeche ? " area" : ""));
                std::string fehler;
                const long double w = m.integralNumerisch(*t, f.a, f.b, f.n, regeln[r], flaeche, fehler);
                if (f.stelle[r] == nullptr) {
                    EXPECT_THAT(fehler, IsEmpty());
                    EXPECT_TRUE(std::isfinite(w));
                } else {
                    EXPECT_THAT(fehler, AllOf(HasSubstr("an der Stelle"), HasSubstr(f.stelle[r])));
                }
            }
        }
    }
}

// The frustums of a solid of revolution have their nodes where the rule
// puts them: with 1000 of them the middle node is the gap itself (before,
// 500 rounded widths lay beside it, and tan(pi*x) gave a volume of 10^35
// as a result). Where the gap lies between the nodes (3 frustums), the
// sum stands, as the rules' sums do.
TEST(KnotenLueckenTest, SolidsOfRevolutionStopAtAGapAtANode)
{
    const struct {
        const char* term;
        long double a, b;
        int n;
        bool gegeben;
    } faelle[] = {
        {"tan(pi*x)", 0, 1, 1000, false},     {"tan(pi*x)", 0, 1, 10, false},
        {"1/sin(pi*x)", -0.5L, 0.5L, 1000, false}, {"1/cos(pi*x)", 0, 1, 100, false},
        {"tan(pi*x/10^12)", 0, 1e12L, 1000, false}, {"tan(pi*x*10^9)", 0, 1e-9L, 1000, false},
        {"tan(pi*x)", 0, 1, 3, true},         {"1/(x^2-2)", 1, 2, 1000, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " n=" + std::to_string(f.n));
        TAnalysisMethoden m;
        auto t = baum(f.term);
        long double volumen = 0;
        long double mantel = 0;
        long double ober = 0;
        std::string fehler;
        EXPECT_EQ(m.rotationNumerisch(*t, f.a, f.b, f.n, volumen, mantel, ober, &fehler), f.gegeben) << volumen;
    }
}

// The chords of the arc length name a gap at a node as the rules do, also
// at 10^12, where the values were said to cost too much; 1/(3*x-1) at the
// node 1/3, whose rounding the exact values took as a point with a value
// of 10^19; between the nodes the sum stands.
TEST(KnotenLueckenTest, ArcLengthNamesAGapAtANode)
{
    const struct {
        const char *term, *links, *rechts;
        long double a, b;
        int n;
        const char* stelle;
    } faelle[] = {
        {"tan(pi*x)", "0", "1", 0, 1, 1000, "0,5"},
        {"tan(pi*x/10^12)", "0", "10^12", 0, 1e12L, 10, "500000000000"},
        {"tan(pi*x*10^9)", "0", "10^(-9)", 0, 1e-9L, 100, "5*10^(-10)"},
        {"1/(3*x-1)", "0", "1", 0, 1, 3, "0,333333333333333"},
        {"1/(3*x-10^12)", "0", "10^12", 0, 1e12L, 3, "333333333333,333"},
        {"tan(pi*x)", "0", "1", 0, 1, 3, nullptr},
        {"1/(x^2-2)", "1", "2", 1, 2, 100, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " n=" + std::to_string(f.n));
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        tab.grenzen(f.links, f.rechts);
        m.anzeige = &tab;
        auto t = baum(f.term);
        std::string fehler;
        const long double l = m.bogenlaengeNumerisch(*t, f.a, f.b, f.n, fehler);
        if (f.stelle == nullptr) {
            EXPECT_THAT(fehler, IsEmpty());
            EXPECT_TRUE(std::isfinite(l));
        } else {
            EXPECT_THAT(fehler, AllOf(HasSubstr("an der Stelle"), HasSubstr(f.stelle)));
        }
    }
}

// The tab's tasks refuse an interval with a gap inside before any rule
// runs, whether a node meets the gap or not, at every scale: no value of a
// sum that does not exist is shown.
TEST(KnotenLueckenTest, TheTasksRefuseAnIntervalWithAGap)
{
    using B = TBerechnungAnalysis;
    struct Tab : AnalysisAnzeige {
        int n = 10;
        int spinWert(const std::string&) const override { return n; }
    };
    const struct {
        const char *term, *links, *rechts;
    } terme[] = {
        {"tan(pi*x)", "0", "1"},         {"1/sin(pi*x)", "-0,5", "0,5"},   {"1/(x-1/3)", "0", "1"},
        {"1/(x^2-2)", "1", "2"},         {"tan(pi*x/10^12)", "0", "10^12"}, {"tan(pi*x*10^9)", "0", "10^(-9)"},
        {"1/(x-10^12/3)", "0", "10^12"}, {"1/(x^2-2*10^(-18))", "10^(-9)", "2*10^(-9)"},
    };
    for (const auto& f : terme) {
        for (const B aufgabe : {B::berechneBestimmtesIntegralNumerisch, B::berechneFlaecheImIntervallNumerisch,
                                B::berechneBogenlaenge, B::berechneRotationsVolumenNumerisch}) {
            for (const int n : {3, 10, 1000, 10000}) {
                SCOPED_TRACE(std::string(f.term) + " n=" + std::to_string(n) + " task " +
                             std::to_string(static_cast<int>(aufgabe)));
                TAnalysisMethoden klick;
                Tab tab;
                tab.n = n;
                klick.anzeige = &tab;
                klick.berechnungAnalysis = aufgabe;
                tab.texte["LabeledEditFunktion"] = f.term;
                tab.texte["LabeledEditFunktionsvariable"] = "x";
                tab.grenzen(f.links, f.rechts);
                ASSERT_FALSE(klick
                                 .aufbauen(f.term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion",
                                           klick.funktionsTermtree)
                                 .empty());
                TCalculator c;
                switch (aufgabe) {
                case B::berechneBestimmtesIntegralNumerisch: c.calcBestimmtesIntegralNumerisch(klick); break;
                case B::berechneFlaecheImIntervallNumerisch: c.calcFlaecheImIntervallNumerisch(klick); break;
                case B::berechneBogenlaenge: c.calcBogenlaenge(klick); break;
                default: c.calcRotationsVolumenNumerisch(klick); break;
                }
                EXPECT_THAT(tab.meldungen, ::testing::Contains(HasSubstr("Definitionslücke")));
                EXPECT_THAT(tab.ergebnisse, IsEmpty());
            }
        }
    }
}

// The bound search: the strip in which the bound is interpolated ends at
// the gap 1/10 of 1/(10*x-1) (strips of 0,01 from 0), where the value at
// the rounded node is finite and reached the area 1000; the bound 0,09 was
// shown. An ordinary search keeps its bound (sqrt(2000) = 44,72...).
TEST(KnotenLueckenTest, TheBoundSearchStopsAtAGapAtTheLastNode)
{
    const struct {
        const char *term, *breite;
        bool trapeze;
        const char* zeile;
    } faelle[] = {
        {"1/(10*x-1)", "0,01", true, "an der Stelle 0,1"},
        {"1/(10*x-1)", "0,01", false, "an der Stelle 0,1"},
        {"1/(10*x-1)", "0,02", false, "an der Stelle 0,1"},
        {"tan(pi*x)", "0,01", true, "nicht im gesamten Intervall definiert"},
        {"x", "0,01", true, "Näherungswert für die rechte Grenze: 44,72"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + f.breite + (f.trapeze ? " trapezoids" : " Simpson"));
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        m.anzeige = &tab;
        m.berechnungAnalysis = TBerechnungAnalysis::berechneRechteGrenzeNumerisch;
        tab.texte["LabeledEditFunktion"] = f.term;
        tab.texte["LabeledEditFunktionsvariable"] = "x";
        tab.texte["LabeledEditBreiteSehnentrapeze"] = f.breite;
        if (f.trapeze)
            tab.an.insert("RadioButtonSehnenTrapeze");
        tab.grenzen("0", "1000");
        ASSERT_FALSE(
            m.aufbauen(f.term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty());
        TCalculator c;
        c.calcGrenzeNumerisch(m, true);
        if (std::string(f.term) == "x") {
            EXPECT_THAT(tab.meldungen, IsEmpty());
            EXPECT_THAT(tab.ergebnisse, ::testing::Contains(HasSubstr(f.zeile)));
        } else {
            EXPECT_THAT(tab.meldungen, ::testing::Contains(HasSubstr(f.zeile)));
            EXPECT_THAT(tab.ergebnisse, IsEmpty());
        }
    }
}
