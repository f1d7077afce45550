// Evaluation of term trees: a subtree is compiled once into a flat list of
// instructions (see termintern::TAuswertungsProgramm) and the list is run
// for a single point or for whole blocks of points; the list is compiled
// again only when the subtree has changed. The arithmetic of every
// operation and function is in termclss_rechnen.h.

#include "core/termclss.h"

#include "core/baseClss.h"
#include "core/termclss_intern.h"
#include "core/termclss_rechnen.h"
#include "core/winkelKonstante.h"
#include "core/toleranz.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace {

using termintern::blockGroesse;
using termintern::TBefehl;

// Instructions of a list that treeValues still runs in passes over blocks.
constexpr std::size_t kurzeListe = 4;

// The unchecked runs take finite values of x only: the rules take their
// operands as finite (see termclss_rechnen.h), and an infinite or undefined
// x goes through arithmetic that raises no flag (inf - 1, NaN + 1), where
// the checked run gives the error of the rules.
inline bool endlich(long double x)
{
    return std::fabs(x) <= std::numeric_limits<long double>::max();
}

// Whether v is infinite or undefined; for the x87 format read from the
// exponent bits (all ones), which adds little to a loop over a curve.
inline bool nichtEndlich(const long double& v)
{
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384) {
        std::uint16_t oben = 0;
        std::memcpy(&oben, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof oben);
        return (oben & 0x7fffu) == 0x7fffu;
    } else {
        return !endlich(v);
    }
}

// A sum made 0 at an instruction with pruefen in the unchecked run: the
// flag (kept out of the operations' own code).
[[gnu::noinline, gnu::cold]] void genauMelden(const bool& pruefen)
{
    if (pruefen)
        termintern::ausnahmeMelden();
}

// The operations of the compiled form: checked, each as in
// termclss_rechnen.h; unchecked, without the overflow test (only run where
// the unit's exception flags tell afterwards whether one happened). A sum
// or difference within the rounding of its operands is 0 in both (faktor:
// see termintern::nullFaktor). pruefen (TBefehl::exaktPruefen): a value
// other than 0 made 0 so is left to the walk, by the error
// fehlerGenauEntscheiden in the checked run and by a flag that sends the
// point there in the unchecked one.
template <bool geprueft>
inline long double mitSchranke(long double v, long double l, long double r, long double faktor,
                               const bool& pruefen, int& fehler)
{
    const bool null = std::fabs(v) <= faktor * std::fabs(l) + faktor * std::fabs(r);
    if (null && v != 0) [[unlikely]] {
        if constexpr (geprueft) {
            if (pruefen && fehler == 0)
                fehler = termintern::fehlerGenauEntscheiden;
        } else {
            genauMelden(pruefen);
        }
    }
    return null ? 0.0L : v;
}

template <bool geprueft>
inline long double plusOp(long double l, long double r, long double faktor, const bool& pruefen, int& fehler)
{
    if constexpr (geprueft)
        return mitSchranke<true>(termintern::endlichOder12(l + r, fehler), l, r, faktor, pruefen, fehler);
    else
        return mitSchranke<false>(l + r, l, r, faktor, pruefen, fehler);
}

template <bool geprueft>
inline long double minusOp(long double l, long double r, long double faktor, const bool& pruefen, int& fehler)
{
    if constexpr (geprueft)
        return mitSchranke<true>(termintern::endlichOder12(l - r, fehler), l, r, faktor, pruefen, fehler);
    else
        return mitSchranke<false>(l - r, l, r, faktor, pruefen, fehler);
}

template <bool geprueft>
inline long double malOp(long double l, long double r, int& fehler)
{
    if constexpr (geprueft)
        return termintern::produktWert(l, r, fehler);
    else
        return l * r;
}

// the denominator is no zero (tested before)
template <bool geprueft>
inline long double durchOp(long double l, long double r, int& fehler)
{
    if constexpr (geprueft)
        return termintern::quotientWert(l, r, fehler);
    else
        return l / r;
}

template <bool geprueft>
inline long double hochGanzOp(long double basis, std::int32_t n, int& fehler)
{
    if constexpr (geprueft) {
        return termintern::ganzePotenzWert(basis, n, fehler);
    } else {
        // the squares and cubes of school terms without the loop, in its
        // order of products
        if (n == 2)
            return basis * basis;
        if (n == 3)
            return basis * basis * basis;
        long double ergebnis = basis;
        for (std::int32_t i = 1; i < n; ++i)
            ergebnis *= basis;
        return ergebnis;
    }
}

// aus[i] := f(aus[i], r[i] or c, fehler[i]) for every point without an error.
template <class F>
inline void punktweise(long double* aus, const long double* r, long double c, int* fehler,
                       std::size_t anzahl, F f)
{
    if (r != nullptr) {
        for (std::size_t i = 0; i < anzahl; ++i)
            if (fehler[i] == 0)
                aus[i] = f(aus[i], r[i], fehler[i]);
    } else {
        for (std::size_t i = 0; i < anzahl; ++i)
            if (fehler[i] == 0)
                aus[i] = f(aus[i], c, fehler[i]);
    }
}

// aus[i] := f(aus[i], fehler[i]) for every point without an error.
template <class F>
inline void einstelligMitFehler(long double* aus, int* fehler, std::size_t anzahl, F f)
{
    for (std::size_t i = 0; i < anzahl; ++i)
        if (fehler[i] == 0)
            aus[i] = f(aus[i], fehler[i]);
}

// A function joined at once with the operation after it, in one pass over
// the block (the unchecked run, where plus, minus, times and a division by
// a tested denominator have no error): ziel[i] := op(f(oben[i]), other) or
// op(other, f(oben[i])) for every point without an error, the other
// operand anderer[i * schritt] (schritt 0: one number for all). The value of
// f stays in the unit's register, as it would in its 80 bits in memory.
template <bool funktionLinks, class F, class Verknuepfung>
inline void funktionUndOperation(const long double* oben, long double* ziel,
                                 const long double* anderer, std::size_t schritt, int* fehler,
                                 std::size_t anzahl, F f, Verknuepfung op)
{
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (fehler[i] != 0)
            continue;
        int fehlerHier = 0;
        const long double v = f(oben[i], fehlerHier);
        if (fehlerHier != 0) {
            fehler[i] = fehlerHier;
            continue;
        }
        const long double o = anderer[i * schritt];
        ziel[i] = funktionLinks ? op(v, o) : op(o, v);
    }
}

// lauf(f) with f(wert, fehler) the function art of the unchecked block
// run: the frequent ones without a domain test directly, ln and sqrt with
// theirs, the others through funktionsWert (faktor: the zero bound of sin,
// cos and ln, see termintern::nullFaktor).
template <class Lauf>
void mitFunktion(TKindOfFunction art, long double faktor, Lauf lauf)
{
    switch (art) {
    case TKindOfFunction::sinus:
        lauf([faktor](long double a, int&) {
            return termintern::funktionImRundungsbereich(termintern::sinExt(a), a, faktor);
        });
        return;
    case TKindOfFunction::cosinus:
        lauf([faktor](long double a, int&) {
            return termintern::funktionImRundungsbereich(termintern::cosExt(a), a, faktor);
        });
        return;
    case TKindOfFunction::abs:
        lauf([](long double a, int&) { return std::fabs(a); });
        return;
    case TKindOfFunction::arctangens:
        lauf([](long double a, int&) { return termintern::atanExt(a); });
        return;
    case TKindOfFunction::ln:
        lauf([faktor](long double a, int& f) {
            if (a <= 0) {
                f = 9;
                return 0.0L;
            }
            return termintern::funktionImRundungsbereich(termintern::lnExt(a), a, faktor);
        });
        return;
    case TKindOfFunction::sqrt:
        lauf([](long double a, int& f) {
            if (a < 0) {
                f = 7;
                return 0.0L;
            }
            return std::sqrt(a);
        });
        return;
    default:
        lauf([art, faktor](long double a, int& f) {
            return termintern::funktionsWert(art, a, faktor, f);
        });
        return;
    }
}

