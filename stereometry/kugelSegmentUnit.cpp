// The spherical segment: two given quantities give the sphere radius r and
// the base radius r1, those the rest. Segments up to the hemisphere are
// handled; the hemisphere has steps of its own.

#include "stereometry/kugelunit.h"

#include <cmath>
#include <map>


namespace {

using S = TKugelSegmentGroesse;
using Ableitung = bool (*)(TKugelSegmentMethoden&);
// Short name for the shared stereometriePi, so that the formulas below read like the ones written
// to the solution path.
constexpr long double pi = stereometriePi;

// Row labels in the order of the input grid. groessenLesen hands back indices that are cast
// straight to TKugelSegmentGroesse, so the labels and the enumerators must keep the same order.
constexpr const char* segmentZeilen[] = {"Kugelradius r",  "Radius r1", "Höhe h",         "Mittelpunktswinkel gamma°",
                                         "Grundfläche G", "Kappe K",   "Oberfläche O", "Volumen V"};

}  // namespace

// Reads two quantities into ziel and remembers which ones they are. The result is an error text
// for the user, or an empty string when loesen may run.
std::string TKugelSegmentMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 2, segmentZeilen, ziel, gegeben);
    if (!fehler.empty())
        return fehler;
    // The two indices are only used once groessenLesen has reported no error. They become the key
    // under which loesen looks up the derivation.
    eins = static_cast<S>(gegeben[0]);
    zwei = static_cast<S>(gegeben[1]);
    // A typed gamma by its exact value: 180° + 10^(-20)° is 180 in 80 bits.
    const auto halb = halberWinkelExakt();
    // The exact value is half of gamma, so it is held against 90, while the rounded value in ziel
    // is the whole angle and is held against 180. Exactly 180° passes and leads to the hemisphere
    // steps.
    if (halb ? *halb > 90 : wert(S::seMittelpunktswinkel) > 180)
        return "Der Mittelpunktswinkel muss mehr als 0° und höchstens 180° betragen";
    return "";
}

// Solves for the pair stored in eins and zwei, so the grid must have been read before. False means
// that the derivation was refused or that imZahlbereich rejected the results.
bool TKugelSegmentMethoden::loesen()
{
    // Reset before each run, so that a flag left by an earlier refusal does not carry over to this
    // one.
    loesungswegInsMemo = false;
    // The range check runs only after a successful derivation, because a refused one leaves ziel
    // partly filled.
    return ableiten({eins, zwei}) && imZahlbereich(ziel);
}

