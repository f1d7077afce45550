/*
 * Draws one 3D object on an image's canvas by projecting its list of points to pixels, in parallel
 * or central projection. The constructor derives the image plane from the eye once; zeichneObjekt
 * then sets pen and brush and picks the routine for the object's kind, which fixes the layout
 * expected of the list. Points pass through projiziere, which may yield none, and the routine
 * decides whether that breaks a line, drops an edge or cancels the drawing. The routines share the
 * canvas state, and writing a label changes its brush, so the order of steps matters.
 */
#include "view3d/dreiDdarstellungclss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Utils.h"
#include "space/vektorR3Element.h"
#include "view3d/DreiDclss.h"

namespace {

// The cast is unchecked: e must be a non-null TVektorR3Class, so mixed lists have to be sorted out
// with istKlasse first. The reference points into the element and lives no longer than it does.
const TVektorR3& punktVon(TBase* e)
{
    return static_cast<TVektorR3Class*>(e)->vektorR3;
}

// Compares the exact class name, so a derived class reporting another name does not match. Null
// gives false.
bool istKlasse(const TBase* e, const char* name)
{
    return e != nullptr && std::string(e->className()) == name;
}

// A point this close to the eye's depth (share of the eye's distance) or
// behind it has no picture in central projection.
constexpr long double augenAbstand = 1e-3L;

// k + d held in the int range: a point far off the image comes clamped to
// it, and an offset must not overflow there.
int versetzt(int k, int d)
{
    // The sum is formed in long long, where it still fits: 2147483647 + 3 becomes 2147483650 and
    // is then clamped back to 2147483647.
    constexpr long long kleinste = std::numeric_limits<int>::min(), groesste = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(static_cast<long long>(k) + d, kleinste, groesste));
}

// A dot of radius s around p.
void punktKreis(TCanvas& c, const TPoint& p, int s)
{
    c.ellipse(versetzt(p.x, -s), versetzt(p.y, -s), versetzt(p.x, s), versetzt(p.y, s));
}

// One buffer per thread, whose capacity survives clear(), so drawing many lines need not allocate
// anew. Its old contents survive too, so a user clears it before filling it.
std::vector<TPoint>& pixelPuffer()
{
    thread_local std::vector<TPoint> puffer;
    return puffer;
}

}  // namespace

TTransformer::TTransformer(const TR2Fenster& fenster, const TImage& image)
    : r2Fenster(fenster), bildschirmFenster{0, image.height(), image.width(), 0}
{
}

// Measures l along the x direction from the window's lower left corner, as the distance between
// two pixel positions. Both ends are already whole pixels, and a negative l still gives a length
// that is not negative.
int TTransformer::laengeR2ToBildschirmLaenge(long double l) const
{
    const TPoint a = R2ToBildschirmKoordinaten(r2Fenster.lu);
    const TPoint b = R2ToBildschirmKoordinaten({r2Fenster.lu.x + l, r2Fenster.lu.y});
    // Converting before subtracting keeps the difference of two far apart int coordinates from
    // overflowing.
    return rundeInteger(std::hypot(static_cast<long double>(b.x) - a.x,
                                   static_cast<long double>(b.y) - a.y));
}

T3DProjektion::T3DProjektion(const T3DObjekt& pObjekt, const TVektorR3& pAuge,
                             const TR2Fenster& fenster, TImage& pImage, TProjektionsArt art)
    : objekt(pObjekt), projektionsArt(art), auge(pAuge), image(pImage), transformer(fenster, pImage),
      puffer(pixelPuffer())
{
    // The eye gives both the viewing direction n and the distance abstand, so it must not be the
    // origin. projiziere uses plain dot products with u and v, which are plane coordinates as long
    // as both are unit vectors at right angles.
    TEuklidGeoR3 geo(false);
    const TEbeneR3 ebene = geo.projektionEbene(auge);
    u = ebene.richtungsVektor1;
    v = ebene.richtungsVektor2;
    n = geo.normiert(auge);
    abstand = geo.betrag(auge);
}

T3DProjektion::~T3DProjektion() = default;

