// TEuklidGeoR3: the section of a right circular cone (the finite solid
// between apex and base circle) with a plane, named as a conic, with the
// worked text.

#include "space/vektorR3clss.h"

#include "core/Utils.h"

using namespace std::string_literals;

namespace {

// Classifies how a plane cuts a finite right cone and writes the worked solution alongside. The
// three schnittKegelEbene overloads bring the plane into parametric form and end in
// kegelSchnittInParameterform, which looks first at the base circle, then at the apex, and last at
// the angle between plane and axis. Whether that angle equals half the opening angle separates the
// parabola from ellipse and hyperbola, so vergleicheNeigung decides it in exact arithmetic where
// the data permit and otherwise with tracked rounding. Angles, point pair and the conic of the
// infinite double cone travel back through reference parameters.
constexpr long double pi = 3.1415926535897932385L;

// Turns radians into the degrees shown in the text, so pi/6 comes out as 30; the degree sign is
// added by the callers.
std::string grad(long double winkel)
{
    return floatToDezimalStr(winkel / pi * 180);
}

const char* const zeileAchseSchneidetNicht =
    "Da die Verbindungsstrecke zwischen Mittelpunkt des Kegelgrundkreises und der Kegelspitze die "
    "Ebene nicht schneidet, schneiden sich Ebene und Kegel nicht.";
// Ends in an open sentence that the caller completes with the name of the curve. Being a plain
// char pointer, it needs a std::string on the other side of the plus, hence the s suffix on those
// literals.
const char* const zeileAchseSchneidet =
    "Da die Verbindungsstrecke zwischen Mittelpunkt des Kegelgrundkreises und der Kegelspitze die "
    "Ebene schneidet, schneiden sich Ebene und Kegel in ";

}  // namespace

// A negative result means that the plane is flatter to the axis than the side of the cone
// (hyperbola), 0 that it is parallel to a side line (parabola), a positive one that it is steeper
// (ellipse). With M=(0,0,0), S=(0,0,4), r=3 and n=(4,0,3), a*n is 12 and both products are 144*25
// = 9*16*25 = 3600, hence 0; n=(0,0,1) gives 400 against 144, hence a positive result.
int TEuklidGeoR3::vergleicheNeigung(const TKegel& kegel, const TEbeneR3& ebene) const
{
    // With the axis a = S - M, the normal n of the plane and the radius r,
    // sin(neigung) = |a*n| / (|a|*|n|) and sin(oeffnung) = r / sqrt(r^2 + |a|^2);
    // both angles lie in [0; 90°], so their order is that of
    // (a*n)^2 * (r^2 + |a|^2) and r^2 * |a|^2 * |n|^2.
    const TVektorR3& m = kegel.grundkreis.mittelpunkt;
    const TVektorR3& s = kegel.spitze;
    const long double r = kegel.grundkreis.radius;
    const TVektorR3& u = ebene.richtungsVektor1;
    const TVektorR3& v = ebene.richtungsVektor2;
    const auto qm = exakt(m);
    const auto qs = exakt(s);
    const auto qr = exakterRadius(kegel.grundkreis);
    const auto qu = exakt(u);
    const auto qv = exakt(v);
    // One value without an exact form sends the whole comparison to the rounded path, since a
    // mixed product would no longer be exact.
    if (qm && qs && qr && qu && qv) {
        const TExakterVektorR3 a = exaktR3::differenz(*qs, *qm);
        // n need not be normalised: its squared length enters both sides, so longer direction
        // vectors scale them by the same factor.
        const TExakterVektorR3 n = exaktR3::kreuz(*qu, *qv);
        const mpq_class an = exaktR3::skalar(a, n);
        const mpq_class aa = exaktR3::skalar(a, a);
        const mpq_class rr = *qr * *qr;
        // Comparing squares avoids roots and sines, so the operands stay rational and equality can
        // be decided exactly.
        return exaktR3::vergleiche(an * an * (rr + aa), rr * aa * exaktR3::skalar(n, n));
    }
    // a = S - M carries the rounding of both positions, n = u x v and r
    // that of their own data, and each product and sum its own
    // (core/nullRegel.h): the order is decided within that rounding.
    const fehlerR3::TVektorF a = fehlerR3::differenz(s, m);
    const fehlerR3::TVektorF n = fehlerR3::kreuz(fehlerR3::gerundet(u), fehlerR3::gerundet(v));
    const nullRegel::TFehler rf = nullRegel::gerundet(r);
    const nullRegel::TFehler an = fehlerR3::skalar(a, n);
    const nullRegel::TFehler aa = fehlerR3::laengeQuadrat(a);
    const nullRegel::TFehler rr = rf * rf;
    const nullRegel::TFehler links = an * an * (rr + aa);
    const nullRegel::TFehler rechts = rr * aa * fehlerR3::laengeQuadrat(n);
    // If the squared axis length has the value zero, the bare values are compared and the error
    // bounds are left aside.
    if (aa.wert == 0)
        return links.wert < rechts.wert ? -1 : (links.wert > rechts.wert ? 1 : 0);
    // A difference that lies within its accumulated rounding counts as 0, and the caller reads 0
    // as a parabola.
    return nullRegel::vorzeichen(links - rechts);
}

