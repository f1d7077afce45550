// The layout of the main window: menu bar, cell-content edit, page control
// with the start page and the ten task tabs. The tabs' own inputs are
// added by the issues that build them, into each tab's content area.

#include "app/Main.h"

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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString zellinhaltText =
    QStringLiteral("Nach Anklicken einer Matrixzelle wird hier deren Inhalt angezeigt:");

const QString aufgabeWaehlen = QStringLiteral("Bitte Menüpunkt auswählen");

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
    "sin(x), cos(x), tan(x) , cot(x), sec(x), csc(x), "
    "arcsin(x), arccos(x), arctan(x), arccot(x), arcsec(x), arccsc(x), "
    "sinh(x), cosh(x), tanh(x), coth(x), sech(x), csch(x), "
    "arsinh(x), arcosh(x), artanh(x), arcoth(x), arsech(x), arcsch(x), "
    "e^x, a^x, ln(x), log2(x), log10(x), "
    "sqrt(x), sqrt3(x), "
    "abs(x), sign(x). "
    "Rechenzeichen sind: +, -, *, /, ^ sowie das Fakultätszeichen !. "
    "Dezimalzahlen müsssen mit einem Dezimalkomma, Brüche in der Form a/b eingegeben werden.\n"
    "\n"
    "Umgesetzt sind nur die in der Schule üblichen Verfahren. Nullstellen, Schnittpunkte, "
    "Extrem- und Wendepunkte lassen sich zusätzlich mit dem Newtonverfahren bestimmen.\n"
    "\n"
    "Hinweis zum Drucken: Falls beim Drucken Probleme auftreten, kopieren Sie den Text oder "
    "die Zeichnung in die Zwischenablage und fügen Sie ihn in ein anderes Programm ein, "
    "oder drucken Sie in einen PDF-Drucker.");

