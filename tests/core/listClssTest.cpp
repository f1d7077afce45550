/*
 * Pins down how the lists TListe, TSortListe and TSortableListe treat contents, cursor, ownership
 * and errors. A case usually builds a list of plain integers with ganzzahlListe, calls a method
 * and reads the result back through werte (values) or objekte (addresses, which tell a moved
 * object from a copy). Both readers walk with the list's own cursor and put it back, so contents
 * can be checked without disturbing a later check of currentPos. An object whose insertion is
 * refused stays with the caller, which is why those cases delete it by hand.
 */
#include "core/listClss.h"

#include "core/treeclss.h"
#include "platform/services.h"

#include <gmock/gmock.h>
#include "meldungAufStderr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace test_listClssTest {

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Appends with insertLast even for a TSortListe, so the values stay in the order given and a
// sorted list needs them ascending. The result of insertLast is not looked at, so max must be at
// least the number of values. The cursor is left on the last element, or at the end position when
// there are no values.
template <class L = TListe> std::unique_ptr<L> ganzzahlListe(const std::vector<int>& werte, TListe::Word max = 65535)
{
    auto l = std::make_unique<L>(max);
    for (int w : werte)
        l->insertLast(new TInteger(w));
    return l;
}

// The cast to a reference makes a wrong class throw std::bad_cast instead of yielding a wrong
// number. b must not be null, so the result of a search or of getElem at the end position has to
// be checked first.
int ganzzahl(const TBase* b)
{
    return dynamic_cast<const TInteger&>(*b).getValue();
}

// The values in list order; the cursor is put back afterwards.
std::vector<int> werte(TListe& l)
{
    const int pos = l.currentPos();
    std::vector<int> v;
    // The walk stops at endpos, which stays false on a ring, so this must not be called on a list
    // after makeRing until clear has ended the ring.
    for (l.reset(); !l.endpos(); l.advance())
        v.push_back(ganzzahl(l.getElem()));
    // An end position is restored as well: for three elements it is 3, and gotoN(3) leads there
    // again.
    l.gotoN(pos);
    return v;
}

// The pointers are borrowed: the list still owns the objects. After a call that may free them they
// serve only for comparing addresses and must not be dereferenced.
std::vector<const TBase*> objekte(TListe& l)
{
    const int pos = l.currentPos();
    std::vector<const TBase*> v;
    for (l.reset(); !l.endpos(); l.advance())
        v.push_back(l.getElem());
    l.gotoN(pos);
    return v;
}

// A value with a sort key and a tag that compare ignores, to see where equal
// elements end up.
class TSchluessel : public TBase {
public:
    TSchluessel(int k, char t) : key(k), tag(t) {}
    const char* className() const override { return "TSchluessel"; }
    using TBase::compare;
    // Orders by key alone and gives 2 for null or another class, a result outside the -1, 0, 1 of
    // an ordering. Two objects with key 2 and tags 'a' and 'c' therefore count as equal.
    int compare(const TBase* tb) const override
    {
        const auto* o = dynamic_cast<const TSchluessel*>(tb);
        if (o == nullptr)
            return 2;
        return key < o->key ? -1 : (key == o->key ? 0 : 1);
    }
    // The tag is copied too, so an element can still be followed through a sort that replaces
    // objects by copies.
    TSchluessel* copy() const override { return new TSchluessel(key, tag); }

    int key;
    char tag;
};

// One letter per element in list order, so a whole arrangement can be compared as a single string
// such as "bdace".
std::string tags(TListe& l)
{
    std::string s;
    for (const TBase* b : objekte(l))
        s += dynamic_cast<const TSchluessel&>(*b).tag;
    return s;
}

// ---------------------------------------------------------------------------
// Cursor, insertion and removal

TEST(ListClssTest, ANewListIsEmptyWithTheCursorAtTheEnd)
{
    TListe l;
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(l.count(), 0);
    EXPECT_TRUE(l.endpos());
    // At the end position there is no current element, and null says so. The cursor of an empty
    // list is at position 0 and at the end at once, because the end position equals the count.
    EXPECT_EQ(l.getElem(), nullptr);
    EXPECT_EQ(l.getElemLast(), nullptr);
    EXPECT_EQ(l.currentPos(), 0);
    EXPECT_EQ(l.getMaxCount(), 65535);
    EXPECT_EQ(l.getErrorText(), "");
}

