// TEuklidGeoR3: how two lines of space lie to each other, and their
// intersection point, with the worked text.

#include "space/vektorR3clss.h"

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

TVektorR3 TEuklidGeoR3::schnittZweiGeraden(const TGeradeR3& g1, const TGeradeR3& g2,
                                           TLageZweiGeraden& lageZweiGeraden)
{
    naechster("Bestimmung des Schnitts zwischen zwei Geraden");
    zeileAnfuegen("1.Gerade :"s + geradeToStr(g1, 'r', 3) + "; 2.Gerade: " + geradeToStr(g2, 's', 3));
    long double skalar = 0;
    if (linearUnabhaengig(g1.richtungsVektor, g2.richtungsVektor, skalar)) {
        zeileAnfuegen("Da die Richtungsvektoren keine Vielfache voneinander sind, sind die Geraden "
                      "windschief oder sie schneiden sich.");
        const TVektorR3 differenz = vektorDifferenz(g1.ortsVektor, g2.ortsVektor);
        if (linearUnabhaengig(g1.richtungsVektor, g2.richtungsVektor, differenz)) {
            zeileAnfuegen("Da die beiden Richtungsvektoren und der Differenzvektor aus den beiden "
                          "Ortsvektoren linear unabhängig voneinander sind, sind die Geraden "
                          "windschief");
            lageZweiGeraden = TLageZweiGeraden::windschiefeGeraden;
            return erzeugeNullVektorR3();
        }
        zeileAnfuegen("Da die beiden Richtungsvektoren und der DifferenzVektor aus den beiden "
                      "Ortsvektoren linear abhängig voneinander sind, schneiden sich die Geraden");
        lageZweiGeraden = TLageZweiGeraden::geradenSchneidenSich;
        return schnittZweiGeraden(g1, g2);
    }
    zeileAnfuegen("Da die Richtungsvektoren Vielfache voneinander sind, sind die Geraden identisch "
                  "oder echtparallel.");
    zeileAnfuegen("Es wird nun überprüft, ob der Ortsvektor der ersten Geraden die Gleichung der "
                  "zweiten Geraden erfüllt:");
    if (lagePunktGerade(g1.ortsVektor, g2) == TPunktLage::liegtAuf) {
        lageZweiGeraden = TLageZweiGeraden::identischeGeraden;
        zeileAnfuegen("");
        zeileAnfuegen("Da der Ortsvektor der ersten Geraden die Gleichung der zweiten Geraden "
                      "erfüllt, sind die Geraden identisch.");
    } else {
        lageZweiGeraden = TLageZweiGeraden::echtParalleleGeraden;
        zeileAnfuegen("");
        zeileAnfuegen("Da der Ortsvektor der ersten Geraden die Gleichung der zweiten Geraden "
                      "nicht erfüllt, sind die Geraden echt parallel.");
    }
    return erzeugeNullVektorR3();
}

TVektorR3 TEuklidGeoR3::schnittZweiGeraden(const TGeradeR3& gerade1, const TGeradeR3& gerade2)
{
    naechster("Bestimmung des Schnittpunktes zwischen zwei sich schneidenden Geraden");
    const TVektorR3& o1 = gerade1.ortsVektor;
    const TVektorR3& u1 = gerade1.richtungsVektor;
    const TVektorR3& u2 = gerade2.richtungsVektor;
    if (sindIdentisch(o1, gerade2.ortsVektor)) {
        zeileAnfuegen("Die Geraden haben den Ortsvektor gemeinsam.");
        return o1;
    }

    // r*u1 - t*u2 = o2 - o1, one row (coefficients and right side) per
    // coordinate.
    const TVektorR3 d = vektorDifferenz(gerade2.ortsVektor, o1);
    const TVektorR3 zx = erzeugeVektor(u1.x, -u2.x, d.x);
    const TVektorR3 zy = erzeugeVektor(u1.y, -u2.y, d.y);
    const TVektorR3 zz = erzeugeVektor(u1.z, -u2.z, d.z);
    zeileAnfuegen("Berechnung des Schnittpunkts der beiden Geraden:");
    zeileAnfuegen("Die Parameterformen der beiden Geraden werden gleichgesetzt.");
    zeileAnfuegen(geradeToStr(gerade1, 'r', 2) + "=" + geradeToStr(gerade2, 't', 2));
    zeileAnfuegen("Durch Umformung ergibt sich folgendes Gleichungssystem:");
    for (const TVektorR3& z : {zx, zy, zz})
        zeileAnfuegen("r*("s + floatToDezimalStr(z.x) + ")+t*(" + floatToDezimalStr(z.y) + ")=" +
                      floatToDezimalStr(z.z));

    // Two rows that are no multiples of each other.
    std::vector<std::string> gruende;
    const auto grund = [this](const char* paar, const TVektorR3& a, const TVektorR3& b, bool unabhaengig) {
        return std::string(paar) + (unabhaengig ? " liefern ein eindeutig lösbares System, da die Zeilenvektoren "
                                                : " liefern kein eindeutig lösbares System, da die Zeilenvektoren ") +
               vektorToStr(a, 2) + " und " + vektorToStr(b, 2) +
               (unabhaengig ? " linear unabhängig sind." : " linear abhängig sind.");
    };
    long double skalar = 0;
    TVektorR3 zeile1 = zx;
    TVektorR3 zeile2 = zy;
    if (linearUnabhaengig(zx, zy, skalar)) {
        gruende.push_back(grund("Die erste und zweite Gleichung", zx, zy, true));
    } else {
        gruende.push_back(grund("Die erste und zweite Gleichung", zx, zy, false));
        if (linearUnabhaengig(zx, zz, skalar)) {
            zeile2 = zz;
            gruende.push_back(grund("Die erste und die dritte Gleichung", zx, zz, true));
        } else {
            gruende.push_back(grund("Die erste und dritte Gleichung", zx, zz, false));
            zeile1 = zy;
            zeile2 = zz;
            gruende.push_back(grund("Die zweite und die dritte Gleichung", zy, zz, true));
        }
    }

    TLoesung loesung = TLoesung::keineOderUnendlichViele;
    const TVektorRN rt = matrizenRechnung.xVektorCramer({{zeile1.x, zeile1.y}, {zeile2.x, zeile2.y}},
                                                        {zeile1.z, zeile2.z}, loesung);
    for (const std::string& g : gruende)
        zeileAnfuegen(g);
    zeileAnfuegen("Lösung: r = "s + floatToDezimalStr(rt[0]) + " und t = " + floatToDezimalStr(rt[1]));
    zeileAnfuegen("Da bekannt ist, dass die Geraden sich schneiden, ist dies die Lösung des gesamten "
                  "Systems.");
    if (loesung != TLoesung::eineLoesung) {
        fehlerAnzeigen(210);
        return erzeugeNullVektorR3();
    }
    const TVektorR3 s = vektorSumme(o1, skalarMultiplikation(rt[0], u1));
    zeileAnfuegen("Setzt man den Wert für r in die Parameterform der 1. Geraden ein, so erhält man "
                  "den Schnittpunkt "s +
                  vektorToStr(s, 2));
    return s;
}
