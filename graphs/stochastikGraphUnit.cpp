/*
 * Builds probability trees and transition graphs from nodes with a position and a name, joined by
 * edges whose number sits in a quality object. The tree builders work depth first, inserting a
 * child and its edge before descending; later edits find nodes by name or position and exchange
 * the quality of an edge. A typed number keeps its exact fraction and its text beside the rounded
 * double, and range checks and display use the fraction. The flag ungerichtet decides whether
 * typed edge numbers are probabilities from 0 to 1 or non-negative transition numbers. bayesLoesen
 * looks its nodes up by name, so the trees of bayesBaeume must stand first.
 */
#include "graphs/stochastikGraphUnit.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/termclss.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

// ---------------------------------------------------------------------------
// Typed edge numbers

TGetippteKantenZahl::TGetippteKantenZahl(const mpq_class& q, std::string text)
    : TReal(doubleGerundet(q)), exakt_(q), text_(std::move(text))
{
}

// The clone keeps its dynamic type along with fraction and text, so the dynamic_casts on an edge
// quality still recognise a copied edge as a typed one.
TGetippteKantenZahl* TGetippteKantenZahl::copy() const
{
    return new TGetippteKantenZahl(*this);
}

// Tries three sources in falling order of exactness: the typed fraction, the decimal that the
// number's text shows, the binary value. The result is empty when the quality yields no finite
// number.
std::optional<mpq_class> kantenZahlExakt(const TBase* q)
{
    if (const auto* g = dynamic_cast<const TGetippteKantenZahl*>(q))
        return g->exakt();
    long double w = 0;
    if (!qualitaetsWert(q, w) || !std::isfinite(w))
        return std::nullopt;
    // A binary value is rarely the decimal meant: a stored 0.1 is not exactly 1/10. The text form
    // is therefore read back first, and the bits count only if that gives nothing.
    if (std::optional<mpq_class> gezeigt = zahlExakt(allgemeinerZahlText(w)))
        return gezeigt;
    return binaerwert(w);
}

long double TStochastikGraph::gezeigterKantenWert(const TBase* quali) const
{
    // Rounds straight from the fraction to long double, since the TReal base holds only a double
    // and would lose digits.
    if (const auto* g = dynamic_cast<const TGetippteKantenZahl*>(quali))
        return gerundet(g->exakt());
    return TEuklidGraph::gezeigterKantenWert(quali);
}

namespace {

// The digits a typed edge number may have: as many as the stochastics
// fields take.
constexpr std::size_t kantenZiffernGrenze = 20000;

} // namespace

// A false result has two meanings. With fehler empty the text is no number at all; with fehler set
// it is a number that is refused for its size or its digits. Callers must look at fehler before
// they report a general message. After a failed range check q may already hold the refused amount.
bool kantenZahlLesen(const std::string& text, mpq_class& q, std::string& fehler)
{
    fehler.clear();
    long double x = 0;
    // x is also needed further down, as the fallback value for notations that dezimalZerlegen
    // rejects.
    switch (zahlAusTextPruefen(text, x)) {
    case TZahlLesung::unlesbar:
        return false;
    case TZahlLesung::zuGross:
    case TZahlLesung::zuKlein:
        fehler = zahlBereichMeldung;
        return false;
    case TZahlLesung::gelesen:
        break;
    }
    const std::size_t anfang = text.find_first_not_of(" \t");
    const std::size_t ende = text.find_last_not_of(" \t");
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    // The npos test has to come first: substr with that position would throw. Only blanks and tabs
    // around the number are cut off.
    if (anfang == std::string::npos ||
        !TTermTree::dezimalZerlegen(std::string_view(text).substr(anfang, ende + 1 - anfang), negativ, ziffern,
                                    exponent)) {
        // A form the digits reader does not take: the value it was read as.
        q = binaerwert(x);
    } else if (ziffern.size() > kantenZiffernGrenze) {
        fehler = zahlStellenMeldung;
        return false;
    } else {
        // Built from digits and exponent without passing through floating point, so the fraction
        // is the typed decimal itself.
        q = dezimalWert(ziffern, exponent, negativ);
    }
    // The edge keeps a double: an amount beyond the fields' range is none.
    if (sgn(q) != 0) {
        // The lower bound is 10^-300, built once on first use; its reciprocal 10^300 serves as the
        // upper bound. Both bounds themselves are accepted. Zero skips the test because it would
        // fail the lower bound.
        static const mpq_class klein = [] {
            mpz_class z;
            mpz_ui_pow_ui(z.get_mpz_t(), 10, 300);
            return mpq_class(mpz_class(1), z);
        }();
        const mpq_class betrag = abs(q);
        if (betrag < klein || betrag > 1 / klein) {
            fehler = zahlBereichMeldung;
            return false;
        }
    }
    return true;
}

