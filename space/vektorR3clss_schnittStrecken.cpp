// TEuklidGeoR3: a segment against a line, a ray and a second segment: the
// position of the carrier lines, then of the points with respect to the
// segments, with the worked text. End points of the first segment are
// called P1, P2 in the texts, those of the second P3, P4.

#include "space/vektorR3clss.h"

#include "core/Utils.h"

using namespace std::string_literals;

// Classifies how a segment lies to a line, a ray or another segment: the infinite carrier lines
// are cut first, then the meeting point is tested against the bounded pieces. The verdict leaves
// through the reference parameter; the returned point has meaning only for verdicts with a meeting
// point or a common end point. The ray case runs the line case and refines its verdict, while two
// segments on one line go to a separate method that compares end points. Sentences are written
// along the way, so the order of calls is also the order of the worked text.
TVektorR3 TEuklidGeoR3::schnittStreckeGerade(const TPunktePaarR3& strecke, const TGeradeR3& gerade,
                                             TLageStreckeHalbGerade& lageStreckeGerade)
{
    using L = TLageStreckeHalbGerade;
    naechster("Bestimmung des Schnitts zwischen einer Strecke und einer Geraden");
    zeileAnfuegen("Zunächst wird die Lage der Geraden zu der Geraden bestimmt, die die Strecke "
                  "enthält.");
    // The carrier line runs through both end points, so its verdict on identical, parallel or skew
    // lines holds for the segment unchanged. Only a meeting point needs a further test, because
    // the line goes on beyond the end points.
    const TGeradeR3 g = erzeugeGerade(strecke.punkt1, strecke.punkt2);
    zeileAnfuegen("Gleichung der Geraden, welche die Strecke enthält: "s + geradeToStr(g, 'r', 2));
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    const TVektorR3 p = schnittZweiGeraden(gerade, g, lage);
    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        lageStreckeGerade = L::liegenAufeinander;
        zeileAnfuegen("Da die beiden Geraden identisch sind, liegt die Strecke auf der Geraden.");
        break;
    case TLageZweiGeraden::echtParalleleGeraden:
        lageStreckeGerade = L::echtParallel;
        zeileAnfuegen("Da die beiden Geraden echt parallel verlaufen, liegt auch die Strecke echt "
                      "parallel zur gegebenen Geraden.");
        break;
    case TLageZweiGeraden::windschiefeGeraden:
        lageStreckeGerade = L::liegenWindSchief;
        zeileAnfuegen("Da die beiden Geraden windschief sind, liegt auch die Strecke windschief zur "
                      "gegebenen Geraden.");
        break;
    case TLageZweiGeraden::geradenSchneidenSich:
        zeileAnfuegen("Da die beiden Geraden sich im Punkte "s + vektorToStr(p, 2) + " schneiden, " +
                      "wird nun die Lage des Schnittpunkts bzgl. der Strecke untersucht.");
        // The meeting point with the rounding of its construction.
        const fehlerR3::TVektorF pf =
            schnittPunktF(strecke.punkt1, richtungF(strecke), gerade.ortsVektor, richtungF(gerade));
        // The point p is computed, not given, so pf carries its error bounds into the test.
        // Without it, a point that falls on an end of the segment could be judged outside merely
        // through rounding.
        if (lagePunktStrecke(p, strecke, &pf) == TPunktLage::liegtAuf) {
            lageStreckeGerade = L::schneidenSich;
            zeileAnfuegen("Da der Schnittpunkt auf der Strecke liegt, schneiden sich Gerade und "
                          "Strecke in diesem Punkt.");
            return p;
        }
        // The lines meet but the segment stops short of the meeting point. For the segment from
        // (0,1,0) to (0,3,0) and the x-axis, the lines meet in (0,0,0), which is outside the
        // segment, so the verdict is strLiegtSchraegNeben.
        lageStreckeGerade = L::strLiegtSchraegNeben;
        zeileAnfuegen("Da der Schnittpunkt nicht auf der Strecke liegt, schneiden sich Gerade und "
                      "Strecke nicht.");
        break;
    }
    // Every verdict except schneidenSich ends here. A true meeting point can also be the origin,
    // so a caller has to read lageStreckeGerade and must not take a null vector as the sign for
    // "no point".
    return erzeugeNullVektorR3();
}

