#pragma once

// The space-geometry tab ("Tab Raum"): 67 tasks of analytic geometry in
// space on planes, lines, circles, spheres and their parts, n-gons, solids,
// vectors and figures, each with its results, its worked solution and (with
// its drawing routine) a picture in the 3D window.
//
// The tab builds, owns and connects its controls (each named as its
// objectName) and fills the main window's menu "Geometrie des Raumes". A
// menu item chooses the task and arranges the tab for it (aktivierenR3);
// the radio buttons of the input forms switch the visible inputs;
// "Berechne" runs the task of the task holder, "Lösungsweg" shows the space
// engine's worked solution, "Berechne-Zeichne" computes and draws.
//
// The tab is the widget side of the controller TR3Methoden (view3d/R3Unit.h):
// it reads lines, planes, spheres, circles, the n-gon, the cone and
// segments from its grids and edits into the 3D scene's slots and writes
// results back. The engine, the controller, the task holder and the 3D
// window are handed in by whoever puts the windows together (the tab has
// its own until then); the main window's shared operations are reached
// through TTabUmgebung.

#include "core/ui/tabUmgebung.h"
#include "plane/zeichnungen.h"
#include "platform/color.h"
#include "platform/ui/aufgabenSeite.h"
#include "core/exakteZahl.h"
#include "space/figurRecordsR3.h"
#include "view3d/R3Unit.h"

#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QWidget;
class T3DGeometrie;
class TCalculator3;
class TEuklidGeoR3;
class TForm3D;
class TLabeledEdit;
class TSpinEdit;
class TStringGrid;
struct TEbenenDatenR3;
struct TGeradenDatenR3;
struct TKreisDatenR3;
struct TKugelDaten;
struct TNeckDatenR3;
enum class TZeichnenR3;

namespace r3Tab {
// The pale green (money green) of the first circle.
inline constexpr TColor kreisGruen = 0xC0DCC0;
} // namespace r3Tab

class TR3Tab : public TAufgabenSeite {
    Q_OBJECT
public:
    explicit TR3Tab(TTabUmgebung& umgebung, QWidget* parent = nullptr);
    ~TR3Tab() override;

    // ---- What the tab works with (not owned; the tab's own until set) ----
    void geoSetzen(TEuklidGeoR3* g) { geoExtern = g; }
    void methodenSetzen(TR3Methoden* m) { methodenExtern = m; }
    void aufgabenSetzen(TCalculator3* a) { aufgaben = a; }
    void dreiDFensterSetzen(TForm3D* fenster);
    TEuklidGeoR3& geo();
    TR3Methoden& methoden();
    // The 3D window: the one set, else the program's (made when first
    // needed), else the tab's own hidden window.
    TForm3D& fenster();
    // The scene of the 3D window.
    T3DGeometrie& szene();

    // The task chosen by the menu; keineBerechnungR3 until then.
    TBerechnungR3 berechnungR3 = TBerechnungR3::keineBerechnungR3;
    // The input-error flag as this tab last set it (the main window keeps
    // its own copy through TTabUmgebung).
    bool eingabeFehler = false;
    // A number of this click lies beyond the range of amounts or has too
    // many digits: the message of the failed input (range or digits
    // message, eingabeMeldung); nullptr otherwise.
    const char* zahlMeldung = nullptr;
    void eingabeFehlerSetzen(bool fehler);
    // The message for a failed input: fehler, or the range or digits
    // message where a number beyond the range or too long was the reason.
    std::string eingabeMeldung(const std::string& fehler) const;

    // Adds the task items, in their submenus, to the main window's menu.
    void menueFuellen(QMenu* menue);
    // The menu item of a task (nullptr for the three tasks chosen by the
    // point/vector switch).
    QAction* menuePunkt(TBerechnungR3 b) const;
    QAction* Ebenenbewegung = nullptr;

    // ---- Controls ----
    QLabel* LabelR3Menue = nullptr;
    QPushButton* BitBtnR3Berechne = nullptr;
    QPushButton* BitBtnR3Zeichne = nullptr;
    QPushButton* BitBtnR3Loesungsweg = nullptr;

