// TEuklidGeoR3: the angle between two vectors, between a line and a plane
// and between two planes (radians; degrees in the text), and the bisecting
// lines of two lines and the bisecting planes of two planes, with the
// worked text.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"

using namespace std::string_literals;

namespace {

// Each angle here is reduced to a pair of vectors, a plane being represented by its normal. The
// two-vector winkel writes the worked text, while schnittWinkel and winkelGeradeEbeneMit take
// their number from spitzerWinkel, which folds it into 0 to pi/2. The routines that report a
// relative position first run the intersection, read the position from its out-parameter, and go
// on to the vectors when the objects really meet. Where both vectors have exact values, the null,
// perpendicular and parallel cases are decided on those and not on rounded lengths.
constexpr long double pi = 3.1415926535897932385L;
constexpr long double piHalbe = 1.5707963267948966193L;

// Used for the text; calculations and return values stay in radians. piHalbe becomes 90.
std::string grad(long double winkel)
{
    return floatToDezimalStr(winkel / pi * 180);
}

}  // namespace

// The result lies between 0 and pi and keeps the orientation of the vectors. For (1,0,0) and
// (1,1,0) the dot product and the length of the cross product are both 1, so atan2(1, 1) gives
// pi/4, printed as 45°. A null vector reports error 9 and yields 0, the same value as for parallel
// vectors, so a caller that must tell them apart has to test for null itself.
long double TEuklidGeoR3::winkel(const TVektorR3& p1, const TVektorR3& p2)
{
    naechster("Berechnung des Winkels zwischen zwei Vektoren");
    zeileAnfuegen("1. Vektor: "s + vektorToStr(p1, 2) + "; 2. Vektor: " + vektorToStr(p2, 2));
    const long double betrag1 = betrag(p1);
    const long double betrag2 = betrag(p2);
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    const bool exakteVektoren = q1 && q2;
    // The conditional picks between two complete tests: exact components if both vectors have
    // them, else the rounded lengths. It has to stand before the division by nenner.
    if (exakteVektoren ? exaktR3::istNull(*q1) || exaktR3::istNull(*q2) : betrag1 == 0 || betrag2 == 0) {
        fehlerAnzeigen(9);
        return 0;
    }
    const long double produkt = skalarProdukt(p1, p2);
    const long double nenner = betrag1 * betrag2;
    // Rounding can push the quotient slightly past 1 or -1, where no arccos exists. The clamped
    // value goes into the text; the returned angle does not depend on it.
    const long double c = std::clamp(produkt / nenner, -1.0L, 1.0L);
    // The angle from |p1 x p2| and p1*p2: the arccos of the quotient would
    // lose the digits of small angles (and of angles near pi).
    long double w = std::atan2(betrag(vektorProdukt(p1, p2)), produkt);
    // Exact vectors replace the rounded angle in the special cases, so a right angle is precisely
    // the constant that schnittWinkel compares with. For (1,2,0) and (-2,-4,0) the cross product
    // is null and s is -10, which gives pi.
    if (exakteVektoren) {
        const mpq_class s = exaktR3::skalar(*q1, *q2);
        if (sgn(s) == 0)
            w = piHalbe;
        else if (exaktR3::istNull(exaktR3::kreuz(*q1, *q2)))
            w = sgn(s) > 0 ? 0 : pi;
    }
    zeileAnfuegen("Winkelberechnung:");
    zeileAnfuegen("Das Skalarprodukt der beiden Vektoren (="s + floatToDezimalStr(produkt) +
                  ") wird durch das Produkt " + "ihrer Beträge (=" + floatToDezimalStr(nenner) +
                  ") dividiert. Ergebnis: " + floatToDezimalStr(c));
    zeileAnfuegen("Der Winkel "s + grad(w) + "° ergibt sich als arccos dieses Wertes.");
    return w;
}

// Taking the absolute value of the dot product folds an obtuse angle onto its acute neighbour, so
// reversing a vector changes nothing. With quer the arguments of atan2 are swapped, which gives
// the complement directly. For (1,0,0) and (-4,3,0) the values are 4 and 3: about 36.87° without
// quer and 53.13° with it. No text is written here.
long double TEuklidGeoR3::spitzerWinkel(const TVektorR3& u, const TVektorR3& v, bool quer) const
{
    const auto qu = exakt(u);
    const auto qv = exakt(v);
    if (qu && qv) {
        const mpq_class s = exaktR3::skalar(*qu, *qv);
        const TExakterVektorR3 k = exaktR3::kreuz(*qu, *qv);
        // The exact right angle and the exact parallel case return constants, so neither picks up
        // rounding from atan2.
        if (sgn(s) == 0)
            return quer ? 0 : piHalbe;
        if (exaktR3::istNull(k))
            return quer ? piHalbe : 0;
        // Both rounded once from their exact values.
        const long double skalar = std::fabs(gerundet(s));
        // The length of the cross product, as the root of its exact square.
        const long double kreuz = exaktR3::wurzel(exaktR3::skalar(k, k));
        return quer ? std::atan2(skalar, kreuz) : std::atan2(kreuz, skalar);
    }
    const long double skalar = std::fabs(skalarProdukt(u, v));
    const long double kreuz = betrag(vektorProdukt(u, v));
    return quer ? std::atan2(skalar, kreuz) : std::atan2(kreuz, skalar);
}

