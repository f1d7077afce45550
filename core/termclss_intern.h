#pragma once

// Shared by the implementation files of the term tree: classification of
// token texts, constants, and the extended-precision functions of the
// evaluator. Not for use outside core/termclss*.cpp.

#include "core/mathscanclss.h"
#include "core/termclss.h"
#include "core/treeclss.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace termintern {

inline constexpr long double eulerZahl = 2.71828182845904523536028747135266250L;
inline constexpr long double piZahl = 3.1415926535897932385L;

// Error of a term nested or chained deeper than TTermTree::maxTermTiefe.
inline constexpr int fehlerZuTief = 60;
// Error of a value whose magnitude lies below the smallest normal 80-bit
// number (other than 0): too small to compute with, as 12 is too large.
inline constexpr int fehlerZuKlein = 51;
// Error of a tree that keeps the digits of typed numbers (ziffernBehalten)
// met a number with more significant digits than
// TTermTree::maxBehalteneZiffern: it is not computed with exactly, and not
// read with 15 of them either.
inline constexpr int fehlerZuVieleZiffern = 52;
// Internal to the evaluation, never shown: the compiled run met a sum or
// difference that the zero bound made 0 while its operands may carry no
// rounding at that point (TBefehl::exaktPruefen); the walk, which knows
// that of every value, decides the point.
inline constexpr int fehlerGenauEntscheiden = 53;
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

// A subtree compiled for evaluation: a flat list of instructions over a
// stack of long double values, in the order in which the rules evaluate the
// operands (left before right; a quotient's denominator first, tested for
// zero before the numerator is evaluated). One list serves a single point
// (treeValue) and whole curves (treeValues: point by point, or for short
// lists in passes over blocks of points, where every stack place is a
// block).
//
// `pruefungen` lists the nodes whose children the program reads, with what
// they held at compile time, each node after its parent; `blattPruefungen`
// the nodes of which only the text is read (numbers, variables, function
// names), each a child of a node in `pruefungen`. The list may be used
// again only while every node still has the same stamp (so the same value)
// and the nodes of `pruefungen` the same children (checking `pruefungen` in
// order first reads only live nodes). While no node anywhere has been made
// or changed since the last full check (`stempelStand`), the children alone
// tell.
struct TBefehl {
    enum class Op : std::uint8_t {
        zahl,             // push `zahl`
        variable,         // push the value of `buchstabe`
        variableHochGanz, // push the value of `buchstabe` to the power `ganz`
        plus,             // two operands joined (see Quelle)
        minus,
        mal,
        hoch,
        hochGanz,      // the top to the power `ganz` (a whole exponent 1..64)
        nennerPruefen, // error 6 when the top is 0 (a denominator)
        geteilt,       // numerator on top, denominator below (or see Quelle)
        funktion,      // `funktion` of the top
    };
    // where the operands of plus .. hoch and geteilt come from
    enum class Quelle : std::uint8_t {
        stapel,     // left below the top, right on top (a quotient: the
                    // numerator on top, the denominator below)
        zahl,       // left on top, right `zahl`
        variable,   // left on top, right the value of `buchstabe`
        zahlLinks,  // left `zahl`, right on top
    };
    // op, quelle and (for the frequent functions) funktion in one, for the
    // run of a single point, which dispatches once per instruction
    enum class Code : std::uint8_t {
        zahl,
        variable,
        variableHochGanz,
        hochGanz,
        nennerPruefen,
        plusStapel,
        plusZahl,
        plusVariable,
        plusZahlLinks,
        minusStapel,
        minusZahl,
        minusVariable,
        minusZahlLinks,
        malStapel,
        malZahl,
        malVariable,
        malZahlLinks,
        hochStapel,
        hochZahl,
        hochVariable,
        hochZahlLinks,
        geteiltStapel,
        geteiltZahl,
        geteiltZahlLinks,
        sinus,
        cosinus,
        betrag,
        arctan,
        ln,
        wurzel,
        funktion,
        // an instruction joined with the next one (in the run of a point,
        // whose list holds the group as one instruction): a variable pushed
        // with one of the frequent functions after it (sin(x)), a number
        // with a variable that multiplies it (2x, `buchstabe` the variable)
        sinusVonVariable,
        cosinusVonVariable,
        betragVonVariable,
        arctanVonVariable,
        lnVonVariable,
        wurzelVonVariable,
        zahlMalVariable,
        // a number times a variable with one of the frequent functions
        // after it (cos(2x), `buchstabe` the variable): three instructions
        // in one
        sinusVonZahlMalVariable,
        cosinusVonZahlMalVariable,
        betragVonZahlMalVariable,
        arctanVonZahlMalVariable,
        lnVonZahlMalVariable,
        wurzelVonZahlMalVariable,
        // a number added, then one of the frequent functions (ln(x^2+1))
        sinusNachPlusZahl,
        cosinusNachPlusZahl,
        betragNachPlusZahl,
        arctanNachPlusZahl,
        lnNachPlusZahl,
        wurzelNachPlusZahl,
        // the last instruction, an operation on the two upper stack places:
        // the run ends with its value
        plusStapelSchluss,
        minusStapelSchluss,
        malStapelSchluss,
        geteiltStapelSchluss,
        // the codes above that push, or that take the two upper stack
        // places, where the stack holds more than two values: the run of a
        // point keeps the two upper places in registers and moves the one
        // below them to or from memory only in these
        zahlTief,
        variableTief,
        variableHochGanzTief,
        plusStapelTief,
        minusStapelTief,
        malStapelTief,
        hochStapelTief,
        geteiltStapelTief,
        sinusVonVariableTief,
        cosinusVonVariableTief,
        betragVonVariableTief,
        arctanVonVariableTief,
        lnVonVariableTief,
        wurzelVonVariableTief,
        zahlMalVariableTief,
        sinusVonZahlMalVariableTief,
        cosinusVonZahlMalVariableTief,
        betragVonZahlMalVariableTief,
        arctanVonZahlMalVariableTief,
        lnVonZahlMalVariableTief,
        wurzelVonZahlMalVariableTief,
        ende, // after the last instruction: the run ends there
    };
    Op op = Op::zahl;
    Quelle quelle = Quelle::stapel;
    Code code = Code::zahl;
    TKindOfFunction funktion = TKindOfFunction::keine;
    char buchstabe = 0;
    // plus and minus: both operands carry no rounding (ohneRundung), so
    // the result is taken as computed, without the zero bound
    bool exakt = false;
    // plus and minus whose operands are sums, differences, products or
    // whole powers of values without rounding (exaktMoeglich), not both
    // leaves: whether their computed values carry rounding is known only
    // at the point. The run keeps the zero bound; a value other than 0 that
    // the bound makes 0 sends the point to the walk
    // (fehlerGenauEntscheiden), which takes the sum as computed where both
    // operands came out exact.
    bool exaktPruefen = false;
    std::int32_t ganz = 0;
    long double zahl = 0;
};

