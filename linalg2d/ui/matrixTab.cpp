/*
 * Connects the menu, buttons and grids of the matrix tab to its handlers and arranges the tab for
 * the task in berechnungMatrix. A menu entry first has the content built, then runs its handler.
 * aktivierenMatrix hides everything, then shows and sizes what the task needs, renews the headings
 * and clears old results. Grid sizes include the heading row and column, so they are one more than
 * the numbers in the spin edits. bereicheSetzen has to supply the engine and the grid methods
 * before anything is computed or written.
 */
#include "linalg2d/ui/matrixTab.h"

#include "core/ui/loesungsWeg.h"
#include "space/figurRecordsR3.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/memoZeilen.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <charconv>

namespace {

QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

QString zahlText(int n)
{
    // Twelve characters hold the longest 32-bit number, -2147483648 with its 11. to_chars writes
    // no terminating zero, so the length is taken from the end pointer.
    char puffer[12];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, n);
    return QString::fromLatin1(puffer, static_cast<int>(ende - puffer));
}

// Starts behind the fixed columns and rows, so the headings stay. The size of the grid does not
// change either.
void datenLeeren(TStringGrid* g)
{
    for (int c = g->fixedCols(); c < g->colCount(); ++c)
        for (int r = g->fixedRows(); r < g->rowCount(); ++r)
            g->setCells(c, r, QString());
}

// Turns a left click on a widget into a call; a child of the widget.
class TKlickFilter : public QObject {
public:
    // The widget becomes the parent of the filter and deletes it with itself, so the creator does
    // not have to keep the pointer.
    TKlickFilter(QWidget* w, std::function<void()> klick) : QObject(w), klick(std::move(klick))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        // Reacts to the release of the button, not to the press. The event type has to be tested
        // before the cast, since only mouse events may be treated as QMouseEvent.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            klick();
        // The base class returns false, so the widget still gets the click and an edit can place
        // its cursor as usual.
        return QObject::eventFilter(obj, event);
    }

private:
    std::function<void()> klick;
};

} // namespace

// ---- TMatrixTab ----

TMatrixTab::TMatrixTab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetMatrizen", "LabelMatrixMenue", parent), umgebung(umgebung)
{
    dateiWahl = [this](bool speichern) { return dateiDialog(speichern); };
}

void TMatrixTab::inhaltErstellen()
{
    // The widgets have to exist before anschliessen takes their addresses for the connections, and
    // before anything below writes into the grids.
    aufbauen();
    anschliessen();
    // Nothing to check or hand over before a task has been chosen.
    BitBtnProbeMatrix->setEnabled(false);
    BitBtnInterpretation->setEnabled(false);
    // Hides the task-specific widgets until a task is chosen. Since the tab is still being built,
    // the solution lists of the other tabs are left alone.
    ObjekteMatrixEntfernenUndLoeschen();
    alleStringGridMatrixInit();
    // The solution grids get fixed headings once: coordinates down column 0, the kind of vector
    // across row 0. Cells are addressed as (column, row).
    for (TStringGrid* g : {StringGridLoesungGaussGeradeR2, StringGridLoesungGaussGeradeR3, StringGridLoesungGaussEbene}) {
        g->setCells(0, 1, QStringLiteral("x"));
        g->setCells(0, 2, QStringLiteral("y"));
        // The grid for a line in the plane has a heading row and two coordinates, so it has no
        // place for z.
        if (g->rowCount() > 3)
            g->setCells(0, 3, QStringLiteral("z"));
        g->setCells(1, 0, QStringLiteral("Ort"));
    }
    StringGridLoesungGaussGeradeR2->setCells(2, 0, QStringLiteral("Richt"));
    StringGridLoesungGaussGeradeR3->setCells(2, 0, QStringLiteral("Richt"));
    // A plane needs two direction vectors, hence a fourth column beside the one for the point.
    StringGridLoesungGaussEbene->setCells(2, 0, QStringLiteral("Richt1"));
    StringGridLoesungGaussEbene->setCells(3, 0, QStringLiteral("Richt2"));
}

TMatrixTab::~TMatrixTab() = default;

void TMatrixTab::bereicheSetzen(TMatrizenRechnung* rechnung, TMatrixMethoden* methoden)
{
    // Plain pointers are stored and the destructor does not delete the objects. Whoever passes
    // them must keep them alive as long as the tab is used.
    matrizenRechnung = rechnung;
    matrixMethodenObjekt = methoden;
}