std::optional<TPoint> T3DProjektion::projiziere(const TVektorR3& p) const
{
    // The same sums as the engine's parallelProjektion and zentralProjektion,
    // with the image plane computed once per object.
    const long double pu = p.x * u.x + p.y * u.y + p.z * u.z;
    const long double pv = p.x * v.x + p.y * v.y + p.z * v.z;
    // Parallel projection ignores the depth, so here a point has a picture wherever it lies.
    if (projektionsArt == TProjektionsArt::parallel)
        return transformer.R2ToBildschirmKoordinaten({pu, pv});
    // Depth of p as seen from the eye, along n. With abstand 10, a point 5 units towards the eye
    // has depth 5 and k = 2, so it appears at twice its offset; one at 9.995 has depth 0.005,
    // below the limit of 0.01, and gets no picture.
    const long double tiefe = abstand - (p.x * n.x + p.y * n.y + p.z * n.z);
    if (tiefe <= augenAbstand * abstand)
        return std::nullopt;
    const long double k = abstand / tiefe;
    return transformer.R2ToBildschirmKoordinaten({k * pu, k * pv});
}

// Draws the points as one line that breaks where a point has no picture: for A, B, X, C, D with X
// missing, A-B and C-D are drawn and nothing joins B to C.
void T3DProjektion::zeichnePolylinie(TListe& l)
{
    TCanvas& c = image.canvas;
    puffer.clear();
    auto ausgeben = [&] {
        // A single point makes no line but still moves the pen there.
        if (puffer.size() == 1)
            c.moveTo(puffer[0].x, puffer[0].y);
        else if (puffer.size() > 1)
            c.polyline(puffer);
        puffer.clear();
    };
    for (l.reset(); TBase* e = l.getElem(); l.advance()) {
        if (auto q = projiziere(punktVon(e)))
            puffer.push_back(*q);
        else
            ausgeben();
    }
    ausgeben();
}

void T3DProjektion::zeichnePolylinien(TListe& l)
{
    // Each inner list is walked with its own cursor, so the outer walk is not disturbed. Elements
    // that are not lists are skipped.
    for (l.reset(); TBase* e = l.getElem(); l.advance())
        if (auto* linie = dynamic_cast<TListe*>(e))
            zeichnePolylinie(*linie);
}

// Leaves the brush on color2. Whoever fills a shape in the object's colour after a label must set
// the brush again.
void T3DProjektion::schriftSetzen()
{
    TCanvas& c = image.canvas;
    c.font.color = objekt.color;
    c.brush.color = objekt.color2;
    c.brush.style = TBrushStyle::bsSolid;
    c.font.size = 12;
    c.font.bold = true;
}

void T3DProjektion::beschriften(const std::optional<TPoint>& p, const std::string& text)
{
    if (!p || text.empty())
        return;
    schriftSetzen();
    image.canvas.textOut(versetzt(p->x, 3), versetzt(p->y, 3), text);
}

// Element 0 is the shaft, a list of points; element 1 is the head, a list of such lists. A shorter
// list draws nothing.
void T3DProjektion::zeichnePfeilListe(TListe& l)
{
    if (l.count() < 2)
        return;
    if (auto* schaft = dynamic_cast<TListe*>(l.getElemN(0)))
        zeichnePolylinie(*schaft);
    if (auto* kopf = dynamic_cast<TListe*>(l.getElemN(1)))
        zeichnePolylinien(*kopf);
}