// Treats the ray as a full line first and then cuts the verdict down. A segment that misses the
// line, or is parallel or skew to it, has the same position to the ray, so only schneidenSich and
// liegenAufeinander are examined further.
TVektorR3 TEuklidGeoR3::schnittStreckeHalbGerade(const TPunktePaarR3& strecke,
                                                 const TGeradeR3& halbGerade,
                                                 TLageStreckeHalbGerade& lageStreckeHalbGerade)
{
    using L = TLageStreckeHalbGerade;
    naechster("Schnitt zwischen einer Strecke und einer Halbgeraden");
    zeileAnfuegen("Zunächst wird der Schnitt zwischen der Strecke und der zu einer Geraden "
                  "ergänzten Halbgeraden bestimmt.");
    // The call sets lageStreckeHalbGerade, which the switch below reads and in some cases
    // overwrites. It must therefore run before the switch.
    const TVektorR3 ergebnis = schnittStreckeGerade(strecke, halbGerade, lageStreckeHalbGerade);
    switch (lageStreckeHalbGerade) {
    case L::echtParallel:
        zeileAnfuegen("Da die Gerade und die Strecke echt parallel sind, sind auch die Halbgerade "
                      "und die Strecke echt parallel");
        break;
    case L::schneidenSich: {
        zeileAnfuegen("Da die Gerade und die Strecke sich schneiden, liegen Strecke und Halbgerade "
                      "in derselben Ebene. Nun muss noch die Lage des Schnittpunktes bzgl. der "
                      "Halbgeraden untersucht werden.");
        // The meeting point with the rounding of its construction.
        const fehlerR3::TVektorF pf =
            schnittPunktF(strecke.punkt1, richtungF(strecke), halbGerade.ortsVektor, richtungF(halbGerade));
        // The point is already known to be on the segment, so only the side of the ray's start
        // remains open. Example: the segment from (-1,1,0) to (-1,-1,0) cuts the x-axis in
        // (-1,0,0); a ray from the origin in direction (1,0,0) does not reach it, and the verdict
        // changes to strLiegtSchraegNeben.
        if (lagePunktHalbgerade(ergebnis, halbGerade, &pf) == TPunktLage::liegtAuf) {
            zeileAnfuegen("Da der Schnittpunkt auf der Halbgeraden liegt, schneiden sich Strecke "
                          "und Halbgerade in diesem Punkt.");
        } else {
            lageStreckeHalbGerade = L::strLiegtSchraegNeben;
            zeileAnfuegen("Da der Schnittpunkt nicht auf der Halbgeraden liegt, schneiden sich "
                          "Strecke und Halbgerade nicht.");
        }
        break;
    }
    case L::liegenWindSchief:
        zeileAnfuegen("Da Strecke und Gerade windschief sind (in verschiedenen Ebenen liegen), "
                      "liegen auch Strecke und Halbgerade in verschiedenen Ebenen.");
        break;
    case L::liegenAufeinander: {
        zeileAnfuegen("Die Strecke liegt auf der Geraden. Daher muss überprüft werden, ob die "
                      "Streckenendpunkte auf der Halbgeraden liegen.");
        zeileAnfuegen("Überprüfung für "s + vektorToStr(strecke.punkt1, 2));
        // Both ends are tested before the decision, not joined with && in one condition, so that
        // the text for the second end is written even when the first one fails. No error bounds
        // are passed because the end points are given values.
        const bool auf1 = lagePunktHalbgerade(strecke.punkt1, halbGerade) == TPunktLage::liegtAuf;
        zeileAnfuegen("Überprüfung für "s + vektorToStr(strecke.punkt2, 2));
        const bool auf2 = lagePunktHalbgerade(strecke.punkt2, halbGerade) == TPunktLage::liegtAuf;
        // The verdict liegenAufeinander from the line case stays as it is here. With a ray from
        // the origin along the x-axis, x from 1 to 3 ends in this branch, x from -1 to 2 gives
        // ueberlappenSich, and x from -3 to -1 gives strLiegtVor.
        if (auf1 && auf2) {
            zeileAnfuegen("Da beide Streckenendpunkte auf der Halbgeraden liegen, liegt die Strecke "
                          "auf der Halbgeraden.");
        } else if (auf1 || auf2) {
            lageStreckeHalbGerade = L::ueberlappenSich;
            zeileAnfuegen("Da nur ein Streckenendpunkt auf der Halbgeraden liegt, überlappen sich "
                          "Strecke und Halbgeraden.");
        } else {
            lageStreckeHalbGerade = L::strLiegtVor;
            zeileAnfuegen("Da kein Streckenendpunkt auf der Halbgeraden liegt, liegt die Strecke vor "
                          "der Halbgeraden.");
        }
        break;
    }
    case L::strLiegtSchraegNeben:
        zeileAnfuegen("Die Strecke und die Gerade liegen in derselben Ebene schräg nebeneinander. "
                      "Als liegen auch die Strecke und die Halbgerade in derselben Ebene schräg "
                      "nebeneinander.");
        break;
    // schnittStreckeGerade does not deliver these two verdicts; they arise only in the case
    // liegenAufeinander above. They are listed so that the switch covers them.
    case L::ueberlappenSich:
    case L::strLiegtVor:
        break;
    }
    return ergebnis;
}

