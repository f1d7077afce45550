/*
 * Converts long double numbers to text with a decimal comma and reads such text back, independent
 * of the locale. On the way out a value becomes 18 decimal digits with an exponent, is cut to the
 * wanted length by rounding half up in decimal, and is then laid out as plain, E or power-of-ten
 * text. The display and term variants first build the general text and switch to the power form
 * when an E shows up in it. On the way in, one reader serves both the detailed and the yes/no
 * entry point; short plain numbers take an integer path, the rest go through std::from_chars. The
 * functions share no mutable state.
 */
#include "platform/numbertext.h"

#include "platform/dezimalform.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

using Dezimalform = TDezimalform;

// Keeps the first n digits, rounding half up on the next one. A carry out
// of the first digit raises the exponent. n <= 0 leaves no digit unless the
// carry makes one.
void rundeHalbHoch(Dezimalform& d, int n)
{
    // Nothing to drop; this also catches an empty digit string for n >= 0, so the index n below
    // stays in range.
    if (n >= static_cast<int>(d.ziffern.size()))
        return;
    bool aufrunden = false;
    if (n >= 0)
        aufrunden = d.ziffern[static_cast<std::size_t>(n)] >= '5';
    // With n < 0 the first dropped digit lies before the first digit and is 0.
    d.ziffern.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
    if (!aufrunden)
        return;
    int i = static_cast<int>(d.ziffern.size()) - 1;
    while (i >= 0 && d.ziffern[static_cast<std::size_t>(i)] == '9') {
        d.ziffern[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.ziffern[static_cast<std::size_t>(i)];
    } else {
        // All kept digits were 9 and are now 0, so the string grows to n + 1 digits: 9.996 with n
        // = 3 goes from "999", exponent 1, to "1000", exponent 2. With n = 0 the 1 is the sole
        // digit, so 0.6 becomes 1.
        d.ziffern.insert(d.ziffern.begin(), '1');
        ++d.exponent;
    }
}

// Trailing zeros can go without touching the exponent, because the digits stand behind an implied
// leading "0,".
void nullenAbschneiden(std::string& ziffern)
{
    while (!ziffern.empty() && ziffern.back() == '0')
        ziffern.pop_back();
}

std::string ganzzahlText(long long n)
{
    char puffer[32];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, n);
    return std::string(puffer, fehler == std::errc{} ? ende : puffer);
}

