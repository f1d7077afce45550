// The layout of the 3D window: the picture with the message line on the
// left, the viewer panel and the option groups on the right.

#include "view3d/ui/dreiDFormular.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/imageview.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

namespace {

// Returns the same pointer with its concrete type T*, so a widget can be created, named and stored
// in a member of its own class in one expression. Besides the widgets, the QTimer below goes
// through it too, so T need only offer setObjectName.
template <class T>
T* benannt(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// The button belongs to its parent, and the caller places it in a layout. The tooltip is set only
// when hinweis is given. The object name passes through QLatin1String, so name must stay within
// plain Latin-1 characters.
QPushButton* knopf(QWidget* parent, const char* name, const QString& text,
                   const QString& hinweis = {})
{
    auto* b = benannt(new QPushButton(text, parent), QLatin1String(name));
    if (!hinweis.isEmpty())
        b->setToolTip(hinweis);
    return b;
}

// Callers either keep the result in a member or hand it straight to a layout. In the second case
// the object name is the one handle left for finding the label again.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    return benannt(new QLabel(text, parent), QLatin1String(name));
}

// A group with two radio buttons side by side, the first checked.
QGroupBox* paar(QWidget* parent, const QString& name, const QString& titel, QRadioButton*& ein,
                const char* einName, const QString& einText, QRadioButton*& aus,
                const char* ausName, const QString& ausText)
{
    // The new buttons are written through the references ein and aus, so the caller's members are
    // filled as a side effect of building the group.
    auto* g = benannt(new QGroupBox(titel, parent), name);
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(6, 2, 6, 2);
    // Both buttons get the group box as parent. Qt makes radio buttons exclusive among siblings,
    // so a parent shared between pairs would leave only one button checked across all of them.
    ein = benannt(new QRadioButton(einText, g), QLatin1String(einName));
    aus = benannt(new QRadioButton(ausText, g), QLatin1String(ausName));
    // setChecked emits toggled but not clicked, and verbinden listens to clicked. Preselecting a
    // button therefore sets off no drawing and no handler.
    ein->setChecked(true);
    l->addWidget(ein);
    l->addWidget(aus);
    return g;
}

// The limits are set before the value, so the starting value meets the range it was chosen for. No
// onChange is attached yet at this point, which is why building a field causes no redraw.
TSpinEdit* spinEdit(QWidget* parent, const char* name, int min, int max, int wert)
{
    auto* s = benannt(new TSpinEdit(parent), QLatin1String(name));
    s->setMinValue(min);
    s->setMaxValue(max);
    s->setValue(wert);
    return s;
}

// A table of three columns with a heading row and one value row. It stays empty here: augeAnzeigen
// writes both the headings in row 0 and the values in row 1, and relies on exactly these
// dimensions.
TStringGrid* augenGitter(QWidget* parent, const char* name)
{
    auto* g = benannt(new TStringGrid(parent), QLatin1String(name));
    g->setColCount(3);
    g->setRowCount(2);
    g->setFixedCols(0);
    g->setFixedRows(1);
    for (int i = 0; i < 3; ++i)
        g->setColumnWidth(i, 70);
    g->setFixedHeight(60);
    return g;
}

}  // namespace

