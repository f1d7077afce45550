// The two-event tree solver: the kinds of step, the four branch solvers
// (each solves one branch of one tree from two of its quantities) and the
// completion of the other tree from the four paths.

#include "stochastics/baumUnit.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "stochastics/getippteZahl.h"

#include <utility>
#include <vector>

namespace {

using A = TBaumSchrittArt;

// A step names its quantities by number, and rechenSchritt looks their values up in ziel and
// exakt. A complement leaves b at 0, the unused index.
struct TAstSchritt {
    A art;
    int ziel;
    int a;
    int b = 0;
    // Written even when the check of the step before failed.
    bool unbedingt = false;
};

// One row serves every pair that leads to the same steps. A conditional and its partner can share
// it because both are known once one is given: for (4, 7) the first step still divides by quantity
// 3. The pair only selects the row; the steps name their own operands.
struct TAstFall {
    std::vector<std::pair<int, int>> paare;
    std::vector<TAstSchritt> schritte;
};

struct TAst {
    // Pairs turned round before the rows are looked up.
    std::vector<std::pair<int, int>> tausch;
    // Pairs are compared in written order, so a caller must pass them as a row has them or as
    // tausch turns them.
    std::vector<TAstFall> faelle;
};

TAstSchritt komplement(int ziel, int quelle) { return {A::komplement, ziel, quelle}; }

// The A branch of the tree: 1, 3, 4, 7, 8.
const TAst astO1 = {
    {},
    {
        {{{1, 3}, {1, 4}}, {{A::produkt, 7, 1, 3}, {A::produkt, 8, 1, 4}}},
        {{{1, 7}}, {{A::quotient, 3, 7, 1}, komplement(4, 3), {A::produkt, 8, 1, 4}}},
        {{{1, 8}}, {{A::quotient, 4, 8, 1}, komplement(3, 4), {A::produkt, 7, 1, 3}}},
        {{{3, 7}, {4, 7}}, {{A::quotient, 1, 7, 3}, komplement(2, 1), {A::produkt, 8, 1, 4}}},
        {{{3, 8}, {4, 8}}, {{A::quotient, 1, 8, 4}, komplement(2, 1), {A::produkt, 7, 1, 3}}},
        {{{7, 8}},
         {{A::summe, 1, 7, 8}, komplement(2, 1), {A::quotient, 3, 7, 1}, {A::komplement, 4, 3, 0, true}}},
    },
};

// The A* branch of the tree: 2, 5, 6, 9, 10.
const TAst astU1 = {
    {},
    {
        {{{2, 5}, {2, 6}}, {{A::produkt, 9, 2, 5}, {A::produkt, 10, 2, 6}}},
        {{{2, 9}}, {{A::quotient, 5, 9, 2}, komplement(6, 5), {A::produkt, 10, 2, 6}}},
        {{{2, 10}}, {{A::quotient, 6, 10, 2}, komplement(5, 6), {A::produkt, 9, 2, 5}}},
        {{{5, 9}, {6, 9}}, {{A::quotient, 2, 9, 5}, komplement(1, 2), {A::produkt, 10, 2, 6}}},
        {{{5, 10}, {6, 10}}, {{A::quotient, 2, 10, 6}, komplement(1, 2), {A::produkt, 9, 2, 5}}},
        {{{9, 10}}, {{A::summe, 2, 9, 10}, komplement(1, 2), {A::quotient, 5, 9, 2}, komplement(6, 5)}},
    },
};

// The B branch of the dual tree: 7, 9, 11, 13, 14.
const TAst astO2 = {
    {{9, 11}, {11, 7}, {7, 13}, {7, 14}, {13, 9}, {14, 9}},
    {
        {{{7, 9}}, {{A::summe, 11, 7, 9}, komplement(12, 11), {A::quotient, 13, 7, 11}, komplement(14, 13)}},
        {{{7, 11}}, {{A::quotient, 13, 7, 11}, komplement(14, 13), {A::produkt, 9, 11, 14}}},
        {{{11, 9}}, {{A::quotient, 14, 9, 11}, komplement(13, 14), {A::produkt, 7, 11, 13}}},
        {{{11, 13}, {11, 14}}, {{A::produkt, 7, 11, 13}, {A::produkt, 9, 11, 14}}},
        {{{13, 7}, {14, 7}}, {{A::quotient, 11, 7, 13}, komplement(12, 11), {A::produkt, 9, 11, 14}}},
        {{{9, 13}, {9, 14}}, {{A::quotient, 11, 9, 14}, komplement(12, 11), {A::produkt, 7, 11, 13}}},
    },
};

// The B* branch of the dual tree: 8, 10, 12, 15, 16.
const TAst astU2 = {
    {{12, 10}, {8, 12}, {10, 15}, {10, 16}, {8, 15}, {8, 16}},
    {
        {{{8, 10}},
         {{A::summe, 12, 8, 10}, komplement(11, 12), {A::quotient, 15, 8, 12}, {A::komplement, 16, 15, 0, true}}},
        {{{10, 12}}, {{A::quotient, 16, 10, 12}, komplement(15, 16), {A::produkt, 8, 12, 15}}},
        {{{12, 8}}, {{A::quotient, 15, 8, 12}, komplement(16, 15), {A::produkt, 10, 12, 16}}},
        {{{12, 15}, {12, 16}}, {{A::produkt, 8, 12, 15}, {A::produkt, 10, 12, 16}}},
        {{{15, 8}, {16, 8}}, {{A::quotient, 12, 8, 15}, komplement(11, 12), {A::produkt, 10, 12, 16}}},
        {{{15, 10}, {16, 10}}, {{A::quotient, 12, 10, 16}, komplement(11, 12), {A::produkt, 8, 12, 15}}},
    },
};

// Looks up (a, b) after at most one exchange. In astO2 the call (11, 7) becomes (7, 11) and
// selects the row that begins with p(A|B)=p(A~B)/p(B). A pair in no row gives nullptr, and
// astLoesen then does nothing.
const TAstFall* fallSuchen(const TAst& ast, int a, int b)
{
    for (const auto& [von, nach] : ast.tausch)
        if (a == von && b == nach) {
            std::swap(a, b);
            break;
        }
    for (const TAstFall& f : ast.faelle)
        for (const auto& [x, y] : f.paare)
            if (x == a && y == b)
                return &f;
    return nullptr;
}

const char* zeichen(A art)
{
    switch (art) {
    case A::produkt: return "*";
    case A::quotient: return "/";
    case A::summe: return "+";
    case A::komplement: break;
    }
    // Not reached from rechenSchritt, which returns for a complement before it asks for a sign.
    return "-";
}

} // namespace

