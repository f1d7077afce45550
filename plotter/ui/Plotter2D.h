#pragma once

// The function plotter ("2D-Plotter"): the window to which the analysis,
// function-determination and stochastics pages hand their graphs. Created
// hidden at start-up and kept until the program ends; it shows itself when
// a graph is added and hides on "Schließen".
//
// The graph list, the palette, the adding and removing of graphs and the
// redraw come from the engine TPlotterGraphen (plotter/plotterGraphen.h).
// The window adds the controls and maps them to the view's navigation,
// which its TAnsichtsModell (core/ansichtsModell.h) computes and
// remembers: zoom per axis in tidy steps and about a centre (buttons and
// wheel), panning with held buttons and by dragging, a rubber band or typed
// corners for a new window, reset, and a history of the last 10 steps back
// and forward. Each step keeps a copy of the graph list and the panel
// texts, so that "Rück" also undoes the deleting of graphs.
//
// Ownership: the window owns its graphs (graphListe) and the copies kept
// with its history.

#include "core/ansichtsModell.h"
#include "linalg2d/vektorRecords.h"
#include "plotter/plotterGraphen.h"

#include <QPoint>
#include <QWidget>

#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStatusBar;
class QTimer;
class QToolButton;
class TImageView;
class TLabeledEdit;

class TFormPlotter2D : public QWidget, public TPlotterGraphen, private TAnsichtsZusatzQuelle {
    Q_OBJECT
public:
    explicit TFormPlotter2D(QWidget* parent = nullptr);
    ~TFormPlotter2D() override;

    // ---- controls (owned by the window) -------------------------------------
    QFrame* PanelWerkzeuge = nullptr;
    QGroupBox* GroupBoxAchsenstreckung = nullptr;
    QToolButton* SpeedButtonXHinein = nullptr;
    QToolButton* SpeedButtonXHinaus = nullptr;
    QToolButton* SpeedButtonYHinein = nullptr;
    QToolButton* SpeedButtonYHinaus = nullptr;
    QGroupBox* GroupBoxZentrischeStreckung = nullptr;
    QToolButton* SpeedButtonXYHinein = nullptr;
    QToolButton* SpeedButtonXYHinaus = nullptr;
    QRadioButton* RadioButtonUrsprung = nullptr;
    QRadioButton* RadioButtonBildMittelpunkt = nullptr;
    QGroupBox* GroupBoxVerschiebung = nullptr;
    QToolButton* SpeedButtonHoch = nullptr;
    QToolButton* SpeedButtonLinks = nullptr;
    QToolButton* SpeedButtonRechts = nullptr;
    QToolButton* SpeedButtonUnten = nullptr;
    QToolButton* SpeedButtonRuecksetzen = nullptr;
    QPushButton* BitBtnAusschnitt = nullptr;
    QPushButton* BitBtnEinSchrittZurueck = nullptr;
    QPushButton* BitBtnEinschrittVor = nullptr;
    QPushButton* BitBtnDrucken = nullptr;
    QPushButton* BitBtnKopieren = nullptr;
    QPushButton* BitBtnSchliessen = nullptr;
    QGroupBox* GroupBoxLoeschen = nullptr;
    QToolButton* SpeedButtonLoescheLetztenGraphen = nullptr;
    QToolButton* SpeedButtonLoescheAlleGraphen = nullptr;
    QGroupBox* GroupBoxZeichenflaeche = nullptr;
    QCheckBox* CheckBoxGitterlinien = nullptr;
    QCheckBox* CheckBoxAchsen = nullptr;
    QGroupBox* GroupBoxMausaktionen = nullptr;
    QRadioButton* RadioButtonKeineAktion = nullptr;
    QRadioButton* RadioButtonAusschnittBenutzer = nullptr;
    QRadioButton* RadioButtonAusschnittVerhaeltnis = nullptr;
    QRadioButton* RadioButtonVerschieben = nullptr;
    QRadioButton* RadioButtonZiehen = nullptr;
    QRadioButton* RadioButtonLoeschen = nullptr;
    QRadioButton* RadioButtonTangente = nullptr;
    QRadioButton* RadioButtonNormale = nullptr;
    QGroupBox* GroupBoxMausAnzeige = nullptr;
    QRadioButton* RadioButtonPunkt = nullptr;
    QRadioButton* RadioButtonSteigung = nullptr;
    QRadioButton* RadioButtonKruemmung = nullptr;
    TImageView* Image2D = nullptr;
    // The read-out that floats beside the pointer.
    QLabel* LabelImageGraphPos = nullptr;
    QLineEdit* EditMeldung = nullptr;
    QStatusBar* StatusBar = nullptr;
    QFrame* PanelAusschnitt = nullptr;
    QLineEdit* edtOLx = nullptr;
    QLineEdit* edtOLy = nullptr;
    QLineEdit* edtURx = nullptr;
    QLineEdit* edtURy = nullptr;
    QPushButton* BitBtnOK = nullptr;
    QPushButton* BitBtnAbbruch = nullptr;

