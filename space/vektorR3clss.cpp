// TEuklidGeoR3: creation, errors, validators, the helpers shared by the
// operations, and the text forms of lines, planes, circles, spheres and
// segments.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

namespace {

// Error texts by number (ascending).
constexpr std::array<std::pair<int, const char*>, 38> fehlerTexte = {{
    {1, "Kreise müssen positive Radien haben"},
    {2, "Nicht alle Koeffizienten der linken Seite einer Ebenengleichung dürfen 0 sein"},
    {3, "Der Richtungsvektor einer Geraden darf nicht der Nullvektor sein - bzw. die beiden Punkte "
        "sind identisch"},
    {4, "Die Richtungsvektoren einer Ebene müssen linear unabhängig sein bzw. die drei Punkte "
        "dürfen nicht auf einer Geraden liegen"},
    {6, "Der Normalenvektor darf nicht der Nullvektor sein"},
    {7, "Die angegebenen Daten beschreiben keinen Kreis im R3"},
    {8, "Anfangs- und Endpunkt einer Strecke müssen verschieden sein bzw. weiter auseinander "
        "liegen"},
    {9, "Es muss ein vom Nullvektor verschiedener Vektor angegeben werden"},
    {10, "Die angegebenen Daten beschreiben keinen Kegel im R3"},
    {12, "Der Punkt darf nicht in der Ebene liegen"},
    {13, "Die angegebenen Punkte legen keine/n eindeutige/n Kugel/Kegel fest"},
    {14, "Es dürfen keine identischen Punkte vorkommen"},
    {15, "Grund- und Deckfläche müssen in verschiedenen Ebenen liegen"},
    {18, "Die Pyramidenspitze darf nicht in der Grundfläche liegen"},
    {19, "Grund- und Deckfläche müssen dieselbe Eckenanzahl haben"},
    {20, "Der Mittelpunkt liegt nicht in der durch die Vektoren aufgespannten Ebene"},
    {22, "Die Grund- bzw. Deckfläche muss 3 oder 4 Eckpunkte haben"},
    {23, "3 Eckpunkte liegen auf einer Geraden bzw. Eckpunkte sind identisch"},
    {24, "Grund- bzw. Deckfläche bilden kein Parallelogramm"},
    {25, "Grund- und Deckfläche liegen nicht in echt parallelen Ebenen"},
    {26, "Grund- und Deckfläche sind unterschiedlich groß"},
    {29, "Die Punkte bilden kein Parallelogramm"},
    {30, "Berechnung kann nicht durchgeführt werden"},
    {31, "Die angegebenen Punkte/Vektoren erzeugen keinen Drachen"},
    {40, "Der Punkt liegt auf der Geraden - daher existiert keine eindeutige Lotgerade"},
    {50, "Die Geraden dürfen nicht windschief sein"},
    {51, "Die Geraden dürfen nicht identisch sein"},
    {52, "Der Punkt darf nicht auf der Geraden liegen"},
    {60, "Die angegebenen Koeffizienten definieren keine Kugel"},
    {70, "Es existiert keine Winkelhalbierende, da die Geraden identisch oder echt parallel sind"},
    {80, "Es existiert keine winkelhalbierende Ebene, da die Ebenen identisch oder echt parallel "
         "sind"},
    {90, "Die Kugelmittelpunkte müssen verschieden sein"},
    {100, "Der Kegel ist nicht gerade"},
    {200, "Es müssen mindestens 2 Vektoren angegeben werden"},
    {201, "Es müssen mindestens 3 Punkte angegeben werden"},
    {202, "Die Anzahl der Ecken muss positiv sein"},
    {210, "Die Geraden schneiden sich nicht"},
    {220, "Der Punkt muss innerhalb der Kugel liegen und vom Kugelmittelpunkt verschieden sein"},
}};

// How the coefficients of one equation are written: in the general number
// format, or with nachKomma decimals. A coefficient that the decimals would
// show as 0 keeps its significant digits (a plane through points of size
// 10^(-9) has coefficients of 10^(-18)), unless it is 0: exactly when the
// equation carries its exact value, else within the rounding of groesse,
// the largest coefficient of the equation.
struct Format {
    // Empty selects the general number format and makes zahl ignore the two fields below.
    std::optional<int> nachKomma;
    // Points into the equation being written, so a Format must not outlive that equation. Null
    // leaves only the rounding test against groesse.
    const TExakt* exakt = nullptr;
    long double groesse = 0;
};

// Coefficient i of the equation, of value x.
std::string zahl(long double x, std::size_t i, const Format& f)
{
    if (!f.nachKomma)
        return floatToDezimalStr(x);
    // With 3 decimals, 0.0004 leaves a text without a digit from 1 to 9 and so goes on to the
    // tests below. 0.25 keeps its rounded text, and so do a true 0 and an infinite or undefined
    // value.
    const std::string text = floatToStrGerundet(*f.nachKomma, x);
    if (text.find_first_of("123456789") != std::string::npos || x == 0 || !std::isfinite(x))
        return text;
    // The exact value decides where there is one. Only without it may a tiny coefficient be taken
    // for rounding noise, because a true coefficient can be just as small.
    const std::optional<mpq_class> q = f.exakt ? exaktWert(*f.exakt, i, x) : std::nullopt;
    if (q ? sgn(*q) == 0 : nullRegel::istNull(x, f.groesse, TEuklidGeo::rundungsSchritte))
        return text;
    return floatToStrStellenOderPotenz(*f.nachKomma, x);
}

// One linear term, coefficient i, of a plane or sphere equation after an
// earlier term: 1 " +x", -1 " -x", other positive " +" num "*x", other
// negative " " num "*x"; 0 nothing. Without an earlier term a positive
// coefficient has no sign: "x", num "*x". Every comparison is exact.
std::string linearerTerm(long double k, std::size_t i, const char* variable, bool vorgaenger,
                         const Format& f)
{
    // The cases 0, 1 and -1 must come before the sign test, which would otherwise write them with
    // a number and a star.
    if (k == 0)
        return "";
    if (k == 1)
        return (vorgaenger ? " +"s : ""s) + variable;
    if (k == -1)
        return " -"s + variable;
    if (k > 0)
        return (vorgaenger ? " +"s : ""s) + zahl(k, i, f) + "*" + variable;
    // A negative number brings its own minus sign, so only the blank is put in front, with or
    // without an earlier term.
    return " "s + zahl(k, i, f) + "*" + variable;
}

// a*x + b*y + c*z = d with a, b, c in the given format, d in the general one.
std::string ebenenGleichung(const TEbeneInKoordinaten& e, std::optional<int> nachKomma)
{
    // Coefficients 0, 1 and 2 are a, b and c, the same slots that exakteNormale reads. The right
    // side d has no part in groesse, so a large d can't make a small coefficient look like 0.
    const Format f{nachKomma, &e.exakt,
                   std::max({geoToleranz::betrag(e.a), geoToleranz::betrag(e.b), geoToleranz::betrag(e.c)})};
    std::string xTerm;
    if (e.a == 1)
        xTerm = "x";
    else if (e.a == -1)
        xTerm = "-x";
    else if (e.a != 0)
        xTerm = zahl(e.a, 0, f) + "*x";
    // A term counts as preceded only if an earlier one produced text: a=1, b=-1, c=2, d=5 gives "x
    // -y +2*z = 5", while a=0, b=1 starts with "y" and no plus sign.
    const std::string yTerm = linearerTerm(e.b, 1, "y", !xTerm.empty(), f);
    const std::string zTerm = linearerTerm(e.c, 2, "z", !xTerm.empty() || !yTerm.empty(), f);
    return xTerm + yTerm + zTerm + " = " + floatToDezimalStr(e.d);
}

}  // namespace

