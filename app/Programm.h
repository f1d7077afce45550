#pragma once

#include <memory>

class TAboutBox;
class TForm1;
class TForm2D;
class TForm3D;
class TFormBaum;
class TFormPlotter2D;
class TFormStochastik;
class TStochastikPlotterPartner;
class TAnalysisPlotterPartner;
class TBestimmenPlotterPartner;
class T3DProgrammZustand;

// Registers every class that data files name, as the program does before
// it makes its windows.
void programmKlassenRegistrieren();

// The program's windows. The main window is made at once and shown; the
// others (about box, 3D window, drawing sheet, plotter, demonstration
// window, tree editor) are made when the program first needs one, through
// its accessor (aboutBox(), form3D(), ...), and are then kept until the
// program ends. While a window exists it is also reachable through its
// global pointer.
class TProgrammFenster {
public:
    TProgrammFenster();
    ~TProgrammFenster();
    TProgrammFenster(const TProgrammFenster&) = delete;
    TProgrammFenster& operator=(const TProgrammFenster&) = delete;

    TForm1& hauptfenster() { return *form1; }

private:
    void aboutBoxAnlegen();
    void form3DAnlegen();
    void form2DAnlegen();
    void plotterAnlegen();
    void formStochastikAnlegen();
    void formBaumAnlegen();

    std::unique_ptr<TForm1> form1;
    // The plotter's partner routines of the stochastics object.
    std::unique_ptr<TStochastikPlotterPartner> stochastikPartner;
    // The analysis object's definition gaps, then the stochastics partner.
    std::unique_ptr<TAnalysisPlotterPartner> analysisPartner;
    // The function determination's curves, then the analysis partner.
    std::unique_ptr<TBestimmenPlotterPartner> bestimmenPartner;
    // The main window's state as the 3D window reads it.
    std::unique_ptr<T3DProgrammZustand> zustand3D;
    std::unique_ptr<TAboutBox> aboutBoxBesitz;
    std::unique_ptr<TForm3D> form3DBesitz;
    std::unique_ptr<TForm2D> form2DBesitz;
    std::unique_ptr<TFormPlotter2D> plotterBesitz;
    std::unique_ptr<TFormStochastik> formStochastikBesitz;
    std::unique_ptr<TFormBaum> formBaumBesitz;
};
