#pragma once

// The mouse modes of the tree editor: one small object per input mode of
// the graph (press, move, release on the picture). A mode works on the
// graph alone and answers what the window has to do afterwards.

#include "graphs/euklidgraphclss.h"

class TStochastikGraph;

enum class TMausFolge {
    nichts,
    // redraw only
    zeichnen,
    // redraw and an undo step
    schritt,
    // redraw, an undo step, and the graph marked as changed
    aenderung
};

class TMausModus {
public:
    virtual ~TMausModus() = default;
    virtual TMausFolge druecken(TStochastikGraph&, const TKnotenDaten&) const { return TMausFolge::nichts; }
    virtual TMausFolge bewegen(TStochastikGraph&, const TKnotenDaten&) const { return TMausFolge::nichts; }
    virtual TMausFolge loslassen(TStochastikGraph&) const { return TMausFolge::nichts; }
};

// The mode object of an input mode (one that does nothing for the modes the
// editor does not use).
const TMausModus& mausModus(TEingabeModus modus);

// The right button renames the node under k in every mode.
TMausFolge rechtsKlick(TStochastikGraph& g, const TKnotenDaten& k);
