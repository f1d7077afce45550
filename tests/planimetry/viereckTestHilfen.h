#pragma once
// Helpers of the quadrilateral tests: the task as the tab runs it, and
// the comparison of a solved figure with the one it came from.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "planimetry/planimetrieUnit.h"
#include "planimetry/viereckunit.h"
#include "tests/planimetry/planimetrieTestHilfen.h"

namespace viereckTest {

using G = TVierecksGroesse;

inline std::string symbol(G q)
{
    std::string s;
    TVierecksMethoden::groessenName(q, s);
    return s;
}

// The rows of the output grid per kind, in the order of TVierecksArt.
constexpr int ausgabeZeilen[] = {7, 7, 9, 10, 11, 10};

// What the user sees after "Berechne" on the quadrilateral.
struct TVierecksLauf {
    std::vector<std::string> meldungen;
    std::vector<std::string> ausgabe;
    std::vector<std::string> memo;
    std::vector<std::string> weg;
    bool geloest = false;
};

// The quadrilateral task as the tab runs it, on cells given by symbol.
inline TVierecksLauf rechnen(TVierecksMethoden& m, TVierecksArt art,
                      const std::map<std::string, std::string>& zellen)
{
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    m.vierecksArt = art;
    const TVierecksGroessenMenge erlaubt = m.erlaubteGroessen();
    TTestGitter eingabe(static_cast<int>(erlaubt.count()));
    int zeile = 0;
    for (int i = 0; i < vierecksGroessenAnzahl; ++i) {
        if (!erlaubt.test(static_cast<std::size_t>(i)))
            continue;
        const auto it = zellen.find(symbol(static_cast<G>(i)));
        if (it != zellen.end())
            eingabe.setCells(1, zeile, it->second);
        ++zeile;
    }
    TTestGitter ausgabe(ausgabeZeilen[static_cast<int>(art)]);
    TVierecksLauf lauf;
    const std::string fehler = m.tryStringGridEingabeToGroessenArray(eingabe);
    if (!fehler.empty()) {
        meldung(fehler);
    } else {
        m.schritt = 0;
        m.regelListe.clear();
        lauf.geloest = m.loesen();
        lauf.memo = m.sonderfaelle;
        if (lauf.geloest)
            m.ausgabeGroessenArray(ausgabe);
        else if (!m.gemeldet)
            meldung(keineLoesungMeldungText);
        lauf.weg = zeilenVon(m.regelListe);
    }
    lauf.ausgabe = ausgabe.spalte(1);
    lauf.meldungen = recorder.meldungen;
    installiereDienste(vorher);
    return lauf;
}

inline bool relativGleich(long double x, long double y)
{
    return std::fabs(x - y) <= 1e-9L * std::fmax(std::fabs(x), std::fabs(y));
}

// The solved values agree with the figure on the quantities in pruefen.
inline bool stimmtUeberein(const TVierecksGroessenArray& ist, const TVierecksGroessenArray& soll,
                    const std::vector<G>& pruefen)
{
    for (G q : pruefen)
        if (!relativGleich(ist[q], soll[q]))
            return false;
    return true;
}

inline std::string namen(const std::vector<G>& vorgaben)
{
    std::string s;
    for (G q : vorgaben)
        s += (s.empty() ? "" : ",") + symbol(q);
    return s;
}

// Every combination of k of the quantities.
inline std::vector<std::vector<G>> kombinationen(const std::vector<G>& mengen, std::size_t k)
{
    std::vector<std::vector<G>> alle;
    std::vector<bool> wahl(mengen.size(), false);
    std::fill(wahl.begin(), wahl.begin() + static_cast<std::ptrdiff_t>(k), true);
    do {
        std::vector<G> kombination;
        for (std::size_t i = 0; i < mengen.size(); ++i)
            if (wahl[i])
                kombination.push_back(mengen[i]);
        alle.push_back(kombination);
    } while (std::prev_permutation(wahl.begin(), wahl.end()));
    return alle;
}


}  // namespace viereckTest
