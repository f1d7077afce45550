// The tree and four-/six-field table area of tab Stochastik I: its
// controls, menu items and activation, the tree-kind choice, the clear,
// copy and print buttons, and "Berechne-Zeichne" and "Demonstration" of
// its three tasks.

#include "stochastics/ui/stochastikTab.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastics/stochastikZeichnung.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/stochastikGitter.h"
#include "stochastics/ui/stochastikTabBaum.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using steuerelemente::benannt;
using steuerelemente::beschriftung;
using steuerelemente::gruppe;
using steuerelemente::knopf;
using steuerelemente::radio;

namespace {

using B = TBerechnungStochastik;

// With editierbar false the user cannot start editing, but the program can still write cells
// through setCells, which the output grids rely on.
TStringGrid* gitter(QWidget* parent, const char* name, int spalten, int zeilen, int festeSpalten, bool editierbar)
{
    auto* g = benannt(new TStringGrid(parent), name);
    g->setColCount(spalten);
    g->setRowCount(zeilen);
    g->setFixedCols(festeSpalten);
    if (!editierbar)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

bool baumAufgabe(B a)
{
    return a == B::berechneBaumToDualBaumfeldTafel || a == B::berechnefeldTafelToBaumDualBaum ||
           a == B::berechneKombinationBaumVierfeld;
}

void bildKopieren(const TImage& bild)
{
    QGuiApplication::clipboard()->setImage(bild.picture());
}

void bildAusdrucken(const TImage& bild)
{
    if (dienste().druckerEinrichten())
        bildDrucken(bild);
}

} // namespace

// Passing the tab to QObject makes it the parent, so the area is deleted along with the tab. In
// tab(tab) the outer name is the member and the inner one the parameter.
TBaumBereich::TBaumBereich(TStochastikTab& tab) : QObject(&tab), tab(tab) {}

// The views show images that live in this object, and either side may be destroyed first. A view
// that went first has left a null QPointer and is skipped; one that is still alive is detached by
// trennen() before the images are destroyed after this body.
TBaumBereich::~TBaumBereich()
{
    for (const QPointer<TImageView>& v : ansichten)
        if (v)
            v->trennen();
}

// A hidden choice box overrides the radio buttons: if 3x2 is still checked from an earlier task
// and the combination task has hidden the box, the result is zweiMalZwei. isHidden() is used, not
// !isVisible(), because the latter is also true while the whole tab is out of sight and would then
// discard a valid choice.
TBaumArt TBaumBereich::art() const
{
    if (tab.RadioButtonZweiMalZwei->isChecked() || tab.GroupBoxBaumauswahl->isHidden())
        return TBaumArt::zweiMalZwei;
    return tab.RadioButtonZweiMalDrei->isChecked() ? TBaumArt::zweiMalDrei : TBaumArt::dreiMalZwei;
}

void TStochastikTab::baumMenueFuellen(QMenu* menue)
{
    QMenu* baum = new QMenu(QStringLiteral("Baumdiagramm und Vier-/Sechsfeldertafel (Demonstration)"), menue);
    baum->menuAction()->setObjectName(QStringLiteral("BaumdiagrammVierfeldertafel"));
    menue->addMenu(baum);
    struct Eintrag {
        // A reference to the member pointer, so the loop can store the new action in the tab
        // although the table entries are const.
        QAction*& aktion;
        const char* name;
        const char* text;
        B aufgabe;
        const char* titel;
    };
    const Eintrag eintraege[] = {
        {Baumdiagramm, "Baumdiagramm", "Baumdiagramm in duales Baumdiagramm und Vier-/Sechsfeldertafel",
         B::berechneBaumToDualBaumfeldTafel,
         "Überführung eines Baumdiagramms in das duale Baumdiagramm und die Vier-/Sechsfeldertafel"},
        {Feldertafel, "Feldertafel", "Vier-/Sechsfeldertafel in Baumdiagramm und duales Baumdiagramm",
         B::berechnefeldTafelToBaumDualBaum,
         "Überführung einer Vier-/Sechsfeldertafel in das Baumdiagramm und das duale Baumdiagramm"},
        {KombinationBaumFeldertafel, "KombinationBaumFeldertafel",
         "Kombination von Baumdiagramm und Vierfeldertafel in Baumdiagramm und duales Baumdiagramm",
         B::berechneKombinationBaumVierfeld,
         "Überführung einer Kombination Baumdiagramm/Vierfeldertafel in das Baumdiagramm und das duale Baumdiagramm"},
    };
    for (const Eintrag& e : eintraege) {
        QAction* a = baum->addAction(QString::fromUtf8(e.text));
        a->setObjectName(QLatin1String(e.name));
        e.aktion = a;
        // The lambda outlives this function and with it the table, so task and title are copied
        // into locals and captured by value; capturing e by reference would leave it dangling.
        const B aufgabe = e.aufgabe;
        const QString titel = QString::fromUtf8(e.titel);
        connect(a, &QAction::triggered, this, [this, aufgabe, titel] {
            inhaltAufbauen();
            if (FormStochastik)
                FormStochastik->galtonBeenden();
            aufgabeWaehlen(aufgabe, titel);
        });
    }
}

void TStochastikTab::baumAufbauen(QWidget* inhalt, QVBoxLayout* links, QVBoxLayout* rechts)
{
    // Has to come first: the image views below are bound to images inside this object, and the
    // demonstration's callbacks are stored in it. Until it is set, baumAusgabenLoeschen returns
    // without doing anything.
    baumBereich = new TBaumBereich(*this);
    GroupBoxEingabeBaumfeldtafel =
        gruppe(inhalt, "GroupBoxEingabeBaumfeldtafel", QStringLiteral("Eingabe Baumdiagramm/Feldertafel"));
    {
        QGroupBox* g = GroupBoxEingabeBaumfeldtafel;
        auto* l = new QGridLayout(g);
        ImageBaumBedeutung = benannt(new TImageView(baumBereich->bedeutung, g), "ImageBaumBedeutung");
        l->addWidget(ImageBaumBedeutung, 0, 0, 1, 3);
        l->addWidget(BitBtnBaumBedeutungKopieren = knopf(g, "BitBtnBaumBedeutungKopieren", QStringLiteral("Kopieren")), 1, 0);
        BitBtnBaumBedeutungKopieren->setToolTip(QStringLiteral("Baumdiagramm in die Zwischenablage kopieren"));
        l->addWidget(BitBtnBaumBedeutungDrucken = knopf(g, "BitBtnBaumBedeutungDrucken", QStringLiteral("Drucken")), 1, 1);
        BitBtnBaumBedeutungDrucken->setToolTip(QStringLiteral("Baumdiagramm drucken"));
        GroupBoxBaumauswahl = gruppe(g, "GroupBoxBaumauswahl", QStringLiteral("Baumtyp"));
        {
            auto* r = new QHBoxLayout(GroupBoxBaumauswahl);
            r->addWidget(RadioButtonZweiMalZwei = radio(GroupBoxBaumauswahl, "RadioButtonZweiMalZwei", QStringLiteral("2x2"), true));
            r->addWidget(RadioButtonZweiMalDrei = radio(GroupBoxBaumauswahl, "RadioButtonZweiMalDrei", QStringLiteral("2x3")));
            r->addWidget(RadioButtonDreiMalZwei = radio(GroupBoxBaumauswahl, "RadioButtonDreiMalZwei", QStringLiteral("3x2")));
        }
        l->addWidget(GroupBoxBaumauswahl, 1, 2);
        l->addWidget(LabelEingabeBaumdiagramm = beschriftung(g, "LabelEingabeBaumdiagramm",
                                                             QStringLiteral("Eingabefeld für Baumwahrscheinlichkeiten")),
                     2, 0, 1, 3);
        // Row 0 takes the names and row 1 the values. Three columns fit the preset 2x2 tree;
        // RadioButtonBaumArtClick changes the number to 5 for the other two kinds.
        StringGridEingabeBaumdiagramm = gitter(g, "StringGridEingabeBaumdiagramm", 3, 2, 0, true);
        l->addWidget(StringGridEingabeBaumdiagramm, 3, 0, 1, 2);
        l->addWidget(BitBtnEingabeBaumdiagrammLoeschen = knopf(g, "BitBtnEingabeBaumdiagrammLoeschen", QStringLiteral("Löschen")), 3, 2);
        MemoBaumVierfeld = ausgabeMemo(g, "MemoBaumVierfeld");
        MemoBaumVierfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        l->addWidget(MemoBaumVierfeld, 4, 0, 1, 3);
        StringGridEingabefeldTafel = gitter(g, "StringGridEingabefeldTafel", 4, 4, 1, true);
        l->addWidget(StringGridEingabefeldTafel, 5, 0, 1, 2);
        l->addWidget(BitBtnEingabeVierfeldLoeschen = knopf(g, "BitBtnEingabeVierfeldLoeschen", QStringLiteral("Löschen")), 5, 2);
        StringGridEingabeFeldTafelBedeutung = gitter(g, "StringGridEingabeFeldTafelBedeutung", 4, 4, 1, false);
        l->addWidget(StringGridEingabeFeldTafelBedeutung, 6, 0, 1, 2);
    }
    links->addWidget(GroupBoxEingabeBaumfeldtafel);

    GroupBoxAusgabeBaumfeldtafel =
        gruppe(inhalt, "GroupBoxAusgabeBaumfeldtafel", QStringLiteral("Ausgabe Baumdiagramm/Feldertafel"));
    {
        QGroupBox* g = GroupBoxAusgabeBaumfeldtafel;
        auto* l = new QGridLayout(g);
        l->addWidget(LabelAusgabeBaumdiagramm = beschriftung(g, "LabelAusgabeBaumdiagramm", QStringLiteral("Ausgabe Baumdiagramm")), 0, 0);
        l->addWidget(BitBtnBaumKopieren = knopf(g, "BitBtnBaumKopieren", QStringLiteral("Kopieren")), 0, 1);
        l->addWidget(BitBtnBaumDrucken = knopf(g, "BitBtnBaumDrucken", QStringLiteral("Drucken")), 0, 2);
        ImageBaumdiagramm = benannt(new TImageView(baumBereich->baum, g), "ImageBaumdiagramm");
        l->addWidget(ImageBaumdiagramm, 1, 0, 1, 3);
        // The 10 columns are provisional; RadioButtonBaumArtClick sets the number from the length
        // of the name list of the tree kind.
        StringGridAusgabeBaumdiagramm = gitter(g, "StringGridAusgabeBaumdiagramm", 10, 2, 0, false);
        l->addWidget(StringGridAusgabeBaumdiagramm, 2, 0, 1, 3);
        l->addWidget(LabelAusgabeDualesBaumdiagramm =
                         beschriftung(g, "LabelAusgabeDualesBaumdiagramm", QStringLiteral("Ausgabe duales Baumdiagramm")),
                     3, 0);
        l->addWidget(BitBtnDualBaumKopieren = knopf(g, "BitBtnDualBaumKopieren", QStringLiteral("Kopieren")), 3, 1);
        l->addWidget(BitBtnDualBaumDrucken = knopf(g, "BitBtnDualBaumDrucken", QStringLiteral("Drucken")), 3, 2);
        ImageDualesBaumdiagramm = benannt(new TImageView(baumBereich->dualBaum, g), "ImageDualesBaumdiagramm");
        l->addWidget(ImageDualesBaumdiagramm, 4, 0, 1, 3);
        StringGridAusgabeDualesBaumdiagramm = gitter(g, "StringGridAusgabeDualesBaumdiagramm", 10, 2, 0, false);
        l->addWidget(StringGridAusgabeDualesBaumdiagramm, 5, 0, 1, 3);
        l->addWidget(LabelAusgabefeldertafel = beschriftung(g, "LabelAusgabefeldertafel", QStringLiteral("Ausgabe Feldertafel")), 6, 0);
        StringGridAusgabefeldTafel = gitter(g, "StringGridAusgabefeldTafel", 4, 4, 1, false);
        l->addWidget(StringGridAusgabefeldTafel, 7, 0, 1, 3);
        StringGridAusgabefeldTafelBedeutung = gitter(g, "StringGridAusgabefeldTafelBedeutung", 4, 4, 1, false);
        l->addWidget(StringGridAusgabefeldTafelBedeutung, 8, 0, 1, 3);
    }
    rechts->addWidget(GroupBoxAusgabeBaumfeldtafel);
    // Registers the views so that ~TBaumBereich can detach the ones still alive.
    baumBereich->ansichten[0] = ImageBaumBedeutung;
    baumBereich->ansichten[1] = ImageBaumdiagramm;
    baumBereich->ansichten[2] = ImageDualesBaumdiagramm;

    // The demonstration's explanations and pauses.
    TBaumDemo& d = baumBereich->tafel.demoHilfe;
    // The callbacks let the calculation reach the user interface without knowing its widgets. They
    // capture the tab, which is the parent of the area that holds them. stochastik is tested
    // because it may be null.
    d.demo = [this] { return stochastik && stochastik->demo; };
    d.pause = [this] { demonstrationPause(); };
    d.memoLeeren = [this] { MemoBaumVierfeld->clear(); };
    d.zeile = [this](const std::string& z) { memoZeileAnhaengen(MemoBaumVierfeld, QString::fromStdString(z)); };
}

void TStochastikTab::baumAnschliessen()
{
    connect(BitBtnStochastikdemo, &QPushButton::clicked, this, &TStochastikTab::BitBtnStochastikdemoClick);
    // clicked fires for a user's click and not for setChecked, whereas toggled would also fire for
    // the button being switched off. Code that changes the task therefore has to call
    // RadioButtonBaumArtClick itself, as baumAktivieren does.
    for (QRadioButton* r : {RadioButtonZweiMalZwei, RadioButtonZweiMalDrei, RadioButtonDreiMalZwei})
        connect(r, &QRadioButton::clicked, this, &TStochastikTab::RadioButtonBaumArtClick);
    connect(BitBtnEingabeBaumdiagrammLoeschen, &QPushButton::clicked, this, [this] {
        for (int c = 0; c < StringGridEingabeBaumdiagramm->colCount(); ++c)
            StringGridEingabeBaumdiagramm->setCells(c, 1, QString());
    });
    connect(BitBtnEingabeVierfeldLoeschen, &QPushButton::clicked, this, [this] {
        TStringGrid* g = StringGridEingabefeldTafel;
        for (int c = 1; c < g->colCount(); ++c)
            for (int r = 1; r < g->rowCount(); ++r)
                g->setCells(c, r, QString());
        // The bottom right cell is the total of the probabilities and so has to be 1. In a 4 x 4
        // grid the loops empty columns and rows 1 to 3, then cell (3, 3) is set to 1 again.
        g->setCells(g->colCount() - 1, g->rowCount() - 1, QStringLiteral("1"));
    });
    const std::pair<QPushButton*, TImage*> kopieren[] = {{BitBtnBaumBedeutungKopieren, &baumBereich->bedeutung},
                                                         {BitBtnBaumKopieren, &baumBereich->baum},
                                                         {BitBtnDualBaumKopieren, &baumBereich->dualBaum}};
    // b = b copies the image pointer into the lambda; C++17 does not allow a structured binding to
    // be captured by its bare name. The copies stay valid after the local array is gone, because
    // they point to images in baumBereich.
    for (const auto& [k, b] : kopieren)
        connect(k, &QPushButton::clicked, this, [b = b] { bildKopieren(*b); });
    const std::pair<QPushButton*, TImage*> drucken[] = {{BitBtnBaumBedeutungDrucken, &baumBereich->bedeutung},
                                                        {BitBtnBaumDrucken, &baumBereich->baum},
                                                        {BitBtnDualBaumDrucken, &baumBereich->dualBaum}};
    for (const auto& [k, b] : drucken)
        connect(k, &QPushButton::clicked, this, [b = b] { bildAusdrucken(*b); });
}

void TStochastikTab::baumAktivieren()
{
    GroupBoxEingabeBaumfeldtafel->setVisible(true);
    GroupBoxAusgabeBaumfeldtafel->setVisible(true);
    // These tasks run from "Berechne-Zeichne" and "Demonstration" only.
    BitBtnStochastikBerechne->setVisible(false);
    BitBtnStochastikdemo->setVisible(true);
    BitBtnStochastikdemo->setEnabled(true);
    // Must precede the call below, because art() asks whether this box is hidden. For the
    // combination task it is, so art() returns zweiMalZwei. berechnungStochastik has to hold the
    // new task before this method runs.
    GroupBoxBaumauswahl->setVisible(berechnungStochastik != B::berechneKombinationBaumVierfeld);
    RadioButtonBaumArtClick();
}

// anz1 is the column count of the input tree grid, anz2 that of the four table grids. The row
// counts stay as created, 2 and 4.
void TStochastikTab::stringGridBaumVierfeldAendern(int anz1, int anz2)
{
    objekteStochastikLoeschen();
    StringGridEingabeBaumdiagramm->setColCount(anz1);
    for (TStringGrid* g : {StringGridEingabefeldTafel, StringGridEingabeFeldTafelBedeutung, StringGridAusgabefeldTafel,
                           StringGridAusgabefeldTafelBedeutung})
        g->setColCount(anz2);
}

// Refits the area to the chosen tree kind and task. The column counts are set first, since the
// names written afterwards need their columns to exist; then the legend tree is drawn and the
// explanation chosen.
void TStochastikTab::RadioButtonBaumArtClick()
{
    const TBaumArt art = baumBereich->art();
    const bool zweiMalZwei = art == TBaumArt::zweiMalZwei;
    // The sizes agree with the number of free probabilities: a 2x2 tree has 1 + 2 * 1 = 3, and
    // with three branches on one level it is 1 + 2 * 2 = 5 or 2 + 3 * 1 = 5. The tables take a
    // heading column, two or three classes and the sum, which makes 4 or 5.
    stringGridBaumVierfeldAendern(zweiMalZwei ? 3 : 5, zweiMalZwei ? 4 : 5);
    StringGridAusgabeBaumdiagramm->setColCount(static_cast<int>(baumNamen(art).size()));
    StringGridAusgabeDualesBaumdiagramm->setColCount(static_cast<int>(baumNamen(dualeBaumArt(art)).size()));
    alleStringGridBaumTafelInit();
    zeichneBaumDiagramm(baumBereich->bedeutung, art, true, true, true, {});
    // Selects the number of the text: 1 and 4 for tree to table, 2 and 7 for table to tree, the
    // first of each pair for 2x2, and 3 for the combination. baumZeichnen repeats this mapping
    // after a run, so both must be changed together.
    const bool baumZuTafel = berechnungStochastik == B::berechneBaumToDualBaumfeldTafel;
    if (berechnungStochastik == B::berechneKombinationBaumVierfeld)
        memoBaumfeldTafelInit(3);
    else
        memoBaumfeldTafelInit(zweiMalZwei ? (baumZuTafel ? 1 : 2) : (baumZuTafel ? 4 : 7));
}

void TStochastikTab::alleStringGridBaumTafelInit()
{
    const TBaumArt art = baumBereich->art();
    const bool zweiMalZwei = art == TBaumArt::zweiMalZwei;
    TStochastikGitter eingabe(StringGridEingabeBaumdiagramm);
    TBaumTafel::namenInZeile0(eingabe, eingabeNamen(art));
    for (TStringGrid* g : {StringGridEingabefeldTafel, StringGridAusgabefeldTafel}) {
        TStochastikGitter t(g);
        zweiMalZwei ? TBaumTafel::vierfeldTafelInit(t) : TBaumTafel::sechsfeldTafelInit(t);
    }
    for (TStringGrid* g : {StringGridEingabeFeldTafelBedeutung, StringGridAusgabefeldTafelBedeutung}) {
        TStochastikGitter t(g);
        zweiMalZwei ? TBaumTafel::bedeutungVierfeldInit(t) : TBaumTafel::bedeutungSechsfeldInit(t);
    }
    TStochastikGitter baum(StringGridAusgabeBaumdiagramm);
    TBaumTafel::namenInZeile0(baum, baumNamen(art));
    TStochastikGitter dual(StringGridAusgabeDualesBaumdiagramm);
    TBaumTafel::namenInZeile0(dual, baumNamen(dualeBaumArt(art)));
    // Comes last, because the columns are fitted to the contents written above.
    feldTafelnGanzZeigen();
}

void TStochastikTab::feldTafelnGanzZeigen()
{
    for (TStringGrid* g : {StringGridEingabefeldTafel, StringGridEingabeFeldTafelBedeutung, StringGridAusgabefeldTafel,
                           StringGridAusgabefeldTafelBedeutung}) {
        // Adds up the frame on both sides and the widths that spalteAnInhaltAnpassen returns. If
        // four columns return 64 each and the frame is 1 pixel wide, the minimum width is 2 * 1 +
        // 4 * 64 = 258. As the scroll bars are switched off, a smaller width would cut off
        // columns.
        int breite = 2 * g->frameWidth();
        for (int c = 0; c < g->colCount(); ++c)
            breite += g->spalteAnInhaltAnpassen(c, 64);
        g->setMinimumWidth(breite);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->hoeheAnZeilenAnpassen();
    }
}

void TStochastikTab::memoBaumfeldTafelInit(int nummer)
{
    MemoBaumVierfeld->clear();
    for (const std::string& z : TBaumTafel::memoBaumfeldTafelZeilen(nummer))
        memoZeileAnhaengen(MemoBaumVierfeld, QString::fromStdString(z));
    // Appending can leave the memo scrolled to its end, so the view is set back to the beginning
    // of the text.
    memoAnfangZeigen(MemoBaumVierfeld);
}

// Empties the results of the area. Headings in row 0 and column 0, the inputs and the image
// bedeutung stay, as they depend on the tree kind or the user and not on the last result. The null
// test covers a call before baumAufbauen has run.
void TStochastikTab::baumAusgabenLoeschen()
{
    if (!baumBereich)
        return;
    for (TStringGrid* g : {StringGridAusgabeBaumdiagramm, StringGridAusgabeDualesBaumdiagramm})
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, 1, QString());
    for (int c = 1; c < StringGridAusgabefeldTafel->colCount(); ++c)
        for (int r = 1; r < StringGridAusgabefeldTafel->rowCount(); ++r)
            StringGridAusgabefeldTafel->setCells(c, r, QString());
    for (TImage* b : {&baumBereich->baum, &baumBereich->dualBaum})
        b->clear(farbeAlsRgb(stochastikFlaechenFarbe));
}

