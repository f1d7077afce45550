#pragma once

// The stochastics demonstration window "Stochastik-Demonstrationen": the
// drawing on the left, on the right a column with the control group of the
// current task (only one visible at a time), the print, copy and close
// buttons, the probability-scale group and the axis group of the
// probability paper; under the drawing the axis shifters, the zoom buttons
// and an information line.
//
// Created hidden at start-up and kept until the program ends; a drawing
// task shows it, "Schließen" only hides it (every field keeps its value).
// The drawing itself is the engine TStochastikZeichnung
// (stochastics/stochastikZeichnung.h) on the window's picture; the window
// maps the controls to it. The groups' controls change the parameters of
// the stochastics object in place and redraw at once: a scroll bar only
// when the user moves it, a spin edit whenever its value changes (also
// from code), a radio button whenever it becomes checked (also from code).
//
// Tab Stochastik I connects itself (verbinden) before it draws; the window
// reads that tab's selection and the few of its controls the redraw needs.
// Tab Stochastik II connects itself (statistikVerbinden) and sets
// berechnungStatistik before it draws here; the binomial-test display
// reads that tab's significance level, its region choice and its trial
// count, and writes the region limits and flags of its statistics object.
//
// Ownership: the window owns its controls, its picture and the drawing.

#include "stochastics/statistikUnit.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/stochastikZeichnung.h"

#include "platform/canvas.h"

#include <QWidget>

#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;
class TGaltonBrett;
class TImageView;
class TLabeledEdit;
class TSpinEdit;
class TStatistikTab;
class TStochastikTab;
class TStringGrid;

class TFormStochastik : public QWidget {
    Q_OBJECT
public:
    explicit TFormStochastik(QWidget* parent = nullptr);
    ~TFormStochastik() override;

    // ---- state that other windows set ----
    // True stops a running animation loop of this window.
    bool abbruch = false;
    bool stop = false;
    // True while tab Stochastik I is the active stochastics tab, false for
    // tab Stochastik II.
    bool stochastikRoutine = false;
    // True while the drawing shows a histogram of tab Stochastik I (the
    // zoom redraws through that tab), false for tab Stochastik II.
    bool stochastikHistogramm = false;
    // The task of tab Stochastik II that drew here.
    TBerechnungStatistik berechnungStatistik = TBerechnungStatistik::keineBerechnungStatistik;
    // The drawing's full size, to which a new drawing task restores it.
    int imagebreite = 800;
    int imageHoehe = 545;
    int radioButtonNummer = 1;

    // Tab Stochastik I and its stochastics object (neither owned).
    void verbinden(TStochastikTab* tab, TStochastikMethoden* stochastik);
    TStochastikTab* stochastikTab() const { return tab; }
    TStochastikMethoden* stochastikObjekt() const;

    // Tab Stochastik II with its statistics object and the stochastics
    // object it draws with (none owned).
    void statistikVerbinden(TStatistikTab* t, TStatistikMethoden* s, TStochastikMethoden* v);
    TStatistikTab* statistikTabelle() const { return statistikTab; }

    TImage& bild() { return bildStochastik; }
    TStochastikZeichnung& zeichnung() { return *zeichner; }

    // ---- opening and closing ----
    // Opens the window for a drawing of tab Stochastik I: axis shifter and
    // zoom buttons shown, the drawing at full size, the window in front.
    void fuerStochastikZeichnungOeffnen();
    // Opens the window with an empty sheet of probability paper.
    void wahrscheinlichkeitsPapierZeigen();
    // The probability paper with the points of the graphical normality
    // test and their regression line (also written into EditInfo); the
    // points are kept for the redraw.
    TPapierGerade normalTestZeichnen(const std::vector<TPapierPunkt>& punkte, long double minwert,
                                     long double maxwert);
    // Hides every task group, the scale and axis groups, the information
    // line and the axis shifters; clears binomialVerteilung.
    void objekteStochastikEntfernen();
    // Stops a running Galton board and hides the window.
    void galtonBeenden();
    void BitBtnSchliessenClick();
    void BitBtnDruckenClick();
    void BitBtnKopierenClick();

