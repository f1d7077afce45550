// TEuklidGeoR2: intersections of lines, rays and segments.

#include "linalg2d/vektorR2clss.h"

#include "core/Utils.h"
#include "core/nullRegel.h"

#include <cmath>

using namespace std::string_literals;

namespace {

// The directions of two lines on inexact data are parallel within the
// rounding they carry. A direction taken as the difference of two points
// (p2 - p1 with p1 the position vector) carries the rounding of both points,
// not only its own: each component up to einheit * (2 |o| + |d|).
bool richtungenParallelGerundet(const TGeradeR2& g1, const TGeradeR2& g2)
{
    using nullRegel::TFehler;
    // For d = 1 and o = 1000 the bound is 2001 units instead of the 1 unit that d alone would
    // suggest. Far from the origin, a test on the directions alone would take rounding noise for a
    // real difference.
    const auto komponente = [](long double d, long double o) {
        return TFehler{d, nullRegel::einheit * (2 * std::fabs(o) + std::fabs(d))};
    };
    const TFehler x1 = komponente(g1.richtungsVektor.x, g1.ortsVektor.x);
    const TFehler y1 = komponente(g1.richtungsVektor.y, g1.ortsVektor.y);
    const TFehler x2 = komponente(g2.richtungsVektor.x, g2.ortsVektor.x);
    const TFehler y2 = komponente(g2.richtungsVektor.y, g2.ortsVektor.y);
    // The cross product is formed on values that carry their bounds, so istNull judges the result
    // against the error gathered in both products.
    return nullRegel::istNull(x1 * y2 - y1 * x2);
}

// A number in the general format.
std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

}  // namespace

// ---- lines ------------------------------------------------------------------

TVektorR2 TEuklidGeoR2::schnittZweiGeraden(const TGeradeInKoordinaten& gerade1,
                                           const TGeradeInKoordinaten& gerade2,
                                           TLageZweiGeraden& lageZweiGeraden)
{
    // Solves a1*x + b1*y = c1 and a2*x + b2*y = c2 by determinants. Parallel and identical lines
    // return a default vector, so callers must look at lageZweiGeraden before using the result.
    naechster("Schnitt zweier Geraden in Koordinatenform");
    // Pairs of coefficients (i, j) of a line with their exact values, so
    // that the determinants below are signed exactly on typed coefficients.
    const auto paar = [](const TGeradeInKoordinaten& g, std::size_t i, std::size_t j) {
        // The array lets one index choose both the coefficient and its exact value; the order a,
        // b, c must match the positions used in g.exakt.
        const long double w[3] = {g.a, g.b, g.c};
        return mitExakt({w[i], w[j]}, zahlExakt(g.exakt, i, w[i]), zahlExakt(g.exakt, j, w[j]));
    };
    const TVektorR2 ab1 = paar(gerade1, 0, 1), ab2 = paar(gerade2, 0, 1);
    const long double d = kreuzWert({0, 0}, ab1, {0, 0}, ab2);
    // Cramer's rule: x + y = 3 and x - y = 1 give d = -2, dx = -4 and dy = -2, hence x = 2 and y =
    // 1.
    const long double dx = determinante({{{gerade1.c, gerade1.b}, {gerade2.c, gerade2.b}}});
    const long double dy = determinante({{{gerade1.a, gerade1.c}, {gerade2.a, gerade2.c}}});

    // Kept as a lambda because two branches write the system, one before calling it unsolvable and
    // one before giving its solution. Identical lines are explained without it.
    const auto systemZeilen = [&] {
        zeileAnfuegen("Die Koordinatenformen ergeben folgendes Gleichungssystem:");
        zeileAnfuegen(geradeToStr(gerade1));
        zeileAnfuegen(geradeToStr(gerade2));
    };

    // The determinant and the minors of the coefficients decide: exactly on
    // typed coefficients, otherwise up to the rounding of their products.
    if (kreuzVorzeichen(ab1, ab2) == 0) {
        // Both minors are needed. For y = 1 and y = 2 the a coefficients are 0, so the (a, c)
        // minor vanishes, and only (b, c) with 1*2 - 1*1 = 1 shows that the lines differ. For x +
        // y = 1 and 2x + 2y = 2 both minors are 0 and the lines are identical.
        if (kreuzVorzeichen(paar(gerade1, 0, 2), paar(gerade2, 0, 2)) != 0 ||
            kreuzVorzeichen(paar(gerade1, 1, 2), paar(gerade2, 1, 2)) != 0) {
            lageZweiGeraden = TLageZweiGeraden::echtParalleleGeraden;
            systemZeilen();
            zeileAnfuegen("Das System ist nicht lösbar, also sind die Geraden echt parallel.");
        } else {
            lageZweiGeraden = TLageZweiGeraden::identischeGeraden;
            zeileAnfuegen("Die Koordinatenformen sind Vielfache voneinander, also sind die "
                          "Geraden identisch");
        }
        return {};
    }

    TVektorR2 s;
    const auto e1 = zahlenExakt(gerade1.exakt, {gerade1.a, gerade1.b, gerade1.c});
    // The second line is looked up only after the first succeeded, so e2 stands for exact values
    // of all six coefficients.
    const auto e2 = e1 ? zahlenExakt(gerade2.exakt, {gerade2.a, gerade2.b, gerade2.c}) : std::nullopt;
    if (e2) {
        const mpq_class &a1 = (*e1)[0], &b1 = (*e1)[1], &c1 = (*e1)[2];
        const mpq_class &a2 = (*e2)[0], &b2 = (*e2)[1], &c2 = (*e2)[2];
        // n cannot be 0 here: the sign test above has already returned for dependent coefficients.
        // The division needs this, because a rational has no infinity to fall back on.
        const mpq_class n = a1 * b2 - a2 * b1;
        s = punktGerundet((c1 * b2 - c2 * b1) / n, (a1 * c2 - a2 * c1) / n);
    } else {
        // Without exact coefficients the rounded determinants are divided; d is the cross product
        // of the (a, b) pairs from above.
        s = erzeugeVektor(dx / d, dy / d);
    }
    lageZweiGeraden = TLageZweiGeraden::geradenSchneidenSich;
    systemZeilen();
    zeileAnfuegen("Das System hat die Lösung x="s + zahl(s.x) + " und y=" + zahl(s.y) +
                  ". Dies sind die Koordinaten des Schnittpunktes.");
    return s;
}

