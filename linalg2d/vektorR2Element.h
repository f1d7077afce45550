#pragma once

// TTVektorR2: one plane point as an element of a TListe. A polygon is a
// TListe of these, one per vertex in order along the boundary, the closing
// edge from the last back to the first vertex implied. Lists of points are
// never written to files, so the element offers only copy and compare.

#include "core/baseClss.h"
#include "linalg2d/vektorRecords.h"

class TTVektorR2 : public TBase {
public:
    explicit TTVektorR2(const TVektorR2& p) : vektorR2(p) {}
    TTVektorR2(long double x, long double y) : vektorR2{x, y} {}

    TVektorR2 vektorR2;

    const char* className() const override { return "TTVektorR2"; }
    TTVektorR2* copy() const override;
    // Exact lexicographic order, x first, then y: 0 only for exactly the same
    // point. An element of another class is not comparable (2).
    using TBase::compare;
    int compare(const TBase* tb) const override;
};
