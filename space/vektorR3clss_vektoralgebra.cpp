// TEuklidGeoR3: the vector arithmetic of space. Only the triple product and
// the distance of two points write text; the independence tests that use
// the triple product cut its text back.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

TVektorR3 TEuklidGeoR3::skalarMultiplikation(long double skalar, const TVektorR3& p) const
{
    return erzeugeVektor(skalar * p.x, skalar * p.y, skalar * p.z);
}

TVektorR3 TEuklidGeoR3::skalarMultiplikation(long double skalar, const std::optional<mpq_class>& k,
                                             const TVektorR3& p) const
{
    const auto q = exakt(p);
    if (k && q)
        return exakterVektor(exaktR3::mal(*k, *q));
    return skalarMultiplikation(skalar, p);
}

std::optional<mpq_class> TEuklidGeoR3::exaktesSkalarProdukt(const TVektorR3& p1, const TVektorR3& p2) const
{
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    if (q1 && q2)
        return exaktR3::skalar(*q1, *q2);
    return std::nullopt;
}

TVektorR3 TEuklidGeoR3::vektorSumme(const TVektorR3& p1, const TVektorR3& p2) const
{
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    if (q1 && q2)
        return exakterVektor(exaktR3::summe(*q1, *q2));
    return vektorSummeGerundet(p1, p2);
}

long double TEuklidGeoR3::skalarProdukt(const TVektorR3& p1, const TVektorR3& p2) const
{
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    if (q1 && q2)
        return gerundet(exaktR3::skalar(*q1, *q2));
    return p1.x * p2.x + p1.y * p2.y + p1.z * p2.z;
}

long double TEuklidGeoR3::betrag(const TVektorR3& p) const
{
    // The square root of the exact square, rounded once.
    if (const auto q = exaktesSkalarProdukt(p, p))
        return exaktR3::wurzel(*q);
    return std::sqrt(skalarProdukt(p, p));
}

TVektorR3 TEuklidGeoR3::normiert(const TVektorR3& p) const
{
    if (istNullVektor(p))
        return p;
    return skalarMultiplikation(1 / betrag(p), p);
}

TVektorR3 TEuklidGeoR3::vektorProdukt(const TVektorR3& p1, const TVektorR3& p2) const
{
    // Each component without cancellation: the cross product of nearly
    // parallel vectors (the normal of two close directions, the distance of
    // nearly parallel lines) keeps its relative accuracy.
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    if (q1 && q2)
        return exakterVektor(exaktR3::kreuz(*q1, *q2));
    using nullRegel::differenzDerProdukte;
    // A component within the rounding of its own two products is 0 (each
    // factor carries the rounding of its own size, core/nullRegel.h): the
    // cross product of parallel root vectors is the null vector at any
    // scale, and a component made of small coordinates is not measured
    // against the large ones.
    const fehlerR3::TVektorF k = fehlerR3::kreuz(fehlerR3::gerundet(p1), fehlerR3::gerundet(p2));
    const auto komponente = [](long double c, const nullRegel::TFehler& f) {
        return nullRegel::istNull(nullRegel::TFehler{c, f.fehler}) ? 0 : c;
    };
    return erzeugeVektor(komponente(differenzDerProdukte(p1.y, p2.z, p1.z, p2.y), k.x),
                         komponente(differenzDerProdukte(p1.z, p2.x, p1.x, p2.z), k.y),
                         komponente(differenzDerProdukte(p1.x, p2.y, p1.y, p2.x), k.z));
}

long double TEuklidGeoR3::spatProdukt(const TVektorR3& p1, const TVektorR3& p2,
                                      const TVektorR3& p3)
{
    naechster("Bestimmung des Spatprodukts dreier Vektoren");
    const TVektorR3 v = vektorProdukt(p1, p2);
    const long double s = skalarProdukt(v, p3);
    zeileAnfuegen("Zunächst wird das Vektorprodukt v der Vektoren v1 und v2 gebildet. v ist ein "
                  "Vektor, der auf v1 und v2 senkrecht steht.");
    zeileAnfuegen("v berechnet sich wie folgt:");
    zeileAnfuegen("v.x=v1.y*v2.z - v1.z*v2.y");
    zeileAnfuegen("v.y=v1.z*v2.x - v1.x*v2.z");
    zeileAnfuegen("v.z=v1.x*v2.y - v1.y*v2.x");
    zeileAnfuegen("Dann wird das Skalarprodukt s aus v und v3 gebildet: s=v.x*v3.x + v.y*v3.y + "
                  "v.z*v3.z="s +
                  floatToDezimalStr(s));
    zeileAnfuegen("Das Spatprodukt gibt das Volumen eines von den Vektoren v1, v2 und v3 "
                  "aufgespannten Spats (Prisma) an.");
    return s;
}

