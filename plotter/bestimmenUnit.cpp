/*
 * Turns two grid columns into a numeric matrix and measures how well a term fits a list of points.
 * For the fit, abweichungsMatrix pairs given with computed y values, and abweichungUndKorrelation
 * reduces such a matrix to two texts. These helpers are static and share no state.
 */
#include "plotter/bestimmenUnit.h"

#include "core/Utils.h"
#include "core/konstanteEingabe.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/punktRecords.h"
#include "symbolic/Inttermclss.h"

#include <cmath>

void TBestimmenMethoden::alleStringGridBestimmenInit() {}

void TBestimmenMethoden::objekteBestimmenEntfernenUndLoeschen() {}

bool TBestimmenMethoden::tryStringGridToMatrix(TMatrixGitter& sg, TMatrix& matrix)
{
    // Row 0 is skipped as the heading, so grid row r lands in matrix row r - 1: column 1, row 3
    // goes to matrix[2][1].
    const int zeilen = std::max(sg.rowCount() - 1, 0);
    matrix.assign(static_cast<std::size_t>(zeilen), TVektorRN(2, 0));
    for (int c = 0; c < 2; ++c)
        for (int r = 1; r <= zeilen; ++r) {
            long double x = 0;
            if (!strToFloatOderTerm(sg.cells(c, r), x)) {
                sg.zelleWaehlen(c, r);
                const std::string zeile = std::to_string(r);
                const std::string spalte = std::to_string(c + 1);
                meldung(eingabeFehlerText(sg.cells(c, r), "Ungültige Eingabe im Feld(" + zeile + ";" + spalte +
                                                              ") - " + zeile + ". Zeile und " + spalte + ". Spalte -"));
                return false;
            }
            matrix[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = x;
        }
    return true;
}

TMatrix TBestimmenMethoden::abweichungsMatrix(TIntTermTree& t, TListe& l)
{
    TMatrix m;
    for (int i = 0; i < l.count(); ++i) {
        const auto* p = dynamic_cast<const TTPunkt*>(l.getElemN(i));
        if (p == nullptr)
            continue;
        const long double y = p->punkt.v.y;
        long double fx = t.treeValue(p->punkt.v.x);
        // The substitute y makes the pair's deviation 0, yet the row still counts in the
        // correlation.
        if (!t.noError() || !std::isfinite(fx))
            fx = y;
        // Keeps an undefined point from being held against the next one.
        t.resetError();
        m.push_back(TVektorRN{y, fx});
    }
    return m;
}

void TBestimmenMethoden::abweichungUndKorrelation(const TMatrix& m, std::string& abweichungen,
                                                  std::string& korrelation)
{
    TMatrizenRechnung r;
    abweichungen = floatToDezimalStr(r.summeAbweichungsQuadrate(m));
    // An error left by the sum must not turn the correlation into "1".
    r.errortext.clear();
    const long double k = r.rxy(m);
    korrelation = r.errortext.empty() && std::isfinite(k) ? floatToDezimalStr(k) : std::string("1");
}

TBestimmenMethoden* bestimmenMethoden = nullptr;
