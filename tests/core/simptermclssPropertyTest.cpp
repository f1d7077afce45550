// Simplification keeps the value of a term: for random small terms built
// to reach the rules for powers (also with exponents that are no
// integers), e and ln, abs, the angle, arc, hyperbolic and area functions,
// under random switches, the simplified term has the value of the typed one
// wherever both can be evaluated. Every simplification ends (the test's
// time limit catches a loop) and none crashes.

#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"
#include "simptermclssZufallsTerm.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace test_simptermclssPropertyTest {

namespace {

// The terme, then anzahl random terms of each generator (seeded with saat
// and regelSaat).
std::vector<std::string> mitZufallsTermen(std::vector<std::string> terme, unsigned saat,
                                          std::uint64_t regelSaat, int anzahl)
{
    TZufallsTerm zufall(saat);
    TRegelZufallsTerm regelZufall(regelSaat);
    for (int i = 0; i < anzahl; ++i)
        terme.push_back(zufall.term(3));
    for (int i = 0; i < anzahl; ++i)
        terme.push_back(regelZufall.term(3));
    return terme;
}

// The six switches from the bits of schalter, lowest first.
TOption schalterOptionen(int schalter)
{
    TOption option;
    option.binomAufloesen = (schalter & 1) != 0;
    option.ergebnisTeilFaktorisieren = (schalter & 2) != 0;
    option.hypErsetzen = (schalter & 4) != 0;
    option.trigPythagorasAnwenden = (schalter & 8) != 0;
    option.quotientInProduktVerwandeln = (schalter & 16) != 0;
    option.ausmultiplizieren = (schalter & 32) != 0;
    return option;
}

TEST(SimpRegelnEigenschaft, SimplifyingKeepsTheValueWhereBothAreDefined)
{
    RandomSeed(424242);
    const long double stellen[] = {-2.3L, -1.6L, -0.7L, 0.35L, 0.8L, 1.6L, 3.1L};
    TRegelZufallsTerm zufall(20250611);
    int verglichen = 0;
    int vereinfacht = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string text = zufall.term(3);
        const int schalter = Random(64);
        const TOption option = schalterOptionen(schalter);
        std::string bits;
        for (int bit = 0; bit < 6; ++bit)
            bits += (schalter >> bit & 1) != 0 ? '1' : '0';
        SCOPED_TRACE(text + " with the switches " + bits);

        TSimpTermTree original(text, option);
        original.build();
        ASSERT_TRUE(original.noError()) << original.getErrorText();
        TSimpTermTree t(text, option);
        t.build();
        t.simplify();
        if (!t.noError())
            continue;
        ++vereinfacht;
        for (const long double x : stellen) {
            const long double soll = original.treeValue(x);
            if (!original.noError() || !std::isfinite(soll) || std::fabs(soll) > 1e12L)
                continue;
            // Numbers in a simplified term have 15 digits: where the value
            // reacts that strongly to a change of the 15th digit (sin of a
            // huge argument), the two values cannot be compared.
            const long double nebenan = original.treeValue(x * (1 + 1e-14L));
            if (!original.noError() ||
                std::fabs(nebenan - soll) > 1e-11L * std::fmax(1.0L, std::fabs(soll)))
                continue;
            const long double ist = t.treeValue(x);
            if (!t.noError())
                continue;
            ++verglichen;
            EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                        1e-9 * std::fmax(1.0, std::fabs(static_cast<double>(soll))))
                << "x = " << static_cast<double>(x) << ", simplified "
                << t.getterm(TZahlDarstellung::alsDezimalZahl);
        }
    }
    // The terms must reach the comparison often enough to mean something.
    EXPECT_GT(vereinfacht, 1000);
    EXPECT_GT(verglichen, 3000);
}

} // namespace

