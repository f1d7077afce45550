// TEuklidGeoR3: a line, a ray and a segment against a plane in coordinate,
// parameter and Hesse form: their position and the intersection point, with
// the worked text. A result point that a case does not write comes back as
// the null vector.

#include "space/vektorR3clss.h"

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

namespace {

// Both texts serve the case n.u = 0 in two places, the coordinate form and
// schnittGeradeEbeneMitNormale, so a change of wording here reaches the other forms as well.
const char* const senkrechtZeile =
    "Normalenvektor der Ebene und Richtungsvektor der Geraden stehen senkrecht aufeinander, da ihr "
    "Skalarprodukt 0 ist.";
const char* const inOderParallelZeile =
    "Die Gerade liegt also entweder in der Ebene oder verläuft echt parallel zu ihr.";

}  // namespace

// Brings the plane into the exact form n.x = d, which the exact computations share. Without an
// exact normal or an exact d the result is nullopt, and schnittGeradeEbene then keeps its rounded
// value.
std::optional<TEuklidGeoR3::TExakteGleichung>
TEuklidGeoR3::exakteGleichung(const TEbeneInKoordinaten& ebene) const
{
    auto n = exakteNormale(ebene);
    auto d = exaktesD(ebene);
    if (!n || !d)
        return std::nullopt;
    return TExakteGleichung{std::move(*n), std::move(*d)};
}

// Takes n = u x v and d = n.o. For o = (0,0,1), u = (1,0,0), v = (0,1,0) this gives n = (0,0,1)
// and d = 1. Parallel directions give the null vector as n and are not rejected here: exakteLage
// tests for it, and exakterSchnitt stops because n.u is then 0.
std::optional<TEuklidGeoR3::TExakteGleichung> TEuklidGeoR3::exakteGleichung(const TEbeneR3& ebene) const
{
    const auto o = exakt(ebene.ortsVektor);
    const auto u = exakt(ebene.richtungsVektor1);
    const auto v = exakt(ebene.richtungsVektor2);
    if (!o || !u || !v)
        return std::nullopt;
    TExakterVektorR3 n = exaktR3::kreuz(*u, *v);
    // d has to be formed before the return, because n is moved from there.
    mpq_class d = exaktR3::skalar(n, *o);
    return TExakteGleichung{std::move(n), std::move(d)};
}

// The normal is taken as given, without scaling it to length 1. A factor in n appears in d as well
// and cancels in the quotient of exakterSchnitt.
std::optional<TEuklidGeoR3::TExakteGleichung>
TEuklidGeoR3::exakteGleichung(const TEbeneInHesseForm& ebene) const
{
    auto n = exakt(ebene.normalenVektor);
    const auto o = exakt(ebene.ortsVektor);
    if (!n || !o)
        return std::nullopt;
    mpq_class d = exaktR3::skalar(*n, *o);
    return TExakteGleichung{std::move(*n), std::move(d)};
}

// Decides the position of two planes without any tolerance. nullopt means undecided: an equation
// is missing or a normal is the null vector, which fixes no plane. Normals with a cross product
// other than 0 mean that the planes meet.
std::optional<TLageZweiEbenen>
TEuklidGeoR3::exakteLage(const std::optional<TExakteGleichung>& e1,
                         const std::optional<TExakteGleichung>& e2)
{
    if (!e1 || !e2 || exaktR3::istNull(e1->n) || exaktR3::istNull(e2->n))
        return std::nullopt;
    if (!exaktR3::istNull(exaktR3::kreuz(e1->n, e2->n)))
        return TLageZweiEbenen::ebenenSchneidenSich;
    // n1 = k*n2: the planes are one when d1 = k*d2, k = n1.i / n2.i.
    const mpq_class* n1 = &e1->n.x;
    // Both pointers must name the same component, and it must be one where n2 is not 0. As the
    // normals are parallel here, a component that is 0 in n2 is 0 in n1 too, so the comparison
    // below would read 0 = 0 and call every such pair identical. n2 is not the null vector, so z
    // is left when x and y are 0.
    const mpq_class* n2 = &e2->n.x;
    if (sgn(e2->n.x) == 0) {
        n1 = sgn(e2->n.y) != 0 ? &e1->n.y : &e1->n.z;
        n2 = sgn(e2->n.y) != 0 ? &e2->n.y : &e2->n.z;
    }
    // Multiplying crosswise replaces the division by n2.i. With n1 = (2,4,6), d1 = 8 and n2 =
    // (1,2,3), the planes are identical for d2 = 4, since 8*1 = 4*2, and parallel for d2 = 5,
    // since 8 differs from 10.
    return e1->d * *n2 == e2->d * *n1 ? TLageZweiEbenen::identischeEbenen
                                      : TLageZweiEbenen::echtParalleleEbenen;
}