std::string nichtEndlichText(long double x)
{
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

// 10^n for 0 <= n <= 18, exactly.
long double zehnHoch(int n)
{
    static constexpr long double potenzen[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
    return potenzen[n];
}

bool istBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks at either end.
std::string_view ohneRand(std::string_view text)
{
    std::size_t a = 0;
    std::size_t e = text.size();
    while (a < e && istBlank(text[a]))
        ++a;
    while (e > a && istBlank(text[e - 1]))
        --e;
    return text.substr(a, e - a);
}
bool istZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string allgemeinerZahlText(long double x)
{
    return allgemeinerZahlText(x, 15);
}

std::string allgemeinerZahlText(long double x, int stellen)
{
    if (!std::isfinite(x))
        return nichtEndlichText(x);
    if (x == 0)
        return "0";
    // The upper limit of 15 also keeps the index into zehnHoch valid and the cast to long long
    // below in range.
    if (stellen < 1)
        stellen = 1;
    if (stellen > 15)
        stellen = 15;
    // Whole numbers of up to `stellen` digits are their digits: no rounding
    // and no exponent form applies to them (the common case of number
    // tokens).
    if (std::fabs(x) < zehnHoch(stellen)) {
        const auto ganz = static_cast<long long>(x);
        if (static_cast<long double>(ganz) == x)
            return ganzzahlText(ganz);
    }
    Dezimalform d = dezimalform18(x);
    rundeHalbHoch(d, stellen);
    nullenAbschneiden(d.ziffern);
    const int anzahl = static_cast<int>(d.ziffern.size());
    std::string s = d.negativ ? "-" : "";
    // The exponent is tested after rounding, since a carry can change the form: with 3 digits
    // 99.96 becomes "100", but 999.6 becomes "1E3". At the small end 0.0001 (exponent -3) still
    // gives "0,0001", while 0.00001 gives "1E-5".
    if (d.exponent >= -3 && d.exponent <= stellen) {
        if (d.exponent <= 0) {
            s += "0,";
            s.append(static_cast<std::size_t>(-d.exponent), '0');
            s += d.ziffern;
        } else if (anzahl <= d.exponent) {
            s += d.ziffern;
            // Puts back the zeros before the comma that nullenAbschneiden removed: digits "1" with
            // exponent 3 give "100".
            s.append(static_cast<std::size_t>(d.exponent - anzahl), '0');
        } else {
            s += d.ziffern.substr(0, static_cast<std::size_t>(d.exponent));
            s += ',';
            s += d.ziffern.substr(static_cast<std::size_t>(d.exponent));
        }
        return s;
    }
    s += d.ziffern[0];
    if (anzahl > 1) {
        s += ',';
        s += d.ziffern.substr(1);
    }
    s += 'E';
    // The stored form is 0.ddd * 10^exponent, but the text has one digit before the comma, hence
    // one less.
    s += ganzzahlText(d.exponent - 1);
    return s;
}

std::string festerZahlText(long double x, int stellen)
{
    if (!std::isfinite(x))
        return nichtEndlichText(x);
    if (stellen < 0)
        stellen = 0;
    if (stellen > 18)
        stellen = 18;
    Dezimalform d;
    if (x != 0) {
        d = dezimalform18(x);
        // From 10^16 on the fixed form is given up and stellen no longer counts; the general text
        // then has its E form.
        if (d.exponent > 16)
            return allgemeinerZahlText(x);
        // Digits up to the last wanted decimal place, but at most 16 significant ones; places
        // beyond them show 0. The sum may be 0 or negative for small values: 0.006 with 2 places
        // gives 0, and the carry makes it "0,01"; 0.0001 with 2 places gives -1 and leaves no
        // digit.
        const int gueltig = d.exponent + stellen < 16 ? d.exponent + stellen : 16;
        rundeHalbHoch(d, gueltig);
    }
    const int anzahl = static_cast<int>(d.ziffern.size());
    // Positions before the first digit or after the last one read as 0, so the loops below need no
    // special cases for small or rounded values.
    auto zifferAn = [&](int i) {
        return i >= 0 && i < anzahl ? d.ziffern[static_cast<std::size_t>(i)] : '0';
    };
    std::string ganz;
    for (int i = 0; i < d.exponent; ++i)
        ganz += zifferAn(i);
    if (ganz.empty())
        ganz.push_back('0');
    std::string nachkomma;
    // The k-th decimal place is digit exponent - 1 + k: for 12.5 (digits "125", exponent 2) the
    // first place is index 2, the 5.
    for (int k = 1; k <= stellen; ++k)
        nachkomma += zifferAn(d.exponent - 1 + k);
    // A value rounded away entirely loses its sign: -0.001 with 2 places is "0,00".
    const bool null = d.ziffern.find_first_not_of('0') == std::string::npos;
    std::string s = d.negativ && !null ? "-" : "";
    s += ganz;
    if (stellen > 0) {
        s += ',';
        s += nachkomma;
    }
    return s;
}

std::string potenzZahlText(long double x, int stellen, bool geklammert)
{
    if (!std::isfinite(x))
        return nichtEndlichText(x);
    if (x == 0)
        return "0";
    return potenzZahlText(dezimalform18(x), stellen, geklammert);
}

// Works on its own copy of d, which rounding and trimming change. Empty digits give "0" here even
// if they came from a value that is not finite; the overload for long double sorts those out
// beforehand.
std::string potenzZahlText(TDezimalform d, int stellen, bool geklammert)
{
    if (d.ziffern.empty())
        return "0";
    if (stellen < 1)
        stellen = 1;
    if (stellen > 18)
        stellen = 18;
    rundeHalbHoch(d, stellen);
    nullenAbschneiden(d.ziffern);
    std::string m = d.negativ ? "-" : "";
    m += d.ziffern[0];
    if (d.ziffern.size() > 1) {
        m += ',';
        m += d.ziffern.substr(1);
    }
    const int k = d.exponent - 1;
    const std::string potenz = k < 0 ? "10^(" + ganzzahlText(k) + ")" : "10^" + ganzzahlText(k);
    // A mantissa of exactly 1 is left out: 1000 gives "10^3", -1000 gives "-10^3" and 1200 gives
    // "1,2*10^3". A negative exponent is bracketed, as in "10^(-3)".
    const std::string t = m == "1" ? potenz : m == "-1" ? "-" + potenz : m + "*" + potenz;
    return geklammert ? "(" + t + ")" : t;
}

std::string anzeigeZahlText(long double x, int stellen)
{
    const std::string s = allgemeinerZahlText(x, stellen);
    // "INF" and "NAN" contain no E, so they are returned here unchanged.
    if (s.find('E') == std::string::npos)
        return s;
    // Limits stellen to 1 to 15 as allgemeinerZahlText does; potenzZahlText alone would allow 18
    // digits, and the two forms would then differ in precision.
    return potenzZahlText(x, stellen < 1 ? 1 : stellen > 15 ? 15 : stellen);
}

std::string termZahlText(long double x, bool geklammert)
{
    const std::string s = allgemeinerZahlText(x);
    if (s.find('E') == std::string::npos)
        return s;
    // The brackets apply to the power form alone: 2E20 becomes "(2*10^20)" when geklammert is set,
    // while a plain number stays bare even if negative.
    return potenzZahlText(x, 15, geklammert);
}

namespace {

// The reading of zahlAusTextPruefen; for zuKlein, negativ tells the sign
// of the number.
TZahlLesung zahlLesen(std::string_view text, long double& x, bool& negativ)
{
    std::string_view t = ohneRand(text);

    // A plain number (a sign, at most 18 digits with at least one on each
    // side of an optional comma, no exponent) is read with integers: its
    // digits make an exact integer and a power of ten up to 10^18 is exact,
    // so the one division rounds once, to the number from_chars gives.
    {
        std::size_t j = 0;
        const bool minus = j < t.size() && t[j] == '-';
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        std::uint64_t ziffernWert = 0;
        int ziffern = 0;
        int vorKomma = 0;
        // -1 means no comma yet, 0 a comma without a digit after it.
        int nachKomma = -1;
        bool schlicht = true;
        for (; j < t.size() && schlicht; ++j) {
            const char c = t[j];
            if (istZiffer(c)) {
                ziffernWert = ziffernWert * 10 + static_cast<std::uint64_t>(c - '0');
                ++ziffern;
                if (nachKomma >= 0)
                    ++nachKomma;
                else
                    ++vorKomma;
                // The 19th digit is still added before the loop ends, which fits: 19 nines are
                // below 2^64.
                schlicht = ziffern <= 18;
            } else {
                schlicht = c == ',' && nachKomma < 0;
                nachKomma = 0;
            }
        }
        // Forms such as "5," and ",5" fail this test and are read by the general path below.
        // negativ stays unset here, as this path never reports zuKlein.
        if (schlicht && vorKomma > 0 && nachKomma != 0) {
            long double w = static_cast<long double>(ziffernWert);
            if (nachKomma > 0)
                w /= zehnHoch(nachKomma);
            x = minus ? -w : w;
            return TZahlLesung::gelesen;
        }
    }

    // Checks the form and builds the same number with a point for the
    // conversion, which does not depend on any locale.
    std::string normal;
    std::size_t i = 0;
    negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negativ = t[i] == '-';
        ++i;
    }
    // A leading plus is not copied, because std::from_chars accepts no sign but a minus there.
    if (negativ)
        normal += '-';
    int ziffernVorKomma = 0;   // significant digits before the comma
    int nullenNachKomma = 0;   // zeros after the comma before the first other digit
    bool ersteGueltige = false;
    int anzahlZiffern = 0;
    for (; i < t.size() && istZiffer(t[i]); ++i, ++anzahlZiffern) {
        normal += t[i];
        if (t[i] != '0')
            ersteGueltige = true;
        if (ersteGueltige)
            ++ziffernVorKomma;
    }
    if (i < t.size() && t[i] == ',') {
        normal += '.';
        ++i;
        for (; i < t.size() && istZiffer(t[i]); ++i, ++anzahlZiffern) {
            normal += t[i];
            if (t[i] != '0')
                ersteGueltige = true;
            else if (!ersteGueltige)
                ++nullenNachKomma;
        }
    }
    if (anzahlZiffern == 0)
        return TZahlLesung::unlesbar;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        normal += 'e';
        ++i;
        bool expNegativ = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            expNegativ = t[i] == '-';
            if (expNegativ)
                normal += '-';
            ++i;
        }
        if (i >= t.size() || !istZiffer(t[i]))
            return TZahlLesung::unlesbar;
        for (; i < t.size() && istZiffer(t[i]); ++i) {
            normal += t[i];
            // Stops growing after at most nine digits, so no exponent can overflow; this value
            // serves the size estimate alone, while normal keeps all digits for the conversion.
            if (exponent < 100000000)
                exponent = exponent * 10 + (t[i] - '0');
        }
        if (expNegativ)
            exponent = -exponent;
    }
    if (i != t.size())
        return TZahlLesung::unlesbar;
    // Zero is settled before the conversion, so "0E999999" reads as 0 and a later result of 0 can
    // be taken as too small.
    if (!ersteGueltige) {
        x = negativ ? -0.0L : 0.0L;
        return TZahlLesung::gelesen;
    }
    long double wert = 0;
    auto [ende, fehler] = std::from_chars(normal.data(), normal.data() + normal.size(), wert);
    if (ende != normal.data() + normal.size())
        return TZahlLesung::unlesbar;
    if (fehler == std::errc::result_out_of_range) {
        // The number's size tells which way it left the range.
        const long long groesse =
            (ziffernVorKomma > 0 ? ziffernVorKomma : -nullenNachKomma) + exponent;
        // The estimate is the position of the first significant digit plus the exponent: "1E5000"
        // gives 1 + 5000, too large; "0,001E-5000" gives -2 - 5000, too small.
        return groesse > 0 ? TZahlLesung::zuGross : TZahlLesung::zuKlein;
    }
    if (fehler != std::errc{})
        return TZahlLesung::unlesbar;
    if (!std::isfinite(wert))
        return TZahlLesung::zuGross;
    // A digit other than 0 was read: a value 0 fell below the range.
    if (wert == 0)
        return TZahlLesung::zuKlein;
    x = wert;
    return TZahlLesung::gelesen;
}

}  // namespace

