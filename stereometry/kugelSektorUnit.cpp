// The spherical sector: two given quantities give the sphere radius r and
// the base radius r1, those the rest; the closing step splits the volume
// into cap and cone. Sectors smaller than the hemisphere are handled.

#include "stereometry/kugelunit.h"

#include <cmath>
#include <map>

namespace {

using K = TKugelSektorGroesse;
using Ableitung = bool (*)(TKugelSektorMethoden&);
constexpr long double pi = stereometriePi;

// The rows stand in the order of the enumerators of K, because the index of a filled row is cast
// straight to K. There are eight of them, and their number also sets how much of ziel the input
// may fill.
constexpr const char* sektorZeilen[] = {"Kugelradius r",  "Radius r1",     "Höhe h",       "Mittelpunktswinkel gamma°",
                                        "Kappenfläche K", "Kegelmantel M", "Oberfläche O", "Volumen V"};

const std::string keineElementare = "Keine elementare Lösung vorhanden";

}  // namespace

// Returns an empty string when the input is usable and otherwise the message to show. On success
// eins and zwei name the two given quantities, which loesen() then uses as its key.
std::string TKugelSektorMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    const std::string fehler =
        groessenLesen(eingabe, 2, sektorZeilen, std::span(ziel.data(), std::size(sektorZeilen)), gegeben);
    // Leaving here on an error matters for the next two lines: gegeben is indexed without a size
    // check of its own.
    if (!fehler.empty())
        return fehler;
    eins = static_cast<K>(gegeben[0]);
    zwei = static_cast<K>(gegeben[1]);
    // A typed gamma by its exact value: 180° - 10^(-20)° is 180 in 80 bits.
    const auto halb = halberWinkelExakt();
    // With an exact half angle the limit is 90°, otherwise the long double of the whole angle is
    // held against 180°. Equality is refused too, since at 180° the sector is a hemisphere and its
    // cone has height 0.
    if (halb ? *halb >= 90 : wert(K::ksMittelpunktswinkel) >= 180)
        return "Der Mittelpunktswinkel muss zwischen 0° und 180° liegen";
    return "";
}

// Runs the derivation for the given pair, then the volume split, then the range check over all of
// ziel. A refused pair returns before volumenTeile(), which needs r, r1 and h to be filled in.
bool TKugelSektorMethoden::loesen()
{
    loesungswegInsMemo = false;
    if (!ableiten({eins, zwei}))
        return false;
    volumenTeile();
    return imZahlbereich(ziel);
}

// Needs r, r1 and h from the derivation. With r=5, r1=3, h=1 the cap is pi*(5-1/3)=14.66 and the
// cone pi/3*9*4=37.70; together they give 52.36, the sector volume 2/3*pi*25*1.
void TKugelSektorMethoden::volumenTeile()
{
    const long double r = wert(K::ksKugelradius);
    const long double r1 = wert(K::ksRadius);
    const long double h = wert(K::ksHoehe);
    naechsterSchritt();
    wert(K::ksKappenVolumen) = pi * h * h * (r - h / 3);
    zeile("Es gilt Kappenvolumen=pi*h^2*(r-h/3)=" + zahl(wert(K::ksKappenVolumen)));
    naechsterSchritt();
    wert(K::ksKegelVolumen) = pi / 3 * r1 * r1 * (r - h);
    zeile("Es gilt Kegelvolumen=1/3*pi*r1^2*(r-h)=" + zahl(wert(K::ksKegelVolumen)));
    zeile("Es gilt Kegelhöhe=Kugelradius-Sektorhöhe");
    wert(K::ksKegelhoehe) = r - h;
}