TEST(ListClssTest, CursorFollowsInsertionsAndDeletions)
{
    TListe l;
    l.insertLast(new TString("a"));
    l.insertLast(new TString("b"));
    l.insertLast(new TString("c"));
    // insertLast moves the cursor onto the new element, here index 2, and not to the end position
    // behind it.
    EXPECT_EQ(l.currentPos(), 2);
    EXPECT_EQ(dynamic_cast<TString&>(*l.getElem()).getValue(), "c");

    // reset, advance, insert: x becomes element 1 and stays current
    l.reset();
    l.advance();
    // insert puts the object in front of the current one: with the cursor on b, a b c becomes a x
    // b c. The list owns x from then on.
    auto* x = new TString("x");
    EXPECT_TRUE(l.insert(x));
    EXPECT_EQ(l.getElem(), x);
    EXPECT_EQ(l.currentPos(), 1);
    EXPECT_EQ(l.count(), 4);
    EXPECT_EQ(l.getElemN(2)->compare(std::make_unique<TString>("b").get()), 0);

    // delete at position 1: b follows up
    l.gotoN(1);
    // This frees x, so the pointer must not be used below. The cursor keeps its index and thereby
    // lands on the successor.
    l.deleteElem();
    EXPECT_EQ(l.currentPos(), 1);
    EXPECT_EQ(dynamic_cast<TString&>(*l.getElem()).getValue(), "b");
    EXPECT_EQ(l.count(), 3);

    // delete at the end position changes nothing
    l.gotoEnd();
    l.deleteElem();
    EXPECT_EQ(l.count(), 3);
    EXPECT_EQ(l.currentPos(), 3);
}

// A position outside the list is no error: below 0 it becomes 0, above the count it becomes the
// count, which is the end position. With three elements, -5 leads to 0 and 99 to 3.
TEST(ListClssTest, PositionsAreClampedAndWalkedFromTheHead)
{
    auto l = ganzzahlListe({10, 20, 30});
    struct Fall {
        int n;
        int position;
        bool ende;
    };
    for (const Fall& f : std::vector<Fall>{{-5, 0, false}, {0, 0, false}, {2, 2, false}, {3, 3, true}, {99, 3, true}}) {
        SCOPED_TRACE(f.n);
        l->gotoN(f.n);
        EXPECT_EQ(l->currentPos(), f.position);
        EXPECT_EQ(l->endpos(), f.ende);
    }
    l->gotoN(2);
    l->goBack();
    EXPECT_EQ(ganzzahl(l->getElem()), 20);
    l->reset();
    // At the head there is nothing to go back to, so the cursor stays at 0 and does not wrap or
    // become negative.
    l->goBack();
    EXPECT_EQ(l->currentPos(), 0);

    // Reading the last or first element also moves the cursor onto it, so a caller that needs its
    // old place must save it beforehand.
    EXPECT_EQ(ganzzahl(l->getElemLast()), 30);
    EXPECT_EQ(l->currentPos(), 2);
    EXPECT_EQ(ganzzahl(l->getElemFirst()), 10);
    EXPECT_EQ(l->currentPos(), 0);
}

TEST(ListClssTest, PositionalRemovalAndReplacement)
{
    auto l = ganzzahlListe({0, 1, 2, 3, 4, 5});
    l->deleteN(1);
    EXPECT_THAT(werte(*l), ElementsAre(0, 2, 3, 4, 5));
    // Starting from 0 2 3 4 5 this removes the 0 and the 5. Deleting the last element leaves no
    // successor, so the cursor is at the end position afterwards.
    l->deleteFirst();
    l->deleteLast();
    EXPECT_THAT(werte(*l), ElementsAre(2, 3, 4));
    EXPECT_TRUE(l->endpos());
    EXPECT_TRUE(l->updateN(1, new TInteger(33)));
    EXPECT_THAT(werte(*l), ElementsAre(2, 33, 4));
    l->gotoEnd();
    // At the end position there is no element to replace, so update returns false and the caller
    // keeps the object and has to free it.
    auto* nichtGenommen = new TInteger(9);
    EXPECT_FALSE(l->update(nichtGenommen));
    delete nichtGenommen;
    l->insertN(0, new TInteger(1));
    l->insertFirst(new TInteger(0));
    EXPECT_THAT(werte(*l), ElementsAre(0, 1, 2, 33, 4));
    // Removes from index 2 to the end: 0 1 2 33 4 shrinks to 0 1.
    l->deleteAllN(2);
    EXPECT_THAT(werte(*l), ElementsAre(0, 1));
    l->clear();
    EXPECT_TRUE(l->empty());
    EXPECT_TRUE(l->endpos());
}

TEST(ListClssTest, ExchangeSwapsTheObjectsAndStopsOnTheFirstIndex)
{
    auto l = ganzzahlListe({0, 1, 2, 3});
    // The address is noted to show that the objects themselves change places and are not copied.
    const TBase* eins = l->getElemN(1);
    l->exchange(1, 3);
    EXPECT_THAT(werte(*l), ElementsAre(0, 3, 2, 1));
    EXPECT_EQ(l->getElemN(3), eins);
    // The cursor ends on the first argument, 2, even though it is the larger index. The contents
    // go from 0 3 2 1 to 2 3 0 1.
    l->exchange(2, 0);
    EXPECT_EQ(l->currentPos(), 2);
    l->exchange(1, 4);   // out of range: nothing happens
    EXPECT_THAT(werte(*l), ElementsAre(2, 3, 0, 1));
}

