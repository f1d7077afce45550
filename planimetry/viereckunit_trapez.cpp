// Isosceles trapezoids from two sides: trapezAusAB finishes every
// trapezoid from a, b and one more quantity; a = c hands over to the
// rectangle and square solvers.

#include <cmath>

#include "planimetry/viereckunit.h"

#include "core/exakteZahl.h"

using enum TVierecksGroesse;

// Gives the sign of a-c (1, 0 or -1) only where it can be settled without rounding: from exact a
// and c, then from alpha, then from a result an earlier step left in trapezAGegenCBekannt. An
// empty result means undecided, not equal, so callers need a rounded fallback.
std::optional<int> TVierecksMethoden::trapezAGegenCExakt() const
{
    const auto a = exakt(seiteA);
    const auto c = exakt(seiteC);
    if (a && c)
        return *a == *c ? 0 : (*a > *c ? 1 : -1);
    // An acute alpha belongs to the longer base a, so the sign is reversed: alpha below 90° gives
    // 1, above 90° gives -1.
    if (const auto w = winkel(winkelA).exaktGegen90())
        return -*w;
    return trapezAGegenCBekannt;
}

// Returns x - t for the chosen root x of x^2+p*x+q, without subtracting two nearly equal rounded
// numbers. With p=-5, q=6, t=2 and the larger root: P=-1, Q=0, D=1, so gross=1, which is 3-2.
long double TVierecksMethoden::wurzelAbstand(const mpq_class& p, const mpq_class& q,
                                             bool groessere, const mpq_class& t)
{
    // y = x - t solves y^2 + P*y + Q = 0 with P = 2*t+p and the exact
    // Q = t^2+p*t+q; the root of the larger size is taken without
    // cancellation, the other as Q over it.
    const mpq_class P = 2 * t + p;
    const mpq_class Q = t * t + p * t + q;
    const mpq_class D = P * P - 4 * Q;
    // A discriminant that is zero or negative counts as 0, which leaves the double root -P/2.
    const long double w = sgn(D) > 0 ? wurzelGerundet(D) : 0;
    const long double gross = sgn(P) > 0 ? -(gerundet(P) + w) / 2 : (-gerundet(P) + w) / 2;
    // gross is 0 only if P and w both vanish; then t is taken as the root itself, and the test
    // avoids a division by zero.
    const long double klein = gross != 0 ? gerundet(Q) / gross : 0;
    // gross is the larger root where P <= 0.
    return groessere == !(sgn(P) > 0) ? gross : klein;
}

// Subtracts before rounding, so two values that agree in nearly all their digits still give an
// accurate difference. It is empty unless both quantities are known exactly.
std::optional<long double> TVierecksMethoden::exakteDifferenz(G x, G y) const
{
    const auto ex = exakt(x);
    const auto ey = exakt(y);
    if (ex && ey)
        return gerundet(*ex - *ey);
    return std::nullopt;
}

// Stores the rounded value together with the exact number, where a plain assignment through z
// supplies only the rounded one. For example a=8, b=5 and e=7 give c=(49-25)/8=3.
void TVierecksMethoden::exaktSetzen(G q, const mpq_class& w)
{
    ziel.setzen(q, gerundet(w), w);
}

// Returns the sign of (chosen root - t) without taking a square root, from the sign of the
// parabola at t and the side of its middle -p/2 on which t lies. The equation must have real
// roots. For p=-5, q=6, t=2.5 the value is -0.25, so the larger root 3 gives 1 and the smaller
// root 2 gives -1.
int TVierecksMethoden::wurzelGegen(const mpq_class& p, const mpq_class& q, bool groessere,
                                   const mpq_class& t)
{
    const mpq_class mitte = -p / 2;
    const int f = sgn(t * t + p * t + q);
    const int tGegenMitte = sgn(t - mitte);
    // A negative value puts t strictly between the roots.
    if (f < 0)
        return groessere ? 1 : -1;
    // A positive value puts t outside both roots, so they lie on the same side of it and groessere
    // plays no part: t=4 against 2 and 3 gives -1.
    if (f > 0)
        return tGegenMitte > 0 ? -1 : 1;
    // t is a root itself: the larger one above the middle, the smaller one
    // below it, the double root on it.
    if (tGegenMitte == 0)
        return 0;
    if ((tGegenMitte > 0) == groessere)
        return 0;
    // t is the root that was not asked for, so the larger one lies above it and the smaller one
    // below it.
    return groessere ? 1 : -1;
}