    // ---- probability scale ----
    long double maximaleWr() const;
    // Checks the radio button of the level that shows maxp, which redraws
    // (once also when it was checked already).
    void radioButtonGroessteWr(long double maxp);
    void RadioButtonWrClick();

    // ---- redraw, zoom, axes, mouse ----
    void diagrammeStochastikNeuZeichnen();
    void diagrammeStatistikNeuZeichnen();
    void SpeedButtongroesserClick();
    void SpeedButtonKleinerClick();
    void BitBtnMaximierenClick();
    void ScrollBarAchseScroll(int position);
    void ScrollBarPAchseScroll(int position);
    void ImageStochastikMouseMove(int x, int y);
    void mausAnzeigeVerbergen();

    // ---- histograms with their texts ----
    void zeichneUndBerechneBinomial();
    void zeichneUndBerechneBinomialInvers(bool links);
    void zeichneUndBerechneHypergeometrisch();
    void zeichneUndBerechneHypergeometrischInvers();
    void zeichneUndBerechneGeometrisch();
    void zeichneUndBerechneGeometrischInvers();
    void zeichneUndBerechneNegativBinomial();
    void zeichneUndBerechneNegativBinomialInvers();
    void zeichneUndBerechneVollstaendig();
    void zeichneUndBerechneVollstaendigInvers();
    void zeichneUndBerechnePoisson();
    void zeichneUndBerechnePoissonInvers();

    // ---- handlers of the distribution groups ----
    void ScrollBarBinomialErfolgScroll(int position);
    void ScrollBarBinomialVersucheScroll(int position);
    void ScrollBarBinomialInversBereichsWrScroll(int position);
    void ScrollBarHyperGeometrischInversBereichsWrScroll(int position);
    void ScrollBarPoissonErwartungScroll(int position);
    void ScrollBarPoissonInversBereichsWrScroll(int position);
    void ScrollBarGeoNegErfolgScroll(int position);
    void ScrollBarDiskretInversErfolgScroll(int position);
    void ScrollBarDiskretInversBereichsWrScroll(int position);
    void SpinEditHypergeometrischMChange();
    void SpinEditHypergeometrischNChange();
    void SpinEditHypergeometrischSChange();
    void SpinEditGeoNegTrefferChange();
    void SpinEditVollstaendigChange();
    void SpinEditDiskretInversChange();
    void RadioButtonBinomialAnnaeherungJaClick();
    void RadioButtonBinomialAnnaeherungNeinClick();
    void RadioButtonKeinSigmaClick();
    void RadioButtonGeoNegDichteJaClick();
    void RadioButtonGeoNegDichteNeinClick();
    // The histogram of the environment E +- x sigma (sigma > 3), else the
    // starting range.
    void sigmaUmgebungZeichnen(long double x);

    // ---- test displays ----
    // Opens the window for a test of tab Stochastik II: the drawing at
    // full size, the axis shifter at 0, the window in front; with mitZoom
    // (a region to draw) the zoom buttons are shown and the redraw goes
    // through the test.
    void fuerTestZeichnungOeffnen(bool mitZoom);
    // The binomial test of tab Stochastik II for n trials and p, with the
    // regions its last computation found: shows the test group with the
    // two scroll bars, the region texts and the type-2 table, and draws
    // the chosen region.
    void binomialTestZeigen(int n, long double p);
    // Recomputes the regions from the two scroll bars and the tab's level
    // and redraws.
    void zeichneUndBerechneBinomialTest();
    // The region texts of a right-, left- and two-sided test from the
    // stored limits; l and r are the ends of the acceptance region. Each
    // clears the flag of a region that does not exist.
    void binTestAnzeigeRechts(int n, int r, long double p);
    void binTestAnzeigeLinks(int n, int l, long double p);
    void binTestAnzeigeMittig(int n, int l, int r, long double p);
    // The region chosen on tab Stochastik II as a coloured histogram of
    // B(n; p) over the bar range k1, k2 of the stochastics object: the
    // rejection region red, the acceptance region green; nothing when the
    // chosen region does not exist. False when nothing was drawn.
    bool testHistogrammZeichnen(int n, long double p);
    void ScrollBarBinTestErfolgScroll(int position);
    void ScrollBarBinTestVersucheScroll(int position);
    void RadioButtonZAchseClick();
    void RadioButtonPAchseClick();
    void RadioButtonBeideAchsenClick();

