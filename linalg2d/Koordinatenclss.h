#pragma once

// Converters between cartesian, polar, spherical and geographic coordinates,
// and walks of a point along its meridian or its parallel. Angles are radians
// except in the geographic record, which holds degrees and minutes.

#include "linalg2d/vektorRecords.h"

// Mean radius of the earth in kilometres: the sphere under geographic
// coordinates. Spherical radius and cartesian coordinates are kilometres
// whenever geographic coordinates are involved.
inline constexpr long double erdRadiusKm = 6371.0L;

struct TPolarkoordinaten {
    long double alpha = 0;   // radians
    long double radius = 0;
    bool operator==(const TPolarkoordinaten&) const = default;
};

struct TKugelKoordinaten {
    long double phi = 0;     // longitude angle in the x-y plane from the x axis towards y
    long double teta = 0;    // polar angle from the positive z axis: 0 north pole, pi south pole
    long double radius = 0;
    bool operator==(const TKugelKoordinaten&) const = default;
};

struct TWinkel {
    int grad = 0;               // whole degrees
    long double minuten = 0;    // minutes of arc
    bool operator==(const TWinkel&) const = default;
};

struct TGeoKoordinaten {
    char laengsRichtung = 'O';   // 'O' east or 'W' west
    char breitenRichtung = 'N';  // 'N' or 'S'
    TWinkel laengenWinkel;       // longitude
    TWinkel breitenWinkel;       // latitude
    long double hoehe = 0;       // metres above the sphere of radius erdRadiusKm
    bool operator==(const TGeoKoordinaten&) const = default;
};

// Plane polar and cartesian coordinates.
class TKoordinatenWandlerR2 {
public:
    TVektorR2 polarToCart(const TPolarkoordinaten& pol) const;
    // alpha in [0, 2*pi); the origin gives (0; 0).
    TPolarkoordinaten cartToPolar(const TVektorR2& p) const;
};

// Space: cartesian, spherical and geographic coordinates, and walks along
// meridians and parallels.
class TKoordinatenwandlerR3 {
public:
    // Direction memory of the meridian walk: flips each time a walk crosses a
    // pole, so that the next step with the same angle goes on in the same
    // geographic direction.
    bool aufGleicherHalbkugel = true;

    TKugelKoordinaten geoToKugel(const TGeoKoordinaten& geo) const;
    TGeoKoordinaten kugelToGeo(const TKugelKoordinaten& k) const;
    TKugelKoordinaten cartToKugel(const TVektorR3& p) const;
    TVektorR3 kugelToCart(const TKugelKoordinaten& k) const;
    TVektorR3 geoToCart(const TGeoKoordinaten& geo) const;
    TGeoKoordinaten cartToGeo(const TVektorR3& p) const;

    // Moves along the meridian by the angle grad (radians) or by the path
    // length weg. A point at the origin has no meridian and stays where it is.
    TKugelKoordinaten neuePositionAufLaengenKreis(const TKugelKoordinaten& k, long double grad);
    TVektorR3 neuePositionAufLaengenKreis(const TVektorR3& p, long double weg);

    // Moves along the parallel by the angle grad (radians) or by the path
    // length weg. A point on the z axis has a parallel of radius 0 and stays
    // where it is.
    TKugelKoordinaten neuePositionAufBreitenKreis(const TKugelKoordinaten& k, long double grad) const;
    TVektorR3 neuePositionAufBreitenKreis(const TVektorR3& p, long double weg) const;
};
