// TEuklidGeoR2: midpoints of segments and arcs, dividing points of arcs and
// perpendicular bisectors.

#include "linalg2d/vektorR2clss.h"


using namespace std::string_literals;

TVektorR2 TEuklidGeoR2::erzeugeMitte(const TPunktePaarR2& strecke) const
{
    return erzeugeMitte(strecke.punkt1, strecke.punkt2);
}

TVektorR2 TEuklidGeoR2::erzeugeMitte(const TVektorR2& p1, const TVektorR2& p2) const
{
    const auto e1 = punktExakt(p1);
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    // The exact sums are halved before the single rounding: (0,0) and (1,3) give (0.5, 1.5).
    // Unless both points have exact values, the mean is taken in long double.
    if (e2)
        return punktGerundet((e1->x + e2->x) / 2, (e1->y + e2->y) / 2);
    return {(p1.x + p2.x) * 0.5L, (p1.y + p2.y) * 0.5L};
}

TVektorR2 TEuklidGeoR2::erzeugeMitte(const TKreisBogenR2& bogen)
{
    return erzeugeTeilpunkt(bogen, 0.5L);
}

// Takes the point at the fraction faktor of the chord from anfang to ende and carries it from the
// centre out to the circle. The fraction divides the chord, so equal steps of faktor do not in
// general give equal arcs.
TVektorR2 TEuklidGeoR2::erzeugeTeilpunkt(const TKreisBogenR2& bogen, long double faktor)
{
    const TVektorR2& m = bogen.kr.mittelpunkt;
    const long double r = bogen.kr.radius;
    const TVektorR2 d = vektorDifferenz(bogen.ende, bogen.anfang);
    const TVektorR2 q = vektorSumme(bogen.anfang, skalarMultiplikation(faktor, d));
    if (abstandVergleich(bogen.ende, bogen.anfang, radiusZahl(bogen.kr), radiusZahl(bogen.kr), 1) < 0)
        return vektorSumme(m, skalarMultiplikation(r, normiert(vektorDifferenz(q, m))));

    // A diameter: the chord point may be the centre itself.
    TLageHalbGeradeKreis lage = TLageHalbGeradeKreis::hgSchneidetNicht;
    // With faktor 0.5 on a diameter, q - m would be a null vector without a direction. The ray
    // starts at q instead and runs perpendicular to the chord; orthogonalerVektor(d, false)
    // settles which half of the circle it meets.
    const TGeradeR2 halbGerade{q, orthogonalerVektor(d, false)};
    return schnittHalbGeradeKreis(halbGerade, bogen.kr, lage).punkt1;
}

TGeradeR2 TEuklidGeoR2::erzeugeMittelSenkrechte(const TPunktePaarR2& strecke)
{
    naechster("Erzeugen der Mittelsenkrechte einer Strecke");
    TGeradeR2 senkrechte;
    senkrechte.ortsVektor = erzeugeMitte(strecke);
    zeileAnfuegen("Ortsvektor der Mittelsenkrechten ist der Vektor zur Mitte der gegebenen Strecke.");
    zeileAnfuegen("Die Koordinaten des Mittelpunktes einer Strecke ergeben sich als Mittelwert der "
                  "Koordinaten der Streckenendpunkte.");
    zeileAnfuegen("Mittelpunkt: "s + vektorToStr(senkrechte.ortsVektor, 2));
    const TVektorR2 d = vektorDifferenz(strecke.punkt1, strecke.punkt2);
    // The sign of d does not matter, because the line runs both ways from the midpoint. Equal end
    // points would make d null and leave no direction to turn.
    senkrechte.richtungsVektor = orthogonalerVektor(d);
    zeileAnfuegen("Der Richtungsvektor der Mittelsenkrechten steht senkrecht auf dem Streckenvektor "s +
                  vektorToStr(d, 2) + " (Differenz der Koordinaten der Streckenendpunkte)");
    zeileAnfuegen("Mittelsenkrechte: "s + geradeToStr(senkrechte, 'r'));
    return senkrechte;
}

TGeradeR2 TEuklidGeoR2::erzeugeMittelSenkrechte(const TVektorR2& p1, const TVektorR2& p2)
{
    return erzeugeMittelSenkrechte(TPunktePaarR2{p1, p2});
}
