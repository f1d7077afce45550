#include "view3d/R3Unit.h"

#include <cmath>

#include "view3d/dreiDGeometrie.h"

TR3Methoden* r3Methoden = nullptr;

namespace {

// A unit vector perpendicular to d, or (1; 0; 0) when d is the null vector.
TVektorR3 seitwaerts(TEuklidGeoR3& geo, const TVektorR3& d)
{
    if (geo.istNullVektor(d))
        return {1, 0, 0};
    return geo.normiert(geo.senkrechterVektor1(d));
}

// The distance of two points without the engine's worked text.
long double abstand(TEuklidGeoR3& geo, const TVektorR3& p1, const TVektorR3& p2)
{
    const auto zeilen = geo.geoListe.count();
    const long double a = geo.abstandZweiPunkte(p1, p2);
    geo.geoListe.deleteAllN(zeilen);
    return a;
}

void streckeSchreiben(T3DGeometrie& szene, int nummer, const TVektorR3& von, const TVektorR3& bis,
                      const std::string& name1, const std::string& name2)
{
    TFarbStreckeR3& s = slot(szene.farbStreckenR3Feld, nummer);
    s.strecke.punkt1 = von;
    s.strecke.punkt2 = bis;
    s.name1 = name1;
    s.name2 = name2;
    s.farbe = clSilver;
}

// The rim point of the circle about mitte with radius r, on the side +u
// (vorwaerts) or -u.
TVektorR3 randPunkt(TEuklidGeoR3& geo, const TVektorR3& mitte, const TVektorR3& u, long double r, bool vorwaerts)
{
    return geo.vektorSumme(mitte, geo.skalarMultiplikation(vorwaerts ? r : -r, u));
}

// The rim point of a segment's base circle.
TVektorR3 segmentRandPunkt(TEuklidGeoR3& geo, const TKugelSegment& segment, bool rechts)
{
    const TKugel& k = segment.kugel;
    const long double mp = abstand(geo, k.mittelpunkt, segment.Punkt);
    // A point on the sphere (or, never passed, outside) has no base circle
    // beyond the point itself.
    const long double quadrat = k.radius * k.radius - mp * mp;
    const long double r = quadrat > 0 ? std::sqrt(quadrat) : 0;
    const TVektorR3 u = seitwaerts(geo, geo.vektorDifferenz(k.mittelpunkt, segment.Punkt));
    return randPunkt(geo, segment.Punkt, u, r, rechts);
}

} // namespace

void TR3Methoden::initSegmentHoehe(T3DGeometrie& szene, const TKugelSegment& segment, int streckenNummer,
                                   const std::string& name1, const std::string& name2) const
{
    TEuklidGeoR3& geo = *szene.euklidGeoR3;
    const TKugel& k = segment.kugel;
    TVektorR3 v = geo.vektorDifferenz(segment.Punkt, k.mittelpunkt);
    if (geo.istNullVektor(v))
        v = {0, 0, 1};
    else
        v = geo.skalarMultiplikation(1 / abstand(geo, segment.Punkt, k.mittelpunkt), v);
    const TVektorR3 pol = geo.vektorSumme(k.mittelpunkt, geo.skalarMultiplikation(k.radius, v));
    streckeSchreiben(szene, streckenNummer, segment.Punkt, pol, name1, name2);
}

void TR3Methoden::initSegmentRadius(T3DGeometrie& szene, const TKugelSegment& segment, int streckenNummer,
                                    const std::string& name1, const std::string& name2, bool rechts) const
{
    TEuklidGeoR3& geo = *szene.euklidGeoR3;
    streckeSchreiben(szene, streckenNummer, segment.Punkt, segmentRandPunkt(geo, segment, rechts), name1, name2);
}

void TR3Methoden::initSegmentKugelRadius(T3DGeometrie& szene, const TKugelSegment& segment, int streckenNummer,
                                         const std::string& name1, const std::string& name2, bool rechts) const
{
    TEuklidGeoR3& geo = *szene.euklidGeoR3;
    streckeSchreiben(szene, streckenNummer, segment.kugel.mittelpunkt, segmentRandPunkt(geo, segment, rechts), name1,
                     name2);
}

namespace {

// The sideways direction of a zone's rim points.
TVektorR3 zonenSeite(TEuklidGeoR3& geo, const TKugelZone& zone)
{
    return seitwaerts(geo, geo.vektorDifferenz(zone.kugel.mittelpunkt, zone.punkt));
}

// A radius of the engine without its worked text.
template <class F>
long double ohneText(TEuklidGeoR3& geo, F radius)
{
    const auto zeilen = geo.geoListe.count();
    const long double r = radius();
    geo.geoListe.deleteAllN(zeilen);
    return r;
}

} // namespace

void TR3Methoden::initZonenHoehe(T3DGeometrie& szene, const TKugelZone& zone, int streckenNummer,
                                 const std::string& name1, const std::string& name2) const
{
    TEuklidGeoR3& geo = *szene.euklidGeoR3;
    streckeSchreiben(szene, streckenNummer, zone.punkt, geo.zonenGrundflaecheMitte(zone), name1, name2);
}

// The base radius's worked text is removed like that of the other radii:
// the scene's list is never shown, and kept it would grow with every call.
void TR3Methoden::initZonenGrundRadius(T3DGeometrie& szene, const TKugelZone& zone, int streckenNummer,
                                       const std::string& name1, const std::string& name2, bool rechts) const
{
    TEuklidGeoR3& geo = *szene.euklidGeoR3;
    const TVektorR3 g = geo.zonenGrundflaecheMitte(zone);
    const long double r = ohneText(geo, [&] { return geo.zonenGrundRadius(zone); });
    streckeSchreiben(szene, streckenNummer, g, randPunkt(geo, g, zonenSeite(geo, zone), r, rechts), name1, name2);
}

void TR3Methoden::initZonenDeckRadius(T3DGeometrie& szene, const TKugelZone& zone, int streckenNummer,
                                      const std::string& name1, const std::string& name2, bool rechts) const
{
    TEuklidGeoR3& geo = *szene.euklidGeoR3;
    const long double r = ohneText(geo, [&] { return geo.zonenDeckradius(zone); });
    streckeSchreiben(szene, streckenNummer, zone.punkt, randPunkt(geo, zone.punkt, zonenSeite(geo, zone), r, rechts),
                     name1, name2);
}

void TR3Methoden::initZonenKugelRadius(T3DGeometrie& szene, const TKugelZone& zone, int streckenNummer,
                                       const std::string& name1, const std::string& name2, bool deck) const
{
    TEuklidGeoR3& geo = *szene.euklidGeoR3;
    const TVektorR3 u = zonenSeite(geo, zone);
    TVektorR3 q;
    if (deck) {
        const long double r = ohneText(geo, [&] { return geo.zonenDeckradius(zone); });
        q = randPunkt(geo, zone.punkt, u, r, true);
    } else {
        const TVektorR3 g = geo.zonenGrundflaecheMitte(zone);
        const long double r = ohneText(geo, [&] { return geo.zonenGrundRadius(zone); });
        q = randPunkt(geo, g, u, r, true);
    }
    streckeSchreiben(szene, streckenNummer, zone.kugel.mittelpunkt, q, name1, name2);
}
