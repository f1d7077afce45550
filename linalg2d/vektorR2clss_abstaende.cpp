// TEuklidGeoR2: distances and shortest segments between points, lines, rays,
// circles and arcs; perpendiculars.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/Utils.h"
#include "linalg2d/geoOhneText.h"

using namespace std::string_literals;

namespace {

// The distance of a and b: on exact points the root of the exact square,
// rounded once (computed with 256 bits first); otherwise as computed.
long double abstand(const TEuklidGeoR2& geo, const TVektorR2& a, const TVektorR2& b)
{
    // The second point is converted only if the first one could be, so an empty eb stands for a
    // failure of either, and one test covers both.
    const auto ea = geo.punktExakt(a);
    const auto eb = ea ? geo.punktExakt(b) : std::nullopt;
    if (!eb)
        return geo.betrag(geo.vektorDifferenz(a, b));
    const mpq_class dx = ea->x - eb->x, dy = ea->y - eb->y;
    return wurzelGerundet(dx * dx + dy * dy);
}

// |sqrt(q1) - sqrt(q2)| for exact q1, q2 >= 0, rounded once.
long double wurzelAbstand(const mpq_class& q1, const mpq_class& q2)
{
    // The sign of the difference is dropped, so callers may pass the squares in either order; a
    // point inside a circle and one outside need no separate case.
    return std::fabs(wurzelDifferenz(q1, q2));
}

// The point of the circle about m with the squared radius r2 towards p,
// m + (p - m) * sqrt(r2 / q) with q = |p - m|^2 > 0, each coordinate rounded
// once (computed with 256 bits first).
TVektorR2 kreisPunktZu(const TEuklidGeoR2::TPunktExakt& m, const TEuklidGeoR2::TPunktExakt& p,
                       const mpq_class& q, const mpq_class& r2)
{
    // The ratio is formed exactly before the one root is taken; q = 0 would divide by zero, so
    // callers must keep coinciding points away. For m = (0, 0), p = (3, 4), q = 25 and r2 = 4 the
    // factor is 0.4 and the point (1.2, 1.6).
    mpf_class f(mpq_class(r2 / q), 256);
    f = sqrt(f);
    mpf_class x(m.x, 256), y(m.y, 256);
    // The offset p - m is subtracted as a rational first, so nothing cancels in the floating-point
    // part even when both points have large, nearly equal coordinates.
    x += mpf_class(p.x - m.x, 256) * f;
    y += mpf_class(p.y - m.y, 256) * f;
    return {gerundet(mpq_class(x)), gerundet(mpq_class(y))};
}

// |p - m|^2 on exact points.
std::optional<mpq_class> abstandsQuadrat(const TEuklidGeoR2& geo, const TVektorR2& p, const TVektorR2& m)
{
    const auto ep = geo.punktExakt(p);
    const auto em = ep ? geo.punktExakt(m) : std::nullopt;
    if (!em)
        return std::nullopt;
    const mpq_class dx = ep->x - em->x, dy = ep->y - em->y;
    return mpq_class(dx * dx + dy * dy);
}

// ---- two circles on exact data ----
// Centres, squared radii and the squared distance of the centres; a radius
// may be the root of a rational (a circle through a point, in coordinate
// form, through three points).
struct TZweiKreiseQ {
    TEuklidGeoR2::TPunktExakt m1, m2;
    mpq_class q1, q2, d2;
};

// All four parts or nothing: as soon as one centre or one squared radius has no exact form the
// result is empty, and abstandStreckeKreise then takes its points and gaps from other sources
// throughout.
std::optional<TZweiKreiseQ> zweiKreiseExakt(const TEuklidGeoR2& geo, const TKreisR2& k1, const TKreisR2& k2)
{
    auto m1 = geo.punktExakt(k1.mittelpunkt);
    auto m2 = m1 ? geo.punktExakt(k2.mittelpunkt) : std::nullopt;
    auto q1 = m2 ? TEuklidGeoR2::radiusQuadrat(k1) : std::nullopt;
    auto q2 = q1 ? TEuklidGeoR2::radiusQuadrat(k2) : std::nullopt;
    if (!q2)
        return std::nullopt;
    // Both differences are evaluated here, before the centres are moved into the result, so the
    // squared distance below does not read from moved-from points.
    const mpq_class dx = m2->x - m1->x, dy = m2->y - m1->y;
    return TZweiKreiseQ{std::move(*m1), std::move(*m2), std::move(*q1), std::move(*q2), dx * dx + dy * dy};
}

// The root of a rational with 256 bits; q must not be negative. The variable gets its precision
// before the root is assigned, and the assignment keeps it.
mpf_class wurzel(const mpq_class& q)
{
    mpf_class w(q, 256);
    w = sqrt(w);
    return w;
}

// a - 2 sqrt(p) for a >= 2 sqrt(p) >= 0, as (a^2 - 4p) / (a + 2 sqrt(p)):
// no cancellation however near the two terms lie.
mpf_class minusZweiWurzeln(const mpq_class& a, const mpq_class& p)
{
    // The numerator is computed exactly and only then converted, so the near-equal terms a^2 and
    // 4p lose no digits. For a = 5 and p = 4 this gives (25 - 16) / (5 + 4) = 1, the same as 5 - 2
    // * 2.
    mpf_class z(mpq_class(a * a - 4 * p), 256);
    // Under the precondition a can be at the lowest 0, and then p is 0 as well; the denominator a
    // + 2 sqrt(p) would vanish, so the result 0 is returned directly.
    if (sgn(a) <= 0)
        return mpf_class(0, 256);
    mpf_class n = wurzel(p);
    n *= 2;
    n += mpf_class(a, 256);
    z /= n;
    return z;
}

// The gap d - r1 - r2 of two circles that lie apart: (d^2 - (r1 + r2)^2)
// over d + r1 + r2, with d^2 - (r1 + r2)^2 = (d^2 - q1 - q2) - 2 sqrt(q1 q2);
// rounded once.
long double luecke(const TZweiKreiseQ& k)
{
    // With q1 = 1, q2 = 4 and d2 = 25: a = 20 and p = 4 give 20 - 4 = 16, the divisor is 5 + 1 + 2
    // = 8, and the gap is 2 = 5 - 1 - 2. As the circles lie apart, d > 0 and the divisor cannot be
    // 0.
    mpf_class z = minusZweiWurzeln(k.d2 - k.q1 - k.q2, k.q1 * k.q2);
    mpf_class n = wurzel(k.d2);
    n += wurzel(k.q1);
    n += wurzel(k.q2);
    z /= n;
    return gerundet(mpq_class(z));
}

// The gap |r1 - r2| - d of a circle inside the other: ((r1 - r2)^2 - d^2)
// over |r1 - r2| + d, with |r1 - r2| = |q1 - q2| / (r1 + r2); rounded once.
long double innereLuecke(const TZweiKreiseQ& k)
{
    // With q1 = 25, q2 = 4 and d2 = 1: a = 28 and p = 100 give 28 - 20 = 8, |r1 - r2| is 21 / 7 =
    // 3, the divisor is 3 + 1 = 4, and the gap is 2 = 5 - 2 - 1.
    mpf_class z = minusZweiWurzeln(k.q1 + k.q2 - k.d2, k.q1 * k.q2);
    mpf_class n(mpq_class(abs(k.q1 - k.q2)), 256);
    // The difference of the radii is taken as a quotient because subtracting two close roots would
    // cancel. A circle strictly inside another has a different radius, so neither this sum nor the
    // final divisor is 0.
    mpf_class summe = wurzel(k.q1);
    summe += wurzel(k.q2);
    n /= summe;
    n += wurzel(k.d2);
    z /= n;
    return gerundet(mpq_class(z));
}

// m reflected in the point p: 2p - m.
TEuklidGeoR2::TPunktExakt gespiegelt(const TEuklidGeoR2::TPunktExakt& m, const TEuklidGeoR2::TPunktExakt& p)
{
    // The image lies as far from p as m does, so the squared distance of the centres stays the
    // right q when kreisPunktZu is aimed at the image to reach the far side of a circle.
    return {2 * p.x - m.x, 2 * p.y - m.y};
}

// A number in the general format.
std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

}  // namespace

