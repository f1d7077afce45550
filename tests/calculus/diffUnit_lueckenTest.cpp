/*
 * Checks how TDiffMethoden finds and classifies the points where a function term has no value, and
 * tests its helpers for asymptotes, parabolas, gamma values and term differences. A term text is
 * parsed into a tree, a search runs on that tree, and the resulting list is compared by position
 * and kind. The list elements differ by search: TLuecke from the algebraic one, TTPunkt from the
 * numeric one and TExtended from the plotter partner, so the cast must match the call. Marking and
 * interval tests work on state in the TDiffMethoden object, so its gap list and bounds have to be
 * set first.
 */
#include "calculus/diffUnit.h"

#include "core/Utils.h"
#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/termBaum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace test_diffUnit_lueckenTest {

namespace {

std::unique_ptr<TDiffTermTree> baum(const std::string& text) { return diffBaum(text, "x"); }

// Copies position and kind out of the list, so the result stays usable after the list is gone. The
// cast is unchecked: the list may hold nothing but TLuecke elements, which rules out the lists of
// the numeric search.
std::vector<std::pair<long double, TLueckenArt>> luecken(TSortListe& l)
{
    std::vector<std::pair<long double, TLueckenArt>> v;
    for (int i = 0; i < l.count(); ++i) {
        const auto* g = static_cast<const TLuecke*>(l.getElemN(i));
        v.emplace_back(g->wert, g->lueckenArt);
    }
    return v;
}

// The kind follows from the reduced term. x/x^3 reduces to 1/x^2, a pole without change of sign,
// and (x+2)/(x^2-4) reduces to 1/(x-2), so -2 is removable while 2 stays a pole with change of
// sign.
TEST(DefinitionsLuecken, AlgebraicGapsWithTheirKind)
{
    using A = TLueckenArt;
    const struct {
        const char* term;
        // Compared index by index with the result, so several gaps have to be written here in
        // ascending order.
        std::vector<std::pair<long double, TLueckenArt>> erwartet;
    } faelle[] = {
        {"(x^2-1)/(x-1)", {{1, A::hebbar}}},
        {"1/x^2", {{0, A::polOhne}}},
        {"1/x^3", {{0, A::polMit}}},
        {"x/x^3", {{0, A::polOhne}}},
        {"(x+2)/(x^2-4)", {{-2, A::hebbar}, {2, A::polMit}}},
        {"x^2+1", {}},
        {"1/x+1/(x-3)", {{0, A::polMit}, {3, A::polMit}}},
    };
    for (const auto& f : faelle) {
        TDiffMethoden m;
        auto t = baum(f.term);
        auto l = m.definitionsLueckenAlgebraisch(*t);
        auto ist = luecken(*l);
        // Has to abort on a mismatch, because the loop below indexes both vectors with the same i.
        ASSERT_EQ(ist.size(), f.erwartet.size()) << f.term;
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(ist[i].first), static_cast<double>(f.erwartet[i].first),
                        1e-9)
                << f.term;
            EXPECT_EQ(ist[i].second, f.erwartet[i].second) << f.term;
        }
        // The search takes the tree by reference, so its text is compared with that of a freshly
        // parsed tree; a search that reduced the fraction in place would show up here.
        EXPECT_EQ(t->gettermstring(TZahlDarstellung::alsDezimalZahl),
                  baum(f.term)->gettermstring(TZahlDarstellung::alsDezimalZahl))
            << "the term itself stays as it was";
    }
}

TEST(DefinitionsLuecken, GapsOfASubtreeOfTheFunction)
{
    TDiffMethoden m;
    m.funktionsTermtree = std::make_unique<TIntTermTree>("x^2+1/(x-3)", "x", TOption{}, 3);
    m.funktionsTermtree->build();
    // The root is the sum, so its right subtree is 1/(x-3) alone. The search must also work on a
    // node that is still owned by a larger tree.
    auto l = m.definitionsLueckenAlgebraisch(m.funktionsTermtree->root->rightTree());
    ASSERT_EQ(l->count(), 1);
    EXPECT_NEAR(static_cast<double>(static_cast<const TLuecke*>(l->getElemN(0))->wert), 3.0, 1e-12);
}

TEST(DefinitionsLuecken, TangentGapsAreZerosOfTheCosineOfUnknownKind)
{
    TDiffMethoden m;
    // The parsed tree is a temporary that dies at the end of this statement. The returned list is
    // read afterwards and so must not depend on the tree.
    auto l = m.definitionsLueckenAlgebraisch(*baum("tan(x)"));
    // Without this check an empty list would skip the loop and the test would pass without having
    // compared anything.
    ASSERT_FALSE(l->empty());
    for (auto [x, art] : luecken(*l)) {
        EXPECT_NEAR(std::cos(static_cast<double>(x)), 0.0, 1e-9);
        EXPECT_EQ(art, TLueckenArt::unbekannt);
    }
}

