// TEuklidGeoR2: intersections of segments with circles and axis-parallel
// ellipses.

#include "linalg2d/vektorR2clss.h"

#include "linalg2d/geoOhneText.h"

using namespace std::string_literals;

namespace {

// The words in which the texts for circle and ellipse differ.
struct TKurvenWorte {
    const char* inneren;        // "Kreisinneren"
    const char* aeusseren;      // "Kreisäußeren"
    const char* aeusserenEinmal;  // the outside end in the one-crossing case
    // Goes after "schneidet" and "berührt", where German needs the accusative, while dativ goes
    // after "mit". The article is part of each word because Kreis and Ellipse differ in gender.
    const char* akkusativ;      // "den Kreis"
    const char* dativ;          // "dem Kreis"
    const char* aufDer;         // "auf dem Kreis"
};

// The values are matched to the fields by position alone, and all are plain strings, so a swapped
// pair would still compile and only show up as bad grammar in the output.
constexpr TKurvenWorte kreisWorte{"Kreisinneren", "Kreisäußeren", "Kreisäußeren",
                                  "den Kreis",    "dem Kreis",    "auf dem Kreis"};
constexpr TKurvenWorte ellipsenWorte{"Ellipseninneren", "Ellipsenäußeren", "Ellipsenäußeren",
                                     "die Ellipse",     "der Ellipse",     "auf der Ellipse"};

}  // namespace

// Classifies both end points against the circle first and calculates the line's crossings only if
// at least one end is outside. The result and its closing text come from schnittStreckeAuswerten,
// which the ellipse version shares. Without a crossing the returned pair is default-constructed,
// so callers must read lageStreckeKreis before using the points.
TPunktePaarR2 TEuklidGeoR2::schnittStreckeKreis(const TPunktePaarR2& strecke,
                                                const TKreisR2& kreis,
                                                TLageStreckeKreis& lageStreckeKreis)
{
    const TVektorR2& p1 = strecke.punkt1;
    const TVektorR2& p2 = strecke.punkt2;
    naechster("Schnitt von Strecke und Kreis");
    zeileAnfuegen("Zunächst wir die Lage der Streckenendpunkte bzgl. des Kreises bestimmt.");
    // Any position other than inside or outside is worded as lying on the circle.
    const auto lageZeile = [&](const TVektorR2& p, TPunktLage lage) {
        zeileAnfuegen(vektorToStr(p, 2) + (lage == TPunktLage::liegtInnen    ? " liegt im Kreisinneren."
                                           : lage == TPunktLage::liegtAussen ? " liegt im Kreisäußeren."
                                                                             : " liegt auf dem Kreis."));
    };
    const TPunktLage l1 = lagePunktKreis(p1, kreis);
    lageZeile(p1, l1);
    const TPunktLage l2 = lagePunktKreis(p2, kreis);
    lageZeile(p2, l2);

    // A disc is convex, so a segment with no end outside never leaves it, and the two end
    // positions settle the result. The passante value and the empty points only fill the
    // parameters: the branches reached from here return before looking at them.
    if (l1 != TPunktLage::liegtAussen && l2 != TPunktLage::liegtAussen)
        return schnittStreckeAuswerten(l1, l2, TLageGeradeKreis::passante, {}, {}, strecke, false,
                                       lageStreckeKreis);

    zeileAnfuegen("Es wird die Gerade bestimmt, die durch die beiden Streckenendpunkte verläuft.");
    const TGeradeR2 g = erzeugeGerade(p1, p2);
    zeileAnfuegen("Ergebnis: "s + geradeToStr(g, 'r'));
    zeileAnfuegen("Nun wird der Schnitt zwischen dieser Geraden und dem Kreis bestimmt.");
    // Equal end points give no line (error 3): the one point lies outside.
    if (sindIdentisch(p1, p2)) {
        lageStreckeKreis = TLageStreckeKreis::ausserhalb;
        return {};
    }
    TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
    // Sets lageGerade as well as the points, so it has to run before the evaluation below. The
    // signs passed along as the last argument let the evaluation decide from p1 and the line's
    // direction whether a crossing is on the segment, without relying on the calculated
    // coordinates.
    const TPunktePaarR2 s = schnittGeradeKreis(g, kreis, lageGerade);
    return schnittStreckeAuswerten(l1, l2, lageGerade, s.punkt1, s.punkt2, strecke, false,
                                   lageStreckeKreis, kurvenVorzeichen(p1, g.richtungsVektor, kreis));
}

