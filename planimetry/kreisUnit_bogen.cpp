// The circular sector and the circular segment: the rules of a pair of
// given quantities, the completion from r and s, and the sector's second
// solution from perimeter and area.

#include "planimetry/kreisUnit.h"

#include <cmath>

#include "core/Utils.h"

namespace {

// Solves a circular sector or segment of at most a half circle from two given quantities and
// writes the working as it goes. bogenEingabe reads the pair into the array and keeps its indices
// in eins and zwei, and bogenLoesen then picks the rule for that pair. The rules work towards r
// and s, often by way of ausRAlpha, and finish in ausRS, which fills in what is missing. An entry
// of 0 stands for unknown, so given values survive the completion. istSektor switches the formulas
// for U and A and decides which pairs can be solved in general.
constexpr long double pi = planimetriePi;

// The first text answers pairs without r that have no closed solution, the second a segment given
// by r with U or A.
const char* const keineVollstaendigeLoesung = "Keine vollständige elementare Lösung vorhanden";
const char* const keineLoesung = "Keine elementare Lösung vorhanden";

// t - sin(t) for 0 <= t <= pi; below 1 by its series t^3/3! - t^5/5! + ...,
// which the difference of t and sin(t) of a thin segment would cancel away.
long double bogenMinusSinus(long double t)
{
    // From 1 upward the plain difference keeps its digits (1 - sin(1) is about 0.16). The negated
    // test also sends a NaN this way, so it comes back as NaN instead of entering the series.
    if (!(t < 1))
        return t - std::sin(t);
    const long double t2 = t * t;
    long double glied = t * t2 / 6;
    long double summe = 0;
    // glied enters as t^3/6, and k = 2 divides by 4*5 to give t^5/120. For t = 0.1 the terms are
    // 1.6667e-4 and -8.33e-8. A t of 0, or one whose cube underflows, skips the loop and returns
    // 0.
    for (int k = 2; glied != 0 && k < 40; ++k) {
        summe += glied;
        glied = -glied * t2 / ((2 * k) * (2 * k + 1));
        // The terms alternate and shrink for t < 1, so the first one left out bounds the relative
        // truncation error, here by about 1e-22.
        if (std::fabs(glied) < std::fabs(summe) * 1e-22L)
            break;
    }
    return summe;
}

} // namespace

// Returns an empty string on success, otherwise the text of the error. The labels run in the order
// R, S, B, H, ALPHA, U with A last, and the pair tests in bogenLoesen name their quantities in
// that same order, so a change here has to be matched there.
std::string TKreisBogenMethoden::bogenEingabe(const TPlanimetrieGitter& eingabe,
                                              const char* umfangLabel,
                                              std::array<long double, 7>& werte)
{
    // eingabeLesen fills three slots because the zone reads triples with it; a pair uses the first
    // two.
    std::array<int, 3> gegeben{};
    const std::string fehler =
        eingabeLesen(eingabe,
                     {{"Radius (r=MB=MA)", R}, {"Sehne (s=AB)", S}, {"Bogen (b=AKB)", B},
                      {"Höhe (h=HK)", H}, {"Mittelpunktswinkel (alpha°)", ALPHA}, {umfangLabel, U}},
                     A, 2, werte, gegeben, "Es müssen genau zwei Werte eingegeben werden");
    eins = gegeben[0];
    zwei = gegeben[1];
    if (!fehler.empty())
        return fehler;
    // Angles stop at 180° because the rules describe shapes up to the half circle: the arc is
    // capped at pi*r and h at r. An alpha of 0 means it was not entered.
    if (werte[ALPHA] != 0 && groesser(werte[ALPHA], 180))
        return "Der Mittelpunktswinkel darf nicht größer als 180° sein";
    return "";
}

// ---- completions ----