// Finds the parameters r and t at which both lines give the same point, and writes the steps as
// text along the way. When the directions are dependent, the position vector of the first line
// decides between identical and parallel, and a default vector is returned; lageZweiGeraden must
// therefore be read first.
TVektorR2 TEuklidGeoR2::schnittZweiGeraden(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                           TLageZweiGeraden& lageZweiGeraden)
{
    naechster("Schnitt zweier Geraden in Parameterform");
    const TVektorR2& o1 = gerade1.ortsVektor;
    const TVektorR2& d1 = gerade1.richtungsVektor;
    const TVektorR2& d2 = gerade2.richtungsVektor;

    // r*d1 - t*d2 = o2 - o1, solved by Cramer's rule. The directions are
    // dependent when their vector product is 0 (exactly on exact data).
    const TVektorR2 rechts = vektorDifferenz(gerade2.ortsVektor, o1);
    // The matrix has the columns d1 and -d2, so its determinant is the negated cross product. For
    // d1 = (1,0) and d2 = (0,1) it is -1.
    const long double det = -kreuzWert({0, 0}, d1, {0, 0}, d2);

    const bool exakt = punktExakt(d1) && punktExakt(d2);
    // Testing det == 0 as well protects the divisions below, whatever linearUnabhaengig decides.
    // The wider rounding bound applies only when a direction lacks an exact value; exact
    // directions must not be called parallel through a tolerance.
    if (!linearUnabhaengig(d1, d2) || det == 0 || (!exakt && richtungenParallelGerundet(gerade1, gerade2))) {
        zeileAnfuegen("Die Richtungsvektoren der beiden Geraden sind Vielfache voneinander. Also "
                      "sind die beiden Geraden identisch oder echt parallel.");
        zeileAnfuegen("Um dies zu entscheiden, wird geprüft, ob "s + vektorToStr(o1, 2) +
                      " (Ortsvektor der 1. Geraden) ein Punkt der 2. Geraden ist.");
        // One point is enough: lines of the same direction that share a point are the same line.
        if (lagePunktGerade(o1, gerade2) == TPunktLage::liegtAuf) {
            lageZweiGeraden = TLageZweiGeraden::identischeGeraden;
            zeileAnfuegen("Da "s + vektorToStr(o1, 2) +
                          " ein Punkt der 2. Geraden ist, sind die Geraden identisch.");
        } else {
            lageZweiGeraden = TLageZweiGeraden::echtParalleleGeraden;
            zeileAnfuegen("Da "s + vektorToStr(o1, 2) +
                          " kein Punkt der 2. Geraden ist, sind die Geraden echt parallel.");
        }
        return {};
    }

    zeileAnfuegen("Da die Richtungsvektoren "s + vektorToStr(d1, 2) + " und " +
                  vektorToStr(d2, 2) +
                  " keine Vielfache voneinander sind, schneiden sich die beiden Geraden.");
    zeileAnfuegen("Gleichsetzen der beiden Parameterformen und Umformung ergibt folgendes "
                  "Gleichungssystem: ");
    // The text shows the coefficients of t as -d2, because t*d2 was moved to the left side. The
    // numbers printed here are those of the determinants that follow.
    zeileAnfuegen("r*("s + zahl(d1.x) + ")+t*(" + zahl(-d2.x) + ")=" + zahl(rechts.x));
    zeileAnfuegen("r*("s + zahl(d1.y) + ")+t*(" + zahl(-d2.y) + ")=" + zahl(rechts.y));

    // With o1 = (0,0), d1 = (1,0), o2 = (2,3) and d2 = (0,1), the right side is (2,3). The
    // determinants are -2 and 3, and dividing by det = -1 gives r = 2 and t = -3; both lines then
    // give (2,0).
    long double r = determinante({{{rechts.x, -d2.x}, {rechts.y, -d2.y}}}) / det;
    long double t = determinante({{{d1.x, rechts.x}, {d1.y, rechts.y}}}) / det;
    // On exact lines the parameters are exact, rounded once.
    const auto eo1 = punktExakt(o1);
    // Each lookup depends on the one before, so ed2 holds a value only if both position vectors
    // and both directions are exact.
    const auto eo2 = eo1 ? punktExakt(gerade2.ortsVektor) : std::nullopt;
    const auto ed1 = eo2 ? punktExakt(d1) : std::nullopt;
    const auto ed2 = ed1 ? punktExakt(d2) : std::nullopt;
    if (ed2) {
        const mpq_class rx = eo2->x - eo1->x, ry = eo2->y - eo1->y;
        const mpq_class n = ed1->y * ed2->x - ed1->x * ed2->y;
        // A rational division by 0 must not happen. If n is 0, the rounded r and t from above stay
        // in place.
        if (sgn(n) != 0) {
            r = gerundet(mpq_class((ed2->x * ry - rx * ed2->y) / n));
            t = gerundet(mpq_class((ed1->x * ry - rx * ed1->y) / n));
        }
    }
    zeileAnfuegen("Das System hat die Lösung r="s + zahl(r) + " und t=" + zahl(t));

    // The point comes from schnittpunkt when it has a value, otherwise from r in the first line. r
    // and t are thus mainly for the text, and a change to them need not move s.
    const TVektorR2 s = schnittpunkt(gerade1, gerade2).value_or(vektorSumme(o1, skalarMultiplikation(r, d1)));
    zeileAnfuegen("Setzt man den Wert für r in die Parameterform der 1. Geraden ein, so erhält "
                  "man den Schnittpunkt: "s +
                  vektorToStr(s, 2));
    lageZweiGeraden = TLageZweiGeraden::geradenSchneidenSich;
    return s;
}