// Follows the same steps as schnittStreckeKreis, but additionally needs the ellipse in coordinate
// form for the line intersection. koordinatenFormAngeben only controls whether the text of that
// conversion stays in geoListe; the points and the position do not depend on it.
TPunktePaarR2 TEuklidGeoR2::schnittStreckeEllipse(const TPunktePaarR2& strecke,
                                                  const TEllipseR2& ellipse,
                                                  TLageStreckeKreis& lageStreckeEllipse,
                                                  bool koordinatenFormAngeben)
{
    // Leaves before any text is started. lageStreckeEllipse keeps the value the caller gave it, so
    // the returned default pair comes without a position here.
    if (!istEllipse(ellipse))
        return {};
    const TVektorR2& p1 = strecke.punkt1;
    const TVektorR2& p2 = strecke.punkt2;
    naechster("Schnitt von Strecke und Ellipse");
    zeileAnfuegen("Zunächst wir die Lage der Streckenendpunkte bzgl. der Ellipse bestimmt.");
    const TPunktLage l1 = lagePunktEllipse(p1, ellipse, false);
    zeileAnfuegen(vektorToStr(p1, 2) + (l1 == TPunktLage::liegtInnen    ? " liegt im Ellipseninneren."
                                        : l1 == TPunktLage::liegtAussen ? " liegt im Ellipsenäußeren."
                                                                        : " liegt auf der Ellipse."));
    TPunktLage l2 = TPunktLage::liegtAussen;
    {
        // The inner block limits the lifetime of ohneText to the test of the second point. It has
        // to end before the next zeileAnfuegen, since the sentence with the result for p2 belongs
        // in the text.
        TOhneText ohneText(geoListe);
        l2 = lagePunktEllipse(p2, ellipse, false);
    }
    zeileAnfuegen(vektorToStr(p2, 2) + (l2 == TPunktLage::liegtInnen    ? " liegt im Ellipseninneren."
                                        : l2 == TPunktLage::liegtAussen ? " liegt im Ellipsenäußeren."
                                                                        : " liegt auf der Ellipse."));

    if (l1 != TPunktLage::liegtAussen && l2 != TPunktLage::liegtAussen)
        return schnittStreckeAuswerten(l1, l2, TLageGeradeKreis::passante, {}, {}, strecke, true,
                                       lageStreckeEllipse);

    zeileAnfuegen("Es wird die Gerade bestimmt, die durch die beiden Streckenendpunkte verläuft.");
    const TGeradeR2 g = erzeugeGerade(p1, p2);
    zeileAnfuegen("Ergebnis: "s + geradeToStr(g, 'r'));
    zeileAnfuegen("Nun wird der Schnitt zwischen dieser Geraden und der Ellipse bestimmt.");
    // At least one end is outside once this point is reached, so equal end points mean that the
    // whole segment is one outside point. The intersection below needs two different points to
    // have a direction.
    if (sindIdentisch(p1, p2)) {
        lageStreckeEllipse = TLageStreckeKreis::ausserhalb;
        return {};
    }
    // Remembers the list length so that exactly the lines added by the conversion can be removed
    // again. The conversion itself cannot be skipped, because schnittGeradeEllipse works on ek.
    const TListe::Word zeilen = geoListe.count();
    const TEllipseInKoordinaten ek = ellipseR2ToEllipseInKoordinaten(ellipse);
    if (!koordinatenFormAngeben)
        geoListe.deleteAllN(zeilen);
    TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
    const TPunktePaarR2 s = schnittGeradeEllipse(g, ek, lageGerade);
    return schnittStreckeAuswerten(l1, l2, lageGerade, s.punkt1, s.punkt2, strecke, true,
                                   lageStreckeEllipse,
                                   kurvenVorzeichen(kurvenPolynom(p1, g.richtungsVektor, ellipse)));
}

