#pragma once

// The geometry drawing sheet ("Geometrie-Zeichenblatt"): the window that
// draws the figures of the plane-geometry and planimetry tabs. Created
// hidden at start-up and kept until the program ends; its clients show it.
//
// The slots, the draw list, the picture and the redraw come from the
// engine TZeichenblatt (plane/zeichenblatt.h). The window adds the controls
// and maps them to the view's navigation, which its TAnsichtsModell
// (core/ansichtsModell.h) computes and remembers: zoom per axis and about a
// centre (buttons and wheel), panning with held buttons and by dragging, a
// rubber band or typed corners for a new window, reset, and a history of
// the last 10 views back and forward. Every view change ends with a redraw.
//
// Ownership: the window owns its drawing objects (r2Liste) and frees them
// when the sheet is closed with "Schließen" and when the window goes.

#include "core/ansichtsModell.h"
#include "plane/zeichenblatt.h"

#include <QPoint>
#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimer;
class QToolButton;
class TImageView;

class TForm2D : public QWidget, public TZeichenblatt {
    Q_OBJECT
public:
    explicit TForm2D(QWidget* parent = nullptr);
    ~TForm2D() override;

    // ---- controls (owned by the window) -------------------------------------
    QFrame* PanelZeichenbereich = nullptr;
    QToolButton* SpeedButtonRuecksetzen = nullptr;
    QPushButton* BitBtnAusschnitt = nullptr;
    QPushButton* BitBtnSchliessen = nullptr;
    QPushButton* BitBtnKopieren = nullptr;
    QPushButton* BitBtnDrucken = nullptr;
    QPushButton* BitBtnEinSchrittZurueck = nullptr;
    QPushButton* BitBtnEinschrittVor = nullptr;
    QGroupBox* GroupBoxAchsenstreckung = nullptr;
    QToolButton* SpeedButtonXHinein = nullptr;
    QToolButton* SpeedButtonXHinaus = nullptr;
    QToolButton* SpeedButtonYHinein = nullptr;
    QToolButton* SpeedButtonYHinaus = nullptr;
    QGroupBox* GroupBoxVerschiebung = nullptr;
    QToolButton* SpeedButtonHoch = nullptr;
    QToolButton* SpeedButtonLinks = nullptr;
    QToolButton* SpeedButtonRechts = nullptr;
    QToolButton* SpeedButtonUnten = nullptr;
    QGroupBox* GroupBoxZentrischeStreckung = nullptr;
    QToolButton* SpeedButtonXYHinein = nullptr;
    QToolButton* SpeedButtonXYHinaus = nullptr;
    QRadioButton* RadioButtonUrsprung = nullptr;
    QRadioButton* RadioButtonBildMittelpunkt = nullptr;
    QGroupBox* GroupBoxMausaktionen = nullptr;
    QRadioButton* RadioButtonAusschnittBenutzer = nullptr;
    QRadioButton* RadioButtonAusschnittVerhaeltnis = nullptr;
    QRadioButton* RadioButtonVerschieben = nullptr;
    QRadioButton* RadioButtonKeineAktion = nullptr;
    QGroupBox* GroupBoxZeichenflaeche = nullptr;
    QCheckBox* CheckBoxGitterlinien = nullptr;
    QCheckBox* CheckBoxAchsen = nullptr;
    // Visible when the current figure has input quantities worth drawing;
    // clients show and hide it.
    QGroupBox* GroupBoxEingabegroessen = nullptr;
    QRadioButton* RadioButtonMitEingabegroessen = nullptr;
    QRadioButton* RadioButtonOhneEingabegroessen = nullptr;
    TImageView* Image2D = nullptr;
    QFrame* PanelAusschnitt = nullptr;
    QLineEdit* edtOLx = nullptr;
    QLineEdit* edtOLy = nullptr;
    QLineEdit* edtURx = nullptr;
    QLineEdit* edtURy = nullptr;
    QPushButton* BitBtnOK = nullptr;
    QPushButton* BitBtnAbbruch = nullptr;
    QLabel* LabelImageGraphPos = nullptr;
    QStatusBar* StatusBar = nullptr;
    // The colour legend of the current drawing; clients write it.
    QLineEdit* EditHinweis = nullptr;

