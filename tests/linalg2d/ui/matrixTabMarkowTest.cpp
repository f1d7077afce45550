// The limit matrix and the stationary distributions of typed transition
// matrices through the tab: every shown entry is the exact value rounded
// once, a tiny one in the power-of-ten form, compared to references
// computed here on rationals from the textbook formulas (stationary
// distribution of a regular chain, absorption through the fundamental
// matrix).

#include "matrixTabFixture.h"
#include "matrixTabExakt.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"
#include "platform/ui/spinedit.h"

#include <QAction>
#include <QPushButton>

#include <gmpxx.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace test_matrixTabMarkowTest {

namespace {

using matrixTabExakt::gezeigt;
using matrixTabExakt::TBrueche;
using matrixTabExakt::TTexte;

// A decimal typed with a comma, read here on its own.
mpq_class bruch(const std::string& text)
{
    const std::size_t komma = text.find(',');
    if (komma == std::string::npos)
        return mpq_class(text, 10);
    const std::string nachkomma = text.substr(komma + 1);
    mpz_class nenner = 1;
    for (std::size_t i = 0; i < nachkomma.size(); ++i)
        nenner *= 10;
    mpq_class q(mpz_class(text.substr(0, komma) + nachkomma, 10), nenner);
    q.canonicalize();
    return q;
}

TBrueche brueche(const TTexte& t)
{
    TBrueche m;
    for (const auto& zeile : t) {
        m.emplace_back();
        for (const std::string& x : zeile)
            m.back().push_back(bruch(x));
    }
    return m;
}

// x with a*x = b (a regular), by Gauss-Jordan on rationals.
TBrueche loese(TBrueche a, TBrueche b)
{
    const std::size_t n = a.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        while (a[p][k] == 0)
            ++p;
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (std::size_t i = 0; i < n; ++i) {
            if (i == k || a[i][k] == 0)
                continue;
            const mpq_class f = a[i][k] / a[k][k];
            for (std::size_t j = 0; j < n; ++j)
                a[i][j] -= f * a[k][j];
            for (std::size_t j = 0; j < b[i].size(); ++j)
                b[i][j] -= f * b[k][j];
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        for (mpq_class& x : b[i])
            x /= a[i][i];
    return b;
}

// The stationary distribution of the irreducible chain p (column j: the
// transitions from state j) restricted to the states `klasse`: n - 1 of
// the equations of (P - E) s = 0 and the sum 1.
std::vector<mpq_class> stationaer(const TBrueche& p, const std::vector<std::size_t>& klasse)
{
    const std::size_t k = klasse.size();
    TBrueche a(k, std::vector<mpq_class>(k));
    TBrueche b(k, std::vector<mpq_class>(1));
    for (std::size_t r = 0; r < k; ++r)
        for (std::size_t s = 0; s < k; ++s)
            a[r][s] = r + 1 == k ? mpq_class(1) : p[klasse[r]][klasse[s]] - (r == s ? 1 : 0);
    b[k - 1][0] = 1;
    const TBrueche x = loese(a, b);
    std::vector<mpq_class> s(p.size());
    for (std::size_t r = 0; r < k; ++r)
        s[klasse[r]] = x[r][0];
    return s;
}

// The limit of a chain with the closed aperiodic classes `klassen` and the
// transient states `transient`: the fundamental matrix N = (E - Q)^(-1) of
// the transient part (Q[u][t]: from t to u) gives the probabilities B = R N
// of ending in each class; the column of a state is the sum of the classes'
// distributions with those weights.
TBrueche grenze(const TBrueche& p, const std::vector<std::vector<std::size_t>>& klassen,
                const std::vector<std::size_t>& transient)
{
    const std::size_t n = p.size();
    const std::size_t t = transient.size();
    TBrueche ohneQ(t, std::vector<mpq_class>(t));
    TBrueche einheit(t, std::vector<mpq_class>(t));
    for (std::size_t u = 0; u < t; ++u) {
        einheit[u][u] = 1;
        for (std::size_t v = 0; v < t; ++v)
            ohneQ[u][v] = (u == v ? 1 : 0) - p[transient[u]][transient[v]];
    }
    const TBrueche fundamental = t > 0 ? loese(ohneQ, einheit) : TBrueche{};
    TBrueche g(n, std::vector<mpq_class>(n));
    for (const std::vector<std::size_t>& klasse : klassen) {
        const std::vector<mpq_class> s = stationaer(p, klasse);
        for (std::size_t j = 0; j < n; ++j) {
            mpq_class gewicht = 0;
            bool drin = false;
            for (std::size_t i : klasse)
                drin = drin || i == j;
            if (drin) {
                gewicht = 1;
            } else {
                for (std::size_t a = 0; a < t; ++a)
                    if (transient[a] == j)
                        for (std::size_t u = 0; u < t; ++u)
                            for (std::size_t i : klasse)
                                gewicht += p[i][transient[u]] * fundamental[u][a];
            }
            for (std::size_t i = 0; i < n; ++i)
                g[i][j] += s[i] * gewicht;
        }
    }
    return g;
}

} // namespace

// A typed chain with its closed classes and transient states, from which
// the tests build the exact limit.
struct TKettenFall {
    const char* name;
    TTexte p;
    std::vector<std::vector<std::size_t>> klassen;
    std::vector<std::size_t> transient;
};

class MatrixTabMarkowTest : public MatrixTabTest {
protected:
    TTexte grenzMatrix(const TTexte& p)
    {
        tab.GrenzmatrixStochastisch->trigger();
        tab.SpinEditMatrix1Spalten->setValue(static_cast<int>(p.size()));
        eingeben(tab.StringGridMatrix1, p);
        recorder.meldungen.clear();
        tab.BitBtnMatrixBerechne->click();
        return lesen(tab.StringGridErgebnisMatrix);
    }
    std::vector<std::string> verteilung(const TTexte& p, const std::vector<std::string>& start = {})
    {
        if (start.empty())
            tab.StationaereVerteilung->trigger();
        else
            tab.StationaereVerteilungmitAnfang->trigger();
        tab.SpinEditMatrix1Spalten->setValue(static_cast<int>(p.size()));
        eingeben(tab.StringGridMatrix1, p);
        for (std::size_t i = 0; i < start.size(); ++i)
            tab.StringGridEingabeVektorRN->setCells(1, static_cast<int>(i) + 1, QString::fromStdString(start[i]));
        recorder.meldungen.clear();
        tab.BitBtnMatrixBerechne->click();
        std::vector<std::string> s;
        for (const auto& zeile : lesen(tab.StringGridErgebnisVektorRN))
            s.push_back(zeile.front());
        return s;
    }
};

TEST_F(MatrixTabMarkowTest, LimitMatrixOfTypedChainsIsExact)
{
    const std::vector<TKettenFall> faelle{
        {"regular, one decimal",
         {{"0,5", "0,1", "0,2"}, {"0,3", "0,6", "0,2"}, {"0,2", "0,3", "0,6"}},
         {{0, 1, 2}},
         {}},
        // State 3 is entered with probability 10^(-20): its share of the
        // limit is about 1,3*10^(-20), not 0.
        {"tiny limit entry",
         {{"0,6", "0,7", "0,5"}, {"0,39999999999999999999", "0,3", "0"}, {"0,00000000000000000001", "0", "0,5"}},
         {{0, 1, 2}},
         {}},
        // Cycles of length 2 and 3 through state 1: aperiodic.
        {"cycles of length 2 and 3", {{"0", "0,5", "1"}, {"1", "0", "0"}, {"0", "0,5", "0"}}, {{0, 1, 2}}, {}},
        // States 3 and 4 absorb, 1 and 2 are left for good.
        {"absorbing",
         {{"0,2", "0,5", "0", "0"}, {"0,3", "0,1", "0", "0"}, {"0,4", "0,1", "1", "0"}, {"0,1", "0,3", "0", "1"}},
         {{2}, {3}},
         {0, 1}},
        // Two closed classes of two states each and a transient state that
        // ends in either: no unique stationary distribution, the limit of
        // the powers is shown.
        {"two closed classes",
         {{"0,9", "0,3", "0", "0", "0,3"},
          {"0,1", "0,7", "0", "0", "0"},
          {"0", "0", "0,2", "0,6", "0,5"},
          {"0", "0", "0,8", "0,4", "0"},
          {"0", "0", "0", "0", "0,2"}},
         {{0, 1}, {2, 3}},
         {4}},
        // Absorbed in state 3 with a probability of about 2*10^(-20).
        {"tiny absorption probability",
         {{"0,5", "0", "0"}, {"0,49999999999999999999", "1", "0"}, {"0,00000000000000000001", "0", "1"}},
         {{1}, {2}},
         {0}},
        // State 3 lingers with a probability of 1 - 2*10^(-25), which no
        // 80-bit value tells from 1, and leaves for 1 or 2 alike.
        {"lingering state",
         {{"1", "0", "0,0000000000000000000000001"},
          {"0", "1", "0,0000000000000000000000001"},
          {"0", "0", "0,9999999999999999999999998"}},
         {{0}, {1}},
         {2}},
    };
    for (const TKettenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TTexte gezeigtTab = grenzMatrix(f.p);
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
        EXPECT_EQ(gezeigtTab, gezeigt(grenze(brueche(f.p), f.klassen, f.transient)));
    }
    // The tiny entry in the power-of-ten form, as the reference writes it.
    const TTexte klein = grenzMatrix(faelle[1].p);
    EXPECT_NE(klein[2][0].find("*10^(-20)"), std::string::npos) << klein[2][0];
    EXPECT_EQ(klein[2][0], klein[2][2]);
}

TEST_F(MatrixTabMarkowTest, PeriodicChainsHaveNoLimitMatrix)
{
    // A cycle of three, a two-cycle entered from a transient state, and a
    // cycle of two between two pairs of states (period 2 of a class of 4).
    const std::vector<TTexte> faelle{
        {{"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}},
        {{"0", "1", "0,5"}, {"1", "0", "0,5"}, {"0", "0", "0"}},
        {{"0", "0", "0,5", "0,3"}, {"0", "0", "0,5", "0,7"}, {"0,1", "0,6", "0", "0"}, {"0,9", "0,4", "0", "0"}},
    };
    for (const TTexte& p : faelle) {
        for (const auto& zeile : grenzMatrix(p))
            for (const std::string& x : zeile)
                EXPECT_EQ(x, "");
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{TMatrizenRechnung::keineGrenzMatrix});
    }
}

TEST_F(MatrixTabMarkowTest, StationaryDistributionsOfTypedChainsAreExact)
{
    // The tiny chain: the unique stationary distribution, its 10^(-20)
    // entry included.
    const TTexte klein{{"0,6", "0,7", "0,5"}, {"0,39999999999999999999", "0,3", "0"},
                       {"0,00000000000000000001", "0", "0,5"}};
    const std::vector<mpq_class> s = stationaer(brueche(klein), {0, 1, 2});
    const std::vector<std::string> erwartet{gezeigt(s[0]), gezeigt(s[1]), gezeigt(s[2])};
    EXPECT_EQ(verteilung(klein), erwartet);
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
    EXPECT_EQ(verteilung(klein, {"0,2", "0,3", "0,5"}), erwartet);
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});

