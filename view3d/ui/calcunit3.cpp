// The space tasks that describe one object: planes, lines, circles,
// spheres and their parts, tangent planes, the regular n-gon, cones,
// cylinders, prisms, pyramids and their frusta.

#include "view3d/ui/calcunit3.h"

#include "core/Utils.h"
#include "core/listClss.h"
#include "linalg2d/ziffernText.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/calcunit3_kugelregeln.h"
#include "view3d/ui/calcunit3_regeln.h"
#include "view3d/ui/r3Tab.h"

#include <QRadioButton>

#include <cmath>
#include <functional>

TCalculator3* calculator3 = nullptr;

namespace {

using r3Regeln::abschliessen;
using r3Regeln::stumm;

// The position text of a plane in the solution (empty when it has none).
void ebenenInfo(TR3Tab& tab, const TEbeneR3& e)
{
    std::string info;
    tab.geo().ebenenArt(e, info);
    if (!info.empty())
        tab.loesungswegZeile(info);
}

// The same for a plane in coordinate form, which the two tangent plane tasks hold; they can report
// the position without converting the plane first.
void ebenenInfo(TR3Tab& tab, const TEbeneInKoordinaten& e)
{
    std::string info;
    tab.geo().ebenenArt(e, info);
    if (!info.empty())
        tab.loesungswegZeile(info);
}

// A factor strictly between 0 and 1 from the points' factor edit.
bool faktorLesen(TR3Tab& tab, long double& f)
{
    // f is compared only after zahlLesen has succeeded. Both limits are excluded, so 0 and 1 are
    // refused like a text that is no number. The zone task reads its height from this same edit,
    // with its own limits.
    return tab.zahlLesen(tab.LabeledEditR3FaktorPunkte->text(), f) && f > 0 && f < 1;
}

const char* const faktorFehler = "Beim Kürzungsfaktor muss eine reelle Zahl zwischen 0 und 1 angegeben werden";

// The point P of the sphere tasks lies strictly inside the sphere: its
// distance from the centre against the radius, exactly for typed numbers.
bool imKugelInneren(TR3Tab& tab)
{
    // Works on sphere 1 and on the first entry of vektorR3Feld, so both must have been read
    // before. A point on the surface does not count as inside, while the centre does.
    T3DGeometrie& s = tab.szene();
    const TKugel& k = s.kugelDatenFeld[0].ku;
    return tab.geo().vergleicheAbstand(s.vektorR3Feld[0], k.mittelpunkt, k) < 0;
}

} // namespace

// Sets the scene's segments for a body given by a position vector and spanning vectors: the first
// runs from the origin to the tip of v[0], the others start at that tip. With v[0] = (1, 0, 0) and
// v[1] = (0, 2, 0), strecke2R3 runs from (1, 0, 0) to (1, 2, 0). v[3] is read only when vier is
// set. The field must still hold the vectors here, so the pyramid tasks call this before they put
// the apex into v[0].
void TCalculator3::ortUndSpannVektorenfestlegen(TR3Tab& tab, bool vier)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TVektorR3Feld& v = s.vektorR3Feld;
    s.strecke1R3 = {TVektorR3{0, 0, 0}, v[0]};
    s.strecke2R3 = {v[0], geo.vektorSumme(v[0], v[1])};
    s.strecke3R3 = {v[0], geo.vektorSumme(v[0], v[2])};
    if (vier)
        s.strecke4R3 = {v[0], geo.vektorSumme(v[0], v[3])};
}

// ---- Planes and lines ----

void TCalculator3::calcEbenenAngabeR3(TR3Tab& tab)
{
    // k and h only serve the call of the reader; everything after it works with e, the scene's own
    // plane, which is filled in place.
    TEbeneInKoordinaten k;
    TEbeneInHesseForm h;
    TEbenenDatenR3& e = tab.szene().ebenenDatenR3Feld[0];
    const std::string fehler = tab.eingabeEbeneR3Ok(1, true, k, h, e);
    if (fehler.empty())
        ebenenInfo(tab, e.e);
    abschliessen(tab, fehler);
}

// Reads both lines, lets the engine build their common plane and afterwards determines how the
// lines lie to each other, because the plane alone does not tell intersecting from parallel lines.
void TCalculator3::calcEbeneDurch2Geraden(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = tab.eingabeGeradeR3OK(1, false, s.farbGeradenR3Feld[0]);
    if (fehler.empty())
        fehler = tab.eingabeGeradeR3OK(2, false, s.farbGeradenR3Feld[1]);
    if (fehler.empty()) {
        const TGeradeR3& g1 = s.farbGeradenR3Feld[0].gerade;
        const TGeradeR3& g2 = s.farbGeradenR3Feld[1].gerade;
        s.ebenenDatenR3Feld[0].e = geo.erzeugeEbene(g1, g2);
        // The engine reports a failed construction through errorText, so it is fetched directly
        // after the call, before another engine call is made.
        fehler = geo.errorText;
        if (fehler.empty()) {
            TLageZweiGeraden lage = TLageZweiGeraden::identischeGeraden;
            // Runs under stumm because this intersection only serves the wording and the scene,
            // and its steps would not belong to the construction of the plane. The result is
            // stored whatever lage says; schnittVorhanden is set only when the lines really
            // intersect.
            s.vektorR3Feld[0] = stumm(geo, [&] { return geo.schnittZweiGeraden(g1, g2, lage); });
            if (lage == TLageZweiGeraden::geradenSchneidenSich) {
                tab.methoden().schnittVorhanden = true;
                tab.ergebnisZeile("Die Geraden schneiden sich");
            } else {
                // Stands for every lage other than intersecting. The wording therefore depends on
                // erzeugeEbene having refused pairs of lines that determine no single plane.
                tab.ergebnisZeile("Die Geraden sind echt parallel");
            }
            tab.ebenenAusgabeR3Alle(s.ebenenDatenR3Feld[0].e, true);
            ebenenInfo(tab, s.ebenenDatenR3Feld[0].e);
        }
    }
    abschliessen(tab, fehler);
}

