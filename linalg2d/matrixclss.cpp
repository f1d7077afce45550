// TMatrizenRechnung: elementary operations, conversions, text forms and the
// demonstration wait.

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/Utils.h"
#include "core/nullRegel.h"
#include "linalg2d/exakteMatrix.h"
#include "platform/services.h"

// Null until it is assigned, so it must be set before anything is called through it.
TMatrizenRechnung* matrizenRechnungGlobal = nullptr;

namespace {

// A negative i would wrap to a huge index, so callers clamp it first or rely on a valid argument.
std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

int anzahl(const auto& feld)
{
    return static_cast<int>(feld.size());
}

}  // namespace

// ---------------------------------------------------------------------------
// Text arrays of the product demonstrations

std::string& TStringArray::operator[](int zeile)
{
    // Rows count from 1, so zeile 3 is texte[2]. An index outside 1 to 9 gets the spare string,
    // emptied first so that text from an earlier stray write cannot be read back; whatever is
    // written there is lost at the next such access.
    if (zeile < 1 || zeile > 9) {
        ausserhalb.clear();
        return ausserhalb;
    }
    return texte[idx(zeile - 1)];
}

const std::string& TStringArray::operator[](int zeile) const
{
    // A const object cannot empty its spare string, so stray reads share one constant empty
    // string.
    static const std::string leer;
    return zeile < 1 || zeile > 9 ? leer : texte[idx(zeile - 1)];
}

void TStringArray::loeschen()
{
    for (std::string& t : texte)
        t.clear();
}

std::string& TStringMatrix::operator()(int spalte, int zeile)
{
    // The column comes first and both indices count from 1: (2, 5) is texte[1][4].
    if (spalte < 1 || spalte > 9 || zeile < 1 || zeile > 9) {
        ausserhalb.clear();
        return ausserhalb;
    }
    return texte[idx(spalte - 1)][idx(zeile - 1)];
}

const std::string& TStringMatrix::operator()(int spalte, int zeile) const
{
    static const std::string leer;
    if (spalte < 1 || spalte > 9 || zeile < 1 || zeile > 9)
        return leer;
    return texte[idx(spalte - 1)][idx(zeile - 1)];
}

void TStringMatrix::loeschen()
{
    for (auto& s : texte)
        for (std::string& t : s)
            t.clear();
}

// ---------------------------------------------------------------------------
// Demonstration wait

void TMatrizenRechnung::warteAufWeiter()
{
    // The wait ends on a continue signal or when the demonstration is switched off. The signal is
    // cleared afterwards, so one signal releases one step and the next call waits for a new one.
    dienste().warten([this] { return weiter || !demo; });
    weiter = false;
}

// ---------------------------------------------------------------------------
// Elementary operations

TVektorRN TMatrizenRechnung::erzeugeNullVektor(int dimension) const
{
    // A negative dimension gives an empty vector; unclamped, idx would turn it into an enormous
    // size.
    return TVektorRN(idx(dimension < 0 ? 0 : dimension), 0.0L);
}

bool TMatrizenRechnung::istNullVektor(const TVektorRN& v) const
{
    // A component with its exact value is zero exactly when that value is
    // (a typed 1E-20 is no zero). Another is judged against nothing but
    // itself, so it is zero when it is 0: a probability of sqrt(2)*10^(-17)
    // is a transition, at every scale of the data.
    const std::vector<std::optional<mpq_class>> q = exakteMatrix::werte(v);
    // A NaN without an exact value is unequal to 0, so its vector is no null vector. A vector
    // without components is one.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (q[i] ? sgn(*q[i]) != 0 : v[i] != 0)
            return false;
    return true;
}

// The length of v1 sets the number of terms, so v2 must have at least as many components. Products
// and sum are rounded at each step; exact values are not used here.
long double TMatrizenRechnung::skalarProdukt(const TVektorRN& v1, const TVektorRN& v2) const
{
    long double summe = 0;
    for (std::size_t i = 0; i < v1.size(); ++i)
        summe += v1[i] * v2[i];
    return summe;
}

