// TEuklidGeoR3: distances of a point from a line and a segment's line, of
// two lines, of a line and a plane, and of two planes in every pairing of
// forms, with the worked text. Point-plane and line-plane distances keep
// their sign (the side as seen from the origin); distances of planes and
// of skew lines are never negative.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

namespace {

// Both planes of a coordinate pair pass this same constant as their explanation;
// abstandEbenenMitLage compares the two explanations and writes equal ones once, above both
// normals.
const char* const normaleKoordinaten =
    "Ein Normalenvektor einer Ebene in Koordinatenform ergibt sich durch die Koeffizienten a,b,c.";
// Counterpart for planes given by a point and two directions. In a mixed pair it meets
// normaleKoordinaten, the explanations differ, and each is written in front of its own normal.
const char* const normaleParameter =
    "Ein Normalenvektor einer Ebene in Parameterform ergibt sich als Vektorprodukt der "
    "Richtungsvektoren.";
// The first lines of the distances of planes known to be echt parallel.
const char* const ersteZeileKoordinaten =
    "Der Abstand berechnet sich z.B. als Abstand zwischen einem Punkt, der in einer Ebene liegt, "
    "und der anderen Ebene.";
// Serves the parameter pair and the mixed pairs, while the coordinate pair and the Hesse pair take
// ersteZeileKoordinaten.
const char* const ersteZeileParameter =
    "Der Abstand berechnet sich z.B. als Abstand zwischen einem Punkt, der in der einen Ebene "
    "liegt, und der anderen Ebene.";

}  // namespace

// ---- a point and a line ------------------------------------------------------------

long double TEuklidGeoR3::abstandPunktGerade(const TVektorR3& p, const TGeradeR3& gerade)
{
    // The distance is the length of the perpendicular from p to the line. Its foot is found as the
    // cut of the line with the plane through p that has the line's direction as its normal.
    naechster("Berechnung des Abstands eines Punktes von einer Geraden");
    // The test on the line comes first and runs quietly, so a point of the line gets the plain
    // value 0 instead of a rounding remainder from the construction below.
    if (ohneText([&] { return lagePunktGerade(p, gerade) == TPunktLage::liegtAuf; })) {
        zeileAnfuegen("Da der Punkt auf der Geraden liegt (Punktprobe), beträgt der Abstand 0.");
        return 0;
    }
    const TVektorR3& u = gerade.richtungsVektor;
    // u serves as normal, so it must not be the null vector. For p = (3,4,5) and the z axis with u
    // = (0,0,1) the plane is z = 5, because d = u*p = 5.
    const TEbeneInKoordinaten e = ebeneAusNormale(u, p);
    zeileAnfuegen("Da der Punkt nicht auf der Geraden liegt, wird das nachfolgende Verfahren "
                  "durchgeführt.");
    zeileAnfuegen("Es wird eine Ebene in Koordinatenform bestimmt, auf welcher die Gerade senkrecht "
                  "steht und die den Punkt "s +
                  vektorToStr(p, 2) + " enthält.");
    zeileAnfuegen("Die Koeffizienten a,b,c der Koordinatenform ergeben sich als die Komponenten des "
                  "Richtungsvektors der Geraden.");
    zeileAnfuegen("Den Koeffizienten d erhält man als Skalarprodukt aus dem Richtungsvektor "s +
                  vektorToStr(u, 2) + " der Geraden und dem Punkt " + vektorToStr(p, 2) + ".");
    zeileAnfuegen("Ebene: "s + ebeneToStr(e, 2));
    zeileAnfuegen("Dann wird der Schnittpunkt zwischen dieser Ebene und der Geraden bestimmt.");
    // The line runs along the plane's normal and therefore meets it in exactly one point, the
    // foot. In the example this is (0,0,5), and its distance from (3,4,5) is sqrt(9+16) = 5.
    const TVektorR3 f = schnittGeradeEbene(gerade, e);
    zeileAnfuegen("Die Lotstrecke ist die Strecke zwischen diesem Schnittpunkt "s + vektorToStr(f, 2) +
                  " und dem Punkt " + vektorToStr(p, 2) + ".");
    zeileAnfuegen("Nun wird die Länge der Lotstrecke, d.h. der Abstand zwischen "s +
                  vektorToStr(f, 2) + " und " + vektorToStr(p, 2) + " bestimmt.");
    // This is a length, so unlike the distance from a plane the result carries no sign.
    return abstandZweiPunkte(p, f);
}

