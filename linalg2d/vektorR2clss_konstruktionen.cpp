// TEuklidGeoR2: constructions of lines.

#include "linalg2d/vektorR2clss.h"

// Direction p2 - p1 makes the order of the points set the orientation.
TGeradeR2 TEuklidGeoR2::erzeugeGerade(const TVektorR2& p1, const TVektorR2& p2)
{
    const TGeradeR2 gerade{p1, vektorDifferenz(p2, p1)};
    istGerade(gerade);
    return gerade;
}
