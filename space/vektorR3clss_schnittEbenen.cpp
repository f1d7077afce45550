// TEuklidGeoR3: how two or three planes lie to each other, their common
// line or point, with the worked text.
//
// Whether planes meet, are parallel or coincide is decided on the exact
// values of typed data and by core/nullRegel.h on others; the common point
// of two planes in coordinate form is the exact solution, rounded once.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Utils.h"
#include "core/nullRegel.h"

using namespace std::string_literals;

namespace {

std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

// A plane's number in the texts.
std::string nummerText(int nummer)
{
    return floatToDezimalStr(static_cast<long double>(nummer));
}

// The name of a plane in the texts: "2. Ebene ".
std::string ebenenName(int nummer)
{
    return nummerText(nummer) + ". Ebene ";
}

// A coefficient of the eliminated rows and what is computed from them: its
// exact value where the planes are exact (every step exact, rounded once
// for w), else the 80-bit value with the bound of the rounding it carries
// (core/nullRegel.h), which decides whether it is 0.
struct Zahl {
    long double w = 0;
    std::optional<mpq_class> q;
    long double fehler = 0;

    static Zahl exakt(const mpq_class& x) { return {::gerundet(x), x, 0}; }
    // A coefficient without an exact value: it carries its own rounding.
    static Zahl gerundet(long double x) { return mitFehler(nullRegel::gerundet(x)); }
    static Zahl mitFehler(const nullRegel::TFehler& f) { return {f.wert, std::nullopt, f.fehler}; }
    nullRegel::TFehler alsFehler() const { return {w, fehler}; }
    bool istNull() const { return q ? sgn(*q) == 0 : nullRegel::istNull(alsFehler()); }
    friend Zahl operator-(const Zahl& a) { return a.q ? exakt(-*a.q) : mitFehler(-a.alsFehler()); }
    friend Zahl operator+(const Zahl& a, const Zahl& b)
    {
        if (a.q && b.q)
            return exakt(*a.q + *b.q);
        return mitFehler(a.alsFehler() + b.alsFehler());
    }
    friend Zahl operator-(const Zahl& a, const Zahl& b)
    {
        if (a.q && b.q)
            return exakt(*a.q - *b.q);
        return mitFehler(a.alsFehler() - b.alsFehler());
    }
    friend Zahl operator*(const Zahl& a, const Zahl& b)
    {
        if (a.q && b.q)
            return exakt(*a.q * *b.q);
        return mitFehler(a.alsFehler() * b.alsFehler());
    }
    // b is not 0 where it is divided by (the cases below test it).
    friend Zahl operator/(const Zahl& a, const Zahl& b)
    {
        if (a.q && b.q && sgn(*b.q) != 0)
            return exakt(*a.q / *b.q);
        return mitFehler(a.alsFehler() / b.alsFehler());
    }
};

// A row (a, b, c, d) of the eliminated system with three decimals, as the
// matrix engine writes it. A coefficient they would show as 0 keeps its
// significant digits ("2,5*10^(-9)"), unless it is 0 by the test the cases
// below decide on (exactly, or within the rounding it carries); then it
// reads 0. So the rows of tiny planes show their coefficients, while a
// residue of the elimination reads 0 at every size.
std::string zeileText(const std::array<Zahl, 4>& zeile)
{
    std::string s = "(";
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const Zahl& z = zeile[i];
        std::string text = floatToStrGerundet(3, z.w);
        if (text.find_first_of("123456789") == std::string::npos && z.w != 0 && std::isfinite(z.w))
            text = z.istNull() ? floatToStrGerundet(3, 0.0L) : floatToStrStellenOderPotenz(3, z.w);
        s += text;
        s += i + 1 < zeile.size() ? ";  " : ")";
    }
    return s;
}

}  // namespace

