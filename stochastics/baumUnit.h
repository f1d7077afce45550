#pragma once

// The two-event tree solver: two events A and B, described by a two-stage
// tree (A or A*, then B or B*) and by its dual tree (B or B*, then A or
// A*). The two trees carry sixteen probabilities (the quantities 1 to 16
// below); from exactly three given ones the solver computes the other
// thirteen, or says why the three cannot determine the trees, and writes
// every computation as a numbered step of a worked solution.
//
//  1 p(A)    2 p(A*)    3 p(B|A)   4 p(B*|A)   5 p(B|A*)   6 p(B*|A*)
//  7 p(A~B)  8 p(A~B*)  9 p(A*~B) 10 p(A*~B*)
// 11 p(B)   12 p(B*)   13 p(A|B)  14 p(A*|B)  15 p(A|B*)  16 p(A*|B*)
//
// The solver reads the sixteen cell texts of the input grid and gives the
// sixteen texts of the result grid; messages go through meldung. The
// reading and the rejection of triples, the steps and branch solvers, and
// the strategies live in three implementation files.

#include "core/baseClss.h"
#include "core/listClss.h"

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

// The number of a quantity, 1..16.
using TBaumGroesse = std::uint8_t;
// Index 0 is unused, so that ziel[k] is quantity k.
using TBaumGroessenArray = std::array<long double, 17>;
// A set of quantities: bit k for quantity k.
using TBaumMenge = std::uint32_t;

constexpr TBaumMenge baumMenge(std::initializer_list<int> k)
{
    TBaumMenge m = 0;
    for (int i : k)
        m |= TBaumMenge{1} << i;
    return m;
}
constexpr bool inMenge(TBaumMenge m, int k) { return ((m >> k) & 1U) != 0; }

// The kinds of computation of a step of the worked solution.
enum class TBaumSchrittArt : std::uint8_t { produkt, quotient, summe, komplement };

// The labels "p(A)" … "p(A*|B*)" of the quantities 1..16.
const std::string& baumGroessenName(int k);

struct TBaumGleichung;
struct TBaumSystem;

class TBaumMethoden {
public:
    TBaumMethoden();

    // Set when a checked step finds a value that is not below 1, when a
    // linear equation has no solution, or when the finished trees hold a
    // value outside (0;1).
    bool fehler = false;
    // Set by the tab before the run of "Lösungsweg": no closing message.
    // loesen clears it.
    bool loesungswegGeklickt = false;
    // The lines of the worked solution (TString elements).
    TListe regelListe;
    TBaumMenge vorgabeMenge = 0;
    TBaumMenge o1 = 0;
    TBaumMenge u1 = 0;
    TBaumMenge o2 = 0;
    TBaumMenge u2 = 0;
    // 0 means not known yet.
    TBaumGroessenArray ziel{};
    // The exact values of ziel where they follow from typed numbers by the
    // steps of a branch or an equation (no value for a term with roots or
    // functions, nor after an equation system); the checks of the steps
    // decide on them, and otherwise on ziel by the relative rule.
    std::array<std::optional<mpq_class>, 17> exakt{};
    TBaumGroesse eins = 0;
    TBaumGroesse zwei = 0;
    TBaumGroesse drei = 0;
    int schritt = 0;

    // Reads the sixteen value cells (column 1, rows 0..15) into ziel; an
    // error text, empty on success.
    std::string tryStringGridEingabeToGroessenArray(const std::array<std::string, 16>& zellen);
    // Solves from ziel: true when the triple was accepted and a strategy
    // ran (even if it then set fehler).
    bool loesen();
    // The sixteen result cells, each with 6 decimals.
    std::array<std::string, 16> ausgabeGroessenArray() const;

private:
    // ---- worked solution ----
    void neuerSchritt();
    void zeile(const std::string& text);
    std::string v(int k) const;

    // ---- reading and rejection ----
    void gegenereignisseBerechnen();
    bool loesungsFallWaehlen();
    // The strategy of an accepted triple (the dispatch table).
    void strategieAusfuehren();
    // After a strategy: the first quantity outside (0;1) ends the run.
    void bereichPruefen();

    // ---- steps and branch solvers ----
    // target := a op b (komplement: target := 1 - a). Quotients and sums
    // are checked when pruefen is set; false when the check failed.
    bool rechenSchritt(TBaumSchrittArt art, int zielGroesse, int a, int b, bool pruefen);
    void komplementSchritt(int zielGroesse, int quelle);
    void astO1Loesen(int a, int b);
    void astU1Loesen(int a, int b);
    void astO2Loesen(int a, int b);
    void astU2Loesen(int a, int b);
    void baumAusPfadenErgaenzen(bool dual);

    // ---- strategies ----
    void baumZuerstLoesen();
    void dualBaumZuerstLoesen();
    void mischFallO1Loesen(int a, int b, int c);
    void mischFallU1Loesen(int a, int b, int c);
    void mischFallO2Loesen(int a, int b, int c);
    void mischFallU2Loesen(int a, int b, int c);
    void gleichungPALoesen();
    void gleichungPBLoesen();
    void bayesSystemLoesen(int a, int b, int c);
    void pfadSystemLoesen(int a, int b, int pfad);
    void dreierSetzen(int a, int b, int c);
    // baumZuerstLoesen and dualBaumZuerstLoesen: the branches of one tree,
    // s the first branch's set, f and g the two first stages.
    using TAstLoeser = void (TBaumMethoden::*)(int, int);
    void zuerstLoesen(TBaumMenge s, TAstLoeser F, int f, TAstLoeser G, int g, bool dual);
    void gleichungLoesen(const TBaumGleichung& gl);
    void systemLoesen(const TBaumSystem& sys);
};

// The long-lived instances, created by the main window at start-up.
extern TBaumMethoden* baumMethoden;