// Puts o + r*u into n.x = d and solves for r in rationals. r is an in-out value: on each early
// return it keeps what the caller computed, so the caller can go on with its rounded parameter.
// For o = (0,0,1), u = (0,0,2), n = (0,0,1), d = 5 the parameter is (5 - 1)/2 = 2 and the point
// (0,0,5).
std::optional<TVektorR3> TEuklidGeoR3::exakterSchnitt(const TGeradeR3& g,
                                                      const std::optional<TExakteGleichung>& e,
                                                      long double& r) const
{
    const auto o = exakt(g.ortsVektor);
    const auto u = exakt(g.richtungsVektor);
    if (!e || !o || !u)
        return std::nullopt;
    // n.u is the divisor below. It is 0 for a line parallel to the plane or inside it, and also
    // when the normal or the direction is the null vector; in none of these cases is there a
    // single point.
    const mpq_class nu = exaktR3::skalar(e->n, *u);
    if (sgn(nu) == 0)
        return std::nullopt;
    const mpq_class rq = (e->d - exaktR3::skalar(e->n, *o)) / nu;
    r = gerundet(rq);
    // The point is built from the rational rq and not from r, so the rounding of r does not enter
    // the coordinates.
    return exakterVektor(exaktR3::summe(*o, exaktR3::mal(rq, *u)));
}

// Two ways to judge n.u = 0: if both vectors have an exact form, the product is judged by
// skalarNull together with its factors; otherwise the decision rests on nFehler, the normal
// carried with its error. n and nFehler must therefore describe the same normal.
bool TEuklidGeoR3::senkrechtZurNormalen(const TVektorR3& n, const fehlerR3::TVektorF& nFehler,
                                        const TVektorR3& u) const
{
    if (exakt(n) && exakt(u))
        return skalarNull(skalarProdukt(n, u), n, u);
    return nullRegel::istNull(fehlerR3::skalar(nFehler, fehlerR3::gerundet(u)));
}

std::string TEuklidGeoR3::geradenText(const TGeradeR3& g) const
{
    return geradeToStr(g, 'r', 2);
}

// The rounded counterpart of the last step in exakterSchnitt, used where that one gives no point.
TVektorR3 TEuklidGeoR3::punktAufGerade(const TGeradeR3& g, long double r) const
{
    return vektorSumme(g.ortsVektor, skalarMultiplikation(r, g.richtungsVektor));
}

// worte is set directly behind the z component and before " und die erhaltene Gleichung", so it
// has to start with a space and bring its own verb. r and s must be the final values, because the
// text shows them as the result.
void TEuklidGeoR3::einsetzZeilen(const TGeradeR3& g, long double r, const TVektorR3& s,
                                 const char* worte)
{
    // The brackets around the direction component keep a negative one readable, as in 1+r*(-2).
    const auto komponente = [](long double o, long double u) {
        return floatToDezimalStr(o) + "+r*(" + floatToDezimalStr(u) + ")";
    };
    const TVektorR3& o = g.ortsVektor;
    const TVektorR3& u = g.richtungsVektor;
    zeileAnfuegen("Die Komponenten der Geraden x = "s + komponente(o.x, u.x) + ", y = " +
                  komponente(o.y, u.y) + " und z = " + komponente(o.z, u.z) + worte +
                  " und die erhaltene Gleichung nach r aufgelöst.");
    zeileAnfuegen("Einsetzen von r = "s + floatToDezimalStr(r) +
                  " in die Geradengleichung liefert den Schnittpunkt zwischen " +
                  "Gerade und Ebene: " + vektorToStr(s, 2) + ".");
}

// ---- lines -------------------------------------------------------------------------