// zeigen decides only whether fehlerAnzeigen also passes the text to meldung; the text is stored
// in errorText either way.
TEuklidGeoR3::TEuklidGeoR3(bool zeigen) : anzeigen(zeigen) {}

// ---- errors -----------------------------------------------------------------

std::string TEuklidGeoR3::fehlerText(int fehlerNummer)
{
    // A plain linear search that doesn't depend on the order of the table. A number without an
    // entry gives the empty string, which fehlerAnzeigen takes as "nothing to report".
    const auto* eintrag =
        std::find_if(fehlerTexte.begin(), fehlerTexte.end(),
                     [fehlerNummer](const auto& e) { return e.first == fehlerNummer; });
    if (eintrag == fehlerTexte.end())
        return "";
    return eintrag->second;
}

// Stores the text before showing it, so errorText is set even in silent mode. An unknown number
// leaves the previous errorText in place. The validators below don't clear it on success either,
// so their return value, not errorText, tells the outcome.
void TEuklidGeoR3::fehlerAnzeigen(int fehlerNummer)
{
    const std::string text = fehlerText(fehlerNummer);
    if (text.empty())
        return;
    errorText = text;
    if (anzeigen)
        meldung(errorText);
}

// ---- validators -------------------------------------------------------------

bool TEuklidGeoR3::istGerade(const TGeradeR3& gerade)
{
    // Uses this class's istNullVektor, so a direction with exact values is rejected only if it is
    // exactly 0, however short it is.
    if (!istNullVektor(gerade.richtungsVektor))
        return true;
    fehlerAnzeigen(3);
    return false;
}

bool TEuklidGeoR3::istEbene(const TEbeneInKoordinaten& ebene)
{
    // Coefficients as given: only 0 is 0.
    if (const auto n = exakteNormale(ebene)) {
        // An exact normal decides alone. A coefficient too small for long double may have been
        // rounded to 0 and still define a plane, so the rounded values are looked at only when
        // there is no exact normal.
        if (!exaktR3::istNull(*n))
            return true;
    } else if (ebene.a != 0 || ebene.b != 0 || ebene.c != 0) {
        return true;
    }
    fehlerAnzeigen(2);
    return false;
}

bool TEuklidGeoR3::istEbene(const TEbeneR3& ebene)
{
    // Needed only as the output argument; the factor is not used. On exact data linearUnabhaengig
    // also returns false for a null vector, so such a direction vector ends in error 4 as well.
    long double skalar = 0;
    if (linearUnabhaengig(ebene.richtungsVektor1, ebene.richtungsVektor2, skalar))
        return true;
    fehlerAnzeigen(4);
    return false;
}

bool TEuklidGeoR3::istEbeneInHesseForm(const TEbeneInHesseForm& ebene)
{
    // Only the normal is checked, since the position vector may be any point, including the
    // origin.
    if (!istNullVektor(ebene.normalenVektor))
        return true;
    fehlerAnzeigen(6);
    return false;
}

// ---- helpers ------------------------------------------------------------------

std::optional<TExakterVektorR3> TEuklidGeoR3::exakt(const TVektorR3& p) const
{
    // Exact values are delivered for the whole vector or not at all: one component without an
    // exact value gives nullopt. Callers therefore need just one test per vector before they
    // calculate exactly.
    if (!p.exakt)
        return std::nullopt;
    auto x = exaktWert(p.exakt, 0, p.x);
    auto y = exaktWert(p.exakt, 1, p.y);
    auto z = exaktWert(p.exakt, 2, p.z);
    if (!x || !y || !z)
        return std::nullopt;
    return TExakterVektorR3{std::move(*x), std::move(*y), std::move(*z)};
}

// Reads slots 0 to 2 of the plane; slot 3 belongs to d and has its own reader, exaktesD. A plane
// may thus have an exact normal without an exact d, and erfuelltGleichung asks for both.
std::optional<TExakterVektorR3> TEuklidGeoR3::exakteNormale(const TEbeneInKoordinaten& e)
{
    if (!e.exakt)
        return std::nullopt;
    auto a = exaktWert(e.exakt, 0, e.a);
    auto b = exaktWert(e.exakt, 1, e.b);
    auto c = exaktWert(e.exakt, 2, e.c);
    if (!a || !b || !c)
        return std::nullopt;
    return TExakterVektorR3{std::move(*a), std::move(*b), std::move(*c)};
}

std::optional<mpq_class> TEuklidGeoR3::exaktesD(const TEbeneInKoordinaten& e)
{
    return exaktWert(e.exakt, 3, e.d);
}

// Empty for a radius known only through its square, such as the root of 2. Where the square is
// enough, exaktesRadiusQuadrat is the better source because it tries both slots.
std::optional<mpq_class> TEuklidGeoR3::exakterRadius(const TKugel& k)
{
    return exaktWert(k.exakt, 0, k.radius);
}

