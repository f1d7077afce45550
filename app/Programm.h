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

// The program's windows, created in start-up order (the main window
// first, the tree editor last) and kept until the program ends. Only the
// main window is shown; the others are shown on demand. Each window is
// also reachable through its global pointer while this object lives.
class TProgrammFenster {
public:
    TProgrammFenster();
    ~TProgrammFenster();
    TProgrammFenster(const TProgrammFenster&) = delete;
    TProgrammFenster& operator=(const TProgrammFenster&) = delete;

    TForm1& hauptfenster() { return *form1; }

private:
    std::unique_ptr<TForm1> form1;
    // The plotter's partner routines of the stochastics object.
    std::unique_ptr<TStochastikPlotterPartner> stochastikPartner;
    // The analysis object's definition gaps, then the stochastics partner.
    std::unique_ptr<TAnalysisPlotterPartner> analysisPartner;
    // The function determination's curves, then the analysis partner.
    std::unique_ptr<TBestimmenPlotterPartner> bestimmenPartner;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm3D> form3D;
    // The main window's state as the 3D window reads it.
    std::unique_ptr<T3DProgrammZustand> zustand3D;
    std::unique_ptr<TForm2D> form2D;
    std::unique_ptr<TFormPlotter2D> formPlotter2D;
    std::unique_ptr<TFormStochastik> formStochastik;
    std::unique_ptr<TFormBaum> formBaum;
};
