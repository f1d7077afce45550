// TEuklidGeoR2: circular arcs and circle zones.

#include "linalg2d/vektorR2clss.h"

using namespace std::string_literals;

namespace {

const char* const geradeSenkrechtZuMP =
    "Es wird eine Gerade g erzeugt, die durch P verläuft und senkrecht auf dem Vektor MP steht";
const char* const richtungNachRechts =
    "Dabei wird der Richtungsvektor der Geraden so gewählt, dass er beim Durchlaufen von M nach P "
    "nach rechts weist";
const char* const parallelZurXAchse = "Als Durchmesser wird eine Parallele zur x-Achse gewählt";

// The chord that the line g cuts from the circle (with the text of the
// intersection): punkt1 is the end reached along g's direction from g's
// point, punkt2 the other.
TPunktePaarR2 sehnenEnden(TEuklidGeoR2& geo, const TGeradeR2& g, const TKreisR2& k)
{
    // lage is only an output of schnittGeradeKreis and is not evaluated here, so the caller has to
    // pass a line that cuts the circle.
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    const TPunktePaarR2 s = geo.schnittGeradeKreis(g, k, lage);
    // Needs g's point between the two ends, because then just one end lies ahead of it. For g from
    // (0;0) with direction (1;0) and s = (-3;0), (3;0) the test fails for punkt1 and the ends are
    // swapped.
    if (geo.sindGleichgerichtet(geo.vektorDifferenz(s.punkt1, g.ortsVektor), g.richtungsVektor))
        return s;
    return {s.punkt2, s.punkt1};
}

}  // namespace

// P is the midpoint of the chord and serves as the point of g. With M = (0;0), r = 5 and P =
// (3;0), g runs downwards from P, so the arc starts at (3;-4) and ends at (3;4).
TKreisBogenR2 TEuklidGeoR2::erzeugeKreisBogen(const TKreisR2& k, const TVektorR2& p)
{
    naechster("Erzeugen eines Kreisbogens aus gegebenem Kreis mit Mittelpunkt M und "
              "Sehnenmittelpunkt P innerhalb des Kreises");
    TKreisBogenR2 bogen;
    bogen.kr = k;
    const TVektorR2& m = k.mittelpunkt;
    const TVektorR2 v = vektorDifferenz(p, m);
    // For P = M the vector MP has no normal, so a diameter has to be chosen. It starts on the
    // right, which makes the counter-clockwise arc the upper half.
    if (istNullVektor(v)) {
        bogen.anfang = {m.x + k.radius, m.y};
        bogen.ende = {m.x - k.radius, m.y};
        zeileAnfuegen("Da P und M identisch sind, ist der Kreisbogen ein Halbkreis. Anfangs- und "
                      "Endpunkt des Bogens sind also Anfangs- und Endpunkt eines Kreisdurchmessers");
        zeileAnfuegen(parallelZurXAchse);
        return bogen;
    }
    const TGeradeR2 g{p, orthogonalerVektor(v, true)};
    zeileAnfuegen(geradeSenkrechtZuMP);
    zeileAnfuegen(richtungNachRechts);
    const TPunktePaarR2 enden = sehnenEnden(*this, g, k);
    zeileAnfuegen("Der Anfangspunkt des Bogens ist derjenige Schnittpunkt S1, für den gilt PS1 und "
                  "der Richtungsvektor der Geraden g sind gleichgerichtet");
    bogen.anfang = enden.punkt1;
    bogen.ende = enden.punkt2;
    return bogen;
}

TKreisBogenR2 TEuklidGeoR2::erzeugeKreisBogen(const TKreisR2& k, const TVektorR2& p1,
                                              const TVektorR2& p2)
{
    naechster("Erzeugen eines Kreisbogens aus gegebenem Kreis mit Mittelpunkt M und einer "
              "gegebenen Sehne P1P2");
    zeileAnfuegen("Anfangs- und Endpunkt des Bogens sind Anfangs- und Endpunkt der Sehne");
    return {k, p1, p2};
}

