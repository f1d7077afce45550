// Definite integrals of typed polynomials of high degree that the
// integrator cannot take apart by partial integration: the value comes
// from the exact polynomial multiplied out, rounded once, within a second;
// beyond that work a message says why there is none.

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "platform/services.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <random>
#include <tuple>
#include <string>
#include <vector>

namespace test_grossePolynomIntegraleTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using B = TBerechnungAnalysis;

// One click on "Berechne" of the definite integral, with the message boxes
// it opened.
struct Klick : AnalysisKlick {
    Klick(const std::string& t, const std::string& links, const std::string& rechts,
          B b = B::berechneBestimmtesIntegral)
        : AnalysisKlick(b, t, links, rechts, [](AnalysisAnzeige& a) {
              // the antiderivative of the term before
              a.texte["LabeledEditAufleitung"] = "1/2*x^2";
          })
    {
    }
};

// The number a result line ends with ("1,5*10^(-51)" as written).
long double gelesen(const std::string& zeile)
{
    std::string s = zeile.substr(zeile.rfind(": ") + 2);
    std::string mantisse = s.substr(0, s.find('*'));
    for (char& ch : mantisse)
        if (ch == ',')
            ch = '.';
    long double x = std::stold(mantisse);
    if (const auto p = s.find("10^"); p != std::string::npos) {
        std::string e = s.substr(p + 3);
        std::erase(e, '(');
        std::erase(e, ')');
        x *= std::pow(10.0L, std::stold(e));
    }
    return x;
}

TEST(GrossePolynomIntegrale, ValueOfThePolynomialMultipliedOutExactly)
{
    // references from the exact antiderivative with Python's fractions,
    // printed by mpmath at 30 digits
    const struct {
        const char* links;
        const char* rechts;
        long double wert;
        long double mittelwert;
    } faelle[] = {
        {"0", "1", 7.83702523179767301498233295448e-51L, 7.83702523179767301498233295448e-51L},
        {"-2", "1", 9.06203183559082621744095078827e+193L, 3.02067727853027540581365026276e+193L},
        {"-1,3", "0,7", 43116996.8431392374315229256548L, 21558498.4215696187157614628274L},
        {"-1/3", "2/7", 2.62028080155604022091940290185L, 4.23276129482129574148518930299L},
    };
    for (const auto& f : faelle) {
        Klick k("(x-0,7)^600*(x+1,3)^400", f.links, f.rechts);
        const std::string wo = std::string(f.links) + ";" + f.rechts;
        ASSERT_EQ(k.a.ergebnisse.size(), 2U) << wo;
        EXPECT_THAT(k.a.ergebnisse[0], HasSubstr("Wert des bestimmten Integrals: ")) << wo;
        // the line has 15 digits; the mean value is rounded once
        EXPECT_NEAR(static_cast<double>(gelesen(k.a.ergebnisse[0]) / f.wert), 1.0, 1e-14) << wo;
        EXPECT_NEAR(static_cast<double>(k.m.mittelwert / f.mittelwert), 1.0, 4e-19) << wo;
        // no advice to allow more steps of partial integration, which
        // cannot help with a factor of degree 400
        EXPECT_THAT(k.dienste.meldungen, IsEmpty()) << wo;
        EXPECT_THAT(k.a.meldungen, IsEmpty()) << wo;
        EXPECT_THAT(k.regeln(), Contains(HasSubstr("wegen ihrer Länge nicht angezeigt"))) << wo;
        EXPECT_EQ(k.a.texte["LabeledEditAufleitung"], "") << wo;
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit) << wo;
    }
}

