#pragma once

// The transition matrix of a transition graph as the texts of a grid:
// gitter[r][c] is the cell in column c and row r; row 0 and column 0 carry
// the state names, and the inner cell in column c, row r the transition
// number from state c to state r, so that every column of a valid matrix
// sums to 1.

#include "core/datenDateien.h"

#include <string>

class TStochastikGraph;

// (n + 1) x (n + 1) cells for the n nodes in list order: the names as
// heads, "0" where there is no edge, else the edge's value as a decimal.
TTextZeilen graphToMatrix(TStochastikGraph& g);

struct TMatrixInGraph {
    bool ok = false;
    // The first unreadable cell (row, column from 1), 0 when the cells read.
    int zeile = 0;
    int spalte = 0;
    // The German message when not ok.
    std::string meldung;
};

// Reads the inner cells (numbers or constant terms) and, when every column
// is a probability vector or zeros only, replaces g's nodes by one node per
// row, named by its row head and placed in columns of three, with an edge
// c -> r for every value that is not 0. Otherwise g stays as it was.
TMatrixInGraph matrixToGraph(TStochastikGraph& g, const TTextZeilen& gitter);

// The place of the k-th state (from 1) of matrixToGraph.
struct TZustandsPosition {
    int x = 0;
    int y = 0;
    bool operator==(const TZustandsPosition&) const = default;
};
TZustandsPosition zustandsPosition(int k);
