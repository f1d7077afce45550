/*
 * Builds the page of statistical tests and arranges its controls for the test picked in the menu.
 * A menu action runs aufgabeWaehlen, which stores the test in berechnungStatistik;
 * aktivierenStatistik then hides and empties the controls of the earlier test and calls the
 * activation method of the new one. The titles, the grid headings and the choice of method read
 * berechnungStatistik, so it must be set before them. Families of tests are recognised by ranges
 * of enum values and titles by the position within a family, which makes the order of the enum
 * part of the logic.
 */
#include "stochastics/ui/statistikTab.h"

#include "core/Utils.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/ui/stochastikFormular.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using B = TBerechnungStatistik;

// Both ends belong to the range. A new enum value placed between von and bis joins that family
// without any change here.
bool zwischen(B a, B von, B bis)
{
    return static_cast<int>(a) >= static_cast<int>(von) && static_cast<int>(a) <= static_cast<int>(bis);
}

void zeigen(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws)
        w->setVisible(true);
}

QString ganz(int n)
{
    return QString::fromStdString(floatToDezimalStr(static_cast<long double>(n)));
}

// The three group titles of a family, by its first value.
QString titelNachAufgabe(B a, B erste, std::initializer_list<const char*> titel)
{
    // The distance from the family's first value picks the title: the third value has distance 2
    // and gets the third text. The texts must therefore stand in the order of the enum, which
    // differs between the families. A value outside the list yields an empty title.
    const int i = static_cast<int>(a) - static_cast<int>(erste);
    int j = 0;
    for (const char* t : titel)
        if (j++ == i)
            return QString::fromUtf8(t);
    return QString();
}

} // namespace

TStatistikTab::TStatistikTab(TTabUmgebung& umgebung, QWidget* parent)
    : TAufgabenSeite("TabSheetStochastikZwei", "LabelStatistikMenue", parent), umgebung(umgebung)
{
    // The dialogs are called through these two members, so a different way of choosing a file can
    // be put in their place without touching the code that saves and opens. The constructor
    // creates no controls; that is left to inhaltErstellen.
    dateiWahl = [this](bool speichern, TStatistikDatei art) { return dateiDialog(speichern, art); };
    vierfeldDateiWahl = [this](bool speichern) { return vierfeldDialog(speichern); };
}

// aufbauen has to come first, because the steps after it work on the page's controls. The groups
// are then hidden, since no test is chosen yet and an activation method shows just what its test
// needs.
void TStatistikTab::inhaltErstellen()
{
    aufbauen();
    anschliessen();
    chiAnschliessen();
    for (QWidget* w : alleGruppen())
        w->setVisible(false);
    stringGridBayesInit();
    fisherAnschliessen();
    StringGridFehlerArt2->setCells(0, 0, QString());
    for (TStringGrid* g : {StringGridStichprobexy, StringGridStichprobe1, StringGridStichprobe2})
        umgebung.gitterAnschliessen(g, TTabUmgebung::TGitterFarbe::koepfe, true);
    umgebung.gitterAnschliessen(StringGridBayes, TTabUmgebung::TGitterFarbe::koepfe, true);
    for (TStringGrid* g : {StringGridChi, StringGridChiAnpassung})
        umgebung.gitterAnschliessen(g, TTabUmgebung::TGitterFarbe::koepfe, true);
    umgebung.gitterAnschliessen(StringGridChiNormalDemo, TTabUmgebung::TGitterFarbe::koepfe, false);
    umgebung.gitterAnschliessen(StringGridFehlerArt2, TTabUmgebung::TGitterFarbe::keine, false);
}

TStatistikTab::~TStatistikTab() = default;

TFormPlotter2D* TStatistikTab::plotterFenster() const
{
    // A plotter set for this page takes precedence over the one formPlotter2D supplies.
    return plotter != nullptr ? plotter : formPlotter2D();
}

