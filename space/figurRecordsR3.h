#pragma once

// Lines, segments, planes, circles, spheres, solids and polygons of space:
// the plain value records that the space engine takes and returns. Angles,
// where a record holds them, are radians; lengths carry no unit. Whether a
// record describes a valid figure is decided by the validators of the space
// engine (space/vektorR3clss.h), never by the record itself.
//
// A record with numbers of its own carries their exact values where it has
// them (TExakt, core/exaktAnteil.h): a plane in coordinate form a, b, c, d;
// a circle and a sphere their radius; a sphere in coordinate form a .. e.
//
// The point arrays (TVektorR3Feld) are values: copying a record copies its
// points, so a record the engine returns never shares an array with its
// caller's input.

#include <cstdint>
#include <vector>

#include "linalg2d/matrixclss.h"
#include "linalg2d/vektorRecords.h"

// The kind of a platonic solid. The ordinals are fixed.
enum class TPlatonArt : std::uint8_t {
    plTetraeder = 0,
    plHexaeder = 1,
    plOktaeder = 2,
    plDodekaeder = 3,
    plIkosaeder = 4,
};

// The line X = ortsVektor + r*richtungsVektor. The same record describes a ray
// ("Halbgerade"): ortsVektor is its start point, richtungsVektor its
// direction. Valid when the direction is not the null vector.
struct TGeradeR3 {
    TVektorR3 ortsVektor;
    TVektorR3 richtungsVektor;
    bool operator==(const TGeradeR3&) const = default;
};

// The trace lines of a plane and the like.
using TGeradenFeldR3 = std::vector<TGeradeR3>;

// A segment from punkt1 to punkt2; as a result also a pair of intersection
// points or the two foot points of a shortest connection.
struct TPunktePaarR3 {
    TVektorR3 punkt1;
    TVektorR3 punkt2;
    bool operator==(const TPunktePaarR3&) const = default;
};

// The plane X = ortsVektor + r*richtungsVektor1 + s*richtungsVektor2. Valid
// when the two directions are linearly independent.
struct TEbeneR3 {
    TVektorR3 ortsVektor;
    TVektorR3 richtungsVektor1;
    TVektorR3 richtungsVektor2;
    bool operator==(const TEbeneR3&) const = default;
};

// The plane a*x + b*y + c*z = d. Valid when a, b, c are not all zero.
struct TEbeneInKoordinaten {
    long double a = 0;
    long double b = 0;
    long double c = 0;
    long double d = 0;
    TExakt exakt{};
    bool operator==(const TEbeneInKoordinaten&) const = default;
};

// The plane normalenVektor*(X - ortsVektor) = 0. The normal need not have
// length 1; valid when it is not the null vector.
struct TEbeneInHesseForm {
    TVektorR3 normalenVektor;
    TVektorR3 ortsVektor;
    bool operator==(const TEbeneInHesseForm&) const = default;
};

// The points of the plane `ebene` at distance `radius` from `mittelpunkt`.
// Valid when the plane is valid, the centre lies in it and the radius is
// greater than 0. ebene.ortsVektor is any point of the plane. exakt holds
// the exact radius (entry 0) where it is rational, or only its exact square
// (entry 1, beside the rounded radius) for a circle through exact points.
struct TKreisR3 {
    TEbeneR3 ebene;
    TVektorR3 mittelpunkt;
    long double radius = 0;
    TExakt exakt{};
    bool operator==(const TKreisR3&) const = default;
};

// The arc of `kreis` from the point `start` on it over the central angle
// mittelpunktsWinkel.
struct TKreisBogenR3 {
    TKreisR3 kreis;
    TVektorR3 start;
    long double mittelpunktsWinkel = 0;
    bool operator==(const TKreisBogenR3&) const = default;
};

// The sphere (X - mittelpunkt)^2 = radius^2. exakt holds the exact radius
// (entry 0) where it is rational and the exact square of the radius (entry
// 1, beside the rounded radius) for a sphere through exact points.
struct TKugel {
    TVektorR3 mittelpunkt;
    long double radius = 0;
    TExakt exakt{};
    bool operator==(const TKugel&) const = default;
};

// The sphere a*(x^2 + y^2 + z^2) + b*x + c*y + d*z = e.
struct TKugelInKoordinaten {
    long double a = 0;
    long double b = 0;
    long double c = 0;
    long double d = 0;
    long double e = 0;
    TExakt exakt{};
    bool operator==(const TKugelInKoordinaten&) const = default;
};

