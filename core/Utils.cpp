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
    switch (zahlAusTextPruefen(text, x)) {
    case TZahlLesung::gelesen: return true;
    case TZahlLesung::unlesbar: return konstantenTermWert(text, x);
    // A number beyond the range is refused alone as in a term (2*1E-5000).
    case TZahlLesung::zuGross:
    case TZahlLesung::zuKlein: break;
    }
    return false;
}

std::string floatToDezimalStr(long double x)
{
    return termZahlText(x);
}

std::string zahlToStr(TZahlDarstellung darstellung, long double x)
{
    TBruch b;
    if (darstellung == TZahlDarstellung::alsBruch && dezimalZahlToBruch(b, x))
        return bruchToStr(b);
    return floatToDezimalStr(x);
}

std::string zahlToStrGenau(TZahlDarstellung darstellung, long double x)
{
    TBruch b;
    if (darstellung == TZahlDarstellung::alsBruch && dezimalZahlToBruch(b, x) && (b.zaehler != 0 || x == 0))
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
    // Whole within the resolution relative to the value. A rounding residue
    // near 0 (|x| <= 10^(-16)) is written as the whole 0 only when the
    // decimals would show no digit of it anyway: the bound chooses between
    // "0" and "0,00", never a digit, so 5*10^(-17) with 18 decimals keeps
    // its digits.
    const std::int64_t r = rundeInt64(x);
    bool ganz = toleranz::gleicheZahlen(x, static_cast<long double>(r));
    std::string fest;
    if (!ganz) {
        fest = festerZahlText(x, stellen);
        ganz = r == 0 && toleranz::istNull(x) && fest.find_first_of("123456789") == std::string::npos;
    }
    const std::string text = ganz ? ganzText(r) : fest;
    // From 10^15 on the whole text, and beyond 16 digits before the comma
    // the fixed one, is the general text, which a shown number has in the
    // power-of-ten form, not with E.
    if (text.find('E') == std::string::npos)
        return text;
    return termZahlText(ganz ? static_cast<long double>(r) : x);
}

std::string floatToStrGerundet(int stellen, long double x)
{
    return floatToStrStellen(stellen, x);
}

namespace {

// The number of significant digits the text shows: the digits from the
// first one that is not 0 on ("0,000300" shows 3, "5,000000" shows 7).
int gezeigteStellen(const std::string& text)
{
    const std::size_t erste = text.find_first_of("123456789");
    if (erste == std::string::npos)
        return 0;
    int n = 0;
    for (std::size_t i = erste; i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9')
            ++n;
    return n;
}

// The text without the decimals when they are all 0 ("5,000000" -> "5").
void nullDezimalenWeg(std::string& text)
{
    const std::size_t komma = text.find(',');
    if (komma != std::string::npos && text.find_first_not_of('0', komma + 1) == std::string::npos)
        text.erase(komma);
    if (text == "-0")
        text = "0";
}

}  // namespace

std::string floatToStrStellenOderPotenz(int stellen, long double x)
{
    if (x == 0 || !std::isfinite(x))
        return floatToStrStellen(stellen, x);
    const int s = stellen < 0 ? 0 : stellen;
    // Beyond 16 digits before the comma the fixed form is no longer a
    // count of places: the power-of-ten form with the 15 digits a term has.
    if (std::fabs(x) >= 1e16L)
        return termZahlText(x);
    std::string text = floatToStrStellen(s, x);
    // A value below 1 that the fixed decimals would show with fewer than
    // four significant digits (or as 0) is written with as many digits as
    // the decimals give: as a decimal where the general text is one
    // ("0,0004234568"), else in the power-of-ten form ("4,242641*10^(-5)").
    if (std::fabs(x) < 1 && gezeigteStellen(text) < 4) {
        const std::string allgemein = allgemeinerZahlText(x, s + 1);
        if (allgemein.find('E') == std::string::npos)
            return allgemein;
        return potenzZahlText(x, s + 1);
    }
    // A whole value of 16 digits is written by the general text, which
    // writes E beyond 15.
    if (text.find('E') != std::string::npos)
        return termZahlText(x);
    nullDezimalenWeg(text);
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

// The fraction of the value within its own rounding (core/bruchSuche.h).
bool dezimalZahlToBruch(TBruch& b, long double x)
{
    return zahlZuBruch(b, x);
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
    // The scanner's token text of n!, read back as the number's value (the
    // typed "n!" itself travels beside it for the exact value). It is the
    // general text with E like every number token; a term shows it in the
    // power-of-ten form. The product in extended precision for every n; it
    // stays finite up to 1754!.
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
