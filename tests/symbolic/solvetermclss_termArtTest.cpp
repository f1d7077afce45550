/*
 * Checks how the solver sorts the side of an equation into a kind with coefficients and how it
 * then examines that side for zeros, together with the admissibility test for inequality sides and
 * the rewriting of sine and cosine products. Most tests build a tree from typed text, run one step
 * of the solver on it and compare the kind, the numbers, the rule lines or the tree printed back
 * as text. The dispatcher tests instead hand a separately built node to a solver set up with the
 * placeholder equation x=0. Nodes made or received outside a solver's own tree are freed by the
 * test.
 */
#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_solvetermclss_termArtTest {

namespace {

using P = TSolveTermTreePruefer;
using testing::ElementsAre;
using A = TTermArt;
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;

// --- termArt ----------------------------------------------------------------------

struct ArtFall {
    const char* term;
    TTermArt art;
    const char* node; // text of the node copy, nullptr: none
    // The roles depend on the kind: -6+3*x is linear with b=3 and c=-6 and leaves a open, while
    // 1+2*x^3 has a=2, c=1 and the exponent 3.
    long double a, b, c, exponent;
    // The default switches the comparison off, so a row such as -1+2*ln(x) does not pin the
    // function kind.
    TKindOfFunction sorte = TKindOfFunction::keine;
};

// A row holding this marker skips the comparison, so an expected value of exactly 999 would go
// unchecked.
constexpr long double _ = 999; // a coefficient the kind does not set

TEST(TermArt, KindsAndPartsOfSidesInNormalForm)
{
    using F = TKindOfFunction;
    // A quadratic may be one in an inner term: with u=e^x, 2-3*e^x+e^(2*x) is u^2-3*u+2, hence the
    // node e^x and 1, -3, 2. For 4-5*x^2+x^4 the node stays x and the exponent 2 tells that u is
    // x^2.
    const ArtFall faelle[] = {
        {"-6+3*x", A::linear, nullptr, _, 3, -6, _},
        {"x", A::linear, nullptr, _, 1, 0, _},
        {"4-2*x", A::linear, nullptr, _, -2, 4, _},
        {"pi-x", A::linear, nullptr, _, -1, 3.14159265358979323846L, _},
        {"4-x^2", A::quadratischMitBezeichner, "x", -1, 0, 4, 2},
        {"1+2*x^3", A::potenzMitBezeichner, "x", 2, _, 1, 3},
        {"-4+(1+x)^2", A::potenzMitTerm, "1+x", 1, _, -4, 2},
        {"3*x+x^2", A::quadratischMitBezeichner, "x", 1, 3, 0, _},
        {"4-5*x^2+x^4", A::biquadratischMitBezeichner, "x", 1, -5, 4, 2},
        {"1+x^(0,5)+x", A::sonstig, nullptr, _, _, _, _},
        {"1+x^2+x^3", A::sonstigesPolynom, "x", _, _, _, 3},
        {"5", A::sonstigesPolynom, nullptr, _, _, _, 0},
        {"-8+2^x", A::exponentialMitBezeichner, "x", 1, _, -8, _},
        {"3*e^(2*x)", A::exponentialMitTerm, "2*x", 3, _, 0, _},
        {"2-3*e^x+e^(2*x)", A::quadratischMitTerm, "e^x", 1, -3, 2, _},
        {"-1+2*ln(x)", A::logarithmusMitBezeichner, "x", 2, _, -1, _},
        {"-1+2*sin(x)", A::funktionMitBezeichner, "x", 2, _, -1, _, F::sinus},
        {"-2+abs(x)", A::funktionMitBezeichner, "x", 1, _, -2, _, F::abs},
        {"cos(2*x)", A::funktionMitTerm, "2*x", 1, _, 0, _, F::cosinus},
        {"x*sin(x)", A::sonstig, nullptr, _, _, _, _},
    };
    for (const ArtFall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        ASSERT_TRUE(t->noError());
        TBinTreeNode* node = nullptr;
        // Starting from the marker exposes a coefficient that termArt fails to set: it would stay
        // 999 and miss the expected number.
        long double a = _, b = _, c = _, e = _;
        TKindOfFunction sorte = TKindOfFunction::keine;
        const TTermArt art = t->termArt(t->root, node, a, b, c, e, sorte);
        // The node handed out belongs to the caller; the holder frees it, and a null one needs no
        // special case.
        const std::unique_ptr<TBinTreeNode> halter(node);
        EXPECT_EQ(art, f.art);
        // The null case needs its own branch, because comparing a std::string with a null char
        // pointer is undefined.
        if (f.node == nullptr) {
            EXPECT_EQ(node, nullptr);
        } else {
            EXPECT_EQ(t->gettermstring(node, bruch), f.node);
        }
        const std::pair<long double, long double> koeffizienten[] = {
            {a, f.a}, {b, f.b}, {c, f.c}, {e, f.exponent}};
        // Both sides are narrowed to double first. Near pi doubles lie about 4.4e-16 apart, so the
        // bound 1e-15 lets through a difference of two steps at most.
        for (const auto& [ist, soll] : koeffizienten) {
            if (soll != _) {
                EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll), 1e-15);
            }
        }
        if (f.sorte != TKindOfFunction::keine) {
            EXPECT_EQ(sorte, f.sorte);
        }
    }
}

