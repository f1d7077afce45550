// TEuklidGeoR2: intersections of lines and rays with circles and
// axis-parallel ellipses, and of two circles.

#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <functional>
#include <optional>

#include "core/Utils.h"
#include "linalg2d/geoOhneText.h"
#include "core/nullRegel.h"

using namespace std::string_literals;

namespace {

// A number in the general format.
std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

// o + r*d, computed directly (tiny components are kept).
TVektorR2 punktAufGerade(const TGeradeR2& g, long double r)
{
    return {g.ortsVektor.x + r * g.richtungsVektor.x, g.ortsVektor.y + r * g.richtungsVektor.y};
}

// The square root of q >= 0 when it is rational.
std::optional<mpq_class> rationaleWurzel(const mpq_class& q)
{
    if (sgn(q) < 0 || !mpz_perfect_square_p(q.get_num_mpz_t()) ||
        !mpz_perfect_square_p(q.get_den_mpz_t()))
        return std::nullopt;
    mpz_class z, n;
    mpz_sqrt(z.get_mpz_t(), q.get_num_mpz_t());
    mpz_sqrt(n.get_mpz_t(), q.get_den_mpz_t());
    return mpq_class(z, n);
}

// The points f + s*u and f - s*u with s = faktor * sqrt(radikand) (radikand
// >= 0): exact and rounded once when the root is rational, otherwise the
// root taken once with 256 bits and each coordinate rounded once.
TPunktePaarR2 umFusspunkt(const mpq_class& fx, const mpq_class& fy, const mpq_class& ux,
                          const mpq_class& uy, const mpq_class& faktor, const mpq_class& radikand)
{
    if (const auto w = rationaleWurzel(radikand)) {
        const mpq_class s = faktor * *w;
        return {TEuklidGeoR2::punktGerundet(fx + s * ux, fy + s * uy),
                TEuklidGeoR2::punktGerundet(fx - s * ux, fy - s * uy)};
    }
    mpf_class w(sgn(radikand) > 0 ? radikand : mpq_class(0), 256);
    w = sqrt(w);
    const mpf_class s = w * mpf_class(faktor, 256);
    const auto punkt = [&](const mpf_class& t) {
        const mpf_class x = mpf_class(fx, 256) + t * mpf_class(ux, 256);
        const mpf_class y = mpf_class(fy, 256) + t * mpf_class(uy, 256);
        return TVektorR2{gerundet(mpq_class(x)), gerundet(mpq_class(y))};
    };
    return {punkt(s), punkt(-s)};
}

// The points o + t*d at the roots t1 >= t2 of the exact polynomial f of a
// curve along the line (real roots): the vertex -P/(2M) and the square of
// the half distance of the roots are exact, the root is taken once, so that
// every digit shown is right far from the origin too; rational points carry
// their exact values.
TPunktePaarR2 schnittpunkteExakt(const TEuklidGeoR2& geo, const TGeradeR2& g,
                                 const TEuklidGeoR2::TKurvenPolynom& f)
{
    const auto o = geo.punktExakt(g.ortsVektor);
    const auto d = geo.punktExakt(g.richtungsVektor);
    const mpq_class scheitel = -f[1] / (2 * f[0]);
    const mpq_class radikand = (f[1] * f[1] - 4 * f[0] * f[2]) / (4 * f[0] * f[0]);
    return umFusspunkt(o->x + scheitel * d->x, o->y + scheitel * d->y, d->x, d->y, mpq_class(1),
                       sgn(radikand) > 0 ? radikand : mpq_class(0));
}

// The roots t1 >= t2 of the exact polynomial f (real roots), each rounded
// once.
std::pair<long double, long double> wurzelnGerundet(const TEuklidGeoR2::TKurvenPolynom& f)
{
    const mpq_class scheitel = -f[1] / (2 * f[0]);
    const mpq_class radikand = (f[1] * f[1] - 4 * f[0] * f[2]) / (4 * f[0] * f[0]);
    if (const auto w = rationaleWurzel(radikand))
        return {gerundet(mpq_class(scheitel + *w)), gerundet(mpq_class(scheitel - *w))};
    mpf_class w(sgn(radikand) > 0 ? radikand : mpq_class(0), 256);
    w = sqrt(w);
    const mpf_class t(scheitel, 256);
    return {gerundet(mpq_class(mpf_class(t + w))), gerundet(mpq_class(mpf_class(t - w)))};
}

// The points of the line o + t*d on the circle (m; r) from the data as
// given: relative to the centre, the foot f of the perpendicular from m and
// the half chord along d, so that points far from the origin keep their
// digits (no expanded coordinate form).
TPunktePaarR2 schnittpunkteRelativ(const TGeradeR2& g, const TKreisR2& kreis, bool beruehrt)
{
    const TVektorR2& d = g.richtungsVektor;
    const TVektorR2& m = kreis.mittelpunkt;
    const long double wx = g.ortsVektor.x - m.x, wy = g.ortsVektor.y - m.y;
    const long double dd = d.x * d.x + d.y * d.y;
    const long double kreuz = d.x * wy - d.y * wx;
    // the distance of m from the line, and half the chord
    const long double abstand = std::fabs(kreuz) / std::sqrt(dd);
    const long double r = std::fabs(kreis.radius);
    const long double s = beruehrt ? 0 : std::sqrt(std::fmax((r - abstand) * (r + abstand), 0.0L) / dd);
    const long double fx = m.x - kreuz / dd * d.y, fy = m.y + kreuz / dd * d.x;
    return {{fx + s * d.x, fy + s * d.y}, {fx - s * d.x, fy - s * d.y}};
}

// The texts in which the ray intersections differ for circle and ellipse.
struct THalbGeradeTexte {
    const char* ueberschrift;
    const char* ergaenzung;
    const char* passante;
    const char* beruehrtMitAnfang;
    const char* beruehrt;
    const char* beruehrtNicht;
    const char* zweimal;
    const char* einmal;
    const char* keinmal;
};

constexpr THalbGeradeTexte kreisTexte{
    "Schnitt einer Halbgeraden mit einem Kreis",
    "Die Halbgerade wird zu einer Geraden ergänzt und deren Schnitt mit dem Kreis bestimmt.",
    "Da die Gerade Passante ist, schneiden sich Halbgerade und Kreis nicht.",
    "Die Halbgerade berührt den Kreis mit ihrem Anfangspunkt:",
    "Da dieser Berührpunkt auf der Halbgeraden liegt, berührt die Halbgerade den Kreis in diesem "
    "Punkt.",
    "Da dieser Berührpunkt nicht auf der Halbgeraden liegt, schneiden sich Halbgerade und Kreis "
    "nicht.",
    "Da beide Schnittpunkte auf der Halbgeraden liegen, schneidet die Halbgerade den Kreis in "
    "diesen beiden Punkten.",
    "den Kreis ",
    "Da keiner der beiden Punkte auf der Halbgeraden liegt, schneidet die Halbgerade den Kreis "
    "nicht.",
};

constexpr THalbGeradeTexte ellipsenTexte{
    "Schnitt einer Halbgeraden und einer Ellipse in Koordinatenform",
    "Die Halbgerade wird zu einer Geraden ergänzt und deren Schnitt mit der Ellipse bestimmt.",
    "Da die Gerade Passante ist, schneiden sich Halbgerade und Ellipse nicht.",
    "Die Halbgerade berührt die Ellipse mit ihrem Anfangspunkt:",
    "Da dieser Berührpunkt auf der Halbgeraden liegt, berührt die Halbgerade die Ellipse in "
    "diesem Punkt.",
    "Da dieser Berührpunkt nicht auf der Halbgeraden liegt, schneiden sich Halbgerade und "
    "Ellipse nicht.",
    "Da beide Schnittpunkte auf der Halbgeraden liegen, schneidet die Halbgerade die Ellipse in "
    "diesen beiden Punkten.",
    "die Ellipse ",
    "Da keiner der beiden Punkte auf der Halbgeraden liegt, schneidet die Halbgerade die Ellipse "
    "nicht.",
};

}  // namespace

