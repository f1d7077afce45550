/*
 * Checks the statistics of TMatrizenRechnung: medians, means, variances, regression, correlation
 * and rank sums, together with the list element TStichprobenDaten. Data come as a plain sample
 * (TVektorRN) or as a table whose rows hold a value and its frequency, and both forms must agree.
 * Numbers may carry exact fractions beside their rounded 80-bit values, attached by
 * exakteMatrix::anhaengen or by the helpers for typed texts; the expected results then come from
 * exact fractions and are compared without tolerance. Numbers without fractions are judged within
 * their rounding. Calculations that cannot be done return 0 and leave a text in errortext, which
 * stays until it is cleared or replaced, so tests with a shared engine clear it in between.
 */
#include "linalg2d/matrixclss.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/exakteZahl.h"
#include "linalg2d/exakteMatrix.h"
#include "linalg2d/stichprobenDaten.h"
#include "matrixTestHilfen.h"
#include "platform/valuestream.h"

namespace test_matrixclss_statistikTest {

TEST(MatrixStatistik, Medians)
{
    TMatrizenRechnung engine;
    EXPECT_EQ(engine.median(TVektorRN{3, 1, 2}), 2);
    // With an even count the median is the mean of the two middle values, here 2 and 3.
    EXPECT_EQ(engine.median(TVektorRN{4, 1, 3, 2}), 2.5L);
    EXPECT_EQ(engine.median(TVektorRN{7}), 7);
    // The second column counts the value in the first: the sample is 1, 1, 2, 2, 2 with 2 in the
    // middle. The next table has its rows out of order and stands for 1, 1, 2, 2, hence 1.5.
    EXPECT_EQ(engine.median(TMatrix{{1, 2}, {2, 3}}), 2);
    EXPECT_EQ(engine.median(TMatrix{{2, 2}, {1, 2}}), 1.5L);
    EXPECT_EQ(engine.median(TMatrix{{5, 1}}), 5);
    EXPECT_EQ(engine.errortext, "");
}

TEST(MatrixStatistik, MedianOfLargeAndShuffledTables)
{
    TMatrizenRechnung engine;
    // A table with frequencies is the sample with each value repeated.
    TMatrix tabelle;
    TVektorRN stichprobe;
    unsigned z = 12345;
    for (int i = 0; i < 2001; ++i) {
        // Unsigned arithmetic wraps around without undefined behaviour, so the sequence is the
        // same in every run.
        z = z * 1103515245u + 12345u;
        // Only 500 different values, 2000.0 to 2049.9 in steps of a tenth, are possible for 2001
        // rows, so the table must contain the same value in several rows. The frequencies below
        // run from 1 to 3.
        const long double wert = static_cast<long double>((z >> 8) % 500) / 10 + 2000;
        const int anz = 1 + static_cast<int>((z >> 20) % 3);
        tabelle.push_back({wert, static_cast<long double>(anz)});
        stichprobe.insert(stichprobe.end(), static_cast<std::size_t>(anz), wert);
    }
    EXPECT_EQ(engine.median(tabelle), engine.median(stichprobe));

    // More rows than a list holds, the smallest values last: 0 ... 69999.
    TMatrix lang;
    // The rows are in descending order, the reverse of what the median needs. Of the 70000 values
    // the middle two are 34999 and 35000.
    for (int i = 69999; i >= 0; --i)
        lang.push_back({static_cast<long double>(i), 1});
    EXPECT_EQ(engine.median(lang), 34999.5L);
    EXPECT_EQ(engine.errortext, "");
}

TEST(MatrixStatistik, MedianOfATableKeepsTheOrderOfValuesTakenAsEqual)
{
    // 1 and 1 + 1e-18 count as the same value: the later row stands first,
    // so the middle of three is the earlier row's value.
    TMatrizenRechnung engine;
    const long double a = 1;
    const long double b = 1 + 1e-18L;
    // The case needs a long double finer than 1e-18 near 1, as the 80-bit format is. With a 64-bit
    // long double both values would be the same and the test would say nothing.
    ASSERT_NE(a, b);
    EXPECT_EQ(engine.median(TMatrix{{a, 1}, {b, 1}, {5, 1}}), a);
    EXPECT_EQ(engine.median(TMatrix{{b, 1}, {a, 1}, {5, 1}}), b);
    // Six values in the order 0, b, b, a, b, 5: among the equal ones the last row (b twice) comes
    // first, then a, then the earlier b. The third and fourth are b and a.
    EXPECT_EQ(engine.median(TMatrix{{5, 1}, {b, 1}, {0, 1}, {a, 1}, {b, 2}}), (b + a) / 2);
}

TEST(MatrixStatistik, SpreadAndMeans)
{
    TMatrizenRechnung engine;
    const TVektorRN v{1, 2, 3, 4};
    EXPECT_EQ(engine.mittelwert(v), 2.5L);
    // The squared deviations add up to 2.25+0.25+0.25+2.25=5. The plain measures divide by n
    // (5/4), those with a leading k by n-1 (5/3).
    EXPECT_EQ(engine.sxx(v), 1.25L);
    EXPECT_NEAR(double(engine.ksxx(v)), 5.0 / 3, 1e-15);
    EXPECT_NEAR(double(engine.ksx(v)), std::sqrt(5.0 / 3), 1e-15);
    EXPECT_EQ(engine.spannweite(v), 3);
    // the table (1: twice, 3: twice) is the sample 1, 1, 3, 3; 2,7 counts 2
    const TMatrix tabelle{{1, 2}, {3, 2.7L}};
    // The frequency 2.7 is cut off, not rounded: with three 3s the mean would be 11/5=2.2 instead
    // of 2.
    EXPECT_EQ(engine.mittelwert(tabelle), 2);
    EXPECT_EQ(engine.sxx(tabelle), 1);
    EXPECT_NEAR(double(engine.ksxx(tabelle)), 4.0 / 3, 1e-15);
    EXPECT_EQ(engine.spannweite(tabelle), 2);
    // equal values: no negative variance from rounding, no NaN
    EXPECT_EQ(engine.sx(TVektorRN{0.1L, 0.1L, 0.1L}), 0);
    // The deviations -1, 0, 1 and -2, 0, 2 give the products 2+0+2=4, divided by 3 here and by 2
    // in the next line.
    EXPECT_NEAR(double(engine.sxy(TVektorRN{1, 2, 3}, TVektorRN{2, 4, 6})), 4.0 / 3, 1e-15);
    EXPECT_NEAR(double(engine.ksxy(TVektorRN{1, 2, 3}, TVektorRN{2, 4, 6})), 2, 1e-15);
    EXPECT_EQ(engine.errortext, "");
}

TEST(MatrixStatistik, RegressionAndCorrelation)
{
    TMatrizenRechnung engine;
    long double steigung = 0;
    long double abschnitt = 0;
    engine.ausgleichsGeradey({{0, 1}, {1, 3}, {2, 5}}, steigung, abschnitt);
    EXPECT_EQ(engine.errortext, "");
    EXPECT_NEAR(double(steigung), 2, 1e-15);
    EXPECT_NEAR(double(abschnitt), 1, 1e-15);
    // Set to an exact value because the call above only comes near 2. The check after the failed
    // fit then shows that the slope is left untouched.
    steigung = 2;
    // All points have x = 1, so the best line is parallel to the y axis and has no slope.
    engine.ausgleichsGeradey({{1, 1}, {1, 3}, {1, 5}}, steigung, abschnitt);
    EXPECT_EQ(engine.errortext, "yparallel");
    EXPECT_EQ(steigung, 2);

    // Two identical samples count as perfectly correlated even when they are constant; this takes
    // precedence over the texts for identical x or y values expected below.
    EXPECT_EQ(engine.rxy(TVektorRN{2, 2, 2}, TVektorRN{2, 2, 2}), 1);
    // By hand: the products of the deviations add up to 4.5, the squares to 2 and 61/6, and
    // 4.5/sqrt(2*61/6) is about 0.99795.
    EXPECT_NEAR(double(engine.rxy(TMatrix{{1, 2}, {2, 4}, {3, 6.5L}})), 0.997948715788673, 1e-14);
    EXPECT_EQ(engine.rxy(TVektorRN{1, 1, 1}, TVektorRN{1, 2, 3}), 0);
    EXPECT_EQ(engine.errortext, "Die x-Werte sind identisch");
    EXPECT_EQ(engine.rxy(TVektorRN{1, 2, 3}, TVektorRN{5, 5, 5}), 0);
    EXPECT_EQ(engine.errortext, "Die y-Werte sind identisch");
    EXPECT_EQ(engine.rxy(TMatrix{{1, 2, 3}}), 0);
    EXPECT_EQ(engine.errortext, "Die Matrix muss 2 Spalten haben");

    engine.errortext.clear();
    EXPECT_EQ(engine.rQuadrat(TVektorRN{1, 2, 3}, TVektorRN{1, 2, 3}), 1);
    // The first argument holds the observations: their squared deviations from the mean 2 add up
    // to 2, the squared residuals to (3-4)^2=1, so the result is 1-1/2. With the arguments
    // exchanged it would be about 0.79.
    EXPECT_EQ(engine.rQuadrat(TVektorRN{1, 2, 3}, TVektorRN{1, 2, 4}), 0.5L);
}

TEST(MatrixStatistik, TinyAndNearlyEqualTypedValuesAreDecidedOnTheirValues)
{
    // Values of 10^(-20): the variance 6,7*10^(-41) is no zero, the slope
    // and the correlation are those of the data; and values that differ in
    // their 20th digit are not identical.
    TMatrizenRechnung engine;
    long double steigung = 0;
    long double abschnitt = 0;
    const TMatrix klein = alsGetippt(TMatrix{{1e-20L, 3}, {2e-20L, 5}, {3e-20L, 7}});
    // The slope is 2/10^(-20)=2*10^20 and the intercept 3-2*10^20*10^(-20)=1. A fixed zero limit
    // on the variance would report the points as parallel to the y axis.
    engine.ausgleichsGeradey(klein, steigung, abschnitt);
    EXPECT_EQ(engine.errortext, "");
    EXPECT_EQ(steigung, gerundet(mpq_class(mpz_class("200000000000000000000"))));
    EXPECT_EQ(abschnitt, 1);
    EXPECT_NEAR(double(engine.rxy(klein)), 1, 1e-15);
    EXPECT_EQ(engine.errortext, "");

    // The difference from 2000,1 is 10^(-19), while neighbouring 80-bit values near 2000 lie about
    // 1.1*10^(-16) apart. The rounded elements alone cannot carry it; the fractions attached below
    // do.
    const mpq_class knappDaneben = *exakterBruch("2000,1000000000000000001");
    TVektorRN fast = {gerundet(mpq_class(20001, 10)), gerundet(mpq_class(20001, 10)), gerundet(knappDaneben)};
    // The fractions are given in the order of the elements, one for each.
    exakteMatrix::anhaengen(fast, {mpq_class(20001, 10), mpq_class(20001, 10), knappDaneben});
    const TVektorRN y = alsGetippt(TVektorRN{1, 2, 3});
    EXPECT_NE(engine.rxy(fast, y), 0);
    EXPECT_EQ(engine.errortext, "");
    // Equal values, whatever their rounding, stay identical.
    EXPECT_EQ(engine.rxy(alsGetippt(TVektorRN{0.1L, 0.1L, 0.1L}), y), 0);
    EXPECT_EQ(engine.errortext, "Die x-Werte sind identisch");
    // Samples of 10^(-17) that differ by less than 10^(-16) are not the
    // same sample: these two are perfectly anticorrelated.
    engine.errortext.clear();
    EXPECT_NEAR(double(engine.rxy(alsGetippt(TVektorRN{1e-17L, 2e-17L, 3e-17L}),
                                  alsGetippt(TVektorRN{3e-17L, 2e-17L, 1e-17L}))),
                -1, 1e-15);
    EXPECT_EQ(engine.errortext, "");
}

TEST(MatrixStatistik, TypedValuesTieOnlyWhenTheirExactValuesAreEqual)
{
    // The median of a frequency table walks its values in the order of the
    // exact values: values 10^(-20) apart, or tiny values, are no ties.
    struct Fall {
        const char* name;
        std::vector<std::vector<std::string>> tabelle;
        const char* median;
    };
    const std::vector<Fall> faelle{
        {"tiny values", {{"0,00000000000000000001", "1"}, {"0,00000000000000000002", "1"}, {"5", "1"}},
         "0,00000000000000000002"},
        {"tiny values, rows swapped", {{"0,00000000000000000002", "1"}, {"0,00000000000000000001", "1"}, {"5", "1"}},
         "0,00000000000000000002"},
        {"0,1 and 0,1 + 10^(-20)", {{"0,1", "1"}, {"0,10000000000000000001", "1"}, {"5", "1"}},
         "0,10000000000000000001"},
        {"0,1 + 10^(-20) first", {{"0,10000000000000000001", "1"}, {"0,1", "2"}, {"5", "1"}},
         "0,100000000000000000005"},
        // The mean of the middle two values, exactly.
        {"even count", {{"0,00000000000000000001", "1"}, {"0,00000000000000000002", "1"}},
         "0,000000000000000000015"},
    };
    TMatrizenRechnung engine;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(engine.median(matrixMitTexten(f.tabelle)), gerundet(*exakterBruch(f.median)));
        // The same data as a plain sample: each value is repeated by its frequency, and its
        // fraction goes into q in step with the rounded value, so that both lists have the same
        // length and order.
        TVektorRN stichprobe;
        std::vector<std::optional<mpq_class>> q;
        for (const auto& zeile : f.tabelle)
            for (int k = 0; k < std::stoi(zeile[1]); ++k) {
                q.push_back(exakterBruch(zeile[0]));
                stichprobe.push_back(gerundet(*q.back()));
            }
        // q is handed over by move and is not used again; it is a new vector for the next case.
        exakteMatrix::anhaengen(stichprobe, std::move(q));
        EXPECT_EQ(engine.median(stichprobe), gerundet(*exakterBruch(f.median)));
    }
    EXPECT_EQ(engine.errortext, "");

