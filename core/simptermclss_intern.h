#pragma once

// Shared by the implementation files of the simplifier: the node tests that
// its rules ask everywhere, and the bounded lists of what it remembers. Not
// for use outside core/simptermclss*.cpp.

#include "core/mathscanclss.h"
#include "core/treeclss.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace simpintern {

inline bool istSummeOderDifferenz(TKindOfToken k)
{
    return k == TKindOfToken::plus || k == TKindOfToken::minus;
}

inline bool istProduktOderQuotient(TKindOfToken k)
{
    return k == TKindOfToken::mal || k == TKindOfToken::geteilt;
}

// An inner node with both operands.
inline bool innererKnoten(const TBinTreeNode* b)
{
    return b != nullptr && b->left != nullptr && b->right != nullptr;
}

// A node with a left operand: the walks that begin with
//     if (b == nullptr || b->left == nullptr) return;
// are called only for such nodes, which saves the call on every leaf.
inline bool hatOperanden(const TBinTreeNode* b)
{
    return b != nullptr && b->left != nullptr;
}

// The nodes of b, counted up to hoechstens + 1 (the rest is not looked at).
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

// Puts neu into a list of at most groesste entries; a full list gives up
// its oldest entry, which naechster points at.
template <class T>
void ringAufnehmen(std::vector<T>& liste, std::size_t& naechster, std::size_t groesste, T neu)
{
    if (liste.size() < groesste) {
        liste.push_back(std::move(neu));
        return;
    }
    liste[naechster] = std::move(neu);
    naechster = (naechster + 1) % groesste;
}

} // namespace simpintern
