// Tab Stochastik I: the random experiment, the Galton board item and the
// data series (controls and handlers; tasks in stochastikTab_zufallAufgaben.cpp).

#include "stochastics/ui/stochastikTab_zufall.h"
#include "stochastics/ui/klassenSteuerung.h"

#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/stochastikTab.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using steuerelemente::ankreuzen;
using steuerelemente::benannt;
using steuerelemente::beschriftung;
using steuerelemente::gruppe;
using steuerelemente::radio;
using steuerelemente::spin;

namespace {

using B = TBerechnungStochastik;
using G = TZufallsGeraet;
using M = TZufallsModus;

// Read-only concerns the user alone: the program can still write into the memo, as zufallAufbauen
// does with the help lines and the init methods do when they clear it.
QPlainTextEdit* ausgabe(QWidget* eltern, const char* name)
{
    QPlainTextEdit* m = steuerelemente::memo(eltern, name);
    m->setReadOnly(true);
    memoUmbruchSetzen(m);
    return m;
}

// zeilen counts the header row as well, so a grid for five entries is asked for with 6 rows. Data
// rows therefore start at index 1 throughout this class.
TStringGrid* gitter(QWidget* eltern, const char* name, int spalten, int zeilen)
{
    auto* g = benannt(new TStringGrid(eltern), name);
    g->setColCount(spalten);
    g->setRowCount(zeilen);
    return g;
}

} // namespace

// The tab is passed on as Qt parent, so this object is deleted with the tab at the latest. The
// tab's own part may already be gone by then, so the destructor must not use the reference.
TStochastikTabZufall::TStochastikTabZufall(TStochastikTab& tab) : QObject(&tab), tab(tab) {}

TStochastikTabZufall::~TStochastikTabZufall() = default;

// Finds the calculation object that holds, among other things, the chosen random device. The
// program-wide object is looked up anew on each call and wins whenever it exists. Otherwise one
// private object is created on first use and kept, so a device set through geraetGewaehlt is still
// there when the result table is built.
TDeskriptivMethoden& TStochastikTabZufall::deskriptiv()
{
    if (deskriptivMethoden)
        return *deskriptivMethoden;
    if (!eigenes)
        eigenes = std::make_unique<TDeskriptivMethoden>();
    return *eigenes;
}

// Each entry goes in before vorher, so the menu order is the order of the calls here: Galton
// board, random numbers, the submenu, then a separator. With a null vorher Qt appends the entries
// instead. The handlers are connected only after the actions exist.
void TStochastikTabZufall::menueFuellen(QMenu* menue, QAction* vorher)
{
    // The action pointer is taken by reference so that the member itself is set. Without a target
    // menu the action is placed before vorher; with one it is appended there. menue is the parent
    // in both cases and so owns the action.
    const auto aktion = [&](QAction*& a, const char* name, const QString& text, QMenu* ziel) {
        a = new QAction(text, menue);
        a->setObjectName(QLatin1String(name));
        if (ziel)
            ziel->addAction(a);
        else
            menue->insertAction(vorher, a);
    };
    aktion(GaltonBrett, "GaltonBrett", QStringLiteral("Galton-Brett"), nullptr);
    aktion(Zufallszahlen, "Zufallszahlen", QStringLiteral("Zufallszahlen und Häufigkeiten"), nullptr);
    QMenu* kenn = new QMenu(QStringLiteral("Kenngrößen der beschreibenden Statistik"), menue);
    kenn->setObjectName(QStringLiteral("Kenngroessen"));
    // The entry seen in the parent menu is the submenu's action, a separate object from the QMenu.
    // Both carry the name, so a lookup by objectName finds the submenu either way.
    kenn->menuAction()->setObjectName(QStringLiteral("Kenngroessen"));
    menue->insertMenu(vorher, kenn);
    aktion(xDatenreihe, "xDatenreihe", QStringLiteral("x-Datenreihe"), kenn);
    aktion(xyDatenreihe, "xyDatenreihe", QStringLiteral("xy-Datenreihe"), kenn);
    menue->insertSeparator(vorher);

    // The board is drawn in the demonstration window, so this item sets up the window itself and
    // does not go through aufgabeWaehlen like the three others.
    connect(GaltonBrett, &QAction::triggered, this, [this] {
        tab.inhaltAufbauen();
        TFormStochastik* fenster = formStochastik();
        // Without a window the item stops before the task is changed, so the tab keeps the task it
        // had.
        if (!fenster)
            return;
        TFormStochastik& f = *fenster;
        // A board still in use is ended first, before the task changes and a new board is
        // initialised below.
        f.galtonBeenden();
        // The task is stored before the tab is activated, because code run on activation may read
        // this field, as stringGridDatenreiheInit does.
        tab.berechnungStochastik = B::berechneGalton;
        tab.aktivierenStochastik();
        f.galtonBrettInit();
        f.fuerStochastikZeichnungOeffnen();
        // The board has a fixed size: no zoom, no axis.
        for (QWidget* w : std::initializer_list<QWidget*>{f.SpeedButtonKleiner, f.SpeedButtongroesser,
                                                          f.BitBtnMaximieren, f.LabelAchse, f.ScrollBarAchse})
            w->setVisible(false);
        f.stochastikHistogramm = false;
        f.GroupBoxGalton->setVisible(true);
        f.galtonBrettZeichnen();
    });
    // The rows copy the action pointers, so this table has to stand below the aktion calls that
    // set them; further up it would hold null pointers.
    const struct {
        QAction* a;
        B aufgabe;
        QString titel;
    } eintraege[] = {
        {Zufallszahlen, B::berechneZufall,
         QStringLiteral("Zufallszahlen und Häufigkeiten - eingeschränkte Möglichkeiten beim Zeichnen")},
        {xDatenreihe, B::berechnexDatenreihe, QStringLiteral("Berechnungen zur Beschreibenden Statistik")},
        {xyDatenreihe, B::berechnexyDatenReihe, QStringLiteral("Berechnungen zur Beschreibenden Statistik")},
    };
    // Task and title are captured by value, since the table is local and gone by the time an item
    // is triggered.
    for (const auto& e : eintraege)
        connect(e.a, &QAction::triggered, this, [this, aufgabe = e.aufgabe, titel = e.titel] {
            tab.inhaltAufbauen();
            // Here the window is optional: if there is one, its Galton board is ended, and the
            // task is selected in either case.
            if (FormStochastik)
                FormStochastik->galtonBeenden();
            tab.aufgabeWaehlen(aufgabe, titel);
        });
}