    // The list element itself: typed values exactly, others within their
    // rounding (10^(-20) and 2*10^(-20) are far apart at their size).
    const auto vergleich = [](const TStichprobenDaten& a, const TStichprobenDaten& b) { return a.compare(&b); };
    const mpq_class zehntel(1, 10);
    const mpq_class knapp = *exakterBruch("0,10000000000000000001");
    // The result is -1 when the first element is the smaller one, 1 when it is the larger one and
    // 0 for equal values. The third argument is the exact fraction.
    EXPECT_EQ(vergleich({gerundet(zehntel), 1, zehntel}, {gerundet(knapp), 1, knapp}), -1);
    EXPECT_EQ(vergleich({gerundet(knapp), 1, knapp}, {gerundet(zehntel), 1, zehntel}), 1);
    // The frequencies 1 and 2 differ, but only the values are compared.
    EXPECT_EQ(vergleich({gerundet(zehntel), 1, zehntel}, {gerundet(zehntel), 2, zehntel}), 0);
    const mpq_class zweitausend(2000);
    const mpq_class knappZweitausend = *exakterBruch("2000,0000000000000000001");
    // Makes sure that both numbers have the same rounded value, so that the order expected next
    // can come only from the fractions.
    ASSERT_EQ(gerundet(zweitausend), gerundet(knappZweitausend));
    EXPECT_EQ(vergleich({2000, 1, zweitausend}, {2000, 1, knappZweitausend}), -1);
    EXPECT_EQ(vergleich(TStichprobenDaten(1e-20L, 1), TStichprobenDaten(2e-20L, 1)), -1);
    EXPECT_EQ(vergleich(TStichprobenDaten(std::sqrt(2.0L), 1), TStichprobenDaten(std::sqrt(2.0L), 1)), 0);
}