    // The panels that other areas write and the history keeps; what they
    // show and when is decided by the context refresh of the panels.
    QGroupBox* GroupBoxAnpassen = nullptr;
    TLabeledEdit* LabeledEditKurvenschar = nullptr;
    TLabeledEdit* LabeledEditGleichung = nullptr;
    QGroupBox* GroupBoxSchar[4] = {};
    QLineEdit* EditSchar[4] = {};
    QScrollBar* ScrollBarSchar[4] = {};
    QGroupBox* GroupBoxKorrelationAbweichung = nullptr;
    TLabeledEdit* LabeledEditKorrelation = nullptr;
    TLabeledEdit* LabeledEditAbweichungen = nullptr;
    QGroupBox* GroupBoxNewton = nullptr;
    QPushButton* BitBtnNewtonWeiter = nullptr;
    TLabeledEdit* LabeledEditNewton = nullptr;
    QGroupBox* GroupBoxTeilintervalle = nullptr;
    QLineEdit* EditAnzTeilintervalle = nullptr;
    QScrollBar* ScrollBarAnzTeilintervalle = nullptr;
    TLabeledEdit* LabeledEditNaeherung = nullptr;
    QGroupBox* GroupBoxFarbeSchraffur = nullptr;
    QPushButton* BitBtnFarbeSchraffur = nullptr;
    // The hatch colour; a click opens the colour dialog.
    QToolButton* ImageFarbeSchraffur = nullptr;
    QGroupBox* GroupBoxSpirale = nullptr;
    QPushButton* BitBtnSpiraleDemo = nullptr;
    QScrollBar* ScrollBarSpiraleFaktor = nullptr;
    QScrollBar* ScrollBarSpiraleDrehungen = nullptr;
    TLabeledEdit* LabeledEditSpiraleFaktor = nullptr;
    TLabeledEdit* LabeledEditSpiraleDrehungen = nullptr;
    QGroupBox* GroupBoxNormal = nullptr;
    TLabeledEdit* LabeledEditErwartungswertNormalverteilung = nullptr;
    TLabeledEdit* LabeledEditAbweichungNormalverteilung = nullptr;
    TLabeledEdit* LabeledEditNormalBereichsWr = nullptr;
    QRadioButton* RadioButtonKeinSigma = nullptr;
    QRadioButton* RadioButton1Sigma = nullptr;
    QRadioButton* RadioButton2Sigma = nullptr;
    QRadioButton* RadioButton3Sigma = nullptr;
    QRadioButton* RadioButton90 = nullptr;
    QRadioButton* RadioButton95 = nullptr;
    QRadioButton* RadioButton99 = nullptr;
    QScrollBar* ScrollBarErwartungswertNormalverteilung = nullptr;
    QScrollBar* ScrollBarAbweichungNormalverteilung = nullptr;

    // ---- service -------------------------------------------------------------------
    // The main window's reset: hides the window, frees every graph and the
    // history, and sets the standard view and the panels' texts back.
    void BitBtnSchliessenClick();
    // A page is about to draw a new task: "Nur Anzeige" (no mouse tool, no
    // message, the default cursor) and neueAufgabe.
    void modusZurueckSetzen();
    // Forgets what belongs to the task drawn before: every step of "Rück"
    // and "Vor" (a step kept from it would bring its graphs back in place
    // of the new ones, and a step of a demonstration would take it up
    // again), the Newton step shown and the secant drag.
    void neueAufgabe();
    // A tab other than analysis and function determination starts a drawing
    // of its own (a distribution, a test, a data series): modusZurueckSetzen,
    // and the view of the task before (a zoom of an earlier graph) is not
    // kept: the task's first graph fits the view to itself, as in a plotter
    // that has drawn nothing yet.
    void eigeneAufgabeBeginnen();
    // A page with tasks of several kinds (the analysis tab), after
    // modusZurueckSetzen, is about to draw for the task named aufgabe. A
    // task other than the one drawn last starts from its own view, as
    // after eigeneAufgabeBeginnen; the same task again keeps the view the
    // pupil zoomed to.
    void aufgabeBeginnen(const std::string& aufgabe);
    // Shows the window; with nothing drawn yet, the empty coordinate
    // system of the current view.
    void anzeigen();
    // Enables the controls that fit the listed graphs.
    void kontextButtonAktualisieren() override;

