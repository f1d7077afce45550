/*
 * Keeps a graph whose nodes sit at whole pixel positions and lets a user edit it on a picture. A
 * mouse position enters as TKnotenDaten, hit tests turn it into a stored node or edge, an editing
 * method changes the graph through the inherited insert, delete and find calls, and the drawing
 * methods put the result on the canvas. Node identity is the position: compare() ignores names, so
 * a temporary node with the right coordinates serves as a search key. Editing steps share
 * clickAnz, start and ziel, while knotenName remembers where automatic naming stands. Failures are
 * reported by number through fehlerMeldung(), which for higher numbers also drops a pending click
 * sequence and redraws.
 */
#include "graphs/euklidgraphclss.h"

#include "core/Utils.h"
#include "linalg2d/geoOhneText.h"
#include "linalg2d/vektorR2Element.h"
#include "linalg2d/vektorR2clss.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/valuestream.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <typeinfo>
#include <vector>

// Default sort direction for nodes. It is read when a node is constructed or loaded, so changing
// it leaves existing nodes with the direction they already have.
bool xRichtungVorgabe = false;

namespace {

TBase* erzeugeKnoten()
{
    return new TEuklidGraphNode();
}

// Builds a throwaway node as a search key for the find calls. The name in k has no influence,
// because compare() looks at coordinates alone.
std::unique_ptr<TEuklidGraphNode> wertBei(const TKnotenDaten& k)
{
    return std::make_unique<TEuklidGraphNode>(k);
}

// The arc of the circle in the square (x1, y1)-(x2, y2) counter-clockwise
// (on the screen) from the ray through von to the ray through bis, as the
// canvas's arc primitive draws it, but as a line through points about four
// pixels apart (on the circles of these arcs, radius 40 and more, the
// chords stay within a tenth of a pixel of the arc): the arcs between far
// nodes belong to circles of thousands of pixels, whose outline the
// primitive would rasterise whole at every redraw.
void bogenLinie(TCanvas& c, int x1, int y1, int x2, int y2, TPoint von, TPoint bis)
{
    const double mx = (x1 + x2) / 2.0;
    const double my = (y1 + y2) / 2.0;
    const double r = (x2 - x1) / 2.0;
    // Screen y grows downward, so my - y flips it and angles grow counter-clockwise as seen on the
    // screen.
    const double anfang = std::atan2(my - von.y, von.x - mx);
    double spanne = std::atan2(my - bis.y, bis.x - mx) - anfang;
    const double voll = 2 * std::numbers::pi;
    // Brings the span above zero. From 170 to -170 degrees the raw difference is -340, which
    // becomes 20. Two equal rays give a full circle, not an empty arc.
    while (spanne <= 0)
        spanne += voll;
    while (spanne > voll)
        spanne -= voll;
    // One step for about four pixels of arc length. A quarter circle of radius 40 is 62.8 pixels
    // long, giving 15.7 and so 16 steps. The lower bound keeps short arcs round, and the upper one
    // limits the work for huge circles, at the price of longer chords beyond 20000 pixels of arc.
    const int schritte = std::clamp(static_cast<int>(std::ceil(spanne * r / 4)), 8, 5000);
    std::vector<TPoint> punkte;
    punkte.reserve(static_cast<std::size_t>(schritte) + 1);
    // The points by turning the radius step by step (two sines in all).
    const double cs = std::cos(spanne / schritte);
    const double sn = std::sin(spanne / schritte);
    double dx = r * std::cos(anfang);
    double dy = r * std::sin(anfang);
    // Runs to schritte inclusive, so both end points of the arc are in the list; hence the extra
    // place reserved above.
    for (int i = 0; i <= schritte; ++i) {
        punkte.push_back({static_cast<int>(std::floor(mx + dx + 0.5)), static_cast<int>(std::floor(my - dy + 0.5))});
        // Rotates (dx, dy) by one step. The new x waits in a temporary because the line for dy
        // still needs the old dx.
        const double x = dx * cs - dy * sn;
        dy = dx * sn + dy * cs;
        dx = x;
    }
    c.polyline(punkte);
}

// Compares instead of subtracting, so numbers far apart cannot overflow and the result is exactly
// -1, 0 or 1.
int vergleicheZahl(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// Ties the class name to its factory. constinit guarantees initialisation before any dynamic
// initialiser runs, so code executed during start-up can already use it.
constinit const TKlassenInfo TEuklidGraphNode::klasse{"TEuklidGraphNode", &TBase::klasse, &erzeugeKnoten};

// ---------------------------------------------------------------------------
// TEuklidGraphNode

TEuklidGraphNode::TEuklidGraphNode() : xRichtung(xRichtungVorgabe) {}

TEuklidGraphNode::TEuklidGraphNode(const TKnotenDaten& knotDat) : knotenDaten(knotDat), xRichtung(xRichtungVorgabe)
{
}

// The order x, y, name is the stored format and must match loadValue(). The sort direction is not
// written.
void TEuklidGraphNode::saveValue(TWriter& w) const
{
    w.writeInteger(knotenDaten.x);
    w.writeInteger(knotenDaten.y);
    w.writeString(knotenDaten.name);
}

void TEuklidGraphNode::loadValue(TReader& r)
{
    // Reads into a local first, so an exception from one of the reads leaves the node as it was.
    // The sort direction comes from the current default, not from the stream.
    TKnotenDaten k;
    k.x = r.readInteger();
    k.y = r.readInteger();
    k.name = r.readString();
    knotenDaten = k;
    xRichtung = xRichtungVorgabe;
}

// Orders nodes by one coordinate and breaks ties with the other. With xRichtung set, (3, 9)
// against (5, 1) gives -1 through x; without it y decides and gives 1. The direction is that of
// the left operand, so nodes sorted together need the same setting.
int TEuklidGraphNode::compare(const TBase* tb) const
{
    // Node lookups compare often; most values are of exactly this class.
    const auto* n = tb != nullptr && typeid(*tb) == typeid(TEuklidGraphNode)
                        ? static_cast<const TEuklidGraphNode*>(tb)
                        : dynamic_cast<const TEuklidGraphNode*>(tb);
    // 2 means not comparable, for null or another class, and stays distinct from the ordering
    // results -1, 0 and 1.
    if (n == nullptr)
        return 2;
    const TKnotenDaten& b = n->knotenDaten;
    const int erste = xRichtung ? vergleicheZahl(knotenDaten.x, b.x) : vergleicheZahl(knotenDaten.y, b.y);
    if (erste != 0)
        return erste;
    return xRichtung ? vergleicheZahl(knotenDaten.y, b.y) : vergleicheZahl(knotenDaten.x, b.x);
}

// Tests for nearness and gives no order: the result is 0 or 2. Each axis is checked by itself, so
// the tolerance spans a square, not a circle. With tolerance 7, (10, 10) and (17, 3) count as
// equal although they are almost 10 apart.
int TEuklidGraphNode::compare(const TBase* tb, long double toleranz) const
{
    const auto* n = dynamic_cast<const TEuklidGraphNode*>(tb);
    if (n == nullptr)
        return 2;
    return std::abs(knotenDaten.x - n->knotenDaten.x) <= toleranz &&
                   std::abs(knotenDaten.y - n->knotenDaten.y) <= toleranz
               ? 0
               : 2;
}

// The copy goes through the constructor and so takes the sort direction from xRichtungVorgabe,
// which may differ from this node's own. The caller owns the result.
TEuklidGraphNode* TEuklidGraphNode::copy() const
{
    return new TEuklidGraphNode(knotenDaten);
}

void TEuklidGraphNode::paintValue(TImage& image, int x, int y) const
{
    // The font has to be set before the text is written, because textWidth() below measures with
    // it to centre the name on x.
    TCanvas& c = image.canvas;
    c.font.name = "MS SANS SERIF";
    c.font.size = 12;
    c.font.color = clBlack;
    c.font.bold = true;
    c.pen.color = clBlack;
    c.textOut(x - c.textWidth(knotenDaten.name) / 2, y, knotenDaten.name);
}

// ---------------------------------------------------------------------------
// TEuklidGraph: life cycle and conversions

TEuklidGraph::TEuklidGraph(TImage& im, TEuklidGeoR2& geo) : image(&im), geoR2(&geo)
{
    // The graph stores just the addresses of picture and geometry, so both must outlive it.
    ausgabeModusInit();
}

// Frees the two helper objects the graph owns; either may be null. The picture and the geometry
// object belong to others and are left alone.
TEuklidGraph::~TEuklidGraph()
{
    delete entartet;
    delete ersteKante;
}

// Supplies an empty graph of this class that shares the picture and geometry with this one.
TGraph* TEuklidGraph::leererGraph() const
{
    return new TEuklidGraph(*image, *geoR2);
}

TEuklidGraph* TEuklidGraph::copy() const
{
    // The cast requires that TTsp::copy() delivers a TEuklidGraph, the type leererGraph() creates.
    // start and ziel are not carried over here, since they point at nodes of this graph.
    auto* g = static_cast<TEuklidGraph*>(TTsp::copy());
    g->ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben] = ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben];
    g->ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben];
    g->knotenName = knotenName;
    g->geaendert = geaendert;
    return g;
}