void TMatrixTab::menueFuellen(QMenu* menue)
{
    // Makes a menu entry from a name, a text and a member function. The created action is returned
    // so that it can be kept in a member and enabled or disabled later.
    const auto eintrag = [this](QMenu* m, const char* name, const QString& text, void (TMatrixTab::*handler)()) {
        QAction* a = m->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] {
            // The menu is usable before the tab has been opened, so the widgets may not exist yet.
            // Without this step the handler could work on widgets that have not been created.
            inhaltAufbauen();
            (this->*handler)();
        });
        return a;
    };
    Matrixspeichern = eintrag(menue, "Matrixspeichern", QStringLiteral("Matrix/Matrizen speichern"), &TMatrixTab::MatrixspeichernClick);
    Matrixoeffnen = eintrag(menue, "Matrixoeffnen", QStringLiteral("Matrix/Matrizen öffnen"), &TMatrixTab::MatrixoeffnenClick);
    // Saving and opening stay disabled until tabSheetMatrixAktivieren enables them, because before
    // that there are no matrices on view.
    Matrixspeichern->setEnabled(false);
    Matrixoeffnen->setEnabled(false);
    menue->addSeparator();

    const auto untermenue = [menue](const char* name, const QString& titel) {
        QMenu* m = menue->addMenu(titel);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    // All submenus are created before they are filled, so their order in the menu is settled here
    // and not by the order of the entries below.
    QMenu* demo = untermenue("MatrizenBerechnungenDemonstration", QStringLiteral("Berechnungen und Demonstration"));
    QMenu* berechnungen = untermenue("MatrizenBerechnungen", QStringLiteral("Berechnungen"));
    QMenu* lgs = untermenue("MatrizenGleichungssysteme", QStringLiteral("Lineare Gleichungssysteme"));
    QMenu* stochastisch = untermenue("MatrizenStochastisch", QStringLiteral("Stochastische Matrizen"));
    QMenu* verflechtung = untermenue("MatrizenVerflechtung", QStringLiteral("Einfache Verflechtungsprobleme"));

    MultiplikationAB = eintrag(demo, "MultiplikationAB", QStringLiteral("Multiplikation A*B"), &TMatrixTab::MultiplikationABClick);
    MultiplikationAv = eintrag(demo, "MultiplikationAv", QStringLiteral("Multiplikation A*v"), &TMatrixTab::MultiplikationAvClick);
    Gaussverfahreninteraktiv = eintrag(demo, "Gaussverfahreninteraktiv", QStringLiteral("Interaktives Gaußverfahren für A,v (A quadratisch)"), &TMatrixTab::GaussverfahreninteraktivClick);
    GaussverfahrenAV = eintrag(demo, "GaussverfahrenAV", QStringLiteral("Gaußverfahren für A,v (A quadratisch) "), &TMatrixTab::GaussverfahrenAVClick);
    Diagonalverfahren = eintrag(demo, "Diagonalverfahren", QStringLiteral("Diagonalverfahren für A,v (A quadratisch) "), &TMatrixTab::DiagonalverfahrenClick);
    InversevonA = eintrag(demo, "InversevonA", QStringLiteral("Inverse von A (A quadratisch) "), &TMatrixTab::InversevonAClick);

    PotenzvonA = eintrag(berechnungen, "PotenzvonA", QStringLiteral("Potenz(A) (A quadratisch)"), &TMatrixTab::PotenzvonAClick);
    MultiplikationPAv = eintrag(berechnungen, "MultiplikationPAv", QStringLiteral("Multiplikation Potenz(A)*v (A quadratisch)"), &TMatrixTab::MultiplikationPAvClick);
    MultiplikationPAPB = eintrag(berechnungen, "MultiplikationPAPB", QStringLiteral("Multiplikation Potenz(A)*Potenz(B) (A,B quadratisch)"), &TMatrixTab::MultiplikationPAPBClick);
    GaussverfahrenfuerA = eintrag(berechnungen, "GaussverfahrenfuerA", QStringLiteral("Gaußverfahren für A (Rang von A)"), &TMatrixTab::GaussverfahrenfuerAClick);
    DeterminantevonA = eintrag(berechnungen, "DeterminantevonA", QStringLiteral("Determinante (Rang) von A (A quadratisch)"), &TMatrixTab::DeterminantevonAClick);
    TransponierteMatrix = eintrag(berechnungen, "TransponierteMatrix", QStringLiteral("Transponierte Matrix"), &TMatrixTab::TransponierteMatrixClick);
    AdjungierteMatrix = eintrag(berechnungen, "AdjungierteMatrix", QStringLiteral("Adjungierte Matrix"), &TMatrixTab::AdjungierteMatrixClick);

    LoesungvonAxvCramer = eintrag(lgs, "LoesungvonAxvCramer", QStringLiteral("Lösung x von A*x=v (A quadratisch) - Cramersche Regel"), &TMatrixTab::LoesungvonAxvCramerClick);
    LoesungvonAxvGauss = eintrag(lgs, "LoesungvonAxvGauss", QStringLiteral("Lösung x von A*x=v - Gaußverfahren"), &TMatrixTab::LoesungvonAxvGaussClick);
    LoesungxvonPAxvCramer = eintrag(lgs, "LoesungxvonPAxvCramer", QStringLiteral("Lösung x von Potenz(A)*x=v (A quadratisch) - Cramersche Regel"), &TMatrixTab::LoesungxvonPAxvCramerClick);
    LoesungxvonPAxvGauss = eintrag(lgs, "LoesungxvonPAxvGauss", QStringLiteral("Lösung x von Potenz(A)*x=v (A quadratisch) - Gaußverfahren"), &TMatrixTab::LoesungxvonPAxvGaussClick);
    LoesungxvonAxvInvers = eintrag(lgs, "LoesungxvonAxvInvers", QStringLiteral("Lösung x von A*x=v (A quadratisch) - Inversenbildung"), &TMatrixTab::LoesungxvonAxvInversClick);

    StationaereVerteilung = eintrag(stochastisch, "StationaereVerteilung", QStringLiteral("Stationäre Verteilung einer spaltenstochastischen Matrix"), &TMatrixTab::StationaereVerteilungClick);
    StationaereVerteilungmitAnfang = eintrag(stochastisch, "StationaereVerteilungmitAnfang", QStringLiteral("Stationäre Verteilung einer spaltenstochastischen Matrix (mit Anfangsverteilung)"), &TMatrixTab::StationaereVerteilungmitAnfangClick);
    GrenzmatrixStochastisch = eintrag(stochastisch, "GrenzmatrixStochastisch", QStringLiteral("Grenzmatrix einer spaltenstochastischen Matrix"), &TMatrixTab::GrenzmatrixStochastischClick);
    Generationen = eintrag(stochastisch, "Generationen", QStringLiteral("Generationen (vorher/nachher)"), &TMatrixTab::GenerationenClick);
    RegulaereMarkowKette = eintrag(stochastisch, "RegulaereMarkowKette", QStringLiteral("Reguläre Markow-Kette"), &TMatrixTab::RegulaereMarkowKetteClick);

    NettoOutput = eintrag(verflechtung, "NettoOutput", QStringLiteral("Netto-Output"), &TMatrixTab::NettoOutputClick);
    BruttoOutput = eintrag(verflechtung, "BruttoOutput", QStringLiteral("Brutto-Output"), &TMatrixTab::BruttoOutputClick);
}

