#include "planimetry/viereckunit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAreArray;

namespace {

TEST(VierecksHinweise, LinesForEachKind)
{
    const std::vector<std::string> schulmittel = {
        "",
        "- Es stehen nur Lösungen zur Verfügung, die ",
        "mit Schulmitteln hergeleitet werden können,",
        "insbesondere werden keine Näherungsverfahren",
        "eingesetzt.",
    };
    auto mit = [&](std::vector<std::string> kopf, const std::vector<std::string>& ende) {
        kopf.insert(kopf.end(), schulmittel.begin(), schulmittel.end());
        kopf.insert(kopf.end(), ende.begin(), ende.end());
        return kopf;
    };
    const std::string zwei = "- Genau zwei voneinander unabhängige Werte eingeben";
    const std::string drei = "- Genau drei voneinander unabhängige Werte eingeben";
    const std::string winkel = "- Winkel in Grad (ohne Gradzeichen)";
    const struct {
        TVierecksArt art;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {TVierecksArt::quadrat, mit({"- Genau einen Wert eingeben"}, {})},
        {TVierecksArt::rechteck, mit({zwei, winkel}, {})},
        {TVierecksArt::raute, mit({zwei, winkel}, {})},
        {TVierecksArt::parallelogramm, mit({drei, winkel}, {})},
        {TVierecksArt::drachen,
         mit({drei, winkel}, {"", "Keine Lösung für Eingabe:", "alpha, A, U und gamma, A, U"})},
        {TVierecksArt::trapez,
         mit({drei, winkel},
             {"", "Keine Lösung für Eingabe:", "a, b, A und b, c, A", "a, A, U und c, A, U"})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        TVierecksMethoden v;
        v.vierecksArt = f.art;
        EXPECT_THAT(v.memoViereckInit(), ElementsAreArray(f.zeilen));
    }
}

}  // namespace
