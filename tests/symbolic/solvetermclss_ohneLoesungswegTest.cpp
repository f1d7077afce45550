// Solving without the worked steps (mitLoesungsweg off): the same
// solutions, multiplicities, special case and error as with the steps,
// whatever the seed (the texts of the steps draw random numbers that the
// quiet run leaves out), and no step line. Equations with a parameter keep
// their texts, since their solutions are texts.

#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include "bench/symbolic/gleichungsListe.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test_solvetermclss_ohneLoesungswegTest {

namespace {

constexpr auto bruch = TZahlDarstellung::alsBruch;

// The school equations of the solver benchmark.
std::vector<TBenchGleichung> schulGleichungen()
{
    std::vector<TBenchGleichung> gleichungen;
    gleichungenLesen(QUADRIVO_POLYNOMGLEICHUNGEN, gleichungen);
    gleichungenLesen(QUADRIVO_UMFORMGLEICHUNGEN, gleichungen);
    return gleichungen;
}

// Equations whose solving compares display texts or builds a new equation
// from one: two angle functions of one argument, and shapes that only the
// simplification of a later pass shows (ln(2*x) as ln(2)+ln(x)).
const std::vector<TBenchGleichung> textGleichungen = {
    {"sin(x)+cos(x)=0"}, {"sin(x)+cos(x)=1"}, {"sin(x)+tan(x)=0"}, {"2*tan(x)-cot(x)=0"},
    {"tan(x)+cot(x)+3=0"}, {"3*sin(x)-2*cos(x)=1"}, {"3*ln(2*x)=6"}, {"ln(2*x)=1"},
    {"ln(x^2)=2"}, {"ln(3*x)+ln(x)=1"}, {"e^(2*x)*3=6"}, {"2^(x+1)=3^x"},
};

struct TErgebnis {
    std::vector<long double> loesungen;
    std::vector<std::pair<long double, std::int64_t>> ordnungen;
    TSonderfall sonderFall;
    int fehler;
    bool exponentenFehler;
    bool operator==(const TErgebnis&) const = default;
};

TErgebnis geloest(const TBenchGleichung& g, bool mitLoesungsweg, std::uint64_t saat,
                  std::vector<std::string>& schritte)
{
    auto t = gebaut(g.text);
    t->intervallLoesung = g.intervall;
    t->intervallLinks = g.links;
    t->intervallRechts = g.rechts;
    t->mitLoesungsweg = mitLoesungsweg;
    RandomSeed(saat);
    t->solve(false, bruch);
    schritte = zeilen(t->solveRegelliste);
    return {werte(t->loesungsListe), ordnungen(t->ordnungsliste), t->sonderFall,
            t->solveTermTreeError.number, t->exponentenFehler};
}

TEST(SolveOhneLoesungsweg, TheSameSolutionsWithoutAnyLine)
{
    std::vector<TBenchGleichung> gleichungen = schulGleichungen();
    ASSERT_GT(gleichungen.size(), 90u);
    gleichungen.insert(gleichungen.end(), textGleichungen.begin(), textGleichungen.end());
    int mitLoesungen = 0;
    for (const TBenchGleichung& g : gleichungen) {
        SCOPED_TRACE(g.text);
        std::vector<std::string> schritte;
        const TErgebnis soll = geloest(g, true, 1, schritte);
        EXPECT_FALSE(schritte.empty());
        if (!soll.loesungen.empty())
            ++mitLoesungen;
        for (const std::uint64_t saat : {1u, 2u, 4711u}) {
            SCOPED_TRACE(saat);
            EXPECT_EQ(geloest(g, false, saat, schritte), soll);
            EXPECT_TRUE(schritte.empty());
        }
    }
    EXPECT_GT(mitLoesungen, 80);
}

TEST(SolveOhneLoesungsweg, AnEquationWithAParameterKeepsItsTexts)
{
    auto loesen = [](bool mitLoesungsweg) {
        auto t = gebaut("x^2-5*a*x+4*a^2=0");
        t->loesungsVariable = 'x';
        t->parameter = 'a';
        t->mitLoesungsweg = mitLoesungsweg;
        RandomSeed(1);
        t->solve(true, bruch);
        return std::make_pair(zeilen(t->paramLoesungsListe), zeilen(t->solveRegelliste));
    };
    const auto mit = loesen(true);
    ASSERT_FALSE(mit.first.empty());
    EXPECT_EQ(loesen(false), mit);
}

} // namespace

}  // namespace test_solvetermclss_ohneLoesungswegTest
