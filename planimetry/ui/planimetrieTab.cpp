/*
 * Runs the planimetry page: it shows the groups, grids and hints for the chosen figure, and gives
 * access to check boxes, vertex count and output fields. aktivierenplanimetrie first hides and
 * clears everything through tabsheetPlanimetrieAktivieren, then fills the grids and shows what
 * TPlanimetrieMethoden::aktivierenplanimetrie lists for the figure. The calculation side sees the
 * grids through TStringGridGitter adapters, which are tied to the widgets anew when they are
 * requested. Results are appended to the output memo until objekteplanimetrieLoeschen empties it.
 */
#include "planimetry/ui/planimetrieTab.h"

#include "core/ui/loesungsWeg.h"
#include "plane/ui/zweiDFormular.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

namespace {

// fromStdString reads the bytes as UTF-8, which is also what toStdString in cells() produces, so
// umlauts survive the way through the grid and back.
QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// ---- TStringGridGitter ----

int TStringGridGitter::rowCount() const
{
    // Without a grid the adapter acts like an empty one: no rows, empty cells, and writes are
    // dropped.
    return grid ? grid->rowCount() : 0;
}

void TStringGridGitter::setRowCount(int n)
{
    if (grid)
        grid->setRowCount(n);
}

std::string TStringGridGitter::cells(int col, int row) const
{
    return grid ? grid->cells(col, row).toStdString() : std::string();
}

void TStringGridGitter::setCells(int col, int row, const std::string& text)
{
    if (grid)
        grid->setCells(col, row, qText(text));
}

// ---- TPlanimetrieTab ----

TPlanimetrieTab::TPlanimetrieTab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetPlanimetrie", "LabelPlanimetrieMenue", parent), umgebung(umgebung)
{
    bildOrdner = QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void TPlanimetrieTab::inhaltErstellen()
{
    aufbauen();
    anschliessen();
}

TPlanimetrieTab::~TPlanimetrieTab() = default;

void TPlanimetrieTab::zeichenblattSetzen(TForm2D* blatt)
{
    zeichenblatt = blatt;
}

// Ties the adapters to the current widgets on each call, because the widgets are built later than
// the tab itself. An entry of the set is filled only if its grid exists. The set points at the
// tab's own adapters, so it must not outlive the tab.
TPlanimetrieGitterSatz TPlanimetrieTab::gitterSatz()
{
    dreiecksGitter.grid = stringgridDreiecksEingabe;
    vierecksGitter.grid = StringGridVierecksEingabe;
    nEcksGitter.grid = StringGridNEcksEingabe;
    kreisEllipseGitter.grid = StringGridKreisEllipseEingabe;
    ausgabeGitterAdapter.grid = StringGridplanimetrieAusgabe;
    TPlanimetrieGitterSatz satz;
    if (stringgridDreiecksEingabe)
        satz.dreiecksEingabe = &dreiecksGitter;
    if (StringGridVierecksEingabe)
        satz.vierecksEingabe = &vierecksGitter;
    if (StringGridNEcksEingabe)
        satz.nEcksEingabe = &nEcksGitter;
    if (StringGridKreisEllipseEingabe)
        satz.kreisEllipseEingabe = &kreisEllipseGitter;
    if (StringGridplanimetrieAusgabe)
        satz.ausgabe = &ausgabeGitterAdapter;
    return satz;
}

// Returns a usable adapter even if the output grid does not exist; it then reports 0 rows and
// ignores writes.
TPlanimetrieGitter& TPlanimetrieTab::ausgabeGitter()
{
    ausgabeGitterAdapter.grid = StringGridplanimetrieAusgabe;
    return ausgabeGitterAdapter;
}

// Finds a group by its Qt object name, since the figure's layout names its groups as text. A name
// outside this list gives nullptr, and aktivierenplanimetrie then skips it; a new group has to be
// entered here to be shown.
QGroupBox* TPlanimetrieTab::gruppeNamens(const std::string& name) const
{
    for (QGroupBox* g : {GroupBoxDreiecksEingabe, GroupBoxVierecksEingabe, GroupBoxnEcksEingabe,
                         GroupBoxKreisEllipseEingabe, GroupBoxKreisZeichnen, GroupBoxKreisRingZeichnen,
                         GroupBoxKreissektorZeichnen, GroupBoxKreissegmentZeichnen,
                         GroupBoxKreisZoneZeichnen, GroupBoxEllipseZeichnen, GroupBoxPlanimetrieAusgabe})
        if (g && g->objectName().toStdString() == name)
            return g;
    return nullptr;
}

// The circle, its parts and the ellipse share one grid, so its content belongs to the figure
// activated last. The switch has no default, which lets a compiler warn about a new figure; the
// last return covers values outside the enumeration.
TStringGrid* TPlanimetrieTab::eingabeGitterVon(TBerechnungPlanimetrie figur) const
{
    using B = TBerechnungPlanimetrie;
    switch (figur) {
    case B::berechneDreiecksGroessen: return stringgridDreiecksEingabe;
    case B::berechneVierecksGroessen: return StringGridVierecksEingabe;
    case B::berechneNEcksGroessen: return StringGridNEcksEingabe;
    case B::berechneKreisGroessen:
    case B::berechneKreisringGroessen:
    case B::berechneKreisSektorGroessen:
    case B::berechneKreisSegmentGroessen:
    case B::berechneKreisZonenGroessen:
    case B::berechneEllipsenGroessen: return StringGridKreisEllipseEingabe;
    case B::keineBerechnungPlanimetrie: return nullptr;
    }
    return nullptr;
}

// Falls back to the square as long as no quadrilateral object exists, so that the grid setup has a
// kind to work with.
TVierecksArt TPlanimetrieTab::vierecksArt() const
{
    return figurenObjekte.viereck ? figurenObjekte.viereck->vierecksArt : TVierecksArt::quadrat;
}

// inhaltAufbauen has to come first: the clearing at the end uses the groups and memos without
// testing them for null.
void TPlanimetrieTab::tabsheetPlanimetrieAktivieren()
{
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    objekteplanimetrieEntFernenUndLoeschen();
}

// Starts from a page on which all figure groups are hidden, so it only has to switch things on.
// The grids are set up before the groups are shown and before the input grid gets the focus. Hint
// memos are refilled from the figure's layout.
void TPlanimetrieTab::aktivierenplanimetrie(TBerechnungPlanimetrie figur)
{
    tabsheetPlanimetrieAktivieren();
    for (QPushButton* b : {BitBtnPlanimetrieBerechne, BitBtnPlanimetrieZeichne, BitBtnPlanimetrieLoesungsweg})
        b->setEnabled(true);
    GroupBoxPlanimetrieAusgabe->setVisible(true);
    StringGridplanimetrieInit(figur);
    StringGridplanimetrieAusgabe->setVisible(true);
    MemoKreisteileEingabe->clear();

    const TPlanimetrieAnordnung anordnung = TPlanimetrieMethoden::aktivierenplanimetrie(figur);
    for (const std::string& name : anordnung.gezeigteGruppen)
        if (QGroupBox* g = gruppeNamens(name))
            g->setVisible(true);
    // An empty title means no change: the group then keeps the title set for an earlier figure.
    if (!anordnung.kreisEllipseEingabeTitel.empty())
        GroupBoxKreisEllipseEingabe->setTitle(qText(anordnung.kreisEllipseEingabeTitel));
    if (!anordnung.ausgabeTitel.empty())
        GroupBoxPlanimetrieAusgabe->setTitle(qText(anordnung.ausgabeTitel));
    for (const std::string& zeile : anordnung.kreisteileHinweise)
        memoZeileAnhaengen(MemoKreisteileEingabe, qText(zeile));
    memoAnfangZeigen(MemoKreisteileEingabe);
    // The memo is cleared only when there are new hints; otherwise its old text stays, unlike
    // MemoKreisteileEingabe, which is emptied for each figure.
    if (!anordnung.nEckHinweise.empty()) {
        MemoNEcksEingabe->clear();
        for (const std::string& zeile : anordnung.nEckHinweise)
            memoZeileAnhaengen(MemoNEcksEingabe, qText(zeile));
        memoAnfangZeigen(MemoNEcksEingabe);
    }
    if (anordnung.viereckHinweise)
        memoViereckInit();
    if (anordnung.zweiteAusgabeZeigen) {
        LabelplanimetrieAusgabe->setText(qText(anordnung.zweiteAusgabeTitel));
        LabelplanimetrieAusgabe->setVisible(true);
        MemoplanimetrieAusgabe->setVisible(true);
    }
    // keineBerechnungPlanimetrie has no input grid, so the focus stays where it is.
    if (TStringGrid* eingabe = eingabeGitterVon(figur)) {
        eingabe->setCurrentCell(0, 1);
        eingabe->setFocus();
    }
}

// The heights are fitted after the setup, so that they match the row counts it leaves. The kind of
// quadrilateral is passed along for other figures too.
void TPlanimetrieTab::StringGridplanimetrieInit(TBerechnungPlanimetrie figur)
{
    TPlanimetrieMethoden::StringGridplanimetrieInit(figur, gitterSatz(), vierecksArt());
    for (TStringGrid* g : {eingabeGitterVon(figur), StringGridplanimetrieAusgabe})
        if (g)
            g->hoeheAnZeilenAnpassen();
}

// Clearing comes before the test, so without a quadrilateral object the memo ends up empty instead
// of keeping old hints.
void TPlanimetrieTab::memoViereckInit()
{
    MemoVierecksEingabe->clear();
    if (!figurenObjekte.viereck)
        return;
    for (const std::string& zeile : figurenObjekte.viereck->memoViereckInit())
        memoZeileAnhaengen(MemoVierecksEingabe, qText(zeile));
    memoAnfangZeigen(MemoVierecksEingabe);
}

void TPlanimetrieTab::objekteplanimetrieEntFernenUndLoeschen()
{
    // The element type is spelled out because the list mixes group boxes, a label and a memo, from
    // which no common type could be deduced. A group missing here would stay visible after a
    // change of figure.
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxDreiecksEingabe, GroupBoxVierecksEingabe, GroupBoxnEcksEingabe,
             GroupBoxKreisEllipseEingabe, GroupBoxPlanimetrieAusgabe, LabelplanimetrieAusgabe,
             MemoplanimetrieAusgabe, GroupBoxKreisZeichnen, GroupBoxEllipseZeichnen,
             GroupBoxKreisRingZeichnen, GroupBoxKreissektorZeichnen, GroupBoxKreissegmentZeichnen,
             GroupBoxKreisZoneZeichnen})
        w->setVisible(false);
    objekteplanimetrieLoeschen();
}

