// The Bayes supplier task of the statistics object: the probability that a
// delivery with k defective pieces in a sample of n comes from supplier i,
// with binomial likelihoods (the binomial coefficient cancels).

#include "stochastics/statistikUnit.h"

#include "core/Utils.h"
#include "core/baseClss.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/gitterLesen.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

std::string ganz(int n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

// The terms a_j*p_j^k*(1-p_j)^(n-k) keep their digits down to the smallest
// normal 80-bit number; a sum of terms below it has lost them (every term
// fell out of the range of the numbers), and the quotient would tell
// nothing. This is the range of the numbers, not a bound on the data: a
// sum of 10^(-3000) is divided.
constexpr long double kleinsteNormaleZahl = std::numeric_limits<long double>::min();

std::string feldFehler(int spalte, int zeile)
{
    return "Im Feld(" + ganz(spalte) + ";" + ganz(zeile) + ") der Matrix muss eine Zahl zwischen 0 und 1 stehen";
}

// A share or rate strictly between 0 and 1, on its typed value.
bool zwischenNullUndEins(const std::string& text, TGetippteZahl& x)
{
    return getipptLesen(text, x) && getipptZwischen(x, 0, false, 1, false);
}

void regel(TListe& l, const std::string& zeile)
{
    auto z = std::make_unique<TString>(zeile);
    if (l.insertLast(z.get()))
        z.release();
}

} // namespace

std::string TStatistikMethoden::bayesDatenOk(int n, int k, int i, const TBayesZeilen& zeilen)
{
    bayesUmfang = n;
    bayesAnzMerkmal = k;
    bayesNummer = i;
    bayesMatrix.assign(zeilen.size(), {0.0L, 0.0L});
    // The sum of the shares on their typed values: shares of 0,3 and 0,7
    // add up to 1, whatever the rounding of their 80-bit values; shares
    // short of 1 by 10^(-20) do not. A share given as a term with roots or
    // functions is summed within the rounding of the term reader.
    TGerechneteZahl summe = gerechnet(mpq_class(0));
    for (std::size_t j = 0; j < zeilen.size(); ++j) {
        const int zeile = static_cast<int>(j) + 1;
        for (int spalte = 1; spalte <= 2; ++spalte) {
            TGetippteZahl x;
            const std::string& text = zeilen[j][static_cast<std::size_t>(spalte - 1)];
            if (!zwischenNullUndEins(text, x))
                return zellenFeldMeldung(text, zellenOrt(zeile, spalte), feldFehler(spalte, zeile));
            bayesMatrix[j][static_cast<std::size_t>(spalte - 1)] = x.wert;
            if (spalte == 1)
                summe = summe + gerechnet(x);
        }
    }
    if (vergleich(summe, gerechnet(mpq_class(1))) != 0)
        return "Die Summe der Anteile muss 1 betragen";
    if (i < 1 || i > static_cast<int>(zeilen.size()) || k < 0 || k > n)
        return "Die Angaben zu Hersteller, Stichprobenumfang und Anzahl passen nicht zueinander";
    return {};
}

bool TStatistikMethoden::bayesWahrscheinlichkeit(long double& wert, std::string& fehler)
{
    const int m = static_cast<int>(bayesMatrix.size());
    const int i = bayesNummer;
    const int n = bayesUmfang;
    const int k = bayesAnzMerkmal;
    const std::string si = ganz(i);
    const auto zahlenForm = [&](int j) {
        const auto& [a, p] = bayesMatrix[static_cast<std::size_t>(j - 1)];
        return floatToDezimalStr(a) + "*" + floatToDezimalStr(p) + "^" + ganz(k) + "*" + floatToDezimalStr(1 - p) +
               "^" + ganz(n - k);
    };
    const std::string z1 = "a" + si + "*(n über k)*" + "p" + si + "^k*(1-" + "p" + si + ")^(n-k)";
    const std::string z2 = "a" + si + "*" + "p" + si + "^k*(1-" + "p" + si + ")^(n-k)";
    const std::string z3 = zahlenForm(i);
    std::string n1 = "a1*(n über k)*p1^k*(1-p1)^(n-k)";
    std::string n2 = "a1*p1^k*(1-p1)^(n-k)";
    std::string n3 = zahlenForm(1);
    if (m == 2) {
        n1 += " + a2*(n über k)*p2^k*(1-p2)^(n-k)";
        n2 += " + a2*p2^k*(1-p2)^(n-k)";
        n3 += " + " + zahlenForm(2);
    } else if (m >= 3) {
        const std::string sm = ganz(m);
        n1 += " +...+ a" + sm + "*(n über k)*p" + sm + "^k*(1-p" + sm + ")^(n-k)";
        n2 += " +...+ a" + sm + "*p" + sm + "^k*(1-p" + sm + ")^(n-k)";
        n3 += " +...+ " + zahlenForm(m);
    }
    regel(regelListe, "Die Wahrscheinlichkeit p, dass die Lieferung vom Hersteller " + si +
                          " stammt, berechnet sich nach Bayes:");
    regel(regelListe, "p = " + z1 + "/(" + n1 + ")");
    regel(regelListe, "(n über k) lässt sich kürzen, so dass sich ergibt: p = ");
    regel(regelListe, "p = " + z2 + "/(" + n2 + ")");
    regel(regelListe, "p = " + z3 + "/(" + n3 + ")");

    const auto term = [&](int j) {
        const auto& [a, p] = bayesMatrix[static_cast<std::size_t>(j - 1)];
        return a * std::pow(p, static_cast<long double>(k)) * std::pow(1 - p, static_cast<long double>(n - k));
    };
    const long double r = term(i);
    long double s = 0;
    for (int j = 1; j <= m; ++j)
        if (j != i)
            s += term(j);
    if (!(s + r >= kleinsteNormaleZahl)) {
        fehler = "Der Nenner des Wahrscheinlichkeitsbruches ist fast 0 - Stichprobenumfang verringern";
        return false;
    }
    wert = r / (s + r);
    regel(regelListe, "p = " + floatToDezimalStr(r) + "/" + floatToDezimalStr(s + r) + " = " + floatToDezimalStr(wert));
    return true;
}
