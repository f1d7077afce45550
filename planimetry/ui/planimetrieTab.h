#pragma once

#include "planimetry/planimetrieUnit.h"
#include "planimetry/ui/dreieckSkizze.h"

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TListe;
class TStringGrid;

// Lets the calculators read and write one of the tab's string grids.
class TStringGridGitter : public TPlanimetrieGitter {
public:
    TStringGrid* grid = nullptr;

    int rowCount() const override;
    void setRowCount(int n) override;
    std::string cells(int col, int row) const override;
    void setCells(int col, int row, const std::string& text) override;
};

// The planimetry tab as the tab-wide operations and the figure tasks see
// it: the controls (owned by the main window, which fills in the pointers
// once) and the few operations of the main window they call. Arranges the
// tab for a figure, labels its grids, hides and clears it.
class TPlanimetrieTab {
public:
    // Triangle input and its drawing options.
    QGroupBox* GroupBoxDreiecksEingabe = nullptr;
    TStringGrid* stringgridDreiecksEingabe = nullptr;
    QGroupBox* GroupBoxDreieckZeichnen = nullptr;
    QCheckBox* CheckBoxDreieckUmkreis = nullptr;
    QCheckBox* CheckBoxDreieckInkreis = nullptr;
    QCheckBox* CheckBoxDreieckMittelsenkrechte = nullptr;
    QCheckBox* CheckBoxDreieckSeitenhalbierende = nullptr;
    QCheckBox* CheckBoxDreieckWinkelhalbierende = nullptr;
    QCheckBox* CheckBoxDreieckHoehen = nullptr;
    QCheckBox* CheckBoxDreieckSchwerpunkt = nullptr;
    // Quadrilateral and regular n-gon inputs.
    QGroupBox* GroupBoxVierecksEingabe = nullptr;
    TStringGrid* StringGridVierecksEingabe = nullptr;
    QPlainTextEdit* MemoVierecksEingabe = nullptr;
    QGroupBox* GroupBoxnEcksEingabe = nullptr;
    TStringGrid* StringGridNEcksEingabe = nullptr;
    QPlainTextEdit* MemoNEcksEingabe = nullptr;
    // Circle-family input and the drawing options of each of its figures.
    QGroupBox* GroupBoxKreisEllipseEingabe = nullptr;
    TStringGrid* StringGridKreisEllipseEingabe = nullptr;
    QPlainTextEdit* MemoKreisteileEingabe = nullptr;
    QGroupBox* GroupBoxKreisZeichnen = nullptr;
    QGroupBox* GroupBoxKreisRingZeichnen = nullptr;
    QGroupBox* GroupBoxKreissektorZeichnen = nullptr;
    QGroupBox* GroupBoxKreissegmentZeichnen = nullptr;
    QGroupBox* GroupBoxKreisZoneZeichnen = nullptr;
    QGroupBox* GroupBoxEllipseZeichnen = nullptr;
    // Outputs.
    QGroupBox* GroupBoxPlanimetrieAusgabe = nullptr;
    TStringGrid* StringGridplanimetrieAusgabe = nullptr;
    QLabel* LabelplanimetrieAusgabe = nullptr;
    QPlainTextEdit* MemoplanimetrieAusgabe = nullptr;
    QPlainTextEdit* MemoPlanimetrieLoesungsweg = nullptr;
    QPushButton* BitBtnPlanimetrieBerechne = nullptr;
    QPushButton* BitBtnPlanimetrieZeichne = nullptr;
    QPushButton* BitBtnPlanimetrieLoesungsweg = nullptr;

    // The main window's operations: show the tab (it ends by hiding and
    // clearing it), empty every worked solution of the program, write a
    // worked solution into a memo.
    std::function<void()> tabsheetPlanimetrieAktivieren;
    std::function<void()> alleRegelListenLoeschen;
    std::function<void(QPlainTextEdit*, TListe&)> loesungsWegAusgabe;

    // Shows the tab arranged for the figure: its input group and drawing
    // options, the labelled output grid, the captions and hint lines.
    void aktivierenplanimetrie(TBerechnungPlanimetrie figur);
    // Labels the figure's input grid and the output grid.
    void StringGridplanimetrieInit(TBerechnungPlanimetrie figur);
    // Hides every figure group and the outputs, then empties the outputs.
    void objekteplanimetrieEntFernenUndLoeschen();
    // Empties the output grid's values, both output memos and every
    // worked solution of the program. The input grids keep their values.
    void objekteplanimetrieLoeschen();

    // The tab's grids as the calculators see them (valid while this
    // object lives).
    TPlanimetrieGitterSatz gitterSatz();
    // The output grid alone.
    TPlanimetrieGitter& ausgabeGitter();
    // The triangle's drawing options as ticked.
    TDreieckZeichenAuswahl dreieckZeichenAuswahl() const;
    // Appends lines to MemoplanimetrieAusgabe.
    void ausgabeMemoAnfuegen(const std::vector<std::string>& zeilen);
    // Writes the worked solution into MemoPlanimetrieLoesungsweg.
    void loesungswegZeigen(TListe& regelListe);

private:
    QGroupBox* gruppeNamens(const std::string& name) const;

    TStringGridGitter dreiecksGitter;
    TStringGridGitter vierecksGitter;
    TStringGridGitter nEcksGitter;
    TStringGridGitter kreisEllipseGitter;
    TStringGridGitter ausgabeGitterAdapter;
};
