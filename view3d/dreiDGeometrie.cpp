// The scene: creation, viewer start position, reset and the redraw with its
// axes and legend. The drawers of the object kinds are in
// dreiDGeometrie_zeichnen.cpp.

#include "view3d/dreiDGeometrie.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "core/simptermclss.h"
#include "space/vektorR3Element.h"
#include "view3d/DreiDclss.h"

namespace {

long double groesser(long double a, long double b)
{
    return std::max(a, b);
}

}  // namespace

// startAuge has to be set before the calls at the end: init copies it into auge and then clears
// the image, so the image must already be drawable.
T3DGeometrie::T3DGeometrie(TImage& pImage, T3DUmgebung& pUmgebung)
    : termTree(std::make_unique<TSimpTermTree>("", TOption{})),
      image(pImage),
      umgebung(pUmgebung),
      engine(std::make_unique<TEuklidGeoR3>(false))
{
    euklidGeoR3 = engine.get();
    startAuge = {startPhi, startTeta, minStartAbstand};
    setR2Fenster(startAuge);
    vektorR3Feld.resize(24);
    init();
}

// Defined here because the header only declares TSimpTermTree, and the unique_ptr to it can only
// be destroyed where the class is complete.
T3DGeometrie::~T3DGeometrie() = default;

void T3DGeometrie::init()
{
    auge = startAuge;
    koordinatenWandlerR3.aufGleicherHalbkugel = true;
    bildLoeschen();
}

