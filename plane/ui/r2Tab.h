#pragma once

// The plane-geometry tab ("Tab Ebene"): 38 tasks of plane analytic geometry
// on points, vectors, lines, rays, segments, circles and ellipses, each with
// its results, its worked solution and (with its drawing routine) a figure
// on the drawing sheet.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Geometrie der Ebene". A menu
// item chooses the task and arranges the tab for it (aktivierenR2); the
// radio buttons of the input forms switch the visible inputs; "Berechne"
// runs the task of the task holder, "Lösungsweg" shows the worked solution
// of the plane engine, "Berechne-Zeichne" computes and draws.
//
// The tab is the widget side of the controller TR2Methoden: it reads points,
// vectors, lines, circles and the ellipse from its grids and edits into the
// drawing sheet's slots and writes results back. The plane engine, the
// controller's flags, the task holder and the drawing sheet are handed in
// by whoever puts the windows together (the tab has its own until then);
// the main window's shared operations are reached through TTabUmgebung.

#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/ui/tabUmgebung.h"
#include "linalg2d/figurRecordsR2.h"
#include "plane/R2Unit.h"
#include "plane/zeichnungen.h"
#include "platform/ui/aufgabenSeite.h"

#include <QPointer>

#include <optional>
#include <QString>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TCalculator2Ebene;
class TEuklidGeoR2;
class TForm2D;
class TLabeledEdit;
class TStringGrid;
class TZeichenblatt;
struct TR2Aufgabe;

namespace r2Tab {
// The property of a result grid that holds its designed column width.
inline constexpr const char* spaltenBreiteName = "spaltenBreite";
// Widens each column of a result grid to its longest text, never below the
// designed width, and the grid with it, so that every number shows whole.
void spaltenAnpassen(TStringGrid* sGrid);
// A typed number or term, read by the program's one reader of typed
// numbers (core/eingabeZahl.h): x is its exact value rounded once, exakt
// that exact value where it has one. An amount beyond the range of the
// reader is refused (ausserhalb), never read as 0 or as infinity.
TEingabeLesung zahlLesen(const std::string& text, long double& x, std::optional<mpq_class>& exakt);
} // namespace r2Tab

class TR2Tab : public TAufgabenSeite {
    Q_OBJECT
public:
    explicit TR2Tab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TR2Tab() override;

    // ---- What the tab works with (not owned; the tab's own until set) ----
    void geoSetzen(TEuklidGeoR2* g) { geoExtern = g; }
    void methodenSetzen(TR2Methoden* m) { methodenExtern = m; }
    void aufgabenSetzen(TCalculator2Ebene* a) { aufgaben = a; }
    void zeichenblattSetzen(TForm2D* blatt);
    TEuklidGeoR2& geo();
    TR2Methoden& methoden();
    // The drawing sheet's slots: those of the drawing sheet when there is one.
    TZeichenblatt& blatt();
    // The drawing sheet set for this tab, else the program's sheet (made
    // when first needed); nullptr without either.
    TForm2D* fenster2D();
    // The folder of the explanation pictures, with a trailing "/".
    QString bildOrdner;

    // The task chosen by the menu; keineBerechnungR2 until then.
    TBerechnungR2 berechnungR2 = TBerechnungR2::keineBerechnungR2;
    // The input-error flag as this tab last set it (the main window keeps
    // its own copy through TTabUmgebung).
    bool eingabeFehler = false;
    void eingabeFehlerSetzen(bool fehler);

    // Adds the 38 task items, in their submenus, to the main window's menu.
    void menueFuellen(QMenu* menue);
    // The menu item of a task.
    QAction* menuePunkt(TBerechnungR2 b) const;

    // ---- Controls ----
    QLabel* LabelR2Menue = nullptr;
    QPushButton* BitBtnR2Berechne = nullptr;
    QPushButton* BitBtnR2Zeichne = nullptr;
    QPushButton* BitBtnR2Loesungsweg = nullptr;
    QLabel* ImageEbeneKreisteile = nullptr;