// Unlike trapezAGegenCExakt this always gives an answer, falling back to a comparison of the
// rounded sides. Both a and c must be set by then.
int TVierecksMethoden::trapezAGegenC() const
{
    if (const auto v = trapezAGegenCExakt())
        return *v;
    return planimetrieRegel::vergleiche(z(seiteA), z(seiteC));
}

// The horizontal projection of the leg, |a-c|/2, as a length without sign; callers take the
// direction from trapezAGegenC. The sources are tried from the most to the least accurate, because
// a difference of rounded sides loses digits when a and c are close.
long double TVierecksMethoden::trapezA1() const
{
    const auto a = exakt(seiteA);
    const auto c = exakt(seiteC);
    if (a && c)
        return gerundet(abs(*a - *c) / 2);
    const TWinkelWert alpha = winkel(winkelA);
    if (alpha.exakt && *alpha.exakt != 90 && (z(seiteB) > 0 || z(hoeheA) > 0)) {
        // The acute one of alpha and its supplement.
        const TWinkelWert w = gegen90(alpha) < 0 ? alpha : ergaenzung(alpha);
        // The acute angle keeps the cosine positive: b=10 and alpha=120° use 60° and give 5.
        // Without b the same length comes from ha*cos/sin.
        return z(seiteB) > 0 ? z(seiteB) * cosinusGrad(w)
                             : z(hoeheA) * cosinusGrad(w) / sinusGrad(w);
    }
    return std::fabs(z(seiteA) - z(seiteC)) / 2;
}

// Finds b-ha without cancellation, for use in sqrt(b^2-ha^2), which would lose its digits when ha
// is close to b. Empty means that no such source exists and the caller has only the rounded
// values.
std::optional<long double> TVierecksMethoden::trapezSchenkelUeberHoehe() const
{
    if (const auto w = exakt(winkelA)) {
        // 1 - sin(alpha) = 1 - cos(90° - alpha) = 2*sin((90° - alpha)/2)^2.
        const long double s = TWinkelWert::genau(abs(90 - *w) / 2).sinus();
        // For b=10 and alpha=60°, s is sin(15°)=0.2588 and the result 1.3397, which is 10-8.6603.
        // The absolute value above makes 120° give the same.
        return 2 * z(seiteB) * s * s;
    }
    const auto b = exakt(seiteB);
    const auto ha = exakt(hoeheA);
    if (b && ha)
        return gerundet(*b - *ha);
    // The remembered difference counts only while b and ha are still the very values it was stored
    // with; after a change of either it would describe another trapezoid.
    if (const auto& d = trapezSchenkelDifferenz;
        d && d->schenkel == z(seiteB) && d->hoehe == z(hoeheA))
        return d->differenz;
    return std::nullopt;
}

// Decides whether the trapezoid is a rectangle by b=ha. The rounded comparison comes last, since a
// slightly slanted leg can have the same rounded length as the height.
bool TVierecksMethoden::trapezHoeheIstSchenkel() const
{
    if (const auto d = trapezSchenkelUeberHoehe())
        return *d == 0;
    // ha = b just when a = c.
    if (trapezAGegenCBekannt)
        return *trapezAGegenCBekannt == 0;
    return planimetrieRegel::gleich(z(hoeheA), z(seiteB));
}

// Expects a=c to be settled already and b to be known. It sets alpha and ha, then leaves the rest
// to the square or rectangle solver, whose result it returns.
bool TVierecksMethoden::trapezRechteck()
{
    const bool quadrat = planimetrieRegel::gleich(z(seiteA), z(seiteB));
    zeile(quadrat ? "Da " + n(seiteA) + "=" + n(seiteB) + "=" + n(seiteC) + " liegt ein Quadrat vor"
                  : "Da " + n(seiteA) + "=" + n(seiteC) + " liegt ein Rechteck vor");
    z(winkelA) = 90;
    naechsterSchritt();
    zeile("Also gilt " + n(winkelA) + "=90°");
    z(hoeheA) = z(seiteB);
    naechsterSchritt();
    zeile("Also gilt " + n(hoeheA) + "=" + n(seiteB) + "=" + zahl(z(hoeheA)));
    return quadrat ? loesenQuadrat(seiteA) : rechteckAusSeite(seiteA, seiteB);
}