// Common end of the successful derivations: with r and r1 known it fills in whatever is still
// missing. A zero in ziel means "not yet known", so given values and values found on the way are
// kept. Example: r=5 and r1=3 give h1=4, h=1, gamma about 73,74°, G about 28,27, K about 31,42, O
// about 59,69 and V about 14,66.
bool TKugelSegmentMethoden::groessenAusRadien()
{
    const long double r = wert(S::seKugelradius);
    const long double r1 = wert(S::seRadius);
    bool fehler = false;
    // Typed radii by their exact values: r = 1+1E-20 over r1 = 1 is no
    // hemisphere, though both are 1 in 80 bits.
    const auto er = getippt(S::seKugelradius, r);
    const auto er1 = getippt(S::seRadius, r1);
    // A typed gamma decides it too: with 180° - 10^(-20)° the radii are one
    // in 80 bits, and h1 comes from gamma's exact complement then.
    const bool winkelGetippt = halberWinkelExakt().has_value();
    // Three sources decide about the hemisphere, the most exact first: both radii typed, then a
    // typed gamma, and only then the comparison of the rounded radii. The steps for h and gamma
    // below both rely on this one decision, so they cannot contradict each other.
    const bool halbkugel = er && er1 ? *er == *er1 : winkelGetippt ? halbkugelWinkel() : gleich(r, r1);
    // h is still open only when the pair led to r and r1 without it, for example from r with r1,
    // gamma or G.
    if (wert(S::seHoehe) == 0) {
        // The radii look equal here although gamma says it is no hemisphere. Pythagoras would find
        // no distance between two equal radii, so h1, the distance from the sphere's centre to the
        // base plane, comes from the cosine of gamma/2 instead.
        if (!halbkugel && winkelGetippt && gleich(r, r1)) {
            const long double h1 = cosinusKathete("h1", "gamma/2", "r", wert(S::seMittelpunktswinkel) / 2, r,
                                                  halberWinkelExakt());
            wert(S::seHoehe) = r - h1;
            zeile("Es gilt h=r-h1=" + zahl(wert(S::seHoehe)));
        } else if (!halbkugel) {
            // The exact values go along where the radii were typed, so that r^2-r1^2 need not be
            // formed from two rounded, nearly equal numbers. With r=5 and r1=3 this gives h1=4 and
            // then h=1.
            const long double h1 = pythagorasKathete("h1", "r", "r1", r, r1, fehler, er, quadrat(er1));
            wert(S::seHoehe) = r - h1;
            zeile("Es gilt h=r-h1=" + zahl(wert(S::seHoehe)));
        } else {
            naechsterSchritt();
            wert(S::seHoehe) = r;
            zeile("Da r=r1, handelt es sich um eine Halbkugel, also gilt h=r");
        }
    }
    if (wert(S::seMittelpunktswinkel) == 0) {
        if (!halbkugel) {
            // gamma/2 is the angle at the sphere's centre between the axis and the edge of the
            // base circle, hence the doubling. An arc sine gives at most 90°, which suffices up to
            // the hemisphere.
            wert(S::seMittelpunktswinkel) = 2 * sinusWinkel("gamma/2", "r", "r1", r, r1, fehler);
        } else {
            naechsterSchritt();
            wert(S::seMittelpunktswinkel) = 180;
            zeile("Da r=r1, handelt es sich um eine Halbkugel, also gilt gamma=180°");
        }
    }
    const long double h = wert(S::seHoehe);
    // Writes a step only for a quantity that is still zero. A given quantity therefore keeps its
    // typed value and gets no step of its own.
    const auto schritt = [this](S g, long double v, const char* text) {
        if (wert(g) != 0)
            return;
        naechsterSchritt();
        wert(g) = v;
        zeile(text + zahl(v));
    };
    schritt(S::seGrundflaeche, pi * r1 * r1, "Es gilt: G=pi*r1^2=");
    schritt(S::seKappe, 2 * pi * r * h, "Es gilt K=2*pi*r*h=");
    // Must come after the steps for G and K, since the sum reads both from ziel when this call is
    // made.
    schritt(S::seOberflaeche, wert(S::seKappe) + wert(S::seGrundflaeche), "Es gilt O=K+G=");
    schritt(S::seVolumen, pi * h * h * (r - h / 3), "Es gilt V=pi*h^2*(r-h/3)=");
    return true;
}

// r and h known: r1 follows from the right triangle with hypotenuse r and legs r-h and r1.
// Example: r=5 and h=1 give the leg 4 and so r1=3. Other derivations that have found r and h also
// end here.
bool TKugelSegmentMethoden::radiusAusHoehe()
{
    const long double r = wert(S::seKugelradius);
    const long double h = wert(S::seHoehe);
    // With h equal to r the base plane passes through the sphere's centre. The leg r-h vanishes
    // and r1 is simply r.
    if (!gleich(r, h)) {
        bool fehler = false;
        const auto er = getippt(S::seKugelradius, r);
        wert(S::seRadius) = pythagorasKathete("r1", "r", "r-h", r, r - h, fehler, er,
                                              differenzQuadrat(er, getippt(S::seHoehe, h)));
    } else {
        naechsterSchritt();
        wert(S::seRadius) = r;
        zeile("Da r und h übereinstimmen, handelt es sich um eine Halbkugel, also gilt r1=r=" + zahl(r));
    }
    return groessenAusRadien();
}