void TStatistikTab::menueFuellen(QMenu* menue)
{
    // One row of the table from which the menu is made. aktion refers to the member pointer that
    // shall receive the new action, text is the menu entry, and titel is the heading shown on the
    // page once the test is chosen. untermenue is an index into untermenues.
    struct Eintrag {
        QAction*& aktion;
        const char* name;
        int untermenue; // -1: directly in the menu
        QString text;
        B aufgabe;
        QString titel;
    };
    const QString bis100 = QStringLiteral(" - Zeichnung nur für n<=100");
    // The order of the rows is the order of the menu. A submenu appears where its first row
    // stands, whatever its index is.
    const Eintrag eintraege[] = {
        {TestvonFisher, "TestvonFisher", -1, QStringLiteral("Test von Fisher (einseitig)"), B::berechneFisher,
         QStringLiteral("Test von Fisher")},
        {TestenmitBayes, "TestenmitBayes", -1, QStringLiteral("Testen mit Bayes"), B::berechneBayes,
         QStringLiteral("Testen mit Bayes")},
        {RechtseinseitigBinomial, "RechtseinseitigBinomial", 0, QStringLiteral("Rechtseinseitig"),
         B::berechneBinomialEinseitigRechts,
         QStringLiteral("Rechtseinseitiger Signifikanztest mit Binomialverteilung - Zeichnung nur für n<=100")},
        {LinkseinseitigBinomial, "LinkseinseitigBinomial", 0, QStringLiteral("Linkseinseitig"),
         B::berechneBinomialEinseitigLinks,
         QStringLiteral("Linkseinseitiger Signifikanztest mit Binomialverteilung - Zeichnung nur für n<=100")},
        {ZweiseitigBinomial, "ZweiseitigBinomial", 0, QStringLiteral("Zweiseitig"), B::berechneBinomialZweiseitig,
         QStringLiteral("Zweiseitiger Signifikanztest mit Binomialverteilung - Zeichnung nur für n<=100")},
        {LinkseinseitigNormal, "LinkseinseitigNormal", 1, QStringLiteral("Linkseinseitig"),
         B::berechneNormalEinseitigLinks, QStringLiteral("Linkseinseitiger Mittel-/Erwartungswerttest mit Normalverteilung")},
        {RechtseinseitigNormal, "RechtseinseitigNormal", 1, QStringLiteral("Rechtseinseitig"),
         B::berechneNormalEinseitigRechts, QStringLiteral("Rechtseinseitiger Mittel-/Erwartungswerttest mit Normalverteilung")},
        {ZweiseitigNormal, "ZweiseitigNormal", 1, QStringLiteral("Zweiseitig"), B::berechneNormalZweiseitig,
         QStringLiteral("Zweiseitiger Mittel-/Erwartungswerttest mit Normalverteilung")},
        {ChiQuadratTest, "ChiQuadratTest", -1, QStringLiteral("Chi-Quadrat Unabhängigkeitstest (Demonstration)"),
         B::berechneChiQuadratUnabhaengigkeitsTest, QStringLiteral("Chi-Quadrat Unabhängigkeitstest")},
        {ChiQuadratAnpassungstest, "ChiQuadratAnpassungstest", -1, QStringLiteral("Chi-Quadrat Anpassungstest (Demonstration)"),
         B::berechneChiQuadratAnpassungstest, QStringLiteral("Chi-Quadrat Anpassungstest")},
        {normalTestMitChiQuadrat, "normalTestMitChiQuadrat", 5, QStringLiteral("Mit Chi-Quadrat-Test (Demonstration)"),
         B::berechneTestAufNormalverteilung,
         QStringLiteral("Test von Daten auf Normalverteilung mithilfe eines Chi-Quadrat-Tests")},
        {normalTestGraphisch, "normalTestGraphisch", 5, QStringLiteral("Mit Ausgleichsgerade (Demonstration)"),
         B::berechneTestAufNormalverteilungGraphisch, QStringLiteral("Graphischer Test von Daten auf Normalverteilung")},
        {Linkseinseitig_t, "Linkseinseitig_t", 2, QStringLiteral("Linkseinseitig"), B::berechneStudentTestEinseitigLinks,
         QStringLiteral("Linkseinseitiger Mittel-/Erwartungswerttest bei t-Verteilung")},
        {Rechtseinseitig_t, "Rechtseinseitig_t", 2, QStringLiteral("Rechtseinseitig"), B::berechneStudentTestEinseitigRechts,
         QStringLiteral("Rechtseinseitiger Mittel-/Erwartungswerttest bei t-Verteilung")},
        {Zweiseitig_t, "Zweiseitig_t", 2, QStringLiteral("Zweiseitig"), B::berechneStudentTestZweiseitig,
         QStringLiteral("Zweiseitiger Mittel-/Erwartungswerttest bei t-Verteilung")},
        {ZweiStichprobentestZweiseitig, "ZweiStichprobentestZweiseitig", 2, QStringLiteral("Zweistichprobentest (zweiseitig)"),
         B::berechneStudentTestZweiStichprobenZweiseitig,
         QStringLiteral("Mittel-/Erwartungswerttest (zweiseitig) zweier Stichproben bei t-Verteilung")},
        {Zweistichprobentestlinkseinseitig, "Zweistichprobentestlinkseinseitig", 2,
         QStringLiteral("Zweistichprobentest (linkseinseitig)"), B::berechneStudenttestzweiStichprobenEinseitigLinks,
         QStringLiteral("Mittel-/Erwartungswerttest (linkseinseitig) zweier Stichproben bei t-Verteilung")},
        {Zweistichprobentestrechtseinseitig, "Zweistichprobentestrechtseinseitig", 2,
         QStringLiteral("Zweistichprobentest (rechtseinseitig)"), B::berechneStudenttestzweiStichprobenEinseitigRechts,
         QStringLiteral("Mittel-/Erwartungswerttest (rechtseinseitig) zweier Stichproben bei t-Verteilung")},
        {ZweiseitigWilcoxon, "ZweiseitigWilcoxon", 3, QStringLiteral("Zweiseitig"), B::berechneWilcoxonZweiseitig,
         QStringLiteral("Wilcoxon Rangsummentest (zweiseitig) zweier Stichproben")},
        {LinkseinseitigWilcoxon, "LinkseinseitigWilcoxon", 3, QStringLiteral("Linkseinseitig"), B::berechneWilcoxonEinseitigLinks,
         QStringLiteral("Wilcoxon Rangsummentest (linkseinseitig) zweier Stichproben")},
        {RechtseinseitigWilcoxon, "RechtseinseitigWilcoxon", 3, QStringLiteral("Rechtseinseitig"),
         B::berechneWilcoxonEinseitigRechts, QStringLiteral("Wilcoxon Rangsummentest (rechtseinseitig) zweier Stichproben")},
        {ZweiseitigVorzeichen, "ZweiseitigVorzeichen", 4, QStringLiteral("Zweiseitig"), B::berechneVorzeichenZweiseitig,
         QStringLiteral("Vorzeichentest (zweiseitig)") + bis100},
        {LinkseinseitigVorzeichen, "LinkseinseitigVorzeichen", 4, QStringLiteral("Linkseinseitig"),
         B::berechneVorzeichenEinseitigLinks, QStringLiteral("Vorzeichentest (linkseinseitig)") + bis100},
        {RechtseinseitigVorzeichen, "RechtseinseitigVorzeichen", 4, QStringLiteral("Rechtseinseitig"),
         B::berechneVorzeichenEinseitigRechts, QStringLiteral("Vorzeichentest (rechtseinseitig)") + bis100},
        {Wahrscheinlichkeitspapier, "Wahrscheinlichkeitspapier", -1, QStringLiteral("Wahrscheinlichkeitspapier"),
         B::berechneWrPapier, QStringLiteral("Wahrscheinlichkeitspapier zeichnen - Bitte Button drücken")},
    };
    // The rows above refer to these by position, 0 for the binomial tests up to 5 for the tests
    // for normality. Inserting or moving one means renumbering the rows.
    const std::pair<const char*, QString> untermenues[] = {
        {"SignifikanztestBinomialverteilung", QStringLiteral("Signifikanztest (Binomialverteilung)")},
        {"MittelwerttestNormalverteilung", QStringLiteral("Mittel-/Erwartungswerttest (Normalverteilung)")},
        {"MittelwerttestTVerteilung", QStringLiteral("Mittel-/Erwartungswerttest (t-Verteilung)")},
        {"WilcoxonRangsummentest", QStringLiteral("Wilcoxon-Rangsummentest")},
        {"Vorzeichentest", QStringLiteral("Vorzeichentest")},
        {"TestaufNormalverteilung", QStringLiteral("Test auf Normalverteilung ")},
    };
    std::vector<QMenu*> menues;
    for (const auto& [name, titel] : untermenues) {
        // The menus are created up front but not yet added. Having menue as parent, they are
        // deleted together with it.
        QMenu* m = new QMenu(titel, menue);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        menues.push_back(m);
    }
    // Remembers which submenus are already in the menu, so that one with several rows is added
    // once, at its first row. That is why the submenu with index 5 comes before the one with index
    // 2.
    bool eingefuegt[std::size(untermenues)] = {};
    for (const Eintrag& e : eintraege) {
        QAction* a = new QAction(e.text, menue);
        a->setObjectName(QLatin1String(e.name));
        if (e.untermenue < 0) {
            menue->addAction(a);
        } else {
            const auto u = static_cast<std::size_t>(e.untermenue);
            if (!eingefuegt[u]) {
                menue->addMenu(menues[u]);
                eingefuegt[u] = true;
            }
            menues[u]->addAction(a);
        }
        // e is const, but that does not reach through the reference, so this sets the page's
        // member.
        e.aktion = a;
        // The table is gone when the function returns, while the action is triggered much later.
        // The lambda therefore captures copies and not the row.
        const B aufgabe = e.aufgabe;
        const QString titel = e.titel;
        connect(a, &QAction::triggered, this, [this, aufgabe, titel] {
            // A running Galton board ends first.
            if (FormStochastik)
                FormStochastik->galtonBeenden();
            aufgabeWaehlen(aufgabe, titel);
        });
    }
}