// Only the first command counts: four times its object's size l, bounded, becomes
// startAuge.radius, and init() moves the viewer there. If the first element is no TAuswahl, the
// start distance of the picture before stays.
void T3DGeometrie::init(TListe& liste)
{
    // A surface of a picture before does not keep its domain.
    graphFenster.reset();
    auto* erster = dynamic_cast<TAuswahl*>(liste.getElemFirst());
    if (erster == nullptr) {
        init();
        return;
    }
    TEuklidGeoR3& g = *euklidGeoR3;
    auto abstand = [&](const TVektorR3& p) { return g.betrag(p); };
    // Despite its name vonNull measures from a to b, not from the origin.
    auto vonNull = [&](const TVektorR3& a, const TVektorR3& b) {
        return g.betrag(g.vektorDifferenz(a, b));
    };
    long double l = -1;  // none: the distance stays
    switch (erster->auswahlR3) {
    case TZeichnenR3::zeichneR3Kugel: {
        // Slot 1 counts whatever number the command carries. The larger of centre distance and
        // radius is taken, not their sum: a centre 20 away with radius 5 gives 20, so the viewer
        // starts at 80.
        const TKugel& k = kugelDatenFeld[0].ku;
        l = groesser(abstand(k.mittelpunkt), k.radius);
        break;
    }
    case TZeichnenR3::zeichneR3KugelSegment:
        l = groesser(abstand(kugelSegment1.kugel.mittelpunkt), kugelSegment1.kugel.radius);
        break;
    case TZeichnenR3::zeichneR3KugelSektor:
        l = groesser(abstand(kugelSektor1.kugel.mittelpunkt), kugelSektor1.kugel.radius);
        break;
    case TZeichnenR3::zeichneR3KugelZone:
        l = groesser(abstand(kugelZone1.kugel.mittelpunkt), kugelZone1.kugel.radius);
        break;
    case TZeichnenR3::zeichneR3Kegel:
    case TZeichnenR3::zeichneR3Kegelschnitt:
        l = groesser(abstand(kegel1.grundkreis.mittelpunkt), kegel1.grundkreis.radius);
        break;
    case TZeichnenR3::zeichneR3Roehre:
        l = groesser(abstand(roehre1.grundkreis.mittelpunkt), roehre1.grundkreis.radius);
        break;
    case TZeichnenR3::zeichneR3Rinne:
        if (!rinne1.grundFlaeche.empty() && !rinne1.deckFlaeche.empty())
            l = vonNull(rinne1.grundFlaeche[0], rinne1.deckFlaeche[0]);
        break;
    case TZeichnenR3::zeichneR3Pyramide:
        if (!pyramide1.grundFlaeche.empty())
            l = vonNull(pyramide1.grundFlaeche[0], pyramide1.spitze);
        break;
    case TZeichnenR3::zeichneR3Kreis1: l = abstand(kreis1DatenR3.kr.mittelpunkt); break;
    case TZeichnenR3::zeichneR3Neck: l = abstand(nEck1DatenR3.nEck.mittelpunkt); break;
    case TZeichnenR3::zeichneR3Platon: l = abstand(platon.k.mittelpunkt); break;
    case TZeichnenR3::zeichneR3Polygon:
    case TZeichnenR3::zeichneR3PolygonMitBezeichnung: {
        // The plain polygon is drawn from slot 1, so the command's number is read for the labelled
        // kind only. A number outside 1 to 3 is skipped here because slot() would throw.
        const int n = erster->auswahlR3 == TZeichnenR3::zeichneR3Polygon ? 1 : erster->nummer;
        if (n >= 1 && n <= 3) {
            TListe& punkte = *slot(polygonR3Feld, n).punkte;
            if (auto* p = dynamic_cast<TVektorR3Class*>(punkte.getElemFirst()))
                l = abstand(p->vektorR3);
        }
        break;
    }
    case TZeichnenR3::zeichneR3Ebene: l = abstand(ebenenDatenR3Feld[0].e.ortsVektor); break;
    case TZeichnenR3::zeichneR3Gerade:
        l = abstand(farbGeradenR3Feld[0].gerade.ortsVektor);
        break;
    case TZeichnenR3::zeichneR3Strecke: l = abstand(farbStreckenR3Feld[0].strecke.punkt1); break;
    case TZeichnenR3::zeichneR3Pfeil: l = abstand(farbPfeilR3Feld[0].pfeil.punkt1); break;
    case TZeichnenR3::zeichneR3Punkt: l = abstand(farbPunkteR3Feld[0].v); break;
    case TZeichnenR3::zeichneR3RotationsKoerper: {
        T3DProgrammZustand& programm = umgebung.programm();
        // stuecke is null in the term mode and also when the numeric mode has no list; both then
        // use the left limit alone, so -20 gives l = 20.
        TListe* stuecke = programm.rotationsAbschnitteNumerisch() ? programm.abschnittsListe()
                                                                    : nullptr;
        if (stuecke != nullptr) {
            if (auto* a = dynamic_cast<TExtended*>(stuecke->getElemN(1)))
                l = std::fabs(a->getValue());
        } else {
            l = std::fabs(static_cast<long double>(umgebung.ansicht().linkeGrenze));
        }
        break;
    }
    case TZeichnenR3::zeichneR3Graph: l = flaechenAusdehnung(); break;
    // These kinds are not measured: l stays -1, and startAuge.radius and szenenGroesse keep the
    // values of the picture before.
    case TZeichnenR3::zeichneR3Kreis2:
    case TZeichnenR3::zeichneR3HalbGerade1:
    case TZeichnenR3::zeichneR3Halbgerade2: break;
    }
    if (l >= 0) {
        szenenGroesse = l;
        // Examples: l = 5 gives 20, raised to 60; l = 30 gives 120; l = 6000 gives 24000, cut to
        // 20000 with the message.
        long double r = 4 * l;
        if (!(r >= minStartAbstand)) {
            r = minStartAbstand;
        } else if (r > maxAbstand) {
            r = maxAbstand;
            meldung("Das Objekt/ein Teil des Objekts ist weit vom Ursprung entfernt. Objekt ggf. "
                    "näher zum Ursprung platzieren");
            umgebung.parallelErzwingen();
        }
        startAuge.radius = r;
    }
    init();
}

long double T3DGeometrie::minAbstand() const
{
    // Size 10 lets the viewer come as near as 20, size 1 as near as 3 (60 / 20). For size 15000
    // the 30000 is cut to the start distance 20000, or the start position itself would be too
    // close.
    const long double grenze = std::max(2 * szenenGroesse, minStartAbstand / 20);
    return std::min(grenze, startAuge.radius);
}

