#pragma once

// A stand-in for the main window as a task tab sees it: it records what the
// tab asks of the window.

#include "core/ui/tabUmgebung.h"

#include <utility>
#include <vector>

struct TTabUmgebungProtokoll : TTabUmgebung {
    std::vector<QWidget*> aktiviert;
    int regelListenGeloescht = 0;
    std::vector<bool> eingabeFehler;
    std::vector<std::pair<bool, bool>> menues;

    void tabAktivieren(QWidget* seite) override { aktiviert.push_back(seite); }
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override {}
    void alleRegelListenLoeschen() override { ++regelListenGeloescht; }
    void eingabeFehlerSetzen(bool fehler) override { eingabeFehler.push_back(fehler); }
    void menueEnable(bool aktiv, bool enable) override { menues.emplace_back(aktiv, enable); }
};
