/*
 * Builds the main window and ties the task tabs to the objects that do the computing. The
 * constructor sets up the widgets first, then creates the area objects, publishes them through
 * global pointers and hands them to the tabs, so both must exist before the wiring runs. After
 * that the window mostly passes requests on: it brings tabs to the front, colours grid cells,
 * empties solution lists and carries data from one tab to another through callbacks.
 * Demonstrations share a pair of flags, demo and weiter, with the running task, and the captions
 * of their buttons record which state they are in. On shutdown the flags are released first, then
 * the tabs go, then the area objects.
 */
#include "app/Main.h"

#include "app/UnitAbout.h"
#include "calculus/AlgebraUnit.h"
#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "calculus/ui/algebraTab.h"
#include "calculus/ui/analysisTab.h"
#include "core/Utils.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/matrixclss.h"
#include "core/ui/relationsZeichen.h"
#include "linalg2d/ui/matrixTab.h"
#include "linalg2d/vektorR2clss.h"
#include "app/calcUnit2.h"
#include "core/ui/loesungsWeg.h"
#include "planimetry/planimetrieFiguren.h"
#include "planimetry/ui/planimetrieTab.h"
#include "plane/R2Unit.h"
#include "plane/ui/r2Tab.h"
#include "platform/ui/gitterBeschriftung.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/shellopen.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/bestimmenUnit.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"
#include "plotter/bestimmen/ui/calcUnit_bestimmen.h"
#include "space/vektorR3clss.h"
#include "stereometry/stereometrieKoerper.h"
#include "stereometry/ui/stereometrieTab.h"
#include "stochastics/baumUnit.h"
#include "app/calcUnit1.h"
#include "stochastics/deskriptivUnit.h"
#include "stochastics/statistikUnit.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"
#include "view3d/R3Unit.h"
#include "view3d/ui/calcunit3.h"
#include "view3d/ui/r3Tab.h"
#include "view3d/ui/dreiDFormular.h"
#include "core/baseClss.h"
#include "core/listClss.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>


TForm1* Form1 = nullptr;

namespace {

// Serves twice: alone, as the hint shown when a tab is brought to the front, and as the prefix to
// which StringGridSelectCell appends the text of the clicked cell.
const QString zellinhaltText =
    QStringLiteral("Nach Anklicken einer Matrixzelle wird hier deren Inhalt angezeigt:");

// "money green", the colour of filled head cells
const QColor geldGruen(192, 220, 192);

// Creates the object, leaves its ownership with besitzer and publishes the bare pointer in global.
// The global is set after the constructor of T has finished, so that constructor can't reach its
// own object through it, but it can reach objects created earlier.
template <class T>
T* erzeuge(std::unique_ptr<T>& besitzer, T*& global)
{
    besitzer = std::make_unique<T>();
    global = besitzer.get();
    return global;
}

} // namespace

// The long-lived area objects. The window owns them; each is also reachable
// through its global pointer for the whole run. Members are listed in
// creation order and so are destroyed in reverse.
struct TForm1::TBereiche {
    // A new area object needs an entry in three places: a member here at its position in the
    // creation order, its creation in the constructor, and the reset of its global in the
    // destructor.
    std::unique_ptr<TEuklidGeoR2> euklidGeoR2;
    std::unique_ptr<TEuklidGeoR3> euklidGeoR3;
    std::unique_ptr<TCalculator> calculator;
    std::unique_ptr<TCalculator1> calculator1;
    std::unique_ptr<TCalculator2> calculator2;
    std::unique_ptr<TCalculator3> calculator3;
    std::unique_ptr<TAlgebraMethoden> algebra;
    std::unique_ptr<TAnalysisMethoden> analysis;
    std::unique_ptr<TBestimmenMethoden> bestimmen;
    // Held by value and without a global pointer, so it is constructed before the constructor body
    // creates any of the others. FormCreate passes its address to the function-determination tab,
    // which makes that address valid for as long as bereiche lives.
    TCalculatorBestimmen calculatorBestimmen;
    std::unique_ptr<TR2Methoden> r2;
    std::unique_ptr<TR3Methoden> r3;
    std::unique_ptr<TMatrixMethoden> matrix;
    std::unique_ptr<TMatrizenRechnung> matrizenRechnung;
    std::unique_ptr<TDeskriptivMethoden> deskriptiv;
    std::unique_ptr<TStochastikMethoden> stochastik;
    std::unique_ptr<TStatistikMethoden> statistik;
    std::unique_ptr<TDreiecksMethoden> dreieck;
    std::unique_ptr<TVierecksMethoden> viereck;
    std::unique_ptr<TNEcksMethoden> nEck;
    std::unique_ptr<TKreisMethoden> kreis;
    std::unique_ptr<TKreisRingMethoden> kreisRing;
    std::unique_ptr<TKreisSektorMethoden> kreisSektor;
    std::unique_ptr<TKreisSegmentMethoden> kreisSegment;
    std::unique_ptr<TKreisZonenMethoden> kreisZonen;
    std::unique_ptr<TEllipsenMethoden> ellipsen;
    std::unique_ptr<TBaumMethoden> baum;
    std::unique_ptr<TWuerfelMethoden> wuerfel;
    std::unique_ptr<TQuaderMethoden> quader;
    std::unique_ptr<TPyramidenMethoden> pyramiden;
    std::unique_ptr<TPrismenMethoden> prismen;
    std::unique_ptr<TPyramidenStumpfMethoden> pyramidenStumpf;
    std::unique_ptr<TKegelMethoden> kegel;
    std::unique_ptr<TZylinderMethoden> zylinder;
    std::unique_ptr<TKegelStumpfMethoden> kegelStumpf;
    std::unique_ptr<TKugelMethoden> kugel;
    std::unique_ptr<TKugelSegmentMethoden> kugelSegment;
    std::unique_ptr<TKugelSektorMethoden> kugelSektor;
    std::unique_ptr<TKugelZonenMethoden> kugelZonen;
    std::unique_ptr<TRPyramidenMethoden> rPyramiden;
    std::unique_ptr<TRStumpfMethoden> rStumpf;
    std::unique_ptr<TPlatonMethoden> platon;

