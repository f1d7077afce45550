#pragma once

// The analysis tab ("Tab Analysis"): plotting, value tables, zeros,
// intersections, limits, derivatives, curve sketching, tangents, curvature,
// Newton's method, integrals, areas, centroids, solids of revolution and
// arc length, each algebraically or numerically.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Analysis" with its five
// submenus. A menu item chooses the task and arranges the tab for it
// (aktivierenAnalysis); "Berechne" runs the task, "Berechne-Zeichne" runs
// it and draws the result in the plotter window (or the 3D window),
// "Lösungsweg" runs it and shows the worked solution. The controller
// reaches the controls through TAnalysisAnzeige by their names; the main
// window's shared operations are reached through TTabUmgebung.

#include "calculus/diffUnit.h"
#include "core/ui/tabUmgebung.h"
#include "platform/ui/aufgabenSeite.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCalculator;
class TForm3D;
class TFormPlotter2D;
class TLabeledEdit;
class TSpinEdit;
class TStringGrid;

class TAnalysisTab : public TAufgabenSeite, public TAnalysisAnzeige {
    Q_OBJECT
public:
    explicit TAnalysisTab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TAnalysisTab() override;

    // ---- What the tab works with (not owned; each may be nullptr) ----
    void bereicheSetzen(TDiffMethoden* methoden, TCalculator* aufgaben);
    void fensterSetzen(TFormPlotter2D* plotter, TForm3D* dreiD);
    TDiffMethoden& methoden() { return *analysis; }

    // Chooses the file for a save (speichern) or an open dialog of the term
    // files (or, with abschnitte, the piecewise files); nullopt when
    // cancelled. The system's dialogs by default; tests put in their own.
    std::function<std::optional<std::string>(bool speichern, bool abschnitte)> dateiWahl;
    // The same for the value-pair files (.wrt).
    std::function<std::optional<std::string>(bool speichern)> wertepaarDateiWahl;
    // Asks for the value of the parameter letter (drawing a task with a
    // parameter); nullopt when cancelled or refused (with its message, which
    // names an unknown function).
    std::optional<std::string> parameterWertErfragen(char parameter);

    // Adds the file items and the five submenus with their task items to
    // the main window's menu "Analysis".
    void menueFuellen(QMenu* menue);
    // Adds "Rotationskörper" (the solid of sqrt(x)) to the menu "Geometrie
    // des Raumes".
    void raumMenueFuellen(QMenu* menue);

    // ---- Controls ----
    QAction* AnalysisSpeichern = nullptr;
    QAction* AnalysisOeffnen = nullptr;
    QLabel* LabelAnalysisMenue = nullptr;
    QToolButton* SpeedButtonAnalysisSpeichern = nullptr;
    QToolButton* SpeedButtonAnalysisOeffnen = nullptr;
    QPushButton* BitBtnAnalysisBerechne = nullptr;
    QPushButton* BitBtnAnalysisZeichne = nullptr;
    QPushButton* BitBtnAnalysisLoesungsweg = nullptr;

