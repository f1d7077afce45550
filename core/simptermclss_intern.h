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

using ::knotenBis;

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
