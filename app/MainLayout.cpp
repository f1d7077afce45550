// The layout of the main window: menu bar, cell-content edit, page control
// with the start page and the ten task tabs. A tab with a class of its own
// builds its controls itself, when it is first shown or a menu item
// arranges it; at start-up the pages go into the page control as bare
// frames. The others are a frame with their task label and buttons.

#include "app/Main.h"

#include "app/baumMenue.h"

#include "calculus/ui/algebraTab.h"
#include "calculus/ui/analysisTab.h"

#include "linalg2d/ui/matrixTab.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"
#include "plane/ui/r2Tab.h"
#include "view3d/ui/r3Tab.h"
#include "planimetry/ui/planimetrieTab.h"
#include "stereometry/ui/stereometrieTab.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"
#include "platform/ui/aufgabenSeite.h"
#include "platform/ui/spinedit.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Initial text of EditZellinhalt. The edit is hidden when it is built, so the user reads this only
// once some code shows the field without having put a cell's content into it.
const QString zellinhaltText =
    QStringLiteral("Nach Anklicken einer Matrixzelle wird hier deren Inhalt angezeigt:");

const QString aufgabeWaehlen = QStringLiteral("Bitte Menüpunkt auswählen");

// Text of the read-only memo on the start page. The compiler joins the adjacent literals into one
// string, so each piece needs its trailing space, or two words would run together. Only the \n
// entries break lines: a pair of them gives the blank line between paragraphs, and within a
// paragraph the memo wraps by itself.
const QString startText = QStringLiteral(
    "Quadrivo ist ein Programm zum Lernen und Üben der Mathematik der Oberstufe "
    "(Geometrie, Algebra, Analysis, Vektor- und Matrizenrechnung, Stochastik, Trigonometrie).\n"
    "\n"
    "Ziele: Das Programm zeigt nicht nur Ergebnisse, sondern nennt die angewendeten Regeln "
    "und gibt alle Lösungsschritte an. Demonstrationen führen Schritt für Schritt durch "
    "ein Verfahren, Visualisierungen zeigen Graphen, Figuren und Körper, und interaktive "
    "Elemente laden zum Ausprobieren ein.\n"
    "\n"
    "Bei der Eingabe von Termen sind folgende Funktionen möglich: "
    "sin(x), cos(x), tan(x), cot(x), sec(x), csc(x), "
    "arcsin(x), arccos(x), arctan(x), arccot(x), arcsec(x), arccsc(x), "
    "sinh(x), cosh(x), tanh(x), coth(x), sech(x), csch(x), "
    "arsinh(x), arcosh(x), artanh(x), arcoth(x), arsech(x), arcsch(x), "
    "e^x, a^x, ln(x), log2(x), log10(x), "
    "sqrt(x), sqrt3(x), "
    "abs(x), sign(x). "
    "Rechenzeichen sind: +, -, *, /, ^ sowie das Fakultätszeichen !. "
    "Dezimalzahlen müssen mit einem Dezimalkomma, Brüche in der Form a/b eingegeben werden.\n"
    "\n"
    "Umgesetzt sind nur die in der Schule üblichen Verfahren. Nullstellen, Schnittpunkte, "
    "Extrem- und Wendepunkte lassen sich zusätzlich mit dem Newtonverfahren bestimmen.\n"
    "\n"
    "Hinweis zum Drucken: Falls beim Drucken Probleme auftreten, kopieren Sie den Text oder "
    "die Zeichnung in die Zwischenablage und fügen Sie ihn in ein anderes Programm ein, "
    "oder drucken Sie in einen PDF-Drucker.");

// Appends an item and returns it for the form's fields. The menu owns the action, so callers may
// drop the pointer. The object name matters as well as the text, because layoutAufbauen finds an
// item of the stochastics menu by its name.
QAction* eintrag(QMenu* menue, const char* name, const QString& text)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Appends a menu to the bar. A QMenu and the action that stands for it in the bar are two objects,
// so both get the name and a search by name succeeds for either type.
QMenu* menue(QMenuBar* leiste, const char* name, const QString& text)
{
    QMenu* m = leiste->addMenu(text);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

} // namespace

