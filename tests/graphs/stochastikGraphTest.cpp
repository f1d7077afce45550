// The probability graph: template, urn and Bayes trees, the probability
// dialogs, renaming and deleting under the rules of trees, the checks with
// their messages and red marks, path probabilities and the zoom.

#include "zeichenGraphHilfe.h"

#include "core/eingabeZahl.h"
#include "platform/numbertext.h"

#include <cmath>
#include <tuple>

namespace test_stochastikGraphTest {

namespace {

// Half of 722 is 361, plus 10 gives 371, the root's y in the expected texts below. The expected
// coordinates are written out as numbers, so another height would shift the trees and break them.
constexpr int hoehe = 722;  // the root stands at (20, height div 2 + 10)
const TKnotenDaten wurzel{20, hoehe / 2 + 10, "Start"};

// Fixture whose graph g starts with nothing but the root "Start" on a 900 x 722 picture. g is
// built as a member before SetUp runs and refers to the fixture's picture, which SetUp then
// resizes. Tests that need a second graph build one on the same bild and geo and must insert the
// root themselves if they want a tree.
class StochastikGraphTest : public ZeichenGraphTest {
protected:
    void SetUp() override
    {
        // The base class sets up first; the size has to be fixed before a tree is made, as the
        // expected coordinates belong to this height.
        ZeichenGraphTest::SetUp();
        bild.setSize(900, hoehe);
        knoten(g, wurzel.x, wurzel.y, wurzel.name);
    }

    // The nodes in list order as "name(x/y)" and the value of the edge from
    // the parent (the left neighbour), e.g. "A(180/231)0,4".
    std::vector<std::string> baumText() { return baumText(g); }
    // Takes the graph as a parameter so that tests can also print trees other than g. The output
    // depends on the order of the node list, so a comparison checks insertion order along with
    // positions and values.
    static std::vector<std::string> baumText(TStochastikGraph& s)
    {
        std::vector<std::string> zeilen;
        for (int i = 0; i < s.count(); ++i) {
            auto* gn = static_cast<TGraphNode*>(s.getElemN(i));
            const TKnotenDaten& k = TEuklidGraph::daten(gn->node);
            std::string zeile = k.name + "(" + std::to_string(k.x) + "/" + std::to_string(k.y) + ")";
            for (int j = 0; j < gn->connected->count(); ++j) {
                auto* e = static_cast<TConnectedNode*>(gn->connected->getElemN(j));
                // Trees grow to the right, so the parent is the neighbour with the smaller x. The
                // root has none and gets no number. The value is read from the child's end of the
                // edge, not the parent's.
                if (TEuklidGraph::daten(e->node).x < k.x) {
                    long double q = 0;
                    qualitaetsWert(e->quality, q);
                    zeile += allgemeinerZahlText(q);
                }
            }
            zeilen.push_back(zeile);
        }
        return zeilen;
    }

    TKnotenDaten bei(int x, int y) { return {x, y, ""}; }