// ---- points and lines -------------------------------------------------------

long double TEuklidGeoR2::abstandZweiPunkte(const TVektorR2& p1, const TVektorR2& p2)
{
    // The leading :: is needed: the local variable of the same name already hides the helper
    // function inside its own initialiser.
    const long double abstand = ::abstand(*this, p1, p2);
    abstandZweiPunkteZeigen(p1, p2, abstand);
    return abstand;
}

// Text only: the distance is handed in, not computed again, so the value shown is the same one
// that abstandZweiPunkte returns.
void TEuklidGeoR2::abstandZweiPunkteZeigen(const TVektorR2& p1, const TVektorR2& p2, long double abstand)
{
    naechster("Abstand zweier Punkte");
    zeileAnfuegen("Der Abstand zweier Punkte berechnet sich mithilfe des Satzes von Pythagoras: "
                  "sqrt((x1-x2)^2+(y1-y2)^2)");
    zeileAnfuegen("= sqrt("s + "(" + zahl(p1.x) + "-" + zahl(p2.x) + ")^2" + "+" + "(" +
                  zahl(p1.y) + "-" + zahl(p2.y) + ")^2" + ")=" + zahl(abstand));
}

// The result carries a sign: negative if p and the origin lie on the same side of the line,
// positive if on different sides, and not negative for a line through the origin. For the line y =
// 2, p = (0, 5) gives 3 and p = (0, 1) gives -1. A caller who wants a plain length must take the
// absolute value, as abstandGeradeGerade does.
long double TEuklidGeoR2::abstandPunktGerade(const TVektorR2& p, const TGeradeR2& gerade)
{
    naechster("Abstand eines Punktes von einer Geraden in Parameterform");
    zeileAnfuegen("Punkt"s + vektorToStr(p, 2) + " und Gerade " + geradeToStr(gerade, 'r'));
    zeileAnfuegen("Zunächst wird überprüft, ob der Punkt auf der Geraden liegt.");
    if (lagePunktGerade(p, gerade) == TPunktLage::liegtAuf) {
        zeileAnfuegen("Da der Punkt auf der Geraden liegt (Punktprobe), beträgt der Abstand 0.");
        return 0;
    }

    zeileAnfuegen("Da der Punkt nicht auf der Geraden liegt, wird das nachfolgende Verfahren "
                  "durchgeführt.");
    const TVektorR2 n = normalenVektor(gerade);
    zeileAnfuegen("Ein Normalenvektor der Gerade ist "s + vektorToStr(n, 2));
    zeileAnfuegen("Die Länge des Vektors berechnet sich nach dem Satz des Pythagoras: sqrt("s +
                  zahl(n.x) + "^2+" + zahl(n.y) + "^2)=" + zahl(betrag(n)));

    TVektorR2 e = normiert(n);
    // The unit normal is turned to point from the origin towards the line; this is what gives the
    // sign of the result its meaning. If the line passes through the origin the product is 0 and
    // the direction stays as it came, which is dealt with further down.
    if (skalarProdukt(e, gerade.ortsVektor) < 0)
        e = skalarMultiplikation(-1, e);
    zeileAnfuegen("Die Skalarmultiplikation des Normalenvektors mit seiner Länge, ergibt einen "
                  "Normalenvektor der Länge 1.");
    zeileAnfuegen("Dieser wird so orientiert, dass das Skalarprodukt mit dem Ortsvektor der "
                  "Geraden positiv ist. Ergebnis: "s +
                  vektorToStr(e, 2));

    // Any point of the line would do in place of the position vector: the normal is perpendicular
    // to the direction, so moving along the line does not change the product.
    const TVektorR2 d = vektorDifferenz(p, gerade.ortsVektor);
    long double abstand = skalarProdukt(e, d);
    // On exact data n*(p - o)/|n| with the sign of the orientation above: the
    // root of its exact square, rounded once.
    const auto ep = punktExakt(p);
    const auto eo = ep ? punktExakt(gerade.ortsVektor) : std::nullopt;
    const auto en = eo ? punktExakt(n) : std::nullopt;
    // The exact value replaces the one just computed, but only if the normal is not the zero
    // vector, since its squared length is the divisor.
    if (en && (sgn(en->x) != 0 || sgn(en->y) != 0)) {
        // s is the product with the normal before normalising, and the next test repeats the
        // orientation exactly. For n = (3, 4) and p - o = (1, 3), s = 15 and s * s / 25 = 9, so
        // the distance is 3.
        mpq_class s = en->x * (ep->x - eo->x) + en->y * (ep->y - eo->y);
        if (sgn(en->x * eo->x + en->y * eo->y) < 0)
            s = -s;
        const long double betragS = wurzelGerundet(s * s / (en->x * en->x + en->y * en->y)).x;
        // Squaring lost the sign, so it is put back from s; without this a point on the origin's
        // side would come out positive.
        abstand = sgn(s) < 0 ? -betragS : betragS;
    }
    bool ursprungAufGerade = false;
    bool punktAufGerade = false;
    {
        // The braces end the lifetime of ohneText, so it covers just the two position tests and
        // not the lines appended after them.
        TOhneText ohneText(geoListe);
        ursprungAufGerade = lagePunktGerade({0, 0}, gerade) == TPunktLage::liegtAuf;
        punktAufGerade = lagePunktGerade(p, gerade) == TPunktLage::liegtAuf;
    }
    // A line through the origin has no side on which the origin lies, so the sign would depend
    // only on which of the two normals was chosen; it is made positive.
    if (ursprungAufGerade && abstand < 0)
        abstand = std::fabs(abstand);
    // A point on the line has the distance 0, not a rounding residue.
    if (punktAufGerade)
        abstand = 0;
    zeileAnfuegen("Das Skalarprodukt aus diesem Normalenvektor und dem Differenzvektor "s +
                  vektorToStr(d, 2) +
                  "=(Differenz aus dem Vektor des gegebenen Punktes und dem Ortsvektor der "
                  "Geraden) ist der gesuchte Abstand (=" +
                  zahl(abstand) + "):");

    if (abstand < 0)
        zeileAnfuegen("Da dieser Abstand negativ ist, liegen der gegebene Punkt und der "
                      "Koordinatenursprung auf derselben Seite der Geraden.");
    else if (abstand > 0 && ursprungAufGerade)
        zeileAnfuegen("Da der Koordinatenursprung auf der Geraden liegt, ist der Abstand positiv.");
    else if (abstand > 0)
        zeileAnfuegen("Da dieser Abstand positiv ist, liegen der gegebene Punkt und der "
                      "Koordinatenursprung auf verschiedenen Seiten der Geraden.");
    return abstand;
}