bool TKreisBogenMethoden::ausRS()
{
    // Needs r and s and fills alpha, b, h, U and A in this order, since b is built on alpha and U
    // on b. Entries other than 0 are left alone, so a caller may set some beforehand. Example r =
    // 5, s = 6: alpha = 73.74°, b = 6.435, h = 1, and U = 16.435 for the sector or 12.435 for the
    // segment.
    const long double r = w(R);
    const long double s = w(S);
    if (kleiner(2 * r, s)) {
        meldung("Der Radius r darf nicht kleiner als s/2=" + zahl(s / 2) + " sein");
        return false;
    }
    bool fehler = false;
    if (w(ALPHA) == 0) {
        // A chord of 2*r is set to 180° directly. The arc sine would be at its limit there, where
        // rounding can push (s/2)/r above 1.
        if (gleich(2 * r, s)) {
            naechsterSchritt();
            zeile("Da die Sehne doppelt so lang wie der Radius ist, handelt es sich um einen Halbkreis");
            zeile("Also alpha=180°");
            w(ALPHA) = 180;
        } else {
            w(ALPHA) = 2 * sinusWinkel("alpha/2", "r", "s/2", r, s / 2, fehler);
        }
    }
    if (w(B) == 0) {
        naechsterSchritt();
        w(B) = r * w(ALPHA) * pi / 180;
        zeile("Es gilt b=pi*r*alpha/180=" + zahl(w(B)));
    }
    if (w(H) == 0) {
        // Relies on alpha having been set above or by the caller. With r = 5, s = 6 the root gives
        // h1 = 4 and h = 9/(5+4) = 1.
        if (!gleich(w(ALPHA), 180)) {
            const long double h1 = pythagorasKathete("h1", "r", "s/2", r, s / 2, fehler);
            // r - h1 = (s/2)^2/(r + h1), which a thin segment does not cancel.
            w(H) = (s / 2) * (s / 2) / (r + h1);
            zeile("Es folgt h=r-h1=" + zahl(w(H)));
        } else {
            naechsterSchritt();
            w(H) = r;
            zeile("Da ein Halbkreis vorliegt, gilt h=r=" + zahl(w(H)));
        }
    }
    if (w(U) == 0) {
        naechsterSchritt();
        // The sector is bounded by the arc and two radii, the segment by the arc and the chord.
        if (istSektor) {
            w(U) = w(B) + 2 * r;
            zeile("Es gilt U=b+2*r=" + zahl(w(U)));
        } else {
            w(U) = w(B) + s;
            zeile("Es gilt U=b+s=" + zahl(w(U)));
        }
    }
    if (w(A) == 0) {
        naechsterSchritt();
        if (istSektor) {
            w(A) = w(ALPHA) * pi / 180 * r * r / 2;
            zeile("Es gilt A=pi*r^2*alpha/360=" + zahl(w(A)));
        } else {
            // r^2/2*(t - sin(t)) with t the angle in radians: the sector
            // less the triangle without their difference.
            w(A) = r * r / 2 * bogenMinusSinus(gradToBogen(w(ALPHA)));
            // The text shows the formula as sector less triangle while the value comes from the
            // series form; with r = 5, s = 6 both give 16.0875 - 12 = 4.0875.
            zeile("Es gilt A=Sektorfläche-Dreiecksfläche=pi*r^2*alpha/360-s*(r-h)/2=" + zahl(w(A)));
        }
    }
    return true;
}

// Gets s = 2*r*sin(alpha/2) unless s is known already, then lets ausRS do the rest. For r = 5,
// alpha = 60° this is s = 5. At 180° the chord is the diameter and no sine is needed.
bool TKreisBogenMethoden::ausRAlpha()
{
    if (w(S) == 0) {
        if (!gleich(w(ALPHA), 180)) {
            w(S) = 2 * sinusKathete("s/2", "r", "alpha/2", w(R), w(ALPHA) / 2);
        } else {
            naechsterSchritt();
            w(S) = 2 * w(R);
            zeile("Da der Mittelpunktswinkel alpha 180° beträgt, liegt ein Halbkreis vor");
            zeile("Also gilt: s=2*r=" + zahl(w(S)));
        }
    }
    return ausRS();
}

// Turns the arc into the angle and goes on with ausRAlpha. The arc is checked first, as b > pi*r
// would mean more than 180°. r = 10 with b = 15.708 gives 90°.
bool TKreisBogenMethoden::ausRB()
{
    if (groesser(w(B), pi * w(R))) {
        meldung("Der Bogen b darf nicht größer als der halbe Kreisumfang pi*r=" + zahl(pi * w(R)) + " sein");
        return false;
    }
    naechsterSchritt();
    w(ALPHA) = bogenToGrad(w(B) / w(R));
    zeile("Es gilt alpha=180*b/(pi*r)=" + zahl(w(ALPHA)) + "°");
    return ausRAlpha();
}

