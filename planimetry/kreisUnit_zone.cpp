// The circular zone: a network of stages, each of which knows three
// quantities, derives a fourth and hands over to the next, until r, both
// chords and the three heights are known; then the angles, arcs,
// perimeter and area.

#include "planimetry/kreisUnit.h"

#include <cmath>

#include "core/Utils.h"

namespace {

// Solves a circular zone, the strip between two parallel chords on the same side of the centre,
// from three given quantities. loesen lets regel choose an entry stage for the triple; the stages
// pass control on until stufeRH1H2 has r, both chords and the three heights, and vervollstaendigen
// then adds angles, arcs, perimeter and area. They share one array in which 0 means unknown, so a
// stage can skip what it already finds. aufgerufen tells whether a refusal is a plain message or
// the end of working already written. The input must be read before loesen, as regel depends on
// eins, zwei and drei.
constexpr long double pi = planimetriePi;

} // namespace

std::string TKreisZonenMethoden::tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe)
{
    std::array<int, 3> gegeben{};
    const std::string fehler =
        eingabeLesen(eingabe,
                     {{"Radius (r=MA=MD)", int(G::scRadius)},
                      {"Kleine Sehne (s1=BC)", int(G::scSehne1)},
                      {"Große Sehne (s2=AD)", int(G::scSehne2)},
                      {"Kleine Höhe (h1=HH1)", int(G::scHoehe1)},
                      {"Große Höhe (h2=HH2)", int(G::scHoehe2)}},
                     int(G::scHoehe), 3, ziel.werte, gegeben, "Es müssen genau drei Werte eingegeben werden");
    // regel compares the triple in the order of the labels above, from r to h, so the order of the
    // list matters. The three are set even when fehler holds a text, which the caller therefore
    // has to look at before solving.
    eins = static_cast<G>(gegeben[0]);
    zwei = static_cast<G>(gegeben[1]);
    drei = static_cast<G>(gegeben[2]);
    return fehler;
}

void TKreisZonenMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    ausgeben(ausgabe, ziel.werte);
}

// While aufgerufen is false the refusal goes out as a message about the input. Once a stage has
// written steps, the text becomes a line of the working, which then ends as a dead end.
void TKreisZonenMethoden::berichten(const std::string& text)
{
    if (!aufgerufen) {
        meldung(text);
        return;
    }
    zeile(text);
    sackgasse();
}

// r is the hypotenuse in each use, so the radius must be stored before this is called.
long double TKreisZonenMethoden::kathete(const std::string& ergebnis, const std::string& kath,
                                         long double kathWert, bool& fehler)
{
    return pythagorasKathete(ergebnis, "r", kath, z(G::scRadius), kathWert, fehler);
}

// ---- the radius from a chord and its height ----

bool TKreisZonenMethoden::radiusAusS1H1()
{
    const long double s1 = z(G::scSehne1);
    const long double h1 = z(G::scHoehe1);
    // The smaller segment has to stay below a half circle, so h1 = s1/2 is refused as well;
    // radiusAusS2H2 admits that limit for the larger one.
    if (!kleiner(h1, s1 / 2)) {
        berichten("h1 muss kleiner als s1/2=" + zahl(s1 / 2) + " sein");
        return false;
    }
    naechsterSchritt();
    // s1 = 6, h1 = 1 gives (9 + 1)/2 = 5.
    z(G::scRadius) = (s1 * s1 / 4 + h1 * h1) / (2 * h1);
    zeile("Es gilt (r-h1)^2+(s1/2)^2=r^2");
    zeile("Nach Umformung erhält man r=(h1^2+s1^2/4)/(2*h1)=" + zahl(z(G::scRadius)));
    return true;
}

