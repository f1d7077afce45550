/*
 * Integrates terms given as text and checks the outcome in up to three ways: the printed
 * antiderivative, the explanation lines collected in intRegelliste, and a numeric comparison of
 * the antiderivative's derivative with the integrand. A tree has to be constructed, then built,
 * then integrated, before its text, error number or lines are read. Most tests do this through the
 * helper integriert; those that need another variable, another depth limit or a second call on the
 * same tree do it by hand. The later tests cover refused inputs, state left over from an earlier
 * call, copies, very deep inputs and random integrands.
 */
#include "symbolic/Inttermclss.h"

#include "InttermclssTestHilfe.h"
#include "solvetermclssTestHilfe.h"

#include "platform/random.h"
#include "platform/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace test_InttermclssTest {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::StartsWith;
using Zeilen = std::vector<std::string>;
// Expected texts are compared in the fraction form; the decimal form is the one handed to
// ableitungPruefen, which parses it again.
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;
constexpr TZahlDarstellung dezimal = TZahlDarstellung::alsDezimalZahl;

// --- antiderivatives and their key lines ------------------------------------------

struct Fall {
    // Also the integrand that the derivative of the result is compared with.
    const char* term;
    // Handed to integriert: true tries partial integration before substitution. A term can stand
    // in the table once for each order, as ln(x)/x does.
    bool erstPartiell;
    // nullptr skips the comparison of the text; the derivative is checked all the same.
    const char* stammfunktion;
    // Each entry must equal one complete line of the explanation, in no particular order and with
    // other lines allowed between. An empty list asks for nothing.
    Zeilen schluesselZeilen;
};

