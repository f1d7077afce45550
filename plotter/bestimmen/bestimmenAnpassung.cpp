#include "plotter/bestimmen/bestimmenRechnung.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr long double nullGrenze = 1e-50L;
using TAnpassung = TBestimmenRechnung::TAnpassung;

bool gleich(long double a, long double b) { return std::fabs(a - b) < nullGrenze; }

// Deviation sum and correlation of the given y against f(x). False when
// the correlation cannot be computed (a column without spread).
bool guete(const TMatrix& paare, const std::function<long double(long double)>& f, TAnpassung& a)
{
    TMatrix m;
    for (const auto& p : paare) {
        const long double fx = f(p[0]);
        m.push_back(TVektorRN{p[1], std::isfinite(fx) ? fx : p[1]});
    }
    TMatrizenRechnung r;
    a.abweichung = floatToDezimalStr(r.summeAbweichungsQuadrate(m));
    r.errortext.clear();
    const long double k = r.rxy(m);
    const bool ok = r.errortext.empty() && std::isfinite(k);
    a.korrelation = ok ? floatToDezimalStr(k) : std::string("1");
    return ok;
}

// The least-squares line through the transformed pairs; false when all x
// are equal.
bool gerade(const TMatrix& paare, long double& m, long double& n)
{
    TMatrizenRechnung r;
    r.ausgleichsGeradey(paare, m, n);
    return r.errortext.empty() && std::isfinite(m) && std::isfinite(n);
}

bool alle(const TMatrix& paare, const std::function<bool(const TVektorRN&)>& bed)
{
    return std::all_of(paare.begin(), paare.end(), bed);
}

TMatrix transformiert(const TMatrix& paare, const std::function<long double(long double)>& fx,
                      const std::function<long double(long double)>& fy)
{
    TMatrix t;
    for (const auto& p : paare)
        t.push_back(TVektorRN{fx(p[0]), fy(p[1])});
    return t;
}

TAnpassung fehlschlag(const std::string& text)
{
    TAnpassung a;
    a.text = text;
    return a;
}

// The shared end of the transformed fits: the quality figures; a failed
// correlation makes the fit impossible.
TAnpassung abschliessen(const TMatrix& paare, std::string text, TVektorRN parameter,
                        const std::function<long double(long double)>& f, const std::string& nichtMoeglich)
{
    TAnpassung a;
    a.text = std::move(text);
    a.parameter = std::move(parameter);
    if (!guete(paare, f, a))
        return fehlschlag(nichtMoeglich);
    a.moeglich = true;
    return a;
}

long double wertPolynom(const TVektorRN& k, long double x)
{
    long double s = 0;
    for (long double c : k)
        s = s * x + c;
    return s;
}

} // namespace

