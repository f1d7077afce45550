// Random input through scanner, parser, evaluation and term text: nothing
// may crash, hang or leave a non-finite value behind, and the text of every
// built tree must build again into a term of the same value.

#include "core/mathscanclss.h"
#include "core/termclss.h"
#include "platform/services.h"
#include "termclssTestHilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace test_termclssFuzzTest {

namespace {

// Each test gets a fresh fixture object, so its generator starts again from the seed below and a
// failing text turns up at the same loop index in the next run, whichever tests ran before.
class TermFuzzTest : public TDiensteAufzeichnung {
protected:

    // Everything a caller may do with a tree; returns whether it built.
    // wertVergleich: the rebuilt text must give the same values (not for
    // texts with huge numbers, where a periodic function of a 15-digit
    // rounded argument is any value at all).
    bool durchlaufen(const std::string& text, bool wertVergleich = false)
    {
        // Scans without a tree first. The cap ends the loop even if the scanner stops advancing.
        // For "2x" the bound is 2*2+1 = 5, while 2, * and x make three tokens.
        TMathScan scan(text);
        int tokens = 0;
        while (scan.noError() && !scan.finished() && tokens++ < 100000)
            scan.readNextToken();
        // an implicit "*" stands between two items at most
        EXPECT_LE(tokens, 2 * static_cast<int>(text.size()) + 1) << text;

        // A refused text ends the run here, before any evaluation, but it has to come with a
        // message.
        TTermTree baum(text);
        baum.build();
        if (!baum.noError()) {
            EXPECT_FALSE(baum.getErrorText().empty()) << text;
            return false;
        }
        // a whole curve gives the values and errors of the single points
        const std::vector<long double> punkte{-2.0L, -0.5L, 0.0L, 1.0L, 3.7L, 1e10L};
        std::vector<long double> kurve(punkte.size());
        std::vector<int> kurvenFehler(punkte.size());
        baum.treeValues(punkte, kurve, kurvenFehler);
        // treeValue leaves the error of its own point in termTreeError, so the comparison has to
        // follow directly after each call. Values count only at points without an error; a NaN
        // passed off as valid fails too, since it equals nothing.
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            const long double w = baum.treeValue(punkte[i]);
            EXPECT_EQ(kurvenFehler[i], baum.termTreeError.number) << text;
            if (baum.noError()) {
                EXPECT_EQ(kurve[i], w) << text;
            }
        }
        for (long double x : punkte) {
            const long double w = baum.treeValue(x);
            if (baum.noError()) {
                EXPECT_TRUE(std::isfinite(w)) << text;
            } else {
                EXPECT_FALSE(baum.getErrorText().empty()) << text;
            }
            // The result for two variables is not compared; the call just has to return.
            baum.treeValue(x, -x);
        }
        baum.treeValue(); // the prompt is cancelled by the recorder
        // A cancelled prompt must not carry over into the steps below, because noError() also
        // reports a cancelled tree as failed.
        baum.cancel = false;
        TVarSet menge;
        baum.varCount(menge);
        baum.onlyExistingVar();
        baum.istVorhanden(TFunktionsMenge{TKindOfFunction::sinus, TKindOfFunction::ln});
        // The caller owns the returned subtree; delete also accepts a null pointer.
        delete baum.funktionsArgument(baum.root, TKindOfFunction::sqrt);
        std::unique_ptr<TTermTree> kopie(baum.copy());
        EXPECT_EQ(kopie->compare(&baum), 0) << text;

        // The text builds again and means the same term.
        const std::string t1 = baum.gettermstring(TZahlDarstellung::alsDezimalZahl);
        // The fraction form is only produced, not read back; the decimal text t1 is the one that
        // gets rebuilt.
        baum.gettermstring(TZahlDarstellung::alsBruch);
        TTermTree zweiter(t1);
        zweiter.build();
        EXPECT_TRUE(zweiter.noError()) << text << " -> " << t1 << ": " << zweiter.getErrorText();
        for (long double x : {-0.7L, 2.3L}) {
            if (!wertVergleich)
                break;
            const long double w1 = baum.treeValue(x);
            const bool ok1 = baum.noError();
            const long double w2 = zweiter.treeValue(x);
            // A point that fails in either tree is skipped, so this compares values, not errors.
            if (ok1 && zweiter.noError()) {
                // The tolerance is absolute up to a magnitude of 1 and relative above: w1 = 5000
                // allows a difference of 5e-6.
                EXPECT_LE(std::fabs(w1 - w2), 1e-9L * std::fmax(1.0L, std::fabs(w1)))
                    << text << " -> " << t1;
            }
        }
        return true;
    }

    std::mt19937 zufall{20240611};
};