void TEuklidGraph::ausgabeModusInit()
{
    ausgabeModusFeld.alleAus();
    for (TAusgabeModus m : {TAusgabeModus::knotenNamenAngeben, TAusgabeModus::kantenInfoAngeben,
                            TAusgabeModus::knotenAusgeben, TAusgabeModus::kantenAusgeben})
        ausgabeModusFeld[m] = true;
}

// Edge quality is the distance rounded to a whole number: (0, 0) to (3, 4) gives 5, (0, 0) to (1,
// 1) gives 1. The caller receives a new object.
TBase* TEuklidGraph::computeQuality(const TBase* nd1, const TBase* nd2)
{
    return new TReal(rundeGerade(entfernungBerechnen(daten(nd1), daten(nd2))));
}

long double TEuklidGraph::entfernungBerechnen(const TKnotenDaten& k1, const TKnotenDaten& k2)
{
    // The subtraction happens in int before widening. With coordinates up to 1000000000 either
    // way, the limit in strToKnotenDaten(), the difference is at most 2000000000 and still fits.
    const long double dx = k1.x - k2.x;
    const long double dy = k1.y - k2.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Rounds halves to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes
// 4. Infinity and NaN become 0, and huge values are clamped first, because converting a number
// outside the int range is undefined.
int TEuklidGraph::rundeGerade(long double x)
{
    if (!std::isfinite(x))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(x, -2.0e9L, 2.0e9L)));
}

bool TEuklidGraph::koordinatenIdentisch(const TKnotenDaten& k1, const TKnotenDaten& k2)
{
    return k1.x == k2.x && k1.y == k2.y;
}

TVektorR2 TEuklidGraph::knotenDatenToVektorR2(const TKnotenDaten& k)
{
    return {static_cast<long double>(k.x), static_cast<long double>(k.y)};
}

// The name stays empty, so a caller that wants to insert the point as a node has to fill it in.
TKnotenDaten TEuklidGraph::vektorR2ToKnotenDaten(const TVektorR2& v)
{
    return {rundeGerade(v.x), rundeGerade(v.y), ""};
}

TPunktePaarR2 TEuklidGraph::kantenDatenToStreckeR2(const TKantenDaten& kante)
{
    return {knotenDatenToVektorR2(kante.k1), knotenDatenToVektorR2(kante.k2)};
}

TKantenDaten TEuklidGraph::streckeR2ToKantenDaten(const TPunktePaarR2& strecke)
{
    return {vektorR2ToKnotenDaten(strecke.punkt1), vektorR2ToKnotenDaten(strecke.punkt2)};
}

TPunktePaarR2 TEuklidGraph::edgeToStreckeR2(const TGraphEdge& edge)
{
    return {knotenDatenToVektorR2(daten(edge.node1)), knotenDatenToVektorR2(daten(edge.node2))};
}

TDreieckR2 TEuklidGraph::knotenDatenToDreieckR2(const TKnotenDaten& a, const TKnotenDaten& b,
                                                const TKnotenDaten& c)
{
    return {knotenDatenToVektorR2(a), knotenDatenToVektorR2(b), knotenDatenToVektorR2(c)};
}

// Returns a new list that the caller owns, with the points in the order of the nodes. The elements
// of l must be TEuklidGraphNode, because daten() casts without checking.
TListe* TEuklidGraph::knotenListeToVektorR2Liste(TListe& l)
{
    auto* ergebnis = new TListe();
    for (int i = 0; i < l.count(); ++i)
        ergebnis->insertLast(new TTVektorR2(knotenDatenToVektorR2(daten(l.getElemN(i)))));
    ergebnis->reset();
    return ergebnis;
}

// Joins the names without a separator: A, B and A1 give ABA1.
std::string TEuklidGraph::knotenListeToStr(TListe& l)
{
    std::string s;
    for (int i = 0; i < l.count(); ++i)
        s += daten(l.getElemN(i)).name;
    return s;
}

std::string TEuklidGraph::edgeToStr(const TGraphEdge& edge)
{
    return "Kante " + daten(edge.node1).name + "-" + daten(edge.node2).name;
}