TGeradeR3 TEuklidGeoR3::schnittZweiEbenen(const TEbeneInKoordinaten& ebene1,
                                          const TEbeneInKoordinaten& ebene2, int nummer1, int nummer2)
{
    naechster("Bestimmung eines gemeinsamen Punktes zweier Ebenen in Koordinatenform");
    zeileAnfuegen("Koordinatenform der "s + ebenenName(nummer1) + ": " + ebeneToStr(ebene1, 2));
    zeileAnfuegen("Koordinatenform der "s + ebenenName(nummer2) + ": " + ebeneToStr(ebene2, 2));
    // The triangular rows (a1, b1, c1, d1), (0, b2, c2, d2), eliminated as
    // the elimination of the matrix engine does it (the rows swapped where
    // a1 is 0, then row 2 replaced by row 1 - (a1/a2) * row 2): exactly for
    // exact planes, so that every case below is decided on exact values and
    // the point is exact; for others each number carries its rounding.
    std::array<Zahl, 4> z1;
    std::array<Zahl, 4> z2;
    const auto g1 = exakteGleichung(ebene1);
    const auto g2 = exakteGleichung(ebene2);
    if (g1 && g2) {
        z1 = {Zahl::exakt(g1->n.x), Zahl::exakt(g1->n.y), Zahl::exakt(g1->n.z), Zahl::exakt(g1->d)};
        z2 = {Zahl::exakt(g2->n.x), Zahl::exakt(g2->n.y), Zahl::exakt(g2->n.z), Zahl::exakt(g2->d)};
    } else {
        // Each coefficient carries its rounding through the elimination
        // (core/nullRegel.h), so a coefficient is 0 within the rounding of
        // what it is made of, however far the constants lie from the
        // coefficients in size.
        z1 = {Zahl::gerundet(ebene1.a), Zahl::gerundet(ebene1.b), Zahl::gerundet(ebene1.c),
              Zahl::gerundet(ebene1.d)};
        z2 = {Zahl::gerundet(ebene2.a), Zahl::gerundet(ebene2.b), Zahl::gerundet(ebene2.c),
              Zahl::gerundet(ebene2.d)};
    }
    if (z1[0].istNull() && !z2[0].istNull())
        std::swap(z1, z2);
    const auto kombinieren = [&](std::size_t spalte) {
        const Zahl q = -z1[spalte] / z2[spalte];
        for (std::size_t i = 0; i < 4; ++i)
            z2[i] = z1[i] + q * z2[i];
    };
    if (!z2[0].istNull())
        kombinieren(0);
    else if (z1[0].istNull() && !z1[1].istNull() && !z2[1].istNull())
        kombinieren(1);
    const Zahl &a1 = z1[0], &b1 = z1[1], &c1 = z1[2], &d1 = z1[3];
    const Zahl &b2 = z2[1], &c2 = z2[2], &d2 = z2[3];
    zeileAnfuegen("Die beiden Ebenengleichungen ergeben ein Gleichungssystem mit zwei Gleichungen "
                  "und drei Variablen.");
    zeileAnfuegen("Nach Anwendung des Gaußverfahrens erhält man folgende Koeffizientenmatrix - "
                  "evtl. sind die Ebenen vertauscht:");
    zeileAnfuegen("(a1, b1, c1, d1)="s + zeileText(z1));
    zeileAnfuegen("(a2, b2, c2, d2)="s + zeileText(z2));

    const Zahl null = Zahl::exakt(0);
    const Zahl eins = Zahl::exakt(1);
    const auto vektor = [this](const Zahl& x, const Zahl& y, const Zahl& z) {
        if (x.q && y.q && z.q)
            return exakterVektor({*x.q, *y.q, *z.q});
        return erzeugeVektor(x.w, y.w, z.w);
    };
    const char* xBeliebig = "x ist beliebig und wird auf 0 gesetzt.";
    // "kopf(d)/(b)=e" and "kopf((d)-(c)*(z))/(b)=e".
    const auto durch = [](const char* kopf, const Zahl& d, const Zahl& b, const Zahl& e) {
        return kopf + ("("s + zahl3(d.w) + ")/(" + zahl3(b.w) + ")=" + zahl3(e.w));
    };
    const auto eingesetzt = [](const char* kopf, const Zahl& d, const Zahl& c, const Zahl& z, const Zahl& b,
                               const Zahl& e) {
        return kopf + ("(("s + zahl3(d.w) + ")-(" + zahl3(c.w) + ")*(" + zahl3(z.w) + "))/(" + zahl3(b.w) + ")=" +
                       zahl3(e.w));
    };
    TGeradeR3 g;
    if (b2.istNull()) {
        const Zahl z = d2 / c2;
        zeileAnfuegen(durch("Es folgt z=d2/c2=", d2, c2, z));
        if (a1.istNull()) {
            const Zahl y = (d1 - c1 * z) / b1;
            zeileAnfuegen("Man erhält y=");
            zeileAnfuegen(eingesetzt("(d1-c1*z)/b1=", d1, c1, z, b1, y));
            zeileAnfuegen(xBeliebig);
            g = {vektor(null, y, z), vektor(eins, null, null)};
        } else {
            const Zahl x = (d1 - c1 * z) / a1;
            zeileAnfuegen("Mit der Vorwahl von y=0 erhält man x=");
            zeileAnfuegen(eingesetzt("(d1-c1*z)/a1=", d1, c1, z, a1, x));
            g = {vektor(x, null, z), vektor(-b1 / a1, eins, null)};
        }
    } else if (c2.istNull()) {
        const Zahl y = d2 / b2;
        zeileAnfuegen(durch("Es folgt y=d2/b2=", d2, b2, y));
        if (a1.istNull()) {
            const Zahl z = (d1 - b1 * y) / c1;
            zeileAnfuegen("Man erhält z=");
            zeileAnfuegen(eingesetzt("(d1-b1*y)/c1=", d1, b1, y, c1, z));
            zeileAnfuegen(xBeliebig);
            g = {vektor(null, y, z), vektor(eins, null, null)};
        } else {
            const Zahl x = (d1 - b1 * y) / a1;
            zeileAnfuegen("Mit der Vorwahl von z=0 erhält man x=");
            zeileAnfuegen(eingesetzt("(d1-b1*y)/a1=", d1, b1, y, a1, x));
            g = {vektor(x, y, null), vektor(-c1 / a1, null, eins)};
        }
    } else if (a1.istNull()) {
        const Zahl z = d1 / c1;
        zeileAnfuegen(durch("Es folgt z=d1/c1=", d1, c1, z));
        const Zahl y = (d2 - c2 * z) / b2;
        zeileAnfuegen("Man erhält y=");
        zeileAnfuegen(eingesetzt("(d2-c2*z)/b2=", d2, c2, z, b2, y));
        zeileAnfuegen(xBeliebig);
        g = {vektor(null, y, z), vektor(eins, null, null)};
    } else {
        const Zahl y = d2 / b2;
        const Zahl x = (d1 - b1 * y) / a1;
        zeileAnfuegen("Mit der Vorwahl von z=0 erhält man ");
        zeileAnfuegen(durch("y=d2/b2=", d2, b2, y));
        zeileAnfuegen("Weiter folgt x=");
        zeileAnfuegen(eingesetzt("(d1-b1*y)/a1=", d1, b1, y, a1, x));
        g = {vektor(x, y, null), vektor((c2 / b2 * b1 - c1) / a1, -c2 / b2, eins)};
    }
    return g;
}

