#pragma once

// The marked plane point of the whole program: its kinds, the record TPunkt
// and its list element TTPunkt, and the point of a curve family whose
// coordinates are terms in the parameter. Curve sketching, the plotter, the
// drawing sheet, the planimetry solvers and the stochastics pages use them.

#include "core/baseClss.h"
#include "linalg2d/vektorRecords.h"
#include "platform/color.h"

#include <string>

// What a marked point is. The plotter leaves UnsichtbarerPunkt undrawn.
enum class TPunktArt {
    SonstigerPunkt, UnsichtbarerPunkt, Schnittpunkt, SchnittpunktXAchse, SchnittpunktYAchse,
    PunktErsteNull, Hochpunkt, Tiefpunkt, PunktZweiteNull, Wendepunkt, WendepunktRL,
    WendepunktLR, Sattelpunkt, SattelpunktRL, SattelpunktLR, Randminimum, Randmaximum
};

// A drawable point: coordinates, kind, label (empty for the points the
// analysis code makes) and the fill colour of its marker.
struct TPunkt {
    TVektorR2 v;
    TPunktArt art = TPunktArt::SonstigerPunkt;
    std::string punktname;
    TColor farbe = clBlack;
    bool operator==(const TPunkt&) const = default;
};

// One point as a list element. Ordered by x, then by y, each compared with
// the tolerance of the element on which compare is called (0: the same
// only when equal; any other v: |a - b| <= v; a NaN coordinate orders
// last); so a TSortListe of points keeps ascending x and findElem finds a
// point within the tolerance.
class TTPunkt : public TBase {
public:
    explicit TTPunkt(const TPunkt& k) : punkt(k) {}
    TTPunkt(const TPunkt& k, long double precision) : punkt(k), prec(precision) {}
    // A point at p of the kind and colour, without a name.
    TTPunkt(const TVektorR2& p, TPunktArt punktArt, TColor f)
        : punkt{p, punktArt, std::string(), f} {}
    TTPunkt(const TVektorR2& p, TPunktArt punktArt, TColor f, long double precision)
        : punkt{p, punktArt, std::string(), f}, prec(precision) {}

    TPunkt punkt;

    const char* className() const override { return "TTPunkt"; }
    // 2 for an object of another class; else -1, 0 or 1 by x, then y.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TTPunkt* copy() const override;
    long double precision() const { return prec; }

private:
    int vergleiche(long double a, long double b) const;
    long double prec = 0;
};

// A point of a curve family whose coordinates are terms in the parameter.
struct TParameterPunkt {
    std::string sx;
    std::string sy;
    TPunktArt art = TPunktArt::SonstigerPunkt;
    bool operator==(const TParameterPunkt&) const = default;
};

class TTParameterPunkt : public TBase {
public:
    explicit TTParameterPunkt(const TParameterPunkt& k) : punkt(k) {}
    TParameterPunkt punkt;
    const char* className() const override { return "TTParameterPunkt"; }
};