std::string TBestimmenRechnung::geradenText(long double m, long double n)
{
    std::string s;
    if (std::fabs(m) < nullGrenze)
        s = "";
    else if (gleich(m, 1))
        s = "x";
    else if (gleich(m, -1))
        s = "-x";
    else
        s = floatToDezimalStr(m) + "*x";
    if (n < 0)
        s += floatToDezimalStr(n);
    else if (n > 0)
        s += (s.empty() ? "" : "+") + floatToDezimalStr(n);
    else if (s.empty())
        s = "0";
    return s;
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::trendGeradeY(const TMatrix& paare)
{
    long double m = 0, n = 0;
    if (!gerade(paare, m, n))
        return fehlschlag("Alle x-Werte sind identisch - die \"Trendgerade nach y\" verläuft senkrecht zur x-Achse");
    TAnpassung a;
    a.text = geradenText(m, n);
    a.parameter = {m, n};
    guete(paare, [m, n](long double x) { return m * x + n; }, a);
    a.moeglich = true;
    return a;
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungExponential(const TMatrix& paare)
{
    if (!alle(paare, [](const TVektorRN& p) { return p[1] > 0; }))
        return fehlschlag("Bei der exponentiellen Anpassung dürfen nur positive Funktionswerte auftreten");
    long double m = 0, n = 0;
    if (!gerade(transformiert(paare, [](long double x) { return x; }, [](long double y) { return std::log(y); }), m, n))
        return fehlschlag("Alle x-Werte sind identisch - exponentielle Anpassung nicht möglich");
    const long double a = m, b = std::exp(n);
    if (std::fabs(a) < nullGrenze)
        return fehlschlag("Exponentielle Anpassung nicht möglich");
    std::string e = gleich(a, 1) ? "e^x" : gleich(a, -1) ? "e^(-x)" : "e^(" + floatToDezimalStr(a) + "*x)";
    const std::string text = gleich(b, 1) ? e : floatToDezimalStr(b) + "*" + e;
    return abschliessen(paare, text, {a, b}, [a, b](long double x) { return b * std::exp(a * x); },
                        "Exponentielle Anpassung nicht möglich");
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungLogistisch(const TMatrix& paare)
{
    if (!alle(paare, [](const TVektorRN& p) { return p[1] > 0; }))
        return fehlschlag("Bei der logistischen Anpassung dürfen nur positive Funktionswerte auftreten");
    long double c = paare.empty() ? 0 : paare[0][1];
    for (const auto& p : paare)
        c = std::max(c, p[1]);
    c += 0.1L;
    long double m = 0, n = 0;
    if (!gerade(transformiert(paare, [](long double x) { return x; },
                              [c](long double y) { return std::log(c / y - 1); }),
                m, n))
        return fehlschlag("Alle x-Werte sind identisch - logistische Anpassung nicht möglich");
    const long double a = -m, b = std::exp(n);
    if (std::fabs(a) < nullGrenze)
        return fehlschlag("Logistische Anpassung nicht möglich");
    const std::string e = gleich(a, 1) ? "e^(-x)" : gleich(a, -1) ? "e^x" : "e^(" + floatToDezimalStr(-a) + "*x)";
    const std::string nenner = gleich(b, 1) ? "1+" + e : "1+" + floatToDezimalStr(b) + "*" + e;
    return abschliessen(paare, floatToDezimalStr(c) + "/(" + nenner + ")", {a, b, c},
                        [a, b, c](long double x) { return c / (1 + b * std::exp(-a * x)); },
                        "Logistische Anpassung nicht möglich");
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungLogarithmus(const TMatrix& paare)
{
    if (!alle(paare, [](const TVektorRN& p) { return p[0] > 0; }))
        return fehlschlag("Bei der logarithmischen Anpassung dürfen nur positive x-Werte auftreten");
    long double m = 0, n = 0;
    if (!gerade(transformiert(paare, [](long double x) { return std::log(x); }, [](long double y) { return y; }), m, n))
        return fehlschlag("Alle x-Werte sind identisch - logarithmische Anpassung nicht möglich");
    const long double a = m, b = n;
    if (std::fabs(a) < nullGrenze)
        return fehlschlag("Logarithmische Anpassung nicht möglich");
    std::string text = gleich(a, -1) ? "-ln(x)" : gleich(a, 1) ? "ln(x)" : floatToDezimalStr(a) + "*ln(x)";
    if (!(std::fabs(b) < nullGrenze))
        text += (b > 0 ? "+" : "") + floatToDezimalStr(b);
    return abschliessen(paare, text, {a, b}, [a, b](long double x) { return a * std::log(x) + b; },
                        "Logarithmische Anpassung nicht möglich");
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungPotenziell(const TMatrix& paare)
{
    if (!alle(paare, [](const TVektorRN& p) { return p[0] > 0 && p[1] > 0; }))
        return fehlschlag("Bei der potenziellen Anpassung dürfen nur positive x- und y-Werte auftreten");
    long double m = 0, n = 0;
    if (!gerade(transformiert(paare, [](long double x) { return std::log(x); },
                              [](long double y) { return std::log(y); }),
                m, n))
        return fehlschlag("Alle x-Werte sind identisch - potenzielle Anpassung nicht möglich");
    const long double a = m, b = std::exp(n);
    const std::string potenz = a < 0 ? "x^(" + floatToDezimalStr(a) + ")"
                               : std::fabs(a) <= 1e-16L ? std::string()
                                                        : "x^" + floatToDezimalStr(a);
    const std::string text = potenz.empty() ? floatToDezimalStr(b)
                             : gleich(b, 1) ? potenz
                                            : floatToDezimalStr(b) + "*" + potenz;
    return abschliessen(paare, text, {a, b}, [a, b](long double x) { return b * std::pow(x, a); },
                        "Potenzielle Anpassung nicht möglich");
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungPolynom(const TMatrix& paare, int grad,
                                                                    TZahlDarstellung d)
{
    const std::size_t k = paare.size();
    bool verschieden = true;
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = i + 1; j < k; ++j)
            verschieden = verschieden && paare[i][0] != paare[j][0];
    TMatrix m;
    TVektorRN v;
    if (verschieden && k == static_cast<std::size_t>(grad)) {
        // The interpolation polynomial of degree k - 1 through all pairs.
        m.assign(k, TVektorRN(k, 0));
        v.assign(k, 0);
        for (std::size_t i = 0; i < k; ++i) {
            for (std::size_t j = 0; j < k; ++j)
                m[i][j] = std::pow(paare[i][0], static_cast<long double>(k - 1 - j));
            v[i] = paare[i][1];
        }
    } else {
        // The normal equations with falling powers.
        const std::size_t g = static_cast<std::size_t>(std::max(grad, 0));
        m.assign(g + 1, TVektorRN(g + 1, 0));
        v.assign(g + 1, 0);
        for (const auto& p : paare)
            for (std::size_t i = 0; i <= g; ++i) {
                for (std::size_t j = 0; j <= g; ++j)
                    m[i][j] += std::pow(p[0], static_cast<long double>(2 * g - i - j));
                v[i] += std::pow(p[0], static_cast<long double>(g - i)) * p[1];
            }
    }
    const TLgsLoesung l = loesen(m, v);
    if (l.cramer) {
        if (l.ueberlauf)
            return fehlschlag("Zahlbereichsüberschreitung im Algorithmus");
        if (l.cramerLoesung == TLoesung::keineOderUnendlichViele)
            return fehlschlag("Keine oder unendlich viele Lösungen");
    } else if (l.loesungsdim == -1 || l.nichtErmittelt) {
        return fehlschlag("Es konnte keine Lösung ermittelt werden");
    } else if (l.loesungsdim != 0) {
        return fehlschlag("Unendlich viele Lösungen");
    }
    TAnpassung a;
    a.text = koeffizientenVektorToStr(static_cast<int>(l.x.size()) - 1, l.x, d);
    a.parameter = l.x;
    guete(paare, [&l](long double x) { return wertPolynom(l.x, x); }, a);
    a.moeglich = true;
    return a;
}