std::optional<mpq_class> TEuklidGeoR3::exakterRadius(const TKreisR3& k)
{
    return exaktWert(k.exakt, 0, k.radius);
}

namespace {

// A sphere and a circle carry the exact value of their radius in slot 0
// and, where the radius is a root, its exact square in slot 1.
template <class TRund>
std::optional<mpq_class> radiusQuadratVon(const TRund& k)
{
    // An exact radius is squared without loss, so slot 1 is consulted only if slot 0 yields
    // nothing.
    if (const auto r = TEuklidGeoR3::exakterRadius(k))
        return *r * *r;
    return exaktWert(k.exakt, 1, k.radius);
}

// k with the radius rounded once from r (or from the root of q2), carrying
// r and q2.
template <class TRund>
TRund mitQuadratUndWurzel(TRund k, const mpq_class& q2, std::optional<mpq_class> r)
{
    // The radius must be set before the next line, which ties both slots to its rounded value.
    // That line also moves r away, so r must not be read after it. q2 must not be negative, as its
    // root may be taken.
    k.radius = r ? gerundet(*r) : wurzelGerundet(q2);
    k.exakt = exaktAnteil({k.radius, k.radius}, {std::move(r), q2});
    return k;
}

}  // namespace

// Three decimals, unless they would show a nonzero x as 0: 0.0004 is then written in the general
// format. Unlike zahl, there is no test for rounding noise here, so a tiny remainder of a
// calculation is shown too.
std::string TEuklidGeoR3::zahl3(long double x)
{
    const std::string text = floatToStrGerundet(3, x);
    if (x != 0 && text.find_first_of("123456789") == std::string::npos)
        return floatToDezimalStr(x);
    return text;
}

// Takes the components from the exact record just built, so the rounded numbers and the exact
// values belong together. The slot order x, y, z is the one exakt reads; changing one side means
// changing the other.
TVektorR3 TEuklidGeoR3::exakterVektor(const TExakterVektorR3& q)
{
    TVektorR3 v;
    v.exakt = exaktGerundet({q.x, q.y, q.z});
    const std::vector<long double> w = gerundetWerte(v.exakt);
    v.x = w[0];
    v.y = w[1];
    v.z = w[2];
    return v;
}

// Same procedure as exakterVektor with four slots: a, b, c, then d. exakteNormale, exaktesD,
// koeffizienten and ebenenGleichung rely on this order.
TEbeneInKoordinaten TEuklidGeoR3::exakteEbene(const TExakterVektorR3& n, const mpq_class& d)
{
    TEbeneInKoordinaten e;
    e.exakt = exaktGerundet({n.x, n.y, n.z, d});
    const std::vector<long double> w = gerundetWerte(e.exakt);
    e.a = w[0];
    e.b = w[1];
    e.c = w[2];
    e.d = w[3];
    return e;
}

std::optional<mpq_class> TEuklidGeoR3::exaktesRadiusQuadrat(const TKreisR3& k)
{
    return radiusQuadratVon(k);
}

std::optional<mpq_class> TEuklidGeoR3::exaktesRadiusQuadrat(const TKugel& k)
{
    return radiusQuadratVon(k);
}

// Passes no rational root, so the circle gets its exact square only, even for a square such as
// 9/4. Without q2 the circle comes back unchanged, with whatever exact part it had.
TKreisR3 TEuklidGeoR3::mitRadiusQuadrat(TKreisR3 k, const std::optional<mpq_class>& q2)
{
    return q2 ? mitQuadratUndWurzel(std::move(k), *q2, std::nullopt) : k;
}

// Unlike the circle, the sphere also hands on what rationaleWurzel finds. For q2 = 9/4 the root
// 3/2 lands in slot 0, and exakterRadius can then deliver it.
TKugel TEuklidGeoR3::mitRadiusQuadrat(TKugel k, const std::optional<mpq_class>& q2)
{
    return q2 ? mitQuadratUndWurzel(std::move(k), *q2, exaktR3::rationaleWurzel(*q2)) : k;
}

// Attaches q to the radius that k already has; the rounded radius itself isn't recalculated, so q
// must be the exact value of that same number. An empty q clears the exact part, where
// mitRadiusQuadrat would keep it.
TKugel TEuklidGeoR3::mitRadius(TKugel k, const std::optional<mpq_class>& q)
{
    k.exakt = q ? exaktAnteil({k.radius}, {q}) : TExakt{};
    return k;
}

TKreisR3 TEuklidGeoR3::mitRadius(TKreisR3 k, const std::optional<mpq_class>& q)
{
    k.exakt = q ? exaktAnteil({k.radius}, {q}) : TExakt{};
    return k;
}

// With both exact values the quotient is rounded once: 1/10 by 3/10 gives the rounded 1/3, while a
// / b would divide two numbers already rounded. An exact divisor of 0 is kept away from the
// rational division, which can't represent it, and goes to the floating-point one.
long double TEuklidGeoR3::quotient(long double a, const std::optional<mpq_class>& qa, long double b,
                                   const std::optional<mpq_class>& qb)
{
    if (qa && qb && sgn(*qb) != 0)
        return gerundet(*qa / *qb);
    return a / b;
}

// Each coefficient keeps its own exact value or none, unlike exakteNormale, which needs the three
// of the normal together. A calculation with two exact coefficients can thus stay exact although a
// third is not.
std::array<exaktR3::TZahlR3, 4> TEuklidGeoR3::koeffizienten(const TEbeneInKoordinaten& e)
{
    return {{{e.a, exaktWert(e.exakt, 0, e.a)},
             {e.b, exaktWert(e.exakt, 1, e.b)},
             {e.c, exaktWert(e.exakt, 2, e.c)},
             {e.d, exaktWert(e.exakt, 3, e.d)}}};
}

TVektorR3 TEuklidGeoR3::vektorAus(const exaktR3::TZahlR3& x, const exaktR3::TZahlR3& y,
                                  const exaktR3::TZahlR3& z) const
{
    // One coordinate without an exact value makes the whole vector inexact; exact parts of the
    // other two are then dropped.
    if (x.q && y.q && z.q)
        return exakterVektor({*x.q, *y.q, *z.q});
    return erzeugeVektor(x.wert, y.wert, z.wert);
}