// The function art of every point without an error (see mitFunktion).
void funktionImBlock(TKindOfFunction art, long double faktor, long double* aus, int* fehler,
                     std::size_t anzahl)
{
    mitFunktion(art, faktor, [&](auto f) {
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (fehler[i] != 0)
                continue;
            int fehlerHier = 0;
            const long double v = f(aus[i], fehlerHier);
            if (fehlerHier != 0)
                fehler[i] = fehlerHier;
            else
                aus[i] = v;
        }
    });
}

// funktionUndOperation for the function art.
template <bool funktionLinks, class Verknuepfung>
void funktionUndOperation(TKindOfFunction art, long double faktor, const long double* oben,
                          long double* ziel, const long double* anderer, std::size_t schritt,
                          int* fehler, std::size_t anzahl, Verknuepfung op)
{
    mitFunktion(art, faktor, [&](auto f) {
        funktionUndOperation<funktionLinks>(oben, ziel, anderer, schritt, fehler, anzahl, f, op);
    });
}

// A node whose value is known when compiling (a 32-bit integer, a decimal
// number or a constant) gives its value.
bool zahlKnoten(const TTermTree& baum, const TBinTreeNode* b, long double& wert)
{
    if (b == nullptr)
        return false;
    const std::string& text = TTermTree::knotenText(b);
    const TKindOfToken art = termintern::artDesTextes(text);
    if (art == TKindOfToken::ganzeZahl) {
        std::int32_t z = 0;
        if (!termintern::ganzzahl32(text, z))
            return false;
        wert = z;
        return true;
    }
    if (art == TKindOfToken::kommaZahl || art == TKindOfToken::konstante) {
        wert = baum.nodeToFloat(b);
        return true;
    }
    return false;
}

// The single dispatch code of an instruction (see TBefehl::Code).
TBefehl::Code dispatchCode(const TBefehl& c)
{
    using Op = TBefehl::Op;
    using C = TBefehl::Code;
    auto mitQuelle = [&c](C stapel) {
        // the four sources follow each other in the order of Quelle
        return static_cast<C>(static_cast<int>(stapel) + static_cast<int>(c.quelle));
    };
    switch (c.op) {
    case Op::zahl:
        return C::zahl;
    case Op::variable:
        return C::variable;
    case Op::variableHochGanz:
        return C::variableHochGanz;
    case Op::hochGanz:
        return C::hochGanz;
    case Op::nennerPruefen:
        return C::nennerPruefen;
    case Op::plus:
        return mitQuelle(C::plusStapel);
    case Op::minus:
        return mitQuelle(C::minusStapel);
    case Op::mal:
        return mitQuelle(C::malStapel);
    case Op::hoch:
        return mitQuelle(C::hochStapel);
    case Op::geteilt:
        return c.quelle == TBefehl::Quelle::stapel     ? C::geteiltStapel
               : c.quelle == TBefehl::Quelle::zahlLinks ? C::geteiltZahlLinks
                                                        : C::geteiltZahl;
    case Op::funktion:
        switch (c.funktion) {
        case TKindOfFunction::sinus:
            return C::sinus;
        case TKindOfFunction::cosinus:
            return C::cosinus;
        case TKindOfFunction::abs:
            return C::betrag;
        case TKindOfFunction::arctangens:
            return C::arctan;
        case TKindOfFunction::ln:
            return C::ln;
        case TKindOfFunction::sqrt:
            return C::wurzel;
        default:
            return C::funktion;
        }
    }
    return C::zahl;
}

// The place of `code` in the family of six codes that begins with `erster`
// (a family ends with one of the frequent functions, in the order sinus,
// cosinus, betrag, arctan, ln, wurzel), -1 for a code outside it.
int stelleInFamilie(TBefehl::Code code, TBefehl::Code erster)
{
    const int stelle = static_cast<int>(code) - static_cast<int>(erster);
    return stelle >= 0 && stelle <= 5 ? stelle : -1;
}

// The place of one of the frequent functions, -1 for any other code.
int haeufigeFunktion(TBefehl::Code code)
{
    using C = TBefehl::Code;
    auto letzte = [](C erster, C wurzel) {
        return static_cast<int>(wurzel) - static_cast<int>(erster) == 5;
    };
    static_assert(letzte(C::sinus, C::wurzel) &&
                  letzte(C::sinusVonVariable, C::wurzelVonVariable) &&
                  letzte(C::sinusVonZahlMalVariable, C::wurzelVonZahlMalVariable) &&
                  letzte(C::sinusNachPlusZahl, C::wurzelNachPlusZahl) &&
                  letzte(C::sinusVonVariableTief, C::wurzelVonVariableTief) &&
                  letzte(C::sinusVonZahlMalVariableTief, C::wurzelVonZahlMalVariableTief));
    return stelleInFamilie(code, C::sinus);
}

// The code of the family whose first member is `erster`, for the frequent
// function at `stelle`.
TBefehl::Code ausFamilie(TBefehl::Code erster, int stelle)
{
    return static_cast<TBefehl::Code>(static_cast<int>(erster) + stelle);
}

// The code of an instruction of the run of a point for a stack that holds
// `tiefe` values before it: the variant that moves a value to or from
// memory (...Tief) where the stack is deeper than the two places kept in
// registers. A push moves the place below the top into memory when that
// held a value; an operation on the two upper places takes the next one
// back from memory when there is one.
TBefehl::Code stapelCode(TBefehl::Code code, std::size_t tiefe)
{
    using C = TBefehl::Code;
    const int stelle = stelleInFamilie(code, C::sinusVonVariable);
    const int stelle3 = stelleInFamilie(code, C::sinusVonZahlMalVariable);
    if (tiefe >= 2) {
        if (stelle >= 0)
            return ausFamilie(C::sinusVonVariableTief, stelle);
        if (stelle3 >= 0)
            return ausFamilie(C::sinusVonZahlMalVariableTief, stelle3);
        switch (code) {
        case C::zahl:
            return C::zahlTief;
        case C::variable:
            return C::variableTief;
        case C::variableHochGanz:
            return C::variableHochGanzTief;
        case C::zahlMalVariable:
            return C::zahlMalVariableTief;
        default:
            break;
        }
    }
    if (tiefe >= 3) {
        switch (code) {
        case C::plusStapel:
            return C::plusStapelTief;
        case C::minusStapel:
            return C::minusStapelTief;
        case C::malStapel:
            return C::malStapelTief;
        case C::hochStapel:
            return C::hochStapelTief;
        case C::geteiltStapel:
            return C::geteiltStapelTief;
        default:
            break;
        }
    }
    return code;
}

