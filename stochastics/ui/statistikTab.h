#pragma once

// Tab Stochastik II ("Tab Stochastik II"): the hypothesis tests. Built so
// far: the binomial significance tests, the sign test, the Bayes supplier
// task, the mean tests (normal, t with one and two samples, Wilcoxon) and
// the chi-square tests with their step-by-step demonstrations, with the
// set-ups of every test family, the sample and chi-square grids and the
// shared significance level.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Stochastik II". A menu
// item chooses the test (berechnungStatistik) and arranges the tab for it;
// "Berechne" runs the test of the task holder, "Berechne-Zeichne" runs it
// and draws the regions, "Lösungsweg" shows the worked solution. The
// statistics and stochastics objects and the task holder are handed in by
// whoever puts the windows together; the main window's shared operations
// are reached through TTabUmgebung.

#include "core/ui/tabUmgebung.h"
#include "platform/ui/aufgabenSeite.h"
#include "stochastics/statistikUnit.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;
class TAnalysisMethoden;
class TCalculator1Statistik;
class TFormPlotter2D;
class TLabeledEdit;
class TSpinEdit;
class TStochastikMethoden;
class TStringGrid;
struct TKlassenSteuerung;
struct TChiDemoSchritt;

// The kinds of file the tab's grids are saved to and opened from.
enum class TStatistikDatei { wertepaare, stichprobe, chi, chiAnpassung };

class TStatistikTab : public TAufgabenSeite {
    Q_OBJECT
public:
    explicit TStatistikTab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TStatistikTab() override;

    // ---- What the tab works with (not owned) ----
    void statistikSetzen(TStatistikMethoden* s) { statistik = s; }
    TStatistikMethoden* statistikObjekt() const { return statistik; }
    void stochastikSetzen(TStochastikMethoden* s) { stochastik = s; }
    TStochastikMethoden* stochastikObjekt() const { return stochastik; }
    void aufgabenSetzen(TCalculator1Statistik* a) { aufgaben = a; }

    // The test chosen by the menu; keineBerechnungStatistik until then.
    TBerechnungStatistik berechnungStatistik = TBerechnungStatistik::keineBerechnungStatistik;

    // Adds the test items to the main window's menu "Stochastik II".
    void menueFuellen(QMenu* menue);

    // Chooses the file of a save (speichern) or an open dialog of the
    // kind (a sample ".sti", value pairs ".wrt", a chi-square table ".chi"
    // or ".cha"); nullopt when cancelled. The system's own dialogs by
    // default; tests put in their own choice.
    std::function<std::optional<std::string>(bool speichern, TStatistikDatei art)> dateiWahl;

    // ---- Menu items ----
    QAction* TestvonFisher = nullptr;
    QAction* TestenmitBayes = nullptr;
    QAction* RechtseinseitigBinomial = nullptr;
    QAction* LinkseinseitigBinomial = nullptr;
    QAction* ZweiseitigBinomial = nullptr;
    QAction* LinkseinseitigNormal = nullptr;
    QAction* RechtseinseitigNormal = nullptr;
    QAction* ZweiseitigNormal = nullptr;
    QAction* Linkseinseitig_t = nullptr;
    QAction* Rechtseinseitig_t = nullptr;
    QAction* Zweiseitig_t = nullptr;
    QAction* ZweiStichprobentestZweiseitig = nullptr;
    QAction* Zweistichprobentestlinkseinseitig = nullptr;
    QAction* Zweistichprobentestrechtseinseitig = nullptr;
    QAction* ZweiseitigWilcoxon = nullptr;
    QAction* LinkseinseitigWilcoxon = nullptr;
    QAction* RechtseinseitigWilcoxon = nullptr;
    QAction* ZweiseitigVorzeichen = nullptr;
    QAction* LinkseinseitigVorzeichen = nullptr;
    QAction* RechtseinseitigVorzeichen = nullptr;
    QAction* ChiQuadratTest = nullptr;
    QAction* ChiQuadratAnpassungstest = nullptr;
    QAction* normalTestMitChiQuadrat = nullptr;
    QAction* normalTestGraphisch = nullptr;
    QAction* Wahrscheinlichkeitspapier = nullptr;

    // ---- Controls shared by the tests ----
    QLabel* LabelStatistikMenue = nullptr;
    QPushButton* BitBtnStatistikBerechne = nullptr;
    QPushButton* BitBtnStatistikZeichne = nullptr;
    QPushButton* BitBtnStatistikDemo = nullptr;
    QPushButton* BitBtnStatistikLoesungsweg = nullptr;

