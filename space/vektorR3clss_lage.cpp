// TEuklidGeoR3: where a point lies with respect to a plane (coordinate and
// parameter form) and a line, each with its worked text. The intersection
// and distance operations call these and often cut the text back.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"
#include "core/nullRegel.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

bool TEuklidGeoR3::aufGerade(const TVektorR3& p, const TGeradeR3& gerade) const
{
    const TVektorR3& o = gerade.ortsVektor;
    const TVektorR3& r = gerade.richtungsVektor;
    const auto qp = exakt(p);
    const auto qo = qp ? exakt(o) : std::nullopt;
    const auto qr = qo ? exakt(r) : std::nullopt;
    if (qr)
        return exaktR3::istNull(exaktR3::kreuz(exaktR3::differenz(*qp, *qo), *qr));
    // (p - o) x r: the differences carry the rounding of both coordinates,
    // the direction that of its own components (core/nullRegel.h), so that
    // a coordinate far below the others counts at its own size.
    using nullRegel::differenz;
    using nullRegel::gerundet;
    const nullRegel::TFehler dx = differenz(p.x, o.x), dy = differenz(p.y, o.y), dz = differenz(p.z, o.z);
    const nullRegel::TFehler rx = gerundet(r.x), ry = gerundet(r.y), rz = gerundet(r.z);
    const nullRegel::TFehler k[] = {dy * rz - dz * ry, dz * rx - dx * rz, dx * ry - dy * rx};
    const long double w[] = {nullRegel::differenzDerProdukte(dy.wert, rz.wert, dz.wert, ry.wert),
                             nullRegel::differenzDerProdukte(dz.wert, rx.wert, dx.wert, rz.wert),
                             nullRegel::differenzDerProdukte(dx.wert, ry.wert, dy.wert, rx.wert)};
    for (int i = 0; i < 3; ++i)
        if (!nullRegel::istNull(nullRegel::TFehler{w[i], k[i].fehler}))
            return false;
    return true;
}

TPunktLage TEuklidGeoR3::lagePunktEbene(const TVektorR3& p, const TEbeneInKoordinaten& ebene)
{
    naechster("Bestimmung der Lage eines Punktes bzgl. einer Ebene in Koordinatenform");
    zeileAnfuegen("Punkt: "s + vektorToStr(p, 2) + "; Ebene: " + ebeneToStr(ebene, 2));
    const TVektorR3 n = normalenVektor(ebene);
    zeileAnfuegen("Dazu wird das Skalarprodukt eines Normalenvektors der Ebene mit dem Vektor zum "
                  "gegebenen Punkt gebildet.");
    zeileAnfuegen("Der Normalenvektor ergibt sich aus den Koeffizienten der Ebenengleichung: "s +
                  vektorToStr(n, 2));
    if (erfuelltGleichung(n, p, ebene.d, exaktesD(ebene))) {
        zeileAnfuegen("Da das Skalarprodukt mit dem absolutem Koeffizienten der Ebenengleichung "
                      "übereinstimmt, liegt der Punkt in der Ebene.");
        return TPunktLage::liegtAuf;
    }
    zeileAnfuegen("Da das Skalarprodukt nicht mit dem absoluten Koeffizienten der "
                  "Ebenengleichung übereinstimmt, liegt der Punkt nicht in der Ebene.");
    return TPunktLage::liegtNichtAuf;
}

