// TEuklidGeoR3: the distance of a point from a plane, with its worked text.
// The sign tells the side: the unit normal is turned so that it points from
// the origin towards the plane.

#include "space/vektorR3clss.h"

#include <functional>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

namespace {

// The steps that the plane forms share once the unit normal n0 and a point
// q of the plane are known: the orientation of n0, the difference vector,
// the signed distance, and its text. zeile appends a line; inEbene tests
// (without leaving text) whether the plane contains a point: the origin
// for the side, p for the distance 0.
long double abstandAusNormale(const TEuklidGeoR3& geo, const TVektorR3& p, const TVektorR3& n,
                              TVektorR3 n0, const TVektorR3& q, const char* verbindung,
                              const std::function<void(const std::string&)>& zeile,
                              const std::function<bool(const TVektorR3&)>& inEbene)
{
    if (geo.skalarProdukt(n0, q) < 0)
        n0 = geo.skalarMultiplikation(-1, n0);
    zeile("Es wird die Differenzvektor zwischen dem Vektor "s + geo.vektorToStr(p, 2) + verbindung +
          geo.vektorToStr(q, 2) + " gebildet.");
    const TVektorR3 differenz = geo.vektorDifferenz(p, q);
    long double abstand = geo.skalarProdukt(n0, differenz);
    // Exact data: (n*(p - q)) / |n|, its sign turned as n0, the square root
    // of its exact square rounded once.
    if (const auto qs = geo.exaktesSkalarProdukt(n, differenz)) {
        const mpq_class nn = *geo.exaktesSkalarProdukt(n, n);
        const auto nq = geo.exaktesSkalarProdukt(n, q);
        if (sgn(nn) != 0 && nq) {
            const int seite = sgn(*nq) < 0 ? -sgn(*qs) : sgn(*qs);
            abstand = seite * exaktR3::wurzel(*qs * *qs / nn);
        }
    }
    // A plane through the origin has no side of the origin: never negative.
    if (abstand < 0 && inEbene(TVektorR3{}))
        abstand = -abstand;
    if (inEbene(p))
        abstand = 0;
    zeile("Der Abstand "s + floatToDezimalStr(abstand) +
          " ergibt sich als Skalarprodukt zwischen dem Normalenvektor und diesem Differenzvektor.");
    return abstand;
}

const char* normalenZeile = "Es wird ein Normalenvektor der Ebene mit der Länge 1 bestimmt:";

}  // namespace

long double TEuklidGeoR3::abstandPunktEbene(const TVektorR3& p, const TEbeneInKoordinaten& ebene)
{
    naechster("Berechnung des Abstands eines Punktes von einer Ebene in Koordinatenform");
    zeileAnfuegen("Punkt: "s + vektorToStr(p));
    zeileAnfuegen("Gleichung der Ebene: "s + ebeneToStr(ebene));
    const TVektorR3 n = normalenVektor(ebene);
    const TVektorR3 n0 = normiert(n);
    zeileAnfuegen(normalenZeile + vektorToStr(n0, 2));
    zeileAnfuegen("Dann wird ein Punkte der Ebene bestimmt.");
    const TVektorR3 q = ortsVektorDerEbene(ebene);
    zeileAnfuegen("");
    zeileAnfuegen("Fortsetzung der Abstandsberechnung");
    return abstandAusNormale(*this, p, n, n0, q, " und dem gerade bestimmten Punktvektor ",
                             [this](const std::string& z) { zeileAnfuegen(z); },
                             [this, &ebene](const TVektorR3& x) { return punktInEbene(x, ebene); });
}

long double TEuklidGeoR3::abstandPunktEbene(const TVektorR3& p, const TEbeneR3& ebene)
{
    naechster("Berechnung des Abstands eines Punktes von einer Ebene in Parameterform");
    zeileAnfuegen("Punkt: "s + vektorToStr(p));
    zeileAnfuegen("Gleichung der Ebene "s + ebeneToStr(ebene, 'r', 's'));
    const TVektorR3 n = normalenVektor(ebene);
    const TVektorR3 n0 = normiert(n);
    zeileAnfuegen(normalenZeile + vektorToStr(n0, 2));
    return abstandAusNormale(*this, p, n, n0, ebene.ortsVektor, " und dem Ortsvektor der Ebene ",
                             [this](const std::string& z) { zeileAnfuegen(z); },
                             [this, &ebene](const TVektorR3& x) { return punktInEbene(x, ebene); });
}

long double TEuklidGeoR3::abstandPunktEbene(const TVektorR3& p, const TEbeneInHesseForm& ebene)
{
    naechster("Berechnung des Abstands eines Punktes von einer Ebene in Hesseform");
    zeileAnfuegen("Punkt: "s + vektorToStr(p));
    zeileAnfuegen("Gleichung der Ebene "s + ebeneToStr(ebene, 3));
    const TVektorR3 n0 = normiert(ebene.normalenVektor);
    zeileAnfuegen("Der gegebene Normalenvektor der Hesseform wird normiert (Länge 1):"s +
                  vektorToStr(n0, 2));
    return abstandAusNormale(*this, p, ebene.normalenVektor, n0, ebene.ortsVektor,
                             " und dem Ortsvektor der Ebene ",
                             [this](const std::string& z) { zeileAnfuegen(z); },
                             [this, &ebene](const TVektorR3& x) { return punktInEbene(x, ebene); });
}

template <class TEbene>
bool TEuklidGeoR3::punktInEbene(const TVektorR3& p, const TEbene& ebene)
{
    return ohneText([&] { return lagePunktEbene(p, ebene) == TPunktLage::liegtAuf; });
}