// The caller has to initialise zusatzInfo: it is written only in the branches where the finite
// cone is missed but the infinite double cone would be cut. If istGeraderKoerper rejects the
// solid, the function returns before it writes to the reference parameters.
TKegelschnitt TEuklidGeoR3::kegelSchnittInParameterform(const TKegel& kegel, const TEbeneR3& ebene,
                                                        long double& neigung, long double& oeffnung,
                                                        TKegelschnitt& zusatzInfo,
                                                        bool& ebeneSchneidetkreis,
                                                        TPunktePaarR3& punktePaar)
{
    if (!istGeraderKoerper(kegel)) {
        fehlerAnzeigen(100);
        return TKegelschnitt::keinSchnitt;
    }
    const TKreisR3& kreis = kegel.grundkreis;
    const TVektorR3& m = kreis.mittelpunkt;
    const TVektorR3& s = kegel.spitze;

    // The angle of the axis with the plane and half the opening angle.
    const auto winkelSchritt = [&] {
        // The results leave through the captured references; the 0 merely gives ohneText a value
        // to pass on.
        ohneText([&] {
            TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
            neigung = winkel(erzeugeGerade(s, m), ebene, lage);
            // oeffnungsWinkel yields the full angle at the apex; half of it is the angle between
            // axis and side line, which is what neigung can be compared with.
            oeffnung = oeffnungsWinkel(kegel) / 2;
            return 0;
        });
    };
    // Whether the axis segment from the base centre to the apex meets the
    // plane, and where.
    const auto achseSchneidet = [&](TVektorR3& x) {
        // The answer is read from lage after the call, not from x, so the callers may use x only
        // when this returns true.
        return ohneText([&] {
            TLageStreckeEbene lage = TLageStreckeEbene::streckeSchneidetEbene;
            x = schnittStreckeEbene({m, s}, ebene, lage);
            return lage == TLageStreckeEbene::streckeSchneidetEbene;
        });
    };

    naechster("Bestimmung des Schnitts zwischen einem Kegel und einer Ebene in Parameterform");
    zeileAnfuegen("Zunächst wird untersucht, welche Lage die 1. Ebene (= gegebene Ebene) und die 2. "
                  "Ebene (= Ebene, in welcher der Grundkreis des gegebenen Kegels liegt) zueinander "
                  "haben und ob die Kegelspitze in der gegebenen Ebene liegt.");
    zeileAnfuegen("Parameterform der 2. Ebene: (x;y;z)="s + vektorToStr(kreis.ebene.ortsVektor, 2) +
                  " + k*" + vektorToStr(kreis.ebene.richtungsVektor1, 2) + " + l*" +
                  vektorToStr(kreis.ebene.richtungsVektor2, 2));
    // Set up front because the case of a parallel plane returns without touching it.
    ebeneSchneidetkreis = false;
    TLageKreisEbene lage = TLageKreisEbene::kreisSchneidetEbene;
    // One call supplies both the position that steers the switch and the common points, which the
    // apex test further down compares with each other.
    punktePaar = schnittKreisEbene(kreis, ebene, lage);

    TKegelschnitt ergebnis = TKegelschnitt::keinSchnitt;
    switch (lage) {
    case TLageKreisEbene::kreisberuehrtEbene:
        ergebnis = TKegelschnitt::beruehrtGrundkreis;
        zeileAnfuegen("Die Ebene berührt den Grundkreis des Kegels. Kegel und Ebene haben folglich "
                      "diesen Berührpunkt gemeinsam.");
        winkelSchritt();
        return ergebnis;
    case TLageKreisEbene::kreisLiegtInEbene:
        ergebnis = TKegelschnitt::kreisSchnitt;
        zeileAnfuegen("Da der Grundkreis des Kegels in der Ebene liegt, schneiden sich Kegel und die "
                      "Ebene im Grundkreis des Kegels");
        // The flag is set although the circle is shared as a whole and not in two points.
        ebeneSchneidetkreis = true;
        winkelSchritt();
        return ergebnis;
    case TLageKreisEbene::kreisEchtParallelZurEbene:
        zeileAnfuegen("Da der Grundkreis echt parallel zur Ebene verläuft, muss die Lage der "
                      "Kegelspitze bzgl. der gegebenen Ebene festgestellt werden.");
        if (lagePunktEbene(s, ebene) == TPunktLage::liegtAuf) {
            ergebnis = TKegelschnitt::spitzenSchnitt;
            zeileAnfuegen("Da die Kegelspitze in der Ebene liegt, haben schneiden sich Ebene und "
                          "Kegel in dessen Spitze.");
        } else {
            zeileAnfuegen("Es wird der Schnitt zwischen der Kegelhöhenstrecke und der Ebene "
                          "bestimmt.");
            TVektorR3 x;
            if (achseSchneidet(x)) {
                ergebnis = TKegelschnitt::kreisSchnitt;
                zeileAnfuegen(zeileAchseSchneidet + "einem Kreis."s);
                // The axis is perpendicular to the base, so in a parallel plane its hit point is
                // the centre of the section circle, handed back twice in the pair. For M=(0,0,0),
                // S=(0,0,4) and the plane z=1 that is (0,0,1); the plane z=5 misses the segment
                // and takes the branch below.
                punktePaar = {x, x};
            } else {
                zusatzInfo = TKegelschnitt::kreisSchnitt;
                zeileAnfuegen(zeileAchseSchneidetNicht +
                              " Bei einem unendlichen Doppelkegel wäre der Schnitt ein Kreis."s);
            }
        }
        winkelSchritt();
        return ergebnis;
    // Both oblique positions go on: the plane either crosses the circle or is tilted against the
    // base without reaching it.
    case TLageKreisEbene::kreisSchneidetEbene:
    case TLageKreisEbene::kreisSchraegZurEbene:
        break;
    }

    const bool schneidet = lage == TLageKreisEbene::kreisSchneidetEbene;
    ebeneSchneidetkreis = schneidet;
    zeileAnfuegen("Für die weitere Untersuchung muss die Lage der Kegelspitze bzgl. der gegebenen "
                  "Ebene festgestellt werden.");
    // Has to come before the comparison of angles: a plane through the apex shares a point or
    // segments with the cone and not a proper conic, whatever its angle.
    if (lagePunktEbene(s, ebene) == TPunktLage::liegtAuf) {
        if (!schneidet) {
            ergebnis = TKegelschnitt::spitzenSchnitt;
            zeileAnfuegen("Da die Spitze des Kegels in der Ebene liegt und der Grundkreis des "
                          "Kegels die Ebene in keinem Punkt schneidet, haben Ebene und Kegel die "
                          "Spitze des Kegels gemeinsam.");
        } else if (sindIdentisch(punktePaar.punkt1, punktePaar.punkt2)) {
            ergebnis = TKegelschnitt::kantenSchnitt;
            zeileAnfuegen("Da die Spitze des Kegels in der Ebene liegt und der Grundkreis des "
                          "Kegels die Ebene in einem Punkt schneidet, haben Ebene und Kegel eine "
                          "Strecke/Kante des Kegels gemeinsam.");
        } else {
            ergebnis = TKegelschnitt::doppelStreckenSchnitt;
            zeileAnfuegen("Da die Spitze des Kegels in der Ebene liegt und der Grundkreis des "
                          "Kegels die Ebene in zwei Punkten schneidet, haben Ebene und Kegel zwei "
                          "Strecken/Kanten des Kegels gemeinsam.");
        }
        winkelSchritt();
        return ergebnis;
    }

    zeileAnfuegen("Die Spitze des Kegels liegt nicht in der Ebene, da die Koordinaten der Spitze die "
                  "Gleichung der Ebene, in welcher der Grundkreis liegt, nicht erfüllen.");
    zeileAnfuegen("Entscheidend für die Art des Kegelschnittes ist der Winkel zwischen Kegelachse und "
                  "Ebene.");
    zeileAnfuegen("Zur Bestimmung des Winkels wird die Gerade ermittelt, die Achse des Kegels ist.");
    // Fills neigung and oeffnung, so it has to run before they are copied into nu and alpha.
    winkelSchritt();
    zeileAnfuegen("Zur weiteren Untersuchung muss auch noch der halbe Öffnungswinkel des Kegels "
                  "herangezogen werden.");
    const long double nu = neigung;
    const long double alpha = oeffnung;
    const char* const keinSchnittWeil = "Da der Grundkreis des Kegels die Ebene nicht schneidet, "
                                        "schneidet die Ebene auch nicht den Kegel. Bei einem "
                                        "unendlichen Doppelkegel wäre der Schnitt eine ";
    // nu and alpha are rounded and serve the text alone; taking the order from them could turn a
    // true parabola into a narrow ellipse or a hyperbola.
    const int gegenOeffnung = vergleicheNeigung(kegel, ebene);
    if (gegenOeffnung == 0) {
        zeileAnfuegen("Der Winkel zwischen Ebene und Kegelachse und der halbe Öffnungswinkel "
                      "betragen jeweils "s +
                      grad(nu) + "°.");
        // A parabola runs on without end away from the apex, so inside the finite cone it has to
        // leave through the base. If the base circle is not crossed, the cone is therefore not
        // met. The same argument carries the hyperbola below.
        if (!schneidet) {
            zusatzInfo = TKegelschnitt::parabelSchnitt;
            zeileAnfuegen(keinSchnittWeil + "Parabel."s);
            return TKegelschnitt::keinSchnitt;
        }
        zeileAnfuegen("Da der Grundkreis des Kegels die Ebene schneidet, schneidet die Ebene den "
                      "Kegel in einer Parabel.");
        return TKegelschnitt::parabelSchnitt;
    }
    if (gegenOeffnung < 0) {
        zeileAnfuegen("Der Winkel zwischen Ebene und Kegelachse (="s + grad(nu) +
                      "°) ist kleiner als der halbe Öffnungswinkel (=" + grad(alpha) + "°)");
        if (!schneidet) {
            zusatzInfo = TKegelschnitt::hyperbelSchnitt;
            zeileAnfuegen(keinSchnittWeil + "Hyperbel."s);
            return TKegelschnitt::keinSchnitt;
        }
        zeileAnfuegen("Da der Grundkreis des Kegels die Ebene schneidet, schneidet die Ebene den "
                      "Kegel in einem Hyperbelast.");
        return TKegelschnitt::hyperbelSchnitt;
    }
    zeileAnfuegen("Der Winkel zwischen Ebene und Kegelachse (="s + grad(nu) +
                  "°) ist größer als der halbe Öffnungswinkel (=" + grad(alpha) + "°)");
    // The base plane cuts off part of the ellipse, so an arc remains on the cone.
    if (schneidet) {
        zeileAnfuegen("Da die Ebene den Grundkreis des Kegels schneidet, schneidet die Ebene den "
                      "Kegel in einem Ellipsenbogen.");
        return TKegelschnitt::ellipsenBogenSchnitt;
    }
    // The plane misses the base disc, which therefore lies wholly on one side of it. The cone is
    // cut exactly if the apex lies on the other side, and then the segment from M to S crosses the
    // plane.
    TVektorR3 x;
    if (achseSchneidet(x)) {
        zeileAnfuegen(zeileAchseSchneidet + "einer Ellipse."s);
        return TKegelschnitt::ellipsenSchnitt;
    }
    zusatzInfo = TKegelschnitt::ellipsenSchnitt;
    zeileAnfuegen(zeileAchseSchneidetNicht);
    return TKegelschnitt::keinSchnitt;
}

