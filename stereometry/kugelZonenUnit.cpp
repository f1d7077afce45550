// The spherical zone: three given quantities give r, r1, r2 and h, those
// the rest. With r and both radii given and r1 > r2 the circles may lie on
// the same side of the centre or on opposite sides: the second zone is
// kept in ziel2.

#include "stereometry/kugelunit.h"

#include <cmath>
#include <map>


namespace {

using Zo = TKugelZonenGroesse;
using Ableitung = bool (*)(TKugelZonenMethoden&);
constexpr long double pi = stereometriePi;

// The position of a caption carries meaning: the index the reader returns is cast straight to
// TKugelZonenGroesse, so the captions must keep the order of the enum. Surface and volume, its
// last two values, have no caption because they are only computed.
constexpr const char* zonenZeilen[] = {"Kugelradius r", "Grundradius r1", "Deckradius r2", "Höhe h",
                                       "Grundfläche G1", "Deckfläche G2",  "Mantel M"};

const std::string keineElementare = "Keine elementare Lösung vorhanden";

// wert reaches only ziel; this access takes either array, so the same steps can fill ziel and
// ziel2.
long double& el(TKugelzonenGroessenArray& z, Zo g)
{
    return z[static_cast<std::size_t>(g)];
}

}  // namespace

std::string TKugelZonenMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    // Cleared before reading, so that zweiteLoesung() is false even when the input is rejected and
    // no zone of an earlier input remains.
    ziel2.fill(0);
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 3, zonenZeilen, ziel, gegeben);
    if (!fehler.empty())
        return fehler;
    // The reader knows seven captions; an eighth or ninth cannot be given.
    eins = static_cast<Zo>(gegeben[0]);
    zwei = static_cast<Zo>(gegeben[1]);
    drei = static_cast<Zo>(gegeben[2]);
    return "";
}

// Works in two stages. ableiten completes r, r1, r2 and h in ziel and, where a second zone fits,
// leaves a copy with one value changed in ziel2. Only then can restlicheGroessen compute areas,
// surface and volume, since its formulas read all four. After a false return ziel may be partly
// filled.
bool TKugelZonenMethoden::loesen()
{
    loesungswegInsMemo = false;
    ziel2.fill(0);
    if (!ableiten({eins, zwei, drei}))
        return false;
    restlicheGroessen(ziel);
    if (zweiteLoesung())
        restlicheGroessen(ziel2);
    return imZahlbereich(ziel) && imZahlbereich(ziel2);
}

// Completes one zone from its r, r1, r2 and h, which must be final. For r=10, r1=8, r2=6, h=14 it
// gives G1=64*pi, G2=36*pi, M=2*pi*10*14=280*pi and O=(64+36+280)*pi=380*pi.
void TKugelZonenMethoden::restlicheGroessen(TKugelzonenGroessenArray& zi)
{
    const long double r = el(zi, Zo::zoKugelradius);
    const long double r1 = el(zi, Zo::zoGrundradius);
    const long double r2 = el(zi, Zo::zoDeckradius);
    const long double h = el(zi, Zo::zoHoehe);
    const auto schritt = [this, &zi](Zo g, long double v, const char* text) {
        // Zero stands for "not known yet". A quantity that was given, or copied into ziel2 with
        // the first zone, keeps its value and produces no step in the solution text.
        if (el(zi, g) != 0)
            return;
        naechsterSchritt();
        el(zi, g) = v;
        zeile(text + zahl(v));
    };
    schritt(Zo::zoGrundflaeche, pi * r1 * r1, "Es gilt G1=pi*r1^2=");
    schritt(Zo::zoDeckflaeche, pi * r2 * r2, "Es gilt G2=pi*r2^2=");
    schritt(Zo::zoMantel, 2 * pi * r * h, "Es gilt M=2*pi*r*h=");
    schritt(Zo::zoOberflaeche, pi * (r1 * r1 + r2 * r2 + 2 * r * h), "Es gilt O=pi*(r1^2+r2^2+2*r*h)=");
    schritt(Zo::zoVolumen, (3 * r1 * r1 + 3 * r2 * r2 + h * h) * pi * h / 6, "Es gilt V=pi*h/6*(3*r1^2+3*r2^2+h^2)=");
}

