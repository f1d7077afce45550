/*
 * Compares and clones coloured segments by their end points alone: colour and pen style never make
 * two segments differ, while the same segment with its end points swapped does.
 */
#include "linalg2d/farbStreckeR2.h"

#include <cmath>

int TTFarbStreckeR2::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* andere = dynamic_cast<const TTFarbStreckeR2*>(tb);
    if (andere == nullptr)
        return 2;
    constexpr long double grenze = 1e-50L;
    const TPunktePaarR2& a = strecke;
    const TPunktePaarR2& b = andere->strecke;
    // A NaN difference fails its test, so such a segment differs even from itself.
    const bool gleich = std::fabs(a.punkt1.x - b.punkt1.x) <= grenze &&
                        std::fabs(a.punkt1.y - b.punkt1.y) <= grenze &&
                        std::fabs(a.punkt2.x - b.punkt2.x) <= grenze &&
                        std::fabs(a.punkt2.y - b.punkt2.y) <= grenze;
    return gleich ? 0 : 2;
}

TTFarbStreckeR2* TTFarbStreckeR2::copy() const
{
    return new TTFarbStreckeR2(strecke, farbe, style);
}