// Built on the first call and handed out by reference, so the table exists once and stays valid
// for the loop that reads it.
const std::vector<Fall>& faelle()
{
    // The factors in the key lines follow from the terms. For e^(2*x)*cos(x) two rounds of partial
    // integration bring back -1/4 of the starting integral; adding that quarter to both sides
    // leaves 1 + 1/4 = 1,25 times the integral, hence the division by 1,25.
    static const std::vector<Fall> f = {
        {"x", true, "x^2/2", {"Aufleiten von x:", "Integral(x)dx = x^2/2"}},
        {"a", true, "a*x", {"Integral(a)dx = a*x"}},
        {"3*x^2+2*x-5", true, "x^3+x^2-5*x",
         {"Summen bzw. Differenzenregel:", "Anwendung der Potenzregel: "}},
        {"5+x", true, "(1/2)*x^2+5*x",
         {"Summen bzw. Differenzenregel:", "Integral(5)dx = 5*x", "Integral(x)dx = x^2/2"}},
        {"e^(2*x+1)", true, "(1/2)*e^(2*x+1)",
         {"Es liegt eine verkettete Funktion mit einer linearen inneren Funktion, deren "
          "Ableitung 2 ist",
          "Es wird benutzt: Aufleitung der e-Funktion ist die e-Funktion",
          "Da die innere Ableitung von 1 verschieden ist, muss e^(2*x+1) noch durch die "
          "innere Ableitung 2 dividiert werden",
          "Integral(e^(2*x+1))dx = e^(2*x+1)/2"}},
        {"sin(3*x-2)", true, "(-1/3)*cos(3*x-2)",
         {"Es wird benutzt: Aufleitung von sinus ist -cosinus",
          "Integral(sin(3*x-2))dx = -cos(3*x-2)/3"}},
        {"tan(x)", true, "-ln(cos(x))",
         {"Umformung: tan als Quotient von sin und cos geschrieben",
          "Logarithmische Integration: Integral(f'(x)/f(x))dx=ln(abs(f(x))):"}},
        {"sinh(3*x)", true, nullptr, {}},
        {"cosh(x)", true, "sinh(x)",
         {"Bestimmen des Integrals durch Anwenden der Definition:", "cosh(x)=(e^x+e^(-x))/2"}},
        {"2^x", true, nullptr, {"Es wird benutzt: (a^x)'=ln(a)*a^x"}},
        {"1/x", true, "ln(x)", {"Der Zähler ist Ableitung des Nenners"}},
        {"sqrt(x)", true, "(2/3)*x^(3/2)", {}},
        {"(2*x+1)^5", true, "(1/12)*(2*x+1)^6", {}},
        {"ln(x)", true, "-x+x*ln(x)",
         {"Multiplikation mit 1, um partielle Integration anzuwenden:", "ln(x)=ln(x)*1",
          "u1 = ln(x)", "v1' = 1"}},
        {"ln(x^2)", true, "-2*x+2*x*ln(abs(x))",
         {"Es wird folgende Regel angewandt: integral(ln(abs(f(x))))dx erhält man aus "
          "integral(ln(f(x)))dx, indem darin ln(f(x)) durch ln(abs(f(x))) ersetzt wird"}},
        {"abs(x)", true, "sign(x)*(x^2/2)",
         {"Es wird folgende Regel angewandt: integral(abs(f(x)))dx=sign(f(x))*int(f(x))dx",
          "Also: integral(abs(x))dx=sign(x)*int(x)dx", "integral(abs(x))dx=sign(x)*(x^2/2)"}},
        {"sign(x)", true, "x*sign(x)",
         {"Es wird folgende Regel angewandt: integral(sign(f(x)))dx=x*sign(f(x))"}},
        {"x*e^x", true, "-e^x+e^x*x",
         {"Partielle Integration:", "Integral(u1 * v1') = u1 * v1 - Integral(u1' * v1)",
          "u1 = x", "v1' = e^x", "u1 * v1 = (x)*(e^x)", "u1' = 1",
          "Integral(u1' * v1)dx = Integral(e^x)dx", "Ergebnis der 1. partiellen Integration:"}},
        {"x^2*sin(x)", true, "2*x*sin(x)+2*cos(x)-x^2*cos(x)",
         {"u2 = -2*x", "Ergebnis der 2. partiellen Integration:"}},
        {"x^3*e^x", true, "-6*e^x+6*e^x*x-3*e^x*x^2+e^x*x^3", {"u3 = x"}},
        {"x*ln(x)", true, "(-1/4)*x^2+(1/2)*x^2*ln(x)", {"u1 = ln(x)", "v1' = x"}},
        {"e^x*sin(x)", true, "(1/2)*(e^x*sin(x)-e^x*cos(x))",
         {"u1 = sin(x)", "u2 = cos(x)",
          "Da man durch das Verfahren das negative Ausgangsintegral erhält, wird das "
          "Ausgangsintegral auf beiden Seiten addiert.",
          "Das bisherige Teilergebnis stellt also das doppelte Ausgangsintegral dar. Daher muss "
          "das bisherige Teilergebnis (Summe/Differenz der Terme ui*vi) nur noch durch 2 "
          "dividiert werden.",
          "Ergebnis der 1. partiellen Integration"}},
        {"e^(2*x)*cos(x)", true, nullptr,
         {"Das bisherige Teilergebnis stellt also das 1,25-fache des Ausgangsintegrals dar. "
          "Daher muss das bisherige Teilergebnis (Summe/Differenz der Terme ui*vi) nur noch "
          "durch 1,25 dividiert werden."}},
        {"ln(x)/x", true, "(1/2)*ln(x)^2",
         {"Da man durch das Verfahren wieder das Ausgangsintegral erhält, wird das "
          "Ausgangsintegral auf beiden Seiten addiert.",
          "Das bisherige Teilergebnis stellt also das doppelte Ausgangsintegral dar. Daher muss "
          "das bisherige Teilergebnis (Summe/Differenz der Terme ui*vi) nur noch durch 2 "
          "dividiert werden."}},
        // z = 1/x is taken first: x = 1/z is put into the substituted term,
        // and ln(z)^2/2 is brought back by z = x^(-1)
        {"ln(x)/x", false, "(1/2)*ln(x)^2",
         {"Dazu wird die Gleichung x^(-1)=z nach x aufgelöst und der erhaltene Term in "
          "-x^2*z*ln(x) eingesetzt",
          "Man erhält nach Umformung:", "ln(z)/z", "Rücksubstitution: z = x^(-1)"}},
        // the letters z and y stay reserved by substitutions that failed
        // inside the partial integration tried first
        {"x*e^(x^2)", true, "(1/2)*e^(x^2)",
         {"Substitution: w = e^(x^2)", "dw = (e^(x^2)*(2*x))dx", "Integral((1/2))dw = (1/2)*w",
          "Rücksubstitution: w = e^(x^2)"}},
        // z = cos(x)^3 is solved for x through the inverse cosine
        {"sin(x)*cos(x)^3", false, "(-1/4)*cos(x)^4",
         {"Substitution: z = cos(x)^3",
          "Dazu wird die Gleichung cos(x)^3=z nach x aufgelöst und der erhaltene Term in "
          "(-1/3)*z/cos(x)^2 eingesetzt",
          "Rücksubstitution: z = cos(x)^3"}},
        // partial integration first: the remaining integral is 3 times the
        // starting one
        {"sin(x)*cos(x)^3", true, nullptr,
         {"Da man durch das Verfahren das 3-fache des Ausgangsintegrals erhält, wird das "
          "3-fache des Ausgangsintegrals auf beiden Seiten addiert.",
          "Das bisherige Teilergebnis stellt also das 4-fache des Ausgangsintegrals dar. Daher "
          "muss das bisherige Teilergebnis (Summe/Differenz der Terme ui*vi) nur noch durch 4 "
          "dividiert werden."}},
        {"x/(x^2+1)", true, "(1/2)*ln(x^2+1)", {}},
        {"3*x^2*e^(x^3)", true, "e^(x^3)", {}},
        {"arctan(x)", true, "x*arctan(x)-(1/2)*ln(x^2+1)", {}},
    };
    return f;
}