// Needs a and b; x names the third known quantity, which may be one that another solver has just
// computed. A value of 0 stands for "still unknown" throughout, so steps whose result is already
// there are skipped. Each case has to provide c before trapezAbschluss runs; false means no
// solution.
bool TVierecksMethoden::trapezAusAB(G x)
{
    const long double a = z(seiteA);
    const long double b = z(seiteB);
    bool fehler = false;
    switch (x) {
    case seiteC:
        if (trapezAGegenC() == 0)
            return trapezRechteck();
        break;
    case diagonaleE: {
        // From (a+c)/2 = m and (a-c)/2 = d: cos(alpha) = d/b, and c solves
        // c^2+2*d*c-(m-d)*(m+d) = 0. From typed a, b and e: the cosine and
        // b^2-e^2 from their exact values (e and b may be one 80-bit value).
        const auto& h = trapezHalbe;
        // trapezHalbe, filled by trapezAusBEHoehe, is valid only for the a and b stored with it,
        // hence the comparison of both.
        const bool halbe = h && h->a == a && h->b == b;
        const auto ea = exakt(seiteA);
        const auto eb = exakt(seiteB);
        const auto ee = exakt(diagonaleE);
        const bool getippt = !halbe && ea && eb && ee;
        // alpha is already there when trapezAusSeiteEAlpha calls, and is then left as it is.
        if (z(winkelA) == 0) {
            std::optional<long double> argument;
            if (halbe)
                argument = h->projektion / b;
            else if (getippt)
                argument = gerundet((*ea * *ea + *eb * *eb - *ee * *ee) / (2 * *ea * *eb));
            z(winkelA) = kosinusSatzWinkel(n(diagonaleE), n(seiteA), n(seiteB), n(winkelA),
                                           z(diagonaleE), a, b, fehler, argument);
            if (fehler)
                return false;
        }
        std::optional<TGenauePQ> pq;
        // With a=8 and c=4 the halves are m=6 and d=2, so p=4 and q=-(6-2)*(6+2)=-32; c^2+4*c-32=0
        // has the positive root 4.
        if (halbe)
            pq = TGenauePQ{2 * h->projektion, -(h->mitte - h->projektion) * (h->mitte + h->projektion)};
        else if (getippt)
            pq = TGenauePQ{-2 * b * cosinusGrad(ergaenzung(winkel(winkelA))),
                           gerundet(*eb * *eb - *ee * *ee)};
        // In the triangle of b, c and e the angle opposite e is 180°-alpha, hence the supplement.
        z(seiteC) = kosinusSatzNebenseite(n(diagonaleE), n(seiteC), n(seiteB), "180°-" + n(winkelA),
                                          ergaenzung(winkel(winkelA)), b, z(diagonaleE), fehler,
                                          false, pq);
        if (fehler)
            return false;
        // e^2 = b^2+a*c: from typed a, b and e, c is an exact number.
        if (ea && eb && ee && sgn(*ee * *ee - *eb * *eb) > 0)
            exaktSetzen(seiteC, (*ee * *ee - *eb * *eb) / *ea);
        break;
    }
    case hoeheA: {
        // With c known the trapezoid is a rectangle just when a = c; exact
        // sides or an exact alpha decide that where ha and b are one 80-bit
        // value though a1 is not 0.
        const std::optional<int> acExakt =
            z(seiteC) > 0 ? trapezAGegenCExakt() : std::optional<int>();
        // While c is unknown acExakt stays empty, and the question becomes whether ha equals b.
        if (acExakt ? *acExakt == 0 : trapezHoeheIstSchenkel()) {
            naechsterSchritt();
            zeile("Da " + n(hoeheA) + "=" + n(seiteB) + " liegt ein Rechteck vor, also gilt:");
            z(seiteC) = a;
            z(winkelA) = 90;
            zeile(n(winkelA) + "=90° und " + n(seiteC) + "=" + n(seiteA) + "=" + zahl(a));
            return rechteckAusSeite(seiteA, seiteB);
        }
        long double a1 = 0;
        std::string a1Name = "a1";
        const bool breit = z(seiteC) > 0 && trapezAGegenC() > 0;
        // c is known when trapezAusACVerschieden or the perimeter supplied it; a1 then follows
        // from the bases. Otherwise it is the second leg of the right triangle with hypotenuse b
        // and leg ha.
        if (z(seiteC) > 0) {
            a1 = trapezA1();
            a1Name = breit ? "(a-c)/2" : "(c-a)/2";
        } else {
            a1 = pythagorasKathete("a1", n(seiteB), n(hoeheA), b, z(hoeheA), fehler,
                                   trapezSchenkelUeberHoehe());
            if (fehler)
                return false;
            const TWinkelWert alpha = winkel(winkelA);
            // A known alpha decides which side of a the leg's foot lies
            // on; without it c = a-2*a1 is taken whenever it is positive.
            // a > 2*a1 is a^2 > 4*(b^2-ha^2) on typed values.
            const auto ea = exakt(seiteA);
            const auto eb = exakt(seiteB);
            const auto eha = exakt(hoeheA);
            const bool schmal =
                alpha.wert > 0 ? gegen90(alpha) < 0
                : ea && eb && eha
                    ? sgn(*ea * *ea - 4 * (*eb * *eb - *eha * *eha)) > 0
                    : planimetrieRegel::vergleiche(a, 2 * a1) > 0;
            // b > ha decided exactly: a and c differ by 2*a1 > 0.
            if (trapezSchenkelUeberHoehe())
                trapezAGegenCBekannt = schmal ? 1 : -1;
            // For b=5 and ha=4, a1 is 3. Without alpha, a=10 gives c=4, while a=5 is not above 6
            // and gives c=11.
            z(seiteC) = schmal ? a - 2 * a1 : a + 2 * a1;
            naechsterSchritt();
            if (alpha.wert > 0)
                zeile(schmal ? "Da alpha ein spitzer Winkel ist, gilt: c=a-2*a1=" + zahl(z(seiteC))
                             : "Da alpha ein stumpfer Winkel ist, gilt: c=a+2*a1=" +
                                   zahl(z(seiteC)));
            else
                zeile(schmal ? "Da a>2*a1, folgt c=a-2*a1=" + zahl(z(seiteC))
                             : "Da a<=2*a1, folgt c=a+2*a1=" + zahl(z(seiteC)));
            // A given acute alpha forces c=a-2*a1 even where a is too short: a=5 and a1=3 would
            // give c=-1.
            if (!seitePositiv(seiteC))
                return false;
        }
        if (z(winkelA) == 0) {
            if (trapezAGegenC() > 0) {
                z(winkelA) = cosinusWinkel(n(winkelA), n(seiteB), a1Name, a1, b, fehler);
                if (fehler)
                    return false;
            } else {
                // The arc cosine of a1/b is the acute base angle. Where a is not the longer base,
                // alpha is its supplement: a1=3 and b=5 give 53.13° and so alpha=126.87°.
                const long double t =
                    cosinusWinkel("180°-" + n(winkelA), n(seiteB), a1Name, a1, b, fehler);
                if (fehler)
                    return false;
                z(winkelA) = 180 - t;
                zeile("Folglich " + n(winkelA) + "=" + zahl(z(winkelA)) + "°");
            }
        }
        break;
    }
    case winkelA:
        // An exact comparison of a and c takes precedence over the test of the angle, which may
        // itself be a rounded result.
        if (const auto ac = trapezAGegenCExakt(); ac ? *ac == 0 : rechterWinkel(winkel(winkelA))) {
            zeile("Da " + n(winkelA) + "=90° liegt ein Rechteck vor");
            // c and ha are filled in only if still 0, because other solvers also come here with c
            // known.
            if (z(seiteC) == 0) {
                z(seiteC) = a;
                zeile("Folglich gilt " + n(seiteC) + "=" + n(seiteA) + "=" + zahl(z(seiteC)));
            }
            if (z(hoeheA) == 0) {
                z(hoeheA) = b;
                naechsterSchritt();
                zeile("Folglich gilt " + n(hoeheA) + "=" + n(seiteB) + "=" + zahl(z(hoeheA)));
            }
            return rechteckAusSeite(seiteA, seiteB);
        }
        // With c known, as after trapezAusACVerschieden or trapezAusBC, nothing is left to derive
        // here and only the completion runs.
        if (z(seiteC) == 0) {
            const bool spitz = gegen90(winkel(winkelA), true) < 0;
            const TWinkelWert w = spitz ? winkel(winkelA) : ergaenzung(winkel(winkelA));
            const long double a1 =
                cosinusKathete("a1", n(seiteB), spitz ? n(winkelA) : "180°-" + n(winkelA), w, b,
                               fehler);
            if (fehler)
                return false;
            // For a=4, b=6 and alpha=120° the acute angle is 60°, a1=3 and c=10.
            z(seiteC) = spitz ? a - 2 * a1 : a + 2 * a1;
            naechsterSchritt();
            zeile(spitz ? "Da alpha ein spitzer Winkel ist, gilt: c=a-2*a1=" + zahl(z(seiteC))
                        : "Da alpha ein stumpfer Winkel ist, gilt: c=a+2*a1=" + zahl(z(seiteC)));
            if (!seitePositiv(seiteC))
                return false;
        }
        break;
    case flaecheViereck:
        melden(keinLoesungsverfahrenText);
        return false;
    case umfangViereck:
        z(seiteC) = trapezSeiteAusUmfang(seiteC, fehler);
        if (fehler)
            return false;
        break;
    default:
        break;
    }
    return trapezAbschluss();
}

