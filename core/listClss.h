#pragma once

// The cursor list of data objects and its sorted kinds.
//
// TListe is a singly linked list of TBase objects behind a head sentinel,
// with a cursor: `current` is the node before the current element, so the
// current element is current->next and "current->next == nullptr" is the end
// position. The list owns every element it holds; deleting or replacing an
// element frees it. Counters are 16 bits wide: a list holds at most
// `maxCount` (at most 65535) elements.
//
// Object pointers handed to the list pass to it; an insertion that the list
// refuses (full list, or a sorted list refusing another class) returns false
// and leaves the object with the caller.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/baseClss.h"

class TBinTreeNode;

// One element of a TListe; used only inside the list. Owns its value.
class TListNode {
public:
    explicit TListNode(TBase* tb = nullptr) : value(tb) {}
    TListNode(const TListNode&) = delete;
    TListNode& operator=(const TListNode&) = delete;

    std::unique_ptr<TBase> value;
    TListNode* next = nullptr;
};

class TListe : public TBase {
public:
    using Word = std::uint16_t;
    static constexpr Word maxListLength = 65535;

    static const TKlassenInfo klasse;

    TListe();
    explicit TListe(Word max);
    ~TListe() override;
    TListe(const TListe&) = delete;
    TListe& operator=(const TListe&) = delete;

    const char* className() const override { return klasse.name; }

    // state
    bool empty() const { return number == 0; }
    Word count() const { return number; }
    Word currentPos() const { return position; }
    bool endpos() const { return current->next == nullptr; }
    Word getMaxCount() const { return maxCount; }
    Word getErrorNumber() const { return errorNumber; }
    // 1: the list was full (names this list's maximum); 2: a sorted list
    // refused an element of another class; otherwise "".
    std::string getErrorText() const;

    // cursor movement
    void reset();
    void advance();
    void goBack();
    void gotoEnd();
    void gotoN(int n);

    // reading; the elements stay owned by the list
    TBase* getElem() const;
    TBase* getElemN(int n);
    TBase* getElemFirst();
    TBase* getElemLast();

    // insertion; true when the list took tb (a full list refuses it with
    // errorNumber 1; nullptr is never taken)
    bool insert(TBase* tb);
    bool insertN(int n, TBase* tb);
    bool insertFirst(TBase* tb);
    bool insertLast(TBase* tb);

    // removal and replacement ("delete" of the design: deleteElem)
    void deleteElem();
    void deleteElem(const TBase* tb);
    void deleteN(Word n);
    void deleteAllN(Word n);
    void deleteFirst();
    void deleteLast();
    // true when tb replaced the current element (nothing at the end position)
    bool update(TBase* tb);
    bool updateN(int n, TBase* tb);
    void clear();
    void exchange(Word i, Word j);

    // searching (element->compare(tb) == 0)
    TBase* findElemFromCurrentPos(const TBase* tb);
    TBase* findElem(const TBase* tb);
    TBase* lookUp(const TBase* tb);
    Word elemPosFromCurrentPos(const TBase* tb);
    Word elemPos(const TBase* tb);

    // whole-list operations
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TListe* copy() const override;
    void copyNodes(TListe& l) const;
    void concatCopy(TListe& l);
    // Moves all nodes of l to the end of this list, frees l and sets it to
    // nullptr. When they would not fit (maxCount), nothing moves, l stays,
    // errorNumber becomes 1 and the result is false.
    bool concat(TListe*& l);
    TListe* cutLast(int stelle);
    TListe* cutFirst(int stelle);
    void invertNodes(TListe& l) const;
    TListe* invert() const;
    void invertList();
    // A balanced tree of copies; nullptr for an empty list.
    TBinTreeNode* listeToBinTreeNode() const;
    void makeRing();
    void write() const;
    bool differentClasses() const;
    void partSort();
    void clearDoubles(const TBase* tb, bool& done);
    void clearDoubles(bool& done);
    int numberOfEqualElements(TListe& l) const;
    bool onlyEqualElements(TListe& l) const;
    bool onlyVariousElements() const;
    TListe* equalElements(TListe& l) const;

