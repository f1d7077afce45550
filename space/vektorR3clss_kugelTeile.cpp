// TEuklidGeoR3: measures of the sphere segment (cap), the sphere sector
// (cap and the cone from the centre to its base circle) and the sphere zone
// (the layer between two parallel planes), with the worked text.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"

using namespace std::string_literals;

namespace {

constexpr long double pi = 3.1415926535897932385L;

const char* const hGleichRMinusMP =
    "h=r-MP, mit M=Kugelmittelpunkt und P=Mittelpunkt des Segmentgrundkreises, MP=Abstand der "
    "Punkte M und P";

// sqrt(x), 0 where rounding or a plane beyond the sphere makes x negative.
long double wurzel(long double x)
{
    return std::sqrt(std::max(0.0L, x));
}

}  // namespace

long double TEuklidGeoR3::kugelTeilRadius(const TKugel& kugel, const TVektorR3& p, long double a)
{
    const long double r = kugel.radius;
    // A point outside the sphere cuts no circle from it.
    if (vergleicheAbstand(p, kugel.mittelpunkt, kugel) > 0) {
        fehlerAnzeigen(220);
        return 0;
    }
    return wurzel(r * r - a * a);
}

// ---- segment -----------------------------------------------------------------------------

long double TEuklidGeoR3::segmentHoehe(const TKugelSegment& segment)
{
    naechster("Höhe h eines Kugelsegments");
    zeileAnfuegen("h=r-MP, mit M=Kugelmittelpunkt, P=Mittelpunkt des Segmentgrundkreises, "
                  "MP=Abstand der Punkte M und P");
    const long double h = segment.kugel.radius - abstandZweiPunkte(segment.kugel.mittelpunkt, segment.Punkt);
    // Exact data: r - |MP| from the exact squares, without the cancellation
    // of a base circle close to the sphere.
    const auto qr2 = exaktesRadiusQuadrat(segment.kugel);
    const auto qm = exakt(segment.kugel.mittelpunkt);
    const auto qp = exakt(segment.Punkt);
    if (qr2 && qm && qp) {
        const TExakterVektorR3 mp = exaktR3::differenz(*qp, *qm);
        return wurzelDifferenz(*qr2, exaktR3::skalar(mp, mp));
    }
    return h;
}

long double TEuklidGeoR3::segmentRadius(const TKugelSegment& segment)
{
    naechster("Radius r1 der Grundfläche eines Kugelsegments");
    const long double mp = abstandOhneText(segment.kugel.mittelpunkt, segment.Punkt);
    zeileAnfuegen("r1=sqrt(r^2-(r-h)^2) (r Kugelradius, h Segmenthöhe)");
    return kugelTeilRadius(segment.kugel, segment.Punkt, mp);
}

long double TEuklidGeoR3::segmentGrundflaeche(const TKugelSegment& segment)
{
    naechster("Grundfläche G eines Kugelsegments");
    const long double r1 = ohneText([&] { return segmentRadius(segment); });
    zeileAnfuegen("G=pi*r1^2 (r1 Radius der Segmentgrundfläche)");
    return pi * r1 * r1;
}

long double TEuklidGeoR3::segmentMantel(const TKugelSegment& segment)
{
    naechster("Mantel M eines Kugelsegments");
    zeileAnfuegen("M=2*pi*r*h (r Kugelradius, h Segmenthöhe)");
    return 2 * pi * segment.kugel.radius * ohneText([&] { return segmentHoehe(segment); });
}

long double TEuklidGeoR3::segmentVolumen(const TKugelSegment& segment)
{
    naechster("Volumen V eines Kugelsegments");
    zeileAnfuegen("V = pi*h^2*(r-h/3) (r Kugelradius, h Segmenthöhe)");
    const long double r = segment.kugel.radius;
    const long double h = r - abstandOhneText(segment.kugel.mittelpunkt, segment.Punkt);
    zeileAnfuegen("h=r-MP, mit M=Kugelmittelpunkt und P=Mittelpunkt des Segmentgrundkreises");
    return pi * h * h * (r - h / 3);
}

