// The painters of the drawing sheet: how each kind of object appears on the
// picture. Lines, circles and arcs use pen width 1; circles, arcs and
// ellipses only their outline. Coordinates far outside the view are clamped
// to the int range by the view's pixel conversions; the canvas clips what
// lies outside the picture.

#include "plane/zeichenblatt.h"

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A point disc or label further outside the picture than this shows
// nothing of itself.
constexpr int randZugabe = 1000;

std::size_t zeichenAnzahl(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// The rotation angles of the arrow's head: 20 and 340 degrees in radians.
constexpr long double pfeilWinkelLinks = 0.3490658503988659L;
constexpr long double pfeilWinkelRechts = 5.934119456780721L;

}  // namespace

void TZeichenblatt::stiftSetzen(TColor farbe)
{
    TCanvas& c = zeichenflaeche.canvas;
    c.pen.color = farbe;
    c.pen.width = 1;
    c.pen.style = TPenStyle::psSolid;
    c.pen.mode = TPenMode::pmCopy;
}

bool TZeichenblatt::umrissDarstellbar(long double x1, long double y1, long double x2,
                                      long double y2) const
{
    constexpr long double grenze = 1e9L;
    const auto spalte = [&](long double x) { return termTree.x0 + x * 40 / termTree.xLaenge; };
    const auto zeile = [&](long double y) { return termTree.y0 - y * 40 / termTree.yLaenge; };
    for (long double p : {spalte(x1), spalte(x2), zeile(y1), zeile(y2)})
        if (!(std::fabs(p) < grenze))
            return false;
    return true;
}

void TZeichenblatt::punktZeichnen(const TPunkt& punkt)
{
    const int x = px(punkt.v.x);
    const int y = py(punkt.v.y);
    if (x < -randZugabe || y < -randZugabe || x > zeichenflaeche.width() + randZugabe ||
        y > zeichenflaeche.height() + randZugabe)
        return;
    TCanvas& c = zeichenflaeche.canvas;
    stiftSetzen(clBlack);
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = punkt.farbe;
    c.ellipse(x - 4, y - 4, x + 4, y + 4);
    if (punkt.punktname.empty())
        return;
    // The name on a white box beside the point: above left where there is
    // room, else below or right of it.
    c.brush.color = clWhite;
    c.font = TFont{};
    const int d = zeichenAnzahl(punkt.punktname) == 1 ? 14 : 17;
    if (x - d > 0 && y - d > 0)
        c.textOut(x - d, y - d, punkt.punktname);
    else if (x - d > 0)
        c.textOut(x - d, y + d, punkt.punktname);
    else if (y - 15 > 0)
        c.textOut(x + d, y - d, punkt.punktname);
    else
        c.textOut(x + d, y + d, punkt.punktname);
}

void TZeichenblatt::linieZeichnen(const TPunktePaarR2& pp, TColor farbe)
{
    TCanvas& c = zeichenflaeche.canvas;
    stiftSetzen(farbe);
    c.moveTo(px(pp.punkt1.x), py(pp.punkt1.y));
    c.lineTo(px(pp.punkt2.x), py(pp.punkt2.y));
}

void TZeichenblatt::steigungsGeradeZeichnen(TColor farbe, long double x1, long double y1,
                                            long double m)
{
    TCanvas& c = zeichenflaeche.canvas;
    const int breite = zeichenflaeche.width();
    const long double xl = termTree.xPixelToXKoordinate(0);
    const long double xr = termTree.xPixelToXKoordinate(breite);
    stiftSetzen(farbe);
    c.moveTo(0, py(y1 + m * (xl - x1)));
    c.lineTo(breite, py(y1 + m * (xr - x1)));
}

void TZeichenblatt::senkrechteZeichnen(TColor farbe, long double x)
{
    TCanvas& c = zeichenflaeche.canvas;
    stiftSetzen(farbe);
    c.moveTo(px(x), 0);
    c.lineTo(px(x), zeichenflaeche.height());
}