// winkel is called first for its text, and its result w then selects the closing sentence. With w
// at 120° the returned angle is 60° and the text shows the subtraction from 180°. objekte is the
// German plural noun put into the sentence.
long double TEuklidGeoR3::schnittWinkel(const TVektorR3& u1, const TVektorR3& u2, const std::string& objekte)
{
    const long double w = winkel(u1, u2);
    const auto q1 = exakt(u1);
    const auto q2 = exakt(u2);
    // The same null test as in winkel, which has already reported the error and returned 0.
    // Leaving here keeps a sentence about an intersection angle out of the text.
    if (q1 && q2 ? exaktR3::istNull(*q1) || exaktR3::istNull(*q2) : betrag(u1) == 0 || betrag(u2) == 0)
        return w;
    const long double alpha = spitzerWinkel(u1, u2, false);
    zeileAnfuegen("Der Schnittwinkel ist der kleinere der beiden Winkel, die die "s + objekte +
                  " miteinander bilden.");
    if (w > piHalbe)
        zeileAnfuegen("Er beträgt 180° - "s + grad(w) + "° = " + grad(alpha) + "°.");
    else
        zeileAnfuegen("Er beträgt "s + grad(alpha) + "°.");
    return alpha;
}

// The position must already be determined. normale is a callback because producing the normal also
// writes text: it runs just for a line that cuts the plane, and the two parallel cases return 0
// without calling it.
long double TEuklidGeoR3::winkelGeradeEbeneMit(const TGeradeR3& gerade, TLageGeradeEbene lage,
                                               const std::function<TVektorR3()>& normale)
{
    switch (lage) {
    case TLageGeradeEbene::geradeLiegtInEbene:
        zeileAnfuegen("Die Gerade liegt in der Ebene. Der Schnittwinkel beträgt somit 0°.");
        return 0;
    case TLageGeradeEbene::geradeEchtParallelZurEbene:
        zeileAnfuegen("Die Gerade verläuft echt parallel zur Ebene. Als Schnittwinkel wird ein Winkel "
                      "von 0° definiert.");
        return 0;
    case TLageGeradeEbene::geradeSchneidetEbene:
        break;
    }
    const TVektorR3 n = normale();
    // Called for its text; the returned angle to the normal is dropped. normale has to run before
    // it so that the explanation of the normal precedes the calculation using it.
    winkel(gerade.richtungsVektor, n);
    // The complement of the smaller angle between direction and normal,
    // from the products themselves (90° - phi would lose the digits of a
    // line nearly parallel to the plane).
    const long double alpha = spitzerWinkel(gerade.richtungsVektor, n, true);
    zeileAnfuegen("Der Winkel zwischen der Geraden und der Ebene ist dann "s + grad(alpha) + "°.");
    return alpha;
}

long double TEuklidGeoR3::winkel(const TGeradeR3& gerade, const TEbeneInKoordinaten& ebene,
                                 TLageGeradeEbene& lageGeradeEbene)
{
    naechster("Berechnung des Winkels zwischen einer Geraden und einer Ebene in Koordinatenform");
    // Run for the position it stores in lageGeradeEbene; the intersection itself is not used. It
    // must come before the next call, which receives the position by value.
    ohneText([&] { return schnittGeradeEbene(gerade, ebene, lageGeradeEbene); });
    return winkelGeradeEbeneMit(gerade, lageGeradeEbene, [&] {
        zeileAnfuegen("Da die Gerade nicht echt parallel zur Ebene verläuft, wird zunächst der "
                      "Schnittwinkel zwischen dem Richtungsvektor der Geraden und einem "
                      "Normalenvektor der Ebene bestimmt.");
        return normalenVektor(ebene);
    });
}

