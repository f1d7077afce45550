// TEuklidGeoR2: segments, triangles and polygons compared by their vertices
// and edges; points in polygons and rectangles; segments against polygons
// and rectangles; self-intersection and inner diagonals.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "linalg2d/polygonEcken.h"

namespace {

using TEcken = std::vector<TVektorR2>;

// The index of the first vertex exactly equal to p, or ecken.size().
std::size_t eckenIndex(const TEcken& ecken, const TVektorR2& p)
{
    // The search goes by operator==, not by sindIdentisch, which the segment and triangle
    // overloads of istEckpunkt use. Returning size() for a miss lets callers test with a single
    // comparison.
    return static_cast<std::size_t>(std::find(ecken.begin(), ecken.end(), p) - ecken.begin());
}

bool enthaelt(const TEcken& ecken, const TVektorR2& p)
{
    return eckenIndex(ecken, p) < ecken.size();
}

// Edge k of the closed polygon: from vertex k to vertex k + 1, the last one
// back to the first.
TPunktePaarR2 kante(const TEcken& ecken, std::size_t k)
{
    // The modulo makes the last edge run back to vertex 0. The list must not be empty; the loops
    // that call this run below its size and so keep to that.
    return {ecken[k], ecken[(k + 1) % ecken.size()]};
}

// The direction of the segment does not matter, since sindIdentisch accepts the end points in
// either order. The geometry object is passed in because this free function needs its comparison.
bool istKanteVon(const TEuklidGeoR2& geo, const TPunktePaarR2& strecke, const TEcken& ecken)
{
    for (std::size_t k = 0; k < ecken.size(); ++k)
        if (geo.sindIdentisch(strecke, kante(ecken, k)))
            return true;
    return false;
}

}  // namespace

// ---- identity, vertices and edges ---------------------------------------------

bool TEuklidGeoR2::sindIdentisch(const TPunktePaarR2& strecke1,
                                 const TPunktePaarR2& strecke2) const
{
    return (sindIdentisch(strecke1.punkt1, strecke2.punkt1) &&
            sindIdentisch(strecke1.punkt2, strecke2.punkt2)) ||
           (sindIdentisch(strecke1.punkt1, strecke2.punkt2) &&
            sindIdentisch(strecke1.punkt2, strecke2.punkt1));
}

bool TEuklidGeoR2::sindIdentisch(const TDreieckR2& dreieck1, const TDreieckR2& dreieck2) const
{
    // Looks up the corners of dreieck1 in dreieck2, so their order is irrelevant. The test runs
    // one way, which suffices as long as the corners of dreieck1 are distinct.
    return istEckpunkt(dreieck1.punkt1, dreieck2) && istEckpunkt(dreieck1.punkt2, dreieck2) &&
           istEckpunkt(dreieck1.punkt3, dreieck2);
}

bool TEuklidGeoR2::sindIdentisch(TListe& polygon1, TListe& polygon2) const
{
    return polygon1.compare(&polygon2) == 0;
}

bool TEuklidGeoR2::istEckpunkt(const TVektorR2& p, const TPunktePaarR2& strecke) const
{
    return sindIdentisch(p, strecke.punkt1) || sindIdentisch(p, strecke.punkt2);
}

bool TEuklidGeoR2::istEckpunkt(const TVektorR2& p, const TDreieckR2& dreieck) const
{
    return sindIdentisch(p, dreieck.punkt1) || sindIdentisch(p, dreieck.punkt2) ||
           sindIdentisch(p, dreieck.punkt3);
}

bool TEuklidGeoR2::istEckpunkt(const TVektorR2& p, TListe& polygon) const
{
    return enthaelt(polygonEcken(polygon), p);
}

bool TEuklidGeoR2::istKante(const TPunktePaarR2& strecke, TListe& polygon) const
{
    return istKanteVon(*this, strecke, polygonEcken(polygon));
}

bool TEuklidGeoR2::istKante(const TPunktePaarR2& strecke, const TDreieckR2& dreieck,
                            TVektorR2& ecke) const
{
    // ecke is written only when the segment is a side; on false it keeps the caller's value.
    if (!istKanteVon(*this, strecke, {dreieck.punkt1, dreieck.punkt2, dreieck.punkt3}))
        return false;
    // Finds the corner that is not on the segment. For the side punkt1-punkt3, punkt1 is an end
    // point and punkt2 is not, so ecke becomes punkt2; if punkt1 is no end point, it is itself the
    // opposite corner.
    if (istEckpunkt(dreieck.punkt1, strecke))
        ecke = istEckpunkt(dreieck.punkt2, strecke) ? dreieck.punkt3 : dreieck.punkt2;
    else
        ecke = dreieck.punkt1;
    return true;
}

