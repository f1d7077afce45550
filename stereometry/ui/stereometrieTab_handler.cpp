// The handlers of the stereometry tab: the items of the menu "Stereometrie",
// the compute, draw, sample and solution buttons, the side count, the input
// grid's "Löschen" and the solution memo's buttons.

#include "stereometry/ui/stereometrieTab.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/services.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stereometry/ui/calcUnit2_stereometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

namespace {

using B = TBerechnungStereometrie;

// The 3D window as the solids' drawings see it.
class TFensterZeichnung : public TStereometrieZeichnung {
public:
    // Wraps a window that the caller owns. Only the reference is stored, so the TForm3D has to
    // outlive this object; zeichnen keeps both within one call.
    explicit TFensterZeichnung(TForm3D& f) : fenster(f) {}
    // Follows the window's geometrie3D pointer afresh on each call, so the scene has to exist by
    // the time a solid starts drawing.
    T3DGeometrie& szene() override { return *fenster.geometrie3D; }
    TListe& ausgabeListe() override { return fenster.ausgabeListe; }
    TListe& eingabeListe() override { return fenster.eingabeListe; }
    // The drawing decides which of the window's option boxes appear. A solid that asks for neither
    // of the two leaves their visibility as fensterVorbereiten left it.
    void eckpunkteZeigen() override { fenster.GroupBoxEckpunkte->show(); }
    void gitterlinienZeigen() override { fenster.GroupBoxGitterlinien->show(); }
    void starte() override { fenster.starte(); }

private:
    TForm3D& fenster;
};

} // namespace

// A window set here takes precedence over the global one in fenster3D. Passing null switches the
// tab back to Form3D and form3D().
void TStereometrieTab::dreiDFensterSetzen(TForm3D* fenster)
{
    dreiDFenster = fenster;
}

