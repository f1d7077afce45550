#include "plotter/bestimmen/bestimmenRechnung.h"

#include <algorithm>
#include <cmath>

namespace {

long double wert(const TVektorRN& k, long double x, int ableitung)
{
    // k holds the coefficients of x^3 .. x^0.
    const long double a = k[0], b = k[1], c = k[2], d = k[3];
    switch (ableitung) {
    case 1:
        return (3 * a * x + 2 * b) * x + c;
    case 2:
        return 6 * a * x + 2 * b;
    default:
        return ((a * x + b) * x + c) * x + d;
    }
}

// One trial spline: the first piece starts with the given slope and zero
// curvature, every later one continues value, slope and curvature of the
// piece before it.
std::string versuch(const TMatrix& punkte, long double startSteigung, std::vector<TVektorRN>& stuecke)
{
    stuecke.clear();
    long double s1 = startSteigung, s2 = 0;
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const auto& p = punkte[i - 1];
        const auto& q = punkte[i];
        if (i > 1) {
            s1 = wert(stuecke.back(), p[0], 1);
            s2 = wert(stuecke.back(), p[0], 2);
        }
        const TMatrix bedingungen{{p[0], p[1]}, {q[0], q[1]}, {p[0], s1}, {p[0], s2}};
        TMatrix m;
        TVektorRN v;
        TBestimmenRechnung::bedingungsSystemErzeugen(3, false, v, m, TVektorRN{0, 0, 1, 2}, bedingungen);
        const auto l = TBestimmenRechnung::loesen(m, v);
        if (l.cramer) {
            if (l.ueberlauf)
                return "Zahlbereichsüberschreitung im Algorithmus";
            if (l.cramerLoesung == TLoesung::keineOderUnendlichViele)
                return "Keine oder unendlich viele Lösungen";
        } else if (l.loesungsdim == -1 || l.nichtErmittelt) {
            return "Keine Lösung";
        } else if (l.loesungsdim != 0) {
            return "Unendlich viele Lösungen";
        }
        stuecke.push_back(l.x);
    }
    return {};
}

} // namespace

std::string TBestimmenRechnung::erzeugeSplines(const TMatrix& punkte, std::vector<TVektorRN>& stuecke)
{
    stuecke.clear();
    if (punkte.size() < 2)
        return "Keine Lösung";
    std::vector<TVektorRN> eins, zwei;
    std::string fehler = versuch(punkte, 0, eins);
    if (fehler.empty())
        fehler = versuch(punkte, 2, zwei);
    if (!fehler.empty())
        return fehler;
    // Both trials interpolate with continuous slope and curvature and start
    // without curvature; the affine combination that also ends without
    // curvature is the natural spline.
    const long double xEnde = punkte.back()[0];
    const long double r = -wert(zwei.back(), xEnde, 2);
    const long double s = wert(eins.back(), xEnde, 2) + r;
    if (std::fabs(s) < 1e-50L)
        return "Keine Lösung";
    const long double lambda = r / s, mu = 1 - lambda;
    for (std::size_t i = 0; i < eins.size(); ++i) {
        TVektorRN k(4, 0);
        for (std::size_t j = 0; j < 4; ++j)
            k[j] = lambda * eins[i][j] + mu * zwei[i][j];
        stuecke.push_back(k);
    }
    return {};
}

bool TBestimmenRechnung::nachXSortieren(TMatrix& punkte)
{
    std::stable_sort(punkte.begin(), punkte.end(), [](const TVektorRN& a, const TVektorRN& b) { return a[0] < b[0]; });
    return std::adjacent_find(punkte.begin(), punkte.end(),
                              [](const TVektorRN& a, const TVektorRN& b) { return a[0] == b[0]; }) == punkte.end();
}