TEST(DefinitionsLuecken, NumericGapsInAnInterval)
{
    TDiffMethoden m;
    // Returns the bare x values of the numeric search on [li; re]. Its elements are TTPunkt, so
    // luecken() can't be used here.
    auto stellen = [&](const char* term, long double li, long double re) {
        auto l = m.definitionsLueckenNumerisch(*baum(term), li, re);
        std::vector<long double> v;
        for (int i = 0; i < l->count(); ++i)
            v.push_back(static_cast<const TTPunkt*>(l->getElemN(i))->punkt.v.x);
        return v;
    };
    auto a = stellen("1/(x^2-4)", -5, 5);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(static_cast<double>(a[0]), -2.0, 1e-9);
    EXPECT_NEAR(static_cast<double>(a[1]), 2.0, 1e-9);
    // The same term with 0 as left bound: the pole at -2 drops out and 2 remains.
    auto b = stellen("1/(x^2-4)", 0, 5);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(static_cast<double>(b[0]), 2.0, 1e-9);
    EXPECT_TRUE(stellen("x^2", -5, 5).empty());
}

TEST(DefinitionsLuecken, GapInTheIntegrationInterval)
{
    TDiffMethoden m;
    AnalysisAnzeige a;
    m.anzeige = &a;
    // A start value outside the intervals tested first, so the check for 0 can succeed only if the
    // call has written the place.
    long double stelle = 99;
    EXPECT_TRUE(m.lueckeLiegtImIntervall(*baum("1/x"), -1, 1, stelle));
    EXPECT_EQ(stelle, 0.0L);
    EXPECT_TRUE(m.lueckeLiegtImIntervall(*baum("sqrt(x)"), -1, 1, stelle));
    // sqrt(x) has no value on the whole stretch left of 0; the place reported is the left end of
    // the interval, not the edge of the domain at 0.
    EXPECT_EQ(stelle, -1.0L);
    EXPECT_FALSE(m.lueckeLiegtImIntervall(*baum("1/x"), 1, 2, stelle));
    // Two messages for three calls: the search on [1; 2] finds nothing and must add none.
    EXPECT_EQ(a.meldungen,
              (std::vector<std::string>{
                  "Die Definitionslücke 0 des Funktionsterms 1/x liegt im (berechneten) "
                  "Integrationsintervall",
                  "Die Definitionslücke -1 des Funktionsterms sqrt(x) liegt im (berechneten) "
                  "Integrationsintervall"}));

    // A value that overflows is too large, not a gap: at an end of the
    // interval and inside it.
    a.meldungen.clear();
    EXPECT_TRUE(m.lueckeLiegtImIntervall(*baum("e^(e^x)"), 0, 10, stelle));
    // e^10 is about 22026, and e^22026 is about 10^9566, beyond the long double maximum of about
    // 10^4932 on x86.
    EXPECT_EQ(stelle, 10.0L);
    EXPECT_TRUE(m.lueckeLiegtImIntervall(*baum("10^x"), 0, 5000, stelle));
    EXPECT_EQ(stelle, 5000.0L);
    // (the first point tried inside: -8, where 10^4936 overflows)
    EXPECT_TRUE(m.lueckeLiegtImIntervall(*baum("10^(5000-x^2)"), -50, 50, stelle));
    // Both ends are harmless here, since 5000-50^2 = 2500 and 10^2500 is representable. The
    // overflow can therefore be found only by trying points inside.
    EXPECT_EQ(stelle, -8.0L);
    EXPECT_EQ(a.meldungen,
              (std::vector<std::string>{
                  "Der Funktionswert des Funktionsterms e^(e^x) an der Stelle 10 im (berechneten) "
                  "Integrationsintervall ist zu groß, um damit zu rechnen",
                  "Der Funktionswert des Funktionsterms 10^x an der Stelle 5000 im (berechneten) "
                  "Integrationsintervall ist zu groß, um damit zu rechnen",
                  "Der Funktionswert des Funktionsterms 10^(5000-x^2) an der Stelle -8 im (berechneten) "
                  "Integrationsintervall ist zu groß, um damit zu rechnen"}));

    // A value below the smallest normal number is no gap and not reported
    // here (the integration takes it as 0 and decides whether that
    // matters); a quotient that overflows (its denominator is not 0) is too
    // large, not a gap.
    a.meldungen.clear();
    EXPECT_FALSE(m.lueckeLiegtImIntervall(*baum("10^(-x)"), 0, 5000, stelle));
    EXPECT_FALSE(m.lueckeLiegtImIntervall(*baum("e^(-x^2)"), -200, 200, stelle));
    EXPECT_TRUE(m.lueckeLiegtImIntervall(*baum("10^4000/10^(-x)"), 0, 1000, stelle));
    // 10^4000/10^(-1000) is 10^5000. The denominator 10^(-1000) is still an ordinary nonzero
    // number, so the message has to speak of size and not of a gap.
    EXPECT_EQ(stelle, 1000.0L);
    EXPECT_EQ(a.meldungen,
              (std::vector<std::string>{
                  "Der Funktionswert des Funktionsterms 10^4000/10^(-x) an der Stelle 1000 im (berechneten) "
                  "Integrationsintervall ist zu groß, um damit zu rechnen"}));
}

