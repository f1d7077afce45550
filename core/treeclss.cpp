/*
 * Builds, frees, copies, compares, draws, saves and loads binary trees whose nodes own their value
 * and both subtrees. The tree class holds just the root and passes nearly all work on to the
 * nodes, after testing for an empty tree. A text value lives inside its node, any other value is a
 * separate object, and value == &text_ tells the two apart wherever a value is freed. Freeing,
 * counting, mirroring and file access use explicit stacks, while searching, copying, comparing,
 * measuring depth and drawing recurse to the depth of the tree. Writer and reader depend on the
 * same preorder with two flags per node.
 */
#include "core/treeclss.h"

#include "core/knotenvorrat.h"

#include "core/Utils.h"
#include "core/listClss.h"
#include "platform/canvas.h"
#include "platform/valuestream.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <typeinfo>
#include <vector>

// constinit demands constant initialisation, so the record is complete before any start-up code of
// other units can ask for it.
constinit const TKlassenInfo TBinTree::klasse{"TBinTree", &TBase::klasse, nullptr};

void registriereBaumKlassen()
{
    registriereKlasse(TBinTree::klasse);
}

// ---------------------------------------------------------------------------
// TBinTreeNode

TBinTreeNode::TBinTreeNode(TBinTreeNode* l, TBase* tb, TBinTreeNode* r) : left(l), right(r), value(tb) {}

TBinTreeNode::TBinTreeNode(TBase* tb, TBinTreeNode* l, TBinTreeNode* r) : left(l), right(r), value(tb) {}

TBinTreeNode::TBinTreeNode(TBinTreeNode* l, std::string&& text, TBinTreeNode* r)
    : left(l), right(r)
{
    // A union member is not constructed automatically, so placement new has to start the string's
    // life. Only then is value pointed at it; from that moment wertFreigeben ends it with a
    // destructor call instead of delete. If the construction throws, the node's destructor does
    // not run and l and r stay with the caller.
    new (&text_) TString(std::move(text));
    value = &text_;
}

TBinTreeNode::TBinTreeNode(TBinTreeNode* l, const std::string& text, TBinTreeNode* r)
    : left(l), right(r)
{
    new (&text_) TString(text);
    value = &text_;
}

TBinTreeNode::TBinTreeNode(TBinTreeNode* l, const TString& text, TBinTreeNode* r)
    : left(l), right(r)
{
    // (the copy constructor copies the string once)
    new (&text_) TString(text);
    value = &text_;
}

// When blocks of node size follow one another, block k starts at k times that size. With an
// alignment of 16, a size of 120 would put the second block 8 bytes off.
static_assert(sizeof(TBinTreeNode) % alignof(std::max_align_t) == 0,
              "blocks of a node store must keep the alignment of the nodes");

TBinTreeNode* TBinTreeNode::neu(TKnotenVorrat* v, TBinTreeNode* l, const std::string& text,
                                TBinTreeNode* r)
{
    if (v == nullptr)
        return new TBinTreeNode(l, text, r);
    auto* node = new (*v) TBinTreeNode(l, text, r);
    // The constructors know nothing of stores, so the origin is noted here. Without it the node
    // would count as one from the general allocator, and deleting it would pass a store's block to
    // the wrong place.
    node->vorrat_ = v;
    return node;
}

void* TBinTreeNode::operator new(std::size_t n, TKnotenVorrat& v)
{
    // A store hands out blocks of one fixed size; one made for smaller objects is refused here
    // rather than overrun by the node.
    if (n > v.blockGroesse())
        throw std::bad_alloc();
    return v.holen();
}

void TBinTreeNode::operator delete(void* p, TKnotenVorrat& v)
{
    v.zurueckgeben(p);
}

void TBinTreeNode::operator delete(TBinTreeNode* p, std::destroying_delete_t)
{
    // The store must be read before the destructor runs, because the node's fields may not be
    // touched afterwards. The delete is a destroying one for this reason: it gets the object while
    // it is still alive.
    TKnotenVorrat* v = p->vorrat_;
    p->~TBinTreeNode();
    if (v != nullptr)
        v->zurueckgeben(p);
    else
        ::operator delete(p);
}