// Reads text of the form name(x/y): "B2(120/45)" gives name B2, x 120 and y 45. The closing
// bracket must be the last character, while the name may be empty. On failure k keeps its old
// value.
bool TEuklidGraph::strToKnotenDaten(const std::string& s, TKnotenDaten& k)
{
    const auto auf = s.find('(');
    // Each search starts at the previous mark, so a slash inside the name is not taken for the
    // divider. Starting at 0 after a miss merely avoids searching from npos; the test below
    // rejects that case anyway.
    const auto strich = s.find('/', auf == std::string::npos ? 0 : auf);
    const auto zu = s.find(')', strich == std::string::npos ? 0 : strich);
    if (auf == std::string::npos || strich == std::string::npos || zu == std::string::npos || zu + 1 != s.size())
        return false;
    std::int64_t x = 0;
    std::int64_t y = 0;
    if (!ganzzahlAusText(s.substr(auf + 1, strich - auf - 1), x) ||
        !ganzzahlAusText(s.substr(strich + 1, zu - strich - 1), y) || std::abs(x) > 1000000000 ||
        std::abs(y) > 1000000000)
        return false;
    k = {static_cast<int>(x), static_cast<int>(y), s.substr(0, auf)};
    return true;
}

// The cast is unchecked: nd must be non-null and a TEuklidGraphNode. The reference lives as long
// as the node.
const TKnotenDaten& TEuklidGraph::daten(const TBase* nd)
{
    return static_cast<const TEuklidGraphNode*>(nd)->knotenDaten;
}

// ---------------------------------------------------------------------------
// Positions and hit tests

TEuklidGraphNode* TEuklidGraph::knotenBei(const TKnotenDaten& k) const
{
    auto wert = wertBei(k);
    TGraphNode* n = knotenZu(wert.get());
    return n == nullptr ? nullptr : static_cast<TEuklidGraphNode*>(n->node);
}

// Like knotenBei(), but with radiusKnoten as tolerance, so a click somewhere on the drawn node is
// enough.
TEuklidGraphNode* TEuklidGraph::knotenNahe(const TKnotenDaten& k)
{
    auto wert = wertBei(k);
    return static_cast<TEuklidGraphNode*>(findNode(wert.get(), radiusKnoten));
}

// The bounds are strict: in a picture 500 wide, x may run from 11 to 489. With knotenEingabe set,
// the place must also have no node close by; hit tests pass false, since they are meant to land
// near nodes.
bool TEuklidGraph::erlaubtePosition(int x, int y, bool knotenEingabe)
{
    if (!(x > 10 && x < image->width() - 10 && y > 10 && y < image->height() - 10))
        return false;
    if (!knotenEingabe)
        return true;
    auto wert = wertBei({x, y, ""});
    return findNode(wert.get(), radiusKnoten / 2) == nullptr;
}

TEuklidGraphNode* TEuklidGraph::knotenIdentifiziert(const TKnotenDaten& k, TColor farbe, bool clickAnzErhoehen)
{
    TEuklidGraphNode* nd = knotenNahe(k);
    // A click counts solely when it hit a node. A miss leaves clickAnz alone, so the user can
    // repeat the same step.
    if (nd != nullptr && clickAnzErhoehen) {
        ++clickAnz;
        markiereKnoten(nd->knotenDaten, farbe);
    }
    return nd;
}

TKreisBogenR2 TEuklidGraph::kantenBogen(const TKnotenDaten& a, const TKnotenDaten& b, bool mittelPunktRechts) const
{
    TOhneText ohneText(geo().geoListe);
    return geo().erzeugeKreisBogen(knotenDatenToVektorR2(a), knotenDatenToVektorR2(b), 12, mittelPunktRechts);
}

// Describes a loop edge as a circle of radius 40 through its node. At height 400 a node at (200,
// 150) lies in the upper half, so the centre is (200, 110) and the end (200, 70), the point
// opposite the node. markiereKantenBogen() draws its ellipse from the same rule, so both must
// change together.
TKreisBogenR2 TEuklidGraph::schleife(const TKnotenDaten& a) const
{
    const int seite = a.y < image->height() / 2 ? -1 : 1;
    TKreisBogenR2 b;
    b.kr.mittelpunkt = {static_cast<long double>(a.x), static_cast<long double>(a.y + seite * 40)};
    b.kr.radius = 40;
    b.anfang = knotenDatenToVektorR2(a);
    b.ende = {static_cast<long double>(a.x), static_cast<long double>(a.y + seite * 80)};
    return b;
}

// Collects copies of the edges near k in a new list owned by the caller; on a miss the list is
// empty, not null. Undirected edges are tested as straight lines, directed ones as arcs or loops,
// matching how they are drawn.
TListe* TEuklidGraph::kantenIdentifiziert(const TKnotenDaten& k, bool binden)
{
    auto* ergebnis = new TListe();
    if (!erlaubtePosition(k.x, k.y, false))
        return ergebnis;
    TOhneText ohneText(geo().geoListe);
    const TVektorR2 p = knotenDatenToVektorR2(k);
    // Adds an edge once. If an equal one is already listed, the unique_ptr frees the new one;
    // otherwise release() hands it to the list.
    auto treffer = [&](const TBase* von, const TBase* nach) {
        auto kante = std::make_unique<TGraphEdge>(von->copy(), nach->copy(), nullptr, true);
        if (ergebnis->lookUp(kante.get()) == nullptr)
            ergebnis->insertLast(kante.release());
    };
    for (int i = 0; i < count(); ++i) {
        TGraphNode* gn = knotenAn(i);
        const TKnotenDaten& a = daten(gn->node);
        for (int j = 0; j < gn->connected->count(); ++j) {
            const TBase* nb = eintragAn(*gn->connected, j)->node;
            const TKnotenDaten& b = daten(nb);
            // When a node at k is to be bound to an edge, edges that end at k are no candidates,
            // or it would be bound to an edge of its own.
            if (binden && (koordinatenIdentisch(a, k) || koordinatenIdentisch(b, k)))
                continue;
            if (ungerichtet) {
                // A loop has no direction from which a straight line could be built.
                if (koordinatenIdentisch(a, b))
                    continue;
                // The distance refers to the endless line, so the rectangle test is needed to
                // reject points beyond the two ends.
                const TGeradeR2 g = geo().erzeugeGerade(knotenDatenToVektorR2(a), knotenDatenToVektorR2(b));
                if (std::fabs(geo().abstandPunktGerade(p, g)) <= radiusKnoten && imKantenRechteck(k, a, b))
                    treffer(gn->node, nb);
            } else if (koordinatenIdentisch(a, b)) {
                // Measures how far p is from the outline, not from the centre: a click in the
                // middle of the loop is 40 away from it and misses.
                const TKreisBogenR2 s = schleife(a);
                if (std::fabs(geo().abstandZweiPunkte(p, s.kr.mittelpunkt) - 40) < radiusKnoten / 2.0)
                    treffer(gn->node, nb);
            } else if (geo().abstandPunktKreisBogen(p, kantenBogen(a, b, false)) <= radiusKnoten / 2.0) {
                treffer(gn->node, nb);
            } else if (rundeGerade(geo().abstandPunktKreisBogen(p, kantenBogen(a, b, true))) <= radiusKnoten) {
                // The arc with its centre on the other side stands for the opposite direction,
                // hence the swapped nodes. Such an edge need not exist in the graph, so callers
                // have to look it up before changing it.
                treffer(nb, gn->node);
            }
        }
    }
    ergebnis->reset();
    return ergebnis;
}