bool TEuklidGeoR2::habenGemeinsamenEckpunkt(const TPunktePaarR2& strecke1,
                                            const TPunktePaarR2& strecke2, TVektorR2& p) const
{
    for (const TVektorR2& e : {strecke1.punkt1, strecke1.punkt2})
        if (istEckpunkt(e, strecke2)) {
            // p receives the point as stored in strecke1, and the first match wins. Without a
            // match p stays as it was.
            p = e;
            return true;
        }
    return false;
}

bool TEuklidGeoR2::habenGemeinsamenEckpunkt(const TDreieckR2& dreieck1,
                                            const TDreieckR2& dreieck2, TVektorR2& p) const
{
    for (const TVektorR2& e : {dreieck1.punkt1, dreieck1.punkt2, dreieck1.punkt3})
        if (istEckpunkt(e, dreieck2)) {
            p = e;
            return true;
        }
    return false;
}

bool TEuklidGeoR2::habenGemeinsamenEckpunkt(TListe& polygon1, TListe& polygon2,
                                            TVektorR2& p) const
{
    const TEcken ecken2 = polygonEcken(polygon2);
    for (const TVektorR2& e : polygonEcken(polygon1)) {
        // p is written before the test, so after a false result it holds the last vertex of
        // polygon1. Callers may use it only when the result is true.
        p = e;
        if (enthaelt(ecken2, e))
            return true;
    }
    return false;
}

bool TEuklidGeoR2::habenGemeinsameKante(TListe& polygon1, TListe& polygon2,
                                        TPunktePaarR2& strecke) const
{
    const TEcken ecken1 = polygonEcken(polygon1);
    const TEcken ecken2 = polygonEcken(polygon2);
    for (std::size_t k = 0; k < ecken1.size(); ++k) {
        // strecke is also overwritten before the test; after a false result it holds the last edge
        // tried.
        strecke = kante(ecken1, k);
        if (istKanteVon(*this, strecke, ecken2))
            return true;
    }
    return false;
}

bool TEuklidGeoR2::habenGemeinsameKante(const TDreieckR2& dreieck1, const TDreieckR2& dreieck2,
                                        TPunktePaarR2& strecke, TVektorR2& ecke1,
                                        TVektorR2& ecke2) const
{
    // Pairs each side of dreieck1 with the corner facing it, so that a hit gives ecke1 directly.
    // The facing corner of dreieck2 is filled in by istKante as ecke2.
    const struct {
        TPunktePaarR2 seite;
        TVektorR2 gegenueber;
    } seiten[] = {
        {{dreieck1.punkt1, dreieck1.punkt2}, dreieck1.punkt3},
        {{dreieck1.punkt1, dreieck1.punkt3}, dreieck1.punkt2},
        {{dreieck1.punkt2, dreieck1.punkt3}, dreieck1.punkt1},
    };
    for (const auto& s : seiten)
        if (istKante(s.seite, dreieck2, ecke2)) {
            strecke = s.seite;
            ecke1 = s.gegenueber;
            return true;
        }
    return false;
}

// ---- points in polygons ---------------------------------------------------------