TBinTreeNode::~TBinTreeNode()
{
    // A leaf (most nodes, and every node the loop below frees) needs no
    // stack.
    if (left != nullptr || right != nullptr)
        teilbaeumeFreigeben();
    wertFreigeben();
}

// The vector is filled only while the array holds all 64 entries, and it is emptied first, so both
// together act as one stack. A pure chain of any length needs a single slot; a long left spine
// with a right child at each level adds one waiting node per level and can spill over. Within the
// subtrees a node goes before its children.
void TBinTreeNode::teilbaeumeFreigeben()
{
    // Subtrees are taken apart with a stack, so that a deep tree cannot
    // exhaust the call stack; every node below is detached before it is freed.
    // The stack lives in a small array while the tree is narrow enough (the
    // common case) and moves to the heap only beyond it.
    constexpr std::size_t kurz = 64;
    TBinTreeNode* kurzerStapel[kurz];
    std::size_t anzahl = 0;
    std::vector<TBinTreeNode*> langerStapel;
    auto ablegen = [&](TBinTreeNode* node) {
        if (anzahl < kurz)
            kurzerStapel[anzahl++] = node;
        else
            langerStapel.push_back(node);
    };
    // The right subtree is put down first so that the left one is taken off, and freed, first.
    if (right != nullptr)
        ablegen(right);
    if (left != nullptr)
        ablegen(left);
    left = right = nullptr;
    while (anzahl > 0 || !langerStapel.empty()) {
        TBinTreeNode* node = nullptr;
        if (!langerStapel.empty()) {
            node = langerStapel.back();
            langerStapel.pop_back();
        } else {
            node = kurzerStapel[--anzahl];
        }
        if (node->right != nullptr)
            ablegen(node->right);
        if (node->left != nullptr)
            ablegen(node->left);
        // With the links cleared, the destructor called by delete sees a leaf and does not start
        // this routine again. Leaving them set would free the children twice, since they are
        // already on the stack.
        node->left = node->right = nullptr;
        delete node;
    }
}

void TBinTreeNode::delNode()
{
    // Clearing the links makes the destructor treat the node as a leaf, so the relinked subtrees
    // survive.
    left = right = nullptr;
    delete this;
}

// The old value is freed before tb is stored, so tb must not be the value the node already holds.
// The cached reading is emptied and a new stamp drawn, because both describe the old value.
bool TBinTreeNode::update(TBase* tb)
{
    if (value == nullptr || tb == nullptr)
        return false;
    wertFreigeben();
    value = tb;
    lesart = TLesart{};
    stempel_ = neuerStempel();
    return true;
}

bool TBinTreeNode::update(std::string text)
{
    if (value == nullptr)
        return false;
    // text is a parameter by value, so a string taken from this very node is already a separate
    // copy when the old value is freed. Only after that is text_ free for a new string to be
    // constructed in it.
    wertFreigeben();
    new (&text_) TString(std::move(text));
    value = &text_;
    lesart = TLesart{};
    stempel_ = neuerStempel();
    return true;
}

// The comparison is the stored value's own compare, so its class decides what counts as a match.
// With duplicates the first in preorder wins: the node itself, then the left subtree, then the
// right.
TBase* TBinTreeNode::lookUp(const TBase* tb) const
{
    if (value != nullptr && value->compare(tb) == 0)
        return value;
    if (left != nullptr) {
        if (TBase* found = left->lookUp(tb))
            return found;
    }
    return right != nullptr ? right->lookUp(tb) : nullptr;
}

