// The outcome of a linear system solved by Gauss on the matrix tab, with
// the geometric interpretation of 2 x 2 systems (two lines of the plane)
// and 3 x 3 systems (three planes of space).

#include "linalg2d/ui/calcUnit2_matrix.h"

#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"
#include "linalg2d/ui/matrixAufgabenHilfen.h"
#include "linalg2d/ui/matrixTab.h"
#include "linalg2d/vektorR2clss.h"
#include "space/vektorR3clss.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace matrixAufgabenHilfen;

namespace {

// Looks at the number of rows and the length of the first row only; the other rows are taken to be
// equally long. The emptiness test comes before front(), which must not be called on an empty
// matrix.
bool quadratisch(const TMatrix& a, std::size_t n)
{
    return a.size() == n && !a.empty() && a.front().size() == n;
}

std::vector<std::string> einleitung(bool raum)
{
    if (raum)
        return {"Jede Zeile des Gleichungssystems kann als Ebenengleichung interpretiert werden,",
                "falls die zugehörige Matrixzeile nicht nur aus Nullen besteht.",
                "Der Schnitt der drei Ebenen ist die Lösung des Gleichungssystems.",
                "Enthält eine Matrixzeile nur Nullen und ist die zugehörige Komponente des Vektors v von 0 "
                "verschieden, so erfüllt kein Punkt des Raumes diese Gleichung.",
                "In diesem Fall hat das Gleichungssystem ebenfalls keine Lösung.",
                "Enthält eine Matrixzeile nur Nullen und hat die zugehörige Komponente des Vektors v den Wert 0, "
                "so erfüllt jeder Punkt des Raumes diese Gleichung.",
                "In diesem Fall hängt die Lösung des Gleichungssystems nur von den beiden anderen Gleichungen ab.",
                ""};
    return {"Jede Zeile des Gleichungssystems kann als Gleichung einer Geraden in der Ebene interpretiert werden,",
            "falls die zugehörige Matrixzeile nicht nur aus Nullen besteht.",
            "Der Schnitt der beiden Geraden ist die Lösung des Gleichungssystems.",
            "Enthält eine Matrixzeile nur Nullen und ist die zugehörige Komponente des Vektors v von 0 "
            "verschieden, so erfüllt kein Punkt der Ebene diese Gleichung.",
            "In diesem Fall hat das Gleichungssystem ebenfalls keine Lösung.",
            "Enthält eine Matrixzeile nur Nullen und hat die zugehörige Komponente des Vektors v den Wert 0, so "
            "erfüllt jeder Punkt der Ebene diese Gleichung.",
            "In diesem Fall hängt die Lösung des Gleichungssystems nur von der anderen Gleichung ab.",
            ""};
}

// The coefficient letters follow the coordinate forms used below: a plane takes a, b, c and the
// right side d, a line takes a, b and the right side c.
std::vector<std::string> schlussHinweis(bool raum)
{
    const std::string menue = raum ? "\"Geometrie des Raumes\"" : "\"Geometrie der Ebene\"";
    const std::string aufgabe = raum ? "\"Schnitt von drei Ebenen\"" : "\"Schnitt von zwei Geraden\"";
    return {"",
            "Enthält die Matrix keine Nullzeile, so können Sie ausführlichere Informationen ",
            "über den Menüpunkt " + menue + ", dann \"Berechnungen (Anzeige des Lösungsweges)\", dann " + aufgabe +
                " erhalten.",
            raum ? "Wählen Sie dann für alle drei Ebenen als Eingabe die Koordinatenform und übertragen Sie die "
                   "Matrixelemente in die Koeffizienten a,b,c."
                 : "Wählen Sie dann für beide Geraden als Eingabe die Koordinatenform und übertragen Sie die "
                   "Matrixelemente in die Koeffizienten a,b.",
            raum ? "Die zugehörige Komponente des Vektors v wird beim Koeffizienten d eingetragen."
                 : "Die zugehörige Komponente des Vektors v wird beim Koeffizienten c eingetragen.",
            "Betätigen Sie den Button \"Lösungsweg\" oder den Button \"Berechne-Zeichne\".",
            "Alternativ können Sie auch den Button \"Übertragen\" betätigen."};
}

// The three planes of the rows of a 3 x 3 system, and which of them are
// planes at all (a row of zeros is none).
struct TRaumZeilen {
    // Entry i belongs to matrix row i. A zero row has an entry here too, so test istEbene[i]
    // before using ebene[i] as a plane.
    std::array<TEbeneInKoordinaten, 3> ebene;
    std::array<bool, 3> istEbene{};
    // The number of true entries in istEbene, from 0 to 3; the sentences about zero rows are
    // chosen by it.
    int anzahl = 0;
};

// The exact values of equation i (its coefficients, then v[i]) where the
// tab read them, so that the engines construct the solution set from them
// and round each number once.
TExakt zeileExakt(const TMatrix& a, const TVektorRN& v, std::size_t i)
{
    // w and q run in parallel: q[j] is the exact value of w[j], or empty where there is none. For
    // a row of a 3 x 3 system both end up with four entries.
    std::vector<long double> w(a[i].begin(), a[i].end());
    std::vector<std::optional<mpq_class>> q;
    for (std::size_t j = 0; j < a[i].size(); ++j)
        q.push_back(exakteMatrix::wert(a[i], j));
    // The right side goes last in both lists, after the coefficients; appending to only one of
    // them would shift the pairs apart.
    w.push_back(v[i]);
    q.push_back(exakteMatrix::wert(v, i));
    return exaktAnteil(std::move(w), std::move(q));
}

// Builds one plane per matrix row, row i being a[i][0]*x + a[i][1]*y + a[i][2]*z = v[i]. The
// caller must have checked that the matrix is 3 x 3, since the indices are not tested here.
TRaumZeilen raumZeilen(TEuklidGeoR3& geo, const TMatrix& a, const TVektorRN& v)
{
    TRaumZeilen z;
    for (std::size_t i = 0; i < 3; ++i) {
        z.ebene[i] = geo.erzeugeEbene(a[i][0], a[i][1], a[i][2], v[i]);
        // erzeugeEbene receives only the rounded numbers, so the exact ones are attached
        // afterwards, and before istEbene and the later intersections are given the record.
        z.ebene[i].exakt = zeileExakt(a, v, i);
        z.istEbene[i] = geo.istEbene(z.ebene[i]);
        z.anzahl += z.istEbene[i] ? 1 : 0;
    }
    return z;
}

// One free unknown: the line that the planes share, with its sentences.
void loesungsGeradeR3(TMatrixTab& tab, const TMatrix& a, const TVektorRN& v)
{
    // The engine's errors and worked steps are not shown here.
    TEuklidGeoR3 geo(false);
    // One free unknown among three means rank 2, so at most one row is zero. The chain below looks
    // for that row and intersects the other two; the numbers passed along are their row numbers
    // counted from 1. With rows (1,0,0), (0,0,0), (0,1,0) and v = (2,0,3) the second branch takes
    // planes 1 and 3 and yields the line x = 2, y = 3.
    const TRaumZeilen z = raumZeilen(geo, a, v);
    const auto& e = z.ebene;
    TLageZweiEbenen lage = TLageZweiEbenen::ebenenSchneidenSich;
    TGeradeR3 g;
    if (!z.istEbene[0])
        g = geo.schnittZweiEbenen(e[1], e[2], 2, 3, lage);
    else if (!z.istEbene[1])
        g = geo.schnittZweiEbenen(e[0], e[2], 1, 3, lage);
    else if (!z.istEbene[2])
        g = geo.schnittZweiEbenen(e[0], e[1], 1, 2, lage);
    else {
        // Without a zero row all three planes go to the engine. It wants the first two in
        // coordinate form and the third as a TEbeneR3, hence the conversion of e[2].
        TLageDreiEbenen lageDrei = TLageDreiEbenen::schneidenSichInEinerGeraden;
        TDreiEbenenInfo info;
        g = geo.schnittDreiEbenen(e[0], e[1], geo.ebeneInKoordinatenToEbeneR3(e[2]), lageDrei, info);
    }
    tab.GroupBoxLoesungGaussGeradeR3->setVisible(true);
    tab.geradeR3Ausgeben(g);
    // Rank 2 needs at least two rows that are not zero, so the other case here is exactly two
    // planes.
    if (z.anzahl == 3)
        tab.memoZeilen(tab.MemoGeometrischeInterpretation, {"Die drei Ebenen schneiden sich in einer Geraden,"});
    else
        tab.memoZeilen(tab.MemoGeometrischeInterpretation,
                       {"Da die Matrix eine Nullzeile enthält, liegen nur zwei Ebenen vor.",
                        "Diese beiden Ebenen schneiden sich in einer Geraden.",
                        "Die Gleichung, in der alle Koeffizienten 0 sind, wird von jedem Punkt des Raumes erfüllt."});
}

// Two free unknowns: the one plane that the equations describe.
void loesungsEbeneR3(TMatrixTab& tab, const TMatrix& a, const TVektorRN& v)
{
    TEuklidGeoR3 geo(false);
    const TRaumZeilen z = raumZeilen(geo, a, v);
    // Two free unknowns among three mean rank 1: the rows that are planes are multiples of each
    // other and describe the same plane, so the first one found can stand for all.
    const auto erste = std::find(z.istEbene.begin(), z.istEbene.end(), true);
    // Without any plane there is nothing to draw or describe; leaving here keeps the group box and
    // the memo untouched and avoids an index past the end of the array.
    if (erste == z.istEbene.end())
        return;
    const auto i = static_cast<std::size_t>(erste - z.istEbene.begin());
    tab.GroupBoxLoesungGaussEbene->setVisible(true);
    tab.ebeneR3Ausgeben(geo.ebeneInKoordinatenToEbeneR3(z.ebene[i]));
    // Proportional equations describe one plane more than once; only zero
    // rows leave a single equation.
    const char* genauDiese = "Die Lösung des Systems ist dann genau diese Ebene.";
    QPlainTextEdit* memo = tab.MemoGeometrischeInterpretation;
    // The count separates equal planes from zero rows. Rows (0,0,0), (1,2,3), (2,4,6) with v =
    // (0,1,2) give a count of 2: one zero row and two identical planes, with the second row
    // supplying the plane shown.
    if (z.anzahl == 3)
        tab.memoZeilen(memo, {"Die drei Ebenen sind identisch.", genauDiese});
    else if (z.anzahl == 2)
        tab.memoZeilen(memo, {"Da die Matrix eine Nullzeile enthält, liegen nur zwei Ebenen vor.",
                              "Diese beiden Ebenen sind identisch.", genauDiese,
                              "Die Gleichung, in der alle Koeffizienten 0 sind, wird von jedem Punkt des Raumes "
                              "erfüllt."});
    else
        tab.memoZeilen(memo, {"Da die Matrix zwei Nullzeilen enthält, liegt nur eine Ebene vor.", genauDiese,
                              "Die Gleichungen, in denen alle Koeffizienten 0 sind, werden von jedem Punkt des "
                              "Raumes erfüllt."});
}

} // namespace

