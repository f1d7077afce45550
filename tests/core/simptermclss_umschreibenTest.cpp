#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"
#include "simptermclss_umformungTestHilfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// --- roots ------------------------------------------------------------------------

TEST(SimpUmschreiben, WurzelErsetzenTurnsRootsIntoPowers)
{
    struct Fall {
        const char* term;
        bool alsBruch;
        const char* ergebnis;
        bool oben; // the result: b itself was a root
    };
    const std::vector<Fall> faelle{
        {"sqrt(x)", true, "x^(1/2)", true},
        {"sqrt(x)", false, "x^0,5", true},
        {"sqrt(x^4)", true, "abs(x^2)", true},
        {"sqrt(x^(-2))", false, "abs(x^(-1))", true},
        {"sqrt(x^3)", true, "x^3^(1/2)", true}, // powers chain to the left
        {"sqrt(x^a)", false, "x^a^0,5", true},
        {"1+sqrt(x)", true, "1+x^(1/2)", false},
        {"sqrt(sqrt(x)+1)", false, "(x^0,5+1)^0,5", true},
        {"sin(sqrt(x))", false, "sin(x^0,5)", false},
        {"x", true, "x", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        EXPECT_EQ(t->wurzelErsetzen(t->root, f.alsBruch), f.oben);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

TEST(SimpUmschreiben, WurzelEinsetzenTurnsHalfPowersIntoRoots)
{
    struct Fall {
        const char* term;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"x^0,5", "sqrt(x)"},
        {"x^0,25", "x^0,25"},
        {"x^(1/2)", "x^(1/2)"}, // only a number leaf counts
        {"2*(x+1)^0,5", "2*sqrt(x+1)"},
        {"(x^0,5+1)^0,5", "sqrt(sqrt(x)+1)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        t->wurzelEinsetzen(t->root);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

// --- tangent and cotangent ----------------------------------------------------------

TEST(SimpUmschreiben, TangentsBecomeQuotientsOfSineAndCosine)
{
    using Ersetzen = void (TSimpTermTree::*)(TBinTreeNode*&);
    struct Fall {
        Ersetzen ersetzen;
        const char* term;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {&TSimpTermTree::tangensErsetzen, "tan(x)", "sin(x)/cos(x)"},
        {&TSimpTermTree::tangensErsetzen, "tan(tan(x))",
         "sin(sin(x)/cos(x))/cos(sin(x)/cos(x))"},
        {&TSimpTermTree::tangensErsetzen, "1+tan(2*x)", "1+sin(2*x)/cos(2*x)"},
        {&TSimpTermTree::tangensErsetzen, "cot(x)+tanh(x)", "cot(x)+tanh(x)"},
        {&TSimpTermTree::cotangensErsetzen, "cot(x)", "cos(x)/sin(x)"},
        {&TSimpTermTree::tangensHypErsetzen, "tanh(x)^2", "(sinh(x)/cosh(x))^2"},
        {&TSimpTermTree::cotangensHypErsetzen, "coth(x)", "cosh(x)/sinh(x)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        (t.get()->*f.ersetzen)(t->root);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

TEST(SimpUmschreiben, TangensEinsetzenPutsSineOverCosineBackTogether)
{
    struct Fall {
        const char* term;
        const char* str;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"sin(x)*cos(x)^(-1)", "tan", "tan(x)"},
        {"sin(x)*cos(y)^(-1)", "tan", "sin(x)*cos(y)^(-1)"},
        {"cos(x)*sin(x)^(-1)", "tan", "cos(x)*sin(x)^(-1)"},
        {"sin(x)^2*cos(x)^(-2)", "tan", "tan(x)^2"},
        {"sin(x)^2*cos(x)^(-3)", "tan", "sin(x)^2*cos(x)^(-3)"},
        {"2*sin(x)*cos(x)^(-1)", "tan", "2*tan(x)"},
        {"a*sin(x)^3*cos(x)^(-3)", "tan", "a*tan(x)^3"},
        {"1+sin(x+1)*cos(x+1)^(-1)", "tan", "1+tan(x+1)"},
        {"sinh(x)*cosh(x)^(-1)", "tanh", "tanh(x)"},
        {"sinh(x)*cosh(x)^(-1)", "tan", "sinh(x)*cosh(x)^(-1)"},
        {"sin(x)*cos(x)^(-1)", "tanh", "sin(x)*cos(x)^(-1)"},
        {"sin(x)*cos(x)^(-1)", "cot", "sin(x)*cos(x)^(-1)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + f.str);
        auto t = umformBaum(f.term);
        t->tangensEinsetzen(t->root, f.str);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

TEST(SimpUmschreiben, CotangensEinsetzenPutsCosineOverSineBackTogether)
{
    struct Fall {
        const char* term;
        const char* str;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"sin(x)^(-1)*cos(x)", "cot", "cot(x)"},
        {"sin(x)^(-2)*cos(x)^2", "cot", "cot(x)^2"},
        {"sin(x)^(-2)*cos(x)^3", "cot", "sin(x)^(-2)*cos(x)^3"},
        {"(2*sin(x))^(-1)*cos(x)", "cot", "2^(-1)*cot(x)"},
        {"a*sin(x)^(-1)*cos(x)", "cot", "a*cot(x)"},
        {"a*sin(x)^(-2)*cos(x)^2", "cot", "a*cot(x)^2"},
        {"a*(2*sin(x))^(-1)*cos(x)", "cot", "a*2^(-1)*cot(x)"},
        {"cos(x)^(-1)*sin(x)", "cot", "cos(x)^(-1)*sin(x)"},
        {"sin(x)^(-1)*cos(y)", "cot", "sin(x)^(-1)*cos(y)"},
        {"sinh(x)^(-1)*cosh(x)", "coth", "coth(x)"},
        {"sinh(x)^(-1)*cosh(x)", "cot", "sinh(x)^(-1)*cosh(x)"},
        {"sin(x)^(-1)*cos(x)", "tan", "sin(x)^(-1)*cos(x)"},
        {"x+sin(x)^(-1)*cos(x)", "cot", "x+cot(x)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + f.str);
        auto t = umformBaum(f.term);
        t->cotangensEinsetzen(t->root, f.str);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

// --- powers of products ------------------------------------------------------------

TEST(SimpUmschreiben, PowersAreDistributedOverProductsAndCollected)
{
    struct Fall {
        const char* term;
        bool verteilen; // else collect
        const char* ergebnis;
    };
    const std::vector<Fall> faelle{
        {"(2*x)^3", true, "2^3*x^3"},
        {"(x+1)^2", true, "(x+1)^2"},
        {"(2*x)^0,5", true, "2^0,5*x^0,5"},
        {"(-2*x)^0,5", true, "(-2*x)^0,5"}, // the sign would be lost
        {"(-2*x)^2", true, "(-2)^2*x^2"},
        {"(x*y)^n", true, "(x*y)^n"},
        {"(a*b*c)^2", true, "(a*b)^2*c^2"}, // split once per call
        {"sin((x*y)^2)", true, "sin(x^2*y^2)"},
        {"x^2*y^2", false, "(x*y)^2"},
        {"x^2*y^3", false, "x^2*y^3"},
        {"x^n*y^n", false, "x^n*y^n"},
        {"x^2*y^2*z^2", false, "(x*y*z)^2"},
        {"1+x^0,5*y^0,5", false, "1+(x*y)^0,5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = umformBaum(f.term);
        if (f.verteilen)
            t->potenzVerteilen(t->root);
        else
            t->potenzenZusammenfassen(t->root);
        EXPECT_EQ(text(*t), f.ergebnis);
    }
}

} // namespace
