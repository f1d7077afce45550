#include "app/Programm.h"

#include "app/Main.h"
#include "app/UnitAbout.h"
#include "graphs/ui/BaumFormular.h"
#include "plane/ui/zweiDFormular.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/ui/stochastikFormular.h"
#include "view3d/ui/dreiDFormular.h"

TProgrammFenster::TProgrammFenster()
{
    form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    aboutBox = std::make_unique<TAboutBox>();
    AboutBox = aboutBox.get();
    form3D = std::make_unique<TForm3D>();
    Form3D = form3D.get();
    form2D = std::make_unique<TForm2D>();
    Form2D = form2D.get();
    formPlotter2D = std::make_unique<TFormPlotter2D>();
    FormPlotter2D = formPlotter2D.get();
    formStochastik = std::make_unique<TFormStochastik>();
    FormStochastik = formStochastik.get();
    formBaum = std::make_unique<TFormBaum>();
    FormBaum = formBaum.get();
}

// The windows go in reverse order; the main window, and with it the area
// objects, last.
TProgrammFenster::~TProgrammFenster()
{
    FormBaum = nullptr;
    formBaum.reset();
    FormStochastik = nullptr;
    formStochastik.reset();
    FormPlotter2D = nullptr;
    formPlotter2D.reset();
    Form2D = nullptr;
    form2D.reset();
    Form3D = nullptr;
    form3D.reset();
    AboutBox = nullptr;
    aboutBox.reset();
    Form1 = nullptr;
    form1.reset();
}