bool TEuklidGeoR3::istNullVektor(const TVektorR3& p) const
{
    // The pattern of the methods that follow: decide on exact values if the operands have them,
    // else hand over to the tolerance test of the base class. The base call must stay qualified,
    // since the bare name would call this method again.
    if (const auto q = exakt(p))
        return exaktR3::istNull(*q);
    return TEuklidGeo::istNullVektor(p);
}

bool TEuklidGeoR3::sindIdentisch(const TVektorR3& p1, const TVektorR3& p2) const
{
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    // Both points must be exact. If one is not, the two are compared by the tolerance rule, as its
    // true position is known only within its rounding.
    if (q1 && q2)
        return exaktR3::gleich(*q1, *q2);
    return TEuklidGeo::sindIdentisch(p1, p2);
}

// An exact difference stays exact in the result, so tests on it, such as istNullVektor or
// linearUnabhaengig, can decide without tolerance too.
TVektorR3 TEuklidGeoR3::vektorDifferenz(const TVektorR3& p1, const TVektorR3& p2) const
{
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    if (q1 && q2)
        return exakterVektor(exaktR3::differenz(*q1, *q2));
    return TEuklidGeo::vektorDifferenz(p1, p2);
}

// For dependent vectors skalar is the factor in p1 = skalar*p2: (2;4;6) and (1;2;3) give 6/3 = 2
// and the result false. If an exact vector is null, the result is false as well but skalar stays
// untouched, so callers must initialise it or rule out null vectors.
bool TEuklidGeoR3::linearUnabhaengig(const TVektorR3& p1, const TVektorR3& p2,
                                     long double& skalar) const
{
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    if (!q1 || !q2)
        return TEuklidGeo::linearUnabhaengig(p1, p2, skalar);
    if (exaktR3::istNull(*q1) || exaktR3::istNull(*q2))
        return false;
    // The factor from the largest component of p2, as for inexact data,
    // chosen on the exact values: a component far below the 80-bit range
    // rounds to 0 and would be no divisor.
    const mpq_class bx = abs(q2->x);
    const mpq_class by = abs(q2->y);
    const mpq_class bz = abs(q2->z);
    if (bx >= by && bx >= bz)
        skalar = gerundet(q1->x / q2->x);
    else if (by >= bz)
        skalar = gerundet(q1->y / q2->y);
    else
        skalar = gerundet(q1->z / q2->z);
    // The cross product decides, not skalar, which is also set for independent vectors and then
    // only describes one component.
    return !exaktR3::istNull(exaktR3::kreuz(*q1, *q2));
}

// s must be the scalar product of u and v that the caller has already calculated. With exact
// vectors it is ignored and the product is formed anew.
bool TEuklidGeoR3::skalarNull(long double s, const TVektorR3& u, const TVektorR3& v) const
{
    const auto qu = exakt(u);
    const auto qv = exakt(v);
    if (qu && qv)
        return sgn(exaktR3::skalar(*qu, *qv)) == 0;
    // The components carry the rounding of their own size and the products
    // and sums theirs (core/nullRegel.h); s is that same sum.
    const nullRegel::TFehler f = fehlerR3::skalar(fehlerR3::gerundet(u), fehlerR3::gerundet(v));
    // Tests the caller's s against the error bound of the sum formed here; only the bound of f is
    // used, not its value.
    return nullRegel::istNull(nullRegel::TFehler{s, f.fehler});
}

bool TEuklidGeoR3::erfuelltGleichung(const TEbeneInKoordinaten& ebene, const TVektorR3& p) const
{
    const auto qn = exakteNormale(ebene);
    const auto qp = exakt(p);
    const auto qd = exaktesD(ebene);
    if (qn && qp && qd)
        return exaktR3::skalar(*qn, *qp) == *qd;
    // The missing exact d sends the call to the rounding branch of the overload below, even if one
    // of the operands was exact.
    return erfuelltGleichung(TVektorR3{ebene.a, ebene.b, ebene.c}, p, ebene.d, std::nullopt);
}

bool TEuklidGeoR3::erfuelltGleichung(const TVektorR3& n, const TVektorR3& p, long double d,
                                     const std::optional<mpq_class>& qd) const
{
    const auto qn = exakt(n);
    const auto qp = exakt(p);
    if (qn && qp && qd)
        return exaktR3::skalar(*qn, *qp) == *qd;
    // Each number carries its rounding, and the products and sums theirs
    // (core/nullRegel.h).
    using nullRegel::gerundet;
    // The error bound grows with the single products, not with the small result: for
    // n=(0.1;0.2;0.3), p=(1;1;1) and d=0.6 a difference in the last binary digits still counts as
    // 0.
    return nullRegel::istNull(gerundet(n.x) * gerundet(p.x) + gerundet(n.y) * gerundet(p.y) +
                              gerundet(n.z) * gerundet(p.z) - gerundet(d));
}

// Tells whether the distance of p and q is smaller than (negative), equal to (0) or larger than
// (positive) r. For (3;4;0), the origin and r=5 it compares 25 with 25 and gives 0; with r=6 it is
// 25 against 36, negative. Squares avoid a root, which would not be rational in general.
int TEuklidGeoR3::vergleicheAbstand(const TVektorR3& p, const TVektorR3& q, long double r,
                                    const std::optional<mpq_class>& rExakt) const
{
    const auto qp = exakt(p);
    const auto qq = exakt(q);
    if (qp && qq && rExakt) {
        const TExakterVektorR3 d = exaktR3::differenz(*qp, *qq);
        // rExakt replaces r here, so both must stand for the same radius.
        return exaktR3::vergleiche(exaktR3::skalar(d, d), *rExakt * *rExakt);
    }
    // |p - q|^2 against r^2 (r >= 0, so the signs agree): each difference
    // carries the rounding of the two positions it is taken between
    // (core/nullRegel.h).
    using nullRegel::differenz;
    const nullRegel::TFehler dx = differenz(p.x, q.x), dy = differenz(p.y, q.y), dz = differenz(p.z, q.z);
    const nullRegel::TFehler rf = nullRegel::gerundet(r);
    return nullRegel::vorzeichen(dx * dx + dy * dy + dz * dz - rf * rf);
}