// Returns a copy of the first edge near k, owned by the caller, or null. In an undirected graph k
// is changed as well: it moves to a permitted place on the edge, so a new node set there lies on
// the line.
TGraphEdge* TEuklidGraph::zuBearbeitendeKante(TKnotenDaten& k)
{
    std::unique_ptr<TListe> l(kantenIdentifiziert(k, false));
    if (l->empty())
        return nullptr;
    // The list is freed on return, so the edge has to be copied out of it.
    auto* kante = static_cast<TGraphEdge*>(l->getElemFirst())->copy();
    if (ungerichtet) {
        TOhneText ohneText(geo().geoListe);
        const TPunktePaarR2 s = edgeToStreckeR2(*kante);
        const TGeradeR2 g = geo().erzeugeGerade(s.punkt1, s.punkt2);
        k = vektorR2ToKnotenDaten(aufGeradeGelegt(knotenDatenToVektorR2(k), g));
    }
    return kante;
}

// Finds an edge the dragged position k lies on, within 2 pixels and treating it as a straight line
// even in a directed graph. The first match wins and is returned as a new edge for the caller to
// own; null means none.
TGraphEdge* TEuklidGraph::kanteBeimZiehenIdentifiziert(const TKnotenDaten& k, bool markieren)
{
    if (!erlaubtePosition(k.x, k.y, false))
        return nullptr;
    TOhneText ohneText(geo().geoListe);
    const TVektorR2 p = knotenDatenToVektorR2(k);
    for (int i = 0; i < count(); ++i) {
        TGraphNode* gn = knotenAn(i);
        const TKnotenDaten& a = daten(gn->node);
        for (int j = 0; j < gn->connected->count(); ++j) {
            const TBase* nb = eintragAn(*gn->connected, j)->node;
            const TKnotenDaten& b = daten(nb);
            // Skips edges ending at k, which include those of a node dragged there, and loops,
            // which have no straight line.
            if (koordinatenIdentisch(a, k) || koordinatenIdentisch(b, k) || koordinatenIdentisch(a, b))
                continue;
            const TGeradeR2 g = geo().erzeugeGerade(knotenDatenToVektorR2(a), knotenDatenToVektorR2(b));
            if (rundeGerade(std::fabs(geo().abstandPunktGerade(p, g))) > 2 || !imKantenRechteck(k, a, b))
                continue;
            if (markieren)
                markiereKante(a, b, rundeGerade(entfernungBerechnen(a, b)), clFuchsia);
            return new TGraphEdge(gn->node->copy(), nb->copy(), nullptr, true);
        }
    }
    return nullptr;
}

bool TEuklidGraph::imKantenRechteck(const TKnotenDaten& k, const TKnotenDaten& a, const TKnotenDaten& b) const
{
    // The margin keeps level and upright edges reachable, whose rectangle has no height or width.
    // For an undirected edge from (50, 100) to (200, 100), y from 98 to 102 is accepted.
    const int m = ungerichtet ? 2 : 12;
    return std::min(a.x, b.x) - m <= k.x && k.x <= std::max(a.x, b.x) + m && std::min(a.y, b.y) - m <= k.y &&
           k.y <= std::max(a.y, b.y) + m;
}

bool TEuklidGraph::kanteVorhanden(const TKnotenDaten& k1, const TKnotenDaten& k2)
{
    auto a = wertBei(k1);
    auto b = wertBei(k2);
    return findEdge(a.get(), b.get()) != nullptr;
}

// Looks for the nearest permitted node position on the line, measured along x, or along y for an
// upright line. It returns the unrounded point, which rounds to the tested position when the
// caller uses vektorR2ToKnotenDaten(). If no place is found, the starting point comes back
// unchanged and may lie off the line.
TVektorR2 TEuklidGraph::aufGeradeGelegt(TVektorR2 v, const TGeradeR2& gerade)
{
    const TVektorR2 anfang = v;
    const TVektorR2& o = gerade.ortsVektor;
    const TVektorR2& d = gerade.richtungsVektor;
    // Every whole position of the picture lies within this many steps.
    const int grenze = 4 * (image->width() + image->height()) + 8;
    bool plus = true;
    for (int s = 0; s <= grenze; ++s) {
        TVektorR2 punkt;
        if (d.x != 0) {
            // The steps add up with changing sign, so the search widens around the start: from x =
            // 100 it visits 100, 99, 101, 98, 102 and so on.
            v.x += plus ? s : -s;
            punkt = {v.x, o.y + (v.x - o.x) / d.x * d.y};
        } else {
            v.y += plus ? s : -s;
            punkt = {o.x, v.y};
        }
        plus = !plus;
        const TKnotenDaten k = vektorR2ToKnotenDaten(punkt);
        if (erlaubtePosition(k.x, k.y, true))
            return punkt;
    }
    return anfang;
}

// Counts crossings of edges that share no end node. kante1 and kante2 receive the last crossing
// pair found and keep their old values if there is none.
int TEuklidGraph::anzKantenSchnitte(TKantenDaten& kante1, TKantenDaten& kante2)
{
    TOhneText ohneText(geo().geoListe);
    int anzahl = 0;
    for (int i = 0; i + 1 < count(); ++i) {
        TGraphNode* ni = knotenAn(i);
        const TKnotenDaten& a = daten(ni->node);
        for (int bi = 0; bi < ni->connected->count(); ++bi) {
            const TKnotenDaten& b = daten(eintragAn(*ni->connected, bi)->node);
            for (int j = i + 1; j < count(); ++j) {
                TGraphNode* nj = knotenAn(j);
                const TKnotenDaten& c1 = daten(nj->node);
                // Edges with a common end meet there without counting as a crossing.
                if (koordinatenIdentisch(c1, b))
                    continue;
                for (int ci = 0; ci < nj->connected->count(); ++ci) {
                    const TKnotenDaten& c2 = daten(eintragAn(*nj->connected, ci)->node);
                    if (koordinatenIdentisch(c2, a) || koordinatenIdentisch(c2, b))
                        continue;
                    TLageStreckeStrecke lage = TLageStreckeStrecke::strSchraeg;
                    geo().schnittZweiStrecken(kantenDatenToStreckeR2({a, b}), kantenDatenToStreckeR2({c1, c2}),
                                              lage);
                    if (lage == TLageStreckeStrecke::strSchneidenSich) {
                        ++anzahl;
                        kante1 = {a, b};
                        kante2 = {c1, c2};
                    }
                }
            }
        }
    }
    // An undirected edge is listed at both of its ends. For a crossing pair there are two starts
    // for each edge, and j > i admits one order of each combination, so the pair is counted 2 * 2
    // = 4 times.
    return anzahl / 4;
}

// ---------------------------------------------------------------------------
// Editing