TEST(GrossePolynomIntegrale, BeyondTheWorkAMessageSaysWhy)
{
    // 16 million bits multiplied out, and a bound that is no typed number
    for (const auto& [term, rechts] : {std::pair{"(x-0,7)^700*(x+1,3)^500", "1"},
                                       std::pair{"(x-0,7)^600*(x+1,3)^400", "sqrt(2)"}}) {
        Klick k(term, "0", rechts);
        EXPECT_THAT(k.a.ergebnisse, IsEmpty()) << term;
        ASSERT_EQ(k.a.meldungen.size() + k.dienste.meldungen.size(), 1U) << term;
        EXPECT_THAT(k.a.meldungen, ElementsAre(HasSubstr("Der Wert des bestimmten Integrals konnte nicht berechnet "
                                                         "werden")))
            << term;
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit) << term;
    }
    // a polynomial of low degree keeps the integrator's advice: more steps
    // take it apart
    Klick klein("(x-0,7)^6*(x+1,3)^4", "0", "1");
    EXPECT_THAT(klein.a.ergebnisse, IsEmpty());
    EXPECT_THAT(klein.dienste.meldungen, ElementsAre("Die Anzahl der partiellen Iterationsschritte muss erhöht werden"));
}

// Where the integrator fails with its own error (not only with its advice
// to allow more steps), a typed polynomial still gets its value from its
// exact coefficients, and beyond the work the one message says why not.
TEST(GrossePolynomIntegrale, TheIntegratorsOwnErrorFallsBackToTheExactValue)
{
    // references from the exact antiderivative with Python's fractions
    const struct {
        const char* links;
        const char* rechts;
        long double wert;
    } faelle[] = {
        {"0", "1", 1.15170479905189077913857352998e-6L},
        {"-1,3", "0,7", 0.176584158635131357106116371098L},
    };
    for (const auto& f : faelle) {
        Klick k("(x-0,7)^100*(x+1,3)^100", f.links, f.rechts);
        const std::string wo = std::string(f.links) + ";" + f.rechts;
        ASSERT_EQ(k.a.ergebnisse.size(), 2U) << wo;
        EXPECT_NEAR(static_cast<double>(gelesen(k.a.ergebnisse[0]) / f.wert), 1.0, 1e-14) << wo;
        EXPECT_THAT(k.a.meldungen, IsEmpty()) << wo;
        EXPECT_THAT(k.dienste.meldungen, IsEmpty()) << wo;
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit) << wo;
    }
    // the area too
    Klick flaeche("(x-0,7)^100*(x+1,3)^100", "0", "1", B::berechneFlaecheImIntervall);
    EXPECT_THAT(flaeche.a.ergebnisse, Contains(HasSubstr("Gesamtflächeninhalt: 1,15170479905189*10^(-6)")));
    EXPECT_THAT(flaeche.a.meldungen, IsEmpty());
    EXPECT_THAT(flaeche.dienste.meldungen, IsEmpty());
    Klick gross("(x-0,7)^1000*(x+1,3)^1000", "0", "1");
    EXPECT_THAT(gross.a.ergebnisse, IsEmpty());
    EXPECT_THAT(gross.dienste.meldungen, IsEmpty());
    EXPECT_THAT(gross.a.meldungen,
                ElementsAre(HasSubstr("Der Wert des bestimmten Integrals konnte nicht berechnet werden")));
    EXPECT_LE(gross.sekunden, 1.0 * RechenUhr::langsamkeit);
}

// A quotient whose denominator multiplies out to degree 2000 and more has
// no antiderivative the integrator can find: the click says so within a
// second, although every degree test and every pass reads the product of
// the two long powers again.
TEST(GrossePolynomIntegrale, AntiderivativeOfALongDenominatorAnswersWithinASecond)
{
    for (const char* term : {"1/((x-2)*((x-0,7)^1000*(x+0,3)^1000-x))", "1/((x-2)*((x-0,7)^2000*(x+0,3)^2000-x))",
                             "1/((x-2)*((x-0,7)^700*(x+0,3)^700-x))", "1/((x-2)*((x-7)^1000*(x+3)^1000-x))"}) {
        Klick k(term, "0", "1", B::berechneStammfunktion);
        EXPECT_EQ(k.a.meldungen.size() + k.dienste.meldungen.size(), 1U) << term;
        EXPECT_EQ(k.a.texte["LabeledEditAufleitung"], "") << term;
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit) << term;
    }
}