// Valid for the sector alone, where U - 2*r is the arc. U has to exceed 2*r, since an arc of 0
// would read as unknown further on. r = 5, U = 16 gives b = 6, which ausRB then tests against
// pi*r.
bool TKreisBogenMethoden::ausRU()
{
    if (!groesser(w(U), 2 * w(R))) {
        meldung("Der Umfang U muss größer als 2*r=" + zahl(2 * w(R)) + " sein");
        return false;
    }
    naechsterSchritt();
    w(B) = w(U) - 2 * w(R);
    zeile("Es gilt b=U-2*r=" + zahl(w(B)));
    return ausRB();
}

// b and alpha stay as they were set, because the completions write just the entries that are 0. b
// = 6, alpha = 90° gives r = 3.82.
bool TKreisBogenMethoden::ausBAlpha()
{
    naechsterSchritt();
    w(R) = 180 * w(B) / (w(ALPHA) * pi);
    zeile("Es gilt b=pi*r*alpha/180, also r=180*b/(pi*alpha)=" + zahl(w(R)));
    return ausRAlpha();
}

// Serves pairs such as s and b, whose general equation mixes the angle with its sine. The caller
// tests whether the values fit a half circle and passes the radius that follows from it. If they
// fit, alpha and r are set and ausRAlpha completes the rest; otherwise the pair is refused.
bool TKreisBogenMethoden::halbkreis(bool bedingung, const std::string& zeile1, long double radius,
                                    const std::string& radiusText)
{
    if (!bedingung)
        return keineElementareLoesung(keineVollstaendigeLoesung);
    naechsterSchritt();
    zeile(zeile1);
    w(ALPHA) = 180;
    w(R) = radius;
    zeile("Weiterhin gilt r=" + radiusText + "=" + zahl(w(R)));
    return ausRAlpha();
}

// Returns false in every case, so that a rule can report and leave in one statement.
bool TKreisBogenMethoden::keineElementareLoesung(const char* text)
{
    meldung(text);
    return false;
}

// ---- the rules of the pairs ----