TVektorR3 TEuklidGeoR3::schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene,
                                           TLageGeradeEbene& lageGeradeEbene)
{
    naechster("Überprüfung der Lage einer Geraden und einer Ebene in Koordinatenform und ggf. "
              "Schnittpunktberechnung");
    zeileAnfuegen("Gerade: "s + geradenText(gerade) + "; Ebene: " + ebeneToStr(ebene, 2));
    const TVektorR3 n = normalenVektor(ebene);
    zeileAnfuegen("Es wird ein Normalenvektor der Ebene bestimmt.");
    zeileAnfuegen("Normalenvektor der Ebene: "s + vektorToStr(n, 2) +
                  " - Koeffizienten bzw. Vielfaches der Koeffizienten a,b,c der Koordinatenform.");
    // p = n.u decides whether the line crosses the plane and is later the divisor; s = n.o is
    // needed for the parameter.
    const long double p = skalarProdukt(n, gerade.richtungsVektor);
    const long double s = skalarProdukt(n, gerade.ortsVektor);
    // The two vectors go along with the product, so that it is judged in relation to its factors
    // and not by its bare value.
    if (skalarNull(p, n, gerade.richtungsVektor)) {
        zeileAnfuegen(senkrechtZeile);
        zeileAnfuegen(inOderParallelZeile);
        // The line is parallel here, so n.x has one value along the whole line and testing its
        // position vector is enough. With n = (0,0,1) and d = 5, the position vector (0,0,5) puts
        // the line in the plane, (0,0,1) beside it.
        if (erfuelltGleichung(n, gerade.ortsVektor, ebene.d, exaktesD(ebene))) {
            lageGeradeEbene = TLageGeradeEbene::geradeLiegtInEbene;
            zeileAnfuegen("Die Gerade liegt in der Ebene, da das Skalarprodukt zwischen dem "
                          "Normalenvektor der Ebene und dem Ortsvektor der Geraden gleich dem Wert "
                          "d der Koordinatenform ist.");
        } else {
            lageGeradeEbene = TLageGeradeEbene::geradeEchtParallelZurEbene;
            zeileAnfuegen("Die Gerade verläuft echt parallel zur Ebene, da das Skalarprodukt "
                          "zwischen dem Normalenvektor der Ebene und dem Ortsvektor der Geraden vom "
                          "Wert d der Koordinatenform verschieden ist.");
        }
        // The null vector is also a possible intersection point, namely the origin, so a caller
        // has to read lageGeradeEbene to tell the two apart.
        return erzeugeNullVektorR3();
    }
    zeileAnfuegen("Normalenvektor der Ebene und Richtungsvektor der Geraden stehen nicht senkrecht "
                  "aufeinander, da ihr Skalarprodukt von 0 verschieden ist, d.h. Gerade und Ebene "
                  "schneiden sich.");
    // n.(o + r*u) = d solved for r; p was judged different from 0 above. r is not const, because
    // exakterSchnitt replaces it with the rounded exact parameter when it succeeds.
    long double r = (ebene.d - s) / p;
    // exakterSchnitt runs before the argument of value_or is evaluated, so the fallback sees r as
    // that call left it. The fallback point is computed even when the exact one is taken. r and
    // the point belong together afterwards, which the text below relies on.
    const TVektorR3 schnitt =
        exakterSchnitt(gerade, exakteGleichung(ebene), r).value_or(punktAufGerade(gerade, r));
    lageGeradeEbene = TLageGeradeEbene::geradeSchneidetEbene;
    einsetzZeilen(gerade, r, schnitt, " werden in die Koordinatenform der Ebene eingesetzt");
    return schnitt;
}

TVektorR3 TEuklidGeoR3::schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene)
{
    // This overload reports no position and divides by n.u straight away, so the caller must
    // already know that the line crosses the plane. The overload with lageGeradeEbene is the one
    // for an undecided line.
    naechster("Bestimmung des Schnitts zwischen einer Geraden und einer Ebene in Koordinatenform");
    zeileAnfuegen("Gerade: "s + geradenText(gerade) + "; Ebene: " + ebeneToStr(ebene, 2));
    const TVektorR3 n = normalenVektor(ebene);
    long double r = (ebene.d - skalarProdukt(n, gerade.ortsVektor)) /
                    skalarProdukt(n, gerade.richtungsVektor);
    const TVektorR3 schnitt =
        exakterSchnitt(gerade, exakteGleichung(ebene), r).value_or(punktAufGerade(gerade, r));
    einsetzZeilen(gerade, r, schnitt, " werden in die Koordinatenform der Ebene eingesetzt");
    return schnitt;
}

TVektorR3 TEuklidGeoR3::schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneInHesseForm& ebene)
{
    naechster("Bestimmung des Schnitts zwischen einer Geraden und einer Ebene in Hesseform");
    zeileAnfuegen("Gerade: "s + geradenText(gerade) + "; Ebene: " + ebeneToStr(ebene, 2));
    const TVektorR3& n = ebene.normalenVektor;
    // From n.(o + r*u - a) = 0 with a as the plane's position vector. The length of n cancels: for
    // n = (0,0,2), a = (0,0,5), o = (0,0,1), u = (0,0,2) the quotient is 8/4 = 2. As above, n.u =
    // 0 has to be ruled out by the caller.
    long double r = skalarProdukt(n, vektorDifferenz(ebene.ortsVektor, gerade.ortsVektor)) /
                    skalarProdukt(n, gerade.richtungsVektor);
    const TVektorR3 schnitt =
        exakterSchnitt(gerade, exakteGleichung(ebene), r).value_or(punktAufGerade(gerade, r));
    einsetzZeilen(gerade, r, schnitt, " werden in die Hesseform der Ebene eingesetzt");
    return schnitt;
}

