#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_simptermclss_ordnungTest {

namespace {

// Opens the order operations to the tests.
class TOrdnungsBaum : public TSimpTermTree {
public:
    using TSimpTermTree::TSimpTermTree;
    using TSimpTermTree::kommtVor;
    using TSimpTermTree::operandenOrdnen;
    using TSimpTermTree::potenzVorProdukt;
};

std::unique_ptr<TOrdnungsBaum> ordnungsBaum(const std::string& text)
{
    auto baum = std::make_unique<TOrdnungsBaum>(text, TOption{});
    baum->build();
    return baum;
}

struct VorFall {
    const char* x;
    const char* y;
    bool vor;
    int tiefeX = 0;
    int tiefeY = 0;
};

TEST(SimpOrdnung, KommtVorFollowsTheKindsOfBothOperands)
{
    const std::vector<VorFall> faelle{
        // numbers first, ascending; equal values by the depth
        {"2", "3", true},
        {"3", "2", false},
        {"-5", "0,5", true},
        {"2", "2", false},
        {"2", "2", true, 0, 1},
        {"2", "x", true},
        {"x", "2", false},
        {"sin(x)", "7", false},
        // constants, then the letters in alphabetical order
        {"pi", "x", true},
        {"e", "pi", true},
        {"pi", "e", false},
        {"pi", "2", false},
        {"x", "pi", false},
        {"x", "y", true},
        {"y", "x", false},
        {"x", "x", false},
        // a bare letter before what contains it
        {"x", "x^2", true},
        {"x^2", "x", false},
        {"x", "3*x", true},
        {"3*x", "x", false},
        {"x", "x*y", true},
        {"y", "x*y", true},
        {"z", "x*y", false},
        {"x", "x+1", true},
        {"x+1", "x", false},
        {"x", "sin(x)", true},
        {"sin(x)", "x", false},
        // powers by exponent, products by their last factor
        {"x^2", "x^3", true},
        {"x^3", "x^2", false},
        {"x^2", "y^2", true},
        {"2*x", "x^2", true},
        {"x^2", "2*x", false},
        {"2*x", "3*x", true},
        {"3*x", "2*x", false},
        {"2*x", "2*y", true},
        {"x+1", "x+2", true},
        // calls by the ordinal of the function, then by the argument
        {"sin(x)", "cos(x)", true},
        {"cos(x)", "sin(x)", false},
        {"abs(x)", "sin(x)", true},
        {"sin(x)", "sin(y)", true},
        {"sin(x)", "sin(x)*y", true},
        {"sin(x)", "x^2", false},
        {"sin(x)^2", "cos(x)^2", true},
        {"cos(x)^2", "sin(x)^2", false},
        // a product before a call only when both factors are
        {"2*x", "sin(x)", true},
        {"x*sin(x)", "sin(x)", false},
        // a quotient is compared in its product form
        {"1/x", "x^2", true},
        {"x^2", "1/x", false},
        {"1/x^2", "1/x", true},
        {"x", "y/x", true},
        {"y/x", "x", false},
        {"2/x", "7", false},
        // kinds that never stand in sums and products
        {"x=1", "x", false},
        {"x", "x=1", false},
    };
    auto vergleicher = ordnungsBaum("x");
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.x) + " vor " + f.y);
        auto x = ordnungsBaum(f.x);
        auto y = ordnungsBaum(f.y);
        const std::string xVorher = form(x->root);
        const std::string yVorher = form(y->root);
        EXPECT_EQ(vergleicher->kommtVor(x->root, y->root, f.tiefeX, f.tiefeY), f.vor);
        EXPECT_EQ(form(x->root), xVorher);
        EXPECT_EQ(form(y->root), yVorher);
    }
    EXPECT_TRUE(vergleicher->noError());

    // Comparing changes nothing: the division by zero that the product
    // form of 1/0 meets is not kept.
    auto nullDivisor = ordnungsBaum("1/0");
    auto x = ordnungsBaum("x");
    vergleicher->kommtVor(nullDivisor->root, x->root, 0, 0);
    vergleicher->kommtVor(x->root, nullDivisor->root, 0, 0);
    EXPECT_TRUE(vergleicher->noError());
    EXPECT_EQ(form(nullDivisor->root), "/(1,0)");
}

TEST(SimpOrdnung, PotenzVorProduktComparesAPowerWithTheFactorsOfAProduct)
{
    struct Fall {
        const char* potenz;
        const char* produkt;
        bool vor;
    };
    const std::vector<Fall> faelle{
        {"x^2", "y*x^2", true},  // the power is a factor
        {"x^2", "3*x", false},   // its base is the last factor, with a number before it
        {"x^2", "y*x", true},    // its base is the last factor: exponent against y
        {"x^2", "x*y", true},    // its base is the first factor: exponent against x
        {"x^2", "y*x^3", true},  // the last factor is a power of the same base
        {"x^3", "y*x^2", false},
        {"x^2", "2*y", true},    // otherwise the base against the last factor
        {"y^2", "2*x", false},
    };
    auto vergleicher = ordnungsBaum("x");
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.potenz) + " vor " + f.produkt);
        auto p = ordnungsBaum(f.potenz);
        auto m = ordnungsBaum(f.produkt);
        EXPECT_EQ(vergleicher->potenzVorProdukt(p->root, m->root, 0, 0), f.vor);
    }
}

