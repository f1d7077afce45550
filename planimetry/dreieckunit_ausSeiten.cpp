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
    std::array<std::optional<mpq_class>, 3> w;
    int fehlend = -1;
    for (std::size_t k = 0; k < 3; ++k) {
        w[k] = getippt(gr, seiten[k]);
        if (!w[k]) {
            if (fehlend >= 0)
                return std::nullopt;
            fehlend = static_cast<int>(k);
        }
    }
    if (fehlend >= 0) {
        // The side the typed perimeter leaves beside the two typed sides,
        // while gr holds it as that difference rounded once.
        const auto U = getippt(gr, G::umfangDreieck);
        if (!U)
            return std::nullopt;
        const auto f = static_cast<std::size_t>(fehlend);
        mpq_class rest = *U - *w[(f + 1) % 3] - *w[(f + 2) % 3];
        if (rest <= 0 || gerundet(rest) != gr[seiten[f]])
            return std::nullopt;
        w[f] = rest;
    }
    std::array<mpq_class, 3> exakt;
    for (std::size_t k = 0; k < 3; ++k) {
        if (*w[k] <= 0)
            return std::nullopt;
        exakt[k] = *w[k];
    }
    return exakt;
}

std::optional<mpq_class> TDreiecksMethoden::exakterWinkel(const TDreiecksGroessenArray& gr,
                                                         G w) const
{
    if (auto e = getippt(gr, w))
        return e;
    const G w1 = w == G::winkelA ? G::winkelB : G::winkelA;
    const G w2 = w == G::winkelC ? G::winkelB : G::winkelC;
    const auto e1 = getippt(gr, w1);
    const auto e2 = getippt(gr, w2);
    if (!e1 || !e2)
        return std::nullopt;
    mpq_class rest = 180 - *e1 - *e2;
    if (rest <= 0 || gerundet(rest) != gr[w])
        return std::nullopt;
    return rest;
}

std::optional<TDreiecksMethoden::TExakteWinkel> TDreiecksMethoden::dreiExakteWinkel(
    const TDreiecksGroessenArray& gr) const
{
    TExakteWinkel w;
    for (int k = 0; k < 3; ++k) {
        const auto e = exakterWinkel(gr, dreieckIntern::winkelAn(k));
        if (!e)
            return std::nullopt;
        w.winkel[static_cast<std::size_t>(k)] = *e;
        if (k > 0 && *e > w.winkel[static_cast<std::size_t>(w.groesster)])
            w.groesster = k;
    }
    return w;
}

bool TDreiecksMethoden::winkelGleich(const TDreiecksGroessenArray& gr, G w, int grad) const
{
    if (const auto e = exakterWinkel(gr, w))
        return *e == grad;
    return planimetrieRegel::gleich(gr[w], grad);
}

bool TDreiecksMethoden::gleicheLaengen(const TDreiecksGroessenArray& gr, G s1, G s2) const
{
    const auto e1 = getippt(gr, s1);
    const auto e2 = getippt(gr, s2);
    if (e1 && e2)
        return *e1 == *e2;
    return planimetrieRegel::gleich(gr[s1], gr[s2]);
}

bool TDreiecksMethoden::winkelsummeUnter180(const TDreiecksGroessenArray& gr, G v, G w) const
{
    if (planimetrieRegel::vergleiche(gr[v] + gr[w], 180) < 0)
        return true;
    const auto e = exakterWinkel(gr, w);
    return e && *e < 180 && planimetrieRegel::vergleiche(gr[v], gerundet(mpq_class(180 - *e))) < 0;
}

long double TDreiecksMethoden::ergaenzung(const TDreiecksGroessenArray& gr, G w) const
{
    if (const auto e = exakterWinkel(gr, w))
        return TWinkelWert::genau(*e).ergaenzung().wert;
    return 180 - gr[w];
}

long double TDreiecksMethoden::sinusVon(const TDreiecksGroessenArray& gr, G w) const
{
    if (const auto e = exakterWinkel(gr, w))
        return TWinkelWert::genau(*e).sinus();
    return dreieckIntern::sinusGrad(gr[w]);
}

long double TDreiecksMethoden::cosinusVon(const TDreiecksGroessenArray& gr, G w) const
{
    return TWinkelWert(gr[w], exakterWinkel(gr, w)).cosinus();
}

long double TDreiecksMethoden::halbSinusVon(const TDreiecksGroessenArray& gr, G w) const
{
    return TWinkelWert(gr[w], exakterWinkel(gr, w)).halbSinus();
}

