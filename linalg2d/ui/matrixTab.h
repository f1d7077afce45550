#pragma once

// The matrix tab ("Tab Matrizen"): products, powers, linear systems (Gauss,
// Cramer, inverse), determinant, transpose, adjugate, rank, Markov chains
// and input-output models, with step-by-step demonstrations, the
// interactive Gauss method, random matrices, the check of an inverse and
// the matrix files.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Matrizen". A menu item
// chooses the task and arranges the tab for it; "Berechne" runs the task of
// the task holder; "Demonstration" runs it step by step ("Weiter" releases
// the next step, "Beenden" on the compute button ends it). The matrix
// engine, the controller and the task holder are handed in by whoever puts
// the windows together; the main window's shared operations are reached
// through TTabUmgebung.

#include "core/datenDateien.h"
#include "core/ui/tabUmgebung.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/ui/matrixStringGitter.h"
#include "platform/ui/aufgabenSeite.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCalculator2Matrix;
class TLabeledEdit;
class TSpinEdit;
class TStringGrid;
struct TEbeneR3;
struct TGeradeR3;

class TMatrixTab : public TAufgabenSeite {
    Q_OBJECT
public:
    explicit TMatrixTab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TMatrixTab() override;

    // ---- What the tab works with (not owned) ----
    void bereicheSetzen(TMatrizenRechnung* rechnung, TMatrixMethoden* methoden);
    void aufgabenSetzen(TCalculator2Matrix* a) { aufgaben = a; }
    TMatrizenRechnung& rechnung() { return *matrizenRechnung; }
    TMatrixMethoden& methoden() { return *matrixMethodenObjekt; }

    // Chooses the file for a save (speichern) or an open dialog of the
    // matrix files; nullopt when cancelled. The system's own dialogs by
    // default; tests put in their own choice.
    std::function<std::optional<std::string>(bool speichern)> dateiWahl;

    // The coefficients a, b, c of two lines a x + b y = c, one row per line,
    // as the cells of the grids hold them.
    using TZweiGeraden = std::array<std::array<QString, 3>, 2>;
    // Hands a 2x2 system to the plane-geometry tab as two lines in
    // coordinate form and shows that tab; set by whoever puts the windows
    // together. Without it "Übertragen" says that the transfer is not
    // available.
    std::function<void(const TZweiGeraden& geraden)> zweiGeradenUebertragen;
    // The coefficients a, b, c, d of three planes a x + b y + c z = d.
    using TDreiEbenen = std::array<std::array<QString, 4>, 3>;
    // Hands a 3x3 system to the space-geometry tab as three planes in
    // coordinate form and shows that tab; set by whoever puts the windows
    // together. Without it "Übertragen" says that the transfer is not
    // available.
    std::function<void(const TDreiEbenen& ebenen)> dreiEbenenUebertragen;

    // The task chosen by the menu; keineBerechnungMatrix until then.
    TBerechnungMatrix berechnungMatrix = TBerechnungMatrix::keineBerechnungMatrix;

    // The names of the states (1 to 9) of the transition graph last handed
    // over by the graph editor; empty texts otherwise. They are forgotten as
    // soon as the first matrix changes in any other way.
    std::array<std::string, 10> knotenNamen;

    // Adds the task items and the file items to the main window's menu.
    void menueFuellen(QMenu* menue);

    // ---- Controls ----
    QAction* Matrixspeichern = nullptr;
    QAction* Matrixoeffnen = nullptr;
    QAction* MultiplikationAB = nullptr;
    QAction* PotenzvonA = nullptr;
    QAction* MultiplikationAv = nullptr;
    QAction* MultiplikationPAv = nullptr;
    QAction* MultiplikationPAPB = nullptr;
    QAction* LoesungvonAxvCramer = nullptr;
    QAction* LoesungvonAxvGauss = nullptr;
    QAction* LoesungxvonPAxvCramer = nullptr;
    QAction* LoesungxvonPAxvGauss = nullptr;
    QAction* LoesungxvonAxvInvers = nullptr;
    QAction* GaussverfahrenfuerA = nullptr;
    QAction* Gaussverfahreninteraktiv = nullptr;
    QAction* GaussverfahrenAV = nullptr;
    QAction* Diagonalverfahren = nullptr;
    QAction* InversevonA = nullptr;
    QAction* DeterminantevonA = nullptr;
    QAction* StationaereVerteilung = nullptr;
    QAction* StationaereVerteilungmitAnfang = nullptr;
    QAction* GrenzmatrixStochastisch = nullptr;
    QAction* Generationen = nullptr;
    QAction* RegulaereMarkowKette = nullptr;
    QAction* TransponierteMatrix = nullptr;
    QAction* AdjungierteMatrix = nullptr;
    QAction* NettoOutput = nullptr;
    QAction* BruttoOutput = nullptr;