// getterm shows the term as a copy looks after turning negative integer
// powers into quotients and putting polynomials into display order; it
// leaves out the copy where the conversions are known to change nothing.
// For typed and simplified random terms, and monomials in both orders,
// under random switches, its text is that of the converted copy.
TEST(SimpAnzeigeEigenschaft, GettermShowsTheConvertedCopy)
{
    RandomSeed(8642);
    const std::vector<std::string> terme = mitZufallsTermen({
        "2*x",       "x*2",         "x^2",       "2^x",        "3*x^2",    "x^2*3",
        "-1*x",      "x*(-1)",      "1/x",       "x^(-1)",     "2*x^(-1)", "x^(-2)*3",
        "e^(-x)",    "-sin(x)",     "sin(x)*2",  "(x+1)*2",    "2*(x+1)",  "x+1",
        "1+x",       "pi*x",        "x*pi",      "0,5*x^3",    "x^0,5",    "x*x",
        "2*3",       "3*2",         "e^x*x",     "x^2/(x-2)",  "(1/x)*x",  "x*(1/x)",
        "(x/2)/3",   "x/(2/x)",     "sqrt(x^2)", "ln(x^(-1))", "2*e",      "e*2"},
        97531, 13579, 600);
    int verglichen = 0;
    for (std::size_t i = 0; i < terme.size(); ++i) {
        const int schalter = Random(64);
        const TOption option = schalterOptionen(schalter);
        for (const bool vereinfachen : {false, true}) {
            TSimpTermTree t(terme[i], option);
            t.build();
            if (!t.noError() || t.root == nullptr)
                break;
            if (vereinfachen) {
                RandomSeed(static_cast<unsigned>(i));
                t.simplify();
                if (!t.noError() || t.root == nullptr)
                    continue;
            }
            for (const bool inBruch : {true, false}) {
                const auto saat = static_cast<unsigned>(1000 + i);
                RandomSeed(saat);
                const std::string angezeigt = t.getterm(inBruch, TZahlDarstellung::alsBruch);

                std::unique_ptr<TSimpTermTree> kopie(static_cast<TSimpTermTree*>(t.copy()));
                RandomSeed(saat);
                if (inBruch)
                    kopie->inQuotientenUmwandeln(TExponentenTyp::negativGanz);
                kopie->umordnen();
                EXPECT_EQ(angezeigt, kopie->gettermstring(TZahlDarstellung::alsBruch))
                    << terme[i] << (vereinfachen ? " (vereinfacht)" : "")
                    << (inBruch ? "" : " ohne Brüche");
                ++verglichen;
            }
        }
    }
    EXPECT_GT(verglichen, 2000);
}

// While getterm remembers its texts (as it does while the solver runs), a
// text given again is the one the conversions would make, and the random
// draws after it are those that follow the conversions. For typed and
// simplified random terms under random switches, a sequence of texts of the
// term and its operands, with the direction of the power rules and the
// switches changed in between, gives the same texts and the same next draw
// with and without remembering; the texts given again come from what was
// remembered.
TEST(SimpAnzeigeEigenschaft, RememberedTextsKeepTheTextsAndTheDraws)
{
    RandomSeed(97);
    const std::vector<std::string> terme =
        mitZufallsTermen({"x^2-2*x+1=0", "1+x^2", "x-3-(2*x+1)", "1/(x-3)-2=0", "x^(-2)*3-x",
                          "-3+sqrt(x)=0", "2*x-5-3=0"},
                         24680, 86420, 400);
    int gemerkt = 0;
    for (std::size_t i = 0; i < terme.size(); ++i) {
        const TOption option = schalterOptionen(Random(64));
        TOption andere = option;
        andere.ausmultiplizieren = !andere.ausmultiplizieren;
        const bool vereinfachen = i % 2 == 1;
        // The texts of the sequence and the draw after it.
        auto folge = [&](bool merken, std::size_t& anzahl) {
            TSimpTermTree t(terme[i], option);
            t.build();
            RandomSeed(static_cast<unsigned>(i));
            if (vereinfachen)
                t.simplify();
            std::vector<std::string> texte;
            auto lauf = [&] {
                if (t.root == nullptr)
                    return;
                const TBinTreeNode* teile[] = {t.root, t.root->left, t.root->right};
                for (int runde = 0; runde < 3; ++runde) {
                    for (const TBinTreeNode* b : teile) {
                        texte.push_back(t.getterm(b, true, TZahlDarstellung::alsBruch));
                        texte.push_back(t.getterm(b, false, TZahlDarstellung::alsDezimalZahl));
                    }
                    TSimpTermTreePruefer::setzeSchleife(
                        t, !TSimpTermTreePruefer::rueckwaerts(t),
                        TSimpTermTreePruefer::schleifenDurchlauf(t));
                    t.option = runde == 1 ? andere : option;
                }
                anzahl = TSimpTermTreePruefer::gemerkteAnzeigen(t);
            };
            if (merken)
                TSimpTermTreePruefer::mitGemerktenAnzeigen(t, lauf);
            else
                lauf();
            texte.push_back(std::to_string(Random(1 << 30)));
            return texte;
        };
        std::size_t anzahl = 0;
        std::size_t ohne = 0;
        const std::vector<std::string> mit = folge(true, anzahl);
        EXPECT_EQ(mit, folge(false, ohne)) << terme[i];
        EXPECT_EQ(ohne, 0U);
        if (anzahl > 0)
            ++gemerkt;
    }
    // Enough of the terms go through the conversions to mean something.
    EXPECT_GT(gemerkt, 100);
}