    // ---- handlers ------------------------------------------------------------
    // Hides the sheet, frees every drawing object, forgets the back steps
    // and sets the standard view without redrawing.
    void BitBtnSchliessenClick();
    void SpeedButtonXHineinClick();
    void SpeedButtonXHinausClick();
    void SpeedButtonYHineinClick();
    void SpeedButtonYHinausClick();
    void SpeedButtonXYHineinClick();
    void SpeedButtonXYHinausClick();
    void SpeedButtonRuecksetzenClick();
    void CheckBoxGitterlinienClick();
    void CheckBoxAchsenClick();
    void BitBtnAusschnittClick();
    void BitBtnOKClick();
    void BitBtnAbbruchClick();
    void BitBtnEinSchrittZurueckClick();
    void BitBtnEinschrittVorClick();
    void BitBtnDruckenClick();
    void BitBtnKopierenClick();
    void RadioButtonKeineAktionClick();
    void RadioButtonVerschiebenClick();
    void RadioButtonAusschnittBenutzerClick();
    void RadioButtonAusschnittVerhaeltnisClick();
    void Image2DMouseDown(Qt::MouseButton knopf, int x, int y);
    void Image2DMouseMove(Qt::MouseButtons knoepfe, int x, int y);
    void Image2DMouseUp(Qt::MouseButton knopf, int x, int y);

    // The number of views that "Rück" and "Vor" can restore.
    int rueckSchritte() const { return ansichtsModell.rueckSchritte(); }
    int vorSchritte() const { return ansichtsModell.vorSchritte(); }
    // The dominant direction of a mouse move: 0 up, 1 right, 2 down, 3 left
    // (a tie goes to the vertical).
    static int verschiebeRichtung(QPoint alt, QPoint neu);

protected:
    bool mitGitterlinien() const override;
    bool mitAchsen() const override;
    bool mitEingabegroessen() const override;
    void wheelEvent(QWheelEvent* event) override;
    // Closing the window is closing the sheet ("Schließen").
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void steuerelementeAnlegen();
    void verbinden();

    // ---- showing what the view model did ----------------------------------------
    // "Rück" and "Vor" enabled while they have a step; the hint of each
    // that has one tells how many.
    void verlaufZeigen();
    // verlaufZeigen, then a redraw when the view changed.
    void ansichtZeigen(bool geaendert);
    // The same, with the message of a refused operation.
    void ansichtZeigen(const TAnsichtsErgebnis& ergebnis);

    // ---- view changes -----------------------------------------------------------
    void ausschnittEingabeVorbelegen();
    void ausschnittEingabeUebernehmen();
    void zentrischZoomen(TZoomRichtung richtung);
    void achseZoomen(TAchse achse, TZoomRichtung richtung);
    void verschieben(TVerschiebeRichtung richtung);

    // ---- held pan buttons -------------------------------------------------------
    void verschiebeKnopfGedrueckt(TVerschiebeRichtung richtung);
    void verschiebeKnopfLosgelassen();
    void verschiebeSchritt();

    // Zoom, pan, windows and the history of the views, on termTree.
    TAnsichtsModell ansichtsModell{termTree};
    // Set when a pan button is released.
    bool maushoch = true;
    // A drag has not moved yet.
    bool verschiebungsAnfang = false;
    QPoint mausPosAlt;
    QTimer* verschiebeTimer = nullptr;
    TVerschiebeRichtung verschiebeRichtungGehalten = TVerschiebeRichtung::oben;
};

// The drawing sheet while it exists, nullptr before the program first needs it.
extern TForm2D* Form2D;
// The drawing sheet, made when first asked for (see fensterBeiBedarf.h).
TForm2D* form2D();
