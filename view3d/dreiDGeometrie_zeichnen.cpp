// The scene's drawers: one per kind of draw command, each building the
// wireframe of its slot, colouring it by the background and projecting it.

#include "view3d/dreiDGeometrie.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/simptermclss.h"
#include "view3d/DreiDclss.h"

namespace {

// The VCL's clSkyBlue.
constexpr TColor himmelBlau = rgbFarbe(166, 202, 240);

// All circles of one round solid together get at most this many corners:
// a sphere far larger than the picture, at the finest mesh (203 meridians,
// 100 parallels), took seconds to build with maxKreisEcken corners on each.
// A circle of 10^5 pixels' radius with the 130 corners left for each of that
// mesh's circles is still within a pixel of its curve on the picture.
constexpr int maxKoerperEcken = 40000;

// The corner count of a circle of this pixel radius, one of kreise circles
// of a solid.
int ecken(int pixelRadius, int kreise = 1)
{
    // One corner per pixel of the radius, up to the limit: among 306 circles 40000 / 306 leaves
    // 130, so a radius of 80 pixels gets 80 corners and one of 5000 gets 130. The inner max keeps
    // a count of 0 from dividing by zero.
    return std::clamp(pixelRadius, 0, std::min(maxKreisEcken, maxKoerperEcken / std::max(kreise, 1)));
}

// The corner count of each circle of a round solid's mesh of laengenLinien
// meridians and breitenKreise parallels (their count bounded for every
// kind of solid).
int koerperEcken(int pixelRadius, int laengenLinien, int breitenKreise)
{
    // No meridians count as 4. So 50 meridians and 10 parallels make 63 circles with a share of
    // 634 corners each; without a grid there are 7 with a share of 5714, which maxKreisEcken may
    // lower further.
    return ecken(pixelRadius, (laengenLinien == 0 ? 4 : laengenLinien) + breitenKreise + 3);
}

}  // namespace

// The drawers all end here. Colours, pen and name are set on every call because the wireframe may
// be a kept one: they are not part of its key, so a changed colour shows without a rebuild.
void T3DGeometrie::objektZeichnen(T3DObjekt& objekt, TColor farbe, TColor farbe2, int stift,
                                  const std::string& name)
{
    objekt.color = farbe;
    objekt.color2 = farbe2;
    objekt.stiftdicke = stift;
    objekt.name = name;
    // The viewer's angles enter only here, which is why a kept wireframe can be shown from a new
    // side.
    T3DProjektion projektion(objekt, koordinatenWandlerR3.kugelToCart(auge), r2Fenster, image,
                             projektionsArt);
    projektion.zeichneObjekt();
}

void T3DGeometrie::pfeil(const TVektorR3& von, const TVektorR3& bis, TColor farbe, int dicke,
                         const std::string& name)
{
    // The object is held by its own unique_ptr, so the reference stays valid when later wireframes
    // make the list grow. The next redraw may free it, so it must not be stored.
    T3DPfeil& p = modelle.modell<T3DPfeil>(TPunktePaarR3{von, bis});
    objektZeichnen(p, farbe, hintergrundFarbe, dicke, name);
}

void T3DGeometrie::eingabePfeil(const TVektorR3& von, const TVektorR3& bis, TColor farbe)
{
    pfeil(von, bis, farbe, 3, {});
}

void T3DGeometrie::farbPunkt(const TFarbPunktR3& p)
{
    T3DPunkt& punkt = modelle.modell<T3DPunkt>(p.v);
    const TColor farbe = weiss() && p.farbe == clLime ? clTeal : p.farbe;
    objektZeichnen(punkt, farbe, hintergrundFarbe, 3, p.punktname);
}

