// Names, conversions, grid captions and readers of two-stage trees and
// four-/six-field tables.

#include "stochastics/baumTafel.h"

#include "stochastics/baumTafelIntern.h"
#include "stochastics/gitterLesen.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>

namespace {

using S = std::vector<std::string>;
using baumTafelIntern::nr;

} // namespace

// Swaps the two stages of a tree. Applied twice it gives back the starting kind: zweiMalDrei
// becomes dreiMalZwei and then zweiMalDrei again.
TBaumArt dualeBaumArt(TBaumArt art)
{
    switch (art) {
    case TBaumArt::zweiMalZwei: return TBaumArt::zweiMalzweiDual;
    case TBaumArt::zweiMalzweiDual: return TBaumArt::zweiMalZwei;
    case TBaumArt::zweiMalDrei: return TBaumArt::dreiMalZwei;
    case TBaumArt::dreiMalZwei: return TBaumArt::zweiMalDrei;
    }
    return art;
}

// The position of a name is the position of its value in the input vector: t[0] is p(A), t[1] is
// p(B|A), t[2] is p(B|A*). The conversions below index by these positions. The reference stays
// valid, since the vector is a function-local static.
const S& eingabeNamenZweiMalZwei()
{
    static const S n{"p(A)", "p(B|A)", "p(B|A*)"};
    return n;
}

const S& eingabeNamenDreiMalZwei()
{
    static const S n{"p(A)", "p(B)", "p(D|A)", "p(D|B)", "p(D|C)"};
    return n;
}

const S& eingabeNamenZweiMalDrei()
{
    static const S n{"p(D)", "p(A|D)", "p(B|D)", "p(A|D*)", "p(B|D*)"};
    return n;
}

// Listed in the order in which baumVollstaendig returns its values: first stage, conditionals,
// then the path products. The diagram also takes its labels from this order, so names and numbers
// have to be changed together.
const S& baumNamenZweiMalZwei()
{
    static const S n{"p(A)", "p(A*)", "p(B|A)", "p(B*|A)", "p(B|A*)",
                     "p(B*|A*)", "p(A~B)", "p(A~B*)", "p(A*~B)", "p(A*~B*)"};
    return n;
}

const S& dualBaumNamenZweiMalZwei()
{
    static const S n{"p(B)", "p(B*)", "p(A|B)", "p(A*|B)", "p(A|B*)",
                     "p(A*|B*)", "p(B~A)", "p(B~A*)", "p(B*~A)", "p(B*~A*)"};
    return n;
}

const S& baumNamenZweiMalDrei()
{
    static const S n{"p(D)", "p(D*)", "p(A|D)", "p(B|D)", "p(C|D)", "p(A|D*)", "p(B|D*)",
                     "p(C|D*)", "p(D~A)", "p(D~B)", "p(D~C)", "p(D*~A)", "p(D*~B)", "p(D*~C)"};
    return n;
}

const S& baumNamenDreiMalZwei()
{
    static const S n{"p(A)", "p(B)", "p(C)", "p(D|A)", "p(D*|A)", "p(D|B)", "p(D*|B)", "p(D|C)",
                     "p(D*|C)", "p(A~D)", "p(A~D*)", "p(B~D)", "p(B~D*)", "p(C~D)", "p(C~D*)"};
    return n;
}

// Both two-by-two kinds share one set of input names, whereas baumNamen tells them apart. The last
// return serves a value outside the enum, because a reference has to be returned in any case.
const S& eingabeNamen(TBaumArt art)
{
    switch (art) {
    case TBaumArt::zweiMalZwei:
    case TBaumArt::zweiMalzweiDual: return eingabeNamenZweiMalZwei();
    case TBaumArt::zweiMalDrei: return eingabeNamenZweiMalDrei();
    case TBaumArt::dreiMalZwei: return eingabeNamenDreiMalZwei();
    }
    return eingabeNamenZweiMalZwei();
}

const S& baumNamen(TBaumArt art)
{
    switch (art) {
    case TBaumArt::zweiMalZwei: return baumNamenZweiMalZwei();
    case TBaumArt::zweiMalzweiDual: return dualBaumNamenZweiMalZwei();
    case TBaumArt::zweiMalDrei: return baumNamenZweiMalDrei();
    case TBaumArt::dreiMalZwei: return baumNamenDreiMalZwei();
    }
    return baumNamenZweiMalZwei();
}

// ---- conversions ----