// Creates both sets of controls, then connects them, then fills the grids. Connecting comes second
// because it uses the pointers set by the two build methods, and because the preselected radio
// buttons then cause no handler calls during construction. The handlers' work is done once by the
// two init calls instead. The data series grid gets its headings only in aktivieren, since they
// depend on the task.
void TStochastikTabZufall::aufbauen(QWidget* inhalt, QBoxLayout* links, QBoxLayout* rechts)
{
    zufallAufbauen(inhalt, links, rechts);
    datenreiheAufbauen(inhalt, links, rechts);
    anschliessen();
    stringgridZufallsGeraetDefinierenInit();
    stringGridAusgabeZufallInit();
}

void TStochastikTabZufall::zufallAufbauen(QWidget* inhalt, QBoxLayout* links, QBoxLayout* rechts)
{
    GroupBoxZufallEingabe = gruppe(inhalt, "GroupBoxZufallEingabe", QStringLiteral("Zufallsexperiment"));
    auto* raster = new QGridLayout(GroupBoxZufallEingabe);
    QWidget* e = GroupBoxZufallEingabe;

    // Radio buttons exclude each other within the same parent widget. Device, frequency mode and
    // drawing style therefore each need a group box of their own; with a common parent, choosing a
    // mode would clear the device.
    GroupBoxZufallWuerfel = gruppe(e, "GroupBoxZufallWuerfel", QStringLiteral("Auswahl Zufallsgerät"));
    {
        auto* l = new QGridLayout(GroupBoxZufallWuerfel);
        QWidget* g = GroupBoxZufallWuerfel;
        l->addWidget(RadioButtonZufallMuenze = radio(g, "RadioButtonZufallMuenze", QStringLiteral("L-Münze")), 0, 0);
        l->addWidget(RadioButtonZufallHeftzwecke = radio(g, "RadioButtonZufallHeftzwecke", QStringLiteral("Heftzwecke")), 1, 0);
        l->addWidget(RadioButtonZufallTetraeder = radio(g, "RadioButtonZufallTetraeder", QStringLiteral("Tetraeder-Würfel")), 2, 0);
        l->addWidget(RadioButtonZufallHexaeder = radio(g, "RadioButtonZufallHexaeder", QStringLiteral("Hexaeder-Würfel"), true), 3, 0);
        l->addWidget(RadioButtonZufallOktaeder = radio(g, "RadioButtonZufallOktaeder", QStringLiteral("Oktaeder-Würfel")), 0, 1);
        l->addWidget(RadioButtonZufallZiffern = radio(g, "RadioButtonZufallZiffern", QStringLiteral("Ziffern 0..9")), 1, 1);
        l->addWidget(RadioButtonZufallQuader = radio(g, "RadioButtonZufallQuader", QStringLiteral("Quader-Würfel")), 2, 1);
        l->addWidget(RadioButtonZufallGeraetDefinieren =
                         radio(g, "RadioButtonZufallGeraetDefinieren", QStringLiteral("Selbst definiert")), 3, 1);
    }
    raster->addWidget(GroupBoxZufallWuerfel, 0, 0);

    // The button preselected here sets the starting state of the controls below: a throw count up
    // to 100000, no second number field, and the drawing style on show. Preselecting another mode
    // would mean changing those as well.
    GroupBoxHaeufigkeitAuswahl = gruppe(e, "GroupBoxHaeufigkeitAuswahl", QStringLiteral("Häufigkeit"));
    {
        auto* l = new QVBoxLayout(GroupBoxHaeufigkeitAuswahl);
        QWidget* g = GroupBoxHaeufigkeitAuswahl;
        l->addWidget(RadioButtonZufallAlleAusfaelle = radio(g, "RadioButtonZufallAlleAusfaelle", QStringLiteral("aller Ausfälle"), true));
        l->addWidget(RadioButtonZufallgeometrisch =
                         radio(g, "RadioButtonZufallgeometrisch", QStringLiteral("erstes Auftreten (geometrisch)")));
        l->addWidget(RadioButtonZufallVollstaendig = radio(g, "RadioButtonZufallVollstaendig", QStringLiteral("vollständige Serie")));
        l->addWidget(RadioButtonZufallErfolge =
                         radio(g, "RadioButtonZufallErfolge", QStringLiteral("x-tes Auftreten (neg. binomial)")));
        l->addWidget(RadioButtonZufallBinomial = radio(g, "RadioButtonZufallBinomial", QStringLiteral("binomial")));
    }
    raster->addWidget(GroupBoxHaeufigkeitAuswahl, 0, 1);

    raster->addWidget(LabelZufallVersuche = beschriftung(e, "LabelZufallVersuche", QStringLiteral("Anzahl Würfe (1 bis 100000)")), 1, 0);
    raster->addWidget(SpinEditZufallVersuche = spin(e, "SpinEditZufallVersuche", 1, 100000, 100), 2, 0);
    raster->addWidget(LabelZufallErfolge_Binomial = beschriftung(e, "LabelZufallErfolge_Binomial", QStringLiteral("Erfolge x (1 bis 5)")), 1, 1);
    // This field has two meanings: the number x of successes with a limit of 5, or the throws n
    // per trial with a limit of 30. modusGewaehlt switches limit and label together. The limit and
    // label given here are those of the x meaning.
    raster->addWidget(SpinEditZufallErfolge_Binomial = spin(e, "SpinEditZufallErfolge_Binomial", 1, 5, 2), 2, 1);
    // The preselected mode counts all outcomes and needs no second number, so field and label
    // start hidden. Because the hide is explicit, erfolgeUmfang returns 0 from the start.
    LabelZufallErfolge_Binomial->setVisible(false);
    SpinEditZufallErfolge_Binomial->setVisible(false);

    GroupBoxZufallZeichnenArt = gruppe(e, "GroupBoxZufallZeichnenArt", QStringLiteral("Zeichnen - Auswahl"));
    {
        auto* l = new QHBoxLayout(GroupBoxZufallZeichnenArt);
        l->addWidget(RadioButtonZufallLinie = radio(GroupBoxZufallZeichnenArt, "RadioButtonZufallLinie", QStringLiteral("Liniendiagramm"), true));
        l->addWidget(RadioButtonZufallHistogramm = radio(GroupBoxZufallZeichnenArt, "RadioButtonZufallHistogramm", QStringLiteral("Histogramm")));
    }
    raster->addWidget(GroupBoxZufallZeichnenArt, 3, 0, 1, 2);

    GroupBoxZufallGeraetDefinieren = gruppe(e, "GroupBoxZufallGeraetDefinieren", QStringLiteral("Zufallsgerät definieren"));
    {
        auto* l = new QVBoxLayout(GroupBoxZufallGeraetDefinieren);
        QWidget* g = GroupBoxZufallGeraetDefinieren;
        l->addWidget(beschriftung(g, "LabelZufallGeraetDefinieren", QStringLiteral("Anzahl Ausfälle (2 bis 10)")));
        l->addWidget(SpinEditZufallGeraetDefinieren = spin(g, "SpinEditZufallGeraetDefinieren", 2, 10, 5));
        // Six rows are the header plus five outcomes, matching the start value 5 of the spin edit
        // above. The two must agree, as selbstAnzahl takes the number of outcomes from the grid
        // and not from the spin edit.
        l->addWidget(StringGridZufallGeraetDefinieren = gitter(g, "StringGridZufallGeraetDefinieren", 2, 6));
        StringGridZufallGeraetDefinieren->setMinimumHeight(150);
    }
    GroupBoxZufallGeraetDefinieren->setVisible(false);
    raster->addWidget(GroupBoxZufallGeraetDefinieren, 4, 0, 1, 2);

    // Fixed help text. The probabilities are written out here and not read from the calculation,
    // so a change there has to be repeated by hand. For the Quader-Würfel they add up to 2 * 0.25
    // + 2 * 0.15 + 2 * 0.1 = 1.
    MemoZufallErgebnisse = ausgabe(e, "MemoZufallErgebnisse");
    for (const char* z :
         {"Heftzwecke: Seitenlage S mit 0,63, Rückenlage R mit 0,37.",
          "Quader-Würfel: 1 und 6 mit 0,25, 2 und 5 mit 0,15, 3 und 4 mit 0,1.",
          "Münze, Tetraeder-, Hexaeder-, Oktaeder-Würfel und Ziffern: alle Ausfälle gleich wahrscheinlich.",
          "aller Ausfälle: Häufigkeit jedes Ausfalls bei n Würfen.",
          "erstes Auftreten: Anzahl der Würfe bis zum ersten Ausfall Z, S, 1 bzw. der Ziffer 0.",
          "vollständige Serie: Anzahl der Würfe, bis jeder Ausfall aufgetreten ist.",
          "x-tes Auftreten: Anzahl der Würfe bis zum x-ten Auftreten.",
          "binomial: Anzahl der Erfolge in Stichproben von n Würfen."})
        memoZeileAnhaengen(MemoZufallErgebnisse, QString::fromUtf8(z));
    MemoZufallErgebnisse->setMaximumHeight(130);
    raster->addWidget(MemoZufallErgebnisse, 5, 0, 1, 2);
    links->addWidget(GroupBoxZufallEingabe);

    GroupBoxZufallAusgabe = gruppe(inhalt, "GroupBoxZufallAusgabe", QStringLiteral("Ergebnisse"));
    {
        auto* l = new QVBoxLayout(GroupBoxZufallAusgabe);
        // The size is only a starting value: stringGridAusgabeZufallInit sets the row count to fit
        // the current device and mode before anything is shown in it.
        l->addWidget(StringGridZufallAusgabe = gitter(GroupBoxZufallAusgabe, "StringGridZufallAusgabe", 3, 7));
        StringGridZufallAusgabe->setMinimumHeight(240);
        l->addWidget(MemoAusgabeZufall = ausgabe(GroupBoxZufallAusgabe, "MemoAusgabeZufall"));
    }
    rechts->addWidget(GroupBoxZufallAusgabe);
}

