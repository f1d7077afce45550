#include "plotter/bestimmen/bestimmenRechnung.h"

#include "core/nullRegel.h"
#include "platform/numbertext.h"

#include <cmath>

namespace {

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

std::string buchstabe(int i) { return std::string(1, static_cast<char>('a' + i)); }

// The factor p*(p-1)*...*(p-d+1) of the d-th derivative of x^p.
long double ableitungsFaktor(int p, int d)
{
    long double f = 1;
    for (int k = 0; k < d; ++k)
        f *= static_cast<long double>(p - k);
    return f;
}

// One line of the general form: "f(x)=ax^3+bx^2+cx+d" for the powers of the
// unknowns, derived d times.
std::string allgemeineZeile(const std::string& kopf, const std::vector<int>& potenzen, int d)
{
    std::string s;
    for (std::size_t i = 0; i < potenzen.size(); ++i) {
        const int p = potenzen[i];
        if (p < d)
            continue;
        const long double faktor = ableitungsFaktor(p, d);
        std::string t = faktor == 1 ? std::string() : std::to_string(static_cast<long long>(faktor));
        t += buchstabe(static_cast<int>(i));
        const int e = p - d;
        if (e == 1)
            t += "x";
        else if (e > 1)
            t += "x^" + std::to_string(e);
        s += (s.empty() ? "" : "+") + t;
    }
    return kopf + (s.empty() ? "0" : s);
}

// Gauss in 80 bits leaves of a coefficient that is 0 what rounding makes of
// it (2*10^(-19)*x for a line through points at the same height). A
// coefficient whose share in every equation lies within the rounding of
// that equation (core/nullRegel.h: the sizes of its terms and of its right
// side; the rounding of an elimination grows with n^2 + 2 steps) is not told
// apart from 0 by the conditions and is 0; 10^(-17) as the only term of an
// equation stays.
void rundungsResteWeg(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    const std::size_t n = x.size();
    if (m.size() != v.size())
        return;
    const long double schritte = static_cast<long double>(n * n) + 2;
    std::vector<bool> rest(n, true);
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i].size() != n)
            return;
        long double groesse = std::fabs(v[i]);
        for (std::size_t j = 0; j < n; ++j)
            groesse += std::fabs(m[i][j] * x[j]);
        for (std::size_t j = 0; j < n; ++j)
            if (!nullRegel::istNull(m[i][j] * x[j], groesse, schritte))
                rest[j] = false;
    }
    for (std::size_t j = 0; j < n; ++j)
        if (rest[j] && std::isfinite(x[j]))
            x[j] = 0;
}

std::vector<int> potenzenDerUnbekannten(int grad, bool symmetrisch)
{
    std::vector<int> p;
    const int n = TBestimmenRechnung::gradToAnzGleichungen(grad, symmetrisch);
    for (int j = 0; j < n; ++j)
        p.push_back(symmetrisch ? grad - 2 * j : grad - j);
    return p;
}

} // namespace

int TBestimmenRechnung::gradToAnzGleichungen(int grad, bool symmetrisch)
{
    if (!symmetrisch)
        return grad + 1;
    if (grad == 2 || grad == 3)
        return 2;
    if (grad == 4 || grad == 5)
        return 3;
    return 4;
}

void TBestimmenRechnung::bedingungsSystemErzeugen(int grad, bool symmetrisch, TVektorRN& v, TMatrix& m,
                                                  const TVektorRN& ableitungen, const TMatrix& bedingungen)
{
    const int n = static_cast<int>(bedingungen.size());
    m.assign(idx(n), TVektorRN(idx(n), 0));
    v.assign(idx(n), 0);
    for (int i = 0; i < n; ++i) {
        const long double x = bedingungen[idx(i)][0];
        v[idx(i)] = bedingungen[idx(i)][1];
        const int d = i < static_cast<int>(ableitungen.size()) ? static_cast<int>(std::lround(ableitungen[idx(i)])) : 0;
        auto& zeile = m[idx(i)];
        for (int j = 0; j < n; ++j) {
            const int p = symmetrisch ? grad - 2 * j : grad - j;
            if (x == 0) {
                // At x = 0 only the power p = d remains, with the factor d!
                // (0 exactly: a typed x of 10^-60 is no 0).
                if (p == d)
                    zeile[idx(j)] = ableitungsFaktor(p, d);
            } else {
                const long double f = ableitungsFaktor(p, d);
                zeile[idx(j)] = f == 0 ? 0 : f * std::pow(x, static_cast<long double>(p - d));
            }
        }
    }
}

