// The handlers of the planimetry tab: the items of the menu "Planimetrie",
// the compute, draw and solution buttons, the quadrilateral kinds, the
// "Löschen" buttons of the input grids and the solution memo's buttons.

#include "planimetry/ui/planimetrieTab.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "plane/ui/zweiDFormular.h"
#include "planimetry/ui/calcUnit2_planimetrie.h"
#include "planimetry/ui/dreieckSkizze.h"
#include "platform/services.h"
#include "platform/ui/stringgrid.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

// Empties column 1 of every row of an input grid.
void werteLoeschen(TStringGrid* grid)
{
    // Starts at row 0 because the input grids have no head row. Column 0 is left alone, since it
    // holds the labels of the quantities.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setCells(1, row, QString());
}

} // namespace

// Can run before the tab's controls exist: it touches the menu and the action pointers, and a
// chosen item has the controls built on its way through planimetrieAuswaehlen(). The menu owns the
// actions, so the pointers are valid as long as it lives. A second call would add all items again
// and leave the members pointing to the newer ones.
void TPlanimetrieTab::menueFuellen(QMenu* menue)
{
    // Sets the objectName besides the visible text, so an item can be found by a name that does
    // not change with the wording.
    const auto eintrag = [menue](const char* name, const QString& text) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    Dreiecksgroessen = eintrag("Dreiecksgroessen", QStringLiteral("Dreieck"));
    Vierecksgroessen = eintrag("Vierecksgroessen", QStringLiteral("Viereck"));
    nEcksgroessen = eintrag("nEcksgroessen", QStringLiteral("n-Eck (regelmäßiges n-Eck)"));
    menue->addSeparator();
    TrKreis = eintrag("TrKreis", QStringLiteral("Kreis"));
    TrKreisring = eintrag("TrKreisring", QStringLiteral("Kreisring"));
    TrKreissektor = eintrag("TrKreissektor", QStringLiteral("Kreissektor/ -ausschnitt"));
    TrKreissegment = eintrag("TrKreissegment", QStringLiteral("Kreissegment/ -abschnitt"));
    TrKreiszone = eintrag("TrKreiszone", QStringLiteral("Kreiszone/ -schicht"));
    menue->addSeparator();
    TrEllipse = eintrag("TrEllipse", QStringLiteral("Ellipse"));
    menue->addSeparator();
    // These three items tell the user where related topics are found. They choose no figure, so
    // their pointers are not kept and no handler is connected to them here.
    eintrag("PlanimetrieVieleckeEbene", QStringLiteral("Vielecke in der Ebene vektoriell - siehe Geometrie der Ebene"));
    eintrag("PlanimetrieVieleckeRaum", QStringLiteral("Vielecke im Raum vektoriell - siehe Geometrie des Raumes"));
    eintrag("PlanimetrieKreisteile", QStringLiteral("Kreisteile in der Ebene vektoriell - siehe Geometrie der Ebene"));

    connect(Dreiecksgroessen, &QAction::triggered, this, &TPlanimetrieTab::DreiecksgroessenClick);
    connect(Vierecksgroessen, &QAction::triggered, this, &TPlanimetrieTab::VierecksgroessenClick);
    connect(nEcksgroessen, &QAction::triggered, this, &TPlanimetrieTab::nEcksgroessenClick);
    connect(TrKreis, &QAction::triggered, this, &TPlanimetrieTab::TrKreisClick);
    connect(TrKreisring, &QAction::triggered, this, &TPlanimetrieTab::TrKreisringClick);
    connect(TrKreissektor, &QAction::triggered, this, &TPlanimetrieTab::TrKreissektorClick);
    connect(TrKreissegment, &QAction::triggered, this, &TPlanimetrieTab::TrKreissegmentClick);
    connect(TrKreiszone, &QAction::triggered, this, &TPlanimetrieTab::TrKreiszoneClick);
    connect(TrEllipse, &QAction::triggered, this, &TPlanimetrieTab::TrEllipseClick);
}