// The code of the instruction c run together with the ones after it (see
// TBefehl::Code), of which `rest` follow before the closing one; anzahl
// receives how many instructions the code does (1: c alone).
TBefehl::Code verbundenerCode(const TBefehl* c, std::size_t rest, std::size_t& anzahl)
{
    using C = TBefehl::Code;
    const C eigener = c->code;
    anzahl = 1;
    if (rest == 0) {
        // the last one: an operation on the stack places ends the run
        switch (eigener) {
        case C::plusStapel:
            return C::plusStapelSchluss;
        case C::minusStapel:
            return C::minusStapelSchluss;
        case C::malStapel:
            return C::malStapelSchluss;
        case C::geteiltStapel:
            return C::geteiltStapelSchluss;
        default:
            return eigener;
        }
    }
    const int danach = haeufigeFunktion(c[1].code);
    if (eigener == C::variable && danach >= 0) {
        anzahl = 2;
        return ausFamilie(C::sinusVonVariable, danach);
    }
    if (eigener == C::plusZahl && danach >= 0) {
        anzahl = 2;
        return ausFamilie(C::sinusNachPlusZahl, danach);
    }
    if (eigener == C::zahl && c[1].code == C::malVariable) {
        const int dann = rest >= 2 ? haeufigeFunktion(c[2].code) : -1;
        if (dann >= 0) {
            anzahl = 3;
            return ausFamilie(C::sinusVonZahlMalVariable, dann);
        }
        anzahl = 2;
        return C::zahlMalVariable;
    }
    return eigener;
}

// Whether the program still fits the subtree b while no node anywhere has
// been made or changed since its last full check (see
// TAuswertungsProgramm): the nodes still linked as then are the same, with
// the same values, so the links alone tell. False when a node was made or
// changed since (the stamps must be compared then).
inline bool nachLetzterPruefung(const termintern::TAuswertungsProgramm& p, const TBinTreeNode* b)
{
    if (!p.gueltig || p.wurzel != b || TBinTreeNode::letzterStempel() != p.stempelStand)
        return false;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC unroll 4
#endif
    for (const auto& pruefung : p.pruefungen) {
        const TBinTreeNode* k = pruefung.knoten;
        if (k->left != pruefung.links || k->right != pruefung.rechts)
            return false;
    }
    return true;
}

// The run of the compiled program p for one point: variable(letter, wert)
// gives the value of a variable (false when the user cancelled its prompt),
// nurX tells that every variable takes x. Unchecked (geprueft false, only
// for nurX) the results are not tested for overflow. Inlined into the
// point-by-point entry treeValue(x), where a call and the handing over of x
// through memory cost a good part of a short term.
template <bool geprueft, class Variable>
[[gnu::always_inline]] inline long double programmLauf(termintern::TAuswertungsProgramm& p,
                                                       long double x, bool nurX,
                                                       Variable variable, int& fehlerAus)
{
    using C = TBefehl::Code;
    // The two upper stack places stay in registers (top, and zweiter below
    // it); the places below them are in memory below sp, and only the codes
    // ...Tief move a value there or back (see stapelCode).
    long double* sp = p.stapel.data();
    long double top = 0;
    long double zweiter = 0;
    int fehler = 0;
    // the operations and functions with the zero bound of the program
    const long double faktor = p.nullFaktor;
    const TBefehl* c = p.lauf.data();
    // (a sum of operands without rounding without the zero bound, see
    // TBefehl::exakt)
    auto plusWert = [faktor, &c](long double l, long double r, int& f) {
        return plusOp<geprueft>(l, r, c->exakt ? 0 : faktor, c->exaktPruefen, f);
    };
    auto minusWert = [faktor, &c](long double l, long double r, int& f) {
        return minusOp<geprueft>(l, r, c->exakt ? 0 : faktor, c->exaktPruefen, f);
    };
    auto sinusWert = [faktor](long double a) {
        return termintern::funktionImRundungsbereich(termintern::sinExt(a), a, faktor);
    };
    auto cosinusWert = [faktor](long double a) {
        return termintern::funktionImRundungsbereich(termintern::cosExt(a), a, faktor);
    };
    auto lnWert = [faktor](long double a) {
        return termintern::funktionImRundungsbereich(termintern::lnExt(a), a, faktor);
    };
#define QUADRIVO_FEHLER_PRUEFEN                                                                    \
    if (fehler != 0) {                                                                             \
        fehlerAus = fehler;                                                                        \
        return 0;                                                                                  \
    }
    // after an operation that fails only when checked
#define QUADRIVO_WEITER                                                                            \
    if constexpr (geprueft)                                                                        \
        break;                                                                                     \
    else                                                                                           \
        continue;
    // a push: the top moves one place down, the place below it into memory
    // where the stack is deep (tief)
#define QUADRIVO_SCHIEBEN                                                                          \
    if constexpr (tief)                                                                            \
        *sp++ = zweiter;                                                                           \
    zweiter = top;
    // after an operation on the two upper places: the next place comes
    // back from memory where the stack was deep
#define QUADRIVO_NACHRUECKEN                                                                       \
    if constexpr (tief)                                                                            \
        zweiter = *--sp;
    // the case `name` for a shallow stack and name##Tief for a deep one,
    // with tief telling the body which
#define QUADRIVO_FLACH_UND_TIEF(name, ...)                                                         \
    case C::name: {                                                                                \
        [[maybe_unused]] constexpr bool tief = false;                                              \
        __VA_ARGS__                                                                                \
    }                                                                                              \
    case C::name##Tief: {                                                                          \
        [[maybe_unused]] constexpr bool tief = true;                                               \
        __VA_ARGS__                                                                                \
    }
    // the four cases of an operation, one for each source of its operands
    // (see TBefehl::Quelle), each followed by danach
