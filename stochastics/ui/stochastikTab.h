#pragma once

// Tab Stochastik I ("Tab Stochastik I"): the discrete distributions
// (binomial, hypergeometric, geometric, negative binomial, complete series,
// Poisson, each with its inverse), combinatorics, the continuous
// distributions (normal, logistic, Cauchy, exponential, chi-square, t, each
// with its inverse; drawn in the function plotter) and the confidence
// intervals.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Stochastik I". A menu item
// chooses the task (berechnungStochastik) and arranges the tab for it;
// "Berechne" runs the task of the task holder, "Berechne-Zeichne" runs it
// and then draws the distribution. The stochastics object and the task
// holder are handed in by whoever puts the windows together; the main
// window's shared operations are reached through TTabUmgebung.

#include "core/ui/tabUmgebung.h"
#include "platform/ui/aufgabenSeite.h"
#include "stochastics/stochastikUnit.h"

#include <QString>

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
class QCheckBox;
class QVBoxLayout;
class TAnalysisMethoden;
class TBaumBereich;
class TCalculator1Stochastik;
class TFormPlotter2D;
class TImageView;
class TStringGrid;
class TLabeledEdit;
class TSpinEdit;
class TStochastikTabZufall;
class TStochastikTabBedingt;

class TStochastikTab : public TAufgabenSeite {
    Q_OBJECT
public:
    explicit TStochastikTab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TStochastikTab() override;

    // ---- What the tab works with (not owned) ----
    void stochastikSetzen(TStochastikMethoden* s) { stochastik = s; }
    TStochastikMethoden* stochastikObjekt() const { return stochastik; }
    void aufgabenSetzen(TCalculator1Stochastik* a) { aufgaben = a; }

    // The task chosen by the menu; keineBerechnungStochastik until then.
    TBerechnungStochastik berechnungStochastik = TBerechnungStochastik::keineBerechnungStochastik;

    // Adds the task items to the main window's menu "Stochastik I".
    void menueFuellen(QMenu* menue);

    // The random experiment, the Galton board item and the data series
    // (owned as a child).
    TStochastikTabZufall* zufall = nullptr;
    // The two-event tree solver (owned as a child).
    TStochastikTabBedingt* bedingt = nullptr;

    // ---- Menu items ----
    QAction* Binomialverteilung = nullptr;
    QAction* BinomialverteilungInvers = nullptr;
    QAction* HypergeometrischeVerteilung = nullptr;
    QAction* HypergeometrischeVerteilunginvers = nullptr;
    QAction* GeometrischeVerteilung = nullptr;
    QAction* GeometrischeVerteilunginvers = nullptr;
    QAction* NegativeBinomialverteilung = nullptr;
    QAction* NegativeBinomialverteilunginvers = nullptr;
    QAction* VollstaendigeSerie = nullptr;
    QAction* VollstaendigeSerieInvers = nullptr;
    QAction* PoissonVerteilung = nullptr;
    QAction* Poissonverteilunginvers = nullptr;
    QAction* Kombinatorik = nullptr;
    // The continuous distributions (submenu "Stetige Verteilungen") and
    // the confidence intervals.
    QAction* Normalverteilung = nullptr;
    QAction* Normalverteilunginvers = nullptr;
    QAction* LogistischeVerteilung = nullptr;
    QAction* LogistischeVerteilunginvers = nullptr;
    QAction* CauchyVerteilung = nullptr;
    QAction* CauchyVerteilunginvers = nullptr;
    QAction* Exponentialverteilung = nullptr;
    QAction* Exponentialverteilunginvers = nullptr;
    QAction* ChiQuadratVerteilung = nullptr;
    QAction* ChiQuadratVerteilunginvers = nullptr;
    QAction* tVerteilung = nullptr;
    QAction* tVerteilunginvers = nullptr;
    QAction* Konfidenzintervall = nullptr;

    // ---- Controls ----
    QLabel* LabelStochastikMenue = nullptr;
    QPushButton* BitBtnStochastikBerechne = nullptr;
    QPushButton* BitBtnStochastikZeichne = nullptr;
    QPushButton* BitBtnStochastikdemo = nullptr;
    QPushButton* BitBtnStochastikLoesungsweg = nullptr;

    QGroupBox* GroupBoxBinomial = nullptr;
    TSpinEdit* SpinEditBinomialAnzVersuche = nullptr;
    QLabel* LabelBinomialK1 = nullptr;
    TSpinEdit* SpinEditBinomialK1 = nullptr;
    QLabel* LabelBinomialK2 = nullptr;
    TSpinEdit* SpinEditBinomialK2 = nullptr;
    TLabeledEdit* LabeledEditBinomialWahrscheinlichkeit = nullptr;
    QScrollBar* ScrollBarBinomialWahrscheinlichkeit = nullptr;