// Needs the controls made by aufbauen(), as connect() and the grid hooks use their pointers
// directly. It has to run once per set of controls: a second run would double the connections, and
// each click would then compute or relabel twice.
void TPlanimetrieTab::anschliessen()
{
    connect(BitBtnPlanimetrieBerechne, &QPushButton::clicked, this, &TPlanimetrieTab::BitBtnPlanimetrieBerechneClick);
    connect(BitBtnPlanimetrieZeichne, &QPushButton::clicked, this, &TPlanimetrieTab::BitBtnPlanimetrieZeichneClick);
    connect(BitBtnPlanimetrieLoesungsweg, &QPushButton::clicked, this, &TPlanimetrieTab::BitBtnPlanimetrieLoesungswegClick);

    connect(BitBtnDreiecksEingabenLoeschen, &QPushButton::clicked, this, &TPlanimetrieTab::BitBtnDreiecksEingabenLoeschenClick);
    connect(BitBtnVierecksEingabenLoeschen, &QPushButton::clicked, this, &TPlanimetrieTab::BitBtnVierecksEingabenLoeschenClick);
    connect(BitBtnNEcksEingabeLoeschen, &QPushButton::clicked, this, &TPlanimetrieTab::BitBtnNEcksEingabeLoeschenClick);
    connect(BitBtnKreiseingabeLoeschen, &QPushButton::clicked, this, &TPlanimetrieTab::BitBtnKreiseingabeLoeschenClick);

    // Uses clicked, not toggled: toggled would fire twice per change, once for the button switched
    // off and once for the one switched on, and it would react to setChecked() as well. With
    // clicked, exactly the pressed button's handler runs.
    connect(RadioButtonQuadrat, &QRadioButton::clicked, this, &TPlanimetrieTab::RadioButtonQuadratClick);
    connect(RadioButtonRechteck, &QRadioButton::clicked, this, &TPlanimetrieTab::RadioButtonRechteckClick);
    connect(RadioButtonRaute, &QRadioButton::clicked, this, &TPlanimetrieTab::RadioButtonRauteClick);
    connect(RadioButtonParallelogramm, &QRadioButton::clicked, this, &TPlanimetrieTab::RadioButtonParallelogrammClick);
    connect(RadioButtonDrachen, &QRadioButton::clicked, this, &TPlanimetrieTab::RadioButtonDrachenClick);
    connect(RadioButtonTrapez, &QRadioButton::clicked, this, &TPlanimetrieTab::RadioButtonTrapezClick);

    connect(BitBtnMemoplanimetrieLoesungswegKopieren, &QPushButton::clicked, this,
            &TPlanimetrieTab::BitBtnMemoplanimetrieLoesungswegKopierenClick);
    connect(BitBtnMemoplanimetrieLoesungswegDrucken, &QPushButton::clicked, this,
            &TPlanimetrieTab::BitBtnMemoplanimetrieLoesungswegDruckenClick);

    for (TStringGrid* g : {stringgridDreiecksEingabe, StringGridVierecksEingabe, StringGridNEcksEingabe,
                           StringGridKreisEllipseEingabe, StringGridplanimetrieAusgabe})
        umgebung.gitterAnschliessen(g, TTabUmgebung::TGitterFarbe::koepfe, true);
    // The triangle grid is left out, and the other three share one handler. The hook is a single
    // field of the grid, so assigning it replaces an earlier one. The lambda holds this tab's
    // pointer, which is sound because the grids sit inside the tab.
    for (TStringGrid* g : {StringGridVierecksEingabe, StringGridNEcksEingabe, StringGridKreisEllipseEingabe})
        g->onGetEditText = [this](int aCol, int aRow) { StringGridVierecksEingabeGetEditText(aCol, aRow); };
}

// ---- Menu "Planimetrie" ----