TMatrix baumTofeldTafel(const TVektorRN& baum, TBaumArt art)
{
    // Rows are B, B*, sum and columns A, A*, sum. With t = (0.4, 0.5, 0.25) the cells are 0.5*0.4
    // = 0.2 and 0.25*0.6 = 0.15 in the first row, 0.2 and 0.45 in the second. The row sums are
    // then 0.35 and 0.65, the column sums 0.4 and 0.6.
    if (art == TBaumArt::zweiMalZwei) {
        const TVektorRN& t = baum;
        TMatrix m(3, TVektorRN(3, 0));
        m[0][0] = t[1] * t[0];
        m[0][1] = t[2] * (1 - t[0]);
        m[1][0] = t[0] * (1 - t[1]);
        m[1][1] = (1 - t[2]) * (1 - t[0]);
        for (int i = 0; i < 2; ++i)
            m[i][2] = m[i][1] + m[i][0];
        for (int j = 0; j < 2; ++j)
            m[2][j] = m[1][j] + m[0][j];
        // Written as a constant rather than added up, so rounding in the cells cannot make the
        // total differ from 1.
        m[2][2] = 1;
        return m;
    }
    // This kind has no table of its own here. The result is an empty matrix, which a caller must
    // not index.
    if (art == TBaumArt::zweiMalzweiDual)
        return {};
    // The six-field table has A, B, C as columns, so its formulas need a tree whose first stage is
    // A, B, C. A zweiMalDrei tree is turned round first and takes over the divisions of
    // baumToDualBaum with their preconditions.
    const TVektorRN t = art == TBaumArt::zweiMalDrei ? baumToDualBaum(baum, art) : baum;
    TMatrix m(3, TVektorRN(4, 0));
    // c is p(C), the part of the first stage that is not typed in but left over from p(A) and
    // p(B).
    const long double c = 1 - t[0] - t[1];
    m[0][0] = t[2] * t[0];
    m[0][1] = t[3] * t[1];
    m[0][2] = t[4] * c;
    m[1][0] = t[0] * (1 - t[2]);
    m[1][1] = t[1] * (1 - t[3]);
    m[1][2] = (1 - t[4]) * c;
    for (int i = 0; i < 2; ++i)
        m[i][3] = m[i][2] + m[i][1] + m[i][0];
    for (int j = 0; j < 3; ++j)
        m[2][j] = m[1][j] + m[0][j];
    m[2][3] = 1;
    return m;
}

// Reverses the order of the stages: the new first stage comes from total probability, the new
// conditionals from path probability divided by that sum. Nothing is checked here. If a new
// first-stage probability is 0 or 1, a division by zero yields values that are not finite;
// baeumeBerechnen looks for them.
TVektorRN baumToDualBaum(const TVektorRN& t, TBaumArt art)
{
    switch (art) {
    case TBaumArt::zweiMalZwei: {
        TVektorRN d(3);
        // For t = (0.4, 0.5, 0.25), p(B) = 0.25*0.6 + 0.5*0.4 = 0.35. Then p(A|B) = 0.2/0.35,
        // about 0.571, and p(A|B*) = 0.2/0.65, about 0.308.
        d[0] = t[2] * (1 - t[0]) + t[1] * t[0];
        d[1] = t[1] * t[0] / d[0];
        d[2] = t[0] * (1 - t[1]) / (1 - d[0]);
        return d;
    }
    case TBaumArt::zweiMalDrei: {
        TVektorRN d(5);
        d[0] = t[3] * (1 - t[0]) + t[1] * t[0];
        d[1] = t[4] * (1 - t[0]) + t[2] * t[0];
        d[2] = t[1] * t[0] / d[0];
        d[3] = t[2] * t[0] / d[1];
        // p(D|C): the share of D going to C is what A and B leave over, 1 - t[1] - t[2], and p(C)
        // is likewise 1 - d[0] - d[1]. This is why p(C) must not be 0.
        d[4] = t[0] * (1 - t[1] - t[2]) / (1 - d[0] - d[1]);
        return d;
    }
    case TBaumArt::dreiMalZwei: {
        TVektorRN d(5);
        // p(D) is gathered over the three branches A, B and C. The other four entries are p(A|D),
        // p(B|D), p(A|D*) and p(B|D*); those for C are not stored, because they follow as
        // remainders.
        d[0] = t[4] * (1 - t[0] - t[1]) + t[3] * t[1] + t[2] * t[0];
        d[1] = t[2] * t[0] / d[0];
        d[2] = t[3] * t[1] / d[0];
        d[3] = t[0] * (1 - t[2]) / (1 - d[0]);
        d[4] = t[1] * (1 - t[3]) / (1 - d[0]);
        return d;
    }
    case TBaumArt::zweiMalzweiDual: break;
    }
    return {};
}