TGeradeR3 TEuklidGeoR3::schnittZweiEbenen(const TEbeneInKoordinaten& ebene1,
                                          const TEbeneInKoordinaten& ebene2, int nummer1, int nummer2,
                                          TLageZweiEbenen& lageZweiEbenen)
{
    naechster("Bestimmung des Schnitts zwischen zwei Ebenen in Koordinatenform");
    zeileAnfuegen("Von beiden Ebenen wird ein Normalenvektor bestimmt");
    const TVektorR3 n1 = normalenVektor(ebene1);
    const TVektorR3 n2 = normalenVektor(ebene2);
    zeileAnfuegen(nummerText(nummer1) + ". Normalenvektor n1=" + vektorToStr(n1, 2));
    zeileAnfuegen(nummerText(nummer2) + ". Normalenvektor n2=" + vektorToStr(n2, 2));

    long double skalar = 0;
    if (linearUnabhaengig(n1, n2, skalar)) {
        zeileAnfuegen("Die Normalenvektoren sind keine Vielfache voneinander. Daher schneiden sich die "
                      "Ebenen.");
        TGeradeR3 g;
        g.richtungsVektor = vektorProdukt(n1, n2);
        zeileAnfuegen("Der Richtungsvektor der Schnittgeraden steht senkrecht auf beiden "
                      "Normalenvektoren.");
        zeileAnfuegen("Der Richtungsvektor ergibt sich dann als Vektorprodukt aus den beiden "
                      "Normalenvektoren.");
        zeileAnfuegen("Richtungsvektor: "s + vektorToStr(g.richtungsVektor, 2));
        zeileAnfuegen("Ein gemeinsamer Punkt der beiden Ebenen ergibt den Ortsvektor der beiden "
                      "Schnittgeraden.");
        g.ortsVektor = schnittZweiEbenen(ebene1, ebene2, nummer1, nummer2).ortsVektor;
        zeileAnfuegen("Ortsvektor: "s + vektorToStr(g.ortsVektor, 2));
        lageZweiEbenen = TLageZweiEbenen::ebenenSchneidenSich;
        return g;
    }
    zeileAnfuegen("Die Normalenvektoren sind Vielfache voneinander.");
    const auto exakt = exakteLage(exakteGleichung(ebene1), exakteGleichung(ebene2));
    // n1 = k*n2: the planes are one when d1*n2.i = d2*n1.i for the largest
    // component n2.i (the one k is taken from), each number carrying its
    // rounding (core/nullRegel.h).
    const auto identischGerundet = [&] {
        using nullRegel::gerundet;
        const long double bx = std::fabs(n2.x), by = std::fabs(n2.y), bz = std::fabs(n2.z);
        const bool xGroesste = bx >= by && bx >= bz;
        const bool yGroesste = !xGroesste && by >= bz;
        const long double k1 = xGroesste ? n1.x : yGroesste ? n1.y : n1.z;
        const long double k2 = xGroesste ? n2.x : yGroesste ? n2.y : n2.z;
        return nullRegel::istNull(gerundet(ebene1.d) * gerundet(k2) - gerundet(ebene2.d) * gerundet(k1));
    };
    const bool identisch = exakt ? *exakt == TLageZweiEbenen::identischeEbenen : identischGerundet();
    if (identisch) {
        lageZweiEbenen = TLageZweiEbenen::identischeEbenen;
        zeileAnfuegen("Da die absoluten Glieder dasselbe Vielfache voneinander sind, sind die Ebenen "
                      "identisch.");
    } else {
        lageZweiEbenen = TLageZweiEbenen::echtParalleleEbenen;
        zeileAnfuegen("Da die absoluten Glieder nicht dasselbe Vielfache voneinander sind, sind die "
                      "Ebenen echt parallel.");
    }
    return {};
}