// Text, key lines and derivative are checked independently of each other, so a changed spelling of
// the result can be told apart from a wrong antiderivative.
TEST(Integrate, AntiderivativesWithTheirKeyLines)
{
    // integriert seeds the random generator anew for each row, so rows can be added or reordered
    // without changing the result of another row.
    for (const Fall& f : faelle()) {
        // The order belongs in the trace because the term alone does not identify a row.
        SCOPED_TRACE(std::string(f.term) + (f.erstPartiell ? " (partiell zuerst)" : ""));
        auto t = integriert(f.term, f.erstPartiell);
        // Ends the whole test at the first term that cannot be integrated; the checks below use
        // EXPECT and let the remaining rows run.
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        if (f.stammfunktion != nullptr) {
            EXPECT_EQ(t->getterm(bruch), f.stammfunktion);
        }
        const Zeilen z = zeilen(t->intRegelliste);
        for (const std::string& zeile : f.schluesselZeilen)
            EXPECT_THAT(z, Contains(zeile));
        // Uses the default sample points, which are all positive, so that integrands such as ln(x)
        // and sqrt(x) are defined there. Only the derivative is evaluated, not the antiderivative
        // itself. A fatal failure inside the helper leaves the helper, not this loop.
        ableitungPruefen(f.term, t->gettermstring(dezimal));
    }
}

// ln of an even power is 2*ln(abs(u)) after simplifying: the antiderivative
// holds on both sides of the zero of u, also through partial integration.
TEST(Integrate, LogarithmOfAnEvenPowerIsIntegratedOnBothSides)
{
    // The local array hides the function faelle() inside this test. Example for the second row:
    // ln((2*x+1)^2) = 2*ln(abs(2*x+1)), and its integral is (2*x+1)*ln(abs(2*x+1))-2*x, which is
    // printed multiplied out.
    const struct {
        const char* term;
        // Has to be given in every row, since there is no nullptr check in this loop.
        const char* stammfunktion;
    } faelle[] = {
        {"ln(x^2)", "-2*x+2*x*ln(abs(x))"},
        {"ln((2*x+1)^2)", "-2*x+ln(abs(2*x+1))+2*x*ln(abs(2*x+1))"},
        {"x*ln(x^2)", "(-1/2)*x^2+x^2*ln(abs(x))"},
        {"x^2*ln(x^4)", "(-4/9)*x^3+(4/3)*x^3*ln(abs(x))"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = integriert(f.term);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(bruch), f.stammfunktion);
        // The zeros of the inner terms are at 0 and -1/2, so the first two points lie to the left
        // of each zero and the last two to the right. The default points would test the right side
        // only.
        ableitungPruefen(f.term, t->gettermstring(dezimal), {-2.1L, -0.7L, 0.3L, 1.3L});
    }
}