void TMatrixTab::anschliessen()
{
    // Connects the buttons to their handlers. This must run once only, as a second run would make
    // a click act twice.
    beimKlick(BitBtnMatrixBerechne, &TMatrixTab::BitBtnMatrixBerechneClick);
    beimKlick(BitBtnMatrixDemo, &TMatrixTab::BitBtnMatrixDemoClick);
    beimKlick(BitBtnProbeMatrix, &TMatrixTab::BitBtnProbeMatrixClick);
    beimKlick(BitBtnInterpretation, &TMatrixTab::BitBtnInterpretationClick);
    beimKlick(BitBtnLoeschenMatrix1, &TMatrixTab::BitBtnLoeschenMatrix1Click);
    beimKlick(BitBtnLoeschenMatrix2, &TMatrixTab::BitBtnLoeschenMatrix2Click);
    beimKlick(BitBtnLoeschenEingabeVektorRN, &TMatrixTab::BitBtnLoeschenEingabeVektorRNClick);
    beimKlick(BitBtnErgebnisVektorLoeschen, &TMatrixTab::BitBtnErgebnisVektorLoeschenClick);
    beimKlick(BitBtnLoeschenMatrixErgebnis, &TMatrixTab::BitBtnLoeschenMatrixErgebnisClick);
    beimKlick(BitBtnZufallsmatrix1, &TMatrixTab::BitBtnZufallsmatrix1Click);
    beimKlick(BitBtnZufallsmatrix2, &TMatrixTab::BitBtnZufallsmatrix2Click);
    beimKlick(BitBtnGaussInteraktivZurueck, &TMatrixTab::BitBtnGaussInteraktivZurueckClick);
    // The copy for the step back has the size of the matrix it was taken
    // from: once grid 1 has another size it would be written in part only.
    QAbstractItemModel* gitter1 = StringGridMatrix1->model();
    // The four signals have the same parameter types, so one loop can connect them all. The button
    // is the context object, which ends the connection if the button is deleted. A change from 3
    // to 4 rows, for instance, arrives as rowsInserted and disables the step back.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                        &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(gitter1, signal, BitBtnGaussInteraktivZurueck, [this] { BitBtnGaussInteraktivZurueck->setEnabled(false); });
    // The lambda swallows the checked state that clicked sends along, since the handler takes no
    // argument.
    connect(SpeedButtonMatrixSpeichern, &QToolButton::clicked, this, [this] { MatrixspeichernClick(); });
    connect(SpeedButtonMatrixOeffnen, &QToolButton::clicked, this, [this] { MatrixoeffnenClick(); });

    // The operations of the interactive method are clicked on their edits.
    const auto feldKlick = [this](QLineEdit* e, void (TMatrixTab::*handler)()) {
        // The filter is not stored anywhere: its constructor hands it to the edit, which owns it
        // from then on.
        new TKlickFilter(e, [this, handler] { (this->*handler)(); });
    };
    feldKlick(EditGaussInteraktivMul, &TMatrixTab::EditGaussInteraktivMulClick);
    feldKlick(EditGaussInteraktivDiv, &TMatrixTab::EditGaussInteraktivDivClick);
    feldKlick(EditGaussInteraktivAdd, &TMatrixTab::EditGaussInteraktivAddClick);
    feldKlick(EditGaussInteraktivSub, &TMatrixTab::EditGaussInteraktivSubClick);
    feldKlick(EditGaussInteraktivTausch, &TMatrixTab::EditGaussInteraktivTauschClick);

    // Set after aufbauen has finished, so these handlers are not called while the widgets they
    // touch are still being created.
    SpinEditMatrix1Zeilen->onChange = [this] { SpinEditMatrix1ZeilenChange(); };
    SpinEditMatrix1Spalten->onChange = [this] { SpinEditMatrix1SpaltenChange(); };
    SpinEditMatrix2Spalten->onChange = [this] { SpinEditMatrix2SpaltenChange(); };

    // Typing into the first matrix makes the state names of a handed-over
    // graph meaningless.
    connect(StringGridMatrix1, &QTableWidget::cellChanged, this, [this](int row, int col) {
        if (row >= 1 && col >= 1)
            zeileGeaendert();
    });

    for (TStringGrid* g : {StringGridMatrix1, StringGridMatrix2, StringGridEingabeVektorRN, StringGridErgebnisVektorRN,
                           StringGridErgebnisMatrix, StringGridLoesungGaussGeradeR2, StringGridLoesungGaussGeradeR3,
                           StringGridLoesungGaussEbene})
        umgebung.gitterAnschliessen(g, TTabUmgebung::TGitterFarbe::koepfe, true);
}

