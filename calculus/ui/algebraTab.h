#pragma once

// The algebra tab ("Tab Algebra"): prime factors, primes in an interval,
// divisors, gcd and lcm, simplifying a term with its drawn tree, polynomial
// division, factorising, partial fractions, equations (also cubic ones by
// Cardano and ones with a parameter) and inequalities.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Algebra". A menu item
// chooses the task and lets the controller arrange the tab; "Berechne" runs
// the task; "Demonstration" runs the prime factors, the gcd or the building
// of the term tree step by step ("Weiter" releases the next step,
// "Beenden" on the compute button ends it). The controller reaches the
// controls through TAlgebraAnzeige by their names; the main window's shared
// operations are reached through TTabUmgebung.

#include "calculus/AlgebraUnit.h"
#include "core/ui/tabUmgebung.h"
#include "platform/canvas.h"
#include "platform/ui/aufgabenSeite.h"

#include <functional>
#include <optional>
#include <string>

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
class TImageView;
class TLabeledEdit;

class TAlgebraTab : public TAufgabenSeite, public TAlgebraAnzeige {
    Q_OBJECT
public:
    explicit TAlgebraTab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TAlgebraTab() override;

    // ---- What the tab works with (not owned) ----
    void bereicheSetzen(TAlgebraMethoden* methoden, TCalculator* aufgaben);
    TAlgebraMethoden& methoden() { return *algebraMethodenObjekt; }

    // Chooses the file for a save (speichern) or an open dialog of the term
    // files; nullopt when cancelled. The system's own dialogs by default;
    // tests put in their own choice.
    std::function<std::optional<std::string>(bool speichern)> dateiWahl;

    // Adds the file items, the task items and the pointer to the matrices
    // to the main window's menu.
    void menueFuellen(QMenu* menue);

    // ---- Controls ----
    QAction* AlgebraSpeichern = nullptr;
    QAction* AlgebraOeffnen = nullptr;
    QAction* Primfaktorzerlegung = nullptr;
    QAction* PrimzahlenimIntervall = nullptr;
    QAction* teilereinerZahl = nullptr;
    QAction* ggTUndkgv = nullptr;
    QAction* Termbaum = nullptr;
    QAction* Polynomdivision = nullptr;
    QAction* Partialbruchzerlegung = nullptr;
    QAction* Faktorisieren = nullptr;
    QAction* Gleichungloesen = nullptr;
    QAction* cardanoLoesung = nullptr;
    QAction* GleichungMitParameterLoesen = nullptr;
    QAction* UngleichungLoesen = nullptr;

    QLabel* LabelAlgebraMenue = nullptr;
    QToolButton* SpeedButtonAlgebraSpeichern = nullptr;
    QToolButton* SpeedButtonAlgebraOeffnen = nullptr;
    QPushButton* BitBtnAlgebraBerechne = nullptr;
    QPushButton* BitBtnAlgebraZeichne = nullptr;
    QPushButton* BitBtnAlgebraLoesungsweg = nullptr;
    QPushButton* BitBtnAlgebraDemo = nullptr;

    // Input and output.
    QGroupBox* GroupBoxAlgebra = nullptr;
    TLabeledEdit* LabeledEditAlgebraEingabeTerm1 = nullptr;
    TLabeledEdit* LabeledEditAlgebraEingabeTerm2 = nullptr;
    TLabeledEdit* LabeledEditLoesungsVariable = nullptr;
    QWidget* PanelAlgebraAusgabe = nullptr;
    TLabeledEdit* LabeledEditAlgebraErgebnisterm1 = nullptr;
    TLabeledEdit* LabeledEditAlgebraErgebnisTerm2 = nullptr;
    QPlainTextEdit* MemoTerme = nullptr;
    // Options.
    QGroupBox* GroupBoxOptionenAlgebra = nullptr;
    QCheckBox* CheckBoxBinomAlgebra = nullptr;
    QCheckBox* CheckBoxTeiltermeFaktorisierenAlgebra = nullptr;
    QCheckBox* CheckBoxHyperbolischAlgebra = nullptr;
    QCheckBox* CheckBoxBruchAlgebra = nullptr;
    QPlainTextEdit* MemoBruchAlgebra = nullptr;
    QGroupBox* GroupBoxTermAuswahl = nullptr;
    QRadioButton* RadioButtonTerm = nullptr;
    QRadioButton* RadioButtonVereinfachterTerm = nullptr;
    QGroupBox* GroupBoxAlgebraZahlAusgabeWahl = nullptr;
    QRadioButton* RadioButtonAlgebraAusgabeBruch = nullptr;
    QRadioButton* RadioButtonAlgebraAusgabeDezimalzahl = nullptr;
    QGroupBox* GroupBoxFaktorisieren = nullptr;
    QRadioButton* RadioButtonUmformen = nullptr;
    QRadioButton* RadioButtonNichtUmformen = nullptr;
    // The term tree.
    TImageView* ImageAlgebra = nullptr;
    QPushButton* BitBtnTermBaumLoeschen = nullptr;
    QPushButton* BitBtnTermbaumDrucken = nullptr;
    QPushButton* BitBtnTermbaumKopieren = nullptr;
    // Results and worked solution.
    QGroupBox* GroupBoxAlgebraErgebnisse = nullptr;
    QPlainTextEdit* MemoAlgebraErgebnisse = nullptr;
    QPushButton* BitBtnMemoAlgebraErgebnisseDrucken = nullptr;
    QPushButton* BitBtnMemoAlgebraErgebnisseKopieren = nullptr;
    QGroupBox* groupboxAlgebraRegeln = nullptr;
    QPlainTextEdit* MemoAlgebraLoesungsweg = nullptr;
    QPushButton* BitBtnMemoAlgebraLoesungswegDrucken = nullptr;
    QPushButton* BitBtnMemoAlgebraLoesungswegKopieren = nullptr;