// Divides cells by their row or column sums, so the table has to be completed and the sums used as
// divisors must not be 0. It undoes baumTofeldTafel up to rounding: the sums 0.4 and 0.6 with the
// cells 0.2 and 0.15 give back (0.4, 0.5, 0.25).
TVektorRN feldTafelToBaum(const TMatrix& m, TBaumArt art)
{
    switch (art) {
    case TBaumArt::zweiMalZwei:
        return {m[2][0], m[0][0] / m[2][0], m[0][1] / m[2][1]};
    case TBaumArt::zweiMalDrei:
        return {m[0][3], m[0][0] / m[0][3], m[0][1] / m[0][3], m[1][0] / m[1][3], m[1][1] / m[1][3]};
    case TBaumArt::dreiMalZwei:
        return {m[2][0], m[2][1], m[0][0] / m[2][0], m[0][1] / m[2][1], m[0][2] / m[2][2]};
    case TBaumArt::zweiMalzweiDual: break;
    }
    return {};
}

// Extends the typed probabilities to the full set shown at the tree, in the order of baumNamen.
// Meant for display: the result is rounded, so further calculations should start from t.
TVektorRN baumVollstaendig(const TVektorRN& t, TBaumArt art)
{
    TVektorRN w;
    switch (art) {
    case TBaumArt::zweiMalZwei:
    case TBaumArt::zweiMalzweiDual:
        w = {t[0], 1 - t[0], t[1], 1 - t[1], t[2], 1 - t[2]};
        // The products are worked out into the initializer list before insert changes w, so the
        // growing vector does not disturb the reads. Each product is a conditional times its
        // first-stage branch, for example w[2]*w[0] = p(B|A)*p(A).
        w.insert(w.end(), {w[2] * w[0], w[3] * w[0], w[4] * w[1], w[5] * w[1]});
        break;
    case TBaumArt::zweiMalDrei:
        w = {t[0], 1 - t[0], t[1], t[2], 1 - t[1] - t[2], t[3], t[4], 1 - t[3] - t[4]};
        w.insert(w.end(), {w[2] * w[0], w[3] * w[0], w[4] * w[0], w[5] * w[1], w[6] * w[1], w[7] * w[1]});
        break;
    case TBaumArt::dreiMalZwei:
        w = {t[0], t[1], 1 - t[0] - t[1], t[2], 1 - t[2], t[3], 1 - t[3], t[4], 1 - t[4]};
        w.insert(w.end(), {w[3] * w[0], w[4] * w[0], w[5] * w[1], w[6] * w[1], w[7] * w[2], w[8] * w[2]});
        break;
    }
    // Rounding to 4 places comes last, so the path products are formed from unrounded factors.
    return vektorToVektorNormiert(w, 4);
}

namespace {

// Scales, rounds to a whole number and scales back: 0.34567 with 4 places becomes 3456.7, then
// 3457, then 0.3457. The factor is a 32-bit integer, so stellen may be at most 9; 10 would
// overflow it. Zero or fewer places round to whole numbers.
long double runden(long double x, int stellen)
{
    std::int32_t f = 1;
    for (int i = 0; i < stellen; ++i)
        f *= 10;
    return static_cast<long double>(rundeInteger(x * f)) / f;
}

} // namespace

// Rounds each cell on its own, the sums included, and leaves m unchanged. Rounded cells therefore
// need not add up to the rounded sum: 0.333 + 0.333 = 0.666 becomes 0.33, 0.33 and 0.67 at two
// places.
TMatrix feldTafelTofeldTafelNormiert(const TMatrix& m, int stellen)
{
    TMatrix r = m;
    for (TVektorRN& zeile : r)
        for (long double& x : zeile)
            x = runden(x, stellen);
    return r;
}

TVektorRN vektorToVektorNormiert(const TVektorRN& v, int stellen)
{
    TVektorRN r = v;
    for (long double& x : r)
        x = runden(x, stellen);
    return r;
}

// ---- the demonstration callbacks ----

bool TBaumTafel::demoLaeuft() const
{
    // The callbacks are optional. Without a demo callback no demonstration counts as running, and
    // the test in front keeps an unset one from being called.
    return demoHilfe.demo && demoHilfe.demo();
}

