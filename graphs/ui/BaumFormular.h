#pragma once

// The editor of probability trees and transition graphs, "Wahrscheinlich-
// keitsbaum/Übergangsgraph: Erzeugung und Prüfung ". Created hidden at
// start-up and kept until the program ends; the Stochastik I item shows it
// and starts it with a new tree (init), every other stochastics item closes
// it (baumFormularBeenden).
//
// The window owns the graph it edits (a TStochastikGraph on the window's
// picture), the plane engine the graph's geometry uses, and the undo and
// redo lists. Mouse events in the picture go to the mode object of the
// graph's input mode (baumMausModus.h); every change the editor records
// ends in a redraw and an undo step. Building blocks:
//   BaumFormular.cpp          creation, reset, kinds, redraw, top buttons
//   BaumFormular_aufbau.cpp   the controls and their connections
//   BaumFormular_dateien.cpp  the graph file and the save question
//   BaumFormular_schritte.cpp undo/redo and the transition matrix
//   BaumFormular_panels.cpp   the four task panels at the right
//
// What lies outside graphs/ is reached through the hooks, which app/ sets:
// the about box, and the matrix tab that takes a transition matrix.

#include "core/datenDateien.h"
#include "platform/canvas.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QLabel;
class QToolButton;
class TEuklidGeoR2;
class TGraphSchritte;
class TImageView;
class TLabeledEdit;
class TSpinEdit;
class TStochastikGraph;
class TStringGrid;
struct TKnotenDaten;

// One number of the table of joint probabilities beside the Bayes trees:
// the number with 4 decimals at (x, y), its label 20 pixels below.
struct TBayesTafelEintrag {
    int x = 0;
    int y = 0;
    std::string zahl;
    std::string text;
    bool operator==(const TBayesTafelEintrag&) const = default;
};
// The table for p(K+), p(T+|K+) and p(T-|K-): beside the leaves of the
// first tree (x 380) and of the dual tree (bildBreite - 60).
std::vector<TBayesTafelEintrag> bayesTafel(double pK, double pTK, double pTnKn, int bildBreite);

// The Markov-chain tasks of the matrix tab that "Verwenden" can choose.
enum class TMarkowAufgabe { stationaer, stationaerMitAnfang, grenzmatrix, generationen, markowKette };

class TFormBaum : public QWidget {
    Q_OBJECT
public:
    explicit TFormBaum(QWidget* parent = nullptr);
    ~TFormBaum() override;

    // ---- hooks ----
    // The file dialog for ".gph" (save or open); nullopt when cancelled.
    // Preset with the Qt dialog.
    std::function<std::optional<std::string>(bool speichern)> dateiWahl;
    // Shows the program's about box.
    std::function<void()> autorZeigen;
    // Runs the matrix tab's handler of the task, then hands over the matrix
    // (row r, column c: from state c to state r) with the state names.
    std::function<void(TMarkowAufgabe aufgabe, const TTextZeilen& matrix, const std::vector<std::string>& namen)>
        matrixUebergeben;

    // ---- called from outside ----
    // An empty graph of the current kind; a tree starts with its root
    // "Start" recorded as the first state.
    void init();
    // Empties the undo lists and closes the window; a visible window asks
    // the save question first.
    void baumFormularBeenden();
    // Ends any editing mode.
    void auswahlInit();

    TStochastikGraph& graph() { return *stochastikGraph; }
    TImage& bild() { return image; }
    bool baumArt() const;

    // ---- top panel ----
    // New: the save question with Cancel, then init with empty undo lists;
    // false when cancelled.
    bool neu();
    void oeffnen();
    // True (abgebrochen) when the save dialog was cancelled.
    bool graphSpeichern();
    void knotenErzeugenClick();
    void knotenLoeschenClick();
    void knotenNamenEinAusClick();
    void knotenNamenAendernClick();
    void knotenZiehenClick();
    void kanteEinClick();
    void kanteLoeschenClick();
    void wrAendernClick();
    void wrEinAusClick();
    void alleWrAufNullClick();
    void pfadwahrscheinlichkeitClick();
    void verkleinernClick();
    void vergroessernClick();
    void kopierenClick();
    void druckenClick();
    void schliessenClick();
    void rueckschritt();
    void vorschritt();

    // ---- mouse on the picture (pixels of the picture) ----
    void mausGedrueckt(Qt::MouseButton knopf, int x, int y);
    void mausBewegt(int x, int y);
    void mausLosgelassen(int x, int y);