// Same course as for the coordinate form, except that the normal is the cross product of the
// plane's two direction vectors and is printed as an intermediate result.
long double TEuklidGeoR3::winkel(const TGeradeR3& gerade, const TEbeneR3& ebene,
                                 TLageGeradeEbene& lageGeradeEbene)
{
    naechster("Berechnung des Winkels zwischen einer Geraden und einer Ebene in Parameterform");
    zeileAnfuegen("Gerade: "s + geradeToStr(gerade, 'r', 2) + "; Ebene: " +
                  ebeneToStr(ebene, 's', 't', 2));
    ohneText([&] { return schnittGeradeEbene(gerade, ebene, lageGeradeEbene); });
    return winkelGeradeEbeneMit(gerade, lageGeradeEbene, [&] {
        zeileAnfuegen("Da die Gerade die Ebene schneidet, wird zunächst der Winkel zwischen einem "
                      "Normalenvektor der Ebene und dem Richtungsvektor der Geraden bestimmt.");
        zeileAnfuegen("Ein Normalenvektor ergibt sich als Vektorprodukt der beiden Richtungsvektoren "
                      "der Ebene.");
        const TVektorR3 n = normalenVektor(ebene);
        zeileAnfuegen("Ergebnis: n="s + vektorToStr(n));
        return n;
    });
}

long double TEuklidGeoR3::winkelZwischenNormalen(const TEbeneInKoordinaten& ebene1,
                                                 const TEbeneInKoordinaten& ebene2)
{
    zeileAnfuegen("Als Winkel zwischen zwei sich schneidenden Ebenen ergibt sich der Winkel zwischen "
                  "den Normalenvektoren.");
    return schnittWinkel(normalenVektor(ebene1), normalenVektor(ebene2), "Ebenen");
}

// The position reaches the caller through lageZweiEbenen, which tells a 0 from identical planes
// apart from a 0 from parallel ones.
long double TEuklidGeoR3::winkel(const TEbeneInKoordinaten& ebene1,
                                 const TEbeneInKoordinaten& ebene2, TLageZweiEbenen& lageZweiEbenen)
{
    naechster("Berechnung des Winkels zwischen zwei Ebenen in Koordinatenform");
    ohneText([&] { return schnittZweiEbenen(ebene1, ebene2, 1, 2, lageZweiEbenen); });
    switch (lageZweiEbenen) {
    case TLageZweiEbenen::identischeEbenen:
        zeileAnfuegen("Da die Ebenen identisch sind, beträgt der Schnittwinkel 0°");
        return 0;
    case TLageZweiEbenen::echtParalleleEbenen:
        zeileAnfuegen("Die Ebenen verlaufen echt parallel. Als Schnittwinkel wird ein Winkel von 0° "
                      "definiert.");
        return 0;
    case TLageZweiEbenen::ebenenSchneidenSich:
        break;
    }
    return winkelZwischenNormalen(ebene1, ebene2);
}

// This overload does not determine the position: the caller has to know that the planes intersect,
// since the text states it as a fact.
long double TEuklidGeoR3::winkel(const TEbeneInKoordinaten& ebene1,
                                 const TEbeneInKoordinaten& ebene2)
{
    naechster("Berechnung des Winkels zwischen zwei sich schneidenden Ebenen");
    zeileAnfuegen("Von jeder Ebene wird ein Normalenvektor bestimmt.");
    return winkelZwischenNormalen(ebene1, ebene2);
}

// Number 1 gives the sum of the unit directions, any other number the difference. Lines that do
// not intersect report error 70 and return a default line, so check lageZweiGeraden before using
// the result.
TGeradeR3 TEuklidGeoR3::winkelHalbierende(int nummer, const TGeradeR3& gerade1,
                                          const TGeradeR3& gerade2,
                                          TLageZweiGeraden& lageZweiGeraden)
{
    const std::string n = std::to_string(nummer);
    naechster("Berechnung der " + n + ". Winkelhalbierenden zwischen zwei Geraden");
    const TVektorR3 s = ohneText([&] { return schnittZweiGeraden(gerade1, gerade2, lageZweiGeraden); });
    if (lageZweiGeraden != TLageZweiGeraden::geradenSchneidenSich) {
        fehlerAnzeigen(70);
        return {};
    }
    zeileAnfuegen("Da die Geraden sich schneiden, berechnet sich die " + n +
                  ". Winkelhalbierende wie folgt:");
    zeileAnfuegen("Ortsvektor ist der Ortsvektor zum Schnittpunkt der beiden Geraden.");
    // Both directions need length 1, otherwise the sum would lean towards the longer one.
    // Directions (2,0,0) and (0,3,0) become (1,0,0) and (0,1,0), giving the bisectors (1,1,0) and
    // (1,-1,0).
    const TVektorR3 e1 = normiert(gerade1.richtungsVektor);
    const TVektorR3 e2 = normiert(gerade2.richtungsVektor);
    const bool summe = nummer == 1;
    zeileAnfuegen(summe ? "Richtungsvektor ist die Summe aus den normierten Richtungsvektoren der "
                          "beiden Geraden."
                        : "Richtungsvektor ist die Differenz aus den normierten Richtungsvektoren "
                          "der beiden Geraden.");
    // Intersecting lines are not parallel, so neither sum nor difference vanishes. The first
    // bisector halves the angle between the directions as given, which may be the obtuse one.
    return {s, summe ? vektorSumme(e1, e2) : vektorDifferenz(e1, e2)};
}

