#include "app/Programm.h"

#include "app/Main.h"
#include "app/UnitAbout.h"
#include "calculus/analysisPlotterPartner.h"
#include "calculus/analysisUnit.h"
#include "calculus/ui/analysisTab.h"
#include "core/baseClss.h"
#include "core/listClss.h"
#include "core/treeclss.h"
#include "graphs/graphclss.h"
#include "linalg2d/stichprobenDaten.h"
#include "plotter/bestimmen/bestimmenPlotterPartner.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"
#include "graphs/ui/BaumFormular.h"
#include "linalg2d/ui/matrixTab.h"
#include "planimetry/ui/planimetrieTab.h"
#include "plane/ui/r2Tab.h"
#include "plane/ui/zweiDFormular.h"
#include "plotter/ui/Plotter2D.h"
#include "platform/ui/fensterBeiBedarf.h"
#include "platform/ui/labelededit.h"
#include "stochastics/stochastikPlotterPartner.h"
#include "stochastics/stochastikUnit.h"
#include "stereometry/ui/stereometrieTab.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"
#include "view3d/ui/dreiDFormular.h"
#include "view3d/ui/r3Tab.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>

namespace {

// A window and its global pointer come and go together.
template <class T>
T& anlegen(std::unique_ptr<T>& besitzer, T*& global)
{
    besitzer = std::make_unique<T>();
    global = besitzer.get();
    return *besitzer;
}

template <class T>
void abbauen(std::unique_ptr<T>& besitzer, T*& global)
{
    global = nullptr;
    besitzer.reset();
}

// The maker of a window kind, installed for the life of the program's
// windows.
template <class T>
void erzeugerSetzen(std::function<void()> erzeuger)
{
    fensterErzeuger<T> = std::move(erzeuger);
}

// What the 3D window reads of the main window: the legend of the solid
// chosen on the stereometry tab, the pieces of the analysis tab's piecewise
// solid and the analysis engine's numeric centroid of a solid.
class TProgrammZustand3D : public T3DProgrammZustand {
public:
    explicit TProgrammZustand3D(TForm1& f) : form1(f) {}
    TLegende3D legende() const override { return form1.TabSheetStereometrie->legende3D(); }
    // The space-geometry tab's task, its visibility, its bisecting-plane
    // option and the flags of its last run.
    TBerechnungR3 berechnungR3() const override { return form1.TabSheetR3->berechnungR3; }
    bool tabSheetR3Sichtbar() const override { return form1.TabSheetR3->isVisible(); }
    bool winkelhalbierendeZeichnen() const override
    {
        const TR3Tab& t = *form1.TabSheetR3;
        return t.inhaltAufgebaut() && t.RadioButtonR3WinkelhalbierendeZeichnen->isChecked();
    }
    bool schnittVorhanden() const override { return r3Methoden != nullptr && r3Methoden->schnittVorhanden; }
    TIndexMenge dreiEbenenIdentisch() const override
    {
        return r3Methoden != nullptr ? r3Methoden->dreiEbenenInfo.identischMenge : TIndexMenge{};
    }
    bool rotationsAbschnitteNumerisch() const override
    {
        return analysisMethoden != nullptr &&
               analysisMethoden->berechnungAnalysis == TBerechnungAnalysis::berechneRotationsAbschnitteNumerisch;
    }
    TListe* abschnittsListe() override
    {
        return analysisMethoden != nullptr ? &analysisMethoden->abschnittsListe : nullptr;
    }
    int teilintervalle() const override
    {
        const int n = form1.TabSheetAnalysis != nullptr ? form1.TabSheetAnalysis->spinWert("SpinEditTeilintervalle") : 0;
        return n >= 1 ? n : T3DProgrammZustand::teilintervalle();
    }
    bool schwerpunktRotationskoerperNumerisch(TSimpTermTree& t, long double lg, long double rg, int n,
                                              long double& x) override
    {
        return analysisMethoden != nullptr && analysisMethoden->schwerpunktRotationskoerperNumerisch(t, lg, rg, n, x);
    }

private:
    TForm1& form1;
};

} // namespace

void programmKlassenRegistrieren()
{
    registriereBasisKlassen();
    registriereListenKlassen();
    registriereBaumKlassen();
    registriereGraphKlassen();
    registriereStichprobenKlassen();
}