bool TKreisBogenMethoden::bogenLoesen(std::array<long double, 7>& werte)
{
    // The completions work in place on the caller's array, so z has to be set before anything is
    // read.
    z = &werte;
    // These copies hold the input as it was, 0 for a quantity not given, and do not follow later
    // writes to the array.
    const long double r = w(R);
    const long double s = w(S);
    const long double b = w(B);
    const long double h = w(H);
    const long double alpha = w(ALPHA);
    const long double u = w(U);
    const long double a = w(A);
    bool fehler = false;
    // The comparison is ordered: the quantity that comes first in bogenEingabe has to be named
    // first here too.
    const auto paar = [this](int p, int q) { return eins == p && zwei == q; };

    if (paar(R, S))
        return ausRS();
    if (paar(R, B))
        return ausRB();
    if (paar(R, H)) {
        if (kleiner(r, h)) {
            meldung("Die Höhe h kann nicht größer als der Radius r sein");
            return false;
        }
        if (gleich(r, h)) {
            naechsterSchritt();
            w(S) = 2 * r;
            zeile("Da Höhe und Radius übereinstimmen, liegt ein Halbkreis vor");
            zeile("Also gilt: s=2*r=" + zahl(w(S)));
        } else {
            // (s/2)^2 = r^2 - (r-h)^2, so r = 5, h = 1 gives 25 - 16 = 9 and s = 6.
            w(S) = 2 * pythagorasKathete("s/2", "r", "r-h", r, r - h, fehler, h);
        }
        return ausRS();
    }
    if (paar(R, ALPHA))
        return ausRAlpha();
    if (paar(R, U)) {
        if (istSektor)
            return ausRU();
        // With t the angle in radians, a segment has U = r*(t + 2*sin(t/2)), which has no closed
        // solution for t. The one case accepted is t = pi, where U = r*(pi + 2).
        if (!gleich(u, r * (pi + 2)))
            return keineElementareLoesung(keineLoesung);
        naechsterSchritt();
        zeile("Da U=b+2*r liegt ein Halbkreis vor, also alpha=180°");
        w(ALPHA) = 180;
        return ausRAlpha();
    }
    if (paar(R, A)) {
        const long double halbkreisFlaeche = pi * r * r / 2;
        if (groesser(a, halbkreisFlaeche)) {
            meldung(std::string(istSektor ? "Der Sektorinhalt" : "Der Segmentinhalt") +
                    " A darf nicht größer als die Halbkreisfläche=" + zahl(halbkreisFlaeche) + " sein");
            return false;
        }
        if (gleich(a, halbkreisFlaeche)) {
            if (!istSektor)
                naechsterSchritt();
            zeile("Da A=pi*r^2/2, handelt es sich um einen Halbkreis, d.h. alpha=180°");
            w(ALPHA) = 180;
        } else {
            // A segment would need t - sin(t) = 2*A/r^2 solved for t, which has no closed form.
            // The sector's area is proportional to alpha: r = 2, A = 3.1416 gives 90°.
            if (!istSektor)
                return keineElementareLoesung(keineLoesung);
            naechsterSchritt();
            w(ALPHA) = a * 360 / (pi * r * r);
            zeile("Es gilt alpha=A*360/(pi*r^2)=" + zahl(w(ALPHA)) + "°");
        }
        return ausRAlpha();
    }
    if (paar(S, B))
        return halbkreis(gleich(b, pi * s / 2), "Da b=pi*s/2, liegt ein Halbkreis vor und es gilt alpha=180°",
                         s / 2, "s/2");
    if (paar(S, H)) {
        if (groesser(h, s / 2)) {
            meldung("Die Höhe h darf nicht größer als die halbe Sehne=" + zahl(s / 2) + " sein");
            return false;
        }
        naechsterSchritt();
        if (kleiner(h, s / 2)) {
            // s = 6, h = 1 gives (9 + 1)/2 = 5. Since h is below s/2, r comes out larger than h
            // and the shape stays smaller than a half circle.
            w(R) = (s * s / 4 + h * h) / (2 * h);
            zeile("Es gilt (s/2)^2+(r-h)^2=r^2. Nach Umformung erhält man:");
            zeile("r=(h^2+s^2/4)/(2*h)=" + zahl(w(R)));
        } else {
            w(R) = h;
            zeile("Da die Sehne doppelt so groß ist wie die Höhe, liegt ein Halbreis vor und es gilt r=h=" +
                  zahl(w(R)));
        }
        return ausRS();
    }
    if (paar(S, ALPHA)) {
        w(R) = sinusHypotenuse("r", "s/2", "alpha/2", s / 2, alpha / 2);
        return ausRS();
    }
    // Holds for the sector as well: in a half circle 2*r equals s, so U - s is the arc for both
    // shapes.
    if (paar(S, U))
        return halbkreis(gleich(u - s, pi * s / 2),
                         "Da U-s=b=pi*s/2, liegt ein Halbkreis vor und es gilt alpha=180°", s / 2, "s/2");
    if (paar(S, A))
        return halbkreis(gleich(a, pi * (s / 2) * (s / 2) / 2),
                         "Da A=pi*(s/2)^2/2, liegt ein Halbkreis vor und es gilt alpha=180°", s / 2, "s/2");
    if (paar(B, H))
        return halbkreis(gleich(b, pi * h), "Da b=pi*h, liegt ein Halbkreis vor und es gilt alpha=180°", h,
                         "h");
    if (paar(B, ALPHA))
        return ausBAlpha();
    if (paar(B, U)) {
        if (!istSektor) {
            if (!gleich(b, pi * (u - b) / 2))
                return keineElementareLoesung(keineVollstaendigeLoesung);
            naechsterSchritt();
            zeile("Da b=pi*s/2=pi*(U-b)/2, liegt ein Halbkreis vor und es gilt alpha=180°");
            w(ALPHA) = 180;
            return ausBAlpha();
        }
        // U - b is the two radii together: U = 16, b = 6 gives r = 5. The check keeps r above 0,
        // by which ausRB divides.
        if (!groesser(u, b)) {
            meldung("Der Umfang U muss größer als der Bogen b sein");
            return false;
        }
        naechsterSchritt();
        w(R) = (u - b) / 2;
        zeile("Es gilt U=2*r+b, also r=(U-b)/2=" + zahl(w(R)));
        return ausRB();
    }
    if (paar(B, A)) {
        if (!istSektor) {
            // A half circle has r = b/pi and so A = b^2/(2*pi). Setting alpha to 180 is enough, as
            // ausBAlpha gets r from b.
            if (!gleich(a, b * b / (2 * pi)))
                return keineElementareLoesung(keineVollstaendigeLoesung);
            naechsterSchritt();
            zeile("Da A=pi*r^2/2=pi*(b/pi)^2/2, liegt ein Halbkreis vor und es gilt alpha=180°");
            w(ALPHA) = 180;
            return ausBAlpha();
        }
        naechsterSchritt();
        // A = 15, b = 6 gives r = 5; whether the arc fits that radius is left to ausRB.
        w(R) = 2 * a / b;
        zeile("Es gilt A=b*r/2, also r=2*A/b=" + zahl(w(R)));
        return ausRB();
    }
    if (paar(H, ALPHA)) {
        naechsterSchritt();
        // 1 - cos(alpha/2) = 2*sin(alpha/4)^2, which a small angle does not cancel.
        const long double sinus = std::sin(gradToBogen(alpha / 4));
        // h = 1, alpha = 120° gives sin(30°) = 0.5 and r = 1/(2*0.25) = 2.
        w(R) = h / (2 * sinus * sinus);
        zeile("Es gilt cos(alpha/2)=(r-h)/r");
        zeile("Also r=h/(1-cos(alpha/2))=" + zahl(w(R)));
        return ausRAlpha();
    }
    if (paar(H, U))
        return halbkreis(gleich(u - 2 * h, pi * h),
                         "Da U-2*h=b=pi*h, liegt ein Halbkreis vor und es gilt alpha=180°", h, "h");
    if (paar(H, A))
        return halbkreis(gleich(a, pi * h * h / 2),
                         "Da A=pi*h^2/2, liegt ein Halbkreis vor und es gilt alpha=180°", h, "h");
    if (paar(ALPHA, U)) {
        if (!istSektor) {
            if (!gleich(alpha, 180))
                return keineElementareLoesung(keineVollstaendigeLoesung);
            naechsterSchritt();
            w(R) = u / (pi + 2);
            zeile("Also r=U/(pi+2)=" + zahl(w(R)));
            w(ALPHA) = 180;
            return ausRAlpha();
        }
        naechsterSchritt();
        // alpha = 90°, U = 7.1416 gives 7.1416/(1.5708 + 2) = 2.
        w(R) = u / (alpha * pi / 180 + 2);
        zeile("Es gilt U=b+2*r (1) und b=pi*r*alpha/180 (2)");
        zeile("Setzt man b aus (2) in (1) ein und löst nach r auf, so erhält man:");
        zeile("r=U/(pi*alpha/180+2)=" + zahl(w(R)));
        return ausRAlpha();
    }
    if (paar(ALPHA, A)) {
        naechsterSchritt();
        if (istSektor) {
            w(R) = std::sqrt(a * 360 / (alpha * pi));
            zeile("Es gilt A=pi*r^2*alpha/360");
            zeile("Also r=sqrt(360*A/(pi*alpha))=" + zahl(w(R)));
        } else {
            // This solves A = r^2/2*(t - sin(t)) for r; alpha = 180°, A = 6.283 gives
            // sqrt(12.566/3.1416) = 2.
            w(R) = std::sqrt(2 * a / bogenMinusSinus(gradToBogen(alpha)));
            zeile("Es gilt A=pi*r^2*alpha/360-r^2*sin(alpha)/2");
            zeile("Also r=sqrt(A/(pi*alpha/360-sin(alpha)/2))=" + zahl(w(R)));
        }
        return ausRAlpha();
    }
    // U and A.
    if (!istSektor)
        return keineElementareLoesung(keineVollstaendigeLoesung);
    return sektorAusUmfangInhalt();
}