TEST(MatrixStatistik, MeasuresOfTypedDataAreExact)
{
    TMatrizenRechnung engine;
    // Values 10^12 + 0,1 (twice), + 0,2, + 0,3: mean 10^12 + 0,175, the
    // squared deviations add up to 0,0275 (an 80-bit mean square minus the
    // squared mean keeps none of it).
    const TMatrix tabelle = matrixMitTexten(
        {{"1000000000000,1", "2"}, {"1000000000000,2", "1"}, {"1000000000000,3", "1"}});
    // The same four values as in the table, in a different order.
    const TVektorRN stichprobe = zeileMitTexten({"1000000000000,1", "1000000000000,3", "1000000000000,2",
                                                 "1000000000000,1"});
    // The deviations from the mean are -0,075 (twice), 0,025 and 0,125:
    // 2*0,005625+0,000625+0,015625=0,0275. The variances below divide this sum by 4 and by 3.
    const mpq_class quadrate(275, 10000);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "table" : "sample");
        // Table and sample have different types and so call different overloads. Each measure is
        // therefore passed as a pair of lambdas, of which k selects the one that runs; both return
        // the same type, as the conditional expression needs.
        const auto messen = [&](auto tabelleMass, auto stichprobenMass) {
            return k == 0 ? tabelleMass(tabelle) : stichprobenMass(stichprobe);
        };
        EXPECT_EQ(messen([&](const TMatrix& m) { return engine.mittelwert(m); },
                         [&](const TVektorRN& v) { return engine.mittelwert(v); }),
                  gerundet(*exakterBruch("1000000000000,175")));
        EXPECT_EQ(messen([&](const TMatrix& m) { return engine.sxx(m); }, [&](const TVektorRN& v) { return engine.sxx(v); }),
                  gerundet(mpq_class(quadrate / 4)));
        // The expected root is taken from the exact variance, not from its rounded value, so there
        // is only one rounding to compare.
        EXPECT_EQ(messen([&](const TMatrix& m) { return engine.sx(m); }, [&](const TVektorRN& v) { return engine.sx(v); }),
                  wurzelGerundet(mpq_class(quadrate / 4)));
        EXPECT_EQ(messen([&](const TMatrix& m) { return engine.ksxx(m); },
                         [&](const TVektorRN& v) { return engine.ksxx(v); }),
                  gerundet(mpq_class(quadrate / 3)));
        EXPECT_EQ(messen([&](const TMatrix& m) { return engine.ksx(m); }, [&](const TVektorRN& v) { return engine.ksx(v); }),
                  wurzelGerundet(mpq_class(quadrate / 3)));
        // The sorted endings are 0,1, 0,1, 0,2 and 0,3; the middle two have the mean 0,15.
        EXPECT_EQ(messen([&](const TMatrix& m) { return engine.median(m); },
                         [&](const TVektorRN& v) { return engine.median(v); }),
                  gerundet(*exakterBruch("1000000000000,15")));
        EXPECT_EQ(messen([&](const TMatrix& m) { return engine.spannweite(m); },
                         [&](const TVektorRN& v) { return engine.spannweite(v); }),
                  gerundet(mpq_class(1, 5)));
    }
    // 10^20 + 1 rounds to 10^20 in 80 bits; the mean with -10^20 is 0,5.
    EXPECT_EQ(engine.mittelwert(matrixMitTexten({{"100000000000000000001", "1"}, {"-100000000000000000000", "1"}})),
              0.5L);
    // 25 digits: values that round alike spread by 10^(-24), vary, and
    // correlate with 1, 2, 3 exactly.
    const TVektorRN lang = zeileMitTexten({"1,000000000000000000000001", "1,000000000000000000000002",
                                           "1,000000000000000000000003"});
    EXPECT_EQ(engine.spannweite(lang), gerundet(*exakterBruch("0,000000000000000000000002")));
    // In units of 10^(-24) the deviations are -1, 0 and 1, so the variance is 2/3 of the square of
    // that unit.
    EXPECT_EQ(engine.sxx(lang), gerundet(mpq_class(2, 3) * *exakterBruch("0,000000000000000000000001") *
                                         *exakterBruch("0,000000000000000000000001")));
    const TVektorRN eins = alsGetippt(TVektorRN{1, 2, 3});
    EXPECT_EQ(engine.rxy(lang, eins), 1);
    EXPECT_EQ(engine.rxy(lang, alsGetippt(TVektorRN{3, 2, 1})), -1);
    // The same values reversed round to the same 80-bit sample, and are
    // anticorrelated.
    const TVektorRN umgekehrt = zeileMitTexten({"1,000000000000000000000003", "1,000000000000000000000002",
                                                "1,000000000000000000000001"});
    EXPECT_EQ(engine.rxy(lang, umgekehrt), -1);
    // Here only one sample has the tiny unit: (1+0+1)/3 times 10^(-24).
    EXPECT_EQ(engine.sxy(lang, eins), gerundet(mpq_class(2, 3) * *exakterBruch("0,000000000000000000000001")));
    EXPECT_EQ(engine.rQuadrat(lang, lang), 1);
    EXPECT_EQ(engine.errortext, "");

    // Rank sums: 2000 and 2000,0000000000000000001 round alike and are no
    // tie; equal typed values are.
    long double s1 = 0;
    long double s2 = 0;
    // The ranks are 1 and 2 for the first sample and 3 for the second, so both sums are 3. If the
    // rounded values decided, all three would tie at rank 2 and the sums would be 4 and 2.
    engine.rangsummen(zeileMitTexten({"2000", "2000,0000000000000000001"}), zeileMitTexten({"2000,0000000000000000002"}),
                      s1, s2);
    EXPECT_EQ(s1, 3);
    EXPECT_EQ(s2, 3);
    // 0,1 and 1/10 are the same fraction in different notation and share the mean rank
    // (1+2)/2=1.5. Of the large values 2000 gets rank 3 and the other one rank 4.
    engine.rangsummen(zeileMitTexten({"0,1", "2000,0000000000000000002"}), zeileMitTexten({"1/10", "2000"}), s1, s2);
    EXPECT_EQ(s1, 1.5L + 4);
    EXPECT_EQ(s2, 1.5L + 3);
}