void TMatrixTab::zeileGeaendert()
{
    // The signal also fires when the program itself writes cells. While a graph is being handed
    // over the flag is set and the names survive; after any other change they are emptied and
    // calcMarkow prints bare numbers.
    if (!uebernahmeLaeuft)
        knotenNamen.fill(std::string());
}

// ---- Arranging and clearing ----

void TMatrixTab::tabSheetMatrixAktivieren()
{
    // Builds the content if necessary before the page is activated and before its buttons are used
    // further down.
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    // The two actions are created by menueFuellen, and a tab whose menu was not filled has none.
    // The buttons below come with the content and need no such test.
    for (QAction* a : {Matrixspeichern, Matrixoeffnen})
        if (a)
            a->setEnabled(true);
    SpeedButtonMatrixSpeichern->setEnabled(true);
    SpeedButtonMatrixOeffnen->setEnabled(true);
    ObjekteMatrixEntfernenUndLoeschen();
}

void TMatrixTab::quadratischeMatrixInit()
{
    // The rows follow the columns, not the reverse. A 3 x 2 matrix, a grid of 4 rows and 3
    // columns, becomes 2 x 2 and loses its last row.
    StringGridMatrix1->setRowCount(StringGridMatrix1->colCount());
    // The spin edit counts without the heading row, and is brought in line even while it is hidden
    // so that it is right when a later task shows it.
    SpinEditMatrix1Zeilen->setValue(StringGridMatrix1->rowCount() - 1);
    GroupBoxMatrix1->setTitle(berechnungMatrix == TBerechnungMatrix::berechnePotenzMalPotenz
                                  ? QStringLiteral("Eingabe 1. Matrix")
                                  : QStringLiteral("Eingabe Matrix"));
}