TPunktLage TEuklidGeoR3::lagePunktEbene(const TVektorR3& p, const TEbeneR3& ebene)
{
    naechster("Bestimmung der Lage eines Punktes bzgl. einer Ebene in Parameterform");
    zeileAnfuegen("Punkt: "s + vektorToStr(p, 2) + "; Ebene: " + ebeneToStr(ebene, 'r', 's', 2));
    zeileAnfuegen("Die Koordinaten des Punktes werden in die Ebenengleichung eingesetzt. Es "
                  "ergeben sich drei Gleichungen mit 2 Variablen.");
    const TVektorR3& o = ebene.ortsVektor;
    const TVektorR3& u = ebene.richtungsVektor1;
    const TVektorR3& v = ebene.richtungsVektor2;
    // The equation of each coordinate: r*u.i + s*v.i = p.i - o.i.
    const TVektorR3 w = vektorDifferenz(p, o);
    TVektorR3 ex{u.x, v.x, w.x};
    TVektorR3 ey{u.y, v.y, w.y};
    TVektorR3 ez{u.z, v.z, w.z};
    // For exact data the rows carry their exact values, so that two of
    // them count as multiples only when they are (a point 10^(-20) off the
    // plane gives rows that agree to 80 bits).
    {
        const auto qu = exakt(u);
        const auto qv = exakt(v);
        const auto qw = exakt(w);
        if (qu && qv && qw) {
            ex = exakterVektor({qu->x, qv->x, qw->x});
            ey = exakterVektor({qu->y, qv->y, qw->y});
            ez = exakterVektor({qu->z, qv->z, qw->z});
        }
    }

    const auto loesen = [this](const TVektorR3& z1, const TVektorR3& z2, TLoesung& loesung) {
        return matrizenRechnung.xVektorCramer({{z1.x, z1.y}, {z2.x, z2.y}}, {z1.z, z2.z}, loesung);
    };
    const auto loesungsZeile = [this](const TVektorRN& rs) {
        zeileAnfuegen("Es existiert eine eindeutige Lösung mit r="s + floatToStrGerundet(3, rs[0]) +
                      " und s=" + floatToStrGerundet(3, rs[1]) + ".");
    };
    const char* keineLoesung = "Da das System keine Lösung hat, liegt der Punkt nicht in der Ebene.";

    // The third equation: exactly p - o perpendicular to u x v for exact
    // data (u, v independent, as the first two equations show).
    const auto qo = exakt(o);
    const auto qu = exakt(u);
    const auto qv = exakt(v);
    const auto qp = exakt(p);
    // Other data: the same triple product, zero within the rounding its
    // coordinates carry. The solution r, s of the first two equations is
    // not put into the third: its error grows with the condition of those
    // equations, which no bound on the third equation's own terms covers.
    const auto inEbene = [&] {
        if (qo && qu && qv && qp)
            return sgn(exaktR3::skalar(exaktR3::kreuz(*qu, *qv), exaktR3::differenz(*qp, *qo))) == 0;
        using nullRegel::gerundet;
        const nullRegel::TFehler wx = nullRegel::differenz(p.x, o.x);
        const nullRegel::TFehler wy = nullRegel::differenz(p.y, o.y);
        const nullRegel::TFehler wz = nullRegel::differenz(p.z, o.z);
        const nullRegel::TFehler nx = gerundet(u.y) * gerundet(v.z) - gerundet(u.z) * gerundet(v.y);
        const nullRegel::TFehler ny = gerundet(u.z) * gerundet(v.x) - gerundet(u.x) * gerundet(v.z);
        const nullRegel::TFehler nz = gerundet(u.x) * gerundet(v.y) - gerundet(u.y) * gerundet(v.x);
        return nullRegel::istNull(nx * wx + ny * wy + nz * wz);
    };
    long double skalar = 0;
    TLoesung loesung = TLoesung::keineOderUnendlichViele;
    if (linearUnabhaengig(ex, ey, skalar)) {
        zeileAnfuegen("Das System der ersten beiden Gleichungen, die sich aus den x- und "
                      "y-Koordinaten ergeben, wird gelöst.");
        const TVektorRN rs = loesen(ex, ey, loesung);
        if (loesung != TLoesung::eineLoesung) {
            zeileAnfuegen(keineLoesung);
            return TPunktLage::liegtNichtAuf;
        }
        loesungsZeile(rs);
        if (inEbene()) {
            zeileAnfuegen("Da die beiden Lösungen auch die dritte Gleichung erfüllen, liegt der "
                          "Punkt in der Ebene");
            return TPunktLage::liegtAuf;
        }
        zeileAnfuegen("Da die beiden Lösungen die dritte Gleichung nicht erfüllen, liegt der Punkt "
                      "nicht in der Ebene");
        return TPunktLage::liegtNichtAuf;
    }

    // The x and y equations say the same (or one says 0 = 0): the z
    // equation takes the place of one of them.
    TVektorRN rs;
    if (istNullVektor(ex)) {
        zeileAnfuegen("Aus den x-Koordinaten ergibt sich die Gleichung 0*r+0*s=0");
        zeileAnfuegen("Deshalb wird das System, welches sich aus den y- und z-Koordinaten ergibt, "
                      "gelöst.");
        rs = loesen(ez, ey, loesung);
    } else {
        if (istNullVektor(ey))
            zeileAnfuegen("Aus den y-Koordinaten ergibt sich die Gleichung 0*r+0*s=0");
        else
            zeileAnfuegen("Die ersten beiden Gleichungen, die sich aus den x- und y-Koordinaten "
                          "ergeben, sind Vielfache voneinander.");
        zeileAnfuegen("Daher wird das Gleichungssystem, welches sich aus den x- und z-Koordinaten "
                      "ergibt, gelöst.");
        rs = loesen(ex, ez, loesung);
    }
    if (loesung != TLoesung::eineLoesung) {
        zeileAnfuegen(keineLoesung);
        return TPunktLage::liegtNichtAuf;
    }
    loesungsZeile(rs);
    zeileAnfuegen("Der Punkt liegt somit in der Ebene.");
    return TPunktLage::liegtAuf;
}

TPunktLage TEuklidGeoR3::lagePunktGerade(const TVektorR3& p, const TGeradeR3& gerade)
{
    naechster("Bestimmung der Lage eines Punktes bzgl. einer Geraden");
    const TVektorR3 d = vektorDifferenz(p, gerade.ortsVektor);
    zeileAnfuegen("Um zu überprüfen, ob P="s + vektorToStr(p, 2) + " auf der Geraden g:" +
                  geradeToStr(gerade, 's', 2) + " liegt, wird " +
                  "der Differenzvektor d zwischen " + vektorToStr(p, 2) +
                  " und dem Ortsvektor der Geraden gebildet. Ergebnis: " + vektorToStr(d, 2) + ".");
    const std::string anfang = "Da d = "s + vektorToStr(d, 2) +
                               " und der Richtungsvektor der Geraden g = " +
                               vektorToStr(gerade.richtungsVektor, 2);
    // A null d (p is the ortsVektor) counts as a multiple.
    if (!aufGerade(p, gerade)) {
        zeileAnfuegen(anfang + " keine Vielfache voneinander sind, liegt P nicht auf der Geraden.");
        return TPunktLage::liegtNichtAuf;
    }
    zeileAnfuegen(anfang + " Vielfache voneinander sind, liegt P auf der Geraden.");
    return TPunktLage::liegtAuf;
}