bool TKreisZonenMethoden::radiusAusS2H2()
{
    const long double s2 = z(G::scSehne2);
    const long double h2 = z(G::scHoehe2);
    if (groesser(h2, s2 / 2)) {
        berichten("h2 kann nicht größer als s2/2=" + zahl(s2 / 2) + " sein");
        return false;
    }
    naechsterSchritt();
    // s2 = 8, h2 = 2 gives (16 + 4)/4 = 5. At h2 = s2/2 the centre lies on the chord and r is h2
    // itself.
    if (kleiner(h2, s2 / 2)) {
        z(G::scRadius) = (s2 * s2 / 4 + h2 * h2) / (2 * h2);
        zeile("Es gilt (r-h2)^2+(s2/2)^2=r^2");
        zeile("Nach Umformung erhält man r=(h2^2+s2^2/4)/(2*h2)=" + zahl(z(G::scRadius)));
    } else {
        z(G::scRadius) = h2;
        zeile("Da h2=s2/2 ist das größere Kreissegment ein Halbkreis, also gilt r=s2/2=" + zahl(s2 / 2));
    }
    return true;
}

// ---- stages ----

bool TKreisZonenMethoden::stufeRS1S2()
{
    // Both checks come before the root, because s1 < s2 <= 2*r is what keeps s1/2 below r.
    const long double r = z(G::scRadius);
    if (groesser(z(G::scSehne2), 2 * r)) {
        berichten("s2 darf nicht größer als 2*r sein");
        return false;
    }
    if (!kleiner(z(G::scSehne1), z(G::scSehne2))) {
        berichten("s1 muss kleiner als s2 sein");
        return false;
    }
    // h1 may already be known from the caller's triple. Otherwise r = 5, s1 = 6 gives h1 = 5 -
    // sqrt(25 - 9) = 1.
    if (z(G::scHoehe1) == 0) {
        bool fehler = false;
        z(G::scHoehe1) = r - kathete("r-h1", "s1/2", z(G::scSehne1) / 2, fehler);
        zeile("Also h1=" + zahl(z(G::scHoehe1)));
    }
    // From here on working may have been written, so later refusals belong to it.
    aufgerufen = true;
    return stufeRS2H1();
}

bool TKreisZonenMethoden::stufeRS1H2()
{
    // Entered with r, s1 and h2; s2 may be known too when r was derived from s2 and h2. If h2 = r
    // the larger segment is a half circle, s2 is the diameter, and the stage for both chords takes
    // over with its check s1 < s2. In the other case h1 comes from s1 and the two heights lead on.
    const long double r = z(G::scRadius);
    const long double h2 = z(G::scHoehe2);
    if (kleiner(r, h2)) {
        meldung("h2 darf nicht größer als r sein");
        return false;
    }
    if (gleich(r, h2)) {
        if (z(G::scSehne2) == 0) {
            naechsterSchritt();
            z(G::scSehne2) = 2 * r;
            zeile("Da h2=r, ist das größere Segment ein Halbkreis und es gilt s2=2*r=" + zahl(z(G::scSehne2)));
        }
        aufgerufen = true;
        return stufeRS1S2();
    }
    return h1AusS1() && stufeRH1H2();
}

// Gets h1 as r less the distance of the chord from the centre. The callers chain their next stage
// with &&, so that stage runs only once h1 is stored.
bool TKreisZonenMethoden::h1AusS1()
{
    const long double r = z(G::scRadius);
    bool fehler = false;
    const long double k = kathete("r-h1", "s1/2", z(G::scSehne1) / 2, fehler);
    if (fehler) {
        meldung("s1 muss kleiner als 2*r=" + zahl(2 * r) + " sein");
        return false;
    }
    z(G::scHoehe1) = r - k;
    zeile("Also h1=" + zahl(z(G::scHoehe1)));
    aufgerufen = true;
    return true;
}

bool TKreisZonenMethoden::stufeRS1H()
{
    return h1AusS1() && stufeRH1H();
}

