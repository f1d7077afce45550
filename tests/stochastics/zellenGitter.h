#pragma once

// A grid of plain cells from (1, 1), as the stochastics tabs' grids give
// them to the readers, remembering the cell a reader selected.

#include "linalg2d/MatrixUnit.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct TZellenGitter : TMatrixGitter {
    std::vector<std::vector<std::string>> zeilen;
    std::pair<int, int> gewaehlt{0, 0};

    explicit TZellenGitter(std::vector<std::vector<std::string>> z) : zeilen(std::move(z)) {}
    int rowCount() const override { return static_cast<int>(zeilen.size()) + 1; }
    int colCount() const override { return static_cast<int>(zeilen[0].size()) + 1; }
    std::string cells(int col, int row) const override
    {
        return zeilen[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
    }
    void setCells(int col, int row, const std::string& text) override
    {
        zeilen[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = text;
    }
    void zelleWaehlen(int col, int row) override { gewaehlt = {col, row}; }
};