    QWidget* PanelSignifikanzNiveauTest = nullptr;
    TLabeledEdit* LabeledEditSignifikanzNiveauTest = nullptr;
    QScrollBar* ScrollBarSignifikanzNiveauTest = nullptr;

    QGroupBox* GroupboxDateneingabe = nullptr;
    QPushButton* BitBtnDateneingabe = nullptr;
    QPushButton* BitBtnDateneingabeSchliessen = nullptr;
    QPushButton* BitBtnUebertragen = nullptr;

    QWidget* PanelStichprobexy = nullptr;
    TStringGrid* StringGridStichprobexy = nullptr;
    TSpinEdit* SpinEditStichprobexy = nullptr;
    QPushButton* BitBtnStichprobexyLoeschen = nullptr;
    QPushButton* BitBtnStichprobexySpeichern = nullptr;
    QPushButton* BitBtnStichprobexyOeffnen = nullptr;
    QWidget* PanelStichprobe1 = nullptr;
    TStringGrid* StringGridStichprobe1 = nullptr;
    TSpinEdit* SpinEditStichprobe1 = nullptr;
    QPushButton* BitBtnStichprobe1Loeschen = nullptr;
    QPushButton* BitBtnStichprobe1Speichern = nullptr;
    QPushButton* BitBtnStichprobe1Oeffnen = nullptr;
    QWidget* PanelStichprobe2 = nullptr;
    TStringGrid* StringGridStichprobe2 = nullptr;
    TSpinEdit* SpinEditStichprobe2 = nullptr;
    QPushButton* BitBtnStichprobe2Loeschen = nullptr;
    QPushButton* BitBtnStichprobe2Speichern = nullptr;
    QPushButton* BitBtnStichprobe2Oeffnen = nullptr;

    QGroupBox* GroupBoxTestergebnisse = nullptr;
    QLineEdit* EditBereich1 = nullptr;
    QLineEdit* EditBereich2 = nullptr;
    TLabeledEdit* LabeledEditFehlerArt1 = nullptr;
    TStringGrid* StringGridFehlerArt2 = nullptr;
    QPlainTextEdit* MemoTestergebnis = nullptr;
    QPlainTextEdit* MemoTestErlaeuterung = nullptr;
    TStringGrid* StringGridChiNormalDemo = nullptr;
    TLabeledEdit* LabeledEditChiQuadratTestGroesse = nullptr;
    TLabeledEdit* LabeledEditChiQuadratFreiheitsgrad = nullptr;
    QGroupBox* GroupBoxZeichneAnnahmeAbnahme = nullptr;
    QRadioButton* RadioButtonAblehnungsbereich = nullptr;
    QRadioButton* RadioButtonAnnahmebereich = nullptr;

    // ---- The test groups ----
    QGroupBox* GroupBoxFisher = nullptr;
    QGroupBox* GroupBoxFisherErgebnis = nullptr;
    QPlainTextEdit* MemoFisherLoesungsweg = nullptr;
    QPlainTextEdit* MemoFisherErgebnisse = nullptr;
    TStringGrid* StringGridFisher = nullptr;
    QGroupBox* GroupBoxFisherAuswahl = nullptr;
    QRadioButton* RadioButtonFisherA1Links = nullptr;
    QRadioButton* RadioButtonFisherA1Rechts = nullptr;
    QRadioButton* RadioButtonFisherB1Links = nullptr;
    QRadioButton* RadioButtonFisherB1Rechts = nullptr;
    QRadioButton* RadioButtonFisherA2links = nullptr;
    QRadioButton* RadioButtonFisherA2rechts = nullptr;
    QRadioButton* RadioButtonFisherB2links = nullptr;
    QRadioButton* RadioButtonFisherB2rechts = nullptr;
    TLabeledEdit* LabeledEditFisher = nullptr;
    QScrollBar* ScrollBarFisher = nullptr;
    QPushButton* BitBtnFisherLoeschen = nullptr;
    QPushButton* BitBtnFisherSpeichern = nullptr;
    QPushButton* BitBtnFisherOeffnen = nullptr;
    QPushButton* BitBtnMemoFisherLoesungswegDrucken = nullptr;
    QPushButton* BitBtnMemoFisherLoesungswegKopieren = nullptr;
    // The file of a save or an open dialog of the four-field table (.vie);
    // nullopt when cancelled. Tests put in their own choice.
    std::function<std::optional<std::string>(bool speichern)> vierfeldDateiWahl;
    // Fisher's table: heads and the example, clearing, file; the question
    // checked (1 to 8).
    void stringGridFisherInit();
    void BitBtnFisherLoeschenClick();
    void BitBtnFisherSpeichernClick();
    void BitBtnFisherOeffnenClick();
    int fisherFallGewaehlt() const;