// r and gamma known: r1=r*sin(gamma/2), for example r=5 and gamma=60° give r1=2,5. The height is
// left open, and groessenAusRadien derives it.
bool TKugelSegmentMethoden::radiusAusWinkel()
{
    const long double r = wert(S::seKugelradius);
    const long double gamma = wert(S::seMittelpunktswinkel);
    // 180° is asked for first, so that r1 becomes exactly r and is not the product of a rounded
    // sine.
    if (!halbkugelWinkel()) {
        wert(S::seRadius) = sinusKathete("r1", "gamma/2", "r", gamma / 2, r, halberWinkelExakt());
    } else {
        naechsterSchritt();
        wert(S::seRadius) = r;
        zeile("Da der Mittelpunktswinkel 180° beträgt, handelt es sich um eine Halbkugel, also gilt r1=r=" + zahl(r));
    }
    return groessenAusRadien();
}

// r1 and h known. In (r-h)^2+r1^2=r^2 the term r^2 cancels, which leaves a linear equation for r.
// Example: r1=3 and h=1 give r=(1+9)/2=5. h is a divisor and must not be zero.
bool TKugelSegmentMethoden::kugelradiusAusHoehe()
{
    const long double r1 = wert(S::seRadius);
    const long double h = wert(S::seHoehe);
    naechsterSchritt();
    if (!gleich(r1, h)) {
        zeile("Es gilt nach dem Satz des Pythagoras (r-h)^2+r1^2=r^2");
        wert(S::seKugelradius) = (h * h + r1 * r1) / (2 * h);
        zeile("Daraus folgt r=(h^2+r1^2)/(2*h)=" + zahl(wert(S::seKugelradius)));
    } else {
        wert(S::seKugelradius) = r1;
        zeile("Da r=h, handelt es sich um eine Halbkugel, also gilt r=r1=" + zahl(r1));
    }
    return groessenAusRadien();
}

// r1 and gamma known, the reverse of radiusAusWinkel: r=r1/sin(gamma/2), so r1=2,5 and gamma=60°
// give r=5.
bool TKugelSegmentMethoden::kugelradiusAusWinkel()
{
    const long double r1 = wert(S::seRadius);
    const long double gamma = wert(S::seMittelpunktswinkel);
    if (!halbkugelWinkel()) {
        wert(S::seKugelradius) = sinusHypotenuse("r", "gamma/2", "r1", gamma / 2, r1, halberWinkelExakt());
    } else {
        naechsterSchritt();
        wert(S::seKugelradius) = r1;
        zeile("Da der Mittelpunktswinkel 180° beträgt, handelt es sich um eine Halbkugel, also gilt r=r1=" +
              zahl(r1));
    }
    return groessenAusRadien();
}

// Only turns G into r1 and does not finish the solution. The caller goes on with r1 and its other
// quantity, and G keeps its value because groessenAusRadien skips what is not zero.
void TKugelSegmentMethoden::radiusAusGrundflaeche()
{
    naechsterSchritt();
    wert(S::seRadius) = std::sqrt(wert(S::seGrundflaeche) / pi);
    zeile("Es gilt r1=sqrt(G/pi)=" + zahl(wert(S::seRadius)));
}

// r and O: h from a quadratic equation; the smaller root is the height.
bool TKugelSegmentMethoden::kugelradiusUndOberflaeche()
{
    const long double r = wert(S::seKugelradius);
    const long double O = wert(S::seOberflaeche);
    naechsterSchritt();
    zeile("Es gilt O=K+G=2*pi*r*h+pi*r1^2 (1)");
    zeile("Nach dem Satz des Pythagoras gilt auch r1^2+(r-h)^2=r^2 bzw. r1^2=2*r*h-h^2");
    zeile("Setzt man r1^2 in (1) ein, so folgt O=2*pi*r*h+2*pi*r*h-pi*h^2");
    zeile("Die ergibt die quadratische Gleichung mit der Variablen h: h^2-4*r*h+O/pi=0");
    // The caller has refused O above 3*pi*r^2, so the radicand is about r^2 or more and h1 does
    // not exceed r. Example: r=5 and O=19*pi give w=sqrt(100-19)=9, h1=1 and h2=19.
    const long double w = std::sqrt(4 * r * r - O / pi);
    const long double h1 = 2 * r - w;
    const long double h2 = 2 * r + w;
    zeile("Lösung: h1=" + zahl(h1) + " und h2=" + zahl(h2));
    zeile("Da die Höhe h kleiner als der Kugelradius r sein muss, ist h1 das Ergebnis");
    wert(S::seHoehe) = h1;
    return radiusAusHoehe();
}

