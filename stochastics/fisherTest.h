#pragma once

// Fisher's exact one-sided test on a four-field table of counts: methods A
// and B (rows) against features 1 and 2 (columns). Under the hypothesis
// that the feature does not depend on the method the count X of the cell
// asked for is hypergeometric; the test sums its probabilities up to (left
// side) or from (right side) the observed count, finds the largest
// rejection region at the level and writes the result sentences and the
// worked solution.
//
// The question (fall 1 to 8): 1, 2 cell A/feature 1; 3, 4 B/feature 1;
// 5, 6 A/feature 2; 7, 8 B/feature 2; odd falls are left-sided.

#include "linalg2d/matrixclss.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

class TStochastikMethoden;

// The largest total of the table.
inline constexpr int fisherGesamtGrenze = 20000;

// The cell x, its column sum K, its row sum n and the side of a fall.
struct TFisherFall {
    int x = 0;
    int spaltenSumme = 0;
    int zeilenSumme = 0;
    int gesamt = 0;
    bool links = true;
};
TFisherFall fisherFall(int fall, int a1, int a2, int b1, int b2);

// Checks the 2 x 2 counts of m (rows A, B; columns 1, 2): whole numbers
// not below 0, no zero row, no zero column. Shows each message; false on
// any.
bool fisherMatrixOk(const TMatrix& m);

// P(X <= x) (left) or P(X >= x) (right); [l; r] becomes the largest
// rejection region, erste the probability of the extreme value (0 on the
// left, min(n, K) on the right). r = -1 on the left and l = max + 1 on the
// right when there is none. A sum that meets the level within a hair is
// compared with it exactly (the probabilities are quotients of whole
// numbers) when the level has an exact value alphaExakt; else within the
// rounding of the sum.
long double fisherTestWahrscheinlichkeit(const TStochastikMethoden& v, int fall, int a1, int a2, int b1, int b2,
                                         long double alpha, int& l, int& r, long double& erste,
                                         const std::optional<mpq_class>& alphaExakt = std::nullopt);

// The result sentences (MemoFisherErgebnisse, before the region text).
std::vector<std::string> fisherErgebnisse(int fall, int a1, int a2, int b1, int b2, long double p,
                                          long double niveau,
                                          const std::optional<mpq_class>& niveauExakt = std::nullopt);
std::string linkerAblehnungsBereichFisher(int r, long double erste);
std::string rechterAblehnungsBereichFisher(int fall, int l, int r, int a1, int a2, int b1, int b2,
                                           long double erste);
// The worked solution (MemoFisherLoesungsweg); obereGrenze is r.
std::vector<std::string> fisherLoesungsweg(int fall, int a1, int a2, int b1, int b2, int obereGrenze,
                                           long double p, long double niveau,
                                           const std::optional<mpq_class>& niveauExakt = std::nullopt);

// The checks of the task after the table is read: the counts, the level
// (greater than 0, at most 0,5) and the total. The message of the first
// failing check ("" when fisherMatrixOk already showed its own), or
// nothing when all pass; a1 ... b2 and alpha are then set.
struct TFisherEingabe {
    bool ok = false;
    std::string fehler;
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    long double alpha = 0;
    // The typed level's exact value, where it has one.
    std::optional<mpq_class> alphaExakt;
};
TFisherEingabe fisherEingabePruefen(const TMatrix& m, const std::string& alphaText);

// Everything "Berechne" shows after the checks.
struct TFisherErgebnis {
    long double p = 0;
    int l = 0;
    int r = 0;
    std::vector<std::string> ergebnisse;  // with the region text last
    std::vector<std::string> loesungsweg;
};
TFisherErgebnis fisherBerechnen(const TStochastikMethoden& v, int fall, const TFisherEingabe& e);