// Expects both segments on one line and does not check this. Identical segments must be sorted out
// beforehand, as schnittZweiStrecken does, because here they would count as lying in one another
// with a common end point. A shared end is looked for first and returned as the point; otherwise
// the ends are tested against the other segment.
TVektorR3 TEuklidGeoR3::schnittZweiStreckenAufderselbenGeraden(const TPunktePaarR3& strecke1,
                                                                const TPunktePaarR3& strecke2,
                                                                TLageStreckeStrecke& lageStreckeStrecke)
{
    using L = TLageStreckeStrecke;
    naechster("Bestimmung des Schnitts zwischen zwei Strecken, die auf derselben Geraden liegen");
    zeileAnfuegen("Die Geraden sind identisch, d.h. die Strecken P1P2 und P3P4 liegen auf derselben "
                  "Geraden.");
    const TVektorR3& p1 = strecke1.punkt1;
    const TVektorR3& p2 = strecke1.punkt2;
    const TVektorR3& p3 = strecke2.punkt1;
    const TVektorR3& p4 = strecke2.punkt2;

    struct TEnde {
        // Points into the segments handed over by the caller, so the table below copies no vectors
        // and is valid only during this call.
        const TVektorR3* punkt;
        const char* name;
    };
    // One way of matching the segments: a and b are the ends of the first, c and d those of the
    // second. Two ends on each side give four matches, which is why the table has four rows.
    struct TZuordnung {
        TEnde a, b, c, d;
    };
    // The common end point A = C and the other ends B, D, tested in this
    // order (the label "p4" of the second row is the program's own).
    const TZuordnung zuordnungen[] = {
        {{&p1, "P1"}, {&p2, "P2"}, {&p3, "P3"}, {&p4, "P4"}},
        {{&p1, "P1"}, {&p2, "P2"}, {&p4, "p4"}, {&p3, "P3"}},
        {{&p2, "P2"}, {&p1, "P1"}, {&p3, "P3"}, {&p4, "P4"}},
        {{&p2, "P2"}, {&p1, "P1"}, {&p4, "P4"}, {&p3, "P3"}},
    };
    // The membership tests run without text, since this method writes its own sentences once the
    // verdict is known.
    const auto still = [this](const TVektorR3& p, const TPunktePaarR3& s) {
        return ohneText([&] { return lagePunktStrecke(p, s) == TPunktLage::liegtAuf; });
    };

    for (const TZuordnung& z : zuordnungen) {
        // The first row whose a and c coincide decides, and the loop is left with a return. The
        // code after the loop can therefore rely on there being no common end point.
        if (!sindIdentisch(*z.a.punkt, *z.c.punkt))
            continue;
        const std::string a = z.a.name, b = z.b.name, c = z.c.name, d = z.d.name;
        // With the common end at 0, the sign and length of the rest decide. If P1=P3=0 and P4=3,
        // then P2=2 lies on P3P4 and the segments are in one another. P2=5 is outside but has the
        // same direction, so P3P4 lies in P1P2. P2=-2 has the opposite direction, and the segments
        // only touch in the common end.
        if (still(*z.b.punkt, strecke2)) {
            lageStreckeStrecke = L::strIneinanderMitEckpunktGemeinsam;
            zeileAnfuegen("Da " + a + " und " + c + " identisch sind und " + b +
                          " auf der Strecke P3P4 liegt, liegen die Strecken ineinander " +
                          "mit gemeinsamen Eckpunkt " + a + " bzw. " + c + ".");
        } else if (gleicheRichtung(vektorDifferenz(*z.a.punkt, *z.b.punkt),
                                   vektorDifferenz(*z.c.punkt, *z.d.punkt))) {
            lageStreckeStrecke = L::strIneinanderMitEckpunktGemeinsam;
            zeileAnfuegen("Da " + a + " und " + c + " identisch sind, " + b +
                          " nicht auf der Strecke P3P4 liegt, sondern auf deren " +
                          "Verlängerung über " + d + " hinaus (" + a + b + " und " + c + d +
                          " sind gleichgerichtet), liegen die Strecken " +
                          "ineinander mit gemeinsamen Eckpunkt " + a + " bzw. " + c);
        } else {
            lageStreckeStrecke = L::strHintereinanderMitEckpunktGemeinsam;
            zeileAnfuegen("Da " + a + " und " + c + " identisch sind, " + b +
                          " nicht auf der Strecke P3P4 liegt, sondern auf deren " +
                          "Verlängerung über " + c + " hinaus (" + a + b + " und " + c + d +
                          " sind gegengerichtet), liegen die Strecken " +
                          "hintereinander mit gemeinsamen Eckpunkt " + a + " bzw. " + c);
        }
        return *z.a.punkt;
    }

    std::string erste, zweite;
    // Numbers on the line show the branches. With P3=0 and P4=3, the pair P1=1, P2=2 is
    // strIneinander and P1=1, P2=5 is strAufeinander. Each later branch relies on the failed tests
    // before it, so the order must be kept.
    if (still(p1, strecke2)) {
        erste = "P1 liegt auf der Strecke P3P4.";
        if (still(p2, strecke2)) {
            lageStreckeStrecke = L::strIneinander;
            zweite = "Da auch P2 auf der Strecke P3P4 liegt, liegt P1P2 im Inneren von P3P4.";
        } else {
            lageStreckeStrecke = L::strAufeinander;
            zweite = "Da P2 nicht auf der Strecke P3P4 liegt, liegen die Strecken teilweise "
                     "aufeinander.";
        }
    } else if (still(p2, strecke2)) {
        // P1 is known to be outside here, so P2 alone on P3P4 means a partial overlap, as with
        // P1=-1, P2=2 against 0 to 3.
        lageStreckeStrecke = L::strAufeinander;
        erste = "P1 liegt nicht auf der Strecke P3P4.";
        zweite = "Da P2 auf der Strecke P3P4 liegt, liegen die Strecken teilweise aufeinander.";
    } else if (still(p3, strecke1)) {
        erste = "P3 liegt auf der Strecke P1P2.";
        if (still(p4, strecke1)) {
            // The same verdict as for P1P2 inside P3P4; only the sentence tells which segment is
            // the inner one. P1=0, P2=9 with P3=2, P4=5 arrives here.
            lageStreckeStrecke = L::strIneinander;
            zweite = "Da auch P4 auf der Strecke P1P2 liegt, liegt P3P4 im Inneren von P1P2.";
        } else {
            lageStreckeStrecke = L::strAufeinander;
            zweite = "Da P4 nicht auf der Strecke P1P2 liegt, liegen die Strecken teilweise "
                     "aufeinander.";
        }
    } else {
        erste = "P3 liegt nicht auf der Strecke P1P2.";
        if (still(p4, strecke1)) {
            lageStreckeStrecke = L::strAufeinander;
            zweite = "Da P4 auf der Strecke P1P2 liegt, liegen die Strecken teilweise aufeinander.";
        } else {
            // No end lies on the other segment, so the two are apart, for example 0 to 1 and 3 to
            // 5.
            lageStreckeStrecke = L::strHintereinander;
            zweite = "Da auch P4 nicht auf der Strecke P1P2 liegt, liegen die Strecken "
                     "hintereinander.";
        }
    }
    zeileAnfuegen(erste);
    zeileAnfuegen(zweite);
    // Without a common end point the shared part is a whole piece of the line or nothing at all,
    // so there is no single point to return.
    return erzeugeNullVektorR3();
}

