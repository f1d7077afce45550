#pragma once

// A string grid of the stochastics tabs as the tree and table readers see
// it: cell texts without surrounding blanks, and every written cell shown
// at once (a demonstration writes between its pauses).

#include "linalg2d/ui/matrixStringGitter.h"
#include "platform/ui/stringgrid.h"

class TStochastikGitter : public TMatrixStringGitter {
public:
    explicit TStochastikGitter(TStringGrid* g) : TMatrixStringGitter(g) {}
    std::string cells(int col, int row) const override { return grid->cells(col, row).trimmed().toStdString(); }
    void setCells(int col, int row, const std::string& text) override
    {
        TMatrixStringGitter::setCells(col, row, text);
        grid->repaint();
    }
};