// Holds the demonstration until weiter is set, which a "Weiter" click does in
// BitBtnStochastikdemoClick; clicks must therefore still be processed while the calculation waits
// here. Resetting weiter afterwards makes the next pause wait for a new click; without it the
// remaining steps would run through.
void TStochastikTab::demonstrationPause()
{
    if (!stochastik || !stochastik->demo)
        return;
    dienste().warten([this] { return stochastik->weiter; });
    stochastik->weiter = false;
}

// Runs the calculation of the chosen task, plain or as a demonstration, and then puts the controls
// back to their idle state. Both kinds of run pass through the same restoring lines, so what the
// start of a demonstration changes has to be undone here.
void TStochastikTab::baumZeichnen()
{
    objekteStochastikLoeschen();
    if (stochastik)
        stochastik->zeichnenMoeglich = true;
    // During a demonstration the pauses let clicks through, so these buttons are disabled against
    // starting a second run inside the first. The demonstration button stays enabled in that case
    // because it is the "Weiter" button.
    BitBtnStochastikBerechne->setEnabled(false);
    BitBtnStochastikZeichne->setEnabled(false);
    if (stochastik && !stochastik->demo)
        BitBtnStochastikdemo->setEnabled(false);
    if (aufgaben && stochastik) {
        switch (berechnungStochastik) {
        case B::berechneBaumToDualBaumfeldTafel: aufgaben->calcBaumToDualBaumfeldtafel(*this); break;
        case B::berechnefeldTafelToBaumDualBaum: aufgaben->calcfeldtafelToBaumDualBaum(*this); break;
        case B::berechneKombinationBaumVierfeld: aufgaben->calcKombinationBaumVierfeld(*this); break;
        default: break;
        }
    }
    BitBtnStochastikBerechne->setEnabled(true);
    BitBtnStochastikZeichne->setEnabled(true);
    BitBtnStochastikZeichne->setText(QStringLiteral("Berechne-Zeichne"));
    BitBtnStochastikZeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
    // This text must be restored: the click handler takes any other caption as a request to
    // continue, and no demonstration could be started again.
    BitBtnStochastikdemo->setText(QStringLiteral("Demonstration"));
    BitBtnStochastikdemo->setEnabled(true);
    umgebung.menueEnable(true, true);
    for (TStringGrid* g : {StringGridEingabefeldTafel, StringGridEingabeBaumdiagramm})
        g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const bool zweiMalZwei = baumBereich->art() == TBaumArt::zweiMalZwei;
    switch (berechnungStochastik) {
    case B::berechneBaumToDualBaumfeldTafel: memoBaumfeldTafelInit(zweiMalZwei ? 1 : 4); break;
    case B::berechnefeldTafelToBaumDualBaum: memoBaumfeldTafelInit(zweiMalZwei ? 2 : 7); break;
    default: memoBaumfeldTafelInit(3); break;
    }
    // Reset after the calculation, because demonstrationPause and the demo callback read the flag
    // while it runs.
    if (stochastik)
        stochastik->demo = false;
    // The element type is spelled out because the list mixes QPushButton and QGroupBox pointers,
    // from which no common type is deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnEingabeVierfeldLoeschen, BitBtnEingabeBaumdiagrammLoeschen,
                                                      GroupBoxBaumauswahl})
        w->setEnabled(true);
}

