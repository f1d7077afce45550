#pragma once

// Common base of the plane and space geometry engines and of the matrix
// engine: owns the worked-solution list and offers the vector primitives that
// both geometry engines share.
//
// Worked solutions: geoListe holds TString lines. A section starts with
// naechster(heading): an empty line, then "&" + heading; a line that begins
// with "&" is a heading. An operation that does not want the explanation of
// an operation it calls notes geoListe.count() before the call and removes
// the lines from that index on afterwards (deleteAllN). Points in
// explanation lines are written with 2 decimals (a coordinate they show as 0
// keeps its digits), single numbers in the general number format.
//
// Zero: a component computed from inexact data is rounding only against
// the size of the values it was computed from (core/nullRegel.h), never
// against the other components of its vector nor by an absolute bound; a
// vector judged against nothing but itself is null when it is 0. Tiny
// figures (coordinates of 10^(-18)) keep their points apart.

#include <string>

#include "core/listClss.h"
#include "linalg2d/vektorRecords.h"

class TEuklidGeo {
public:
    TEuklidGeo() = default;
    TEuklidGeo(const TEuklidGeo&) = delete;
    TEuklidGeo& operator=(const TEuklidGeo&) = delete;
    virtual ~TEuklidGeo() = default;

    // The worked solution (owns its lines). The engine appends, the caller
    // reads, shows and clears it.
    TListe geoListe;

    // Appends an empty line and the heading line "&" + s.
    void naechster(const std::string& s);

    // The vector (x; y) or (x; y; z) as it is (-0 becomes 0): its components
    // are judged against nothing but themselves.
    TVektorR2 erzeugeVektor(long double x, long double y) const;
    TVektorR3 erzeugeVektor(long double x, long double y, long double z) const;
    // v, where groesse holds for each component the size of the values it
    // was computed from (a difference of two points: |x1| + |x2| for x): a
    // component within the rounding of rundungsSchritte steps on its size
    // becomes exactly 0. The other components do not count, so a small
    // component beside a large one keeps its value.
    TVektorR2 erzeugeVektor(const TVektorR2& v, const TVektorR2& groesse) const;
    TVektorR3 erzeugeVektor(const TVektorR3& v, const TVektorR3& groesse) const;
    // The rounding steps a constructed component is allowed before
    // erzeugeVektor keeps it as a value (core/nullRegel.h): an intersection,
    // a foot of a perpendicular or a rotation made of a few dozen operations.
    // Exact values are decided and built exactly, and a vector that carries
    // them keeps its components.
    static constexpr long double rundungsSchritte = 64;
    // The largest absolute coordinate of p.
    static long double groesste(const TVektorR2& p);
    static long double groesste(const TVektorR3& p);
    TVektorR2 erzeugeNullVektorR2() const;
    TVektorR3 erzeugeNullVektorR3() const;

    // p1 - p2 and p1 + p2, built by erzeugeVektor: a coordinate that is
    // rounding against the same coordinates of the two points becomes
    // exactly 0.
    TVektorR2 vektorDifferenz(const TVektorR2& p1, const TVektorR2& p2) const;
    TVektorR3 vektorDifferenz(const TVektorR3& p1, const TVektorR3& p2) const;
    TVektorR2 vektorSummeGerundet(const TVektorR2& p1, const TVektorR2& p2) const;
    TVektorR3 vektorSummeGerundet(const TVektorR3& p1, const TVektorR3& p2) const;

    // Every component 0. Vectors built by erzeugeVektor carry no rounding
    // residue the builder could tell; one judged against nothing but itself
    // is null only when it is.
    bool istNullVektor(const TVektorR2& p) const;
    bool istNullVektor(const TVektorR3& p) const;
    // Every component zero by core/nullRegel.h for a vector made of values
    // of size groesse in schritte rounding steps.
    bool istNullVektor(const TVektorR2& p, long double groesse, long double schritte) const;
    bool istNullVektor(const TVektorR3& p, long double groesse, long double schritte) const;

    // The points coincide: each coordinate of their difference is null against
    // the same coordinates (core/nullRegel.h), so that points of a tiny figure
    // stay apart and points far out that differ by rounding coincide.
    bool sindIdentisch(const TVektorR2& p1, const TVektorR2& p2) const;
    bool sindIdentisch(const TVektorR3& p1, const TVektorR3& p2) const;

    // Whether p1 and p2 are linearly independent: some component of p1
    // differs from skalar times that of p2 by more than the rounding of
    // rundungsSchritte steps relative to p1's largest component
    // (core/nullRegel.h; no absolute bound).
    // When they are dependent, skalar receives the factor with
    // p1 = skalar * p2; when they are independent it has no meaning.
    // In the plane a null vector gives false with skalar 0; in space a null
    // vector gives false and leaves skalar as it was.
    bool linearUnabhaengig(const TVektorR2& p1, const TVektorR2& p2, long double& skalar) const;
    bool linearUnabhaengig(const TVektorR3& p1, const TVektorR3& p2, long double& skalar) const;

    // "(x; y)" and "(x; y; z)": in the general number format, or with nachkomma decimals (an integral
    // component without; one they show as 0 keeps its digits unless it is 0 against p).
    std::string vektorToStr(const TVektorR2& p) const;
    std::string vektorToStr(const TVektorR2& p, int nachkomma) const;
    std::string vektorToStr(const TVektorR3& p) const;
    std::string vektorToStr(const TVektorR3& p, int nachkomma) const;

protected:
    // Appends one line to geoListe.
    void zeileAnfuegen(const std::string& zeile);

    // Whether the operations write their worked text. Off, they append no
    // line, and those that run many times for a drawing do not even compose
    // their lines; results, verdicts and errors are the same. Only
    // TSchritteAus switches it.
    bool mitSchritten = true;

private:
    friend class TSchritteAus;
};

// Turns the worked text of an engine off for as long as it lives (the
// engine then does not compose it either) and back to what it was.
class TSchritteAus {
public:
    explicit TSchritteAus(TEuklidGeo& geo) : geo(geo), vorher(geo.mitSchritten) { geo.mitSchritten = false; }
    ~TSchritteAus() { geo.mitSchritten = vorher; }
    TSchritteAus(const TSchritteAus&) = delete;
    TSchritteAus& operator=(const TSchritteAus&) = delete;

private:
    TEuklidGeo& geo;
    bool vorher;
};