// Removes results only: the output grid, both result memos and the rule lists. Input grids, check
// boxes and visibility stay as they are, so the entered values remain.
void TPlanimetrieTab::objekteplanimetrieLoeschen()
{
    TPlanimetrieMethoden::objekteplanimetrieLoeschen(ausgabeGitter());
    MemoplanimetrieAusgabe->clear();
    MemoPlanimetrieLoesungsweg->clear();
    umgebung.alleRegelListenLoeschen();
}

TDreieckZeichenAuswahl TPlanimetrieTab::dreieckZeichenAuswahl() const
{
    // A check box that does not exist counts as not ticked.
    const auto an = [](const QCheckBox* c) { return c && c->isChecked(); };
    TDreieckZeichenAuswahl auswahl;
    auswahl.umkreis = an(CheckBoxDreieckUmkreis);
    auswahl.inkreis = an(CheckBoxDreieckInkreis);
    auswahl.mittelsenkrechte = an(CheckBoxDreieckMittelsenkrechte);
    auswahl.seitenhalbierende = an(CheckBoxDreieckSeitenhalbierende);
    auswahl.winkelhalbierende = an(CheckBoxDreieckWinkelhalbierende);
    auswahl.hoehen = an(CheckBoxDreieckHoehen);
    auswahl.schwerpunkt = an(CheckBoxDreieckSchwerpunkt);
    return auswahl;
}