// Shows the result of a finished elimination; nothing is solved again here. loesungsdim is the
// number of free unknowns, negative when there is no solution. x is the solution vector, or one
// special solution when unknowns are free; nichtErmittelt says that no special one was found and
// is read only in that case. For 2 x 2 and 3 x 3 systems the memo receives the introduction, the
// sentence for the outcome and the closing hint, in this order.
void TCalculator2Matrix::gaussLoesungAusgeben(TMatrixTab& tab, const TMatrix& a, const TVektorRN& v,
                                              bool nichtErmittelt, int loesungsdim, const TVektorRN& x)
{
    TMatrixMethoden& mm = tab.methoden();
    const bool raum = quadratisch(a, 3);
    const bool ebene = quadratisch(a, 2);
    // Both flags are written on every call, so a system of another shape clears what an earlier
    // one left behind.
    mm.dreiQuadratisch = raum;
    mm.zweiQuadratisch = ebene;
    const bool deuten = raum || ebene;
    // The box appears only for this one task, while the memo is filled for every 2 x 2 or 3 x 3
    // system whatever the task.
    tab.GroupBoxGeometrischeInterpretation->setVisible(deuten &&
                                                       tab.berechnungMatrix == TBerechnungMatrix::berechneXVektorGauss);
    QPlainTextEdit* memo = tab.MemoGeometrischeInterpretation;
    if (deuten)
        tab.memoZeilen(memo, einleitung(raum));

    // A negative dimension does not tell why there is no solution, so the sentences name both
    // causes. For two lines, rows (1,1), (1,1) with v = (1,2) are parallel, while rows (1,1),
    // (0,0) with v = (1,5) contain an equation no point fulfils.
    if (loesungsdim < 0) {
        tab.EditMatrixErgebnis->setText(QStringLiteral("Keine Lösung"));
        if (raum)
            tab.memoZeilen(memo, {"Die drei Ebenen haben 1. keinen gemeinsamen Punkt oder 2. eine Matrixzeile enthält "
                                  "nur Nullen und die zugehörige Komponente des Vektors v ist von 0 verschieden. Im "
                                  "zweiten Fall erfüllt kein Punkt des Raumes die zugehörige Gleichung."});
        else if (ebene)
            tab.memoZeilen(memo, {"Die beiden Geraden verlaufen 1. echt parallel oder 2. eine Matrixzeile enthält nur "
                                  "Nullen und die zugehörige Komponente des Vektors v ist von 0 verschieden. Im "
                                  "zweiten Fall erfüllt kein Punkt der Ebene die zugehörige Gleichung."});
    } else if (loesungsdim == 0) {
        vektorZeigen(tab, x);
        if (raum)
            tab.memoZeilen(memo, {"Die drei Ebenen haben genau einen gemeinsamen Punkt."});
        else if (ebene)
            tab.memoZeilen(memo, {"Die beiden Geraden schneiden sich in einem Punkt."});
    } else if (loesungsdim == 1) {
        tab.EditMatrixErgebnis->setText(QStringLiteral("Eine Variable frei wählbar"));
        // Without a special solution the geometric part is left out as well, and no vector is
        // shown.
        if (nichtErmittelt) {
            tab.EditMatrixErgebnis2->setText(QStringLiteral("Keine spezielle Lösung ermittelt"));
        } else {
            if (raum) {
                loesungsGeradeR3(tab, a, v);
            } else if (ebene) {
                TEuklidGeoR2 geo(false);
                TGeradeInKoordinaten g1 = geo.erzeugeGerade(a[0][0], a[0][1], v[0]);
                TGeradeInKoordinaten g2 = geo.erzeugeGerade(a[1][0], a[1][1], v[1]);
                // The exact values must be in place before istGerade and the conversion below use
                // the lines.
                g1.exakt = zeileExakt(a, v, 0);
                g2.exakt = zeileExakt(a, v, 1);
                // With one free unknown out of two the rank is 1, so at least one row is a line;
                // if the first is not, the second must be. Rows (0,0), (1,2) with v = (0,4) select
                // g2, the line x + 2y = 4. Rows (1,2), (2,4) with v = (4,8) select g1 and are
                // reported as identical.
                const TGeradeR2 g = geo.geradeInKoordinatenToGeradeR2(geo.istGerade(g1) ? g1 : g2);
                tab.GroupBoxLoesungGaussgeradeR2->setVisible(true);
                tab.geradeR2Ausgeben(g.ortsVektor, g.richtungsVektor);
                // Two proportional equations describe one line twice; only
                // a zero row leaves a single line.
                if (geo.istGerade(g1) && geo.istGerade(g2))
                    tab.memoZeilen(memo, {"Die beiden Geraden sind identisch."});
                else
                    tab.memoZeilen(memo, {"Da die Matrix eine Nullzeile enthält, liegt nur eine Gerade vor.",
                                          "Die Gleichung, in der alle Koeffizienten 0 sind, wird von jedem Punkt "
                                          "der Ebene erfüllt."});
            }
            tab.EditMatrixErgebnis2->setText(QStringLiteral("Eine von unendlich vielen Lösungen (s.o.)"));
            vektorZeigen(tab, x);
        }
    } else {
        // Reached from two free unknowns upward, hence the plural wording with the number in
        // front.
        tab.EditMatrixErgebnis->setText(ganzText(loesungsdim) + QStringLiteral(" Variablen frei wählbar"));
        if (nichtErmittelt) {
            tab.EditMatrixErgebnis2->setText(QStringLiteral("Keine spezielle Lösung ermittelt"));
        } else {
            tab.EditMatrixErgebnis2->setText(QStringLiteral("Eine von unendlich vielen Lösungen (s.o.)"));
            // Only rank 1 in space leaves a plane to show. If all coefficients are zero, the
            // solution is the whole plane or the whole space, and only the introduction's
            // sentences on zero rows cover it.
            if (raum && loesungsdim == 2)
                loesungsEbeneR3(tab, a, v);
            vektorZeigen(tab, x);
        }
    }
    // Comes last so that the hint follows the outcome in every branch, also when there is no
    // solution.
    if (deuten)
        tab.memoZeilen(memo, schlussHinweis(raum));
}