long double TEuklidGeoR3::segmentOberflaeche(const TKugelSegment& segment)
{
    naechster("Oberfläche O eines Kugelsegments");
    zeileAnfuegen("O = pi*h*(4*r-h) (r Kugelradius, h Segmenthöhe)");
    zeileAnfuegen(hGleichRMinusMP);
    const long double o =
        ohneText([&] { return segmentMantel(segment) + segmentGrundflaeche(segment); });
    zeileAnfuegen("alternativ: O = M+G (M Mantel, G Segmentgrundfläche)");
    return o;
}

long double TEuklidGeoR3::segmentMittelpunktswinkel(const TKugelSegment& segment)
{
    naechster("Mittelpunktswinkel w eines Kugelsegments");
    zeileAnfuegen("Es gilt: w=2*arcsin(r1/r)  r1 Radius des Segmentkreises, r Kugelradius");
    const long double r1 = ohneText([&] { return segmentRadius(segment); });
    const long double r = segment.kugel.radius;
    return r > 0 ? 2 * std::asin(std::min(r1 / r, 1.0L)) : 0;
}

// ---- sector ------------------------------------------------------------------------------

long double TEuklidGeoR3::sektorHoehe(const TKugelSegment& sektor)
{
    naechster("Höhe h eines Kugelsektors = Höhe h eines Kugelsegments");
    return segmentHoehe(sektor);
}

long double TEuklidGeoR3::sektorRadius(const TKugelSegment& sektor)
{
    naechster("Radius r1 eines Kugelsektors = Radius r1 eines Kugelsegments");
    return segmentRadius(sektor);
}

long double TEuklidGeoR3::sektorGrundflaeche(const TKugelSegment& sektor)
{
    naechster("Grundfläche G eines Kugelsektors = Grundfläche G eines Kugelsegments");
    return segmentGrundflaeche(sektor);
}

long double TEuklidGeoR3::sektormittelpunktswinkel(const TKugelSegment& sektor)
{
    naechster("Mittelpunktswinkel w eines Kugelsektors = Mittelpunktswinkel w eines Kugelsegments");
    return segmentMittelpunktswinkel(sektor);
}

long double TEuklidGeoR3::sektorKappe(const TKugelSegment& sektor)
{
    naechster("Kappe K eines Kugelsektors = Mantel M eines Kugelsegments");
    return segmentMantel(sektor);
}

long double TEuklidGeoR3::sektorMantel(const TKugelSegment& sektor)
{
    naechster("Mantel M eines Kugelsektors = Kegelmantel M");
    zeileAnfuegen("M=pi*r*r1 (r Kugelradius, r1 Sektorradius)");
    return pi * sektor.kugel.radius * ohneText([&] { return sektorRadius(sektor); });
}

long double TEuklidGeoR3::sektorOberflaeche(const TKugelSegment& sektor)
{
    naechster("Oberfläche O eines Kugelsektors");
    zeileAnfuegen("O=pi*r*(2*h+r1), r Kugelradius, h Sektorhöhe, r1 Sektorradius");
    zeileAnfuegen("Alternativ: O=M+K, M Mantel, K Kappe");
    return ohneText([&] { return sektorMantel(sektor) + sektorKappe(sektor); });
}

long double TEuklidGeoR3::sektorVolumen(const TKugelSegment& sektor)
{
    naechster("Volumen V eines Kugelsektors");
    zeileAnfuegen("V=2/3*pi*r^2*h (r Kugelradius, h Sektorhöhe)");
    zeileAnfuegen(hGleichRMinusMP);
    const long double r = sektor.kugel.radius;
    return 2.0L / 3 * pi * r * r * ohneText([&] { return sektorHoehe(sektor); });
}

// ---- zone --------------------------------------------------------------------------------

long double TEuklidGeoR3::zonenMantel(const TKugelZone& zone)
{
    naechster("Mantel M einer Kugelzone");
    zeileAnfuegen("Es gilt M=2*pi*r*h");
    return 2 * pi * zone.kugel.radius * zone.hoehe;
}