// The same quotient with shorter powers, whose product the exact
// arithmetic multiplies out (the two powers of degree 500 as one product of
// packed numbers, in a third of the time of the products of every pair of
// coefficients): after v = 1/(x-2) the inner term is a sum of
// powers of v with negative exponents, which is no inverse the solver finds
// either. Each click ends within a second (or within the processor-time
// limit where it is too close to be timed), and so do the zeros, the area
// with the axis and the discussion of these terms (a product of powers of
// sums whose degree is beyond what the solver multiplies out in time is
// refused by the degree's message, as one long power is; the product of
// degree 100 is discussed in full); a click that
// runs away is stopped by the processor-time limit of a child process
// rather than holding up the run.
TEST(GrossePolynomIntegrale, ShorterLongDenominatorsAnswerWithinASecond)
{
    const std::vector<std::string> terme = {
        "1/((x-2)*((x-0,7)^50*(x+0,3)^50-x))",  "1/((x-2)*((x-0,7)^100*(x+0,3)^100-x))",
        "1/((x-2)*((x-0,7)^200*(x+0,3)^200-x))", "1/((x-2)*((x-0,7)^300*(x+0,3)^300-x))",
        "1/((x-2)*((x-7)^100*(x+3)^100-x))",     "1/((x+5)*((x-0,2)^50*(x+1,5)^60+3*x))",
        "1/((x-2)*((x-0,7)^500*(x+0,3)^500-x))"};
    for (const std::string& term : terme) {
        std::vector<B> aufgaben = {B::berechneStammfunktion, B::berechneNullstellen,
                                   B::berechneFlaecheZwischenGraphUndAchse, B::berechneUntersuchung};
        const bool grad1000 = term.find("^500") != std::string::npos;
        // (the extrema of the longest one: its exact gaps and the zeros of
        // the typed inner term run to their work bounds, half a second,
        // too close to the second on a loaded machine to be timed)
        if (grad1000)
            aufgaben.push_back(B::berechneExtremwerte);
        // (degree 600 takes some tenths of a second for the antiderivative,
        // too close to the second on a loaded machine to be timed)
        const bool langeZeit = term.find("^300") != std::string::npos;
        for (const B aufgabe : aufgaben) {
            // (the discussion of the product of degree 100 takes half a
            // second with most draws of the passes, and more with some
            // that repeat the right association of its long sums; at
            // degree 1000 the antiderivative and the area multiply the
            // long product out in every degree test, 0,35 to 0,4 s of
            // processor time on a quiet machine, which a machine that
            // runs the suite on all its cores stretches past the second;
            // so do the antiderivative and the area of the products of
            // degree 100 and 110, which the simplifier multiplies out in
            // full, 0,3 to 0,35 s)
            const bool grad100 = term.find("^50*") != std::string::npos;
            const bool integral =
                aufgabe == B::berechneStammfunktion || aufgabe == B::berechneFlaecheZwischenGraphUndAchse;
            const bool zeitMessen = !langeZeit && aufgabe != B::berechneExtremwerte &&
                                    (aufgabe != B::berechneUntersuchung ||
                                     term.find("^50*(x+0,3)^50") == std::string::npos) &&
                                    (!grad1000 || aufgabe == B::berechneNullstellen ||
                                     aufgabe == B::berechneUntersuchung) &&
                                    !(grad100 && integral);
            SCOPED_TRACE(term + " task " + std::to_string(static_cast<int>(aufgabe)));
            const auto begrenzt = [&] {
                const rlim_t s = 20 * RechenUhr::langsamkeit;
                const rlimit grenze{s, s};
                setrlimit(RLIMIT_CPU, &grenze);
                const Klick k(term, "0", "1", aufgabe);
                std::exit(0);
            };
            ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
            Klick k(term, "0", "1", aufgabe);
            if (zeitMessen) {
                EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit);
            }
            if (aufgabe == B::berechneStammfunktion) {
                EXPECT_EQ(k.a.meldungen.size() + k.dienste.meldungen.size(), 1U);
                EXPECT_EQ(k.a.texte["LabeledEditAufleitung"], "");
            }
        }
    }
}