TEST(ListClssTest, AFullListRefusesAndNamesItsOwnMaximum)
{
    // A maximum of 2 that is already used up makes the next insertion fail. The message must name
    // this list's own limit, not the default of 65535.
    auto l = ganzzahlListe({1, 2}, 2);
    auto* dritter = new TInteger(3);
    EXPECT_FALSE(l->insertLast(dritter));   // the caller still owns it
    delete dritter;
    EXPECT_EQ(l->count(), 2);
    EXPECT_EQ(l->getErrorNumber(), 1);
    EXPECT_EQ(l->getErrorText(), "Es können nicht mehr als 2 Elemente in eine Liste eingefügt werden.");

    TListe voll;
    // insert goes in front of the current element and makes the new one current, so the list grows
    // at its head. ASSERT stops at the first refusal, before the count is checked.
    for (int i = 0; i < 65535; ++i)
        ASSERT_TRUE(voll.insert(new TInteger(i)));
    auto* zuviel = new TInteger(0);
    EXPECT_FALSE(voll.insert(zuviel));
    delete zuviel;
    EXPECT_EQ(voll.count(), 65535);
    EXPECT_EQ(voll.getErrorText(), "Es können nicht mehr als 65535 Elemente in eine Liste eingefügt werden.");
}

// ---------------------------------------------------------------------------
// Searching and comparing

TEST(ListClssTest, SearchesFindTheFirstEqualElement)
{
    auto l = ganzzahlListe({5, 7, 5, 9});
    const TInteger fuenf(5);
    const TInteger acht(8);
    EXPECT_EQ(l->findElem(&fuenf), l->getElemN(0));
    // The search starts at the cursor: from index 1 it passes the 7 and finds the second 5 at
    // index 2, not the one at 0.
    l->gotoN(1);
    EXPECT_EQ(l->elemPosFromCurrentPos(&fuenf), 2);
    EXPECT_EQ(l->elemPos(&acht), 4);   // not found: the count
    // A failed findElem leaves the cursor at the end position, whereas lookUp below returns its
    // hit and puts the cursor back where it was.
    EXPECT_EQ(l->findElem(&acht), nullptr);
    EXPECT_TRUE(l->endpos());

    l->gotoN(3);
    EXPECT_EQ(l->lookUp(&fuenf), l->getElemN(0));
    l->gotoN(3);
    l->lookUp(&fuenf);
    EXPECT_EQ(l->currentPos(), 3);

    // The argument is only compared with the elements. It lives on the stack, and what is removed
    // is the first equal element of the list, the 5 at index 0.
    l->deleteElem(&fuenf);
    EXPECT_THAT(werte(*l), ElementsAre(7, 5, 9));
}

// Lists have no order among themselves: 0 means same class, same length and pairwise equal
// elements, and 2 stands for any other outcome tried here. A caller cannot use the result for
// sorting.
TEST(ListClssTest, CompareIsZeroOrTwo)
{
    auto a = ganzzahlListe({1, 2, 3});
    struct Fall {
        const char* name;
        std::unique_ptr<TListe> b;
        int erwartet;
    };
    std::vector<Fall> faelle;
    faelle.push_back({"same elements", ganzzahlListe({1, 2, 3}), 0});
    faelle.push_back({"one more", ganzzahlListe({1, 2, 3, 4}), 2});
    faelle.push_back({"one less", ganzzahlListe({1, 2}), 2});
    faelle.push_back({"other order", ganzzahlListe({1, 3, 2}), 2});
    faelle.push_back({"other list class", ganzzahlListe<TSortListe>({1, 2, 3}), 2});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(a->compare(f.b.get()), f.erwartet);
    }
    EXPECT_EQ(a->compare(std::make_unique<TInteger>(1).get()), 2);
    EXPECT_EQ(TListe().compare(std::make_unique<TListe>().get()), 0);

    // the cursors stay where the walk stopped
    auto b = ganzzahlListe({1, 9, 3});
    // 1 and 1 agree, 2 and 9 do not, so both walks stop at index 1. Comparing thus moves the
    // cursor of the argument as well.
    a->compare(b.get());
    EXPECT_EQ(a->currentPos(), 1);
    EXPECT_EQ(b->currentPos(), 1);
}

// ---------------------------------------------------------------------------
// Copies and moving lists