// The common completion of trapezAusAB: each quantity still unknown.
bool TVierecksMethoden::trapezAbschluss()
{
    // a, b and c must be known here. alpha comes first because ha and e are computed from it;
    // quantities that are already set keep their values.
    const long double a = z(seiteA);
    const long double b = z(seiteB);
    if (z(winkelA) == 0) {
        bool fehler = false;
        const long double a1 = trapezA1();
        if (trapezAGegenC() > 0) {
            z(winkelA) = cosinusWinkel(n(winkelA), n(seiteB), "(a-c)/2", a1, b, fehler);
            if (fehler)
                return false;
        } else {
            const long double t =
                cosinusWinkel("180°-" + n(winkelA), n(seiteB), "(c-a)/2", a1, b, fehler);
            if (fehler)
                return false;
            z(winkelA) = 180 - t;
            zeile("Folglich " + n(winkelA) + "=" + zahl(z(winkelA)) + "°");
        }
    }
    if (z(hoeheA) == 0)
        z(hoeheA) = sinusKatheteBerechnen(hoeheA, seiteB, winkelA);
    if (z(diagonaleE) == 0)
        z(diagonaleE) = kosinusSatzSeite(n(diagonaleE), n(seiteA), n(seiteB), n(winkelA),
                                         winkel(winkelA), a, b);
    if (z(flaecheViereck) == 0)
        z(flaecheViereck) = flaecheTrapez();
    if (z(umfangViereck) == 0)
        z(umfangViereck) = umfangTrapez();
    return true;
}