TGeradeR3 TEuklidGeoR3::schnittZweiEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneR3& ebene2,
                                          int nummer1, int nummer2, TLageZweiEbenen& lageZweiEbenen)
{
    const std::string e1 = ebenenName(nummer1);
    const std::string e2 = ebenenName(nummer2);
    naechster("Bestimmung des Schnitts zwischen einer Ebene in Koordinatenform und einer Ebene in "
              "Parameterform");
    zeileAnfuegen("Koordinatenform der "s + e1 + ": " + ebeneToStr(ebene1, 2));
    zeileAnfuegen("Parameterform der "s + e2 + ": " + ebeneToStr(ebene2, 'r', 's', 2));

    // o + r*u + s*v in a*x + b*y + c*z = d gives A*r + B*s = D.
    const TVektorR3& o = ebene2.ortsVektor;
    const TVektorR3& u = ebene2.richtungsVektor1;
    const TVektorR3& v = ebene2.richtungsVektor2;
    const TVektorR3 n = normalenVektor(ebene1);
    const long double a = skalarProdukt(n, u);
    const long double b = skalarProdukt(n, v);
    const long double c = skalarProdukt(n, o);
    const long double d = ebene1.d - c;
    // The factors of the exact equation A*r + B*s = D where the data are exact.
    const auto qa = exaktesSkalarProdukt(n, u);
    const auto qb = exaktesSkalarProdukt(n, v);
    const auto qc = exaktesSkalarProdukt(n, o);
    const auto qd1 = exaktesD(ebene1);
    const std::optional<mpq_class> qd =
        qc && qd1 ? std::optional<mpq_class>(*qd1 - *qc) : std::nullopt;
    const auto teil = [](const std::optional<mpq_class>& z, const std::optional<mpq_class>& nenner)
        -> std::optional<mpq_class> {
        if (z && nenner && sgn(*nenner) != 0)
            return *z / *nenner;
        return std::nullopt;
    };
    const auto minus = [](const std::optional<mpq_class>& z) -> std::optional<mpq_class> {
        if (z)
            return -*z;
        return std::nullopt;
    };

    const auto einsetzen = [&] {
        const auto komponente = [](const char* name, long double oi, long double ui, long double vi) {
            return std::string(name) + zahl(oi) + "+r*(" + zahl(ui) + ")+s*(" + zahl(vi) + ")";
        };
        zeileAnfuegen("Setzt man die Komponenten der "s + e2 + komponente("x=", o.x, u.x, v.x) + "," +
                      komponente("y=", o.y, u.y, v.y) + " und " + komponente("z=", o.z, u.z, v.z) +
                      " in die Koordinatenform der " + e1 +
                      "ein, so erhält man eine Gleichung mit den beiden Variablen r und s.");
        zeileAnfuegen("Nach Umformung erhält man: "s + zahl(a) + "*r+(" + zahl(b) + ")*s=" + zahl(d));
    };
    const auto schlussZeile = [&](const TGeradeR3& g) {
        zeileAnfuegen("Man erhält die Schnittgerade mit dem Ortsvektor "s + vektorToStr(g.ortsVektor, 2) +
                      " und dem Richtungsvektor " + vektorToStr(g.richtungsVektor, 2));
    };

    if (!skalarNull(a, n, u)) {
        einsetzen();
        zeileAnfuegen("Der Faktor vor r ist von 0 verschieden. Die Gleichung wird nach r aufgelöst und der "
                      "Term in die Parameterform der "s +
                      e2 + "eingesetzt.");
        const TGeradeR3 g{vektorSumme(o, skalarMultiplikation(d / a, teil(qd, qa), u)),
                          vektorSumme(v, skalarMultiplikation(-b / a, minus(teil(qb, qa)), u))};
        lageZweiEbenen = TLageZweiEbenen::ebenenSchneidenSich;
        schlussZeile(g);
        return g;
    }
    if (skalarNull(b, n, v)) {
        zeileAnfuegen("Die Koeffizienten a,b,c der Koordinatenform der "s + e1 + "ergeben einen Normalenvektor " +
                      vektorToStr(n, 2) + " dieser Ebene.");
        zeileAnfuegen("Da dieser Normalenvektor der "s + e1 + "senkrecht auf beiden Richtungsvektoren der " + e2 +
                      "steht, sind die Ebenen parallel.");
        const std::string anfang = "Da der Koeffizient d (="s + zahl(ebene1.d) + ") der Koordinatenform der " + e1;
        const std::string mitte =
            "Normalenvektor der "s + e1 + "und dem Ortsvektor der " + e2 + " (=" + zahl(c) + ")";
        if (erfuelltGleichung(n, o, ebene1.d, exaktesD(ebene1))) {
            lageZweiEbenen = TLageZweiEbenen::identischeEbenen;
            zeileAnfuegen(anfang + "gleich dem Skalarprodukt aus dem " + mitte + " ist, sind die Ebenen identisch.");
        } else {
            lageZweiEbenen = TLageZweiEbenen::echtParalleleEbenen;
            zeileAnfuegen(anfang + "vom Skalarprodukt aus dem " + mitte +
                          " verschieden ist, sind die Ebenen echt parallel.");
        }
        return {};
    }
    einsetzen();
    zeileAnfuegen("Der Faktor vor r hat den Wert 0. Die Gleichung wird nach s aufgelöst und der Wert in die "
                  "Parameterform der "s +
                  e2 + "eingesetzt.");
    const TGeradeR3 g{vektorSumme(o, skalarMultiplikation(d / b, teil(qd, qb), v)), u};
    lageZweiEbenen = TLageZweiEbenen::ebenenSchneidenSich;
    schlussZeile(g);
    return g;
}