TEST(TermArt, TheSideIsNotChanged)
{
    // termArt receives the solver's own root, not a copy. The first term is reported as a
    // quadratic in e^x, yet the tree must still read e^(2*x) afterwards.
    for (const char* term : {"2-3*e^x+e^(2*x)", "-8+2^(x+3)", "4-5*x^2+x^4"}) {
        SCOPED_TRACE(term);
        auto t = gebaut(term);
        const std::string vorher = t->gettermstring(bruch);
        TBinTreeNode* node = nullptr;
        long double a = 0, b = 0, c = 0, e = 0;
        TKindOfFunction sorte = TKindOfFunction::keine;
        t->termArt(t->root, node, a, b, c, e, sorte);
        delete node;
        EXPECT_EQ(t->gettermstring(bruch), vorher);
    }
}

TEST(TermArt, WholeNumberTests)
{
    // Even and odd are not complements: 2.5 is not even and 1.5 is not odd. The sign does not
    // matter for either, whereas a natural value starts above 0.
    EXPECT_TRUE(P::istGeraderWert(4));
    EXPECT_TRUE(P::istGeraderWert(-10));
    EXPECT_FALSE(P::istGeraderWert(2.5L));
    EXPECT_FALSE(P::istGeraderWert(3));
    EXPECT_TRUE(P::istUngeraderWert(-3));
    EXPECT_FALSE(P::istUngeraderWert(4));
    EXPECT_FALSE(P::istUngeraderWert(1.5L));
    EXPECT_TRUE(P::istNatuerlicherWert(7));
    EXPECT_FALSE(P::istNatuerlicherWert(0));
    EXPECT_FALSE(P::istNatuerlicherWert(-2));
    EXPECT_FALSE(P::istNatuerlicherWert(1e20L)); // written with an exponent
}

// --- the dispatcher -------------------------------------------------------------------

struct Untersuchung {
    std::vector<long double> loesungen;
    // A solution with the count to add to its entry in loesungen: (-1+x)^3 lists 1 once and has
    // the pair (1, 2) here, together the multiplicity 3.
    std::vector<std::pair<long double, std::int64_t>> extra;
    std::vector<std::string> zeilen;
    int fehler;
    TSonderfall sonderFall;
};

// Examines term=0 directly, without going through solve. The lists are turned into plain values
// while the solver still exists, so the result outlives it. The node stays with this function,
// which deletes it after the call.
Untersuchung untersuche(const std::string& term, bool loesen = true)
{
    TLoeserDouble t("x=0", TOption{});
    t.build();
    TBinTreeNode* n = knotenAus(term);
    P::untersuche(t, n, loesen);
    delete n;
    return {werte(t.loesungsListe), ordnungen(P::hilfOrdnungsliste(t)), zeilen(t.solveRegelliste),
            t.solveTermTreeError.number, t.sonderFall};
}

