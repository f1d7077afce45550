#pragma once

#include "calculus/AlgebraUnit.h"
#include "calculus/diffUnit.h"
#include "core/ui/tabUmgebung.h"
#include "linalg2d/MatrixUnit.h"
#include "plane/R2Unit.h"
#include "plotter/bestimmenUnit.h"
#include "view3d/R3Unit.h"

#include <QMainWindow>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class TBestimmenTab;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TAlgebraTab;
class TAnalysisTab;
class TLabeledEdit;
class TListe;
class TMatrixTab;
class TPlanimetrieTab;
class TR2Tab;
class TR3Tab;
class TStatistikTab;
class TStochastikTab;
class TStereometrieTab;
struct TStereometrieKoerper;
struct TPlanimetrieFiguren;
class TStringGrid;

// The main window: the menu bar, the page control with the start page and
// the ten task tabs, and the shared operations that the tab handlers and
// the area controllers use. A menu item selects a task and arranges its
// tab; the tab's buttons run the selected task. The tab pages exist from
// the start, but a tab with a class of its own builds its controls only
// when it is first shown or arranged by a menu item (TAufgabenSeite).
class TForm1 : public QMainWindow, public TTabUmgebung {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- Controls (each carries its name as objectName) ----

    // Menu bar, in this order.
    QAction* MenueTitel = nullptr; // "Menü:", no action
    QMenu* MenueAlgebra = nullptr;
    QMenu* MenueAnalysis = nullptr;
    QMenu* MenueTermeBestimmen = nullptr;
    QAction* Wertepaarespeichern = nullptr;
    QAction* Wertepaareoeffnen = nullptr;
    QMenu* MenueEbene = nullptr;
    QMenu* MenueRaum = nullptr;
    QMenu* MenueMatrizen = nullptr;
    QMenu* MenueStochastikEins = nullptr;
    QAction* Baumerstellen = nullptr;
    QMenu* menueStochastikZwei = nullptr;
    QMenu* MenuePlanimetrie = nullptr;
    QMenu* menueStereometrie = nullptr;
    QMenu* MenueInfo = nullptr;
    QAction* Hilfe = nullptr;
    QAction* Autor = nullptr;
    QAction* MenueBeenden = nullptr;

    // Shows the content of the grid cell last clicked; hidden at start.
    QLineEdit* EditZellinhalt = nullptr;

    QTabWidget* PageControl = nullptr;
    QWidget* TabsheetStart = nullptr;
    QLabel* LabelStartseite = nullptr;
    QPlainTextEdit* MemoStartseite = nullptr;

    // The algebra tab, with its controls and its menu items.
    TAlgebraTab* TabSheetAlgebra = nullptr;

    // The analysis tab, with its controls and its menu items.
    TAnalysisTab* TabSheetAnalysis = nullptr;

    // The function-determination tab, with its controls and its menu items.
    TBestimmenTab* TabSheetTermeBestimmen = nullptr;
    QLabel* LabelTermeBestimmenMenue = nullptr;
    QToolButton* SpeedButtonWertepaareSpeichern = nullptr;
    QToolButton* SpeedButtonWertepaareOeffnen = nullptr;
    QPushButton* BitBtnTermeBestimmenBerechne = nullptr;
    QPushButton* BitBtnTermeBestimmenZeichne = nullptr;
    QPushButton* BitBtnTermeBestimmenLoesungsweg = nullptr;

    // The plane-geometry tab, with its controls, its task selection and
    // its menu items.
    TR2Tab* TabSheetR2 = nullptr;

    // The space-geometry tab, with its controls, its task selection and
    // its menu items.
    TR3Tab* TabSheetR3 = nullptr;

    // The matrix tab, with its controls and its menu items.
    TMatrixTab* TabSheetMatrizen = nullptr;

    // Tab Stochastik I, with its controls, its task selection and its
    // menu items.
    TStochastikTab* TabSheetStochastikEins = nullptr;

    // Tab Stochastik II, with its controls, its test selection and its
    // menu items.
    TStatistikTab* TabSheetStochastikZwei = nullptr;

    // The planimetry tab, with its controls and its menu items.
    TPlanimetrieTab* TabSheetPlanimetrie = nullptr;

    // The stereometry tab, with its controls and its menu items.
    TStereometrieTab* TabSheetStereometrie = nullptr;

    // ---- State shared with the tab handlers and the area controllers ----

    // Set by the input readers on an invalid entry; the compute handlers
    // clear it and the draw handlers that test it draw nothing while set.
    bool eingabeFehler = false;
    TBerechnungFunktionen berechnungFunktionen = TBerechnungFunktionen::keineBerechnungFunktionen;
    // Which stochastics tab was activated last (true: Stochastik I); the
    // demonstration window takes it over when it is made.
    bool stochastikRoutine = false;

    // The executable's directory with a trailing "/"; the help file lies there.
    QString pfad;
    QString hilfeDatei;