std::string TBestimmenRechnung::widerspruch(const TVektorRN& ableitungen, const TMatrix& bedingungen)
{
    const std::size_t n = bedingungen.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (i < ableitungen.size() && j < ableitungen.size() && ableitungen[i] == ableitungen[j] &&
                bedingungen[i][0] == bedingungen[j][0] && bedingungen[i][1] != bedingungen[j][1])
                return "Die " + std::to_string(i + 1) + ". Bedingung und die " + std::to_string(j + 1) +
                       ". Bedingung widersprechen sich";
    return {};
}

void TBestimmenRechnung::bedingungenLoesungsweg(int grad, bool symmetrisch, const TVektorRN& ableitungen,
                                                const TMatrix& m, const TMatrix& bedingungen,
                                                std::vector<std::string>& regeln)
{
    const std::vector<int> potenzen = potenzenDerUnbekannten(grad, symmetrisch);
    if (grad == 1) {
        regeln.push_back("Die allgemeine Form eines Polynoms vom Grad 1 lautet:");
        regeln.push_back("f(x)=ax+b");
        regeln.push_back("Die 1. Ableitung lautet:");
        regeln.push_back("f'(x)=a");
    } else {
        if (!symmetrisch)
            regeln.push_back("Die allgemeine Form eines (nicht symmetrischen) Polynoms vom Grad " +
                             std::to_string(grad) + " lautet:");
        else
            regeln.push_back(std::string("Die allgemeine Form eines ") +
                             (grad % 2 == 1 ? "punktsymmetrischen" : "achsensymmetrischen") +
                             " Polynoms vom Grad " + std::to_string(grad) + " lautet:");
        regeln.push_back(allgemeineZeile("f(x)=", potenzen, 0));
        regeln.push_back(symmetrisch ? "Die erste und zweite Ableitung lauten:" : "Die 1. und die 2. Ableitung lauten:");
        regeln.push_back(allgemeineZeile("f'(x)=", potenzen, 1));
        regeln.push_back(allgemeineZeile("f''(x)=", potenzen, 2));
    }
    static const char* const koepfe[] = {"f(", "f'(", "f''("};
    for (std::size_t i = 0; i < bedingungen.size() && i < m.size(); ++i) {
        const long double x = bedingungen[i][0];
        const long double y = bedingungen[i][1];
        const long d = i < ableitungen.size() ? std::lround(ableitungen[i]) : 0;
        regeln.push_back("Die " + std::to_string(i + 1) + ". Bedingung " + koepfe[d >= 0 && d <= 2 ? d : 0] +
                         floatToDezimalStr(x) + ")=" + floatToDezimalStr(y) + " führt auf die Gleichung:");
        std::string g;
        for (std::size_t j = 0; j < m[i].size(); ++j) {
            const long double k = m[i][j];
            const std::string z = floatToDezimalStr(k);
            g += (j == 0 ? "" : "+") + (k < 0 ? "(" + z + ")" : z) + buchstabe(static_cast<int>(j));
        }
        regeln.push_back(g + "=" + floatToDezimalStr(y));
    }
    regeln.push_back("Die Koeffizienten vor den Variablen a,b,.. stehen in der obigen Koeffizientenmatrix.");
    regeln.push_back("Die Lösung des Gleichungssystems (sofern vorhanden) wird in dem Lösungsvektor angegeben.");
    regeln.push_back("Für eine schrittweise Demonstration des Lösungsverfahrens muss der Button \"Übertragen\" "
                     "gedrückt werden.");
}

