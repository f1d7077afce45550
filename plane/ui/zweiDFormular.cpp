/*
 * Builds the window of the drawing sheet, connects its controls to their handlers, tells the
 * redraw what to include and clears the sheet on closing. Construction has a fixed order: the
 * widgets are created, then connected, then the first drawing is made. After that a click or mouse
 * action arrives as a Qt signal and runs a handler of the form. The widgets themselves hold the
 * display settings: grid, axes and input quantities are read from the check boxes and radio
 * buttons at the moment they are asked for, with no second copy to keep in step.
 */
#include "plane/ui/zweiDFormular.h"

#include "platform/ui/ansichtsSteuerelemente.h"
#include "platform/ui/imageview.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include "platform/ui/fensterBeiBedarf.h"

// Stays nullptr until the sheet is first requested, so code that reads this variable directly has
// to allow for that.
TForm2D* Form2D = nullptr;

TForm2D* form2D()
{
    // The pointer itself is the record of whether the sheet exists; callers that need the window
    // should come through here and not read Form2D.
    return fensterBeiBedarf(Form2D);
}

using namespace ansichtsSteuerelemente;

// Qt::Window makes the sheet a top-level window even when a parent is given; the parent then still
// deletes it. The three calls at the end must keep their order: verbinden dereferences the control
// pointers, which are null until steuerelementeAnlegen has run, and the mit... methods that
// describe the drawing read the check boxes and radio buttons.
TForm2D::TForm2D(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2D"));
    setWindowTitle(QStringLiteral("Geometrie-Zeichenblatt"));
    steuerelementeAnlegen();
    verbinden();
    neuZeichnen();
}

// The picture belongs to the engine part, which goes before the widgets.
TForm2D::~TForm2D()
{
    // Bases are destroyed in reverse order of declaration: first TZeichenblatt, then QWidget,
    // which deletes its child Image2D. For that short time the view would outlive the picture it
    // shows, so the tie is cut here while both still exist. Changing the order of the bases in the
    // class would change this reasoning.
    Image2D->trennen();
}