// The two roots add up to U/2, so the arc of one is twice the other root. U = 10, A = 6 gives the
// radii 3 and 2 with arcs 4 and 6, both within pi*r. The first root goes on through ausRU with its
// working, while the second is worked out without steps and kept for a separate listing.
bool TKreisBogenMethoden::sektorAusUmfangInhalt()
{
    const long double u = w(U);
    const long double a = w(A);
    naechsterSchritt();
    zeile("Es gilt U=2*r+b (1) und A=b*r/2 (2)");
    zeile("Löst man (2) nach b auf und setzt den Term in (1) ein, so erhält man:");
    zeile("U=2*r+2*A/r");
    zeile("Umformung führt auf die quadratische Gleichung r^2-U/2*r+A=0");
    TQuadratGleichung l = TQuadratGleichung::keineqLoesung;
    long double w1 = 0;
    long double w2 = 0;
    quadratischeGleichung("r", -u / 2, a, l, w1, w2);
    if (l == TQuadratGleichung::keineqLoesung) {
        sackgasse();
        return false;
    }
    if (l == TQuadratGleichung::zweiqLoesungen && zweite != nullptr) {
        const long double b2 = u - 2 * w2;
        // This is the same limit as in ausRB. With U = 10, A = 4 a second root of 1 would need an
        // arc of 8, more than 3.14, and is dropped.
        if (groesser(b2, pi * w2)) {
            zeile("Die 2. Lösung r2 entfällt, weil b=U-2*r2=(" + zahl(b2) +
                  ") nicht größer als der halbe Kreisumfang=pi*r2=(" + zahl(pi * w2) + ") sein kann");
        } else {
            std::array<long double, 7>& z2 = *zweite;
            // The copy is taken before r is set to the first root below, so it brings U and A
            // along and nothing of the first solution.
            z2 = *z;
            zeile("Im Folgenden wird mit der ersten Lösung weitergearbeitet");
            *zweiteGefunden = true;
            z2[R] = w2;
            z2[B] = u - 2 * w2;
            // The entries build on one another: b from r, alpha from b, s from alpha, h from s.
            // Radius 2 with U = 10 gives b = 6, alpha = 171.9°, s = 3.99 and h = 1.859.
            z2[ALPHA] = bogenToGrad(z2[B] / w2);
            z2[S] = 2 * w2 * std::sin(gradToBogen(z2[ALPHA] / 2));
            z2[H] = w2 - std::sqrt(w2 * w2 - (z2[S] / 2) * (z2[S] / 2));
        }
    }
    w(R) = w1;
    return ausRU();
}

