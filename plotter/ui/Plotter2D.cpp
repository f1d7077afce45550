/*
 * Builds the plotter's window, connects its controls and keeps its state in step with the engine
 * part it inherits. The constructor creates the widgets first and connects them afterwards; from
 * then on clicks reach the slots, which change the list of graphs or the view through the engine.
 * The engine in turn asks the window for grid lines and axes and sends it messages. The history in
 * ansichtsModell, the mouse mode and the name of the last task are shared by the reset methods,
 * which clear them together when a new task begins or the window closes.
 */
#include "plotter/ui/Plotter2D.h"

#include "platform/ui/ansichtsSteuerelemente.h"
#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include "platform/ui/fensterBeiBedarf.h"

// Starts as null, so code that reads the pointer directly must reckon with there being no window
// yet; formPlotter2D() goes through fensterBeiBedarf instead.
TFormPlotter2D* FormPlotter2D = nullptr;

TFormPlotter2D* formPlotter2D()
{
    return fensterBeiBedarf(FormPlotter2D);
}

using namespace ansichtsSteuerelemente;

namespace {

// The range has to come before the value: QScrollBar clamps a value to the current range, and with
// its default of 0 to 99 a start position of -20 or 500 would be cut.
QScrollBar* leiste(QWidget* parent, const char* name, int von, int bis, int position)
{
    auto* l = benannt(new QScrollBar(Qt::Horizontal, parent), name);
    l->setRange(von, bis);
    l->setValue(position);
    return l;
}

// The fields are for output, so nurLesen defaults to true; the calls below all rely on that
// default.
TLabeledEdit* beschriftet(QWidget* parent, const char* name, const QString& text,
                          bool nurLesen = true)
{
    auto* e = benannt(new TLabeledEdit(text, parent), name);
    e->edit()->setReadOnly(nurLesen);
    return e;
}

}  // namespace

// The order matters: verbinden() uses the widget pointers that steuerelementeAnlegen() sets, and
// the context button is brought up to date only when all controls exist.
TFormPlotter2D::TFormPlotter2D(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FormPlotter2D"));
    setWindowTitle(QStringLiteral("2D-Plotter"));
    ansichtsModell.zusatzQuelleSetzen(this);
    steuerelementeAnlegen();
    verbinden();
    kontextButtonAktualisieren();
}

// The picture belongs to the engine part, which goes before the widgets.
TFormPlotter2D::~TFormPlotter2D()
{
    // Takes back the pointer to this window that the constructor gave the model, so that the model
    // cannot reach a window that is being taken apart.
    ansichtsModell.zusatzQuelleSetzen(nullptr);
    // Image2D is a child widget and is deleted only by QWidget's destructor. By then the picture
    // is gone, so the view has to let go of it here.
    Image2D->trennen();
}