    QGroupBox* GroupBoxBinomialInvers = nullptr;
    TSpinEdit* SpinEditAnzVersucheBinomialInvers = nullptr;
    TLabeledEdit* LabeledEditBinomialInversErfolg = nullptr;
    QScrollBar* ScrollBarBinomialInversErfolg = nullptr;
    TLabeledEdit* LabeledEditWahrscheinlichkeitBinomialInvers = nullptr;
    QScrollBar* ScrollBarWahrscheinlichkeitBinomialInvers = nullptr;
    QRadioButton* RadioButtonBinomialInversLinks = nullptr;
    QRadioButton* RadioButtonBinomialInversRechts = nullptr;

    QGroupBox* GroupBoxHypergeometrisch = nullptr;
    TSpinEdit* SpinEditHypergeometrischM = nullptr;
    QLabel* LabelHyperGeometrischS = nullptr;
    TSpinEdit* SpinEditHypergeometrischS = nullptr;
    QLabel* LabelHypergeometrischN = nullptr;
    TSpinEdit* SpinEditHypergeometrischN = nullptr;
    QWidget* PanelHypergeometrisch = nullptr;
    QLabel* LabelHypergeometrischK1 = nullptr;
    TSpinEdit* SpinEditHypergeometrischK1 = nullptr;
    QLabel* LabelHypergeometrischK2 = nullptr;
    TSpinEdit* SpinEditHypergeometrischK2 = nullptr;
    TLabeledEdit* LabeledEditHypergeometrischInvers = nullptr;
    QScrollBar* ScrollBarHyperGeometrischInvers = nullptr;

    QGroupBox* GroupBoxGeoNeg = nullptr;
    TLabeledEdit* LabeledEditGeoNegWahrscheinlichkeit = nullptr;
    QScrollBar* ScrollBarGeoNegWahrscheinlichkeit = nullptr;
    QWidget* PanelGeoNeg = nullptr;
    TSpinEdit* SpinEditGeoNegK1 = nullptr;
    TSpinEdit* SpinEditGeoNegK2 = nullptr;
    QLabel* LabelGeoNegErfolge = nullptr;
    TSpinEdit* SpinEditGeoNegErfolge = nullptr;
    TLabeledEdit* LabeledEditGeoNegInvers = nullptr;
    QScrollBar* ScrollBarGeoNegInvers = nullptr;
    QPlainTextEdit* MemoGeoNeg = nullptr;

    QGroupBox* GroupBoxVollstaendig = nullptr;
    TSpinEdit* SpinEditVollstaendigAnzAusfaelle = nullptr;
    QWidget* PanelVollstaendig = nullptr;
    TSpinEdit* SpinEditVollstaendigK1 = nullptr;
    TSpinEdit* SpinEditVollstaendigK2 = nullptr;
    QLabel* LabelVollstaendigTeilerfolge = nullptr;
    TSpinEdit* SpinEditVollstaendigTeilErfolge = nullptr;
    QGroupBox* GroupBoxVollstaendigAuswahl = nullptr;
    QRadioButton* RadioButtonVollstaendigErwartung = nullptr;
    QRadioButton* RadioButtonVollstaendigeSerie = nullptr;
    QRadioButton* radioButtonVollstaendigeSerieAnfang = nullptr;
    QRadioButton* RadioButtonVollstaendigeSerieKomplettierung = nullptr;
    TLabeledEdit* LabeledEditVollstaendigInvers = nullptr;
    QScrollBar* ScrollBarVollStaendigInvers = nullptr;

    QGroupBox* GroupBoxPoisson = nullptr;
    TLabeledEdit* LabeledEditPoissonErwartung = nullptr;
    TSpinEdit* SpinEditPoissonK1 = nullptr;
    TSpinEdit* SpinEditPoissonK2 = nullptr;

    // The inverse Poisson distribution's inputs.
    QGroupBox* GroupBoxStetigInvers = nullptr;
    TLabeledEdit* LabeledEditWahrscheinlichkeitInvers = nullptr;
    QScrollBar* ScrollBarWahrscheinlichkeitInvers = nullptr;
    TLabeledEdit* LabeledEditInversErwartungswert = nullptr;

    // ---- Continuous distributions and confidence intervals ----
    // The plotter that draws the continuous distributions and the analysis
    // object that holds their terms (not owned; either may be nullptr).
    void plotterSetzen(TFormPlotter2D* p, TAnalysisMethoden* a)
    {
        plotter = p;
        analysis = a;
    }
    // The plotter set, else the program's plotter (made when first needed).
    TFormPlotter2D* plotterFenster() const;
    TAnalysisMethoden* analysisObjekt() const { return analysis; }