#define QUADRIVO_VIER_QUELLEN(name, op, danach)                                                    \
    QUADRIVO_FLACH_UND_TIEF(name##Stapel, top = op(zweiter, top, fehler);                          \
                            QUADRIVO_NACHRUECKEN danach)                                           \
    case C::name##Zahl:                                                                            \
        top = op(top, c->zahl, fehler);                                                            \
        danach                                                                                     \
    case C::name##Variable:                                                                        \
        if (!variable(c->buchstabe, r))                                                            \
            return 0;                                                                              \
        top = op(top, r, fehler);                                                                  \
        danach                                                                                     \
    case C::name##ZahlLinks:                                                                       \
        top = op(c->zahl, top, fehler);                                                            \
        danach
    // the first instruction pushes onto an empty stack: nothing to keep
    if (c->code == C::zahl) {
        top = c->zahl;
        ++c;
    } else if (nurX && c->code == C::variable) {
        top = x;
        ++c;
    } else if (!geprueft && c->code == C::variableHochGanz) {
        top = hochGanzOp<false>(x, c->ganz, fehler);
        ++c;
    }
    // the closing instruction ends the loop (no test of the end for every
    // instruction)
    for (;; ++c) {
        long double r = 0;
        switch (c->code) {
        QUADRIVO_FLACH_UND_TIEF(zahl, QUADRIVO_SCHIEBEN top = c->zahl; continue;)
        QUADRIVO_FLACH_UND_TIEF(variable, QUADRIVO_SCHIEBEN if (!variable(c->buchstabe, top))
                                              return 0;
                                continue;)
        QUADRIVO_FLACH_UND_TIEF(variableHochGanz,
                                QUADRIVO_SCHIEBEN if (!variable(c->buchstabe, top)) return 0;
                                top = hochGanzOp<geprueft>(top, c->ganz, fehler);
                                QUADRIVO_WEITER)
        case C::hochGanz:
            top = hochGanzOp<geprueft>(top, c->ganz, fehler);
            QUADRIVO_WEITER
        case C::nennerPruefen:
            if (top == 0)
                fehler = 6;
            break;
        QUADRIVO_VIER_QUELLEN(plus, plusWert, QUADRIVO_WEITER)
        QUADRIVO_VIER_QUELLEN(minus, minusWert, QUADRIVO_WEITER)
        QUADRIVO_VIER_QUELLEN(mal, malOp<geprueft>, QUADRIVO_WEITER)
        QUADRIVO_VIER_QUELLEN(hoch, termintern::potenzWert, break;)
        // the numerator on top, the denominator below it
        QUADRIVO_FLACH_UND_TIEF(geteiltStapel, top = durchOp<geprueft>(top, zweiter, fehler);
                                QUADRIVO_NACHRUECKEN QUADRIVO_WEITER)
        case C::geteiltZahl:
            top = durchOp<geprueft>(top, c->zahl, fehler);
            QUADRIVO_WEITER
        case C::geteiltZahlLinks:
            top = durchOp<geprueft>(c->zahl, top, fehler);
            QUADRIVO_WEITER
        // the frequent functions without a domain test directly
        case C::sinus:
            top = sinusWert(top);
            continue;
        case C::cosinus:
            top = cosinusWert(top);
            continue;
        case C::betrag:
            top = std::fabs(top);
            continue;
        case C::arctan:
            top = termintern::atanExt(top);
            continue;
        case C::ln:
            if (top <= 0) {
                fehlerAus = 9;
                return 0;
            }
            top = lnWert(top);
            continue;
        case C::wurzel:
            if (top < 0) {
                fehlerAus = 7;
                return 0;
            }
            top = std::sqrt(top);
            continue;
        case C::funktion:
            top = termintern::funktionsWert(c->funktion, top, faktor, fehler);
            break;
        // the groups that end with one of the frequent functions (see
        // verbundenerCode), one case for each function: familie(name of
        // the function, its domain violated, the error number then, the
        // function)
#define QUADRIVO_HAEUFIGE_FUNKTIONEN(familie)                                                      \
    familie(sinus, false, 0, sinusWert)                                                            \
    familie(cosinus, false, 0, cosinusWert)                                                        \
    familie(betrag, false, 0, std::fabs)                                                           \
    familie(arctan, false, 0, termintern::atanExt)                                                 \
    familie(ln, top <= 0, 9, lnWert)                                                               \
    familie(wurzel, top < 0, 7, std::sqrt)
    // the function at the end of a group
#define QUADRIVO_DANN_FUNKTION(ausserhalb, nummer, funktion)                                       \
    if (ausserhalb) {                                                                              \
        fehlerAus = nummer;                                                                        \
        return 0;                                                                                  \
    }                                                                                              \
    top = funktion(top);                                                                           \
    continue;
    // the error of a checked operation before the function
#define QUADRIVO_GEPRUEFT                                                                          \
    if constexpr (geprueft) {                                                                      \
        QUADRIVO_FEHLER_PRUEFEN                                                                    \
    }
        // the variable pushed, then the function of it
#define QUADRIVO_VON_VARIABLE(name, ausserhalb, nummer, funktion)                                  \
    QUADRIVO_FLACH_UND_TIEF(name##VonVariable, QUADRIVO_SCHIEBEN if (!variable(c->buchstabe, top)) \
                                                   return 0;                                       \
                            QUADRIVO_DANN_FUNKTION(ausserhalb, nummer, funktion))
        QUADRIVO_HAEUFIGE_FUNKTIONEN(QUADRIVO_VON_VARIABLE)
#undef QUADRIVO_VON_VARIABLE
        QUADRIVO_FLACH_UND_TIEF(zahlMalVariable,
                                QUADRIVO_SCHIEBEN if (!variable(c->buchstabe, r)) return 0;
                                top = malOp<geprueft>(c->zahl, r, fehler); QUADRIVO_WEITER)
        // the product of a number and a variable, then a function of it
#define QUADRIVO_VON_ZAHL_MAL_VARIABLE(name, ausserhalb, nummer, funktion)                         \
    QUADRIVO_FLACH_UND_TIEF(name##VonZahlMalVariable,                                              \
                            QUADRIVO_SCHIEBEN if (!variable(c->buchstabe, r)) return 0;            \
                            top = malOp<geprueft>(c->zahl, r, fehler); QUADRIVO_GEPRUEFT           \
                            QUADRIVO_DANN_FUNKTION(ausserhalb, nummer, funktion))
        QUADRIVO_HAEUFIGE_FUNKTIONEN(QUADRIVO_VON_ZAHL_MAL_VARIABLE)
#undef QUADRIVO_VON_ZAHL_MAL_VARIABLE
        // a number added, then a function of the sum
#define QUADRIVO_NACH_PLUS_ZAHL(name, ausserhalb, nummer, funktion)                                \
    case C::name##NachPlusZahl:                                                                    \
        top = plusWert(top, c->zahl, fehler);                                                      \
        QUADRIVO_GEPRUEFT                                                                          \
        QUADRIVO_DANN_FUNKTION(ausserhalb, nummer, funktion)
        QUADRIVO_HAEUFIGE_FUNKTIONEN(QUADRIVO_NACH_PLUS_ZAHL)
#undef QUADRIVO_NACH_PLUS_ZAHL
        // the last operation, on the only two values of the stack: its
        // value is the value of the run (an error is possible only in the
        // checked run: the unchecked operations have none, and every other
        // case tests its own before the next one)
#define QUADRIVO_SCHLUSS(name, wert)                                                               \
    case C::name##StapelSchluss:                                                                   \
        top = wert;                                                                                \
        QUADRIVO_GEPRUEFT                                                                          \
        return top;
        QUADRIVO_SCHLUSS(plus, plusWert(zweiter, top, fehler))
        QUADRIVO_SCHLUSS(minus, minusWert(zweiter, top, fehler))
        QUADRIVO_SCHLUSS(mal, malOp<geprueft>(zweiter, top, fehler))
        QUADRIVO_SCHLUSS(geteilt, durchOp<geprueft>(top, zweiter, fehler))
#undef QUADRIVO_SCHLUSS
#undef QUADRIVO_GEPRUEFT
#undef QUADRIVO_DANN_FUNKTION
#undef QUADRIVO_HAEUFIGE_FUNKTIONEN
        case C::ende:
            return top;
#if defined(__GNUC__)
        default:
            // every code comes from dispatchCode: no range test before the
            // jump
            __builtin_unreachable();
#endif
        }
        QUADRIVO_FEHLER_PRUEFEN
    }
#undef QUADRIVO_FEHLER_PRUEFEN
#undef QUADRIVO_WEITER
#undef QUADRIVO_SCHIEBEN
#undef QUADRIVO_NACHRUECKEN
#undef QUADRIVO_FLACH_UND_TIEF
#undef QUADRIVO_VIER_QUELLEN
}

// The values of points with an error become 0; true when one of the xs is
// infinite or undefined (see endlich).
inline bool nullenUndPruefen(const long double* xs, long double* werte, const int* fehler,
                             std::size_t anzahl)
{
    bool unendlich = false;
    for (std::size_t i = 0; i < anzahl; ++i) {
        unendlich = unendlich || nichtEndlich(xs[i]);
        if (fehler[i] != 0)
            werte[i] = 0;
    }
    return unendlich;
}

// The values and errors of the points xs[0 .. anzahl), every variable taking
// the point's x, as treeValue(x) gives them (the value of a point with an
// error is 0).
// True when one of the xs is infinite or undefined.
template <bool geprueft>
bool punkteWerte(termintern::TAuswertungsProgramm& p, const long double* xs, long double* werte,
                 int* fehler, std::size_t anzahl)
{
    for (std::size_t i = 0; i < anzahl; ++i) {
        // x read from memory at every use (see treeValue(x))
        const long double& x = xs[i];
        auto variable = [&x](char, long double& wert) {
#if defined(__GNUC__)
            __asm__("" : : "m"(x));
#endif
            wert = x;
            return true;
        };
        int f = 0;
        werte[i] = programmLauf<geprueft>(p, x, true, variable, f);
        fehler[i] = f;
    }
    // in a loop of its own, which the processor can overlap
    return nullenUndPruefen(xs, werte, fehler, anzahl);
}