// The common end of every successful derivation: r and r1 must be set, and whatever is still 0 is
// filled in from them. Zero means "not known yet", so given values and those found on the way stay
// untouched. For r=5 and r1=3 this gives h=1, K=10*pi, M=15*pi, O=25*pi and V=50*pi/3.
bool TKugelSektorMethoden::groessenAusRadien()
{
    const long double r = wert(K::ksKugelradius);
    const long double r1 = wert(K::ksRadius);
    bool fehler = false;
    if (wert(K::ksHoehe) == 0) {
        // h1 is the distance from the centre to the base circle, 4 for r=5 and r1=3. Taking r-h1
        // and not r+h1 picks the cap on the near side, which is the sector smaller than the
        // hemisphere.
        const long double h1 = pythagorasKathete("h1", "r", "r1", r, r1, fehler);
        wert(K::ksHoehe) = r - h1;
        zeile("Es gilt h=r-h1=" + zahl(wert(K::ksHoehe)));
    }
    // The right triangle with hypotenuse r and leg r1 holds only half the central angle, hence the
    // factor 2.
    if (wert(K::ksMittelpunktswinkel) == 0)
        wert(K::ksMittelpunktswinkel) = 2 * sinusWinkel("gamma/2", "r", "r1", r, r1, fehler);
    // Read only now, because the block above may just have set it.
    const long double h = wert(K::ksHoehe);
    // Stores and explains one quantity if it is still missing. The test comes before
    // naechsterSchritt(), so a known quantity does not open an empty step in the solution text.
    const auto schritt = [this](K g, long double v, const char* text) {
        if (wert(g) != 0)
            return;
        naechsterSchritt();
        wert(g) = v;
        zeile(text + zahl(v));
    };
    schritt(K::ksKappe, 2 * pi * r * h, "Es gilt K=2*pi*r*h=");
    schritt(K::ksMantel, pi * r * r1, "Es gilt M=pi*r*r1=");
    // The sum is evaluated when this call is made, so the calls for K and M have to come first;
    // otherwise it could add zeros.
    schritt(K::ksOberflaeche, wert(K::ksKappe) + wert(K::ksMantel), "Es gilt O=K+M=");
    schritt(K::ksVolumen, 2 * pi * r * r * h / 3, "Es gilt V=2/3*pi*r^2*h=");
    return true;
}

// Continues from known r and h: finds r1, then leaves the rest to groessenAusRadien(). Several
// table entries and the routes over V and O end here once they have both values.
bool TKugelSektorMethoden::radiusAusHoehe()
{
    const long double r = wert(K::ksKugelradius);
    const long double h = wert(K::ksHoehe);
    const auto er = getippt(K::ksKugelradius, r);
    const auto eh = getippt(K::ksHoehe, h);
    // If both values have an exact form, these are compared; otherwise groesser() decides on the
    // long doubles. Equal values are refused, as h=r is the hemisphere.
    if (er && eh ? !(*er > *eh) : !groesser(r, h))
        return abbruch("r muss größer als h sein");
    bool fehler = false;
    // The legs are r1 and r-h, so r=5 and h=1 give r1=sqrt(25-16)=3.
    wert(K::ksRadius) =
        pythagorasKathete("r1", "r", "r-h", r, r - h, fehler, er, differenzQuadrat(er, eh));
    return groessenAusRadien();
}

// r1=r*sin(gamma/2), so r=10 and gamma=60° give r1=5. The height is not set here;
// groessenAusRadien() gets it from r and r1.
bool TKugelSektorMethoden::radiusAusWinkel()
{
    wert(K::ksRadius) = sinusKathete("r1", "gamma/2", "r", wert(K::ksMittelpunktswinkel) / 2, wert(K::ksKugelradius),
                                     halberWinkelExakt());
    return groessenAusRadien();
}

// Solves M=pi*r*r1 for r1 and needs r to be set. It makes no comparison of its own: the entry for
// r and M tests M<pi*r^2, which means r1<r, before calling it.
bool TKugelSektorMethoden::radiusAusMantel()
{
    naechsterSchritt();
    wert(K::ksRadius) = wert(K::ksMantel) / (pi * wert(K::ksKugelradius));
    zeile("Es gilt r1=M/(pi*r)=" + zahl(wert(K::ksRadius)));
    return groessenAusRadien();
}