// The line is read before the point. Reading a line can leave its vectors in vektorR3Feld, as
// calcGeradeAngabeR3 uses them, and the plane needs the point P in the first entry of that field.
void TCalculator3::calcEbenePunktGerade(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = tab.eingabeGeradeR3OK(1, true, s.farbGeradenR3Feld[0]);
    if (fehler.empty())
        fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
    if (fehler.empty()) {
        s.ebenenDatenR3Feld[0].e = geo.erzeugeEbene(s.vektorR3Feld[0], s.farbGeradenR3Feld[0].gerade);
        fehler = geo.errorText;
    }
    if (fehler.empty()) {
        tab.ebenenAusgabeR3Alle(s.ebenenDatenR3Feld[0].e, true);
        ebenenInfo(tab, s.ebenenDatenR3Feld[0].e);
    }
    abschliessen(tab, fehler);
}

// A failed input is reported and ends the task at once, so the last call below can pass an empty
// error text.
void TCalculator3::calcGeradeAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const std::string fehler = tab.eingabeGeradeR3OK(1, true, s.farbGeradenR3Feld[0]);
    if (!fehler.empty()) {
        meldung(tab.eingabeMeldung(fehler));
        return;
    }
    const TGeradeR3& g = s.farbGeradenR3Feld[0].gerade;
    // A line through two points gets its calculated form written to the result grid. Otherwise
    // vektorR3Feld holds the position vector and the direction, which become two segments: (1, 1,
    // 0) and (0, 0, 2) give one from the origin to (1, 1, 0) and one from there to (1, 1, 2).
    if (tab.gerade[0].punkte->isChecked()) {
        tab.geradenAusgabeR3(g, tab.StringGridR3ErgebnisVektoren1);
    } else {
        s.strecke1R3 = {TVektorR3{0, 0, 0}, s.vektorR3Feld[0]};
        s.strecke2R3 = {s.vektorR3Feld[0], geo.vektorSumme(s.vektorR3Feld[0], s.vektorR3Feld[1])};
    }
    // Needed only as an argument of geradenArt; the text it returns is what counts here.
    bool istAchse = false;
    tab.ergebnisZeile(geo.geradenArt(g, istAchse));
    abschliessen(tab, {});
}

// ---- Circle and sphere ----

void TCalculator3::calcKreisAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const std::string fehler = tab.eingabeKreisR3Ok(1, true, s.kreis1DatenR3);
    if (fehler.empty()) {
        const TKreisR3& k = s.kreis1DatenR3.kr;
        // The number in an output's name picks the place, the caption gives its meaning for this
        // task. ausgabe3R3 shows the circle's radius here and the radius of the cap in
        // calcKugelSegmentAngabeR3, so a caption has to change together with its value.
        tab.punktAusgabeR3(k.mittelpunkt);
        tab.ebenenAusgabeR3Alle(k.ebene, true);
        tab.ausgabe3R3(k.radius, "Kreisradius");
        tab.ausgabe4R3(geo.flaecheninhalt(k), "Kreisfläche");
        tab.ausgabe5R3(geo.umfang(k), "Kreisumfang");
    }
    abschliessen(tab, fehler);
}

void TCalculator3::calcKugelAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    // Only passed to the reader; the values shown below come from the sphere stored in the scene.
    TKugelInKoordinaten kk;
    const std::string fehler = tab.eingabeKugelR3Ok(1, true, kk, s.kugelDatenFeld[0]);
    if (fehler.empty()) {
        const TKugel& k = s.kugelDatenFeld[0].ku;
        tab.ausgabe3R3(k.radius, "Kugelradius");
        tab.punktAusgabeR3(k.mittelpunkt);
        tab.ausgabe22R3(geo.volumen(k), "Volumen");
        tab.ausgabe24R3(geo.oberflaeche(k), "Oberfläche");
    }
    abschliessen(tab, fehler);
}

namespace {

// Sphere 1 and the point P of the sphere parts and the tangent planes; the
// reader's steps stay only for the forms through points and coefficients.
std::string kugelUndPunktLesen(TR3Tab& tab)
{
    // The point is read only after the sphere was accepted, so the first error is the one
    // reported. On an empty result the sphere is in kugelDatenFeld[0] and P in vektorR3Feld[0],
    // where the callers and imKugelInneren look for them.
    std::string fehler = kugelRegeln::kugelEinlesen(tab, 1, true, tab.szene().kugelDatenFeld[0]);
    if (fehler.empty())
        fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
    return fehler;
}

// |MP| without steps.
long double abstandVomMittelpunkt(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    return stumm(geo, [&] { return geo.abstandZweiPunkte(s.kugelDatenFeld[0].ku.mittelpunkt, s.vektorR3Feld[0]); });
}

} // namespace

// Reads sphere and point, checks the point and shows the measures of the cap whose base circle has
// P as centre. For radius 5 a point at distance 3 passes and one at distance 5 is refused, since
// its base circle would have shrunk to a point. The centre itself is accepted and gives a half
// sphere.
void TCalculator3::calcKugelSegmentAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = kugelUndPunktLesen(tab);
    if (fehler.empty()) {
        if (!imKugelInneren(tab))
            fehler = "Der Mittelpunkt des Segmentgrundkreises muss innerhalb der Kugel liegen";
    }
    if (fehler.empty()) {
        s.kugelSegment1 = {s.kugelDatenFeld[0].ku, s.vektorR3Feld[0]};
        const TKugelSegment& g = s.kugelSegment1;
        tab.ausgabe3R3(geo.segmentRadius(g), "Segmentradius");
        tab.ausgabe2R3(geo.segmentHoehe(g), "Höhe");
        tab.ausgabe22R3(geo.segmentVolumen(g), "Volumen");
        tab.ausgabe23R3(geo.segmentMantel(g), "Mantel");
        tab.ausgabe4R3(geo.segmentGrundflaeche(g), "Grundfläche");
        tab.ausgabe24R3(geo.segmentOberflaeche(g), "Oberfläche");
        tab.winkelAusgabe25R3(geo.segmentMittelpunktswinkel(g), "Mittelpunktswinkel");
    }
    abschliessen(tab, fehler);
}