// The numeric sketch of the same quotients: the zeros of the derivative's
// denominator, the factorisation for removable gaps and the asymptote
// multiply out the long product; each is bounded, so that every click ends
// within a second (or within the processor-time limit of a child process
// where it is too close to be timed), and Newton's method still finds the
// gap near 0,21^k.
TEST(GrossePolynomIntegrale, NumericSketchOfLongDenominatorsAnswersWithinASecond)
{
    const struct {
        int k;
        const char* luecke;  // mpmath, 60 digits, to 15
    } faelle[] = {{30, "4,64065028911716*10^(-21)"},
                  {50, "1,29111443505072*10^(-34)"},
                  {100, "1,66697648439634*10^(-68)"},
                  {500, "1,28720395937056*10^(-339)"},
                  {1000, "1,65689403301924*10^(-678)"}};
    for (const auto& fall : faelle) {
        const std::string k = std::to_string(fall.k);
        const std::string term = "1/((x-2)*((x-0,7)^" + k + "*(x+0,3)^" + k + "-x))";
        for (const B aufgabe :
             {B::berechneUntersuchungNumerisch, B::berechneExtremwerteNumerisch, B::berechneWendetangentenNumerisch}) {
            SCOPED_TRACE(term + " task " + std::to_string(static_cast<int>(aufgabe)));
            const auto begrenzt = [&] {
                const rlim_t s = 20 * RechenUhr::langsamkeit;
                const rlimit grenze{s, s};
                setrlimit(RLIMIT_CPU, &grenze);
                const Klick kl(term, "0", "1", aufgabe);
                std::exit(0);
            };
            ASSERT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
            Klick kl(term, "0", "1", aufgabe);
            // (the whole sketch at degree 1000 takes close to a second, most
            // of it in the exact roots of the typed polynomials, and the
            // extrema at degree 200 and 1000 some tenths: too close to be
            // timed on a machine that runs the suite on all its cores)
            const bool zuNah = (fall.k == 500 && aufgabe != B::berechneWendetangentenNumerisch) ||
                               (fall.k == 100 && aufgabe == B::berechneExtremwerteNumerisch);
            if (!zuNah) {
                EXPECT_LE(kl.sekunden, 1.0 * RechenUhr::langsamkeit);
            }
            if (aufgabe == B::berechneUntersuchungNumerisch) {
                EXPECT_THAT(kl.zeilen(), Contains(HasSubstr(std::string("Definitionslücke/n liegt/liegen bei: ") +
                                                            fall.luecke)));
                // 1 has no zero, and the change of sign across the gap is
                // none; the degrees of the typed quotient make the x-axis
                // its asymptote without multiplying out
                EXPECT_THAT(kl.zeilen(), Not(Contains(HasSubstr("Schnittpunkt mit der x-Achse"))));
                EXPECT_THAT(kl.zeilen(), Contains("Die x-Achse ist Asymptote"));
            }
        }
    }
}

// Long factors are multiplied as packed numbers: the same coefficients as
// term by term, with signs, zeros, fractions and long numbers.
TEST(GrossePolynomIntegrale, LongFactorsMultiplyOutExactly)
{
    std::mt19937 zufall(7);
    auto polynom = [&](std::size_t n, int bits) {
        TPolynomQ p(n);
        for (std::size_t i = 0; i < n; ++i) {
            mpz_class z = 0;
            for (int b = 0; b < bits; b += 30)
                z = z * (1L << 30) + static_cast<long>(zufall() % (1U << 30));
            const unsigned art = zufall() % 4;
            p[i] = mpq_class(art == 0 ? mpz_class(0) : art == 1 ? mpz_class(-z) : z,
                             mpz_class(static_cast<long>(1 + zufall() % 7)));
            p[i].canonicalize();
        }
        p.back() = mpq_class(-3, 2);
        return p;
    };
    for (const auto& [n, m, bits, a] : {std::tuple{16, 16, 1, 1}, std::tuple{40, 17, 60, 1}, std::tuple{25, 33, 300, 3},
                                        std::tuple{20, 3, 30, 6}}) {
        const TPolynomQ f = polynom(static_cast<std::size_t>(n), bits);
        const TPolynomQ g = polynom(static_cast<std::size_t>(m), bits);
        TPolynomProdukt p;
        p.faktor = mpq_class(5, 3);
        p.faktoren = {{f, 1}, {g, a}};
        TPolynomQ soll = polynomQ::produkt(f, mpq_class(5, 3));
        for (int i = 0; i < a; ++i)
            soll = polynomQ::produkt(soll, g);
        EXPECT_EQ(ausmultipliziert(p), soll) << n << " " << m << " " << bits << " " << a;
    }
}

