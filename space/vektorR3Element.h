#pragma once

// TVektorR3Class: one point of space as an element of a TListe. Lists of
// these carry polylines, wireframes and the vertex and edge lists of the
// platonic solids; whoever creates such a list owns it and its elements.
// Lists of points are never written to files, so the element offers only
// copy and compare.

#include "core/baseClss.h"
#include "linalg2d/vektorRecords.h"

class TVektorR3Class : public TBase {
public:
    explicit TVektorR3Class(const TVektorR3& p) : vektorR3(p) {}

    TVektorR3 vektorR3;

    const char* className() const override { return "TVektorR3Class"; }
    TVektorR3Class* copy() const override;
    // 0 when x, y and z of both points are exactly equal, 2 otherwise (no
    // tolerance, no order); an element of another class is not comparable
    // (2) either.
    using TBase::compare;
    int compare(const TBase* tb) const override;
};