TViereckZeichenAuswahl TPlanimetrieTab::viereckZeichenAuswahl() const
{
    const auto an = [](const QCheckBox* c) { return c && c->isChecked(); };
    TViereckZeichenAuswahl auswahl;
    auswahl.umkreis = an(CheckBoxViereckUmkreis);
    auswahl.inkreis = an(CheckBoxViereckInkreis);
    auswahl.diagonalen = an(CheckBoxViereckDiagonalen);
    auswahl.hoehen = an(CheckBoxViereckHoehen);
    return auswahl;
}

TNEckZeichenAuswahl TPlanimetrieTab::nEckZeichenAuswahl() const
{
    const auto an = [](const QCheckBox* c) { return c && c->isChecked(); };
    // The values are assigned by position, so their order must follow the fields of
    // TNEckZeichenAuswahl. All are bool, so two swapped entries would compile and draw the wrong
    // part.
    return {an(CheckBoxNEckUmkreis), an(CheckBoxNEckInkreis), an(CheckBoxNEckDiagonale), an(CheckBoxNEckHoehe)};
}

TKreisZeichenAuswahl TPlanimetrieTab::kreisZeichenAuswahl() const
{
    const auto an = [](const QCheckBox* c) { return c && c->isChecked(); };
    // Here too position decides, over 17 fields from kreisRadius to ellipseBrennpunkte. An entry
    // left out at the end would silently stay false, and one left out in the middle would shift
    // those after it.
    return {an(CheckBoxKreisRadius), an(CheckBoxAeussererRadius), an(CheckBoxInnererRadius),
            an(CheckBoxKreisSektorSehne), an(CheckBoxKreissektorhoehe), an(CheckBoxKreissektorh1),
            an(CheckBoxKreissektorKreis), an(CheckBoxKreissegmentRadien), an(CheckBoxKreissegmenthoehe),
            an(CheckBoxKreissegmenth1), an(CheckBoxKreissegmentKreis), an(CheckBoxKreiszonenRadien1),
            an(CheckBoxKreiszonenRadien2), an(CheckBoxKreiszonenHoehe), an(CheckBoxKreiszonenKreis),
            an(CheckBoxEllipseHalbAchsen), an(CheckBoxEllipseBrennpunkte)};
}

