// Undo and redo of the tree editor, and the transition matrix of a
// transition graph with its hand-over to the matrix tab.

#include "graphs/ui/BaumFormular.h"

#include "core/Utils.h"
#include "graphs/graphSchritte.h"
#include "graphs/stochastikGraphUnit.h"
#include "graphs/uebergangsMatrix.h"
#include "platform/ui/imageview.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"

#include <QPushButton>
#include <QRadioButton>

// ---- undo and redo ----

void TFormBaum::schrittAnzeigen()
{
    BitBtnRueck->setText(QStringLiteral("Zurück: ") + QString::number(schritte->rueckAnzahl()));
    BitBtnVor->setText(QStringLiteral("Vor: ") + QString::number(schritte->vorAnzahl()));
}

void TFormBaum::schrittSpeichern(bool anhaengen)
{
    // Callers change the graph first and then call this, since the step records the graph as it
    // stands now.
    schritte->speichern(*stochastikGraph, anhaengen);
    schrittAnzeigen();
}

void TFormBaum::schritteLeeren()
{
    schritte->leeren();
    schrittAnzeigen();
}

void TFormBaum::zustandUebernehmen(std::unique_ptr<TStochastikGraph> zustand)
{
    // The state names are the window's, not the recorded state's.
    zustand->knotenNamen = stochastikGraph->knotenNamen;
    // The window's graph is replaced here, so the names had to be copied before, and a reference
    // to the former graph must not be used afterwards.
    stochastikGraph = std::move(zustand);
    graphZeichnen();
    schrittAnzeigen();
    auswahlInit();
}

void TFormBaum::rueckschritt()
{
    // A null result means there is no step in this direction, and the graph stays as it is.
    if (auto zustand = schritte->rueck())
        zustandUebernehmen(std::move(zustand));
}

void TFormBaum::vorschritt()
{
    if (auto zustand = schritte->vor())
        zustandUebernehmen(std::move(zustand));
}

// ---- the matrix grid ----

void TFormBaum::matrixGitterInit()
{
    // Resets every value to 0 and names the states by letter: row 1 gives A, row 3 gives C. One
    // loop labels rows and columns, so the grid must be square.
    TStringGrid& sg = *StringGridGraph;
    for (int r = 1; r < sg.rowCount(); ++r) {
        const QString name(QChar(u'A' + r - 1));
        sg.setCells(0, r, name);
        sg.setCells(r, 0, name);
        for (int c = 1; c < sg.colCount(); ++c)
            sg.setCells(c, r, QStringLiteral("0"));
    }
}

void TFormBaum::spinEditGitterGeaendert()
{
    int n = 0;
    if (!SpinEditStringGridGraph->textIstGanzeZahl(n))
        return;
    // One more than n because row 0 and column 0 hold the names: 3 states need a 4 by 4 grid.
    // Entries made before are lost.
    StringGridGraph->setColCount(n + 1);
    StringGridGraph->setRowCount(n + 1);
    matrixGitterInit();
}

void TFormBaum::graphInMatrixClick()
{
    TStochastikGraph& g = *stochastikGraph;
    if (g.empty()) {
        meldung("Kein Graph vorhanden");
        return;
    }
    if (g.count() < 2 || g.count() > 12) {
        meldung("Der Graph muss mindestens 2 und darf höchstens 12 Knoten haben");
        return;
    }
    // This stands before the cells are filled, because a run of spinEditGitterGeaendert set off by
    // the new value would reset them to 0.
    SpinEditStringGridGraph->setValue(g.count());
    const TTextZeilen gitter = graphToMatrix(g);
    // gitter already contains the header row and column, so its size is used without adding 1.
    StringGridGraph->setColCount(static_cast<int>(gitter.size()));
    StringGridGraph->setRowCount(static_cast<int>(gitter.size()));
    for (std::size_t r = 0; r < gitter.size(); ++r)
        for (std::size_t c = 0; c < gitter[r].size(); ++c)
            StringGridGraph->setCells(static_cast<int>(c), static_cast<int>(r), QString::fromStdString(gitter[r][c]));
}

namespace {

TTextZeilen gitterTexte(TStringGrid& sg)
{
    // Takes over a cell still being edited, so that the texts match what the user sees.
    sg.bearbeitungUebernehmen();
    TTextZeilen gitter(static_cast<std::size_t>(sg.rowCount()));
    // The result is indexed by row and then column, while cells takes the column first.
    for (int r = 0; r < sg.rowCount(); ++r)
        for (int c = 0; c < sg.colCount(); ++c)
            gitter[static_cast<std::size_t>(r)].push_back(sg.cells(c, r).toStdString());
    return gitter;
}

} // namespace

void TFormBaum::matrixInGraphClick()
{
    const TMatrixInGraph ergebnis = matrixToGraph(*stochastikGraph, gitterTexte(*StringGridGraph));
    if (!ergebnis.ok) {
        // Row 0 is the header, so only a larger row number points at a faulty entry to jump to.
        // setCurrentCell takes the row first, unlike cells and setCells.
        if (ergebnis.zeile > 0)
            StringGridGraph->setCurrentCell(ergebnis.zeile, ergebnis.spalte);
        meldung(ergebnis.meldung);
        return;
    }
    graphZeichnen();
}

void TFormBaum::matrixVerwendenClick()
{
    const std::string zuGross = "Die zu übertragende Matrix muss mindestens 2 und darf höchstens 9 Zeilen haben";
    // The header column counts too: 3 to 10 columns mean 2 to 9 states.
    auto passt = [this] { return StringGridGraph->colCount() >= 3 && StringGridGraph->colCount() <= 10; };
    if (!passt()) {
        meldung(zuGross);
        return;
    }
    // Refills the grid from the graph, which may have up to 12 nodes, so the size is tested again:
    // 11 nodes give 12 columns and are refused. If the graph cannot be converted, the grid keeps
    // its contents and these are handed over.
    graphInMatrixClick();
    if (!passt()) {
        meldung(zuGross);
        return;
    }
    const TTextZeilen gitter = gitterTexte(*StringGridGraph);
    TTextZeilen matrix;
    std::vector<std::string> namen;
    // Row 0 is skipped; in the other rows the first cell is the name of the state and the rest are
    // its matrix values.
    for (std::size_t r = 1; r < gitter.size(); ++r) {
        namen.push_back(gitter[r][0]);
        matrix.emplace_back(gitter[r].begin() + 1, gitter[r].end());
    }
    TStochastikGraph::TKnotenNamen& knotenNamen = stochastikGraph->knotenNamen;
    // Clears names left by a larger matrix before the new ones are entered.
    knotenNamen.fill(std::string());
    for (std::size_t i = 0; i < namen.size() && i < knotenNamen.size(); ++i)
        knotenNamen[i] = namen[i];
    // Stays the Markov chain when none of the four buttons below is checked.
    TMarkowAufgabe aufgabe = TMarkowAufgabe::markowKette;
    if (RadioButtonStat->isChecked())
        aufgabe = TMarkowAufgabe::stationaer;
    else if (RadioButtonStatMit->isChecked())
        aufgabe = TMarkowAufgabe::stationaerMitAnfang;
    else if (RadioButtongrenzmatrix->isChecked())
        aufgabe = TMarkowAufgabe::grenzmatrix;
    else if (RadioButtonGenerationen->isChecked())
        aufgabe = TMarkowAufgabe::generationen;
    // The callback may be unset; the names are stored in the graph even then.
    if (matrixUebergeben)
        matrixUebergeben(aufgabe, matrix, namen);
}