void TStochastikTabZufall::datenreiheAufbauen(QWidget* inhalt, QBoxLayout* links, QBoxLayout* rechts)
{
    GroupBoxKenngroessen = gruppe(inhalt, "GroupBoxKenngroessen", QStringLiteral("Statistische Größen einer x-Datenreihe"));
    auto* raster = new QGridLayout(GroupBoxKenngroessen);
    QWidget* k = GroupBoxKenngroessen;
    raster->addWidget(LabelDatenreihe =
                          beschriftung(k, "LabelDatenreihe", QStringLiteral("Stichprobe (2 bis 100 Werte/Wertepaare) ")),
                      0, 0);
    raster->addWidget(SpinEditDatenreihe = spin(k, "SpinEditDatenreihe", 2, 100, 5), 1, 0);
    raster->addWidget(BitBtnLoeschenDatenreihe = steuerelemente::knopf(k, "BitBtnLoeschenDatenreihe", QStringLiteral("Löschen")), 1, 1);
    raster->addWidget(BitBtnSpeichernDatenreihe = steuerelemente::knopf(k, "BitBtnSpeichernDatenreihe", QStringLiteral("Speichern")), 1, 2);
    raster->addWidget(BitBtnOeffnenDatenreihe = steuerelemente::knopf(k, "BitBtnOeffnenDatenreihe", QStringLiteral("Öffnen")), 1, 3);
    // Header plus five rows, in step with the start value 5 of SpinEditDatenreihe. Column 0 holds
    // the running number; columns 1 and 2 hold the data, as value and count or as x and y
    // depending on the task.
    raster->addWidget(StringGridDatenreihe = gitter(k, "StringGridDatenreihe", 3, 6), 2, 0, 1, 4);
    StringGridDatenreihe->setMinimumHeight(180);

    // This panel and the xy panel below sit in neighbouring rows of one layout. aktivieren shows
    // one and hides the other, and a hidden widget takes no space, so both tasks can share the
    // group box.
    PanelXDatenreiheGroessen = benannt(new QWidget(k), "PanelXDatenreiheGroessen");
    {
        auto* l = new QGridLayout(PanelXDatenreiheGroessen);
        QWidget* p = PanelXDatenreiheGroessen;
        l->addWidget(CheckBoxMittelwert = ankreuzen(p, "CheckBoxMittelwert", QStringLiteral("Mittelwert"), true), 0, 0);
        l->addWidget(CheckBoxVarianz = ankreuzen(p, "CheckBoxVarianz", QStringLiteral("Varianz"), true), 1, 0);
        l->addWidget(CheckBoxKorrigierteVarianz =
                         ankreuzen(p, "CheckBoxKorrigierteVarianz", QStringLiteral("Korrigierte Varianz (n-1)")), 2, 0);
        l->addWidget(CheckBoxStandardabweichung =
                         ankreuzen(p, "CheckBoxStandardabweichung", QStringLiteral("Standardabweichung"), true), 3, 0);
        l->addWidget(CheckBoxKorrigierteStandardabweichung =
                         ankreuzen(p, "CheckBoxKorrigierteStandardabweichung",
                                   QStringLiteral("Korrigierte Standardabweichung (n-1)")), 0, 1);
        l->addWidget(CheckBoxMedian = ankreuzen(p, "CheckBoxMedian", QStringLiteral("Median")), 1, 1);
        l->addWidget(CheckBoxSpannweite = ankreuzen(p, "CheckBoxSpannweite", QStringLiteral("Spannweite")), 2, 1);
        l->addWidget(CheckBoxHistogramm =
                         ankreuzen(p, "CheckBoxHistogramm", QStringLiteral("Klasseneinteilung und Histogramm")), 3, 1);
    }
    raster->addWidget(PanelXDatenreiheGroessen, 3, 0, 1, 4);
    PanelXYDatenreiheGroessen = benannt(new QWidget(k), "PanelXYDatenreiheGroessen");
    {
        auto* l = new QGridLayout(PanelXYDatenreiheGroessen);
        QWidget* p = PanelXYDatenreiheGroessen;
        l->addWidget(CheckBoxMittelpunkt = ankreuzen(p, "CheckBoxMittelpunkt", QStringLiteral("Mittelpunkt"), true), 0, 0);
        l->addWidget(CheckBoxVarianzX = ankreuzen(p, "CheckBoxVarianzX", QStringLiteral("Varianz x-Werte")), 1, 0);
        l->addWidget(CheckBoxAbweichungX = ankreuzen(p, "CheckBoxAbweichungX", QStringLiteral("Standardabweichung x-Werte")), 2, 0);
        l->addWidget(CheckBoxVarianzY = ankreuzen(p, "CheckBoxVarianzY", QStringLiteral("Varianz y-Werte")), 3, 0);
        l->addWidget(CheckBoxAbweichungY = ankreuzen(p, "CheckBoxAbweichungY", QStringLiteral("Standardabweichung y-Werte")), 0, 1);
        l->addWidget(CheckBoxKovarianz = ankreuzen(p, "CheckBoxKovarianz", QStringLiteral("Kovarianz"), true), 1, 1);
        l->addWidget(CheckBoxKorrigierteKovarianz =
                         ankreuzen(p, "CheckBoxKorrigierteKovarianz", QStringLiteral("Korrigierte Kovarianz (n-1)")), 2, 1);
        l->addWidget(CheckBoxKorrelation = ankreuzen(p, "CheckBoxKorrelation", QStringLiteral("Korrelationskoeffizient")), 3, 1);
    }
    raster->addWidget(PanelXYDatenreiheGroessen, 4, 0, 1, 4);
    links->addWidget(GroupBoxKenngroessen);

    // Only needed for the histogram of an x series, hence a separate group whose visibility
    // follows CheckBoxHistogramm.
    GroupBoxKlassenAuswahlXDatenreihe = gruppe(inhalt, "GroupBoxKlassenAuswahlXDatenreihe", QStringLiteral("Klassenfestlegung"));
    {
        auto* l = new QGridLayout(GroupBoxKlassenAuswahlXDatenreihe);
        QWidget* g = GroupBoxKlassenAuswahlXDatenreihe;
        l->addWidget(RadioButtonDurchschnittXdatenreihe =
                         radio(g, "RadioButtonDurchschnittXdatenreihe", QStringLiteral("Durchschnittliche Anzahl"), true), 0, 0);
        l->addWidget(RadioButtonKlassenAnzahlXDatenreihe =
                         radio(g, "RadioButtonKlassenAnzahlXDatenreihe", QStringLiteral("Klassenanzahl")), 0, 1);
        l->addWidget(RadioButtonKlassenbreiteXDatenreihe =
                         radio(g, "RadioButtonKlassenbreiteXDatenreihe", QStringLiteral("Klassenbreite")), 0, 2);
        l->addWidget(LabelXDatenreiheKlasse =
                         beschriftung(g, "LabelXDatenreiheKlasse",
                                      QStringLiteral("Durchschnittliche Anzahl von Daten pro Klasse (5 bis 100)")),
                     1, 0, 1, 3);
        l->addWidget(SpinEditXDatenreihe = spin(g, "SpinEditXDatenreihe", 5, 100, 5), 2, 0);
        l->addWidget(EditKlassenBreiteXDatenreihe = benannt(new QLineEdit(g), "EditKlassenBreiteXDatenreihe"), 2, 1);
        // Starts hidden to match the preselected button, which works with the spin edit. A class
        // width is typed as free text and so has a line edit of its own.
        EditKlassenBreiteXDatenreihe->setVisible(false);
    }
    links->addWidget(GroupBoxKlassenAuswahlXDatenreihe);

    GroupBoxErgebnisDatenreihe = gruppe(inhalt, "GroupBoxErgebnisDatenreihe", QStringLiteral("Statistische Größen - Ergebnisse"));
    {
        auto* l = new QVBoxLayout(GroupBoxErgebnisDatenreihe);
        l->addWidget(MemoDatenreiheErgebnisse = ausgabe(GroupBoxErgebnisDatenreihe, "MemoDatenreiheErgebnisse"));
        MemoDatenreiheErgebnisse->setTabStopDistance(48);
        // The headings are the same for every series and are therefore written once here. The grid
        // stays hidden until the histogram check box asks for it.
        l->addWidget(StringGridHistogramm = gitter(GroupBoxErgebnisDatenreihe, "StringGridHistogramm", 3, 2));
        StringGridHistogramm->setCells(0, 0, QStringLiteral("Klasse"));
        StringGridHistogramm->setCells(1, 0, QStringLiteral("Anzahl"));
        StringGridHistogramm->setCells(2, 0, QStringLiteral("rel.Häuf."));
        StringGridHistogramm->setMinimumHeight(200);
        StringGridHistogramm->setVisible(false);
    }
    rechts->addWidget(GroupBoxErgebnisDatenreihe);
}