void TZeichenblatt::halbgeradeZeichnen(const TGeradeR2& halbgerade, TColor farbe)
{
    const TVektorR2 s = halbgerade.ortsVektor;
    const TVektorR2 d = halbgerade.richtungsVektor;
    // Without a direction there is no ray.
    if (d.x == 0 && d.y == 0)
        return;
    const int breite = zeichenflaeche.width();
    const int hoehe = zeichenflaeche.height();
    const TPoint start{px(s.x), py(s.y)};
    TPoint ende = start;
    if (geoToleranz::istNull(d.x)) {
        const long double yOben = termTree.yPixelToYKoordinate(0);
        const long double yUnten = termTree.yPixelToYKoordinate(hoehe);
        if (s.y >= yOben) {
            if (d.y < 0)
                ende.y = hoehe;
        } else if (s.y >= yUnten) {
            ende.y = d.y >= 0 ? 0 : hoehe;
        } else if (d.y >= 0) {
            ende.y = 0;
        }
    } else {
        const long double m = d.y / d.x;
        const long double xl = termTree.xPixelToXKoordinate(0);
        const long double xr = termTree.xPixelToXKoordinate(breite);
        const long double yl = m * (xl - s.x) + s.y;
        const long double yr = m * (xr - s.x) + s.y;
        // The vector from s to the line's crossing with the left border:
        // d along it means that the ray runs towards the left border.
        const TVektorR2 zumLinkenRand{xl - s.x, yl - s.y};
        const bool aufLinkemRand = zumLinkenRand.x == 0 && zumLinkenRand.y == 0;
        const bool nachLinks = !aufLinkemRand && geo.sindGleichgerichtet(zumLinkenRand, d);
        const TPoint links{0, py(yl)};
        const TPoint rechts{breite, py(yr)};
        if (s.x <= xl) {
            // Left of the picture the vector points to the right; a start
            // exactly on the left border has none, and its ray enters the
            // picture when it points to the right.
            if (aufLinkemRand ? d.x > 0 : nachLinks)
                ende = rechts;
        } else if (s.x <= xr) {
            ende = nachLinks ? links : rechts;
        } else if (nachLinks) {
            ende = links;
        }
    }
    TCanvas& c = zeichenflaeche.canvas;
    stiftSetzen(farbe);
    c.moveTo(start.x, start.y);
    c.lineTo(ende.x, ende.y);
}

void TZeichenblatt::geradeZeichnen(const TGeradenDatenR2& gd, bool ganzeGerade)
{
    const TGeradeInKoordinaten& g = gd.gerade;
    if (ganzeGerade) {
        if (g.b != 0)
            steigungsGeradeZeichnen(gd.farbe, 0, g.c / g.b, -g.a / g.b);
        else if (g.a != 0)
            senkrechteZeichnen(gd.farbe, g.c / g.a);
        // a = b = 0 is no line
    } else {
        TGeradeR2 halbgerade;
        switch (gd.art) {
        case TEingabeArt::vektoren:
            halbgerade = {gd.p1.v, gd.p2.v};
            break;
        case TEingabeArt::punkte:
            halbgerade = {gd.p1.v, {gd.p2.v.x - gd.p1.v.x, gd.p2.v.y - gd.p1.v.y}};
            break;
        case TEingabeArt::koord:
        case TEingabeArt::steigungAbschnitt:
        case TEingabeArt::punktSteigung:
        case TEingabeArt::vektorPunkt:
        case TEingabeArt::hesse:
        case TEingabeArt::keineEingabe:
            // from the coordinate form, which every input form fills
            if (g.a != 0 || g.b != 0) {
                halbgerade = geo.geradeInKoordinatenToGeradeR2(g);
                geo.geoListe.clear();
            }
            break;
        }
        halbgeradeZeichnen(halbgerade, gd.farbe);
    }
    if (mitEingabegroessen())
        geradenEingabegroessenZeichnen(gd);
}

void TZeichenblatt::geradenEingabegroessenZeichnen(const TGeradenDatenR2& gd)
{
    switch (gd.art) {
    case TEingabeArt::koord: {
        // The normal vector (a; b), 5 units long, from the foot of the
        // perpendicular from the origin.
        const TGeradeInKoordinaten& g = gd.gerade;
        if (g.a == 0 && g.b == 0)
            break;
        const TGeradeR2 gerade = geo.geradeInKoordinatenToGeradeR2(g);
        const TVektorR2 fuss = geo.lotStrecke({0, 0}, gerade).punkt2;
        geo.geoListe.clear();
        geo.errorText.clear();
        const TVektorR2 n = geo.skalarMultiplikation(5, geo.normiert({g.a, g.b}));
        TStreckenDatenR2 pfeil;
        pfeil.strecke = {fuss, geo.vektorSumme(fuss, n)};
        pfeil.streckenFarbe = clRed;
        pfeilZeichnen(pfeil);
        break;
    }
    case TEingabeArt::vektoren: {
        TStreckenDatenR2 ort;
        ort.strecke = {{0, 0}, gd.p1.v};
        ort.streckenFarbe = clRed;
        pfeilZeichnen(ort);
        TStreckenDatenR2 richtung;
        richtung.strecke = {gd.p1.v, geo.vektorSumme(gd.p1.v, gd.p2.v)};
        richtung.streckenFarbe = clLime;
        pfeilZeichnen(richtung);
        TPunkt aufpunkt = gd.p1;
        aufpunkt.punktname = gd.p1.punktname == "G" ? "O1" : "O2";
        punktZeichnen(aufpunkt);
        break;
    }
    case TEingabeArt::punkte:
        punktZeichnen(gd.p1);
        punktZeichnen(gd.p2);
        break;
    case TEingabeArt::steigungAbschnitt:
    case TEingabeArt::punktSteigung:
    case TEingabeArt::vektorPunkt:
    case TEingabeArt::hesse:
    case TEingabeArt::keineEingabe:
        break;
    }
}

