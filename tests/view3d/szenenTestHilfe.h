/*
 * Supplies the scene with options and program state that a test sets directly, and keeps what the
 * scene sends back. The getters read the public fields at each call, so a change made between two
 * calls takes effect at the next one. Requests are only counted or appended in call order.
 */
#pragma once

// A window stand-in for the scene: options as plain fields, and a record of
// what the scene asked the window to do.

#include <string>
#include <vector>

#include "view3d/dreiDGeometrie.h"

class TTestProgramm : public T3DProgrammZustand {
public:
    TBerechnungR3 aufgabe = TBerechnungR3::keineBerechnungR3;
    bool tabR3 = false;
    TLegende3D legendeArt = TLegende3D::keine;

    TBerechnungR3 berechnungR3() const override { return aufgabe; }
    bool tabSheetR3Sichtbar() const override { return tabR3; }
    TLegende3D legende() const override { return legendeArt; }
};

class TTestUmgebung : public T3DUmgebung {
public:
    T3DAnsicht optionen;
    TTestProgramm zustand;
    std::vector<std::string> meldungen;
    int parallelErzwungen = 0;
    std::vector<bool> eingabeWahl;
    int listenGeleert = 0;

    T3DAnsicht ansicht() const override { return optionen; }
    T3DProgrammZustand& programm() override { return zustand; }
    void meldungSchreiben(const std::string& text) override { meldungen.push_back(text); }
    // Only counts the request: optionen stays as the test set it.
    void parallelErzwingen() override { ++parallelErzwungen; }
    void eingabeGroessenWaehlen(bool zeichnen) override { eingabeWahl.push_back(zeichnen); }
    void befehlsListenLeeren() override { ++listenGeleert; }
};