// direkt sends the refusal out as a message whatever aufgerufen says; otherwise berichten decides.
// nurWennUnbekannt keeps an h2 that is already there, which stufeRS2H1 needs because it can be
// reached with h2 given. r = 5, s2 = 8 gives h2 = 5 - sqrt(25 - 16) = 2.
bool TKreisZonenMethoden::h2AusS2(bool direkt, bool nurWennUnbekannt)
{
    const long double r = z(G::scRadius);
    const long double s2 = z(G::scSehne2);
    if (kleiner(r, s2 / 2)) {
        const std::string text = "r kann nicht kleiner als s2/2=" + zahl(s2 / 2) + " sein";
        if (direkt)
            meldung(text);
        else
            berichten(text);
        return false;
    }
    const bool setzen = !nurWennUnbekannt || z(G::scHoehe2) == 0;
    // At s2 = 2*r the chord runs through the centre, so h2 is r and no root is taken.
    if (gleich(r, s2 / 2)) {
        if (setzen) {
            naechsterSchritt();
            z(G::scHoehe2) = r;
            zeile("Da s2/2=r, ist das größeres Segment ein Halbkreis und es gilt h2=r=" + zahl(z(G::scHoehe2)));
        }
    } else if (setzen) {
        bool fehler = false;
        z(G::scHoehe2) = r - kathete("r-h2", "s2/2", s2 / 2, fehler);
        zeile("Also h2=" + zahl(z(G::scHoehe2)));
    }
    aufgerufen = true;
    return true;
}

bool TKreisZonenMethoden::stufeRS2H1()
{
    return h2AusS2(false, true) && stufeRH1H2();
}

bool TKreisZonenMethoden::stufeRS2H()
{
    return h2AusS2(true, false) && stufeRH2H();
}

bool TKreisZonenMethoden::stufeRH1H2()
{
    // The successful paths of the network end here, and vervollstaendigen relies on what it leaves
    // behind. Chords and h are filled in only where they are still 0. Example r = 5, h1 = 1, h2 =
    // 2: s1 = 2*sqrt(25 - 16) = 6, s2 = 2*sqrt(25 - 9) = 8 and h = 1.
    const long double r = z(G::scRadius);
    const long double h1 = z(G::scHoehe1);
    const long double h2 = z(G::scHoehe2);
    if (!kleiner(h1, h2)) {
        berichten("h2 muss größer als h1 sein");
        return false;
    }
    bool fehler = false;
    if (z(G::scSehne1) == 0)
        z(G::scSehne1) = 2 * kathete("s1/2", "r-h1", r - h1, fehler);
    // An h2 above r would put the centre inside the zone, a case the formulas for the chords and
    // angles do not cover.
    if (kleiner(r, h2)) {
        meldung("r kann nicht kleiner als h2 sein");
        return false;
    }
    if (gleich(r, h2)) {
        if (z(G::scSehne2) == 0) {
            naechsterSchritt();
            z(G::scSehne2) = 2 * r;
            zeile("Da h2=r, ist das größere Segment ein Halbkreis und es gilt s2=2*r=" + zahl(z(G::scSehne2)));
        }
    } else if (z(G::scSehne2) == 0) {
        z(G::scSehne2) = 2 * kathete("s2/2", "r-h2", r - h2, fehler);
    }
    if (z(G::scHoehe) == 0) {
        naechsterSchritt();
        z(G::scHoehe) = h2 - h1;
        zeile("Es gilt h=h2-h1=" + zahl(z(G::scHoehe)));
    }
    return true;
}

bool TKreisZonenMethoden::stufeRH1H()
{
    const long double r = z(G::scRadius);
    if (!groesser(r, z(G::scHoehe))) {
        berichten("r muss größer als h sein");
        return false;
    }
    naechsterSchritt();
    // h2 is h1 + h and may reach r but not pass it: r = 5, h1 = 1, h = 1 gives h2 = 2.
    const long double x = z(G::scHoehe1) + z(G::scHoehe);
    if (kleiner(r, x)) {
        const std::string text = "r darf nicht kleiner als h+h1=" + zahl(x) + " sein";
        // Unlike berichten, this puts the text into the working in both cases, as the step has
        // already been started.
        zeile(text);
        if (aufgerufen)
            sackgasse();
        else
            meldung(text);
        return false;
    }
    z(G::scHoehe2) = x;
    zeile("Es gilt h2=h1+h=" + zahl(x));
    aufgerufen = true;
    return stufeRH1H2();
}