// Takes the same input as the cap but refuses one point more, the centre of the sphere.
void TCalculator3::calcKugelSektorAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = kugelUndPunktLesen(tab);
    if (fehler.empty()) {
        // imKugelInneren would let the centre pass, with distance 0 below the radius. It needs a
        // test of its own because the direction from the centre to P is the sector's axis, and
        // here there is none.
        if (geo.sindIdentisch(s.kugelDatenFeld[0].ku.mittelpunkt, s.vektorR3Feld[0]))
            fehler = "Der Mittelpunkt des Sektorkreises darf nicht mit dem Mittelpunkt der Kugel übereinstimmen";
        else if (!imKugelInneren(tab))
            fehler = "Der Mittelpunkt des Sektorkreises muss innerhalb der Kugel liegen";
    }
    if (fehler.empty()) {
        s.kugelSektor1 = {s.kugelDatenFeld[0].ku, s.vektorR3Feld[0]};
        // A sector is described by the same pair of sphere and point as a cap, hence the type;
        // only the sektor functions make the difference.
        const TKugelSegment& g = s.kugelSektor1;
        tab.ausgabe3R3(geo.sektorRadius(g), "Sektorradius");
        tab.ausgabe2R3(geo.sektorHoehe(g), "Kappenhöhe");
        tab.ausgabe22R3(geo.sektorVolumen(g), "Volumen");
        tab.ausgabe23R3(geo.sektorMantel(g), "Mantel");
        tab.ausgabe24R3(geo.sektorOberflaeche(g), "Oberfläche");
        tab.ausgabe4R3(geo.sektorKappe(g), "Kappenfläche");
        tab.winkelAusgabe25R3(geo.sektormittelpunktswinkel(g), "Mittelpunktswinkel");
    }
    abschliessen(tab, fehler);
}

// The zone begins at the circle around P and extends by h towards the centre and beyond, so h may
// not reach |MP| + r, where it would leave the sphere. The check is made as exactly as the input
// allows: first with an exact or rounded h - r, then, where the squares are known, with both
// roots.
void TCalculator3::calcKugelZonenAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = kugelUndPunktLesen(tab);
    long double h = 0;
    // Receives the exact value of the typed height when there is one; h is its rounded
    // counterpart, used for output and as a fallback.
    std::optional<mpq_class> qh;
    if (fehler.empty() && !(tab.zahlLesen(tab.LabeledEditR3FaktorPunkte->text(), h, &qh) && h > 0))
        fehler = "Die Höhe muss eine positive Zahl sein";
    if (fehler.empty()) {
        const TKugel& k = s.kugelDatenFeld[0].ku;
        const long double abstand = abstandVomMittelpunkt(tab);
        const long double grenze = abstand + k.radius;
        // h < |MP| + r: h - r below 0, or below |MP|.
        const auto qr = TEuklidGeoR3::exakterRadius(k);
        // Subtracting before rounding matters near the limit, where h and r may agree in many
        // digits. The exact difference exists only if both numbers are exact.
        const std::optional<mpq_class> qDifferenz =
            qh && qr ? std::optional<mpq_class>(*qh - *qr) : std::nullopt;
        const long double differenz = qDifferenz ? gerundet(*qDifferenz) : h - k.radius;
        // A negative difference settles the question for every P, otherwise |MP| has to exceed it.
        // For r = 5 and |MP| = 3 the limit is 8: h = 7 gives 2 < 3 and is accepted, h = 9 gives 4
        // > 3 and is not.
        bool hoeheKleiner =
            (qDifferenz ? sgn(*qDifferenz) < 0 : differenz < 0) ||
            geo.vergleicheAbstand(s.vektorR3Feld[0], k.mittelpunkt, differenz, qDifferenz) > 0;
        // A radius known by its exact square: the sign of h - |MP| - r.
        const auto qr2 = TEuklidGeoR3::exaktesRadiusQuadrat(k);
        const auto qp = geo.exakt(s.vektorR3Feld[0]);
        const auto qm = geo.exakt(k.mittelpunkt);
        // Replaces the result above whenever all four values are exact. This covers a radius such
        // as sqrt(2), which is no rational number although its square is: with |MP| = 1 the limit
        // is about 2.41421, so h = 2.4 gives a negative sign and passes.
        if (qh && qr2 && qp && qm) {
            const TExakterVektorR3 mp = exaktR3::differenz(*qp, *qm);
            hoeheKleiner = TEuklidGeoR3::vorzeichenMitZweiWurzeln(*qh, -1, exaktR3::skalar(mp, mp), -1, *qr2) < 0;
        }
        // The position of P is judged first, because the limit for the height only makes sense for
        // a point inside the sphere.
        if (!imKugelInneren(tab))
            fehler = "Der Mittelpunkt des Zonendeckkreises muss innerhalb der Kugel liegen";
        else if (!hoeheKleiner)  // the limit is above r > 0: with its digits where six decimals show 0
            fehler = "Die Höhe der Zone muss kleiner als " + gerundetOderZiffern(6, grenze, 0) + " sein";
    }
    if (fehler.empty()) {
        // The exact height travels with the rounded one, so the zone functions can use it; without
        // an exact value that part stays empty.
        s.kugelZone1 = {s.kugelDatenFeld[0].ku, s.vektorR3Feld[0], h,
                        qh ? exaktAnteil({h}, {qh}) : TExakt{}};
        const TKugelZone& z = s.kugelZone1;
        tab.ausgabe3R3(geo.zonenDeckradius(z), "Deckradius");
        tab.ausgabe5R3(geo.zonenGrundRadius(z), "Grundradius");
        tab.ausgabe22R3(geo.zonenVolumen(z), "Volumen");
        tab.ausgabe23R3(geo.zonenMantel(z), "Mantel");
        tab.ausgabe4R3(geo.zonenDeckflaeche(z), "Deckfläche");
        tab.ausgabe2R3(geo.zonenGrundFlaeche(z), "Grundfläche");
        tab.ausgabe24R3(geo.zonenOberflaeche(z), "Oberfläche");
    }
    abschliessen(tab, fehler);
}

