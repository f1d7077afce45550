#pragma once

// The undo and redo lists of the tree and transition-graph editor: copies
// of the graph after each recorded change. The undo list's first element is
// the current state, the following ones earlier states, newest first; it
// holds at most the current state and maxSchritte earlier ones, also after
// a redo. The redo list holds the states that undo steps have left, the
// most recently left first. Owns every copy.

#include <deque>
#include <memory>

class TStochastikGraph;

class TGraphSchritte {
public:
    static constexpr int maxSchritte = 10;

    TGraphSchritte();
    ~TGraphSchritte();
    TGraphSchritte(const TGraphSchritte&) = delete;
    TGraphSchritte& operator=(const TGraphSchritte&) = delete;

    // Records a copy of g. With anhaengen the copy goes in front of the
    // undo list (the oldest states go beyond the limit); without, both
    // lists restart with the copy alone. The redo list stays otherwise.
    void speichern(const TStochastikGraph& g, bool anhaengen);
    // Both lists emptied.
    void leeren();

    // The state to show after one step back or forward (a new copy the
    // caller owns), or nullptr when there is none to go to.
    std::unique_ptr<TStochastikGraph> rueck();
    std::unique_ptr<TStochastikGraph> vor();

    // The possible steps back (the undo list's length less the current
    // state) and forward.
    int rueckAnzahl() const;
    int vorAnzahl() const;

private:
    void kuerzen();

    std::deque<std::unique_ptr<TStochastikGraph>> rueckListe;
    std::deque<std::unique_ptr<TStochastikGraph>> vorListe;
};
