#include "planimetry/ui/planimetrieTab.h"

#include "platform/ui/stringgrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

namespace {

QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// ---- TStringGridGitter ----

int TStringGridGitter::rowCount() const
{
    return grid ? grid->rowCount() : 0;
}

void TStringGridGitter::setRowCount(int n)
{
    if (grid)
        grid->setRowCount(n);
}

std::string TStringGridGitter::cells(int col, int row) const
{
    return grid ? grid->cells(col, row).toStdString() : std::string();
}

void TStringGridGitter::setCells(int col, int row, const std::string& text)
{
    if (grid)
        grid->setCells(col, row, qText(text));
}

// ---- TPlanimetrieTab ----

TPlanimetrieGitterSatz TPlanimetrieTab::gitterSatz()
{
    dreiecksGitter.grid = stringgridDreiecksEingabe;
    vierecksGitter.grid = StringGridVierecksEingabe;
    nEcksGitter.grid = StringGridNEcksEingabe;
    kreisEllipseGitter.grid = StringGridKreisEllipseEingabe;
    ausgabeGitterAdapter.grid = StringGridplanimetrieAusgabe;
    TPlanimetrieGitterSatz satz;
    if (stringgridDreiecksEingabe)
        satz.dreiecksEingabe = &dreiecksGitter;
    if (StringGridVierecksEingabe)
        satz.vierecksEingabe = &vierecksGitter;
    if (StringGridNEcksEingabe)
        satz.nEcksEingabe = &nEcksGitter;
    if (StringGridKreisEllipseEingabe)
        satz.kreisEllipseEingabe = &kreisEllipseGitter;
    if (StringGridplanimetrieAusgabe)
        satz.ausgabe = &ausgabeGitterAdapter;
    return satz;
}

TPlanimetrieGitter& TPlanimetrieTab::ausgabeGitter()
{
    ausgabeGitterAdapter.grid = StringGridplanimetrieAusgabe;
    return ausgabeGitterAdapter;
}

QGroupBox* TPlanimetrieTab::gruppeNamens(const std::string& name) const
{
    for (QGroupBox* g : {GroupBoxDreiecksEingabe, GroupBoxVierecksEingabe, GroupBoxnEcksEingabe,
                         GroupBoxKreisEllipseEingabe, GroupBoxKreisZeichnen, GroupBoxKreisRingZeichnen,
                         GroupBoxKreissektorZeichnen, GroupBoxKreissegmentZeichnen,
                         GroupBoxKreisZoneZeichnen, GroupBoxEllipseZeichnen, GroupBoxPlanimetrieAusgabe})
        if (g && g->objectName().toStdString() == name)
            return g;
    return nullptr;
}

void TPlanimetrieTab::aktivierenplanimetrie(TBerechnungPlanimetrie figur)
{
    if (tabsheetPlanimetrieAktivieren)
        tabsheetPlanimetrieAktivieren();
    for (QPushButton* b : {BitBtnPlanimetrieBerechne, BitBtnPlanimetrieZeichne, BitBtnPlanimetrieLoesungsweg})
        b->setEnabled(true);
    GroupBoxPlanimetrieAusgabe->setVisible(true);
    StringGridplanimetrieInit(figur);
    StringGridplanimetrieAusgabe->setVisible(true);
    MemoKreisteileEingabe->clear();

    const TPlanimetrieAnordnung anordnung = TPlanimetrieMethoden::aktivierenplanimetrie(figur);
    for (const std::string& name : anordnung.gezeigteGruppen)
        if (QGroupBox* g = gruppeNamens(name))
            g->setVisible(true);
    if (!anordnung.kreisEllipseEingabeTitel.empty())
        GroupBoxKreisEllipseEingabe->setTitle(qText(anordnung.kreisEllipseEingabeTitel));
    if (!anordnung.ausgabeTitel.empty())
        GroupBoxPlanimetrieAusgabe->setTitle(qText(anordnung.ausgabeTitel));
    for (const std::string& zeile : anordnung.kreisteileHinweise)
        MemoKreisteileEingabe->appendPlainText(qText(zeile));
    if (!anordnung.nEckHinweise.empty()) {
        MemoNEcksEingabe->clear();
        for (const std::string& zeile : anordnung.nEckHinweise)
            MemoNEcksEingabe->appendPlainText(qText(zeile));
    }
    if (anordnung.zweiteAusgabeZeigen) {
        LabelplanimetrieAusgabe->setText(qText(anordnung.zweiteAusgabeTitel));
        LabelplanimetrieAusgabe->setVisible(true);
        MemoplanimetrieAusgabe->setVisible(true);
    }
}

void TPlanimetrieTab::StringGridplanimetrieInit(TBerechnungPlanimetrie figur)
{
    TPlanimetrieMethoden::StringGridplanimetrieInit(figur, gitterSatz());
}

void TPlanimetrieTab::objekteplanimetrieEntFernenUndLoeschen()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             GroupBoxDreiecksEingabe, GroupBoxVierecksEingabe, GroupBoxnEcksEingabe,
             GroupBoxKreisEllipseEingabe, GroupBoxPlanimetrieAusgabe, LabelplanimetrieAusgabe,
             MemoplanimetrieAusgabe, GroupBoxKreisZeichnen, GroupBoxEllipseZeichnen,
             GroupBoxKreisRingZeichnen, GroupBoxKreissektorZeichnen, GroupBoxKreissegmentZeichnen,
             GroupBoxKreisZoneZeichnen})
        w->setVisible(false);
    objekteplanimetrieLoeschen();
}

void TPlanimetrieTab::objekteplanimetrieLoeschen()
{
    TPlanimetrieMethoden::objekteplanimetrieLoeschen(ausgabeGitter());
    MemoplanimetrieAusgabe->clear();
    MemoPlanimetrieLoesungsweg->clear();
    if (alleRegelListenLoeschen)
        alleRegelListenLoeschen();
}

TDreieckZeichenAuswahl TPlanimetrieTab::dreieckZeichenAuswahl() const
{
    const auto an = [](const QCheckBox* c) { return c && c->isChecked(); };
    TDreieckZeichenAuswahl auswahl;
    auswahl.umkreis = an(CheckBoxDreieckUmkreis);
    auswahl.inkreis = an(CheckBoxDreieckInkreis);
    auswahl.mittelsenkrechte = an(CheckBoxDreieckMittelsenkrechte);
    auswahl.seitenhalbierende = an(CheckBoxDreieckSeitenhalbierende);
    auswahl.winkelhalbierende = an(CheckBoxDreieckWinkelhalbierende);
    auswahl.hoehen = an(CheckBoxDreieckHoehen);
    auswahl.schwerpunkt = an(CheckBoxDreieckSchwerpunkt);
    return auswahl;
}

void TPlanimetrieTab::ausgabeMemoAnfuegen(const std::vector<std::string>& zeilen)
{
    for (const std::string& zeile : zeilen)
        MemoplanimetrieAusgabe->appendPlainText(qText(zeile));
}

void TPlanimetrieTab::loesungswegZeigen(TListe& regelListe)
{
    if (loesungsWegAusgabe)
        loesungsWegAusgabe(MemoPlanimetrieLoesungsweg, regelListe);
}
