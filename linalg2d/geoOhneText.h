#pragma once

// Runs a called operation without its worked text: notes the length of the
// step list when it is created and removes every line appended since then
// when it goes out of scope.
//
//     {
//         TOhneText ohneText(geoListe);
//         s = schnittZweiGeraden(g1, g2, lage);
//     }

#include "core/listClss.h"

class TOhneText {
public:
    explicit TOhneText(TListe& liste) : liste(liste), anfang(liste.count()) {}
    ~TOhneText() { liste.deleteAllN(anfang); }
    TOhneText(const TOhneText&) = delete;
    TOhneText& operator=(const TOhneText&) = delete;

private:
    TListe& liste;
    TListe::Word anfang;
};
