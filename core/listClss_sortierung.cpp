// The sorted list (ordered insertion, merge, binary search) and the
// sortable list with its five sorting methods.
#include "core/listClss.h"

#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// TSortListe

TSortListe* TSortListe::copy() const
{
    // The cast is valid only if TListe::copy() yields an object of the list's own class.
    return static_cast<TSortListe*>(TListe::copy());
}

// The cursor walks past the elements that compare -1 with tb and stops at the first that does not,
// so an equal element ends the walk too. Inserting 3 into 1, 3, 5 stops at position 1. If the walk
// runs off the end, currentPos() equals count() and getElem() is no longer asked. False is
// returned for null or a foreign class, and the caller then still holds tb.
bool TSortListe::insert(TBase* tb)
{
    if (tb == nullptr)
        return false;
    reset();
    if (empty())
        return TListe::insert(tb);
    if (!gleicheKlasse(*tb, *getElem())) {
        setErrorNumber(2);
        return false;
    }
    while (currentPos() < count() && getElem()->compare(tb) == -1)
        advance();
    return TListe::insert(tb);
}

// Moves the elements of l into this list in order. On success, l is deleted and set to null; on
// failure it keeps its elements and stays with the caller, because both checks run before the
// first change. A null l counts as an empty list.
bool TSortListe::merge(TSortListe*& l)
{
    if (l == nullptr)
        return true;
    // Merging with itself would never drain l, since each copy taken from the front would land in
    // the same list again.
    if (l == this)
        return false;
    const std::vector<TListNode*> fremd = l->nodes();
    // Every element must be of the class the ordered insertion accepts.
    const TBase* muster = !empty() ? nodeAt(0)->value.get()
                                   : (fremd.empty() ? nullptr : fremd.front()->value.get());
    // muster is null only when both lists are empty, and then this loop has no round to run.
    for (TListNode* node : fremd) {
        if (!gleicheKlasse(*muster, *node->value)) {
            setErrorNumber(2);
            return false;
        }
    }
    if (static_cast<unsigned>(count()) + l->count() > getMaxCount()) {
        setErrorNumber(1);
        return false;
    }
    while (!l->empty()) {
        insert(l->getElemFirst()->copy());   // accepted: class and room checked
        l->deleteFirst();
    }
    delete l;
    l = nullptr;
    return true;
}

// Returns the element found, which the list keeps owning, or null. It needs the list in ascending
// order, and as a side effect it moves the cursor unless the list is empty.
TBase* TSortListe::binSearch(const TBase* tb)
{
    if (empty())
        return nullptr;
    // The search halves a range of positions; the list itself stays as it is.
    const std::vector<TListNode*> knoten = nodes();
    // The candidates are the positions from a up to but not including b. With five elements, m is
    // first 2; a result of -1 leaves 3 and 4, a result of 1 leaves 0 and 1. Any result other than
    // -1, 0 or 1 ends the search without a find.
    std::size_t a = 0;
    std::size_t b = knoten.size();
    TBase* gefunden = nullptr;
    int ersterVergleich = 0;
    bool erster = true;
    while (a < b) {
        const std::size_t m = a + (b - a) / 2;
        TBase* elem = knoten[m]->value.get();
        const int c = elem->compare(tb);
        if (erster) {
            ersterVergleich = c;
            erster = false;
        }
        if (c == 0) {
            gefunden = elem;
            break;
        }
        if (c == -1)
            a = m + 1;
        else if (c == 1)
            b = m;
        else
            break;
    }
    // The cursor depends on the first comparison alone, not on where the search ended: with five
    // elements it goes to 3 if the middle one was smaller than tb, otherwise to 2.
    const int mitte = count() / 2;
    gotoN(ersterVergleich == -1 ? mitte + 1 : mitte);
    return gefunden;
}

// ---------------------------------------------------------------------------
// TSortableListe

TSortableListe* TSortableListe::copy() const
{
    return static_cast<TSortableListe*>(TListe::copy());
}

void TSortableListe::directInsertion()
{
    if (count() < 2)
        return;
    // Before round i the positions 0 to i-1 are sorted. Element i is copied, removed and put back
    // at its place among them: 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. deleteElem() relies on
    // getElemN() having set the cursor to that element.
    for (Word i = 1; i < count(); ++i) {
        TBase* kopie = getElemN(i)->copy();
        deleteElem();
        reset();
        // After the removal, position i holds the next unsorted element, so the walk must stop
        // there.
        while (currentPos() < i && getElem()->compare(kopie) == -1)
            advance();
        insert(kopie);
    }
}