    // Line inputs 1 and 2 (index 0 and 1).
    struct TGeradenEingabe {
        QFrame* panel = nullptr;
        QLabel* label = nullptr;
        QRadioButton* koordinaten = nullptr;
        QRadioButton* vektoren = nullptr;
        QRadioButton* punkte = nullptr;
        QRadioButton* abschnitt = nullptr;
        QRadioButton* punktSteigung = nullptr;
        TStringGrid* koordinatenGrid = nullptr;
        QLabel* koordinatenLabel = nullptr;
        TStringGrid* vektorenGrid = nullptr;
        QLabel* vektorenLabel = nullptr;
        TStringGrid* punkteGrid = nullptr;
        QLabel* punkteLabel = nullptr;
        TLabeledEdit* steigung = nullptr;
        TLabeledEdit* abschnittEdit = nullptr;
    };
    TGeradenEingabe gerade[2];
    // Circle inputs 1 and 2.
    struct TKreisEingabeFelder {
        QFrame* panel = nullptr;
        QLabel* label = nullptr;
        QRadioButton* mittelpunktsform = nullptr;
        QRadioButton* koordinatenform = nullptr;
        QRadioButton* punkte = nullptr;
        QRadioButton* mittelpunktPunkt = nullptr;
        QRadioButton* sehneWinkel = nullptr;
        QRadioButton* sehneRadius = nullptr;
        TStringGrid* mittelpunktGrid = nullptr;
        QLabel* mittelpunktLabel = nullptr;
        TStringGrid* koordinatenGrid = nullptr;
        QLabel* koordinatenLabel = nullptr;
        TStringGrid* punkteGrid = nullptr;
        QLabel* punkteLabel = nullptr;
        TLabeledEdit* radius = nullptr;
        TLabeledEdit* winkel = nullptr;
    };
    TKreisEingabeFelder kreis[2];
    QGroupBox* GroupBoxR2Sehne = nullptr;
    QRadioButton* RadioButtonR2GegebeneSehne = nullptr;
    QRadioButton* RadioButtonR2AndereSehne = nullptr;
    TLabeledEdit* LabeledEditR2KreiszonenHoehe = nullptr;

    // Ellipse input.
    QFrame* PanelR2Ellipse = nullptr;
    QRadioButton* RadioButtonR2EllipseMittelpunktsform = nullptr;
    QRadioButton* RadioButtonR2EllipseKoordinatenform = nullptr;
    QRadioButton* RadioButtonR2EllipseBrennPunkte = nullptr;
    TStringGrid* StringGridR2EllipseMittelpunkt = nullptr;
    QLabel* LabelR2EllipseMittelpunkt = nullptr;
    TStringGrid* StringGridR2EllipseKoordinaten = nullptr;
    QLabel* LabelR2EllipseKoordinaten = nullptr;
    TStringGrid* StringGridR2EllipseBrennPunkte = nullptr;
    QLabel* LabelR2EllipseBrennPunkte = nullptr;
    TLabeledEdit* LabeledEditR2EllipseAchseA = nullptr;
    TLabeledEdit* LabeledEditR2EllipseAchseB = nullptr;
    QGroupBox* GroupBoxBrennpunkteZeichnen = nullptr;
    QRadioButton* RadioButtonBrennpunkteZeichnen = nullptr;
    QRadioButton* RadioButtonBrennpunkteNichtzeichnen = nullptr;

    // Points and vectors of a task.
    QGroupBox* GroupBoxR2Punkte = nullptr;
    TStringGrid* StringGridR2Punkte = nullptr;
    QGroupBox* GroupBoxR2Vektoren = nullptr;
    TStringGrid* StringGridR2Vektoren = nullptr;
    QGroupBox* GroupBoxR2PunktKoordinate = nullptr;
    QLineEdit* EditPunktkoordinate = nullptr;
    QRadioButton* RadioButtonXKoordinate = nullptr;
    QRadioButton* RadioButtonYKoordinate = nullptr;
    TLabeledEdit* LabeledEditNormalenvektorR2 = nullptr;

