/*
 * Runs the same integration twice, once with a chosen route switched off and once with it on, and
 * expects equal outcomes. wegeVergleichen walks through the integrands and settings and calls
 * wegIntegriert for both runs, which gathers the outcome in a TWegLauf. The caller supplies the
 * function that flips the route in a built tree. Both runs start from the same seed, so a route
 * that changes a recorded result shows up as a difference.
 */
#pragma once

// Shared by the tests that compare a direct route of integrate with the
// long way: everything a user sees of one integration, and the comparison
// of both ways on a list of integrands in every mode, both number forms,
// with and without the pages' switches and under two seeds.

#include "symbolic/Inttermclss.h"

#include "solvetermclssTestHilfe.h"

#include "platform/random.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The values up to meldungen describe the integration itself, the two danach texts a simplify on
// the same tree afterwards.
struct TWegLauf {
    int fehler = 0;
    bool fehlerfrei = false;
    std::vector<std::string> schritte;
    std::string bruch;
    std::string dezimal;
    std::string umgeformt;
    std::size_t meldungen = 0;
    std::string danachBruch;
    std::string danachDezimal;
    // The defaulted comparison covers every field, so a field added later is compared without
    // further work.
    bool operator==(const TWegLauf&) const = default;
};

// seite builds the tree with the constructor's own default switches, keine with a default TOption.
enum class TWegSchalter { seite, keine };

// Turns the route of a test on or off in a built tree.
using TWegWahl = std::function<void(TIntTermTree&, bool)>;

inline TWegLauf wegIntegriert(const std::string& term, const TWegWahl& wahl, bool route,
                              bool lnAbs, bool erstPartiell, TZahlDarstellung form,
                              std::uint64_t saat, TWegSchalter schalter,
                              const std::string& variable = "x")
{
    TDiensteRecorder recorder;
    // The recorder is a local object, so the former services are put back before the function
    // returns.
    TDienste* vorher = installiereDienste(&recorder);
    RandomSeed(saat);
    std::unique_ptr<TIntTermTree> t =
        schalter == TWegSchalter::seite ? std::make_unique<TIntTermTree>(term, variable)
                                        : std::make_unique<TIntTermTree>(term, variable, TOption{});
    t->build();
    // The route is set after build, since the choice works on a built tree, and before integrate,
    // which it is meant to influence.
    wahl(*t, route);
    TWegLauf l;
    t->integrate(lnAbs, erstPartiell, form, l.umgeformt);
    // Error state, steps and message count are read before resetError and simplify, which would
    // otherwise mix into the record of the integration.
    l.fehlerfrei = t->noError();
    l.fehler = t->intTermTreeError.number;
    l.schritte = zeilen(t->intRegelliste);
    l.bruch = t->getterm(TZahlDarstellung::alsBruch);
    l.dezimal = t->getterm(TZahlDarstellung::alsDezimalZahl);
    l.meldungen = recorder.meldungen.size();
    t->resetError();
    // A further simplify brings out differences in the state that integrate left in the tree, even
    // where the antiderivatives read the same.
    t->simplify();
    l.danachBruch = t->getterm(TZahlDarstellung::alsBruch);
    l.danachDezimal = t->getterm(TZahlDarstellung::alsDezimalZahl);
    installiereDienste(vorher);
    return l;
}

// vorher runs first for every integrand (a further check of the route).
inline void wegeVergleichen(const std::vector<std::string>& terme, const TWegWahl& wahl,
                            const std::string& variable = "x",
                            const std::function<void(const std::string&)>& vorher = {})
{
    for (const std::string& term : terme) {
        SCOPED_TRACE(term);
        // The default is an empty std::function, which tests as false and is skipped.
        if (vorher)
            vorher(term);
        // Five settings with two values each make 32 combinations, so 64 integrations per
        // integrand.
        for (const std::uint64_t saat : {1u, 7u})
            for (const bool lnAbs : {false, true})
                for (const bool erstPartiell : {true, false})
                    for (const auto form :
                         {TZahlDarstellung::alsBruch, TZahlDarstellung::alsDezimalZahl})
                        for (const auto schalter : {TWegSchalter::seite, TWegSchalter::keine}) {
                            SCOPED_TRACE(testing::Message()
                                         << "seed " << saat << ", lnAbs " << lnAbs
                                         << ", partial first " << erstPartiell << ", fraction "
                                         << (form == TZahlDarstellung::alsBruch)
                                         << ", page switches "
                                         << (schalter == TWegSchalter::seite));
                            const TWegLauf lang = wegIntegriert(term, wahl, false, lnAbs,
                                                                erstPartiell, form, saat,
                                                                schalter, variable);
                            const TWegLauf direkt = wegIntegriert(term, wahl, true, lnAbs,
                                                                  erstPartiell, form, saat,
                                                                  schalter, variable);
                            // The steps are compared on their own because the message below does
                            // not print them; a difference is then shown line by line.
                            EXPECT_EQ(direkt.schritte, lang.schritte);
                            EXPECT_TRUE(direkt == lang)
                                << "long way: " << lang.bruch << " | " << lang.dezimal << " | "
                                << lang.umgeformt << " | " << lang.danachDezimal << " | "
                                << lang.fehler << "\nroute:    " << direkt.bruch << " | "
                                << direkt.dezimal << " | " << direkt.umgeformt << " | "
                                << direkt.danachDezimal << " | " << direkt.fehler;
                        }
    }
}