void TZeichenblatt::ellipsenUmrissZeichnen(const TVektorR2& m, long double rx, long double ry)
{
    TCanvas& c = zeichenflaeche.canvas;
    c.brush.style = TBrushStyle::bsClear;
    if (umrissDarstellbar(m.x - rx, m.y - ry, m.x + rx, m.y + ry))
        c.ellipse(px(m.x - rx), py(m.y - ry), px(m.x + rx), py(m.y + ry));
}

void TZeichenblatt::kreisZeichnen(const TKreisDaten& kd)
{
    const TVektorR2 m = kd.kr.mittelpunkt;
    stiftSetzen(kd.farbe);
    ellipsenUmrissZeichnen(m, kd.kr.radius, kd.kr.radius);
    punktZeichnen(TPunkt{m, TPunktArt::SonstigerPunkt, kd.kreisname, kd.farbe});
    if (!mitEingabegroessen())
        return;
    switch (kd.art) {
    case TKreisEingabe::krDreiPunkte:
        punktZeichnen(kd.k1);
        punktZeichnen(kd.k2);
        punktZeichnen(kd.k3);
        break;
    case TKreisEingabe::krMittePunkt:
        punktZeichnen(kd.k);
        break;
    case TKreisEingabe::krSehneRadius:
    case TKreisEingabe::krSehneWinkel:
        punktZeichnen(kd.k1);
        punktZeichnen(kd.k2);
        linieZeichnen({kd.k1.v, m}, kd.farbe);
        linieZeichnen({kd.k2.v, m}, kd.farbe);
        break;
    case TKreisEingabe::krKoeff:
    case TKreisEingabe::krMitteRadius:
    case TKreisEingabe::krKeineEingabe:
        break;
    }
}

void TZeichenblatt::ellipseZeichnen(const TEllipsenDaten& e)
{
    const TVektorR2 m = e.ellips.mittelpunkt;
    // always green, whatever farbe holds
    stiftSetzen(clGreen);
    ellipsenUmrissZeichnen(m, e.ellips.a, e.ellips.b);
    punktZeichnen(TPunkt{m, TPunktArt::SonstigerPunkt, "M", clGreen});
    if (e.brennPunkteZeichnen) {
        punktZeichnen(e.f1);
        punktZeichnen(e.f2);
    }
}

void TZeichenblatt::streckeZeichnen(const TStreckenDatenR2& sd)
{
    linieZeichnen(sd.strecke, sd.streckenFarbe);
    if (!sd.punktname1.empty())
        punktZeichnen(TPunkt{sd.strecke.punkt1, TPunktArt::SonstigerPunkt, sd.punktname1,
                             sd.punktFarbe1});
    if (!sd.punktname2.empty())
        punktZeichnen(TPunkt{sd.strecke.punkt2, TPunktArt::SonstigerPunkt, sd.punktname2,
                             sd.punktFarbe2});
}

void TZeichenblatt::pfeilZeichnen(const TStreckenDatenR2& pf)
{
    const TVektorR2 p1 = pf.strecke.punkt1;
    const TVektorR2 p2 = pf.strecke.punkt2;
    const TPoint s{px(p1.x), py(p1.y)};
    const TPoint t{px(p2.x), py(p2.y)};
    const TVektorR2 spitze{static_cast<long double>(t.x), static_cast<long double>(t.y)};
    TVektorR2 basis;
    if (geo.istNullVektor(p1) && geo.istNullVektor(p2)) {
        // the zero vector: a head at the origin pointing along +x
        basis = {static_cast<long double>(px(-1)), static_cast<long double>(py(0))};
    } else {
        // the head is one fifth of the shaft long
        basis = {spitze.x - (spitze.x - s.x) / 5, spitze.y - (spitze.y - s.y) / 5};
    }
    const TVektorR2 l = geo.drehenUmPunkt(basis, spitze, pfeilWinkelLinks);
    const TVektorR2 r = geo.drehenUmPunkt(basis, spitze, pfeilWinkelRechts);
    TCanvas& c = zeichenflaeche.canvas;
    stiftSetzen(pf.streckenFarbe);
    c.moveTo(s.x, s.y);
    c.lineTo(t.x, t.y);
    c.lineTo(rundeInteger(l.x), rundeInteger(l.y));
    c.moveTo(t.x, t.y);
    c.lineTo(rundeInteger(r.x), rundeInteger(r.y));
}