void TMatrixTab::vektorenInit(bool gauss)
{
    // For a system A*x = v the vector v has one entry per row of A and x one per column; for the
    // product A*v it is the other way round. With a 2 x 3 matrix a system takes 2 entries for v
    // and 3 for x, the product 3 for v and 2 for x. For a square matrix both give the same sizes.
    if (gauss) {
        StringGridEingabeVektorRN->setRowCount(StringGridMatrix1->rowCount());
        StringGridErgebnisVektorRN->setRowCount(StringGridMatrix1->colCount());
    } else {
        StringGridEingabeVektorRN->setRowCount(StringGridMatrix1->colCount());
        StringGridErgebnisVektorRN->setRowCount(StringGridMatrix1->rowCount());
    }
    GroupBoxEingabeVektorRN->setVisible(true);
    GroupBoxErgebnisVektorRN->setVisible(true);
}

void TMatrixTab::stringGridMatrixInit(TStringGrid* sGrid)
{
    // The vector grids are headed with their letter, the matrix grids with column numbers. The row
    // numbers below are common to both kinds.
    if (sGrid == StringGridEingabeVektorRN)
        sGrid->setCells(1, 0, QStringLiteral("v"));
    else if (sGrid == StringGridErgebnisVektorRN)
        sGrid->setCells(1, 0, QStringLiteral("x"));
    else
        for (int c = 1; c < sGrid->colCount(); ++c)
            sGrid->setCells(c, 0, zahlText(c));
    for (int r = 1; r < sGrid->rowCount(); ++r)
        sGrid->setCells(0, r, zahlText(r));
    // These three tasks work on the augmented matrix, whose last column is the right-hand side and
    // not a column of A.
    const bool gauss = berechnungMatrix == TBerechnungMatrix::berechneGaussAv ||
                       berechnungMatrix == TBerechnungMatrix::berechneGaussAvInteraktiv ||
                       berechnungMatrix == TBerechnungMatrix::berechneDiagonalverfahren;
    // Has to follow the numbering loop, which has just put a number into this cell.
    if (gauss && sGrid == StringGridMatrix1)
        sGrid->setCells(sGrid->colCount() - 1, 0, QStringLiteral("Vekt. v"));
    if (gauss && sGrid == StringGridErgebnisMatrix)
        sGrid->setCells(sGrid->colCount() - 1, 0, QStringLiteral("Vekt. x"));
}

void TMatrixTab::alleStringGridMatrixInit()
{
    // Headings depend on both the grid sizes and the task, so they have to be renewed after either
    // has changed. Cells added by a resize have no heading yet, and a former last column may still
    // read "Vekt. v".
    for (TStringGrid* g : {StringGridMatrix1, StringGridMatrix2, StringGridErgebnisMatrix, StringGridEingabeVektorRN,
                           StringGridErgebnisVektorRN})
        stringGridMatrixInit(g);
}

void TMatrixTab::objekteMatrixLoeschen()
{
    // Only results are cleared. The input grids keep their numbers, so a user can run several
    // tasks on the same matrix.
    datenLeeren(StringGridErgebnisMatrix);
    datenLeeren(StringGridErgebnisVektorRN);
    LabeledEditDeterminante->setText(QString());
    EditMatrixErgebnis->clear();
    EditMatrixErgebnis2->clear();
    LabeledEditRang->setText(QString());
    LabeledEditRang2->setText(QString());
    for (QPlainTextEdit* m : {MemoMatrix, MemoVektor, MemoMarkowAusgabe, MemoGeometrischeInterpretation})
        m->clear();
    // A tab just being built has computed nothing; the other tabs keep
    // their solutions.
    if (!imAufbau())
        umgebung.alleRegelListenLoeschen();
}