    // Creates the objects in the order the program relies on.
    TBereiche()
    {
        // The engines show no message boxes for their errors.
        euklidGeoR2 = std::make_unique<TEuklidGeoR2>(false);
        ::euklidGeoR2 = euklidGeoR2.get();
        // The two engines take a constructor argument, which erzeuge can't pass on, so they are
        // created and published by hand.
        euklidGeoR3 = std::make_unique<TEuklidGeoR3>(false);
        euklidGeoR3Global = euklidGeoR3.get();
        // Inside the struct the member hides the global of the same name. The leading :: is what
        // makes the second argument the global pointer; without it the member would be passed
        // twice.
        erzeuge(calculator, ::calculator);
        erzeuge(calculator1, ::calculator1);
        erzeuge(calculator2, ::calculator2);
        erzeuge(calculator3, ::calculator3);
        erzeuge(algebra, algebraMethoden);
        erzeuge(analysis, analysisMethoden);
        erzeuge(bestimmen, bestimmenMethoden);
        erzeuge(r2, r2Methoden);
        erzeuge(r3, r3Methoden);
        erzeuge(matrix, matrixMethoden);
        erzeuge(matrizenRechnung, matrizenRechnungGlobal);
        erzeuge(deskriptiv, deskriptivMethoden);
        erzeuge(stochastik, stochastikMethoden);
        erzeuge(statistik, statistikMethoden);
        erzeuge(dreieck, dreiecksMethoden);
        erzeuge(viereck, vierecksMethoden);
        erzeuge(nEck, nEcksMethoden);
        erzeuge(kreis, kreisMethoden);
        erzeuge(kreisRing, kreisRingMethoden);
        erzeuge(kreisSektor, kreisSektorMethoden);
        erzeuge(kreisSegment, kreisSegmentMethoden);
        erzeuge(kreisZonen, kreisZonenMethoden);
        erzeuge(ellipsen, ellipsenMethoden);
        erzeuge(baum, baumMethoden);
        erzeuge(wuerfel, wuerfelMethoden);
        erzeuge(quader, quaderMethoden);
        erzeuge(pyramiden, pyramidenMethoden);
        erzeuge(prismen, prismenMethoden);
        erzeuge(pyramidenStumpf, pyramidenStumpfMethoden);
        erzeuge(kegel, kegelMethoden);
        erzeuge(zylinder, zylinderMethoden);
        erzeuge(kegelStumpf, kegelStumpfMethoden);
        erzeuge(kugel, kugelMethoden);
        erzeuge(kugelSegment, kugelSegmentMethoden);
        erzeuge(kugelSektor, kugelSektorMethoden);
        erzeuge(kugelZonen, kugelZonenMethoden);
        erzeuge(rPyramiden, rPyramidenMethoden);
        erzeuge(rStumpf, rStumpfMethoden);
        erzeuge(platon, platonMethoden);
    }