// The sign of a - b. Without both exact values, numbers that differ by no more than their rounding
// count as equal, so 0 is not proof of identical values.
int TEuklidGeoR3::vergleicheZahlen(long double a, const std::optional<mpq_class>& qa, long double b,
                                   const std::optional<mpq_class>& qb) const
{
    if (qa && qb)
        return exaktR3::vergleiche(*qa, *qb);
    return nullRegel::vorzeichen(nullRegel::differenz(a, b));
}

int TEuklidGeoR3::vergleicheAbstand(const TVektorR3& p, const TVektorR3& q, long double r) const
{
    // Without an exact radius the comparison takes the rounding branch even if both points are
    // exact. A caller that knows r exactly should pass it to the overload with rExakt.
    return vergleicheAbstand(p, q, r, std::nullopt);
}

int TEuklidGeoR3::vergleicheAbstand(const TVektorR3& p, const TVektorR3& q, const TKreisR3& kreis) const
{
    const auto qp = exakt(p);
    const auto qq = exakt(q);
    // Compares with the exact square, so a root as radius loses nothing: for the radius root of 2,
    // (1;1;0) and the origin give 2 against 2, exactly on the circle.
    const auto r2 = exaktesRadiusQuadrat(kreis);
    if (qp && qq && r2) {
        const TExakterVektorR3 d = exaktR3::differenz(*qp, *qq);
        return exaktR3::vergleiche(exaktR3::skalar(d, d), *r2);
    }
    return vergleicheAbstand(p, q, kreis.radius, std::nullopt);
}

int TEuklidGeoR3::vergleicheAbstand(const TVektorR3& p, const TVektorR3& q, const TKugel& kugel) const
{
    const auto qp = exakt(p);
    const auto qq = exakt(q);
    // Same procedure as for the circle, with the square taken from slot 0 or slot 1 of the sphere.
    // If anything exact is missing, the rounded radius is used and rounding is allowed for.
    const auto r2 = exaktesRadiusQuadrat(kugel);
    if (qp && qq && r2) {
        const TExakterVektorR3 d = exaktR3::differenz(*qp, *qq);
        return exaktR3::vergleiche(exaktR3::skalar(d, d), *r2);
    }
    return vergleicheAbstand(p, q, kugel.radius, std::nullopt);
}

// Compares the distance of two centres with the sum and the difference of radii given only by
// their exact squares. Delivers nothing unless both centres and both squares are exact; the caller
// then needs another way, such as vergleicheRadien.
std::optional<TEuklidGeoR3::TRadienVergleich> TEuklidGeoR3::vergleicheRadienQuadrate(
    const TVektorR3& m1, const std::optional<mpq_class>& rr1, const TVektorR3& m2,
    const std::optional<mpq_class>& rr2) const
{
    const auto q1 = exakt(m1);
    const auto q2 = exakt(m2);
    if (!q1 || !q2 || !rr1 || !rr2)
        return std::nullopt;
    // D against r1 + r2 and |r1 - r2| by the sign of
    // D^2 - r1^2 - r2^2 -+ 2*sqrt(r1^2*r2^2).
    const TExakterVektorR3 d = exaktR3::differenz(*q1, *q2);
    const mpq_class dd = exaktR3::skalar(d, d);
    const mpq_class rest = dd - *rr1 - *rr2;
    // The 4 is the factor 2 drawn under the root. For r1^2=2, r2^2=8 and D^2=18, rest is 8 and
    // produkt 64: 8-8=0 means the distance equals the sum, 8+8=16 that it is larger than the
    // difference.
    const mpq_class produkt = 4 * *rr1 * *rr2;
    TRadienVergleich v;
    v.gleicheMitte = sgn(dd) == 0;
    v.gleicheRadien = *rr1 == *rr2;
    // The plus sign belongs to the difference, because -(r1-r2)^2 contributes +2*r1*r2; the minus
    // sign in the next call belongs to the sum.
    v.zurDifferenz = vorzeichenMitWurzel(rest, 1, produkt);
    v.zurSumme = vorzeichenMitWurzel(rest, -1, produkt);
    return v;
}

TEuklidGeoR3::TRadienVergleich TEuklidGeoR3::vergleicheRadien(const TVektorR3& m1, long double r1,
                                                             const std::optional<mpq_class>& q1,
                                                             const TVektorR3& m2, long double r2,
                                                             const std::optional<mpq_class>& q2) const
{
    // The exact radii are used as a pair only, since sum and difference need both. Exact centres
    // are still tested exactly for coincidence, because that test compares with a 0 given exactly.
    const bool exakteRadien = q1 && q2;
    TRadienVergleich v;
    v.gleicheMitte = vergleicheAbstand(m1, m2, 0, mpq_class(0)) == 0;
    v.gleicheRadien = vergleicheZahlen(r1, q1, r2, q2) == 0;
    // The absolute value keeps the comparison radius from being negative, which vergleicheAbstand
    // requires. Example: radii 5 and 3 with centres 2 apart give 0 here and a negative zurSumme.
    v.zurDifferenz = vergleicheAbstand(
        m1, m2, std::fabs(r1 - r2), exakteRadien ? std::optional<mpq_class>(abs(*q1 - *q2)) : std::nullopt);
    v.zurSumme = vergleicheAbstand(m1, m2, r1 + r2,
                                   exakteRadien ? std::optional<mpq_class>(*q1 + *q2) : std::nullopt);
    return v;
}

// The sign of the length of a1-b1 minus the length of a2-b2, taken from the squares. One inexact
// end point out of four is enough to move the whole comparison to the rounding branch.
int TEuklidGeoR3::vergleicheStrecken(const TVektorR3& a1, const TVektorR3& b1, const TVektorR3& a2,
                                     const TVektorR3& b2) const
{
    const auto qa1 = exakt(a1);
    const auto qb1 = exakt(b1);
    const auto qa2 = exakt(a2);
    const auto qb2 = exakt(b2);
    if (qa1 && qb1 && qa2 && qb2) {
        const TExakterVektorR3 d1 = exaktR3::differenz(*qa1, *qb1);
        const TExakterVektorR3 d2 = exaktR3::differenz(*qa2, *qb2);
        return exaktR3::vergleiche(exaktR3::skalar(d1, d1), exaktR3::skalar(d2, d2));
    }
    // The squares of the lengths: each difference carries the rounding of
    // the positions it is taken between, not only of its own size.
    using nullRegel::differenz;
    const nullRegel::TFehler x1 = differenz(a1.x, b1.x), y1 = differenz(a1.y, b1.y), z1 = differenz(a1.z, b1.z);
    const nullRegel::TFehler x2 = differenz(a2.x, b2.x), y2 = differenz(a2.y, b2.y), z2 = differenz(a2.z, b2.z);
    return nullRegel::vorzeichen(x1 * x1 + y1 * y1 + z1 * z1 - (x2 * x2 + y2 * y2 + z2 * z2));
}

