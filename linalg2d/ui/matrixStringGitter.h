#pragma once

// A string grid as the matrix and table readers of the engines see it
// (TMatrixGitter): the grid's size, its cell texts, and the selection of a
// cell whose input is refused. Without a grid it is empty and ignores
// writes.

#include "linalg2d/MatrixUnit.h"

class TStringGrid;

class TMatrixStringGitter : public TMatrixGitter {
public:
    explicit TMatrixStringGitter(TStringGrid* g = nullptr) : grid(g) {}
    TStringGrid* grid;

    int rowCount() const override;
    int colCount() const override;
    std::string cells(int col, int row) const override;
    void setCells(int col, int row, const std::string& text) override;
    void zelleWaehlen(int col, int row) override;
};
