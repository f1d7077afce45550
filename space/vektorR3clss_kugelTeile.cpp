// TEuklidGeoR3: measures of the sphere segment (cap), the sphere sector
// (cap and the cone from the centre to its base circle) and the sphere zone
// (the layer between two parallel planes), with the worked text.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "space/exaktR3.h"

using namespace std::string_literals;

namespace {

// A distance with six decimals (an integral one without). One that they
// would show as 0 keeps its significant digits, unless it is rounding on
// groesse, the size of the coordinates it was computed from.
std::string abstandText(long double a, long double groesse)
{
    const std::string text = floatToStrGerundet(6, a);
    if (text.find_first_of("123456789") != std::string::npos || a == 0 || !std::isfinite(a) ||
        nullRegel::istNull(a, groesse, TEuklidGeo::rundungsSchritte))
        return text;
    // Reached for a finite, non-zero a whose six decimals are all 0, such as 0.0000001, when
    // groesse is too small to explain it as rounding.
    return floatToStrStellenOderPotenz(6, a);
}

constexpr long double pi = 3.1415926535897932385L;

const char* const hGleichRMinusMP =
    "h=r-MP, mit M=Kugelmittelpunkt und P=Mittelpunkt des Segmentgrundkreises, MP=Abstand der "
    "Punkte M und P";

// sqrt(x), 0 where rounding or a plane beyond the sphere makes x negative.
long double wurzel(long double x)
{
    // The clamp must come before the root: sqrt of a negative value is NaN, which would spread
    // through the areas and volumes built on it. A NaN argument also becomes 0, because std::max
    // keeps its first argument when the comparison fails.
    return std::sqrt(std::max(0.0L, x));
}

// Measures on exact data are taken with this many bits and rounded once.
constexpr mp_bitcnt_t bits = 512;

const mpf_class& piGenau()
{
    // Built on the first call and shared afterwards. The 120 decimals are worth nearly 400 bits,
    // so products with pi are good to fewer than the 512 bits of the type but still far beyond a
    // long double.
    static const mpf_class p(
        "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534"
        "2117067982148086513282306647",
        bits);
    return p;
}

long double einmalGerundet(const mpf_class& x)
{
    // Going from mpf to mpq is exact, so the step to long double is the single rounding of the
    // result.
    return gerundet(mpq_class(x));
}

mpf_class genau(const mpq_class& q)
{
    return mpf_class(q, bits);
}

mpf_class wurzelGenau(const mpq_class& q)
{
    // The sign test keeps negative values away from the mpf square root, which does not accept
    // them. The explicit mpf_class turns GMP's expression object into a value, so that both
    // branches have the same type.
    return sgn(q) > 0 ? mpf_class(sqrt(genau(q))) : genau(0);
}

// A sphere part on exact data: the squares of the sphere's radius and of the
// distance d of the circle's centre P from the sphere's centre M. h = r - d
// is taken as (r^2 - d^2) / (r + d), which does not cancel for a thin cap.
struct TGenauerTeil {
    // Exact rationals with d2 <= r2, which genauerTeil checks before it fills them. Users can
    // therefore take r2 - d2, the squared circle radius, without a sign test of their own.
    mpq_class r2, d2;
    mpf_class r, d, h;
};

// Gives a value when the sphere's squared radius and both points have exact values and P is not
// outside the sphere. An empty result sends the measures to their long double formulas.
std::optional<TGenauerTeil> genauerTeil(const TEuklidGeoR3& geo, const TKugel& kugel, const TVektorR3& p)
{
    const auto qr2 = TEuklidGeoR3::exaktesRadiusQuadrat(kugel);
    const auto qm = geo.exakt(kugel.mittelpunkt);
    const auto qp = geo.exakt(p);
    if (!qr2 || !qm || !qp)
        return std::nullopt;
    const TExakterVektorR3 mp = exaktR3::differenz(*qp, *qm);
    const mpq_class d2 = exaktR3::skalar(mp, mp);
    // P outside the sphere: the callers show their message on the 80-bit path.
    if (d2 > *qr2)
        return std::nullopt;
    // (Each mpf value is built whole: an assignment would keep the target's
    // default precision.)
    mpf_class r = wurzelGenau(*qr2);
    mpf_class d = wurzelGenau(d2);
    // Example with r2 = 25 and d2 = 9: (25 - 9) / (5 + 3) = 2, the same as 5 - 3. For r2 = 0 the
    // check above leaves d2 = 0 too, and r + d would be a division by zero, hence the separate 0.
    mpf_class h = sgn(*qr2) > 0 ? mpf_class(genau(*qr2 - d2) / (r + d)) : genau(0);
    return TGenauerTeil{*qr2, d2, std::move(r), std::move(d), std::move(h)};
}

// The square of the base radius of a zone with top-circle distance a = sqrt(d2)
// and height hq: r^2 - (a - h)^2 = p + 2*h*a with p = r^2 - d^2 - h^2; for
// p < 0 as (4*h^2*d^2 - p^2) / (2*h*a - p), so neither form cancels.
mpf_class zonenGrundQuadrat(const TGenauerTeil& t, const mpq_class& hq)
{
    // p stays rational, so the choice between the two forms rests on an exact sign. With r = 5, d
    // = 3, h = 1 it is 25 - 9 - 1 = 15, s is 6, and the result 21 equals 25 - (3 - 1)^2.
    const mpq_class p = t.r2 - t.d2 - hq * hq;
    const mpf_class s = genau(2 * hq) * t.d;
    if (sgn(p) >= 0)
        return genau(p) + s;
    // Example for p < 0 with r = 5, d = 3, h = 7: p = -33, s = 42, z = 1764 - 1089 = 675, and 675
    // / (42 + 33) = 9, which equals 25 - (3 - 7)^2.
    const mpq_class z = 4 * hq * hq * t.d2 - p * p;
    // For a height h >= 0 this is the base plane touching the sphere or lying beyond it: with r =
    // 5 and d = 3, h = 8 gives z = 0 and h = 9 gives z < 0. The base circle then has radius 0.
    if (sgn(z) <= 0)
        return genau(0);
    return genau(z) / (s - genau(p));
}

struct TGenaueZone {
    TGenauerTeil teil;
    mpq_class h;
};

// Needs an exact height on top of what genauerTeil asks for. The part describes the top circle, as
// zone.punkt is that circle's centre; the base circle follows from it through zonenGrundQuadrat.
std::optional<TGenaueZone> genaueZone(const TEuklidGeoR3& geo, const TKugelZone& zone)
{
    const auto qh = exaktWert(zone.exakt, 0, zone.hoehe);
    if (!qh)
        return std::nullopt;
    auto t = genauerTeil(geo, zone.kugel, zone.punkt);
    if (!t)
        return std::nullopt;
    return TGenaueZone{std::move(*t), *qh};
}

}  // namespace