void TEuklidGraph::fuegeIsoliertenKnotenEin(const TKnotenDaten& k, bool& erfolgreich)
{
    erfolgreich = false;
    // The exact match is tested first to give the more precise message; the position test below
    // would also reject the place, but with number 11.
    if (knotenBei(k) != nullptr) {
        fehlerMeldung(9);
        return;
    }
    if (!erlaubtePosition(k.x, k.y, true)) {
        fehlerMeldung(11);
        return;
    }
    TKnotenDaten neu = k;
    // A node called Start keeps its name and uses up none of the automatic ones.
    if (neu.name != "Start") {
        naechsterKnotenName();
        neu.name = knotenName;
    }
    insertSingleNode(new TEuklidGraphNode(neu));
    erfolgreich = true;
}

void TEuklidGraph::fuegeZufaelligeIsolierteKnotenEin(int anz)
{
    const int rand = 2 * radiusKnoten;
    // At least 1, so a very small picture still gives Random() a positive range.
    const int breite = std::max(1, image->width() - rand);
    const int hoehe = std::max(1, image->height() - rand);
    // Fewer free places than nodes asked for would never end.
    anz = std::min(anz, breite * hoehe - count());
    for (int i = 0; i < anz; ++i) {
        TKnotenDaten k;
        do {
            k.x = Random(breite) + rand + 1;
            k.y = Random(hoehe) + rand + 1;
        } while (knotenBei(k) != nullptr);
        naechsterKnotenName();
        k.name = knotenName;
        insertSingleNode(new TEuklidGraphNode(k));
    }
}

// The name in k is ignored; the new node takes the next automatic one.
void TEuklidGraph::setzeKnotenAufKante(const TKnotenDaten& k, const TGraphEdge& edge, bool& erfolgreich)
{
    erfolgreich = false;
    naechsterKnotenName();
    TKnotenDaten neu = k;
    neu.name = knotenName;
    insertNodeOnEdge(new TEuklidGraphNode(neu), edge.node1, edge.node2);
    erfolgreich = true;
}

// Moves a dragged node onto an edge so that it splits this edge, keeping its name. If no node lies
// at gezogenerKnoten, nothing changes.
void TEuklidGraph::bindeKnotenAnKante(const TKnotenDaten& k, const TKnotenDaten& gezogenerKnoten, bool& erfolgreich,
                                      const TGraphEdge& edge)
{
    erfolgreich = false;
    TEuklidGraphNode* g = knotenBei(gezogenerKnoten);
    if (g == nullptr)
        return;
    // Copies are taken before anything changes: alt keeps the old position as the key for
    // update(), and e1 and e2 remain valid while the graph is being altered.
    std::unique_ptr<TBase> alt(g->copy());
    std::unique_ptr<TBase> e1(edge.node1->copy());
    std::unique_ptr<TBase> e2(edge.node2->copy());
    // Existing edges from the node to both ends are removed first, since splitting the edge
    // connects it to these ends anew.
    deleteEdge(alt.get(), e1.get());
    deleteEdge(alt.get(), e2.get());
    TKnotenDaten neu = k;
    neu.name = g->knotenDaten.name;
    update(alt.get(), new TEuklidGraphNode(neu));
    insertNodeOnEdge(new TEuklidGraphNode(neu), e1.get(), e2.get());
    erfolgreich = true;
}

void TEuklidGraph::loescheKnoten(const TKnotenDaten& k, bool& erfolgreich)
{
    erfolgreich = false;
    if (TEuklidGraphNode* nd = knotenNahe(k)) {
        deleteNode(nd);
        erfolgreich = true;
    }
}

namespace {
// The version with a value passes it; the other computes the quality.
struct TKantenWert {
    // Separates a given value of 0 from no value at all.
    bool gegeben = false;
    double wert = 0;
};
} // namespace

// Handles one click of a two-click input and is called once for each. The first hit sets start and
// raises clickAnz to 1, the second sets ziel and raises it to 2. A miss changes no count, so that
// step can be repeated. After success clickAnz remains 2 until, for instance, graphAusgeben()
// resets it; without a reset the next hit makes it 3 and is ignored.
static void kanteZweiKlicks(TEuklidGraph& g, const TKnotenDaten& k, TKantenWert q, bool& erfolgreich)
{
    erfolgreich = false;
    if (g.clickAnz == 0) {
        g.start = g.knotenIdentifiziert(k, clSilver, true);
        return;
    }
    g.ziel = g.knotenIdentifiziert(k, clSilver, true);
    if (g.ziel == nullptr || g.clickAnz != 2 || g.start == nullptr)
        return;
    // A loop is accepted only with a given value in a directed graph; otherwise choosing the same
    // node twice ends in message 19.
    if (g.start->compare(g.ziel) != 0 || (q.gegeben && !g.ungerichtet)) {
        if (g.findEdge(g.start, g.ziel) != nullptr) {
            g.fehlerMeldung(21);
            return;
        }
        if (q.gegeben)
            g.insertEdge(g.start->copy(), g.ziel->copy(), new TReal(q.wert));
        else
            g.insertEdge(g.start->copy(), g.ziel->copy());
        erfolgreich = true;
    } else {
        g.fehlerMeldung(19);
    }
}

void TEuklidGraph::fuegeKanteEin(const TKnotenDaten& k, bool& erfolgreich)
{
    kanteZweiKlicks(*this, k, {}, erfolgreich);
}

void TEuklidGraph::fuegeKanteEin(const TKnotenDaten& k, double quali, bool& erfolgreich)
{
    kanteZweiKlicks(*this, k, {true, quali}, erfolgreich);
}

void TEuklidGraph::loescheAusgewaehlteKante(TKnotenDaten k, bool& erfolgreich)
{
    erfolgreich = false;
    std::unique_ptr<TGraphEdge> kante(zuBearbeitendeKante(k));
    // The hit test can report the opposite direction of a directed edge, so the edge is looked up
    // before it is deleted.
    if (kante != nullptr && findEdge(kante->node1, kante->node2) != nullptr) {
        deleteEdge(kante->node1, kante->node2);
        erfolgreich = true;
    }
    // Set on success and failure alike, so the user stays in deleting mode.
    eingabeModus = TEingabeModus::kanteLoesch;
}

