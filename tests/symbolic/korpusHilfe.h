#pragma once

// Shared by the tests of recorded results (the corpus files): a checksum of
// step lines, its hexadecimal text, the comparison of a recorded line with
// one made now (numbers within a tolerance, everything else exact), the
// reading of a corpus file into its entries (a term line, then the term's
// lines of results), the writing of a new one and the comparison of the
// recorded results with those made now.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace korpus {

using Zeilen = std::vector<std::string>;

// FNV-1a over the lines, each closed by a byte no line holds.
inline std::uint64_t pruefsumme(const Zeilen& zeilen)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (const std::string& z : zeilen) {
        for (const char c : z) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ULL;
        }
        h ^= 0xFF;
        h *= 1099511628211ULL;
    }
    return h;
}

inline std::string hex(std::uint64_t h)
{
    static const char ziffern[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4)
        s[static_cast<std::size_t>(i)] = ziffern[h & 15];
    return s;
}

// Numbers in recorded lines. The x87 instructions behind sin, ln, atan …
// round differently on processors of different makers, so a computed value
// may differ in its last bits, and a shown number in its last digit, from
// the machine the corpus was recorded on. A line is therefore compared as
// its text with the numbers masked (strictly: words, signs, whole numbers,
// the order and the count of the numbers) and its numbers:
// - a hexadecimal value ("%La", "0x8.c9f53d5681854bbp-4") within
//   ulpToleranz units in the last place of the 80-bit value;
// - a decimal number (one with a comma or an exponent, "1,31695789692482",
//   "2,5E-7") within one unit of the 15th significant digit, the last one
//   a number text shows: one ulp of the value may round it either way.
// A whole number ("2", "245") is text: it stays exact.
// A move of 1e-12 is far beyond both tolerances.

inline constexpr int ulpToleranz = 8;

struct TZahl {
    bool hex = false;
    long double wert = 0; // without the sign, which belongs to the text
    int stelle = 0;       // decimal: the power of ten of the first digit
    std::string text;
};

struct TZerlegteZeile {
    std::string text; // with a mark for each number
    std::vector<TZahl> zahlen;
};

inline constexpr char zahlMarke = '\x01';

inline bool istZiffer(char c) { return c >= '0' && c <= '9'; }