// ---- lines and circles ------------------------------------------------------

TPunktePaarR2 TEuklidGeoR2::schnittGeradeKreis(const TGeradeR2& gerade, const TKreisR2& kreis,
                                               TLageGeradeKreis& lageGeradeKreis)
{
    naechster("Schnitt einer Geraden in Parameterform und eines Kreises");
    const TVektorR2& d = gerade.richtungsVektor;
    const TVektorR2 w = vektorDifferenz(gerade.ortsVektor, kreis.mittelpunkt);
    const long double dd = skalarProdukt(d, d);
    // r^2 + p*r + q = 0: on exact data p and q are rounded once.
    const auto f = kurvenPolynom(gerade.ortsVektor, gerade.richtungsVektor, kreis);
    const long double p = f ? gerundet(mpq_class(f->at(1) / f->at(0))) : 2 * skalarProdukt(w, d) / dd;
    const long double q = f ? gerundet(mpq_class(f->at(2) / f->at(0)))
                            : (skalarProdukt(w, w) - kreis.radius * kreis.radius) / dd;
    zeileAnfuegen("Einsetzen von "s + geradeToStr(gerade, 'r') + " in die Kreisgleichung " +
                  kreisToStr(kreis, 2) + ", Auflösen der Klammern und Umformung ergibt:");
    zeileAnfuegen("r^2 + ("s + zahl(p) + ")*r + (" + zahl(q) + ") = 0");

    // The sign of the discriminant is that of r^2 |d|^2 - (d x (m - o))^2,
    // which is decided on the data themselves.
    const int lage = geradeKreisVorzeichen(gerade, kreis);
    if (lage < 0) {
        lageGeradeKreis = TLageGeradeKreis::passante;
        zeileAnfuegen("Da die Diskriminante negativ ist, hat die quadratische Gleichung keine "
                      "Lösung. Die Gerade schneidet den Kreis nicht. Sie ist eine Passante.");
        return {};
    }
    if (lage == 0) {
        lageGeradeKreis = TLageGeradeKreis::tangente;
        zeileAnfuegen("Da die Diskriminante den Wert 0 hat, hat die quadratische Gleichung nur "
                      "eine Lösung. Die Gerade berührt den Kreis. Sie ist eine Tangente.");
    } else {
        lageGeradeKreis = TLageGeradeKreis::sekante;
        zeileAnfuegen("Da die Diskriminante positiv ist, hat die quadratische Gleichung zwei "
                      "Lösungen. Die Gerade schneidet den Kreis in zwei Punkten. Sie ist eine "
                      "Sekante.");
    }

    // a centre with a root in it (a circle on a chord): the points from the
    // exact parts
    const auto mitWurzel = f ? std::nullopt : geradeKreisMitWurzel(gerade, kreis);
    const TPunktePaarR2 paar = f           ? schnittpunkteExakt(*this, gerade, *f)
                               : mitWurzel ? mitWurzel->schnitt
                                           : schnittpunkteRelativ(gerade, kreis, lage == 0);
    if (lageGeradeKreis == TLageGeradeKreis::sekante)
        zeileAnfuegen("Die Schnittpunkte sind "s + vektorToStr(paar.punkt1, 2) + " und " +
                      vektorToStr(paar.punkt2, 2));
    else
        zeileAnfuegen("Der Berührpunkt ist "s + vektorToStr(paar.punkt1, 2));
    return paar;
}