// The result is stored before it is checked, so the line written ahead of an error message shows
// the refused value. With p(A)=0.4 and p(A~B)=0.1 the step for quantity 3 stores 0.25.
bool TBaumMethoden::rechenSchritt(TBaumSchrittArt art, int zielGroesse, int a, int b, bool pruefen)
{
    long double& t = ziel[static_cast<std::size_t>(zielGroesse)];
    std::optional<mpq_class>& tq = exakt[static_cast<std::size_t>(zielGroesse)];
    const long double x = ziel[static_cast<std::size_t>(a)];
    const std::optional<mpq_class> xq = exakt[static_cast<std::size_t>(a)];
    const std::string& name = baumGroessenName(zielGroesse);
    neuerSchritt();
    // A value with an exact one is computed exactly and rounded once.
    const auto setzen = [&t, &tq](long double wert, std::optional<mpq_class> q) {
        tq = std::move(q);
        t = tq ? gerundet(*tq) : wert;
    };
    if (art == A::komplement) {
        setzen(1 - x, xq ? std::optional<mpq_class>(1 - *xq) : std::nullopt);
        zeile(name + "=1-" + baumGroessenName(a) + "=1-" + v(a) + "=" + v(zielGroesse));
        return true;
    }
    const long double y = ziel[static_cast<std::size_t>(b)];
    const std::optional<mpq_class> yq = exakt[static_cast<std::size_t>(b)];
    std::optional<mpq_class> q;
    // An exact result needs two exact operands, so one inexact value makes everything computed
    // from it inexact too. GMP cannot divide by zero; for an exact zero divisor q stays empty and
    // the long double quotient counts.
    if (xq && yq && (art != A::quotient || sgn(*yq) != 0))
        q = art == A::produkt ? mpq_class(*xq * *yq) : art == A::quotient ? mpq_class(*xq / *yq) : mpq_class(*xq + *yq);
    setzen(art == A::produkt ? x * y : art == A::quotient ? x / y : x + y, std::move(q));
    const std::string op = zeichen(art);
    zeile(name + "=" + baumGroessenName(a) + op + baumGroessenName(b) + "=" + v(a) + op + v(b) + "=" + v(zielGroesse));
    // Below 1: on the exact value, else within the rounding of the steps.
    const bool unterEins = tq ? *tq < 1 : t < 1 && !gleichGerechnet(t, 1.0L);
    // A product of two numbers between 0 and 1 stays below 1, so products pass even when pruefen
    // is set.
    if (!pruefen || art == A::produkt || unterEins)
        return true;
    fehler = true;
    zeile("Fehler, da " + name + " kleiner als 1 sein muss");
    return false;
}