TEST(ListClssTest, CopiesAreDeepAndKeepTheClass)
{
    auto l = ganzzahlListe<TSortListe>({1, 2, 3}, 10);
    l->gotoN(1);
    std::unique_ptr<TSortListe> k(l->copy());
    EXPECT_STREQ(k->className(), "TSortListe");
    EXPECT_EQ(k->getMaxCount(), 10);
    EXPECT_EQ(k->currentPos(), 1);
    EXPECT_EQ(l->currentPos(), 1);
    EXPECT_THAT(werte(*k), ElementsAre(1, 2, 3));
    // No object of the copy may also be in the source, because both lists free their elements and
    // a shared one would be freed twice.
    for (const TBase* o : objekte(*k))
        EXPECT_THAT(objekte(*l), ::testing::Not(::testing::Contains(o)));

    std::unique_ptr<TSortableListe> s(ganzzahlListe<TSortableListe>({4})->copy());
    EXPECT_STREQ(s->className(), "TSortableListe");

    auto ziel = ganzzahlListe({8, 9});
    ziel->gotoN(1);
    l->gotoN(2);
    // The whole source is copied although its cursor stands on index 2. The copies go in front of
    // the target's current element, the 9, and the target's cursor ends at index 2, on the copied
    // 2.
    l->copyNodes(*ziel);
    EXPECT_THAT(werte(*ziel), ElementsAre(8, 1, 2, 3, 9));
    EXPECT_EQ(ziel->currentPos(), 2);

    auto anhang = ganzzahlListe({4, 5});
    // The appended list keeps its elements and its owner, but its cursor has been walked to the
    // end.
    ziel->concatCopy(*anhang);
    EXPECT_THAT(werte(*ziel), ElementsAre(8, 1, 2, 3, 9, 4, 5));
    EXPECT_THAT(werte(*anhang), ElementsAre(4, 5));
    EXPECT_TRUE(anhang->endpos());
}