TBinTreeNode* TBinTreeNode::copy() const
{
    // The finished subtrees are held by smart pointers until the new node exists, so an exception
    // on the way frees them. They are released only after the constructor has taken over the raw
    // pointers.
    std::unique_ptr<TBinTreeNode> l(left != nullptr ? left->copy() : nullptr);
    std::unique_ptr<TBinTreeNode> r(right != nullptr ? right->copy() : nullptr);
    TBinTreeNode* node = nullptr;
    // (the node's own text is a plain TString)
    if (value != nullptr && (eigenerText() || typeid(*value) == typeid(TString))) {
        // a plain TString (not a class derived from it) is kept in the copy
        const TString& text = *static_cast<const TString*>(value);
        node = vorrat_ != nullptr ? new (*vorrat_) TBinTreeNode(l.get(), text, r.get())
                                  : new TBinTreeNode(l.get(), text, r.get());
        node->vorrat_ = vorrat_;
    } else {
        // Other values go through their virtual copy, since copying a class derived from TString
        // as a TString would cut off its own part. Such a node comes from the general allocator
        // and keeps no store, even if its subtrees do.
        std::unique_ptr<TBase> v(value != nullptr ? value->copy() : nullptr);
        node = new TBinTreeNode(l.get(), v.get(), r.get());
        v.release();
    }
    l.release();
    r.release();
    // The reading is still valid because the value is the same, but the copy has its own new stamp
    // from the field initialiser.
    node->lesart = lesart;
    return node;
}

int TBinTreeNode::compare(const TBase* tb) const
{
    const auto* other = dynamic_cast<const TBinTreeNode*>(tb);
    if (other == nullptr)
        return 2;
    // Two missing subtrees are equal, a missing and a present one are not. The result is only 0 or
    // 2, so it gives no order to sort by.
    const auto gleich = [](const TBinTreeNode* a, const TBinTreeNode* b) {
        if (a == nullptr || b == nullptr)
            return a == b;
        return a->compare(b) == 0;
    };
    if (!gleich(left, other->left) || !gleich(right, other->right))
        return 2;
    if (value == nullptr || other->value == nullptr)
        return value == other->value ? 0 : 2;
    return value->compare(other->value) == 0 ? 0 : 2;
}

namespace {

constexpr int maxWord = 65535;

TBinTreeNode::Word alsWord(long n)
{
    // Caps instead of wrapping: 70000 becomes 65535, where a plain cast would give 4464. A result
    // of 65535 therefore means at least that many.
    return static_cast<TBinTreeNode::Word>(std::min<long>(n, maxWord));
}

// The depth of the subtree, or -1 when it is not balanced.
long ausgeglicheneTiefe(const TBinTreeNode* node)
{
    if (node == nullptr)
        return 0;
    // Depth and balance come from one pass, and -1 travels up without looking at further subtrees.
    // Depths 2 and 1 give 3; depths 2 and 0 differ by more than 1 and give -1.
    const long l = ausgeglicheneTiefe(node->left);
    if (l < 0)
        return -1;
    const long r = ausgeglicheneTiefe(node->right);
    if (r < 0 || l - r > 1 || r - l > 1)
        return -1;
    return 1 + std::max(l, r);
}

long tiefe(const TBinTreeNode* node)
{
    if (node == nullptr)
        return 0;
    return 1 + std::max(tiefe(node->left), tiefe(node->right));
}

} // namespace

bool TBinTreeNode::balanced(const TBinTreeNode* node)
{
    return ausgeglicheneTiefe(node) >= 0;
}

TBinTreeNode::Word TBinTreeNode::depth(const TBinTreeNode* node)
{
    return alsWord(tiefe(node));
}

// The explicit stack keeps a deep tree from using up the call stack; the order of the visits does
// not matter for the sum.
TBinTreeNode::Word TBinTreeNode::count(const TBinTreeNode* node)
{
    long n = 0;
    std::vector<const TBinTreeNode*> offen;
    if (node != nullptr)
        offen.push_back(node);
    while (!offen.empty()) {
        const TBinTreeNode* k = offen.back();
        offen.pop_back();
        ++n;
        if (k->left != nullptr)
            offen.push_back(k->left);
        if (k->right != nullptr)
            offen.push_back(k->right);
    }
    return alsWord(n);
}

