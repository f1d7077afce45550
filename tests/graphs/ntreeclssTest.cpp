// The n-ary tree: children, depth and count, search, copies, the file form
// with random trees, and the roots replaced by createRoot and load, which
// must be freed.

#include "graphTestHilfe.h"

#include "graphs/graphclss.h"
#include "graphs/ntreeclss.h"
#include "platform/valuestream.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <random>
#include <string>

namespace test_ntreeclssTest {

namespace {

// Counts its living objects, so that a test sees what was freed.
class TGezaehlt : public TBase {
public:
    // Only declared here: the definition below names erzeugeGezaehlt, which in turn needs the
    // complete class.
    static const TKlassenInfo klasse;
    TGezaehlt() { ++anzahl; }
    explicit TGezaehlt(std::int32_t w) : wert(w) { ++anzahl; }
    ~TGezaehlt() override { --anzahl; }
    const char* className() const override { return klasse.name; }
    // Writes exactly the one integer that loadValue reads back; the two must stay in step, or a
    // load would take the following data for the value.
    void saveValue(TWriter& w) const override { w.writeInteger(wert); }
    void loadValue(TReader& r) override { wert = r.readInteger(); }
    using TBase::compare;
    // Gives 0 for an equal wert and 2 for everything else. A null pointer or an object of another
    // class ends there too, because dynamic_cast then yields null.
    int compare(const TBase* tb) const override
    {
        const auto* o = dynamic_cast<const TGezaehlt*>(tb);
        return o != nullptr && o->wert == wert ? 0 : 2;
    }
    // Builds the copy through a counting constructor. An implicit copy constructor would not raise
    // anzahl, although the destructor lowers it, and the count would drift.
    TGezaehlt* copy() const override { return new TGezaehlt(wert); }

    // Shared by the whole test program, so a test that checks absolute numbers has to begin at 0.
    static inline int anzahl = 0;
    std::int32_t wert = 0;
};

TBase* erzeugeGezaehlt()
{
    return new TGezaehlt();
}

constinit const TKlassenInfo TGezaehlt::klasse{"TGezaehlt", &TBase::klasse, &erzeugeGezaehlt};

class NtreeClssTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The saved trees name the class of each value
    // as text, so TGezaehlt is registered here as well before a test loads one.
    static void SetUpTestSuite()
    {
        registriereBasisKlassen();
        registriereGraphKlassen();
        registriereKlasse(TGezaehlt::klasse);
    }

    std::string pfad(const char* name) const { return verzeichnis.filePath(name).toStdString(); }

    // Each test gets its own fixture and so its own directory, which is removed with it. Within
    // one test a repeated name means the same file.
    QTemporaryDir verzeichnis;
};

TNtreeNode* blatt(const std::string& name)
{
    return new TNtreeNode(knoten(name), nullptr);
}

// The shape and order of a subtree: "A(BC(D))".
std::string form(TNtreeNode* k)
{
    if (k == nullptr)
        return "";
    // Reading a child moves the cursor of its parent, so a test that relies on the cursor must set
    // it after calling form.
    std::string text = nameVon(k->getElem());
    if (k->leaf())
        return text;
    text += "(";
    for (int i = 0; i < k->numberOfChildren(); ++i)
        text += form(k->getChildN(static_cast<TNtreeNode::Word>(i)));
    return text + ")";
}

TEST_F(NtreeClssTest, ChildrenDepthCountAndSearch)
{
    TNtree t;
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.depth(), 0);
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.lookUp(wert("A").get()), nullptr);
    t.createRoot(knoten("A"), nullptr);
    EXPECT_EQ(t.depth(), 1);
    EXPECT_EQ(t.count(), 1);

    // Stays valid to the end of the test, because the root is not replaced again; update below
    // only exchanges its value.
    TNtreeNode& a = *t.root;
    a.insertChildN(0, blatt("C"));
    a.insertChildN(1, blatt("D"));
    a.getChildN(0);              // the cursor stays on the first child
    a.insertChild(blatt("B"));   // so the new child goes first
    EXPECT_EQ(form(t.root), "A(BCD)");
    // The three children have the indices 0 to 2; one past the end gives null.
    EXPECT_EQ(a.getChildN(3), nullptr);
    a.getChildN(1)->insertChildN(0, blatt("E"));
    a.getChildN(1)->getChildN(0)->insertChildN(0, blatt("B"));
    EXPECT_EQ(form(t.root), "A(BC(E(B))D)");
    // Depth counts nodes, not edges: the longest path is A, C, E, B. The six nodes are these four
    // with the other B and D.
    EXPECT_EQ(t.depth(), 4);
    EXPECT_EQ(t.count(), 6);
    // Preorder: the first B is the direct child of A.
    EXPECT_EQ(t.lookUp(wert("B").get()), a.getChildN(0)->getElem());
    EXPECT_EQ(nameVon(t.lookUp(wert("E").get())), "E");

    const std::unique_ptr<TNtree> kopie(t.copy());
    EXPECT_EQ(form(kopie->root), form(t.root));
    // The copy is deep: the same shape, but value objects of its own.
    EXPECT_NE(kopie->root->getElem(), t.root->getElem());

    // form has moved the cursor, so it is put on D again; deleteChild removes the child under the
    // cursor.
    a.getChildN(2);
    a.deleteChild();
    EXPECT_EQ(form(t.root), "A(BC(E(B)))");
    a.deleteChildN(0);
    EXPECT_EQ(form(t.root), "A(C(E(B)))");
    // With the first B gone, C has moved up to index 0; the way down is C, E, B.
    TNtreeNode* b = a.getChildN(0)->getChildN(0)->getChildN(0);
    b->deleteChild();   // a leaf keeps everything
    b->deleteChildN(0);
    EXPECT_EQ(t.count(), 4);

    EXPECT_TRUE(a.update(knoten("Z")));
    EXPECT_EQ(form(t.root), "Z(C(E(B)))");
    TNtreeNode ohneWert(nullptr, nullptr);
    TString* neu = knoten("Y");
    EXPECT_FALSE(ohneWert.update(neu));
    EXPECT_EQ(ohneWert.getElem(), nullptr);
    // The refused value still belongs to the caller; after a successful update the tree holds it.
    delete neu;
    EXPECT_TRUE(TNtreeNode::empty(nullptr));
}

