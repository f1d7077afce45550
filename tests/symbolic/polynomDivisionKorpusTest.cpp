// The recorded results of polynomial division and partial fractions: for
// school quotients and a few hundred random quotients of polynomials,
// polynomDivisionKorpus.txt holds what each way through the division
// leaves behind: the division of the algebra menu with its numbered steps
// (D) and without them (S), the partial fractions (P), and integrate as
// the analysis page calls it (I), which divides first. Per way: the error
// number, how many random numbers it drew and the next one, a checksum of
// the step lines and the texts of the parts; for integrate also the work
// counted against its budget. The simplifier draws random numbers inside
// every step of the division, so a shortcut there must leave all of this
// as it was; a change that is meant must rewrite the file on purpose:
//
//   QUADRIVO_KORPUS_AUSGABE=<file> test_symbolic
//       --gtest_filter='PolynomDivisionKorpus.*'
//
// writes the corpus newly generated to <file>, besides comparing with the
// recorded one.

#include "symbolic/Inttermclss.h"

#include "korpusHilfe.h"
#include "solvetermclssTestHilfe.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace test_polynomDivisionKorpusTest {

namespace {

using Zeilen = std::vector<std::string>;

constexpr std::uint64_t saat = 9;
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;

// Error, draws and the next draw, as the start of a record line.
std::string kopf(char weg, int fehler, bool fehlerfrei, std::uint64_t start)
{
    const std::uint64_t zuege = RandomErzeugt() - start;
    const int naechster = Random(1 << 30);
    return std::string(1, weg) + "\t" + std::to_string(fehler) + (fehlerfrei ? "" : "!") + "\t" +
           std::to_string(zuege) + "\t" + std::to_string(naechster);
}

std::string division(const std::string& term, bool anzeigen)
{
    RandomSeed(saat);
    auto t = gebaut(term);
    const std::uint64_t start = RandomErzeugt();
    t->polynomDivision(anzeigen);
    const bool fehlerfrei = t->noError();
    const Zeilen schritte = zeilen(t->solveRegelliste);
    const std::string k =
        kopf(anzeigen ? 'D' : 'S', t->solveTermTreeError.number, fehlerfrei, start);
    return k + "\t" + korpus::schrittSumme(schritte) + "\t" +
           t->getterm(t->ganzRationalerAnteil, bruch) + "\t" +
           t->getterm(t->gebrochenRationalerAnteil, bruch) + "\t" + t->getterm(bruch);
}

std::string partialBrueche(const std::string& term)
{
    RandomSeed(saat);
    auto t = gebaut(term);
    const std::uint64_t start = RandomErzeugt();
    t->partialBruchZerlegung();
    const bool fehlerfrei = t->noError();
    const Zeilen schritte = zeilen(t->solveRegelliste);
    const std::string k = kopf('P', t->solveTermTreeError.number, fehlerfrei, start);
    return k + "\t" + korpus::schrittSumme(schritte) + "\t" +
           t->getterm(t->ganzRationalerAnteil, bruch) + "\t" +
           t->getterm(t->gebrochenRationalerAnteil, bruch) + "\t" + t->getterm(bruch);
}

std::string integral(const std::string& term)
{
    RandomSeed(saat);
    TIntTermTree t(term, "x");
    t.build();
    std::string umgeformt;
    const std::uint64_t start = RandomErzeugt();
    t.integrate(false, true, bruch, umgeformt);
    const std::uint64_t arbeit = t.arbeitsSchritte();
    const bool fehlerfrei = t.noError();
    const Zeilen schritte = zeilen(t.intRegelliste);
    const std::string k = kopf('I', t.intTermTreeError.number, fehlerfrei, start);
    return k + "\t" + std::to_string(arbeit) + "\t" + korpus::schrittSumme(schritte) +
           "\t" + t.getterm(bruch) + "\t" + umgeformt;
}

Zeilen ergebnisse(const std::string& term)
{
    return {division(term, true), division(term, false), partialBrueche(term), integral(term)};
}

// A polynomial in x of the given degree with whole (now and then halved)
// coefficients in -5..5 and a leading coefficient other than 0.
std::string zufallsPolynom(std::mt19937& zufall, int grad)
{
    std::uniform_int_distribution<int> koeffizient(-5, 5);
    std::uniform_int_distribution<int> halb(0, 7);
    std::string p;
    for (int n = grad; n >= 0; --n) {
        int k = koeffizient(zufall);
        if (n == grad && k == 0)
            k = 1;
        if (k == 0)
            continue;
        std::string zahl = std::to_string(k < 0 ? -k : k);
        if (halb(zufall) == 0)
            zahl += ",5";
        const std::string potenz = n == 0 ? "" : n == 1 ? "x" : "x^" + std::to_string(n);
        std::string summand = potenz.empty() ? zahl : zahl == "1" ? potenz : zahl + "*" + potenz;
        if (k < 0)
            p += "-" + summand;
        else
            p += (p.empty() ? "" : "+") + summand;
    }
    return p;
}

std::vector<korpus::TEintrag> neueTerme()
{
    std::vector<korpus::TEintrag> eintraege;
    for (const char* term :
         {"(x^3+1)/(x-2)", "(x^2+1)/(x+1)", "(x^3+1)/(x^2+1)", "x^2/(x^2+4)",
          "(2*x+3)/(x^2+2*x+2)", "(3*x+1)/(x^2-5*x+6)", "(x^4-1)/(x-1)",
          "(x^3-6*x^2+11*x-6)/(x-1)", "(x^3+7*x^2-6*x-72)/(x+6)", "(2*x^3+x)/(3*x-1)",
          "(0,5*x^2+1,5)/(2*x-1)", "(x^5-x)/(x^2-x)", "(x^3+1)/(x^2-1)", "(x^3+x)/(x^2+3*x+2)",
          "(x+3)/(x^2-2*x+1)", "1/(2*x^2-2)", "(4*x^2+1)/(2*x-1)", "(x^4+2*x)/(x^2-1)",
          "(x^3-2*x+7)/(x+3)", "(x^2+x+1)/(x^2+1)", "(x^2-4)/(x-2)", "x^23/(x^2+1)",
          "(x^2+1)/(y-1)", "sin(x)/(x-1)", "3/4", "(t^3-1)/(t+1)"})
        eintraege.push_back({term, false, {}});
    std::mt19937 zufall(21);
    std::uniform_int_distribution<int> zaehlerGrad(0, 5);
    std::uniform_int_distribution<int> nennerGrad(1, 2);
    for (int i = 0; i < 200; ++i) {
        const std::string zaehler = zufallsPolynom(zufall, zaehlerGrad(zufall));
        const std::string nenner = zufallsPolynom(zufall, nennerGrad(zufall));
        eintraege.push_back({"(" + zaehler + ")/(" + nenner + ")", false, {}});
    }
    return eintraege;
}

TEST(PolynomDivisionKorpus, EveryQuotientGivesItsRecordedResults)
{
    const auto jeQuotient = [](const std::string& term, bool) { return ergebnisse(term); };
    if (const char* ausgabe = std::getenv("QUADRIVO_KORPUS_AUSGABE"))
        korpus::schreiben(
            ausgabe,
            "# Recorded results of polynomial division per quotient (T): per way\n"
            "# (D: division with its steps; S: without; P: partial fractions; I:\n"
            "# integrate) the error number (! when noError fails), the draws, the\n"
            "# next draw, for I the work counted, the checksum of the step lines,\n"
            "# and the texts of the parts (D, S, P: polynomial part, remainder or\n"
            "# fractions, the term; I: antiderivative, rewritten integrand).\n"
            "# Written by polynomDivisionKorpusTest.cpp.\n",
            neueTerme(), jeQuotient);

    const std::vector<korpus::TEintrag> eintraege =
        korpus::lesen(QUADRIVO_POLYNOMDIVISIONKORPUS);
    ASSERT_GT(eintraege.size(), 200u) << "the corpus file is missing: "
                                      << QUADRIVO_POLYNOMDIVISIONKORPUS;
    korpus::vergleichen(eintraege, jeQuotient, "quotient");
}

} // namespace

}  // namespace test_polynomDivisionKorpusTest
