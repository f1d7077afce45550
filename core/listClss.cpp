/*
 * Keeps owned objects in a singly linked chain and works at a cursor: gotoN and advance place it,
 * insert and deleteElem change the chain directly behind it. The fields current, position and
 * number must change together, because the searching and copying loops stop on the counters and
 * not on a null link, which lets them end on a ring as well. The cuts and concat open a ring and
 * relink nodes without copying, while copy, invert and partSort clone the values. Loading fills a
 * separate list and moves its nodes in only after the whole count has been read.
 */
#include "core/listClss.h"

#include "core/treeclss.h"
#include "platform/numbertext.h"
#include "platform/valuestream.h"

#include <exception>
#include <utility>

// Constant initialization makes these records usable before any dynamic initializer runs, so
// linking them by address does not depend on the order of the source files.
constinit const TKlassenInfo TListe::klasse{"TListe", &TBase::klasse, nullptr};
constinit const TKlassenInfo TSortListe::klasse{"TSortListe", &TListe::klasse, nullptr};
constinit const TKlassenInfo TSortableListe::klasse{"TSortableListe", &TListe::klasse, nullptr};

void registriereListenKlassen()
{
    registriereKlasse(TListe::klasse);
    registriereKlasse(TSortListe::klasse);
    registriereKlasse(TSortableListe::klasse);
}

// ---------------------------------------------------------------------------
// TListe: construction and state

TListe::TListe() : current(&dummy) {}

// The cursor points at the sentinel inside this very object, so a list must never be moved in
// memory member by member.
TListe::TListe(Word max) : current(&dummy), maxCount(max) {}

TListe::~TListe()
{
    clear();
}

// A later successful insertion does not clear errorNumber, so the result of a call, not this text,
// tells whether that call worked.
std::string TListe::getErrorText() const
{
    switch (errorNumber) {
    case 1:
        return "Es können nicht mehr als " + allgemeinerZahlText(maxCount)
               + " Elemente in eine Liste eingefügt werden.";
    case 2:
        return "In eine sortierte Liste können keine Exemplare unterschiedlicher Klassen eingefügt werden.";
    default:
        return "";
    }
}

// Walks from the head without touching the cursor. There is no range check: i must be below
// number, or the walk runs into a null link or, in a ring, past the sentinel.
TListNode* TListe::nodeAt(Word i) const
{
    TListNode* node = dummy.next;
    for (Word k = 0; k < i; ++k)
        node = node->next;
    return node;
}

TListNode* TListe::lastNode() const
{
    // Walk on from the cursor: it always stands on a node of this list.
    TListNode* node = current;
    // Two stop conditions are needed: the last node of a linear list has a null link, that of a
    // ring points to the sentinel.
    while (node->next != nullptr && node->next != &dummy)
        node = node->next;
    return node;
}

// Counts nodes instead of testing links, so a ring gives each element once. The result is a
// snapshot: inserting does not disturb it, but deleting an element leaves its pointer dangling.
std::vector<TListNode*> TListe::nodes() const
{
    std::vector<TListNode*> result;
    result.reserve(number);
    TListNode* node = dummy.next;
    for (Word k = 0; k < number; ++k, node = node->next)
        result.push_back(node);
    return result;
}

void TListe::setCursor(Word k) const
{
    // The cursor is mutable so that const methods can restore it; the cast is needed because dummy
    // is const here while current points to a non-const node.
    current = const_cast<TListNode*>(&dummy);
    for (Word i = 0; i < k; ++i)
        current = current->next;
    position = k;
}

