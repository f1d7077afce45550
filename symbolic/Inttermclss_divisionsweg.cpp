// The direct route of the division of a polynomial by a linear term in
// integrate: for a numerator written as a plain polynomial with whole
// coefficients and a denominator x+b or -x+b with a whole b, the quotient
// and the remainder are whole numbers, computed here at once instead of by
// the long division with its simplifications. The quotient polynomial is
// built in the form the division's simplifications leave (the lowest power
// leftmost), the remainder over the denominator as the division writes it.
// Any other quotient, and any number outside the range in which every step
// is exact and far from the number model's bounds, takes the long way.

#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using K = TKindOfToken;

// Largest size of a coefficient, of the quotient's and of the remainder
// taken; the smallest is 1 (whole numbers).
constexpr long double groessterKoeffizient = 1e6L;
// Highest degree of the numerator taken.
constexpr std::int64_t hoechsterGrad = 8;

bool ganzUndKlein(long double k)
{
    return std::isfinite(k) && k == std::trunc(k) && std::fabs(k) <= groessterKoeffizient;
}

} // namespace

bool TIntTermTree::divisionswegTeilen(TBinTreeNode*& c, TBinTreeNode*& G, TBinTreeNode*& R)
{
    G = nullptr;
    R = nullptr;
    // the switches the division does not set itself as the pages give
    // them: the form of the sum depends on them
    if (!divisionswegNutzen || c == nullptr || cancel || !noError() || kind(c) != K::geteilt ||
        option.hypErsetzen || !option.trigPythagorasAnwenden ||
        !option.quotientInProduktVerwandeln)
        return false;
    std::vector<TPolynomwegMonom> zaehler;
    std::vector<TPolynomwegMonom> nenner;
    if (!polynomwegForm(c->left, zaehler) || !polynomwegForm(c->right, nenner))
        return false;
    // the denominator: x+b, b+x, -x+b, b-x (b whole, not 0)
    long double a = 0;
    long double b = 0;
    // (a coefficient of more digits than its 80-bit value holds takes the
    // long way, which divides its exact value)
    auto lang = [](const TPolynomwegMonom& m) { return m.lang.has_value(); };
    if (std::any_of(zaehler.begin(), zaehler.end(), lang) || std::any_of(nenner.begin(), nenner.end(), lang))
        return false;
    for (const TPolynomwegMonom& m : nenner) {
        if (m.exponent == 1)
            a = m.koeff;
        else if (m.exponent == 0)
            b = m.koeff;
        else
            return false;
    }
    // (over x alone the simplification joins summands of the quotient
    // with the remainder's quotient)
    if ((a != 1 && a != -1) || b == 0 || !ganzUndKlein(b))
        return false;
    // the numerator: whole coefficients, degree 1 to hoechsterGrad
    std::vector<long double> p(hoechsterGrad + 1, 0.0L);
    std::int64_t grad = 0;
    for (const TPolynomwegMonom& m : zaehler) {
        if (m.exponent < 0 || m.exponent > hoechsterGrad || !ganzUndKlein(m.koeff))
            return false;
        p[static_cast<std::size_t>(m.exponent)] = m.koeff;
        if (m.koeff != 0 && m.exponent > grad)
            grad = m.exponent;
    }
    // (a degree the division refuses ends with its error on the long way)
    if (grad < 1 || grad - 1 > gradDifferenz)
        return false;
    // division from the top by a*x+b: q[k-1] = rest[k]/a, rest[k-1] -= q[k-1]*b
    std::vector<TPolynomwegMonom> quotient;
    for (std::int64_t k = grad; k >= 1; --k) {
        const long double q = p[static_cast<std::size_t>(k)] / a;
        p[static_cast<std::size_t>(k)] = 0;
        p[static_cast<std::size_t>(k - 1)] -= q * b;
        if (!ganzUndKlein(q) || !ganzUndKlein(p[static_cast<std::size_t>(k - 1)]))
            return false;
        if (q != 0)
            quotient.push_back({k - 1, q, std::nullopt});
    }
    const long double rest = p[0];
    std::vector<TPolynomwegMonom> linear = {{0, b, std::nullopt}, {1, a, std::nullopt}};
    G = polynomwegBauen(quotient);
    if (rest != 0)
        R = knotenBauen(extendKnoten(rest), "/", polynomwegBauen(linear));
    // The sum of both as the simplification of the division leaves it: the
    // quotient, then the remainder added, a negative one subtracted.
    delete c;
    if (rest > 0)
        c = knotenBauen(G->copy(), "+", R->copy());
    else if (rest < 0)
        c = knotenBauen(G->copy(), "-",
                        knotenBauen(extendKnoten(-rest), "/", polynomwegBauen(linear)));
    else
        c = G->copy();
    return true;
}