// The bound is the volume of the half ball, and V below it is the same as h<r. For r=5 and
// V=50*pi/3 the bound is 250*pi/3 and h becomes 1.
bool TKugelSektorMethoden::hoeheAusVolumen()
{
    const long double r = wert(K::ksKugelradius);
    const long double g = 2 * pi * std::pow(r, 3.0L) / 3;
    if (!groesser(g, wert(K::ksVolumen)))
        return abbruch("V muss kleiner als 2/3*pi*r^3=" + zahl(g) + " sein");
    naechsterSchritt();
    wert(K::ksHoehe) = 3 * wert(K::ksVolumen) / (2 * pi * r * r);
    zeile("Es gilt h=3*V/(2*pi*r^2)=" + zahl(wert(K::ksHoehe)));
    return radiusAusHoehe();
}

// Callers must have made sure that r1>h: r-h equals (r1^2-h^2)/(2*h), so only then does the centre
// lie below the base circle. With r1=3 and h=1, r=(1+9)/2=5.
bool TKugelSektorMethoden::kugelradiusAusHoehe()
{
    const long double r1 = wert(K::ksRadius);
    const long double h = wert(K::ksHoehe);
    naechsterSchritt();
    zeile("Es gilt nach dem Satz des Pythagoras (r-h)^2+r1^2=r^2");
    wert(K::ksKugelradius) = (h * h + r1 * r1) / (2 * h);
    zeile("Daraus folgt r=(h^2+r1^2)/(2*h)=" + zahl(wert(K::ksKugelradius)));
    return groessenAusRadien();
}

// The reverse of radiusAusWinkel(): r=r1/sin(gamma/2), so r1=5 and gamma=60° give r=10.
bool TKugelSektorMethoden::kugelradiusAusWinkel()
{
    wert(K::ksKugelradius) = sinusHypotenuse("r", "gamma/2", "r1", wert(K::ksMittelpunktswinkel) / 2, wert(K::ksRadius),
                                             halberWinkelExakt());
    return groessenAusRadien();
}

// Also serves the pairs K, O and M, O, whose entries first store the missing one of K and M by
// subtraction. Only r is computed here; r1 then follows from M. K=10*pi and M=15*pi give
// r=sqrt(22.5+2.5)=5.
bool TKugelSektorMethoden::kugelradiusAusKappeUndMantel()
{
    const long double Kw = wert(K::ksKappe);
    const long double M = wert(K::ksMantel);
    naechsterSchritt();
    zeile("Es gilt: K=2*pi*r*h (1) und M=pi*r*r1 (2)");
    zeile("Weiterhin gilt (r-h)^2+r1^2=r^2 bzw. r1^2=2*r*h-h^2 (3)");
    zeile("r1^2 wird in die quadrierte Gleichung (2) eingesetzt:");
    zeile("M^2=pi^2*r^2*(2*r*h-h^2) (4)");
    zeile("(1) wird nach h aufgelöst und dieser Term in (4) eingesetzt:");
    zeile("M^2=pi^2*r^2*(K/pi-(K/(2*pi*r))^2)");
    zeile("Es folgt M^2=K*pi*r^2-K^2/4 bzw. ");
    wert(K::ksKugelradius) = std::sqrt(M * M / (Kw * pi) + Kw / (4 * pi));
    zeile("r=sqrt(M^2/(K*pi)+K/(4*pi))=" + zahl(wert(K::ksKugelradius)));
    return radiusAusMantel();
}