struct TAuswertungsProgramm {
    struct Pruefung {
        const TBinTreeNode* knoten;
        const TBinTreeNode* links;
        const TBinTreeNode* rechts;
        std::uint64_t stempel;
    };
    struct BlattPruefung {
        const TBinTreeNode* knoten;
        std::uint64_t stempel;
    };

    const TBinTreeNode* wurzel = nullptr;
    // the root is "=" (no value: error 10 for treeValue)
    bool wurzelRelation = false;
    bool gueltig = false;
    std::vector<Pruefung> pruefungen;
    std::vector<BlattPruefung> blattPruefungen;
    // TBinTreeNode::letzterStempel at the last full check
    std::uint64_t stempelStand = 0;
    // the instructions, closed by one with the code `ende` (the block
    // passes read their op and quelle)
    std::vector<TBefehl> befehle;
    // the instructions of the run of a point: those of `befehle` with the
    // frequent groups joined into one each (see TBefehl::Code), closed by
    // `ende`
    std::vector<TBefehl> lauf;
    // the deepest stack the instructions reach
    std::size_t stapelTiefe = 0;
    // the zero bound of sums, differences and sin, cos, tan, cot, ln per
    // unit of magnitude (termintern::nullFaktor of the subtree's depth)
    long double nullFaktor = 0;
    // the letters of the subtree, and the one bound to x in mode `two`
    TVarSet buchstaben;
    char xBuchstabe = 0;
    // the answers of termintern::exaktMoeglich while compiling
    std::unordered_map<const TBinTreeNode*, bool> exaktMoeglich;
    // whether treeValues runs the points one by one (else one pass over a
    // block per instruction)
    bool punktweise = false;
    // the stack of a point below its two upper places, and the stack places
    // 1.. of the block passes (place 0 is the caller's output block)
    std::vector<long double> stapel;
    std::vector<long double> bloecke;
};

// Points per block of treeValues: a block is run unchecked, and checked again
// when it raised a flag.
inline constexpr std::size_t blockGroesse = 256;

// The value of the subtree b with every variable taking x, read by walking
// the tree node by node with the rules of the evaluation (no compiled form):
// fehler receives the first error in the order of the rules (0: none), and
// the value is 0 then. The compiled evaluation is checked against it.
long double baumWert(TTermTree& baum, const TBinTreeNode* b, long double x, int& fehler);

// The same walk with variable(letter, wert) giving the value of each
// variable (false: the user cancelled its prompt; the walk stops, with
// fehler 0 and the value 0). It carries a value outside the 80-bit range on
// as too large or too small (see termclss_baumwert.cpp): the compiled
// evaluation leaves the points where it met one (errors 12 and 51) to it.
long double bereichsWert(TTermTree& baum, const TBinTreeNode* b,
                         const std::function<bool(char, long double&)>& variable, int& fehler);