// Gives two crossing edges a common node at their intersection. Each other relative position ends
// in its own message with erfolgreich left false.
void TEuklidGraph::schneideKanten(const TGraphEdge& edge1, const TGraphEdge& edge2, bool& erfolgreich)
{
    erfolgreich = false;
    TLageStreckeStrecke lage = TLageStreckeStrecke::strSchraeg;
    TVektorR2 s;
    {
        // The block ends the lifetime of ohneText before the messages below are issued.
        TOhneText ohneText(geo().geoListe);
        s = geo().schnittZweiStrecken(edgeToStreckeR2(edge1), edgeToStreckeR2(edge2), lage);
    }
    switch (lage) {
    case TLageStreckeStrecke::strIdentisch:
        fehlerMeldung(18);
        return;
    case TLageStreckeStrecke::strSchraeg:
    case TLageStreckeStrecke::strEchtParallel:
        fehlerMeldung(16);
        return;
    case TLageStreckeStrecke::strAufeinander:
        fehlerMeldung(20);
        return;
    case TLageStreckeStrecke::strSchneidenSich: {
        const bool gemeinsam = gleicherWert(edge1.node1, edge2.node1) || gleicherWert(edge1.node1, edge2.node2) ||
                               gleicherWert(edge1.node2, edge2.node1) || gleicherWert(edge1.node2, edge2.node2);
        const TKnotenDaten p = vektorR2ToKnotenDaten(s);
        if (!gemeinsam) {
            schnittKnotenEinfuegen({daten(edge1.node1), daten(edge1.node2)},
                                   {daten(edge2.node1), daten(edge2.node2)}, p);
            erfolgreich = true;
        } else {
            // fehlerMeldung(17) takes the node's name from ziel, so it is set for this one call
            // and cleared afterwards. If rounding finds no node at p, the message appears without
            // a name.
            ziel = knotenBei(p);
            fehlerMeldung(17);
            ziel = nullptr;
        }
        return;
    }
    default:
        return;
    }
}

void TEuklidGraph::schnittKnotenEinfuegen(const TKantenDaten& kante1, const TKantenDaten& kante2, TKnotenDaten p)
{
    naechsterKnotenName();
    p.name = knotenName;
    auto aufKante = [this, &p](const TKantenDaten& kante) {
        auto a = wertBei(kante.k1);
        auto b = wertBei(kante.k2);
        insertNodeOnEdge(new TEuklidGraphNode(p), a.get(), b.get());
    };
    // Rounding can move the intersection onto an end of an edge: (100.3, 50.4) becomes (100, 50),
    // which may already be a node. That edge then needs no split, just the other one does.
    const bool anKante1 = koordinatenIdentisch(p, kante1.k1) || koordinatenIdentisch(p, kante1.k2);
    const bool anKante2 = koordinatenIdentisch(p, kante2.k1) || koordinatenIdentisch(p, kante2.k2);
    if (!anKante1 && !anKante2) {
        aufKante(kante1);
        auto a = wertBei(kante2.k1);
        auto b = wertBei(kante2.k2);
        // p is already in the graph through the first edge, so the second is split by hand: it is
        // removed and replaced by two edges that meet at p.
        deleteEdge(a.get(), b.get());
        insertEdge(new TEuklidGraphNode(p), a->copy());
        insertEdge(new TEuklidGraphNode(p), b->copy());
    } else if (!anKante1) {
        aufKante(kante1);
    } else {
        aufKante(kante2);
    }
}

// ---------------------------------------------------------------------------
// Names

void TEuklidGraph::naechsterKnotenName()
{
    std::string& n = knotenName;
    switch (n.size()) {
    case 1:
        n = n[0] > 'Y' ? "A1" : std::string(1, static_cast<char>(n[0] + 1));
        return;
    case 2:
        if (n[1] <= '8')
            n[1] = static_cast<char>(n[1] + 1);
        else
            n = n[0] == 'Z' ? "A11" : std::string{static_cast<char>(n[0] + 1), '1'};
        return;
    case 3: {
        const int zahl = (n[1] - '0') * 10 + (n[2] - '0');
        if (zahl <= 98) {
            n = std::string(1, n[0]) + std::to_string(zahl + 1);
        } else if (n[0] == 'Z') {
            meldung("Die Knoten werden neu bezeichnet, weil der größte Knotenname (Z99) bereits vergeben ist");
            knotenNeuBezeichnen();
            // The renaming leaves knotenName on the last node's name: one
            // step more, so the node that asked gets a name of its own.
            naechsterKnotenName();
        } else {
            n = std::string{static_cast<char>(n[0] + 1), '1', '1'};
        }
        return;
    }
    default:
        return;
    }
}

// Sets knotenName to the highest name in use, so automatic naming continues after it. Start has
// five letters and is passed over by nameNachKnotenName(); an empty graph leaves A.
void TEuklidGraph::letzterKnotenName()
{
    knotenName = "A";
    for (int i = 0; i < count(); ++i) {
        const std::string& name = daten(knotenAn(i)->node).name;
        if (nameNachKnotenName(name))
            knotenName = name;
    }
}

void TEuklidGraph::knotenNeuBezeichnen()
{
    // The character just before A, so the first step in the loop yields A.
    knotenName = "@";
    for (int i = 0; i < count(); ++i) {
        naechsterKnotenName();
        neuenKnotenNamenEintragen(knotenAn(i)->node, knotenName);
    }
}

// The entries of the adjacency lists carry the node's name as well, so they are changed along with
// the node itself; otherwise texts built from an edge would show the old name. The lookup goes by
// position and is not disturbed by the new name.
void TEuklidGraph::neuenKnotenNamenEintragen(TBase* nd1, const std::string& name)
{
    for (int i = 0; i < count(); ++i)
        if (TConnectedNode* e = eintragZu(*knotenAn(i)->connected, nd1))
            static_cast<TEuklidGraphNode*>(e->node)->knotenDaten.name = name;
    static_cast<TEuklidGraphNode*>(nd1)->knotenDaten.name = name;
}

bool TEuklidGraph::nameVorhanden(const std::string& name)
{
    for (int i = 0; i < count(); ++i)
        if (daten(knotenAn(i)->node).name == name)
            return true;
    return false;
}

// Accepts a capital letter, optionally a digit from 1 to 9, then optionally a digit from 0 to 9.
// A10 is therefore valid by hand although the automatic sequence starts at A11.
bool TEuklidGraph::zulaessigerKnotenName(const std::string& name)
{
    if (name.empty() || name.size() > 3 || name[0] < 'A' || name[0] > 'Z')
        return false;
    if (name.size() >= 2 && (name[1] < '1' || name[1] > '9'))
        return false;
    return name.size() < 3 || (name[2] >= '0' && name[2] <= '9');
}

// Tells whether name comes later than knotenName in the automatic sequence: the longer name is
// later, then the higher letter, then the higher number. So A11 follows Z9, and B1 follows A9.
bool TEuklidGraph::nameNachKnotenName(const std::string& name) const
{
    if (name.empty() || name.size() > 3)
        return false;
    if (name.size() != knotenName.size())
        return name.size() > knotenName.size();
    if (name[0] != knotenName[0])
        return name[0] > knotenName[0];
    if (name.size() == 1)
        return false;
    // Skips the letter and reads the rest as a number.
    auto zahl = [](const std::string& s) { return std::atoi(s.c_str() + 1); };
    return zahl(name) > zahl(knotenName);
}

