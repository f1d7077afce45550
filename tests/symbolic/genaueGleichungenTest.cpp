// Equations whose typed coefficients hold more digits than the 80-bit
// values: the number of solutions, the discriminant and the solutions come
// from the typed digits, at every scale. References: python fractions
// (exact roots) and mpmath at 60 digits (square roots).

#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include "core/Utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_genaueGleichungenTest {

namespace {

using ::testing::Contains;

struct Fall {
    const char* gleichung;
    // the solutions as the result shows them, ascending
    std::vector<std::string> texte;
    // their values (mpmath, 25 digits)
    std::vector<const char*> werte;
    // a worked step that must appear ("" for none)
    const char* zeile;
};

long double wert(const char* text)
{
    return std::strtold(text, nullptr);
}

void pruefen(const Fall& f, TZahlDarstellung darstellung)
{
    SCOPED_TRACE(f.gleichung);
    auto t = gebaut(f.gleichung);
    t->solve(false, darstellung);
    ASSERT_TRUE(t->noError() || f.texte.empty()) << t->getErrorText();
    std::string weg;
    for (const std::string& z : zeilen(t->solveRegelliste))
        weg += "\n  " + z;
    EXPECT_EQ(t->getrennteLoesungsTexte(darstellung), f.texte) << weg;
    const std::vector<long double> w = werte(t->loesungsListe);
    ASSERT_EQ(w.size(), f.werte.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        const long double r = wert(f.werte[i]);
        // a few units in the last place of 80 bits
        EXPECT_LE(std::fabs(w[i] - r), 4e-19L * std::fabs(r)) << f.werte[i];
    }
    if (*f.zeile != '\0') {
        EXPECT_THAT(zeilen(t->solveRegelliste), Contains(f.zeile));
    }
}

} // namespace

// x^2+p*x+q with the roots s and s*1,00000000000000000002: the 80-bit
// values of p and q make the discriminant 0 (one solution s); it is
// s^2*10^(-40).
TEST(GenaueGleichungen, CloseRootsAreTwoAtEveryScale)
{
    const std::vector<Fall> faelle = {
        {"x^2-0,00000000200000000000000000002*x+0,00000000000000000100000000000000000002=0",
         {"10^(-9)", "0,00000000100000000000000000002"},
         {"1e-9", "1e-9"},
         "Die Diskriminante hat den Wert 10^(-58), also gibt es 2 Lösungen,"},
        {"x^2-2,00000000000000000002*x+1,00000000000000000002=0",
         {"1", "1,00000000000000000002"},
         {"1", "1"},
         "Die Diskriminante hat den Wert 10^(-40), also gibt es 2 Lösungen,"},
        {"x^2-2000000000000,00000002*x+1000000000000000000020000=0",
         {"1000000000000", "1000000000000,00000002"},
         {"1e12", "1e12"},
         "Die Diskriminante hat den Wert 10^(-16), also gibt es 2 Lösungen,"},
        // the p,q line shows the coefficients decided on
        {"x^2-4,00000000000000000002*x+4,00000000000000000004=0",
         {"2", "2,00000000000000000002"},
         {"2", "2"},
         "Anwenden der p,q-Formel mit p=-4,00000000000000000002 und q=4,00000000000000000004"},
    };
    for (const Fall& f : faelle)
        pruefen(f, TZahlDarstellung::alsDezimalZahl);
}

// A discriminant of the 80-bit values 0 that is negative (no solution) or
// positive with irrational roots s*(1 -+ sqrt(2)*10^(-11)).
TEST(GenaueGleichungen, DiscriminantSignComesFromTheTypedDigits)
{
    const std::vector<Fall> faelle = {
        {"x^2-0,000000002*x+0,0000000000000000010000000000000000000001=0", {}, {},
         "hat die quadratische Gleichung keine Lösung"},
        {"x^2-2*x+1,0000000000000000000001=0", {}, {}, "Da die Diskriminante (-10^(-22)) negativ ist,"},
        {"x^2-2000000000000*x+1000000000000000000000100=0", {}, {},
         "hat die quadratische Gleichung keine Lösung"},
        {"x^2-0,000000002*x+0,0000000000000000009999999999999999999998=0",
         {"9,99999999985858*10^(-10)", "1,00000000001414*10^(-9)"},
         {"9.99999999985857864376269e-10", "1.000000000014142135623731e-9"},
         ""},
        {"x^2-2*x+0,9999999999999999999998=0",
         {"0,999999999985858", "1,00000000001414"},
         {"0.999999999985857864376269", "1.000000000014142135623731"},
         "Die Diskriminante hat den Wert 2*10^(-22), also gibt es 2 Lösungen,"},
        {"x^2-2000000000000*x+999999999999999999999800=0",
         {"999999999985,858", "1000000000014,14"},
         {"999999999985.857864376269", "1000000000014.142135623731"},
         ""},
    };
    for (const Fall& f : faelle)
        pruefen(f, TZahlDarstellung::alsDezimalZahl);
}

