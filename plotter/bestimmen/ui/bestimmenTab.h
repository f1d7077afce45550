#pragma once

// The function-determination tab ("Tab Funktionsterme bestimmen"):
// polynomials from conditions, regression curves and natural splines, and
// the groups of the further tasks. A menu item chooses the task and
// arranges the tab (aktivierenBestimmen); "Berechne" runs it, the draw
// button runs it and draws in the plotter, "Lösungsweg" shows the worked
// solution. The controls are named as their objectName.

#include "core/ui/tabUmgebung.h"
#include "plotter/bestimmenUnit.h"
#include "plotter/bestimmen/bestimmenRechnung.h"
#include "platform/ui/aufgabenSeite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TBestimmenPlotterPartner;
class TCalculatorBestimmen;
class TDiffMethoden;
class TFormPlotter2D;
class TIntTermTree;
class TLabeledEdit;
class TSpinEdit;
class TStringGrid;

class TBestimmenTab : public TAufgabenSeite {
    Q_OBJECT
public:
    explicit TBestimmenTab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TBestimmenTab() override;

    // ---- What the tab works with (not owned; each may be nullptr) ----
    void bereicheSetzen(TDiffMethoden* analysis, TCalculatorBestimmen* aufgaben);
    void fensterSetzen(TFormPlotter2D* p) { plotter = p; }
    // The plotter's partner that draws spirals, clothoids and Bezier curves
    // and keeps their state (not owned; may be nullptr).
    void kurvenSetzen(TBestimmenPlotterPartner* k) { kurven = k; }
    TBestimmenPlotterPartner* kurvenPartner() { return kurven; }
    TDiffMethoden* analysis() { return analysisMethoden; }
    // The plotter set for this tab, else the program's plotter (made when
    // first needed); nullptr without either.
    TFormPlotter2D* plotterFenster();

    // The main window's part of arranging the tab: shows it and enables the
    // value-pair items for the task.
    std::function<void()> tabsheetAktivieren;
    // Hands the polynomial's system to the matrix tab ("Übertragen"): the
    // coefficient matrix and the right-hand sides.
    std::function<void(const std::vector<std::vector<QString>>& matrix)> matrixUebertragen;
    // Chooses the file of a save (speichern) or an open dialog, value pairs
    // (.wrt) or, with bedingungen, conditions (.ste); nullopt when
    // cancelled. The system's dialogs by default; tests put in their own.
    std::function<std::optional<std::string>(bool speichern, bool bedingungen)> dateiWahl;

    // Adds the ten task items to the menu "Funktionsterme bestimmen".
    void menueFuellen(QMenu* menue);

    TBerechnungFunktionen berechnungFunktionen = TBerechnungFunktionen::keineBerechnungFunktionen;
    // The last task succeeded far enough to be drawn.
    bool bestimmenZeichnenMoeglich = false;
    TZahlDarstellung zahlDarstellungPolynomBestimmung = TZahlDarstellung::alsDezimalZahl;
    // The worked-solution lines of the tab.
    std::vector<std::string> regelliste;

    // The curves of the last task: the polynomial and its derivatives, the
    // six fits (trend line, exponential, logistic, logarithmic, power,
    // polynomial) and the spline pieces with their intervals.
    std::unique_ptr<TIntTermTree> polynom[3];
    std::unique_ptr<TIntTermTree> anpassung[6];
    std::vector<std::unique_ptr<TIntTermTree>> splines;
    std::vector<std::pair<long double, long double>> splineIntervalle;
    // The solution of a differential equation or the locus; nullptr when
    // there is none.
    std::unique_ptr<TIntTermTree> bestimmenTermTree;
    // The Taylor task's function and polynomial.
    std::unique_ptr<TIntTermTree> taylor[2];
    // The family of a locus of extreme or inflection points (its parameter
    // letter in parameterName).
    std::unique_ptr<TIntTermTree> ortslinienSchar;
    char parameterName = '\0';
    // A locus of several branches: each drawn over its interval (the
    // locus tree bestimmenTermTree is then nullptr).
    std::vector<TBestimmenRechnung::TOrtslinienAst> ortslinienAeste;
    // The cloverleaf's inputs, kept for its drawing.
    long double asympKoordinate = 0;
    long double radius = 0;
    long double einfaedelung = 0;
    // The marked points of the last task with their derivative order.
    std::vector<std::pair<std::pair<long double, long double>, int>> punkte;

    // ---- Arranging and clearing ----
    void aktivierenBestimmen();
    void aktivierenDgl1();
    void aktivierenDgl2();
    void objekteBestimmenEntfernenUndLoeschen();
    void objekteBestimmenLoeschen();
    void stringGridGleichungssystemInit();
    void stringgridGleichungssystemVektorInit();
    void alleStringGridBestimmenInit();
    // The derivative orders of condition rows 1 .. n from their buttons,
    // and back (other values change nothing).
    std::vector<long double> ableitungsNummern(int n) const;
    void ableitungsNummernToButton(const std::vector<long double>& v);
    void meldung(const std::string& text);
    void eingabeFehlerSetzen(bool fehler) { umgebung.eingabeFehlerSetzen(fehler); }