TPunktePaarR2 TEuklidGeoR2::schnittGeradeKreis(const TGeradeInKoordinaten& gerade,
                                               const TKreisR2& kreis,
                                               TLageGeradeKreis& lageGeradeKreis)
{
    naechster("Schnitt einer Geraden in Koordinatenform und eines Kreises");
    zeileAnfuegen("Zunächst wird die Gerade in die Parameterform umgewandelt.");
    const TGeradeR2 g = geradeInKoordinatenToGeradeR2(gerade);
    return schnittGeradeKreis(g, kreis, lageGeradeKreis);
}

TPunktePaarR2 TEuklidGeoR2::schnittGeradeKreis(const TGeradeR2& gerade,
                                               const TKreisInKoordinaten& kreis,
                                               TLageGeradeKreis& lageGeradeKreis)
{
    naechster("Schnitt einer Geraden in Parameterform und eines Kreises in Koordinatenform");
    TEllipseInKoordinaten ellipse{kreis.a, kreis.a, kreis.b, kreis.c, kreis.d};
    if (const auto k = zahlenExakt(kreis.exakt, {kreis.a, kreis.b, kreis.c, kreis.d}))
        ellipse.exakt = exaktAnteil({kreis.a, kreis.a, kreis.b, kreis.c, kreis.d},
                                    {(*k)[0], (*k)[0], (*k)[1], (*k)[2], (*k)[3]});
    zeileAnfuegen("Der Kreis wird als Ellipse mit gleicher Haupt- und Nebenachse aufgefasst.");
    return schnittGeradeEllipse(gerade, ellipse, lageGeradeKreis);
}

// ---- lines and ellipses -----------------------------------------------------

