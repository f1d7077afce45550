/*
 * Gives the simplifier's tests a parsed tree in one call and a way to run single rewriting steps
 * on it without a whole simplification. The struct holds no state: its static functions take the
 * tree under test and forward to members that are otherwise out of reach, which needs friend
 * access in TSimpTermTree. Some of them set up the state a step depends on, such as the loop
 * state, the run depth or a switch, so they have to be called before the step itself.
 */
#pragma once

// Shared by the tests of the simplifier: built trees, and access to the
// simplifier's inner operations and loop state; the structure of a tree as
// text comes from the term tree's tests.

#include "core/simptermclss.h"

#include "termclssTestHilfe.h"

#include <cstdint>
#include <memory>
#include <string>

// The constructor alone leaves root null, so build() has to run before a test can look at nodes. A
// text that fails to parse still yields a tree; callers check noError() on it.
inline std::unique_ptr<TSimpTermTree> gebaut(const std::string& text, const TOption& option = {})
{
    auto baum = std::make_unique<TSimpTermTree>(text, option);
    baum->build();
    return baum;
}

// Reaches the protected operations and the private loop state.
struct TSimpTermTreePruefer {
    // The direction flips once per pass: "x*y" ends after one pass with true, "(x*y)^2" after two
    // with false.
    static bool rueckwaerts(const TSimpTermTree& t) { return t.rueckwaerts; }
    // Is -1 until a run has begun and 0 after a run of a single pass.
    static int schleifenDurchlauf(const TSimpTermTree& t) { return t.schleifenDurchlauf; }
    static void setzeSchleife(TSimpTermTree& t, bool rueckwaerts, int durchlauf)
    {
        t.rueckwaerts = rueckwaerts;
        t.schleifenDurchlauf = durchlauf;
    }
    // Runs f as if inside a running simplification.
    template <class F>
    static void imLauf(TSimpTermTree& t, F f)
    {
        // With the count raised, a simplify of a subtree counts as nested: it keeps a pending
        // error and gives back the loop state instead of starting afresh. A failed ASSERT in a
        // lambda f leaves only f, so the count still comes down.
        ++t.laufTiefe_;
        f();
        --t.laufTiefe_;
    }
    // The pointer is passed by reference, here and in the functions below, so that the operation
    // can put another node into the root or child slot that holds it.
    static void zahlenVerknuepfen(TSimpTermTree& t, TBinTreeNode*& b) { t.zahlenVerknuepfen(b); }
    static long double ganzzahlRunden(const TSimpTermTree& t, long double x)
    {
        return t.ganzzahlRunden(x);
    }
    static void durchBlattErsetzen(TSimpTermTree& t, TBinTreeNode*& b, const std::string& s)
    {
        t.durchBlattErsetzen(b, s);
    }
    static void linkenTeilbaumHochziehen(TSimpTermTree& t, TBinTreeNode*& b)
    {
        t.linkenTeilbaumHochziehen(b);
    }
    static void rechtenTeilbaumHochziehen(TSimpTermTree& t, TBinTreeNode*& b)
    {
        t.rechtenTeilbaumHochziehen(b);
    }
    static void linkenLinkenEnkelHochziehen(TSimpTermTree& t, TBinTreeNode*& b)
    {
        t.linkenLinkenEnkelHochziehen(b);
    }
    static void rechtenRechtenEnkelHochziehen(TSimpTermTree& t, TBinTreeNode*& b)
    {
        t.rechtenRechtenEnkelHochziehen(b);
    }
    static void rechtenLinkenEnkelHochziehen(TSimpTermTree& t, TBinTreeNode*& b)
    {
        t.rechtenLinkenEnkelHochziehen(b);
    }
    static void vertauschen(TSimpTermTree& t, TBinTreeNode*& a, TBinTreeNode*& b)
    {
        t.vertauschen(a, b);
    }
    static bool ohneVariable(const TSimpTermTree& t, const TBinTreeNode* b)
    {
        return t.ohneVariable(b);
    }
    static std::string betragText(const TSimpTermTree& t, const TBinTreeNode* b)
    {
        // The preset text comes back if betragText leaves s alone, which tells that case from an
        // empty result.
        std::string s = "unverändert";
        t.betragText(b, s);
        return s;
    }
    static TBinTreeNode* negativerFaktor(const TSimpTermTree& t, TBinTreeNode* b)
    {
        return t.negativerFaktor(b);
    }
    static bool potenzNichtVerteilbar(const TSimpTermTree& t, const TBinTreeNode* b)
    {
        return t.potenzNichtVerteilbar(b);
    }
    static void potenzVerteilenKnoten(TSimpTermTree& t, TBinTreeNode*& b)
    {
        t.potenzVerteilenKnoten(b);
    }
    static void potenzenZusammenfassenKnoten(TSimpTermTree& t, TBinTreeNode*& b)
    {
        t.potenzenZusammenfassenKnoten(b);
    }
    static bool istFunktion(const TSimpTermTree& t, const TBinTreeNode* b, TKindOfFunction k)
    {
        return t.istFunktion(b, k);
    }
    static bool sameValue(long double a, long double b, long double eps = 0)
    {
        return TSimpTermTree::sameValue(a, b, eps);
    }
    static void summandenUmkehren(TSimpTermTree& t, TBinTreeNode*& b) { t.summandenUmkehren(b); }
    static void tiefeSetzen(TSimpTermTree& t, int tiefe) { t.rekursionsTiefe_ = tiefe; }
    // Runs f while getterm remembers its texts.
    template <class F>
    static void mitGemerktenAnzeigen(TSimpTermTree& t, F f)
    {
        // The guard needs a name: an unnamed temporary would be destroyed before f runs.
        const TSimpTermTree::TAnzeigenMerken merken(t);
        f();
    }
    static std::size_t gemerkteAnzeigen(const TSimpTermTree& t) { return t.anzeigen_.size(); }
    static void teilergebnisseNutzen(TSimpTermTree& t, bool ja) { t.teilergebnisseNutzen = ja; }
    // Selects whether a long sum is collected at once or through the passes; 900 ones must give
    // 900 either way.
    static void summenDirekt(TSimpTermTree& t, bool ja) { t.summenDirekt = ja; }
    static void gleicheGliederSammeln(TSimpTermTree& t, TBinTreeNode*& b)
    {
        t.gleicheGliederSammeln(b);
    }
    // The picture of a compared with b: gleich and identisch.
    static bool bildGleich(const TSimpTermTree& t, const TBinTreeNode* a, const TBinTreeNode* b)
    {
        TSimpTermTree::TAbbild bild;
        bild.aufnehmen(t, a);
        return bild.gleich(t, b);
    }
    static bool bildIdentisch(const TSimpTermTree& t, const TBinTreeNode* a, const TBinTreeNode* b)
    {
        TSimpTermTree::TAbbild bild;
        bild.aufnehmen(t, a);
        return bild.identisch(b);
    }
    // The pictures of a and b show the same form; a form shown the same
    // has the same hash.
    static bool gleicheBilder(const TSimpTermTree& t, const TBinTreeNode* a, const TBinTreeNode* b)
    {
        TSimpTermTree::TAbbild x;
        TSimpTermTree::TAbbild y;
        x.aufnehmen(t, a);
        y.aufnehmen(t, b);
        const bool gleich = x.gleicheForm(y);
        // Equal forms with different hashes count as a failure. Different forms may share a hash,
        // so that case is not checked.
        if (gleich && x.schluessel() != y.schluessel())
            return false;
        return gleich;
    }
};
