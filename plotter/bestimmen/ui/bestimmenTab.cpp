// The function-determination tab: menu items, arranging and clearing the
// tab, the option handlers, the buttons and the condition and value-pair
// files.

#include "plotter/bestimmen/ui/bestimmenTab.h"

#include "calculus/analysisLeihe.h"
#include "calculus/diffUnit.h"
#include "core/Utils.h"
#include "core/datenDateien.h"
#include "linalg2d/ui/matrixTab.h"
#include "core/ui/loesungsWeg.h"
#include "core/ui/wertepaarDatei.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"
#include "plotter/bestimmen/ui/calcUnit_bestimmen.h"
#include "plotter/bestimmen/bestimmenRechnung.h"
#include "plotter/ui/Plotter2D.h"
#include "symbolic/Inttermclss.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using B = TBerechnungFunktionen;

namespace {

// Empties the data cells and leaves the head cells alone. Rows start below the fixed rows, columns
// at the larger of abSpalte and the fixed column count, so abSpalte can only push the start
// further right. With abSpalte = 1 the labels in column 0 survive even in a grid without fixed
// columns.
void gitterLeeren(TStringGrid* g, int abSpalte = 0)
{
    for (int r = g->fixedRows(); r < g->rowCount(); ++r)
        for (int c = std::max(abSpalte, g->fixedCols()); c < g->colCount(); ++c)
            g->setCells(c, r, QString());
}

// One entry of the determination menu. The entries are plain data, so a new task needs a row in
// the table, a value of B and its cases in the switches of aktivierenBestimmen and of the
// calculate and draw buttons.
struct TMenuePunkt {
    // Becomes the object name of the menu action and is read as Latin-1, whereas text and titel
    // are read as UTF-8 because they may hold umlauts.
    const char* name;
    const char* text;
    // The task that a click stores in berechnungFunktionen; the later switches of the tab go by
    // this value.
    B wert;
    const char* titel;
    // True puts the entry into the submenu of parametrised curves instead of the main menu.
    bool parametrisiert;
};
// The order of the rows is the order in the menu. The table has static storage, which the actions
// rely on: their click handlers keep references to these rows for as long as the menu lives.
const TMenuePunkt menuePunkte[] = {
    {"PolynomeBestimmen", "Polynome/Steckbriefaufgabe", B::berechnePolynom,
     "Bestimmen eines Polynoms (Grad 1 bis 7) - Bedingungen eingeben", false},
    {"Ortslinie", "Ortslinie", B::berechneOrtslinie, "Ortslinie durch vorgegebene/berechnete Punkten", false},
    {"Anpassungskurven", "Anpassungskurven (Regressionskurven)", B::berechneAnpassung,
     "Anpassungskurven - Punkte eingeben", false},
    {"Splines", "Natürliche Splines", B::berechneSplines, "Natürliche Splines - Punkte eingeben", false},
    {"TaylorPolynom", "Taylor-Polynome", B::berechneTaylor, "Taylorpolynom - Bedingungen eingeben", false},
    {"Differentialgleichungen", "Lineare Differentialgleichungen", B::berechneDgl,
     "Differentialgleichungen - Terme/Bedingungen eingeben", false},
    {"Spiralenarten", "Spiralen", B::berechneSpirale, "Logarithmische Spirale - Daten eingeben", true},
    {"BezierKurve", "Bezier-Kurven", B::berechneBezier, "Bezier-Kurve - Punkte eingeben", true},
    {"KlothoidenKurve", "Klothoide", B::berechneKlothoide,
     "Klothoide - Länge eingeben und Angaben zum Asymptotenpunkt machen", true},
    {"KlothoideAutobahnkleeblatt", "Klothoide (Autobahnkleeblatt mit Überwurf)", B::berechneKlothoidenKleeblatt,
     "Klothoiden-Kleeblatt - Angaben zum Asymptotenpunkt machen", true},
};

} // namespace