// A nested simplification whose result was remembered in the same run is
// not done again: its result is taken and its draws are made. For school
// quotients of polynomials (whose rules simplify numerator and remainder
// in every pass) and random terms under random switches, simplify gives the
// same texts, errors and next draw with and without remembering, and
// remembering saves work on enough of them to mean something.
TEST(SimpTeilergebnisEigenschaft, RememberedNestedResultsKeepTheResultsAndTheDraws)
{
    RandomSeed(5150);
    std::vector<std::string> terme = {"(x^3+1)/(x-2)", "(x^2+1)/(x+1)", "(x^3+1)/(x^2+1)",
                                      "x^2/(x^2+4)", "(3*x+1)/(x^2-5*x+6)",
                                      "(2*x+3)/(x^2+2*x+2)",
                                      "(3*x^3+6*x^5+3*x^7)/((x^6+3*x^4+3*x^2+1)*x)",
                                      "4+2*x+x^2+9/(-2+x)", "(x^4-1)/(x^2+x)*e^x",
                                      "sin(x)/(1-cos(x)^2)"};
    // Random quotients of polynomials, random terms, and random sums with a
    // quotient of random terms.
    std::mt19937 zahlen(1174);
    auto zahl = [&] { return std::to_string(static_cast<int>(zahlen() % 19) - 9); };
    for (int i = 0; i < 150; ++i) {
        terme.push_back("(" + zahl() + "*x^3+" + zahl() + "*x^2+" + zahl() + "*x+" + zahl() +
                        ")/(" + zahl() + "*x+" + zahl() + ")");
        terme.push_back("(" + zahl() + "*x^2+" + zahl() + ")/(x^2+" + zahl() + "*x+" + zahl() +
                        ")");
        // what a polynomial division leaves
        terme.push_back(zahl() + "+" + zahl() + "*x+x^2+" + zahl() + "/(" + zahl() + "+x)");
        terme.push_back(zahl() + "*x+(" + zahl() + "*x+" + zahl() + ")/(x^2+" + zahl() + "*x+" +
                        zahl() + ")");
    }
    const std::vector<std::string> zufall = mitZufallsTermen({}, 4711, 1174, 150);
    for (std::size_t i = 0; i + 2 < zufall.size(); i += 3) {
        terme.push_back(zufall[i]);
        terme.push_back(zufall[i] + "+(" + zufall[i + 1] + ")/(" + zufall[i + 2] + ")");
    }
    int gespart = 0;
    for (std::size_t i = 0; i < terme.size(); ++i) {
        const TOption option = schalterOptionen(Random(64));
        auto ergebnis = [&](bool merken, std::uint64_t& arbeit) {
            TSimpTermTree t(terme[i], option);
            t.build();
            TSimpTermTreePruefer::teilergebnisseNutzen(t, merken);
            RandomSeed(static_cast<unsigned>(i));
            t.simplify();
            arbeit = t.arbeitsSchritte();
            std::vector<std::string> werte = {
                std::to_string(t.simpTermTreeError.number) + "/" +
                std::to_string(t.termTreeError.number)};
            if (t.root != nullptr) {
                werte.push_back(t.getterm(TZahlDarstellung::alsBruch));
                werte.push_back(t.getterm(TZahlDarstellung::alsDezimalZahl));
            }
            werte.push_back(std::to_string(Random(1 << 30)));
            return werte;
        };
        std::uint64_t mitArbeit = 0;
        std::uint64_t ohneArbeit = 0;
        const std::vector<std::string> mit = ergebnis(true, mitArbeit);
        EXPECT_EQ(mit, ergebnis(false, ohneArbeit)) << terme[i];
        EXPECT_LE(mitArbeit, ohneArbeit) << terme[i];
        if (mitArbeit < ohneArbeit)
            ++gespart;
    }
    EXPECT_GT(gespart, 40);
}

}  // namespace test_simptermclssPropertyTest
