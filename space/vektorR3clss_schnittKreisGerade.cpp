// TEuklidGeoR3: a circle in space against a line, a ray and a segment: how
// the line meets the circle's plane, then distances compared with the
// radius, with the worked text. A pair with only one point holds it twice;
// where the steps write no result the record comes back zero-filled.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"
#include "core/wurzelZahl.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

// Finds how a line, a ray or a segment lies to a circle in space and which points they share.
// schnittKreisGerade sorts the line against the circle's plane and passes a line within the plane
// on to schnittKreisGeradeInSelberEbene; the ray and segment methods run it on their carrier line
// and then check which of its points they contain. Chord ends usually hold a square root, so
// exakteSehne keeps them as rational parts where the data allow it, and sehnenEndeAuf decides from
// signs whether an end belongs to the ray or segment. The position goes out by reference and
// decides how the returned pair is to be read.
int TEuklidGeoR3::vorzeichenMitWurzel(const mpq_class& a, int vorzeichen, const mpq_class& q)
{
    // The leading :: is needed: without it the name would find this member again and the call
    // would recurse without end.
    return ::vorzeichenMitWurzel(a, vorzeichen, q);
}

int TEuklidGeoR3::vorzeichenMitZweiWurzeln(const mpq_class& a, int v1, const mpq_class& q1, int v2,
                                           const mpq_class& q2)
{
    // Here too the :: selects the free function instead of this member.
    return ::vorzeichenMitZweiWurzeln(a, v1, q1, v2, q2);
}

bool TEuklidGeoR3::sehnenEndeAuf(const TExakteSehne& s, int vorzeichen, bool bisEins)
{
    // Sign of t itself: a negative t lies behind the start point.
    if (vorzeichenMitWurzel(s.tFuss, vorzeichen, s.q) < 0)
        return false;
    // 1 - t = (1 - tFuss) - vorzeichen*sqrt(q), which is why the sign of the root is turned round
    // here.
    return !bisEins || vorzeichenMitWurzel(1 - s.tFuss, -vorzeichen, s.q) >= 0;
}

// Tells a pair that holds one point twice from the two ends of a chord. The comparison has no
// tolerance, so that the ends of a very short chord are not merged just for being close.
bool TEuklidGeoR3::einPunkt(const TPunktePaarR3& paar) const
{
    const auto q1 = exakt(paar.punkt1);
    const auto q2 = exakt(paar.punkt2);
    if (q1 && q2)
        return exaktR3::gleich(*q1, *q2);
    // Without exact values for both points, the stored coordinates have to agree in all three
    // components.
    return paar.punkt1.x == paar.punkt2.x && paar.punkt1.y == paar.punkt2.y && paar.punkt1.z == paar.punkt2.z;
}

