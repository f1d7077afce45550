// TEuklidGeoR3: perpendiculars: the common perpendicular segment of two
// skew lines, the perpendicular segment and the perpendicular line from a
// point to a line or a plane, with the worked text.

#include "space/vektorR3clss.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"

using namespace std::string_literals;

// Drops perpendiculars in space and writes each calculation out as text while it computes. Two
// skew lines are handled through a 2x2 system for their parameters. From a point to a line, an
// auxiliary plane through the point is cut with the line, and the cut is the foot. The overloads
// for planes supply the wording, the normal and a callback that cuts a line with their form of
// plane, and leave the common steps to lotStreckeMit and lotGeradeMit. A segment runs from the
// given point to the foot, whereas a perpendicular line has the foot as its position vector.
TPunktePaarR3 TEuklidGeoR3::lotStrecke(const TGeradeR3& gerade1, const TGeradeR3& gerade2)
{
    naechster("Bestimmung der Lotstrecke RS zwischen zwei windschiefen Geraden");
    const TVektorR3& a1 = gerade1.ortsVektor;
    const TVektorR3& u1 = gerade1.richtungsVektor;
    const TVektorR3& a2 = gerade2.ortsVektor;
    const TVektorR3& u2 = gerade2.richtungsVektor;
    zeileAnfuegen("R="s + vektorToStr(a1, 2) + "+r*" + vektorToStr(u1, 2) +
                  " - Punkt auf der 1. Geraden, S=" + vektorToStr(a2, 2) + "+s*" +
                  vektorToStr(u2, 2) + " - Punkt auf der 2. Geraden.");
    zeileAnfuegen("Sei n=RS der Vektor, der auf beiden Geraden senkrecht steht.");
    zeileAnfuegen("Dann gilt: n=-"s + vektorToStr(a1, 2) + "-r*" + vektorToStr(u1, 2) + "+" +
                  vektorToStr(a2, 2) + "+s*" + vektorToStr(u2, 2));
    zeileAnfuegen("Da n und der Richtungsvektor der 1. Geraden senkrecht aufeinander stehen, ist "
                  "ihr Skalarprodukt 0.");
    zeileAnfuegen("Da n und der Richtungsvektor der 2. Geraden senkrecht aufeinander stehen, ist "
                  "ihr Skalarprodukt 0.");
    zeileAnfuegen("Bildet man also diese Skalarprodukte, so erhält man 2 Gleichungen, nämlich:");
    // With n = d + s*u2 - r*u1, the conditions n*u1 = 0 and n*u2 = 0 become q1*r - k*s = m1 and
    // k*r - q2*s = m2. Example: a1=(0,0,0), u1=(1,0,0), a2=(0,1,3), u2=(1,1,0) give k=1, q1=1,
    // q2=2, m1=0, m2=1, hence r=s=-1, R=(-1,0,0), S=(-1,0,3), and RS=(0,0,3) is perpendicular to
    // both directions.
    const TVektorR3 d = vektorDifferenz(a2, a1);
    const long double k = skalarProdukt(u1, u2);
    const long double m1 = skalarProdukt(d, u1);
    const long double m2 = skalarProdukt(d, u2);
    const long double q1 = skalarProdukt(u1, u1);
    const long double q2 = skalarProdukt(u2, u2);
    const auto z = [](long double x) { return floatToDezimalStr(x); };
    zeileAnfuegen(z(q1) + "*r+(" + z(-k) + ")*s=" + z(m1));
    zeileAnfuegen(z(k) + "*r+(" + z(-q2) + ")*s=" + z(m2));

    // Both start in a state that the test after the elimination rejects, so the code goes on only
    // with a solution reported as unique.
    int loesungsDim = -1;
    bool nichtErmittelt = true;
    const TVektorRN rs =
        matrizenRechnung.xVektorGauss({{q1, -k}, {k, -q2}}, {m1, m2}, loesungsDim, nichtErmittelt);
    // Parallel lines give no unique solution: no segment.
    if (loesungsDim != 0 || nichtErmittelt || rs.size() < 2)
        return {};
    // The unknowns come in column order, r before s. They stay changeable because the exact
    // calculation may replace them.
    long double r = rs[0];
    long double s = rs[1];
    TPunktePaarR3 lot{punktAufGerade(gerade1, r), punktAufGerade(gerade2, s)};
    // On exact lines r, s and the two points are exact, each rounded once
    // (80-bit products of typed decimals can put a shown digit on the other
    // side of a half): the same two equations on the exact values.
    const auto e1 = exakt(a1);
    const auto f1 = exakt(u1);
    const auto e2 = exakt(a2);
    const auto f2 = exakt(u2);
    // One vector without an exact value is enough to keep the 80-bit result, since the exact
    // equations need all four.
    if (e1 && f1 && e2 && f2) {
        const TExakterVektorR3 ed = exaktR3::differenz(*e2, *e1);
        const mpq_class ek = exaktR3::skalar(*f1, *f2);
        const mpq_class em1 = exaktR3::skalar(ed, *f1);
        const mpq_class em2 = exaktR3::skalar(ed, *f2);
        const mpq_class eq1 = exaktR3::skalar(*f1, *f1);
        const mpq_class eq2 = exaktR3::skalar(*f2, *f2);
        // q1*r - k*s = m1 and k*r - q2*s = m2.
        const mpq_class det = ek * ek - eq1 * eq2;
        // The determinant k*k - q1*q2 is 0 just when the directions are parallel or one of them is
        // null, and negative otherwise. The test keeps the divisions by Cramer's rule defined; in
        // the example above it is 1 - 2 = -1, and er = (1*1 - 2*0)/(-1) = -1.
        if (sgn(det) != 0) {
            const mpq_class er = (ek * em2 - eq2 * em1) / det;
            const mpq_class es = (eq1 * em2 - ek * em1) / det;
            // The rounded r and s serve the text only. The points below are built from er and es,
            // because going through rounded parameters would round the coordinates twice.
            r = gerundet(er);
            s = gerundet(es);
            lot = {exakterVektor(exaktR3::summe(*e1, exaktR3::mal(er, *f1))),
                   exakterVektor(exaktR3::summe(*e2, exaktR3::mal(es, *f2)))};
        }
    }
    // The results are written only now, so that the text shows the same values that are returned,
    // whichever calculation supplied them.
    zeileAnfuegen("Es ergeben sich die Lösungen r="s + z(r) + " und s=" + z(s));
    zeileAnfuegen("Damit lassen sich die beiden Punkte R=L1="s + vektorToStr(lot.punkt1, 2) +
                  " und S=L2=" + vektorToStr(lot.punkt2, 2) + " bestimmen.");
    zeileAnfuegen("Statt wie oben ausgeführt, kann man nun den Abstand der beiden Geraden auf "
                  "andere Art berechnen, nämlich als Länge der Strecke L1L2 (Anwendung des Satzes "
                  "von Pythagoras).");
    return lot;
}