// The first group box serves as the sign that aufbauen has run. Before that the pointers are null,
// and an empty list keeps callers from receiving them.
std::vector<QWidget*> TStochastikTabZufall::gruppen() const
{
    if (!GroupBoxZufallEingabe)
        return {};
    return {GroupBoxZufallEingabe, GroupBoxZufallAusgabe, GroupBoxKenngroessen, GroupBoxKlassenAuswahlXDatenreihe,
            GroupBoxErgebnisDatenreihe};
}

// Must run once, after both build methods. A second run would connect the buttons twice and so run
// their handlers twice. The handlers assigned to onChange would just be replaced.
void TStochastikTabZufall::anschliessen()
{
    const std::pair<QRadioButton*, G> geraete[] = {
        {RadioButtonZufallMuenze, G::muenze},       {RadioButtonZufallHeftzwecke, G::zwecke},
        {RadioButtonZufallTetraeder, G::tetraeder}, {RadioButtonZufallHexaeder, G::hexaeder},
        {RadioButtonZufallOktaeder, G::oktaeder},   {RadioButtonZufallZiffern, G::ziffern},
        {RadioButtonZufallQuader, G::quader},       {RadioButtonZufallGeraetDefinieren, G::selbstdefiniert}};
    // toggled is sent by the button that goes off as well as by the one that goes on. Testing an
    // lets one change of device cause a single call. The device is copied into the capture under
    // its own name because C++17 does not allow a structured binding to be captured directly.
    for (const auto& [r, g] : geraete)
        connect(r, &QRadioButton::toggled, this, [this, g = g](bool an) {
            if (an)
                geraetGewaehlt(g);
        });
    for (QRadioButton* r : {RadioButtonZufallAlleAusfaelle, RadioButtonZufallgeometrisch, RadioButtonZufallVollstaendig,
                            RadioButtonZufallErfolge, RadioButtonZufallBinomial})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                modusGewaehlt();
        });
    // The drawing style matters only while all outcomes are counted; modusGewaehlt hides this
    // choice in the other modes. So the result of relativZeichnenMoeglich can be used here without
    // a test of the mode.
    for (QRadioButton* r : {RadioButtonZufallLinie, RadioButtonZufallHistogramm})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                tab.BitBtnStochastikZeichne->setEnabled(relativZeichnenMoeglich());
        });
    SpinEditZufallVersuche->onChange = [this] { SpinEditZufallVersucheChange(); };
    // In binomial mode the table depends on n, so a new n needs a new table. In the other modes
    // the grid is left alone, which also keeps the results on display, since the init would clear
    // them.
    SpinEditZufallErfolge_Binomial->onChange = [this] {
        if (RadioButtonZufallBinomial->isChecked())
            stringGridAusgabeZufallInit();
    };
    SpinEditZufallGeraetDefinieren->onChange = [this] { SpinEditZufallGeraetDefinierenChange(); };

    SpinEditDatenreihe->onChange = [this] {
        int n = 0;
        // While the text is not a whole number, for instance empty during typing, the grid keeps
        // its size. For 7 it gets 8 rows: the header and the numbers 1 to 7.
        if (!SpinEditDatenreihe->textIstGanzeZahl(n))
            return;
        StringGridDatenreihe->setRowCount(n + 1);
        stringGridDatenreiheInit();
    };
    connect(BitBtnSpeichernDatenreihe, &QPushButton::clicked, this, &TStochastikTabZufall::BitBtnSpeichernDatenreiheClick);
    connect(BitBtnOeffnenDatenreihe, &QPushButton::clicked, this, &TStochastikTabZufall::BitBtnOeffnenDatenreiheClick);
    // Empties the two data columns only. Headings, running numbers and the number of rows stay, so
    // a new series of the same length can be typed at once.
    connect(BitBtnLoeschenDatenreihe, &QPushButton::clicked, this, [this] {
        for (int r = 1; r < StringGridDatenreihe->rowCount(); ++r)
            for (int c = 1; c <= 2; ++c)
                StringGridDatenreihe->setCells(c, r, QString());
    });
    for (QRadioButton* r : {RadioButtonDurchschnittXdatenreihe, RadioButtonKlassenAnzahlXDatenreihe,
                            RadioButtonKlassenbreiteXDatenreihe})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                klassenModusGewaehlt();
        });
    // clicked is sent for the user's clicks but not for setChecked. Code that sets the box itself
    // has to call CheckBoxHistogrammClick or go through aktivieren, or the dependent controls will
    // not follow.
    connect(CheckBoxHistogramm, &QCheckBox::clicked, this, &TStochastikTabZufall::CheckBoxHistogrammClick);
}

