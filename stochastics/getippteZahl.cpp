#include "stochastics/getippteZahl.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "core/termclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The rounding steps of a constant term's value: the term reader's
// operations on roots, pi and function values, each correct to a few units
// of its last place.
constexpr long double termSchritte = 8;

} // namespace

namespace {

// Beyond the digits the exact reader takes (core/exakteZahl.h) a typed
// decimal number is read here, up to this many digits: the verdicts on it
// stay within their budgets and give up honestly beyond them.
constexpr std::size_t langeZiffernGrenze = 20000;

// The exact value of a plain decimal number "-0,123E-5" of up to
// langeZiffernGrenze digits; none for any other text.
std::optional<mpq_class> langeDezimalZahl(const std::string& text)
{
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return std::nullopt;
    const std::size_t ende = text.find_last_not_of(" \t") + 1;
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    if (!TTermTree::dezimalZerlegen(std::string_view(text).substr(anfang, ende - anfang), negativ, ziffern,
                                    exponent) ||
        ziffern.size() > langeZiffernGrenze)
        return std::nullopt;
    return dezimalWert(ziffern, exponent, negativ);
}

} // namespace

bool getipptLesen(const std::string& text, TGetippteZahl& z)
{
    long double x = 0;
    if (!strToFloatOderTerm(text, x) || !std::isfinite(x))
        return false;
    TExakteLesung lesung = exaktLesen(text);
    if (!lesung.wert && lesung.zuGross) {
        // A typed number longer than the exact reader takes is read with
        // all its digits; a longer one, or a term whose exact value is too
        // large, is refused with the digits message: its verdicts could
        // only be guessed.
        lesung.wert = langeDezimalZahl(text);
        if (!lesung.wert)
            return false;
    }
    z.wert = x;
    z.exakt = std::move(lesung.wert);
    return true;
}

std::optional<mpq_class> getipptExakt(const std::string& text)
{
    TGetippteZahl z;
    return getipptLesen(text, z) ? z.exakt : std::nullopt;
}

std::string unlesbarMeldung(const std::string& text, const std::string& sonst)
{
    TEingabeZahl zahl;
    const char* m = eingabeLesungMeldung(eingabeZahlLesen(text, zahl));
    return m != nullptr ? std::string(m) : sonst;
}

std::string feldMeldung(const std::string& text, const std::string& sonst)
{
    TGetippteZahl z;
    return getipptLesen(text, z) ? sonst : unlesbarMeldung(text, sonst);
}

int getipptVergleich(const TGetippteZahl& z, const mpq_class& c)
{
    if (z.exakt)
        return cmp(*z.exakt, c);
    const long double cWert = gerundet(c);
    const long double d = z.wert - cWert;
    if (nullRegel::istNull(d, std::max(std::fabs(z.wert), std::fabs(cWert)), termSchritte))
        return 0;
    return d < 0 ? -1 : 1;
}

int getipptVergleich(const TGetippteZahl& a, const TGetippteZahl& b)
{
    if (a.exakt && b.exakt)
        return cmp(*a.exakt, *b.exakt);
    if (a.exakt)
        return -getipptVergleich(b, *a.exakt);
    if (b.exakt)
        return getipptVergleich(a, *b.exakt);
    const long double d = a.wert - b.wert;
    if (nullRegel::istNull(d, std::fabs(a.wert) + std::fabs(b.wert), 2 * termSchritte))
        return 0;
    return d < 0 ? -1 : 1;
}

bool gleichGerechnet(long double a, long double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    return nullRegel::istNull(a - b, std::max(std::fabs(a), std::fabs(b)), rechenSchritte);
}

bool getipptZwischen(const TGetippteZahl& z, const mpq_class& a, bool aDabei, const mpq_class& b, bool bDabei)
{
    const int unten = getipptVergleich(z, a);
    const int oben = getipptVergleich(z, b);
    return (unten > 0 || (aDabei && unten == 0)) && (oben < 0 || (bDabei && oben == 0));
}

bool getipptGanz(const TGetippteZahl& z)
{
    if (z.exakt)
        return z.exakt->get_den() == 1;
    return z.wert == std::trunc(z.wert);
}

bool ganzeZahlLesen(const std::string& text, long double& x)
{
    TGetippteZahl z;
    if (!getipptLesen(text, z) || !getipptGanz(z))
        return false;
    x = z.wert;
    return true;
}

TGerechneteZahl gerechnet(const TGetippteZahl& z)
{
    if (z.exakt)
        return gerechnet(*z.exakt);
    return {{z.wert, termSchritte * nullRegel::einheit * std::fabs(z.wert)}, std::nullopt};
}

TGerechneteZahl gerechnet(const mpq_class& q)
{
    return {{gerundet(q), 0}, q};
}

namespace {

// The bound of an operand: an exact value carries the rounding of its
// 80-bit value.
nullRegel::TFehler mitFehler(const TGerechneteZahl& z)
{
    return z.exakt ? nullRegel::gerundet(z.f.wert) : z.f;
}

} // namespace

TGerechneteZahl operator+(const TGerechneteZahl& a, const TGerechneteZahl& b)
{
    if (a.exakt && b.exakt)
        return gerechnet(mpq_class(*a.exakt + *b.exakt));
    return {mitFehler(a) + mitFehler(b), std::nullopt};
}

TGerechneteZahl operator-(const TGerechneteZahl& a, const TGerechneteZahl& b)
{
    if (a.exakt && b.exakt)
        return gerechnet(mpq_class(*a.exakt - *b.exakt));
    return {mitFehler(a) - mitFehler(b), std::nullopt};
}

TGerechneteZahl operator*(const TGerechneteZahl& a, const TGerechneteZahl& b)
{
    if (a.exakt && b.exakt)
        return gerechnet(mpq_class(*a.exakt * *b.exakt));
    return {mitFehler(a) * mitFehler(b), std::nullopt};
}

TGerechneteZahl operator/(const TGerechneteZahl& a, const TGerechneteZahl& b)
{
    if (a.exakt && b.exakt && sgn(*b.exakt) != 0)
        return gerechnet(mpq_class(*a.exakt / *b.exakt));
    return {mitFehler(a) / mitFehler(b), std::nullopt};
}

int vorzeichen(const TGerechneteZahl& z)
{
    if (z.exakt)
        return sgn(*z.exakt);
    return nullRegel::vorzeichen(z.f);
}

int vergleich(const TGerechneteZahl& a, const TGerechneteZahl& b)
{
    if (a.exakt && b.exakt)
        return cmp(*a.exakt, *b.exakt);
    return vorzeichen(a - b);
}

bool wahrscheinlichkeitNull(const TGerechneteZahl& z)
{
    return vorzeichen(z) == 0 || z.wert() == 0;
}

bool wahrscheinlichkeitEins(const TGerechneteZahl& z)
{
    return vergleich(z, gerechnet(mpq_class(1))) == 0 || z.wert() == 1;
}

bool mindestensEins(const TGerechneteZahl& z)
{
    return vergleich(z, gerechnet(mpq_class(1))) >= 0 || z.wert() >= 1;
}