// Whether the value of the subtree b is exactly the number it stands for,
// carrying no rounding: a variable (it takes the number it is given), a
// typed number whose 80-bit value is that number (2, 0,5, 1,25, not 0,1 or
// pi), and a whole power 1..64 of such a number that 80 bits hold exactly
// (10^12). A sum or difference of two such values is their exact sum
// rounded once: it is 0 only where they cancel exactly, so it is taken as
// computed and not held against the zero bound (nullFaktor), which serves
// values that carry rounding. x - 10^12 at x = 10^12 + 2^(-20) is 2^(-20),
// not 0.
bool ohneRundung(const TTermTree& baum, const TBinTreeNode* b);

// Whether the value of the subtree b may come out without rounding at some
// point: a value ohneRundung, or a sum, difference, product or whole power
// 1..64 (a number as exponent) of such subtrees. Whether it does is told by
// the values at the point (x + 10^18 is exact at x = 1, not at x = 0,1):
// the walk checks every such operation on its exact values. cache, where
// given, keeps the answers of the nodes asked about.
bool exaktMoeglich(const TTermTree& baum, const TBinTreeNode* b,
                   std::unordered_map<const TBinTreeNode*, bool>* cache = nullptr);

// The steps of rounding along the longest path of the subtree b, its depth
// (a leaf is one step: the rounding of the datum itself); at most
// maxWalkTiefe + 1. The evaluation of b takes its zero bound from it (see
// nullFaktor in termclss_rechnen.h).
int rundungsSchritte(const TBinTreeNode* b, int tiefe = 0);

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

// The exception flags of the unit that a result outside the range raises:
// invalid operation, division by zero and overflow (a non-finite result
// from finite operands), underflow (a result below the smallest normal
// number that has lost digits) and a denormal operand (such a result, exact
// or not, used further on).
inline constexpr std::uint16_t x87Ausnahmen = 0x1F;
inline constexpr bool ausnahmenLesbar = true;

// Whether one of x87Ausnahmen is set, by the computation of `ergebnis` or
// of anything written to memory before. The flags are sticky: the
// evaluation keeps them clear between its runs (ausnahmenLoeschen after a
// run that raised one), so that a set flag tells of its last run.
inline bool ausnahmeAufgetreten(long double ergebnis)
{
    std::uint16_t status;
    __asm__ __volatile__("fnstsw %0" : "=a"(status) : "f"(ergebnis) : "memory");
    return (status & x87Ausnahmen) != 0;
}

inline void ausnahmenLoeschen()
{
    __asm__ __volatile__("fnclex" : : : "memory");
}

// Raises the invalid-operation flag (0/0 on the unit): an unchecked run
// that met a case it leaves to the checked run.
inline void ausnahmeMelden()
{
    volatile long double null = 0;
    const long double q = null / null;
    __asm__ __volatile__("" : : "f"(q));
}

// Natural logarithm; x > 0.
inline long double lnExt(long double x)
{
    long double r;
    __asm__("fldln2\n\tfxch %%st(1)\n\tfyl2x" : "=t"(r) : "0"(x));
    return r;
}

// x rounded to the nearest whole number, ties to even, as frndint rounds in
// the unit's rounding mode (to nearest; the program never changes it), but
// for |x| < 2^62 by adding and taking away 1.5 * 2^63 (above 2^63 the
// spacing of 64-bit mantissas is 1), which takes two additions instead of
// the slow frndint. Only the sign of a zero result may differ (+0 for a
// small negative x), which no caller tells apart.
inline long double naechsteGanzeExt(long double x)
{
    constexpr long double grenze = 4611686018427387904.0L; // 2^62
    constexpr long double verschiebung = 13835058055282163712.0L; // 1.5 * 2^63
    if (std::fabs(x) < grenze)
        return (x + verschiebung) - verschiebung;
    long double gerundet;
    __asm__("frndint" : "=t"(gerundet) : "0"(x));
    return gerundet;
}

// Whether x is a whole number: rounded to the nearest integer it stays the
// same. Unlike std::trunc, this needs no switch of the control word.
inline bool istGanzzahlExt(long double x)
{
    return naechsteGanzeExt(x) == x;
}

// 2^t.
inline long double exp2Ext(long double t)
{
    if (!std::isfinite(t))
        return std::exp2(t);
    const long double ganz = naechsteGanzeExt(t);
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
inline constexpr bool ausnahmenLesbar = false;
inline bool ausnahmeAufgetreten(long double) { return true; }
inline void ausnahmenLoeschen() {}
inline void ausnahmeMelden() {}
inline bool istGanzzahlExt(long double x) { return x == std::trunc(x); }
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