void T3DGeometrie::auswahlZeichnen(const TAuswahl& a)
{
    if (ansicht.gitter) {
        anzBreitenKreise = ansicht.breitenKreise;
        anzLaengenLinien = ansicht.laengenLinien;
    } else {
        anzBreitenKreise = 0;
        anzLaengenLinien = 0;
    }
    setR2Fenster(auge);
    const int n = a.nummer;
    // Slot numbers start at 1. A number outside the array skips the command, where slot() would
    // throw. The test n >= 1 is needed for 0, which would pass the size test alone.
    auto gueltig = [n](std::size_t groesse) { return n >= 1 && static_cast<std::size_t>(n) <= groesse; };
    switch (a.auswahlR3) {
    case TZeichnenR3::zeichneR3Kugel:
        if (gueltig(kugelDatenFeld.size()))
            kugelZeichnen(slot(kugelDatenFeld, n));
        break;
    case TZeichnenR3::zeichneR3KugelSegment: kugelSegmentZeichnen(kugelSegment1); break;
    case TZeichnenR3::zeichneR3KugelSektor: kugelSektorZeichnen(kugelSektor1); break;
    case TZeichnenR3::zeichneR3KugelZone: kugelZoneZeichnen(kugelZone1); break;
    case TZeichnenR3::zeichneR3Kegel: kegelZeichnen(kegel1); break;
    case TZeichnenR3::zeichneR3Roehre: roehreZeichnen(roehre1); break;
    case TZeichnenR3::zeichneR3Rinne: {
        T3DRinne& rinne = modelle.modell<T3DRinne>(rinne1);
        objektZeichnen(rinne, weiss() ? clTeal : clLime, weiss() ? clGray : clAqua, 1);
        break;
    }
    case TZeichnenR3::zeichneR3Pyramide: {
        T3DPyramide& pyramide = modelle.modell<T3DPyramide>(pyramide1);
        objektZeichnen(pyramide, weiss() ? clTeal : clLime, weiss() ? clGray : clAqua, 1);
        break;
    }
    case TZeichnenR3::zeichneR3Kreis1: kreisZeichnen(kreis1DatenR3); break;
    case TZeichnenR3::zeichneR3Kreis2: kreisZeichnen(kreis2DatenR3); break;
    case TZeichnenR3::zeichneR3Neck: nEckZeichnen(nEck1DatenR3); break;
    case TZeichnenR3::zeichneR3Platon: {
        // Built anew on each redraw, because the edges come as a list and modell compares its
        // arguments by value. It takes no place in modelle, so the wireframes after it keep
        // theirs.
        T3DPlaton koerper(*platon.l);
        objektZeichnen(koerper, weiss() ? clTeal : clLime, hintergrundFarbe, 1);
        break;
    }
    case TZeichnenR3::zeichneR3Polygon: polygonZeichnen(polygonR3Feld[0], false); break;
    case TZeichnenR3::zeichneR3PolygonMitBezeichnung:
        if (gueltig(polygonR3Feld.size()))
            polygonZeichnen(slot(polygonR3Feld, n), true);
        break;
    case TZeichnenR3::zeichneR3Ebene:
        if (gueltig(ebenenDatenR3Feld.size()))
            ebeneZeichnen(slot(ebenenDatenR3Feld, n));
        break;
    case TZeichnenR3::zeichneR3Gerade:
        if (gueltig(farbGeradenR3Feld.size()))
            geradeZeichnen(slot(farbGeradenR3Feld, n), false);
        break;
    case TZeichnenR3::zeichneR3HalbGerade1: geradeZeichnen(farbGeradenR3Feld[0], true); break;
    case TZeichnenR3::zeichneR3Halbgerade2: geradeZeichnen(farbGeradenR3Feld[1], true); break;
    case TZeichnenR3::zeichneR3Strecke:
        if (gueltig(farbStreckenR3Feld.size()))
            streckeZeichnen(slot(farbStreckenR3Feld, n));
        break;
    case TZeichnenR3::zeichneR3Pfeil:
        if (gueltig(farbPfeilR3Feld.size())) {
            const TFarbPfeilR3& p = slot(farbPfeilR3Feld, n);
            pfeil(p.pfeil.punkt1, p.pfeil.punkt2, p.farbe, p.dicke, p.name);
        }
        break;
    case TZeichnenR3::zeichneR3Punkt:
        if (gueltig(farbPunkteR3Feld.size()))
            punktZeichnen(n);
        break;
    case TZeichnenR3::zeichneR3Graph: graphZeichnen(); break;
    case TZeichnenR3::zeichneR3RotationsKoerper: rotationsKoerperZeichnen(); break;
    case TZeichnenR3::zeichneR3Kegelschnitt: kegelSchnittZeichnen(); break;
    }
}

