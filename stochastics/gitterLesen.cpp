/*
 * Turns grid cells into numbers and words the message for a refused cell. The table and sample
 * readers all go through TMatrixMethoden::zellenLesen, handing it a callback that builds the
 * message from the reading's verdict and the cell's place. A frequency table then passes a second
 * reader that checks its counts, while a sample is read through a one-column adapter and copied
 * into a vector. If the first reading fails, neither the sample vector nor the total is touched.
 */
#include "stochastics/gitterLesen.h"

#include "core/Utils.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/exakteMatrix.h"
#include "platform/numbertext.h"
#include "stochastics/getippteZahl.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

std::string nr(int n)
{
    return allgemeinerZahlText(static_cast<long double>(n));
}

std::string matrixName(int nummer)
{
    return nummer != 0 ? " der " + nr(nummer) + ". Matrix" : " der Matrix";
}

// The first data column of a grid, as a grid of its own.
class TErsteSpalte : public TMatrixGitter {
public:
    explicit TErsteSpalte(TMatrixGitter& g) : g(g) {}
    int rowCount() const override { return g.rowCount(); }
    // Column 0 holds no data, so two columns leave one to read; a narrower grid keeps its own
    // count.
    int colCount() const override { return std::min(g.colCount(), 2); }
    std::string cells(int col, int row) const override { return g.cells(col, row); }
    void setCells(int col, int row, const std::string& text) override { g.setCells(col, row, text); }
    void zelleWaehlen(int col, int row) override { g.zelleWaehlen(col, row); }

private:
    TMatrixGitter& g;
};

} // namespace

std::string zellenOrt(int zeile, int spalte, int nummer)
{
    // With nummer 0 the place ends after the column, without the " der Matrix" that matrixName
    // would add.
    return "Fehler in der " + nr(zeile) + ". Zeile und " + nr(spalte) + ". Spalte" +
           (nummer != 0 ? matrixName(nummer) : std::string());
}

std::string zellenMeldung(TEingabeLesung lesung, const std::string& ort, const std::string& sonst)
{
    const char* grund = eingabeLesungMeldung(lesung);
    return grund != nullptr ? ort + ": " + grund : sonst;
}

std::string unlesbareZelleMeldung(const std::string& text, const std::string& ort, const std::string& sonst)
{
    TEingabeZahl zahl;
    return zellenMeldung(eingabeZahlLesen(text, zahl), ort, sonst);
}

std::string zellenFeldMeldung(const std::string& text, const std::string& ort, const std::string& sonst)
{
    TGetippteZahl z;
    return getipptLesen(text, z) ? sonst : unlesbareZelleMeldung(text, ort, sonst);
}

bool gitterLesen(TMatrixGitter& g, int nummer, int exakteSpalten, TMatrix& m)
{
    return TMatrixMethoden::zellenLesen(g, m, exakteSpalten, [nummer](TEingabeLesung lesung, int r, int c) {
        return zellenMeldung(lesung, zellenOrt(r, c, nummer), TMatrixMethoden::ungueltigeZelleText(r, c, nummer));
    });
}

bool gitterLesen(TMatrixGitter& g, int nummer, TMatrix& m)
{
    // A grid of 4 columns has 3 data columns; the lower bound keeps a grid without columns from
    // giving -1.
    return gitterLesen(g, nummer, std::max(g.colCount() - 1, 0), m);
}

bool haeufigkeitenLesen(TMatrixGitter& g, int nummer, TMatrix& m, long double& gesamtAnz)
{
    if (!gitterLesen(g, nummer, m))
        return false;
    // Every cell is a number now; the matrix tab's reader checks and sums
    // the counts with its messages (it reads the same cells again, which
    // cannot fail any more).
    return TMatrixMethoden().tryStringGridToMatrix(g, nummer, m, gesamtAnz);
}

bool stichprobenSpalteLesen(TMatrixGitter& g, int nummer, TVektorRN& v)
{
    // Calls are forwarded, so a refused cell is selected in the caller's grid.
    TErsteSpalte spalte(g);
    TMatrix m;
    if (!gitterLesen(spalte, nummer, m))
        return false;
    v.assign(m.size(), 0);
    v.exakt = {};
    std::vector<std::optional<mpq_class>> q(m.size());
    for (std::size_t i = 0; i < m.size(); ++i)
        if (!m[i].empty()) {
            // An empty row keeps the value 0 and no exact value, so that v and q stay aligned by
            // row.
            v[i] = m[i][0];
            q[i] = exakteMatrix::wert(m[i], 0);
        }
    exakteMatrix::anhaengen(v, std::move(q));
    return true;
}