// Creates the controls and stores them in the form's members, but connects nothing. It has to run
// before verbinden, which dereferences those members, and before augeAnzeigen, which fills the two
// tables. Widgets are owned by their Qt parent, the nested layouts by the layout they are added
// to, so nothing is deleted by hand.
void TForm3D::steuerelementeAnlegen()
{
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(6, 6, 6, 6);

    // ---- picture and message line ----------------------------------------------
    auto* links = new QVBoxLayout;
    haupt->addLayout(links);
    // Built on the form's own image, the same one that BitBtnKopierenClick and BitBtnDruckenClick
    // take the picture from.
    Image = benannt(new TImageView(image, this), QStringLiteral("Image"));
    links->addWidget(Image);
    EditMeldung = benannt(new QLineEdit(this), QStringLiteral("EditMeldung"));
    EditMeldung->setReadOnly(true);
    // Tied to bildBreite, so the length of a message cannot widen the left column.
    EditMeldung->setFixedWidth(bildBreite);
    links->addWidget(EditMeldung);
    LabelHinweis = label(this, "LabelHinweis",
                         QStringLiteral("Bei einer unvollständigen Darstellung Betrachter ggf. vom "
                                        "Ursprung entfernen"));
    links->addWidget(LabelHinweis);
    // Takes up the spare height below, so picture and message line stay together at the top when
    // the right column is taller.
    links->addStretch();

    // ---- the right column ------------------------------------------------------
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(rechts);

    PanelAuge = benannt(new QFrame(this), QStringLiteral("PanelAuge"));
    PanelAuge->setFrameShape(QFrame::StyledPanel);
    // The panel's grid has four columns. Headings and tables span all four, while a motion row
    // gives three to its text and the last to its button.
    auto* auge = new QGridLayout(PanelAuge);
    auge->addWidget(label(PanelAuge, "LabelAuge", QStringLiteral("Position des Betrachters")), 0, 0,
                    1, 4);
    StringGridAugeCartesisch = augenGitter(PanelAuge, "StringGridAugeCartesisch");
    StringGridAugeKugel = augenGitter(PanelAuge, "StringGridAugeKugel");
    auge->addWidget(StringGridAugeCartesisch, 1, 0, 1, 4);
    auge->addWidget(StringGridAugeKugel, 2, 0, 1, 4);
    auge->addWidget(label(PanelAuge, "LabelBetrachter", QStringLiteral("Bewegung des Betrachters")),
                    3, 0, 1, 4);
    // The first field is a reference to one of the form's pointer members, not a copy of the
    // pointer. That lets the loop below create a button and store it in the form in one go.
    struct Bewegungsknopf {
        QPushButton*& knopf;
        const char* name;
        const char* labelName;
        QString text;
        QString hinweis;
    };
    // The order of the entries is the order of the rows on the panel, from row 4 for north to row
    // 9 for the step away from the origin. verbinden pairs buttons and directions by member, so
    // reordering here does not affect the handlers.
    const Bewegungsknopf knoepfe[] = {
        {BitBtnNord, "BitBtnNord", "LabelNord", QStringLiteral("Nord"),
         QStringLiteral("Bewegung des Beobachters nach Norden")},
        {BitBtnSued, "BitBtnSued", "LabelSued", QStringLiteral("Süd"),
         QStringLiteral("Bewegung des Beobachters nach Süden")},
        {BitBtnWest, "BitBtnWest", "LabelWest", QStringLiteral("West"),
         QStringLiteral("Bewegung des Beobachters nach Westen")},
        {BitBtnOst, "BitBtnOst", "LabelOst", QStringLiteral("Ost"),
         QStringLiteral("Bewegung des Beobachters nach Osten")},
        {BitBtnNaeher, "BitBtnNaeher", "LabelNaeher", QStringLiteral("Betrachter näher zum Ursprung"),
         QStringLiteral("Beobachter nähert sich dem Ursprung")},
        {BitBtnWeiter, "BitBtnWeiter", "LabelWeiter",
         QStringLiteral("Betrachter weiter weg vom Ursprung"),
         QStringLiteral("Beobachter entfernt sich vom Ursprung")},
    };
    // Rows 0 to 3 are taken by the two headings and the two tables. Another row above the buttons
    // means raising this start value.
    int zeile = 4;
    for (const Bewegungsknopf& k : knoepfe) {
        // The assignment compiles although k is const, because const does not reach through a
        // reference member. On the right stands the free function knopf, not the field of that
        // name. The text "Start" is later switched to "Stop" and back by bewegungsKnopfClick.
        k.knopf = knopf(PanelAuge, k.name, QStringLiteral("Start"), k.hinweis);
        // The buttons start locked. bewegungsKnoepfeSetzen releases them, and it reads the
        // viewer's position from geometrie3D to decide which directions are open.
        k.knopf->setEnabled(false);
        auge->addWidget(label(PanelAuge, k.labelName, k.text), zeile, 0, 1, 3);
        auge->addWidget(k.knopf, zeile, 3);
        ++zeile;
    }
    BitBtnCancel = knopf(PanelAuge, "BitBtnCancel", QStringLiteral("Ausgangsposition"));
    BitBtnCancel->setEnabled(false);
    // After the loop zeile is 10, the first free row, so the button follows the motion rows even
    // if the table grows.
    auge->addWidget(BitBtnCancel, zeile, 0, 1, 4);
    rechts->addWidget(PanelAuge);

    // Only created here, neither given an interval nor started. bewegungsKnoepfeSetzen starts it
    // with a motion and stops it with the end of one. A timer is no widget, so it appears in no
    // layout.
    Timer3DDemo = benannt(new QTimer(this), QStringLiteral("Timer3DDemo"));

    auto* optionen = new QGridLayout;
    rechts->addLayout(optionen);
    // In each of the following calls the button named first is the one that starts checked, so
    // swapping the two halves of a call changes the default and not just the order on screen.
    GroupBoxGitterlinien = paar(this, QStringLiteral("GroupBoxGitterlinien"),
                                QStringLiteral("Gitterlinien"), RadioButtonMitGitter,
                                "RadioButtonMitGitter", QStringLiteral("Zeichnen"),
                                RadioButtonOhneGitter, "RadioButtonOhneGitter",
                                QStringLiteral("Nicht Zeichnen"));
    GroupBoxKoordinaten = paar(this, QStringLiteral("GroupBoxKoordinaten"),
                               QStringLiteral("Koordinatensystem"), RadioButtonMitKoordinaten,
                               "RadioButtonMitKoordinaten", QStringLiteral("Zeichnen"),
                               RadioButtonOhneKoordinaten, "RadioButtonOhneKoordinaten",
                               QStringLiteral("Nicht Zeichnen"));
    GroupBoxEingabeGroessen = paar(this, QStringLiteral("GroupBoxEingabeGroessen"),
                                   QStringLiteral("Eingabegrößen"), RadioButtonMitEingabe,
                                   "RadioButtonMitEingabe", QStringLiteral("Zeichnen"),
                                   RadioButtonOhneEingabe, "RadioButtonOhneEingabe",
                                   QStringLiteral("Nicht Zeichnen"));
    GroupBoxEckpunkte = paar(this, QStringLiteral("GroupBoxEckpunkte"), QStringLiteral("Eckpunkte"),
                             RadioButtonMitEckpunkten, "RadioButtonMitEckpunkten",
                             QStringLiteral("Zeichnen"), RadioButtonOhneEckpunkte,
                             "RadioButtonOhneEckpunkte", QStringLiteral("Nicht Zeichnen"));
    // Black is the preselected background. The checked button alone sets no colours; these are
    // assigned in hintergrundSetzen, which runs on a click.
    GroupBoxHintergrund = paar(this, QStringLiteral("GroupBoxHintergrund"),
                               QStringLiteral("Hintergrundfarbe"), RadioButtonSchwarz,
                               "RadioButtonSchwarz", QStringLiteral("Schwarz"), RadioButtonWeiss,
                               "RadioButtonWeiss", QStringLiteral("Weiß"));
    // Parallel projection is preselected. geometrie3D->projektionsArt is written by the click
    // handlers and not by this preselection, so its own starting value has to agree with it.
    GroupBoxProjektionsArt = paar(this, QStringLiteral("GroupBoxProjektionsArt"),
                                  QStringLiteral("Projektion"), RadioButtonParallel,
                                  "RadioButtonParallel", QStringLiteral("Parallel"),
                                  RadioButtonZentral, "RadioButtonZentral",
                                  QStringLiteral("Zentral"));
    GroupBoxLegende = paar(this, QStringLiteral("GroupBoxLegende"), QStringLiteral("Legende"),
                           RadioButtonLegendeEin, "RadioButtonLegendeEin",
                           QStringLiteral("Einblenden"), RadioButtonLegendeAus,
                           "RadioButtonLegendeAus", QStringLiteral("Ausblenden"));
    GroupBoxSchwerpunkt = paar(this, QStringLiteral("GroupBoxSchwerpunkt"),
                               QStringLiteral("Schwerpunkt"), RadioButtonMitSchwerpunkt,
                               "RadioButtonMitSchwerpunkt", QStringLiteral("Zeichnen"),
                               RadioButtonOhneSchwerpunkt, "RadioButtonOhneSchwerpunkt",
                               QStringLiteral("Nicht Zeichnen"));
    // The position in this array fixes the place in the grid, two groups to a row.
    QGroupBox* gruppen[] = {GroupBoxGitterlinien, GroupBoxKoordinaten, GroupBoxEingabeGroessen,
                            GroupBoxEckpunkte,    GroupBoxHintergrund, GroupBoxProjektionsArt,
                            GroupBoxLegende,      GroupBoxSchwerpunkt};
    // Index 5, the projection group, lands in row 2, column 1. The bound 8 is the length of the
    // array and must be changed together with it.
    for (int i = 0; i < 8; ++i)
        optionen->addWidget(gruppen[i], i / 2, i % 2);

    // The object name carries an umlaut while the member is spelled with ae, so a lookup by name
    // needs the umlaut. It is passed as a QString and not through a QLatin1String, which could not
    // take the character from UTF-8 source text.
    GroupBoxBreiteLaenge = benannt(new QGroupBox(this), QStringLiteral("GroupBoxBreiteLänge"));
    auto* gitter = new QGridLayout(GroupBoxBreiteLaenge);
    // The limits appear a second time in the label texts below; both places have to be changed
    // together.
    SpinEditBreitenkreise = spinEdit(GroupBoxBreiteLaenge, "SpinEditBreitenkreise", 2, 100, 10);
    SpinEditLaengenlinien = spinEdit(GroupBoxBreiteLaenge, "SpinEditLaengenlinien", 2, 202, 50);
    gitter->addWidget(new QLabel(QStringLiteral("Breitenkreise (2 bis 100)"), GroupBoxBreiteLaenge), 0, 0);
    gitter->addWidget(SpinEditBreitenkreise, 0, 1);
    gitter->addWidget(new QLabel(QStringLiteral("Längenlinien (2 bis 202)"), GroupBoxBreiteLaenge), 1, 0);
    gitter->addWidget(SpinEditLaengenlinien, 1, 1);
    // A hidden widget takes no room in its layout, so the column closes up around it. Clicks on
    // RadioButtonMitGitter and RadioButtonOhneGitter show and hide this group.
    GroupBoxBreiteLaenge->hide();
    rechts->addWidget(GroupBoxBreiteLaenge);

    GroupBoxRotation = benannt(new QGroupBox(this), QStringLiteral("GroupBoxRotation"));
    auto* rotation = new QGridLayout(GroupBoxRotation);
    // The ranges of the two interval limits are shifted by one against each other. The change
    // handlers correct a wrong order to right minus 1 or left plus 1, and the shift keeps that
    // result in range: a left limit of 49 still allows 50 on the right, a right limit of -49 still
    // allows -50 on the left.
    SpinEditLinkeIntervallgrenze = spinEdit(GroupBoxRotation, "SpinEditLinkeIntervallgrenze", -50, 49, 1);
    SpinEditRechteIntervallGrenze = spinEdit(GroupBoxRotation, "SpinEditRechteIntervallGrenze", -49, 50, 5);
    SpinEditAnzRotationsKreise = spinEdit(GroupBoxRotation, "SpinEditAnzRotationsKreise", 5, 150, 50);
    rotation->addWidget(new QLabel(QStringLiteral("Linke Intervallgrenze (-50 bis 49)"), GroupBoxRotation), 0, 0);
    rotation->addWidget(SpinEditLinkeIntervallgrenze, 0, 1);
    rotation->addWidget(new QLabel(QStringLiteral("Rechte Intervallgrenze (-49 bis 50)"), GroupBoxRotation), 1, 0);
    rotation->addWidget(SpinEditRechteIntervallGrenze, 1, 1);
    rotation->addWidget(new QLabel(QStringLiteral("Anzahl Rotationskreise pro Körper/Teilkörper (5 bis 150)"),
                                   GroupBoxRotation), 2, 0);
    rotation->addWidget(SpinEditAnzRotationsKreise, 2, 1);
    GroupBoxRotation->hide();
    rechts->addWidget(GroupBoxRotation);

    // The title is the equation whose coefficients the four rows below set.
    GroupBoxEbene = benannt(new QGroupBox(QStringLiteral("ax+by+cz=d"), this), QStringLiteral("GroupBoxEbene"));
    auto* ebene = new QGridLayout(GroupBoxEbene);
    // These arrays hold the addresses of the form's members, so the loop can fill the members
    // through them. The order a, b, c, d is the one ebenenBalkenScroll uses for its indices.
    QScrollBar** balken[] = {&ScrollBarA, &ScrollBarB, &ScrollBarC, &ScrollBarD};
    QLineEdit** felder[] = {&EditA, &EditB, &EditC, &EditD};
    const char* const buchstaben[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        // The small letter serves as label and as first text of the field, its capital form
        // completes the object names: "a" gives ScrollBarA and EditA.
        const QString b = QLatin1String(buchstaben[i]);
        *balken[i] = benannt(new QScrollBar(Qt::Horizontal, GroupBoxEbene),
                             QStringLiteral("ScrollBar") + b.toUpper());
        *felder[i] = benannt(new QLineEdit(b, GroupBoxEbene), QStringLiteral("Edit") + b.toUpper());
        ebene->addWidget(new QLabel(b, GroupBoxEbene), i, 0);
        ebene->addWidget(*balken[i], i, 1);
        ebene->addWidget(*felder[i], i, 2);
    }
    GroupBoxEbene->hide();
    rechts->addWidget(GroupBoxEbene);

    auto* term = new QHBoxLayout;
    LabelTerm = label(this, "LabelTerm", QStringLiteral("z ="));
    LabeledEditTerm = benannt(new TLabeledEdit(QString(), this), QStringLiteral("LabeledEditTerm"));
    term->addWidget(LabelTerm);
    // The stretch factor 1 gives the input field the spare width, while the label keeps its
    // natural size.
    term->addWidget(LabeledEditTerm, 1);
    rechts->addLayout(term);
    auto* zeichnen = new QHBoxLayout;
    BitBtnZeichne = knopf(this, "BitBtnZeichne", QStringLiteral("Zeichne Graph"));
    ImageColorRaum = benannt(new QToolButton(this), QStringLiteral("ImageColorRaum"));
    // The fixed size keeps the button a small colour field beside its label. A click leads to
    // ImageColorRaumClick, which hands the chosen colour to imageColorRaumFaerben.
    ImageColorRaum->setFixedSize(73, 23);
    ImageColorRaum->setToolTip(QStringLiteral("Zeichenfarbe"));
    LabelFarbe = label(this, "LabelFarbe", QStringLiteral("Farbe ändern"));
    zeichnen->addWidget(BitBtnZeichne);
    zeichnen->addWidget(ImageColorRaum);
    zeichnen->addWidget(LabelFarbe);
    rechts->addLayout(zeichnen);
    auto* dichte = new QHBoxLayout;
    LabelGitterdichte = label(this, "LabelGitterdichte", QStringLiteral("Gitterdichte"));
    ScrollBarGitterdichte = benannt(new QScrollBar(Qt::Horizontal, this),
                                    QStringLiteral("ScrollBarGitterdichte"));
    // ScrollBarGitterdichteScroll passes the bar's value on unchecked, so this range is what keeps
    // a density set by the bar between 1 and 10 and away from 0.
    ScrollBarGitterdichte->setRange(1, 10);
    // The bar is not connected yet, so this 5 does not reach geometrie3D->gitterdichte; only later
    // changes do.
    ScrollBarGitterdichte->setValue(5);
    dichte->addWidget(LabelGitterdichte);
    dichte->addWidget(ScrollBarGitterdichte, 1);
    rechts->addLayout(dichte);
    // The list type is spelled out because the members have different classes and no common type
    // could be deduced from them. The colour button and its label are left out on purpose of the
    // list and stay visible.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelTerm, LabeledEditTerm, BitBtnZeichne,
                                                      LabelGitterdichte, ScrollBarGitterdichte})
        w->hide();

    // Pushes the last row of buttons to the lower edge, whichever of the optional groups above are
    // shown.
    rechts->addStretch();
    auto* unten = new QHBoxLayout;
    // The ampersand makes the S a keyboard shortcut and is not displayed as a character.
    BitBtnSchliessen = knopf(this, "BitBtnSchliessen", QStringLiteral("&Schließen"));
    BitBtnKopieren = knopf(this, "BitBtnKopieren", QStringLiteral("Kopieren"));
    BitBtnDrucken = knopf(this, "BitBtnDrucken", QStringLiteral("Drucken"));
    unten->addWidget(BitBtnSchliessen);
    unten->addWidget(BitBtnKopieren);
    unten->addWidget(BitBtnDrucken);
    rechts->addLayout(unten);
}
