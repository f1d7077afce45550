#pragma once

// Shared by the tests of the rewrites, fractions and Pythagorean
// identities: a simplifier tree that opens the inner operations of these
// three concerns, and small helpers to read a subtree as text or value.

#include "core/simptermclss.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Opens the protected operations that the tests call directly.
class TUmformBaum : public TSimpTermTree {
public:
    using TSimpTermTree::TSimpTermTree;

    using TSimpTermTree::cotangensEinsetzen;
    using TSimpTermTree::hyperbelfunktionenErsetzen;
    using TSimpTermTree::inProduktUmwandeln;
    using TSimpTermTree::istPythagorasPaar;
    using TSimpTermTree::istQuadratEinerFunktion;
    using TSimpTermTree::istSinusHypKosinusHypPaar;
    using TSimpTermTree::istSinusKosinusPaar;
    using TSimpTermTree::nennerAufnehmen;
    using TSimpTermTree::potenzenZusammenfassen;
    using TSimpTermTree::potenzVerteilen;
    using TSimpTermTree::pythagorasMitEins;
    using TSimpTermTree::pythagorasMitQuotienten;
    using TSimpTermTree::pythagorasNegativ;
    using TSimpTermTree::pythagorasZusammenfassen;
    using TSimpTermTree::tangensEinsetzen;
    using TSimpTermTree::wurzelEinsetzen;
};

inline std::unique_ptr<TUmformBaum> umformBaum(const std::string& text, const TOption& option = {})
{
    auto baum = std::make_unique<TUmformBaum>(text, option);
    baum->build();
    return baum;
}

inline TOption mitPythagoras()
{
    TOption option;
    option.trigPythagorasAnwenden = true;
    return option;
}

// The switches from six digits in record order: binomAufloesen,
// ergebnisTeilFaktorisieren, hypErsetzen, trigPythagorasAnwenden,
// quotientInProduktVerwandeln, ausmultiplizieren ("000100": only the
// Pythagorean identities).
inline TOption schalter(std::string_view sechs)
{
    TOption o;
    o.binomAufloesen = sechs[0] == '1';
    o.ergebnisTeilFaktorisieren = sechs[1] == '1';
    o.hypErsetzen = sechs[2] == '1';
    o.trigPythagorasAnwenden = sechs[3] == '1';
    o.quotientInProduktVerwandeln = sechs[4] == '1';
    o.ausmultiplizieren = sechs[5] == '1';
    return o;
}

// A whole term simplified under the switches: the text getterm shows and
// the error number.
struct TEndFall {
    const char* schalter;
    const char* term;
    const char* text;
    int fehler = 0;
};

inline void endTextePruefen(const std::vector<TEndFall>& faelle)
{
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " with " + f.schalter);
        RandomSeed(11);
        TSimpTermTree t(f.term, schalter(f.schalter));
        t.build();
        ASSERT_TRUE(t.noError());
        t.simplify();
        EXPECT_EQ(t.simpTermTreeError.number, f.fehler);
        EXPECT_EQ(t.getterm(TZahlDarstellung::alsDezimalZahl), f.text);
    }
}

// The term text of the subtree b (no reordering, no quotient conversion).
inline std::string text(const TSimpTermTree& t, const TBinTreeNode* b)
{
    return t.gettermstring(b, TZahlDarstellung::alsDezimalZahl);
}

inline std::string text(const TSimpTermTree& t)
{
    return text(t, t.root);
}

// The value of the subtree b at x (its variables all take x).
inline long double wert(TSimpTermTree& t, const TBinTreeNode* b, long double x)
{
    return t.compute(b, TKindOfCompute::one, x, 0);
}

// a and b agree within a relative tolerance.
inline bool nahe(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-12L * std::fmax(1.0L, std::fabs(b));
}