    QGroupBox* GroupBoxBayes = nullptr;
    TStringGrid* StringGridBayes = nullptr;
    TSpinEdit* SpinEditBayesAnzHersteller = nullptr;
    TSpinEdit* SpinEditBayesHersteller = nullptr;
    TSpinEdit* SpinEditBayesStichprobenUmfang = nullptr;
    QLabel* LabelBayesAnzMerkmal = nullptr;
    TSpinEdit* SpinEditBayesAnzMerkmal = nullptr;
    QPlainTextEdit* MemoBayes = nullptr;
    QGroupBox* GroupBoxErgebnisBayes = nullptr;
    QLineEdit* EditBayesErgebnis = nullptr;
    QPlainTextEdit* MemoBayesErgebnis = nullptr;

    QGroupBox* GroupBoxBinomialtest = nullptr;
    TSpinEdit* SpinEditAnzversucheBinomialTest = nullptr;
    TLabeledEdit* LabeledEditBinomialtestErfolg = nullptr;
    QScrollBar* ScrollBarBinomialtestErfolg = nullptr;

    QGroupBox* GroupBoxNormalVerteilungMittelwertTest = nullptr;
    QGroupBox* GroupBoxStudentTest = nullptr;
    QGroupBox* GroupBoxStudentTestZweiStichproben = nullptr;
    QGroupBox* groupboxWilcoxon = nullptr;

    // ---- The mean tests: normal, t (one and two samples), Wilcoxon ----
    // The plotter that draws their densities and the analysis object that
    // holds the density term (not owned; either may be nullptr).
    void plotterSetzen(TFormPlotter2D* p, TAnalysisMethoden* a)
    {
        plotter = p;
        analysis = a;
    }
    // The plotter set, else the program's plotter (made when first needed).
    TFormPlotter2D* plotterFenster() const;
    TAnalysisMethoden* analysisObjekt() const { return analysis; }
    TLabeledEdit* LabeledEditNormalVerteilungsTestErwartungswert = nullptr;
    TLabeledEdit* LabeledEditNormalverteilungstestStandardabweichung = nullptr;
    TLabeledEdit* LabeledEditNormalverteilungsTestStichprobenMittelwert = nullptr;
    QPlainTextEdit* MemoNormaltestEingabe = nullptr;
    TLabeledEdit* LabeledEditStichprobenUmfangStudent = nullptr;
    TLabeledEdit* LabeledEditStichprobenMittelwertStudent = nullptr;
    TLabeledEdit* LabeledEditStichprobenStandardabweichungStudent = nullptr;
    TLabeledEdit* LabeledEditErwartungswertGrundgesamtheitStudent = nullptr;
    QPlainTextEdit* MemoStichprobeStudent = nullptr;
    TLabeledEdit* LabeledEditStichprobe1umfangStudent = nullptr;
    TLabeledEdit* LabeledEditStichprobe2umfangStudent = nullptr;
    TLabeledEdit* LabeledEditStichprobe1ErwartungswertStudent = nullptr;
    TLabeledEdit* LabeledEditStichprobe2ErwartungswertStudent = nullptr;
    TLabeledEdit* LabeledEditStichprobe1StandardabweichungStudent = nullptr;
    TLabeledEdit* LabeledEditStichprobe2StandardabweichungStudent = nullptr;
    QPlainTextEdit* MemoZweiStichprobenStudent = nullptr;
    TLabeledEdit* LabeledEditRangsumme1 = nullptr;
    TLabeledEdit* LabeledEditWilcoxonUmfang1 = nullptr;
    TLabeledEdit* LabeledEditRangsumme2 = nullptr;
    TLabeledEdit* LabeledEditWilcoxonUmfang2 = nullptr;
    QPlainTextEdit* MemoRangsummeEingabe = nullptr;

