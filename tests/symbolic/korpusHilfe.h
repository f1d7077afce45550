#pragma once

// Shared by the tests of recorded results (the corpus files): a checksum of
// step lines, its hexadecimal text, the reading of a corpus file into its
// entries (a term line, then the term's lines of results), the
// writing of a new one and the comparison of the recorded results with
// those made now.

#include <gtest/gtest.h>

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

// One term of a corpus: V keeps every step line; the other kinds (T for a
// term, G for an equation) a checksum of them.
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

// Writes a corpus file: the comment lines of kopf, then each entry's term
// line (V, or the letter kurz for an entry with a checksum of its lines)
// and the results ergebnisse(term, alleSchritte) makes for it.
template <class F>
void schreiben(const std::string& datei, const std::string& kopf,
               const std::vector<TEintrag>& eintraege, F ergebnisse, char kurz = 'T')
{
    std::ofstream aus(datei);
    aus << kopf;
    for (const TEintrag& e : eintraege)
        aus << (e.alleSchritte ? 'V' : kurz) << '\t' << e.term << "\n"
            << zusammen(ergebnisse(e.term, e.alleSchritte));
}

// Every entry of the corpus must give its recorded results again; the
// first 20 that differ are shown (was names the kind of term).
template <class F>
void vergleichen(const std::vector<TEintrag>& eintraege, F ergebnisse, const char* was)
{
    int abweichungen = 0;
    for (const TEintrag& e : eintraege) {
        const std::string ist = zusammen(ergebnisse(e.term, e.alleSchritte));
        const std::string soll = zusammen(e.zeilen);
        if (ist != soll && ++abweichungen <= 20)
            ADD_FAILURE() << was << " " << e.term << "\nrecorded:\n" << soll << "now:\n" << ist;
    }
    EXPECT_EQ(abweichungen, 0) << "of " << eintraege.size() << " entries";
}

} // namespace korpus