// One button with two roles, told apart by its caption. The first click changes it to "Weiter" and
// starts the run; while that call is still waiting in demonstrationPause, a further click enters
// this method again and takes the lower branch, which lets the calculation go on.
void TStochastikTab::BitBtnStochastikdemoClick()
{
    if (!stochastik || !baumAufgabe(berechnungStochastik))
        return;
    if (BitBtnStochastikdemo->text() == QStringLiteral("Demonstration")) {
        BitBtnStochastikdemo->setText(QStringLiteral("Weiter"));
        // A flag left over from an earlier click would let the first pause pass at once.
        stochastik->weiter = false;
        stochastik->demo = true;
        umgebung.menueEnable(false, true);
        for (QWidget* w : std::initializer_list<QWidget*>{BitBtnEingabeVierfeldLoeschen,
                                                          BitBtnEingabeBaumdiagrammLoeschen, GroupBoxBaumauswahl})
            w->setEnabled(false);
        for (TStringGrid* g : {StringGridEingabefeldTafel, StringGridEingabeBaumdiagramm})
            g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (berechnungStochastik == B::berechnefeldTafelToBaumDualBaum) {
            MemoBaumVierfeld->clear();
            memoZeileAnhaengen(MemoBaumVierfeld, QStringLiteral("Zunächst wird die Vierfeldtafel vervollständigt"));
        }
        // Called directly with demo already set, so the run starts as a demonstration. The return
        // keeps this start from falling into the branch for "Weiter".
        BitBtnStochastikZeichneClick();
        return;
    }
    stochastik->weiter = true;
    // baumZeichnen has disabled this button for the run. From the first "Weiter" on it is enabled
    // again in a new role, to end the demonstration.
    BitBtnStochastikZeichne->setEnabled(true);
    BitBtnStochastikZeichne->setText(QStringLiteral("Beenden"));
    BitBtnStochastikZeichne->setToolTip(QStringLiteral("Demonstration beenden"));
}
