// The shortcuts of the transforming solvers compared with the long way: a
// power equation without a solution (x^2+1=0) whose transforming steps only
// draw, and display texts that are not made twice for an unchanged
// equation. With and without them every equation gives the same solutions,
// multiplicities, special case, error, step lines, number of random draws
// and next draw, under several seeds, in both number forms and without the
// worked steps; the table holds the forms next to the shortcut's condition
// (odd exponents, solvable powers, other orders and shapes, another
// variable, nested uses), so a looser condition shows as a difference.

#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include "bench/symbolic/gleichungsListe.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace test_solvetermclss_abkuerzungTest {

namespace {

struct TLauf {
    std::vector<long double> loesungen;
    std::vector<std::pair<long double, std::int64_t>> ordnungen;
    std::vector<std::string> schritte;
    std::vector<std::string> parameterLoesungen;
    std::string gleichung;
    TSonderfall sonderFall;
    int fehler;
    std::uint64_t gezogen;
    int naechsterZug;
    bool operator==(const TLauf&) const = default;
};

struct TFall {
    std::string text;
    char parameter = '\0'; // an equation with a parameter: solved for x
};

TLauf geloest(const TFall& f, bool abkuerzen, std::uint64_t saat, TZahlDarstellung form,
              bool mitLoesungsweg)
{
    auto t = gebaut(f.text);
    TSolveTermTreePruefer::abkuerzen(*t, abkuerzen);
    t->mitLoesungsweg = mitLoesungsweg;
    if (f.parameter != '\0') {
        t->loesungsVariable = 'x';
        t->parameter = f.parameter;
    }
    RandomSeed(saat);
    const std::uint64_t vorher = RandomErzeugt();
    t->solve(f.parameter != '\0', form);
    const std::uint64_t gezogen = RandomErzeugt() - vorher;
    return {werte(t->loesungsListe),
            ordnungen(t->ordnungsliste),
            zeilen(t->solveRegelliste),
            zeilen(t->paramLoesungsListe),
            t->getterm(TZahlDarstellung::alsBruch),
            t->sonderFall,
            t->noError() ? 0 : (t->solveTermTreeError.number != 0 ? t->solveTermTreeError.number
                                                                     : -1),
            gezogen,
            Random(1 << 30)};
}

void vergleichen(const std::vector<TFall>& faelle)
{
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.text);
        for (const std::uint64_t saat : {1u, 7u})
            for (const auto form : {TZahlDarstellung::alsBruch, TZahlDarstellung::alsDezimalZahl})
                for (const bool mitLoesungsweg : {true, false}) {
                    SCOPED_TRACE(saat);
                    SCOPED_TRACE(mitLoesungsweg);
                    const TLauf lang = geloest(f, false, saat, form, mitLoesungsweg);
                    const TLauf kurz = geloest(f, true, saat, form, mitLoesungsweg);
                    EXPECT_EQ(kurz, lang);
                }
    }
}

TEST(SolveAbkuerzung, PowerEquationsWithoutSolutionAndTheirNeighbours)
{
    vergleichen({
        // the shortcut's forms, alone and inside other solvers
        {"x^2+1=0"}, {"x^4+16=0"}, {"2*x^2+8=0"}, {"-x^2-3=0"}, {"3+0,5*x^6=0"},
        {"x^2=-4"}, {"pi+x^2=0"}, {"e+2*x^4=0"}, {"x^4+5*x^2+4=0"}, {"x^4+x^2+1=0"},
        {"(x^2+1)*(x-2)=0"}, {"(x^2+4)^3=0"}, {"(x^2+1)/(x-1)=0"}, {"ln(x^2+1)=0"},
        {"abs(x^2+3)=1"}, {"e^(x^2+1)=1"}, {"sqrt(x^2+1)=0"}, {"x^6+1=0"},
        {"y^2+1=0"}, {"t^4+2=0"},
        // next to them: solvable, odd, broken or negative exponents, other
        // orders and shapes
        {"x^2-1=0"}, {"x^4-16=0"}, {"x^3+8=0"}, {"x^5+1=0"}, {"x^2=0"}, {"x^2+0=0"},
        {"x^(0,5)+1=0"}, {"x^(-2)+1=0"}, {"x^2+x+1=0"}, {"x^2+1+x=0"}, {"2*x^2*3+1=0"},
        {"(x+1)^2+1=0"}, {"x^2+1=x^2"}, {"x^2+1=2*x^2+5"}, {"(2*x)^2+1=0"},
        {"x^2+sin(1)=0"}, {"x^2+1=-x^4"}, {"sqrt(x)+1=0"}, {"abs(x)+1=0"},
        // with a parameter the other letter is no solution variable
        {"a*x^2+1=0", 'a'}, {"x^2+a^2+1=0", 'a'},
    });
}