    // Planes 1 to 3 (index 0 to 2).
    struct TEbenenEingabe {
        QFrame* panel = nullptr;
        QLabel* label = nullptr;
        QGroupBox* auswahl = nullptr;
        QRadioButton* koordinaten = nullptr;
        QRadioButton* vektoren = nullptr;
        QRadioButton* punkte = nullptr;
        QRadioButton* hesse = nullptr;
        QLabel* koordinatenLabel = nullptr;
        TStringGrid* koordinatenGrid = nullptr;
        QLabel* vektorenLabel = nullptr;
        TStringGrid* vektorenGrid = nullptr;
        QLabel* punkteLabel = nullptr;
        TStringGrid* punkteGrid = nullptr;
    };
    std::array<TEbenenEingabe, 3> ebene;
    TLabeledEdit* LabeledEditNormalenVektorR3 = nullptr;
    // Lines 1 and 2.
    struct TGeradenEingabe {
        QFrame* panel = nullptr;
        QLabel* label = nullptr;
        QRadioButton* punktRichtung = nullptr;
        QRadioButton* punkte = nullptr;
        QLabel* vektorenLabel = nullptr;
        TStringGrid* vektorenGrid = nullptr;
        QLabel* punkteLabel = nullptr;
        TStringGrid* punkteGrid = nullptr;
    };
    std::array<TGeradenEingabe, 2> gerade;
    // Spheres 1 and 2.
    struct TKugelEingabe {
        QFrame* panel = nullptr;
        QLabel* label = nullptr;
        QRadioButton* mittelpunktsform = nullptr;
        QRadioButton* koordinatenform = nullptr;
        QRadioButton* punkte = nullptr;
        QRadioButton* mittelpunktPunkt = nullptr;
        QLabel* mittelpunktLabel = nullptr;
        TStringGrid* mittelpunktGrid = nullptr;
        TLabeledEdit* radius = nullptr;
        QLabel* punkteLabel = nullptr;
        TStringGrid* punkteGrid = nullptr;
        QLabel* koordinatenLabel = nullptr;
        TStringGrid* koordinatenGrid = nullptr;
    };
    std::array<TKugelEingabe, 2> kugel;
    // Circles 1 and 2.
    struct TKreisEingabe {
        QFrame* panel = nullptr;
        QLabel* label = nullptr;
        QRadioButton* mittelpunkt = nullptr;
        QRadioButton* punkte = nullptr;
        QRadioButton* mittelpunktRichtung = nullptr;
        QLabel* mittelpunktLabel = nullptr;
        TStringGrid* mittelpunktGrid = nullptr;
        TLabeledEdit* radius = nullptr;
        QLabel* punkteLabel = nullptr;
        TStringGrid* punkteGrid = nullptr;
        QLabel* vektorenLabel = nullptr;
        TStringGrid* vektorenGrid = nullptr;
    };
    std::array<TKreisEingabe, 2> kreis;
    // The regular n-gon.
    QFrame* PanelR3Neck = nullptr;
    QLabel* LabelR3Neck = nullptr;
    QRadioButton* RadioButtonR3NeckMittelpunkt = nullptr;
    QRadioButton* RadioButtonR3NeckMittelpunktRichtung = nullptr;
    TStringGrid* StringGridR3NeckMittelpunkt = nullptr;
    QLabel* LabelR3NeckPunkt = nullptr;
    TStringGrid* StringGridR3NeckPunkt = nullptr;
    QLabel* LabelR3NeckVektoren = nullptr;
    TStringGrid* StringGridR3NeckVektoren = nullptr;
    TLabeledEdit* LabeledEditR3NeckSeite = nullptr;
    QLabel* LabelR3NeckAnzEcken = nullptr;
    TSpinEdit* SpinEditR3NeckAnzEcken = nullptr;
    QGroupBox* GroupBoxR3NeckZeichnenAuswahl = nullptr;
    QCheckBox* CheckBoxR3NeckUmkreis = nullptr;
    QCheckBox* CheckBoxR3NeckInkreis = nullptr;
    // The cone of the conic-section task.
    QFrame* PanelR3Kegel = nullptr;
    QLabel* labelR3Kegel = nullptr;
    TStringGrid* StringGridR3KegelMittelpunkt = nullptr;
    TLabeledEdit* LabeledEditR3KegelRadius = nullptr;
    TLabeledEdit* LabeledEditR3KegelHoehe = nullptr;
    // Free points and vectors.
    QGroupBox* GroupBoxR3PunkteVektoren = nullptr;
    TStringGrid* StringGridR3Punkte = nullptr;
    TStringGrid* StringGridR3Vektoren = nullptr;
    TLabeledEdit* LabeledEditR3FaktorPunkte = nullptr;
    TLabeledEdit* LabeledEditR3FaktorVektoren = nullptr;
    QGroupBox* GroupBoxR3PunkteSpann = nullptr;
    QRadioButton* RadioButtonR3AuswahlPunkte = nullptr;
    QRadioButton* RadioButtonR3AuswahlSpann = nullptr;
    QGroupBox* GroupBoxAuswahlPlatonisch = nullptr;
    QRadioButton* RadioButtonTetraederR3 = nullptr;
    QRadioButton* RadioButtonHexaederR3 = nullptr;
    QRadioButton* RadioButtonOktaederR3 = nullptr;
    QRadioButton* RadioButtonDodekaederR3 = nullptr;
    QRadioButton* RadioButtonIkosaederR3 = nullptr;
    QGroupBox* GroupBoxPlatonischZeichnenAuswahl = nullptr;
    QCheckBox* CheckBoxPlatonischUmkugel = nullptr;
    QCheckBox* CheckBoxPlatonischInKugel = nullptr;
    // Figures.
    QGroupBox* GroupBoxR3Vieleck = nullptr;
    TStringGrid* StringGridR3VieleckPunkte = nullptr;
    TStringGrid* StringGridR3VieleckVektoren = nullptr;
    QGroupBox* GroupBoxAuswahlVieleckR3Eingabe = nullptr;
    QRadioButton* RadioButtonR3VieleckPunkte = nullptr;
    QRadioButton* RadioButtonR3VieleckVektoren = nullptr;
    QGroupBox* GroupBoxR3DreieckAuswahl = nullptr;
    QCheckBox* CheckBoxR3Umkreis = nullptr;
    QCheckBox* CheckBoxR3Inkreis = nullptr;
    QCheckBox* CheckBoxR3Schwerpunkt = nullptr;
    QCheckBox* CheckBoxR3HoehenSchnittpunkt = nullptr;
    QCheckBox* CheckBoxR3Mittelsenkrechte = nullptr;
    QCheckBox* CheckBoxR3Seitenhalbierende = nullptr;
    QCheckBox* CheckBoxR3Winkelhalbierende = nullptr;
    QCheckBox* CheckBoxR3Hoehenlinien = nullptr;
    QGroupBox* GroupBoxR3ViereckAuswahl = nullptr;
    QCheckBox* CheckBoxR3ViereckUmkreis = nullptr;
    QCheckBox* CheckBoxR3ViereckInkreis = nullptr;
    QCheckBox* CheckBoxR3ViereckDiagonalen = nullptr;
    QCheckBox* CheckBoxR3ViereckMittelparallelen = nullptr;
    QGroupBox* GroupBoxR3ErgebnisseVieleck = nullptr;
    QPlainTextEdit* MemoR3VielecksWerte = nullptr;
    QPlainTextEdit* MemoR3VieleckLoesungsweg = nullptr;
    QPushButton* BitBtnR3MemoVieleckswerteDrucken = nullptr;
    QPushButton* BitBtnR3MemoVieleckswerteKopieren = nullptr;
    QPushButton* BitBtnR3MemoVielecksLoesungswegDrucken = nullptr;
    QPushButton* BitBtnR3MemoVielecksLoesungswegKopieren = nullptr;
    // Results.
    QGroupBox* GroupBoxR3Ergebnisse = nullptr;
    TStringGrid* StringGridR3Werte1 = nullptr;
    TStringGrid* StringGridR3Werte2 = nullptr;
    QGroupBox* GroupBoxR3ErgebnisPunkte = nullptr;
    TStringGrid* StringGridR3ErgebnisPunkte = nullptr;
    QGroupBox* GroupBoxR3ErgebnisVektoren1 = nullptr;
    TStringGrid* StringGridR3ErgebnisVektoren1 = nullptr;
    QGroupBox* GroupBoxR3ErgebnisVektoren2 = nullptr;
    TStringGrid* StringGridR3ERgebnisVektoren2 = nullptr;
    QGroupBox* GroupBoxR3ErgebnisEbeneKoordinaten = nullptr;
    TStringGrid* StringGridR3ErgebnisEbeneKoordinaten = nullptr;
    QGroupBox* GroupBoxR3ErgebnisKugelKoordinaten = nullptr;
    TStringGrid* StringGridR3ErgebnisKugelKoordinaten = nullptr;
    QGroupBox* GroupBoxR3Schnittxy = nullptr;
    TStringGrid* StringGridR3Schnittxy = nullptr;
    QGroupBox* GroupBoxR3Schnittxz = nullptr;
    TStringGrid* StringGridR3Schnittxz = nullptr;
    QGroupBox* GroupBoxR3Schnittyz = nullptr;
    TStringGrid* StringGridR3Schnittyz = nullptr;
    QGroupBox* GroupBoxR3Winkelhalbierende = nullptr;
    QRadioButton* RadioButtonR3WinkelhalbierendeZeichnen = nullptr;
    QRadioButton* RadioButtonR3WinkelhalbierendeNichtZeichnen = nullptr;
    QGroupBox* GroupBoxR3WinkelhalbierendeAuswahl = nullptr;
    QRadioButton* RadioButtonR3Winkelhalbierende1 = nullptr;
    QRadioButton* RadioButtonR3Winkelhalbierende2 = nullptr;
    QPlainTextEdit* MemoR3Ergebnis = nullptr;
    QTextEdit* RichEditR3Loesungsweg = nullptr;
    QPushButton* BitBtnRichEditR3LoesungswegDrucken = nullptr;
    QPushButton* BitBtnR3RichEditLoesungswegKopieren = nullptr;