TVektorR3 TEuklidGeoR3::schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneR3& ebene)
{
    naechster("Bestimmung des Schnitts zwischen einer Geraden und einer Ebene in Parameterform");
    if (mitSchritten) {
        zeileAnfuegen("Gleichung der Geraden: "s + geradenText(gerade));
        zeileAnfuegen("Gleichung der Ebene: "s + ebeneToStr(ebene, 's', 't', 2));
    }
    zeileAnfuegen("Gleichungsterm und Ebenenterm werden gleichgesetzt. Es ergibt sich ein lineares "
                  "Gleichungssystem mit 3 Gleichungen und den Variablen r,s und t.");
    const TVektorR3& o = ebene.ortsVektor;
    const TVektorR3& u = ebene.richtungsVektor1;
    const TVektorR3& v = ebene.richtungsVektor2;
    const TVektorR3& w = gerade.richtungsVektor;
    const TVektorR3& q = gerade.ortsVektor;
    TLoesung loesung = TLoesung::keineOderUnendlichViele;
    // The equation o + s*u + t*v = q + r*w, sorted to s*u + t*v - r*w = q - o. The columns fix the
    // order of the unknowns as s, t, r, and w enters with a minus sign. For o = 0, u = (1,0,0), v
    // = (0,1,0), q = (3,4,5), w = (0,0,-1) the solution is s = 3, t = 4, r = 5 and the point
    // (3,4,0).
    const TVektorRN str = matrizenRechnung.xVektorCramer(
        {{u.x, v.x, -w.x}, {u.y, v.y, -w.y}, {u.z, v.z, -w.z}}, {q.x - o.x, q.y - o.y, q.z - o.z},
        loesung);
    long double r = str[2];
    // The optional is kept instead of being resolved at once, because the worked text below has to
    // know whether the point came from the exact path. r is overwritten in that case and otherwise
    // stays Cramer's value.
    const std::optional<TVektorR3> exakterPunkt = exakterSchnitt(gerade, exakteGleichung(ebene), r);
    const TVektorR3 schnitt = exakterPunkt.value_or(punktAufGerade(gerade, r));
    if (mitSchritten) {
        // On exact data s, t and r are the exact solution, each rounded once
        // (a rounding of Cramer's quotients may fall on the other side of a
        // half in the second decimal): r as the point takes it, s and t from
        // X - o = s*u + t*v with the normal n = u x v,
        // s = ((X - o) x v).n / n.n and t = (u x (X - o)).n / n.n.
        long double s = str[0];
        // Cramer's values stand unless the exact branch replaces both s and t.
        long double t = str[1];
        if (exakterPunkt) {
            const auto eo = exakt(o);
            const auto eu = exakt(u);
            const auto ev = exakt(v);
            const auto ex = exakt(schnitt);
            if (eo && eu && ev && ex) {
                const TExakterVektorR3 n = exaktR3::kreuz(*eu, *ev);
                const mpq_class nn = exaktR3::skalar(n, n);
                const TExakterVektorR3 d = exaktR3::differenz(*ex, *eo);
                // nn is the squared length of n and the divisor of both quotients; GMP does not
                // accept a division by 0. If n is the null vector, s and t stay as they are.
                if (sgn(nn) != 0) {
                    // With u = (1,0,0), v = (0,1,0) and d = (3,4,0) the normal is (0,0,1), d x v
                    // is (0,0,3) and u x d is (0,0,4), which gives s = 3 and t = 4. Building an
                    // mpq_class evaluates GMP's expression object before it is rounded.
                    s = gerundet(mpq_class(exaktR3::skalar(exaktR3::kreuz(d, *ev), n) / nn));
                    t = gerundet(mpq_class(exaktR3::skalar(exaktR3::kreuz(*eu, d), n) / nn));
                }
            }
        }
        zeileAnfuegen("Das System ist eindeutig lösbar mit den Lösungen s="s +
                      floatToStrGerundet(2, s) + ", t=" + floatToStrGerundet(2, t) +
                      " und r=" + floatToStrGerundet(2, r));
        zeileAnfuegen("Setzt man den Wert für r in die Geradengleichung ein, so erhält man den "
                      "Schnittpunkt: "s +
                      vektorToStr(schnitt));
    }
    return schnitt;
}

