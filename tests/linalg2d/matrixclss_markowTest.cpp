#include "linalg2d/matrixclss.h"

#include "matrixTestHilfen.h"

#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace test_matrixclss_markowTest {

TEST(MatrixMarkow, StochasticVectors)
{
    const struct {
        TVektorRN v;
        bool stochastisch;
    } faelle[] = {
        {{0.3L, 0.7L}, true},        {{0.5L, 0.49995L}, true}, {{0.5L, 0.4998L}, false},
        {{1.2L, -0.2L}, false},      {{}, false},              {{1, 0, 0}, true},
        // Untyped components outside [0; 1] by their rounding against the
        // size 1 of a distribution, or by more.
        {{-1e-20L, 1}, true},        {{1 + 0x1p-63L, 0}, true}, {{-1e-17L, 1}, false},
        {{1 + 1e-17L, 0}, false},
    };
    TMatrizenRechnung engine;
    for (const auto& f : faelle)
        EXPECT_EQ(engine.stochastischerVektor(f.v), f.stochastisch);
    EXPECT_TRUE(engine.stochastischeMatrix({{0.9L, 0.5L}, {0.1L, 0.5L}}));
    EXPECT_FALSE(engine.stochastischeMatrix({{0.5L, 0.6L}, {0.5L, 0.5L}}));
}