    // ---- The chi-square tests ----
    QGroupBox* GroupBoxChiQuadratTest = nullptr;
    QWidget* PanelChiDaten = nullptr;
    TStringGrid* StringGridChi = nullptr;
    QLabel* LabelChiZeilen = nullptr;
    TSpinEdit* SpinEditChiZeilen = nullptr;
    QLabel* LabelChiSpalten = nullptr;
    TSpinEdit* SpinEditChiSpalten = nullptr;
    QPushButton* BitBtnChiUnabhaengigLoeschen = nullptr;
    QPushButton* BitBtnChiUnabhaengigSpeichern = nullptr;
    QPushButton* BitBtnChiUnabhaengigOeffnen = nullptr;
    QWidget* PanelChiAnpassungDaten = nullptr;
    TStringGrid* StringGridChiAnpassung = nullptr;
    QLabel* LabelChiAnpassungZeilen = nullptr;
    TSpinEdit* SpinEditChiAnpassungZeilen = nullptr;
    QPushButton* BitBtnChiAnpassungLoeschen = nullptr;
    QPushButton* BitBtnChiAnpassungSpeichern = nullptr;
    QPushButton* BitBtnChiAnpassungOeffnen = nullptr;

    QGroupBox* GroupBoxVorzeichentest = nullptr;
    TLabeledEdit* LabeledEditVorzeichen = nullptr;
    TLabeledEdit* LabeledEditVorzeichenPlus = nullptr;
    QPlainTextEdit* MemoVorzeicheneingabe = nullptr;

    // ---- The tests for normality: the class controls ----
    QGroupBox* GroupBoxTestAufnormalverteilung = nullptr;
    QRadioButton* RadioButtonDurchschnittAnzahl = nullptr;
    QRadioButton* RadioButtonKlassenanzahl = nullptr;
    QRadioButton* RadioButtonKlassenBreite = nullptr;
    QLabel* LabelTestaufNormalverteilung = nullptr;
    TSpinEdit* SpinEditTestAufNormalverteilung = nullptr;
    QLineEdit* EditKlassenBreite = nullptr;
    QPlainTextEdit* MemoTestAufNormalverteilung = nullptr;
    TKlassenSteuerung klassenSteuerung() const;

    // ---- Handlers ----

    // Menu "Stochastik II": chooses the test, arranges the tab and writes
    // the test's title.
    void aufgabeWaehlen(TBerechnungStatistik aufgabe, const QString& titel);
    // "Berechne": empties the outputs and runs the chosen test.
    void BitBtnStatistikBerechneClick();
    // "Berechne-Zeichne": computes, then draws the chosen region when it
    // exists.
    void BitBtnStatistikZeichneClick();
    // "Lösungsweg": computes and shows the worked solution.
    void BitBtnStatistikLoesungswegClick();
    // The data entry: opens the sample grids of the test, closes them,
    // and transfers the sample's figures into the test's inputs.
    void BitBtnDateneingabeClick();
    void BitBtnDateneingabeSchliessenClick();
    void BitBtnUebertragenClick();
    // "Demonstration" of the chi-square and normality tests: builds the
    // statistic step by step, then computes the result; pressed again
    // ("Weiter") it lets the waiting step go on.
    void BitBtnStatistikDemoClick();

    // The parameter controls that keep each other consistent.
    void SpinEditAnzversucheBinomialTestChange();
    void SpinEditBayesStichprobenUmfangChange();
    void SpinEditBayesAnzHerstellerChange();
    // A probability scroll bar moved by the user writes position / 100
    // into its edit.
    void wahrscheinlichkeitsBalkenBewegt(TLabeledEdit* edit, int position);

    // The sample grids: size, clearing and files.
    void SpinEditStichprobexyChange();
    void SpinEditStichprobeChange(TSpinEdit* spin, TStringGrid* grid);
    void stichprobeLoeschen(TStringGrid* grid);
    void stichprobeSpeichern(TStringGrid* grid);
    void stichprobeOeffnen(TStringGrid* grid, TSpinEdit* spin);

    // The chi-square grids: heads, size, clearing and files.
    void stringGridChiInit();
    void stringGridChiAnpassungInit();
    void stringGridChiDemoInit();
    void stringGridChiAnpassungDemoInit();
    void SpinEditChiZeilenChange();
    void SpinEditChiSpaltenChange();
    void SpinEditChiAnpassungZeilenChange();
    void BitBtnChiUnabhaengigLoeschenClick();
    void BitBtnChiAnpassungLoeschenClick();
    void chiTabelleSpeichern(bool anpassung);
    void chiTabelleOeffnen(bool anpassung);
    // Enables or disables the save, open and clear buttons of the chosen
    // test's input table (around a demonstration).
    void tabellenButtonsAktivieren(bool aktiv);

