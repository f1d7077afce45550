// The handlers of the planimetry tab: the items of the menu "Planimetrie",
// the compute, draw and solution buttons, the quadrilateral kinds, the
// "Löschen" buttons of the input grids and the solution memo's buttons.

#include "app/Main.h"

#include "core/Utils.h"
#include "planimetry/dreieckunit.h"
#include "planimetry/kreisUnit.h"
#include "planimetry/neckunit.h"
#include "planimetry/ui/dreieckSkizze.h"
#include "planimetry/ui/planimetrieTab.h"
#include "planimetry/viereckunit.h"
#include "plane/calcUnit2.h"
#include "plane/ui/zweiDFormular.h"
#include "platform/services.h"
#include "platform/ui/stringgrid.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

// The calculator of a figure; nullptr for no figure.
TPlanimetrieMethoden* planimetrieObjekt(TBerechnungPlanimetrie figur)
{
    // The calculators are global pointers read at each call, so the result is the current object
    // and must not be kept across a rebuild. There is no default branch, which lets a compiler
    // warn when a new figure is added to the enumeration but not here.
    switch (figur) {
    case TBerechnungPlanimetrie::berechneDreiecksGroessen: return dreiecksMethoden;
    case TBerechnungPlanimetrie::berechneVierecksGroessen: return vierecksMethoden;
    case TBerechnungPlanimetrie::berechneNEcksGroessen: return nEcksMethoden;
    case TBerechnungPlanimetrie::berechneKreisGroessen: return kreisMethoden;
    case TBerechnungPlanimetrie::berechneKreisringGroessen: return kreisRingMethoden;
    case TBerechnungPlanimetrie::berechneKreisSektorGroessen: return kreisSektorMethoden;
    case TBerechnungPlanimetrie::berechneKreisSegmentGroessen: return kreisSegmentMethoden;
    case TBerechnungPlanimetrie::berechneKreisZonenGroessen: return kreisZonenMethoden;
    case TBerechnungPlanimetrie::berechneEllipsenGroessen: return ellipsenMethoden;
    case TBerechnungPlanimetrie::keineBerechnungPlanimetrie: return nullptr;
    }
    // Reached by a value that matches no case. Without it such a value would run off the end of a
    // function that must return something.
    return nullptr;
}

// Empties column 1 of every row of an input grid.
void werteLoeschen(TStringGrid* grid)
{
    // The column comes first in setCells. Only column 1 is written, so the other columns keep
    // their text, and a grid without rows is left as it is.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setCells(1, row, QString());
}

} // namespace