void T3DGeometrie::kugelZeichnen(const TKugelDaten& d)
{
    // The corner count follows the radius in pixels, so it can change with the viewer's distance
    // but not with a turn; while the viewer only turns, the arguments stay equal and the kept
    // sphere is used.
    const int kreisEcken = koerperEcken(pixelLaenge(d.ku.radius), anzLaengenLinien, anzBreitenKreise);
    // Here the meridians come before the parallels; the segment, zone, cone and tube take them the
    // other way round. Both are int, so the compiler does not notice a swap.
    T3DKugel& kugel = modelle.modell<T3DKugel>(d.ku, TVektorR3{0, 0, 1}, anzLaengenLinien,
                                               anzBreitenKreise, kreisEcken);
    // On white lime becomes teal and every other slot colour gray.
    const TColor farbe = weiss() ? (d.farbe == clLime ? clTeal : clGray) : d.farbe;
    objektZeichnen(kugel, farbe, hintergrundFarbe, 1);
    if (!ansicht.eingabeGroessen)
        return;
    if (d.art == TEingabeArt::punkte) {
        for (const TFarbPunktR3* p : {&d.k1, &d.k2, &d.k3, &d.k4})
            farbPunkt(*p);
    } else if (d.art == TEingabeArt::vektorPunkt) {
        farbPunkt(d.k);
    }
}

void T3DGeometrie::kugelSegmentZeichnen(const TKugelSegment& s)
{
    // The axis runs from the centre through s.Punkt. When both coincide it has no direction, and
    // the z axis is used instead; kugelZoneZeichnen does the same.
    TVektorR3 achse = euklidGeoR3->vektorDifferenz(s.Punkt, s.kugel.mittelpunkt);
    if (euklidGeoR3->istNullVektor(achse))
        achse = {0, 0, 1};
    const int kreisEcken = koerperEcken(pixelLaenge(s.kugel.radius), anzLaengenLinien, anzBreitenKreise);
    T3DKugelSegment& segment = modelle.modell<T3DKugelSegment>(
        s, achse, anzBreitenKreise, anzLaengenLinien, kreisEcken);
    objektZeichnen(segment, weiss() ? clTeal : clLime, hintergrundFarbe, 1);
}

void T3DGeometrie::kugelSektorZeichnen(const TKugelSegment& s)
{
    kugelSegmentZeichnen(s);
    TKegel kegel;
    // errorText is tested right after this call, so no other engine call may come between them. On
    // an error the segment already drawn stays and only the cone is left out.
    kegel.grundkreis =
        ohneSchritte(*euklidGeoR3, [&] { return euklidGeoR3->kreisEinesKugelSegments(s); });
    // A point at the centre or outside the sphere bounds no cone.
    if (!euklidGeoR3->errorText.empty())
        return;
    kegel.spitze = s.kugel.mittelpunkt;
    const int kreisEcken = koerperEcken(pixelLaenge(kegel.grundkreis.radius), anzLaengenLinien, anzBreitenKreise);
    T3DKegel& k = modelle.modell<T3DKegel>(kegel, anzBreitenKreise, anzLaengenLinien,
                                           kreisEcken);
    objektZeichnen(k, weiss() ? clGray : clAqua, hintergrundFarbe, 1);
}

void T3DGeometrie::kugelZoneZeichnen(const TKugelZone& z)
{
    TVektorR3 achse = euklidGeoR3->vektorDifferenz(z.punkt, z.kugel.mittelpunkt);
    if (euklidGeoR3->istNullVektor(achse))
        achse = {0, 0, 1};
    const int kreisEcken = koerperEcken(pixelLaenge(z.kugel.radius), anzLaengenLinien, anzBreitenKreise);
    T3DKugelZone& zone = modelle.modell<T3DKugelZone>(z, achse, anzBreitenKreise, anzLaengenLinien,
                                                      kreisEcken);
    objektZeichnen(zone, weiss() ? clTeal : clLime, hintergrundFarbe, 1);
}

void T3DGeometrie::kegelZeichnen(const TKegel& k)
{
    const int kreisEcken = koerperEcken(pixelLaenge(k.grundkreis.radius), anzLaengenLinien, anzBreitenKreise);
    T3DKegel& kegel = modelle.modell<T3DKegel>(k, anzBreitenKreise, anzLaengenLinien,
                                               kreisEcken);
    const TColor farbe = weiss() ? (kegelSchnitt ? clGray : clTeal) : clLime;
    objektZeichnen(kegel, farbe, hintergrundFarbe, 1);
}

void T3DGeometrie::roehreZeichnen(const TRoehre& r)
{
    const int kreisEcken = koerperEcken(pixelLaenge(r.grundkreis.radius), anzLaengenLinien, anzBreitenKreise);
    T3DRoehre& roehre = modelle.modell<T3DRoehre>(r, anzBreitenKreise, anzLaengenLinien,
                                                  kreisEcken);
    objektZeichnen(roehre, weiss() ? clTeal : clLime, hintergrundFarbe, 1);
}