// ---- rays -------------------------------------------------------------------

TVektorR2 TEuklidGeoR2::schnittHalbgeradeGerade(const TGeradeR2& halbGerade,
                                                const TGeradeR2& gerade,
                                                TLageZweiHalbgeraden& lageHalbgeradeGerade)
{
    naechster("Schnitt einer Halbgeraden mit einer Geraden in Parameterform");
    zeileAnfuegen("Zunächst wird die Halbgerade zu einer Geraden ergänzt un´d der Schnitt zwischen "
                  "den beiden Geraden bestimmt.");
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    // s is the crossing of the full lines and is returned even when it lies off the ray, unlike in
    // schnittStreckeHalbGerade. The caller has to read lageHalbgeradeGerade to know whether the
    // point belongs to the ray.
    const TVektorR2 s = schnittZweiGeraden(halbGerade, gerade, lage);

    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        lageHalbgeradeGerade = TLageZweiHalbgeraden::halbgeradenLiegenAufeinander;
        zeileAnfuegen(
            "Da die beiden Geraden identisch sind, liegt die Halbgerade auf der Geraden.");
        break;
    case TLageZweiGeraden::echtParalleleGeraden:
    // In the plane schnittZweiGeraden sets one of the other three values, so this label simply
    // shares the parallel branch.
    case TLageZweiGeraden::windschiefeGeraden:
        lageHalbgeradeGerade = TLageZweiHalbgeraden::echtParalleleHalbgeraden;
        zeileAnfuegen("Da die beiden Geraden echt parallel verlaufen, verlaufen auch die "
                      "Halbgerade und die Gerade echt parallel.");
        break;
    case TLageZweiGeraden::geradenSchneidenSich:
        zeileAnfuegen(
            "Nun muss noch die Lage des Schnittpunktes bzgl. der Halbgeraden untersucht werden.");
        // The rounded s may fall just behind the start of the ray although the true crossing does
        // not. This result therefore counts only when treffenSich has no verdict of its own. The
        // declaration stands directly in the last case; a case label added after it would need
        // braces here to compile.
        const bool aufHalbgerade = lagePunktHalbgerade(s, halbGerade) == TPunktLage::liegtAuf;
        if (treffenSich(alsHalbgerade(halbGerade), alsGerade(gerade)).value_or(aufHalbgerade)) {
            lageHalbgeradeGerade = TLageZweiHalbgeraden::halbGeradenschneidenSich;
            zeileAnfuegen("Da die beiden Geraden sich im Punkte "s + vektorToStr(s, 2) +
                          " schneiden und dieser Punkt auf der " +
                          "Halbgeraden liegt, schneiden sich auch die Halbgeraden und die "
                          "Gerade in diesem Punkt.");
        } else {
            lageHalbgeradeGerade = TLageZweiHalbgeraden::halbgeradenLiegenSchraegNebeneinander;
            zeileAnfuegen("Da die Geraden sich im Punkte "s + vektorToStr(s, 2) +
                          " schneiden und dieser Punkt nicht auf der " +
                          "Halbgeraden liegt, liegen die Halbgeraden und die Gerade schräg "
                          "nebeneinander.");
        }
        break;
    }
    return s;
}