void TMatrixTab::ObjekteMatrixEntfernenUndLoeschen()
{
    // The element type is spelled out because the pointers are of different widget classes, from
    // which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxMatrix1, LabelSpinEditMatrix1Zeilen, SpinEditMatrix1Zeilen, LabelSpinEditMatrix1Spalten,
             SpinEditMatrix1Spalten, SpinEditPotenz, SpinEditPotenz2, LabelPotenz, LabelPotenz2,
             GroupBoxGenerationen, GroupBoxMatrix2, GroupBoxMarkow, GroupBoxStochastischeMatrizen,
             SpinEditMatrix2Spalten, LabelSpinEditMatrix2Spalten, GroupBoxEingabeVektorRN, GroupBoxMatrixErgebnis,
             GroupBoxErgebnisVektorRN, GroupBoxLoesungGaussgeradeR2, GroupBoxLoesungGaussGeradeR3,
             GroupBoxLoesungGaussEbene, GroupBoxRangDeterminante, GroupBoxRang, MemoVektor,
             GroupBoxGeometrischeInterpretation, GroupBoxGaussInteraktiv})
        w->setVisible(false);
    // Restores the sizes for the product tasks: the second matrix and the vector need as many rows
    // as the first matrix has columns. A task that needs other sizes sets them afterwards.
    StringGridMatrix2->setRowCount(StringGridMatrix1->colCount());
    StringGridEingabeVektorRN->setRowCount(StringGridMatrix1->colCount());
    objekteMatrixLoeschen();
}

void TMatrixTab::ergebnisWieA()
{
    // Copies the current size of grid 1, so it must be called after the task has given that grid
    // its final shape.
    StringGridErgebnisMatrix->setColCount(StringGridMatrix1->colCount());
    StringGridErgebnisMatrix->setRowCount(StringGridMatrix1->rowCount());
}

// Gives grid 1 the shape of a square matrix with one more column for v. With 3 rows the grid has
// rowCount 4 and gets colCount 5, which is 4 columns of numbers.
void TMatrixTab::augmentiertQuadratisch()
{
    LabelSpinEditMatrix1Spalten->setText(QStringLiteral("Anzahl Spalten (3 bis 9)"));
    // The smallest case is 2 rows, which needs 2 + 1 columns.
    SpinEditMatrix1Spalten->setMinValue(3);
    // With the largest number of rows the extra column would exceed the limit. If the maximum is
    // 9, a matrix of 9 rows is cut to 8, which leaves 9 columns including v.
    if (StringGridMatrix1->rowCount() - 1 >= SpinEditMatrix1Zeilen->maxValue()) {
        StringGridMatrix1->setRowCount(StringGridMatrix1->rowCount() - 1);
        SpinEditMatrix1Zeilen->setValue(StringGridMatrix1->rowCount() - 1);
    }
    GroupBoxMatrix1->setTitle(QStringLiteral("Eingabe Matrix"));
    StringGridMatrix1->setColCount(StringGridMatrix1->rowCount() + 1);
    SpinEditMatrix1Spalten->setValue(StringGridMatrix1->colCount() - 1);
}