// Sorts out the simple cases by end points before any lines are cut: identical segments, then a
// shared end with different directions. Only what remains is decided by the position of the
// carrier lines.
TVektorR3 TEuklidGeoR3::schnittZweiStrecken(const TPunktePaarR3& strecke1,
                                            const TPunktePaarR3& strecke2,
                                            TLageStreckeStrecke& lageStreckeStrecke)
{
    using L = TLageStreckeStrecke;
    naechster("Berechnung des Schnitts zweier Strecken");
    // Both ends are looked up among the ends of the other segment, so P1P2 and P3P4 also count as
    // identical when they run in opposite directions. This has to precede the search for a common
    // end point, which identical segments would satisfy as well.
    if (istEckpunkt(strecke1.punkt1, strecke2) && istEckpunkt(strecke1.punkt2, strecke2)) {
        lageStreckeStrecke = L::strIdentisch;
        zeileAnfuegen("Da die Endpunkte der Strecke P1P2 auch Endpunkte der Strecke P3P4 sind, "
                      "sind die Strecken identisch.");
        return erzeugeNullVektorR3();
    }
    const TGeradeR3 g1 = erzeugeGerade(strecke1.punkt1, strecke1.punkt2);
    const TGeradeR3 g2 = erzeugeGerade(strecke2.punkt1, strecke2.punkt2);
    // Both branches below need these two lines of text, but after different introductory
    // sentences. The parameters are called r and t to keep the two equations apart.
    const auto geradenZeilen = [&] {
        zeileAnfuegen("Gerade durch die Punkte P1 und P2: "s + geradeToStr(g1, 'r', 2));
        zeileAnfuegen("Gerade durch die Punkte P3 und P4: "s + geradeToStr(g2, 't', 2));
    };

    TVektorR3 p;
    // The start value is used, not just a placeholder: when the segments share an end and have
    // parallel directions, schnittZweiGeraden is not called, and the switch must still take the
    // case of identical lines. Parallel lines through a common point are the same line.
    TLageZweiGeraden lage = TLageZweiGeraden::identischeGeraden;
    if (habenGemeinsamenEckpunkt(strecke1, strecke2, p)) {
        zeileAnfuegen("Die Strecken haben den gemeinsamen Eckpunkt "s + vektorToStr(p, 2));
        // Receives the third result of linearUnabhaengig; the value is not read here.
        long double t = 0;
        if (linearUnabhaengig(g1.richtungsVektor, g2.richtungsVektor, t)) {
            const char* name = sindIdentisch(p, strecke1.punkt1) ? "P1" : "P2";
            zeileAnfuegen("Da die Streckenvektoren verschiedenen Richtungen haben, liegen die "
                          "Strecken in derselben Ebene und schneiden sich in dem Eckpunkt "s +
                          name + ".");
            lageStreckeStrecke = L::strSchneidenSichImEckpunkt;
            return p;
        }
        zeileAnfuegen("Es werden die beiden Geraden bestimmt, auf denen die Strecken liegen.");
        geradenZeilen();
    } else {
        zeileAnfuegen("Zunächst werden zwei Geraden bestimmt, auf denen die Strecken liegen.");
        geradenZeilen();
        zeileAnfuegen("Nun wird der Schnitt zwischen den Geraden bestimmt.");
        // Replaces both p and lage; the switch below works with the results of this cut.
        p = schnittZweiGeraden(g1, g2, lage);
    }

    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        return schnittZweiStreckenAufderselbenGeraden(strecke1, strecke2, lageStreckeStrecke);
    case TLageZweiGeraden::echtParalleleGeraden:
        lageStreckeStrecke = L::strEchtParallel;
        zeileAnfuegen("Da die Geraden echt parallel sind, sind auch die beiden Strecken echt "
                      "parallel.");
        break;
    case TLageZweiGeraden::windschiefeGeraden:
        lageStreckeStrecke = L::strWindschief;
        zeileAnfuegen("Da die Geraden sich windschief sind, schneiden sich die Strecken nicht. Sie "
                      "liegen in verschiedenen Ebenen.");
        break;
    case TLageZweiGeraden::geradenSchneidenSich: {
        // The meeting point with the rounding of its construction.
        const fehlerR3::TVektorF pf =
            schnittPunktF(strecke1.punkt1, richtungF(strecke1), strecke2.punkt1, richtungF(strecke2));
        // The point must be on both segments, since each bounds its carrier line separately. Both
        // tests get the same error bounds and run without text, because one sentence below sums up
        // the result.
        const bool aufBeiden = ohneText([&] {
            return lagePunktStrecke(p, strecke1, &pf) == TPunktLage::liegtAuf &&
                   lagePunktStrecke(p, strecke2, &pf) == TPunktLage::liegtAuf;
        });
        if (aufBeiden) {
            lageStreckeStrecke = L::strSchneidenSich;
            zeileAnfuegen("Da die Geraden sich schneiden und der Schnittpunkt S = "s +
                          vektorToStr(p, 2) +
                          " auf beiden Strecken liegt, schneiden sich die Strecken in diesem "
                          "Punkt.");
            return p;
        }
        // Example: (0,0,0) to (1,0,0) and (2,-1,0) to (2,1,0). The carrier lines meet in (2,0,0),
        // which is on the second segment but beyond the end of the first, so the verdict is
        // strSchraeg.
        lageStreckeStrecke = L::strSchraeg;
        zeileAnfuegen("Da die Geraden sich schneiden und der Schnittpunkt "s + vektorToStr(p, 2) +
                      " nicht auf beiden Strecken liegt, schneiden sich die Strecken nicht. " +
                      "Sie liegen in derselben Ebene und sind nicht parallel zueinander.");
        break;
    }
    }
    return erzeugeNullVektorR3();
}
