#pragma once

// What the sketches of the planimetry figures share: a named point, a
// segment with named ends, and handing a new object to a list of the
// drawing sheet.

#include "linalg2d/punktRecords.h"
#include "plane/zeichnungen.h"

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

// The segment p1p2 with the end names (an empty name draws no end point),
// the line in one colour and both ends in another.
inline TStreckenDatenR2 strecke(const TVektorR2& p1, const std::string& name1, const TVektorR2& p2,
                                const std::string& name2, TColor linie, TColor enden)
{
    TStreckenDatenR2 s;
    s.strecke = {p1, p2};
    s.punktname1 = name1;
    s.punktname2 = name2;
    s.streckenFarbe = linie;
    s.punktFarbe1 = enden;
    s.punktFarbe2 = enden;
    return s;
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