// Needs the finished controls and is to run once, since a second run would connect the buttons
// twice. The spin edits report through an onChange function instead of a Qt signal.
void TStatistikTab::anschliessen()
{
    connect(BitBtnStatistikBerechne, &QPushButton::clicked, this, &TStatistikTab::BitBtnStatistikBerechneClick);
    connect(BitBtnStatistikZeichne, &QPushButton::clicked, this, &TStatistikTab::BitBtnStatistikZeichneClick);
    connect(BitBtnStatistikLoesungsweg, &QPushButton::clicked, this, &TStatistikTab::BitBtnStatistikLoesungswegClick);
    connect(BitBtnDateneingabe, &QPushButton::clicked, this, &TStatistikTab::BitBtnDateneingabeClick);
    connect(BitBtnDateneingabeSchliessen, &QPushButton::clicked, this, &TStatistikTab::BitBtnDateneingabeSchliessenClick);
    connect(BitBtnUebertragen, &QPushButton::clicked, this, &TStatistikTab::BitBtnUebertragenClick);

    SpinEditAnzversucheBinomialTest->onChange = [this] { SpinEditAnzversucheBinomialTestChange(); };
    SpinEditBayesStichprobenUmfang->onChange = [this] { SpinEditBayesStichprobenUmfangChange(); };
    SpinEditBayesAnzHersteller->onChange = [this] { SpinEditBayesAnzHerstellerChange(); };
    SpinEditStichprobexy->onChange = [this] { SpinEditStichprobexyChange(); };
    // Both samples share one handler, which is told the spin edit and the grid that belongs to it.
    SpinEditStichprobe1->onChange = [this] { SpinEditStichprobeChange(SpinEditStichprobe1, StringGridStichprobe1); };
    SpinEditStichprobe2->onChange = [this] { SpinEditStichprobeChange(SpinEditStichprobe2, StringGridStichprobe2); };

    // A moved bar writes its value into the edit. The opposite direction must go through
    // balkenSetzen, which keeps this signal from firing.
    connect(ScrollBarBinomialtestErfolg, &QScrollBar::valueChanged, this,
            [this](int position) { wahrscheinlichkeitsBalkenBewegt(LabeledEditBinomialtestErfolg, position); });
    connect(ScrollBarSignifikanzNiveauTest, &QScrollBar::valueChanged, this,
            [this](int position) { wahrscheinlichkeitsBalkenBewegt(LabeledEditSignifikanzNiveauTest, position); });

    // One row per sample: the grid, its spin edit and the buttons for clearing, saving and
    // opening.
    const std::tuple<TStringGrid*, TSpinEdit*, QPushButton*, QPushButton*, QPushButton*> proben[] = {
        {StringGridStichprobexy, SpinEditStichprobexy, BitBtnStichprobexyLoeschen, BitBtnStichprobexySpeichern,
         BitBtnStichprobexyOeffnen},
        {StringGridStichprobe1, SpinEditStichprobe1, BitBtnStichprobe1Loeschen, BitBtnStichprobe1Speichern,
         BitBtnStichprobe1Oeffnen},
        {StringGridStichprobe2, SpinEditStichprobe2, BitBtnStichprobe2Loeschen, BitBtnStichprobe2Speichern,
         BitBtnStichprobe2Oeffnen},
    };
    for (const auto& [g, s, loeschen, speichern, oeffnen] : proben) {
        // The init capture g = g is needed because C++17 does not allow a structured binding to be
        // captured by its plain name.
        connect(loeschen, &QPushButton::clicked, this, [this, g = g] { stichprobeLoeschen(g); });
        connect(speichern, &QPushButton::clicked, this, [this, g = g] { stichprobeSpeichern(g); });
        connect(oeffnen, &QPushButton::clicked, this, [this, g = g, s = s] { stichprobeOeffnen(g, s); });
    }
}

