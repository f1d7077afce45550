// Equations with a parameter: the entry and its factors, the equation left
// when the solution variable drops out, and the linear, power and quadratic
// forms, each solution checked by value at sample parameter values.

#include "tests/rechenUhr.h"
#include "solvetermclssTestHilfe.h"

#include "symbolic/Inttermclss.h"

#include "platform/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>

namespace test_solvetermclss_parameterTest {

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr auto bruch = TZahlDarstellung::alsBruch;

std::unique_ptr<TSolveTermTree> geloest(const std::string& gleichung, char x = 'x', char p = 'a',
                                        const TOption& option = {})
{
    auto t = gebaut(gleichung, option);
    t->loesungsVariable = x;
    t->parameter = p;
    t->solve(true, bruch);
    return t;
}

// Replaces the single letter v (not part of a name) by "(" + wert + ")".
std::string einsetzen(const std::string& s, char v, const std::string& wert)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool davor = i > 0 && std::isalpha(static_cast<unsigned char>(s[i - 1]));
        const bool danach = i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1]));
        if (s[i] == v && !davor && !danach)
            r += "(" + wert + ")";
        else
            r += s[i];
    }
    return r;
}

long double wertVon(const std::string& term)
{
    TSimpTermTree t(term, TOption{});
    t.build();
    EXPECT_TRUE(t.noError()) << term;
    return t.treeValue();
}

// Every solution text, with the parameter set to each sample value, makes
// both sides of the equation equal.
void loesungenPruefen(const std::string& gleichung, const std::vector<std::string>& loesungen,
                      const std::vector<std::string>& parameterWerte)
{
    const auto gl = gleichung.find('=');
    const std::string differenz =
        "(" + gleichung.substr(0, gl) + ")-(" + gleichung.substr(gl + 1) + ")";
    for (const std::string& s : loesungen)
        for (const std::string& a : parameterWerte) {
            const std::string x = einsetzen(s, 'a', a);
            const long double d = wertVon(einsetzen(einsetzen(differenz, 'x', x), 'a', a));
            EXPECT_NEAR(static_cast<double>(d), 0.0, 1e-9) << gleichung << " x=" << s << " a=" << a;
        }
}

// Wall time of f in seconds.
template <class F>
double dauer(F&& f)
{
    const auto start = RechenUhr::now();
    f();
    return std::chrono::duration<double>(RechenUhr::now() - start).count();
}

// A time limit for one solve or integration that takes a fraction of a
// second (the limit of the random-input run), stretched by the slowness of
// a sanitizer build as every processor-time limit is.
constexpr double schnell = 2.0 * RechenUhr::langsamkeit;

struct Fall {
    const char* gleichung;
    size_t anzahl;          // solution texts
    const char* schluessel; // a step line the form writes
    std::vector<std::string> parameterWerte;
};

} // namespace