void TPlanimetrieTab::planimetrieAuswaehlen(TBerechnungPlanimetrie figur, const QString& titel, const QString& bild)
{
    // The common path of all nine figure items. The controls must exist before anything below uses
    // them, because the label, the groups and the picture are null until the content has been
    // built.
    inhaltAufbauen();
    // Remembered for later clicks: the buttons for computing, drawing and the worked solution as
    // well as the quadrilateral kinds read the figure from here, not from the menu.
    berechnungPlanimetrie = figur;
    aktivierenplanimetrie(figur);
    LabelPlanimetrieMenue->setText(titel);
    // An empty name means a figure without a picture. Hiding is needed because the picture of the
    // figure chosen before may still be showing.
    if (bild.isEmpty()) {
        ImagePlanimetrie->setVisible(false);
        return;
    }
    // The explanation pictures lie in the program's own folder.
    QPixmap bildDatei;
    // Folder and file name are simply joined, so the folder must end in "/": "bilder/" and
    // "ring.jpg" give "bilder/ring.jpg", while without the slash it would be "bilderring.jpg".
    // load() returns false for a missing file as well as for one that cannot be read as a picture.
    if (!bildDatei.load(bildOrdner + bild)) {
        // Removes the previous figure's picture, so that it cannot be taken for this one. The
        // figure itself stays chosen and can be computed; apart from the message, just the picture
        // is lacking.
        ImagePlanimetrie->clear();
        ImagePlanimetrie->setVisible(false);
        meldung("Die Bilddatei " + (bildOrdner + bild).toStdString() + " konnte nicht geladen werden");
        return;
    }
    ImagePlanimetrie->setPixmap(bildDatei);
    ImagePlanimetrie->setVisible(true);
}

void TPlanimetrieTab::DreiecksgroessenClick()
{
    // The empty string as the last argument stands for "no picture"; the circle parts pass a file
    // name relative to bildOrdner instead.
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneDreiecksGroessen,
                          QStringLiteral("Berechnung von Dreiecksgrößen"), QString());
}

void TPlanimetrieTab::VierecksgroessenClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneVierecksGroessen,
                          QStringLiteral("Berechnung von Vierecksgrößen"), QString());
}

void TPlanimetrieTab::nEcksgroessenClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneNEcksGroessen,
                          QStringLiteral("Berechnung von n-Eck-Größen"), QString());
}

void TPlanimetrieTab::TrKreisClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisGroessen,
                          QStringLiteral("Berechnung von Kreisgrößen"), QString());
}

void TPlanimetrieTab::TrKreisringClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisringGroessen,
                          QStringLiteral("Berechnung von Kreisringgrößen"), QStringLiteral("ring.jpg"));
}

void TPlanimetrieTab::TrKreissektorClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisSektorGroessen,
                          QStringLiteral("Berechnung von Kreissektorgrößen"), QStringLiteral("sektor.jpg"));
}

void TPlanimetrieTab::TrKreissegmentClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisSegmentGroessen,
                          QStringLiteral("Berechnung von Kreissegmentgrößen"), QStringLiteral("segment.jpg"));
}

void TPlanimetrieTab::TrKreiszoneClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneKreisZonenGroessen,
                          QStringLiteral("Berechnung von Kreiszonengrößen"), QStringLiteral("zone.jpg"));
}

void TPlanimetrieTab::TrEllipseClick()
{
    planimetrieAuswaehlen(TBerechnungPlanimetrie::berechneEllipsenGroessen,
                          QStringLiteral("Berechnung von Ellipsengrößen"), QString());
}

// ---- Buttons ----

