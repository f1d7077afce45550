// The layout of the space-geometry tab: three columns of input panels (the
// first, the second and the third object of a task), the result box beside
// them at the left edge the task chooses, and the figure results. A task
// shows only the panels and boxes it needs.

#include "view3d/ui/r3Tab.h"

#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <string>

using steuerelemente::benannt;

namespace {

// Column width and column step in pixels. The step is 4 larger than the width, so that much space
// stays free between neighbouring columns: the first covers 0 to 218, the second starts at 222,
// and the third runs from 444 to 662.
constexpr int spaltenBreite = 218;
constexpr int spaltenAbstand = 222;

// Builds the numbered names of the repeated controls. n("GroupBoxR3Ebene", 2, "Auswahl") gives
// "GroupBoxR3Ebene2Auswahl"; an empty last part leaves the number at the end, as in
// "PanelR3Ebene2".
std::string n(const char* vorne, int nummer, const char* hinten)
{
    return std::string(vorne) + std::to_string(nummer) + hinten;
}

// A grid of cols x rows cells; fixedCols 0 for the grids without a head
// column; editable grids take input, the others only show results.
TStringGrid* gitter(QWidget* parent, QLayout* l, const std::string& name, int cols, int rows, int fixedCols,
                    bool eingabe, int breite = 50)
{
    auto* g = benannt(new TStringGrid(parent), name.c_str());
    // The counts include the heads: 4 columns and 4 rows with one fixed column leave 3 x 3 cells
    // for values, while 4 x 2 without a fixed column leaves one row of four.
    g->setColCount(cols);
    g->setRowCount(rows);
    g->setFixedCols(fixedCols);
    g->setFixedRows(1);
    for (int c = 0; c < cols; ++c)
        g->setColumnWidth(c, breite);
    g->verticalHeader()->setDefaultSectionSize(21);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With the vertical bar off, a row that does not fit cannot be reached by a scroll bar. So the
    // height is adapted below, after the row count and the row height of 21 are set.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->hoeheAnZeilenAnpassen();
    // Blocks editing by the user alone; the program can still write results into the cells.
    if (!eingabe)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (l)
        l->addWidget(g);
    return g;
}

// Creates a caption. Word wrap lets long texts, such as the coordinate form of a sphere, break
// into several lines inside a 218 pixel column instead of asking for more width. Without a layout
// the label belongs to the parent but has to be placed by the caller.
QLabel* etikett(QWidget* parent, QLayout* l, const std::string& name, const QString& text)
{
    auto* b = benannt(new QLabel(text, parent), name.c_str());
    b->setWordWrap(true);
    if (l)
        l->addWidget(b);
    return b;
}

// Creates a radio button and appends it to the layout, which must not be null. Qt makes radio
// buttons with the same parent exclude one another, so the parent has to be the group box of the
// choice; with the surrounding panel as parent, separate choices would switch each other off. One
// button per group is created with "an" set, which gives the group a defined start.
QRadioButton* radio(QWidget* parent, QLayout* l, const std::string& name, const QString& text, bool an = false)
{
    auto* r = benannt(new QRadioButton(text, parent), name.c_str());
    r->setChecked(an);
    l->addWidget(r);
    return r;
}

// Creates a titled box and hands its new inner layout back through "innen", overwriting whatever
// the caller's pointer held. What is added through that pointer afterwards lands in this box. A
// null "l" leaves the box outside any layout, so the caller must set its geometry, as both result
// boxes do.
QGroupBox* gruppe(QWidget* parent, QLayout* l, const std::string& name, const QString& titel, QVBoxLayout*& innen)
{
    auto* g = benannt(new QGroupBox(titel, parent), name.c_str());
    innen = new QVBoxLayout(g);
    innen->setContentsMargins(4, 2, 4, 2);
    innen->setSpacing(1);
    if (l)
        l->addWidget(g);
    return g;
}

// Creates an input field with its caption built in, so no separate label is needed. The field
// starts empty unless a text is given; the layout must not be null.
TLabeledEdit* labeledEdit(QWidget* parent, QLayout* l, const std::string& name, const QString& beschriftung,
                          const QString& text = QString())
{
    auto* e = benannt(new TLabeledEdit(beschriftung, parent), name.c_str());
    e->setText(text);
    l->addWidget(e);
    return e;
}

// Creates a framed input panel at the lower end of a column and returns its inner layout through
// "innen", in the same way as gruppe. Adding it to the column also changes its Qt parent: the
// panel is created on the surface, but then belongs to the widget that carries the column layout.
QFrame* panel(QWidget* parent, QVBoxLayout* spalte, const std::string& name, QVBoxLayout*& innen)
{
    auto* p = benannt(new QFrame(parent), name.c_str());
    p->setFrameShape(QFrame::StyledPanel);
    innen = new QVBoxLayout(p);
    innen->setContentsMargins(3, 3, 3, 3);
    innen->setSpacing(1);
    spalte->addWidget(p);
    return p;
}

// Makes a label bold and returns it, so the call can be wrapped around etikett. The font is
// copied, changed and set again because QWidget::font() gives no write access.
QLabel* fett(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Adds the layout step and an optional tool tip to the shared button helper. The qualified call
// inside is needed: this function has the same name, and an unqualified call would find it instead
// of the helper.
QPushButton* knopf(QWidget* parent, QLayout* l, const char* name, const QString& text, const QString& hinweis = {})
{
    auto* k = steuerelemente::knopf(parent, name, text);
    if (!hinweis.isEmpty())
        k->setToolTip(hinweis);
    l->addWidget(k);
    return k;
}

} // namespace

// Creates the controls of the tab and stores them in the members. The order matters: first the
// scrolled surface, then the three column layouts, then the input panels, whose order of creation
// is their order from top to bottom, and last the two result boxes. It must run once per tab,
// since it installs a layout on inhalt() and a widget accepts just one.
void TR3Tab::aufbauen()
{
    LabelR3Menue = aufgabenLabel();
    BitBtnR3Berechne = tabKnopf("BitBtnR3Berechne", QStringLiteral("Berechne"));
    BitBtnR3Zeichne = tabKnopf("BitBtnR3Zeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnR3Zeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
    BitBtnR3Loesungsweg = tabKnopf("BitBtnR3Loesungsweg", QStringLiteral("Lösungsweg"));

    auto* rahmen = new QVBoxLayout(inhalt());
    rahmen->setContentsMargins(0, 0, 0, 0);
    auto* rollen = new QScrollArea(inhalt());
    rollen->setFrameShape(QFrame::NoFrame);
    rahmen->addWidget(rollen);
    auto* flaeche = new QWidget(rollen);
    flaeche->setObjectName(QStringLiteral("FlaecheR3"));
    // The columns and result boxes are placed by setGeometry, so no layout can tell the scroll
    // area how large the surface is; the size has to be fixed here. An 800 wide result box fits as
    // long as its left edge is at most 680, which leaves room for it beside the third column
    // ending at 662. A wider box or a further column needs a larger surface.
    flaeche->setFixedSize(1480, 1000);
    // The scroll area takes ownership of the surface. As it is not set to resize its widget, the
    // surface keeps its fixed size and scroll bars appear when the tab is smaller.
    rollen->setWidget(flaeche);

    // Three input columns at 0, 222 and 444.
    QVBoxLayout* spalte[3];
    for (int i = 0; i < 3; ++i) {
        auto* w = new QWidget(flaeche);
        w->setGeometry(i * spaltenAbstand, 0, spaltenBreite, 1000);
        spalte[i] = new QVBoxLayout(w);
        spalte[i]->setContentsMargins(0, 0, 0, 0);
        spalte[i]->setSpacing(2);
    }
    // Working pointers reused by the blocks below: "l" is the inner layout of the panel or box
    // being filled, "g" that of the group opened last inside it. The helpers panel and gruppe
    // redirect them as a side effect, so moving a line past such a call puts its control into a
    // different box.
    QVBoxLayout* l = nullptr;
    QVBoxLayout* g = nullptr;

    // ---- Planes ----
    for (int i = 1; i <= 3; ++i) {
        // The arrays count from 0, the control names and captions from 1. For i = 2 this is
        // ebene[1], "PanelR3Ebene2" and the second column.
        TEbenenEingabe& e = ebene[static_cast<std::size_t>(i - 1)];
        // From here on "l" points into this plane's panel, so the following labels and grids stack
        // up there.
        QWidget* p = e.panel = panel(flaeche, spalte[i - 1], n("PanelR3Ebene", i, ""), l);
        e.label = fett(etikett(p, l, n("LabelR3Ebene", i, ""), QString::number(i) + QStringLiteral(". Ebene")));
        e.auswahl = gruppe(p, l, n("GroupBoxR3Ebene", i, "Auswahl"), QString(), g);
        // The coordinate form is checked at the start. The labels and grids for coordinates,
        // vectors and points are created regardless of the choice; the radio buttons have no
        // effect on what is built here.
        e.koordinaten = radio(e.auswahl, g, n("RadioButtonR3Ebene", i, "Koordinaten"), QStringLiteral("Koordinatenform"), true);
        e.vektoren = radio(e.auswahl, g, n("RadioButtonR3Ebene", i, "Vektoren"), QStringLiteral("Parameterform"));
        e.punkte = radio(e.auswahl, g, n("RadioButtonR3Ebene", i, "Punkte"), QStringLiteral("durch 3 Punkte"));
        e.hesse = radio(e.auswahl, g, n("RadioButtonR3Ebene", i, "Hesse"), QStringLiteral("Hesse-Form"));
        e.koordinatenLabel = etikett(p, l, n("LabelR3Ebene", i, "Koordinaten"), QStringLiteral("Koordinatenform (ax + by + cz = d)"));
        // One row of four cells without a head column, for a, b, c and d of ax + by + cz = d. The
        // four columns of 50 add up to 200 and so stay below the column width of 218.
        e.koordinatenGrid = gitter(p, l, n("StringGridR3Ebene", i, "Koordinaten"), 4, 2, 0, true);
        e.vektorenLabel = etikett(p, l, n("LabelR3Ebene", i, "Vektoren"), QStringLiteral("Parameterform"));
        e.vektorenGrid = gitter(p, l, n("StringGridR3Ebene", i, "Vektoren"), 4, 4, 1, true);
        e.punkteLabel = etikett(p, l, n("LabelR3Ebene", i, "Punkte"), QStringLiteral("durch 3 Punkte"));
        // Three rows of values below the head, one per point, with three coordinates each.
        e.punkteGrid = gitter(p, l, n("StringGridR3Ebene", i, "Punkte"), 4, 4, 1, true);
        // The length of the normal vector exists once, in the panel of the first plane, and is
        // therefore a plain member and not part of TEbenenEingabe. It starts with 1.
        if (i == 1)
            LabeledEditNormalenVektorR3 = labeledEdit(p, l, "LabeledEditNormalenVektorR3",
                                                      QStringLiteral("Länge des Normalenvektors"), QStringLiteral("1"));
    }

    // ---- Lines ----
    for (int i = 1; i <= 2; ++i) {
        // There are two lines, in the first and second column, below the plane panels created
        // before them. The third column holds nothing but the third plane.
        TGeradenEingabe& e = gerade[static_cast<std::size_t>(i - 1)];
        QWidget* p = e.panel = panel(flaeche, spalte[i - 1], n("PanelR3Gerade", i, ""), l);
        e.label = fett(etikett(p, l, n("LabelR3Gerade", i, ""), QString::number(i) + QStringLiteral(". Gerade")));
        auto* box = gruppe(p, l, n("GroupBoxR3Gerade", i, "Auswahl"), QString(), g);
        e.punktRichtung = radio(box, g, n("RadioButtonR3Gerade", i, "PunktRichtung"), QStringLiteral("Parameterform"), true);
        e.punkte = radio(box, g, n("RadioButtonR3Gerade", i, "Punkte"), QStringLiteral("durch 2 Punkte"));
        e.vektorenLabel = etikett(p, l, n("LabelR3Gerade", i, "Vektoren"), QStringLiteral("Parameterform"));
        // The two line grids are turned against each other: here the values fill two columns of
        // three rows, in the points grid below two rows of three columns. Code that reads or fills
        // them has to swap column and row accordingly.
        e.vektorenGrid = gitter(p, l, n("StringGridR3Gerade", i, "Vektoren"), 3, 4, 1, true);
        e.punkteLabel = etikett(p, l, n("LabelR3Gerade", i, "Punkte"), QStringLiteral("durch 2 Punkte"));
        e.punkteGrid = gitter(p, l, n("StringGridR3Gerade", i, "Punkte"), 4, 3, 1, true);
    }

    // ---- Spheres ----
    for (int i = 1; i <= 2; ++i) {
        // Four ways to enter a sphere share three grids and the radius field. The center grid, for
        // example, serves both the form with a radius and the form with a point on the sphere.
        TKugelEingabe& e = kugel[static_cast<std::size_t>(i - 1)];
        QWidget* p = e.panel = panel(flaeche, spalte[i - 1], n("PanelR3Kugel", i, ""), l);
        e.label = fett(etikett(p, l, n("LabelR3Kugel", i, ""), QString::number(i) + QStringLiteral(". Kugel")));
        auto* box = gruppe(p, l, n("GroupBoxR3Kugel", i, "Auswahl"), QStringLiteral("Eingabe durch"), g);
        e.mittelpunktsform = radio(box, g, n("RadioButtonR3Kugel", i, "Mittelpunktsform"), QStringLiteral("Mittelpunkt, Radius"), true);
        e.koordinatenform = radio(box, g, n("RadioButtonR3Kugel", i, "Koordinatenform"), QStringLiteral("Koordinatenform"));
        e.punkte = radio(box, g, n("RadioButtonR3Kugel", i, "Punkte"), QStringLiteral("4 Punkte"));
        e.mittelpunktPunkt = radio(box, g, n("RadioButtonR3Kugel", i, "MittelpunktPunkt"), QStringLiteral("Mittelpunkt, Kugelpunkt"));
        e.mittelpunktLabel = etikett(p, l, n("LabelR3Kugel", i, "Mittelpunkt"), QStringLiteral("Mittelpunkt"));
        e.mittelpunktGrid = gitter(p, l, n("StringGridR3Kugel", i, "Mittelpunkt"), 3, 2, 0, true);
        e.radius = labeledEdit(p, l, n("LabeledEditR3Kugel", i, "Radius"), QStringLiteral("Radius"));
        e.punkteLabel = etikett(p, l, n("LabelR3Kugel", i, "Punkte"), QStringLiteral("Punkt/e"));
        // Five rows are the head and up to four points, the number that the form "4 Punkte" needs
        // to fix a sphere.
        e.punkteGrid = gitter(p, l, n("StringGridR3Kugel", i, "Punkte"), 4, 5, 1, true);
        e.koordinatenLabel = etikett(p, l, n("LabelR3Kugel", i, "Koordinaten"),
                                   QStringLiteral("Koordinatenform (ax²+ay²+az²+bx+cy+dz=e)"));
        // Five coefficients a to e need five columns. At 40 pixels instead of 50 they again take
        // 200 pixels, the same width as the four-column grids.
        e.koordinatenGrid = gitter(p, l, n("StringGridR3Kugel", i, "Koordinaten"), 5, 2, 0, true, 40);
    }

    // ---- Circles ----
    for (int i = 1; i <= 2; ++i) {
        // The circles follow the pattern of the spheres with three forms of input. Three points
        // are enough to fix a circle in space, so the points grid has one row less than that of
        // the sphere.
        TKreisEingabe& e = kreis[static_cast<std::size_t>(i - 1)];
        QWidget* p = e.panel = panel(flaeche, spalte[i - 1], n("PanelR3Kreis", i, ""), l);
        e.label = fett(etikett(p, l, n("LabelR3Kreis", i, ""), QString::number(i) + QStringLiteral(". Kreis")));
        auto* box = gruppe(p, l, n("GroupBoxR3Kreis", i, "Auswahl"), QStringLiteral("Eingabe durch"), g);
        e.mittelpunkt = radio(box, g, n("RadioButtonR3Kreis", i, "Mittelpunkt"),
                              QStringLiteral("Mittelpunkt, Radius, Normalenvektor"), true);
        e.punkte = radio(box, g, n("RadioButtonR3Kreis", i, "Punkte"), QStringLiteral("3 Punkte"));
        e.mittelpunktRichtung = radio(box, g, n("RadioButtonR3Kreis", i, "MittelpunktRichtung"),
                                      QStringLiteral("Mittelpunkt, Punkt, Richtung"));
        e.mittelpunktLabel = etikett(p, l, n("LabelR3Kreis", i, "Mittelpunkt"), QStringLiteral("Mittelpunkt"));
        e.mittelpunktGrid = gitter(p, l, n("StringGridR3Kreis", i, "Mittelpunkt"), 3, 2, 0, true);
        e.radius = labeledEdit(p, l, n("LabeledEditR3Kreis", i, "Radius"), QStringLiteral("Radius"));
        e.punkteLabel = etikett(p, l, n("LabelR3Kreis", i, "Punkte"), QStringLiteral("Punkt/e"));
        e.punkteGrid = gitter(p, l, n("StringGridR3Kreis", i, "Punkte"), 4, 4, 1, true);
        e.vektorenLabel = etikett(p, l, n("LabelR3Kreis", i, "Vektoren"), QStringLiteral("Normalenvektor"));
        // A single vector, written as one column of three values beside the head column.
        e.vektorenGrid = gitter(p, l, n("StringGridR3Kreis", i, "Vektoren"), 2, 4, 1, true);
    }

    // ---- The n-gon ----
    {
        // There is one n-gon, so its controls are plain members with names without a number. The
        // panel goes into the first column.
        QWidget* p = PanelR3Neck = panel(flaeche, spalte[0], "PanelR3Neck", l);
        LabelR3Neck = fett(etikett(p, l, "LabelR3Neck", QStringLiteral("n-Eck")));
        auto* box = gruppe(p, l, "GroupBoxR3NeckAuswahl", QStringLiteral("Eingabe durch"), g);
        RadioButtonR3NeckMittelpunkt = radio(box, g, "RadioButtonR3NeckMittelpunkt",
                                             QStringLiteral("Mittelpunkt, Seite, Normalenvektor"), true);
        RadioButtonR3NeckMittelpunktRichtung = radio(box, g, "RadioButtonR3NeckMittelpunktRichtung",
                                                     QStringLiteral("Mittelpunkt, Punkt, Richtungsvektor"));
        // The returned label is not kept in a member, because nothing here changes it later; its
        // Qt parent keeps it alive.
        etikett(p, l, "LabelR3NeckMittelpunkt", QStringLiteral("Mittelpunkt"));
        StringGridR3NeckMittelpunkt = gitter(p, l, "StringGridR3NeckMittelpunkt", 3, 2, 0, true);
        LabelR3NeckPunkt = etikett(p, l, "LabelR3NeckPunkt", QStringLiteral("Punkt"));
        StringGridR3NeckPunkt = gitter(p, l, "StringGridR3NeckPunkt", 4, 2, 1, true);
        // The form checked above works with center, side and normal vector and needs no point, so
        // the point label and grid start hidden. Hiding them explicitly also keeps them hidden
        // when the panel itself is shown. If another form becomes the default, these two lines
        // must change with it.
        LabelR3NeckPunkt->setVisible(false);
        StringGridR3NeckPunkt->setVisible(false);
        LabelR3NeckVektoren = etikett(p, l, "LabelR3NeckVektoren", QStringLiteral("Normalenvektor"));
        StringGridR3NeckVektoren = gitter(p, l, "StringGridR3NeckVektoren", 2, 4, 1, true);
        LabeledEditR3NeckSeite = labeledEdit(p, l, "LabeledEditR3NeckSeite", QStringLiteral("Seitenlänge"));
        LabelR3NeckAnzEcken = etikett(p, l, "LabelR3NeckAnzEcken", QStringLiteral("Anzahl der Ecken (3 - 24)"));
        // The limits 3 and 24 are repeated in the label text above; change both together. Three is
        // the smallest number of corners a polygon can have.
        SpinEditR3NeckAnzEcken = steuerelemente::spin(p, "SpinEditR3NeckAnzEcken", 3, 24, 3);
        l->addWidget(SpinEditR3NeckAnzEcken);
        // This call moves "g" from the input choice to the drawing choice, so the check boxes
        // below end up in the new group.
        GroupBoxR3NeckZeichnenAuswahl = gruppe(p, l, "GroupBoxR3NeckZeichnenAuswahl", QStringLiteral("Zeichnen Auswahl"), g);
        CheckBoxR3NeckUmkreis = steuerelemente::ankreuzen(GroupBoxR3NeckZeichnenAuswahl, "CheckBoxR3NeckUmkreis", QStringLiteral("Umkreis"));
        CheckBoxR3NeckInkreis = steuerelemente::ankreuzen(GroupBoxR3NeckZeichnenAuswahl, "CheckBoxR3NeckInkreis", QStringLiteral("Inkreis"));
        // The helper ankreuzen receives a parent but no layout, so the check boxes have to be
        // added to the layout separately.
        g->addWidget(CheckBoxR3NeckUmkreis);
        g->addWidget(CheckBoxR3NeckInkreis);
    }

    // ---- The figures ----
    {
        // The figures use a group box directly instead of a framed panel. It is the outer box
        // here, so its layout goes to "l", and the groups inside it use "g".
        GroupBoxR3Vieleck = gruppe(flaeche, spalte[0], "GroupBoxR3Vieleck", QString(), l);
        QWidget* p = GroupBoxR3Vieleck;
        StringGridR3VieleckPunkte = gitter(p, l, "StringGridR3VieleckPunkte", 4, 4, 1, true);
        StringGridR3VieleckVektoren = gitter(p, l, "StringGridR3VieleckVektoren", 4, 4, 1, true);
        GroupBoxAuswahlVieleckR3Eingabe = gruppe(p, l, "GroupBoxAuswahlVieleckR3Eingabe", QStringLiteral("Eingabe durch"), g);
        RadioButtonR3VieleckPunkte = radio(GroupBoxAuswahlVieleckR3Eingabe, g, "RadioButtonR3VieleckPunkte", QStringLiteral("Punkte"), true);
        RadioButtonR3VieleckVektoren = radio(GroupBoxAuswahlVieleckR3Eingabe, g, "RadioButtonR3VieleckVektoren", QStringLiteral("Vektoren"));
        GroupBoxR3DreieckAuswahl = gruppe(p, l, "GroupBoxR3DreieckAuswahl", QStringLiteral("Zeichnen Auswahl"), g);
        // Creates a check box and puts it into the group opened last. Capturing "g" by reference
        // is essential: the later call of gruppe for the quadrilateral redirects it, and a copy
        // would keep sending those check boxes into the layout of the triangle group. The texts
        // arrive as plain char pointers with umlauts, hence the conversion from UTF-8;
        // QStringLiteral accepts literals only.
        const auto kreuz = [&g](QWidget* box, const char* name, const char* text) {
            QCheckBox* c = steuerelemente::ankreuzen(box, name, QString::fromUtf8(text));
            g->addWidget(c);
            return c;
        };
        CheckBoxR3Umkreis = kreuz(GroupBoxR3DreieckAuswahl, "CheckBoxR3Umkreis", "Umkreis");
        CheckBoxR3Inkreis = kreuz(GroupBoxR3DreieckAuswahl, "CheckBoxR3Inkreis", "Inkreis");
        CheckBoxR3Schwerpunkt = kreuz(GroupBoxR3DreieckAuswahl, "CheckBoxR3Schwerpunkt", "Schwerpunkt");
        CheckBoxR3HoehenSchnittpunkt = kreuz(GroupBoxR3DreieckAuswahl, "CheckBoxR3HoehenSchnittpunkt", "Höhenschnittpunkt");
        CheckBoxR3Mittelsenkrechte = kreuz(GroupBoxR3DreieckAuswahl, "CheckBoxR3Mittelsenkrechte", "Mittelsenkrechte");
        CheckBoxR3Seitenhalbierende = kreuz(GroupBoxR3DreieckAuswahl, "CheckBoxR3Seitenhalbierende", "Seitenhalbierende");
        CheckBoxR3Winkelhalbierende = kreuz(GroupBoxR3DreieckAuswahl, "CheckBoxR3Winkelhalbierende", "Winkelhalbierende");
        CheckBoxR3Hoehenlinien = kreuz(GroupBoxR3DreieckAuswahl, "CheckBoxR3Hoehenlinien", "Höhenlinien");
        GroupBoxR3ViereckAuswahl = gruppe(p, l, "GroupBoxR3ViereckAuswahl", QStringLiteral("Zeichnen Auswahl"), g);
        // A triangle has both circles in any case, but a quadrilateral has a circumscribed or
        // inscribed circle only in special cases, which is why these two captions say "if
        // present".
        CheckBoxR3ViereckUmkreis = kreuz(GroupBoxR3ViereckAuswahl, "CheckBoxR3ViereckUmkreis", "Umkreis, falls vorhanden");
        CheckBoxR3ViereckInkreis = kreuz(GroupBoxR3ViereckAuswahl, "CheckBoxR3ViereckInkreis", "Inkreis, falls vorhanden");
        CheckBoxR3ViereckDiagonalen = kreuz(GroupBoxR3ViereckAuswahl, "CheckBoxR3ViereckDiagonalen", "Diagonalen");
        CheckBoxR3ViereckMittelparallelen = kreuz(GroupBoxR3ViereckAuswahl, "CheckBoxR3ViereckMittelparallelen", "Mittelparallelen");
    }

    // ---- The cone of the conic section ----
    {
        // The cone sits in the second column, so the first stays free for the panel of the other
        // object of the task.
        QWidget* p = PanelR3Kegel = panel(flaeche, spalte[1], "PanelR3Kegel", l);
        labelR3Kegel = fett(etikett(p, l, "labelR3Kegel", QStringLiteral("Kegel")));
        StringGridR3KegelMittelpunkt = gitter(p, l, "StringGridR3KegelMittelpunkt", 3, 2, 0, true);
        LabeledEditR3KegelRadius = labeledEdit(p, l, "LabeledEditR3KegelRadius", QStringLiteral("Radius"));
        LabeledEditR3KegelHoehe = labeledEdit(p, l, "LabeledEditR3KegelHoehe", QStringLiteral("Höhe"));
    }

    // ---- Free points and vectors ----
    {
        // One box gathers several independent inputs for different tasks: points, vectors, two
        // factors, the kind of input and the choice of a Platonic solid.
        GroupBoxR3PunkteVektoren = gruppe(flaeche, spalte[1], "GroupBoxR3PunkteVektoren", QString(), l);
        QWidget* p = GroupBoxR3PunkteVektoren;
        // Starts with room for a single point, one row below the head; the vector grid likewise
        // starts with a single column of values.
        StringGridR3Punkte = gitter(p, l, "StringGridR3Punkte", 4, 2, 1, true);
        StringGridR3Vektoren = gitter(p, l, "StringGridR3Vektoren", 2, 4, 1, true);
        // Both factor fields carry the same caption, so they can be told apart by member and
        // object name but not by what the user sees.
        const QString faktor = QStringLiteral("Kürzungsfaktor Höhe (zwischen 0 und 1)");
        LabeledEditR3FaktorPunkte = labeledEdit(p, l, "LabeledEditR3FaktorPunkte", faktor);
        LabeledEditR3FaktorVektoren = labeledEdit(p, l, "LabeledEditR3FaktorVektoren", faktor);
        GroupBoxR3PunkteSpann = gruppe(p, l, "GroupBoxR3PunkteSpann", QStringLiteral("Auswahl"), g);
        RadioButtonR3AuswahlPunkte = radio(GroupBoxR3PunkteSpann, g, "RadioButtonR3AuswahlPunkte", QStringLiteral("Punkte"), true);
        RadioButtonR3AuswahlSpann = radio(GroupBoxR3PunkteSpann, g, "RadioButtonR3AuswahlSpann",
                                          QStringLiteral("Orts- und Spannvektor/en"));
        GroupBoxAuswahlPlatonisch = gruppe(p, l, "GroupBoxAuswahlPlatonisch", QStringLiteral("Platonischer Körper"), g);
        QWidget* b = GroupBoxAuswahlPlatonisch;
        RadioButtonTetraederR3 = radio(b, g, "RadioButtonTetraederR3", QStringLiteral("Tetraeder"));
        RadioButtonHexaederR3 = radio(b, g, "RadioButtonHexaederR3", QStringLiteral("Hexaeder"));
        RadioButtonOktaederR3 = radio(b, g, "RadioButtonOktaederR3", QStringLiteral("Oktaeder"));
        RadioButtonDodekaederR3 = radio(b, g, "RadioButtonDodekaederR3", QStringLiteral("Dodekaeder"));
        // The icosahedron is the start value although it is the last button. Exactly one of the
        // five should be created checked, because a later checked button would switch off an
        // earlier one.
        RadioButtonIkosaederR3 = radio(b, g, "RadioButtonIkosaederR3", QStringLiteral("Ikosaeder"), true);
        GroupBoxPlatonischZeichnenAuswahl = gruppe(p, l, "GroupBoxPlatonischZeichnenAuswahl", QStringLiteral("Zeichnen Auswahl"), g);
        CheckBoxPlatonischUmkugel = steuerelemente::ankreuzen(GroupBoxPlatonischZeichnenAuswahl, "CheckBoxPlatonischUmkugel", QStringLiteral("Außenkugel"));
        CheckBoxPlatonischInKugel = steuerelemente::ankreuzen(GroupBoxPlatonischZeichnenAuswahl, "CheckBoxPlatonischInKugel", QStringLiteral("Innenkugel"));
        g->addWidget(CheckBoxPlatonischUmkugel);
        g->addWidget(CheckBoxPlatonischInKugel);
    }
    // The stretch must come after the last panel of a column. It takes up the free height, so the
    // visible panels stay together at the top; hidden ones take no space. A panel added after it
    // would be pushed to the bottom.
    for (QVBoxLayout* s : spalte)
        s->addStretch(1);

    // ---- Results ----
    GroupBoxR3Ergebnisse = gruppe(flaeche, nullptr, "GroupBoxR3Ergebnisse", QStringLiteral("Ergebnisse"), l);
    // The box is in no layout, hence the fixed geometry. If its left edge lies before 662 it
    // covers part of the columns, as widgets created later are drawn above their older siblings.
    GroupBoxR3Ergebnisse->setGeometry(links, 0, 800, 1000);
    {
        QWidget* p = GroupBoxR3Ergebnisse;
        // Six columns of 125 make 750 pixels, which fits the 800 wide box with its margins. The
        // result grids are created with "eingabe" false and so cannot be edited.
        StringGridR3Werte1 = gitter(p, l, "StringGridR3Werte1", 6, 2, 0, false, 125);
        StringGridR3Werte2 = gitter(p, l, "StringGridR3Werte2", 6, 2, 0, false, 125);
        // Each row layout is attached to the box layout before it is filled. Its position among
        // the results is fixed by that addLayout call, not by the moment its groups are added.
        auto* reihe1 = new QHBoxLayout;
        l->addLayout(reihe1);
        GroupBoxR3ErgebnisPunkte = gruppe(p, reihe1, "GroupBoxR3ErgebnisPunkte", QStringLiteral("Punkt/e"), g);
        StringGridR3ErgebnisPunkte = gitter(GroupBoxR3ErgebnisPunkte, g, "StringGridR3ErgebnisPunkte", 4, 2, 1, false, 120);
        GroupBoxR3ErgebnisVektoren1 = gruppe(p, reihe1, "GroupBoxR3ErgebnisVektoren1", QStringLiteral("Vektor/en"), g);
        StringGridR3ErgebnisVektoren1 = gitter(GroupBoxR3ErgebnisVektoren1, g, "StringGridR3ErgebnisVektoren1", 2, 4, 1, false, 120);
        auto* reihe2 = new QHBoxLayout;
        l->addLayout(reihe2);
        GroupBoxR3ErgebnisVektoren2 = gruppe(p, reihe2, "GroupBoxR3ErgebnisVektoren2", QStringLiteral("Vektor/en"), g);
        // The capital R in "ERgebnis" appears in the member and in the object name alike. Object
        // names are case-sensitive, so a search by name has to use this spelling.
        StringGridR3ERgebnisVektoren2 = gitter(GroupBoxR3ErgebnisVektoren2, g, "StringGridR3ERgebnisVektoren2", 3, 4, 1, false, 120);
        GroupBoxR3ErgebnisEbeneKoordinaten = gruppe(p, reihe2, "GroupBoxR3ErgebnisEbeneKoordinaten",
                                                    QStringLiteral("Koordinatenform (ax+by+cz=d)"), g);
        StringGridR3ErgebnisEbeneKoordinaten = gitter(GroupBoxR3ErgebnisEbeneKoordinaten, g,
                                                      "StringGridR3ErgebnisEbeneKoordinaten", 4, 2, 0, false, 110);
        GroupBoxR3ErgebnisKugelKoordinaten = gruppe(p, l, "GroupBoxR3ErgebnisKugelKoordinaten",
                                                    QStringLiteral("Koordinatenform (ax²+ay²+az²+bx+cy+dz=e)"), g);
        StringGridR3ErgebnisKugelKoordinaten = gitter(GroupBoxR3ErgebnisKugelKoordinaten, g,
                                                      "StringGridR3ErgebnisKugelKoordinaten", 5, 2, 0, false, 120);
        auto* reihe3 = new QHBoxLayout;
        l->addLayout(reihe3);
        // Three groups for the lines in the coordinate planes share one row. With three columns of
        // 80 each grid takes 240, together 720 of the 800 pixels.
        GroupBoxR3Schnittxy = gruppe(p, reihe3, "GroupBoxR3Schnittxy", QStringLiteral("Gerade in der x-y-Ebene"), g);
        StringGridR3Schnittxy = gitter(GroupBoxR3Schnittxy, g, "StringGridR3Schnittxy", 3, 4, 1, false, 80);
        GroupBoxR3Schnittxz = gruppe(p, reihe3, "GroupBoxR3Schnittxz", QStringLiteral("Gerade in der x-z-Ebene"), g);
        StringGridR3Schnittxz = gitter(GroupBoxR3Schnittxz, g, "StringGridR3Schnittxz", 3, 4, 1, false, 80);
        GroupBoxR3Schnittyz = gruppe(p, reihe3, "GroupBoxR3Schnittyz", QStringLiteral("Gerade in y-z-Ebene (braun) "), g);
        StringGridR3Schnittyz = gitter(GroupBoxR3Schnittyz, g, "StringGridR3Schnittyz", 3, 4, 1, false, 80);
        auto* reihe4 = new QHBoxLayout;
        l->addLayout(reihe4);
        GroupBoxR3Winkelhalbierende = gruppe(p, reihe4, "GroupBoxR3Winkelhalbierende", QStringLiteral("Winkelhalb. Ebene"), g);
        RadioButtonR3WinkelhalbierendeZeichnen = radio(GroupBoxR3Winkelhalbierende, g, "RadioButtonR3WinkelhalbierendeZeichnen",
                                                       QStringLiteral("Zeichnen"));
        RadioButtonR3WinkelhalbierendeNichtZeichnen = radio(GroupBoxR3Winkelhalbierende, g,
                                                            "RadioButtonR3WinkelhalbierendeNichtZeichnen",
                                                            QStringLiteral("Nicht zeichnen"), true);
        // This second box has the same title as the one before it, but it must stay separate: the
        // first decides whether the plane is drawn, the second which of the two. In a common box
        // the four buttons would exclude one another and one of the two answers would be lost.
        GroupBoxR3WinkelhalbierendeAuswahl = gruppe(p, reihe4, "GroupBoxR3WinkelhalbierendeAuswahl",
                                                    QStringLiteral("Winkelhalb. Ebene"), g);
        RadioButtonR3Winkelhalbierende1 = radio(GroupBoxR3WinkelhalbierendeAuswahl, g, "RadioButtonR3Winkelhalbierende1",
                                                QStringLiteral("1. Halbierende"), true);
        RadioButtonR3Winkelhalbierende2 = radio(GroupBoxR3WinkelhalbierendeAuswahl, g, "RadioButtonR3Winkelhalbierende2",
                                                QStringLiteral("2. Halbierende"));
        reihe4->addStretch(1);
        MemoR3Ergebnis = steuerelemente::memo(p, "MemoR3Ergebnis");
        MemoR3Ergebnis->setReadOnly(true);
        // The height limit keeps the short result text small and leaves the remaining height to
        // the solution below.
        MemoR3Ergebnis->setMaximumHeight(90);
        l->addWidget(MemoR3Ergebnis);
        RichEditR3Loesungsweg = benannt(new QTextEdit(p), "RichEditR3Loesungsweg");
        RichEditR3Loesungsweg->setReadOnly(true);
        // The stretch factor of 1 makes the solution text take the surplus height of the box,
        // while the grids above keep theirs.
        l->addWidget(RichEditR3Loesungsweg, 1);
        auto* knoepfe = new QHBoxLayout;
        l->addLayout(knoepfe);
        BitBtnRichEditR3LoesungswegDrucken = knopf(p, knoepfe, "BitBtnRichEditR3LoesungswegDrucken", QStringLiteral("Drucken"));
        BitBtnR3RichEditLoesungswegKopieren = knopf(p, knoepfe, "BitBtnR3RichEditLoesungswegKopieren",
                                                    QStringLiteral("Kopieren"), QStringLiteral("In die Zwischenablage kopieren"));
        knoepfe->addStretch(1);
    }

    // ---- Figure results ----
    GroupBoxR3ErgebnisseVieleck = gruppe(flaeche, nullptr, "GroupBoxR3ErgebnisseVieleck", QString(), l);
    // The figure results have a fixed place directly right of the first column, where the figure
    // input is, and do not depend on "links". They reach from 222 to 1122 and so stay within the
    // 1480 wide surface.
    GroupBoxR3ErgebnisseVieleck->setGeometry(spaltenAbstand, 0, 900, 1000);
    {
        QWidget* p = GroupBoxR3ErgebnisseVieleck;
        MemoR3VielecksWerte = steuerelemente::memo(p, "MemoR3VielecksWerte");
        MemoR3VielecksWerte->setReadOnly(true);
        // This memo and the one for the solution have the same stretch factor, so they share the
        // free height equally, each with its own row of buttons below.
        l->addWidget(MemoR3VielecksWerte, 1);
        auto* k1 = new QHBoxLayout;
        l->addLayout(k1);
        BitBtnR3MemoVieleckswerteDrucken = knopf(p, k1, "BitBtnR3MemoVieleckswerteDrucken", QStringLiteral("Drucken"));
        BitBtnR3MemoVieleckswerteKopieren = knopf(p, k1, "BitBtnR3MemoVieleckswerteKopieren", QStringLiteral("Kopieren"));
        k1->addStretch(1);
        MemoR3VieleckLoesungsweg = steuerelemente::memo(p, "MemoR3VieleckLoesungsweg");
        MemoR3VieleckLoesungsweg->setReadOnly(true);
        l->addWidget(MemoR3VieleckLoesungsweg, 1);
        auto* k2 = new QHBoxLayout;
        l->addLayout(k2);
        BitBtnR3MemoVielecksLoesungswegDrucken = knopf(p, k2, "BitBtnR3MemoVielecksLoesungswegDrucken", QStringLiteral("Drucken"));
        BitBtnR3MemoVielecksLoesungswegKopieren = knopf(p, k2, "BitBtnR3MemoVielecksLoesungswegKopieren", QStringLiteral("Kopieren"));
        k2->addStretch(1);
    }

}

// Returns the left edge of the result box as it really is, read from the box itself; before the
// box exists the stored value "links" is used. The value is relative to the scrolled surface, so
// scrolling does not change it. If the box is moved to 444, the result is 444, whatever "links"
// holds.
int TR3Tab::ergebnisLinks() const
{
    return GroupBoxR3Ergebnisse ? GroupBoxR3Ergebnisse->geometry().x() : links;
}