    // ---- handlers --------------------------------------------------------------------
    void SpeedButtonLoescheLetztenGraphenClick();
    void SpeedButtonLoescheAlleGraphenClick();
    void SpeedButtonXHineinClick();
    void SpeedButtonXHinausClick();
    void SpeedButtonYHineinClick();
    void SpeedButtonYHinausClick();
    void SpeedButtonXYHineinClick();
    void SpeedButtonXYHinausClick();
    void SpeedButtonRuecksetzenClick();
    void BitBtnAusschnittClick();
    void BitBtnOKClick();
    void BitBtnAbbruchClick();
    void BitBtnEinSchrittZurueckClick();
    void BitBtnEinschrittVorClick();
    void CheckBoxGitterlinienClick();
    void CheckBoxAchsenClick();
    void BitBtnDruckenClick();
    void BitBtnKopierenClick();
    void RadioButtonKeineAktionClick();
    void RadioButtonVerschiebenClick();
    void RadioButtonAusschnittBenutzerClick();
    void RadioButtonAusschnittVerhaeltnisClick();
    void Image2DMouseDown(Qt::MouseButton knopf, int x, int y);
    void Image2DMouseMove(Qt::MouseButtons knoepfe, int x, int y);
    void Image2DMouseUp(Qt::MouseButton knopf, int x, int y);
    // "Sekante ziehen", "Weiter" of the Newton demonstration and the family
    // bars (nummer 0 to 3).
    void RadioButtonZiehenClick();
    void BitBtnNewtonWeiterClick();
    void ScrollBarScharScroll(int nummer, int position);
    // The mouse tools "Graphen löschen", "Tangente" and "Normale".
    void RadioButtonLoeschenClick();
    void RadioButtonTangenteClick();
    void RadioButtonNormaleClick();
    // The hatch button, the hatch colour, the strip bar, the sigma radio
    // buttons (faktor 0 for "Ausgangssituation") and the bars of the
    // normal distribution.
    void BitBtnFarbeSchraffurClick();
    void ImageFarbeSchraffurClick();
    void ScrollBarAnzTeilintervalleScroll(int position);
    void sigmaKnopfClick(long double faktor);
    void ScrollBarErwartungswertNormalverteilungScroll(int position);
    void ScrollBarAbweichungNormalverteilungScroll(int position);
    // The spiral panel: set up for the page's spiral, its demonstration
    // button and its two bars.
    void objekteSpiraleDemoBearbeiten(const TSpirale& sp) override;
    void BitBtnSpiraleDemoClick() override;
    void ScrollBarSpiraleFaktorScroll(int position);
    void ScrollBarSpiraleDrehungenScroll(int position);
    // The mean bar to 0 and the deviation bar to ten times the deviation
    // in its edit, without drawing (the main window before it draws a
    // normal distribution).
    void normalLeistenSetzen();
    // Enables or disables the navigation controls.
    void alleButtonVisible(bool aktiv);

    // The number of steps that "Rück" and "Vor" can restore.
    int rueckSchritte() const { return ansichtsModell.rueckSchritte(); }
    int vorSchritte() const { return ansichtsModell.vorSchritte(); }
    // Keeps the current state (view, graphs, panel texts) as the newest
    // back step and forgets the forward steps.
    void rueckSchrittMerken();

protected:
    bool mitGitterlinien() const override;
    bool mitAchsen() const override;
    void fensterZeigen() override;
    void meldungAnzeigen(const std::string& text) override;
    void feldZeigen(TPlotterFeld feld, const std::string& text) override;
    void ansichtMerken() override { rueckSchrittMerken(); }
    void schraffurKnopfZeigen(const std::string& text) override;
    void normalBereichZeigen(const std::string& label, const std::string& text) override;
    bool normalWerte(long double& sigma, long double& mu) const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void scharLeisteZeigen(int nummer, int schritte, const std::string& wert) override;
    void wheelEvent(QWheelEvent* event) override;
    // Closing the window is "Schließen".
    void closeEvent(QCloseEvent* event) override;

private:
    void steuerelementeAnlegen();
    void panelsAnlegen(QWidget* spalte);
    void verbinden();