void T3DGeometrie::kreisZeichnen(const TKreisDatenR3& k)
{
    T3DKreis& kreis = modelle.modell<T3DKreis>(k.kr, ecken(pixelLaenge(k.kr.radius)));
    objektZeichnen(kreis, k.farbe, hintergrundFarbe, k.dicke);
    T3DPunkt& mitte = modelle.modell<T3DPunkt>(k.kr.mittelpunkt);
    objektZeichnen(mitte, k.farbe, hintergrundFarbe, 3, k.kreisname);
    if (!ansicht.eingabeGroessen)
        return;
    TEuklidGeoR3& g = *euklidGeoR3;
    const TVektorR3& m = k.kr.mittelpunkt;
    // k1 is read in two ways: with vektoren as a vector set on at the centre, otherwise as a
    // point. With vektorPunkt the arrow shows the plane's first direction vector instead.
    switch (k.art) {
    case TEingabeArt::vektoren: eingabePfeil(m, g.vektorSumme(m, k.k1.v)); break;
    case TEingabeArt::punkte:
        for (const TFarbPunktR3* p : {&k.k1, &k.k2, &k.k3})
            farbPunkt(*p);
        break;
    case TEingabeArt::vektorPunkt:
        farbPunkt(k.k1);
        eingabePfeil(m, g.vektorSumme(m, k.kr.ebene.richtungsVektor1));
        break;
    default: break;
    }
}

void T3DGeometrie::nEckZeichnen(const TNeckDatenR3& d)
{
    if (d.nEck.n < 3)
        return;
    // With vektoren d.k.v is a vector from the centre and is not passed on as a vertex; otherwise
    // it is. The two calls have keys of different types, so a change of the input kind does not
    // reuse the other form.
    T3DNeck& neck = d.art == TEingabeArt::vektoren ? modelle.modell<T3DNeck>(d.nEck)
                                                   : modelle.modell<T3DNeck>(d.nEck, d.k.v);
    const TColor farbe = weiss() ? clBlue : d.farbe;
    objektZeichnen(neck, farbe, hintergrundFarbe, 1);
    T3DPunkt& mitte = modelle.modell<T3DPunkt>(d.nEck.mittelpunkt);
    objektZeichnen(mitte, farbe, hintergrundFarbe, 3, "M");
    if (!ansicht.eingabeGroessen)
        return;
    TEuklidGeoR3& g = *euklidGeoR3;
    const TVektorR3& m = d.nEck.mittelpunkt;
    if (d.art == TEingabeArt::vektoren) {
        eingabePfeil(m, g.vektorSumme(m, d.k.v));
    } else if (d.art == TEingabeArt::vektorPunkt) {
        farbPunkt({d.k.v, "P", clLime});
        eingabePfeil(m, g.vektorSumme(m, d.nEck.ebene.richtungsVektor1));
    }
}

void T3DGeometrie::polygonZeichnen(TFarbPolygonR3& p, bool mitBezeichnung)
{
    // The last argument is true only when the labelled form is asked for and polygonMitPunkte is
    // set. Like the platonic solid, this is built from a list on each redraw.
    T3DPolygon polygon(*p.punkte, mitBezeichnung, mitBezeichnung && polygonMitPunkte);
    objektZeichnen(polygon, weiss() ? clBlue : p.farbe, mitBezeichnung ? hintergrundFarbe : p.farbe,
                   1);
}

