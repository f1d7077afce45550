#pragma once

// The planimetry tab ("Tab Planimetrie"): a plane figure (triangle,
// quadrilateral, regular n-gon, circle, annulus, sector, segment, zone,
// ellipse) from given quantities, with all its quantities, the second
// solution or special cases, the worked solution and a sketch on the
// drawing sheet.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Planimetrie". A menu item
// chooses the figure and arranges the tab for it; "Berechne" runs the
// figure's task of the task holder, "Berechne-Zeichne" then sketches it,
// "Lösungsweg" shows the worked solution. The figure calculators, the task
// holder and the drawing sheet are handed in by whoever puts the windows
// together; the main window's shared operations are reached through
// TTabUmgebung.

#include "core/ui/tabUmgebung.h"
#include "planimetry/planimetrieFiguren.h"
#include "planimetry/ui/dreieckSkizze.h"
#include "planimetry/ui/kreisSkizze.h"
#include "planimetry/ui/nEckSkizze.h"
#include "planimetry/ui/viereckSkizze.h"
#include "platform/ui/aufgabenSeite.h"

#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TCalculator2Planimetrie;
class TForm2D;
class TListe;
class TSpinEdit;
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

class TPlanimetrieTab : public TAufgabenSeite {
    Q_OBJECT
public:
    explicit TPlanimetrieTab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TPlanimetrieTab() override;

    // ---- What the tab works with (not owned) ----
    void figurenSetzen(const TPlanimetrieFiguren& f) { figurenObjekte = f; }
    const TPlanimetrieFiguren& figuren() const { return figurenObjekte; }
    void aufgabenSetzen(TCalculator2Planimetrie* a) { aufgaben = a; }
    void zeichenblattSetzen(TForm2D* blatt);
    // The folder of the explanation pictures, with a trailing "/": the
    // program's own folder.
    QString bildOrdner;

    // The figure chosen by the menu; keineBerechnungPlanimetrie until then.
    TBerechnungPlanimetrie berechnungPlanimetrie = TBerechnungPlanimetrie::keineBerechnungPlanimetrie;

    // Adds the figure items to the main window's menu "Planimetrie".
    void menueFuellen(QMenu* menue);

    // ---- Controls ----
    QAction* Dreiecksgroessen = nullptr;
    QAction* Vierecksgroessen = nullptr;
    QAction* nEcksgroessen = nullptr;
    QAction* TrKreis = nullptr;
    QAction* TrKreisring = nullptr;
    QAction* TrKreissektor = nullptr;
    QAction* TrKreissegment = nullptr;
    QAction* TrKreiszone = nullptr;
    QAction* TrEllipse = nullptr;

