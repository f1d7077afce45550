#pragma once

// The task chosen on tab Stochastik II; keineBerechnungStatistik (the first
// value) until a menu item has chosen one.
enum class TBerechnungStatistik {
    keineBerechnungStatistik, berechneFisher, berechneBayes, berechneBinomialEinseitigRechts,
    berechneBinomialEinseitigLinks, berechneBinomialZweiseitig, berechneNormalEinseitigLinks,
    berechneNormalEinseitigRechts, berechneNormalZweiseitig,
    berechneChiQuadratUnabhaengigkeitsTest, berechneChiQuadratAnpassungstest,
    berechneTestAufNormalverteilung, berechneTestAufNormalverteilungGraphisch,
    berechneStudentTestEinseitigLinks, berechneStudentTestEinseitigRechts,
    berechneStudentTestZweiseitig, berechneStudentTestZweiStichprobenZweiseitig,
    berechneStudenttestzweiStichprobenEinseitigLinks,
    berechneStudenttestzweiStichprobenEinseitigRechts, berechneWilcoxonZweiseitig,
    berechneWilcoxonEinseitigLinks, berechneWilcoxonEinseitigRechts,
    berechneVorzeichenZweiseitig, berechneVorzeichenEinseitigLinks,
    berechneVorzeichenEinseitigRechts, berechneWrPapier
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TStatistikMethoden {
public:
    // The demonstration protocol: a demonstration runs, the user asked for
    // the next step.
    bool demo = false;
    bool weiter = false;

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteStatistikEntfernenUndLoeschen();
};

// The long-lived instances, created by the main window at start-up.
extern TStatistikMethoden* statistikMethoden;
