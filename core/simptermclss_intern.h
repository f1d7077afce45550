#pragma once

// Shared by the implementation files of the simplifier: the node tests that
// its rules ask everywhere. Not for use outside core/simptermclss*.cpp.

#include "core/mathscanclss.h"
#include "core/treeclss.h"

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

} // namespace simpintern