// Long double path for a circle radius. a must be the distance of p from the sphere's centre: it
// is used for the root, while the outside test compares the points afresh.
long double TEuklidGeoR3::kugelTeilRadius(const TKugel& kugel, const TVektorR3& p, long double a)
{
    const long double r = kugel.radius;
    // A point outside the sphere cuts no circle from it.
    if (vergleicheAbstand(p, kugel.mittelpunkt, kugel) > 0) {
        // The caller gets 0 together with the message, so a base area computed from this radius is
        // 0 as well.
        fehlerAnzeigen(220);
        return 0;
    }
    // For a point accepted as lying on the sphere, a * a can round to slightly more than r * r;
    // wurzel turns that into 0.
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
        // Takes the two squares and yields the difference of their roots: 25 and 9 give 5 - 3 = 2.
        return wurzelDifferenz(*qr2, exaktR3::skalar(mp, mp));
    }
    return h;
}

long double TEuklidGeoR3::segmentRadius(const TKugelSegment& segment)
{
    naechster("Radius r1 der Grundfläche eines Kugelsegments");
    const long double mp = abstandOhneText(segment.kugel.mittelpunkt, segment.Punkt);
    zeileAnfuegen("r1=sqrt(r^2-(r-h)^2) (r Kugelradius, h Segmenthöhe)");
    // The root is taken of the exact r^2 - |MP|^2, which equals the r^2 - (r-h)^2 of the text
    // because r - h = |MP|. For r = 5 and |MP| = 3 it is sqrt(16) = 4.
    if (const auto t = genauerTeil(*this, segment.kugel, segment.Punkt))
        return wurzelGerundet(t->r2 - t->d2);
    return kugelTeilRadius(segment.kugel, segment.Punkt, mp);
}

