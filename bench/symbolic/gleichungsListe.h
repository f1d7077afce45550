#pragma once

// The school equations of the solver benchmark (polynomgleichungen.txt,
// umformgleichungen.txt), read by the benchmark and by the tests that solve
// them: one equation per line in the program's notation, lines starting
// with # skipped, "|a;b" after an equation lists its periodic solutions in
// [a; b].

#include "bench/listenDatei.h"
#include "core/termclss.h"

#include <string>
#include <vector>

struct TBenchGleichung {
    std::string text;
    // Periodic solutions are listed in [links; rechts] when intervall.
    bool intervall = false;
    long double links = 0;
    long double rechts = 0;
};

inline long double intervallEnde(const std::string& term)
{
    TTermTree t(term);
    t.build();
    return t.treeValue(t.root);
}

// Appends the equations of the file pfad.
inline void gleichungenLesen(const char* pfad, std::vector<TBenchGleichung>& gleichungen)
{
    for (const std::string& zeile : listenZeilen(pfad)) {
        const TListenFall fall = listenFall(zeile);
        TBenchGleichung g;
        g.text = fall.term;
        if (fall.intervall) {
            g.intervall = true;
            g.links = intervallEnde(fall.links);
            g.rechts = intervallEnde(fall.rechts);
        }
        gleichungen.push_back(g);
    }
}