    TStochastikGraph g{bild, geo};
};

TEST_F(StochastikGraphTest, TemplateTrees)
{
    // With 0.4 given for A, B receives the rest, 0.6. Columns are 160 pixels apart; the first
    // level lies 140 above and below the root (231 and 511), the second 60 above and below its
    // parent (171 and 291 under the upper A).
    g.baumErstellen(2, 2, true, false, 0.4, 0, 0);
    EXPECT_EQ(baumText(), (std::vector<std::string>{"Start(20/371)", "A(180/231)0,4", "A(340/171)0,4",
                                                    "B(340/291)0,6", "B(180/511)0,6", "A(340/451)0,4",
                                                    "B(340/571)0,6"}));
    // Both ends of every edge carry the value.
    EXPECT_EQ(wert(g, {180, 231, ""}, wurzel), 0.4);

    // One template call with its expected beginning and size. The sizes follow from the branching:
    // 3 then 2 gives 1 + 3 + 6 = 10, 4 then 3 then 2 gives 1 + 4 + 12 + 24 = 41, 2 on four levels
    // gives 1 + 2 + 4 + 8 + 16 = 31.
    struct Vorlage {
        int zweige, stufen;
        bool verringern;
        std::vector<std::string> erste;  // the first nodes in list order
        int anzahl;
    };
    // A given probability of 0 means an even split, such as 1/3 on three branches and 1/2 on the
    // two below them. The template with six branches has two children per node on its second level
    // although verringern is false, hence 1 + 6 + 12 = 19. Thirds are stored rounded to five
    // decimals here, while the urn trees store 0,333.
    const std::vector<Vorlage> vorlagen = {
        {3, 2, true, {"Start(20/371)", "A(180/131)0,33333", "B(340/71)0,5", "C(340/191)0,5", "B(180/371)0,33333",
                      "A(340/311)0,5", "C(340/431)0,5"}, 10},
        {4, 3, true, {"Start(20/371)", "A(180/91)0,25", "B(340/45)0,33333", "C(500/33)0,5", "D(500/57)0,5"}, 41},
        {6, 2, false, {"Start(20/371)", "A(180/71)0,16667", "C(340/47)0,5", "D(340/95)0,5", "B(180/171)0,16667"}, 19},
        {2, 4, false, {"Start(20/371)", "A(160/231)0", "A(300/171)0", "A(440/141)0", "A(580/129)0"}, 31},
    };
    for (const Vorlage& v : vorlagen) {
        TStochastikGraph t{bild, geo};
        knoten(t, wurzel.x, wurzel.y, wurzel.name);
        // The third argument switches the probabilities on. It is false just for the template with
        // four levels, which is why its expected edges show 0.
        t.baumErstellen(v.zweige, v.stufen, v.stufen != 4, v.verringern, 0, 0, 0);
        const std::vector<std::string> alle = baumText(t);
        // Has to be an ASSERT: the next line advances an iterator by erste.size(), which would run
        // past the end of a shorter list.
        ASSERT_GE(alle.size(), v.erste.size());
        EXPECT_EQ(std::vector<std::string>(alle.begin(), alle.begin() + static_cast<long>(v.erste.size())), v.erste)
            << v.zweige << "x" << v.stufen;
        EXPECT_EQ(t.count(), v.anzahl);
        EXPECT_TRUE(t.isTree());
    }
}

TEST_F(StochastikGraphTest, FourThreeTwoNamesFollowThePath)
{
    // With verringern set, a name already used on the path is not offered again further down, so
    // the branches shrink from 4 to 3 to 2. The middle child of a node keeps its parent's y, which
    // puts D's child B at 651 as well; B's two children lie 12 above and below it.
    g.baumErstellen(4, 3, true, true, 0, 0, 0);
    // Level 1: D at +280; below D: A, B, C; below D, B: A and C.
    TEuklidGraphNode d({180, 371 + 280, ""});
    // Checked with ASSERT because the next line dereferences the result of the same search.
    ASSERT_NE(g.findNode(&d), nullptr);
    EXPECT_EQ(TEuklidGraph::daten(g.findNode(&d)).name, "D");
    TEuklidGraphNode db({340, 651, ""});
    EXPECT_EQ(TEuklidGraph::daten(g.findNode(&db)).name, "B");
    TEuklidGraphNode dba({500, 639, ""});
    TEuklidGraphNode dbc({500, 663, ""});
    EXPECT_EQ(TEuklidGraph::daten(g.findNode(&dba)).name, "A");
    EXPECT_EQ(TEuklidGraph::daten(g.findNode(&dbc)).name, "C");
}

TEST_F(StochastikGraphTest, UrnTrees)
{
    // The colour names go in before the tree is built, since the nodes take their names from them.
    g.nameRot = "ROT";
    g.nameGruen = "GRÜN";
    // Two red, one green and no blue ball, three draws without replacement. The first red has 2/3,
    // stored as 0,667; then one ball of either colour is left, so 0,5 each; after two reds only
    // green remains, with 1. Impossible draws get no node, yet the others keep their places: the
    // green at y 201 stands 30 below its parent, with the red place above it left empty.
    g.urnenBaumErstellen(2, 1, 0, 3, true);
    EXPECT_EQ(baumText(), (std::vector<std::string>{"Start(20/371)", "ROT(180/231)0,667", "ROT(340/171)0,5",
                                                    "GRÜN(500/201)1", "GRÜN(340/291)0,5", "ROT(500/261)1",
                                                    "GRÜN(180/511)0,333", "ROT(340/451)1", "ROT(500/421)1"}));
    EXPECT_TRUE(g.geaendert);

    TStochastikGraph ohne{bild, geo};
    knoten(ohne, wurzel.x, wurzel.y, wurzel.name);
    ohne.nameRot = "ROT";
    ohne.nameGruen = "GRÜN";
    // Without probabilities the impossible draws are not left out: two colours on three levels
    // give 1 + 2 + 4 + 8 = 15 nodes and 14 edges, and the values stay 0.
    ohne.urnenBaumErstellen(2, 1, 0, 3, false);
    EXPECT_EQ(ohne.count(), 15);
    EXPECT_EQ(ohne.edgeCount(), 14);
    // Starts at 1 to skip the root, and looks at the first edge in the list of the other nodes. q
    // begins at -1 so that a value which was not read cannot pass for 0.
    for (int i = 1; i < ohne.count(); ++i) {
        auto* e = static_cast<TConnectedNode*>(static_cast<TGraphNode*>(ohne.getElemN(i))->connected->getElemFirst());
        long double q = -1;
        qualitaetsWert(e->quality, q);
        EXPECT_EQ(q, 0);
    }
}

TEST_F(StochastikGraphTest, BayesTreesAreSolvedAndChecked)
{
    // Builds two trees of seven nodes, one from "Start" and one from "Start-Dual". The flag
    // bayesErstellt is set by the caller, here and in the other test that expects bayesPruefen to
    // succeed.
    g.bayesBaeume();
    g.bayesErstellt = true;
    EXPECT_EQ(g.count(), 14);
    // Searching for "k+" finds the node "K+", so findeKnoten ignores case.
    ASSERT_NE(g.findeKnoten("k+"), nullptr);
    EXPECT_EQ(g.findeKnoten("k+")->knotenDaten.name, "K+");
    EXPECT_EQ(g.findeKnoten("Start-Dual")->knotenDaten, (TKnotenDaten{450, 371, "Start-Dual"}));
    g.bayesWahrscheinlichkeitEintragen("Start", "K+", 0.08);
    g.bayesWahrscheinlichkeitEintragen("K+", "T+|K+", 0.95);
    g.bayesWahrscheinlichkeitEintragen("K-", "T-|K-", 0.99);
    double plus = 0, minus = 0;
    // Here p(T+) = 0.08*0.95 + 0.92*0.01 = 0.076 + 0.0092 = 0.0852. The two results come back
    // unrounded, p(K+|T+) = 0.076/0.0852 and p(K-|T-) = 0.92*0.99/0.9148.
    ASSERT_TRUE(g.bayesLoesen(0.08, 0.95, 0.99, plus, minus));
    EXPECT_NEAR(plus, 0.076 / 0.0852, 1e-12);
    EXPECT_NEAR(minus, 0.9108 / 0.9148, 1e-12);
    auto p = [&](const char* a, const char* b) {
        return wert(g, g.findeKnoten(a)->knotenDaten, g.findeKnoten(b)->knotenDaten);
    };
    // The nine edges that were not entered by hand above, so their values come from bayesLoesen.
    // On the edges the quotients are rounded to four decimals: 0.076/0.0852 = 0.89202 is stored as
    // 0.892 and its complement as 0.108.
    const std::vector<std::tuple<const char*, const char*, double>> kanten = {
        {"Start", "K-", 0.92},       {"K+", "T-|K+", 0.05},   {"K-", "T+|K-", 0.01},
        {"Start-Dual", "T+", 0.0852}, {"Start-Dual", "T-", 0.9148}, {"T+", "K+|T+", 0.892},
        {"T+", "K-|T+", 0.108},       {"T-", "K-|T-", 0.9956},  {"T-", "K+|T-", 0.0044}};
    for (const auto& [a, b, soll] : kanten)
        EXPECT_NEAR(p(a, b), soll, 1e-12) << a << "->" << b;
    EXPECT_TRUE(g.bayesPruefen());
    EXPECT_EQ(dienste.meldungen.back(), "Die Bäume sind korrekt");

    // The wrong pair still adds up to 1, so the sum at T+ gives no hint; the fault shows only
    // against the quotient 0.892.
    g.bayesWahrscheinlichkeitEintragen("T+", "K+|T+", 0.9);
    g.bayesWahrscheinlichkeitEintragen("T+", "K-|T+", 0.1);
    EXPECT_FALSE(g.bayesPruefen());
    EXPECT_EQ(dienste.meldungen.back(), "Die Kantenwahrscheinlichkeit wurde nicht wie folgt (auf 4 "
                                        "Nachkommastellen) berechnet: p(K+)*p(T+|K+)/p(T+)");
    const TKnotenDaten tp = g.findeKnoten("T+")->knotenDaten;
    const TKnotenDaten kp = g.findeKnoten("K+|T+")->knotenDaten;
    // The faulty edge must be drawn in red. Red pixels are counted in the rectangle spanned by its
    // two ends, with min and max since either end may lie higher.
    EXPECT_GT(zaehle(std::min(tp.x, kp.x), std::min(tp.y, kp.y), std::max(tp.x, kp.x), std::max(tp.y, kp.y), clRed),
              20);

    // A renamed node: the message, no fault.
    g.neuenKnotenNamenEintragen(g.findeKnoten("K+"), "X");
    EXPECT_FALSE(g.bayesPruefen());
    EXPECT_EQ(dienste.meldungen.back(), "Die Bäume müssen zunächst erstellt werden");
    EXPECT_FALSE(g.bayesLoesen(0.5, 0.5, 0.5, plus, minus));
    EXPECT_EQ(dienste.meldungen.back(), "Die Bäume müssen zunächst erstellt werden");
}

TEST_F(StochastikGraphTest, BayesRefusesUndefinedQuotients)
{
    g.bayesBaeume();
    const std::unique_ptr<TStochastikGraph> vorher(g.copy());
    // First case: p(T+) = 0*0.5 + 1*(1 - 1) = 0. Second case: p(T+) = 1*1 + 0*0.7 = 1, so p(T-) =
    // 0. Either way one of the two quotients would divide by zero.
    for (const auto& [w, plus, minus] : std::vector<std::tuple<double, double, double>>{{0, 0.5, 1}, {1, 1, 0.3}}) {
        // The 7 is a marker that no probability can equal; if it is still there, the refused call
        // left the result alone.
        double a = 7, b = 7;
        EXPECT_FALSE(g.bayesLoesen(w, plus, minus, a, b));
        EXPECT_EQ(dienste.meldungen.back(),
                  "Die Bayes-Bäume können nicht gelöst werden, da p(T+) = 0 oder p(T+) = 1 ist");
        EXPECT_EQ(a, 7);
    }
    // A refusal must not leave half a solution behind: the graph still equals the copy made before
    // the calls.
    EXPECT_EQ(g.compare(vorher.get()), 0);
    EXPECT_TRUE(std::isfinite(wert(g, g.findeKnoten("Start-Dual")->knotenDaten, g.findeKnoten("T+")->knotenDaten)));
    // Without trees the check says so.
    TStochastikGraph leer{bild, geo};
    EXPECT_FALSE(leer.bayesPruefen());
    EXPECT_EQ(dienste.meldungen.back(), "Die Bäume müssen zunächst erstellt werden");
}

TEST_F(StochastikGraphTest, ProbabilityDialogsAndProposals)
{
    g.baumErstellen(2, 2, false, false, 0, 0, 0);
    const TKnotenDaten a{180, 231, "A"};
    // The middle of Start-A.
    const TKnotenDaten mitte{100, 301, ""};
    // The answers are used up one per dialog, and nullopt stands for cancelling. "2" is out of
    // range and "x" is no number, and both give the same message; cancelling returns false in
    // silence, hence two messages for three failures.
    dienste.eingabeAntworten = {"2", "x", "0,3", std::nullopt};
    bool ok = false;
    for (bool soll : {false, false, true, false}) {
        g.aendereKantenWahrscheinlichkeit(mitte, ok);
        EXPECT_EQ(ok, soll);
    }
    EXPECT_EQ(dienste.eingaben[0].titel, "Wahrscheinlichkeit der Kante zwischen Start und A eingeben");
    // The dialog proposes the edge's present value: 0 at first, and 0,3 in the fourth dialog
    // because the third answer was accepted.
    EXPECT_EQ(dienste.eingaben[0].vorgabe, "0");
    EXPECT_EQ(dienste.eingaben[3].vorgabe, "0,3");
    EXPECT_EQ(dienste.meldungen, (std::vector<std::string>(2, "Es muss eine Zahl von 0 bis 1 eingegeben werden")));
    EXPECT_EQ(wert(g, wurzel, a), 0.3);
    EXPECT_EQ(wert(g, a, wurzel), 0.3);

    // Spreads 1 evenly over the branches leaving a node, overwriting the 0,3 just typed: two
    // children give 0,5 each.
    g.alleKantenWahrscheinlichkeitenEintragen();
    EXPECT_EQ(wert(g, wurzel, a), 0.5);
    EXPECT_EQ(wert(g, a, {340, 171, ""}), 0.5);
    g.kantenWahrscheinlichkeitenAufNull();
    EXPECT_EQ(wert(g, a, {340, 171, ""}), 0);
    EXPECT_EQ(wert(g, {340, 171, ""}, a), 0);

    // A root with a single child keeps that edge's value.
    TStochastikGraph eins{bild, geo};
    knoten(eins, wurzel.x, wurzel.y, wurzel.name);
    knoten(eins, 180, 371, "A");
    kante(eins, wurzel, {180, 371, ""}, 0.7);
    eins.alleKantenWahrscheinlichkeitenEintragen();
    EXPECT_EQ(wert(eins, wurzel, {180, 371, ""}), 0.7);

    // A transition graph: 1/m on every outgoing edge, the other caption.
    TStochastikGraph t{bild, geo};
    t.ungerichtet = false;
    t.alleKantenWahrscheinlichkeitenEintragen();
    EXPECT_EQ(dienste.meldungen.back(), "Der Graph ist leer");
    const TKnotenDaten x{100, 100, "A"}, y{300, 100, "B"}, z{200, 300, "C"};
    for (const TKnotenDaten& k : {x, y, z})
        knoten(t, k.x, k.y, k.name);
    // A has three outgoing edges, to B, to C and to itself, so the loop counts and m = 3. B has
    // one, which gives 1, and C has none.
    kante(t, x, y, 0);
    kante(t, x, z, 0);
    kante(t, x, x, 0);
    kante(t, y, x, 0);
    t.alleKantenWahrscheinlichkeitenEintragen();
    EXPECT_NEAR(wert(t, x, z), 1.0 / 3, 1e-15);
    EXPECT_EQ(wert(t, y, x), 1);
    // A transition number may be above 1 but not negative: -1 is refused with a message of its
    // own, 2,5 is accepted.
    dienste.eingabeAntworten = {"-1", "2,5"};
    TStochastikGraph* tz = &t;
    // A loop is picked by a point 80 pixels above its node, as it has no middle between two ends.
    tz->aendereKantenWahrscheinlichkeit({x.x, x.y - 80, ""}, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(dienste.meldungen.back(), "Es muss eine nicht negative Zahl eingegeben werden");
    tz->aendereKantenWahrscheinlichkeit({x.x, x.y - 80, ""}, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dienste.eingaben.back().titel, "Übergangszahl zwischen A und A eingeben");
    EXPECT_EQ(wert(t, x, x), 2.5);
}

// The dialog reads the typed number with all its digits and decides its
// range on that value; it gives the typed text back next time, and a copy
// (an undo) keeps it.
TEST_F(StochastikGraphTest, TypedProbabilitiesKeepTheirDigits)
{
    g.baumErstellen(2, 1, true, false, 0.5, 0, 0);
    const TKnotenDaten a{180, 231, "A"};
    const TKnotenDaten mitte{100, 301, ""};
    const std::string lang = "0,2469136099999999999999999";
    // The first text is 1 + 10^(-22), which a double would round to 1 and let through. 1E-400 is
    // not 0 but too small for a double, and 20001 decimals are too many digits; these two have
    // messages of their own. "-0" counts as 0 and is allowed.
    const struct {
        std::string text;
        bool gelesen;
        std::string meldung;
    } faelle[] = {
        {"1,0000000000000000000001", false, "Es muss eine Zahl von 0 bis 1 eingegeben werden"},
        {"1E-400", false, zahlBereichMeldung},
        {"0," + std::string(20001, '3'), false, zahlStellenMeldung},
        {"-0", true, ""},
        {lang, true, ""},
    };
    for (const auto& f : faelle) {
        dienste.meldungen.clear();
        dienste.eingabeAntworten = {f.text};
        // ok starts as the opposite of the expected result, so a call that forgot to set it would
        // be noticed.
        bool ok = !f.gelesen;
        g.aendereKantenWahrscheinlichkeit(mitte, ok);
        EXPECT_EQ(ok, f.gelesen) << f.text.substr(0, 30);
        EXPECT_EQ(dienste.meldungen.empty() ? "" : dienste.meldungen.back(), f.meldung) << f.text.substr(0, 30);
    }
    EXPECT_EQ(wert(g, wurzel, a), 0.2469136099999999999999999);
    // Cancelling is the way to look at the proposal without changing the edge: the last dialog
    // recorded holds the typed text.
    dienste.eingabeAntworten = {std::nullopt};
    bool ok = true;
    g.aendereKantenWahrscheinlichkeit(mitte, ok);
    EXPECT_EQ(dienste.eingaben.back().vorgabe, lang);
    const std::unique_ptr<TStochastikGraph> kopie(g.copy());
    dienste.eingabeAntworten = {std::nullopt};
    kopie->aendereKantenWahrscheinlichkeit(mitte, ok);
    EXPECT_EQ(dienste.eingaben.back().vorgabe, lang);
    // Both ends hold the typed number.
    TEuklidGraphNode na(a), nw(wurzel);
    // GMP does not reduce a fraction built from a string, and comparing needs reduced ones. This
    // numerator ends in 9, so it shares no factor 2 or 5 with the power of ten and is already in
    // lowest terms.
    EXPECT_EQ(kantenZahlExakt(g.getQuality(&na, &nw)), mpq_class("2469136099999999999999999/10000000000000000000000000"));

    // A transition number beyond what a double holds.
    TStochastikGraph t{bild, geo};
    t.ungerichtet = false;
    const TKnotenDaten x{100, 100, "A"};
    knoten(t, x.x, x.y, x.name);
    kante(t, x, x, 0);
    // The largest double is about 1.8*10^308. Transition numbers have no upper limit of 1, so it
    // is the number range that refuses this one.
    dienste.eingabeAntworten = {"1E400"};
    t.aendereKantenWahrscheinlichkeit({x.x, x.y - 80, ""}, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(dienste.meldungen.back(), zahlBereichMeldung);
}

// The sums, the urn's and the Bayes trees' probabilities are judged on
// the exact values of the numbers as they are shown: 0,4 + 0,599 lies
// within 0,001 of 1, though the sum of the two doubles does not (Python
// fractions against the doubles).
TEST_F(StochastikGraphTest, ChecksDecideOnTheExactValues)
{
    // The tolerance of 0,001 includes its limit: 0,4 + 0,599 = 0,999 and 0,3 + 0,701 = 1,001 pass,
    // while 0,9989 and 1,0011 are off by 0,0011 and fail.
    const struct {
        std::vector<double> zweige;
        bool summeEins;
    } faelle[] = {
        {{0.4, 0.599}, true}, {{0.3, 0.701}, true}, {{0.1, 0.2, 0.7}, true},
        {{0.4, 0.5989}, false}, {{0.4, 0.6011}, false},
    };
    for (const auto& f : faelle) {
        TStochastikGraph t{bild, geo};
        knoten(t, wurzel.x, wurzel.y, wurzel.name);
        for (std::size_t i = 0; i < f.zweige.size(); ++i) {
            const TKnotenDaten kind{180, 100 + 150 * static_cast<int>(i), std::string(1, static_cast<char>('A' + i))};
            knoten(t, kind.x, kind.y, kind.name);
            kante(t, wurzel, kind, f.zweige[i]);
        }
        EXPECT_EQ(t.pruefeSumme(), f.summeEins) << f.zweige[1];
    }

    // An urn of one red and one green ball, one draw: 0,501 is within 0,001
    // of 1/2.
    for (const auto& [rot, gruen, korrekt] :
         std::vector<std::tuple<double, double, bool>>{{0.501, 0.499, true}, {0.5011, 0.4989, false}}) {
        TStochastikGraph t{bild, geo};
        knoten(t, wurzel.x, wurzel.y, wurzel.name);
        const TKnotenDaten r{180, 231, "ROT"}, gr{180, 511, "GRÜN"};
        knoten(t, r.x, r.y, r.name);
        knoten(t, gr.x, gr.y, gr.name);
        kante(t, wurzel, r, rot);
        kante(t, wurzel, gr, gruen);
        dienste.meldungen.clear();
        t.nameRot = "ROT";
        t.nameGruen = "GRÜN";
        t.pruefe(1, 1, 0, 1, true);
        EXPECT_EQ(dienste.meldungen.back(), korrekt ? "Der Baum ist korrekt"
                                                    : "Die von \"Start\" ausgehende Wahrscheinlichkeit für "
                                                      "\"rote Kugel\" ist falsch")
            << rot;
    }

    // Bayes with p(K+) = 0,1, p(T+|K+) = p(T-|K-) = 0,9: p(T+) = 0,18, and
    // 0,1801 lies within 0,0001 of it; p(K+|T+) = 0,5, p(K-|T-) = 81/82.
    g.bayesBaeume();
    g.bayesErstellt = true;
    // The twelve edges are entered by hand, so the check and not the solver is tested. 81/82 =
    // 0,98780... is entered as 0,9878, and T- gets 0,8199 so that the sum at Start-Dual stays 1.
    const std::vector<std::tuple<const char*, const char*, double>> kanten = {
        {"Start", "K+", 0.1},          {"Start", "K-", 0.9},          {"K+", "T+|K+", 0.9},
        {"K+", "T-|K+", 0.1},          {"K-", "T-|K-", 0.9},          {"K-", "T+|K-", 0.1},
        {"Start-Dual", "T+", 0.1801},  {"Start-Dual", "T-", 0.8199},  {"T+", "K+|T+", 0.5},
        {"T+", "K-|T+", 0.5},          {"T-", "K-|T-", 0.9878},       {"T-", "K+|T-", 0.0122}};
    for (const auto& [von, nach, p] : kanten)
        g.bayesWahrscheinlichkeitEintragen(von, nach, p);
    EXPECT_TRUE(g.bayesPruefen());
    EXPECT_EQ(dienste.meldungen.back(), "Die Bäume sind korrekt");
    // 0,1802 is 0,0002 away from 0,18. T- is changed along with it to keep the sum at 1, so the
    // message has to come from the formula for p(T+).
    g.bayesWahrscheinlichkeitEintragen("Start-Dual", "T+", 0.1802);
    g.bayesWahrscheinlichkeitEintragen("Start-Dual", "T-", 0.8198);
    EXPECT_FALSE(g.bayesPruefen());
    EXPECT_EQ(dienste.meldungen.back(), "Die Kantenwahrscheinlichkeit wurde nicht wie folgt (auf 4 "
                                        "Nachkommastellen) berechnet: p(K+)*p(T+|K+)+p(K-)*p(T+|K-)");
}

TEST_F(StochastikGraphTest, RenamingAndDeletingUnderTreeRules)
{
    g.baumErstellen(2, 1, true, false, 0.5, 0, 0);
    const TKnotenDaten a{180, 231, "A"};
    bool geaendert = false;
    // Keeping the name "A" counts as a successful renaming. "Start" is reserved, but the
    // comparison respects case, so "start" is allowed. An empty name is refused with a message,
    // cancelling without one.
    dienste.eingabeAntworten = {"A", "Start", "", "start", std::nullopt};
    const std::vector<bool> soll = {true, false, false, true, false};
    for (bool s : soll) {
        g.neuerKnotenName(a, geaendert);
        EXPECT_EQ(geaendert, s);
    }
    EXPECT_EQ(dienste.eingaben[0].titel, "Knoten A umbenennen");
    EXPECT_EQ(dienste.meldungen, (std::vector<std::string>{"\"Start\" ist ein reserviertes Wort für Bäume",
                                                           "Unzulässiger Knotenname"}));
    const TEuklidGraphNode gesucht(a);
    EXPECT_EQ(static_cast<TEuklidGraphNode*>(g.findNode(&gesucht))->knotenDaten.name, "start");

    bool ok = true;
    // The five answers are used up by now. Renaming and deleting the root each add one message to
    // the two from above, which makes four.
    g.neuerKnotenName(wurzel, geaendert);
    g.loescheBaumKnoten(wurzel, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(dienste.meldungen.back(), "Der Startknoten kann nicht umbenannt oder gelöscht werden");
    EXPECT_EQ(dienste.meldungen.size(), 4u);
    // The click is two pixels off in both directions and still hits the node at (180, 231). Of the
    // three nodes the root and B remain.
    g.loescheBaumKnoten({182, 229, ""}, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(g.count(), 2);

    // In a transition graph the edges into the node go too.
    TStochastikGraph t{bild, geo};
    t.ungerichtet = false;
    const TKnotenDaten x{100, 100, "A"}, y{300, 100, "B"};
    knoten(t, x.x, x.y, "A");
    knoten(t, y.x, y.y, "B");
    kante(t, x, y, 1);
    kante(t, y, x, 1);
    // Both A to B and B to A must be gone; an edge left in A's list would lead to a node that no
    // longer exists.
    t.loescheBaumKnoten(y, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(t.edgeCount(), 0);
}

// ---------------------------------------------------------------------------
// Checks

TEST_F(StochastikGraphTest, SumAndPredecessorChecks)
{
    g.baumErstellen(2, 2, true, false, 0.4, 0, 0);
    EXPECT_TRUE(g.pruefeSumme());
    EXPECT_TRUE(g.pruefeVorgaenger());
    EXPECT_TRUE(dienste.meldungen.empty());

    const TKnotenDaten a{180, 231, "A"};
    // The graph is drawn first, so that the failing check marks its node in red on an existing
    // picture.
    g.graphAusgeben();
    // Start now has 0,5 + 0,6 = 1,1 going out, and the mark sits on Start, the node whose branches
    // are wrong.
    g.bayesWahrscheinlichkeitEintragen("Start", "A", 0.5);  // Start -> first A
    EXPECT_FALSE(g.pruefeSumme());
    EXPECT_EQ(dienste.meldungen.back(),
              "Fehler, da die Summe aller vom angezeigten Knoten ausgehenden Zweigwahrscheinlichkeiten nicht 1 ist "
              "- evtl. sind die Knoten nicht baummäßig angeordnet");
    EXPECT_EQ(bild.canvas.pixel(wurzel.x, wurzel.y), farbeAlsRgb(clRed));

    // 0 and 1 make the sum right again, but A is now reached with probability 0 and still has
    // children with 0,4 and 0,6. Only the predecessor check looks for that.
    g.bayesWahrscheinlichkeitEintragen("Start", "A", 0);
    g.bayesWahrscheinlichkeitEintragen("Start", "B", 1);
    EXPECT_FALSE(g.pruefeVorgaenger());
    EXPECT_EQ(dienste.meldungen.back(), "Fehler, da vom angezeigten Knoten keine weiteren Pfade ausgehen können");
    EXPECT_EQ(bild.canvas.pixel(a.x, a.y), farbeAlsRgb(clRed));

    TStochastikGraph t{bild, geo};
    t.ungerichtet = false;
    knoten(t, 100, 100, "A");
    // The loop is the sole outgoing edge, so the sum is 0,5. In a transition graph the message
    // lacks the remark about the arrangement as a tree.
    kante(t, {100, 100, ""}, {100, 100, ""}, 0.5);
    EXPECT_FALSE(t.pruefeSumme());
    EXPECT_EQ(dienste.meldungen.back(),
              "Fehler, da die Summe aller vom angezeigten Knoten ausgehenden Zweigwahrscheinlichkeiten nicht 1 ist");
}

// Adds short forms for urns without blue balls: urne builds the correct tree in g, pruefen checks
// g or another graph. Red, green and the number of draws are passed in that order.
class UrnenPruefung : public StochastikGraphTest {
protected:
    void urne(int r, int gr, int z)
    {
        g.nameRot = "ROT";
        g.nameGruen = "GRÜN";
        g.urnenBaumErstellen(r, gr, 0, z, true);
    }
    void pruefen(int r, int gr, int z) { pruefen(g, r, gr, z); }
    void pruefen(TStochastikGraph& s, int r, int gr, int z)
    {
        // Old messages go first, so meldung() afterwards gives one from this check or the empty
        // string, not a leftover.
        dienste.meldungen.clear();
        s.nameRot = "ROT";
        s.nameGruen = "GRÜN";
        s.pruefe(r, gr, 0, z, true);
    }
    std::string meldung() const { return dienste.meldungen.empty() ? "" : dienste.meldungen.back(); }
};

TEST_F(UrnenPruefung, ACorrectTreeAndAWrongReplacement)
{
    urne(2, 1, 3);
    pruefen(2, 1, 3);
    EXPECT_EQ(meldung(), "Der Baum ist korrekt");
    // Checked as with replacement: the first red child's red edge.
    g.zurueckLegen = true;
    g.graphAusgeben();
    pruefen(2, 1, 3);
    EXPECT_EQ(meldung(), "Fehler bei der Kantenwahrscheinlichkeit");
    EXPECT_EQ(g.k1, (TKnotenDaten{180, 231, "ROT"}));
    EXPECT_EQ(g.k2, (TKnotenDaten{340, 171, "ROT"}));
    EXPECT_EQ(g.qualitaet, 0.5);
    EXPECT_GT(zaehle(190, 180, 330, 225, clRed), 20);
    // Too few draws for the levels; one draw is checked at the root only.
    pruefen(2, 1, 2);
    EXPECT_EQ(meldung(), "Die Anzahl der Ebenen darf nicht größer als die Anzahl der Ziehungen sein");
    pruefen(2, 1, 4);
    EXPECT_EQ(meldung(), "Die Anzahl der Ebenen darf nicht kleiner als die Anzahl der Ziehungen sein");
}

TEST_F(UrnenPruefung, MessagesOfHandMadeTrees)
{
    struct Kante {
        TKnotenDaten von, nach;
        double p;
    };
    const TKnotenDaten rot{180, 231, "ROT"}, gruen{180, 511, "GRÜN"};
    struct Fall {
        const char* name;
        std::vector<Kante> kanten;
        int z;
        std::string meldung;
        TKnotenDaten fehlerOrt;
    };
    // The trees belong to an urn of two red and one green ball; 0.667 and 0.333 pass for 2/3 and
    // 1/3 because they are within 0.001. "green first" shows that neither the order of the
    // children nor the case of the names matters. In "three children" the extra edge has the value
    // 0, so the sums stay right and only the number of children is at fault.
    const std::vector<Fall> faelle = {
        {"red, red only", {{wurzel, rot, 0.667}, {wurzel, gruen, 0.333}, {rot, {340, 171, "ROT"}, 0.5},
                           {gruen, {340, 451, "ROT"}, 1}}, 2, "Der Baum ist unvollständig", rot},
        {"green first", {{wurzel, {180, 231, "grün"}, 0.333}, {wurzel, {180, 511, "Rot"}, 0.667}}, 1,
         "Der Baum ist korrekt", {}},
        {"one edge", {{wurzel, rot, 1}}, 1, "Vom Knoten \"Start\" müssen 2 Kanten ausgehen", wurzel},
        {"same names", {{wurzel, rot, 0.5}, {wurzel, {180, 511, "ROT"}, 0.5}}, 1,
         "Die von \"Start\" ausgehenden Ausfälle müssen verschiedene Bezeichnungen haben", wurzel},
        {"other names", {{wurzel, rot, 0.5}, {wurzel, {180, 511, "BLAU"}, 0.5}}, 1,
         "Überprüfen Sie die von \"Start\" ausgehenden Knotennamen mit denen in der Tabelle", wurzel},
        {"red wrong", {{wurzel, rot, 0.5}, {wurzel, gruen, 0.5}}, 1,
         "Die von \"Start\" ausgehende Wahrscheinlichkeit für \"rote Kugel\" ist falsch", wurzel},
        {"wrong name", {{wurzel, rot, 0.667}, {wurzel, gruen, 0.333}, {rot, {340, 171, "X"}, 0.5},
                        {rot, {340, 291, "GRÜN"}, 0.5}, {gruen, {340, 451, "ROT"}, 1}}, 2, "Falscher Knotenname",
         {340, 171, "X"}},
        {"twice", {{wurzel, rot, 0.667}, {wurzel, gruen, 0.333}, {rot, {340, 171, "ROT"}, 0.5},
                   {rot, {340, 291, "rot"}, 0.5}, {gruen, {340, 451, "ROT"}, 1}}, 2,
         "Die Bezeichnung \"ROT tritt doppelt auf", {340, 291, "rot"}},
        {"three children", {{wurzel, rot, 0.667}, {wurzel, gruen, 0.333}, {rot, {340, 171, "ROT"}, 0.5},
                            {rot, {340, 231, "ROT"}, 0}, {rot, {340, 291, "GRÜN"}, 0.5},
                            {gruen, {340, 451, "ROT"}, 1}}, 2,
         "Von keinem Knoten dürfen mehr als 2 Kanten weiterführen", rot},
    };
    for (const Fall& f : faelle) {
        TStochastikGraph t{bild, geo};
        knoten(t, wurzel.x, wurzel.y, wurzel.name);
        // Each row creates the edge's target and then the edge, so a parent has to appear as a
        // target before it is used as a source.
        for (const Kante& k : f.kanten) {
            knoten(t, k.nach.x, k.nach.y, k.nach.name);
            kante(t, k.von, k.nach, k.p);
        }
        pruefen(t, 2, 1, f.z);
        EXPECT_EQ(meldung(), f.meldung) << f.name;
        // A correct tree has no place of error; its fehlerOrt is left empty and not compared.
        if (f.meldung != "Der Baum ist korrekt") {
            EXPECT_EQ(t.k1.x, f.fehlerOrt.x) << f.name;
            EXPECT_EQ(t.k1.y, f.fehlerOrt.y) << f.name;
        }
    }
    dienste.meldungen.clear();
    g.pruefe(2, 1, 0, 1, true);
    EXPECT_EQ(meldung(), "Der Baum darf nicht nur aus dem Startknoten bestehen");

    // Below an impossible draw (green after green) nothing may follow.
    urne(2, 1, 3);
    knoten(g, 340, 571, "GRÜN");
    kante(g, {180, 511, "GRÜN"}, {340, 571, "GRÜN"}, 0);
    knoten(g, 500, 571, "ROT");
    kante(g, {340, 571, "GRÜN"}, {500, 571, "ROT"}, 1);
    pruefen(2, 1, 3);
    EXPECT_EQ(meldung(), "Unzulässige Kante nach diesem Knoten");
    EXPECT_EQ(g.k1, (TKnotenDaten{340, 571, "GRÜN"}));
}

TEST_F(UrnenPruefung, ThreeColoursAndTheCopyKeepsTheUrn)
{
    g.nameRot = "R";
    g.nameGruen = "G";
    g.nameBlau = "B";
    g.urnenBaumErstellen(1, 1, 1, 3, true);
    // Three balls of different colours in three draws. The last argument is false here where blue
    // takes part, and true in the checks of two colours.
    g.pruefe(1, 1, 1, 3, false);
    EXPECT_EQ(meldung(), "Der Baum ist korrekt") << g.k1.name << g.k1.x << "/" << g.k1.y;
    // Set only after the successful check, so that the copy can show that it carries both flags
    // and the colour names over.
    g.zurueckLegen = true;
    g.bayes = true;
    const std::unique_ptr<TStochastikGraph> k(g.copy());
    EXPECT_TRUE(k->zurueckLegen);
    EXPECT_TRUE(k->bayes);
    EXPECT_EQ(k->nameBlau, "B");
    // With replacement a red ball can follow a red one.
    k->pruefe(1, 1, 1, 3, false);
    EXPECT_EQ(meldung(), "Der Baum ist unvollständig");
    EXPECT_EQ(k->k1, (TKnotenDaten{180, 131, "R"}));
}

// ---------------------------------------------------------------------------
// Path probabilities and zoom

TEST_F(StochastikGraphTest, PathProbabilitiesStandAtTheLeaves)
{
    g.baumErstellen(2, 2, true, false, 0.4, 0, 0);
    std::vector<std::string> texte;
    for (const auto& p : g.pfade())
        texte.push_back(p.blatt.name + ": " + TStochastikGraph::pfadText(p, true));
    EXPECT_EQ(texte, (std::vector<std::string>{"A: 0,4*0,4 = 0,16000000", "B: 0,4*0,6 = 0,24000000",
                                               "A: 0,6*0,4 = 0,24000000", "B: 0,6*0,6 = 0,36000000"}));
    // The root counts as a level, so two draws make three levels.
    EXPECT_EQ(g.anzEbenen, 3);
    EXPECT_EQ(TStochastikGraph::pfadText(g.pfade()[0], false), "0,16000000");

    g.graphAusgeben();
    // Counting before and after shows that the dark pixels come from the path text and not from
    // the tree itself.
    EXPECT_EQ(dunkel(390, 150, 520, 178), 0);
    g.pfadwahrscheinlichkeiten(true, true);
    // 50 pixels right of the leaf at (340, 171), ending at y + 6.
    EXPECT_GT(dunkel(390, 150, 520, 178), 0);
    EXPECT_EQ(dunkel(350, 150, 389, 165), 0);

    // An edge between two leaves closes a circle, so the graph is no tree and no paths are
    // returned.
    kante(g, {340, 171, ""}, {340, 291, ""}, 0);
    EXPECT_TRUE(g.pfade().empty());
    EXPECT_EQ(dienste.meldungen.back(), "Es liegt kein Baum vor");
}

// A path product is exact and rounded once to 8 decimals: 0,5*3*10^(-8)
// is the half 0,000000015 itself (up), and with a typed factor of 25
// digits 0,5*0,2469136099999999999999999 = 0,12345680499... (down), where
// the products of the doubles round the other way.
TEST_F(StochastikGraphTest, PathProductsAreRoundedOnce)
{
    const TKnotenDaten a{180, 371, "A"}, b{340, 371, "B"};
    knoten(g, a.x, a.y, a.name);
    knoten(g, b.x, b.y, b.name);
    kante(g, wurzel, a, 0.5);
    kante(g, a, b, 3e-8);
    // Has to stop the test on failure, since the next line takes element 0.
    ASSERT_EQ(g.pfade().size(), 1u);
    EXPECT_EQ(TStochastikGraph::pfadText(g.pfade()[0], true), "0,5*3*10^(-8) = 0,00000002");

    dienste.eingabeAntworten = {"0,2469136099999999999999999"};
    bool ok = false;
    // The middle of the edge from A at x 180 to B at x 340.
    g.aendereKantenWahrscheinlichkeit({260, 371, ""}, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(TStochastikGraph::pfadText(g.pfade()[0], false), "0,12345680");
    // A product of 1 and of 0 stays whole.
    g.bayesWahrscheinlichkeitEintragen("Start", "A", 1);
    g.bayesWahrscheinlichkeitEintragen("A", "B", 1);
    EXPECT_EQ(TStochastikGraph::pfadText(g.pfade()[0], false), "1");
}

// An edge's label shows the typed number rounded once from its exact
// value, as the dialog and the tables have it: 0,1234567890123455 and
// 0,1234567890123445 lie halfway between two numbers of 15 digits, and
// their doubles lie just below the half. The label's pixels are held
// against the expected text written on a blank picture.
TEST_F(StochastikGraphTest, EdgeLabelsShowTypedNumbersRoundedOnce)
{
    const TKnotenDaten a{320, 231, "A"};
    knoten(g, a.x, a.y, a.name);
    kante(g, wurzel, a, 0.5);
    // The label's text begins at the middle of the edge, here (170, 301). Both sums are even, so
    // the integer division loses nothing.
    const int x = (wurzel.x + a.x) / 2;
    const int y = (wurzel.y + a.y) / 2;
    const struct {
        std::string getippt;
        std::string gezeigt;
    } faelle[] = {
        {"0,1234567890123455", "0,123456789012346"},
        {"0,1234567890123445", "0,123456789012345"},
        {"0,25", "0,25"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        dienste.eingabeAntworten = {f.getippt};
        bool ok = false;
        g.aendereKantenWahrscheinlichkeit({x, y, ""}, ok);
        ASSERT_TRUE(ok);
        // The label of the previous case has to be wiped off, or its pixels would be compared too.
        TEuklidGraph::zeichnungLoeschen(bild);
        g.graphAusgeben();

        TImage soll(bild.width(), bild.height());
        TEuklidGraph::zeichnungLoeschen(soll);
        TCanvas& c = soll.canvas;
        // Black text on a white filled background, matching how the label is written, so that the
        // comparison can demand equality pixel by pixel.
        c.pen.color = clBlack;
        c.brush = {clWhite, TBrushStyle::bsSolid};
        c.textOut(x, y, f.gezeigt);
        // Counts differing pixels within the box of the expected text only; anything outside it is
        // not examined.
        int abweichend = 0;
        for (int i = x; i < x + c.textWidth(f.gezeigt); ++i)
            for (int j = y; j < y + c.textHeight(f.gezeigt); ++j)
                abweichend += bild.canvas.pixel(i, j) != soll.canvas.pixel(i, j);
        EXPECT_EQ(abweichend, 0);
    }

    // A transition graph writes its label beside the arc: the picture of
    // the typed number is the picture of its rounding to 15 digits.
    auto bildMit = [this](const std::string& getippt) {
        TStochastikGraph t{bild, geo};
        t.ungerichtet = false;
        const TKnotenDaten p{100, 200, "P"}, q{400, 260, "Q"};
        knoten(t, p.x, p.y, p.name);
        knoten(t, q.x, q.y, q.name);
        mpq_class x;
        std::string fehler;
        EXPECT_TRUE(kantenZahlLesen(getippt, x, fehler));
        t.insertEdge(new TEuklidGraphNode(p), new TEuklidGraphNode(q), new TGetippteKantenZahl(x, getippt));
        TEuklidGraph::zeichnungLoeschen(bild);
        t.graphAusgeben();
        return bild.picture().copy();
    };
    // The right-hand number already has 15 digits, so its label needs no rounding. The half goes
    // up in both lines: ...3455 to ...346 and ...3445 to ...345.
    EXPECT_TRUE(bildMit("0,1234567890123455") == bildMit("0,123456789012346"));
    EXPECT_TRUE(bildMit("0,1234567890123445") == bildMit("0,123456789012345"));
}

TEST_F(StochastikGraphTest, ZoomInFailsAndRestoresZoomOutMovesAFifth)
{
    g.baumErstellen(2, 2, true, false, 0.4, 0, 0);
    // The lowest node 20 pixels above the bottom edge.
    const std::unique_ptr<TStochastikGraph> vorher(g.copy());
    knoten(g, 340, hoehe - 20, "X");
    kante(g, {180, 511, ""}, {340, hoehe - 20, ""}, 0);
    const std::unique_ptr<TStochastikGraph> mitX(g.copy());
    bool fehler = false;
    g.vergroessern(0.2, fehler);
    EXPECT_TRUE(fehler);
    // Zooming in is all or nothing: after the failure the graph equals the copy with X, and the
    // first A stands where it was.
    EXPECT_EQ(g.compare(mitX.get()), 0);
    EXPECT_EQ(baumText()[1], "A(180/231)0,4");

    // A transition graph far from the centre: every node 20 % of the way
    // towards (20, 371), edge values kept. The node next to the centre moves
    // less than 10 pixels and still may.
    TStochastikGraph t{bild, geo};
    t.ungerichtet = false;
    // Worked out for A: 20 + 0.8*500 = 420 and 371 - 0.8*300 = 131. C goes from x = 40 to 36, a
    // move of 4 pixels.
    const TKnotenDaten a{520, 71, "A"}, b{820, 671, "B"}, c{40, 371, "C"};
    for (const TKnotenDaten& k : {a, b, c})
        knoten(t, k.x, k.y, k.name);
    kante(t, a, b, 0.25);
    kante(t, b, a, 1);
    kante(t, a, a, 0.75);
    t.verkleinern(0.2, fehler);
    EXPECT_FALSE(fehler);
    const TKnotenDaten a2{420, 131, "A"}, b2{660, 611, "B"};
    EXPECT_EQ(wert(t, a2, b2), 0.25);
    EXPECT_EQ(wert(t, b2, a2), 1);
    EXPECT_EQ(wert(t, a2, a2), 0.75);
    TEuklidGraphNode c2({36, 371, ""});
    EXPECT_NE(t.findNode(&c2), nullptr);
    // The order of the node list survives the move: A is still the first element.
    EXPECT_EQ(TEuklidGraph::daten(static_cast<TGraphNode*>(t.getElemN(0))->node), a2);

    // Two nodes that would come too close: the zoom out fails, nothing moves.
    TStochastikGraph eng{bild, geo};
    // The nodes are 11 pixels apart; a fifth less leaves 8.8. The new places would be x = 84 and
    // about 93.
    knoten(eng, 100, 371, "A");
    knoten(eng, 111, 371, "B");
    eng.verkleinern(0.2, fehler);
    EXPECT_TRUE(fehler);
    TEuklidGraphNode b0({111, 371, ""});
    EXPECT_NE(eng.findNode(&b0), nullptr);
}

} // namespace

}  // namespace test_stochastikGraphTest