// Extends both rays to lines and refines their relation by the start points or by the crossing. As
// with a ray and a line, s is returned even when it is not on both rays, and it is a default
// vector when the lines do not cross.
TVektorR2 TEuklidGeoR2::schnittZweiHalbGeraden(const TGeradeR2& halbgerade1,
                                               const TGeradeR2& halbgerade2,
                                               TLageZweiHalbgeraden& lageZweiHalbGeraden)
{
    naechster("Schnitt zweier Halbgeraden");
    zeileAnfuegen("Die Halbgeraden werden zu Geraden ergänzt und deren Schnitt wird bestimmt.");
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    const TVektorR2 s = schnittZweiGeraden(halbgerade1, halbgerade2, lage);
    const TVektorR2& a1 = halbgerade1.ortsVektor;
    const TVektorR2& a2 = halbgerade2.ortsVektor;

    std::string schluss;
    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        // With a common start on the same line just two outcomes remain: the same direction gives
        // the same ray, the opposite one completes the line. The break at the end of this block
        // leaves the switch, so the code after it may rely on different starts.
        if (sindIdentisch(a1, a2)) {
            if (sindGleichgerichtet(halbgerade1.richtungsVektor, halbgerade2.richtungsVektor)) {
                lageZweiHalbGeraden = TLageZweiHalbgeraden::identischeHalbgeraden;
                schluss = "Da die Geraden und die Anfangspunkte der beiden Halbgeraden identisch "
                          "sind und die Richtungsvektoren der beiden Halbgeraden gleichgerichtet "
                          "sind, sind auch die Halbgeraden identisch.";
            } else {
                lageZweiHalbGeraden = TLageZweiHalbgeraden::ergaenzenSichzuEinerGeraden;
                schluss = "Da die Geraden und die Anfangspunkte der beiden Halbgeraden identisch "
                          "sind und die Richtungsvektoren der beiden Halbgeraden entgegengesetzt "
                          "gerichtet sind, ergänzen sich die beiden Halbgeraden zu einer Geraden.";
            }
            break;
        }
        {
            zeileAnfuegen("Die Geraden sind identisch, die Anfangspunkte der beiden Halbgeraden "
                          "sind verschieden.");
            zeileAnfuegen("Nun muss noch die Lage der Anfangspunkte der beiden Halbgeraden bzgl. "
                          "der jeweils anderen Halbgeraden untersucht werden.");
            // On the x axis, rays from 0 to the right and from 5 to the left each contain the
            // other's start and overlap between 0 and 5. If both run to the right, only 5 lies on
            // the other ray, so the second is part of the first. From 0 to the left and from 5 to
            // the right, neither start is hit and nothing is shared.
            const bool l1 = lagePunktHalbgerade(a1, halbgerade2) == TPunktLage::liegtAuf;
            const bool l2 = lagePunktHalbgerade(a2, halbgerade1) == TPunktLage::liegtAuf;
            if (l1 && l2) {
                lageZweiHalbGeraden = TLageZweiHalbgeraden::halbGeradenUeberlappensich;
                schluss = "Da die Anfangspunkte der beiden Halbgeraden jeweils auf der anderen "
                          "Halbgeraden liegen, überlappen sich die Halbgeraden.";
            } else if (l1) {
                // This branch and the next set the same value; which ray contains the other can be
                // read only from the text.
                lageZweiHalbGeraden = TLageZweiHalbgeraden::halbgeradenLiegenAufeinander;
                schluss = "Da der Anfangspunkt der 1. Halbgeraden auf der 2. Halbgeraden liegt, der "
                          "Anfangspunkt der 2. Halbgeraden jedoch nicht auf der 1. Halbgeraden, "
                          "liegt die 1. Halbgerade auf der 2. Halbgeraden.";
            } else if (l2) {
                lageZweiHalbGeraden = TLageZweiHalbgeraden::halbgeradenLiegenAufeinander;
                schluss = "Da der Anfangspunkt der 2. Halbgeraden auf der 1. Halbgeraden liegt, der "
                          "Anfangspunkt der 1. Halbgeraden jedoch nicht auf der 2. Halbgeraden, "
                          "liegt die 2. Halbgerade auf der 1. Halbgeraden.";
            } else {
                lageZweiHalbGeraden = TLageZweiHalbgeraden::halbgeradeLiegtVor;
                schluss = "Da kein Anfangspunkt einer Halbgeraden auf der jeweils anderen "
                          "Halbgeraden liegt, liegen die Halbgeraden auf einer Geraden, haben "
                          "aber keinen Punkt gemeinsam.";
            }
        }
        break;
    case TLageZweiGeraden::echtParalleleGeraden:
    case TLageZweiGeraden::windschiefeGeraden:
        lageZweiHalbGeraden = TLageZweiHalbgeraden::echtParalleleHalbgeraden;
        schluss = "Da die Geraden echt parallel verlaufen, verlaufen auch die Halbgeraden echt "
                  "parallel.";
        break;
    case TLageZweiGeraden::geradenSchneidenSich:
        zeileAnfuegen("Nun muss noch die Lage des Schnittpunktes bzgl. der beiden Halbgeraden "
                      "untersucht werden.");
        const bool aufBeiden = lagePunktHalbgerade(s, halbgerade1) == TPunktLage::liegtAuf &&
                               lagePunktHalbgerade(s, halbgerade2) == TPunktLage::liegtAuf;
        // As with a ray and a line, the verdict of treffenSich goes before the test of the rounded
        // point. aufBeiden is the fallback when there is none.
        if (treffenSich(alsHalbgerade(halbgerade1), alsHalbgerade(halbgerade2)).value_or(aufBeiden)) {
            lageZweiHalbGeraden = TLageZweiHalbgeraden::halbGeradenschneidenSich;
            schluss = "Da die Geraden sich im Punkte "s + vektorToStr(s, 2) +
                      " schneiden und dieser Punkt auf beiden " +
                      "Halbgeraden liegt, schneiden sich auch die Halbgeraden in diesem Punkt.";
        } else {
            lageZweiHalbGeraden = TLageZweiHalbgeraden::halbgeradenLiegenSchraegNebeneinander;
            schluss = "Da die Geraden sich im Punkte "s + vektorToStr(s, 2) +
                      " schneiden und dieser Punkt aber nicht auf beiden " +
                      "Halbgeraden liegt, liegen die Halbgeraden in derselben Ebene schräg "
                      "nebeneinander.";
        }
        break;
    }
    // The switch only chooses the concluding sentence; it is added here once, after the steps
    // already written.
    zeileAnfuegen(schluss);
    return s;
}

