#pragma once

// A rooted tree in which every node holds a value and any number of ordered
// children (the search tree of all paths between two nodes), with its own
// file form.
//
// File form: an integer equal to twice the node count, then the nodes in
// preorder, each as its value's class name, the value's payload and the
// number of its children, followed by the children in order.

#include "core/listClss.h"

#include <cstdint>
#include <string>

class TNtreeNode : public TBase {
public:
    using Word = std::uint16_t;

    // Takes over tb and l (the child list; nullptr gives an empty one).
    TNtreeNode(TBase* tb, TListe* l);
    // Frees the child list, with it all descendants, and the value.
    ~TNtreeNode() override;
    TNtreeNode(const TNtreeNode&) = delete;
    TNtreeNode& operator=(const TNtreeNode&) = delete;

    const char* className() const override { return "TNtreeNode"; }

    // True for a missing node (nullptr).
    static bool empty(const TNtreeNode* node) { return node == nullptr; }
    bool leaf() const { return childList->empty(); }
    Word numberOfChildren() const { return childList->count(); }
    TBase* getElem() const { return value; }

    // Takes over child: inserted at the child list's cursor, in front of
    // the child under it.
    void insertChild(TNtreeNode* child);
    // Takes over child: it becomes child number n (0-based).
    void insertChildN(Word n, TNtreeNode* child);
    // Child number n, or nullptr past the end; the list's cursor stays there.
    TNtreeNode* getChildN(Word n);
    // Unless the node is a leaf: frees the child under the cursor, or
    // child number n.
    void deleteChild();
    void deleteChildN(Word n);
    // Frees the value and stores tb. A node without a value is left
    // unchanged and tb stays with the caller (result false).
    bool update(TBase* tb);

    // The whole subtree copied.
    TNtreeNode* copy() const override;
    // 1 for a leaf, else 1 + the greatest depth of the children.
    Word depth() const;
    // 1 + the children's counts.
    Word count() const;
    // Preorder search for a value equal to tb; it stays the tree's.
    TBase* lookUp(const TBase* tb) const;
    // The children's write, then writeValue of the own value.
    void write() const;

    TBase* value = nullptr;     // owned
    TListe* childList;          // owned; TNtreeNode children in order
};

class TNtree : public TBase {
public:
    using Word = std::uint16_t;
    static const TKlassenInfo klasse;
    // Deepest tree and most nodes that load accepts.
    static constexpr int maxLadeTiefe = 1000;
    static constexpr int maxLadeKnoten = 65535;

    TNtree() = default;
    ~TNtree() override;
    TNtree(const TNtree&) = delete;
    TNtree& operator=(const TNtree&) = delete;

    const char* className() const override { return klasse.name; }

    // Takes over tb and l: a new root; the former root is freed.
    void createRoot(TBase* tb, TListe* l);
    bool empty() const { return root == nullptr; }
    Word depth() const { return root == nullptr ? 0 : root->depth(); }
    Word count() const { return root == nullptr ? 0 : root->count(); }
    TBase* lookUp(const TBase* tb) const { return root == nullptr ? nullptr : root->lookUp(tb); }
    TNtree* copy() const override;
    void write() const;

    // The tree file. Neither throws: a failure gives false and the German
    // error text. load replaces (and frees) the root only when the whole
    // tree was read. A node is read only while fewer than half the header
    // have been read: a tree whose child counts ask for more nodes than
    // the header allows is refused, as is any damaged file.
    bool save(const std::string& name, std::string& fehlerText) const;
    bool load(const std::string& name, std::string& fehlerText);

    TNtreeNode* root = nullptr; // owned
};