// Going from fraction to long double to double rounds twice, which can miss the nearest double.
// Example with a 64-bit mantissa: q = 1 + 2^-53 + 2^-100 first becomes 1 + 2^-53, exactly halfway,
// and the cast then picks 1, although q lies nearer to 1 + 2^-52. The steps below detect the
// halfway case and let q decide.
double doubleGerundet(const mpq_class& q)
{
    const long double x = gerundet(q);
    const auto d = static_cast<double>(x);
    // If the cast lost nothing, or the value is not finite, no second rounding needs correcting.
    if (!std::isfinite(x) || static_cast<long double>(d) == x)
        return d;
    // The cast rounds x once more; that differs from rounding q only where
    // x is the midpoint of two doubles, which q itself decides.
    const double anders = std::nextafter(d, x > static_cast<long double>(d) ? HUGE_VAL : -HUGE_VAL);
    const long double mitte = (static_cast<long double>(d) + static_cast<long double>(anders)) / 2;
    if (x != mitte)
        return d;
    // A fraction exactly on the midpoint is a true tie, and there the choice made by the cast
    // stands.
    const int s = cmp(q, binaerwert(mitte));
    if (s == 0)
        return d;
    // d may be the lower or the upper neighbour. With q above the midpoint the greater of the two
    // wins, below it the smaller; in the example s > 0 and anders > d, so anders is returned.
    return (s > 0) == (anders > d) ? anders : d;
}

namespace {

// The vertical spacing of the children at level d (from 1) with k branches.
int abstandY(int k, int d, bool verringern)
{
    // With verringern the branches drop by one per level, so k = 3 occurs at level 2 below four
    // siblings as close as 140 apart. There 46, then 12 for k = 2 at level 3, spreads a subtree 58
    // to each side, 116 in all, and it fits; a spacing of 80 would already need 160.
    std::vector<int> stufen;
    switch (k) {
    case 2: stufen = {140, 60, verringern ? 12 : 30, 12}; break;
    case 3: stufen = {240, verringern ? 46 : 80, 24}; break;
    case 4:
    case 5: stufen = {140, 28}; break;
    case 6: stufen = {100, 24}; break;
    default: return 0;
    }
    // Levels deeper than the table reuse its last entry: k = 3 at level 5 gives min(5, 3) - 1 = 2,
    // hence 24. d must be at least 1, or the index would wrap round to a huge value.
    return stufen[static_cast<std::size_t>(std::min(d, static_cast<int>(stufen.size())) - 1)];
}

// The multiples of the spacing at which the k children stand.
std::vector<int> versatz(int k)
{
    // Even counts leave out 0, so no child stands level with its parent. A single child, as
    // verringern can produce, falls to the default and gets offset 0.
    switch (k) {
    case 2: return {-1, 1};
    case 3: return {-1, 0, 1};
    case 4: return {-2, -1, 1, 2};
    case 5: return {-2, -1, 0, 1, 2};
    case 6: return {-3, -2, -1, 1, 2, 3};
    default: return std::vector<int>(static_cast<std::size_t>(std::max(k, 0)), 0);
    }
}

// The probabilities of the k children at level d.
std::vector<double> zweigWahrscheinlichkeiten(int k, int d, bool verringern, double p1, double p2, double p3)
{
    switch (k) {
    // The last branch takes what the others leave, so p1 = 0.3 yields 0.3 and 0.7; the same holds
    // for three and four branches when verringern is off.
    case 2: return verringern ? std::vector<double>{0.5, 0.5} : std::vector<double>{p1, 1 - p1};
    case 3: {
        if (!verringern)
            return {p1, p2, 1 - p1 - p2};
        const auto drittel = static_cast<double>(rundeAufStellen(5, 1.0L / 3));
        return {drittel, drittel, drittel};
    }
    case 4:
        return verringern ? std::vector<double>(4, 0.25) : std::vector<double>{p1, p2, p3, 1 - p1 - p2 - p3};
    case 5: return std::vector<double>(5, 0.2);
    // At level 1 the six branches are the faces of a die. The 0.5 belongs to the coin below them,
    // of whose six places baumErstellen fills only two at level 2.
    case 6: return std::vector<double>(6, d == 1 ? static_cast<double>(rundeAufStellen(5, 1.0L / 6)) : 0.5);
    default: return std::vector<double>(static_cast<std::size_t>(std::max(k, 0)), 0.0);
    }
}

} // namespace

