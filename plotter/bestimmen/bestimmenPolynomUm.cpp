// Polynomials about a centre: their values, their expansion in powers of x
// and the text that keeps their precision.

#include "plotter/bestimmen/bestimmenRechnung.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>

using R = TBestimmenRechnung;

namespace {

// The coefficients (highest power first) rounded to 15 digits; those whose
// largest contribution on |t| <= t0 lies below the rounding of the sum are
// dropped (left over from rounding in the solvers).
TVektorRN bereinigt(const TVektorRN& a, long double t0)
{
    const std::size_t n = a.size();
    std::vector<long double> beitrag(n);
    long double summe = 0;
    for (std::size_t i = 0; i < n; ++i) {
        beitrag[i] = std::fabs(a[i]) * std::pow(t0, static_cast<long double>(n - 1 - i));
        summe += beitrag[i];
    }
    TVektorRN b(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (beitrag[i] > 1e-16L * summe)
            b[i] = R::wieGeschrieben(a[i]);
    return b;
}

// Upper bound of the error on |x| <= x0 when the polynomial with the
// coefficients a (highest power first) is written with the coefficients
// geschrieben as the text shows them.
long double schreibFehler(const TVektorRN& a, const TVektorRN& geschrieben, long double x0, TZahlDarstellung d)
{
    long double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        long double gelesen = 0;
        R::koeffizientText(d, geschrieben[i], &gelesen);
        s = s * x0 + std::fabs(a[i] - gelesen) + 1e-18L * std::fabs(a[i]);
    }
    return s;
}

} // namespace

long double R::TPolynomUm::wert(long double x) const
{
    const long double t = x - mitte;
    long double s = 0;
    for (auto i = k.rbegin(); i != k.rend(); ++i)
        s = s * t + *i;
    return s;
}

TVektorRN R::TPolynomUm::ausmultipliziert() const
{
    // Horner in (x - mitte) with polynomials of x, highest power first.
    TVektorRN p;
    for (auto i = k.rbegin(); i != k.rend(); ++i) {
        TVektorRN q(p.size() + 1, 0);
        for (std::size_t j = 0; j < p.size(); ++j) {
            q[j] += p[j];
            q[j + 1] -= mitte * p[j];
        }
        q.back() += *i;
        p = std::move(q);
    }
    return p;
}

std::string R::ausmultipliziertText(const TPolynomUm& p, long double von, long double bis, TZahlDarstellung d)
{
    const TVektorRN a = p.ausmultipliziert();
    if (a.empty())
        return "0";
    const long double x0 = std::max(std::fabs(von), std::fabs(bis));
    return koeffizientenVektorToStr(static_cast<int>(a.size()) - 1, bereinigt(a, x0), d);
}

std::string R::zentrierterText(const TPolynomUm& p, long double von, long double bis, TZahlDarstellung d)
{
    if (p.k.empty())
        return "0";
    if (p.mitte == 0)
        return ausmultipliziertText(p, von, bis, d);
    TVektorRN fallend(p.k.rbegin(), p.k.rend());
    const long double t0 = std::max(std::fabs(von - p.mitte), std::fabs(bis - p.mitte));
    const std::string x = "(x" + std::string(p.mitte < 0 ? "+" : "-") + termZahlText(std::fabs(p.mitte)) + ")";
    std::string s;
    for (char c : koeffizientenVektorToStr(static_cast<int>(p.k.size()) - 1, bereinigt(fallend, t0), d))
        s += c == 'x' ? x : std::string(1, c);
    return s;
}

std::string R::polynomText(const TPolynomUm& p, long double von, long double bis, long double groesse,
                           TZahlDarstellung d)
{
    const TVektorRN a = p.ausmultipliziert();
    const long double x0 = std::max(std::fabs(von), std::fabs(bis));
    if (p.mitte == 0 || schreibFehler(a, bereinigt(a, x0), x0, d) <= 1e-6L * groesse)
        return ausmultipliziertText(p, von, bis, d);
    return zentrierterText(p, von, bis, d);
}