// x is written for gelesen alone; with any other result it keeps its old value.
TZahlLesung zahlAusTextPruefen(std::string_view text, long double& x)
{
    bool negativ = false;
    return zahlLesen(text, x, negativ);
}

bool zahlAusText(std::string_view text, long double& x)
{
    bool negativ = false;
    const TZahlLesung lesung = zahlLesen(text, x, negativ);
    if (lesung == TZahlLesung::zuKlein) {
        // Too small is zero here.
        x = negativ ? -0.0L : 0.0L;
        return true;
    }
    return lesung == TZahlLesung::gelesen;
}

bool ganzzahlAusText(std::string_view text, std::int64_t& x)
{
    std::string_view t = ohneRand(text);
    if (!t.empty() && t[0] == '+') {
        t.remove_prefix(1);
        // Without this, "+-5" would be read as -5 once the plus is removed.
        if (!t.empty() && t[0] == '-')
            return false;
    }
    if (t.empty() || (t[0] == '-' && t.size() == 1))
        return false;
    std::int64_t wert = 0;
    auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
    // Refuses values outside 64 bits as well as leftovers such as a comma or an exponent; x is
    // then unchanged.
    if (fehler != std::errc{} || ende != t.data() + t.size())
        return false;
    x = wert;
    return true;
}

// Looks for inf or nan as a word of its own, in any case: "-INF" counts, "Information" does not.
bool zeigtNichtEndlicheZahl(std::string_view text)
{
    const auto buchstabe = [](char c) {
        // Bytes from 0x80 count as letters, so a word with non-ASCII characters next to the match
        // is not split there.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    };
    const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const std::string wort{klein(text[i]), klein(text[i + 1]), klein(text[i + 2])};
        if (wort != "inf" && wort != "nan")
            continue;
        // A digit directly before the word rules it out, but one directly after does not: "2inf"
        // is passed over, "inf2" is found.
        const bool frei = i == 0 || !(buchstabe(text[i - 1]) || (text[i - 1] >= '0' && text[i - 1] <= '9'));
        const bool ende = i + 3 == text.size() || !buchstabe(text[i + 3]);
        if (frei && ende)
            return true;
    }
    return false;
}
