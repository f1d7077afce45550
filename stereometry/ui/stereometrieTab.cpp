/*
 * Joins the controls of the stereometry tab to calculators that know no Qt. Choosing a solid hides
 * the controls of the previous one, clears the results, and then shows titles, options, hints and
 * rows taken from TStereometrieMethoden. The member berechnungStereometrie holds the choice and
 * steers the arrangement, the legend and the side count. Grids reach the calculators through small
 * adapters, whose pointers are set before use. Typed input is kept by row number in eingabeWerte
 * and so survives a change of solid.
 */
#include "stereometry/ui/stereometrieTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/memoZeilen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <iterator>

namespace {

// fromStdString reads UTF-8, so the umlauts and degree signs of the captions must be stored in
// that encoding.
QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// ---- TStereometrieStringGitter ----

int TStereometrieStringGitter::rowCount() const
{
    return grid ? grid->rowCount() : 0;
}

// The adapter tolerates a missing grid: writing does nothing, reading gives 0 rows or an empty
// text.
void TStereometrieStringGitter::setRowCount(int n)
{
    if (grid)
        grid->setRowCount(n);
}

std::string TStereometrieStringGitter::cells(int col, int row) const
{
    return grid ? grid->cells(col, row).toStdString() : std::string();
}

void TStereometrieStringGitter::setCells(int col, int row, const std::string& text)
{
    if (grid)
        grid->setCells(col, row, qText(text));
}

// ---- TStereometrieTab ----

TStereometrieTab::TStereometrieTab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetStereometrie", "LabelStereometrieMenue", parent), umgebung(umgebung)
{
}

void TStereometrieTab::inhaltErstellen()
{
    aufbauen();
    anschliessen();
}

TStereometrieTab::~TStereometrieTab() = default;

// Segment and sector share one legend. The switch has no default; the last return serves a value
// outside the enumeration.
TLegende3D TStereometrieTab::legende3D() const
{
    using B = TBerechnungStereometrie;
    switch (berechnungStereometrie) {
    case B::berechneWuerfelGroessen: return TLegende3D::wuerfel;
    case B::berechneQuaderGroessen: return TLegende3D::quader;
    case B::berechnePrismenGroessen: return TLegende3D::prisma;
    case B::berechnePyramidenGroessen: return TLegende3D::pyramide;
    case B::berechneRPyramidenGroessen: return TLegende3D::rPyramide;
    case B::berechnePyramidenStumpfGroessen: return TLegende3D::pyramidenStumpf;
    case B::berechneRStumpfGroessen: return TLegende3D::rStumpf;
    case B::berechneZylinderGroessen: return TLegende3D::zylinder;
    case B::berechneKegelGroessen: return TLegende3D::kegel;
    case B::berechneKegelstumpfGroessen: return TLegende3D::kegelStumpf;
    case B::berechneKugelGroessen: return TLegende3D::kugel;
    case B::berechneKugelsegmentGroessen:
    case B::berechneKugelSektorGroessen: return TLegende3D::segmentSektor;
    case B::berechneKugelZonenGroessen: return TLegende3D::zone;
    case B::berechnePlatonGroessen: return TLegende3D::platonischerKoerper;
    case B::keineBerechnungStereometrie: return TLegende3D::keine;
    }
    return TLegende3D::keine;
}

// The pointer is renewed at each call. The reference returned belongs to the tab and must not
// outlive it.
TStereometrieGitter& TStereometrieTab::eingabeGitter()
{
    eingabeAdapter.grid = StringGridStereometrieEingabe;
    return eingabeAdapter;
}

TStereometrieGitter& TStereometrieTab::ausgabeGitter()
{
    ausgabeAdapter.grid = StringGridStereometrieAusgabe;
    return ausgabeAdapter;
}

TStereometrieGitter& TStereometrieTab::ausgabe2Gitter()
{
    ausgabe2Adapter.grid = StringGridStereometrieAusgabe2;
    return ausgabe2Adapter;
}

// Grid, label and drawing button of the second solution change together, so the button cannot be
// used without a visible solution.
void TStereometrieTab::zweiteLoesungZeigen(bool zeigen)
{
    for (QWidget* w : std::initializer_list<QWidget*>{StringGridStereometrieAusgabe2, LabelStereometrieAusgabe2,
                                                      BitBtnStereometrieZeichnen2})
        w->setVisible(zeigen);
    BitBtnStereometrieZeichnen2->setEnabled(zeigen);
}

int TStereometrieTab::anzahlSeiten() const
{
    return SpinEditStereometrieAnzSeiten->value();
}

TWuerfelZeichenAuswahl TStereometrieTab::wuerfelZeichenAuswahl() const
{
    return {CheckBoxWuerfelDiagonale->isChecked(), CheckBoxWuerfelRaumDiagonale->isChecked()};
}

// The position in the array is cast to TPlatonArt, so the order of the buttons must follow the
// values of the enumeration. The icosahedron has no entry: it is the answer when none of the four
// is checked.
TPlatonArt TStereometrieTab::platonArt() const
{
    const QRadioButton* arten[] = {RadioButtonStTetraeder, RadioButtonStHexaeder, RadioButtonStOktaeder,
                                   RadioButtonStDodekaeder};
    for (std::size_t i = 0; i < std::size(arten); ++i)
        if (arten[i]->isChecked())
            return static_cast<TPlatonArt>(i);
    return TPlatonArt::plIkosaeder;
}

void TStereometrieTab::loesungswegZeigen(TListe& regelListe)
{
    loesungsWegAusgabe(MemoStereometrieLoesungsweg, regelListe);
}

bool TStereometrieTab::mitSeitenzahl() const
{
    using B = TBerechnungStereometrie;
    return berechnungStereometrie == B::berechnePrismenGroessen ||
           berechnungStereometrie == B::berechnePyramidenGroessen ||
           berechnungStereometrie == B::berechnePyramidenStumpfGroessen;
}

// Searches nested children too. The result is null for an unknown name, which the caller has to
// test.
QGroupBox* TStereometrieTab::auswahlGruppe(const std::string& name) const
{
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->objectName().toStdString() == name)
            return g;
    return nullptr;
}