TPunktePaarR2 TEuklidGeoR2::schnittGeradeEllipse(const TGeradeR2& gerade,
                                                 const TEllipseInKoordinaten& ellipse,
                                                 TLageGeradeKreis& lageGeradeEllipse)
{
    naechster("Schnitt einer Geraden in Parameterform und einer Ellipse in Koordinatenform");
    zeileAnfuegen("Die Komponenten der Geradengleichung "s + geradeToStr(gerade, 'r') +
                  " werden in die Koordinatenform " + ellipseToStr(ellipse, 2) + " eingesetzt.");
    const long double ox = gerade.ortsVektor.x, oy = gerade.ortsVektor.y;
    const long double dx = gerade.richtungsVektor.x, dy = gerade.richtungsVektor.y;
    const long double m = ellipse.a * dx * dx + ellipse.b * dy * dy;
    // r^2 + p*r + q = 0: on exact data p and q are rounded once.
    const auto f = kurvenPolynom(gerade, ellipse);
    const long double p =
        f ? gerundet(mpq_class(f->at(1) / f->at(0)))
          : (2 * ellipse.a * ox * dx + 2 * ellipse.b * oy * dy + ellipse.c * dx + ellipse.d * dy) / m;
    const long double q = f ? gerundet(mpq_class(f->at(2) / f->at(0)))
                            : (ellipse.a * ox * ox + ellipse.b * oy * oy + ellipse.c * ox +
                               ellipse.d * oy - ellipse.e) /
                                  m;
    zeileAnfuegen("Umformung führt auf eine quadratische Gleichung r^2 + p*r + q = 0 mit p="s +
                  zahl(p) + " und q=" + zahl(q));

    // The sign of the discriminant is decided on the data themselves.
    const long double diskriminante = (p / 2) * (p / 2) - q;
    const int lage = geradeEllipseVorzeichen(gerade, ellipse);
    if (lage < 0) {
        lageGeradeEllipse = TLageGeradeKreis::passante;
        zeileAnfuegen("Da die Diskriminante negativ ist, hat die quadratische Gleichung keine "
                      "Lösung. Die Gerade schneidet die Ellipse/den Kreis nicht.");
        return {};
    }
    if (lage == 0) {
        lageGeradeEllipse = TLageGeradeKreis::tangente;
        const long double r = f ? gerundet(mpq_class(-f->at(1) / (2 * f->at(0)))) : -p / 2;
        const TVektorR2 s = beruehrpunktExakt(gerade, ellipse).value_or(punktAufGerade(gerade, r));
        zeileAnfuegen("Da die Diskriminante den Wert 0 hat, hat die quadratische Gleichung eine "
                      "Lösung (r="s +
                      zahl(r) + "). Die Gerade berührt die Ellipse/den Kreis in einem Punkt.");
        zeileAnfuegen("Den Schnittpunkt "s + vektorToStr(s, 2) +
                      " erhält man durch Einsetzen von r in die Geradengleichung.");
        return {s, s};
    }
    lageGeradeEllipse = TLageGeradeKreis::sekante;
    // A secant found on the data may round to a discriminant just below 0.
    const long double wurzel = std::sqrt(std::fmax(diskriminante, 0.0L));
    const auto [r1, r2] = f ? wurzelnGerundet(*f) : std::pair(-p / 2 + wurzel, -p / 2 - wurzel);
    const TPunktePaarR2 paar = f ? schnittpunkteExakt(*this, gerade, *f)
                                 : TPunktePaarR2{punktAufGerade(gerade, r1), punktAufGerade(gerade, r2)};
    zeileAnfuegen("Da die Diskriminante positiv, hat die quadratische Gleichung zwei Lösungen, "
                  "nämlich r1="s +
                  zahl(r1) + " und r2=" + zahl(r2) +
                  ". Die Gerade schneidet die Ellipse/den Kreis in zwei Punkten.");
    zeileAnfuegen("Die Schnittpunkt "s + vektorToStr(paar.punkt1, 2) + " und " +
                  vektorToStr(paar.punkt2, 2) +
                  " erhält man durch Einsetzen von r1 und r2 in die Geradengleichung.");
    return paar;
}

namespace {

// The points of the line a*x + b*y = c on the ellipse about m with the
// semi-axes h and n (the line meets it), relative to the centre: the foot
// m + k*(a h^2; b n^2) with k = w/N, w = c - a mx - b my and
// N = (a h)^2 + (b n)^2, plus and minus (h n / N) sqrt(N - w^2) times the
// direction (-b; a). punkt1 is the one with the larger x (with the larger y
// on a vertical line). On exact data the rational parts are exact and the
// root is taken once; otherwise the same in 80 bits.
TPunktePaarR2 ellipsenPunkteRelativ(const TGeradeInKoordinaten& g, const TEllipseR2& e,
                                    bool beruehrt)
{
    // (-b; a) pointing to larger x, or to larger y when b = 0
    const int richtung = (g.b > 0 || (g.b == 0 && g.a < 0)) ? -1 : 1;
    const auto k = TEuklidGeoR2::zahlenExakt(g.exakt, {g.a, g.b, g.c});
    const auto mx = k ? TEuklidGeoR2::zahlExakt(e.mittelpunkt.exakt, 0, e.mittelpunkt.x) : std::nullopt;
    const auto my = mx ? TEuklidGeoR2::zahlExakt(e.mittelpunkt.exakt, 1, e.mittelpunkt.y) : std::nullopt;
    // the squares of the semi-axes, exact also where the axes are roots
    const auto h2q = my ? TEuklidGeoR2::halbachsenQuadrat(e, 0) : std::nullopt;
    const auto n2q = h2q ? TEuklidGeoR2::halbachsenQuadrat(e, 1) : std::nullopt;
    if (n2q) {
        const mpq_class &a = (*k)[0], &b = (*k)[1], &c = (*k)[2];
        const mpq_class &h2 = *h2q, &n2 = *n2q;
        const mpq_class nn = a * a * h2 + b * b * n2;
        const mpq_class w = c - a * *mx - b * *my;
        const mpq_class f = w / nn;
        // (h n / N) sqrt(N - w^2) = sqrt(h^2 n^2 (N - w^2)) / N
        const mpq_class radikand = beruehrt ? mpq_class(0) : mpq_class(h2 * n2 * (nn - w * w));
        return umFusspunkt(*mx + f * a * h2, *my + f * b * n2, richtung * -b, richtung * a, mpq_class(1 / nn),
                           sgn(radikand) > 0 ? radikand : mpq_class(0));
    }
    const long double a = g.a, b = g.b;
    const long double h2 = e.a * e.a, n2 = e.b * e.b;
    const long double nn = a * a * h2 + b * b * n2;
    const long double w = g.c - a * e.mittelpunkt.x - b * e.mittelpunkt.y;
    const long double f = w / nn;
    const long double wurzel = std::sqrt(nn);
    const long double s =
        beruehrt ? 0
                 : std::fabs(e.a * e.b) / nn * std::sqrt(std::fmax((wurzel - w) * (wurzel + w), 0.0L));
    const long double fx = e.mittelpunkt.x + f * a * h2, fy = e.mittelpunkt.y + f * b * n2;
    const long double ux = -richtung * b, uy = richtung * a;
    return {{fx + s * ux, fy + s * uy}, {fx - s * ux, fy - s * uy}};
}

}  // namespace