// The controls that are hidden when the test changes. A control that an activation method shows
// has to be listed here or lie inside a listed one, otherwise it stays visible in the next test.
// The buttons for calculating and drawing are in the list too, so an activation has to show them
// again.
std::vector<QWidget*> TStatistikTab::alleGruppen() const
{
    return {BitBtnStatistikDemo, BitBtnStatistikLoesungsweg, BitBtnStatistikZeichne, BitBtnStatistikBerechne,
            GroupBoxFisher, GroupBoxFisherErgebnis, GroupBoxBayes, GroupBoxErgebnisBayes, StringGridFehlerArt2,
            LabeledEditFehlerArt1, MemoTestergebnis, LabeledEditChiQuadratTestGroesse,
            LabeledEditChiQuadratFreiheitsgrad, PanelStichprobe1, PanelStichprobe2, PanelStichprobexy,
            GroupboxDateneingabe, PanelSignifikanzNiveauTest, GroupBoxStudentTest, GroupBoxStudentTestZweiStichproben,
            GroupBoxNormalVerteilungMittelwertTest, GroupBoxBinomialtest, GroupBoxVorzeichentest, groupboxWilcoxon,
            StringGridChiNormalDemo, GroupBoxZeichneAnnahmeAbnahme, MemoTestErlaeuterung, GroupBoxTestergebnisse,
            GroupBoxChiQuadratTest, PanelChiDaten, PanelChiAnpassungDaten, GroupBoxTestAufnormalverteilung};
}