// Whether the run's error is one the walk decides (see
// TTermTree::bereichEntscheiden): a value outside the range, or a sum made
// 0 whose operands may be exact (termintern::fehlerGenauEntscheiden).
inline bool bereichsFehler(int fehler)
{
    return fehler == 12 || fehler == termintern::fehlerZuKlein || fehler == termintern::fehlerGenauEntscheiden;
}

// Whether an unchecked run's value lies below the smallest normal number
// without a flag: exact there (2^(-8200) * 2^(-8200)), which the unit does
// not report as an underflow.
inline bool unterNormal(long double v)
{
    return v != 0 && std::fabs(v) < std::numeric_limits<long double>::min();
}

} // namespace

long double TTermTree::bereichEntscheiden(const TBinTreeNode* b, int& fehler)
{
    const std::function<bool(char, long double&)> variable = [this](char buchstabe,
                                                                     long double& wert) {
        wert = variablenWert(buchstabe);
        return !cancel;
    };
    return termintern::bereichsWert(*this, b, variable, fehler);
}

long double TTermTree::compute(const TBinTreeNode* b, TKindOfCompute kindOfCompute, long double x,
                               long double y)
{
    resetError();
    if (cancel)
        return 0;
    computeArt_ = kindOfCompute;
    computeX_ = x;
    computeY_ = y;
    if (!programmPasst(b)) {
        programmUebersetzen(b);
        if (termTreeError.number != 0)
            return 0;
    }
    int fehler = 0;
    long double v = 0;
    if (kindOfCompute == TKindOfCompute::one && termintern::ausnahmenLesbar && endlich(x)) {
        // unchecked first; a flag raised (by it, or left by other code) sends
        // the point through the checked run
        v = programmWert<false>(x, fehler);
        if (termintern::ausnahmeAufgetreten(v) || unterNormal(v)) {
            termintern::ausnahmenLoeschen();
            fehler = 0;
            v = programmWert<true>(x, fehler);
            termintern::ausnahmenLoeschen();
        }
    } else {
        v = programmWert<true>(x, fehler);
    }
    if (bereichsFehler(fehler) && !cancel)
        v = bereichEntscheiden(b, fehler);
    if (fehler != 0) {
        setzeFehler(fehler, 0);
        v = 0;
    }
    return v;
}

long double TTermTree::treeValue()
{
    return treeValue(root);
}

long double TTermTree::treeValue(const TBinTreeNode* b)
{
    if (b != nullptr && knotenText(b) == "=") {
        resetError();
        setzeFehler(10, 0);
        return 0;
    }
    return compute(b, TKindOfCompute::other, 0, 0);
}

long double TTermTree::treeValue(const TBinTreeNode* b, long double x)
{
    if (b != nullptr && knotenText(b) == "=") {
        resetError();
        setzeFehler(10, 0);
        return 0;
    }
    return compute(b, TKindOfCompute::one, x, 0);
}

long double TTermTree::treeValue(long double x)
{
    // The entry of the plotters and tables, called point by point: with the
    // program of the root still valid, straight to the unchecked run (as
    // compute does, without its set-up). The errors are cleared first, so
    // that x need not be kept across the call (every way clears them); x
    // is read from its place in memory after it.
    resetError();
#if defined(__GNUC__)
    __asm__("" : "+m"(x));
#endif
    const termintern::TAuswertungsProgramm* p = programm_.get();
    if (!termintern::ausnahmenLesbar || p == nullptr || p->wurzelRelation || cancel ||
        !endlich(x) || !(nachLetzterPruefung(*p, root) || programmPasst(root)))
        return treeValue(root, x);
    int fehler = 0;
    // x read from its place in memory at every use, which costs less than
    // the exchanges that keep a third value in the unit's registers from
    // one instruction to the next
    auto variable = [&x](char, long double& wert) {
#if defined(__GNUC__)
        __asm__("" : "+m"(x));
#endif
        wert = x;
        return true;
    };
    long double v = programmLauf<false>(*programm_, x, true, variable, fehler);
    if (termintern::ausnahmeAufgetreten(v) || unterNormal(v)) {
        termintern::ausnahmenLoeschen();
        computeArt_ = TKindOfCompute::one;
        computeX_ = x;
        fehler = 0;
        v = programmWert<true>(x, fehler);
        termintern::ausnahmenLoeschen();
    }
    if (fehler != 0 && bereichsFehler(fehler)) {
        computeArt_ = TKindOfCompute::one;
        computeX_ = x;
        v = bereichEntscheiden(root, fehler);
    }
    if (fehler != 0) {
        setzeFehler(fehler, 0);
        return 0;
    }
    return v;
}

long double TTermTree::treeValue(long double x, long double y)
{
    if (root != nullptr && knotenText(root) == "=") {
        resetError();
        setzeFehler(10, 0);
        return 0;
    }
    return compute(root, TKindOfCompute::two, x, y);
}

long double TTermTree::variablenWert(char letter)
{
    switch (computeArt_) {
    case TKindOfCompute::one:
        return computeX_;
    case TKindOfCompute::two:
        return letter == programm_->xBuchstabe ? computeX_ : computeY_;
    case TKindOfCompute::other:
        break;
    }
    TVarSetRecordEintrag& eintrag = varSetRecord[letter];
    if (eintrag.initialisiert)
        return eintrag.wert;
    long double wert = 0;
    if (!variablenWertErfragen(letter, wert))
        return 0;
    eintrag.initialisiert = true;
    eintrag.wert = wert;
    return wert;
}

bool TTermTree::variablenWertErfragen(char letter, long double& wert)
{
    for (;;) {
        std::string antwort;
        if (!dienste().eingabe("Variablenwert festlegen",
                               std::string("Reelle Zahl für die Variable ") + letter +
                                   " oder Term ohne Variablen eingeben",
                               antwort)) {
            cancel = true;
            return false;
        }
        if (zahlAusText(antwort, wert))
            return true;
        TTermTree hilfsBaum(antwort);
        hilfsBaum.build();
        if (hilfsBaum.noError() && hilfsBaum.varCount() == 0) {
            const long double w = hilfsBaum.treeValue();
            if (hilfsBaum.noError()) {
                wert = w;
                return true;
            }
        }
        meldung("Reelle Zahl (z.B.: 5,2) oder zulässigen Term ohne Variablen (Konstanten können "
                "verwendet werden) eingeben");
    }
}

bool TTermTree::programmPasst(const TBinTreeNode* b) const
{
    termintern::TAuswertungsProgramm* p = programm_.get();
    if (p == nullptr || !p->gueltig || p->wurzel != b)
        return false;
    const std::uint64_t stand = TBinTreeNode::letzterStempel();
    if (stand == p->stempelStand)
        return nachLetzterPruefung(*p, b);
    for (const auto& pruefung : p->pruefungen) {
        const TBinTreeNode* k = pruefung.knoten;
        if (k->left != pruefung.links || k->right != pruefung.rechts ||
            k->stempel() != pruefung.stempel)
            return false;
    }
    // every parent of these is checked above: they are still linked (and
    // can be read without a test in between)
    std::uint64_t abweichung = 0;
    for (const auto& pruefung : p->blattPruefungen)
        abweichung |= pruefung.knoten->stempel() ^ pruefung.stempel;
    if (abweichung != 0)
        return false;
    p->stempelStand = stand;
    return true;
}