TPunktLage TEuklidGeoR2::lagePunktPolygon(const TVektorR2& p, TListe& polygon)
{
    const TEcken ecken = polygonEcken(polygon);
    const std::size_t n = ecken.size();
    // The ray from p to the right (the direction of the ray through
    // p + (10; 0), kept exact for points far from the origin).
    const TGeradeR2 strahl{p, punktGerundet(10, 0)};
    int treffer = 0;
    int korrekturen = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const TPunktePaarR2 seite = kante(ecken, k);
        // Points on the boundary are settled first. The parity count below could not tell them
        // apart from points inside or outside.
        if (lagePunktOrientierteStrecke(p, seite) == TPunktLage::liegtAuf)
            return TPunktLage::liegtAuf;
        TLageStreckeHalbGerade lage = TLageStreckeHalbGerade::echtParallel;
        const TVektorR2 s = schnittStreckeHalbGerade(strahl, seite, lage);
        if (lage != TLageStreckeHalbGerade::schneidenSich)
            continue;
        ++treffer;
        // A hit in a vertex is met by both of its edges; where the boundary
        // crosses the ray there, each hit is corrected, so it counts once.
        // (The hit lies at the height of p; a vertex is found by its exact
        // value where there is one.)
        const auto ecke = std::find_if(ecken.begin(), ecken.end(),
                                       [&](const TVektorR2& e) { return sindIdentisch(e, s); });
        // A hit between the end points of an edge belongs to that edge alone and needs no
        // correction.
        if (ecke == ecken.end())
            continue;
        const std::size_t j = static_cast<std::size_t>(ecke - ecken.begin());
        // Carries the exact y along where there is one, so that a vertex barely above or below p
        // is not taken to be level with it.
        const auto hoehe = [this](const TVektorR2& q) { return TZahl(q.y, zahlExakt(q.exakt, 1, q.y)); };
        // The vertex before j, wrapping to the last one; j - 1 on an unsigned 0 would run out of
        // range.
        const int vorher = vergleiche(hoehe(ecken[j == 0 ? n - 1 : j - 1]), hoehe(p));
        const int nachher = vergleiche(hoehe(ecken[(j + 1) % n]), hoehe(p));
        if (vorher * nachher < 0)
            ++korrekturen;
    }
    // Both edges at a crossed vertex add a correction, hence the half. For the diamond (2,0),
    // (0,2), (-2,0), (0,-2) and p = (0,0), the ray meets (2,0) through two edges: 2 hits, 2
    // corrections, 1 crossing, so p is inside. From (-1,2) the ray merely touches the top (0,2),
    // whose neighbours are both lower: 2 hits, no correction, outside.
    const int kreuzungen = treffer - korrekturen / 2;
    return kreuzungen % 2 == 1 ? TPunktLage::liegtInnen : TPunktLage::liegtAussen;
}

TPunktLage TEuklidGeoR2::lagePunktRechteck(const TVektorR2& p, const TRechteckR2& rechtEck)
{
    const std::unique_ptr<TListe> ecken = rechteckToPolygon(rechtEck);
    return lagePunktPolygon(p, *ecken);
}

// ---- segments against polygons ----------------------------------------------------

std::unique_ptr<TListe> TEuklidGeoR2::schnittStreckePolygon(
    const TPunktePaarR2& strecke, TListe& polygon, TLageStreckePolygon& lageStreckePolygon)
{
    auto ergebnis = std::make_unique<TListe>();
    // Holds the same points as ergebnis, in a form that can be searched for duplicates.
    TEcken punkte;
    const TEcken ecken = polygonEcken(polygon);
    // Each common point once (a vertex met by two edges is one point).
    const auto neuerPunkt = [&](const TVektorR2& p) {
        if (std::any_of(punkte.begin(), punkte.end(), [&](const TVektorR2& q) { return sindIdentisch(p, q); }))
            return;
        punkte.push_back(p);
        ergebnis->insertLast(new TTVektorR2(p));
    };
    // The edges that the segment does not meet at all.
    std::size_t verfehlt = 0;
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        const TPunktePaarR2 seite = kante(ecken, k);
        TLageStreckeStrecke lage = TLageStreckeStrecke::strSchraeg;
        const TVektorR2 s = schnittZweiStrecken(strecke, seite, lage);
        switch (lage) {
        // schnittZweiStrecken returns a default vector for identical segments, so the common
        // points are taken from the edge itself.
        case TLageStreckeStrecke::strIdentisch:
            neuerPunkt(seite.punkt1);
            neuerPunkt(seite.punkt2);
            break;
        case TLageStreckeStrecke::strSchraeg:
        case TLageStreckeStrecke::strEchtParallel:
        case TLageStreckeStrecke::strHintereinander:
        case TLageStreckeStrecke::strWindschief:
            ++verfehlt;
            break;
        // In these cases s is a real common point: the crossing or the shared end point.
        case TLageStreckeStrecke::strSchneidenSich:
        case TLageStreckeStrecke::strSchneidenSichImEckpunkt:
        case TLageStreckeStrecke::strIneinanderMitEckpunktGemeinsam:
        case TLageStreckeStrecke::strHintereinanderMitEckpunktGemeinsam:
            neuerPunkt(s);
            break;
        // An overlap has no single point to record. It is not counted as a miss either, so the
        // segment cannot be classed as lying wholly inside or outside.
        case TLageStreckeStrecke::strAufeinander:
        case TLageStreckeStrecke::strIneinander:
            break;
        }
    }

    // The order of the tests matters. An edge is recognised first; a segment that misses all edges
    // lies on one side, so one end point decides for the whole; diagonals come next, and the rest
    // cuts the polygon. For an empty polygon 0 misses equal 0 edges and the result is
    // liegtImAeusseren.
    if (istKanteVon(*this, strecke, ecken)) {
        lageStreckePolygon = TLageStreckePolygon::istEineKante;
    } else if (verfehlt == ecken.size()) {
        lageStreckePolygon = lagePunktPolygon(strecke.punkt1, polygon) == TPunktLage::liegtInnen
                                 ? TLageStreckePolygon::liegtImInneren
                                 : TLageStreckePolygon::liegtImAeusseren;
    } else if (istDiagonale(strecke, polygon)) {
        // A diagonal that meets the boundary in exactly two points touches it at its own ends, so
        // its midpoint tells inside from outside. Further points mean that it crosses or touches
        // the boundary on the way.
        if (punkte.size() != 2)
            lageStreckePolygon = TLageStreckePolygon::istSonstigeDiagonale;
        else if (lagePunktPolygon(erzeugeMitte(strecke), polygon) == TPunktLage::liegtInnen)
            lageStreckePolygon = TLageStreckePolygon::istInnereDiagonale;
        else
            lageStreckePolygon = TLageStreckePolygon::istAeussereDiagonale;
    } else {
        lageStreckePolygon = TLageStreckePolygon::schneidetPolygon;
    }
    return ergebnis;
}