TVektorR3 TEuklidGeoR3::senkrechterVektor(const TVektorR3& p, TEbenenArt eTyp)
{
    if (istNullVektor(p)) {
        fehlerAnzeigen(9);
        return {};
    }
    // The components are those of p, 0 and 1: exact where p is.
    const auto q = exakt(p);
    // A component is 0 on its exact value where p has one.
    const bool x = q ? sgn(q->x) != 0 : p.x != 0;
    const bool y = q ? sgn(q->y) != 0 : p.y != 0;
    const bool z = q ? sgn(q->z) != 0 : p.z != 0;
    switch (eTyp) {
    case TEbenenArt::x_y:
        if (x)
            return q ? exakterVektor({-q->y, q->x, 0}) : TVektorR3{-p.y, p.x, 0};
        return y ? exakterVektor({1, 0, 0}) : exakterVektor({0, 1, 0});
    case TEbenenArt::x_z:
        if (x)
            return q ? exakterVektor({-q->z, 0, q->x}) : TVektorR3{-p.z, 0, p.x};
        return z ? exakterVektor({1, 0, 0}) : exakterVektor({0, 0, 1});
    case TEbenenArt::y_z:
        if (y)
            return q ? exakterVektor({0, -q->z, q->y}) : TVektorR3{0, -p.z, p.y};
        return z ? exakterVektor({0, 1, 0}) : exakterVektor({0, 0, 1});
    case TEbenenArt::echtParallel_x_y:
    case TEbenenArt::echtParallel_x_z:
    case TEbenenArt::echtparallel_y_z:
    case TEbenenArt::enthaelt_x:
    case TEbenenArt::echtParallel_x:
    case TEbenenArt::enthaelt_y:
    case TEbenenArt::echtParallel_y:
    case TEbenenArt::enthaelt_z:
    case TEbenenArt::echtParallel_z:
    case TEbenenArt::enthaelt_0:
    case TEbenenArt::enthaelt_nicht_0:
        break;
    }
    return {};
}

TPunktePaarR3 TEuklidGeoR3::senkrechteVektoren(const TVektorR3& p)
{
    if (istNullVektor(p)) {
        fehlerAnzeigen(9);
        return {};
    }
    if (const auto q = exakt(p)) {
        if (sgn(q->x) != 0)
            return {exakterVektor({-q->y, q->x, 0}), exakterVektor({-q->z, 0, q->x})};
        return {exakterVektor({0, -q->z, q->y}), exakterVektor({1, -q->z, q->y})};
    }
    if (p.x != 0)
        return {{-p.y, p.x, 0}, {-p.z, 0, p.x}};
    return {{0, -p.z, p.y}, {1, -p.z, p.y}};
}

TVektorR3 TEuklidGeoR3::senkrechterVektor1(const TVektorR3& p)
{
    if (istNullVektor(p)) {
        fehlerAnzeigen(9);
        return {};
    }
    if (const auto q = exakt(p))
        return sgn(q->x) != 0 ? exakterVektor({-q->y, q->x, 0}) : exakterVektor({0, -q->z, q->y});
    if (p.x != 0)
        return {-p.y, p.x, 0};
    return {0, -p.z, p.y};
}

TVektorR3 TEuklidGeoR3::normalenVektor(const TEbeneR3& ebene) const
{
    return vektorProdukt(ebene.richtungsVektor1, ebene.richtungsVektor2);
}

TVektorR3 TEuklidGeoR3::normalenVektor(const TEbeneInKoordinaten& ebene) const
{
    if (const auto n = exakteNormale(ebene))
        return exakterVektor(*n);
    return erzeugeVektor(ebene.a, ebene.b, ebene.c);
}

bool TEuklidGeoR3::linearUnabhaengig(const TVektorR3& p1, const TVektorR3& p2,
                                     const TVektorR3& p3)
{
    const TListe::Word zeilen = geoListe.count();
    const long double s = spatProdukt(p1, p2, p3);
    geoListe.deleteAllN(zeilen);
    return !spatNull(s, p1, p2, p3);
}