// Needs controls already built by aufbauen. It shows the groups of task a, resets their result
// display and sets the draw button, which is shared by the tasks of the tab. The groups of other
// tasks are not hidden here. The return value tells the caller whether the task belongs to this
// class.
bool TStochastikTabZufall::aktivieren(TBerechnungStochastik a)
{
    switch (a) {
    // The board uses none of these groups: the menu handler sets up its window. The task still
    // counts as handled, hence true.
    case B::berechneGalton:
        return true;
    case B::berechneZufall:
        // Selecting the task again clears the result grid and memo, while device, mode and typed
        // probabilities stay, because neither init call touches them.
        stringgridZufallsGeraetDefinierenInit();
        stringGridAusgabeZufallInit();
        aktivierenZufall();
        tab.BitBtnStochastikZeichne->setEnabled(zeichnenErlaubt(a));
        return true;
    case B::berechnexDatenreihe:
        GroupBoxKenngroessen->setTitle(QStringLiteral("Statistische Größen einer x-Datenreihe"));
        GroupBoxKenngroessen->setVisible(true);
        PanelXDatenreiheGroessen->setVisible(true);
        PanelXYDatenreiheGroessen->setVisible(false);
        // This reads the task from the tab and not from a, so the tab's field must already hold
        // the new task. Typed data is not cleared: on a change to the xy task the counts in column
        // 2 remain and are then headed as y values.
        stringGridDatenreiheInit();
        GroupBoxErgebnisDatenreihe->setTitle(QStringLiteral("Statistische Größen - Ergebnisse"));
        GroupBoxErgebnisDatenreihe->setVisible(true);
        MemoDatenreiheErgebnisse->clear();
        // The three settings that follow the check box are restored from its state here, because
        // the previous task may have changed them. CheckBoxHistogrammClick applies the same rule
        // while the task is active, so a change belongs in both places.
        StringGridHistogramm->setVisible(CheckBoxHistogramm->isChecked());
        GroupBoxKlassenAuswahlXDatenreihe->setVisible(CheckBoxHistogramm->isChecked());
        tab.BitBtnStochastikZeichne->setEnabled(CheckBoxHistogramm->isChecked());
        return true;
    case B::berechnexyDatenReihe:
        GroupBoxKenngroessen->setTitle(QStringLiteral("Statistische Größen einer x-y-Datenreihe"));
        GroupBoxKenngroessen->setVisible(true);
        tab.BitBtnStochastikZeichne->setEnabled(true);
        PanelXDatenreiheGroessen->setVisible(false);
        PanelXYDatenreiheGroessen->setVisible(true);
        GroupBoxErgebnisDatenreihe->setTitle(QStringLiteral("Statistische Größen - Ergebnisse"));
        GroupBoxErgebnisDatenreihe->setVisible(true);
        // Both data series share one result group, so the histogram grid left by an x series has
        // to be hidden for pairs.
        StringGridHistogramm->setVisible(false);
        MemoDatenreiheErgebnisse->clear();
        stringGridDatenreiheInit();
        return true;
    default:
        return false;
    }
}

