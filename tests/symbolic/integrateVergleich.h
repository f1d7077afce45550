#pragma once

// Shared by the tests that compare a shortcut of integrate with the long
// way: everything a run of integrate shows (antiderivative in both number
// forms, step lines, rewritten integrand, error, messages, the text after
// a later simplify), and the comparison of the two ways in every mode
// under two seeds.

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

namespace integrateVergleich {

struct TLauf {
    int fehler = 0;
    bool fehlerfrei = false;
    std::vector<std::string> schritte;
    std::string bruch;
    std::string dezimal;
    std::string umgeformt;
    std::size_t meldungen = 0;
    std::string danachBruch;
    std::string danachDezimal;
    bool operator==(const TLauf&) const = default;
};

// Which constructor builds the tree: the page's switches or none.
enum class TSchalter { seite, keine };

// Sets the shortcut under test on or off.
using TWeg = std::function<void(TIntTermTree&, bool)>;

inline TLauf integriert(const std::string& term, const TWeg& weg, bool kurz, bool lnAbs,
                        bool erstPartiell, TZahlDarstellung form, std::uint64_t saat,
                        TSchalter schalter, const std::string& variable = "x")
{
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    RandomSeed(saat);
    std::unique_ptr<TIntTermTree> t =
        schalter == TSchalter::seite ? std::make_unique<TIntTermTree>(term, variable)
                                     : std::make_unique<TIntTermTree>(term, variable, TOption{});
    t->build();
    weg(*t, kurz);
    TLauf l;
    t->integrate(lnAbs, erstPartiell, form, l.umgeformt);
    l.fehlerfrei = t->noError();
    l.fehler = t->intTermTreeError.number;
    l.schritte = zeilen(t->intRegelliste);
    l.bruch = t->getterm(TZahlDarstellung::alsBruch);
    l.dezimal = t->getterm(TZahlDarstellung::alsDezimalZahl);
    l.meldungen = recorder.meldungen.size();
    t->resetError();
    t->simplify();
    l.danachBruch = t->getterm(TZahlDarstellung::alsBruch);
    l.danachDezimal = t->getterm(TZahlDarstellung::alsDezimalZahl);
    installiereDienste(vorher);
    return l;
}

// Every term with the shortcut off and on, in every mode, number form and
// set of switches, under two seeds.
inline void vergleichen(const std::vector<std::string>& terme, const TWeg& weg,
                        const std::string& variable = "x")
{
    for (const std::string& term : terme) {
        SCOPED_TRACE(term);
        for (const std::uint64_t saat : {1u, 7u})
            for (const bool lnAbs : {false, true})
                for (const bool erstPartiell : {true, false})
                    for (const auto form :
                         {TZahlDarstellung::alsBruch, TZahlDarstellung::alsDezimalZahl})
                        for (const auto schalter : {TSchalter::seite, TSchalter::keine}) {
                            SCOPED_TRACE(testing::Message()
                                         << "seed " << saat << ", lnAbs " << lnAbs
                                         << ", partial first " << erstPartiell << ", fraction "
                                         << (form == TZahlDarstellung::alsBruch)
                                         << ", page switches " << (schalter == TSchalter::seite));
                            const TLauf lang = integriert(term, weg, false, lnAbs, erstPartiell,
                                                          form, saat, schalter, variable);
                            const TLauf kurz = integriert(term, weg, true, lnAbs, erstPartiell,
                                                          form, saat, schalter, variable);
                            EXPECT_EQ(kurz.schritte, lang.schritte);
                            EXPECT_TRUE(kurz == lang)
                                << "long way: " << lang.bruch << " | " << lang.dezimal << " | "
                                << lang.umgeformt << " | " << lang.danachDezimal << " | "
                                << lang.fehler << "\nshortcut: " << kurz.bruch << " | "
                                << kurz.dezimal << " | " << kurz.umgeformt << " | "
                                << kurz.danachDezimal << " | " << kurz.fehler;
                        }
    }
}

} // namespace integrateVergleich
