#pragma once

// The task chosen on the algebra tab; keineBerechnungAlgebra until a menu item
// has chosen one.
enum class TBerechnungAlgebra {
    berechnePrimZerlegung, berechnePrim, berechneTeiler, berechneGgtKgV, berechneTermbaum,
    berechneDivision, berechneFaktorisieren, berechneGleichungLoesen, berechneCardano,
    berechneUngleichungLoesen, berechneParameterLoesen, berechnePartialBruch,
    keineBerechnungAlgebra
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TAlgebraMethoden {
public:
    // The demonstration protocol: a demonstration runs, the user asked for
    // the next step.
    bool demo = false;
    bool weiter = false;

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteAlgebraEntfernenUndLoeschen();
};

// The long-lived instances, created by the main window at start-up.
extern TAlgebraMethoden* algebraMethoden;