// The signed result of the other overload is passed on unchanged, so its rule about the side of
// the origin holds here too.
long double TEuklidGeoR2::abstandPunktGerade(const TVektorR2& p,
                                             const TGeradeInKoordinaten& gerade)
{
    naechster("Abstand von Punkt und Gerade in Koordinatenform");
    zeileAnfuegen("Zunächst wird die Gerade in Koordinatenform umgewandelt.");
    const TGeradeR2 g = geradeInKoordinatenToGeradeR2(gerade);
    zeileAnfuegen("Ergebnis: "s + geradeToStr(g, 'r'));
    return abstandPunktGerade(p, g);
}

// The segment is extended to the line through both points, and the signed distance from that line
// is returned; the end points do not limit it. For the segment from (0, 2) to (1, 2), p = (5, 5)
// gives 3.
long double TEuklidGeoR2::abstandPunktStrecke(const TVektorR2& p, const TPunktePaarR2& strecke)
{
    return abstandPunktGerade(
        p, TGeradeR2{strecke.punkt1, vektorDifferenz(strecke.punkt2, strecke.punkt1)});
}

long double TEuklidGeoR2::abstandGeradeGerade(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                              TLageZweiGeraden& lageZweiGeraden)
{
    naechster("Abstand zweier Geraden");
    if (linearUnabhaengig(gerade1.richtungsVektor, gerade2.richtungsVektor)) {
        zeileAnfuegen("Die Richtungsvektoren sind linear unabhängig voneinander. Daher schneiden "
                      "sich die Geraden.");
        lageZweiGeraden = TLageZweiGeraden::geradenSchneidenSich;
        return 0;
    }
    zeileAnfuegen("Die Richtungsvektoren sind nicht linear unabhängig voneinander. Daher sind die "
                  "Geraden identisch oder echt parallel.");
    zeileAnfuegen("Da die Geraden identisch oder echt parallel sind, wird der Abstand eines "
                  "Punktes der 1. Geraden von der 2. Geraden bestimmt.");
    // Parallel lines have the same distance everywhere, so one point of the first line is enough.
    // The absolute value removes the sign that tells the side of the origin.
    const long double abstand = std::fabs(abstandPunktGerade(gerade1.ortsVektor, gerade2));
    // Comparing with exactly 0 works because abstandPunktGerade returns a literal 0 once its point
    // test finds the point on the line, not a small computed residue.
    if (abstand != 0) {
        lageZweiGeraden = TLageZweiGeraden::echtParalleleGeraden;
        zeileAnfuegen("Da der Abstand von 0 verschieden ist, sind die Geraden echt parallel.");
    } else {
        lageZweiGeraden = TLageZweiGeraden::identischeGeraden;
        zeileAnfuegen("Da der Abstand 0 ist, sind die Geraden identisch");
    }
    return abstand;
}

TPunktePaarR2 TEuklidGeoR2::lotStrecke(const TVektorR2& p, const TGeradeR2& gerade)
{
    // punkt1 stays p and punkt2 becomes the foot. Starting with p in both means that for a point
    // on the line callers who read only punkt2 still get the correct foot, namely p.
    TPunktePaarR2 lot{p, p};
    naechster("Bestimmen des Lotes von einem Punkt auf eine Gerade in Parameterform");
    zeileAnfuegen("Bestimmung des Lotes von P="s + vektorToStr(p, 2) + " auf die Gerade " +
                  geradeToStr(gerade, 'r') + ":");
    bool aufGerade = false;
    {
        TOhneText ohneText(geoListe);
        aufGerade = lagePunktGerade(p, gerade) == TPunktLage::liegtAuf;
    }
    if (aufGerade) {
        zeileAnfuegen("Da P auf der Geraden liegt, existiert keine Lotstrecke (bzw. die Strecke ist "
                      "zu einem Punkt entartet).");
        return lot;
    }
    const TGeradeR2 lotG = lotGerade(p, gerade);
    zeileAnfuegen("Es wird eine Gerade (Lotgerade) bestimmt, die senkrecht auf der gegeben Gerade "
                  "steht und durch den Punkt P verläuft.");
    zeileAnfuegen("Ortsvektor der Geraden ist der Vektor zum Punkt P="s + vektorToStr(p, 2) + ".");
    zeileAnfuegen("Richtungsvektor der Lotgeraden ist ein Normalenvektor der gegebenen Geraden: "s +
                  vektorToStr(lotG.richtungsVektor, 2));
    zeileAnfuegen("Der Lotfußpunkt ergibt sich als Schnittpunkt der Lotgeraden mit der gegebenen "
                  "Geraden.");
    // schnittZweiGeraden wants this variable, but it is not read afterwards: a line and its
    // perpendicular meet in exactly one point.
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    lot.punkt2 = schnittZweiGeraden(gerade, lotG, lage);
    return lot;
}