    // The function group.
    QGroupBox* GroupBoxFunktion = nullptr;
    TLabeledEdit* LabeledEditFunktion = nullptr;
    TLabeledEdit* LabeledEditFunktionsvariable = nullptr;
    TLabeledEdit* LabeledEditVereinfachteFunktion = nullptr;
    QCheckBox* CheckBoxVereinfachteFunktion = nullptr;
    QCheckBox* CheckBoxKennlinien = nullptr;
    TLabeledEdit* LabeledEditWeitereFunktion = nullptr;
    TLabeledEdit* LabeledEditVereinfachteweitereFunktion = nullptr;
    TLabeledEdit* LabeledEditStelle = nullptr;
    QGroupBox* GroupBoxSpeichernOeffnenAuswahl = nullptr;
    QRadioButton* RadioButtonTermSpeichernOeffnen = nullptr;
    QRadioButton* RadioButtonWeitererTermSpeichernOeffnen = nullptr;
    // Derivatives.
    QWidget* PanelAbleitung1 = nullptr;
    QWidget* PanelAbleitung2 = nullptr;
    QWidget* PanelAbleitung3 = nullptr;
    TLabeledEdit* LabeledEditAbleitung1 = nullptr;
    TLabeledEdit* LabeledEditAbleitung2 = nullptr;
    TLabeledEdit* LabeledEditAbleitung3 = nullptr;
    QCheckBox* CheckBoxAbleitung1 = nullptr;
    QCheckBox* CheckBoxAbleitung2 = nullptr;
    QCheckBox* CheckBoxAbleitung3 = nullptr;
    TSpinEdit* SpinEditAbleitungen = nullptr;
    QLabel* LabelAbleitungen = nullptr;
    // Integrals.
    QWidget* PanelIntegral = nullptr;
    TLabeledEdit* LabeledEditAufleitung = nullptr;
    QCheckBox* CheckBoxAufleitung = nullptr;
    QCheckBox* CheckBoxAbsAnalysis = nullptr;
    QCheckBox* CheckBoxTrigProdukte = nullptr;
    QCheckBox* CheckBoxIntegralMittelwert = nullptr;
    QGroupBox* GroupBoxIntegrationsReihenfolge = nullptr;
    TSpinEdit* SpinEditPartiell = nullptr;
    QLabel* LabelPartiell = nullptr;
    QGroupBox* GroupBoxUneigentlich = nullptr;
    QGroupBox* GroupBoxNumerischAlgebraisch = nullptr;
    QPlainTextEdit* MemoIntegral = nullptr;
    // Interval bounds, value table, limit, secant.
    QWidget* PanelIntervallGrenzen = nullptr;
    TLabeledEdit* LabeledEditLinkeGrenze = nullptr;
    TLabeledEdit* LabeledEditRechteGrenze = nullptr;
    QWidget* PanelWertetabelle = nullptr;
    TStringGrid* StringGridWertetabelle = nullptr;
    QGroupBox* GroupBoxWertetabelle = nullptr;
    TLabeledEdit* LabeledEditWertetabelleVon = nullptr;
    TLabeledEdit* LabeledEditWertetabelleBis = nullptr;
    TLabeledEdit* LabeledEditWertetabelleSchritt = nullptr;
    QGroupBox* GroupBoxGrenzwert = nullptr;
    QGroupBox* GroupBoxSekante = nullptr;
    // Numerical integration.
    QGroupBox* GroupBoxTeilintervalle = nullptr;
    TSpinEdit* SpinEditTeilintervalle = nullptr;
    TLabeledEdit* LabeledEditBreiteSehnentrapeze = nullptr;
    QRadioButton* RadioButtonSehnenTrapeze = nullptr;
    QRadioButton* RadioButtonSimpson = nullptr;
    QRadioButton* RadioButtonLinkeRechtecke = nullptr;
    QRadioButton* RadioButtonRechteRechtecke = nullptr;
    QRadioButton* RadioButtonMittenrechtecke = nullptr;
    // Piecewise functions.
    QGroupBox* GroupBoxAbschnittsweise = nullptr;
    QLabel* LabelIntervallgrenzen = nullptr;
    TStringGrid* StringGridAbschnitt = nullptr;
    TStringGrid* StringGridAbschnittNummer = nullptr;
    TSpinEdit* SpinEditAbschnitt = nullptr;
    QPushButton* BitBtnAbschnittLoeschen = nullptr;
    TSpinEdit* SpinEditTeileAnz = nullptr;
    QLabel* LabelTeileAnz = nullptr;
    TSpinEdit* SpinEditAbschnittPartiell = nullptr;
    QLabel* LabelAbschnittPartiell = nullptr;
    // Curve families and value pairs.
    QGroupBox* GroupBoxScharFunktionWertepaare = nullptr;
    QGroupBox* GroupBoxScharFunktionWertepaareAuswahl = nullptr;
    QRadioButton* RadioButtonScharFunktionWertepaare = nullptr;
    QRadioButton* RadioButtonWertePaare = nullptr;
    TLabeledEdit* LabeledEditFunktionsvariableSchar = nullptr;
    TLabeledEdit* LabeledEditFunktionSchar = nullptr;
    QGroupBox* GroupBoxParameter = nullptr;
    TSpinEdit* SpinEditParameterAnz = nullptr;
    TStringGrid* StringGridParameter = nullptr;
    QGroupBox* GroupBoxScharauswahl = nullptr;
    QGroupBox* GroupBoxScharFunktionEingabeWertepaare = nullptr;
    TStringGrid* StringGridWertepaare = nullptr;
    TSpinEdit* SpinEditWertepaare = nullptr;
    QPushButton* BitBtnWertePaareLoeschen = nullptr;
    QPushButton* BitBtnWertepaareSpeichern = nullptr;
    QPushButton* BitBtnWertePaareOeffnen = nullptr;
    // Options.
    QGroupBox* GroupBoxOptionAnalysis = nullptr;
    QCheckBox* CheckBoxBinomAnalysis = nullptr;
    QCheckBox* CheckBoxHyperbolischAnalysis = nullptr;
    QGroupBox* GroupBoxAnalysisZahlAusgabeWahl = nullptr;
    QRadioButton* RadioButtonAnalysisAusgabeDezimalzahl = nullptr;
    QRadioButton* RadioButtonAnalysisAusgabeBruch = nullptr;
    QGroupBox* GroupBoxFunktionTermUmformen = nullptr;
    QRadioButton* RadioButtonFunktionTermUmformen = nullptr;
    QRadioButton* RadioButtonFunktionTermNichtUmformen = nullptr;
    QGroupBox* GroupBoxHebbar = nullptr;
    QRadioButton* RadioButtonHebbarJaAlgebraisch = nullptr;
    QRadioButton* RadioButtonHebbarJaNumerisch = nullptr;
    QRadioButton* RadioButtonHebbarnein = nullptr;
    QGroupBox* GroupBoxAsymptote = nullptr;
    QRadioButton* RadioButtonAsymptoteZeichnen = nullptr;
    QRadioButton* RadioButtonAsymptoteNichtZeichnen = nullptr;
    QGroupBox* GroupBoxBruch = nullptr;
    QRadioButton* RadioButtonBruchJa = nullptr;
    QRadioButton* RadioButtonBruchNein = nullptr;
    QGroupBox* GroupBoxErrechnetePunkte = nullptr;
    QRadioButton* RadioButtonPunkteZeichnen = nullptr;
    QRadioButton* RadioButtonPunkteNichtZeichnen = nullptr;
    QPlainTextEdit* MemoAnalysisParameter = nullptr;
    // Results and worked solution.
    QGroupBox* GroupBoxAnalysisErgebnisse = nullptr;
    QPlainTextEdit* MemoAnalysisErgebnisse = nullptr;
    QGroupBox* groupBoxAnalysisRegelnUndUntersuchung = nullptr;
    QPlainTextEdit* MemoAnalysisLoesungsweg = nullptr;
    QPushButton* BitBtnAnalysisLoesungswegDrucken = nullptr;
    QPushButton* BitBtnAnalysisLoesungswegKopieren = nullptr;

