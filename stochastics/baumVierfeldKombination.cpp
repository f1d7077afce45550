// One or two entries of a 2x2 tree combined with a four-field table: the
// rules that carry the tree entries into the table, each with its
// explanation for the demonstration, and the contradictions they find.

#include "stochastics/baumTafel.h"

#include "core/Utils.h"

namespace {

// The values of the tree entries and table cells: exact where the typed
// cells have exact values, else with the bound of their rounding
// (TTafelWerte). Two values are equal, a value is 0, 1, positive or less
// than another on these values, exactly or within that bound; no fixed
// bound decides, so entries of 10^(-9) or with 25 decimals are judged at
// their own scale.
using W = TGerechneteZahl;

// A missing entry is held as -1, so a typed 0 counts as given. Rules have to ask this before they
// calculate with a cell, because -1 would pass through the arithmetic like any other number.
bool gegeben(const W& x)
{
    return x.wert() >= 0;
}

bool gleichWert(const W& a, const W& b)
{
    return vergleich(a, b) == 0;
}

// False for a missing value (-1) as well as for 0, so one call answers both "given" and "not
// zero".
bool positiv(const W& x)
{
    return vorzeichen(x) > 0;
}

bool kleiner(const W& a, const W& b)
{
    return vergleich(a, b) < 0;
}

bool istNull(const W& x)
{
    return vorzeichen(x) == 0;
}

W zahl(long n)
{
    return gerechnet(mpq_class(n));
}

std::string z(const W& x)
{
    return floatToDezimalStr(x.wert());
}

// The texts of a rule for the event X = A (column 0) and X = A* (column 1).
using TPaar = std::array<const char*, 2>;

} // namespace

// The rules of one run; ok is cleared by the first contradiction.
class TBaumVierfeldRegeln {
public:
    // In the initialiser list m is the parameter, which becomes the member tafel, while w becomes
    // the member m that the rules read. The object holds references, so the grid, the entries and
    // both tables must outlive it.
    TBaumVierfeldRegeln(const TBaumTafel& b, TMatrixGitter& g, const std::vector<W>& t, TMatrix& m,
                        TTafelWerte& w)
        : b(b), g(g), t(t), tafel(m), m(w)
    {
    }

    // The order lets later rules use what earlier ones wrote: first the table is completed from
    // its own cells, then p(A) is carried over or derived from p(B), and last the conditional
    // probabilities are evaluated. A contradiction ends the run with false, but cells written
    // before it stay written.
    bool ausfuehren()
    {
        b.leeren();
        if (b.pMatrixVervollstaendigen(g, false, tafel, m))
            erklaeren({"Zunächst werden in der Matrix Wahrscheinlichkeiten ergänzt."});
        erklaeren({"Die Baumwahrscheinlichkeiten werden ausgewertet und",
                   "die Ergebnisse ggf. in die Vierfeldertafel übertragen."});
        if (positiv(t[0]))
            pAAuswerten();
        if (ok && gegeben(t[1]) && gegeben(t[2]) && gegeben(m[0][2]))
            pAAusPBBerechnen();
        if (ok) {
            // A cell in column A* together with p(B|A*) can yield p(A*), and summenSetzen then
            // writes p(A) too. Column A* therefore goes first in this case; p(B|A) evaluated
            // earlier might find no column sum to work with.
            if ((gegeben(m[0][1]) || gegeben(m[1][1])) && gegeben(t[2])) {
                bedingteAuswerten(1);
                if (ok && gegeben(t[1]))
                    bedingteAuswerten(0);
            } else {
                if (gegeben(t[1]))
                    bedingteAuswerten(0);
                if (ok && gegeben(t[2]))
                    bedingteAuswerten(1);
            }
        }
        return ok;
    }

private:
    const TBaumTafel& b;
    TMatrixGitter& g;
    const std::vector<W>& t;
    // The 80-bit table and the values the rules decide on.
    TMatrix& tafel;
    TTafelWerte& m;
    bool ok = true;

