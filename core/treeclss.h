#pragma once

// The binary tree of data objects on which the term trees are built.
//
// TBinTreeNode: a node with a value and two subtrees; it owns all three.
// TBinTree: a tree that owns its root (nullptr for an empty tree).
//
// The tree form in files: nothing for an empty tree, otherwise the nodes in
// preorder, each as the class name of its value, the value's payload, and two
// Booleans (has a left subtree, has a right subtree).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "core/baseClss.h"

class TKnotenVorrat;

class TBinTreeNode final : public TBase {
public:
    using Word = std::uint16_t;

    // The node takes over l, tb and r. Two argument orders; the second one
    // serves leaves (value, nullptr, nullptr).
    TBinTreeNode(TBinTreeNode* l, TBase* tb, TBinTreeNode* r);
    explicit TBinTreeNode(TBase* tb, TBinTreeNode* l = nullptr, TBinTreeNode* r = nullptr);
    // A node whose value is the TString text. The string lives in the node
    // itself (one allocation instead of two); to everyone else it is a
    // TString value like any other: getElem gives it, update replaces it,
    // it is freed with the node.
    TBinTreeNode(TBinTreeNode* l, std::string&& text, TBinTreeNode* r);
    TBinTreeNode(TBinTreeNode* l, const std::string& text, TBinTreeNode* r);
    TBinTreeNode(TBinTreeNode* l, const TString& text, TBinTreeNode* r);
    // Frees the left subtree, the right subtree and the value, in this order.
    ~TBinTreeNode() override;
    TBinTreeNode(const TBinTreeNode&) = delete;
    TBinTreeNode& operator=(const TBinTreeNode&) = delete;

    const char* className() const override { return "TBinTreeNode"; }

    // A node with the TString value text whose block comes from the store v
    // (from the general allocator without a store). Copies of the node take
    // their blocks from the same store.
    static TBinTreeNode* neu(TKnotenVorrat* v, TBinTreeNode* l, const std::string& text,
                             TBinTreeNode* r);
    TKnotenVorrat* vorrat() const { return vorrat_; }

    // Nodes come from the general allocator or from a store; deleting one
    // gives its block back to where it came from.
    static void* operator new(std::size_t n) { return ::operator new(n); }
    static void* operator new(std::size_t n, TKnotenVorrat& v);
    static void operator delete(TBinTreeNode* p, std::destroying_delete_t);
    // Give the block back when a constructor throws.
    static void operator delete(void* p) { ::operator delete(p); }
    static void operator delete(void* p, TKnotenVorrat& v);

    // Frees the value and the node, but not the subtrees (the caller has
    // linked them elsewhere). The node pointer is invalid afterwards.
    void delNode();

    // True for a missing node (nullptr).
    static bool empty(const TBinTreeNode* node) { return node == nullptr; }

    // Set a subtree; the previous one is not freed.
    void insertLeft(TBinTreeNode* l) { left = l; }
    void insertRight(TBinTreeNode* r) { right = r; }
    TBinTreeNode* leftTree() const { return left; }
    TBinTreeNode* rightTree() const { return right; }
    TBase* getElem() const { return value; }

    // Frees the value and stores tb. A node without a value is left
    // unchanged and tb stays with the caller (result false).
    bool update(TBase* tb);
    // The same with a TString of text; the node's own string is reused.
    bool update(std::string text);

    // Preorder search for a value with value->compare(tb) == 0; the value
    // found stays owned by the tree.
    TBase* lookUp(const TBase* tb) const;

    TBinTreeNode* copy() const override;
    // Structural equality with the node tb: 0, otherwise 2.
    using TBase::compare;
    int compare(const TBase* tb) const override;

    // For a missing node: balanced true, depth 0, count 0.
    static bool balanced(const TBinTreeNode* node);
    static Word depth(const TBinTreeNode* node);
    static Word count(const TBinTreeNode* node);
    bool balanced() const { return balanced(this); }
    Word depth() const { return depth(this); }
    Word count() const { return count(this); }

    // In order: left subtree, the value's writeValue, right subtree.
    void write() const;
    // Mirrors the subtree (exchanges left and right in every node).
    void swap();

    // Draws the subtree: this node at (x, y), its parent was drawn at
    // (x1, y1) (y1 == y for the root, which gets no line).
    virtual void paint(TImage& image, int x1, int y1, int x, int y, int ebenenAbstand, int hoehe,
                       int breite, bool eckig) const;

    TBinTreeNode* left = nullptr;
    TBinTreeNode* right = nullptr;