    // ---- Handlers ----
    // A task item of the menu: chooses the task, arranges the tab and
    // writes the menu title.
    void aufgabeWaehlen(TBerechnungAnalysis b, const QString& titel);
    // "Plotter f(x;y)": the surface plotter of the 3D window.
    void PlotterfxyClick();
    // "Rotationskörper (nur Zeichnung)" (vomKnopf false: the solid of
    // sqrt(x)) and the draw button of the solids of revolution (the tab's
    // term between the interval bounds rounded half away from zero).
    void RotationsKoerperClick(bool vomKnopf);
    void AnalysisSpeichernClick();
    void AnalysisOeffnenClick();

    void BitBtnAnalysisBerechneClick();
    void BitBtnAnalysisZeichneClick();
    void BitBtnAnalysisLoesungswegClick();
    void BitBtnAnalysisLoesungswegDruckenClick();
    void BitBtnAnalysisLoesungswegKopierenClick();
    // The draw button of the numerical integration tasks: offered only for
    // the rules whose picture can be drawn.
    void zeichnenButtonBeiNumerischerIntegrationAktivieren();

    // Brings the tab to the front, enables "Berechne" and the file items,
    // and hides the task controls.
    void tabsheetAnalysisAktivieren();
    // Arranges the tab for the chosen task.
    void aktivierenAnalysis();
    // Ends a running Newton search (the window closes or the program ends).
    void sucheBeenden();

