/*
 * Joins the matrix tasks to the tab: it turns grids into numbers, engine states into messages, and
 * results back into grid texts. A task reads first, then asks for the engine's error text, and
 * finally shows its result; a false from reading or showing, or a true from a report, means that
 * the user has been told and the task should end. The shared state is the engine's errortext and
 * the input-error flag of the tab.
 */
#include "linalg2d/ui/matrixAufgabenHilfen.h"

#include "core/Utils.h"
#include "linalg2d/exakteMatrix.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/numbertext.h"

#include <QGroupBox>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace matrixAufgabenHilfen {

bool matrixLesen(TMatrixTab& tab, TStringGrid* grid, int matrixNummer, TMatrix& m)
{
    TMatrixStringGitter g(grid);
    const bool gelesen = tab.methoden().tryStringGridToMatrix(g, matrixNummer, m, true);
    // Set on success as well as on failure, so a good read takes back the flag of an earlier
    // refused one.
    tab.eingabeFehlerSetzen(!gelesen);
    return gelesen;
}

bool vektorLesen(TMatrixTab& tab, TVektorRN& v)
{
    TMatrixStringGitter g(tab.StringGridEingabeVektorRN);
    const bool gelesen = tab.methoden().tryStringGridToVektorRN(g, 0, v, true);
    tab.eingabeFehlerSetzen(!gelesen);
    return gelesen;
}

bool fehlerGemeldet(const TMatrizenRechnung& r)
{
    if (r.errortext.empty())
        return false;
    // The overflow text is an engine-wide constant and is compared by content. It is exchanged for
    // the wording that ueberlaufGemeldet also uses, so the user sees one message for both ways of
    // noticing an overflow.
    if (r.errortext == TMatrizenRechnung::zahlbereichsUeberschreitung)
        meldung(zahlbereichsUeberschreitungText);
    else
        meldung(r.errortext);
    return true;
}

bool textGemeldet(const TMatrizenRechnung& r)
{
    if (r.errortext.empty())
        return false;
    meldung(r.errortext);
    return true;
}

bool ueberlaufGemeldet(const TVektorRN& v)
{
    // An empty vector passes, as all_of is true for no elements.
    if (std::all_of(v.begin(), v.end(), [](long double x) { return std::isfinite(x); }))
        return false;
    meldung(zahlbereichsUeberschreitungText);
    return true;
}

bool ueberlaufGemeldet(const TMatrix& m)
{
    // Stops at the first row with such an element, so the message appears once even if several
    // rows are affected.
    for (const TVektorRN& zeile : m)
        if (ueberlaufGemeldet(zeile))
            return true;
    return false;
}

bool matrixZeigen(TMatrixTab& tab, const TMatrix& m, TStringGrid* grid)
{
    if (ueberlaufGemeldet(m))
        return false;
    TMatrixStringGitter g(grid);
    tab.methoden().matrixToStringGrid(m, g);
    return true;
}

bool vektorZeigen(TMatrixTab& tab, const TVektorRN& v)
{
    if (ueberlaufGemeldet(v))
        return false;
    TMatrixStringGitter g(tab.StringGridErgebnisVektorRN);
    tab.methoden().vektorRnToStringGrid(v, g);
    return true;
}

TMatrix ohneRundungsreste(TMatrix m, const std::vector<long double>& groessen)
{
    // Sizes are used only if there is one for each row of m. Otherwise, as with an empty list,
    // they are taken from m itself, so g[i] exists for each row below.
    const std::vector<long double> g =
        groessen.size() == m.size() ? groessen : TMatrizenRechnung::zeilenMaxima(m);
    const int zeilen = static_cast<int>(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        TVektorRN& zeile = m[i];
        // An element with its exact value is that value rounded once: no
        // remainder to remove (a typed 1E-20 stays).
        const std::vector<std::optional<mpq_class>> q = exakteMatrix::werte(zeile);
        const int spalten = static_cast<int>(zeile.size());
        // Both conditions must hold: no exact value is known, and the element is negligible
        // against the size of its row. The size of the matrix goes into the test as well.
        for (std::size_t j = 0; j < zeile.size(); ++j)
            if (!q[j] && TMatrizenRechnung::tableauNull(zeile[j], g[i], zeilen, spalten))
                zeile[j] = 0;
    }
    return m;
}

QString ganzText(int n)
{
    return QString::fromStdString(allgemeinerZahlText(n));
}

void loesungsGruppenVerbergen(TMatrixTab& tab)
{
    for (QGroupBox* g : {tab.GroupBoxLoesungGaussgeradeR2, tab.GroupBoxLoesungGaussGeradeR3, tab.GroupBoxLoesungGaussEbene})
        g->setVisible(false);
}

} // namespace matrixAufgabenHilfen