// Unequal bases go to trapezAusACVerschieden. Equal ones make a rectangle, so x only has to supply
// b before the rectangle solver takes over.
bool TVierecksMethoden::trapezAusAC(G x)
{
    if (trapezAGegenC() != 0)
        return trapezAusACVerschieden(x);
    // In a rectangle alpha is fixed at 90° and says nothing about b, so there is no unique
    // solution. The second argument tells whether the given angle at least agrees with that.
    if (x == winkelA) {
        abhaengigkeitMelden("Wegen a=c liegt ein Rechteck vor und daher ist alpha nicht "
                            "unabhängig von den beiden anderen Größen",
                            rechterWinkelErfuellt(winkel(winkelA)));
        return false;
    }
    zeile("Da " + n(seiteA) + "=" + n(seiteC) + " liegt ein Rechteck vor");
    z(winkelA) = 90;
    naechsterSchritt();
    zeile("Also gilt " + n(winkelA) + "=90°");
    bool fehler = false;
    switch (x) {
    case diagonaleE:
        // In the rectangle e is the hypotenuse over a and b.
        z(seiteB) = katheteBerechnen(seiteB, diagonaleE, seiteA, fehler);
        break;
    case hoeheA:
        z(seiteB) = z(hoeheA);
        naechsterSchritt();
        zeile("Da ein Rechteck vorliegt, gilt " + n(seiteB) + "=" + n(hoeheA) + "=" +
              zahl(z(seiteB)));
        break;
    case flaecheViereck:
        z(seiteB) = seiteAusFlaecheUndSeite(seiteA);
        break;
    case umfangViereck:
        z(seiteB) = seiteAusUmfang(seiteA, fehler);
        break;
    default:
        break;
    }
    if (fehler)
        return false;
    // ha is still 0 unless it was the given quantity, in which case b was taken from it above.
    if (z(hoeheA) == 0) {
        z(hoeheA) = z(seiteB);
        naechsterSchritt();
        zeile("Da ein Rechteck vorliegt, gilt " + n(hoeheA) + "=" + n(seiteB) + "=" +
              zahl(z(hoeheA)));
    }
    return rechteckAusSeite(seiteA, seiteB);
}