// Builds the window in a fixed order: menus first, because each task tab gets its menu passed to
// menueFuellen, then the page control, then the pages. The order of the addTab calls is the order
// of the tabs, from index 0 for the start page to 10 for stereometry. It must run once per window,
// as a second run would append all menus to the same bar again.
void TForm1::layoutAufbauen()
{
    setObjectName(QStringLiteral("Form1"));
    // The tab padding further down is chosen for this width, so a narrower window or longer tab
    // titles need another look at it.
    resize(1265, 784);

    // Menu bar.
    QMenuBar* leiste = menuBar();
    // An action placed straight in the bar, without a drop-down. It serves as a caption in front
    // of the menus, and nothing is connected to it here.
    MenueTitel = leiste->addAction(QStringLiteral("Menü:"));
    MenueTitel->setObjectName(QStringLiteral("MenueTitel"));

    MenueAlgebra = menue(leiste, "MenueAlgebra", QStringLiteral("Algebra"));

    MenueAnalysis = menue(leiste, "MenueAnalysis", QStringLiteral("Analysis"));

    MenueTermeBestimmen = menue(leiste, "MenueTermeBestimmen", QStringLiteral("Funktionsterme bestimmen"));
    // Both entries are kept in fields because they are connected to the tab, and disabled, only
    // after the tab exists further down.
    Wertepaarespeichern = eintrag(MenueTermeBestimmen, "Wertepaarespeichern", QStringLiteral("Wertepaare speichern"));
    Wertepaareoeffnen = eintrag(MenueTermeBestimmen, "Wertepaareoeffnen", QStringLiteral("Wertepaare öffnen"));

    MenueEbene = menue(leiste, "MenueEbene", QStringLiteral("Geometrie der Ebene"));
    MenueRaum = menue(leiste, "MenueRaum", QStringLiteral("Geometrie des Raumes"));

    MenueMatrizen = menue(leiste, "MenueMatrizen", QStringLiteral("Matrizen"));

    MenueStochastikEins = menue(leiste, "MenueStochastikEins", QStringLiteral("Stochastik I"));
    // The pointer is dropped on purpose: the menu keeps the action, and its object name is the way
    // to reach it later.
    eintrag(MenueStochastikEins, "StochastikMatrizen", QStringLiteral("Stochastische Matrizen - siehe Matrizen"));
    menueStochastikZwei = menue(leiste, "menueStochastikZwei", QStringLiteral("Stochastik II"));
    // Every task item of the two stochastics menus closes the tree editor.
    baumEditorVorAufgabenSchliessen(MenueStochastikEins);
    // At this point the second stochastics menu is still empty and the first holds one item. Their
    // tasks come in with menueFuellen further down.
    baumEditorVorAufgabenSchliessen(menueStochastikZwei);

    MenuePlanimetrie = menue(leiste, "MenuePlanimetrie", QStringLiteral("Planimetrie"));

    menueStereometrie = menue(leiste, "menueStereometrie", QStringLiteral("Stereometrie"));

    MenueInfo = menue(leiste, "MenueInfo", QStringLiteral("Info"));
    Hilfe = eintrag(MenueInfo, "Hilfe", QStringLiteral("Hilfe"));
    Autor = eintrag(MenueInfo, "Autor", QStringLiteral("Autor"));

    // Also a bare action in the bar, so a single click triggers it without opening a menu.
    MenueBeenden = leiste->addAction(QStringLiteral("Beenden"));
    MenueBeenden->setObjectName(QStringLiteral("MenueBeenden"));

    // Client area: the cell-content edit above the page control.
    auto* zentrum = new QWidget(this);
    auto* spalte = new QVBoxLayout(zentrum);
    spalte->setContentsMargins(4, 4, 4, 4);
    EditZellinhalt = new QLineEdit(zellinhaltText, zentrum);
    EditZellinhalt->setObjectName(QStringLiteral("EditZellinhalt"));
    EditZellinhalt->setReadOnly(true);
    // A hidden widget takes no room in the layout. The page control therefore has the full height
    // until the edit is shown, and then gives up one line.
    EditZellinhalt->setVisible(false);
    spalte->addWidget(EditZellinhalt);

    PageControl = new QTabWidget(zentrum);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Narrow tab padding, so that all eleven tabs fit the default width. Set
    // on the tab bar alone: a style sheet on the page control would restyle
    // every control of every page.
    PageControl->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    // Stretch 1 against the edit's 0 gives all spare height to the page control.
    spalte->addWidget(PageControl, 1);
    setCentralWidget(zentrum);

    // Start page.
    TabsheetStart = new QWidget;
    // The page has no parent yet; addTab below hands it to the page control, which then owns it.
    TabsheetStart->setObjectName(QStringLiteral("TabsheetStart"));
    auto* start = new QVBoxLayout(TabsheetStart);
    LabelStartseite = new QLabel(QStringLiteral("Bitte Menüpunkt (oberste Zeile) auswählen"), TabsheetStart);
    LabelStartseite->setObjectName(QStringLiteral("LabelStartseite"));
    QFont fett = LabelStartseite->font();
    fett.setBold(true);
    // The fractional size keeps the factor exact: 9 points become 13.5. The font is a copy, so the
    // label changes only with setFont.
    fett.setPointSizeF(fett.pointSizeF() * 1.5);
    LabelStartseite->setFont(fett);
    start->addWidget(LabelStartseite);
    MemoStartseite = new QPlainTextEdit(startText, TabsheetStart);
    MemoStartseite->setObjectName(QStringLiteral("MemoStartseite"));
    MemoStartseite->setReadOnly(true);
    start->addWidget(MemoStartseite, 1);
    PageControl->addTab(TabsheetStart, QStringLiteral("Tab Startseite"));

    const QString demonstration = QStringLiteral("Demonstration");

    // The pattern for the task tabs: construct with the main window, add the page, then let the
    // tab fill the menu made above.
    TabSheetAlgebra = new TAlgebraTab(*this);
    PageControl->addTab(TabSheetAlgebra, QStringLiteral("Tab Algebra"));
    TabSheetAlgebra->menueFuellen(MenueAlgebra);
    TabSheetAnalysis = new TAnalysisTab(*this);
    PageControl->addTab(TabSheetAnalysis, QStringLiteral("Tab Analysis"));
    TabSheetAnalysis->menueFuellen(MenueAnalysis);
    {
        auto* t = new TBestimmenTab(*this);
        PageControl->addTab(t, QStringLiteral("Tab Funktionsterme bestimmen"));
        t->menueFuellen(MenueTermeBestimmen);
        TabSheetTermeBestimmen = t;
        LabelTermeBestimmenMenue = t->aufgabenLabel();
        // The form keeps copies of the tab's pointers, taken once. These controls must therefore
        // exist right after construction and menueFuellen, and the loop at the end already uses
        // the two tool buttons.
        SpeedButtonWertepaareSpeichern = t->SpeedButtonWertepaareSpeichern;
        SpeedButtonWertepaareOeffnen = t->SpeedButtonWertepaareOeffnen;
        BitBtnTermeBestimmenBerechne = t->BitBtnTermeBestimmenBerechne;
        BitBtnTermeBestimmenZeichne = t->BitBtnTermeBestimmenZeichne;
        BitBtnTermeBestimmenLoesungsweg = t->BitBtnTermeBestimmenLoesungsweg;
        // The tab is the receiver, so the menu entry reaches the tab's handler directly and the
        // connection ends with the tab.
        connect(Wertepaarespeichern, &QAction::triggered, t, &TBestimmenTab::WertepaarespeichernClick);
        connect(Wertepaareoeffnen, &QAction::triggered, t, &TBestimmenTab::WertepaareoeffnenClick);
    }
    TabSheetR2 = new TR2Tab(*this);
    PageControl->addTab(TabSheetR2, QStringLiteral("Tab Ebene"));
    TabSheetR2->menueFuellen(MenueEbene);
    TabSheetR3 = new TR3Tab(*this);
    PageControl->addTab(TabSheetR3, QStringLiteral("Tab Raum"));
    TabSheetR3->menueFuellen(MenueRaum);
    // The space menu is filled by two tabs. This call needs the analysis tab from above and comes
    // after the space tab has put in its own tasks.
    TabSheetAnalysis->raumMenueFuellen(MenueRaum);
    TabSheetMatrizen = new TMatrixTab(*this);
    PageControl->addTab(TabSheetMatrizen, QStringLiteral("Tab Matrizen"));
    TabSheetMatrizen->menueFuellen(MenueMatrizen);
    TabSheetStochastikEins = new TStochastikTab(*this);
    PageControl->addTab(TabSheetStochastikEins, QStringLiteral("Tab Stochastik I"));
    TabSheetStochastikEins->menueFuellen(MenueStochastikEins);
    // The parent only settles ownership; the action appears in the menu through insertAction
    // below.
    Baumerstellen = new QAction(QStringLiteral("Baum/Übergangsgraph erstellen"), MenueStochastikEins);
    Baumerstellen->setObjectName(QStringLiteral("Baumerstellen"));
    {
        // Before the tree diagrams of the same menu.
        QAction* vorher = nullptr;
        // The search needs the items that menueFuellen has just added. If none has this name,
        // vorher stays null and insertAction appends the new item at the end of the menu.
        for (QAction* a : MenueStochastikEins->actions())
            if (a->objectName() == QLatin1String("BaumdiagrammVierfeldertafel"))
                vorher = a;
        MenueStochastikEins->insertAction(vorher, Baumerstellen);
    }
    connect(Baumerstellen, &QAction::triggered, this, &TForm1::BaumGrapherstellenClick);
    TabSheetStochastikZwei = new TStatistikTab(*this);
    PageControl->addTab(TabSheetStochastikZwei, QStringLiteral("Tab Stochastik II"));
    TabSheetStochastikZwei->menueFuellen(menueStochastikZwei);
    // The chi-square normality test leaves Stochastik I without a task.
    connect(TabSheetStochastikZwei->normalTestMitChiQuadrat, &QAction::triggered, this,
            [this] { TabSheetStochastikEins->berechnungStochastik = TBerechnungStochastik::keineBerechnungStochastik; });
    TabSheetPlanimetrie = new TPlanimetrieTab(*this);
    PageControl->addTab(TabSheetPlanimetrie, QStringLiteral("Tab Planimetrie"));
    TabSheetPlanimetrie->menueFuellen(MenuePlanimetrie);
    TabSheetStereometrie = new TStereometrieTab(*this);
    PageControl->addTab(TabSheetStereometrie, QStringLiteral("Tab Stereometrie"));
    TabSheetStereometrie->menueFuellen(menueStereometrie);
    // The page must already be in the control, as setCurrentWidget accepts only widgets added
    // before.
    PageControl->setCurrentWidget(TabsheetStart);

    // The save and open entries stay disabled until their tab is activated.
    for (QAction* a : {Wertepaarespeichern, Wertepaareoeffnen})
        a->setEnabled(false);
    // The tool buttons are separate from the menu actions, so disabling the actions does not reach
    // them. They need a loop of their own because a braced list takes one pointer type.
    for (QToolButton* b : {SpeedButtonWertepaareSpeichern, SpeedButtonWertepaareOeffnen})
        b->setEnabled(false);
}
