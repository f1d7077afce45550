// Taylor polynomials, linear differential equations and loci, against
// values of SymPy (series, dsolve) computed once.

#include "plotter/bestimmen/bestimmenRechnung.h"
#include "tests/plotter/bestimmen/taylorSummanden.h"

#include "platform/services.h"
#include "symbolic/Inttermclss.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>

namespace test_bestimmenTaylorDglTest {

namespace {

using R = TBestimmenRechnung;
using taylorSummanden::koeffizienten;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BestimmenSymbolisch : public ::testing::Test {
protected:
    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }
    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
};

std::unique_ptr<TIntTermTree> baum(const std::string& s)
{
    auto t = std::make_unique<TIntTermTree>(s, "x");
    t->build();
    EXPECT_TRUE(t->noError()) << s;
    return t;
}

// The value of a term in x.
long double wert(const std::string& term, long double x)
{
    auto t = baum(term);
    const long double v = t->treeValue(x);
    EXPECT_TRUE(t->noError()) << term << " bei " << static_cast<double>(x);
    return v;
}

void relativGleich(long double ist, long double soll, long double toleranz)
{
    EXPECT_LE(std::fabs(ist - soll), toleranz * std::max(1.0L, std::fabs(soll)))
        << static_cast<double>(ist) << " statt " << static_cast<double>(soll);
}

TEST_F(BestimmenSymbolisch, TaylorpolynomeWieSympy)
{
    struct Fall {
        const char* f;
        long double stelle;
        int grad;
        std::vector<std::pair<long double, long double>> werte; // series(f, x, stelle, grad+1) at x
        const char* teil;
    };
    const Fall faelle[] = {
        {"sin(x)", 0, 5, {{0.3L, 0.29552025L}, {1.2L, 0.932736L}}, "*x^5"},
        {"e^x", 1, 2, {{0.5L, 1.6989261427869032721L}, {2, 6.7957045711476130884L}}, "*(x-1)^2"},
        {"ln(x+3)", -1, 3, {{0, 1.1098138472266119761L}, {-2, 0.026480513893278642751L}}, "*(x+1)^3"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.f);
        auto t = baum(f.f);
        const std::string p = R::taylorPolynom(*t, f.grad, f.stelle);
        EXPECT_THAT(p, HasSubstr(f.teil));
        for (const auto& [x, y] : f.werte)
            relativGleich(wert(p, x), y, 1e-12L);
    }
    // sin at 0: only the odd powers; the constant 0 and the factor 1 are
    // left out.
    auto s = baum("sin(x)");
    EXPECT_EQ(R::taylorPolynom(*s, 5, 0), "x-0,166666666666667*x^3+0,00833333333333333*x^5");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

// sin, cos and e^x at 0 against ±1/k! with k! formed exactly (long double
// holds every factorial to 25! exactly), each coefficient with its 15
// digits however small. sin goes on to degree 23, past 20!, the largest
// factorial a 64-bit integer holds.
TEST_F(BestimmenSymbolisch, TaylorKoeffizientenSindKehrwerteDerFakultaeten)
{
    struct Fall {
        const char* f;
        int grad;
        std::function<long double(int)> ableitungBeiNull;
    };
    const Fall faelle[] = {
        {"sin(x)", 15, [](int k) { return k % 2 == 0 ? 0.0L : k % 4 == 1 ? 1.0L : -1.0L; }},
        {"cos(x)", 15, [](int k) { return k % 2 == 1 ? 0.0L : k % 4 == 0 ? 1.0L : -1.0L; }},
        {"e^x", 15, [](int) { return 1.0L; }},
        {"sin(x)", 23, [](int k) { return k % 2 == 0 ? 0.0L : k % 4 == 1 ? 1.0L : -1.0L; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " bis " + std::to_string(f.grad));
        auto t = baum(f.f);
        const std::string p = R::taylorPolynom(*t, f.grad, 0);
        const std::map<int, long double> k = koeffizienten(p, "x");
        long double fakultaet = 1;
        for (int i = 0; i <= f.grad; ++i) {
            SCOPED_TRACE(i);
            if (i > 0)
                fakultaet *= i;
            const long double soll = f.ableitungBeiNull(i) / fakultaet;
            if (soll == 0) {
                EXPECT_EQ(k.count(i), 0U) << p;
                continue;
            }
            ASSERT_EQ(k.count(i), 1U) << p;
            EXPECT_LE(std::fabs(k.at(i) - soll), 1e-14L * std::fabs(soll))
                << static_cast<double>(k.at(i)) << " statt " << static_cast<double>(soll) << " in " << p;
        }
        EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
    }
}

// A polynomial's derivatives end in 0: any degree, however large, is
// done after the last summand that is not 0.
TEST_F(BestimmenSymbolisch, TaylorpolynomEinesPolynomsEndetBeiSeinemGrad)
{
    auto t = baum("x^2-1");
    const std::string p = R::taylorPolynom(*t, std::numeric_limits<int>::max(), 0);
    EXPECT_EQ(p, "-1+x^2");
    EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty());
}

TEST_F(BestimmenSymbolisch, TaylorpolynomOhneWertOderMitZuLangenAbleitungen)
{
    auto t = baum("1/x");
    EXPECT_EQ(R::taylorPolynom(*t, 5, 0), "");
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die Funktion ist an der gewählten Stützstelle nicht definiert"));

    recorder.meldungen.clear();
    auto lang = baum("e^(sin(x)*x^2)");
    const std::string p = R::taylorPolynom(*lang, 15, 0);
    ASSERT_EQ(recorder.meldungen.size(), 1U);
    EXPECT_THAT(recorder.meldungen[0], HasSubstr("Die Berechnung wurde nur bis zum Grad "));
    EXPECT_THAT(recorder.meldungen[0], HasSubstr(".Ableitung der Funktion zu lang ist"));
    EXPECT_FALSE(p.empty());
}

TEST_F(BestimmenSymbolisch, DglErsterOrdnungMitUndOhneAnfangsbedingung)
{
    R::TDglTexte texte;
    std::vector<std::string> regeln;
    auto f = R::dglLoesung1("2", "e^x", 3, std::nullopt, texte, regeln);
    ASSERT_NE(f, nullptr);
    TVarSet v;
    EXPECT_EQ(f->varCount(v), 2);
    EXPECT_TRUE(v.contains('k'));
    EXPECT_THAT(regeln, Contains("A(x)=2*x"));

    // f(0)=1: k = 2/3, f = e^x/3 + 2/3*e^(-2x) (dsolve).
    regeln.clear();
    f = R::dglLoesung1("2", "e^x", 3, TVektorR2{0, 1}, texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(texte.bedingungErfuellt);
    const std::string loesung = f->gettermstring(TZahlDarstellung::alsDezimalZahl);
    relativGleich(wert(loesung, 0.5L), 0.79482671768100421339L, 1e-15L);
    relativGleich(wert(loesung, -1), 5.0486638796775809253L, 1e-15L);
    // f'+2f gives back b(x).
    ASSERT_EQ(texte.ausgaben.size(), 3U);
    relativGleich(wert(texte.ausgaben[2], 0.7L), std::exp(0.7L), 1e-15L);
    EXPECT_THAT(regeln, Contains(HasSubstr("Diese Gleichung wird nach k aufgelöst: k =0,666666666666667")));

    // a(x)=2*x, b(x)=x: c(x) = x*e^(x^2) has the antiderivative
    // 0,5*e^(x^2), so f = 0,5 + k*e^(-x^2); with f(0)=2, k = 1,5 (dsolve).
    recorder.meldungen.clear();
    regeln.clear();
    f = R::dglLoesung1("2*x", "x", 3, TVektorR2{0, 2}, texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_THAT(regeln, Contains("Diese Gleichung wird nach k aufgelöst: k =1,5"));
    for (long double x : {-1.3L, 0.4L, 2.0L}) {
        relativGleich(wert(f->gettermstring(TZahlDarstellung::alsDezimalZahl), x), 0.5L + 1.5L * std::exp(-x * x), 1e-15L);
        relativGleich(wert(texte.ausgaben[2], x), x, 1e-15L);
    }

    // A term that cannot be integrated.
    recorder.meldungen.clear();
    EXPECT_EQ(R::dglLoesung1("2", "e^(x^2)", 3, std::nullopt, texte, regeln), nullptr);
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die Funktion b(x)*e^(A(x)) konnte nicht integriert werden"));
}

TEST_F(BestimmenSymbolisch, DglZweiterOrdnungInAllenDreiFaellen)
{
    struct Fall {
        long double a, b;
        TVektorR2 bf, bfs;
        const char* zeile;
        std::vector<std::pair<long double, long double>> werte; // dsolve with the conditions
    };
    const Fall faelle[] = {
        {-3, 2, {0, 1}, {1, 2}, "c1=2 und c2=1", {{0.5L, 1.5850183918417392870L}, {2, 4.5772889950586513137L}}},
        {2, 1, {0, 1}, {0, 0}, "c1=-1", {{0.5L, 0.90979598956895013639L}, {2, 0.40600584970983807568L}}},
        {0, 1, {0, 2}, {0, 1}, "Es liegt der 3. Fall vor", {{0.5L, 2.2345906623849485229L}, {2, 0.077003753731396921401L}}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.zeile);
        R::TDglTexte texte;
        std::vector<std::string> regeln;
        auto allgemein = R::dglLoesung2(c.a, c.b, std::nullopt, texte, regeln);
        ASSERT_NE(allgemein, nullptr);
        EXPECT_THAT(regeln, Contains(c.zeile));
        regeln.clear();
        auto f = R::dglLoesung2(c.a, c.b, std::make_pair(c.bf, c.bfs), texte, regeln);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(texte.bedingungErfuellt);
        const std::string loesung = f->gettermstring(TZahlDarstellung::alsDezimalZahl);
        for (const auto& [x, y] : c.werte)
            relativGleich(wert(loesung, x), y, 1e-14L);
        // f''+a*f'+b*f simplifies to 0.
        ASSERT_EQ(texte.ausgaben.size(), 4U);
        EXPECT_LE(std::fabs(wert(texte.ausgaben[3], 0.3L)), 1e-14L);
    }
}

TEST_F(BestimmenSymbolisch, EineUnerfuellbareAnfangsbedingungLaesstDieAllgemeineLoesung)
{
    // f = k*cos(x)+l*sin(x): f(0) and f'(pi/2) both fix k alone.
    R::TDglTexte texte;
    std::vector<std::string> regeln;
    auto f = R::dglLoesung2(0, 1, std::make_pair(TVektorR2{0, 1}, TVektorR2{std::numbers::pi_v<long double> / 2, 3}),
                            texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(texte.bedingungErfuellt);
    EXPECT_THAT(recorder.meldungen, ElementsAre("Die Anfangsbedingung führt zu keiner Lösung"));
    TVarSet v;
    f->varCount(v);
    EXPECT_TRUE(v.contains('k'));
    EXPECT_TRUE(v.contains('l'));
}

TEST_F(BestimmenSymbolisch, OrtslinienDerSonderfaelleUndDurchElimination)
{
    struct Fall {
        const char* x;
        const char* y;
        const char* memo;   // first memo line, or empty
        long double stelle; // the locus at this x ...
        long double wert;   // ... has this value (NaN: no locus)
        const char* regel = ""; // a line of the worked solution
    };
    const long double keine = std::numeric_limits<long double>::quiet_NaN();
    const Fall faelle[] = {
        {"3*k", "6*k", "", 1.5L, 3},
        {"2", "k", "Die Punkte liegen auf der Senkrechten zur x-Achse: x=2", 0, keine},
        {"2", "5", "Die Ortslinie besteht nur aus dem Punkt (2;5)", 0, keine},
        {"k", "3", "", 7, 3},
        {"k^2+1", "2*k-4", "Mögliche Alternativen sind:", 5, 0},
        // x is undefined at k = 1: the probe takes k = -1.
        {"1/(k-1)", "k^2", "", 0.5L, 9, "Aus k=-1 folgt x=-0,5 und y=1 (siehe Eingabe), "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.x) + " ; " + f.y);
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        R::ortslinieAusKoordinaten(f.x, f.y, 'k', o, regeln);
        if (*f.memo != '\0') {
            ASSERT_FALSE(o.memo.empty());
            EXPECT_EQ(o.memo[0], f.memo);
        }
        if (*f.regel != '\0') {
            EXPECT_THAT(regeln, Contains(f.regel));
        }
        if (std::isnan(f.wert)) {
            EXPECT_EQ(o.term, "");
            continue;
        }
        ASSERT_FALSE(o.term.empty());
        relativGleich(wert(o.term, f.stelle), f.wert, 1e-14L);
        ASSERT_NE(o.kurve, nullptr);
    }
}

TEST_F(BestimmenSymbolisch, OrtslinieNenntDenZweitenAst)
{
    R::TOrtslinie o;
    std::vector<std::string> regeln;
    R::ortslinieAusKoordinaten("k^2+1", "2*k-4", 'k', o, regeln);
    // k = 1: x = 2, y = -2 accepts the branch k >= 0; k < 0 follows.
    relativGleich(wert(o.term, 2), -2, 1e-15L);
    ASSERT_EQ(o.memo.size(), 2U);
    EXPECT_EQ(o.memo[0], "Mögliche Alternativen sind:");
    relativGleich(wert(o.memo[1], 5), -8, 1e-15L);
    EXPECT_THAT(regeln, Contains("und f(2)=-2=y"));
    EXPECT_EQ(regeln.front(), "Lösungsvariable: k");
}

// The special points of a family: one term where it runs through every
// point, otherwise each branch with its condition on x.
TEST_F(BestimmenSymbolisch, OrtslinieDerPunkteEinerSchar)
{
    using Punkte = std::vector<std::pair<std::string, std::string>>;
    {
        // The extreme points of x^3-k*x as the curve sketching writes them:
        // each side alone gives -2*abs(x)^3 resp. 2*abs(x)^3, both lie on
        // y=-2*x^3 (SymPy).
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"0", "0"},
                                                 {"sqrt(0,333333333333333*k)", "-0,384900179459751*k^1,5"},
                                                 {"-sqrt(0,333333333333333*k)", "0,384900179459751*k^1,5"}},
                                          'k', "Extrempunkt", o, regeln));
        EXPECT_EQ(o.term, "-2*x^3");
        EXPECT_THAT(o.memo, ::testing::IsEmpty());
        EXPECT_TRUE(o.aeste.empty());
        ASSERT_NE(o.kurve, nullptr);
        EXPECT_THAT(regeln, Contains("Es wird nun folgender (möglicher) Extrempunkt untersucht (-sqrt(0,333333333333333*k);"
                                     "0,384900179459751*k^1,5)"));
    }
    {
        // abs(k) keeps x=abs(k) from being solved: k >= 0 and k < 0 apart.
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"abs(k)", "-2*k^2*abs(k)"}}, 'k', "Extrempunkt", o, regeln));
        EXPECT_EQ(o.term, "-2*x^3");
        EXPECT_THAT(regeln, Contains("Für k<0 lautet der Punkt (-k;2*k^3)"));
    }
    {
        // Two sides on different curves: y=x^2 for x>=0, y=2*x^2 for x<=0,
        // and a fixed point off both.
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"sqrt(k)", "k"}, {"-sqrt(k)", "2*k"}, {"1", "5"}}, 'k', "Wendepunkt",
                                          o, regeln));
        EXPECT_EQ(o.term, "x^2 für x>=0; 2*x^2 für x<=0");
        EXPECT_EQ(o.kurve, nullptr);
        ASSERT_EQ(o.aeste.size(), 2U);
        EXPECT_FALSE(o.aeste[0].intervall.minusUnendlich);
        EXPECT_TRUE(o.aeste[0].intervall.plusUnendlich);
        EXPECT_EQ(o.aeste[0].intervall.links, 0);
        EXPECT_TRUE(o.aeste[1].intervall.minusUnendlich);
        EXPECT_FALSE(o.aeste[1].intervall.plusUnendlich);
        relativGleich(o.aeste[1].kurve->treeValue(-3), 18, 1e-15L);
        EXPECT_THAT(o.memo, ElementsAre("Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus "
                                        "den Ästen:",
                                        "(sqrt(k);k): y=x^2 für x>=0", "(-sqrt(k);2*k): y=2*x^2 für x<=0",
                                        "Außerdem ist (1;5) für jeden Wert von k ein (möglicher) Wendepunkt."));
    }
    {
        // Shifted by 1: the conditions come from the range of x(k), x>=1
        // and x<=1.
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"1+sqrt(k)", "k"}, {"1-sqrt(k)", "2*k"}}, 'k', "Wendepunkt", o, regeln));
        ASSERT_EQ(o.aeste.size(), 2U);
        const R::TOrtslinienAst& rechts = o.aeste[0];
        const R::TOrtslinienAst& links = o.aeste[1];
        EXPECT_EQ(rechts.bedingung, "x>=1");
        EXPECT_FALSE(rechts.intervall.minusUnendlich);
        EXPECT_TRUE(rechts.intervall.plusUnendlich);
        EXPECT_EQ(rechts.intervall.links, 1);
        EXPECT_EQ(links.bedingung, "x<=1");
        EXPECT_TRUE(links.intervall.minusUnendlich);
        EXPECT_FALSE(links.intervall.plusUnendlich);
        EXPECT_EQ(links.intervall.rechts, 1);
        relativGleich(rechts.kurve->treeValue(3.5L), 6.25L, 1e-15L);
        relativGleich(links.kurve->treeValue(-1.5L), 12.5L, 1e-15L);
        EXPECT_EQ(o.term, rechts.term + " für x>=1; " + links.term + " für x<=1");
    }
    {
        // y of the size 10^(-10): the two sides stay two branches, y and
        // 2*y are not taken for one curve.
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"sqrt(k)", "10^(-10)*k"}, {"-sqrt(k)", "2*10^(-10)*k"}}, 'k',
                                          "Wendepunkt", o, regeln));
        ASSERT_EQ(o.aeste.size(), 2U);
        EXPECT_EQ(o.aeste[0].bedingung, "x>=0");
        EXPECT_EQ(o.aeste[1].bedingung, "x<=0");
        relativGleich(o.aeste[0].kurve->treeValue(3), 9e-10L, 1e-15L);
        relativGleich(o.aeste[1].kurve->treeValue(-3), 1.8e-9L, 1e-15L);
    }
    {
        // (x^2-k)^2: the vertical line x=0 and y=0 on both sides, one
        // branch.
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"0", "k^2"}, {"sqrt(k)", "0"}, {"-sqrt(k)", "0"}}, 'k', "Extrempunkt", o,
                                          regeln));
        EXPECT_EQ(o.term, "0");
        ASSERT_EQ(o.aeste.size(), 1U);
        EXPECT_TRUE(o.aeste[0].intervall.minusUnendlich && o.aeste[0].intervall.plusUnendlich);
        EXPECT_THAT(o.memo, Contains("(0;k^2): Die Punkte liegen auf der Senkrechten zur x-Achse: x=0"));
        EXPECT_THAT(o.memo, Contains("(sqrt(k);0), (-sqrt(k);0): y=0"));
    }
    {
        // One point: as ortslinieAusKoordinaten; only fixed points: false.
        R::TOrtslinie o, einzeln;
        std::vector<std::string> regeln, regelnEinzeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(Punkte{{"k^2+1", "2*k-4"}}, 'k', "Extrempunkt", o, regeln));
        R::ortslinieAusKoordinaten("k^2+1", "2*k-4", 'k', einzeln, regelnEinzeln);
        EXPECT_EQ(o.term, einzeln.term);
        EXPECT_EQ(o.memo, einzeln.memo);
        EXPECT_THAT(regeln, Contains(regelnEinzeln.back()));
        EXPECT_FALSE(R::ortslinieDerPunkte(Punkte{{"0", "0"}, {"1", "2"}}, 'k', "Extrempunkt", o, regeln));
    }
}