// Makes just the five buttons and their click handlers. The methods that touch the input and
// result widgets after activation or for files call inhaltAufbauen first.
TBestimmenTab::TBestimmenTab(TTabUmgebung& u, QWidget* parent)
    : TAufgabenSeite("TabSheetTermeBestimmen", "LabelTermeBestimmenMenue", parent), umgebung(u)
{
    SpeedButtonWertepaareSpeichern = schnellKnopf("SpeedButtonWertepaareSpeichern", QStyle::SP_DialogSaveButton,
                                                  QStringLiteral("Wertepaare speichern"));
    SpeedButtonWertepaareOeffnen = schnellKnopf("SpeedButtonWertepaareOeffnen", QStyle::SP_DialogOpenButton,
                                                QStringLiteral("Wertepaare öffnen"));
    BitBtnTermeBestimmenBerechne = tabKnopf("BitBtnTermeBestimmenBerechne", QStringLiteral("Berechne"));
    BitBtnTermeBestimmenZeichne = tabKnopf("BitBtnTermeBestimmenZeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnTermeBestimmenLoesungsweg = tabKnopf("BitBtnTermeBestimmenLoesungsweg", QStringLiteral("Lösungsweg"));
    beimKlick(SpeedButtonWertepaareSpeichern, &TBestimmenTab::WertepaarespeichernClick);
    beimKlick(SpeedButtonWertepaareOeffnen, &TBestimmenTab::WertepaareoeffnenClick);
    beimKlick(BitBtnTermeBestimmenBerechne, &TBestimmenTab::BitBtnTermeBestimmenBerechneClick);
    beimKlick(BitBtnTermeBestimmenZeichne, &TBestimmenTab::BitBtnTermeBestimmenZeichneClick);
    beimKlick(BitBtnTermeBestimmenLoesungsweg, &TBestimmenTab::BitBtnTermeBestimmenLoesungswegClick);
    // The file choice is a replaceable function, preset with the standard dialogs. The save and
    // open methods treat an empty function like a cancelled dialog.
    dateiWahl = [this](bool speichern, bool bedingungen) { return standardDateiWahl(speichern, bedingungen); };
}

TBestimmenTab::~TBestimmenTab() = default;

// Hands over the engines the tab works with. A null aufgaben is allowed: the calculate button then
// just clears the results, and the draw button draws nothing.
void TBestimmenTab::bereicheSetzen(TDiffMethoden* analysis, TCalculatorBestimmen* a)
{
    analysisMethoden = analysis;
    aufgaben = a;
}

void TBestimmenTab::menueFuellen(QMenu* menue)
{
    // The submenu is made when the first parametrised row is met, so it stands in the menu at that
    // row's place, and a table without such rows would get no empty submenu.
    QMenu* parametrisiert = nullptr;
    for (const TMenuePunkt& p : menuePunkte) {
        QMenu* ziel = menue;
        if (p.parametrisiert) {
            if (parametrisiert == nullptr) {
                parametrisiert = menue->addMenu(QStringLiteral("Parametrisierte Kurven"));
                parametrisiert->setObjectName(QStringLiteral("ParametrisierteKurven"));
            }
            ziel = parametrisiert;
        }
        QAction* a = ziel->addAction(QString::fromUtf8(p.text));
        a->setObjectName(QString::fromLatin1(p.name));
        // The capture by reference binds to the table row itself, not to a loop variable that ends
        // with the loop. The task must be stored before aktivierenBestimmen runs, since that
        // method chooses the visible groups by it.
        connect(a, &QAction::triggered, this, [this, &p] {
            berechnungFunktionen = p.wert;
            aktivierenBestimmen();
            aufgabenLabel()->setText(QString::fromUtf8(p.titel));
        });
    }
}

void TBestimmenTab::meldung(const std::string& text)
{
    ::meldung(text);
}

// Connects the widgets of the tab content with their handlers. The widgets must exist beforehand,
// because the member pointers are dereferenced at once and the others are looked up by object
// name.
void TBestimmenTab::verbinden()
{
    SpinEditGrad->onChange = [this] { SpinEditGradChange(); };
    // The signal clicked comes from the user's click and not from setChecked. Code that switches
    // the symmetry itself must therefore call symmetrieGeaendert, as SpinEditGradChange does at
    // its end.
    connect(RadioButtonKeineSymmetrie, &QRadioButton::clicked, this, [this] { symmetrieGeaendert(false); });
    connect(RadioButtonAchsensymmetrie, &QRadioButton::clicked, this, [this] { symmetrieGeaendert(true); });
    connect(RadioButtonPunktsymmetrie, &QRadioButton::clicked, this, [this] { symmetrieGeaendert(true); });
    SpinEditAnpassung->onChange = [this] { SpinEditAnpassungChange(); };
    SpinEditAnpassungPolynomGrad->onChange = [this] { LabeledEditAnpassung[5]->setText(QString()); };
    // The index is captured by value because the handler outlives the loop. As clicked is not sent
    // by setChecked, the flag is reset by the user's own click and not when the program changes
    // the box.
    for (int i = 0; i < 6; ++i)
        connect(CheckBoxAnpassung[i], &QCheckBox::clicked, this, [this, i] { anpassungAbgewaehlt[i] = false; });
    SpinEditSpline->onChange = [this] { SpinEditSplineChange(); };
    SpinEditBezier->onChange = [this] { SpinEditBezierChange(); };
    const std::pair<const char*, TStringGrid*> loeschen[] = {
        {"BitBtnLoeschenFunktionsbedingung", StringGridFunktionsBedingungen},
        {"BitBtnLoeschenAnpassung", StringGridAnpassung},
        {"BitBtnLoeschenSpline", StringGridSplineEingabe},
        {"BitBtnLoeschenBezier", StringGridBezierEingabe},
    };
    // These buttons empty typed inputs, which objekteBestimmenLoeschen leaves alone. The head
    // cells stay, and results already shown are not touched.
    for (const auto& [name, grid] : loeschen)
        connect(element<QPushButton>(name), &QPushButton::clicked, this, [grid] { gitterLeeren(grid); });
    // The choice of number format is just stored here; a result already shown keeps its form until
    // something calculates it again.
    connect(element<QRadioButton>("RadioButtonPolynomBestimmungDezimalzahl"), &QRadioButton::clicked, this,
            [this] { zahlDarstellungPolynomBestimmung = TZahlDarstellung::alsDezimalZahl; });
    connect(RadioButtonPolynomBestimmungBruch, &QRadioButton::clicked, this,
            [this] { zahlDarstellungPolynomBestimmung = TZahlDarstellung::alsBruch; });
    beimKlick(element<QPushButton>("BitBtnSteckbriefUebertragen"), &TBestimmenTab::BitBtnSteckbriefUebertragenClick);
    beimKlick(element<QRadioButton>("RadioButtonPunktvorgabe"), &TBestimmenTab::RadioButtonPunktvorgabeClick);
    connect(element<QRadioButton>("RadioButtonExtrempunkte"), &QRadioButton::clicked, this,
            [this] { ortslinieFunktionClick(true); });
    connect(element<QRadioButton>("RadioButtonWendepunkte"), &QRadioButton::clicked, this,
            [this] { ortslinieFunktionClick(false); });
    connect(element<QRadioButton>("RadioButtonSpiraleArchimedes"), &QRadioButton::clicked, this,
            [this] { spiraleArtClick(false); });
    connect(element<QRadioButton>("RadioButtonSpiraleLogarithmisch"), &QRadioButton::clicked, this,
            [this] { spiraleArtClick(true); });
    beimKlick(element<QRadioButton>("RadioButtonDglJa"), &TBestimmenTab::RadioButtonDglJaClick);
    beimKlick(element<QRadioButton>("RadioButtonDglNein"), &TBestimmenTab::RadioButtonDglNeinClick);
    beimKlick(element<QRadioButton>("RadioButtondglOrdnung1"), &TBestimmenTab::aktivierenDgl1);
    beimKlick(element<QRadioButton>("RadioButtonDglOrdnung2"), &TBestimmenTab::aktivierenDgl2);
    // Each name is the common stem of two buttons: with Drucken and Kopieren appended, the first
    // row gives BitBtnSteckbriefLoesungswegDrucken and BitBtnSteckbriefLoesungswegKopieren. Both
    // object names must exist in the tab content.
    const std::pair<const char*, QPlainTextEdit*> memos[] = {
        {"BitBtnSteckbriefLoesungsweg", MemoSteckbriefLoesungsweg},
        {"BitBtnMemoOrtDglLoesungsweg", MemoOrtDglLoesungsweg},
    };
    for (const auto& [name, memo] : memos) {
        connect(element<QPushButton>((QByteArray(name) + "Drucken").constData()), &QPushButton::clicked, this,
                [m = memo] { memoDrucken(m); });
        connect(element<QPushButton>((QByteArray(name) + "Kopieren").constData()), &QPushButton::clicked, this,
                [m = memo] { QApplication::clipboard()->setText(m->toPlainText()); });
    }
    // The search goes through all nested children, so a new grid is attached without a change
    // here, provided it exists by the time this method runs.
    for (TStringGrid* g : findChildren<TStringGrid*>())
        umgebung.gitterAnschliessen(g, TTabUmgebung::TGitterFarbe::koepfe, true);
}

// ---- grid heads ----

void TBestimmenTab::stringGridGleichungssystemInit()
{
    auto* g = StringGridGleichungssystem;
    // Column 1 gets a, column 2 gets b and so on, so a system with 8 unknowns ends at h. Column 0
    // holds the numbers of the equations.
    for (int c = 1; c < g->colCount(); ++c)
        g->setCells(c, 0, QString(QChar('a' + c - 1)));
    for (int r = 1; r < g->rowCount(); ++r)
        g->setCells(0, r, QString::number(r));
}

void TBestimmenTab::stringgridGleichungssystemVektorInit()
{
    // The rows carry the same letters as the columns of the system grid, so row r of the vector
    // belongs to the unknown in column r of the system.
    auto* g = StringGridGleichungssystemVektor;
    for (int r = 1; r < g->rowCount(); ++r)
        g->setCells(0, r, QString(QChar('a' + r - 1)));
}

// Writes the fixed texts of the grids. The heads of the two system grids depend on their size, so
// gleichungssystemGroesseSetzen writes those again after each resize.
void TBestimmenTab::alleStringGridBestimmenInit()
{
    for (const char* n : {"StringGridFunktionsBedingungen", "StringGridAnpassung", "StringGridSplineEingabe",
                          "StringGridBezierEingabe", "StringGridSpiraleStartpunkt"}) {
        auto* g = element<TStringGrid>(n);
        g->setCells(0, 0, QStringLiteral("x"));
        g->setCells(1, 0, QStringLiteral("y"));
    }
    auto* f = element<TStringGrid>("StringGridDglBedingungf");
    f->setCells(0, 0, QStringLiteral("x"));
    f->setCells(1, 0, QStringLiteral("f(x)"));
    auto* fs = element<TStringGrid>("StringGridDglBedingungfStrich");
    fs->setCells(0, 0, QStringLiteral("x"));
    fs->setCells(1, 0, QStringLiteral("f'(x)"));
    stringGridGleichungssystemInit();
    stringgridGleichungssystemVektorInit();
    StringGridSplineIntervalle->setCells(0, 0, QStringLiteral("Linke Grenze"));
    StringGridSplineIntervalle->setCells(1, 0, QStringLiteral("Rechte Grenze"));
    StringGridSplineAusgabe->setCells(0, 0, QStringLiteral("Funktionsterm"));
    auto* o = element<TStringGrid>("StringGridOrtslinie");
    const char* const koepfe[] = {"Parameter", "Von", "Bis", "Schrittweite"};
    for (int c = 0; c < 4; ++c)
        o->setCells(c, 0, QString::fromLatin1(koepfe[c]));
}

// ---- arranging and clearing ----

void TBestimmenTab::objekteBestimmenEntfernenUndLoeschen()
{
    // The lookups by name below need the content to exist, so it is built before them.
    inhaltAufbauen();
    // Hides the groups of all tasks, after which aktivierenBestimmen shows those of the chosen
    // one. A new group must be added to this list, or it would stay visible after switching to
    // another task.
    for (const char* n : {"GroupBoxSpirale", "GroupBoxPolynomBestimmung", "GroupBoxAnpassung", "GroupBoxSpline",
                          "GroupBoxTaylor", "GroupBoxBezier", "GroupBoxKlothoide", "GroupBoxKlothoidenKleeblatt",
                          "GroupBoxKleeblattErgebnis", "GroupBoxOrtslinie", "GroupBoxDGl", "GroupBoxSpiraleErgebnis",
                          "GroupBoxOrtDglLoesungsweg", "StringGridOrtslinie", "LabelOrtslinie", "PanelSpirale"})
        element<QWidget>(n)->hide();
    BitBtnTermeBestimmenLoesungsweg->hide();
    objekteBestimmenLoeschen();
}

// Clears results, not inputs: the conditions, the value pairs and the terms typed by the user
// stay. It runs before each calculation and after a change of degree, symmetry or number of
// fitting points, so that no result stands beside inputs it does not belong to.
void TBestimmenTab::objekteBestimmenLoeschen()
{
    inhaltAufbauen();
    for (auto* e : LabeledEditFunktionsBestimmung)
        e->setText(QString());
    for (int i = 0; i < 6; ++i)
        for (auto* e : {LabeledEditAnpassung[i], LabeledEditAbweichung[i], LabeledEditKorrelation[i]})
            e->setText(QString());
    for (const char* n : {"LabeledEditTaylorErgebnis", "LabeledEditPolynomUeberwurf", "LabeledEditOrtslinieAusgabe",
                          "LabeledEditDglErgebnis1", "LabeledEditDglErgebnis2", "LabeledEditDglErgebnis3",
                          "LabeledEditDglErgebnis4", "LabeledEditDglErgebnis5", "LabeledEditSpiraleInhalt"})
        element<TLabeledEdit>(n)->setText(QString());
    MemoOrtDglLoesungsweg->clear();
    element<QPlainTextEdit>("MemoOrtslinieAusgabe")->clear();
    // The steps of the solution go with the results; the solution button shows what the following
    // calculation puts into this list.
    regelliste.clear();
    umgebung.alleRegelListenLoeschen();
    // Starting at column 1 keeps the equation numbers and the letters of the unknowns in column 0.
    gitterLeeren(StringGridGleichungssystem, 1);
    gitterLeeren(StringGridGleichungssystemVektor, 1);
    gitterLeeren(StringGridSplineAusgabe);
    gitterLeeren(StringGridSplineIntervalle);
}

// Sets the tab up for the task in berechnungFunktionen: bring the tab to the front, hide and clear
// everything, set the buttons to their defaults, then show the groups of the task. The task must
// be set before the call.
void TBestimmenTab::aktivierenBestimmen()
{
    inhaltAufbauen();
    // A handler that has been set replaces the usual activation through the environment; exactly
    // one of the two runs.
    if (tabsheetAktivieren)
        tabsheetAktivieren();
    else
        umgebung.tabAktivieren(this);
    objekteBestimmenEntfernenUndLoeschen();
    // Enabled before the switch on purpose: for differential equations aktivierenDgl1 or
    // aktivierenDgl2 may disable it again, which a later enabling would undo.
    BitBtnTermeBestimmenZeichne->setEnabled(true);
    // These two curves are drawn straight from their inputs. They have no calculation of their
    // own, so the calculate button disappears and the other one is called just Zeichne.
    const bool nurZeichnen = berechnungFunktionen == B::berechneBezier || berechnungFunktionen == B::berechneKlothoide;
    BitBtnTermeBestimmenBerechne->setVisible(!nurZeichnen);
    BitBtnTermeBestimmenBerechne->setEnabled(true);
    BitBtnTermeBestimmenZeichne->setText(nurZeichnen ? QStringLiteral("Zeichne") : QStringLiteral("Berechne-Zeichne"));
    auto zeigen = [this](std::initializer_list<const char*> namen) {
        for (const char* n : namen)
            element<QWidget>(n)->show();
    };
    auto loesungsweg = [this] {
        BitBtnTermeBestimmenLoesungsweg->show();
        BitBtnTermeBestimmenLoesungsweg->setEnabled(true);
    };
    // The switch names each task and has no default, so a compiler that checks enumerations can
    // point out a task added later.
    switch (berechnungFunktionen) {
    case B::berechnePolynom:
        zeigen({"GroupBoxPolynomBestimmung"});
        element<QPushButton>("BitBtnSteckbriefUebertragen")->setEnabled(true);
        StringGridFunktionsBedingungen->setFocus();
        loesungsweg();
        break;
    case B::berechneOrtslinie:
        zeigen({"GroupBoxOrtslinie", "GroupBoxOrtDglLoesungsweg"});
        loesungsweg();
        // The step before has hidden the parameter grid and its label. Running the handler of the
        // checked option brings the visible inputs back in line with the radio buttons, which keep
        // their state between activations.
        if (element<QRadioButton>("RadioButtonPunktvorgabe")->isChecked())
            RadioButtonPunktvorgabeClick();
        else
            ortslinieFunktionClick(element<QRadioButton>("RadioButtonExtrempunkte")->isChecked());
        break;
    case B::berechneAnpassung:
        zeigen({"GroupBoxAnpassung"});
        StringGridAnpassung->setFocus();
        break;
    case B::berechneSplines:
        zeigen({"GroupBoxSpline"});
        StringGridSplineEingabe->setFocus();
        break;
    case B::berechneTaylor:
        zeigen({"GroupBoxTaylor"});
        break;
    case B::berechneBezier:
        zeigen({"GroupBoxBezier"});
        StringGridBezierEingabe->setFocus();
        break;
    case B::berechneSpirale:
        zeigen({"PanelSpirale", "GroupBoxSpirale", "GroupBoxSpiraleErgebnis"});
        // Only the explanation and the inputs of the chosen kind.
        spiraleArtClick(element<QRadioButton>("RadioButtonSpiraleLogarithmisch")->isChecked());
        break;
    case B::berechneKlothoide:
        zeigen({"GroupBoxKlothoide"});
        break;
    case B::berechneKlothoidenKleeblatt:
        zeigen({"GroupBoxKlothoidenKleeblatt", "GroupBoxKleeblattErgebnis"});
        break;
    case B::berechneDgl:
        zeigen({"GroupBoxDGl", "GroupBoxOrtDglLoesungsweg"});
        loesungsweg();
        // The order chosen earlier is kept, so the labels and condition grids are arranged for it
        // again.
        if (element<QRadioButton>("RadioButtondglOrdnung1")->isChecked())
            aktivierenDgl1();
        else
            aktivierenDgl2();
        break;
    // Without a task all groups stay hidden.
    case B::keineBerechnungFunktionen:
        break;
    }
}

// Arranges the shared inputs and result fields for f'+a(x)*f=b(x). The same fields serve both
// orders, so whatever is relabelled, shown or hidden here needs its counterpart in aktivierenDgl2.
void TBestimmenTab::aktivierenDgl1()
{
    element<QWidget>("SpinEditDglPartiell")->show();
    element<QWidget>("LabelDglPartiell")->show();
    element<TLabeledEdit>("LabeledEditdglAvonX")->editLabel()->setText(QStringLiteral("a(x)="));
    element<TLabeledEdit>("LabeledEditdglBvonX")->editLabel()->setText(QStringLiteral("b(x)="));
    // A first-order solution has one result fewer, since no second derivative is shown.
    element<QWidget>("LabeledEditDglErgebnis5")->hide();
    element<TLabeledEdit>("LabeledEditDglErgebnis3")->editLabel()->setText(QStringLiteral("a(x)*f(x)="));
    element<TLabeledEdit>("LabeledEditDglErgebnis4")->editLabel()->setText(QStringLiteral("f'(x)+a(x)*f(x)="));
    // Without an initial condition the solution still contains the constant k and is a family of
    // curves, so drawing is disabled along with the condition inputs.
    const bool ja = !element<QRadioButton>("RadioButtonDglNein")->isChecked();
    BitBtnTermeBestimmenZeichne->setEnabled(ja);
    element<QWidget>("StringGridDglBedingungf")->setVisible(ja);
    element<QWidget>("LabelDglBedingungf")->setVisible(ja);
    // One condition fixes the single constant k, so the grid for f' is not needed, whatever was
    // chosen for the second order before.
    element<QWidget>("StringGridDglBedingungfStrich")->hide();
    element<QWidget>("LabelDglBedingungfStrich")->hide();
}

// The counterpart of aktivierenDgl1 for f''+a*f'+b*f=0. Here a and b are numbers and nothing is
// integrated, so the setting for the integration is hidden.
void TBestimmenTab::aktivierenDgl2()
{
    element<QWidget>("SpinEditDglPartiell")->hide();
    element<QWidget>("LabelDglPartiell")->hide();
    element<TLabeledEdit>("LabeledEditdglAvonX")->editLabel()->setText(QStringLiteral("a="));
    element<TLabeledEdit>("LabeledEditdglBvonX")->editLabel()->setText(QStringLiteral("b="));
    element<QWidget>("LabeledEditDglErgebnis5")->show();
    element<TLabeledEdit>("LabeledEditDglErgebnis3")->editLabel()->setText(QStringLiteral("f''(x)="));
    element<TLabeledEdit>("LabeledEditDglErgebnis4")->editLabel()->setText(QStringLiteral("f''(x)+a*f'(x)"));
    // The general solution has two constants k and l, so the conditions for f and for f' appear or
    // disappear together.
    const bool ja = !element<QRadioButton>("RadioButtonDglNein")->isChecked();
    BitBtnTermeBestimmenZeichne->setEnabled(ja);
    for (const char* n : {"StringGridDglBedingungf", "LabelDglBedingungf", "StringGridDglBedingungfStrich",
                          "LabelDglBedingungfStrich"})
        element<QWidget>(n)->setVisible(ja);
}

void TBestimmenTab::RadioButtonDglJaClick()
{
    element<QWidget>("StringGridDglBedingungf")->show();
    element<QWidget>("LabelDglBedingungf")->show();
    BitBtnTermeBestimmenZeichne->setEnabled(true);
    // The condition for f' belongs to the second order; with the first order it stays hidden even
    // when conditions are wanted.
    const bool zweite = element<QRadioButton>("RadioButtonDglOrdnung2")->isChecked();
    element<QWidget>("StringGridDglBedingungfStrich")->setVisible(zweite);
    element<QWidget>("LabelDglBedingungfStrich")->setVisible(zweite);
}

void TBestimmenTab::RadioButtonDglNeinClick()
{
    // Both condition grids are hidden without asking for the order, since hiding one that is
    // already hidden does no harm.
    for (const char* n : {"StringGridDglBedingungf", "LabelDglBedingungf", "StringGridDglBedingungfStrich",
                          "LabelDglBedingungfStrich"})
        element<QWidget>(n)->hide();
    BitBtnTermeBestimmenZeichne->setEnabled(false);
}

// For points whose coordinates are typed directly: shows the two coordinate fields and hides the
// function term and the parameter grid. It is the exact reverse of ortslinieFunktionClick, so an
// input added to one of them must be handled in the other.
void TBestimmenTab::RadioButtonPunktvorgabeClick()
{
    element<QWidget>("LabeledEditEingabeParameterFunktion")->hide();
    auto* x = element<TLabeledEdit>("LabeledEditxWert");
    x->show();
    element<QWidget>("LabeledEditYWert")->show();
    x->edit()->setFocus();
    element<QWidget>("StringGridOrtslinie")->hide();
    element<QWidget>("LabelOrtslinie")->hide();
    MemoOrtslinie->setPlainText(QStringLiteral("Dieser Menüpunkt löst folgendes Problem:\n"
                                               "Auf welcher Kurve liegen alle Punkte mit den Koordinaten (x;y)?\n"
                                               "Geben Sie x- und y-Koordinaten ein, die von einem Parameter (z.B. k) abhängen."));
}

// Serves both extreme points and inflection points: the inputs are the same and just the
// explanation differs. Which of the two is calculated is decided later from the radio buttons, not
// from this argument.
void TBestimmenTab::ortslinieFunktionClick(bool extrempunkte)
{
    auto* f = element<TLabeledEdit>("LabeledEditEingabeParameterFunktion");
    f->show();
    f->edit()->setFocus();
    element<QWidget>("LabeledEditxWert")->hide();
    element<QWidget>("LabeledEditYWert")->hide();
    element<QWidget>("StringGridOrtslinie")->show();
    element<QWidget>("LabelOrtslinie")->show();
    MemoOrtslinie->setPlainText(
        QStringLiteral("Dieser Menüpunkt löst folgendes Problem:\n") +
        (extrempunkte ? QStringLiteral("Auf welcher Kurve liegen alle Extrempunkte der eingegebenen Funktion?\n")
                      : QStringLiteral("Auf welcher Kurve liegen alle Wendepunkte der eingegebenen Funktion?\n")) +
        QStringLiteral("Geben Sie einen Funktionsterm mit der Funktionsvariablen x und einem Parameter (z.B. k) ein.\n"
                       "Eine Berechnung ist nur mit wenigen Funktionstypen möglich"));
}

// Switches labels, explanation and inputs between the two kinds of spiral. The fields are shared,
// so a number left from the other kind would stand under a wrong label; that is why they are
// emptied below.
void TBestimmenTab::spiraleArtClick(bool logarithmisch)
{
    element<TLabeledEdit>("LabeledEditSpiraleGleichung1")->editLabel()->setText(
        logarithmisch ? QStringLiteral("Gleichung mit v als Basis (w in Grad)") : QStringLiteral("Gleichung mit v als Faktor (w in Grad)"));
    element<TLabeledEdit>("LabeledEditSpiraleGleichung2")->editLabel()->setText(
        logarithmisch ? QStringLiteral("Gleichung mit e als Basis (w im Bogenmaß)") : QStringLiteral("Gleichung mit a als Faktor (w im Bogenmaß)"));
    element<TLabeledEdit>("LabeledEditSpiralek")->editLabel()->setText(logarithmisch ? QStringLiteral("k") : QStringLiteral("a"));
    element<QWidget>("LabeledEditSpiraleWinkel")->setVisible(logarithmisch);
    for (const char* n : {"LabeledEditSpiraleGleichung1", "LabeledEditSpiraleGleichung2", "LabeledEditSpiraleBogen",
                          "LabeledEditSpiralek", "LabeledEditSpiraleInhalt", "LabeledEditSpiraleAussen",
                          "LabeledEditSpiraleWinkel"})
        element<TLabeledEdit>(n)->setText(QString());
    element<QWidget>("MemoSpiraleLog")->setVisible(logarithmisch);
    element<QWidget>("MemoSpiraleArchimedes")->setVisible(!logarithmisch);
    // The Archimedean spiral starts from a single value, the logarithmic one from a point, so
    // exactly one of the two inputs is visible.
    element<QWidget>("LabeledEditSpiraleStart")->setVisible(!logarithmisch);
    element<QWidget>("StringGridSpiraleStartpunkt")->setVisible(logarithmisch);
    element<QWidget>("LabelSpiraleStartPunkt")->setVisible(logarithmisch);
}

// ---- degree, symmetry and grid sizes ----

void TBestimmenTab::SpinEditGradChange()
{
    // While the field does not hold a whole number, for instance when it is empty during typing,
    // nothing is changed and the arrangement of the last valid degree stays.
    int grad = 0;
    if (!SpinEditGrad->textIstGanzeZahl(grad))
        return;
    // Falls back to no symmetry when the option about to be disabled is the checked one. Otherwise
    // a disabled option would stay checked and the system would be sized for a symmetry the degree
    // does not allow.
    auto auf = [this](QRadioButton* r) {
        if (r->isChecked())
            RadioButtonKeineSymmetrie->setChecked(true);
    };
    RadioButtonKeineSymmetrie->setEnabled(true);
    // For a straight line neither symmetry is offered, so both conditions can be given freely.
    if (grad == 1) {
        auf(RadioButtonPunktsymmetrie);
        auf(RadioButtonAchsensymmetrie);
        RadioButtonPunktsymmetrie->setEnabled(false);
        RadioButtonAchsensymmetrie->setEnabled(false);
    } else if (grad % 2 == 1) {
        // An odd degree rules out symmetry about the y-axis, since its leading power is odd; an
        // even degree rules out point symmetry in the same way. Degree 3 keeps the point symmetry,
        // degree 4 the axis symmetry.
        auf(RadioButtonAchsensymmetrie);
        RadioButtonAchsensymmetrie->setEnabled(false);
        RadioButtonPunktsymmetrie->setEnabled(true);
    } else {
        auf(RadioButtonPunktsymmetrie);
        RadioButtonAchsensymmetrie->setEnabled(true);
        RadioButtonPunktsymmetrie->setEnabled(false);
    }
    // Needed even if the symmetry did not change, because the number of conditions depends on the
    // degree too, and setChecked sends no clicked signal that would do it.
    symmetrieGeaendert(!RadioButtonKeineSymmetrie->isChecked());
}

// Brings the condition rows and the grids to the size that degree and symmetry require and then
// clears the results, which belong to the former system.
void TBestimmenTab::symmetrieGeaendert(bool symmetrisch)
{
    bedingungenAnzeigen(symmetrisch);
    gleichungssystemGroesseSetzen(symmetrisch);
    objekteBestimmenLoeschen();
}

void TBestimmenTab::bedingungenAnzeigen(bool symmetrisch)
{
    // Box 0 is left out because at least one condition is always there. The others are hidden
    // first and then shown as far as needed: with n = 4 the boxes 1 to 3 join box 0.
    for (int k = 1; k < 8; ++k)
        GroupBoxBedingung[k]->hide();
    // Takes back the hiding that a degree of 1 causes further down; without it the second
    // derivative would stay missing after going back to a higher degree.
    RadioButtonAbleitung2[0]->show();
    RadioButtonAbleitung2[1]->show();
    const int grad = SpinEditGrad->value();
    const int n = TBestimmenRechnung::gradToAnzGleichungen(grad, symmetrisch);
    for (int k = 1; k < n && k < 8; ++k)
        GroupBoxBedingung[k]->show();
    // The second derivative of a straight line is zero everywhere and fixes no coefficient. A row
    // that has it chosen is moved to the function value before the button disappears, so that no
    // hidden choice takes effect.
    if (n == 2 && grad == 1)
        for (int k = 0; k < 2; ++k) {
            if (RadioButtonAbleitung2[k]->isChecked())
                RadioButtonFunktion[k]->setChecked(true);
            RadioButtonAbleitung2[k]->hide();
        }
}

void TBestimmenTab::gleichungssystemGroesseSetzen(bool symmetrisch)
{
    // The extra row and column hold the heads. With n = 4 the system grid becomes 5 by 5, and the
    // vector and the conditions get 5 rows each.
    const int n = TBestimmenRechnung::gradToAnzGleichungen(SpinEditGrad->value(), symmetrisch);
    StringGridGleichungssystem->setColCount(n + 1);
    StringGridGleichungssystem->setRowCount(n + 1);
    StringGridGleichungssystemVektor->setRowCount(n + 1);
    StringGridFunktionsBedingungen->setRowCount(n + 1);
    // Written again so that rows and columns added by a larger degree get their numbers and
    // letters.
    stringGridGleichungssystemInit();
    stringgridGleichungssystemVektorInit();
}

void TBestimmenTab::SpinEditAnpassungChange()
{
    int n = 0;
    if (!SpinEditAnpassung->textIstGanzeZahl(n))
        return;
    StringGridAnpassung->setRowCount(n + 1);
    // A polynomial through n points needs no higher degree than n - 1, and 7 is the upper limit
    // here: 5 points allow degree 4, 20 points degree 7. The degree is set to this maximum on each
    // change, so a lower one chosen before is lost.
    const int m = std::min(n - 1, 7);
    SpinEditAnpassungPolynomGrad->setMaxValue(m);
    SpinEditAnpassungPolynomGrad->setValue(m);
    LabelAnpassungPolynomGrad->setText(QStringLiteral("Polynomgrad - maximal ") + QString::number(m));
    objekteBestimmenLoeschen();
}

void TBestimmenTab::SpinEditSplineChange()
{
    int n = 0;
    if (!SpinEditSpline->textIstGanzeZahl(n))
        return;
    // There is one piece between neighbouring points, so n points give n - 1 pieces. With the head
    // row that makes 6 input rows but 5 output rows for 5 points.
    StringGridSplineEingabe->setRowCount(n + 1);
    StringGridSplineAusgabe->setRowCount(n);
    StringGridSplineIntervalle->setRowCount(n);
}

void TBestimmenTab::SpinEditBezierChange()
{
    int n = 0;
    if (SpinEditBezier->textIstGanzeZahl(n))
        StringGridBezierEingabe->setRowCount(n + 1);
}

// Returns the order of derivative for each condition: 0 for the function value, 1 for the first
// derivative, and 2 when neither of these is checked. There are 8 button groups, so the result has
// at most 8 entries even for a larger n.
std::vector<long double> TBestimmenTab::ableitungsNummern(int n) const
{
    std::vector<long double> v;
    for (int k = 0; k < n && k < 8; ++k)
        v.push_back(RadioButtonFunktion[k]->isChecked() ? 0 : RadioButtonAbleitung1[k]->isChecked() ? 1 : 2);
    return v;
}

// The reverse of ableitungsNummern. Orders outside 0 to 2 leave the buttons of their row as they
// are, and rows beyond the end of v are not touched, so a caller that wants a reset must pass a
// value for each row.
void TBestimmenTab::ableitungsNummernToButton(const std::vector<long double>& v)
{
    for (std::size_t k = 0; k < v.size() && k < 8; ++k) {
        const long d = std::lround(v[k]);
        QRadioButton* const knoepfe[] = {RadioButtonFunktion[k], RadioButtonAbleitung1[k], RadioButtonAbleitung2[k]};
        if (d >= 0 && d <= 2)
            knoepfe[d]->setChecked(true);
    }
}

// ---- buttons ----

void TBestimmenTab::BitBtnTermeBestimmenBerechneClick()
{
    // Everything of the former run is reset before the calculation: the error mark, the permission
    // to draw, the results and the points. Both buttons are locked until the calculation has
    // ended.
    umgebung.eingabeFehlerSetzen(false);
    BitBtnTermeBestimmenBerechne->setEnabled(false);
    BitBtnTermeBestimmenZeichne->setEnabled(false);
    // Stays false unless the calculation sets it again, so that the draw button, which calls this
    // method first, draws nothing after a calculation that gave no result.
    bestimmenZeichnenMoeglich = false;
    objekteBestimmenLoeschen();
    punkte.clear();
    BitBtnTermeBestimmenLoesungsweg->setEnabled(false);
    if (aufgaben != nullptr) {
        // The analysis engine works for this tab meanwhile, not for the analysis tab.
        const TAnalysisLeihe leihe(analysisMethoden, [this](const std::string& text) { meldung(text); });
        switch (berechnungFunktionen) {
        case B::berechnePolynom:
            aufgaben->calcFunktionsgleichung(*this, !RadioButtonKeineSymmetrie->isChecked());
            break;
        case B::berechneAnpassung:
            aufgaben->calcAnpassung(*this);
            break;
        case B::berechneSplines:
            aufgaben->calcSplines(*this);
            break;
        case B::berechneTaylor:
            aufgaben->calcTaylor(*this);
            break;
        case B::berechneDgl:
            aufgaben->calcDgl(*this);
            break;
        case B::berechneOrtslinie:
            // The kind of locus as a number: 1 for typed points, 2 for extreme points and 3, as
            // the remaining case, for inflection points.
            aufgaben->calcOrtslinie(*this, element<QRadioButton>("RadioButtonPunktvorgabe")->isChecked()    ? 1
                                           : element<QRadioButton>("RadioButtonExtrempunkte")->isChecked() ? 2
                                                                                                            : 3);
            break;
        case B::berechneSpirale:
            aufgaben->calcSpirale(*this);
            break;
        case B::berechneKlothoidenKleeblatt:
            aufgaben->calcKlothoidenKleeblatt(*this);
            break;
        // The two curves without a calculation step; their work is done entirely by the draw
        // button.
        case B::berechneBezier:
        case B::berechneKlothoide:
        case B::keineBerechnungFunktionen:
            break;
        }
    }
    BitBtnTermeBestimmenBerechne->setEnabled(true);
    // A differential equation can be drawn only with a condition that fixes its constants. For
    // other tasks the button comes back in any case, even after a failed calculation, so that the
    // user can correct the input and try again.
    BitBtnTermeBestimmenZeichne->setEnabled(berechnungFunktionen != B::berechneDgl ||
                                            element<QRadioButton>("RadioButtonDglJa")->isChecked());
    BitBtnTermeBestimmenLoesungsweg->setEnabled(true);
}

TFormPlotter2D* TBestimmenTab::plotterFenster()
{
    // A plotter assigned to the tab goes before the common window.
    return plotter != nullptr ? plotter : formPlotter2D();
}

void TBestimmenTab::BitBtnTermeBestimmenZeichneClick()
{
    umgebung.eingabeFehlerSetzen(false);
    // For the two curves drawn directly from their inputs this value stands. For the others the
    // calculation resets it to false, and it must be set again there before anything is drawn.
    bestimmenZeichnenMoeglich = true;
    if (berechnungFunktionen != B::berechneBezier && berechnungFunktionen != B::berechneKlothoide)
        BitBtnTermeBestimmenBerechneClick();
    // The plotter is made only for a drawing.
    const bool zeichnen = bestimmenZeichnenMoeglich && aufgaben != nullptr;
    // For a drawing the window is fetched, which may create it. Otherwise just a window that
    // exists already is used, to close what it showed; if there is none, the pointer is null and
    // the block is skipped.
    if (TFormPlotter2D* p = zeichnen ? plotterFenster() : plotter != nullptr ? plotter : FormPlotter2D) {
        // The former drawing and the mode it was made in are cleared before the new one starts,
        // since the plotter is shared with other tasks.
        p->BitBtnSchliessenClick();
        p->modusZurueckSetzen();
        if (p->BitBtnFarbeSchraffur != nullptr)
            p->BitBtnFarbeSchraffur->setEnabled(false);
        p->istSchar = false;
    }
    if (zeichnen) {
        // The loan taken inside the calculate method ended with its block, so drawing needs one of
        // its own.
        const TAnalysisLeihe leihe(analysisMethoden, [this](const std::string& text) { meldung(text); });
        switch (berechnungFunktionen) {
        case B::berechnePolynom:
            aufgaben->zeichneBestimmung(*this);
            break;
        case B::berechneAnpassung:
            aufgaben->zeichneAnpassung(*this);
            break;
        case B::berechneSplines:
            aufgaben->zeichneSplines(*this);
            break;
        case B::berechneTaylor:
            aufgaben->zeichneTaylor(*this);
            break;
        case B::berechneDgl:
            aufgaben->zeichneDgl(*this);
            break;
        case B::berechneOrtslinie:
            aufgaben->zeichneOrtsLinie(*this);
            break;
        case B::berechneSpirale:
            aufgaben->zeichneSpirale(*this);
            break;
        case B::berechneBezier:
            aufgaben->zeichneBezier(*this);
            break;
        case B::berechneKlothoide:
            aufgaben->zeichneKlothoide(*this);
            break;
        case B::berechneKlothoidenKleeblatt:
            aufgaben->zeichneKlothoidenKleeblatt(*this);
            break;
        case B::keineBerechnungFunktionen:
            break;
        }
    }
    BitBtnTermeBestimmenBerechne->setEnabled(true);
    BitBtnTermeBestimmenZeichne->setEnabled(true);
}

void TBestimmenTab::BitBtnTermeBestimmenLoesungswegClick()
{
    BitBtnTermeBestimmenLoesungsweg->setEnabled(false);
    // Calculates again instead of showing stored steps, so the steps fit the current inputs. The
    // calculation first clears regelliste and then fills it, which is why the memo is filled
    // afterwards.
    BitBtnTermeBestimmenBerechneClick();
    // The polynomial task has a memo of its own; the locus and the differential equations share
    // the other one.
    QPlainTextEdit* memo =
        berechnungFunktionen == B::berechnePolynom ? MemoSteckbriefLoesungsweg : MemoOrtDglLoesungsweg;
    memo->clear();
    for (const std::string& z : regelliste)
        memoZeileAnhaengen(memo, QString::fromStdString(z));
    BitBtnTermeBestimmenLoesungsweg->setEnabled(true);
}

void TBestimmenTab::BitBtnSteckbriefUebertragenClick()
{
    // Without a receiver for the matrix the button does nothing.
    if (!matrixUebertragen)
        return;
    // The coefficients and, as the last column, the right-hand sides.
    std::vector<std::vector<QString>> m;
    // Row 0 and column 0 are heads, so the n equations stand in rows 1 to n. A system with n
    // unknowns is passed on as n rows of n + 1 texts.
    const int n = StringGridGleichungssystem->rowCount() - 1;
    for (int r = 1; r <= n; ++r) {
        std::vector<QString> zeile;
        for (int c = 1; c < StringGridGleichungssystem->colCount(); ++c)
            zeile.push_back(StringGridGleichungssystem->cells(c, r));
        // The right-hand side is the y value of the condition in the same row. This relies on
        // gleichungssystemGroesseSetzen giving both grids the same number of rows.
        zeile.push_back(StringGridFunktionsBedingungen->cells(1, r));
        m.push_back(zeile);
    }
    matrixUebertragen(m);
}

// ---- files ----

std::optional<std::string> TBestimmenTab::standardDateiWahl(bool speichern, bool bedingungen)
{
    // Returns the chosen path, or nothing when no file was chosen. Conditions and value pairs have
    // separate file types, and loading and saving use differently named dialogs, which makes four
    // combinations.
    if (bedingungen)
        return datenDateiWahl(this, QStringLiteral("Funktionsbedingungen (*.ste)"), QStringLiteral("ste"),
                              speichern ? QStringLiteral("SteckbriefSaveDialog") : QStringLiteral("SteckbriefOpenDialog"),
                              speichern);
    return datenDateiWahl(this, QStringLiteral("Wertepaare (*.wrt)"), QStringLiteral("wrt"),
                          speichern ? QStringLiteral("XYSaveDialog") : QStringLiteral("XYOpenDialog"), speichern);
}

// The input grid of the current task together with the field for its number of points. The
// polynomial task lands in the default branch too, because its conditions are stored in another
// format; callers must test for it before they use the null pointers.
std::pair<TStringGrid*, TSpinEdit*> TBestimmenTab::wertepaarGitter() const
{
    switch (berechnungFunktionen) {
    case B::berechneAnpassung:
        return {StringGridAnpassung, SpinEditAnpassung};
    case B::berechneSplines:
        return {StringGridSplineEingabe, SpinEditSpline};
    case B::berechneBezier:
        return {StringGridBezierEingabe, SpinEditBezier};
    default:
        return {nullptr, nullptr};
    }
}

void TBestimmenTab::WertepaarespeichernClick()
{
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    const bool bedingungen = berechnungFunktionen == B::berechnePolynom;
    TStringGrid* g = bedingungen ? StringGridFunktionsBedingungen : wertepaarGitter().first;
    if (g == nullptr)
        return;
    // The numbers read here serve as a check and are dropped afterwards. A grid with an unreadable
    // cell is marked as an input error before a file name is even asked for.
    TMatrixStringGitter gitter(g);
    TMatrix geprueft;
    if (!TBestimmenMethoden::tryStringGridToMatrix(gitter, geprueft)) {
        umgebung.eingabeFehlerSetzen(true);
        return;
    }
    const auto datei = dateiWahl ? dateiWahl(true, bedingungen) : std::nullopt;
    if (!datei)
        return;
    if (!bedingungen) {
        wertepaareSpeichern(*g, *datei);
        return;
    }
    TFunktionsBedingungen b;
    b.grad = SpinEditGrad->value();
    // Row r belongs to entry r - 1, since row 0 is the head. The grid must not have more than 8
    // condition rows, because ableitungsNummern returns no more entries than that.
    const auto ordnungen = ableitungsNummern(g->rowCount() - 1);
    // The cells are saved as the typed text and not as the numbers from the check, so they come
    // back on loading just as they were entered.
    for (int r = 1; r < g->rowCount(); ++r)
        b.zeilen.push_back({static_cast<int>(std::lround(ordnungen[static_cast<std::size_t>(r - 1)])),
                            g->cells(0, r).toStdString(), g->cells(1, r).toStdString()});
    std::string fehlerText;
    if (!dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { bedingungenSchreiben(w, b); }))
        meldung(fehlerText);
}

