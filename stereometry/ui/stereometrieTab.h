#pragma once

// The stereometry tab ("Tab Stereometrie"): a solid (cube, cuboid, prism,
// pyramids and frusta, cylinder, cone, sphere and its parts, platonic
// solids) from given quantities, with all its quantities, the worked
// solution and a sketch in the 3D window.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Stereometrie". A menu item
// chooses the solid and arranges the tab for it; "Berechne" runs the
// solid's task of the task holder, "Berechne-Zeichne" then draws it,
// "Muster" draws a sample solid without computing, "Lösungsweg" shows the
// worked solution. The solid calculators, the task holder and the 3D window
// are handed in by whoever puts the windows together; the main window's
// shared operations are reached through TTabUmgebung.

#include "core/ui/tabUmgebung.h"
#include "platform/ui/aufgabenSeite.h"
#include "stereometry/stereometrieKoerper.h"
#include "view3d/dreiDLegenden.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TCalculator2Stereometrie;
class TForm3D;
class TListe;
class TSpinEdit;
class TStringGrid;

// Lets the calculators read and write one of the tab's string grids.
class TStereometrieStringGitter : public TStereometrieGitter {
public:
    TStringGrid* grid = nullptr;

    int rowCount() const override;
    void setRowCount(int n) override;
    std::string cells(int col, int row) const override;
    void setCells(int col, int row, const std::string& text) override;
};

class TStereometrieTab : public TAufgabenSeite {
    Q_OBJECT
public:
    explicit TStereometrieTab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TStereometrieTab() override;

    // ---- What the tab works with (not owned) ----
    void koerperSetzen(const TStereometrieKoerper& k) { koerperObjekte = k; }
    const TStereometrieKoerper& koerper() const { return koerperObjekte; }
    void aufgabenSetzen(TCalculator2Stereometrie* a) { aufgaben = a; }
    void dreiDFensterSetzen(TForm3D* fenster);

    // The solid chosen by the menu; keineBerechnungStereometrie until then.
    TBerechnungStereometrie berechnungStereometrie = TBerechnungStereometrie::keineBerechnungStereometrie;
    // The legend the 3D window shows for the chosen solid.
    TLegende3D legende3D() const;

    // Adds the solid items to the main window's menu "Stereometrie".
    void menueFuellen(QMenu* menue);

    // ---- Controls ----
    QAction* StWuerfel = nullptr;
    QAction* StQuader = nullptr;
    QAction* StPrisma = nullptr;
    QAction* StPyramide = nullptr;
    QAction* StPyramidenstumpf = nullptr;
    QAction* STRechteckspyramide = nullptr;
    QAction* STRechteckspyramidenstumpf = nullptr;
    QAction* StPlaton = nullptr;
    QAction* StZylinder = nullptr;
    QAction* StKegel = nullptr;
    QAction* StKegelstumpf = nullptr;
    QAction* StKugel = nullptr;
    QAction* StKugelsegment = nullptr;
    QAction* StKugelsektor = nullptr;
    QAction* StKugelzone = nullptr;