// Turns a given G1 into r1, for example 64*pi into 8. It has to run before any check or derivation
// that reads r1, because until then r1 is 0 in ziel.
void TKugelZonenMethoden::grundradiusAusFlaeche()
{
    naechsterSchritt();
    wert(Zo::zoGrundradius) = std::sqrt(wert(Zo::zoGrundflaeche) / pi);
    zeile("Es gilt G1=pi*r1^2, also r1=sqrt(G1/pi)=" + zahl(wert(Zo::zoGrundradius)));
}

void TKugelZonenMethoden::deckradiusAusFlaeche()
{
    naechsterSchritt();
    wert(Zo::zoDeckradius) = std::sqrt(wert(Zo::zoDeckflaeche) / pi);
    zeile("Es gilt G2=pi*r2^2, also r2=sqrt(G2/pi)=" + zahl(wert(Zo::zoDeckradius)));
}

// Centre of the sphere, centre of a circle and a point on its rim form a right triangle with
// hypotenuse r. The same call therefore turns a radius into a distance from the centre and a
// distance into a radius: with r=10, 8 gives 6 and 6 gives 8.
long double TKugelZonenMethoden::kathete(const std::string& ergebnis, const std::string& kath, long double w,
                                         bool& fehler)
{
    return pythagorasKathete(ergebnis, "r", kath, wert(Zo::zoKugelradius), w, fehler);
}

bool TKugelZonenMethoden::hoeheAusRadien()
{
    if (wert(Zo::zoHoehe) != 0)
        return true;
    const long double r = wert(Zo::zoKugelradius);
    const long double r1 = wert(Zo::zoGrundradius);
    const long double r2 = wert(Zo::zoDeckradius);
    bool fehler = false;
    // A base circle with r1=r passes through the centre, so its distance is 0 and h is simply the
    // distance of the top circle: r=10, r2=6 gives h=8. Placing the top circle on the other side
    // only mirrors the zone, so there is no second solution.
    if (gleich(r1, r)) {
        wert(Zo::zoHoehe) = kathete("h", "r2", r2, fehler);
        return true;
    }
    const long double h1 = kathete("h1", "r1", r1, fehler);
    if (gleich(r2, r)) {
        wert(Zo::zoHoehe) = kathete("h", "r1", r1, fehler);
        return true;
    }
    const long double h2 = kathete("h2", "r2", r2, fehler);
    naechsterSchritt();
    // Equal circles on the same side of the centre would coincide and leave h=0, so only the sum
    // remains: r=10 and r1=r2=8 give h=6+6=12.
    if (gleich(r1, r2)) {
        zeile("Da Grundradius und Deckradius gleich sind, liegen die Radien in verschiedenen Halbkugeln");
        zeile("Folglich gilt h=h1+h2=" + zahl(h1 + h2));
        wert(Zo::zoHoehe) = h1 + h2;
        return true;
    }
    // Two different circles lie in one half of the sphere or in both.
    zeile(std::string(r1 > r2 ? "Da der Grundradius größer als der Deckradius ist"
                              : "Da der Grundradius kleiner als der Deckradius ist") +
          ", können die Radien in derselben oder in verschiedenen Halbkugeln liegen");
    zeile("Es existieren also zwei Lösungen, nämlich h=h1+h2=" + zahl(h1 + h2) + " und ");
    if (h2 > h1)
        zeile("h=h2-h1=" + zahl(h2 - h1));
    else
        zeile("h=h1-h2=" + zahl(h1 - h2));
    wert(Zo::zoHoehe) = h1 + h2;
    // Copied before restlicheGroessen runs: given areas go along, while M, O and V are still 0 and
    // get computed separately for each height. With r=10, r1=8, r2=6 the distances are 6 and 8, so
    // ziel has h=14 and ziel2 has h=2.
    ziel2 = ziel;
    el(ziel2, Zo::zoHoehe) = std::fabs(h2 - h1);
    zeile("Hier wird die 1. Lösung gewählt");
    return true;
}