TEST(UntersucheGleichung, APowerCountsTheSolutionsOfItsBase)
{
    const Untersuchung u = untersuche("(-1+x)^3");
    EXPECT_THAT(u.loesungen, ElementsAre(1.0L));
    EXPECT_THAT(u.extra, ElementsAre(std::make_pair(1.0L, 2)));
    const std::string B = anzeige("-1+x");
    EXPECT_EQ(u.zeilen.front(),
              "Die Potenz hat den Wert 0, wenn die Basis " + B + " den Wert 0 hat: " + B + "=0");
}

TEST(UntersucheGleichung, PowersThatCannotBeZero)
{
    struct Fall {
        const char* term;
        const char* zeile;
        TSonderfall sonderFall;
    };
    // An empty solution list is no error here: each row expects error number 0, and the reason
    // stands in the single rule line. Only 0^x also sets a special case, as it holds for every
    // natural exponent.
    const Fall faelle[] = {
        {"2^x", "Keine Lösung, da die Basis von 0 verschieden ist und daher der Potenzwert nicht "
                "0 sein kann",
         TSonderfall::keinSonderfall},
        {"x^(-2)", "Da der Exponent negativ ist, kann die Potenz nicht den Wert 0 haben",
         TSonderfall::keinSonderfall},
        {"x^0", "Da der Exponent 0 ist, kann die Potenz nicht den Wert 0 haben",
         TSonderfall::keinSonderfall},
        {"0^x", "Die Gleichung ist für alle natürlichen Exponenten erfüllt",
         TSonderfall::allgemeinGueltigfuerNatuerlich},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const Untersuchung u = untersuche(f.term);
        EXPECT_TRUE(u.loesungen.empty());
        EXPECT_THAT(u.zeilen, ElementsAre(f.zeile));
        EXPECT_EQ(u.fehler, 0);
        EXPECT_EQ(u.sonderFall, f.sonderFall);
    }
}

TEST(UntersucheGleichung, ProductsAndQuotients)
{
    const Untersuchung konstant = untersuche("3*(-2+x)");
    EXPECT_THAT(konstant.loesungen, ElementsAre(2.0L));
    // ElementsAre fixes the whole list and its order, so an additional rule line or a changed line
    // break in the sentence fails the test.
    EXPECT_THAT(konstant.zeilen,
                ElementsAre("Der Term der linken Gleichungsseite ist ein Produkt bzw. konnte "
                            "durch Umformung/Ausklammern ",
                            "in ein Produkt verwandelt werden: " + anzeige("3*(-2+x)"),
                            "Ein Produkt hat den Wert 0, wenn mindestens ein Faktor den Wert 0 "
                            "hat",
                            "Da ein Faktor keine Variable enthält, wird nur der andere Faktor "
                            "untersucht",
                            "Untersuchung der Gleichung:", anzeige("-2+x") + "=0"));

    // The solutions come out ascending, -3 before 2, although the factor that gives 2 stands
    // first.
    const Untersuchung beide = untersuche("(-2+x)*(3+x)");
    EXPECT_THAT(beide.loesungen, ElementsAre(-3.0L, 2.0L));

    // Only the numerator yields a candidate; at x=2 the denominator 1+x is 3, so the solution
    // stands.
    const Untersuchung quotient = untersuche("(-2+x)/(1+x)");
    EXPECT_THAT(quotient.loesungen, ElementsAre(2.0L));
    EXPECT_THAT(quotient.zeilen, ElementsAre("Ein Quotient hat nur dann den Wert 0, wenn der "
                                             "Zähler den Wert 0 hat: " +
                                             anzeige("-2+x") + "=0"));
}