    TLabeledEdit* LabeledEditInversFreiheitsgrad = nullptr;
    TLabeledEdit* LabeledEditInversStandardabweichung = nullptr;
    QGroupBox* GroupBoxStetigInversBereich = nullptr;
    QRadioButton* RadioButtonStetigInversLinks = nullptr;
    QRadioButton* RadioButtonStetigInversRechts = nullptr;
    QGroupBox* GroupBoxNormalLogCauchy = nullptr;
    TLabeledEdit* LabeledEditNormalLogCauchyErwartungswert = nullptr;
    TLabeledEdit* LabeledEditNormalLogCauchyStandardabweichung = nullptr;
    TLabeledEdit* LabeledEditNormalLogCauchyVon = nullptr;
    TLabeledEdit* LabeledEditNormalLogCauchyBis = nullptr;
    QGroupBox* GroupBoxExponentialChiStudent = nullptr;
    TLabeledEdit* LabeledEditExponentialChiStudentParameter = nullptr;
    TLabeledEdit* LabeledEditExponentialChiStudentVon = nullptr;
    TLabeledEdit* LabeledEditExponentialChiStudentBis = nullptr;
    QPlainTextEdit* MemoExponentialChiStudent = nullptr;
    QGroupBox* GroupBoxStetigErgebnis = nullptr;
    TLabeledEdit* LabeledEditStetigDichte = nullptr;
    TLabeledEdit* LabeledEditStetigVerteilung = nullptr;
    TLabeledEdit* LabeledEditStetigWahrscheinlichkeit = nullptr;
    TLabeledEdit* LabeledEditStetigGegenWahrscheinlichkeit = nullptr;
    QCheckBox* CheckBoxDichte = nullptr;
    QCheckBox* CheckBoxVerteilung = nullptr;
    QPlainTextEdit* MemoStetigParameter = nullptr;
    QGroupBox* GroupBoxNormalSigma = nullptr;
    TLabeledEdit* LabeledEditNormalSigma[6] = {};
    QGroupBox* GroupBoxKonfidenzintervall = nullptr;
    QGroupBox* GroupBoxKonfidenzAuswahl = nullptr;
    // The eight modes in the order of konfidenzfall 1 to 8.
    QRadioButton* RadioButtonKonfidenz[8] = {};
    TLabeledEdit* LabeledEditVertrauensWahrscheinlichkeit = nullptr;
    QScrollBar* ScrollBarVertrauensWahrscheinlichkeit = nullptr;
    QLabel* LabelKonfidenz1 = nullptr;
    QLabel* LabelKonfidenz2 = nullptr;
    QLabel* LabelKonfidenzUmfang1 = nullptr;
    QLabel* LabelKonfidenzUmfang2 = nullptr;
    TSpinEdit* SpinEditKonfidenzumfang1 = nullptr;
    TSpinEdit* SpinEditKonfidenzUmfang2 = nullptr;
    QLabel* LabelKonfidenzAbsolut1 = nullptr;
    QLabel* LabelKonfidenzAbsolut2 = nullptr;
    TSpinEdit* SpinEditKonfidenzAbsolut1 = nullptr;
    TSpinEdit* SpinEditKonfidenzAbsolut2 = nullptr;
    TLabeledEdit* LabeledEditKonfidenzRelativ1 = nullptr;
    TLabeledEdit* LabeledEditKonfidenzRelativ2 = nullptr;
    TLabeledEdit* LabeledEditKonfidenzIntervalllaenge = nullptr;
    QPlainTextEdit* MemoKonfidenz = nullptr;
    QGroupBox* GroupBoxKonfidenzErgebnis = nullptr;
    QLineEdit* EditKonfidenzErgebnis1 = nullptr;
    QLineEdit* EditKonfidenzErgebnis2 = nullptr;
    QPlainTextEdit* MemoKonfidenzErgebnis = nullptr;

    // "Linksseitig" and "Rechtsseitig" of the inverse continuous tasks:
    // the title names the side.
    void RadioButtonStetigInversLinksClick();
    void RadioButtonStetigInversRechtsClick();
    // The confidence-interval mode fall (1 to 8): its inputs are shown.
    void aktivierenKonfidenz(int fall);
    // A sample size limits the number of occurrences of its sample.
    void SpinEditKonfidenzumfangChange(int stichprobe);

