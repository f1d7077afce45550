#pragma once

// The wireframes of the scene's last redraw, kept for the next one. A timer
// tick that only turns the viewer leaves every object's arguments as they
// were (corner counts depend on the distance only), so the wireframe built
// at the same place in the previous redraw, from equal arguments, is drawn
// again instead of being built anew; any difference builds it afresh.
// Arguments are compared by value (records with ==); kinds built from
// lists or term trees are not kept here.

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "view3d/DreiDclss.h"

class TDrahtModelle {
public:
    // A redraw starts: the kept wireframes are looked for in order again.
    void beginnen() { stelle = 0; }
    // The redraw is over: what it did not use goes.
    void beenden() { eintraege.resize(stelle); }
    void leeren()
    {
        eintraege.clear();
        stelle = 0;
    }

    // The wireframe T(argumente...), the kept one when the wireframe at this
    // place of the redraw was built from equal arguments.
    template <class T, class... A>
    T& modell(const A&... argumente)
    {
        return modellMit<T>(std::make_tuple(argumente...),
                            [&] { return std::make_unique<T>(argumente...); });
    }

    // The same for a wireframe that bauen() builds from what schluessel
    // (compared with ==) stands for.
    template <class T, class S, class B>
    T& modellMit(const S& schluessel, B bauen)
    {
        if (stelle < eintraege.size()) {
            auto* e = dynamic_cast<TMit<T, S>*>(eintraege[stelle].get());
            if (e != nullptr && e->schluessel == schluessel)
                return static_cast<T&>(*eintraege[stelle++]->objekt);
            // Freed before the new one is built, so that the new one gets
            // the memory just given back, still in the cache.
            eintraege[stelle].reset();
        }
        auto neu = std::make_unique<TMit<T, S>>(schluessel);
        neu->objekt = bauen();
        T& objekt = static_cast<T&>(*neu->objekt);
        if (stelle < eintraege.size())
            eintraege[stelle] = std::move(neu);
        else
            eintraege.push_back(std::move(neu));
        ++stelle;
        return objekt;
    }

private:
    struct TEintrag {
        virtual ~TEintrag() = default;
        std::unique_ptr<T3DObjekt> objekt;
    };
    template <class T, class S>
    struct TMit : TEintrag {
        explicit TMit(const S& s) : schluessel(s) {}
        S schluessel;
    };

    std::vector<std::unique_ptr<TEintrag>> eintraege;
    std::size_t stelle = 0;
};