TEST(DefinitionsLuecken, RemovableGapsAreMarkedWhite)
{
    TDiffMethoden m;
    auto t = baum("(x^2-1)/(x-1)");
    auto l = m.definitionsLueckenAlgebraisch(*t);
    // release() gives up ownership, so the unique_ptr won't delete the list that is handed to
    // merge as a raw pointer.
    TSortListe* roh = l.release();
    m.listeVonLuecken.merge(roh);
    m.grlinks = 0;
    m.grrechts = 2;
    EXPECT_TRUE(m.lueckenImIntervall());
    m.grlinks = 3;
    m.grrechts = 4;
    EXPECT_FALSE(m.lueckenImIntervall());
    // The bounds are still [3; 4] here, yet the gap at 1 is marked below: marking doesn't filter
    // by the interval.
    m.hebbareLueckenMarkieren(*t);
    ASSERT_EQ(m.punktListe.count(), 1);
    const auto& p = static_cast<const TTPunkt*>(m.punktListe.getElemN(0))->punkt;
    EXPECT_NEAR(static_cast<double>(p.v.x), 1.0, 1e-12);
    // The reduced term x+1 gives the missing value: 1+1 = 2.
    EXPECT_NEAR(static_cast<double>(p.v.y), 2.0, 1e-9);
    EXPECT_EQ(p.farbe, clWhite);

    // A pole is not marked.
    TDiffMethoden pol;
    // Uses its own TDiffMethoden object, whose point list doesn't contain the mark set above.
    auto q = baum("1/(x-1)");
    TSortListe* lq = pol.definitionsLueckenAlgebraisch(*q).release();
    pol.listeVonLuecken.merge(lq);
    pol.hebbareLueckenMarkieren(*q);
    EXPECT_TRUE(pol.punktListe.empty());
}

// The result comes in three parts: the returned text, fehler and weitererFunktionstermTree. An
// empty text alone doesn't mean that there is no asymptote: for 1/(x+1) the text is empty, but the
// tree holds 0 and fehler is empty. Only for x^2 does fehler give a reason.
TEST(Asymptote, ObliqueHorizontalAndNone)
{
    TDiffMethoden m;
    std::string fehler;
    EXPECT_EQ(m.asymptote(*baum("(x^2+1)/x"), fehler), "x");
    EXPECT_EQ(fehler, "");
    ASSERT_NE(m.weitererFunktionstermTree, nullptr);
    EXPECT_EQ(m.weitererFunktionstermTree->gettermstring(TZahlDarstellung::alsDezimalZahl), "x");

    EXPECT_EQ(m.asymptote(*baum("1/(x+1)"), fehler), "");
    EXPECT_EQ(fehler, "");
    ASSERT_NE(m.weitererFunktionstermTree, nullptr);
    EXPECT_EQ(m.weitererFunktionstermTree->gettermstring(TZahlDarstellung::alsDezimalZahl), "0");

    EXPECT_EQ(m.asymptote(*baum("x^2"), fehler), "");
    EXPECT_EQ(fehler, "Da kein gebrochen rationaler Term vorliegt, existiert auch keine Asymptote");
}

TEST(AnalysisHilfen, ParabolaThroughThreePoints)
{
    // The text keeps zero coefficients and puts b and c in brackets, so a negative value can
    // follow the plus sign.
    EXPECT_EQ(TDiffMethoden::parabel({0, 0}, {1, 1}, {2, 4}), "1*x^2+(0)*x+(0)");
    EXPECT_EQ(TDiffMethoden::parabel({-1, 2}, {0, 1}, {1, 2}), "1*x^2+(0)*x+(1)");
}