// h and gamma: r from a quadratic equation.
bool TKugelSegmentMethoden::hoeheUndWinkel()
{
    const long double h = wert(S::seHoehe);
    const long double gamma = wert(S::seMittelpunktswinkel);
    naechsterSchritt();
    // The hemisphere has to leave before the general way, because the tangent of 90° has no finite
    // value. The step heading above serves both ways.
    if (halbkugelWinkel()) {
        wert(S::seKugelradius) = h;
        zeile("Da der Mittelpunktswinkel 180° beträgt, handelt es sich um eine Halbkugel, also gilt r=h=" + zahl(h));
        return radiusAusHoehe();
    }
    zeile("Es gilt: tan(gamma/2)=r1/(r-h) (1)");
    zeile("Auch gilt (r-h)^2+r1^2=r^2 bzw. r1^2=2*r*h-h^2 (2)");
    zeile("Quadriert man Gleichung (1) und setzt r1^2 aus Gleichung (2) ein, so erhält man:");
    zeile("tan(gamma/2)^2=(2*r*h-h^2)/(r-h)^2");
    zeile("Nach Umformung ergibt sich eine quadratische Gleichung mit der Variablen r: r^2+p*r+q=0 mit");
    const long double t = tanGrad(gamma / 2, halberWinkelExakt());
    // The common factor of p and q. Example: h=1 and tan(gamma/2)=3/4 give c=25/9, p=-50/9 and
    // q=25/9, so w=20/9, l1=5 and l2=5/9.
    const long double c = 1 + 1 / (t * t);
    const long double p = -2 * h * c;
    zeile("p=-2*h*(1+1/tan(gamma/2)^2)=" + zahl(p));
    const long double q = h * h * c;
    zeile("und q=h^2*(1+1/tan(gamma/2)^2)=" + zahl(q));
    const long double w = std::sqrt(p * p / 4 - q);
    const long double l1 = -p / 2 + w;
    const long double l2 = -p / 2 - w;
    zeile("Die beiden Lösungen sind l1=" + zahl(l1) + " und l2=" + zahl(l2));
    zeile("Da r größer als h sein muss, ist l1 die Lösung");
    // The roots equal h/(1-cos(gamma/2)) and h/(1+cos(gamma/2)). The second is below h for gamma
    // under 180° and would put the centre inside the segment, so the larger one is taken.
    wert(S::seKugelradius) = l1;
    return radiusAusHoehe();
}

