/*
 * Pins down how TMathScan turns typed term text into tokens, kinds, error texts and error
 * positions. The two scanne overloads drive a scanner to its end or first error and collect the
 * outcome, which the table tests compare row by row. Tests that need a flag, single reads or the
 * starting state build their own TMathScan. Kind and sign are scanner state that describes the
 * token read last, so they are picked up before the next read. The variable set TVarSet gets a
 * short check at the end.
 */
#include "core/mathscanclss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_mathscanclssTest {

namespace {

// Outcome of one scan, held by value so that it outlives the scanner. After an error the lists
// keep what was read before it.
struct ScanErgebnis {
    // Token texts in order; a token read after a sign minus is written "~3".
    std::vector<std::string> tokens;
    // Runs parallel to tokens: entry i is the kind of token i.
    std::vector<TKindOfToken> arten;
    // 0 means no error, 1 to 13 a scanner error, -1 an error text that matches none of these.
    int fehler = 0;
    // Counted from 1, so 0 can stand for no error.
    int position = 0;
    std::string fehlerText;
};

// Reads tokens the way the parser does: finished is tested before each read,
// except right after a relation sign.
ScanErgebnis scanne(TMathScan& scan)
{
    ScanErgebnis e;
    // In "x=" nothing follows the sign, yet one more read has to happen: it yields error 2 at
    // position 3. Testing finished alone would end the loop after "=" and miss that error.
    while (scan.noError() && (!scan.finished() || istRelationsArt(scan.kindOfToken))) {
        const std::string t = scan.readNextToken();
        // A failed read leaves no entry: "x2" gives only "x", then error 5 at position 2.
        if (!scan.noError())
            break;
        // The sign is asked after the read because it belongs to the token just returned. For "-3"
        // this stores "~3", while in "x*-2" the minus is a token of its own.
        e.tokens.push_back(scan.getNegativ() ? "~" + t : t);
        e.arten.push_back(scan.kindOfToken);
    }
    if (!scan.noError()) {
        e.fehlerText = scan.getErrorText();
        e.position = scan.getErrorPosition();
        // The scanner shows its number only through the text.
        e.fehler = -1;
        // The numbers 0 and 14 have no text, so 1 to 13 is the whole range. The loop has no break
        // and relies on the texts being different; if none matches, -1 stays and fails against any
        // table row.
        for (int n = 1; n <= 13; ++n)
            if (TMathScan::errorText(n) == e.fehlerText)
                e.fehler = n;
    }
    return e;
}

// String literals land here, since a temporary cannot bind to the non-const reference of the other
// overload.
ScanErgebnis scanne(const std::string& text)
{
    TMathScan scan(text);
    return scanne(scan);
}

// One row: the input, the tokens expected before any error, then error number and position, both 0
// when the scan succeeds.
struct TokenFall {
    const char* eingabe;
    std::vector<std::string> tokens;
    int fehler;
    int position;
};

// Positions refer to the typed text, so an inserted "*" does not shift them. In
// "1e12x^2+(-1e-5000)" the refused number ends at character 17 and error 1 is reported at 18, just
// after it; in "x2" error 5 points at the digit itself.
TEST(TMathScan, tokensAndErrors)
{
    // A minus at the start, after "(" or after a relation sign goes into the next token, as in
    // "x=-2" with "~2". Before a variable it becomes "~1", "*". A factorial is worked out while
    // reading, so "3!" is the one token "6", but it is refused after a comma or an E: "1e5!" gives
    // 100000, then error 2 at the "!".
    const TokenFall faelle[] = {
        {"  2x", {"2", "*", "x"}, 0, 0},
        {"-x", {"~1", "*", "x"}, 0, 0},
        {"-3", {"~3"}, 0, 0},
        {"+x", {"x"}, 0, 0},
        {"2,5", {"2,5"}, 0, 0},
        {"007+2,50", {"7", "+", "2,5"}, 0, 0},
        {"2.5", {"2"}, 2, 2},
        {"2,", {}, 11, 3},
        {"2,x", {}, 11, 3},
        {"3!", {"6"}, 0, 0},
        {"0!", {"1"}, 0, 0},
        {"1755!", {}, 12, 6},
        {"1754!", {"1,97926189010501E4930"}, 0, 0},
        {"2,5!", {"2,5"}, 2, 4},
        {"-3!", {"~6"}, 0, 0},
        {"x2", {"x"}, 5, 2},
        {"pi3", {"pi"}, 5, 3},
        {"2x", {"2", "*", "x"}, 0, 0},
        {"xy", {"x", "*", "y"}, 0, 0},
        {"(x)(y)", {"(", "x", ")", "*", "(", "y", ")"}, 0, 0},
        {"x(", {"x", "*", "("}, 0, 0},
        {"2 pi", {"2", "*", "pi"}, 0, 0},
        {"2 3", {"2", "3"}, 0, 0},
        {"sin x", {"sin", "x"}, 0, 0},
        {"sinx", {"sin", "x"}, 0, 0},
        {"sinh(x)", {"sinh", "(", "x", ")"}, 0, 0},
        {"cosh", {"cosh"}, 0, 0},
        {"sqrt3(8)+sqrt(2)", {"sqrt3", "(", "8", ")", "+", "sqrt", "(", "2", ")"}, 0, 0},
        {"ln(x)*log2(x)/log10(x)",
         {"ln", "(", "x", ")", "*", "log2", "(", "x", ")", "/", "log10", "(", "x", ")"}, 0, 0},
        {"arccos(x)-arcoth(x)", {"arccos", "(", "x", ")", "-", "arcoth", "(", "x", ")"}, 0, 0},
        {"exp(x)", {"exp", "(", "x", ")"}, 0, 0},
        {"ex", {"e", "*", "x"}, 0, 0},
        // A power of ten written with E belongs to its number, inside a
        // term as well; an e that no digit follows is Euler's number.
        {"1e-20", {"1E-20"}, 0, 0},
        {"2*1E-20", {"2", "*", "1E-20"}, 0, 0},
        {"1+1E2", {"1", "+", "100"}, 0, 0},
        {"1,5e+3x", {"1500", "*", "x"}, 0, 0},
        {"2e-1", {"0,2"}, 0, 0},
        {"-1E-301", {"~1E-301"}, 0, 0},
        {"x^1e3", {"x", "^", "1000"}, 0, 0},
        {"2e", {"2", "*", "e"}, 0, 0},
        {"2e^x", {"2", "*", "e", "^", "x"}, 0, 0},
        {"2ex", {"2", "*", "e", "*", "x"}, 0, 0},
        {"2e-x", {"2", "*", "e", "-", "x"}, 0, 0},
        {"2e+(1)", {"2", "*", "e", "+", "(", "1", ")"}, 0, 0},
        {"2exp(1)", {"2", "*", "exp", "(", "1", ")"}, 0, 0},
        {"1e5!", {"100000"}, 2, 4},
        {"1e99999", {}, 1, 8},
        // A number that is not 0 but too small for the 80-bit type is
        // refused like one too large, never read as 0; 0 stays 0.
        {"1e-5000", {}, 1, 8},
        {"x+1e-5000", {"x", "+"}, 1, 10},
        {"1e-9*x-2,5e-6000", {"1E-9", "*", "x", "-"}, 1, 17},
        {"1e12x^2+(-1e-5000)", {"1000000000000", "*", "x", "^", "2", "+", "("}, 1, 18},
        {"0e-5000+x", {"0", "+", "x"}, 0, 0},
        {"1e-4000x", {"1E-4000", "*", "x"}, 0, 0},
        {"SIN(X)+PI", {"sin", "(", "x", ")", "+", "pi"}, 0, 0},
        {"x=<3", {"x", "="}, 13, 3},
        {"x==3", {"x", "="}, 13, 3},
        {"x>=>3", {"x", ">="}, 13, 4},
        {"x<>3", {"x", "<>", "3"}, 0, 0},
        {"<3", {}, 6, 1},
        {"x+=3", {"x", "+"}, 10, 3},
        {"(<", {"("}, 10, 2},
        {"x<<3", {"x", "<", "<", "3"}, 0, 0},
        {"x+*2", {"x", "+"}, 4, 3},
        {"*2", {}, 9, 1},
        {"(*2", {"("}, 9, 2},
        {"()", {"("}, 3, 2},
        {")", {}, 9, 1},
        {"x*-2", {"x", "*", "-", "2"}, 0, 0},
        {"x*(-2)", {"x", "*", "(", "~2", ")"}, 0, 0},
        {"-(x+1)", {"~(", "x", "+", "1", ")"}, 0, 0},
        {"x=-2", {"x", "=", "~2"}, 0, 0},
        {"|x|", {}, 2, 1},
        {"x=", {"x", "="}, 2, 3},
        {"+", {}, 7, 2},
        {"-", {}, 8, 2},
        {"x+(- 2)", {"x", "+", "("}, 8, 5},
    };
    for (const TokenFall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const ScanErgebnis e = scanne(f.eingabe);
        EXPECT_EQ(e.tokens, f.tokens);
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_EQ(e.position, f.position);
        // If the numbers differ, this also prints the two texts, which say more than the numbers.
        if (f.fehler != 0) {
            EXPECT_EQ(e.fehlerText, TMathScan::errorText(f.fehler));
        }
    }
}

// A reader of exact values reads a number too small for the 80-bit type:
// its token is 0 and the number as typed gives its value. A number too
// large is refused there as well.
TEST(TMathScan, tinyNumbersForAnExactReader)
{
    // The list getippt has entries for number tokens only, so it is shorter than tokens. It keeps
    // the typed digits with a capital E but without the sign: "(-1e-5000)" gives the token "~0"
    // and the text "1E-5000".
    const struct {
        const char* eingabe;
        std::vector<std::string> tokens;
        std::vector<std::string> getippt;
        int fehler;
    } faelle[] = {
        {"x+1e-5000", {"x", "+", "0"}, {"1E-5000"}, 0},
        {"1e-9*x-2,5e-6000", {"1E-9", "*", "x", "-", "0"}, {"1E-9", "2,5E-6000"}, 0},
        {"1e12x^2+(-1e-5000)", {"1000000000000", "*", "x", "^", "2", "+", "(", "~0", ")"}, {"1E12", "2", "1E-5000"}, 0},
        {"x+1e5000", {"x", "+"}, {}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        TMathScan scan(f.eingabe);
        // Has to be set before the first number is read. Without it "x+1e-5000" stops with error 1
        // at position 10.
        scan.winzigeZahlenLesen = true;
        std::vector<std::string> tokens;
        std::vector<std::string> getippt;
        // None of these inputs ends in a relation sign, so finished alone can end the loop.
        while (scan.noError() && !scan.finished()) {
            const std::string t = scan.readNextToken();
            if (!scan.noError())
                break;
            tokens.push_back(scan.getNegativ() ? "~" + t : t);
            // zahlText is asked right after the read, while the number is still the current token.
            if (scan.kindOfToken == TKindOfToken::ganzeZahl || scan.kindOfToken == TKindOfToken::kommaZahl)
                getippt.push_back(scan.zahlText());
        }
        EXPECT_EQ(tokens, f.tokens);
        EXPECT_EQ(getippt, f.getippt);
        EXPECT_EQ(scan.getErrorText(), TMathScan::errorText(f.fehler));
    }
}

// Size decides between the two number kinds, not just a comma: 922337203685477 is still ganzeZahl,
// while the 17 digits of 12345678901234567 and the value of 25! are kommaZahl.
TEST(TMathScan, tokenKinds)
{
    using K = TKindOfToken;
    struct Fall {
        const char* eingabe;
        std::vector<TKindOfToken> arten;
    };
    const Fall faelle[] = {
        {"2,5+3", {K::kommaZahl, K::plus, K::ganzeZahl}},
        {"12345678901234567", {K::kommaZahl}},
        {"9223372036854775807", {K::kommaZahl}},
        {"922337203685477", {K::ganzeZahl}},
        {"0,000001", {K::kommaZahl}},
        {"25!", {K::kommaZahl}},
        {"x-pi*e", {K::variable, K::minus, K::konstante, K::mal, K::konstante}},
        {"sin(x)/y^2",
         {K::funktion, K::klammerauf, K::variable, K::klammerzu, K::geteilt, K::variable, K::hoch,
          K::ganzeZahl}},
        {"a=b", {K::variable, K::gleich, K::variable}},
        {"a<b", {K::variable, K::kleiner, K::variable}},
        {"a>b", {K::variable, K::groesser, K::variable}},
        {"a<=b", {K::variable, K::kleinergleich, K::variable}},
        {"a>=b", {K::variable, K::groessergleich, K::variable}},
        {"a<>b", {K::variable, K::ungleich, K::variable}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const ScanErgebnis e = scanne(f.eingabe);
        // Checked before the kinds, because an error would also cut that list short; the scanner's
        // text is added to the failure message.
        EXPECT_EQ(e.fehler, 0) << e.fehlerText;
        EXPECT_EQ(e.arten, f.arten);
    }
}

TEST(TMathScan, numbersAreRewrittenInTheGeneralFormat)
{
    // Token texts keep 15 significant digits: the 17 typed ones, 1,2345678901234567E16, are
    // rounded to 1,23456789012346E16. A token text is therefore not always the exact number typed.
    EXPECT_EQ(scanne("12345678901234567").tokens, std::vector<std::string>{"1,23456789012346E16"});
    EXPECT_EQ(scanne("0,000001").tokens, std::vector<std::string>{"1E-6"});
    // 10^15 already moves to the E form, while 10^12 in the table above is still written out.
    EXPECT_EQ(scanne("1000000000000000").tokens, std::vector<std::string>{"1E15"});
    EXPECT_EQ(scanne("5!").tokens, std::vector<std::string>{"120"});
}

TEST(TMathScan, preparationTrimsLowersAndInsertsOneTimes)
{
    // The constructor alone does this preparation; no token is read in this test.
    TMathScan scan("\t  -X^2 \n");
    // The tab and two spaces in front are counted; the blank and line feed at the end are dropped
    // without counting.
    EXPECT_EQ(scan.anzLeer, 3);
    // The inserted "1*" takes the minus, so the square applies to x alone and the value stays
    // -(x^2).
    EXPECT_EQ(scan.termString(), "-1*x^2");
    EXPECT_EQ(scan.kindOfToken, TKindOfToken::anfang);
    EXPECT_EQ(scan.getPosition(), 1);
    EXPECT_FALSE(scan.finished());

    TMathScan leer("   ");
    EXPECT_TRUE(leer.finished());
    EXPECT_EQ(leer.anzLeer, 3);
}

TEST(TMathScan, firstErrorStaysAndStopsTheScanner)
{
    TMathScan scan("x2+y");
    // Reads "x"; the next read then meets the digit at position 2 and fails, although "+y" would
    // still follow.
    scan.readNextToken();
    EXPECT_TRUE(scan.readNextToken().empty());
    EXPECT_FALSE(scan.noError());
    EXPECT_EQ(scan.getErrorPosition(), 2);
    // Further calls change nothing.
    EXPECT_TRUE(scan.readNextToken().empty());
    EXPECT_EQ(scan.getErrorPosition(), 2);
    EXPECT_EQ(scan.getErrorText(),
              "Rechenzeichen erwartet (nach einer Konstanten, Variablen oder schließenden Klammer)");
}

TEST(TMathScan, errorTexts)
{
    EXPECT_EQ(TMathScan::errorText(1), "Zahlbereichsüber- oder unterschreitung");
    EXPECT_EQ(TMathScan::errorText(6), "Der Term darf nicht mit =,< oder > beginnen");
    EXPECT_EQ(TMathScan::errorText(13),
              "Es sind nur folgende Ungleichheitskombinationen erlaubt: <=, >= und <>");
    // Numbers outside 1 to 13 give an empty text instead of failing.
    EXPECT_EQ(TMathScan::errorText(0), "");
    EXPECT_EQ(TMathScan::errorText(14), "");
}

// A run of letters right before "(" that the scanner cannot read as a
// function; only a run that it reads as several variables or constants
// counts, so that x sin(x), 2 pi(x) and x(x+1) stay as they are read.
TEST(TMathScan, unknownFunctionNames)
{
    // An empty name means that nothing was found. "ab(x+1)" reports "ab" though it could be a*b,
    // while "2pi(x+1)" has a single constant before the bracket and "x+lg (x)" has a blank there,
    // so neither reports a name.
    const struct {
        const char* eingabe;
        const char* name;
    } faelle[] = {
        {"lg(x)=3", "lg"},         {"LG(X)", "lg"},          {"2log(x+1)", "log"},
        {"sin(lg(x))", "lg"},      {"x^2+tg(x)", "tg"},      {"ab(x+1)", "ab"},
        {"x+lg (x)", ""},          {"ln(x)", ""},            {"log2(x)+log10(x)", ""},
        {"exp(x)", ""},            {"xsin(x)", ""},          {"2pi(x+1)", ""},
        {"x(x+1)", ""},            {"sqrt3(x)*arcsin(x)", ""}, {"lg", ""},
        {"(x+1)(x-1)", ""},        {"e(x)", ""},             {"", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        // Asked of a fresh scanner, so the answer does not depend on tokens having been read.
        EXPECT_EQ(TMathScan(f.eingabe).unbekannteFunktion(), f.name);
    }
    // Only a name that looks like a logarithm is answered with the logarithms.
    const std::string logarithmen = " - als Logarithmen sind nur ln, log2 und log10 erlaubt";
    for (const std::string name : {"lg", "log", "lb", "ld", "lnx", "logx"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TMathScan::unbekannteFunktionText(name),
                  "Unbekannte Funktion " + name + logarithmen);
    }
    // "l" alone is not enough to look like a logarithm, whereas "lnx" and "logx" above are.
    for (const std::string name : {"tg", "arctg", "l"}) {
        SCOPED_TRACE(name);
        const std::string t = TMathScan::unbekannteFunktionText(name);
        EXPECT_EQ(t.find("Logarithmen"), std::string::npos);
        // Only the start and a later stretch of the list are compared, so the names between them
        // are not fixed here.
        EXPECT_TRUE(t.starts_with("Unbekannte Funktion " + name +
                                  " - bekannte Funktionen: sin, cos, tan"));
        EXPECT_NE(t.find("arcsch, abs, sign, sqrt, sqrt3, exp"), std::string::npos);
    }
}

TEST(TMathScan, hugeNumbersAreRangeErrors)
{
    // 6000 nines lie far beyond the 80-bit limit of about 1,19E4932. The whole run of digits is
    // consumed first, hence position 6001.
    const ScanErgebnis e = scanne(std::string(6000, '9'));
    EXPECT_EQ(e.fehler, 1);
    EXPECT_EQ(e.position, 6001);
}

TEST(TVarSet, membersAndCount)
{
    TVarSet s;
    EXPECT_TRUE(s.empty());
    s.include('x');
    s.include('a');
    s.include('x');
    // A capital letter is not a member: the count stays 2 and contains('A') is false, just as the
    // second 'x' adds nothing.
    s.include('A');
    EXPECT_EQ(s.count(), 2);
    EXPECT_TRUE(s.contains('a'));
    EXPECT_FALSE(s.contains('b'));
    EXPECT_FALSE(s.contains('A'));
    s.clear();
    EXPECT_TRUE(s.empty());
}

} // namespace

}  // namespace test_mathscanclssTest
