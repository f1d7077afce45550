/*
 * Pins down limits of terms: one-sided at a point, towards plus or minus infinity, and the
 * sentences the curve sketch writes about them. The tests give TDiffMethoden a term tree and
 * compare the returned TGrenzWertArt with the limit that comes back through a reference argument.
 * Towards infinity the flag erledigt separates two paths: true where a degree rule settled the
 * term and wrote its result line, false where the limit was found without such a line. The sketch
 * tests must run aufbauen first, since it stores the tree in funktionsTermtree, and then read the
 * sentences from the AnalysisAnzeige attached to the object.
 */
#include "calculus/diffUnit.h"
#include "calculus/fuehrenderTerm.h"

#include "symbolic/Difftermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/termBaum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_diffUnit_grenzwerteTest {

namespace {

// The caller owns the tree. Dereferenced inside a call, the temporary lives until that full
// expression ends, so a tree needed for longer has to be kept in a variable.
std::unique_ptr<TDiffTermTree> baum(const std::string& text) { return diffBaum(text, ""); }

using G = TGrenzWertArt;

TEST(Grenzwert, OneSidedAtAPoint)
{
    // The value counts only in rows with gExistiert. sqrt(x) left of 0 has no function values and
    // gives gNichtDefiniert, while sin(1/x) is defined right of 0 but oscillates and gives
    // gExistiertNicht.
    const struct {
        const char* term;
        long double stelle;
        bool vonRechts;
        TGrenzWertArt art;
        long double wert;
    } faelle[] = {
        {"(x^2-1)/(x-1)", 1, false, G::gExistiert, 2},
        {"(x^2-1)/(x-1)", 1, true, G::gExistiert, 2},
        {"1/x", 0, false, G::gMinusUnendlich, 0},
        {"1/x", 0, true, G::gPlusUnendlich, 0},
        {"sin(x)/x", 0, true, G::gExistiert, 1},
        {"x^2", 3, false, G::gExistiert, 9},
        {"sqrt(x)", 0, true, G::gExistiert, 0},
        {"sqrt(x)", 0, false, G::gNichtDefiniert, 0},
        {"sin(1/x)", 0, true, G::gExistiertNicht, 0},
    };
    for (const auto& f : faelle) {
        TDiffMethoden m;
        // 123 is the limit of no row, so finding it unchanged afterwards shows that the method
        // leaves g alone when there is no finite limit.
        long double g = 123;
        const TGrenzWertArt art =
            m.grenzwertBestimmung(*baum(f.term), f.stelle, 1e-6L, f.vonRechts, 100, 100, g);
        EXPECT_EQ(art, f.art) << f.term << " " << f.vonRechts;
        if (f.art == G::gExistiert)
            EXPECT_NEAR(static_cast<double>(g), static_cast<double>(f.wert), 1e-5) << f.term;
        else
            EXPECT_EQ(g, 123.0L) << f.term;
    }
}

TEST(Grenzwert, RemovableGapHasOneLimit)
{
    TDiffMethoden m;
    long double links = 0;
    long double rechts = 0;
    // ASSERT rather than EXPECT: both variables start at 0, so two failed searches would leave
    // equal values and the comparison below would pass for nothing.
    ASSERT_EQ(m.grenzwertBestimmung(*baum("(x^2-1)/(x-1)"), 1, 1e-6L, false, 100, 100, links),
              G::gExistiert);
    ASSERT_EQ(m.grenzwertBestimmung(*baum("(x^2-1)/(x-1)"), 1, 1e-6L, true, 100, 100, rechts),
              G::gExistiert);
    // The two values are 2*10^(-8) apart, well within the bound 10^(-6); the pair 1 and 1.001
    // further down exceeds it a thousandfold.
    EXPECT_TRUE(TDiffMethoden::einseitigeGrenzwerteGleich(2 - 1e-8L, 2 + 1e-8L, 1e-6L));
    EXPECT_TRUE(TDiffMethoden::einseitigeGrenzwerteGleich(links, rechts, 1e-6L));
    EXPECT_FALSE(TDiffMethoden::einseitigeGrenzwerteGleich(1, 1.001L, 1e-6L));
}

TEST(Grenzwert, TowardsInfinityByTheRules)
{
    // Degrees and leading coefficients decide these rows. Equal degrees give the quotient of the
    // coefficients, 3/1 = 3; a larger denominator degree gives 0; (x^3+1)/(x-1) grows like x^2 and
    // so tends to plus infinity on the negative side too.
    const struct {
        const char* term;
        bool plus;
        TGrenzWertArt art;
        long double wert;
        const char* memo;
    } faelle[] = {
        {"-2*x^3+x", false, G::gPlusUnendlich, 0, "strebt für x gegen minus unendlich gegen plus unendlich"},
        {"x^2", false, G::gPlusUnendlich, 0, "gegen plus unendlich"},
        {"-x^2", true, G::gMinusUnendlich, 0, "gegen minus unendlich"},
        {"(3*x^2+1)/(x^2-4)", true, G::gExistiert, 3, "strebt für x gegen plus unendlich gegen 3"},
        {"(x+1)/(x^2+1)", false, G::gExistiert, 0, "strebt für x gegen minus unendlich gegen 0"},
        {"(x^3+1)/(x-1)", false, G::gPlusUnendlich, 0, "gegen plus unendlich"},
    };
    for (const auto& f : faelle) {
        TDiffMethoden m;
        AnalysisAnzeige memo;
        m.anzeige = &memo;
        long double g = 123;
        // Starts as false so that the true expected below can only come from the method.
        bool erledigt = false;
        const TGrenzWertArt art =
            m.grenzWertBestimmungGegenUnendlich(*baum(f.term), f.plus, 1e-6L, 100, 100, g, erledigt);
        EXPECT_EQ(art, f.art) << f.term;
        EXPECT_TRUE(erledigt) << f.term;
        if (art == G::gExistiert) {
            EXPECT_NEAR(static_cast<double>(g), static_cast<double>(f.wert), 1e-15) << f.term;
        }
        ASSERT_EQ(memo.ergebnisse.size(), 1u) << f.term;
        const std::string& zeile = memo.ergebnisse[0];
        // Compares the end of the line only, because the function's name stands in front of the
        // expected words.
        EXPECT_EQ(zeile.substr(zeile.size() - std::string(f.memo).size()), f.memo) << zeile;
        // the rule's lines read as sentences: no word is followed by two blanks
        for (int i = 0; i < m.regelliste.count(); ++i) {
            const std::string regel = static_cast<const TString*>(m.regelliste.getElemN(i))->getValue();
            EXPECT_EQ(regel.find("  "), std::string::npos) << regel;
        }
    }

    TDiffMethoden m;
    long double g = 0;
    bool erledigt = true;
    auto t = baum("-2*x^3+x");
    m.grenzWertBestimmungGegenUnendlich(*t, false, 1e-6L, 100, 100, g, erledigt);
    // Must stop here on a wrong count, since the entry with index 1 is read next.
    ASSERT_EQ(m.regelliste.count(), 2);
    // Worked case: for x towards minus infinity x^3 is negative, and the factor -2 turns it
    // positive, hence plus infinity.
    EXPECT_EQ(static_cast<const TString*>(m.regelliste.getElemN(1))->getValue(),
              "Da der Grad ungerade und Koeffizient negativ ist, strebt die Funktion für x gegen "
              "minus unendlich gegen plus unendlich");
}

TEST(Grenzwert, OtherTermsTowardsInfinityThroughTheReciprocal)
{
    // None of these is a quotient of polynomials, so the degree rules do not apply. (1+1/x)^x
    // tends to e.
    const struct {
        const char* term;
        bool plus;
        TGrenzWertArt art;
        long double wert;
    } faelle[] = {
        {"e^(-x)", true, G::gExistiert, 0},
        {"e^x", true, G::gPlusUnendlich, 0},
        {"sin(x)/x", true, G::gExistiert, 0},
        {"(1+1/x)^x", true, G::gExistiert, 2.718281828459045L},
    };
    for (const auto& f : faelle) {
        TDiffMethoden m;
        AnalysisAnzeige memo;
        m.anzeige = &memo;
        long double g = 123;
        // Starts as true, the opposite of the expected result, so an untouched flag fails the
        // test.
        bool erledigt = true;
        const TGrenzWertArt art =
            m.grenzWertBestimmungGegenUnendlich(*baum(f.term), f.plus, 1e-6L, 100, 100, g, erledigt);
        EXPECT_FALSE(erledigt) << f.term;
        EXPECT_TRUE(memo.ergebnisse.empty()) << f.term;
        EXPECT_EQ(art, f.art) << f.term;
        // The tolerance of 10^(-4) is far wider than the 10^(-15) asked of the limits that follow
        // from coefficients.
        if (f.art == G::gExistiert) {
            EXPECT_NEAR(static_cast<double>(g), static_cast<double>(f.wert), 1e-4) << f.term;
        }
    }
}

// The limits the curve sketch and the improper integrals take: decided on
// the term as it came in (pi/2 is pi/2, not its 15 digits), or on the typed
// text; a point at the 80-bit value of a multiple of pi is that multiple.
TEST(Grenzwert, DecidedOnTheTermAsGiven)
{
    // Rows where rounding or sampling misleads. pi/2-arctan(x) behaves like 1/x, so the first
    // product tends to 1, but with a rounded pi/2 a constant remainder times x would grow without
    // bound. ln(x)/(ln(x)+100000) has reached only 1/2 at x = e^100000. The second column is the
    // typed text; empty means that only the tree is given.
    const struct {
        const char* term;
        const char* getippt;
        TGrenzWertArt art;
        long double wert;
    } faelle[] = {
        {"x*(pi/2-arctan(x))", "", G::gExistiert, 1},
        {"x*(pi/2-arctan(x))", "x*(pi/2-arctan(x))", G::gExistiert, 1},
        {"x*(sqrt(2+1/x)-sqrt(2))", "", G::gExistiert, 0.35355339059327376220L},
        {"pi/2-arctan(x)", "", G::gExistiert, 0},
        {"arctan(ln(ln(x)))", "", G::gExistiert, 1.5707963267948966192L},
        {"ln(x)/(ln(x)+100000)", "", G::gExistiert, 1},
        {"cos(pi*x)", "", G::gExistiertNicht, 0},
        {"e^(x^2)", "", G::gPlusUnendlich, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TDiffMethoden m;
        long double g = 123;
        bool erledigt = true;
        EXPECT_EQ(m.grenzWertBestimmungGegenUnendlich(*baum(f.term), true, 1e-6L, 100, 100, g, erledigt, {}, f.getippt),
                  f.art);
        if (f.art == G::gExistiert) {
            // Relative to the limit, but never tighter than four epsilons absolute, so that a
            // limit of 0 can be compared as well.
            EXPECT_LE(std::fabs(g - f.wert), 4 * LDBL_EPSILON * std::max(1.0L, std::fabs(f.wert)));
        }
    }
    TDiffMethoden m;
    long double links = 0;
    EXPECT_EQ(m.grenzwertBestimmung(*baum("sin(x)/(x-pi)"), 3.14159265358979323846L, 1e-6L, false, 100, 100, links),
              G::gExistiert);
    // Near pi, sin(x) equals -sin(x-pi), so the quotient tends to exactly -1 and no tolerance is
    // needed.
    EXPECT_EQ(links, -1);
}

// A typed polynomial beyond the exact reader's bounds goes by its leading
// term, read without multiplying out: the sketch's lines name the term as
// it stands, not its thousands of coefficients.
TEST(Grenzwert, AHighPowerGoesByItsLeadingTerm)
{
    // The sign follows from the leading terms alone: (0,5-x)^1999 leads with -x^1999, and times x
    // this gives -x^2000, so degree 2000 and sign -1.
    const struct {
        const char* term;
        long long grad;  // 0: no leading term read
        int vorzeichen;
    } faelle[] = {
        {"(x-0,7)^2000-3", 2000, 1},
        {"3-2*(x+0,1)^1001", 1001, -1},
        {"(0,5-x)^1999*(x+2)", 2000, -1},
        {"(2*x-0,6)^3/(-4)", 3, -1},
        {"-(x-1)^1000+x^999", 1000, -1},
        {"(0,001*x+1)^4000", 4000, 1},
        // the leading terms cancel: the next ones decide
        {"(x+1)^2000-x^2000", 0, 0},
        {"x^3-x^3", 0, 0},
        {"e^x*x^2", 0, 0},
        {"x*y", 0, 0},
        {"5", 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        std::string variable;
        const std::optional<TFuehrenderTerm> l = fuehrenderTermAusText(f.term, variable);
        if (f.grad == 0) {
            // Two answers are accepted here: no leading term at all, or one of degree 0, as a
            // constant may give.
            EXPECT_FALSE(l.has_value() && l->grad > 0);
            continue;
        }
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->grad, f.grad);
        EXPECT_EQ(sgn(l->koeffizient), f.vorzeichen);
        EXPECT_EQ(variable, "x");
    }
    // (2*x)^3/(-4) leads with 8/(-4) = -2.
    std::string variable;
    EXPECT_EQ(fuehrenderTermAusText("(2*x-0,6)^3/(-4)", variable)->koeffizient, mpq_class(-2));
    // 0,001^4000 is 10^(-12000), far below the smallest 80-bit number; only an exact fraction
    // keeps it from becoming 0 and losing its sign.
    EXPECT_EQ(fuehrenderTermAusText("(0,001*x+1)^4000", variable)->koeffizient,
              mpq_class(mpz_class(1), mpz_class("1" + std::string(12000, '0'))));

    // the sketch's lines (without the typed text in the edit: the tree's)
    const struct {
        const char* term;
        const char* minus;
        const char* plus;
    } skizzen[] = {
        {"(x-0,7)^2000-3", "plus", "plus"},
        {"3-2*(x+0,1)^1001", "plus", "minus"},
        {"(0,5-x)^1999*(x+2)", "minus", "minus"},
    };
    for (const auto& s : skizzen) {
        SCOPED_TRACE(s.term);
        TDiffMethoden m;
        AnalysisAnzeige memo;
        m.anzeige = &memo;
        m.berechnungAnalysis = TBerechnungAnalysis::berechneUntersuchung;
        ASSERT_FALSE(m.aufbauen(s.term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree).empty());
        // Drops whatever building the term wrote, so that the count of two covers the sketch's own
        // lines.
        memo.ergebnisse.clear();
        m.grenzWertBestimmungDiskussion();
        ASSERT_EQ(memo.ergebnisse.size(), 2u);
        const std::string name = memo.ergebnisse[0].substr(0, memo.ergebnisse[0].find(" strebt"));
        // The short name is the real check: a polynomial written out with its thousands of
        // coefficients would be far longer than 30 characters.
        EXPECT_LT(name.size(), 30u) << name;
        EXPECT_EQ(memo.ergebnisse[0], name + " strebt für x gegen minus unendlich gegen " + s.minus + " unendlich");
        EXPECT_EQ(memo.ergebnisse[1], name + " strebt für x gegen plus unendlich gegen " + s.plus + " unendlich");
    }
}

// The sketch's lines on the behaviour towards infinity: a small limit keeps
// its digits beside the result line that names it, and a limit nothing
// decided is said to be undecided rather than left out.
TEST(Grenzwert, SketchLinesTowardsInfinity)
{
    // x-sqrt(x^2+10^(-30)*x) tends to -10^(-30)/2 = -5*10^(-31) for large positive x, a difference
    // lost if the root is simply evaluated. An empty text means that this direction is not
    // checked.
    const struct {
        const char* term;
        const char* minus;
        const char* plus;
    } faelle[] = {
        {"10^(-9)*arctan(x)", "gegen den (gerundeten) Wert -1,5708*10^(-9)",
         "gegen den (gerundeten) Wert 1,5708*10^(-9)"},
        {"(2*10^(-9)*x^2+1)/(x^2+1)", "gegen den (gerundeten) Wert 2*10^(-9)",
         "gegen den (gerundeten) Wert 2*10^(-9)"},
        {"x-sqrt(x^2+10^(-30)*x)", "gegen minus unendlich", "gegen den (gerundeten) Wert -5*10^(-31)"},
        // the scales of 1 and 10^12 as before
        {"arctan(x)/3", "gegen den (gerundeten) Wert -0,5236", "gegen den (gerundeten) Wert 0,5236"},
        {"10^12*arctan(x)", "gegen den (gerundeten) Wert -1570796326794,9",
         "gegen den (gerundeten) Wert 1570796326794,9"},
        {"x^sin(x)", "", "einen Grenzwert hat, lässt sich mit den Verfahren des Programms nicht entscheiden"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TDiffMethoden m;
        AnalysisAnzeige memo;
        m.anzeige = &memo;
        m.berechnungAnalysis = TBerechnungAnalysis::berechneUntersuchung;
        ASSERT_FALSE(m.aufbauen(f.term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree).empty());
        memo.loesungsweg.clear();
        m.grenzWertBestimmungDiskussion();
        for (const bool plus : {false, true}) {
            const std::string erwartet = plus ? f.plus : f.minus;
            if (erwartet.empty())
                continue;
            const std::string richtung = plus ? "plus" : "minus";
            // True when the expected text begins with these words; the sentence then opens with
            // "Ob die Funktion" instead of "Die Funktion strebt".
            const bool offen = erwartet.rfind("einen Grenzwert", 0) == 0;
            EXPECT_THAT(memo.loesungsweg, ::testing::Contains((offen ? "Ob die Funktion für x gegen "
                                                                     : "Die Funktion strebt für x gegen ") +
                                                              richtung + " unendlich " + erwartet));
        }
    }
}

}  // namespace

}  // namespace test_diffUnit_grenzwerteTest