// r, the radius rho of one circle and h known: the other circle lies at h
// from it, towards the centre (across it where h > h0, h0 the distance of
// the first circle from the centre) or away from it. Each position within
// the sphere is a zone; where both are, both are solutions.
bool TKugelZonenMethoden::andererRadiusAusHoehe(bool ausMantel, bool grund)
{
    const long double r = wert(Zo::zoKugelradius);
    const long double rho = wert(grund ? Zo::zoGrundradius : Zo::zoDeckradius);
    const long double h = wert(Zo::zoHoehe);
    // The flag grund names the known circle, so the radius sought is that of the other one.
    const Zo gesucht = grund ? Zo::zoDeckradius : Zo::zoGrundradius;
    const std::string name = grund ? "r2" : "r1";
    const std::string h0Name = grund ? "h1" : "h2";
    bool fehler = false;
    // The known circle passes through the centre, so both directions give mirror images and one
    // solution is enough. The other circle then lies at distance h, which must stay below r: r=10,
    // h=6 gives radius 8.
    if (gleich(rho, r)) {
        if (!groesser(r, h))
            return abbruch(std::string(grund ? "Da r1=r" : "Da r2=r") + ", muss h kleiner als r sein");
        wert(gesucht) = kathete(name, "h", h, fehler);
        return true;
    }
    const long double h0 = kathete(h0Name, grund ? "r1" : "r2", rho, fehler);
    // The other circle ends up at distance |h-h0| or h+h0 from the centre, and either must be less
    // than r. As h0<r, the first can fail only through h-h0>=r. With r=10 and h0=6, h=2 allows
    // both positions, h=12 only the inner one and h=16 neither.
    const bool innen = groesser(r + h0, h);
    const bool aussen = groesser(r, h + h0);
    if (!innen) {
        // When h was computed from M, the user never entered a height, so the limit is restated in
        // terms of M. For r=10, r1=8, h=16 the mantle is 320*pi, which equals the bound
        // (64+256)*pi and is therefore rejected.
        if (ausMantel && grund) {
            const long double mantelGrenze = (rho * rho + h * h) * pi;
            zeile("Bedingung ist, dass h1>h-r (1). Ersetzt man h1 durch sqrt(r^2-r1^2) und r durch M/(2*pi*h), so "
                  "folgt aus (1):");
            zeile("M>(r1^2+h^2)*pi, also M>" + zahl(mantelGrenze));
            return abbruchMitLoesungsweg("M muss größer als (r1^2+h^2)*pi=" + zahl(mantelGrenze) +
                                         " sein - siehe Lösungsweg");
        }
        if (ausMantel) {
            const long double g = 2 * pi * h * (h - h0);
            zeile("Der Kugelradius r muss größer als h-h2=" + zahl(h - h0) + " sein");
            zeile("Aus r>h-h2 und M=2*pi*r*h folgt M/(2*pi*h)>h-h2 und schließlich M>2*pi*h*(h-h2)");
            return abbruchMitLoesungsweg("M muss größer als " + zahl(g) + " sein - siehe Lösungsweg");
        }
        const std::string grenze = "r+" + h0Name;
        zeile("Bedingung für eine Lösung ist, dass h<" + grenze + "=" + zahl(r + h0));
        return abbruchMitLoesungsweg("h muss kleiner als " + grenze + "=" + zahl(r + h0) +
                                     " sein - siehe Lösungsweg");
    }
    // The text shows the difference in its positive order, matching the fabs in the value passed
    // to kathete below.
    const std::string innenText = h > h0 ? "h-" + h0Name : h0Name + "-h";
    const std::string aussenText = "h+" + h0Name;
    // The zone as the program solved it so far comes first: away from the
    // centre for a base circle with h <= h1, towards or across it otherwise.
    const bool aussenZuerst = grund && aussen && !(h > h0);
    if (aussen) {
        naechsterSchritt();
        zeile(std::string(grund ? "Der Deckkreis" : "Der Grundkreis") +
              " kann zum Kugelmittelpunkt hin oder von ihm weg liegen; es existieren also zwei Lösungen");
    }
    long double erste = 0;
    long double zweite = 0;
    // The order decides which zone lands in ziel and which in ziel2. With r=10, known radius 8
    // (h0=6) and h=2, the outer position gives 6 and the inner one sqrt(100-16), about 9.17. A
    // known base circle puts 6 first, a known top circle 9.17.
    if (aussenZuerst) {
        erste = kathete(name, aussenText, h + h0, fehler);
        zweite = kathete(name, innenText, std::fabs(h - h0), fehler);
    } else {
        erste = kathete(name, innenText, std::fabs(h - h0), fehler);
        if (aussen)
            zweite = kathete(name, aussenText, h + h0, fehler);
    }
    wert(gesucht) = erste;
    if (aussen) {
        // Both zones share r, h and hence M, so copying ziel and replacing the one radius is
        // enough. The area of that radius is still 0 here and is computed for each zone later.
        ziel2 = ziel;
        el(ziel2, gesucht) = zweite;
        zeile("Hier wird die 1. Lösung gewählt");
    }
    return true;
}