TPunktePaarR2 TEuklidGeoR2::schnittGeradeEllipse(const TGeradeInKoordinaten& gerade,
                                                 const TEllipseR2& ellipse,
                                                 TLageGeradeKreis& lageGeradeEllipse)
{
    naechster("Schnitt einer Geraden in Koordinatenform und einer Ellipse");

    // The position is decided on the data themselves; the vertical line
    // (b = 0, exactly or within the rounding against a) has its own text.
    const int lage = geradeEllipseVorzeichen(gerade, ellipse);
    const auto ek = zahlenExakt(gerade.exakt, {gerade.a, gerade.b, gerade.c});
    const auto eb = zahlExakt(gerade.exakt, 1, gerade.b);
    const auto quotient = [&](std::size_t i, std::size_t j, long double wert) {
        return ek && sgn((*ek)[j]) != 0 ? gerundet(mpq_class((*ek)[i] / (*ek)[j])) : wert;
    };
    if (eb ? sgn(*eb) == 0 : nullRegel::istNull(gerade.b, std::fabs(gerade.a), 4)) {
        const long double x0 = quotient(2, 0, gerade.c / gerade.a);
        const std::string xWert = "Da der x-Wert (="s + zahl(x0) + ") des Schnittpunktes der " +
                                  "Gerade mit der x-Achse ";
        zeileAnfuegen("Die Gerade verläuft senkrecht zur x-Achse.");
        if (lage < 0) {
            lageGeradeEllipse = TLageGeradeKreis::passante;
            zeileAnfuegen(xWert + "außerhalb der Ellipse liegt, schneidet die " +
                          "Gerade die Ellipse nicht.");
            return {};
        }
        if (lage == 0) {
            lageGeradeEllipse = TLageGeradeKreis::tangente;
            zeileAnfuegen(xWert +
                          "identisch ist mit dem x-Wert eines äußeren Ellipsenpunktes, " +
                          "berührt die Gerade die Ellipse in diesem Punkt.");
            const TVektorR2 b = beruehrpunktExakt(gerade, ellipse)
                                    .value_or(TVektorR2{x0, ellipse.mittelpunkt.y});
            return {b, b};
        }
        lageGeradeEllipse = TLageGeradeKreis::sekante;
        TPunktePaarR2 paar = ellipsenPunkteRelativ(gerade, ellipse, false);
        // a b found 0 within the rounding: the points lie on x = x0
        if (!eb)
            paar.punkt1.x = paar.punkt2.x = x0;
        zeileAnfuegen(xWert + "innerhalb der Ellipse liegt, " +
                      "schneidet die Gerade die Ellipse in zwei Punkten.");
        zeileAnfuegen("Auflösung der Ellipsengleichung nach y: y=sqrt(n^2-(n/h)^2*(x-xm)^2)+ym "
                      "oder y=-sqrt(n^2-(n/h)^2*(x-xm)^2)+ym, wobei (xm;ym) der Mittelpunkt, h "
                      "die Haupt- und n die Nebenachse ist.");
        zeileAnfuegen("Damit sind "s + vektorToStr(paar.punkt1, 2) + " und " +
                      vektorToStr(paar.punkt2, 2) +
                      " die beiden Schnittpunkte der Geraden mit der Ellipse.");
        return paar;
    }

    // y = m*x + t substituted into (x-mx)^2/h^2 + (y-my)^2/n^2 = 1; the
    // points themselves are computed relative to the centre.
    const long double m = ek ? gerundet(mpq_class(-(*ek)[0] / (*ek)[1])) : -gerade.a / gerade.b;
    const long double t = quotient(2, 1, gerade.c / gerade.b);
    zeileAnfuegen("Löst man die Geradengleichung nach y auf, so erhält man: y = "s + zahl(m) +
                  "*x + (" + zahl(t) + ")");
    zeileAnfuegen("Dieser Term wird in die Ellipsengleichung (x-xm)^2/h^2 + (y-ym)^2/n^2 = 1 "
                  "eingesetzt - (xm;ym) der Mittelpunkt, h die Haupt- und n die Nebenachse.");

    if (lage < 0) {
        lageGeradeEllipse = TLageGeradeKreis::passante;
        zeileAnfuegen("Da die Diskriminante negativ ist, hat die quadratische Gleichung keine "
                      "Lösung. Die Gerade schneidet die Ellipse nicht.");
        return {};
    }
    lageGeradeEllipse = lage == 0 ? TLageGeradeKreis::tangente : TLageGeradeKreis::sekante;
    TPunktePaarR2 paar = ellipsenPunkteRelativ(gerade, ellipse, lage == 0);
    if (lage == 0) {
        if (const auto b = beruehrpunktExakt(gerade, ellipse))
            paar = {*b, *b};
        zeileAnfuegen("Da die Diskriminante den Wert 0 hat, hat die quadratische Gleichung eine "
                      "Lösung (x="s +
                      zahl(paar.punkt1.x) + "). Die Gerade berührt die Ellipse in einem Punkt.");
        zeileAnfuegen("Den y-Wert erhält man durch Einsetzen in die Geradengleichung: y="s +
                      zahl(paar.punkt1.y));
        return paar;
    }
    zeileAnfuegen("Da die Diskriminante positiv, hat die quadratische Gleichung zwei "
                  "Lösungen, nämlich x1="s +
                  zahl(paar.punkt1.x) + " und x2=" + zahl(paar.punkt2.x) +
                  ". Die Gerade schneidet die Ellipse in zwei Punkten.");
    zeileAnfuegen("Die y-Koordinaten der Schnittpunkte erhält man durch Einsetzen in die "
                  "Geradengleichung: y1="s +
                  zahl(paar.punkt1.y) + " und y2=" + zahl(paar.punkt2.y));
    return paar;
}

