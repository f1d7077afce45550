/*
 * Duplicates and orders the point elements of a list; in compare a null pointer fails the cast and
 * yields 2, like a foreign element.
 */
#include "linalg2d/vektorR2Element.h"

TTVektorR2* TTVektorR2::copy() const
{
    return new TTVektorR2(vektorR2);
}

int TTVektorR2::compare(const TBase* tb) const
{
    const auto* anderer = dynamic_cast<const TTVektorR2*>(tb);
    if (anderer == nullptr)
        return 2;
    const TVektorR2& q = anderer->vektorR2;
    if (vektorR2.x < q.x)
        return -1;
    if (vektorR2.x > q.x)
        return 1;
    if (vektorR2.y < q.y)
        return -1;
    if (vektorR2.y > q.y)
        return 1;
    return 0;
}
