#include "core/Utils.h"

#include "core/bruchSuche.h"
#include "core/termWert.h"
#include "core/toleranz.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <cmath>
#include <limits>

namespace {

constexpr long double int32Min = -2147483648.0L;
constexpr long double int32Max = 2147483647.0L;

std::string ganzText(std::int64_t n)
{
    return allgemeinerZahlText(static_cast<long double>(n));
}

// |a| as unsigned, also for the smallest value.
std::uint64_t betrag(std::int64_t a)
{
    return a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}

std::uint64_t euklid(std::uint64_t a, std::uint64_t b)
{
    while (b != 0) {
        const std::uint64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

}  // namespace

void meldung(const std::string& text)
{
    dienste().meldung(text);
}

bool strToFloatOderTerm(const std::string& text, long double& x)
{
    if (zahlAusText(text, x))
        return true;
    return konstantenTermWert(text, x);
}

std::string floatToDezimalStr(long double x)
{
    const std::string s = allgemeinerZahlText(x);
    const std::size_t e = s.rfind('E');
    if (e == std::string::npos || e == 0)
        return s;
    std::string m = s.substr(0, e);
    std::string t = s.substr(e + 1);
    std::int64_t k = 0;
    ganzzahlAusText(t, k);
    if (k < -4) {
        const std::size_t laenge = k >= -11 ? static_cast<std::size_t>(k + 16) : 5;
        if (m.size() > laenge)
            m.resize(laenge);
    }
    if (!t.empty() && t[0] == '-') {
        if (k < -200)
            return "0";
        if (m == "1")
            return "10^(" + t + ")";
        if (m == "-1")
            return "-10^(" + t + ")";
        return m + "*10^(" + t + ")";
    }
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    if (m == "1")
        return "10^" + t;
    if (m == "-1")
        return "-10^" + t;
    return m + "*10^" + t;
}

std::string zahlToStr(TZahlDarstellung darstellung, long double x)
{
    TBruch b;
    if (darstellung == TZahlDarstellung::alsBruch && dezimalZahlToBruch(b, x))
        return bruchToStr(b);
    return floatToDezimalStr(x);
}

std::string zahlToStrStellen(TZahlDarstellung darstellung, int stellen, long double x)
{
    TBruch b;
    if (darstellung == TZahlDarstellung::alsBruch && dezimalZahlToBruch(b, x))
        return bruchToStr(b);
    return floatToStrStellen(stellen, x);
}

std::string floatToStrStellen(int stellen, long double x)
{
    const std::int64_t r = rundeInt64(x);
    if (toleranz::gleich(x, static_cast<long double>(r)))
        return ganzText(r);
    return festerZahlText(x, stellen);
}

std::string floatToStrGerundet(int stellen, long double x)
{
    return floatToStrStellen(stellen, x);
}

namespace {

// x in the power-of-ten form m*10^(k) with 1 <= |m| < 10 rounded to
// stellen decimals, trailing zeros dropped: "6*10^(-18)", "-4,9*10^(-7)",
// "9,921567*10^(-18)", "10^(-17)".
std::string potenzText(int stellen, long double x)
{
    int k = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    std::string m;
    for (int versuch = 0; versuch < 3; ++versuch) {
        const long double mantisse = x / std::pow(10.0L, static_cast<long double>(k));
        if (!std::isfinite(mantisse))
            return floatToDezimalStr(x);
        m = festerZahlText(mantisse, stellen);
        // log10 or the rounding may miss the power by one.
        const std::size_t ziffer = m[0] == '-' ? 1 : 0;
        if (m.compare(ziffer, 3, "10,") == 0 || m.compare(ziffer, 2, "10") == 0)
            ++k;
        else if (m[ziffer] == '0')
            --k;
        else
            break;
    }
    if (m.find(',') != std::string::npos) {
        m.erase(m.find_last_not_of('0') + 1);
        if (m.back() == ',')
            m.pop_back();
    }
    const std::string potenz = "10^(" + ganzText(k) + ")";
    if (m == "1")
        return potenz;
    if (m == "-1")
        return "-" + potenz;
    return m + "*" + potenz;
}

}  // namespace

std::string floatToStrStellenOderPotenz(int stellen, long double x)
{
    std::string text = floatToStrStellen(stellen, x);
    // floatToStrStellen writes a value within 1e-16 of 0 as the integer 0,
    // so the text alone decides: every value other than 0 gets its digits.
    const bool zeigtNull = text.find_first_not_of("-0,") == std::string::npos;
    if (!zeigtNull || x == 0 || !std::isfinite(x))
        return text;
    // A value that still reads as a decimal (0,004 for two decimals) keeps
    // that form; a smaller one gets a mantissa of as many decimals.
    text = floatToDezimalStr(x);
    if (text.find("10^(") != std::string::npos)
        text = potenzText(stellen, x);
    return text;
}

long double rundeAufStellen(int stellen, long double x)
{
    long double wert = x;
    zahlAusText(floatToStrGerundet(stellen, x), wert);
    return wert;
}

std::int32_t rundeInteger(long double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= int32Max)
        return std::numeric_limits<std::int32_t>::max();
    if (x <= int32Min)
        return std::numeric_limits<std::int32_t>::min();
    // the conversion cuts toward zero, which is the rounding of x +- 0,5
    return static_cast<std::int32_t>(x >= 0 ? x + 0.5L : x - 0.5L);
}

std::int64_t rundeInt64(long double x)
{
    constexpr long double grenze = 9223372036854775808.0L;  // 2^63
    if (std::isnan(x))
        return 0;
    const long double r = x >= 0 ? std::trunc(x + 0.5L) : std::trunc(x - 0.5L);
    if (r >= grenze)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -grenze)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

bool dezimalZahlToBruch(TBruch& b, long double x)
{
    if (!(x >= int32Min && x <= int32Max))
        return false;
    std::int64_t ganz = 0;
    long double rest = 0;
    bruchGanzUndRest(x, ganz, rest);
    // A number closer to 0 than the fraction search looks is no fraction;
    // written as 0 it would vanish from the text (1e-10 is a value, unlike
    // what rounding leaves of 0).
    if (ganz == 0 && rest == 0 && !toleranz::istNull(x))
        return false;

    if (const auto treffer = bruchSuchen(rest)) {
        const std::int64_t zaehler = ganz * treffer->nenner + treffer->zaehler;
        if (ausserhalbIntegerBereich(static_cast<long double>(zaehler), int32Min, int32Max))
            return false;
        b = {static_cast<std::int32_t>(zaehler), static_cast<std::int32_t>(treffer->nenner)};
        return true;
    }

    // No fraction with a small denominator: a decimal with at most three
    // decimals over 10^9. q * rest is rounded to the nearest integer, so
    // that 0,001 gives 10^6 and not 10^6 - 1.
    constexpr std::int64_t q = 1000000000;
    if (allgemeinerZahlText(std::fabs(rest)).size() > 5)
        return false;
    std::int64_t z = ganz * q + std::llround(static_cast<long double>(q) * rest);
    std::int64_t n = q;
    bool gekuerzt = false;
    bruchKuerzen(z, n, gekuerzt);
    while (ausserhalbIntegerBereich(static_cast<long double>(z), int32Min, int32Max) && n >= 10) {
        z /= 10;
        n /= 10;
    }
    if (ausserhalbIntegerBereich(static_cast<long double>(z), int32Min, int32Max))
        return false;
    b = {static_cast<std::int32_t>(z), static_cast<std::int32_t>(n)};
    return true;
}

std::string bruchToStr(const TBruch& b)
{
    if (b.nenner == 1)
        return ganzText(b.zaehler);
    if (b.zaehler == b.nenner)
        return "1";
    if (static_cast<std::int64_t>(b.zaehler) + b.nenner == 0)
        return "-1";
    if (b.zaehler == 0)
        return "0";
    return ganzText(b.zaehler) + "/" + ganzText(b.nenner);
}

void bruchKuerzen(std::int64_t& z, std::int64_t& n, bool& gekuerzt)
{
    const std::int64_t g = ggTInt64(z, n);
    gekuerzt = g > 1;
    if (g > 1) {
        z /= g;
        n /= g;
    }
    if (n < 0 && n != std::numeric_limits<std::int64_t>::min()
        && z != std::numeric_limits<std::int64_t>::min()) {
        z = -z;
        n = -n;
    }
}

bool ausserhalbIntegerBereich(long double wert, long double untere, long double obere)
{
    return wert < untere || wert > obere;
}

// ggT(-2^31, 0) and ggT(-2^31, -2^31) would be 2^31, which an Integer cannot
// hold; they give -2^31.
std::int32_t ggT(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(euklid(betrag(a), betrag(b))));
}