    QLabel* LabelPlanimetrieMenue = nullptr;
    QPushButton* BitBtnPlanimetrieBerechne = nullptr;
    QPushButton* BitBtnPlanimetrieZeichne = nullptr;
    QPushButton* BitBtnPlanimetrieLoesungsweg = nullptr;
    // Explanation picture of the circle parts.
    QLabel* ImagePlanimetrie = nullptr;
    // Triangle input.
    QGroupBox* GroupBoxDreiecksEingabe = nullptr;
    TStringGrid* stringgridDreiecksEingabe = nullptr;
    QPushButton* BitBtnDreiecksEingabenLoeschen = nullptr;
    QGroupBox* GroupBoxDreieckZeichnen = nullptr;
    QCheckBox* CheckBoxDreieckUmkreis = nullptr;
    QCheckBox* CheckBoxDreieckInkreis = nullptr;
    QCheckBox* CheckBoxDreieckMittelsenkrechte = nullptr;
    QCheckBox* CheckBoxDreieckSeitenhalbierende = nullptr;
    QCheckBox* CheckBoxDreieckWinkelhalbierende = nullptr;
    QCheckBox* CheckBoxDreieckHoehen = nullptr;
    QCheckBox* CheckBoxDreieckSchwerpunkt = nullptr;
    // Quadrilateral input.
    QGroupBox* GroupBoxVierecksEingabe = nullptr;
    TStringGrid* StringGridVierecksEingabe = nullptr;
    QPlainTextEdit* MemoVierecksEingabe = nullptr;
    QPushButton* BitBtnVierecksEingabenLoeschen = nullptr;
    QGroupBox* GroupBoxViereckauswahl = nullptr;
    QRadioButton* RadioButtonQuadrat = nullptr;
    QRadioButton* RadioButtonRechteck = nullptr;
    QRadioButton* RadioButtonRaute = nullptr;
    QRadioButton* RadioButtonParallelogramm = nullptr;
    QRadioButton* RadioButtonDrachen = nullptr;
    QRadioButton* RadioButtonTrapez = nullptr;
    QGroupBox* GroupBoxViereckZeichnen = nullptr;
    QCheckBox* CheckBoxViereckUmkreis = nullptr;
    QCheckBox* CheckBoxViereckInkreis = nullptr;
    QCheckBox* CheckBoxViereckDiagonalen = nullptr;
    QCheckBox* CheckBoxViereckHoehen = nullptr;
    // Regular n-gon input.
    QGroupBox* GroupBoxnEcksEingabe = nullptr;
    QLabel* LabelEckenAnz = nullptr;
    TSpinEdit* SpinEditEckenAnz = nullptr;
    TStringGrid* StringGridNEcksEingabe = nullptr;
    QPlainTextEdit* MemoNEcksEingabe = nullptr;
    QPushButton* BitBtnNEcksEingabeLoeschen = nullptr;
    QCheckBox* CheckBoxNEckUmkreis = nullptr;
    QCheckBox* CheckBoxNEckInkreis = nullptr;
    QCheckBox* CheckBoxNEckDiagonale = nullptr;
    QCheckBox* CheckBoxNEckHoehe = nullptr;
    // Circle, annulus, sector, segment, zone and ellipse input.
    QGroupBox* GroupBoxKreisEllipseEingabe = nullptr;
    TStringGrid* StringGridKreisEllipseEingabe = nullptr;
    QPlainTextEdit* MemoKreisteileEingabe = nullptr;
    QPushButton* BitBtnKreiseingabeLoeschen = nullptr;
    QGroupBox* GroupBoxKreisZeichnen = nullptr;
    QCheckBox* CheckBoxKreisRadius = nullptr;
    QGroupBox* GroupBoxKreisRingZeichnen = nullptr;
    QCheckBox* CheckBoxAeussererRadius = nullptr;
    QCheckBox* CheckBoxInnererRadius = nullptr;
    QGroupBox* GroupBoxKreissektorZeichnen = nullptr;
    QCheckBox* CheckBoxKreisSektorSehne = nullptr;
    QCheckBox* CheckBoxKreissektorhoehe = nullptr;
    QCheckBox* CheckBoxKreissektorh1 = nullptr;
    QCheckBox* CheckBoxKreissektorKreis = nullptr;
    QGroupBox* GroupBoxKreissegmentZeichnen = nullptr;
    QCheckBox* CheckBoxKreissegmentRadien = nullptr;
    QCheckBox* CheckBoxKreissegmenthoehe = nullptr;
    QCheckBox* CheckBoxKreissegmenth1 = nullptr;
    QCheckBox* CheckBoxKreissegmentKreis = nullptr;
    QGroupBox* GroupBoxKreisZoneZeichnen = nullptr;
    QCheckBox* CheckBoxKreiszonenRadien1 = nullptr;
    QCheckBox* CheckBoxKreiszonenHoehe = nullptr;
    QCheckBox* CheckBoxKreiszonenRadien2 = nullptr;
    QCheckBox* CheckBoxKreiszonenKreis = nullptr;
    QGroupBox* GroupBoxEllipseZeichnen = nullptr;
    QCheckBox* CheckBoxEllipseHalbAchsen = nullptr;
    QCheckBox* CheckBoxEllipseBrennpunkte = nullptr;
    // Outputs: all quantities, the second solution or special cases, the
    // worked solution.
    QGroupBox* GroupBoxPlanimetrieAusgabe = nullptr;
    TStringGrid* StringGridplanimetrieAusgabe = nullptr;
    QLabel* LabelplanimetrieAusgabe = nullptr;
    QPlainTextEdit* MemoplanimetrieAusgabe = nullptr;
    QLabel* LabelplanimetrieAusgabeWeg = nullptr;
    QPlainTextEdit* MemoPlanimetrieLoesungsweg = nullptr;
    QPushButton* BitBtnMemoplanimetrieLoesungswegDrucken = nullptr;
    QPushButton* BitBtnMemoplanimetrieLoesungswegKopieren = nullptr;

    // ---- Handlers ----