    // The globals must not outlive their objects.
    ~TBereiche()
    {
        ::euklidGeoR2 = nullptr;
        // This body runs before the members are destroyed. All these globals are therefore already
        // null while the area objects go, and a destructor of an area object must not reach for
        // another one through them.
        euklidGeoR3Global = nullptr;
        ::calculator = nullptr;
        ::calculator1 = nullptr;
        ::calculator2 = nullptr;
        ::calculator3 = nullptr;
        algebraMethoden = nullptr;
        analysisMethoden = nullptr;
        bestimmenMethoden = nullptr;
        r2Methoden = nullptr;
        r3Methoden = nullptr;
        matrixMethoden = nullptr;
        matrizenRechnungGlobal = nullptr;
        deskriptivMethoden = nullptr;
        stochastikMethoden = nullptr;
        statistikMethoden = nullptr;
        dreiecksMethoden = nullptr;
        vierecksMethoden = nullptr;
        nEcksMethoden = nullptr;
        kreisMethoden = nullptr;
        kreisRingMethoden = nullptr;
        kreisSektorMethoden = nullptr;
        kreisSegmentMethoden = nullptr;
        kreisZonenMethoden = nullptr;
        ellipsenMethoden = nullptr;
        baumMethoden = nullptr;
        wuerfelMethoden = nullptr;
        quaderMethoden = nullptr;
        pyramidenMethoden = nullptr;
        prismenMethoden = nullptr;
        pyramidenStumpfMethoden = nullptr;
        kegelMethoden = nullptr;
        zylinderMethoden = nullptr;
        kegelStumpfMethoden = nullptr;
        kugelMethoden = nullptr;
        kugelSegmentMethoden = nullptr;
        kugelSektorMethoden = nullptr;
        kugelZonenMethoden = nullptr;
        rPyramidenMethoden = nullptr;
        rStumpfMethoden = nullptr;
        platonMethoden = nullptr;
    }
};

// The order matters: layoutAufbauen comes first because the actions are the senders of the
// connections below and are null until then, and FormCreate comes last because it writes to the
// tabs.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    layoutAufbauen();
    connect(Hilfe, &QAction::triggered, this, &TForm1::HilfeClick);
    connect(Autor, &QAction::triggered, this, &TForm1::AutorClick);
    connect(MenueBeenden, &QAction::triggered, this, &TForm1::MenueBeendenClick);
    FormCreate();
}

// The tabs use their area objects up to their own end, but the members,
// bereiche among them, go before the QMainWindow base deletes its widgets;
// so the window takes its central widget, with the tabs, back and lets it
// go first.
TForm1::~TForm1()
{
    // The local owner deletes the widget at the end of this body, before any member is destroyed.
    // bereiche is still complete then and its globals are still set, so the tabs can use their
    // area objects while they are being deleted.
    const std::unique_ptr<QWidget> mitte(takeCentralWidget());
}

// Runs while the window is being created, before any other window exists.
void TForm1::FormCreate()
{
    // Must come first: every step below reads the globals that this sets or takes pointers out of
    // bereiche.
    bereiche = std::make_unique<TBereiche>();
    berechnungenZuruecksetzen();

    analysisMethoden->alleStringGridAnalysisInit();
    bestimmenMethoden->alleStringGridBestimmenInit();

    // The result normally has no slash at its end, so one is added: "/opt/app" becomes
    // "/opt/app/". A program lying in the root directory already yields "/", and the test keeps
    // that from becoming "//". File names can then be appended directly.
    pfad = QCoreApplication::applicationDirPath();
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    hilfeDatei = pfad + QStringLiteral("Quadrivo_Hilfe.chm");

    // From here on the tabs receive bare pointers. The window keeps the ownership through
    // bereiche, which is why the destructor has to remove the tabs before the area objects.
    TabSheetPlanimetrie->figurenSetzen(planimetrieFiguren());
    TabSheetPlanimetrie->aufgabenSetzen(calculator2);
    TabSheetPlanimetrie->bildOrdner = pfad;

    TabSheetR2->geoSetzen(euklidGeoR2);
    TabSheetR2->methodenSetzen(r2Methoden);
    TabSheetR2->aufgabenSetzen(calculator2);
    TabSheetR2->bildOrdner = pfad;

    TabSheetR3->geoSetzen(euklidGeoR3Global);
    TabSheetR3->methodenSetzen(r3Methoden);
    TabSheetR3->aufgabenSetzen(calculator3);

    TabSheetStereometrie->koerperSetzen(stereometrieKoerper());
    TabSheetStereometrie->aufgabenSetzen(calculator2);

    TabSheetStochastikEins->stochastikSetzen(stochastikMethoden);
    TabSheetStochastikEins->aufgabenSetzen(calculator1);
    TabSheetStochastikZwei->statistikSetzen(statistikMethoden);
    TabSheetStochastikZwei->stochastikSetzen(stochastikMethoden);
    TabSheetStochastikZwei->aufgabenSetzen(calculator1);
    TabSheetMatrizen->bereicheSetzen(matrizenRechnungGlobal, matrixMethoden);
    TabSheetMatrizen->aufgabenSetzen(calculator2);
    // "Übertragen" of a 2x2 system goes to the plane-geometry tab.
    TabSheetMatrizen->zweiGeradenUebertragen = [this](const TMatrixTab::TZweiGeraden& geraden) {
        // The matrix tab calls back into the window, which knows both tabs, so neither tab has to
        // know the other.
        TabSheetR2->zweiGeradenUebernehmen(geraden);
    };
    // "Übertragen" of a 3x3 system goes to the space-geometry tab.
    TabSheetMatrizen->dreiEbenenUebertragen = [this](const TMatrixTab::TDreiEbenen& ebenen) {
        TabSheetR3->dreiEbenenUebernehmen(ebenen);
    };
    TabSheetAlgebra->bereicheSetzen(algebraMethoden, calculator);
    TabSheetAnalysis->bereicheSetzen(analysisMethoden, calculator);
    // The second argument points into bereiche itself, because this calculator has no global
    // through which the tab could find it.
    TabSheetTermeBestimmen->bereicheSetzen(analysisMethoden, &bereiche->calculatorBestimmen);
    TabSheetTermeBestimmen->tabsheetAktivieren = [this] {
        // The selection is copied from the tab first, because tabsheetTermeBestimmenAktivieren
        // decides by the window's own berechnungFunktionen whether the value-pair commands are
        // available.
        berechnungFunktionen = TabSheetTermeBestimmen->berechnungFunktionen;
        tabsheetTermeBestimmenAktivieren();
    };
    // "Übertragen" hands the polynomial's system to the matrix tab.
    TabSheetTermeBestimmen->matrixUebertragen = [this](const std::vector<std::vector<QString>>& m) {
        // The matrix tab builds its controls only when it is first shown or arranged, so the task
        // is selected before the spin edit and the grid are touched.
        TabSheetMatrizen->DiagonalverfahrenClick();
        // The width is taken from the first row. The test for an empty m is needed because front()
        // must not be called on an empty vector; the loops below then write nothing.
        const int spalten = m.empty() ? 0 : static_cast<int>(m.front().size());
        TabSheetMatrizen->SpinEditMatrix1Spalten->setValue(spalten);
        // The change handler is called explicitly after the value is set and before the cells are
        // filled, so that the grid is adapted to the column count first.
        TabSheetMatrizen->SpinEditMatrix1SpaltenChange();
        // Column 0 and row 0 of the grid are left to the headings, so every index moves up by one:
        // m[0][2] goes to column 3, row 1. The grid takes the column before the row, the reverse
        // of m.
        for (std::size_t r = 0; r < m.size(); ++r)
            for (std::size_t c = 0; c < m[r].size(); ++c)
                TabSheetMatrizen->StringGridMatrix1->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, m[r][c]);
    };
}