TKreisBogenR2 TEuklidGeoR2::erzeugeKreisBogen(const TVektorR2& p1, const TVektorR2& p2,
                                              long double h, bool mittelPunktRechts)
{
    const long double s = abstandZweiPunkte(p1, p2);
    // Follows from r^2 = (s/2)^2 + (r-h)^2. A chord of length 8 with h = 2 gives r = (16 + 4)/4 =
    // 5. h must not be 0.
    const long double r = ((s / 2) * (s / 2) + h * h) / (2 * h);
    const TVektorR2 u = normiert(orthogonalerVektor(vektorDifferenz(p2, p1), mittelPunktRechts));
    TKreisBogenR2 bogen;
    bogen.anfang = mittelPunktRechts ? p1 : p2;
    bogen.ende = mittelPunktRechts ? p2 : p1;
    // The centre lies r - h from the middle of the chord, 3 for s = 8 and h = 2. Once h exceeds
    // s/2 this turns negative and the centre changes sides: s = 8 and h = 8 give r = 5 and an
    // offset of -3.
    bogen.kr.mittelpunkt = vektorSumme(erzeugeMitte(p1, p2), skalarMultiplikation(r - h, u));
    bogen.kr.radius = r;
    return bogen;
}

TKreisZoneR2 TEuklidGeoR2::erzeugeKreisZone(const TKreisR2& k, const TVektorR2& p, long double h)
{
    naechster("Erzeugen einer Kreiszone aus gegebenem Kreis mit Mittelpunkt M, dem "
              "Sehnenmittelpunkt P innerhalb des Kreises und der Höhe h der Kreiszone");
    TKreisZoneR2 zone;
    zone.bogen1.kr = k;
    zone.bogen2.kr = k;
    const TVektorR2& m = k.mittelpunkt;
    const TVektorR2 v = vektorDifferenz(p, m);

    if (istNullVektor(v)) {
        zone.bogen1.anfang = {m.x + k.radius, m.y};
        zone.bogen2.ende = {m.x - k.radius, m.y};
        zeileAnfuegen("Da P und M identisch sind, ist eine Sehne der Kreiszone ein Durchmesser. "
                      "Anfangspunkt des 1. Bogens und Endpunkt des 2. Bogens sind also Anfangs- und "
                      "Endpunkt dieses Kreisdurchmessers");
        zeileAnfuegen(parallelZurXAchse);
        const TGeradeR2 parallele{{m.x, m.y + h}, {1, 0}};
        zeileAnfuegen("Der Endpunkt des 1. Bogens und der Anfangspunkt des 2. Bogens ergeben sich "
                      "als Schnitt einer zu dem Durchmesser parallelen Geraden (im Abstand h) mit "
                      "dem Kreis");
        TLageGeradeKreis lage = TLageGeradeKreis::passante;
        const TPunktePaarR2 s = schnittGeradeKreis(parallele, k, lage);
        // The two intersections are told apart by their side of M, so their order in s does not
        // matter. With M = (0;0), r = 5 and h = 3, bogen1 runs from (5;0) to (4;3) and bogen2 from
        // (-4;3) to (-5;0).
        const bool ersterLinks = s.punkt1.x <= m.x;
        zone.bogen1.ende = ersterLinks ? s.punkt2 : s.punkt1;
        zone.bogen2.anfang = ersterLinks ? s.punkt1 : s.punkt2;
        return zone;
    }

    // From here on v is not zero. bogen1 runs from the second chord to the one through P, bogen2
    // back again: M = (0;0), r = 5, P = (4;0) and h = 1 give bogen1 from (3;-4) to (4;-3) and
    // bogen2 from (4;3) to (3;4).
    const TGeradeR2 g{p, orthogonalerVektor(v, true)};
    zeileAnfuegen(geradeSenkrechtZuMP);
    zeileAnfuegen(richtungNachRechts);
    const TPunktePaarR2 aussen = sehnenEnden(*this, g, k);
    zeileAnfuegen("Der Endpunkt des 1. Bogens ist derjenige Schnittpunkt S1, für den gilt PS1 und der "
                  "Richtungsvektor der Geraden g sind gleichgerichtet");
    zeileAnfuegen("Der Anfangspunkt des 2. Bogens ist dann der andere Schnittpunkt");
    zone.bogen1.ende = aussen.punkt1;
    zone.bogen2.anfang = aussen.punkt2;

    zeileAnfuegen("Nun wird eine Gerade g1 bestimmt, die parallel zu g im Abstand h verläuft. Von "
                  "den beiden möglichen Parallelen wird diejenige gewählt, die näher an M liegt");
    // v points from M to P, so subtracting h times its unit vector moves towards M. The reversed
    // direction makes punkt1 of this chord the end of bogen2.
    const TGeradeR2 g1{vektorDifferenz(p, skalarMultiplikation(h, normiert(v))),
                       skalarMultiplikation(-1, g.richtungsVektor)};
    const TPunktePaarR2 innen = sehnenEnden(*this, g1, k);
    zeileAnfuegen("Zur Bestimmung von Anfangspunkt des 1. Bogens und Endpunkt des 2. Bogens wird "
                  "analog wie vorstehend verfahren");
    zone.bogen2.ende = innen.punkt1;
    zone.bogen1.anfang = innen.punkt2;
    return zone;
}

