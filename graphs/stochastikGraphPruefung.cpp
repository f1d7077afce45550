// The checks of trees and transition graphs, the path probabilities and the
// zoom of TStochastikGraph.

#include "graphs/stochastikGraphUnit.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The edge's probability as its label shows it.
long double wahrscheinlichkeit(const TEuklidGraph& g, const TConnectedNode& e)
{
    return g.gezeigterKantenWert(e.quality);
}

// The exact value of an edge's probability (kantenZahlExakt); none for a
// value that is no number.
std::optional<mpq_class> exakt(const TConnectedNode& e)
{
    return kantenZahlExakt(e.quality);
}

// Equal within the bound 1/nenner, on the exact values: 0,4 + 0,599 is
// within 0,001 of 1, though its doubles' sum is not. A value that is no
// number is equal to nothing.
bool gleich(const std::optional<mpq_class>& a, const mpq_class& b, unsigned long nenner)
{
    // Multiplying the distance by nenner instead of dividing 1 by it keeps the comparison in exact
    // fractions, and the bound itself still counts as equal: 0,999 against 1 with nenner 1000
    // gives 0,001 * 1000 = 1 and passes. The test of a comes first because an empty optional must
    // not be dereferenced.
    return a && abs(mpq_class(*a - b)) * nenner <= 1;
}

} // namespace

// Position of the first node in list order named exactly "Start", or -1 if there is none; callers
// must test for -1 before they use it with knotenAn.
int TStochastikGraph::wurzelIndex() const
{
    for (int i = 0; i < count(); ++i)
        if (daten(knotenAn(i)->node).name == "Start")
            return i;
    return -1;
}

// The entries of nd that lead on to its children, in list order; the pointers refer to the entries
// in nd's own list. A directed graph needs no filtering. In an undirected one the parent is in the
// list too and is recognised by its place: the tree is read from left to right, so the first entry
// with a smaller x is left out. With wurzelGanz the root keeps all its entries, since it has no
// parent.
std::vector<TConnectedNode*> TStochastikGraph::kinder(TGraphNode& nd, bool wurzelGanz)
{
    std::vector<TConnectedNode*> ergebnis;
    for (int i = 0; i < nd.connected->count(); ++i)
        ergebnis.push_back(eintragAn(*nd.connected, i));
    const TKnotenDaten& k = daten(nd.node);
    if (!ungerichtet || (wurzelGanz && grossSchreibung(k.name) == "START"))
        return ergebnis;
    const auto eltern =
        std::find_if(ergebnis.begin(), ergebnis.end(), [&k](TConnectedNode* e) { return daten(e->node).x < k.x; });
    // At most one entry is dropped. If a second neighbour also lies to the left, it stays among
    // the children and its probability enters the sum, which is why pruefeSumme's message mentions
    // the arrangement of the nodes.
    if (eltern != ergebnis.end())
        ergebnis.erase(eltern);
    return ergebnis;
}

bool TStochastikGraph::pruefeSumme()
{
    for (int i = 0; i < count(); ++i) {
        TGraphNode* gn = knotenAn(i);
        const std::vector<TConnectedNode*> ks = kinder(*gn, true);
        // A leaf has no outgoing edges, so there is no sum to check.
        if (ks.empty())
            continue;
        // The sum becomes empty at the first value that is no number and stays empty for the rest
        // of the node; gleich then rejects it, so such a node is reported like a wrong sum.
        std::optional<mpq_class> summe = mpq_class(0);
        for (const TConnectedNode* e : ks) {
            const std::optional<mpq_class> w = exakt(*e);
            if (!w || !summe) {
                summe.reset();
                continue;
            }
            *summe += *w;
        }
        // Three edges of 0,333 add up to 0,999 and pass, three of 0,33 add up to 0,99 and fail.
        if (!gleich(summe, 1, 1000)) {
            meldung(ungerichtet ? "Fehler, da die Summe aller vom angezeigten Knoten ausgehenden "
                                  "Zweigwahrscheinlichkeiten nicht 1 ist - evtl. sind die Knoten nicht "
                                  "baummäßig angeordnet"
                                : "Fehler, da die Summe aller vom angezeigten Knoten ausgehenden "
                                  "Zweigwahrscheinlichkeiten nicht 1 ist");
            // The check ends at the first node that fails, so one message belongs to one marked
            // node.
            markiereKnoten(daten(gn->node), clRed);
            return false;
        }
    }
    return true;
}