// The plane is already in parametric form, so it goes straight through, and the heading is the one
// written by the shared function.
TKegelschnitt TEuklidGeoR3::schnittKegelEbene(const TKegel& kegel, const TEbeneR3& ebene,
                                              long double& neigung, long double& oeffnung,
                                              TKegelschnitt& zusatzInfo, bool& ebeneSchneidetkreis,
                                              TPunktePaarR3& punktePaar)
{
    return kegelSchnittInParameterform(kegel, ebene, neigung, oeffnung, zusatzInfo,
                                       ebeneSchneidetkreis, punktePaar);
}

TKegelschnitt TEuklidGeoR3::schnittKegelEbene(const TKegel& kegel, const TEbeneInKoordinaten& ebene,
                                              long double& neigung, long double& oeffnung,
                                              TKegelschnitt& zusatzInfo, bool& ebeneSchneidetkreis,
                                              TPunktePaarR3& punktePaar)
{
    // This heading covers the conversion; the shared function then opens its own step with another
    // naechster.
    naechster("Bestimmung des Schnitts zwischen einem Kegel und einer Ebene in Koordinatenform");
    zeileAnfuegen("Zunächst wird die gegebene Ebene in die Parameterform umgewandelt.");
    // The converted plane is a temporary that lives until the call has returned, which suffices
    // for the const reference parameter.
    return kegelSchnittInParameterform(kegel, ebeneInKoordinatenToEbeneR3(ebene), neigung, oeffnung,
                                       zusatzInfo, ebeneSchneidetkreis, punktePaar);
}

TKegelschnitt TEuklidGeoR3::schnittKegelEbene(const TKegel& kegel, const TEbeneInHesseForm& ebene,
                                              long double& neigung, long double& oeffnung,
                                              TKegelschnitt& zusatzInfo, bool& ebeneSchneidetkreis,
                                              TPunktePaarR3& punktePaar)
{
    // Same route as for the coordinate form; heading and conversion differ.
    naechster("Bestimmung des Schnitts zwischen einem Kegel und einer Ebene in Hesseform");
    zeileAnfuegen("Zunächst wird die gegebene Ebene in die Parameterform umgewandelt.");
    return kegelSchnittInParameterform(kegel, ebeneInHesseFormToEbeneR3(ebene), neigung, oeffnung,
                                       zusatzInfo, ebeneSchneidetkreis, punktePaar);
}
