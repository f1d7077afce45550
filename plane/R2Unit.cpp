#include "plane/R2Unit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

TVektorR2 betragsMaximum(std::initializer_list<TVektorR2> punkte)
{
    TVektorR2 m;
    for (const TVektorR2& p : punkte) {
        m.x = std::max(m.x, std::fabs(p.x));
        m.y = std::max(m.y, std::fabs(p.y));
    }
    return m;
}

}  // namespace

void TR2Methoden::alleStringGridR2Init() {}

void TR2Methoden::ObjekteR2EntfernenUndLoeschen() {}

TVektorR2 TR2Methoden::maximum(const TVektorR2& p1, const TVektorR2& p2) const
{
    return betragsMaximum({p1, p2});
}

TVektorR2 TR2Methoden::maximum(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3) const
{
    return betragsMaximum({p1, p2, p3});
}

TVektorR2 TR2Methoden::maximum(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3,
                               const TVektorR2& p4) const
{
    return betragsMaximum({p1, p2, p3, p4});
}

TVektorR2 TR2Methoden::maximum(const TPunktePaarR2& s1, const TPunktePaarR2& s2) const
{
    return betragsMaximum({s1.punkt1, s1.punkt2, s2.punkt1, s2.punkt2});
}

TVektorR2 TR2Methoden::maximum(const TPunktePaarR2& s1, const TPunktePaarR2& s2,
                               const TPunktePaarR2& s3) const
{
    return betragsMaximum({s1.punkt1, s1.punkt2, s2.punkt1, s2.punkt2, s3.punkt1, s3.punkt2});
}

TR2Methoden* r2Methoden = nullptr;
