// Random terms and equations through the symbolic engines: simplify with
// random switches, derive, integrate and solve (with and without an
// interval). Nothing may crash, throw or take long, an error comes with
// its text, and a success shows no "nan" or "inf" and lists only finite
// solutions.
//
// The run here is short and seeded; for a longer one
//
//   QUADRIVO_SYMBOLFUZZ=<terms> [QUADRIVO_SYMBOLFUZZ_SAAT=<seed>] test_symbolic
//       --gtest_filter='SymbolFuzz.*'
//
// QUADRIVO_SYMBOLFUZZ_AB=<k> starts the engines at term k: the terms before
// it are drawn and read but not handed to the engines (the draws of the run
// depend only on whether a text reads). The engines' own generator is then
// not where the full run has it; a slow solve names that position
// ("Zuege"), RandomUeberspringen from a fresh generator brings it back.

#include "tests/rechenUhr.h"
#include "symbolic/Difftermclss.h"
#include "symbolic/Inttermclss.h"
#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"
#include "symbolFuzzTerm.h"

#include "platform/random.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

namespace test_symbolFuzzTest {

namespace {

int umgebung(const char* name, int vorgabe)
{
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::atoi(wert) : vorgabe;
}

// Time limit of one call; sanitizer builds are several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double grenzeSekunden = 10.0;
#else
constexpr double grenzeSekunden = 2.0;
#endif

class SymbolFuzz : public ::testing::Test {
protected:
    void SetUp() override { vorher_ = installiereDienste(&recorder_); }
    void TearDown() override { installiereDienste(vorher_); }

    template <class F>
    void zeitlich(const std::string& was, const std::string& text, F&& f)
    {
        const auto start = RechenUhr::now();
        try {
            f();
        } catch (const std::exception& e) {
            ADD_FAILURE() << was << " " << text << ": exception " << e.what();
        } catch (...) {
            ADD_FAILURE() << was << " " << text << ": exception";
        }
        const double s =
            std::chrono::duration<double>(RechenUhr::now() - start).count();
        EXPECT_LT(s, grenzeSekunden) << was << " " << text;
        ++aufrufe;
    }

    // After a call: an error has its text; a success shows finite numbers.
    void pruefen(const std::string& was, const std::string& text, const TTermTree& t,
                 const std::string& ergebnis, TListe* schritte)
    {
        if (!t.noError()) {
            EXPECT_FALSE(t.getErrorText().empty()) << was << " " << text;
            return;
        }
        EXPECT_FALSE(zeigtUnzahl(ergebnis)) << was << " " << text << " -> " << ergebnis;
        if (schritte == nullptr)
            return;
        for (const std::string& z : zeilen(*schritte))
            EXPECT_FALSE(zeigtUnzahl(z)) << was << " " << text << " step: " << z;
    }

    void vereinfachen(const std::string& text, TFuzzTerm& g)
    {
        TOption o;
        o.binomAufloesen = g.ganz(0, 1);
        o.ergebnisTeilFaktorisieren = g.ganz(0, 1);
        o.hypErsetzen = g.ganz(0, 1);
        o.trigPythagorasAnwenden = g.ganz(0, 1);
        o.quotientInProduktVerwandeln = g.ganz(0, 1);
        o.ausmultiplizieren = g.ganz(0, 1);
        TSimpTermTree t(text, o);
        t.build();
        if (!t.noError() || nurZiehen)
            return;
        zeitlich("simplify", text, [&] { t.simplify(); });
        pruefen("simplify", text, t, t.getterm(TZahlDarstellung::alsDezimalZahl), nullptr);
        pruefen("simplify", text, t, t.getterm(TZahlDarstellung::alsBruch), nullptr);
    }

    void ableiten(const std::string& text)
    {
        TDiffTermTree t(text, "x", TOption{});
        t.build();
        if (!t.noError() || nurZiehen)
            return;
        zeitlich("derive", text, [&] { t.derive(TZahlDarstellung::alsBruch); });
        pruefen("derive", text, t, t.getterm(TZahlDarstellung::alsDezimalZahl), &t.diffRegelListe);
    }

    void integrieren(const std::string& text, TFuzzTerm& g)
    {
        TIntTermTree t(text, "x");
        t.build();
        if (!t.noError())
            return;
        std::string umgeformt;
        const bool erstPartiell = g.ganz(0, 1);
        if (nurZiehen)
            return;
        zeitlich("integrate", text, [&] {
            t.integrate(!erstPartiell, erstPartiell, TZahlDarstellung::alsBruch, umgeformt);
        });
        pruefen("integrate", text, t, t.getterm(TZahlDarstellung::alsDezimalZahl),
                &t.intRegelliste);
    }

    void loesen(const std::string& text, TFuzzTerm& g)
    {
        auto t = gebaut(text);
        if (!t->noError())
            return;
        if (g.ganz(0, 1)) {
            t->intervallLoesung = true;
            t->intervallLinks = -g.ganz(0, 20);
            t->intervallRechts = g.ganz(0, 20);
        }
        const auto darstellung =
            g.ganz(0, 1) ? TZahlDarstellung::alsBruch : TZahlDarstellung::alsDezimalZahl;
        if (nurZiehen)
            return;
        // What a slow solve needs to be repeated on its own.
        const std::string zustand =
            "(term " + std::to_string(nummer) + ", " +
            (t->intervallLoesung ? "[" + std::to_string(static_cast<int>(t->intervallLinks)) +
                                       ";" + std::to_string(static_cast<int>(t->intervallRechts)) +
                                       "], "
                                 : std::string()) +
            (darstellung == TZahlDarstellung::alsBruch ? "Bruch" : "Dezimal") + ", Zuege " +
            std::to_string(RandomErzeugt()) + ")";
        zeitlich("solve", text + " " + zustand, [&] { t->solve(false, darstellung); });
        pruefen("solve", text, *t, t->getterm(darstellung), &t->solveRegelliste);
        if (!t->noError())
            return;
        for (const long double x : werte(t->loesungsListe))
            EXPECT_TRUE(std::isfinite(x)) << "solve " << text;
    }

    int aufrufe = 0;
    int nummer = 0;
    // Draws the terms without handing them to the engines.
    bool nurZiehen = false;

private:
    TDiensteRecorder recorder_;
    TDienste* vorher_ = nullptr;
};

TEST_F(SymbolFuzz, randomTermsThroughEveryEngine)
{
    const int anzahl = umgebung("QUADRIVO_SYMBOLFUZZ", 1000);
    const auto saat = static_cast<std::uint32_t>(umgebung("QUADRIVO_SYMBOLFUZZ_SAAT", 20261212));
    const int ab = umgebung("QUADRIVO_SYMBOLFUZZ_AB", 0);
    TFuzzTerm g(saat);
    for (int i = 0; i < anzahl; ++i) {
        nummer = i;
        nurZiehen = i < ab;
        const std::string term = g.term(g.ganz(1, 4));
        vereinfachen(term, g);
        ableiten(term);
        integrieren(term, g);
        loesen(g.gleichung(g.ganz(1, 3)), g);
    }
    EXPECT_GT(aufrufe, anzahl - ab);
}

} // namespace

}  // namespace test_symbolFuzzTest