// Turns the two end positions and the line's crossings into the segment's position, its
// intersection points and the explaining text. The branches are ordered: pairs without an outside
// end come first, then inside/outside, then both outside, and what remains at the end is one end
// on the curve and one outside. f is optional; without it the point test alone decides which
// crossings are on the segment.
TPunktePaarR2 TEuklidGeoR2::schnittStreckeAuswerten(TPunktLage l1, TPunktLage l2,
                                                    TLageGeradeKreis lageGerade,
                                                    const TVektorR2& s1, const TVektorR2& s2,
                                                    const TPunktePaarR2& strecke, bool ellipse,
                                                    TLageStreckeKreis& lage,
                                                    const std::optional<TKurvenVorzeichen>& f)
{
    const TKurvenWorte& w = ellipse ? ellipsenWorte : kreisWorte;
    const TVektorR2& p1 = strecke.punkt1;
    const TVektorR2& p2 = strecke.punkt2;
    const auto innen = [](TPunktLage l) { return l == TPunktLage::liegtInnen; };
    const auto auf = [](TPunktLage l) { return l == TPunktLage::liegtAuf; };
    const auto aussen = [](TPunktLage l) { return l == TPunktLage::liegtAussen; };
    // On exact data the roots of f decide whether s1 (the larger parameter)
    // and s2 lie on the segment, not the rounded points; the point test
    // stays in the text where it agrees.
    const std::optional<TWurzelLage> exakt =
        f && lageGerade != TLageGeradeKreis::passante ? std::optional(wurzelnImBereich(*f, true)) : std::nullopt;
    // Must be called with s1 or s2 themselves. The choice between the two exact answers compares
    // addresses, so a copy of s1 would be treated as s2.
    const auto aufStrecke = [&](const TVektorR2& s, const char* name) {
        const TListe::Word zeilen = geoListe.count();
        const bool auf = lagePunktStrecke(s, name, strecke, "P1", "P2") == TPunktLage::liegtAuf;
        if (!exakt)
            return auf;
        const bool soll = &s == &s1 ? exakt->t1 : exakt->t2;
        // The point test has already written its reasoning to geoListe. Where it contradicts the
        // exact answer, those lines are removed so that the text does not argue against the result
        // returned.
        if (soll != auf)
            geoListe.deleteAllN(zeilen);
        return soll;
    };
    // A single intersection is returned as the same point twice, so the number of intersections
    // follows from lage and not from the pair.
    const auto einPunkt = [](const TVektorR2& p) { return TPunktePaarR2{p, p}; };

    // ---- cases the end points decide alone
    if (innen(l1) && innen(l2)) {
        lage = TLageStreckeKreis::innerhalb;
        zeileAnfuegen("Da beide Punkte im "s + w.inneren +
                      " liegen, gibt es keine Schnittpunkte der Strecke mit " +
                      (ellipse ? "der Ellipse." : "dem Kreis."));
        return {};
    }
    if ((innen(l1) && auf(l2)) || (auf(l1) && innen(l2))) {
        const TVektorR2& drin = innen(l1) ? p1 : p2;
        const TVektorR2& drauf = innen(l1) ? p2 : p1;
        lage = TLageStreckeKreis::schneidetEinmalInnen;
        zeileAnfuegen("Da "s + vektorToStr(drin, 2) + " im " + w.inneren + " liegt und " +
                      vektorToStr(drauf, 2) + " " + w.aufDer + " liegt, schneidet die Strecke " +
                      w.akkusativ + " einmal von innen im Punkte " + vektorToStr(drauf, 2));
        return einPunkt(drauf);
    }
    if (auf(l1) && auf(l2)) {
        lage = TLageStreckeKreis::istSehne;
        zeileAnfuegen("Da beide Punkte "s + w.aufDer + " liegen, ist die Strecke Sehne " +
                      (ellipse ? "der Ellipse" : "des Kreises") +
                      ". Die Schnittpunkte sind also die Streckenendpunkte.");
        return strecke;
    }

    // ---- one end inside, the other outside
    if (innen(l1) || innen(l2)) {
        lage = TLageStreckeKreis::schneidetEinmal;
        zeileAnfuegen("Da ein Streckenendpunkt im "s + w.inneren + " und ein Streckenendpunkt im " +
                      w.aeusserenEinmal + " liegt, schneidet die Strecke " + w.akkusativ +
                      " einmal.");
        // Exactly one crossing is on a segment that runs from inside to outside, so if it is not
        // s1 it must be s2, and no second test is needed. Example: for the unit circle and the
        // segment from (0,0) to (2,0), the line crosses at (1,0) and (-1,0), and only (1,0) is on
        // the segment.
        const TVektorR2 s = aufStrecke(s1, "S1") ? s1 : s2;
        zeileAnfuegen("Da der Schnittpunkt "s + vektorToStr(s, 2) + " der Geraden mit " + w.dativ +
                      " auf der Strecke liegt, " + "ist dies der Schnittpunkt der Strecke mit " +
                      w.dativ + ".");
        return einPunkt(s);
    }

    // ---- both ends outside
    if (aussen(l1) && aussen(l2)) {
        const std::string anfang = "Da beide Streckenendpunkte im "s + w.aeusseren + " liegen";
        const std::string keiner =
            "gibt es auch keinen Schnittpunkt der Strecke mit "s + w.dativ + ".";
        switch (lageGerade) {
        case TLageGeradeKreis::passante:
            lage = TLageStreckeKreis::ausserhalb;
            zeileAnfuegen(anfang + " und die Gerade " + w.akkusativ + " nicht schneidet, " +
                          keiner);
            return {};
        case TLageGeradeKreis::tangente:
            if (aufStrecke(s1, "S1")) {
                lage = TLageStreckeKreis::beruehrt;
                zeileAnfuegen(anfang + ", die Gerade " + w.akkusativ + " berührt und der " +
                              "Berührpunkt auf der Strecke liegt, berührt die Strecke " +
                              w.akkusativ + " in diesem Punkt.");
                return {s1, s2};
            }
            lage = TLageStreckeKreis::ausserhalb;
            zeileAnfuegen(anfang + ", die Gerade " + w.akkusativ + " berührt und der " +
                          "Berührpunkt nicht auf der Strecke liegt, " + keiner);
            return {};
        case TLageGeradeKreis::sekante: {
            const std::string zweimal = anfang + ", die Gerade " + w.akkusativ +
                                        " zweimal schneidet und ein Schnittpunkt (z.B. " +
                                        vektorToStr(s1, 2) + ")";
            // Testing s1 is enough. With both ends outside a convex curve, the segment contains
            // either both crossings or neither. On the unit circle, (-2,0) to (2,0) contains (1,0)
            // and (-1,0), while (2,0) to (3,0) contains none.
            if (!aufStrecke(s1, "S1")) {
                lage = TLageStreckeKreis::ausserhalb;
                zeileAnfuegen(zweimal + " nicht auf der Strecke liegt, " + keiner);
                return {};
            }
            lage = TLageStreckeKreis::schneidetZweimal;
            zeileAnfuegen(zweimal + " auf der Strecke liegt, " +
                          "gibt es zwei Schnittpunkte der Strecke mit " + w.dativ + ".");
            return {s1, s2};
        }
        }
        return {};
    }

    // ---- one end on the curve, the other outside
    zeileAnfuegen("Ein Streckenendpunkt liegt "s + w.aufDer + ", der andere liegt im " +
                  w.aeusseren + ".");
    // A tangent meets the curve in one point only, and the end on the curve is such a point, so it
    // is the point of contact and needs no segment test. Example: (1,0) to (1,3) at the unit
    // circle.
    if (lageGerade == TLageGeradeKreis::tangente) {
        lage = TLageStreckeKreis::beruehrtMitEckpunkt;
        zeileAnfuegen("Da die Gerade Tangente ist, berührt die Strecke "s + w.akkusativ +
                      " in dem Streckenendpunkt, der " + w.aufDer + " liegt.");
        return einPunkt(auf(l1) ? p1 : p2);
    }
    // Both crossings are tested here, since one of them is the end on the curve and the other may
    // be on the segment or beyond it. On the unit circle, (2,0) to (-1,0) passes through and gives
    // two points; (2,0) to (1,0) stops at the curve and gives one.
    const bool s1Auf = aufStrecke(s1, "S1");
    const bool s2Auf = aufStrecke(s2, "S2");
    if (!s1Auf) {
        lage = TLageStreckeKreis::schneidetEinmalAussen;
        zeileAnfuegen("Da der Schnittpunkt der Geraden "s + vektorToStr(s1, 2) +
                      " nicht auf der Strecke liegt und ein Streckenendpunkt auf " + w.dativ +
                      " " + "liegt, schneidet die Strecke " + w.akkusativ +
                      " in diesem Streckenendpunkt.");
        // Returns the given end point instead of the calculated crossing, so the caller gets its
        // own coordinates back without rounding.
        return einPunkt(auf(l1) ? p1 : p2);
    }
    if (s2Auf) {
        lage = TLageStreckeKreis::schneidetZweimal;
        zeileAnfuegen("Da die Schnittpunkte der Geraden mit "s + w.dativ +
                      " beide auf der Strecke liegen, schneidet die Strecke " + w.akkusativ +
                      " zweimal.");
        return {s1, s2};
    }
    lage = TLageStreckeKreis::schneidetEinmalAussen;
    zeileAnfuegen("Da der Schnittpunkt der Geraden "s + vektorToStr(s1, 2) +
                  " auf der Strecke liegt, der andere Schnittpunkt " + vektorToStr(s2, 2) +
                  " jedoch nicht, schneidet die Strecke " + w.akkusativ + " nur in " +
                  vektorToStr(s1, 2));
    // Here s1 is the crossing that coincides with the end on the curve. The text prints s1, but
    // the end point itself is returned, as in the branch for s1 off the segment.
    return einPunkt(auf(l1) ? p1 : p2);
}
