#pragma once

class TStatistikTab;
enum class TChiQuadratTestArt;

// The tasks of tab Stochastik II of the task holder calculator1: the
// binomial significance tests, the sign test and the Bayes supplier task,
// each run by the tab's "Berechne", and the drawings of the two tests run
// by "Berechne-Zeichne". A task reads the tab's controls, lets the task
// engine (stochastics/statistikAufgaben.h) check and compute, moves the
// scroll bars, and fills the outputs or shows the message of the first
// failing check (the outputs then stay empty). The tasks hold no state;
// the tab hands them itself and, through it, the statistics and
// stochastics objects.
class TCalculator1Statistik {
public:
    void calcBinomialtest(TStatistikTab& tab);
    void calcVorzeichenTest(TStatistikTab& tab);
    void calcBayes(TStatistikTab& tab);
    void calcFisher(TStatistikTab& tab);
    void zeichneBinomialTest(TStatistikTab& tab);
    void zeichneVorzeichenTest(TStatistikTab& tab);

    // The mean tests (stochastics/mittelwertTests.h): the normal mean test,
    // Wilcoxon's rank-sum test and the t-tests; their drawing hands the
    // test's density with the chosen region to the plotter.
    void calcNormalverteilungsTest(TStatistikTab& tab);
    void calcWilcoxon(TStatistikTab& tab);
    void calcStudentTest(TStatistikTab& tab);
    void calcStudentTestZweiStichproben(TStatistikTab& tab);
    void zeichneNormalVerteilungsTest(TStatistikTab& tab);
    void zeichneStudentTest(TStatistikTab& tab);

    // The chi-square tests (stochastics/chiQuadratTest.h). The statistic of
    // each reads its grid, shows its steps when a demonstration runs, and
    // answers T and the degree; false when the input was refused (the
    // message has been shown).
    bool chiTestGroesse(TStatistikTab& tab, long double& test, int& grad);
    bool chiAnpassungTestGroesse(TStatistikTab& tab, long double& test, int& grad);
    // The normality test's statistic; it leaves the estimated mean and
    // corrected deviation in the stochastics object.
    bool chiNormalTestGroesse(TStatistikTab& tab, long double& test, int& grad);
    // "Berechne" of the three tests: the statistic, the critical value,
    // the regions and the decision; prepares the drawing.
    void calcChiQuadratTest(TStatistikTab& tab, TChiQuadratTestArt art);
    // "Berechne-Zeichne": the chi-square density hatched at the critical
    // value in the plotter, or the normality test's histogram with the
    // tested density.
    void zeichneChiQuadratTest(TStatistikTab& tab);
    void zeichneChiNormalHistogramm(TStatistikTab& tab);
    // The graphical normality test on probability paper, and the empty
    // paper; the test answers false when its data were refused.
    bool normalVerteilungGraphischTesten(TStatistikTab& tab);
    void zeichneTestNormalGraphisch(TStatistikTab& tab);
    void zeichneWrPapier(TStatistikTab& tab);
};