// ---- segments ---------------------------------------------------------------

TVektorR2 TEuklidGeoR2::schnittZweiStrecken(const TPunktePaarR2& strecke1,
                                            const TPunktePaarR2& strecke2,
                                            TLageStreckeStrecke& lageStreckeStrecke)
{
    naechster("Berechnung des Schnitts zweier Strecken");
    // Identical segments are handled first, in either orientation, because they also share end
    // points and would otherwise enter the branch for a common corner. They return a default
    // vector, not a point.
    if (istEckpunkt(strecke1.punkt1, strecke2) && istEckpunkt(strecke1.punkt2, strecke2)) {
        lageStreckeStrecke = TLageStreckeStrecke::strIdentisch;
        zeileAnfuegen("Da die Endpunkte der Strecke P1P2 auch Endpunkte der Strecke P3P4 sind, "
                      "sind die Strecken identisch.");
        return {};
    }

    const TGeradeR2 g1 = erzeugeGerade(strecke1.punkt1, strecke1.punkt2);
    const TGeradeR2 g2 = erzeugeGerade(strecke2.punkt1, strecke2.punkt2);
    // Names the parameters r and t as schnittZweiGeraden does for its first and second line, so
    // both texts fit together. It is a lambda because two branches need it at different places in
    // the text.
    const auto geradenZeilen = [&] {
        zeileAnfuegen("Gerade durch die Punkte P1 und P2: "s + geradeToStr(g1, 'r'));
        zeileAnfuegen("Gerade durch die Punkte P3 und P4: "s + geradeToStr(g2, 't'));
    };

    TVektorR2 e;
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    TVektorR2 s;
    // A shared corner makes the intersection of the lines unnecessary: with independent directions
    // that corner is the only common point. It is returned as stored in strecke1, free of any
    // rounding from a solved system.
    if (habenGemeinsamenEckpunkt(strecke1, strecke2, e)) {
        zeileAnfuegen("Die Strecken haben den gemeinsamen Eckpunkt "s + vektorToStr(e, 2));
        long double skalar = 0;
        if (linearUnabhaengig(g1.richtungsVektor, g2.richtungsVektor, skalar)) {
            const std::string name = sindIdentisch(e, strecke1.punkt1) ? "P1" : "P2";
            zeileAnfuegen("Da die Streckenvektoren verschiedenen Richtungen haben, liegen die "
                          "Strecken in derselben Ebene und schneiden sich in dem Eckpunkt "s +
                          name + ".");
            lageStreckeStrecke = TLageStreckeStrecke::strSchneidenSichImEckpunkt;
            return e;
        }
        zeileAnfuegen("Es werden die beiden Geraden bestimmt, auf denen die Strecken liegen.");
        geradenZeilen();
        // Dependent directions through a common point mean one and the same line, so the relation
        // is set directly. s stays unset on this path, but the switch returns before it is read.
        lage = TLageZweiGeraden::identischeGeraden;
    } else {
        zeileAnfuegen("Zunächst werden zwei Geraden bestimmt, auf denen die Strecken liegen.");
        geradenZeilen();
        zeileAnfuegen("Nun wird der Schnitt zwischen den Geraden bestimmt.");
        s = schnittZweiGeraden(g1, g2, lage);
    }

    // Two of the three outcomes return from inside the switch; crossing lines alone leave it and
    // go on to the question whether the segments reach the crossing.
    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        return schnittZweiStreckenAufderselbenGeraden(strecke1, strecke2, lageStreckeStrecke);
    case TLageZweiGeraden::echtParalleleGeraden:
    case TLageZweiGeraden::windschiefeGeraden:
        lageStreckeStrecke = TLageStreckeStrecke::strEchtParallel;
        zeileAnfuegen(
            "Da die Geraden echt parallel sind, sind auch die beiden Strecken echt parallel.");
        return {};
    case TLageZweiGeraden::geradenSchneidenSich:
        break;
    }

    // The end points decide where the lines meet: the rounded point may fall
    // on the other side of an end point.
    const std::optional<bool> treffen = treffenSich(alsStrecke(strecke1), alsStrecke(strecke2));
    // treffen is empty when treffenSich gives no verdict. Only then is s tested against both
    // segments, with the rounding it carries.
    if (treffen ? *treffen
                : lagePunktStrecke(s, strecke1) == TPunktLage::liegtAuf &&
                      lagePunktStrecke(s, strecke2) == TPunktLage::liegtAuf) {
        lageStreckeStrecke = TLageStreckeStrecke::strSchneidenSich;
        zeileAnfuegen("Da die Geraden sich schneiden und der Schnittpunkt S = "s +
                      vektorToStr(s, 2) +
                      " auf beiden Strecken liegt, schneiden sich die Strecken in diesem Punkt.");
        return s;
    }
    lageStreckeStrecke = TLageStreckeStrecke::strSchraeg;
    zeileAnfuegen("Da die Geraden sich schneiden und der Schnittpunkt "s + vektorToStr(s, 2) +
                  " nicht auf beiden Strecken liegt, schneiden sich die Strecken nicht. " +
                  "Sie liegen in derselben Ebene und sind nicht parallel zueinander.");
    // The crossing of the lines is in the text but is not returned, since it is no point of both
    // segments.
    return {};
}