TGeradeR3 TEuklidGeoR3::schnittDreiEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneInKoordinaten& ebene2,
                                          const TEbeneR3& ebene3, TLageDreiEbenen& lageDreiEbenen,
                                          TDreiEbenenInfo& dreiEbenenInfo)
{
    using L2 = TLageZweiEbenen;
    using L3 = TLageDreiEbenen;
    const std::string text1 = ebeneToStr(ebene1, 2);
    const std::string text2 = ebeneToStr(ebene2, 2);
    const std::string text3 = ebeneToStr(ebene3, 'r', 's');
    naechster("Bestimmung des Schnitts dreier Ebenen");
    zeileAnfuegen("Es wird der Schnitt der ersten beiden Ebenen bestimmt. 1. Ebene: "s + text1 + "; 2. Ebene: " +
                  text2);

    TDreiEbenenInfo& info = dreiEbenenInfo;
    info.identischMenge.reset();
    info.gemeinsamerPunkt = false;
    info.g12 = {};
    info.g13 = {};
    info.g23 = {};

    // What the text of the operation leaves out: the steps are cut back.
    const auto still = [this](auto schritt) {
        const TListe::Word zeilen = geoListe.count();
        const auto ergebnis = schritt();
        geoListe.deleteAllN(zeilen);
        return ergebnis;
    };
    // The distance of the point of a plane in coordinate form from another
    // plane, never negative.
    const auto abstand = [&](const TEbeneInKoordinaten& von, const auto& zu) {
        return still([&] { return std::fabs(abstandPunktEbene(ortsVektorDerEbene(von), zu)); });
    };
    const auto menge = [&](std::initializer_list<int> nummern) {
        for (int i : nummern)
            info.identischMenge.set(static_cast<std::size_t>(i));
    };
    // "Da 1. und 2.Ebene ... , wird der Schnitt zwischen 1.Ebene ... und
    // 3.Ebene: ... untersucht."
    const auto mitDrei = [&](const char* grund) {
        zeileAnfuegen("Da 1. und 2. Ebene "s + grund + ", wird der Schnitt zwischen 1. Ebene " + text1 +
                      " und 3. Ebene: " + text3 + " untersucht.");
    };

    TGeradeR3 ergebnis;
    L2 lage12 = L2::identischeEbenen;
    const TGeradeR3 g12 = schnittZweiEbenen(ebene1, ebene2, 1, 2, lage12);
    zeileAnfuegen("");
    L2 lage13 = L2::identischeEbenen;
    L2 lage23 = L2::identischeEbenen;

    switch (lage12) {
    case L2::identischeEbenen: {
        mitDrei("identisch sind");
        const TGeradeR3 g = schnittZweiEbenen(ebene1, ebene3, 1, 3, lage13);
        if (lage13 == L2::identischeEbenen) {
            lageDreiEbenen = L3::alleIdentisch;
            menge({1, 2, 3});
        } else if (lage13 == L2::echtParalleleEbenen) {
            lageDreiEbenen = L3::einsDreiEchtParallel;
            menge({1, 2});
            info.abstand13 = abstand(ebene1, ebene3);
            info.abstand23 = info.abstand13;
        } else {
            lageDreiEbenen = L3::schneidenSichInEinerGeraden;
            menge({1, 2});
            ergebnis = g;
            info.g13 = g;
            info.g23 = g;
        }
        break;
    }
    case L2::echtParalleleEbenen: {
        mitDrei("echt parallel sind");
        info.abstand12 = abstand(ebene1, ebene2);
        const TGeradeR3 g13 = schnittZweiEbenen(ebene1, ebene3, 1, 3, lage13);
        if (lage13 == L2::identischeEbenen) {
            lageDreiEbenen = L3::einsZweiEchtParallel;
            menge({1, 3});
            info.abstand23 = info.abstand12;
        } else if (lage13 == L2::echtParalleleEbenen) {
            zeileAnfuegen("Da 1. und 3. Ebene echt parallel sind, wird nun noch der Schnitt zwischen 2. Ebene "s +
                          text2 + "und 3. Ebene: " + text3 + " untersucht.");
            schnittZweiEbenen(ebene2, ebene3, 2, 3, lage23);
            if (lage23 == L2::echtParalleleEbenen) {
                lageDreiEbenen = L3::alleEchtParallel;
                info.abstand13 = abstand(ebene1, ebene3);
                info.abstand23 = abstand(ebene2, ebene3);
            } else {
                lageDreiEbenen = L3::einsZweiEchtParallel;
                menge({2, 3});
                info.abstand13 = info.abstand12;
            }
        } else {
            lageDreiEbenen = L3::einsZweiEchtParallel;
            info.g13 = g13;
            info.g23 = still([&] { return schnittZweiEbenen(ebene2, ebene3, 2, 3, lage23); });
        }
        break;
    }
    case L2::ebenenSchneidenSich: {
        mitDrei("sich schneiden");
        info.g12 = g12;
        const TGeradeR3 g13 = schnittZweiEbenen(ebene1, ebene3, 1, 3, lage13);
        if (lage13 == L2::identischeEbenen) {
            lageDreiEbenen = L3::schneidenSichInEinerGeraden;
            ergebnis = g12;
            menge({1, 3});
            info.g23 = g12;
        } else if (lage13 == L2::echtParalleleEbenen) {
            lageDreiEbenen = L3::einsDreiEchtParallel;
            info.abstand13 = abstand(ebene1, ebene3);
            info.g23 = still([&] { return schnittZweiEbenen(ebene2, ebene3, 2, 3, lage23); });
        } else {
            zeileAnfuegen("Da 1. und 3. Ebene sich schneiden, wird nun noch der Schnitt zwischen 2. Ebene "s + text2 +
                          " und 3. Ebene: " + text3 + " untersucht.");
            const TGeradeR3 g23 = schnittZweiEbenen(ebene2, ebene3, 2, 3, lage23);
            info.g13 = g13;
            if (lage23 == L2::identischeEbenen) {
                lageDreiEbenen = L3::schneidenSichInEinerGeraden;
                ergebnis = g13;
                menge({2, 3});
            } else if (lage23 == L2::echtParalleleEbenen) {
                lageDreiEbenen = L3::zweiDreiEchtparallel;
                info.abstand23 = abstand(ebene2, ebene3);
            } else {
                info.g23 = g23;
                ergebnis = dreiSchneidendeEbenen(ebene1, ebene2, ebene3, g13, lageDreiEbenen, info);
            }
        }
        break;
    }
    }
    return ergebnis;
}