TPlanimetrieFiguren TForm1::planimetrieFiguren() const
{
    // The values are matched by position, so this order must follow the order in which
    // TPlanimetrieFiguren takes them. The pointers don't own anything, and bereiche must exist
    // when this is called.
    return {bereiche->dreieck.get(),      bereiche->viereck.get(),      bereiche->nEck.get(),
            bereiche->kreis.get(),        bereiche->kreisRing.get(),    bereiche->kreisSektor.get(),
            bereiche->kreisSegment.get(), bereiche->kreisZonen.get(),   bereiche->ellipsen.get()};
}

TStereometrieKoerper TForm1::stereometrieKoerper() const
{
    // Matched by position as well. This order differs from the creation order, for example prismen
    // stands before pyramiden here, so the list must not be copied from TBereiche.
    return {bereiche->wuerfel.get(),     bereiche->quader.get(),       bereiche->prismen.get(),
            bereiche->pyramiden.get(),   bereiche->rPyramiden.get(),   bereiche->pyramidenStumpf.get(),
            bereiche->rStumpf.get(),     bereiche->zylinder.get(),     bereiche->kegel.get(),
            bereiche->kegelStumpf.get(), bereiche->kugel.get(),        bereiche->kugelSegment.get(),
            bereiche->kugelSektor.get(), bereiche->kugelZonen.get(),   bereiche->platon.get()};
}

void TForm1::berechnungenZuruecksetzen()
{
    // The selections are spread over three kinds of places: the algebra and analysis objects, the
    // window itself and the tabs. That is why this can run only after both the layout and the area
    // objects exist.
    algebraMethoden->berechnungAlgebra = TBerechnungAlgebra::keineBerechnungAlgebra;
    analysisMethoden->berechnungAnalysis = TBerechnungAnalysis::keineBerechnungAnalysis;
    berechnungFunktionen = TBerechnungFunktionen::keineBerechnungFunktionen;
    TabSheetR2->berechnungR2 = TBerechnungR2::keineBerechnungR2;
    TabSheetR3->berechnungR3 = TBerechnungR3::keineBerechnungR3;
    TabSheetMatrizen->berechnungMatrix = TBerechnungMatrix::keineBerechnungMatrix;
    TabSheetStochastikEins->berechnungStochastik = TBerechnungStochastik::keineBerechnungStochastik;
    TabSheetStochastikZwei->berechnungStatistik = TBerechnungStatistik::keineBerechnungStatistik;
    TabSheetStereometrie->berechnungStereometrie = TBerechnungStereometrie::keineBerechnungStereometrie;
    TabSheetPlanimetrie->berechnungPlanimetrie = TBerechnungPlanimetrie::keineBerechnungPlanimetrie;
}

// ---- Menu handlers ----