// ---- rays -------------------------------------------------------------------

namespace {

// The evaluation shared by the ray intersections: from the carrier line's
// position and points it decides which of them lie on the ray (with the text
// of the point tests), appends its lines through zeile (the concluding line
// last) and returns the points. On exact data the curve's polynomial f on
// the ray decides which points lie on it (punkt1 has the larger parameter),
// not the rounded points; the point test stays in the text where it agrees.
TPunktePaarR2 halbGeradeAuswerten(TEuklidGeoR2& geo, const THalbGeradeTexte& texte,
                                  const TGeradeR2& halbgerade, TLageGeradeKreis lageGerade,
                                  TPunktePaarR2 paar, TLageHalbGeradeKreis& lage,
                                  const std::function<void(const std::string&)>& zeile,
                                  const std::optional<TEuklidGeoR2::TKurvenVorzeichen>& f)
{
    // which points lie on the ray, when f is known
    const bool exakt = f.has_value();
    const TEuklidGeoR2::TWurzelLage wurzeln = exakt ? TEuklidGeoR2::wurzelnImBereich(*f, false)
                                                    : TEuklidGeoR2::TWurzelLage{};
    const auto aufHalbgerade = [&](const TVektorR2& p, bool erster) {
        const TListe::Word zeilen = geo.geoListe.count();
        const bool auf = geo.lagePunktHalbgerade(p, halbgerade) == TPunktLage::liegtAuf;
        if (!exakt)
            return auf;
        const bool soll = erster ? wurzeln.t1 : wurzeln.t2;
        if (soll != auf)
            geo.geoListe.deleteAllN(zeilen);
        return soll;
    };
    std::string schluss;
    switch (lageGerade) {
    case TLageGeradeKreis::passante:
        lage = TLageHalbGeradeKreis::hgSchneidetNicht;
        schluss = texte.passante;
        break;
    case TLageGeradeKreis::tangente:
        if (f ? f->q == 0 : geo.sindIdentisch(paar.punkt1, halbgerade.ortsVektor)) {
            paar = {halbgerade.ortsVektor, halbgerade.ortsVektor};
            lage = TLageHalbGeradeKreis::hgberuehrtMitAnfang;
            schluss = texte.beruehrtMitAnfang;
            break;
        }
        zeile("Es muss nun noch die Lage des Berührpunktes "s + geo.vektorToStr(paar.punkt1, 2) +
              " bzgl. der Halbgeraden untersucht werden.");
        if (aufHalbgerade(paar.punkt1, true)) {
            lage = TLageHalbGeradeKreis::hgberuehrt;
            schluss = texte.beruehrt;
        } else {
            lage = TLageHalbGeradeKreis::hgSchneidetNicht;
            schluss = texte.beruehrtNicht;
        }
        break;
    case TLageGeradeKreis::sekante: {
        zeile("Nun muss noch die Lage der beiden Schnittpunkte bzgl. der Halbgeraden untersucht "
              "werden.");
        const bool auf1 = aufHalbgerade(paar.punkt1, true);
        const bool auf2 = aufHalbgerade(paar.punkt2, false);
        // A root at the start is the start itself.
        if (f && f->q == 0)
            (f->p > 0 ? paar.punkt1 : paar.punkt2) = halbgerade.ortsVektor;
        if (auf1 && auf2) {
            lage = TLageHalbGeradeKreis::hgschneidetZweimal;
            schluss = texte.zweimal;
        } else if (auf1 || auf2) {
            lage = TLageHalbGeradeKreis::hgSchneidetEinmal;
            const TVektorR2 s = auf1 ? paar.punkt1 : paar.punkt2;
            paar = {s, s};
            schluss = "Da nur "s + geo.vektorToStr(s, 2) +
                      " auf der Halbgeraden liegt, schneidet die Halbgerade " + texte.einmal +
                      "in diesem Punkt.";
        } else {
            lage = TLageHalbGeradeKreis::hgSchneidetNicht;
            schluss = texte.keinmal;
        }
        break;
    }
    }
    zeile(schluss);
    return paar;
}

}  // namespace