// Solves |o + t*u - m|^2 = r^2 around the foot of the perpendicular from m, which gives t = tFuss
// ± sqrt(q). Example: m = (0,0,0), r^2 = 25, o = (-10,3,0), u = (2,0,0) give tFuss = 20/4 = 5, the
// foot (0,3,0) and q = (25 - 9)/4 = 4, so t = 7 and t = 3 with the ends (4,3,0) and (-4,3,0). The
// circle's plane is not looked at, so the result is a chord of the circle only if the line lies in
// that plane.
std::optional<TEuklidGeoR3::TExakteSehne> TEuklidGeoR3::exakteSehne(const TVektorR3& mittelpunkt,
                                                                   const std::optional<mpq_class>& radiusQuadrat,
                                                                   const TGeradeR3& gerade) const
{
    const auto m = exakt(mittelpunkt);
    const auto o = exakt(gerade.ortsVektor);
    const auto u = exakt(gerade.richtungsVektor);
    // The test for a zero direction comes last because it needs u to be present, and it has to
    // come before the division by uu below.
    if (!m || !o || !u || !radiusQuadrat || exaktR3::istNull(*u))
        return std::nullopt;
    const mpq_class uu = exaktR3::skalar(*u, *u);
    TExakteSehne s;
    // The parameter is measured in lengths of u, not in units of distance, so it fits the 0 to 1
    // range of a segment whose line runs from end to end.
    s.tFuss = exaktR3::skalar(exaktR3::differenz(*m, *o), *u) / uu;
    const TExakterVektorR3 fuss = exaktR3::summe(*o, exaktR3::mal(s.tFuss, *u));
    const TExakterVektorR3 lot = exaktR3::differenz(*m, fuss);
    // Dividing by uu turns the squared half chord into the square of a parameter step.
    s.q = (*radiusQuadrat - exaktR3::skalar(lot, lot)) / uu;
    // For q = 0 the line only touches and for q < 0 it misses; neither has two ends, so there is
    // no chord to return.
    if (sgn(s.q) <= 0)
        return std::nullopt;
    // Coordinate i of an end: fuss_i + vorzeichen*sign(u_i)*sqrt(q*u_i^2).
    const auto ende = [&](int vorzeichen) {
        const mpq_class* f[] = {&fuss.x, &fuss.y, &fuss.z};
        const mpq_class* r[] = {&u->x, &u->y, &u->z};
        long double w[3];
        // The root of q*u_i^2 yields |u_i|*sqrt(q), so the sign of u_i has to be put back
        // separately. In the example for this method x is 0 + sqrt(4*4) = 4 for vorzeichen 1,
        // while y has u_i = 0 and stays at the foot's 3.
        for (int i = 0; i < 3; ++i)
            w[i] = exaktR3::summeMitWurzel(*f[i], vorzeichen * sgn(*r[i]), s.q * *r[i] * *r[i]);
        return erzeugeVektor(w[0], w[1], w[2]);
    };
    // The order is relied on: punkt1 belongs to the sign +1 and punkt2 to -1, and callers pass
    // just these signs to sehnenEndeAuf when they ask about the two points.
    s.punkte = {ende(1), ende(-1)};
    return s;
}

// Expects a line that lies in the circle's plane and does not test this itself. The foot of the
// perpendicular from the centre is the point of the line nearest to it, so comparing its distance
// with the radius settles the case: two points, one touching point or none.
TPunktePaarR3 TEuklidGeoR3::schnittKreisGeradeInSelberEbene(const TKreisR3& kreis,
                                                            const TGeradeR3& gerade,
                                                            TLageKreisGeradeR3& lageKreisGeradeR3)
{
    using L = TLageKreisGeradeR3;
    naechster("Bestimmung des Schnitts zwischen einem Kreis und einer Geraden, die in derselben "
              "Ebene liegen");
    zeileAnfuegen(kreisToStr(kreis, 'k', 'l', 2));
    zeileAnfuegen(geradeToStr(gerade, 'r', 2));
    zeileAnfuegen("Da die Gerade in der Kreisebene liegt, wird das Lot vom Kreismittelpunkt auf die "
                  "Gerade gefällt.");
    // The perpendicular runs from the centre to the line, so its second point is the foot.
    const TVektorR3 fuss = lotStrecke(kreis.mittelpunkt, gerade).punkt2;
    // This rounded length serves the text and the half chord below; the case itself is chosen by
    // vergleicheAbstand from the points and the circle.
    const long double h = abstandOhneText(kreis.mittelpunkt, fuss);
    zeileAnfuegen("Lotfußpunkt = "s + vektorToStr(fuss, 2));
    zeileAnfuegen("Länge des Lotes = "s + floatToDezimalStr(h));
    const long double r = kreis.radius;
    switch (vergleicheAbstand(kreis.mittelpunkt, fuss, kreis)) {
    case -1: {
        zeileAnfuegen("Da die Länge des Lotes kleiner als der Kreisradius ist, schneidet die Gerade "
                      "den Kreis zweimal.");
        lageKreisGeradeR3 = L::geradeSchneidetKreis;
        // Half the chord by Pythagoras: a radius of 5 and a perpendicular of 3 give 4.
        const long double d = std::sqrt(r * r - h * h);
        // With length 1, so that d*e is a step of exactly the half chord along the line.
        const TVektorR3 e = normiert(gerade.richtungsVektor);
        // Exact data: the ends from their exact parts (r^2 - h^2 rounded
        // would lose the chord of a line close to a tangent).
        const auto sehne = exakteSehne(kreis.mittelpunkt, exaktesRadiusQuadrat(kreis), gerade);
        // Both ways give the end in the direction of the line first and the opposite end second,
        // so punkt1 means the same end whichever way was taken.
        const TPunktePaarR3 schnitt = sehne ? sehne->punkte
                                            : TPunktePaarR3{vektorSumme(fuss, skalarMultiplikation(d, e)),
                                                            vektorSumme(fuss, skalarMultiplikation(-d, e))};
        zeileAnfuegen("Die Schnittvektoren s1,s2 ergeben sich als Summe aus dem Lotfußpunktvektor l "
                      "und einem Vielfachen des normierten Geradenrichtungsvektors.");
        zeileAnfuegen("s1=l+d*"s + vektorToStr(e, 2) + "=" + vektorToStr(schnitt.punkt1, 2));
        return schnitt;
    }
    case 0:
        lageKreisGeradeR3 = L::geradeLiegtInEbeneUndIstTangente;
        zeileAnfuegen("Da die Länge des Lotes gleich dem Kreisradius ist, ist die Gerade Tangente an "
                      "den Kreis.");
        zeileAnfuegen("Der Berührpunkt ist der Lotfußpunkt.");
        // The touching point fills both places, so callers can read punkt1 alone.
        return {fuss, fuss};
    default:
        lageKreisGeradeR3 = L::geradeLiegtimKreisAeusseren;
        zeileAnfuegen("Da die Länge des Lotes größer als der Kreisradius ist, verläuft die Gerade im "
                      "Kreisäußeren.");
        return {};
    }
}

