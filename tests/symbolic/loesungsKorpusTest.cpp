// The recorded results of the solver: for the school equations of the
// benchmark and for several hundred random equations (polynomials with and
// without real roots, biquadratics, powers, roots, fractions, abs,
// exponentials, logarithms), loesungsKorpus.txt holds what solve gives:
// error number, special case, how many random numbers it drew, the
// solutions and multiplicities (exact, in hexadecimal), the equation left in
// the tree, and the step lines (in full for the school equations, as a
// checksum for the random ones). Any change of a solver's path, of its
// lines or of its draws shows here; a change that is meant must rewrite the
// file on purpose:
//
//   QUADRIVO_LOESUNGSKORPUS_AUSGABE=<file> test_symbolic
//       --gtest_filter='LoesungsKorpus.*'
//
// writes the corpus newly generated to <file>, besides comparing with the
// recorded one. Every solve starts with the platform generator seeded.

#include "symbolic/solvetermclss.h"

#include "korpusHilfe.h"
#include "solvetermclssTestHilfe.h"

#include "bench/symbolic/gleichungsListe.h"
#include "platform/numbertext.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace test_loesungsKorpusTest {

namespace {

using Zeilen = std::vector<std::string>;

std::string hexWert(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

struct TKorpusGleichung {
    std::string zeile; // the equation, with "|a;b" for an interval
    bool alleSchritte = false;
};

// The record of one equation solved in one number form.
Zeilen ergebnis(const TKorpusGleichung& g, TZahlDarstellung darstellung, char form)
{
    const TListenFall fall = listenFall(g.zeile);
    auto t = gebaut(fall.term);
    if (fall.intervall) {
        t->intervallLoesung = true;
        t->intervallLinks = intervallEnde(fall.links);
        t->intervallRechts = intervallEnde(fall.rechts);
    }
    RandomSeed(1);
    const std::uint64_t vorher = RandomErzeugt();
    t->solve(false, darstellung);
    const std::uint64_t gezogen = RandomErzeugt() - vorher;

    std::string loesungen;
    for (const long double x : werte(t->loesungsListe))
        loesungen += (loesungen.empty() ? "" : " ") + hexWert(x);
    std::string ordnung;
    for (const auto& [x, n] : ordnungen(t->ordnungsliste))
        ordnung += (ordnung.empty() ? "" : " ") + hexWert(x) + ":" + std::to_string(n);
    const Zeilen schritte = zeilen(t->solveRegelliste);
    const std::string summe = korpus::schrittSumme(schritte);

    Zeilen z;
    z.push_back(std::string("E") + form + "\t" + std::to_string(t->termTreeError.number) + "/" +
                std::to_string(t->simpTermTreeError.number) + "/" +
                std::to_string(t->solveTermTreeError.number) + "/" +
                std::to_string(static_cast<int>(t->sonderFall)) + "/" +
                (t->exponentenFehler ? "1" : "0") + "\t" + std::to_string(gezogen) + "\t" +
                summe + "\t[" + loesungen + "]\t[" + ordnung + "]\t" +
                t->getterm(TZahlDarstellung::alsBruch));
    if (g.alleSchritte)
        for (const std::string& s : schritte)
            z.push_back("L\t" + s);
    return z;
}

Zeilen ergebnisse(const TKorpusGleichung& g)
{
    Zeilen z = ergebnis(g, TZahlDarstellung::alsBruch, 'B');
    if (g.alleSchritte) {
        const Zeilen dezimal = ergebnis(g, TZahlDarstellung::alsDezimalZahl, 'D');
        z.insert(z.end(), dezimal.begin(), dezimal.end());
    }
    return z;
}

// --- random equations --------------------------------------------------------------------

class TZufallsGleichung {
public:
    explicit TZufallsGleichung(std::uint32_t saat) : zufall_(saat) {}

    int ganz(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

    // A coefficient: mostly small whole numbers, sometimes a decimal.
    std::string zahl(bool ohneNull = true)
    {
        int k = ganz(-9, 9);
        if (ohneNull && k == 0)
            k = 1;
        if (ganz(0, 7) == 0)
            return (k < 0 ? "(-" : "") + std::to_string(std::abs(k)) + ",5" + (k < 0 ? ")" : "");
        return k < 0 ? "(" + std::to_string(k) + ")" : std::to_string(k);
    }

    // A polynomial of degree <= grad as a sum of its monomials.
    std::string polynom(int grad)
    {
        std::string s;
        for (int i = grad; i >= 0; --i) {
            if (i < grad && ganz(0, 2) == 0)
                continue;
            const std::string a = zahl();
            const std::string m = i == 0 ? a : i == 1 ? a + "*x" : a + "*x^" + std::to_string(i);
            s += (s.empty() ? "" : "+") + m;
        }
        return s;
    }

    std::string linear() { return zahl() + "*x+" + zahl(false); }

    std::string gleichung()
    {
        switch (ganz(0, 13)) {
        case 0: return polynom(ganz(1, 4)) + "=" + polynom(ganz(0, 2));
        case 1: // integer roots, multiplied out by the solver
        {
            std::string s;
            for (int i = ganz(1, 4); i > 0; --i)
                s += (s.empty() ? "" : "*") + std::string("(x-(") + std::to_string(ganz(-5, 5)) +
                     "))";
            return s + "=0";
        }
        case 2: // no real root or a double one: a square plus something
            return "(x+(" + std::to_string(ganz(-4, 4)) + "))^2+" + std::to_string(ganz(0, 6)) +
                   "=0";
        case 3: // biquadratic
            return zahl() + "*x^4+" + zahl(false) + "*x^2+" + zahl(false) + "=0";
        case 4: return "x^" + std::to_string(ganz(2, 7)) + "=" + zahl(false);
        case 5: return zahl() + "*x^2+" + zahl(false) + "*x+" + zahl(false) + "=0";
        case 6: return zahl() + "*(" + linear() + ")=" + linear();
        case 7: return "sqrt(" + linear() + ")=" + linear();
        case 8: return "abs(" + linear() + ")=" + zahl(false);
        case 9: return zahl() + "/(" + linear() + ")=" + zahl();
        case 10: return "e^(" + linear() + ")=" + zahl(false);
        case 11: return "ln(" + linear() + ")=" + zahl(false);
        case 12:
            return "x^6+" + zahl(false) + "*x^3+" + zahl(false) + "=0";
        default: return polynom(ganz(3, 5)) + "=0";
        }
    }

private:
    std::mt19937 zufall_;
};

std::vector<TKorpusGleichung> neueGleichungen()
{
    std::vector<TKorpusGleichung> g;
    for (const char* datei : {QUADRIVO_POLYNOMGLEICHUNGEN, QUADRIVO_UMFORMGLEICHUNGEN})
        for (const std::string& zeile : termDatei(datei))
            g.push_back({zeile, true});
    // the no-root forms and their neighbours in full
    for (const char* zeile :
         {"x^2+4=0", "2*x^2+8=0", "x^2-x+1=0", "x^2+x+0,25=0", "x^4+1=0", "x^4+x^2+1=0",
          "2*x^4+3*x^2+1=0", "x^4-x^2+1=0", "x^6+1=0", "x^6+x^3+1=0", "x^4+5*x^2-4=0",
          "3*x^2+0,5=0", "x^2+1=2*x^2+5", "x^3+1=0", "x^8+16=0", "abs(x)=-1", "abs(2*x+1)=-0,5",
          "abs(x+1)=0", "sqrt(x)=-1", "e^x=-1"})
        g.push_back({zeile, true});
    TZufallsGleichung zufall(20261212);
    for (int i = 0; i < 700; ++i)
        g.push_back({zufall.gleichung(), false});
    return g;
}

TEST(LoesungsKorpus, EveryEquationGivesItsRecordedResults)
{
    const auto ergebnisseVon = [](const std::string& zeile, bool alleSchritte) {
        return ergebnisse({zeile, alleSchritte});
    };
    if (const char* ausgabe = std::getenv("QUADRIVO_LOESUNGSKORPUS_AUSGABE")) {
        std::vector<korpus::TEintrag> neue;
        for (const TKorpusGleichung& g : neueGleichungen())
            neue.push_back({g.zeile, g.alleSchritte, {}});
        korpus::schreiben(ausgabe,
                          "# Recorded results of solve per equation (G, or V with all step lines):\n"
                          "# E + number form (B fraction, D decimal): error numbers of the term,\n"
                          "# simplifier and solver levels, special case, exponent error; numbers\n"
                          "# drawn; checksum of the step lines; solutions; multiplicities; the\n"
                          "# equation left in the tree. L: the step lines. Written by\n"
                          "# loesungsKorpusTest.cpp.\n",
                          neue, ergebnisseVon, 'G');
    }

    const std::vector<korpus::TEintrag> eintraege = korpus::lesen(QUADRIVO_LOESUNGSKORPUS, "GV");
    ASSERT_GT(eintraege.size(), 500u) << "the corpus file is missing: " << QUADRIVO_LOESUNGSKORPUS;
    korpus::vergleichen(eintraege, ergebnisseVon, "equation");
}

// The comparison still sees real changes: in a school equation kept with
// all its lines and in the first random one whose steps show decimals, each
// recorded number moved by 1e-12 (a solution, a number of a step line, a
// number listed with the checksum of the steps) makes the entry differ, and
// so does a changed word; the entry as recorded matches.
TEST(LoesungsKorpus, ANumberMovedBy1e12OrAChangedWordDiffers)
{
    const std::vector<korpus::TEintrag> eintraege = korpus::lesen(QUADRIVO_LOESUNGSKORPUS, "GV");
    std::vector<const korpus::TEintrag*> auswahl;
    for (const korpus::TEintrag& e : eintraege)
        if (e.term == "cosh(x)=2")
            auswahl.push_back(&e);
    for (const korpus::TEintrag& e : eintraege)
        if (!e.alleSchritte && e.zeilen.size() == 1 &&
            !korpus::zerlegen(e.zeilen[0].substr(0, e.zeilen[0].find('['))).zahlen.empty()) {
            auswahl.push_back(&e);
            break;
        }
    ASSERT_EQ(auswahl.size(), 2u);

    for (const korpus::TEintrag* e : auswahl) {
        const Zeilen ist = ergebnisse({e->term, e->alleSchritte});
        EXPECT_TRUE(korpus::zeilenGleich(e->zeilen, ist)) << e->term;
        std::size_t verschoben = 0;
        for (std::size_t i = 0; i < e->zeilen.size(); ++i) {
            const korpus::TZerlegteZeile zerlegt = korpus::zerlegen(e->zeilen[i]);
            for (std::size_t k = 0; k < zerlegt.zahlen.size(); ++k, ++verschoben) {
                const korpus::TZahl& z = zerlegt.zahlen[k];
                const long double w = z.wert * (1 + 1e-12L);
                Zeilen soll = e->zeilen;
                const std::string neu = z.hex ? hexWert(w) : allgemeinerZahlText(w);
                soll[i] = korpus::zahlErsetzt(soll[i], k, neu);
                EXPECT_FALSE(korpus::zeilenGleich(soll, ist)) << e->term << ": " << soll[i];
            }
        }
        EXPECT_GE(verschoben, 3u) << e->term;
    }

    Zeilen soll = auswahl[0]->zeilen;
    for (std::string& zeile : soll)
        if (const std::size_t stelle = zeile.find("Umkehrfunktion"); stelle != std::string::npos)
            zeile.replace(stelle, 14, "Umkehrabbildung");
    ASSERT_NE(soll, auswahl[0]->zeilen);
    EXPECT_FALSE(korpus::zeilenGleich(soll, ergebnisse({auswahl[0]->term, true})));
}

} // namespace

}  // namespace test_loesungsKorpusTest