// Takes the number from the overload above and writes the working into s: (2; -1) and (3; 4) give
// "(2; -1)*(3; 4)=2*3+(-1)*4=2".
long double TMatrizenRechnung::skalarProdukt(const TVektorRN& v1, const TVektorRN& v2,
                                             std::string& s) const
{
    const long double summe = skalarProdukt(v1, v2);
    // The products are joined by a plain "+", so a negative factor needs brackets to stay readable
    // after a sign.
    auto faktor = [](long double x) {
        const std::string t = floatToDezimalStr(x);
        return x < 0 ? "(" + t + ")" : t;
    };
    s = vektorRnToStr(v1) + "*" + vektorRnToStr(v2) + "=";
    for (std::size_t i = 0; i < v1.size(); ++i) {
        if (i > 0)
            s += "+";
        s += faktor(v1[i]) + "*" + faktor(v2[i]);
    }
    s += "=" + floatToDezimalStr(summe);
    return summe;
}

TVektorRN TMatrizenRechnung::skalarMultiplikation(long double r, const TVektorRN& v) const
{
    TVektorRN e(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        e[i] = r * v[i];
    return e;
}

TMatrix TMatrizenRechnung::skalarMultiplikation(long double r, const TMatrix& m) const
{
    TMatrix e;
    e.reserve(m.size());
    for (const TVektorRN& zeile : m)
        e.push_back(skalarMultiplikation(r, zeile));
    return e;
}

namespace {

// v1 + vorzeichen * v2; a component whose summands both have exact values
// is computed exactly and rounded once.
TVektorRN summe(const TVektorRN& v1, const TVektorRN& v2, int vorzeichen)
{
    TVektorRN e(v1.size());
    // q starts as the exact values of v1 and is turned in place into those of the result. With
    // 1/10 and 1/5 it becomes 3/10, and e[i] is rounded from that instead of from two numbers
    // already rounded.
    std::vector<std::optional<mpq_class>> q = exakteMatrix::werte(v1);
    const std::vector<std::optional<mpq_class>> q2 = exakteMatrix::werte(v2);
    for (std::size_t i = 0; i < v1.size(); ++i) {
        if (q[i] && i < q2.size() && q2[i]) {
            *q[i] += vorzeichen * *q2[i];
            e[i] = gerundet(*q[i]);
        } else {
            // The exact value of v1[i] must go: left in place it would be attached to a sum it
            // does not describe.
            q[i].reset();
            e[i] = vorzeichen > 0 ? v1[i] + v2[i] : v1[i] - v2[i];
        }
    }
    exakteMatrix::anhaengen(e, std::move(q));
    return e;
}

}  // namespace

TVektorRN TMatrizenRechnung::vektorSumme(const TVektorRN& v1, const TVektorRN& v2) const
{
    return summe(v1, v2, 1);
}

TVektorRN TMatrizenRechnung::vektorDifferenz(const TVektorRN& v1, const TVektorRN& v2) const
{
    return summe(v1, v2, -1);
}

TMatrix TMatrizenRechnung::einheitsMatrix(int dim) const
{
    const std::size_t n = idx(dim < 0 ? 0 : dim);
    TMatrix e(n, TVektorRN(n, 0.0L));
    for (std::size_t i = 0; i < n; ++i) {
        e[i][i] = 1;
        // Its elements are exact by construction.
        std::vector<std::optional<mpq_class>> q(n, mpq_class(0));
        q[i] = mpq_class(1);
        exakteMatrix::anhaengen(e[i], std::move(q));
    }
    return e;
}

TMatrix TMatrizenRechnung::matrixSumme(const TMatrix& m1, const TMatrix& m2) const
{
    // Sizes that do not fit give an empty matrix. Only the first rows are compared, so all rows of
    // a matrix must have equal length.
    if (m1.size() != m2.size() || (!m1.empty() && m1[0].size() != m2[0].size()))
        return {};
    TMatrix e(m1.size());
    for (std::size_t i = 0; i < m1.size(); ++i)
        e[i] = vektorSumme(m1[i], m2[i]);
    return e;
}

TMatrix TMatrizenRechnung::matrixDifferenz(const TMatrix& m1, const TMatrix& m2) const
{
    if (m1.size() != m2.size() || (!m1.empty() && m1[0].size() != m2[0].size()))
        return {};
    TMatrix e(m1.size());
    for (std::size_t i = 0; i < m1.size(); ++i)
        e[i] = vektorDifferenz(m1[i], m2[i]);
    return e;
}

TMatrix TMatrizenRechnung::zeileErsetzen(const TMatrix& m, const TVektorRN& v, int nummer) const
{
    TMatrix e = m;
    // nummer counts from 0 and is not checked.
    e[idx(nummer)] = v;
    return e;
}

TMatrix TMatrizenRechnung::spalteErsetzen(const TMatrix& m, const TVektorRN& v, int col) const
{
    TMatrix e = m;
    for (std::size_t i = 0; i < e.size(); ++i) {
        // Exact values belong to the row by position, so overwriting an element alone would leave
        // the old exact value beside the new number. Both are replaced, the exact one by that of
        // v[i] or by none.
        auto q = exakteMatrix::werte(e[i]);
        e[i][idx(col)] = v[i];
        q[idx(col)] = exakteMatrix::wert(v, i);
        exakteMatrix::anhaengen(e[i], std::move(q));
    }
    return e;
}

TMatrix TMatrizenRechnung::zeileEntfernen(const TMatrix& m, int nummer) const
{
    TMatrix e = m;
    e.erase(e.begin() + nummer);
    return e;
}

TMatrix TMatrizenRechnung::spalteEntfernen(const TMatrix& m, int nummer) const
{
    TMatrix e = m;
    for (TVektorRN& zeile : e) {
        // The exact values are read while they still match the row, then lose the same position,
        // so that one entry per remaining element is attached again. The other column operations
        // follow the same order.
        auto q = exakteMatrix::werte(zeile);
        q.erase(q.begin() + nummer);
        zeile.erase(zeile.begin() + nummer);
        exakteMatrix::anhaengen(zeile, std::move(q));
    }
    return e;
}

TMatrix TMatrizenRechnung::zeilenEntfernen(const TMatrix& m, const TIndexMenge& nummern) const
{
    TMatrix e = m;
    // The set counts rows from 1, unlike zeileEntfernen. Going from the last row to the first
    // keeps the numbers of rows still to be tested valid: for {1, 3} of four rows, index 2 goes
    // first, then index 0, leaving the second and fourth. Rows numbered 256 or higher are not
    // looked up and stay.
    for (int k = anzahl(e); k >= 1; --k)
        if (k < 256 && nummern.test(idx(k)))
            e.erase(e.begin() + (k - 1));
    return e;
}

TMatrix TMatrizenRechnung::spaltenEntfernen(const TMatrix& m, const TIndexMenge& nummern) const
{
    TMatrix e = m;
    // The width is taken from the first row before anything is erased, so the other rows must be
    // as long. Removing every column leaves empty rows, not a matrix without rows.
    const int spalten = e.empty() ? 0 : anzahl(e[0]);
    for (int k = spalten; k >= 1; --k)
        if (k < 256 && nummern.test(idx(k)))
            for (TVektorRN& zeile : e) {
                auto q = exakteMatrix::werte(zeile);
                q.erase(q.begin() + (k - 1));
                zeile.erase(zeile.begin() + (k - 1));
                exakteMatrix::anhaengen(zeile, std::move(q));
            }
    return e;
}

TMatrix TMatrizenRechnung::spalteEinfuegen(const TMatrix& m, const TVektorRN& v, int nummer) const
{
    // A matrix without rows has no width to insert into, so v itself becomes the single column and
    // nummer is ignored. transPonierteMatrix starts this way.
    if (m.empty()) {
        TMatrix e(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            e[i] = {v[i]};
            exakteMatrix::anhaengen(e[i], {exakteMatrix::wert(v, i)});
        }
        return e;
    }
    TMatrix e = m;
    for (std::size_t i = 0; i < e.size(); ++i) {
        auto q = exakteMatrix::werte(e[i]);
        // The new column lands before index nummer; the column count as nummer appends it. v needs
        // a component for each row.
        q.insert(q.begin() + nummer, exakteMatrix::wert(v, i));
        e[i].insert(e[i].begin() + nummer, v[i]);
        exakteMatrix::anhaengen(e[i], std::move(q));
    }
    return e;
}

TMatrix TMatrizenRechnung::streichungsMatrix(const TMatrix& m, int i, int j) const
{
    // Both indices count from 0. Removing the row leaves column numbers unchanged, so j still
    // means the column of m.
    return spalteEntfernen(zeileEntfernen(m, i), j);
}

TMatrix TMatrizenRechnung::spaltenBereich(const TMatrix& m, int von, int bis) const
{
    TMatrix e(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        const auto q = exakteMatrix::werte(m[i]);
        // bis is included, hence the + 1 for the end iterator: von 1 and bis 2 give two columns.
        // The exact values are cut from the same range, and both bounds must lie within the row.
        e[i].assign(m[i].begin() + von, m[i].begin() + bis + 1);
        exakteMatrix::anhaengen(e[i], {q.begin() + von, q.begin() + bis + 1});
    }
    return e;
}

TMatrix TMatrizenRechnung::minusEinheitsMatrix(const TMatrix& m) const
{
    TMatrix e = m;
    for (std::size_t i = 0; i < e.size(); ++i) {
        // Only the diagonal element changes, but the whole list is attached again so the rest of
        // the row keeps its exact values. An exact 1/10 becomes -9/10. Row i must have at least i
        // + 1 elements.
        auto q = exakteMatrix::werte(e[i]);
        // m - E is exact where m is: the element is rounded once from it.
        if (q[i]) {
            *q[i] -= 1;
            e[i][i] = gerundet(*q[i]);
        } else {
            e[i][i] -= 1;
        }
        exakteMatrix::anhaengen(e[i], std::move(q));
    }
    return e;
}

TVektorRN TMatrizenRechnung::matrixZeileToVektor(const TMatrix& m, int zeile) const
{
    return m[idx(zeile)];
}

TVektorRN TMatrizenRechnung::matrixSpalteToVektor(const TMatrix& m, int sp) const
{
    TVektorRN e(m.size());
    std::vector<std::optional<mpq_class>> q(m.size());
    // The exact values are stored by row, so those of a column have to be gathered one at a time.
    for (std::size_t i = 0; i < m.size(); ++i) {
        e[i] = m[i][idx(sp)];
        q[i] = exakteMatrix::wert(m[i], idx(sp));
    }
    exakteMatrix::anhaengen(e, std::move(q));
    return e;
}

void TMatrizenRechnung::tauscheZeile(TMatrix& m, int z1, int z2) const
{
    std::swap(m[idx(z1)], m[idx(z2)]);
}

void TMatrizenRechnung::tauscheSpalte(TMatrix& m, int s1, int s2) const
{
    for (TVektorRN& zeile : m) {
        // Swapping the numbers alone would leave each beside the other's exact value, and zero
        // tests such as istNullVektor trust the exact value first.
        auto q = exakteMatrix::werte(zeile);
        std::swap(q[idx(s1)], q[idx(s2)]);
        std::swap(zeile[idx(s1)], zeile[idx(s2)]);
        exakteMatrix::anhaengen(zeile, std::move(q));
    }
}

TMatrix TMatrizenRechnung::kopie(const TMatrix& m) const
{
    return m;
}

TVektorRN TMatrizenRechnung::kopie(const TVektorRN& v) const
{
    return v;
}

TMatrix TMatrizenRechnung::transPonierteMatrix(const TMatrix& m) const
{
    // Each row of m is appended as a column. For {1, 2, 3} and {4, 5, 6} the first pass gives
    // three rows of one element, the second {1, 4}, {2, 5}, {3, 6}. The rows must have equal
    // length; exact values travel along through spalteEinfuegen.
    TMatrix e;
    for (std::size_t i = 0; i < m.size(); ++i)
        e = spalteEinfuegen(e, m[i], static_cast<int>(i));
    return e;
}

int TMatrizenRechnung::anzahlNullZeilen(const TMatrix& m) const
{
    int n = 0;
    for (const TVektorRN& zeile : m)
        if (istNullVektor(zeile))
            ++n;
    return n;
}

namespace {

// Element (i, j) of the typed matrix m is zero: exactly when it has its
// exact value, else within the rounding of its size against the largest
// element of m (core/nullRegel.h), at every scale.
bool elementNull(const TMatrix& m, std::size_t i, std::size_t j)
{
    if (const std::optional<mpq_class> q = exakteMatrix::wert(m[i], j))
        return sgn(*q) == 0;
    // The largest magnitude is searched afresh for each inexact element, so a test over many of
    // them scans the matrix as many times. A NaN never becomes the largest, because std::max keeps
    // its first argument when the comparison fails.
    long double groesste = 0;
    for (const TVektorRN& zeile : m)
        for (long double x : zeile)
            groesste = std::max(groesste, std::fabs(x));
    return nullRegel::istNull(m[i][j], groesste, 2);
}

// The test for emptiness must come first, since m[0] needs a row. A matrix without rows is not
// square, so the three tests below answer false for it.
bool quadratisch(const TMatrix& m)
{
    return !m.empty() && m.size() == m[0].size();
}

}  // namespace

bool TMatrizenRechnung::istObereDreiecksMatrix(const TMatrix& m) const
{
    if (!quadratisch(m))
        return false;
    // Only elements below the diagonal are tested; the diagonal itself may hold zeros, and a 1x1
    // matrix always passes.
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (!elementNull(m, i, j))
                return false;
    return true;
}

bool TMatrizenRechnung::istUntereDreiecksMatrix(const TMatrix& m) const
{
    if (!quadratisch(m))
        return false;
    // The mirror image: j starts right of the diagonal. A diagonal matrix passes both tests.
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = i + 1; j < m.size(); ++j)
            if (!elementNull(m, i, j))
                return false;
    return true;
}