void TForm1::HilfeClick()
{
    // The file is looked for at each click, not once at the start, so a help file added while the
    // program runs is found.
    if (QFileInfo::exists(hilfeDatei)) {
        shellOeffnen(QUrl::fromLocalFile(hilfeDatei));
        return;
    }
    meldung((QStringLiteral("Die Hilfedatei ") + hilfeDatei +
             QStringLiteral(" liegt nicht in demselben Verzeichnis (") + pfad +
             QStringLiteral(") wie die Anwendung"))
                .toStdString());
}

void TForm1::AutorClick()
{
    TAboutBox* box = aboutBox();
    if (!box)
        return;
    // Showing a box that is already open doesn't bring it forward, so it is also raised and given
    // the focus in case it lies behind another window.
    box->show();
    box->raise();
    box->activateWindow();
}

// Stops the demonstration window's animations and every waiting
// demonstration, then ends the program through the event loop, so that no
// handler runs on the windows once they are gone.
void TForm1::MenueBeendenClick()
{
    // The demonstration window may not have been created yet, so its pointer is tested before the
    // flag is set.
    if (FormStochastik)
        FormStochastik->abbruch = true;
    alleDemonstrationenBeenden();
    QCoreApplication::quit();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The waiting demonstrations are released before the base class handles the event, so that a
    // task still waiting inside its own click handler can return.
    alleDemonstrationenBeenden();
    if (FormStochastik)
        FormStochastik->abbruch = true;
    QMainWindow::closeEvent(event);
    // Closing the main window alone would leave the program running while another window is still
    // open, so the end is requested explicitly, but not if the event was refused.
    if (event->isAccepted())
        QCoreApplication::quit();
}

// ---- Menus and tabs ----

void TForm1::menueEnable(bool aktiv, bool enable)
{
    // With aktiv false this only locks, whatever enable says: menueEnable(false, true) leaves the
    // stop buttons alone. The current tab is skipped in both directions, so the buttons of a
    // running demonstration stay usable.
    for (QMenu* m : {MenueAlgebra, MenueAnalysis, MenueTermeBestimmen, MenueEbene, MenueRaum,
                     MenueMatrizen, MenueInfo, MenueStochastikEins, menueStochastikZwei,
                     MenuePlanimetrie, menueStereometrie}) {
        m->setEnabled(aktiv);
        m->menuAction()->setEnabled(aktiv);
    }
    // The other tabs are locked with the menus, so that nothing is computed
    // beside a waiting demonstration.
    for (int i = 0; i < PageControl->count(); ++i)
        if (i != PageControl->currentIndex())
            PageControl->setTabEnabled(i, aktiv);
    // The stop buttons are enabled on their tabs whether shown before or
    // not; a tab not built yet gets its button enabled when it is built.
    if (aktiv && enable) {
        // The lambda captures the window, not the button, and so reads the button pointer when it
        // runs. Capturing the pointer here would keep its present value even if the tab has not
        // built its controls yet.
        TabSheetMatrizen->nachAufbau("BitBtnMatrixBerechne",
                                     [this] { TabSheetMatrizen->BitBtnMatrixBerechne->setEnabled(true); });
        TabSheetStochastikEins->nachAufbau(
            "BitBtnStochastikZeichne", [this] { TabSheetStochastikEins->BitBtnStochastikZeichne->setEnabled(true); });
        TabSheetAlgebra->nachAufbau("BitBtnAlgebraBerechne",
                                    [this] { TabSheetAlgebra->BitBtnAlgebraBerechne->setEnabled(true); });
    }
}

namespace {

void tabZeigen(QTabWidget* pc, QWidget* seite, QLineEdit* zellinhalt)
{
    // The tab may still be hidden, so it is made visible before it is made current.
    pc->setTabVisible(pc->indexOf(seite), true);
    zellinhalt->setVisible(true);
    // Replaces the cell text left over from the tab shown before by the bare hint.
    zellinhalt->setText(zellinhaltText);
    pc->setCurrentWidget(seite);
}

// Switches menu entries and tool buttons for the same commands together, so that a command can't
// be available in one place and locked in the other.
void freigeben(std::initializer_list<QAction*> eintraege, std::initializer_list<QToolButton*> knoepfe,
               bool aktiv)
{
    for (QAction* a : eintraege)
        a->setEnabled(aktiv);
    for (QToolButton* b : knoepfe)
        b->setEnabled(aktiv);
}

} // namespace

void TForm1::tabAktivieren(QWidget* seite)
{
    tabZeigen(PageControl, seite, EditZellinhalt);
    // For the two stochastics tabs the flag becomes true for the first and false for the second.
    // Any other tab leaves it as it is, so it keeps telling which of the two was active last.
    if (seite == TabSheetStochastikEins || seite == TabSheetStochastikZwei)
        stochastikRoutine = seite == TabSheetStochastikEins;
}

void TForm1::tabsheetAlgebraAktivieren()
{
    TabSheetAlgebra->tabsheetAlgebraAktivieren();
}

void TForm1::tabsheetAnalysisAktivieren()
{
    TabSheetAnalysis->tabsheetAnalysisAktivieren();
}