namespace {

// The outputs both tangent-plane tasks end with.
void tangentialEbeneAusgeben(TR3Tab& tab, const TEbeneInKoordinaten& ebene)
{
    // Relies on sphere 1 still being in the scene. The callers write their own result lines first,
    // so the line with the sphere's equation follows them.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TKugel& k = s.kugelDatenFeld[0].ku;
    tab.ebenenAusgabeR3Alle(ebene, true);
    tab.ausgabe22R3(geo.volumen(k), "Volumen");
    tab.ausgabe24R3(geo.oberflaeche(k), "Oberfläche");
    tab.ausgabe3R3(k.radius, "Kugelradius");
    tab.ergebnisZeile("Kugel: " + geo.kugelToStr(k, 2));
    ebenenInfo(tab, ebene);
}

} // namespace

// One construction serves two cases: for P on the sphere the plane touches it at P, for P outside
// it is the polar plane through the points of contact. Inside is refused beforehand, and lage
// later selects the wording.
void TCalculator3::calcTangentialPolarEbeneR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = kugelUndPunktLesen(tab);
    TPunktLage lage = TPunktLage::liegtAussen;
    if (fehler.empty()) {
        // Remembers the length of the solution before the position test adds its steps. They stay
        // as the reason when P is refused and are removed again when the task goes on.
        const auto zeilen = geo.geoListe.count();
        lage = geo.lagePunktKugel(s.vektorR3Feld[0], s.kugelDatenFeld[0].ku);
        if (lage == TPunktLage::liegtInnen)
            fehler = "Der Punkt darf nicht innerhalb der Kugel liegen";
        else
            geo.geoListe.deleteAllN(zeilen);
    }
    TEbeneInKoordinaten ebene;
    if (fehler.empty()) {
        // For radius 3 around the origin and P = (5, 0, 0) the plane is 5x = 9, so x = 1.8, and it
        // cuts the sphere in a circle of radius sqrt(9 - 3.24) = 2.4. P = (3, 0, 0) gives the
        // tangent plane x = 3.
        ebene = geo.erzeugeTangentialPolarEbene(s.vektorR3Feld[0], s.kugelDatenFeld[0].ku);
        fehler = geo.errorText;
    }
    if (fehler.empty()) {
        const TKugel& k = s.kugelDatenFeld[0].ku;
        // Fills the scene with the plane in vector form and the circle of intersection. Both
        // conversions are silent since they are not part of the solution; the circle is put into
        // words only for a polar plane, as a tangent plane meets the sphere in one point.
        stumm(geo, [&] {
            s.ebenenDatenR3Feld[0].e = geo.ebeneInKoordinatenToEbeneR3(ebene);
            TLageEbeneKugel lageEbene = TLageEbeneKugel::ebeneSchneidetKugelNicht;
            s.kreis1DatenR3.kr = geo.schnittEbeneKugel(ebene, k, lageEbene);
        });
        if (lage == TPunktLage::liegtAuf) {
            tab.ergebnisZeile("Es liegt eine Tangentialebene vor");
        } else {
            tab.ergebnisZeile("Es liegt eine Polarebene vor");
            tab.ergebnisZeile("Schnittkreis von Kugel und Ebene: " + geo.kreisToStr(s.kreis1DatenR3.kr, 'r', 's', 2));
        }
        tangentialEbeneAusgeben(tab, ebene);
    }
    abschliessen(tab, fehler);
}