inline int hexZiffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A hexadecimal value at s[i] ("0x" digits, a point and more digits, "p",
// the binary exponent); its length, or 0 when there is none.
inline std::size_t hexWertLesen(const std::string& s, std::size_t i, TZahl& z)
{
    if (s.compare(i, 2, "0x") != 0)
        return 0;
    std::size_t j = i + 2;
    std::uint64_t m = 0;
    int nachPunkt = 0, ziffern = 0;
    bool punkt = false;
    for (; j < s.size(); ++j) {
        if (s[j] == '.' && !punkt) {
            punkt = true;
            continue;
        }
        const int d = hexZiffer(s[j]);
        if (d < 0)
            break;
        if (++ziffern > 16)
            return 0;
        m = m << 4 | static_cast<unsigned>(d);
        nachPunkt += punkt ? 1 : 0;
    }
    if (ziffern == 0 || j >= s.size() || s[j] != 'p')
        return 0;
    std::size_t k = j + 1;
    const bool minus = k < s.size() && s[k] == '-';
    if (k < s.size() && (s[k] == '-' || s[k] == '+'))
        ++k;
    if (k >= s.size() || !istZiffer(s[k]))
        return 0;
    int e = 0;
    for (; k < s.size() && istZiffer(s[k]) && e < 100000; ++k)
        e = e * 10 + (s[k] - '0');
    z.hex = true;
    z.wert = std::ldexp(static_cast<long double>(m), (minus ? -e : e) - 4 * nachPunkt);
    z.text = s.substr(i, k - i);
    return k - i;
}

// A decimal number at s[i], s[i] a digit: digits, perhaps a comma and
// digits, perhaps "E", a minus and digits. Its length; z is filled only
// for a decimal number, not for a whole one.
inline std::size_t dezimalZahlLesen(const std::string& s, std::size_t i, TZahl& z, bool& dezimal)
{
    std::size_t j = i;
    std::string ziffern;
    int nachKomma = 0;
    while (j < s.size() && istZiffer(s[j]))
        ziffern += s[j++];
    dezimal = false;
    if (j + 1 < s.size() && s[j] == ',' && istZiffer(s[j + 1])) {
        dezimal = true;
        for (++j; j < s.size() && istZiffer(s[j]); ++j, ++nachKomma)
            ziffern += s[j];
    }
    int e = 0;
    if (j + 1 < s.size() && s[j] == 'E') {
        std::size_t k = j + 1;
        const bool minus = s[k] == '-';
        if (minus)
            ++k;
        if (k < s.size() && istZiffer(s[k])) {
            dezimal = true;
            for (; k < s.size() && istZiffer(s[k]) && e < 100000; ++k)
                e = e * 10 + (s[k] - '0');
            e = minus ? -e : e;
            j = k;
        }
    }
    if (!dezimal)
        return j - i;
    const std::size_t erste = ziffern.find_first_not_of('0');
    const std::string signifikant = erste == std::string::npos ? "" : ziffern.substr(erste);
    if (signifikant.size() > 19) { // more than a long double holds: kept as text
        dezimal = false;
        return j - i;
    }
    long double m = 0;
    for (const char c : signifikant)
        m = m * 10 + (c - '0');
    const int exponent = e - nachKomma;
    z.hex = false;
    z.wert = m * std::pow(10.0L, exponent);
    z.stelle = static_cast<int>(signifikant.size()) - 1 + exponent;
    z.text = s.substr(i, j - i);
    return j - i;
}

inline TZerlegteZeile zerlegen(const std::string& s)
{
    TZerlegteZeile ergebnis;
    std::size_t i = 0;
    while (i < s.size()) {
        TZahl z;
        if (const std::size_t n = hexWertLesen(s, i, z); n > 0) {
            ergebnis.text += zahlMarke;
            ergebnis.zahlen.push_back(z);
            i += n;
        } else if (istZiffer(s[i])) {
            bool dezimal = false;
            const std::size_t n = dezimalZahlLesen(s, i, z, dezimal);
            if (dezimal) {
                ergebnis.text += zahlMarke;
                ergebnis.zahlen.push_back(z);
            } else {
                ergebnis.text += s.substr(i, n);
            }
            i += n;
        } else {
            ergebnis.text += s[i++];
        }
    }
    return ergebnis;
}

inline bool nahGenug(const TZahl& a, const TZahl& b)
{
    if (a.hex != b.hex)
        return false;
    if (a.wert == b.wert)
        return true;
    const long double abstand = std::fabs(a.wert - b.wert);
    if (a.hex) {
        const long double groesser = std::max(a.wert, b.wert);
        const long double ulp = std::ldexp(1.0L, std::ilogb(groesser) - 63);
        return abstand <= ulpToleranz * ulp;
    }
    // shown digits differ by whole units; the margin covers the rounding
    // of the values read
    const int stelle = a.wert > b.wert ? a.stelle : b.stelle;
    return abstand <= std::pow(10.0L, stelle - 14) * 1.01L;
}

// Whether a line made now shows what the recorded one shows.
inline bool zeileGleich(const std::string& soll, const std::string& ist)
{
    if (soll == ist)
        return true;
    const TZerlegteZeile a = zerlegen(soll);
    const TZerlegteZeile b = zerlegen(ist);
    if (a.text != b.text || a.zahlen.size() != b.zahlen.size())
        return false;
    for (std::size_t i = 0; i < a.zahlen.size(); ++i)
        if (!nahGenug(a.zahlen[i], b.zahlen[i]))
            return false;
    return true;
}

inline bool zeilenGleich(const Zeilen& soll, const Zeilen& ist)
{
    if (soll.size() != ist.size())
        return false;
    for (std::size_t i = 0; i < soll.size(); ++i)
        if (!zeileGleich(soll[i], ist[i]))
            return false;
    return true;
}

// The record of step lines kept in place of the lines: the checksum of
// their texts with the numbers masked, then the numbers in their order
// ("9d2c4b1e0f7a3385 1,31695789692482 1,31695789692482"). Compared by
// zeileGleich, the checksum stays strict and the numbers get their
// tolerance, as the lines themselves would.
inline std::string schrittSumme(const Zeilen& zeilen)
{
    Zeilen texte;
    std::string zahlen;
    for (const std::string& z : zeilen) {
        TZerlegteZeile zerlegt = zerlegen(z);
        texte.push_back(std::move(zerlegt.text));
        for (const TZahl& zahl : zerlegt.zahlen)
            zahlen += " " + zahl.text;
    }
    return hex(pruefsumme(texte)) + zahlen;
}

// The line with its k-th number (counted as zerlegen counts them) written
// as neu: a test moves a recorded number with it.
inline std::string zahlErsetzt(const std::string& zeile, std::size_t k, const std::string& neu)
{
    const TZerlegteZeile zerlegt = zerlegen(zeile);
    std::string s;
    std::size_t n = 0;
    for (const char c : zerlegt.text) {
        if (c != zahlMarke) {
            s += c;
        } else {
            s += n == k ? neu : zerlegt.zahlen[n].text;
            ++n;
        }
    }
    return s;
}

// One term of a corpus: V keeps every step line; the other kinds (T for a
// term, G for an equation) their schrittSumme.
struct TEintrag {
    std::string term;
    bool alleSchritte = false;
    Zeilen zeilen;
};

// The entries of a corpus file whose opening lines "K\tterm" have one of the
// kind letters koepfe.
inline std::vector<TEintrag> lesen(const std::string& datei, const std::string& koepfe = "TV")
{
    std::vector<TEintrag> eintraege;
    std::ifstream ein(datei);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        if (zeile.empty() || zeile[0] == '#')
            continue;
        if (zeile.size() >= 2 && zeile[1] == '\t' && koepfe.find(zeile[0]) != std::string::npos)
            eintraege.push_back({zeile.substr(2), zeile[0] == 'V', {}});
        else if (!eintraege.empty())
            eintraege.back().zeilen.push_back(zeile);
    }
    return eintraege;
}