TGeradeR2 TEuklidGeoR2::lotGerade(const TVektorR2& p, const TGeradeR2& gerade) const
{
    return {p, normalenVektor(gerade)};
}

// ---- arcs -------------------------------------------------------------------

long double TEuklidGeoR2::abstandPunktKreisBogen(const TVektorR2& p, const TKreisBogenR2& bogen)
{
    // The angles are measured at the centre: the arc from start to end, then start to p and p to
    // end. If neither part exceeds the whole, the ray from the centre through p meets the arc.
    // With the start at 0, the end at 90 and p at 30 degrees they are 90, 30 and 60, so p lies in
    // the sector.
    const TVektorR2& m = bogen.kr.mittelpunkt;
    const TVektorR2 u = vektorDifferenz(bogen.anfang, m);
    const TVektorR2 w = vektorDifferenz(bogen.ende, m);
    const TVektorR2 v = vektorDifferenz(p, m);
    const long double a1 = winkel(u, w);
    const long double a2 = winkel(u, v);
    const long double a3 = winkel(v, w);
    if (a1 >= a2 && a1 >= a3)
        return std::fabs(abstandZweiPunkte(p, m) - bogen.kr.radius);
    // Outside the sector the nearest point of the arc is one of its ends, so the smaller of the
    // two distances is the answer.
    const long double zumAnfang = abstandZweiPunkte(p, bogen.anfang);
    const long double zumEnde = abstandZweiPunkte(p, bogen.ende);
    return zumAnfang < zumEnde ? zumAnfang : zumEnde;
}

// ---- circles ----------------------------------------------------------------

TPunktePaarR2 TEuklidGeoR2::abstandStrecke(const TKreisR2& kreis1, const TKreisR2& kreis2,
                                           TLageZweiKreise& lageZweiKreise, long double& abstand)
{
    // a circle on a chord has a centre with a root in it: the verdicts on
    // its exact parts, the points and the gap from them, rounded once
    const auto w = zweiWurzelKreise(kreis1, kreis2);
    TPunktePaarR2 strecke = abstandStreckeKreise(kreis1, kreis2, w, lageZweiKreise, abstand);
    // The first call must come before this one, because it sets lageZweiKreise, on which both the
    // test and the replacement depend. Intersecting circles are left out: they have no shortest
    // segment and keep the empty pair and the distance 0.
    if (w && lageZweiKreise != TLageZweiKreise::kreiseSchneidenSich)
        strecke = wurzelKreisPunkte(*w, lageZweiKreise, abstand);
    return strecke;
}

