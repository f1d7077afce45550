#pragma once

class QWidget;
class TStringGrid;

// The main window as a task tab sees it: the few shared operations a tab
// calls on the window that holds it. The main window implements it; a test
// implements it with plain fields.
class TTabUmgebung {
public:
    // How a grid's filled cells are coloured: none, the filled head cells,
    // or every filled cell.
    enum class TGitterFarbe { keine, koepfe, alleZellen };

    virtual ~TTabUmgebung() = default;

    // Brings the tab to the front of the page control and shows the
    // cell-content line with its hint.
    virtual void tabAktivieren(QWidget* seite) = 0;
    // Connects a grid to the shared colouring and, when zellinhaltZeigen,
    // to the cell-content line.
    virtual void gitterAnschliessen(TStringGrid* grid, TGitterFarbe farbe, bool zellinhaltZeigen) = 0;
    // Empties every worked solution of the program.
    virtual void alleRegelListenLoeschen() = 0;
    // The input-error flag shared by the tabs' compute and draw handlers.
    virtual void eingabeFehlerSetzen(bool fehler) = 0;
    // Locks (aktiv false) or unlocks the area menus and the other tabs while
    // a demonstration waits; with aktiv and enable both true it also
    // enables the demonstrations' stop buttons.
    virtual void menueEnable(bool aktiv, bool enable)
    {
        (void)aktiv;
        (void)enable;
    }
};