void T3DGeometrie::ebeneZeichnen(const TEbenenDatenR3& d)
{
    TEuklidGeoR3& g = *euklidGeoR3;
    // Parallel or zero direction vectors give a zero normal: there is no plane to draw.
    if (g.istNullVektor(g.normalenVektor(d.e)))
        return;
    TEbeneR3 e = ohneSchritte(g, [&] { return g.normiert(d.e); });
    // The drawn patch is fitted to the window, not to the given vectors: at the distance 60 the
    // window is 30 high, h is 24 and each normalized vector is multiplied by 12. The slot's d.e
    // stays as it was; the perpendicular below is taken from it.
    const long double h = (r2Fenster.ro.y - r2Fenster.lu.y) / 1.25L;
    e.richtungsVektor1 = g.skalarMultiplikation(h / 2, e.richtungsVektor1);
    e.richtungsVektor2 = g.skalarMultiplikation(h / 2, e.richtungsVektor2);
    T3DEbene& ebene = modelle.modell<T3DEbene>(e);
    objektZeichnen(ebene, d.farbe, hintergrundFarbe, 1);
    if (!ansicht.eingabeGroessen)
        return;
    switch (d.art) {
    case TEingabeArt::koord: {
        // punkt2 of the perpendicular from the origin serves as the foot in the plane. The arrow
        // along d.p1.v starts there with the factor 5 on the normalized vector, whatever its own
        // length.
        const TVektorR3 fuss =
            ohneSchritte(g, [&] { return g.lotStrecke(TVektorR3{0, 0, 0}, d.e); }).punkt2;
        eingabePfeil(fuss, g.vektorSumme(fuss, g.skalarMultiplikation(5, g.normiert(d.p1.v))));
        break;
    }
    case TEingabeArt::vektoren:
        eingabePfeil({0, 0, 0}, d.p1.v);
        eingabePfeil(d.p1.v, g.vektorSumme(d.p1.v, d.p2.v));
        eingabePfeil(d.p1.v, g.vektorSumme(d.p1.v, d.p3.v));
        break;
    case TEingabeArt::punkte:
        for (const TFarbPunktR3* p : {&d.p1, &d.p2, &d.p3})
            farbPunkt(*p);
        break;
    case TEingabeArt::hesse:
        eingabePfeil(d.p1.v, g.vektorSumme(d.p1.v, d.p2.v));
        farbPunkt(d.p1);
        break;
    default: break;
    }
}

void T3DGeometrie::geradeZeichnen(const TGeradenDatenR3& d, bool halb)
{
    TEuklidGeoR3& g = *euklidGeoR3;
    if (!halb && g.istNullVektor(d.gerade.richtungsVektor))
        return;
    TGeradeR3 gerade = d.gerade;
    // The direction is stretched to the viewer's distance, which is twice the window's height, so
    // the line grows as the viewer moves away. gerade is a copy; the slot keeps the given vector.
    gerade.richtungsVektor = g.skalarMultiplikation(auge.radius, g.normiert(gerade.richtungsVektor));
    T3DObjekt& linie = halb ? static_cast<T3DObjekt&>(modelle.modell<T3DHalbGerade>(gerade))
                            : modelle.modell<T3DGerade>(gerade);
    objektZeichnen(linie, d.farbe, hintergrundFarbe, d.dicke, d.name);
    if (ansicht.eingabeGroessen)
        geradenEingaben(d);
}

void T3DGeometrie::geradenEingaben(const TGeradenDatenR3& d)
{
    TEuklidGeoR3& g = *euklidGeoR3;
    if (d.art == TEingabeArt::vektoren) {
        eingabePfeil({0, 0, 0}, d.p1.v);
        eingabePfeil(d.p1.v, g.vektorSumme(d.p1.v, d.p2.v), clLime);
        // A copy, so that the label O1 or O2 does not overwrite the one in the slot. A line named
        // G gets O1, every other name O2.
        TFarbPunktR3 o = d.p1;
        o.punktname = d.name == "G" ? "O1" : "O2";
        farbPunkt(o);
    } else if (d.art == TEingabeArt::punkte) {
        farbPunkt(d.p1);
        farbPunkt(d.p2);
    }
}

void T3DGeometrie::streckeZeichnen(const TFarbStreckeR3& s)
{
    // On white, silver and himmelBlau become blue with black end points; other colours stay, lime
    // included, because objektZeichnen itself swaps nothing.
    const bool blass = weiss() && (s.farbe == clSilver || s.farbe == himmelBlau);
    T3DStrecke& strecke = modelle.modell<T3DStrecke>(s.strecke);
    objektZeichnen(strecke, blass ? clBlue : s.farbe, hintergrundFarbe, s.dicke);
    const TColor endFarbe = blass ? clBlack : s.farbe;
    T3DPunkt& p1 = modelle.modell<T3DPunkt>(s.strecke.punkt1);
    objektZeichnen(p1, endFarbe, hintergrundFarbe, 3, s.name1);
    T3DPunkt& p2 = modelle.modell<T3DPunkt>(s.strecke.punkt2);
    objektZeichnen(p2, endFarbe, hintergrundFarbe, 3, s.name2);
}