TEST(SimpOrdnung, OperandenOrdnenBringsSumsDifferencesAndProductsIntoOrder)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"x+3", "+(3,x)"},
        {"3+x", "+(3,x)"},
        {"x*2", "*(2,x)"},
        {"y*x", "*(x,y)"},
        {"pi+x", "+(pi,x)"},
        {"x+pi", "+(pi,x)"},
        {"pi+2", "+(2,pi)"},
        // sums of powers of one letter in ascending degree
        {"x^2+x", "+(x,^(x,2))"},
        {"x^3+x^2", "+(^(x,2),^(x,3))"},
        {"x^2+2*x", "+(*(2,x),^(x,2))"},
        {"x*y+x", "+(x,*(x,y))"},
        {"3*x+x", "+(x,*(3,x))"},
        {"cos(x)+sin(x)", "+(((sin,x),((cos,x))"},
        {"sin(x)+x", "+(x,((sin,x))"},
        // operators travel with their operands along a chain
        {"(c+b)+a", "+(+(a,b),c)"},
        {"(a-c)+b", "-(+(a,b),c)"},
        {"c*b*a", "*(*(a,b),c)"},
        {"x^3-x+2", "+(+(2,*(-1,x)),^(x,3))"},
        // a difference out of order becomes a sum with the factor -1
        {"x-3", "+(-3,x)"},
        {"b-a", "+(*(-1,a),b)"},
        {"3-x", "-(3,x)"},
        // a number on the left of a sum or product keeps its place
        {"2+2", "+(2,2)"},
        {"3+2", "+(3,2)"},
        {"3*2", "*(3,2)"},
        // inside other nodes, bottom-up; the operands of a quotient or a
        // power keep their places
        {"sin(y+x)", "((sin,+(x,y))"},
        {"(y+x)^(b*a)", "^(+(x,y),*(a,b))"},
        {"(x+1)/(y*x)", "/(+(1,x),*(x,y))"},
        {"x^2=x", "=(^(x,2),x)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = ordnungsBaum(f.term);
        t->operandenOrdnen(t->root);
        EXPECT_EQ(form(t->root), f.ergebnis);
        EXPECT_TRUE(t->noError());
    }
}

// x belongs before 2*x, 2*x before 2^x and 2^x before x: the order is not
// transitive. Ordering still ends, whatever the operands, and keeps every
// one of them.
TEST(SimpOrdnung, OrderingEndsAndKeepsTheOperandsThoughTheOrderHasCycles)
{
    auto vergleicher = ordnungsBaum("x");
    const std::array<std::string, 3> ring{"x", "2*x", "2^x"};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        auto a = ordnungsBaum(ring[i]);
        auto b = ordnungsBaum(ring[(i + 1) % ring.size()]);
        EXPECT_TRUE(vergleicher->kommtVor(a->root, b->root, 0, 0)) << ring[i];
    }

    std::array<std::size_t, 3> folge{0, 1, 2};
    do {
        const std::string text =
            ring[folge[0]] + "+" + ring[folge[1]] + "-" + ring[folge[2]];
        SCOPED_TRACE(text);
        auto t = ordnungsBaum(text);
        const long double vorher = t->treeValue(1.7L);
        t->operandenOrdnen(t->root);
        EXPECT_NEAR(static_cast<double>(t->treeValue(1.7L)), static_cast<double>(vorher), 1e-12);
    } while (std::next_permutation(folge.begin(), folge.end()));

    // A long chain of such summands, and every letter power in reverse.
    std::string kette;
    for (int i = 60; i >= 1; --i) {
        if (!kette.empty())
            kette += i % 2 == 0 ? "+" : "-";
        kette += ring[static_cast<std::size_t>(i) % 3] + "+x^" + std::to_string(i);
    }
    auto t = ordnungsBaum(kette);
    ASSERT_TRUE(t->noError());
    const long double vorher = t->treeValue(0.9L);
    t->operandenOrdnen(t->root);
    EXPECT_TRUE(t->noError());
    EXPECT_NEAR(static_cast<double>(t->treeValue(0.9L)), static_cast<double>(vorher),
                1e-9 * std::fabs(static_cast<double>(vorher)));

    // The whole simplifier on such a sum ends too.
    RandomSeed(5);
    const std::string summe = "x+2^x+2*x+x^2+2^x+x+2*x";
    auto original = gebaut(summe);
    auto s = gebaut(summe);
    s->simplify();
    EXPECT_TRUE(s->noError());
    EXPECT_NEAR(static_cast<double>(s->treeValue(1.3L)),
                static_cast<double>(original->treeValue(1.3L)), 1e-12);
}

} // namespace

}  // namespace test_simptermclss_ordnungTest