    // Results.
    QGroupBox* GroupBoxR2Ergebnisse = nullptr;
    TStringGrid* StringGridR2Werte = nullptr;
    QPlainTextEdit* MemoR2Ergebnis = nullptr;
    QGroupBox* GroupBoxR2ErgebnisPunkte = nullptr;
    TStringGrid* StringGridR2ErgebnisPunkte = nullptr;
    QGroupBox* GroupBoxR2ErgebnisMittelpunkte = nullptr;
    TStringGrid* StringGridR2ErgebnisMittelpunkte = nullptr;
    QGroupBox* GroupBoxR2ErgebnisGeradeKoordinaten = nullptr;
    TStringGrid* StringGridR2ErgebnisGeradeKoordinaten = nullptr;
    QGroupBox* GroupBoxR2ErgebnisVektoren1 = nullptr;
    TStringGrid* StringGridR2ErgebnisVektoren1 = nullptr;
    QGroupBox* GroupBoxR2ErgebnisVektoren2 = nullptr;
    TStringGrid* StringGridR2ErgebnisVektoren2 = nullptr;
    QGroupBox* GroupBoxR2ErgebnisKreisInKoordinaten = nullptr;
    TStringGrid* StringGridR2ErgebnisKreisInKoordinaten = nullptr;
    QGroupBox* GroupBoxR2ErgebnisEllipseInKoordinaten = nullptr;
    TStringGrid* StringGridR2ErgebnisEllipseInKoordinaten = nullptr;
    QGroupBox* GroupBoxR2ErgebnisBrennpunkte = nullptr;
    TStringGrid* StringGridR2ErgebnisBrennpunkte = nullptr;
    TLabeledEdit* LabeledEditR2ErgebnisEllipseAchseA = nullptr;
    TLabeledEdit* LabeledEditR2ErgebnisEllipseAchseB = nullptr;
    QGroupBox* GroupBoxR2Linearkombination = nullptr;
    TStringGrid* StringGridR2Linearkombination = nullptr;
    QGroupBox* GroupBoxR2Winkelhalbierende = nullptr;
    QRadioButton* RadioButtonR2WinkelhalbierendeZeichnen = nullptr;
    QRadioButton* RadioButtonR2WinkelhalbierendeNichtZeichnen = nullptr;
    QTextEdit* RichEditR2Loesungsweg = nullptr;
    QPushButton* BitBtnR2RichEditLoesungswegDrucken = nullptr;
    QPushButton* BitBtnR2RichEditLoesungswegKopieren = nullptr;