// The cap of `kugel` cut off by the plane through Punkt perpendicular to the
// line from Punkt to the centre, on the side of Punkt away from the centre
// (also the spherical sector over that cap). Punkt is the centre of the
// cap's base circle, strictly inside the sphere and away from its centre.
struct TKugelSegment {
    TKugel kugel;
    TVektorR3 Punkt;
    bool operator==(const TKugelSegment&) const = default;
};

// The layer of `kugel` between the plane through `punkt` perpendicular to
// the line from `punkt` to the centre (top circle) and the parallel plane at
// distance `hoehe` from it towards the centre (base circle).
struct TKugelZone {
    TKugel kugel;
    TVektorR3 punkt;
    long double hoehe = 0;
    TExakt exakt{};
    bool operator==(const TKugelZone&) const = default;
};

// A circular cone; valid when the base circle is valid and the apex does not
// lie in its plane.
struct TKegel {
    TKreisR3 grundkreis;
    TVektorR3 spitze;
    bool operator==(const TKegel&) const = default;
};

// A pyramid: the base polygon (vertices in order around it) and the apex.
struct TPyramide {
    TVektorR3Feld grundFlaeche;
    TVektorR3 spitze;
    bool operator==(const TPyramide&) const = default;
};

// A tube between two circles.
struct TRoehre {
    TKreisR3 grundkreis;
    TKreisR3 deckkreis;
    bool operator==(const TRoehre&) const = default;
};

// A circular cylinder: deckkreis is grundkreis moved by a vector.
struct TZylinder {
    TKreisR3 grundkreis;
    TKreisR3 deckkreis;
    bool operator==(const TZylinder&) const = default;
};

// A frustum of a cone: deckkreis is a section of the cone parallel to the
// base.
struct TKegelStumpf {
    TKreisR3 grundkreis;
    TKreisR3 deckkreis;
    bool operator==(const TKegelStumpf&) const = default;
};

// A trough: two point lists of equal length, the i-th points joined by edges.
struct TRinne {
    TVektorR3Feld grundFlaeche;
    TVektorR3Feld deckFlaeche;
    bool operator==(const TRinne&) const = default;
};

// A prism: the i-th top point is the i-th base point plus one common shift.
struct TPrisma {
    TVektorR3Feld grundFlaeche;
    TVektorR3Feld deckFlaeche;
    bool operator==(const TPrisma&) const = default;
};

// A frustum of a pyramid: the i-th top point lies on the edge from the i-th
// base point to the apex.
struct TPyramidenStumpf {
    TVektorR3Feld grundFlaeche;
    TVektorR3Feld deckFlaeche;
    bool operator==(const TPyramidenStumpf&) const = default;
};

struct TDreieckR3 {
    TVektorR3 punkt1;
    TVektorR3 punkt2;
    TVektorR3 punkt3;
    bool operator==(const TDreieckR3&) const = default;
};

// Vertices in order around the quadrilateral (punkt1 opposite punkt3).
struct TViereckR3 {
    TVektorR3 punkt1;
    TVektorR3 punkt2;
    TVektorR3 punkt3;
    TVektorR3 punkt4;
    bool operator==(const TViereckR3&) const = default;
};

// A regular polygon with n corners and side length seite, centred at
// mittelpunkt in the plane ebene (whose ortsVektor is the centre).
struct TNeckR3 {
    TEbeneR3 ebene;
    std::int32_t n = 0;
    TVektorR3 mittelpunkt;
    long double seite = 0;
    bool operator==(const TNeckR3&) const = default;
};

// A platonic solid of edge length seite centred at mittelpunkt.
struct TPlatonKoerper {
    TVektorR3 mittelpunkt;
    long double seite = 0;
    TPlatonArt platonArt = TPlatonArt::plTetraeder;
    bool operator==(const TPlatonKoerper&) const = default;
};

// Details of the intersection of three planes 1, 2, 3: the numbers of the
// planes that coincide; whether they have exactly one common point (then p);
// the distance of each strictly parallel pair; the line of each pair that
// meets.
struct TDreiEbenenInfo {
    TIndexMenge identischMenge;
    bool gemeinsamerPunkt = false;
    TVektorR3 p;
    long double abstand12 = 0;
    long double abstand13 = 0;
    long double abstand23 = 0;
    TGeradeR3 g12;
    TGeradeR3 g13;
    TGeradeR3 g23;
    bool operator==(const TDreiEbenenInfo&) const = default;
};