    // ---- Menu handlers of this window ----
    void HilfeClick();
    void AutorClick();
    // "Baum/Übergangsgraph erstellen": shows the tree editor with a new tree.
    void BaumGrapherstellenClick();
    void MenueBeendenClick();

    // ---- Shared operations ----

    // Locks (aktiv false) or unlocks the area menus and "Info"; with aktiv
    // and enable both true it also enables the stop buttons of the
    // algebra, matrix and Stochastik I demonstrations.
    // While locked, the tabs other than the current one are locked too.
    void menueEnable(bool aktiv, bool enable) override;

    void tabsheetAlgebraAktivieren();
    void tabsheetAnalysisAktivieren();
    void tabsheetTermeBestimmenAktivieren();
    void tabSheetR2Aktivieren();
    void tabSheetR3Aktivieren();
    void tabSheetMatrixAktivieren();
    void tabSheetStochastikEinsAktivieren();
    void tabSheetStochastikZweiAktivieren();
    void tabsheetStereometrieAktivieren();

    // Head labels of string grids.
    void stringGridXYInit(TStringGrid* grid);
    void stringGridAbschnittInit(TStringGrid* sg, bool spline);
    void stringGridMittelpunktInit(TStringGrid* sGrid);
    void stringGridPunkteInit(TStringGrid* sGrid, const QString& bezeichnung);
    void stringGridVektorenInit(TStringGrid* sGrid, QChar buchstabe, bool xyz);
    void stringGridKoordinatenInit(TStringGrid* sGrid);
    // Empties every data cell (the fixed rows and columns keep their text).
    void stringGridLoeschen(TStringGrid* grid);

    // Connects a grid of this window to the shared head colouring (or the
    // colouring of every filled cell) and to the cell-content display.
    void gitterAnschliessen(TStringGrid* grid, TGitterFarbe farbe, bool zellinhaltZeigen) override;
    // Cell-drawing handlers: colour filled head cells, or every filled cell.
    void stringGridEinFaerben(TStringGrid* grid, QPainter& painter, int aCol, int aRow, const QRect& rect);
    void stringGridSpalteFaerben(TStringGrid* grid, QPainter& painter, int aCol, int aRow, const QRect& rect);
    // Cell-selection handler: shows the clicked cell's text in EditZellinhalt.
    void StringGridSelectCell(TStringGrid* grid, int aCol, int aRow, bool& canSelect);

    // True, with a message and the offending place selected, when s holds
    // "=", "<" or ">".
    bool enthaeltRelationsZeichen(const QString& s, TLabeledEdit* labEdit);

    // Empties every solution list of the program.
    void alleRegelListenLoeschen() override;
    // Brings a tab to the front and shows the cell-content line.
    void tabAktivieren(QWidget* seite) override;
    void eingabeFehlerSetzen(bool fehler) override { eingabeFehler = fehler; }
    // Shows the lines of a solution list, first to last, as plain text; the
    // list's cursor ends behind the last line.
    void loesungsWegAusgabe(QPlainTextEdit* memo, TListe& l);

    // ---- Demonstrations ----

    // The buttons and flags of one tab's demonstration. The stop button is
    // the compute button on the algebra and matrix tabs and the draw
    // button on the stochastics tabs.
    struct TDemonstration {
        QPushButton* demoButton = nullptr;
        QPushButton* stopButton = nullptr;
        QString stopCaption;    // the stop button's caption outside a demonstration
        bool* demo = nullptr;   // the area object's flags
        bool* weiter = nullptr;
        bool stopHinweis = false; // the stochastics tabs also set the stop hint
    };
    TDemonstration algebraDemonstration();
    TDemonstration matrixDemonstration();
    TDemonstration stochastikDemonstration();
    TDemonstration statistikDemonstration();

    // The demonstration button pressed. While it reads "Demonstration" it
    // starts the task: the menus are locked, the task runs (it waits for
    // the user between its steps) and everything is restored when it
    // returns. While it reads "Weiter" it releases the next step and turns
    // the stop button into "Beenden".
    void demonstrationKlick(const TDemonstration& d, const std::function<void()>& aufgabe);
    // The stop button pressed: while it reads "Beenden" this ends the
    // running demonstration and answers true; the handler then neither
    // computes nor draws.
    bool demonstrationBeendenKlick(const TDemonstration& d);
    // Ends every running demonstration (the window is closing or the
    // program ends).
    void alleDemonstrationenBeenden();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void layoutAufbauen();
    void FormCreate();
    // The figure calculators, created by FormCreate.
    TPlanimetrieFiguren planimetrieFiguren() const;
    // The solid calculators, created by FormCreate.
    TStereometrieKoerper stereometrieKoerper() const;
    void berechnungenZuruecksetzen();

    struct TBereiche;
    std::unique_ptr<TBereiche> bereiche;
};

// The main window, created first by the program's start-up.
extern TForm1* Form1;
