// The recorded results of integrate: for the school integrands of the
// benchmark, the integrands of the tests and a few hundred random ones,
// stammfunktionKorpus.txt holds what an integrate leaves behind, in two
// modes (partial integration first without abs; substitution first with
// abs around ln): the error number, how many random numbers it drew and the
// next one, a checksum of the step lines, the antiderivative, the rewritten
// integrand, the messages shown, and the text and draws of a simplification
// of the result on the same tree afterwards (which sees the switches the
// integration left). The school integrands keep their step lines in full.
// Every shortcut of the integration must leave all of this as it was; a
// change that is meant must rewrite the file on purpose:
//
//   QUADRIVO_KORPUS_AUSGABE=<file> test_symbolic
//       --gtest_filter='StammfunktionKorpus.*'
//
// writes the corpus newly generated to <file>, besides comparing with the
// recorded one.

#include "symbolic/Inttermclss.h"

#include "InttermclssTestHilfe.h"
#include "korpusHilfe.h"
#include "solvetermclssTestHilfe.h"

#include "platform/random.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace test_stammfunktionKorpusTest {

namespace {

using Zeilen = std::vector<std::string>;

constexpr std::uint64_t saat = 5;

// The record of one term in both modes (without the term line).
Zeilen ergebnisse(const std::string& term, bool alleSchritte)
{
    Zeilen z;
    for (const bool erstPartiell : {true, false}) {
        const bool lnAbs = !erstPartiell;
        TDiensteRecorder recorder;
        TDienste* vorher = installiereDienste(&recorder);
        RandomSeed(saat);
        TIntTermTree t(term, "x");
        t.build();
        std::string umgeformt;
        const std::uint64_t start = RandomErzeugt();
        t.integrate(lnAbs, erstPartiell, TZahlDarstellung::alsBruch, umgeformt);
        const std::uint64_t zuege = RandomErzeugt() - start;
        const Zeilen schritte = zeilen(t.intRegelliste);
        const bool fehlerfrei = t.noError();
        const std::string stammfunktion = t.getterm(TZahlDarstellung::alsBruch);
        const int naechster = Random(1 << 30);
        // what the tree does next with the switches the integration left
        const std::uint64_t vorDanach = RandomErzeugt();
        t.resetError();
        t.simplify();
        const std::string danach = t.getterm(TZahlDarstellung::alsDezimalZahl);
        const std::uint64_t zuegeDanach = RandomErzeugt() - vorDanach;
        installiereDienste(vorher);
        z.push_back(std::string(erstPartiell ? "P" : "S") + "\t" +
                    std::to_string(t.intTermTreeError.number) + (fehlerfrei ? "" : "!") + "\t" +
                    std::to_string(zuege) + "\t" + std::to_string(naechster) + "\t" +
                    korpus::schrittSumme(schritte) + "\t" + stammfunktion + "\t" +
                    umgeformt + "\t" + std::to_string(recorder.meldungen.size()) + "\t" + danach +
                    "\t" + std::to_string(zuegeDanach));
        if (alleSchritte && erstPartiell)
            for (const std::string& zeile : schritte)
                z.push_back("L\t" + zeile);
    }
    return z;
}

// The terms of a new corpus: the school integrands in full, the integrands
// of the tests, then random ones.
std::vector<korpus::TEintrag> neueTerme()
{
    std::vector<korpus::TEintrag> eintraege;
    for (const std::string& term : termDatei(QUADRIVO_INTEGRALE))
        eintraege.push_back({term, true, {}});
    for (const char* term :
         {"a", "5+x", "sinh(3*x)", "cosh(x)", "x^x", "e^(x^2)", "x^5*e^x", "x^4*e^x",
          "x*ln(x)^2", "(x^4+2*x)/(x^2-1)", "(5*x-3)/(x^2-2*x-3)", "(x^3-2*x+7)/(x+3)",
          "x*(2*x-1)^4", "x^2*(x^3+2)^2", "(4*x^2+1)/(2*x-1)", "abs(x)", "sign(x)", "abs(x^2)",
          "sqrt(x)*ln(x)", "x/sqrt(x^2+1)", "1/(x*ln(x))", "cos(x)^3", "sin(x)^3*cos(x)",
          "2*x*(x^2+1)^5", "e^x*sin(2*x)", "x^3*sin(x)", "ln(2*x+1)", "x^(2/3)", "1/x^3",
          "7*x^6-3*x^2+x-9", "(x-1)^5", "(1-2*x)^3", "x^2-4", "1/(3*x-2)", "4/(x+2)^2",
          "x*e^(-x^2)", "sin(2*x)*cos(2*x)", "tan(2*x)", "cot(x)", "e^(3*x)*x^2", "x*2^x"})
        eintraege.push_back({term, false, {}});
    std::mt19937 zufall(77);
    for (int i = 0; i < 250; ++i)
        eintraege.push_back({zufallsIntegrand(zufall), false, {}});
    return eintraege;
}

TEST(StammfunktionKorpus, EveryIntegrandGivesItsRecordedResults)
{
    if (const char* ausgabe = std::getenv("QUADRIVO_KORPUS_AUSGABE")) {
        korpus::schreiben(
            ausgabe,
            "# Recorded results of integrate per integrand (T, or V with the step lines\n"
            "# L of the first mode): per mode (P: partial integration first; S:\n"
            "# substitution first, ln in abs) the error number (! when noError fails),\n"
            "# the draws, the next draw, the checksum of the step lines, the\n"
            "# antiderivative, the rewritten integrand, the messages shown, and the\n"
            "# text and draws of simplify afterwards. Written by\n"
            "# stammfunktionKorpusTest.cpp.\n",
            neueTerme(), ergebnisse);
    }

    const std::vector<korpus::TEintrag> eintraege = korpus::lesen(QUADRIVO_STAMMFUNKTIONKORPUS);
    ASSERT_GT(eintraege.size(), 300u) << "the corpus file is missing: "
                                   << QUADRIVO_STAMMFUNKTIONKORPUS;
    korpus::vergleichen(eintraege, ergebnisse, "integrand");
}

} // namespace

}  // namespace test_stammfunktionKorpusTest
