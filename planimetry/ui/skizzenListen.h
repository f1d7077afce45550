#pragma once

// What the sketches of triangles and quadrilaterals share: a named point,
// and handing a new object to a list of the drawing sheet.

#include "linalg2d/punktRecords.h"

#include <memory>
#include <string>

namespace skizze {

inline TPunkt punkt(const TVektorR2& v, const std::string& name, TColor farbe)
{
    TPunkt p;
    p.v = v;
    p.punktname = name;
    p.farbe = farbe;
    return p;
}

// Hands a new object to a list at its cursor (the draw list) or at its
// end (a polygon); a full list refuses it and the object is dropped.
inline void einfuegen(TListe& liste, TBase* objekt)
{
    std::unique_ptr<TBase> besitz(objekt);
    if (liste.insert(besitz.get()))
        besitz.release();
}

inline void anhaengen(TListe& liste, TBase* objekt)
{
    std::unique_ptr<TBase> besitz(objekt);
    if (liste.insertLast(besitz.get()))
        besitz.release();
}

} // namespace skizze