    // Stream form: the count as an integer, then for each element its class
    // name and its payload. saveNodes and loadNodes work inside a stream and
    // let the stream's read and write errors (exceptions) pass; loadNodes
    // changes nothing when it fails. save and load work on a file, throw
    // nothing and report a failure as false with the German error text.
    void saveNodes(TWriter& w) const;
    void loadNodes(TReader& r);
    bool save(const std::string& name, std::string& fehlerText) const;
    bool load(const std::string& name, std::string& fehlerText);

protected:
    void setErrorNumber(Word e) { errorNumber = e; }
    // An empty list of this list's class (copy and the cuts keep the class).
    virtual TListe* newEmpty() const { return new TListe(); }
    // Moves the first k elements (k <= count) to the end of target, which
    // must have room for them; both cursors are reset.
    void moveFirstTo(TListe& target, Word k);
    // The nodes in list order (for the sorts that work by position).
    std::vector<TListNode*> nodes() const;
    // The node of element i (i < count).
    TListNode* nodeAt(Word i) const;

private:
    // Makes a ring list linear again (the structural operations work on
    // linear lists).
    void unlinkRing();
    // The node of the last element (the sentinel for an empty list).
    TListNode* lastNode() const;
    // Puts the cursor on position k (0..number) without a visible walk.
    void setCursor(Word k) const;
    // Reads the list form into a new list; throws on any error. tooMany is set
    // when the count exceeds this list's maxCount.
    std::unique_ptr<TListe> readNodes(TReader& r, bool& tooMany) const;
    // Replaces the elements by those of neu; the cursor is reset.
    void installNodes(std::unique_ptr<TListe> neu);

    TListNode dummy;
    mutable TListNode* current;
    Word number = 0;
    mutable Word position = 0;
    Word maxCount = maxListLength;
    Word errorNumber = 0;
};

// Keeps ascending order by compare as elements are inserted.
class TSortListe : public TListe {
public:
    static const TKlassenInfo klasse;
    using TListe::TListe;
    const char* className() const override { return klasse.name; }
    TSortListe* copy() const override;

    // Ordered insertion (hides TListe::insert): in front of the first element
    // that is not less than tb; refuses (errorNumber 2) an element whose class
    // differs from the first element's. The cursor ends on tb.
    bool insert(TBase* tb);
    // Inserts copies of all elements of l in order, then frees l and sets it
    // to nullptr. When l holds an element of another class than this list's
    // elements, nothing is merged, l stays, errorNumber becomes 2 and the
    // result is false; the same with errorNumber 1 when they would not fit.
    bool merge(TSortListe*& l);
    TBase* binSearch(const TBase* tb);

protected:
    TListe* newEmpty() const override { return new TSortListe(); }
};

// Offers several in-place sorting algorithms (ascending by compare; a result
// of 2 counts as neither less nor greater). directSelection, bubbleSort and
// quickSort(likeArray) move the objects themselves; directInsertion,
// quickSort() and mergeSort replace elements by copies. Where the cursor
// stands after a sort is not part of its result.
class TSortableListe : public TListe {
public:
    static const TKlassenInfo klasse;
    using TListe::TListe;
    const char* className() const override { return klasse.name; }
    TSortableListe* copy() const override;

    void directInsertion();
    void directSelection();
    void quickSort();
    // In place over positions; the argument does not change the algorithm.
    void quickSort(bool likeArray);
    // Refuses (errorNumber 2, false, list unchanged) a list of mixed classes.
    bool mergeSort();
    void bubbleSort();

    // helpers of quickSort() and mergeSort()
    // Takes over vergleich (the pivot) and moves copies of all elements into
    // kleiner (less than the pivot) or groesser, each at the list's unmoving
    // cursor; then the pivot goes in front of groesser, or into kleiner when
    // that stayed empty. This list ends empty.
    void teileAuf(TBase* vergleich, TSortableListe& kleiner, TSortableListe& groesser);
    // Moves copies of the elements, in order, to ziel1 and ziel2, switching
    // the target at each element less than the one before.
    void verteilen(TSortableListe& ziel1, TSortableListe& ziel2);
    // Rebuilds this list run by run from the two sources, merging each pair
    // of runs. Runs of different classes are appended unmerged (errorNumber
    // 2); when everything would not fit, nothing moves (errorNumber 1).
    void mischen(TSortableListe& quelle1, TSortableListe& quelle2);

protected:
    TListe* newEmpty() const override { return new TSortableListe(); }
};

// Registers TListe, TSortListe and TSortableListe (with their ancestors) by
// name. They cannot be read from a stream as elements: a stream naming them is
// refused. Safe to call again.
void registriereListenKlassen();
