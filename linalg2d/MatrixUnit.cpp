/*
 * Turns the text of grid cells into checked matrices and vectors, writes results back, and
 * composes German texts on back substitution and on Markov chain input. The grid readers go
 * through zelleLesen, which yields an 80-bit value and, on request, the exact rational beside it.
 * The first cell that fails is selected and reported, and false tells the caller to stop. Grid
 * indices start at 1 behind the head row and column, while matrix indices start at 0, so the
 * conversions shift by one. The back substitution text decides on the rationals when the whole
 * tableau has them, and otherwise on a rounding bound relative to the size of each row.
 */
#include "linalg2d/MatrixUnit.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "linalg2d/exakteMatrix.h"
#include "platform/numbertext.h"

#include <cmath>
#include <optional>

// Null until it is assigned at start-up, so code that runs earlier must not dereference it.
TMatrixMethoden* matrixMethoden = nullptr;

namespace {

std::string ganz(long double n)
{
    return allgemeinerZahlText(n);
}

// The leading space belongs to the result, because ungueltigeZelleText appends it directly behind
// a dash.
std::string matrixName(int matrixNummer)
{
    return matrixNummer != 0 ? " der " + ganz(matrixNummer) + ". Matrix" : " der Matrix";
}

// Counts from 0, so 2 gives "c". The result is a letter only for columns 0 to 25.
std::string buchstabe(int spalte)
{
    return std::string(1, static_cast<char>('a' + spalte));
}

} // namespace

TEingabeLesung TMatrixMethoden::zelleLesen(const std::string& text, long double& x, std::optional<mpq_class>* exakt)
{
    // Without exakt the value is all that counts: a number with too many
    // digits for its exact value is taken rounded.
    if (exakt == nullptr)
        return gleitkommaZahlLesen(text, x);
    // Cleared before reading, so that a failed cell cannot leave the exact value of an earlier one
    // behind.
    exakt->reset();
    TEingabeZahl zahl;
    const TEingabeLesung lesung = eingabeZahlLesen(text, zahl);
    if (lesung == TEingabeLesung::gelesen) {
        // On this path x is written only on success; after a failure it still holds what the
        // caller put there.
        x = zahl.wert;
        *exakt = std::move(zahl.exakt);
    }
    return lesung;
}

bool TMatrixMethoden::zahlLesen(const std::string& text, long double& x, std::optional<mpq_class>* exakt)
{
    return zelleLesen(text, x, exakt) == TEingabeLesung::gelesen;
}

// Row and column are grid indices counted from 1. Row 2, column 3 of matrix 1 gives "Ungültige
// Eingabe im Feld(2;3) - 2. Zeile und 3. Spalte - der 1. Matrix".
std::string TMatrixMethoden::ungueltigeZelleText(int zeile, int spalte, int matrixNummer)
{
    return "Ungültige Eingabe im Feld(" + ganz(zeile) + ";" + ganz(spalte) + ") - " + ganz(zeile) + ". Zeile und " +
           ganz(spalte) + ". Spalte -" + matrixName(matrixNummer);
}

bool TMatrixMethoden::zellenLesen(TMatrixGitter& g, TMatrix& m, int exakteSpalten,
                                  const std::function<std::string(TEingabeLesung, int, int)>& meldungText)
{
    // One row and one column are heads. The lower bound 0 keeps an empty grid from producing -1,
    // which would become a huge size in the conversion below.
    const int zeilen = std::max(g.rowCount() - 1, 0);
    const int spalten = std::max(g.colCount() - 1, 0);
    m.assign(static_cast<std::size_t>(zeilen), TVektorRN(static_cast<std::size_t>(spalten), 0));
    // Gathered apart from m and attached row by row only after every cell has been read.
    std::vector<std::vector<std::optional<mpq_class>>> q(
        static_cast<std::size_t>(zeilen), std::vector<std::optional<mpq_class>>(static_cast<std::size_t>(spalten)));
    // The column loop is the outer one, which settles the cell that is reported: with errors in
    // row 3 of column 1 and row 1 of column 2, the user sees the one in column 1.
    for (int c = 1; c <= spalten; ++c)
        for (int r = 1; r <= zeilen; ++r) {
            const std::size_t i = static_cast<std::size_t>(r - 1);
            const std::size_t j = static_cast<std::size_t>(c - 1);
            long double x = 0;
            // Columns behind exakteSpalten pass no target, so they are read as plain 80-bit values
            // and their entries in q stay empty.
            const TEingabeLesung lesung = zelleLesen(g.cells(c, r), x, c <= exakteSpalten ? &q[i][j] : nullptr);
            if (lesung != TEingabeLesung::gelesen) {
                g.zelleWaehlen(c, r);
                meldung(meldungText(lesung, r, c));
                m.clear();
                return false;
            }
            m[i][j] = x;
        }
    for (std::size_t i = 0; i < m.size(); ++i)
        exakteMatrix::anhaengen(m[i], std::move(q[i]));
    // A grid with nothing but heads also gets here, with an empty m. Callers must therefore test
    // the return value and not whether m is empty.
    return true;
}