void TMatrixTab::aktivierenMatrix()
{
    using B = TBerechnungMatrix;
    // Starts from a state in which the task-specific widgets are hidden, so the cases below only
    // have to show what they need and nothing of the previous task remains.
    tabSheetMatrixAktivieren();
    GroupBoxMatrix1->setVisible(true);
    LabelSpinEditMatrix1Spalten->setVisible(true);
    LabelSpinEditMatrix1Spalten->setText(QStringLiteral("Anzahl Spalten (2 bis 9)"));
    SpinEditMatrix1Spalten->setVisible(true);
    // Takes back the minimum of 3 and the label that augmentiertQuadratisch may have set for an
    // earlier task. The same method sets them again if this task needs them.
    SpinEditMatrix1Spalten->setMinValue(2);
    BitBtnMatrixBerechne->setVisible(berechnungMatrix != B::berechneGaussAvInteraktiv);
    BitBtnMatrixBerechne->setEnabled(true);
    // The check button is enabled but hidden: inhaltErstellen had disabled it, and
    // calcInverseMatrix and calcAdjungiert make it visible once they have a result.
    BitBtnProbeMatrix->setVisible(false);
    BitBtnProbeMatrix->setEnabled(true);
    BitBtnInterpretation->setEnabled(true);
    BitBtnMatrixDemo->setVisible(false);

    // The row count is offered only where it is independent. For square and augmented matrices it
    // follows from the columns or the other way round, so the control stays hidden.
    const auto zeilen = [this] {
        LabelSpinEditMatrix1Zeilen->setVisible(true);
        SpinEditMatrix1Zeilen->setVisible(true);
    };
    // Uses the size grid 1 has at this moment. The cases therefore call it after quadratisch or
    // augmentiertQuadratisch, otherwise the result grid would keep the old shape.
    const auto ergebnis = [this] {
        ergebnisWieA();
        GroupBoxMatrixErgebnis->setVisible(true);
    };
    const auto potenz = [this] {
        SpinEditPotenz->setVisible(true);
        // Negative exponents stand for powers of the inverse. The minimum is set each time because
        // the generations task uses the same spin edit with 1.
        SpinEditPotenz->setMinValue(-1000);
        LabelPotenz->setVisible(true);
        LabelPotenz->setText(QStringLiteral("Potenz (-1000 bis 1000)"));
    };
    const auto demo = [this] {
        BitBtnMatrixDemo->setVisible(true);
        BitBtnMatrixDemo->setEnabled(true);
    };
    const auto quadratisch = [this] { quadratischeMatrixInit(); };

    switch (berechnungMatrix) {
    case B::berechneMatrixMalMatrix:
        zeilen();
        GroupBoxMatrix1->setTitle(QStringLiteral("Eingabe 1. Matrix"));
        GroupBoxMatrix2->setVisible(true);
        SpinEditMatrix2Spalten->setVisible(true);
        LabelSpinEditMatrix2Spalten->setVisible(true);
        // The inner sizes are tied together here: the second matrix gets as many rows as the first
        // has columns. The result takes its rows from the first matrix and its columns from the
        // second.
        StringGridMatrix2->setRowCount(StringGridMatrix1->colCount());
        StringGridErgebnisMatrix->setRowCount(StringGridMatrix1->rowCount());
        StringGridErgebnisMatrix->setColCount(StringGridMatrix2->colCount());
        GroupBoxMatrixErgebnis->setVisible(true);
        demo();
        break;
    case B::berechneMatrixMalVektor:
        zeilen();
        GroupBoxMatrix1->setTitle(QStringLiteral("Eingabe Matrix"));
        // The false selects the sizes of a product: v has an entry for each column of A and the
        // result one for each row.
        vektorenInit(false);
        MemoVektor->setVisible(true);
        demo();
        break;
    case B::berechneGaussAv:
    case B::berechneDiagonalverfahren:
        // Comes before ergebnis so that the result grid also gets the extra column for the
        // right-hand side.
        augmentiertQuadratisch();
        demo();
        ergebnis();
        break;
    case B::berechneGaussAvInteraktiv:
        // No result grid and no demonstration button are shown, because this method works in the
        // input grid itself.
        GroupBoxGaussInteraktiv->setVisible(true);
        augmentiertQuadratisch();
        break;
    case B::berechneInverseMatrix:
        quadratisch();
        demo();
        ergebnis();
        break;
    case B::berechnePotenz:
        quadratisch();
        ergebnis();
        potenz();
        break;
    case B::berechnePotenzMalPotenz:
        quadratisch();
        ergebnis();
        potenz();
        SpinEditPotenz2->setVisible(true);
        LabelPotenz2->setVisible(true);
        GroupBoxMatrix2->setVisible(true);
        // Both matrices must be square and of equal size, so grid 2 takes over rows and columns
        // from grid 1, which quadratisch has just made square.
        StringGridMatrix2->setRowCount(StringGridMatrix1->rowCount());
        StringGridMatrix2->setColCount(StringGridMatrix1->colCount());
        GroupBoxMatrixErgebnis->setVisible(true);
        break;
    case B::berechneXVektorCramer:
    case B::berechneXVektorInvers:
        quadratisch();
        vektorenInit(true);
        break;
    case B::berechneXVektorGauss:
        zeilen();
        GroupBoxMatrix1->setTitle(QStringLiteral("EingabeMatrix"));
        // This system need not be square, so the true matters here: v follows the rows of A and x
        // its columns.
        vektorenInit(true);
        break;
    case B::berechneGaussverfahren:
        zeilen();
        GroupBoxMatrix1->setTitle(QStringLiteral("Eingabe Matrix"));
        GroupBoxRang->setVisible(true);
        ergebnis();
        break;
    case B::berechneDeterminante:
        quadratisch();
        GroupBoxRangDeterminante->setVisible(true);
        break;
    case B::berechnePotenzMalVektor:
    case B::berechnePotenzXVektorCramer:
    // The power of a square matrix is square again, so the vector sizes taken from A are also
    // right for Potenz(A), both for the product and for the systems.
    case B::berechnePotenzXVektorGauss:
        quadratisch();
        vektorenInit(true);
        potenz();
        break;
    case B::berechneTransponiert:
        zeilen();
        ergebnis();
        break;
    case B::berechneAdjungiert:
        quadratisch();
        ergebnis();
        break;
    case B::berechneStationaer:
        quadratisch();
        // There is no input vector in this task, so the result vector is sized and shown by itself
        // and not through vektorenInit.
        StringGridErgebnisVektorRN->setRowCount(StringGridMatrix1->rowCount());
        GroupBoxErgebnisVektorRN->setVisible(true);
        GroupBoxStochastischeMatrizen->setVisible(true);
        break;
    case B::berechneStationaerMitAnfang:
        quadratisch();
        vektorenInit(true);
        GroupBoxStochastischeMatrizen->setVisible(true);
        break;
    case B::berechneGrenzMatrix:
        quadratisch();
        ergebnis();
        GroupBoxStochastischeMatrizen->setVisible(true);
        break;
    case B::berechneGenerationen:
        GroupBoxGenerationen->setVisible(true);
        quadratisch();
        vektorenInit(true);
        SpinEditPotenz->setVisible(true);
        // The count starts at 1, because the direction in time comes from the radio button and
        // calcGenerationen puts in the minus sign itself.
        SpinEditPotenz->setMinValue(1);
        LabelPotenz->setVisible(true);
        LabelPotenz->setText(QStringLiteral("Generationen (1 bis 1000)"));
        GroupBoxStochastischeMatrizen->setVisible(true);
        break;
    case B::berechneMarkow:
        quadratisch();
        // The answers of this task are sentences in a memo, so neither a result grid nor a vector
        // is shown.
        GroupBoxMarkow->setVisible(true);
        GroupBoxStochastischeMatrizen->setVisible(true);
        break;
    case B::berechneNetto:
    case B::berechneBrutto:
        quadratisch();
        vektorenInit(true);
        break;
    case B::keineBerechnungMatrix:
        break;
    }
    // The headings come after the switch, when the grids have their final sizes and their last
    // columns are known.
    alleStringGridMatrixInit();
    objekteMatrixLoeschen();
    StringGridMatrix1->setFocus();
}