// Exchanges the values and leaves the nodes linked as they are, which keeps the pointers in knoten
// valid throughout.
void TSortableListe::directSelection()
{
    std::vector<TListNode*> knoten = nodes();
    if (knoten.size() < 2)
        return;
    for (std::size_t i = 0; i + 1 < knoten.size(); ++i) {
        std::size_t kleinstes = i;
        for (std::size_t k = i + 1; k < knoten.size(); ++k) {
            if (knoten[k]->value->compare(knoten[kleinstes]->value.get()) == -1)
                kleinstes = k;
        }
        if (kleinstes != i)
            std::swap(knoten[i]->value, knoten[kleinstes]->value);
    }
    reset();
}

void TSortableListe::bubbleSort()
{
    std::vector<TListNode*> knoten = nodes();
    const std::size_t n = knoten.size();
    if (n < 2)
        return;
    // After pass p the last p+1 values are final, so the inner loop gets one step shorter each
    // time. The bounds are written as sums because n - 2 - p could wrap in unsigned arithmetic.
    // Only a result of 1 swaps, so equal elements keep their order.
    for (std::size_t p = 0; p + 2 <= n; ++p) {
        bool getauscht = false;
        for (std::size_t j = 0; j + p + 2 <= n; ++j) {
            if (knoten[j]->value->compare(knoten[j + 1]->value.get()) == 1) {
                std::swap(knoten[j]->value, knoten[j + 1]->value);
                getauscht = true;
            }
        }
        if (!getauscht)
            break;
    }
    reset();
}

void TSortableListe::quickSort(bool /*likeArray*/)
{
    std::vector<TListNode*> knoten = nodes();
    if (knoten.empty())
        return;
    auto wert = [&knoten](int i) { return knoten[static_cast<std::size_t>(i)]->value.get(); };
    // Ranges still to sort; a stack instead of recursion keeps the depth flat.
    std::vector<std::pair<int, int>> bereiche{{0, static_cast<int>(knoten.size()) - 1}};
    while (!bereiche.empty()) {
        const auto [l, r] = bereiche.back();
        bereiche.pop_back();
        // The pivot is a pointer to the object, not to its node. Swaps hand the object to another
        // node without destroying it, so the pointer stays valid during the partition.
        const TBase* pivot = wert((l + r) / 2);
        int i = l;
        int j = r;
        do {
            while (i <= r && wert(i)->compare(pivot) == -1)
                ++i;
            while (j >= l && wert(j)->compare(pivot) == 1)
                --j;
            if (i <= j) {
                std::swap(knoten[static_cast<std::size_t>(i)]->value, knoten[static_cast<std::size_t>(j)]->value);
                ++i;
                --j;
            }
        } while (i <= j);
        // Only an element that does not compare equal to itself can stop the
        // scans from crossing; the range still shrinks then.
        if (j >= r)
            j = r - 1;
        if (i <= l)
            i = l + 1;
        if (l < j)
            bereiche.emplace_back(l, j);
        if (i < r)
            bereiche.emplace_back(i, r);
    }
    reset();
}

// Empties this list into the two targets and takes ownership of vergleich. The pivot goes to
// kleiner if that is empty, otherwise to the front of groesser. Neither part can then be as long
// as the source was with its pivot, which is what makes quickSort() end.
void TSortableListe::teileAuf(TBase* vergleich, TSortableListe& kleiner, TSortableListe& groesser)
{
    std::unique_ptr<TBase> pivot(vergleich);
    reset();
    while (!empty()) {
        TBase* elem = getElem();
        TSortableListe& ziel = elem->compare(pivot.get()) == -1 ? kleiner : groesser;
        std::unique_ptr<TBase> kopie(elem->copy());
        if (ziel.insert(kopie.get()))
            kopie.release();
        deleteElem();
    }
    if (kleiner.empty()) {
        if (kleiner.insert(pivot.get()))
            pivot.release();
    } else if (groesser.insertFirst(pivot.get())) {
        pivot.release();
    }
}