TEST(ListClssTest, ConcatMovesTheNodesWithinTheCapacity)
{
    auto l = ganzzahlListe({1, 2});
    TListe* anhang = ganzzahlListe({3, 4}).release();
    const TBase* drei = anhang->getElemFirst();
    // On success concat takes over the argument and sets the caller's pointer to null, so it must
    // not be deleted again. The cursor stands on the first element taken over, the very object
    // that was noted before.
    EXPECT_TRUE(l->concat(anhang));
    EXPECT_EQ(anhang, nullptr);
    EXPECT_THAT(werte(*l), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(l->getElem(), drei);
    EXPECT_EQ(l->currentPos(), 2);

    // more than the list may hold: nothing moves, nothing is lost
    auto klein = ganzzahlListe({1, 2}, 3);
    // 2 + 2 elements exceed the maximum of 3. The refusal comes before any node moves, the pointer
    // stays valid, and the caller still has to delete the list.
    TListe* zuviel = ganzzahlListe({3, 4}).release();
    EXPECT_FALSE(klein->concat(zuviel));
    ASSERT_NE(zuviel, nullptr);
    EXPECT_THAT(werte(*zuviel), ElementsAre(3, 4));
    EXPECT_THAT(werte(*klein), ElementsAre(1, 2));
    EXPECT_EQ(klein->getErrorText(), "Es können nicht mehr als 3 Elemente in eine Liste eingefügt werden.");
    delete zuviel;
}

TEST(ListClssTest, CutsSplitTheList)
{
    auto l = ganzzahlListe({0, 1, 2, 3, 4});
    // The argument is the index of the first element to go: index 3 onwards moves into a new list
    // owned by the caller. For cutFirst it is the number of elements taken from the front.
    std::unique_ptr<TListe> hinten(l->cutLast(3));
    EXPECT_THAT(werte(*l), ElementsAre(0, 1, 2));
    EXPECT_TRUE(l->endpos());
    EXPECT_THAT(werte(*hinten), ElementsAre(3, 4));

    std::unique_ptr<TListe> vorn(l->cutFirst(2));
    EXPECT_THAT(werte(*vorn), ElementsAre(0, 1));
    EXPECT_THAT(werte(*l), ElementsAre(2));
    EXPECT_EQ(l->currentPos(), 0);

    // Cutting an empty list yields an empty list, not null, so the result can be used without a
    // check.
    TListe leer;
    EXPECT_TRUE(std::unique_ptr<TListe>(leer.cutLast(0))->empty());
    EXPECT_TRUE(std::unique_ptr<TListe>(leer.cutFirst(1))->empty());
    std::unique_ptr<TListe> alles(hinten->cutLast(0));
    EXPECT_TRUE(hinten->empty());
    EXPECT_THAT(werte(*alles), ElementsAre(3, 4));
}

TEST(ListClssTest, InvertingGivesReversedCopies)
{
    auto l = ganzzahlListe({1, 2, 3, 4});
    l->gotoN(1);
    std::unique_ptr<TListe> r(l->invert());
    EXPECT_THAT(werte(*r), ElementsAre(4, 3, 2, 1));
    // 4 - 1 - 1 = 2: the cursor of the reversed copy stands on the same value, 2, as the cursor of
    // the source.
    EXPECT_EQ(r->currentPos(), 2);   // count - p - 1
    EXPECT_EQ(l->currentPos(), 1);

    const std::vector<const TBase*> vorher = objekte(*l);
    // Unlike invert this changes the list itself. It too puts copies in place of the objects, so
    // pointers taken from the list earlier are no longer valid.
    l->invertList();
    EXPECT_THAT(werte(*l), ElementsAre(4, 3, 2, 1));
    EXPECT_TRUE(l->endpos());
    for (const TBase* o : objekte(*l))
        EXPECT_THAT(vorher, ::testing::Not(::testing::Contains(o)));
}

TEST(ListClssTest, InvertListHandlesTheLongestList)
{
    // 65535 is both the default maximum and the largest 16-bit unsigned number. The end position
    // has this value as well, so position counting must reach it without wrapping to 0.
    std::vector<int> aufsteigend(65535);
    for (int i = 0; i < 65535; ++i)
        aufsteigend[static_cast<std::size_t>(i)] = i;
    auto l = ganzzahlListe(aufsteigend);
    l->invertList();
    EXPECT_EQ(l->count(), 65535);
    EXPECT_EQ(l->currentPos(), 65535);
    std::vector<int> absteigend(aufsteigend.rbegin(), aufsteigend.rend());
    EXPECT_EQ(werte(*l), absteigend);
}

TEST(ListClssTest, ListToTreeIsBalanced)
{
    auto l = ganzzahlListe({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::unique_ptr<TBinTreeNode> baum(l->listeToBinTreeNode());
    EXPECT_EQ(baum->count(), 10);
    EXPECT_TRUE(baum->balanced());
    // The root is index 4. The left half 0 to 3 has its root at 1, then comes 2, then 3, which
    // makes four levels. The right half 5 to 9 has its root at 7.
    EXPECT_EQ(baum->depth(), 4);
    EXPECT_EQ(ganzzahl(baum->getElem()), 4);   // (0 + 9) div 2
    EXPECT_EQ(ganzzahl(baum->left->getElem()), 1);
    EXPECT_EQ(ganzzahl(baum->right->getElem()), 7);
    // The tree holds copies, so list and tree can be freed independently of each other.
    EXPECT_NE(baum->getElem(), l->getElemN(4));
    EXPECT_EQ(TListe().listeToBinTreeNode(), nullptr);
}

TEST(ListClssTest, ARingWrapsAroundThroughTheSentinel)
{
    auto l = ganzzahlListe({1, 2, 3});
    l->makeRing();
    l->reset();
    std::vector<int> gesehen;
    std::vector<int> positionen;
    // A ring has no end position, so the walk needs a counter. Three elements and the sentinel,
    // where getElem gives null, make four steps a round, and eight steps show two rounds.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(l->endpos());
        const TBase* e = l->getElem();
        gesehen.push_back(e == nullptr ? -1 : ganzzahl(e));
        positionen.push_back(l->currentPos());
        l->advance();
    }
    EXPECT_THAT(gesehen, ElementsAre(1, 2, 3, -1, 1, 2, 3, -1));
    EXPECT_THAT(positionen, ElementsAre(0, 1, 2, 3, 0, 1, 2, 3));
    // a ring still empties and frees without looping
    l->clear();
    EXPECT_TRUE(l->empty());
    l->insertLast(new TInteger(5));
    EXPECT_THAT(werte(*l), ElementsAre(5));
}

// ---------------------------------------------------------------------------
// Element sets

TEST(ListClssTest, ClearDoublesKeepsFirstOccurrences)
{
    struct Fall {
        std::vector<int> vorher;
        std::vector<int> nachher;
        bool done;
    };
    for (const Fall& f : std::vector<Fall>{{{1, 2, 1, 3, 2}, {1, 2, 3}, true},
                                           {{1, 2, 3}, {1, 2, 3}, false},
                                           {{4, 4, 4, 4}, {4}, true},
                                           {{}, {}, false}}) {
        SCOPED_TRACE(::testing::PrintToString(f.vorher));
        auto l = ganzzahlListe(f.vorher);
        // Starts as the opposite of the expected value, so a call that leaves the flag untouched
        // fails the test.
        bool done = !f.done;
        l->clearDoubles(done);
        EXPECT_EQ(werte(*l), f.nachher);
        EXPECT_EQ(done, f.done);
    }

    // tb may be an element of the list itself
    auto l = ganzzahlListe({7, 1, 7, 7});
    bool done = false;
    // The first 7 stays and those at index 2 and 3 go, the argument among them. The reference
    // element is thus freed during the call and must not be used afterwards.
    l->clearDoubles(l->getElemN(2), done);
    EXPECT_TRUE(done);
    EXPECT_THAT(werte(*l), ElementsAre(7, 1));
}

TEST(ListClssTest, EqualAndVariousElements)
{
    auto a = ganzzahlListe({1, 2, 3, 4});
    auto b = ganzzahlListe({4, 9, 2});
    EXPECT_EQ(a->numberOfEqualElements(*b), 2);
    std::unique_ptr<TListe> gemeinsam(a->equalElements(*b));
    // Walking a meets 2 before 4, yet 4 comes first in the result.
    EXPECT_THAT(werte(*gemeinsam), ElementsAre(4, 2));   // reverse order

    EXPECT_TRUE(a->onlyEqualElements(*ganzzahlListe({4, 3, 2, 1})));
    EXPECT_FALSE(a->onlyEqualElements(*ganzzahlListe({4, 3, 2})));
    // The lengths agree here and each element of the argument occurs in a, but the 1 has no
    // partner. A check in one direction only would miss that.
    EXPECT_FALSE(a->onlyEqualElements(*ganzzahlListe({4, 3, 2, 2})));

    EXPECT_TRUE(a->onlyVariousElements());
    EXPECT_FALSE(ganzzahlListe({1, 2, 1})->onlyVariousElements());
    EXPECT_TRUE(TListe().onlyVariousElements());

    EXPECT_FALSE(a->differentClasses());
    // A TLongint counts as a different class although it holds a whole number like the others.
    a->insertLast(new TLongint(5));
    a->gotoN(1);
    EXPECT_TRUE(a->differentClasses());
    EXPECT_EQ(a->currentPos(), 1);
    EXPECT_FALSE(TListe().differentClasses());
}

TEST(ListClssTest, PartSortGroupsByClassInReverseOrderOfAppearance)
{
    TListe l;
    l.insertLast(new TInteger(3));
    l.insertLast(new TString("b"));
    l.insertLast(new TInteger(1));
    l.insertLast(new TString("a"));
    l.insertLast(new TInteger(2));
    // The strings, which appear second, move in front of the integers. The input order is not kept
    // inside a group either: 3, 1, 2 ends up as 1, 2, 3.
    l.partSort();
    std::vector<std::string> inhalt;
    for (const TBase* o : objekte(l)) {
        if (const auto* s = dynamic_cast<const TString*>(o))
            inhalt.push_back(s->getValue());
        else
            inhalt.push_back(std::string(1, static_cast<char>('0' + ganzzahl(o))));
    }
    EXPECT_THAT(inhalt, ElementsAre("a", "b", "1", "2", "3"));
    TListe leer;
    leer.partSort();
    EXPECT_TRUE(leer.empty());
}

// ---------------------------------------------------------------------------
// Sorted list

TEST(ListClssTest, SortListeInsertsInOrderAndRefusesOtherClasses)
{
    TSortListe l;
    l.insert(new TExtended(1.0L));
    l.insert(new TExtended(3.0L));
    // insert ignores the cursor and finds the place by comparing: 2.0 goes between 1.0 and 3.0,
    // and the cursor moves to it at index 1.
    auto* zwei = new TExtended(2.0L);
    EXPECT_TRUE(l.insert(zwei));
    EXPECT_EQ(l.getElem(), zwei);
    EXPECT_EQ(l.currentPos(), 1);

    auto* fremd = new TInteger(2);
    EXPECT_FALSE(l.insert(fremd));
    delete fremd;
    EXPECT_EQ(l.count(), 3);
    EXPECT_EQ(l.getErrorNumber(), 2);
    EXPECT_EQ(l.getErrorText(),
              "In eine sortierte Liste können keine Exemplare unterschiedlicher Klassen eingefügt werden.");

    // an equal element goes in front of the existing one
    auto* zweiB = new TExtended(2.0L);
    l.insert(zweiB);
    EXPECT_EQ(l.getElemN(1), zweiB);
    EXPECT_EQ(l.getElemN(2), zwei);

    // the positional insertions stay unordered
    l.insertFirst(new TExtended(9.0L));
    EXPECT_EQ(dynamic_cast<TExtended&>(*l.getElemFirst()).getValue(), 9.0L);
}

TEST(ListClssTest, MergeTakesCopiesOrRefusesWithoutLoss)
{
    auto l = ganzzahlListe<TSortListe>({});
    for (int w : {1, 5, 9})
        l->insert(new TInteger(w));
    // insert sorts these to 2 6 before the merge. Merging 1 5 9 with 2 6 then gives 1 2 5 6 9, and
    // the merged list is used up, its pointer null.
    TSortListe* andere = new TSortListe();
    for (int w : {6, 2})
        andere->insert(new TInteger(w));
    EXPECT_TRUE(l->merge(andere));
    EXPECT_EQ(andere, nullptr);
    EXPECT_THAT(werte(*l), ElementsAre(1, 2, 5, 6, 9));

    // another class: nothing merged, every element kept
    TSortListe* fremd = new TSortListe();
    // insertLast lets the two classes into one list, which insert would refuse. The first element
    // would fit the target and the second would not, so the merge has to be refused as a whole.
    fremd->insertLast(new TInteger(3));
    fremd->insertLast(new TLongint(4));
    EXPECT_FALSE(l->merge(fremd));
    ASSERT_NE(fremd, nullptr);
    EXPECT_EQ(fremd->count(), 2);
    EXPECT_EQ(l->count(), 5);
    EXPECT_EQ(l->getErrorNumber(), 2);
    delete fremd;

    // no room: nothing merged either
    auto klein = std::make_unique<TSortListe>(2);
    klein->insert(new TInteger(1));
    TSortListe* zwei = new TSortListe();
    zwei->insert(new TInteger(2));
    zwei->insert(new TInteger(3));
    // 1 + 2 elements exceed the maximum of 2. Error number 1 stands for missing room, while 2
    // above stands for a foreign class.
    EXPECT_FALSE(klein->merge(zwei));
    ASSERT_NE(zwei, nullptr);
    EXPECT_EQ(zwei->count(), 2);
    EXPECT_EQ(klein->getErrorNumber(), 1);
    delete zwei;
}

// Only the returned element tells what was found. The cursor is no index of the hit: a search for
// 10 returns the element at index 0 but leaves the cursor at 3.
TEST(ListClssTest, BinSearchFindsWithoutChangingTheOrder)
{
    auto l = std::make_unique<TSortListe>();
    for (int w : {10, 20, 30, 40, 50, 60})
        l->insert(new TInteger(w));
    const std::vector<const TBase*> vorher = objekte(*l);
    struct Fall {
        int gesucht;
        int gefunden;   // -1: none
        int cursor;
    };
    // m = 3 (40); less than the sought value: the cursor ends at m + 1
    for (const Fall& f : std::vector<Fall>{{40, 40, 3},
                                           {10, 10, 3},
                                           {60, 60, 4},
                                           {50, 50, 4},
                                           {35, -1, 3},
                                           {70, -1, 4},
                                           {5, -1, 3}}) {
        SCOPED_TRACE(f.gesucht);
        const TInteger g(f.gesucht);
        const TBase* e = l->binSearch(&g);
        EXPECT_EQ(e != nullptr ? ganzzahl(e) : -1, f.gefunden);
        EXPECT_EQ(l->currentPos(), f.cursor);
        EXPECT_EQ(objekte(*l), vorher);
    }
    // The value 40 is in the list, but as a TInteger. A sought object of another class finds
    // nothing.
    const TLongint fremd(40);
    EXPECT_EQ(l->binSearch(&fremd), nullptr);
    EXPECT_EQ(TSortListe().binSearch(&fremd), nullptr);
}

// ---------------------------------------------------------------------------
// Sortable list: every algorithm sorts; they differ in what happens to equal
// elements and to the objects themselves.

struct Sortierung {
    const char* name;
    std::function<void(TSortableListe&)> sortiere;
    bool behaeltObjekte;   // the objects keep their identity
};

// The lambdas give every algorithm one signature: they choose the argument of quickSort and drop
// the result of mergeSort. The table is built at the first call and then shared.
const std::vector<Sortierung>& sortierungen()
{
    static const std::vector<Sortierung> alle = {
        {"directInsertion", [](TSortableListe& l) { l.directInsertion(); }, false},
        {"directSelection", [](TSortableListe& l) { l.directSelection(); }, true},
        {"quickSort()", [](TSortableListe& l) { l.quickSort(); }, false},
        {"quickSort(likeArray)", [](TSortableListe& l) { l.quickSort(true); }, true},
        {"mergeSort", [](TSortableListe& l) { l.mergeSort(); }, false},
        {"bubbleSort", [](TSortableListe& l) { l.bubbleSort(); }, true},
    };
    return alle;
}

TEST(ListClssTest, EverySortSortsAscending)
{
    std::vector<int> gemischt;
    unsigned x = 12345;
    for (int i = 0; i < 300; ++i) {
        // Unsigned arithmetic wraps around by definition, and the start value is fixed, so every
        // run sorts the same numbers. 300 values below 50 are bound to contain many duplicates.
        x = x * 1103515245u + 12345u;
        gemischt.push_back(static_cast<int>((x >> 16) % 50));
    }
    const std::vector<std::vector<int>> eingaben = {
        {}, {7}, {2, 1}, {1, 2, 3, 4}, {4, 3, 2, 1}, {3, 1, 3, 1, 2}, {5, 5, 5, 5, 5}, gemischt,
    };
    for (const Sortierung& s : sortierungen()) {
        for (const std::vector<int>& eingabe : eingaben) {
            SCOPED_TRACE(::testing::Message() << s.name << " " << ::testing::PrintToString(eingabe));
            auto l = ganzzahlListe<TSortableListe>(eingabe);
            const std::vector<const TBase*> vorher = objekte(*l);
            s.sortiere(*l);
            std::vector<int> erwartet = eingabe;
            std::sort(erwartet.begin(), erwartet.end());
            EXPECT_EQ(werte(*l), erwartet);
            EXPECT_EQ(l->getErrorNumber(), 0);
            const std::vector<const TBase*> nachher = objekte(*l);
            const std::set<const TBase*> alt(vorher.begin(), vorher.end());
            // True when no element of the sorted list is new, which is also the case for an empty
            // list.
            const bool alleAlt = std::all_of(nachher.begin(), nachher.end(), [&](auto* o) { return alt.count(o) > 0; });
            if (s.behaeltObjekte) {
                EXPECT_TRUE(alleAlt);
            } else if (eingabe.size() > 1) {
                // At least one object must be a copy. Lists with fewer than two elements are left
                // out, since they need no sorting and nothing is demanded of their objects.
                EXPECT_FALSE(alleAlt);
            }
        }
    }
}

TEST(ListClssTest, SortsPlaceEqualElementsAsTheirAlgorithmDoes)
{
    // Builds a fresh list for each algorithm, since sorting changes it. The keys are 2 1 2 1 2
    // with tags a to e, so a stable sort gives b d, then a c e.
    auto mach = [] {
        auto l = std::make_unique<TSortableListe>();
        l->insertLast(new TSchluessel(2, 'a'));
        l->insertLast(new TSchluessel(1, 'b'));
        l->insertLast(new TSchluessel(2, 'c'));
        l->insertLast(new TSchluessel(1, 'd'));
        l->insertLast(new TSchluessel(2, 'e'));
        return l;
    };
    auto l = mach();
    l->bubbleSort();
    EXPECT_EQ(tags(*l), "bdace");   // stable
    l = mach();
    l->directInsertion();
    EXPECT_EQ(tags(*l), "dbeca");   // equal elements reversed
    l = mach();
    EXPECT_TRUE(l->mergeSort());
    // merging puts the elements of the second run in front of equal ones
    EXPECT_EQ(tags(*l), "dbeca");
}

TEST(ListClssTest, MergeSortRefusesMixedClassesAndKeepsEverything)
{
    // The foreign element comes last, so a merge sort that checked classes only while moving nodes
    // would already have changed the list. Same addresses in the same order show that nothing was
    // touched.
    auto l = ganzzahlListe<TSortableListe>({3, 1, 2});
    l->insertLast(new TLongint(0));
    const std::vector<const TBase*> vorher = objekte(*l);
    EXPECT_FALSE(l->mergeSort());
    EXPECT_EQ(objekte(*l), vorher);
    EXPECT_EQ(l->getErrorNumber(), 2);
}

TEST(ListClssTest, QuickSortHelpersSplitAroundThePivot)
{
    auto l = ganzzahlListe<TSortableListe>({5, 1, 7, 3, 9});
    TSortableListe kleiner;
    TSortableListe groesser;
    // 5, 1 and 3 lie below the pivot 6, while 7 and 9 lie above it. Elements are put at the front
    // of their part, so each part comes out reversed.
    l->teileAuf(new TInteger(6), kleiner, groesser);
    EXPECT_TRUE(l->empty());
    EXPECT_THAT(werte(kleiner), ElementsAre(3, 1, 5));   // each in front of the one before
    EXPECT_THAT(werte(groesser), ElementsAre(6, 9, 7));  // the pivot in front

    auto z = ganzzahlListe<TSortableListe>({1, 4, 2, 3, 0});
    TSortableListe z1;
    TSortableListe z2;
    // The input falls into the ascending runs 1 4, 2 3 and 0, which go to the two lists in turn.
    // That is why the 0 follows the 4 in the first one.
    z->verteilen(z1, z2);
    EXPECT_THAT(werte(z1), ElementsAre(1, 4, 0));
    EXPECT_THAT(werte(z2), ElementsAre(2, 3));
    // One pass merges the runs pairwise: 1 4 with 2 3 gives 1 2 3 4, and the 0 has no partner and
    // stays a run of its own. A full sort needs another pass.
    z->mischen(z1, z2);
    EXPECT_THAT(werte(*z), ElementsAre(1, 2, 3, 4, 0));
}

// ---------------------------------------------------------------------------

TEST(ListClssDeathTest, WriteEndsTheProgramWithFailure)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    TListe leer;
    leer.write();   // nothing to write: returns
    auto l = ganzzahlListe({1});
    // The statement runs in a child process, so ending the program does not end the test run. The
    // pattern is matched against what the child writes to stderr, and the dot is escaped because
    // it is a regular expression.
    EXPECT_EXIT(mitMeldungAufStderr([&] { l->write(); }), ::testing::ExitedWithCode(EXIT_FAILURE),
                "TBase\\.writeValue wurde nicht überschrieben");
}

} // namespace

}  // namespace test_listClssTest