    // A scroll bar or radio button set by a task: no handler runs.
    static void balkenSetzen(QScrollBar* balken, int position);
    // Unchecks a radio button of an exclusive group; no handler runs.
    static void abwaehlen(QRadioButton* knopf);

    // ---- controls ----
    TImageView* ImageStochastik = nullptr;
    QLabel* LabelImageStochastikpos = nullptr;
    QLabel* LabelAchse = nullptr;
    QScrollBar* ScrollBarAchse = nullptr;
    QLabel* LabelpAchse = nullptr;
    QScrollBar* ScrollBarPAchse = nullptr;
    QToolButton* SpeedButtonKleiner = nullptr;
    QToolButton* SpeedButtongroesser = nullptr;
    QPushButton* BitBtnMaximieren = nullptr;
    QLineEdit* EditInfo = nullptr;
    QWidget* PanelButton = nullptr;
    QPushButton* BitBtnDrucken = nullptr;
    QPushButton* BitBtnKopieren = nullptr;
    QPushButton* BitBtnSchliessen = nullptr;
    QGroupBox* GroupBoxGroessteWr = nullptr;
    QRadioButton* RadioButtonWr100 = nullptr;
    QRadioButton* RadioButtonWr75 = nullptr;
    QRadioButton* RadioButtonWr50 = nullptr;
    QRadioButton* RadioButtonWr25 = nullptr;
    QRadioButton* RadioButtonWr10 = nullptr;
    QGroupBox* GroupBoxHochachse = nullptr;
    QRadioButton* RadioButtonZAchse = nullptr;
    QRadioButton* RadioButtonPAchse = nullptr;
    QRadioButton* RadioButtonBeideAchsen = nullptr;

    QGroupBox* GroupBoxGalton = nullptr;
    QGroupBox* GroupBoxZufall = nullptr;

    // ---- Galton board (stochastikFormular_galton.cpp) ----
    // Rows, balls and p from the controls; the delay back to 250.
    void galtonBrettInit();
    // The empty board.
    void galtonBrettZeichnen();
    TGaltonBrett& galtonBrett() { return *galton; }
    void BitBtnGaltonStartClick();
    void BitBtnWeiterClick();
    void BitBtnStopClick();
    void BitBtnAbbruchClick();
    void SpinEditStufenchange();
    void SpinEditKugelnChange();
    void ScrollBarVerzoegerungScroll(int position);
    void ScrollBarWahrscheinlichkeitGaltonScroll(int position);
    void menueEnable(bool aktiv);
    void simbuttonEnable(bool simulaeuft, bool st);
    int verzoegerung = 250;
    QLabel* LabelKugelnummer = nullptr;
    QLineEdit* EditKugelNummer = nullptr;
    QPushButton* BitBtnGaltonStart = nullptr;
    QPushButton* BitBtnAbbruch = nullptr;
    QPushButton* BitBtnStop = nullptr;
    QPushButton* BitBtnWeiter = nullptr;
    TLabeledEdit* LabeledEditVerzoegerung = nullptr;
    QScrollBar* ScrollBarVerzoegerung = nullptr;
    QLabel* LabelStufen = nullptr;
    TSpinEdit* SpinEditStufen = nullptr;
    QLabel* Labelkugeln = nullptr;
    TSpinEdit* SpinEditKugeln = nullptr;
    TLabeledEdit* LabeledEditWahrscheinlichkeit = nullptr;
    QScrollBar* ScrollBarWahrscheinlichkeitGalton = nullptr;