// Fills the menu in two passes: first the actions are created in display order and kept in
// members, then each kept action is connected to its own click handler. A new solid needs a line
// in both passes, or its entry appears in the menu but does nothing.
void TStereometrieTab::menueFuellen(QMenu* menue)
{
    // QMenu::addAction(text) makes an action that belongs to the menu, so the members filled from
    // the result must not be deleted here and become invalid when the menu goes. The object name
    // lets other code find the action without the member.
    const auto eintrag = [menue](const char* name, const QString& text) {
        QAction* a = menue->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    StWuerfel = eintrag("StWuerfel", QStringLiteral("Würfel"));
    StQuader = eintrag("StQuader", QStringLiteral("Quader"));
    StPrisma = eintrag("StPrisma", QStringLiteral("Gerades regelmäßiges Prisma"));
    StPyramide = eintrag("StPyramide", QStringLiteral("Gerade regelmäßige Pyramide"));
    StPyramidenstumpf = eintrag("StPyramidenstumpf", QStringLiteral("Gerader regelmäßiger Pyramidenstumpf"));
    STRechteckspyramide = eintrag("STRechteckspyramide", QStringLiteral("Gerade rechteckige Pyramide"));
    STRechteckspyramidenstumpf = eintrag("STRechteckspyramidenstumpf", QStringLiteral("Gerader rechteckiger Pyramidenstumpf"));
    StPlaton = eintrag("StPlaton", QStringLiteral("Platonische Körper"));
    menue->addSeparator();
    StZylinder = eintrag("StZylinder", QStringLiteral("Gerader Zylinder"));
    StKegel = eintrag("StKegel", QStringLiteral("Gerader Kegel"));
    StKegelstumpf = eintrag("StKegelstumpf", QStringLiteral("Gerader Kegelstumpf"));
    menue->addSeparator();
    StKugel = eintrag("StKugel", QStringLiteral("Kugel"));
    StKugelsegment = eintrag("StKugelsegment", QStringLiteral("Kugelsegment, -abschnitt"));
    StKugelsektor = eintrag("StKugelsektor", QStringLiteral("Kugelsektor, -ausschnitt"));
    StKugelzone = eintrag("StKugelzone", QStringLiteral("Kugelzone, -schicht"));
    menue->addSeparator();
    // Points the user to another part of the program instead of starting a calculation. Its action
    // is not kept in a member, and the connections below leave it out, so it can be reached only
    // through the menu or its object name.
    eintrag("StereometrieKoerper", QStringLiteral("Körper vektoriell - siehe Geometrie des Raumes"));

    connect(StWuerfel, &QAction::triggered, this, &TStereometrieTab::StWuerfelClick);
    connect(StQuader, &QAction::triggered, this, &TStereometrieTab::StQuaderClick);
    connect(StPrisma, &QAction::triggered, this, &TStereometrieTab::StPrismaClick);
    connect(StPyramide, &QAction::triggered, this, &TStereometrieTab::StPyramideClick);
    connect(StPyramidenstumpf, &QAction::triggered, this, &TStereometrieTab::StPyramidenstumpfClick);
    connect(STRechteckspyramide, &QAction::triggered, this, &TStereometrieTab::STRechteckspyramideClick);
    connect(STRechteckspyramidenstumpf, &QAction::triggered, this, &TStereometrieTab::STRechteckspyramidenstumpfClick);
    connect(StPlaton, &QAction::triggered, this, &TStereometrieTab::StPlatonClick);
    connect(StZylinder, &QAction::triggered, this, &TStereometrieTab::StZylinderClick);
    connect(StKegel, &QAction::triggered, this, &TStereometrieTab::StKegelClick);
    connect(StKegelstumpf, &QAction::triggered, this, &TStereometrieTab::StKegelstumpfClick);
    connect(StKugel, &QAction::triggered, this, &TStereometrieTab::StKugelClick);
    connect(StKugelsegment, &QAction::triggered, this, &TStereometrieTab::StKugelsegmentClick);
    connect(StKugelsektor, &QAction::triggered, this, &TStereometrieTab::StKugelsektorClick);
    connect(StKugelzone, &QAction::triggered, this, &TStereometrieTab::StKugelzoneClick);
}

// Connects the tab's controls and grids. The widgets have to exist already, since the members are
// used directly. Running this twice on the same widgets would connect each button twice, and a
// click would then calculate, draw or print twice.
void TStereometrieTab::anschliessen()
{
    connect(BitBtnStereometrieBerechne, &QPushButton::clicked, this, &TStereometrieTab::BitBtnStereometrieBerechneClick);
    connect(BitBtnStereometrieZeichne, &QPushButton::clicked, this, &TStereometrieTab::BitBtnStereometrieZeichneClick);
    connect(BitBtnStereometrieZeichnen2, &QPushButton::clicked, this, &TStereometrieTab::BitBtnStereometrieZeichnen2Click);
    connect(BitBtnStereometrieMuster, &QPushButton::clicked, this, &TStereometrieTab::BitBtnStereometrieMusterClick);
    connect(BitBtnStereometrieLoesungsweg, &QPushButton::clicked, this, &TStereometrieTab::BitBtnStereometrieLoesungswegClick);
    connect(BitBtnStereometrieEingabeLoeschen, &QPushButton::clicked, this,
            &TStereometrieTab::BitBtnStereometrieEingabeLoeschenClick);
    connect(BitBtnMemoStereometriemetrieLoesungswegKopieren, &QPushButton::clicked, this,
            &TStereometrieTab::BitBtnMemoStereometriemetrieLoesungswegKopierenClick);
    connect(BitBtnMemoStereometriemetrieLoesungswegDrucken, &QPushButton::clicked, this,
            &TStereometrieTab::BitBtnMemoStereometriemetrieLoesungswegDruckenClick);
    // The spin edit reports through a single callback rather than a Qt signal. The lambda holds
    // this, so the callback must not fire after the tab is gone; assigning onChange also replaces
    // any callback set before.
    SpinEditStereometrieAnzSeiten->onChange = [this] { SpinEditStereometrieAnzSeitenChange(); };

    for (TStringGrid* g : {StringGridStereometrieEingabe, StringGridStereometrieAusgabe,
                           StringGridStereometrieAusgabe2})
        umgebung.gitterAnschliessen(g, TTabUmgebung::TGitterFarbe::koepfe, true);
}

// ---- Menu "Stereometrie" ----

void TStereometrieTab::stereometrieAuswaehlen(TBerechnungStereometrie koerper, const QString& titel)
{
    // Comes first because the steps below rely on the tab's content: the heading goes into
    // LabelStereometrieMenue, which has to exist by then.
    inhaltAufbauen();
    // Stored before aktivierenStereometrie, so that call already finds the new solid. The same
    // field later decides which calculation, drawing and solution the buttons use.
    berechnungStereometrie = koerper;
    aktivierenStereometrie();
    LabelStereometrieMenue->setText(titel);
}

// Like the handlers after it, this one only passes a solid and its heading to
// stereometrieAuswaehlen. Nothing is calculated until a button is pressed. A further solid also
// needs its case in BitBtnStereometrieBerechneClick, zeichnen and zeichnenMoeglich, since each of
// these has its own switch.
void TStereometrieTab::StWuerfelClick()
{
    stereometrieAuswaehlen(B::berechneWuerfelGroessen, QStringLiteral("Berechnung von Würfelgrößen"));
}

void TStereometrieTab::StQuaderClick()
{
    stereometrieAuswaehlen(B::berechneQuaderGroessen, QStringLiteral("Berechnung von Quadergrößen"));
}

void TStereometrieTab::StPrismaClick()
{
    stereometrieAuswaehlen(B::berechnePrismenGroessen,
                           QStringLiteral("Berechnung von Prismengrößen (gerades, regelmäßiges Prisma)"));
}

void TStereometrieTab::StPyramideClick()
{
    stereometrieAuswaehlen(B::berechnePyramidenGroessen,
                           QStringLiteral("Berechnung von Pyramidengrößen (gerade, regelmäßige Pyramide)"));
}

void TStereometrieTab::StPyramidenstumpfClick()
{
    stereometrieAuswaehlen(
        B::berechnePyramidenStumpfGroessen,
        QStringLiteral("Berechnung von Pyramidenstumpfgrößen (gerader, regelmäßiger Pyramidenstumpf)"));
}

void TStereometrieTab::STRechteckspyramideClick()
{
    stereometrieAuswaehlen(B::berechneRPyramidenGroessen,
                           QStringLiteral("Berechnung von Rechteckspyramidengrößen (gerade Pyramide)"));
}

void TStereometrieTab::STRechteckspyramidenstumpfClick()
{
    stereometrieAuswaehlen(
        B::berechneRStumpfGroessen,
        QStringLiteral("Berechnung von Größen eines rechteckigen Pyramidenstumpfes (gerader Stumpf)"));
}

void TStereometrieTab::StPlatonClick()
{
    stereometrieAuswaehlen(B::berechnePlatonGroessen, QStringLiteral("Berechnung von Größen platonischer Körper"));
}

void TStereometrieTab::StZylinderClick()
{
    stereometrieAuswaehlen(B::berechneZylinderGroessen,
                           QStringLiteral("Berechnung von Zylindergrößen (gerader Zylinder)"));
}

void TStereometrieTab::StKegelClick()
{
    stereometrieAuswaehlen(B::berechneKegelGroessen, QStringLiteral("Berechnung von Kegelgrößen (gerader Kegel)"));
}

void TStereometrieTab::StKegelstumpfClick()
{
    stereometrieAuswaehlen(B::berechneKegelstumpfGroessen,
                           QStringLiteral("Berechnung von Kegelstumpfgrößen (gerader Kegelstumpf)"));
}

void TStereometrieTab::StKugelClick()
{
    stereometrieAuswaehlen(B::berechneKugelGroessen, QStringLiteral("Berechnung von Kugelgrößen"));
}

void TStereometrieTab::StKugelsegmentClick()
{
    stereometrieAuswaehlen(B::berechneKugelsegmentGroessen, QStringLiteral("Berechnung von Kugelsegmentgrößen"));
}

void TStereometrieTab::StKugelsektorClick()
{
    stereometrieAuswaehlen(B::berechneKugelSektorGroessen, QStringLiteral("Berechnung von Kugelsektorgrößen"));
}

void TStereometrieTab::StKugelzoneClick()
{
    stereometrieAuswaehlen(B::berechneKugelZonenGroessen, QStringLiteral("Berechnung von Kugelzonengrößen"));
}

// ---- Buttons ----

void TStereometrieTab::BitBtnStereometrieBerechneClick()
{
    // Drops the results of the previous calculation first, so a solid calculated earlier is not
    // taken for the current one if this run yields nothing.
    objekteStereometrieLoeschen();
    // Keeps the buttons off while the calculation runs. If a calculation lets events through, a
    // second click could otherwise start another one inside it and delete the objects it is
    // working on.
    for (QPushButton* b : {BitBtnStereometrieBerechne, BitBtnStereometrieLoesungsweg,
                           BitBtnStereometrieZeichne, BitBtnStereometrieMuster})
        b->setEnabled(false);
    // Without a calculator the switch is skipped, but the buttons are still switched on again
    // below.
    if (aufgaben) {
        TCalculator2Stereometrie& a = *aufgaben;
        // Each case hands the tab itself to the calculator, which gets its input and output
        // through it. There is no default label, so a compiler that checks enum switches can point
        // out a solid that was added to the enum but not here.
        switch (berechnungStereometrie) {
        case B::berechneWuerfelGroessen: a.calcStereometrieWuerfel(*this); break;
        case B::berechneQuaderGroessen: a.calcStereometrieQuader(*this); break;
        case B::berechnePrismenGroessen: a.calcStereometriePrisma(*this); break;
        case B::berechnePyramidenGroessen: a.calcStereometriePyramide(*this); break;
        case B::berechneRPyramidenGroessen: a.calcStereometrieRPyramide(*this); break;
        case B::berechnePyramidenStumpfGroessen: a.calcStereometriePyramidenStumpf(*this); break;
        case B::berechneRStumpfGroessen: a.calcStereometrieRStumpf(*this); break;
        case B::berechneZylinderGroessen: a.calcStereometrieZylinder(*this); break;
        case B::berechneKegelGroessen: a.calcStereometrieKegel(*this); break;
        case B::berechneKegelstumpfGroessen: a.calcStereometrieKegelStumpf(*this); break;
        case B::berechneKugelGroessen: a.calcStereometrieKugel(*this); break;
        case B::berechneKugelsegmentGroessen: a.calcStereometrieKugelSegment(*this); break;
        case B::berechneKugelSektorGroessen: a.calcStereometrieKugelSektor(*this); break;
        case B::berechneKugelZonenGroessen: a.calcStereometrieKugelZone(*this); break;
        case B::berechnePlatonGroessen: a.calcStereometriePlaton(*this); break;
        case B::keineBerechnungStereometrie: break;
        }
    }
    // The draw button is missing from this list because its state depends on the side count. For a
    // solid with a side count, 12 sides enable it and 13 leave it off; for solids without one the
    // spin edit's value is ignored.
    for (QPushButton* b : {BitBtnStereometrieBerechne, BitBtnStereometrieLoesungsweg, BitBtnStereometrieMuster})
        b->setEnabled(true);
    // Drawings exist for at most 12 base vertices.
    BitBtnStereometrieZeichne->setEnabled(!mitSeitenzahl() || SpinEditStereometrieAnzSeiten->value() <= 12);
}

// Finds the 3D window in a fixed order: the one set by dreiDFensterSetzen, then the global one.
// The result can be null, so callers check it.
TForm3D* TStereometrieTab::fenster3D(bool anlegen)
{
    if (dreiDFenster)
        return dreiDFenster;
    // With anlegen false the global pointer is returned as it stands. A caller that only wants to
    // clear an existing scene therefore does not bring up a window for it.
    return anlegen ? form3D() : Form3D;
}

// Brings the window into a known state for a new drawing and returns it, or null if there is none.
// Callers then set the coordinate choice and the group boxes, and draw last.
TForm3D* TStereometrieTab::fensterVorbereiten()
{
    TForm3D* fenster = fenster3D(true);
    if (!fenster)
        return nullptr;
    TForm3D& f = *fenster;
    // Runs the window's own close handler before show, so that whatever an earlier drawing left
    // open is dealt with first. After show it would act on the window just opened.
    f.BitBtnSchliessenClick();
    f.show();
    // show alone does not bring an already visible window to the front. raise puts it above the
    // others, and activateWindow asks for the keyboard focus.
    f.raise();
    f.activateWindow();
    f.GroupBoxEingabeGroessen->hide();
    return fenster;
}

// Draws the current solid with the options ticked on the tab. Returns false if there is no window,
// no calculated object for this solid, or no second solution for this kind of solid. The callers
// here ignore the result, because they check the conditions beforehand.
bool TStereometrieTab::zeichnen(bool zweiteLoesung)
{
    TForm3D* fenster = fenster3D(true);
    if (!fenster)
        return false;
    // Lives only until zeichnen returns. GroessenZeichnenInit receives it by reference and must
    // not keep that reference for later repainting.
    TFensterZeichnung zeichnung(*fenster);
    const TStereometrieKoerper& k = koerperObjekte;
    const auto an = [](const QCheckBox* c) { return c->isChecked(); };
    // For solids with a single solution. A request for the second solution is refused instead of
    // drawing the first one again. The lambda is generic and never names ziel2, so these solid
    // types do not need such a member.
    const auto mit = [&zeichnung, zweiteLoesung](auto* m, const auto& auswahl) {
        if (!m || zweiteLoesung)
            return false;
        m->GroessenZeichnenInit(zeichnung, auswahl);
        return true;
    };
    // The solids with a second solution draw ziel2 for its own button.
    const auto mitZweiter = [&zeichnung, zweiteLoesung](auto* m, const auto& auswahl) {
        if (!m)
            return false;
        // Hands over the result to draw explicitly: ziel for the normal button, ziel2 for the
        // second one. This lambda compiles only for types that have both members.
        m->GroessenZeichnenInit(zeichnung, zweiteLoesung ? m->ziel2 : m->ziel, auswahl);
        return true;
    };
    switch (berechnungStereometrie) {
    // The cube's options come ready made from wuerfelZeichenAuswahl; the other solids collect
    // theirs from check boxes right here.
    case B::berechneWuerfelGroessen: return mit(k.wuerfel, wuerfelZeichenAuswahl());
    case B::berechneQuaderGroessen:
        // The flags are matched to the fields of the selection struct by position alone. Two boxes
        // swapped here still compile, but each would then switch the other's line on, so the order
        // has to follow the struct.
        return mit(k.quader, TQuaderZeichenAuswahl{an(CheckBoxQuaderDiagonaleac), an(CheckBoxquaderdiagonaleaf),
                                                   an(CheckBoxQuaderdiagonalebg), an(CheckBoxQuaderRaumdiagonale)});
    case B::berechnePrismenGroessen:
        return mit(k.prisma, TPrismenZeichenAuswahl{an(CheckBoxPrismaHoehe), an(CheckBoxPrismaDreieck)});
    case B::berechneZylinderGroessen:
        return mit(k.zylinder, TZylinderZeichenAuswahl{an(CheckBoxZylinderhoehe), an(CheckBoxZylinderRadius)});
    case B::berechneKegelGroessen:
        return mit(k.kegel,
                   TKegelZeichenAuswahl{an(CheckBoxKegelRadius), an(CheckBoxKegelhoehe), an(CheckBoxKegelkante)});
    case B::berechneKugelGroessen: return mit(k.kugel, TKugelZeichenAuswahl{an(CheckBoxKugelRadius)});
    case B::berechnePyramidenGroessen:
        return mit(k.pyramide, TPyramidenZeichenAuswahl{an(CheckBoxPyramideKoerperHoehe), an(CheckBoxPyramideDreieck),
                                                        an(CheckBoxPyramideSeitenHoehe)});
    case B::berechnePyramidenStumpfGroessen:
        return mit(k.pyramidenStumpf,
                   TPyramidenStumpfZeichenAuswahl{
                       an(CheckBoxPyramidenStumpfKoerperhoehe), an(CheckBoxPyramidenStumpfGrundDreieck),
                       an(CheckBoxPyramidenStumpfDeckDreieck), an(CheckBoxPyramidenStumpfSeitenHoehe)});
    case B::berechneKegelstumpfGroessen:
        return mit(k.kegelStumpf,
                   TKegelStumpfZeichenAuswahl{an(CheckBoxKegelStumpfKoerperhoehe), an(CheckBoxKegelstumpfSeitenkante),
                                              an(CheckBoxKegelstumpfGrundradius), an(CheckBoxKegelstumpfDeckradius)});
    case B::berechnePlatonGroessen:
        return mit(k.platon, TPlatonZeichenAuswahl{
                                 an(CheckBoxPlatonEckpunktBezeichnungen), an(CheckBoxPlatonAussenKugel),
                                 an(CheckBoxPlatonInnenKugel), an(CheckBoxPlatonKantenkugel),
                                 an(CheckBoxPlatonBerechnungsLinien), an(CheckBoxPlatonSymmetrieEbene)});
    // One of the two solids drawn through mitZweiter, the other being the sphere zone. The same
    // two are named in BitBtnStereometrieZeichnen2Click, and both places have to agree.
    case B::berechneRPyramidenGroessen:
        return mitZweiter(k.rPyramide, TRPyramidenZeichenAuswahl{an(CheckBoxRpyramideDreieckS),
                                                                an(CheckBoxRpyramideDreieckka),
                                                                an(CheckBoxRpyramideDreieckKb)});
    case B::berechneKugelsegmentGroessen:
        return mit(k.kugelSegment,
                   TKugelSegmentZeichenAuswahl{an(CheckBoxSegmentKugelradius), an(CheckBoxSegmentradius),
                                               an(CheckBoxSegmentHoehe), an(CheckBoxSegmentWinkel)});
    case B::berechneKugelSektorGroessen:
        return mit(k.kugelSektor,
                   TKugelSektorZeichenAuswahl{an(CheckBoxSektorKugelradius), an(CheckBoxSektorradius),
                                              an(CheckBoxSektorHoehe), an(CheckBoxSektorWinkel)});
    case B::berechneKugelZonenGroessen:
        return mitZweiter(k.kugelZone,
                          TKugelZonenZeichenAuswahl{an(CheckBoxZoneKugelradius), an(CheckBoxZoneGrundradius),
                                                    an(CheckBoxZoneDeckradius), an(CheckBoxZoneHoehe)});
    case B::berechneRStumpfGroessen:
        return mit(k.rStumpf, TRStumpfZeichenAuswahl{an(CheckBoxRStumpfDiagonalen), an(CheckBoxRStumpfKoerperHoehe),
                                                     an(CheckBoxRStumpfSeitenhoehen)});
    default: return false;
    }
}

// Tells whether the selected kind of solid has a drawing at all, whatever the input. The field of
// the same name on the calculator object is a separate condition, tied to that object. The cases
// have to match those of zeichnen: one listed only here would open a window with nothing drawn in
// it.
bool TStereometrieTab::zeichnenMoeglich() const
{
    switch (berechnungStereometrie) {
    case B::berechneWuerfelGroessen:
    case B::berechneQuaderGroessen:
    case B::berechnePrismenGroessen:
    case B::berechneZylinderGroessen:
    case B::berechneKegelGroessen:
    case B::berechneKugelGroessen:
    case B::berechnePyramidenGroessen:
    case B::berechnePyramidenStumpfGroessen:
    case B::berechneKegelstumpfGroessen:
    case B::berechnePlatonGroessen:
    case B::berechneRPyramidenGroessen:
    case B::berechneRStumpfGroessen:
    case B::berechneKugelsegmentGroessen:
    case B::berechneKugelSektorGroessen:
    case B::berechneKugelZonenGroessen: return true;
    // Reached when no solid is selected, for example with keineBerechnungStereometrie.
    default: return false;
    }
}

// Recalculates from the current input and then draws, so the picture does not show an older
// result. The old scene is cleared even if the new input turns out not to be drawable.
void TStereometrieTab::BitBtnStereometrieZeichneClick()
{
    // A window made later starts with an empty scene.
    if (TForm3D* f = fenster3D(false))
        f->geometrie3D->objektReset();
    // Has to run before the calculator is fetched: the calculation begins by deleting the old
    // objects, and a pointer taken earlier could be left dangling.
    BitBtnStereometrieBerechneClick();
    TStereometrieMethoden* m = koerperObjekte.rechner(berechnungStereometrie);
    // A solid without its drawing yet leaves the window closed.
    if (!m || !m->zeichnenMoeglich || !zeichnenMoeglich())
        return;
    TForm3D* f = fensterVorbereiten();
    if (!f)
        return;
    // The view settings are made before the drawing starts, so the drawing already runs with
    // coordinates switched on.
    f->RadioButtonMitKoordinaten->setChecked(true);
    f->GroupBoxProjektionsArt->show();
    zeichnen(false);
}

// Draws the second solution of the last calculation without calculating again. ziel2 therefore
// belongs to the input of that calculation, even if the grid has been edited since.
void TStereometrieTab::BitBtnStereometrieZeichnen2Click()
{
    // For the other solids zeichnen(true) would return false, so they leave before the window is
    // opened.
    if (berechnungStereometrie != B::berechneRPyramidenGroessen &&
        berechnungStereometrie != B::berechneKugelZonenGroessen)
        return;
    TStereometrieMethoden* m = koerperObjekte.rechner(berechnungStereometrie);
    if (!m || !m->zeichnenMoeglich)
        return;
    TForm3D* f = fensterVorbereiten();
    if (!f)
        return;
    f->RadioButtonMitKoordinaten->setChecked(true);
    f->GroupBoxProjektionsArt->show();
    zeichnen(true);
}

// Shows a sample drawing of the selected solid, without coordinates but with the legend. It does
// not calculate and does not ask for the calculator's zeichnenMoeglich, so a result that cannot be
// drawn is no obstacle; the calculator object itself has to exist.
void TStereometrieTab::BitBtnStereometrieMusterClick()
{
    TStereometrieMethoden* m = koerperObjekte.rechner(berechnungStereometrie);
    if (!m)
        return;
    if (!zeichnenMoeglich())
        return;
    TForm3D* f = fenster3D(true);
    if (!f)
        return;
    // Empties the scene before the window is prepared, so nothing of the previous drawing remains
    // beside the sample.
    f->geometrie3D->objektReset();
    if (!fensterVorbereiten())
        return;
    f->RadioButtonOhneKoordinaten->setChecked(true);
    f->GroupBoxProjektionsArt->show();
    f->GroupBoxLegende->show();
    // Set before zeichnen, because the flag on the calculator is what tells its drawing to show
    // the sample instead of the result.
    m->muster = true;
    // The platonic solids share one calculator, so the sample also has to know which of them is
    // chosen now. The null test comes first, as m is compared with a pointer that is set only for
    // this kind.
    if (koerperObjekte.platon && m == koerperObjekte.platon)
        koerperObjekte.platon->platonArt = platonArt();
    zeichnen(false);
}

// Calculates again before showing the solution, so the rules listed belong to the input now in the
// grid. If the calculation leaves no calculator object, the solution display is not touched.
void TStereometrieTab::BitBtnStereometrieLoesungswegClick()
{
    BitBtnStereometrieBerechneClick();
    if (TStereometrieMethoden* m = koerperObjekte.rechner(berechnungStereometrie))
        loesungswegZeigen(m->regelListe);
}

// Clears both copies of the input, the stored eingabeWerte and the visible cells. Clearing only
// one would leave the two contradicting each other.
void TStereometrieTab::BitBtnStereometrieEingabeLoeschenClick()
{
    // Ends an edit still open in a cell before clearing. Done afterwards, it could put the typed
    // text back into an emptied cell.
    StringGridStereometrieEingabe->bearbeitungUebernehmen();
    eingabeWerte.clear();
    // Only column 1 is emptied, in every row including row 0; the other columns keep their text.
    for (int row = 0; row < StringGridStereometrieEingabe->rowCount(); ++row)
        StringGridStereometrieEingabe->setCells(1, row, QString());
}

// Follows the side count at once, without a new calculation: going from 12 to 13 switches the draw
// button off, going back switches it on. The limit has to stay the same as in
// BitBtnStereometrieBerechneClick.
void TStereometrieTab::SpinEditStereometrieAnzSeitenChange()
{
    BitBtnStereometrieZeichne->setEnabled(SpinEditStereometrieAnzSeiten->value() <= 12);
}

// QPlainTextEdit::copy takes only the selected text, so everything is selected first. The
// selection stays visible afterwards and replaces one the user had made.
void TStereometrieTab::BitBtnMemoStereometriemetrieLoesungswegKopierenClick()
{
    MemoStereometrieLoesungsweg->selectAll();
    MemoStereometrieLoesungsweg->copy();
}

void TStereometrieTab::BitBtnMemoStereometriemetrieLoesungswegDruckenClick()
{
    memoDrucken(MemoStereometrieLoesungsweg);
}