    QGroupBox* GroupBoxKombinatorik = nullptr;
    TSpinEdit* SpinEditKombinatorikKugeln = nullptr;
    QLabel* LabelKombinatorikZiehungen = nullptr;
    TSpinEdit* SpinEditKombinatorikZiehungen = nullptr;
    QRadioButton* RadioButtonZuruecklegenJa = nullptr;
    QRadioButton* RadioButtonZuruecklegenNein = nullptr;
    QRadioButton* RadioButtonReihenfolgeJa = nullptr;
    QRadioButton* RadioButtonReihenfolgeNein = nullptr;

    // Outputs.
    QGroupBox* GroupBoxBinomialErgebnis = nullptr;
    TLabeledEdit* LabeledEditBinomialK = nullptr;
    TLabeledEdit* LabeledEditBinomialKleinerK = nullptr;
    TLabeledEdit* LabeledEditBinomialGroesserK = nullptr;
    QPlainTextEdit* MemoDiskretParameter = nullptr;
    QGroupBox* GroupBoxSigma = nullptr;
    TLabeledEdit* LabeledEdit90 = nullptr;
    TLabeledEdit* LabeledEdit95 = nullptr;
    TLabeledEdit* LabeledEdit99 = nullptr;
    TLabeledEdit* LabeledEdit1Sigma = nullptr;
    TLabeledEdit* LabeledEdit2Sigma = nullptr;
    TLabeledEdit* LabeledEdit3Sigma = nullptr;
    QGroupBox* GroupBoxDiskretErgebnis = nullptr;
    TLabeledEdit* LabeledEditDiskretK = nullptr;
    TLabeledEdit* LabeledEditDiskretKleinerK = nullptr;
    TLabeledEdit* LabeledEditDiskretGroesserK = nullptr;
    QPlainTextEdit* MemoDiskretErgebnis = nullptr;
    QGroupBox* GroupBoxInversErgebnis = nullptr;
    QLineEdit* EditInversbereich1 = nullptr;
    QLineEdit* EditInversBereich2 = nullptr;
    QGroupBox* GroupBoxKombinatorikErgebnis = nullptr;
    TLabeledEdit* LabeledEditKombinatorikErgebnis = nullptr;
    // The worked solution of the task that ran ("Lösungsweg").
    QPlainTextEdit* MemoLoesungswegBaum = nullptr;

    // ---- Trees and four-/six-field tables (menu items, input, output) ----
    QAction* Baumdiagramm = nullptr;
    QAction* Feldertafel = nullptr;
    QAction* KombinationBaumFeldertafel = nullptr;
    QGroupBox* GroupBoxEingabeBaumfeldtafel = nullptr;
    TImageView* ImageBaumBedeutung = nullptr;
    QPushButton* BitBtnBaumBedeutungKopieren = nullptr;
    QPushButton* BitBtnBaumBedeutungDrucken = nullptr;
    QGroupBox* GroupBoxBaumauswahl = nullptr;
    QRadioButton* RadioButtonZweiMalZwei = nullptr;
    QRadioButton* RadioButtonZweiMalDrei = nullptr;
    QRadioButton* RadioButtonDreiMalZwei = nullptr;
    QLabel* LabelEingabeBaumdiagramm = nullptr;
    TStringGrid* StringGridEingabeBaumdiagramm = nullptr;
    QPushButton* BitBtnEingabeBaumdiagrammLoeschen = nullptr;
    QPlainTextEdit* MemoBaumVierfeld = nullptr;
    TStringGrid* StringGridEingabefeldTafel = nullptr;
    QPushButton* BitBtnEingabeVierfeldLoeschen = nullptr;
    TStringGrid* StringGridEingabeFeldTafelBedeutung = nullptr;
    QGroupBox* GroupBoxAusgabeBaumfeldtafel = nullptr;
    QLabel* LabelAusgabeBaumdiagramm = nullptr;
    TImageView* ImageBaumdiagramm = nullptr;
    TStringGrid* StringGridAusgabeBaumdiagramm = nullptr;
    QLabel* LabelAusgabeDualesBaumdiagramm = nullptr;
    TImageView* ImageDualesBaumdiagramm = nullptr;
    TStringGrid* StringGridAusgabeDualesBaumdiagramm = nullptr;
    QLabel* LabelAusgabefeldertafel = nullptr;
    TStringGrid* StringGridAusgabefeldTafel = nullptr;
    TStringGrid* StringGridAusgabefeldTafelBedeutung = nullptr;
    QPushButton* BitBtnBaumKopieren = nullptr;
    QPushButton* BitBtnBaumDrucken = nullptr;
    QPushButton* BitBtnDualBaumKopieren = nullptr;
    QPushButton* BitBtnDualBaumDrucken = nullptr;
    // The three pictures and the tree and table engine (a child object of
    // the tab, built with the area).
    TBaumBereich* baumBereich = nullptr;