    // ---- Handlers ----
    void WertepaarespeichernClick();
    void WertepaareoeffnenClick();
    void SpinEditGradChange();
    void symmetrieGeaendert(bool symmetrisch);
    void SpinEditAnpassungChange();
    void SpinEditSplineChange();
    void SpinEditBezierChange();
    void BitBtnTermeBestimmenBerechneClick();
    void BitBtnTermeBestimmenZeichneClick();
    void BitBtnTermeBestimmenLoesungswegClick();
    void BitBtnSteckbriefUebertragenClick();
    void RadioButtonPunktvorgabeClick();
    void ortslinieFunktionClick(bool extrempunkte);
    void spiraleArtClick(bool logarithmisch);
    void RadioButtonDglJaClick();
    void RadioButtonDglNeinClick();

    // ---- Controls (those the handlers use; every control is named) ----
    QPushButton* BitBtnTermeBestimmenBerechne = nullptr;
    QPushButton* BitBtnTermeBestimmenZeichne = nullptr;
    QPushButton* BitBtnTermeBestimmenLoesungsweg = nullptr;
    QToolButton* SpeedButtonWertepaareSpeichern = nullptr;
    QToolButton* SpeedButtonWertepaareOeffnen = nullptr;

    TSpinEdit* SpinEditGrad = nullptr;
    TStringGrid* StringGridFunktionsBedingungen = nullptr;
    QGroupBox* GroupBoxBedingung[8] = {};
    QRadioButton* RadioButtonFunktion[8] = {};
    QRadioButton* RadioButtonAbleitung1[8] = {};
    QRadioButton* RadioButtonAbleitung2[8] = {};
    QRadioButton* RadioButtonKeineSymmetrie = nullptr;
    QRadioButton* RadioButtonAchsensymmetrie = nullptr;
    QRadioButton* RadioButtonPunktsymmetrie = nullptr;
    TStringGrid* StringGridGleichungssystem = nullptr;
    TStringGrid* StringGridGleichungssystemVektor = nullptr;
    TLabeledEdit* LabeledEditFunktionsBestimmung[3] = {};
    QCheckBox* CheckBoxBestimmungErsteAbleitung = nullptr;
    QCheckBox* CheckBoxBestimmungZweiteAbleitung = nullptr;
    QRadioButton* RadioButtonFunktionsBestimmungPunkteJa = nullptr;
    QRadioButton* RadioButtonPolynomBestimmungBruch = nullptr;
    QPlainTextEdit* MemoSteckbriefLoesungsweg = nullptr;

    TStringGrid* StringGridAnpassung = nullptr;
    TSpinEdit* SpinEditAnpassung = nullptr;
    TSpinEdit* SpinEditAnpassungPolynomGrad = nullptr;
    QLabel* LabelAnpassungPolynomGrad = nullptr;
    // Per fit in the order of the trees: term, deviation, correlation, box.
    TLabeledEdit* LabeledEditAnpassung[6] = {};
    TLabeledEdit* LabeledEditAbweichung[6] = {};
    TLabeledEdit* LabeledEditKorrelation[6] = {};
    QCheckBox* CheckBoxAnpassung[6] = {};
    // The box was unticked because its fit failed, not by the user: the
    // next fit that succeeds ticks it again.
    bool anpassungAbgewaehlt[6] = {};

    TStringGrid* StringGridSplineEingabe = nullptr;
    TStringGrid* StringGridSplineAusgabe = nullptr;
    TStringGrid* StringGridSplineIntervalle = nullptr;
    TSpinEdit* SpinEditSpline = nullptr;
    TStringGrid* StringGridBezierEingabe = nullptr;
    TSpinEdit* SpinEditBezier = nullptr;

    QPlainTextEdit* MemoOrtDglLoesungsweg = nullptr;
    QPlainTextEdit* MemoOrtslinie = nullptr;

    // Any control of the tab by its name.
    template <class T>
    T* element(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }

protected:
    void inhaltErstellen() override;

private:
    TTabUmgebung& umgebung;
    TDiffMethoden* analysisMethoden = nullptr;
    TCalculatorBestimmen* aufgaben = nullptr;
    TFormPlotter2D* plotter = nullptr;
    TBestimmenPlotterPartner* kurven = nullptr;
    bool anschliessen = false;

    void aufbauPolynom(QWidget* spalte);
    void aufbauAnpassung(QWidget* spalte);
    void aufbauSpline(QWidget* spalte);
    void aufbauWeitere(QWidget* spalte);
    void verbinden();
    void bedingungenAnzeigen(bool symmetrisch);
    void gleichungssystemGroesseSetzen(bool symmetrisch);
    std::optional<std::string> standardDateiWahl(bool speichern, bool bedingungen);
    // The grid whose value pairs the task saves and opens, with its spin
    // edit; nullptr for the other tasks.
    std::pair<TStringGrid*, TSpinEdit*> wertepaarGitter() const;
};