void TZeichenblatt::bogenZeichnen(const TKreisBogenR2& kb, TColor farbe)
{
    TCanvas& c = zeichenflaeche.canvas;
    const TVektorR2 m = kb.kr.mittelpunkt;
    const long double r = kb.kr.radius;
    if (!umrissDarstellbar(m.x - r, m.y - r, m.x + r, m.y + r))
        return;
    stiftSetzen(farbe);
    c.brush.style = TBrushStyle::bsClear;
    c.arc(px(m.x - r), py(m.y - r), px(m.x + r), py(m.y + r), px(kb.anfang.x), py(kb.anfang.y),
          px(kb.ende.x), py(kb.ende.y));
}

// The whole circle of a circle part as an input quantity: fuchsia, with its
// centre named, drawn first so that the part's own arc stays visible on it.
void TZeichenblatt::kreisSegmentZeichnen(const TKreisSegmentDaten& ks)
{
    if (mitEingabegroessen())
        kreisZeichnen(TKreisDaten{ks.kb.kr, ks.mitteName, clFuchsia, {}, {}, {}, {},
                                  TKreisEingabe::krKeineEingabe});
    bogenZeichnen(ks.kb, ks.farbe);
    streckeZeichnen(TStreckenDatenR2{{ks.kb.anfang, ks.kb.ende}, ks.anfName, ks.endName, ks.farbe,
                                     clBlue, clBlack});
}

void TZeichenblatt::kreisSektorZeichnen(const TKreisSektorDaten& ks)
{
    if (mitEingabegroessen())
        kreisZeichnen(TKreisDaten{ks.kb.kr, ks.mitteName, clFuchsia, {}, {}, {}, {},
                                  TKreisEingabe::krKeineEingabe});
    bogenZeichnen(ks.kb, ks.farbe);
    const TVektorR2 m = ks.kb.kr.mittelpunkt;
    streckeZeichnen(
        TStreckenDatenR2{{m, ks.kb.anfang}, ks.mitteName, ks.anfName, ks.farbe, clBlue, clBlack});
    streckeZeichnen(
        TStreckenDatenR2{{m, ks.kb.ende}, ks.mitteName, ks.endName, ks.farbe, clBlue, clBlack});
}

void TZeichenblatt::kreisZoneZeichnen(const TKreisZonenDaten& kz)
{
    const TKreisBogenR2& b1 = kz.kz.bogen1;
    const TKreisBogenR2& b2 = kz.kz.bogen2;
    if (mitEingabegroessen())
        kreisZeichnen(TKreisDaten{b1.kr, kz.mitteName, clFuchsia, {}, {}, {}, {},
                                  TKreisEingabe::krKeineEingabe});
    bogenZeichnen(b1, kz.farbe);
    bogenZeichnen(b2, kz.farbe);
    streckeZeichnen(
        TStreckenDatenR2{{b1.ende, b2.anfang}, kz.end1Name, kz.anf2Name, kz.farbe, clBlue, clBlack});
    streckeZeichnen(
        TStreckenDatenR2{{b1.anfang, b2.ende}, kz.anf1Name, kz.end2Name, kz.farbe, clBlue, clBlack});
}

void TZeichenblatt::polygonZeichnen(TListe& liste, TColor farbe)
{
    std::vector<const TPunkt*> ecken;
    for (liste.reset(); !liste.endpos(); liste.advance())
        if (const auto* p = dynamic_cast<const TTPunkt*>(liste.getElem()))
            ecken.push_back(&p->punkt);
    if (ecken.empty())
        return;
    // A polygon of thousands of vertices (the regular n-gon) has many
    // vertices a pixel apart, where two shortcuts change no pixel. A vertex
    // on the pixel of the vertex drawn last, looking the same, would paint
    // its edge inside that vertex's dot and then the same dot again: it is
    // left out. An edge to a neighbouring pixel sets just its two end
    // pixels, which the dot drawn next covers: it is left out.
    const TPunkt* zuletzt = ecken.front();
    for (std::size_t i = 1; i < ecken.size(); ++i) {
        const TPunkt& e = *ecken[i];
        const int dx = px(e.v.x) - px(zuletzt->v.x);
        const int dy = py(e.v.y) - py(zuletzt->v.y);
        if (dx == 0 && dy == 0 && e.farbe == zuletzt->farbe && e.punktname == zuletzt->punktname)
            continue;
        if (std::abs(dx) > 1 || std::abs(dy) > 1)
            linieZeichnen({zuletzt->v, e.v}, farbe);
        punktZeichnen(e);
        zuletzt = &e;
    }
    linieZeichnen({zuletzt->v, ecken.front()->v}, farbe);
    punktZeichnen(*ecken.front());
}