void TBaumTafel::pausieren() const
{
    if (demoLaeuft() && demoHilfe.pause)
        demoHilfe.pause();
}

void TBaumTafel::leeren() const
{
    if (demoHilfe.memoLeeren)
        demoHilfe.memoLeeren();
}

void TBaumTafel::zeilen(std::initializer_list<std::string> z) const
{
    // Depends only on whether the callback is set, not on a running demonstration; pausieren is
    // the one that also asks demoLaeuft.
    if (!demoHilfe.zeile)
        return;
    for (const std::string& s : z)
        demoHilfe.zeile(s);
}

// ---- captions ----

void TBaumTafel::namenInZeile0(TMatrixGitter& g, const S& namen)
{
    // Stops at the shorter of the two. Surplus names are dropped, and surplus columns keep the
    // text they had.
    for (int c = 0; c < static_cast<int>(namen.size()) && c < g.colCount(); ++c)
        g.setCells(c, 0, namen[static_cast<std::size_t>(c)]);
}

namespace {

// Starts at 1 in both directions, so the headings in row 0 and column 0 survive.
void datenLeeren(TMatrixGitter& g)
{
    for (int c = 1; c < g.colCount(); ++c)
        for (int r = 1; r < g.rowCount(); ++r)
            g.setCells(c, r, "");
}

// Shifts both lists by one and leaves the corner cell (0, 0) as it is.
void kopfSetzen(TMatrixGitter& g, const S& spalten, const S& zeilenKoepfe)
{
    for (std::size_t i = 0; i < spalten.size(); ++i)
        g.setCells(static_cast<int>(i) + 1, 0, spalten[i]);
    for (std::size_t i = 0; i < zeilenKoepfe.size(); ++i)
        g.setCells(0, static_cast<int>(i) + 1, zeilenKoepfe[i]);
}

// Here each row brings its own heading as its first entry, so its columns start at 0, while the
// column headings in kopf start at 1. A row without its heading would slide one column to the
// left.
void zeilenSetzen(TMatrixGitter& g, const S& kopf, const std::vector<S>& zeilen)
{
    for (std::size_t i = 0; i < kopf.size(); ++i)
        g.setCells(static_cast<int>(i) + 1, 0, kopf[i]);
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < zeilen[r].size(); ++c)
            g.setCells(static_cast<int>(c), static_cast<int>(r) + 1, zeilen[r][c]);
}

} // namespace

void TBaumTafel::vierfeldTafelInit(TMatrixGitter& g)
{
    datenLeeren(g);
    kopfSetzen(g, {"A", "A*", "Summe"}, {"B", "B*", "Summe"});
    // setCells takes the column first, then the row. The total is written after datenLeeren, which
    // would otherwise wipe it again, so an initialised table already holds this one entry.
    g.setCells(3, 3, "1");
}

void TBaumTafel::sechsfeldTafelInit(TMatrixGitter& g)
{
    datenLeeren(g);
    kopfSetzen(g, {"A", "B", "C", "Summe"}, {"D", "D*", "Summe"});
    g.setCells(4, 3, "1");
}

void TBaumTafel::bedeutungVierfeldInit(TMatrixGitter& g)
{
    zeilenSetzen(g, {"A", "A*", "Summe"},
                 {{"B", "p(A~B)", "p(A*~B)", "p(B)"},
                  {"B*", "p(A~B*)", "p(A*~B*)", "p(B*)"},
                  {"Summe", "p(A)", "p(A*)", "1"}});
}

void TBaumTafel::bedeutungSechsfeldInit(TMatrixGitter& g)
{
    zeilenSetzen(g, {"A", "B", "C", "Summe"},
                 {{"D", "p(A~D)", "p(B~D)", "p(C~D)", "p(D)"},
                  {"D*", "p(A~D*)", "p(B~D*)", "p(C~D*)", "p(D*)"},
                  {"Summe", "p(A)", "p(B)", "P(C)", "1"}});
}

