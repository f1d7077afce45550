#pragma once

// The case lists of the benchmarks (and of the tests that take the same
// cases): one case per line in the program's notation, blank lines and
// lines starting with # skipped; "term|a;b" gives a case with the interval
// from a to b.

#include <fstream>
#include <string>
#include <vector>

// The cases of the file pfad, in order.
inline std::vector<std::string> listenZeilen(const char* pfad)
{
    std::vector<std::string> zeilen;
    std::ifstream datei(pfad);
    std::string zeile;
    while (std::getline(datei, zeile))
        if (!zeile.empty() && zeile[0] != '#')
            zeilen.push_back(zeile);
    return zeilen;
}

// A case split at its "|": the term and, when it has one, the texts of the
// interval's ends.
struct TListenFall {
    std::string term;
    bool intervall = false;
    std::string links;
    std::string rechts;
};

inline TListenFall listenFall(const std::string& zeile)
{
    TListenFall fall;
    const auto strich = zeile.find('|');
    fall.term = zeile.substr(0, strich);
    if (strich != std::string::npos) {
        const std::string intervall = zeile.substr(strich + 1);
        const auto semikolon = intervall.find(';');
        fall.intervall = true;
        fall.links = intervall.substr(0, semikolon);
        fall.rechts = intervall.substr(semikolon + 1);
    }
    return fall;
}