// Powers of the cube root of a linear term: the antiderivative holds on
// both sides of the zero of the radicand.
TEST(Integrate, CubeRootPowersOfALinearTermOnBothSides)
{
    // Example: for sqrt3(2*x-1)^2 the power 2/3 of the radicand becomes 5/3, which gives the
    // factor 3/5, and the inner derivative 2 halves it to 3/10.
    const struct {
        const char* term;
        const char* stammfunktion;
    } faelle[] = {
        {"sqrt3(x)", "(3/4)*sqrt3(x)^4"},
        {"1/sqrt3(x)", "(3/2)*sqrt3(x)^2"},
        {"1/sqrt3(x)^2", "3*sqrt3(x)"},
        {"sqrt3(x)^2", "(3/5)*sqrt3(x)^5"},
        {"sqrt3(2*x-1)^2", "(3/10)*sqrt3(2*x-1)^5"},
        {"4/sqrt3(1-3*x)", "-2*sqrt3(-3*x+1)^2"},
        {"sqrt3(5*x)^(-4)", "((-3/5))/sqrt3(5*x)"},
        // the cube of the root is its radicand
        {"x^2*sqrt3(x)^3", "(1/4)*x^4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = integriert(f.term);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(bruch), f.stammfunktion);
        // The radicands vanish at 0, 1/2 and 1/3. The point 0.6 is chosen to lie to the right of
        // all three; 0.3 would still be to the left of two of them.
        ableitungPruefen(f.term, t->gettermstring(dezimal), {-2.1L, -0.7L, 0.6L, 1.3L});
    }
}

// A substitution whose rest in x is replaced through the inverse of the
// inner term (sin(arccos(z)) = sqrt(1-z^2)) holds where sin(x) >= 0 only;
// an antiderivative like abs(sin(x))^3/3 is not kept, the other way gives
// the one that holds on every period.
TEST(Integrate, SubstitutionThroughAnInverseHoldsOnEveryPeriod)
{
    // The rows with 10^(-20) repeat the check with a tiny constant factor, where a wrong
    // antiderivative differs from the right one only by tiny amounts.
    const struct {
        const char* term;
        const char* stammfunktion;
    } faelle[] = {
        {"sin(x)^2*cos(x)", "(1/3)*sin(x)^3"},
        {"10^(-20)*sin(x)^2*cos(x)", "3,33333333333333*10^(-21)*sin(x)^3"},
        {"10^(-20)*cos(x)^2*sin(x)", "-3,33333333333333*10^(-21)*cos(x)^3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        // With false substitution is tried before partial integration, which is the way that leads
        // through the inverse function.
        auto t = integriert(f.term, false);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(bruch), f.stammfunktion);
        // Scaled back to ordinary size before checking. ableitungPruefen allows 1e-9 times max(1,
        // |f|), so values around 1e-20 would pass with any antiderivative of that size, even one
        // of the wrong sign.
        const std::string wert = "10^20*(" + t->gettermstring(dezimal) + ")";
        // The points include places where sin(x) is negative (-2.1, -0.7, 4.0) and where cos(x) is
        // negative (-2.1, 2.4, 4.0). An antiderivative with abs(sin(x))^3 has the wrong sign in
        // its derivative at -0.7.
        ableitungPruefen(std::string("10^20*(") + f.term + ")", wert, {-2.1L, -0.7L, 0.6L, 2.4L, 4.0L});
    }
    // both ways, partial integration first too (it substitutes inside)
    for (const char* term : {"sin(x)^2*cos(x)", "cos(x)^2*sin(x)", "sin(x)*cos(x)^2"}) {
        // Only the derivative is checked here, so the two orders may print different forms of the
        // antiderivative.
        for (const bool erstPartiell : {true, false}) {
            SCOPED_TRACE(std::string(term) + (erstPartiell ? " partial first" : " substitution first"));
            auto t = integriert(term, erstPartiell);
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            ableitungPruefen(term, t->gettermstring(dezimal), {-2.1L, -0.7L, 0.6L, 2.4L, 4.0L});
        }
    }
}

// ElementsAre demands exactly these two lines in this order, whereas the row for x in the table
// would accept additional ones.
TEST(Integrate, TheVariableAloneWritesItsHeadingAndOneResultLine)
{
    auto t = integriert("x");
    EXPECT_THAT(zeilen(t->intRegelliste),
                ElementsAre("Aufleiten von x:", "Integral(x)dx = x^2/2"));
}

TEST(Integrate, WithLnInAbsTheResultLineShowsTheAbs)
{
    // The result line agrees with the antiderivative in either mode.
    for (const bool lnAbs : {false, true}) {
        SCOPED_TRACE(lnAbs);
        auto t = integriert("1/x", true, lnAbs);
        // One expected text serves both the tree and its explanation line, so the two cannot drift
        // apart unnoticed.
        const std::string stamm = lnAbs ? "ln(abs(x))" : "ln(x)";
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsBruch), stamm);
        EXPECT_THAT(zeilen(t->intRegelliste), Contains("Integral(1/x)dx = " + stamm));
    }
}

