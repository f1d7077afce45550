// One or two entries of a 2x2 tree combined with a four-field table: the
// rules that carry the tree entries into the table, each with its
// explanation for the demonstration, and the contradictions they find.

#include "stochastics/baumTafel.h"

#include "stochastics/baumTafelIntern.h"

#include "core/Utils.h"

#include <cmath>

namespace {

using namespace baumTafelIntern;

bool gegeben(long double x)
{
    return x >= 0;
}

bool gleichWert(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-10L;
}

bool positiv(long double x)
{
    return x > klein;
}

bool kleiner(long double a, long double b)
{
    return a < b - klein;
}

std::string z(long double x)
{
    return floatToDezimalStr(x);
}

// The texts of a rule for the event X = A (column 0) and X = A* (column 1).
using TPaar = std::array<const char*, 2>;

} // namespace

// The rules of one run; ok is cleared by the first contradiction.
class TBaumVierfeldRegeln {
public:
    TBaumVierfeldRegeln(const TBaumTafel& b, TMatrixGitter& g, const TVektorRN& t, TMatrix& m)
        : b(b), g(g), t(t), m(m)
    {
    }

    bool ausfuehren()
    {
        b.leeren();
        if (b.pMatrixVervollstaendigen(g, false, m))
            erklaeren({"Zunächst werden in der Matrix Wahrscheinlichkeiten ergänzt."});
        erklaeren({"Die Baumwahrscheinlichkeiten werden ausgewertet und",
                   "die Ergebnisse ggf. in die Vierfeldertafel übertragen."});
        if (positiv(t[0]))
            pAAuswerten();
        if (ok && gegeben(t[1]) && gegeben(t[2]) && gegeben(m[0][2]))
            pAAusPBBerechnen();
        if (ok) {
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
    const TVektorRN& t;
    TMatrix& m;
    bool ok = true;

    void erklaeren(std::initializer_list<std::string> zeilen)
    {
        if (!b.demoLaeuft())
            return;
        b.zeilen(zeilen);
        b.pausieren();
    }
    void fehler(const std::string& text)
    {
        meldung(text);
        ok = false;
    }
    void setzen(int i, int j, long double x)
    {
        m[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = x;
        g.setCells(j + 1, i + 1, z(x));
    }
    // p(X) and p(X') into the sum row.
    void summenSetzen(int k, long double pX)
    {
        setzen(2, k, pX);
        setzen(2, 1 - k, 1 - pX);
    }

    void pAAuswerten()
    {
        const long double pA = t[0];
        if (gegeben(m[2][0])) {
            if (gleichWert(m[2][0], pA))
                erklaeren({"p(A) steht bereits in der Vierfeldtafel"});
            else
                fehler("Widersprüchliche Angaben bzgl. der Wahrscheinlichkeit von A");
            return;
        }
        const long double sb = m[0][0];
        const long double sc = m[1][0];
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

    void pAAusPBBerechnen()
    {
        const long double qA = t[1];
        const long double qS = t[2];
        const long double pB = m[0][2];
        if (gleichWert(qA, qS))
            return;
        const long double x = (pB - qS) / (qA - qS);
        if (x <= 0 || x >= 1) {
            const long double lo = qS >= qA ? qA : qS;
            const long double hi = qS >= qA ? qS : qA;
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
        const long double q = t[static_cast<std::size_t>(k) + 1];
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
        if (gegeben(m[1][s])) {
            if (kleiner(q, 1))
                fehler(TPaar{"Widersprüchliche Angaben: Wenn p(B*|A)>0 ist, dann muss auch p(A~B*)>0 sein",
                             "Widersprüchliche Angaben: Wenn p(B*|A*)>0 ist, dann muss auch p(A*~B*)>0 sein"}[s]);
            return;
        }
        erklaeren({TPaar{"Keine Auswertung von p(B|A) möglich", "Keine Auswertung von p(B|A*) möglich"}[s]});
    }

    void bedingteNullAuswerten(int k)
    {
        const std::size_t s = static_cast<std::size_t>(k);
        if (gegeben(m[0][s]) && !istNull(m[0][s]))
            return fehler(TPaar{"Widersprüchliche Angabe bzgl. p(A~B) - p(A~B) muss den Wert 0 haben",
                                "Widersprüchliche Angabe bzgl. p(A*~B) - p(A*~B) muss den Wert 0 haben"}[s]);
        setzen(0, k, 0);
        erklaeren({TPaar{"p(A~B)=p(A)*p(B|A)=p(A)*0=0", "p(A*~B)=p(A*)*p(B|A*)=p(A*)*0=0"}[s]});
        if (positiv(m[1][s])) {
            summenSetzen(k, m[1][s]);
            if (k == 0)
                erklaeren({"p(A)=p(A~B*)/p(B*|A)=p(A~B*)/1", "p(A*)=1-p(A)"});
            else
                erklaeren({"p(A*)=p(A*~B*)/p(B*|A*)=p(A*~B*)/1", "p(A)=1-p(A*)"});
        }
    }

    void schnittAusSummeBerechnen(int k, long double q)
    {
        const std::size_t s = static_cast<std::size_t>(k);
        const long double pX = m[2][s];
        const long double y = q * pX;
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

    void summeAusSchnittBerechnen(int k, long double q)
    {
        const std::size_t s = static_cast<std::size_t>(k);
        const long double sb = m[0][s];
        if (!kleiner(sb, q))
            return fehler(TPaar{"Widersprüchliche Angaben, da p(A~B) kleiner als p(B|A) sein muss",
                                "Widersprüchliche Angaben, da p(A*~B) kleiner als p(B|A*) sein muss"}[s]);
        if (gegeben(m[1][s]))
            return;
        summenSetzen(k, sb / q);
        erklaeren({TPaar{"p(A)=p(A~B)/p(B|A)=", "p(A*)=p(A*~B)/p(B|A*)="}[s] + z(sb) + "/" + z(q),
                   TPaar{"p(A*)=1-p(A)", "p(A)=1-p(A*)"}[s]});
    }

    void summeAusGegenschnittBerechnen(int k, long double q)
    {
        const std::size_t s = static_cast<std::size_t>(k);
        const long double sc = m[1][s];
        if (kleiner(sc, 1 - q)) {
            summenSetzen(k, sc / (1 - q));
            erklaeren({TPaar{"p(A)=p(A~B*)/(1-p(B|A))=", "p(A*)=p(A*~B*)/(1-p(B|A*))="}[s] + z(sc) + "/(1-" +
                           z(q) + ")",
                       TPaar{"p(A*)=1-p(A)", "p(A)=1-p(A*)"}[s]});
        } else if (!istEins(q))
            fehler(TPaar{"Widersprüchliche Angaben, da p(A~B*) kleiner als p(B*|A)=",
                         "Widersprüchliche Angaben, da p(A*~B*) kleiner als p(B*|A*)="}[s] +
                   z(1 - q) + " sein muss");
        else
            fehler(TPaar{"Widersprüchliche Angaben, da p(A~B*)=0 sein muss",
                         "Widersprüchliche Angaben, da p(A*~B*)=0 sein muss"}[s]);
    }
};

bool TBaumTafel::trystringGridsToMatrix(TMatrixGitter& vektorGrid, TMatrixGitter& matrixGrid, TMatrix& m) const
{
    TVektorRN t(3, -1);
    if (!baumVektorEinlesen(vektorGrid, TBaumArt::zweiMalZwei, t))
        return false;
    int j = 0;
    for (long double x : t)
        if (gegeben(x))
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
    if (!pMatrixEinlesen(matrixGrid, m))
        return false;
    const int l = anzEintragungen(m);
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
    if (!TBaumVierfeldRegeln(*this, matrixGrid, t, m).ausfuehren())
        return false;
    if (demoLaeuft()) {
        leeren();
        zeilen({"Die Vierfeldtafel wird nun vervollständigt"});
        pausieren();
    }
    return pMatrixVervollstaendigen(matrixGrid, true, m);
}