// Ties the controls of the tab to the handlers below. The pointers must be set before the call,
// and it must run once: connecting a second time would make one click run its handler twice, for
// example compute twice.
void TForm1::planimetrieAnschliessen()
{
    // The signals triggered and clicked carry a checked flag. The handlers take no argument, and
    // Qt drops the surplus one.
    connect(Dreiecksgroessen, &QAction::triggered, this, &TForm1::DreiecksgroessenClick);
    connect(Vierecksgroessen, &QAction::triggered, this, &TForm1::VierecksgroessenClick);
    connect(nEcksgroessen, &QAction::triggered, this, &TForm1::nEcksgroessenClick);
    connect(TrKreis, &QAction::triggered, this, &TForm1::TrKreisClick);
    connect(TrKreisring, &QAction::triggered, this, &TForm1::TrKreisringClick);
    connect(TrKreissektor, &QAction::triggered, this, &TForm1::TrKreissektorClick);
    connect(TrKreissegment, &QAction::triggered, this, &TForm1::TrKreissegmentClick);
    connect(TrKreiszone, &QAction::triggered, this, &TForm1::TrKreiszoneClick);
    connect(TrEllipse, &QAction::triggered, this, &TForm1::TrEllipseClick);

    connect(BitBtnPlanimetrieBerechne, &QPushButton::clicked, this, &TForm1::BitBtnPlanimetrieBerechneClick);
    connect(BitBtnPlanimetrieZeichne, &QPushButton::clicked, this, &TForm1::BitBtnPlanimetrieZeichneClick);
    connect(BitBtnPlanimetrieLoesungsweg, &QPushButton::clicked, this, &TForm1::BitBtnPlanimetrieLoesungswegClick);

    connect(BitBtnDreiecksEingabenLoeschen, &QPushButton::clicked, this, &TForm1::BitBtnDreiecksEingabenLoeschenClick);
    connect(BitBtnVierecksEingabenLoeschen, &QPushButton::clicked, this, &TForm1::BitBtnVierecksEingabenLoeschenClick);
    connect(BitBtnNEcksEingabeLoeschen, &QPushButton::clicked, this, &TForm1::BitBtnNEcksEingabeLoeschenClick);
    connect(BitBtnKreiseingabeLoeschen, &QPushButton::clicked, this, &TForm1::BitBtnKreiseingabeLoeschenClick);

    // The clicked signal is used rather than toggled, because toggled would also fire for the
    // button that loses its mark and whenever code sets a button. A user's change from square to
    // rhombus thus runs RadioButtonRauteClick alone.
    connect(RadioButtonQuadrat, &QRadioButton::clicked, this, &TForm1::RadioButtonQuadratClick);
    connect(RadioButtonRechteck, &QRadioButton::clicked, this, &TForm1::RadioButtonRechteckClick);
    connect(RadioButtonRaute, &QRadioButton::clicked, this, &TForm1::RadioButtonRauteClick);
    connect(RadioButtonParallelogramm, &QRadioButton::clicked, this, &TForm1::RadioButtonParallelogrammClick);
    connect(RadioButtonDrachen, &QRadioButton::clicked, this, &TForm1::RadioButtonDrachenClick);
    connect(RadioButtonTrapez, &QRadioButton::clicked, this, &TForm1::RadioButtonTrapezClick);

    connect(BitBtnMemoplanimetrieLoesungswegKopieren, &QPushButton::clicked, this,
            &TForm1::BitBtnMemoplanimetrieLoesungswegKopierenClick);
    connect(BitBtnMemoplanimetrieLoesungswegDrucken, &QPushButton::clicked, this,
            &TForm1::BitBtnMemoplanimetrieLoesungswegDruckenClick);

    // The result grid is wired in the same way as the four input grids.
    for (TStringGrid* g : {stringgridDreiecksEingabe, StringGridVierecksEingabe, StringGridNEcksEingabe,
                           StringGridKreisEllipseEingabe, StringGridplanimetrieAusgabe})
        gitterAnschliessen(g, TGitterFarbe::koepfe, true);
}

// ---- Menu "Planimetrie" ----

void TForm1::planimetrieAuswaehlen(TBerechnungPlanimetrie figur, const QString& titel, const QString& bild)
{
    // The compute, draw and solution buttons and viereckArtWaehlen work from this field, not from
    // the menu item, so it has to match the title and picture set below.
    berechnungPlanimetrie = figur;
    planimetrieTab->aktivierenplanimetrie(figur);
    LabelPlanimetrieMenue->setText(titel);
    // An empty name means a figure without a picture. The image is hidden here because the figure
    // chosen before may have shown one: after the ring with ring.jpg, choosing the ellipse must
    // take it away.
    if (bild.isEmpty()) {
        ImagePlanimetrie->setVisible(false);
        return;
    }
    // The explanation pictures lie in the working directory.
    QPixmap bildDatei;
    // On failure the old pixmap is cleared too, or the ring's picture could stand under the
    // sector's title. The figure stays selected and can still be computed; only the picture is
    // absent.
    if (!bildDatei.load(bild)) {
        ImagePlanimetrie->clear();
        ImagePlanimetrie->setVisible(false);
        meldung("Die Bilddatei " + bild.toStdString() + " konnte nicht geladen werden");
        return;
    }
    ImagePlanimetrie->setPixmap(bildDatei);
    ImagePlanimetrie->setVisible(true);
}

void TForm1::DreiecksgroessenClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneDreiecksGroessen,
                          QStringLiteral("Berechnung von Dreiecksgrößen"), QString());
}

void TForm1::VierecksgroessenClick()
{
    // No kind of quadrilateral is set here; that is done by viereckArtWaehlen when a radio button
    // is clicked.
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneVierecksGroessen,
                          QStringLiteral("Berechnung von Vierecksgrößen"), QString());
}