void TBinTreeNode::write() const
{
    if (left != nullptr)
        left->write();
    if (value != nullptr)
        value->writeValue();
    if (right != nullptr)
        right->write();
}

void TBinTreeNode::swap()
{
    std::vector<TBinTreeNode*> offen{this};
    while (!offen.empty()) {
        TBinTreeNode* k = offen.back();
        offen.pop_back();
        std::swap(k->left, k->right);
        if (k->left != nullptr)
            offen.push_back(k->left);
        if (k->right != nullptr)
            offen.push_back(k->right);
    }
}

// With the root at (200, 0), breite 80 and ebenenAbstand 30, the left child lies at (160, 30) and
// its children at (140, 60) and (180, 60). The halving is in whole numbers, so once breite is 1 or
// 0 deeper nodes share their parent's x.
void TBinTreeNode::paint(TImage& image, int x1, int y1, int x, int y, int ebenenAbstand, int hoehe, int breite,
                         bool eckig) const
{
    // Each level halves the horizontal offset; the line runs from this node's
    // text position to hoehe below the parent's.
    if (left != nullptr)
        left->paint(image, x, y, x - breite / 2, y + ebenenAbstand, ebenenAbstand, hoehe, breite / 2, eckig);
    if (value != nullptr)
        value->paintValue(image, x, y);
    // Equal heights mark the root, so ebenenAbstand must not be 0 or the children would lose their
    // lines too. With eckig the line first runs level to the parent's x and then vertically.
    if (y != y1) {
        image.canvas.moveTo(x, y);
        if (eckig)
            image.canvas.lineTo(x1, y);
        image.canvas.lineTo(x1, y1 + hoehe);
    }
    if (right != nullptr)
        right->paint(image, x, y, x + breite / 2, y + ebenenAbstand, ebenenAbstand, hoehe, breite / 2, eckig);
}

// ---------------------------------------------------------------------------
// TBinTree

TBinTree::~TBinTree()
{
    delete root;
}

TBinTree* TBinTree::copy() const
{
    auto* t = new TBinTree();
    t->root = root != nullptr ? root->copy() : nullptr;
    return t;
}