// The content is built first because the following steps use the controls, and the test is stored
// before aktivierenStatistik reads it.
void TStatistikTab::aufgabeWaehlen(TBerechnungStatistik aufgabe, const QString& titel)
{
    inhaltAufbauen();
    berechnungStatistik = aufgabe;
    aktivierenStatistik();
    LabelStatistikMenue->setText(titel);
}

void TStatistikTab::aktivierenStatistik()
{
    umgebung.tabAktivieren(this);
    // Must come before anything is shown, as it hides the groups and empties the results of the
    // earlier test.
    objekteStatistikEntfernenUndLoeschen();
    if (FormStochastik)
        FormStochastik->stochastikRoutine = false;
    RadioButtonAnnahmebereich->setToolTip(QStringLiteral("Annahmebereich"));
    BitBtnStatistikBerechne->setEnabled(true);
    BitBtnStatistikBerechne->setVisible(true);
    statistikZeichneButtonEnable();
    const B a = berechnungStatistik;
    // Fisher and Bayes have no drawing, so for them the button stays hidden as the step above left
    // it.
    if (a != B::berechneFisher && a != B::berechneBayes && a != B::keineBerechnungStatistik) {
        BitBtnStatistikZeichne->setVisible(true);
        BitBtnStatistikZeichne->setEnabled(true);
    }
    // Single tests are matched by value and families by range. Without a chosen test no branch
    // applies, and of the groups hidden above just the button for calculating is back.
    if (a == B::berechneFisher)
        zeigen({GroupBoxFisher, GroupBoxFisherErgebnis});
    else if (a == B::berechneBayes)
        bayesAktivieren();
    else if (zwischen(a, B::berechneBinomialEinseitigRechts, B::berechneBinomialZweiseitig))
        binomialTestAktivieren();
    else if (zwischen(a, B::berechneNormalEinseitigLinks, B::berechneNormalZweiseitig))
        normalTestAktivieren();
    else if (zwischen(a, B::berechneStudentTestEinseitigLinks, B::berechneStudentTestZweiseitig))
        studentTestAktivieren();
    else if (zwischen(a, B::berechneStudentTestZweiStichprobenZweiseitig, B::berechneStudenttestzweiStichprobenEinseitigRechts))
        studentTestZweiStichprobenAktivieren();
    else if (zwischen(a, B::berechneWilcoxonZweiseitig, B::berechneWilcoxonEinseitigRechts))
        wilcoxonAktivieren();
    else if (zwischen(a, B::berechneVorzeichenZweiseitig, B::berechneVorzeichenEinseitigRechts))
        vorzeichenTestAktivieren();
    else if (a == B::berechneChiQuadratUnabhaengigkeitsTest)
        chiUnabhaengigkeitsTestAktivieren();
    else if (a == B::berechneChiQuadratAnpassungstest)
        chiAnpassungsTestAktivieren();
    else if (a == B::berechneTestAufNormalverteilung)
        chiNormalTestAktivieren();
    else if (a == B::berechneTestAufNormalverteilungGraphisch)
        normalTestGraphischAktivieren();
    else if (a == B::berechneWrPapier)
        wrPapierAktivieren();
}

// The starting state of the data entry: it can be opened, but there is nothing to close or to
// transfer yet. The caption of the transfer button tells what the test takes from the data, such
// as a mean or rank sums.
void TStatistikTab::dateneingabeAnzeigen(const QString& uebertragenText)
{
    GroupboxDateneingabe->setVisible(true);
    BitBtnDateneingabe->setEnabled(true);
    BitBtnDateneingabeSchliessen->setEnabled(false);
    BitBtnUebertragen->setText(uebertragenText);
    BitBtnUebertragen->setEnabled(false);
}

// For the t-tests, the rank sum tests and the sign tests. The panel for the significance level is
// not included, so these methods show it themselves.
void TStatistikTab::testergebnisseAnzeigen()
{
    GroupBoxTestergebnisse->setTitle(QStringLiteral("Testergebnisse"));
    zeigen({GroupBoxTestergebnisse, EditBereich2, GroupBoxZeichneAnnahmeAbnahme, MemoTestergebnis});
}