TStochastikGraph::TStochastikGraph(TImage& im, TEuklidGeoR2& geo) : TEuklidGraph(im, geo) {}

TGraph* TStochastikGraph::leererGraph() const
{
    // The constructor's geometry engine is the one this graph uses.
    return new TStochastikGraph(*image, geo());
}

TStochastikGraph* TStochastikGraph::copy() const
{
    // The cast is unchecked and relies on the base copy being a TStochastikGraph, the type
    // leererGraph() creates.
    auto* g = static_cast<TStochastikGraph*>(TEuklidGraph::copy());
    // The fields of this class are carried over by hand, so a field added to it needs a line here
    // or copies lose it.
    g->bayesErstellt = bayesErstellt;
    g->bayesGeloest = bayesGeloest;
    g->ungerichtet = ungerichtet;
    g->radiusKnoten = radiusKnoten;
    g->farbeKnoten = farbeKnoten;
    g->zurueckLegen = zurueckLegen;
    g->bayes = bayes;
    g->nameRot = nameRot;
    g->nameGruen = nameGruen;
    g->nameBlau = nameBlau;
    return g;
}

std::string TStochastikGraph::grossSchreibung(const std::string& s)
{
    // QString maps case by Unicode, so ä becomes Ä; a bytewise conversion would not handle such
    // UTF-8 letters.
    return QString::fromStdString(s).toUpper().toStdString();
}

// ---------------------------------------------------------------------------
// Building

void TStochastikGraph::baumErstellen(int anzZweige, int anzStufen, bool mitWahrscheinlichkeiten, bool verringern,
                                     double p1, double p2, double p3)
{
    if (empty())
        return;
    // Works on a copy of the first node, so the builder does not depend on a reference into the
    // graph it is enlarging.
    const std::unique_ptr<TBase> wurzel(knotenAn(0)->node->copy());
    baumErstellen(*static_cast<TEuklidGraphNode*>(wurzel.get()), anzZweige, anzStufen, mitWahrscheinlichkeiten,
                  verringern, p1, p2, p3);
}