// The cases are decided in a fixed order: d against r1 + r2, then d = 0, then d against |r1 - r2|;
// what is left over intersects. For the radii 3 and 1: d = 5 lies apart, 4 touches outside, 0 is
// concentric, 1 lies inside, 2 touches inside and 3 intersects. Values come from w or k where they
// exist, otherwise from long double arithmetic.
TPunktePaarR2 TEuklidGeoR2::abstandStreckeKreise(const TKreisR2& kreis1, const TKreisR2& kreis2,
                                                 const std::optional<TZweiWurzelKreise>& w,
                                                 TLageZweiKreise& lageZweiKreise, long double& abstand)
{
    const TVektorR2& m1 = kreis1.mittelpunkt;
    const TVektorR2& m2 = kreis2.mittelpunkt;
    const long double r1 = kreis1.radius, r2 = kreis2.radius;
    const TZahl z1 = radiusZahl(kreis1), z2 = radiusZahl(kreis2);
    naechster("Berechnung des Abstandes zwischen zwei Kreisen");
    zeileAnfuegen("");
    long double d = 0;
    {
        // abstandZweiPunkte adds a heading and the Pythagoras lines of its own, which do not
        // belong in this derivation, so ohneText spans just this call.
        TOhneText ohneText(geoListe);
        d = abstandZweiPunkte(m1, m2);
    }
    // For centres with roots d is taken again from the exact parts, so that the line shown below
    // does not rest on the rounded centres.
    if (w)
        d = gerundet(mpq_class(mpf_class(sqrt(w->d2.wert(512)))));
    zeileAnfuegen(
        "Zunächst wird der Abstand d zwischen den beiden Mittelpunkten bestimmt - d = "s +
        zahl(d));

    // On exact data every point and gap below comes from the exact squares
    // of the radii and of d, rounded once.
    const auto k = zweiKreiseExakt(*this, kreis1, kreis2);
    TVektorR2 v;
    std::string zeileV;
    // This must be known before v is formed: with equal centres there is no direction to
    // normalise, so v and zeileV stay unset and the concentric case below uses neither.
    const bool konzentrisch = w ? w->d2.vorzeichen() == 0 : sindIdentisch(m1, m2);
    if (!konzentrisch) {
        // kreisPunktZu serves here to normalise: the point of the unit circle about the origin
        // towards m2 - m1. For the difference (3, 4) with d2 = 25 that is (0.6, 0.8).
        v = k ? kreisPunktZu({0, 0}, {k->m2.x - k->m1.x, k->m2.y - k->m1.y}, k->d2, 1)
              : normiert(vektorDifferenz(m2, m1));
        if (w) {
            // The length and both components come from the same exact parts, so the direction is
            // right even where the rounded centres nearly coincide.
            const mpf_class betragD = sqrt(w->d2.wert(512));
            v = {gerundet(mpq_class(mpf_class(w->dx.wert(512) / betragD))),
                 gerundet(mpq_class(mpf_class(w->dy.wert(512) / betragD)))};
        }
        zeileV = "v ist der normierte Vektor vom 1. Mittelpunkt zum 2. Mittelpunkt: v="s +
                 vektorToStr(v, 2);
    }
    const auto plus = [this](const TVektorR2& m, long double r, const TVektorR2& richtung) {
        return vektorSumme(m, skalarMultiplikation(r, richtung));
    };
    // m1 + r1*v (vorwaerts) or m1 - r1*v, and m2 + r2*v or m2 - r2*v.
    const auto punkt1 = [&](bool vorwaerts) {
        // Backwards means aiming at m2 reflected in m1, which has the same distance d from m1, so
        // k->d2 serves both directions.
        if (k)
            return kreisPunktZu(k->m1, vorwaerts ? k->m2 : gespiegelt(k->m2, k->m1), k->d2, k->q1);
        return plus(m1, vorwaerts ? r1 : -r1, v);
    };
    // Forwards means along v for both circles, which for the second one leads away from m1;
    // therefore the image of m1 is the target here and m1 itself the target backwards. For m1 =
    // (0, 0), m2 = (5, 0), r1 = 1 and r2 = 2 the calls punkt1(true), punkt2(false) and
    // punkt2(true) give x = 1, 3 and 7.
    const auto punkt2 = [&](bool vorwaerts) {
        if (k)
            return kreisPunktZu(k->m2, vorwaerts ? gespiegelt(k->m1, k->m2) : k->m1, k->d2, k->q2);
        return plus(m2, vorwaerts ? r2 : -r2, v);
    };

    TPunktePaarR2 strecke;
    // The verdict is the sign of d - (r1 + r2), taken from a comparison and not from the rounded
    // d, since touching needs a true equality.
    const int zurSumme = w ? w->zurSumme : abstandVergleich(m1, m2, z1, z2, 1);
    if (zurSumme > 0) {
        lageZweiKreise = TLageZweiKreise::liegenAuseinander;
        zeileAnfuegen("Da dieser Abstand d größer als die Summe der Kreisradien ist, liegen die "
                      "Kreise auseinander.");
        // The two points that face each other: from m1 forwards and from m2 backwards along the
        // line of centres.
        strecke = {punkt1(true), punkt2(false)};
        zeileAnfuegen(zeileV);
        zeileAnfuegen("Der Punkt A1 der Abstandsstrecke ergibt sich als a1=m1+r1*v, wobei m1 der "
                      "Mittelpunkt und r1 der Radius des 1. Kreises ist.");
        zeileAnfuegen("Der Punkt A2 der Abstandsstrecke ergibt sich als a2=m2-r2*v, wobei m2 der "
                      "Mittelpunkt und r2 der Radius des 2. Kreises ist.");
        // On exact data the gap is not measured between the two points, because these are already
        // rounded and a narrow gap would lose most of its digits.
        if (k) {
            abstand = luecke(*k);
        } else {
            TOhneText ohneText(geoListe);
            abstand = abstandZweiPunkte(strecke.punkt1, strecke.punkt2);
        }
        return strecke;
    }
    if (zurSumme == 0) {
        lageZweiKreise = TLageZweiKreise::beruehrenSichAussen;
        zeileAnfuegen("Da dieser Abstand d gleich der Summe der Kreisradien, berühren sich die "
                      "Kreise von außen.");
        const TVektorR2 b = punkt1(true);
        zeileAnfuegen(zeileV);
        zeileAnfuegen("Der Berührpunkt B ergibt sich als b=m1+r1*v, wobei m1 der Mittelpunkt und "
                      "r1 der Radius des 1. Kreises ist.");
        abstand = 0;
        // Touching circles have one common point, so the segment shrinks to it and both ends are
        // the same value.
        return {b, b};
    }

    if (konzentrisch) {
        // With w the squared radii are compared, which is enough because radii are not negative;
        // otherwise the radii themselves are compared as numbers.
        if (w ? w->q1 != w->q2 : vergleiche(z1, z2) != 0) {
            lageZweiKreise = TLageZweiKreise::konzentrisch;
            zeileAnfuegen("Da dieser Abstand d=0 ist und die Radien verschieden sind, liegen die "
                          "Kreise konzentrisch.");
            zeileAnfuegen("Der Punkt A1 der Abstandsstrecke ist ein beliebiger Punkt auf dem 1. "
                          "Kreis.");
            // Every direction is equally short here, so the positive x direction is taken for both
            // circles; the target one unit to the right of the centre makes q = 1. The radii 3 and
            // 1 about the origin give (3, 0) and (1, 0) with the distance 2.
            if (k)
                strecke = {kreisPunktZu(k->m1, {k->m1.x + 1, k->m1.y}, 1, k->q1),
                           kreisPunktZu(k->m2, {k->m2.x + 1, k->m2.y}, 1, k->q2)};
            else
                strecke = {vektorSumme(m1, {r1, 0}), vektorSumme(m2, {r2, 0})};
            zeileAnfuegen("v sei der normierte Vektor vom 1. Mittelpunkt zum Punkt A1");
            zeileAnfuegen("Der Punkt A2 der Abstandsstrecke ergibt sich als a2=m2+r2*v, wobei m2 "
                          "der Mittelpunkt und r2 der Radius des 2. Kreises ist.");
            abstand = k ? wurzelAbstand(k->q1, k->q2) : std::fabs(r1 - r2);
            return strecke;
        }
        lageZweiKreise = TLageZweiKreise::identisch;
        zeileAnfuegen("Da dieser Abstand d=0 ist und die Radien gleich sind, sind die Kreise "
                      "identisch.");
        abstand = 0;
        // Identical circles have no single shortest segment: the pair is left default-constructed,
        // so callers must look at lageZweiKreise before they use the points.
        return {};
    }

    // c only feeds the gap on data without exact squares; whether one circle lies inside the other
    // is decided by zumUnterschied.
    const long double c = std::fabs(r1 - r2);
    const int zumUnterschied = w ? w->zumUnterschied : abstandVergleich(m1, m2, z1, z2, -1);
    if (zumUnterschied < 0) {
        // One circle lies inside the other: the nearest points lie on the
        // line through both centres, and their distance is the difference of
        // the radii less the distance of the centres.
        lageZweiKreise = TLageZweiKreise::liegenIneinander;
        abstand = k ? innereLuecke(*k) : c - d;
        zeileAnfuegen("Da dieser Abstand d kleiner als die Summe der Radien, aber kleiner als der "
                      "Radienunterschied ist, liegen die Kreise ineinander.");
        zeileAnfuegen("Der Punkt A1 der Abstandsstrecke liegt auf der Verbindungsstrecke der "
                      "Kreisradien und auf dem 1. Kreis: a1=m1+r1*v oder a1=m1-r1*v, wobei m1 der "
                      "Mittelpunkt und r1 der Radius des 1. Kreises ist.");
        zeileAnfuegen("Der Punkt A2 der Abstandsstrecke liegt auf der Verbindungsstrecke der "
                      "Kreisradien und auf dem 2. Kreis: a2=m2+r2*v oder a2=m2-r2*v, wobei m2 der "
                      "Mittelpunkt und r2 der Radius des 2. Kreises ist.");
        // The pair whose distance comes nearer to it; on exact data the one
        // towards the centre of the smaller circle, seen from the larger one.
        const TPunktePaarR2 vorwaerts{punkt1(true), punkt2(true)};
        const TPunktePaarR2 rueckwaerts{punkt1(false), punkt2(false)};
        // How far the length of a pair is from the expected gap. It is needed only without exact
        // data, where the larger radius is not read from exact squares.
        const auto fehler = [&](const TPunktePaarR2& s) {
            return std::fabs(betrag(vektorDifferenz(s.punkt1, s.punkt2)) - abstand);
        };
        // If the first circle is the larger one, the narrow side lies along v. For r1 = 5, r2 = 2,
        // m1 = (0, 0) and m2 = (1, 0) the forward points are (5, 0) and (3, 0), 2 apart; the
        // backward ones, (-5, 0) and (-1, 0), are 4 apart.
        if (k)
            strecke = k->q1 > k->q2 ? vorwaerts : rueckwaerts;
        else
            strecke = fehler(vorwaerts) <= fehler(rueckwaerts) ? vorwaerts : rueckwaerts;
        zeileAnfuegen("Es muss dasjenige Punktepaar genommen werden, dessen Abstand voneinander "
                      "gleich dem Unterschied der Radien vermindert um d ist.");
        return strecke;
    }
    if (zumUnterschied == 0) {
        lageZweiKreise = TLageZweiKreise::beruehrenSichInnen;
        zeileAnfuegen("Da dieser Abstand d kleiner als die Summe der Radien, aber gleich dem "
                      "Radienunterschied ist, berühren sich die Kreise von innen.");
        // The point nearer to the second circle: on exact data towards the
        // second centre when the first circle is the larger one.
        const TVektorR2 vorwaerts = punkt1(true);
        const TVektorR2 rueckwaerts = punkt1(false);
        // When the second circle is the larger one, they touch on the side of m1 away from m2: for
        // r1 = 1, r2 = 3, m1 = (0, 0) and m2 = (2, 0) the point is (-1, 0), at the distance 3 from
        // m2. Without exact data the candidate whose distance from m2 is closer to r2 is taken.
        const TVektorR2 b = k ? (k->q1 > k->q2 ? vorwaerts : rueckwaerts)
                        : std::fabs(betrag(vektorDifferenz(vorwaerts, m2)) - r2) <=
                                  std::fabs(betrag(vektorDifferenz(rueckwaerts, m2)) - r2)
                              ? vorwaerts
                              : rueckwaerts;
        zeileAnfuegen(zeileV);
        zeileAnfuegen("Der Berührpunkt B liegt auf der Verbindungsstrecke der Kreisradien und auf "
                      "dem 1. Kreis: b=m1+r1*v oder b=m1-r1*v, wobei m1 der Mittelpunkt und r1 der "
                      "Radius des 1. Kreises ist.");
        zeileAnfuegen("Es muss derjenige Punkt genommen werden, der auch auf dem 2. Kreis liegt - "
                      "Überprüfung durch Abstandsberechnung.");
        abstand = 0;
        return {b, b};
    }

    // What remains is |r1 - r2| < d < r1 + r2. The distance is 0 and the pair is empty, not a
    // point of intersection, so callers must check lageZweiKreise first.
    lageZweiKreise = TLageZweiKreise::kreiseSchneidenSich;
    geoListe.deleteAllN(static_cast<TListe::Word>(geoListe.count() - 2));
    abstand = 0;
    return {};
}