void TBestimmenTab::WertepaareoeffnenClick()
{
    inhaltAufbauen();
    umgebung.tabAktivieren(this);
    const bool bedingungen = berechnungFunktionen == B::berechnePolynom;
    // Both pointers are null for the polynomial task, which the test below lets through; that path
    // works with the conditions grid and does not use them.
    const auto [g, spin] = wertepaarGitter();
    if (!bedingungen && g == nullptr)
        return;
    const auto datei = dateiWahl ? dateiWahl(false, bedingungen) : std::nullopt;
    if (!datei)
        return;
    if (!bedingungen) {
        wertepaareOeffnen(*g, *spin, *datei);
        return;
    }
    // Everything is read first: a broken file changes nothing.
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    std::string fehlerText;
    TFunktionsBedingungen b;
    const bool gelesen = dateiLaden(*datei, fehlerText, [&](TReader& r) {
        // The reader gets the limits of the degree field: no more conditions than the highest
        // degree has coefficients, and a degree within the range that the field accepts.
        fehler = bedingungenLesen(r, SpinEditGrad->maxValue() + 1,
                                  TAnzahlGrenzen{SpinEditGrad->minValue(), SpinEditGrad->maxValue()}, b);
    });
    // Two kinds of failure are told apart: the file could not be loaded, which fehlerText
    // explains, or it was loaded and its content is not acceptable, which fehler names.
    if (!gelesen || fehler != TDateiLesefehler::keiner) {
        meldung(gelesen ? dateiLesefehlerText(fehler) : fehlerText);
        return;
    }
    const int n = static_cast<int>(b.zeilen.size());
    // The number of conditions tells the symmetry: all unknowns of the
    // degree, or no more than its symmetric form has. A file with fewer
    // conditions shows them all beside empty rows; one with more than the
    // degree has unknowns is refused, since its rows cannot all be shown.
    const int symmetrischeZahl = TBestimmenRechnung::gradToAnzGleichungen(b.grad, true);
    // A polynomial of degree 3 has 4 coefficients, so a file with 5 conditions for it is refused
    // here, before any widget has been changed.
    if (n > b.grad + 1) {
        meldung("Die Datei enthält " + std::to_string(n) + " Bedingungen, ein Polynom vom Grad " +
                std::to_string(b.grad) + " hat aber nur " + std::to_string(b.grad + 1) + " Koeffizienten");
        return;
    }
    // Degree 4 with 5 conditions is the full form and gets no symmetry. With no more conditions
    // than the symmetric form has, the parity decides: odd degrees take point symmetry, even ones
    // axis symmetry, which SpinEditGradChange then leaves in place.
    if (n == b.grad + 1 || b.grad < 2 || n > symmetrischeZahl)
        RadioButtonKeineSymmetrie->setChecked(true);
    else if (b.grad % 2 == 1)
        RadioButtonPunktsymmetrie->setChecked(true);
    else
        RadioButtonAchsensymmetrie->setChecked(true);
    // The symmetry had to be chosen before this, because the number of rows is worked out from
    // both. The handler is called explicitly so that the rows fit even when the degree in the
    // field is the same as before.
    SpinEditGrad->setValue(b.grad);
    SpinEditGradChange();
    // Nothing of the conditions typed before stays: every row is emptied
    // and set to "Funktion" before the file's rows are shown.
    gitterLeeren(StringGridFunktionsBedingungen);
    // Sized by the grid after its change and not by the file, so rows without a condition in the
    // file get order 0 as well. The choice of symmetry above makes sure that the grid has at least
    // n rows.
    std::vector<long double> ordnungen(static_cast<std::size_t>(StringGridFunktionsBedingungen->rowCount() - 1), 0);
    for (int r = 1; r <= n; ++r) {
        const auto& z = b.zeilen[static_cast<std::size_t>(r - 1)];
        StringGridFunktionsBedingungen->setCells(0, r, QString::fromStdString(z.links));
        StringGridFunktionsBedingungen->setCells(1, r, QString::fromStdString(z.rechts));
        ordnungen[static_cast<std::size_t>(r - 1)] = z.ableitung;
    }
    // Sets the buttons of all visible rows at once: those from the file to their order, the empty
    // ones to the function value.
    ableitungsNummernToButton(ordnungen);
}