// Fixes the order and the completeness of the explanation. The integral of e^x appears twice:
// first to get v1 from v1', then as the remaining integral of u1' * v1.
TEST(Integrate, APartialIntegrationWritesItsWholeBlock)
{
    auto t = integriert("x*e^x");
    EXPECT_THAT(zeilen(t->intRegelliste),
                ElementsAreArray(Zeilen{
                    "Umformung und Aufleiten von e^x*x:",
                    "Partielle Integration:",
                    "Integral(u1 * v1') = u1 * v1 - Integral(u1' * v1)",
                    "u1 = x",
                    "v1' = e^x",
                    "Es liegt eine verkettete Funktion mit einer linearen inneren Funktion, "
                    "deren Ableitung 1 ist",
                    "Es wird benutzt: Aufleitung der e-Funktion ist die e-Funktion",
                    "Integral(e^x)dx = e^x",
                    "u1 * v1 = (x)*(e^x)",
                    "u1' = 1",
                    "Integral(u1' * v1)dx = Integral(e^x)dx",
                    "Es liegt eine verkettete Funktion mit einer linearen inneren Funktion, "
                    "deren Ableitung 1 ist",
                    "Es wird benutzt: Aufleitung der e-Funktion ist die e-Funktion",
                    "Integral(e^x)dx = e^x",
                    "Integral(u1' * v1)dx=e^x",
                    "Ergebnis der 1. partiellen Integration:",
                    "x*e^x-e^x",
                    "Umformung des Ergebnisses:",
                    "-e^x+e^x*x",
                }));
}

TEST(Integrate, TheRewrittenIntegrandIsReported)
{
    auto t = std::make_unique<TIntTermTree>("x*e^x", "x");
    t->build();
    // Filled beforehand to show that integrate really writes to this parameter.
    std::string umgeformt = "alt";
    t->integrate(false, true, bruch, umgeformt);
    EXPECT_EQ(umgeformt, "e^x*x");
    auto unveraendert = std::make_unique<TIntTermTree>("sin(x)", "x");
    unveraendert->build();
    // The variable still holds the rewritten term of the first call, so a call that left it
    // untouched would fail the next check.
    unveraendert->integrate(false, true, bruch, umgeformt);
    EXPECT_EQ(umgeformt, "");
}

TEST(Integrate, LnAbsWrapsEveryLogarithm)
{
    EXPECT_EQ(integriert("1/x", true, true)->getterm(bruch), "ln(abs(x))");
    EXPECT_EQ(integriert("1/x", true, false)->getterm(bruch), "ln(x)");
    // Two logarithms from different summands: each has to get its own abs, not just the first.
    EXPECT_EQ(integriert("tan(x)+1/x", true, true)->getterm(bruch),
              "ln(abs(x))-ln(abs(cos(x)))");
}