// Holds the table of derivations and the branches that several pairs share. As a nested type it
// has access to the non-public members of the class, and so have the lambdas in its table.
struct TKugelSegmentMethoden::Zugang {
    using M = TKugelSegmentMethoden;
    static long double& w(M& m, S g) { return m.wert(g); }
    // For pairs that lead to a cubic equation: the equation is written as a step of its own, then
    // the solution is broken off with a message that points to the solution path.
    static bool nichtElementar(M& m, const char* text)
    {
        m.naechsterSchritt();
        m.zeile(text);
        return m.abbruchMitLoesungsweg("Keine elementare Lösung vorhanden - siehe Lösungsweg");
    }
    // K or O with V: no step heading, the cubic equation in its lines.
    static bool kubisch(M& m, std::initializer_list<const char*> zeilen)
    {
        // The lines are written in the order given, before the refusal, so that the message can
        // refer to them.
        for (const char* z : zeilen)
            m.zeile(z);
        return m.abbruchMitLoesungsweg("Keine elementare Lösung möglich - siehe Lösungsweg");
    }
    // r1 and K (also reached from G with K).
    static bool radiusUndKappe(M& m)
    {
        const long double r1 = w(m, S::seRadius);
        const long double K = w(m, S::seKappe);
        // At K=2*pi*r1^2 the height equals r1, which is the hemisphere. A larger K would need a
        // segment beyond it.
        if (groesser(K, 2 * pi * r1 * r1))
            return abbruch("K kann nicht größer 2*pi*r1^2=" + zahl(2 * pi * r1 * r1) + " sein");
        // A cap not larger than the base circle has no height.
        if (!groesser(K, pi * r1 * r1))
            return abbruch("K muss größer als pi*r1^2=" + zahl(pi * r1 * r1) + " sein");
        m.naechsterSchritt();
        // The lower bound checked above keeps the radicand positive. Example: r1=3 and K=10*pi
        // give h=sqrt(10-9)=1.
        w(m, S::seHoehe) = std::sqrt(K / pi - r1 * r1);
        m.zeile("Es gilt K=pi*(r1^2+h^2) bzw. h=sqrt(K/pi-r1^2)=" + zahl(w(m, S::seHoehe)));
        return m.kugelradiusAusHoehe();
    }
    // r1 and O (also reached from G or K with O).
    static bool radiusUndOberflaeche(M& m)
    {
        const long double r1 = w(m, S::seRadius);
        const long double O = w(m, S::seOberflaeche);
        // The same limit as for K, with the base added: O=3*pi*r1^2 belongs to the hemisphere,
        // where h=r1.
        if (groesser(O, 3 * pi * r1 * r1))
            return abbruch("O kann nicht größer als 3*pi*r1^2=" + zahl(3 * pi * r1 * r1) + " sein");
        // The surface holds the base twice at least.
        if (!groesser(O, 2 * pi * r1 * r1))
            return abbruch("O muss größer als 2*pi*r1^2=" + zahl(2 * pi * r1 * r1) + " sein");
        m.naechsterSchritt();
        m.zeile("Es gilt O=K+G=pi*(r1^2+h^2)+pi*r1^2");
        // Since O=pi*(2*r1^2+h^2), the base counts twice here. Example: r1=3 and O=19*pi give
        // h=sqrt(19-18)=1.
        w(m, S::seHoehe) = std::sqrt(O / pi - 2 * r1 * r1);
        m.zeile("Daraus folgt h=sqrt(O/pi-2*r1^2)=" + zahl(w(m, S::seHoehe)));
        return m.kugelradiusAusHoehe();
    }
    static bool radiusUndVolumen(M& m)
    {
        return nichtElementar(m, "Es gilt V=pi*h/6*(3*r1^2+h^2). Daraus folgt die kubische Gleichung "
                                 "h^3+3*r1^2*h-6*V/pi=0, die nicht elementar lösbar ist");
    }