void TForm1::tabsheetTermeBestimmenAktivieren()
{
    tabZeigen(PageControl, TabSheetTermeBestimmen, EditZellinhalt);
    // The buttons go back to their starting state for the newly selected task: computing is
    // possible, drawing is not.
    BitBtnTermeBestimmenBerechne->setEnabled(true);
    BitBtnTermeBestimmenZeichne->setEnabled(false);
    // These four tasks are the ones for which value pairs can be saved and loaded. For any other
    // selection the two menu entries and their tool buttons are disabled.
    const bool wertepaare = berechnungFunktionen == TBerechnungFunktionen::berechnePolynom ||
                            berechnungFunktionen == TBerechnungFunktionen::berechneAnpassung ||
                            berechnungFunktionen == TBerechnungFunktionen::berechneSplines ||
                            berechnungFunktionen == TBerechnungFunktionen::berechneBezier;
    freigeben({Wertepaarespeichern, Wertepaareoeffnen}, {SpeedButtonWertepaareSpeichern, SpeedButtonWertepaareOeffnen}, wertepaare);
    bestimmenMethoden->objekteBestimmenEntfernenUndLoeschen();
}

void TForm1::tabSheetR2Aktivieren()
{
    TabSheetR2->tabSheetR2Aktivieren();
}

void TForm1::tabSheetR3Aktivieren()
{
    TabSheetR3->tabSheetR3Aktivieren();
}

void TForm1::tabSheetMatrixAktivieren()
{
    TabSheetMatrizen->tabSheetMatrixAktivieren();
}

void TForm1::tabSheetStochastikEinsAktivieren()
{
    // The content must be built before the tab is shown and its objects are cleared, because its
    // controls don't exist until the first use.
    TabSheetStochastikEins->inhaltAufbauen();
    tabZeigen(PageControl, TabSheetStochastikEins, EditZellinhalt);
    TabSheetStochastikEins->objekteStochastikEntfernenUndLoeschen();
    stochastikRoutine = true;
    // A demonstration window takes the flag over when it is made. One that already exists would
    // keep the old value, so it is updated here too.
    if (FormStochastik)
        FormStochastik->stochastikRoutine = true;
}

void TForm1::tabSheetStochastikZweiAktivieren()
{
    TabSheetStochastikZwei->inhaltAufbauen();
    tabZeigen(PageControl, TabSheetStochastikZwei, EditZellinhalt);
    TabSheetStochastikZwei->objekteStatistikEntfernenUndLoeschen();
    // Mirrors the activation of the first stochastics tab: the flag is cleared in the window and,
    // if it exists, in the demonstration window, so the two stay in agreement.
    stochastikRoutine = false;
    if (FormStochastik)
        FormStochastik->stochastikRoutine = false;
}

void TForm1::tabsheetStereometrieAktivieren()
{
    TabSheetStereometrie->tabsheetStereometrieAktivieren();
}

// ---- Grids ----

void TForm1::stringGridXYInit(TStringGrid* grid)
{
    grid->setCells(0, 0, QStringLiteral("x"));
    grid->setCells(1, 0, QStringLiteral("y"));
}

void TForm1::stringGridAbschnittInit(TStringGrid* sg, bool spline)
{
    // A spline section has no column for a term, so its limits stand in columns 0 and 1. Otherwise
    // the term takes column 0 and the limits move to columns 1 and 2.
    if (spline) {
        sg->setCells(0, 0, QStringLiteral("Linke Grenze"));
        sg->setCells(1, 0, QStringLiteral("Rechte Grenze"));
    } else {
        sg->setCells(0, 0, QStringLiteral("Funktionsterm"));
        sg->setCells(1, 0, QStringLiteral("Linke Grenze"));
        sg->setCells(2, 0, QStringLiteral("Rechte Grenze"));
    }
}

void TForm1::stringGridMittelpunktInit(TStringGrid* sGrid)
{
    gitterBeschriftung::mittelpunkt(sGrid);
}

void TForm1::stringGridPunkteInit(TStringGrid* sGrid, const QString& bezeichnung)
{
    gitterBeschriftung::punkte(sGrid, bezeichnung);
}

void TForm1::stringGridVektorenInit(TStringGrid* sGrid, QChar buchstabe, bool xyz)
{
    gitterBeschriftung::vektoren(sGrid, buchstabe, xyz);
}

void TForm1::stringGridKoordinatenInit(TStringGrid* sGrid)
{
    gitterBeschriftung::koordinaten(sGrid);
}

void TForm1::stringGridLoeschen(TStringGrid* grid)
{
    // Starting at the fixed counts spares the headings. In a grid of 4 columns and 3 rows with one
    // fixed column and one fixed row, columns 1 to 3 and rows 1 to 2 are emptied, six cells in
    // all. A grid with nothing but fixed cells is left unchanged.
    for (int col = grid->fixedCols(); col < grid->colCount(); ++col)
        for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
            grid->setCells(col, row, QString());
}