    // From the transient state 5 of two closed classes the chain reaches
    // the limit's column 5; from a start spread over both classes, the
    // mixture of the limit's columns.
    const TTexte zwei{{"0,9", "0,3", "0", "0", "0,3"},
                      {"0,1", "0,7", "0", "0", "0"},
                      {"0", "0", "0,2", "0,6", "0,5"},
                      {"0", "0", "0,8", "0,4", "0"},
                      {"0", "0", "0", "0", "0,2"}};
    const TBrueche g = grenze(brueche(zwei), {{0, 1}, {2, 3}}, {4});
    const std::vector<mpq_class> start{mpq_class(1, 10), 0, mpq_class(3, 10), 0, mpq_class(6, 10)};
    std::vector<std::string> gemischt;
    std::vector<std::string> spalte5;
    for (std::size_t i = 0; i < 5; ++i) {
        mpq_class x = 0;
        for (std::size_t j = 0; j < 5; ++j)
            x += g[i][j] * start[j];
        gemischt.push_back(gezeigt(x));
        spalte5.push_back(gezeigt(g[i][4]));
    }
    EXPECT_EQ(verteilung(zwei, {"0", "0", "0", "0", "1"}), spalte5);
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Es existieren mehrere stationäre Verteilungen - eine wird angezeigt"});
    EXPECT_EQ(verteilung(zwei, {"0,1", "0", "0,3", "0", "0,6"}), gemischt);
}