// b is the vertex: the angle is right if (a-b)*(c-b) is 0. That also holds when a or c coincides
// with b, so callers who need a real angle must rule out identical points themselves.
bool TEuklidGeoR3::rechterWinkel(const TVektorR3& a, const TVektorR3& b, const TVektorR3& c) const
{
    const auto qa = exakt(a);
    const auto qb = exakt(b);
    const auto qc = exakt(c);
    if (qa && qb && qc)
        return sgn(exaktR3::skalar(exaktR3::differenz(*qa, *qb), exaktR3::differenz(*qc, *qb))) == 0;
    // The differences carry the rounding of the positions (core/nullRegel.h).
    using nullRegel::differenz;
    return nullRegel::istNull(differenz(a.x, b.x) * differenz(c.x, b.x) + differenz(a.y, b.y) * differenz(c.y, b.y) +
                              differenz(a.z, b.z) * differenz(c.z, b.z));
}

bool TEuklidGeoR3::gestreckterWinkel(const TVektorR3& a, const TVektorR3& b, const TVektorR3& c) const
{
    // True if a and c lie on opposite sides of b on one line. A null u has no direction, and a = b
    // would give no side, hence both are excluded before the parameter is calculated.
    const TVektorR3 u = vektorDifferenz(c, b);
    if (istNullVektor(u) || sindIdentisch(a, b))
        return false;
    // The parameter of a counts from b towards c: with b the origin and c=(1;0;0), a=(-2;0;0) has
    // t=-2 and forms a straight angle, a=(2;0;0) has t=2 and does not.
    const TLageAufTraeger lage = lageAufStrecke(b, c, a);
    return lage.aufGerade && !lage.abAnfang();
}

bool TEuklidGeoR3::aufLot(const TVektorR3& fuss, const TVektorR3& n, const TVektorR3& p) const
{
    // The null test comes first because with exact data any cross product with a null n is 0, and
    // every point p would count as lying on the perpendicular.
    return !istNullVektor(n) && lageAufTraeger(fuss, n, p).aufGerade;
}

bool TEuklidGeoR3::istEckpunkt(const TVektorR3& p, const TPunktePaarR3& strecke) const
{
    return sindIdentisch(p, strecke.punkt1) || sindIdentisch(p, strecke.punkt2);
}

bool TEuklidGeoR3::gleicheRichtung(const TVektorR3& u, const TVektorR3& w) const
{
    long double t = 0;
    // linearUnabhaengig returns false for a null vector too, so without this test null vectors
    // could not be told from parallel ones.
    if (istNullVektor(u) || istNullVektor(w))
        return false;
    // The call on the left must run first, as it fills t. For u=(2;0;0) and w=(-1;0;0) t is -2:
    // parallel, but of opposite direction.
    return !linearUnabhaengig(u, w, t) && t > 0;
}

bool TEuklidGeoR3::habenGemeinsamenEckpunkt(const TPunktePaarR3& strecke1,
                                           const TPunktePaarR3& strecke2, TVektorR3& p) const
{
    // p is written only on success. If both ends are shared, the first end of strecke1 wins, and
    // the value comes from strecke1 even where the ends agree only within the tolerance.
    if (istEckpunkt(strecke1.punkt1, strecke2)) {
        p = strecke1.punkt1;
        return true;
    }
    if (istEckpunkt(strecke1.punkt2, strecke2)) {
        p = strecke1.punkt2;
        return true;
    }
    return false;
}

TEuklidGeoR3::TLageAufTraeger TEuklidGeoR3::lageAufTraeger(const TVektorR3& a, const TVektorR3& u,
                                                           const TVektorR3& p) const
{
    // Gives u merely the rounding of its own components. A direction formed as the difference of
    // two points carries more than that, which is why lageAufStrecke exists.
    return lageAufTraeger(a, u, fehlerR3::gerundet(u), p);
}

TEuklidGeoR3::TLageAufTraeger TEuklidGeoR3::lageAufStrecke(const TVektorR3& a, const TVektorR3& b,
                                                           const TVektorR3& p, const fehlerR3::TVektorF* pf) const
{
    // t is 0 at a and 1 at b. The direction is handed over twice: as a vector, for the exact
    // branch, and with the rounding of both end points, for the tolerance of the other one.
    return lageAufTraeger(a, vektorDifferenz(b, a), fehlerR3::differenz(b, a), p, pf);
}

fehlerR3::TVektorF TEuklidGeoR3::schnittPunktF(const TVektorR3& a, const fehlerR3::TVektorF& uf, const TVektorR3& b,
                                               const fehlerR3::TVektorF& vf)
{
    // a + r*u = b + t*v gives r*(u x v) = (b - a) x v.
    const fehlerR3::TVektorF n = fehlerR3::kreuz(uf, vf);
    // Multiplying both sides by n = u x v isolates r. For a=(0;0;0), u=(1;0;0), b=(2;-1;0),
    // v=(0;1;0), n is (0;0;1), the numerator 2 and the point (2;0;0). Parallel lines make n null
    // and must be excluded beforehand; for skew lines the result is merely a point of the first
    // line.
    const nullRegel::TFehler r =
        fehlerR3::skalar(fehlerR3::kreuz(fehlerR3::differenz(b, a), vf), n) / fehlerR3::laengeQuadrat(n);
    return fehlerR3::summe(fehlerR3::gerundet(a), fehlerR3::mal(r, uf));
}

