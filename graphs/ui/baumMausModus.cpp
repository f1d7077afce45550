/*
 * Translates mouse actions on the picture into changes of the graph and tells the window what must
 * follow. mausModus picks a shared constant object for the input mode; click modes run one graph
 * operation, and the drag mode spans press, moves and release. The objects hold no state of their
 * own that changes, so the progress of a drag lives in the graph, in eingabeModus and start. A
 * drag therefore needs the same graph from press to release.
 */
#include "graphs/ui/baumMausModus.h"

#include "graphs/stochastikGraphUnit.h"

namespace {

// One click runs one operation of the graph; a reported change is an
// undo step.
class TKlickModus : public TMausModus {
public:
    using TOperation = void (*)(TStochastikGraph&, const TKnotenDaten&, bool&);
    // A plain function pointer, so only lambdas without captures can be passed.
    explicit TKlickModus(TOperation op) : operation(op) {}
    TMausFolge druecken(TStochastikGraph& g, const TKnotenDaten& k) const override
    {
        // The operation has to set this itself; if it leaves it false, no redraw and no undo step
        // follow.
        bool geaendert = false;
        operation(g, k, geaendert);
        return geaendert ? TMausFolge::aenderung : TMausFolge::nichts;
    }

private:
    TOperation operation;
};

// Press on a node arms the drag; moves carry the node with its edges; the
// release records the new place.
class TZiehModus : public TMausModus {
public:
    TMausFolge druecken(TStochastikGraph& g, const TKnotenDaten& k) const override
    {
        if (g.eingabeModus != TEingabeModus::ziehenBereit)
            return TMausFolge::nichts;
        // A press beside all nodes gives null, and the mode stays ready for the next press.
        g.start = g.knotenIdentifiziert(k, g.farbeKnoten, true);
        if (g.start != nullptr)
            g.eingabeModus = TEingabeModus::ziehenAktiv;
        return TMausFolge::nichts;
    }
    TMausFolge bewegen(TStochastikGraph& g, const TKnotenDaten& k) const override
    {
        if (g.eingabeModus != TEingabeModus::ziehenAktiv || g.start == nullptr)
            return TMausFolge::nichts;
        if (!g.erlaubtePosition(k.x, k.y, true))
            return TMausFolge::nichts;
        const TKnotenDaten alt = g.start->knotenDaten;
        // Small movements are ignored: with a radius of 20 a move by 10 in x and 4 in y does
        // nothing, a move by 11 in x goes on.
        const int halb = g.radiusKnoten / 2;
        if (std::abs(k.x - alt.x) <= halb && std::abs(k.y - alt.y) <= halb)
            return TMausFolge::nichts;
        // A node with the target coordinates serves as the search key. If the graph finds a match,
        // the move is dropped so that two nodes do not share a place.
        TEuklidGraphNode ziel({k.x, k.y, ""});
        if (g.findNode(&ziel) != nullptr)
            return TMausFolge::nichts;
        const TKnotenDaten neu{k.x, k.y, alt.name};
        g.update(g.start, new TEuklidGraphNode(neu), true);
        g.geaendert = true;
        TEuklidGraphNode gesucht(neu);
        // update received a new node object, so start is looked up again instead of trusting the
        // old pointer. A null result makes further moves do nothing.
        g.start = static_cast<TEuklidGraphNode*>(g.findNode(&gesucht));
        return TMausFolge::zeichnen;
    }
    TMausFolge loslassen(TStochastikGraph& g) const override
    {
        if (g.eingabeModus != TEingabeModus::ziehenAktiv)
            return TMausFolge::nichts;
        // The moves ask only for a redraw, so the whole drag becomes a single undo step here.
        g.eingabeModus = TEingabeModus::ziehenBereit;
        return TMausFolge::schritt;
    }
};

const TMausModus keinModus;
const TKlickModus knotenEin(
    [](TStochastikGraph& g, const TKnotenDaten& k, bool& e) { g.fuegeIsoliertenKnotenEin(k, e); });
const TKlickModus knotenLoesch(
    [](TStochastikGraph& g, const TKnotenDaten& k, bool& e) { g.loescheBaumKnoten(k, e); });
// A new edge starts with the probability 0.
const TKlickModus kanteEin([](TStochastikGraph& g, const TKnotenDaten& k, bool& e) { g.fuegeKanteEin(k, 0.0, e); });
const TKlickModus kanteLoesch(
    [](TStochastikGraph& g, const TKnotenDaten& k, bool& e) { g.loescheAusgewaehlteKante(k, e); });
const TKlickModus knotenName([](TStochastikGraph& g, const TKnotenDaten& k, bool& e) {
    // A successful change also switches on the display of names, since the new name would
    // otherwise stay invisible.
    g.neuerKnotenName(k, e);
    if (e)
        g.ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben] = true;
});
const TKlickModus kantenWert([](TStochastikGraph& g, const TKnotenDaten& k, bool& e) {
    g.aendereKantenWahrscheinlichkeit(k, e);
    if (e)
        g.ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = true;
});
const TZiehModus ziehen;

} // namespace

const TMausModus& mausModus(TEingabeModus modus)
{
    switch (modus) {
    case TEingabeModus::isoKnotenEin:
        return knotenEin;
    case TEingabeModus::knotenLoesch:
        return knotenLoesch;
    case TEingabeModus::kanteEin:
        return kanteEin;
    case TEingabeModus::kanteLoesch:
        return kanteLoesch;
    case TEingabeModus::knotenBezeichnungAendern:
        return knotenName;
    case TEingabeModus::kantenBezeichnungAendern:
        return kantenWert;
    case TEingabeModus::ziehenBereit:
    case TEingabeModus::ziehenAktiv:
        return ziehen;
    // These modes get the base object, whose three methods answer nichts.
    case TEingabeModus::knotenAufKanteEin:
    case TEingabeModus::aufkanteZiehenBereit:
    case TEingabeModus::aufKanteZiehenAktiv:
    case TEingabeModus::startZielmark:
    case TEingabeModus::startMark:
    case TEingabeModus::schnitt:
    case TEingabeModus::nichts:
        return keinModus;
    }
    // Reached only by a value that matches no enumerator.
    return keinModus;
}

TMausFolge rechtsKlick(TStochastikGraph& g, const TKnotenDaten& k)
{
    bool geaendert = false;
    // Leaves eingabeModus alone, so the mode chosen for the left button goes on afterwards.
    g.neuerKnotenName(k, geaendert);
    return geaendert ? TMausFolge::aenderung : TMausFolge::nichts;
}