    // A step of a chi-square demonstration: writes its cells and lines,
    // then waits for "Weiter". Does nothing once the demonstration has
    // ended.
    void chiDemoSchrittZeigen(const TChiDemoSchritt& schritt);
    // The wait of a demonstration step.
    void demonstrationPause();

    // ---- Arranging and clearing the tab ----

    // Arranges the tab for berechnungStatistik.
    void aktivierenStatistik();
    // Hides every group of the tab, then clears the outputs.
    void objekteStatistikEntfernenUndLoeschen();
    // Empties every output of the tab and the worked solution.
    void objekteStatistikLoeschen();
    // Enables "Berechne-Zeichne" unless a binomial test has more than 500
    // trials.
    void statistikZeichneButtonEnable();
    // Heads and row numbers of the sample grids for the chosen test.
    void stringGridStichprobeXYInit();
    void stringGridStichprobeInit(TStringGrid* sGrid);
    // Heads and row numbers of the Bayes grid.
    void stringGridBayesInit();

    // ---- What the tasks use ----

    // A grid of the tab's layout, named and sized.
    static TStringGrid* gitter(QWidget* parent, const char* name, int spalten, int zeilen);
    // The input-error flag of the main window.
    void eingabeFehlerSetzen(bool fehler) { umgebung.eingabeFehlerSetzen(fehler); }

    // A scroll bar moved by a task: no handler runs.
    static void balkenSetzen(QScrollBar* balken, int position);
    // The display of a test's regions: the region texts, the type-1 error
    // and the radio button "Ablehnungsbereich", which a two-sided test
    // without rejection region switches off and the next test on again.
    void bereicheZeigen(const TTestBereiche& b);

protected:
    void inhaltErstellen() override;

private:
    void aufbauen();
    void anschliessen();
    void dateneingabeAnzeigen(const QString& uebertragenText);
    void testergebnisseAnzeigen();
    void testergebnisseMitFehlerAnzeigen();
    void bayesAktivieren();
    void binomialTestAktivieren();
    void normalTestAktivieren();
    void studentTestAktivieren();
    void studentTestZweiStichprobenAktivieren();
    void wilcoxonAktivieren();
    void vorzeichenTestAktivieren();
    void vorzeichenUebertragen();
    // The chi-square tests' groups, panels and set-ups.
    QGroupBox* chiGruppeAufbauen(QWidget* inhalt);
    void chiAnschliessen();
    void chiTestAktivieren(const QString& titel, QWidget* panel, std::initializer_list<const char*> beschreibung);
    void chiUnabhaengigkeitsTestAktivieren();
    void chiAnpassungsTestAktivieren();
    // The tests for normality and the probability paper: their group and
    // set-ups, with the axis controls of the demonstration window.
    QGroupBox* normalTestGruppeAufbauen(QWidget* inhalt);
    void chiNormalTestAktivieren();
    void normalTestGraphischAktivieren();
    void wrPapierAktivieren();
    void papierAchsenAnzeigen(bool mitInfo);
    // The mean tests' groups, their transfers from the sample grids and
    // their drawing in the plotter.
    void mittelwertGruppenAufbauen(QWidget* inhalt);
    void mittelwertUebertragen();
    void mittelwertTestZeichnen();
    std::optional<std::string> dateiDialog(bool speichern, TStatistikDatei art);
    // The texts of a grid's data rows from column von, spalten columns
    // wide; and the emptying of every data cell.
    static std::vector<std::vector<std::string>> gitterTexte(const TStringGrid* g, int von, int spalten);
    static void datenZellenLeeren(TStringGrid* g);
    QGroupBox* fisherGruppeAufbauen(QWidget* inhalt);
    void fisherErgebnisKnoepfe();
    void fisherAnschliessen();
    std::optional<std::string> vierfeldDialog(bool speichern);
    std::vector<QWidget*> alleGruppen() const;

    TTabUmgebung& umgebung;
    TStatistikMethoden* statistik = nullptr;
    TStochastikMethoden* stochastik = nullptr;
    TCalculator1Statistik* aufgaben = nullptr;
    TFormPlotter2D* plotter = nullptr;
    TAnalysisMethoden* analysis = nullptr;
};