    // Triangle and quadrilateral.
    QGroupBox* GroupBoxR2Vieleck = nullptr;
    TStringGrid* StringGridR2VieleckPunkte = nullptr;
    TStringGrid* StringGridR2VieleckVektoren = nullptr;
    QGroupBox* GroupBoxAuswahlVieleckEingabe = nullptr;
    QRadioButton* RadioButtonR2VieleckPunkte = nullptr;
    QRadioButton* RadioButtonR2VieleckVektoren = nullptr;
    QGroupBox* GroupBoxR2DreieckAuswahl = nullptr;
    // What the triangle's drawing shows besides the triangle.
    QCheckBox* CheckBoxUmkreis = nullptr;
    QCheckBox* CheckBoxInkreis = nullptr;
    QCheckBox* CheckBoxSchwerpunkt = nullptr;
    QCheckBox* CheckBoxHoehenSchnittpunkt = nullptr;
    QCheckBox* CheckBoxMittelsenkrechte = nullptr;
    QCheckBox* CheckBoxSeitenhalbierende = nullptr;
    QCheckBox* CheckBoxWinkelhalbierendeInnen = nullptr;
    QCheckBox* CheckBoxWinkelhalbierendeAussen = nullptr;
    QCheckBox* CheckBoxFermatpunkt = nullptr;
    // Captioned "Fermat-Geraden": the lines it shows (line slots 20 to 22
    // with the equilateral triangles' segments) are the Fermat lines.
    QCheckBox* CheckBoxSimsongeraden = nullptr;
    QCheckBox* CheckBoxAnkreise = nullptr;
    QCheckBox* CheckBoxHoehenlinien = nullptr;
    QCheckBox* CheckBoxFeuerbachkreis = nullptr;
    QCheckBox* CheckBoxGergonnePunkt = nullptr;
    QCheckBox* CheckBoxGergonneGeraden = nullptr;
    QCheckBox* CheckBoxEulergerade = nullptr;
    QPlainTextEdit* MemoR2DreieckErklaerung = nullptr;
    QGroupBox* GroupBoxR2ViereckAuswahl = nullptr;
    QCheckBox* CheckBoxR2ViereckUmkreis = nullptr;
    QCheckBox* CheckBoxR2ViereckInkreis = nullptr;
    QCheckBox* CheckBoxR2ViereckDiagonalen = nullptr;
    QCheckBox* CheckBoxR2ViereckMittelparallelen = nullptr;
    QGroupBox* GroupBoxR2ErgebnisseVieleck = nullptr;
    QPlainTextEdit* MemoR2VielecksWerte = nullptr;
    QGroupBox* GroupBoxR2ErgebnisVieleckslinien = nullptr;
    QLabel* LabelR2VielecksLinie[4] = {};
    TStringGrid* StringGridR2VielecksLinie[4] = {};
    QGroupBox* GroupBoxR2AuswahlDreieckslinien = nullptr;
    QGroupBox* GroupBoxR2AuswahlVierecksLinien = nullptr;
    QRadioButton* RadioButtonErgebnisMittelsenkrechten = nullptr;
    QRadioButton* RadioButtonErgebnisSeiten = nullptr;
    QRadioButton* RadioButtonErgebnisWinkelhalbierendeAussen = nullptr;
    QRadioButton* RadioButtonErgebnisWinkelhalbierendeInnen = nullptr;
    QRadioButton* RadioButtonErgebnisSeitenhalbierenden = nullptr;
    QRadioButton* RadioButtonErgebnisHoehenlinien = nullptr;
    QRadioButton* RadioButtonErgebnisEulergerade = nullptr;
    // Captioned "Fermat-Geraden", as CheckBoxSimsongeraden.
    QRadioButton* RadioButtonErgebnisSimsonGeraden = nullptr;
    QRadioButton* RadioButtonErgebnisGergonneGeraden = nullptr;
    QRadioButton* RadioButtonErgebnisSeitenVieleck = nullptr;
    QRadioButton* RadioButtonErgebnisDiagonalenVieleck = nullptr;
    QRadioButton* RadioButtonErgebnisMittelparallelenVieleck = nullptr;
    QPlainTextEdit* MemoR2VieleckLoesungsweg = nullptr;
    QPushButton* BitBtnMemoR2VieleckswerteDrucken = nullptr;
    QPushButton* BitBtnR2MemoVieleckswerteKopieren = nullptr;
    QPushButton* BitBtnMemoR2VielecksLoesungswegDrucken = nullptr;
    QPushButton* BitBtnMemoR2VielecksLoesungswegKopieren = nullptr;

    // ---- Handlers ----
    // A menu item: chooses its task, arranges the tab, writes its title; the
    // circle parts also show their explanation picture.
    void aufgabeWaehlen(TBerechnungR2 b);
    // Takes over two lines a x + b y = c (the texts of a, b, c per line,
    // e.g. a linear system of the matrix tab): both line inputs switch to
    // the coordinate form and receive the coefficients, and the task
    // "Schnitt von zwei Geraden" is chosen, which shows the tab.
    void zweiGeradenUebernehmen(const std::array<std::array<QString, 3>, 2>& geraden);
    // "Berechne": resets the flags and the outputs and runs the task.
    void BitBtnR2BerechneClick();
    // "Berechne-Zeichne": computes, then draws the task's figure.
    void BitBtnR2ZeichneClick();
    // "Lösungsweg": computes, then shows the plane engine's worked solution.
    void BitBtnR2LoesungswegClick();
    void BitBtnMemoR2VieleckswerteDruckenClick();
    void BitBtnMemoR2VielecksLoesungswegDruckenClick();
    void BitBtnR2RichEditLoesungswegDruckenClick();
    void BitBtnR2MemoVieleckswerteKopierenClick();
    void BitBtnMemoR2VielecksLoesungswegKopierenClick();
    void BitBtnR2RichEditLoesungswegKopierenClick();
    // The result radio buttons of the figure tasks: line labels and grids.
    void vieleckslinienZeigen(bool sichtbar);