namespace {

// Completes the point P of which two or three coordinates were given to a
// point of sphere 1; zwei: a second point exists (P takes the +sqrt(d)
// solution).
std::string kugelpunktBestimmen(TR3Tab& tab, const std::string& art, bool& zwei)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TListe& l = geo.geoListe;
    const auto zeile = [&l](const std::string& t) { l.insertLast(new TString(t)); };
    const TKugel& k = s.kugelDatenFeld[0].ku;
    // A reference into the scene: the coordinate found below is written there directly, and
    // calcTangentialEbeneR3 builds its plane from it.
    TVektorR3& p = s.vektorR3Feld[0];
    zwei = false;
    // With three coordinates nothing is left to calculate, only to check. The error text is also
    // entered as a step, so the solution ends with the reason.
    if (art == "xyz") {
        zeile("Es wird geprüft, ob die Koordinaten des angegebenen Punktes die Kugelgleichung erfüllen.");
        zeile("Dazu wird der Abstand des Punktes vom Kugelmittelpunkt bestimmt.");
        if (geo.lagePunktKugel(p, k) == TPunktLage::liegtAuf) {
            zeile("Da der Abstand gleich dem Kugelradius ist, liegt der Punkt auf der Kugel.");
            return {};
        }
        const std::string fehler =
            "Die angegebenen 3 Koordinaten ergeben keinen Kugelpunkt, da der Abstand vom Radius verschieden ist.";
        zeile(fehler);
        return fehler;
    }
    zeile("Es wird geprüft, ob die angegebenen 2 Koordinaten zu einem Kugelpunkt führen.");
    zeile("Seien M=(xm;ym;zm) der Kugelmittelpunkt, r der Kugelradius und P(x;y;z) der gesuchte Kugelpunkt.");
    const TVektorR3& m = k.mittelpunkt;
    const long double r2 = k.radius * k.radius;
    long double d = 0;
    int vorzeichen = 0;
    // d = r^2 - (m1-p1)^2 - (m2-p2)^2 of the two given coordinates: its sign
    // exactly for typed numbers (d then rounded once), else 0 within the
    // rounding of the terms it is made of.
    const auto dBilden = [&](std::size_t i1, std::size_t i2) {
        // The arrays let the indices 0, 1, 2 select x, y, z, the same numbering exaktWert is
        // called with for the exact parts.
        const long double mw[] = {m.x, m.y, m.z};
        const long double pw[] = {p.x, p.y, p.z};
        const long double m1 = mw[i1], p1 = pw[i1], m2 = mw[i2], p2 = pw[i2];
        const auto qr2 = TEuklidGeoR3::exaktesRadiusQuadrat(k);
        const auto qm1 = exaktWert(m.exakt, i1, m1);
        const auto qp1 = exaktWert(p.exakt, i1, p1);
        const auto qm2 = exaktWert(m.exakt, i2, m2);
        const auto qp2 = exaktWert(p.exakt, i2, p2);
        // Exact only if all five numbers are. For M = (0, 0, 0), r = 5, x = 3 and y = 4, q = 25 -
        // 9 - 16 is exactly 0, and P lies on the sphere's equator with z = 0; a tiny rounding
        // remainder would turn it into two points.
        if (qr2 && qm1 && qp1 && qm2 && qp2) {
            const mpq_class a = *qm1 - *qp1;
            const mpq_class b = *qm2 - *qp2;
            const mpq_class q = *qr2 - a * a - b * b;
            vorzeichen = sgn(q);
            d = gerundet(q);
            return;
        }
        d = r2 - (m1 - p1) * (m1 - p1) - (m2 - p2) * (m2 - p2);
        // The differences carry the rounding of both coordinates, r that of
        // its own size (core/nullRegel.h).
        const nullRegel::TFehler rf = nullRegel::gerundet(k.radius);
        const nullRegel::TFehler a = nullRegel::differenz(m1, p1);
        const nullRegel::TFehler b = nullRegel::differenz(m2, p2);
        // The sign comes from the terms with their error bounds, not from d. The cases below ask
        // vorzeichen, so a d made only of rounding noise counts as 0 and is never put under the
        // root.
        vorzeichen = nullRegel::vorzeichen(rf * rf - a * a - b * b);
    };
    std::string formel;
    std::string loesung;
    // Points to the coordinate of P that was not given, and mitte is the centre's value for it;
    // the steps after the choice of case can then be the same for x, y and z.
    long double* fehlend = nullptr;
    long double mitte = 0;
    if (art == "xy") {
        dBilden(0, 1);
        formel = "d=r^2-(xm-x)^2-(ym-y)^2";
        loesung = "z=sqrt(d)+zm bzw. z=-sqrt(d)+zm";
        fehlend = &p.z;
        mitte = m.z;
    } else if (art == "xz") {
        dBilden(0, 2);
        formel = "d=r^2-(xm-x)^2-(zm-z)^2";
        loesung = "y=sqrt(d)+ym bzw. y=-sqrt(d)+ym";
        fehlend = &p.y;
        mitte = m.y;
    } else {
        dBilden(1, 2);
        formel = "d=r^2-(ym-y)^2-(zm-z)^2";
        loesung = "x=sqrt(d)+xm bzw. x=-sqrt(d)+xm";
        fehlend = &p.x;
        mitte = m.x;
    }
    zeile(formel);
    if (vorzeichen == 0) {
        *fehlend = mitte;
        zeile("Da " + formel +
              " den Wert 0 hat, ist die fehlende Koordinate des Punktes P gleich der entsprechenden Koordinate des Mittelpunktes.");
        zeile("Also erhält man den Kugelpunkt " + geo.vektorToStr(p));
        return {};
    }
    if (vorzeichen < 0) {
        zeile("Da " + formel + " negativ ist, gibt es keinen entsprechenden Kugelpunkt.");
        return "Die angegebenen 2 Koordinaten gehören zu keinem Kugelpunkt";
    }
    zeile("Da " + formel + " positiv ist, berechnet sich die fehlende Koordinate wie folgt: " + loesung);
    // Copied to take over the two given coordinates; only the third one differs between the
    // points. For M = (1, 2, 3), r = 3, x = 2 and y = 4, d is 9 - 1 - 4 = 4, so P gets z = 5 and
    // the second point z = 1.
    TVektorR3 zweiter = p;
    *fehlend = std::sqrt(d) + mitte;
    long double* andere = art == "xy" ? &zweiter.z : art == "xz" ? &zweiter.y : &zweiter.x;
    *andere = -std::sqrt(d) + mitte;
    zeile("Also ergeben die angegebenen Koordinaten zwei Kugelpunkte " + geo.vektorToStr(p) + " und " +
          geo.vektorToStr(zweiter));
    zwei = true;
    return {};
}

} // namespace

// Reads the sphere and a possibly incomplete point, completes the point to one on the sphere and
// builds the plane there. A step that fails sets fehler and thereby skips those after it up to the
// common ending.
void TCalculator3::calcTangentialEbeneR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = kugelRegeln::kugelEinlesen(tab, 1, true, s.kugelDatenFeld[0]);
    std::string art;
    // art receives which coordinates were typed, for instance "xy"; kugelpunktBestimmen chooses
    // its formula by it.
    if (fehler.empty())
        fehler = tab.tryStringGridR3KoordinatenToVektorR3Feld(tab.StringGridR3Punkte, 'P', art);
    bool zwei = false;
    if (fehler.empty())
        fehler = kugelpunktBestimmen(tab, art, zwei);
    if (fehler.empty() && zwei)
        geo.geoListe.insertLast(
            new TString("Es wird nur die Tangentialebene im Punkte " + geo.vektorToStr(s.vektorR3Feld[0]) + " bestimmt."));
    TEbeneInKoordinaten ebene;
    if (fehler.empty()) {
        // The same call as for the polar plane. As P now lies on the sphere, the result is its
        // tangent plane, and no position test is needed.
        ebene = geo.erzeugeTangentialPolarEbene(s.vektorR3Feld[0], s.kugelDatenFeld[0].ku);
        fehler = geo.errorText;
    }
    if (fehler.empty()) {
        s.ebenenDatenR3Feld[0].e = stumm(geo, [&] { return geo.ebeneInKoordinatenToEbeneR3(ebene); });
        tangentialEbeneAusgeben(tab, ebene);
    }
    abschliessen(tab, fehler);
}

