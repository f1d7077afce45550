// Random terms through the curve sketch, algebraic and numeric: nothing may
// crash, throw or take long, and the marked points and the lines written
// are finite numbers.
//
//   QUADRIVO_SYMBOLFUZZ=<terms> [QUADRIVO_SYMBOLFUZZ_SAAT=<seed>] test_calculus
//       --gtest_filter='KurvenFuzz.*'
// runs more.

#include "tests/rechenUhr.h"
#include "calculus/diffUnit.h"

#include "platform/services.h"
#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/punktListen.h"
#include "tests/symbolic/symbolFuzzTerm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace test_diffUnit_fuzzTest {

namespace {

using B = TBerechnungAnalysis;

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer slows the code down considerably, hence the larger limit per term.
constexpr double grenzeSekunden = 20.0;
#else
constexpr double grenzeSekunden = 4.0;
#endif

// Returns the default when the variable is not set. Text that is not a number becomes 0 through
// atoi; as a number of terms this makes the test fail at its last check.
int umgebung(const char* name, int vorgabe)
{
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::atoi(wert) : vorgabe;
}

TEST(KurvenFuzz, randomTermsThroughTheSketch)
{
    TDiensteRecorder recorder;
    // The recorder is a local object, so the previous services must be put back before it goes out
    // of scope. The loop therefore uses EXPECT checks, which do not return early as ASSERT would.
    TDienste* vorher = installiereDienste(&recorder);
    const int anzahl = umgebung("QUADRIVO_SYMBOLFUZZ", 300);
    const auto saat = static_cast<std::uint32_t>(umgebung("QUADRIVO_SYMBOLFUZZ_SAAT", 20261212));
    // One generator supplies the term, the mode and the kind of sketch. An added or reordered draw
    // changes all later terms for the same seed.
    TFuzzTerm g(saat);
    int untersucht = 0;
    for (int i = 0; i < anzahl; ++i) {
        const std::string term = g.term(g.ganz(1, 3));
        const bool numerisch = g.ganz(0, 1);
        const auto diskussion = static_cast<TDiskussion>(g.ganz(0, 2));
        // New objects for each term keep lines and points of one term out of the checks of the
        // next.
        TDiffMethoden m;
        AnalysisAnzeige a;
        a.grenzen("-5", "5");
        m.anzeige = &a;
        m.berechnungAnalysis =
            numerisch ? B::berechneUntersuchungNumerisch : B::berechneUntersuchung;
        const auto start = RechenUhr::now();
        try {
            // A term that cannot be built is skipped and not counted, but its messages and its
            // time are still checked below.
            if (!m.aufbauen(term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree).empty() &&
                m.funktionsTermtree != nullptr) {
                std::string erste, zweite, dritte;
                std::unique_ptr<TSortListe> punkte;
                bool anwendbar = false, konstante = false;
                const bool antwort =
                    m.kurvendiskussion(*m.funktionsTermtree, diskussion, numerisch, m.grlinks,
                                       m.grrechts, erste, zweite, dritte, punkte, anwendbar,
                                       konstante);
                ++untersucht;
                if (antwort && punkte != nullptr) {
                    for (const Punkt& p : punkteAus(*punkte))
                        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << term;
                }
                // These texts are checked even when the sketch returned false.
                for (const std::string& z : {erste, zweite, dritte})
                    EXPECT_FALSE(zeigtUnzahl(z)) << term << ": " << z;
                for (const std::string& z : textZeilen(m.regelliste))
                    EXPECT_FALSE(zeigtUnzahl(z)) << term << ": " << z;
            }
        } catch (...) {
            // The failure names the term and the loop goes on with the next one.
            ADD_FAILURE() << term << ": exception";
        }
        for (const auto* zeilen : {&a.loesungsweg, &a.ergebnisse, &a.meldungen})
            for (const std::string& z : *zeilen)
                EXPECT_FALSE(zeigtUnzahl(z)) << term << ": " << z;
        // The time is taken after the work is done, so a slow term is reported but not
        // interrupted.
        const double s =
            std::chrono::duration<double>(RechenUhr::now() - start).count();
        EXPECT_LT(s, grenzeSekunden) << term;
    }
    installiereDienste(vorher);
    // Without this check the test would pass even if no term ever reached the sketch.
    EXPECT_GT(untersucht, 0);
}

} // namespace

}  // namespace test_diffUnit_fuzzTest
