#pragma once

// One interval (TIntervall of the curve plotting) as a list element: the
// pieces of a piecewise-defined function carry their intervals in a TListe.

#include "core/baseClss.h"
#include "core/drawtermclss.h"

class TIntervallClass : public TBase {
public:
    explicit TIntervallClass(const TIntervall& pintervall) : intervall(pintervall) {}
    TIntervall intervall;
    const char* className() const override { return "TIntervallClass"; }
};
