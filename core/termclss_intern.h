#pragma once

// Shared by the implementation files of the term tree: classification of
// token texts, constants, and the extended-precision functions of the
// evaluator. Not for use outside core/termclss*.cpp.

#include "core/mathscanclss.h"
#include "core/termclss.h"
#include "core/treeclss.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace termintern {

inline constexpr long double eulerZahl = 2.71828182845904523536028747135266250L;
inline constexpr long double piZahl = 3.1415926535897932385L;

// Error of a term nested or chained deeper than TTermTree::maxTermTiefe.
inline constexpr int fehlerZuTief = 60;
// Shown while cancel is set and no other error is known.
inline constexpr const char* abbruchText = "Der Vorgang wurde abgebrochen";

// Walks of a tree that another unit built stop at this depth.
inline constexpr int maxWalkTiefe = 10 * TTermTree::maxTermTiefe;

// The token text of a node; empty for a missing node or a foreign value.
const std::string& knotenText(const TBinTreeNode* b);

// A 32-bit integer text (optional sign, digits).
bool ganzzahl32(std::string_view t, std::int32_t& z);

// The kind of a node text (ganzeZahl for 32-bit integers, kommaZahl for
// other numbers, ...).
TKindOfToken artDesTextes(const std::string& t);
TKindOfFunction funktionsArt(std::string_view t);

// A subtree translated for evaluation. `pruefungen` lists the nodes in
// preorder with what they held at translation time; the translation may be
// used again only while every node still holds the same text and children
// (the first node is the subtree's root, and each further one is a child
// checked before it, so only live nodes are read). `knoten` is the subtree
// with every text already classified and every number converted; the
// evaluation walks it recursively in the order of the rules.
struct TAuswertungsKnoten {
    enum class Op : std::uint8_t {
        zahl,     // the value `zahl`
        variable, // the value of `buchstabe`
        plus,
        minus,
        mal,
        hoch,
        hochGanz, // links to the power `ganz` (a whole exponent 1..64)
        geteilt,
        funktion, // `funktion` of rechts
    };
    Op op = Op::zahl;
    TKindOfFunction funktion = TKindOfFunction::keine;
    char buchstabe = 0;
    std::int32_t ganz = 0;
    // indices into TAuswertungsProgramm::knoten, -1 for none
    std::int32_t links = -1;
    std::int32_t rechts = -1;
    long double zahl = 0;
};

struct TAuswertungsProgramm {
    using Knoten = TAuswertungsKnoten;
    struct Pruefung {
        const TBinTreeNode* knoten;
        const TBinTreeNode* links;
        const TBinTreeNode* rechts;
        std::string text;
    };

    const TBinTreeNode* wurzel = nullptr;
    bool gueltig = false;
    std::vector<Pruefung> pruefungen;
    // the root is knoten[0]
    std::vector<Knoten> knoten;
    // the letters of the subtree, and the one bound to x in mode `two`
    TVarSet buchstaben;
    char xBuchstabe = 0;
    // working values of treeValues, one block per level of the subtree
    std::vector<std::vector<long double>> puffer;
};

// Extended-precision functions on the x87 unit, several times faster than the
// C library; the unit reduces angles with a 66-bit pi, which is exact enough
// for the arguments of school terms. Other targets use the C library.
#if defined(__x86_64__) || defined(__i386__)
inline constexpr long double x87Grenze = 9.2233720368547758e18L; // 2^63

inline long double sinExt(long double x)
{
    if (!(std::fabs(x) < x87Grenze))
        return std::sin(x);
    long double r;
    __asm__("fsin" : "=t"(r) : "0"(x));
    return r;
}

inline long double cosExt(long double x)
{
    if (!(std::fabs(x) < x87Grenze))
        return std::cos(x);
    long double r;
    __asm__("fcos" : "=t"(r) : "0"(x));
    return r;
}

inline long double tanExt(long double x)
{
    if (!(std::fabs(x) < x87Grenze))
        return std::tan(x);
    long double r;
    // fptan leaves tan(x) and pushes 1; the 1 is dropped.
    __asm__("fptan\n\tfstp %%st(0)" : "=t"(r) : "0"(x));
    return r;
}

inline long double atanExt(long double x)
{
    long double r;
    __asm__("fld1\n\tfpatan" : "=t"(r) : "0"(x));
    return r;
}

// Natural logarithm; x > 0.
inline long double lnExt(long double x)
{
    long double r;
    __asm__("fldln2\n\tfxch %%st(1)\n\tfyl2x" : "=t"(r) : "0"(x));
    return r;
}

// 2^t.
inline long double exp2Ext(long double t)
{
    if (!std::isfinite(t))
        return std::exp2(t);
    long double ganz;
    __asm__("frndint" : "=t"(ganz) : "0"(t));
    long double bruch;
    __asm__("f2xm1" : "=t"(bruch) : "0"(t - ganz));
    bruch += 1.0L;
    long double r;
    __asm__("fscale" : "=t"(r) : "0"(bruch), "u"(ganz));
    return r;
}

inline long double expExt(long double x)
{
    return exp2Ext(x * 1.44269504088896340736L);
}

// b^e for b > 0, as 2^(e * log2 b).
inline long double powPositivExt(long double basis, long double exponent)
{
    long double t;
    __asm__("fyl2x" : "=t"(t) : "0"(basis), "u"(exponent) : "st(1)");
    return exp2Ext(t);
}
#else
inline long double sinExt(long double x) { return std::sin(x); }
inline long double cosExt(long double x) { return std::cos(x); }
inline long double tanExt(long double x) { return std::tan(x); }
inline long double atanExt(long double x) { return std::atan(x); }
inline long double lnExt(long double x) { return std::log(x); }
inline long double expExt(long double x) { return std::exp(x); }
inline long double powPositivExt(long double basis, long double exponent)
{
    return std::pow(basis, exponent);
}
#endif

} // namespace termintern