std::unique_ptr<TListe> TEuklidGeoR2::schnittStreckeRechteck(
    const TPunktePaarR2& strecke, const TRechteckR2& rechtEck,
    TLageStreckeRechteck& lageStreckeRechteck)
{
    // Returns a null pointer for an invalid segment or rectangle and leaves lageStreckeRechteck
    // untouched, so callers must test the pointer before using either.
    if (!istStrecke(strecke) || !istRechteck(rechtEck))
        return nullptr;
    const std::unique_ptr<TListe> ecken = rechteckToPolygon(rechtEck);
    TLageStreckePolygon lage = TLageStreckePolygon::schneidetPolygon;
    std::unique_ptr<TListe> punkte = schnittStreckePolygon(strecke, *ecken, lage);
    switch (lage) {
    case TLageStreckePolygon::istEineKante:
        lageStreckeRechteck = TLageStreckeRechteck::istRechtecksKante;
        break;
    case TLageStreckePolygon::istInnereDiagonale:
        lageStreckeRechteck = TLageStreckeRechteck::istRechtecksDiagonale;
        break;
    case TLageStreckePolygon::schneidetPolygon:
        // A segment from inside to outside meets the boundary once. One through a corner meets two
        // edges there, but the corner is in the list once.
        lageStreckeRechteck = punkte->count() == 1 ? TLageStreckeRechteck::schneidetRechteckEinmal
                                                   : TLageStreckeRechteck::schneidetRechteckZweimal;
        break;
    case TLageStreckePolygon::istEchtParallelZuEinerKante:
        lageStreckeRechteck = TLageStreckeRechteck::istEchtParallelZuEinerRechtecksKante;
        break;
    case TLageStreckePolygon::liegtImInneren:
        lageStreckeRechteck = TLageStreckeRechteck::liegtImRechtecksInneren;
        break;
    case TLageStreckePolygon::liegtImAeusseren:
        lageStreckeRechteck = TLageStreckeRechteck::liegtImRechtecksAeusseren;
        break;
    case TLageStreckePolygon::liegtAufEinerKante:
        lageStreckeRechteck = TLageStreckeRechteck::liegtAufEinerRechtecksKante;
        break;
    case TLageStreckePolygon::istSonstigeDiagonale:
    case TLageStreckePolygon::istAeussereDiagonale:
        break;
    }
    return punkte;
}

bool TEuklidGeoR2::istDiagonale(const TPunktePaarR2& strecke, TListe& polygon) const
{
    const TEcken ecken = polygonEcken(polygon);
    const std::size_t n = ecken.size();
    // Works on vertex indices alone and says nothing about inside or outside. With n = 4, vertices
    // 0 and 2 differ by 2 and form a diagonal, 0 and 3 form the closing edge, and equal indices
    // fail the last test.
    const std::size_t i = eckenIndex(ecken, strecke.punkt1);
    const std::size_t j = eckenIndex(ecken, strecke.punkt2);
    if (i == n || j == n)
        return false;
    // the closing edge
    if ((i == 0 && j == n - 1) || (j == 0 && i == n - 1))
        return false;
    return (i > j ? i - j : j - i) > 1;
}

