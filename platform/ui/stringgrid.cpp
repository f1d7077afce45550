/*
 * Turns a QTableWidget into a grid whose leading columns and rows act as heads. The counts
 * festeSpalten and festeZeilen decide through istFesteZelle which cells are heads; the delegate
 * asks it when painting, the click handler before reporting a selection, and zellenFormatieren
 * when setting item flags. Each change of size or of the fixed counts therefore ends in
 * zellenFormatieren. Qt's calls take (row, column), the grid's own take (column, row), so the
 * arguments swap at each crossing.
 */
#include "platform/ui/stringgrid.h"

#include <QScrollBar>

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

// Draws a cell as Qt does, fixed cells on the button face, then lets the
// grid's owner paint over it.
class TStringGridDelegate : public QStyledItemDelegate {
public:
    explicit TStringGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int col = index.column();
        const int row = index.row();
        if (grid->istFesteZelle(col, row)) {
            painter->fillRect(option.rect, grid->palette().button());
            painter->setPen(grid->palette().color(QPalette::Mid));
            // drawRect with a thin pen covers one pixel more than the rectangle's size, so a 64 by
            // 24 cell is outlined with 63 by 23 to stay inside it.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->setPen(grid->palette().color(QPalette::ButtonText));
            painter->drawText(option.rect.adjusted(3, 0, -2, 0),
                              Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        } else {
            QStyledItemDelegate::paint(painter, option, index);
        }
        if (grid->onDrawCell) {
            // save and restore keep the handler's pen, brush or clipping from leaking into the
            // cells painted next.
            painter->save();
            grid->onDrawCell(*painter, col, row, option.rect);
            painter->restore();
        }
    }

    // The editor of a cell is about to open: the owner hears of it first.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        if (grid->onGetEditText)
            grid->onGetEditText(index.column(), index.row());
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    TStringGrid* grid;
};

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(5, 5, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setDefaultSectionSize(64);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TStringGridDelegate(this));
    zellenFormatieren();
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (istFesteZelle(col, row) || !onSelectCell)
            return;
        bool canSelect = true;
        onSelectCell(col, row, canSelect);
        // The click has already selected the cell, so a refusal takes the selection back
        // afterwards; the current cell stays where it was clicked.
        if (!canSelect)
            clearSelection();
    });
}

void TStringGrid::setColCount(int n)
{
    setColumnCount(std::max(n, 1));
    zellenFormatieren();
}

void TStringGrid::setRowCount(int n)
{
    // The base class must be named: an unqualified call would find this method again and recurse
    // without end.
    QTableWidget::setRowCount(std::max(n, 1));
    zellenFormatieren();
}

void TStringGrid::setFixedCols(int n)
{
    festeSpalten = std::max(n, 0);
    zellenFormatieren();
}

void TStringGrid::setFixedRows(int n)
{
    festeZeilen = std::max(n, 0);
    zellenFormatieren();
}

void TStringGrid::bearbeitungUebernehmen()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The editor is a child of the viewport over its cell (the current
    // cell may have been moved meanwhile).
    for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The viewport may hold other children; only a widget that the view itself lists for the
        // cell beneath its centre is the editor.
        if (indexWidget(indexAt(w->geometry().center())) != w)
            continue;
        // The text must be committed before the editor closes, or it would be lost. NoHint keeps
        // the view from opening another editor.
        commitData(w);
        closeEditor(w, QAbstractItemDelegate::NoHint);
        return;
    }
}

QString TStringGrid::cells(int col, int row) const
{
    // A cell never written has no item, and neither has a position outside the grid; both read as
    // an empty text.
    const QTableWidgetItem* zelle = item(row, col);
    return zelle ? zelle->text() : QString();
}

void TStringGrid::setCells(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    if (QTableWidgetItem* zelle = item(row, col)) {
        zelle->setText(text);
        return;
    }
    // (a new cell gets its text before it joins the table: the table
    // announces it once, not twice)
    setItem(row, col, new QTableWidgetItem(text));
}

bool TStringGrid::istFesteZelle(int col, int row) const
{
    // One match is enough: with one fixed column and one fixed row, (0, 3) and (3, 0) are heads
    // and (1, 1) is the first data cell.
    return col < festeSpalten || row < festeZeilen;
}

// Head cells can neither be edited nor selected; data cells can.
void TStringGrid::zellenFormatieren()
{
    for (int row = 0; row < rowCount(); ++row)
        for (int col = 0; col < columnCount(); ++col) {
            QTableWidgetItem* zelle = item(row, col);
            const bool fest = istFesteZelle(col, row);
            // Flags live on the item, and Qt lets the user edit a cell without one, so an empty
            // head needs an item to be locked. Empty data cells can do without. A former head gets
            // its editing flags back here when the fixed counts shrink.
            if (!zelle && fest) {
                zelle = new QTableWidgetItem;
                setItem(row, col, zelle);
            }
            if (zelle)
                zelle->setFlags(fest ? Qt::ItemIsEnabled
                                     : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        }
}

int TStringGrid::spalteAnInhaltAnpassen(int col, int mindestBreite)
{
    // The 12 pixels are room beside the text: with mindestBreite 64, a longest text of 70 pixels
    // gives 82, one of 40 leaves 64. Head rows count as well.
    const QFontMetrics fm(font());
    int breite = mindestBreite;
    for (int row = 0; row < rowCount(); ++row)
        breite = std::max(breite, fm.horizontalAdvance(cells(col, row)) + 12);
    if (columnWidth(col) != breite)
        setColumnWidth(col, breite);
    return breite;
}

void TStringGrid::hoeheAnZeilenAnpassen()
{
    int hoehe = 2 * frameWidth();
    for (int row = 0; row < rowCount(); ++row)
        hoehe += rowHeight(row);
    // The bar counts only while it is shown, so column widths should be settled before this call.
    // Five rows of 24 in a frame of 1 give 122 without it. The height is fixed and does not follow
    // later row changes by itself.
    if (horizontalScrollBar()->isVisible())
        hoehe += horizontalScrollBar()->height();
    setFixedHeight(hoehe);
}