// Sorts by how the line meets the plane. If it pierces the plane, the piercing point is compared
// with the circle; if it lies in the plane, the two-dimensional case takes over; if it is
// parallel, there is no point. The position is set on each path, and the ray and segment methods
// build on that.
TPunktePaarR3 TEuklidGeoR3::schnittKreisGerade(const TKreisR3& kreis, const TGeradeR3& gerade,
                                               TLageKreisGeradeR3& lageKreisGeradeR3)
{
    using L = TLageKreisGeradeR3;
    naechster("Berechnung des Schnitts eines Kreises und einer Geraden in Parameterform");
    zeileAnfuegen("Es wird der Schnitt zwischen der Geraden und der Kreisebene untersucht.");
    TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
    // p is used only in the case of a piercing line.
    const TVektorR3 p = schnittGeradeEbene(gerade, kreis.ebene, lage);
    switch (lage) {
    case TLageGeradeEbene::geradeSchneidetEbene: {
        const TVektorR3& m = kreis.mittelpunkt;
        zeileAnfuegen("Da die Gerade und die Kreisebene sich im Punkt "s + vektorToStr(p, 2) +
                      " schneiden, wird der Abstand dieses Punktes " + "vom Kreismittelpunkt " +
                      vektorToStr(m, 2) + " bestimmt.");
        const long double a = abstandOhneText(p, m);
        zeileAnfuegen("Der Abstand beträgt "s + floatToDezimalStr(a) + ".");
        switch (vergleicheAbstand(p, m, kreis)) {
        case -1:
            lageKreisGeradeR3 = L::geradeSchneidetKreisInneres;
            zeileAnfuegen("Da der Abstand kleiner als der Kreisradius ist, schneidet die Gerade das "
                          "Kreisinnere.");
            break;
        case 0: {
            const TVektorR3 radius = vektorDifferenz(p, m);
            // On the circle the line counts as a tangent if it is perpendicular to the radius at
            // that point. For a circle around (0,0,0) in the xy plane and p = (5,0,0), the
            // direction (0,1,1) gives the product 0, a tangent, while (1,0,1) gives 5, a plain
            // cut.
            if (skalarNull(skalarProdukt(gerade.richtungsVektor, radius),
                                            gerade.richtungsVektor, radius)) {
                lageKreisGeradeR3 = L::geradeSchneidetEbeneUndIstTangente;
                zeileAnfuegen("Da der Abstand gleich dem Kreisradius ist und der Richtungsvektor der "
                              "Geraden senkrecht auf einem Radiusvektor steht, ist die Gerade "
                              "Tangente an den Kreis.");
            } else {
                lageKreisGeradeR3 = L::geradeSchneidetKreis;
                zeileAnfuegen("Da der Abstand gleich dem Kreisradius ist, schneidet die gerade den "
                              "Kreis.");
                zeileAnfuegen("Sie ist aber nicht Tangente, da der Richtungsvektor der Geraden nicht "
                              "senkrecht auf einem Radiusvektor steht.");
            }
            break;
        }
        default:
            lageKreisGeradeR3 = L::geradeSchneidetKreisAeusseres;
            zeileAnfuegen("Da der Abstand größer als der Kreisradius ist, schneidet die Gerade das "
                          "Kreisäußere.");
            break;
        }
        // Returned for a point inside, on or outside the circle alike. The pair is the cut with
        // the plane, and only the position says whether it is also a point of the circle.
        return {p, p};
    }
    case TLageGeradeEbene::geradeLiegtInEbene:
        zeileAnfuegen("Da die Gerade in der Kreisebene liegt, wird nun der Schnitt zwischen der "
                      "Geraden und dem Kreis untersucht.");
        return schnittKreisGeradeInSelberEbene(kreis, gerade, lageKreisGeradeR3);
    // Goes on below the switch, where the parallel case is finished.
    case TLageGeradeEbene::geradeEchtParallelZurEbene:
        break;
    }
    lageKreisGeradeR3 = L::geradeParallelZurKreisEbene;
    zeileAnfuegen("Da die Gerade echt parallel zur Kreisebene verläuft, gibt es keinen Schnittpunkt.");
    return {};
}