bool TKugelZonenMethoden::deckradiusAusHoehe(bool ausMantel)
{
    return andererRadiusAusHoehe(ausMantel, true);
}

bool TKugelZonenMethoden::grundradiusAusHoehe(bool ausMantel)
{
    return andererRadiusAusHoehe(ausMantel, false);
}

bool TKugelZonenMethoden::kugelradiusAusRadienUndHoehe()
{
    const long double r1 = wert(Zo::zoGrundradius);
    const long double r2 = wert(Zo::zoDeckradius);
    const long double h = wert(Zo::zoHoehe);
    naechsterSchritt();
    zeile("Es gilt h1^2=r^2-r1^2 (1) und h2^2=r^2-r2^2 (2)");
    zeile("Subtraktion der beiden Gleichungen ergibt h1^2-h2^2=r2^2-r1^2 (3)");
    zeile("Es gilt h2=h-h1 (Der Ansatz h2=h+h1 führt zum selben Ergebnis)");
    zeile("Setzt man h2 in (3) ein, so folgt:");
    zeile("h1^2-(h-h1)^2=r2^2-r1^2");
    zeile("Umformung ergibt: h1=(r2^2-r1^2+h^2)/(2*h)");
    zeile("Der Term wird in (1) eingesetzt und man erhält die Lösung für r:");
    // d is the signed distance of the base circle from the centre, and squaring removes the sign,
    // so one formula covers both positions. With r1=8, r2=6, h=14 gives d=6 and h=2 gives d=-6; r
    // is 10 both times. h must not be 0.
    const long double d = (r2 * r2 - r1 * r1 + h * h) / (2 * h);
    wert(Zo::zoKugelradius) = std::sqrt(d * d + r1 * r1);
    zeile("r=sqrt(((r2^2-r1^2+h^2)/(2*h))^2+r1^2)=" + zahl(wert(Zo::zoKugelradius)));
    return true;
}

// r, one radius and M: h from the mantle.
bool TKugelZonenMethoden::mantelMitKugelradius(bool grund)
{
    const long double r = wert(Zo::zoKugelradius);
    const long double M = wert(Zo::zoMantel);
    const long double kugel = 4 * pi * r * r;
    // Since M=2*pi*r*h, this is the condition h<2*r stated in terms of the given mantle: for r=10,
    // M must stay below 400*pi.
    if (!groesser(kugel, M))
        return abbruch("Der Mantel M muss kleiner als die Kugeloberfläche 4*pi*r^2=" + zahl(kugel) + " sein");
    const long double rho = wert(grund ? Zo::zoGrundradius : Zo::zoDeckradius);
    // With a circle through the centre the zone fits into one hemisphere, so the limit halves to
    // h<r, or M<200*pi for r=10.
    if (gleich(rho, r) && !groesser(kugel / 2, M))
        return abbruch(std::string(grund ? "Da r=r1" : "Da r=r2") + ", muss der Mantel kleiner als 2*pi*r^2=" +
                       zahl(kugel / 2) + " sein");
    naechsterSchritt();
    wert(Zo::zoHoehe) = M / (2 * pi * r);
    zeile("Es gilt h=M/(2*pi*r)=" + zahl(wert(Zo::zoHoehe)));
    // Needs the h just set. Passing true makes a later rejection speak of M instead of h.
    return grund ? deckradiusAusHoehe(true) : grundradiusAusHoehe(true);
}