    // ---- Arranging and clearing the tab (TR2Methoden) ----
    // Shows the tab in front, enables its buttons and hides and clears it.
    void tabSheetR2Aktivieren();
    // Arranges the tab for the chosen task.
    void aktivierenR2();
    // Labels the fixed cells of the tab's grids (once, at start).
    void alleStringGridR2Init();
    void ObjekteR2EntfernenUndLoeschen();
    void objekteR2Loeschen();
    void ergebnisPunkteR2Zeigen(int anz, const QString& s, QChar buchstabe);
    void ergebnisMittelPunkteR2Zeigen(int anz, const QString& s, QChar buchstabe);
    void eingabenR2GeradenZeigenVerstecken(int geradenNummer, TEingabeArt art);
    void eingabenR2KreiseZeigenVerstecken(int kreisNummer, TKreisEingabe art);
    void eingabenR2EllipseZeigenVerstecken(TEllipsenEingabe art);
    void ergebnisBoxZeigen(bool werteZeigen, const QString& titel);
    void ergebnisBoxMitPunktenZeigen(bool werteZeigen, const QString& titel, int anzahl,
                                     const QString& punkteTitel);
    void ergebnisBoxMitVektorenZeigen(bool werteZeigen, const QString& titel, int anzahl,
                                      const QString& vektorenTitel);
    void geradenFormenZulassen(bool zulassen, int nummer);
    void gerade1EingabeZeigen() { geradeEingabeZeigen(1); }
    void gerade2EingabeZeigen() { geradeEingabeZeigen(2); }
    void kreis1EingabeZeigen() { kreisEingabeZeigen(1); }
    void kreis2EingabeZeigen() { kreisEingabeZeigen(2); }
    void ellipseEingabeZeigen();
    void gridZeilenLoeschen(TStringGrid* sGrid, bool mitKopf);
    void zweiDimensionalesStringGridLoeschen(TStringGrid* sGrid);

    // ---- Readers (Parts of TR2Methoden): an error text, empty on success ----
    std::string tryStringGridR2PunkteToPunktFeldR2(TStringGrid* sGrid, char bezeichnung);
    std::string tryStringGridR2VektorenToVektorFeldR2(TStringGrid* sGrid, char buchstabe);
    bool tryStringGridR2MittelpunktToVektorR2(TStringGrid* sGrid);
    // A typed number (r2Tab::zahlLesen); exakt receives its exact value
    // where it has one, for the records handed to the engine. False for a
    // text that is no number, for an amount beyond the range and for a
    // number with too many digits; the latter two are noted for lesefehler.
    bool zahlLesen(const std::string& text, long double& x);
    bool zahlLesen(const std::string& text, long double& x, std::optional<mpq_class>& exakt);
    // The message for a field the last zahlLesen refused: the range message
    // for an amount beyond the range, the digits message for a number with
    // too many digits, sonst otherwise.
    std::string lesefehler(const std::string& sonst) const;
    // Reads one number or constant term from the edit (with its exact value
    // like zahlLesen); on failure shows the message (the term reader's, or
    // the range message), selects the faulty text and sets the input-error
    // flag.
    bool tryEditEingabe(TLabeledEdit* edit, const std::string& s, long double& wert);
    bool tryEditEingabe(QLineEdit* edit, const std::string& s, long double& wert);
    bool tryEditEingabe(TLabeledEdit* edit, const std::string& s, long double& wert,
                        std::optional<mpq_class>& exakt);
    bool tryEditEingabe(QLineEdit* edit, const std::string& s, long double& wert,
                        std::optional<mpq_class>& exakt);
    std::string eingabeStreckeR2Ok();
    std::string eingabeGeradeR2Ok(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2);
    std::string eingabeKreisR2OK(int nummer, bool einer, TKreisInKoordinaten& kreisK,
                                 TKreisDaten& k, TTextAusgabe loesungsText);
    std::string eingabeEllipseR2Ok(TEllipseInKoordinaten& ellipse, TEllipsenDaten& e,
                                   TTextAusgabe loesungsText);
    void umwandlungstextGerade(const TGeradeR2& geradeR2, const TGeradeInKoordinaten& g);