    // The left edge of GroupBoxR3Ergebnisse that the task chose.
    int ergebnisLinks() const;

    // ---- Handlers ----
    // A menu item: chooses its task, arranges the tab, writes its title.
    void aufgabeWaehlen(TBerechnungR3 b);
    // Takes over three planes a x + b y + c z = d (the texts of a, b, c, d
    // per plane, e.g. a linear system of the matrix tab): the three plane
    // inputs switch to the coordinate form and receive the coefficients, and
    // the task "Schnitt von drei Ebenen" is chosen, which shows the tab.
    using TDreiEbenen = std::array<std::array<QString, 4>, 3>;
    void dreiEbenenUebernehmen(const TDreiEbenen& ebenen);
    // "Bewegung einer Ebene (nur Zeichnung)".
    void EbenenbewegungClick();
    void RadioButtonR3AuswahlPunkteClick();
    void RadioButtonR3AuswahlSpannClick();
    void BitBtnR3BerechneClick();
    void BitBtnR3ZeichneClick();
    void BitBtnR3LoesungswegClick();

    // ---- Arranging and clearing (TR3Methoden) ----
    void tabSheetR3Aktivieren();
    void aktivierenR3();
    void alleStringGridR3Init();
    void ObjekteR3EntfernenUndLoeschen();
    void objekteR3Loeschen();
    void eingabenR3EbenenZeigenVerstecken(int ebenenNummer, TEingabeArt art);
    void eingabenR3GeradenZeigenVerstecken(int geradenNummer, TEingabeArt art);
    void eingabenR3KugelZeigenVerstecken(int kugelNummer, TEingabeArt art);
    void eingabenR3KreisZeigenVerstecken(int kreisNummer, TEingabeArt art);
    void eingabenR3NeckZeigenVerstecken(TEingabeArt art);