long double T3DGeometrie::flaechenAusdehnung()
{
    if (!termTree || termTree->empty() || !termTree->noError() ||
        termTree->nodeToStr(termTree->root) == "=" || termTree->varCount() > 2)
        return -1;
    // The domain does not follow the viewer: moving away shows more of the
    // same surface instead of a larger one that grows out of sight again.
    TKugelKoordinaten start = startAuge;
    // setR2Fenster writes r2Fenster, from which the domain is copied. The window stays at the
    // distance 60 until the next setR2Fenster, which each redraw calls before it draws.
    start.radius = minStartAbstand;
    setR2Fenster(start);
    graphFenster = r2Fenster;
    T3DGraphXY graph(*termTree, graphFenster->lu, graphFenster->ro, gitterdichte);
    long double weitester = 0;
    for (int i = 0; i < static_cast<int>(graph.liste.count()); ++i) {
        auto* linie = dynamic_cast<TListe*>(graph.liste.getElemN(i));
        for (int k = 0; linie != nullptr && k < static_cast<int>(linie->count()); ++k)
            if (const auto* p = dynamic_cast<const TVektorR3Class*>(linie->getElemN(k))) {
                const TVektorR3& v = p->vektorR3;
                // std::max keeps its first argument when the comparison fails, so a point with a
                // NaN coordinate leaves weitester as it is; with the arguments swapped the NaN
                // would be taken over.
                weitester = std::max(weitester, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
            }
    }
    // A tenth more: the lines keep off the edge, and a central projection
    // enlarges what lies in front of the origin a little.
    return weitester > 0 ? weitester * 1.1L : -1;
}

void T3DGeometrie::setR2Fenster(const TKugelKoordinaten& pAuge)
{
    // The window is half the viewer's distance high and has the image's proportions: distance 60
    // and an image of 800 x 400 give h = 30, w = 60 and the corners (-30, -15) and (30, 15). An
    // image without height gets a square window instead of a division by zero.
    const long double h = pAuge.radius / 2;
    const long double w = image.height() > 0 ? h * image.width() / image.height() : h;
    r2Fenster = {{-w / 2, -h / 2}, {w / 2, h / 2}};
}

int T3DGeometrie::pixelLaenge(long double laenge) const
{
    return TTransformer(r2Fenster, image).laengeR2ToBildschirmLaenge(laenge);
}

// Resets labels, input kinds and pen widths of the slots listed below; their geometry stays, apart
// from the polygon lists. nEck1DatenR3, platon and farbPunkteR3Feld are not touched, so a task
// that draws them has to fill them completely.
void T3DGeometrie::objektReset()
{
    // A new hand-off: the wireframes of the pictures before are not needed.
    modelle.leeren();
    kegelSchnitt = false;
    for (TGeradenDatenR3& g : farbGeradenR3Feld) {
        g.farbe = clFuchsia;
        g.dicke = 1;
        g.name.clear();
        g.p1.punktname.clear();
        g.p2.punktname.clear();
        g.art = TEingabeArt::keineEingabe;
    }
    for (TFarbPfeilR3& p : farbPfeilR3Feld) {
        p.dicke = 1;
        p.name.clear();
    }
    for (TFarbStreckeR3& s : farbStreckenR3Feld) {
        s.dicke = 1;
        s.name1.clear();
        s.name2.clear();
    }
    for (TKugelDaten& k : kugelDatenFeld) {
        k.art = TEingabeArt::keineEingabe;
        for (TFarbPunktR3* p : {&k.k1, &k.k2, &k.k3, &k.k4, &k.k})
            p->punktname.clear();
    }
    for (TKreisDatenR3* k : {&kreis1DatenR3, &kreis2DatenR3}) {
        k->art = TEingabeArt::keineEingabe;
        k->dicke = 2;
        k->kreisname.clear();
        for (TFarbPunktR3* p : {&k->k1, &k->k2, &k->k3, &k->k})
            p->punktname.clear();
    }
    // The background must be chosen before this runs: the plane colours are picked for it here,
    // and ebeneZeichnen uses them unchanged.
    const TColor ebenenFarben[3] = {weiss() ? clBlue : clAqua, weiss() ? clTeal : clSilver,
                                    clPurple};
    for (std::size_t i = 0; i < ebenenDatenR3Feld.size(); ++i) {
        TEbenenDatenR3& e = ebenenDatenR3Feld[i];
        e.art = TEingabeArt::keineEingabe;
        e.p1.punktname.clear();
        e.p2.punktname.clear();
        e.p3.punktname.clear();
        e.farbe = ebenenFarben[i];
    }
    polygonMitPunkte = false;
    for (TFarbPolygonR3& p : polygonR3Feld)
        p.punkte->clear();
    T3DProgrammZustand& programm = umgebung.programm();
    // Tasks are told apart by number, with both ends of each range included: 5 and 13 count, 6 to
    // 12 do not. Renumbering the answers of berechnungR3 changes which tasks count.
    const int aufgabe = static_cast<int>(programm.berechnungR3());
    const bool eingaben = programm.tabSheetR3Sichtbar() &&
                          ((aufgabe >= 0 && aufgabe <= 5) || (aufgabe >= 13 && aufgabe <= 24));
    umgebung.eingabeGroessenWaehlen(eingaben);
    umgebung.befehlsListenLeeren();
}

void T3DGeometrie::rinneErzeugen(const TVektorR3Feld& grund, const TVektorR3Feld& deck)
{
    rinne1.grundFlaeche = grund;
    rinne1.deckFlaeche = deck;
}

void T3DGeometrie::bildLoeschen()
{
    TCanvas& c = image.canvas;
    c.brush.color = hintergrundFarbe;
    c.brush.style = TBrushStyle::bsSolid;
    c.pen.color = clBlack;
    c.pen.style = TPenStyle::psSolid;
    c.pen.width = 1;
    c.rectangle(0, 0, image.width(), image.height());
}

// Kept wireframes are found again by their place between beginnen and beenden, so they are reused
// only while the commands keep their order. Switching the axes on or off moves every later
// wireframe by one place, and what no longer fits is built anew.
void T3DGeometrie::zeichneAuswahlMenge(TListe& auswahlListe)
{
    const TCanvas::TMalSitzung sitzung(image.canvas);
    ansicht = umgebung.ansicht();
    modelle.beginnen();
    bildLoeschen();
    setR2Fenster(auge);
    if (ansicht.koordinatenSystem)
        koordinatenSystemZeichnen();
    if (ansicht.legende)
        legendeZeichnen();
    // The list's own cursor is used, so nothing called from this loop may walk the same list.
    for (auswahlListe.reset(); TBase* e = auswahlListe.getElem(); auswahlListe.advance())
        if (auto* a = dynamic_cast<TAuswahl*>(e))
            auswahlZeichnen(*a);
    modelle.beenden();
}

void T3DGeometrie::koordinatenSystemZeichnen()
{
    const long double hoehe = r2Fenster.ro.y - r2Fenster.lu.y;
    const long double breite = r2Fenster.ro.x - r2Fenster.lu.x;
    // At the distance 60 the window is 30 high and the first length is 12. All three arguments
    // depend on the distance and the image size, not on the angles, so a turn reuses the axes.
    T3DKoordinatenSystem& achsen =
        modelle.modell<T3DKoordinatenSystem>(hoehe / 2.5L, breite / 2.5L, auge.radius);
    objektZeichnen(achsen, achsenFarbe, hintergrundFarbe, 1);
}

void T3DGeometrie::legendeZeichnen()
{
    TLegende3D legende = umgebung.programm().legende();
    if (legende == TLegende3D::platonischerKoerper) {
        switch (platon.k.platonArt) {
        case TPlatonArt::plTetraeder: legende = TLegende3D::tetraeder; break;
        case TPlatonArt::plHexaeder: legende = TLegende3D::hexaeder; break;
        case TPlatonArt::plOktaeder: legende = TLegende3D::oktaeder; break;
        case TPlatonArt::plDodekaeder: legende = TLegende3D::dodekaeder; break;
        case TPlatonArt::plIkosaeder: legende = TLegende3D::ikosaeder; break;
        }
    }
    const std::vector<std::string>& zeilen = legendenZeilen(legende);
    if (zeilen.empty())
        return;
    TCanvas& c = image.canvas;
    c.font.color = weiss() ? clBlack : clYellow;
    const int x = image.width() - c.textWidth(zeilen.front()) - 10;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        c.textOut(x, 20 + 20 * static_cast<int>(i), zeilen[i]);
}