// Measures to the whole line through the end points, even if the foot lies beyond them. For the
// segment from (0,0,0) to (1,0,0) and p = (5,2,0) the result is 2, whereas abstandStrecke for a
// segment gives sqrt(16+4), about 4.47, to the nearer end.
long double TEuklidGeoR3::abstandPunktStrecke(const TVektorR3& p, const TPunktePaarR3& strecke)
{
    naechster("Berechnung des lotrechten Abstands eines Punktes von einer Strecke");
    // The direction runs from punkt1 to punkt2, so the parameter is 0 at the first end and 1 at
    // the second. The two ends must differ, or the line has no direction.
    const TGeradeR3 g{strecke.punkt1, vektorDifferenz(strecke.punkt2, strecke.punkt1)};
    zeileAnfuegen("Zunächst wird die Gerade ermittelt, die durch die Streckenendpunkte verläuft: "s +
                  geradeToStr(g, 'r', 2));
    return abstandPunktGerade(p, g);
}

// ---- two lines -----------------------------------------------------------------------

long double TEuklidGeoR3::abstandWindschieferGeraden(const TGeradeR3& gerade1,
                                                     const TGeradeR3& gerade2)
{
    zeileAnfuegen("Es wird eine Ebene bestimmt, welche die 1. Gerade enthält und die parallel zur 2. "
                  "Geraden verläuft.");
    const TEbeneR3 e{gerade1.ortsVektor, gerade1.richtungsVektor, gerade2.richtungsVektor};
    zeileAnfuegen("Ortsvektor der Ebene ist der Ortsvektor "s + vektorToStr(e.ortsVektor, 2) +
                  " der 1. Geraden, erster Richtungsvektor der Ebene " + "ist der Richtungsvektor " +
                  vektorToStr(e.richtungsVektor1, 2) + " der ersten Geraden, zweiter Richtungsvektor " +
                  "der Ebene ist der Richtungsvektor " + vektorToStr(e.richtungsVektor2, 2) +
                  " der zweiten Geraden.");
    zeileAnfuegen("Der Abstand zwischen den windschiefen Geraden ist identisch mit dem Abstand "
                  "zwischen der Ebene und der zu ihr parallelen Geraden.");
    const long double abstand = std::fabs(abstandGeradeEbene(gerade2, e));
    zeileAnfuegen("Abstand = "s + floatToDezimalStr(abstand));
    return abstand;
}

// The caller states how the lines lie and nothing here checks it: true means skew, false means
// parallel and distinct. For lines that cut, neither branch applies; the overload with
// TLageZweiGeraden determines the position itself.
long double TEuklidGeoR3::abstandGeradeGerade(const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                              bool windschief)
{
    if (windschief) {
        naechster("Abstandsberechnung von zwei windschiefen Geraden:");
        return abstandWindschieferGeraden(gerade1, gerade2);
    }
    naechster("Abstandsberechnung von zwei echtparallelen Geraden:");
    zeileAnfuegen("Der Abstand berechnet sich z.B. als Abstand zwischen dem Ortsvektor "s +
                  vektorToStr(gerade1.ortsVektor, 2) + " der ersten Geraden und der zweiten Geraden.");
    // Parallel lines have the same distance everywhere, so one point of the first line is enough,
    // and its position vector is at hand.
    return abstandPunktGerade(gerade1.ortsVektor, gerade2);
}

