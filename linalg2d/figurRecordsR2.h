#pragma once

// Lines, segments, circles, arcs, ellipses and polygons of the plane: plain
// value records, passed by value. Angles, where a record holds them, are
// radians. A record's own numbers carry their exact values where they have
// one (exakt, core/exaktAnteil.h); nested points carry their own. Whether
// a record describes a valid figure is decided by the validators of the
// plane engine, never by the record itself.

#include "linalg2d/vektorRecords.h"

#include <array>
#include <memory>
#include <utility>

// The line X = ortsVektor + r*richtungsVektor. The same record describes a ray
// ("Halbgerade"): ortsVektor is its start point and the ray is the set of
// points with r >= 0. Valid when the direction is not exactly (0; 0).
struct TGeradeR2 {
    TVektorR2 ortsVektor;
    TVektorR2 richtungsVektor;
    bool operator==(const TGeradeR2&) const = default;
};

// The line a*x + b*y = c; valid when a and b are not both exactly 0.
struct TGeradeInKoordinaten {
    long double a = 0;
    long double b = 0;
    long double c = 0;
    TExakt exakt{};  // exact values of a, b, c
    bool operator==(const TGeradeInKoordinaten&) const = default;
};

// A line in Hesse normal form: a normal vector of length 1 and a point.
struct THesseNormalenFormR2 {
    TVektorR2 normalenVektor;
    TVektorR2 ortsVektor;
    bool operator==(const THesseNormalenFormR2&) const = default;
};

// Two lines, for example the two tangents from a point to a circle.
struct TGeradenPaarR2 {
    TGeradeR2 gerade1;
    TGeradeR2 gerade2;
    bool operator==(const TGeradenPaarR2&) const = default;
};

// A segment from punkt1 to punkt2 (also its direction in the oriented tests);
// as a result also a pair of intersection points or the end points of a
// shortest connection. Where only one point results, both fields hold it.
struct TPunktePaarR2 {
    TVektorR2 punkt1;
    TVektorR2 punkt2;
    bool operator==(const TPunktePaarR2&) const = default;
};

// A circle; valid when the radius is greater than 0.
struct TKreisR2 {
    TVektorR2 mittelpunkt;
    long double radius = 0;
    // The exact value of the radius; for a radius that is the root of a
    // rational, a second entry beside the radius holds its exact square.
    TExakt exakt{};
    bool operator==(const TKreisR2&) const = default;
};

// The circle a*x^2 + a*y^2 + b*x + c*y = d.
struct TKreisInKoordinaten {
    long double a = 0;
    long double b = 0;
    long double c = 0;
    long double d = 0;
    TExakt exakt{};  // exact values of a, b, c, d
    bool operator==(const TKreisInKoordinaten&) const = default;
};

// The arc of kr from anfang to ende (both on the circle); with its chord also
// a circular segment and a sector.
struct TKreisBogenR2 {
    TKreisR2 kr;
    TVektorR2 anfang;
    TVektorR2 ende;
    bool operator==(const TKreisBogenR2&) const = default;
};

// The region of one circle between two chords; both arcs carry the same
// circle. The boundary runs bogen1.anfang ... bogen1.ende, chord,
// bogen2.anfang ... bogen2.ende, chord.
struct TKreisZoneR2 {
    TKreisBogenR2 bogen1;
    TKreisBogenR2 bogen2;
    bool operator==(const TKreisZoneR2&) const = default;
};

// The axis-parallel ellipse (x-mx)^2/a^2 + (y-my)^2/b^2 = 1: a is the
// semi-axis along x ("Hauptachse"), b the one along y ("Nebenachse").
// Valid when both are greater than 0.
struct TEllipseR2 {
    TVektorR2 mittelpunkt;
    long double a = 0;
    long double b = 0;
    // The exact values of a, b; for semi-axes that are roots of rationals,
    // two further entries beside a and b hold their exact squares.
    TExakt exakt{};
    bool operator==(const TEllipseR2&) const = default;
};

// The ellipse (or circle when a = b) a*x^2 + b*y^2 + c*x + d*y = e.
struct TEllipseInKoordinaten {
    long double a = 0;
    long double b = 0;
    long double c = 0;
    long double d = 0;
    long double e = 0;
    TExakt exakt{};  // exact values of a, b, c, d, e
    bool operator==(const TEllipseInKoordinaten&) const = default;
};

// The centre form a focal form was converted from (its foci are roots of
// the data, the centre form may be exact), with the numbers the focal form
// had then: f1.x, f1.y, f2.x, f2.y, a. It takes no part in comparing.
struct TEllipsenHerkunft {
    std::shared_ptr<const std::pair<TEllipseR2, std::array<long double, 5>>> ellipse;
    bool operator==(const TEllipsenHerkunft&) const { return true; }
};

// An ellipse by its foci and its semi-major axis a (the distances of a point
// of the ellipse from the foci add up to 2a). Valid when the foci agree in
// exactly one coordinate and a is greater than half the focal distance.
struct TEllipseInBrennpunktForm {
    TVektorR2 f1;
    TVektorR2 f2;
    long double a = 0;
    TExakt exakt{};  // exact value of a
    TEllipsenHerkunft herkunft{};
    bool operator==(const TEllipseInBrennpunktForm&) const = default;
};

// An axis-parallel rectangle by two opposite corners; valid when the corners
// differ in x and in y.
struct TRechteckR2 {
    TVektorR2 obenLinks;
    TVektorR2 untenRechts;
    bool operator==(const TRechteckR2&) const = default;
};

struct TDreieckR2 {
    TVektorR2 punkt1;
    TVektorR2 punkt2;
    TVektorR2 punkt3;
    bool operator==(const TDreieckR2&) const = default;
};

// A quadrilateral (rectangle, rhombus, kite, parallelogram), vertices in order.
struct TViereckR2 {
    TVektorR2 punkt1;
    TVektorR2 punkt2;
    TVektorR2 punkt3;
    TVektorR2 punkt4;
    bool operator==(const TViereckR2&) const = default;
};

// The interior angles of a triangle, radians.
struct TDreiecksWinkel {
    long double alpha = 0;
    long double beta = 0;
    long double gamma = 0;
    bool operator==(const TDreiecksWinkel&) const = default;
};

// A regular polygon by its number of vertices and its radius.
struct TNEckR2 {
    int eckenAnz = 0;
    long double radius = 0;
    bool operator==(const TNEckR2&) const = default;
};