    // ---- Output (TR2Methoden) ----
    // Column spalte (0 to 5) of the value table: head s, value cut to two
    // decimals.
    void ausgabeR2(int spalte, long double wert, const QString& s);
    void ausgabe1R2(long double wert, const QString& s) { ausgabeR2(0, wert, s); }
    void ausgabe2R2(long double wert, const QString& s) { ausgabeR2(1, wert, s); }
    void ausgabe3R2(long double wert, const QString& s) { ausgabeR2(2, wert, s); }
    void ausgabe4R2(long double wert, const QString& s) { ausgabeR2(3, wert, s); }
    void ausgabe5R2(long double wert, const QString& s) { ausgabeR2(4, wert, s); }
    void ausgabe6R2(long double wert, const QString& s) { ausgabeR2(5, wert, s); }
    void winkelausgabe1R2(long double wert);
    void winkelausgabe2R2(long double wert);
    void punktAusgabeR2(const TVektorR2& v, TStringGrid* sGrid);
    void punktAusgabeR2(const TPunktePaarR2& paar, TStringGrid* sGrid);
    void punktAusgabeR2(const std::vector<TPunkt>& feld, TStringGrid* sGrid);
    void vektorAusgabeR2(const TVektorR2& v);
    void geradenAusgabeR2(const TGeradeInKoordinaten& gerade);
    void geradenAusgabeR2(const TGeradeR2& gerade, TStringGrid* sGrid);
    void ellipsenAusgabeR2(const TEllipseInKoordinaten& ellipse);
    void ellipsenAusgabeR2(const TEllipseR2& ellipse);
    void ellipsenAusgabeR2(const TEllipseInBrennpunktForm& ellipse);
    void kreisAusgabeR2(const TKreisInKoordinaten& k);
    void kreisAusgabeR2(const TKreisR2& k);
    // ---- Figure lines (TR2Methoden) ----
    // Each builder puts one family of lines of the figure into its fixed
    // line slots of the drawing sheet, with the family's colour, and writes
    // them in parameter form into the result grids when the family's result
    // radio button is checked. The figure must be proper (the reports check).
    void seitenErzeugen(const TDreieckR2& dreieck);
    void seitenErzeugen(const TViereckR2& para);
    void mittelParallelenErzeugen(const TViereckR2& para);
    void diagonalenErzeugen(const TViereckR2& para);
    void seitenHalbierendeErzeugen(const TDreieckR2& dreieck);
    void winkelHalbierendeErzeugen(const TDreieckR2& dreieck);
    void mittelSenkrechteErzeugen(const TDreieckR2& dreieck);
    void hoehenLinienErzeugen(const TDreieckR2& dreieck);
    void eulerGeradeErzeugen(const TDreieckR2& dreieck);
    void gergonneGeradenErzeugen(const TDreieckR2& dreieck);
    // The three Fermat lines of the triangle (through each vertex and the
    // apex of the equilateral triangle on the opposite side).
    void fermatGeradenSetzen(const TGeradeR2& g1, const TGeradeR2& g2, const TGeradeR2& g3);

    // ---- Drawings (TR2Methoden) ----
    // Each turns the slots and flags its task left into drawing objects on
    // the drawing sheet (names, colours, legend), fits the view and draws.
    // Within one drawing the objects added later are painted underneath.
    void geradeAngebenR2Zeichnen();
    void kreisAngebenR2Zeichnen();
    void ellipseAngebenR2Zeichnen();
    void thalesKreisZeichnen();
    void MittelsenkrechteR2Zeichnen();
    void ZweiGeradenR2Zeichnen();
    void zweiHalbgeradenR2Zeichnen();
    void halbgeradeGeradeR2Zeichnen();
    void ZweiStreckenR2Zeichnen();
    void StreckeGeradeR2Zeichnen();
    void streckeHalbgeradeR2Zeichnen();
    void PunktPunktR2Zeichnen();
    void PunktStreckeR2Zeichnen();
    void punktHalbGeradeR2Zeichnen();
    void PunktGeradeR2Zeichnen();
    void PunktEllipseR2Zeichnen();
    void punktKreisR2Zeichnen();
    // Circle parts: the part with the chord's midpoint P; the input-quantities
    // box of the sheet offers the whole circle.
    void kreisSegmentR2Zeichnen();
    void kreisSektorR2Zeichnen();
    void kreisZoneR2Zeichnen();
    // Circles and the ellipse with a line, ray, segment or second circle.
    void ZweiKreiseR2Zeichnen();
    void GeradeKreisR2Zeichnen();
    void halbgeradeKreisR2Zeichnen();
    void StreckeKreisR2Zeichnen();
    void GeradeEllipseR2Zeichnen();
    void halbgeradeEllipseR2Zeichnen();
    void StreckeEllipseR2Zeichnen();
    // Polars and tangents.
    void PolareKreisR2Zeichnen();
    void TangenteKreisR2Zeichnen();
    void PolareEllipseR2Zeichnen();
    void TangenteEllipseR2Zeichnen();
    void tangentenThalesZeichnen();
    // Vectors as arrows.
    void VektorenR2Zeichnen();
    void normalenVektorZeichnen();
    void LinearKombinationR2Zeichnen();
    // The triangle with what the check boxes of GroupBoxR2DreieckAuswahl
    // choose; each of them needs a proper triangle (allesZeichnen).
    void DreieckR2Zeichnen();
    // The parallelogram or kite with the circles and lines chosen in
    // GroupBoxR2ViereckAuswahl that the figure has.
    void ViereckR2Zeichnen();

