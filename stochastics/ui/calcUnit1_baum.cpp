// The three tree and table tasks of tab Stochastik I: read the tree, the
// table or both, convert, draw the tree and the dual tree with numbers and
// fill the output grids; under the demonstration each step is explained in
// MemoBaumVierfeld and followed by a pause.

#include "stochastics/ui/calcUnit1_stochastik.h"

#include "core/Utils.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/ui/stochastikGitter.h"
#include "stochastics/ui/stochastikTab.h"
#include "stochastics/ui/stochastikTabBaum.h"

#include <QPlainTextEdit>

namespace {

using S = std::vector<std::string>;

// A tab without a stochastics object counts as having no demonstration, so callers need no null
// check of their own.
bool demo(const TStochastikTab& tab)
{
    return tab.stochastikObjekt() && tab.stochastikObjekt()->demo;
}

// In a demonstration: the memo shows the lines, then the pause.
void erklaeren(TStochastikTab& tab, const S& zeilen)
{
    // Outside a demonstration the memo keeps what it holds.
    if (!demo(tab))
        return;
    // Each step replaces the text of the step before it.
    tab.MemoBaumVierfeld->clear();
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(tab.MemoBaumVierfeld, QString::fromStdString(z));
}

// These texts keep one memo line per element, because erklaeren appends every element as its own
// line.
const S uebertragung{"Die gegebenen Wahrscheinlichkeiten und die zugehörigen",
                     "Gegenwahrscheinlichkeiten werden in das Baumdiagramm", "übertragen"};
const S multiplikation{"Die Multiplikation längs der Pfade ergibt", "die Wahrscheinlichkeiten an den Pfadenden"};
const S summation{"Die Wahrscheinlichkeiten an den Pfadenden", "können in die Vierfeldertafel übertragen werden.",
                  "Durch Summation erhält man die Werte in den", "entsprechenden Summenfeldern"};
const S division{"Die Division der Wahrscheinlichkeiten an den Baumenden",
                 "durch die zugehörige Wahrscheinlichkeit an den",
                 "ersten Ästen liefert die fehlenden bedingten Wahrscheinlichkeiten"};

// Builds the text for the step that writes the intersections; baum is true for the tree itself and
// false for its dual. art is the kind of the original tree in both cases, so callers pass art and
// not dualArt. For zweiMalDrei with baum false, dreiErste is true and the text names A, B and C
// and three branches; with baum true it names D and D* and two branches.
S schnittmengen(TBaumArt art, bool baum)
{
    S z{"Die Wahrscheinlichkeiten der Schnittmengen werden"};
    // For this kind only the first line is shown, without naming branch ends or events.
    if (art == TBaumArt::zweiMalzweiDual)
        return z;
    z.emplace_back(baum ? "an die Enden des Diagramms geschrieben" : "an die Enden des dualen Diagramms geschrieben");
    // The first branches: A, B and C, or the two events of a two-way stage.
    const bool dreiErste = (art == TBaumArt::zweiMalDrei && !baum) || (art == TBaumArt::dreiMalZwei && baum);
    const char* ereignisse = dreiErste ? "Die Wahrscheinlichkeiten für A, B und C"
                             : art != TBaumArt::zweiMalZwei ? "Die Wahrscheinlichkeiten für D und D*"
                             : baum ? "Die Wahrscheinlichkeiten für A und A*"
                                    : "Die Wahrscheinlichkeiten für B und B*";
    z.emplace_back(ereignisse);
    z.emplace_back("werden an die ersten");
    z.emplace_back(dreiErste ? "drei Äste geschrieben" : "beiden Äste geschrieben");
    return z;
}

void pause(TStochastikTab& tab)
{
    tab.demonstrationPause();
}

// Matrix entry [0][0] goes to cell (1, 1), since row 0 and column 0 of the grid are not written
// here. setCells takes the column first, so j comes before i.
void matrixAusgeben(TStochastikTab& tab, const TMatrix& m)
{
    const TMatrix r = feldTafelTofeldTafelNormiert(m, 4);
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = 0; j < r[i].size(); ++j)
            tab.StringGridAusgabefeldTafel->setCells(static_cast<int>(j) + 1, static_cast<int>(i) + 1,
                                                     QString::fromStdString(floatToDezimalStr(r[i][j])));
    tab.feldTafelnGanzZeigen();
}

// The vectors are completed by baumVollstaendig only for the grids; the callers draw their trees
// from t and d as they are. Each vector must come with its own kind, art for t and dualArt for d.
void vektorenAusgeben(TStochastikTab& tab, const TVektorRN& t, TBaumArt art, const TVektorRN& d, TBaumArt dualArt)
{
    TStochastikGitter baum(tab.StringGridAusgabeBaumdiagramm);
    TBaumTafel::vektorRnToStringGrid(baumVollstaendig(t, art), baum);
    TStochastikGitter dual(tab.StringGridAusgabeDualesBaumdiagramm);
    TBaumTafel::vektorRnToStringGrid(baumVollstaendig(d, dualArt), dual);
}

} // namespace