    // ---- transition matrix ----
    void matrixGitterInit();
    void graphInMatrixClick();
    void matrixInGraphClick();
    void matrixVerwendenClick();

    // ---- panels ----
    void erstellenLoesenClick();
    void erstellenPruefenClick();
    void vorlageErstellen(bool mitWahrscheinlichkeiten);
    void vorlagePruefenClick();
    bool urnenDatenLesen(int& r, int& g, int& z, int& b);
    void urneErstellen(bool mitWahrscheinlichkeiten);
    void urnePruefenClick();
    void bayesErstellenClick();
    void bayesLoesen(bool vonBalken);
    void bayesBalkenGeaendert(QScrollBar* balken);

    // ---- controls (object names as their names) ----
    QToolButton* SpeedButtonNeu = nullptr;
    QToolButton* SpeedButtonOeffnen = nullptr;
    QToolButton* SpeedButtonSpeichern = nullptr;
    QToolButton* SpeedButtonAutor = nullptr;
    QGroupBox* GroupBoxGitter = nullptr;
    QRadioButton* RadioButtonGitterEin = nullptr;
    QRadioButton* RadioButtonGitterAus = nullptr;
    QPushButton* BitBtnKnotenErzeugen = nullptr;
    QPushButton* BitBtnKnotenLoeschen = nullptr;
    QPushButton* BitBtnKnotennamenEinAus = nullptr;
    QPushButton* BitBtnKnotenNamenAendern = nullptr;
    QPushButton* BitBtnKnotenZiehen = nullptr;
    QPushButton* BitBtnKanteEin = nullptr;
    QPushButton* BitBtnKanteLoeschen = nullptr;
    QPushButton* BitBtnWRAendern = nullptr;
    QPushButton* BitBtnWREinAus = nullptr;
    QPushButton* BitBtnAlleWrAufNull = nullptr;
    QPushButton* BitBtnRueck = nullptr;
    QPushButton* BitBtnVor = nullptr;
    QGroupBox* GroupBoxBaumAuswahl = nullptr;
    QRadioButton* RadioButtonErstellen = nullptr;
    QRadioButton* RadioButtonBaumvorlage = nullptr;
    QRadioButton* RadioButtonUrne = nullptr;
    QRadioButton* RadioButtonBayes = nullptr;
    QPushButton* BitBtnSchliessen = nullptr;
    QPushButton* BitBtnKopieren = nullptr;
    QPushButton* BitBtnDrucken = nullptr;
    QLabel* LabelKoordinaten = nullptr;
    TLabeledEdit* LabeledEditX = nullptr;
    TLabeledEdit* LabeledEditY = nullptr;
    QGroupBox* GroupBoxPfad = nullptr;
    QPushButton* BitBtnPfadwahrscheinlichkeit = nullptr;
    QRadioButton* RadioButtonPfadMit = nullptr;
    QRadioButton* RadioButtonPFadOhne = nullptr;
    QGroupBox* GroupBoxGraphAuswahl = nullptr;
    QRadioButton* RadioButtonBaum = nullptr;
    QRadioButton* RadioButtonUebergang = nullptr;
    QPushButton* BitBtnVerkleinern = nullptr;
    QPushButton* BitBtnVergroessern = nullptr;
    QLineEdit* EditMeldung = nullptr;
    TImageView* Image = nullptr;

    QWidget* PanelErstellen = nullptr;
    QPlainTextEdit* MemoErstellen = nullptr;
    QPushButton* BitBtnLoesen = nullptr;
    QPushButton* BitBtnPruefen = nullptr;
    TStringGrid* StringGridGraph = nullptr;
    TSpinEdit* SpinEditStringGridGraph = nullptr;
    QLabel* LabelStringGridGraph = nullptr;
    QPushButton* BitBtnStringgridGraphLoeschen = nullptr;
    QPushButton* BitBtnGraphToMatrix = nullptr;
    QPushButton* BitBtnMatrixToGraph = nullptr;
    QGroupBox* GroupBoxMatrixAuswahl = nullptr;
    QPushButton* BitBtnMatrixVerwenden = nullptr;
    QRadioButton* RadioButtonStat = nullptr;
    QRadioButton* RadioButtonStatMit = nullptr;
    QRadioButton* RadioButtongrenzmatrix = nullptr;
    QRadioButton* RadioButtonGenerationen = nullptr;
    QRadioButton* RadioButtonMarkow = nullptr;

