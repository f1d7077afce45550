// TEuklidGeoR3: a ray and a line, and two rays: the position of their
// carrier lines and then of the intersection point or the start points
// with respect to the rays, with the worked text.

#include "space/vektorR3clss.h"

#include "core/Utils.h"

using namespace std::string_literals;

// Sorts a ray against a line, and a ray against a ray, by treating the rays as full lines first.
// Both methods take the position and the point from the three-argument schnittZweiGeraden, switch
// on that position, and ask lagePunktHalbgerade only where the lines alone don't settle the
// answer. The result is split: the reference parameter holds the position, the return value holds
// the point of the carrier lines. That point comes back even when it misses a ray, so callers have
// to read the position before they use the point. The worked text grows along the way, so the
// order of the calls is also the order of the explanation.
TVektorR3 TEuklidGeoR3::schnittHalbGeradeGerade(const TGeradeR3& halbgerade, const TGeradeR3& gerade,
                                                TLageZweiHalbgeraden& lageHalbGeradegerade)
{
    using L = TLageZweiHalbgeraden;
    naechster("Schnitt einer Halbgeraden mit einer Geraden");
    zeileAnfuegen("Die Halbgerade wird zu Geraden ergänzt und es wird deren Schnitt mit der "
                  "Geraden berechnet.");
    // Only a start value, since schnittZweiGeraden sets the position on each of its paths.
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    // For identical, parallel and skew lines this is the null vector, a filler and not a point
    // that was found.
    const TVektorR3 punkt = schnittZweiGeraden(halbgerade, gerade, lage);
    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        // The position type is shared with the two-ray method; here the value means that the ray
        // is part of the line.
        lageHalbGeradegerade = L::halbgeradenLiegenAufeinander;
        zeileAnfuegen("Da die beiden Geraden identisch sind, liegt die Halbgerade auf der Geraden.");
        break;
    case TLageZweiGeraden::echtParalleleGeraden:
        lageHalbGeradegerade = L::echtParalleleHalbgeraden;
        zeileAnfuegen("Da die beiden Geraden echt parallel verlaufen, verlaufen auch die Halbgerade "
                      "und die Gerade echt parallel.");
        break;
    case TLageZweiGeraden::windschiefeGeraden:
        lageHalbGeradegerade = L::windschiefeHalbgeraden;
        zeileAnfuegen("Da die beiden Geraden windschief sind, sind dies auch die Halbgerade und die "
                      "Gerade.");
        break;
    case TLageZweiGeraden::geradenSchneidenSich:
        zeileAnfuegen("Nun muss noch die Lage des Schnittpunktes bzgl. der Halbgeraden untersucht "
                      "werden.");
        // The meeting point with the rounding of its construction.
        const fehlerR3::TVektorF pf =
            schnittPunktF(halbgerade.ortsVektor, richtungF(halbgerade), gerade.ortsVektor, richtungF(gerade));
        // The point was computed, so it is handed over together with its error-carrying form pf.
        // The start points tested in the two-ray method are given data and go in without such a
        // form.
        if (lagePunktHalbgerade(punkt, halbgerade, &pf) == TPunktLage::liegtAuf) {
            lageHalbGeradegerade = L::halbGeradenschneidenSich;
            zeileAnfuegen("Da die beiden Geraden sich im Punkte "s + vektorToStr(punkt, 2) +
                          " schneiden und dieser Punkt auf der " +
                          "Halbgeraden liegt, schneiden sich auch die Halbgeraden und die Gerade "
                          "in diesem Punkt.");
        } else {
            // The lines do meet, but behind the start of the ray. A ray from (0,0,0) along (1,0,0)
            // and a line through (-1,0,0) along (0,1,0) give r = -1, so the point (-1,0,0) is not
            // on the ray.
            lageHalbGeradegerade = L::halbgeradenLiegenSchraegNebeneinander;
            zeileAnfuegen("Da die Geraden sich im Punkte "s + vektorToStr(punkt, 2) +
                          " schneiden und dieser Punkt nicht auf der " +
                          "Halbgeraden liegt, liegen die Halbgeraden und die Gerade in derselben "
                          "Ebene schräg nebeneinander.");
        }
        break;
    }
    // Returned in the missed case too; there it belongs to the extended ray only.
    return punkt;
}