    // Clears the outputs and sets the tree input grid to anz1 columns and
    // the four table grids to anz2.
    void stringGridBaumVierfeldAendern(int anz1, int anz2);
    // The tree-kind radio buttons: grids, captions, meaning tree, hints.
    void RadioButtonBaumArtClick();
    // "Demonstration" of the tree tasks, and "Weiter" while one waits.
    void BitBtnStochastikdemoClick();
    // The captions of the area for the chosen kind; the instructions.
    void alleStringGridBaumTafelInit();
    void memoBaumfeldTafelInit(int nummer);
    // Sizes the four table grids to their rows and to the widest text of
    // each column, so that a whole table shows without scrolling.
    void feldTafelnGanzZeigen();
    // A pause of a demonstration: waits for "Weiter" or "Beenden".
    void demonstrationPause();

    // ---- Handlers ----

    // Menu "Stochastik I": chooses the task, arranges the tab and writes
    // the task's title.
    void aufgabeWaehlen(TBerechnungStochastik aufgabe, const QString& titel);
    // "Berechne": empties the outputs and runs the chosen task.
    void BitBtnStochastikBerechneClick();
    // "Berechne-Zeichne": stops a running demonstration, or computes and
    // draws when the task allows a drawing.
    void BitBtnStochastikZeichneClick();
    // "Lösungsweg": computes and shows the worked solution of the object
    // that ran the task.
    void BitBtnStochastikLoesungswegClick();

    // The parameter controls that keep each other consistent.
    void SpinEditBinomialAnzVersucheChange();
    void SpinEditAnzVersucheBinomialInversChange();
    void SpinEditHypergeometrischMChange();
    void SpinEditHypergeometrischSChange();
    void SpinEditHypergeometrischNChange();
    void SpinEditVollstaendigAnzAusfaelleChange();
    void SpinEditKombinatorikKugelnChange();
    // The Poisson mean: a readable value above 50 disables drawing while
    // it is typed; an unreadable text is reported when the edit is left.
    void LabeledEditPoissonErwartungChange();
    void LabeledEditPoissonErwartungExit();
    // A probability scroll bar moved by the user writes position / 100
    // into its edit.
    void wahrscheinlichkeitsBalkenBewegt(QScrollBar* balken, TLabeledEdit* edit, int position);
    void RadioButtonBinomialInversLinksClick();
    void RadioButtonBinomialInversRechtsClick();
    void RadioButtonVollstaendigErwartungClick();

    // ---- Arranging and clearing the tab ----

    // Arranges the tab for berechnungStochastik.
    void aktivierenStochastik();
    // Hides every group of the tab, then clears the outputs.
    void objekteStochastikEntfernenUndLoeschen();
    // Empties every output of the tab and the worked solution.
    void objekteStochastikLoeschen();
    // Enables "Berechne-Zeichne" unless the task's drawing would be too large.
    void stochastikZeichneButtonEnable();

    // ---- What the tasks use ----

    // A scroll bar moved by a task: no handler runs.
    static void balkenSetzen(QScrollBar* balken, int position);

protected:
    void inhaltErstellen() override;

private:
    void aufbauen();
    void anschliessen();
    void verteilungZeichnen();
    // The continuous distributions and confidence intervals: layout (into
    // the two columns, before their stretch), menu, connections, set-up,
    // clearing and drawing (false when the task is not one of them).
    void stetigAufbauen(QVBoxLayout* links, QVBoxLayout* rechts);
    void stetigeMenuepunkte(QMenu* menue, QAction* vorher);
    void stetigAnschliessen();
    void stetigAktivieren();
    void stetigLoeschen();
    bool stetigZeichnen();
    std::vector<QWidget*> stetigeGruppen() const;
    std::vector<QWidget*> alleGruppen() const;
    void baumMenueFuellen(QMenu* menue);
    void baumAufbauen(QWidget* inhalt, QVBoxLayout* links, QVBoxLayout* rechts);
    void baumAnschliessen();
    void baumAktivieren();
    void baumAusgabenLoeschen();
    // "Berechne-Zeichne" of the three tree tasks.
    void baumZeichnen();

    TTabUmgebung& umgebung;
    TStochastikMethoden* stochastik = nullptr;
    TCalculator1Stochastik* aufgaben = nullptr;
    TFormPlotter2D* plotter = nullptr;
    TAnalysisMethoden* analysis = nullptr;
};