std::int64_t kgV(std::int32_t a, std::int32_t b)
{
    if (a == 0 || b == 0)
        return 0;
    const std::uint64_t g = euklid(betrag(a), betrag(b));
    return static_cast<std::int64_t>(betrag(a) / g * betrag(b));
}

std::int64_t int64Rest(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        return a;
    if (b == -1)
        return 0;
    return a % b;
}

// As ggT: only a result of 2^63 cannot be held; it gives -2^63.
std::int64_t ggTInt64(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int64_t>(euklid(betrag(a), betrag(b)));
}

std::int64_t fakultaetInt64(int n, bool& fehler)
{
    fehler = n < 0 || n > 18;
    if (fehler)
        return 0;
    std::int64_t f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

std::string fakultaetAlsText(int n)
{
    // The product in extended precision for every n; it stays finite up
    // to 1754!.
    long double f = 1;
    for (int i = 2; i <= n && std::isfinite(f); ++i)
        f *= i;
    return allgemeinerZahlText(f);
}

long double binomialKoeffizient(int n, int k)
{
    const int kStrich = n / 2 < k ? n - k : k;
    if (kStrich <= 0)
        return 1;
    long double ergebnis = 1;
    for (int d = 1; d <= kStrich; ++d) {
        ergebnis = ergebnis * static_cast<long double>(n - kStrich + d);
        ergebnis = ergebnis / d;
    }
    return ergebnis;
}

long double fallendesProdukt(int n, int k)
{
    long double ergebnis = n;
    for (int i = 1; i < k; ++i)
        ergebnis *= static_cast<long double>(n - i);
    return ergebnis;
}

TColor farbeAufhellen(TColor farbe)
{
    const TColor rgb = farbeAlsRgb(farbe);
    auto heller = [](int c) { return c + (255 - c) / 3; };
    return rgbFarbe(heller(farbeRot(rgb)), heller(farbeGruen(rgb)), heller(farbeBlau(rgb)));
}

void bildDrucken(const TImage& image)
{
    if (!dienste().bildDrucken(image.picture()))
        meldung("Fehler beim Drucken");
}

void zeilenDrucken(const std::vector<std::string>& zeilen)
{
    if (!dienste().zeilenDrucken(zeilen))
        meldung("Fehler beim Drucken");
}