    QLabel* LabelStereometrieMenue = nullptr;
    QPushButton* BitBtnStereometrieBerechne = nullptr;
    QPushButton* BitBtnStereometrieZeichne = nullptr;
    QPushButton* BitBtnStereometrieLoesungsweg = nullptr;
    QPushButton* BitBtnStereometrieMuster = nullptr;
    // Input.
    QGroupBox* GroupBoxStereometrieEingabe = nullptr;
    TStringGrid* StringGridStereometrieEingabe = nullptr;
    QPushButton* BitBtnStereometrieEingabeLoeschen = nullptr;
    QPlainTextEdit* MemoStereometrieEingabe = nullptr;
    TSpinEdit* SpinEditStereometrieAnzSeiten = nullptr;
    QLabel* LabelStereometrieAnzSeiten = nullptr;
    // Drawing options, one box per solid.
    QGroupBox* GroupBoxStereometrieAuswahlWuerfel = nullptr;
    QCheckBox* CheckBoxWuerfelDiagonale = nullptr;
    QCheckBox* CheckBoxWuerfelRaumDiagonale = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlQuader = nullptr;
    QCheckBox* CheckBoxQuaderDiagonaleac = nullptr;
    QCheckBox* CheckBoxQuaderRaumdiagonale = nullptr;
    QCheckBox* CheckBoxquaderdiagonaleaf = nullptr;
    QCheckBox* CheckBoxQuaderdiagonalebg = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlPrisma = nullptr;
    QCheckBox* CheckBoxPrismaHoehe = nullptr;
    QCheckBox* CheckBoxPrismaDreieck = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlPyramide = nullptr;
    QCheckBox* CheckBoxPyramideKoerperHoehe = nullptr;
    QCheckBox* CheckBoxPyramideSeitenHoehe = nullptr;
    QCheckBox* CheckBoxPyramideDreieck = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlPyramidenstumpf = nullptr;
    QCheckBox* CheckBoxPyramidenStumpfKoerperhoehe = nullptr;
    QCheckBox* CheckBoxPyramidenStumpfSeitenHoehe = nullptr;
    QCheckBox* CheckBoxPyramidenStumpfGrundDreieck = nullptr;
    QCheckBox* CheckBoxPyramidenStumpfDeckDreieck = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlRPyramide = nullptr;
    QCheckBox* CheckBoxRpyramideDreieckS = nullptr;
    QCheckBox* CheckBoxRpyramideDreieckka = nullptr;
    QCheckBox* CheckBoxRpyramideDreieckKb = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlRStumpf = nullptr;
    QCheckBox* CheckBoxRStumpfDiagonalen = nullptr;
    QCheckBox* CheckBoxRStumpfKoerperHoehe = nullptr;
    QCheckBox* CheckBoxRStumpfSeitenhoehen = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlZylinder = nullptr;
    QCheckBox* CheckBoxZylinderhoehe = nullptr;
    QCheckBox* CheckBoxZylinderRadius = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlKegel = nullptr;
    QCheckBox* CheckBoxKegelhoehe = nullptr;
    QCheckBox* CheckBoxKegelRadius = nullptr;
    QCheckBox* CheckBoxKegelkante = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlKegelstumpf = nullptr;
    QCheckBox* CheckBoxKegelStumpfKoerperhoehe = nullptr;
    QCheckBox* CheckBoxKegelstumpfSeitenkante = nullptr;
    QCheckBox* CheckBoxKegelstumpfGrundradius = nullptr;
    QCheckBox* CheckBoxKegelstumpfDeckradius = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlKugel = nullptr;
    QCheckBox* CheckBoxKugelRadius = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlSegment = nullptr;
    QCheckBox* CheckBoxSegmentKugelradius = nullptr;
    QCheckBox* CheckBoxSegmentradius = nullptr;
    QCheckBox* CheckBoxSegmentHoehe = nullptr;
    QCheckBox* CheckBoxSegmentWinkel = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlSektor = nullptr;
    QCheckBox* CheckBoxSektorKugelradius = nullptr;
    QCheckBox* CheckBoxSektorradius = nullptr;
    QCheckBox* CheckBoxSektorHoehe = nullptr;
    QCheckBox* CheckBoxSektorWinkel = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlZone = nullptr;
    QCheckBox* CheckBoxZoneKugelradius = nullptr;
    QCheckBox* CheckBoxZoneGrundradius = nullptr;
    QCheckBox* CheckBoxZoneHoehe = nullptr;
    QCheckBox* CheckBoxZoneDeckradius = nullptr;
    QGroupBox* GroupBoxStereometrieAuswahlPlaton = nullptr;
    QCheckBox* CheckBoxPlatonAussenKugel = nullptr;
    QCheckBox* CheckBoxPlatonInnenKugel = nullptr;
    QCheckBox* CheckBoxPlatonKantenkugel = nullptr;
    QCheckBox* CheckBoxPlatonBerechnungsLinien = nullptr;
    QCheckBox* CheckBoxPlatonEckpunktBezeichnungen = nullptr;
    QCheckBox* CheckBoxPlatonSymmetrieEbene = nullptr;
    QGroupBox* GroupBoxStereometriePlatonTyp = nullptr;
    QRadioButton* RadioButtonStTetraeder = nullptr;
    QRadioButton* RadioButtonStHexaeder = nullptr;
    QRadioButton* RadioButtonStOktaeder = nullptr;
    QRadioButton* RadioButtonStDodekaeder = nullptr;
    QRadioButton* RadioButtonStIkosader = nullptr;
    // Output: all quantities, the second solution, the worked solution.
    QGroupBox* GroupBoxStereometrieAusgabe = nullptr;
    TStringGrid* StringGridStereometrieAusgabe = nullptr;
    TStringGrid* StringGridStereometrieAusgabe2 = nullptr;
    QLabel* LabelStereometrieAusgabe2 = nullptr;
    QPushButton* BitBtnStereometrieZeichnen2 = nullptr;
    QLabel* LabelStereometreiAusgabeWeg = nullptr;
    QPlainTextEdit* MemoStereometrieLoesungsweg = nullptr;
    QPushButton* BitBtnMemoStereometriemetrieLoesungswegDrucken = nullptr;
    QPushButton* BitBtnMemoStereometriemetrieLoesungswegKopieren = nullptr;