void TForm1::gitterAnschliessen(TStringGrid* grid, TGitterFarbe farbe, bool zellinhaltZeigen)
{
    // The drawing hook is assigned in each of these cases and the selection hook below in both
    // branches, so calling this again for the same grid replaces the earlier settings instead of
    // adding to them.
    switch (farbe) {
    case TGitterFarbe::keine:
        grid->onDrawCell = nullptr;
        break;
    case TGitterFarbe::koepfe:
        // The handler keeps the grid pointer and this. The grid stores the handler itself, so the
        // grid pointer lasts as long as the handler; the window has to outlive the grid.
        grid->onDrawCell = [this, grid](QPainter& p, int c, int r, const QRect& rect) {
            stringGridEinFaerben(grid, p, c, r, rect);
        };
        break;
    case TGitterFarbe::alleZellen:
        grid->onDrawCell = [this, grid](QPainter& p, int c, int r, const QRect& rect) {
            stringGridSpalteFaerben(grid, p, c, r, rect);
        };
        break;
    }
    if (zellinhaltZeigen)
        grid->onSelectCell = [this, grid](int c, int r, bool& canSelect) {
            StringGridSelectCell(grid, c, r, canSelect);
        };
    else
        grid->onSelectCell = nullptr;
}

namespace {

void zelleFaerben(QPainter& painter, const QRect& rect, const QString& text)
{
    // The fill covers what has already been painted in the cell, which is why the text has to be
    // drawn again afterwards.
    painter.fillRect(rect, geldGruen);
    painter.setPen(Qt::black);
    // Only the left and top edges move in by 3 pixels. A cell of 80 by 24 leaves 77 by 21 for the
    // text, which starts in the upper left corner.
    painter.drawText(rect.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

void TForm1::stringGridEinFaerben(TStringGrid* grid, QPainter& painter, int aCol, int aRow, const QRect& rect)
{
    const QString text = grid->cells(aCol, aRow);
    // An empty cell is left as the grid has drawn it, head cells included.
    if (text.isEmpty())
        return;
    // A head counts only if the grid has exactly one fixed column or row. With one fixed column
    // and no fixed row, the cell in column 0, row 3 is coloured, but the one in column 3, row 0 is
    // not.
    const bool kopfSpalte = grid->fixedCols() == 1 && aCol == 0;
    const bool kopfZeile = grid->fixedRows() == 1 && aRow == 0;
    if (kopfSpalte || kopfZeile)
        zelleFaerben(painter, rect, text);
}

void TForm1::stringGridSpalteFaerben(TStringGrid* grid, QPainter& painter, int aCol, int aRow, const QRect& rect)
{
    // Unlike stringGridEinFaerben this doesn't ask where the cell lies: any cell with text is
    // coloured, data cells too.
    const QString text = grid->cells(aCol, aRow);
    if (!text.isEmpty())
        zelleFaerben(painter, rect, text);
}

void TForm1::StringGridSelectCell(TStringGrid* grid, int aCol, int aRow, bool& canSelect)
{
    // The hint ends with a colon, so a cell holding 5 is shown as the hint followed by a space and
    // 5. An empty cell leaves just the hint and the space. The selection itself is never refused.
    EditZellinhalt->setText(zellinhaltText + QLatin1Char(' ') + grid->cells(aCol, aRow));
    canSelect = true;
}

bool TForm1::enthaeltRelationsZeichen(const QString& s, TLabeledEdit* labEdit)
{
    // The leading :: is essential. Without it the name would find this member, which takes the
    // same arguments, and the call would repeat itself without end.
    return ::enthaeltRelationsZeichen(s, labEdit);
}

// The solution lists of the plane and space engines, of the figure
// calculators, of the algebra and of the function determination.
void TForm1::alleRegelListenLoeschen()
{
    // The two methods below read their pointers out of bereiche, so they must not be called before
    // it exists.
    if (bereiche) {
        TPlanimetrieMethoden::alleRegellistenLoeschen(planimetrieFiguren().alle());
        TStereometrieMethoden::alleRegelListenLoeschen(stereometrieKoerper().alle());
    }
    if (euklidGeoR2)
        euklidGeoR2->geoListe.clear();
    if (euklidGeoR3Global)
        euklidGeoR3Global->geoListe.clear();
    // The 3D window holds its engine behind two further pointers. The tests run from left to right
    // and stop at the first null, so the order of the conditions must be kept.
    if (Form3D && Form3D->geometrie3D && Form3D->geometrie3D->euklidGeoR3)
        Form3D->geometrie3D->euklidGeoR3->geoListe.clear();
    // The term tree is tested separately, because the algebra object can exist without one.
    if (algebraMethoden && algebraMethoden->vereinfachterTermTree)
        algebraMethoden->vereinfachterTermTree->solveRegelliste.clear();
    if (TabSheetTermeBestimmen)
        TabSheetTermeBestimmen->regelliste.clear();
}

// Calls the free function of the same name; as with enthaeltRelationsZeichen, the :: keeps this
// member from calling itself.
void TForm1::loesungsWegAusgabe(QPlainTextEdit* memo, TListe& l)
{
    ::loesungsWegAusgabe(memo, l);
}

// ---- Demonstrations ----

TForm1::TDemonstration TForm1::algebraDemonstration()
{
    // The values are given in the order of the fields of TDemonstration. The last two pointers
    // lead to the flags inside the algebra object, so that a click changes what the running task
    // reads. The final false leaves the tooltip of the stop button alone.
    return {TabSheetAlgebra->BitBtnAlgebraDemo, TabSheetAlgebra->BitBtnAlgebraBerechne, QStringLiteral("Berechne"),
            &algebraMethoden->demo, &algebraMethoden->weiter, false};
}

TForm1::TDemonstration TForm1::matrixDemonstration()
{
    // The flags come from matrizenRechnungGlobal, the object for the matrix calculation, and not
    // from matrixMethoden.
    return {TabSheetMatrizen->BitBtnMatrixDemo, TabSheetMatrizen->BitBtnMatrixBerechne, QStringLiteral("Berechne"),
            &matrizenRechnungGlobal->demo, &matrizenRechnungGlobal->weiter, false};
}

TForm1::TDemonstration TForm1::stochastikDemonstration()
{
    // The caption has to match the button's normal text, because demonstrationKlick puts it back
    // at the end. The final true makes the tooltip of the stop button change along with its
    // caption.
    return {TabSheetStochastikEins->BitBtnStochastikdemo, TabSheetStochastikEins->BitBtnStochastikZeichne,
            QStringLiteral("Berechne-Zeichne"),
            &stochastikMethoden->demo, &stochastikMethoden->weiter, true};
}

TForm1::TDemonstration TForm1::statistikDemonstration()
{
    return {TabSheetStochastikZwei->BitBtnStatistikDemo, TabSheetStochastikZwei->BitBtnStatistikZeichne,
            QStringLiteral("Berechne-Zeichne"),
            &statistikMethoden->demo, &statistikMethoden->weiter, true};
}

void TForm1::demonstrationKlick(const TDemonstration& d, const std::function<void()>& aufgabe)
{
    const QString weiterText = QStringLiteral("Weiter");
    // The caption is the state. While a task waits between two steps, the first call of this
    // method is still active further down, and a second click arrives here as a nested call. It
    // only releases the step and returns; the first call does the restoring.
    if (d.demoButton->text() == weiterText) {
        *d.weiter = true;
        d.stopButton->setEnabled(true);
        d.stopButton->setText(QStringLiteral("Beenden"));
        if (d.stopHinweis)
            d.stopButton->setToolTip(QStringLiteral("Demonstration beenden"));
        return;
    }
    // Must be set before the task runs, since the clicks that arrive during the task are told
    // apart by this caption.
    d.demoButton->setText(weiterText);
    menueEnable(false, true);
    *d.demo = true;
    *d.weiter = false;
    // The call returns only when the whole demonstration has finished or been stopped. An empty
    // function is allowed; the controls are then restored at once.
    if (aufgabe)
        aufgabe();
    *d.demo = false;
    // Undoes what the "Weiter" clicks changed. After one start, one "Weiter" and a stop, the
    // captions go from "Demonstration" to "Weiter" and back, and on the stop button to "Beenden"
    // and back to stopCaption.
    d.stopButton->setText(d.stopCaption);
    if (d.stopHinweis)
        d.stopButton->setToolTip(QString());
    d.demoButton->setText(QStringLiteral("Demonstration"));
    // Needed after a stop, because demonstrationBeendenKlick has disabled this button.
    d.demoButton->setEnabled(true);
    menueEnable(true, true);
}

bool TForm1::demonstrationBeendenKlick(const TDemonstration& d)
{
    // The button reads "Beenden" only after a first "Weiter" click. With any other caption the
    // click is an ordinary one, and false tells the handler to go on with its own work.
    if (d.stopButton->text() != QStringLiteral("Beenden"))
        return false;
    *d.demo = false;
    *d.weiter = true;
    // Clearing demo ends the step-wise mode, and setting weiter releases the step now waiting. The
    // button stays disabled until the task has returned to demonstrationKlick, so no further click
    // can come in between.
    d.demoButton->setEnabled(false);
    return true;
}

void TForm1::alleDemonstrationenBeenden()
{
    // Only the flags are used here, so the buttons in these structures need not have been built.
    // Nothing has to be running either: demonstrationKlick sets both flags afresh before it starts
    // a task, so a weiter left at true has no effect on the next demonstration.
    for (const TDemonstration& d : {algebraDemonstration(), matrixDemonstration(),
                                    stochastikDemonstration(), statistikDemonstration()}) {
        *d.demo = false;
        *d.weiter = true;
    }
    // The step-wise building of the term tree ends too.
    if (algebraMethoden)
        algebraMethoden->demonstrationBeenden();
    // So does a Newton search of the analysis tab.
    if (TabSheetAnalysis != nullptr)
        TabSheetAnalysis->sucheBeenden();
}