// Only the main window and what its tabs compute with are made here; each
// other window is made, and wired to the tabs' state, by its maker when it
// is first needed.
TProgrammFenster::TProgrammFenster()
{
    anlegen(form1, Form1);
    stochastikPartner = std::make_unique<TStochastikPlotterPartner>(*stochastikMethoden);
    // The normal panel's mean bar moves around the mean typed on the
    // stochastics tab.
    stochastikPartner->tabErwartungswert = [f = form1.get()] {
        const TLabeledEdit* e = f->TabSheetStochastikEins->LabeledEditNormalLogCauchyErwartungswert;
        return e != nullptr ? e->text().toStdString() : std::string();
    };
    analysisPartner =
        std::make_unique<TAnalysisPlotterPartner>(*analysisMethoden, stochastikPartner.get());
    bestimmenPartner = std::make_unique<TBestimmenPlotterPartner>(analysisPartner.get());
    TBestimmenTab* bestimmen = form1->TabSheetTermeBestimmen;
    bestimmenPartner->logarithmisch = [bestimmen] {
        auto* knopf = bestimmen->element<QRadioButton>("RadioButtonSpiraleLogarithmisch");
        return knopf == nullptr || knopf->isChecked();
    };
    bestimmen->kurvenSetzen(bestimmenPartner.get());
    form1->TabSheetStochastikEins->plotterSetzen(nullptr, analysisMethoden);
    form1->TabSheetStochastikZwei->plotterSetzen(nullptr, analysisMethoden);
    zustand3D = std::make_unique<TProgrammZustand3D>(*form1);

    erzeugerSetzen<TAboutBox>([this] { aboutBoxAnlegen(); });
    erzeugerSetzen<TForm3D>([this] { form3DAnlegen(); });
    erzeugerSetzen<TForm2D>([this] { form2DAnlegen(); });
    erzeugerSetzen<TFormPlotter2D>([this] { plotterAnlegen(); });
    erzeugerSetzen<TFormStochastik>([this] { formStochastikAnlegen(); });
    erzeugerSetzen<TFormBaum>([this] { formBaumAnlegen(); });
}

void TProgrammFenster::aboutBoxAnlegen()
{
    anlegen(aboutBoxBesitz, AboutBox);
}

void TProgrammFenster::form3DAnlegen()
{
    anlegen(form3DBesitz, Form3D).programmZustandSetzen(zustand3D.get());
}

void TProgrammFenster::form2DAnlegen()
{
    anlegen(form2DBesitz, Form2D);
}

void TProgrammFenster::plotterAnlegen()
{
    TFormPlotter2D& plotter = anlegen(plotterBesitz, FormPlotter2D);
    bestimmenPartner->plotterSetzen(&plotter);
    plotter.partnerSetzen(bestimmenPartner.get());
}

void TProgrammFenster::formStochastikAnlegen()
{
    anlegen(formStochastikBesitz, FormStochastik).stochastikRoutine = form1->stochastikRoutine;
}

void TProgrammFenster::formBaumAnlegen()
{
    TFormBaum& baum = anlegen(formBaumBesitz, FormBaum);
    baum.autorZeigen = [f = form1.get()] { f->AutorClick(); };
    baum.matrixUebergeben = [f = form1.get()](TMarkowAufgabe aufgabe, const TTextZeilen& matrix,
                                              const std::vector<std::string>& namen) {
        TMatrixTab& tab = *f->TabSheetMatrizen;
        switch (aufgabe) {
        case TMarkowAufgabe::stationaer:
            tab.StationaereVerteilungClick();
            break;
        case TMarkowAufgabe::stationaerMitAnfang:
            tab.StationaereVerteilungmitAnfangClick();
            break;
        case TMarkowAufgabe::grenzmatrix:
            tab.GrenzmatrixStochastischClick();
            break;
        case TMarkowAufgabe::generationen:
            tab.GenerationenClick();
            break;
        case TMarkowAufgabe::markowKette:
            tab.RegulaereMarkowKetteClick();
            break;
        }
        tab.uebergangsMatrixUebernehmen(matrix, namen);
    };
}

// No window is made any more once the end has begun. The windows that
// exist go in the reverse of start-up order; the main window, and with it
// the area objects, last.
TProgrammFenster::~TProgrammFenster()
{
    erzeugerSetzen<TFormBaum>(nullptr);
    erzeugerSetzen<TFormStochastik>(nullptr);
    erzeugerSetzen<TFormPlotter2D>(nullptr);
    erzeugerSetzen<TForm2D>(nullptr);
    erzeugerSetzen<TForm3D>(nullptr);
    erzeugerSetzen<TAboutBox>(nullptr);
    abbauen(formBaumBesitz, FormBaum);
    abbauen(formStochastikBesitz, FormStochastik);
    if (plotterBesitz)
        plotterBesitz->partnerSetzen(nullptr);
    abbauen(plotterBesitz, FormPlotter2D);
    bestimmenPartner->plotterSetzen(nullptr);
    abbauen(form2DBesitz, Form2D);
    if (form3DBesitz)
        form3DBesitz->programmZustandSetzen(nullptr);
    abbauen(form3DBesitz, Form3D);
    zustand3D.reset();
    abbauen(aboutBoxBesitz, AboutBox);
    abbauen(form1, Form1);
}