// Linear equations and the forms reduced to them or to the quadratic one:
// a product with a linear factor, a biquadratic equation, a power equation.
TEST(GenaueGleichungen, ReducedFormsKeepTheTypedDigits)
{
    const std::vector<Fall> faelle = {
        {"4*x-0,00000000400000000000000000000004=0", {"0,00000000100000000000000000000001"},
         {"1e-9"}, "Die Lösung der linearen Gleichung ist 0,00000000100000000000000000000001"},
        {"4*x=4,00000000000000000000004", {"1,00000000000000000000001"}, {"1"}, ""},
        {"4*x-4000000000000,00000000004=0", {"1000000000000,00000000001"}, {"1e12"}, ""},
        // 3/1,00000000000000000002 is no decimal: rounded once
        {"1,00000000000000000002*x=3", {"3"}, {"2.99999999999999999994"}, ""},
        {"x^2=0,00000000100000000000000000002*x", {"0", "0,00000000100000000000000000002"},
         {"0", "1e-9"}, ""},
        {"x*(x-1,00000000000000000002)=0", {"0", "1,00000000000000000002"}, {"0", "1"}, ""},
        {"2*x^2-2000000000000,00000004*x=0", {"0", "1000000000000,00000002"}, {"0", "1e12"}, ""},
        {"x^4-2,0000000000000000000400000000000000000004*x^2+1,0000000000000000000400000000000000000004=0",
         {"-1,00000000000000000002", "-1", "1", "1,00000000000000000002"},
         {"-1", "-1", "1", "1"},
         "z^2-2,0000000000000000000400000000000000000004z+1,0000000000000000000400000000000000000004=0"},
        {"x^4-2000000000000000000040000,0000000000000004*x^2+"
         "1000000000000000000040000000000000000000400000000=0",
         {"-1000000000000,00000002", "-1000000000000", "1000000000000", "1000000000000,00000002"},
         {"-1e12", "-1e12", "1e12", "1e12"},
         ""},
        {"x^2=0,0000000000000000010000000000000000000400000000000000000004",
         {"-0,00000000100000000000000000002", "0,00000000100000000000000000002"},
         {"-1e-9", "1e-9"},
         "Ziehen der 2. Wurzel aus 0,0000000000000000010000000000000000000400000000000000000004"},
    };
    for (const Fall& f : faelle)
        pruefen(f, TZahlDarstellung::alsDezimalZahl);
}

// The fraction form writes a long decimal with its digits (it has no
// fraction of short numbers), a short one as before.
TEST(GenaueGleichungen, FractionFormKeepsLongDecimals)
{
    pruefen({"x^2-2,00000000000000000002*x+1,00000000000000000002=0",
             {"1", "1,00000000000000000002"},
             {"1", "1"},
             "nämlich: 1,00000000000000000002 und 1"},
            TZahlDarstellung::alsBruch);
    pruefen({"4*x-3=0", {"3/4"}, {"0.75"}, "Die Lösung der linearen Gleichung ist 3/4"},
            TZahlDarstellung::alsBruch);
}

// A quadratic in an inner term: the equation in z takes the typed digits,
// and the back-substitution starts from the exact z. e^x = 1 + d gives
// x = ln(1 + d), which the 80-bit z (1) makes 0; sin(x) = 1,00000000000000000002
// has no solution, though its 80-bit value is 1.
TEST(GenaueGleichungen, InnerTermsAreSubstitutedWithTheirExactRoots)
{
    const std::vector<Fall> faelle = {
        {"e^(2x)-2,00000000000000000002*e^x+1,00000000000000000002=0",
         {"0", "2*10^(-20)"},
         {"0", "1.99999999999999999998e-20"},
         "z^2-2,00000000000000000002z+1,00000000000000000002=0"},
        {"e^(2x)-2,00000000000000000000000000002*e^x+1,00000000000000000000000000002=0",
         {"0", "2*10^(-29)"},
         {"0", "1.99999999999999999999999999998e-29"},
         "x=2*10^(-29)"},
        {"sin(x)^2-2,00000000000000000002*sin(x)+1,00000000000000000002=0",
         {"-4,71238898038469", "1,5707963267949"},
         {"-4.71238898038468985769396507492", "1.57079632679489661923132169164"},
         "Da sin(x) nur Werte von -1 bis 1 annimmt, gibt es keine Lösung"},
    };
    for (const Fall& f : faelle)
        pruefen(f, TZahlDarstellung::alsDezimalZahl);
}