// Extends the ray to a line, takes the line's position and points, and then keeps or changes the
// position according to which points the ray contains. The returned pair is still that of the
// line, even if the ray misses it; it is changed only where the ray holds exactly one end of a
// chord. Callers therefore need the position to know whether the points belong to the ray.
TPunktePaarR3 TEuklidGeoR3::schnittKreisHalbgerade(const TKreisR3& kreis,
                                                   const TGeradeR3& halbgerade,
                                                   TLageStrHgKreisR3& lageStrHgKreisR3)
{
    using L = TLageStrHgKreisR3;
    naechster("Schnitt eines Kreises mit einer Halbgeraden");
    zeileAnfuegen("Die Halbgerade wird zu einer Geraden ergänzt und deren Schnitt mit dem Kreis "
                  "bestimmt.");
    // A start value only; schnittKreisGerade sets the position on each of its paths.
    TLageKreisGeradeR3 lageGerade = TLageKreisGeradeR3::geradeParallelZurKreisEbene;
    TPunktePaarR3 schnitt = schnittKreisGerade(kreis, halbgerade, lageGerade);
    // For points that are not ends of an exact chord; those are decided by sehnenEndeAuf.
    const auto aufHalbgerade = [&](const TVektorR3& p) {
        return lagePunktHalbgerade(p, halbgerade) == TPunktLage::liegtAuf;
    };
    // The ends of a chord (irrational for exact data) by their exact line
    // parameters where there are such.
    const auto sehne = exakteSehne(kreis.mittelpunkt, exaktesRadiusQuadrat(kreis), halbgerade);
    // The closing sentence of the case, appended last.
    const auto ergebnis = [&](L lage, const std::string& schluss) {
        lageStrHgKreisR3 = lage;
        zeileAnfuegen(schluss);
    };
    // For a line that pierces the plane, sehne may hold a value as well, but it is read only in
    // the branch with two different points, which such a line doesn't reach.
    switch (lageGerade) {
    case TLageKreisGeradeR3::geradeParallelZurKreisEbene:
        ergebnis(L::strhgParallel, "Da die Gerade echt parallel zur Kreisebene verläuft, verläuft "
                                   "auch die Halbgerade echt parallel zur Kreisebene.");
        break;
    case TLageKreisGeradeR3::geradeSchneidetKreisInneres:
        zeileAnfuegen("Nun muss noch die Lage des Schnittpunktes bzgl. der Halbgeraden untersucht "
                      "werden.");
        // If the piercing point is behind the start, the ray never reaches the plane. It no longer
        // matters then whether the point is inside, on or outside the circle, so these cases share
        // strHgSchraeg.
        if (aufHalbgerade(schnitt.punkt1))
            ergebnis(L::strHgSchneidetInneres,
                     "Da die Gerade das Kreisinnere schneidet und der Schnittpunkt auf der "
                     "Halbgeraden liegt, schneidet auch die Halbgerade das Kreisinnere.");
        else
            ergebnis(L::strHgSchraeg,
                     "Die Gerade schneidet das Kreisinnere, der Schnittpunkt liegt aber nicht auf "
                     "der Halbgeraden. Die Halbgerade liegt außerhalb der Kreisebene und verläuft "
                     "nicht parallel zu ihr.");
        break;
    case TLageKreisGeradeR3::geradeSchneidetKreisAeusseres:
        zeileAnfuegen("Nun muss noch die Lage des Geradenschnittpunktes bzgl. der Halbgeraden "
                      "untersucht werden.");
        if (aufHalbgerade(schnitt.punkt1))
            ergebnis(L::strHgSchneidetAeusseres, "Da dieser Punkt auch auf der Halbgeraden liegt, "
                                                 "schneidet die Halbgerade das Kreisäußere.");
        else
            ergebnis(L::strHgSchraeg,
                     "Da dieser Punkt nicht auf der Halbgeraden liegt, schneidet die Halbgerade die "
                     "Kreisebene nicht (und liegt auch nicht parallel zu ihr)");
        break;
    case TLageKreisGeradeR3::geradeLiegtimKreisAeusseren:
        ergebnis(L::strHgLiegtImAeusseren, "Da die Gerade im Kreisäußeren liegt, liegt auch die "
                                           "Halbgerade im Kreisäußeren.");
        break;
    case TLageKreisGeradeR3::geradeSchneidetKreis:
        // The same position arises in two ways: a line piercing the plane on the circle gives one
        // point twice, a line within the plane gives the two ends of a chord. Comparing the points
        // tells them apart.
        if (einPunkt(schnitt)) {
            // The line pierces the plane on the circle.
            zeileAnfuegen("Da nur ein Schnittpunkt existiert, muss dessen Lage bzgl. der Halbgeraden "
                          "untersucht werden.");
            if (aufHalbgerade(schnitt.punkt1))
                ergebnis(L::strHgSchneidetEinmalUndLiegtNichtInEbene,
                         "Da der Schnittpunkt auf der Halbgeraden liegt, schneidet die Halbgerade "
                         "den Kreis einmal. Die Halbgerade liegt nicht in der Kreisebene");
            else
                ergebnis(L::strHgSchraeg,
                         "Da der Schnittpunkt nicht auf der Halbgeraden liegt, schneidet die "
                         "Halbgerade den Kreis nicht. Die Halbgerade liegt außerhalb der Kreisebene "
                         "und verläuft nicht parallel zu ihr.");
        } else {
            zeileAnfuegen("Nun muss noch die Lage der Schnittpunkte bzgl. der Halbgeraden untersucht "
                          "werden.");
            // Signs +1 and -1 match punkt1 and punkt2. For a ray from (0,3,0) along (2,0,0) and
            // radius 5 around (0,0,0), tFuss = 0 and q = 4 give t = 2 and t = -2, so only the
            // first end is on the ray.
            const bool auf1 = sehne ? sehnenEndeAuf(*sehne, 1, false) : aufHalbgerade(schnitt.punkt1);
            const bool auf2 = sehne ? sehnenEndeAuf(*sehne, -1, false) : aufHalbgerade(schnitt.punkt2);
            if (auf1 && auf2) {
                ergebnis(L::strHgSchneidetZweimal, "Da beide Schnittpunkte auf der Halbgeraden "
                                                   "liegen, schneidet die Halbgerade den Kreis "
                                                   "zweimal.");
            } else if (auf1 || auf2) {
                const TVektorR3 p = auf1 ? schnitt.punkt1 : schnitt.punkt2;
                // Both places get the end that was hit, so the end behind the start does not reach
                // the caller.
                schnitt = {p, p};
                ergebnis(L::strHgSchneidetEinmalUndLiegtInEbene,
                         "Da nur "s + vektorToStr(p, 2) + " auf der Halbgeraden liegt, " +
                             "schneidet die Halbgerade den Kreis einmal. Sie liegt in der "
                             "Kreisebene.");
            } else {
                // Both ends lie behind the start, so the start is outside the circle: from a point
                // inside, one end would always lie ahead.
                ergebnis(L::strHgLiegtImAeusseren, "Da keiner der beiden Schnittpunkte auf der "
                                                   "Halbgeraden liegt, liegt die Halbgerade im "
                                                   "Kreisäußeren.");
            }
        }
        break;
    case TLageKreisGeradeR3::geradeSchneidetEbeneUndIstTangente:
        zeileAnfuegen("Nun muss noch die Lage des Berührpunktes bzgl. der Halbgeraden untersucht "
                      "werden.");
        // Three outcomes: touching point missed, touched exactly at the start, or touched further
        // along. A ray that begins at the touching point counts as a single cut and not as a
        // tangent.
        if (!aufHalbgerade(schnitt.punkt1))
            ergebnis(L::strHgSchraeg,
                     "Die Gerade schneidet die Ebene und ist Tangente an den Kreis. Der Berührpunkt "
                     "liegt aber nicht auf der Halbgeraden. Die Halbgerade liegt außerhalb der "
                     "Kreisebene und verläuft nicht parallel zu ihr.");
        else if (sindIdentisch(schnitt.punkt1, halbgerade.ortsVektor))
            ergebnis(L::strHgSchneidetEinmalUndLiegtNichtInEbene,
                     "Die Gerade schneidet die Ebene und ist Tangente an den Kreis. Der Berührpunkt "
                     "ist mit dem Anfangspunkt der Halbgeraden identisch. Die Halbgerade liegt "
                     "nicht in der Kreisebene.");
        else
            ergebnis(L::strHgTangenteUndNichtInEbene,
                     "Die Gerade schneidet die Ebene und ist Tangente an den Kreis. Da der "
                     "Berührpunkt auf der Halbgeraden liegt, aber vom Anfangspunkt der Halbgeraden "
                     "verschieden ist, ist die Halbgerade Tangente an den Kreis. Sie liegt nicht in "
                     "der Kreisebene");
        break;
    case TLageKreisGeradeR3::geradeLiegtInEbeneUndIstTangente:
        zeileAnfuegen("Nun muss noch die Lage des Berührpunktes bzgl. der Halbgeraden untersucht "
                      "werden:");
        // In the plane the start point gets no case of its own: a ray beginning at the touching
        // point counts as a tangent here.
        if (aufHalbgerade(schnitt.punkt1))
            ergebnis(L::strHgTangenteUndInEbene,
                     "Da der Berührpunkt auch auf der Halbgeraden liegt, ist die Halbgerade Tangente "
                     "an den Kreis (und liegt in der Kreisebene)");
        else
            ergebnis(L::strHgLiegtImAeusseren, "Da der Berührpunkt nicht auf der Halbgeraden liegt, "
                                               "liegt die Halbgerade im Kreisäußeren.");
        break;
    }
    return schnitt;
}