    // ---- Readers: an error text, empty on success ----
    std::string eingabeGeradeR3OK(int nummer, bool eine, TGeradenDatenR3& g);
    std::string eingabeEbeneR3Ok(int nummer, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& ebeneHesse,
                                 TEbenenDatenR3& e);
    std::string eingabeKugelR3Ok(int nummer, bool eine, TKugelInKoordinaten& kugelK, TKugelDaten& k);
    std::string eingabeKreisR3Ok(int nummer, bool eine, TKreisDatenR3& k);
    std::string eingabeNeckR3Ok(TNeckDatenR3& neckDaten);
    std::string eingabeKegelR3Ok(TKegel& kegel);
    std::string eingabeStreckeR3Ok();
    std::string eingabeZweiStreckeR3Ok();
    std::string tryStringGridR3VektorenToVektorR3Feld(TStringGrid* sGrid, char buchstabe);
    std::string tryStringGridR3PunkteToVektorR3Feld(TStringGrid* sGrid, char bezeichnung);
    std::string tryStringGridR3KoordinatenToVektorR3Feld(TStringGrid* sGrid, char bezeichnung, std::string& art);
    bool tryStringGridR3MittelpunktToVektorR3(TStringGrid* sGrid);
    // A number or constant term of an edit, read by the program's one reader
    // of typed numbers (core/eingabeZahl.h); q (where given) receives its
    // exact value when it has one. A number beyond the range of amounts or
    // with too many digits is not read and marks the click (zahlMeldung).
    bool zahlLesen(const QString& text, long double& x, std::optional<mpq_class>* q = nullptr);
    bool zelleLesen(TStringGrid* g, int c, int r, long double& x, std::optional<mpq_class>* q = nullptr);