// Works like the ray-and-line method but needs more cases, because two rays on one line can
// coincide, complete each other, overlap, contain one another or stay apart. Each branch sets the
// position and stores its closing sentence in schluss, which is appended once after the switch, so
// that it follows the intermediate lines.
TVektorR3 TEuklidGeoR3::schnittZweiHalbGeraden(const TGeradeR3& halbgerade1,
                                               const TGeradeR3& halbgerade2,
                                               TLageZweiHalbgeraden& lageZweiHalbGeraden)
{
    using L = TLageZweiHalbgeraden;
    naechster("Schnitt von zwei Halbgeraden");
    zeileAnfuegen("Die Halbgeraden werden zu Geraden ergänzt und es wird deren Schnitt berechnet.");
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    const TVektorR3 punkt = schnittZweiGeraden(halbgerade1, halbgerade2, lage);
    std::string schluss;
    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        // A common start point has to be handled before the tests below. It lies on both rays, so
        // they would report an overlap for equal and for opposite directions alike.
        if (sindIdentisch(halbgerade1.ortsVektor, halbgerade2.ortsVektor)) {
            if (gleicheRichtung(halbgerade1.richtungsVektor, halbgerade2.richtungsVektor)) {
                lageZweiHalbGeraden = L::identischeHalbgeraden;
                schluss = "Da die Geraden und die Anfangspunkte der beiden Halbgeraden identisch "
                          "sind und die Richtungsvektoren der beiden Halbgeraden gleichgerichtet "
                          "sind, sind auch die Halbgeraden identisch.";
            } else {
                lageZweiHalbGeraden = L::ergaenzenSichzuEinerGeraden;
                schluss = "Da die Geraden und die Anfangspunkte der beiden Halbgeraden identisch "
                          "sind und die Richtungsvektoren der beiden Halbgeraden entgegengesetzt "
                          "gerichtet sind, ergänzen sich die beiden Halbgeraden zu einer Geraden.";
            }
            // Leaves the switch, so the block below runs only for different start points.
            break;
        }
        {
            zeileAnfuegen("Die Geraden sind identisch, die Anfangspunkte der beiden Halbgeraden "
                          "sind verschieden.");
            zeileAnfuegen("Nun muss noch die Lage der Anfangspunkte der beiden Halbgeraden bzgl. "
                          "der jeweils anderen Halbgeraden untersucht werden.");
            // On the x axis with starts 0 and 2: directions + and + give l1 false and l2 true, so
            // the second ray lies on the first; + and - give true twice, an overlap; - and + give
            // false twice, no common point.
            const bool l1 =
                lagePunktHalbgerade(halbgerade1.ortsVektor, halbgerade2) == TPunktLage::liegtAuf;
            const bool l2 =
                lagePunktHalbgerade(halbgerade2.ortsVektor, halbgerade1) == TPunktLage::liegtAuf;
            if (l1 && l2) {
                lageZweiHalbGeraden = L::halbGeradenUeberlappensich;
                schluss = "Da die Anfangspunkte der beiden Halbgeraden jeweils auf der anderen "
                          "Halbgeraden liegen, überlappen sich die Halbgeraden.";
            } else if (l1) {
                // This branch and the next set the same position. Which ray contains the other is
                // told only by the sentence.
                lageZweiHalbGeraden = L::halbgeradenLiegenAufeinander;
                schluss = "Da der Anfangspunkt der 1. Halbgeraden auf der 2. Halbgeraden liegt, der "
                          "Anfangspunkt der 2. Halbgeraden jedoch nicht auf der 1. Halbgeraden, "
                          "liegt die 1. Halbgerade auf der 2. Halbgeraden.";
            } else if (l2) {
                lageZweiHalbGeraden = L::halbgeradenLiegenAufeinander;
                schluss = "Da der Anfangspunkt der 2. Halbgeraden auf der 1. Halbgeraden liegt, der "
                          "Anfangspunkt der 1. Halbgeraden jedoch nicht auf der 2. Halbgeraden, "
                          "liegt die 2. Halbgerade auf der 1. Halbgeraden.";
            } else {
                lageZweiHalbGeraden = L::halbgeradeLiegtVor;
                schluss = "Da kein Anfangspunkt einer Halbgeraden auf der jeweils anderen "
                          "Halbgeraden liegt, liegen die Halbgeraden auf einer Geraden, haben aber "
                          "keinen Punkt gemeinsam.";
            }
        }
        break;
    case TLageZweiGeraden::echtParalleleGeraden:
        lageZweiHalbGeraden = L::echtParalleleHalbgeraden;
        schluss = "Da die Geraden echt parallel verlaufen, verlaufen auch die Halbgeraden echt "
                  "parallel.";
        break;
    case TLageZweiGeraden::windschiefeGeraden:
        lageZweiHalbGeraden = L::windschiefeHalbgeraden;
        schluss = "Da die Geraden windschief sind, sind dies auch die Halbgeraden.";
        break;
    case TLageZweiGeraden::geradenSchneidenSich:
        zeileAnfuegen("Nun muss noch die Lage des Schnittpunktes bzgl. der beiden Halbgeraden "
                      "untersucht werden.");
        // The meeting point with the rounding of its construction.
        const fehlerR3::TVektorF pf = schnittPunktF(halbgerade1.ortsVektor, richtungF(halbgerade1),
                                                    halbgerade2.ortsVektor, richtungF(halbgerade2));
        // Both tests use the same pf, so the two rays are judged with the same rounding of the
        // point.
        if (lagePunktHalbgerade(punkt, halbgerade1, &pf) == TPunktLage::liegtAuf &&
            lagePunktHalbgerade(punkt, halbgerade2, &pf) == TPunktLage::liegtAuf) {
            lageZweiHalbGeraden = L::halbGeradenschneidenSich;
            schluss = "Da die Geraden sich im Punkte "s + vektorToStr(punkt, 2) +
                      " schneiden und dieser Punkt auf beiden " +
                      "Halbgeraden liegt, schneiden sich auch die Halbgeraden in diesem Punkt.";
        } else {
            // Also reached when the point lies on just one of the two rays.
            lageZweiHalbGeraden = L::halbgeradenLiegenSchraegNebeneinander;
            schluss = "Da die Geraden sich im Punkte "s + vektorToStr(punkt, 2) +
                      " schneiden und dieser Punkt aber nicht auf beiden " +
                      "Halbgeraden liegt, liegen die Halbgeraden in derselben Ebene schräg "
                      "nebeneinander.";
        }
        break;
    }
    // Each case of the switch has filled schluss by now.
    zeileAnfuegen(schluss);
    return punkt;
}