// One radius, h and M: r from the mantle.
bool TKugelZonenMethoden::mantelMitHoehe(bool grund)
{
    const long double h = wert(Zo::zoHoehe);
    const long double M = wert(Zo::zoMantel);
    const long double rho = wert(grund ? Zo::zoGrundradius : Zo::zoDeckradius);
    const long double mitRadius = 2 * pi * h * rho;
    const long double mitHoehe = pi * h * h;
    // r has to exceed both rho and h/2; multiplied by 2*pi*h these become the two bounds, and the
    // larger one is tested. This is only a first filter: for h=14, rho=8, M=250*pi passes the
    // bound 224*pi, gives r of about 8.93, and is then rejected by andererRadiusAusHoehe because
    // r+h0 is only about 12.9.
    if (mitHoehe < mitRadius) {
        if (!groesser(M, mitRadius))
            return abbruch(std::string(grund ? "M muss größer als 2*pi*h*r1=" : "M muss größer als 2*pi*h*r2=") +
                           zahl(mitRadius) + " sein");
    } else if (!groesser(M, mitHoehe)) {
        return abbruch("M muss größer als pi*h^2=" + zahl(mitHoehe) + " sein");
    }
    wert(Zo::zoKugelradius) = M / (2 * pi * h);
    naechsterSchritt();
    zeile("Es gilt r=M/(2*pi*h)=" + zahl(wert(Zo::zoKugelradius)));
    return grund ? deckradiusAusHoehe(true) : grundradiusAusHoehe(true);
}

// Being nested, this struct lets plain lambdas call the private derivations while the header only
// declares its name. The checks return true to go on and rely on abbruch yielding false, so a
// chain with && stops at the first violated condition and later steps never see bad values.
struct TKugelZonenMethoden::Zugang {
    using M = TKugelZonenMethoden;
    static long double& w(M& m, Zo g) { return m.wert(g); }
    static bool keine() { return abbruch(keineElementare); }
    static bool abhaengig(const std::string& formel)
    {
        return abbruch("Die Größen sind nicht unabhängig voneinander, da " + formel);
    }
    static bool rNichtKleiner(M& m, Zo radius, const char* text)
    {
        // Equality passes: a typed radius may equal r, which makes that circle pass through the
        // centre.
        return !groesser(w(m, radius), w(m, Zo::zoKugelradius)) || abbruch(text);
    }
    static bool r1Pruefen(M& m)
    {
        return rNichtKleiner(m, Zo::zoGrundradius, "Der Kugelradius r kann nicht kleiner als der Grundradius r1 sein");
    }
    static bool r2Pruefen(M& m)
    {
        return rNichtKleiner(m, Zo::zoDeckradius, "Der Kugelradius r kann nicht kleiner als der Deckradius r2 sein");
    }
    static bool durchmesserPruefen(M& m)
    {
        return groesser(2 * w(m, Zo::zoKugelradius), w(m, Zo::zoHoehe)) ||
               abbruch("Der Kugeldurchmesser muss größer als die Zonenhöhe h sein");
    }
    // r must exceed a radius found from its area.
    static bool rGroesser(M& m, Zo radius, const char* text)
    {
        // Stricter than rNichtKleiner: equality is rejected too. In the entries using it together
        // with another circle, this keeps both circles from having radius r, which would leave a
        // zone of height 0.
        return groesser(w(m, Zo::zoKugelradius), w(m, radius)) || abbruch(text + zahl(w(m, radius)) + " sein");
    }
    static bool r1AusG1(M& m)
    {
        m.grundradiusAusFlaeche();
        return rGroesser(m, Zo::zoGrundradius, "Der Kugelradius r muss größer als r1=sqrt(G1/pi)=");
    }
    static bool r2AusG2(M& m)
    {
        m.deckradiusAusFlaeche();
        return rGroesser(m, Zo::zoDeckradius, "Der Kugelradius r muss größer als r2=sqrt(G2/pi)=");
    }
    // A radius from its area must not exceed r.
    static bool flaecheNichtZuGross(M& m, Zo radius, const char* text)
    {
        const long double r = w(m, Zo::zoKugelradius);
        // Equality is accepted here. The message names the largest possible area, as the user
        // entered an area and not a radius.
        return !groesser(w(m, radius), r) || abbruch(text + zahl(pi * r * r) + " sein");
    }