// f'(x)+x*f(x)=x: the solution is written simplified (dsolve:
// C1*exp(-x**2/2) + 1); with f(0)=3, k = 2.
TEST_F(BestimmenSymbolisch, DglLoesungVereinfacht)
{
    R::TDglTexte texte;
    std::vector<std::string> regeln;
    auto f = R::dglLoesung1("x", "x", 3, std::nullopt, texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gettermstring(TZahlDarstellung::alsDezimalZahl), "1+e^(-0,5*x^2)*k");
    ASSERT_EQ(texte.ausgaben.size(), 3U);
    EXPECT_EQ(texte.ausgaben[2], "x");
    regeln.clear();
    f = R::dglLoesung1("x", "x", 3, TVektorR2{0, 3}, texte, regeln);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(texte.bedingungErfuellt);
    const std::string loesung = f->gettermstring(TZahlDarstellung::alsDezimalZahl);
    EXPECT_THAT(regeln, Contains("Ergebnis: f(x)=" + loesung));
    EXPECT_LE(loesung.size(), std::string("1+2*e^(-0,5*x^2)").size()) << loesung;
    for (long double x : {-1.7L, 0.3L, 2.2L})
        relativGleich(wert(loesung, x), 1 + 2 * std::exp(-x * x / 2), 1e-15L);
}

} // namespace

}  // namespace test_bestimmenTaylorDglTest
