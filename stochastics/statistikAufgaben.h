#pragma once

// The tasks of tab Stochastik II without the controls: the binomial
// significance tests, the sign test and the Bayes supplier task. Each
// takes what its controls hold (spin values as numbers, edit texts as
// typed), checks it in a fixed order, computes with the statistics object
// and answers with the texts of its outputs, or with the message of the
// first failing check and nothing else. The tasks write the state of the
// statistics object that the drawings read (the bounds and which regions
// exist).

#include "stochastics/statistikUnit.h"

#include <string>
#include <vector>

class TStochastikMethoden;

// The largest number of signs of the sign test.
inline constexpr int vorzeichenTestGrenze = 100000;

// The significance level of the tests: a number (or constant term)
// greater than 0 and at most 0,5 under the default tolerance; false when
// the text is none.
bool signifikanzNiveauLesen(const std::string& text, long double& niveau);

struct TTestErgebnis {
    // The message of the first failing check; empty when the task ran.
    std::string fehler;
    // The positions the task gives the scroll bars of p and of the level
    // (-1: not moved).
    int balkenErfolg = -1;
    int balkenNiveau = -1;
    TTestBereiche bereiche;
    // The type-2 error table; empty when there is none.
    TFehlerArt2Tabelle fehlerArt2;
    // The decision lines (MemoTestergebnis) and the explanation
    // (MemoTestErlaeuterung) of the sign test.
    std::vector<std::string> testergebnis;
    std::vector<std::string> erlaeuterung;
    bool zeichnenMoeglich = false;
};

// The binomial test of the side: n trials, p of the null hypothesis, the
// level. Drawable up to 500 trials.
TTestErgebnis binomialTestAufgabe(TStatistikMethoden& st, const TStochastikMethoden& v, TTestSeite seite,
                                  int n, const std::string& p, const std::string& niveau);
// The sign test of the side: n signs different from 0, k of them
// positive. Drawable up to 100 signs.
TTestErgebnis vorzeichenTestAufgabe(TStatistikMethoden& st, const TStochastikMethoden& v, TTestSeite seite,
                                    const std::string& niveau, const std::string& n, const std::string& k);
// The number of signs of a sign test typed into its edit: a whole number
// from 1 to vorzeichenTestGrenze; false otherwise.
bool vorzeichenAnzahlLesen(const std::string& text, int& n);

struct TBayesErgebnis {
    std::string fehler;
    // The probability, for EditBayesErgebnis.
    std::string ergebnis;
};

// The Bayes supplier task: the sample size n, the defective pieces k,
// the supplier i asked for and the grid rows. The worked solution goes to
// st.regelListe.
TBayesErgebnis bayesAufgabe(TStatistikMethoden& st, int n, int k, int i, const TBayesZeilen& zeilen);