// Like the ray method, but with two bounds instead of one and with a stricter result: the pair is
// filled only with points that lie on the circle and on the segment. Otherwise it stays as
// created, and the position alone carries the answer.
TPunktePaarR3 TEuklidGeoR3::schnittStreckeKreis(const TPunktePaarR3& strecke, const TKreisR3& kreis,
                                                TLageStrHgKreisR3& lageStreckeKreisR3)
{
    using L = TLageStrHgKreisR3;
    naechster("Bestimmung des Schnitts zwischen einer Strecke und einem Kreis");
    const TGeradeR3 g = erzeugeGerade(strecke.punkt1, strecke.punkt2);
    zeileAnfuegen("Zunächst wird die Gerade durch die Streckenendpunkte bestimmt: "s +
                  geradeToStr(g, 'r', 2));
    TLageKreisGeradeR3 lageGerade = TLageKreisGeradeR3::geradeParallelZurKreisEbene;
    const TPunktePaarR3 q = schnittKreisGerade(kreis, g, lageGerade);
    // Shared by the cases in which the line pierces the plane at a point that is not on the
    // segment.
    const char* nichtAufStrecke = "Da der Geradenschnittpunkt nicht auf der Stecke liegt, schneidet "
                                  "die Strecke nicht die Kreisebene und liegt auch nicht parallel "
                                  "zu ihr.";
    const auto aufStrecke = [&](const TVektorR3& p) {
        return lagePunktStrecke(p, strecke) == TPunktLage::liegtAuf;
    };
    // The ends of a chord by their exact line parameters (g runs from
    // punkt1 at t = 0 to punkt2 at t = 1) where there are such.
    const auto sehne = exakteSehne(kreis.mittelpunkt, exaktesRadiusQuadrat(kreis), g);
    // Starts empty and is set only where the segment meets the circle.
    TPunktePaarR3 ergebnis;
    // The position and the closing sentence of the case, appended last.
    const auto fall = [&](L lage, const std::string& schluss) {
        lageStreckeKreisR3 = lage;
        zeileAnfuegen(schluss);
    };
    // A cut point of the line on the segment: the result is the line's pair.
    const auto schnittpunktFall = [&](L lage, const char* schluss) {
        if (aufStrecke(q.punkt1)) {
            ergebnis = q;
            fall(lage, schluss);
        } else {
            fall(L::strHgSchraeg, nichtAufStrecke);
        }
    };
    switch (lageGerade) {
    case TLageKreisGeradeR3::geradeParallelZurKreisEbene:
        fall(L::strhgParallel, "Da die Gerade echt parallel zur Kreisebene verläuft, verläuft auch "
                               "die Strecke echt parallel zur Kreisebene.");
        break;
    case TLageKreisGeradeR3::geradeSchneidetKreisInneres:
    case TLageKreisGeradeR3::geradeSchneidetKreisAeusseres: {
        // Inside and outside differ only in position and wording, so one branch serves both.
        const bool innen = lageGerade == TLageKreisGeradeR3::geradeSchneidetKreisInneres;
        zeileAnfuegen((innen ? "Da die Gerade das Kreisinnere, aber nicht den Kreis schneidet, muss "
                               "die Lage des Schnittpunktes "s
                             : "Da die Gerade das Kreisäußere, aber nicht den Kreis schneidet, muss "
                               "die Lage des Schnittpunktes "s) +
                      vektorToStr(q.punkt1) + " bzgl. der Strecke bestimmt werden.");
        // ergebnis is left alone even if the point is on the segment, because that point belongs
        // to the plane and not to the circle.
        if (aufStrecke(q.punkt1))
            fall(innen ? L::strHgSchneidetInneres : L::strHgSchneidetAeusseres,
                 innen ? "Da der Geradenschnittpunkt auf der Stecke liegt, schneidet auch die "
                         "Strecke das Kreisinnere."
                       : "Da der Geradenschnittpunkt auf der Stecke liegt, schneidet auch die "
                         "Strecke das Kreisäußere.");
        else
            fall(L::strHgSchraeg, nichtAufStrecke);
        break;
    }
    case TLageKreisGeradeR3::geradeLiegtimKreisAeusseren:
        fall(L::strHgLiegtImAeusseren, "Da die Gerade im Kreisäußeren liegt, liegt auch die Strecke "
                                       "im Kreisäußeren.");
        break;
    case TLageKreisGeradeR3::geradeSchneidetKreis:
        // As for the ray, one point twice means that the line pierces the plane on the circle, and
        // two points mean a chord within the plane.
        if (einPunkt(q)) {
            zeileAnfuegen("Da die Gerade den Kreis einmal schneidet - Schnittpunkt: "s +
                          vektorToStr(q.punkt1, 2) +
                          "muss nun die Lage des Schnittpunktes bzgl. der Strecke untersucht "
                          "werden.");
            schnittpunktFall(L::strHgSchneidetEinmalUndLiegtNichtInEbene,
                             "Da der Geradenschnittpunkt auf der Strecke liegt, schneidet auch die "
                             "Strecke den Kreis in diesem Punkt. Die Strecke liegt nicht in der "
                             "Kreisebene.");
            break;
        }
        {
            zeileAnfuegen("Da die Gerade den Kreis zweimal schneidet - Schnittpunkte: "s +
                          vektorToStr(q.punkt1, 2) + " und " + vektorToStr(q.punkt2, 2) +
                          " muss nun die Lage der Schnittpunkte bzgl. der Strecke untersucht "
                          "werden.");
            // true adds the upper bound t <= 1. For the circle of radius 5 around (0,0,0), the
            // segment from (-5,3,0) to (5,3,0) has t = 0.9 and 0.1, so both ends are on it; from
            // (0,3,0) to (10,3,0) they are 0.4 and -0.4, so only the first is.
            const bool auf1 = sehne ? sehnenEndeAuf(*sehne, 1, true) : aufStrecke(q.punkt1);
            const bool auf2 = sehne ? sehnenEndeAuf(*sehne, -1, true) : aufStrecke(q.punkt2);
            if (auf1 && auf2) {
                ergebnis = q;
                fall(L::strHgSchneidetZweimal, "Da beide Schnittpunkte auf der Strecke liegen, "
                                               "schneidet auch die Strecke den Kreis in diesen "
                                               "Punkten.");
            } else if (auf1 || auf2) {
                const TVektorR3 p = auf1 ? q.punkt1 : q.punkt2;
                // Doubled, so that the pair holds no point off the segment.
                ergebnis = {p, p};
                fall(L::strHgSchneidetEinmalUndLiegtInEbene,
                     "Da nur "s + vektorToStr(p) +
                         " auf der Strecke liegt, schneidet die Strecke den Kreis nur in diesem "
                         "Punkt.");
            } else if (abstandOhneText(kreis.mittelpunkt, strecke.punkt1) < kreis.radius) {
                // With no chord end on it, the segment does not cross the circle and lies wholly
                // on one side, so one end point is enough to decide. From (-1,3,0) to (1,3,0) with
                // radius 5, the first end is about 3.16 from the centre, so the segment is inside.
                fall(L::strHgLiegtImInneren, "Da der Abstand des Kreismittelpunktes von einem "
                                             "Streckenendpunkt kleiner als der Kreisradius ist, "
                                             "liegt die Strecke im Kreisinneren.");
            } else {
                // The line does cut the circle here, but beyond the ends of the segment.
                fall(L::strHgLiegtImAeusseren, "Da der Abstand des Kreismittelpunktes von einem "
                                               "Streckenendpunkt größer als der Kreisradius ist, "
                                               "liegt die Strecke im Kreisäußeren.");
            }
        }
        break;
    case TLageKreisGeradeR3::geradeSchneidetEbeneUndIstTangente:
        zeileAnfuegen("Die Gerade schneidet die Kreisebene im Punkt "s + vektorToStr(q.punkt1) +
                      " und ist Tangente an den Kreis.");
        zeileAnfuegen("Es wird daher die Lage dieses Berührpunktes bzgl. der Strecke untersucht.");
        // An end point that touches the circle is not singled out, unlike the start of a ray: it
        // counts as a tangent as well.
        schnittpunktFall(L::strHgTangenteUndNichtInEbene,
                         "Da dieser Berührpunkt auch auf der Strecke liegt, berührt die Strecke den "
                         "Kreis in diesem Punkt und ist Teil einer Tangente. Sie liegt nicht in der "
                         "Kreisebene.");
        break;
    case TLageKreisGeradeR3::geradeLiegtInEbeneUndIstTangente:
        zeileAnfuegen("Die Gerade liegt in der Kreisebene und ist Tangente im Punkte "s +
                      vektorToStr(q.punkt1) + " an den Kreis. ");
        zeileAnfuegen("Es wird daher die Lage dieses Berührpunktes bzgl. der Strecke untersucht.");
        // schnittpunktFall does not fit here, since a miss would be reported as strHgSchraeg. This
        // segment lies in the plane, and as the other points of a tangent are outside the circle,
        // a miss means that the segment is outside.
        if (aufStrecke(q.punkt1)) {
            ergebnis = q;
            fall(L::strHgTangenteUndInEbene,
                 "Da dieser Berührpunkt auch auf der Strecke liegt, berührt die Strecke den Kreis in "
                 "diesem Punkt und ist Teil einer Tangente. Sie liegt in der Kreisebene.");
        } else {
            fall(L::strHgLiegtImAeusseren, "Da dieser Berührpunkt nicht auf der Strecke liegt, liegt "
                                           "die Strecke im Kreisäußeren (in der Kreisebene).");
        }
        break;
    }
    return ergebnis;
}