// Grows a tree to the right of nd, which must already be in the graph. With verringern each level
// has one branch fewer, as when drawing without replacement.
void TStochastikGraph::baumErstellen(const TEuklidGraphNode& nd, int anzZweige, int anzStufen,
                                     bool mitWahrscheinlichkeiten, bool verringern, double p1, double p2, double p3)
{
    const int dx = anzStufen == 4 ? 140 : 160;
    static const std::string buchstaben = "ABCDEF";
    // Depth first: a child, its edge, its subtree, then the next sibling.
    auto zweigeErstellen = [&](auto& selbst, const TKnotenDaten& eltern, int d, int k,
                               const std::string& pfad) -> void {
        // Ends the recursion when the branches are used up: three branches with verringern give 3,
        // 2 and 1 children, and a fourth level gets none.
        if (knotenBei(eltern) == nullptr || k <= 0)
            return;
        std::string namen;
        // Letters already on the path are no longer available. With three branches and the path
        // "B", the two children are named A and C.
        if (verringern) {
            for (int i = 0; i < std::min(anzZweige, 6); ++i)
                if (pfad.find(buchstaben[static_cast<std::size_t>(i)]) == std::string::npos)
                    namen += buchstaben[static_cast<std::size_t>(i)];
        } else {
            namen = buchstaben;
        }
        const int c = abstandY(k, d, verringern);
        const std::vector<int> lage = versatz(k);
        const std::vector<double> p = zweigWahrscheinlichkeiten(k, d, verringern, p1, p2, p3);
        for (int i = 0; i < k; ++i) {
            // Below each face of a die only a coin: the third and the fourth child.
            if (k == 6 && d == 2 && i != 2 && i != 3)
                continue;
            TKnotenDaten kind{eltern.x + dx, eltern.y + lage[static_cast<std::size_t>(i)] * c, ""};
            // Only six letters exist, so further children are named with a question mark.
            const char buchstabe = i < static_cast<int>(namen.size()) ? namen[static_cast<std::size_t>(i)] : '?';
            // Bayes trees need distinct names because bayesBaeume later finds the nodes by them,
            // whereas an ordinary tree repeats its letters in each subtree.
            if (bayes) {
                naechsterKnotenName();
                kind.name = knotenName;
            } else {
                kind.name = std::string(1, buchstabe);
            }
            insertSingleNode(new TEuklidGraphNode(kind));
            insertEdge(new TEuklidGraphNode(eltern), new TEuklidGraphNode(kind),
                       new TReal(mitWahrscheinlichkeiten ? p[static_cast<std::size_t>(i)] : 0.0));
            if (d < anzStufen)
                selbst(selbst, kind, d + 1, verringern ? k - 1 : k, pfad + buchstabe);
        }
    };
    zweigeErstellen(zweigeErstellen, nd.knotenDaten, 1, anzZweige, "");
    ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben] = true;
    ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = true;
}

// Each branch probability is the share of its colour in the balls still in the urn. With 3 red and
// 2 green, without replacement, the first level has 0.6 and 0.4; below red follow 2/4 and 2/4,
// below green 3/4 and 1/4.
void TStochastikGraph::urnenBaumErstellen(int rot, int gruen, int blau, int anzStufen, bool mitWahrscheinlichkeiten)
{
    if (empty())
        return;
    // Settled once from the starting content, so the three-colour layout stays the same in
    // subtrees where blue has run out.
    const bool dreiFarben = blau != 0;
    const int dx = anzStufen == 4 ? 140 : 160;
    auto urnenZweigeErstellen = [&](auto& selbst, const TKnotenDaten& eltern, int d, int r, int g,
                                    int b) -> void {
        static const int zwei[] = {140, 60, 30, 12};
        static const int drei[] = {240, 80, 24};
        const int f = dreiFarben ? drei[std::min(d, 3) - 1] : zwei[std::min(d, 4) - 1];
        const int n = r + g + b;
        struct TZweig {
            int dy;
            const std::string& name;
            int anzahl;
        };
        std::vector<TZweig> zweige{{-f, nameRot, r}};
        if (dreiFarben) {
            zweige.push_back({0, nameGruen, g});
            zweige.push_back({f, nameBlau, b});
        } else {
            zweige.push_back({f, nameGruen, g});
        }
        for (std::size_t i = 0; i < zweige.size(); ++i) {
            double p = 0;
            if (mitWahrscheinlichkeiten) {
                // The test on n avoids dividing by zero once the urn is empty.
                p = n > 0 ? static_cast<double>(rundeAufStellen(3, static_cast<long double>(zweige[i].anzahl) / n)) : 0;
                // An impossible draw is left out with its whole subtree. Without probabilities the
                // counts are not consulted, and branches of a used-up colour are drawn too.
                if (!(p > 0))
                    continue;
            }
            const TKnotenDaten kind{eltern.x + dx, eltern.y + zweige[i].dy, zweige[i].name};
            insertSingleNode(new TEuklidGraphNode(kind));
            insertEdge(new TEuklidGraphNode(eltern), new TEuklidGraphNode(kind), new TReal(p));
            if (d < anzStufen) {
                // Only the colour just drawn loses a ball, and only if it is not put back; i
                // follows the order red, green, blue in zweige.
                const int weg = zurueckLegen ? 0 : 1;
                selbst(selbst, kind, d + 1, r - (i == 0 ? weg : 0), g - (i == 1 ? weg : 0), b - (i == 2 ? weg : 0));
            }
        }
    };
    urnenZweigeErstellen(urnenZweigeErstellen, daten(knotenAn(0)->node), 1, rot, gruen, blau);
    geaendert = true;
    ausgabeModusFeld[TAusgabeModus::knotenNamenAngeben] = true;
    ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = true;
}