void T3DProjektion::zeichneObjekt()
{
    TCanvas& c = image.canvas;
    c.pen.color = objekt.color;
    c.pen.width = objekt.stiftdicke;
    c.pen.style = TPenStyle::psSolid;
    c.brush.color = objekt.color;
    c.brush.style = TBrushStyle::bsSolid;
    // Walking a list moves its cursor, which a const list does not allow. The drawing routines
    // change nothing else in it.
    TListe& l = const_cast<TListe&>(objekt.liste);
    switch (objekt.bezeichnung) {
    case TBezeichnung::koordinatensystem: zeichneKoordinatenSystem(); break;
    case TBezeichnung::punkt: zeichnePunkt(); break;
    case TBezeichnung::pfeil: zeichnePfeil(); break;
    case TBezeichnung::strecke:
    case TBezeichnung::polygon:
    case TBezeichnung::kreis:
    case TBezeichnung::neck: zeichnePolylinie(l); break;
    case TBezeichnung::polygonMitBezeichnung: zeichnePolygonMitBezeichnung(); break;
    case TBezeichnung::ebene: zeichneEbene(); break;
    case TBezeichnung::gerade:
    case TBezeichnung::halbgerade: zeichneGerade(); break;
    case TBezeichnung::kugel:
    case TBezeichnung::kugelsegment:
    case TBezeichnung::kugelZone:
    case TBezeichnung::kegel:
    case TBezeichnung::roehre:
    case TBezeichnung::graphXY:
    case TBezeichnung::rotationskoerper: zeichnePolylinien(l); break;
    case TBezeichnung::platonisch: zeichnePlaton(); break;
    case TBezeichnung::rinne: zeichneRinne(); break;
    case TBezeichnung::pyramide: zeichnePyramide(); break;
    case TBezeichnung::kegelSchnitt: zeichneKegelSchnitt(); break;
    // These two kinds draw nothing here.
    case TBezeichnung::kreisbogen:
    case TBezeichnung::rotationskoerperNumerisch: break;
    }
}

void T3DProjektion::zeichneKoordinatenSystem()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    // Layout: arrows at 0, 2 and 4, each followed by the point of its axis name, then the tick
    // line at 6, its label point at 7 and the label's TString at 8. The check keeps all these
    // indexes valid.
    if (l.count() < 9)
        return;
    static const char* const namen[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        if (auto* pfeil = dynamic_cast<TListe*>(l.getElemN(2 * i)))
            zeichnePfeilListe(*pfeil);
        if (auto p = projiziere(punktVon(l.getElemN(2 * i + 1)))) {
            schriftSetzen();
            image.canvas.textOut(p->x, p->y, namen[i]);
        }
    }
    if (auto* tick = dynamic_cast<TListe*>(l.getElemN(6)))
        zeichnePolylinie(*tick);
    if (auto p = projiziere(punktVon(l.getElemN(7)))) {
        schriftSetzen();
        image.canvas.textOut(p->x, p->y, static_cast<TString*>(l.getElemN(8))->getValue());
    }
}

void T3DProjektion::zeichnePunkt()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    if (l.empty())
        return;
    const auto p = projiziere(punktVon(l.getElemFirst()));
    if (!p)
        return;
    const int s = objekt.stiftdicke;
    // The dot comes before the label, because beschriften changes the brush that fills it.
    punktKreis(image.canvas, *p, s);
    beschriften(p, objekt.name);
}

void T3DProjektion::zeichnePfeil()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    zeichnePfeilListe(l);
    // The name goes wherever the pen stands after the arrow, so the arrow must be drawn first.
    beschriften(image.canvas.penPos(), objekt.name);
}

void T3DProjektion::zeichnePolygonMitBezeichnung()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    TCanvas& c = image.canvas;
    // Copied so that the element after a point can be examined without moving the list's cursor. A
    // TString directly behind a point is that point's label.
    std::vector<TBase*> elemente;
    for (l.reset(); TBase* e = l.getElem(); l.advance())
        elemente.push_back(e);
    bool erster = true;
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        if (istKlasse(elemente[i], "TString"))
            continue;
        const TBase* text = i + 1 < elemente.size() && istKlasse(elemente[i + 1], "TString")
                                ? elemente[i + 1]
                                : nullptr;
        const auto p = projiziere(punktVon(elemente[i]));
        // A corner without a picture loses its label too, and the next visible corner starts a new
        // line.
        if (!p) {
            erster = true;
            continue;
        }
        if (erster)
            c.moveTo(p->x, p->y);
        else
            c.lineTo(p->x, p->y);
        erster = false;
        if (objekt.polygonMitPunkte) {
            // A label of an earlier corner may have left the brush on color2.
            c.brush.color = objekt.color;
            c.brush.style = TBrushStyle::bsSolid;
            punktKreis(c, *p, 3);
        }
        if (text) {
            schriftSetzen();
            c.textOut(versetzt(p->x, 3), versetzt(p->y, 3), static_cast<const TString*>(text)->getValue());
        }
        // Puts the pen back on the corner, so that the next lineTo starts there whatever the dot
        // and the label did to the pen.
        c.moveTo(p->x, p->y);
    }
}