void TSortableListe::quickSort()
{
    if (empty())
        return;
    // Parts still to sort, the leftmost on top; a part of at most one element
    // is final and is appended to this list.
    std::vector<std::unique_ptr<TSortableListe>> teile;
    // The pivot is copied and removed before the split, so teileAuf() sees only the other
    // elements. Pushing kleiner last puts it on top, and the parts reach this list in ascending
    // order.
    auto aufteilen = [&teile](TSortableListe& quelle) {
        TBase* pivot = quelle.getElemN(quelle.count() / 2)->copy();
        quelle.deleteElem();
        auto kleiner = std::make_unique<TSortableListe>();
        auto groesser = std::make_unique<TSortableListe>();
        quelle.teileAuf(pivot, *kleiner, *groesser);
        teile.push_back(std::move(groesser));
        teile.push_back(std::move(kleiner));
    };
    aufteilen(*this);
    while (!teile.empty()) {
        std::unique_ptr<TSortableListe> teil = std::move(teile.back());
        teile.pop_back();
        if (teil->count() > 1) {
            aufteilen(*teil);
        } else {
            TListe* fertig = teil.release();
            concat(fertig);   // fits: the list held these elements before
        }
    }
}

// Deals the ascending runs out in turn: 3, 5, 2, 4, 1 gives 3, 5, 1 in ziel1 and 2, 4 in ziel2. If
// there is no descent, ziel2 stays empty, which mergeSort() takes as the sign that the list is
// sorted.
void TSortableListe::verteilen(TSortableListe& ziel1, TSortableListe& ziel2)
{
    TSortableListe* ziel = &ziel1;
    const TBase* vorher = nullptr;
    while (!empty()) {
        TBase* elem = getElemFirst();
        if (vorher != nullptr && elem->compare(vorher) == -1)
            ziel = ziel == &ziel1 ? &ziel2 : &ziel1;
        std::unique_ptr<TBase> kopie(elem->copy());
        if (!ziel->insertLast(kopie.get()))
            return;   // the target is full: the rest stays here
        // vorher must point to the copy now owned by the target, because the original is deleted
        // next.
        vorher = kopie.release();
        deleteFirst();
    }
}

namespace {

// The length of the ascending run at the front of l: it ends before the first
// element that its predecessor compares 1 or 2 with.
TListe::Word laufLaenge(const std::vector<TListNode*>& knoten)
{
    if (knoten.empty())
        return 0;
    std::size_t k = 1;
    while (k < knoten.size() && knoten[k - 1]->value->compare(knoten[k]->value.get()) <= 0)
        ++k;
    return static_cast<TListe::Word>(k);
}

} // namespace

// Merges the front runs of both sources pair by pair and appends each result here. From 3, 5, 1
// and 2, 4 it makes 2, 3, 4, 5 and then 1. An exhausted source supplies a run of length 0, so the
// other run passes through unchanged.
void TSortableListe::mischen(TSortableListe& quelle1, TSortableListe& quelle2)
{
    if (static_cast<unsigned>(count()) + quelle1.count() + quelle2.count() > getMaxCount()) {
        setErrorNumber(1);
        return;
    }
    while (!quelle1.empty() || !quelle2.empty()) {
        auto lauf1 = std::make_unique<TSortListe>();
        auto lauf2 = std::make_unique<TSortListe>();
        quelle1.moveFirstTo(*lauf1, laufLaenge(quelle1.nodes()));
        quelle2.moveFirstTo(*lauf2, laufLaenge(quelle2.nodes()));
        // merge() deletes its argument on success, so the unique_ptr has to give it up first.
        // After a failure zweiter still owns its run.
        TSortListe* zweiter = lauf2.release();
        if (!lauf1->merge(zweiter)) {
            // Runs of different classes are not merged; nothing is dropped.
            setErrorNumber(2);
            TListe* rest = zweiter;
            TListe* erster = lauf1.release();
            concat(erster);
            concat(rest);
            continue;
        }
        TListe* gemischt = lauf1.release();
        concat(gemischt);
    }
}

bool TSortableListe::mergeSort()
{
    if (differentClasses()) {
        setErrorNumber(2);
        return false;
    }
    // A consistent order needs about log2(count) passes; the bound only stops
    // an order that contradicts itself.
    constexpr int maxDurchlaeufe = 64;
    // Each pass empties this list into the two targets and refills it with longer runs. An empty
    // list ends in the first pass with true.
    for (int durchlauf = 0; durchlauf < maxDurchlaeufe; ++durchlauf) {
        auto ziel1 = std::make_unique<TSortableListe>();
        auto ziel2 = std::make_unique<TSortableListe>();
        verteilen(*ziel1, *ziel2);
        if (ziel2->empty()) {
            TListe* alles = ziel1.release();
            concat(alles);
            return true;
        }
        mischen(*ziel1, *ziel2);
    }
    return true;
}