    // Appends a line to MemoR2Ergebnis.
    void ergebnisZeile(const std::string& zeile);
    // Shows the plane engine's worked solution (RichEditR2Loesungsweg or,
    // for the figure tasks, MemoR2VieleckLoesungsweg).
    void loesungswegZeigen();

protected:
    void inhaltErstellen() override;

private:
    // The message for the last number zahlLesen refused when it lay beyond
    // the range or had too many digits; nullptr otherwise.
    const char* zahlMeldung = nullptr;
    // The lines (slot, line) into their slots with the colour; into the
    // result grids in their order when ausgabe is checked.
    void figurenLinienSetzen(std::initializer_list<std::pair<int, TGeradeR2>> linien, TColor farbe,
                             QRadioButton* ausgabe);
    // Drawing helpers: an object into the draw list at its cursor; point
    // slot k as it is now; point slot k named and red; the legend; the zoom
    // point and the drawing itself; the y-axis point of line slot k.
    void zeichnungEinfuegen(TBase* objekt);
    void punktEinfuegen(int k);
    void punktBenennen(int k, const char* name);
    void legendeSchreiben(const QString& text);
    void zeichnungZeigen(const TVektorR2& zoom);
    TVektorR2 yAchsenPunkt(int k);
    // A point of line k for fitting the view: its first given point, or for
    // the coordinate form, which gives none, its axis point.
    TVektorR2 linienPunkt(int k);
    // Segment slot k with its line and end points in colour, named n1, n2.
    void streckeFaerben(int k, TColor farbe, const char* n1, const char* n2);
    // The same for a distance segment: a blue line between red end points.
    void abstandFaerben(int k, const char* n1, const char* n2);
    // Line, ray, circle, segment or arrow of slot k, and the ellipse with its
    // foci as RadioButtonBrennpunkteZeichnen chooses, into the draw list.
    void geradeEinfuegen(int k);
    void halbgeradeEinfuegen(int k);
    void kreisEinfuegen(int k);
    void streckeEinfuegen(int k);
    void pfeilEinfuegen(int k);
    void ellipseEinfuegen();
    // Point slots 1 and 2 coincide.
    bool punkteGleich();
    // With an intersection: point slot 1 named einName when point slots 1
    // and 2 coincide, else S1 and S2, into the draw list. The number of
    // points added (0 without an intersection).
    int schnittpunkteEinfuegen(const char* einName);
    // The zoom point of anzahl points from point slot 1 on; ohnePunkte when
    // there are none. The ellipse's view adds its foci when they are drawn.
    TVektorR2 punkteZoom(int anzahl, const TVektorR2& ohnePunkte);
    TVektorR2 ellipsenZoom(int anzahl, const TVektorR2& ohnePunkte);
    // The circle part teil with the midpoint P of its chord (from, to).
    void kreisteilZeichnen(const TVektorR2& von, const TVektorR2& bis, TBase* teil, const TVektorR2& zoom);
    // Line 1 or ray 1 with circle 1: intersections, contact point or the
    // distance segment.
    void kreisMitLinieZeichnen(bool halbgerade);
    // Line 1 or ray 1 with the ellipse and their intersections.
    void ellipseMitLinieZeichnen(bool halbgerade);
    // The polar (line 1) of point 1 with the tangents of an outside point.
    void polareZeichnen(bool ellipse);
    // Ray 1 with ray 2 or line 2 and their intersection S.
    void halbgeradeMitLinieZeichnen(const QString& legende, bool zweiteHalbgerade);
    // Segment 1 with line 1 or ray 1 and their intersection S.
    void streckeMitLinieZeichnen(bool halbgerade);