TEST(ParameterGleichung, FormsGiveSolutionTermsThatSolveTheEquation)
{
    const std::vector<Fall> faelle = {
        {"a*x+3=0", 1, "Evtl. Umformung und Lösen der linearen Gleichung:", {"2", "-0,5"}},
        {"x-a=0", 1, "Die Lösung der Gleichung ist:", {"2", "-7"}},
        {"2*x+1=a", 1, "Die Lösung der Gleichung ist:", {"3", "0,25"}},
        // a free divisor: x/a is x times 1/a
        {"x/a=1", 1, "Division von 1 durch 1/a", {"2", "-0,5"}},
        {"1-x/a=0", 1, "Die Lösung der Gleichung ist:", {"3", "-4"}},
        {"2*x/a=1", 1, "Division von 1 durch 2/a", {"3", "0,5"}},
        {"x/(a+1)=3", 1, "Division von 3 durch 1/(a+1)", {"1", "-3"}},
        {"x^2-4*a=0", 2, "Ziehen der Quadratwurzel aus beiden Seiten", {"1", "2,5"}},
        {"(x+1)^2=a", 2, "Ziehen der Quadratwurzel aus beiden Seiten", {"4", "9"}},
        {"x^3=a", 1, "Potenzieren beider Seiten mit dem Kehrwert von 3, also mit 1/3:", {"8", "2"}},
        {"(x+1)^4-a=0", 2, "Potenzieren beider Seiten mit dem Kehrwert von 4, also mit 1/4:",
         {"16", "3"}},
        {"x^2+a*x+1=0", 2, "Anwenden der p-q-Lösungsformel für quadratische Gleichungen", {"3", "-5"}},
        {"x^2-2*a*x+a^2-1=0", 2, "Anwenden der p-q-Lösungsformel für quadratische Gleichungen",
         {"0", "3"}},
        // biquadratic: z = x^2, each z-solution gives a root and its negative
        {"x^4-5*a*x^2+4*a^2=0", 4, "Substitution von x^2 durch z", {"1", "2,5"}},
        {"x^6-9*a*x^3+8*a^2=0", 2, "Lösungen der biquadratischen Gleichung:", {"1", "2"}},
        // the odd root of the negative z = -8 keeps its sign outside
        {"x^6+7*x^3-8=0", 2, "Potenzieren von 8 mit dem Kehrwert von 3 und Multiplikation mit -1",
         {"0"}},
        // function equations: the inverse function on both sides
        {"sin(x)-a=0", 1, "Freistellen nach sin:sin(x)=a", {"0,5", "-0,3"}},
        {"a*ln(x)-1=0", 1, "Bilden der e-Funktion auf beiden Seiten ergibt:", {"2", "-1"}},
        {"2*cos(x)-1=0", 1, "Bilden des arccos auf beiden Seiten ergibt:", {"0"}},
        {"cosh(x)=a+1", 1, "Bilden des arcosh auf beiden Seiten ergibt:", {"1", "4"}},
        {"sqrt(x+a)=3", 1, "Potenzieren beider Seiten mit dem Kehrwert von 0,5, also mit 2",
         {"1", "-2"}},
        // quadratic in a function: z = ln(x), back-substituted as ln(x) = s
        {"ln(x)^2-3*a*ln(x)+2*a^2=0", 2, "Substitution von ln(x) durch z", {"1", "0,5"}},
        // exponential equations: the logarithm
        {"2^x-a=0", 1, "Bilden des natürlichen Logarithmus auf beiden Seiten der Gleichung",
         {"3", "0,5"}},
        {"e^(a*x)=2", 1, "Bilden des natürlichen Logarithmus auf beiden Seiten der Gleichung",
         {"1", "-3"}},
        {"3*e^(2*x)-5*a*e^x=0", 1, "Die Exponenten werden subtrahiert und beide Seiten ggf. "
                                   "vereinfacht", {"1", "2"}},
        {"e^(2*x)-3*a*e^x+2*a^2=0", 2, "Ersetze e^(x) durch z", {"1", "3"}},
        // one exponential summand alone is not biquadratic
        {"e^(4*x)-a=0", 1, "Bilden des natürlichen Logarithmus auf beiden Seiten der Gleichung",
         {"2", "0,5"}},
        // biquadratic in e^x: e^x is positive, the negative roots drop out
        {"e^(4*x)-5*a*e^(2*x)+4*a^2=0", 2,
         "Die negative Wurzel entfällt, da e^x nur positive Werte annimmt", {"1", "2"}},
        // powers with a parameter exponent
        {"x^a-5=0", 1, "Potenzieren von 5 mit dem Kehrwert von a", {"2", "0,5"}},
        {"x^(2*a)-3*x^a=0", 1, "Die Exponenten werden subtrahiert und beide Seiten ggf. "
                               "vereinfacht", {"1", "3"}},
        {"(x+1)^(2*a)-3*(x+1)^a+2=0", 2, "Ersetze (x+1)^(a) durch z", {"1", "2"}},
        {"x^(4*a)-5*a*x^(2*a)+4*a^2=0", 2, "Lösen der quadratischen Gleichung:", {"1", "2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = geloest(f.gleichung);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        const auto loesungen = zeilen(t->paramLoesungsListe);
        EXPECT_EQ(loesungen.size(), f.anzahl);
        EXPECT_THAT(zeilen(t->solveRegelliste), Contains(std::string(f.schluessel)));
        loesungenPruefen(f.gleichung, loesungen, f.parameterWerte);
    }
}

// Roots and logarithms of even powers: the solutions keep the condition that
// simplifying (sqrt(x)^2 is x) or squaring would lose, and ln(x^2) = c has
// both signs.
TEST(ParameterGleichung, RootsAndEvenPowersKeepTheirDomain)
{
    const struct {
        const char* gleichung;
        std::vector<std::string> loesungen;
        const char* zeile;
        std::vector<std::string> parameterWerte; // where the solutions hold
    } faelle[] = {
        {"sqrt(x)^2+a=0", {"-a"}, "Bedingung für die Lösung -a: -a>=0", {"-4", "0"}},
        {"sqrt(x)+a=0",
         {"(-a)^2"},
         "Bedingung: -a>=0, da die Potenz mit einem nicht ganzzahligen Exponenten nicht "
         "negativ sein kann",
         {"-3", "0"}},
        {"sqrt(x)=a",
         {"a^2"},
         "Bedingung: a>=0, da die Potenz mit einem nicht ganzzahligen Exponenten nicht "
         "negativ sein kann",
         {"2", "0,5"}},
        // a base that is a negative number for the solution drops it
        {"sqrt(x)^2+4=0", {}, "Die Lösung -4 entfällt, da dafür eine Wurzel bzw. Potenz mit "
                              "einem nicht ganzzahligen Exponenten eine negative Basis hat", {}},
        {"ln(x^2)=a",
         {"e^(a/2)", "-e^(a/2)"},
         "Da e^(a/2) positiv ist, folgt x=e^(a/2) oder x=-e^(a/2)",
         {"1", "-2"}},
        {"ln((x-1)^2)=a",
         {"-(-1-e^(a/2))", "-(-1+e^(a/2))"},
         "Da e^(a/2) positiv ist, folgt x-1=e^(a/2) oder x-1=-e^(a/2)",
         {"1", "-2"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = geloest(f.gleichung);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(zeilen(t->paramLoesungsListe), f.loesungen);
        EXPECT_THAT(zeilen(t->solveRegelliste), Contains(std::string(f.zeile)));
        loesungenPruefen(f.gleichung, f.loesungen, f.parameterWerte);
    }
}

TEST(ParameterGleichung, NegativeSubstitutionValuesGiveNoRoots)
{
    // z^2+3*z-4 = 0 gives z = 1 and z = -4; x^2 = -4 has no real solution.
    auto t = geloest("x^4+3*x^2-4=0");
    EXPECT_TRUE(t->noError()) << t->getErrorText();
    EXPECT_THAT(zeilen(t->paramLoesungsListe), ElementsAre("sqrt(1)", "-sqrt(1)"));
    EXPECT_THAT(zeilen(t->solveRegelliste),
                Contains("-4 ist negativ und entfällt, da aus einer negativen Zahl keine Wurzel "
                         "mit geradem Index gezogen werden kann."));

    // e^x = -1 has no solution: the other value stands alone, without error.
    auto e = geloest("e^(2*x)-e^x-2=0");
    EXPECT_TRUE(e->noError()) << e->getErrorText();
    loesungenPruefen("e^(2*x)-e^x-2=0", zeilen(e->paramLoesungsListe), {"1"});
    EXPECT_EQ(e->paramLoesungsListe.count(), 1);
    EXPECT_THAT(zeilen(e->solveRegelliste),
                Contains("-1 ist zwar Lösung der quadratischen Gleichung, nicht jedoch Lösung "
                         "der Ausgangsgleichung"));
}

TEST(ParameterGleichung, FunctionValuesOutsideTheRangeGiveNoSolution)
{
    struct Ablehnung {
        const char* gleichung;
        TSonderfall sonderFall;
        const char* zeile; // empty: no line asked for
    };
    const std::vector<Ablehnung> faelle = {
        // no inverse: sign(x) = a must not give x = a
        {"sign(x)-a=0", TSonderfall::nichtzugelassen, ""},
        {"abs(x)-a=0", TSonderfall::nichtzugelassen, ""},
        {"sin(x)-2=0", TSonderfall::existiertNicht,
         "Der zu berechnende Funktionswert existiert nicht"},
        // tan(2) exists, but arctan never takes the value 2
        {"arctan(x)-2=0", TSonderfall::keinSonderfall,
         "Die Gleichung hat keine Lösung, da arctan den Wert 2 nicht annimmt"},
        {"arccos(x)-5=0", TSonderfall::keinSonderfall,
         "Die Gleichung hat keine Lösung, da arccos den Wert 5 nicht annimmt"},
    };
    for (const Ablehnung& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = geloest(f.gleichung);
        EXPECT_TRUE(t->paramLoesungsListe.empty()) << zeilen(t->paramLoesungsListe).front();
        EXPECT_TRUE(t->loesungsListe.empty());
        EXPECT_EQ(t->sonderFall, f.sonderFall);
        if (*f.zeile != '\0') {
            EXPECT_THAT(zeilen(t->solveRegelliste), Contains(std::string(f.zeile)));
        }
    }
}

TEST(ParameterGleichung, ExponentialOfANegativeValueIsUnsolvable)
{
    auto t = geloest("e^x+1=0");
    EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerNichtLoesbar);
    EXPECT_TRUE(t->paramLoesungsListe.empty());
    EXPECT_THAT(zeilen(t->solveRegelliste),
                Contains("Es existiert keine Lösung, da aus einer nicht positiven Zahl kein "
                         "Logarithmus gebildet werden kann."));
}

TEST(ParameterGleichung, MoreThanThreeNestedFormsStopWithError251)
{
    // three nested solvers (ln, ln, ln) are allowed
    auto drei = geloest("ln(ln(ln(x)))-a=0");
    EXPECT_TRUE(drei->noError()) << drei->getErrorText();
    loesungenPruefen("ln(ln(ln(x)))-a=0", zeilen(drei->paramLoesungsListe), {"0", "0,3"});

    // ln, sin, 2^ and the power x^a are four
    auto vier = geloest("ln(sin(2^(x^a)))-a=0");
    EXPECT_EQ(vier->solveTermTreeError.number, 251);
    EXPECT_TRUE(vier->paramLoesungsListe.empty());
    EXPECT_THAT(zeilen(vier->solveRegelliste),
                Contains("Es dürfen nicht mehr als 3 Terme ineinander verschachtelt sein. Daher "
                         "wird die weitere Berechnung abgebrochen"));
}

TEST(ParameterGleichung, AFactorWithoutMethodKeepsTheLinesOfTheOtherFactor)
{
    auto t = geloest("(x-a)*(x^x-a)=0");
    EXPECT_THAT(zeilen(t->paramLoesungsListe), ElementsAre("a"));
    const auto z = zeilen(t->solveRegelliste);
    EXPECT_THAT(z, Contains("Die Lösung der Gleichung ist:"));
    EXPECT_THAT(z, Contains("Untersuchung des Faktors:"));
    EXPECT_THAT(z, Contains(testing::EndsWith(" ist kein Verfahren implementiert")));
}

TEST(ParameterGleichung, ProductSolvesFactorsWithAndWithoutParameter)
{
    auto t = geloest("(x-a)*(x+2)=0");
    EXPECT_THAT(zeilen(t->paramLoesungsListe), ElementsAre("a"));
    EXPECT_THAT(werte(t->loesungsListe), ElementsAre(-2.0L));
    EXPECT_THAT(zeilen(t->solveRegelliste),
                Contains("Ein Produkt hat den Wert 0, wenn mindestens ein Faktor den Wert 0 hat"));
}

TEST(ParameterGleichung, NegativePowerValueWithEvenExponentHasNoSolution)
{
    auto t = geloest("x^2+4=0");
    EXPECT_TRUE(t->paramLoesungsListe.empty());
    EXPECT_THAT(zeilen(t->solveRegelliste),
                Contains("Es existiert keine Lösung, da aus einer negativen Zahl keine Wurzel mit "
                         "geradem Index gezogen werden kann."));
    auto ungerade = geloest("x^3+8*a^0=0");
    loesungenPruefen("x^3+8=0", zeilen(ungerade->paramLoesungsListe), {"1"});
    EXPECT_THAT(zeilen(ungerade->solveRegelliste),
                Contains(testing::EndsWith(" und Multiplikation mit -1")));
}

TEST(ParameterGleichung, EquationWithoutTheSolutionVariableBecomesAParameterEquation)
{
    auto t = geloest("a-2=0");
    EXPECT_EQ(t->sonderFall, TSonderfall::allgemeingueltigFuer);
    EXPECT_THAT(werte(t->parameterWerteListe), ElementsAre(2.0L));
    EXPECT_THAT(zeilen(t->solveRegelliste),
                Contains("Für den Parameterwert a=2 ist die Ausgangsgleichung (in ihrem "
                         "Definitionsbereich) allgemeingültig"));

    auto zwei = geloest("a^2-4=0");
    EXPECT_EQ(zwei->sonderFall, TSonderfall::allgemeingueltigFuer);
    EXPECT_THAT(werte(zwei->parameterWerteListe), ElementsAre(-2.0L, 2.0L));
    EXPECT_THAT(zeilen(zwei->solveRegelliste),
                testing::IsSupersetOf({"Für folgende Parameterwerte ist die Ausgangsgleichung (in "
                                       "ihrem Definitionsbereich) allgemeingültig:",
                                       "-2", "2"}));

    auto keine = geloest("a^2+1=0");
    EXPECT_EQ(keine->sonderFall, TSonderfall::nichtloesbar);
    EXPECT_TRUE(keine->parameterWerteListe.empty());
}

TEST(ParameterGleichung, PowerWithTheVariableInTheExponent)
{
    auto null = geloest("0^(x*a)=0");
    EXPECT_EQ(null->sonderFall, TSonderfall::allgemeinGueltigfuerNatuerlich);
}

TEST(ParameterGleichung, AnUnknownFormIsReportedAsNotImplemented)
{
    // x in base and exponent; two powers of different bases; a square of
    // sin next to cos
    for (const char* gleichung : {"x^x-a=0", "x^(2*a)+(x+1)^a+1=0", "sin(x)^2+cos(x)-a=0"}) {
        SCOPED_TRACE(gleichung);
        auto t = geloest(gleichung);
        EXPECT_TRUE(t->paramLoesungsListe.empty());
        const auto z = zeilen(t->solveRegelliste);
        ASSERT_FALSE(z.empty());
        EXPECT_THAT(z.back(), testing::EndsWith(" ist kein Verfahren implementiert"));
    }
}

TEST(ParameterGleichung, SubstitutionLetterAvoidsBothLetters)
{
    auto t = gebaut("z-y=0");
    t->loesungsVariable = 'z';
    t->parameter = 'y';
    t->solve(true, bruch);
    EXPECT_THAT(zeilen(t->paramLoesungsListe), ElementsAre("y"));
}

// Equations whose root isolation squares a long side again and again: with
// multiplying out on, each square and each sum chain the biquadratic forms
// build grew to thousands of nodes, and one equation took minutes. They end
// quickly, as they do with multiplying out off: no method, no solution.
TEST(ParameterGleichung, LongSquaredRootEquationsEndQuicklyWithoutSolution)
{
    struct Lang {
        const char* gleichung;
        char x;
        char p;
    };
    const std::vector<Lang> faelle = {
        // what a substitution of csc(1-3*x)*((1-3*x)/x) solves for its inverse
        {"(1-o^2)^0,5+(1-o^2)-arcsin(o)*(1-o^2)^0,5-arcsin(o)*(1-o^2)=n", 'o', 'n'},
        {"(1-x^2)^0,5-sqrt(x+a)+(x+a)^2=2*a", 'x', 'a'},
        {"(1-x^2)^0,5+sqrt(2*x+a)-2+sqrt(2*x+a)*sqrt(x)=2*a", 'x', 'a'},
    };
    for (const Lang& f : faelle)
        for (const bool ausmultiplizieren : {true, false}) {
            SCOPED_TRACE(std::string(f.gleichung) +
                         (ausmultiplizieren ? " (ausmultiplizieren)" : ""));
            TOption option;
            option.ausmultiplizieren = ausmultiplizieren;
            std::unique_ptr<TSolveTermTree> t;
            EXPECT_LT(dauer([&] { t = geloest(f.gleichung, f.x, f.p, option); }), schnell);
            EXPECT_TRUE(t->noError()) << t->getErrorText();
            EXPECT_TRUE(t->paramLoesungsListe.empty()) << zeilen(t->paramLoesungsListe).front();
            const auto z = zeilen(t->solveRegelliste);
            ASSERT_FALSE(z.empty());
            EXPECT_THAT(z.back(), testing::EndsWith(" ist kein Verfahren implementiert"));
        }
}

// The biquadratic forms read a sum chain they multiply out first. One that
// would grow past what a simplification works on is left as it is and not
// read: multiplying out 12 factors (x+i) makes 4096 products.
TEST(ParameterGleichung, ASumChainTooLongToMultiplyOutIsNotBuilt)
{
    auto t = geloest("x-a=0");
    const auto text = [&t](const std::unique_ptr<TBinTreeNode>& n) {
        return t->gettermstring(n.get(), bruch);
    };
    // Builds the chain of n in place.
    const auto bilden = [&t](std::unique_ptr<TBinTreeNode>& n) {
        TBinTreeNode* k = n.release();
        const bool gebildet = TSolveTermTreePruefer::summenkette(*t, k);
        n.reset(k);
        return gebildet;
    };

    std::string lang = "(x+1)";
    for (int i = 2; i <= 12; ++i)
        lang += "*(x+" + std::to_string(i) + ")";
    lang += "+a";
    std::unique_ptr<TBinTreeNode> n(knotenAus(lang));
    const std::string vorher = text(n);
    bool gebildet = true;
    EXPECT_LT(dauer([&] { gebildet = bilden(n); }), schnell);
    EXPECT_FALSE(gebildet);
    EXPECT_EQ(text(n), vorher);

    // a short one is multiplied out into a chain of summands
    n.reset(knotenAus("(x+1)*(x+a)+a"));
    EXPECT_TRUE(bilden(n));
    EXPECT_EQ(text(n).find(")*("), std::string::npos) << text(n);
}

// The integrand whose substitution asks the first equation above: the
// substitution finds no inverse, and the antiderivative ends with its own
// error instead of hanging.
TEST(ParameterGleichung, SubstitutionWithALongInverseEquationEndsWithItsError)
{
    RandomSeed(1);
    TIntTermTree t("csc(1-3*x)*((1-3*x)/x)", "x");
    t.build();
    ASSERT_TRUE(t.noError()) << t.getErrorText();
    std::string umgeformt;
    EXPECT_LT(dauer([&] { t.integrate(false, true, bruch, umgeformt); }), schnell);
    EXPECT_EQ(t.intTermTreeError.number, TIntTermTree::fehlerSubstitution);
    EXPECT_EQ(t.getErrorText(), t.intErrorText(TIntTermTree::fehlerSubstitution));
}

// The bounds on squaring and on the sum chain leave the ordinary forms with
// multiplying out on as they were: root equations squared twice, and
// biquadratics in x, in a parameter power and in e^x.
TEST(ParameterGleichung, BiquadraticAndRootFormsSolveWithMultiplyingOut)
{
    const std::vector<Fall> faelle = {
        {"x^4-5*a*x^2+4*a^2=0", 4, "Substitution von x^2 durch z", {"1", "2,5"}},
        {"x^(4*a)-5*a*x^(2*a)+4*a^2=0", 2, "Lösen der quadratischen Gleichung:", {"1", "2"}},
        {"e^(4*x)-5*a*e^(2*x)+4*a^2=0", 2,
         "Die negative Wurzel entfällt, da e^x nur positive Werte annimmt", {"1", "2"}},
        {"sqrt(x+a)-sqrt(x)=1", 1, "Beide Seiten werden quadriert: (-a+1)^2=(-2*sqrt(x))^2",
         {"3", "5"}},
    };
    TOption ausmultiplizieren;
    ausmultiplizieren.ausmultiplizieren = true;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleichung);
        auto t = geloest(f.gleichung, 'x', 'a', ausmultiplizieren);
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        const auto loesungen = zeilen(t->paramLoesungsListe);
        EXPECT_EQ(loesungen.size(), f.anzahl);
        EXPECT_THAT(zeilen(t->solveRegelliste), Contains(std::string(f.schluessel)));
        loesungenPruefen(f.gleichung, loesungen, f.parameterWerte);
    }
}

}  // namespace test_solvetermclss_parameterTest