void TEuklidGraph::knotenUmbenennen(const TKnotenDaten& k)
{
    TEuklidGraphNode* nd = knotenNahe(k);
    if (nd == nullptr)
        return;
    std::string text = nd->knotenDaten.name;
    if (!dienste().eingabe("Knoten umbenennen", "A bis Z bzw. A1 bis Z99 eingeben", text))
        return;
    if (!zulaessigerKnotenName(text)) {
        fehlerMeldung(23);
        return;
    }
    // Must come before the search for duplicates, which would otherwise find the node's own name
    // and report it as taken.
    if (text == nd->knotenDaten.name)
        return;
    if (nameVorhanden(text)) {
        fehlerMeldung(22);
        return;
    }
    neuenKnotenNamenEintragen(nd, text);
    // Moves the automatic naming past the new name: after renaming to C7 the next node gets C8. A
    // name earlier in the sequence leaves it alone.
    if (nameNachKnotenName(text))
        knotenName = text;
}

// ---------------------------------------------------------------------------
// Messages and waiting

std::string TEuklidGraph::fehlerText(int nummer)
{
    // Unknown numbers give an empty text. Numbers 17, 80 and 90 are missing here because
    // fehlerMeldung() builds them from the names of the nodes involved.
    switch (nummer) {
    case 1: return "Unzulässige Eingabe";
    case 2: return "Der Graph ist leer";
    case 3: return "Der Graph hat nur einen Knoten";
    case 4: return "Der Graph muss mindestens 3 Knoten besitzen";
    case 5: return "Es müssen für dieses Verfahren mindestens 5 Knoten vorhanden sein";
    case 6: return "Es müssen für dieses Verfahren mindestens 4 Knoten vorhanden sein";
    case 7: return "Es müssen mindestens zwei Kanten vorhanden sein";
    case 9: return "Der Knoten ist bereits vorhanden";
    case 11: return "Die Position ist zu nah am Rand oder Knoten liegen zu eng beieinander";
    case 13: return "Maximal " + std::to_string(maxKnoten) + " Knoten";
    case 14: return "Maximal " + std::to_string(maxKanten) + " Kanten";
    case 16: return "Die ausgewählten Kanten schneiden sich nicht";
    case 18: return "Der ausgewählten Kanten müssen verschieden sein";
    case 19: return "Die ausgewählten Knoten müssen verschieden sein";
    case 20: return "Die ausgewählten Kanten liegen aufeinander";
    case 21: return "Die Kante ist bereits vorhanden";
    case 22: return "Der Knotenname ist bereits vorhanden";
    case 23: return "Unzulässiger Knotenname";
    case 30: return "Der Graph ist nicht zusammenhängend";
    case 40: return "Knotenanzahl höchstens 23";
    case 50: return "Aus Übersichtlichkeitsgründen höchstens 25 Knoten";
    case 60: return "Der Graph muss mindestens zwei Knoten besitzen";
    case 70: return "Da alle Knoten annähernd auf einer Geraden liegen, wird keine Triangulation durchgeführt";
    case 95: return "Der Graph muss mindestens 2 Knoten besitzen";
    case 100: return "Der Startknoten kann nicht umbenannt oder gelöscht werden";
    case 101: return "\"Start\" ist ein reserviertes Wort für Bäume";
    case 102: return "Es liegt kein Baum vor";
    case 103: return "Der Baum darf nicht nur aus dem Startknoten bestehen";
    default: return "";
    }
}

// Some numbers read state that the caller has to set beforehand: 17 uses ziel, 80 uses
// schnittKante1 and schnittKante2, and 90 uses entartet.
void TEuklidGraph::fehlerMeldung(int nummer)
{
    std::string text;
    switch (nummer) {
    case 17:
        text = "Die ausgewählten Kanten schneiden sich bereits im Knoten " +
               (ziel != nullptr ? ziel->knotenDaten.name : std::string());
        break;
    case 80:
        text = "Die Kante " + schnittKante1.k1.name + schnittKante1.k2.name + " läuft über die Kante " +
               schnittKante2.k1.name + schnittKante2.k2.name + ". " +
               "Eine der beiden Kanten entfernen oder Kanten zum Schnitt bringen " +
               "oder durch Ziehen den Graphen überschneidungsfrei machen.";
        break;
    case 90:
        text = "Der Graph enthält das entartete Polygon " +
               (entartet != nullptr ? knotenListeToStr(*entartet) : std::string()) + ".";
        break;
    default:
        text = fehlerText(nummer);
    }
    meldung(text);
    // From 13 on a message also ends the pending click sequence and writes the graph again.
    // Smaller numbers, such as 9 and 11 for a rejected node position, leave clickAnz untouched.
    if (nummer >= 13) {
        clickAnz = 0;
        write();
    }
}

void TEuklidGraph::aufWeiterAbbrechenWarten()
{
    dienste().warten([this] { return weiter || stop; });
    // Used up here, so the next wait needs a new signal. stop stays set for the caller to
    // evaluate.
    weiter = false;
}

void TEuklidGraph::aufWeiterAbbrechenAllesWarten()
{
    // alles is not reset, so once set it satisfies each later wait of this kind at once, and the
    // remaining steps run through.
    dienste().warten([this] { return weiter || stop || alles; });
    weiter = false;
}

// ---------------------------------------------------------------------------
// Drawing

void TEuklidGraph::zeichnungLoeschen(TImage& im)
{
    im.canvas.brush = {clWhite, TBrushStyle::bsSolid};
    im.canvas.pen.color = clBlack;
    im.canvas.rectangle(0, 0, im.width(), im.height());
}

void TEuklidGraph::graphAusgeben()
{
    const TCanvas::TMalSitzung sitzung(image->canvas);
    zeichnungLoeschen(*image);
    write();
    // A full redraw starts the click input afresh, so the next click counts as the first.
    clickAnz = 0;
}

void TEuklidGraph::nurFlaechenAusgeben()
{
    // Names and edge values are switched off for this one drawing and then get their previous
    // settings back. Drawing of nodes is simply switched on again, whatever it was before.
    const bool info = ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben];
    const bool namen = ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben];
    ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = false;
    ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben] = false;
    ausgabeModusFeld[TAusgabeModus::knotenAusgeben] = false;
    graphAusgeben();
    ausgabeModusFeld[TAusgabeModus::knotenAusgeben] = true;
    ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = info;
    ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben] = namen;
}

void TEuklidGraph::drawNode(const TBase* nd)
{
    markiereKnoten(daten(nd), farbeKnoten);
}

long double TEuklidGraph::gezeigterKantenWert(const TBase* quali) const
{
    // The start value 0 is what is shown if qualitaetsWert() sets nothing.
    long double wert = 0;
    qualitaetsWert(quali, wert);
    return wert;
}

void TEuklidGraph::drawEdge(const TBase* nd1, const TBase* nd2, const TBase* quali)
{
    const long double wert = gezeigterKantenWert(quali);
    if (ungerichtet)
        markiereKante(daten(nd1), daten(nd2), wert, clBlack);
    else
        markiereKantenBogen(daten(nd1), daten(nd2), wert, clBlack);
}

