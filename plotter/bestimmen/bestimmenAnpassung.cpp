#include "plotter/bestimmen/bestimmenRechnung.h"

#include "core/termclss.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

namespace {

using TAnpassung = TBestimmenRechnung::TAnpassung;

std::string nichtDarstellbar(const std::string& fit)
{
    return fit + " nicht darstellbar: Ein Koeffizient oder Funktionswert liegt außerhalb des Zahlbereichs";
}

bool alle(const TMatrix& paare, const std::function<bool(const TVektorRN&)>& bed)
{
    return std::all_of(paare.begin(), paare.end(), bed);
}

bool alleXGleich(const TMatrix& paare)
{
    return alle(paare, [&paare](const TVektorRN& p) { return p[0] == paare[0][0]; });
}

// The x value nearest to the mean of the x values: the reference of the
// shifted variables.
long double xBezug(const TMatrix& paare)
{
    long double mittel = 0;
    for (const auto& p : paare)
        mittel += p[0] / static_cast<long double>(paare.size());
    long double bezug = paare[0][0];
    for (const auto& p : paare)
        if (std::fabs(p[0] - mittel) < std::fabs(bezug - mittel))
            bezug = p[0];
    return bezug;
}

// Every fit takes the slope of its line as its term writes it, with the
// intercept fitted to that slope at the reference among the data: written
// to 15 digits, the slope's rounding then moves the term by its distance
// from the reference, not from x = 0 (at years a thousand times more).

// The least-squares line v = m*d + n through the pairs (d_i, v_i), d the
// offsets of the (transformed) x values from a reference among them, so
// that neither years nor x near 10^5 cost digits: the sums are formed of
// deviations from the means, and v is taken relative to its first value,
// so that equal values give a slope of exactly 0. nullopt when all d are
// equal or the number range is left.
struct TLinie {
    long double m = 0;
    long double n = 0; // the value at d = 0
};
std::optional<TLinie> linie(const std::vector<long double>& d, const std::vector<long double>& v)
{
    const std::size_t k = d.size();
    if (k == 0 || std::all_of(d.begin(), d.end(), [&d](long double e) { return e == d[0]; }))
        return std::nullopt;
    const long double v0 = v[0];
    long double dMittel = 0, wMittel = 0;
    for (std::size_t i = 0; i < k; ++i) {
        dMittel += d[i] / static_cast<long double>(k);
        wMittel += (v[i] - v0) / static_cast<long double>(k);
    }
    long double sdd = 0, sdw = 0;
    for (std::size_t i = 0; i < k; ++i) {
        sdd += (d[i] - dMittel) * (d[i] - dMittel);
        sdw += (d[i] - dMittel) * (v[i] - v0 - wMittel);
    }
    TLinie l;
    l.m = sdw / sdd;
    l.n = v0 + (wMittel - l.m * dMittel);
    if (!std::isfinite(l.m) || !std::isfinite(l.n))
        return std::nullopt;
    return l;
}

// ln(x_i) - ln(bezug) without the cancellation of two nearly equal
// logarithms (x near 10^5 differs in the fifth digit).
std::vector<long double> lnAbstaende(const TMatrix& paare, long double bezug)
{
    std::vector<long double> d;
    for (const auto& p : paare)
        d.push_back(std::log1p((p[0] - bezug) / bezug));
    return d;
}

std::vector<long double> spalte(const TMatrix& paare, std::size_t j, long double (*f)(long double))
{
    std::vector<long double> v;
    for (const auto& p : paare)
        v.push_back(f == nullptr ? p[j] : f(p[j]));
    return v;
}

TAnpassung fehlschlag(const std::string& text)
{
    TAnpassung a;
    a.text = text;
    return a;
}

// The values of the term text at the x of the pairs, computed by the term
// engine as from the pupil's input; nullopt when one of them cannot be
// computed.
std::optional<TVektorRN> termWerte(const std::string& text, const TMatrix& paare)
{
    TTermTree t(text);
    if (t.noError())
        t.build();
    if (!t.noError())
        return std::nullopt;
    TVektorRN w;
    for (const auto& p : paare) {
        const long double f = t.treeValue(p[0]);
        if (!t.noError() || !std::isfinite(f))
            return std::nullopt;
        w.push_back(f);
    }
    return w;
}

// The correlation coefficient of the given y and the fitted values, from
// deviations from the means. 1 when they agree; nullopt when either has no
// spread.
std::optional<long double> korrelation(const TMatrix& paare, const TVektorRN& f)
{
    const std::size_t k = paare.size();
    bool gleicheWerte = true;
    long double yMittel = 0, fMittel = 0, fGroesse = 0;
    for (std::size_t i = 0; i < k; ++i) {
        gleicheWerte = gleicheWerte && paare[i][1] == f[i];
        yMittel += paare[i][1] / static_cast<long double>(k);
        fMittel += f[i] / static_cast<long double>(k);
        fGroesse = std::max(fGroesse, std::fabs(f[i]));
    }
    if (gleicheWerte)
        return 1.0L;
    long double syy = 0, sff = 0, syf = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const long double dy = paare[i][1] - yMittel, df = f[i] - fMittel;
        syy += dy * dy;
        sff += df * df;
        syf += dy * df;
    }
    // The fitted values' spread is measured against their size: what is
    // left of a constant after rounding is no spread.
    const long double rundung = 1e-17L * fGroesse;
    if (alle(paare, [&paare](const TVektorRN& p) { return p[1] == paare[0][1]; }) ||
        !(sff > static_cast<long double>(k) * rundung * rundung))
        return std::nullopt;
    const long double r = syf / (std::sqrt(syy) * std::sqrt(sff));
    if (!std::isfinite(r))
        return std::nullopt;
    return std::clamp(r, -1.0L, 1.0L);
}

