/*
 * Builds density and distribution terms as text from numeric parameters. Each function first
 * computes its constants as long double, then joins them through F with fixed pieces of term
 * syntax, choosing shorter forms where a shift, factor or exponent drops out. The chi-square and t
 * densities take their normalising constants from gammaHalbe and gammaQuotient. No state is kept
 * between calls.
 */
#include "plotter/dichteTerme.h"

#include "core/Utils.h"

#include <cmath>
#include <numbers>

namespace {

std::string F(long double v)
{
    return floatToDezimalStr(v);
}

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double zweiPi = 2 * std::numbers::pi_v<long double>;
constexpr long double einsDurchPi = std::numbers::inv_pi_v<long double>;

// "(x-m)" or "(x+|m|)" behind its opening text, or the bare "x" for m = 0
// exactly.
std::string verschoben(long double m)
{
    // The sign is written by hand so that F sees only positive numbers: m = -3 gives "(x+3)", not
    // "(x--3)".
    if (m == 0)
        return "x";
    return m > 0 ? "(x-" + F(m) + ")" : "(x+" + F(-m) + ")";
}

} // namespace

long double gammaHalbe(int n)
{
    long double g = 1;
    if (n <= 0)
        return g;
    if (n % 2 == 1) {
        // Climbs from Gamma(1/2) = sqrt(pi) in steps of one: n = 5 gives sqrt(pi) * 1/2 * 3/2.
        g = std::sqrt(pi);
        for (int d = 1; d <= (n - 1) / 2; ++d)
            g *= (2.0L * d - 1) / 2;
    } else {
        // The factorial of n/2 - 1: n = 8 gives 2 * 3 = 6; for n = 2 and n = 4 the loop is empty
        // and g stays 1.
        for (int k = 2; k <= n / 2 - 1; ++k)
            g *= k;
    }
    return g;
}

long double gammaQuotient(int n)
{
    if (n <= 0)
        return 1;
    // Multiplies small ratios instead of dividing two gamma values, which would overflow for large
    // n although their quotient stays moderate.
    const long double wurzelPi = std::sqrt(pi);
    long double q = 1;
    if (n % 2 == 1) {
        q = 1 / wurzelPi;
        for (int c = 1; c <= (n - 1) / 2; ++c)
            q *= 2.0L * c / (2.0L * c - 1);
    } else {
        q = wurzelPi;
        for (int d = 1; d <= n / 2 - 1; ++d)
            q *= 1 - 1 / (2.0L * d);
        // The last half step up to Gamma((n + 1)/2): n = 4 gives sqrt(pi) * 1/2 * 3/2.
        q *= (n - 1) / 2.0L;
    }
    return q;
}

std::string normalDichteTerm(long double e, long double st)
{
    const std::string z = e == 0 ? std::string("-x^2") : "-" + verschoben(e) + "^2";
    // Needs st other than 0, since both constants divide by its square.
    return F(1 / std::sqrt(zweiPi * st * st)) + "*e^(" + z + "/" + F(2 * st * st) + ")";
}

TVerteilungsTexte exponentialVerteilungsTexte(long double erwartung)
{
    // the rate 1 exactly when the mean is 1 exactly
    const long double lambda = 1 / erwartung;
    if (erwartung == 1)
        return {"e^(-x)", "1-e^(-x)"};
    // A mean of 2 gives "0,5*e^(-0,5*x)" and "1-e^(-0,5*x)". The mean must be positive; the terms
    // themselves do not restrict x to x >= 0.
    return {F(lambda) + "*e^(-" + F(lambda) + "*x)", "1-e^(-" + F(lambda) + "*x)"};
}

TVerteilungsTexte logistischeVerteilungsTexte(long double erwartung, long double abweichung)
{
    // A logistic distribution with scale s has the variance s^2*pi^2/3, solved here for s.
    const long double s = abweichung * std::sqrt(3.0L) / pi;
    std::string z;
    // the bare x only for the mean 0 exactly: a mean of 10^-60 is written
    if (erwartung == 0)
        z = "e^(-x/" + F(s) + ")";
    else if (erwartung >= 0)
        z = "e^(-(x-" + F(erwartung) + ")/" + F(s) + ")";
    else
        z = "e^(-(x+" + F(std::fabs(erwartung)) + ")/" + F(s) + ")";
    return {z + "/(" + F(s) + "(1+" + z + ")^2)", "1/(1+" + z + ")"};
}

TVerteilungsTexte cauchyVerteilungsTexte(long double erwartung, long double abweichung)
{
    const long double s = abweichung;
    std::string n;
    std::string a;
    if (erwartung == 0) {
        n = F(s * s) + "+x^2";
        a = s != 1 ? "x/" + F(s) : std::string("x");
    } else {
        const std::string v = erwartung >= 0 ? "x-" + F(erwartung) : "x+" + F(std::fabs(erwartung));
        n = F(s * s) + "+(" + v + ")^2";
        // The shift needs its own brackets before the division: location 3 and scale 2 give
        // "(x-3)/2".
        a = s != 1 ? "(" + v + ")/" + F(s) : v;
    }
    return {"1/pi*" + F(s) + "/(" + n + ")", "0,5+1/pi*arctan(" + a + ")"};
}

std::string chiQuadratDichteTerm(int freiheitsgrad)
{
    const int n = freiheitsgrad;
    std::string b = "e^(-x/2)";
    // The power of x is n/2 - 1. It is -0,5 for n = 1, hence the brackets, 0 for n = 2, so no
    // factor is written, and 1 for n = 4, so the bare x suffices; n = 4 yields "0,25*x*e^(-x/2)".
    if (n == 1)
        b = "x^(-0,5)*" + b;
    else if (n == 4)
        b = "x*" + b;
    else if (n > 2)
        b = "x^" + F(n / 2.0L - 1) + "*" + b;
    const long double c = 1 / (std::pow(2.0L, n / 2.0L) * gammaHalbe(n));
    return F(c) + "*" + b;
}

std::string tDichteTerm(int freiheitsgrad)
{
    const int n = freiheitsgrad;
    // The general exponent -(n + 1)/2 would be -1 here, so a plain fraction is written.
    if (n == 1)
        return F(einsDurchPi) + "*" + "1/(1+x^2)";
    const long double c = gammaQuotient(n) / std::sqrt(n * pi);
    return F(c) + "*" + "(1+x^2/" + std::to_string(n) + ")^(" + F(-(n + 1) / 2.0L) + ")";
}

std::string tDichteTerm(int freiheitsgrad, long double mittelwert, long double empAbweichung)
{
    const int n = freiheitsgrad;
    std::string q = verschoben(mittelwert) + "^2";
    if (mittelwert == 0)
        q = "x^2";
    const long double sigma = empAbweichung / std::sqrt(static_cast<long double>(n) + 1);
    // Dividing the squared shift by n * sigma^2 standardises and divides by n at once: n = 3 and
    // empAbweichung = 2 give sigma = 1 and c = 3. empAbweichung must be positive.
    const long double c = n * sigma * sigma;
    if (c != 1)
        q += "/" + F(c);
    if (n == 1)
        return F(1 / (sigma * pi)) + "*" + "1/(1+" + q + ")";
    // The extra division by sigma keeps the area at 1 after stretching.
    const long double k = gammaQuotient(n) / (std::sqrt(n * pi) * sigma);
    return F(k) + "*" + "(1+" + q + ")^(" + F(-(n + 1) / 2.0L) + ")";
}
