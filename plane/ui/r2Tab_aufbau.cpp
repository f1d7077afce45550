// The layout of the plane-geometry tab: on the left the input panels of the
// lines, circles and the ellipse, the task's points and vectors and the
// polygon input; in the middle the result boxes; on the right the worked
// solution. A task shows only the panels and boxes it needs.

#include "plane/ui/r2Tab.h"

#include "platform/ui/labelededit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFrame>
#include <QTextOption>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <string>

using steuerelemente::benannt;
using steuerelemente::memo;

namespace {

// A grid of cols x rows cells with the given fixed columns and rows;
// editable grids take input, the others only show results.
TStringGrid* gitter(QWidget* parent, const std::string& name, int cols, int rows, int fixedCols,
                    int fixedRows, bool eingabe, int spaltenBreite = 64)
{
    // The caller's counts include the fixed cells, so a grid of 3 x 3 with one fixed column and
    // one fixed row leaves 2 x 2 cells for values. The header texts are not written here.
    auto* g = benannt(new TStringGrid(parent), name.c_str());
    g->setColCount(cols);
    g->setRowCount(rows);
    g->setFixedCols(fixedCols);
    g->setFixedRows(fixedRows);
    for (int c = 0; c < cols; ++c)
        g->setColumnWidth(c, spaltenBreite);
    // The row height is set before hoeheAnZeilenAnpassen() is called further down, so that the
    // height is fitted to rows of 21 pixels and not to the style's default.
    g->verticalHeader()->setDefaultSectionSize(21);
    // With both scroll bars off, a column or row outside the widget's size has no bar to reach it.
    // The width and height set below therefore have to cover the whole grid.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns, the frame on both sides and one spare pixel. Three columns of 64 with a frame
    // of 1 pixel give 192 + 2 + 1 = 195. Code that changes the column count or a column width
    // later must set the width anew.
    g->setFixedWidth(cols * spaltenBreite + 2 * g->frameWidth() + 1);
    g->hoeheAnZeilenAnpassen();
    // NoEditTriggers stops typing by the user, while the program can still write cells. The
    // starting width is stored as a property of the grid because the result grids differ, from 60
    // to 90 pixels. Input grids do not get the property, so reading it there yields an invalid
    // QVariant.
    if (!eingabe) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Result grids widen a column for a longer number (spaltenAnpassen).
        g->setProperty(r2Tab::spaltenBreiteName, spaltenBreite);
    }
    return g;
}

// Takes the name before the text, the reverse of the QLabel constructor's habit of text first.
// Both are strings, but of different types, so swapped arguments do not compile when a
// QStringLiteral is used.
QLabel* beschriftet(QWidget* parent, const std::string& name, const QString& text)
{
    return benannt(new QLabel(text, parent), name.c_str());
}

// Radio buttons with the same parent widget exclude one another in Qt, so the parent passed here
// decides the group. In this layout one button per parent is created with an = true, which gives
// each group a defined choice from the start. A new independent choice needs its own parent.
QRadioButton* radio(QWidget* parent, const std::string& name, const QString& text, bool an = false)
{
    auto* r = benannt(new QRadioButton(text, parent), name.c_str());
    r->setChecked(an);
    return r;
}

// One helper serves input and result fields: nurLesen = true leaves the text selectable and
// writable by the program but closed to typing. The maximum width keeps the field from stretching
// across a wide column.
TLabeledEdit* labeledEdit(QWidget* parent, const std::string& name, const QString& beschriftung,
                          bool nurLesen = false)
{
    auto* e = benannt(new TLabeledEdit(beschriftung, parent), name.c_str());
    e->edit()->setReadOnly(nurLesen);
    e->setMaximumWidth(220);
    return e;
}