// Creates the tree and its dual with running names first and then renames the nodes. The table
// below therefore depends on the depth-first order of baumErstellen: A is the first child, B and C
// are its children, D is the second child.
void TStochastikGraph::bayesBaeume()
{
    if (empty())
        return;
    const bool bayesVorher = bayes;
    bayes = true;
    // The character before A, so that the running names start at A. It is not reset for the second
    // tree, which continues with G.
    knotenName = "@";
    baumErstellen(2, 2, false, false, 0, 0, 0);
    const TKnotenDaten dual{image->width() / 2, image->height() / 2 + 10, "Start-Dual"};
    insertSingleNode(new TEuklidGraphNode(dual));
    baumErstellen(TEuklidGraphNode(dual), 2, 2, false, false, 0, 0, 0);
    // The flag was raised only to get running names, so the caller's setting returns before the
    // renaming.
    bayes = bayesVorher;
    static const std::pair<const char*, const char*> namen[] = {
        {"A", "K+"}, {"B", "T+|K+"}, {"C", "T-|K+"}, {"D", "K-"}, {"E", "T+|K-"}, {"F", "T-|K-"},
        {"G", "T+"}, {"H", "K+|T+"}, {"I", "K-|T+"}, {"J", "T-"}, {"K", "K+|T-"}, {"L", "K-|T-"}};
    // Whole names are compared, so the K+ already given to A is not mistaken for K. A node that is
    // not found is passed over.
    for (const auto& [alt, neu] : namen)
        if (TEuklidGraphNode* nd = findeKnoten(alt))
            neuenKnotenNamenEintragen(nd, neu);
}

void TStochastikGraph::bayesWahrscheinlichkeitEintragen(const std::string& name1, const std::string& name2, double w)
{
    TEuklidGraphNode* a = findeKnoten(name1);
    TEuklidGraphNode* b = findeKnoten(name2);
    // The TReal is created only when both nodes exist; kantenWahrscheinlichkeitSetzen then takes
    // charge of it.
    if (a != nullptr && b != nullptr)
        kantenWahrscheinlichkeitSetzen(a, b, new TReal(w));
}