// ---- The regular n-gon ----

void TCalculator3::calcNeckAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const std::string fehler = tab.eingabeNeckR3Ok(s.nEck1DatenR3);
    if (fehler.empty()) {
        const TNeckR3& n = s.nEck1DatenR3.nEck;
        tab.ebenenAusgabeR3Alle(n.ebene, true);
        tab.ausgabe1R3(geo.flaechenInhalt(n), "Flächeninhalt");
        tab.ausgabe2R3(geo.umfang(n), "Umfang");
        const long double umkreis = geo.radiusUmkreis(n);
        tab.ausgabe4R3(umkreis, "Umkreisradius");
        tab.winkelAusgabe6R3(geo.winkel(n), "Innenwinkel");
        // Central angle and inner radius are calculated without steps; the output of the angle is
        // unaffected, which is why it can stand inside the silent call.
        const long double inkreis = stumm(geo, [&] {
            tab.winkelAusgabe26R3(geo.mittelPunktsWinkel(n), "Mittelpunktswinkel");
            return geo.radiusInkreis(n);
        });
        tab.ausgabe3R3(inkreis, "Inkreisradius");
        // Both circles share the polygon's plane and centre, one through the corners and one
        // touching the sides. A hexagon with side 2 has the radii 2 and about 1.732. The separate
        // colours keep them apart.
        s.kreis1DatenR3.kr = {n.ebene, n.mittelpunkt, umkreis};
        s.kreis1DatenR3.farbe = r3Tab::kreisGruen;
        s.kreis2DatenR3.kr = {n.ebene, n.mittelpunkt, inkreis};
        s.kreis2DatenR3.farbe = clAqua;
        tab.loesungswegZeile("Information zur Ebene, in welcher das n-Eck liegt:");
        ebenenInfo(tab, n.ebene);
    }
    abschliessen(tab, fehler);
}

// ---- Cone, frustum, cylinder ----

void TCalculator3::calcKegelAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = tab.eingabeKreisR3Ok(1, true, s.kreis1DatenR3);
    if (fehler.empty())
        fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
    if (fehler.empty()) {
        s.kegel1 = {s.kreis1DatenR3.kr, s.vektorR3Feld[0]};
        // istKegel leaves its reason in errorText when base circle and apex form no cone; nothing
        // is output in that case.
        if (!geo.istKegel(s.kegel1))
            fehler = geo.errorText;
    }
    if (fehler.empty()) {
        const TKegel& k = s.kegel1;
        const TKreisR3& kreis = k.grundkreis;
        tab.punktAusgabeR3(kreis.mittelpunkt);
        tab.ebenenAusgabeR3Alle(kreis.ebene, true);
        tab.ausgabe3R3(kreis.radius, "Kreisradius");
        tab.ausgabe4R3(geo.flaecheninhalt(kreis), "Kreisfläche");
        tab.ausgabe5R3(geo.umfang(kreis), "Kreisumfang");
        tab.ausgabe2R3(geo.hoehe(k), "Höhe");
        tab.ausgabe22R3(geo.volumen(k), "Volumen");
        // Only with the apex perpendicularly above the centre do all lines from the apex to the
        // circle have one length and one angle to the base. For radius 3 and height 4 that length
        // is 5 and the lateral area 15 pi. Height and volume do not need this and are shown above
        // for an oblique cone too.
        if (geo.istGeraderKoerper(k)) {
            tab.ausgabe21R3(geo.seitenKante(k), "Seitenkante");
            tab.ausgabe23R3(geo.mantel(k), "Mantel");
            tab.ausgabe24R3(geo.oberflaeche(k), "Oberfläche");
            tab.winkelAusgabe25R3(geo.oeffnungsWinkel(k), "Öffnungswinkel");
            tab.winkelAusgabe26R3(geo.basisWinkel(k), "Basiswinkel");
            tab.ergebnisZeile("Es handelt sich um einen geraden Kegel");
        } else {
            tab.ergebnisZeile("Schiefer Kegel, daher u.a. keine Mantelberechnung");
        }
        tab.loesungswegZeile("Information zur Grundebene des Kegels:");
        ebenenInfo(tab, kreis.ebene);
    }
    abschliessen(tab, fehler);
}

void TCalculator3::calcKegelStumpfAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = tab.eingabeKreisR3Ok(1, true, s.kreis1DatenR3);
    if (fehler.empty())
        fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
    long double f = 0;
    // Reads the factor only after circle and point were accepted, so an earlier error is not
    // overwritten by this one.
    if (fehler.empty() && !faktorLesen(tab, f))
        fehler = faktorFehler;
    TKegelStumpf stumpf;
    if (fehler.empty()) {
        stumpf = geo.erzeugeKegelstumpf(s.kreis1DatenR3.kr, s.vektorR3Feld[0], f);
        fehler = geo.errorText;
    }
    if (fehler.empty()) {
        const TKreisR3& kreis = stumpf.grundkreis;
        tab.punktAusgabeR3(kreis.mittelpunkt);
        tab.ebenenAusgabeR3Alle(kreis.ebene, true);
        tab.ausgabe3R3(kreis.radius, "Kreisradius");
        tab.ausgabe2R3(geo.hoehe(stumpf), "Höhe");
        tab.ausgabe4R3(geo.flaecheninhalt(kreis), "Grundfläche");
        tab.ausgabe5R3(geo.umfang(kreis), "Kreisumfang");
        tab.ausgabe22R3(geo.volumen(stumpf), "Volumen");
        if (geo.istGeraderKoerper(stumpf)) {
            tab.ausgabe23R3(geo.mantel(stumpf), "Mantel");
            tab.ausgabe24R3(geo.oberflaeche(stumpf), "Oberfläche");
            tab.winkelAusgabe26R3(geo.basisWinkel(stumpf), "Basiswinkel");
            tab.ausgabe21R3(geo.seitenKante(stumpf), "Seitenkante");
            tab.ergebnisZeile("Es handelt sich um einen geraden Kegelstumpf");
        } else {
            tab.ergebnisZeile("Schiefer Kegelstumpf, daher u.a. keine Mantelberechnung");
        }
        tab.loesungswegZeile("Information zur Grundebene des Kegelstumpfes:");
        ebenenInfo(tab, kreis.ebene);
        // Hands base and top circle to the scene as one tube, once the construction has succeeded;
        // calcZylinderAngabeR3 does the same with its two circles.
        s.roehre1 = {stumpf.grundkreis, stumpf.deckkreis};
    }
    abschliessen(tab, fehler);
}

