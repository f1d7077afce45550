// The quantities that follow from a triangle's three sides, each from a form
// that does not cancel: from the exact values of typed sides, rounded once,
// or, for computed sides, by Kahan's forms in 80 bits.

#include "planimetry/dreieckunit.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/exakteZahl.h"
#include "planimetry/dreieckunit_intern.h"

namespace {

using G = TDreiecksGroesse;

// The family member of q at vertex A and q's vertex (0, 1, 2).
struct TFamilie {
    G erstes;
    int ecke;
};

TFamilie familie(G q)
{
    const int i = static_cast<int>(q);
    return {static_cast<G>(i - i % 3), i % 3};
}

// The quantity q of the triangle whose sides have the exact values s, from
// its exact square (or the exact square of a tangent), rounded once.
long double exaktAusSeiten(const std::array<mpq_class, 3>& s, G q)
{
    const mpq_class summe = s[0] + s[1] + s[2];
    // 16*A^2 as the product of the four factors of Heron's formula.
    const mpq_class p = summe * (s[1] + s[2] - s[0]) * (s[0] + s[2] - s[1]) *
                        (s[0] + s[1] - s[2]);
    switch (q) {
    case G::radiusUmkreis: {
        const mpq_class abc = s[0] * s[1] * s[2];
        return wurzelGerundet(abc * abc / p);
    }
    case G::radiusInkreis: return wurzelGerundet(p / (4 * summe * summe));
    case G::flaecheDreieck: return wurzelGerundet(p / 16);
    case G::umfangDreieck: return gerundet(summe);
    default: break;
    }
    const auto [erstes, e] = familie(q);
    const mpq_class& x = s[static_cast<std::size_t>(e)];
    const mpq_class& y = s[static_cast<std::size_t>((e + 1) % 3)];
    const mpq_class& z = s[static_cast<std::size_t>((e + 2) % 3)];
    switch (erstes) {
    case G::winkelA: {
        // tan(w/2)^2 = (S-y)*(S-z)/(S*(S-x)).
        const mpq_class t2 = (x - y + z) * (x + y - z) / (summe * (y + z - x));
        return TDreiecksMethoden::bogenToGrad(2 * std::atan(wurzelGerundet(t2)));
    }
    case G::hoeheA: return wurzelGerundet(p / (4 * x * x));
    case G::winkelHalbierendeA:
        return wurzelGerundet(y * z * summe * (y + z - x) / ((y + z) * (y + z)));
    case G::seitenhalbierendeA: return wurzelGerundet((2 * y * y + 2 * z * z - x * x) / 4);
    default: return gerundet(x);
    }
}

// The same by Kahan's forms from the 80-bit sides.
long double kahanAusSeiten(const std::array<long double, 3>& s, G q)
{
    using namespace dreieckIntern;
    switch (q) {
    case G::radiusUmkreis: return umkreisradiusAusSeiten(s[0], s[1], s[2]);
    case G::radiusInkreis: {
        const THeronFaktoren f = heronFaktoren(s[0], s[1], s[2]);
        return std::sqrt(std::max(0.0L, f.ohneGroesste * f.ohneMittlere * f.ohneKleinste /
                                            f.summe)) / 2;
    }
    case G::flaecheDreieck: return heronFlaeche(s[0], s[1], s[2]);
    case G::umfangDreieck: return s[0] + s[1] + s[2];
    default: break;
    }
    const auto [erstes, e] = familie(q);
    const long double x = s[static_cast<std::size_t>(e)];
    const long double y = s[static_cast<std::size_t>((e + 1) % 3)];
    const long double z = s[static_cast<std::size_t>((e + 2) % 3)];
    switch (erstes) {
    case G::winkelA: return grad(kahanWinkel(x, y, z));
    case G::hoeheA: return 2 * heronFlaeche(x, y, z) / x;
    case G::winkelHalbierendeA: return winkelhalbierendeAusSeiten(x, y, z);
    case G::seitenhalbierendeA: return seitenhalbierendeAusSeiten(x, y, z);
    default: return x;
    }
}

}  // namespace

std::optional<mpq_class> TDreiecksMethoden::getippt(const TDreiecksGroessenArray& gr, G q) const
{
    const std::string& text = eingabeText[static_cast<std::size_t>(q)];
    // The typed value while the array still holds what was typed.
    if (text.empty() || gr[q] != start[q])
        return std::nullopt;
    return exakterBruch(text);
}

std::optional<std::array<mpq_class, 3>> TDreiecksMethoden::getippteSeiten(
    const TDreiecksGroessenArray& gr) const
{
    static constexpr G seiten[3] = {G::seiteA, G::seiteB, G::seiteC};
    std::array<mpq_class, 3> exakt;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::optional<mpq_class> w = getippt(gr, seiten[k]);
        if (!w || *w <= 0)
            return std::nullopt;
        exakt[k] = *w;
    }
    return exakt;
}

long double TDreiecksMethoden::ausSeiten(const TDreiecksGroessenArray& gr, G q) const
{
    if (const auto exakt = getippteSeiten(gr)) {
        // Only sides that form a triangle have the forms above.
        const mpq_class& a = (*exakt)[0];
        const mpq_class& b = (*exakt)[1];
        const mpq_class& c = (*exakt)[2];
        if (a < b + c && b < a + c && c < a + b)
            return exaktAusSeiten(*exakt, q);
    }
    return kahanAusSeiten({gr[G::seiteA], gr[G::seiteB], gr[G::seiteC]}, q);
}