// Determines the position of the lines first, hands it back in lageZweiGeraden, and picks the
// distance method by it. Identical and cutting lines yield a plain 0 without any distance
// calculation.
long double TEuklidGeoR3::abstandGeradeGerade(const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                              TLageZweiGeraden& lageZweiGeraden)
{
    naechster("Berechnung des Abstandes zweier Geraden");
    zeileAnfuegen("Zunächst wird der Schnitt zwischen den beiden Geraden bestimmt.");
    // The call is made for lageZweiGeraden; the returned cut is not used. It is not wrapped in
    // ohneText because the line before announces this step to the reader.
    schnittZweiGeraden(gerade1, gerade2, lageZweiGeraden);
    switch (lageZweiGeraden) {
    case TLageZweiGeraden::identischeGeraden:
        zeileAnfuegen("Da die Geraden identisch sind, ist ihr Abstand 0.");
        return 0;
    case TLageZweiGeraden::echtParalleleGeraden:
        zeileAnfuegen("Da die Geraden echt parallel sind, berechnet sich ihr Abstand z.B. als "
                      "Abstand zwischen dem Ortsvektor "s +
                      vektorToStr(gerade1.ortsVektor, 2) +
                      " der ersten Geraden und der zweiten Geraden.");
        return abstandPunktGerade(gerade1.ortsVektor, gerade2);
    case TLageZweiGeraden::windschiefeGeraden:
        // abstandWindschieferGeraden writes no heading of its own, so each caller has to set one
        // first.
        naechster("Abstandsberechnung von windschiefen Geraden:");
        return abstandWindschieferGeraden(gerade1, gerade2);
    // The one case that leaves the switch: it goes on to the closing line for cutting lines, while
    // the other cases return on their own.
    case TLageZweiGeraden::geradenSchneidenSich:
        break;
    }
    zeileAnfuegen("Da die Geraden sich schneiden, ist ihr Abstand 0.");
    return 0;
}

// ---- a line and a plane ----------------------------------------------------------------

long double TEuklidGeoR3::abstandGeradeEbeneMit(const char* form, const TGeradeR3& gerade,
                                                const TVektorR3& n, const fehlerR3::TVektorF& nFehler,
                                                TLageGeradeEbene& lageGeradeEbene,
                                                const std::function<long double()>& ortsAbstand)
{
    // Shared course for both plane forms. The caller supplies the normal n, its error data nFehler
    // and, as ortsAbstand, the signed distance of the line's position vector from the plane in its
    // own form.
    naechster("Berechnung des Abstands einer Geraden und einer Ebene in "s + form);
    zeileAnfuegen("Zunächst wird ein Normalenvektor n der Ebene bestimmt: n="s + vektorToStr(n));
    zeileAnfuegen("und das Skalarprodukt von n mit dem Richtungsvektor der Geraden gebildet.");
    const TVektorR3& u = gerade.richtungsVektor;
    // A direction perpendicular to the normal means a parallel line. With n = (0,0,1) the
    // direction (1,0,2) gives the product 2, so the line cuts the plane; (1,1,0) gives 0. The test
    // also receives nFehler, since a computed normal may leave a small remainder where the product
    // should vanish.
    if (!senkrechtZurNormalen(n, nFehler, u)) {
        lageGeradeEbene = TLageGeradeEbene::geradeSchneidetEbene;
        zeileAnfuegen("Da das Skalarprodukt von 0 verschieden ist, schneiden sich Gerade und Ebene. "
                      "Der Abstand ist 0.");
        return 0;
    }
    zeileAnfuegen("Da das Skalarprodukt den Wert 0 hat, liegt die Gerade entweder in der Ebene oder "
                  "ist echt parallel zur Ebene");
    zeileAnfuegen("Es wird nun der Abstand des Ortsvektors der Geraden von der Ebene bestimmt.");
    // The callback must not run earlier: only for a parallel line does the position vector stand
    // for all its points, and the steps it writes belong after the sentence above.
    const long double abstand = ortsAbstand();
    // Comparing with 0 exactly is sound here, because abstandPunktEbene sets the distance to 0
    // itself when its point test finds the point in the plane.
    if (abstand != 0) {
        lageGeradeEbene = TLageGeradeEbene::geradeEchtParallelZurEbene;
        zeileAnfuegen("Da der Abstand von 0 verschieden ist, verläuft die Gerade echt parallel zur "
                      "Ebene.");
    } else {
        lageGeradeEbene = TLageGeradeEbene::geradeLiegtInEbene;
        zeileAnfuegen("Da der Abstand den Wert 0 hat, liegt die Gerade in der Ebene");
    }
    // The sign is kept. For the plane z = 5 a parallel line through (0,0,2), on the origin's side,
    // gives -3, and one through (0,0,7) gives 2.
    return abstand;
}