// Builds the hint for one kind of input: the lines of that number, followed by the key to the
// symbols. A number without its own case still gets the key. The line about C is added only for 4
// and 7, the inputs with five probabilities.
std::vector<std::string> TBaumTafel::memoBaumfeldTafelZeilen(int nummer)
{
    S z;
    switch (nummer) {
    case 1: z = {"Alle drei Wahrscheinlichkeiten eingeben."}; break;
    case 2:
        z = {"Mindestens drei Wahrscheinlichkeiten eingeben,", "die nicht alle in derselben Zeile",
             "oder Spalte stehen.", "Auf Widerspruchsfreiheit achten - z.B. wenn",
             "mehr als drei Wahrscheinlichkeiten eingegeben werden."};
        break;
    case 3:
        z = {"Ein oder zwei Wahrscheinlichkeiten beim Baum eingeben.",
             "Entsprechend zwei oder eine Wahrscheinlichkeit bei der", "Vierfeldertafel eingeben.",
             "Auf Widerspruchsfreiheit achten."};
        break;
    case 4: z = {"Alle fünf Wahrscheinlichkeiten eingeben."}; break;
    case 7:
        z = {"Mindestens fünf Wahrscheinlichkeiten eingeben,", "von denen nicht mehr als zwei in derselben Spalte",
             "und nicht mehr als drei in derselben Zeile stehen.", "Auf Widerspruchsfreiheit achten - z.B. wenn",
             "mehr als fünf Wahrscheinlichkeiten eingegeben werden."};
        break;
    default: break;
    }
    z.insert(z.end(), {"* bedeutet Gegenereignis.", "~ bedeutet Schnittmenge.",
                       "p(B|A) bedeutet Wahrscheinlichkeit von B unter der Bedingung A"});
    if (nummer == 4 || nummer == 7)
        z.push_back("C=A*~B*, also p(C)=1-p(A)-p(B)");
    return z;
}

// Labels 16 rows, so both grids need at least that many. Rows 0 to 9 take the names of the tree
// and rows 10 to 15 the first six of the dual one. Its last four are left out because they name
// the same intersections again: p(B~A) is p(A~B).
void TBaumTafel::stringGridBedingteInit(TMatrixGitter& eingabe, TMatrixGitter& ausgabe)
{
    for (TMatrixGitter* g : {&eingabe, &ausgabe}) {
        for (int r = 0; r < 10; ++r)
            g->setCells(0, r, baumNamenZweiMalZwei()[static_cast<std::size_t>(r)]);
        for (int r = 0; r < 6; ++r)
            g->setCells(0, r + 10, dualBaumNamenZweiMalZwei()[static_cast<std::size_t>(r)]);
    }
}

// Writes the values side by side into row 1, below the names that namenInZeile0 puts into row 0;
// value i stands in column i.
void TBaumTafel::vektorRnToStringGrid(const TVektorRN& v, TMatrixGitter& g)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        g.setCells(static_cast<int>(i), 1, allgemeinerZahlText(v[i]));
}

// ---- tree readers ----

bool TBaumTafel::tryStringGridToVektorRN(TMatrixGitter& g, TBaumArt art, TVektorRN& v) const
{
    // Empty cells are looked for before anything is read, because baumVektorEinlesen passes over
    // them silently and the zeros assigned to v would then count as input.
    const int anz = art == TBaumArt::zweiMalZwei ? 3 : 5;
    for (int c = 0; c < anz; ++c)
        if (g.cells(c, 1).empty()) {
            meldung(anz == 3 ? "In allen drei Feldern für Baumwahrscheinlichkeiten müssen Eingaben erfolgen"
                             : "In allen fünf Feldern für Baumwahrscheinlichkeiten müssen Eingaben erfolgen");
            return false;
        }
    v.assign(static_cast<std::size_t>(g.colCount()), 0);
    if (!baumVektorEinlesen(g, art, v))
        return false;
    // The dual tree is calculated only to see whether it can be; d is thrown away. On false, v may
    // already hold some or all of the typed values and should not be used.
    TVektorRN d;
    return baeumeBerechnen(v, art, d);
}

bool TBaumTafel::baeumeBerechnen(const TVektorRN& t, TBaumArt art, TVektorRN& d)
{
    // The checks are decided on the typed values, but the trees are computed
    // on 80-bit values, where a probability can still vanish beside 1 or be
    // lost to 1: p(A) = 1 - 10^(-10), p(B|A) = 1, p(B|A*) = 1 - 10^(-10)
    // give p(B*) = 10^(-20), 0 beside 1, and a quotient of a table cell by
    // its sum can round to 1. The dual tree then divides 0 by 0; such a
    // tree is refused instead of shown.
    d = baumToDualBaum(t, art);
    // Catches both outcomes of a division by zero, since isfinite is false for infinity as well as
    // for NaN. d has been filled by then, so it must not be used when the result is false.
    const auto endlich = [](const TVektorRN& u) {
        return std::all_of(u.begin(), u.end(), [](long double x) { return std::isfinite(x); });
    };
    if (endlich(t) && endlich(d))
        return true;
    meldung("Die Baumwahrscheinlichkeiten liegen zu nahe bei 0 oder 1 - das duale Baumdiagramm kann nicht berechnet "
            "werden");
    return false;
}