// w is p(K+), wplus is p(T+|K+) and wminus is p(T-|K-). Example: 0.01, 0.9 and 0.95 give p(T+) =
// 0.009 + 0.0495 = 0.0585, so wDualplus = 0.009 / 0.0585, about 0.1538, and wDualMinus = 0.9405 /
// 0.9415, about 0.9989. The edges of the three given values are not written here.
bool TStochastikGraph::bayesLoesen(double w, double wplus, double wminus, double& wDualplus, double& wDualMinus)
{
    static const char* const noetig[] = {"Start", "K+", "K-", "T+|K+", "T-|K+", "T+|K-", "T-|K-",
                                         "Start-Dual", "T+", "T-", "K+|T+", "K-|T+", "K+|T-", "K-|T-"};
    // All the names are checked before the first edge is written, so a call that fails here leaves
    // both trees unchanged.
    for (const char* name : noetig)
        if (findeKnoten(name) == nullptr) {
            meldung("Die Bäume müssen zunächst erstellt werden");
            return false;
        }
    const double g = w * wplus + (1 - w) * (1 - wminus);
    // g and 1 - g are divisors below, so both ends are excluded. The negated form also turns away
    // NaN, for which any comparison is false.
    if (!(g > 0 && g < 1)) {
        meldung("Die Bayes-Bäume können nicht gelöst werden, da p(T+) = 0 oder p(T+) = 1 ist");
        return false;
    }
    auto vier = [](double x) { return static_cast<double>(rundeAufStellen(4, x)); };
    bayesWahrscheinlichkeitEintragen("Start", "K-", 1 - w);
    bayesWahrscheinlichkeitEintragen("K+", "T-|K+", 1 - wplus);
    bayesWahrscheinlichkeitEintragen("K-", "T+|K-", 1 - wminus);
    bayesWahrscheinlichkeitEintragen("Start-Dual", "T+", vier(g));
    bayesWahrscheinlichkeitEintragen("Start-Dual", "T-", vier(1 - g));
    // The results handed back stay unrounded; rounding applies only to the numbers written on the
    // edges.
    wDualplus = w * wplus / g;
    bayesWahrscheinlichkeitEintragen("T+", "K+|T+", vier(wDualplus));
    bayesWahrscheinlichkeitEintragen("T+", "K-|T+", vier(1 - wDualplus));
    wDualMinus = (1 - w) * wminus / (1 - g);
    bayesWahrscheinlichkeitEintragen("T-", "K-|T-", vier(wDualMinus));
    bayesWahrscheinlichkeitEintragen("T-", "K+|T-", vier(1 - wDualMinus));
    return true;
}

void TStochastikGraph::baumWrAusgeben()
{
    TCanvas& c = image->canvas;
    const int breite = c.textWidth("0,000005");
    const int hoehe = c.textHeight("0,00005");
    for (int i = 0; i < count(); ++i) {
        TGraphNode* gn = knotenAn(i);
        const TKnotenDaten& a = daten(gn->node);
        for (int j = 0; j < gn->connected->count(); ++j) {
            const TConnectedNode* e = eintragAn(*gn->connected, j);
            const TKnotenDaten& b = daten(e->node);
            const int x = (a.x + b.x) / 2;
            const int y = (a.y + b.y) / 2;
            // The filled white box covers the edge line beneath the number, so it must be drawn
            // before the text.
            c.pen.color = clWhite;
            c.brush = {clWhite, TBrushStyle::bsSolid};
            c.rectangle(x, y, x + breite, y + hoehe);
            // Starts at 0 so that an edge without a readable number has a defined value to print.
            long double wert = 0;
            qualitaetsWert(e->quality, wert);
            // A typed number rounded once from its exact value.
            const std::optional<mpq_class> q = kantenZahlExakt(e->quality);
            c.pen.color = clBlack;
            c.textOut(x, y, termZahlText(q ? gerundet(*q) : static_cast<long double>(static_cast<double>(wert))));
        }
    }
}

// ---------------------------------------------------------------------------
// Edge probabilities

bool TStochastikGraph::kantenWahrscheinlichkeit(const TBase* nd1, const TBase* nd2, double& p)
{
    // On failure p stays as the caller set it.
    long double wert = 0;
    if (!qualitaetsWert(getQuality(nd1, nd2), wert))
        return false;
    p = static_cast<double>(wert);
    return true;
}

