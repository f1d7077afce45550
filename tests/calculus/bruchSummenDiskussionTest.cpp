// The curve sketch of sums of many fractions 1/(x-1)+...+1/(x-n): each has
// an inflection point between two neighbouring poles and no extreme. The
// solver gives up on them past a few fractions; every point must still be
// listed, to its last digit, and the click must end in time. References
// from sympy's real roots of the numerator of f'' and mpmath at 40 digits.

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "tests/calculus/analysisAufgabe.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace test_bruchSummenDiskussionTest {

namespace {

std::string summe(int n)
{
    std::string t;
    for (int i = 1; i <= n; ++i)
        t += (i > 1 ? "+" : "") + std::string("1/(x-") + std::to_string(i) + ")";
    return t;
}

long double zahl(std::string s)
{
    for (char& c : s)
        if (c == ',')
            c = '.';
    return std::strtold(s.c_str(), nullptr);
}

// The points (x; y) of the result lines that hold art.
std::vector<std::pair<std::string, std::string>> punkte(const AnalysisKlick& k, const std::string& art)
{
    std::vector<std::pair<std::string, std::string>> p;
    for (const std::string& z : k.zeilen()) {
        if (z.empty() || z[0] != '(' || z.find(art) == std::string::npos)
            continue;
        const std::size_t semikolon = z.find(';');
        const std::size_t zu = z.find(')');
        if (semikolon == std::string::npos || zu == std::string::npos || zu < semikolon)
            continue;
        p.emplace_back(z.substr(1, semikolon - 1), z.substr(semikolon + 1, zu - semikolon - 1));
    }
    return p;
}

struct Wendepunkt {
    const char* x;
    const char* y;
};

struct Fall {
    int n;
    std::vector<Wendepunkt> wende;
};

const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> f = {
        {3, {{"1.4969328210451416636", "-0.64076790273941797772"}, {"2.5030671789548583364", "0.64076790273941797772"}}},
        {4,
         {{"1.4962734655047973058", "-1.0346052434572089179"},
          {"2.5", "0"},
          {"3.5037265344952026942", "1.0346052434572089179"}}},
        {5,
         {{"1.4960331371903846339", "-1.3179285008681812623"},
          {"2.4993419868894730431", "-0.39404573094931119980"},
          {"3.5006580131105269569", "0.39404573094931119980"},
          {"4.5039668628096153661", "1.3179285008681812623"}}},
        {6,
         {{"1.4959200132058296616", "-1.5389669932371642879"},
          {"2.4991023748732361042", "-0.67751854706416017461"},
          {"3.5", "0"},
          {"4.5008976251267638958", "0.67751854706416017461"},
          {"5.5040799867941703384", "1.5389669932371642879"}}},
        {7,
         {{"1.4958580320349846184", "-1.7201070192935831381"},
          {"2.4989896492729455643", "-0.89866165189077349758"},
          {"3.4997604366144928519", "-0.28348861781294037385"},
          {"4.5002395633855071481", "0.28348861781294037385"},
          {"5.5010103507270544357", "0.89866165189077349758"},
          {"6.5041419679650153816", "1.7201070192935831381"}}},
        {8,
         {{"1.4958204716779344192", "-1.8735250266338475406"},
          {"2.4989279080772009854", "-1.0798776274192102096"},
          {"3.4996477470044975156", "-0.50464650152106597797"},
          {"4.5", "0"},
          {"5.5003522529955024844", "0.50464650152106597797"},
          {"6.5010720919227990146", "1.0798776274192102096"},
          {"7.5041795283220655808", "1.8735250266338475406"}}},
    };
    return f;
}

// The shown number within a few units of its 15th digit of the reference
// (0 shown as 0).
void nahe(const std::string& gezeigt, const char* referenz)
{
    const long double r = zahl(referenz);
    if (r == 0) {
        EXPECT_EQ(gezeigt, "0");
        return;
    }
    EXPECT_LE(std::fabs(zahl(gezeigt) - r), 5e-15L * std::fabs(r)) << gezeigt << " vs " << referenz;
}

void wendepunkteGezeigt(const AnalysisKlick& k, const Fall& f)
{
    const auto p = punkte(k, "Wendepunkt");
    ASSERT_EQ(p.size(), f.wende.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        nahe(p[i].first, f.wende[i].x);
        nahe(p[i].second, f.wende[i].y);
    }
}

} // namespace

