// The drawings of the sphere parts: the solid around the origin with its
// height and radii, placed by the space tab's sphere-part line routines.

#include "stereometry/kugelunit.h"

#include <cmath>

#include "space/vektorR3clss.h"
#include "view3d/R3Unit.h"
#include "view3d/dreiDGeometrie.h"

namespace {

// The start of every sphere-part drawing: its command, the grid-line box,
// and the centre at the origin. Returns the centre to put back.
TVektorR3 zeichnungBeginnen(TStereometrieZeichnung& zeichnung, TZeichnenR3 befehl, int nummer, TVektorR3& mitte)
{
    zeichnung.ausgabeListe().insertLast(new TAuswahl(befehl, nummer));
    const TVektorR3 gemerkt = mitte;
    zeichnung.gitterlinienZeigen();
    mitte = {0, 0, 0};
    return gemerkt;
}

// A segment or sector of radius r over the base radius r1 in `teil`: its
// base centre H above the centre M, the cap beyond it; then the lines the
// options ask for (all of them in sample mode). Segment and sector share
// their lines: the height HN, the base radii HK and HL, the sphere radius
// MK and the two sides MK, ML of the central angle.
template <class Auswahl>
std::vector<int> kappeMitLinien(T3DGeometrie& szene, TKugelSegment& teil, long double r, long double r1,
                                const Auswahl& auswahl, bool alle)
{
    teil = {{{0, 0, 0}, r}, {0, 0, std::sqrt(std::fmax((r - r1) * (r + r1), 0.0L))}};
    const TR3Methoden linien;
    std::vector<int> strecken;
    if (auswahl.hoehe || alle) {
        linien.initSegmentHoehe(szene, teil, 1, "H", "N");
        strecken.push_back(1);
    }
    if (auswahl.radius || alle) {
        linien.initSegmentRadius(szene, teil, 2, "H", "K", true);
        linien.initSegmentRadius(szene, teil, 3, "H", "L", false);
        strecken.insert(strecken.end(), {2, 3});
    }
    if (auswahl.kugelradius || alle) {
        linien.initSegmentKugelRadius(szene, teil, 4, "M", "K", true);
        strecken.push_back(4);
    }
    if (auswahl.winkel || alle) {
        linien.initSegmentKugelRadius(szene, teil, 5, "M", "K", true);
        linien.initSegmentKugelRadius(szene, teil, 6, "M", "L", false);
        strecken.insert(strecken.end(), {5, 6});
    }
    return strecken;
}

}  // namespace

void TKugelSegmentMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                                 const TKugelSegmentZeichenAuswahl& auswahl)
{
    const TVektorR3 gemerkt = zeichnungBeginnen(zeichnung, TZeichnenR3::zeichneR3KugelSegment, 1, mittlererPunkt);
    const long double r = muster ? 10 : wert(TKugelSegmentGroesse::seKugelradius);
    const long double r1 = muster ? 8 : wert(TKugelSegmentGroesse::seRadius);
    T3DGeometrie& szene = zeichnung.szene();
    streckenZeichnen(zeichnung, kappeMitLinien(szene, szene.kugelSegment1, r, r1, auswahl, muster));
    zeichnungAbschliessen(zeichnung, gemerkt);
}

void TKugelSektorMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                                const TKugelSektorZeichenAuswahl& auswahl)
{
    const TVektorR3 gemerkt = zeichnungBeginnen(zeichnung, TZeichnenR3::zeichneR3KugelSektor, 0, mittlererPunkt);
    const long double r = muster ? 10 : wert(TKugelSektorGroesse::ksKugelradius);
    const long double r1 = muster ? 7 : wert(TKugelSektorGroesse::ksRadius);
    T3DGeometrie& szene = zeichnung.szene();
    const std::vector<int> strecken = kappeMitLinien(szene, szene.kugelSektor1, r, r1, auswahl, muster);
    if (auswahl.winkel || muster)
        slot(szene.farbStreckenR3Feld, 6).farbe = clSilver;
    streckenZeichnen(zeichnung, strecken);
    zeichnungAbschliessen(zeichnung, gemerkt);
}

void TKugelZonenMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                               const TKugelzonenGroessenArray& zi,
                                               const TKugelZonenZeichenAuswahl& auswahl)
{
    const TVektorR3 gemerkt = zeichnungBeginnen(zeichnung, TZeichnenR3::zeichneR3KugelZone, 0, mittlererPunkt);
    using Zo = TKugelZonenGroesse;
    const auto el = [&zi](Zo g) { return zi[static_cast<std::size_t>(g)]; };
    const long double r = muster ? 10 : el(Zo::zoKugelradius);
    const long double r2 = muster ? 6 : el(Zo::zoDeckradius);
    const long double h = muster ? 12 : el(Zo::zoHoehe);
    const TVektorR3 M{0, 0, 0};
    T3DGeometrie& szene = zeichnung.szene();
    TKugelZone& zone = szene.kugelZone1;
    zone.kugel = {M, r};
    zone.hoehe = h;
    // H, the centre of the top circle; the base circle lies h from it
    // towards and, for h > d, beyond M.
    // (r-r2)*(r+r2) keeps its digits where r2 is close to r; H is M when
    // the top circle is a great circle.
    const long double d = std::sqrt(std::fmax((r - r2) * (r + r2), 0.0L));
    zone.punkt = TVektorR3{0, 0, d};
    const TR3Methoden linien;
    std::vector<int> strecken;
    if (auswahl.hoehe || muster) {
        linien.initZonenHoehe(szene, zone, 1, "H", "N");
        const TEuklidGeoR3 geo(false);
        hilfsStrecke(szene, 2, M, geo.zonenGrundflaecheMitte(zone), "M", "N");
        strecken.insert(strecken.end(), {1, 2});
    }
    if (auswahl.grundradius || muster) {
        linien.initZonenGrundRadius(szene, zone, 3, "N", "L", true);
        strecken.push_back(3);
    }
    if (auswahl.deckradius || muster) {
        linien.initZonenDeckRadius(szene, zone, 4, "H", "K", true);
        strecken.push_back(4);
    }
    if (auswahl.kugelradius || muster) {
        linien.initZonenKugelRadius(szene, zone, 5, "M", "K", true);
        linien.initZonenKugelRadius(szene, zone, 6, "M", "L", false);
        strecken.insert(strecken.end(), {5, 6});
    }
    streckenZeichnen(zeichnung, strecken);
    zeichnungAbschliessen(zeichnung, gemerkt);
}
