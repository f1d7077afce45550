// The Bayes supplier task of the statistics object: the probability that a
// delivery with k defective pieces in a sample of n comes from supplier i,
// with binomial likelihoods (the binomial coefficient cancels).

#include "stochastics/statistikUnit.h"

#include "core/Utils.h"
#include "core/baseClss.h"

#include <cmath>
#include <memory>

namespace {

std::string ganz(int n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

// Shares whose decimal values add up to 1 may miss 1 by a few units of the
// last place in binary; a realistic tolerance accepts them.
constexpr long double summenToleranz = 1e-10L;
constexpr long double nennerToleranz = 1e-50L;

std::string feldFehler(int spalte, int zeile)
{
    return "Im Feld(" + ganz(spalte) + ";" + ganz(zeile) + ") der Matrix muss eine Zahl zwischen 0 und 1 stehen";
}

bool zwischenNullUndEins(const std::string& text, long double& x)
{
    return strToFloatOderTerm(text, x) && std::isfinite(x) && x > 0 && x < 1;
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
    long double summe = 0;
    for (std::size_t j = 0; j < zeilen.size(); ++j) {
        const int zeile = static_cast<int>(j) + 1;
        for (int spalte = 1; spalte <= 2; ++spalte) {
            long double x = 0;
            if (!zwischenNullUndEins(zeilen[j][static_cast<std::size_t>(spalte - 1)], x))
                return feldFehler(spalte, zeile);
            bayesMatrix[j][static_cast<std::size_t>(spalte - 1)] = x;
            if (spalte == 1)
                summe += x;
        }
    }
    if (std::fabs(summe - 1) > summenToleranz)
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
    if (!(std::fabs(s + r) > nennerToleranz)) {
        fehler = "Der Nenner des Wahrscheinlichkeitsbruches ist fast 0 - Stichprobenumfang verringern";
        return false;
    }
    wert = r / (s + r);
    regel(regelListe, "p = " + floatToDezimalStr(r) + "/" + floatToDezimalStr(s + r) + " = " + floatToDezimalStr(wert));
    return true;
}
