#pragma once

// TForm3D: the 3D window. It owns the scene geometrie3D and the command
// lists that tasks fill (hand-off in view3d/dreiDGeometrie.h), shows the
// picture, moves the viewer on a 150 ms timer, switches the projection,
// background, grid, axes, input objects, centroid and legend, draws a typed
// surface z = f(x;y) or solid of revolution, moves the demonstration plane,
// and copies and prints the picture. Created hidden at start-up and kept
// until the program ends. Layout in dreiDFormular_aufbau.cpp, viewer
// motion and options in dreiDFormular_handler.cpp.

#include <functional>
#include <memory>
#include <utility>

#include <QWidget>

#include "platform/canvas.h"
#include "view3d/dreiDGeometrie.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolButton;
class QFrame;
class TImageView;
class TLabeledEdit;
class TSpinEdit;
class TStringGrid;

enum class TBewegung { ost, west, nord, sued, naeher, weiter, keine };

class TForm3D : public QWidget, public T3DUmgebung {
    Q_OBJECT
public:
    static constexpr int bildBreite = 817;
    static constexpr int bildHoehe = 697;

    explicit TForm3D(QWidget* parent = nullptr);
    ~TForm3D() override;

    // The main window's state as the window and the scene read it; the
    // default stands for "no task chosen". Not owned.
    void programmZustandSetzen(T3DProgrammZustand* zustand);

    // ---- called by the tasks ---------------------------------------------------
    void starte();
    void zeichne();
    void objekte3DVerstecken();
    void termElementeZeigen(bool rotation);
    void imageColorRaumFaerben(TColor farbe);
    void BitBtnSchliessenClick();
    void BitBtnZeichneClick();
    void zweiEbenenFarbeAnzeigen();
    void dreiEbenenFarbeAnzeigen();
    // What the analysis menu's "Plotter f(x;y)" does: the window with the
    // term z = 0,1*(x^2+y^2) drawn as a surface.
    void flaechenPlotterZeigen();
    // What "Rotationskörper" of the analysis and the space menu do: the
    // window reset, its controls of a solid of revolution shown and the
    // solid of the term drawn, between the given interval bounds or, with
    // none, the window's own.
    void rotationsKoerperZeigen(const QString& term, const int* links = nullptr, const int* rechts = nullptr);

    // The picture.
    TImage& bild() { return image; }

    T3DGeometrie* geometrie3D = nullptr;
    TBewegung bewegung = TBewegung::keine;
    TListe eingabeListe;
    TListe ausgabeListe;
    TListe alteAusgabeListe;
    // Runs the colour dialog: true with the chosen colour.
    std::function<bool(TColor& farbe)> farbeWaehlen;

    // ---- T3DUmgebung -----------------------------------------------------------
    T3DAnsicht ansicht() const override;
    T3DProgrammZustand& programm() override { return *zustand; }
    void meldungSchreiben(const std::string& text) override;
    void parallelErzwingen() override;
    void eingabeGroessenWaehlen(bool zeichnen) override;
    void befehlsListenLeeren() override;