// Looks for a node that is reached with probability 0 and still has further edges. The edge
// reaching it is the one to a neighbour with a smaller x, as in kinder.
bool TStochastikGraph::pruefeVorgaenger()
{
    for (int i = 0; i < count(); ++i) {
        TGraphNode* gn = knotenAn(i);
        const TKnotenDaten& k = daten(gn->node);
        // The root has no edge reaching it, and a node with a single entry has nothing beyond its
        // parent, so neither can break the rule.
        if (grossSchreibung(k.name) == "START" || gn->connected->count() <= 1)
            continue;
        for (int j = 0; j < gn->connected->count(); ++j) {
            const TConnectedNode* e = eintragAn(*gn->connected, j);
            // The narrow bound makes this a test for zero: a small probability such as 0,001 still
            // allows further paths. A value that is no number does not count as 0 here.
            if (daten(e->node).x < k.x && gleich(exakt(*e), 0, 1000000000000)) {
                meldung("Fehler, da vom angezeigten Knoten keine weiteren Pfade ausgehen können");
                markiereKnoten(k, clRed);
                return false;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Urn check

bool TStochastikGraph::urnenFehler(const std::string& text, const TKnotenDaten& a, const TKnotenDaten& b, long double q)
{
    // Keeps the place of the fault in k1, k2 and qualitaet until pruefe marks it after the whole
    // recursion has unwound. Passing the same node twice asks for the node to be marked, two
    // different nodes for the edge between them. The result is false in every case, so a check can
    // report and fail in one return statement.
    meldung(text);
    k1 = a;
    k2 = b;
    qualitaet = q;
    return false;
}

// Checks the edges leaving v and then, by recursion, the subtrees behind them. k is the number of
// draws already made on reaching v, gezogenRot and gezogenGruen say how many of them were red and
// green; the blue ones follow from the difference. The first fault found ends the whole recursion
// with false, after urnenFehler has recorded it.
bool TStochastikGraph::urnenKnotenPruefen(TGraphNode& v, int k, int r, int g, int b, int z, bool zweiFarben,
                                          int gezogenRot, int gezogenGruen)
{
    const TKnotenDaten& vd = daten(v.node);
    const int farben = zweiFarben ? 2 : 3;
    const int n = r + g + b;
    // Expectations of the next draw, exact fractions: the rest of 1 minus
    // the others is 0 where it is 0.
    mpq_class erwartet[3] = {0, 0, 0};
    // GMP expects fractions in canonical form for arithmetic and comparison, and the constructor
    // from numerator and denominator does not reduce them. The callers below pass a denominator
    // greater than 0.
    const auto bruch = [](int z, int nenner) {
        mpq_class q{mpz_class(z), mpz_class(nenner)};
        q.canonicalize();
        return q;
    };
    // With replacement the chances are the same at each draw. Without it both counts shrink: for 5
    // red, 3 green and 2 blue balls after one red draw, red is 4/9, green 3/9 and blue the rest,
    // 2/9.
    if (zurueckLegen && n > 0) {
        erwartet[0] = bruch(r, n);
        erwartet[1] = bruch(g, n);
    } else if (n - k > 0) {
        erwartet[0] = bruch(r - gezogenRot, n - k);
        erwartet[1] = bruch(g - gezogenGruen, n - k);
    } else {
        // No ball is left to draw. The negative value is a marker which the test for unmoeglich
        // below picks up.
        erwartet[0] = -1;
    }
    if (zweiFarben)
        erwartet[1] = 1 - erwartet[0];
    else
        erwartet[2] = 1 - erwartet[0] - erwartet[1];

    const std::string farbNamen[3] = {grossSchreibung(nameRot), grossSchreibung(nameGruen), grossSchreibung(nameBlau)};
    // The parent is taken out here, so the number of entries can be compared directly with the
    // number of colours.
    const std::vector<TConnectedNode*> ks = kinder(v, false);
    if (static_cast<int>(ks.size()) > farben)
        return urnenFehler(zweiFarben ? "Von keinem Knoten dürfen mehr als 2 Kanten weiterführen"
                                      : "Von keinem Knoten dürfen mehr als 3 Kanten weiterführen",
                           vd, vd, 0);
    // The child found for each colour, indexed like erwartet and farbNamen: 0 red, 1 green, 2
    // blue.
    TConnectedNode* kindZu[3] = {nullptr, nullptr, nullptr};
    for (TConnectedNode* e : ks) {
        const TKnotenDaten& kd = daten(e->node);
        const std::string name = grossSchreibung(kd.name);
        int farbe = -1;
        for (int f = 0; f < farben; ++f)
            if (name == farbNamen[f])
                farbe = f;
        if (farbe < 0)
            return urnenFehler("Falscher Knotenname", kd, kd, 0);
        if (kindZu[farbe] != nullptr)
            return urnenFehler("Die Bezeichnung \"" + farbNamen[farbe] + " tritt doppelt auf", kd, kd, 0);
        kindZu[farbe] = e;
    }
    // A negative expectation also arises when the path to v has drawn more balls of a colour than
    // there are. With 2 red, 2 green and no blue ball, a blue first draw leaves 1 - 2/3 - 2/3 =
    // -1/3 for blue. Nothing may follow such a node, so having no children is correct, and this
    // must be settled before the test for completeness.
    const bool unmoeglich = std::any_of(erwartet, erwartet + farben, [](const mpq_class& e) { return sgn(e) < 0; });
    if (unmoeglich) {
        if (ks.empty())
            return true;
        return urnenFehler(ks.size() == 1 ? "Unzulässige Kante nach diesem Knoten"
                                          : "Unzulässige Kanten nach diesem Knoten",
                           vd, vd, 0);
    }
    // A colour that can still be drawn must have its edge. One with expectation 0 may be left out,
    // but if it is drawn, the next loop requires its probability to be 0 within the bound.
    for (int f = 0; f < farben; ++f)
        if (sgn(erwartet[f]) > 0 && kindZu[f] == nullptr)
            return urnenFehler("Der Baum ist unvollständig", vd, vd, 0);
    for (int f = 0; f < farben; ++f)
        if (kindZu[f] != nullptr && !gleich(exakt(*kindZu[f]), erwartet[f], 1000))
            return urnenFehler("Fehler bei der Kantenwahrscheinlichkeit", vd, daten(kindZu[f]->node),
                               wahrscheinlichkeit(*this, *kindZu[f]));
    // The children of v are the results of draw k + 1, so after the last draw there is nothing
    // further to check. For z = 3 the calls with k = 1 and k = 2 cover the second and third draw.
    if (k + 1 >= z)
        return true;
    for (int f = 0; f < farben; ++f) {
        if (kindZu[f] == nullptr)
            continue;
        // The entry carries a node value without a list of neighbours; the recursion needs the
        // graph's own node for that value. The comparisons with f add 1 to the count of the colour
        // just drawn.
        TGraphNode* kind = knotenZu(kindZu[f]->node);
        if (kind != nullptr && !urnenKnotenPruefen(*kind, k + 1, r, g, b, z, zweiFarben, gezogenRot + (f == 0),
                                                   gezogenGruen + (f == 1)))
            return false;
    }
    return true;
}

// Compares the drawn tree with the one expected for z draws from r red, g green and b blue balls.
// The number of levels is settled first, then the root's edges, then the levels below through
// urnenKnotenPruefen.
void TStochastikGraph::pruefe(int r, int g, int b, int z, bool zweiFarben)
{
    // Without this, blue balls would still count in the total n and falsify each expected
    // fraction.
    if (zweiFarben)
        b = 0;
    if (!baumMitKanten())
        return;
    // Called without output for its side effect: pfade sets anzEbenen, which the next two tests
    // read.
    pfadwahrscheinlichkeiten(false, false);
    // The root is a level of its own, so 2 draws need 3 levels. anzEbenen comes from the longest
    // path; a branch that ends too early passes here and is found as an incomplete tree later.
    if (anzEbenen > z + 1) {
        meldung("Die Anzahl der Ebenen darf nicht größer als die Anzahl der Ziehungen sein");
        return;
    }
    if (anzEbenen < z + 1) {
        meldung("Die Anzahl der Ebenen darf nicht kleiner als die Anzahl der Ziehungen sein");
        return;
    }
    const int wurzelPos = wurzelIndex();
    if (wurzelPos < 0)
        return;
    TGraphNode* wurzel = knotenAn(wurzelPos);
    const int n = r + g + b;
    const TKnotenDaten& w = daten(wurzel->node);
    const int farben = zweiFarben ? 2 : 3;
    const std::string farbNamen[3] = {grossSchreibung(nameRot), grossSchreibung(nameGruen), grossSchreibung(nameBlau)};

    // True when the whole tree is correct, not just the root, since the lambda ends by descending
    // into the children. Each way to false goes through urnenFehler, so k1, k2 and qualitaet are
    // set when the marking below uses them.
    auto wurzelPruefen = [&]() -> bool {
        const std::vector<TConnectedNode*> ks = kinder(*wurzel, true);
        if (static_cast<int>(ks.size()) != farben)
            return urnenFehler(zweiFarben ? "Vom Knoten \"Start\" müssen 2 Kanten ausgehen"
                                          : "Vom Knoten \"Start\" müssen 3 Kanten ausgehen",
                               w, w, 0);
        for (std::size_t i = 0; i < ks.size(); ++i)
            for (std::size_t j = i + 1; j < ks.size(); ++j)
                if (daten(ks[i]->node).name == daten(ks[j]->node).name)
                    return urnenFehler("Die von \"Start\" ausgehenden Ausfälle müssen verschiedene Bezeichnungen "
                                       "haben",
                                       w, w, 0);
        // There are as many children as colours and a child fills one place at most. If no place
        // stays empty, each child has therefore been matched with a colour.
        TConnectedNode* kindZu[3] = {nullptr, nullptr, nullptr};
        for (TConnectedNode* e : ks)
            for (int f = 0; f < farben; ++f)
                if (grossSchreibung(daten(e->node).name) == farbNamen[f] && kindZu[f] == nullptr) {
                    kindZu[f] = e;
                    break;
                }
        for (int f = 0; f < farben; ++f)
            if (kindZu[f] == nullptr)
                return urnenFehler("Überprüfen Sie die von \"Start\" ausgehenden Knotennamen mit denen in der "
                                   "Tabelle",
                                   w, w, 0);
        static const char* const kugeln[3] = {"rote Kugel", "grüne Kugel", "blaue Kugel"};
        const int anzahl[3] = {r, g, b};
        for (int f = 0; f < farben; ++f) {
            // Stays 0 for an empty urn, which avoids a fraction with denominator 0.
            mpq_class soll = 0;
            if (n > 0) {
                soll = mpq_class(mpz_class(anzahl[f]), mpz_class(n));
                soll.canonicalize();
            }
            if (!gleich(exakt(*kindZu[f]), soll, 1000))
                return urnenFehler(std::string("Die von \"Start\" ausgehende Wahrscheinlichkeit für \"") + kugeln[f] +
                                       "\" ist falsch",
                                   w, daten(kindZu[f]->node), wahrscheinlichkeit(*this, *kindZu[f]));
        }
        if (z <= 1)
            return true;
        // One draw is done on reaching these children, hence k = 1; the last two arguments become
        // 1 for the colour of that draw and 0 otherwise.
        for (int f = 0; f < farben; ++f) {
            TGraphNode* kind = knotenZu(kindZu[f]->node);
            if (kind != nullptr && !urnenKnotenPruefen(*kind, 1, r, g, b, z, zweiFarben, f == 0, f == 1))
                return false;
        }
        return true;
    };

    if (wurzelPruefen()) {
        meldung("Der Baum ist korrekt");
        return;
    }
    // For a single draw the message is shown without any marking.
    if (z < 2)
        return;
    // Equal x tells that urnenFehler was given one node twice.
    if (k1.x == k2.x)
        markiereKnoten(k1, clRed);
    else
        markiereKante(k1, k2, qualitaet, clRed);
}

// ---------------------------------------------------------------------------
// Bayes check

bool TStochastikGraph::bayesPruefen()
{
    const std::string fehlt = "Die Bäume müssen zunächst erstellt werden";
    if (!bayesErstellt) {
        meldung(fehlt);
        return false;
    }
    // Must come before the formulas: they read one edge of each pair and take the other as 1 minus
    // it, for example p(K-) as 1 - p(K+), which needs sums of 1. pruefeSumme shows its own
    // message.
    if (!pruefeSumme())
        return false;
    // Each probability from the edge list of the first named node; a
    // renamed or deleted node gives the message, not a fault.
    // On the exact values, so that a value 0,0001 off the quotient is
    // within the bound however the doubles round.
    bool vorhanden = true;
    // Yields the probability as a double and as an exact value. A missing node or edge clears
    // vorhanden, so one test after all six calls is enough.
    auto p = [&](const char* von, const char* nach) {
        TEuklidGraphNode* a = findeKnoten(von);
        TEuklidGraphNode* b = findeKnoten(nach);
        double w = 0;
        std::optional<mpq_class> q;
        if (a == nullptr || b == nullptr || !kantenWahrscheinlichkeit(a, b, w))
            vorhanden = false;
        else
            q = kantenZahlExakt(getQuality(a, b));
        return std::make_pair(w, q);
    };
    const auto a = p("Start", "K+");
    const auto s = p("K+", "T+|K+");
    const auto c = p("K-", "T-|K-");
    const auto q = p("Start-Dual", "T+");
    const auto kPlus = p("T+", "K+|T+");
    const auto kMinus = p("T-", "K-|T-");
    if (!vorhanden) {
        meldung(fehlt);
        return false;
    }
    // A value that is no number, or a quotient by 0, meets no value.
    std::optional<mpq_class> d, plusSoll, minusSoll;
    if (a.second && s.second && c.second) {
        const mpq_class& av = *a.second;
        // The total probability of T+. With p(K+) = 0,01, p(T+|K+) = 0,9 and p(T-|K-) = 0,95 it is
        // 0,99 * 0,05 + 0,01 * 0,9 = 0,0585; then plusSoll is 0,009 / 0,0585, about 0,1538, and
        // minusSoll 0,9405 / 0,9415, about 0,9989.
        d = (1 - av) * (1 - *c.second) + av * *s.second;
        // GMP does not allow division by 0. The target value stays empty instead, and the loop
        // over the steps treats that as a failed step. The same holds for 1 - d below.
        if (sgn(*d) != 0)
            plusSoll = mpq_class(av * *s.second / *d);
        if (*d != 1)
            minusSoll = mpq_class((1 - av) * *c.second / (1 - *d));
    }
    // The members wert and soll are references to the local values above, so the table must not
    // outlive them.
    struct TSchritt {
        const std::pair<double, std::optional<mpq_class>>& wert;
        const std::optional<mpq_class>& soll;
        const char* formel;
        const char* von;
        const char* nach;
    };
    const TSchritt schritte[] = {
        {q, d, "p(K+)*p(T+|K+)+p(K-)*p(T+|K-)", "Start-Dual", "T+"},
        {kPlus, plusSoll, "p(K+)*p(T+|K+)/p(T+)", "T+", "K+|T+"},
        {kMinus, minusSoll, "p(K-)*p(T-|K-)/p(T-)", "T-", "K-|T-"},
    };
    // The bound of 0,0001 fits values entered with 4 decimals: 0,1538 is accepted for 0,153846...,
    // 0,153 is not. The first step that fails ends the check.
    for (const TSchritt& schritt : schritte)
        if (!schritt.soll || !gleich(schritt.wert.second, *schritt.soll, 10000)) {
            meldung(std::string("Die Kantenwahrscheinlichkeit wurde nicht wie folgt (auf 4 Nachkommastellen) "
                                "berechnet: ") +
                    schritt.formel);
            // Both lookups succeed here, because p has already found the same names and the graph
            // has not changed since.
            markiereKante(findeKnoten(schritt.von)->knotenDaten, findeKnoten(schritt.nach)->knotenDaten,
                          schritt.wert.second ? gerundet(*schritt.wert.second) : schritt.wert.first, clRed);
            return false;
        }
    meldung("Die Bäume sind korrekt");
    return true;
}

// ---------------------------------------------------------------------------
// Path probabilities

std::vector<TStochastikGraph::TPfad> TStochastikGraph::pfade()
{
    // One entry for each leaf, with its factors as text and their product; as a by-product
    // anzEbenen becomes the number of nodes on the longest path. Without a root the result is
    // empty and anzEbenen is 0. If the graph is no tree, anzEbenen keeps its former value.
    std::vector<TPfad> ergebnis;
    if (!isTree()) {
        fehlerMeldung(102);
        return ergebnis;
    }
    anzEbenen = 0;
    const int wurzel = wurzelIndex();
    if (wurzel < 0)
        return ergebnis;
    // In a tree the path to a leaf is unique: the parents from the root
    // outward, each with the probability in the list of the node nearer
    // the root.
    std::map<int, std::pair<int, const TBase*>> eltern;
    std::vector<int> offen{wurzel};
    // Translates a graph node into its list position, by which gesehen and eltern are addressed.
    std::map<const TGraphNode*, int> index;
    for (int i = 0; i < count(); ++i)
        index[knotenAn(i)] = i;
    std::vector<bool> gesehen(static_cast<std::size_t>(count()), false);
    gesehen[static_cast<std::size_t>(wurzel)] = true;
    while (!offen.empty()) {
        const int i = offen.back();
        offen.pop_back();
        TGraphNode* gn = knotenAn(i);
        for (int j = 0; j < gn->connected->count(); ++j) {
            const TConnectedNode* e = eintragAn(*gn->connected, j);
            const int kind = index[knotenZu(e->node)];
            // In an undirected tree each child lists its parent as well; skipping visited nodes
            // keeps the search from turning back.
            if (gesehen[static_cast<std::size_t>(kind)])
                continue;
            gesehen[static_cast<std::size_t>(kind)] = true;
            eltern[kind] = {i, e->quality};
            offen.push_back(kind);
        }
    }
    for (int i = 0; i < count(); ++i) {
        // A leaf has its parent as its single neighbour. The root is excluded, since it too may
        // have just one.
        if (i == wurzel || knotenAn(i)->connected->count() != 1)
            continue;
        std::vector<const TBase*> faktoren;
        int knoten = 1;
        // Runs from the leaf to the root and inserts at the front, so the factors end up in
        // reading order from the root. knoten starts at 1 for the leaf: a path over three nodes
        // gives knoten = 3 and two factors.
        for (int v = i; v != wurzel; v = eltern[v].first, ++knoten)
            faktoren.insert(faktoren.begin(), eltern[v].second);
        anzEbenen = std::max(anzEbenen, knoten);
        TPfad pfad{daten(knotenAn(i)->node), "", 1, mpq_class(1)};
        for (std::size_t f = 0; f < faktoren.size(); ++f) {
            long double w = 0;
            qualitaetsWert(faktoren[f], w);
            const std::optional<mpq_class> q = kantenZahlExakt(faktoren[f]);
            // A factor shown as its exact value rounded once.
            pfad.faktoren += (f > 0 ? "*" : "") + termZahlText(q ? gerundet(*q) : static_cast<double>(w));
            pfad.produkt *= static_cast<double>(w);
            // Once one factor has no exact value, the exact product is gone for the rest of the
            // path and the product of the doubles remains as the result.
            if (q && pfad.exakt)
                *pfad.exakt *= *q;
            else
                pfad.exakt.reset();
        }
        // Replaces the running product, so that the rounding errors of the single multiplications
        // do not add up.
        if (pfad.exakt)
            pfad.produkt = doubleGerundet(*pfad.exakt);
        ergebnis.push_back(pfad);
    }
    return ergebnis;
}

namespace {

// q with 8 decimals, rounded once (halves up, as the number texts do);
// 0 and 1 themselves as whole numbers.
std::string achtStellen(const mpq_class& q)
{
    if (q.get_den() == 1)
        return q.get_num().get_str();
    const mpq_class betrag = abs(q);
    mpz_class hundertMillionen;
    mpz_ui_pow_ui(hundertMillionen.get_mpz_t(), 10, 8);
    // Adding one half and rounding down gives halves up; working on the absolute value makes this
    // hold for negative numbers too. 2/3 becomes 66666666,67 + 0,5 and is cut to 66666667, shown
    // as 0,66666667.
    const mpq_class skaliert = betrag * hundertMillionen + mpq_class(1, 2);
    mpz_class n;
    mpz_fdiv_q(n.get_mpz_t(), skaliert.get_num_mpz_t(), skaliert.get_den_mpz_t());
    const mpz_class ganz = n / hundertMillionen;
    std::string rest = mpz_class(n % hundertMillionen).get_str();
    // Restores the leading zeros that the integer has lost: 0,05 leaves the remainder 5000000,
    // which must read 05000000.
    rest.insert(0, 8 - rest.size(), '0');
    return (sgn(q) < 0 ? "-" : "") + ganz.get_str() + "," + rest;
}

} // namespace

std::string TStochastikGraph::pfadText(const TPfad& pfad, bool mitRechnung)
{
    const std::string produkt = pfad.exakt ? achtStellen(*pfad.exakt) : floatToStrGerundet(8, pfad.produkt);
    return mitRechnung ? pfad.faktoren + " = " + produkt : produkt;
}

void TStochastikGraph::pfadwahrscheinlichkeiten(bool ausgeben, bool mitRechnung)
{
    // Computed even without output, because pruefe relies on the anzEbenen set on the way.
    const std::vector<TPfad> alle = pfade();
    if (!ausgeben)
        return;
    TCanvas& c = image->canvas;
    // The texts start to the right of the leaf by the width of the longest colour name, so that
    // they clear the leaf's label; 50 is used when no name is set.
    int breite = 0;
    for (const std::string* name : {&nameRot, &nameGruen, &nameBlau})
        if (!name->empty())
            breite = std::max(breite, c.textWidth(*name));
    if (nameRot.empty() && nameGruen.empty() && nameBlau.empty())
        breite = 50;
    for (const TPfad& pfad : alle) {
        const std::string text = pfadText(pfad, mitRechnung);
        c.brush = {clWhite, TBrushStyle::bsSolid};
        c.pen.color = clBlack;
        c.textOut(pfad.blatt.x + breite, pfad.blatt.y + radiusKnoten - c.textHeight(text), text);
    }
}

// ---------------------------------------------------------------------------
// Zoom

void TStochastikGraph::zoomen(double faktor, bool vergroessern, bool& fehler)
{
    fehler = false;
    const int cy = image->height() / 2 + 10;
    // The places of all nodes in list order; the moves are worked out on
    // them first and applied only when every step succeeds, so a failure
    // leaves the graph as it was.
    std::vector<TKnotenDaten> orte;
    for (int i = 0; i < count(); ++i)
        orte.push_back(daten(knotenAn(i)->node));
    const std::vector<TKnotenDaten> alt = orte;
    for (std::size_t i = 0; i < orte.size(); ++i) {
        // The root stays in place as the fixed point of the picture, provided it is the first
        // node.
        if (i == 0 && orte[i].name == "Start")
            continue;
        const int x = orte[i].x;
        const int y = orte[i].y;
        int xNeu = 0;
        int yNeu = 0;
        if (vergroessern) {
            // Distances from x = 20 and from the height cy grow by the share faktor. With faktor
            // 0,1 and cy = 200, the point (120, 100) moves to (130, 90).
            xNeu = x + rundeGerade((x - 20) * static_cast<long double>(faktor));
            yNeu = y - rundeGerade(faktor * static_cast<long double>(cy - y));
            if (xNeu > image->width() - 10 || yNeu < 10 || yNeu > image->height() - 10)
                fehler = true;
        } else {
            xNeu = x - rundeGerade((x - 20) * static_cast<long double>(faktor));
            yNeu = y + rundeGerade(faktor * static_cast<long double>(cy - y));
            // Shrinking fails when two nodes would come within 10 pixels of each other in both
            // directions. Nodes before i are compared at their new places, those after it at their
            // old ones.
            for (std::size_t j = 0; j < orte.size() && !fehler; ++j)
                if (j != i && std::abs(orte[j].x - xNeu) <= 10 && std::abs(orte[j].y - yNeu) <= 10)
                    fehler = true;
        }
        if (fehler)
            return;
        orte[i].x = xNeu;
        orte[i].y = yNeu;
    }
    // Node values and adjacency entries move together; order and edge
    // values stay.
    auto neuerOrt = [&](TEuklidGraphNode& nd) {
        // The entries still hold the old coordinates, so the node is looked up in alt; the same
        // index in orte gives its new place.
        for (std::size_t j = 0; j < alt.size(); ++j)
            if (koordinatenIdentisch(alt[j], nd.knotenDaten)) {
                nd.knotenDaten.x = orte[j].x;
                nd.knotenDaten.y = orte[j].y;
                return;
            }
    };
    for (int i = 0; i < count(); ++i) {
        TGraphNode* gn = knotenAn(i);
        for (int j = 0; j < gn->connected->count(); ++j)
            neuerOrt(*static_cast<TEuklidGraphNode*>(eintragAn(*gn->connected, j)->node));
    }
    // orte was filled in list order, so the position alone assigns the places here.
    for (int i = 0; i < count(); ++i) {
        auto* nd = static_cast<TEuklidGraphNode*>(knotenAn(i)->node);
        nd->knotenDaten.x = orte[static_cast<std::size_t>(i)].x;
        nd->knotenDaten.y = orte[static_cast<std::size_t>(i)].y;
    }
}

// Does not undo vergroessern with the same faktor: at 0,1, x = 120 grows to 130 and shrinks back
// to 119, as the share is taken from the larger distance.
void TStochastikGraph::verkleinern(double faktor, bool& fehler)
{
    zoomen(faktor, false, fehler);
}

void TStochastikGraph::vergroessern(double faktor, bool& fehler)
{
    zoomen(faktor, true, fehler);
}