// The dispatcher on terms as other solvers hand them over, not simplified
// before: the first step changes some of them, one holds another letter
// than the solution variable.
TEST(SolveAbkuerzung, TermsHandedToTheDispatcher)
{
    for (const char* term : {"1+x^2", "1+1*x^2", "2+x^2*1", "(-1)+x^2", "1+2*3*x^2", "1+(x^2)",
                             "4-(-1)*x^2", "1+y^2", "2+2*y^4", "x^2+1", "pi+x^2+0"}) {
        SCOPED_TRACE(term);
        auto loesen = [term](bool abkuerzen) {
            auto t = gebaut("x=0");
            t->loesungsVariable = 'x';
            TSolveTermTreePruefer::abkuerzen(*t, abkuerzen);
            TBinTreeNode* n = knotenAus(term);
            RandomSeed(3);
            const std::uint64_t vorher = RandomErzeugt();
            TSolveTermTreePruefer::untersuche(*t, n, true);
            TLauf l{werte(t->loesungsListe),
                    ordnungen(t->ordnungsliste),
                    zeilen(t->solveRegelliste),
                    {},
                    n != nullptr ? t->getterm(n, TZahlDarstellung::alsBruch) : "",
                    t->sonderFall,
                    t->solveTermTreeError.number,
                    RandomErzeugt() - vorher,
                    Random(1 << 30)};
            delete n;
            return l;
        };
        EXPECT_EQ(loesen(true), loesen(false));
    }
}

TEST(SolveAbkuerzung, SchoolAndRandomEquations)
{
    std::vector<TFall> faelle;
    for (const char* datei : {QUADRIVO_POLYNOMGLEICHUNGEN, QUADRIVO_UMFORMGLEICHUNGEN})
        for (const std::string& zeile : termDatei(datei))
            if (zeile.find('|') == std::string::npos)
                faelle.push_back({zeile});
    // c + a*x^n in every combination of signs, exponents and sides
    std::mt19937 zufall(4711);
    auto zahl = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    auto mitVorzeichen = [](int k) {
        return k < 0 ? "(" + std::to_string(k) + ")" : std::to_string(k);
    };
    for (int i = 0; i < 60; ++i) {
        const std::string potenz = mitVorzeichen(zahl(-3, 3)) + "*x^" + std::to_string(zahl(1, 6));
        const std::string c = mitVorzeichen(zahl(-5, 5));
        switch (zahl(0, 3)) {
        case 0: faelle.push_back({potenz + "+" + c + "=0"}); break;
        case 1: faelle.push_back({c + "+" + potenz + "=0"}); break;
        case 2: faelle.push_back({potenz + "=" + c}); break;
        default:
            faelle.push_back({"(" + potenz + "+" + c + ")*(x-" + std::to_string(zahl(0, 3)) + ")=0"});
        }
    }
    vergleichen(faelle);
}

// Sums of plain monomials joined by +, whose text a step makes only for
// its draws, are not shown: random ones and the forms next to the
// condition (a difference, a constant, a quotient, a negative or broken
// exponent, a number on the right of a product, nested sums, two letters,
// like summands) give the same results as with the text made.
TEST(SolveAbkuerzung, PlainPolynomialSumsNotShownForNothing)
{
    std::vector<TFall> faelle = {
        {"x^2+1=0"}, {"x^4+5*x^2+4=0"}, {"3*x+6=0"}, {"x+x^2+x^3+1=0"}, {"x^2+x^2+1=0"},
        {"0*x^2+1=0"}, {"1*x^2+1=0"}, {"x^1+2=0"}, {"0,5*x^2+2,5=0"}, {"x^0+1=0"},
        {"x^2-1=0"}, {"x^2-3*x+2=0"}, {"pi+x^2=0"}, {"x^2+1/2=0"}, {"x^(-2)+1=0"},
        {"x^(0,5)+1=0"}, {"x^2*3+1=0"}, {"2*x*3+1=0"}, {"x^2+(x+1)=0"}, {"(x^2+1)+x=0"},
        {"x*x+1=0"}, {"x^2+y+1=0"}, {"x^2+a+1=0", 'a'}, {"a*x^2+x+1=0", 'a'}, {"y^2+y+1=0"},
        {"x^2+1=x"}, {"x^6+x^3+2=0"}, {"(-2)*x^2+1=0"}, {"-x^2+1=0"}, {"x^2-1+x=0"},
        {"x^3-2+x^2=0"}, {"x^4-x^2+1+x=0"},
    };
    std::mt19937 zufall(815);
    auto zahl = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    const std::vector<std::string> nachbarn = {"-x", "-2", "+pi", "+1/x", "+x^(-1)", "+x*x"};
    for (int i = 0; i < 40; ++i) {
        std::string p;
        const int summanden = zahl(1, 4);
        for (int k = 0; k < summanden; ++k) {
            if (!p.empty())
                p += "+";
            const int e = zahl(0, 4);
            const int c = zahl(0, 3);
            const std::string potenz = e == 0 ? std::to_string(zahl(1, 9))
                                       : e == 1 ? "x"
                                                : "x^" + std::to_string(e);
            p += c > 1 && e > 0 ? std::to_string(c) + "*" + potenz : potenz;
        }
        if (zahl(0, 3) == 0)
            p += nachbarn[static_cast<std::size_t>(zahl(0, 5))];
        faelle.push_back({p + "=0"});
    }
    vergleichen(faelle);
}