void TEuklidGraph::drawEdge(const TBase* nd1, const TBase* nd2)
{
    // Without a stored quality the rounded distance is shown, the same number computeQuality()
    // would give.
    const double wert = rundeGerade(entfernungBerechnen(daten(nd1), daten(nd2)));
    if (ungerichtet)
        markiereKante(daten(nd1), daten(nd2), wert, clBlack);
    else
        markiereKantenBogen(daten(nd1), daten(nd2), wert, clBlack);
}

void TEuklidGraph::markiereKnoten(const TKnotenDaten& k, TColor farbe)
{
    if (!ausgabeModusFeld[TAusgabeModus::knotenAusgeben])
        return;
    TCanvas& c = image->canvas;
    const int r = radiusKnoten;
    c.pen.color = clBlack;
    c.brush = {farbe, TBrushStyle::bsSolid};
    c.ellipse(k.x - r, k.y - r, k.x + r, k.y + r);
    if (!ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben])
        return;
    const int hoehe = c.textHeight(k.name);
    const int breite = c.textWidth(k.name);
    int oben = 0;
    int links = 0;
    // In an undirected graph the name stands above the node on white; if that would leave the
    // picture at the top, it moves below. With radius 7 and text height 16, a node at y = 20 gives
    // 20 - 7 - 16 = -3, so the name goes to y = 27. At the right edge it is pushed left to fit.
    if (ungerichtet) {
        c.brush.color = clWhite;
        oben = k.y - r - hoehe;
        if (oben < 1)
            oben = k.y + r;
        links = k.x - r;
        if (links + breite >= image->width())
            links = image->width() - breite - 2;
    } else {
        // In a directed graph the name is centred on the node itself, so its background takes the
        // node colour instead of white.
        c.brush.color = farbeKnoten;
        oben = k.y - hoehe / 2;
        if (oben < 1)
            oben = k.y + r;
        links = k.x - breite / 2;
    }
    c.textOut(links, oben, k.name);
}

void TEuklidGraph::wertSchreiben(int x, int y, long double wert)
{
    TCanvas& c = image->canvas;
    c.pen.color = clBlack;
    c.brush = {clWhite, TBrushStyle::bsSolid};
    c.textOut(x, y, termZahlText(wert));
}

void TEuklidGraph::markiereKante(const TKnotenDaten& k1, const TKnotenDaten& k2, long double qualitaet, TColor farbe)
{
    if (!ausgabeModusFeld[TAusgabeModus::kantenAusgeben])
        return;
    markiereKante(k1, k2, farbe);
    // Written after the line so that the number lies on top of it, at the midpoint in whole
    // pixels: (10, 20) and (31, 40) give (20, 30).
    if (ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben])
        wertSchreiben((k1.x + k2.x) / 2, (k1.y + k2.y) / 2, qualitaet);
}

void TEuklidGraph::markiereKante(const TKnotenDaten& k1, const TKnotenDaten& k2, TColor farbe)
{
    if (!ausgabeModusFeld[TAusgabeModus::kantenAusgeben])
        return;
    TCanvas& c = image->canvas;
    c.pen.color = farbe;
    c.moveTo(k1.x, k1.y);
    c.lineTo(k2.x, k2.y);
}

// Draws a directed edge as an arc, or as a circle for a loop, then a filled arrowhead on it and,
// if switched on, its value.
void TEuklidGraph::markiereKantenBogen(const TKnotenDaten& k1, const TKnotenDaten& k2, long double qualitaet,
                                       TColor farbe)
{
    if (!ausgabeModusFeld[TAusgabeModus::kantenAusgeben])
        return;
    TCanvas& c = image->canvas;
    c.pen.color = farbe;
    TKreisBogenR2 bogen;
    const bool schleifeZeichnen = koordinatenIdentisch(k1, k2);
    if (schleifeZeichnen) {
        bogen = schleife(k1);
        // Without a fill the circle leaves what lies beneath it visible; the solid style is
        // restored right after.
        c.brush.style = TBrushStyle::bsClear;
        if (k1.y < image->height() / 2)
            c.ellipse(k1.x - 40, k1.y - 80, k1.x + 40, k1.y);
        else
            c.ellipse(k1.x - 40, k1.y, k1.x + 40, k1.y + 80);
        c.brush.style = TBrushStyle::bsSolid;
    } else {
        // The ends are passed in reverse order, k2 before k1. The last argument picks the side of
        // the centre and depends on whether the edge is in the graph, so an edge drawn before its
        // insertion can bend the other way.
        bogen = kantenBogen(k2, k1, kanteVorhanden(k1, k2));
        const TVektorR2& m = bogen.kr.mittelpunkt;
        const long double r = bogen.kr.radius;
        bogenLinie(c, rundeGerade(m.x - r), rundeGerade(m.y - r), rundeGerade(m.x + r), rundeGerade(m.y + r),
                   {rundeGerade(bogen.anfang.x), rundeGerade(bogen.anfang.y)},
                   {rundeGerade(bogen.ende.x), rundeGerade(bogen.ende.y)});
    }
    TVektorR2 wertOrt;
    {
        TOhneText ohneText(geo().geoListe);
        TEuklidGeoR2& g = geo();
        const TVektorR2 a = g.erzeugeTeilpunkt(bogen, 0.3L);
        const long double laenge = g.abstandZweiPunkte(bogen.anfang, bogen.ende);
        // b is the tip of the arrowhead, about ten pixels from a, with a1 and a2 five pixels to
        // either side of a. For a chord of 200 the tip lies at 0.3 - 0.05 = 0.25. A loop has 80
        // between start and end, so the division works there too and gives 0.3 - 0.125 = 0.175.
        const TVektorR2 b = g.erzeugeTeilpunkt(bogen, 0.3L - 10 / laenge);
        const TVektorR2 n = g.normiert(g.orthogonalerVektor(g.vektorDifferenz(a, b), true));
        const TVektorR2 a1 = g.vektorSumme(a, g.skalarMultiplikation(5, n));
        const TVektorR2 a2 = g.vektorSumme(a, g.skalarMultiplikation(-5, n));
        c.brush = {clBlack, TBrushStyle::bsSolid};
        c.polygon({{rundeGerade(b.x), rundeGerade(b.y)},
                   {rundeGerade(a1.x), rundeGerade(a1.y)},
                   {rundeGerade(a2.x), rundeGerade(a2.y)}});
        // The value stands at 0.7, clear of the arrowhead at 0.3. For a loop it goes to the point
        // opposite the node, where it does not cover the node.
        wertOrt = schleifeZeichnen ? bogen.ende : g.erzeugeTeilpunkt(bogen, 0.7L);
    }
    if (ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben])
        wertSchreiben(rundeGerade(wertOrt.x), rundeGerade(wertOrt.y), qualitaet);
}