// Expects segments that lie on one line and are not identical; schnittZweiStrecken sorts out both
// conditions before calling. A point is returned only for a shared end point, while overlaps and
// gaps return a default vector and are told apart by lageStreckeStrecke.
TVektorR2 TEuklidGeoR2::schnittZweiStreckenAufderselbenGeraden(
    const TPunktePaarR2& strecke1, const TPunktePaarR2& strecke2,
    TLageStreckeStrecke& lageStreckeStrecke)
{
    naechster("Schnitt zweier Strecken, die auf derselben Geraden liegen");

    // An end point shared by both segments: c1 and o1 are the shared and the
    // other end of the first segment, c2 and o2 those of the second.
    struct TEnde {
        TVektorR2 punkt;
        const char* name;
    };
    const TEnde p1{strecke1.punkt1, "P1"}, p2{strecke1.punkt2, "P2"};
    const TEnde p3{strecke2.punkt1, "P3"}, p4{strecke2.punkt2, "P4"};
    // Lists the four ways in which an end of the first segment can coincide with an end of the
    // second. This lets one loop body serve all of them, names for the text included.
    const struct {
        TEnde c1, o1, c2, o2;
    } paarungen[] = {{p1, p2, p3, p4}, {p1, p2, p4, p3}, {p2, p1, p3, p4}, {p2, p1, p4, p3}};

    for (const auto& g : paarungen) {
        if (!sindIdentisch(g.c1.punkt, g.c2.punkt))
            continue;
        const std::string c1 = g.c1.name, o1 = g.o1.name, c2 = g.c2.name, o2 = g.o2.name;
        // Take P1 = P3 = 0 and P4 = 5 on the x axis. P2 = 2 lies on P3P4, so the first segment is
        // inside the second.
        if (lagePunktStrecke(g.o1.punkt, strecke2) == TPunktLage::liegtAuf) {
            lageStreckeStrecke = TLageStreckeStrecke::strIneinanderMitEckpunktGemeinsam;
            zeileAnfuegen("Da " + c1 + " und " + c2 + " identisch sind und " + o1 +
                          " auf der Strecke P3P4 liegt, liegen die Strecken ineinander " +
                          "mit gemeinsamen Eckpunkt " + c1 + " bzw. " + c2 + ".");
        } else if (sindGleichgerichtet(vektorDifferenz(g.c1.punkt, g.o1.punkt),
                                       vektorDifferenz(g.c2.punkt, g.o2.punkt))) {
            lageStreckeStrecke = TLageStreckeStrecke::strIneinanderMitEckpunktGemeinsam;
            zeileAnfuegen("Da " + c1 + " und " + c2 + " identisch sind, " + o1 +
                          " nicht auf der Strecke P3P4 liegt, sondern auf deren " +
                          "Verlängerung über " + o2 + " hinaus (" + c1 + o1 + " und " + c2 + o2 +
                          " sind gleichgerichtet), liegen die Strecken " +
                          "ineinander mit gemeinsamen Eckpunkt " + c1 + " bzw. " + c2);
        } else {
            // With P2 = -3 the vectors are 3 and -5, opposed, so the segments touch only at 0.
            lageStreckeStrecke = TLageStreckeStrecke::strHintereinanderMitEckpunktGemeinsam;
            zeileAnfuegen("Da " + c1 + " und " + c2 + " identisch sind, " + o1 +
                          " nicht auf der Strecke P3P4 liegt, sondern auf deren " +
                          "Verlängerung über " + c2 + " hinaus (" + c1 + o1 + " und " + c2 + o2 +
                          " sind gegengerichtet), liegen die Strecken " +
                          "hintereinander mit gemeinsamen Eckpunkt " + c1 + " bzw. " + c2);
        }
        return g.c1.punkt;
    }

    const auto auf = [this](const TVektorR2& p, const TPunktePaarR2& s) {
        return lagePunktStrecke(p, s) == TPunktLage::liegtAuf;
    };
    // From here no end points coincide. With P3P4 from 0 to 5, a first segment from 1 to 3 is
    // nested and one from -1 to 3 overlaps in part.
    if (auf(strecke1.punkt1, strecke2)) {
        zeileAnfuegen("P1 liegt auf der Strecke P3P4.");
        if (auf(strecke1.punkt2, strecke2)) {
            lageStreckeStrecke = TLageStreckeStrecke::strIneinander;
            zeileAnfuegen("Da auch P2 auf der Strecke P3P4 liegt, liegt P1P2 im Inneren von P3P4.");
        } else {
            lageStreckeStrecke = TLageStreckeStrecke::strAufeinander;
            zeileAnfuegen(
                "Da P2 nicht auf der Strecke P3P4 liegt, liegen die Strecken teilweise aufeinander.");
        }
    } else if (auf(strecke1.punkt2, strecke2)) {
        zeileAnfuegen("P1 liegt nicht auf der Strecke P3P4.");
        lageStreckeStrecke = TLageStreckeStrecke::strAufeinander;
        zeileAnfuegen(
            "Da P2 auf der Strecke P3P4 liegt, liegen die Strecken teilweise aufeinander.");
    } else if (auf(strecke2.punkt1, strecke1)) {
        zeileAnfuegen("P3 liegt auf der Strecke P1P2.");
        if (auf(strecke2.punkt2, strecke1)) {
            lageStreckeStrecke = TLageStreckeStrecke::strIneinander;
            zeileAnfuegen("Da auch P4 auf der Strecke P1P2 liegt, liegt P3P4 im Inneren von P1P2.");
        } else {
            lageStreckeStrecke = TLageStreckeStrecke::strAufeinander;
            zeileAnfuegen(
                "Da P4 nicht auf der Strecke P1P2 liegt, liegen die Strecken teilweise aufeinander.");
        }
    } else {
        zeileAnfuegen("P3 liegt nicht auf der Strecke P1P2.");
        if (auf(strecke2.punkt2, strecke1)) {
            lageStreckeStrecke = TLageStreckeStrecke::strAufeinander;
            zeileAnfuegen(
                "Da P4 auf der Strecke P1P2 liegt, liegen die Strecken teilweise aufeinander.");
        } else {
            // No end of either segment lies on the other, as with -3 to -1 and 0 to 5, so they
            // have no point in common.
            lageStreckeStrecke = TLageStreckeStrecke::strHintereinander;
            zeileAnfuegen(
                "Da auch P4 nicht auf der Strecke P1P2 liegt, liegen die Strecken hintereinander.");
        }
    }
    return {};
}

