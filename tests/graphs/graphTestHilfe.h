#pragma once

// Graphs for the tests: a subclass of any class of the graph chain that
// measures edges from a weight table or from points in the plane and
// records what the output operations are given, and a builder that makes a
// graph from a short text.
//
// Node values are TString names. A path is recorded as the names joined
// without separator ("ABCA"), so single-letter names read best.

#include "core/treeclss.h"
#include "graphs/ntreeclss.h"
#include "graphs/tspclss.h"
#include "platform/random.h"
#include "platform/services.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

inline std::string nameVon(const TBase* tb)
{
    const auto* s = dynamic_cast<const TString*>(tb);
    return s == nullptr ? "?" : s->getValue();
}

// A new node value, for operations that take it over.
inline TString* knoten(const std::string& name)
{
    return new TString(name);
}

// A node value for operations that only read it.
inline std::unique_ptr<TBase> wert(const std::string& name)
{
    return std::make_unique<TString>(name);
}

// The values of l as their names joined.
inline std::string pfadText(TListe& l)
{
    std::string text;
    for (int i = 0; i < l.count(); ++i)
        text += nameVon(l.getElemN(i));
    return text;
}

// The ends and qualities of a list of TGraphEdge objects: "AB3 BC4".
inline std::string kantenText(TListe& l)
{
    std::string text;
    for (int i = 0; i < l.count(); ++i) {
        const auto* e = static_cast<const TGraphEdge*>(l.getElemN(i));
        long double q = 0;
        std::ostringstream zahl;
        if (qualitaetsWert(e->quality, q))
            zahl << static_cast<double>(q);
        else
            zahl << "-";
        text += (i > 0 ? " " : "") + nameVon(e->node1) + nameVon(e->node2) + zahl.str();
    }
    return text;
}

inline const char* darstellungText(TKantendarstellung k)
{
    switch (k) {
    case TKantendarstellung::aendern:
        return "+";
    case TKantendarstellung::aendernOhneLaengenAngabe:
        return "*";
    case TKantendarstellung::nichtAendern:
        return "-";
    case TKantendarstellung::entfernen:
        return "x";
    }
    return "?";
}

template <class Basis> class TProtokollGraph : public Basis {
public:
    using Basis::Basis;

    // Edge lengths: the weight table (either order), else the distance of
    // the two points, else 1.
    std::map<std::pair<std::string, std::string>, double> gewichte;
    std::map<std::string, std::pair<double, double>> orte;
    int qualitaetsAufrufe = 0;

    std::vector<std::string> wege;      // wegAusgabe, nummernAusgabe ("#...")
    std::vector<std::string> schritte;  // the demonstration steps
    // Called after every recorded path (a test sets stop there).
    std::function<void()> nachAusgabe;

    double gewicht(const std::string& a, const std::string& b) const
    {
        if (auto it = gewichte.find({a, b}); it != gewichte.end())
            return it->second;
        if (auto it = gewichte.find({b, a}); it != gewichte.end())
            return it->second;
        auto pa = orte.find(a);
        auto pb = orte.find(b);
        if (pa != orte.end() && pb != orte.end())
            return std::hypot(pa->second.first - pb->second.first, pa->second.second - pb->second.second);
        return 1;
    }

    TBase* computeQuality(const TBase* nd1, const TBase* nd2) override
    {
        ++qualitaetsAufrufe;
        return new TReal(gewicht(nameVon(nd1), nameVon(nd2)));
    }
    void drawNode(const TBase* nd) override { schritte.push_back("Knoten " + nameVon(nd)); }
    void drawEdge(const TBase* nd1, const TBase* nd2, const TBase*) override
    {
        schritte.push_back("Kante " + nameVon(nd1) + nameVon(nd2));
    }
    void drawEdge(const TBase* nd1, const TBase* nd2) override { drawEdge(nd1, nd2, nullptr); }

    void wegAusgabe(TListe& l) override
    {
        wege.push_back(pfadText(l));
        if (nachAusgabe)
            nachAusgabe();
    }
    void nummernAusgabe() override
    {
        wege.push_back("#" + pfadText(*this->aktListe));
        if (nachAusgabe)
            nachAusgabe();
    }
    void demoKanteAusgeben(const TBase* tb1, const TBase* tb2, TKantendarstellung k) override
    {
        schritte.push_back(darstellungText(k) + nameVon(tb1) + nameVon(tb2));
    }
    void demoBinTreeAusgeben(TBinTree& t) override { schritte.push_back("Binärbaum " + std::to_string(t.count())); }
    void demoNTreeAusgeben(TNtree& nt) override { schritte.push_back("n-Baum " + std::to_string(nt.count())); }
    void demoBinTreeListeAusgeben(TColor) override {}

protected:
    TGraph* leererGraph() const override
    {
        if constexpr (std::is_constructible_v<Basis, bool>)
            return new TProtokollGraph(this->ungerichtet);
        else
            return new TProtokollGraph();
    }
};