long double TEuklidGeoR3::zonenDeckradius(const TKugelZone& zone)
{
    naechster("Deckradius r2 einer Kugelzone");
    zeileAnfuegen("Sei a der Abstand des Mittelpunktes P des Zonendeckkreises vom Mittelpunkt der "
                  "Kugel");
    const long double a = abstandZweiPunkte(zone.kugel.mittelpunkt, zone.punkt);
    zeileAnfuegen("Dann gilt r2=sqrt(r^2-a^2)");
    return kugelTeilRadius(zone.kugel, zone.punkt, a);
}

long double TEuklidGeoR3::zonenGrundRadius(const TKugelZone& zone)
{
    naechster("Grundradius r1 einer Kugelzone");
    const long double a = abstandOhneText(zone.kugel.mittelpunkt, zone.punkt);
    zeileAnfuegen("Der Abstand a des Mittelpunktes P des Zonendeckkreises vom Mittelpunkt der "
                  "Kugel beträgt "s +
                  floatToStrGerundet(6, a));
    const long double r = zone.kugel.radius;
    const long double h = zone.hoehe;
    long double r1 = r;
    // The sign of h - a: h against the distance |MP| itself.
    switch (h < 0 ? -1 : -vergleicheAbstand(zone.punkt, zone.kugel.mittelpunkt, h, exaktWert(zone.exakt, 0, h))) {
    case -1:
        zeileAnfuegen("Da die Zonenhöhe kleiner als a ist, liegt der Grundkreis in derselben "
                      "Halbkugel wie der Deckkreis");
        r1 = wurzel(r * r - (a - h) * (a - h));
        break;
    case 0:
        zeileAnfuegen("Da die Zonenhöhe gleich a ist, ist der Grundkreis identisch mit einem "
                      "Kugellängenkreis");
        break;
    default:
        zeileAnfuegen("Da die Zonenhöhe größer als a ist, liegen Grundkreis und Deckkreis in "
                      "verschiedenen Halbkugeln");
        r1 = wurzel(r * r - (h - a) * (h - a));
        break;
    }
    // The top circle's point outside the sphere: no zone at all.
    if (vergleicheAbstand(zone.punkt, zone.kugel.mittelpunkt, zone.kugel) > 0) {
        fehlerAnzeigen(220);
        return 0;
    }
    return r1;
}

long double TEuklidGeoR3::zonenDeckflaeche(const TKugelZone& zone)
{
    naechster("Deckfläche G2 einer Kugelzone");
    zeileAnfuegen("Es gilt G2=pi*r2^2");
    const long double r2 = ohneText([&] { return zonenDeckradius(zone); });
    return pi * r2 * r2;
}

long double TEuklidGeoR3::zonenGrundFlaeche(const TKugelZone& zone)
{
    naechster("Grundfläche G1 einer Kugelzone");
    zeileAnfuegen("Es gilt G1=pi*r1^2");
    const long double r1 = ohneText([&] { return zonenGrundRadius(zone); });
    return pi * r1 * r1;
}

long double TEuklidGeoR3::zonenVolumen(const TKugelZone& zone)
{
    naechster("Volumen V einer Kugelzone");
    zeileAnfuegen("Es gilt V=pi*h/6*(3*r1^2+3*r2^2+h^2)");
    const long double r1 = ohneText([&] { return zonenGrundRadius(zone); });
    const long double r2 = ohneText([&] { return zonenDeckradius(zone); });
    const long double h = zone.hoehe;
    return pi * h / 6 * (3 * r1 * r1 + 3 * r2 * r2 + h * h);
}

long double TEuklidGeoR3::zonenOberflaeche(const TKugelZone& zone)
{
    naechster("Oberfläche O einer Zone");
    zeileAnfuegen("O=M+G1+G2 = 2*pi*r*h+pi*r1^2+pi*r2^2");
    return ohneText(
        [&] { return zonenMantel(zone) + zonenGrundFlaeche(zone) + zonenDeckflaeche(zone); });
}

TVektorR3 TEuklidGeoR3::zonenGrundflaecheMitte(const TKugelZone& zone) const
{
    const TVektorR3 d = vektorDifferenz(zone.kugel.mittelpunkt, zone.punkt);
    const TVektorR3 u = istNullVektor(d) ? TVektorR3{0, 0, -1} : normiert(d);
    return vektorSumme(zone.punkt, skalarMultiplikation(zone.hoehe, u));
}