// The foot is where the line meets the plane through p that is perpendicular to it. Example: for
// p=(3,4,0) and the x axis the plane is x=3 and the foot (3,0,0). punkt1 is p and punkt2 the foot.
TPunktePaarR3 TEuklidGeoR3::lotStrecke(const TVektorR3& p, const TGeradeR3& gerade)
{
    naechster("Bestimmung der Lotstrecke von einem Punkt auf eine Gerade");
    // Both ends start at p, so the early return for a point on the line already holds the right
    // segment of length 0.
    TPunktePaarR3 lot{p, p};
    zeileAnfuegen("Anfangspunkt der Lotstrecke ist der gegebene Punkt P="s + vektorToStr(p, 2));
    zeileAnfuegen("Zunächst wird untersucht, wie der gegebene Punkt bzgl. der gegebenen Geraden "s +
                  geradeToStr(gerade, 's', 2) + " liegt.");
    if (lagePunktGerade(p, gerade) == TPunktLage::liegtAuf) {
        zeileAnfuegen("Da der Punkt P auf der Geraden liegt, besteht die Lotstrecke nur aus dem "
                      "Punkt P");
        return lot;
    }
    zeileAnfuegen("Da der gegebene Punkt nicht auf der Geraden liegt, wird nun eine Ebene bestimmt, "
                  "auf welcher die gegebene Gerade senkrecht steht und welche den gegebenen Punkt "
                  "enthält.");
    zeileAnfuegen("Normalenvektor der Ebene ist der Richtungsvektor der Geraden, Ortsvektor ist der "
                  "Vektor zum gegebenen Punkt P.");
    // The direction of the line goes in as the normal and p as the position vector; exchanging
    // them would describe a different plane.
    const TEbeneInHesseForm h = erzeugeEbene(gerade.richtungsVektor, p);
    zeileAnfuegen("Eine solche Darstellung der Ebene heißt Hesse-Normalenform:");
    const TEbeneInKoordinaten e = ebeneInHesseFormToEbeneInKoordinaten(h);
    zeileAnfuegen("Der Lotfußpunkt ist der Schnittpunkt zwischen dieser Ebene und der gegebenen "
                  "Geraden.");
    // The reported position is not evaluated afterwards: the plane's normal is the line's own
    // direction u, and u*u > 0 for a direction other than the null vector, so the two meet in
    // exactly one point.
    TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
    lot.punkt2 = schnittGeradeEbene(gerade, e, lage);
    return lot;
}