// Common course for the Hesse and the parameter form: n.u decides first, then just one of the two
// callbacks runs. schnitt is called only when the line crosses the plane, which is what the
// overloads without a position expect; ortsLage is called only when it does not.
TVektorR3 TEuklidGeoR3::schnittGeradeEbeneMitNormale(const TGeradeR3& gerade, const TVektorR3& n,
                                                     const fehlerR3::TVektorF& nFehler,
                                                     TLageGeradeEbene& lageGeradeEbene,
                                                     const std::function<TVektorR3()>& schnitt,
                                                     const std::function<TPunktLage()>& ortsLage)
{
    zeileAnfuegen("Es wird ein Normalenvektor der Ebene bestimmt.");
    if (mitSchritten)
        zeileAnfuegen("Normalenvektor der Ebene: "s + vektorToStr(n, 2));
    const TVektorR3& u = gerade.richtungsVektor;
    // This test has to come before schnitt(), because the computation behind it divides by n.u or
    // solves a system that has no single solution when n.u is 0.
    if (!senkrechtZurNormalen(n, nFehler, u)) {
        zeileAnfuegen("Da der Normalenvektor der Ebene und der Richtungsvektor der Geraden nicht "
                      "senkrecht aufeinander stehen (ihr Skalarprodukt ist von 0 verschieden), "
                      "schneidet die Gerade die Ebene.");
        lageGeradeEbene = TLageGeradeEbene::geradeSchneidetEbene;
        return schnitt();
    }
    zeileAnfuegen(senkrechtZeile);
    zeileAnfuegen(inOderParallelZeile);
    // A line perpendicular to the normal keeps its distance from the plane, so the position vector
    // speaks for all its points.
    if (ortsLage() == TPunktLage::liegtAuf) {
        lageGeradeEbene = TLageGeradeEbene::geradeLiegtInEbene;
        zeileAnfuegen("Die Gerade liegt in der Ebene, da der Ortsvektor der Geraden die "
                      "Ebenengleichung erfüllt.");
    } else {
        lageGeradeEbene = TLageGeradeEbene::geradeEchtParallelZurEbene;
        zeileAnfuegen("Die Gerade ist echtparallel zur Ebene, da der Ortsvektor der Geraden die "
                      "Ebenengleichung nicht erfüllt.");
    }
    return erzeugeNullVektorR3();
}

TVektorR3 TEuklidGeoR3::schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneInHesseForm& ebene,
                                           TLageGeradeEbene& lageGeradeEbene)
{
    naechster("Überprüfung der Lage einer Geraden und einer Ebene in Hesseform und ggf. "
              "Schnittpunktberechnung");
    zeileAnfuegen("Gerade: "s + geradenText(gerade) + "; Ebene: " + ebeneToStr(ebene, 3));
    // The given normal needs no computation, so its error form comes from the vector itself. The
    // call with two arguments inside the first lambda picks the overload that only computes the
    // point, so nothing calls itself here.
    return schnittGeradeEbeneMitNormale(
        gerade, ebene.normalenVektor, fehlerR3::gerundet(ebene.normalenVektor), lageGeradeEbene,
        [&] { return schnittGeradeEbene(gerade, ebene); },
        [&] { return lagePunktEbene(gerade.ortsVektor, ebene); });
}

TVektorR3 TEuklidGeoR3::schnittGeradeEbene(const TGeradeR3& gerade, const TEbeneR3& ebene,
                                           TLageGeradeEbene& lageGeradeEbene)
{
    naechster("Überprüfung der Lage einer Geraden und einer Ebene in Parameterform und ggf. "
              "Schnittpunktberechnung");
    if (mitSchritten)
        zeileAnfuegen("Gerade: "s + geradenText(gerade) + "; Ebene: " + ebeneToStr(ebene, 'r', 's'));
    // The normal is a computed cross product here. nFehler is therefore formed from the two
    // directions anew, so that the rounding of the product counts when n.u is compared with 0.
    return schnittGeradeEbeneMitNormale(
        gerade, normalenVektor(ebene),
        fehlerR3::kreuz(fehlerR3::gerundet(ebene.richtungsVektor1), fehlerR3::gerundet(ebene.richtungsVektor2)),
        lageGeradeEbene,
        [&] { return schnittGeradeEbene(gerade, ebene); },
        [&] { return lagePunktEbene(gerade.ortsVektor, ebene); });
}