bool TMatrixMethoden::tryStringGridToMatrix(TMatrixGitter& g, int matrixNummer, TMatrix& m, bool exakt) const
{
    // Either all data columns are read exactly or none. A message that eingabeLesungMeldung has
    // for the outcome takes precedence; when it returns null, the text naming the cell is used.
    return zellenLesen(g, m, exakt ? std::max(g.colCount() - 1, 0) : 0,
                       [matrixNummer](TEingabeLesung lesung, int r, int c) {
                           if (const char* text = eingabeLesungMeldung(lesung))
                               return std::string(text);
                           return ungueltigeZelleText(r, c, matrixNummer);
                       });
}

bool TMatrixMethoden::tryStringGridToMatrix(TMatrixGitter& g, int matrixNummer, TMatrix& m,
                                            long double& gesamtAnz) const
{
    // The values keep their exact values: the statistics decide ties,
    // means and deviations of typed data on them.
    if (!tryStringGridToMatrix(g, matrixNummer, m, true))
        return false;
    // Set only after the grid has been read, and added to row by row. When a later row is refused
    // it holds a partial sum, so it counts only together with the result true.
    gesamtAnz = 0;
    // The largest signed 32-bit integer. Each count a must satisfy n * a < grenze for n rows,
    // which keeps the sum of all counts below it too. With 4 rows, 536870912 is refused because 4
    // * 536870912 = 2147483648.
    const long double grenze = 2147483647.0L;
    const long double n = static_cast<long double>(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        // A row without a second column counts as 0 and is thus refused as not positive.
        const long double a = m[i].size() > 1 ? m[i][1] : 0;
        const int zeile = static_cast<int>(i) + 1;
        const std::string ort = matrixNummer != 0 ? "Fehler in Zeile " + ganz(zeile) + " der " +
                                                        ganz(matrixNummer) + ". Matrix: "
                                                  : "Fehler in Zeile " + ganz(zeile) + ": ";
        // Stays empty for a valid row and so also serves as the error flag below.
        std::string text;
        if (a > 0 && n * a >= grenze)
            text = ort + "Die Anzahl muss kleiner als " + ganz(std::floor(grenze / n)) + " sein.";
        else if (a > 0 && a == std::trunc(a))
            gesamtAnz += a;
        else
            text = ort + "Die Anzahl muss eine positive ganze Zahl sein";
        if (!text.empty()) {
            g.zelleWaehlen(2, zeile);
            meldung(text);
            m.clear();
            return false;
        }
    }
    return true;
}

// Unlike the matrix readers, this one does not empty its target on failure: components before the
// bad cell keep their values, and those from it onwards are 0.
bool TMatrixMethoden::tryStringGridToVektorRN(TMatrixGitter& g, int nummer, TVektorRN& v, bool exakt) const
{
    const int zeilen = std::max(g.rowCount() - 1, 0);
    v.assign(static_cast<std::size_t>(zeilen), 0);
    // Drops exact values left from an earlier use of v, which would not belong to the new
    // components; without exakt nothing replaces them.
    v.exakt = {};
    std::vector<std::optional<mpq_class>> q(static_cast<std::size_t>(zeilen));
    for (int r = 1; r <= zeilen; ++r) {
        long double x = 0;
        const TEingabeLesung lesung = zelleLesen(g.cells(1, r), x, exakt ? &q[static_cast<std::size_t>(r - 1)] : nullptr);
        if (lesung != TEingabeLesung::gelesen) {
            g.zelleWaehlen(1, r);
            if (const char* m = eingabeLesungMeldung(lesung))
                meldung(m);
            else
                meldung("Ungültige Eingabe im Feld(" + ganz(r) + ") des " +
                        (nummer != 0 ? ganz(nummer) + ". Eingabevektors" : std::string("Eingabevektors")));
            return false;
        }
        v[static_cast<std::size_t>(r - 1)] = x;
    }
    if (exakt)
        exakteMatrix::anhaengen(v, std::move(q));
    return true;
}

void TMatrixMethoden::matrixToStringGrid(const TMatrix& m, TMatrixGitter& g) const
{
    // Only cells that have an element are written; others keep their former text.
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[i].size(); ++j)
            g.setCells(static_cast<int>(j) + 1, static_cast<int>(i) + 1, floatToDezimalStr(m[i][j]));
}