TEST(BruchSummenDiskussion, EveryInflectionPointBetweenThePolesIsListedToItsLastDigit)
{
    for (const Fall& f : faelle()) {
        SCOPED_TRACE("n = " + std::to_string(f.n));
        const AnalysisKlick k(TBerechnungAnalysis::berechneUntersuchung, summe(f.n), "0", "1");
        wendepunkteGezeigt(k, f);
        // f' < 0 everywhere: no extreme, and none is said to be missing
        EXPECT_TRUE(punkte(k, "Hochpunkt").empty() && punkte(k, "Tiefpunkt").empty());
        EXPECT_FALSE(k.hat("mit vertretbarem Aufwand"));
        // every pole is a gap
        EXPECT_TRUE(k.hat("Definitionslücke/n liegt/liegen bei: 1"));
    }
}

TEST(BruchSummenDiskussion, InflectionTangentsAndExtremesOfEightFractions)
{
    const Fall& acht = faelle().back();
    const AnalysisKlick w(TBerechnungAnalysis::berechneWendetangenten, summe(8), "0", "1");
    std::vector<std::string> wende;
    for (const std::string& z : w.zeilen())
        if (z.rfind("Wendepunkt (", 0) == 0)
            wende.push_back(z);
    ASSERT_EQ(wende.size(), acht.wende.size());
    for (std::size_t i = 0; i < wende.size(); ++i)
        nahe(wende[i].substr(12, wende[i].find(';') - 12), acht.wende[i].x);
    const AnalysisKlick e(TBerechnungAnalysis::berechneExtremwerte, summe(8), "0", "1");
    EXPECT_FALSE(e.hat("Hochpunkt"));
    EXPECT_FALSE(e.hat("Tiefpunkt"));
    EXPECT_FALSE(e.hat("mit vertretbarem Aufwand"));
}

TEST(BruchSummenDiskussion, TheSketchOfManyFractionsEndsInTime)
{
    // (the click took 10 s of processor time at eight fractions and grew
    // fivefold with each more; here it takes well under a second)
    for (const int n : {8, 9, 10}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const auto begrenzt = [n] {
            const rlim_t s = 3 * RechenUhr::langsamkeit;
            const rlimit grenze{s, s};
            setrlimit(RLIMIT_CPU, &grenze);
            const AnalysisKlick k(TBerechnungAnalysis::berechneUntersuchung, summe(n), "0", "1");
            std::exit(punkte(k, "Wendepunkt").size() == static_cast<std::size_t>(n - 1) &&
                              k.hat("Die x-Achse ist Asymptote")
                          ? 0
                          : 1);
        };
        EXPECT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
    }
}

// A derivative, an antiderivative and a drawing list the gaps of the term
// as typed. Thirty fractions brought to one over their common denominator
// took three seconds before the tab refused the term as too long; past a
// bound of work the gaps are the zeros of the denominators as they stand.
TEST(BruchSummenDiskussion, TheGapsOfThirtyFractionsAreListedInTime)
{
    using B = TBerechnungAnalysis;
    std::vector<std::string> erwartet{"Folgende Definitionslücke/n konnte/n ermittelt werden:"};
    for (int i = 1; i <= 30; ++i)
        erwartet.push_back(std::to_string(i));
    const auto einrichten = [](AnalysisAnzeige& a) { a.an.insert("RadioButtonHebbarJaAlgebraisch"); };
    for (const B b : {B::berechneAbleitung, B::berechneStammfunktion, B::berechnePlotter}) {
        SCOPED_TRACE(static_cast<int>(b));
        const auto begrenzt = [&] {
            const rlim_t s = 3 * RechenUhr::langsamkeit;
            const rlimit grenze{s, s};
            setrlimit(RLIMIT_CPU, &grenze);
            const AnalysisKlick k(b, summe(30), "-5", "5", einrichten);
            std::exit(k.a.ergebnisse == erwartet ? 0 : 1);
        };
        EXPECT_EXIT(begrenzt(), ::testing::ExitedWithCode(0), "");
        const AnalysisKlick k(b, summe(30), "-5", "5", einrichten);
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit);
        EXPECT_EQ(k.a.ergebnisse, erwartet);
    }
    // a few fractions are still brought to one fraction
    const AnalysisKlick k(B::berechneAbleitung, "1/(x-1)-1/(x+1)", "-5", "5");
    EXPECT_EQ(k.a.ergebnisse,
              (std::vector<std::string>{"Folgende Definitionslücke/n konnte/n ermittelt werden:", "-1", "1"}));
}