// Extends both to lines and then checks how far the ray and the segment reach. The result is a
// real point only for schneidenSich; in all other cases a default vector is returned.
// lagePunktPolygon counts its hits by that value alone.
TVektorR2 TEuklidGeoR2::schnittStreckeHalbGerade(const TGeradeR2& halbGerade,
                                                 const TPunktePaarR2& strecke,
                                                 TLageStreckeHalbGerade& lageStreckeHalbgerade)
{
    naechster("Schnitt einer Strecke mit einer Halbgeraden");
    zeileAnfuegen("Die Strecke und die Halbgerade werden jeweils zu einer Geraden ergänzt und "
                  "deren Schnitt wird bestimmt.");
    const TGeradeR2 g = erzeugeGerade(strecke.punkt1, strecke.punkt2);
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    const TVektorR2 s = schnittZweiGeraden(halbGerade, g, lage);

    TVektorR2 ergebnis;
    std::string schluss;
    switch (lage) {
    case TLageZweiGeraden::identischeGeraden: {
        zeileAnfuegen("Da die beiden Geraden identisch sind, muss die Lage der Streckenendpunkte "
                      "bzgl. der Halbgeraden bestimmt werden.");
        // On one line the end points decide. For a ray from 0 to the right, the segment from 1 to
        // 3 has both ends on it, the one from -1 to 3 has one, and the one from -3 to -1 has none.
        const bool l1 = lagePunktHalbgerade(strecke.punkt1, halbGerade) == TPunktLage::liegtAuf;
        const bool l2 = lagePunktHalbgerade(strecke.punkt2, halbGerade) == TPunktLage::liegtAuf;
        if (l1 && l2) {
            lageStreckeHalbgerade = TLageStreckeHalbGerade::liegenAufeinander;
            schluss = "Da beide Streckenendpunkte auf der Halbgeraden liegen, liegt die Strecke "
                      "auf der Halbgeraden.";
        } else if (l1 || l2) {
            lageStreckeHalbgerade = TLageStreckeHalbGerade::ueberlappenSich;
            schluss = "Da nur der Streckenendpunkt "s +
                      vektorToStr(l1 ? strecke.punkt1 : strecke.punkt2) +
                      " auf der Halbgeraden liegt, " + "überlappen sich Strecke und Halbgerade.";
        } else {
            lageStreckeHalbgerade = TLageStreckeHalbGerade::strLiegtVor;
            schluss = "Da kein Streckenendpunkt auf der Halbgeraden liegt, liegt die Strecke vor "
                      "der Halbgeraden.";
        }
        break;
    }
    case TLageZweiGeraden::echtParalleleGeraden:
    case TLageZweiGeraden::windschiefeGeraden:
        lageStreckeHalbgerade = TLageStreckeHalbGerade::echtParallel;
        schluss = "Da die Geraden echt parallel verlaufen, liegen auch Strecke und Halbgerade "
                  "echt parallel.";
        break;
    case TLageZweiGeraden::geradenSchneidenSich: {
        zeileAnfuegen("Da die Geraden sich schneiden, muss die Lage des Schnittpunktes bzgl. der "
                      "Strecke und bzgl. der Halbgeraden untersucht werden.");
        const TPunktLage l1 = lagePunktHalbgerade(s, halbGerade);
        const TPunktLage l2 = lagePunktStrecke(s, "S", strecke, "P1", "P2");
        const bool aufBeiden = l1 == TPunktLage::liegtAuf && l2 == TPunktLage::liegtAuf;
        // The verdict from the original end points takes precedence, since s is rounded and could
        // miss the segment or the ray by a trace. The two position tests serve as the fallback.
        if (treffenSich(alsHalbgerade(halbGerade), alsStrecke(strecke)).value_or(aufBeiden)) {
            ergebnis = s;
            lageStreckeHalbgerade = TLageStreckeHalbGerade::schneidenSich;
            schluss = "Da der Schnittpunkt sowohl auf der Strecke als auch auf der Halbgeraden "
                      "liegt, schneiden sich Strecke und Halbgerade in diesem Punkt.";
        } else {
            lageStreckeHalbgerade = TLageStreckeHalbGerade::strLiegtSchraegNeben;
            schluss = "Da der Schnittpunkt nicht auf beiden Objekten (Strecke und Halbgerade) "
                      "liegt, liegt die Strecke schräg zur Halbgeraden.";
        }
        break;
    }
    }
    zeileAnfuegen(schluss);
    return ergebnis;
}