TEST(MatrixStatistik, InexactDataFarFromZeroKeepTheirVariance)
{
    // sqrt(2) placed at 10^12: the deviations from the mean keep the
    // spread that a mean square minus the squared mean cancels.
    const long double w = std::sqrt(2.0L);
    const long double a = 1e12L;
    TMatrizenRechnung engine;
    // Neighbouring 80-bit values near 10^12 lie about 6*10^(-8) apart. Each stored value may thus
    // be off by 3*10^(-8), which moves the variance by up to 2*1.41*3*10^(-8), about 8.5*10^(-8);
    // hence the tolerance of 10^(-7).
    const long double varianz = engine.sxx(TVektorRN{a + w, a - w});
    EXPECT_NEAR(static_cast<double>(varianz), 2, 1e-7);
    // Equal frequencies leave the variance unchanged. In the next line the second sample runs
    // against the first, which turns the sign.
    EXPECT_NEAR(static_cast<double>(engine.sxx(TMatrix{{a + w, 3}, {a - w, 3}})), 2, 1e-7);
    EXPECT_NEAR(static_cast<double>(engine.sxy(TVektorRN{a + w, a - w}, TVektorRN{a - w, a + w})), -2, 1e-7);
    EXPECT_EQ(engine.sx(TVektorRN{w, w, w}), 0);
}

