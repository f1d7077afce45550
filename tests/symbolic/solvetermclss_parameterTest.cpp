// Equations with a parameter: the entry and its factors, the equation left
// when the solution variable drops out, and the linear, power and quadratic
// forms, each solution checked by value at sample parameter values.

#include "solvetermclssTestHilfe.h"

#include "symbolic/Inttermclss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr auto bruch = TZahlDarstellung::alsBruch;

std::unique_ptr<TSolveTermTree> geloest(const std::string& gleichung, char x = 'x', char p = 'a')
{
    auto t = gebaut(gleichung);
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
        {"x^2-4*a=0", 2, "Ziehen der Quadratwurzel aus beiden Seiten", {"1", "2,5"}},
        {"(x+1)^2=a", 2, "Ziehen der Quadratwurzel aus beiden Seiten", {"4", "9"}},
        {"x^3=a", 1, "Potenzieren beider Seiten mit dem Kehrwert von 3, also mit 1/3:", {"8", "2"}},
        {"(x+1)^4-a=0", 2, "Potenzieren beider Seiten mit dem Kehrwert von 4, also mit 1/4:",
         {"16", "3"}},
        {"x^2+a*x+1=0", 2, "Anwenden der p-q-Lösungsformel für quadratische Gleichungen", {"3", "-5"}},
        {"x^2-2*a*x+a^2-1=0", 2, "Anwenden der p-q-Lösungsformel für quadratische Gleichungen",
         {"0", "3"}},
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
    auto t = geloest("x^x-a=0");
    EXPECT_TRUE(t->paramLoesungsListe.empty());
    const auto z = zeilen(t->solveRegelliste);
    ASSERT_FALSE(z.empty());
    EXPECT_THAT(z.back(), testing::EndsWith(" ist kein Verfahren implementiert"));
}

TEST(ParameterGleichung, SubstitutionLetterAvoidsBothLetters)
{
    auto t = gebaut("z-y=0");
    t->loesungsVariable = 'z';
    t->parameter = 'y';
    t->solve(true, bruch);
    EXPECT_THAT(zeilen(t->paramLoesungsListe), ElementsAre("y"));
}