// Reads the cells of row 1 into v and applies the rules of the tree kind. Empty cells are allowed,
// so the caller decides beforehand what they mean through the entries of v. On failure the cells
// before the faulty one have already been stored.
bool TBaumTafel::baumVektorEinlesen(TMatrixGitter& g, TBaumArt art, TVektorRN& v,
                                    std::vector<TGerechneteZahl>* werte) const
{
    const S& namen = eingabeNamen(art);
    // Bounded by grid, names and v together, so none of the three is indexed past its end.
    const int anz = std::min(g.colCount(), static_cast<int>(std::min(namen.size(), v.size())));
    // The values the checks are decided on; a cell left empty keeps its
    // entry of v (-1 in the combination with a table, where it is not given).
    std::vector<TGerechneteZahl> eigene;
    // The caller can receive the values used for the checks or leave werte null; in that case a
    // local vector takes its place and the code below needs no distinction.
    std::vector<TGerechneteZahl>& w = werte ? *werte : eigene;
    w.clear();
    // Gives w one entry for each entry of v before reading. The rules index w by fixed positions,
    // up to 4 for the five-value trees, even where a cell was empty.
    for (long double x : v)
        w.push_back(gerechnet(binaerwert(x)));
    for (int c = 0; c < anz; ++c) {
        const std::string text = g.cells(c, 1);
        if (text.empty())
            continue;
        const std::string& name = namen[static_cast<std::size_t>(c)];
        TGetippteZahl x;
        if (!getipptLesen(text, x)) {
            meldung(unlesbareZelleMeldung(text, "Fehler im Feld " + name, "Ungültige Eingabe im Feld " + name));
            return false;
        }
        // Accepts 0 and 1 themselves, as a conditional probability may take them. Whether they are
        // possible at a particular place is left to the rules at the end.
        if (!getipptZwischen(x, 0, true, 1, true)) {
            meldung("Im Feld " + name + " steht keine Wahrscheinlichkeit, d.h. ein Wert von 0 bis 1");
            return false;
        }
        // v and w are set side by side at the same index: v for calculating the trees, w for
        // deciding the rules.
        v[static_cast<std::size_t>(c)] = x.wert;
        w[static_cast<std::size_t>(c)] = gerechnet(x);
    }
    switch (art) {
    case TBaumArt::zweiMalZwei:
    case TBaumArt::zweiMalzweiDual: return baumZweiMalZweiPruefen(w);
    case TBaumArt::dreiMalZwei: return baumDreiMalZweiPruefen(w);
    case TBaumArt::zweiMalDrei: return baumZweiMalDreiPruefen(w);
    }
    return false;
}

namespace {

// The first failing rule shows its message.
bool regeln(std::initializer_list<std::pair<bool, const char*>> r)
{
    // The conditions in the list have all been evaluated before this loop starts, so no rule may
    // rely on an earlier one having passed. The order only decides which message appears when
    // several rules fail.
    for (const auto& [fehler, text] : r)
        if (fehler) {
            meldung(text);
            return false;
        }
    return true;
}

// The rules are decided on the typed values (TGerechneteZahl): a p(A) of
// 1E-60 is no 0 and one of 1 - 10^(-60) no 1, except where the 80-bit
// value the tree is computed with is 0 or 1 (wahrscheinlichkeitNull,
// wahrscheinlichkeitEins, mindestensEins).
using W = TGerechneteZahl;

bool null(const W& x)
{
    return wahrscheinlichkeitNull(x);
}

bool eins(const W& x)
{
    return wahrscheinlichkeitEins(x);
}

bool ueberEins(const W& x)
{
    // Strictly greater, so conditionals adding up to exactly 1 are allowed; they merely leave
    // nothing for C.
    return vergleich(x, gerechnet(mpq_class(1))) > 0;
}

} // namespace

bool TBaumTafel::baumZweiMalZweiPruefen(const std::vector<TGerechneteZahl>& v)
{
    // These rules keep the divisors of baumToDualBaum away from 0. Both conditionals 0 make p(B) =
    // 0. Both 1 make p(B) = 1, as in (0.4, 1, 1), where 0.6 + 0.4 = 1 leaves p(B*) = 0 as a
    // divisor.
    return regeln({{null(v[0]) || eins(v[0]), "p(A) muss größer als 0 und kleiner als 1 sein"},
                   {(null(v[1]) && null(v[2])) || (eins(v[1]) && eins(v[2])),
                    "p(B|A) und p(B|A*) dürfen nicht beide 0 und nicht beide 1 sein"}});
}