int TBinTree::compare(const TBase* tb) const
{
    const auto* other = dynamic_cast<const TBinTree*>(tb);
    if (other == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    if (root == nullptr || other->root == nullptr)
        return root == other->root ? 0 : 2;
    return root->compare(other->root) == 0 ? 0 : 2;
}

TBase* TBinTree::lookUp(const TBase* tb) const
{
    return root != nullptr ? root->lookUp(tb) : nullptr;
}

void TBinTree::write() const
{
    if (root != nullptr)
        root->write();
}

void TBinTree::swap()
{
    if (root != nullptr)
        root->swap();
}

void TBinTree::paint(TImage& image, int x, int y, int ebenenAbstand, int hoehe, int breite, bool eckig) const
{
    // The root is passed as its own parent, which suppresses its connecting line.
    if (root != nullptr)
        root->paint(image, x, y, x, y, ebenenAbstand, hoehe, breite, eckig);
}

void TBinTree::newPlane()
{
    meldung("TBinTree.newPlane wurde nicht überschrieben");
    std::exit(EXIT_FAILURE);
}

void TBinTree::writePlanes()
{
    if (root == nullptr)
        return;
    // Each pass replaces the nodes of one level by their subtrees (copies),
    // left to right.
    TListe ebene;
    ebene.insert(root->copy());
    while (!ebene.empty()) {
        const auto* node = static_cast<const TBinTreeNode*>(ebene.getElem());
        // Every node needs a value here, unlike in write, which passes over nodes without one.
        node->getElem()->writeValue();
        if (node->left != nullptr) {
            ebene.insert(node->left->copy());
            ebene.advance();
        }
        if (node->right != nullptr) {
            ebene.insert(node->right->copy());
            ebene.advance();
        }
        ebene.deleteElem();
        if (ebene.endpos()) {
            ebene.reset();
            newPlane();
        }
    }
}

namespace {

// The right child is stacked before the left so that the left subtree is written first, as
// leseBaum expects. A root a with children b and c gives a, true, true, b, false, false, c, false,
// false. root must not be null, and a node without a value stops the writing with an error.
void schreibeBaum(TWriter& w, const TBinTreeNode* root)
{
    std::vector<const TBinTreeNode*> offen{root};
    while (!offen.empty()) {
        const TBinTreeNode* node = offen.back();
        offen.pop_back();
        if (node->getElem() == nullptr)
            throw TStreamFehler(TStreamFehlerArt::schreibfehler);
        speichereObjekt(w, *node->getElem());
        w.writeBoolean(node->left != nullptr);
        w.writeBoolean(node->right != nullptr);
        if (node->right != nullptr)
            offen.push_back(node->right);
        if (node->left != nullptr)
            offen.push_back(node->left);
    }
}

// A node whose announced subtrees are still being read. The flags are cleared one by one as the
// children arrive; node is not owned here, and tiefe counts from 1 at the root.
struct TOffenerKnoten {
    TBinTreeNode* node;
    bool linksFolgt;
    bool rechtsFolgt;
    int tiefe;
};

// One node: its value, then whether a left and a right subtree follow.
TOffenerKnoten leseKnoten(TReader& r, int tiefe)
{
    // The value stays in a smart pointer until both flags are read, so a stream that ends early
    // does not leak it. The node returned is a raw pointer that the caller must take over at once.
    std::unique_ptr<TBase> wert = ladeObjekt(r);
    const bool links = r.readBoolean();
    const bool rechts = r.readBoolean();
    return {new TBinTreeNode(wert.release()), links, rechts, tiefe};
}

// Reads a tree in preorder; nullptr for empty data. The tree is built
// without recursion and within the limits of depth and node count.
std::unique_ptr<TBinTreeNode> leseBaum(TReader& r)
{
    if (r.amEnde())
        return nullptr;
    const TOffenerKnoten wurzel = leseKnoten(r, 1);
    // baum owns the root from the start and each child is linked in as soon as it is read, so an
    // exception at any point frees everything built so far.
    std::unique_ptr<TBinTreeNode> baum(wurzel.node);
    std::vector<TOffenerKnoten> offen{wurzel};
    long anzahl = 1;
    while (!offen.empty()) {
        TOffenerKnoten& oben = offen.back();
        if (!oben.linksFolgt && !oben.rechtsFolgt) {
            offen.pop_back();
            continue;
        }
        const bool links = oben.linksFolgt;
        if (links)
            oben.linksFolgt = false;
        else
            oben.rechtsFolgt = false;
        // Both limits are tested before the child is read. A node at depth 9999 may still have
        // children, one at 10000 may not; with 65535 nodes read, one more is refused, so count is
        // exact for a loaded tree.
        if (oben.tiefe >= TBinTree::maxLadeTiefe || anzahl >= maxWord)
            throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
        // oben refers into the vector and becomes invalid when push_back makes it grow, so its
        // flag, node and depth are all used before that.
        TBinTreeNode* eltern = oben.node;
        const TOffenerKnoten kind = leseKnoten(r, oben.tiefe + 1);
        (links ? eltern->left : eltern->right) = kind.node;   // owned by the tree from here
        ++anzahl;
        offen.push_back(kind);
    }
    return baum;
}

} // namespace

bool TBinTree::save(const std::string& dateiName, std::string& fehlerText) const
{
    return dateiSpeichern(dateiName, fehlerText, [this](TWriter& w) {
        if (root != nullptr)
            schreibeBaum(w, root);
    });
}

bool TBinTree::load(const std::string& dateiName, std::string& fehlerText)
{
    return dateiLaden(dateiName, fehlerText, [this](TReader& r) {
        // The new tree is complete before the old one is deleted, so an exception while reading
        // leaves root untouched. After success, pointers into the old tree are invalid.
        std::unique_ptr<TBinTreeNode> neu = leseBaum(r);
        delete root;
        root = neu.release();
    });
}
