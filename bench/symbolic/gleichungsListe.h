#pragma once

// The school equations of the solver benchmark (polynomgleichungen.txt,
// umformgleichungen.txt), read by the benchmark and by the tests that solve
// them: one equation per line in the program's notation, lines starting
// with # skipped, "|a;b" after an equation lists its periodic solutions in
// [a; b].

#include "core/termclss.h"

#include <fstream>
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
    std::ifstream datei(pfad);
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        TBenchGleichung g;
        const auto strich = zeile.find('|');
        g.text = zeile.substr(0, strich);
        if (strich != std::string::npos) {
            const std::string intervall = zeile.substr(strich + 1);
            const auto semikolon = intervall.find(';');
            g.intervall = true;
            g.links = intervallEnde(intervall.substr(0, semikolon));
            g.rechts = intervallEnde(intervall.substr(semikolon + 1));
        }
        gleichungen.push_back(g);
    }
}
