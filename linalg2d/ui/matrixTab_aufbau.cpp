// The layout of the matrix tab: on the left the first and second matrix
// and the interactive Gauss method, in the middle the vectors with the
// result edits and the solution groups, on the right the result matrix,
// rank and determinant, the Markov outputs and hints and the geometric
// interpretation.

#include "linalg2d/ui/matrixTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/memoZeilen.h"

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using steuerelemente::benannt;
using steuerelemente::beschriftung;
using steuerelemente::gruppe;
using steuerelemente::knopf;

namespace {

// Both the starting width of a grid column and its lower limit. neuesGitter hands it to the header
// as default section size and spalteAnpassen starts its search for the widest text from it, so an
// empty column and one with short numbers look alike.
constexpr int spaltenBreite = 58;

// The widths of the texts a grid has shown, in its font. A matrix is
// written cell by cell, and each cell fits its column anew: measured once,
// a text costs a lookup instead of shaping it again for every cell below.
struct TTextBreiten {
    // The font the stored widths were measured in. It is compared with the grid's font on each
    // call, because a width from another font would be wrong for the same text.
    QFont schrift;
    // Text to its width in pixels, without the 12 pixels of padding. The padding is added where
    // the width is used, so the stored number stays the plain measurement.
    QHash<QString, int> breite;
};

// The column as wide as its widest text and 12 pixels (the rule of
// TStringGrid::spalteAnInhaltAnpassen), at least spaltenBreite.
void spalteAnpassen(TStringGrid& g, int col, TTextBreiten& b)
{
    // A new font, or many texts over a long session: measured anew.
    if (b.schrift != g.font() || b.breite.size() > 4096) {
        // Font and widths change together. If the new font were stored and the old widths kept,
        // the next calls would find both fonts equal and go on using the old measurements.
        b.schrift = g.font();
        b.breite.clear();
    }
    // Built after the check above, so it measures in the font that the stored widths belong to.
    const QFontMetrics fm(b.schrift);
    // Starting from the lower limit makes it the result for a column of short texts. A text of 40
    // pixels asks for 40 + 12 = 52 and the column stays at 58; one of 100 pixels asks for 112 and
    // gets it.
    int breite = spaltenBreite;
    // From row 0, so the text in the head row counts as well as the values below it. The whole
    // column is looked at each time, since the cell just overwritten may have been the widest and
    // the column then has to shrink.
    for (int row = 0; row < g.rowCount(); ++row) {
        const QString text = g.cells(col, row);
        // The const lookup leaves the hash as it is; only a text not met before is shaped and
        // inserted, and the iterator then points at the new entry. Both ways end with a valid
        // iterator for the line that reads the width.
        auto it = b.breite.constFind(text);
        if (it == b.breite.constEnd())
            it = b.breite.insert(text, fm.horizontalAdvance(text));
        breite = std::max(breite, *it + 12);
    }
    // Writing a matrix calls this once per cell, mostly with an unchanged result. The comparison
    // spares the header a resize for each of them.
    if (g.columnWidth(col) != breite)
        g.setColumnWidth(col, breite);
}

// A grid with one head row and one head column.
TStringGrid* neuesGitter(QWidget* parent, const char* name, int spalten, int zeilen, bool eingabe)
{
    // The counts include the head row and the head column: 4 x 4 gives room for a 3 x 3 matrix, 2
    // x 4 for a vector with 3 components. Values therefore start at column 1 and row 1 in the
    // handlers too.
    auto* g = benannt(new TStringGrid(parent), name);
    g->setColCount(spalten);
    g->setRowCount(zeilen);
    g->setFixedCols(1);
    g->setFixedRows(1);
    g->horizontalHeader()->setDefaultSectionSize(spaltenBreite);
    g->verticalHeader()->setDefaultSectionSize(22);
    // Result grids refuse typing, but the program can still write to them through setCells. Input
    // grids keep the triggers they were created with.
    if (!eingabe)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A column grows with its longest text and shrinks back to the default
    // width, so that no number is cut off ("6,33333333333333" in place of
    // "6,...").
    QObject::connect(g->model(), &QAbstractItemModel::dataChanged, g,
                     [g, breiten = std::make_shared<TTextBreiten>()](const QModelIndex& von,
                                                                      const QModelIndex& bis) {
                         // The signal reports a block of changed cells, so each column from the
                         // first to the last one in it is fitted. The cache sits behind a shared
                         // pointer because the lambda's call operator is const and could not
                         // change a member held by value. Each grid has a cache of its own, which
                         // lives as long as the connection, and the connection ends with the grid.
                         for (int c = von.column(); c <= bis.column(); ++c)
                             spalteAnpassen(*g, c, *breiten);
                     });
    return g;
}

// A spin edit no wider than its few digits.
TSpinEdit* spin(QWidget* parent, const char* name, int min, int max, int wert)
{
    // The namespace has to be written out: without it the name would mean this very function, and
    // the call would recurse without end.
    TSpinEdit* s = steuerelemente::spin(parent, name, min, max, wert);
    s->setMaximumWidth(70);
    // Room for the widest value beside the arrows, however narrow the
    // layout gets.
    const QFontMetrics fm = s->fontMetrics();
    // Both ends of the range are measured because the longer text can be either one. For -1000 to
    // 1000 it is the lower end, with its minus sign; for 2 to 9 both are a single digit. The 36
    // pixels are the room for the arrows and the frame.
    s->setMinimumWidth(
        std::max(fm.horizontalAdvance(QString::number(min)), fm.horizontalAdvance(QString::number(max))) + 36);
    return s;
}

// A read-only edit that acts as a button (the operations of the
// interactive Gauss method).
QLineEdit* klickFeld(QWidget* parent, const char* name, const QString& text)
{
    // The text is a fixed caption and also sets the smallest width, so a longer caption widens the
    // first column of the Gauss group without any other change.
    auto* e = benannt(new QLineEdit(text, parent), name);
    // Read-only keeps the caption from being overtyped when the user clicks it. The edit then
    // serves as the trigger for a row operation, and its operands stand in the fields beside it.
    e->setReadOnly(true);
    e->setCursor(Qt::PointingHandCursor);
    e->setStyleSheet(QStringLiteral("QLineEdit { background: lime; }"));
    // The whole caption stays readable, "durch" and "die Zeile" included.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(text) + 16);
    return e;
}

// A short free text field for an operand. The Gauss group uses it for the factor and for the
// divisor, both starting with "1", a value that faktorLesen accepts and that leaves a row
// unchanged.
QLineEdit* feld(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* e = benannt(new QLineEdit(text, parent), name);
    e->setMaximumWidth(80);
    return e;
}

} // namespace