bool TBaumTafel::baumDreiMalZweiPruefen(const std::vector<TGerechneteZahl>& v)
{
    // All three conditionals 1 make p(D) = 1, and the dual tree would
    // divide 0 by 0; refused like the case of all three 0.
    return regeln({{null(v[0]) || eins(v[0]), "p(A) größer als 0 und kleiner als 1 sein"},
                   {null(v[1]) || eins(v[1]), "p(B) größer als 0 und kleiner als 1 sein"},
                   {mindestensEins(v[0] + v[1]), "p(A)+p(B) muss kleiner als 1 sein"},
                   {null(v[2]) && null(v[3]) && null(v[4]),
                    "p(D|A) und p(D|B) und p(D|C) dürfen nicht alle 0 sein"},
                   {eins(v[2]) && eins(v[3]) && eins(v[4]),
                    "p(D|A) und p(D|B) und p(D|C) dürfen nicht alle 1 sein"}});
}

bool TBaumTafel::baumZweiMalDreiPruefen(const std::vector<TGerechneteZahl>& v)
{
    // The shares of D and of D* that go to A and B; the rest goes to C. If both are 1, C is
    // impossible: (0.5, 0.4, 0.6, 0.3, 0.7) gives p(A) = 0.35 and p(B) = 0.65, and p(D|C) would be
    // divided by 0.
    const W s1 = v[1] + v[2];
    const W s2 = v[3] + v[4];
    return regeln({{null(v[0]) || eins(v[0]), "p(D) größer als 0 und kleiner als 1 sein"},
                   {(null(v[1]) && null(v[3])) || (eins(v[1]) && eins(v[3])),
                    "p(A|D) und p(A|D*) dürfen nicht beide 0 oder 1 sein"},
                   {(null(v[2]) && null(v[4])) || (eins(v[2]) && eins(v[4])),
                    "p(B|D) und p(B|D*) dürfen nicht beide 0 oder 1 sein"},
                   {ueberEins(s1), "p(A|D)+p(B|D) darf nicht größer als 1 sein"},
                   {eins(s1) && mindestensEins(s2),
                    "Da p(A|D)+p(B|D) den Wert 1 hat, muss p(A|D*)+p(B|D*) kleiner als 1 sein"},
                   {(null(v[1]) || null(v[2])) && mindestensEins(s2),
                    "Wenn p(A|D)=0 oder p(B|D)=0, dann muss p(A|D*)+p(B|D*) kleiner als 1 sein"},
                   {ueberEins(s2), "p(A|D*)+p(B|D*) darf nicht größer als 1 sein"},
                   {eins(s2) && mindestensEins(s1),
                    "Da p(A|D*)+p(B|D*) den Wert 1 hat, muss p(A|D)+p(B|D) kleiner als 1 sein"},
                   {(null(v[3]) || null(v[4])) && mindestensEins(s1),
                    "Wenn p(A|D*)=0 oder p(B|D*)=0, dann muss p(A|D)+p(B|D) kleiner als 1 sein"}});
}

// ---- table readers ----

namespace {

// One cell for each data cell of the grid, without the heading row and column. -1 marks a cell as
// not given, since 0 is a valid entry. The max keeps an empty grid from turning a size of -1 into
// a huge unsigned number.
TMatrix leereTafel(const TMatrixGitter& g)
{
    return TMatrix(static_cast<std::size_t>(std::max(g.rowCount() - 1, 0)),
                   TVektorRN(static_cast<std::size_t>(std::max(g.colCount() - 1, 0)), -1));
}

std::string feld(int r, int c)
{
    return "Feld in der " + nr(r) + ". Zeile und " + nr(c) + ". Spalte";
}

} // namespace