void TBaumMethoden::komplementSchritt(int zielGroesse, int quelle)
{
    rechenSchritt(A::komplement, zielGroesse, quelle, 0, false);
}

namespace {

// Runs the row of (a, b); a failed check ends it, except for a step
// marked unconditional right after it.
template <class Schritt>
void astLoesen(const TAst& ast, int a, int b, Schritt schritt)
{
    const TAstFall* f = fallSuchen(ast, a, b);
    if (!f)
        return;
    // With the paths p(A~B)=0.7 and p(A~B*)=0.4 the sum for p(A) is 1.1 and fails. The complement
    // after it is not marked, so the row ends there and p(A*) is not set. If the later quotient
    // for p(B|A) failed instead, its marked complement would still be written.
    bool gescheitert = false;
    for (const TAstSchritt& s : f->schritte) {
        if (gescheitert && !s.unbedingt)
            return;
        if (!schritt(s))
            gescheitert = true;
    }
}

} // namespace

void TBaumMethoden::astO1Loesen(int a, int b)
{
    // Each step asks for the check, so a quotient or sum that is not below 1 sets fehler, which
    // the strategies test before they go on.
    astLoesen(astO1, a, b, [this](const TAstSchritt& s) { return rechenSchritt(s.art, s.ziel, s.a, s.b, true); });
}

void TBaumMethoden::astU1Loesen(int a, int b)
{
    astLoesen(astU1, a, b, [this](const TAstSchritt& s) { return rechenSchritt(s.art, s.ziel, s.a, s.b, true); });
}

void TBaumMethoden::astO2Loesen(int a, int b)
{
    astLoesen(astO2, a, b, [this](const TAstSchritt& s) { return rechenSchritt(s.art, s.ziel, s.a, s.b, true); });
}

void TBaumMethoden::astU2Loesen(int a, int b)
{
    astLoesen(astU2, a, b, [this](const TAstSchritt& s) { return rechenSchritt(s.art, s.ziel, s.a, s.b, true); });
}

// Expects the four paths to be known and fills the gaps of one tree: the one starting with B for
// dual, otherwise the one starting with A.
void TBaumMethoden::baumAusPfadenErgaenzen(bool dual)
{
    // first stage from two paths, then the two conditionals: (target,
    // summands or dividend and divisor, complement partner)
    struct TErgaenzung {
        A art;
        int ziel, a, b, partner;
    };
    // The order of the rows matters: the first supplies p(A) and, through its partner, p(A*), and
    // these are the divisors of the two rows after it.
    static const TErgaenzung baum[] = {
        {A::summe, 1, 7, 8, 2}, {A::quotient, 3, 7, 1, 4}, {A::quotient, 5, 9, 2, 6}};
    static const TErgaenzung dualBaum[] = {
        {A::summe, 11, 7, 9, 12}, {A::quotient, 13, 7, 11, 14}, {A::quotient, 15, 8, 12, 16}};
    // Only a quantity still at 0 is computed; a given or solved one keeps its value and gets no
    // second step.
    for (const TErgaenzung& e : dual ? dualBaum : baum)
        if (ziel[static_cast<std::size_t>(e.ziel)] == 0) {
            // These sums and quotients are not compared with 1, so the completion itself does not
            // set fehler.
            rechenSchritt(e.art, e.ziel, e.a, e.b, false);
            komplementSchritt(e.partner, e.ziel);
        }
}