bool TMatrizenRechnung::hauptdiagonaleNull(const TMatrix& m) const
{
    if (!quadratisch(m))
        return false;
    // One non-zero diagonal element is enough for false; elements off the diagonal play no part.
    for (std::size_t i = 0; i < m.size(); ++i)
        if (!elementNull(m, i, i))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Conversions

TVektorRN TMatrizenRechnung::vektorR2ToVektorRN(const TVektorR2& v) const
{
    return {v.x, v.y};
}

TVektorRN TMatrizenRechnung::vektorR3ToVektorRN(const TVektorR3& v) const
{
    return {v.x, v.y, v.z};
}

TVektorR2 TMatrizenRechnung::vektorRNToVektorR2(const TVektorRN& v) const
{
    // v must have at least two components; any further ones are dropped.
    return {v[0], v[1]};
}

TVektorR3 TMatrizenRechnung::vektorRNToVektorR3(const TVektorRN& v) const
{
    TVektorR3 e;
    if (v.empty())
        return e;
    e.x = v[0];
    // y and z are filled only for lengths that match a plane or space vector. With one component,
    // or more than three, x alone is taken and the others keep their initial values.
    if (v.size() == 2 || v.size() == 3)
        e.y = v[1];
    if (v.size() == 3)
        e.z = v[2];
    return e;
}

TMatrix TMatrizenRechnung::vektorenR2ToMatrix(const TVektorR2& v1, const TVektorR2& v2) const
{
    // The vectors become the columns: (1; 2) and (3; 4) give the rows {1, 3} and {2, 4}, so the
    // matrix times (r; s) is r*v1 + s*v2.
    return {{v1.x, v2.x}, {v1.y, v2.y}};
}

TMatrix TMatrizenRechnung::vektorenR3ToMatrix(const TVektorR3& v1, const TVektorR3& v2,
                                              const TVektorR3& v3) const
{
    return {{v1.x, v2.x, v3.x}, {v1.y, v2.y, v3.y}, {v1.z, v2.z, v3.z}};
}

// ---------------------------------------------------------------------------
// Text forms

std::string TMatrizenRechnung::vektorRnToStr(const TVektorRN& v, int nachKomma) const
{
    std::string s = "(";
    for (std::size_t i = 0; i < v.size(); ++i) {
        s += floatToStrGerundet(nachKomma, v[i]);
        // The last component is followed by the closing bracket instead of a separator.
        s += i + 1 < v.size() ? ";  " : ")";
    }
    return s;
}

std::string TMatrizenRechnung::vektorRnToStr(const TVektorRN& v) const
{
    std::string s = "(";
    for (std::size_t i = 0; i < v.size(); ++i) {
        s += floatToDezimalStr(v[i]);
        s += i + 1 < v.size() ? "; " : ")";
    }
    return s;
}