void TMatrixMethoden::vektorRnToStringGrid(const TVektorRN& v, TMatrixGitter& g) const
{
    for (std::size_t i = 0; i < v.size(); ++i)
        g.setCells(1, static_cast<int>(i) + 1, floatToDezimalStr(v[i]));
}

void TMatrixMethoden::arrayToStringGrid(const TStringMatrix& sm, TMatrixGitter& g) const
{
    // The grid indices are used unchanged, column first, so the texts in sm are expected from
    // index 1 on. The bound 10 is exclusive and stops at 9.
    for (int c = 1; c < std::min(g.colCount(), 10); ++c)
        for (int r = 1; r < std::min(g.rowCount(), 10); ++r)
            g.setCells(c, r, sm(c, r));
}

void TMatrixMethoden::arrayToStringGrid(const TStringArray& sa, TMatrixGitter& g) const
{
    for (int r = 1; r < std::min(g.rowCount(), 10); ++r)
        g.setCells(1, r, sa[r]);
}

std::vector<std::string> TMatrixMethoden::weitererLoesungsTextGaussDemo(const TMatrix& m,
                                                                        const std::vector<long double>& groessen)
{
    std::vector<std::string> zeilen;
    // The subtraction of 2 below would wrap around for fewer than two columns, since sizes are
    // unsigned.
    if (m.empty() || m.front().size() < 2)
        return zeilen;
    // z is the last row, c the column of the last unknown and c + 1 the right side. A 3 x 4
    // tableau has z = 2, c = 2 and its right side in column 3.
    const std::size_t z = m.size() - 1;
    const std::size_t c = m.front().size() - 2;
    const auto zahl = [](long double x) { return floatToDezimalStr(x); };
    // A tableau of exact values (the demonstration's elimination on typed
    // numbers) is decided and solved exactly, each value shown rounded
    // once; other data are judged by the zero rule of the 80-bit
    // elimination against the sizes of their rows, at every scale.
    const std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::alsBrueche(m);
    // Sizes that do not match the row count, such as the empty default, are replaced by the
    // largest modulus of each row.
    const std::vector<long double> g =
        groessen.size() == m.size() ? groessen : TMatrizenRechnung::zeilenMaxima(m);
    const int zeilenAnzahl = static_cast<int>(m.size());
    const int spaltenAnzahl = static_cast<int>(m.front().size());
    const auto null = [&](std::size_t i, std::size_t k) {
        return q ? sgn((*q)[i][k]) == 0
                 : TMatrizenRechnung::tableauNull(m[i][k], g[i], zeilenAnzahl, spaltenAnzahl);
    };
    // The explanation uses the last two rows and the last two unknowns, so both must exist before
    // z - 1 and c - 1 are used as indices.
    if (!null(z, c) && z >= 1 && c >= 1) {
        long double x = 0;
        long double y = 0;
        long double w = 0;
        // The row above may have no pivot in its column (a column the
        // elimination found no pivot for): its equation then reads
        // 0*unknown+y=right side, which holds for every value or for none.
        const bool ohnePivot = null(z - 1, c - 1);
        bool restNull = false;
        // For the rows (2 1 | 5) and (0 3 | 6), x = 6 / 3 = 2, y = 2 * 1 = 2, the rest is 5 - 2 =
        // 3 and w = 3 / 2 = 1.5. Only the finished values are rounded, so the steps add no error.
        if (q) {
            const exakteMatrix::TBruchMatrix& e = *q;
            const mpq_class xq = e[z][c + 1] / e[z][c];
            const mpq_class yq = xq * e[z - 1][c];
            const mpq_class rest = e[z - 1][c + 1] - yq;
            x = gerundet(xq);
            y = gerundet(yq);
            restNull = sgn(rest) == 0;
            // Without a pivot the divisor is zero, and GMP aborts on a division by zero.
            if (!ohnePivot)
                w = gerundet(mpq_class(rest / e[z - 1][c - 1]));
        } else {
            x = m[z][c + 1] / m[z][c];
            y = x * m[z - 1][c];
            const long double rest = m[z - 1][c + 1] - y;
            // The difference inherits the rounding of y, which can exceed every element of the
            // row, so the larger of both sizes is the measure.
            restNull = TMatrizenRechnung::tableauNull(rest, std::max(g[z - 1], std::fabs(y)), zeilenAnzahl,
                                                      spaltenAnzahl);
            if (!ohnePivot)
                w = rest / m[z - 1][c - 1];
        }
        const std::string lc = buchstabe(static_cast<int>(c));
        const std::string lc1 = buchstabe(static_cast<int>(c) - 1);
        zeilen.push_back("Aus der letzten Matrixzeile ergibt sich:");
        zeilen.push_back(zahl(m[z][c]) + "*" + lc + "=" + zahl(m[z][c + 1]));
        zeilen.push_back("Daraus lässt sich " + lc + " berechnen: " + lc + "=" + zahl(x));
        zeilen.push_back("Setzt man diesen Wert in die Gleichung ein, die sich aus der vorletzten "
                         "Matrixzeile ergibt, so erhält man:");
        zeilen.push_back(zahl(m[z - 1][c - 1]) + "*" + lc1 + "+(" + zahl(y) + ")=" + zahl(m[z - 1][c + 1]));
        // A missing pivot with a remaining right side is a contradiction, so the text ends here
        // without announcing further rows.
        if (ohnePivot && !restNull) {
            zeilen.push_back("Diese Gleichung ist für kein " + lc1 + " erfüllt, daher gibt es keine Lösung.");
            return zeilen;
        }
        if (ohnePivot)
            zeilen.push_back("Diese Gleichung ist für jedes " + lc1 + " erfüllt, " + lc1 + " ist frei wählbar.");
        else
            zeilen.push_back("Hieraus lässt sich " + lc1 + " berechnen: " + lc1 + "=" + zahl(w));
        if (m.size() >= 3)
            zeilen.push_back("Das Verfahren wird nun für die restliche/-n Matrixzeile/-n analog fortgesetzt.");
    } else if (!null(z, c + 1)) {
        // A last row such as (0 0 | 4) reads 0 = 4. Only column c was tested; the zeros to its
        // left rest on the triangular form of m.
        zeilen.push_back("Da die letzte Matrixzeile bis auf das letzte Element 0 ist, gibt es keine Lösung.");
    } else {
        // A zero last row leaves infinitely many solutions only when no row
        // above it contradicts (0 = 1 in the second of three rows).
        for (std::size_t i = 0; i < z; ++i) {
            bool koeffizientenNull = true;
            for (std::size_t k = 0; k <= c && koeffizientenNull; ++k)
                koeffizientenNull = null(i, k);
            if (koeffizientenNull && !null(i, c + 1)) {
                zeilen.push_back("Da die " + std::to_string(i + 1) +
                                 ". Matrixzeile bis auf das letzte Element 0 ist, gibt es keine Lösung.");
                // Returning here keeps the sentence about infinitely many solutions from following
                // a contradiction.
                return zeilen;
            }
        }
        zeilen.push_back("Da die letzte Matrixzeile eine Nullzeile ist, gibt es unendlich viele Lösungen.");
    }
    return zeilen;
}

