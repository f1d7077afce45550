#pragma once

// The objects of the geometry drawing sheet: the slot records that clients
// fill (lines, segments, circles, the ellipse, circle parts), the input-form
// enumerations kept with them, and the drawing objects that carry a copy of
// one slot record in the sheet's draw list. Also the snapshot of the sheet's
// view kept by its view history.
//
// A drawing object copies its record when it is created, so a slot may be
// changed and wrapped again; the copies already in the draw list keep what
// they had. Drawing objects are never copied, compared, written or read.

#include "core/baseClss.h"
#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/punktRecords.h"
#include "linalg2d/vektorRecords.h"
#include "platform/color.h"

#include <string>
#include <vector>

// How a line was given; keineEingabe marks an empty slot.
enum class TEingabeArt {
    koord, vektoren, punkte, steigungAbschnitt, punktSteigung, vektorPunkt, hesse, keineEingabe
};

// How a circle was given; krKeineEingabe marks an empty slot.
enum class TKreisEingabe {
    krKoeff, krMitteRadius, krDreiPunkte, krMittePunkt, krSehneRadius, krSehneWinkel,
    krKeineEingabe
};

// How the ellipse was given.
enum class TEllipsenEingabe { elMitteAchsen, elBrennPunkte, elKoeff };

// What the mouse does on the sheet's picture.
enum class TMausAktion {
    nichts, ausschnittBenutzer, ausschnittVerhaeltnis, verschiebenBereit, verschiebenAktiv
};

// A line or a ray. gerade: a*x + b*y = c. p1, p2: the defining points with
// names and colours; for the input form vektoren p1.v is the position vector
// and p2.v the direction vector (a ray starts at p1).
struct TGeradenDatenR2 {
    TGeradeInKoordinaten gerade;
    TColor farbe = clBlack;
    TPunkt p1;
    TPunkt p2;
    TEingabeArt art = TEingabeArt::koord;
    bool operator==(const TGeradenDatenR2&) const = default;
};

// A segment or an arrow (head at punkt2). An empty name draws no end point.
struct TStreckenDatenR2 {
    TPunktePaarR2 strecke;
    std::string punktname1;
    std::string punktname2;
    TColor streckenFarbe = clBlack;
    TColor punktFarbe1 = clBlack;
    TColor punktFarbe2 = clBlack;
    bool operator==(const TStreckenDatenR2&) const = default;
};

// A circle; kreisname is written at the centre. k1, k2, k3, k: the defining
// points (three circle points, or the chord's end points, or the circle
// point k).
struct TKreisDaten {
    TKreisR2 kr;
    std::string kreisname;
    TColor farbe = clBlack;
    TPunkt k1;
    TPunkt k2;
    TPunkt k3;
    TPunkt k;
    TKreisEingabe art = TKreisEingabe::krKoeff;
    bool operator==(const TKreisDaten&) const = default;
};

// The ellipse with its foci.
struct TEllipsenDaten {
    TEllipseR2 ellips;
    TColor farbe = clBlack;
    TPunkt f1;
    TPunkt f2;
    TEllipsenEingabe art = TEllipsenEingabe::elMitteAchsen;
    bool brennPunkteZeichnen = false;
    bool operator==(const TEllipsenDaten&) const = default;
};

// A circular segment (arc and chord); the arc runs counter-clockwise from
// kb.anfang to kb.ende.
struct TKreisSegmentDaten {
    TKreisBogenR2 kb;
    std::string anfName;
    std::string endName;
    std::string mitteName;
    TColor farbe = clBlack;
    bool operator==(const TKreisSegmentDaten&) const = default;
};

// A circular sector (arc and two radii): the same fields.
using TKreisSektorDaten = TKreisSegmentDaten;

// A circular zone: two arcs of one circle and the segments that join them.
struct TKreisZonenDaten {
    TKreisZoneR2 kz;
    std::string anf1Name;
    std::string end1Name;
    std::string anf2Name;
    std::string end2Name;
    std::string mitteName;
    TColor farbe = clBlack;
    bool operator==(const TKreisZonenDaten&) const = default;
};