// Goes from the tree to the table and the dual tree. Both results are computed from the vector t
// read from the grid, and the output grids of the two trees are filled last, after the final
// pause.
void TCalculator1Stochastik::calcBaumToDualBaumfeldtafel(TStochastikTab& tab)
{
    TBaumBereich& b = *tab.baumBereich;
    const TBaumArt art = b.art();
    const TBaumArt dualArt = dualeBaumArt(art);
    TStochastikGitter eingabe(tab.StringGridEingabeBaumdiagramm);
    TVektorRN t;
    // A refused input ends here, before a drawing or an output grid is touched.
    if (!b.tafel.tryStringGridToVektorRN(eingabe, art, t))
        return;
    if (demo(tab)) {
        erklaeren(tab, uebertragung);
        // This intermediate picture belongs to the demonstration only. It differs from the next
        // drawing in one flag, which goes from false to true for the multiplication step.
        zeichneBaumDiagramm(b.baum, art, false, true, false, t);
        pause(tab);
    }
    zeichneBaumDiagramm(b.baum, art, false, true, true, t);
    erklaeren(tab, multiplikation);
    pause(tab);
    const TVektorRN d = baumToDualBaum(t, art);
    matrixAusgeben(tab, baumTofeldTafel(t, art));
    erklaeren(tab, summation);
    pause(tab);
    if (demo(tab)) {
        erklaeren(tab, schnittmengen(art, false));
        // The dual tree appears in two stages: first with the fourth argument false to go with the
        // text on the intersections, then with both flags true to go with the text on the
        // division.
        zeichneBaumDiagramm(b.dualBaum, dualArt, false, false, true, d);
        pause(tab);
    }
    zeichneBaumDiagramm(b.dualBaum, dualArt, false, true, true, d);
    erklaeren(tab, division);
    pause(tab);
    vektorenAusgeben(tab, t, art, d, dualArt);
}

// Takes the table alone as input; the trees follow from it in feldTafelAuswerten.
void TCalculator1Stochastik::calcfeldtafelToBaumDualBaum(TStochastikTab& tab)
{
    TStochastikGitter g(tab.StringGridEingabefeldTafel);
    TMatrix m;
    if (!tab.baumBereich->tafel.tryStringGridToPMatrix(g, m))
        return;
    feldTafelAuswerten(tab, m);
    // The flag may be cleared only now, because feldTafelAuswerten asks demo() between its
    // drawings.
    tab.stochastikObjekt()->demo = false;
}

void TCalculator1Stochastik::calcKombinationBaumVierfeld(TStochastikTab& tab)
{
    TStochastikGitter baum(tab.StringGridEingabeBaumdiagramm);
    TStochastikGitter tafel(tab.StringGridEingabefeldTafel);
    TMatrix m;
    // Entries from both grids are merged into one table matrix, so from here on the task is the
    // same as for a table alone.
    if (!tab.baumBereich->tafel.trystringGridsToMatrix(baum, tafel, m))
        return;
    feldTafelAuswerten(tab, m);
    tab.stochastikObjekt()->demo = false;
}

// Shared second half of the two tasks that start from a table. The tree vector t comes from the
// matrix, the dual vector d from t, and the table is shown before either tree.
void TCalculator1Stochastik::feldTafelAuswerten(TStochastikTab& tab, const TMatrix& m)
{
    TBaumBereich& b = *tab.baumBereich;
    const TBaumArt art = b.art();
    const TBaumArt dualArt = dualeBaumArt(art);
    const TVektorRN t = feldTafelToBaum(m, art);
    TVektorRN d;
    // d is filled here; if the trees cannot be computed, nothing has been shown yet.
    if (!TBaumTafel::baeumeBerechnen(t, art, d))
        return;
    matrixAusgeben(tab, m);
    if (demo(tab)) {
        erklaeren(tab, schnittmengen(art, true));
        zeichneBaumDiagramm(b.baum, art, false, false, true, t);
        pause(tab);
        erklaeren(tab, division);
    }
    // Drawn in both modes: it completes the staged picture in a demonstration and is the sole
    // drawing of this tree otherwise.
    zeichneBaumDiagramm(b.baum, art, false, true, true, t);
    if (demo(tab)) {
        pause(tab);
        erklaeren(tab, schnittmengen(art, false));
        zeichneBaumDiagramm(b.dualBaum, dualArt, false, false, true, d);
        pause(tab);
        erklaeren(tab, division);
    }
    zeichneBaumDiagramm(b.dualBaum, dualArt, false, true, true, d);
    pause(tab);
    vektorenAusgeben(tab, t, art, d, dualArt);
}