    // Maps each of the 35 ways to choose three of the seven input quantities to its derivation,
    // including dependent and unsolvable choices. Keys are written in enum order and must be
    // looked up that way. An entry first derives the radii it needs from areas, then checks, then
    // calls the shared method.
    static const std::map<Schluessel, Ableitung>& tabelle()
    {
        // These names must stay constexpr, and w must take its Zo by value: only so can the
        // lambdas use them without a capture, and a lambda with a capture would not convert to the
        // function pointer Ableitung.
        constexpr Zo r = Zo::zoKugelradius, r1 = Zo::zoGrundradius, r2 = Zo::zoDeckradius, h = Zo::zoHoehe,
                     G1 = Zo::zoGrundflaeche, G2 = Zo::zoDeckflaeche, Ma = Zo::zoMantel;
        static const std::map<Schluessel, Ableitung> t = {
            {{r, r1, r2},
             [](M& m) {
                 if (!r1Pruefen(m))
                     return false;
                 if (groesser(w(m, r2), w(m, r)))
                     return abbruch("Der Deckradius r2 kann nicht größer als der Kugelradius r sein");
                 // Two circles through the centre would coincide, and hoeheAusRadien would have no
                 // height to find.
                 if (gleich(w(m, r1), w(m, r)) && gleich(w(m, r2), w(m, r)))
                     return abbruch("r1 und r2 dürfen nicht beide gleich r sein");
                 return m.hoeheAusRadien();
             }},
            {{r, r1, h}, [](M& m) { return r1Pruefen(m) && durchmesserPruefen(m) && m.deckradiusAusHoehe(false); }},
            {{r, r1, G1}, [](M& m) { return r1Pruefen(m) && abhaengig("G1=pi*r1^2"); }},
            {{r, r1, G2}, [](M& m) { return r1Pruefen(m) && r2AusG2(m) && m.hoeheAusRadien(); }},
            {{r, r1, Ma}, [](M& m) { return r1Pruefen(m) && m.mantelMitKugelradius(true); }},
            {{r, r2, h}, [](M& m) { return r2Pruefen(m) && durchmesserPruefen(m) && m.grundradiusAusHoehe(false); }},
            {{r, r2, G1}, [](M& m) { return r2Pruefen(m) && r1AusG1(m) && m.hoeheAusRadien(); }},
            {{r, r2, G2}, [](M& m) { return r2Pruefen(m) && abhaengig("G2=pi*r2^2"); }},
            {{r, r2, Ma}, [](M& m) { return r2Pruefen(m) && m.mantelMitKugelradius(false); }},
            {{r, h, G1}, [](M& m) { return durchmesserPruefen(m) && r1AusG1(m) && m.deckradiusAusHoehe(false); }},
            {{r, h, G2}, [](M& m) { return durchmesserPruefen(m) && r2AusG2(m) && m.grundradiusAusHoehe(false); }},
            {{r, h, Ma}, [](M& m) { return durchmesserPruefen(m) && abhaengig("M=2*pi*r*h"); }},
            {{r, G1, G2},
             [](M& m) {
                 // r1 must exist before it can be compared with r. G1 may reach pi*r^2 while G2
                 // may not: r=10, G1=100*pi, G2=36*pi gives h=8.
                 m.grundradiusAusFlaeche();
                 return flaecheNichtZuGross(m, r1, "G1 darf nicht größer als pi*r^2=") && r2AusG2(m) &&
                        m.hoeheAusRadien();
             }},
            {{r, G1, Ma},
             [](M& m) {
                 m.grundradiusAusFlaeche();
                 return flaecheNichtZuGross(m, r1, "G1 darf nicht größer als pi*r^2=") && m.mantelMitKugelradius(true);
             }},
            {{r, G2, Ma},
             [](M& m) {
                 m.deckradiusAusFlaeche();
                 return flaecheNichtZuGross(m, r2, "G2 darf nicht größer als pi*r^2=") &&
                        m.mantelMitKugelradius(false);
             }},
            {{r1, r2, h}, [](M& m) { return m.kugelradiusAusRadienUndHoehe(); }},
            {{r1, r2, G1}, [](M&) { return abhaengig("G1=pi*r1^2"); }},
            {{r1, r2, G2}, [](M&) { return abhaengig("G2=pi*r2^2"); }},
            {{r1, r2, Ma}, [](M&) { return keine(); }},
            {{r1, h, G1},
             [](M&) { return abbruch("Die Größen sind nicht unabhängig voneinander, da G1=pi*r1^2"); }},
            {{r1, h, G2},
             [](M& m) {
                 m.deckradiusAusFlaeche();
                 return m.kugelradiusAusRadienUndHoehe();
             }},
            {{r1, h, Ma}, [](M& m) { return m.mantelMitHoehe(true); }},
            {{r1, G1, G2}, [](M&) { return abhaengig("G1=pi*r1^2"); }},
            {{r1, G1, Ma}, [](M&) { return abhaengig("G1=pi*r1^2"); }},
            {{r1, G2, Ma},
             [](M& m) {
                 // r2 is derived and its step noted first, although the choice then ends without a
                 // solution.
                 m.deckradiusAusFlaeche();
                 return keine();
             }},
            {{r2, h, G1},
             [](M& m) {
                 m.grundradiusAusFlaeche();
                 return m.kugelradiusAusRadienUndHoehe();
             }},
            {{r2, h, G2}, [](M&) { return abhaengig("G2=pi*r2^2"); }},
            {{r2, h, Ma}, [](M& m) { return m.mantelMitHoehe(false); }},
            {{r2, G1, G2},
             [](M& m) {
                 m.grundradiusAusFlaeche();
                 return keine();
             }},
            {{r2, G1, Ma},
             [](M& m) {
                 m.grundradiusAusFlaeche();
                 return keine();
             }},
            {{r2, G2, Ma}, [](M&) { return abhaengig("G2=pi*r2^2"); }},
            {{h, G1, G2},
             [](M& m) {
                 // Both radii must be in ziel before r is computed from them and h; their order
                 // affects only the solution text.
                 m.grundradiusAusFlaeche();
                 m.deckradiusAusFlaeche();
                 return m.kugelradiusAusRadienUndHoehe();
             }},
            {{h, G1, Ma},
             [](M& m) {
                 m.grundradiusAusFlaeche();
                 return m.mantelMitHoehe(true);
             }},
            {{h, G2, Ma},
             [](M& m) {
                 m.deckradiusAusFlaeche();
                 return m.mantelMitHoehe(false);
             }},
            {{G1, G2, Ma},
             [](M& m) {
                 m.grundradiusAusFlaeche();
                 m.deckradiusAusFlaeche();
                 return keine();
             }},
        };
        return t;
    }
};

std::size_t TKugelZonenMethoden::anzahlAbleitungen()
{
    return Zugang::tabelle().size();
}

// Arrays compare element by element, so {r, r1, h} is found but {r1, r, h} is not. eins, zwei and
// drei must therefore be in ascending enum order.
bool TKugelZonenMethoden::ableiten(const Schluessel& k)
{
    const auto& t = Zugang::tabelle();
    const auto it = t.find(k);
    if (it == t.end())
        return abbruch(keineElementare);
    return it->second(*this);
}

void TKugelZonenMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe, TStereometrieGitter* ausgabe2) const
{
    groessenAusgeben(ausgabe, ziel);
    // Without a second zone ausgabe2 is left untouched, so whatever it held before stays there.
    if (ausgabe2 != nullptr && zweiteLoesung())
        groessenAusgeben(*ausgabe2, ziel2);
}