void TTermTree::programmUebersetzen(const TBinTreeNode* b)
{
    using Op = TBefehl::Op;
    if (!programm_)
        programm_ = std::make_unique<termintern::TAuswertungsProgramm>();
    termintern::TAuswertungsProgramm& p = *programm_;
    p.wurzel = b;
    p.stempelStand = TBinTreeNode::letzterStempel();
    p.wurzelRelation = b != nullptr && knotenText(b) == "=";
    p.gueltig = false;
    p.pruefungen.clear();
    p.blattPruefungen.clear();
    p.befehle.clear();
    p.buchstaben.clear();
    p.exaktMoeglich.clear();
    uebersetzen(b, 0);
    p.exaktMoeglich = {};
    if (termTreeError.number != 0)
        return;
    // the depth of the stack before every instruction, and the deepest: a
    // push adds a place, an operation on two stack places frees one
    std::size_t tiefe = 0;
    p.stapelTiefe = 0;
    std::vector<std::size_t> tiefeVor;
    tiefeVor.reserve(p.befehle.size());
    for (const TBefehl& c : p.befehle) {
        tiefeVor.push_back(tiefe);
        if (c.op == Op::zahl || c.op == Op::variable || c.op == Op::variableHochGanz)
            p.stapelTiefe = std::max(p.stapelTiefe, ++tiefe);
        else if (c.quelle == TBefehl::Quelle::stapel &&
                 (c.op == Op::plus || c.op == Op::minus || c.op == Op::mal || c.op == Op::hoch ||
                  c.op == Op::geteilt))
            --tiefe;
    }
    p.stapel.assign(p.stapelTiefe, 0.0L);
    p.nullFaktor = termintern::nullFaktor(termintern::rundungsSchritte(b));
    for (TBefehl& c : p.befehle)
        c.code = dispatchCode(c);
    // the run of a point: frequent pairs and triples as one instruction,
    // which takes the variable of a group from its second one, each with the
    // code for the depth of the stack before it
    p.lauf.clear();
    const std::size_t n = p.befehle.size();
    for (std::size_t i = 0, anzahl = 1; i < n; i += anzahl) {
        TBefehl c = p.befehle[i];
        c.code = stapelCode(verbundenerCode(&p.befehle[i], n - 1 - i, anzahl), tiefeVor[i]);
        if (anzahl > 1 && p.befehle[i + 1].op == Op::mal)
            c.buchstabe = p.befehle[i + 1].buchstabe;
        p.lauf.push_back(c);
    }
    // A short list runs faster in passes over whole blocks (little work per
    // point, which the passes pipeline); a longer one point by point, its
    // values in the unit's registers instead of going through memory at
    // every pass.
    p.punktweise = p.befehle.size() > kurzeListe;
    p.bloecke.clear();
    TBefehl schluss;
    schluss.code = TBefehl::Code::ende;
    p.befehle.push_back(schluss);
    p.lauf.push_back(schluss);
    // The letter x takes x and every other letter y; without an x, a y keeps
    // y and the alphabetically first other letter takes x.
    p.xBuchstabe = 0;
    for (char c = 'a'; c <= 'z' && p.xBuchstabe != 'x'; ++c)
        if (p.buchstaben.contains(c) && (c == 'x' || (c != 'y' && p.xBuchstabe == 0)))
            p.xBuchstabe = c;
    p.gueltig = true;
}

void TTermTree::uebersetzen(const TBinTreeNode* b, int tiefe)
{
    using Op = TBefehl::Op;
    using Quelle = TBefehl::Quelle;
    termintern::TAuswertungsProgramm& p = *programm_;
    if (termTreeError.number != 0)
        return;
    auto zahl = [&p](long double z) {
        TBefehl c;
        c.zahl = z;
        p.befehle.push_back(c);
    };
    if (b == nullptr) {
        zahl(0);
        return;
    }
    if (tiefe > termintern::maxWalkTiefe) {
        setzeFehler(termintern::fehlerZuTief, 0);
        return;
    }
    // a node whose children are read, and one of which only the text is
    // read (a number, a variable, a function name: whatever hangs below it
    // does not change the value)
    auto pruefen = [&p](const TBinTreeNode* k) {
        p.pruefungen.push_back({k, k->left, k->right, k->stempel()});
    };
    auto blattPruefen = [&p](const TBinTreeNode* k) {
        p.blattPruefungen.push_back({k, k->stempel()});
    };
    const std::string& text = knotenText(b);
    const TKindOfToken art = termintern::artDesTextes(text);
    switch (art) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::hoch:
    case TKindOfToken::geteilt:
    case TKindOfToken::klammerauf:
        pruefen(b);
        break;
    default:
        blattPruefen(b);
        break;
    }
    switch (art) {
    case TKindOfToken::ganzeZahl: {
        std::int32_t z = 0;
        if (!termintern::ganzzahl32(text, z))
            setzeFehler(50, 0);
        zahl(z);
        return;
    }
    case TKindOfToken::kommaZahl:
    case TKindOfToken::konstante:
        zahl(nodeToFloat(b));
        return;
    case TKindOfToken::variable: {
        p.buchstaben.include(text[0]);
        TBefehl c;
        c.op = Op::variable;
        c.buchstabe = text[0];
        p.befehle.push_back(c);
        return;
    }
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::hoch: {
        TBefehl c;
        const TBinTreeNode* l = b->left;
        const TBinTreeNode* r = b->right;
        std::int32_t n = 0;
        if (art == TKindOfToken::hoch && r != nullptr && r->left == nullptr && r->right == nullptr &&
            termintern::ganzzahl32(knotenText(r), n) && n >= 1 && n <= 64) {
            // a whole exponent (x^2, x^3): multiplied out directly
            c.ganz = n;
            if (l != nullptr && termintern::artDesTextes(knotenText(l)) == TKindOfToken::variable) {
                blattPruefen(l);
                pruefen(r);
                c.op = Op::variableHochGanz;
                c.buchstabe = knotenText(l)[0];
                p.buchstaben.include(c.buchstabe);
                p.befehle.push_back(c);
                return;
            }
            uebersetzen(l, tiefe + 1);
            pruefen(r);
            c.op = Op::hochGanz;
            p.befehle.push_back(c);
            return;
        }
        c.op = art == TKindOfToken::plus    ? Op::plus
               : art == TKindOfToken::minus ? Op::minus
               : art == TKindOfToken::mal   ? Op::mal
                                            : Op::hoch;
        // a number or a variable as an operand is read by the operation
        // itself (a number on the left has no effect that could come first)
        long double z = 0;
        if (zahlKnoten(*this, r, z)) {
            uebersetzen(l, tiefe + 1);
            blattPruefen(r);
            c.quelle = Quelle::zahl;
            c.zahl = z;
        } else if (r != nullptr && termintern::artDesTextes(knotenText(r)) == TKindOfToken::variable) {
            uebersetzen(l, tiefe + 1);
            blattPruefen(r);
            const char letter = knotenText(r)[0];
            p.buchstaben.include(letter);
            c.quelle = Quelle::variable;
            c.buchstabe = letter;
        } else if (zahlKnoten(*this, l, z)) {
            blattPruefen(l);
            uebersetzen(r, tiefe + 1);
            c.quelle = Quelle::zahlLinks;
            c.zahl = z;
        } else {
            uebersetzen(l, tiefe + 1);
            uebersetzen(r, tiefe + 1);
        }
        c.exakt = (c.op == Op::plus || c.op == Op::minus) && termintern::ohneRundung(*this, l) &&
                  termintern::ohneRundung(*this, r);
        c.exaktPruefen = (c.op == Op::plus || c.op == Op::minus) && !c.exakt &&
                         termintern::exaktMoeglich(*this, l, &p.exaktMoeglich) &&
                         termintern::exaktMoeglich(*this, r, &p.exaktMoeglich);
        p.befehle.push_back(c);
        return;
    }
    case TKindOfToken::geteilt: {
        // the denominator first; a number other than 0 needs no test
        TBefehl c;
        c.op = Op::geteilt;
        const TBinTreeNode* l = b->left;
        const TBinTreeNode* r = b->right;
        long double z = 0;
        if (zahlKnoten(*this, r, z) && z != 0) {
            blattPruefen(r);
            uebersetzen(l, tiefe + 1);
            c.quelle = Quelle::zahl;
            c.zahl = z;
            p.befehle.push_back(c);
            return;
        }
        uebersetzen(r, tiefe + 1);
        // the denominator fails when it is 0: one within the rounding of
        // what it is made of has become 0 by then (termintern::nullFaktor)
        TBefehl test;
        test.op = Op::nennerPruefen;
        p.befehle.push_back(test);
        if (zahlKnoten(*this, l, z)) {
            blattPruefen(l);
            c.quelle = Quelle::zahlLinks;
            c.zahl = z;
        } else {
            uebersetzen(l, tiefe + 1);
        }
        p.befehle.push_back(c);
        return;
    }
    case TKindOfToken::klammerauf: {
        if (b->left != nullptr)
            blattPruefen(b->left);
        // sin, cos, tan, cot of an argument without a variable: from its
        // exact value (see core/winkelKonstante.h), or refused at its
        // place in the order of the rules (a mark of the error, see
        // termintern::funktionsWert); every node of the argument is read
        long double w = 0;
        int f = 0;
        const TWinkelArgument wa = winkelWertKonstant(*this, b, w, f);
        if (wa == TWinkelArgument::andere && konstantesWinkelArgument(*this, b)) {
            int argumentFehler = 0;
            const long double a = termintern::baumWert(*this, b->right, 0, argumentFehler);
            if (argumentFehler == 0 && winkelArgumentZuGross(a))
                f = fehlerWinkelArgument;
        }
        if (wa == TWinkelArgument::genau || f != 0) {
            const auto alleLesen = [&](const auto& selbst, const TBinTreeNode* k) -> void {
                if (k == nullptr)
                    return;
                if (k->left == nullptr && k->right == nullptr) {
                    blattPruefen(k);
                    return;
                }
                pruefen(k);
                selbst(selbst, k->left);
                selbst(selbst, k->right);
            };
            alleLesen(alleLesen, b->right);
            if (f == 0) {
                zahl(w);
                return;
            }
            zahl(f);
            TBefehl c;
            c.op = Op::funktion;
            c.funktion = TKindOfFunction::keine;
            p.befehle.push_back(c);
            return;
        }
        uebersetzen(b->right, tiefe + 1);
        TBefehl c;
        c.op = Op::funktion;
        c.funktion = kindOfFunction(b->left);
        p.befehle.push_back(c);
        return;
    }
    default:
        // A relation reached through compute, or a lone function name, has
        // no value of its own.
        zahl(0);
        return;
    }
}