long double TEuklidGeoR3::segmentGrundflaeche(const TKugelSegment& segment)
{
    naechster("Grundfläche G eines Kugelsegments");
    const long double r1 = ohneText([&] { return segmentRadius(segment); });
    zeileAnfuegen("G=pi*r1^2 (r1 Radius der Segmentgrundfläche)");
    // Uses the squared radius directly, without a detour over the rounded r1: r = 5 and |MP| = 3
    // give 16*pi.
    if (const auto t = genauerTeil(*this, segment.kugel, segment.Punkt))
        return einmalGerundet(piGenau() * genau(t->r2 - t->d2));
    return pi * r1 * r1;
}

long double TEuklidGeoR3::segmentMantel(const TKugelSegment& segment)
{
    naechster("Mantel M eines Kugelsegments");
    zeileAnfuegen("M=2*pi*r*h (r Kugelradius, h Segmenthöhe)");
    if (const auto t = genauerTeil(*this, segment.kugel, segment.Punkt))
        return einmalGerundet(2 * t->r * t->h * piGenau());
    return 2 * pi * segment.kugel.radius * ohneText([&] { return segmentHoehe(segment); });
}

long double TEuklidGeoR3::segmentVolumen(const TKugelSegment& segment)
{
    naechster("Volumen V eines Kugelsegments");
    zeileAnfuegen("V = pi*h^2*(r-h/3) (r Kugelradius, h Segmenthöhe)");
    const long double r = segment.kugel.radius;
    const long double h = r - abstandOhneText(segment.kugel.mittelpunkt, segment.Punkt);
    zeileAnfuegen("h=r-MP, mit M=Kugelmittelpunkt und P=Mittelpunkt des Segmentgrundkreises");
    // With r = 5 and h = 2 this is 4 * (5 - 2/3) * pi = 52/3*pi. The long double h from above
    // serves the fallback alone.
    if (const auto t = genauerTeil(*this, segment.kugel, segment.Punkt))
        return einmalGerundet(t->h * t->h * (t->r - t->h / 3) * piGenau());
    return pi * h * h * (r - h / 3);
}

long double TEuklidGeoR3::segmentOberflaeche(const TKugelSegment& segment)
{
    naechster("Oberfläche O eines Kugelsegments");
    zeileAnfuegen("O = pi*h*(4*r-h) (r Kugelradius, h Segmenthöhe)");
    zeileAnfuegen(hGleichRMinusMP);
    if (const auto t = genauerTeil(*this, segment.kugel, segment.Punkt)) {
        zeileAnfuegen("alternativ: O = M+G (M Mantel, G Segmentgrundfläche)");
        // Adds M and G before rounding: r = 5, h = 2 and r1^2 = 16 give (20 + 16)*pi = 36*pi,
        // which agrees with pi*h*(4*r-h) = 2 * 18 * pi. Both paths write the alternative formula,
        // so the text does not depend on which one ran.
        return einmalGerundet((2 * t->r * t->h + genau(t->r2 - t->d2)) * piGenau());
    }
    const long double o =
        ohneText([&] { return segmentMantel(segment) + segmentGrundflaeche(segment); });
    zeileAnfuegen("alternativ: O = M+G (M Mantel, G Segmentgrundfläche)");
    return o;
}

