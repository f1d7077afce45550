// Completion and checking of a partly given four- or six-field table, for
// probabilities and for counts: each pass completes at most one entry,
// columns before rows, and writes it into its grid cell at once.

#include "stochastics/baumTafel.h"

#include "stochastics/baumTafelIntern.h"

#include "core/Utils.h"

#include <cmath>
#include <functional>

namespace {

using namespace baumTafelIntern;

constexpr long double genau = 1e-10L;

// A column (spalte) or a row of m seen as one line of entries whose last
// entry is the sum.
struct TLinie {
    TMatrix& m;
    bool spalte;
    int index;

    int laenge() const
    {
        return spalte ? static_cast<int>(m.size()) : static_cast<int>(m[0].size());
    }
    long double& operator[](int k) const
    {
        return spalte ? m[static_cast<std::size_t>(k)][static_cast<std::size_t>(index)]
                      : m[static_cast<std::size_t>(index)][static_cast<std::size_t>(k)];
    }
    // Grid cell of entry k.
    int gitterSpalte(int k) const { return (spalte ? index : k) + 1; }
    int gitterZeile(int k) const { return (spalte ? k : index) + 1; }
};

int anzahlLinien(const TMatrix& m, bool spalte)
{
    return spalte ? static_cast<int>(m[0].size()) : static_cast<int>(m.size());
}

// What a probability table and a count table do differently.
struct TVariante {
    bool wahrscheinlichkeiten;
};

// One pass over the columns or the rows. fehler: 0 none, 1 a sum would
// exceed 1, 2 a part would be negative; position: the 1-based number of
// the line reached.
bool durchgang(TMatrixGitter& g, TMatrix& m, bool spalte, TVariante v, const std::function<void()>& pause,
               int& fehler, int& position)
{
    position = 0;
    bool ergaenzt = false;
    for (int j = 0; j < anzahlLinien(m, spalte) && fehler == 0 && !ergaenzt; ++j) {
        const TLinie l{m, spalte, j};
        const int n = l.laenge();
        long double s = 0;
        int k = 0;
        int fehlt = -1;
        for (int i = 0; i < n; ++i) {
            if (l[i] >= 0)
                s += l[i];
            else {
                ++k;
                fehlt = i;
            }
        }
        if (k == 1) {
            if (fehlt == n - 1) {
                if (!v.wahrscheinlichkeiten || s <= 1 + klein) {
                    l[fehlt] = s;
                    ergaenzt = true;
                } else
                    fehler = 1;
            } else {
                long double d = 2 * l[n - 1] - s;
                if (d < -klein)
                    fehler = 2;
                else {
                    if (v.wahrscheinlichkeiten && std::fabs(d) <= klein)
                        d = 0;
                    l[fehlt] = d;
                    ergaenzt = true;
                }
            }
            if (ergaenzt) {
                g.setCells(l.gitterSpalte(fehlt), l.gitterZeile(fehlt), floatToDezimalStr(l[fehlt]));
                if (pause)
                    pause();
            }
        }
        ++position;
    }
    return ergaenzt;
}

std::string fehlerText(bool spalte, bool wahrscheinlichkeiten, int fehler, int n)
{
    const std::string wo = "Fehler in der " + nr(n) + (spalte ? ". Spalte: " : ". Zeile: ");
    if (!wahrscheinlichkeiten)
        return wo + "Die Summe kann nicht kleiner als ein Einzelwert sein";
    return wo + (fehler == 1 ? "Die Summenwahrscheinlichkeit kann nicht größer als 1 sein"
                             : "Die Summenwahrscheinlichkeit kann nicht kleiner als eine Einzelwahrscheinlichkeit sein");
}

struct TErgebnis {
    bool ergaenzt = false;
    bool fehler = false;
};

// Completes until a repetition finds nothing; an error ends it (reported
// with meldungen).
TErgebnis vervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m, TVariante v,
                            const std::function<void()>& pause)
{
    TErgebnis e;
    if (m.empty() || m[0].empty())
        return e;
    int fehler = 0;
    int position = 0;
    bool gefunden = true;
    while (gefunden) {
        gefunden = false;
        for (bool spalte : {true, false}) {
            if (durchgang(g, m, spalte, v, pause, fehler, position)) {
                gefunden = true;
                e.ergaenzt = true;
            } else if (fehler != 0) {
                if (meldungen)
                    meldung(fehlerText(spalte, v.wahrscheinlichkeiten, fehler, position));
                e.fehler = true;
                return e;
            }
        }
    }
    return e;
}

// The checks of every column or row: the sum of the parts against the sum
// entry.
bool pruefen(TMatrix& m, bool spalte, TVariante v)
{
    const int linien = anzahlLinien(m, spalte);
    const std::string art = spalte ? ". Spalte" : ". Zeile";
    const std::string dieser = spalte ? " bzw. keine Berechnung in dieser Spalte möglich"
                                      : " bzw. keine Berechnung in dieser Zeile möglich";
    for (int j = 0; j < linien; ++j) {
        const TLinie l{m, spalte, j};
        const int n = l.laenge();
        long double s = 0;
        for (int i = 0; i < n - 1; ++i)
            s += l[i];
        const long double summe = l[n - 1];
        const std::string wo = nr(j + 1) + art;
        std::string text;
        if (!v.wahrscheinlichkeiten) {
            if (std::fabs(s) <= klein)
                text = "Die Summe in der " + wo + " darf nicht 0 sein";
            else if (std::fabs(summe - s) > genau)
                text = "Fehler in der " + wo + dieser;
        } else if (std::fabs(s) <= klein)
            text = "Die Summenwahrscheinlichkeit in der " + wo + " darf nicht 0 sein";
        else if (s < 1 && std::fabs(summe - s) > genau)
            text = "Fehler in der " + wo + dieser;
        else if (s >= 1 && j != linien - 1)
            text = "Die Summenwahrscheinlichkeit in der " + wo + " muss kleiner als 1 sein";
        // The total of the sums may pass 1 by the rounding of its parts.
        else if (s > 1 + genau && j == linien - 1)
            text = "Die Summenwahrscheinlichkeit in der " + wo + " muss 1 betragen";
        if (!text.empty()) {
            meldung(text);
            return false;
        }
    }
    return true;
}

bool tafelVervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m, TVariante v,
                            const std::function<void()>& pause)
{
    const TErgebnis e = vervollstaendigen(g, meldungen, m, v, pause);
    if (!meldungen)
        return e.ergaenzt;
    if (e.fehler || m.empty() || m[0].empty())
        return false;
    return pruefen(m, true, v) && pruefen(m, false, v);
}

} // namespace

bool TBaumTafel::pMatrixVervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m) const
{
    std::function<void()> pause;
    if (meldungen)
        pause = [this] { pausieren(); };
    return tafelVervollstaendigen(g, meldungen, m, TVariante{true}, pause);
}

bool TBaumTafel::zMatrixVervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m) const
{
    return tafelVervollstaendigen(g, meldungen, m, TVariante{false}, {});
}