namespace {

// The gap line of a sketch: each place with its kind.
std::string lueckenZeile(const std::vector<std::pair<std::string, const char*>>& luecken)
{
    std::string z = "Definitionslücke/n liegt/liegen bei: ";
    for (std::size_t i = 0; i < luecken.size(); ++i)
        z += (i > 0 ? " ; " : "") + luecken[i].first + " (" + luecken[i].second + ")";
    return z;
}

struct LueckenFall {
    std::string term;
    std::vector<std::pair<std::string, const char*>> luecken;
};

const char* const mit = "Polstelle mit Vorzeichenwechsel";
const char* const ohne = "Polstelle ohne Vorzeichenwechsel";

std::vector<LueckenFall> lueckenFaelle()
{
    // (kinds and whole parts from sympy's cancelled quotients)
    std::vector<LueckenFall> f;
    for (int n = 3; n <= 10; ++n) {
        LueckenFall l{summe(n), {}};
        for (int i = 1; i <= n; ++i)
            l.luecken.emplace_back(std::to_string(i), mit);
        f.push_back(l);
    }
    LueckenFall dezimal;
    LueckenFall quadrat;
    LueckenFall halbe;
    for (int i = 1; i <= 8; ++i) {
        const std::string s = std::to_string(i);
        dezimal.term += (i > 1 ? "+" : "") + std::string("1/(x-0,") + s + ")";
        dezimal.luecken.emplace_back("0," + s, mit);
        quadrat.term += (i > 1 ? "+" : "") + std::string("1/(x-") + s + ")^2";
        quadrat.luecken.emplace_back(s, ohne);
        halbe.term += (i > 1 ? "+" : "") + std::string("3/(2x-") + s + ")";
        halbe.luecken.emplace_back(i % 2 == 0 ? std::to_string(i / 2) : std::to_string(i / 2) + ",5", mit);
    }
    f.push_back(dezimal);
    f.push_back(quadrat);
    f.push_back(halbe);
    return f;
}

} // namespace

TEST(BruchSummenDiskussion, EveryGapIsNamedWithItsKindAndTheXAxisIsTheAsymptote)
{
    for (const LueckenFall& f : lueckenFaelle()) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(TBerechnungAnalysis::berechneUntersuchung, f.term, "0", "1");
        EXPECT_TRUE(k.hat(lueckenZeile(f.luecken)));
        EXPECT_TRUE(k.hat("Die x-Achse ist Asymptote"));
        EXPECT_FALSE(k.hat("keine Asymptote"));
        // the limits at infinity in the same lines as for a few fractions
        for (const char* seite : {"minus", "plus"})
            EXPECT_TRUE(k.hat(" strebt für x gegen " + std::string(seite) + " unendlich gegen 0"));
    }
}

TEST(BruchSummenDiskussion, ARemovableGapAndAnObliqueAsymptoteAmongEightFractions)
{
    // x/3 + (x-9)/((x-9)(x-1)) + 1/(x-2) + ... + 1/(x-8): 9 is removable
    // with the value 3 + 1/8 + 1/7 + ... + 1/1 = 5,717857142857142857...
    std::string term = "x/3+(x-9)/((x-9)*(x-1))";
    std::vector<std::pair<std::string, const char*>> luecken{{"1", mit}};
    for (int i = 2; i <= 8; ++i) {
        term += "+1/(x-" + std::to_string(i) + ")";
        luecken.emplace_back(std::to_string(i), mit);
    }
    luecken.emplace_back("9", "hebbar");
    AnalysisKlick k(TBerechnungAnalysis::berechneUntersuchung, term, "0", "1");
    EXPECT_TRUE(k.hat(lueckenZeile(luecken)));
    EXPECT_TRUE(k.hat("Term der Asymptote: 0,333333333333333*x"));
    EXPECT_TRUE(k.hat(term + " strebt für x gegen plus unendlich gegen plus unendlich"));
    const std::vector<std::string> r = k.regeln();
    EXPECT_NE(std::find(r.begin(), r.end(), "Der ganze Anteil des Divisionsergebnisses ist der Asymptotenterm."),
              r.end());
    bool gefunden = false;
    for (int i = 0; i < k.m.punktListe.count(); ++i) {
        const TPunkt& p = static_cast<const TTPunkt*>(k.m.punktListe.getElemN(i))->punkt;
        if (p.farbe != clWhite || p.v.x != 9)
            continue;
        gefunden = true;
        EXPECT_LE(std::fabs(p.v.y - 5.717857142857142857142857L), 4e-18L);
    }
    EXPECT_TRUE(gefunden);
}

} // namespace test_bruchSummenDiskussionTest
