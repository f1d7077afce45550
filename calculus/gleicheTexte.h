#pragma once

// Groups of places whose shown texts are alike, for the lists that write
// distinct values that print alike with the digits that tell them apart.

#include <cstddef>
#include <string>
#include <vector>

// Calls teilen with the places of each set of two or more alike texts, in
// the order of their first place; teilen may rewrite the texts it is given.
template <class F>
void gleicheTexte(const std::vector<std::string>& texte, F teilen)
{
    std::vector<bool> erledigt(texte.size(), false);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (erledigt[i])
            continue;
        std::vector<std::size_t> gleich;
        for (std::size_t j = i; j < texte.size(); ++j)
            if (!erledigt[j] && texte[j] == texte[i]) {
                gleich.push_back(j);
                erledigt[j] = true;
            }
        if (gleich.size() >= 2)
            teilen(gleich);
    }
}