TEST_F(NtreeClssTest, RandomTreesSurviveSaveAndLoadInShapeAndOrder)
{
    // The fixed seed and plain remainders give the same trees with every standard library, which
    // the distributions of <random> would not promise.
    std::mt19937 zufall(1302);
    for (int durchgang = 0; durchgang < 20; ++durchgang) {
        SCOPED_TRACE(durchgang);
        TNtree t;
        t.createRoot(knoten("a"), nullptr);
        // Borrowed pointers to every node so far. They stay valid because the tree only grows
        // within a pass.
        std::vector<TNtreeNode*> alle{t.root};
        const int n = static_cast<int>(zufall() % 30);
        for (int i = 0; i < n; ++i) {
            TNtreeNode* eltern = alle[zufall() % alle.size()];
            auto* kind = blatt(std::string(1, static_cast<char>('a' + zufall() % 26)));
            // The position runs from 0 to the number of children inclusive, so a child can land
            // before, between or behind the others; the added 1 also keeps the divisor above zero
            // for a leaf.
            eltern->insertChildN(static_cast<TNtreeNode::Word>(zufall() % (eltern->numberOfChildren() + 1u)), kind);
            alle.push_back(kind);
        }
        std::string fehler;
        ASSERT_TRUE(t.save(pfad("baum.dat"), fehler)) << fehler;
        // The file begins with a number that is twice the node count: n = 4 makes five nodes with
        // the root, so 10.
        EXPECT_EQ(TReader::ausDatei(pfad("baum.dat")).readInteger(), 2 * (n + 1));
        TNtree gelesen;
        ASSERT_TRUE(gelesen.load(pfad("baum.dat"), fehler)) << fehler;
        EXPECT_EQ(form(gelesen.root), form(t.root));
        EXPECT_EQ(gelesen.count(), t.count());
    }
    TNtree leer;
    std::string fehler;
    ASSERT_TRUE(leer.save(pfad("leer.dat"), fehler));
    TNtree gelesen;
    // The root X makes the check meaningful: loading an empty tree has to remove what was there.
    gelesen.createRoot(knoten("x"), nullptr);
    ASSERT_TRUE(gelesen.load(pfad("leer.dat"), fehler));
    EXPECT_TRUE(gelesen.empty());
}

TEST_F(NtreeClssTest, ReplacedRootsAreFreed)
{
    ASSERT_EQ(TGezaehlt::anzahl, 0);
    {
        // The inner block destroys the tree before the last check, which then expects no object
        // left.
        TNtree t;
        t.createRoot(new TGezaehlt(1), nullptr);
        t.root->insertChildN(0, new TNtreeNode(new TGezaehlt(2), nullptr));
        EXPECT_EQ(TGezaehlt::anzahl, 2);
        // Frees the old root together with its child: two objects go, one comes, so 1 remains.
        t.createRoot(new TGezaehlt(3), nullptr);
        EXPECT_EQ(TGezaehlt::anzahl, 1);

        std::string fehler;
        ASSERT_TRUE(t.save(pfad("eins.dat"), fehler));
        // Added after saving, so the file holds only the value 3. The load must free both 3 and 4
        // and create one new object.
        t.root->insertChildN(0, new TNtreeNode(new TGezaehlt(4), nullptr));
        EXPECT_EQ(TGezaehlt::anzahl, 2);
        ASSERT_TRUE(t.load(pfad("eins.dat"), fehler)) << fehler;
        EXPECT_EQ(TGezaehlt::anzahl, 1);
        EXPECT_EQ(static_cast<TGezaehlt*>(t.root->getElem())->wert, 3);
    }
    EXPECT_EQ(TGezaehlt::anzahl, 0);
}

TEST_F(NtreeClssTest, AHeaderTooSmallForTheTreeIsRefusedAndNothingChanges)
{
    struct Fall {
        const char* name;
        // The number at the head of the file. Three nodes make 6; 5 is still accepted, while 4 and
        // 2 are refused.
        std::int32_t kopf;
        bool gelesen;
    };
    // The file holds A with the children B and C: three nodes.
    const std::vector<Fall> faelle = {
        {"passend", 6, true},
        {"größer", 8, true},
        {"ein Knoten zu wenig", 4, false},
        {"ungerade", 5, true},
        {"nur die Wurzel", 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TWriter w;
        w.writeInteger(f.kopf);
        for (const char* s : {"A", "B", "C"}) {
            // One record per node in preorder: class name, value, number of children. A announces
            // two children, B and C none.
            w.writeString("TString");
            w.writeString(s);
            w.writeInteger(*s == 'A' ? 2 : 0);
        }
        w.schreibeInDatei(pfad("baum.dat"));
        TNtree t;
        // The tree starts as X, so a refused load can be seen to have left it alone.
        t.createRoot(knoten("X"), nullptr);
        std::string fehler;
        EXPECT_EQ(t.load(pfad("baum.dat"), fehler), f.gelesen);
        EXPECT_EQ(form(t.root), f.gelesen ? "A(BC)" : "X");
    }
}

} // namespace

}  // namespace test_ntreeclssTest