// A number outside 1 to 5 gets only the closing line about the button.
std::vector<std::string> TMatrixMethoden::markowtext(int nummer)
{
    const std::string menuePunkt = "\"Stochastik I - Baum/Übergangsgraph erstellen\"";
    std::vector<std::string> zeilen;
    if (nummer >= 1 && nummer <= 4) {
        // The order must match the numbers 1 to 4, since nummer - 1 is the index; the condition
        // above keeps it in range.
        static const char* const knopf[] = {"Stat. Verteilung", "Stat. Verteilung mit Anf.", "Grenzmatrix",
                                            "Generationen"};
        zeilen = {"Erstellen Sie einen Übergangsgraphen.",
                  "Zum Erstellen eines solchen Graphen geben Sie hier eine ",
                  "spaltenstochastische Matrix ein oder wählen Sie den Menüpunkt",
                  menuePunkt,
                  std::string("Nach Fertigstellung wählen Sie den Radiobutton ") + knopf[nummer - 1] +
                      ", drücken den Button \"Verwenden\" und dann ",
                  "im Hauptmenü den Button \"Berechne\"."};
    } else if (nummer == 5) {
        zeilen = {"Erstellen Sie einen Übergangsgraphen mit folgenden Bedingungen:",
                  "Der Graph enthält genau einen Startknoten, d.h. zu diesem Knoten",
                  "führen keine Übergänge - es führen nur Übergänge weg.",
                  "Generieren Sie mindestens einen Randknoten, d.h. von diesem Knoten",
                  "führen keine Übergänge weg - es führen nur Übergänge hin.",
                  "Zum Erstellen eines solchen Graphen geben Sie hier die entsprechende ",
                  "Matrix ein oder wählen Sie den Menüpunkt",
                  menuePunkt,
                  "Nach Fertigstellung wählen Sie den Radiobutton \"Markow-Kette\",",
                  "und drücken den Button \"Verwenden\"."};
    }
    zeilen.push_back("Nach Eingabe der erforderlichen Daten drücken Sie den Button \"Berechne\".");
    return zeilen;
}