// ---- rays ------------------------------------------------------------------------------

TLageHalbgeradeEbene TEuklidGeoR3::lageArtHalbGeradeEbene(const TVektorR3& schnittPunkt,
                                                          const TGeradeR3& halbGerade,
                                                          TLageGeradeEbene lageGeradeEbene)
{
    // A ray shares the first two positions with its line, so schnittPunkt is not read there; it is
    // only the null vector in those cases. Just the crossing line needs the question on which side
    // of the start the point lies.
    switch (lageGeradeEbene) {
    case TLageGeradeEbene::geradeLiegtInEbene:
        zeileAnfuegen("Da die Gerade g in der Ebene E liegt, liegt auch die Halbgerade in dieser "
                      "Ebene.");
        return TLageHalbgeradeEbene::halbGeradeLiegtInEbene;
    case TLageGeradeEbene::geradeEchtParallelZurEbene:
        zeileAnfuegen("Da die Gerade g echt parallel zur Ebene E verläuft, verläuft auch die "
                      "Halbgerade echt parallel zur Ebene.");
        return TLageHalbgeradeEbene::halbGeradeEchtParallelZurEbene;
    case TLageGeradeEbene::geradeSchneidetEbene:
        break;
    }
    const TVektorR3& start = halbGerade.ortsVektor;
    zeileAnfuegen("Die Gerade g schneidet die Ebene in v="s + vektorToStr(schnittPunkt, 2));
    // The start point belongs to the ray. It is settled first, since the vector from the start to
    // the point has no usable direction in this case.
    if (sindIdentisch(schnittPunkt, start)) {
        zeileAnfuegen("Da der Vektor v und der Ortsvektor des Startpunktes der Halbgeraden "
                      "identisch sind, schneidet die Halbgerade die Ebene in v.");
        return TLageHalbgeradeEbene::halbGeradeSchneidetEbene;
    }
    // The point lies on the ray's line; a parameter within spiel of 0 is
    // the start point.
    const TLageAufTraeger lage = lageAufTraeger(start, halbGerade.richtungsVektor, schnittPunkt);
    // For the start (0,0,1) and the point (0,0,5), the direction (0,0,2) leads to the parameter 2
    // and the ray meets the plane; the direction (0,0,-2) leads to -2 and it does not.
    if (lage.aufGerade && lage.abAnfang()) {
        zeileAnfuegen("Da der Richtungsvektor der Halbgeraden dieselbe Richtung hat wie der Vektor "
                      "von v zum Startpunkt der Halbgeraden, schneidet die Halbgerade die Ebene in "
                      "v.");
        return TLageHalbgeradeEbene::halbGeradeSchneidetEbene;
    }
    zeileAnfuegen("Da der Richtungsvektor der Halbgeraden die entgegengesetzte Richtung hat wie der "
                  "Vektor von v zum Startpunkt der Halbgeraden, schneidet die Halbgerade die Ebene "
                  "nicht.");
    return TLageHalbgeradeEbene::halbGeradeSchneidetEbeneNicht;
}

// The course for all three plane forms: solve for the full line, then restrict to the ray. The
// point of the line is returned even if the ray does not reach it, so lageHalbGeradeEbene decides
// whether the point counts. Segments differ here and return the null vector.
TVektorR3 TEuklidGeoR3::schnittHalbGeradeEbeneMit(
    const char* form, const TGeradeR3& halbGerade, TLageHalbgeradeEbene& lageHalbGeradeEbene,
    const std::function<TVektorR3(TLageGeradeEbene&)>& schnitt)
{
    naechster("Berechnung des Schnitts eine Halbgeraden und einer Ebene in "s + form);
    zeileAnfuegen("Der Anfang der Halbgeraden ist "s + vektorToStr(halbGerade.ortsVektor, 2) +
                  ", die Richtung ist der Vektor von " +
                  vektorToStr(halbGerade.richtungsVektor, 2));
    zeileAnfuegen("Die Halbgerade wird zu einer Geraden ergänzt und der Schnitt mit der gegebenen "
                  "Ebene E bestimmt.");
    TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
    // schnitt writes lage through its reference, so it has to run before lage is read in the next
    // step. The start value above is only a placeholder for that.
    const TVektorR3 v = schnitt(lage);
    lageHalbGeradeEbene = lageArtHalbGeradeEbene(v, halbGerade, lage);
    return v;
}

