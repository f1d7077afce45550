#pragma once

class TStatistikTab;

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

    // The tests for normality (stochastics/chiNormalTest.h). The chi-square
    // statistic from the sample grid and the class controls: its histogram
    // goes to the analysis object's point list, mean and deviation to the
    // stochastics object; then the tested density with the decision, and
    // its drawing over the histogram. The graphical test draws its points
    // on probability paper and decides by the paper's regression line.
    bool chiNormalTestGroesse(TStatistikTab& tab, long double& test, int& grad);
    void chiNormalEntscheidungZeigen(TStatistikTab& tab, bool angenommen);
    void zeichneChiNormalHistogramm(TStatistikTab& tab);
    bool normalVerteilungGraphischTesten(TStatistikTab& tab);
    void zeichneTestNormalGraphisch(TStatistikTab& tab);
    void zeichneWrPapier(TStatistikTab& tab);
};