TGeradeR3 TEuklidGeoR3::winkelHalbierende1(const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                           TLageZweiGeraden& lageZweiGeraden)
{
    return winkelHalbierende(1, gerade1, gerade2, lageZweiGeraden);
}

TGeradeR3 TEuklidGeoR3::winkelHalbierende2(const TGeradeR3& gerade1, const TGeradeR3& gerade2,
                                           TLageZweiGeraden& lageZweiGeraden)
{
    return winkelHalbierende(2, gerade1, gerade2, lageZweiGeraden);
}

// The bisecting plane contains the line of intersection, so that line supplies the point and the
// combined unit normals supply the orientation. Planes that do not intersect report error 80 and
// return a default plane.
TEbeneInKoordinaten TEuklidGeoR3::winkelhalbierendeEbene(bool erste, const TEbeneR3& ebene1,
                                                         const TEbeneR3& ebene2,
                                                         TLageZweiEbenen& lageZweiEbenen)
{
    naechster(erste ? "Bestimmung der ersten winkelhalbierenden Ebene zwischen zwei Ebenen"
                    : "Bestimmung der zweiten winkelhalbierenden Ebene zwischen zwei Ebenen");
    const TGeradeR3 g =
        ohneText([&] { return schnittZweiEbenen(ebene1, ebene2, 1, 2, lageZweiEbenen); });
    if (lageZweiEbenen != TLageZweiEbenen::ebenenSchneidenSich) {
        fehlerAnzeigen(80);
        return {};
    }
    zeileAnfuegen("Aufstellen der Koordinatenform einer winkelhalbierenden Ebene:");
    const TVektorR3 n1 = normiert(normalenVektor(ebene1));
    zeileAnfuegen("Es wird ein Normalenvektor "s + vektorToStr(n1, 2) +
                  " der 1. Ebene mit der Länge 1 gebildet.");
    const TVektorR3 n2 = normiert(normalenVektor(ebene2));
    zeileAnfuegen("Es wird ein Normalenvektor "s + vektorToStr(n2, 2) +
                  " der 2. Ebene mit der Länge 1 gebildet.");
    // The unit length matters here as it does for lines: it gives both planes equal weight in the
    // new normal.
    const TVektorR3 n = erste ? vektorSumme(n1, n2) : vektorDifferenz(n1, n2);
    zeileAnfuegen((erste ? "Normalenvektor der winkelhalbierenden Ebene ist die Summe "s
                         : "Normalenvektor der winkelhalbierenden Ebene ist die Differenz "s) +
                  vektorToStr(n, 2) + " dieser beiden Vektoren.");
    zeileAnfuegen("Der Koeffizient d berechnet sich als Skalarprodukt zwischen einem Punkt auf der "
                  "Schnittgeraden (hier: "s +
                  vektorToStr(g.ortsVektor, 2) + ") und dem Normalenvektor.");
    // The plane is built from normal and point, then converted. With unit normals (1,0,0) and
    // (0,1,0) and the point (1,2,0), the first bisecting plane has normal (1,1,0) and d = 1 + 2 =
    // 3.
    const TEbeneInKoordinaten ergebnis = ohneText(
        [&] { return ebeneInHesseFormToEbeneInKoordinaten(erzeugeEbene(n, g.ortsVektor)); });
    zeileAnfuegen("Somit erhält man als Koordinatenform: "s + ebeneToStr(ergebnis, 2) + ".");
    return ergebnis;
}

TEbeneInKoordinaten TEuklidGeoR3::winkelhalbierendeEbene1(const TEbeneR3& ebene1,
                                                          const TEbeneR3& ebene2,
                                                          TLageZweiEbenen& lageZweiEbenen)
{
    return winkelhalbierendeEbene(true, ebene1, ebene2, lageZweiEbenen);
}

// Perpendicular to the first bisecting plane, because the sum and the difference of two unit
// vectors are. Which of the two halves the smaller angle depends on how the normals happen to
// point.
TEbeneInKoordinaten TEuklidGeoR3::winkelhalbierendeEbene2(const TEbeneR3& ebene1,
                                                          const TEbeneR3& ebene2,
                                                          TLageZweiEbenen& lageZweiEbenen)
{
    return winkelhalbierendeEbene(false, ebene1, ebene2, lageZweiEbenen);
}