// Reads the table of probabilities column by column; empty cells keep their -1 in m and w. It
// judges single cells only, while filling in the rest is left to pMatrixVervollstaendigen.
bool TBaumTafel::pMatrixEinlesen(TMatrixGitter& g, TMatrix& m, TTafelWerte& w) const
{
    const int zeilenAnz = g.rowCount() - 1;
    const int spaltenAnz = g.colCount() - 1;
    for (int c = 1; c <= spaltenAnz; ++c)
        for (int r = 1; r <= zeilenAnz; ++r) {
            const std::string text = g.cells(c, r);
            if (text.empty())
                continue;
            TGetippteZahl x;
            if (!getipptLesen(text, x)) {
                meldung(unlesbareZelleMeldung(text, zellenOrt(r, c) + " der Vier- bzw. Sechsfeldertafel",
                                              "Ungültige Eingabe im " + feld(r, c) + " der Vier- bzw. Sechsfeldertafel"));
                return false;
            }
            TGerechneteZahl wert = gerechnet(x);
            if (r == zeilenAnz && c == spaltenAnz) {
                // A readable number other than 1 in the total cell does not end the reading. The
                // user is told, the grid cell is set to 1, and reading goes on with exactly 1.
                if (getipptVergleich(x, 1) != 0) {
                    meldung("Das " + feld(r, c) + " erhält den Wert 1");
                    g.setCells(c, r, "1");
                }
                wert = gerechnet(mpq_class(1));
            } else if (getipptVergleich(x, 0) < 0 || mindestensEins(wert)) {
                // A cell below 1 whose 80-bit value is 1 is refused with
                // the cells of 1 (mindestensEins).
                meldung("Das " + feld(r, c) +
                        " der Vier- bzw. Sechsfeldertafel muss einen Wert größer/gleich 0 und kleiner als 1 enthalten");
                return false;
            }
            // Grid cells count from 1 because of the headings, the matrices from 0. A cell with no
            // place in m or w is checked but not stored.
            const auto i = static_cast<std::size_t>(r - 1);
            const auto j = static_cast<std::size_t>(c - 1);
            if (i < m.size() && j < m[0].size() && i < w.size() && j < w[i].size()) {
                m[i][j] = wert.wert();
                w[i][j] = wert;
            }
        }
    return true;
}

// The counterpart for counts: each filled cell has to be a whole number from 0 upwards, and the
// total cell gets no special treatment. There is no bounds check when storing, so m and w need the
// shape of the grid, as leereTafel and leereWerte give them.
bool TBaumTafel::zMatrixEinlesen(TMatrixGitter& g, TMatrix& m, TTafelWerte& w) const
{
    for (int c = 1; c < g.colCount(); ++c)
        for (int r = 1; r < g.rowCount(); ++r) {
            const std::string text = g.cells(c, r);
            if (text.empty())
                continue;
            TGetippteZahl x;
            if (!getipptLesen(text, x)) {
                meldung(unlesbareZelleMeldung(text, zellenOrt(r, c) + " der Vierfeldertafel",
                                              "Ungültige Eingabe im " + feld(r, c) + " der Vierfeldertafel"));
                return false;
            }
            if (getipptVergleich(x, 0) < 0 || !getipptGanz(x)) {
                meldung("Das " + feld(r, c) + " der Vierfeldertafel muss eine nicht negative ganze Zahl enthalten.");
                return false;
            }
            const TGerechneteZahl wert = gerechnet(x);
            m[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = std::trunc(wert.wert());
            w[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = wert;
        }
    return true;
}

namespace {

// The values beside a table m of -1.
TTafelWerte leereWerte(const TMatrix& m)
{
    // Takes the shape from m row by row, so that the same index refers to the same cell in both.
    TTafelWerte w(m.size());
    for (std::size_t i = 0; i < m.size(); ++i)
        w[i].assign(m[i].size(), gerechnet(mpq_class(-1)));
    return w;
}

} // namespace

bool TBaumTafel::tryStringGridToPMatrix(TMatrixGitter& g, TMatrix& m) const
{
    m = leereTafel(g);
    TTafelWerte w = leereWerte(m);
    // The completion runs only if reading succeeded, thanks to the short-circuit. m is replaced at
    // the start in any case, so after false it holds a partly filled table.
    return pMatrixEinlesen(g, m, w) && pMatrixVervollstaendigen(g, true, m, w);
}

bool TBaumTafel::tryStringGridToZMatrix(TMatrixGitter& g, TMatrix& m) const
{
    m = leereTafel(g);
    TTafelWerte w = leereWerte(m);
    return zMatrixEinlesen(g, m, w) && zMatrixVervollstaendigen(g, true, m, w);
}

// Counts the cells that are given: 0 counts, the marker -1 does not. Sums and the total in the
// last row and column are included if they are present.
int TBaumTafel::anzEintragungen(const TMatrix& m)
{
    int n = 0;
    for (const TVektorRN& z : m)
        for (long double x : z)
            if (x >= 0)
                ++n;
    return n;
}