void TListe::unlinkRing()
{
    if (number > 0) {
        TListNode* last = nodeAt(static_cast<Word>(number - 1));
        if (last->next == &dummy)
            last->next = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Cursor movement

void TListe::reset()
{
    current = &dummy;
    position = 0;
}

// At the end of a linear list this does nothing, so position never passes number. With 3 elements
// in a ring, the step from position 3 leads to position 0, not 4.
void TListe::advance()
{
    if (current->next == nullptr)
        return;
    current = current->next;
    // In a ring the step after the end position lands on the sentinel again.
    if (current == &dummy)
        position = 0;
    else
        ++position;
}

// Nodes have no back link, so this walks again from the head. At position 0 the target -1 is
// clamped and the cursor stays at the front.
void TListe::goBack()
{
    gotoN(static_cast<int>(position) - 1);
}

void TListe::gotoEnd()
{
    while (position < number)
        advance();
}

// Out-of-range targets are clamped: a negative n means the first element, anything above number
// the end position behind the last one.
void TListe::gotoN(int n)
{
    if (n < 0)
        n = 0;
    if (n > number)
        n = number;
    // Walking on from the cursor ends on the same node as a walk from the head.
    if (n < position)
        reset();
    while (position < n)
        advance();
}

// ---------------------------------------------------------------------------
// Reading

TBase* TListe::getElem() const
{
    // At the end of a ring current->next is the sentinel, whose value is null, so that case gives
    // nullptr too.
    return current->next == nullptr ? nullptr : current->next->value.get();
}

TBase* TListe::getElemN(int n)
{
    gotoN(n);
    return getElem();
}

TBase* TListe::getElemFirst()
{
    reset();
    return getElem();
}

TBase* TListe::getElemLast()
{
    if (number == 0)
        return nullptr;
    return getElemN(number - 1);
}

// ---------------------------------------------------------------------------
// Insertion

bool TListe::insert(TBase* tb)
{
    if (tb == nullptr)
        return false;
    if (number >= maxCount) {
        errorNumber = 1;
        return false;
    }
    // The new node goes in front of the current element and the cursor stays put, so tb becomes
    // the current element. Inserting several objects in order therefore needs an advance after
    // each; without it they end up reversed.
    auto* node = new TListNode(tb);
    node->next = current->next;
    current->next = node;
    ++number;
    return true;
}

// The cursor moves even when insert then refuses tb. An n beyond the end appends.
bool TListe::insertN(int n, TBase* tb)
{
    gotoN(n);
    return insert(tb);
}

bool TListe::insertFirst(TBase* tb)
{
    reset();
    return insert(tb);
}

bool TListe::insertLast(TBase* tb)
{
    gotoEnd();
    return insert(tb);
}

// ---------------------------------------------------------------------------
// Removal and replacement

void TListe::deleteElem()
{
    TListNode* node = current->next;
    if (node == nullptr || node == &dummy)
        return;
    // The cursor does not move, so the element behind the deleted one becomes current. Deleting
    // loops rely on this and must not advance after a deletion.
    current->next = node->next;
    delete node;
    --number;
    if (number == 0) {
        // Removing the only element of a ring leaves the sentinel linked to itself; clearing the
        // link makes the empty list linear again.
        dummy.next = nullptr;
        reset();
    }
}

void TListe::deleteElem(const TBase* tb)
{
    if (findElem(tb) != nullptr)
        deleteElem();
}

void TListe::deleteN(Word n)
{
    gotoN(n);
    deleteElem();
}

void TListe::deleteAllN(Word n)
{
    gotoN(n);
    // position stays at n while number falls, so the loop ends once everything from n on is gone.
    while (position < number)
        deleteElem();
}

void TListe::deleteFirst()
{
    reset();
    deleteElem();
}

void TListe::deleteLast()
{
    if (number == 0)
        return;
    gotoN(number - 1);
    deleteElem();
}

bool TListe::update(TBase* tb)
{
    TListNode* node = current->next;
    if (tb == nullptr || node == nullptr || node == &dummy)
        return false;
    // Frees the old element; pointers to it obtained earlier from getElem become invalid.
    node->value.reset(tb);
    return true;
}

bool TListe::updateN(int n, TBase* tb)
{
    gotoN(n);
    return update(tb);
}

void TListe::clear()
{
    reset();
    while (number > 0)
        deleteElem();
}

void TListe::exchange(Word i, Word j)
{
    if (i >= number || j >= number)
        return;
    // Only the values change places; the nodes and their links, and with them a ring, stay as they
    // are.
    std::swap(nodeAt(i)->value, nodeAt(j)->value);
    gotoN(i);
}

// ---------------------------------------------------------------------------
// Searching

TBase* TListe::findElemFromCurrentPos(const TBase* tb)
{
    while (position < number) {
        TBase* elem = getElem();
        if (elem->compare(tb) == 0)
            return elem;
        advance();
    }
    return nullptr;
}

TBase* TListe::findElem(const TBase* tb)
{
    reset();
    return findElemFromCurrentPos(tb);
}

// Searches like findElem but puts the cursor back afterwards.
TBase* TListe::lookUp(const TBase* tb)
{
    const Word old = position;
    TBase* found = findElem(tb);
    setCursor(old);
    return found;
}

// A result equal to the count means that nothing was found.
TListe::Word TListe::elemPosFromCurrentPos(const TBase* tb)
{
    findElemFromCurrentPos(tb);
    return position;
}

TListe::Word TListe::elemPos(const TBase* tb)
{
    reset();
    return elemPosFromCurrentPos(tb);
}

// ---------------------------------------------------------------------------
// Whole-list operations

int TListe::compare(const TBase* tb) const
{
    const auto* l = dynamic_cast<const TListe*>(tb);
    if (l == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    Word k = 0;
    const TListNode* a = dummy.next;
    const TListNode* b = l->dummy.next;
    while (k < number && k < l->number && a->value->compare(b->value.get()) == 0) {
        ++k;
        a = a->next;
        b = b->next;
    }
    const bool equal = k == number && k == l->number;
    setCursor(k);
    l->setCursor(k);
    return equal ? 0 : 2;
}

TListe* TListe::copy() const
{
    TListe* l = newEmpty();
    l->maxCount = maxCount;
    copyNodes(*l);
    return l;
}

// Inserts at the cursor of l, advancing to keep the order. The copies are owned by the vector
// until l accepts them, so an exception or a refusal frees them.
void TListe::copyNodes(TListe& l) const
{
    const Word p = position;
    std::vector<std::unique_ptr<TBase>> copies;
    copies.reserve(number);
    for (TListNode* node : nodes())
        copies.emplace_back(node->value->copy());
    for (auto& c : copies) {
        if (l.insert(c.get())) {
            c.release();
            l.advance();
        }
    }
    setCursor(p);
    l.gotoN(p);
}

// The copies exist before the first insertion, so l may be this list itself, which then doubles as
// far as maxCount allows.
void TListe::concatCopy(TListe& l)
{
    std::vector<std::unique_ptr<TBase>> copies;
    copies.reserve(l.number);
    for (TListNode* node : l.nodes())
        copies.emplace_back(node->value->copy());
    for (auto& c : copies) {
        if (insertLast(c.get()))
            c.release();
    }
    l.gotoEnd();
}

bool TListe::concat(TListe*& l)
{
    if (l == nullptr)
        return true;
    if (l == this)
        return false;
    // The sum is formed wider than 16 bits; as a Word, 40000 + 30000 would wrap to 4464 and seem
    // to fit.
    if (static_cast<unsigned>(number) + l->number > maxCount) {
        errorNumber = 1;
        return false;
    }
    l->unlinkRing();
    // The ring state must be read before unlinkRing removes it; the joined list is closed again
    // below if this list was a ring.
    const bool ring = number > 0 && nodeAt(static_cast<Word>(number - 1))->next == &dummy;
    unlinkRing();
    TListNode* last = lastNode();
    if (l->number > 0) {
        last->next = l->dummy.next;
        if (ring)
            l->lastNode()->next = &dummy;
    } else if (ring) {
        last->next = &dummy;
    }
    // The cursor ends on the seam: with 3 elements here and 2 in l, position becomes 3 and the
    // first element from l is current. position has to take the old number before the sum is
    // stored.
    current = last;
    position = number;
    number = static_cast<Word>(number + l->number);
    // l must be emptied before it is deleted, or its destructor would free the nodes that now
    // belong to this list.
    l->dummy.next = nullptr;
    l->number = 0;
    l->reset();
    delete l;
    l = nullptr;
    return true;
}

void TListe::moveFirstTo(TListe& target, Word k)
{
    if (k > number)
        k = number;
    unlinkRing();
    target.unlinkRing();
    // Both cursors go back to the sentinel before nodes move, since a cursor left on a moved node
    // would point into the other list.
    reset();
    target.reset();
    if (k == 0)
        return;
    TListNode* first = dummy.next;
    TListNode* last = nodeAt(static_cast<Word>(k - 1));
    // The chain is cut behind element k - 1 before it is appended; otherwise target would also
    // reach the nodes that stay here.
    dummy.next = last->next;
    last->next = nullptr;
    target.lastNode()->next = first;
    number = static_cast<Word>(number - k);
    target.number = static_cast<Word>(target.number + k);
}

// Keeps the first stelle elements and returns the rest: of 5 elements, cutLast(3) leaves 3 and
// returns 2. The caller owns the result.
TListe* TListe::cutLast(int stelle)
{
    TListe* l = newEmpty();
    if (stelle < 0)
        stelle = 0;
    if (stelle > number)
        stelle = number;
    unlinkRing();
    const auto s = static_cast<Word>(stelle);
    TListNode* before = s == 0 ? &dummy : nodeAt(static_cast<Word>(s - 1));
    l->dummy.next = before->next;
    l->number = static_cast<Word>(number - s);
    before->next = nullptr;
    number = s;
    // The old cursor may stand on a node that has moved to l, so it is placed anew, at the end.
    setCursor(number);
    return l;
}

TListe* TListe::cutFirst(int stelle)
{
    TListe* l = newEmpty();
    if (stelle < 0)
        stelle = 0;
    // Clamping comes before the cast, because 65537 as a Word would be 1.
    moveFirstTo(*l, static_cast<Word>(stelle > number ? number : stelle));
    return l;
}

void TListe::invertNodes(TListe& l) const
{
    const Word p = position;
    const Word n = number;
    std::vector<std::unique_ptr<TBase>> copies;
    copies.reserve(n);
    for (TListNode* node : nodes())
        copies.emplace_back(node->value->copy());
    // Each copy goes in front of the one before: l receives them reversed.
    for (auto& c : copies) {
        if (l.insert(c.get()))
            c.release();
    }
    setCursor(p);
    // The cursor of l goes to the mirrored element when l was empty: with n = 5 and p = 1 it lands
    // on position 3. From the end position the target is -1, which gotoN turns into 0.
    l.gotoN(static_cast<int>(n) - p - 1);
}

// The result is a plain TListe even when called on a derived list, and its cursor is on the
// mirrored element.
TListe* TListe::invert() const
{
    auto* l = new TListe();
    invertNodes(*l);
    return l;
}

void TListe::invertList()
{
    // Same result as taking off the first element, reversing the rest and
    // appending a copy of the first, without recursing to the list length.
    std::vector<std::unique_ptr<TBase>> copies;
    copies.reserve(number);
    for (TListNode* node : nodes())
        copies.emplace_back(node->value->copy());
    // The copies are complete before the list is cleared, so a failing copy leaves it unchanged. A
    // ring becomes linear here.
    clear();
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
        insert(it->release());
        advance();
    }
}

namespace {

// Builds a tree over the inclusive range a..b with the middle element as root, so an in-order walk
// gives the list order. For 0..4 the root is 2, its left child 0 with right child 1, its right
// child 3 with right child 4.
TBinTreeNode* baumAusBereich(const std::vector<TListNode*>& knoten, int a, int b)
{
    const int c = (a + b) / 2;
    TBinTreeNode* links = a < c ? baumAusBereich(knoten, a, c - 1) : nullptr;
    TBinTreeNode* rechts = c < b ? baumAusBereich(knoten, c + 1, b) : nullptr;
    return new TBinTreeNode(links, knoten[static_cast<std::size_t>(c)]->value->copy(), rechts);
}

} // namespace

TBinTreeNode* TListe::listeToBinTreeNode() const
{
    if (number == 0)
        return nullptr;
    // The depth is about log2 of the length.
    return baumAusBereich(nodes(), 0, number - 1);
}

void TListe::makeRing()
{
    if (number == 0)
        return;
    // The ring runs through the sentinel, so the end position still exists and the sentinel
    // separates the last element from the first.
    nodeAt(static_cast<Word>(number - 1))->next = &dummy;
}

void TListe::write() const
{
    for (TListNode* node : nodes())
        node->value->writeValue();
}

bool TListe::differentClasses() const
{
    if (number == 0)
        return false;
    // Comparing with the first element is enough: if all share its class, they share one class.
    const TBase& first = *dummy.next->value;
    for (TListNode* node : nodes()) {
        if (!gleicheKlasse(first, *node->value))
            return true;
    }
    return false;
}

void TListe::partSort()
{
    // Groups in order of their class's first appearance, each sorted; they
    // are appended in reverse order.
    std::vector<std::unique_ptr<TSortableListe>> gruppen;
    // The first element always matches its own class name, so each round removes at least one
    // element and the loop ends.
    while (number > 0) {
        auto gruppe = std::make_unique<TSortableListe>();
        const std::string name = getElemFirst()->className();
        while (position < number) {
            TBase* elem = getElem();
            if (name == elem->className()) {
                gruppe->insertLast(elem->copy());
                deleteElem();
            } else {
                advance();
            }
        }
        gruppe->quickSort(true);
        gruppen.push_back(std::move(gruppe));
    }
    // For classes in the order A, B, A the groups are A and B, and the list ends as B, A, A.
    for (auto it = gruppen.rbegin(); it != gruppen.rend(); ++it) {
        TListe* gruppe = it->release();
        concat(gruppe);   // fits: the list held these elements before
    }
}

void TListe::clearDoubles(const TBase* tb, bool& done)
{
    done = false;
    if (tb == nullptr)
        return;
    // The pattern is a copy because tb may be an element of this list that the loop below deletes.
    const std::unique_ptr<TBase> muster(tb->copy());
    if (findElem(muster.get()) == nullptr)
        return;
    // Steps past the first match, which is kept; only later matches are deleted.
    advance();
    while (findElemFromCurrentPos(muster.get()) != nullptr) {
        deleteElem();
        done = true;
    }
}

void TListe::clearDoubles(bool& done)
{
    done = false;
    // number is read anew each round because the inner call shortens the list. From 3, 1, 3, 1
    // round 0 leaves 3, 1, 1 and round 1 leaves 3, 1.
    for (Word i = 0; i < number; ++i) {
        bool geloescht = false;
        clearDoubles(getElemN(i), geloescht);
        done = done || geloescht;
    }
}

// Counts the elements of this list that occur in l, repeated ones each time: 1, 1, 2 against 1
// gives 2. The cursor of l moves.
int TListe::numberOfEqualElements(TListe& l) const
{
    int n = 0;
    for (TListNode* node : nodes()) {
        if (l.findElem(node->value.get()) != nullptr)
            ++n;
    }
    return n;
}

bool TListe::onlyEqualElements(TListe& l) const
{
    return number == l.number && numberOfEqualElements(l) == number;
}

bool TListe::onlyVariousElements() const
{
    const std::vector<TListNode*> knoten = nodes();
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < knoten.size(); ++i) {
        for (std::size_t k = i + 1; k < knoten.size(); ++k) {
            if (knoten[k]->value->compare(knoten[i]->value.get()) == 0)
                return false;
        }
    }
    return true;
}

// Copies this list's elements that also occur in l. Without an advance they come out reversed: 1,
// 2, 3 against 2, 3 gives 3, 2.
TListe* TListe::equalElements(TListe& l) const
{
    auto* result = new TListe();
    for (TListNode* node : nodes()) {
        if (l.findElem(node->value.get()) != nullptr) {
            std::unique_ptr<TBase> c(node->value->copy());
            if (result->insert(c.get()))
                c.release();
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Stream form

void TListe::saveNodes(TWriter& w) const
{
    w.writeInteger(number);
    for (TListNode* node : nodes())
        speichereObjekt(w, *node->value);
}

namespace {

// A list in an element's payload is read by a nested call; a crafted file
// could nest lists deep enough to exhaust the stack. Counts the lists being
// read on this thread.
constexpr int maxVerschachtelung = 1000;
// Separate for each thread, so parallel loads do not use up each other's depth.
thread_local int verschachtelung = 0;

class TVerschachtelung {
public:
    TVerschachtelung()
    {
        // Throwing before the increment keeps the count right, since the destructor does not run
        // for an object whose constructor threw.
        if (verschachtelung >= maxVerschachtelung)
            throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
        ++verschachtelung;
    }
    ~TVerschachtelung() { --verschachtelung; }
    TVerschachtelung(const TVerschachtelung&) = delete;
    TVerschachtelung& operator=(const TVerschachtelung&) = delete;
};

} // namespace

std::unique_ptr<TListe> TListe::readNodes(TReader& r, bool& tooMany) const
{
    // Must live until the function returns, so that the lists nested in the elements are counted
    // as deeper levels.
    const TVerschachtelung ebene;
    tooMany = false;
    const std::int32_t n = r.readInteger();
    if (n < 0)
        throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    // Checked before any element is read, so an excessive count costs no memory and the insertions
    // below cannot be refused.
    if (n > maxCount) {
        tooMany = true;
        throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    }
    auto neu = std::make_unique<TListe>(maxCount);
    for (std::int32_t i = 0; i < n; ++i) {
        neu->insert(ladeObjekt(r).release());   // fits: n <= maxCount
        neu->advance();
    }
    return neu;
}

void TListe::installNodes(std::unique_ptr<TListe> neu)
{
    clear();
    // Takes over the whole chain at once; neu is then emptied so that its destructor does not free
    // the nodes.
    dummy.next = neu->dummy.next;
    number = neu->number;
    neu->dummy.next = nullptr;
    neu->number = 0;
    neu->reset();
    reset();
}

void TListe::loadNodes(TReader& r)
{
    bool tooMany = false;
    try {
        // readNodes finishes or throws before installNodes clears anything, so the old elements
        // survive a failed load.
        installNodes(readNodes(r, tooMany));
    } catch (...) {
        if (tooMany)
            errorNumber = 1;
        throw;
    }
}

bool TListe::save(const std::string& name, std::string& fehlerText) const
{
    return dateiSpeichern(name, fehlerText, [this](TWriter& w) { saveNodes(w); });
}

bool TListe::load(const std::string& name, std::string& fehlerText)
{
    bool tooMany = false;
    // The lambda runs inside dateiLaden, which turns failures into false and a text; tooMany
    // carries the one cause that needs a different text out of it.
    if (dateiLaden(name, fehlerText, [&](TReader& r) { installNodes(readNodes(r, tooMany)); }))
        return true;
    if (tooMany) {
        // The count exceeds this list's maximum: the list's own text names it.
        errorNumber = 1;
        fehlerText = getErrorText();
    }
    return false;
}
