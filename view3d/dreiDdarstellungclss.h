#pragma once

// The projection of the 3D window: T3DProjektion draws one wireframe object
// (view3d/DreiDclss.h) on the image, projecting each point onto the image
// plane perpendicular to the line from the origin to the eye, in parallel
// or central projection; TTransformer maps plane coordinates linearly onto
// pixels, the plane's y axis pointing up.
//
// In central projection, points at or behind the eye's depth have no
// picture: a polyline is broken there, and a point, arrow or label there is
// left out.

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/Utils.h"
#include "platform/canvas.h"
#include "space/vektorR3clss.h"

class T3DObjekt;

enum class TProjektionsArt { parallel, zentral };

// A rectangle of the image plane in world units.
struct TR2Fenster {
    TVektorR2 lu;  // lower left
    TVektorR2 ro;  // upper right
    bool operator==(const TR2Fenster&) const = default;
};

// The pixel rectangle that lu and ro map to.
struct TBildSchirmFenster {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const TBildSchirmFenster&) const = default;
};

class TTransformer {
public:
    // The pixel rectangle is the whole image, y1 its height and y2 = 0.
    TTransformer(const TR2Fenster& fenster, const TImage& image);

    void setR2Fenster(const TR2Fenster& fenster) { r2Fenster = fenster; }
    const TR2Fenster& getR2Fenster() const { return r2Fenster; }
    // Inline: the projection maps every point of every wireframe.
    TPoint R2ToBildschirmKoordinaten(const TVektorR2& p) const
    {
        const TR2Fenster& f = r2Fenster;
        const TBildSchirmFenster& b = bildschirmFenster;
        return {pixel((p.x - f.lu.x) * (b.x2 - b.x1) / (f.ro.x - f.lu.x) + b.x1),
                pixel((p.y - f.lu.y) * (b.y2 - b.y1) / (f.ro.y - f.lu.y) + b.y1)};
    }
    // The pixel length of a world length (horizontal).
    int laengeR2ToBildschirmLaenge(long double l) const;

private:
    // rundeInteger(v), the usual case inline.
    static int pixel(long double v)
    {
        return std::fabs(v) < 1e9L ? static_cast<int>(halbWegVonNull(v)) : rundeInteger(v);
    }

    TR2Fenster r2Fenster;
    TBildSchirmFenster bildschirmFenster;
};

class T3DProjektion {
public:
    // objekt and image stay the caller's.
    T3DProjektion(const T3DObjekt& objekt, const TVektorR3& auge, const TR2Fenster& fenster,
                  TImage& image, TProjektionsArt projektionsArt);
    ~T3DProjektion();
    T3DProjektion(const T3DProjektion&) = delete;
    T3DProjektion& operator=(const T3DProjektion&) = delete;

    void zeichneObjekt();

    // One point to pixels; none when it has no picture.
    std::optional<TPoint> projiziere(const TVektorR3& p) const;

private:
    void zeichnePolylinie(TListe& l);
    void zeichnePolylinien(TListe& l);
    void zeichnePfeilListe(TListe& l);
    void beschriften(const std::optional<TPoint>& p, const std::string& text);
    void schriftSetzen();
    void zeichneKoordinatenSystem();
    void zeichnePunkt();
    void zeichnePfeil();
    void zeichnePolygonMitBezeichnung();
    void zeichneEbene();
    void zeichneGerade();
    void zeichnePlaton();
    void zeichneRinne();
    void zeichnePyramide();
    void zeichneKegelSchnitt();

    const T3DObjekt& objekt;
    TProjektionsArt projektionsArt;
    TVektorR3 auge;
    TImage& image;
    TTransformer transformer;
    // The image plane and the eye's distance, fixed for the object.
    TVektorR3 u;
    TVektorR3 v;
    TVektorR3 n;
    long double abstand = 0;
    // The pixels of the polyline being drawn: one buffer of the thread for
    // all projections, so that a redraw does not allocate one per object.
    std::vector<TPoint>& puffer;
};