    QLabel* LabelMatrixMenue = nullptr;
    QToolButton* SpeedButtonMatrixSpeichern = nullptr;
    QToolButton* SpeedButtonMatrixOeffnen = nullptr;
    QPushButton* BitBtnMatrixBerechne = nullptr;
    QPushButton* BitBtnMatrixDemo = nullptr;

    // First matrix A (the augmented matrix of the Gauss tasks).
    QGroupBox* GroupBoxMatrix1 = nullptr;
    TStringGrid* StringGridMatrix1 = nullptr;
    QLabel* LabelSpinEditMatrix1Zeilen = nullptr;
    TSpinEdit* SpinEditMatrix1Zeilen = nullptr;
    QLabel* LabelSpinEditMatrix1Spalten = nullptr;
    TSpinEdit* SpinEditMatrix1Spalten = nullptr;
    QLabel* LabelPotenz = nullptr;
    TSpinEdit* SpinEditPotenz = nullptr;
    QPushButton* BitBtnZufallsmatrix1 = nullptr;
    QPushButton* BitBtnLoeschenMatrix1 = nullptr;
    QGroupBox* GroupBoxGenerationen = nullptr;
    QRadioButton* RadioButtonGenerationenVor = nullptr;
    QRadioButton* RadioButtonGenerationenNach = nullptr;
    // Second matrix B.
    QGroupBox* GroupBoxMatrix2 = nullptr;
    TStringGrid* StringGridMatrix2 = nullptr;
    QLabel* LabelSpinEditMatrix2Spalten = nullptr;
    TSpinEdit* SpinEditMatrix2Spalten = nullptr;
    QLabel* LabelPotenz2 = nullptr;
    TSpinEdit* SpinEditPotenz2 = nullptr;
    QPushButton* BitBtnZufallsmatrix2 = nullptr;
    QPushButton* BitBtnLoeschenMatrix2 = nullptr;
    // Input vector v.
    QGroupBox* GroupBoxEingabeVektorRN = nullptr;
    TStringGrid* StringGridEingabeVektorRN = nullptr;
    QPushButton* BitBtnLoeschenEingabeVektorRN = nullptr;
    // Result vector x with the result edits and the solution groups.
    QGroupBox* GroupBoxErgebnisVektorRN = nullptr;
    TStringGrid* StringGridErgebnisVektorRN = nullptr;
    QPushButton* BitBtnErgebnisVektorLoeschen = nullptr;
    QLineEdit* EditMatrixErgebnis = nullptr;
    QLineEdit* EditMatrixErgebnis2 = nullptr;
    QPlainTextEdit* MemoVektor = nullptr;
    QGroupBox* GroupBoxLoesungGaussgeradeR2 = nullptr;
    TStringGrid* StringGridLoesungGaussGeradeR2 = nullptr;
    QGroupBox* GroupBoxLoesungGaussGeradeR3 = nullptr;
    TStringGrid* StringGridLoesungGaussGeradeR3 = nullptr;
    QGroupBox* GroupBoxLoesungGaussEbene = nullptr;
    TStringGrid* StringGridLoesungGaussEbene = nullptr;
    // Result matrix.
    QGroupBox* GroupBoxMatrixErgebnis = nullptr;
    TStringGrid* StringGridErgebnisMatrix = nullptr;
    QPlainTextEdit* MemoMatrix = nullptr;
    QPushButton* BitBtnProbeMatrix = nullptr;
    QPushButton* BitBtnLoeschenMatrixErgebnis = nullptr;
    // Rank and determinant.
    QGroupBox* GroupBoxRangDeterminante = nullptr;
    TLabeledEdit* LabeledEditRang = nullptr;
    TLabeledEdit* LabeledEditDeterminante = nullptr;
    QGroupBox* GroupBoxRang = nullptr;
    TLabeledEdit* LabeledEditRang2 = nullptr;
    // Markov chains.
    QGroupBox* GroupBoxMarkow = nullptr;
    QPlainTextEdit* MemoMarkowAusgabe = nullptr;
    QGroupBox* GroupBoxStochastischeMatrizen = nullptr;
    QPlainTextEdit* MemoStochastischeMatrizen = nullptr;
    // Geometric interpretation of 2 x 2 and 3 x 3 systems.
    QGroupBox* GroupBoxGeometrischeInterpretation = nullptr;
    QPlainTextEdit* MemoGeometrischeInterpretation = nullptr;
    QPushButton* BitBtnInterpretation = nullptr;
    // Interactive Gauss method: clickable operations and their operands.
    QGroupBox* GroupBoxGaussInteraktiv = nullptr;
    QLineEdit* EditGaussInteraktivMul = nullptr;
    TSpinEdit* SpinEditGaussInteraktivMul = nullptr;
    QLineEdit* EditGaussInteraktivFaktor = nullptr;
    QLineEdit* EditGaussInteraktivDiv = nullptr;
    TSpinEdit* SpinEditGaussInteraktivDiv = nullptr;
    QLineEdit* EditGaussInteraktivDividend = nullptr;
    QLineEdit* EditGaussInteraktivAdd = nullptr;
    TSpinEdit* SpinEditGaussInteraktivAdd1 = nullptr;
    TSpinEdit* SpinEditGaussInteraktivAdd2 = nullptr;
    QLineEdit* EditGaussInteraktivSub = nullptr;
    TSpinEdit* SpinEditGaussInteraktivSub1 = nullptr;
    TSpinEdit* SpinEditGaussInteraktivSub2 = nullptr;
    QLineEdit* EditGaussInteraktivTausch = nullptr;
    TSpinEdit* SpinEditGaussInteraktivTausch1 = nullptr;
    TSpinEdit* SpinEditGaussInteraktivTausch2 = nullptr;
    QPushButton* BitBtnGaussInteraktivZurueck = nullptr;