std::string TBestimmenRechnung::koeffizientText(TZahlDarstellung d, long double x, long double* wert)
{
    // A coefficient that is not 0 is never written as the fraction 0: it
    // keeps its digits as in the decimal form (10^(-17) through typed
    // points); coefficients that are 0 are left out before.
    TBruch b;
    if (d == TZahlDarstellung::alsBruch && dezimalZahlToBruch(b, x) && (b.zaehler != 0 || x == 0)) {
        if (wert != nullptr)
            *wert = static_cast<long double>(b.zaehler) / static_cast<long double>(b.nenner);
        return bruchToStr(b);
    }
    if (wert != nullptr)
        *wert = wieGeschrieben(x);
    return termZahlText(x);
}

long double TBestimmenRechnung::wieGeschrieben(long double x)
{
    long double gelesen = x;
    return std::isfinite(x) && zahlAusText(allgemeinerZahlText(x), gelesen) ? gelesen : x;
}

std::string TBestimmenRechnung::koeffizientenVektorToStr(int grad, const TVektorRN& v, TZahlDarstellung d)
{
    std::string s;
    const int n = static_cast<int>(v.size());
    for (int i = 0; i < n; ++i) {
        const long double c = v[idx(i)];
        // Only the coefficients that are 0 go: what the solvers leave of a
        // zero coefficient is dropped before (by its relative size), and a
        // coefficient of any size is written, at every scale of the data.
        if (c == 0 || std::isnan(c))
            continue;
        const int e = n == grad + 1 ? n - 1 - i : grad - 2 * i;
        const long double betrag = std::fabs(c);
        std::string t = c > 0 ? "+" : "-";
        if (betrag == 1) {
            t += e == 0 ? "1" : e == 1 ? "x" : "x^" + std::to_string(e);
        } else {
            t += koeffizientText(d, betrag);
            if (e == 1)
                t += "*x";
            else if (e != 0)
                t += "*x^" + std::to_string(e);
        }
        s += t;
    }
    if (s.empty())
        return "0";
    if (s[0] == '+')
        s.erase(0, 1);
    return s;
}

TVektorRN TBestimmenRechnung::ableitungsKoeffizienten(int grad, const TVektorRN& v)
{
    // Spread the coefficients over all powers grad .. 0 first.
    TVektorRN alle(idx(grad + 1), 0);
    const int n = static_cast<int>(v.size());
    for (int i = 0; i < n; ++i) {
        const int e = n == grad + 1 ? n - 1 - i : grad - 2 * i;
        if (e >= 0 && e <= grad)
            alle[idx(grad - e)] = v[idx(i)];
    }
    if (grad == 0)
        return TVektorRN{0};
    TVektorRN a(idx(grad), 0);
    for (int e = grad; e >= 1; --e)
        a[idx(grad - e)] = static_cast<long double>(e) * alle[idx(grad - e)];
    return a;
}

TBestimmenRechnung::TLgsLoesung TBestimmenRechnung::loesen(const TMatrix& m, const TVektorRN& v)
{
    TLgsLoesung l;
    TMatrizenRechnung r;
    l.x = r.xVektorGauss(m, v, l.loesungsdim, l.nichtErmittelt);
    if (!r.errortext.empty()) {
        l.cramer = true;
        l.x = r.xVektorCramer(m, v, l.cramerLoesung);
        l.ueberlauf = !r.errortext.empty();
    }
    if (l.cramer ? !l.ueberlauf && l.cramerLoesung == TLoesung::eineLoesung
                 : l.loesungsdim == 0 && !l.nichtErmittelt)
        rundungsResteWeg(m, v, l.x);
    return l;
}