    // ---- Output ----
    // Column spalte (0 to 5) of value grid 1 or 2: head s, the value at full
    // precision, an angle (radians) in degrees followed by "°".
    void wertAusgabe(int grid, int spalte, long double wert, const std::string& s, bool winkel);
    void ausgabe1R3(long double w, const std::string& s) { wertAusgabe(1, 0, w, s, false); }
    void ausgabe2R3(long double w, const std::string& s) { wertAusgabe(1, 1, w, s, false); }
    void ausgabe3R3(long double w, const std::string& s) { wertAusgabe(1, 2, w, s, false); }
    void ausgabe4R3(long double w, const std::string& s) { wertAusgabe(1, 3, w, s, false); }
    void ausgabe5R3(long double w, const std::string& s) { wertAusgabe(1, 4, w, s, false); }
    void winkelAusgabe6R3(long double w, const std::string& s) { wertAusgabe(1, 5, w, s, true); }
    void ausgabe21R3(long double w, const std::string& s) { wertAusgabe(2, 0, w, s, false); }
    void ausgabe22R3(long double w, const std::string& s) { wertAusgabe(2, 1, w, s, false); }
    void ausgabe23R3(long double w, const std::string& s) { wertAusgabe(2, 2, w, s, false); }
    void ausgabe24R3(long double w, const std::string& s) { wertAusgabe(2, 3, w, s, false); }
    void winkelAusgabe25R3(long double w, const std::string& s) { wertAusgabe(2, 4, w, s, true); }
    void winkelAusgabe26R3(long double w, const std::string& s) { wertAusgabe(2, 5, w, s, true); }
    void punktAusgabeR3(const TPunktePaarR3& paar);
    void punktAusgabeR3(const TPunktePaarR3& paar, const std::string& s1, const std::string& s2);
    void punktAusgabeR3(const TVektorR3& v);
    void punktAusgabeR3(const TVektorR3Feld& feld);
    void vektorAusgabeR3(const TVektorR3& v);
    void geradenAusgabeR3(const TGeradeR3& g, TStringGrid* sGrid);
    void ebenenAusgabeR3(const TEbeneInKoordinaten& e);
    void ebenenAusgabeR3(const TEbeneR3& e, TStringGrid* sGrid);
    void ebenenAusgabeR3(const TEbeneInHesseForm& e, TStringGrid* sGrid);
    void ebenenAusgabeR3Alle(const TEbeneR3& e, bool mitInfo);
    void ebenenAusgabeR3Alle(const TEbeneInKoordinaten& e, bool mitInfo);
    void kugelAusgabeR3(const TKugelInKoordinaten& k);
    void kugelAusgabeR3(const TKugel& k);
    void ergebnisPunkteR3Zeigen(int anz, const QString& s, const QString& bezeichnung);
    void ergebnisVektorenR3Zeigen(int anz, const QString& s, QChar buchstabe, bool xyz);
    void hesseZeigen(const QString& s);
    void alleEbenenFormenZeigen(const QString& s);
    // A line of MemoR3Ergebnis; a line of plain text in the rich edit.
    void ergebnisZeile(const std::string& zeile);
    void loesungswegZeile(const std::string& zeile);

