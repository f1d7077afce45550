// The layout of the stereometry tab: on the left the input group (grid,
// hints, side count) with the chosen solid's drawing options and the
// platonic kinds; on the right the output group with the computed
// quantities, the second solution and the worked solution.

#include "stereometry/ui/stereometrieTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/memoZeilen.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using steuerelemente::benannt;
using steuerelemente::box;
using steuerelemente::zeichenGruppe;

namespace {

// A grid of captions (column 0) and values (column 1), each 140 wide, with
// no head row.
TStringGrid* gitter(QWidget* parent, const char* name, int zeilen, bool eingabe)
{
    // benannt hands back the pointer it is given, so creating and naming fit in one statement. The
    // name is also the objectName, and the parent passed to the constructor owns the grid, so it
    // needs no delete.
    auto* g = benannt(new TStringGrid(parent), name);
    g->setColCount(2);
    g->setRowCount(zeilen);
    g->setFixedRows(0);
    // The caption column is a fixed one, which sets it apart from the values in column 1. Code
    // that reads or writes quantities through the tab's grid adapters therefore addresses captions
    // as column 0 and values as column 1.
    g->setFixedCols(1);
    g->setColumnWidth(0, 170);
    g->setColumnWidth(1, 140);
    g->verticalHeader()->setDefaultSectionSize(21);
    // The last column takes whatever width the others leave, so the 140 set above is only a
    // starting width. The two columns ask for 170 + 140 = 310 of the fixed 330, and the value
    // column absorbs the difference that the frame does not use.
    g->horizontalHeader()->setStretchLastSection(true);
    g->setFixedWidth(330);
    // Has to follow the row count and the row height, because the height is fitted to the rows
    // present now: 15 rows of 21 pixels come to 315, 9 rows to 189. Whoever changes the number of
    // rows later must fit the height again, as alleStringGridStereometrieInit does for the chosen
    // solid.
    g->hoeheAnZeilenAnpassen();
    // Only the user is kept from typing into an output grid. The program can still write its
    // cells, since edit triggers govern nothing but how an editor is opened in the view. The input
    // grid keeps the triggers it was constructed with.
    if (!eingabe)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

// Creates the controls for all solids at once; choosing a solid later only shows, hides and
// refills them. Until this has run, the control pointers are the nullptr of their declarations, so
// nothing may use them earlier. It connects no signals. It must run once per tab: a second run
// would overwrite the pointers, and Qt refuses a second layout on a widget that already has one.
void TStereometrieTab::aufbauen()
{
    LabelStereometrieMenue = aufgabenLabel();
    BitBtnStereometrieBerechne = tabKnopf("BitBtnStereometrieBerechne", QStringLiteral("Berechne"));
    BitBtnStereometrieZeichne = tabKnopf("BitBtnStereometrieZeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnStereometrieZeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
    BitBtnStereometrieLoesungsweg = tabKnopf("BitBtnStereometrieLoesungsweg", QStringLiteral("Lösungsweg"));
    BitBtnStereometrieMuster = tabKnopf("BitBtnStereometrieMuster", QStringLiteral("Muster"));

    // The local variable hides the method of the same name, and it is already in scope in its own
    // initializer. Without "this->" the call would refer to the pointer being declared and would
    // not compile.
    QWidget* inhalt = this->inhalt();
    auto* zeile = new QHBoxLayout(inhalt);
    zeile->setContentsMargins(0, 0, 0, 0);
    auto* links = new QVBoxLayout;
    // Stretch 0 here against stretch 1 for the output group at the end: when the window grows
    // wider, the extra width goes to the output side, while the input side keeps the width its
    // contents ask for.
    zeile->addLayout(links, 0);

    // Input: the grid, below it "Löschen" with the side count, then the
    // hints.
    GroupBoxStereometrieEingabe = benannt(
        new QGroupBox(QStringLiteral("Eingabe Stereometriegrößen"), inhalt), "GroupBoxStereometrieEingabe");
    {
        // Passing the group to the constructor installs the layout on it. The braces keep the
        // short local names to this group, so the platonic kinds below can use "spalte" again for
        // a different layout.
        auto* spalte = new QVBoxLayout(GroupBoxStereometrieEingabe);
        // 15 is only the number of rows to start with; the rows are captioned and the height
        // fitted anew for each chosen solid.
        StringGridStereometrieEingabe = gitter(GroupBoxStereometrieEingabe, "StringGridStereometrieEingabe", 15, true);
        spalte->addWidget(StringGridStereometrieEingabe);
        auto* reihe = new QHBoxLayout;
        BitBtnStereometrieEingabeLoeschen = benannt(
            new QPushButton(QStringLiteral("Löschen"), GroupBoxStereometrieEingabe), "BitBtnStereometrieEingabeLoeschen");
        reihe->addWidget(BitBtnStereometrieEingabeLoeschen, 0, Qt::AlignLeft);
        // The text repeats limits that are kept elsewhere: 3 and 50 are the range of the spin box
        // below, and 12 is the count above which SpinEditStereometrieAnzSeitenChange disables
        // "Berechne-Zeichne". Change them together. With n = 12 the solid can be computed and
        // drawn, with n = 13 only computed.
        LabelStereometrieAnzSeiten = benannt(
            new QLabel(QStringLiteral("Anzahl n der Seiten (3 bis 50)  Zeichnung für n<=12"), GroupBoxStereometrieEingabe),
            "LabelStereometrieAnzSeiten");
        // Without wrapping, the label would demand the width of its whole text on one line and,
        // together with the button and the spin box, push the group wider than the 330 of the grid
        // above.
        LabelStereometrieAnzSeiten->setWordWrap(true);
        reihe->addWidget(LabelStereometrieAnzSeiten, 1);
        SpinEditStereometrieAnzSeiten = benannt(new TSpinEdit(GroupBoxStereometrieEingabe), "SpinEditStereometrieAnzSeiten");
        // The base of a prism or pyramid is a polygon and so needs at least three sides. The range
        // is set before the value, so that 3 is checked against the final limits; anzahlSeiten
        // hands the count on to the solid tasks.
        SpinEditStereometrieAnzSeiten->setMinValue(3);
        SpinEditStereometrieAnzSeiten->setMaxValue(50);
        SpinEditStereometrieAnzSeiten->setValue(3);
        reihe->addWidget(SpinEditStereometrieAnzSeiten);
        spalte->addLayout(reihe);
        MemoStereometrieEingabe = benannt(new QPlainTextEdit(GroupBoxStereometrieEingabe), "MemoStereometrieEingabe");
        // The hints are text from the program. Read-only stops the user's typing, but the text can
        // still be selected and still be replaced from code.
        MemoStereometrieEingabe->setReadOnly(true);
        memoUmbruchSetzen(MemoStereometrieEingabe);
        // The same width as the grids made by gitter, so that the memo and the input grid line up
        // in the column.
        MemoStereometrieEingabe->setFixedWidth(330);
        MemoStereometrieEingabe->setMinimumHeight(120);
        // With the bar always present, the text area is equally wide for short and long hints, so
        // lines do not wrap differently once a text becomes too long for the memo.
        MemoStereometrieEingabe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The stretch of 1 gives the memo the spare height of the group, since the grid's height
        // follows its rows. The minimum of 120 keeps some lines readable when a solid with many
        // rows leaves little room.
        spalte->addWidget(MemoStereometrieEingabe, 1);
    }
    links->addWidget(GroupBoxStereometrieEingabe, 1);

    // The drawing options of each solid and the platonic kinds.
    auto* optionen = new QHBoxLayout;
    links->addLayout(optionen, 0);
    // The boxes are made without a parent and get their place through the group that lists them. A
    // new box must therefore also be added to the list of its zeichenGruppe call, or it will not
    // appear in the tab.
    CheckBoxWuerfelDiagonale = box("CheckBoxWuerfelDiagonale", QStringLiteral("Flächendiagonale AC"));
    CheckBoxWuerfelRaumDiagonale = box("CheckBoxWuerfelRaumDiagonale", QStringLiteral("Raumdiagonale AG"));
    // The string is the group's objectName and by the rule of this class equals the member's name.
    // The compiler does not compare the two, so a renamed member needs its string changed by hand;
    // auswahlGruppe works with such names as text.
    GroupBoxStereometrieAuswahlWuerfel = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlWuerfel",
                                                       {CheckBoxWuerfelDiagonale, CheckBoxWuerfelRaumDiagonale});
    // A cube has one length of face diagonal, a cuboid up to three, hence three boxes here besides
    // the space diagonal. With edges 3, 4 and 12, the diagonal of the 3 by 4 face is 5 and the
    // space diagonal is 13.
    CheckBoxQuaderDiagonaleac = box("CheckBoxQuaderDiagonaleac", QStringLiteral("Flächendiagonale AC"));
    CheckBoxQuaderRaumdiagonale = box("CheckBoxQuaderRaumdiagonale", QStringLiteral("Raumdiagonale AG"));
    CheckBoxquaderdiagonaleaf = box("CheckBoxquaderdiagonaleaf", QStringLiteral("Flächendiagonale AF"));
    CheckBoxQuaderdiagonalebg = box("CheckBoxQuaderdiagonalebg", QStringLiteral("Flächendiagonale BG"));
    GroupBoxStereometrieAuswahlQuader = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlQuader",
                                                      {CheckBoxQuaderDiagonaleac, CheckBoxQuaderRaumdiagonale,
                                                       CheckBoxquaderdiagonaleaf, CheckBoxQuaderdiagonalebg});
    CheckBoxPrismaHoehe = box("CheckBoxPrismaHoehe", QStringLiteral("Höhe h"));
    CheckBoxPrismaDreieck = box("CheckBoxPrismaDreieck", QStringLiteral("Dreieck in der Grundfläche "));
    GroupBoxStereometrieAuswahlPrisma = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlPrisma",
                                                      {CheckBoxPrismaHoehe, CheckBoxPrismaDreieck});
    // The two heights differ: h stands upright from the base to the apex, k runs up the middle of
    // a side face. With h = 4 and a distance of 3 from the base's centre to its side, k is 5.
    CheckBoxPyramideKoerperHoehe = box("CheckBoxPyramideKoerperHoehe", QStringLiteral("Körperhöhe h"));
    CheckBoxPyramideSeitenHoehe = box("CheckBoxPyramideSeitenHoehe", QStringLiteral("Seitenhöhe k"));
    CheckBoxPyramideDreieck = box("CheckBoxPyramideDreieck", QStringLiteral("Dreieck in der Grundfläche"));
    GroupBoxStereometrieAuswahlPyramide = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlPyramide",
                                                        {CheckBoxPyramideKoerperHoehe, CheckBoxPyramideSeitenHoehe,
                                                         CheckBoxPyramideDreieck});
    // The letters in brackets are the end points of the segment that the option adds, here the
    // line from M1 to M2.
    CheckBoxPyramidenStumpfKoerperhoehe = box("CheckBoxPyramidenStumpfKoerperhoehe", QStringLiteral("Körperhöhe h (M1M2)"));
    CheckBoxPyramidenStumpfSeitenHoehe = box("CheckBoxPyramidenStumpfSeitenHoehe", QStringLiteral("Seitenhöhe k (R1R2)"));
    CheckBoxPyramidenStumpfGrundDreieck = box("CheckBoxPyramidenStumpfGrundDreieck", QStringLiteral("Dreieck in der Grundfläche"));
    CheckBoxPyramidenStumpfDeckDreieck = box("CheckBoxPyramidenStumpfDeckDreieck", QStringLiteral("Dreieck in der Deckfläche"));
    GroupBoxStereometrieAuswahlPyramidenstumpf = zeichenGruppe(
        inhalt, "GroupBoxStereometrieAuswahlPyramidenstumpf",
        {CheckBoxPyramidenStumpfKoerperhoehe, CheckBoxPyramidenStumpfSeitenHoehe,
         CheckBoxPyramidenStumpfGrundDreieck, CheckBoxPyramidenStumpfDeckDreieck});
    // Two face heights are needed because the sides of the rectangle may differ. With h = 12 and a
    // base of 10 by 18, the faces over the sides of 10 have the height 15 (from 12 and 9), those
    // over the sides of 18 have 13 (from 12 and 5).
    CheckBoxRpyramideDreieckS = box("CheckBoxRpyramideDreieckS", QStringLiteral("Dreieck mit Seitenkante s"));
    CheckBoxRpyramideDreieckka = box("CheckBoxRpyramideDreieckka", QStringLiteral("Dreieck mit Höhe ka"));
    CheckBoxRpyramideDreieckKb = box("CheckBoxRpyramideDreieckKb", QStringLiteral("Dreieck mit Höhe kb"));
    GroupBoxStereometrieAuswahlRPyramide = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlRPyramide",
                                                         {CheckBoxRpyramideDreieckS, CheckBoxRpyramideDreieckka,
                                                          CheckBoxRpyramideDreieckKb});
    // One tick stands for a pair here: both diagonals d1 and d2, and likewise both side heights ka
    // and kb below.
    CheckBoxRStumpfDiagonalen = box("CheckBoxRStumpfDiagonalen", QStringLiteral("Diagonalen d1, d2"));
    CheckBoxRStumpfKoerperHoehe = box("CheckBoxRStumpfKoerperHoehe", QStringLiteral("Körperhöhe h"));
    CheckBoxRStumpfSeitenhoehen = box("CheckBoxRStumpfSeitenhoehen", QStringLiteral("Seitenhöhen ka, kb"));
    GroupBoxStereometrieAuswahlRStumpf = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlRStumpf",
                                                       {CheckBoxRStumpfDiagonalen, CheckBoxRStumpfKoerperHoehe,
                                                        CheckBoxRStumpfSeitenhoehen});
    CheckBoxZylinderhoehe = box("CheckBoxZylinderhoehe", QStringLiteral("Höhe h (M1M2)"));
    CheckBoxZylinderRadius = box("CheckBoxZylinderRadius", QStringLiteral("Radien r (M1K1)"));
    GroupBoxStereometrieAuswahlZylinder = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlZylinder",
                                                        {CheckBoxZylinderhoehe, CheckBoxZylinderRadius});
    // The three options are the sides of one right-angled triangle with the corners M, K and S: h
    // = 4 and r = 3 give s = 5.
    CheckBoxKegelhoehe = box("CheckBoxKegelhoehe", QStringLiteral("Höhe h (MS)"));
    CheckBoxKegelRadius = box("CheckBoxKegelRadius", QStringLiteral("Radius r (MK)"));
    CheckBoxKegelkante = box("CheckBoxKegelkante", QStringLiteral("Seitenkante s (KS)"));
    GroupBoxStereometrieAuswahlKegel = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlKegel",
                                                     {CheckBoxKegelhoehe, CheckBoxKegelRadius, CheckBoxKegelkante});
    // The slant edge depends on the difference of the two radii: h = 4, r1 = 5 and r2 = 2 give s =
    // 5, from 4 and 3.
    CheckBoxKegelStumpfKoerperhoehe = box("CheckBoxKegelStumpfKoerperhoehe", QStringLiteral("Körperhöhe h (M1M2)"));
    CheckBoxKegelstumpfSeitenkante = box("CheckBoxKegelstumpfSeitenkante", QStringLiteral("Seitenkante s (K1K2)"));
    CheckBoxKegelstumpfGrundradius = box("CheckBoxKegelstumpfGrundradius", QStringLiteral("Grundkreisradius r1 (M1K1)"));
    CheckBoxKegelstumpfDeckradius = box("CheckBoxKegelstumpfDeckradius", QStringLiteral("Deckkreisradius r2 (M2K2)"));
    GroupBoxStereometrieAuswahlKegelstumpf = zeichenGruppe(
        inhalt, "GroupBoxStereometrieAuswahlKegelstumpf",
        {CheckBoxKegelStumpfKoerperhoehe, CheckBoxKegelstumpfSeitenkante, CheckBoxKegelstumpfGrundradius,
         CheckBoxKegelstumpfDeckradius});
    CheckBoxKugelRadius = box("CheckBoxKugelRadius", QStringLiteral("Radius r"));
    GroupBoxStereometrieAuswahlKugel = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlKugel", {CheckBoxKugelRadius});
    // The radius r belongs to the whole sphere, r1 to the circle where the segment is cut off. A
    // sphere with r = 5 and a segment of height h = 2 have r1 = 4, since r1² = h(2r - h) = 16.
    CheckBoxSegmentKugelradius = box("CheckBoxSegmentKugelradius", QStringLiteral("Kugelradius r (MK)"));
    CheckBoxSegmentradius = box("CheckBoxSegmentradius", QStringLiteral("Radius r1 (HK,HL)"));
    CheckBoxSegmentHoehe = box("CheckBoxSegmentHoehe", QStringLiteral("Höhe h (HN)"));
    CheckBoxSegmentWinkel = box("CheckBoxSegmentWinkel", QStringLiteral("Mittelpunktswinkel gamma"));
    GroupBoxStereometrieAuswahlSegment = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlSegment",
                                                       {CheckBoxSegmentKugelradius, CheckBoxSegmentradius,
                                                        CheckBoxSegmentHoehe, CheckBoxSegmentWinkel});
    CheckBoxSektorKugelradius = box("CheckBoxSektorKugelradius", QStringLiteral("Kugelradius r (MK)"));
    CheckBoxSektorradius = box("CheckBoxSektorradius", QStringLiteral("Radius r1 (HK)"));
    CheckBoxSektorHoehe = box("CheckBoxSektorHoehe", QStringLiteral("Höhe h (HN)"));
    CheckBoxSektorWinkel = box("CheckBoxSektorWinkel", QStringLiteral("Mittelpunktswinkel gamma"));
    GroupBoxStereometrieAuswahlSektor = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlSektor",
                                                      {CheckBoxSektorKugelradius, CheckBoxSektorradius,
                                                       CheckBoxSektorHoehe, CheckBoxSektorWinkel});
    // The point letters are not used as in segment and sector: there r1 ends at K (HK), here HK is
    // the top radius r2 and the base radius r1 is NL. Keep this in mind when copying captions
    // between these groups.
    CheckBoxZoneKugelradius = box("CheckBoxZoneKugelradius", QStringLiteral("Kugelradius r (MK)"));
    CheckBoxZoneGrundradius = box("CheckBoxZoneGrundradius", QStringLiteral("Grundkreisradius r1 (NL)"));
    CheckBoxZoneHoehe = box("CheckBoxZoneHoehe", QStringLiteral("Höhe h (HN)"));
    CheckBoxZoneDeckradius = box("CheckBoxZoneDeckradius", QStringLiteral("Deckkreisradius r2 (HK)"));
    GroupBoxStereometrieAuswahlZone = zeichenGruppe(inhalt, "GroupBoxStereometrieAuswahlZone",
                                                    {CheckBoxZoneKugelradius, CheckBoxZoneGrundradius,
                                                     CheckBoxZoneHoehe, CheckBoxZoneDeckradius});
    // The three spheres share their centre but differ in what they meet: the outer one passes
    // through the corners, the inner one touches the faces, the third touches the edges. For a
    // cube of edge 2 the radii are √3, 1 and √2.
    CheckBoxPlatonAussenKugel = box("CheckBoxPlatonAussenKugel", QStringLiteral("Außenkugel"));
    CheckBoxPlatonInnenKugel = box("CheckBoxPlatonInnenKugel", QStringLiteral("Innenkugel"));
    CheckBoxPlatonKantenkugel = box("CheckBoxPlatonKantenkugel", QStringLiteral("Kantenkugel"));
    CheckBoxPlatonBerechnungsLinien = box("CheckBoxPlatonBerechnungsLinien", QStringLiteral("Berechnungslinien"));
    CheckBoxPlatonEckpunktBezeichnungen = box("CheckBoxPlatonEckpunktBezeichnungen", QStringLiteral("Eckpunkte mit Namen"));
    CheckBoxPlatonSymmetrieEbene = box("CheckBoxPlatonSymmetrieEbene", QStringLiteral("Eine Symmetrieebene"));
    GroupBoxStereometrieAuswahlPlaton = zeichenGruppe(
        inhalt, "GroupBoxStereometrieAuswahlPlaton",
        {CheckBoxPlatonAussenKugel, CheckBoxPlatonInnenKugel, CheckBoxPlatonKantenkugel,
         CheckBoxPlatonBerechnungsLinien, CheckBoxPlatonEckpunktBezeichnungen, CheckBoxPlatonSymmetrieEbene});

    // This group chooses which solid is computed, not what is added to the drawing, so it is
    // separate from the option group above and built by hand from radio buttons.
    GroupBoxStereometriePlatonTyp = benannt(
        new QGroupBox(QStringLiteral("Platonischer Körper"), inhalt), "GroupBoxStereometriePlatonTyp");
    {
        auto* spalte = new QVBoxLayout(GroupBoxStereometriePlatonTyp);
        // Qt makes radio buttons with the same parent exclude each other, so creating each one as
        // a child of this group is what ensures that at most one kind is checked. No QButtonGroup
        // is needed.
        auto radio = [this, spalte](const char* name, const QString& text) {
            auto* r = benannt(new QRadioButton(text, GroupBoxStereometriePlatonTyp), name);
            spalte->addWidget(r);
            return r;
        };
        RadioButtonStTetraeder = radio("RadioButtonStTetraeder", QStringLiteral("Tetraeder"));
        RadioButtonStHexaeder = radio("RadioButtonStHexaeder", QStringLiteral("Hexaeder"));
        RadioButtonStOktaeder = radio("RadioButtonStOktaeder", QStringLiteral("Oktaeder"));
        RadioButtonStDodekaeder = radio("RadioButtonStDodekaeder", QStringLiteral("Dodekaeder"));
        RadioButtonStIkosader = radio("RadioButtonStIkosader", QStringLiteral("Ikosaeder"));
        // Agrees with platonArt, which answers icosahedron when none of the first four is checked.
        // Without this line the tab would show no choice while that kind would be used.
        RadioButtonStIkosader->setChecked(true);
    }
    // The list order is the order from left to right. Hidden widgets take no room in a Qt layout,
    // so the group of the chosen solid moves to the left edge wherever it stands in the list. A
    // new solid's group has to be added here and also to what koerperSteuerelementeVerstecken
    // hides.
    for (QGroupBox* g : {GroupBoxStereometrieAuswahlWuerfel, GroupBoxStereometrieAuswahlQuader,
                         GroupBoxStereometrieAuswahlPrisma, GroupBoxStereometrieAuswahlPyramide,
                         GroupBoxStereometrieAuswahlPyramidenstumpf, GroupBoxStereometrieAuswahlRPyramide,
                         GroupBoxStereometrieAuswahlRStumpf, GroupBoxStereometrieAuswahlZylinder,
                         GroupBoxStereometrieAuswahlKegel, GroupBoxStereometrieAuswahlKegelstumpf,
                         GroupBoxStereometrieAuswahlKugel, GroupBoxStereometrieAuswahlSegment,
                         GroupBoxStereometrieAuswahlSektor, GroupBoxStereometrieAuswahlZone,
                         GroupBoxStereometrieAuswahlPlaton, GroupBoxStereometriePlatonTyp})
        optionen->addWidget(g, 0, Qt::AlignTop);
    // Takes the spare width, so the visible groups stay together on the left instead of spreading
    // over the row.
    optionen->addStretch(1);

    // Output: the quantities, the second solution and the worked solution.
    GroupBoxStereometrieAusgabe = benannt(
        new QGroupBox(QStringLiteral("Ausgabe Stereometriegrößen"), inhalt), "GroupBoxStereometrieAusgabe");
    {
        auto* reihe = new QHBoxLayout(GroupBoxStereometrieAusgabe);
        auto* gitterSpalte = new QVBoxLayout;
        // The grids keep their width, and the column with the worked solution, added with stretch
        // 1, gets the rest of the group.
        reihe->addLayout(gitterSpalte, 0);
        StringGridStereometrieAusgabe = gitter(GroupBoxStereometrieAusgabe, "StringGridStereometrieAusgabe", 16, false);
        gitterSpalte->addWidget(StringGridStereometrieAusgabe);
        auto* zweite = new QHBoxLayout;
        LabelStereometrieAusgabe2 = benannt(new QLabel(QStringLiteral("2. Lösung"), GroupBoxStereometrieAusgabe),
                                            "LabelStereometrieAusgabe2");
        // The button belongs to the second solution and not to the main "Berechne-Zeichne".
        // zweiteLoesungZeigen switches it together with the label and the second grid, so the
        // three should not be shown or hidden one by one.
        BitBtnStereometrieZeichnen2 = benannt(new QPushButton(QStringLiteral("Zeichne"), GroupBoxStereometrieAusgabe),
                                              "BitBtnStereometrieZeichnen2");
        // Hidden until a solid with a second solution has one to draw.
        BitBtnStereometrieZeichnen2->setEnabled(false);
        zweite->addWidget(LabelStereometrieAusgabe2);
        zweite->addWidget(BitBtnStereometrieZeichnen2);
        zweite->addStretch(1);
        gitterSpalte->addLayout(zweite);
        StringGridStereometrieAusgabe2 = gitter(GroupBoxStereometrieAusgabe, "StringGridStereometrieAusgabe2", 9, false);
        gitterSpalte->addWidget(StringGridStereometrieAusgabe2, 1);
        // When the second grid is hidden, it no longer counts in the layout, and this expanding
        // spacer can take up the free height below the first grid.
        gitterSpalte->addStretch(0);

        auto* rechts = new QVBoxLayout;
        reihe->addLayout(rechts, 1);
        LabelStereometreiAusgabeWeg = benannt(new QLabel(QStringLiteral("Ausgabe Lösungsweg"), GroupBoxStereometrieAusgabe),
                                              "LabelStereometreiAusgabeWeg");
        rechts->addWidget(LabelStereometreiAusgabeWeg);
        // loesungswegZeigen fills this memo and objekteStereometrieLoeschen empties it; the copy
        // and print buttons below work on the same text.
        MemoStereometrieLoesungsweg = ausgabeMemo(GroupBoxStereometrieAusgabe, "MemoStereometrieLoesungsweg");
        MemoStereometrieLoesungsweg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        rechts->addWidget(MemoStereometrieLoesungsweg, 1);
        auto* memoKnoepfe = new QHBoxLayout;
        BitBtnMemoStereometriemetrieLoesungswegDrucken = benannt(
            new QPushButton(QStringLiteral("Drucken"), GroupBoxStereometrieAusgabe),
            "BitBtnMemoStereometriemetrieLoesungswegDrucken");
        BitBtnMemoStereometriemetrieLoesungswegKopieren = benannt(
            new QPushButton(QStringLiteral("Kopieren"), GroupBoxStereometrieAusgabe),
            "BitBtnMemoStereometriemetrieLoesungswegKopieren");
        BitBtnMemoStereometriemetrieLoesungswegKopieren->setToolTip(QStringLiteral("In die Zwischenablage kopieren"));
        memoKnoepfe->addWidget(BitBtnMemoStereometriemetrieLoesungswegDrucken);
        memoKnoepfe->addWidget(BitBtnMemoStereometriemetrieLoesungswegKopieren);
        memoKnoepfe->addStretch(1);
        rechts->addLayout(memoKnoepfe);
    }
    zeile->addWidget(GroupBoxStereometrieAusgabe, 1);

    // Nothing is shown until a solid is chosen.
    GroupBoxStereometrieEingabe->setVisible(false);
    // Hiding a group hides its children with it, so the grids, memos and buttons inside need no
    // calls of their own.
    GroupBoxStereometrieAusgabe->setVisible(false);
    // Must stay at the end, since it works on controls that are created above. It is needed even
    // for parts of the hidden groups: a child that was not hidden itself reappears with its
    // parent, so showing the output group would otherwise bring up the second solution, and
    // showing the input group the side count.
    koerperSteuerelementeVerstecken();
}
