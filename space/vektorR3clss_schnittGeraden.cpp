// TEuklidGeoR3: how two lines of space lie to each other, and their
// intersection point, with the worked text.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

TVektorR3 TEuklidGeoR3::schnittZweiGeraden(const TGeradeR3& g1, const TGeradeR3& g2,
                                           TLageZweiGeraden& lageZweiGeraden)
{
    naechster("Bestimmung des Schnitts zwischen zwei Geraden");
    zeileAnfuegen("1. Gerade: "s + geradeToStr(g1, 'r', 3) + "; 2. Gerade: " + geradeToStr(g2, 's', 3));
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
        zeileAnfuegen("Da die beiden Richtungsvektoren und der Differenzvektor aus den beiden "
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
    // coordinate. A row mixes directions and a distance, which may differ
    // by many powers of ten in a small figure; its entries are taken as
    // they are.
    const TVektorR3 d = vektorDifferenz(gerade2.ortsVektor, o1);
    const TVektorR3 zx{u1.x, -u2.x, d.x};
    const TVektorR3 zy{u1.y, -u2.y, d.y};
    const TVektorR3 zz{u1.z, -u2.z, d.z};
    zeileAnfuegen("Berechnung des Schnittpunkts der beiden Geraden:");
    zeileAnfuegen("Die Parameterformen der beiden Geraden werden gleichgesetzt.");
    zeileAnfuegen(geradeToStr(gerade1, 'r', 2) + "=" + geradeToStr(gerade2, 't', 2));
    zeileAnfuegen("Durch Umformung ergibt sich folgendes Gleichungssystem:");
    for (const TVektorR3& z : {zx, zy, zz})
        zeileAnfuegen("r*("s + floatToDezimalStr(z.x) + ")+t*(" + floatToDezimalStr(z.y) + ")=" +
                      floatToDezimalStr(z.z));

    // Two rows that are no multiples of each other: the first and second,
    // else the first and third, else the second and third. Each test gives
    // one reason line (rows by number 0, 1, 2).
    struct TPaar {
        const char* name;
        int a, b;
        bool unabhaengig;
    };
    struct TAuswahl {
        int a, b;
        std::vector<TPaar> paare;
    };
    const auto auswaehlen = [this](const std::array<TVektorR3, 3>& z) {
        long double skalar = 0;
        TAuswahl w{0, 1, {}};
        if (linearUnabhaengig(z[0], z[1], skalar)) {
            w.paare.push_back({"Die erste und zweite Gleichung", 0, 1, true});
            return w;
        }
        w.paare.push_back({"Die erste und zweite Gleichung", 0, 1, false});
        if (linearUnabhaengig(z[0], z[2], skalar)) {
            w.b = 2;
            w.paare.push_back({"Die erste und die dritte Gleichung", 0, 2, true});
            return w;
        }
        w.paare.push_back({"Die erste und dritte Gleichung", 0, 2, false});
        w.a = 1;
        w.b = 2;
        w.paare.push_back({"Die zweite und die dritte Gleichung", 1, 2, true});
        return w;
    };
    // The choice and the solution work on the rows with each column scaled
    // by a power of two, which is exact: the rows of a tiny figure (the
    // bisectors of a triangle of size 1e-5 have directions near 1e-15)
    // would fall below the absolute bounds of the dependence test and of
    // the solver, and r, t scale back without rounding.
    const auto exponent = [](long double a, long double b, long double c) {
        const long double m = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
        return m > 0 && std::isfinite(m) ? std::ilogb(m) : 0;
    };
    const int er = exponent(zx.x, zy.x, zz.x);
    const int et = exponent(zx.y, zy.y, zz.y);
    const int ed = exponent(zx.z, zy.z, zz.z);
    const auto skaliert = [&](const TVektorR3& z) {
        return TVektorR3{std::ldexp(z.x, -er), std::ldexp(z.y, -et), std::ldexp(z.z, -ed)};
    };
    const std::array<TVektorR3, 3> zeilen = {zx, zy, zz};
    const std::array<TVektorR3, 3> skalierteZeilen = {skaliert(zx), skaliert(zy), skaliert(zz)};
    const TAuswahl auswahl = auswaehlen(skalierteZeilen);
    TLoesung loesung = TLoesung::keineOderUnendlichViele;
    const TVektorR3& a = skalierteZeilen[static_cast<std::size_t>(auswahl.a)];
    const TVektorR3& b = skalierteZeilen[static_cast<std::size_t>(auswahl.b)];
    TVektorRN rt = matrizenRechnung.xVektorCramer({{a.x, a.y}, {b.x, b.y}}, {a.z, b.z}, loesung);
    if (rt.size() == 2)
        rt = {std::ldexp(rt[0], ed - er), std::ldexp(rt[1], ed - et)};
    for (const TPaar& paar : auswahl.paare) {
        const TVektorR3& z1 = zeilen[static_cast<std::size_t>(paar.a)];
        const TVektorR3& z2 = zeilen[static_cast<std::size_t>(paar.b)];
        zeileAnfuegen(std::string(paar.name) +
                      (paar.unabhaengig ? " liefern ein eindeutig lösbares System, da die Zeilenvektoren "
                                        : " liefern kein eindeutig lösbares System, da die Zeilenvektoren ") +
                      vektorToStr(z1, 2) + " und " + vektorToStr(z2, 2) +
                      (paar.unabhaengig ? " linear unabhängig sind." : " linear abhängig sind."));
    }
    zeileAnfuegen("Lösung: r = "s + floatToDezimalStr(rt[0]) + " und t = " + floatToDezimalStr(rt[1]));
    zeileAnfuegen("Da bekannt ist, dass die Geraden sich schneiden, ist dies die Lösung des gesamten "
                  "Systems.");
    if (loesung != TLoesung::eineLoesung) {
        fehlerAnzeigen(210);
        return erzeugeNullVektorR3();
    }
    TVektorR3 s = vektorSumme(o1, skalarMultiplikation(rt[0], u1));
    // For exact data the point is rounded once from its exact value:
    // r = ((o2 - o1) x u2)*(u1 x u2) / |u1 x u2|^2.
    const auto qo1 = exakt(o1);
    const auto qu1 = exakt(u1);
    const auto qo2 = exakt(gerade2.ortsVektor);
    const auto qu2 = exakt(u2);
    if (qo1 && qu1 && qo2 && qu2) {
        const TExakterVektorR3 n = exaktR3::kreuz(*qu1, *qu2);
        const mpq_class nn = exaktR3::skalar(n, n);
        if (sgn(nn) != 0) {
            const mpq_class r =
                exaktR3::skalar(exaktR3::kreuz(exaktR3::differenz(*qo2, *qo1), *qu2), n) / nn;
            s = exakterVektor(exaktR3::summe(*qo1, exaktR3::mal(r, *qu1)));
        }
    }
    zeileAnfuegen("Setzt man den Wert für r in die Parameterform der 1. Geraden ein, so erhält man "
                  "den Schnittpunkt "s +
                  vektorToStr(s, 2));
    return s;
}
