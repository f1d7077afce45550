#pragma once

// Shared by the tests of the antiderivative: an integrated tree and the
// check that the derivative of an antiderivative is the integrand.

#include "symbolic/Inttermclss.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

// A built tree of the pages' kind, integrated with partial integration
// first (or not).
inline std::unique_ptr<TIntTermTree> integriert(const std::string& term,
                                                bool erstPartiell = true, bool lnAbs = false)
{
    RandomSeed(1);
    auto t = std::make_unique<TIntTermTree>(term, "x");
    t->build();
    std::string umgeformt;
    t->integrate(lnAbs, erstPartiell, TZahlDarstellung::alsBruch, umgeformt);
    return t;
}

// F' equals f at the sample points, relative to max(1, |f|).
inline void ableitungPruefen(const std::string& integrand, const std::string& stammfunktion,
                             std::initializer_list<long double> stellen = {0.3L, 0.7L, 1.3L,
                                                                           2.1L})
{
    SCOPED_TRACE(integrand + "  ->  " + stammfunktion);
    TTermTree f(integrand);
    f.build();
    ASSERT_TRUE(f.noError()) << f.getErrorText();
    TDiffTermTree d(stammfunktion, "x", TOption{});
    d.build();
    ASSERT_TRUE(d.noError()) << d.getErrorText();
    d.derive(TZahlDarstellung::alsDezimalZahl);
    ASSERT_TRUE(d.noError()) << d.getErrorText();
    for (long double x : stellen) {
        const long double soll = f.treeValue(x);
        ASSERT_TRUE(f.noError());
        const long double ist = d.treeValue(x);
        ASSERT_TRUE(d.noError()) << "x = " << static_cast<double>(x);
        EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                    1e-9 * std::max(1.0, std::fabs(static_cast<double>(soll))))
            << "x = " << static_cast<double>(x) << ", F' = "
            << d.gettermstring(TZahlDarstellung::alsDezimalZahl);
    }
}


// F' equals f wherever f is defined among the sample points (and not close
// to a pole): F' must be defined there too. The number of points checked.
inline int ableitungImDefinitionsbereichPruefen(const std::string& integrand,
                                                const std::string& stammfunktion)
{
    SCOPED_TRACE(integrand + "  ->  " + stammfunktion);
    TTermTree f(integrand);
    f.build();
    EXPECT_TRUE(f.noError()) << f.getErrorText();
    TDiffTermTree d(stammfunktion, "x", TOption{});
    d.build();
    EXPECT_TRUE(d.noError()) << d.getErrorText();
    d.derive(TZahlDarstellung::alsDezimalZahl);
    EXPECT_TRUE(d.noError()) << d.getErrorText();
    if (!f.noError() || !d.noError())
        return 0;
    int geprueft = 0;
    for (long double x : {-3.4L, -2.6L, -1.7L, -1.15L, -0.55L, -0.2L, 0.3L, 0.7L, 1.3L, 1.85L,
                          2.45L, 3.2L}) {
        const long double soll = f.treeValue(x);
        if (!f.noError() || !std::isfinite(soll) || std::fabs(soll) > 1e5L) {
            f.resetError();
            continue;
        }
        const long double ist = d.treeValue(x);
        EXPECT_TRUE(d.noError()) << "F' is not defined at x = " << static_cast<double>(x)
                                 << ": " << d.getErrorText();
        if (!d.noError()) {
            d.resetError();
            continue;
        }
        EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                    1e-8 * std::max(1.0, std::fabs(static_cast<double>(soll))))
            << "x = " << static_cast<double>(x)
            << ", F' = " << d.gettermstring(TZahlDarstellung::alsDezimalZahl);
        ++geprueft;
    }
    return geprueft;
}

// A random integrand of the shapes the rules of this program cover: sums of
// constant multiples of powers of x, linear chains of the table functions,
// and products of a power of x or an exponential with e^, sin, cos.
inline std::string zufallsIntegrand(std::mt19937& zufall)
{
    std::uniform_int_distribution<int> ziffer(1, 4);
    std::uniform_int_distribution<int> form(0, 9);
    auto z = [&] { return std::to_string(ziffer(zufall)); };
    auto linear = [&] { return z() + "*x+" + z(); };
    std::string summe;
    const int summanden = ziffer(zufall) % 3 + 1;
    for (int i = 0; i < summanden; ++i) {
        std::string s;
        switch (form(zufall)) {
        case 0: s = z() + "*x^" + z(); break;
        case 1: s = "e^(" + linear() + ")"; break;
        case 2: s = "sin(" + linear() + ")"; break;
        case 3: s = "cos(" + linear() + ")"; break;
        case 4: s = "(" + linear() + ")^" + z(); break;
        case 5: s = "x^" + std::to_string(ziffer(zufall) % 3) + "*e^(" + z() + "*x)"; break;
        case 6: s = "x*sin(" + z() + "*x)"; break;
        case 7: s = "e^(" + z() + "*x)*cos(" + z() + "*x)"; break;
        case 8: s = "cosh(" + linear() + ")"; break;
        default: s = z() + "/(" + linear() + ")"; break;
        }
        summe += (i == 0 ? "" : "+") + s;
    }
    return summe;
}
