// TEuklidGeoR2: the position of a point relative to a circle and an ellipse.

#include "linalg2d/vektorR2clss.h"

#include "core/Utils.h"
#include "linalg2d/geoOhneText.h"

using namespace std::string_literals;

// The worked distance and the verdict are separate: abstandZweiPunkte is called for its text and
// its value dropped, while the sign from punktKreisVergleich decides. Negative means inside, 0 on
// the circle, positive outside.
TPunktLage TEuklidGeoR2::lagePunktKreis(const TVektorR2& p, const TKreisR2& kreis)
{
    naechster("Lage von Punkt und Kreis");
    zeileAnfuegen("Berechnung des Abstandes des Punktes "s + vektorToStr(p, 2) +
                  " vom Kreismittelpunkt.");
    abstandZweiPunkte(p, kreis.mittelpunkt);
    const int lage = punktKreisVergleich(p, kreis);
    if (lage == 0) {
        zeileAnfuegen("Da der Abstand gleich dem Kreisradius ist, liegt der Punkt auf dem Kreis.");
        return TPunktLage::liegtAuf;
    }
    if (lage < 0) {
        zeileAnfuegen("Da der Abstand kleiner als Kreisradius ist, liegt der Punkt im Kreisinneren.");
        return TPunktLage::liegtInnen;
    }
    zeileAnfuegen("Da der Abstand größer als Kreisradius ist, liegt der Punkt im Kreisäußeren.");
    return TPunktLage::liegtAussen;
}

// Converts to the focal form for the explanation, but takes the sign from the ellipse as given, so
// the verdict does not pass through the converted values.
TPunktLage TEuklidGeoR2::lagePunktEllipse(const TVektorR2& p, const TEllipseR2& ellipse,
                                          bool umwandlungAngeben)
{
    naechster("Lage von Punkt und Ellipse");
    zeileAnfuegen("Um die Lage eines Punktes bzgl. einer Ellipse zu bestimmen, wird die "
                  "Brennpunktsform der Ellipse benötigt.");
    // Remembers the length of the text list, so that the lines added by the conversion can be cut
    // off again if the caller does not want them. It must be read before the conversion runs.
    const TListe::Word zeilen = geoListe.count();
    const TEllipseInBrennpunktForm eb = ellipseR2ToEllipseInBrennpunktForm(ellipse);
    if (!umwandlungAngeben)
        geoListe.deleteAllN(zeilen);
    // An invalid ellipse has raised error 19 and converted to the null record.
    if (!(ellipse.a > 0 && ellipse.b > 0))
        return TPunktLage::liegtNichtAuf;
    return lageNachGaertner(p, eb, ellipsenVorzeichen(p, ellipse));
}

// Here the focal form is the input itself, so the sign comes from it directly. An invalid form is
// turned away before the heading is written.
TPunktLage TEuklidGeoR2::lagePunktEllipse(const TVektorR2& p, const TEllipseInBrennpunktForm& eb)
{
    if (!istEllipseInBrennpunktForm(eb))
        return TPunktLage::liegtNichtAuf;
    naechster("Lage von Punkt und Ellipse in Brennpunktsform");
    return lageNachGaertner(p, eb, brennpunktVorzeichen(p, eb));
}

// Shared ending of both ellipse tests. The sign v, found by the caller, decides; the sum s is only
// shown. For foci (-3;0) and (3;0) with a = 5, p = (0;4) has the sum 5 + 5 = 10 = 2a and lies on
// the ellipse, while (0;5) has about 11.66 and lies outside.
TPunktLage TEuklidGeoR2::lageNachGaertner(const TVektorR2& p, const TEllipseInBrennpunktForm& eb,
                                          int v)
{
    long double s = 0;
    {
        // Silences the two distance calculations, whose steps would otherwise appear in the text.
        // The guard lives until the end of this block, so the lines below must stay outside it,
        // and s is declared before it.
        TOhneText ohneText(geoListe);
        s = abstandZweiPunkte(eb.f1, p) + abstandZweiPunkte(eb.f2, p);
    }
    const std::string punkt = vektorToStr(p, 2);
    zeileAnfuegen("Es sei a die Summe der Abstände des Punktes "s + punkt +
                  " von den beiden Brennpunkten: a=" + floatToDezimalStr(s));
    zeileAnfuegen("Nach der sog. Gärtnerkonstruktion gilt für jeden Punkt der Ellipse, dass diese "
                  "Abstandsumme a das Doppelte der Hauptachsenlänge (="s +
                  floatToDezimalStr(2 * eb.a) + ") beträgt.");
    if (v == 0) {
        zeileAnfuegen("Da diese Werte gleich sind, liegt "s + punkt + " auf der Ellipse.");
        return TPunktLage::liegtAuf;
    }
    if (v > 0) {
        zeileAnfuegen("Da a größer ist, liegt "s + punkt + " außerhalb der Ellipse.");
        return TPunktLage::liegtAussen;
    }
    zeileAnfuegen("Da a kleiner ist, liegt "s + punkt + " innerhalb der Ellipse.");
    return TPunktLage::liegtInnen;
}
