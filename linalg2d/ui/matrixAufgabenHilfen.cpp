#include "linalg2d/ui/matrixAufgabenHilfen.h"

#include "core/Utils.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/numbertext.h"

#include <QGroupBox>

namespace matrixAufgabenHilfen {

bool matrixLesen(TMatrixTab& tab, TStringGrid* grid, int matrixNummer, TMatrix& m)
{
    TMatrixStringGitter g(grid);
    const bool gelesen = tab.methoden().tryStringGridToMatrix(g, matrixNummer, m);
    tab.eingabeFehlerSetzen(!gelesen);
    return gelesen;
}

bool vektorLesen(TMatrixTab& tab, TVektorRN& v)
{
    TMatrixStringGitter g(tab.StringGridEingabeVektorRN);
    const bool gelesen = tab.methoden().tryStringGridToVektorRN(g, 0, v);
    tab.eingabeFehlerSetzen(!gelesen);
    return gelesen;
}

bool fehlerGemeldet(const TMatrizenRechnung& r)
{
    if (r.errortext.empty())
        return false;
    if (r.errortext == TMatrizenRechnung::zahlbereichsUeberschreitung)
        meldung("Zahlbereichsüberschreitung im Algorithmus");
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

void matrixZeigen(TMatrixTab& tab, const TMatrix& m, TStringGrid* grid)
{
    TMatrixStringGitter g(grid);
    tab.methoden().matrixToStringGrid(m, g);
}

void vektorZeigen(TMatrixTab& tab, const TVektorRN& v)
{
    TMatrixStringGitter g(tab.StringGridErgebnisVektorRN);
    tab.methoden().vektorRnToStringGrid(v, g);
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