    // ---- Handlers ----

    // Menu "Matrizen": each item chooses its task, arranges the tab and
    // writes the title; the Markov items also write their hint.
    void MultiplikationABClick();
    void PotenzvonAClick();
    void MultiplikationAvClick();
    void MultiplikationPAvClick();
    void MultiplikationPAPBClick();
    void LoesungvonAxvCramerClick();
    void LoesungvonAxvGaussClick();
    void LoesungxvonPAxvCramerClick();
    void LoesungxvonPAxvGaussClick();
    void LoesungxvonAxvInversClick();
    void GaussverfahrenfuerAClick();
    void GaussverfahreninteraktivClick();
    void GaussverfahrenAVClick();
    void DiagonalverfahrenClick();
    void InversevonAClick();
    void DeterminantevonAClick();
    void StationaereVerteilungClick();
    void StationaereVerteilungmitAnfangClick();
    void GrenzmatrixStochastischClick();
    void GenerationenClick();
    void RegulaereMarkowKetteClick();
    void TransponierteMatrixClick();
    void AdjungierteMatrixClick();
    void NettoOutputClick();
    void BruttoOutputClick();
    // "Matrix/Matrizen speichern" and "öffnen" (also the speed buttons).
    void MatrixspeichernClick();
    void MatrixoeffnenClick();