void TPlanimetrieTab::BitBtnPlanimetrieBerechneClick()
{
    // Emptied before the task runs, so that after wrong input no results of an earlier run remain
    // beside the new values. The drawing and solution buttons come through here too and thus start
    // from the same empty state.
    objekteplanimetrieLoeschen();
    // A disabled button accepts no click, so no second run can start while a task is at work, for
    // instance while it has a message open.
    for (QPushButton* b : {BitBtnPlanimetrieBerechne, BitBtnPlanimetrieLoesungsweg, BitBtnPlanimetrieZeichne})
        b->setEnabled(false);
    // The error mark lies in the shared environment and outlasts a run, so it is reset before the
    // task starts; otherwise an earlier input error would still count.
    umgebung.eingabeFehlerSetzen(false);
    // Without a task holder nothing is computed: the outputs stay empty and the buttons become
    // usable again below.
    if (aufgaben) {
        TCalculator2Planimetrie& a = *aufgaben;
        // Each task receives the tab itself and takes grids, corner count and drawing options from
        // it, so nothing needs to be collected here. Before a figure has been chosen, the last
        // case applies and nothing happens.
        switch (berechnungPlanimetrie) {
        case TBerechnungPlanimetrie::berechneDreiecksGroessen: a.calcplanimetrieDreieck(*this); break;
        case TBerechnungPlanimetrie::berechneVierecksGroessen: a.calcplanimetrieViereck(*this); break;
        case TBerechnungPlanimetrie::berechneNEcksGroessen: a.calcplanimetrieNEck(*this); break;
        case TBerechnungPlanimetrie::berechneKreisGroessen: a.calcplanimetrieKreis(*this); break;
        case TBerechnungPlanimetrie::berechneKreisringGroessen: a.calcplanimetrieKreisRing(*this); break;
        case TBerechnungPlanimetrie::berechneKreisSektorGroessen: a.calcplanimetrieKreisSektor(*this); break;
        case TBerechnungPlanimetrie::berechneKreisSegmentGroessen: a.calcplanimetrieKreisSegment(*this); break;
        case TBerechnungPlanimetrie::berechneKreisZonenGroessen: a.calcplanimetrieKreisZone(*this); break;
        case TBerechnungPlanimetrie::berechneEllipsenGroessen: a.calcplanimetrieEllipse(*this); break;
        case TBerechnungPlanimetrie::keineBerechnungPlanimetrie: break;
        }
    }
    for (QPushButton* b : {BitBtnPlanimetrieBerechne, BitBtnPlanimetrieZeichne, BitBtnPlanimetrieLoesungsweg})
        b->setEnabled(true);
}

void TPlanimetrieTab::BitBtnPlanimetrieZeichneClick()
{
    // Called as a plain function, so the computation is finished when the next line runs, and
    // zeichnenMoeglich below belongs to the present input.
    BitBtnPlanimetrieBerechneClick();
    TPlanimetrieMethoden* m = figurenObjekte.rechner(berechnungPlanimetrie);
    // Stops when no calculator belongs to the figure or the computation has left nothing to draw.
    // This happens before the sheet is touched, so an earlier sketch stays as it was.
    if (!m || !m->zeichnenMoeglich)
        return;
    // zeichenblatt is a QPointer and turns null by itself when the sheet is destroyed; the
    // program's own sheet is then taken in its place.
    TForm2D* blatt = zeichenblatt ? zeichenblatt.data() : form2D();
    if (!blatt)
        return;
    // The order counts: the sheet's close handler and objektReset() run before the sketch. Called
    // afterwards, they would act on the sheet just opened and the figure just drawn.
    blatt->BitBtnSchliessenClick();
    blatt->show();
    blatt->raise();
    blatt->objektReset();
    blatt->GroupBoxEingabegroessen->hide();
    const TPlanimetrieFiguren& f = figurenObjekte;
    // Made before the switch because the six cases of the circle family share it. The ticks are
    // read at this moment, so changing a box later takes effect with the next drawing.
    TKreisSkizze kreisSkizze(*blatt, kreisZeichenAuswahl());
    using B = TBerechnungPlanimetrie;
    // The cases use the pointers in f without testing them. They rely on the check of m above, so
    // rechner() and the members of f have to refer to the same calculator for a figure.
    switch (berechnungPlanimetrie) {
    case B::berechneDreiecksGroessen:
        TDreieckSkizze(*f.dreieck, *blatt).GroessenZeichnenInit(dreieckZeichenAuswahl());
        break;
    case B::berechneVierecksGroessen:
        TViereckSkizze(*f.viereck, *blatt).GroessenZeichnenInit(viereckZeichenAuswahl());
        break;
    case B::berechneNEcksGroessen:
        TNEckSkizze(*f.nEck, *blatt).GroessenZeichnenInit(nEckZeichenAuswahl());
        break;
    case B::berechneKreisGroessen: kreisSkizze.kreisZeichnen(*f.kreis); break;
    case B::berechneKreisringGroessen: kreisSkizze.kreisRingZeichnen(*f.kreisRing); break;
    case B::berechneKreisSektorGroessen: kreisSkizze.sektorZeichnen(*f.kreisSektor); break;
    case B::berechneKreisSegmentGroessen: kreisSkizze.segmentZeichnen(*f.kreisSegment); break;
    case B::berechneKreisZonenGroessen: kreisSkizze.zoneZeichnen(*f.kreisZonen); break;
    case B::berechneEllipsenGroessen: kreisSkizze.ellipseZeichnen(*f.ellipse); break;
    case B::keineBerechnungPlanimetrie: break;
    }
}