bool TKreisZonenMethoden::stufeRH2H()
{
    if (!groesser(z(G::scRadius), z(G::scHoehe))) {
        berichten("r muss größer als h sein");
        return false;
    }
    naechsterSchritt();
    const long double d = z(G::scHoehe2) - z(G::scHoehe);
    // A difference of 0 would leave no smaller segment to cut off, and h1 = 0 would also read as
    // unknown.
    if (!groesser(d, 0)) {
        berichten("h muss kleiner als h2 sein");
        return false;
    }
    z(G::scHoehe1) = d;
    zeile("Es gilt h1=h2-h=" + zahl(d));
    aufgerufen = true;
    return stufeRH1H2();
}

bool TKreisZonenMethoden::stufeS1S2H()
{
    const long double halbeS1 = z(G::scSehne1) / 2;
    const long double halbeS2 = z(G::scSehne2) / 2;
    const long double h = z(G::scHoehe);
    naechsterSchritt();
    zeile("Es sei x=r-h2");
    zeile("Dann gilt x^2+(s2/2)^2=r^2 (1) und (h+x)^2+(s1/2)^2=r^2 (2)");
    zeile("Nach Einsetzen von r^2 aus (1) in (2) und Umformen erhält man:");
    // x is the distance of the longer chord from the centre. s1 = 6, s2 = 8, h = 1 gives (16 - 9 -
    // 1)/2 = 3.
    const long double x = (halbeS2 * halbeS2 - halbeS1 * halbeS1 - h * h) / (2 * h);
    zeile("h^2+2*h*x+(s1/2)^2=(s2/2)^2 bzw. x=((s2/2)^2-(s1/2)^2-h^2)/(2*h)=" + zahl(x));
    if (!groesser(x, 0)) {
        zeile("Da x nicht positiv ist, existiert keine Lösung");
        sackgasse();
        return false;
    }
    // With x = 3 and s2/2 = 4 the radius is 5. Now r and both chords are known and the stage for
    // them takes over; it finds the heights afresh from r.
    z(G::scRadius) = std::sqrt(halbeS2 * halbeS2 + x * x);
    zeile("Es folgt r=sqrt(x^2+(s2/2)^2)=" + zahl(z(G::scRadius)));
    aufgerufen = true;
    return stufeRS1S2();
}

// ---- the rules of the twenty triples ----