    // ---- TAnalysisAnzeige ----
    void loesungswegZeile(const std::string& text) override;
    void ergebnisZeile(const std::string& text) override;
    void meldung(const std::string& text) override;
    bool angekreuzt(const std::string& objektName) const override;
    void ereignisseVerarbeiten() override;
    void bedienungSperren(bool gesperrt) override;
    void textSetzen(const std::string& objektName, const std::string& text) override;
    void ankreuzen(const std::string& objektName, bool an) override;
    bool sichtbar(const std::string& objektName) const override;
    void sichtbarSetzen(const std::string& objektName, bool an) override;
    std::string text(const std::string& objektName) const override;
    void auswaehlen(const std::string& objektName, int start, int laenge) override;
    void gridZeileAuswaehlen(const std::string& objektName, int zeile) override;
    void gridWerteLeeren(const std::string& objektName) override;
    std::string zelle(const std::string& objektName, int spalte, int zeile) const override;
    void gridZeilenSetzen(const std::string& objektName, int zeilen) override;
    void zelleSetzen(const std::string& objektName, int spalte, int zeile, const std::string& text) override;
    void eingabeFehlerSetzen(bool fehler) override;
    int spinWert(const std::string& objektName) const override;
    void alleRegelListenLoeschen() override;
    void stringGridXYInit(const std::string& objektName) override;
    void stringGridAbschnittInit(const std::string& objektName, bool spline) override;
    void stringGridParameterInit() override;
    void stringGridAbschnittNummerInit() override;
    int gridZeilen(const std::string& objektName) const override;
    void zelleAuswaehlen(const std::string& objektName, int spalte, int zeile) override;
    bool seiteSichtbar() const override;

    // Option handlers.
    void RadioButtonAnalysisAusgabeDezimalzahlClick();
    void RadioButtonAnalysisAusgabeBruchClick();
    void RadioButtonFunktionTermUmformenClick();
    void RadioButtonFunktionTermNichtUmformenClick();
    void CheckBoxVereinfachteFunktionClick();
    void SpinEditAbleitungenChange();
    void SpinEditParameterAnzChange();
    void SpinEditAbschnittChange();
    void BitBtnAbschnittLoeschenClick();
    void RadioButtonScharFunktionWertepaareClick();
    void RadioButtonWertePaareClick();
    // The value-pair grid: its size, "Löschen", "Speichern" (only a valid
    // grid) and "Öffnen".
    void SpinEditWertepaareChange();
    void BitBtnWertePaareLoeschenClick();
    void BitBtnWertepaareSpeichernClick();
    void BitBtnWertePaareOeffnenClick();
    // Runs the click handler of the chosen value-pair option.
    void wertepaarAuswahlAnwenden();
    // The integration rules: the group's caption and the draw button.
    void integrationsRegelGewaehlt(bool simpson);