    // ---- random-experiment diagrams (stochastikFormular_zufall.cpp) ----
    // Names and shows the outcome buttons of the device of the last series
    // (n: outcomes of the self-defined device).
    void groupBoxZufallInit(int n);
    void zeichneZufallsHistogramm(bool binomial);
    void zeichneRelativeHaeufigkeitsDiagramm(int n, int ausfall);
    void zeichneEintretenDiagramm(int n);
    void RadioButtonZufallClick(int nummer);
    void SpinEditZufallAnzVersucheChange();
    // The redraw of the diagram the tab's mode and drawing kind choose.
    void zufallNeuZeichnen();
    QLabel* LabelZufall = nullptr;
    TSpinEdit* SpinEditZufallAnzVersuche = nullptr;
    QGroupBox* GroupBoxButton = nullptr;
    QRadioButton* RadioButtonZufall[10] = {};

    QGroupBox* GroupBoxBinomial = nullptr;
    TLabeledEdit* LabeledEditBinomialBereichwR = nullptr;
    TLabeledEdit* LabeledEditBinomialAnnaeherung = nullptr;
    QGroupBox* GroupBoxBinomialAnnaeherung = nullptr;
    QRadioButton* RadioButtonBinomialAnnaeherungJa = nullptr;
    QRadioButton* RadioButtonBinomialAnnaeherungNein = nullptr;
    QGroupBox* GroupBoxSigmaUmgebung = nullptr;
    QRadioButton* RadioButtonKeinSigma = nullptr;
    QRadioButton* RadioButton1Sigma = nullptr;
    QRadioButton* RadioButton2Sigma = nullptr;
    QRadioButton* RadioButton3Sigma = nullptr;
    QRadioButton* RadioButton90 = nullptr;
    QRadioButton* RadioButton95 = nullptr;
    QRadioButton* RadioButton99 = nullptr;
    TLabeledEdit* LabeledEditBinomialVersuche = nullptr;
    QScrollBar* ScrollBarBinomialVersuche = nullptr;
    TLabeledEdit* LabeledEditErwartung = nullptr;
    TLabeledEdit* LabeledEditAbweichung = nullptr;
    TLabeledEdit* LabeledEditBinomialErfolg = nullptr;
    QScrollBar* ScrollBarBinomialErfolg = nullptr;
    TLabeledEdit* LabeledEditBinomialInversBereichsWr = nullptr;
    QScrollBar* ScrollBarBinomialInversBereichsWr = nullptr;

    QGroupBox* GroupBoxHypergeometrisch = nullptr;
    TLabeledEdit* LabeledEditHyperBereichWr = nullptr;
    QLabel* LabelHypergeometrischM = nullptr;
    TSpinEdit* SpinEditHypergeometrischM = nullptr;
    QLabel* LabelHypergeometrischS = nullptr;
    TSpinEdit* SpinEditHypergeometrischS = nullptr;
    QLabel* LabelHypergeometrischN = nullptr;
    TSpinEdit* SpinEditHypergeometrischN = nullptr;
    TLabeledEdit* LabeledEditHypergeometrischInversBereichsWr = nullptr;
    QScrollBar* ScrollBarHyperGeometrischInversBereichsWr = nullptr;

    QGroupBox* GroupBoxPoisson = nullptr;
    QLineEdit* EditPoisson = nullptr;
    TLabeledEdit* LabeledEditPoissonErwartung = nullptr;
    QScrollBar* ScrollBarPoissonErwartung = nullptr;
    TLabeledEdit* LabeledEditPoissonInversBereichsWr = nullptr;
    QScrollBar* ScrollBarPoissonInversBereichsWr = nullptr;

