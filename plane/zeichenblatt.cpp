/*
 * Holds the records of a geometry drawing and repaints the picture from its draw list. Slot
 * records are copied into drawing objects, and the redraw walks r2Liste and hands each element to
 * the painter for its class. zeichnen first fits the view to zoomPunkt and then runs that redraw,
 * while neuZeichnen on its own keeps the current view. The picture's size, chosen at construction,
 * also decides where the standard view puts the origin.
 */
#include "plane/zeichenblatt.h"

namespace {

// A side rounded down to an even number of 40-pixel grid steps.
int geradeRasterZahl(int laenge)
{
    // A side of 1000 has 25 steps, is cut to 24 and gives 960. The even number puts the middle,
    // 480, on a grid line; sides below 80 give 0.
    const int schritte = laenge / 40;
    return 40 * (schritte - schritte % 2);
}

}  // namespace

TZeichenblatt::TZeichenblatt(int breite, int hoehe)
    : punktFeldR2(punktSlots),
      geradenFeldR2(geradenSlots),
      kreisFeldR2(kreisSlots),
      streckenFeldR2(streckenSlots),
      zeichenflaeche(geradeRasterZahl(breite), geradeRasterZahl(hoehe)),
      termTree("", nullptr, &zeichenflaeche)
{
    // Needs the finished picture, since the origin is computed from its rounded size.
    standardAnsicht();
}

TZeichenblatt::~TZeichenblatt() = default;

void TZeichenblatt::objektReset()
{
    for (TGeradenDatenR2& g : geradenFeldR2) {
        g.art = TEingabeArt::keineEingabe;
        g.p1.punktname.clear();
        g.p2.punktname.clear();
    }
    for (TKreisDaten& k : kreisFeldR2) {
        k.art = TKreisEingabe::krKeineEingabe;
        k.kreisname.clear();
    }
    // Segments have no input kind to reset; an empty name keeps streckeZeichnen from painting that
    // end point.
    for (TStreckenDatenR2& s : streckenFeldR2) {
        s.punktname1.clear();
        s.punktname2.clear();
    }
    for (TPunkt& p : punktFeldR2)
        p.punktname.clear();
}

TDreieckR2 TZeichenblatt::punktFeldToDreieckUndPolygon()
{
    static const char* const namen[] = {"A", "B", "C"};
    // Without this the vertices of an earlier call would stay in the outline.
    polygon1R2.clear();
    for (int i = 0; i < 3; ++i) {
        punktFeldR2[i].farbe = clBlue;
        punktFeldR2[i].punktname = namen[i];
        polygon1R2.insertLast(new TTPunkt(punktFeldR2[i]));
    }
    return TDreieckR2{punktFeldR2[0].v, punktFeldR2[1].v, punktFeldR2[2].v};
}

TViereckR2 TZeichenblatt::punktFeldToViereckUndPolygon()
{
    static const char* const namen[] = {"A", "B", "C", "D"};
    polygon1R2.clear();
    for (int i = 0; i < 4; ++i) {
        punktFeldR2[i].farbe = clBlue;
        punktFeldR2[i].punktname = namen[i];
        polygon1R2.insertLast(new TTPunkt(punktFeldR2[i]));
    }
    return TViereckR2{punktFeldR2[0].v, punktFeldR2[1].v, punktFeldR2[2].v, punktFeldR2[3].v};
}

void TZeichenblatt::zeichnen()
{
    // The fit starts from the standard system, whatever the user's last
    // view was.
    termTree.zurueckSetzen();
    termTree.zoomen(zoomPunkt.x, zoomPunkt.y, false, true);
    neuZeichnen();
}

void TZeichenblatt::standardAnsicht()
{
    // Both sides are multiples of 80, so the halves are exact.
    termTree.setKoordinatenWerte(zeichenflaeche.width() / 2, zeichenflaeche.height() / 2, 1, 1);
}

bool TZeichenblatt::istStandardAnsicht() const
{
    return termTree.xLaenge == 1 && termTree.yLaenge == 1 &&
           termTree.x0 == zeichenflaeche.width() / 2 && termTree.y0 == zeichenflaeche.height() / 2;
}

void TZeichenblatt::neuZeichnen()
{
    // Lives until the function returns and so spans the whole redraw.
    const TCanvas::TMalSitzung sitzung(zeichenflaeche.canvas);
    termTree.zeichneKoordinatenSystem2D(mitGitterlinien(), mitAchsen());
    for (r2Liste.reset(); !r2Liste.endpos(); r2Liste.advance()) {
        // The first matching cast wins, so a class derived from another listed here must be tested
        // before its base.
        TBase* element = r2Liste.getElem();
        if (auto* p = dynamic_cast<TTPunkt*>(element))
            punktZeichnen(p->punkt);
        else if (auto* g = dynamic_cast<TGeradenZeichnung*>(element))
            geradeZeichnen(g->geradendaten, true);
        else if (auto* k = dynamic_cast<TKreisZeichnung*>(element))
            kreisZeichnen(k->kreisdaten);
        else if (auto* e = dynamic_cast<TEllipsenZeichnung*>(element))
            ellipseZeichnen(e->ellipseR2);
        else if (auto* seg = dynamic_cast<TKreissegmentZeichnung*>(element))
            kreisSegmentZeichnen(seg->kreisSegmentDaten);
        else if (auto* sek = dynamic_cast<TKreisSektorZeichnung*>(element))
            kreisSektorZeichnen(sek->kreisSektorDaten);
        else if (auto* z = dynamic_cast<TKreisZonenZeichnung*>(element))
            kreisZoneZeichnen(z->kreisZonenDaten);
        else if (auto* h = dynamic_cast<THalbGeradenZeichnung*>(element))
            geradeZeichnen(h->halbgeradendaten, false);
        else if (auto* s = dynamic_cast<TStreckenZeichnung*>(element))
            streckeZeichnen(s->streckenDaten);
        else if (auto* pf = dynamic_cast<TPFeilZeichnung*>(element))
            pfeilZeichnen(pf->pfeilDaten);
        else if (auto* l = dynamic_cast<TListe*>(element))
            polygonZeichnen(*l, clBlue);
        // any other class is skipped
    }
}