TPunktePaarR2 TEuklidGeoR2::schnittHalbGeradeKreis(const TGeradeR2& halbgerade,
                                                   const TKreisR2& kreis,
                                                   TLageHalbGeradeKreis& lageHalbGeradeKreis)
{
    naechster(kreisTexte.ueberschrift);
    zeileAnfuegen(kreisTexte.ergaenzung);
    TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
    const TPunktePaarR2 paar = schnittGeradeKreis(halbgerade, kreis, lageGerade);
    return halbGeradeAuswerten(*this, kreisTexte, halbgerade, lageGerade, paar,
                               lageHalbGeradeKreis,
                               [this](const std::string& zeile) { zeileAnfuegen(zeile); },
                               kurvenVorzeichen(halbgerade.ortsVektor, halbgerade.richtungsVektor, kreis));
}

TPunktePaarR2 TEuklidGeoR2::schnittHalbGeradeEllipse(const TGeradeR2& halbgerade,
                                                     const TEllipseInKoordinaten& ellipse,
                                                     TLageHalbGeradeKreis& lageHalbGeradeEllipse)
{
    naechster(ellipsenTexte.ueberschrift);
    zeileAnfuegen(ellipsenTexte.ergaenzung);
    TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
    const TPunktePaarR2 paar = schnittGeradeEllipse(halbgerade, ellipse, lageGerade);
    return halbGeradeAuswerten(*this, ellipsenTexte, halbgerade, lageGerade, paar,
                               lageHalbGeradeEllipse,
                               [this](const std::string& zeile) { zeileAnfuegen(zeile); },
                               kurvenVorzeichen(kurvenPolynom(halbgerade, ellipse)));
}

// ---- two circles ------------------------------------------------------------