template <class Basis> class TSpannProtokoll : public TProtokollGraph<Basis> {
public:
    using TProtokollGraph<Basis>::TProtokollGraph;
    void demoKantenListeAusgeben(TListe& l) override { this->schritte.push_back("Liste " + kantenText(l)); }
};

using TTestWege = TProtokollGraph<TWegeGraph>;
using TTestSpann = TSpannProtokoll<TSpannGraph>;

class TTestTsp : public TSpannProtokoll<TTsp> {
public:
    std::uint64_t saat = 1;

protected:
    void zufallStarten() override { RandomSeed(saat); }
};

// Builds g from a text of tokens separated by blanks: "A" a node,
// "A-B" an edge with the quality computed by g, "A-B:3" an edge of quality
// 3 (also entered in g's weight table, so computed lengths agree). Nodes
// enter in the order they first appear.
template <class G> void bauen(G& g, const std::string& text)
{
    std::istringstream woerter(text);
    std::string wort;
    while (woerter >> wort) {
        const auto strich = wort.find('-');
        if (strich == std::string::npos) {
            g.insertSingleNode(knoten(wort));
            continue;
        }
        const auto doppelpunkt = wort.find(':');
        const std::string a = wort.substr(0, strich);
        const std::string b = wort.substr(strich + 1, doppelpunkt == std::string::npos ? std::string::npos
                                                                                       : doppelpunkt - strich - 1);
        g.insertSingleNode(knoten(a));
        g.insertSingleNode(knoten(b));
        if (doppelpunkt == std::string::npos) {
            g.insertEdge(knoten(a), knoten(b));
        } else {
            const double w = std::stod(wort.substr(doppelpunkt + 1));
            g.gewichte[{a, b}] = w;
            g.insertEdge(knoten(a), knoten(b), new TReal(w));
        }
    }
}

// The length of a recorded path ("ABC"), measured with g's weights.
template <class G> double laenge(const G& g, const std::string& weg)
{
    double summe = 0;
    for (std::size_t i = 0; i + 1 < weg.size(); ++i)
        summe += g.gewicht(weg.substr(i, 1), weg.substr(i + 1, 1));
    return summe;
}

// The adjacency lists as text: "A:BC B:A C:A".
inline std::string nachbarnText(TGraph& g)
{
    std::string text;
    for (int i = 0; i < g.count(); ++i) {
        const auto* k = static_cast<const TGraphNode*>(g.getElemN(i));
        text += (i > 0 ? " " : "") + nameVon(k->node) + ":";
        for (int j = 0; j < k->connected->count(); ++j)
            text += nameVon(static_cast<const TConnectedNode*>(k->connected->getElemN(j))->node);
    }
    return text;
}

// Sets a graph's stop flag after the given number of processed user events,
// as a cancel button would.
class TAbbruchNachEreignissen : public TDiensteRecorder {
public:
    TAbbruchNachEreignissen(bool& stop, int nach) : stop_(stop), nach_(nach) {}
    void nachrichtenVerarbeiten() override
    {
        TDiensteRecorder::nachrichtenVerarbeiten();
        if (anzahlNachrichtenVerarbeitet >= nach_)
            stop_ = true;
    }

private:
    bool& stop_;
    int nach_;
};

// Installs a recorder for the duration of a test.
class TDiensteInstallation {
public:
    explicit TDiensteInstallation(TDienste& d) : vorher_(installiereDienste(&d)) {}
    ~TDiensteInstallation() { installiereDienste(vorher_); }
    TDiensteInstallation(const TDiensteInstallation&) = delete;
    TDiensteInstallation& operator=(const TDiensteInstallation&) = delete;

private:
    TDienste* vorher_;
};