// Creates the widgets of the tab and stores them in the members the handlers work with, so it has
// to run before any handler touches them. Widgets are created with a parent and belong to it;
// layouts belong to the widget they are installed on or to the layout they are added to. Nothing
// here is deleted by hand. The braces around each group keep the short names g and p local to it.
void TMatrixTab::aufbauen()
{
    LabelMatrixMenue = aufgabenLabel();
    SpeedButtonMatrixSpeichern = schnellKnopf("SpeedButtonMatrixSpeichern", QStyle::SP_DialogSaveButton,
                                              QStringLiteral("Matrix/Matrizen speichern"));
    SpeedButtonMatrixOeffnen = schnellKnopf("SpeedButtonMatrixOeffnen", QStyle::SP_DialogOpenButton,
                                            QStringLiteral("Matrix/Matrizen öffnen"));
    BitBtnMatrixBerechne = tabKnopf("BitBtnMatrixBerechne", QStringLiteral("Berechne"));
    BitBtnMatrixDemo = tabKnopf("BitBtnMatrixDemo", QStringLiteral("Demonstration"));
    // Both file buttons start disabled. The open button is also among the widgets that
    // eingabenSperren switches off for a demonstration and on again afterwards.
    SpeedButtonMatrixSpeichern->setEnabled(false);
    SpeedButtonMatrixOeffnen->setEnabled(false);

    // The call needs "this->": the new variable is already in scope in its own initializer and
    // hides the method of the same name.
    QWidget* inhalt = this->inhalt();
    auto* zeile = new QHBoxLayout(inhalt);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    auto* mitte = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    // The last numbers are stretch factors: as far as the minimum widths allow, 800 pixels would
    // be shared out as 300, 200 and 300.
    zeile->addLayout(links, 3);
    zeile->addLayout(mitte, 2);
    zeile->addLayout(rechts, 3);
    const QString loeschen = QStringLiteral("Löschen");
    const QString zufall = QStringLiteral("Zufallsmatrix");

    // First matrix.
    GroupBoxMatrix1 = gruppe(inhalt, "GroupBoxMatrix1", QStringLiteral("Eingabe Matrix"));
    {
        auto* g = new QGridLayout(GroupBoxMatrix1);
        // Starts with 4 x 4 cells, head row and head column included, which matches the starting
        // value 3 of the two spin edits below. If one of these numbers changes, the other has to
        // follow.
        StringGridMatrix1 = neuesGitter(GroupBoxMatrix1, "StringGridMatrix1", 4, 4, true);
        g->addWidget(StringGridMatrix1, 0, 0, 1, 4);
        LabelSpinEditMatrix1Zeilen = beschriftung(GroupBoxMatrix1, "LabelSpinEditMatrix1Zeilen", QStringLiteral("Anzahl Zeilen (2 bis 9)"));
        // The limits 2 and 9 appear again in the handler file, where a loaded file and a matrix
        // handed over from the graph editor are checked against the same range. A wider range here
        // needs the same change there.
        SpinEditMatrix1Zeilen = spin(GroupBoxMatrix1, "SpinEditMatrix1Zeilen", 2, 9, 3);
        LabelSpinEditMatrix1Spalten = beschriftung(GroupBoxMatrix1, "LabelSpinEditMatrix1Spalten", QStringLiteral("Anzahl Spalten (2 bis 9)"));
        SpinEditMatrix1Spalten = spin(GroupBoxMatrix1, "SpinEditMatrix1Spalten", 2, 9, 3);
        LabelPotenz = beschriftung(GroupBoxMatrix1, "LabelPotenz", QStringLiteral("Potenz (-1000 bis 1000)"));
        SpinEditPotenz = spin(GroupBoxMatrix1, "SpinEditPotenz", -1000, 1000, 5);
        g->addWidget(LabelSpinEditMatrix1Zeilen, 1, 0);
        g->addWidget(SpinEditMatrix1Zeilen, 1, 1);
        g->addWidget(LabelSpinEditMatrix1Spalten, 2, 0);
        g->addWidget(SpinEditMatrix1Spalten, 2, 1);
        g->addWidget(LabelPotenz, 3, 0);
        g->addWidget(SpinEditPotenz, 3, 1);
        BitBtnZufallsmatrix1 = knopf(GroupBoxMatrix1, "BitBtnZufallsmatrix1", zufall);
        BitBtnLoeschenMatrix1 = knopf(GroupBoxMatrix1, "BitBtnLoeschenMatrix1", loeschen);
        // The buttons go into column 3, the last of the four columns that the grid above spans.
        // Column 2 holds nothing and so merely separates them from the spin edits.
        g->addWidget(BitBtnZufallsmatrix1, 1, 3);
        g->addWidget(BitBtnLoeschenMatrix1, 2, 3);
        GroupBoxGenerationen = gruppe(GroupBoxMatrix1, "GroupBoxGenerationen", QStringLiteral("Generationen"));
        auto* gen = new QHBoxLayout(GroupBoxGenerationen);
        RadioButtonGenerationenVor = benannt(new QRadioButton(QStringLiteral("Vorher"), GroupBoxGenerationen), "RadioButtonGenerationenVor");
        RadioButtonGenerationenNach = benannt(new QRadioButton(QStringLiteral("Nachher"), GroupBoxGenerationen), "RadioButtonGenerationenNach");
        // Radio buttons with the same parent exclude each other, so with one checked at the start
        // there is a choice at any time and no third case to handle.
        RadioButtonGenerationenNach->setChecked(true);
        gen->addWidget(RadioButtonGenerationenVor);
        gen->addWidget(RadioButtonGenerationenNach);
        // A row of its own: beside the exponent it would squeeze the label.
        g->addWidget(GroupBoxGenerationen, 4, 0, 1, 4);
    }
    // The stretch factors of the left column are 3, 3 and 2. A group that is hidden takes no part,
    // and the visible ones share the height.
    links->addWidget(GroupBoxMatrix1, 3);

    // Second matrix.
    GroupBoxMatrix2 = gruppe(inhalt, "GroupBoxMatrix2", QStringLiteral("Eingabe 2. Matrix"));
    {
        auto* g = new QGridLayout(GroupBoxMatrix2);
        StringGridMatrix2 = neuesGitter(GroupBoxMatrix2, "StringGridMatrix2", 4, 4, true);
        g->addWidget(StringGridMatrix2, 0, 0, 1, 4);
        // The second matrix has a spin edit for its columns but none for its rows. In the products
        // its row count follows from the first matrix, and SpinEditMatrix1SpaltenChange sets it.
        LabelSpinEditMatrix2Spalten = beschriftung(GroupBoxMatrix2, "LabelSpinEditMatrix2Spalten", QStringLiteral("Anzahl Spalten (2 bis 9)"));
        SpinEditMatrix2Spalten = spin(GroupBoxMatrix2, "SpinEditMatrix2Spalten", 2, 9, 3);
        LabelPotenz2 = beschriftung(GroupBoxMatrix2, "LabelPotenz2", QStringLiteral("Potenz (-1000 bis 1000)"));
        SpinEditPotenz2 = spin(GroupBoxMatrix2, "SpinEditPotenz2", -1000, 1000, 5);
        g->addWidget(LabelSpinEditMatrix2Spalten, 1, 0);
        g->addWidget(SpinEditMatrix2Spalten, 1, 1);
        g->addWidget(LabelPotenz2, 2, 0);
        g->addWidget(SpinEditPotenz2, 2, 1);
        BitBtnZufallsmatrix2 = knopf(GroupBoxMatrix2, "BitBtnZufallsmatrix2", zufall);
        BitBtnLoeschenMatrix2 = knopf(GroupBoxMatrix2, "BitBtnLoeschenMatrix2", loeschen);
        g->addWidget(BitBtnZufallsmatrix2, 1, 3);
        g->addWidget(BitBtnLoeschenMatrix2, 2, 3);
    }
    links->addWidget(GroupBoxMatrix2, 3);

    // Interactive Gauss method. The runs of blanks in the operations' texts
    // leave room for the operands beside them.
    GroupBoxGaussInteraktiv = gruppe(inhalt, "GroupBoxGaussInteraktiv", QStringLiteral("Gaußverfahren interaktiv"));
    {
        auto* g = new QGridLayout(GroupBoxGaussInteraktiv);
        QWidget* p = GroupBoxGaussInteraktiv;
        EditGaussInteraktivMul = klickFeld(p, "EditGaussInteraktivMul", QStringLiteral("Multipliziere Zeile                            mit"));
        // The row operands go up to 8 because the interactive method works on a matrix with one
        // row fewer than columns: 9 columns at most give 8 rows. SpinEditMatrix1SpaltenChange
        // narrows the range further to the rows actually present.
        SpinEditGaussInteraktivMul = spin(p, "SpinEditGaussInteraktivMul", 1, 8, 1);
        EditGaussInteraktivFaktor = feld(p, "EditGaussInteraktivFaktor", QStringLiteral("1"));
        EditGaussInteraktivDiv = klickFeld(p, "EditGaussInteraktivDiv", QStringLiteral("Dividiere Zeile                               durch"));
        SpinEditGaussInteraktivDiv = spin(p, "SpinEditGaussInteraktivDiv", 1, 8, 1);
        EditGaussInteraktivDividend = feld(p, "EditGaussInteraktivDividend", QStringLiteral("1"));
        EditGaussInteraktivAdd = klickFeld(p, "EditGaussInteraktivAdd", QStringLiteral("Addiere zur Zeile                       die Zeile"));
        SpinEditGaussInteraktivAdd1 = spin(p, "SpinEditGaussInteraktivAdd1", 1, 8, 1);
        // The second row operand starts at 2, here and in the two operations below, so that the
        // preset pair names two different rows. With the same row twice, a subtraction would turn
        // it into zeros.
        SpinEditGaussInteraktivAdd2 = spin(p, "SpinEditGaussInteraktivAdd2", 1, 8, 2);
        EditGaussInteraktivSub = klickFeld(p, "EditGaussInteraktivSub", QStringLiteral("Subtrahiere von Zeile               die Zeile"));
        SpinEditGaussInteraktivSub1 = spin(p, "SpinEditGaussInteraktivSub1", 1, 8, 1);
        SpinEditGaussInteraktivSub2 = spin(p, "SpinEditGaussInteraktivSub2", 1, 8, 2);
        EditGaussInteraktivTausch = klickFeld(p, "EditGaussInteraktivTausch", QStringLiteral("Vertausche Zeile                       mit Zeile"));
        SpinEditGaussInteraktivTausch1 = spin(p, "SpinEditGaussInteraktivTausch1", 1, 8, 1);
        SpinEditGaussInteraktivTausch2 = spin(p, "SpinEditGaussInteraktivTausch2", 1, 8, 2);
        // One inner list per operation: the clickable caption first, then its two operands from
        // left to right. The position in the lists is the position on the screen, so a new
        // operation needs just another line here.
        const std::initializer_list<std::initializer_list<QWidget*>> reihen{
            {EditGaussInteraktivMul, SpinEditGaussInteraktivMul, EditGaussInteraktivFaktor},
            {EditGaussInteraktivDiv, SpinEditGaussInteraktivDiv, EditGaussInteraktivDividend},
            {EditGaussInteraktivAdd, SpinEditGaussInteraktivAdd1, SpinEditGaussInteraktivAdd2},
            {EditGaussInteraktivSub, SpinEditGaussInteraktivSub1, SpinEditGaussInteraktivSub2},
            {EditGaussInteraktivTausch, SpinEditGaussInteraktivTausch1, SpinEditGaussInteraktivTausch2}};
        // Counts the rows while they are filled. After the five operations in rows 0 to 4 it
        // stands at 5, and the step-back button below uses it to land underneath them.
        int r = 0;
        for (const auto& reihe : reihen) {
            int c = 0;
            for (QWidget* w : reihe)
                g->addWidget(w, r, c++);
            ++r;
        }
        BitBtnGaussInteraktivZurueck = knopf(p, "BitBtnGaussInteraktivZurueck", QStringLiteral("Ein Schritt zurück"));
        // There is nothing to go back to yet. gaussSchritt enables the button once it has kept the
        // matrix from before a step.
        BitBtnGaussInteraktivZurueck->setEnabled(false);
        g->addWidget(BitBtnGaussInteraktivZurueck, r, 0);
    }
    links->addWidget(GroupBoxGaussInteraktiv, 2);

    // Input vector.
    GroupBoxEingabeVektorRN = gruppe(inhalt, "GroupBoxEingabeVektorRN", QStringLiteral("Eingabe Vektor v"));
    {
        auto* g = new QVBoxLayout(GroupBoxEingabeVektorRN);
        // Two columns and four rows: the head column and one column of values, for 3 components.
        // The handlers address a component as column 1 and its row.
        StringGridEingabeVektorRN = neuesGitter(GroupBoxEingabeVektorRN, "StringGridEingabeVektorRN", 2, 4, true);
        g->addWidget(StringGridEingabeVektorRN);
        BitBtnLoeschenEingabeVektorRN = knopf(GroupBoxEingabeVektorRN, "BitBtnLoeschenEingabeVektorRN", loeschen);
        g->addWidget(BitBtnLoeschenEingabeVektorRN);
    }
    mitte->addWidget(GroupBoxEingabeVektorRN, 2);

    // Result vector, the result edits and the solution groups.
    GroupBoxErgebnisVektorRN = gruppe(inhalt, "GroupBoxErgebnisVektorRN", QStringLiteral("Ergebnisvektor x"));
    {
        auto* g = new QVBoxLayout(GroupBoxErgebnisVektorRN);
        QWidget* p = GroupBoxErgebnisVektorRN;
        // The grid, the two edits and the memo of this group are output only: the grid through the
        // last argument, the edits through setReadOnly. The user can empty the grid with its
        // button but not type into it.
        StringGridErgebnisVektorRN = neuesGitter(p, "StringGridErgebnisVektorRN", 2, 4, false);
        g->addWidget(StringGridErgebnisVektorRN, 2);
        BitBtnErgebnisVektorLoeschen = knopf(p, "BitBtnErgebnisVektorLoeschen", loeschen);
        g->addWidget(BitBtnErgebnisVektorLoeschen);
        EditMatrixErgebnis = benannt(new QLineEdit(p), "EditMatrixErgebnis");
        EditMatrixErgebnis->setReadOnly(true);
        EditMatrixErgebnis2 = benannt(new QLineEdit(p), "EditMatrixErgebnis2");
        EditMatrixErgebnis2->setReadOnly(true);
        g->addWidget(EditMatrixErgebnis);
        g->addWidget(EditMatrixErgebnis2);
        MemoVektor = ausgabeMemo(p, "MemoVektor");
        g->addWidget(MemoVektor, 1);
        // Builds one group with a read-only grid and adds it below what is already in the result
        // group. The box is the return value and the grid comes back through the reference gg, so
        // one call sets two members. The captures by reference are fine because the lambda is used
        // within this block alone.
        const auto loesungsGruppe = [&](const char* name, const QString& titel, const char* gitterName,
                                        int spalten, int zeilen, TStringGrid*& gg) {
            QGroupBox* box = gruppe(p, name, titel);
            auto* l = new QVBoxLayout(box);
            gg = neuesGitter(box, gitterName, spalten, zeilen, false);
            l->addWidget(gg);
            g->addWidget(box, 1);
            return box;
        };
        // The sizes include the heads: 3 x 3 leaves two value columns with two rows, 3 x 4 two
        // value columns with three rows, and 4 x 4 three value columns with three rows.
        GroupBoxLoesungGaussgeradeR2 = loesungsGruppe("GroupBoxLoesungGaussgeradeR2", QStringLiteral("Lösungsgerade"),
                                                      "StringGridLoesungGaussGeradeR2", 3, 3, StringGridLoesungGaussGeradeR2);
        GroupBoxLoesungGaussGeradeR3 = loesungsGruppe("GroupBoxLoesungGaussGeradeR3", QStringLiteral("Lösungsgerade"),
                                                      "StringGridLoesungGaussGeradeR3", 3, 4, StringGridLoesungGaussGeradeR3);
        GroupBoxLoesungGaussEbene = loesungsGruppe("GroupBoxLoesungGaussEbene", QStringLiteral("Lösungsebene"),
                                                   "StringGridLoesungGaussEbene", 4, 4, StringGridLoesungGaussEbene);
    }
    // With 5 against 2 the result group gets the larger share of the middle column, since it holds
    // several outputs below each other.
    mitte->addWidget(GroupBoxErgebnisVektorRN, 5);

    // Result matrix.
    GroupBoxMatrixErgebnis = gruppe(inhalt, "GroupBoxMatrixErgebnis", QStringLiteral("Ergebnismatrix"));
    {
        auto* g = new QGridLayout(GroupBoxMatrixErgebnis);
        StringGridErgebnisMatrix = neuesGitter(GroupBoxMatrixErgebnis, "StringGridErgebnisMatrix", 4, 4, false);
        g->addWidget(StringGridErgebnisMatrix, 0, 0, 1, 2);
        BitBtnLoeschenMatrixErgebnis = knopf(GroupBoxMatrixErgebnis, "BitBtnLoeschenMatrixErgebnis", loeschen);
        BitBtnProbeMatrix = knopf(GroupBoxMatrixErgebnis, "BitBtnProbeMatrix", QStringLiteral("Prüfen"));
        // Hidden until there is something to check, and BitBtnMatrixBerechneClick hides it again
        // at the start of each calculation, so that it cannot refer to an old result. While hidden
        // it takes no room in the layout.
        BitBtnProbeMatrix->setVisible(false);
        g->addWidget(BitBtnLoeschenMatrixErgebnis, 1, 0);
        g->addWidget(BitBtnProbeMatrix, 1, 1);
        MemoMatrix = ausgabeMemo(GroupBoxMatrixErgebnis, "MemoMatrix");
        g->addWidget(MemoMatrix, 2, 0, 1, 2);
        // Extra height goes to the grid and the memo in the ratio 3 to 2. The button row between
        // them has no stretch and keeps its natural height.
        g->setRowStretch(0, 3);
        g->setRowStretch(2, 2);
    }
    rechts->addWidget(GroupBoxMatrixErgebnis, 4);

    GroupBoxRangDeterminante = gruppe(inhalt, "GroupBoxRangDeterminante", QStringLiteral("Rang und Determinante"));
    {
        auto* g = new QHBoxLayout(GroupBoxRangDeterminante);
        LabeledEditRang = benannt(new TLabeledEdit(QStringLiteral("Rang"), GroupBoxRangDeterminante), "LabeledEditRang");
        LabeledEditDeterminante = benannt(new TLabeledEdit(QStringLiteral("Determinante"), GroupBoxRangDeterminante), "LabeledEditDeterminante");
        LabeledEditRang->edit()->setReadOnly(true);
        LabeledEditDeterminante->edit()->setReadOnly(true);
        g->addWidget(LabeledEditRang);
        g->addWidget(LabeledEditDeterminante);
    }
    rechts->addWidget(GroupBoxRangDeterminante);
    // The rank on its own has a separate group with a separate edit. A rank written to
    // LabeledEditRang does not appear in LabeledEditRang2, so the code that shows a result has to
    // fill the edit of the group that is visible.
    GroupBoxRang = gruppe(inhalt, "GroupBoxRang", QStringLiteral("Rang"));
    {
        auto* g = new QHBoxLayout(GroupBoxRang);
        LabeledEditRang2 = benannt(new TLabeledEdit(QStringLiteral("Rang"), GroupBoxRang), "LabeledEditRang2");
        LabeledEditRang2->edit()->setReadOnly(true);
        g->addWidget(LabeledEditRang2);
    }
    rechts->addWidget(GroupBoxRang);
    // As tall as their edits: a taller group would move each label away
    // from its edit.
    for (QGroupBox* g : {GroupBoxRangDeterminante, GroupBoxRang})
        g->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    // Same pattern as loesungsGruppe: the box is returned and the memo is passed back through the
    // reference. It always appends to the right column, so the order of the calls is the order on
    // the screen.
    const auto memoGruppe = [&](const char* name, const QString& titel, const char* memoName, QPlainTextEdit*& memo) {
        QGroupBox* box = gruppe(inhalt, name, titel);
        auto* l = new QVBoxLayout(box);
        memo = ausgabeMemo(box, memoName);
        l->addWidget(memo);
        rechts->addWidget(box, 2);
        return box;
    };
    GroupBoxMarkow = memoGruppe("GroupBoxMarkow", QStringLiteral("Markow-Kette"), "MemoMarkowAusgabe", MemoMarkowAusgabe);
    GroupBoxStochastischeMatrizen = memoGruppe("GroupBoxStochastischeMatrizen", QStringLiteral("Stochastische Matrizen"),
                                               "MemoStochastischeMatrizen", MemoStochastischeMatrizen);
    GroupBoxGeometrischeInterpretation = memoGruppe("GroupBoxGeometrischeInterpretation",
                                                    QStringLiteral("Geometrische Interpretation des Gleichungssystems"),
                                                    "MemoGeometrischeInterpretation", MemoGeometrischeInterpretation);
    // Comes after memoGruppe because it needs the finished box as parent and its layout. The
    // layout is vertical, so the button ends up below the memo.
    BitBtnInterpretation = knopf(GroupBoxGeometrischeInterpretation, "BitBtnInterpretation", QStringLiteral("Übertragen"));
    GroupBoxGeometrischeInterpretation->layout()->addWidget(BitBtnInterpretation);
    // The results, hints and step texts are sentences: they wrap at the
    // memo's width instead of running out of sight.
    for (QPlainTextEdit* m :
         {MemoMatrix, MemoVektor, MemoMarkowAusgabe, MemoStochastischeMatrizen, MemoGeometrischeInterpretation})
        memoUmbruchSetzen(m);
    // When only the rank and determinant are shown they stay at the top.
    rechts->addStretch();
}