    void erklaeren(std::initializer_list<std::string> zeilen)
    {
        if (!b.demoLaeuft())
            return;
        b.zeilen(zeilen);
        b.pausieren();
    }
    // Does not leave the calling rule: a rule has to return by itself unless this call is its last
    // step.
    void fehler(const std::string& text)
    {
        meldung(text);
        ok = false;
    }
    // Keeps three copies in step: the values the rules decide on, the rounded table and the
    // visible grid. setCells takes the column before the row, both shifted by one against the
    // table, so cell (2,0) goes to column 1, row 3.
    void setzen(int i, int j, const W& x)
    {
        m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = x;
        tafel[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = x.wert();
        g.setCells(j + 1, i + 1, z(x));
    }
    // p(X) and p(X') into the sum row.
    void summenSetzen(int k, const W& pX)
    {
        setzen(2, k, pX);
        setzen(2, 1 - k, zahl(1) - pX);
    }

    // A p(A) already in the table is compared, not overwritten. Otherwise the cells of column A
    // limit it: p(A~B)=0,3 and p(A~B*)=0,2 require exactly 0,5, while p(A~B)=0,3 alone admits p(A)
    // from 0,3 upwards.
    void pAAuswerten()
    {
        const W& pA = t[0];
        if (gegeben(m[2][0])) {
            if (gleichWert(m[2][0], pA))
                erklaeren({"p(A) steht bereits in der Vierfeldtafel"});
            else
                fehler("Widersprüchliche Angaben bzgl. der Wahrscheinlichkeit von A");
            return;
        }
        const W& sb = m[0][0];
        const W& sc = m[1][0];
        if (gegeben(sb) && gegeben(sc)) {
            if (!gleichWert(pA, sb + sc))
                return fehler("Widersprüchliche Angaben bzgl. A: p(A~B)+p(A~B*) muss gleich p(A) sein");
        } else if (gegeben(sb)) {
            if (kleiner(pA, sb))
                return fehler("Widersprüchliche Angaben bzgl. A: p(A~B) kann nicht größer als p(A) sein");
        } else if (gegeben(sc)) {
            if (kleiner(pA, sc))
                return fehler("Widersprüchliche Angaben: p(A~B*) kann nicht größer als p(A) sein");
        }
        summenSetzen(0, pA);
        erklaeren({"p(A)=" + z(pA) + " wird übertragen", "p(A*)=1-p(A)"});
    }

    // Solves p(B)=p(A)*p(B|A)+(1-p(A))*p(B|A*) for p(A). With p(B)=0,5, p(B|A)=0,8 and p(B|A*)=0,3
    // this gives 0,2/0,5=0,4.
    void pAAusPBBerechnen()
    {
        const W& qA = t[1];
        const W& qS = t[2];
        const W& pB = m[0][2];
        // Equal conditional probabilities would make the divisor 0, and p(B) then tells nothing
        // about p(A).
        if (gleichWert(qA, qS))
            return;
        const W x = (pB - qS) / (qA - qS);
        // p(B) is a weighted mean of the two conditional probabilities, so p(A) lies strictly
        // between 0 and 1 exactly when p(B) lies strictly between them. p(B)=0,9 with 0,8 and 0,3
        // gives 0,6/0,5=1,2, and the message names the limits 0,3 and 0,8.
        if (!positiv(x) || !kleiner(x, zahl(1))) {
            const bool aKleiner = kleiner(qA, qS);
            const W& lo = aKleiner ? qA : qS;
            const W& hi = aKleiner ? qS : qA;
            return fehler("Widersprüchliche Angabe bzgl. p(B) - p(B) muss größer als " + z(lo) +
                          " und kleiner als " + z(hi) + " sein");
        }
        summenSetzen(0, x);
        erklaeren({"p(A)=(p(B)-p(B|A*))/(P(B|A)-p(B|A*))=(" + z(pB) + "-" + z(qS) + ")/(" + z(qA) + "-" + z(qS) + ")",
                   "p(A*)=1-p(A)"});
    }

    // X = A for k = 0, X = A* for k = 1.
    void bedingteAuswerten(int k)
    {
        // The order of the cases matters. A positive column sum is used first, then a positive
        // cell; once positiv has failed for a cell, gegeben can only mean that the cell is 0.
        const W& q = t[static_cast<std::size_t>(k) + 1];
        const std::size_t s = static_cast<std::size_t>(k);
        if (istNull(q))
            return bedingteNullAuswerten(k);
        if (positiv(m[2][s]))
            return schnittAusSummeBerechnen(k, q);
        if (positiv(m[0][s]))
            return summeAusSchnittBerechnen(k, q);
        if (gegeben(m[0][s]))
            return fehler(TPaar{"Widersprüchliche Angaben: Wenn p(B|A)>0 ist, dann muss auch p(A~B)>0 sein",
                                "Widersprüchliche Angaben: Wenn p(B|A*)>0 ist, dann muss auch p(A*~B)>0 sein"}[s]);
        if (positiv(m[1][s]))
            return summeAusGegenschnittBerechnen(k, q);
        // A cell p(X~B*) of 0 fits a conditional probability of 1. Nothing can be calculated from
        // it then, so the rule ends without a text.
        if (gegeben(m[1][s])) {
            if (kleiner(q, zahl(1)))
                fehler(TPaar{"Widersprüchliche Angaben: Wenn p(B*|A)>0 ist, dann muss auch p(A~B*)>0 sein",
                             "Widersprüchliche Angaben: Wenn p(B*|A*)>0 ist, dann muss auch p(A*~B*)>0 sein"}[s]);
            return;
        }
        erklaeren({TPaar{"Keine Auswertung von p(B|A) möglich", "Keine Auswertung von p(B|A*) möglich"}[s]});
    }

    // p(B|X)=0 makes the cell p(X~B) 0 even if the column sum is unknown. The column then lies
    // wholly in its other cell: p(A~B*)=0,35 gives p(A)=0,35 and p(A*)=0,65.
    void bedingteNullAuswerten(int k)
    {
        const std::size_t s = static_cast<std::size_t>(k);
        if (gegeben(m[0][s]) && !istNull(m[0][s]))
            return fehler(TPaar{"Widersprüchliche Angabe bzgl. p(A~B) - p(A~B) muss den Wert 0 haben",
                                "Widersprüchliche Angabe bzgl. p(A*~B) - p(A*~B) muss den Wert 0 haben"}[s]);
        setzen(0, k, zahl(0));
        erklaeren({TPaar{"p(A~B)=p(A)*p(B|A)=p(A)*0=0", "p(A*~B)=p(A*)*p(B|A*)=p(A*)*0=0"}[s]});
        if (positiv(m[1][s])) {
            summenSetzen(k, m[1][s]);
            if (k == 0)
                erklaeren({"p(A)=p(A~B*)/p(B*|A)=p(A~B*)/1", "p(A*)=1-p(A)"});
            else
                erklaeren({"p(A*)=p(A*~B*)/p(B*|A*)=p(A*~B*)/1", "p(A)=1-p(A*)"});
        }
    }

    // For p(X)=0,6 and q=0,25 the cell becomes 0,15. A cell already there must equal this product;
    // if just the lower cell is given, both must add up to p(X), here 0,15+0,45.
    void schnittAusSummeBerechnen(int k, const W& q)
    {
        const std::size_t s = static_cast<std::size_t>(k);
        const W pX = m[2][s];
        const W y = q * pX;
        if (!gegeben(m[0][s])) {
            if (gegeben(m[1][s]) && !gleichWert(pX, y + m[1][s]))
                return fehler(TPaar{"Widersprüchliche Angaben bzgl. A, da p(A)*p(B|A)+p(A~B*)≠p(A)",
                                    "Widersprüchliche Angaben bzgl. A, da p(A*)*p(B|A*)+p(A*~B*)≠p(A*)"}[s]);
            setzen(0, k, y);
            erklaeren({TPaar{"p(A~B)=p(A)*p(B|A)=", "p(A*~B)=p(A*)*p(B|A*)="}[s] + z(pX) + "*" + z(q)});
        } else if (!gleichWert(m[0][s], y))
            fehler(TPaar{"Widersprüchliche Angaben: p(A~B) kann nur den Wert p(A)*p(B|A) haben",
                         "Widersprüchliche Angaben: p(A*~B) kann nur den Wert p(A*)*p(B|A*) haben"}[s]);
    }

    void summeAusSchnittBerechnen(int k, const W& q)
    {
        const std::size_t s = static_cast<std::size_t>(k);
        const W sb = m[0][s];
        // The sum sb/q must stay below 1, hence sb<q: 0,12 and 0,3 give 0,4, while 0,3 and 0,3 are
        // refused.
        if (!kleiner(sb, q))
            return fehler(TPaar{"Widersprüchliche Angaben, da p(A~B) kleiner als p(B|A) sein muss",
                                "Widersprüchliche Angaben, da p(A*~B) kleiner als p(B|A*) sein muss"}[s]);
        if (gegeben(m[1][s]))
            return;
        summenSetzen(k, sb / q);
        erklaeren({TPaar{"p(A)=p(A~B)/p(B|A)=", "p(A*)=p(A*~B)/p(B|A*)="}[s] + z(sb) + "/" + z(q),
                   TPaar{"p(A*)=1-p(A)", "p(A)=1-p(A*)"}[s]});
    }

    // Uses p(X~B*)=p(X)*(1-q): a cell of 0,14 with q=0,8 gives 0,14/0,2=0,7. The caller has
    // checked that the cell is positive, so sc<1-q also keeps the divisor above 0. For q=1 that
    // test fails and the last message demands a cell of 0.
    void summeAusGegenschnittBerechnen(int k, const W& q)
    {
        const std::size_t s = static_cast<std::size_t>(k);
        const W sc = m[1][s];
        const W gegen = zahl(1) - q;
        if (kleiner(sc, gegen)) {
            summenSetzen(k, sc / gegen);
            erklaeren({TPaar{"p(A)=p(A~B*)/(1-p(B|A))=", "p(A*)=p(A*~B*)/(1-p(B|A*))="}[s] + z(sc) + "/(1-" +
                           z(q) + ")",
                       TPaar{"p(A*)=1-p(A)", "p(A)=1-p(A*)"}[s]});
        } else if (!gleichWert(q, zahl(1)))
            fehler(TPaar{"Widersprüchliche Angaben, da p(A~B*) kleiner als p(B*|A)=",
                         "Widersprüchliche Angaben, da p(A*~B*) kleiner als p(B*|A*)="}[s] +
                   z(gegen) + " sein muss");
        else
            fehler(TPaar{"Widersprüchliche Angaben, da p(A~B*)=0 sein muss",
                         "Widersprüchliche Angaben, da p(A*~B*)=0 sein muss"}[s]);
    }
};

// m is reset once the tree entries have passed their checks, so after a false result it may hold a
// partly filled table.
bool TBaumTafel::trystringGridsToMatrix(TMatrixGitter& vektorGrid, TMatrixGitter& matrixGrid, TMatrix& m) const
{
    TVektorRN t(3, -1);
    std::vector<W> baumWerte;
    if (!baumVektorEinlesen(vektorGrid, TBaumArt::zweiMalZwei, t, &baumWerte))
        return false;
    int j = 0;
    for (long double x : t)
        if (x >= 0)
            ++j;
    if (j == 3) {
        meldung("Es dürfen höchstens zwei Baumwahrscheinlichkeiten angegeben werden");
        return false;
    }
    if (j == 0) {
        meldung("Es muss mindestens eine Baumwahrscheinlichkeit angegeben werden");
        return false;
    }
    m.assign(3, TVektorRN(3, -1));
    TTafelWerte w(3, std::vector<W>(3, zahl(-1)));
    if (!pMatrixEinlesen(matrixGrid, m, w))
        return false;
    const int l = anzEintragungen(m);
    // The count l includes the given sum 1, so one tree entry goes with l=3 and two with l=2.
    // Either way three values are chosen freely, as many as fix four cells that add up to 1.
    if (j == 1 && l != 3) {
        meldung("Es müssen in der Vierfeldertafel genau zwei Wahrscheinlichkeiten zusätzlich zur vorgegebenen "
                "Summenwahrscheinlichkeit 1 eingegeben werden");
        return false;
    }
    if (j == 2 && l != 2) {
        meldung("Es muss in der Vierfeldertafel genau eine Wahrscheinlichkeit zusätzlich zur vorgegebenen "
                "Summenwahrscheinlichkeit 1 eingegeben werden");
        return false;
    }
    if (!TBaumVierfeldRegeln(*this, matrixGrid, baumWerte, m, w).ausfuehren())
        return false;
    if (demoLaeuft()) {
        leeren();
        zeilen({"Die Vierfeldtafel wird nun vervollständigt"});
        pausieren();
    }
    return pMatrixVervollstaendigen(matrixGrid, true, m, w);
}