// The restriction applies to two cases: counting all outcomes, where relativZeichnenMoeglich
// decides, and an x series, which can be drawn only with the histogram box ticked. Every other
// mode and task may draw. SpinEditZufallVersucheChange repeats the first rule and must stay in
// line with it.
bool TStochastikTabZufall::zeichnenErlaubt(TBerechnungStochastik a) const
{
    if (a == B::berechneZufall)
        return modus() != M::alleAusfaelle || relativZeichnenMoeglich();
    if (a == B::berechnexDatenreihe)
        return CheckBoxHistogramm->isChecked();
    return true;
}

// ---- random experiment: controls ----

TZufallsModus TStochastikTabZufall::modus() const
{
    if (RadioButtonZufallAlleAusfaelle->isChecked())
        return M::alleAusfaelle;
    if (RadioButtonZufallVollstaendig->isChecked())
        return M::vollstaendig;
    if (RadioButtonZufallBinomial->isChecked())
        return M::binomial;
    if (RadioButtonZufallErfolge->isChecked())
        return M::erfolge;
    // The fifth button is not tested, so this is also the answer if none of the five were checked.
    return M::geometrisch;
}

bool TStochastikTabZufall::linie() const
{
    return RadioButtonZufallLinie->isChecked();
}

// isHidden asks whether the field itself was hidden. isVisible would also be false while a parent
// is not on screen, and the result would then be 0 even in a mode that uses the field.
int TStochastikTabZufall::erfolgeUmfang() const
{
    return SpinEditZufallErfolge_Binomial->isHidden() ? 0 : SpinEditZufallErfolge_Binomial->value();
}