TEuklidGeoR3::TLageAufTraeger TEuklidGeoR3::lageAufTraeger(const TVektorR3& a, const TVektorR3& u,
                                                           const fehlerR3::TVektorF& uf,
                                                           const TVektorR3& p, const fehlerR3::TVektorF* pf) const
{
    TLageAufTraeger lage;
    const TVektorR3 d = vektorDifferenz(p, a);
    const auto qa = exakt(a);
    const auto qu = exakt(u);
    const auto qp = exakt(p);
    if (qa && qu && qp) {
        const TExakterVektorR3 qd = exaktR3::differenz(*qp, *qa);
        const mpq_class uu = exaktR3::skalar(*qu, *qu);
        lage.aufGerade = exaktR3::istNull(exaktR3::kreuz(qd, *qu));
        // A null u makes the cross product 0 for any p, so aufGerade is true but there is no
        // parameter to divide for; tExakt then stays empty. Off the line no parameter is set
        // either.
        if (lage.aufGerade && sgn(uu) != 0) {
            // Projection of p - a on u: for d=(3;0;0) and u=(2;0;0) this is 6/4, so t is 1.5. The
            // exact value is kept beside the rounded one.
            lage.tExakt = exaktR3::skalar(qd, *qu) / uu;
            lage.t = gerundet(*lage.tExakt);
        }
        return lage;
    }
    // d = p - a carries the rounding of both positions (of p's construction
    // where pf is given), u the rounding uf (core/nullRegel.h). On the line:
    // d x u is 0 within the rounding each of its components carries. The
    // parameter t = d*u / u*u carries the rounding of d, u and the division;
    // spiel is that bound.
    const fehlerR3::TVektorF df =
        pf ? fehlerR3::differenz(*pf, fehlerR3::gerundet(a)) : fehlerR3::differenz(p, a);
    // Calculated before the early returns below, so that spiel is set on them too. It divides by
    // u*u, so u must not be null on this path; gestreckterWinkel, aufLot and lagePunktStrecke test
    // that first.
    const nullRegel::TFehler tf = fehlerR3::skalar(df, uf) / fehlerR3::laengeQuadrat(uf);
    lage.spiel = tf.fehler;
    // Skipped when pf is given, because d is formed from the plain position of p and knows nothing
    // of the error from its construction.
    if (!pf && istNullVektor(d)) {
        lage.aufGerade = true;
        return lage;
    }
    if (!fehlerR3::istNull(fehlerR3::kreuz(df, uf)))
        return lage;
    lage.aufGerade = true;
    // With pf the value comes from the same calculation as its bound; otherwise from the plain
    // vectors d and u.
    lage.t = pf ? tf.wert : skalarProdukt(d, u) / skalarProdukt(u, u);
    return lage;
}

TPunktLage TEuklidGeoR3::lagePunktStrecke(const TVektorR3& p, const std::string& pName,
                                          const TPunktePaarR3& strecke,
                                          const std::string& punktName1,
                                          const std::string& punktName2)
{
    // Besides the result, the method writes its reasoning step by step as text lines, so the order
    // of calculations and lines belongs together. The 2 is the number of decimals in the text
    // only; the tests use the full values.
    zeileAnfuegen("Bestimmung der Lage des Punktes "s + pName + "=" + vektorToStr(p, 2) +
                  " bzgl. der Strecke mit den Endpunkten " + punktName1 + "=" +
                  vektorToStr(strecke.punkt1, 2) + " und " + punktName2 + "=" +
                  vektorToStr(strecke.punkt2, 2));
    const TVektorR3 d1 = vektorDifferenz(strecke.punkt2, strecke.punkt1);
    zeileAnfuegen("d1 = "s + vektorToStr(d1, 2) + " ist der Vektor von " + punktName1 + " nach " +
                  punktName2 + ".");
    const TVektorR3 d2 = vektorDifferenz(p, strecke.punkt1);
    zeileAnfuegen("d2 = "s + vektorToStr(d2, 2) + " ist der Vektor von " + punktName1 + " nach " +
                  pName);

    // A null d2 is 0*d1. Against a segment whose ends coincide (null d1)
    // any other d2 is no multiple of d1.
    TLageAufTraeger lage;
    // The null test of d2 must precede that of d1: a point equal to the first end lies on the
    // segment even if both ends coincide. If only d1 is null, lage stays as initialised and the
    // point is off the segment.
    if (istNullVektor(d2))
        lage.aufGerade = true;
    else if (!istNullVektor(d1))
        lage = lageAufStrecke(strecke.punkt1, strecke.punkt2, p);
    const long double t = lage.t;
    if (!lage.aufGerade) {
        zeileAnfuegen("Da d1 und d2 keine Vielfache voneinander sind, liegt der Punkt "s + pName +
                      " nicht auf der Strecke.");
        return TPunktLage::liegtNichtAuf;
    }
    // Both ends belong to the segment. For d1=(2;0;0) and d2=(3;0;0) t is 1.5: on the line, but
    // beyond the second end.
    if (!lage.abAnfang() || !lage.bisEnde()) {
        zeileAnfuegen("Zwar ist d2=t*d1, aber da der Faktor t (="s + floatToDezimalStr(t) +
                      ") keine Zahl zwischen 0 und 1 " + "(einschließlich) ist, liegt der Punkt " +
                      pName + " nicht auf der Strecke.");
        return TPunktLage::liegtNichtAuf;
    }
    zeileAnfuegen("Da d2=t*d1 und der Faktor t (="s + floatToDezimalStr(t) +
                  ") eine Zahl zwischen 0 und 1 " + "(einschließlich) ist, liegt der Punkt " +
                  pName + " auf der Strecke.");
    return TPunktLage::liegtAuf;
}