    QGroupBox* GroupBoxGeoNeg = nullptr;
    QLineEdit* EditGeoNegKleinerK = nullptr;
    QLineEdit* EditGeoNegK = nullptr;
    QLineEdit* EditGeoNegGroesserK = nullptr;
    TLabeledEdit* LabeledEditGeoNegErfolg = nullptr;
    QScrollBar* ScrollBarGeoNegErfolg = nullptr;
    QLabel* LabelGeoNegTreffer = nullptr;
    TSpinEdit* SpinEditGeoNegTreffer = nullptr;
    QGroupBox* GroupBoxGeoNegDichtefunktion = nullptr;
    QRadioButton* RadioButtonGeoNegDichteJa = nullptr;
    QRadioButton* RadioButtonGeoNegDichteNein = nullptr;

    QGroupBox* GroupBoxDiskretInvers = nullptr;
    QLineEdit* EditDiskretInvers = nullptr;
    QLabel* LabelDiskretInvers = nullptr;
    TSpinEdit* SpinEditDiskretInvers = nullptr;
    TLabeledEdit* LabeledEditDiskretInversErfolg = nullptr;
    QScrollBar* ScrollBarDiskretInversErfolg = nullptr;
    TLabeledEdit* LabeledEditDiskretInversBereichsWr = nullptr;
    QScrollBar* ScrollBarDiskretInversBereichsWr = nullptr;

    QGroupBox* GroupBoxVollstaendig = nullptr;
    QLineEdit* EditVollstaendigKleinerK = nullptr;
    QLineEdit* EditVollstaendigK = nullptr;
    QLineEdit* EditVollstaendigGroesserK = nullptr;
    QLabel* LabelVollstaendig = nullptr;
    TSpinEdit* SpinEditVollstaendig = nullptr;

    QGroupBox* GroupBoxBinTest = nullptr;
    TLabeledEdit* LabeledEditBinTestAblehnung = nullptr;
    TLabeledEdit* LabeledEditBinTestAnnahme = nullptr;
    TLabeledEdit* LabeledEditBinTestFehlerArt1 = nullptr;
    TLabeledEdit* LabeledEditBinTestErfolg = nullptr;
    QScrollBar* ScrollBarBinTestErfolg = nullptr;
    TLabeledEdit* LabeledEditBinTestVersuche = nullptr;
    QScrollBar* ScrollBarBinTestVersuche = nullptr;
    TStringGrid* StringGridFehlerArt2 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void aufbauen();
    void gruppenAufbauen();
    void galtonAufbauen();
    void zufallAufbauen();
    void testGruppenAufbauen();
    void anschliessen();
    // Redraw after a scale, zoom or axis change, by the tab that drew.
    void neuZeichnen();
    void zeichenGroesseSetzen(int breite, int top, int hoehe);
    // The binomial redraw of the binomial group's two scroll bars.
    void binomialNeuZeichnen();
    void hypergeometrischNeuZeichnen();
    // The probability paper, with the test's points when it showed them.
    void papierNeuZeichnen();
    TBerechnungStochastik auswahl() const;
    // The type-2 table of the acceptance region [l; r] into StringGridFehlerArt2.
    void fehlerArt2Anzeigen(int n, int l, int r);
    void binTestTexteZeigen(const TBinTestTexte& t);
    bool inversLinks() const;

    TImage bildStochastik{800, 545};
    std::unique_ptr<TStochastikZeichnung> zeichner;
    std::unique_ptr<TGaltonBrett> galton;
    TStochastikTab* tab = nullptr;
    TStochastikMethoden* stochastik = nullptr;
    TStatistikTab* statistikTab = nullptr;
    TStatistikMethoden* statistik = nullptr;
    std::vector<TPapierPunkt> papierPunkte;
    long double papierMinwert = 0;
    long double papierMaxwert = 0;
};

// The demonstration window while it exists, nullptr before the program first needs it.
extern TFormStochastik* FormStochastik;
// The demonstration window, made when first asked for (see fensterBeiBedarf.h).
TFormStochastik* formStochastik();
