#pragma once

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TMatrizenRechnung {
public:
    // The demonstration protocol: a demonstration runs, the user asked for
    // the next step.
    bool demo = false;
    bool weiter = false;
};

// The long-lived instances, created by the main window at start-up.
extern TMatrizenRechnung* matrizenRechnungGlobal;