    // The picture of the term tree: 600 by 420 white pixels once the tab is
    // built or a term tree asks for it, so that start-up does not pay for it.
    TImage bild;

    // ---- Handlers ----
    void PrimfaktorzerlegungClick();
    void PrimzahlenimIntervallClick();
    void teilereinerZahlClick();
    void ggTUndkgvClick();
    void TermbaumClick();
    void PolynomdivisionClick();
    void PartialbruchzerlegungClick();
    void FaktorisierenClick();
    void GleichungloesenClick();
    void cardanoLoesungClick();
    void GleichungMitParameterLoesenClick();
    void UngleichungLoesenClick();
    // "Term/Gleichung/Ungleichung speichern" and "öffnen" (also the speed
    // buttons): the text of input edit 1 as a .trm file.
    void AlgebraSpeichernClick();
    void AlgebraOeffnenClick();

    void RadioButtonAlgebraAusgabeDezimalzahlClick();
    void RadioButtonAlgebraAusgabeBruchClick();
    void CheckBoxBruchAlgebraClick();
    // Enables or disables the option controls.
    void algebraOptionenAktivieren(bool aktiv);

    // "Berechne" (while it reads "Beenden": ends the demonstration).
    void BitBtnAlgebraBerechneClick();
    void BitBtnAlgebraLoesungswegClick();
    void BitBtnAlgebraZeichneClick();
    // "Demonstration" starts one; "Weiter" releases the next step.
    void BitBtnAlgebraDemoClick();
    void BitBtnTermBaumLoeschenClick();
    void BitBtnTermbaumKopierenClick();
    void BitBtnTermbaumDruckenClick();
    void BitBtnMemoAlgebraLoesungswegDruckenClick();
    void BitBtnMemoAlgebraLoesungswegKopierenClick();
    void BitBtnMemoAlgebraErgebnisseDruckenClick();
    void BitBtnMemoAlgebraErgebnisseKopierenClick();

    // Brings the tab to the front, enables "Berechne" and the file items,
    // and hides the task controls.
    void tabsheetAlgebraAktivieren();
    // Ends a running demonstration (the window closes or the program ends).
    void demonstrationBeenden();

    // ---- TAlgebraAnzeige ----
    void loesungswegZeile(const std::string& text) override;
    void ergebnisZeile(const std::string& text) override;
    void meldung(const std::string& text) override;
    bool angekreuzt(const std::string& objektName) const override;
    void ereignisseVerarbeiten() override;
    void textSetzen(const std::string& objektName, const std::string& text) override;
    void ankreuzen(const std::string& objektName, bool an) override;
    bool sichtbar(const std::string& objektName) const override;
    void sichtbarSetzen(const std::string& objektName, bool an) override;
    std::string text(const std::string& objektName) const override;
    void auswaehlen(const std::string& objektName, int start, int laenge) override;
    void eingabeFehlerSetzen(bool fehler) override;
    void alleRegelListenLoeschen() override;
    void aktivSetzen(const std::string& objektName, bool aktiv) override;
    void beschriftungSetzen(const std::string& objektName, const std::string& text) override;
    void fokusSetzen(const std::string& objektName) override;
    TImage* termBild() override;

protected:
    void inhaltErstellen() override;

private:
    void bildAnlegen();
    bool bildAngelegt = false;
    void aufbauen();
    void anschliessen();
    void aufgabeWaehlen(TBerechnungAlgebra b, const char* titel);
    void berechnen();
    void bildAnpassen();
    QWidget* element(const std::string& name) const;
    std::optional<std::string> dateiDialog(bool speichern);

    TTabUmgebung& umgebung;
    // The scroll area around ImageAlgebra; shown and hidden with it.
    QWidget* bildRahmen = nullptr;
    // The columns of the memos and of the picture; hidden when the task
    // shows nothing in them.
    QWidget* mitteSpalte = nullptr;
    QWidget* rechteSpalte = nullptr;
    void spaltenZeigen();
    TAlgebraMethoden* algebraMethodenObjekt = nullptr;
    TCalculator* aufgaben = nullptr;
};