TEST(MatrixStatistik, TriangularWithZeroDiagonalIsDecidedOnTheTypedValues)
{
    // A typed 10^(-20) is no zero, on the diagonal or below it; exact zeros
    // are zeros at every scale.
    TMatrizenRechnung engine;
    // True needs a zero diagonal and zeros on at least one side of it. The third case fails
    // through the 1E-20 on the diagonal, the fourth because elements on both sides of the diagonal
    // are not zero.
    const struct {
        std::vector<std::vector<std::string>> m;
        bool dreieckig;
    } faelle[] = {
        {{{"0", "1E-20", "3"}, {"0", "0", "2"}, {"0", "0", "0"}}, true},
        {{{"0", "0", "0"}, {"1E-20", "0", "0"}, {"5", "2", "0"}}, true},
        {{{"1E-20", "1", "3"}, {"0", "0", "2"}, {"0", "0", "0"}}, false},
        {{{"0", "1", "3"}, {"1E-20", "0", "2"}, {"0", "0", "0"}}, false},
        {{{"0", "1E12", "3E12"}, {"0", "0", "2E12"}, {"0", "0", "0"}}, true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(engine.dreieckigMitHauptdiagonaleNull(matrixMitTexten(f.m)), f.dreieckig) << f.m[0][0] << " " << f.m[1][0];
    // Inexact elements: a remainder of the rounding of the others' size is
    // zero, alike at 10^(-9) and 10^12.
    for (const long double skala : {1e-9L, 1.0L, 1e12L}) {
        // What remains is rounding only, at most a few 10^(-19) times skala. At 10^12 that can be
        // about 10^(-7) in absolute size and must still count as zero.
        const long double rest = (std::sqrt(2.0L) * std::sqrt(2.0L) - 2) * skala;
        EXPECT_TRUE(engine.dreieckigMitHauptdiagonaleNull({{rest, skala}, {0, rest}})) << double(skala);
        // Here 10^(-10) times skala lies far above the rounding and must count, although it is
        // only 10^(-19) for the smallest scale. No fixed limit could satisfy both checks at all
        // scales.
        EXPECT_FALSE(engine.dreieckigMitHauptdiagonaleNull({{1e-10L * skala, skala}, {0, 0}})) << double(skala);
    }
}

TEST(MatrixStatistik, RankSums)
{
    TMatrizenRechnung engine;
    long double s1 = 0;
    long double s2 = 0;
    // Both samples are ranked together: 1 has rank 1, the two 2s share (2+3)/2=2.5, and 3 has rank
    // 4. This gives 1+2.5 and 2.5+4.
    engine.rangsummen({1, 2}, {2, 3}, s1, s2);
    EXPECT_EQ(s1, 3.5L);
    EXPECT_EQ(s2, 6.5L);
    // In the order 1, 2, 5, 5, 5 the three 5s share the mean rank (3+4+5)/3=4, across both
    // samples.
    engine.rangsummen({5, 1, 5}, {5, 2}, s1, s2);
    EXPECT_EQ(s1, 1 + 4 + 4);
    EXPECT_EQ(s2, 2 + 4);
    // Tiny values are ranked by their values, not tied.
    engine.rangsummen({1e-20L, 2e-20L}, {3e-20L}, s1, s2);
    EXPECT_EQ(s1, 1 + 2);
    EXPECT_EQ(s2, 3);
}

TEST(MatrixStatistik, InputOutputPredicates)
{
    TMatrizenRechnung engine;
    EXPECT_TRUE(engine.dreieckigMitHauptdiagonaleNull({{0, 1}, {0, 0}}));
    EXPECT_TRUE(engine.dreieckigMitHauptdiagonaleNull({{0, 0}, {3, 0}}));
    EXPECT_FALSE(engine.dreieckigMitHauptdiagonaleNull({{0, 1}, {1, 0}}));
    // A matrix that is not square is refused, even though its diagonal and everything below it are
    // zero.
    EXPECT_FALSE(engine.dreieckigMitHauptdiagonaleNull({{0, 1, 0}, {0, 0, 0}}));
    // Zeros are allowed; a single negative element is enough for false.
    EXPECT_TRUE(engine.nichtnegativ(TMatrix{{0, 0.2L}, {0, 0}}));
    EXPECT_FALSE(engine.nichtnegativ(TVektorRN{1, -1}));
}

// Empty samples and a single value for the sample forms end with a text,
// never with a division by zero.
TEST(MatrixStatistik, TooFewValues)
{
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and get the
        // engine as an argument. The table row with the frequency 0.5 belongs here too: cut off to
        // 0, it contributes no value.
        long double (*rechnung)(TMatrizenRechnung&);
        const char* errortext;
    } faelle[] = {
        {"mean", [](TMatrizenRechnung& e) { return e.mittelwert(TVektorRN{}); }, TMatrizenRechnung::leereStichprobe},
        {"median", [](TMatrizenRechnung& e) { return e.median(TVektorRN{}); }, TMatrizenRechnung::leereStichprobe},
        {"range", [](TMatrizenRechnung& e) { return e.spannweite(TVektorRN{}); }, TMatrizenRechnung::leereStichprobe},
        {"variance", [](TMatrizenRechnung& e) { return e.sx(TVektorRN{}); }, TMatrizenRechnung::leereStichprobe},
        {"table without frequencies", [](TMatrizenRechnung& e) { return e.mittelwert(TMatrix{{3, 0.5L}}); },
         TMatrizenRechnung::leereStichprobe},
        {"table median", [](TMatrizenRechnung& e) { return e.median(TMatrix{}); }, TMatrizenRechnung::leereStichprobe},
        {"sample variance of one value", [](TMatrizenRechnung& e) { return e.ksxx(TVektorRN{4}); },
         TMatrizenRechnung::zuKleineStichprobe},
        {"sample deviation of one value", [](TMatrizenRechnung& e) { return e.ksx(TMatrix{{4, 1}}); },
         TMatrizenRechnung::zuKleineStichprobe},
        {"sample covariance of one pair", [](TMatrizenRechnung& e) { return e.ksxy(TVektorRN{1}, TVektorRN{2}); },
         TMatrizenRechnung::zuKleineStichprobe},
        {"covariance of unequal lengths", [](TMatrizenRechnung& e) { return e.sxy(TVektorRN{1}, TVektorRN{1, 2}); },
         TMatrizenRechnung::ungleicheDimension},
        {"determination of equal observations",
         [](TMatrizenRechnung& e) { return e.rQuadrat(TVektorRN{2, 2}, TVektorRN{1, 3}); },
         TMatrizenRechnung::beobachtungenIdentisch},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new engine for each case keeps the text of one case from passing the check of the
        // next.
        TMatrizenRechnung engine;
        EXPECT_EQ(f.rechnung(engine), 0);
        EXPECT_EQ(engine.errortext, f.errortext);
    }
}

TEST(StichprobenDaten, CompareCopyAndStream)
{
    const TStichprobenDaten a(2.5L, 3);
    // The copy belongs to the caller. The temporary unique_ptr frees it at the end of the full
    // expression, after compare has used it.
    EXPECT_EQ(a.compare(std::unique_ptr<TBase>(a.copy()).get()), 0);
    EXPECT_EQ(a.compare(std::make_unique<TStichprobenDaten>(3, 1).get()), -1);
    EXPECT_EQ(a.compare(std::make_unique<TStichprobenDaten>(2, 1).get()), 1);
    // A long double as third argument is a tolerance, unlike the fraction used elsewhere: 2.5 and
    // 2.55 differ by 0.05, less than 0.1, and so compare as equal.
    EXPECT_EQ(TStichprobenDaten(2.5L, 1, 0.1L).compare(std::make_unique<TStichprobenDaten>(2.55L, 1).get()), 0);
    // An object of another class cannot be ordered against a sample element; the result 2 sets
    // this apart from -1, 0 and 1.
    EXPECT_EQ(a.compare(std::make_unique<TExtended>(2.5L).get()), 2);

    registriereBasisKlassen();
    registriereStichprobenKlassen();
    TWriter w;
    speichereObjekt(w, TStichprobenDaten(-1.25L, 7));
    TReader r(w.bytes());
    // Reading the pieces one by one fixes the stored format: class name, value, frequency and
    // nothing after them. A changed order or type would make data saved earlier unreadable.
    EXPECT_EQ(r.readString(), "TStichprobenDaten");
    EXPECT_EQ(r.readFloat(), -1.25L);
    EXPECT_EQ(r.readInteger(), 7);
    EXPECT_TRUE(r.amEnde());

    // The first reader has reached its end, so loading needs a new one over the same bytes.
    TReader wieder(w.bytes());
    const auto geladen = ladeObjekt(wieder);
    const auto* daten = dynamic_cast<const TStichprobenDaten*>(geladen.get());
    // The cast gives null when the loaded object has another class; the test must stop here,
    // before the pointer is used.
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->wert, -1.25L);
    EXPECT_EQ(daten->anz, 7);
}

}  // namespace test_matrixclss_statistikTest