// The values of the term text at the x of the pairs and the sum of their
// squared deviations from the y; nullopt when they cannot be computed or
// the text shows a number beyond the number range.
struct TTermAbweichung {
    TVektorRN werte;
    long double summe = 0;
};
std::optional<TTermAbweichung> termAbweichung(const std::string& text, const TMatrix& paare)
{
    std::optional<TVektorRN> f = termWerte(text, paare);
    if (!f || zeigtNichtEndlicheZahl(text))
        return std::nullopt;
    long double summe = 0;
    for (std::size_t i = 0; i < paare.size(); ++i)
        summe += (paare[i][1] - (*f)[i]) * (paare[i][1] - (*f)[i]);
    if (!std::isfinite(summe))
        return std::nullopt;
    return TTermAbweichung{std::move(*f), summe};
}

// The shared end of every fit: the term text is read back by the term
// engine, and the deviation sum and the correlation are those of the term
// as shown. A term whose value cannot be computed at one of the x is not
// shown (art names the fit in the message). ohneKorrelation is the message
// of a transformed fit when the correlation is undefined; empty for the
// trend line and the polynomial, which then show "1" (all y equal, so the
// fit meets them) or "0" (a constant fit through y that vary).
TAnpassung abschliessen(const TMatrix& paare, TAnpassung a, const std::string& art, const std::string& ohneKorrelation)
{
    const std::optional<TTermAbweichung> f = termAbweichung(a.text, paare);
    if (!f)
        return fehlschlag(nichtDarstellbar(art));
    const std::optional<long double> r = korrelation(paare, f->werte);
    if (!r && !ohneKorrelation.empty())
        return fehlschlag(ohneKorrelation);
    a.abweichung = floatToDezimalStr(f->summe);
    if (r)
        a.korrelation = floatToDezimalStr(*r);
    else
        a.korrelation = alle(paare, [&paare](const TVektorRN& p) { return p[1] == paare[0][1]; }) ? "1" : "0";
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
    // The slope as the term writes it: 0 exactly for equal values (see
    // linie); a slope of any size is written, at every scale of the data.
    if (m == 0)
        s = "";
    else if (m == 1)
        s = "x";
    else if (m == -1)
        s = "-x";
    else
        s = termZahlText(m) + "*x";
    if (n < 0)
        s += termZahlText(n);
    else if (n > 0)
        s += (s.empty() ? "" : "+") + termZahlText(n);
    else if (s.empty())
        s = "0";
    return s;
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::trendGeradeY(const TMatrix& paare)
{
    const long double bezug = paare.empty() ? 0 : xBezug(paare);
    std::vector<long double> d;
    for (const auto& p : paare)
        d.push_back(p[0] - bezug);
    const std::optional<TLinie> l = linie(d, spalte(paare, 1, nullptr));
    if (!l)
        return fehlschlag(paare.empty() || alleXGleich(paare)
                              ? "Alle x-Werte sind identisch - die \"Trendgerade nach y\" verläuft senkrecht zur x-Achse"
                              : nichtDarstellbar("Trendgerade"));
    const long double m = wieGeschrieben(l->m), n = l->n - m * bezug;
    TAnpassung a;
    a.text = geradenText(m, n);
    a.parameter = {m, n};
    return abschliessen(paare, std::move(a), "Trendgerade", "");
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungExponential(const TMatrix& paare)
{
    if (!alle(paare, [](const TVektorRN& p) { return p[1] > 0; }))
        return fehlschlag("Bei der exponentiellen Anpassung dürfen nur positive Funktionswerte auftreten");
    const std::string art = "Exponentielle Anpassung";
    const long double bezug = paare.empty() ? 0 : xBezug(paare);
    std::vector<long double> d;
    for (const auto& p : paare)
        d.push_back(p[0] - bezug);
    const std::optional<TLinie> l = linie(d, spalte(paare, 1, [](long double y) { return std::log(y); }));
    if (!l)
        return fehlschlag(paare.empty() || alleXGleich(paare)
                              ? "Alle x-Werte sind identisch - exponentielle Anpassung nicht möglich"
                              : "Exponentielle Anpassung nicht möglich");
    // ln y = l.n + a*(x - bezug), so b = e^(l.n - a*bezug).
    const long double a = wieGeschrieben(l->m), b = std::exp(l->n - a * bezug);
    if (a == 0)
        return fehlschlag("Exponentielle Anpassung nicht möglich");
    if (!std::isnormal(b))
        return fehlschlag(nichtDarstellbar(art));
    std::string e = a == 1 ? "e^x" : a == -1 ? "e^(-x)" : "e^(" + termZahlText(a) + "*x)";
    TAnpassung f;
    f.text = b == 1 ? e : termZahlText(b) + "*" + e;
    f.parameter = {a, b};
    return abschliessen(paare, std::move(f), art, "Exponentielle Anpassung nicht möglich");
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungLogistisch(const TMatrix& paare)
{
    if (!alle(paare, [](const TVektorRN& p) { return p[1] > 0; }))
        return fehlschlag("Bei der logistischen Anpassung dürfen nur positive Funktionswerte auftreten");
    const std::string art = "Logistische Anpassung";
    // The limit c lies above the largest y by a hundredth of its order of
    // magnitude (0,1 for a largest y from about 3,2 to 31), so that the fit
    // of data scaled by a power of ten is the same fit scaled, however
    // large or small the y are.
    long double c = paare.empty() ? 0 : paare[0][1];
    for (const auto& p : paare)
        c = std::max(c, p[1]);
    if (c > 0)
        c += std::pow(10.0L, std::round(std::log10(c)) - 2);
    const long double bezug = paare.empty() ? 0 : xBezug(paare);
    std::vector<long double> d, v;
    for (const auto& p : paare) {
        d.push_back(p[0] - bezug);
        // c/y - 1 as (c - y)/y: the difference is exact for the largest y.
        v.push_back(std::log((c - p[1]) / p[1]));
    }
    const std::optional<TLinie> l = linie(d, v);
    if (!l)
        // Beside equal x, the number range left by ln((c-y)/y).
        return fehlschlag(!paare.empty() && alleXGleich(paare)
                              ? "Alle x-Werte sind identisch - logistische Anpassung nicht möglich"
                              : "Logistische Anpassung nicht möglich");
    // ln(c/y - 1) = l.n - a*(x - bezug), so b = e^(l.n + a*bezug).
    const long double a = wieGeschrieben(-l->m), b = std::exp(l->n + a * bezug);
    if (a == 0)
        return fehlschlag("Logistische Anpassung nicht möglich");
    if (!std::isnormal(b))
        return fehlschlag(nichtDarstellbar(art));
    const std::string e = a == 1 ? "e^(-x)" : a == -1 ? "e^x" : "e^(" + termZahlText(-a) + "*x)";
    const std::string nenner = b == 1 ? "1+" + e : "1+" + termZahlText(b) + "*" + e;
    TAnpassung f;
    f.text = termZahlText(c) + "/(" + nenner + ")";
    f.parameter = {a, b, c};
    return abschliessen(paare, std::move(f), art, "Logistische Anpassung nicht möglich");
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungLogarithmus(const TMatrix& paare)
{
    if (!alle(paare, [](const TVektorRN& p) { return p[0] > 0; }))
        return fehlschlag("Bei der logarithmischen Anpassung dürfen nur positive x-Werte auftreten");
    const long double bezug = paare.empty() ? 1 : xBezug(paare);
    const std::optional<TLinie> l = linie(lnAbstaende(paare, bezug), spalte(paare, 1, nullptr));
    if (!l)
        return fehlschlag(paare.empty() || alleXGleich(paare)
                              ? "Alle x-Werte sind identisch - logarithmische Anpassung nicht möglich"
                              : "Logarithmische Anpassung nicht möglich");
    // y = l.n + a*(ln x - ln bezug).
    const long double a = wieGeschrieben(l->m), b = l->n - a * std::log(bezug);
    if (a == 0)
        return fehlschlag("Logarithmische Anpassung nicht möglich");
    if (!std::isfinite(b))
        return fehlschlag(nichtDarstellbar("Logarithmische Anpassung"));
    std::string text = a == -1 ? "-ln(x)" : a == 1 ? "ln(x)" : termZahlText(a) + "*ln(x)";
    if (b != 0)
        text += (b > 0 ? "+" : "") + termZahlText(b);
    TAnpassung f;
    f.text = std::move(text);
    f.parameter = {a, b};
    return abschliessen(paare, std::move(f), "Logarithmische Anpassung", "Logarithmische Anpassung nicht möglich");
}

TBestimmenRechnung::TAnpassung TBestimmenRechnung::anpassungPotenziell(const TMatrix& paare)
{
    if (!alle(paare, [](const TVektorRN& p) { return p[0] > 0 && p[1] > 0; }))
        return fehlschlag("Bei der potenziellen Anpassung dürfen nur positive x- und y-Werte auftreten");
    const std::string art = "Potenzielle Anpassung";
    const long double bezug = paare.empty() ? 1 : xBezug(paare);
    const std::optional<TLinie> l =
        linie(lnAbstaende(paare, bezug), spalte(paare, 1, [](long double y) { return std::log(y); }));
    if (!l)
        return fehlschlag(paare.empty() || alleXGleich(paare)
                              ? "Alle x-Werte sind identisch - potenzielle Anpassung nicht möglich"
                              : "Potenzielle Anpassung nicht möglich");
    // ln y = l.n + a*(ln x - ln bezug), so b = e^(l.n - a*ln bezug).
    const long double a = wieGeschrieben(l->m), b = std::exp(l->n - a * std::log(bezug));
    if (!std::isnormal(b))
        return fehlschlag(nichtDarstellbar(art));
    const std::string potenz = a < 0 ? "x^(" + termZahlText(a) + ")"
                               : std::fabs(a) <= 1e-16L ? std::string()
                                                        : "x^" + termZahlText(a, true);
    TAnpassung f;
    f.text = potenz.empty() ? termZahlText(b) : b == 1 ? potenz : termZahlText(b) + "*" + potenz;
    f.parameter = {a, b};
    return abschliessen(paare, std::move(f), art, "Potenzielle Anpassung nicht möglich");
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
    // In powers of x where that form keeps the figures: its deviation is
    // that of the polynomial in powers of (x - mitte) to the digits shown,
    // beyond what rounding values of the data's size leaves. Far from 0
    // (years) the powers of x cancel each other and lose digits.
    a.text = zentrierterText(*p, xs.front(), xs.back(), d);
    if (p->mitte != 0) {
        const std::string ausmultipliziert = ausmultipliziertText(*p, xs.front(), xs.back(), d);
        long double groesse = 0;
        for (const auto& q : paare)
            groesse = std::max(groesse, std::fabs(q[1]));
        const long double rundung = static_cast<long double>(k) * (1e-17L * groesse) * (1e-17L * groesse);
        const std::optional<TTermAbweichung> z = termAbweichung(a.text, paare);
        const std::optional<TTermAbweichung> x = termAbweichung(ausmultipliziert, paare);
        if (x && (!z || std::fabs(x->summe - z->summe) <= 5e-16L * z->summe + rundung))
            a.text = ausmultipliziert;
    }
    return abschliessen(paare, std::move(a), "Polynomiale Anpassung", "");
}