void TCalculator3::calcZylinderAngabeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = tab.eingabeKreisR3Ok(1, true, s.kreis1DatenR3);
    if (fehler.empty())
        fehler = tab.tryStringGridR3VektorenToVektorR3Feld(tab.StringGridR3Vektoren, 'v');
    TZylinder z;
    if (fehler.empty()) {
        z = geo.erzeugeZylinder(s.kreis1DatenR3.kr, s.vektorR3Feld[0]);
        fehler = geo.errorText;
    }
    if (fehler.empty()) {
        const TKreisR3& kreis = z.grundkreis;
        // The axis, from the centre of the base to that of the top circle.
        s.strecke1R3 = {kreis.mittelpunkt, z.deckkreis.mittelpunkt};
        tab.punktAusgabeR3(kreis.mittelpunkt);
        tab.ebenenAusgabeR3Alle(kreis.ebene, true);
        tab.ausgabe3R3(kreis.radius, "Kreisradius");
        tab.ausgabe4R3(geo.flaecheninhalt(kreis), "Kreisfläche");
        tab.ausgabe5R3(geo.umfang(kreis), "Kreisumfang");
        tab.ausgabe2R3(geo.hoehe(z), "Höhe");
        tab.ausgabe22R3(geo.volumen(z), "Volumen");
        // Shown before the test for a right cylinder, unlike with the cone: all side lines are
        // parallel to the displacement vector and equally long, even in an oblique cylinder. Over
        // a base in the xy plane the vector (3, 0, 4) gives side 5 and height 4.
        tab.ausgabe21R3(geo.seitenKante(z), "Seitenkante");
        tab.winkelAusgabe26R3(geo.basisWinkel(z), "Basiswinkel");
        if (geo.istGeraderKoerper(z)) {
            tab.ausgabe23R3(geo.mantel(z), "Mantel");
            tab.ausgabe24R3(geo.oberflaeche(z), "Oberfläche");
            tab.ergebnisZeile("Es handelt sich um einen geraden Zylinder");
        } else {
            tab.ergebnisZeile("Schiefer Zylinder, daher u.a. keine Mantelberechnung");
        }
        tab.loesungswegZeile("Information zur Grundebene des Zylinders:");
        ebenenInfo(tab, kreis.ebene);
        s.roehre1 = {z.grundkreis, z.deckkreis};
    }
    abschliessen(tab, fehler);
}

// ---- Prism, pyramid, frustum of a pyramid ----

namespace {

// The plane through the first three base vertices into all result grids,
// and its position in the solution under the heading.
void grundEbeneAusgeben(TR3Tab& tab, const TVektorR3Feld& grund, const std::string& ueberschrift, bool ohneSchritteDerEbene)
{
    // Needs at least three corners, at() throws otherwise; they are enough because the base is
    // flat. With ohneSchritteDerEbene the steps of building the plane are cut off again, while the
    // plane's values and position are still shown.
    TEuklidGeoR3& geo = tab.geo();
    const auto zeilen = geo.geoListe.count();
    const TEbeneR3 ebene = geo.erzeugeEbene(grund.at(0), grund.at(1), grund.at(2));
    if (ohneSchritteDerEbene)
        geo.geoListe.deleteAllN(zeilen);
    tab.ebenenAusgabeR3Alle(ebene, true);
    tab.loesungswegZeile(ueberschrift);
    ebenenInfo(tab, ebene);
}

} // namespace

void TCalculator3::calcPrismaAngabeR3(TR3Tab& tab, bool dreiecksFlaeche, bool aufgespannt)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    // Refers to the scene's field, which each reading of points or vectors fills anew; whatever is
    // needed later has to be copied first.
    const TVektorR3Feld& v = s.vektorR3Feld;
    TPrisma prisma;
    std::string fehler;
    if (!aufgespannt) {
        fehler = tab.tryStringGridR3VektorenToVektorR3Feld(tab.StringGridR3Vektoren, 'v');
        // Kept as a copy because the points read next replace the first entry.
        const TVektorR3 verschiebung = v[0];
        if (fehler.empty())
            fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
        if (fehler.empty()) {
            s.strecke1R3 = {v[0], geo.vektorSumme(v[0], verschiebung)};
            // Given by points, the base is the triangle of the three of them, so dreiecksFlaeche
            // matters only in the spanned form below.
            prisma = geo.erzeugePrisma(TVektorR3Feld{v[0], v[1], v[2]}, verschiebung);
        }
    } else {
        fehler = tab.tryStringGridR3VektorenToVektorR3Feld(tab.StringGridR3Vektoren, 'v');
        if (fehler.empty()) {
            ortUndSpannVektorenfestlegen(tab, true);
            prisma = geo.erzeugePrisma(v[0], v[1], v[2], v[3], dreiecksFlaeche);
        }
    }
    // Collects the engine's error for both forms; an input error found before takes precedence.
    if (fehler.empty())
        fehler = geo.errorText;
    if (!fehler.empty()) {
        meldung(tab.eingabeMeldung(fehler));
        return;
    }
    // No distinction between right and oblique is needed here: every side edge equals the
    // displacement vector, so there is one length for all of them.
    tab.ausgabe2R3(geo.hoehe(prisma), "Höhe");
    tab.ausgabe22R3(geo.volumen(prisma), "Volumen");
    tab.ausgabe23R3(geo.mantel(prisma), "Mantel");
    tab.ausgabe24R3(geo.oberflaeche(prisma), "Oberfläche");
    tab.ausgabe21R3(geo.seitenKante(prisma), "Seitenkante");
    tab.ergebnisZeile(geo.istGeraderKoerper(prisma) ? "Es handelt sich um ein gerades Prisma"
                                                    : "Es handelt sich um ein schiefes Prisma");
    grundEbeneAusgeben(tab, prisma.grundFlaeche, "Information zur Grundebene des Prismas:", true);
    s.rinneErzeugen(prisma.grundFlaeche, prisma.deckFlaeche);
    abschliessen(tab, {});
}