// Reports through the enumeration made for segment and ray, but uses only four of its values: a
// full line has no start, so ueberlappenSich and strLiegtVor cannot arise.
TVektorR2 TEuklidGeoR2::schnittStreckeGerade(const TPunktePaarR2& strecke,
                                             const TGeradeR2& gerade,
                                             TLageStreckeHalbGerade& lageStreckeGerade)
{
    naechster("Schnitt zwischen Strecke und Gerade");
    const TGeradeR2 g2 = erzeugeGerade(strecke.punkt1, strecke.punkt2);
    zeileAnfuegen("Es wird die Gerade bestimmt, auf der die Strecke liegt. Ergebnis: "s +
                  geradeToStr(g2, 't'));
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    // The given line comes first and the line of the segment second, so t in the text of
    // schnittZweiGeraden belongs to g2, as already announced above.
    const TVektorR2 s = schnittZweiGeraden(gerade, g2, lage);

    TVektorR2 ergebnis;
    std::string schluss;
    switch (lage) {
    // No end points need testing here: a line without a start contains the whole segment. The
    // common points are many, so ergebnis stays at its default.
    case TLageZweiGeraden::identischeGeraden:
        lageStreckeGerade = TLageStreckeHalbGerade::liegenAufeinander;
        schluss =
            "Da die beiden Geraden identisch sind, liegt die Strecke auf der gegebenen Geraden.";
        break;
    case TLageZweiGeraden::echtParalleleGeraden:
    case TLageZweiGeraden::windschiefeGeraden:
        lageStreckeGerade = TLageStreckeHalbGerade::echtParallel;
        schluss = "Da die beiden Geraden echt parallel sind, sind auch Strecke und gegebene "
                  "Gerade parallel.";
        break;
    case TLageZweiGeraden::geradenSchneidenSich: {
        const bool aufStrecke = lagePunktStrecke(s, "S", strecke, "P1", "P2") == TPunktLage::liegtAuf;
        // Only the reach of the segment matters, as the line has no end. aufStrecke decides when
        // treffenSich has no verdict.
        if (treffenSich(alsStrecke(strecke), alsGerade(gerade)).value_or(aufStrecke)) {
            // The crossing is handed out in this branch alone; a crossing beyond the segment is
            // mentioned in the text only.
            ergebnis = s;
            lageStreckeGerade = TLageStreckeHalbGerade::schneidenSich;
            schluss = "Da der Schnittpunkt der beiden Geraden "s + vektorToStr(s, 2) +
                      " auf der Strecke liegt, schneiden sich " +
                      "Strecke und Gerade in diesem Punkt.";
        } else {
            lageStreckeGerade = TLageStreckeHalbGerade::strLiegtSchraegNeben;
            schluss = "Da der Schnittpunkt der beiden Geraden "s + vektorToStr(s, 2) +
                      " nicht auf der Strecke liegt, schneiden sich " +
                      "Strecke und Gerade nicht. Die Strecke und die gegebene Gerade liegen "
                      "schräg nebeneinander.";
        }
        break;
    }
    }
    zeileAnfuegen(schluss);
    return ergebnis;
}