// For the binomial and normal tests, which also list errors of the second kind. It includes the
// panel for the significance level, but neither the memo nor the group that chooses the region to
// draw.
void TStatistikTab::testergebnisseMitFehlerAnzeigen()
{
    GroupBoxTestergebnisse->setTitle(QStringLiteral("Testergebnisse"));
    GroupBoxTestergebnisse->setVisible(true);
    // Starts from the rejection region, also when a two-sided result had cleared the choice in
    // bereicheZeigen.
    RadioButtonAblehnungsbereich->setChecked(true);
    zeigen({StringGridFehlerArt2, EditBereich2, LabeledEditFehlerArt1, PanelSignifikanzNiveauTest});
}

void TStatistikTab::bayesAktivieren()
{
    zeigen({GroupBoxBayes, GroupBoxErgebnisBayes, BitBtnStatistikLoesungsweg});
    BitBtnStatistikLoesungsweg->setEnabled(true);
    const int n = SpinEditBayesStichprobenUmfang->value();
    // At most n items of a sample of n can have the property, so the limit follows the sample
    // size. With n = 20 the label reads "Anzahl k (1 bis 20)".
    SpinEditBayesAnzMerkmal->begrenzeAuf(n);
    LabelBayesAnzMerkmal->setText(QStringLiteral("Anzahl k (1 bis ") + ganz(n) + QStringLiteral(")"));
    stringGridBayesInit();
}

void TStatistikTab::binomialTestAktivieren()
{
    // This family starts with the right-sided test, whereas the normal and t families start with
    // the left-sided one.
    GroupBoxBinomialtest->setTitle(titelNachAufgabe(berechnungStatistik, B::berechneBinomialEinseitigRechts,
                                                    {"Signifikanztest (rechtseinseitig) bei Binomialverteilung",
                                                     "Signifikanztest (linkseinseitig) bei Binomialverteilung",
                                                     "Signifikanztest (zweiseitig) bei Binomialverteilung"}));
    GroupBoxBinomialtest->setVisible(true);
    testergebnisseMitFehlerAnzeigen();
    GroupBoxZeichneAnnahmeAbnahme->setVisible(true);
    // The two edits were emptied when the old test was removed. They hold these captions until
    // bereicheZeigen replaces them with the computed regions.
    EditBereich1->setText(QStringLiteral("Ablehnungsbereich:"));
    EditBereich2->setText(QStringLiteral("Annahmebereich:"));
}

void TStatistikTab::normalTestAktivieren()
{
    GroupBoxNormalVerteilungMittelwertTest->setTitle(titelNachAufgabe(
        berechnungStatistik, B::berechneNormalEinseitigLinks,
        {"Mittel-/Erwartungswerttest (linkseinseitig) bei Normalverteilung",
         "Mittel-/Erwartungswerttest (rechtseinseitig) bei Normalverteilung",
         "Mittel-/Erwartungswerttest (zweiseitig) bei Normalverteilung"}));
    // The memo and the choice of region are shown here because testergebnisseMitFehlerAnzeigen
    // leaves them out.
    zeigen({GroupBoxNormalVerteilungMittelwertTest, MemoTestergebnis, GroupBoxZeichneAnnahmeAbnahme});
    testergebnisseMitFehlerAnzeigen();
    // Sets the headings for values with their counts, as berechnungStatistik already names a
    // normal test.
    stringGridStichprobeXYInit();
    dateneingabeAnzeigen(QStringLiteral("Mittelwert"));
}

// One sample with counts, entered in the same grid as for the normal tests. What is transferred is
// the mean together with the deviation.
void TStatistikTab::studentTestAktivieren()
{
    GroupBoxStudentTest->setTitle(titelNachAufgabe(berechnungStatistik, B::berechneStudentTestEinseitigLinks,
                                                   {"Mittel-/Erwartungswerttest (linkseinseitig) bei t-Verteilung",
                                                    "Mittel-/Erwartungswerttest (rechtseinseitig) bei t-Verteilung",
                                                    "Mittel-/Erwartungswerttest (zweiseitig) bei t-Verteilung"}));
    zeigen({PanelSignifikanzNiveauTest, GroupBoxStudentTest});
    testergebnisseAnzeigen();
    stringGridStichprobeXYInit();
    dateneingabeAnzeigen(QStringLiteral("Mittelwert-Abweichung"));
}

void TStatistikTab::studentTestZweiStichprobenAktivieren()
{
    // The two-sample tests start with the two-sided one, unlike the one-sample t-tests, so the
    // titles stand in a different order.
    GroupBoxStudentTestZweiStichproben->setTitle(titelNachAufgabe(
        berechnungStatistik, B::berechneStudentTestZweiStichprobenZweiseitig,
        {"Mittel-/Erwartungswerttest (zweiseitig) zweier Stichproben bei t-Verteilung",
         "Mittel-/Erwartungswerttest (linkseinseitig) zweier Stichproben bei t-Verteilung",
         "Mittel-/Erwartungswerttest (rechtseinseitig) zweier Stichproben bei t-Verteilung"}));
    zeigen({PanelSignifikanzNiveauTest, GroupBoxStudentTestZweiStichproben});
    testergebnisseAnzeigen();
    // Each sample has a grid of its own, and both get a column for the counts in this family.
    stringGridStichprobeInit(StringGridStichprobe1);
    stringGridStichprobeInit(StringGridStichprobe2);
    dateneingabeAnzeigen(QStringLiteral("Mittelwert"));
}