template <bool geprueft>
long double TTermTree::programmWert(long double x, int& fehlerAus)
{
    // the unchecked run serves only every variable taking x
    const bool nurX = !geprueft || computeArt_ == TKindOfCompute::one;
    auto variable = [this, nurX, x](char buchstabe, long double& wert) {
        if (nurX) {
            wert = x;
            return true;
        }
        wert = variablenWert(buchstabe);
        return !cancel;
    };
    return programmLauf<geprueft>(*programm_, x, nurX, variable, fehlerAus);
}

void TTermTree::treeValues(std::span<const long double> xs, std::span<long double> werte,
                           std::span<int> fehler)
{
    treeValues(root, xs, werte, fehler);
}

void TTermTree::treeValues(const TBinTreeNode* b, std::span<const long double> xs,
                           std::span<long double> werte, std::span<int> fehler)
{
    const std::size_t anzahl = std::min({xs.size(), werte.size(), fehler.size()});
    resetError();
    if (cancel) {
        std::fill_n(werte.begin(), anzahl, 0.0L);
        std::fill_n(fehler.begin(), anzahl, -1);
        return;
    }
    if (b != nullptr && knotenText(b) == "=")
        setzeFehler(10, 0);
    else if (!programmPasst(b))
        programmUebersetzen(b);
    if (termTreeError.number != 0) {
        std::fill_n(werte.begin(), anzahl, 0.0L);
        std::fill_n(fehler.begin(), anzahl, termTreeError.number);
        return;
    }
    // Block by block: point by point, each through the run of a single
    // point, or in passes over the block (see programmUebersetzen).
    // Unchecked first; a flag raised sends the block through the checked
    // run.
    termintern::TAuswertungsProgramm& p = *programm_;
    if (!p.punktweise && p.stapelTiefe > 1)
        p.bloecke.resize((p.stapelTiefe - 1) * blockGroesse);
    for (std::size_t start = 0; start < anzahl; start += blockGroesse) {
        const std::size_t m = std::min(blockGroesse, anzahl - start);
        const long double* x = xs.data() + start;
        long double* w = werte.data() + start;
        int* f = fehler.data() + start;
        // true when an x was infinite or undefined
        auto lauf = [&](auto geprueft) {
            if (p.punktweise)
                return punkteWerte<geprueft()>(p, x, w, f, m);
            std::fill_n(f, m, 0);
            blockWerte<geprueft()>(x, w, f, m);
            return nullenUndPruefen(x, w, f, m);
        };
        // the points where a run met a value outside the range, decided by
        // the walk that carries such values
        auto bereichsPunkte = [&] {
            for (std::size_t i = 0; i < m; ++i) {
                if (!bereichsFehler(f[i]))
                    continue;
                computeArt_ = TKindOfCompute::one;
                computeX_ = x[i];
                w[i] = bereichEntscheiden(b, f[i]);
            }
        };
        if (termintern::ausnahmenLesbar) {
            // an infinite or undefined x needs the checked run too (see
            // endlich), told by the loop that ends the unchecked one; so does
            // a value below the smallest normal number (see unterNormal)
            const bool unendlich = lauf(std::false_type{});
            if (!unendlich && !termintern::ausnahmeAufgetreten(0) &&
                std::none_of(w, w + m, [](long double v) { return unterNormal(v); })) {
                bereichsPunkte();
                continue;
            }
            termintern::ausnahmenLoeschen();
        }
        lauf(std::true_type{});
        if (termintern::ausnahmenLesbar)
            termintern::ausnahmenLoeschen();
        bereichsPunkte();
    }
}

