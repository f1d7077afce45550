/*
 * Exercises the binary tree and its nodes: building, searching, copying, comparing, mirroring,
 * drawing and writing, and above all who frees what. Trees are put together bottom up from new
 * nodes; a node takes over its value and children, and a tree frees what hangs from its root.
 * Ownership is measured by values that count their living objects and, for nodes from a block
 * store, by the number of blocks still out. For drawing and writing, the values note each call in
 * a log, so the order of the visits can be compared.
 */
#include "core/treeclss.h"

#include "core/knotenvorrat.h"
#include "core/termclss.h"

#include "platform/canvas.h"
#include "platform/services.h"

#include <gmock/gmock.h>
#include "meldungAufStderr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace test_treeclssTest {

namespace {

using ::testing::ElementsAre;

TBinTreeNode* blatt(const char* s)
{
    return new TBinTreeNode(new TString(s));
}

// The arguments stand in reading order, so nested calls look like the term they build. Either
// child may be null. The new node owns both children, so a subtree may be passed to one parent
// only.
TBinTreeNode* knoten(TBinTreeNode* l, const char* s, TBinTreeNode* r)
{
    return new TBinTreeNode(l, new TString(s), r);
}

std::string text(const TBase* b)
{
    // The cast to a reference throws std::bad_cast if the value is no TString, so a wrong class
    // fails the test instead of giving a wrong text. The pointer must not be null.
    return dynamic_cast<const TString&>(*b).getValue();
}

// Counts its living objects, to see what a tree frees.
class TLebend : public TBase {
public:
    explicit TLebend(int k = 0) : key(k) { ++anzahl; }
    ~TLebend() override { --anzahl; }
    const char* className() const override { return "TLebend"; }
    using TBase::compare;
    // Gives 2 for a different key, for another class and for null, as the cast then yields null. 2
    // is also what the trees below return when they differ.
    int compare(const TBase* tb) const override
    {
        const auto* o = dynamic_cast<const TLebend*>(tb);
        return o != nullptr && o->key == key ? 0 : 2;
    }
    // Goes through the counting constructor. The implicit copy constructor would not raise anzahl,
    // but the destructor would still lower it.
    TLebend* copy() const override { return new TLebend(key); }