    QWidget* PanelVorlage = nullptr;
    QGroupBox* GroupBoxVorlage = nullptr;
    std::vector<QRadioButton*> vorlagen;
    QScrollBar* ScrollBarWR2 = nullptr;
    QScrollBar* ScrollBarWr3 = nullptr;
    QScrollBar* ScrollBarWr4 = nullptr;
    TLabeledEdit* LabeledEditWr2 = nullptr;
    TLabeledEdit* LabeledEditWr3 = nullptr;
    TLabeledEdit* LabeledEditWr4 = nullptr;
    QPushButton* BitBtnVorlageErstellenOhne = nullptr;
    QPushButton* BitBtnVorlageErstellenMit = nullptr;
    QPushButton* BitBtnVorlagePruefen = nullptr;

    QWidget* PanelUrne = nullptr;
    QPlainTextEdit* MemoUrne = nullptr;
    TStringGrid* StringGrid = nullptr;
    QRadioButton* RadioButtonZ1 = nullptr;
    QRadioButton* RadioButtonZ2 = nullptr;
    QRadioButton* RadioButtonZ3 = nullptr;
    QRadioButton* RadioButtonZ4 = nullptr;
    QRadioButton* RadioButtonZweiFarben = nullptr;
    QRadioButton* RadioButtonDreiFarben = nullptr;
    QRadioButton* RadioButtonOhne = nullptr;
    QRadioButton* RadioButtonMit = nullptr;
    QPushButton* BitBtnUrneErstellenOhne = nullptr;
    QPushButton* BitBtnUrneErstellenMit = nullptr;
    QPushButton* BitBtnUrnePruefen = nullptr;

    QWidget* PanelBayes = nullptr;
    QPlainTextEdit* MemoBayes = nullptr;
    QScrollBar* ScrollBarKplus = nullptr;
    QScrollBar* ScrollBarKplusTplus = nullptr;
    QScrollBar* ScrollBarKminusTminus = nullptr;
    TLabeledEdit* LabeledEditKplus = nullptr;
    TLabeledEdit* LabeledEditKplusTplus = nullptr;
    TLabeledEdit* LabeledEditKminusTminus = nullptr;
    TLabeledEdit* LabeledEditTplusKplus = nullptr;
    TLabeledEdit* LabeledEditTminusKminus = nullptr;
    QPushButton* BitBtnBayesErstellen = nullptr;
    QPushButton* BitBtnBayesLoesen = nullptr;
    QPushButton* BitBtnBayesPruefen = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // layout (BaumFormular_aufbau.cpp)
    void aufbauen();
    void obenAufbauen(QWidget* leiste);
    void erstellenAufbauen();
    void vorlageAufbauen();
    void urneAufbauen();
    void bayesAufbauen();
    void anschliessen();

    void graphZuruecksetzen();
    void graphZeichnen();
    void gitterZeichnen();
    void meldungAnzeigen(const std::string& text);
    // True, with message 2, for an empty graph.
    bool graphLeer();
    bool graphBearbeitbar();
    void bearbeitungsButtonsAktivieren(bool an);
    void baumModusEinstellen();
    void uebergangsModusEinstellen();
    void artGewaehlt(bool baum);
    void matrixSteuerelementeZeigen(bool an);
    void panelWaehlen(QWidget* panel);
    void zoomen(bool vergroessern);
    void zoomSchritt(bool vergroessern);
    // Redraw, undo step and the graph marked as changed.
    void aenderungMelden();
    void schrittSpeichern(bool anhaengen);
    void schritteLeeren();
    void schrittAnzeigen();
    void zustandUebernehmen(std::unique_ptr<TStochastikGraph> zustand);
    void ausAus();
    void bayesTafelZeichnen(double pK, double pTK, double pTnKn);
    void bayesKantenSetzen();
    void vorlageBalkenSetzen();
    void urnenFarbenGewaehlt();
    void spinEditGitterGeaendert();
    // The save question; true when cancelled.
    bool aenderungenSichern(bool mitAbbrechen);
    // A number as the edits show it (decimal comma).
    static QString zahlText(long double x);

    TImage image;
    std::unique_ptr<TEuklidGeoR2> graphEuklidGeoR2;
    std::unique_ptr<TStochastikGraph> stochastikGraph;
    std::unique_ptr<TGraphSchritte> schritte;
    bool geladen = false;
    bool meldungAbgearbeitet = true;
};

// The Qt dialog for ".gph" files.
std::optional<std::string> gphDateiWahl(QWidget* fenster, bool speichern);

// The tree editor while it exists, nullptr before the program first needs it.
extern TFormBaum* FormBaum;
// The tree editor, made when first asked for (see fensterBeiBedarf.h).
TFormBaum* formBaum();