TVektorR3 TEuklidGeoR3::schnittHalbGeradeEbene(const TGeradeR3& halbGerade,
                                               const TEbeneInKoordinaten& ebene,
                                               TLageHalbgeradeEbene& lageHalbGeradeEbene)
{
    return schnittHalbGeradeEbeneMit("Koordinatenform", halbGerade, lageHalbGeradeEbene,
                                     [&](TLageGeradeEbene& lage) {
                                         // Passing lage selects the overload that also determines
                                         // the position; the one with two arguments would leave
                                         // lage untouched and assume a crossing line.
                                         return schnittGeradeEbene(halbGerade, ebene, lage);
                                     });
}

TVektorR3 TEuklidGeoR3::schnittHalbGeradeEbene(const TGeradeR3& halbGerade, const TEbeneR3& ebene,
                                               TLageHalbgeradeEbene& lageHalbGeradeEbene)
{
    return schnittHalbGeradeEbeneMit("Parameterform", halbGerade, lageHalbGeradeEbene,
                                     [&](TLageGeradeEbene& lage) {
                                         return schnittGeradeEbene(halbGerade, ebene, lage);
                                     });
}

TVektorR3 TEuklidGeoR3::schnittHalbGeradeEbene(const TGeradeR3& halbGerade,
                                               const TEbeneInHesseForm& ebene,
                                               TLageHalbgeradeEbene& lageHalbGeradeEbene)
{
    return schnittHalbGeradeEbeneMit("Hesseform", halbGerade, lageHalbGeradeEbene,
                                     [&](TLageGeradeEbene& lage) {
                                         return schnittGeradeEbene(halbGerade, ebene, lage);
                                     });
}

// ---- segments --------------------------------------------------------------------------

TLageStreckeEbene TEuklidGeoR3::streckeEbene(const TVektorR3& p, const TPunktePaarR3& strecke,
                                             TLageGeradeEbene lageGeradeEbene)
{
    // As with rays, p is meaningful only when the line crosses the plane, and the first two cases
    // return before it is used.
    switch (lageGeradeEbene) {
    case TLageGeradeEbene::geradeLiegtInEbene:
        zeileAnfuegen("Da die Gerade in der Ebene liegt, liegt auch die Strecke in der Ebene.");
        return TLageStreckeEbene::streckeLiegtInEbene;
    case TLageGeradeEbene::geradeEchtParallelZurEbene:
        zeileAnfuegen("Da die Gerade echt parallel zur Ebene liegt, liegt auch die Strecke echt "
                      "parallel zur Ebene.");
        return TLageStreckeEbene::streckeEchtParallelZurEbene;
    case TLageGeradeEbene::geradeSchneidetEbene:
        break;
    }
    if (mitSchritten)
        zeileAnfuegen("Da die Gerade die Ebene im Punkt "s + vektorToStr(p, 2) +
                      " schneidet, wird die Lage dieses Punktes bzgl. der Strecke untersucht.");
    // The ends count through the answer of lagePunktStrecke. For the segment from (0,0,1) to
    // (0,0,3) and the plane z = 5 the line's point (0,0,5) lies beyond the second end, so the
    // segment misses the plane.
    if (lagePunktStrecke(p, strecke) == TPunktLage::liegtAuf) {
        zeileAnfuegen("Da der Schnittpunkt der Geraden mit der Ebene auch auf der Strecke liegt, "
                      "schneidet die Strecke die Ebene in diesem Punkt.");
        return TLageStreckeEbene::streckeSchneidetEbene;
    }
    zeileAnfuegen("Da der Schnittpunkt der Geraden mit der Ebene nicht auf der Strecke liegt, "
                  "schneidet die Strecke die Ebene nicht.");
    // Not yet the last word: schnittStreckeEbeneMit may still refine this value to the
    // perpendicular case.
    return TLageStreckeEbene::streckeSchneidetNichtUndNichtParallel;
}