TEST_F(TermFuzzTest, randomBytes)
{
    // Length 0 is included, so the empty text is tried as well.
    std::uniform_int_distribution<int> laenge(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> druckbar(32, 126);
    for (int i = 0; i < 20000; ++i) {
        std::string text(static_cast<std::size_t>(laenge(zufall)), ' ');
        // Even rounds draw printable ASCII; odd rounds draw all byte values, zero bytes and those
        // above 127 included.
        const bool nurDruckbar = i % 2 == 0;
        for (char& c : text)
            c = static_cast<char>(nurDruckbar ? druckbar(zufall) : byte(zufall));
        durchlaufen(text);
    }
}

TEST_F(TermFuzzTest, tokenSoup)
{
    // Pieces are joined without separators, so neighbours can merge into new tokens: "2" and "0"
    // give 20, "<" and "=" give "<=". "-" is listed twice and therefore drawn twice as often as
    // the others.
    static constexpr std::array stuecke{
        "2",     "0",    "3,5",  "0,001", "12345678901234567890", "1754!", "5!",   "x",    "y",
        "a",     "e",    "pi",   "sin(",  "ln(",   "exp(",  "sqrt3(", "arcoth(", "log10(", "tan(",
        "sec(",  "abs(", "+",    "-",     "*",     "/",     "^",      "(",       ")",      "=",
        "<",     "<=",   "<>",   " ",     "!",     ",",     "E",      "10^",     "0,5^",   "-"};
    std::uniform_int_distribution<std::size_t> stueck(0, stuecke.size() - 1);
    std::uniform_int_distribution<int> laenge(1, 30);
    int gebaut = 0;
    for (int i = 0; i < 30000; ++i) {
        std::string text;
        const int n = laenge(zufall);
        for (int k = 0; k < n; ++k)
            text += stuecke[stueck(zufall)];
        gebaut += durchlaufen(text) ? 1 : 0;
    }
    // Without this lower bound the test would also pass if every soup were refused and nothing
    // past the parser ever ran.
    EXPECT_GT(gebaut, 100);
}

constexpr std::array zahlen{"0", "1", "2", "3,5", "0,25", "100", "100000", "0,00001", "7!"};
constexpr std::array variablen{"x", "y", "e", "pi"};
constexpr std::array funktionen{"sin",   "cos",    "tan",    "cot",    "sec",    "csc",
                                  "arcsin", "arccos", "arctan", "arccot", "arcsec", "arccsc",
                                  "sinh",  "cosh",   "tanh",   "coth",   "sech",   "csch",
                                  "arsinh", "arcosh", "artanh", "arcoth", "arsech", "arcsch",
                                  "ln",    "log2",   "log10",  "sqrt",   "sqrt3",  "abs",
                                  "sign",  "exp"};
constexpr std::array operatoren{"+", "-", "*", "/", "^"};

// Random terms from the grammar: every one must build.
TEST_F(TermFuzzTest, grammarTerms)
{
    std::uniform_int_distribution<int> wahl(0, 9);
    // Returns a std::string, so the lists may differ in length and the result can be appended
    // directly.
    auto element = [this](const auto& liste) {
        std::uniform_int_distribution<std::size_t> v(0, liste.size() - 1);
        return std::string(liste[v(zufall)]);
    };
    // Appends a random term to s.
    auto term = [&](auto&& selbst, std::string& s, int tiefe) -> void {
        // Beyond depth 5 the choice shrinks to cases 0 to 2, which do not recurse; this is what
        // ends the recursion, at depth 6 at the latest.
        const int w = tiefe > 5 ? wahl(zufall) % 3 : wahl(zufall);
        switch (w) {
        case 0: s += element(zahlen); break;
        case 1: s += element(variablen); break;
        case 2:
            s += '-';
            s += element(variablen);
            break;
        case 3:
            s += element(funktionen);
            s += '(';
            selbst(selbst, s, tiefe + 1);
            s += ')';
            break;
        case 4:
        case 5:
            s += w == 4 ? "(" : "-(";
            selbst(selbst, s, tiefe + 1);
            s += ')';
            break;
        default:
            // The left operand goes in bare, the right one in brackets. Bare, a right operand with
            // a leading minus would be refused, as in "x^-2", whereas "x^(-2)" builds.
            selbst(selbst, s, tiefe + 1);
            s += element(operatoren);
            s += '(';
            selbst(selbst, s, tiefe + 1);
            s += ')';
            break;
        }
    };
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        term(term, text, 0);
        // The "=" is added out here and not in the grammar, since a second one is refused.
        // Starting at depth 3 leaves the right side at most three further levels.
        if (i % 10 == 0) {
            text += '=';
            term(term, text, 3);
        }
        EXPECT_TRUE(durchlaufen(text, true)) << text;
    }
}

TEST_F(TermFuzzTest, megabyteInputs)
{
    std::uniform_int_distribution<int> druckbar(32, 126);
    std::string zufallsText(1 << 20, ' ');
    for (char& c : zufallsText)
        c = static_cast<char>(druckbar(zufall));
    // Grows by two characters per round to 1048577, which makes 524289 factors, far beyond the
    // permitted chain length.
    std::string produkt = "x";
    while (produkt.size() < (1u << 20))
        produkt += "*x";
    std::string potenz = "2";
    while (potenz.size() < (1u << 20))
        potenz += "^2";
    for (const std::string& text : {zufallsText, produkt, potenz, std::string(1 << 20, '9'),
                                    std::string(1 << 20, ' '), "1," + std::string(1 << 20, '3'),
                                    std::string(1 << 20, '(')}) {
        // Only the start of the text goes into the trace; a failure would otherwise print a
        // megabyte.
        SCOPED_TRACE(text.substr(0, 10));
        TTermTree baum(text);
        baum.build();
        // Either outcome is fine here, except success without a tree.
        EXPECT_FALSE(baum.noError() && baum.root == nullptr);
        if (baum.noError())
            baum.treeValue(1.5L);
    }
}

} // namespace

}  // namespace test_termclssFuzzTest