void TStatistikTab::wilcoxonAktivieren()
{
    groupboxWilcoxon->setTitle(titelNachAufgabe(berechnungStatistik, B::berechneWilcoxonZweiseitig,
                                                {"Zweiseitiger Wilcoxon-Rangsummentest",
                                                 "Linkseinseitiger Wilcoxon-Rangsummentest",
                                                 "Rechtseinseitiger Wilcoxon-Rangsummentest"}));
    zeigen({groupboxWilcoxon, PanelSignifikanzNiveauTest});
    testergebnisseAnzeigen();
    // The error of the first kind and the explanation are not part of testergebnisseAnzeigen. The
    // rank sum and sign tests add them.
    zeigen({LabeledEditFehlerArt1, MemoTestErlaeuterung});
    // For this family the call cuts the grids down to number and value, without counts.
    stringGridStichprobeInit(StringGridStichprobe1);
    stringGridStichprobeInit(StringGridStichprobe2);
    dateneingabeAnzeigen(QStringLiteral("Rangsummen"));
}

void TStatistikTab::vorzeichenTestAktivieren()
{
    GroupBoxVorzeichentest->setTitle(titelNachAufgabe(berechnungStatistik, B::berechneVorzeichenZweiseitig,
                                                      {"Zweiseitiger Vorzeichentest", "Linkseinseitiger Vorzeichentest",
                                                       "Rechtseinseitiger Vorzeichentest"}));
    zeigen({GroupBoxVorzeichentest, PanelSignifikanzNiveauTest});
    testergebnisseAnzeigen();
    zeigen({LabeledEditFehlerArt1, MemoTestErlaeuterung});
    // The sign test compares two values of the same object, so both stand in one row of the common
    // grid instead of in two grids.
    stringGridStichprobeXYInit();
    dateneingabeAnzeigen(QStringLiteral("Vorzeichen"));
}

void TStatistikTab::objekteStatistikEntfernenUndLoeschen()
{
    // The demonstration window's controls of the earlier task go first, so
    // that they cannot recompute a task that is no longer chosen.
    if (FormStochastik)
        FormStochastik->objekteStochastikEntfernen();
    // Hides without regard to which test was active, so the earlier test need not be known.
    for (QWidget* w : alleGruppen())
        w->setVisible(false);
    objekteStatistikLoeschen();
}

// Empties the results and leaves the typed inputs alone, so a value entered once can be used again
// after a change of test.
void TStatistikTab::objekteStatistikLoeschen()
{
    for (QPlainTextEdit* m : {MemoFisherLoesungsweg, MemoFisherErgebnisse, MemoBayesErgebnis, MemoTestergebnis,
                              MemoTestErlaeuterung})
        m->clear();
    EditBayesErgebnis->clear();
    EditBereich1->clear();
    EditBereich2->clear();
    for (TLabeledEdit* e : {LabeledEditChiQuadratTestGroesse, LabeledEditChiQuadratFreiheitsgrad, LabeledEditFehlerArt1})
        e->setText(QString());
    // Row 0 is emptied as well, since this grid's headings belong to the result.
    for (int z = 0; z < StringGridFehlerArt2->rowCount(); ++z)
        for (int s = 0; s < 2; ++s)
            StringGridFehlerArt2->setCells(s, z, QString());
    // The cells are kept while a demonstration is running. Otherwise the loops start at 1 and so
    // spare the heading row and the first column. statistik may still be null here, which counts
    // as no demonstration.
    if (!statistik || !statistik->demo)
        for (int s = 1; s < StringGridChiNormalDemo->colCount(); ++s)
            for (int z = 1; z < StringGridChiNormalDemo->rowCount(); ++z)
                StringGridChiNormalDemo->setCells(s, z, QString());
    if (statistik)
        statistik->regelListe.clear();
}

void TStatistikTab::statistikZeichneButtonEnable()
{
    const bool binomial = zwischen(berechnungStatistik, B::berechneBinomialEinseitigRechts, B::berechneBinomialZweiseitig);
    // The limit concerns the binomial tests: 500 trials still leave the button enabled, 501
    // disable it. For other tests the number in that spin edit has no effect.
    BitBtnStatistikZeichne->setEnabled(!(binomial && SpinEditAnzversucheBinomialTest->value() > 500));
}