void TForm1::nEcksgroessenClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneNEcksGroessen,
                          QStringLiteral("Berechnung von n-Ecksgrößen"), QString());
}

void TForm1::TrKreisClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisGroessen,
                          QStringLiteral("Berechnung von Kreisgrößen"), QString());
}

void TForm1::TrKreisringClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisringGroessen,
                          QStringLiteral("Berechnung von Kreisringgrößen"), QStringLiteral("ring.jpg"));
}

void TForm1::TrKreissektorClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisSektorGroessen,
                          QStringLiteral("Berechnung von Kreissektorgrößen"), QStringLiteral("sektor.jpg"));
}

void TForm1::TrKreissegmentClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisSegmentGroessen,
                          QStringLiteral("Berechnung von Kreissegmentgrößen"), QStringLiteral("segment.jpg"));
}

void TForm1::TrKreiszoneClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisZonenGroessen,
                          QStringLiteral("Berechnung von Kreiszonengrößen"), QStringLiteral("zone.jpg"));
}

void TForm1::TrEllipseClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneEllipsenGroessen,
                          QStringLiteral("Berechnung von Ellipsengrößen"), QString());
}

// ---- Buttons ----

void TForm1::BitBtnPlanimetrieBerechneClick()
{
    // This runs on each press, even if no figure is chosen and the switch below does nothing.
    planimetrieTab->objekteplanimetrieLoeschen();
    // The three buttons stay disabled while the calculator works, so a click cannot start a second
    // run inside the first. They are enabled again at the end, so the switch must not gain an
    // early return.
    for (QPushButton* b : {BitBtnPlanimetrieBerechne, BitBtnPlanimetrieLoesungsweg, BitBtnPlanimetrieZeichne})
        b->setEnabled(false);
    // Reset before the calculator runs, so that an input error from an earlier press does not
    // carry over to this one.
    eingabeFehler = false;
    TPlanimetrieTab& tab = *planimetrieTab;
    // The cases mirror those of planimetrieObjekt. A new figure needs an entry in both: without
    // one here nothing is computed, without one there drawing and solution find no calculator.
    switch (berechnungPlanimetrie) {
    case TBerechnungPlanimetrie::berechneDreiecksGroessen: calculator2->calcplanimetrieDreieck(tab); break;
    case TBerechnungPlanimetrie::berechneVierecksGroessen: calculator2->calcplanimetrieViereck(tab); break;
    case TBerechnungPlanimetrie::berechneNEcksGroessen: calculator2->calcplanimetrieNEck(tab); break;
    case TBerechnungPlanimetrie::berechneKreisGroessen: calculator2->calcplanimetrieKreis(tab); break;
    case TBerechnungPlanimetrie::berechneKreisringGroessen: calculator2->calcplanimetrieKreisRing(tab); break;
    case TBerechnungPlanimetrie::berechneKreisSektorGroessen: calculator2->calcplanimetrieKreisSektor(tab); break;
    case TBerechnungPlanimetrie::berechneKreisSegmentGroessen: calculator2->calcplanimetrieKreisSegment(tab); break;
    case TBerechnungPlanimetrie::berechneKreisZonenGroessen: calculator2->calcplanimetrieKreisZone(tab); break;
    case TBerechnungPlanimetrie::berechneEllipsenGroessen: calculator2->calcplanimetrieEllipse(tab); break;
    case TBerechnungPlanimetrie::keineBerechnungPlanimetrie: break;
    }
    for (QPushButton* b : {BitBtnPlanimetrieBerechne, BitBtnPlanimetrieZeichne, BitBtnPlanimetrieLoesungsweg})
        b->setEnabled(true);
}