// e^x = z at the scales 10^(-9), 1 and 10^12 of z. The roots z of the
// quadratic s and s*(1 + 2*10^(-20)) give two solutions ln(s) and
// ln(s) + 2*10^(-20) (or e and e^(1 + 2*10^(-20)) from ln(x) = z) that share
// their 80-bit value: both are listed, each written with as many digits as
// tell them apart. References: mpmath, 30 digits.
TEST(GenaueGleichungen, InnerSolutionsSharingTheirValueAreTwo)
{
    const std::vector<Fall> faelle = {
        {"ln(x)^2-2,00000000000000000002*ln(x)+1,00000000000000000002=0",
         {"2,71828182845904523536", "2,71828182845904523541"},
         {"2.71828182845904523536028747135", "2.71828182845904523541465310792"},
         "Die Lösungen von ln(x)=1 und ln(x)=1,00000000000000000002 unterscheiden sich erst in hinteren "
         "Stellen: x=2,71828182845904523536 und x=2,71828182845904523541"},
        {"e^(2x)-0,00000000200000000000000000002*e^x+0,00000000000000000100000000000000000002=0",
         {"-20,7232658369464111562", "-20,7232658369464111561"},
         {"-20.7232658369464111561619230922", "-20.7232658369464111561419230922"},
         ""},
        {"e^(2x)-2000000000000,00000002*e^x+1000000000000000000020000=0",
         {"27,63102111592854820822", "27,63102111592854820824"},
         {"27.6310211159285482082158974562", "27.6310211159285482082358974562"},
         ""},
        // z = 10^(-3)*(1 + 10^(-18)) and 10^12: values apart
        {"e^(2x)-1000000000000,001000000000000000001*e^x+1000000000,000000001=0",
         {"-6,90775527898214", "27,6310211159285"},
         {"-6.90775527898213705105397436405", "27.6310211159285482082158974562"},
         ""},
        {"e^(2x)-1000000000001*e^x+1000000000000=0", {"0", "27,6310211159285"},
         {"0", "27.6310211159285482082158974562"}, ""},
        {"e^(2x)-2*10^(-9)*e^x+10^(-18)=0", {"-20,7232658369464"}, {"-20.7232658369464111561619230922"}, ""},
    };
    for (const Fall& f : faelle)
        pruefen(f, TZahlDarstellung::alsDezimalZahl);
}

// (x - s)^2 = s^2*(1 + 2*10^(-20)): the 80-bit right side is s^2, whose
// root leaves the solution s*(1 - sqrt(1 + 2*10^(-20))) = -s*10^(-20) at 0.
TEST(GenaueGleichungen, PowerOfATermTakesItsRootFromTheTypedDigits)
{
    const std::vector<Fall> faelle = {
        {"(x-0,000000001)^2=0,00000000000000000100000000000000000002",
         {"-10^(-29)", "2*10^(-9)"},
         {"-9.99999999999999999995e-30", "0.00000000200000000000000000001"},
         "Ziehen der 2. Wurzel aus 0,00000000000000000100000000000000000002"},
        {"(x-1)^2=1,00000000000000000002",
         {"-10^(-20)", "2"},
         {"-9.99999999999999999995e-21", "2.00000000000000000001"},
         "Ziehen der 2. Wurzel aus 1,00000000000000000002"},
        {"(x-1000000000000)^2=1000000000000000000020000",
         {"-10^(-8)", "2000000000000"},
         {"-0.00000000999999999999999999995", "2000000000000.00000001"},
         ""},
    };
    for (const Fall& f : faelle)
        pruefen(f, TZahlDarstellung::alsDezimalZahl);
}

