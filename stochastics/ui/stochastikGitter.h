#pragma once

// A string grid of the stochastics tabs as the table readers see it.

#include "linalg2d/MatrixUnit.h"
#include "platform/ui/stringgrid.h"

class TStochastikGitter : public TMatrixGitter {
public:
    explicit TStochastikGitter(TStringGrid* g) : grid(g) {}
    int rowCount() const override { return grid->rowCount(); }
    int colCount() const override { return grid->colCount(); }
    std::string cells(int col, int row) const override { return grid->cells(col, row).trimmed().toStdString(); }
    void setCells(int col, int row, const std::string& text) override
    {
        grid->setCells(col, row, QString::fromStdString(text));
        grid->repaint();
    }
    void zelleWaehlen(int col, int row) override { grid->setCurrentCell(row, col); }

private:
    TStringGrid* grid;
};