    // Menu "Planimetrie": each item chooses its figure, arranges the tab
    // for it and writes its title; the circle parts also show their picture.
    void DreiecksgroessenClick();
    void VierecksgroessenClick();
    void nEcksgroessenClick();
    void TrKreisClick();
    void TrKreisringClick();
    void TrKreissektorClick();
    void TrKreissegmentClick();
    void TrKreiszoneClick();
    void TrEllipseClick();
    // "Berechne": empties the outputs and runs the chosen figure's task.
    void BitBtnPlanimetrieBerechneClick();
    // "Berechne-Zeichne": computes and, after a success, sketches the
    // figure on the drawing sheet.
    void BitBtnPlanimetrieZeichneClick();
    // "Lösungsweg": computes and shows the worked solution.
    void BitBtnPlanimetrieLoesungswegClick();
    // The "Löschen" buttons: empty the values of their input grid; the
    // quadrilateral's also makes its next run take the first choices.
    void BitBtnDreiecksEingabenLoeschenClick();
    void BitBtnVierecksEingabenLoeschenClick();
    void BitBtnNEcksEingabeLoeschenClick();
    void BitBtnKreiseingabeLoeschenClick();
    // Editing a cell of the quadrilateral, n-gon or circle/ellipse input:
    // the quadrilateral's next run takes the first of two admissible values.
    void StringGridVierecksEingabeGetEditText(int aCol, int aRow);
    // The quadrilateral kinds: new row labels and input hints.
    void RadioButtonQuadratClick();
    void RadioButtonRechteckClick();
    void RadioButtonRauteClick();
    void RadioButtonParallelogrammClick();
    void RadioButtonDrachenClick();
    void RadioButtonTrapezClick();
    // Copy and print the worked solution (printing asks for the printer
    // first).
    void BitBtnMemoplanimetrieLoesungswegKopierenClick();
    void BitBtnMemoplanimetrieLoesungswegDruckenClick();

    // ---- Arranging and clearing the tab ----

    // Brings the tab to the front, then hides and clears it.
    void tabsheetPlanimetrieAktivieren();
    // Shows the tab arranged for the figure: its input group and drawing
    // options, the labelled grids, the captions and hint lines; the focus
    // goes to the first input cell.
    void aktivierenplanimetrie(TBerechnungPlanimetrie figur);
    // Labels the figure's input grid and the output grid and fits their
    // heights to their rows.
    void StringGridplanimetrieInit(TBerechnungPlanimetrie figur);
    // Rewrites MemoVierecksEingabe for the chosen quadrilateral kind.
    void memoViereckInit();
    // Hides every figure group and the outputs, then empties the outputs.
    void objekteplanimetrieEntFernenUndLoeschen();
    // Empties the output grid's values, both output memos and every
    // worked solution of the program. The input grids keep their values.
    void objekteplanimetrieLoeschen();

    // ---- What the figure tasks use ----

    // The tab's grids as the calculators see them (valid while the tab
    // lives).
    TPlanimetrieGitterSatz gitterSatz();
    TPlanimetrieGitter& ausgabeGitter();
    // The triangle's drawing options as ticked.
    TDreieckZeichenAuswahl dreieckZeichenAuswahl() const;
    // The quadrilateral's drawing options as ticked.
    TViereckZeichenAuswahl viereckZeichenAuswahl() const;
    // The n-gon's and the circle family's drawing options as ticked.
    TNEckZeichenAuswahl nEckZeichenAuswahl() const;
    TKreisZeichenAuswahl kreisZeichenAuswahl() const;
    // The number n of SpinEditEckenAnz.
    int eckenAnzahl() const;
    // Shows LabelplanimetrieAusgabe with the caption and MemoplanimetrieAusgabe.
    void zweiteAusgabeZeigen(const std::string& titel);
    // Appends lines to MemoplanimetrieAusgabe and shows its first line.
    void ausgabeMemoAnfuegen(const std::vector<std::string>& zeilen);
    // Writes the worked solution into MemoPlanimetrieLoesungsweg.
    void loesungswegZeigen(TListe& regelListe);

protected:
    void inhaltErstellen() override;

private:
    void aufbauen();
    void anschliessen();
    void planimetrieAuswaehlen(TBerechnungPlanimetrie figur, const QString& titel, const QString& bild);
    void viereckArtWaehlen(TVierecksArt art);
    TVierecksArt vierecksArt() const;
    QGroupBox* gruppeNamens(const std::string& name) const;
    TStringGrid* eingabeGitterVon(TBerechnungPlanimetrie figur) const;

    TTabUmgebung& umgebung;
    TPlanimetrieFiguren figurenObjekte;
    TCalculator2Planimetrie* aufgaben = nullptr;
    // The drawing sheet set for this tab; without one, the program's sheet.
    QPointer<TForm2D> zeichenblatt;

    TStringGridGitter dreiecksGitter;
    TStringGridGitter vierecksGitter;
    TStringGridGitter nEcksGitter;
    TStringGridGitter kreisEllipseGitter;
    TStringGridGitter ausgabeGitterAdapter;
};