int TPlanimetrieTab::eckenAnzahl() const
{
    // 0 stands for a missing spin box, as no polygon has 0 vertices.
    return SpinEditEckenAnz ? SpinEditEckenAnz->value() : 0;
}

// Changes the title and visibility only; the memo's text comes from ausgabeMemoAnfuegen.
void TPlanimetrieTab::zweiteAusgabeZeigen(const std::string& titel)
{
    LabelplanimetrieAusgabe->setText(qText(titel));
    LabelplanimetrieAusgabe->setVisible(true);
    MemoplanimetrieAusgabe->setVisible(true);
}

// Adds to the text already there, so several calls build up one output. The jump to the start
// comes after the last line, so that a long output is read from its top.
void TPlanimetrieTab::ausgabeMemoAnfuegen(const std::vector<std::string>& zeilen)
{
    for (const std::string& zeile : zeilen)
        memoZeileAnhaengen(MemoplanimetrieAusgabe, qText(zeile));
    memoAnfangZeigen(MemoplanimetrieAusgabe);
}

// Writes into the memo that objekteplanimetrieLoeschen empties together with the rule lists.
void TPlanimetrieTab::loesungswegZeigen(TListe& regelListe)
{
    loesungsWegAusgabe(MemoPlanimetrieLoesungsweg, regelListe);
}