// The angle runs from 0 for P on the sphere to pi for P = M, since h = r - |MP| describes at most
// a half sphere. For r = 5 and |MP| = 3, 2*arctan(4/3) and 2*arcsin(4/5) both give about 1.855.
long double TEuklidGeoR3::segmentMittelpunktswinkel(const TKugelSegment& segment)
{
    naechster("Mittelpunktswinkel w eines Kugelsegments");
    zeileAnfuegen("Es gilt: w=2*arcsin(r1/r)  r1 Radius des Segmentkreises, r Kugelradius");
    // arcsin(r1/r) = arctan(r1/d) with d = |MP|, which stays well conditioned
    // for a base circle near a great circle.
    if (const auto t = genauerTeil(*this, segment.kugel, segment.Punkt))
        return 2 * std::atan2(wurzelGerundet(t->r2 - t->d2), einmalGerundet(t->d));
    const long double r1 = ohneText([&] { return segmentRadius(segment); });
    const long double r = segment.kugel.radius;
    // Rounding can lift r1 / r just above 1, where asin returns NaN, so the quotient is capped. A
    // sphere of radius 0 gets the angle 0 instead of a division by zero.
    return r > 0 ? 2 * std::asin(std::min(r1 / r, 1.0L)) : 0;
}

// ---- sector ------------------------------------------------------------------------------