    // ---- history extras -----------------------------------------------------------
    std::unique_ptr<TAnsichtsZusatz> zusatzMerken() override;
    void zusatzWiederherstellen(const TAnsichtsZusatz& zusatz) override;

    // ---- showing what the view model did -------------------------------------------
    // "Rück" and "Vor" enabled while they have a step; the hint of each
    // that has one tells how many.
    void verlaufZeigen();
    // verlaufZeigen, then, when the view changed, a redraw (with the
    // context controls refreshed when asked).
    void ansichtZeigen(bool geaendert, bool kontext = false);
    // The same, with the message of a refused operation.
    void ansichtZeigen(const TAnsichtsErgebnis& ergebnis);

    void ausschnittEingabeVorbelegen();
    void ausschnittEingabeUebernehmen();
    void zentrischZoomen(TZoomRichtung richtung);
    void achseZoomen(TAchse achse, TZoomRichtung richtung);
    void verschieben(TVerschiebeRichtung richtung);
    void verschiebeKnopfGedrueckt(TVerschiebeRichtung richtung);
    void verschiebeKnopfLosgelassen();
    void verschiebeSchritt();

    // ---- the mouse tools, the pictures' panels and the spiral panel ----------------
    void werkzeugeAnschliessen();
    // The tool radio button's mode, status text and cursor.
    void werkzeugWaehlen(TMausModus modus, const QString& status, Qt::CursorShape cursor);
    // "Nur Anzeige" within the task: no mouse tool, no message, the default
    // cursor; the history stays.
    void mausModusZuruecksetzen();
    // The read-out beside the pointer at the pixel.
    void mausAnzeigeZeigen(int x, int y);
    // Hides the read-out and empties it: it belongs to the picture it was
    // read from.
    void mausAnzeigeVerbergen();
    void schraffurFarbeAnzeigen();
    // Set while the panels' bars are set by the program.
    bool leistenSetzen = false;

    // ---- the demonstrations' panels and the secant tool ---------------------------
    void demosAnschliessen();
    // The refresh of the secant tool, the Newton panel, the family panel
    // and the normal panel.
    void demoKontextAktualisieren(const TKontextZustand& k);
    // Shows the groups of the family's parameters (or hides them all).
    void scharGruppenAnzeigen(bool zeigen);
    // Grips the end of the secant near the pixel; false when none is near.
    bool sekantenEndpunktSuchen(int x, int y);
    // One move of the gripped end to the pixel.
    void sekanteZiehen(int x, int y);
    int pixelAbstand(const TVektorR2& p, int x, int y) const;
    // The end being dragged and the fixed end.
    TVektorR2 sekantenPunkt1;
    TVektorR2 sekantenpunkt2;
    // Set while the redraw after a secant turned into the tangent runs.
    bool sekanteFertig = false;
    // Set while the family bars are set up (their moves then draw nothing).
    bool scharLeistenEinrichten = false;

    // Zoom, pan, windows and the history, on termTree; per-axis zoom in
    // tidy steps and two steps for the centric zoom about the centre.
    TAnsichtsModell ansichtsModell{termTree, TAnsichtsRegeln{true, true}};
    // Set when a pan button is released.
    bool maushoch = true;
    // A drag has not moved yet.
    bool verschiebungsAnfang = false;
    QPoint mausPosAlt;
    QTimer* verschiebeTimer = nullptr;
    TVerschiebeRichtung verschiebeRichtungGehalten = TVerschiebeRichtung::oben;
    // The task of aufgabeBeginnen that drew last; empty after a drawing of
    // another page and after "Schließen".
    std::string letzteAufgabe;
};

// The plotter while it exists, nullptr before the program first needs it.
extern TFormPlotter2D* FormPlotter2D;
// The plotter, made when first asked for (see fensterBeiBedarf.h).
TFormPlotter2D* formPlotter2D();