TPunktePaarR2 TEuklidGeoR2::abstandStrecke(const TVektorR2& p, const TKreisR2& kreis,
                                           TPunktLage& punktLage, long double& abstand)
{
    // The pair returned runs from the point on the circle to p, and the distance is not negative
    // in either position. For r = 2 about the origin, p = (3, 4) gives d = 5, the point (1.2, 1.6)
    // and the distance 3.
    const TVektorR2& m = kreis.mittelpunkt;
    const long double r = kreis.radius;
    naechster("Abstand eines Punktes von einem Kreis");
    long double d = 0;
    {
        TOhneText ohneText(geoListe);
        d = abstandZweiPunkte(p, m);
    }
    zeileAnfuegen("Zunächst wird der Abstand d zwischen dem Punkt P"s + vektorToStr(p, 2) +
                  " und dem Mittelpunkt des Kreises bestimmt - d=" + zahl(d));

    // This case has to come before the normalising below, since p - m is the zero vector here.
    // Every radius is a shortest segment; the one going straight up is chosen.
    if (sindIdentisch(p, m)) {
        punktLage = TPunktLage::liegtInnen;
        zeileAnfuegen("Da der Mittelpunkt des Kreises und der Punkt P identisch sind, ist der "
                      "Abstand des Punktes vom Kreis gleich dem Radius.");
        zeileAnfuegen("Die Abstandsstrecke ist gleich einer Radiusstrecke.");
        abstand = r;
        return {vektorSumme(m, {0, r}), p};
    }

    const TVektorR2 v = normiert(vektorDifferenz(p, m));
    const std::string zeileV =
        "v ist der normierte Vektor vom Mittelpunkt zum Punkt P: v="s + vektorToStr(v, 2);
    const std::string zeileA = "Der Punkt A der Abstandsstrecke berechnet sich wie folgt: "
                               "a=m+r*v, wobei m der Mittelpunkt und r der Radius des Kreises ist.";
    // On exact data the distance |d - r| and the point A come from the exact
    // squares of d and r, rounded once; d - r computed would cancel when P
    // lies near the circle.
    const auto q = abstandsQuadrat(*this, p, m);
    const auto rr = q ? radiusQuadrat(kreis) : std::nullopt;
    TVektorR2 a = rr ? kreisPunktZu(*punktExakt(m), *punktExakt(p), *q, *rr)
                     : vektorSumme(m, skalarMultiplikation(r, v));
    // The branches below pass r - d or d - r, so that the fallback is not negative. With exact
    // squares the argument is ignored, and the absolute difference of the roots fits both
    // positions.
    std::function<long double(long double)> differenz = [&](long double sonst) { return rr ? wurzelAbstand(*q, *rr) : sonst; };
    // a centre with a root in it (a circle on a chord): the distance and the
    // point from the exact parts
    long double abstandMitWurzel = 0;
    // Tried only if the exact squares are not available; if it succeeds, it replaces both the
    // point and the distance, so the two still belong together.
    const auto mitWurzel = rr ? std::nullopt : punktKreisMitWurzel(p, kreis, abstandMitWurzel);
    if (mitWurzel) {
        a = mitWurzel->punkt1;
        differenz = [abstandMitWurzel](long double) { return abstandMitWurzel; };
    }
    // The position comes from this comparison and not from the rounded d and r, which could not
    // tell reliably whether a point lies exactly on the circle.
    switch (punktKreisVergleich(p, kreis)) {
    case -1:
        punktLage = TPunktLage::liegtInnen;
        zeileAnfuegen("Da der Abstand kleiner als der Kreisradius ist, liegt der Punkt im Inneren "
                      "des Kreises.");
        zeileAnfuegen(zeileV);
        zeileAnfuegen(zeileA);
        abstand = differenz(r - d);
        zeileAnfuegen("Der Abstand des Punktes vom Kreis ist die Differenz aus Kreisradius und d");
        return {a, p};
    case 0:
        punktLage = TPunktLage::liegtAuf;
        abstand = 0;
        zeileAnfuegen(
            "Da der Abstand d gleich dem Kreisradius ist, liegt der Punkt auf dem Kreis.");
        // p itself is returned at both ends, not the computed point a, so rounding cannot separate
        // the two.
        return {p, p};
    default:
        punktLage = TPunktLage::liegtAussen;
        zeileAnfuegen("Da der Abstand d größer als der Kreisradius ist, liegt der Punkt im "
                      "Äußeren des Kreises.");
        zeileAnfuegen(zeileV);
        zeileAnfuegen(zeileA);
        abstand = differenz(d - r);
        zeileAnfuegen("Der Abstand des Punktes vom Kreis ist die Differenz aus d und dem "
                      "Kreisradius");
        return {a, p};
    }
}