    // Maps each of the 28 pairs of the eight quantities to its derivation, including the pairs
    // that can only be refused. A branch first checks its bounds, then finds r with r1, r with h,
    // r with gamma, r1 with h or r1 with gamma, and hands over to the matching method.
    static const std::map<Schluessel, Ableitung>& tabelle()
    {
        // Being constexpr and passed by value, these names can be used in the lambdas without a
        // capture. That matters because only lambdas without captures convert to the plain
        // function pointer Ableitung.
        constexpr S r = S::seKugelradius, r1 = S::seRadius, h = S::seHoehe, ga = S::seMittelpunktswinkel,
                    G = S::seGrundflaeche, K = S::seKappe, O = S::seOberflaeche, V = S::seVolumen;
        // Built once, on the first call, and shared by all instances. The entries therefore take
        // the object as a parameter and hold no state.
        static const std::map<Schluessel, Ableitung> t = {
            {{r, r1},
             [](M& m) {
                 // Keeps r^2-r1^2 from going negative and r1/r from exceeding 1 in
                 // groessenAusRadien. Equal radii pass and give the hemisphere.
                 if (groesser(w(m, r1), w(m, r)))
                     return abbruch("Der Segmentradius r1 kann nicht größer als der Kugelradius r sein");
                 return m.groessenAusRadien();
             }},
            {{r, h},
             [](M& m) {
                 // h above r would be more than a hemisphere, which the later steps do not cover.
                 if (groesser(w(m, h), w(m, r)))
                     return abbruch("Die Segmenthöhe h kann nicht größer als der Kugelradius r sein");
                 return m.radiusAusHoehe();
             }},
            {{r, ga}, [](M& m) { return m.radiusAusWinkel(); }},
            {{r, G},
             [](M& m) {
                 // The largest base circle is the great circle, so this bound is r1<=r expressed
                 // as an area.
                 const long double g = pi * w(m, r) * w(m, r);
                 if (groesser(w(m, G), g))
                     return abbruch("G kann nicht größer als pi*r^2=" + zahl(g) + " sein");
                 m.radiusAusGrundflaeche();
                 return m.groessenAusRadien();
             }},
            {{r, K},
             [](M& m) {
                 // With K=2*pi*r*h this bound is the same as h<=r. Example: r=5 and K=10*pi pass,
                 // as the limit is 50*pi, and give h=1.
                 const long double g = 2 * pi * w(m, r) * w(m, r);
                 if (groesser(w(m, K), g))
                     return abbruch("K kann nicht größer als 2*pi*r^2=" + zahl(g) + " sein");
                 m.naechsterSchritt();
                 w(m, h) = w(m, K) / (2 * pi * w(m, r));
                 m.zeile("Es gilt h=K/(2*pi*r)=" + zahl(w(m, h)));
                 return m.radiusAusHoehe();
             }},
            {{r, O},
             [](M& m) {
                 // The surface of the hemisphere. It also makes sure that the smaller root in
                 // kugelradiusUndOberflaeche is a height of at most r.
                 const long double g = 3 * pi * w(m, r) * w(m, r);
                 if (groesser(w(m, O), g))
                     return abbruch("O kann nicht größer als 3*pi*r^2=" + zahl(g) + " sein");
                 return m.kugelradiusUndOberflaeche();
             }},
            {{r, V},
             [](M& m) {
                 return nichtElementar(m, "Es gilt V=pi*h^2*(r-h/3). Daraus folgt die kubische Gleichung "
                                          "h^3-3*r*h^2+3*V/pi=0, die nicht elementar lösbar ist");
             }},
            {{r1, h},
             [](M& m) {
                 // r1^2=h*(2*r-h) makes h<=r1 equivalent to h<=r, so the hemisphere limit can be
                 // checked before r is known.
                 if (groesser(w(m, h), w(m, r1)))
                     return abbruch("h kann nicht größer als r1 sein");
                 return m.kugelradiusAusHoehe();
             }},
            {{r1, ga}, [](M& m) { return m.kugelradiusAusWinkel(); }},
            {{r1, G},
             [](M&) { return abbruch("Die Größen sind nicht unabhängig voneinander, da G=pi*r1^2"); }},
            {{r1, K}, [](M& m) { return radiusUndKappe(m); }},
            {{r1, O}, [](M& m) { return radiusUndOberflaeche(m); }},
            {{r1, V}, [](M& m) { return radiusUndVolumen(m); }},
            {{h, ga}, [](M& m) { return m.hoeheUndWinkel(); }},
            {{h, G},
             [](M& m) {
                 // r1 has to be derived before the check, since h is compared with it and not with
                 // G.
                 m.radiusAusGrundflaeche();
                 if (groesser(w(m, h), w(m, r1)))
                     return abbruch("h kann nicht größer als der aus der Grundfläche ermittelte Radius r1=" +
                                    zahl(w(m, r1)) + " sein");
                 return m.kugelradiusAusHoehe();
             }},
            {{h, K},
             [](M& m) {
                 // Since r=K/(2*pi*h), this lower bound for K is the condition r>=h.
                 const long double g = 2 * pi * w(m, h) * w(m, h);
                 if (groesser(g, w(m, K)))
                     return abbruch("K kann nicht kleiner als 2*pi*h^2=" + zahl(g) + " sein");
                 m.naechsterSchritt();
                 w(m, r) = w(m, K) / (2 * pi * w(m, h));
                 m.zeile("Es gilt r=K/(2*pi*h)=" + zahl(w(m, r)));
                 return m.radiusAusHoehe();
             }},
            {{h, O},
             [](M& m) {
                 const long double hw = w(m, h);
                 if (!groesser(w(m, O), pi * hw * hw))
                     return abbruch("O muss größer als pi*h^2=" + zahl(pi * hw * hw) + " sein");
                 m.naechsterSchritt();
                 m.zeile("Es gilt O=K+G=2*pi*r*h+pi*r1^2 (1)");
                 m.zeile("Nach dem Satz des Pythagoras gilt auch r1^2+(r-h)^2=r^2 bzw. 2*r*h=r1^2+h^2");
                 m.zeile("Setzt man den Term für 2*r*h in (1) ein, so erhält man: O=pi*(r1^2+h^2)+pi*r1^2");
                 // O=pi*(2*r1^2+h^2) solved for r1. Example: h=1 and O=19*pi give
                 // r1=sqrt(9,5-0,5)=3.
                 w(m, r1) = std::sqrt(w(m, O) / (2 * pi) - hw * hw / 2);
                 m.zeile("bzw. r1=sqrt(O/(2*pi)-h^2/2)=" + zahl(w(m, r1)));
                 return m.kugelradiusAusHoehe();
             }},
            {{h, V},
             [](M& m) {
                 const long double hw = w(m, h);
                 const long double g = std::pow(hw, 3.0L) * pi / 6;
                 if (!groesser(w(m, V), g))
                     return abbruch("V muss größer als h^3*pi/6=" + zahl(g) + " sein");
                 m.naechsterSchritt();
                 m.zeile("Es gilt V=pi*h/6*(3*r1^2+h^2)");
                 // Example: h=1 and V=14/3*pi give r1=sqrt(28/3-1/3)=3.
                 w(m, r1) = std::sqrt(2 * w(m, V) / (pi * hw) - hw * hw / 3);
                 m.zeile("Auflösung nach r1 ergibt r1=sqrt(2*V/(pi*h)-h^2/3)=" + zahl(w(m, r1)));
                 return m.kugelradiusAusHoehe();
             }},
            {{ga, G},
             [](M& m) {
                 m.radiusAusGrundflaeche();
                 return m.kugelradiusAusWinkel();
             }},
            {{ga, K},
             [](M& m) {
                 m.naechsterSchritt();
                 m.zeile("Es gilt K=2*pi*r*h (1) und cos(gamma/2)=(r-h)/r (2)");
                 m.zeile("(2) wird nach h aufgelöst und der Term in (1) eingesetzt:");
                 m.zeile("K=2*pi*r*(r-r*cos(gamma/2))");
                 m.zeile("Auflösung nach r ergibt r=sqrt(K/(2*pi*(1-cos(gamma/2))))");
                 // A plain 1-cos(gamma/2) would lose digits for small gamma, where the cosine is
                 // close to 1. Example: cos(gamma/2)=0,8 and K=10*pi give r=sqrt(10/0,4)=5.
                 w(m, r) = std::sqrt(w(m, K) / (2 * pi * einsMinusCosinus(w(m, ga) / 2)));
                 return m.radiusAusWinkel();
             }},
            {{ga, O},
             [](M& m) {
                 m.naechsterSchritt();
                 m.zeile("Es gilt O=K+G=2*pi*r*h+pi*r1^2 (1) und cos(gamma/2)=(r-h)/r (2)");
                 m.zeile("und sin(gamma/2)=r1/r (3)");
                 m.zeile("(2) wird nach h und (3) wird nach r1 aufgelöst und die Terme werden in (1) eingesetzt:");
                 m.zeile("O=2*pi*r*(r-r*cos(gamma/2))+pi*(r*sin(gamma/2))^2");
                 m.zeile("Auflösung nach r ergibt r=sqrt(O/(2*pi*(1-cos(gamma/2))+pi*sin(gamma/2)^2))");
                 const long double sn = sinGrad(w(m, ga) / 2, m.halberWinkelExakt());
                 // h and r1 are both proportional to r, so O is r^2 times a factor that depends on
                 // gamma alone. Example: cos(gamma/2)=0,8 gives the factor 0,76*pi, and O=19*pi
                 // leads to r=sqrt(25)=5.
                 w(m, r) = std::sqrt(w(m, O) / (2 * pi * einsMinusCosinus(w(m, ga) / 2) + pi * sn * sn));
                 return m.radiusAusWinkel();
             }},
            {{ga, V},
             [](M& m) {
                 m.naechsterSchritt();
                 m.zeile("Es gilt V=pi*h^2*(r-h/3) (1) und cos(gamma/2)=(r-h)/r (2)");
                 m.zeile("(2) wird nach h aufgelöst und der Term in (1) eingesetzt:");
                 m.zeile("V=pi*r^2*(1-cos(gamma/2))^2*(r-1/3*r*(1-cos(gamma/2)))");
                 m.zeile("Umformung ergibt V=(pi*(1-cos(gamma/2))^2*(2/3+1/3*cos(gamma/2)))*r^3");
                 m.zeile("Also r=(V/(a*b))^(1/3)");
                 m.zeile("mit a=pi*(1-cos(gamma/2))^2 und b=(2/3+1/3*cos(gamma/2))");
                 const long double c = cosGrad(w(m, ga) / 2, m.halberWinkelExakt());
                 const long double e = einsMinusCosinus(w(m, ga) / 2);
                 const long double a = pi * e * e;
                 const long double b = (c + 2) / 3;
                 // V grows with r^3, hence the cube root. Example: cos(gamma/2)=0,8 gives
                 // a=0,04*pi and b=2,8/3, and V=14/3*pi leads to r^3=125 and r=5.
                 w(m, r) = std::pow(w(m, V) / (a * b), 1.0L / 3);
                 return m.radiusAusWinkel();
             }},
            {{G, K},
             [](M& m) {
                 m.radiusAusGrundflaeche();
                 return radiusUndKappe(m);
             }},
            {{G, O},
             [](M& m) {
                 m.radiusAusGrundflaeche();
                 return radiusUndOberflaeche(m);
             }},
            {{G, V},
             [](M& m) {
                 m.radiusAusGrundflaeche();
                 return radiusUndVolumen(m);
             }},
            {{K, O},
             [](M& m) {
                 // The difference O-K becomes the base area and must be positive, or there would
                 // be no base circle.
                 if (!groesser(w(m, O), w(m, K)))
                     return abbruch("O muss größer als K sein");
                 // Stored in ziel because radiusAusGrundflaeche reads G from there. Example:
                 // O=19*pi and K=10*pi give G=9*pi and r1=3, and radiusUndOberflaeche then checks
                 // O against that radius.
                 w(m, G) = w(m, O) - w(m, K);
                 m.naechsterSchritt();
                 m.zeile("Es gilt G=O-K=" + zahl(w(m, G)));
                 m.radiusAusGrundflaeche();
                 return radiusUndOberflaeche(m);
             }},
            {{K, V},
             [](M& m) {
                 return kubisch(m, {"Es gilt V=pi*h/6*(3*r1^2+h^2) (1) und K=pi*(r1^2+h^2) (2)",
                                    "Löst man (2) nach r1^2 auf und setzt den Term in (1) ein, so erhält man:",
                                    "V=pi*h/6*(3*(K/pi-h^2)+h^2)",
                                    "Dies führt auf die kubische Gleichung h^3-3*K/(2*pi)*h+3*V/pi=0, die mit "
                                    "elementaren Mitteln nicht gelöst werden kann"});
             }},
            {{O, V},
             [](M& m) {
                 return kubisch(m, {"Es gilt V=pi*h/6*(3*r1^2+h^2) (1) und O=pi*(2*r1^2+h^2) (2)",
                                    "Löst man (2) nach r1^2 auf und setzt den Term in (1) ein, so erhält man:",
                                    "V=pi*h/6*(3*(O/(2*pi)-h^2/2)+h^2)",
                                    "Dies führt auf die kubische Gleichung h^3-3*O/pi*h+12*V/pi=0, die mit "
                                    "elementaren Mitteln nicht gelöst werden kann"});
             }},
        };
        return t;
    }
};

// Number of pairs in the table, counting those whose entry only refuses.
std::size_t TKugelSegmentMethoden::anzahlAbleitungen()
{
    return Zugang::tabelle().size();
}

// Looks up the pair and runs its entry on this object. The entry's result is passed on, and a pair
// that is not in the table is refused with a message.
bool TKugelSegmentMethoden::ableiten(const Schluessel& k)
{
    const auto& t = Zugang::tabelle();
    const auto it = t.find(k);
    if (it == t.end())
        return abbruch("Keine elementare Lösung vorhanden");
    return it->second(*this);
}

// Writes ziel to the output grid without changing it, so it shows whatever the last run of loesen
// left there.
void TKugelSegmentMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}