long double TEuklidGeoR3::abstandGeradeEbene(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene,
                                             TLageGeradeEbene& lageGeradeEbene)
{
    const TVektorR3 n = normalenVektor(ebene);
    // The normal of this form consists of the plane's coefficients, so its error data come
    // straight from n.
    return abstandGeradeEbeneMit("Koordinatenform", gerade, n, fehlerR3::gerundet(n), lageGeradeEbene,
                                 [&] { return abstandPunktEbene(gerade.ortsVektor, ebene); });
}

long double TEuklidGeoR3::abstandGeradeEbene(const TGeradeR3& gerade, const TEbeneR3& ebene,
                                             TLageGeradeEbene& lageGeradeEbene)
{
    // Here the normal is a vector product. Its error data are therefore formed by the same product
    // from the two direction vectors, which carries their rounding into the test for 0.
    return abstandGeradeEbeneMit("Parameterform", gerade, normalenVektor(ebene),
                                 fehlerR3::kreuz(fehlerR3::gerundet(ebene.richtungsVektor1),
                                                 fehlerR3::gerundet(ebene.richtungsVektor2)),
                                 lageGeradeEbene,
                                 [&] { return abstandPunktEbene(gerade.ortsVektor, ebene); });
}

// For lines already known to be parallel to the plane. The direction is not looked at, so for a
// line that cuts the plane the result would merely be the distance of its position vector.
long double TEuklidGeoR3::abstandGeradeEbene(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene)
{
    naechster("Berechnung des Abstands einer Geraden, die echt parallel zu einer Ebene in "
              "Koordinatenform verläuft");
    zeileAnfuegen("Es wird der Abstand des Ortsvektors der Geraden von der Ebene bestimmt.");
    return abstandPunktEbene(gerade.ortsVektor, ebene);
}

// Same precondition as for the coordinate form. abstandWindschieferGeraden meets it by
// construction, since it uses the line's own direction as the second direction of the plane. The
// result is signed.
long double TEuklidGeoR3::abstandGeradeEbene(const TGeradeR3& gerade, const TEbeneR3& ebene)
{
    naechster("Berechnung des Abstands einer Geraden, die echt parallel zu einer Ebene in "
              "Parameterform verläuft");
    zeileAnfuegen("Es wird der Abstand des Ortsvektors der Geraden von der Ebene bestimmt.");
    return abstandPunktEbene(gerade.ortsVektor, ebene);
}

// ---- two planes ---------------------------------------------------------------------------

void TEuklidGeoR3::ortsVektorGewaehlt(const TEbeneR3& ebene)
{
    zeileAnfuegen("Es wird der Ortsvektor der Ebene "s + ebeneToStr(ebene, 'r', 's') + " gewählt.");
}

// Overloaded on the form of the plane, so that the callbacks below name the chosen point in the
// same way for parameter and Hesse form.
void TEuklidGeoR3::ortsVektorGewaehlt(const TEbeneInHesseForm& ebene)
{
    zeileAnfuegen("Es wird der Ortsvektor der Ebene "s + ebeneToStr(ebene, 3) + " gewählt.");
}