// r and O: h from a quadratic equation; the smaller root is the height.
bool TKugelSektorMethoden::kugelradiusUndOberflaeche()
{
    const long double r = wert(K::ksKugelradius);
    const long double O = wert(K::ksOberflaeche);
    // O grows with h, and at h=r it reaches 2*pi*r^2 for the cap plus pi*r^2 for the mantle.
    // Staying below this sum also keeps the radicand of w positive.
    const long double grenze = 3 * pi * r * r;
    if (!groesser(grenze, O))
        return abbruch("O muss kleiner als 3*pi*r^2=" + zahl(grenze) + " sein");
    naechsterSchritt();
    zeile("Es gilt O=K+M=2*pi*r*h+pi*r*r1 (1)");
    zeile("Weiterhin gilt nach dem Satz des Pythagoras (r-h)^2+r1^2=r^2 bzw. r1=sqrt(2*r*h-h^2)");
    zeile("Setzt man den Term für r1 in (1) ein, so folgt:");
    zeile("O=2*pi*r*h+pi*r*sqrt(2*r*h-h^2)");
    zeile("Isolieren der Wurzel und Quadrieren der Gleichung ergibt:");
    zeile("O^2-4*pi*r*h*O+4*pi^2*r^2*h^2=2*pi^2*r^3*h-pi^2*r^2*h^2");
    zeile("Dies ergibt eine quadratische Gleichung mit der Variablen h: h^2+p*h+q=0 mit");
    const long double p = -(4 * pi * r * O + 2 * pi * pi * r * r * r) / (5 * pi * pi * r * r);
    zeile("p=-(4*pi*r*O+2*pi^2*r^3)/(5*pi^2*r^2)=" + zahl(p) + " und ");
    const long double q = O * O / (5 * pi * pi * r * r);
    zeile("q=O^2/(5*pi^2*r^2)=" + zahl(q));
    // Squaring the equation adds a root that does not solve the unsquared one. For r=5 and
    // O=25*pi, p=-6 and q=5 give w=2 and the roots 1 and 5. A height of 5 would need a cap of
    // 50*pi, more than the whole surface, so l1=1 is the height.
    const long double w = std::sqrt(p * p / 4 - q);
    const long double l1 = -p / 2 - w;
    const long double l2 = -p / 2 + w;
    zeile("Die Gleichung hat die Lösungen l1=" + zahl(l1) + " und l2=" + zahl(l2));
    zeile("l1 ist Lösung, da h kleiner als r sein muss");
    wert(K::ksHoehe) = l1;
    return radiusAusHoehe();
}

// Holds the derivation table and its helpers. Being nested, it and the lambdas inside it may use
// the members of the enclosing class whatever their access.
struct TKugelSektorMethoden::Zugang {
    using M = TKugelSektorMethoden;
    // Returns a reference, so the table entries both read and assign quantities through it.
    static long double& w(M& m, K g) { return m.wert(g); }
    static bool keine() { return abbruch(keineElementare); }
    // For pairs that lead to a cubic equation: writes the derivation up to that equation and then
    // ends with text, without computing a quantity. mitSchritt decides whether the lines open a
    // step of their own.
    static bool nichtElementar(M& m, bool mitSchritt, std::initializer_list<const char*> zeilen, const char* text)
    {
        if (mitSchritt)
            m.naechsterSchritt();
        for (const char* z : zeilen)
            m.zeile(z);
        return m.abbruchMitLoesungsweg(text);
    }
    // Passes the exact half angle along with the rounded one, as the sine below does.
    static long double cosHalb(M& m) { return cosGrad(w(m, K::ksMittelpunktswinkel) / 2, m.halberWinkelExakt()); }
    static long double sinHalb(M& m) { return sinGrad(w(m, K::ksMittelpunktswinkel) / 2, m.halberWinkelExakt()); }
    // 1-cos(gamma/2) without cancellation for small angles.
    static long double einsMinusCosHalb(M& m) { return einsMinusCosinus(w(m, K::ksMittelpunktswinkel) / 2); }