    // Shared by all tests of the process, so they compare with the count at their start and not
    // with 0.
    static inline int anzahl = 0;
    int key;
};

// ---------------------------------------------------------------------------

TEST(TreeClssTest, BothConstructorsBuildTheSameNode)
{
    // The raw pointers are kept to show that the node stores the very objects it is given, not
    // copies. From the construction of a on, they belong to it.
    auto* l = blatt("l");
    auto* r = blatt("r");
    auto* v = new TString("v");
    const std::unique_ptr<TBinTreeNode> a(new TBinTreeNode(l, v, r));
    EXPECT_EQ(a->leftTree(), l);
    EXPECT_EQ(a->rightTree(), r);
    EXPECT_EQ(a->getElem(), v);
    const std::unique_ptr<TBinTreeNode> b(new TBinTreeNode(new TString("v"), blatt("l"), blatt("r")));
    EXPECT_EQ(a->compare(b.get()), 0);
    EXPECT_TRUE(TBinTreeNode::empty(nullptr));
    EXPECT_FALSE(TBinTreeNode::empty(a.get()));
}

TEST(TreeClssTest, CountDepthAndBalance)
{
    struct Fall {
        const char* name;
        // Owned by nobody until the loop hands it to a tree, which frees it at the end of the
        // round, so each row can be used once.
        TBinTreeNode* wurzel;
        int count;
        int depth;
        bool balanced;
    };
    // A node is balanced if the depths of its two sides differ by at most one: a single child is
    // fine, a chain of three is not. In the last row the root passes with depths 3 and 2, but the
    // node b has depth 2 on the left and nothing on the right, so the check has to go down into
    // the subtrees.
    const std::vector<Fall> faelle = {
        {"empty", nullptr, 0, 0, true},
        {"one node", blatt("a"), 1, 1, true},
        {"root and one child", knoten(blatt("b"), "a", nullptr), 2, 2, true},
        {"left chain of three", knoten(knoten(blatt("c"), "b", nullptr), "a", nullptr), 3, 3, false},
        {"full", knoten(blatt("b"), "a", blatt("c")), 3, 2, true},
        {"subtree unbalanced", knoten(knoten(knoten(blatt("d"), "c", nullptr), "b", nullptr), "a",
                                      knoten(blatt("e"), "f", blatt("g"))),
         7, 4, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TBinTree t;
        t.root = f.wurzel;
        EXPECT_EQ(t.count(), f.count);
        EXPECT_EQ(t.depth(), f.depth);
        EXPECT_EQ(t.balanced(), f.balanced);
        EXPECT_EQ(t.empty(), f.wurzel == nullptr);
    }
}

TEST(TreeClssTest, LookUpSearchesInPreorder)
{
    TBinTree t;
    const TString gesucht("x");
    EXPECT_EQ(t.lookUp(&gesucht), nullptr);
    // All three x are equal, so only the address tells which one was found. The root comes first;
    // once it holds "a", the x at the lower left comes before the right child.
    t.root = knoten(knoten(blatt("x"), "y", nullptr), "x", blatt("x"));
    EXPECT_EQ(t.lookUp(&gesucht), t.root->getElem());
    // Frees the old value, so the pointer that lookUp returned for the root before is no longer
    // valid.
    t.root->update(new TString("a"));
    EXPECT_EQ(t.lookUp(&gesucht), t.root->left->left->getElem());
    const TString keins("q");
    EXPECT_EQ(t.lookUp(&keins), nullptr);
}

TEST(TreeClssTest, CopiesAreDeepAndCompareStructurally)
{
    TBinTree t;
    t.root = knoten(knoten(blatt("1"), "2", nullptr), "+", blatt("3"));
    std::unique_ptr<TBinTree> k(t.copy());
    EXPECT_EQ(t.compare(k.get()), 0);
    EXPECT_NE(k->root, t.root);
    EXPECT_NE(k->root->left->left->getElem(), t.root->left->left->getElem());
    // Changes only the copy. With shared nodes or values the original would change too and the
    // trees would still compare equal.
    k->root->left->left->update(new TString("9"));
    EXPECT_EQ(t.compare(k.get()), 2);
    EXPECT_EQ(text(t.root->left->left->getElem()), "1");

    TBinTree leer;
    std::unique_ptr<TBinTree> leerKopie(leer.copy());
    EXPECT_TRUE(leerKopie->empty());
    EXPECT_EQ(leer.compare(leerKopie.get()), 0);
    EXPECT_EQ(leer.compare(&t), 2);
    EXPECT_EQ(t.compare(&leer), 2);
    EXPECT_EQ(t.compare(std::make_unique<TString>("+").get()), 2);

    // the same shape in a subclass: the class names differ
    class TUnterBaum : public TBinTree {
    public:
        const char* className() const override { return "TUnterBaum"; }
    } unter;
    // A copy, because both trees free their root at the end; a shared one would be freed twice.
    unter.root = t.root->copy();
    EXPECT_EQ(t.compare(&unter), 2);
    EXPECT_EQ(t.root->compare(unter.root), 0);   // nodes compare without the class
}

TEST(TreeClssTest, MirroredTreesCompareEqualAfterSwap)
{
    TBinTree a;
    a.root = knoten(knoten(blatt("1"), "2", nullptr), "+", blatt("3"));
    TBinTree b;
    // Mirrored at both levels: the 1 hangs to the right of the 2 here and to the left in a.
    // Exchanging only the children of the root would not make the trees equal.
    b.root = knoten(blatt("3"), "+", knoten(nullptr, "2", blatt("1")));
    EXPECT_EQ(a.compare(&b), 2);
    b.swap();
    EXPECT_EQ(a.compare(&b), 0);
    TBinTree leer;
    leer.swap();
    EXPECT_TRUE(leer.empty());
}

TEST(TreeClssTest, NodesFreeWhatTheyOwn)
{
    const int vorher = TLebend::anzahl;
    {
        // Three counted values in three nodes, so the count rises by 3 and falls by one with each
        // value that is freed.
        auto* n = new TBinTreeNode(new TLebend(1), new TBinTreeNode(new TLebend(2)), new TBinTreeNode(new TLebend(3)));
        EXPECT_EQ(TLebend::anzahl, vorher + 3);
        EXPECT_TRUE(n->update(new TLebend(4)));   // the old value is freed
        EXPECT_EQ(TLebend::anzahl, vorher + 3);
        EXPECT_EQ(dynamic_cast<TLebend&>(*n->getElem()).key, 4);

        // delNode frees the value and the node only
        TBinTreeNode* l = n->left;
        // Both children must be read before delNode, because n is gone afterwards and nothing else
        // points to them.
        TBinTreeNode* r = n->right;
        n->delNode();
        EXPECT_EQ(TLebend::anzahl, vorher + 2);
        TBinTree t;
        // A new parent takes over the two children left behind, so the tree frees them together
        // with the new value at the end of the block.
        t.root = new TBinTreeNode(l, new TLebend(5), r);
        EXPECT_EQ(t.count(), 3);
    }
    EXPECT_EQ(TLebend::anzahl, vorher);
}

TEST(TreeClssTest, ATextKeptInTheNodeActsAsATStringValue)
{
    const int vorher = TLebend::anzahl;
    {
        // built from a text: the value is a TString like one passed in
        std::unique_ptr<TBinTreeNode> n(new TBinTreeNode(nullptr, std::string("x"), nullptr));
        ASSERT_NE(dynamic_cast<const TString*>(n->getElem()), nullptr);
        EXPECT_EQ(text(n->getElem()), "x");
        const TString x("x");
        EXPECT_EQ(n->getElem()->compare(&x), 0);

        // kept text -> separate value -> kept text again, nothing leaks
        EXPECT_TRUE(n->update(new TLebend(7)));
        EXPECT_EQ(TLebend::anzahl, vorher + 1);
        EXPECT_TRUE(n->update(std::string("y")));
        // Changing to a kept text frees the TLebend that was the value before.
        EXPECT_EQ(TLebend::anzahl, vorher);
        EXPECT_EQ(text(n->getElem()), "y");
        EXPECT_TRUE(n->update(std::string("z")));
        EXPECT_EQ(text(n->getElem()), "z");

        // a node without a value takes none, as with update(TBase*)
        std::unique_ptr<TBinTreeNode> ohne(new TBinTreeNode(static_cast<TBase*>(nullptr)));
        EXPECT_FALSE(ohne->update(std::string("a")));
        EXPECT_EQ(ohne->getElem(), nullptr);

        // copies keep plain TStrings in the node; other values, also those
        // of classes derived from TString, are copied as themselves
        class TUnterText : public TString {
        public:
            using TString::TString;
            const char* className() const override { return "TUnterText"; }
            // Makes a copy keep its class. The inherited copy() knows nothing of TUnterText, and
            // the check of the class name below would fail.
            TUnterText* copy() const override { return new TUnterText(getValue()); }
        };
        TBinTreeNode baum(new TBinTreeNode(new TString("1")), new TUnterText("u"),
                          new TBinTreeNode(new TLebend(3)));
        std::unique_ptr<TBinTreeNode> kopie(baum.copy());
        EXPECT_EQ(baum.compare(kopie.get()), 0);
        EXPECT_STREQ(kopie->getElem()->className(), "TUnterText");
        EXPECT_EQ(text(kopie->left->getElem()), "1");
        // The TLebend(3) in baum and the one in its copy; the TLebend(7) from above was freed by
        // the update with "y".
        EXPECT_EQ(TLebend::anzahl, vorher + 2);
    }
    EXPECT_EQ(TLebend::anzahl, vorher);
}

TEST(TreeClssTest, NodesFromAStoreGiveTheirBlocksBack)
{
    // The store is left by its owner while nodes are still out; it lives
    // on until the last one is back (LeakSanitizer and the counts below
    // would show a store that never goes or goes too early).
    auto* vorrat = new TKnotenVorrat(sizeof(TBinTreeNode));
    TBinTreeNode* a = TBinTreeNode::neu(vorrat, nullptr, "a", nullptr);
    TBinTreeNode* plus = TBinTreeNode::neu(vorrat, a, "+", TBinTreeNode::neu(vorrat, nullptr, "b", nullptr));
    EXPECT_EQ(vorrat->draussen(), 3u);
    EXPECT_EQ(plus->vorrat(), vorrat);

    // copies take their blocks from the same store, also below a node from
    // the general allocator
    std::unique_ptr<TBinTreeNode> kopie(plus->copy());
    EXPECT_EQ(vorrat->draussen(), 6u);
    EXPECT_EQ(kopie->vorrat(), vorrat);
    // The node itself comes from the general allocator and adds nothing to the count; the copy of
    // plus below it adds three blocks, from 6 to 9.
    auto* gemischt = new TBinTreeNode(plus->copy(), std::string("*"), nullptr);
    EXPECT_EQ(gemischt->vorrat(), nullptr);
    EXPECT_EQ(vorrat->draussen(), 9u);
    // Four nodes are copied but only three blocks are taken: the new root comes from the general
    // allocator, like the node it was copied from.
    std::unique_ptr<TBinTreeNode> gemischtKopie(gemischt->copy());
    EXPECT_EQ(gemischtKopie->left->vorrat(), vorrat);
    EXPECT_EQ(vorrat->draussen(), 12u);
    delete gemischt;
    EXPECT_EQ(vorrat->draussen(), 9u);

    // deleting through the base class, a smart pointer and delNode gives the
    // blocks back as well; freed blocks are used again
    TBase* alsBasis = kopie.release();
    delete alsBasis;
    EXPECT_EQ(vorrat->draussen(), 6u);
    TBinTreeNode* b = plus->right;
    // Cut off first, because plus would otherwise free the same node again when it is deleted.
    plus->right = nullptr;
    b->delNode();
    EXPECT_EQ(vorrat->draussen(), 5u);
    TBinTreeNode* wieder = TBinTreeNode::neu(vorrat, nullptr, "c", nullptr);
    // b is used only as an address here; its node is already gone. The block freed last is the one
    // handed out again.
    EXPECT_EQ(static_cast<void*>(wieder), static_cast<void*>(b));
    // Now six blocks are out: three in the tree of plus and three below the root of gemischtKopie.
    plus->right = wieder;

    vorrat->verlassen();   // the owner goes; five nodes are still out
    delete plus;           // a, c and plus
    // Brings back the last blocks, so vorrat points to nothing valid from here on and draussen can
    // no longer be asked.
    gemischtKopie.reset(); // the last two; the store goes with them
}

TEST(TreeClssTest, ATreeMadeInAStoreOutlivesItsOwner)
{
    // Nodes of a term tree moved into another tree stay valid after the
    // first tree is gone.
    TBinTree ziel;
    {
        TTermTree quelle("2*x+sin(x)");
        quelle.build();
        ASSERT_TRUE(quelle.noError());
        ASSERT_NE(quelle.root->vorrat(), nullptr);
        ziel.root = quelle.root;
        // Without this, quelle would free the nodes at the end of the block and ziel would be left
        // with dangling pointers.
        quelle.root = nullptr;
    }
    // Copying now also shows that the store can still hand out blocks after quelle is gone.
    std::unique_ptr<TBinTreeNode> kopie(ziel.root->copy());
    EXPECT_EQ(ziel.root->compare(kopie.get()), 0);
    EXPECT_EQ(text(ziel.root->getElem()), "+");
}

TEST(TreeClssTest, AVeryDeepTreeIsFreedWithoutRecursion)
{
    const int vorher = TLebend::anzahl;
    {
        TBinTree t;
        // Each round puts the old root to the left of a new one, which gives a chain a million
        // nodes deep. Freeing it with one nested call per node could use up the stack.
        for (int i = 0; i < 1000000; ++i)
            t.root = new TBinTreeNode(t.root, new TLebend(i), nullptr);
        EXPECT_EQ(t.count(), 65535);   // the 16-bit count saturates
        // Has to cope with the same depth, and turns the left chain into a right one, so the
        // freeing at the end of the block runs down the right side.
        t.swap();
    }
    EXPECT_EQ(TLebend::anzahl, vorher);
}

// ---------------------------------------------------------------------------
// Drawing

// Records where it was drawn.
class TPunktWert : public TBase {
public:
    // Keeps only a reference, so the vector has to outlive the tree that holds the values.
    explicit TPunktWert(std::vector<std::pair<int, int>>& l) : log(l) {}
    const char* className() const override { return "TPunktWert"; }
    void paintValue(TImage&, int x, int y) const override { log.emplace_back(x, y); }

    std::vector<std::pair<int, int>>& log;
};

bool schwarz(const TImage& bild, int x, int y)
{
    return bild.canvas.pixel(x, y) == clBlack;
}

TEST(TreeClssTest, PaintPlacesNodesAndLinesByLevel)
{
    std::vector<std::pair<int, int>> punkte;
    auto wert = [&punkte] { return new TPunktWert(punkte); };
    TBinTree t;
    t.root = new TBinTreeNode(new TBinTreeNode(new TBinTreeNode(wert()), wert(), nullptr), wert(),
                              new TBinTreeNode(wert()));
    for (const bool eckig : {false, true}) {
        SCOPED_TRACE(eckig);
        // The tree and its values serve both rounds, so points from the first would otherwise
        // still be in the list.
        punkte.clear();
        TImage bild(400, 120);
        bild.clear(clWhite);
        // The root goes to (200, 10) and each level lies 40 lower. The step to the side is half of
        // 160 at first and halves with each level: 200 - 80 and 200 + 80 give 120 and 280, and 120
        // - 40 gives 80. Lines end 15 below the parent, at y 25 for the root.
        t.paint(bild, 200, 10, 40, 15, 160, eckig);
        // in order: left-left, left, root, right
        EXPECT_THAT(punkte, ElementsAre(std::pair{80, 90}, std::pair{120, 50}, std::pair{200, 10}, std::pair{280, 50}));
        // no line above the root
        EXPECT_FALSE(schwarz(bild, 200, 15));
        // x 160 is halfway between 120 and 200, so the line is at the mean of 50 and 25 there,
        // 37.5. Rounding may put it on either row, so both are accepted.
        if (!eckig) {
            // straight from (120, 50) to (200, 25) and from (280, 50) to (200, 25)
            EXPECT_TRUE(schwarz(bild, 160, 37) || schwarz(bild, 160, 38));
            EXPECT_TRUE(schwarz(bild, 240, 37) || schwarz(bild, 240, 38));
            // from (80, 90) to (120, 65)
            EXPECT_TRUE(schwarz(bild, 100, 77) || schwarz(bild, 100, 78));
            // This point lies on the path with a corner, so it must stay white when the lines are
            // straight.
            EXPECT_FALSE(schwarz(bild, 160, 50));
        } else {
            // across to the parent's x, then up to hoehe below it
            EXPECT_TRUE(schwarz(bild, 160, 50));
            EXPECT_TRUE(schwarz(bild, 200, 40));
            EXPECT_TRUE(schwarz(bild, 240, 50));
            EXPECT_TRUE(schwarz(bild, 100, 90));
            EXPECT_TRUE(schwarz(bild, 120, 75));
            EXPECT_FALSE(schwarz(bild, 160, 37) || schwarz(bild, 160, 38));
        }
    }
    TImage bild(50, 50);
    bild.clear(clWhite);
    TBinTree().paint(bild, 25, 5, 10, 10, 20, false);
    EXPECT_FALSE(schwarz(bild, 25, 5));
}

// ---------------------------------------------------------------------------
// Level by level

std::vector<std::string> protokoll;

class TSchreibWert : public TBase {
public:
    explicit TSchreibWert(std::string n) : name(std::move(n)) {}
    const char* className() const override { return "TSchreibWert"; }
    // Writes to the global list instead of the screen, so tests must clear it before they start to
    // record.
    void writeValue() const override { protokoll.push_back(name); }
    TSchreibWert* copy() const override { return new TSchreibWert(name); }
    std::string name;
};

class TEbenenBaum : public TBinTree {
public:
    const char* className() const override { return "TEbenenBaum"; }
    // Marks the end of a level in the same list, which shows when the tree calls it in relation to
    // the values.
    void newPlane() override { protokoll.push_back("|"); }
};

TBinTreeNode* s(TBinTreeNode* l, const char* name, TBinTreeNode* r)
{
    return new TBinTreeNode(l, new TSchreibWert(name), r);
}

TEST(TreeClssTest, WritePlanesWritesLevelByLevel)
{
    TEbenenBaum t;
    protokoll.clear();
    t.writePlanes();
    EXPECT_TRUE(protokoll.empty());
    t.root = s(s(s(nullptr, "D", nullptr), "B", nullptr), "A", s(nullptr, "C", s(nullptr, "E", nullptr)));
    t.writePlanes();
    // A mark also follows the last level. Missing children leave no trace: D and E stand side by
    // side although they have different parents.
    EXPECT_THAT(protokoll, ElementsAre("A", "|", "B", "C", "|", "D", "E", "|"));

    protokoll.clear();
    // Does not call newPlane, so the list has no marks.
    t.write();   // in order
    EXPECT_THAT(protokoll, ElementsAre("D", "B", "A", "C", "E"));
}

TEST(TreeClssDeathTest, OperationsLeftToSubclassesEndWithFailure)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Empty trees must return without reaching a method left to subclasses; otherwise these calls
    // would end the test process itself.
    TBinTree leer;
    leer.write();        // nothing to write
    leer.writePlanes();  // nor to plane
    TBinTree t;
    t.root = knoten(blatt("a"), "b", nullptr);
    // Its value can be written, so writePlanes gets past the value and fails at newPlane. With the
    // TString values of t it would already fail at writeValue.
    TBinTree schreibbar;
    schreibbar.root = s(nullptr, "A", nullptr);
    struct Fall {
        const char* name;
        std::function<void()> aufruf;
        const char* meldung;
    };
    const std::vector<Fall> faelle = {
        {"newPlane", [&] { leer.newPlane(); }, "Meldung: TBinTree\\.newPlane wurde nicht überschrieben"},
        {"writePlanes", [&] { schreibbar.writePlanes(); }, "Meldung: TBinTree\\.newPlane wurde nicht überschrieben"},
        {"write", [&] { t.write(); }, "Meldung: TBase\\.writeValue wurde nicht überschrieben"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The call runs in a child process, which must end with EXIT_FAILURE. meldung is matched
        // as a regular expression against its stderr, hence the escaped dots.
        EXPECT_EXIT(mitMeldungAufStderr(f.aufruf), ::testing::ExitedWithCode(EXIT_FAILURE), f.meldung);
    }
}

} // namespace

}  // namespace test_treeclssTest
