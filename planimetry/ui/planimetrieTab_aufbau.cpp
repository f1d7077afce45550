// The layout of the planimetry tab: one input group per kind of figure
// (only the chosen figure's group is shown), the drawing options of each
// figure, the explanation picture, and the output group with all computed
// quantities, the second solution or special cases, and the worked solution.

#include "planimetry/ui/planimetrieTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using steuerelemente::ankreuzen;
using steuerelemente::benannt;
using steuerelemente::box;
using steuerelemente::gruppe;
using steuerelemente::memo;
using steuerelemente::zeichenGruppe;

namespace {

// The explanation picture: at most as large as its file and shrunk, with its
// proportions kept, where the column has less room, so that showing it never
// makes the window grow. pixmap() stays the picture as loaded.
class TErklaerBildLabel : public QLabel {
public:
    using QLabel::QLabel;

    // QLabel would report the size of its pixmap as its minimum, and the layout would have to
    // widen the window for a large picture. With 0 x 0 the column may squeeze the label as far as
    // it needs, and paintEvent() fits the picture into whatever room is left.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    // Draws the pixmap itself instead of leaving it to QLabel, which would paint it at full size
    // and cut off what does not fit. The scaling happens anew at each repaint and affects the
    // drawn rectangle, not the stored pixmap, so enlarging the window brings back the full
    // sharpness.
    void paintEvent(QPaintEvent* ereignis) override
    {
        const QPixmap bild = pixmap();
        // Without a pixmap, before the first picture or after clear(), there is nothing to scale,
        // and QLabel paints its usual content.
        if (bild.isNull()) {
            QLabel::paintEvent(ereignis);
            return;
        }
        const QRect raum = contentsRect();
        QSize groesse = bild.size();
        // Scales down, not up: a picture smaller than the room keeps its own size. If one side is
        // too long, both shrink by the same factor. A picture of 600 x 400 in a room of 300 x 300
        // becomes 300 x 200, because the width is the tighter limit.
        if (groesse.width() > raum.width() || groesse.height() > raum.height())
            groesse.scale(raum.size(), Qt::KeepAspectRatio);
        // The rectangle is built at the origin because its position does not matter yet;
        // moveCenter() then shifts it to the middle of the room without changing its size.
        QRect ziel(QPoint(0, 0), groesse);
        ziel.moveCenter(raum.center());
        QPainter maler(this);
        // Smooth filtering matters when the picture is drawn smaller than it is; without it thin
        // lines and lettering would come out ragged.
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawPixmap(ziel, bild);
    }
};

// A grid of labels (column 0) and values (column 1), with no head row.
TStringGrid* gitter(QWidget* parent, const char* name, int zeilen, bool eingabe)
{
    // The parent given here owns the grid, so nobody has to delete it. The name becomes the
    // objectName, which by the tab's convention equals the member's name; a renamed member needs
    // its string changed too.
    auto* g = benannt(new TStringGrid(parent), name);
    g->setColCount(2);
    g->setRowCount(zeilen);
    // With no fixed row, row 0 already holds a quantity. Code that walks the values therefore has
    // to start at 0, as werteLoeschen() does in the handlers.
    g->setFixedRows(0);
    g->setFixedCols(1);
    g->setColumnWidth(0, 190);
    g->verticalHeader()->setDefaultSectionSize(21);
    // Comes after the row count and the row height are set, since both determine how tall the rows
    // are together. Whoever changes the number of rows later has to fit the height again.
    g->hoeheAnZeilenAnpassen();
    // The value column takes what the label column leaves: in a grid 340 wide with labels of 190,
    // that is at most 150 for the values.
    g->horizontalHeader()->setStretchLastSection(true);
    // Blocks typing into an output grid. The edit triggers concern the user alone, so the program
    // can still write results into the cells.
    if (!eingabe)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

// Creates the controls and stores them in the tab's members, which are null before. It has to run
// before anschliessen() and before a figure is arranged, because both use these pointers without
// testing them. The grids get their labels later, when a figure is chosen; the row counts given
// here are starting values.
void TPlanimetrieTab::aufbauen()
{
    LabelPlanimetrieMenue = aufgabenLabel();
    BitBtnPlanimetrieBerechne = tabKnopf("BitBtnPlanimetrieBerechne", QStringLiteral("Berechne"));
    BitBtnPlanimetrieZeichne = tabKnopf("BitBtnPlanimetrieZeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnPlanimetrieLoesungsweg = tabKnopf("BitBtnPlanimetrieLoesungsweg", QStringLiteral("Lösungsweg"));

    // The local variable has the same name as the method, so the call needs "this->"; a plain
    // inhalt() would refer to the variable being declared.
    QWidget* inhalt = this->inhalt();
    auto* zeile = new QHBoxLayout(inhalt);
    zeile->setContentsMargins(0, 0, 0, 0);

    // Left: the input groups, the drawing options and the picture.
    auto* links = new QVBoxLayout;
    // Stretch 0 here against 1 for the output group at the end: when the window gets wider, the
    // additional width goes to the outputs and the input column keeps its natural width.
    zeile->addLayout(links, 0);
    const QString loeschen = QStringLiteral("Löschen");

    // Triangle: the grid, beside it the hint, "Löschen" and the drawing
    // options.
    GroupBoxDreiecksEingabe = gruppe(inhalt, "GroupBoxDreiecksEingabe", QStringLiteral("Eingabe Dreiecksgrößen"));
    {
        auto* reihe = new QHBoxLayout(GroupBoxDreiecksEingabe);
        stringgridDreiecksEingabe = gitter(GroupBoxDreiecksEingabe, "stringgridDreiecksEingabe", 19, true);
        // A fixed width keeps the hint and the drawing options beside the grid at the same place,
        // however wide the window is. The output grid uses the same 340, so the triangle's input
        // and output columns match.
        stringgridDreiecksEingabe->setFixedWidth(340);
        // Aligned to the top, the grid keeps the height fitted to its rows; without an alignment
        // the layout would be free to stretch or centre it in a taller group.
        reihe->addWidget(stringgridDreiecksEingabe, 0, Qt::AlignTop);
        auto* spalte = new QVBoxLayout;
        reihe->addLayout(spalte);
        auto* hinweis = new QLabel(QStringLiteral("Drei Größen eingeben: Zahlen mit Dezimalkomma "
                                                  "oder Terme wie 2*sqrt(3)"),
                                   GroupBoxDreiecksEingabe);
        // Wrapping and the width limit belong together: the long hint folds into several lines
        // instead of pushing the column, and with it the whole left side, wider.
        hinweis->setWordWrap(true);
        hinweis->setMaximumWidth(170);
        spalte->addWidget(hinweis);
        BitBtnDreiecksEingabenLoeschen = benannt(new QPushButton(loeschen, GroupBoxDreiecksEingabe), "BitBtnDreiecksEingabenLoeschen");
        spalte->addWidget(BitBtnDreiecksEingabenLoeschen, 0, Qt::AlignLeft);
        // The boxes are made without naming a parent or a place; zeichenGruppe() below receives
        // them as a list, and the order of that list is the one to change when the options are to
        // be arranged differently.
        CheckBoxDreieckUmkreis = box("CheckBoxDreieckUmkreis", QStringLiteral("Umkreis"));
        CheckBoxDreieckInkreis = box("CheckBoxDreieckInkreis", QStringLiteral("Inkreis"));
        CheckBoxDreieckMittelsenkrechte = box("CheckBoxDreieckMittelsenkrechte", QStringLiteral("Mittelsenkrechte"));
        CheckBoxDreieckSeitenhalbierende = box("CheckBoxDreieckSeitenhalbierende", QStringLiteral("Seitenhalbierende"));
        CheckBoxDreieckWinkelhalbierende = box("CheckBoxDreieckWinkelhalbierende", QStringLiteral("Winkelhalbierende"));
        CheckBoxDreieckHoehen = box("CheckBoxDreieckHoehen", QStringLiteral("Höhenlinien"));
        CheckBoxDreieckSchwerpunkt = box("CheckBoxDreieckSchwerpunkt", QStringLiteral("Schwerpunkt"));
        GroupBoxDreieckZeichnen = zeichenGruppe(GroupBoxDreiecksEingabe, "GroupBoxDreieckZeichnen",
                                                {CheckBoxDreieckUmkreis, CheckBoxDreieckInkreis,
                                                 CheckBoxDreieckMittelsenkrechte, CheckBoxDreieckSeitenhalbierende,
                                                 CheckBoxDreieckWinkelhalbierende, CheckBoxDreieckHoehen,
                                                 CheckBoxDreieckSchwerpunkt});
        spalte->addWidget(GroupBoxDreieckZeichnen);
        // The stretch at the end takes the spare height, so that hint, button and options stay
        // together at the top instead of spreading over the group.
        spalte->addStretch(1);
    }
    // Each of the four input groups gets stretch 1, the options and the picture added below get
    // none. A hidden widget takes no room in a layout, so the one visible input group receives the
    // column's spare height.
    links->addWidget(GroupBoxDreiecksEingabe, 1);

    // Quadrilateral.
    GroupBoxVierecksEingabe = gruppe(inhalt, "GroupBoxVierecksEingabe", QStringLiteral("Eingabe Vierecksgrößen"));
    {
        auto* spalte = new QVBoxLayout(GroupBoxVierecksEingabe);
        StringGridVierecksEingabe = gitter(GroupBoxVierecksEingabe, "StringGridVierecksEingabe", 6, true);
        spalte->addWidget(StringGridVierecksEingabe);
        MemoVierecksEingabe = memo(GroupBoxVierecksEingabe, "MemoVierecksEingabe");
        // The memo shows input hints that memoViereckInit() rewrites for each kind, so typing into
        // it is blocked. The height limit below keeps it from pushing the buttons and options
        // down.
        MemoVierecksEingabe->setReadOnly(true);
        MemoVierecksEingabe->setMaximumHeight(90);
        spalte->addWidget(MemoVierecksEingabe);
        BitBtnVierecksEingabenLoeschen = benannt(new QPushButton(loeschen, GroupBoxVierecksEingabe), "BitBtnVierecksEingabenLoeschen");
        spalte->addWidget(BitBtnVierecksEingabenLoeschen, 0, Qt::AlignLeft);
        GroupBoxViereckauswahl = gruppe(GroupBoxVierecksEingabe, "GroupBoxViereckauswahl", QStringLiteral("Viereckauswahl"));
        auto* raster = new QGridLayout(GroupBoxViereckauswahl);
        // The buttons share GroupBoxViereckauswahl as their parent, and Qt makes radio buttons
        // with the same parent exclude each other. A button created under another parent would
        // drop out of this choice.
        auto radio = [&](const char* name, const QString& text) {
            return benannt(new QRadioButton(text, GroupBoxViereckauswahl), name);
        };
        RadioButtonQuadrat = radio("RadioButtonQuadrat", QStringLiteral("Quadrat"));
        RadioButtonRechteck = radio("RadioButtonRechteck", QStringLiteral("Rechteck"));
        RadioButtonRaute = radio("RadioButtonRaute", QStringLiteral("Raute"));
        RadioButtonParallelogramm = radio("RadioButtonParallelogramm", QStringLiteral("Parallelogramm"));
        RadioButtonDrachen = radio("RadioButtonDrachen", QStringLiteral("Drachenviereck (konvex)"));
        RadioButtonTrapez = radio("RadioButtonTrapez", QStringLiteral("Trapez (gleichschenklig)"));
        // Preselects the square so that one kind is chosen from the start. setChecked() does not
        // emit clicked, the signal anschliessen() listens to, so this line runs no handler and
        // passes no kind to the calculator.
        RadioButtonQuadrat->setChecked(true);
        int i = 0;
        for (QRadioButton* r : {RadioButtonQuadrat, RadioButtonRechteck, RadioButtonRaute,
                                RadioButtonParallelogramm, RadioButtonDrachen, RadioButtonTrapez}) {
            // Fills the raster row by row with two buttons each: i = 3, the parallelogram, goes to
            // row 3 / 2 = 1 and column 3 % 2 = 1, and i = 4, the kite, starts row 2 in column 0.
            raster->addWidget(r, i / 2, i % 2);
            ++i;
        }
        spalte->addWidget(GroupBoxViereckauswahl);
        // The last argument sets whether the box starts ticked. Both circles can be offered for
        // each kind because the caption restricts them: a rectangle that is no square has no
        // inscribed circle, and a rhombus that is no square has no circumscribed one.
        CheckBoxViereckUmkreis = box("CheckBoxViereckUmkreis", QStringLiteral("mit Umkreis (falls vorhanden)"), true);
        CheckBoxViereckInkreis = box("CheckBoxViereckInkreis", QStringLiteral("mit Inkreis (falls vorhanden)"), true);
        CheckBoxViereckDiagonalen = box("CheckBoxViereckDiagonalen", QStringLiteral("mit Diagonalen"), true);
        CheckBoxViereckHoehen = box("CheckBoxViereckHoehen", QStringLiteral("mit Höhen"), true);
        GroupBoxViereckZeichnen = zeichenGruppe(GroupBoxVierecksEingabe, "GroupBoxViereckZeichnen",
                                                {CheckBoxViereckUmkreis, CheckBoxViereckInkreis,
                                                 CheckBoxViereckDiagonalen, CheckBoxViereckHoehen});
        spalte->addWidget(GroupBoxViereckZeichnen);
        spalte->addStretch(1);
    }
    links->addWidget(GroupBoxVierecksEingabe, 1);

    // Regular n-gon.
    GroupBoxnEcksEingabe = gruppe(inhalt, "GroupBoxnEcksEingabe", QStringLiteral("Eingabe n-Eck-Größen"));
    {
        auto* spalte = new QVBoxLayout(GroupBoxnEcksEingabe);
        auto* anzahl = new QHBoxLayout;
        LabelEckenAnz = benannt(new QLabel(QStringLiteral("Anzahl n der Ecken (3 bis 10000)"), GroupBoxnEcksEingabe), "LabelEckenAnz");
        SpinEditEckenAnz = benannt(new TSpinEdit(GroupBoxnEcksEingabe), "SpinEditEckenAnz");
        // A polygon needs at least three corners. The limits are set before the value, so the
        // starting value 6 is already inside the range; the label's text names the same limits and
        // has to be changed with them.
        SpinEditEckenAnz->setMinValue(3);
        SpinEditEckenAnz->setMaxValue(10000);
        SpinEditEckenAnz->setValue(6);
        anzahl->addWidget(LabelEckenAnz);
        anzahl->addWidget(SpinEditEckenAnz);
        anzahl->addStretch(1);
        spalte->addLayout(anzahl);
        StringGridNEcksEingabe = gitter(GroupBoxnEcksEingabe, "StringGridNEcksEingabe", 6, true);
        spalte->addWidget(StringGridNEcksEingabe);
        MemoNEcksEingabe = memo(GroupBoxnEcksEingabe, "MemoNEcksEingabe");
        MemoNEcksEingabe->setReadOnly(true);
        MemoNEcksEingabe->setMaximumHeight(120);
        spalte->addWidget(MemoNEcksEingabe);
        BitBtnNEcksEingabeLoeschen = benannt(new QPushButton(loeschen, GroupBoxnEcksEingabe), "BitBtnNEcksEingabeLoeschen");
        spalte->addWidget(BitBtnNEcksEingabeLoeschen, 0, Qt::AlignLeft);
        CheckBoxNEckUmkreis = box("CheckBoxNEckUmkreis", QStringLiteral("mit Umkreis"), true);
        CheckBoxNEckInkreis = box("CheckBoxNEckInkreis", QStringLiteral("mit Inkreis"), true);
        CheckBoxNEckDiagonale = box("CheckBoxNEckDiagonale", QStringLiteral("mit Diagonale/n"), true);
        CheckBoxNEckHoehe = box("CheckBoxNEckHoehe", QStringLiteral("mit Höhe (AZ)"), false);
        // This group has no member of its own. It sits inside the n-gon's input group and appears
        // and disappears with it, so no other place has to show or hide it.
        spalte->addWidget(zeichenGruppe(GroupBoxnEcksEingabe, "GroupBoxNEckZeichnen",
                                        {CheckBoxNEckUmkreis, CheckBoxNEckInkreis, CheckBoxNEckDiagonale,
                                         CheckBoxNEckHoehe}));
        spalte->addStretch(1);
    }
    links->addWidget(GroupBoxnEcksEingabe, 1);

    // Circle, annulus, sector, segment, zone and ellipse.
    GroupBoxKreisEllipseEingabe = gruppe(inhalt, "GroupBoxKreisEllipseEingabe", QStringLiteral("Eingabe Kreisgrößen"));
    {
        auto* spalte = new QVBoxLayout(GroupBoxKreisEllipseEingabe);
        StringGridKreisEllipseEingabe = gitter(GroupBoxKreisEllipseEingabe, "StringGridKreisEllipseEingabe", 7, true);
        spalte->addWidget(StringGridKreisEllipseEingabe);
        MemoKreisteileEingabe = memo(GroupBoxKreisEllipseEingabe, "MemoKreisteileEingabe");
        MemoKreisteileEingabe->setReadOnly(true);
        MemoKreisteileEingabe->setMaximumHeight(90);
        spalte->addWidget(MemoKreisteileEingabe);
        BitBtnKreiseingabeLoeschen = benannt(new QPushButton(loeschen, GroupBoxKreisEllipseEingabe), "BitBtnKreiseingabeLoeschen");
        spalte->addWidget(BitBtnKreiseingabeLoeschen, 0, Qt::AlignLeft);
        spalte->addStretch(1);
    }
    links->addWidget(GroupBoxKreisEllipseEingabe, 1);

    // The options of the circle family start ticked for the lines that belong to the figure
    // itself, and unticked for the additional distance MH and the full circle, which would make
    // the sketch more crowded.
    CheckBoxKreisRadius = box("CheckBoxKreisRadius", QStringLiteral("mit Radius"), true);
    GroupBoxKreisZeichnen = zeichenGruppe(inhalt, "GroupBoxKreisZeichnen", {CheckBoxKreisRadius});
    CheckBoxAeussererRadius = box("CheckBoxAeussererRadius", QStringLiteral("mit äußerem Radius"), true);
    CheckBoxInnererRadius = box("CheckBoxInnererRadius", QStringLiteral("mit innerem Radius"), true);
    GroupBoxKreisRingZeichnen = zeichenGruppe(inhalt, "GroupBoxKreisRingZeichnen",
                                              {CheckBoxAeussererRadius, CheckBoxInnererRadius});
    CheckBoxKreisSektorSehne = box("CheckBoxKreisSektorSehne", QStringLiteral("mit Sehne (AB)"), true);
    CheckBoxKreissektorhoehe = box("CheckBoxKreissektorhoehe", QStringLiteral("mit Höhe (HK)"), true);
    CheckBoxKreissektorh1 = box("CheckBoxKreissektorh1", QStringLiteral("mit Strecke MH"), false);
    CheckBoxKreissektorKreis = box("CheckBoxKreissektorKreis", QStringLiteral("mit Kreis"), false);
    GroupBoxKreissektorZeichnen = zeichenGruppe(inhalt, "GroupBoxKreissektorZeichnen",
                                                {CheckBoxKreisSektorSehne, CheckBoxKreissektorhoehe,
                                                 CheckBoxKreissektorh1, CheckBoxKreissektorKreis});
    CheckBoxKreissegmentRadien = box("CheckBoxKreissegmentRadien", QStringLiteral("mit Radien (MA, MB)"), true);
    CheckBoxKreissegmenthoehe = box("CheckBoxKreissegmenthoehe", QStringLiteral("mit Höhe (HK)"), true);
    CheckBoxKreissegmenth1 = box("CheckBoxKreissegmenth1", QStringLiteral("mit Strecke MH"), false);
    CheckBoxKreissegmentKreis = box("CheckBoxKreissegmentKreis", QStringLiteral("mit Kreis"), false);
    GroupBoxKreissegmentZeichnen = zeichenGruppe(inhalt, "GroupBoxKreissegmentZeichnen",
                                                 {CheckBoxKreissegmentRadien, CheckBoxKreissegmenthoehe,
                                                  CheckBoxKreissegmenth1, CheckBoxKreissegmentKreis});
    CheckBoxKreiszonenRadien1 = box("CheckBoxKreiszonenRadien1", QStringLiteral("mit Radien MB und MC"), true);
    CheckBoxKreiszonenHoehe = box("CheckBoxKreiszonenHoehe", QStringLiteral("mit Höhe (H1H2)"), true);
    CheckBoxKreiszonenRadien2 = box("CheckBoxKreiszonenRadien2", QStringLiteral("mit Radien MA und MD"), true);
    CheckBoxKreiszonenKreis = box("CheckBoxKreiszonenKreis", QStringLiteral("mit Kreis"), false);
    GroupBoxKreisZoneZeichnen = zeichenGruppe(inhalt, "GroupBoxKreisZoneZeichnen",
                                              {CheckBoxKreiszonenRadien1, CheckBoxKreiszonenHoehe,
                                               CheckBoxKreiszonenRadien2, CheckBoxKreiszonenKreis});
    CheckBoxEllipseHalbAchsen = box("CheckBoxEllipseHalbAchsen", QStringLiteral("mit Halbachsen"), true);
    CheckBoxEllipseBrennpunkte = box("CheckBoxEllipseBrennpunkte", QStringLiteral("mit Brennpunkten"), true);
    GroupBoxEllipseZeichnen = zeichenGruppe(inhalt, "GroupBoxEllipseZeichnen",
                                            {CheckBoxEllipseHalbAchsen, CheckBoxEllipseBrennpunkte});
    // Added without stretch, the option groups keep their natural height below the input group.
    // Since hidden ones take no room, the visible one moves up directly under the input, whichever
    // position it has in this list.
    for (QGroupBox* g : {GroupBoxKreisZeichnen, GroupBoxKreisRingZeichnen, GroupBoxKreissektorZeichnen,
                         GroupBoxKreissegmentZeichnen, GroupBoxKreisZoneZeichnen, GroupBoxEllipseZeichnen})
        links->addWidget(g);

    ImagePlanimetrie = benannt(new TErklaerBildLabel(inhalt), "ImagePlanimetrie");
    ImagePlanimetrie->setAlignment(Qt::AlignCenter);
    // Hidden here and not in the loop at the end, because the picture follows its own rule:
    // planimetrieAuswaehlen() shows it when the figure has a picture file and the file could be
    // loaded.
    ImagePlanimetrie->setVisible(false);
    links->addWidget(ImagePlanimetrie);
    // A spacer with stretch 0 gives way to a visible input group, which has stretch 1, so it does
    // not compete for the spare height.
    links->addStretch(0);

    // Right: the outputs.
    GroupBoxPlanimetrieAusgabe = gruppe(inhalt, "GroupBoxPlanimetrieAusgabe", QStringLiteral("Ausgabe"));
    {
        auto* raster = new QHBoxLayout(GroupBoxPlanimetrieAusgabe);
        // The last argument makes this an output grid that the user cannot edit. Its 19 rows are a
        // starting value, since the grid is labelled again and its height refitted for each
        // figure.
        StringGridplanimetrieAusgabe = gitter(GroupBoxPlanimetrieAusgabe, "StringGridplanimetrieAusgabe", 19, false);
        StringGridplanimetrieAusgabe->setFixedWidth(340);
        raster->addWidget(StringGridplanimetrieAusgabe, 0, Qt::AlignTop);
        auto* rechts = new QVBoxLayout;
        raster->addLayout(rechts, 1);
        LabelplanimetrieAusgabe = benannt(new QLabel(QStringLiteral("Ausgabe 2. Lösung"), GroupBoxPlanimetrieAusgabe), "LabelplanimetrieAusgabe");
        rechts->addWidget(LabelplanimetrieAusgabe);
        MemoplanimetrieAusgabe = ausgabeMemo(GroupBoxPlanimetrieAusgabe, "MemoplanimetrieAusgabe");
        // The second solution's lines carry one to three tabs after their
        // labels; a tab stop of half the shortest one-tab label puts the
        // values under each other, in the third tab column.
        const QFontMetrics fm = MemoplanimetrieAusgabe->fontMetrics();
        // Measured in the memo's own font, because the tab stop is a pixel distance and does not
        // follow the font. If the memo gets another font later, the distance has to be worked out
        // again.
        int kuerzeste = fm.horizontalAdvance(QStringLiteral("Halbierende gamma:"));
        for (const char* z : {"Seitenhalbierende a:", "Seitenhalbierende b:", "Seitenhalbierende c:"})
            kuerzeste = std::min(kuerzeste, fm.horizontalAdvance(QString::fromUtf8(z)));
        // Rounded down so that even the shortest label reaches the second stop. At 117 pixels,
        // 58.5 becomes 58: stops lie at 58, 116 and 174, the label ends past 116, and one tab
        // leads to 174. Rounded up to 59, the second stop would be at 118, the tab would already
        // end there, and this value would stand one column too far left.
        MemoplanimetrieAusgabe->setTabStopDistance(std::floor(kuerzeste / 2.0));
        // The two memos share the spare height in the ratio 2 to 3, so 500 spare pixels are split
        // into 200 and 300. When this memo is hidden, the worked solution gets its part as well.
        rechts->addWidget(MemoplanimetrieAusgabe, 2);
        LabelplanimetrieAusgabeWeg = benannt(new QLabel(QStringLiteral("Ausgabe Lösungsweg"), GroupBoxPlanimetrieAusgabe), "LabelplanimetrieAusgabeWeg");
        rechts->addWidget(LabelplanimetrieAusgabeWeg);
        MemoPlanimetrieLoesungsweg = ausgabeMemo(GroupBoxPlanimetrieAusgabe, "MemoPlanimetrieLoesungsweg");
        rechts->addWidget(MemoPlanimetrieLoesungsweg, 3);
        auto* memoKnoepfe = new QHBoxLayout;
        BitBtnMemoplanimetrieLoesungswegDrucken = benannt(new QPushButton(QStringLiteral("Drucken"), GroupBoxPlanimetrieAusgabe), "BitBtnMemoplanimetrieLoesungswegDrucken");
        BitBtnMemoplanimetrieLoesungswegKopieren = benannt(new QPushButton(QStringLiteral("Kopieren"), GroupBoxPlanimetrieAusgabe), "BitBtnMemoplanimetrieLoesungswegKopieren");
        memoKnoepfe->addWidget(BitBtnMemoplanimetrieLoesungswegDrucken);
        memoKnoepfe->addWidget(BitBtnMemoplanimetrieLoesungswegKopieren);
        memoKnoepfe->addStretch(1);
        rechts->addLayout(memoKnoepfe);
    }
    // The only item of the row with a stretch factor above 0, so it absorbs all changes of the
    // window's width.
    zeile->addWidget(GroupBoxPlanimetrieAusgabe, 1);

    // Nothing is shown until a figure is chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxDreiecksEingabe, GroupBoxVierecksEingabe, GroupBoxnEcksEingabe,
             GroupBoxKreisEllipseEingabe, GroupBoxPlanimetrieAusgabe, GroupBoxKreisZeichnen,
             GroupBoxKreisRingZeichnen, GroupBoxKreissektorZeichnen, GroupBoxKreissegmentZeichnen,
             GroupBoxKreisZoneZeichnen, GroupBoxEllipseZeichnen})
        w->setVisible(false);
}
