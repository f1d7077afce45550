#pragma once

// The chi-square tests of tab Stochastik II without the controls: the
// independence test of a contingency table, the goodness-of-fit test of
// observed frequencies against probabilities, and what the three
// chi-square tests share (the normality test computes its own statistic):
// the critical value, the regions and the decision.
//
// A statistic routine takes the table as read from its grid, checks it in
// a fixed order and shows the first failing check with meldung. In a
// demonstration it hands each step to the caller as the cells of the
// demonstration grid and the lines of the explanation; the caller shows
// them and waits for "Weiter" before it returns.

#include "linalg2d/matrixclss.h"
#include "stochastics/statistikUnit.h"

#include <functional>
#include <string>
#include <vector>

// Which chi-square test runs.
enum class TChiQuadratTestArt { unabhaengig, anpassung, normalverteilt };

class TMatrixGitter;

// Reads the table of the independence test (every cell a count) or of the
// goodness-of-fit test (column 1 counts, column 2 probabilities) from its
// grid, data cells from (1, 1), column by column. A count is read with its
// exact value, which goes with its row for the statistic's whole-number
// check; one with too many digits for its exact value is refused. A
// probability is computed with its 80-bit value: one with many digits is
// taken rounded. At the first cell that is no number, or a number beyond
// the range (1E-4940, 10^(-4940), 1E5000), the message names the cell, the
// cell is selected and m is emptied: false.
bool chiTafelLesen(TMatrixGitter& g, TChiQuadratTestArt art, TMatrix& m);

// One cell of the demonstration grid.
struct TDemoZelle {
    int spalte = 0;
    int zeile = 0;
    std::string text;
    bool operator==(const TDemoZelle&) const = default;
};

// One step of a demonstration: the grid's new size (0: unchanged), the
// cells to write, and the explanation, which replaces the memo's lines.
struct TChiDemoSchritt {
    int spalten = 0;
    int zeilen = 0;
    std::vector<TDemoZelle> zellen;
    std::vector<std::string> erlaeuterung;
    bool operator==(const TChiDemoSchritt&) const = default;
};

// Shows a step and waits; empty outside a demonstration.
using TChiDemo = std::function<void(const TChiDemoSchritt&)>;

// What a statistic routine answers: valid table, the statistic T, the
// degree of freedom, and the reliability hints for the explanation.
struct TChiStatistik {
    bool ok = false;
    long double test = 0;
    int grad = 0;
    std::vector<std::string> hinweise;
};

// The heads of the demonstration grid of zeilen x spalten cells, with
// every other cell emptied: for the independence test (the last row and
// column hold the sums) and for the goodness-of-fit, normality and
// graphical tests (by the chosen task; the last row holds the sums).
std::vector<TDemoZelle> chiDemoKopf(int spalten, int zeilen);
std::vector<TDemoZelle> chiAnpassungDemoKopf(TBerechnungStatistik aufgabe, int spalten, int zeilen);

// The independence test of the observed table alt (rows: characteristics,
// columns: groups).
TChiStatistik chiTestGroesse(const TMatrix& alt, const TChiDemo& demo);
// The goodness-of-fit test of the table (column 0: observed frequencies,
// column 1: probabilities).
TChiStatistik chiAnpassungTestGroesse(const TMatrix& tabelle, const TChiDemo& demo);

// The critical value c of the chi-square distribution with grad degrees
// of freedom at the level niveau: P(X > c) = niveau.
long double chiKritischerWert(long double niveau, int grad);

// The regions and the decision of a chi-square test of statistic test and
// degree grad at the level typed in niveauText. For the normality test the
// estimated mean and deviation and the tested density's term text.
struct TChiNormalAnnahme {
    long double erwartungswert = 0;
    long double abweichung = 0;
    std::string dichte;
};
struct TChiEntscheidung {
    // The level's message; nothing else is set then.
    std::string fehler;
    // The scroll bar position of the level.
    int balkenNiveau = -1;
    // The critical value (kritischGefunden false: no regions, no decision).
    long double kritisch = 0;
    bool kritischGefunden = false;
    std::string bereich1;
    std::string bereich2;
    std::vector<std::string> testergebnis;
};
TChiEntscheidung chiQuadratEntscheidung(TChiQuadratTestArt art, long double test, int grad,
                                        const std::string& niveauText, const TChiNormalAnnahme& normal = {});