// The product of a polynomial of degree 4 with e^x needs more levels than
// the depth limit 3: the message goes through the platform's service, and
// only one attempt is made.
TEST(Integrate, TheDegreeCheckReportsOnceThroughTheMessageService)
{
    // Collects the messages in place of the real service, so that their text and number can be
    // checked.
    TDiensteRecorder recorder;
    // The previous service is kept, because it has to be put back before the recorder goes out of
    // scope.
    TDienste* vorher = installiereDienste(&recorder);
    auto t = integriert("x^4*e^x");
    // Restored directly after the call, ahead of the checks, so no failing check can leave a
    // pointer to the local recorder installed.
    installiereDienste(vorher);
    EXPECT_FALSE(t->noError());
    EXPECT_TRUE(t->gradGemeldet);
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Die Anzahl der partiellen Iterationsschritte muss erhöht werden"));
    // After the failure the tree still holds the integrand, not a half-finished result.
    EXPECT_EQ(t->getterm(bruch), "x^4*e^x");
    const Zeilen z = zeilen(t->intRegelliste);
    // The heading is counted as the mark of an attempt; a second attempt would add another one.
    // std::count_if is available through InttermclssTestHilfe.h, which includes <algorithm>.
    EXPECT_EQ(std::count_if(z.begin(), z.end(),
                            [](const std::string& s) { return s.find("Aufleiten von") != std::string::npos; }),
              1);

    // with a deeper limit the same product is integrated
    RandomSeed(1);
    // Created by hand because integriert offers no depth limit. Each round lowers the power of x
    // by one, so x^4 needs four rounds to reach e^x alone: too many for 3, within 5.
    TIntTermTree tief("x^4*e^x", "x", TOption{}, 5);
    tief.build();
    std::string umgeformt;
    tief.integrate(false, true, bruch, umgeformt);
    ASSERT_TRUE(tief.noError()) << tief.getErrorText();
    ableitungPruefen("x^4*e^x", tief.gettermstring(dezimal));
}

// --- errors -----------------------------------------------------------------------

TEST(Integrate, Errors)
{
    struct Fehlerfall {
        // A std::string rather than a const char*, since two of the terms are assembled at run
        // time.
        std::string term;
        std::string variable;
        int fehler;
    };
    // 51 times x and 50 plus signs make the 101 nodes, just over the limit of 100.
    std::string hunderteins = "x";
    for (int i = 0; i < 50; ++i)
        hunderteins += "+x"; // 101 nodes
    // All letters except e, which stands for the constant and is itself refused as a variable. The
    // 25 letters and 24 plus signs make 49 nodes, so the limit on the number of elements is not
    // what stops this term.
    const std::string alleBuchstaben = "a+b+c+d+f+g+h+i+j+k+l+m+n+o+p+q+r+s+t+u+v+w+x+y+z";
    const std::vector<Fehlerfall> faelle = {
        {"x^2", "", 1},
        {"x^2", "xy", 2},
        {"x^2", "1", 2},
        {"x^2", "e", 3},
        {"x=1", "x", 5},
        {hunderteins, "x", 40},
        {alleBuchstaben, "x", 20},
        {"x^x", "x", 7},
        {"x*x^x", "x", 7},
        {"sin(abs(x))", "x", 30},
        {"e^(x^2)", "x", 50},
        {"sin(x^2)^2", "x", 6},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.term + " / " + f.variable);
        RandomSeed(1);
        // Built by hand because integriert always integrates with respect to x.
        TIntTermTree t(f.term, f.variable);
        t.build();
        // Taken after build, so that it can be compared with the tree after the failed call.
        const std::string vorher = t.gettermstring(bruch);
        std::string umgeformt = "alt";
        t.integrate(false, true, bruch, umgeformt);
        EXPECT_FALSE(t.noError());
        // The number matters and not just the failure: it separates inputs refused at the start
        // from integrands for which no way was found.
        EXPECT_EQ(t.intTermTreeError.number, f.fehler);
        EXPECT_EQ(t.getErrorText(), t.intErrorText(f.fehler));
        // A failed integrate must leave the integrand as it was, even if it has already been
        // rewritten or partly integrated on the way.
        EXPECT_EQ(t.gettermstring(bruch), vorher);
        EXPECT_EQ(umgeformt, "");
    }

    TIntTermTree leer("x", "x"); // not built
    std::string umgeformt;
    leer.integrate(false, true, bruch, umgeformt);
    EXPECT_EQ(leer.intTermTreeError.number, 4);

    // a capital letter is lower-cased by the constructor; set directly it
    // is refused
    TIntTermTree gross("x^2", "x");
    gross.build();
    gross.funktionsVariable = "X";
    gross.integrate(false, true, bruch, umgeformt);
    EXPECT_EQ(gross.intTermTreeError.number, 2);

    // Every term tree is a full binary tree, so 99 nodes is the largest
    // term below the limit: it passes the check.
    std::string neunundneunzig = "x";
    // 50 times x and 49 plus signs make 99 nodes.
    for (int i = 0; i < 49; ++i)
        neunundneunzig += "+x";
    auto grenze = integriert(neunundneunzig);
    EXPECT_TRUE(grenze->noError()) << grenze->getErrorText();
}

