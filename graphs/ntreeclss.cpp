/*
 * Implements a tree whose nodes each own a value and a list of child nodes, along with saving it
 * to and loading it from a file. Depth, count, search and output recurse from a node through its
 * child list, and the tree object forwards to its root. Saving writes a header and then the nodes
 * in preorder. Loading rebuilds them in the same order into a separate tree, which becomes the
 * root only once reading has succeeded.
 */
#include "graphs/ntreeclss.h"

#include "platform/valuestream.h"

#include <algorithm>
#include <memory>

constinit const TKlassenInfo TNtree::klasse{"TNtree", &TBase::klasse, nullptr};

// ---------------------------------------------------------------------------
// TNtreeNode

TNtreeNode::TNtreeNode(TBase* tb, TListe* l) : value(tb), childList(l != nullptr ? l : new TListe()) {}

TNtreeNode::~TNtreeNode()
{
    delete childList;
    delete value;
}

void TNtreeNode::insertChild(TNtreeNode* child)
{
    // A refused insertion frees the child here, so the caller must not use the pointer afterwards
    // unless it knows the child was stored.
    if (!childList->insert(child))
        delete child;
}

void TNtreeNode::insertChildN(Word n, TNtreeNode* child)
{
    if (!childList->insertN(n, child))
        delete child;
}

TNtreeNode* TNtreeNode::getChildN(Word n)
{
    return static_cast<TNtreeNode*>(childList->getElemN(n));
}

void TNtreeNode::deleteChild()
{
    if (!leaf())
        childList->deleteElem();
}

void TNtreeNode::deleteChildN(Word n)
{
    if (!leaf())
        childList->deleteN(n);
}

bool TNtreeNode::update(TBase* tb)
{
    // A null tb is refused as well, so an update never leaves a node without its value. On success
    // the old value is freed first, so tb must be a different object.
    if (value == nullptr || tb == nullptr)
        return false;
    delete value;
    value = tb;
    return true;
}

TNtreeNode* TNtreeNode::copy() const
{
    return new TNtreeNode(value == nullptr ? nullptr : value->copy(), childList->copy());
}

TNtreeNode::Word TNtreeNode::depth() const
{
    // Stays 0 for a leaf, which gives depth 1. With children of depths 1 and 2 the result is 3.
    Word tiefste = 0;
    for (int i = 0; i < childList->count(); ++i)
        tiefste = std::max(tiefste, static_cast<const TNtreeNode*>(childList->getElemN(i))->depth());
    return static_cast<Word>(tiefste + 1);
}

TNtreeNode::Word TNtreeNode::count() const
{
    Word summe = 1;
    for (int i = 0; i < childList->count(); ++i)
        summe = static_cast<Word>(summe + static_cast<const TNtreeNode*>(childList->getElemN(i))->count());
    return summe;
}

TBase* TNtreeNode::lookUp(const TBase* tb) const
{
    // The own value is tested before the children, so among equal values the first in preorder is
    // found.
    if (value != nullptr && value->compare(tb) == 0)
        return value;
    for (int i = 0; i < childList->count(); ++i)
        if (TBase* gefunden = static_cast<const TNtreeNode*>(childList->getElemN(i))->lookUp(tb))
            return gefunden;
    return nullptr;
}

void TNtreeNode::write() const
{
    // Children come first: a root A with leaves B and C writes B, C, A, unlike the preorder of the
    // file.
    for (int i = 0; i < childList->count(); ++i)
        static_cast<const TNtreeNode*>(childList->getElemN(i))->write();
    if (value != nullptr)
        value->writeValue();
}

// ---------------------------------------------------------------------------
// TNtree

TNtree::~TNtree()
{
    delete root;
}

void TNtree::createRoot(TBase* tb, TListe* l)
{
    auto* neu = new TNtreeNode(tb, l);
    delete root;
    root = neu;
}

TNtree* TNtree::copy() const
{
    auto* t = new TNtree();
    if (root != nullptr)
        t->root = root->copy();
    return t;
}

void TNtree::write() const
{
    if (root != nullptr)
        root->write();
}

namespace {

void schreibeKnoten(TWriter& w, TNtreeNode& knoten)
{
    if (knoten.value == nullptr)
        throw TStreamFehler(TStreamFehlerArt::schreibfehler);
    speichereObjekt(w, *knoten.value);
    w.writeInteger(knoten.numberOfChildren());
    for (int i = 0; i < knoten.numberOfChildren(); ++i)
        schreibeKnoten(w, *knoten.getChildN(static_cast<TNtreeNode::Word>(i)));
}

struct TLeser {
    TReader& r;
    std::int32_t kopf;
    std::int32_t zaehler = 0;

    // One node and its subtree; refused when the header's count is used up.
    std::unique_ptr<TNtreeNode> knoten(int tiefe)
    {
        // The counter rises by 2 per node to match the doubled header: with header 6, nodes start
        // at 0, 2 and 4, and a fourth is refused at 6. The depth limit bounds the recursion.
        if (zaehler >= kopf || tiefe > TNtree::maxLadeTiefe || zaehler / 2 >= TNtree::maxLadeKnoten)
            throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
        zaehler += 2;
        std::unique_ptr<TBase> wert = ladeObjekt(r);
        // From here k owns the value and every child attached later, so an exception further down
        // frees the partial subtree.
        auto k = std::make_unique<TNtreeNode>(wert.release(), nullptr);
        const std::int32_t kinder = r.readInteger();
        if (kinder < 0 || kinder > TNtree::maxLadeKnoten)
            throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
        for (std::int32_t i = 0; i < kinder; ++i)
            k->insertChildN(static_cast<TNtreeNode::Word>(i), knoten(tiefe + 1).release());
        return k;
    }
};

} // namespace

bool TNtree::save(const std::string& name, std::string& fehlerText) const
{
    return dateiSpeichern(name, fehlerText, [this](TWriter& w) {
        // A root with two leaves writes 6; an empty tree writes just 0.
        w.writeInteger(2 * static_cast<std::int32_t>(count()));
        if (root != nullptr)
            schreibeKnoten(w, *root);
    });
}

bool TNtree::load(const std::string& name, std::string& fehlerText)
{
    return dateiLaden(name, fehlerText, [this](TReader& r) {
        TLeser leser{r, r.readInteger()};
        std::unique_ptr<TNtreeNode> neu;
        if (leser.kopf > 0)
            neu = leser.knoten(1);
        // A read error throws before this point, leaving the old tree untouched. A header of 0 or
        // less arrives here with a null root, an empty tree.
        delete root;
        root = neu.release();
    });
}
