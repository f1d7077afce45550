// TEuklidGeoR2: ellipses by their foci, tangents to circles and ellipses.

#include "linalg2d/vektorR2clss.h"

#include "linalg2d/geoOhneText.h"

using namespace std::string_literals;

// Builds an ellipse from two foci and a length, and finds tangents at a point of a circle or
// ellipse and from a point to a circle, writing the steps of each tangent into geoListe as it
// goes. The tangents from a point rest on the position test: inside gives an empty pair, on the
// circle falls back to the tangent at that point, outside goes through the Thales circle. Rounded
// results come first and are replaced by values from exact parts where those exist.
TEllipseInBrennpunktForm TEuklidGeoR2::erzeugeEllipse(const TVektorR2& p1, const TVektorR2& p2,
                                                      long double a)
{
    const TEllipseInBrennpunktForm ellipse{p1, p2, a};
    istEllipseInBrennpunktForm(ellipse);
    return ellipse;
}

TGeradeR2 TEuklidGeoR2::erzeugeTangente(const TVektorR2& p, const TKreisR2& kreis,
                                        const std::optional<TVektorR2>& radius)
{
    naechster("Erzeugen einer Tangente in einem Kreispunkt");
    zeileAnfuegen("Bestimmung der Tangente im Berührpunkt "s + vektorToStr(p, 2) + " an den Kreis " +
                  kreisToStr(kreis, 2) + ":");
    TGeradeR2 tangente;
    tangente.ortsVektor = p;
    zeileAnfuegen("Ortsvektor der Tangente ist der Vektor zum Berührpunkt.");
    // The radius vector (3; 4) gives the direction (4; -3). A given radius without exact parts is
    // turned by hand, because orthogonalerVektor would go through erzeugeVektor, which sets tiny
    // components to 0.
    tangente.richtungsVektor = !radius                 ? orthogonalerVektor(vektorDifferenz(p, kreis.mittelpunkt))
                               : punktExakt(*radius) ? orthogonalerVektor(*radius)
                                                     : TVektorR2{radius->y, -radius->x};
    zeileAnfuegen("Richtungsvektor der Tangente ist ein Vektor, der auf dem Verbindungsvektor von "
                  "Berührpunkt und Kreismittelpunkt senkrecht steht: "s +
                  vektorToStr(tangente.richtungsVektor, 2) + ".");
    return tangente;
}

TGeradeR2 TEuklidGeoR2::erzeugeTangente(const TVektorR2& p, const TEllipseR2& ellipse,
                                        const std::optional<TTangenteMitWurzel>& genau)
{
    naechster("Erzeugen der Tangente in einem Ellipsenpunkt");
    zeileAnfuegen("Bestimmung der Tangente (Koordinatenform) im Berührpunkt "s + vektorToStr(p, 2) +
                  " an die " + ellipseToStr(ellipse, 2) + ":");
    zeileAnfuegen("Ist P(p1;p2) der Berührpunkt, M(m1;m2) der Mittelpunkt der Ellipse und a bzw. b "
                  "die Ellipsenachsen, so gilt für die Tangentengleichung:");
    zeileAnfuegen("(x-m1)(p1-m1)/a^2 + (y-m2)(p2-m2)/b^2 = 1");

    const TVektorR2& m = ellipse.mittelpunkt;
    TGeradeInKoordinaten koordinaten;
    koordinaten.a = (p.x - m.x) / (ellipse.a * ellipse.a);
    koordinaten.b = (p.y - m.y) / (ellipse.b * ellipse.b);
    // Moving the centre terms to the right gives c. With centre (1; 0), a = 2 and p = (3; 0),
    // koordinaten.a is 0.5 and c is 1.5, so the line is x = 3.
    koordinaten.c = m.x * koordinaten.a + m.y * koordinaten.b + 1;
    // Replaced before the text is written, so that the equation shown belongs to the line returned
    // below.
    if (genau)
        koordinaten = genau->koordinaten;
    zeileAnfuegen("Nach Einsetzen und Umformen ergibt sich:"s + geradeToStr(koordinaten));
    zeileAnfuegen("Die Gerade wird noch in die Parameterform (Punkt-, Richtungsform) umgewandelt.");
    if (genau)
        return genau->gerade;

    // Named, so that it lives until the conversion in the return statement is done.
    TOhneText ohneText(geoListe);
    return geradeInKoordinatenToGeradeR2(koordinaten);
}

TGeradenPaarR2 TEuklidGeoR2::erzeugeTangenten(const TVektorR2& p, const TKreisR2& kreis)
{
    naechster("Erzeugen der Tangente/n von einem Punkt an einen Kreis");
    // Taken before the position test, so that its lines can be dropped again once a tangent
    // exists.
    const TListe::Word zeilen = geoListe.count();
    const TPunktLage lage = lagePunktKreis(p, kreis);
    if (lage == TPunktLage::liegtInnen)
        return {};  // no tangent; the position test says why
    geoListe.deleteAllN(zeilen);

    if (lage == TPunktLage::liegtAuf) {
        zeileAnfuegen("Da "s + vektorToStr(p, 2) + " auf dem Kreis liegt, existiert nur eine "
                                                   "Tangente.");
        const TGeradeR2 t = erzeugeTangente(p, kreis);
        // One tangent fills both places of the pair.
        return {t, t};
    }
    zeileAnfuegen("Da "s + vektorToStr(p, 2) + " im Kreisäußeren liegt, existieren zwei Tangenten, "
                                               "die sich wie folgt berechnen lassen:");
    zeileAnfuegen("Es wird der Thaleskreises über der Verbindungsstrecke des gegebenen Punktes mit "
                  "dem Kreismittelpunkt bestimmt.");
    const TKreisR2 thales = erzeugeThalesKreisZumKreis(p, kreis);
    zeileAnfuegen("Ergebnis: "s + kreisToStr(thales, 2));
    zeileAnfuegen("Die Schnittpunkte des Thaleskreises mit dem gegebene Kreis, sind die "
                  "Berührpunkte der Tangenten.");
    // The Thales circle passes through p outside and the centre inside the given circle, so the
    // two cut twice. For radius 3 around (0; 0) and p = (5; 0) they meet at (1.8; 2.4) and (1.8;
    // -2.4).
    TLageZweiKreise lageKreise = TLageZweiKreise::kreiseSchneidenSich;
    TPunktePaarR2 b = schnittZweiKreise(thales, kreis, lageKreise);
    // Typed data: the Thales circle above is rounded; the contact
    // points are those of the polar of p and the directions to p, from the
    // exact parts of p and the circle.
    const auto exakt = polarenPunkteMitWurzel(p, kreis, b);
    // The exact points come in the order of the rounded ones in b, which were passed in for that
    // pairing.
    if (exakt)
        b = exakt->punkte;
    zeileAnfuegen("Die Schnittpunkte sind "s + vektorToStr(b.punkt1, 2) + " und " +
                  vektorToStr(b.punkt2, 2));
    TGeradenPaarR2 t{erzeugeGerade(b.punkt1, p), erzeugeGerade(b.punkt2, p)};
    // The directions to p are formed without the rounded contact points and stand in the same
    // order as these, so each goes to its own line.
    if (exakt) {
        t.gerade1.richtungsVektor = exakt->zuP.punkt1;
        t.gerade2.richtungsVektor = exakt->zuP.punkt2;
    }
    return t;
}