long double TEuklidGeoR3::sektorHoehe(const TKugelSegment& sektor)
{
    // A sector is stored as the segment that forms its cap, so the quantities they share are
    // forwarded. The sector's heading comes first, and the segment method then adds its own
    // heading and steps beneath it.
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

// The cone from the centre to the base circle has the sphere's radius as its slant height, which
// gives pi*r*r1. The exact branch keeps r1 as an mpf value rather than calling segmentRadius,
// whose result is already rounded.
long double TEuklidGeoR3::sektorMantel(const TKugelSegment& sektor)
{
    naechster("Mantel M eines Kugelsektors = Kegelmantel M");
    zeileAnfuegen("M=pi*r*r1 (r Kugelradius, r1 Sektorradius)");
    if (const auto t = genauerTeil(*this, sektor.kugel, sektor.Punkt))
        return einmalGerundet(t->r * wurzelGenau(t->r2 - t->d2) * piGenau());
    return pi * sektor.kugel.radius * ohneText([&] { return sektorRadius(sektor); });
}

long double TEuklidGeoR3::sektorOberflaeche(const TKugelSegment& sektor)
{
    naechster("Oberfläche O eines Kugelsektors");
    zeileAnfuegen("O=pi*r*(2*h+r1), r Kugelradius, h Sektorhöhe, r1 Sektorradius");
    zeileAnfuegen("Alternativ: O=M+K, M Mantel, K Kappe");
    // For r = 5, h = 2 and r1 = 4 this is 5 * (4 + 4) * pi = 40*pi, the sum of the cone's 20*pi
    // and the cap's 20*pi.
    if (const auto t = genauerTeil(*this, sektor.kugel, sektor.Punkt))
        return einmalGerundet(t->r * (2 * t->h + wurzelGenau(t->r2 - t->d2)) * piGenau());
    return ohneText([&] { return sektorMantel(sektor) + sektorKappe(sektor); });
}

long double TEuklidGeoR3::sektorVolumen(const TKugelSegment& sektor)
{
    naechster("Volumen V eines Kugelsektors");
    zeileAnfuegen("V=2/3*pi*r^2*h (r Kugelradius, h Sektorhöhe)");
    zeileAnfuegen(hGleichRMinusMP);
    if (const auto t = genauerTeil(*this, sektor.kugel, sektor.Punkt))
        return einmalGerundet(2 * genau(t->r2) * t->h * piGenau() / 3);
    const long double r = sektor.kugel.radius;
    // The 2.0L matters: 2 / 3 in integers would be 0 and so would the volume.
    return 2.0L / 3 * pi * r * r * ohneText([&] { return sektorHoehe(sektor); });
}

// ---- zone --------------------------------------------------------------------------------

long double TEuklidGeoR3::zonenMantel(const TKugelZone& zone)
{
    naechster("Mantel M einer Kugelzone");
    zeileAnfuegen("Es gilt M=2*pi*r*h");
    // The lateral area depends on the radius and the height but not on where the zone lies, so
    // zone.punkt is not read and genaueZone is not needed.
    const auto qr2 = exaktesRadiusQuadrat(zone.kugel);
    if (const auto qh = exaktWert(zone.exakt, 0, zone.hoehe); qr2 && qh)
        return einmalGerundet(2 * wurzelGenau(*qr2) * genau(*qh) * piGenau());
    return 2 * pi * zone.kugel.radius * zone.hoehe;
}

long double TEuklidGeoR3::zonenDeckradius(const TKugelZone& zone)
{
    naechster("Deckradius r2 einer Kugelzone");
    zeileAnfuegen("Sei a der Abstand des Mittelpunktes P des Zonendeckkreises vom Mittelpunkt der "
                  "Kugel");
    const long double a = abstandZweiPunkte(zone.kugel.mittelpunkt, zone.punkt);
    zeileAnfuegen("Dann gilt r2=sqrt(r^2-a^2)");
    if (const auto t = genauerTeil(*this, zone.kugel, zone.punkt))
        return wurzelGerundet(t->r2 - t->d2);
    return kugelTeilRadius(zone.kugel, zone.punkt, a);
}

// The comparison of h with a selects the explanation and a long double r1. For exact data that r1
// is then replaced by the root of zonenGrundQuadrat, so the cases below decide the text but not
// the returned value.
long double TEuklidGeoR3::zonenGrundRadius(const TKugelZone& zone)
{
    naechster("Grundradius r1 einer Kugelzone");
    const long double a = abstandOhneText(zone.kugel.mittelpunkt, zone.punkt);
    zeileAnfuegen("Der Abstand a des Mittelpunktes P des Zonendeckkreises vom Mittelpunkt der "
                  "Kugel beträgt "s +
                  abstandText(a, std::max(groesste(zone.kugel.mittelpunkt), groesste(zone.punkt))));
    const long double r = zone.kugel.radius;
    const long double h = zone.hoehe;
    // Already the answer for h = a, where the base plane passes through the sphere's centre; that
    // case leaves it unchanged.
    long double r1 = r;
    // The sign of h - a: h against the distance |MP| itself.
    switch (h < 0 ? -1 : -vergleicheAbstand(zone.punkt, zone.kugel.mittelpunkt, h, exaktWert(zone.exakt, 0, h))) {
    // A negative height lands here without a comparison, as a distance cannot be below 0.
    // Otherwise vergleicheAbstand gives the sign of a - h and the minus turns it round: a = 3, h =
    // 1 leads here, and r = 5 gives sqrt(25 - 4).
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
        // The base plane lies h - a beyond the centre: r = 5, a = 3, h = 7 give sqrt(25 - 16) = 3.
        // A plane that misses the sphere gives 0 through wurzel.
        r1 = wurzel(r * r - (h - a) * (h - a));
        break;
    }
    // The top circle's point outside the sphere: no zone at all.
    if (vergleicheAbstand(zone.punkt, zone.kugel.mittelpunkt, zone.kugel) > 0) {
        // Stands before the exact branch, so exact and other data are both reported here; the r1
        // found above is dropped.
        fehlerAnzeigen(220);
        return 0;
    }
    if (const auto z = genaueZone(*this, zone))
        return einmalGerundet(sqrt(zonenGrundQuadrat(z->teil, z->h)));
    return r1;
}

long double TEuklidGeoR3::zonenDeckflaeche(const TKugelZone& zone)
{
    naechster("Deckfläche G2 einer Kugelzone");
    zeileAnfuegen("Es gilt G2=pi*r2^2");
    if (const auto t = genauerTeil(*this, zone.kugel, zone.punkt))
        return einmalGerundet(piGenau() * genau(t->r2 - t->d2));
    const long double r2 = ohneText([&] { return zonenDeckradius(zone); });
    return pi * r2 * r2;
}

long double TEuklidGeoR3::zonenGrundFlaeche(const TKugelZone& zone)
{
    naechster("Grundfläche G1 einer Kugelzone");
    zeileAnfuegen("Es gilt G1=pi*r1^2");
    if (const auto z = genaueZone(*this, zone))
        return einmalGerundet(piGenau() * zonenGrundQuadrat(z->teil, z->h));
    const long double r1 = ohneText([&] { return zonenGrundRadius(zone); });
    return pi * r1 * r1;
}

long double TEuklidGeoR3::zonenVolumen(const TKugelZone& zone)
{
    naechster("Volumen V einer Kugelzone");
    zeileAnfuegen("Es gilt V=pi*h/6*(3*r1^2+3*r2^2+h^2)");
    if (const auto z = genaueZone(*this, zone)) {
        // Works with the squared radii, so no root of them is taken. With r = 5, a = 3, h = 1 they
        // are 21 and 16, and pi/6 * (63 + 48 + 1) = 56/3*pi.
        const mpf_class h = genau(z->h);
        return einmalGerundet(
            piGenau() * h / 6 * (3 * zonenGrundQuadrat(z->teil, z->h) + 3 * genau(z->teil.r2 - z->teil.d2) + h * h));
    }
    const long double r1 = ohneText([&] { return zonenGrundRadius(zone); });
    const long double r2 = ohneText([&] { return zonenDeckradius(zone); });
    const long double h = zone.hoehe;
    return pi * h / 6 * (3 * r1 * r1 + 3 * r2 * r2 + h * h);
}

long double TEuklidGeoR3::zonenOberflaeche(const TKugelZone& zone)
{
    naechster("Oberfläche O einer Zone");
    zeileAnfuegen("O=M+G1+G2 = 2*pi*r*h+pi*r1^2+pi*r2^2");
    // Sums the three areas before the single rounding: r = 5, a = 3, h = 1 give (10 + 21 + 16)*pi
    // = 47*pi.
    if (const auto z = genaueZone(*this, zone))
        return einmalGerundet(piGenau() * (2 * z->teil.r * genau(z->h) + zonenGrundQuadrat(z->teil, z->h) +
                                           genau(z->teil.r2 - z->teil.d2)));
    return ohneText(
        [&] { return zonenMantel(zone) + zonenGrundFlaeche(zone) + zonenDeckflaeche(zone); });
}

// Walks from the top circle's centre towards the sphere's centre by the height, and past it when h
// > a. With the sphere at the origin, zone.punkt = (0, 0, 3) and h = 7 the result is (0, 0, -4),
// at the distance |h - a| that zonenGrundRadius uses.
TVektorR3 TEuklidGeoR3::zonenGrundflaecheMitte(const TKugelZone& zone) const
{
    const TVektorR3 d = vektorDifferenz(zone.kugel.mittelpunkt, zone.punkt);
    // When the top circle is a great circle its centre is M and the difference gives no direction
    // to normalise; the zone is then taken to extend along the negative z axis.
    const TVektorR3 u = istNullVektor(d) ? TVektorR3{0, 0, -1} : normiert(d);
    return vektorSumme(zone.punkt, skalarMultiplikation(zone.hoehe, u));
}