TEST(Integrate, ErrorTexts)
{
    // Not built: the texts can be asked for without a parsed term.
    TIntTermTree t("x", "x");
    EXPECT_EQ(t.intErrorText(0), "");
    EXPECT_EQ(t.intErrorText(8), "");
    EXPECT_EQ(t.intErrorText(40), "Der Term enthält zu viele Elemente - mehr als 100");
    EXPECT_EQ(t.intErrorText(50), "Eine Aufleitung dieser Funktion ist mit diesem Programm nicht möglich");
    EXPECT_EQ(t.intErrorText(100), "Es liegt eine unglückliche Wahl der Teilfunktionen bei der "
                                   "partiellen Integration vor");
    EXPECT_THAT(t.intErrorText(6), testing::HasSubstr("maximale Anzahl der Iterationsschritte"));
    // The text for number 6 depends on the depth limit. With the default of 3 it speaks of the
    // maximum number of steps; with 9 it suggests trying other options.
    t.aktMaxAnzPartiell = 9;
    EXPECT_EQ(t.intErrorText(6), "Keine Aufleitung möglich - evtl. verschiedene Optionen "
                                 "ausprobieren: vorhandene Formvariable entfernen, Definition "
                                 "sinh/cosh verwenden");
}

} // namespace

namespace {

// --- state between calls, copies, limits ---------------------------------------------

// A remembered 7 from an earlier integrate is not reported for a later,
// unrelated failure of the same tree.
TEST(Integrate, ARememberedErrorBelongsToItsOwnCall)
{
    RandomSeed(1);
    TIntTermTree t("x*x^x", "x");
    t.build();
    std::string umgeformt;
    t.integrate(false, true, bruch, umgeformt);
    // Makes sure the first call really left its own error behind; otherwise the second half would
    // prove nothing.
    ASSERT_EQ(t.intTermTreeError.number, TIntTermTree::fehlerXHochX);
    // The root is replaced within the same tree, because a new tree would start without the
    // remembered error. The old nodes are freed by hand, since assigning the pointer does not free
    // them.
    delete t.root;
    t.root = knotenAus("e^(x^2)");
    t.integrate(false, true, bruch, umgeformt);
    EXPECT_EQ(t.intTermTreeError.number, TIntTermTree::fehlerNichtMoeglich);
}

// The copy is requested through a reference to the base class, so the test fails if copy() yields
// a mere derivative tree.
TEST(Integrate, CopiesAreIntegratingTreesAlsoThroughTheDerivativeLevel)
{
    // A limit of 5 instead of the default 3, so that a copy which fell back to the default would
    // be noticed.
    TIntTermTree t("x*e^x", "x", TOption{}, 5);
    t.build();
    t.loesungsVariable = 'x';
    const TDiffTermTree& alsAbleitungsbaum = t;
    // The caller owns the copy.
    const std::unique_ptr<TDiffTermTree> k(alsAbleitungsbaum.copy());
    auto* kopie = dynamic_cast<TIntTermTree*>(k.get());
    // Has to be an ASSERT, as the lines below dereference the pointer.
    ASSERT_NE(kopie, nullptr);
    EXPECT_STREQ(kopie->className(), "TIntTermTree");
    EXPECT_EQ(kopie->aktMaxAnzPartiell, 5);
    EXPECT_EQ(kopie->loesungsVariable, 'x');
    EXPECT_EQ(kopie->gettermstring(bruch), "x*e^x");
    std::string umgeformt;
    // Integrates the copy only. The tree t keeps its integrand, and the second copy below relies
    // on that.
    kopie->integrate(false, true, bruch, umgeformt);
    EXPECT_TRUE(kopie->noError()) << kopie->getErrorText();
    // the copy still differentiates
    const std::unique_ptr<TDiffTermTree> d(alsAbleitungsbaum.copy());
    d->derive(bruch);
    EXPECT_TRUE(d->noError());
    EXPECT_EQ(d->getterm(bruch), "e^x*(x+1)");
}

TEST(Integrate, TheThreeConstructorsSetTheirSwitches)
{
    const TIntTermTree seiten("x", "x");
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    EXPECT_EQ(seiten.option, (TOption{false, false, false, true, true, true}));
    EXPECT_EQ(seiten.aktMaxAnzPartiell, 3);
    TOption alle{true, true, true, true, true, true};
    const TIntTermTree teilweise("x", "x", alle);
    // With three arguments the expected switches are TOption{}; only the constructor that also
    // takes the depth limit is expected to yield alle itself.
    EXPECT_EQ(teilweise.option, TOption{});
    const TIntTermTree voll("x", "x", alle, 9);
    EXPECT_EQ(voll.option, alle);
    EXPECT_EQ(voll.aktMaxAnzPartiell, 9);
}

// Deep nesting and a deep partial integration end with a result or an
// error, never with a stack overflow.
TEST(Integrate, DeepInputsEndWithAnError)
{
    std::string klammern = "x";
    for (int i = 0; i < 500; ++i)
        klammern = "(" + klammern + ")";
    // The nested text already begins with a parenthesis, so sin needs none of its own. Plain
    // parentheses to a depth of 500 must still give a result.
    auto k = integriert("sin" + klammern);
    EXPECT_TRUE(k->noError()) << k->getErrorText();

    // nested too deeply for the parser: the build's error is reported
    std::string verschachtelt = "x";
    for (int i = 0; i < 3000; ++i)
        verschachtelt = "sin(" + verschachtelt + ")";
    // integriert does not look at the error after build, so this also covers integrate being
    // called on a tree whose build failed.
    auto v = integriert(verschachtelt);
    EXPECT_FALSE(v->noError());
    EXPECT_FALSE(v->getErrorText().empty());

    // a depth limit far beyond school use: twelve levels of partial
    // integration, each within the bounds of the recursion
    RandomSeed(1);
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    TIntTermTree p("x^12*e^x", "x", TOption{}, 1000);
    p.build();
    std::string umgeformt;
    p.integrate(false, true, bruch, umgeformt);
    // Put back before the checks, as the recorder lives only until the end of this test.
    installiereDienste(vorher);
    EXPECT_TRUE(recorder.meldungen.empty());
    // Either outcome is accepted: a result has to be right, and a failure has to come with a text.
    if (p.noError()) {
        // F'(2) = 2^12*e^2: F(2+h) - F(2-h) over 2h
        const long double h = 1e-5L;
        // The central difference is taken on the tree itself, without printing and parsing the
        // long result again. Its own error is about h^2/6 times the third derivative of F,
        // relative to F' below 1e-9 here and thus far under the tolerance of 1e-6.
        const long double quotient = (p.treeValue(2 + h) - p.treeValue(2 - h)) / (2 * h);
        const double soll = 4096 * std::exp(2.0);
        EXPECT_NEAR(static_cast<double>(quotient), soll, 1e-6 * soll);
    } else {
        EXPECT_FALSE(p.getErrorText().empty());
    }
}

// --- property: F' = f -------------------------------------------------------------

TEST(IntegrateProperty, TheDerivativeOfTheAntiderivativeIsTheIntegrand)
{
    // The fixed seed repeats the same terms on every run with the same standard library. The
    // distributions used for the terms may give other values in another library.
    std::mt19937 zufall(2024);
    // Counts successes over both orders, so that skipped failures cannot empty the test unnoticed.
    int integriertAnzahl = 0;
    for (int n = 0; n < 150; ++n) {
        const std::string term = zufallsIntegrand(zufall);
        for (bool erstPartiell : {true, false}) {
            SCOPED_TRACE(term + (erstPartiell ? " (partiell zuerst)" : ""));
            auto t = integriert(term, erstPartiell);
            // with substitution first, a partial integration nested inside
            // a product may fail (an error of the substitution stays set)
            if (erstPartiell) {
                // With partial integration first every generated shape has to be integrable; one
                // failure ends the test.
                ASSERT_TRUE(t->noError()) << t->getErrorText();
            }
            if (!t->noError())
                continue;
            ableitungPruefen(term, t->gettermstring(dezimal));
            ++integriertAnzahl;
        }
    }
    // At most 300 runs are possible, two for each of the 150 terms. The runs with partial
    // integration first contribute 150, so more than 50 of those with substitution first must
    // succeed as well.
    EXPECT_GT(integriertAnzahl, 200);
}

} // namespace

}  // namespace test_InttermclssTest
