#include "app/Programm.h"

#include "app/Main.h"
#include "app/UnitAbout.h"
#include "calculus/analysisPlotterPartner.h"
#include "calculus/analysisUnit.h"
#include "calculus/ui/analysisTab.h"
#include "plotter/bestimmen/bestimmenPlotterPartner.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"
#include "graphs/ui/BaumFormular.h"
#include "linalg2d/ui/matrixTab.h"
#include "planimetry/ui/planimetrieTab.h"
#include "plane/ui/r2Tab.h"
#include "plane/ui/zweiDFormular.h"
#include "plotter/ui/Plotter2D.h"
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
void anlegen(std::unique_ptr<T>& besitzer, T*& global)
{
    besitzer = std::make_unique<T>();
    global = besitzer.get();
}

template <class T>
void abbauen(std::unique_ptr<T>& besitzer, T*& global)
{
    global = nullptr;
    besitzer.reset();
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

TProgrammFenster::TProgrammFenster()
{
    anlegen(form1, Form1);
    anlegen(aboutBox, AboutBox);
    anlegen(form3D, Form3D);
    zustand3D = std::make_unique<TProgrammZustand3D>(*form1);
    form3D->programmZustandSetzen(zustand3D.get());
    form1->TabSheetStereometrie->dreiDFensterSetzen(form3D.get());
    form1->TabSheetR3->dreiDFensterSetzen(form3D.get());
    anlegen(form2D, Form2D);
    form1->TabSheetPlanimetrie->zeichenblattSetzen(form2D.get());
    form1->TabSheetR2->zeichenblattSetzen(form2D.get());
    anlegen(formPlotter2D, FormPlotter2D);
    stochastikPartner = std::make_unique<TStochastikPlotterPartner>(*stochastikMethoden);
    // The normal panel's mean bar moves around the mean typed on the
    // stochastics tab.
    stochastikPartner->tabErwartungswert = [f = form1.get()] {
        const TLabeledEdit* e = f->TabSheetStochastikEins->LabeledEditNormalLogCauchyErwartungswert;
        return e != nullptr ? e->text().toStdString() : std::string();
    };
    analysisPartner =
        std::make_unique<TAnalysisPlotterPartner>(*analysisMethoden, stochastikPartner.get());
    bestimmenPartner = std::make_unique<TBestimmenPlotterPartner>(*formPlotter2D, analysisPartner.get());
    TBestimmenTab* bestimmen = form1->TabSheetTermeBestimmen;
    bestimmenPartner->logarithmisch = [bestimmen] {
        auto* knopf = bestimmen->element<QRadioButton>("RadioButtonSpiraleLogarithmisch");
        return knopf == nullptr || knopf->isChecked();
    };
    bestimmen->kurvenSetzen(bestimmenPartner.get());
    formPlotter2D->partnerSetzen(bestimmenPartner.get());
    form1->TabSheetAnalysis->fensterSetzen(formPlotter2D.get(), form3D.get());
    form1->TabSheetStochastikEins->plotterSetzen(formPlotter2D.get(), analysisMethoden);
    form1->TabSheetStochastikZwei->plotterSetzen(formPlotter2D.get(), analysisMethoden);
    form1->TabSheetTermeBestimmen->fensterSetzen(formPlotter2D.get());
    anlegen(formStochastik, FormStochastik);
    anlegen(formBaum, FormBaum);
    formBaum->autorZeigen = [f = form1.get()] { f->AutorClick(); };
    formBaum->matrixUebergeben = [f = form1.get()](TMarkowAufgabe aufgabe, const TTextZeilen& matrix,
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

// The windows go in reverse order; the main window, and with it the area
// objects, last.
TProgrammFenster::~TProgrammFenster()
{
    abbauen(formBaum, FormBaum);
    abbauen(formStochastik, FormStochastik);
    abbauen(formPlotter2D, FormPlotter2D);
    abbauen(form2D, Form2D);
    form3D->programmZustandSetzen(nullptr);
    abbauen(form3D, Form3D);
    zustand3D.reset();
    abbauen(aboutBox, AboutBox);
    abbauen(form1, Form1);
}