    // ---- Drawings (10 routines of the described objects and the plane
    // demonstration; see r3Tab_zeichnen.cpp) ----
    void ebeneAngabeR3Zeichnen();
    void ebeneDurchZweiGeradenAngabeR3Zeichnen();
    void ebeneDurchPunktGeradeAngabeR3Zeichnen();
    void geradeAngabeR3Zeichnen();
    void kreisAngabeR3Zeichnen();
    void kugelAngabeR3Zeichnen();
    void tangentialPolarEbeneR3Zeichnen();
    void tangentialEbeneR3Zeichnen();
    void kugelSegmentAngabeR3Zeichnen();
    void kugelSektorAngabeR3Zeichnen();
    void kugelZoneAngabeR3Zeichnen();
    void nEckAngabeR3Zeichnen();
    void platonischAngabeR3Zeichnen();
    void kegelAngabeR3Zeichnen();
    void kegelStumpfAngabeR3Zeichnen();
    void zylinderAngabeR3Zeichnen();
    void prismaDreieckAngabeR3Zeichnen();
    void prismaDreieckSpannAngabeR3Zeichnen();
    void prismaParallelogrammAngabeR3Zeichnen();
    void pyramideDreieckAngabeR3Zeichnen();
    void pyramideDreieckSpannAngabeR3Zeichnen();
    void pyramideParallelogrammAngabeR3Zeichnen();
    void pyramidenStumpfDreieckAngabeR3Zeichnen();
    void pyramidenStumpfDreieckSpannAngabeR3Zeichnen();
    void pyramidenStumpfParallelogrammAngabeR3Zeichnen();
    void ebenenBewegungzeichnen();
    // Drawings of points, lines, rays, segments and planes compared (see
    // r3Zeichnen_lage.cpp).
    void ZweiPunkteR3Zeichnen();
    void PunktStreckeR3Zeichnen();
    void PunktGeradeR3Zeichnen();
    void PunktHalbGeradeR3Zeichnen();
    void PunktEbeneR3Zeichnen();
    void zweiStreckenR3Zeichnen();
    void StreckeEbeneR3Zeichnen();
    void streckeHalbGeradeR3Zeichnen();
    void streckeGeradeR3Zeichnen();
    void zweiHalbGeradenR3Zeichnen();
    void halbgeradeGeradeR3Zeichnen();
    void HalbGeradeEbeneR3Zeichnen();
    void ZweiGeradenR3Zeichnen();
    void GeradeEbeneR3Zeichnen();
    // The vector drawings (r3Zeichnen_vektor.cpp).
    void VektorProduktR3Zeichnen();
    void SpatproduktR3Zeichnen();
    void VektorenR3Zeichnen();
    void LinearKombinationDreiR3Zeichnen();
    void LinearKombinationVierR3Zeichnen();
    void normalenVektorR3Zeichnen();
    // Their common part: arrows 1 to anzahl named v1 .. red, the last in
    // letzte; with aufgespannt what the vectors span (lageVektoren) before
    // them; then the window starts.
    void vektorPfeileZeichnen(int anzahl, TColor letzte, bool aufgespannt);
    // The drawings of two and three planes and of the traces
    // (r3Zeichnen_ebene.cpp).
    void spurPunkteGeradeR3Zeichnen();
    void ZweiEbenenR3Zeichnen();
    void DreiEbenenR3Zeichnen();
    void SpurpunkteEbeneR3Zeichnen();
    void SpurGeradenR3Zeichnen();

