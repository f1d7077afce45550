#include "graphs/graphDatei.h"

#include "core/Utils.h"
#include "graphs/euklidgraphclss.h"
#include "platform/canvas.h"
#include "platform/valuestream.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

const char* const keinGraph = "Die Datei ist beschädigt oder enthält keinen Baum bzw. Übergangsgraphen";
const char* const keinKnoten = "Die Datei enthält keinen Knoten";
const char* const unvollstaendig = "Die Datei ist unvollständig oder beschädigt";
const char* const beschaedigt = "Die Datei ist beschädigt";

// What a read error means for the user: a file cut short, a damaged value,
// or objects that belong to no tree or graph. Errors of the file system
// keep the platform's text.
std::string leseFehlerText(const TStreamFehler& f)
{
    switch (f.art()) {
    case TStreamFehlerArt::lesefehler:
        return unvollstaendig;
    case TStreamFehlerArt::ungueltigerWert:
        return beschaedigt;
    case TStreamFehlerArt::klasseNichtGefunden:
    case TStreamFehlerArt::klasseNichtLadbar:
        return keinGraph;
    default:
        return f.what();
    }
}

// A node name as the messages quote it; a long name is cut.
std::string name(const TKnotenDaten& k)
{
    constexpr std::size_t hoechstens = 40;
    if (k.name.empty())
        return "(ohne Namen)";
    if (k.name.size() <= hoechstens)
        return k.name;
    std::size_t ende = hoechstens;
    while (ende > 0 && (static_cast<unsigned char>(k.name[ende]) & 0xC0) == 0x80)
        --ende;
    return k.name.substr(0, ende) + "\u2026";
}

using TOrt = std::pair<int, int>;

TOrt ort(const TKnotenDaten& k)
{
    return {k.x, k.y};
}

// Checks the list read against what the editor can draw and store: every
// node a drawn node on the drawing at a place of its own; every edge to a
// node of the file, under that node's name, at most once per pair, with a
// number as its value: in a tree (the first node is "Start") a
// probability from 0 to 1, written at both ends alike and never from a
// node to itself; in a transition graph a number of at least 0. The first
// fault found is the message.
bool pruefen(TListe& l, const TImage* bild, std::string& fehlerText)
{
    if (l.empty()) {
        fehlerText = keinKnoten;
        return false;
    }
    const auto fehler = [&fehlerText](const std::string& text) {
        fehlerText = text;
        return false;
    };
    std::map<TOrt, const TKnotenDaten*> knoten;
    std::vector<const TGraphNode*> liste;
    for (int i = 0; i < l.count(); ++i) {
        const auto* gn = dynamic_cast<const TGraphNode*>(l.getElemN(i));
        const auto* nd = gn == nullptr ? nullptr : dynamic_cast<const TEuklidGraphNode*>(gn->node);
        if (nd == nullptr)
            return fehler(keinGraph);
        const TKnotenDaten& k = nd->knotenDaten;
        if (bild != nullptr && (k.x < 0 || k.x > bild->width() || k.y < 0 || k.y > bild->height()))
            return fehler("Der Knoten " + name(k) + " liegt außerhalb der Zeichenfläche");
        if (const auto [platz, neu] = knoten.insert({ort(k), &k}); !neu)
            return fehler("Die Knoten " + name(*platz->second) + " und " + name(k) + " liegen an derselben Stelle");
        liste.push_back(gn);
    }
    const bool baum = TEuklidGraph::daten(liste.front()->node).name == "Start";

    // Per ordered pair (from, to) the edge value, for the check of the
    // other end in a tree.
    std::map<std::pair<TOrt, TOrt>, double> kanten;
    for (const TGraphNode* gn : liste) {
        const TKnotenDaten& von = TEuklidGraph::daten(gn->node);
        for (int j = 0; j < gn->connected->count(); ++j) {
            const auto* e = static_cast<const TConnectedNode*>(gn->connected->getElemN(j));
            const auto* nb = dynamic_cast<const TEuklidGraphNode*>(e->node);
            if (nb == nullptr)
                return fehler(keinGraph);
            const TKnotenDaten& nach = nb->knotenDaten;
            const auto ziel = knoten.find(ort(nach));
            if (ziel == knoten.end())
                return fehler("Eine Kante des Knotens " + name(von) + " führt zu keinem Knoten der Datei");
            if (ziel->second->name != nach.name)
                return fehler("Der Knoten " + name(*ziel->second) + " heißt bei einer Kante der Datei " + name(nach));
            const std::string kante = baum ? "der Kante zwischen " + name(von) + " und " + name(nach)
                                           : "der Kante von " + name(von) + " nach " + name(nach);
            long double wert = 0;
            const bool zahl = qualitaetsWert(e->quality, wert) && std::isfinite(wert) &&
                              std::isfinite(static_cast<double>(wert));
            const std::string art = baum ? "Die Wahrscheinlichkeit " : "Die Übergangszahl ";
            if (!zahl)
                return fehler(art + kante + " ist keine Zahl");
            if (baum && (wert < 0 || wert > 1))
                return fehler(art + kante + " ist " + floatToDezimalStr(wert) +
                              " - eine Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein");
            if (!baum && wert < 0)
                return fehler(art + kante + " ist " + floatToDezimalStr(wert) +
                              " - sie muss eine nicht negative Zahl sein");
            if (baum && ort(von) == ort(nach))
                return fehler("Eine Kante von " + name(von) + " zu sich selbst gehört nicht in einen Baum");
            if (!kanten.insert({{ort(von), ort(nach)}, static_cast<double>(wert)}).second)
                return fehler("Die Datei enthält " + kante + " zweimal");
        }
        gn->connected->reset();
    }
    if (baum)
        for (const auto& [paar, wert] : kanten) {
            const auto gegen = kanten.find({paar.second, paar.first});
            const std::string kante = name(*knoten.at(paar.first)) + " und " + name(*knoten.at(paar.second));
            if (gegen == kanten.end())
                return fehler("Die Kante zwischen " + kante + " ist nur bei einem ihrer Knoten eingetragen");
            if (gegen->second != wert)
                return fehler("Die Kante zwischen " + kante +
                              " hat bei ihren beiden Knoten verschiedene Wahrscheinlichkeiten");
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
        fehlerText = leseFehlerText(f);
        return false;
    }
    // Bytes after the last node belong to no graph file.
    if (!r.amEnde()) {
        fehlerText = beschaedigt;
        return false;
    }
    if (!pruefen(*neu, g.image, fehlerText))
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
        fehlerText = leseFehlerText(f);
        return false;
    }
}