    // The size spin edits: grid 1's rows and columns, grid 2's columns,
    // and the grids that depend on them for the chosen task.
    void SpinEditMatrix1ZeilenChange();
    void SpinEditMatrix1SpaltenChange();
    void SpinEditMatrix2SpaltenChange();
    // The "Löschen" buttons empty their grid; "Zufallsmatrix" fills a
    // matrix with digits 0 to 9.
    void BitBtnLoeschenMatrix1Click();
    void BitBtnLoeschenMatrix2Click();
    void BitBtnLoeschenEingabeVektorRNClick();
    void BitBtnErgebnisVektorLoeschenClick();
    void BitBtnLoeschenMatrixErgebnisClick();
    void BitBtnZufallsmatrix1Click();
    void BitBtnZufallsmatrix2Click();
    // The row operations of the interactive Gauss method and the one step
    // back.
    void EditGaussInteraktivMulClick();
    void EditGaussInteraktivDivClick();
    void EditGaussInteraktivAddClick();
    void EditGaussInteraktivSubClick();
    void EditGaussInteraktivTauschClick();
    void BitBtnGaussInteraktivZurueckClick();
    // "Berechne" (while it reads "Beenden": ends the demonstration).
    void BitBtnMatrixBerechneClick();
    // "Demonstration" starts one; "Weiter" shows the step the engine waits
    // at and releases the next.
    void BitBtnMatrixDemoClick();
    // "Prüfen": the inverse (or adjugate) into B, then the task A*B.
    void BitBtnProbeMatrixClick();
    // "Übertragen": the 2 x 2 or 3 x 3 system to a geometry tab.
    void BitBtnInterpretationClick();

    // The transition matrix of the graph editor ("Verwenden"), after it has
    // chosen one of the Markov items: the cells (row by row) go into grid 1,
    // the state names into knotenNamen.
    void uebergangsMatrixUebernehmen(const TTextZeilen& matrix, const std::vector<std::string>& namen);

    // ---- Arranging and clearing the tab ----

    // Brings the tab to the front, enables its file items, hides the task
    // controls and empties the results.
    void tabSheetMatrixAktivieren();
    // Arranges the tab for berechnungMatrix.
    void aktivierenMatrix();
    void quadratischeMatrixInit();
    void vektorenInit(bool gauss);
    void stringGridMatrixInit(TStringGrid* sGrid);
    void alleStringGridMatrixInit();
    // Empties every result and every worked solution of the program.
    void objekteMatrixLoeschen();
    // Hides the task-specific controls, then empties every result.
    void ObjekteMatrixEntfernenUndLoeschen();

    // ---- What the tasks use ----
    TMatrixStringGitter gitter(TStringGrid* g) const { return TMatrixStringGitter(g); }
    // The input-error flag of the main window.
    void eingabeFehlerSetzen(bool fehler) { umgebung.eingabeFehlerSetzen(fehler); }
    void memoZeilen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen);
    // Writes a line of the plane (point and direction, x and y rows).
    void geradeR2Ausgeben(const TVektorR2& ort, const TVektorR2& richtung);
    // Writes a line of space (point and direction) and a plane of space
    // (point and two directions), x, y and z rows.
    void geradeR3Ausgeben(const TGeradeR3& g);
    void ebeneR3Ausgeben(const TEbeneR3& e);

protected:
    void inhaltErstellen() override;

private:
    void aufbauen();
    void anschliessen();
    void auswaehlen(TBerechnungMatrix b, const QString& titel, int markow);
    void augmentiertQuadratisch();
    void ergebnisWieA();
    void gaussSchritt(const std::function<bool(TMatrix& m, int zeilen)>& operation);
    // Writes the result of an interactive step into grid 1 and keeps it,
    // with its exact values, for the next step.
    void interaktivZeigen(const TMatrix& m);
    void weitererLoesungsTextGaussDemo();
    void zeileGeaendert();
    bool demoAufgabe() const;
    // Locks (or frees) what would change the inputs or the grid sizes while
    // a demonstration works on the matrices it has read.
    void eingabenSperren(bool gesperrt);
    std::optional<std::string> dateiDialog(bool speichern);

    TTabUmgebung& umgebung;
    TMatrizenRechnung* matrizenRechnung = nullptr;
    TMatrixMethoden* matrixMethodenObjekt = nullptr;
    TCalculator2Matrix* aufgaben = nullptr;
    // Set while the graph editor hands over its matrix, so the state names
    // it brings survive the change of grid 1.
    bool uebernahmeLaeuft = false;
    bool eingabenGesperrt = false;
    // The editing of grid 2 and of the input vector before the lock.
    int bearbeitungVorher[2] = {0, 0};
    // The matrix the last interactive step wrote (with its exact values)
    // and the texts it wrote; the next step goes on from the matrix while
    // grid 1 still shows those texts.
    TMatrix interaktivMatrix;
    TTextZeilen interaktivTexte;
};