TEST_F(MatrixTabMarkowTest, PeriodicChainReachesADistributionFromBalancedStartsOnly)
{
    // The powers alternate; the distributions settle only where the start
    // is balanced between the two halves of the cycle, exactly: a start
    // 10^(-20) off the balance alternates for ever.
    const TTexte zwei{{"0", "1"}, {"1", "0"}};
    const TTexte mitZulauf{{"0", "1", "0,5"}, {"1", "0", "0,5"}, {"0", "0", "0"}};
    struct Fall {
        const TTexte* p;
        std::vector<std::string> start;
        std::vector<std::string> erreicht;  // empty: none
    };
    const std::vector<Fall> faelle{
        {&zwei, {"0,5", "0,5"}, {"0,5", "0,5"}},
        {&zwei, {"0,50000000000000000001", "0,49999999999999999999"}, {}},
        {&zwei, {"1", "0"}, {}},
        {&mitZulauf, {"0,25", "0,25", "0,5"}, {"0,5", "0,5", "0"}},
        {&mitZulauf, {"0,3", "0,2", "0,5"}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.start.front());
        const std::vector<std::string> s = verteilung(*f.p, f.start);
        if (f.erreicht.empty()) {
            EXPECT_EQ(s, std::vector<std::string>(f.start.size(), ""));
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{TMatrizenRechnung::keineGrenzVerteilung});
        } else {
            EXPECT_EQ(s, f.erreicht);
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
        }
    }
}

