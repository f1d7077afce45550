// The two-event tree solver on tab Stochastik I: its controls, menu item,
// activation, "Löschen" and "Lösungsweg".

#include "stochastics/ui/stochastikTab_bedingt.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/imageview.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/baumTafel.h"
#include "stochastics/baumUnit.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/stochastikGitter.h"
#include "stochastics/ui/stochastikTab.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using steuerelemente::benannt;
using steuerelemente::gruppe;
using steuerelemente::knopf;

namespace {

// Both grids share one shape: two columns and sixteen rows, column 0 fixed for the captions and
// column 1 for the values. There is no fixed header row, so row 0 already holds a quantity, and
// the loops that clear column 1 must start at 0, not 1.
TStringGrid* bedingtGitter(QWidget* parent, const char* name, bool editierbar)
{
    auto* g = benannt(new TStringGrid(parent), name);
    g->setColCount(2);
    g->setRowCount(16);
    g->setFixedCols(1);
    g->setFixedRows(0);
    // This stops typing in the result grid only; the program still writes to it through setCells.
    if (!editierbar)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

TStochastikTabBedingt::TStochastikTabBedingt(TStochastikTab& tab) : QObject(&tab), tab(tab) {}

// The views are child widgets of the group box, while the images they show are members of this
// object. The views are therefore detached here in the destructor body, while baumBild and
// dualBaumBild still exist; members are destroyed only after it has run.
TStochastikTabBedingt::~TStochastikTabBedingt()
{
    for (const QPointer<TImageView>& v : {ImageBaumWahrscheinlichkeiten, ImageDualBaumWahrscheinlichkeiten})
        if (v)
            v->trennen();
}

// The program's solver takes precedence on each call; the private one is created on first need and
// then kept. Repeated calls thus reach the same object as long as baumMethoden does not change,
// which loesungsweg needs: it sets a flag, runs the task and reads the rules through separate
// calls.
TBaumMethoden& TStochastikTabBedingt::baum()
{
    if (baumMethoden)
        return *baumMethoden;
    if (!eigenes)
        eigenes = std::make_unique<TBaumMethoden>();
    return *eigenes;
}

void TStochastikTabBedingt::menueFuellen(QMenu* menue)
{
    BedingteWahrscheinlichkeiten = menue->addAction(QStringLiteral("Baumwahrscheinlichkeiten/Bedingte Wahrscheinlichkeiten"));
    BedingteWahrscheinlichkeiten->setObjectName(QStringLiteral("BedingteWahrscheinlichkeiten"));
    connect(BedingteWahrscheinlichkeiten, &QAction::triggered, this, [this] {
        // The content comes first: until aufbauen has run, the control pointers of this class are
        // null, and aktivieren uses them unchecked.
        tab.inhaltAufbauen();
        if (FormStochastik)
            FormStochastik->galtonBeenden();
        tab.aufgabeWaehlen(TBerechnungStochastik::berechneBaumWahrscheinlichkeiten,
                           QStringLiteral("Berechnung von Wahrscheinlichkeiten in einem Baumdiagramm/dualen Baumdiagramm"));
    });
}

void TStochastikTabBedingt::aufbauen(QWidget* inhalt, QBoxLayout* links, QBoxLayout* rechts)
{
    GroupBoxBedingte = gruppe(inhalt, "GroupBoxBedingte", QStringLiteral("Eingabe Wahrscheinlichkeiten"));
    {
        QGroupBox* g = GroupBoxBedingte;
        auto* l = new QGridLayout(g);
        MemoBaumwahrscheinlichkeitenEingabe = ausgabeMemo(g, "MemoBaumwahrscheinlichkeitenEingabe");
        for (const char* z : {"Wahrscheinlichkeiten von drei Ereignissen ",
                              "eingeben. Der Rest wird berechnet.", "* bedeutet Gegenereignis",
                              "~ bedeutet Schnittmenge (Und-Ereignis)", "A|B bedeutet Ereignis A unter der Bedingung B",
                              "", "Beachte: A~B = B~A usw."})
            memoZeileAnhaengen(MemoBaumwahrscheinlichkeitenEingabe, QString::fromUtf8(z));
        memoAnfangZeigen(MemoBaumwahrscheinlichkeitenEingabe);
        l->addWidget(MemoBaumwahrscheinlichkeitenEingabe, 0, 0, 1, 2);
        StringGridBedingteEingabe = bedingtGitter(g, "StringGridBedingteEingabe", true);
        l->addWidget(StringGridBedingteEingabe, 1, 0, 2, 1);
        l->addWidget(BitBtnBedingteEingabeLoeschen = knopf(g, "BitBtnBedingteEingabeLoeschen", QStringLiteral("Löschen")), 1, 1);
        // The images get their size before a view is made on them.
        baumBild.setSize(400, 153);
        dualBaumBild.setSize(400, 161);
        ImageBaumWahrscheinlichkeiten = benannt(new TImageView(baumBild, g), "ImageBaumWahrscheinlichkeiten");
        l->addWidget(ImageBaumWahrscheinlichkeiten, 3, 0, 1, 2);
        ImageDualBaumWahrscheinlichkeiten = benannt(new TImageView(dualBaumBild, g), "ImageDualBaumWahrscheinlichkeiten");
        l->addWidget(ImageDualBaumWahrscheinlichkeiten, 4, 0, 1, 2);
    }
    links->addWidget(GroupBoxBedingte);
    GroupBoxBedingteErgebnisse = gruppe(inhalt, "GroupBoxBedingteErgebnisse", QStringLiteral("Ergebnisse"));
    {
        auto* l = new QVBoxLayout(GroupBoxBedingteErgebnisse);
        StringGridBedingteAusgabe = bedingtGitter(GroupBoxBedingteErgebnisse, "StringGridBedingteAusgabe", false);
        l->addWidget(StringGridBedingteAusgabe);
    }
    rechts->addWidget(GroupBoxBedingteErgebnisse);

    // These wrappers are needed only for the init and end with this method; the grids themselves
    // belong to their group boxes.
    TStochastikGitter eingabe(StringGridBedingteEingabe);
    TStochastikGitter ausgabe(StringGridBedingteAusgabe);
    TBaumTafel::stringGridBedingteInit(eingabe, ausgabe);
    // All sixteen rows at once, and room for a typed fraction or term.
    for (TStringGrid* g : {StringGridBedingteEingabe, StringGridBedingteAusgabe}) {
        // The fitting follows the init, so that it works on the grids as the init left them.
        g->spalteAnInhaltAnpassen(0, 60);
        g->setColumnWidth(1, 150);
        g->hoeheAnZeilenAnpassen();
    }
    // Only the value column of the input is emptied. The captions in column 0 stay, and so do the
    // results.
    connect(BitBtnBedingteEingabeLoeschen, &QPushButton::clicked, this, [this] {
        for (int r = 0; r < StringGridBedingteEingabe->rowCount(); ++r)
            StringGridBedingteEingabe->setCells(1, r, QString());
    });
}

std::vector<QWidget*> TStochastikTabBedingt::gruppen() const
{
    return {GroupBoxBedingte, GroupBoxBedingteErgebnisse};
}

// Needs aufbauen to have run. The symbolic trees are drawn again on each activation, which is why
// this task has no use for the draw button and hides it.
void TStochastikTabBedingt::aktivieren()
{
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBoxBedingte, GroupBoxBedingteErgebnisse,
                                                      tab.BitBtnStochastikLoesungsweg, tab.MemoLoesungswegBaum})
        w->setVisible(true);
    tab.BitBtnStochastikLoesungsweg->setEnabled(true);
    tab.BitBtnStochastikZeichne->setVisible(false);
    zeichneBaumDiagramm(baumBild, TBaumArt::zweiMalZwei, true, true, true, {});
    zeichneBaumDiagramm(dualBaumBild, TBaumArt::zweiMalzweiDual, true, true, true, {});
    // The drawing goes into the images, not into the widgets, so each view has to be told to
    // repaint.
    ImageBaumWahrscheinlichkeiten->update();
    ImageDualBaumWahrscheinlichkeiten->update();
}

// May be called before the controls are built; the null check makes that a no-op.
void TStochastikTabBedingt::ausgabeLoeschen()
{
    if (!StringGridBedingteAusgabe)
        return;
    for (int r = 0; r < StringGridBedingteAusgabe->rowCount(); ++r)
        StringGridBedingteAusgabe->setCells(1, r, QString());
}

// The run goes through the tab's ordinary compute handler, which picks the task by the current
// selection. The tree task must therefore be selected, as BitBtnStochastikLoesungswegClick checks
// before it calls this. The flag has to be set before the run, and the rule list is read after it.
void TStochastikTabBedingt::loesungsweg()
{
    baum().loesungswegGeklickt = true;
    tab.BitBtnStochastikBerechneClick();
    // A run that ended before the solver (an unreadable cell) leaves the
    // flag set; it must not silence the next "Berechne".
    baum().loesungswegGeklickt = false;
    tab.MemoLoesungswegBaum->clear();
    loesungsWegAusgabe(tab.MemoLoesungswegBaum, baum().regelListe);
}