bool TEuklidGeoR3::spatNull(long double /*s*/, const TVektorR3& p1, const TVektorR3& p2,
                            const TVektorR3& p3) const
{
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    const auto q3 = exakt(p3);
    if (q1 && q2 && q3)
        return sgn(exaktR3::skalar(exaktR3::kreuz(*q1, *q2), *q3)) == 0;
    // (p1 x p2)*p3 with the rounding every coordinate and operation carries
    // (core/nullRegel.h).
    using fehlerR3::gerundet;
    return nullRegel::istNull(fehlerR3::skalar(fehlerR3::kreuz(gerundet(p1), gerundet(p2)), gerundet(p3)));
}

bool TEuklidGeoR3::linearUnabhaengig(const TVektorR3Feld& feld)
{
    const TListe::Word zeilen = geoListe.count();
    bool unabhaengig = false;
    if (feld.size() < 2) {
        fehlerAnzeigen(200);
    } else if (feld.size() == 2) {
        long double skalar = 0;
        unabhaengig = linearUnabhaengig(feld[0], feld[1], skalar);
    } else if (feld.size() == 3) {
        unabhaengig = !spatNull(spatProdukt(feld[0], feld[1], feld[2]), feld[0], feld[1], feld[2]);
    }
    // Four or more vectors of space are always dependent.
    geoListe.deleteAllN(zeilen);
    return unabhaengig;
}

long double TEuklidGeoR3::abstandZweiPunkte(const TVektorR3& p1, const TVektorR3& p2)
{
    naechster("Berechnung des Abstands zweier Punkte");
    const long double abstand = betrag(vektorDifferenz(p1, p2));
    zeileAnfuegen("Der Abstand zweier Punkte berechnet sich mithilfe des Satzes von Pythagoras: "
                  "sqrt((x1-x2)^2+(y1-y2)^2+(z1-z2)^2)");
    const auto quadrat = [](long double a, long double b) {
        return "("s + floatToDezimalStr(a) + "-" + floatToDezimalStr(b) + ")^2";
    };
    zeileAnfuegen("= sqrt("s + quadrat(p1.x, p2.x) + "+" + quadrat(p1.y, p2.y) + "+" +
                  quadrat(p1.z, p2.z) + ")=" + floatToDezimalStr(abstand));
    return abstand;
}