    // ---- Handlers ----

    // Menu "Stereometrie": each item chooses its solid, arranges the tab
    // for it and writes its title.
    void StWuerfelClick();
    void StQuaderClick();
    void StPrismaClick();
    void StPyramideClick();
    void StPyramidenstumpfClick();
    void STRechteckspyramideClick();
    void STRechteckspyramidenstumpfClick();
    void StPlatonClick();
    void StZylinderClick();
    void StKegelClick();
    void StKegelstumpfClick();
    void StKugelClick();
    void StKugelsegmentClick();
    void StKugelsektorClick();
    void StKugelzoneClick();
    // "Berechne": empties the outputs and runs the chosen solid's task.
    void BitBtnStereometrieBerechneClick();
    // "Berechne-Zeichne": empties the 3D scene, computes and, after a
    // success, draws the solid in the 3D window.
    void BitBtnStereometrieZeichneClick();
    // "Zeichne": draws the second solution (rectangular pyramid, zone).
    void BitBtnStereometrieZeichnen2Click();
    // "Muster": draws the sample solid with fixed sizes, without computing.
    void BitBtnStereometrieMusterClick();
    // "Lösungsweg": computes and shows the worked solution.
    void BitBtnStereometrieLoesungswegClick();
    // "Löschen": empties the values of the input grid.
    void BitBtnStereometrieEingabeLoeschenClick();
    // A side count above 12 disables "Berechne-Zeichne".
    void SpinEditStereometrieAnzSeitenChange();
    // Copy and print the worked solution (printing asks for the printer
    // first).
    void BitBtnMemoStereometriemetrieLoesungswegKopierenClick();
    void BitBtnMemoStereometriemetrieLoesungswegDruckenClick();

    // ---- Arranging and clearing the tab ----

    // Brings the tab to the front, then hides and clears it.
    void tabsheetStereometrieAktivieren();
    // Shows the tab arranged for the chosen solid.
    void aktivierenStereometrie();
    // Writes the row captions of the chosen solid's grids and fits the
    // grids' heights to their rows.
    void alleStringGridStereometrieInit();
    // Hides every solid-specific control, then empties the outputs.
    void objekteStereometrieEntFernenUndLoeschen();
    // Empties the values of the output grids, the solution memo and every
    // worked solution of the program. The input grid keeps its values.
    void objekteStereometrieLoeschen();

    // ---- What the solid tasks use ----

    TStereometrieGitter& eingabeGitter();
    TStereometrieGitter& ausgabeGitter();
    TStereometrieGitter& ausgabe2Gitter();
    // Shows and enables, or hides, the second solution: its label, its grid
    // and its "Zeichne".
    void zweiteLoesungZeigen(bool zeigen);
    // The side count n of prism, pyramid and regular frustum.
    int anzahlSeiten() const;
    // The cube's drawing options as ticked.
    TWuerfelZeichenAuswahl wuerfelZeichenAuswahl() const;
    // The platonic solid of the first checked kind (the icosahedron when
    // none of the first four is checked).
    TPlatonArt platonArt() const;
    // Writes the worked solution into MemoStereometrieLoesungsweg.
    void loesungswegZeigen(TListe& regelListe);

protected:
    void inhaltErstellen() override;

private:
    void aufbauen();
    void anschliessen();
    void stereometrieAuswaehlen(TBerechnungStereometrie koerper, const QString& titel);
    // The 3D window reset, shown and in front, its input group hidden;
    // nullptr when there is none.
    TForm3D* fensterVorbereiten();
    // The chosen solid's drawing; false when it has none yet.
    bool zeichnen(bool zweiteLoesung);
    // The chosen solid has its drawing (its sample) already.
    bool zeichnenMoeglich() const;
    bool mitSeitenzahl() const;
    // Hides the side count, the option boxes, the platonic kinds and the
    // second solution.
    void koerperSteuerelementeVerstecken();
    QGroupBox* auswahlGruppe(const std::string& name) const;

    TTabUmgebung& umgebung;
    TStereometrieKoerper koerperObjekte;
    TCalculator2Stereometrie* aufgaben = nullptr;
    QPointer<TForm3D> dreiDFenster;
    // The window set for this tab, else the program's 3D window: made when
    // anlegen is set, else nullptr while it does not exist.
    TForm3D* fenster3D(bool anlegen);

    // The typed values of the input grid by row, also of the rows that the
    // chosen solid does not show: they come back with a solid of more rows.
    QStringList eingabeWerte;
    TStereometrieStringGitter eingabeAdapter;
    TStereometrieStringGitter ausgabeAdapter;
    TStereometrieStringGitter ausgabe2Adapter;
};