void TStochastikGraph::aendereKantenWahrscheinlichkeit(const TKnotenDaten& k, bool& erfolgreich)
{
    erfolgreich = false;
    std::unique_ptr<TListe> l(kantenIdentifiziert(k, false));
    if (l->empty())
        return;
    // If several edges are hit, only the first is edited. The edge is used while l still holds the
    // list.
    const auto* kante = static_cast<const TGraphEdge*>(l->getElemFirst());
    kantenWahrscheinlichkeitEingeben(kante->node1, kante->node2, erfolgreich);
}

void TStochastikGraph::kantenWahrscheinlichkeitEingeben(const TBase* nd1, const TBase* nd2, bool& erfolgreich)
{
    erfolgreich = false;
    double alt = 0;
    if (findEdge(nd1, nd2) == nullptr)
        return;
    // The result may be ignored: alt was preset to 0, which then becomes the suggested input.
    kantenWahrscheinlichkeit(nd1, nd2, alt);
    const std::string mitte = "zwischen " + daten(nd1).name + " und " + daten(nd2).name;
    const std::string titel =
        ungerichtet ? "Wahrscheinlichkeit der Kante " + mitte + " eingeben" : "Übergangszahl " + mitte + " eingeben";
    // A typed number comes back as it was typed, with all its digits.
    const auto* getippt = dynamic_cast<const TGetippteKantenZahl*>(getQuality(nd1, nd2));
    std::string text = getippt != nullptr ? getippt->text() : allgemeinerZahlText(alt);
    if (!dienste().eingabe(titel, "", text))
        return;
    // The range is decided on the typed value: 1,0000000000000000000001
    // is no probability, though its 80-bit value is 1.
    mpq_class x;
    std::string fehler;
    const bool zahl = kantenZahlLesen(text, x, fehler);
    // Must precede the range messages, since a refused number also returns false and would
    // otherwise be reported as no number.
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    if (ungerichtet && !(zahl && sgn(x) >= 0 && x <= 1)) {
        meldung("Es muss eine Zahl von 0 bis 1 eingegeben werden");
        return;
    }
    if (!ungerichtet && !(zahl && sgn(x) >= 0)) {
        meldung("Es muss eine nicht negative Zahl eingegeben werden");
        return;
    }
    // Keeps the text as typed beside the fraction, so an input of 0,25 is stored as 1/4 and
    // offered again as 0,25.
    kantenWahrscheinlichkeitSetzen(nd1, nd2, new TGetippteKantenZahl(x, text));
    erfolgreich = true;
}

// Takes ownership of p in either case: it is deleted when the edge does not exist and otherwise
// passed on. The caller must not use p afterwards.
void TStochastikGraph::kantenWahrscheinlichkeitSetzen(const TBase* nd1, const TBase* nd2, TReal* p)
{
    if (findEdge(nd1, nd2) == nullptr) {
        delete p;
        return;
    }
    updateQuality(nd1, nd2, p);
}

bool TStochastikGraph::baumMitKanten()
{
    // A lone node has no edge to label, so it gets its own message before the tree test.
    if (count() == 1) {
        fehlerMeldung(103);
        return false;
    }
    if (!isTree()) {
        fehlerMeldung(102);
        return false;
    }
    return true;
}

// Spreads the probability evenly over the branches leaving each node. In an undirected tree the
// neighbours of an inner node include its parent, so one with three neighbours has two children
// and gives each 1/2; Start has no parent and divides by all its neighbours. In a directed graph
// the list is divided as it stands, four edges giving 0.25 each.
void TStochastikGraph::alleKantenWahrscheinlichkeitenEintragen()
{
    if (ungerichtet) {
        if (!baumMitKanten())
            return;
    } else if (empty()) {
        fehlerMeldung(2);
        return;
    }
    for (int i = 0; i < count(); ++i) {
        TGraphNode* gn = knotenAn(i);
        const int m = gn->connected->count();
        // A leaf knows only its parent; going on would divide by m - 1 = 0.
        if (ungerichtet && m <= 1)
            continue;
        const TKnotenDaten& a = daten(gn->node);
        const double p = !ungerichtet ? 1.0 / m : (a.name == "Start" ? 1.0 / m : 1.0 / (m - 1));
        for (int j = 0; j < m; ++j) {
            TConnectedNode* e = eintragAn(*gn->connected, j);
            // The tree builders place children to the right of their parent, so a greater x marks
            // a child. Without this test a node would overwrite the number on the edge from its
            // parent.
            if (!ungerichtet || daten(e->node).x > a.x)
                updateQuality(gn->node, e->node, new TReal(p));
        }
    }
    ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = true;
}