    // A number that tells this node's value apart: it is new for every node
    // made and every update, so that a node with the same stamp (at the same
    // address) still holds the same value, while left and right may have
    // been relinked. Code that keeps something derived from a tree (the
    // compiled evaluation of a term) compares the stamps and links instead
    // of the values themselves.
    std::uint64_t stempel() const { return stempel_; }
    // The stamp given last, to any node: while it stays the same, no node
    // anywhere has been made or got a new value (relinking is not counted).
    static std::uint64_t letzterStempel()
    {
        return stempelZaehler_.load(std::memory_order_relaxed);
    }

private:
    // Trees are made and changed on one thread; the relaxed load and store
    // keep the counter free of a data race all the same (at worst two
    // threads would give one stamp twice).
    static std::uint64_t neuerStempel()
    {
        const std::uint64_t s = stempelZaehler_.load(std::memory_order_relaxed) + 1;
        stempelZaehler_.store(s, std::memory_order_relaxed);
        return s;
    }
    inline static std::atomic<std::uint64_t> stempelZaehler_{0};

    // the store the node's block came from, nullptr for the general
    // allocator (set by neu and copy)
    TKnotenVorrat* vorrat_ = nullptr;
    std::uint64_t stempel_ = neuerStempel();

public:

    // What a unit that interprets the values read from this node's value,
    // kept with the node so that it is read once: the term tree keeps the
    // kind of its token text and the numbers in it. It starts empty, is
    // emptied whenever the node gets a new value (update), and a copy of the
    // node takes it along with the copy of the value. Only the unit that
    // fills it gives its fields a meaning.
    struct TLesart {
        // bits of what has been read; 0: nothing yet
        std::uint8_t stand = 0;
        std::uint8_t art = 0;
        std::uint8_t funktion = 0;
        bool text = false;
        std::int64_t ganz = 0;
        long double wert = 0;
    };
    mutable TLesart lesart;

private:
    bool eigenerText() const { return value == &text_; }
    void wertFreigeben()
    {
        if (eigenerText())
            text_.~TString();
        else
            delete value;
        value = nullptr;
    }
    // Frees both subtrees (the destructor's work for an inner node).
    void teilbaeumeFreigeben();

    TBase* value = nullptr;
    // Storage for a TString value kept in the node (value == &text_); not
    // constructed otherwise.
    union {
        TString text_;
    };
};

// The nodes of b, counted up to hoechstens + 1 (the rest is not looked at;
// the recursion is no deeper than the nodes counted).
inline int knotenBis(const TBinTreeNode* b, int hoechstens)
{
    struct TZaehlen {
        int rest;
        // false once more than hoechstens nodes are counted
        bool zaehlen(const TBinTreeNode* n)
        {
            if (n == nullptr)
                return true;
            if (--rest < 0)
                return false;
            return zaehlen(n->left) && zaehlen(n->right);
        }
    } z{hoechstens};
    return z.zaehlen(b) ? hoechstens - z.rest : hoechstens + 1;
}

class TBinTree : public TBase {
public:
    using Word = std::uint16_t;
    static const TKlassenInfo klasse;
    // Deepest tree that load accepts (the recursive operations recurse to the
    // depth).
    static constexpr int maxLadeTiefe = 10000;

    TBinTree() = default;
    ~TBinTree() override;
    TBinTree(const TBinTree&) = delete;
    TBinTree& operator=(const TBinTree&) = delete;

    const char* className() const override { return klasse.name; }

    bool empty() const { return root == nullptr; }
    TBinTree* copy() const override;
    using TBase::compare;
    int compare(const TBase* tb) const override;
    bool balanced() const { return TBinTreeNode::balanced(root); }
    Word depth() const { return TBinTreeNode::depth(root); }
    Word count() const { return TBinTreeNode::count(root); }
    virtual TBase* lookUp(const TBase* tb) const;
    void write() const;
    void swap();
    // Draws the tree with the root at (x, y); nothing for an empty tree.
    void paint(TImage& image, int x, int y, int ebenenAbstand, int hoehe, int breite, bool eckig) const;

    // Called by writePlanes after each level. Here it shows
    // "TBinTree.newPlane wurde nicht überschrieben" and ends the program with
    // a failure status; a class that uses writePlanes overrides it.
    virtual void newPlane();
    // Writes the values level by level (writeValue), calling newPlane after
    // each level.
    void writePlanes();

    // The tree file. save and load throw nothing: a failure gives false and
    // the German error text. load replaces the tree only when the whole file
    // was read; an empty file is an empty tree.
    virtual bool save(const std::string& dateiName, std::string& fehlerText) const;
    virtual bool load(const std::string& dateiName, std::string& fehlerText);

    TBinTreeNode* root = nullptr;
};

// Registers TBinTree (with its ancestors) by name. A tree cannot be read from
// a stream as an element: a stream naming it is refused. Safe to call again.
void registriereBaumKlassen();