// ---- Arranging and clearing ----

void TStereometrieTab::tabsheetStereometrieAktivieren()
{
    // Comes first because the later steps use the controls of the tab.
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    objekteStereometrieEntFernenUndLoeschen();
}

// Arranges the tab for the solid in berechnungStereometrie. Everything specific to a solid is
// hidden first and then only the parts named in the arrangement are shown, so nothing of the
// previous solid remains.
void TStereometrieTab::aktivierenStereometrie()
{
    tabsheetStereometrieAktivieren();
    for (QPushButton* b : {BitBtnStereometrieMuster, BitBtnStereometrieBerechne,
                           BitBtnStereometrieZeichne, BitBtnStereometrieLoesungsweg})
        b->setEnabled(true);
    GroupBoxStereometrieEingabe->setVisible(true);
    GroupBoxStereometrieAusgabe->setVisible(true);
    MemoStereometrieEingabe->clear();

    const TStereometrieAnordnung a = TStereometrieMethoden::aktivierenStereometrie(berechnungStereometrie);
    GroupBoxStereometrieEingabe->setTitle(qText(a.eingabeTitel));
    GroupBoxStereometrieAusgabe->setTitle(qText(a.ausgabeTitel));
    if (QGroupBox* g = auswahlGruppe(a.auswahlGruppe))
        g->setVisible(true);
    if (a.platonTyp)
        GroupBoxStereometriePlatonTyp->setVisible(true);
    if (a.anzahlSeiten) {
        SpinEditStereometrieAnzSeiten->setVisible(true);
        LabelStereometrieAnzSeiten->setVisible(true);
        // Must follow the loop that enables the buttons, or it would be undone. With 12 sides
        // drawing stays possible, with 13 only the calculation does.
        if (SpinEditStereometrieAnzSeiten->value() > 12)
            BitBtnStereometrieZeichne->setEnabled(false);
    }
    alleStringGridStereometrieInit();
    for (const std::string& zeile : a.hinweise)
        memoZeileAnhaengen(MemoStereometrieEingabe, qText(zeile));
    // The hints were appended one by one, so the memo is set back to its first line.
    memoAnfangZeigen(MemoStereometrieEingabe);
    // The value cell of the first row (Qt counts row, then column).
    StringGridStereometrieEingabe->setCurrentCell(0, 1);
}