// Shared course for planes whose position is still unknown: compare the normals, and measure from
// a point of one plane to the other only if they are parallel. lageZweiEbenen is set on each of
// the three ways out.
long double TEuklidGeoR3::abstandEbenenMitLage(const char* ueberschrift,
                                               const TEbenenNormale& normale1,
                                               const TEbenenNormale& normale2,
                                               TLageZweiEbenen& lageZweiEbenen,
                                               const std::function<long double()>& punktAbstand)
{
    naechster(ueberschrift);
    zeileAnfuegen("Zunächst wird mithilfe von Normalenvektoren festgestellt, wie die Ebenen "
                  "zueinander liegen.");
    // Two planes of the same form share one explanation, which is then written once before the
    // loop instead of in front of each normal.
    const bool eineErklaerung = normale1.erklaerung == normale2.erklaerung;
    if (eineErklaerung)
        zeileAnfuegen(normale1.erklaerung);
    for (const auto* normale : {&normale1, &normale2}) {
        if (!eineErklaerung)
            zeileAnfuegen(normale->erklaerung);
        // The loop runs over the addresses of the two parameters, so comparing with &normale1
        // tells which plane's turn it is.
        zeileAnfuegen(std::string(normale == &normale1 ? "Normalenvektor der 1. Ebene: "
                                                       : "Normalenvektor der 2. Ebene: ") +
                      vektorToStr(normale->n, 2));
    }
    long double skalar = 0;
    // The call requires skalar as an argument, but its value is not used afterwards; the yes or no
    // decides. The normals (1,2,2) and (2,4,4) are multiples, so such planes are parallel or
    // identical.
    if (linearUnabhaengig(normale1.n, normale2.n, skalar)) {
        lageZweiEbenen = TLageZweiEbenen::ebenenSchneidenSich;
        zeileAnfuegen("Die Ebenen schneiden sich, da kein Normalenvektor Vielfaches des anderen "
                      "Normalenvektors ist.");
        // Returns before punktAbstand is called, because the distance of one point says nothing
        // about planes that cut.
        return 0;
    }
    zeileAnfuegen("Die Ebenen sind parallel, da die Normalenvektoren Vielfache voneinander sind.");
    zeileAnfuegen("Der Abstand berechnet sich z.B. als Abstand zwischen einem Punkt, der in der "
                  "einen Ebene liegt, und der anderen Ebene.");
    // A point in the other plane has the distance 0 exactly.
    const long double abstand = std::fabs(punktAbstand());
    // Parallel planes with one common point are the same plane, so the distance 0 settles it. For
    // x+2y+2z=3 and 2x+4y+4z=24 the point (3,0,0) gives (6-24)/6 = -3, hence the distance 3 and
    // distinct planes.
    if (abstand == 0) {
        lageZweiEbenen = TLageZweiEbenen::identischeEbenen;
        zeileAnfuegen("Da der Abstand 0 ist, sind die Ebenen identisch.");
    } else {
        lageZweiEbenen = TLageZweiEbenen::echtParalleleEbenen;
        zeileAnfuegen("Da der Abstand von 0 verschieden ist, sind die Ebenen echt parallel.");
        zeileAnfuegen("Man beachte, dass der Abstand zwischen Ebenen immer nicht negativ angegeben "
                      "wird.");
    }
    return abstand;
}

// For planes the caller knows to be parallel and distinct. Nothing is tested and no position is
// reported; cutting planes would yield a value that depends on the chosen point.
long double TEuklidGeoR3::abstandParallelerEbenen(const char* ueberschrift, const char* ersteZeile,
                                                  const std::function<long double()>& punktAbstand)
{
    naechster(ueberschrift);
    zeileAnfuegen(ersteZeile);
    // Must follow the heading and the first line, since the callback writes its own steps. The
    // value may still be negative here; the sign is dropped at the return.
    const long double abstand = punktAbstand();
    zeileAnfuegen("Man beachte, dass der Abstand zwischen Ebenen immer positiv angegeben wird.");
    return std::fabs(abstand);
}

long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneInKoordinaten& ebene1,
                                            const TEbeneInKoordinaten& ebene2,
                                            TLageZweiEbenen& lageZweiEbenen)
{
    // The point of the first plane is computed inside the callback, so for planes that cut it is
    // not determined at all, and otherwise its steps follow the comparison of the normals.
    return abstandEbenenMitLage(
        "Berechnung des Abstands zwischen zwei Ebenen in Koordinatenform",
        {normaleKoordinaten, normalenVektor(ebene1)}, {normaleKoordinaten, normalenVektor(ebene2)},
        lageZweiEbenen, [&] { return abstandPunktEbene(ortsVektorDerEbene(ebene1), ebene2); });
}

long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneR3& ebene1, const TEbeneR3& ebene2,
                                            TLageZweiEbenen& lageZweiEbenen)
{
    return abstandEbenenMitLage("Berechnung des Abstands zwischen zwei Ebenen in Parameterform",
                                {normaleParameter, normalenVektor(ebene1)},
                                {normaleParameter, normalenVektor(ebene2)}, lageZweiEbenen, [&] {
                                    // Names the point before it is used. The position vector
                                    // belongs to the plane's data, so no point has to be
                                    // calculated.
                                    ortsVektorGewaehlt(ebene1);
                                    return abstandPunktEbene(ebene1.ortsVektor, ebene2);
                                });
}

