// The recorded results of the simplifier and of the derivative: for the
// school terms of the benchmarks and for a few thousand random terms,
// ergebnisKorpus.txt holds the display texts (both number forms) and the
// error numbers of simplify under several switch sets and of derive, with
// the step lines of the derivative (in full for the school terms, as a
// checksum for the random ones). The rules, their order and the passes
// decide these texts, so any change of them shows here; a change that is
// meant must rewrite the file on purpose:
//
//   QUADRIVO_KORPUS_AUSGABE=<file> [QUADRIVO_KORPUS_ZUFALL=<n>] test_symbolic
//       --gtest_filter='ErgebnisKorpus.*'
//
// writes the corpus newly generated (n random terms of each generator,
// default 400) to <file>, besides comparing with the recorded one.
// Every simplify and derive starts with the platform generator seeded, so
// each record is independent of the others.

#include "symbolic/Difftermclss.h"

#include "DifftermclssZufallsTerm.h"
#include "korpusHilfe.h"
#include "solvetermclssTestHilfe.h"
#include "tests/core/simptermclssZufallsTerm.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace test_ergebnisKorpusTest {

namespace {

using Zeilen = std::vector<std::string>;

struct TSchalter {
    const char* name;
    TOption option;
};

TOption schalterSatz(bool b, bool e, bool h, bool tr, bool q, bool a)
{
    TOption o;
    o.binomAufloesen = b;
    o.ergebnisTeilFaktorisieren = e;
    o.hypErsetzen = h;
    o.trigPythagorasAnwenden = tr;
    o.quotientInProduktVerwandeln = q;
    o.ausmultiplizieren = a;
    return o;
}

const std::vector<TSchalter>& schalterSaetze()
{
    static const std::vector<TSchalter> saetze = {
        {"000000", schalterSatz(false, false, false, false, false, false)},
        {"100011", schalterSatz(true, false, false, false, true, true)},
        {"000001", schalterSatz(false, false, false, false, false, true)},
        {"011100", schalterSatz(false, true, true, true, false, false)},
        {"111111", schalterSatz(true, true, true, true, true, true)},
    };
    return saetze;
}

constexpr std::uint64_t saat = 1;

std::string fehlerText(const TSimpTermTree& t)
{
    return std::to_string(t.termTreeError.number) + "/" +
           std::to_string(t.drawTermTreeError.number) + "/" +
           std::to_string(t.simpTermTreeError.number) + (t.cancel ? "/c" : "");
}

// The two display texts: the fraction form, and the decimal form only
// where it differs.
std::string texte(TSimpTermTree& t)
{
    const std::string bruch = t.getterm(TZahlDarstellung::alsBruch);
    const std::string dezimal = t.getterm(TZahlDarstellung::alsDezimalZahl);
    return dezimal == bruch ? bruch : bruch + "\t" + dezimal;
}

// The record of one term: its results, line by line (without the term line).
Zeilen ergebnisse(const std::string& term, bool alleSchritte)
{
    Zeilen z;
    for (const TSchalter& s : schalterSaetze()) {
        TSimpTermTree t(term, s.option);
        t.build();
        RandomSeed(saat);
        t.simplify();
        z.push_back(std::string("S") + s.name + "\t" + fehlerText(t) + "\t" + texte(t));
    }
    TDiffTermTree d(term, "x", TOption{});
    d.build();
    RandomSeed(saat);
    d.derive(TZahlDarstellung::alsBruch);
    const Zeilen schritte = zeilen(d.diffRegelListe);
    z.push_back("D\t" + fehlerText(d) + "/" + std::to_string(d.solveTermTreeError.number) + "/" +
                std::to_string(d.diffTermTreeError.number) + "\t" +
                korpus::schrittSumme(schritte) + "\t" + texte(d));
    if (alleSchritte)
        for (const std::string& zeile : schritte)
            z.push_back("L\t" + zeile);
    return z;
}

// The terms of a new corpus: the school terms and the terms of mended
// faults in full, then n terms of each random generator.
std::vector<korpus::TEintrag> neueTerme(int n)
{
    std::vector<korpus::TEintrag> eintraege;
    for (const char* datei : {QUADRIVO_SCHULTERME, QUADRIVO_ABLEITUNGSTERME})
        for (const std::string& term : termDatei(datei))
            eintraege.push_back({term, true, {}});
    // the root of a square written as a product keeps its sign
    for (const char* term : {"sqrt(pi*x*x)", "sqrt(x*(pi*x))", "(pi*x*x)^0,5"})
        eintraege.push_back({term, true, {}});
    TZufallsTerm zufall(7);
    for (int i = 0; i < n; ++i)
        eintraege.push_back({zufall.term(4), false, {}});
    TRegelZufallsTerm regelZufall(20250611);
    for (int i = 0; i < n; ++i)
        eintraege.push_back({regelZufall.term(3), false, {}});
    std::mt19937 ableitungsZufall(2024);
    for (int i = 0; i < n; ++i)
        eintraege.push_back({zufallsTerm(ableitungsZufall, 3), false, {}});
    return eintraege;
}

TEST(ErgebnisKorpus, EveryTermGivesItsRecordedResults)
{
    if (const char* ausgabe = std::getenv("QUADRIVO_KORPUS_AUSGABE")) {
        const char* anzahl = std::getenv("QUADRIVO_KORPUS_ZUFALL");
        const int n = anzahl != nullptr ? std::atoi(anzahl) : 400;
        korpus::schreiben(
            ausgabe,
            "# Recorded results of simplify (S + switches: error numbers, fraction text,\n"
            "# decimal text where it differs) and derive (D: error numbers, checksum of\n"
            "# the step lines, texts; L: the step lines) per term (T, or V with all\n"
            "# steps). Written by ergebnisKorpusTest.cpp.\n",
            neueTerme(n), ergebnisse);
    }

    const std::vector<korpus::TEintrag> eintraege = korpus::lesen(QUADRIVO_ERGEBNISKORPUS);
    ASSERT_GT(eintraege.size(), 1000u) << "the corpus file is missing: " << QUADRIVO_ERGEBNISKORPUS;
    korpus::vergleichen(eintraege, ergebnisse, "term");
}

} // namespace

}  // namespace test_ergebnisKorpusTest
