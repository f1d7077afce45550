#pragma once

// The kind of a graph handed to the plotter: it decides the graph's colour
// and lets a task remove all graphs of one kind. The analysis, stochastics
// and function-determination pages tag their graphs with it. The order is
// fixed; the plotter groups kinds by ordinal ranges.
enum class TAlgorithmenArt {
    normal, abschnittFunktion, abschnittRotation, abschnittIntegral, bestimmtesInt, flaeche,
    zwischenFlaeche, schar, newtonDemo, sekanteZiehen, integralTrapeze, integralSimpson,
    flaechenTrapeze, flaechenSimpson, integralLinksRechtecke, flaechenLinksRechtecke,
    integralRechtsRechtecke, flaechenRechtsRechtecke, integralMittenRechtecke,
    flaechenMittenRechtecke, abschnittIntegralTrapeze, abschnittFlaechenTrapeze, zwischenTrapeze,
    zwischenSimpson, zwischenLinksRechtecke, zwischenRechtsrechtecke, zwischenMittenRechtecke,
    bogenlaengeSehnen, rechteGrenzeTrapeze, linkeGrenzeTrapeze, anpassen, bezier, klothoide,
    winkelOderTangente, histogramm, spirale, schraffiereRechts, schraffiereMittig,
    schraffiereLinks, schraffiereAussen, schraffiereLinksDynamisch, schraffiereRechtsDynamisch,
    schraffiereMittigDynamisch, schraffiereAllesDynamisch, schraffiereAlles, fehlerart2, numerisch
};

// The sample point of a rectangle rule of numeric integration (left, right,
// middle; the last two are not used). Used by the analysis rules and by the
// plotter's strip pictures.
enum class TRechteckArt { reLinks, reRechts, reMitte, reUnten, reOben };
