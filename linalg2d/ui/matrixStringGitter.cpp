/*
 * Adapts a string grid to the interface of the matrix readers by forwarding calls and converting
 * between std::string and QString. The pointer is not owned, and each method copes with it being
 * null.
 */
#include "linalg2d/ui/matrixStringGitter.h"

#include "platform/ui/stringgrid.h"

int TMatrixStringGitter::rowCount() const
{
    return grid ? grid->rowCount() : 0;
}

int TMatrixStringGitter::colCount() const
{
    return grid ? grid->colCount() : 0;
}

std::string TMatrixStringGitter::cells(int col, int row) const
{
    return grid ? grid->cells(col, row).toStdString() : std::string();
}

void TMatrixStringGitter::setCells(int col, int row, const std::string& text)
{
    if (grid)
        grid->setCells(col, row, QString::fromStdString(text));
}

void TMatrixStringGitter::zelleWaehlen(int col, int row)
{
    if (!grid)
        return;
    // The order of the arguments changes: this interface names the column first, while
    // setCurrentCell expects the row first.
    grid->setCurrentCell(row, col);
    grid->setFocus();
}
