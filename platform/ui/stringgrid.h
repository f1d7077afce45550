#pragma once

#include <QRect>
#include <QString>
#include <QTableWidget>

#include <functional>

class QPainter;

// A grid of text cells addressed as (column, row), with fixed leading
// columns and rows that are ordinary cells drawn as heads. It adapts
// QTableWidget: the Qt headers are hidden, so the heads are the cells of
// the first FixedCols columns and FixedRows rows.
class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int colCount() const { return columnCount(); }
    void setColCount(int n);
    void setRowCount(int n);
    int fixedCols() const { return festeSpalten; }
    int fixedRows() const { return festeZeilen; }
    void setFixedCols(int n);
    void setFixedRows(int n);

    QString cells(int col, int row) const;
    // Makes the grid exactly as tall as its rows, so that no empty area
    // shows below the last one.
    void hoeheAnZeilenAnpassen();
    // Makes the column as wide as its longest text, at least mindestBreite,
    // so that no number is cut off; returns the width.
    int spalteAnInhaltAnpassen(int col, int mindestBreite);
    void setCells(int col, int row, const QString& text);
    // A value still being typed into a cell is taken into the cell and its
    // editor closed, as when the user leaves the cell.
    void bearbeitungUebernehmen();

    // Called after a cell has been drawn in its default look; the handler
    // may paint over the cell rectangle.
    std::function<void(QPainter& painter, int aCol, int aRow, const QRect& rect)> onDrawCell;
    // Called when the user selects a data cell; clearing canSelect refuses
    // the selection.
    std::function<void(int aCol, int aRow, bool& canSelect)> onSelectCell;

private:
    void zellenFormatieren();
    bool istFesteZelle(int col, int row) const;

    int festeSpalten = 1;
    int festeZeilen = 1;

    friend class TStringGridDelegate;
};