void TPlanimetrieTab::BitBtnPlanimetrieLoesungswegClick()
{
    // Computes again instead of showing an older solution, so the text fits the values now in the
    // grid. The run empties all worked solutions first, so the list passed on below holds what
    // this run entered.
    BitBtnPlanimetrieBerechneClick();
    if (TPlanimetrieMethoden* m = figurenObjekte.rechner(berechnungPlanimetrie))
        loesungswegZeigen(m->regelListe);
}

void TPlanimetrieTab::BitBtnDreiecksEingabenLoeschenClick()
{
    // Clears the input alone; results already shown stay until the next computation or the next
    // choice of a figure.
    werteLoeschen(stringgridDreiecksEingabe);
}

void TPlanimetrieTab::BitBtnVierecksEingabenLoeschenClick()
{
    werteLoeschen(StringGridVierecksEingabe);
    // Where the input admits two values, the calculator remembers which one is due next. Once the
    // input is gone that memory no longer fits, so the next run begins with the first value again.
    // The calculators are handed in from outside, hence the test for null.
    if (figurenObjekte.viereck)
        figurenObjekte.viereck->umschalterZuruecksetzen();
}

void TPlanimetrieTab::StringGridVierecksEingabeGetEditText(int /*aCol*/, int /*aRow*/)
{
    // The cell does not matter, since any edit makes the old choice out of date. The n-gon and
    // circle grids call this too; there it merely resets the quadrilateral's state, which does not
    // affect their own results.
    if (figurenObjekte.viereck)
        figurenObjekte.viereck->umschalterZuruecksetzen();
}

void TPlanimetrieTab::BitBtnNEcksEingabeLoeschenClick()
{
    werteLoeschen(StringGridNEcksEingabe);
}

void TPlanimetrieTab::BitBtnKreiseingabeLoeschenClick()
{
    // All six figures of the circle family use this one grid, so the values are removed whichever
    // of them is chosen.
    werteLoeschen(StringGridKreisEllipseEingabe);
}

void TPlanimetrieTab::viereckArtWaehlen(TVierecksArt art)
{
    // The common path of the six kinds. The kind is stored before the grid is relabelled, because
    // the labels depend on it. Without a calculator nothing is stored, but labels and hints are
    // still rewritten.
    if (figurenObjekte.viereck)
        figurenObjekte.viereck->vierecksArt = art;
    StringGridplanimetrieInit(berechnungPlanimetrie);
    memoViereckInit();
}

void TPlanimetrieTab::RadioButtonQuadratClick()
{
    viereckArtWaehlen(TVierecksArt::quadrat);
}

void TPlanimetrieTab::RadioButtonRechteckClick()
{
    viereckArtWaehlen(TVierecksArt::rechteck);
}

void TPlanimetrieTab::RadioButtonRauteClick()
{
    viereckArtWaehlen(TVierecksArt::raute);
}

void TPlanimetrieTab::RadioButtonParallelogrammClick()
{
    viereckArtWaehlen(TVierecksArt::parallelogramm);
}

void TPlanimetrieTab::RadioButtonDrachenClick()
{
    viereckArtWaehlen(TVierecksArt::drachen);
}

void TPlanimetrieTab::RadioButtonTrapezClick()
{
    viereckArtWaehlen(TVierecksArt::trapez);
}

void TPlanimetrieTab::BitBtnMemoplanimetrieLoesungswegKopierenClick()
{
    // copy() takes the selected text and does nothing without a selection, so the whole text is
    // selected first. The selection stays visible afterwards, and with an empty memo the clipboard
    // keeps its content.
    MemoPlanimetrieLoesungsweg->selectAll();
    MemoPlanimetrieLoesungsweg->copy();
}

void TPlanimetrieTab::BitBtnMemoplanimetrieLoesungswegDruckenClick()
{
    memoDrucken(MemoPlanimetrieLoesungsweg);
}