// M = (0;0), r = 5, P1 = (-4;3), P2 = (4;3) and h = 3 put M to the right of the chord: the
// parallel is y = 0, bogen1 runs from (-4;3) to (-5;0) and bogen2 from (5;0) to (4;3).
TKreisZoneR2 TEuklidGeoR2::erzeugeKreisZone(const TKreisR2& k, const TVektorR2& p1,
                                            const TVektorR2& p2, long double h)
{
    naechster("Erzeugen einer Kreiszone aus gegebenem Kreis mit Mittelpunkt M, einer Sehne P1P2 "
              "und der Höhe h der Kreiszone");
    // The zone's arcs run counter-clockwise (as they are drawn): from P1
    // when M lies on P1P2 or to its right, from P2 when it lies to the left
    // (as the centre of a circle on the chord P1P2 does).
    const bool rechts = kreuzVorzeichen(p1, p2, p1, k.mittelpunkt) <= 0;
    TKreisZoneR2 zone;
    zone.bogen1.kr = k;
    zone.bogen2.kr = k;
    zone.bogen1.anfang = rechts ? p1 : p2;
    zone.bogen2.ende = rechts ? p2 : p1;
    zeileAnfuegen(rechts ? "Anfangspunkt des ersten Bogens ist P1, Endpunkt des 2. Bogens ist P2"
                         : "Anfangspunkt des ersten Bogens ist P2, Endpunkt des 2. Bogens ist P1");
    zeileAnfuegen("Es wird eine Parallele zur Sehne P1P2 im Abstand h erzeugt");

    const TGeradeR2 g = erzeugeGerade(p1, p2);
    // Has to come before erzeugeParallele, which normalises a vector orthogonal to this direction.
    // The empty result drops the fields already set.
    if (istNullVektor(g.richtungsVektor))  // error 3: the chord has no direction
        return {};
    // rechts tells the side of M, so the zone extends from the chord towards the centre, and to
    // the right if M lies on the chord.
    const TGeradeR2 g1 = erzeugeParallele(g, h, rechts);

    // S1 is the end reached along P1P2's direction
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    const TPunktePaarR2 s = schnittGeradeKreis(g1, k, lage);
    zone.bogen1.ende = rechts ? s.punkt2 : s.punkt1;
    zone.bogen2.anfang = rechts ? s.punkt1 : s.punkt2;
    return zone;
}