// The point is taken from the parameter plane, which has one ready, and measured against the
// coordinate plane. Since the planes are parallel by then, the choice of side does not change the
// distance.
long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneInKoordinaten& e1, const TEbeneR3& ebene2,
                                            TLageZweiEbenen& lageZweiEbenen)
{
    return abstandEbenenMitLage("Berechnung des Abstands zwischen einer Ebene in Parameterform und "
                                "einer Ebene in Koordinatenform",
                                {normaleKoordinaten, normalenVektor(e1)},
                                {normaleParameter, normalenVektor(ebene2)}, lageZweiEbenen, [&] {
                                    ortsVektorGewaehlt(ebene2);
                                    return abstandPunktEbene(ebene2.ortsVektor, e1);
                                });
}

// Overload without a position argument, for planes known to be parallel and distinct; the same
// holds for the overloads that follow.
long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneInKoordinaten& ebene1,
                                            const TEbeneInKoordinaten& ebene2)
{
    return abstandParallelerEbenen(
        "Berechnung des Abstands zwischen zwei echt parallelen Ebenen in Koordinatenform",
        ersteZeileKoordinaten, [&] {
            // Names the plane and not the point, because the point is determined just afterwards
            // by ortsVektorDerEbene.
            zeileAnfuegen("Es wird ein Punkt der "s + ebeneToStr(ebene1) + " gewählt.");
            return abstandPunktEbene(ortsVektorDerEbene(ebene1), ebene2);
        });
}

long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneR3& ebene1, const TEbeneR3& ebene2)
{
    return abstandParallelerEbenen(
        "Berechnung des Abstands zwischen zwei echt parallelen Ebenen in Parameterform",
        ersteZeileParameter, [&] {
            // Written from within the callback so that it comes after the heading and the first
            // line set by abstandParallelerEbenen.
            ortsVektorGewaehlt(ebene1);
            return abstandPunktEbene(ebene1.ortsVektor, ebene2);
        });
}

long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneInKoordinaten& e1, const TEbeneR3& ebene2)
{
    return abstandParallelerEbenen("Berechnung des Abstands zwischen zwei echt parallelen Ebenen "
                                   "(eine in Parameterform und eine in Koordinatenform)",
                                   ersteZeileParameter, [&] {
                                       ortsVektorGewaehlt(ebene2);
                                       // Measuring against the coordinate plane spares the vector
                                       // product that the parameter form would need for its
                                       // normal.
                                       return abstandPunktEbene(ebene2.ortsVektor, e1);
                                   });
}

// The normals need not have length 1, because abstandPunktEbene normalises the one of ebene2
// before it measures.
long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneInHesseForm& ebene1,
                                            const TEbeneInHesseForm& ebene2)
{
    return abstandParallelerEbenen(
        "Berechnung des Abstands zwischen zwei echt parallelen Ebenen in Hesseform",
        ersteZeileKoordinaten, [&] {
            ortsVektorGewaehlt(ebene1);
            return abstandPunktEbene(ebene1.ortsVektor, ebene2);
        });
}

// The Hesse plane brings a position vector and provides the point; the coordinate plane would
// first need one calculated.
long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneInKoordinaten& ebene1,
                                            const TEbeneInHesseForm& ebene2)
{
    return abstandParallelerEbenen("Berechnung des Abstands zwischen zwei echt parallelen Ebenen "
                                   "(eine in Koordinatenform und eine in Hesseform)",
                                   ersteZeileParameter, [&] {
                                       ortsVektorGewaehlt(ebene2);
                                       return abstandPunktEbene(ebene2.ortsVektor, ebene1);
                                   });
}

long double TEuklidGeoR3::abstandEbeneEbene(const TEbeneInHesseForm& ebene1, const TEbeneR3& ebene2)
{
    return abstandParallelerEbenen("Berechnung des Abstands zwischen zwei echt parallelen Ebenen "
                                   "(eine in Parameterform und eine in Hesseform)",
                                   ersteZeileParameter, [&] {
                                       ortsVektorGewaehlt(ebene2);
                                       // Both planes have a position vector here. Taking the point
                                       // from the parameter plane lets the calculation use the
                                       // given normal of the Hesse plane instead of a vector
                                       // product.
                                       return abstandPunktEbene(ebene2.ortsVektor, ebene1);
                                   });
}
