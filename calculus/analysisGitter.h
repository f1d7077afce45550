#pragma once

// A grid of the analysis tab seen through the controller's display, for the
// readers of the matrix engine and the function determination.

#include "calculus/diffUnit.h"
#include "linalg2d/MatrixUnit.h"

#include <string>

class TAnalysisGitter : public TMatrixGitter {
public:
    TAnalysisGitter(TAnalysisAnzeige& anzeige, std::string name) : anzeige(anzeige), name(std::move(name)) {}
    int rowCount() const override { return anzeige.gridZeilen(name); }
    int colCount() const override { return 2; }
    std::string cells(int col, int row) const override { return anzeige.zelle(name, col, row); }
    void setCells(int col, int row, const std::string& text) override { anzeige.zelleSetzen(name, col, row, text); }
    void zelleWaehlen(int col, int row) override { anzeige.zelleAuswaehlen(name, col, row); }

private:
    TAnalysisAnzeige& anzeige;
    std::string name;
};