void TCalculator3::calcPyramidenAngabeR3(TR3Tab& tab, bool dreiecksFlaeche, bool aufgespannt)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TVektorR3Feld& v = s.vektorR3Feld;
    // Emptied first, so a failed input does not leave the pyramid of an earlier calculation in the
    // scene.
    s.pyramide1 = {};
    std::string fehler;
    if (!aufgespannt) {
        fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
        if (fehler.empty())
            s.pyramide1 = geo.erzeugePyramide(TVektorR3Feld{v[0], v[1], v[2]}, v[3]);
    } else {
        fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
        // The apex is saved before the spanning vectors are read into the same field.
        const TVektorR3 spitze = v[0];
        if (fehler.empty())
            fehler = tab.tryStringGridR3VektorenToVektorR3Feld(tab.StringGridR3Vektoren, 'v');
        if (fehler.empty()) {
            ortUndSpannVektorenfestlegen(tab, false);
            s.pyramide1 = geo.erzeugePyramide(v[0], v[1], v[2], spitze, dreiecksFlaeche);
            // Puts the apex back in the first entry, after the segments and the pyramid have used
            // the position vector there. Done earlier, both would start at the apex.
            v[0] = spitze;
        }
    }
    if (fehler.empty())
        fehler = geo.errorText;
    if (fehler.empty()) {
        const TPyramide& p = s.pyramide1;
        tab.ausgabe2R3(geo.hoehe(p), "Höhe");
        tab.ausgabe22R3(geo.volumen(p), "Volumen");
        tab.ausgabe23R3(geo.mantel(p), "Mantel");
        tab.ausgabe24R3(geo.oberflaeche(p), "Oberfläche");
        // Edge length and angles are single values only for a right pyramid. If the corners lie 3
        // from the foot of the height and the height is 4, each edge measures 5; an oblique one
        // has edges of different length.
        if (geo.istGeraderKoerper(p)) {
            tab.ausgabe21R3(geo.seitenKante(p), "Seitenkante");
            tab.winkelAusgabe26R3(geo.basisWinkel(p), "Basiswinkel");
            tab.winkelAusgabe25R3(geo.oeffnungsWinkel(p), "Öffnungswinkel");
            tab.ergebnisZeile("Es handelt sich um eine gerade Pyramide");
        } else {
            tab.ergebnisZeile("Schiefe Pyramide - daher u.a. keine Seitenkantenberechnung");
        }
        // Keeps the steps that build the base plane, where prism and frustum remove them.
        grundEbeneAusgeben(tab, p.grundFlaeche, "Information zur Grundebene der Pyramide:", false);
    }
    abschliessen(tab, fehler);
}

void TCalculator3::calcPyramidenStumpfAngabeR3(TR3Tab& tab, bool dreiecksFlaeche, bool aufgespannt)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TVektorR3Feld& v = s.vektorR3Feld;
    long double f = 0;
    std::string fehler;
    // The factor is checked before any point or vector, so an invalid one is reported first and
    // the fields are not read at all.
    if (!faktorLesen(tab, f))
        fehler = faktorFehler;
    TPyramidenStumpf stumpf;
    if (fehler.empty() && !aufgespannt) {
        fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
        if (fehler.empty())
            stumpf = geo.erzeugePyramidenStumpf(TVektorR3Feld{v[0], v[1], v[2]}, v[3], f);
    } else if (fehler.empty()) {
        fehler = tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
        const TVektorR3 spitze = v[0];
        if (fehler.empty())
            fehler = tab.tryStringGridR3VektorenToVektorR3Feld(tab.StringGridR3Vektoren, 'v');
        if (fehler.empty()) {
            ortUndSpannVektorenfestlegen(tab, false);
            stumpf = geo.erzeugePyramidenStumpf(v[0], v[1], v[2], spitze, f, dreiecksFlaeche);
            // As with the whole pyramid, the apex returns to the field only after the vectors in
            // it were used.
            v[0] = spitze;
        }
    }
    if (fehler.empty())
        fehler = geo.errorText;
    if (fehler.empty()) {
        tab.ausgabe2R3(geo.hoehe(stumpf), "Höhe");
        tab.ausgabe22R3(geo.volumen(stumpf), "Volumen");
        tab.ausgabe23R3(geo.mantel(stumpf), "Mantel");
        tab.ausgabe24R3(geo.oberflaeche(stumpf), "Oberfläche");
        if (geo.istGeraderKoerper(stumpf)) {
            tab.winkelAusgabe26R3(geo.basisWinkel(stumpf), "Basiswinkel");
            tab.ausgabe21R3(geo.seitenKante(stumpf), "Seitenkante");
            tab.ergebnisZeile("Es handelt sich um einen geraden Pyramidenstumpf");
        } else {
            tab.ergebnisZeile("Schiefer Pyramidenstumpf - daher u.a. keine Seitenkantenberechnung");
        }
        grundEbeneAusgeben(tab, stumpf.grundFlaeche, "Information zur Grundebene des Pyramidenstumpfes:", true);
        // The scene gets the frustum as the surface between base and top polygon, the same way as
        // the prism.
        s.rinneErzeugen(stumpf.grundFlaeche, stumpf.deckFlaeche);
    }
    abschliessen(tab, fehler);
}