// The condition itself: making the text of an equation whose left side
// passes it draws nothing, takes no unreine step and reads no direction;
// among the forms it refuses are some whose texts draw.
TEST(SolveAbkuerzung, TextsOfPlainPolynomialSumsDrawNothing)
{
    auto zieht = [](const std::string& gleichung, bool& ohneZuege) {
        auto t = gebaut(gleichung);
        ohneZuege = TSolveTermTreePruefer::anzeigeOhneZuege(*t, t->root->left);
        const auto vorher = TSolveTermTreePruefer::zuegeUndUnrein(*t);
        const std::uint64_t richtung = TSolveTermTreePruefer::richtungGelesen(*t);
        const std::uint64_t erzeugt = RandomErzeugt();
        t->getterm(t->root, TZahlDarstellung::alsBruch);
        t->getterm(t->root->left, TZahlDarstellung::alsDezimalZahl);
        return TSolveTermTreePruefer::zuegeUndUnrein(*t) != vorher ||
               TSolveTermTreePruefer::richtungGelesen(*t) != richtung ||
               RandomErzeugt() != erzeugt;
    };
    std::mt19937 zufall(2718);
    auto zahl = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    for (int i = 0; i < 300; ++i) {
        std::string p;
        const int summanden = zahl(1, 6);
        for (int k = 0; k < summanden; ++k) {
            const int e = zahl(0, 5);
            const std::string potenz = e == 0 ? std::to_string(zahl(0, 20))
                                       : e == 1 ? "x"
                                                : "x^" + std::to_string(e);
            p += (p.empty() ? "" : "+") +
                 (zahl(0, 1) == 0 && e > 0 ? std::to_string(zahl(0, 12)) + "*" + potenz : potenz);
        }
        SCOPED_TRACE(p);
        bool ohneZuege = false;
        const bool gezogen = zieht(p + "=0", ohneZuege);
        EXPECT_TRUE(ohneZuege);
        EXPECT_FALSE(gezogen);
    }
    int ziehende = 0;
    for (const char* gleichung : {"x^2-1=0", "x^4-5*x^2+4=0", "x^2+1-x=0", "3-x=0", "x^2+1/x=0",
                                  "x^2+x^(-2)=0", "pi+x^2=0", "x^2*3+1=0", "x^2+(x+1)=0"}) {
        SCOPED_TRACE(gleichung);
        bool ohneZuege = true;
        ziehende += zieht(gleichung, ohneZuege) ? 1 : 0;
        EXPECT_FALSE(ohneZuege);
    }
    EXPECT_GT(ziehende, 0);
}

// The text of an equation L = 0 made as the text of L and "=0" where L is a
// sum of plain monomials: the same text, draws, unreine steps and next draw
// as the text of the equation, for such sums and the sides next to them
// (differences, quotients, powers to turn, whose texts draw), in both number
// forms; other equations are shown whole.
TEST(SolveAbkuerzung, EquationTextFromItsLeftSide)
{
    int ziehende = 0;
    for (const char* gleichung :
         {"x^2+1=0", "x^2-1=0", "x^4-5*x^2+4=0", "3-x=0", "x^2+1/x=0", "x^(-2)-x=0",
          "(x-1)/(x+2)=0", "2^x-4=0", "sin(x)-0,5=0", "x*(x-1)*(x+1)=0", "x-x^3+2=0",
          "x^2-1=x", "x^2-1=x-3", "x=0", "0=0", "x^2+1=0,5", "-x^2-x-1=0", "4+5*x^2+x^4=0",
          "x+x^2+x^3+1=0", "0,5*x^2+2,5=0", "1+x^2=0", "2*x^3=0", "x^2+x^2=0"}) {
        SCOPED_TRACE(gleichung);
        for (const auto form : {TZahlDarstellung::alsBruch, TZahlDarstellung::alsDezimalZahl}) {
            auto zeigen = [&](bool geteilt) {
                auto t = gebaut(gleichung);
                RandomSeed(11);
                const std::uint64_t erzeugt = RandomErzeugt();
                const auto vorher = TSolveTermTreePruefer::zuegeUndUnrein(*t);
                const std::string text =
                    geteilt ? TSolveTermTreePruefer::gleichungsText(*t, t->root, form)
                            : t->getterm(t->root, form);
                const auto nachher = TSolveTermTreePruefer::zuegeUndUnrein(*t);
                const std::uint64_t gezogen = RandomErzeugt() - erzeugt;
                const int naechster = Random(1 << 30);
                return std::make_tuple(text, nachher.first - vorher.first,
                                       nachher.second - vorher.second, gezogen, naechster);
            };
            const auto lang = zeigen(false);
            EXPECT_EQ(zeigen(true), lang);
            ziehende += std::get<3>(lang) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(ziehende, 0);
}

} // namespace

}  // namespace test_solvetermclss_abkuerzungTest
