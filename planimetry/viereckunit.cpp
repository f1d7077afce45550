#include "planimetry/viereckunit.h"

#include <initializer_list>
#include <iterator>

TVierecksMethoden* vierecksMethoden = nullptr;

void TVierecksMethoden::groessenName(TVierecksGroesse q, std::string& name)
{
    static constexpr const char* symbole[] = {
        "a", "b", "c", "e", "f", "ha", "hb", "alpha", "beta", "gamma", "r", "i", "A", "U",
        "epsilon",
    };
    const int i = static_cast<int>(q);
    if (i >= 0 && i < static_cast<int>(std::size(symbole)))
        name = symbole[i];
}

std::vector<std::string> TVierecksMethoden::memoViereckInit() const
{
    using G = TVierecksGroesse;
    // "x, y, z und u, v, w" for two combinations of three quantities.
    auto keineLoesungZeile = [](std::initializer_list<G> erste, std::initializer_list<G> zweite) {
        auto liste = [](std::initializer_list<G> kombination) {
            std::string text;
            for (G q : kombination) {
                std::string name;
                groessenName(q, name);
                text += (text.empty() ? "" : ", ") + name;
            }
            return text;
        };
        return liste(erste) + " und " + liste(zweite);
    };

    std::vector<std::string> zeilen;
    switch (vierecksArt) {
    case TVierecksArt::quadrat:
        zeilen.push_back("- Genau einen Wert eingeben");
        break;
    case TVierecksArt::rechteck:
    case TVierecksArt::raute:
        zeilen.push_back("- Genau zwei voneinander unabhängige Werte eingeben");
        zeilen.push_back("- Winkel in Grad (ohne Gradzeichen)");
        break;
    case TVierecksArt::parallelogramm:
    case TVierecksArt::drachen:
    case TVierecksArt::trapez:
        zeilen.push_back("- Genau drei voneinander unabhängige Werte eingeben");
        zeilen.push_back("- Winkel in Grad (ohne Gradzeichen)");
        break;
    }
    for (const char* z : {"", "- Es stehen nur Lösungen zur Verfügung, die ",
                          "mit Schulmitteln hergeleitet werden können,",
                          "insbesondere werden keine Näherungsverfahren", "eingesetzt."})
        zeilen.push_back(z);
    if (vierecksArt == TVierecksArt::drachen) {
        zeilen.push_back("");
        zeilen.push_back("Keine Lösung für Eingabe:");
        zeilen.push_back(keineLoesungZeile({G::winkelA, G::flaecheViereck, G::umfangViereck},
                                           {G::winkelC, G::flaecheViereck, G::umfangViereck}));
    } else if (vierecksArt == TVierecksArt::trapez) {
        zeilen.push_back("");
        zeilen.push_back("Keine Lösung für Eingabe:");
        zeilen.push_back(keineLoesungZeile({G::seiteA, G::seiteB, G::flaecheViereck},
                                           {G::seiteB, G::seiteC, G::flaecheViereck}));
        zeilen.push_back(keineLoesungZeile({G::seiteA, G::flaecheViereck, G::umfangViereck},
                                           {G::seiteC, G::flaecheViereck, G::umfangViereck}));
    }
    return zeilen;
}