TEST(UntersucheGleichung, AShapeNoSolverKnowsIsAnInadmissibleKind)
{
    // x stands both outside and inside the sine, so the side is neither a polynomial nor a
    // function of one inner term.
    const Untersuchung u = untersuche("x+sin(x)");
    EXPECT_EQ(u.fehler, TSolveTermTree::fehlerUnzulaessigerTermtyp);
}

TEST(UntersucheGleichung, FactorModeWithoutFactorsGivesError7)
{
    TSolveTermTree t("x=0", TOption{});
    // 1+x^2 has no real zero and so no real linear factors. The failed attempt must report its
    // error and leave the node's text as it was.
    TBinTreeNode* n = knotenAus("1+x^2");
    P::untersuche(t, n, false);
    EXPECT_EQ(t.solveTermTreeError.number, TSolveTermTree::fehlerKeineZerlegung);
    EXPECT_FALSE(P::faktorenErmittelt(t));
    EXPECT_EQ(t.gettermstring(n, bruch), "1+x^2");
    delete n;
}

// --- admissible inequality sides -----------------------------------------------------

TEST(ZulaessigerUngleichungsterm, ProductsOfPolynomialFactors)
{
    struct Fall {
        const char* term;
        bool zulaessig;
    };
    // One factor is enough to refuse a product: x alone would be a polynomial, but ln(x) beside it
    // makes x*ln(x) inadmissible.
    const Fall faelle[] = {
        {"sqrt(-1+x^2)", true}, {"(-1+x)*(2+x)^2", true}, {"3*x^4", true},
        {"-0,5+sin(x)", false}, {"2^x", false},           {"x*ln(x)", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        EXPECT_EQ(t->zulaessigerUngleichungsterm(t->root), f.zulaessig);
    }
}

TEST(ZulaessigerUngleichungsterm, SidesInTheirTypedOrder)
{
    // The same sides as above with the constant typed last; the answer must not depend on the
    // order of the summands.
    for (const char* term : {"sqrt(x^2-1)", "(x-1)*(x+2)^2"}) {
        SCOPED_TRACE(term);
        auto t = gebaut(term);
        EXPECT_TRUE(t->zulaessigerUngleichungsterm(t->root));
    }
    auto t = gebaut("sin(x)-0,5");
    EXPECT_FALSE(t->zulaessigerUngleichungsterm(t->root));
}

// --- products of sine and cosine ----------------------------------------------------

TEST(TrigProduktUmwandeln, SineAndCosineProductsBecomeSums)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
        bool umgewandelt;
    };
    // The first row follows sin(A)*cos(B)=0,5*(sin(A-B)+sin(A+B)) with A=3*x and B=x, giving 2*x
    // and 4*x. Differences are not tidied up, so cos(-x) and cos(0*x) remain. A cosine before a
    // sine, different variables and an argument such as x^2 are left alone.
    const Fall faelle[] = {
        {"sin(3*x)*cos(x)", "0,5*(sin(2*x)+sin(4*x))", true},
        {"sin(x)*sin(2*x)", "0,5*(cos(-x)-cos(3*x))", true},
        {"cos(x)*cos(x)", "0,5*(cos(0*x)+cos(2*x))", true},
        {"1+sin(2*x)*cos(x)", "1+0,5*(sin(x)+sin(3*x))", true},
        {"cos(x)*sin(x)", "cos(x)*sin(x)", false},
        {"tan(x)*sin(x)", "tan(x)*sin(x)", false},
        {"sin(x)*cos(y)", "sin(x)*cos(y)", false},
        {"sin(x^2)*cos(x)", "sin(x^2)*cos(x)", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        // The call rewrites the tree in place, so the text has to be read after it; for a refused
        // product it must equal the input.
        EXPECT_EQ(t->trigProduktUmwandeln(t->root), f.umgewandelt);
        EXPECT_EQ(t->gettermstring(TZahlDarstellung::alsDezimalZahl), f.ergebnis);
    }
}

} // namespace

}  // namespace test_solvetermclss_termArtTest