// Common course for a point and a plane in whatever form: the line p + t*n is cut with the plane
// by schnitt. form and normalenZeile affect only the text. The callback is used only during this
// call, which is why the overloads can capture their plane by reference.
TPunktePaarR3 TEuklidGeoR3::lotStreckeMit(const char* form, const char* normalenZeile,
                                          const TVektorR3& p, const TVektorR3& n,
                                          const std::function<TVektorR3(const TGeradeR3&)>& schnitt)
{
    naechster("Bestimmung der Lotstrecke von einem Punkt auf eine Ebene in "s + form);
    TPunktePaarR3 lot{p, p};
    zeileAnfuegen("Es wird eine Gerade bestimmt, die senkrecht auf der Ebene steht und durch "s +
                  vektorToStr(p, 2) + " verläuft.");
    zeileAnfuegen("Ortsvektor der Geraden ist "s + vektorToStr(p, 2));
    const TGeradeR3 lotGerade{p, n};
    zeileAnfuegen(normalenZeile + vektorToStr(n, 2));
    zeileAnfuegen("Nun wird der Schnittpunkt zwischen der Lotgeraden und der Ebene bestimmt.");
    lot.punkt2 = schnitt(lotGerade);
    // The comparison selects the closing text and nothing else. A point in the plane still returns
    // a pair, whose ends then coincide, so a caller must not expect an empty result.
    if (sindIdentisch(lot.punkt1, lot.punkt2)) {
        zeileAnfuegen("Da der gegebene Punkt und der Schnittpunkt identisch sind, liegt der gegebene "
                      "Punkt in der Ebene");
        zeileAnfuegen("Es existiert also keine Lotstrecke");
    } else {
        zeileAnfuegen("Das Lot von "s + vektorToStr(p, 2) + " auf die Ebene hat die Endpunkte L1=" +
                      vektorToStr(p, 2) + " und L2=" + vektorToStr(lot.punkt2, 2));
    }
    return lot;
}

namespace {
// Shared by the overloads that have to compute a normal first; the Hesse form already contains one
// and brings its own sentence.
const char* const normaleIstRichtung = "Richtungsvektor der Geraden ist ein Normalenvektor der "
                                       "Ebene: ";
}

// The normal is computed as an argument, thus before lotStreckeMit writes its heading. The lambda
// binds the plane, so that the overload of schnittGeradeEbene for this form does the cutting.
TPunktePaarR3 TEuklidGeoR3::lotStrecke(const TVektorR3& p, const TEbeneR3& ebene)
{
    return lotStreckeMit("Parameterform", normaleIstRichtung, p, normalenVektor(ebene),
                         [&](const TGeradeR3& g) { return schnittGeradeEbene(g, ebene); });
}

TPunktePaarR3 TEuklidGeoR3::lotStrecke(const TVektorR3& p, const TEbeneInKoordinaten& ebene)
{
    return lotStreckeMit("Koordinatenform", normaleIstRichtung, p, normalenVektor(ebene),
                         [&](const TGeradeR3& g) { return schnittGeradeEbene(g, ebene); });
}

// The stored normal is used as it is, whatever its length: scaling n changes the parameter of the
// cut but not the foot. With the plane z=0, p=(0,0,4) and n=(0,0,2) the parameter is -2 and the
// foot (0,0,0).
TPunktePaarR3 TEuklidGeoR3::lotStrecke(const TVektorR3& p, const TEbeneInHesseForm& ebene)
{
    return lotStreckeMit("Hesseform",
                         "Richtungsvektor der Geraden ist der gegebene Normalenvektor der Ebene: ",
                         p, ebene.normalenVektor,
                         [&](const TGeradeR3& g) { return schnittGeradeEbene(g, ebene); });
}

