// TEuklidGeoR2: ellipses by their foci, tangents to circles and ellipses.

#include "linalg2d/vektorR2clss.h"

using namespace std::string_literals;

TEllipseInBrennpunktForm TEuklidGeoR2::erzeugeEllipse(const TVektorR2& p1, const TVektorR2& p2,
                                                      long double a)
{
    const TEllipseInBrennpunktForm ellipse{p1, p2, a};
    istEllipseInBrennpunktForm(ellipse);
    return ellipse;
}

TGeradeR2 TEuklidGeoR2::erzeugeTangente(const TVektorR2& p, const TKreisR2& kreis)
{
    naechster("Erzeugen einer Tangente in einem Kreispunkt");
    zeileAnfuegen("Bestimmung der Tangente im Berührpunkt "s + vektorToStr(p, 2) + " an den Kreis " +
                  kreisToStr(kreis, 2) + ":");
    TGeradeR2 tangente;
    tangente.ortsVektor = p;
    zeileAnfuegen("Ortsvektor der Tangente ist der Vektor zum Berührpunkt.");
    tangente.richtungsVektor = orthogonalerVektor(vektorDifferenz(p, kreis.mittelpunkt));
    zeileAnfuegen("Richtungsvektor der Tangente ist ein Vektor, der auf dem Verbindungsvektor von "
                  "Berührpunkt und Kreismittelpunkt senkrecht steht: "s +
                  vektorToStr(tangente.richtungsVektor, 2) + ".");
    return tangente;
}

TGeradeR2 TEuklidGeoR2::erzeugeTangente(const TVektorR2& p, const TEllipseR2& ellipse)
{
    naechster("ERzeugen der Tangente in einem Ellipsenpunkt");
    zeileAnfuegen("Bestimmung der Tangente (Koordinatenform) im Berührpunkt "s + vektorToStr(p, 2) +
                  " an die " + ellipseToStr(ellipse, 2) + ":");
    zeileAnfuegen("Ist P(p1;p2) der Berührpunkt, M(m1;m2) der Mittelpunkt der Ellipse und a bzw. b "
                  "die Ellipsenachsen, so gilt für die Tangentengleichung:");
    zeileAnfuegen("(x-m1)(p1-m1)/a^2 + (y-m2)(p2-m2)/b^2 = 1");

    const TVektorR2& m = ellipse.mittelpunkt;
    TGeradeInKoordinaten koordinaten;
    koordinaten.a = (p.x - m.x) / (ellipse.a * ellipse.a);
    koordinaten.b = (p.y - m.y) / (ellipse.b * ellipse.b);
    koordinaten.c = m.x * koordinaten.a + m.y * koordinaten.b + 1;
    zeileAnfuegen("Nach Einsetzen und Umformen ergibt sich:"s + geradeToStr(koordinaten));
    zeileAnfuegen("Die Gerade wird noch in die Parameterform (Punkt-, Richtungsform) umgewandelt.");

    const TListe::Word zeilen = geoListe.count();
    const TGeradeR2 tangente = geradeInKoordinatenToGeradeR2(koordinaten);
    geoListe.deleteAllN(zeilen);
    return tangente;
}