// The slot arrays of the sheet; they are sized once and never grow. Slot k
// is element k - 1.
using TPunktFeldR2 = std::vector<TPunkt>;
using TGeradenFeldR2 = std::vector<TGeradenDatenR2>;
using TKreisFeldR2 = std::vector<TKreisDaten>;
using TStreckenFeldR2 = std::vector<TStreckenDatenR2>;

// ---------------------------------------------------------------------------
// Drawing objects: each holds a copy of one slot record.

// A full line across the picture.
class TGeradenZeichnung : public TBase {
public:
    explicit TGeradenZeichnung(const TGeradenDatenR2& gd) : geradendaten(gd) {}
    TGeradenDatenR2 geradendaten;
    const char* className() const override { return "TGeradenZeichnung"; }
};

// A ray from p1, clipped to the picture.
class THalbGeradenZeichnung : public TBase {
public:
    explicit THalbGeradenZeichnung(const TGeradenDatenR2& hg) : halbgeradendaten(hg) {}
    TGeradenDatenR2 halbgeradendaten;
    const char* className() const override { return "THalbGeradenZeichnung"; }
};

// A segment with its named end points.
class TStreckenZeichnung : public TBase {
public:
    explicit TStreckenZeichnung(const TStreckenDatenR2& sd) : streckenDaten(sd) {}
    TStreckenDatenR2 streckenDaten;
    const char* className() const override { return "TStreckenZeichnung"; }
};

// A circle with its centre point.
class TKreisZeichnung : public TBase {
public:
    explicit TKreisZeichnung(const TKreisDaten& kd) : kreisdaten(kd) {}
    TKreisDaten kreisdaten;
    const char* className() const override { return "TKreisZeichnung"; }
};

// The ellipse with its centre and, on request, its foci.
class TEllipsenZeichnung : public TBase {
public:
    explicit TEllipsenZeichnung(const TEllipsenDaten& e) : ellipseR2(e) {}
    TEllipsenDaten ellipseR2;
    const char* className() const override { return "TEllipsenZeichnung"; }
};

// Arc and chord.
class TKreissegmentZeichnung : public TBase {
public:
    explicit TKreissegmentZeichnung(const TKreisSegmentDaten& ks) : kreisSegmentDaten(ks) {}
    TKreisSegmentDaten kreisSegmentDaten;
    const char* className() const override { return "TKreissegmentZeichnung"; }
};

// Arc and two radii.
class TKreisSektorZeichnung : public TBase {
public:
    explicit TKreisSektorZeichnung(const TKreisSektorDaten& ks) : kreisSektorDaten(ks) {}
    TKreisSektorDaten kreisSektorDaten;
    const char* className() const override { return "TKreisSektorZeichnung"; }
};

// Two arcs and the two segments joining them.
class TKreisZonenZeichnung : public TBase {
public:
    explicit TKreisZonenZeichnung(const TKreisZonenDaten& kz) : kreisZonenDaten(kz) {}
    TKreisZonenDaten kreisZonenDaten;
    const char* className() const override { return "TKreisZonenZeichnung"; }
};

// An arrow from punkt1 to punkt2.
class TPFeilZeichnung : public TBase {
public:
    explicit TPFeilZeichnung(const TStreckenDatenR2& pf) : pfeilDaten(pf) {}
    TStreckenDatenR2 pfeilDaten;
    const char* className() const override { return "TPFeilZeichnung"; }
};

// ---------------------------------------------------------------------------

// One snapshot of the sheet's view: the pixel of the origin and the
// coordinate units per 40-pixel grid step.
class TRueck : public TBase {
public:
    TRueck(int px0, int py0, long double pxl, long double pyl) : x0(px0), y0(py0), xl(pxl), yl(pyl)
    {
    }
    const char* className() const override { return "TRueck"; }

    int ursprungX() const { return x0; }
    int ursprungY() const { return y0; }
    long double xLaenge() const { return xl; }
    long double yLaenge() const { return yl; }

private:
    int x0 = 0;
    int y0 = 0;
    long double xl = 1;
    long double yl = 1;
};