// Requires a and c to differ. Each case finds the leg b, if need be by way of ha, and then
// continues in trapezAusAB.
bool TVierecksMethoden::trapezAusACVerschieden(G x)
{
    const long double a = z(seiteA);
    const long double c = z(seiteC);
    const bool breit = trapezAGegenC() > 0;
    const long double a1 = trapezA1();
    const std::string a1Name = breit ? "(a-c)/2" : "(c-a)/2";
    // ha must be set before this is called: b is the hypotenuse over ha and a1, so a=10, c=4 and
    // ha=4 give a1=3 and b=5.
    auto bAusHoehe = [&] {
        z(seiteB) = pythagorasHypotenuse(n(seiteB), n(hoeheA), a1Name, z(hoeheA), a1);
        return trapezAusAB(hoeheA);
    };
    bool fehler = false;
    switch (x) {
    case diagonaleE: {
        std::optional<long double> d;
        // e and (a+c)/2 can nearly coincide in a flat trapezoid; their exact difference keeps ha
        // accurate there.
        if (const auto ee = exakt(diagonaleE), ea = exakt(seiteA), ec = exakt(seiteC); ee && ea && ec)
            d = gerundet(*ee - (*ea + *ec) / 2);
        z(hoeheA) = pythagorasKathete(n(hoeheA), n(diagonaleE), "(a+c)/2", z(diagonaleE),
                                      (a + c) / 2, fehler, d);
        if (fehler)
            return false;
        return bAusHoehe();
    }
    case hoeheA:
        return bAusHoehe();
    case winkelA: {
        const TWinkelWert alpha = winkel(winkelA);
        // These three checks come before b is computed: unequal bases exclude 90°, a>c needs an
        // acute alpha and a<c an obtuse one. An angle that contradicts the bases ends the
        // solution.
        if (rechterWinkel(alpha)) {
            meldenOderZeile("Da a und c verschieden sind, kann alpha nicht 90° sein", false);
            return false;
        }
        if (gegen90(alpha, true) > 0 && breit) {
            meldenOderZeile("Da a größer als c ist, kann alpha nicht stumpfwinklig sein", false);
            return false;
        }
        if (gegen90(alpha, true) < 0 && !breit) {
            meldenOderZeile("Da a kleiner als c ist, kann alpha nicht spitzwinklig sein", false);
            return false;
        }
        // b=a1/cos of the acute base angle: a=4, c=10 and alpha=120° give a1=3 and b=3/0.5=6.
        z(seiteB) = cosinusHypotenuse(n(seiteB), a1Name, breit ? n(winkelA) : "180°-" + n(winkelA),
                                      breit ? alpha : ergaenzung(alpha), a1, fehler);
        if (fehler)
            return false;
        return trapezAusAB(winkelA);
    }
    case flaecheViereck:
        if (z(hoeheA) == 0) {
            z(hoeheA) = 2 * z(flaecheViereck) / (a + c);
            naechsterSchritt();
            zeile("ha=2*A/(a+c)=" + zahl(z(hoeheA)));
        }
        return bAusHoehe();
    case umfangViereck:
        z(seiteB) = trapezSeiteAusUmfang(seiteB, fehler);
        if (fehler)
            return false;
        // All three sides are known now, so trapezAusAB only has to run the completion.
        return trapezAusAB(seiteC);
    default:
        return false;
    }
}