// The instructions run over the points x[0..anzahl): stack place 0 is aus,
// the others are blocks of the program. The first error of each point goes
// to fehler, and a point with an error keeps it (its later values are
// meaningless).
template <bool geprueft>
void TTermTree::blockWerte(const long double* x, long double* aus, int* fehler, std::size_t anzahl)
{
    using Op = TBefehl::Op;
    using Quelle = TBefehl::Quelle;
    termintern::TAuswertungsProgramm& p = *programm_;
    long double* const puffer = p.bloecke.data();
    auto platz = [aus, puffer](std::size_t k) {
        return k == 0 ? aus : puffer + (k - 1) * blockGroesse;
    };
    std::size_t sp = 0;
    const long double faktor = p.nullFaktor;
    // Unchecked, two instructions in one pass where they allow it: a number
    // joined with a variable (2*x), a function joined with the operation
    // that takes its value (sin(x)/x, ln(..)*cos(..)); true when c and n
    // are done so.
    auto zusammen = [&](const TBefehl& c, const TBefehl& n) {
        // the unchecked operations, which have no error
        auto mitOperation = [&n, faktor](auto lauf) {
            int keiner = 0;
            const long double schranke = n.exakt ? 0 : faktor;
            const bool pruefen = n.exaktPruefen;
            switch (n.op) {
            case Op::plus:
                lauf([schranke, pruefen, &keiner](long double l, long double r) {
                    return plusOp<false>(l, r, schranke, pruefen, keiner);
                });
                return true;
            case Op::minus:
                lauf([schranke, pruefen, &keiner](long double l, long double r) {
                    return minusOp<false>(l, r, schranke, pruefen, keiner);
                });
                return true;
            case Op::mal:
                lauf([&keiner](long double l, long double r) { return malOp<false>(l, r, keiner); });
                return true;
            case Op::geteilt:
                lauf([&keiner](long double l, long double r) { return durchOp<false>(l, r, keiner); });
                return true;
            default:
                return false;
            }
        };
        if (c.op == Op::zahl && n.quelle == Quelle::variable && n.op != Op::geteilt) {
            long double* ziel = platz(sp);
            const bool fertig = mitOperation([&](auto op) {
                for (std::size_t i = 0; i < anzahl; ++i)
                    if (fehler[i] == 0)
                        ziel[i] = op(c.zahl, x[i]);
            });
            sp += fertig ? 1 : 0;
            return fertig;
        }
        if (c.op != Op::funktion)
            return false;
        long double* oben = platz(sp - 1);
        switch (n.quelle) {
        case Quelle::stapel: {
            // a quotient: the function's value is the numerator (the place
            // below is taken only for an operation: a function after a
            // function may stand on a stack of one)
            const bool fertig = mitOperation([&](auto op) {
                long double* unten = platz(sp - 2);
                if (n.op == Op::geteilt)
                    funktionUndOperation<true>(c.funktion, faktor, oben, unten, unten, 1, fehler, anzahl,
                                               op);
                else
                    funktionUndOperation<false>(c.funktion, faktor, oben, unten, unten, 1, fehler,
                                                anzahl, op);
            });
            sp -= fertig ? 1 : 0;
            return fertig;
        }
        case Quelle::zahl:
            return mitOperation([&](auto op) {
                funktionUndOperation<true>(c.funktion, faktor, oben, oben, &n.zahl, 0, fehler, anzahl, op);
            });
        case Quelle::variable:
            return mitOperation([&](auto op) {
                funktionUndOperation<true>(c.funktion, faktor, oben, oben, x, 1, fehler, anzahl, op);
            });
        case Quelle::zahlLinks:
            return mitOperation([&](auto op) {
                funktionUndOperation<false>(c.funktion, faktor, oben, oben, &n.zahl, 0, fehler, anzahl,
                                            op);
            });
        }
        return false;
    };
    // without the closing instruction
    const TBefehl* const ende = p.befehle.data() + p.befehle.size() - 1;
    for (const TBefehl* befehl = p.befehle.data(); befehl != ende; ++befehl) {
        const TBefehl& c = *befehl;
        if constexpr (!geprueft) {
            if (befehl + 1 != ende && zusammen(c, befehl[1])) {
                ++befehl;
                continue;
            }
        }
        switch (c.op) {
        case Op::zahl:
            std::fill_n(platz(sp++), anzahl, c.zahl);
            break;
        case Op::variable:
            std::copy_n(x, anzahl, platz(sp++));
            break;
        case Op::variableHochGanz: {
            long double* aus2 = platz(sp++);
            for (std::size_t i = 0; i < anzahl; ++i)
                if (fehler[i] == 0)
                    aus2[i] = hochGanzOp<geprueft>(x[i], c.ganz, fehler[i]);
            break;
        }
        case Op::plus:
        case Op::minus:
        case Op::mal:
        case Op::hoch: {
            const long double* r = c.quelle == Quelle::stapel     ? platz(--sp)
                                   : c.quelle == Quelle::variable ? x
                                                                  : nullptr;
            long double* l = platz(sp - 1);
            const long double schranke = c.exakt ? 0 : faktor;
            const bool pruefen = c.exaktPruefen;
            if (c.quelle == Quelle::zahlLinks) {
                switch (c.op) {
                case Op::plus:
                    einstelligMitFehler(l, fehler, anzahl, [&c, schranke, pruefen](long double a, int& f) {
                        return plusOp<geprueft>(c.zahl, a, schranke, pruefen, f);
                    });
                    break;
                case Op::minus:
                    einstelligMitFehler(l, fehler, anzahl, [&c, schranke, pruefen](long double a, int& f) {
                        return minusOp<geprueft>(c.zahl, a, schranke, pruefen, f);
                    });
                    break;
                case Op::mal:
                    einstelligMitFehler(l, fehler, anzahl, [&c](long double a, int& f) {
                        return malOp<geprueft>(c.zahl, a, f);
                    });
                    break;
                default:
                    einstelligMitFehler(l, fehler, anzahl, [&c](long double a, int& f) {
                        return termintern::potenzWert(c.zahl, a, f);
                    });
                    break;
                }
                break;
            }
            switch (c.op) {
            case Op::plus:
                punktweise(l, r, c.zahl, fehler, anzahl,
                           [schranke, pruefen](long double a, long double b, int& f) {
                               return plusOp<geprueft>(a, b, schranke, pruefen, f);
                           });
                break;
            case Op::minus:
                punktweise(l, r, c.zahl, fehler, anzahl,
                           [schranke, pruefen](long double a, long double b, int& f) {
                               return minusOp<geprueft>(a, b, schranke, pruefen, f);
                           });
                break;
            case Op::mal:
                punktweise(l, r, c.zahl, fehler, anzahl, [](long double a, long double b, int& f) {
                    return malOp<geprueft>(a, b, f);
                });
                break;
            default:
                punktweise(l, r, c.zahl, fehler, anzahl, [](long double a, long double b, int& f) {
                    return termintern::potenzWert(a, b, f);
                });
                break;
            }
            break;
        }
        case Op::hochGanz: {
            long double* l = platz(sp - 1);
            for (std::size_t i = 0; i < anzahl; ++i)
                if (fehler[i] == 0)
                    l[i] = hochGanzOp<geprueft>(l[i], c.ganz, fehler[i]);
            break;
        }
        case Op::nennerPruefen: {
            const long double* r = platz(sp - 1);
            for (std::size_t i = 0; i < anzahl; ++i)
                if (fehler[i] == 0 && r[i] == 0)
                    fehler[i] = 6;
            break;
        }
        case Op::geteilt:
            if (c.quelle == Quelle::stapel) {
                const long double* zaehler = platz(--sp);
                long double* nenner = platz(sp - 1);
                for (std::size_t i = 0; i < anzahl; ++i)
                    if (fehler[i] == 0)
                        nenner[i] = durchOp<geprueft>(zaehler[i], nenner[i], fehler[i]);
            } else if (c.quelle == Quelle::zahlLinks) {
                einstelligMitFehler(platz(sp - 1), fehler, anzahl, [&c](long double a, int& f) {
                    return durchOp<geprueft>(c.zahl, a, f);
                });
            } else {
                long double* l = platz(sp - 1);
                punktweise(l, nullptr, c.zahl, fehler, anzahl,
                           [](long double a, long double b, int& f) {
                               return durchOp<geprueft>(a, b, f);
                           });
            }
            break;
        case Op::funktion:
            funktionImBlock(c.funktion, faktor, platz(sp - 1), fehler, anzahl);
            break;
        }
    }
}

long double TTermTree::computeFunction(const TBinTreeNode* b, long double wert)
{
    return funktionswert(kindOfFunction(b), wert);
}

long double TTermTree::funktionswert(TKindOfFunction art, long double wert)
{
    int fehler = 0;
    // the argument's rounding and the function's own: two steps
    const long double v = termintern::funktionsWert(art, wert, termintern::nullFaktor(2), fehler);
    if (fehler == 0)
        return v;
    setzeFehler(fehler, 0);
    return 0;
}

long double TTermTree::potenzBerechnen(long double basis, long double exponent)
{
    int fehler = 0;
    const long double v = termintern::potenzWert(basis, exponent, fehler);
    if (fehler == 0)
        return v;
    setzeFehler(fehler, 0);
    return 0;
}