// Unlike lotStrecke, this treats a point on the line as an error, because the direction is taken
// from foot to point and would be the null vector there.
TGeradeR3 TEuklidGeoR3::lotGerade(const TVektorR3& p, const TGeradeR3& gerade)
{
    naechster("Bestimmung der Lotgerade von einem Punkt auf eine Gerade");
    // Remembers how long the text is before the position test, so that the lines of the test can
    // be removed once it has passed. On the error path they are not removed.
    const auto zeilen = geoListe.count();
    if (lagePunktGerade(p, gerade) == TPunktLage::liegtAuf) {
        fehlerAnzeigen(40);
        return {};
    }
    geoListe.deleteAllN(zeilen);
    zeileAnfuegen("Es wird eine Ebene erzeugt, auf der die gegebene Gerade senkrecht steht und die "
                  "durch den gegebenen Punkt verläuft.");
    zeileAnfuegen("Normalenvektor n dieser Ebene ist der Richtungsvektor der Geraden, Ortsvektor o "
                  "ist der Vektor zum gegebenen Punkt.");
    zeileAnfuegen("Eine solche Ebenendarstellung heißt Hesse-Normalenform.");
    const TEbeneInHesseForm h = erzeugeEbene(gerade.richtungsVektor, p);
    zeileAnfuegen("Ergebnis: "s + ebeneToStr(h, 2));
    zeileAnfuegen("Ortsvektor der Lotgeraden ist der Schnittpunkt dieser Ebene mit der gegebenen "
                  "Geraden, Richtungsvektor ist der Vektor von diesem Schnittpunkt zum gegebenen "
                  "Punkt.");
    zeileAnfuegen("Dazu wird die Hesse-Normalenform in die Koordinatenform umgewandelt.");
    const TEbeneInKoordinaten e = ebeneInHesseFormToEbeneInKoordinaten(h);
    zeileAnfuegen("Ergebnis: "s + ebeneToStr(e, 2));
    TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
    const TVektorR3 f = schnittGeradeEbene(gerade, e, lage);
    // Parameter 0 gives the foot and 1 the given point. For p=(3,4,0) and the x axis the result is
    // (3,0,0) + r*(0,4,0).
    const TGeradeR3 lot{f, vektorDifferenz(p, f)};
    zeileAnfuegen("Ergebnis für die Lotgerade: "s + geradeToStr(lot, 'r', 2));
    return lot;
}

// The direction is the plane's normal and does not depend on p, so a point in the plane needs no
// special case here. For the plane z=1, p=(2,3,5) and n=(0,0,1) the cut lies at parameter -4, and
// the returned line starts at (2,3,1).
TGeradeR3 TEuklidGeoR3::lotGeradeMit(const char* form, const TVektorR3& p, const TVektorR3& n,
                                     const std::string& richtungsZeile,
                                     const std::function<TVektorR3(const TGeradeR3&)>& schnitt)
{
    naechster("Bestimmung der Lotgerade von einem Punkt auf eine Ebene in "s + form);
    // The line must first run through p, since schnitt needs a complete line to cut.
    TGeradeR3 lot{p, n};
    zeileAnfuegen("Ortsvektor der Lotgeraden ist der Vektor zum gegebenen Punkt: "s +
                  vektorToStr(p, 2));
    zeileAnfuegen(richtungsZeile);
    zeileAnfuegen("Im vorliegenden Fall soll ein anderer Ortsvektor (Vektor zum Schnittpunkt der "
                  "Lotgeraden mit der Ebene) gewählt werden.");
    zeileAnfuegen("Daher wird nun dieser Schnittpunkt bestimmt.");
    // Only the position vector moves, along the line itself, so this is still the same set of
    // points.
    lot.ortsVektor = schnitt(lot);
    zeileAnfuegen("Somit erhält man folgende Lotgerade: "s + geradeToStr(lot, 'r', 2));
    return lot;
}

// The normal is kept in a variable because it serves twice, as the direction and in the sentence
// that explains it.
TGeradeR3 TEuklidGeoR3::lotGerade(const TVektorR3& p, const TEbeneInKoordinaten& ebene)
{
    const TVektorR3 n = normalenVektor(ebene);
    return lotGeradeMit("Koordinatenform", p, n,
                        "Richtungsvektor der Geraden ist ein Normalenvektor der Ebene (Vektor auf "
                        "den Koeffizienten a,b,c der Koordinatendarstellung): "s +
                            vektorToStr(n, 2),
                        [&](const TGeradeR3& g) { return schnittGeradeEbene(g, ebene); });
}

TGeradeR3 TEuklidGeoR3::lotGerade(const TVektorR3& p, const TEbeneR3& ebene)
{
    return lotGeradeMit("Parameterform", p, normalenVektor(ebene),
                        "Das Vektorprodukt der beiden Ebenenrichtungsvektoren liefert einen "
                        "Normalenvektor der Ebene. Dieses ist der Richtungsvektor der Geraden.",
                        [&](const TGeradeR3& g) { return schnittGeradeEbene(g, ebene); });
}