// The header row is subtracted: 6 rows mean 5 outcomes. Reading the grid gives the number last
// accepted, even while the spin edit holds unfinished text.
int TStochastikTabZufall::selbstAnzahl() const
{
    return StringGridZufallGeraetDefinieren->rowCount() - 1;
}

bool TStochastikTabZufall::relativZeichnenMoeglich() const
{
    return TDeskriptivMethoden::relativZeichnenMoeglich(modus(), linie(), SpinEditZufallVersuche->value());
}

// Writes headings and running numbers only. Column 1 is left as it is, so probabilities already
// typed survive a repeated call.
void TStochastikTabZufall::stringgridZufallsGeraetDefinierenInit()
{
    TStringGrid* g = StringGridZufallGeraetDefinieren;
    g->setCells(0, 0, QStringLiteral("Ausfall"));
    g->setCells(1, 0, QStringLiteral("Wahrscheinl."));
    for (int r = 1; r < g->rowCount(); ++r)
        g->setCells(0, r, QString::number(r));
}

// Sets the result display back to an empty table for the current choice. The calculation class
// supplies headings and row labels from device, mode, second number and the count of self-defined
// outcomes, so these must be up to date before the call. Old results in columns 1 and 2 and in the
// memo are lost.
void TStochastikTabZufall::stringGridAusgabeZufallInit()
{
    const TZufallsTabelle t = TDeskriptivMethoden::ausgabeTabelle(
        geraetDerKnoepfe(), modus(), SpinEditZufallErfolge_Binomial->value(), selbstAnzahl());
    TStringGrid* g = StringGridZufallAusgabe;
    // One row more than labels, for the header: six labels give seven rows, with label 0 in row 1.
    // That is the reason for the r - 1 below.
    g->setRowCount(static_cast<int>(t.zeilen.size()) + 1);
    for (int c = 0; c < 3; ++c)
        g->setCells(c, 0, QString::fromStdString(t.kopf[static_cast<std::size_t>(c)]));
    for (int r = 1; r < g->rowCount(); ++r) {
        g->setCells(0, r, QString::fromStdString(t.zeilen[static_cast<std::size_t>(r - 1)]));
        g->setCells(1, r, QString());
        g->setCells(2, r, QString());
    }
    MemoAusgabeZufall->clear();
}

// Takes the device from the calculation object, not from the radio buttons. The const_cast is
// needed because deskriptiv may create its private object on first use and so cannot be const;
// this method itself only reads.
TZufallsGeraet TStochastikTabZufall::geraetDerKnoepfe() const
{
    return const_cast<TStochastikTabZufall*>(this)->deskriptiv().zufallsGeraet;
}

// Derives visibility from the buttons instead of a stored state, so returning from another task
// brings back the fields of the earlier choice. The condition for the second number is the same as
// in modusGewaehlt.
void TStochastikTabZufall::aktivierenZufall()
{
    GroupBoxZufallEingabe->setVisible(true);
    GroupBoxZufallAusgabe->setVisible(true);
    GroupBoxZufallGeraetDefinieren->setVisible(RadioButtonZufallGeraetDefinieren->isChecked());
    const bool zweiter = RadioButtonZufallErfolge->isChecked() || RadioButtonZufallBinomial->isChecked();
    SpinEditZufallErfolge_Binomial->setVisible(zweiter);
    LabelZufallErfolge_Binomial->setVisible(zweiter);
}

void TStochastikTabZufall::geraetGewaehlt(TZufallsGeraet g)
{
    // The device has to be stored first, as the table init at the end reads it back through
    // geraetDerKnoepfe. In the other order the grid would show the labels of the previous device.
    deskriptiv().zufallsGeraet = g;
    GroupBoxZufallGeraetDefinieren->setVisible(g == G::selbstdefiniert);
    stringGridAusgabeZufallInit();
}

