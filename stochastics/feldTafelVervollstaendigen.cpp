// Completion and checking of a partly given four- or six-field table, for
// probabilities and for counts: each pass completes at most one entry,
// columns before rows, and writes it into its grid cell at once.

#include "stochastics/baumTafel.h"

#include "stochastics/baumTafelIntern.h"

#include "core/Utils.h"

#include <functional>

namespace {

using baumTafelIntern::nr;

// A column (spalte) or a row of the table seen as one line of entries
// whose last entry is the sum. m holds the 80-bit values (-1 for an entry
// not given), w the values the verdicts are decided on: exact where the
// typed cells are, else with the bound of their rounding.
struct TLinie {
    TMatrix& m;
    TTafelWerte& w;
    bool spalte;
    int index;

    int laenge() const
    {
        return spalte ? static_cast<int>(m.size()) : static_cast<int>(m[0].size());
    }
    std::size_t zeile(int k) const { return static_cast<std::size_t>(spalte ? k : index); }
    std::size_t spalteVon(int k) const { return static_cast<std::size_t>(spalte ? index : k); }
    bool gegeben(int k) const { return m[zeile(k)][spalteVon(k)] >= 0; }
    const TGerechneteZahl& operator[](int k) const { return w[zeile(k)][spalteVon(k)]; }
    void setzen(int k, const TGerechneteZahl& x) const
    {
        w[zeile(k)][spalteVon(k)] = x;
        m[zeile(k)][spalteVon(k)] = x.wert();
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
bool durchgang(TMatrixGitter& g, TMatrix& m, TTafelWerte& w, bool spalte, TVariante v,
               const std::function<void()>& pause, int& fehler, int& position)
{
    position = 0;
    bool ergaenzt = false;
    const TGerechneteZahl eins = gerechnet(mpq_class(1));
    for (int j = 0; j < anzahlLinien(m, spalte) && fehler == 0 && !ergaenzt; ++j) {
        const TLinie l{m, w, spalte, j};
        const int n = l.laenge();
        // The given parts and, if given, the sum.
        TGerechneteZahl teile = gerechnet(mpq_class(0));
        int k = 0;
        int fehlt = -1;
        for (int i = 0; i < n - 1; ++i) {
            if (l.gegeben(i))
                teile = teile + l[i];
            else {
                ++k;
                fehlt = i;
            }
        }
        if (!l.gegeben(n - 1)) {
            ++k;
            fehlt = n - 1;
        }
        if (k == 1) {
            if (fehlt == n - 1) {
                if (!v.wahrscheinlichkeiten || vergleich(teile, eins) <= 0) {
                    l.setzen(fehlt, teile);
                    ergaenzt = true;
                } else
                    fehler = 1;
            } else {
                TGerechneteZahl d = l[n - 1] - teile;
                const int vz = vorzeichen(d);
                if (vz < 0)
                    fehler = 2;
                else {
                    // A part that is 0 within the rounding of terms is
                    // written as 0.
                    if (vz == 0)
                        d = gerechnet(mpq_class(0));
                    l.setzen(fehlt, d);
                    ergaenzt = true;
                }
            }
            if (ergaenzt) {
                g.setCells(l.gitterSpalte(fehlt), l.gitterZeile(fehlt), floatToDezimalStr(l[fehlt].wert()));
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
TErgebnis vervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m, TTafelWerte& w, TVariante v,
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
            if (durchgang(g, m, w, spalte, v, pause, fehler, position)) {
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
// entry. A part not given counts as -1 (its exact value in w), so that a
// line left incomplete fails.
bool pruefen(TMatrix& m, TTafelWerte& w, bool spalte, TVariante v)
{
    const int linien = anzahlLinien(m, spalte);
    const std::string art = spalte ? ". Spalte" : ". Zeile";
    const std::string dieser = spalte ? " bzw. keine Berechnung in dieser Spalte möglich"
                                      : " bzw. keine Berechnung in dieser Zeile möglich";
    const TGerechneteZahl eins = gerechnet(mpq_class(1));
    for (int j = 0; j < linien; ++j) {
        const TLinie l{m, w, spalte, j};
        const int n = l.laenge();
        TGerechneteZahl s = gerechnet(mpq_class(0));
        for (int i = 0; i < n - 1; ++i)
            s = s + l[i];
        const TGerechneteZahl& summe = l[n - 1];
        const std::string wo = nr(j + 1) + art;
        std::string text;
        if (!v.wahrscheinlichkeiten) {
            if (vorzeichen(s) == 0)
                text = "Die Summe in der " + wo + " darf nicht 0 sein";
            else if (vergleich(summe, s) != 0)
                text = "Fehler in der " + wo + dieser;
        } else {
            // Typed cells are decided on their exact values: a column of
            // 0,3 and 0,7 adds up to 1, one short of 1 by 10^(-20) does not.
            const int gegenEins = vergleich(s, eins);
            if (wahrscheinlichkeitNull(s))
                text = "Die Summenwahrscheinlichkeit in der " + wo + " darf nicht 0 sein";
            else if (gegenEins < 0 && vergleich(summe, s) != 0)
                text = "Fehler in der " + wo + dieser;
            // A sum whose 80-bit value is 0 or 1 is refused with the sums
            // of 0 and 1 (wahrscheinlichkeitNull, mindestensEins): the
            // trees drawn from the table divide by p(A), 1 - p(A), p(B)
            // and 1 - p(B).
            else if (mindestensEins(s) && j != linien - 1)
                text = "Die Summenwahrscheinlichkeit in der " + wo + " muss kleiner als 1 sein";
            else if (gegenEins > 0 && j == linien - 1)
                text = "Die Summenwahrscheinlichkeit in der " + wo + " muss 1 betragen";
        }
        if (!text.empty()) {
            meldung(text);
            return false;
        }
    }
    return true;
}

bool tafelVervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m, TTafelWerte& w, TVariante v,
                            const std::function<void()>& pause)
{
    const TErgebnis e = vervollstaendigen(g, meldungen, m, w, v, pause);
    if (!meldungen)
        return e.ergaenzt;
    if (e.fehler || m.empty() || m[0].empty())
        return false;
    return pruefen(m, w, true, v) && pruefen(m, w, false, v);
}

} // namespace

bool TBaumTafel::pMatrixVervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m, TTafelWerte& w) const
{
    std::function<void()> pause;
    if (meldungen)
        pause = [this] { pausieren(); };
    return tafelVervollstaendigen(g, meldungen, m, w, TVariante{true}, pause);
}

bool TBaumTafel::zMatrixVervollstaendigen(TMatrixGitter& g, bool meldungen, TMatrix& m, TTafelWerte& w) const
{
    return tafelVervollstaendigen(g, meldungen, m, w, TVariante{false}, {});
}