    void aufbauen();
    void anschliessen();
    void geradeEingabeZeigen(int n);
    void kreisEingabeZeigen(int n);
    void gerade1EingabenVerstecken() { geradeEingabenVerstecken(1); }
    void geradeEingabenVerstecken(int n);
    void kreisEingabenVerstecken(int n);
    void ellipseEingabenVerstecken();
    void groupBoxEingabegroessenZeigen(bool zeigen);
    // Line and ray tasks whose result boxes follow the input form of line n.
    bool geradenAufgabe(int n) const;
    bool halbgeradenAufgabe(int n) const;
    bool koordinatenAusgabeAufgabe() const;
    bool kreisteilAufgabe() const;
    bool vieleckAufgabe() const;

    std::string eingabeGeradeKoordinatenOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2);
    std::string eingabeGeradeVektorenOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2);
    std::string eingabeGeradePunkteOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2);
    std::string eingabeGeradeSteigungAbschnittOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2);
    std::string eingabeGeradePunktSteigungOk(int nummer, bool eine, TGeradenDatenR2& g, TGeradeR2& g2);
    std::string eingabeKreisMitteRadiusOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k);
    std::string eingabeKreisKoordinatenOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k);
    std::string eingabeKreisDreiPunkteOk(int nummer, bool einer, TKreisInKoordinaten& kreisK,
                                         TKreisDaten& k, TTextAusgabe loesungsText);
    std::string eingabeKreisMittePunktOk(int nummer, bool einer, TKreisInKoordinaten& kreisK, TKreisDaten& k);
    std::string eingabeKreisSehneWinkelOk(int nummer, bool einer, TKreisInKoordinaten& kreisK,
                                          TKreisDaten& k, TTextAusgabe loesungsText);
    std::string eingabeKreisSehneRadiusOk(int nummer, bool einer, TKreisInKoordinaten& kreisK,
                                          TKreisDaten& k, TTextAusgabe loesungsText);
    void kreisNameUndFarbe(int nummer, TKreisDaten& k) const;
    // The end of the forms through circle points: the anzahl read points
    // (slots 1 …) become the record's named points, then the coordinate
    // form with its explanation and the outputs.
    void kreisAusPunktenAbschliessen(int nummer, int anzahl, TKreisEingabe art, TKreisInKoordinaten& kreisK,
                                     TKreisDaten& k, TTextAusgabe loesungsText);
    // Shows a point grid of an input panel with zeilen rows, labelled with
    // the letter.
    void punkteGridZeigen(TStringGrid* grid, QLabel* label, int zeilen, const QString& buchstabe);
    // Reads the cells (spalte0 …, zeile) into werte; false at the first
    // cell that cannot be read.
    // The coefficients with their exact values (exakt covers all of them).
    bool koeffizientenLesen(TStringGrid* sGrid, int anzahl, long double* werte, TExakt& exakt);
    std::string eingabeEllipseMitteAchsenOk(TEllipseInKoordinaten& ellipse, TEllipsenDaten& e,
                                            TTextAusgabe loesungsText);
    std::string eingabeEllipseKoordinatenOk(TEllipseInKoordinaten& ellipse, TEllipsenDaten& e,
                                            TTextAusgabe loesungsText);
    std::string eingabeEllipseBrennpunkteOk(TEllipseInKoordinaten& ellipse, TEllipsenDaten& e,
                                            TTextAusgabe loesungsText);

    TTabUmgebung& umgebung;
    TEuklidGeoR2* geoExtern = nullptr;
    TR2Methoden* methodenExtern = nullptr;
    TCalculator2Ebene* aufgaben = nullptr;
    QPointer<TForm2D> zeichenblatt;
    std::unique_ptr<TEuklidGeoR2> eigenerGeo;
    std::unique_ptr<TR2Methoden> eigeneMethoden;
    std::unique_ptr<TZeichenblatt> eigenesBlatt;
    std::vector<std::pair<TBerechnungR2, QAction*>> menuePunkte;
};
