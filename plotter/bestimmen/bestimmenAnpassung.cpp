#include "plotter/bestimmen/bestimmenRechnung.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

#include "platform/numbertext.h"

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

// The least-squares polynomial of degree g (at least g + 1 distinct x)
// about the x value nearest to the mean: Householder's QR of the
// Vandermonde matrix in u = (x - mitte)/s, |u| <= 1, never the normal
// equations, whose condition is the square. nullopt when the number range
// is left.
std::optional<TBestimmenRechnung::TPolynomUm> ausgleichsPolynom(const TMatrix& paare, std::size_t g)
{
    const std::size_t k = paare.size();
    long double mittel = 0;
    for (const auto& p : paare)
        mittel += p[0] / static_cast<long double>(k);
    TBestimmenRechnung::TPolynomUm polynom;
    polynom.mitte = paare[0][0];
    for (const auto& p : paare)
        if (std::fabs(p[0] - mittel) < std::fabs(polynom.mitte - mittel))
            polynom.mitte = p[0];
    long double s = 0;
    for (const auto& p : paare)
        s = std::max(s, std::fabs(p[0] - polynom.mitte));
    if (s == 0)
        s = 1;
    const std::size_t n = g + 1;
    TMatrix a(k, TVektorRN(n, 0));
    TVektorRN b(k, 0);
    for (std::size_t i = 0; i < k; ++i) {
        const long double u = (paare[i][0] - polynom.mitte) / s;
        long double potenz = 1;
        for (std::size_t j = 0; j < n; ++j, potenz *= u)
            a[i][j] = potenz;
        b[i] = paare[i][1];
    }
    for (std::size_t j = 0; j < n; ++j) {
        long double norm = 0;
        for (std::size_t i = j; i < k; ++i)
            norm = std::hypot(norm, a[i][j]);
        if (norm == 0 || !std::isfinite(norm))
            return std::nullopt;
        const long double alpha = a[j][j] > 0 ? -norm : norm;
        // v = column - alpha*e_j, reflected in place; v^T v = 2*norm*(norm + |a_jj|).
        a[j][j] -= alpha;
        const long double vtv = 2 * norm * (norm + std::fabs(a[j][j] + alpha));
        for (std::size_t c = j + 1; c < n; ++c) {
            long double f = 0;
            for (std::size_t i = j; i < k; ++i)
                f += a[i][j] * a[i][c];
            f = 2 * f / vtv;
            for (std::size_t i = j; i < k; ++i)
                a[i][c] -= f * a[i][j];
        }
        long double f = 0;
        for (std::size_t i = j; i < k; ++i)
            f += a[i][j] * b[i];
        f = 2 * f / vtv;
        for (std::size_t i = j; i < k; ++i)
            b[i] -= f * a[i][j];
        a[j][j] = alpha;
    }
    polynom.k.assign(n, 0);
    for (std::size_t j = n; j-- > 0;) {
        long double r = b[j];
        for (std::size_t c = j + 1; c < n; ++c)
            r -= a[j][c] * polynom.k[c];
        polynom.k[j] = r / a[j][j];
    }
    // Back from u to t = x - mitte.
    long double skala = 1;
    for (long double& c : polynom.k) {
        if (!std::isfinite(skala))
            return std::nullopt;
        c /= skala;
        skala *= s;
    }
    const bool endlich = std::all_of(polynom.k.begin(), polynom.k.end(), [](long double c) { return std::isfinite(c); });
    return endlich ? std::optional(polynom) : std::nullopt;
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
        // Beside equal x, a largest y so large that adding 0,1 leaves it
        // unchanged makes ln(c/y-1) the logarithm of 0.
        return fehlschlag(alle(paare, [&paare](const TVektorRN& p) { return p[0] == paare[0][0]; })
                              ? "Alle x-Werte sind identisch - logistische Anpassung nicht möglich"
                              : "Logistische Anpassung nicht möglich");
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
    std::vector<long double> xs;
    for (const auto& p : paare)
        xs.push_back(p[0]);
    std::sort(xs.begin(), xs.end());
    const std::size_t verschiedene =
        static_cast<std::size_t>(std::distance(xs.begin(), std::unique(xs.begin(), xs.end())));
    // As many pairs as the degree, all x distinct: the interpolation
    // polynomial of degree k - 1; otherwise the least-squares polynomial.
    const std::size_t g =
        verschiedene == k && k == static_cast<std::size_t>(std::max(grad, 0)) ? k - 1
                                                                                : static_cast<std::size_t>(std::max(grad, 0));
    if (verschiedene < g + 1)
        return fehlschlag("Unendlich viele Lösungen");
    const std::optional<TPolynomUm> p = ausgleichsPolynom(paare, g);
    if (!p)
        return fehlschlag(zahlbereichsUeberschreitungText);
    TAnpassung a;
    a.polynom = *p;
    a.parameter = p->ausmultipliziert();
    long double groesse = 0;
    for (const auto& q : paare)
        groesse = std::max(groesse, std::fabs(q[1]));
    a.text = polynomText(*p, xs.front(), xs.back(), groesse, d);
    guete(paare, [&p](long double x) { return p->wert(x); }, a);
    a.moeglich = true;
    return a;
}