void TMatrixTab::memoZeilen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    // Appends without clearing, so that calcMarkow can build up its report with several calls. A
    // caller that wants an empty memo clears it first. Afterwards the memo is moved back to its
    // beginning.
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(memo, qText(z));
    memoAnfangZeigen(memo);
}

void TMatrixTab::geradeR2Ausgeben(const TVektorR2& ort, const TVektorR2& richtung)
{
    TMatrixStringGitter g(StringGridLoesungGaussGeradeR2);
    // Point and direction become the columns, the coordinates the rows. The point (1, 2) with the
    // direction (3, 4) gives the rows (1, 3) and (2, 4), which match the headings set in
    // inhaltErstellen.
    matrixMethodenObjekt->matrixToStringGrid({{ort.x, richtung.x}, {ort.y, richtung.y}}, g);
}

void TMatrixTab::geradeR3Ausgeben(const TGeradeR3& g)
{
    TMatrixStringGitter gitter(StringGridLoesungGaussGeradeR3);
    const TVektorR3& o = g.ortsVektor;
    const TVektorR3& r = g.richtungsVektor;
    // The same layout with a third row for z.
    matrixMethodenObjekt->matrixToStringGrid({{o.x, r.x}, {o.y, r.y}, {o.z, r.z}}, gitter);
}

void TMatrixTab::ebeneR3Ausgeben(const TEbeneR3& e)
{
    TMatrixStringGitter gitter(StringGridLoesungGaussEbene);
    const TVektorR3& o = e.ortsVektor;
    const TVektorR3& u = e.richtungsVektor1;
    const TVektorR3& v = e.richtungsVektor2;
    // A plane takes three columns: the point first, then its two directions in the order of the
    // headings "Richt1" and "Richt2".
    matrixMethodenObjekt->matrixToStringGrid({{o.x, u.x, v.x}, {o.y, u.y, v.y}, {o.z, u.z, v.z}}, gitter);
}