TVektorR3 TEuklidGeoR3::ortsVektorDerEbene(const TEbeneInKoordinaten& ebene)
{
    // Without this test a = b = c = 0 would divide by zero.
    if (!istEbene(ebene))
        return erzeugeNullVektorR3();
    naechster("Bestimmung eines Ortsvektors einer Ebene in Koordinatenform");
    zeileAnfuegen("Gleichung der Ebene: "s + ebeneToStr(ebene, 2));
    TVektorR3 p;
    const auto k = koeffizienten(ebene);
    const exaktR3::TZahlR3 null = exaktR3::ganzeZahlR3(0);
    // Takes the intercept on the first axis whose coefficient isn't 0: 2x+y=6 gives (3;0;0), and
    // 4y+z=2 gives (0;1/2;0). The quotient stays exact if d and the divisor are exact.
    if (!exaktR3::istNull(k[0])) {
        p = vektorAus(exaktR3::quotient(k[3], k[0]), null, null);
        zeileAnfuegen("Da der Koeffizient a von 0 verschieden ist, kann als x-Koordinate der "
                      "Quotient aus d und a gewählt werden. y- und z-Koordinate sind dann 0");
    } else if (!exaktR3::istNull(k[1])) {
        p = vektorAus(null, exaktR3::quotient(k[3], k[1]), null);
        zeileAnfuegen("Da der Koeffizient b von 0 verschieden ist, kann als y-Koordinate der "
                      "Quotient aus d und b gewählt werden. x- und z-Koordinate sind dann 0");
    } else {
        // No test for c is needed: istEbene has ruled out that a, b and c are 0 together.
        p = vektorAus(null, null, exaktR3::quotient(k[3], k[2]));
        zeileAnfuegen("Da der Koeffizient c von 0 verschieden ist, kann als z-Koordinate der "
                      "Quotient aus d und c gewählt werden. x- und y-Koordinate sind dann 0");
    }
    zeileAnfuegen("Ergebnis: "s + vektorToStr(p, 2));
    return p;
}

// ---- text forms ---------------------------------------------------------------

std::string TEuklidGeoR3::geradeToStr(const TGeradeR3& g, char r) const
{
    // The chain begins with a std::string, so the char r is appended as a character; "+" + r on
    // its own would be pointer arithmetic. This holds for the other text forms as well.
    return "(x;y;z)="s + vektorToStr(g.ortsVektor) + "+" + r + "*" +
           vektorToStr(g.richtungsVektor);
}

std::string TEuklidGeoR3::geradeToStr(const TGeradeR3& g, char r, int nachkomma) const
{
    return "(x;y;z)="s + vektorToStr(g.ortsVektor, nachkomma) + "+" + r + "*" +
           vektorToStr(g.richtungsVektor, nachkomma);
}

std::string TEuklidGeoR3::ebeneToStr(const TEbeneR3& e, char r, char s) const
{
    return "(x;y;z)="s + vektorToStr(e.ortsVektor) + "+" + r + "*" +
           vektorToStr(e.richtungsVektor1) + "+" + s + "*" + vektorToStr(e.richtungsVektor2);
}

std::string TEuklidGeoR3::ebeneToStr(const TEbeneR3& e, char r, char s, int nachkomma) const
{
    return "(x;y;z)="s + vektorToStr(e.ortsVektor, nachkomma) + "+" + r + "*" +
           vektorToStr(e.richtungsVektor1, nachkomma) + "+" + s + "*" +
           vektorToStr(e.richtungsVektor2, nachkomma);
}

std::string TEuklidGeoR3::ebeneToStr(const TEbeneInKoordinaten& e) const
{
    // No number of decimals selects the general format for a, b and c.
    return ebenenGleichung(e, std::nullopt);
}

std::string TEuklidGeoR3::ebeneToStr(const TEbeneInKoordinaten& e, int nachkomma) const
{
    return ebenenGleichung(e, nachkomma);
}

std::string TEuklidGeoR3::ebeneToStr(const TEbeneInHesseForm& e, int nachKomma) const
{
    // Writes the normal form n*(x-p)=0 with the vectors as stored; the normal is not scaled to
    // length 1.
    return vektorToStr(e.normalenVektor, nachKomma) + "*(x-" + vektorToStr(e.ortsVektor, nachKomma) +
           ")=0";
}

std::string TEuklidGeoR3::kreisToStr(const TKreisR3& k, char r, char s, int nachKomma) const
{
    // nachKomma applies to the centre and the plane; the radius is written in the general format.
    return "Kreismittelpunkt: "s + vektorToStr(k.mittelpunkt, nachKomma) +
           "; Kreisradius: " + floatToDezimalStr(k.radius) + "; " + "Kreisebene: " +
           ebeneToStr(k.ebene, r, s, nachKomma);
}

std::string TEuklidGeoR3::kugelToStr(const TKugel& k, int nachKomma) const
{
    return "Kugelmittelpunkt: "s + vektorToStr(k.mittelpunkt, nachKomma) +
           "; Kugelradius: " + floatToDezimalStr(k.radius);
}

std::string TEuklidGeoR3::kugelToStr(const TKugelInKoordinaten& k, int nachKomma) const
{
    std::string text;
    // Slots 0 to 3 are a to d here, not the normal and right side as for a plane. e is left out of
    // groesse and written in the general format.
    const Format f{nachKomma, &k.exakt,
                   std::max({geoToleranz::betrag(k.a), geoToleranz::betrag(k.b), geoToleranz::betrag(k.c),
                             geoToleranz::betrag(k.d)})};
    const std::string a = zahl(k.a, 0, f);
    // The factor a is shared by the three squares and is written three times. A negative number
    // brings its own sign, so no plus is put between the squares: a=-2 gives "-2*x^2-2*y^2-2*z^2".
    if (k.a == 1)
        text = "x^2+y^2+z^2";
    else if (k.a == -1)
        text = "-x^2-y^2-z^2";
    else if (k.a > 0)
        text = a + "*x^2+" + a + "*y^2+" + a + "*z^2";
    else
        text = a + "*x^2" + a + "*y^2" + a + "*z^2";
    // The linear terms always follow the quadratic part.
    text += linearerTerm(k.b, 1, "x", true, f);
    text += linearerTerm(k.c, 2, "y", true, f);
    text += linearerTerm(k.d, 3, "z", true, f);
    // Example: a=1, b=-2, c=0, d=4, e=3 gives "x^2+y^2+z^2 -2*x +4*z = 3"; the y term vanishes
    // because c is 0.
    return text + " = " + floatToDezimalStr(k.e);
}

std::string TEuklidGeoR3::streckeToStr(const TPunktePaarR3& strecke, int nachKomma) const
{
    return "["s + vektorToStr(strecke.punkt1, nachKomma) + ";" +
           vektorToStr(strecke.punkt2, nachKomma) + "]";
}

// Starts as null, so it may be dereferenced only after an object has been assigned.
TEuklidGeoR3* euklidGeoR3Global = nullptr;