    // One entry for each of the 28 pairs of the eight input quantities. An entry tests the limits
    // its pair needs, finds a missing r, r1 or h and hands over to the shared methods; the others
    // just refuse. The map is built on the first call and shared from then on.
    static const std::map<Schluessel, Ableitung>& tabelle()
    {
        // These constants are only passed by value, so the lambdas can name them without a
        // capture. A capture would stop the lambdas from converting to the plain function pointer
        // Ableitung. Cap and mantle are called Ka and Ma because K and M are already types here.
        constexpr K r = K::ksKugelradius, r1 = K::ksRadius, h = K::ksHoehe, ga = K::ksMittelpunktswinkel,
                    Ka = K::ksKappe, Ma = K::ksMantel, O = K::ksOberflaeche, V = K::ksVolumen;
        static const std::map<Schluessel, Ableitung> t = {
            {{r, r1},
             [](M& m) {
                 // r1=r would be the hemisphere, so the comparison is strict.
                 if (!groesser(w(m, r), w(m, r1)))
                     return abbruch("Der Kugelradius r muss größer als der Sektorradius r1 sein");
                 return m.groessenAusRadien();
             }},
            {{r, h},
             [](M& m) {
                 if (!groesser(w(m, r), w(m, h)))
                     return abbruch("Der Kugelradius r muss größer als die Sektorhöhe h sein");
                 return m.radiusAusHoehe();
             }},
            {{r, ga}, [](M& m) { return m.radiusAusWinkel(); }},
            {{r, Ka},
             [](M& m) {
                 // The curved surface of the half ball. Since h=K/(2*pi*r), a K below this bound
                 // means h<r: for r=5 the bound is 50*pi, and K=10*pi gives h=1.
                 const long double g = 2 * pi * w(m, r) * w(m, r);
                 if (!groesser(g, w(m, Ka)))
                     return abbruch("K muss kleiner als 2*pi*r^2=" + zahl(g) + " sein");
                 m.naechsterSchritt();
                 w(m, h) = w(m, Ka) / (2 * pi * w(m, r));
                 m.zeile("Es gilt h=K/(2*pi*r)=" + zahl(w(m, h)));
                 return m.radiusAusHoehe();
             }},
            {{r, Ma},
             [](M& m) {
                 // A mantle of pi*r^2 or more would need r1 >= r.
                 const long double g = pi * w(m, r) * w(m, r);
                 if (!groesser(g, w(m, Ma)))
                     return abbruch("M muss kleiner als pi*r^2=" + zahl(g) + " sein");
                 return m.radiusAusMantel();
             }},
            {{r, O}, [](M& m) { return m.kugelradiusUndOberflaeche(); }},
            {{r, V}, [](M& m) { return m.hoeheAusVolumen(); }},
            {{r1, h},
             [](M& m) {
                 // Stands for the condition h<r while r is still unknown; kugelradiusAusHoehe()
                 // relies on it.
                 if (!groesser(w(m, r1), w(m, h)))
                     return abbruch("r1 muss größer als h sein");
                 return m.kugelradiusAusHoehe();
             }},
            {{r1, ga}, [](M& m) { return m.kugelradiusAusWinkel(); }},
            {{r1, Ka},
             [](M& m) {
                 // From K=pi*(r1^2+h^2) come both limits: K>pi*r1^2 keeps the root below real and
                 // h above 0, and K<2*pi*r1^2 makes h<r1. For r1=3 the limits are 9*pi and 18*pi,
                 // and K=10*pi gives h=sqrt(10-9)=1.
                 const long double rr = w(m, r1) * w(m, r1);
                 if (!groesser(w(m, Ka), pi * rr))
                     return abbruch("K muss größer als pi*r1^2=" + zahl(pi * rr) + " sein");
                 // A cap of 2*pi*r1^2 or more would be the hemisphere or beyond.
                 if (!groesser(2 * pi * rr, w(m, Ka)))
                     return abbruch("K muss kleiner als 2*pi*r1^2=" + zahl(2 * pi * rr) + " sein");
                 m.naechsterSchritt();
                 w(m, h) = std::sqrt(w(m, Ka) / pi - rr);
                 m.zeile("Es gilt K=pi*(r1^2+h^2) bzw. h=sqrt(K/pi-r1^2)=" + zahl(w(m, h)));
                 return m.kugelradiusAusHoehe();
             }},
            {{r1, Ma},
             [](M& m) {
                 // A mantle of pi*r1^2 or less would need r <= r1.
                 const long double g = pi * w(m, r1) * w(m, r1);
                 if (!groesser(w(m, Ma), g))
                     return abbruch("M muss größer als pi*r1^2=" + zahl(g) + " sein");
                 w(m, r) = w(m, Ma) / (pi * w(m, r1));
                 m.naechsterSchritt();
                 m.zeile("Es gilt r=M/(pi*r1)=" + zahl(w(m, r)));
                 return m.groessenAusRadien();
             }},
            {{r1, O}, [](M&) { return keine(); }},
            {{r1, V}, [](M&) { return keine(); }},
            {{h, ga},
             [](M& m) {
                 const long double hw = w(m, h);
                 m.naechsterSchritt();
                 m.zeile("Es gilt: tan(gamma/2)=r1/(r-h) (1)");
                 m.zeile("Auch gilt (r-h)^2+r1^2=r^2 bzw. r1^2=2*r*h-h^2 (2)");
                 m.zeile("Quadriert man Gleichung (1) und setzt r1^2 aus Gleichung (2) ein, so erhält man:");
                 m.zeile("tan(gamma/2)^2=(2*r*h-h^2)/(r-h)^2");
                 m.zeile("Nach Umformung ergibt sich eine quadratische Gleichung mit der Variablen r: r^2+p*r+q=0 mit");
                 // The input check has turned away gamma of 180° and more, where the half angle
                 // would reach 90° and its tangent would have no value.
                 const long double tn = sinHalb(m) / cosHalb(m);
                 const long double c = 1 + 1 / (tn * tn);
                 const long double p = -2 * hw * c;
                 m.zeile("p=-2*h*(1+1/tan(gamma/2)^2)=" + zahl(p));
                 const long double q = hw * hw * c;
                 m.zeile("und q=h^2*(1+1/tan(gamma/2)^2)=" + zahl(q));
                 // The radicand is h^2*c*(c-1) with c>1, hence positive, and the two roots lie on
                 // either side of h. For h=1 and a tangent of 0.75, c=2.778 and the roots are 5
                 // and 0.556; only the larger exceeds h.
                 const long double wu = std::sqrt(p * p / 4 - q);
                 const long double l1 = -p / 2 + wu;
                 const long double l2 = -p / 2 - wu;
                 m.zeile("Die beiden Lösungen sind l1=" + zahl(l1) + " und l2=" + zahl(l2));
                 m.zeile("Da r größer als h sein muss, ist l1 die Lösung");
                 w(m, r) = l1;
                 return m.radiusAusHoehe();
             }},
            {{h, Ka},
             [](M& m) {
                 // r=K/(2*pi*h) is greater than h exactly when K is greater than 2*pi*h^2. For h=1
                 // and K=10*pi the bound is 2*pi and r=5.
                 const long double g = 2 * pi * w(m, h) * w(m, h);
                 if (!groesser(w(m, Ka), g))
                     return abbruch("K muss größer als 2*pi*h^2=" + zahl(g) + " sein");
                 m.naechsterSchritt();
                 w(m, r) = w(m, Ka) / (2 * pi * w(m, h));
                 m.zeile("Es gilt r=K/(2*pi*h)=" + zahl(w(m, r)));
                 return m.radiusAusHoehe();
             }},
            {{h, Ma},
             [](M& m) {
                 return nichtElementar(
                     m, false,
                     {"Es gilt M=pi*r*r1 (1) und (r-h)^2+r1^2=r^2 (2)",
                      "Löst man (2) nach r1^2 auf und setzt diesen Term in die quadrierte Gleichung (1) ein, so "
                      "erhält man:",
                      "M^2=pi^2*r^2*(2*r*h-h^2)",
                      "Die führt auf eine kubische Gleichung in der Variablen r, die nicht elementar lösbar ist"},
                     "Keine elementare Lösung - siehe Lösungsweg");
             }},
            {{h, O}, [](M&) { return keine(); }},
            {{h, V},
             [](M& m) {
                 const long double hw = w(m, h);
                 // The volume of a half ball of radius h. V must exceed it for r to come out
                 // greater than h; h=1 and V=50*pi/3 give r=sqrt(25)=5.
                 const long double g = 2 * pi * std::pow(hw, 3.0L) / 3;
                 if (!groesser(w(m, V), g))
                     return abbruch("V muss größer als 2/3*pi*h^3=" + zahl(g) + " sein");
                 w(m, r) = std::sqrt(3 * w(m, V) / (2 * pi * hw));
                 m.naechsterSchritt();
                 m.zeile("Es gilt r=sqrt(3*V/(2*pi*h))=" + zahl(w(m, r)));
                 return m.radiusAusHoehe();
             }},
            {{ga, Ka},
             [](M& m) {
                 m.naechsterSchritt();
                 m.zeile("Es gilt K=2*pi*r*h (1) und cos(gamma/2)=(r-h)/r (2)");
                 m.zeile("(1) wird nach h aufgelöst und der Term in (2) eingesetzt:");
                 m.zeile("cos(gamma/2)=(r-K/(2*pi*r))/r");
                 // Follows from K=2*pi*r^2*(1-cos(gamma/2)). For gamma=120° the bracket is 0.5, so
                 // K=25*pi gives r=5. No upper limit for K is needed, because a larger K at the
                 // same angle just means a larger sphere.
                 w(m, r) = std::sqrt(w(m, Ka) / (2 * pi * einsMinusCosHalb(m)));
                 m.zeile("Auflösung nach r ergibt: r=sqrt(K/(2*pi*(1-cos(gamma/2))))=" + zahl(w(m, r)));
                 return m.radiusAusWinkel();
             }},
            {{ga, Ma},
             [](M& m) {
                 m.naechsterSchritt();
                 m.zeile("Es gilt M=pi*r*r1 (1) und sin(gamma/2)=r1/r (2)");
                 m.zeile("(2) wird nach r1 aufgelöst und der Term in (1) eingesetzt:");
                 m.zeile("M=pi*r*r*sin(gamma/2)");
                 // With gamma=60° the sine is 0.5, so M=50*pi gives r=sqrt(100)=10.
                 w(m, r) = std::sqrt(w(m, Ma) / (pi * sinHalb(m)));
                 m.zeile("Auflösung nach r ergibt: r=sqrt(M/(pi*sin(gamma/2)))=" + zahl(w(m, r)));
                 return m.radiusAusWinkel();
             }},
            {{ga, O},
             [](M& m) {
                 m.naechsterSchritt();
                 m.zeile("Es gilt O=pi*r*(2*h+r1) (1) und sin(gamma/2)=r1/r (2)");
                 m.zeile("und cos(gamma/2)=(r-h)/r (3)");
                 m.zeile("(2) wird nach r1 aufgelöst, (3) wird nach h aufgelöst und die erhaltenen Terme werden in "
                         "(1) eingesetzt:");
                 m.zeile("O=pi*r*(2*(r-r*cos(gamma/2))+r*sin(gamma/2))");
                 m.zeile("Es folgt O=pi*r^2*(2-2*cos(gamma/2)+sin(gamma/2))");
                 // A half angle with cosine 0.8 and sine 0.6 makes the factor 2*0.2+0.6=1, so
                 // O=25*pi gives r=5. The difference 1-cos comes from its own helper to keep its
                 // digits at small angles.
                 w(m, r) = std::sqrt(w(m, O) / (pi * (2 * einsMinusCosHalb(m) + sinHalb(m))));
                 m.zeile("Auflösung nach r ergibt r=" + zahl(w(m, r)));
                 return m.radiusAusWinkel();
             }},
            {{ga, V},
             [](M& m) {
                 m.naechsterSchritt();
                 m.zeile("Es gilt V=2/3*pi*r^2*h (1) und cos(gamma/2)=(r-h)/r (2)");
                 m.zeile("Löst man (1) nach h auf und setzt den Term in (2) ein, so erhält man:");
                 m.zeile("cos(gamma/2)=(r-3*V/(2*pi*r^2))/r=1-3*V/(2*pi*r^3)");
                 // tw is 2*pi*r^3, kept as one value because the solution text shows it. V=50*pi/3
                 // and a cosine of 0.8 give tw=250*pi, and the cube root of 125 is r=5.
                 const long double tw = 3 * w(m, V) / einsMinusCosHalb(m);
                 m.zeile("Umformung ergibt 2*pi*r^3=3*V/(1-cos(gamma/2))=" + zahl(tw));
                 w(m, r) = std::pow(tw / (2 * pi), 1.0L / 3);
                 m.zeile("Auflösung nach r ergibt r=" + zahl(w(m, r)));
                 return m.radiusAusWinkel();
             }},
            {{Ka, Ma}, [](M& m) { return m.kugelradiusAusKappeUndMantel(); }},
            {{Ka, O},
             [](M& m) {
                 // The mantle O-K must be positive.
                 if (!groesser(w(m, O), w(m, Ka)))
                     return abbruch("O muss größer als K sein");
                 // Stored in ziel like a given value, so the shared method can read it and
                 // groessenAusRadien() does not derive M a second time. O=25*pi and K=10*pi leave
                 // M=15*pi.
                 w(m, Ma) = w(m, O) - w(m, Ka);
                 m.naechsterSchritt();
                 m.zeile("Es gilt M=O-K und damit wird auf die Lösungsvariante bei gegebener Kappe und gegebenem "
                         "Mantel zurückgegriffen");
                 return m.kugelradiusAusKappeUndMantel();
             }},
            {{Ka, V},
             [](M& m) {
                 m.naechsterSchritt();
                 m.zeile("Es gilt K=2*pi*r*h (1) und V=2/3*pi*r^2*h (2)");
                 m.zeile("Löst man (1) nach h auf und setzt den Term in (2) ein, so folgt");
                 // V/K is r/3, because h cancels out: V=50*pi/3 and K=10*pi give r=5. Whether V
                 // suits this r is tested in hoeheAusVolumen(), which then finds h.
                 w(m, r) = 3 * w(m, V) / w(m, Ka);
                 m.zeile("r=3*V/K=" + zahl(w(m, r)));
                 return m.hoeheAusVolumen();
             }},
            {{Ma, O},
             [](M& m) {
                 // The cap O-M must be positive.
                 if (!groesser(w(m, O), w(m, Ma)))
                     return abbruch("O muss größer als M sein");
                 // The counterpart of the entry for K and O: here the cap is the stored
                 // difference, and K and M then go the same way.
                 w(m, Ka) = w(m, O) - w(m, Ma);
                 m.naechsterSchritt();
                 m.zeile("Es gilt K=O-M und damit wird auf die Lösungsvariante bei gegebener Kappe und gegebenem "
                         "Mantel zurückgegriffen");
                 return m.kugelradiusAusKappeUndMantel();
             }},
            {{Ma, V},
             [](M& m) {
                 return nichtElementar(
                     m, true,
                     {"Es gilt V=2/3*pi*r^2*h (1), M=pi*r*r1 (2) und (r-h)^2+r1^2=r^2 (3)",
                      "Löst man (1) nach h und (3) nach r1 auf und setzt die Terme in die quadrierte Gleichung (2) "
                      "ein, so erhält man:",
                      "M^2=3*pi*V*r-9/4*V^2/r^2", "Die führt auf die kubische Gleichung mit der Variablen r:",
                      "r^3-M^2/(3*pi*V)*r^2-3*V/(4*pi)=0, die mit elementaren Verfahren nicht zu lösen ist"},
                     "Keine elementare Lösung vorhanden - siehe Lösungsweg");
             }},
            {{O, V}, [](M&) { return keine(); }},
        };
        return t;
    }
};

// Counts all entries of the table, including those that only refuse their pair.
std::size_t TKugelSektorMethoden::anzahlAbleitungen()
{
    return Zugang::tabelle().size();
}

// Looks up the pair and runs its entry on this object. The result is false if the entry refuses,
// and a key that is not in the table ends with the same message as a pair without an elementary
// solution.
bool TKugelSektorMethoden::ableiten(const Schluessel& k)
{
    const auto& t = Zugang::tabelle();
    const auto it = t.find(k);
    if (it == t.end())
        return abbruch(keineElementare);
    return it->second(*this);
}

// Hands over the whole of ziel, not just the eight input rows, so the parts set by volumenTeile()
// are included. It therefore belongs after loesen().
void TKugelSektorMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}