    // ---- Drawings of the sphere and circle tasks and of a plane against a
    // sphere or a cone (r3Zeichnen_kugel.cpp) ----
    void PunktKreisR3Zeichnen();
    void punktKugelR3Zeichnen();
    void streckeKreisR3Zeichnen();
    void StreckeKugelR3Zeichnen();
    void zweiKreiseR3Zeichnen();
    void kreisKugelR3Zeichnen();
    void kreisHalbGeradeR3Zeichnen();
    void KreisGeradeR3Zeichnen();
    void KreisEbeneR3Zeichnen();
    void ZweiKugelnR3Zeichnen();
    void kugelHalbgeradeR3Zeichnen();
    void KugelGeradeR3Zeichnen();
    void KugelEbeneR3Zeichnen();
    void KegelEbeneR3Zeichnen();

private:
    void kreisPunkteZeichnen(TColor farbe, bool anEnden);
    void schnittPunkteZeichnen();
    void schnittKreisZeichnen();

public:
    // The triangle with what is ticked under "Zeichnen Auswahl", the
    // parallelogram or kite with its ticked lines and circles, where it has
    // them (r3Zeichnen_figur.cpp).
    void DreieckR3Zeichnen();
    void ViereckR3Zeichnen();

protected:
    void inhaltErstellen() override;

private:
    void aufbauen();
    // Hides every panel and result box of the tab.
    void allesVerstecken();
    void anschliessen();
    void ergebnisGruppeZeigen(int art, const QString& caption);
    void punkteGruppeZeigen(int art, const QString& caption, const QString& punkteCaption, int anzahl);
    void vektorGridZeigen(int spalten, const QString& caption);
    void gerade1PanelZeigen();
    void kugel1PanelZeigen();
    void ebenePanelZeigen(int n, const QString& text);
    void geradePanelZeigen(int n, const QString& text);
    void kugelPanelZeigen(int n, const QString& text);
    void kreisPanelZeigen(int n, const QString& text);
    void faktorZeigen(const QString& text);
    void aufgabeEinrichten();
    // The title of a task as the menu or the point/vector switch writes it.
    void titelSchreiben(const char* titel);
    // The input form of plane, line, sphere n as its radio buttons say.
    TEingabeArt ebenenForm(int n) const;
    TEingabeArt kugelForm(int n) const;
    void ebeneEingabenVerstecken(int n);
    void geradeEingabenVerstecken(int n);
    void kugelEingabenVerstecken(int n);
    void kreisEingabenVerstecken(int n);
    void neckEingabenVerstecken();
    void eingabeGroessenZeigen(bool zeigen);
    void gridZeile1Leeren(TStringGrid* grid);
    void gridInhaltLeeren(TStringGrid* grid);
    // Reads the cells (spalte0 …, row 1) into werte; false at the first
    // cell that cannot be read.
    // The record's exact part for them in exakt.
    bool koeffizientenLesen(TStringGrid* sGrid, int anzahl, long double* werte, TExakt& exakt);
    // Private reader steps.
    std::string geradeLesen(int nummer, bool eine, TGeradenDatenR3& g);
    std::string ebeneKoordinatenEingabe(int n, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& hesse,
                                        TEbenenDatenR3& e, bool ausgabe);
    std::string ebeneVektorenEingabe(int n, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& hesse,
                                     TEbenenDatenR3& e, bool ausgabe);
    std::string ebenePunkteEingabe(int n, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& hesse,
                                   TEbenenDatenR3& e, bool ausgabe);
    std::string ebeneHesseEingabe(int n, bool eine, TEbeneInKoordinaten& ebene, TEbeneInHesseForm& hesse,
                                  TEbenenDatenR3& e, bool ausgabe);
    TColor ebenenFarbe(int n);
    // The tasks for which the plane reader writes the other forms.
    bool eineVonAusgabe() const;
    // Drawing helpers.
    void punkteSetzen(int anzahl);
    void punktSetzen(int nummer, TColor farbe);
    void punktNamenSetzen(int anzahl, char buchstabe);
    void pfeilSetzen(int nummer, TColor farbe);
    // Segment slot nummer (1 to 3) := work segment nummer (strecke1R3 ..
    // strecke3R3), its end names emptied, colour farbe; and the end names.
    void streckeSetzen(int nummer, TColor farbe);
    void streckenNamenSetzen(int nummer, const std::string& name1, const std::string& name2);
    void gitterZeigen();
    void ausgabe(TZeichnenR3 art, int nummer = 0);
    void eingabe(TZeichnenR3 art, int nummer = 0);
    // Shared steps of the comparison drawings (r3Zeichnen_lage.cpp).
    void punktUndLinieZeichnen(TZeichnenR3 linie);
    void streckeUndLinieZeichnen(TZeichnenR3 linie);
    void punktOderLotZeichnen(TColor farbe, const char* fusspunkt);
    bool schnittpunktZeichnen();

    TTabUmgebung& umgebung;
    TEuklidGeoR3* geoExtern = nullptr;
    TR3Methoden* methodenExtern = nullptr;
    TCalculator3* aufgaben = nullptr;
    QPointer<TForm3D> dreiDFenster;
    std::unique_ptr<TEuklidGeoR3> eigenerGeo;
    std::unique_ptr<TR3Methoden> eigeneMethoden;
    std::unique_ptr<TCalculator3> eigeneAufgaben;
    QPointer<TForm3D> eigenesFenster;
    std::vector<std::pair<TBerechnungR3, QAction*>> menuePunkte;
    int links = 444;
};