QPushButton* knopf(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QAction* eintrag(QMenu* menue, const char* name, const QString& text)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

QMenu* menue(QMenuBar* leiste, const char* name, const QString& text)
{
    QMenu* m = leiste->addMenu(text);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// A task tab: the task label and the save/open speed buttons on top, the
// content area in the middle, the tab's buttons at the bottom.
struct TTabAufbau {
    QWidget* seite;
    QHBoxLayout* kopf;
    QWidget* inhalt;
    QHBoxLayout* knoepfe;
};

TTabAufbau tabSeite(QTabWidget* pc, const char* name, const QString& titel, QLabel*& label,
                    const char* labelName)
{
    auto* seite = new QWidget;
    seite->setObjectName(QLatin1String(name));
    auto* spalte = new QVBoxLayout(seite);
    auto* kopf = new QHBoxLayout;
    label = new QLabel(aufgabeWaehlen, seite);
    label->setObjectName(QLatin1String(labelName));
    QFont fett = label->font();
    fett.setBold(true);
    label->setFont(fett);
    kopf->addWidget(label, 1);
    spalte->addLayout(kopf);
    auto* inhalt = new QWidget(seite);
    spalte->addWidget(inhalt, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);
    pc->addTab(seite, titel);
    return {seite, kopf, inhalt, knoepfe};
}

// A speed button in the tab's head, after the task label.
QToolButton* schnellKnopf(const TTabAufbau& t, const char* name, QStyle::StandardPixmap bild,
                          const QString& hinweis)
{
    auto* b = new QToolButton(t.seite);
    b->setObjectName(QLatin1String(name));
    b->setIcon(t.seite->style()->standardIcon(bild));
    b->setToolTip(hinweis);
    b->setAutoRaise(true);
    t.kopf->addWidget(b);
    return b;
}

// A button in the tab's bottom row, after the ones before it and left of
// the row's stretch; disabled until a task is chosen.
QPushButton* tabKnopf(const TTabAufbau& t, const char* name, const QString& text)
{
    QPushButton* b = knopf(t.seite, name, text);
    b->setEnabled(false);
    t.knoepfe->insertWidget(t.knoepfe->count() - 1, b);
    return b;
}

} // namespace

void TForm1::layoutAufbauen()
{
    setObjectName(QStringLiteral("Form1"));
    resize(1265, 784);

    // Menu bar.
    QMenuBar* leiste = menuBar();
    MenueTitel = leiste->addAction(QStringLiteral("Menü:"));
    MenueTitel->setObjectName(QStringLiteral("MenueTitel"));

    MenueAlgebra = menue(leiste, "MenueAlgebra", QStringLiteral("Algebra"));
    AlgebraSpeichern = eintrag(MenueAlgebra, "AlgebraSpeichern", QStringLiteral("Term/Gleichung/Ungleichung speichern"));
    AlgebraOeffnen = eintrag(MenueAlgebra, "AlgebraOeffnen", QStringLiteral("Term/Gleichung/Ungleichung öffnen"));
    MenueAlgebra->addSeparator();
    eintrag(MenueAlgebra, "AlgebraLGS", QStringLiteral("Lineares Gleichungssystem - siehe Matrizen"));

    MenueAnalysis = menue(leiste, "MenueAnalysis", QStringLiteral("Analysis"));
    AnalysisSpeichern = eintrag(MenueAnalysis, "AnalysisSpeichern", QStringLiteral("Term speichern"));
    AnalysisOeffnen = eintrag(MenueAnalysis, "AnalysisOeffnen", QStringLiteral("Term öffnen"));

    MenueTermeBestimmen = menue(leiste, "MenueTermeBestimmen", QStringLiteral("Funktionsterme bestimmen"));
    Wertepaarespeichern = eintrag(MenueTermeBestimmen, "Wertepaarespeichern", QStringLiteral("Wertepaare speichern"));
    Wertepaareoeffnen = eintrag(MenueTermeBestimmen, "Wertepaareoeffnen", QStringLiteral("Wertepaare öffnen"));

    MenueEbene = menue(leiste, "MenueEbene", QStringLiteral("Geometrie der Ebene"));
    MenueRaum = menue(leiste, "MenueRaum", QStringLiteral("Geometrie des Raumes"));

    MenueMatrizen = menue(leiste, "MenueMatrizen", QStringLiteral("Matrizen"));
    Matrixspeichern = eintrag(MenueMatrizen, "Matrixspeichern", QStringLiteral("Matrix/Matrizen speichern"));
    Matrixoeffnen = eintrag(MenueMatrizen, "Matrixoeffnen", QStringLiteral("Matrix/Matrizen öffnen"));

    MenueStochastikEins = menue(leiste, "MenueStochastikEins", QStringLiteral("Stochastik I"));
    eintrag(MenueStochastikEins, "StochastikMatrizen", QStringLiteral("Stochastische Matrizen - siehe Matrizen"));
    menueStochastikZwei = menue(leiste, "menueStochastikZwei", QStringLiteral("Stochastik II"));

    MenuePlanimetrie = menue(leiste, "MenuePlanimetrie", QStringLiteral("Planimetrie"));
    Dreiecksgroessen = eintrag(MenuePlanimetrie, "Dreiecksgroessen", QStringLiteral("Dreieck"));
    Vierecksgroessen = eintrag(MenuePlanimetrie, "Vierecksgroessen", QStringLiteral("Viereck"));
    nEcksgroessen = eintrag(MenuePlanimetrie, "nEcksgroessen", QStringLiteral("n-Eck (regelmäßiges n-Eck)"));
    MenuePlanimetrie->addSeparator();
    TrKreis = eintrag(MenuePlanimetrie, "TrKreis", QStringLiteral("Kreis"));
    TrKreisring = eintrag(MenuePlanimetrie, "TrKreisring", QStringLiteral("Kreisring"));
    TrKreissektor = eintrag(MenuePlanimetrie, "TrKreissektor", QStringLiteral("Kreissektor/ ausschnitt"));
    TrKreissegment = eintrag(MenuePlanimetrie, "TrKreissegment", QStringLiteral("Kreissegment/ -abschnitt"));
    TrKreiszone = eintrag(MenuePlanimetrie, "TrKreiszone", QStringLiteral("Kreiszone/ -schicht"));
    MenuePlanimetrie->addSeparator();
    TrEllipse = eintrag(MenuePlanimetrie, "TrEllipse", QStringLiteral("Ellipse"));
    MenuePlanimetrie->addSeparator();
    eintrag(MenuePlanimetrie, "PlanimetrieVieleckeEbene", QStringLiteral("Vielecke in der Ebene vektoriell - siehe Geometrie der Ebene"));
    eintrag(MenuePlanimetrie, "PlanimetrieVieleckeRaum", QStringLiteral("Vielecke im Raum vektoriell - siehe Geometrie des Raumes"));
    eintrag(MenuePlanimetrie, "PlanimetrieKreisteile", QStringLiteral("Kreisteile in der Ebene vektoriell - siehe Geometrie der Ebene"));

    menueStereometrie = menue(leiste, "menueStereometrie", QStringLiteral("Stereometrie"));
    menueStereometrie->addSeparator();
    eintrag(menueStereometrie, "StereometrieKoerper", QStringLiteral("Körper vektoriell - siehe Geometrie des Raumes"));

    MenueInfo = menue(leiste, "MenueInfo", QStringLiteral("Info"));
    Hilfe = eintrag(MenueInfo, "Hilfe", QStringLiteral("Hilfe"));
    Autor = eintrag(MenueInfo, "Autor", QStringLiteral("Autor"));

    MenueBeenden = leiste->addAction(QStringLiteral("Beenden"));
    MenueBeenden->setObjectName(QStringLiteral("MenueBeenden"));

    // Client area: the cell-content edit above the page control.
    auto* zentrum = new QWidget(this);
    auto* spalte = new QVBoxLayout(zentrum);
    spalte->setContentsMargins(4, 4, 4, 4);
    EditZellinhalt = new QLineEdit(zellinhaltText, zentrum);
    EditZellinhalt->setObjectName(QStringLiteral("EditZellinhalt"));
    EditZellinhalt->setReadOnly(true);
    EditZellinhalt->setVisible(false);
    spalte->addWidget(EditZellinhalt);

    PageControl = new QTabWidget(zentrum);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Narrow tab padding, so that all eleven tabs fit the default width.
    PageControl->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    spalte->addWidget(PageControl, 1);
    setCentralWidget(zentrum);

    // Start page.
    TabsheetStart = new QWidget;
    TabsheetStart->setObjectName(QStringLiteral("TabsheetStart"));
    auto* start = new QVBoxLayout(TabsheetStart);
    LabelStartseite = new QLabel(QStringLiteral("Bitte Menüpunkt (oberste Zeile) auswählen"), TabsheetStart);
    LabelStartseite->setObjectName(QStringLiteral("LabelStartseite"));
    QFont fett = LabelStartseite->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.5);
    LabelStartseite->setFont(fett);
    start->addWidget(LabelStartseite);
    MemoStartseite = new QPlainTextEdit(startText, TabsheetStart);
    MemoStartseite->setObjectName(QStringLiteral("MemoStartseite"));
    MemoStartseite->setReadOnly(true);
    start->addWidget(MemoStartseite, 1);
    PageControl->addTab(TabsheetStart, QStringLiteral("Tab Startseite"));

    const QString berechne = QStringLiteral("Berechne");
    const QString zeichne = QStringLiteral("Berechne-Zeichne");
    const QString loesungsweg = QStringLiteral("Lösungsweg");
    const QString demonstration = QStringLiteral("Demonstration");

    {
        auto t = tabSeite(PageControl, "TabSheetAlgebra", QStringLiteral("Tab Algebra"), LabelAlgebraMenue, "LabelAlgebraMenue");
        TabSheetAlgebra = t.seite;
        SpeedButtonAlgebraSpeichern = schnellKnopf(t, "SpeedButtonAlgebraSpeichern", QStyle::SP_DialogSaveButton, QStringLiteral("Term/Gleichung/Ungleichung speichern"));
        SpeedButtonAlgebraOeffnen = schnellKnopf(t, "SpeedButtonAlgebraOeffnen", QStyle::SP_DialogOpenButton, QStringLiteral("Term/Gleichung/Ungleichung öffnen"));
        BitBtnAlgebraBerechne = tabKnopf(t, "BitBtnAlgebraBerechne", berechne);
        BitBtnAlgebraZeichne = tabKnopf(t, "BitBtnAlgebraZeichne", zeichne);
        BitBtnAlgebraLoesungsweg = tabKnopf(t, "BitBtnAlgebraLoesungsweg", loesungsweg);
        BitBtnAlgebraDemo = tabKnopf(t, "BitBtnAlgebraDemo", demonstration);
    }
    {
        auto t = tabSeite(PageControl, "TabSheetAnalysis", QStringLiteral("Tab Analysis"), LabelAnalysisMenue, "LabelAnalysisMenue");
        TabSheetAnalysis = t.seite;
        SpeedButtonAnalysisSpeichern = schnellKnopf(t, "SpeedButtonAnalysisSpeichern", QStyle::SP_DialogSaveButton, QStringLiteral("Term speichern"));
        SpeedButtonAnalysisOeffnen = schnellKnopf(t, "SpeedButtonAnalysisOeffnen", QStyle::SP_DialogOpenButton, QStringLiteral("Term öffnen"));
        BitBtnAnalysisBerechne = tabKnopf(t, "BitBtnAnalysisBerechne", berechne);
        BitBtnAnalysisZeichne = tabKnopf(t, "BitBtnAnalysisZeichne", zeichne);
        BitBtnAnalysisLoesungsweg = tabKnopf(t, "BitBtnAnalysisLoesungsweg", loesungsweg);
        // Arranged with the numerical-integration tasks; the form's own
        // range is 2 to 500 with the value 500.
        SpinEditTeilintervalle = new TSpinEdit(t.seite);
        SpinEditTeilintervalle->setObjectName(QStringLiteral("SpinEditTeilintervalle"));
        SpinEditTeilintervalle->setMinValue(2);
        SpinEditTeilintervalle->setMaxValue(500);
        SpinEditTeilintervalle->setValue(500);
        SpinEditTeilintervalle->setVisible(false);
        SpinEditTeilintervalle->onExit = [this] { SpinEditExit(SpinEditTeilintervalle); };
    }
    {
        auto t = tabSeite(PageControl, "TabSheetTermeBestimmen", QStringLiteral("Tab Funktionsterme bestimmen"), LabelTermeBestimmenMenue, "LabelTermeBestimmenMenue");
        TabSheetTermeBestimmen = t.seite;
        SpeedButtonWertepaareSpeichern = schnellKnopf(t, "SpeedButtonWertepaareSpeichern", QStyle::SP_DialogSaveButton, QStringLiteral("Wertepaare speichern"));
        SpeedButtonWertepaareOeffnen = schnellKnopf(t, "SpeedButtonWertepaareOeffnen", QStyle::SP_DialogOpenButton, QStringLiteral("Wertepaare öffnen"));
        BitBtnTermeBestimmenBerechne = tabKnopf(t, "BitBtnTermeBestimmenBerechne", berechne);
        BitBtnTermeBestimmenZeichne = tabKnopf(t, "BitBtnTermeBestimmenZeichne", zeichne);
        BitBtnTermeBestimmenLoesungsweg = tabKnopf(t, "BitBtnTermeBestimmenLoesungsweg", loesungsweg);
    }
    {
        auto t = tabSeite(PageControl, "TabSheetR2", QStringLiteral("Tab Ebene"), LabelR2Menue, "LabelR2Menue");
        TabSheetR2 = t.seite;
        BitBtnR2Berechne = tabKnopf(t, "BitBtnR2Berechne", berechne);
        BitBtnR2Zeichne = tabKnopf(t, "BitBtnR2Zeichne", zeichne);
        BitBtnR2Loesungsweg = tabKnopf(t, "BitBtnR2Loesungsweg", loesungsweg);
    }
    {
        auto t = tabSeite(PageControl, "TabSheetR3", QStringLiteral("Tab Raum"), LabelR3Menue, "LabelR3Menue");
        TabSheetR3 = t.seite;
        BitBtnR3Berechne = tabKnopf(t, "BitBtnR3Berechne", berechne);
        BitBtnR3Zeichne = tabKnopf(t, "BitBtnR3Zeichne", zeichne);
        BitBtnR3Loesungsweg = tabKnopf(t, "BitBtnR3Loesungsweg", loesungsweg);
    }
    {
        auto t = tabSeite(PageControl, "TabSheetMatrizen", QStringLiteral("Tab Matrizen"), LabelMatrixMenue, "LabelMatrixMenue");
        TabSheetMatrizen = t.seite;
        SpeedButtonMatrixSpeichern = schnellKnopf(t, "SpeedButtonMatrixSpeichern", QStyle::SP_DialogSaveButton, QStringLiteral("Matrix/Matrizen speichern"));
        SpeedButtonMatrixOeffnen = schnellKnopf(t, "SpeedButtonMatrixOeffnen", QStyle::SP_DialogOpenButton, QStringLiteral("Matrix/Matrizen öffnen"));
        BitBtnMatrixBerechne = tabKnopf(t, "BitBtnMatrixBerechne", berechne);
        BitBtnMatrixDemo = tabKnopf(t, "BitBtnMatrixDemo", demonstration);
    }
    {
        auto t = tabSeite(PageControl, "TabSheetStochastikEins", QStringLiteral("Tab Stochastik I"), LabelStochastikMenue, "LabelStochastikMenue");
        TabSheetStochastikEins = t.seite;
        BitBtnStochastikBerechne = tabKnopf(t, "BitBtnStochastikBerechne", berechne);
        BitBtnStochastikZeichne = tabKnopf(t, "BitBtnStochastikZeichne", zeichne);
        BitBtnStochastikLoesungsweg = tabKnopf(t, "BitBtnStochastikLoesungsweg", loesungsweg);
        BitBtnStochastikdemo = tabKnopf(t, "BitBtnStochastikdemo", demonstration);
    }
    {
        auto t = tabSeite(PageControl, "TabSheetStochastikZwei", QStringLiteral("Tab Stochastik II"), LabelStatistikMenue, "LabelStatistikMenue");
        TabSheetStochastikZwei = t.seite;
        BitBtnStatistikBerechne = tabKnopf(t, "BitBtnStatistikBerechne", berechne);
        BitBtnStatistikZeichne = tabKnopf(t, "BitBtnStatistikZeichne", zeichne);
        BitBtnStatistikLoesungsweg = tabKnopf(t, "BitBtnStatistikLoesungsweg", loesungsweg);
        BitBtnStatistikDemo = tabKnopf(t, "BitBtnStatistikDemo", demonstration);
    }
    {
        auto t = tabSeite(PageControl, "TabSheetPlanimetrie", QStringLiteral("Tab Planimetrie"), LabelPlanimetrieMenue, "LabelPlanimetrieMenue");
        TabSheetPlanimetrie = t.seite;
        BitBtnPlanimetrieBerechne = tabKnopf(t, "BitBtnPlanimetrieBerechne", berechne);
        BitBtnPlanimetrieZeichne = tabKnopf(t, "BitBtnPlanimetrieZeichne", zeichne);
        BitBtnPlanimetrieLoesungsweg = tabKnopf(t, "BitBtnPlanimetrieLoesungsweg", loesungsweg);
        planimetrieTabAufbauen(t.inhalt);
    }
    {
        auto t = tabSeite(PageControl, "TabSheetStereometrie", QStringLiteral("Tab Stereometrie"), LabelStereometrieMenue, "LabelStereometrieMenue");
        TabSheetStereometrie = t.seite;
        BitBtnStereometrieBerechne = tabKnopf(t, "BitBtnStereometrieBerechne", berechne);
        BitBtnStereometrieZeichne = tabKnopf(t, "BitBtnStereometrieZeichne", zeichne);
        BitBtnStereometrieLoesungsweg = tabKnopf(t, "BitBtnStereometrieLoesungsweg", loesungsweg);
        BitBtnStereometrieMuster = tabKnopf(t, "BitBtnStereometrieMuster", QStringLiteral("Muster"));
        BitBtnStereometrieZeichnen2 = tabKnopf(t, "BitBtnStereometrieZeichnen2", QStringLiteral("Zeichne"));
    }
    PageControl->setCurrentWidget(TabsheetStart);

    // The save and open entries stay disabled until their tab is activated.
    for (QAction* a : {AlgebraSpeichern, AlgebraOeffnen, AnalysisSpeichern, AnalysisOeffnen,
                       Wertepaarespeichern, Wertepaareoeffnen, Matrixspeichern, Matrixoeffnen})
        a->setEnabled(false);
    for (QToolButton* b : {SpeedButtonAlgebraSpeichern, SpeedButtonAlgebraOeffnen,
                           SpeedButtonAnalysisSpeichern, SpeedButtonAnalysisOeffnen,
                           SpeedButtonWertepaareSpeichern, SpeedButtonWertepaareOeffnen,
                           SpeedButtonMatrixSpeichern, SpeedButtonMatrixOeffnen})
        b->setEnabled(false);
}
