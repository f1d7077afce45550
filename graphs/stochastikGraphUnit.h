#pragma once

// The graph of the tree and transition-graph editor: a probability tree
// (undirected; the root is the node "Start", children stand to the right of
// their parent, an edge's probability leads from the left node to the right
// one) or a transition graph (directed; the edge A->B carries the transition
// number from A to B, loops allowed). Every edge value is a TReal.
//
// Builds template, urn and Bayes trees; enters, proposes and clears edge
// probabilities through the input dialogs; renames and deletes nodes under
// the rules of trees; checks trees and transition graphs (the first fault
// found is reported and marked in red); writes path probabilities at the
// leaves; zooms the drawing about the root's place.

#include "graphs/euklidgraphclss.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// An edge number typed into the dialog: a TReal holding the number rounded
// once to a double (a file keeps that double), with the typed text and its
// exact value beside it, on which the checks and path products are
// decided.
class TGetippteKantenZahl : public TReal {
public:
    TGetippteKantenZahl(const mpq_class& q, std::string text);
    TGetippteKantenZahl* copy() const override;
    const mpq_class& exakt() const { return exakt_; }
    const std::string& text() const { return text_; }

private:
    mpq_class exakt_;
    std::string text_;
};

// The exact value an edge's number stands for: the typed one, else the
// number as it is shown (its general text of 15 digits), so that 0,1 from
// a template, a scroll bar or a file is 1/10; none for a value that is no
// finite number.
std::optional<mpq_class> kantenZahlExakt(const TBase* q);

// The reading of the edge dialog: a plain number (no term) of up to 20000
// digits with its exact value. Beyond the 80-bit range, or with an amount
// that a double does not hold (not 0 and outside 10^(-300) .. 10^300), the
// range message of the number fields, with more digits the digits message
// (core/eingabeZahl.h); fehler stays empty for a text that is no number.
bool kantenZahlLesen(const std::string& text, mpq_class& q, std::string& fehler);

// The double nearest to q (ties to even), rounded once.
double doubleGerundet(const mpq_class& q);

class TStochastikGraph : public TEuklidGraph {
public:
    using TKnotenNamen = std::array<std::string, 9>;

    TStochastikGraph(TImage& im, TEuklidGeoR2& geo);

    const char* className() const override { return "TStochastikGraph"; }
    // Copies of all nodes on the same picture with the switches for names
    // and values, knotenName, geaendert, bayesErstellt, bayesGeloest,
    // ungerichtet, radiusKnoten, farbeKnoten, and also zurueckLegen, bayes
    // and the urn names (so an undo keeps the urn check and the builder
    // right).
    TStochastikGraph* copy() const override;
    // A typed number is shown from its exact value, rounded once.
    long double gezeigterKantenWert(const TBase* quali) const override;

    // ---- building ------------------------------------------------------------
    // A template tree below the first node (the root) or below nd.
    void baumErstellen(int anzZweige, int anzStufen, bool mitWahrscheinlichkeiten, bool verringern, double p1,
                       double p2, double p3);
    void baumErstellen(const TEuklidGraphNode& nd, int anzZweige, int anzStufen, bool mitWahrscheinlichkeiten,
                       bool verringern, double p1, double p2, double p3);
    void urnenBaumErstellen(int rot, int gruen, int blau, int anzStufen, bool mitWahrscheinlichkeiten);
    void bayesBaeume();
    void bayesWahrscheinlichkeitEintragen(const std::string& name1, const std::string& name2, double w);
    // false (and a message, nothing changed) when p(T+) is 0 or 1, so that
    // a quotient would be undefined, or when a node of the trees is missing.
    bool bayesLoesen(double w, double wplus, double wminus, double& wDualplus, double& wDualMinus);
    void baumWrAusgeben();

    // ---- edge probabilities --------------------------------------------------
    void aendereKantenWahrscheinlichkeit(const TKnotenDaten& k, bool& erfolgreich);
    void alleKantenWahrscheinlichkeitenEintragen();
    void kantenWahrscheinlichkeitenAufNull();
    // The probability of the edge nd1->nd2; false when there is none.
    bool kantenWahrscheinlichkeit(const TBase* nd1, const TBase* nd2, double& p);

    // ---- nodes -----------------------------------------------------------------
    void neuerKnotenName(const TKnotenDaten& k, bool& geaendertName);
    void loescheBaumKnoten(const TKnotenDaten& k, bool& erfolgreich);
    // By name, ignoring case; nullptr when there is none.
    TEuklidGraphNode* findeKnoten(const std::string& name);

    // ---- checks, path probabilities, zoom -------------------------------------
    bool pruefeSumme();
    bool pruefeVorgaenger();
    // The urn check with r red, g green, b blue balls and z draws; shows its
    // result itself.
    void pruefe(int r, int g, int b, int z, bool zweiFarben);
    // The Bayes check; shows its result itself. False after a fault.
    bool bayesPruefen();

    // One leaf's path: the leaf, the factors joined by "*" and the product.
    // The product is exact where every factor has an exact value, and is
    // shown rounded once from it.
    struct TPfad {
        TKnotenDaten blatt;
        std::string faktoren;
        double produkt = 0;
        std::optional<mpq_class> exakt;
    };
    // The paths from the root to every leaf in node order; empty with
    // message 102 when the graph is not a tree. Sets anzEbenen.
    std::vector<TPfad> pfade();
    // The text written at a leaf.
    static std::string pfadText(const TPfad& pfad, bool mitRechnung);
    void pfadwahrscheinlichkeiten(bool ausgeben, bool mitRechnung);

    // Zoom about (20, height div 2 + 10); on failure fehler is set and the
    // graph is as before.
    void verkleinern(double faktor, bool& fehler);
    void vergroessern(double faktor, bool& fehler);

    std::string nameRot;
    std::string nameGruen;
    std::string nameBlau;
    TKnotenDaten k1;
    TKnotenDaten k2;
    long double qualitaet = 0;
    int anzEbenen = 0;
    bool zurueckLegen = false;
    bool bayes = false;
    bool bayesGeloest = false;
    bool bayesErstellt = false;
    TKnotenNamen knotenNamen;

    // Upper case as the locale writes it ("grün" -> "GRÜN").
    static std::string grossSchreibung(const std::string& s);

protected:
    TGraph* leererGraph() const override;

private:
    // A tree of more than one node; otherwise its message (103 for a lone
    // node, 102 for no tree) and false.
    bool baumMitKanten();
    void kantenWahrscheinlichkeitEingeben(const TBase* nd1, const TBase* nd2, bool& erfolgreich);
    // Takes over p.
    void kantenWahrscheinlichkeitSetzen(const TBase* nd1, const TBase* nd2, TReal* p);
    // The neighbours of nd (the graph's own node) to its right in a tree
    // (all of them for the root "START"), or its outgoing edges.
    std::vector<TConnectedNode*> kinder(TGraphNode& nd, bool wurzelGanz);
    // The position of the first node named "Start" (exactly); -1 for none.
    int wurzelIndex() const;
    void zoomen(double faktor, bool vergroessern, bool& fehler);
    // The urn check's node walk; false after the first fault.
    // (blue draws follow from k and the other two)
    bool urnenKnotenPruefen(TGraphNode& v, int k, int r, int g, int b, int z, bool zweiFarben, int gezogenRot,
                            int gezogenGruen);
    bool urnenFehler(const std::string& text, const TKnotenDaten& a, const TKnotenDaten& b, long double q);
};