TEST_F(MatrixTabMarkowTest, OneOfSeveralStationaryDistributionsIsShownExactly)
{
    // Two closed classes: the distribution shown is that of the last
    // class, exactly, also where a class is left with 10^(-20) (an 80-bit
    // elimination mixed the classes there and lost the 10^(-20) flow).
    struct Fall {
        TTexte p;
        std::vector<std::size_t> klasse;
    };
    const std::vector<Fall> faelle{
        {{{"1", "0"}, {"0", "1"}}, {1}},
        {{{"0,9", "0,3", "0", "0", "0,3"},
          {"0,1", "0,7", "0", "0", "0"},
          {"0", "0", "0,2", "0,6", "0,5"},
          {"0", "0", "0,8", "0,4", "0"},
          {"0", "0", "0", "0", "0,2"}},
         {2, 3}},
        {{{"0,6", "0,3", "0", "0"},
          {"0,4", "0,7", "0", "0"},
          {"0", "0", "0,99999999999999999999", "0,5"},
          {"0", "0", "0,00000000000000000001", "0,5"}},
         {2, 3}},
        {{{"0,99999999999999999999", "0,5", "0", "0"},
          {"0,00000000000000000001", "0,5", "0", "0"},
          {"0", "0", "0,5", "0,5"},
          {"0", "0", "0,5", "0,5"}},
         {2, 3}},
    };
    for (const Fall& f : faelle) {
        const std::vector<mpq_class> s = stationaer(brueche(f.p), f.klasse);
        std::vector<std::string> erwartet;
        for (const mpq_class& x : s)
            erwartet.push_back(gezeigt(x));
        EXPECT_EQ(verteilung(f.p), erwartet);
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Es existieren mehrere stationäre Verteilungen - eine "
                                                               "wird angezeigt. Zur Bestimmung weiterer stat. Vert. "
                                                               "berechnen Sie die Grenzmatrix."});
    }
    // Three closed classes: no distribution, the hint to the limit matrix.
    EXPECT_EQ(verteilung({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(recorder.meldungen,
              std::vector<std::string>{"Es existieren mehrere stationäre Verteilungen - alle Spaltenvektoren der "
                                       "Grenzmatrix sind stationäre Verteilungen - wählen Sie ggf. den entsprechenden "
                                       "Menüpunkt."});
}

TEST_F(MatrixTabMarkowTest, TypedProbabilitiesAreCheckedAndUsedExactly)
{
    // A component a hair below 0 or above 1 is no probability.
    for (const TTexte& p : {TTexte{{"-0,00000000000000001", "0,3"}, {"1,00000000000000001", "0,7"}},
                            TTexte{{"1,00000000000000001", "0,3"}, {"-0,00000000000000001", "0,7"}}}) {
        grenzMatrix(p);
        EXPECT_EQ(recorder.meldungen,
                  std::vector<std::string>{"Die Matrix darf nur nicht negative Koeffizienten enthalten und die "
                                           "Koeffizientensumme muss in jeder Spalte 1 sein"});
    }

    // Thirds typed to 4 decimals: the columns add up to 0,9999 and 1, which
    // the allowance accepts; the chain meant is that of the columns scaled
    // to the sum 1 (not the powers of a matrix that fade to 0).
    const TTexte vierStellen{{"0,3333", "0,3333", "0,3334"}, {"0,3333", "0,3333", "0,3333"},
                             {"0,3333", "0,3334", "0,3333"}};
    TBrueche gemeint = brueche(vierStellen);
    for (std::size_t j = 0; j < 3; ++j) {
        const mpq_class summe = gemeint[0][j] + gemeint[1][j] + gemeint[2][j];
        for (std::size_t i = 0; i < 3; ++i)
            gemeint[i][j] /= summe;
    }
    const std::vector<mpq_class> s = stationaer(gemeint, {0, 1, 2});
    const std::vector<std::string> erwartet{gezeigt(s[0]), gezeigt(s[1]), gezeigt(s[2])};
    EXPECT_EQ(verteilung(vierStellen), erwartet);
    EXPECT_EQ(verteilung(vierStellen, {"0,2", "0,3", "0,5"}), erwartet);
    EXPECT_EQ(grenzMatrix(vierStellen), gezeigt(grenze(gemeint, {{0, 1, 2}}, {})));
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});

    // A state left with 10^(-25) is no boundary state: from the start, the
    // chain waits there 5*10^24 steps on average in half of the walks.
    tab.RegulaereMarkowKetteClick();
    tab.SpinEditMatrix1Spalten->setValue(3);
    eingeben(tab.StringGridMatrix1, {{"0", "0", "0"},
                                     {"0,5", "0,9999999999999999999999999", "0"},
                                     {"0,5", "0,0000000000000000000000001", "1"}});
    tab.BitBtnMatrixBerechne->click();
    EXPECT_EQ(zeilen(tab.MemoMarkowAusgabe),
              (std::vector<std::string>{"", "Die Wahrscheinlichkeit, vom Startzustand 1 zum Randzustand 3 zu gelangen, beträgt 1",
                                        "", "Die mittlere Weglänge vom Startzustand 1 bis zum Rand beträgt " +
                                                floatToStrGerundet(4, gerundet(mpq_class("5000000000000000000000001")))}));
}