// x^3 - 3*s^2*(1 + 10^(-20))*x + 2*s^3: the 80-bit coefficients make the
// double root s of (x - s)^2*(x + 2s); exactly it is two roots
// s*(1 -+ 10^(-10)) (mpmath, 30 digits), at every scale s.
TEST(GenaueGleichungen, CardanoDecidesTheNumberOfRootsOnTheTypedDigits)
{
    const struct {
        const char* term;
        std::vector<const char*> werte;
    } faelle[] = {
        {"x^3-0,00000000000000000300000000000000000003*x+0,000000000000000000000000002",
         {"-0.00000000200000000000000000000666666667", "9.99999999900000000003333333333e-10",
          "0.00000000100000000010000000000333333333"}},
        {"x^3-3,00000000000000000003*x+2",
         {"-2.00000000000000000000666666667", "0.999999999900000000003333333333",
          "1.00000000010000000000333333333"}},
        {"x^3-3000000000000000000030000*x+2000000000000000000000000000000000000",
         {"-2000000000000.00000000666666667", "999999999900.000000003333333333",
          "1000000000100.00000000333333333"}},
        // typed digits that make r = 0 exactly: the double root 1,00000000000000000001
        // (x - 1,00000000000000000001)^2*(x + 2,00000000000000000002) multiplied out
        {"x^3-3,0000000000000000000600000000000000000003*x+2,000000000000000000060000000000000000000600000000000000000002",
         {"-2.00000000000000000002", "1.00000000000000000001", "1.00000000000000000001"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = gebaut(f.term);
        int grad = 0;
        TListe* liste = nullptr;
        t->kubischLoesen(t->root, grad, liste);
        const std::unique_ptr<TListe> besitz(liste);
        ASSERT_EQ(grad, 3);
        ASSERT_NE(liste, nullptr);
        std::vector<long double> w = werte(*liste);
        std::sort(w.begin(), w.end());
        ASSERT_EQ(w.size(), f.werte.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            const long double r = wert(f.werte[i]);
            EXPECT_LE(std::fabs(w[i] - r), 4e-19L * std::fabs(r)) << f.werte[i];
        }
    }
}

// Polynomials of degree 3 to 5 that the trial search takes: whether a grid
// point is a root, the division by its factor and the rest are decided on
// the typed digits. x^3-3,00000000000000000003*x+2 has the 80-bit value 0
// at -2 and 1, which are no roots; its roots s*(-2 - 6,7*10^(-21)) and
// s*(1 -+ 10^(-10)) (mpmath, 25 digits) come from the exact cubic, at every
// scale s. A root of the same 80-bit value as another stays one of its own.
TEST(GenaueGleichungen, TrialSearchDecidesOnTheTypedDigits)
{
    const char* cardano = "daher wird die kubische Gleichung x^3-3,00000000000000000003*x+2=0 mit den "
                          "Formeln von Cardano gelöst";
    const std::vector<Fall> faelle = {
        {"x^3-3,00000000000000000003*x+2=0",
         {"-2", "0,9999999999", "1,0000000001"},
         {"-2.000000000000000000006667", "0.9999999999000000000033333", "1.000000000100000000003333"},
         "Durch Probieren wurde keine Nullstelle gefunden - "},
        {"x^3-0,00000000000000000300000000000000000003*x+0,000000000000000000000000002=0",
         {"-2*10^(-9)", "9,999999999*10^(-10)", "1,0000000001*10^(-9)"},
         {"-2.000000000000000000006667e-9", "9.999999999000000000033333e-10", "1.000000000100000000003333e-9"},
         ""},
        {"x^3-3000000000000000000030000*x+2000000000000000000000000000000000000=0",
         {"-2000000000000", "999999999900", "1000000000100"},
         {"-2000000000000.000000006667", "999999999900.0000000033333", "1000000000100.000000003333"},
         ""},
        // (x-2)*(x^3-3,00000000000000000003*x+2): 2 by trial, the cubic rest by Cardano
        {"x^4-2*x^3-3,00000000000000000003*x^2+8,00000000000000000006*x-4=0",
         {"-2", "0,9999999999", "1,0000000001", "2"},
         {"-2.000000000000000000006667", "0.9999999999000000000033333", "1.000000000100000000003333", "2"},
         cardano},
        // (x+1) times that
        {"x^5-x^4-5,00000000000000000003*x^3+5,00000000000000000003*x^2+4,00000000000000000006*x-4=0",
         {"-2", "-1", "0,9999999999", "1,0000000001", "2"},
         {"-2.000000000000000000006667", "-1", "0.9999999999000000000033333", "1.000000000100000000003333", "2"},
         cardano},
        // a grid root beside a root of the same 80-bit value, with multiplicities
        {"(x-1,00000000000000000002)^3*(x-1)=0", {"1", "1,00000000000000000002"}, {"1", "1"}, ""},
        {"(x-1,00000000000000000002)*(x-1)=0", {"1", "1,00000000000000000002"}, {"1", "1"}, ""},
        // (x-1)^3*(x-1,00000000000000000008) multiplied out: 1 twice by trial, then the quadratic rest
        {"x^4-4,00000000000000000008*x^3+6,00000000000000000024*x^2-4,00000000000000000024*x+"
         "1,00000000000000000008=0",
         {"1", "1,00000000000000000008"},
         {"1", "1"},
         "Es liegen mehrfache Nullstellen/Lösungen vor"},
        {"(x-1000000000000,00000002)*(x-1000000000000)=0",
         {"1000000000000", "1000000000000,00000002"},
         {"1e12", "1e12"},
         ""},
        {"(x-0,00000000100000000000000000002)^2*(x-0,5)*(x+0,5)=0",
         {"-0,5", "0,00000000100000000000000000002", "0,5"},
         {"-0.5", "1e-9", "0.5"},
         ""},
    };
    for (const Fall& f : faelle)
        pruefen(f, TZahlDarstellung::alsDezimalZahl);
}

} // namespace test_genaueGleichungenTest