// Adapts limits, labels and visible fields to the new mode. Where a range becomes smaller
// begrenzeAuf is used, where it becomes larger setMaxValue is enough: a count of 5000 left over
// from counting outcomes lies beyond the 1000 allowed in the other modes.
void TStochastikTabZufall::modusGewaehlt()
{
    stringGridAusgabeZufallInit();
    const M m = modus();
    if (m == M::alleAusfaelle) {
        SpinEditZufallVersuche->setMaxValue(100000);
        LabelZufallVersuche->setText(QStringLiteral("Anzahl Würfe (1 bis 100000)"));
        SpinEditZufallErfolge_Binomial->setVisible(false);
        LabelZufallErfolge_Binomial->setVisible(false);
        GroupBoxZufallZeichnenArt->setVisible(true);
        // Called directly because the draw button depends on the mode too, and a change of mode
        // need not change the number in the field. The return keeps the settings of the other
        // modes below from overwriting this.
        SpinEditZufallVersucheChange();
        return;
    }
    SpinEditZufallVersuche->begrenzeAuf(1000);
    LabelZufallVersuche->setText(QStringLiteral("Anzahl Versuche (1 bis 1000)"));
    const bool zweiter = m == M::erfolge || m == M::binomial;
    SpinEditZufallErfolge_Binomial->setVisible(zweiter);
    LabelZufallErfolge_Binomial->setVisible(zweiter);
    if (m == M::erfolge) {
        SpinEditZufallErfolge_Binomial->begrenzeAuf(5);
        LabelZufallErfolge_Binomial->setText(QStringLiteral("Erfolge x (1 bis 5)"));
    } else if (m == M::binomial) {
        SpinEditZufallErfolge_Binomial->setMaxValue(30);
        LabelZufallErfolge_Binomial->setText(QStringLiteral("n (1 bis 30) Würfe pro Versuch"));
        // Repeated after the new limit is set, because the table is built from this field, whose
        // meaning has just changed to n.
        stringGridAusgabeZufallInit();
    }
    // The style choice has no use outside the count of all outcomes, and drawing is possible in
    // these modes whatever the number of trials.
    GroupBoxZufallZeichnenArt->setVisible(false);
    tab.BitBtnStochastikZeichne->setEnabled(true);
}

// Applies the maximum in force, 100000 or 1000 depending on the mode, before the value is used.
// Only then is the draw button set, since relativZeichnenMoeglich reads the value.
void TStochastikTabZufall::SpinEditZufallVersucheChange()
{
    SpinEditZufallVersuche->begrenzeAuf(SpinEditZufallVersuche->maxValue());
    tab.BitBtnStochastikZeichne->setEnabled(!RadioButtonZufallAlleAusfaelle->isChecked() || relativZeichnenMoeglich());
}

void TStochastikTabZufall::SpinEditZufallGeraetDefinierenChange()
{
    int n = 0;
    if (!SpinEditZufallGeraetDefinieren->textIstGanzeZahl(n))
        return;
    // The grid is resized first because the later calls depend on its row count: the numbering
    // runs up to it and the result table gets its size through selbstAnzahl. For n = 4 there are 5
    // rows and 4 outcomes.
    StringGridZufallGeraetDefinieren->setRowCount(n + 1);
    stringgridZufallsGeraetDefinierenInit();
    stringGridAusgabeZufallInit();
    tab.BitBtnStochastikZeichne->setEnabled(relativZeichnenMoeglich());
}

// ---- data series: controls ----

void TStochastikTabZufall::stringGridDatenreiheInit()
{
    TStringGrid* g = StringGridDatenreihe;
    if (tab.berechnungStochastik == B::berechnexDatenreihe) {
        g->setCells(0, 0, QStringLiteral("Nummer"));
        g->setCells(1, 0, QStringLiteral("Wert"));
        g->setCells(2, 0, QStringLiteral("Anzahl"));
    } else if (tab.berechnungStochastik == B::berechnexyDatenReihe) {
        g->setCells(0, 0, QStringLiteral("Punkt"));
        g->setCells(1, 0, QStringLiteral("x-Wert"));
        g->setCells(2, 0, QStringLiteral("y-Wert"));
    }
    for (int r = 1; r < g->rowCount(); ++r)
        g->setCells(0, r, QString::number(r));
}

void TStochastikTabZufall::klassenModusGewaehlt()
{
    klassenModusUmschalten(klassenSteuerung());
}

// Bundles the controls for klassenModusUmschalten. The order must match the members of
// TKlassenSteuerung: the three radio buttons have the same type, so the compiler would accept them
// swapped and the modes would be mixed up.
TKlassenSteuerung TStochastikTabZufall::klassenSteuerung() const
{
    return {RadioButtonDurchschnittXdatenreihe, RadioButtonKlassenAnzahlXDatenreihe, RadioButtonKlassenbreiteXDatenreihe,
            LabelXDatenreiheKlasse, SpinEditXDatenreihe, EditKlassenBreiteXDatenreihe};
}

// Without classes there is nothing to draw for an x series, so the draw button, the class table
// and the class settings are switched together.
void TStochastikTabZufall::CheckBoxHistogrammClick()
{
    const bool an = CheckBoxHistogramm->isChecked();
    tab.BitBtnStochastikZeichne->setEnabled(an);
    StringGridHistogramm->setVisible(an);
    GroupBoxKlassenAuswahlXDatenreihe->setVisible(an);
}