// Needs b and c. Each case finds a, and trapezAusAB completes the trapezoid.
bool TVierecksMethoden::trapezAusBC(G x)
{
    const long double b = z(seiteB);
    const long double c = z(seiteC);
    bool fehler = false;
    switch (x) {
    case diagonaleE:
        if (z(winkelA) == 0) {
            // The angle between b and c is 180°-alpha: b=5, c=3 and e=7 give 120°, so alpha=60°
            // and a=(49-25)/3=8.
            const long double t = kosinusSatzWinkel(n(diagonaleE), n(seiteB), n(seiteC),
                                                    "180°-" + n(winkelA), z(diagonaleE), b, c,
                                                    fehler);
            if (fehler)
                return false;
            z(winkelA) = 180 - t;
            zeile("Also " + n(winkelA) + "=" + zahl(z(winkelA)) + "°");
        }
        // a = (e^2-b^2)/c: typed b, c and e decide a = c exactly.
        if (const auto eb = exakt(seiteB), ec = exakt(seiteC), ee = exakt(diagonaleE);
            eb && ec && ee && !trapezAGegenCBekannt)
            trapezAGegenCBekannt = sgn((*ee * *ee - *eb * *eb) / *ec - *ec);
        // A sign found earlier, for instance by trapezAusSeiteEHoehe, is kept. Only without any
        // such sign does the computed angle decide.
        if (trapezAGegenCBekannt ? *trapezAGegenCBekannt == 0 : rechterWinkel(winkel(winkelA))) {
            z(seiteA) = c;
            z(hoeheA) = b;
            zeile("Da alpha=90°, liegt ein Rechteck vor und es gilt a=c=" + zahl(z(seiteA)));
            zeile("und ha=b=" + zahl(z(hoeheA)));
            return rechteckAusSeite(seiteA, seiteB);
        }
        z(seiteA) = kosinusSatzNebenseite(n(diagonaleE), n(seiteA), n(seiteB), n(winkelA),
                                          winkel(winkelA), b, z(diagonaleE), fehler);
        if (fehler)
            return false;
        if (const auto eb = exakt(seiteB), ec = exakt(seiteC), ee = exakt(diagonaleE);
            eb && ec && ee && sgn(*ee * *ee - *eb * *eb) > 0)
            exaktSetzen(seiteA, (*ee * *ee - *eb * *eb) / *ec);
        return trapezAusAB(winkelA);
    case hoeheA: {
        const long double a1 = pythagorasKathete("a1", n(seiteB), n(hoeheA), b, z(hoeheA), fehler,
                                                 trapezSchenkelUeberHoehe());
        if (fehler)
            return false;
        // A known alpha decides between the two trapezoids; otherwise, when
        // c-2*a1 is a positive length as well, the runs alternate.
        const TWinkelWert alpha = winkel(winkelA);
        // The margin relative to c keeps a rounding residue near 0 from passing as a second
        // trapezoid. For a1=3, c=10 allows a=16 and a=4, while c=5 allows only a=11.
        const bool zweiTrapeze = !(alpha.wert > 0) && c - 2 * a1 > c * 1e-12L;
        // ersteWahl is reached only if alpha is unknown and both trapezoids exist.
        const bool breit =
            alpha.wert > 0 ? gegen90(alpha) < 0
                      : !zweiTrapeze || ersteWahl(ersterDurchlaufAC);
        z(seiteA) = breit ? c + 2 * a1 : c - 2 * a1;
        // b > ha decided exactly: a and c differ by 2*a1 > 0.
        if (trapezSchenkelUeberHoehe())
            trapezAGegenCBekannt = breit ? 1 : -1;
        naechsterSchritt();
        zeile(breit ? "a=c+2*a1=" + zahl(z(seiteA)) : "a=c-2*a1=" + zahl(z(seiteA)));
        if (zweiTrapeze && breit) {
            zeile("Eine 2. Lösung ist a=c-2*a1=" + zahl(c - 2 * a1) +
                  " (wird bei erneuter Berechnung gewählt)");
            notiz("Bei erneuter Berechnung wird ein anderer Lösungsweg eingeschlagen");
        }
        // Needed for a given obtuse alpha, which forces a=c-2*a1 even if c is too short for it.
        if (!seitePositiv(seiteA))
            return false;
        return trapezAusAB(seiteC);
    }
    case winkelA:
        // e serves as a step towards a: b=5, c=3 and alpha=60° give e=7, and a^2-5*a+25=49 then
        // has the positive root a=8.
        z(diagonaleE) = kosinusSatzSeite(n(diagonaleE), n(seiteB), n(seiteC), "180°-" + n(winkelA),
                                         ergaenzung(winkel(winkelA)), b, c);
        z(seiteA) = kosinusSatzNebenseite(n(diagonaleE), n(seiteA), n(seiteB), n(winkelA),
                                          winkel(winkelA), b, z(diagonaleE), fehler);
        if (fehler)
            return false;
        // The case seiteC also catches a right angle, since a then equals c and trapezRechteck
        // takes over.
        return trapezAusAB(seiteC);
    case flaecheViereck:
        melden(keinLoesungsverfahrenText);
        return false;
    case umfangViereck:
        z(seiteA) = trapezSeiteAusUmfang(seiteA, fehler);
        if (fehler)
            return false;
        return trapezAusAB(seiteC);
    default:
        return false;
    }
}