bool TEuklidGeoR2::ueberschneidungsfrei(TListe& vektorListe)
{
    const TEcken ecken = polygonEcken(vektorListe);
    const std::size_t n = ecken.size();
    bool kreuzung = false;
    // Written as i + 3 <= n because n - 3 would wrap around for short lists; with fewer than three
    // vertices no pair is tested and the result is true.
    for (std::size_t i = 0; i + 3 <= n && !kreuzung; ++i) {
        const TPunktePaarR2 s1{ecken[i], ecken[i + 1]};
        for (std::size_t j = i + 1; j + 2 <= n; ++j) {
            const TPunktePaarR2 s2{ecken[j], ecken[j + 1]};
            TLageStreckeStrecke lage = TLageStreckeStrecke::strSchraeg;
            schnittZweiStrecken(s1, s2, lage);
            TVektorR2 gemeinsam;
            // Neighbouring edges meet in their common vertex, which must not count as a crossing.
            if (lage == TLageStreckeStrecke::strSchneidenSich &&
                !habenGemeinsamenEckpunkt(s1, s2, gemeinsam))
                kreuzung = true;
        }
    }
    return !kreuzung;
}

TPunktePaarR2 TEuklidGeoR2::innereStrecke(TListe& polygon)
{
    const TEcken ecken = polygonEcken(polygon);
    const std::size_t n = ecken.size();
    // A triangle has no diagonal, so the line from the middle of one side to the opposite vertex
    // divides it. Fewer than three vertices give a default pair.
    if (n == 3)
        return {erzeugeMitte(ecken[0], ecken[1]), ecken[2]};
    if (n < 3)
        return {};

    const long double flaeche = std::fabs(flaechenInhalt(polygon));
    TPunktePaarR2 ergebnis;
    bool gefunden = false;
    for (std::size_t i = 0; i + 3 <= n && !gefunden; ++i) {
        // Vertices 0 and n - 1 are joined by the closing edge, so for i = 0 the search stops one
        // vertex earlier.
        const std::size_t jMax = i == 0 ? n - 2 : n - 1;
        for (std::size_t j = i + 2; j <= jMax && !gefunden; ++j) {
            const TPunktePaarR2 s{ecken[i], ecken[j]};
            TLageStreckePolygon lage = TLageStreckePolygon::schneidetPolygon;
            schnittStreckePolygon(s, polygon, lage);
            if (lage != TLageStreckePolygon::istInnereDiagonale)
                continue;
            ergebnis = s;
            const long double teil = std::fabs(
                flaechenInhalt(polygon, static_cast<int>(i), static_cast<int>(j)));
            // The search ends at the first inner diagonal that leaves more than 50 on both sides.
            // In a 20 by 10 rectangle the first one gives 100 and 100 and is taken. At 10 by 8
            // both diagonals give 40 and 40, so the search runs out and the last one found is
            // returned; without any inner diagonal the default pair remains.
            gefunden = teil > 50 && flaeche - teil > 50;
        }
    }
    return ergebnis;
}

bool TEuklidGeoR2::eineKanteIstInnereDiagonale(TListe& polygon1, TListe& polygon2)
{
    const TEcken ecken1 = polygonEcken(polygon1);
    for (std::size_t k = 0; k < ecken1.size(); ++k) {
        TLageStreckePolygon lage = TLageStreckePolygon::schneidetPolygon;
        // Only the classification is wanted; the returned list of points is released at once.
        schnittStreckePolygon(kante(ecken1, k), polygon2, lage);
        if (lage == TLageStreckePolygon::istInnereDiagonale)
            return true;
    }
    return false;
}

bool TEuklidGeoR2::eineEckeLiegtImInneren(TListe& polygon1, TListe& polygon2)
{
    const TEcken ecken2 = polygonEcken(polygon2);
    // Tests the vertices of polygon1 against polygon2 and not the reverse. Vertices shared by both
    // polygons are skipped before the costlier point test.
    for (const TVektorR2& e : polygonEcken(polygon1))
        if (!enthaelt(ecken2, e) && lagePunktPolygon(e, polygon2) == TPunktLage::liegtInnen)
            return true;
    return false;
}