// A coefficient far smaller than the others is kept at every scale, and the
// rounding of decimal coordinates at any scale is no coefficient.
TEST(AnalysisHilfen, ParabolaCoefficientsAtTheirOwnScale)
{
    // Builds the expected text with the same number formatting, so the comparison below is exact
    // to the last digit shown.
    const auto text = [](long double a, long double b, long double c) {
        return floatToDezimalStr(a) + "*x^2+(" + floatToDezimalStr(b) + ")*x+(" + floatToDezimalStr(c) + ")";
    };
    // a*x^2 + b*x + c through x = 0, 1, -1, b = 2^-50 of a: all values binary.
    const struct {
        long double a, b, c;
    } faelle[] = {
        {std::ldexp(1.0L, -30), std::ldexp(1.0L, -80), 0},
        {1, std::ldexp(1.0L, -50), 3},
        {std::ldexp(1.0L, 40), std::ldexp(1.0L, -10), std::ldexp(1.0L, 40)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.a));
        // The sums are exact: in the second case 1+2^-50+3 needs 53 bits, which fits the mantissa,
        // so b isn't lost before parabel sees it.
        EXPECT_EQ(TDiffMethoden::parabel({0, f.c}, {1, f.a + f.b + f.c}, {-1, f.a - f.b + f.c}),
                  text(f.a, f.b, f.c));
    }
    // y = s*x^2 through x = 0,1, 0,2, 0,3.
    for (const long double s : {1e-9L, 1.0L, 1e12L}) {
        SCOPED_TRACE(static_cast<double>(s));
        const std::string p = TDiffMethoden::parabel({0.1L, s * 0.01L}, {0.2L, s * 0.04L}, {0.3L, s * 0.09L});
        // Checks only that b and c come out as exactly 0; the digits of the leading coefficient
        // are left open because the decimal inputs are rounded.
        EXPECT_TRUE(p.ends_with("*x^2+(0)*x+(0)")) << p;
    }
}

// gammaHalbe(n) is the gamma function at n/2, so 8 gives 3! = 6. gammaQuotient(n) is the gamma
// function at (n+1)/2 divided by that at n/2, checked against std::tgamma for n = 1 to 12.
TEST(AnalysisHilfen, GammaHelpers)
{
    const long double wurzelPi = std::sqrt(std::numbers::pi_v<long double>);
    EXPECT_NEAR(static_cast<double>(TDiffMethoden::gammaHalbe(5)),
                static_cast<double>(3 * wurzelPi / 4), 1e-15);
    EXPECT_EQ(TDiffMethoden::gammaHalbe(4), 1.0L);
    EXPECT_EQ(TDiffMethoden::gammaHalbe(8), 6.0L);
    EXPECT_NEAR(static_cast<double>(TDiffMethoden::gammaQuotient(2)),
                static_cast<double>(wurzelPi / 2), 1e-15);
    for (int n = 1; n <= 12; ++n)
        EXPECT_NEAR(static_cast<double>(TDiffMethoden::gammaQuotient(n)),
                    std::tgamma((n + 1) / 2.0) / std::tgamma(n / 2.0), 1e-12)
            << n;
}

TEST(AnalysisHilfen, KindOfFunctionAndDifference)
{
    EXPECT_EQ(TDiffMethoden::funktionsArtText(*baum("x^3-x")),
              "Ganz rationale Funktion vom Grad 3 (Nach evtl. Kürzen)");
    EXPECT_EQ(TDiffMethoden::funktionsArtText(*baum("(x^2+1)/(x-1)")),
              "Gebrochen rationale Funktion mit dem Zählergrad 2 und dem Nennergrad 1 (Nach evtl. "
              "Kürzen)");
    EXPECT_EQ(TDiffMethoden::funktionsArtText(*baum("sin(x)")), "Keine rationale Funktion");

    TDiffMethoden m;
    // Both operands are temporaries, gone before treeValue runs, so the difference tree must not
    // refer to their nodes. Expected is (x^2+1)-(x+1) = x^2-x.
    auto d = m.differenzTermTree(*baum("x^2+1"), *baum("x+1"));
    ASSERT_TRUE(d->noError());
    for (long double x : {-2.0L, 0.5L, 3.0L})
        EXPECT_NEAR(static_cast<double>(d->treeValue(x)), static_cast<double>(x * x - x), 1e-12);
}

}  // namespace

}  // namespace test_diffUnit_lueckenTest

#include "calculus/analysisPlotterPartner.h"

namespace test_diffUnit_lueckenTest {

namespace {

// The partner passes on positions without their kind. For a term without gaps it returns nullptr
// instead of an empty list, so a caller has to test the pointer before it asks for count().
TEST(AnalysisPlotterPartner, GivesTheAlgebraicGapsAsPositions)
{
    TDiffMethoden m;
    TAnalysisPlotterPartner partner(m, nullptr);
    auto l = partner.definitionsLuecken(*baum("1/(x^2-4)"));
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), 2);
    EXPECT_NEAR(static_cast<double>(static_cast<const TExtended*>(l->getElemN(0))->getValue()), -2.0,
                1e-9);
    EXPECT_NEAR(static_cast<double>(static_cast<const TExtended*>(l->getElemN(1))->getValue()), 2.0,
                1e-9);
    EXPECT_EQ(partner.definitionsLuecken(*baum("x^2")), nullptr);
}

}  // namespace

}  // namespace test_diffUnit_lueckenTest