namespace {

long double laenge(const TVektorR3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

bool TEuklidGeoR3::istNullKombination(const TVektorR3& k, const TVektorR3& p1, const TVektorR3& p2,
                                      const TVektorR3& p3) const
{
    if (istNullVektor(k))
        return false;
    // Exact vectors: the combination with the coefficients as they are.
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    const auto q3 = exakt(p3);
    if (q1 && q2 && q3) {
        const auto qk = exakt(k);
        const TExakterVektorR3 koeffizienten =
            qk ? *qk : TExakterVektorR3{binaerwert(k.x), binaerwert(k.y), binaerwert(k.z)};
        return exaktR3::istNull(exaktR3::summe(
            exaktR3::summe(exaktR3::mal(koeffizienten.x, *q1), exaktR3::mal(koeffizienten.y, *q2)),
            exaktR3::mal(koeffizienten.z, *q3)));
    }
    const TVektorR3 summe{k.x * p1.x + k.y * p2.x + k.z * p3.x, k.x * p1.y + k.y * p2.y + k.z * p3.y,
                          k.x * p1.z + k.y * p2.z + k.z * p3.z};
    const long double groesse =
        std::fabs(k.x) * laenge(p1) + std::fabs(k.y) * laenge(p2) + std::fabs(k.z) * laenge(p3);
    return nullRegel::restNull(laenge(summe), groesse, 3);
}

TVektorR3 TEuklidGeoR3::nullKombinationRang2(const TVektorR3& p1, const TVektorR3& p2,
                                             const TVektorR3& p3) const
{
    // The coefficients are perpendicular to every row of the matrix
    // (p1 p2 p3): the cross product of its two rows that span the most.
    TVektorR3 zeilen[] = {{p1.x, p2.x, p3.x}, {p1.y, p2.y, p3.y}, {p1.z, p2.z, p3.z}};
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    const auto q3 = exakt(p3);
    if (q1 && q2 && q3) {
        zeilen[0] = exakterVektor({q1->x, q2->x, q3->x});
        zeilen[1] = exakterVektor({q1->y, q2->y, q3->y});
        zeilen[2] = exakterVektor({q1->z, q2->z, q3->z});
    }
    TVektorR3 k;
    for (int i = 0; i < 3; ++i) {
        const TVektorR3 c = vektorProdukt(zeilen[i], zeilen[(i + 1) % 3]);
        if (laenge(c) > laenge(k))
            k = c;
    }
    // Scaled like a solution with a free variable set to 1: the last
    // coefficient that is not zero.
    if (const auto q = exakt(k)) {
        const mpq_class& frei = sgn(q->z) != 0 ? q->z : sgn(q->y) != 0 ? q->y : q->x;
        return exakterVektor(exaktR3::mal(1 / frei, *q));
    }
    // vektorProdukt has set the components within their rounding to 0.
    const long double frei = k.z != 0 ? k.z : k.y != 0 ? k.y : k.x;
    return skalarMultiplikation(1 / frei, k);
}

TVektorR3 TEuklidGeoR3::nullKombinationRang1(const TVektorR3& p1, const TVektorR3& p2,
                                             const TVektorR3& p3) const
{
    // All are multiples of the longest one; the other two coefficients are
    // set to 1.
    const TVektorR3* p[] = {&p1, &p2, &p3};
    int i = 0;
    for (int j = 1; j < 3; ++j)
        if (laenge(*p[j]) > laenge(*p[i]))
            i = j;
    const TVektorR3& q = *p[i];
    const TVektorR3 rest = vektorSumme(*p[(i + 1) % 3], *p[(i + 2) % 3]);
    const auto qRest = exaktesSkalarProdukt(rest, q);
    const auto qq = exaktesSkalarProdukt(q, q);
    if (qRest && qq && sgn(*qq) != 0) {
        mpq_class k[3] = {1, 1, 1};
        k[i] = -*qRest / *qq;
        return exakterVektor({k[0], k[1], k[2]});
    }
    long double k[3] = {1, 1, 1};
    k[i] = -skalarProdukt(rest, q) / skalarProdukt(q, q);
    return erzeugeVektor(k[0], k[1], k[2]);
}

int TEuklidGeoR3::exakterRang(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                              int rang) const
{
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    const auto q3 = exakt(p3);
    if (!q1 || !q2 || !q3)
        return rang;
    if (sgn(exaktR3::skalar(exaktR3::kreuz(*q1, *q2), *q3)) != 0)
        return 3;
    if (!exaktR3::istNull(exaktR3::kreuz(*q1, *q2)) || !exaktR3::istNull(exaktR3::kreuz(*q1, *q3)) ||
        !exaktR3::istNull(exaktR3::kreuz(*q2, *q3)))
        return 2;
    return exaktR3::istNull(*q1) && exaktR3::istNull(*q2) && exaktR3::istNull(*q3) ? 0 : 1;
}

TVektorR3 TEuklidGeoR3::linKompNullvektor(const TVektorR3& p1, const TVektorR3& p2,
                                          const TVektorR3& p3, int& frei, bool& nichtErmittelt)
{
    TMatrizenRechnung& mr = matrizenRechnung;
    TMatrix m;
    m = mr.spalteEinfuegen(m, mr.vektorR3ToVektorRN(p1), 0);
    m = mr.spalteEinfuegen(m, mr.vektorR3ToVektorRN(p2), 1);
    m = mr.spalteEinfuegen(m, mr.vektorR3ToVektorRN(p3), 2);
    const TMatrix erweitert = mr.spalteEinfuegen(m, mr.erzeugeNullVektor(3), 3);
    const TMatrix reduziert = mr.diagonalVerfahren(erweitert);

    // The determinant is the triple product of the three columns.
    if (spatNull(mr.determinante(m), p1, p2, p3)) {
        const int r = exakterRang(p1, p2, p3, mr.rang(m));
        frei = 3 - r;
        const TVektorR3 k = mr.vektorRNToVektorR3(mr.nichtEindeutigeLoesung(reduziert, r, nichtErmittelt));
        if ((r == 1 || r == 2) && (nichtErmittelt || !istNullKombination(k, p1, p2, p3))) {
            // The elimination of decimal columns leaves residues of the
            // rounding that it may take for pivots; the combination then
            // comes from the vectors themselves.
            nichtErmittelt = false;
            return r == 2 ? nullKombinationRang2(p1, p2, p3) : nullKombinationRang1(p1, p2, p3);
        }
        return k;
    }
    frei = 0;
    nichtErmittelt = false;
    return erzeugeNullVektorR3();
}