void TStochastikGraph::kantenWahrscheinlichkeitenAufNull()
{
    for (int i = 0; i < count(); ++i) {
        TGraphNode* gn = knotenAn(i);
        for (int j = 0; j < gn->connected->count(); ++j) {
            TConnectedNode* e = eintragAn(*gn->connected, j);
            // Each list entry is treated as sole owner of its quality, so two entries must not
            // share one object, or it would be deleted twice.
            delete e->quality;
            e->quality = new TReal(0);
        }
    }
}

// ---------------------------------------------------------------------------
// Nodes

void TStochastikGraph::neuerKnotenName(const TKnotenDaten& k, bool& geaendertName)
{
    geaendertName = false;
    TEuklidGraphNode* nd = knotenNahe(k);
    if (nd == nullptr)
        return;
    const std::string alt = nd->knotenDaten.name;
    // The name marks the root: alleKantenWahrscheinlichkeitenEintragen and bayesLoesen recognise
    // it by this text, so it can neither be changed nor, further down, given to another node.
    if (alt == "Start") {
        fehlerMeldung(100);
        return;
    }
    std::string text = alt;
    if (!dienste().eingabe("Knoten " + alt + " umbenennen", "", text))
        return;
    // Confirming the old name counts as success, although nothing is entered.
    if (text == alt) {
        geaendertName = true;
        return;
    }
    if (text == "Start") {
        fehlerMeldung(101);
        return;
    }
    if (text.empty()) {
        fehlerMeldung(23);
        return;
    }
    neuenKnotenNamenEintragen(nd, text);
    geaendertName = true;
}

void TStochastikGraph::loescheBaumKnoten(const TKnotenDaten& k, bool& erfolgreich)
{
    erfolgreich = false;
    TEuklidGraphNode* nd = knotenNahe(k);
    if (nd == nullptr)
        return;
    if (nd->knotenDaten.name == "Start") {
        fehlerMeldung(100);
        return;
    }
    // The copy outlives the deletion, after which nd must no longer be used; the search below
    // still needs the value for comparison.
    const std::unique_ptr<TEuklidGraphNode> wert(nd->copy());
    deleteNode(wert.get());
    // In a directed graph, edges leading to the node stand in the lists of other nodes, so each
    // remaining list is searched.
    if (!ungerichtet)
        for (int i = 0; i < count(); ++i) {
            TListe& l = *knotenAn(i)->connected;
            for (int j = 0; j < l.count(); ++j)
                if (gleicherWert(eintragAn(l, j)->node, wert.get())) {
                    l.deleteN(static_cast<TListe::Word>(j));
                    // Deleting shifts the list, so the search stops after the first match and
                    // removes at most one entry per list.
                    break;
                }
        }
    erfolgreich = true;
}

// Ignores case, so "k+" finds K+. With duplicate names the node with the lowest index wins. The
// pointer refers to the graph's own node, not a copy, and is null if no name matches.
TEuklidGraphNode* TStochastikGraph::findeKnoten(const std::string& name)
{
    const std::string gesucht = grossSchreibung(name);
    for (int i = 0; i < count(); ++i)
        if (grossSchreibung(daten(knotenAn(i)->node).name) == gesucht)
            return static_cast<TEuklidGraphNode*>(knotenAn(i)->node);
    return nullptr;
}