// The frame comes without a layout; the caller installs one with the panel as its parent. Widgets
// belonging to one input block share this frame, so hiding it hides them together.
QFrame* panel(QWidget* parent, const std::string& name)
{
    auto* p = benannt(new QFrame(parent), name.c_str());
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

// font() gives a read-only reference, so the font is copied, made bold and set again. Family and
// size stay those of the label.
QLabel* fettesLabel(QWidget* parent, const std::string& name, const QString& text)
{
    QLabel* l = beschriftet(parent, name, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A group box whose content is one widget.
QGroupBox* box(QWidget* parent, const char* name, const QString& titel, QWidget* inhalt = nullptr)
{
    // The vertical layout is installed even when inhalt is null. Callers depend on this: they
    // fetch it with layout() and add their widgets later without testing for null.
    QGroupBox* g = steuerelemente::gruppe(parent, name, titel);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 4, 4, 4);
    if (inhalt) {
        // The content may have been created without a parent. From here on the group box owns it
        // and deletes it along with itself. The left alignment keeps a grid of fixed width at the
        // left edge instead of centring it in a wider box.
        inhalt->setParent(g);
        l->addWidget(inhalt, 0, Qt::AlignLeft);
    }
    return g;
}

// Makes one scrolling column. The area is returned for the outer layout, and spalte is set to the
// layout inside it, to which the caller adds the panels. Any value the caller had in spalte is
// overwritten.
QScrollArea* rollBereich(QWidget* parent, QVBoxLayout*& spalte)
{
    auto* bereich = new QScrollArea(parent);
    // The inner widget follows the area's size, so the column fills the available width and a
    // vertical bar appears once the panels need more height than there is.
    bereich->setWidgetResizable(true);
    bereich->setFrameShape(QFrame::NoFrame);
    auto* innen = new QWidget(bereich);
    spalte = new QVBoxLayout(innen);
    // The 4 pixels on the right keep the panels clear of the vertical scroll bar.
    spalte->setContentsMargins(0, 0, 4, 0);
    // The inner widget gets its layout before it is handed over; a layout added to it afterwards
    // would leave it invisible. The area takes ownership here, and widget() later returns this
    // same object as the parent for the panels.
    bereich->setWidget(innen);
    return bereich;
}

} // namespace

// Creates, names and arranges the widgets and stores them in the members. It connects no signals
// and hides nothing, so after it the input forms and result boxes for different tasks stand one
// below the other. Code that uses these members must run after it. A second call would overwrite
// the pointers while the first widgets still exist.
void TR2Tab::aufbauen()
{
    LabelR2Menue = aufgabenLabel();
    BitBtnR2Berechne = tabKnopf("BitBtnR2Berechne", QStringLiteral("Berechne"));
    BitBtnR2Zeichne = tabKnopf("BitBtnR2Zeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnR2Zeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
    BitBtnR2Loesungsweg = tabKnopf("BitBtnR2Loesungsweg", QStringLiteral("Lösungsweg"));

    QWidget* seite = inhalt();
    // Three columns side by side. The first two are added with stretch 0 and the solution with
    // stretch 1, so extra window width goes to the worked solution.
    auto* zeile = new QHBoxLayout(seite);
    zeile->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* links = nullptr;
    QScrollArea* linksBereich = rollBereich(seite, links);
    // Enough for the widest input grid, the five ellipse coefficients with 5 * 56 = 280 pixels
    // plus frame, and for the two columns of radio buttons.
    linksBereich->setMinimumWidth(400);
    zeile->addWidget(linksBereich, 0);
    // The inner widget of the scroll area, not the area itself, must be the parent of the panels.
    // Otherwise they would not move with the scrolled column.
    QWidget* li = linksBereich->widget();

    // ---- line panels ----
    for (int i = 0; i < 2; ++i) {
        // The running part of the object names: i = 0 gives "Gerade1" and so "PanelR2Gerade1", i =
        // 1 gives "Gerade2". The array index is one less than the number in the name and in the
        // caption.
        const std::string g = "Gerade" + std::to_string(i + 1);
        // A reference, so the assignments below fill the member array itself and not a copy.
        TGeradenEingabe& e = gerade[i];
        e.panel = panel(li, "PanelR2" + g);
        auto* l = new QVBoxLayout(e.panel);
        e.label = fettesLabel(e.panel, "LabelR2" + g, i == 0 ? QStringLiteral("1. Gerade") : QStringLiteral("2. Gerade"));
        l->addWidget(e.label);
        auto* knoepfe = new QGridLayout;
        // The five buttons have this panel as parent and form one group. The two lines have
        // separate panels, so the form chosen for the first line leaves the choice for the second
        // untouched.
        e.koordinaten = radio(e.panel, "RadioButtonR2" + g + "Koordinaten", QStringLiteral("Koordinatenform"), true);
        e.vektoren = radio(e.panel, "RadioButtonR2" + g + "Vektoren", QStringLiteral("Parameterform"));
        e.punkte = radio(e.panel, "RadioButtonR2" + g + "Punkte", QStringLiteral("durch 2 Punkte"));
        e.abschnitt = radio(e.panel, "RadioButtonR2" + g + "Abschnitt", QStringLiteral("Steigung - Achsenabschnitt"));
        e.punktSteigung = radio(e.panel, "RadioButtonR2" + g + "PunktSteigung", QStringLiteral("Punkt - Steigung"));
        knoepfe->addWidget(e.koordinaten, 0, 0);
        knoepfe->addWidget(e.vektoren, 0, 1);
        knoepfe->addWidget(e.punkte, 1, 0);
        knoepfe->addWidget(e.punktSteigung, 1, 1);
        // The longest caption gets a row of its own across both columns (one row high, two columns
        // wide). In a single cell it would widen that column and push the other one to the right.
        knoepfe->addWidget(e.abschnitt, 2, 0, 1, 2);
        l->addLayout(knoepfe);
        e.koordinatenLabel = beschriftet(e.panel, "LabelR2" + g + "Koordinaten", QStringLiteral("Koordinatenform (ax+by=c)"));
        // Three columns for a, b and c of ax+by=c, a header row and one row for entry. No fixed
        // column is needed, as there is only one equation.
        e.koordinatenGrid = gitter(e.panel, "StringGridR2" + g + "Koordinaten", 3, 2, 0, 1, true);
        e.vektorenLabel = beschriftet(e.panel, "LabelR2" + g + "Vektoren", QStringLiteral("Parameterform"));
        // Fixed column and fixed row leave 2 x 2 cells: two vectors with two coordinates. The
        // points grid below has the same shape for two points; the point-slope form needs just one
        // of them together with the slope field.
        e.vektorenGrid = gitter(e.panel, "StringGridR2" + g + "Vektoren", 3, 3, 1, 1, true);
        e.punkteLabel = beschriftet(e.panel, "LabelR2" + g + "Punkte", QStringLiteral("Punkt/Punkte"));
        e.punkteGrid = gitter(e.panel, "StringGridR2" + g + "Punkte", 3, 3, 1, 1, true);
        e.steigung = labeledEdit(e.panel, "LabeledEditR2" + g + "Steigung", QStringLiteral("Steigung m"));
        // The second line's field is named with a small first letter,
        // "labeledEditR2Gerade2Abschnitt". Qt compares object names with regard to case, so a
        // search by name has to use this spelling.
        e.abschnittEdit = labeledEdit(e.panel, (i == 0 ? "LabeledEditR2" : "labeledEditR2") + g + "Abschnitt",
                                      QStringLiteral("Achsenabschnitt n"));
        // The list type is written out because the widgets have different classes and the common
        // base could not be deduced. The order in the list is the order from top to bottom, and
        // the left alignment keeps the widgets at their own width.
        for (QWidget* w : std::initializer_list<QWidget*>{e.koordinatenLabel, e.koordinatenGrid, e.vektorenLabel,
                                                          e.vektorenGrid, e.punkteLabel, e.punkteGrid,
                                                          e.steigung, e.abschnittEdit})
            l->addWidget(w, 0, Qt::AlignLeft);
        links->addWidget(e.panel);
    }

    // ---- circle panels ----
    for (int i = 0; i < 2; ++i) {
        const std::string k = "Kreis" + std::to_string(i + 1);
        // Works like the line loop: the reference fills the member array, and the panel as common
        // parent ties this circle's six buttons into one group that is independent of the other
        // circle.
        TKreisEingabeFelder& e = kreis[i];
        e.panel = panel(li, "PanelR2" + k);
        auto* l = new QVBoxLayout(e.panel);
        e.label = fettesLabel(e.panel, "LabelR2" + k, i == 0 ? QStringLiteral("1. Kreis") : QStringLiteral("2. Kreis"));
        l->addWidget(e.label);
        // This label is not kept in a member and has no name, since its text is fixed. The panel
        // owns it.
        l->addWidget(new QLabel(QStringLiteral("Eingabe durch"), e.panel));
        auto* knoepfe = new QGridLayout;
        e.mittelpunktsform = radio(e.panel, "RadioButtonR2" + k + "Mittelpunktsform", QStringLiteral("Mittelpunkt und Radius"), true);
        e.koordinatenform = radio(e.panel, "RadioButtonR2" + k + "Koordinatenform", QStringLiteral("Koordinatenform"));
        e.punkte = radio(e.panel, "RadioButtonR2" + k + "Punkte", QStringLiteral("3 Punkte"));
        e.mittelpunktPunkt = radio(e.panel, "RadioButtonR2" + k + "MittelpunktPunkt", QStringLiteral("Mittelpunkt, Kreispunkt"));
        e.sehneWinkel = radio(e.panel, "RadioButtonR2" + k + "SehneWinkel", QStringLiteral("2 Punkte (Sehne), Mittenwinkel in Grad"));
        e.sehneRadius = radio(e.panel, "RadioButtonR2" + k + "SehneRadius", QStringLiteral("2 Punkte (Sehne), Radius"));
        knoepfe->addWidget(e.mittelpunktsform, 0, 0);
        knoepfe->addWidget(e.koordinatenform, 0, 1);
        knoepfe->addWidget(e.punkte, 1, 0);
        knoepfe->addWidget(e.mittelpunktPunkt, 1, 1);
        // The two chord forms have long captions, so they take rows 2 and 3 across both columns,
        // while the four short ones share rows 0 and 1.
        knoepfe->addWidget(e.sehneWinkel, 2, 0, 1, 2);
        knoepfe->addWidget(e.sehneRadius, 3, 0, 1, 2);
        l->addLayout(knoepfe);
        e.mittelpunktLabel = beschriftet(e.panel, "LabelR2" + k + "Mittelpunkt", QStringLiteral("Mittelpunkt"));
        // Two columns for x and y and a single entry row under the header, since a circle has one
        // centre.
        e.mittelpunktGrid = gitter(e.panel, "StringGridR2" + k + "Mittelpunkt", 2, 2, 0, 1, true);
        e.radius = labeledEdit(e.panel, "LabeledEditR2" + k + "Radius", QStringLiteral("Radius"));
        e.winkel = labeledEdit(e.panel, "LabeledEditR2" + k + "Winkel",
                               i == 0 ? QStringLiteral("Mittenwinkel 0°<w<=180°") : QStringLiteral("Mittenwinkel 0°<w<=180°"));
        e.koordinatenLabel = beschriftet(e.panel, "LabelR2" + k + "Koordinaten", QStringLiteral("ax²+ay²+bx+cy=d"));
        // Four columns suffice although the equation has five terms: x² and y² carry the same
        // coefficient a in a circle, so a, b, c and d are entered. The ellipse grid further down
        // needs five, as its a and b differ.
        e.koordinatenGrid = gitter(e.panel, "StringGridR2" + k + "Koordinaten", 4, 2, 0, 1, true);
        e.punkteLabel = beschriftet(e.panel, "LabelR2" + k + "Punkte", QStringLiteral("Punkt/e"));
        // Sized for the largest case, three points: the header row and three rows, the fixed
        // column and two coordinates. The forms with a chord need two of these points, the form
        // with centre and circle point needs one.
        e.punkteGrid = gitter(e.panel, "StringGridR2" + k + "Punkte", 3, 4, 1, 1, true);
        for (QWidget* w : std::initializer_list<QWidget*>{e.mittelpunktLabel, e.mittelpunktGrid, e.radius, e.winkel,
                                                          e.koordinatenLabel, e.koordinatenGrid, e.punkteLabel,
                                                          e.punkteGrid})
            l->addWidget(w, 0, Qt::AlignLeft);
        links->addWidget(e.panel);
    }
    // The box is its own parent for the two buttons, so the choice of the chord does not affect
    // the input form chosen in a circle panel. They are added through layout(), which box() has
    // installed.
    GroupBoxR2Sehne = box(li, "GroupBoxR2Sehne", QStringLiteral("Sehnenmittelpunkt"));
    RadioButtonR2GegebeneSehne = radio(GroupBoxR2Sehne, "RadioButtonR2GegebeneSehne", QStringLiteral("Eingegebene Sehne K1K2 verwenden"), true);
    RadioButtonR2AndereSehne = radio(GroupBoxR2Sehne, "RadioButtonR2AndereSehne", QStringLiteral("Anderer Sehnenmittelpunkt"));
    GroupBoxR2Sehne->layout()->addWidget(RadioButtonR2GegebeneSehne);
    GroupBoxR2Sehne->layout()->addWidget(RadioButtonR2AndereSehne);
    links->addWidget(GroupBoxR2Sehne);
    // Stands directly in the column and not in a circle panel, so it can be shown or hidden
    // without regard to those panels.
    LabeledEditR2KreiszonenHoehe = labeledEdit(li, "LabeledEditR2KreiszonenHoehe", QStringLiteral("Höhe der Kreiszone"));
    links->addWidget(LabeledEditR2KreiszonenHoehe);

    // ---- ellipse panel ----
    PanelR2Ellipse = panel(li, "PanelR2Ellipse");
    {
        // The braces limit l to this block, which lets the same short name be used again for other
        // panels.
        auto* l = new QVBoxLayout(PanelR2Ellipse);
        l->addWidget(fettesLabel(PanelR2Ellipse, "LabelR2Ellipse", QStringLiteral("Achsenparallele Ellipse")));
        // These three buttons belong to the panel and exclude one another; they choose which of
        // the grids and fields below describe the ellipse.
        RadioButtonR2EllipseMittelpunktsform = radio(PanelR2Ellipse, "RadioButtonR2EllipseMittelpunktsform", QStringLiteral("mit Mittelpunkt und Achsen"), true);
        RadioButtonR2EllipseKoordinatenform = radio(PanelR2Ellipse, "RadioButtonR2EllipseKoordinatenform", QStringLiteral("in Koordinatenform"));
        RadioButtonR2EllipseBrennPunkte = radio(PanelR2Ellipse, "RadioButtonR2EllipseBrennPunkte", QStringLiteral("mit Brennpunkten und Hauptachse"));
        LabelR2EllipseMittelpunkt = beschriftet(PanelR2Ellipse, "LabelR2EllipseMittelpunkt", QStringLiteral("Mittelpunkt"));
        StringGridR2EllipseMittelpunkt = gitter(PanelR2Ellipse, "StringGridR2EllipseMittelpunkt", 2, 2, 0, 1, true);
        LabeledEditR2EllipseAchseA = labeledEdit(PanelR2Ellipse, "LabeledEditR2EllipseAchseA", QStringLiteral("Hauptachse"));
        LabeledEditR2EllipseAchseB = labeledEdit(PanelR2Ellipse, "LabeledEditR2EllipseAchseB", QStringLiteral("Nebenachse"));
        LabelR2EllipseKoordinaten = beschriftet(PanelR2Ellipse, "LabelR2EllipseKoordinaten", QStringLiteral("ax²+by²+cx+dy=e"));
        // Five coefficients a to e in one row. The narrower columns of 56 pixels give 280 instead
        // of 320, so the grid stays close to the width of the others.
        StringGridR2EllipseKoordinaten = gitter(PanelR2Ellipse, "StringGridR2EllipseKoordinaten", 5, 2, 0, 1, true, 56);
        LabelR2EllipseBrennPunkte = beschriftet(PanelR2Ellipse, "LabelR2EllipseBrennPunkte", QStringLiteral("Brennpunkte"));
        StringGridR2EllipseBrennPunkte = gitter(PanelR2Ellipse, "StringGridR2EllipseBrennPunkte", 3, 3, 1, 1, true);
        // The nested box separates this choice from the input form. Were its two buttons children
        // of the panel, they would join the group above, and switching off the foci would clear
        // the chosen input form.
        GroupBoxBrennpunkteZeichnen = box(PanelR2Ellipse, "GroupBoxBrennpunkteZeichnen", QStringLiteral("Brennpunkte"));
        RadioButtonBrennpunkteZeichnen = radio(GroupBoxBrennpunkteZeichnen, "RadioButtonBrennpunkteZeichnen", QStringLiteral("Zeichnen"), true);
        RadioButtonBrennpunkteNichtzeichnen = radio(GroupBoxBrennpunkteZeichnen, "RadioButtonBrennpunkteNichtzeichnen", QStringLiteral("Nicht Zeichnen"));
        GroupBoxBrennpunkteZeichnen->layout()->addWidget(RadioButtonBrennpunkteZeichnen);
        GroupBoxBrennpunkteZeichnen->layout()->addWidget(RadioButtonBrennpunkteNichtzeichnen);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 RadioButtonR2EllipseMittelpunktsform, RadioButtonR2EllipseKoordinatenform,
                 RadioButtonR2EllipseBrennPunkte, LabelR2EllipseMittelpunkt, StringGridR2EllipseMittelpunkt,
                 LabeledEditR2EllipseAchseA, LabeledEditR2EllipseAchseB, LabelR2EllipseKoordinaten,
                 StringGridR2EllipseKoordinaten, LabelR2EllipseBrennPunkte, StringGridR2EllipseBrennPunkte,
                 GroupBoxBrennpunkteZeichnen})
            l->addWidget(w, 0, Qt::AlignLeft);
    }
    links->addWidget(PanelR2Ellipse);

    // ---- points, vectors, the given coordinate, the normal's length ----
    StringGridR2Punkte = gitter(nullptr, "StringGridR2Punkte", 3, 3, 1, 1, true);
    GroupBoxR2Punkte = box(li, "GroupBoxR2Punkte", QStringLiteral("Punkt/e"), StringGridR2Punkte);
    links->addWidget(GroupBoxR2Punkte);
    StringGridR2Vektoren = gitter(nullptr, "StringGridR2Vektoren", 3, 3, 1, 1, true);
    GroupBoxR2Vektoren = box(li, "GroupBoxR2Vektoren", QStringLiteral("Vektoren"), StringGridR2Vektoren);
    links->addWidget(GroupBoxR2Vektoren);
    // No content is passed, because the box holds three widgets: the value and the choice whether
    // it is the x or the y coordinate. They are added to its layout below in that order.
    GroupBoxR2PunktKoordinate = box(li, "GroupBoxR2PunktKoordinate", QStringLiteral("Punktkoordinate eingeben"));
    EditPunktkoordinate = benannt(new QLineEdit(GroupBoxR2PunktKoordinate), "EditPunktkoordinate");
    EditPunktkoordinate->setMaximumWidth(120);
    RadioButtonXKoordinate = radio(GroupBoxR2PunktKoordinate, "RadioButtonXKoordinate", QStringLiteral("x-Koordinate"), true);
    RadioButtonYKoordinate = radio(GroupBoxR2PunktKoordinate, "RadioButtonYKoordinate", QStringLiteral("y-Koordinate"));
    for (QWidget* w : std::initializer_list<QWidget*>{EditPunktkoordinate, RadioButtonXKoordinate, RadioButtonYKoordinate})
        GroupBoxR2PunktKoordinate->layout()->addWidget(w);
    links->addWidget(GroupBoxR2PunktKoordinate);
    LabeledEditNormalenvektorR2 = labeledEdit(li, "LabeledEditNormalenvektorR2", QStringLiteral("Länge des Normalenvektors"));
    links->addWidget(LabeledEditNormalenvektorR2);

    // ---- triangle and quadrilateral input ----
    GroupBoxR2Vieleck = box(li, "GroupBoxR2Vieleck", QStringLiteral("Eingabe Dreieck"));
    // Three rows of two coordinates for three corners, which matches the triangle title the box
    // starts with.
    StringGridR2VieleckPunkte = gitter(GroupBoxR2Vieleck, "StringGridR2VieleckPunkte", 3, 4, 1, 1, true);
    // The shape is turned against the points grid: three columns and two rows of entry cells
    // beside the fixed ones.
    StringGridR2VieleckVektoren = gitter(GroupBoxR2Vieleck, "StringGridR2VieleckVektoren", 4, 3, 1, 1, true);
    GroupBoxAuswahlVieleckEingabe = box(GroupBoxR2Vieleck, "GroupBoxAuswahlVieleckEingabe", QStringLiteral("Eingabe durch"));
    RadioButtonR2VieleckPunkte = radio(GroupBoxAuswahlVieleckEingabe, "RadioButtonR2VieleckPunkte", QStringLiteral("Punkte"), true);
    RadioButtonR2VieleckVektoren = radio(GroupBoxAuswahlVieleckEingabe, "RadioButtonR2VieleckVektoren", QStringLiteral("Vektoren"));
    GroupBoxAuswahlVieleckEingabe->layout()->addWidget(RadioButtonR2VieleckPunkte);
    GroupBoxAuswahlVieleckEingabe->layout()->addWidget(RadioButtonR2VieleckVektoren);
    // The selection box was created last but is listed first, so it appears above the two grids it
    // chooses between. Screen order comes from adding to the layout, not from creation.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBoxAuswahlVieleckEingabe, StringGridR2VieleckPunkte,
                                                      StringGridR2VieleckVektoren})
        GroupBoxR2Vieleck->layout()->addWidget(w);
    links->addWidget(GroupBoxR2Vieleck);
    GroupBoxR2DreieckAuswahl = box(li, "GroupBoxR2DreieckAuswahl", QStringLiteral("Zeichnen Auswahl"));
    {
        // Two columns of check boxes. The lines through a vertex and the apex
        // of the equilateral triangle on the opposite side meet in the Fermat
        // point: they are the Fermat lines, and their box says so.
        const struct {
            // A reference to the member pointer, so that the loop below can store the new check
            // box in the right member. It can be assigned although the table is const, since const
            // does not reach through a reference.
            QCheckBox*& box;
            const char* name;
            // Plain bytes, converted with fromUtf8 in the loop. The captions with umlauts or ß
            // come out right as long as the literals are compiled as UTF-8.
            const char* text;
        } dreieck[] = {
            {CheckBoxUmkreis, "CheckBoxUmkreis", "Umkreis"},
            {CheckBoxInkreis, "CheckBoxInkreis", "Inkreis"},
            {CheckBoxSchwerpunkt, "CheckBoxSchwerpunkt", "Schwerpunkt"},
            {CheckBoxHoehenSchnittpunkt, "CheckBoxHoehenSchnittpunkt", "Höhenschnittpunkt"},
            {CheckBoxMittelsenkrechte, "CheckBoxMittelsenkrechte", "Mittelsenkrechte"},
            {CheckBoxSeitenhalbierende, "CheckBoxSeitenhalbierende", "Seitenhalbierende"},
            {CheckBoxWinkelhalbierendeInnen, "CheckBoxWinkelhalbierendeInnen", "Winkelhalb. innen"},
            {CheckBoxWinkelhalbierendeAussen, "CheckBoxWinkelhalbierendeAussen", "Winkelhalb. außen"},
            {CheckBoxFermatpunkt, "CheckBoxFermatpunkt", "Fermat-Punkt"},
            {CheckBoxSimsongeraden, "CheckBoxSimsongeraden", "Fermat-Geraden"},
            {CheckBoxAnkreise, "CheckBoxAnkreise", "Ankreise"},
            {CheckBoxHoehenlinien, "CheckBoxHoehenlinien", "Höhenlinien"},
            {CheckBoxFeuerbachkreis, "CheckBoxFeuerbachkreis", "Feuerbachkreis"},
            {CheckBoxGergonnePunkt, "CheckBoxGergonnePunkt", "Gergonne-Punkt"},
            {CheckBoxGergonneGeraden, "CheckBoxGergonneGeraden", "Gergonne-Geraden"},
            {CheckBoxEulergerade, "CheckBoxEulergerade", "Euler-Gerade"},
        };
        // The check boxes get a widget of their own with a grid layout, because the layout of the
        // surrounding box is a single vertical column.
        auto* spalten = new QWidget(GroupBoxR2DreieckAuswahl);
        auto* raster = new QGridLayout(spalten);
        raster->setContentsMargins(0, 0, 0, 0);
        int i = 0;
        for (const auto& d : dreieck) {
            d.box = steuerelemente::ankreuzen(spalten, d.name, QString::fromUtf8(d.text));
            // Fills eight rows downwards, then starts the next column. Entry 7 lands in row 7,
            // column 0; entry 8 in row 0, column 1; entry 9, "Fermat-Geraden", in row 1, column 1.
            // The 16 entries fill both columns exactly, so a seventeenth would open a third.
            raster->addWidget(d.box, i % 8, i / 8);
            ++i;
        }
        GroupBoxR2DreieckAuswahl->layout()->addWidget(spalten);
    }
    links->addWidget(GroupBoxR2DreieckAuswahl);
    // A separate box with the same title as the one for the triangle, as the two offer different
    // things to draw. Check boxes do not exclude one another, so several can be ticked together.
    // "falls vorhanden" is needed because a quadrilateral need not have a circumcircle or an
    // incircle.
    GroupBoxR2ViereckAuswahl = box(li, "GroupBoxR2ViereckAuswahl", QStringLiteral("Zeichnen Auswahl"));
    CheckBoxR2ViereckUmkreis = steuerelemente::ankreuzen(GroupBoxR2ViereckAuswahl, "CheckBoxR2ViereckUmkreis", QStringLiteral("Umkreis, falls vorhanden"));
    CheckBoxR2ViereckInkreis = steuerelemente::ankreuzen(GroupBoxR2ViereckAuswahl, "CheckBoxR2ViereckInkreis", QStringLiteral("Inkreis, falls vorhanden"));
    CheckBoxR2ViereckDiagonalen = steuerelemente::ankreuzen(GroupBoxR2ViereckAuswahl, "CheckBoxR2ViereckDiagonalen", QStringLiteral("Diagonalen"));
    CheckBoxR2ViereckMittelparallelen = steuerelemente::ankreuzen(GroupBoxR2ViereckAuswahl, "CheckBoxR2ViereckMittelparallelen", QStringLiteral("Mittelparallelen"));
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxR2ViereckUmkreis, CheckBoxR2ViereckInkreis,
                                                      CheckBoxR2ViereckDiagonalen, CheckBoxR2ViereckMittelparallelen})
        GroupBoxR2ViereckAuswahl->layout()->addWidget(w);
    links->addWidget(GroupBoxR2ViereckAuswahl);
    MemoR2DreieckErklaerung = memo(li, "MemoR2DreieckErklaerung");
    MemoR2DreieckErklaerung->setReadOnly(true);
    // Caps the explanation at 100 pixels so that it does not push the rest of the column down;
    // longer text scrolls inside the box.
    MemoR2DreieckErklaerung->setMaximumHeight(100);
    links->addWidget(MemoR2DreieckErklaerung);

    // Starts with neither text nor picture, so it takes up hardly any room until it is given
    // content.
    ImageEbeneKreisteile = benannt(new QLabel(li), "ImageEbeneKreisteile");
    ImageEbeneKreisteile->setAlignment(Qt::AlignCenter);
    links->addWidget(ImageEbeneKreisteile);
    // The stretch has to stay last. It takes up the free height below the panels, so those that
    // are visible close up at the top instead of spreading over the column.
    links->addStretch(1);

    // ---- results ----
    QVBoxLayout* mitte = nullptr;
    QScrollArea* mitteBereich = rollBereich(seite, mitte);
    // Room for the widest grid of this column, the values with 8 * 64 = 512 pixels plus frame and
    // margins. Widening that grid means raising this number, or the column scrolls sideways.
    mitteBereich->setMinimumWidth(550);
    zeile->addWidget(mitteBereich, 0);
    QWidget* mi = mitteBereich->widget();

    GroupBoxR2Ergebnisse = box(mi, "GroupBoxR2Ergebnisse", QStringLiteral("Ergebnisse"));
    // Eight values in one row under a header row. The grid is read-only, and the memo below it
    // takes results in text form.
    StringGridR2Werte = gitter(GroupBoxR2Ergebnisse, "StringGridR2Werte", 8, 2, 0, 1, false, 64);
    MemoR2Ergebnis = memo(GroupBoxR2Ergebnisse, "MemoR2Ergebnis");
    MemoR2Ergebnis->setReadOnly(true);
    // The two limits let the memo shrink and grow between 70 and 110 pixels, so the boxes below
    // keep their place whatever the length of the text.
    MemoR2Ergebnis->setMinimumHeight(70);
    MemoR2Ergebnis->setMaximumHeight(110);
    GroupBoxR2Ergebnisse->layout()->addWidget(StringGridR2Werte);
    GroupBoxR2Ergebnisse->layout()->addWidget(MemoR2Ergebnis);
    mitte->addWidget(GroupBoxR2Ergebnisse);

    // Results get columns of 90 pixels where input has 64, since computed numbers tend to have
    // more digits. Three columns make 270 pixels; the grids with four and five columns below use
    // 72 and 60, which gives 288 and 300 and thus nearly equal widths.
    StringGridR2ErgebnisPunkte = gitter(nullptr, "StringGridR2ErgebnisPunkte", 3, 3, 1, 1, false, 90);
    GroupBoxR2ErgebnisPunkte = box(mi, "GroupBoxR2ErgebnisPunkte", QStringLiteral("Schnittpunkt/e"), StringGridR2ErgebnisPunkte);
    // One row less than the points grid above: header and a single centre with two coordinates.
    StringGridR2ErgebnisMittelpunkte = gitter(nullptr, "StringGridR2ErgebnisMittelpunkte", 3, 2, 1, 1, false, 90);
    GroupBoxR2ErgebnisMittelpunkte = box(mi, "GroupBoxR2ErgebnisMittelpunkte", QStringLiteral("Mittelpunkt/e"), StringGridR2ErgebnisMittelpunkte);
    StringGridR2ErgebnisGeradeKoordinaten = gitter(nullptr, "StringGridR2ErgebnisGeradeKoordinaten", 3, 2, 0, 1, false, 90);
    GroupBoxR2ErgebnisGeradeKoordinaten = box(mi, "GroupBoxR2ErgebnisGeradeKoordinaten", QStringLiteral("Koordinatenform (ax+by=c)"), StringGridR2ErgebnisGeradeKoordinaten);
    StringGridR2ErgebnisVektoren1 = gitter(nullptr, "StringGridR2ErgebnisVektoren1", 3, 3, 1, 1, false, 90);
    GroupBoxR2ErgebnisVektoren1 = box(mi, "GroupBoxR2ErgebnisVektoren1", QStringLiteral("Vektoren"), StringGridR2ErgebnisVektoren1);
    StringGridR2ErgebnisVektoren2 = gitter(nullptr, "StringGridR2ErgebnisVektoren2", 3, 3, 1, 1, false, 90);
    GroupBoxR2ErgebnisVektoren2 = box(mi, "GroupBoxR2ErgebnisVektoren2", QStringLiteral("2. Winkelhalbierende"), StringGridR2ErgebnisVektoren2);
    StringGridR2ErgebnisKreisInKoordinaten = gitter(nullptr, "StringGridR2ErgebnisKreisInKoordinaten", 4, 2, 0, 1, false, 72);
    GroupBoxR2ErgebnisKreisInKoordinaten = box(mi, "GroupBoxR2ErgebnisKreisInKoordinaten", QStringLiteral("Koordinatenform (ax²+ay²+bx+cy=d)"), StringGridR2ErgebnisKreisInKoordinaten);
    StringGridR2ErgebnisEllipseInKoordinaten = gitter(nullptr, "StringGridR2ErgebnisEllipseInKoordinaten", 5, 2, 0, 1, false, 60);
    GroupBoxR2ErgebnisEllipseInKoordinaten = box(mi, "GroupBoxR2ErgebnisEllipseInKoordinaten", QStringLiteral("Koordinatenform (ax²+by²+cx+dy=e)"), StringGridR2ErgebnisEllipseInKoordinaten);
    StringGridR2ErgebnisBrennpunkte = gitter(nullptr, "StringGridR2ErgebnisBrennpunkte", 3, 3, 1, 1, false, 90);
    GroupBoxR2ErgebnisBrennpunkte = box(mi, "GroupBoxR2ErgebnisBrennpunkte", QStringLiteral("Brennpunkte"), StringGridR2ErgebnisBrennpunkte);
    // Same captions as the two axis fields in the ellipse panel, but read-only and under other
    // object names, so entered and computed axes are kept apart.
    LabeledEditR2ErgebnisEllipseAchseA = labeledEdit(mi, "LabeledEditR2ErgebnisEllipseAchseA", QStringLiteral("Hauptachse"), true);
    LabeledEditR2ErgebnisEllipseAchseB = labeledEdit(mi, "LabeledEditR2ErgebnisEllipseAchseB", QStringLiteral("Nebenachse"), true);
    // One fixed column and no fixed row: each of the two rows has a label cell and one
    // coefficient. It is the one grid here without a header row.
    StringGridR2Linearkombination = gitter(nullptr, "StringGridR2Linearkombination", 2, 2, 1, 0, false, 90);
    GroupBoxR2Linearkombination = box(mi, "GroupBoxR2Linearkombination", QStringLiteral("Koeffizienten der/einer Linearkombination"), StringGridR2Linearkombination);
    // A choice among the result boxes: it decides about drawing the angle bisectors and has its
    // own parent, so it forms its own group.
    GroupBoxR2Winkelhalbierende = box(mi, "GroupBoxR2Winkelhalbierende", QStringLiteral("Winkelhalbierende"));
    RadioButtonR2WinkelhalbierendeZeichnen = radio(GroupBoxR2Winkelhalbierende, "RadioButtonR2WinkelhalbierendeZeichnen", QStringLiteral("Zeichnen"), true);
    RadioButtonR2WinkelhalbierendeNichtZeichnen = radio(GroupBoxR2Winkelhalbierende, "RadioButtonR2WinkelhalbierendeNichtZeichnen", QStringLiteral("Nicht zeichnen"));
    GroupBoxR2Winkelhalbierende->layout()->addWidget(RadioButtonR2WinkelhalbierendeZeichnen);
    GroupBoxR2Winkelhalbierende->layout()->addWidget(RadioButtonR2WinkelhalbierendeNichtZeichnen);
    // Added without alignment, so the boxes take the column's full width, while the grids inside
    // stay at the left through box().
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxR2ErgebnisPunkte, GroupBoxR2ErgebnisMittelpunkte, GroupBoxR2ErgebnisGeradeKoordinaten,
             GroupBoxR2ErgebnisVektoren1, GroupBoxR2ErgebnisVektoren2, GroupBoxR2ErgebnisKreisInKoordinaten,
             GroupBoxR2ErgebnisEllipseInKoordinaten, GroupBoxR2ErgebnisBrennpunkte,
             LabeledEditR2ErgebnisEllipseAchseA, LabeledEditR2ErgebnisEllipseAchseB,
             GroupBoxR2Linearkombination, GroupBoxR2Winkelhalbierende})
        mitte->addWidget(w);

    // Figure results: values, lines, their choice and the worked solution.
    GroupBoxR2ErgebnisseVieleck = box(mi, "GroupBoxR2ErgebnisseVieleck", QStringLiteral("Ergebnisse Dreieck"));
    {
        // layout() returns the base class QLayout, which has no addLayout(). The cast is valid
        // because box() installs a QVBoxLayout; if box() used another layout class, this line
        // would have to change with it.
        auto* l = static_cast<QVBoxLayout*>(GroupBoxR2ErgebnisseVieleck->layout());
        MemoR2VielecksWerte = memo(GroupBoxR2ErgebnisseVieleck, "MemoR2VielecksWerte");
        MemoR2VielecksWerte->setReadOnly(true);
        l->addWidget(MemoR2VielecksWerte);
        // The row has no parent until addLayout() below hands it to the box's layout, which then
        // owns it. The stretch at its end holds the two buttons at the left.
        auto* k1 = new QHBoxLayout;
        BitBtnMemoR2VieleckswerteDrucken = steuerelemente::knopf(GroupBoxR2ErgebnisseVieleck, "BitBtnMemoR2VieleckswerteDrucken", QStringLiteral("Drucken"));
        BitBtnR2MemoVieleckswerteKopieren = steuerelemente::knopf(GroupBoxR2ErgebnisseVieleck, "BitBtnR2MemoVieleckswerteKopieren", QStringLiteral("Kopieren"));
        k1->addWidget(BitBtnMemoR2VieleckswerteDrucken);
        k1->addWidget(BitBtnR2MemoVieleckswerteKopieren);
        k1->addStretch(1);
        l->addLayout(k1);
        // The second memo has its own pair of buttons directly beneath it. Both pairs read
        // "Drucken" and "Kopieren", so only their position and the object names tell which text
        // they belong to.
        MemoR2VieleckLoesungsweg = memo(GroupBoxR2ErgebnisseVieleck, "MemoR2VieleckLoesungsweg");
        MemoR2VieleckLoesungsweg->setReadOnly(true);
        l->addWidget(MemoR2VieleckLoesungsweg);
        auto* k2 = new QHBoxLayout;
        BitBtnMemoR2VielecksLoesungswegDrucken = steuerelemente::knopf(GroupBoxR2ErgebnisseVieleck, "BitBtnMemoR2VielecksLoesungswegDrucken", QStringLiteral("Drucken"));
        BitBtnMemoR2VielecksLoesungswegKopieren = steuerelemente::knopf(GroupBoxR2ErgebnisseVieleck, "BitBtnMemoR2VielecksLoesungswegKopieren", QStringLiteral("Kopieren"));
        k2->addWidget(BitBtnMemoR2VielecksLoesungswegDrucken);
        k2->addWidget(BitBtnMemoR2VielecksLoesungswegKopieren);
        k2->addStretch(1);
        l->addLayout(k2);
    }
    mitte->addWidget(GroupBoxR2ErgebnisseVieleck);
    // The title stays empty here, because the box shows different kinds of lines depending on the
    // choice made further down.
    GroupBoxR2ErgebnisVieleckslinien = box(mi, "GroupBoxR2ErgebnisVieleckslinien", QString());
    // Four pairs of label and grid, enough for the four sides of a quadrilateral; a triangle has
    // three. The labels start empty, and the grids have room for two vectors with two coordinates.
    for (int i = 0; i < 4; ++i) {
        const std::string nr = std::to_string(i + 1);
        LabelR2VielecksLinie[i] = beschriftet(GroupBoxR2ErgebnisVieleckslinien, "LabelR2VielecksLinie" + nr, QString());
        // The first grid's name begins with a small letter, "stringGridR2VielecksLinie1", while
        // numbers 2 to 4 begin with a capital. A search by object name must keep this difference.
        StringGridR2VielecksLinie[i] = gitter(GroupBoxR2ErgebnisVieleckslinien,
                                              (i == 0 ? "stringGridR2VielecksLinie" : "StringGridR2VielecksLinie") + nr,
                                              3, 3, 1, 1, false, 90);
        GroupBoxR2ErgebnisVieleckslinien->layout()->addWidget(LabelR2VielecksLinie[i]);
        GroupBoxR2ErgebnisVieleckslinien->layout()->addWidget(StringGridR2VielecksLinie[i]);
    }
    mitte->addWidget(GroupBoxR2ErgebnisVieleckslinien);
    // Nine buttons in one group, so one kind of line is listed at a time, unlike the check boxes
    // for drawing, where several may be ticked. The sides are the starting choice.
    GroupBoxR2AuswahlDreieckslinien = box(mi, "GroupBoxR2AuswahlDreieckslinien", QStringLiteral("Auswahl Dreieckslinien"));
    RadioButtonErgebnisSeiten = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisSeiten", QStringLiteral("Seiten"), true);
    RadioButtonErgebnisMittelsenkrechten = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisMittelsenkrechten", QStringLiteral("Mittelsenkrechten"));
    RadioButtonErgebnisWinkelhalbierendeAussen = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisWinkelhalbierendeAussen", QStringLiteral("Winkelhalb. außen"));
    RadioButtonErgebnisWinkelhalbierendeInnen = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisWinkelhalbierendeInnen", QStringLiteral("Winkelhalb. innen"));
    RadioButtonErgebnisSeitenhalbierenden = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisSeitenhalbierenden", QStringLiteral("Seitenhalbierenden"));
    RadioButtonErgebnisHoehenlinien = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisHoehenlinien", QStringLiteral("Höhenlinien"));
    RadioButtonErgebnisEulergerade = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisEulergerade", QStringLiteral("Euler-Gerade"));
    // The caption agrees with that of CheckBoxSimsongeraden, so the same lines carry the same
    // label in the drawing choice and in the results. Changing one caption calls for changing the
    // other.
    RadioButtonErgebnisSimsonGeraden = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisSimsonGeraden", QStringLiteral("Fermat-Geraden"));
    RadioButtonErgebnisGergonneGeraden = radio(GroupBoxR2AuswahlDreieckslinien, "RadioButtonErgebnisGergonneGeraden", QStringLiteral("Gergonne-Geraden"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             RadioButtonErgebnisSeiten, RadioButtonErgebnisMittelsenkrechten,
             RadioButtonErgebnisWinkelhalbierendeAussen, RadioButtonErgebnisWinkelhalbierendeInnen,
             RadioButtonErgebnisSeitenhalbierenden, RadioButtonErgebnisHoehenlinien,
             RadioButtonErgebnisEulergerade, RadioButtonErgebnisSimsonGeraden, RadioButtonErgebnisGergonneGeraden})
        GroupBoxR2AuswahlDreieckslinien->layout()->addWidget(w);
    mitte->addWidget(GroupBoxR2AuswahlDreieckslinien);
    // Its own box and so its own group: the choice for the quadrilateral is kept apart from the
    // one for the triangle, and both can have a button set at the same time.
    GroupBoxR2AuswahlVierecksLinien = box(mi, "GroupBoxR2AuswahlVierecksLinien", QStringLiteral("Auswahl Viereckslinien"));
    RadioButtonErgebnisSeitenVieleck = radio(GroupBoxR2AuswahlVierecksLinien, "RadioButtonErgebnisSeitenVieleck", QStringLiteral("Seiten"), true);
    RadioButtonErgebnisDiagonalenVieleck = radio(GroupBoxR2AuswahlVierecksLinien, "RadioButtonErgebnisDiagonalenVieleck", QStringLiteral("Diagonalen"));
    RadioButtonErgebnisMittelparallelenVieleck = radio(GroupBoxR2AuswahlVierecksLinien, "RadioButtonErgebnisMittelparallelenVieleck", QStringLiteral("Mittelparallelen"));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButtonErgebnisSeitenVieleck,
                                                      RadioButtonErgebnisDiagonalenVieleck,
                                                      RadioButtonErgebnisMittelparallelenVieleck})
        GroupBoxR2AuswahlVierecksLinien->layout()->addWidget(w);
    mitte->addWidget(GroupBoxR2AuswahlVierecksLinien);
    // As in the left column, the last item takes the free height and keeps the visible boxes at
    // the top.
    mitte->addStretch(1);

    // ---- worked solution ----
    auto* rechts = new QVBoxLayout;
    // This column is a plain layout without a scroll area, because the text box scrolls by itself.
    // Stretch 1 against 0 for the other two gives it the remaining width.
    zeile->addLayout(rechts, 1);
    auto* weg = new QLabel(QStringLiteral("Lösungsweg"), seite);
    rechts->addWidget(weg);
    RichEditR2Loesungsweg = benannt(new QTextEdit(seite), "RichEditR2Loesungsweg");
    RichEditR2Loesungsweg->setReadOnly(true);
    // Long explanation lines wrap at the edge of the box, at blanks only.
    RichEditR2Loesungsweg->setLineWrapMode(QTextEdit::WidgetWidth);
    // A single word or formula without blanks that is wider than the box is not broken; the text
    // box then scrolls sideways for it.
    RichEditR2Loesungsweg->setWordWrapMode(QTextOption::WordWrap);
    // Stretch 1 gives the text the free height, while the heading above and the row of buttons
    // below keep their natural height.
    rechts->addWidget(RichEditR2Loesungsweg, 1);
    auto* knoepfe = new QHBoxLayout;
    // Print and copy for this text are separate from the two pairs in the figure results; the page
    // itself is the parent, as this column has no box of its own.
    BitBtnR2RichEditLoesungswegDrucken = steuerelemente::knopf(seite, "BitBtnR2RichEditLoesungswegDrucken", QStringLiteral("Drucken"));
    BitBtnR2RichEditLoesungswegKopieren = steuerelemente::knopf(seite, "BitBtnR2RichEditLoesungswegKopieren", QStringLiteral("Kopieren"));
    knoepfe->addWidget(BitBtnR2RichEditLoesungswegDrucken);
    knoepfe->addWidget(BitBtnR2RichEditLoesungswegKopieren);
    knoepfe->addStretch(1);
    rechts->addLayout(knoepfe);
}