// Creates every control and fills the fields of the class. Tool panel, picture, hint line and
// status bar are stacked from top to bottom by the form layout; PanelAusschnitt and
// LabelImageGraphPos stay outside it so that they can lie over the picture. A control added here
// needs a Qt parent or a place in a layout, because nothing in this class deletes controls one by
// one.
void TForm2D::steuerelementeAnlegen()
{
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(8, 8, 8, 4);

    // ---- tool panel above the picture ------------------------------------------
    PanelZeichenbereich = benannt(new QFrame(this), "PanelZeichenbereich");
    PanelZeichenbereich->setFrameShape(QFrame::StyledPanel);
    // Two rows: the buttons and the zoom and pan groups, then the modes.
    auto* zeilen = new QVBoxLayout(PanelZeichenbereich);
    // Made without a parent; addLayout below hands both rows to zeilen, which then owns them.
    auto* leiste = new QHBoxLayout;
    auto* leiste2 = new QHBoxLayout;
    zeilen->addLayout(leiste);
    zeilen->addLayout(leiste2);

    auto* knoepfe = new QGridLayout;
    SpeedButtonRuecksetzen = schnellKnopf(PanelZeichenbereich, "SpeedButtonRuecksetzen",
                                          QStringLiteral("Reset"),
                                          QStringLiteral("Auf Standardkoordinatensystem setzen"));
    BitBtnAusschnitt =
        knopf(PanelZeichenbereich, "BitBtnAusschnitt", QStringLiteral("Ausschnitt - Eingabe"));
    BitBtnSchliessen = knopf(PanelZeichenbereich, "BitBtnSchliessen", QStringLiteral("&Schließen"));
    BitBtnKopieren = knopf(PanelZeichenbereich, "BitBtnKopieren", QStringLiteral("Kopieren"),
                           QStringLiteral("In die Zwischenablage kopieren"));
    BitBtnDrucken = knopf(PanelZeichenbereich, "BitBtnDrucken", QStringLiteral("Drucken"));
    BitBtnEinSchrittZurueck = knopf(PanelZeichenbereich, "BitBtnEinSchrittZurueck",
                                    QStringLiteral("Rück"), QStringLiteral("Ein Schritt zurück"));
    BitBtnEinschrittVor = knopf(PanelZeichenbereich, "BitBtnEinschrittVor", QStringLiteral("Vor"),
                                QStringLiteral("Ein Schritt vor"));
    // There is no earlier or later view yet, so both history buttons start disabled.
    BitBtnEinSchrittZurueck->setEnabled(false);
    BitBtnEinschrittVor->setEnabled(false);
    SpeedButtonRuecksetzen->setToolButtonStyle(Qt::ToolButtonTextOnly);
    knoepfe->addWidget(SpeedButtonRuecksetzen, 0, 0);
    knoepfe->addWidget(BitBtnAusschnitt, 0, 1);
    knoepfe->addWidget(BitBtnSchliessen, 0, 2);
    knoepfe->addWidget(BitBtnKopieren, 1, 0);
    knoepfe->addWidget(BitBtnDrucken, 1, 1);
    // The two step buttons share a single grid cell, row 1, column 2, so the grid keeps three
    // columns for its seven buttons.
    auto* schritte = new QHBoxLayout;
    schritte->addWidget(BitBtnEinSchrittZurueck);
    schritte->addWidget(BitBtnEinschrittVor);
    knoepfe->addLayout(schritte, 1, 2);
    leiste->addLayout(knoepfe);

    GroupBoxAchsenstreckung = benannt(
        new QGroupBox(QStringLiteral("Zoomen durch Achsenstreckung"), PanelZeichenbereich),
        "GroupBoxAchsenstreckung");
    {
        // A layout constructed with a widget installs itself on that widget, and the widgets added
        // to it become children of the group box. The blocks in braces only keep the short name g
        // local, so that each group can use it again.
        auto* g = new QGridLayout(GroupBoxAchsenstreckung);
        SpeedButtonXHinein = schnellKnopf(GroupBoxAchsenstreckung, "SpeedButtonXHinein",
                                          QStringLiteral("X +"),
                                          QStringLiteral("In X-Richtung hineinzoomen"));
        SpeedButtonXHinaus = schnellKnopf(GroupBoxAchsenstreckung, "SpeedButtonXHinaus",
                                          QStringLiteral("X −"),
                                          QStringLiteral("In X-Richtung hinauszoomen"));
        SpeedButtonYHinein = schnellKnopf(GroupBoxAchsenstreckung, "SpeedButtonYHinein",
                                          QStringLiteral("Y +"),
                                          QStringLiteral("In Y-Richtung hineinzoomen"));
        SpeedButtonYHinaus = schnellKnopf(GroupBoxAchsenstreckung, "SpeedButtonYHinaus",
                                          QStringLiteral("Y −"),
                                          QStringLiteral("In Y-Richtung hinauszoomen"));
        g->addWidget(SpeedButtonXHinein, 0, 0);
        g->addWidget(SpeedButtonXHinaus, 0, 1);
        g->addWidget(SpeedButtonYHinein, 1, 0);
        g->addWidget(SpeedButtonYHinaus, 1, 1);
    }
    leiste->addWidget(GroupBoxAchsenstreckung);

    GroupBoxVerschiebung = benannt(new QGroupBox(QStringLiteral("Verschiebung"), PanelZeichenbereich),
                                   "GroupBoxVerschiebung");
    {
        auto* g = new QGridLayout(GroupBoxVerschiebung);
        // Without gaps the four arrows form a compact cross in a 3 by 3 grid: up at (0,1), left at
        // (1,0), right at (1,2), down at (2,1). The centre and the corners stay empty.
        g->setSpacing(0);
        SpeedButtonHoch = pfeilKnopf(GroupBoxVerschiebung, "SpeedButtonHoch", Qt::UpArrow,
                                     QStringLiteral("Ausschnitt nach oben verschieben"));
        SpeedButtonLinks = pfeilKnopf(GroupBoxVerschiebung, "SpeedButtonLinks", Qt::LeftArrow,
                                      QStringLiteral("Ausschnitt nach links verschieben"));
        SpeedButtonRechts = pfeilKnopf(GroupBoxVerschiebung, "SpeedButtonRechts", Qt::RightArrow,
                                       QStringLiteral("Ausschnitt nach rechts verschieben"));
        SpeedButtonUnten = pfeilKnopf(GroupBoxVerschiebung, "SpeedButtonUnten", Qt::DownArrow,
                                      QStringLiteral("Ausschnitt nach unten verschieben"));
        g->addWidget(SpeedButtonHoch, 0, 1);
        g->addWidget(SpeedButtonLinks, 1, 0);
        g->addWidget(SpeedButtonRechts, 1, 2);
        g->addWidget(SpeedButtonUnten, 2, 1);
    }
    leiste->addWidget(GroupBoxVerschiebung);

    GroupBoxZentrischeStreckung = benannt(
        new QGroupBox(QStringLiteral("Zoomen durch zentrische Streckung"), PanelZeichenbereich),
        "GroupBoxZentrischeStreckung");
    {
        auto* g = new QGridLayout(GroupBoxZentrischeStreckung);
        SpeedButtonXYHinein = schnellKnopf(GroupBoxZentrischeStreckung, "SpeedButtonXYHinein",
                                           QStringLiteral("+"),
                                           QStringLiteral("In X- und Y-Richtung hineinzoomen"));
        SpeedButtonXYHinaus = schnellKnopf(GroupBoxZentrischeStreckung, "SpeedButtonXYHinaus",
                                           QStringLiteral("−"),
                                           QStringLiteral("In X- und Y-Richtung hinauszoomen"));
        // Qt makes radio buttons with the same parent exclude each other. The zoom centre, the
        // mouse action and the input quantities each have a group box of their own, so a choice in
        // one group leaves the other two alone. Moving a button to another box would also move it
        // to another choice. The final true makes this button the initial one.
        RadioButtonUrsprung = radio(GroupBoxZentrischeStreckung, "RadioButtonUrsprung",
                                    QStringLiteral("am Koordinatenursprung"), true);
        RadioButtonBildMittelpunkt = radio(GroupBoxZentrischeStreckung, "RadioButtonBildMittelpunkt",
                                           QStringLiteral("am Mittelpunkt"));
        g->addWidget(SpeedButtonXYHinein, 0, 0);
        g->addWidget(SpeedButtonXYHinaus, 1, 0);
        g->addWidget(RadioButtonUrsprung, 0, 1);
        g->addWidget(RadioButtonBildMittelpunkt, 1, 1);
    }
    leiste->addWidget(GroupBoxZentrischeStreckung);
    // The stretch takes up the spare width, so the groups stay together at the left when the
    // window is widened.
    leiste->addStretch(1);

    GroupBoxMausaktionen = benannt(new QGroupBox(QStringLiteral("Mausaktionen"), PanelZeichenbereich),
                                   "GroupBoxMausaktionen");
    {
        auto* g = new QGridLayout(GroupBoxMausaktionen);
        RadioButtonAusschnittBenutzer =
            radio(GroupBoxMausaktionen, "RadioButtonAusschnittBenutzer",
                  QStringLiteral("Ausschnitt - benutzerdefiniert"));
        RadioButtonAusschnittVerhaeltnis =
            radio(GroupBoxMausaktionen, "RadioButtonAusschnittVerhaeltnis",
                  QStringLiteral("Ausschnitt - im Seitenverhältnis"));
        RadioButtonVerschieben = radio(GroupBoxMausaktionen, "RadioButtonVerschieben",
                                       QStringLiteral("Zeichenfläche verschieben"));
        // The initial choice is display only, so the user has to pick a mouse action before
        // dragging in the picture can change the view.
        RadioButtonKeineAktion = radio(GroupBoxMausaktionen, "RadioButtonKeineAktion",
                                       QStringLiteral("Nur Anzeige"), true);
        g->addWidget(RadioButtonAusschnittBenutzer, 0, 0);
        g->addWidget(RadioButtonAusschnittVerhaeltnis, 1, 0);
        g->addWidget(RadioButtonVerschieben, 0, 1);
        g->addWidget(RadioButtonKeineAktion, 1, 1);
    }
    leiste2->addWidget(GroupBoxMausaktionen);

    GroupBoxZeichenflaeche = benannt(new QGroupBox(QStringLiteral("Zeichenfläche"), PanelZeichenbereich),
                                     "GroupBoxZeichenflaeche");
    {
        auto* g = new QVBoxLayout(GroupBoxZeichenflaeche);
        CheckBoxGitterlinien = benannt(new QCheckBox(QStringLiteral("Gitterlinien"),
                                                     GroupBoxZeichenflaeche),
                                       "CheckBoxGitterlinien");
        CheckBoxAchsen = benannt(new QCheckBox(QStringLiteral("Achsen"), GroupBoxZeichenflaeche),
                                 "CheckBoxAchsen");
        // Both are set before the constructor's first drawing, which therefore includes grid and
        // axes.
        CheckBoxGitterlinien->setChecked(true);
        CheckBoxAchsen->setChecked(true);
        g->addWidget(CheckBoxGitterlinien);
        g->addWidget(CheckBoxAchsen);
    }
    leiste2->addWidget(GroupBoxZeichenflaeche);

    GroupBoxEingabegroessen = benannt(new QGroupBox(QStringLiteral("Eingabegrößen"), PanelZeichenbereich),
                                      "GroupBoxEingabegroessen");
    {
        auto* g = new QVBoxLayout(GroupBoxEingabegroessen);
        RadioButtonMitEingabegroessen = radio(GroupBoxEingabegroessen, "RadioButtonMitEingabegroessen",
                                              QStringLiteral("Zeichnen"), true);
        RadioButtonOhneEingabegroessen = radio(
            GroupBoxEingabegroessen, "RadioButtonOhneEingabegroessen", QStringLiteral("Nicht zeichnen"));
        g->addWidget(RadioButtonMitEingabegroessen);
        g->addWidget(RadioButtonOhneEingabegroessen);
    }
    leiste2->addWidget(GroupBoxEingabegroessen);
    leiste2->addStretch(1);
    form->addWidget(PanelZeichenbereich);

    // ---- the picture ---------------------------------------------------------------
    Image2D = benannt(new TImageView(bild(), this), "Image2D");
    // With an alignment given, the layout leaves the view at its preferred size in the upper left
    // corner and does not stretch it over the whole cell when the window grows.
    form->addWidget(Image2D, 0, Qt::AlignLeft | Qt::AlignTop);

    EditHinweis = benannt(new QLineEdit(this), "EditHinweis");
    // Read-only applies to typing; the text can still be set from code, and the user can select
    // and copy it.
    EditHinweis->setReadOnly(true);
    form->addWidget(EditHinweis);

    StatusBar = benannt(new QStatusBar(this), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    form->addWidget(StatusBar);

    // ---- typed window: a panel over the picture's left part -----------------------
    PanelAusschnitt = benannt(new QFrame(this), "PanelAusschnitt");
    // The panel is created after Image2D, and Qt stacks later siblings higher, so it appears above
    // the picture without a call to raise().
    PanelAusschnitt->setFrameShape(QFrame::Panel);
    PanelAusschnitt->setFrameShadow(QFrame::Raised);
    // A child widget normally lets its parent's background show through; the fill keeps the
    // picture from being seen between the input fields.
    PanelAusschnitt->setAutoFillBackground(true);
    {
        auto* p = new QVBoxLayout(PanelAusschnitt);
        // The two corner boxes and their text labels are needed only for layout, so they have no
        // field; their Qt parents keep and delete them. Only the four edits are reached from other
        // methods.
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
        p->addWidget(obenLinks);
        p->addWidget(untenRechts);
        p->addLayout(ok);
    }
    // The form layout does not manage this panel, so it has to be given its size here, once all
    // its contents are in place.
    PanelAusschnitt->adjustSize();
    // Children appear together with their window unless they were hidden explicitly. Without this
    // call the panel would cover the picture as soon as the sheet is shown.
    PanelAusschnitt->hide();

    LabelImageGraphPos = benannt(new QLabel(this), "LabelImageGraphPos");
    LabelImageGraphPos->setAutoFillBackground(true);
    // The label lies over the picture. Being transparent for the mouse, it lets presses and moves
    // through to the widget beneath, so it cannot interrupt a drag when it gets under the cursor.
    LabelImageGraphPos->setAttribute(Qt::WA_TransparentForMouseEvents);
    LabelImageGraphPos->hide();

    // Without tracking, Qt reports mouse moves only while a button is held. The setting is not
    // passed on to children, so the panel needs its own call. The event filter lets the window see
    // the panel's events before the panel handles them.
    setMouseTracking(true);
    PanelZeichenbereich->setMouseTracking(true);
    PanelZeichenbereich->installEventFilter(this);

    // Only prepared here, not started. It is not single-shot, so once started it keeps firing
    // until it is stopped.
    verschiebeTimer = new QTimer(this);
    verschiebeTimer->setInterval(100);
}

// Must run exactly once and after steuerelementeAnlegen: a second run would connect everything
// twice, and each click would then call its handler two times.
void TForm2D::verbinden()
{
    connect(SpeedButtonXHinein, &QToolButton::clicked, this, &TForm2D::SpeedButtonXHineinClick);
    connect(SpeedButtonXHinaus, &QToolButton::clicked, this, &TForm2D::SpeedButtonXHinausClick);
    connect(SpeedButtonYHinein, &QToolButton::clicked, this, &TForm2D::SpeedButtonYHineinClick);
    connect(SpeedButtonYHinaus, &QToolButton::clicked, this, &TForm2D::SpeedButtonYHinausClick);
    connect(SpeedButtonXYHinein, &QToolButton::clicked, this, &TForm2D::SpeedButtonXYHineinClick);
    connect(SpeedButtonXYHinaus, &QToolButton::clicked, this, &TForm2D::SpeedButtonXYHinausClick);
    connect(SpeedButtonRuecksetzen, &QToolButton::clicked, this,
            &TForm2D::SpeedButtonRuecksetzenClick);
    // clicked is emitted for user action only, not for setChecked. Code that changes one of these
    // boxes itself has to ask for the redraw as well.
    connect(CheckBoxGitterlinien, &QCheckBox::clicked, this, &TForm2D::CheckBoxGitterlinienClick);
    connect(CheckBoxAchsen, &QCheckBox::clicked, this, &TForm2D::CheckBoxAchsenClick);
    // One click on the unchecked button changes the state of both radio buttons. toggled would
    // therefore fire twice and redraw twice, while clicked fires once, for the button that was
    // hit. The lambdas pass nothing on, because the redraw finds the new choice through
    // mitEingabegroessen.
    connect(RadioButtonMitEingabegroessen, &QRadioButton::clicked, this, [this] { neuZeichnen(); });
    connect(RadioButtonOhneEingabegroessen, &QRadioButton::clicked, this, [this] { neuZeichnen(); });
    connect(BitBtnAusschnitt, &QPushButton::clicked, this, &TForm2D::BitBtnAusschnittClick);
    connect(BitBtnOK, &QPushButton::clicked, this, &TForm2D::BitBtnOKClick);
    connect(BitBtnAbbruch, &QPushButton::clicked, this, &TForm2D::BitBtnAbbruchClick);
    connect(BitBtnEinSchrittZurueck, &QPushButton::clicked, this,
            &TForm2D::BitBtnEinSchrittZurueckClick);
    connect(BitBtnEinschrittVor, &QPushButton::clicked, this, &TForm2D::BitBtnEinschrittVorClick);
    connect(BitBtnDrucken, &QPushButton::clicked, this, &TForm2D::BitBtnDruckenClick);
    connect(BitBtnKopieren, &QPushButton::clicked, this, &TForm2D::BitBtnKopierenClick);
    connect(BitBtnSchliessen, &QPushButton::clicked, this, &TForm2D::BitBtnSchliessenClick);
    connect(RadioButtonKeineAktion, &QRadioButton::clicked, this,
            &TForm2D::RadioButtonKeineAktionClick);
    connect(RadioButtonVerschieben, &QRadioButton::clicked, this,
            &TForm2D::RadioButtonVerschiebenClick);
    connect(RadioButtonAusschnittBenutzer, &QRadioButton::clicked, this,
            &TForm2D::RadioButtonAusschnittBenutzerClick);
    connect(RadioButtonAusschnittVerhaeltnis, &QRadioButton::clicked, this,
            &TForm2D::RadioButtonAusschnittVerhaeltnisClick);

    // Held pan buttons: one step at once, then one every 100 ms until the
    // button is released.
    const std::pair<QToolButton*, TVerschiebeRichtung> pfeile[] = {
        {SpeedButtonHoch, TVerschiebeRichtung::oben},
        {SpeedButtonRechts, TVerschiebeRichtung::rechts},
        {SpeedButtonUnten, TVerschiebeRichtung::unten},
        {SpeedButtonLinks, TVerschiebeRichtung::links}};
    // Inside the loop knopf is the button from the table and hides the helper function of the same
    // name used above.
    for (const auto& [knopf, richtung] : pfeile) {
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        // It is captured by value, since the table is gone when the button is pressed.
        const TVerschiebeRichtung r = richtung;
        connect(knopf, &QToolButton::pressed, this, [this, r] { verschiebeKnopfGedrueckt(r); });
        connect(knopf, &QToolButton::released, this, &TForm2D::verschiebeKnopfLosgelassen);
    }
    // The timeout signal carries no direction, so verschiebeSchritt has to rely on what the form
    // has stored, while the press passes its direction as an argument.
    connect(verschiebeTimer, &QTimer::timeout, this, &TForm2D::verschiebeSchritt);

    // Qt delivers mouse events to the widget under the cursor, here the picture, so the form
    // receives them through these signals and not through its own mouseMoveEvent.
    connect(Image2D, &TImageView::mausGedrueckt, this, &TForm2D::Image2DMouseDown);
    connect(Image2D, &TImageView::mausBewegt, this, &TForm2D::Image2DMouseMove);
    connect(Image2D, &TImageView::mausLosgelassen, this, &TForm2D::Image2DMouseUp);
}

// ---- what the redraw shows ---------------------------------------------------------

bool TForm2D::mitGitterlinien() const
{
    return CheckBoxGitterlinien->isChecked();
}

bool TForm2D::mitAchsen() const
{
    return CheckBoxAchsen->isChecked();
}

// Needs both the group box to be shown and "Zeichnen" to be chosen; a hidden group means no input
// quantities, whatever its radio buttons say. isVisibleTo(this) ignores whether the sheet itself
// is on screen: for a drawing made before the window is shown, isVisible() would be false, but
// this gives true as long as the group and the panel around it were not hidden.
bool TForm2D::mitEingabegroessen() const
{
    return GroupBoxEingabegroessen->isVisibleTo(this) && RadioButtonMitEingabegroessen->isChecked();
}

// ---- closing -------------------------------------------------------------------------

void TForm2D::BitBtnSchliessenClick()
{
    hide();
    ansichtsModell.rueckSchritteVergessen();
    // The list owns its objects, so pointers to them kept elsewhere are invalid from here on.
    r2Liste.clear();
    // Set directly, because this path does not go through verlaufZeigen, which otherwise keeps the
    // button in step with the history.
    BitBtnEinSchrittZurueck->setEnabled(false);
    // Changes the view only. The next figure needs its own redraw before the picture matches the
    // new state.
    standardAnsicht();
}

// Takes the window's close button through the same clean-up as "Schließen". There is no recursion,
// because BitBtnSchliessenClick calls hide() and not close(). Accepting the event does not delete
// the window unless Qt::WA_DeleteOnClose is set, so the same object can be shown again.
void TForm2D::closeEvent(QCloseEvent* event)
{
    BitBtnSchliessenClick();
    event->accept();
}