bool TKreisZonenMethoden::regel()
{
    using enum TKreisZonenGroesse;
    const auto gegeben = [this](G a, G b, G c) { return eins == a && zwei == b && drei == c; };
    const auto abgelehnt = [](const std::string& text) {
        meldung(text);
        return false;
    };
    // These are copies of the input. A height worked out further down has to be read from the
    // array again, since its copy stays 0.
    const long double r = z(scRadius);
    const long double s1 = z(scSehne1);
    const long double s2 = z(scSehne2);
    const long double h1 = z(scHoehe1);
    const long double h2 = z(scHoehe2);
    const long double h = z(scHoehe);
    // This has a meaning for triples with both r and s1, and is used just for those.
    const bool rGroesserHalbeS1 = groesser(r, s1 / 2);
    const std::string rZuKlein = "r muss größer als s1/2=" + zahl(s1 / 2) + " sein";

    if (eins == scRadius && zwei == scSehne1) {
        if (!rGroesserHalbeS1)
            return abgelehnt(rZuKlein);
        switch (drei) {
        case scSehne2: return stufeRS1S2();
        // r, s1 and h1 are tied by one equation, so the third value adds nothing and h2 would stay
        // open. The same holds for r, s2, h2 and for h1, h2, h.
        case scHoehe1:
            return abgelehnt("Die Größen sind nicht unabhängig voneinander, da (r-h1)^2+(s1/2)^2=r^2");
        case scHoehe2: return stufeRS1H2();
        default: return stufeRS1H();
        }
    }
    if (gegeben(scRadius, scSehne2, scHoehe1))
        return stufeRS2H1();
    if (gegeben(scRadius, scSehne2, scHoehe2))
        return abgelehnt("Die Größen sind nicht unabhängig voneinander, da (r-h2)^2+(s2/2)^2=r^2");
    if (gegeben(scRadius, scSehne2, scHoehe))
        return stufeRS2H();
    if (gegeben(scRadius, scHoehe1, scHoehe2) || gegeben(scRadius, scHoehe1, scHoehe)) {
        // Needed before either stage, as h1 has to be less than the radius for a segment below a
        // half circle.
        if (!groesser(r, h1))
            return abgelehnt("r muss größer als h1 sein");
        return drei == scHoehe2 ? stufeRH1H2() : stufeRH1H();
    }
    if (gegeben(scRadius, scHoehe2, scHoehe))
        return stufeRH2H();
    if (eins == scSehne1 && zwei == scSehne2) {
        if (!kleiner(s1, s2))
            return abgelehnt("s1 muss kleiner als s2 sein");
        if (drei == scHoehe1) {
            if (!radiusAusS1H1())
                return false;
            // The radius step has been written, yet a chord s2 longer than 2*r is to be reported
            // as a message: s1 = 6, h1 = 1 gives r = 5, which s2 = 12 contradicts.
            aufgerufen = false;
            return stufeRS2H1();
        }
        if (drei == scHoehe2) {
            if (!radiusAusS2H2())
                return false;
            // Here s2 and h2 already fixed r, so a conflict with s1 further on closes the working.
            aufgerufen = true;
            return stufeRS1H2();
        }
        return stufeS1S2H();
    }
    if (gegeben(scSehne1, scHoehe1, scHoehe2)) {
        if (!groesser(h2, h1))
            return abgelehnt("h2 muss größer als h1 sein");
        if (!radiusAusS1H1())
            return false;
        aufgerufen = true;
        return stufeRH1H2();
    }
    if (gegeben(scSehne1, scHoehe1, scHoehe) || gegeben(scSehne1, scHoehe2, scHoehe)) {
        // With h2 and h given, h1 = h2 - h comes first and the triple becomes s1, h1, h. For s1 =
        // 6, h2 = 2, h = 1 this gives h1 = 1 and r = 5, and stufeRH1H arrives at h2 = 2 again.
        if (zwei == scHoehe2) {
            if (!groesser(h2, h))
                return abgelehnt("h2 muss größer als h sein");
            naechsterSchritt();
            z(scHoehe1) = h2 - h;
            zeile("Es gilt h1=h2-h=" + zahl(z(scHoehe1)));
            aufgerufen = true;
        }
        if (!radiusAusS1H1())
            return false;
        aufgerufen = true;
        return stufeRH1H();
    }
    if (gegeben(scSehne2, scHoehe1, scHoehe2) || gegeben(scSehne2, scHoehe1, scHoehe)) {
        // With h1 and h given, h2 has to be formed before the radius, because radiusAusS2H2 reads
        // it from the array.
        if (drei == scHoehe) {
            naechsterSchritt();
            z(scHoehe2) = h1 + h;
            zeile("Es gilt h2=h1+h=" + zahl(z(scHoehe2)));
            aufgerufen = true;
        }
        // Reads the array and not the copy h2, which is 0 when h2 was computed just above.
        if (!groesser(z(scHoehe2), h1))
            return abgelehnt("h2 muss größer als h1 sein");
        if (!radiusAusS2H2())
            return false;
        aufgerufen = true;
        return stufeRH1H2();
    }
    if (gegeben(scSehne2, scHoehe2, scHoehe)) {
        if (!groesser(h2, h))
            return abgelehnt("h2 muss größer als h sein");
        if (!radiusAusS2H2())
            return false;
        aufgerufen = true;
        return stufeRH2H();
    }
    // h1, h2 and h.
    return abgelehnt("Die Größen sind nicht unabhängig voneinander, da h=h2-h1");
}