void TStereometrieTab::alleStringGridStereometrieInit()
{
    // The typed values stay in their rows whatever the solid: only the
    // captions change.
    TStringGrid* ein = StringGridStereometrieEingabe;
    // Has to come before the cells are read, so that a value still being typed is not lost.
    ein->bearbeitungUebernehmen();
    // The list grows but is not shortened. A value in row 7 of the pyramid's ten rows is therefore
    // kept while the cube shows five, and returns with the pyramid.
    while (eingabeWerte.size() < ein->rowCount())
        eingabeWerte.push_back(QString());
    for (int r = 0; r < ein->rowCount(); ++r)
        eingabeWerte[r] = ein->cells(1, r);
    ausgabe2Adapter.grid = StringGridStereometrieAusgabe2;
    TStereometrieMethoden::alleStringGridStereometrieInit(berechnungStereometrie, eingabeGitter(),
                                                          ausgabeGitter(), &ausgabe2Adapter);
    // Heights are fitted after the captions, when the row counts are final; the minimum height
    // below is computed from the maximum set here.
    for (TStringGrid* g : {StringGridStereometrieEingabe, StringGridStereometrieAusgabe,
                           StringGridStereometrieAusgabe2})
        g->hoeheAnZeilenAnpassen();
    // The second solution stands below the first output grid: it shows all
    // its rows where the window is tall enough and scrolls where it is not
    // (the rectangular pyramid's sixteen rows do not fit below the first
    // sixteen in a window of the usual height), but never less than
    // zweiteMindestZeilen rows.
    TStringGrid* zweite = StringGridStereometrieAusgabe2;
    constexpr int zweiteMindestZeilen = 5;
    // With sixteen rows the minimum is the full height less eleven rows; with five or fewer it
    // stays as fitted.
    if (zweite->rowCount() > zweiteMindestZeilen)
        zweite->setMinimumHeight(zweite->maximumHeight() -
                                 (zweite->rowCount() - zweiteMindestZeilen) * zweite->rowHeight(0));
    // Rows beyond the remembered ones get an empty text.
    for (int r = 0; r < ein->rowCount(); ++r)
        ein->setCells(1, r, r < eingabeWerte.size() ? eingabeWerte[r] : QString());
}

void TStereometrieTab::objekteStereometrieEntFernenUndLoeschen()
{
    koerperSteuerelementeVerstecken();
    objekteStereometrieLoeschen();
}

// Includes the controls of the second solution, which come back through zweiteLoesungZeigen after
// a successful run.
void TStereometrieTab::koerperSteuerelementeVerstecken()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpinEditStereometrieAnzSeiten, LabelStereometrieAnzSeiten,
             GroupBoxStereometrieAuswahlWuerfel, GroupBoxStereometrieAuswahlQuader,
             GroupBoxStereometrieAuswahlPrisma, GroupBoxStereometrieAuswahlPyramide,
             GroupBoxStereometrieAuswahlPyramidenstumpf, GroupBoxStereometrieAuswahlRPyramide,
             GroupBoxStereometrieAuswahlRStumpf, GroupBoxStereometrieAuswahlZylinder,
             GroupBoxStereometrieAuswahlKegel, GroupBoxStereometrieAuswahlKegelstumpf,
             GroupBoxStereometrieAuswahlKugel, GroupBoxStereometrieAuswahlSegment,
             GroupBoxStereometrieAuswahlSektor, GroupBoxStereometrieAuswahlZone,
             GroupBoxStereometrieAuswahlPlaton, GroupBoxStereometriePlatonTyp,
             StringGridStereometrieAusgabe2, LabelStereometrieAusgabe2, BitBtnStereometrieZeichnen2})
        w->setVisible(false);
}

// Clears the results and the solution steps but not the input grid, so the typed values are still
// there for the next solid to take over.
void TStereometrieTab::objekteStereometrieLoeschen()
{
    ausgabe2Adapter.grid = StringGridStereometrieAusgabe2;
    TStereometrieMethoden::objekteStereometrieLoeschen(ausgabeGitter(), &ausgabe2Adapter);
    MemoStereometrieLoesungsweg->clear();
    umgebung.alleRegelListenLoeschen();
}
