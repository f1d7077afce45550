/*
 * Works as two stacks of owned graph copies: a step back or forward moves a copy from the front of
 * one list to the front of the other and hands the caller a separate copy.
 */
#include "graphs/graphSchritte.h"

#include "graphs/stochastikGraphUnit.h"

// Defined here and not in the header, where TStochastikGraph is only declared: destroying the
// unique_ptr elements needs the complete type.
TGraphSchritte::TGraphSchritte() = default;
TGraphSchritte::~TGraphSchritte() = default;

void TGraphSchritte::kuerzen()
{
    while (rueckListe.size() > static_cast<std::size_t>(maxSchritte + 1))
        rueckListe.pop_back();
}

void TGraphSchritte::speichern(const TStochastikGraph& g, bool anhaengen)
{
    // With maxSchritte 10, a list of 11 is cut to 10 before the new state makes it 11 again.
    if (!anhaengen) {
        leeren();
    } else {
        // Room for the new state within the limit.
        while (rueckListe.size() >= static_cast<std::size_t>(maxSchritte + 1))
            rueckListe.pop_back();
    }
    rueckListe.emplace_front(g.copy());
}

void TGraphSchritte::leeren()
{
    rueckListe.clear();
    vorListe.clear();
}

std::unique_ptr<TStochastikGraph> TGraphSchritte::rueck()
{
    if (rueckListe.size() < 2)
        return nullptr;
    vorListe.push_front(std::move(rueckListe.front()));
    rueckListe.pop_front();
    return std::unique_ptr<TStochastikGraph>(rueckListe.front()->copy());
}

std::unique_ptr<TStochastikGraph> TGraphSchritte::vor()
{
    if (vorListe.empty())
        return nullptr;
    std::unique_ptr<TStochastikGraph> zustand = std::move(vorListe.front());
    vorListe.pop_front();
    std::unique_ptr<TStochastikGraph> anzeige(zustand->copy());
    rueckListe.push_front(std::move(zustand));
    kuerzen();
    return anzeige;
}

int TGraphSchritte::rueckAnzahl() const
{
    return rueckListe.empty() ? 0 : static_cast<int>(rueckListe.size()) - 1;
}

int TGraphSchritte::vorAnzahl() const
{
    return static_cast<int>(vorListe.size());
}