void T3DProjektion::zeichneEbene()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    std::vector<TPoint> ecken;
    for (l.reset(); TBase* e = l.getElem(); l.advance()) {
        const auto p = projiziere(punktVon(e));
        // One missing corner cancels the whole plane, since the remaining ones would form a
        // different polygon.
        if (!p)
            return;
        ecken.push_back(*p);
    }
    TCanvas& c = image.canvas;
    c.brush.style = TBrushStyle::bsDiagCross;
    c.polygon(ecken);
    c.brush.style = TBrushStyle::bsSolid;
}

void T3DProjektion::zeichneGerade()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    zeichnePolylinie(l);
    if (!l.empty())
        beschriften(projiziere(punktVon(l.getElemFirst())), objekt.name);
}

void T3DProjektion::zeichnePlaton()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    TCanvas& c = image.canvas;
    c.pen.color = objekt.color;
    // The list holds edges as pairs of end points, 0-1, 2-3 and so on, so each pass advances
    // twice. A last point without a partner is ignored, and an edge with a missing end is left out
    // whole.
    for (l.reset(); TBase* e = l.getElem(); l.advance()) {
        const auto a = projiziere(punktVon(e));
        l.advance();
        TBase* f = l.getElem();
        if (!f)
            break;
        const auto b = projiziere(punktVon(f));
        if (a && b)
            c.polyline({*a, *b});
    }
}

void T3DProjektion::zeichneRinne()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    TCanvas& c = image.canvas;
    const int anzahl = l.count();
    for (int i = 0; i < anzahl; ++i) {
        auto* linie = dynamic_cast<TListe*>(l.getElemN(i));
        if (!linie)
            continue;
        // The first and last line get the main colour, those between them color2: of five, numbers
        // 0 and 4 stand out.
        c.pen.color = (i == 0 || i == anzahl - 1) ? objekt.color : objekt.color2;
        zeichnePolylinie(*linie);
    }
}

void T3DProjektion::zeichnePyramide()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    TCanvas& c = image.canvas;
    int i = 0;
    for (l.reset(); TBase* e = l.getElem(); l.advance(), ++i) {
        c.pen.color = i == 0 ? objekt.color : objekt.color2;
        if (auto* linie = dynamic_cast<TListe*>(e))
            zeichnePolylinie(*linie);
    }
}

void T3DProjektion::zeichneKegelSchnitt()
{
    TListe& l = const_cast<TListe&>(objekt.liste);
    TCanvas& c = image.canvas;
    if (l.empty())
        return;
    // A leading TString marks the layout with an apex at index 1 and end points from index 2 on.
    // With no end points the apex is drawn as a dot, otherwise a line runs from it to each visible
    // end point.
    if (istKlasse(l.getElemFirst(), "TString")) {
        if (l.count() < 2)
            return;
        const auto spitze = projiziere(punktVon(l.getElemN(1)));
        if (!spitze)
            return;
        if (l.count() == 2) {
            const int s = objekt.stiftdicke;
            punktKreis(c, *spitze, s);
            return;
        }
        for (int i = 2; i < l.count(); ++i)
            if (auto p = projiziere(punktVon(l.getElemN(i))))
                c.polyline({*spitze, *p});
        c.moveTo(spitze->x, spitze->y);
        return;
    }
    puffer.clear();
    auto ausgeben = [&] {
        if (puffer.size() > 1)
            c.polyline(puffer);
        puffer.clear();
    };
    for (l.reset(); TBase* e = l.getElem(); l.advance()) {
        std::optional<TPoint> p;
        // A TBoolean separates branches of the curve; its value is not read. It must be caught
        // before punktVon, whose cast would misread it, and leaves p empty, so it breaks the line
        // just like a point without a picture.
        if (!istKlasse(e, "TBoolean"))
            p = projiziere(punktVon(e));
        if (p)
            puffer.push_back(*p);
        else
            ausgeben();
    }
    ausgeben();
}
