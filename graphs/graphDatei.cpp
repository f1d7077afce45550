#include "graphs/graphDatei.h"

#include "graphs/euklidgraphclss.h"
#include "platform/valuestream.h"

#include <memory>
#include <set>
#include <utility>

namespace {

const char* const keinGraph = "Die Datei enthält keinen Baum bzw. Übergangsgraphen";
const char* const keinKnoten = "Die Datei enthält keinen Knoten";

// Whether the list read is a whole drawn graph.
bool vollstaendig(TListe& l, std::string& fehlerText)
{
    if (l.empty()) {
        fehlerText = keinKnoten;
        return false;
    }
    std::set<std::pair<int, int>> orte;
    for (int i = 0; i < l.count(); ++i) {
        const auto* gn = dynamic_cast<const TGraphNode*>(l.getElemN(i));
        const auto* nd = gn == nullptr ? nullptr : dynamic_cast<const TEuklidGraphNode*>(gn->node);
        if (nd == nullptr || !orte.insert({nd->knotenDaten.x, nd->knotenDaten.y}).second) {
            fehlerText = keinGraph;
            return false;
        }
    }
    for (int i = 0; i < l.count(); ++i) {
        const auto* gn = static_cast<const TGraphNode*>(l.getElemN(i));
        std::set<std::pair<int, int>> nachbarn;
        for (int j = 0; j < gn->connected->count(); ++j) {
            const auto* e = static_cast<const TConnectedNode*>(gn->connected->getElemN(j));
            const auto* nb = dynamic_cast<const TEuklidGraphNode*>(e->node);
            long double wert = 0;
            if (nb == nullptr || !qualitaetsWert(e->quality, wert) ||
                !orte.contains({nb->knotenDaten.x, nb->knotenDaten.y}) ||
                !nachbarn.insert({nb->knotenDaten.x, nb->knotenDaten.y}).second) {
                fehlerText = keinGraph;
                return false;
            }
        }
        gn->connected->reset();
    }
    l.reset();
    return true;
}

} // namespace

void graphSchreiben(const TEuklidGraph& g, TWriter& w)
{
    g.saveNodes(w);
}

bool graphInDateiSpeichern(const TEuklidGraph& g, const std::string& dateiName, std::string& fehlerText)
{
    return dateiSpeichern(dateiName, fehlerText, [&g](TWriter& w) { graphSchreiben(g, w); });
}

bool graphLesen(TReader& r, TEuklidGraph& g, std::string& fehlerText)
{
    auto neu = std::make_unique<TListe>();
    try {
        neu->loadNodes(r);
    } catch (const TStreamFehler& f) {
        fehlerText = f.what();
        return false;
    }
    if (!vollstaendig(*neu, fehlerText))
        return false;
    g.clear();
    TListe* uebergabe = neu.release();
    if (!g.concat(uebergabe)) {
        delete uebergabe;
        fehlerText = keinGraph;
        return false;
    }
    g.reset();
    g.geaendert = false;
    g.ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = true;
    return true;
}

bool graphAusDateiLesen(const std::string& dateiName, TEuklidGraph& g, std::string& fehlerText)
{
    try {
        TReader r = TReader::ausDatei(dateiName);
        return graphLesen(r, g, fehlerText);
    } catch (const TStreamFehler& f) {
        fehlerText = f.what();
        return false;
    }
}