// ---- sector ----

TKreisSektorMethoden::TKreisSektorMethoden() : TKreisBogenMethoden(true)
{
    // Both pointers lead into this object; through them sektorAusUmfangInhalt stores the second
    // solution and raises its flag.
    zweite = &ziel2.werte;
    zweiteGefunden = &zweiteLoesung;
}

std::string TKreisSektorMethoden::tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe)
{
    // Clears the second solution of an earlier input, because loesen resets the flag but not these
    // values.
    ziel2 = {};
    return bogenEingabe(eingabe, "Umfang (U=b+2*r)", ziel.werte);
}

bool TKreisSektorMethoden::loesen()
{
    // The flag has to be lowered before solving, since the rule for U and A can only raise it.
    zweiteLoesung = false;
    return bogenLoesen(ziel.werte);
}

void TKreisSektorMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    ausgeben(ausgabe, ziel.werte);
}

std::vector<std::string> TKreisSektorMethoden::zweiteLoesungZeilen() const
{
    using enum TKreissektorGroesse;
    // A radius of 0 marks that no second solution was stored, so the list stays empty.
    if (ziel2[sektorRadius] == 0)
        return {};
    const std::string drei = "\t\t\t";
    return {"Radius r:" + drei + zahl(ziel2[sektorRadius]),
            "Sehne s:" + drei + zahl(ziel2[sektorSehne]),
            "Bogen b:" + drei + zahl(ziel2[sektorBogen]),
            "Höhe h:" + drei + zahl(ziel2[sektorHoehe]),
            "alpha°:" + drei + zahl(ziel2[sektorWinkel]),
            "Umfang U:\t\t" + zahl(ziel2[sektorUmfang]),
            "Inhalt A:" + drei + zahl(ziel2[sektorInhalt])};
}

// ---- segment ----

TKreisSegmentMethoden::TKreisSegmentMethoden() : TKreisBogenMethoden(false) {}

std::string TKreisSegmentMethoden::tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe)
{
    // The label names the chord where the sector has two radii, in line with the istSektor branch
    // for U in ausRS.
    return bogenEingabe(eingabe, "Umfang (U=b+s)", ziel.werte);
}

bool TKreisSegmentMethoden::loesen()
{
    return bogenLoesen(ziel.werte);
}

void TKreisSegmentMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    ausgeben(ausgabe, ziel.werte);
}