// Computes first, so that the sketch belongs to the values now in the grid and not to those of the
// last press. The calculator is looked up afterwards and decides through zeichnenMoeglich whether
// the window is touched at all.
void TForm1::BitBtnPlanimetrieZeichneClick()
{
    BitBtnPlanimetrieBerechneClick();
    TPlanimetrieMethoden* m = planimetrieObjekt(berechnungPlanimetrie);
    // The order of the tests matters: m is null when no figure is chosen and must be checked
    // before its member is read.
    if (!m || !m->zeichnenMoeglich || !Form2D)
        return;
    Form2D->BitBtnSchliessenClick();
    Form2D->show();
    // For a window that is already visible show changes nothing, so raise is needed to bring it in
    // front of the others.
    Form2D->raise();
    Form2D->objektReset();
    // Only the triangle can be computed, and so sketched, so far.
    if (berechnungPlanimetrie == TBerechnungPlanimetrie::berechneDreiecksGroessen) {
        Form2D->GroupBoxEingabegroessen->hide();
        // The sketch object is a temporary that ends with this statement, so the window must not
        // keep a reference to it. The calculator passed in is the one m points to, already tested
        // for null above.
        TDreieckSkizze(*dreiecksMethoden, *Form2D).GroessenZeichnenInit(planimetrieTab->dreieckZeichenAuswahl());
    }
}

// Computes again before the output, so the rules listed match the present input. regelListe
// belongs to the common base class, which is why one call serves all figures. Without a chosen
// figure the memo keeps its text.
void TForm1::BitBtnPlanimetrieLoesungswegClick()
{
    BitBtnPlanimetrieBerechneClick();
    if (TPlanimetrieMethoden* m = planimetrieObjekt(berechnungPlanimetrie))
        loesungsWegAusgabe(MemoPlanimetrieLoesungsweg, m->regelListe);
}

// Clears the input column only and starts no calculation. The handlers for the other grids work
// the same way.
void TForm1::BitBtnDreiecksEingabenLoeschenClick()
{
    werteLoeschen(stringgridDreiecksEingabe);
}

void TForm1::BitBtnVierecksEingabenLoeschenClick()
{
    werteLoeschen(StringGridVierecksEingabe);
}

void TForm1::BitBtnNEcksEingabeLoeschenClick()
{
    werteLoeschen(StringGridNEcksEingabe);
}

void TForm1::BitBtnKreiseingabeLoeschenClick()
{
    werteLoeschen(StringGridKreisEllipseEingabe);
}

// The kind is stored in the calculator first, because the call that sets up the grid passes only
// the figure and could not otherwise learn of the new kind.
void TForm1::viereckArtWaehlen(TVierecksArt art)
{
    vierecksMethoden->vierecksArt = art;
    planimetrieTab->StringGridplanimetrieInit(berechnungPlanimetrie);
}

// A click on the kind already marked also arrives here, so the grid is then set up once more. The
// same holds for the five handlers that follow.
void TForm1::RadioButtonQuadratClick()
{
    viereckArtWaehlen(TVierecksArt::quadrat);
}

void TForm1::RadioButtonRechteckClick()
{
    viereckArtWaehlen(TVierecksArt::rechteck);
}

void TForm1::RadioButtonRauteClick()
{
    viereckArtWaehlen(TVierecksArt::raute);
}

void TForm1::RadioButtonParallelogrammClick()
{
    viereckArtWaehlen(TVierecksArt::parallelogramm);
}

void TForm1::RadioButtonDrachenClick()
{
    viereckArtWaehlen(TVierecksArt::drachen);
}

void TForm1::RadioButtonTrapezClick()
{
    viereckArtWaehlen(TVierecksArt::trapez);
}

void TForm1::BitBtnMemoplanimetrieLoesungswegKopierenClick()
{
    // copy takes only what is selected, hence selectAll. The selection remains visible afterwards,
    // and with an empty memo the clipboard keeps its former content.
    MemoPlanimetrieLoesungsweg->selectAll();
    MemoPlanimetrieLoesungsweg->copy();
}

void TForm1::BitBtnMemoplanimetrieLoesungswegDruckenClick()
{
    // Asked before the text is read: if the printer setup returns false, the handler ends and
    // nothing is printed.
    if (!dienste().druckerEinrichten())
        return;
    std::vector<std::string> zeilen;
    const QString text = MemoPlanimetrieLoesungsweg->toPlainText();
    // Splitting an empty string yields one empty entry, so without this test an empty memo would
    // give one blank line instead of none. Blank lines inside the text are kept: "a", an empty
    // line and "b" become three entries.
    if (!text.isEmpty())
        for (const QString& z : text.split(QLatin1Char('\n')))
            zeilen.push_back(z.toStdString());
    // Also called with an empty list when the memo is empty.
    zeilenDrucken(zeilen);
}