void TStatistikTab::stringGridStichprobeXYInit()
{
    TStringGrid* g = StringGridStichprobexy;
    const B a = berechnungStatistik;
    // The second range runs from the tests for normality to the last one-sample t-test and relies
    // on these being neighbours in the enum. For tests outside the three ranges the headings stay
    // as they are.
    if (zwischen(a, B::berechneNormalEinseitigLinks, B::berechneNormalZweiseitig) ||
        zwischen(a, B::berechneTestAufNormalverteilung, B::berechneStudentTestZweiseitig)) {
        g->setCells(0, 0, QStringLiteral("Nummer"));
        g->setCells(1, 0, QStringLiteral("Wert"));
        g->setCells(2, 0, QStringLiteral("Anzahl"));
    } else if (zwischen(a, B::berechneVorzeichenZweiseitig, B::berechneVorzeichenEinseitigRechts)) {
        g->setCells(0, 0, QStringLiteral("Objekt"));
        g->setCells(1, 0, QStringLiteral("1. Wert"));
        g->setCells(2, 0, QStringLiteral("2. Wert"));
    }
    // Row 0 is the heading, so row z carries the number z. The numbers are written anew at each
    // call because the number of rows may have changed.
    for (int z = 1; z < g->rowCount(); ++z)
        g->setCells(0, z, ganz(z));
}

void TStatistikTab::stringGridStichprobeInit(TStringGrid* sGrid)
{
    sGrid->setCells(0, 0, QStringLiteral("Nummer"));
    sGrid->setCells(1, 0, QStringLiteral("Wert"));
    if (zwischen(berechnungStatistik, B::berechneStudentTestZweiStichprobenZweiseitig,
                 B::berechneStudenttestzweiStichprobenEinseitigRechts)) {
        // The values are emptied just when the grid really grows from two to three columns. A grid
        // that already has three keeps its data when another two-sample t-test is chosen.
        if (sGrid->colCount() == 2) {
            sGrid->setColCount(3);
            for (int z = 1; z < sGrid->rowCount(); ++z) {
                sGrid->setCells(1, z, QString());
                sGrid->setCells(2, z, QString());
            }
        }
        // The head also when the grid already had three columns (as it
        // has from the start).
        sGrid->setCells(2, 0, QStringLiteral("Anzahl"));
    } else {
        // Drops the column of counts; a later two-sample t-test then takes the branch above and
        // starts with empty values.
        sGrid->setColCount(2);
    }
    for (int z = 1; z < sGrid->rowCount(); ++z)
        sGrid->setCells(0, z, ganz(z));
}

// Runs when the page is built and again when the Bayes test is chosen, so that the numbering fits
// the present rows.
void TStatistikTab::stringGridBayesInit()
{
    StringGridBayes->setCells(0, 0, QStringLiteral("Hersteller"));
    StringGridBayes->setCells(1, 0, QStringLiteral("Anteil ai"));
    StringGridBayes->setCells(2, 0, QStringLiteral("Fehlerquote pi"));
    for (int z = 1; z < StringGridBayes->rowCount(); ++z)
        StringGridBayes->setCells(0, z, ganz(z));
    // The headings are shown whole, and a share or rate with a few
    // decimals fits its cell.
    StringGridBayes->resizeColumnsToContents();
    // Must follow the fitting, as it raises the fitted width to at least 110: a column of 80
    // becomes 110, one of 140 stays. The first column keeps its fitted width.
    for (int s = 1; s <= 2; ++s)
        StringGridBayes->setColumnWidth(s, std::max(StringGridBayes->columnWidth(s), 110));
}

// For bars that follow a typed value. Without the blocker, valueChanged would write the bar's
// whole-numbered position back into the edit and overwrite what was typed. The blocker ends with
// the function, so moving the bar by hand still works.
void TStatistikTab::balkenSetzen(QScrollBar* balken, int position)
{
    const QSignalBlocker sperre(balken);
    balken->setValue(position);
}

// Replaces the captions set on activation with the regions of the finished computation.
void TStatistikTab::bereicheZeigen(const TTestBereiche& b)
{
    EditBereich1->setText(QString::fromStdString(b.bereich1));
    EditBereich2->setText(QString::fromStdString(b.bereich2));
    LabeledEditFehlerArt1->setText(QString::fromStdString(b.fehlerArt1));
    // A two-sided test without rejection region switches the choice off;
    // every later test switches it on again.
    RadioButtonAblehnungsbereich->setEnabled(!b.ablehnungsKnopfSperren);
    if (b.ablehnungsKnopfSperren) {
        // Qt does not let the checked button of an exclusive group be unchecked directly.
        // Exclusiveness is lifted for that moment and restored at once; disabling alone would
        // leave the button checked.
        RadioButtonAblehnungsbereich->setAutoExclusive(false);
        RadioButtonAblehnungsbereich->setChecked(false);
        RadioButtonAblehnungsbereich->setAutoExclusive(true);
    }
}