void TKreisZonenMethoden::vervollstaendigen()
{
    using enum TKreisZonenGroesse;
    // Runs after regel has succeeded, so r, both chords and both heights are set. Example r = 5,
    // s1 = 6, s2 = 8: alpha1 = 73.74° and alpha2 = 106.26°. The sine of half the angle settles the
    // angle because neither segment exceeds a half circle.
    const long double r = z(scRadius);
    bool fehler = false;
    z(scWinkel1) = 2 * sinusWinkel("alpha1/2", "r", "s1/2", r, z(scSehne1) / 2, fehler);
    // For s2 = 2*r the angle is set to 180 directly, which avoids an arc sine at its limit.
    if (!gleich(r, z(scSehne2) / 2)) {
        z(scWinkel2) = 2 * sinusWinkel("alpha2/2", "r", "s2/2", r, z(scSehne2) / 2, fehler);
    } else {
        naechsterSchritt();
        z(scWinkel2) = 180;
        zeile("Da s2=2*r, ist das größere Segment ein Halbkreis und es gilt alpha2=180°");
    }
    naechsterSchritt();
    z(scBogen1) = gradToBogen(z(scWinkel1)) * r;
    zeile("Es gilt b1=pi*r*alpha1/180=" + zahl(z(scBogen1)));
    naechsterSchritt();
    z(scBogen2) = gradToBogen(z(scWinkel2)) * r;
    zeile("Es gilt b2=pi*r*alpha2/180=" + zahl(z(scBogen2)));
    naechsterSchritt();
    // What the larger arc has beyond the smaller one splits into two equal side arcs: (9.273 -
    // 6.435)/2 = 1.419 in the example.
    z(scBogen) = (z(scBogen2) - z(scBogen1)) / 2;
    zeile("Es gilt b=(b2-b1)/2=" + zahl(z(scBogen)));
    naechsterSchritt();
    // The side arc counts twice, once for each side: 6 + 8 + 2.838 = 16.838.
    z(scUmfang) = z(scSehne1) + z(scSehne2) + 2 * z(scBogen);
    zeile("Es gilt U=s1+s2+2*b=" + zahl(z(scUmfang)));
    naechsterSchritt();
    // The smaller segment lies within the larger one, so the zone is their difference. In the
    // example a1 = 16.088 - 12 = 4.088, a2 = 23.182 - 12 = 11.182 and A = 7.095. For a half circle
    // r - h2 is 0 and the triangle drops out of a2.
    const long double a1 = pi * r * r * z(scWinkel1) / 360 - (r - z(scHoehe1)) * z(scSehne1) / 2;
    const long double a2 = pi * r * r * z(scWinkel2) / 360 - (r - z(scHoehe2)) * z(scSehne2) / 2;
    zeile("Die Fläche eines Segments ist gleich der Fläche des zugehörigen Kreissektors abzgl. der "
          "unter dem Segment liegenden Dreiecksfläche:");
    zeile("A1=pi*r^2*alpha1/360-s1*(r-h1)/2=" + zahl(a1));
    zeile("und A2=pi*r^2*alpha2/360-s2*(r-h2)/2=" + zahl(a2));
    z(scInhalt) = a2 - a1;
    zeile("Also A=A2-A1=" + zahl(z(scInhalt)));
}

bool TKreisZonenMethoden::loesen()
{
    // Reset for each run, since the stages set it and an earlier run would otherwise turn the
    // first refusal into a line of working.
    aufgerufen = false;
    if (!regel())
        return false;
    vervollstaendigen();
    return true;
}