TEST(MatrixMarkow, StationaryDistributions)
{
    const TMatrix zweiKlassen{{1, 0, 0}, {0, 0.5L, 0.5L}, {0, 0.5L, 0.5L}};
    const struct {
        const char* name;
        TMatrix m;
        TVektorRN start;
        int loesungsdim;
        TVektorRN verteilung;
        const char* errortext;
    } faelle[] = {
        {"regular", {{0.9L, 0.5L}, {0.1L, 0.5L}}, {}, 0, {5.0L / 6, 1.0L / 6}, ""},
        {"regular from a start", {{0.9L, 0.5L}, {0.1L, 0.5L}}, {0, 1}, 0, {5.0L / 6, 1.0L / 6}, ""},
        {"identity", {{1, 0}, {0, 1}}, {}, 1, {0, 1}, ""},
        {"identity from a start", {{1, 0}, {0, 1}}, {0.3L, 0.7L}, 1, {0.3L, 0.7L}, ""},
        {"periodic", {{0, 1}, {1, 0}}, {}, 0, {0.5L, 0.5L}, ""},
        {"periodic from its distribution", {{0, 1}, {1, 0}}, {0.5L, 0.5L}, 0, {0.5L, 0.5L}, ""},
        {"periodic from a state", {{0, 1}, {1, 0}}, {1, 0}, 0, {}, TMatrizenRechnung::keineGrenzVerteilung},
        // The system's particular solution (-1; 1; 1) mixes the two closed
        // classes with a negative weight; its positive part is shown.
        {"two closed classes", zweiKlassen, {}, 1, {0, 0.5L, 0.5L}, ""},
        {"two closed classes from a start", zweiKlassen, {0.5L, 0.5L, 0}, 1, {0.5L, 0.25L, 0.25L}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TMatrizenRechnung engine;
        int loesungsdim = 99;
        const TVektorRN s = engine.stationaer(f.m, f.start, loesungsdim);
        EXPECT_EQ(loesungsdim, f.loesungsdim);
        erwarteVektor(s, f.verteilung);
        EXPECT_EQ(engine.errortext, f.errortext);
        if (!s.empty()) {
            EXPECT_TRUE(engine.stochastischerVektor(s));
            erwarteVektor(engine.multiplikation(f.m, s), s);
        }
    }
}

TEST(MatrixMarkow, LimitMatrix)
{
    TMatrizenRechnung engine;
    erwarteMatrix(engine.grenzMatrix({{0.9L, 0.5L}, {0.1L, 0.5L}}), {{5.0L / 6, 5.0L / 6}, {1.0L / 6, 1.0L / 6}});
    EXPECT_EQ(engine.errortext, "");

    // several stationary distributions: none here, the powers' limit exists
    EXPECT_TRUE(engine.grenzMatrix({{1, 0}, {0, 1}}).empty());
    EXPECT_EQ(engine.errortext, "");
    erwarteMatrix(engine.limes({{1, 0}, {0, 1}}), {{1, 0}, {0, 1}});

    // a unique stationary distribution, but the powers alternate or cycle,
    // also in a closed class beside a transient state
    for (const TMatrix& m : {TMatrix{{0, 1}, {1, 0}}, TMatrix{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                             TMatrix{{0, 0, 0}, {1, 0, 1}, {0, 1, 0}}}) {
        EXPECT_TRUE(engine.grenzMatrix(m).empty());
        EXPECT_EQ(engine.errortext, TMatrizenRechnung::keineGrenzMatrix);
    }

    // Slow, but converging: the powers 1000 and 2000 still differ.
    const TMatrix treu{{0.99L, 0.01L}, {0.01L, 0.99L}};
    erwarteMatrix(engine.grenzMatrix(treu), {{0.5L, 0.5L}, {0.5L, 0.5L}});
    EXPECT_EQ(engine.errortext, "");
    int d = -1;
    erwarteVektor(engine.stationaer(treu, {1, 0}, d), {0.5L, 0.5L});
    EXPECT_EQ(engine.errortext, "");
    // A cycle of length 2 next to one of length 3 is aperiodic, a class
    // with a loop too.
    EXPECT_FALSE(engine.periodischeKlasse({{0, 0, 1}, {0.5L, 0, 0}, {0.5L, 1, 0}}));
    EXPECT_FALSE(engine.periodischeKlasse({{0.5L, 1}, {0.5L, 0}}));
    EXPECT_TRUE(engine.periodischeKlasse({{0, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}));
    // A typed transition of 10^(-17) back to the state itself makes the
    // class aperiodic: it is a transition like any other.
    EXPECT_TRUE(engine.periodischeKlasse(alsGetippt(TMatrix{{0, 1}, {1, 0}})));
    TMatrix schleife{{1e-17L, 1}, {1 - 1e-17L, 0}};
    exakteMatrix::anhaengen(schleife[0], {*exakterBruch("1E-17"), mpq_class(1)});
    exakteMatrix::anhaengen(schleife[1], {mpq_class(1) - *exakterBruch("1E-17"), mpq_class(0)});
    EXPECT_FALSE(engine.periodischeKlasse(schleife));
}

// The limit of the powers of typed matrices: a transition matrix exactly,
// each element carrying its exact value; a periodic one has none; a typed
// matrix that is no transition matrix keeps the powers.
TEST(MatrixMarkow, LimitOfTypedMatrices)
{
    TMatrizenRechnung engine;
    const TMatrix g = engine.limes(matrixMitTexten({{"0,9", "0,5"}, {"0,1", "0,5"}}));
    EXPECT_EQ(engine.errortext, "");
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(exakteMatrix::alsBrueche(g),
              (exakteMatrix::TBruchMatrix{{mpq_class(5, 6), mpq_class(5, 6)}, {mpq_class(1, 6), mpq_class(1, 6)}}));

    engine.errortext.clear();
    EXPECT_TRUE(engine.limes(matrixMitTexten({{"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}})).empty());
    EXPECT_EQ(engine.errortext, TMatrizenRechnung::keinLimes);

    engine.errortext.clear();
    erwarteMatrix(engine.limes(matrixMitTexten({{"0,5", "0"}, {"0", "0,5"}})), {{0, 0}, {0, 0}});
    EXPECT_EQ(engine.errortext, "");
    for (const TVektorRN& zeile : engine.limes(matrixMitTexten({{"0,5", "0"}, {"0", "0,5"}})))
        for (long double x : zeile)
            EXPECT_EQ(x, 0.0L);
}

TEST(MatrixMarkow, AbsorbingChains)
{
    TMatrizenRechnung engine;
    TIndexMenge rand;
    int startNummer = 0;
    int startAnz = -1;
    int randAnz = -1;

    // 1 goes to 2 or 3, 2 goes to 3, 3 has no outgoing transitions
    const TMatrix m{{0, 0, 0}, {0.5L, 0, 0}, {0.5L, 1, 0}};
    EXPECT_EQ(engine.istRegMarkowMatrix(m, rand, startNummer, startAnz, randAnz), 0);
    EXPECT_EQ(rand, TIndexMenge().set(3));
    EXPECT_EQ(randAnz, 1);
    EXPECT_EQ(startAnz, 1);
    EXPECT_EQ(startNummer, 1);
    erwarteMatrix(engine.markowBerechnen(m, rand, randAnz), {{1, 1}, {1.5L, 1}});

    // 1 goes to 2 or to the boundary state 4, 2 and 3 enter each other for
    // ever: the boundary is reached from 1 with probability 1/2, from 2 and
    // 3 never; the mean path from 1 is infinite.
    const TMatrix kreis{{0, 0, 0, 0}, {0.5L, 0, 1, 0}, {0, 1, 0, 0}, {0.5L, 0, 0, 0}};
    EXPECT_EQ(engine.istRegMarkowMatrix(kreis, rand, startNummer, startAnz, randAnz), 0);
    EXPECT_EQ(rand, TIndexMenge().set(4));
    EXPECT_EQ(startNummer, 1);
    const TMatrix r = engine.markowBerechnen(kreis, rand, randAnz);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], (TVektorRN{0.5L, 0, 0}));
    EXPECT_TRUE(std::isinf(r[1][0]));
    EXPECT_EQ(r[1][1], 0);
    EXPECT_EQ(r[1][2], 0);
    // The same cycle with an absorbing state 4 that nothing enters but
    // itself: nothing is reached.
    const TMatrix abgeschnitten{{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(engine.istRegMarkowMatrix(abgeschnitten, rand, startNummer, startAnz, randAnz), 0);
    EXPECT_EQ(rand, TIndexMenge().set(4));
    erwarteMatrix(engine.markowBerechnen(abgeschnitten, rand, randAnz), {{0, 0, 0}, {0, 0, 0}});
    // A cycle beside the chain that the start never enters leaves the
    // chain's values as they are.
    const TMatrix daneben{{0, 0, 0, 0, 0}, {0.5L, 0, 0, 0, 0}, {0.5L, 1, 0, 0, 0}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}};
    EXPECT_EQ(engine.istRegMarkowMatrix(daneben, rand, startNummer, startAnz, randAnz), 0);
    EXPECT_EQ(rand, TIndexMenge().set(3));
    const TMatrix d = engine.markowBerechnen(daneben, rand, randAnz);
    EXPECT_EQ(d[0][0], 1);
    EXPECT_EQ(d[1][0], 1.5L);
    EXPECT_EQ(d[0][2], 0);

    // 1 -> 2; 2 -> 1 or 3; 3 absorbing: no start state
    EXPECT_EQ(engine.istRegMarkowMatrix({{0, 0.5L, 0}, {1, 0, 0}, {0, 0.5L, 1}}, rand, startNummer, startAnz, randAnz),
              0);
    EXPECT_EQ(rand, TIndexMenge().set(3));
    EXPECT_EQ(startAnz, 0);

    EXPECT_EQ(engine.istRegMarkowMatrix({{0.5L, 0, 0}, {0.6L, 0, 0}, {0, 0, 0}}, rand, startNummer, startAnz, randAnz),
              1);
}

// A state keeps itself with the probability 1: typed, exactly (a typed
// 1 - 10^(-17) ... 10^(-25) leaves the state, whatever it rounds to);
// computed without an exact value, within its rounding against its column
// (one unit in the last place above or below 1 keeps it, 10^(-17) below
// with that much going elsewhere leaves it).
TEST(MatrixMarkow, AbsorbingStatesJudgedByTheirValues)
{
    TMatrizenRechnung engine;
    const auto randBei = [&](const TMatrix& m) {
        TIndexMenge rand;
        int startNummer = 0, startAnz = -1, randAnz = 0;
        EXPECT_EQ(engine.istRegMarkowMatrix(m, rand, startNummer, startAnz, randAnz), 0);
        return rand;
    };
    // 1 -> 2 or 3; 2 -> 3; 3 keeps itself with the probability eins
    for (const long double eins : {1.0L, 1 + 0x1p-63L, 1 - 0x1p-64L, 1 - 0x1p-63L}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(eins - 1)));
        TMatrix m{{0, 0, 0}, {0.5L, 0, 0}, {0.5L, 1, eins}};
        EXPECT_EQ(randBei(m), TIndexMenge().set(3));
    }
    // 3 -> 1 with 10^(-17), else itself
    EXPECT_EQ(randBei(TMatrix{{0, 0, 1e-17L}, {0.5L, 0, 0}, {0.5L, 1, 1 - 1e-17L}}), TIndexMenge());
    for (int k = 17; k <= 25; k += 2) {
        SCOPED_TRACE(k);
        mpz_class z;
        mpz_ui_pow_ui(z.get_mpz_t(), 10, static_cast<unsigned long>(k));
        const mpq_class eps(mpz_class(1), z);
        // the typed column (1 - eps; eps) leaves state 3
        TMatrix m{{0, 0, 0}, {0.5L, 0, 0}, {0.5L, 1, 1}};
        m[0][2] = gerundet(eps);
        m[2][2] = gerundet(1 - eps);
        const std::vector<std::vector<mpq_class>> q{
            {0, 0, eps}, {mpq_class(1, 2), 0, 0}, {mpq_class(1, 2), 1, 1 - eps}};
        for (std::size_t i = 0; i < 3; ++i)
            exakteMatrix::anhaengen(m[i], {q[i][0], q[i][1], q[i][2]});
        EXPECT_EQ(randBei(m), TIndexMenge());
        // typed exactly 1, it keeps it
        m[0][2] = 0;
        m[2][2] = 1;
        exakteMatrix::anhaengen(m[0], {mpq_class(0), mpq_class(0), mpq_class(0)});
        exakteMatrix::anhaengen(m[2], {mpq_class(1, 2), mpq_class(1), mpq_class(1)});
        EXPECT_EQ(randBei(m), TIndexMenge().set(3));
    }
}

namespace {

// A column of probabilities in hundredths summing to 1, the first at least
// 0,01: the gaps between n - 1 cuts in 1 ... 100, 0 and 100.
TVektorRN zufallsSpalte(std::mt19937& zufall, std::size_t n)
{
    std::uniform_int_distribution<int> schnitt(1, 100);
    std::vector<int> s{0, 100};
    for (std::size_t i = 1; i < n; ++i)
        s.push_back(schnitt(zufall));
    std::sort(s.begin(), s.end());
    TVektorRN c(n);
    for (std::size_t i = 0; i < n; ++i)
        c[i] = (s[i + 1] - s[i]) / 100.0L;
    return c;
}

}  // namespace

// Chains with known stationary distributions: state 1 absorbing and reached
// from every other state (the distribution (1; 0; ...; 0)), a doubly
// stochastic chain (the uniform one), a birth and death chain of three states
// with thirds and sixths, (2/19; 9/19; 8/19).
TEST(MatrixMarkow, KnownStationaryDistributions)
{
    std::mt19937 zufall(7);
    TMatrizenRechnung engine;
    for (int versuch = 0; versuch < 300; ++versuch) {
        SCOPED_TRACE("chain " + std::to_string(versuch));
        constexpr std::size_t n = 7;
        TMatrix m(n, TVektorRN(n, 0.0L));
        m[0][0] = 1;
        for (std::size_t j = 1; j < n; ++j) {
            const TVektorRN c = zufallsSpalte(zufall, n);
            for (std::size_t i = 0; i < n; ++i)
                m[i][j] = c[i];
        }
        ASSERT_TRUE(engine.stochastischeMatrix(m));
        int d = 99;
        TVektorRN eins(n, 0.0L);
        eins[0] = 1;
        erwarteVektor(engine.stationaer(m, {}, d), eins, 1e-12);
        EXPECT_EQ(d, 0);
        EXPECT_EQ(engine.errortext, "");
        const TMatrix g = engine.grenzMatrix(m);
        ASSERT_EQ(g.size(), n);
        erwarteVektor(engine.matrixSpalteToVektor(g, 3), eins, 1e-12);
    }

    const TMatrix doppelt{{0.2L, 0.3L, 0.1L, 0.4L},
                          {0.3L, 0.3L, 0.2L, 0.2L},
                          {0.4L, 0.1L, 0.3L, 0.2L},
                          {0.1L, 0.3L, 0.4L, 0.2L}};
    int d = 99;
    erwarteVektor(engine.stationaer(doppelt, {}, d), {0.25L, 0.25L, 0.25L, 0.25L}, 1e-15);
    EXPECT_EQ(d, 0);
    // Birth and death: pi(i) * up(i) = pi(i + 1) * down(i + 1).
    const TMatrix geburt{{0.25L, 1.0L / 6, 0}, {0.75L, 0.5L, 0.375L}, {0, 1.0L / 3, 0.625L}};
    erwarteVektor(engine.stationaer(geburt, {}, d), {2.0L / 19, 9.0L / 19, 8.0L / 19}, 1e-15);
    EXPECT_EQ(d, 0);
}

// Two absorbing states 1 and 6; the others keep their state with
// probabilities near 0,98, so the powers settle slowly (the distributions
// after 1000 and 2000 steps still differ in the third digit). From state 5
// the chain ends in state 1 with probability 17/41.
TEST(MatrixMarkow, SlowChainReachesItsLimit)
{
    TMatrix m(6, TVektorRN(6, 0.0L));
    m[0][0] = 1;
    m[5][5] = 1;
    m[0][1] = 0.01L;
    m[1][1] = 0.97L;
    m[2][1] = 0.02L;
    m[1][2] = 0.01L;
    m[2][2] = 0.975L;
    m[3][2] = 0.015L;
    m[2][3] = 0.01L;
    m[3][3] = 0.98L;
    m[4][3] = 0.005L;
    m[5][3] = 0.005L;
    m[0][4] = 0.005L;
    m[3][4] = 0.01L;
    m[4][4] = 0.98L;
    m[5][4] = 0.005L;
    TMatrizenRechnung engine;
    ASSERT_TRUE(engine.stochastischeMatrix(m));
    int d = 99;
    const TVektorRN s = engine.stationaer(m, {0, 0, 0, 0, 1, 0}, d);
    EXPECT_EQ(engine.errortext, "");
    EXPECT_EQ(d, 1);
    erwarteVektor(s, {17.0L / 41, 0, 0, 0, 0, 24.0L / 41}, 1e-12);
    const TMatrix g = engine.limes(m);
    EXPECT_EQ(engine.errortext, "");
    ASSERT_EQ(g.size(), 6u);
    erwarteVektor(engine.matrixSpalteToVektor(g, 4), {17.0L / 41, 0, 0, 0, 0, 24.0L / 41}, 1e-12);
    // Without a start the two absorbing states give two distributions.
    EXPECT_FALSE(engine.stationaer(m, {}, d).empty());
    EXPECT_EQ(d, 1);
}

// A transition of probability sqrt(k)*10^(-17) ... 10^(-25), typed as a
// term without an exact value, is a transition: the state it enters is no
// start state, and a row holding nothing else is no zero row, at every
// scale of the other data.
TEST(MatrixMarkow, TinyInexactTransitionsAreTransitions)
{
    std::mt19937 zufall(118);
    std::uniform_int_distribution<int> zahl(2, 99);
    TMatrizenRechnung engine;
    for (const long double klein : {1e-17L, 1e-19L, 1e-21L, 1e-23L, 1e-25L}) {
        int k = zahl(zufall);
        while (std::lround(std::sqrt(static_cast<double>(k))) * std::lround(std::sqrt(static_cast<double>(k))) == k)
            k = zahl(zufall);
        const long double p = std::sqrt(static_cast<long double>(k)) * klein;
        SCOPED_TRACE(std::to_string(static_cast<double>(p)));
        // 2 -> 1 with probability p, else -> 3; 1 -> 2; 3 absorbing
        const TMatrix m{{0, p, 0}, {1, 0, 0}, {0, 1 - p, 1}};
        TIndexMenge rand;
        int startNummer = 0, startAnz = -1, randAnz = 0;
        EXPECT_EQ(engine.istRegMarkowMatrix(m, rand, startNummer, startAnz, randAnz), 0);
        EXPECT_EQ(startAnz, 0);
        EXPECT_EQ(rand, TIndexMenge().set(3));
        for (const long double skala : {1e-9L, 1.0L, 1e12L}) {
            EXPECT_FALSE(engine.istNullVektor(TVektorRN{0, p * skala, 0}));
            EXPECT_TRUE(engine.istNullVektor(TVektorRN{0, 0, 0}));
            EXPECT_FALSE(engine.gleich({{skala, p * skala}}, {{skala, 0}}));
            EXPECT_TRUE(engine.gleich({{skala, std::sqrt(2.0L) * skala}}, {{skala, std::sqrt(2.0L) * skala}}));
        }
    }
}

}  // namespace test_matrixclss_markowTest