TPunktePaarR2 TEuklidGeoR2::abstandStrecke(const TGeradeR2& gerade, const TKreisR2& kreis,
                                           TLageGeradeKreis& lageGeradeKreis,
                                           long double& abstand)
{
    naechster("Abstand einer Geraden in Parameterform von einem Kreis");
    zeileAnfuegen("Um den Abstand der Geraden vom Kreis zu bestimmen, wird das Lot vom "
                  "Kreismittelpunkt "s +
                  vektorToStr(kreis.mittelpunkt, 2) + " auf die Gerade bestimmt.");
    // The foot is the point of the line nearest to the centre, so its position relative to the
    // circle decides between secant, tangent and passing line. If the line runs through the
    // centre, the foot is the centre itself, and the call below takes its branch for equal points.
    const TVektorR2 f = lotStrecke(kreis.mittelpunkt, gerade).punkt2;
    zeileAnfuegen("Der Fußpunkt des Lotes ist "s + vektorToStr(f, 2));
    zeileAnfuegen("Nun werden der Abstand des Lotfußpunktes vom Kreis und ggf. die "
                  "Abstandsstrecke bestimmt.");
    TPunktLage punktLage = TPunktLage::liegtAussen;
    // The length of the list is noted before the next call, so that the lines this call adds can
    // be removed again if the exact verdict differs from the one they explain.
    const TListe::Word zeilen = geoListe.count();
    TPunktePaarR2 strecke = abstandStrecke(f, kreis, punktLage, abstand);
    // A centre with a root in it (a circle on a chord) and an exact line:
    // decided and measured on the exact parts, not on the rounded foot.
    if (const auto w = geradeKreisMitWurzel(gerade, kreis)) {
        // A positive sign stands for a line that cuts the circle, 0 for one that touches it and a
        // negative one for a line that passes it by.
        const TPunktLage exakt = w->vorzeichen > 0    ? TPunktLage::liegtInnen
                                 : w->vorzeichen == 0 ? TPunktLage::liegtAuf
                                                      : TPunktLage::liegtAussen;
        if (exakt != punktLage) {
            geoListe.deleteAllN(zeilen);
            punktLage = exakt;
        }
        // The exact points and distance are taken even when both verdicts agree, because the
        // earlier ones were computed from the rounded foot.
        if (punktLage == TPunktLage::liegtAussen) {
            abstand = w->abstand;
            strecke = {w->kreisPunkt, w->fusspunkt};
        } else if (punktLage == TPunktLage::liegtAuf) {
            abstand = 0;
            strecke = {w->fusspunkt, w->fusspunkt};
        }
    }
    // For a secant the pair and the distance keep what was set for the foot: with radius 5 and the
    // foot at distance 3 from the centre, abstand is 2, not 0. Callers must therefore go by
    // lageGeradeKreis.
    if (punktLage == TPunktLage::liegtInnen) {
        lageGeradeKreis = TLageGeradeKreis::sekante;
        zeileAnfuegen("Der Lotfußpunkt liegt im Kreisinneren. Die Gerade ist Sekante.");
    } else if (punktLage == TPunktLage::liegtAuf) {
        lageGeradeKreis = TLageGeradeKreis::tangente;
        zeileAnfuegen("Der Lotfußpunkt liegt auf dem Kreis. Die Gerade ist Tangente und der "
                      "Lotfußpunkt ist der Berührpunkt.");
    } else {
        lageGeradeKreis = TLageGeradeKreis::passante;
        zeileAnfuegen("Der Lotfußpunkt liegt außerhalb des Kreises. Die Gerade ist Passante.");
    }
    return strecke;
}

// ---- rays -------------------------------------------------------------------