    // ---- The set-up blocks of aktivierenAnalysis (used by its table) ----
    void zeigen(std::initializer_list<QWidget*> w);
    void ergebnisse();
    void loesungsBlock();
    void vereinfacht(bool mitZeichnung);
    void grenzen(const char* links = "Linke Grenze", const char* rechts = "Rechte Grenze");
    void optionen();
    void partiell();
    void aufleitungsEdit();
    void zweiteFunktion();
    void integralBlock();
    void teilintervalle();
    void methoden(bool v, bool alle);
    void plotterBeschriftung();
    void simpsonHinweis();
    void diskussionsBlock();
    void diskussionsBlockEnde();
    void numerikBlock();
    void zwischenBlock();
    void zwischenBlockEnde();
    void integrationsGruppeBeschriften();
    void abschnittsTeile(const char* titel, const char* teileText);
    void grenzeBeiIntegralwert(const char* linksText);
    void grenzeBeiFlaeche(const char* linksText);
    // Ticks "(a+b)^n auflösen" for the chosen task only: the next task
    // gets the user's choice back.
    void binomFuerDieAufgabeAnkreuzen();

    // Whether a search that processes events is running.
    bool sucheAktiv() const { return analysis != nullptr && analysis->sucheLaeuft; }
    // The input-error flag as the last reader left it.
    bool eingabeFehler = false;

protected:
    void inhaltErstellen() override;

private:
    void aufbauen();
    // Notes the check boxes of a new tab that every task starts from.
    void kreuzeAmStartMerken();
    void anschliessen();
    void optionenAnschliessen();
    void wertepaareAnschliessen();
    std::optional<std::string> wertepaarDateiDialog(bool speichern);
    QWidget* element(const std::string& name) const;
    // The grid of that name; the last one asked for is remembered, since a
    // table of 65535 rows writes its cells one by one (looking each up
    // among the tab's children took half of that click's second).
    TStringGrid* gitterNamens(const std::string& name) const;
    mutable std::string letztesGitterName;
    mutable QPointer<TStringGrid> letztesGitter;
    std::optional<std::string> dateiDialog(bool speichern, bool abschnitte);
    // The edit that the term file serves for the task, and the message for
    // an empty one.
    TLabeledEdit* termDateiEdit(const char*& leerText) const;
    // Builds the function terms of the task; false when a term was refused
    // (with its message).
    bool termeAufbauen();
    void aufgabeAusfuehren();
    void zeichnen();
    // The integral tasks and their drawings (analysisTab_integral.cpp).
    static bool integralAufgabe(TBerechnungAnalysis b);
    void integralAufgabeAusfuehren();
    void integralZeichnen();
    void zeichneRotationsAbschnitte();
    void dreiKnoepfe(bool an);
    // Whether the text shows a value beyond the number range (then it is
    // not shown, and ueberlauf is set).
    bool nichtEndlich(const std::string& text);

    TTabUmgebung& umgebung;
    TDiffMethoden* analysis = nullptr;
    TCalculator* aufgaben = nullptr;
    // The windows set for this tab; without them the program's windows.
    TFormPlotter2D* plotter = nullptr;
    TForm3D* dreiD = nullptr;
    // The plotter: made when anlegen is set, else nullptr while it does not
    // exist.
    TFormPlotter2D* plotterFenster(bool anlegen) const;
    // The 3D window, made when first needed.
    TForm3D* dreiDFenster() const;
    // The task's search was ended by closing the window.
    bool beendet = false;
    // "Bitte warten" stands in the result memo until the task writes its
    // first line.
    bool bitteWarten = false;
    // The task wrote a value beyond the number range; the line or text was
    // not shown.
    bool ueberlauf = false;
    // The drawing and option boxes with their state in a new tab.
    std::vector<std::pair<QCheckBox*, bool>> kreuzeAmStart;
    // The user's "(a+b)^n auflösen" while a task has ticked it.
    std::optional<bool> binomVonHand;
};