TEST_F(MatrixTabMarkowTest, EveryTypedChainReachesItsDistributionFromEveryKindOfStart)
{
    // Columns typed exactly or adding up to 1 only within the allowance
    // (the chain meant: scaled to 1), starts typed exactly, within the
    // allowance (scaled alike) or with a root; regular, absorbing and
    // periodic chains. In the periodic chains the transient mass leaves in
    // one step and the cycle then returns to every state after 2 or 3
    // steps, so the chain settles after one step or never.
    const TTexte regulaer{{"0,5", "0,1", "0,2"}, {"0,3", "0,6", "0,2"}, {"0,2", "0,3", "0,6"}};
    const TTexte regulaerVier{{"0,3333", "0,3333", "0,3334"}, {"0,3333", "0,3333", "0,3333"},
                              {"0,3333", "0,3334", "0,3333"}};
    const TTexte absorbierend{
        {"0,2", "0,5", "0", "0"}, {"0,3", "0,1", "0", "0"}, {"0,4", "0,1", "1", "0"}, {"0,1", "0,3", "0", "1"}};
    const TTexte absorbierendVier{
        {"0,2", "0,5", "0", "0"}, {"0,3", "0,1", "0", "0"}, {"0,4", "0,1", "1", "0"}, {"0,0999", "0,3", "0", "1"}};
    const TTexte periodisch{{"0", "1", "0,5"}, {"1", "0", "0,5"}, {"0", "0", "0"}};
    const TTexte periodischVier{{"0", "0", "1"}, {"0,9999", "0", "0"}, {"0", "1", "0"}};

    const auto skaliert = [](TBrueche p) {
        for (std::size_t j = 0; j < p.size(); ++j) {
            mpq_class summe = 0;
            for (std::size_t i = 0; i < p.size(); ++i)
                summe += p[i][j];
            for (std::size_t i = 0; i < p.size(); ++i)
                p[i][j] /= summe;
        }
        return p;
    };
    const auto mal = [](const TBrueche& a, const std::vector<mpq_class>& v) {
        std::vector<mpq_class> w(a.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = 0; j < v.size(); ++j)
                w[i] += a[i][j] * v[j];
        return w;
    };
    // A start typed as c + d*sqrt(2) in each component.
    struct Start {
        std::vector<std::string> texte;
        std::vector<mpq_class> c;
        std::vector<mpq_class> d;
    };
    const auto getippt = [](const std::vector<std::string>& t) {
        Start s{t, {}, {}};
        for (const std::string& x : t) {
            s.c.push_back(bruch(x));
            s.d.emplace_back(0);
        }
        return s;
    };
    struct Fall {
        const char* name;
        const TTexte* p;
        // The limit of the powers (regular, absorbing), or none (periodic:
        // the chain after one step is compared with the step after it).
        std::vector<std::vector<std::size_t>> klassen;
        std::vector<std::size_t> transient;
        Start start;
        bool erreicht;
    };
    const mpq_class viertel(1, 4);
    const Start wurzel3{{"sqrt(2)/4", "1/2", "1/2-sqrt(2)/4"}, {0, mpq_class(1, 2), mpq_class(1, 2)},
                        {viertel, 0, -viertel}};
    const Start wurzel4{{"sqrt(2)/4", "1/2", "0", "1/2-sqrt(2)/4"},
                        {0, mpq_class(1, 2), 0, mpq_class(1, 2)},
                        {viertel, 0, 0, -viertel}};
    const Start wurzelZulauf{{"sqrt(2)/4", "sqrt(2)/4", "1-sqrt(2)/2"}, {0, 0, 1}, {viertel, viertel, mpq_class(-1, 2)}};
    const Start wurzelUngleich{{"sqrt(2)/4", "0", "1-sqrt(2)/4"}, {0, 0, 1}, {viertel, 0, -viertel}};
    // A third typed as a root: its rounding may differ from that of 1/3.
    const Start wurzelDrittel{{"sqrt(1/9)", "1/3", "sqrt(4/36)"},
                              {mpq_class(1, 3), mpq_class(1, 3), mpq_class(1, 3)},
                              {0, 0, 0}};
    const std::vector<Fall> faelle{
        {"regular", &regulaer, {{0, 1, 2}}, {}, getippt({"0,2", "0,3", "0,5"}), true},
        {"regular, start within the allowance", &regulaer, {{0, 1, 2}}, {}, getippt({"0,3333", "0,3333", "0,3333"}), true},
        {"regular, start with a root", &regulaer, {{0, 1, 2}}, {}, wurzel3, true},
        {"regular, scaled columns", &regulaerVier, {{0, 1, 2}}, {}, getippt({"0,2", "0,3", "0,5"}), true},
        {"regular, scaled columns, start within the allowance", &regulaerVier, {{0, 1, 2}}, {},
         getippt({"0,1", "0,2", "0,7001"}), true},
        {"regular, scaled columns, start with a root", &regulaerVier, {{0, 1, 2}}, {}, wurzel3, true},
        {"absorbing", &absorbierend, {{2}, {3}}, {0, 1}, getippt({"0,3", "0,6", "0", "0,1"}), true},
        {"absorbing, start within the allowance", &absorbierend, {{2}, {3}}, {0, 1},
         getippt({"0,3", "0,5999", "0", "0,1"}), true},
        {"absorbing, start with a root", &absorbierend, {{2}, {3}}, {0, 1}, wurzel4, true},
        {"absorbing, scaled columns", &absorbierendVier, {{2}, {3}}, {0, 1}, getippt({"0,3", "0,6", "0", "0,1"}), true},
        {"absorbing, scaled columns, start within the allowance", &absorbierendVier, {{2}, {3}}, {0, 1},
         getippt({"0,7", "0,3001", "0", "0"}), true},
        {"absorbing, scaled columns, start with a root", &absorbierendVier, {{2}, {3}}, {0, 1}, wurzel4, true},
        {"periodic, balanced", &periodisch, {}, {}, getippt({"0,25", "0,25", "0,5"}), true},
        {"periodic, balanced within the allowance", &periodisch, {}, {}, getippt({"0,25", "0,25", "0,4999"}), true},
        {"periodic, unbalanced within the allowance", &periodisch, {}, {}, getippt({"0,2501", "0,25", "0,4998"}),
         false},
        {"periodic, balanced with a root", &periodisch, {}, {}, wurzelZulauf, true},
        {"periodic, unbalanced with a root", &periodisch, {}, {}, wurzelUngleich, false},
        {"periodic, scaled columns", &periodischVier, {}, {}, getippt({"1/3", "1/3", "1/3"}), true},
        {"periodic, scaled columns, start within the allowance", &periodischVier, {}, {},
         getippt({"0,3333", "0,3333", "0,3333"}), true},
        {"periodic, scaled columns, unbalanced start", &periodischVier, {}, {}, getippt({"0,3334", "0,3333", "0,3333"}),
         false},
        {"periodic, scaled columns, start with a root", &periodischVier, {}, {}, wurzelDrittel, true},
        {"periodic, scaled columns, unbalanced start with a root", &periodischVier, {}, {}, wurzel3, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TBrueche p = skaliert(brueche(*f.p));
        const std::size_t n = p.size();
        mpq_class summe = 0;
        for (std::size_t j = 0; j < n; ++j)
            summe += f.start.c[j];
        const bool mitWurzel = f.start.d != std::vector<mpq_class>(n, mpq_class(0));
        std::vector<mpq_class> c = f.start.c;
        if (!mitWurzel)
            for (mpq_class& x : c)
                x /= summe;
        std::vector<mpq_class> erwartetC;
        std::vector<mpq_class> erwartetD;
        bool erreicht = true;
        if (f.klassen.empty()) {
            const std::vector<mpq_class> c1 = mal(p, c);
            const std::vector<mpq_class> d1 = mal(p, f.start.d);
            erreicht = mal(p, c1) == c1 && mal(p, d1) == d1;
            erwartetC = c1;
            erwartetD = d1;
        } else {
            const TBrueche g = grenze(p, f.klassen, f.transient);
            erwartetC = mal(g, c);
            erwartetD = mal(g, f.start.d);
        }
        ASSERT_EQ(erreicht, f.erreicht);

        const std::vector<std::string> s = verteilung(*f.p, f.start.texte);
        if (!erreicht) {
            EXPECT_EQ(s, std::vector<std::string>(n, ""));
            EXPECT_EQ(recorder.meldungen, std::vector<std::string>{TMatrizenRechnung::keineGrenzVerteilung});
            continue;
        }
        std::vector<std::string> meldungen;
        if (f.klassen.size() > 1)
            meldungen.emplace_back("Es existieren mehrere stationäre Verteilungen - eine wird angezeigt");
        EXPECT_EQ(recorder.meldungen, meldungen);
        for (std::size_t i = 0; i < n; ++i) {
            if (sgn(erwartetD[i]) == 0) {
                EXPECT_EQ(s[i], gezeigt(erwartetC[i])) << i;
                continue;
            }
            // c + d*sqrt(2) near 0,5 without cancellation: the reference
            // is good to a few units of 10^(-19), far below the digits shown.
            const long double r = gerundet(erwartetC[i]) + gerundet(erwartetD[i]) * std::sqrt(2.0L);
            EXPECT_EQ(s[i], floatToDezimalStr(r)) << i;
        }
    }
}

TEST_F(MatrixTabMarkowTest, AbsorbingChainWithColumnsWithinTheAllowanceAgreesWithItsLimit)
{
    // Columns that add up to 1 only within the allowance are the columns
    // scaled to the sum 1, for the absorbing task as for the limit: both
    // are compared with the scaled chain on rationals (absorption from the
    // limit's column of the start state 1, the mean number of steps from
    // the fundamental matrix N = (E - Q)^(-1)). Unscaled, the first chain
    // would show "0,9998" and "2,9996", the second "0,4999" and "1,4999",
    // the third a probability of 1,0002, the fourth two boundary states.
    const std::vector<TKettenFall> faelle{
        {"stays with 0,4999, absorbed with 0,5",
         {{"0", "0", "0"}, {"1", "0,4999", "0"}, {"0", "0,5", "1"}},
         {{2}},
         {0, 1}},
        {"thirds typed as 0,3333",
         {{"0", "0", "0", "0"}, {"0,3333", "0,3333", "0", "0"}, {"0,3333", "0,3333", "1", "0"}, {"0,3333", "0,3333", "0", "1"}},
         {{2}, {3}},
         {0, 1}},
        {"stays with 0,5001, absorbed with 0,5",
         {{"0", "0", "0"}, {"1", "0,5001", "0"}, {"0", "0,5", "1"}},
         {{2}},
         {0, 1}},
        // A typed 1 on the diagonal beside 0,00005: scaled, state 2 is left
        // now and then, so it is no boundary state and the walk ends in 3.
        {"diagonal 1 beside 0,00005",
         {{"0", "0", "0"}, {"1", "1", "0"}, {"0", "0,00005", "1"}},
         {{2}},
         {0, 1}},
    };
    for (const TKettenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TBrueche p = brueche(f.p);
        const std::size_t n = p.size();
        for (std::size_t j = 0; j < n; ++j) {
            mpq_class summe = 0;
            for (std::size_t i = 0; i < n; ++i)
                summe += p[i][j];
            for (std::size_t i = 0; i < n; ++i)
                p[i][j] /= summe;
        }
        const TBrueche g = grenze(p, f.klassen, f.transient);
        const std::size_t t = f.transient.size();
        TBrueche ohneQ(t, std::vector<mpq_class>(t));
        TBrueche einheit(t, std::vector<mpq_class>(t));
        for (std::size_t u = 0; u < t; ++u) {
            einheit[u][u] = 1;
            for (std::size_t v = 0; v < t; ++v)
                ohneQ[u][v] = (u == v ? 1 : 0) - p[f.transient[u]][f.transient[v]];
        }
        const TBrueche fundamental = loese(ohneQ, einheit);
        mpq_class schritte = 0;
        for (std::size_t u = 0; u < t; ++u)
            schritte += fundamental[u][0];

        std::vector<std::string> erwartet;
        for (const auto& klasse : f.klassen)
            erwartet.insert(erwartet.end(),
                            {"", "Die Wahrscheinlichkeit, vom Startzustand 1 zum Randzustand " +
                                     std::to_string(klasse.front() + 1) + " zu gelangen, beträgt " +
                                     floatToStrGerundet(4, gerundet(g[klasse.front()][0]))});
        erwartet.insert(erwartet.end(), {"", "Die mittlere Weglänge vom Startzustand 1 bis zum Rand beträgt " +
                                                 floatToStrGerundet(4, gerundet(schritte))});
        tab.RegulaereMarkowKetteClick();
        tab.SpinEditMatrix1Spalten->setValue(static_cast<int>(n));
        eingeben(tab.StringGridMatrix1, f.p);
        recorder.meldungen.clear();
        tab.BitBtnMatrixBerechne->click();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
        EXPECT_EQ(zeilen(tab.MemoMarkowAusgabe), erwartet);
        EXPECT_EQ(grenzMatrix(f.p), gezeigt(g));
    }
}

TEST_F(MatrixTabMarkowTest, InexactChainKeepsThePowersWithTheRelativeRule)
{
    // State 1 stays with sqrt(2)/4, moves to the absorbing 2 with the same
    // and to the absorbing 3 with the rest: its row of the limit is 0, its
    // column the absorption probabilities.
    const TTexte p{{"sqrt(2)/4", "0", "0"}, {"sqrt(2)/4", "1", "0"}, {"1-sqrt(2)/2", "0", "1"}};
    const TTexte g = grenzMatrix(p);
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{});
    EXPECT_EQ(g[0], (std::vector<std::string>{"0", "0", "0"}));
    const long double w = std::sqrt(2.0L) / 4;
    const long double nachZwei = w / (1 - w);
    const long double nachDrei = (1 - 2 * w) / (1 - w);
    EXPECT_NEAR(static_cast<double>(wert(tab.StringGridErgebnisMatrix, 1, 2)), static_cast<double>(nachZwei), 1e-15);
    EXPECT_NEAR(static_cast<double>(wert(tab.StringGridErgebnisMatrix, 1, 3)), static_cast<double>(nachDrei), 1e-15);
    EXPECT_EQ((std::vector<std::string>{g[1][1], g[1][2], g[2][1], g[2][2]}),
              (std::vector<std::string>{"1", "0", "0", "1"}));
}

} // namespace test_matrixTabMarkowTest