// Creates the widgets and layouts from top to bottom: tool panel, picture with the side panels,
// status bar, and last the input panel that lies over them. Each widget has a Qt parent that
// deletes it, so the members are plain pointers without ownership. It must run exactly once,
// before verbinden().
void TFormPlotter2D::steuerelementeAnlegen()
{
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(8, 8, 8, 4);

    // ---- tool panel above the picture -------------------------------------------
    PanelWerkzeuge = benannt(new QFrame(this), "PanelWerkzeuge");
    PanelWerkzeuge->setFrameShape(QFrame::StyledPanel);
    auto* zeilen = new QVBoxLayout(PanelWerkzeuge);
    // This local name hides the helper function leiste() for the rest of the method, so a scroll
    // bar cannot be created with that helper here.
    auto* leiste = new QHBoxLayout;
    auto* leiste2 = new QHBoxLayout;
    zeilen->addLayout(leiste);
    zeilen->addLayout(leiste2);
    QWidget* p = PanelWerkzeuge;

    GroupBoxAchsenstreckung = benannt(
        new QGroupBox(QStringLiteral("Zoomen durch Achsenstreckung"), p), "GroupBoxAchsenstreckung");
    {
        auto* g = new QGridLayout(GroupBoxAchsenstreckung);
        QWidget* b = GroupBoxAchsenstreckung;
        SpeedButtonXHinein = schnellKnopf(b, "SpeedButtonXHinein", QStringLiteral("X +"),
                                          QStringLiteral("In X-Richtung hineinzoomen"));
        SpeedButtonXHinaus = schnellKnopf(b, "SpeedButtonXHinaus", QStringLiteral("X −"),
                                          QStringLiteral("In X-Richtung hinauszoomen"));
        SpeedButtonYHinein = schnellKnopf(b, "SpeedButtonYHinein", QStringLiteral("Y +"),
                                          QStringLiteral("In Y-Richtung hineinzoomen"));
        SpeedButtonYHinaus = schnellKnopf(b, "SpeedButtonYHinaus", QStringLiteral("Y −"),
                                          QStringLiteral("In Y-Richtung hinauszoomen"));
        g->addWidget(SpeedButtonXHinein, 0, 0);
        g->addWidget(SpeedButtonXHinaus, 0, 1);
        g->addWidget(SpeedButtonYHinein, 1, 0);
        g->addWidget(SpeedButtonYHinaus, 1, 1);
    }
    leiste->addWidget(GroupBoxAchsenstreckung);

    GroupBoxZentrischeStreckung =
        benannt(new QGroupBox(QStringLiteral("Zoomen durch zentrische Streckung"), p),
                "GroupBoxZentrischeStreckung");
    {
        auto* g = new QGridLayout(GroupBoxZentrischeStreckung);
        QWidget* b = GroupBoxZentrischeStreckung;
        SpeedButtonXYHinein = schnellKnopf(b, "SpeedButtonXYHinein", QStringLiteral("+"),
                                           QStringLiteral("In X- und Y-Richtung hineinzoomen"));
        SpeedButtonXYHinaus = schnellKnopf(b, "SpeedButtonXYHinaus", QStringLiteral("−"),
                                           QStringLiteral("In X- und Y-Richtung hinauszoomen"));
        // Radio buttons exclude each other among those with the same parent. With the group box as
        // parent, choosing the centre of the zoom leaves the mouse action and the read-out choice
        // alone.
        RadioButtonUrsprung =
            radio(b, "RadioButtonUrsprung", QStringLiteral("am Koordinatenursprung"), true);
        RadioButtonBildMittelpunkt =
            radio(b, "RadioButtonBildMittelpunkt", QStringLiteral("am Mittelpunkt"));
        g->addWidget(SpeedButtonXYHinein, 0, 0);
        g->addWidget(SpeedButtonXYHinaus, 1, 0);
        g->addWidget(RadioButtonUrsprung, 0, 1);
        g->addWidget(RadioButtonBildMittelpunkt, 1, 1);
    }
    leiste->addWidget(GroupBoxZentrischeStreckung);

    GroupBoxVerschiebung =
        benannt(new QGroupBox(QStringLiteral("Verschiebung"), p), "GroupBoxVerschiebung");
    {
        auto* g = new QGridLayout(GroupBoxVerschiebung);
        // Without spacing the four arrows close up to a cross around the empty middle cell (1, 1).
        g->setSpacing(0);
        QWidget* b = GroupBoxVerschiebung;
        SpeedButtonHoch = pfeilKnopf(b, "SpeedButtonHoch", Qt::UpArrow,
                                     QStringLiteral("Ausschnitt nach oben verschieben"));
        SpeedButtonLinks = pfeilKnopf(b, "SpeedButtonLinks", Qt::LeftArrow,
                                      QStringLiteral("Ausschnitt nach links verschieben"));
        SpeedButtonRechts = pfeilKnopf(b, "SpeedButtonRechts", Qt::RightArrow,
                                       QStringLiteral("Ausschnitt nach rechts verschieben"));
        SpeedButtonUnten = pfeilKnopf(b, "SpeedButtonUnten", Qt::DownArrow,
                                      QStringLiteral("Ausschnitt nach unten verschieben"));
        g->addWidget(SpeedButtonHoch, 0, 1);
        g->addWidget(SpeedButtonLinks, 1, 0);
        g->addWidget(SpeedButtonRechts, 1, 2);
        g->addWidget(SpeedButtonUnten, 2, 1);
    }
    leiste->addWidget(GroupBoxVerschiebung);

    auto* knoepfe = new QGridLayout;
    SpeedButtonRuecksetzen = schnellKnopf(p, "SpeedButtonRuecksetzen", QStringLiteral("Reset"),
                                          QStringLiteral("Auf Standardkoordinatensystem setzen"));
    SpeedButtonRuecksetzen->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BitBtnAusschnitt = knopf(p, "BitBtnAusschnitt", QStringLiteral("Ausschnitt-Eingabe"),
                             QStringLiteral("Ausschnitt über Eingabe festlegen"));
    BitBtnEinSchrittZurueck = knopf(p, "BitBtnEinSchrittZurueck", QStringLiteral("Rück"),
                                    QStringLiteral("Ein Schritt zurück"));
    BitBtnEinschrittVor =
        knopf(p, "BitBtnEinschrittVor", QStringLiteral("Vor"), QStringLiteral("Ein Schritt vor"));
    // No step has been remembered when the window is built, so there is nothing to go back or
    // forward to.
    BitBtnEinSchrittZurueck->setEnabled(false);
    BitBtnEinschrittVor->setEnabled(false);
    BitBtnDrucken = knopf(p, "BitBtnDrucken", QStringLiteral("Drucken"));
    BitBtnKopieren = knopf(p, "BitBtnKopieren", QStringLiteral("Kopieren"),
                           QStringLiteral("In die Zwischenablage kopieren"));
    BitBtnSchliessen = knopf(p, "BitBtnSchliessen", QStringLiteral("&Schließen"));
    knoepfe->addWidget(SpeedButtonRuecksetzen, 0, 0);
    knoepfe->addWidget(BitBtnAusschnitt, 0, 1);
    knoepfe->addWidget(BitBtnSchliessen, 0, 2);
    knoepfe->addWidget(BitBtnEinSchrittZurueck, 1, 0);
    knoepfe->addWidget(BitBtnEinschrittVor, 1, 1);
    knoepfe->addWidget(BitBtnKopieren, 2, 0);
    knoepfe->addWidget(BitBtnDrucken, 2, 1);
    leiste->addLayout(knoepfe);
    // The stretch takes up the spare width, so the groups stay packed at the left when the window
    // grows.
    leiste->addStretch(1);

    GroupBoxLoeschen = benannt(new QGroupBox(QStringLiteral("Löschen"), p), "GroupBoxLoeschen");
    {
        auto* g = new QVBoxLayout(GroupBoxLoeschen);
        SpeedButtonLoescheLetztenGraphen =
            schnellKnopf(GroupBoxLoeschen, "SpeedButtonLoescheLetztenGraphen",
                         QStringLiteral("Letzten"),
                         QStringLiteral("Löscht den zuletzt gezeichneten Graphen"));
        SpeedButtonLoescheAlleGraphen =
            schnellKnopf(GroupBoxLoeschen, "SpeedButtonLoescheAlleGraphen", QStringLiteral("Alle"),
                         QStringLiteral("Löscht alle Graphen und setzt auf Ausgangswerte zurück"));
        g->addWidget(SpeedButtonLoescheLetztenGraphen);
        g->addWidget(SpeedButtonLoescheAlleGraphen);
    }
    // The second row holds the groups for deleting, mouse actions, read-out and drawing area; the
    // first holds zooming, panning and the general buttons.
    leiste2->addWidget(GroupBoxLoeschen);

    GroupBoxMausaktionen = benannt(new QGroupBox(QStringLiteral("Maustastenaktionen"), p),
                                   "GroupBoxMausaktionen");
    {
        // The places in the grid do not follow the order of creation: the actions fill three
        // columns, and the third has only two of them.
        auto* g = new QGridLayout(GroupBoxMausaktionen);
        QWidget* b = GroupBoxMausaktionen;
        RadioButtonKeineAktion =
            radio(b, "RadioButtonKeineAktion", QStringLiteral("Nur Anzeige"), true);
        RadioButtonAusschnittBenutzer =
            radio(b, "RadioButtonAusschnittBenutzer", QStringLiteral("Ausschnitt - frei"));
        RadioButtonAusschnittVerhaeltnis = radio(b, "RadioButtonAusschnittVerhaeltnis",
                                                 QStringLiteral("Ausschnitt - Verhältnis"));
        RadioButtonVerschieben =
            radio(b, "RadioButtonVerschieben", QStringLiteral("Zeichenfläche verschieben"));
        RadioButtonZiehen = radio(b, "RadioButtonZiehen", QStringLiteral("Sekante ziehen"));
        RadioButtonLoeschen = radio(b, "RadioButtonLoeschen", QStringLiteral("Graphen löschen"));
        RadioButtonTangente = radio(b, "RadioButtonTangente", QStringLiteral("Tangente"));
        RadioButtonNormale = radio(b, "RadioButtonNormale", QStringLiteral("Normale"));
        g->addWidget(RadioButtonKeineAktion, 0, 0);
        g->addWidget(RadioButtonVerschieben, 1, 0);
        g->addWidget(RadioButtonZiehen, 2, 0);
        g->addWidget(RadioButtonAusschnittBenutzer, 0, 1);
        g->addWidget(RadioButtonAusschnittVerhaeltnis, 1, 1);
        g->addWidget(RadioButtonLoeschen, 2, 1);
        g->addWidget(RadioButtonTangente, 0, 2);
        g->addWidget(RadioButtonNormale, 1, 2);
    }
    leiste2->addWidget(GroupBoxMausaktionen);

    GroupBoxMausAnzeige =
        benannt(new QGroupBox(QStringLiteral("Mausanzeige"), p), "GroupBoxMausAnzeige");
    {
        auto* g = new QVBoxLayout(GroupBoxMausAnzeige);
        QWidget* b = GroupBoxMausAnzeige;
        RadioButtonPunkt = radio(b, "RadioButtonPunkt", QStringLiteral("Nur Punkte"), true);
        RadioButtonSteigung = radio(b, "RadioButtonSteigung", QStringLiteral("Punkte und Steigung"));
        RadioButtonKruemmung =
            radio(b, "RadioButtonKruemmung", QStringLiteral("Punkte, Steigung, Krümmung"));
        g->addWidget(RadioButtonPunkt);
        g->addWidget(RadioButtonSteigung);
        g->addWidget(RadioButtonKruemmung);
    }
    leiste2->addWidget(GroupBoxMausAnzeige);

    GroupBoxZeichenflaeche =
        benannt(new QGroupBox(QStringLiteral("Zeichenfläche"), p), "GroupBoxZeichenflaeche");
    {
        auto* g = new QVBoxLayout(GroupBoxZeichenflaeche);
        CheckBoxGitterlinien = benannt(
            new QCheckBox(QStringLiteral("Gitterlinien"), GroupBoxZeichenflaeche),
            "CheckBoxGitterlinien");
        CheckBoxAchsen = benannt(new QCheckBox(QStringLiteral("Achsen"), GroupBoxZeichenflaeche),
                                 "CheckBoxAchsen");
        // Both boxes are ticked before anything is drawn, because the engine reads their state
        // through mitGitterlinien() and mitAchsen(). They thus act as the defaults of the first
        // picture.
        CheckBoxGitterlinien->setChecked(true);
        CheckBoxAchsen->setChecked(true);
        g->addWidget(CheckBoxGitterlinien);
        g->addWidget(CheckBoxAchsen);
    }
    leiste2->addWidget(GroupBoxZeichenflaeche);
    leiste2->addStretch(1);
    form->addWidget(PanelWerkzeuge);

    // ---- the picture with the panels at its right ----------------------------------
    auto* mitte = new QHBoxLayout;
    auto* bildSpalte = new QVBoxLayout;
    // The view shows the picture that bild() supplies from the engine part and does not own it;
    // the destructor therefore calls trennen().
    Image2D = benannt(new TImageView(bild(), this), "Image2D");
    // The read-out is a child of the picture and sits in no layout, so it can be placed freely
    // beside the pointer. The filled background keeps its text legible over grid and graphs.
    LabelImageGraphPos = benannt(new QLabel(Image2D), "LabelImageGraphPos");
    LabelImageGraphPos->setAutoFillBackground(true);
    // Without this attribute the label would catch the mouse as soon as the pointer is over it,
    // and the picture would get no more moves or clicks there.
    LabelImageGraphPos->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelImageGraphPos->hide();
    // The alignment gives the view its own size instead of stretching it over the cell; spare room
    // goes to the stretch at the end of the column.
    bildSpalte->addWidget(Image2D, 0, Qt::AlignLeft | Qt::AlignTop);
    EditMeldung = benannt(new QLineEdit(this), "EditMeldung");
    EditMeldung->setReadOnly(true);
    bildSpalte->addWidget(EditMeldung);
    bildSpalte->addStretch(1);
    mitte->addLayout(bildSpalte);
    // The side panels get a widget of their own, so that they form one column that stays at the
    // top beside the picture.
    auto* spalte = new QWidget(this);
    panelsAnlegen(spalte);
    mitte->addWidget(spalte, 0, Qt::AlignTop);
    form->addLayout(mitte, 1);

    StatusBar = benannt(new QStatusBar(this), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    form->addWidget(StatusBar);

    // ---- typed window: a panel over the picture's left part ---------------------------
    PanelAusschnitt = benannt(new QFrame(this), "PanelAusschnitt");
    PanelAusschnitt->setFrameShape(QFrame::Panel);
    PanelAusschnitt->setFrameShadow(QFrame::Raised);
    PanelAusschnitt->setAutoFillBackground(true);
    {
        auto* l = new QVBoxLayout(PanelAusschnitt);
        // The visible section is typed as two opposite corners, so the four fields give the limits
        // of both axes.
        auto* obenLinks = new QGroupBox(QStringLiteral("oben links"), PanelAusschnitt);
        auto* ol = new QGridLayout(obenLinks);
        edtOLx = ecke(obenLinks, "edtOLx");
        edtOLy = ecke(obenLinks, "edtOLy");
        ol->addWidget(new QLabel(QStringLiteral("x"), obenLinks), 0, 0);
        ol->addWidget(edtOLx, 0, 1);
        ol->addWidget(new QLabel(QStringLiteral("y"), obenLinks), 1, 0);
        ol->addWidget(edtOLy, 1, 1);
        auto* untenRechts = new QGroupBox(QStringLiteral("unten rechts"), PanelAusschnitt);
        auto* ur = new QGridLayout(untenRechts);
        edtURx = ecke(untenRechts, "edtURx");
        edtURy = ecke(untenRechts, "edtURy");
        ur->addWidget(new QLabel(QStringLiteral("x"), untenRechts), 0, 0);
        ur->addWidget(edtURx, 0, 1);
        ur->addWidget(new QLabel(QStringLiteral("y"), untenRechts), 1, 0);
        ur->addWidget(edtURy, 1, 1);
        BitBtnOK = knopf(PanelAusschnitt, "BitBtnOK", QStringLiteral("OK"));
        BitBtnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        BitBtnOK->setDefault(true);
        BitBtnAbbruch = knopf(PanelAusschnitt, "BitBtnAbbruch", QStringLiteral("Abbrechen"));
        BitBtnAbbruch->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        auto* ok = new QHBoxLayout;
        ok->addWidget(BitBtnOK);
        ok->addWidget(BitBtnAbbruch);
        l->addWidget(obenLinks);
        l->addWidget(untenRechts);
        l->addLayout(ok);
    }
    // No layout sizes this panel, so it has to take its size from its contents itself. This comes
    // after all fields have been added.
    PanelAusschnitt->adjustSize();
    PanelAusschnitt->hide();

    // The timer is only prepared here and not started; verbinden() links its timeout to
    // verschiebeSchritt.
    verschiebeTimer = new QTimer(this);
    verschiebeTimer->setInterval(200);
}

// Fills the column at the right of the picture with one group per topic. Groups that serve a
// special task are created hidden and take up no room until they are shown. Everything is created
// up front, so other methods may use the pointers without asking whether a panel is visible.
void TFormPlotter2D::panelsAnlegen(QWidget* spalte)
{
    auto* l = new QVBoxLayout(spalte);
    l->setContentsMargins(0, 0, 0, 0);
    // At least 190 pixels wide, wider where a caption needs it, so that no
    // caption of the panels is cut off.
    l->addStrut(190);

    GroupBoxAnpassen = benannt(new QGroupBox(QStringLiteral("Anpassen"), spalte), "GroupBoxAnpassen");
    {
        auto* g = new QVBoxLayout(GroupBoxAnpassen);
        LabeledEditKurvenschar = beschriftet(GroupBoxAnpassen, "LabeledEditKurvenschar",
                                             QStringLiteral("Kurvenschar"));
        LabeledEditGleichung = beschriftet(GroupBoxAnpassen, "LabeledEditGleichung",
                                           QStringLiteral("Funktionsterm bzw. Gleichung"));
        g->addWidget(LabeledEditKurvenschar);
        g->addWidget(LabeledEditGleichung);
        // The array counts from 0 but the object names from 1: GroupBoxSchar[0] is named
        // "GroupBoxSchar1", its bar "ScrollBarSchar1". Whoever looks a widget up by name must
        // allow for this shift.
        for (int i = 0; i < 4; ++i) {
            const QString n = QString::number(i + 1);
            GroupBoxSchar[i] = benannt(new QGroupBox(QStringLiteral("Kurvenparameter ändern"),
                                                     GroupBoxAnpassen),
                                       QStringLiteral("GroupBoxSchar") + n);
            auto* s = new QVBoxLayout(GroupBoxSchar[i]);
            ScrollBarSchar[i] = benannt(new QScrollBar(Qt::Horizontal, GroupBoxSchar[i]),
                                        QStringLiteral("ScrollBarSchar") + n);
            // A range of 0 to 0 leaves the bar a single position, so it cannot be moved until a
            // real range is set.
            ScrollBarSchar[i]->setRange(0, 0);
            EditSchar[i] = benannt(new QLineEdit(GroupBoxSchar[i]), QStringLiteral("EditSchar") + n);
            EditSchar[i]->setReadOnly(true);
            s->addWidget(ScrollBarSchar[i]);
            s->addWidget(EditSchar[i]);
            g->addWidget(GroupBoxSchar[i]);
            // All four parameter groups start hidden; a plain graph has no curve parameter to
            // change.
            GroupBoxSchar[i]->hide();
        }
        GroupBoxKorrelationAbweichung = benannt(
            new QGroupBox(QStringLiteral("Korrelation/Abweichung"), GroupBoxAnpassen),
            "GroupBoxKorrelationAbweichung");
        auto* k = new QVBoxLayout(GroupBoxKorrelationAbweichung);
        LabeledEditKorrelation = beschriftet(GroupBoxKorrelationAbweichung, "LabeledEditKorrelation",
                                             QStringLiteral("Korrelationskoeffizient"));
        LabeledEditAbweichungen = beschriftet(GroupBoxKorrelationAbweichung,
                                              "LabeledEditAbweichungen",
                                              QStringLiteral("Summe quadr. Abweich."));
        k->addWidget(LabeledEditKorrelation);
        k->addWidget(LabeledEditAbweichungen);
        g->addWidget(GroupBoxKorrelationAbweichung);
    }
    l->addWidget(GroupBoxAnpassen);

    GroupBoxNewton =
        benannt(new QGroupBox(QStringLiteral("Newton-Verfahren"), spalte), "GroupBoxNewton");
    {
        auto* g = new QVBoxLayout(GroupBoxNewton);
        BitBtnNewtonWeiter = knopf(GroupBoxNewton, "BitBtnNewtonWeiter", QStringLiteral("Weiter"));
        // The button starts disabled, as there is no iteration to continue when the window opens.
        BitBtnNewtonWeiter->setEnabled(false);
        LabeledEditNewton =
            beschriftet(GroupBoxNewton, "LabeledEditNewton", QStringLiteral("Nächster Wert"));
        g->addWidget(BitBtnNewtonWeiter);
        g->addWidget(LabeledEditNewton);
    }
    l->addWidget(GroupBoxNewton);

    GroupBoxTeilintervalle = benannt(new QGroupBox(QStringLiteral("Anzahl Teilintervalle"), spalte),
                                     "GroupBoxTeilintervalle");
    {
        auto* g = new QVBoxLayout(GroupBoxTeilintervalle);
        ScrollBarAnzTeilintervalle = benannt(new QScrollBar(Qt::Horizontal, GroupBoxTeilintervalle),
                                             "ScrollBarAnzTeilintervalle");
        // The range includes 0, which is also the starting position, so code that divides by the
        // number of parts must handle zero.
        ScrollBarAnzTeilintervalle->setRange(0, 10000);
        // Unlike the other fields of these panels, this one is left writable here, so the number
        // can be typed as well as set with the bar.
        EditAnzTeilintervalle = benannt(new QLineEdit(GroupBoxTeilintervalle), "EditAnzTeilintervalle");
        LabeledEditNaeherung = beschriftet(GroupBoxTeilintervalle, "LabeledEditNaeherung",
                                           QStringLiteral("Näherungswert"));
        g->addWidget(ScrollBarAnzTeilintervalle);
        g->addWidget(EditAnzTeilintervalle);
        g->addWidget(LabeledEditNaeherung);
    }
    l->addWidget(GroupBoxTeilintervalle);
    GroupBoxTeilintervalle->hide();

    GroupBoxFarbeSchraffur =
        benannt(new QGroupBox(QStringLiteral("Schraffieren"), spalte), "GroupBoxFarbeSchraffur");
    {
        auto* g = new QVBoxLayout(GroupBoxFarbeSchraffur);
        // BitBtnSchliessenClick sets this same caption again when the window closes; a change of
        // the text has to be made in both places.
        BitBtnFarbeSchraffur = knopf(GroupBoxFarbeSchraffur, "BitBtnFarbeSchraffur",
                                     QStringLiteral("Fläche(n) schraffieren"));
        ImageFarbeSchraffur = schnellKnopf(GroupBoxFarbeSchraffur, "ImageFarbeSchraffur", QString(),
                                           QStringLiteral("Schraffurfarbe festlegen"));
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(BitBtnFarbeSchraffur, 1);
        zeile->addWidget(ImageFarbeSchraffur);
        g->addLayout(zeile);
    }
    l->addWidget(GroupBoxFarbeSchraffur);
    GroupBoxFarbeSchraffur->hide();

    GroupBoxSpirale = benannt(new QGroupBox(QStringLiteral("Spirale"), spalte), "GroupBoxSpirale");
    {
        auto* g = new QVBoxLayout(GroupBoxSpirale);
        BitBtnSpiraleDemo =
            knopf(GroupBoxSpirale, "BitBtnSpiraleDemo", QStringLiteral("Demo beenden"));
        LabeledEditSpiraleFaktor =
            beschriftet(GroupBoxSpirale, "LabeledEditSpiraleFaktor", QStringLiteral("Faktor"));
        LabeledEditSpiraleDrehungen =
            beschriftet(GroupBoxSpirale, "LabeledEditSpiraleDrehungen", QStringLiteral("Drehungen"));
        // Both bars run from 1 to 100 and start in the middle at 50. The values are set before
        // demosAnschliessen() runs from verbinden(), so filling them cannot set off a slot
        // connected there.
        ScrollBarSpiraleFaktor = leiste(GroupBoxSpirale, "ScrollBarSpiraleFaktor", 1, 100, 50);
        ScrollBarSpiraleDrehungen = leiste(GroupBoxSpirale, "ScrollBarSpiraleDrehungen", 1, 100, 50);
        g->addWidget(BitBtnSpiraleDemo);
        g->addWidget(LabeledEditSpiraleFaktor);
        g->addWidget(ScrollBarSpiraleFaktor);
        g->addWidget(LabeledEditSpiraleDrehungen);
        g->addWidget(ScrollBarSpiraleDrehungen);
    }
    l->addWidget(GroupBoxSpirale);
    GroupBoxSpirale->hide();

    GroupBoxNormal =
        benannt(new QGroupBox(QStringLiteral("Normalverteilung"), spalte), "GroupBoxNormal");
    {
        auto* g = new QVBoxLayout(GroupBoxNormal);
        LabeledEditErwartungswertNormalverteilung =
            beschriftet(GroupBoxNormal, "LabeledEditErwartungswertNormalverteilung",
                        QStringLiteral("Erwartungswert"));
        LabeledEditAbweichungNormalverteilung =
            beschriftet(GroupBoxNormal, "LabeledEditAbweichungNormalverteilung",
                        QStringLiteral("Standardabweichung (sigma)"));
        LabeledEditNormalBereichsWr = beschriftet(GroupBoxNormal, "LabeledEditNormalBereichsWr",
                                                  QStringLiteral("P(k1<=X<=k2)"));
        // The bar is symmetric around its start at 0 and accepts negative positions, while the one
        // for the deviation below starts at 1 and so can never give zero.
        ScrollBarErwartungswertNormalverteilung =
            leiste(GroupBoxNormal, "ScrollBarErwartungswertNormalverteilung", -20, 20, 0);
        ScrollBarAbweichungNormalverteilung =
            leiste(GroupBoxNormal, "ScrollBarAbweichungNormalverteilung", 1, 500, 1);
        // The neighbourhoods get a group box of their own so that exactly these seven buttons
        // exclude each other.
        auto* sigma = new QGroupBox(QStringLiteral("Sigma-Umgebungen "), GroupBoxNormal);
        auto* sl = new QGridLayout(sigma);
        RadioButtonKeinSigma = radio(sigma, "RadioButtonKeinSigma", QStringLiteral("Ausgangssituation"), true);
        RadioButton1Sigma = radio(sigma, "RadioButton1Sigma", QStringLiteral("1-Sigma-Umgebung"));
        RadioButton2Sigma = radio(sigma, "RadioButton2Sigma", QStringLiteral("2-Sigma-Umgebung"));
        RadioButton3Sigma = radio(sigma, "RadioButton3Sigma", QStringLiteral("3-Sigma-Umgebung"));
        RadioButton90 = radio(sigma, "RadioButton90", QStringLiteral("90%-Umgebung (1,64)"));
        RadioButton95 = radio(sigma, "RadioButton95", QStringLiteral("95%-Umgebung (1,96)"));
        RadioButton99 = radio(sigma, "RadioButton99", QStringLiteral("99%-Umgebung (2,58)"));
        // The starting state spans both columns. Below it the multiples of sigma stand at the left
        // and the percentages at the right, with their factors in brackets.
        sl->addWidget(RadioButtonKeinSigma, 0, 0, 1, 2);
        sl->addWidget(RadioButton1Sigma, 1, 0);
        sl->addWidget(RadioButton2Sigma, 2, 0);
        sl->addWidget(RadioButton3Sigma, 3, 0);
        sl->addWidget(RadioButton90, 1, 1);
        sl->addWidget(RadioButton95, 2, 1);
        sl->addWidget(RadioButton99, 3, 1);
        g->addWidget(LabeledEditErwartungswertNormalverteilung);
        g->addWidget(ScrollBarErwartungswertNormalverteilung);
        g->addWidget(LabeledEditAbweichungNormalverteilung);
        g->addWidget(ScrollBarAbweichungNormalverteilung);
        g->addWidget(sigma);
        g->addWidget(LabeledEditNormalBereichsWr);
    }
    l->addWidget(GroupBoxNormal);
    GroupBoxNormal->hide();
    // Keeps the visible panels together at the top when others are hidden.
    l->addStretch(1);
}

// Connects each control to its slot. It may run only once, since a second run would double the
// connections and each click would act twice. The choice of clicked is deliberate in its effect:
// it fires for the user's click but not for setChecked(), so code can set a box or radio button
// without running its slot.
void TFormPlotter2D::verbinden()
{
    connect(SpeedButtonXHinein, &QToolButton::clicked, this, &TFormPlotter2D::SpeedButtonXHineinClick);
    connect(SpeedButtonXHinaus, &QToolButton::clicked, this, &TFormPlotter2D::SpeedButtonXHinausClick);
    connect(SpeedButtonYHinein, &QToolButton::clicked, this, &TFormPlotter2D::SpeedButtonYHineinClick);
    connect(SpeedButtonYHinaus, &QToolButton::clicked, this, &TFormPlotter2D::SpeedButtonYHinausClick);
    connect(SpeedButtonXYHinein, &QToolButton::clicked, this,
            &TFormPlotter2D::SpeedButtonXYHineinClick);
    connect(SpeedButtonXYHinaus, &QToolButton::clicked, this,
            &TFormPlotter2D::SpeedButtonXYHinausClick);
    connect(SpeedButtonRuecksetzen, &QToolButton::clicked, this,
            &TFormPlotter2D::SpeedButtonRuecksetzenClick);
    connect(SpeedButtonLoescheLetztenGraphen, &QToolButton::clicked, this,
            &TFormPlotter2D::SpeedButtonLoescheLetztenGraphenClick);
    connect(SpeedButtonLoescheAlleGraphen, &QToolButton::clicked, this,
            &TFormPlotter2D::SpeedButtonLoescheAlleGraphenClick);
    connect(CheckBoxGitterlinien, &QCheckBox::clicked, this,
            &TFormPlotter2D::CheckBoxGitterlinienClick);
    connect(CheckBoxAchsen, &QCheckBox::clicked, this, &TFormPlotter2D::CheckBoxAchsenClick);
    connect(BitBtnAusschnitt, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnAusschnittClick);
    connect(BitBtnOK, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnOKClick);
    connect(BitBtnAbbruch, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnAbbruchClick);
    connect(BitBtnEinSchrittZurueck, &QPushButton::clicked, this,
            &TFormPlotter2D::BitBtnEinSchrittZurueckClick);
    connect(BitBtnEinschrittVor, &QPushButton::clicked, this,
            &TFormPlotter2D::BitBtnEinschrittVorClick);
    connect(BitBtnDrucken, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnDruckenClick);
    connect(BitBtnKopieren, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnKopierenClick);
    connect(BitBtnSchliessen, &QPushButton::clicked, this, &TFormPlotter2D::BitBtnSchliessenClick);
    // Four of the eight mouse actions are connected in this block: display only, panning and the
    // two ways to choose a section. The others are not connected in this method itself.
    connect(RadioButtonKeineAktion, &QRadioButton::clicked, this,
            &TFormPlotter2D::RadioButtonKeineAktionClick);
    connect(RadioButtonVerschieben, &QRadioButton::clicked, this,
            &TFormPlotter2D::RadioButtonVerschiebenClick);
    connect(RadioButtonAusschnittBenutzer, &QRadioButton::clicked, this,
            &TFormPlotter2D::RadioButtonAusschnittBenutzerClick);
    connect(RadioButtonAusschnittVerhaeltnis, &QRadioButton::clicked, this,
            &TFormPlotter2D::RadioButtonAusschnittVerhaeltnisClick);

    // Held pan buttons: one step at once, then one every 200 ms until the
    // button is released.
    const std::pair<QToolButton*, TVerschiebeRichtung> pfeile[] = {
        {SpeedButtonHoch, TVerschiebeRichtung::oben},
        {SpeedButtonRechts, TVerschiebeRichtung::rechts},
        {SpeedButtonUnten, TVerschiebeRichtung::unten},
        {SpeedButtonLinks, TVerschiebeRichtung::links}};
    for (const auto& [k, richtung] : pfeile) {
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy. It
        // is captured by value, because the table of arrows is gone when this method returns while
        // the connection lives on.
        const TVerschiebeRichtung r = richtung;
        connect(k, &QToolButton::pressed, this, [this, r] { verschiebeKnopfGedrueckt(r); });
        connect(k, &QToolButton::released, this, &TFormPlotter2D::verschiebeKnopfLosgelassen);
    }
    // The timer is shared by the four arrows and carries no direction; that comes from the button
    // pressed last, through verschiebeKnopfGedrueckt.
    connect(verschiebeTimer, &QTimer::timeout, this, &TFormPlotter2D::verschiebeSchritt);

    // Press, move and release all come from the picture view and not from the window, so the mouse
    // tools act only on the picture.
    connect(Image2D, &TImageView::mausGedrueckt, this, &TFormPlotter2D::Image2DMouseDown);
    connect(Image2D, &TImageView::mausBewegt, this, &TFormPlotter2D::Image2DMouseMove);
    connect(Image2D, &TImageView::mausLosgelassen, this, &TFormPlotter2D::Image2DMouseUp);
    // These two calls add further connections and need the widgets just as the ones above do, so
    // they too belong after steuerelementeAnlegen().
    demosAnschliessen();
    werkzeugeAnschliessen();
}

// ---- what the engine asks and tells ---------------------------------------------------------

bool TFormPlotter2D::mitGitterlinien() const
{
    // The box itself is the only store of this setting. The engine gets its current state at each
    // call, and nothing has to be kept in step.
    return CheckBoxGitterlinien->isChecked();
}

bool TFormPlotter2D::mitAchsen() const
{
    return CheckBoxAchsen->isChecked();
}

// A graph added by a page starts a new picture: the read-out of the old
// one goes.
void TFormPlotter2D::fensterZeigen()
{
    mausAnzeigeVerbergen();
    show();
    // show() alone does not bring a window forward that is already open behind others, so it is
    // raised and given the focus as well.
    raise();
    activateWindow();
}

void TFormPlotter2D::meldungAnzeigen(const std::string& text)
{
    // A new message replaces the one before. fromStdString reads the text as UTF-8, so messages
    // with umlauts must be passed in that encoding.
    EditMeldung->setText(QString::fromStdString(text));
}

// ---- service ------------------------------------------------------------------------------------

void TFormPlotter2D::anzeigen()
{
    // A picture that has already been drawn is kept with its graphs; only a window without a
    // coordinate system gets its first drawing here.
    if (!koordinatenSystemGezeichnet)
        graphenListeZeichnen(true);
    fensterZeigen();
}

void TFormPlotter2D::mausAnzeigeVerbergen()
{
    LabelImageGraphPos->hide();
    // The text goes as well as the label, so that showing it again cannot bring up an old point.
    LabelImageGraphPos->clear();
}

// Ends whatever the mouse was doing and drops the history of the task before. A page calls this
// before it computes, and aufgabeBeginnen afterwards, which then decides only about the view.
void TFormPlotter2D::modusZurueckSetzen()
{
    mausModusZuruecksetzen();
    neueAufgabe();
}

// Begins a task that belongs to no page. Since the stored name is emptied, a page that comes next
// is treated as new: after "A", an own task and "A" again, the view is chosen afresh the third
// time.
void TFormPlotter2D::eigeneAufgabeBeginnen()
{
    modusZurueckSetzen();
    neueAnsichtWaehlen();
    letzteAufgabe.clear();
}

// Chooses a new view only when the task changes. Called with "A", "A" and "B", it does so for the
// first "A" and for "B", while the repeated "A" keeps the section the user has zoomed to.
void TFormPlotter2D::aufgabeBeginnen(const std::string& aufgabe)
{
    // The mode and the history went with modusZurueckSetzen, which the
    // page calls before it computes.
    if (aufgabe != letzteAufgabe)
        neueAnsichtWaehlen();
    letzteAufgabe = aufgabe;
}

// Forgets the steps first and updates their display after that, so verlaufZeigen already finds the
// empty history. A finished secant and the last Newton value belong to the old task and go too.
void TFormPlotter2D::neueAufgabe()
{
    ansichtsModell.alleSchritteVergessen();
    verlaufZeigen();
    sekanteFertig = false;
    LabeledEditNewton->setText(QString());
}

// Returns every trace of a mouse tool to the neutral state: mode, read-out, message, pointer
// shape, status text and selected button. They are reset together, so the window cannot announce a
// tool that is no longer active.
void TFormPlotter2D::mausModusZuruecksetzen()
{
    mausAnzeigeVerbergen();
    mausmodus = TMausModus::nichts;
    EditMeldung->clear();
    Image2D->unsetCursor();
    StatusBar->clearMessage();
    // setChecked() does not emit clicked, so RadioButtonKeineAktionClick does not run here; that
    // is why the mode is set by hand above.
    RadioButtonKeineAktion->setChecked(true);
}

// Has to be called before a change, since it is the state at this moment that becomes the step
// back. The display of the history follows at once.
void TFormPlotter2D::rueckSchrittMerken()
{
    ansichtsModell.rueckSchrittMerken(false);
    verlaufZeigen();
}

void TFormPlotter2D::SpeedButtonLoescheLetztenGraphenClick()
{
    // With an empty list the method leaves before a step is remembered, so the history gets no
    // entry that changes nothing.
    if (graphListe.empty())
        return;
    // The button is disabled for the time of the deletion; this method does not enable it again
    // itself.
    SpeedButtonLoescheLetztenGraphen->setEnabled(false);
    mausAnzeigeVerbergen();
    // Remembered before the graph is removed, so that the step back still has it.
    rueckSchrittMerken();
    letztenGraphenLoeschen();
}

// Works like the deletion of the last graph but without asking for an empty list, because it also
// returns the view to its starting values. The step is remembered first here too. The Newton value
// is cleared since its graph is gone.
void TFormPlotter2D::SpeedButtonLoescheAlleGraphenClick()
{
    SpeedButtonLoescheAlleGraphen->setEnabled(false);
    mausAnzeigeVerbergen();
    rueckSchrittMerken();
    alleGraphenLoeschen();
    LabeledEditNewton->setText(QString());
}

// Hides the window and clears it for its next use. The object stays alive, so fields, history and
// task name would otherwise still show the old task when the window is opened again. Closing
// through the window frame takes the same path.
void TFormPlotter2D::BitBtnSchliessenClick()
{
    // setValue() emits valueChanged at once when the value changes. The flag is raised around it
    // so that code reacting to the bar can tell this reset from a move by the user.
    scharLeistenEinrichten = true;
    ScrollBarSchar[0]->setValue(0);
    scharLeistenEinrichten = false;
    allesZuruecksetzen();
    // With the name gone, even the same task counts as new after reopening and gets a newly chosen
    // view.
    letzteAufgabe.clear();
    mausAnzeigeVerbergen();
    // Both lists go: a step kept from before would bring back graphs of
    // an earlier task.
    ansichtsModell.alleSchritteVergessen();
    hide();
    // The input panel is hidden separately: as a child it would keep its own visible state and
    // reappear with the window.
    PanelAusschnitt->hide();
    BitBtnEinSchrittZurueck->setEnabled(false);
    BitBtnFarbeSchraffur->setText(QStringLiteral("Fläche(n) schraffieren"));
    kontextButtonAktualisieren();
    EditSchar[0]->clear();
    EditAnzTeilintervalle->clear();
    LabeledEditNewton->setText(QString());
    LabeledEditNaeherung->setText(QString());
    LabeledEditErwartungswertNormalverteilung->setText(QString());
    LabeledEditAbweichungNormalverteilung->setText(QString());
}

// Closing through the window frame does the same clearing as the button, so there is no second way
// out that leaves old data behind. The window is already hidden when the event is accepted.
void TFormPlotter2D::closeEvent(QCloseEvent* event)
{
    BitBtnSchliessenClick();
    event->accept();
}