TGeradeR3 TEuklidGeoR3::dreiSchneidendeEbenen(const TEbeneInKoordinaten& ebene1, const TEbeneInKoordinaten& ebene2,
                                              const TEbeneR3& ebene3, const TGeradeR3& g13,
                                              TLageDreiEbenen& lageDreiEbenen, TDreiEbenenInfo& info)
{
    // Whether the three lines of the pairs meet in one point is the question
    // whether the normals are independent: the determinant decides, judged
    // against the lengths of the normals. The lines themselves are computed
    // values; comparing them would call lines through one point skew over
    // the rounding of their coordinates.
    const TVektorR3 n1 = normalenVektor(ebene1);
    const TVektorR3 n2 = normalenVektor(ebene2);
    const TVektorR3 n3 = normalenVektor(ebene3);
    const TVektorR3 n12 = vektorProdukt(n1, n2);
    const long double det = skalarProdukt(n12, n3);
    zeileAnfuegen("Da sich die drei Ebenen paarweise schneiden, wird die Determinante der drei "
                  "Normalenvektoren bestimmt.");
    zeileAnfuegen("n1="s + vektorToStr(n1, 2) + ", n2=" + vektorToStr(n2, 2) + " und n3=" + vektorToStr(n3, 2) +
                  " (Vektorprodukt der Richtungsvektoren der 3. Ebene)");
    // Other data: the same triple product of the typed normals and of
    // n3 = u3 x v3, each number carrying its rounding (core/nullRegel.h).
    using fehlerR3::gerundet;
    const fehlerR3::TVektorF n1f = gerundet(n1);
    const fehlerR3::TVektorF n2f = gerundet(n2);
    const fehlerR3::TVektorF n3f =
        fehlerR3::kreuz(gerundet(ebene3.richtungsVektor1), gerundet(ebene3.richtungsVektor2));
    const fehlerR3::TVektorF n12f = fehlerR3::kreuz(n1f, n2f);
    const bool null = exakt(n1) && exakt(n2) && exakt(n3) ? spatNull(det, n1, n2, n3)
                                                          : nullRegel::istNull(fehlerR3::skalar(n12f, n3f));
    zeileAnfuegen("det(n1, n2, n3) = "s + zahl(null ? 0 : det));
    if (!null) {
        // The solution of n1*x = d1, n2*x = d2, n3*x = d3.
        const long double d3 = skalarProdukt(n3, ebene3.ortsVektor);
        const TVektorR3 summe = vektorSumme(
            vektorSumme(skalarMultiplikation(ebene1.d, vektorProdukt(n2, n3)),
                        skalarMultiplikation(ebene2.d, vektorProdukt(n3, n1))),
            skalarMultiplikation(d3, n12));
        TVektorR3 p = skalarMultiplikation(1 / det, summe);
        // For exact planes the point is the exact solution, rounded once.
        const auto g1 = exakteGleichung(ebene1);
        const auto g2 = exakteGleichung(ebene2);
        const auto g3 = exakteGleichung(ebene3);
        if (g1 && g2 && g3) {
            const TExakterVektorR3 k23 = exaktR3::kreuz(g2->n, g3->n);
            const mpq_class qdet = exaktR3::skalar(g1->n, k23);
            if (sgn(qdet) != 0)
                p = exakterVektor(exaktR3::mal(
                    1 / qdet, exaktR3::summe(exaktR3::summe(exaktR3::mal(g1->d, k23),
                                                            exaktR3::mal(g2->d, exaktR3::kreuz(g3->n, g1->n))),
                                             exaktR3::mal(g3->d, exaktR3::kreuz(g1->n, g2->n)))));
        }
        zeileAnfuegen("Da die Determinante von 0 verschieden ist, sind die Normalenvektoren linear unabhängig, "
                      "und die drei Ebenen schneiden sich in genau einem Punkt.");
        zeileAnfuegen("Mit d3=n3*Ortsvektor der 3. Ebene=" + zahl(d3) +
                      " ergibt sich der Schnittpunkt als (d1*(n2xn3)+d2*(n3xn1)+d3*(n1xn2))/det(n1, n2, n3) = " +
                      vektorToStr(p, 2));
        lageDreiEbenen = TLageDreiEbenen::schneidenSichInEinemPunkt;
        info.gemeinsamerPunkt = true;
        info.p = p;
        return {};
    }
    zeileAnfuegen("Da die Determinante 0 ist, sind die Normalenvektoren linear abhängig, und die drei "
                  "Schnittgeraden sind parallel.");
    // n3 = a*n1 + b*n2 (n1, n2 independent), and the third plane holds the
    // line of the first two when d3 = a*d1 + b*d2, with
    // a = ((n3 x n2)*n12) / |n12|^2 and b = ((n1 x n3)*n12) / |n12|^2:
    // exactly for exact planes, else each number carrying its rounding
    // (multiplied by |n12|^2, so nothing is divided). The point of the line
    // computed by elimination is not used: its error grows with the
    // condition of the two planes, which no bound on the third covers.
    bool inDrei = false;
    const auto e1 = exakteGleichung(ebene1);
    const auto e2 = exakteGleichung(ebene2);
    const auto e3 = exakteGleichung(ebene3);
    const std::optional<TExakterVektorR3> n12q =
        e1 && e2 ? std::optional<TExakterVektorR3>(exaktR3::kreuz(e1->n, e2->n)) : std::nullopt;
    if (e3 && n12q && !exaktR3::istNull(*n12q)) {
        const mpq_class nn = exaktR3::skalar(*n12q, *n12q);
        const mpq_class a = exaktR3::skalar(exaktR3::kreuz(e3->n, e2->n), *n12q) / nn;
        const mpq_class b = exaktR3::skalar(exaktR3::kreuz(e1->n, e3->n), *n12q) / nn;
        inDrei = e3->d == a * e1->d + b * e2->d;
    } else {
        const nullRegel::TFehler nn = fehlerR3::laengeQuadrat(n12f);
        const nullRegel::TFehler a = fehlerR3::skalar(fehlerR3::kreuz(n3f, n2f), n12f);
        const nullRegel::TFehler b = fehlerR3::skalar(fehlerR3::kreuz(n1f, n3f), n12f);
        const nullRegel::TFehler d3 = fehlerR3::skalar(n3f, gerundet(ebene3.ortsVektor));
        inDrei = nullRegel::istNull(d3 * nn - (a * nullRegel::gerundet(ebene1.d) + b * nullRegel::gerundet(ebene2.d)));
    }
    if (inDrei) {
        zeileAnfuegen("Da der Ortsvektor der Schnittgeraden der 1. und 2. Ebene in der 3. Ebene liegt, schneiden "
                      "sich die drei Ebenen in einer Geraden.");
        lageDreiEbenen = TLageDreiEbenen::schneidenSichInEinerGeraden;
        return g13;
    }
    zeileAnfuegen("Da der Ortsvektor der Schnittgeraden der 1. und 2. Ebene nicht in der 3. Ebene liegt, haben "
                  "die drei Ebenen keinen gemeinsamen Punkt.");
    lageDreiEbenen = TLageDreiEbenen::keinGemeinsamerSchnitt;
    return {};
}