long double TDreiecksMethoden::halbCosinusVon(const TDreiecksGroessenArray& gr, G w) const
{
    return TWinkelWert(gr[w], exakterWinkel(gr, w)).halbCosinus();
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
    // Two typed angles and the third as their exact rest: the sides come
    // from the angles' sines, and their 80-bit values may have lost what
    // Kahan's forms would need (100° and 80° - 10^(-20)° stand opposite
    // sides that are equal in 80 bits, whose difference is a sixth of the
    // third side). Every quantity comes from the exact angles' sines and
    // cosines then, beside the sides.
    if (const auto rest = dreiExakteWinkel(gr)) {
        const auto [erstes, k] = familie(q);
        const auto seite = [&](int i) { return gr[dreieckIntern::seiteAn(i % 3)]; };
        const long double x = seite(k), y = seite(k + 1), z = seite(k + 2);
        if (x > 0 && y > 0 && z > 0 && std::isfinite(x + y + z)) {
            // The area beside the largest angle.
            const int g = rest->groesster;
            const long double flaeche =
                seite(g + 1) * seite(g + 2) * sinusVon(gr, dreieckIntern::winkelAn(g)) / 2;
            switch (q) {
            case G::radiusUmkreis: return seite(g) / (2 * sinusVon(gr, dreieckIntern::winkelAn(g)));
            case G::radiusInkreis: return 2 * flaeche / (x + (y + z));
            case G::flaecheDreieck: return flaeche;
            case G::umfangDreieck: return x + y + z;
            default: break;
            }
            const long double cosHalb = halbCosinusVon(gr, dreieckIntern::winkelAn(k));
            switch (erstes) {
            case G::winkelA: return gerundet(rest->winkel[static_cast<std::size_t>(k)]);
            case G::hoeheA: return 2 * flaeche / x;
            case G::winkelHalbierendeA: return 2 * y * z * cosHalb / (y + z);
            case G::seitenhalbierendeA: {
                // sqrt(2y^2 + 2z^2 - x^2)/2 = sqrt((y-z)^2 + 4yz*cos(w/2)^2)/2.
                const long double d = y - z;
                return std::sqrt(d * d + 4 * y * z * cosHalb * cosHalb) / 2;
            }
            default: return x;
            }
        }
    }
    // An obtuse angle known exactly (typed, or left by two typed angles):
    // its sides are the longest, and their 80-bit values may have lost the
    // little by which the longest is shorter than the two others together
    // (180° - 10^(-25)° between the sides 1 and 1 leaves the third side 2
    // in 80 bits). The quantities come from the angle's sine and cosine
    // then, which keep their digits.
    for (int e = 0; e < 3; ++e) {
        const G w = dreieckIntern::winkelAn(e);
        const auto exakt = exakterWinkel(gr, w);
        if (!exakt || *exakt <= 90)
            continue;
        const long double x = gr[dreieckIntern::seiteAn(e)];
        const long double y = gr[dreieckIntern::seiteAn((e + 1) % 3)];
        const long double z = gr[dreieckIntern::seiteAn((e + 2) % 3)];
        if (!(x > 0 && y > 0 && z > 0 && std::isfinite(x + y + z)))
            break;
        const long double sinW = sinusVon(gr, w);
        const long double cosW = cosinusVon(gr, w);
        const long double cosHalb = halbCosinusVon(gr, w);
        const long double flaeche = y * z * sinW / 2;
        const auto [erstes, k] = familie(q);
        const long double seiteK = gr[dreieckIntern::seiteAn(k)];
        switch (q) {
        case G::radiusUmkreis: return x / (2 * sinW);
        case G::radiusInkreis: return 2 * flaeche / (x + (y + z));
        case G::flaecheDreieck: return flaeche;
        case G::umfangDreieck: return x + y + z;
        default: break;
        }
        switch (erstes) {
        case G::winkelA:
            if (k == e)
                return gerundet(*exakt);
            // The angle opposite an arm s of w, the other arm t:
            // tan = s*sin(w)/(t - s*cos(w)).
            return dreieckIntern::grad(
                std::atan2(seiteK * sinW, (k == (e + 1) % 3 ? z : y) - seiteK * cosW));
        case G::hoeheA: return 2 * flaeche / seiteK;
        case G::winkelHalbierendeA:
            if (k == e)
                return 2 * y * z * cosHalb / (y + z);
            break;
        case G::seitenhalbierendeA:
            if (k == e) {
                // sqrt(2y^2 + 2z^2 - x^2)/2 = sqrt((y-z)^2 + 4yz*cos(w/2)^2)/2.
                const long double d = y - z;
                return std::sqrt(d * d + 4 * y * z * cosHalb * cosHalb) / 2;
            }
            break;
        default: return seiteK;
        }
        break;
    }
    return kahanAusSeiten({gr[G::seiteA], gr[G::seiteB], gr[G::seiteC]}, q);
}