// Runs the line through both ends against the plane and narrows the answer to the segment. schnitt
// must set the position it is handed, and senkrecht receives the direction of that line.
// senkrechtText gives the reason that fits the test in senkrecht, so the two have to be changed
// together.
TVektorR3 TEuklidGeoR3::schnittStreckeEbeneMit(
    const char* form, const TPunktePaarR3& strecke, TLageStreckeEbene& lageStreckeEbene,
    const std::function<TVektorR3(const TGeradeR3&, TLageGeradeEbene&)>& schnitt,
    const std::function<bool(const TVektorR3&)>& senkrecht, const char* senkrechtText)
{
    if (mitSchritten) {
        naechster("Bestimmung des Schnitts zwischen einer Strecke und einer Ebene in "s + form);
        zeileAnfuegen("Um die Lage der Strecke bzgl. der Ebene zu ermitteln, wird die Gerade "
                      "bestimmt, auf der die Strecke liegt.");
    }
    const TGeradeR3 g = erzeugeGerade(strecke.punkt1, strecke.punkt2);
    if (mitSchritten)
        zeileAnfuegen("Die Gleichung der Geraden lautet: (x;y;z) = "s + vektorToStr(g.ortsVektor, 2) +
                      "+r*" + vektorToStr(g.richtungsVektor, 2));
    zeileAnfuegen("Nun wird der Schnitt zwischen dieser Geraden und der Ebene bestimmt.");
    TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
    const TVektorR3 punkt = schnitt(g, lage);
    lageStreckeEbene = streckeEbene(punkt, strecke, lage);
    // Perpendicularity is asked only for a segment that misses the plane without being parallel to
    // it. A perpendicular segment that does reach the plane stays streckeSchneidetEbene, and
    // senkrecht is not called for it.
    if (lageStreckeEbene == TLageStreckeEbene::streckeSchneidetNichtUndNichtParallel &&
        senkrecht(g.richtungsVektor)) {
        lageStreckeEbene = TLageStreckeEbene::streckeSchneidetNichtUndSenkrecht;
        zeileAnfuegen(senkrechtText);
    }
    // The line's point is dropped when the segment does not contain it, so a caller never receives
    // a point outside the segment as a result.
    if (lageStreckeEbene == TLageStreckeEbene::streckeSchneidetEbene)
        return punkt;
    return erzeugeNullVektorR3();
}

namespace {
// Belongs to the two forms that compare the direction with a normal; the parameter form tests
// against its two directions and brings its own sentence.
const char* const parallelZurNormalen = "Da die Strecke parallel zum Normalenvektor der Ebene "
                                        "verläuft, steht die Strecke senkrecht auf der Ebene.";
}

TVektorR3 TEuklidGeoR3::schnittStreckeEbene(const TPunktePaarR3& strecke, const TEbeneR3& ebene,
                                            TLageStreckeEbene& lageStreckeEbene)
{
    // One direction alone would not do: for u = (1,0,0) and v = (0,1,0) the segment direction
    // (0,1,2) is perpendicular to u but has the product 1 with v. (0,0,2) gives 0 with both and
    // stands perpendicular on the plane.
    return schnittStreckeEbeneMit(
        "Parameterform", strecke, lageStreckeEbene,
        [&](const TGeradeR3& g, TLageGeradeEbene& lage) { return schnittGeradeEbene(g, ebene, lage); },
        [&](const TVektorR3& r) {
            // Perpendicular to both directions, each scalar product judged
            // against the lengths it is made of (decimal data round).
            return skalarNull(skalarProdukt(r, ebene.richtungsVektor1), r, ebene.richtungsVektor1) &&
                   skalarNull(skalarProdukt(r, ebene.richtungsVektor2), r, ebene.richtungsVektor2);
        },
        "Die Strecke steht senkrecht auf beiden Richtungsvektoren der Ebene und damit auch "
        "senkrecht auf der Ebene.");
}

TVektorR3 TEuklidGeoR3::schnittStreckeEbene(const TPunktePaarR3& strecke,
                                            const TEbeneInKoordinaten& ebene,
                                            TLageStreckeEbene& lageStreckeEbene)
{
    return schnittStreckeEbeneMit(
        "Koordinatenform", strecke, lageStreckeEbene,
        [&](const TGeradeR3& g, TLageGeradeEbene& lage) { return schnittGeradeEbene(g, ebene, lage); },
        [&](const TVektorR3& r) {
            long double t = 0;
            // Perpendicular to the plane means linearly dependent on its normal, whatever the
            // length or sign: (0,0,-2) passes with the normal (0,0,1). t only takes the extra
            // output of the call and is not used further.
            return !linearUnabhaengig(r, normalenVektor(ebene), t);
        },
        parallelZurNormalen);
}

TVektorR3 TEuklidGeoR3::schnittStreckeEbene(const TPunktePaarR3& strecke,
                                            const TEbeneInHesseForm& ebene,
                                            TLageStreckeEbene& lageStreckeEbene)
{
    return schnittStreckeEbeneMit(
        "Hesseform", strecke, lageStreckeEbene,
        [&](const TGeradeR3& g, TLageGeradeEbene& lage) { return schnittGeradeEbene(g, ebene, lage); },
        [&](const TVektorR3& r) {
            long double t = 0;
            // The same test with the normal given in the Hesse form, which need not have length 1
            // for it.
            return !linearUnabhaengig(r, ebene.normalenVektor, t);
        },
        parallelZurNormalen);
}