// The lines as one text, each closed by a line break.
inline std::string zusammen(const Zeilen& zeilen)
{
    std::string s;
    for (const std::string& z : zeilen)
        s += z + "\n";
    return s;
}

// Writes a corpus file: the comment lines of kopf and two about the
// checksums of step lines, then each entry's term line (V, or the letter
// kurz for an entry with a schrittSumme of its lines) and the results
// ergebnisse(term, alleSchritte) makes for it.
template <class F>
void schreiben(const std::string& datei, const std::string& kopf,
               const std::vector<TEintrag>& eintraege, F ergebnisse, char kurz = 'T')
{
    std::ofstream aus(datei);
    aus << kopf
        << "# A checksum of step lines covers their texts with the decimal numbers\n"
           "# masked; the numbers follow it (see korpusHilfe.h).\n";
    for (const TEintrag& e : eintraege)
        aus << (e.alleSchritte ? 'V' : kurz) << '\t' << e.term << "\n"
            << zusammen(ergebnisse(e.term, e.alleSchritte));
}

// Every entry of the corpus must give its recorded results again, line by
// line as zeileGleich compares them; the first 20 that differ are shown
// (was names the kind of term).
template <class F>
void vergleichen(const std::vector<TEintrag>& eintraege, F ergebnisse, const char* was)
{
    int abweichungen = 0;
    for (const TEintrag& e : eintraege) {
        const Zeilen ist = ergebnisse(e.term, e.alleSchritte);
        if (!zeilenGleich(e.zeilen, ist) && ++abweichungen <= 20)
            ADD_FAILURE() << was << " " << e.term << "\nrecorded:\n"
                          << zusammen(e.zeilen) << "now:\n" << zusammen(ist);
    }
    EXPECT_EQ(abweichungen, 0) << "of " << eintraege.size() << " entries";
}

} // namespace korpus
