#pragma once

// The task chosen on the analysis tab; keineBerechnungAnalysis until a menu
// item has chosen one.
enum class TBerechnungAnalysis {
    berechnePlotter, berechnePlotterWertepaare, berechnePlotterschar, berechneKurveAnpassen,
    berechneWerteTabelle, berechneNullstellen, berechneNullstellenParameter,
    berechneNullstellenNumerisch, berechneSchnittpunkte, berechneSchnittpunkteNumerisch,
    berechneSchnittWinkel, berechneSchnittwinkelNumerisch, berechnePlotterAbschnitte,
    berechneIntegralAbschnitte, berechneRotationsAbschnitteNumerisch,
    berechneFlaechenAbschnitteNumerisch, berechneIntegralAbschnitteNumerisch, berechneGrenzwert,
    berechneAbleitung, berechneKruemmung, berechneTangente, berechneUntersuchung,
    berechneUntersuchungParameter, berechneUntersuchungNumerisch, berechneExtremwerte,
    berechneExtremwerteNumerisch, berechneExtremProblem, berechneWendetangenten,
    berechneWendetangentenNumerisch, berechneNewton, berechneSekanteTangente,
    berechneStammfunktion, berechneBestimmtesIntegral, berechneBestimmtesIntegralParameter,
    berechneUneigentlichesIntegral, berechneFlaecheZwischenGraphUndAchse,
    berechneZwischenFlaeche, berechneZwischenFlaecheImIntervall, berechneFlaecheImIntervall,
    berechneRechteGrenze, berechneLinkeGrenze, berechneSchwerpunkt, berechneSchwerpunktZwischen,
    berechneRotationsVolumen, berechneBogenlaenge, berechneBestimmtesIntegralNumerisch,
    berechneZwischenFlaecheNumerisch, berechneSchwerpunktNumerisch,
    berechneSchwerpunktZwischenNumerisch, berechneZwischenFlaecheImIntervallNumerisch,
    berechneFlaecheImIntervallNumerisch, berechneRechteGrenzeNumerisch,
    berechneLinkeGrenzeNumerisch, berechneRotationsVolumenNumerisch, keineBerechnungAnalysis
};

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TDiffMethoden {
public:
    // Labels the analysis tab's grids once at start-up; the grids come with
    // the analysis tab.
    void alleStringGridAnalysisInit();

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteAnalysisEntfernenUndLoeschen();
};