// The areas: split at the zeros -1,3 and 0,7, each part from the exact
// antiderivative.
TEST(GrossePolynomIntegrale, AreasSplitAtTheZeros)
{
    const struct {
        const char* links;
        const char* rechts;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"0", "1",
         {"1. Teilfläche im Intervall [0;0,7] mit dem Inhalt 7,83702523179767*10^(-51)",
          "2. Teilfläche im Intervall [0,7;1] mit dem Inhalt 4,22693729557511*10^(-173)",
          "Gesamtflächeninhalt: 7,83702523179767*10^(-51)"}},
        {"-2", "1",
         {"1. Teilfläche im Intervall [-2;-1,3] mit dem Inhalt 9,06203183559083*10^193",
          "2. Teilfläche im Intervall [-1,3;0,7] mit dem Inhalt 43116996,8431392",
          "Gesamtflächeninhalt: 9,06203183559083*10^193"}},
        {"-1,3", "0,7", {"Fläche im Intervall [-1,3;0,7] mit dem Inhalt 43116996,8431392"}},
    };
    for (const auto& f : faelle) {
        Klick k("(x-0,7)^600*(x+1,3)^400", f.links, f.rechts, B::berechneFlaecheImIntervall);
        const std::string wo = std::string(f.links) + ";" + f.rechts;
        for (const std::string& z : f.zeilen)
            EXPECT_THAT(k.a.ergebnisse, Contains(z)) << wo;
        EXPECT_THAT(k.dienste.meldungen, IsEmpty()) << wo;
        EXPECT_THAT(k.a.meldungen, IsEmpty()) << wo;
        EXPECT_EQ(k.a.texte["LabeledEditAufleitung"], "") << wo;
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit) << wo;
    }
    // between the zeros, with the x axis
    Klick achse("(x-0,7)^600*(x+1,3)^400", "0", "1", B::berechneFlaecheZwischenGraphUndAchse);
    EXPECT_THAT(achse.a.ergebnisse, Contains("Fläche im Intervall [-1,3;0,7] mit dem Inhalt 43116996,8431392"));
    EXPECT_THAT(achse.dienste.meldungen, IsEmpty());
    EXPECT_LE(achse.sekunden, 1.0 * RechenUhr::langsamkeit);
    for (const B b : {B::berechneFlaecheImIntervall, B::berechneFlaecheZwischenGraphUndAchse}) {
        Klick gross("(x-0,7)^700*(x+1,3)^500", "0", "1", b);
        EXPECT_THAT(gross.a.meldungen, ElementsAre(HasSubstr("Der Flächeninhalt konnte nicht berechnet werden")));
        EXPECT_THAT(gross.dienste.meldungen, IsEmpty());
    }
}

// The integrator tried inner terms such as (x-2)*(x^5000-3x^2+0,1) for a
// substitution and had the solver multiply out (2+v)^5000 to find x from
// them, 0,7 s and more before it gave up; it now sees from their degree that
// the solver has no inverse for them (0,3 s in all now). The click ended
// without a word; it says that there is no antiderivative.
TEST(GrossePolynomIntegrale, NoInverseIsSoughtBeyondTheSolversDegree)
{
    Klick k("x/((x-2)*(x^5000-3x^2+0,1))", "0", "1", B::berechneFlaecheZwischenGraphUndAchse);
    EXPECT_THAT(k.a.ergebnisse, IsEmpty());
    EXPECT_THAT(k.a.meldungen, ElementsAre("Es konnte keine Stammfunktion bestimmt werden"));
    EXPECT_THAT(k.dienste.meldungen, IsEmpty());
    EXPECT_LE(k.sekunden, 0.5 * RechenUhr::langsamkeit);
}

} // namespace test_grossePolynomIntegraleTest