    // ---- controls ----------------------------------------------------------------
    TImageView* Image = nullptr;
    QLineEdit* EditMeldung = nullptr;
    QLabel* LabelHinweis = nullptr;
    QFrame* PanelAuge = nullptr;
    TStringGrid* StringGridAugeCartesisch = nullptr;
    TStringGrid* StringGridAugeKugel = nullptr;
    QPushButton* BitBtnNord = nullptr;
    QPushButton* BitBtnSued = nullptr;
    QPushButton* BitBtnWest = nullptr;
    QPushButton* BitBtnOst = nullptr;
    QPushButton* BitBtnNaeher = nullptr;
    QPushButton* BitBtnWeiter = nullptr;
    QPushButton* BitBtnCancel = nullptr;
    QTimer* Timer3DDemo = nullptr;
    QGroupBox* GroupBoxGitterlinien = nullptr;
    QRadioButton* RadioButtonMitGitter = nullptr;
    QRadioButton* RadioButtonOhneGitter = nullptr;
    QGroupBox* GroupBoxBreiteLaenge = nullptr;
    TSpinEdit* SpinEditBreitenkreise = nullptr;
    TSpinEdit* SpinEditLaengenlinien = nullptr;
    QGroupBox* GroupBoxKoordinaten = nullptr;
    QRadioButton* RadioButtonMitKoordinaten = nullptr;
    QRadioButton* RadioButtonOhneKoordinaten = nullptr;
    QGroupBox* GroupBoxEingabeGroessen = nullptr;
    QRadioButton* RadioButtonMitEingabe = nullptr;
    QRadioButton* RadioButtonOhneEingabe = nullptr;
    QGroupBox* GroupBoxEckpunkte = nullptr;
    QRadioButton* RadioButtonMitEckpunkten = nullptr;
    QRadioButton* RadioButtonOhneEckpunkte = nullptr;
    QGroupBox* GroupBoxHintergrund = nullptr;
    QRadioButton* RadioButtonSchwarz = nullptr;
    QRadioButton* RadioButtonWeiss = nullptr;
    QGroupBox* GroupBoxProjektionsArt = nullptr;
    QRadioButton* RadioButtonParallel = nullptr;
    QRadioButton* RadioButtonZentral = nullptr;
    QGroupBox* GroupBoxLegende = nullptr;
    QRadioButton* RadioButtonLegendeEin = nullptr;
    QRadioButton* RadioButtonLegendeAus = nullptr;
    QGroupBox* GroupBoxSchwerpunkt = nullptr;
    QRadioButton* RadioButtonMitSchwerpunkt = nullptr;
    QRadioButton* RadioButtonOhneSchwerpunkt = nullptr;
    QGroupBox* GroupBoxRotation = nullptr;
    TSpinEdit* SpinEditLinkeIntervallgrenze = nullptr;
    TSpinEdit* SpinEditRechteIntervallGrenze = nullptr;
    TSpinEdit* SpinEditAnzRotationsKreise = nullptr;
    QGroupBox* GroupBoxEbene = nullptr;
    QScrollBar* ScrollBarA = nullptr;
    QScrollBar* ScrollBarB = nullptr;
    QScrollBar* ScrollBarC = nullptr;
    QScrollBar* ScrollBarD = nullptr;
    QLineEdit* EditA = nullptr;
    QLineEdit* EditB = nullptr;
    QLineEdit* EditC = nullptr;
    QLineEdit* EditD = nullptr;
    TLabeledEdit* LabeledEditTerm = nullptr;
    QLabel* LabelTerm = nullptr;
    QPushButton* BitBtnZeichne = nullptr;
    QToolButton* ImageColorRaum = nullptr;
    QLabel* LabelFarbe = nullptr;
    QLabel* LabelGitterdichte = nullptr;
    QScrollBar* ScrollBarGitterdichte = nullptr;
    QPushButton* BitBtnSchliessen = nullptr;
    QPushButton* BitBtnKopieren = nullptr;
    QPushButton* BitBtnDrucken = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void steuerelementeAnlegen();
    void verbinden();

    // viewer motion
    void bewegungsKnopfClick(TBewegung art);
    QPushButton* bewegungsKnopf(TBewegung art) const;
    void betrachterBewegen();
    void bewegungAnhalten(TBewegung art);
    void augeAnzeigen();
    void bewegungsKnoepfeSetzen(TBewegung art, bool frei);

    // options
    void RadioButtonMitEingabeClick();
    void RadioButtonOhneEingabeClick();
    void hintergrundSetzen(bool weiss);
    void ImageColorRaumClick();
    void SpinEditLinkeIntervallgrenzeChange();
    void SpinEditRechteIntervallGrenzeChange();
    void SpinEditAnzRotationsKreiseChange();
    // The bounds of the solid of revolution as their edits read, the left
    // below the right (see the .cpp).
    std::pair<int, int> rotationsIntervall() const;
    void ebenenBalkenScroll(QScrollBar* balken, int neu);
    void ScrollBarGitterdichteScroll(int neu);
    void BitBtnCancelClick();
    void BitBtnKopierenClick();
    void BitBtnDruckenClick();
    void FormClose();

    TImage image{bildBreite, bildHoehe};
    std::unique_ptr<T3DGeometrie> szene;
    T3DProgrammZustand ohneAufgabe;
    T3DProgrammZustand* zustand = &ohneAufgabe;
    TColor flaechenFarbe = clBlue;
    // The scroll bar positions of the plane demonstration as last taken.
    int balkenStand[4] = {0, 0, 0, 0};
};

// The 3D window while it exists, nullptr before the program first needs it.
extern TForm3D* Form3D;
// The 3D window, made when first asked for (see fensterBeiBedarf.h).
TForm3D* form3D();