TPunktePaarR2 TEuklidGeoR2::abstandStreckeKreisHalbGerade(const TGeradeR2& halbgerade,
                                                          const TKreisR2& kreis,
                                                          long double& abstand)
{
    // The ray must not cross the circle; this is a precondition and is not checked here. It starts
    // at the position vector and runs in the sense of the direction vector.
    const TVektorR2& m = kreis.mittelpunkt;
    const TVektorR2& anfang = halbgerade.ortsVektor;
    naechster("Bestimmen des Abstandes einer Halbgeraden von einem Kreis (wobei die Halbgerade "
              "den Kreis nicht schneidet)");
    zeileAnfuegen("Um den Abstand der Halbgeraden vom Kreis zu bestimmen, wird das Lot vom "
                  "Kreismittelpunkt "s +
                  vektorToStr(m, 2) +
                  " auf die Gerade, zu der die Halbgerade ergänzt wurde, bestimmt.");
    const TVektorR2 f = lotStrecke(m, halbgerade).punkt2;
    zeileAnfuegen("Der Fußpunkt des Lotes ist "s + vektorToStr(f, 2));

    // If the foot lies on the ray, it is also the point of the ray nearest to the centre, so the
    // shortest segment is that from the foot to the circle. The position reported by the call is
    // not needed, only its pair and distance.
    if (lagePunktHalbgerade(f, halbgerade) == TPunktLage::liegtAuf) {
        zeileAnfuegen("Da der Lotfußpunkt auf der Halbgeraden liegt, werden der Abstand des "
                      "Lotfußpunktes vom Kreis und die Abstandsstrecke bestimmt.");
        TPunktLage punktLage = TPunktLage::liegtAussen;
        return abstandStrecke(f, kreis, punktLage, abstand);
    }

    zeileAnfuegen("Der Lotfußpunkt liegt nicht auf der Halbgeraden.");
    zeileAnfuegen("Daher wird die Verbindungsstrecke s zwischen Kreismittelpunkt und "
                  "Anfangspunkt der Halbgeraden betrachtet.");
    // The segment from the centre to the start point (which lies outside or
    // on the circle) meets the circle once, at the radius towards the start.
    TVektorR2 s;
    // With the foot off the ray, the distance from the centre grows along the ray, so the start is
    // the nearest point. For the unit circle about the origin and a ray from (3, 4) in the
    // direction (1, 0) the foot is (0, 4); the result is s = (0.6, 0.8) and the distance 4.
    const auto q = abstandsQuadrat(*this, anfang, m);
    if (const auto rr = q ? radiusQuadrat(kreis) : std::nullopt) {
        // exact data: the point and the distance from the exact squares
        s = kreisPunktZu(*punktExakt(m), *punktExakt(anfang), *q, *rr);
        abstand = wurzelAbstand(*q, *rr);
    } else {
        // The start is not the centre, because it lies outside or on the circle, so there is a
        // direction to normalise unless the radius is 0.
        s = vektorSumme(m, skalarMultiplikation(kreis.radius, normiert(vektorDifferenz(anfang, m))));
        abstand = betrag(vektorDifferenz(s, anfang));
    }
    zeileAnfuegen("Der Schnittpunkt der Strecke mit dem Kreis ist S="s + vektorToStr(s, 2));
    zeileAnfuegen(
        "Die Abstandsstrecke ist die Verbindung zwischen S und dem Anfangspunkt der Halbgeraden.");
    return {s, anfang};
}

TPunktePaarR2 TEuklidGeoR2::abstandStreckePunktHalbGerade(const TVektorR2& p,
                                                          const TGeradeR2& halbgerade,
                                                          TPunktLage& punktLage,
                                                          long double& abstand)
{
    // For the ray from (0, 0) in the direction (1, 0): p = (3, 2) has the foot (3, 0) and the
    // distance 2; p = (-3, 4) has its foot behind the start, so the distance is 5 from (0, 0); p =
    // (-3, 0) lies before the ray at the distance 3. The pair starts with p in each case.
    const TVektorR2& a = halbgerade.ortsVektor;
    naechster("Bestimmung der Abstandsstrecke zwischen einem Punkt und einer Halbgeraden");
    // Tested first, because otherwise the vector from the start to the foot would be the zero
    // vector, which has no direction to compare with that of the ray.
    if (sindIdentisch(p, a)) {
        punktLage = TPunktLage::liegtAuf;
        abstand = 0;
        zeileAnfuegen("Da der Vektor zum gegebenen Punkt P und der Ortsvektor der Halbgeraden "
                      "identisch sind, liegt P auf der Halbgeraden.");
        return {p, p};
    }

    zeileAnfuegen(
        "Dazu wird vom gegebenen Punkt P das Lot auf die zur Halbgeraden gehörige Gerade gefällt.");
    const TVektorR2 f = lotStrecke(p, halbgerade).punkt2;
    const TVektorR2 w = vektorDifferenz(f, a);
    const bool gleichgerichtet = sindGleichgerichtet(w, halbgerade.richtungsVektor);

    // Foot and point coincide if p lies on the extended line; the direction then tells whether it
    // is on the ray or behind its start.
    if (sindIdentisch(p, f)) {
        if (gleichgerichtet) {
            punktLage = TPunktLage::liegtAuf;
            abstand = 0;
            zeileAnfuegen("Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der "
                          "Richtungsvektor der Halbgeraden gleichgerichtet sind und Lotanfangs- "
                          "und -endpunkt identisch sind, liegt der Punkt P auf der Halbgeraden.");
            return {p, p};
        }
        punktLage = TPunktLage::liegtVor;
        zeileAnfuegen("Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der "
                      "Richtungsvektor der Halbgeraden entgegengesetzt gerichtet sind und "
                      "Lotanfangs- und -endpunkt identisch sind, liegt der Punkt P vor der "
                      "Halbgeraden.");
        zeileAnfuegen(
            "Die Abstandsstrecke ist die Strecke vom Punkt P zum Anfangspunkt der Halbgeraden.");
        // The helper needs the leading :: because the reference parameter abstand hides it in this
        // method.
        abstand = ::abstand(*this, p, a);
        return {p, a};
    }

    punktLage = TPunktLage::liegtNichtAuf;
    zeileAnfuegen(
        "Da Lotanfangs- und -endpunkt verschieden sind, liegt P nicht auf der Halbgeraden.");
    TPunktePaarR2 strecke;
    // This case stands before the one on the direction because the vector w is zero here, so
    // gleichgerichtet says nothing useful about the position of the foot.
    if (sindIdentisch(f, a)) {
        strecke = {p, f};
        zeileAnfuegen("Der Lotendpunkt und der Anfangspunkt der Halbgeraden sind identisch. Daher "
                      "ist die Abstandsstrecke identisch mit dem Lot.");
    } else if (gleichgerichtet) {
        strecke = {p, f};
        zeileAnfuegen("Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der "
                      "Richtungsvektor der Halbgeraden gleichgerichtet sind, liegt der "
                      "Lotfußpunkt auf der Halbgeraden.");
        zeileAnfuegen("Die Abstandsstrecke ist identisch mit dem Lot.");
    } else {
        // The foot lies behind the start, so it is not part of the ray, and the start is the
        // nearest point that is.
        strecke = {p, a};
        zeileAnfuegen("Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der "
                      "Richtungsvektor der Halbgeraden entgegengesetzt gerichtet sind, liegt der "
                      "Lotfußpunkt nicht auf der Halbgeraden.");
        zeileAnfuegen(
            "Die Abstandsstrecke ist die Strecke vom Punkt P zum Anfangspunkt der Halbgeraden.");
    }
    // Measured once for all three cases above, from the end points actually returned, so the
    // distance and the pair agree.
    abstand = ::abstand(*this, strecke.punkt1, strecke.punkt2);
    return strecke;
}