TGeradeInKoordinaten TEuklidGeoR2::schnittGeradeVonKreisen(const TKreisR2& kreis1,
                                                           const TKreisR2& kreis2)
{
    const TVektorR2& m1 = kreis1.mittelpunkt;
    const TVektorR2& m2 = kreis2.mittelpunkt;
    if (sindIdentisch(m1, m2)) {
        fehlerAnzeigen(31);
        return {};
    }
    naechster("Berechnung der \"Schnittgerade\" zweier Kreise");
    zeileAnfuegen("1. Kreis: "s + kreisToStr(kreis1, 2) + "; 2. Kreis: " + kreisToStr(kreis2, 2));
    const long double r1 = kreis1.radius, r2 = kreis2.radius;
    // |m2|^2 - |m1|^2 = 2 (m2 - m1) m1 + |m2 - m1|^2: no squares of the
    // coordinates, so that the line keeps its digits far from the origin. On
    // exact data the coefficients (and the numbers of the steps) are exact
    // and rounded once.
    const auto e1 = punktExakt(m1);
    const auto e2 = e1 ? punktExakt(m2) : std::nullopt;
    const auto q1 = e2 ? radiusQuadrat(kreis1) : std::nullopt;
    const auto q2 = q1 ? radiusQuadrat(kreis2) : std::nullopt;
    TGeradeInKoordinaten g;
    std::optional<TZweiWurzelKreise> w;
    if (q2) {
        g = geradeGerundet(2 * (e2->x - e1->x), 2 * (e2->y - e1->y),
                           e2->x * e2->x + e2->y * e2->y - e1->x * e1->x - e1->y * e1->y +
                               *q1 - *q2);
    } else if ((w = zweiWurzelKreise(kreis1, kreis2))) {
        // a circle on a chord: from the exact parts of the centres
        const TWurzelZahl c = w->m2x * w->m2x + w->m2y * w->m2y - w->m1x * w->m1x - w->m1y * w->m1y + (w->q1 - w->q2);
        g = {(w->dx * mpq_class(2)).gerundet(), (w->dy * mpq_class(2)).gerundet(), c.gerundet()};
    } else {
        const long double dx = m2.x - m1.x, dy = m2.y - m1.y;
        g = {2 * dx, 2 * dy,
             2 * (dx * m1.x + dy * m1.y) + (dx * dx + dy * dy) + (r1 - r2) * (r1 + r2)};
    }

    zeileAnfuegen("Die Gleichung eines Kreises mit dem Mittelpunkt (xm;ym) und dem Radius r "
                  "lautet: ((x;y) - (xm;ym))^2=r^2.");
    zeileAnfuegen("Löst man die Klammern auf, so erhält man: x^2 - 2*xm*x + xm^2 + y^2 - 2*ym*y "
                  "+ ym^2 = r^2.");
    const auto kreisZeile = [](const char* anfang, const TVektorR2& m, long double r,
                               const std::optional<TPunktExakt>& e,
                               const std::optional<mpq_class>& q) {
        if (e && q)
            return anfang + zahl(gerundet(mpq_class(2 * e->x))) + ")*x + " +
                   zahl(gerundet(mpq_class(e->x * e->x))) + " + y^2 - (" +
                   zahl(gerundet(mpq_class(2 * e->y))) + ")*y + " +
                   zahl(gerundet(mpq_class(e->y * e->y))) + " = " + zahl(gerundet(*q));
        return anfang + zahl(2 * m.x) + ")*x + " + zahl(m.x * m.x) + " + y^2 - (" +
               zahl(2 * m.y) + ")*y + " + zahl(m.y * m.y) + " = " + zahl(r * r);
    };
    // a circle on a chord: 2 xm, xm^2, ... from the exact parts of the centres
    const auto wurzelZeile = [](const char* anfang, const TWurzelZahl& mx, const TWurzelZahl& my,
                                const mpq_class& q) {
        return anfang + zahl((mx * mpq_class(2)).gerundet()) + ")*x + " + zahl((mx * mx).gerundet()) +
               " + y^2 - (" + zahl((my * mpq_class(2)).gerundet()) + ")*y + " + zahl((my * my).gerundet()) +
               " = " + zahl(gerundet(q));
    };
    const char* const erster = "Für den ersten Kreis ergibt sich: x^2 - (";
    const char* const zweiter = "Für den zweiten Kreis ergibt sich: x^2 - (";
    if (w) {
        zeileAnfuegen(wurzelZeile(erster, w->m1x, w->m1y, w->q1));
        zeileAnfuegen(wurzelZeile(zweiter, w->m2x, w->m2y, w->q2));
    } else {
        zeileAnfuegen(kreisZeile(erster, m1, r1, e1, q1));
        zeileAnfuegen(kreisZeile(zweiter, m2, r2, e2, q2));
    }
    zeileAnfuegen("Subtrahiert man die beiden Gleichungen, so fallen die Terme x^2 und y^2 weg "
                  "und man erhält folgende Gleichung:");
    zeileAnfuegen(zahl(g.a) + "*x + (" + zahl(g.b) + ")*y = " + zahl(g.c));
    zeileAnfuegen("Dies ist die Gleichung einer Geraden.");
    zeileAnfuegen("Auf dieser Geraden liegen die evtl. vorhandenen Schnittpunkte der beiden "
                  "Kreise bzw. der evtl. vorhandene Berührpunkt.");
    return g;
}

TPunktePaarR2 TEuklidGeoR2::schnittZweiKreise(const TKreisR2& kreis1, const TKreisR2& kreis2,
                                              TLageZweiKreise& lageZweiKreise)
{
    naechster("Berechnung des Schnitts zweier Kreise");
    const TGeradeInKoordinaten g = schnittGeradeVonKreisen(kreis1, kreis2);

    // Circles with one centre have no radical line (error 31 is raised
    // above); there is nothing to intersect, only their position remains.
    TPunktePaarR2 paar;
    if (!sindIdentisch(kreis1.mittelpunkt, kreis2.mittelpunkt)) {
        zeileAnfuegen("Diese Gerade wird mit dem 1. Kreis zum Schnitt gebracht. Dazu wird die "
                      "Gerade zunächst in die Parameterform umgewandelt.");
        naechster("Umwandlung in die Parameterform");
        const TGeradeR2 gp = geradeInKoordinatenToGeradeR2(g);
        zeileAnfuegen("Ergebnis: "s + geradeToStr(gp, 'r'));
        naechster("Schnitt eines Kreises mit einer Geraden in Parameterform");
        TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
        paar = schnittGeradeKreis(gp, kreis1, lageGerade);
    }

    TOhneText ohneText(geoListe);
    lageZweiKreise = lageKreisKreis(kreis1, kreis2);
    // a circle on a chord: the points from the exact parts of the centres
    if (lageZweiKreise == TLageZweiKreise::kreiseSchneidenSich)
        if (const auto w = zweiWurzelKreise(kreis1, kreis2))
            paar = wurzelKreisSchnitt(*w, paar);
    return paar;
}