void T3DGeometrie::punktZeichnen(int nummer)
{
    // With schwerpunktGruppe set, a point command draws nothing unless the centroid is wanted and
    // its calculation succeeds. It is calculated again on each redraw.
    if (ansicht.schwerpunktGruppe) {
        if (!ansicht.schwerpunkt)
            return;
        long double x = 0;
        if (!umgebung.programm().schwerpunktRotationskoerperNumerisch(
                *termTree, ansicht.linkeGrenze, ansicht.rechteGrenze,
                umgebung.programm().teilintervalle(), x))
            return;
        // The result replaces what slot 1 held, for later redraws too.
        farbPunkteR3Feld[0] = {{x, 0, 0}, "S", clRed};
    }
    farbPunkt(slot(farbPunkteR3Feld, nummer));
}

// The caller brings the limit and the error number: a surface passes 2 and 5, so three variables
// give error 5; a solid passes 1 and 2, so two variables give error 2.
bool T3DGeometrie::termPruefen(int maxVariablen, int fehlerNummer)
{
    TSimpTermTree& t = *termTree;
    // The number has to start at 0, or the error of the last check would outlive a corrected term.
    // The root is read only after the test for an empty tree.
    t.drawTermTreeError.number = 0;
    if (t.empty())
        t.drawTermTreeError.number = 3;
    else if (t.nodeToStr(t.root) == "=")
        t.drawTermTreeError.number = 4;
    else if (t.varCount() > maxVariablen)
        t.drawTermTreeError.number = fehlerNummer;
    if (t.drawTermTreeError.number == 0)
        return true;
    termFehlerMelden();
    return false;
}

void T3DGeometrie::termFehlerMelden()
{
    if (!ansicht.bewegungLaeuft)
        umgebung.meldungSchreiben(termTree->getErrorText());
}

void T3DGeometrie::graphZeichnen()
{
    if (!termPruefen(2, 5))
        return;
    // The term stands in the key by its tree, its root and its text: a new
    // or rebuilt term builds the surface anew.
    TSimpTermTree& t = *termTree;
    const TR2Fenster& bereich = graphFenster ? *graphFenster : r2Fenster;
    // modell would put a copy of the term tree into its key, hence modellMit. With graphFenster
    // set, turning and moving leave the key equal; without it a new distance changes bereich and
    // builds the surface anew.
    const auto schluessel = std::make_tuple(&t, t.root, t.gettermstring(TZahlDarstellung::alsDezimalZahl),
                                            bereich.lu, bereich.ro, gitterdichte);
    T3DGraphXY& graph = modelle.modellMit<T3DGraphXY>(schluessel, [&] {
        return std::make_unique<T3DGraphXY>(t, bereich.lu, bereich.ro, gitterdichte);
    });
    objektZeichnen(graph, ansicht.flaechenFarbe, hintergrundFarbe, 0);
}

void T3DGeometrie::rotationsKoerperZeichnen()
{
    T3DProgrammZustand& programm = umgebung.programm();
    const int faktor = pixelLaenge(1);
    if (programm.rotationsAbschnitteNumerisch()) {
        // Without a list nothing is drawn in the numeric mode; the term does not take its place.
        if (TListe* stuecke = programm.abschnittsListe()) {
            T3DRotationsKoerper koerper(*stuecke, faktor, ansicht.rotationsKreise);
            objektZeichnen(koerper, ansicht.flaechenFarbe, hintergrundFarbe, 0);
        }
        return;
    }
    if (!termPruefen(1, 2))
        return;
    // Tested after the term, so a bad term is reported whatever the limits are. An empty or
    // reversed interval draws nothing and gives no message.
    if (ansicht.linkeGrenze >= ansicht.rechteGrenze)
        return;
    T3DRotationsKoerper koerper(*termTree, ansicht.linkeGrenze, ansicht.rechteGrenze, faktor,
                                ansicht.rotationsKreise);
    objektZeichnen(koerper, ansicht.flaechenFarbe, hintergrundFarbe, 0);
}

void T3DGeometrie::kegelSchnittZeichnen()
{
    // Only the section curve is drawn here; the cone needs its own command. The cone and the plane
    // in slot 1 belong to the key, so changing either builds the curve anew.
    T3DKegelschnitt& schnitt = modelle.modell<T3DKegelschnitt>(
        kegel1, ebenenDatenR3Feld[0].e, ecken(pixelLaenge(kegel1.grundkreis.radius)));
    objektZeichnen(schnitt, clRed, hintergrundFarbe, 3);
}
