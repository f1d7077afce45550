// The cylinder and the cone: two given quantities give the radius and the
// height, those every other quantity.

#include "stereometry/kegelZylinderUnit.h"

#include <cmath>

#include "core/exakteZahl.h"
#include "view3d/dreiDGeometrie.h"

TKegelMethoden* kegelMethoden = nullptr;
TZylinderMethoden* zylinderMethoden = nullptr;
TKegelStumpfMethoden* kegelStumpfMethoden = nullptr;

namespace {

constexpr long double pi = stereometriePi;

const std::string keineElementareLoesung = "Keine elementare Lösung vorhanden";

}  // namespace

// ---- the cylinder ----

namespace {

using Z = TZylinderGroesse;

// The row numbers in gegeben are cast to TZylinderGroesse, so the captions must keep the order of
// the enumerators.
constexpr const char* zylinderZeilen[] = {"Radius r",     "Körperhöhe h", "Umfang U", "Grundfläche G",
                                          "Mantel M",     "Oberfläche O", "Volumen V"};

}  // namespace

// eins and zwei are set only on success, which is an empty string. loesen expects them in row
// order, eins before zwei: its cases handle a partner only if it comes later in the list.
std::string TZylinderMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 2, zylinderZeilen, ziel, gegeben);
    if (fehler.empty()) {
        eins = static_cast<Z>(gegeben[0]);
        zwei = static_cast<Z>(gegeben[1]);
    }
    return fehler;
}

// Every solvable way ends here, with r and h known. A quantity is computed only while it is 0, so
// typed ones keep their input and get no step in the solution path. M must precede O, which reads
// it. r = 2 and h = 3 give U = 12.57, G = 12.57, M = 37.70, O = 62.83 and V = 37.70.
bool TZylinderMethoden::groessenAusRadiusUndHoehe()
{
    const long double r = wert(Z::zRadius);
    const long double h = wert(Z::zHoehe);
    if (wert(Z::zUmfang) == 0) {
        naechsterSchritt();
        wert(Z::zUmfang) = 2 * pi * r;
        zeile("Für den Kreisumfang U gilt: U=2*pi*r=" + zahl(wert(Z::zUmfang)));
    }
    if (wert(Z::zGrundflaeche) == 0) {
        naechsterSchritt();
        wert(Z::zGrundflaeche) = pi * r * r;
        zeile("Für die Grundfläche G gilt: G=pi*r^2=" + zahl(wert(Z::zGrundflaeche)));
    }
    if (wert(Z::zMantel) == 0) {
        naechsterSchritt();
        wert(Z::zMantel) = 2 * pi * r * h;
        zeile("Für den Mantel M gilt: M=2*pi*r*h=" + zahl(wert(Z::zMantel)));
    }
    if (wert(Z::zOberflaeche) == 0) {
        naechsterSchritt();
        wert(Z::zOberflaeche) = 2 * pi * r * r + wert(Z::zMantel);
        zeile("Für die Oberfläche O gilt: O=M+2*pi*r^2=2*pi*r*h+2*pi*r^2=2*pi*r(h+r)=" +
              zahl(wert(Z::zOberflaeche)));
    }
    if (wert(Z::zVolumen) == 0) {
        naechsterSchritt();
        wert(Z::zVolumen) = pi * r * r * h;
        zeile("Für das Volumen V gilt: V=pi*r^2*h=" + zahl(wert(Z::zVolumen)));
    }
    return imZahlbereich(ziel);
}

// Needs r and M. mantelAusOberflaeche and the pairs that start with M also continue here once they
// have both: M = 37.70 and r = 2 give h = 3.
bool TZylinderMethoden::hoeheAusMantel()
{
    naechsterSchritt();
    wert(Z::zHoehe) = wert(Z::zMantel) / (2 * pi * wert(Z::zRadius));
    zeile("Für den Mantel M gilt M=2*pi*r*h, also h=M/(2*pi*r)=" + zahl(wert(Z::zHoehe)));
    return groessenAusRadiusUndHoehe();
}

// Reduces O to M by taking off base and top. O must exceed these two circles, otherwise no
// positive M and h remain: r = 2 makes the bound 25.13, and O = 62.83 leaves M = 37.70, hence h =
// 3.
bool TZylinderMethoden::mantelAusOberflaeche()
{
    const long double r = wert(Z::zRadius);
    const long double kreise = 2 * pi * r * r;
    if (!groesser(wert(Z::zOberflaeche), kreise))
        return abbruch("Die Oberfläche muss größer als 2*pi*r^2=" + zahl(kreise) + " sein");
    naechsterSchritt();
    wert(Z::zMantel) = wert(Z::zOberflaeche) - kreise;
    zeile("Für die Oberfläche gilt O=M+2*pi*r^2, also M=O-2*pi*r^2=" + zahl(wert(Z::zMantel)));
    return hoeheAusMantel();
}

bool TZylinderMethoden::hoeheAusVolumen()
{
    naechsterSchritt();
    const long double r = wert(Z::zRadius);
    wert(Z::zHoehe) = wert(Z::zVolumen) / (pi * r * r);
    zeile("Für das Volumen V gilt V=pi*r^2*h, also h=V/(pi*r^2)=" + zahl(wert(Z::zHoehe)));
    return groessenAusRadiusUndHoehe();
}

void TZylinderMethoden::radiusAusUmfang()
{
    naechsterSchritt();
    wert(Z::zRadius) = wert(Z::zUmfang) / (2 * pi);
    zeile("Die Formel für den Umfang wird nach r aufgelöst: r=U/(2*pi)=" + zahl(wert(Z::zRadius)));
}

void TZylinderMethoden::radiusAusGrundflaeche()
{
    naechsterSchritt();
    wert(Z::zRadius) = std::sqrt(wert(Z::zGrundflaeche) / pi);
    zeile("Die Formel für die Grundfläche wird nach r aufgelöst: r=sqrt(G/pi)=" +
          zahl(wert(Z::zRadius)));
}

// Goes on from a known r. U and G must not arrive here: they depend on r alone and would fall into
// the default, which reads V. loesen keeps these pairs away.
bool TZylinderMethoden::ausRadius(TZylinderGroesse zweite)
{
    switch (zweite) {
    case Z::zHoehe: return groessenAusRadiusUndHoehe();
    case Z::zMantel: return hoeheAusMantel();
    case Z::zOberflaeche: return mantelAusOberflaeche();
    default: return hoeheAusVolumen();
    }
}

bool TZylinderMethoden::loesen()
{
    loesungswegInsMemo = false;
    const std::string abhaengig = "Die Größen sind nicht unabhängig voneinander, da ";
    // A reference into ziel, so each assignment to r below stores the radius where the follow-up
    // methods read it. The other four are copies of the input, 0 where nothing was given, and are
    // used only in the cases that have them.
    long double& r = wert(Z::zRadius);
    const long double h = wert(Z::zHoehe);
    const long double M = wert(Z::zMantel);
    const long double O = wert(Z::zOberflaeche);
    const long double V = wert(Z::zVolumen);
    switch (eins) {
    case Z::zRadius:
        if (zwei == Z::zUmfang)
            return abbruch(abhaengig + "U=2*pi*r");
        if (zwei == Z::zGrundflaeche)
            return abbruch(abhaengig + "G=pi*r^2");
        return ausRadius(zwei);
    case Z::zHoehe:
        switch (zwei) {
        case Z::zUmfang:
            naechsterSchritt();
            r = wert(Z::zUmfang) / (2 * pi);
            zeile("Für den Umfang U gilt U=2*pi*r, also r=U/(2*pi)=" + zahl(r));
            break;
        case Z::zGrundflaeche: radiusAusGrundflaeche(); break;
        case Z::zMantel:
            naechsterSchritt();
            r = M / (2 * pi * h);
            zeile("Für den Mantel M gilt M=2*pi*r*h, also r=M/(2*pi*h)=" + zahl(r));
            break;
        case Z::zOberflaeche:
            naechsterSchritt();
            zeile("Löst man die Oberflächenformel O=2*pi*r*h+2*pi*r^2 nach r auf, so erhält man die "
                  "quadratische Gleichung:");
            zeile("r^2+h*r-O/(2*pi)=0");
            // The other root, with the minus sign before the square root, is negative and drops
            // out. h = 3 and O = 62.83 give O/(2*pi) = 10 and r = -1.5+sqrt(2.25+10) = 2.
            r = -h / 2 + std::sqrt(h * h / 4 + O / (2 * pi));
            zeile("Die Lösung ist r=-h/2+sqrt(h^2/4+O/(2*pi))=" + zahl(r));
            break;
        default:
            naechsterSchritt();
            r = std::sqrt(V / (pi * h));
            zeile("Für das Volumen V gilt V=pi*r^2*h, also r=sqrt(V/(pi*h))=" + zahl(r));
            break;
        }
        return groessenAusRadiusUndHoehe();
    case Z::zUmfang:
        if (zwei == Z::zGrundflaeche)
            return abbruch(abhaengig + "U=2*pi*r und G=pi*r^2");
        radiusAusUmfang();
        return ausRadius(zwei);
    case Z::zGrundflaeche:
        radiusAusGrundflaeche();
        return ausRadius(zwei);
    case Z::zMantel:
        if (zwei == Z::zOberflaeche) {
            // O-M is the area of base and top and must be positive for the root below:
            // (62.83-37.70)/(2*pi) = 4 gives r = 2.
            if (!groesser(O, M))
                return abbruch("Der Mantel muss kleiner als die Oberfläche sein");
            naechsterSchritt();
            r = std::sqrt((O - M) / (2 * pi));
            zeile("Für die Oberfläche gilt O=M+2*pi*r^2, also r=sqrt((O-M)/(2*pi))=" + zahl(r));
            return hoeheAusMantel();
        }
        naechsterSchritt();
        zeile("Löst man die Mantelformel M=2*pi*r*h nach h auf, setzt diesen Wert in die "
              "Volumenformel V=pi*r^2*h ein und löst diese dann nach r auf, so erhält man:");
        // V/M = pi*r^2*h/(2*pi*r*h) = r/2, so h drops out and is found afterwards from M and the
        // new r.
        r = 2 * V / M;
        zeile("r=2*V/M=" + zahl(r));
        return hoeheAusMantel();
    default:
        // O and V lead to a cubic equation.
        zeile("Auflösung der Volumenformel nach h ergibt h=V/(pi*r^2). Setzt man diesen Wert in "
              "die Oberflächenformel O=2*pi*r*h+2*pi*r^2 ein, so erhält man:");
        zeile("O=2*V/r+2*pi*r^2");
        zeile("Dies ergibt die kubische Gleichung r^3-O/(2*pi)*r+V/pi=0");
        return abbruchMitLoesungsweg(keineElementareLoesung + " - siehe Lösungsweg");
    }
}

void TZylinderMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

void TZylinderMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                             const TZylinderZeichenAuswahl& auswahl)
{
    // Changeable copies for rundeZeichnungBeginnen; the points are built from them after that
    // call, and the solution in ziel stays as it is.
    long double r = wert(Z::zRadius);
    long double h = wert(Z::zHoehe);
    const TVektorR3 gemerkt = rundeZeichnungBeginnen(zeichnung, TZeichnenR3::zeichneR3Roehre, r, h);
    const TVektorR3 M1 = mittlererPunkt;
    const TVektorR3 M2{M1.x, M1.y, M1.z + h};
    const TVektorR3 K1{M1.x + r, M1.y, M1.z};
    const TVektorR3 K2{M2.x + r, M2.y, M2.z};

    T3DGeometrie& szene = zeichnung.szene();
    szene.roehre1 = {waagerechterKreis(M1, r), waagerechterKreis(M2, r)};
    THilfsStrecken linien(szene, muster);
    linien.strecke(auswahl.radius, 1, M1, K1, "M1", "K1");
    linien.strecke(auswahl.radius, 2, M2, K2, "M2", "K2");
    linien.strecke(auswahl.hoehe, 3, M1, M2, "M1", "M2");
    linien.zeichnen(zeichnung);
    zeichnungAbschliessen(zeichnung, gemerkt);
}

// ---- the cone ----

namespace {

using K = TKegelGroesse;

// loesen and its helpers rely on this order as well as the cast to TKegelGroesse does: U, for
// instance, must be eins when it is paired with an angle.
constexpr const char* kegelZeilen[] = {"Radius r",      "Körperhöhe h", "Seitenkante s",
                                       "Kreisumfang U", "Basiswinkel alpha°", "Öffnungswinkel gamma°",
                                       "Grundfläche G", "Mantel M",     "Oberfläche O",
                                       "Volumen V"};

}  // namespace

// Besides reading, this refuses angles that allow no cone, so loesen does not test them again.
// eins and zwei are already set when an angle is refused; the returned text, not these markers,
// tells whether solving may go on.
std::string TKegelMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 2, kegelZeilen, ziel, gegeben);
    if (!fehler.empty())
        return fehler;
    eins = static_cast<K>(gegeben[0]);
    zwei = static_cast<K>(gegeben[1]);
    // 0 stands for an angle that was not given. A typed angle is decided
    // on its exact value: 90° - 10^(-20)° is 90 in 80 bits.
    const auto alpha = getippt(K::kbasiswinkel, wert(K::kbasiswinkel));
    if (alpha ? *alpha >= 90 : !(wert(K::kbasiswinkel) < 90))
        return "Der Basiswinkel muss zwischen 0° und 90° liegen";
    // gamma is the whole angle at the apex, twice the one between axis and side, hence the limit
    // 180° where alpha has 90°. gamma = 180° would mean alpha = 0 and a flat disc.
    const auto gamma = getippt(K::koeffnungswinkel, wert(K::koeffnungswinkel));
    if (gamma ? *gamma >= 180 : !(wert(K::koeffnungswinkel) < 180))
        return "Der Öffnungswinkel muss zwischen 0° und 180° liegen";
    return "";
}

// Takes a typed alpha as it is and turns a typed gamma into alpha = 90-gamma/2; gamma = 50 gives
// exactly 65. Rational numbers keep an angle very close to 90° apart from 90°. Without a typed
// angle the result is empty and the callers work from rounded values.
std::optional<mpq_class> TKegelMethoden::basiswinkelExakt() const
{
    if (const auto alpha = getippt(K::kbasiswinkel, ziel[static_cast<std::size_t>(K::kbasiswinkel)]))
        return alpha;
    if (const auto gamma = getippt(K::koeffnungswinkel, ziel[static_cast<std::size_t>(K::koeffnungswinkel)]))
        return mpq_class(90 - *gamma / 2);
    return std::nullopt;
}

// A typed gamma goes there and back, 50 to 65 to 25, without loss because each step is rational.
std::optional<mpq_class> TKegelMethoden::halberOeffnungswinkelExakt() const
{
    if (const auto alpha = basiswinkelExakt())
        return mpq_class(90 - *alpha);
    return std::nullopt;
}

bool TKegelMethoden::abhaengig(const std::string& grund)
{
    return abbruch("Die Größen sind nicht unabhängig voneinander, da " + grund);
}

// End of every solvable way of the cone, with r and h known; quantities that are not 0 are kept.
// The order carries dependencies: M needs s, O needs M, and gamma may need alpha. r = 3 and h = 4
// give s = 5, U = 18.85, alpha = 53.13°, gamma = 73.74°, G = 28.27, M = 47.12, O = 75.40 and V =
// 37.70.
bool TKegelMethoden::groessenAusRadiusUndHoehe()
{
    const long double r = wert(K::kradius);
    const long double h = wert(K::khoehe);
    if (wert(K::kseite) == 0)
        wert(K::kseite) = pythagorasHypotenuse("s", "r", "h", r, h);
    if (wert(K::kumfang) == 0) {
        naechsterSchritt();
        wert(K::kumfang) = 2 * pi * r;
        zeile("Für den Kreisumfang U gilt: U=2*pi*r=" + zahl(wert(K::kumfang)));
    }
    if (wert(K::kbasiswinkel) == 0)
        wert(K::kbasiswinkel) = tanWinkel("alpha", "r", "h", r, h);
    if (wert(K::koeffnungswinkel) == 0) {
        naechsterSchritt();
        // A typed angle gives gamma/2 = 90° - alpha exactly. Otherwise, for
        // r < h, alpha lies above 45° and 90 - alpha would keep only the
        // digits of alpha's rounding (r = 10^(-20)*h leaves an alpha of 90
        // in 80 bits): gamma/2 = arctan(r/h) keeps its own.
        const auto halb = halberOeffnungswinkelExakt();
        // With r >= h alpha is at most 45°, so 90-alpha costs no digits: r = 4 and h = 3 give
        // alpha = 36.87° and gamma = 106.26°. With r = 3 and h = 4 the middle branch takes
        // 2*arctan(0.75) = 73.74°.
        wert(K::koeffnungswinkel) = halb     ? gerundet(mpq_class(2 * *halb))
                                    : r < h ? 2 * bogenToGrad(std::atan2(r, h))
                                             : 2 * (90 - wert(K::kbasiswinkel));
        zeile("Anwendung des Winkelsummensatzes im rechtwinkligen Dreieck: gamma/2=90°-alpha");
        zeile("Also: gamma=" + zahl(wert(K::koeffnungswinkel)) + "°");
    }
    if (wert(K::kGrundflaeche) == 0) {
        naechsterSchritt();
        wert(K::kGrundflaeche) = pi * r * r;
        zeile("Für die Grundfläche eines Kegels gilt: G=pi*r^2=" + zahl(wert(K::kGrundflaeche)));
    }
    if (wert(K::kMantel) == 0) {
        naechsterSchritt();
        wert(K::kMantel) = pi * r * wert(K::kseite);
        zeile("Für den Mantel M eines Kegels gilt: M=pi*r*s=" + zahl(wert(K::kMantel)));
    }
    if (wert(K::kOberflaeche) == 0) {
        naechsterSchritt();
        wert(K::kOberflaeche) = wert(K::kMantel) + pi * r * r;
        zeile("Für die Oberfläche O eines Kegels gilt: O=M+pi*r^2=" + zahl(wert(K::kOberflaeche)));
    }
    if (wert(K::kVolumen) == 0) {
        naechsterSchritt();
        wert(K::kVolumen) = pi / 3 * r * r * h;
        zeile("Für das Volumen V eines Kegels gilt: V=pi/3*r^2*h=" + zahl(wert(K::kVolumen)));
    }
    return imZahlbereich(ziel);
}

// Joint step of the ways that arrive at r and s, so the test s > r also catches radii that
// ausSeite derived from U, G or O. Typed values are passed exactly, since s^2-r^2 loses its digits
// when s is barely longer than r. s = 5 and r = 3 give h = 4.
bool TKegelMethoden::hoeheAusSeite()
{
    bool fehler = false;
    wert(K::khoehe) = pythagorasKathete("h", "s", "r", wert(K::kseite), wert(K::kradius), fehler,
                                        getippt(K::kseite, wert(K::kseite)),
                                        quadrat(getippt(K::kradius, wert(K::kradius))));
    if (fehler)
        return abbruch("Die Seite s muss länger als der Radius r sein");
    return groessenAusRadiusUndHoehe();
}

bool TKegelMethoden::hoeheAusBasiswinkel()
{
    // The exact angle goes along because tan climbs steeply near 90°, where rounding alpha would
    // change h strongly.
    wert(K::khoehe) = tanGegenKathete("h", "alpha", "r", wert(K::kbasiswinkel), wert(K::kradius),
                                      basiswinkelExakt());
    return groessenAusRadiusUndHoehe();
}

bool TKegelMethoden::hoeheAusOeffnungswinkel()
{
    // h = r/tan(gamma/2): gamma = 73.74° and r = 3 give 3/0.75 = 4. Working on gamma/2 instead of
    // alpha lets a small gamma keep its digits.
    wert(K::khoehe) = tanAnKathete("h", "gamma/2", "r", wert(K::koeffnungswinkel) / 2, wert(K::kradius),
                                   halberOeffnungswinkelExakt());
    return groessenAusRadiusUndHoehe();
}

// s > r is the same as M > pi*r^2, which is why the message speaks of the base. For r = 3 the
// bound is 28.27, and M = 47.12 gives s = 5. s is stored after the test, so a refused one does not
// get into ziel.
bool TKegelMethoden::seiteAusMantel()
{
    const long double r = wert(K::kradius);
    const long double s = wert(K::kMantel) / (pi * r);
    if (!groesser(s, r))
        return abbruch("Damit ein Kegel entsteht, muss der Mantel größer als die Grundfläche G=pi*r^2=" +
                       zahl(pi * r * r) + " sein");
    naechsterSchritt();
    wert(K::kseite) = s;
    zeile("Die Formel für den Mantel wird nach s aufgelöst: s=M/(pi*r)=" + zahl(s));
    return hoeheAusSeite();
}

// O = M+G and M > G together demand O > 2*G. Testing this first yields a message about O, before
// seiteAusMantel would complain about M. r = 3 sets the bound at 56.55; O = 75.40 leaves M =
// 47.12.
bool TKegelMethoden::mantelAusOberflaeche()
{
    const long double r = wert(K::kradius);
    if (!groesser(wert(K::kOberflaeche), 2 * pi * r * r))
        return abbruch("Die Oberfläche muss größer als 2*Grundfläche (2*pi*r^2)=" + zahl(2 * pi * r * r) +
                       " sein");
    naechsterSchritt();
    zeile("Statt der Oberfläche wird der Mantel betrachtet: M=O-Grundkreisfläche=O-pi*r^2");
    wert(K::kMantel) = wert(K::kOberflaeche) - pi * r * r;
    return seiteAusMantel();
}

// Also the end of ausWinkel with V, where h comes from V and not from the angle: V = 37.70 and r =
// 3 give h = 4.
bool TKegelMethoden::hoeheAusVolumen()
{
    const long double r = wert(K::kradius);
    naechsterSchritt();
    wert(K::khoehe) = 3 * wert(K::kVolumen) / (pi * r * r);
    zeile("Die Formel für das Volumen wird nach h aufgelöst: h=3*V/(pi*r^2)=" + zahl(wert(K::khoehe)));
    return groessenAusRadiusUndHoehe();
}

void TKegelMethoden::radiusAusUmfang()
{
    naechsterSchritt();
    wert(K::kradius) = wert(K::kumfang) / (2 * pi);
    zeile("Die Formel für den Umfang wird nach r aufgelöst: r=U/(2*pi)=" + zahl(wert(K::kradius)));
}

void TKegelMethoden::radiusAusGrundflaeche()
{
    naechsterSchritt();
    wert(K::kradius) = std::sqrt(wert(K::kGrundflaeche) / pi);
    zeile("Die Formel für die Grundfläche wird nach r aufgelöst: r=sqrt(G/pi)=" + zahl(wert(K::kradius)));
}

// loesen must have sorted out U and G, otherwise the default would compute h from a V that was not
// given.
bool TKegelMethoden::ausRadius(TKegelGroesse zweite)
{
    switch (zweite) {
    case K::khoehe: return groessenAusRadiusUndHoehe();
    case K::kseite: return hoeheAusSeite();
    case K::kbasiswinkel: return hoeheAusBasiswinkel();
    case K::koeffnungswinkel: return hoeheAusOeffnungswinkel();
    case K::kMantel: return seiteAusMantel();
    case K::kOberflaeche: return mantelAusOberflaeche();
    default: return hoeheAusVolumen();
    }
}

bool TKegelMethoden::hoeheUndMantel()
{
    const long double h = wert(K::khoehe);
    const long double M = wert(K::kMantel);
    naechsterSchritt();
    zeile("s^2=h^2+r^2 wird in die quadrierte Mantelformel (M=pi*r*s) eingesetzt: "
          "M^2=pi^2*r^2*(h^2+r^2)");
    zeile("Nach Umformung erhält man die biquadratische Gleichung mit der Variablen r: "
          "r^4+h^2*r^2-M^2/pi^2=0");
    zeile("Es folgt r^2=-h^2/2+sqrt(h^4/4+M^2/pi^2)");
    // The root -h^2/2+sqrt(...) written without the cancellation of its two
    // terms when h is large beside r: (M/pi)^2 / (h^2/2+sqrt(...)).
    const long double mPi = M / pi;
    // h = 4 and M = 47.12 give M/pi = 15, q = 225/(8+sqrt(64+225)) = 225/25 = 9 and r = 3.
    const long double q = mPi * mPi / (h * h / 2 + std::sqrt(std::pow(h, 4.0L) / 4 + mPi * mPi));
    // On paper q is positive for a positive M. It can still come out as 0 at the limits of the
    // number range, for example when h^4 becomes infinite, and then no usable radius is left.
    if (!groesser(q, 0)) {
        zeile("Es folgt r^2=" + zahl(q) + " - daher gibt es keine Lösung für r");
        return abbruchMitLoesungsweg("Es existiert keine Lösung - siehe Lösungsweg");
    }
    wert(K::kradius) = std::sqrt(q);
    zeile("Die Lösung ist r=sqrt(-h^2/2+sqrt(h^4/4+M^2/pi^2))=" + zahl(wert(K::kradius)));
    return groessenAusRadiusUndHoehe();
}

// The cases store r through the reference and meet in groessenAusRadiusUndHoehe at the end; M has
// its own method, which goes there itself.
bool TKegelMethoden::ausHoehe(TKegelGroesse zweite)
{
    long double& r = wert(K::kradius);
    const long double h = wert(K::khoehe);
    switch (zweite) {
    case K::kseite: {
        bool fehler = false;
        r = pythagorasKathete("r", "s", "h", wert(K::kseite), h, fehler);
        if (fehler)
            return abbruch("Die Seite s muss länger als die Höhe h sein");
        break;
    }
    case K::kumfang: radiusAusUmfang(); break;
    case K::kbasiswinkel:
        r = tanAnKathete("r", "alpha", "h", wert(K::kbasiswinkel), h, basiswinkelExakt());
        break;
    case K::koeffnungswinkel:
        r = tanGegenKathete("r", "gamma/2", "h", wert(K::koeffnungswinkel) / 2, h,
                            halberOeffnungswinkelExakt());
        break;
    case K::kGrundflaeche: radiusAusGrundflaeche(); break;
    case K::kMantel: return hoeheUndMantel();
    case K::kOberflaeche: {
        const long double O = wert(K::kOberflaeche);
        naechsterSchritt();
        zeile("Es gilt O=pi*r^2+M = pi*r^2+pi*r*s. In diese Gleichung wird s=sqrt(h^2+r^2) eingesetzt.");
        zeile("Umformung und Quadrieren führt auf O^2=(pi^2*h^2+2*pi*O)*r^2");
        // Squaring O-pi*r^2 = pi*r*sqrt(h^2+r^2) cancels the r^4 terms, so r^2 stands alone,
        // without any subtraction. h = 4 and O = 24*pi = 75.40 give r^2 = 576/(16+48) = 9 and r =
        // 3.
        r = std::sqrt(O * O / ((pi * h) * (pi * h) + 2 * pi * O));
        zeile("Auflösung nach r ergibt r=sqrt(O^2/(pi^2*h^2+2*pi*O))=" + zahl(r));
        break;
    }
    default:
        naechsterSchritt();
        r = std::sqrt(3 * wert(K::kVolumen) / (pi * h));
        zeile("Die Volumenformel wird nach r aufgelöst: r=sqrt(3*V/(pi*h))=" + zahl(r));
        break;
    }
    return groessenAusRadiusUndHoehe();
}

bool TKegelMethoden::ausSeite(TKegelGroesse zweite)
{
    long double& r = wert(K::kradius);
    const long double s = wert(K::kseite);
    switch (zweite) {
    case K::kumfang: radiusAusUmfang(); break;
    case K::kbasiswinkel:
        r = cosinusKathete("r", "alpha", "s", wert(K::kbasiswinkel), s, basiswinkelExakt());
        break;
    case K::koeffnungswinkel:
        r = sinusKathete("r", "gamma/2", "s", wert(K::koeffnungswinkel) / 2, s,
                         halberOeffnungswinkelExakt());
        break;
    case K::kGrundflaeche: radiusAusGrundflaeche(); break;
    case K::kMantel: {
        // Tested here already, so that the message can name a bound for M: s = 5 allows M < 78.54,
        // and M = 47.12 gives r = 3.
        const long double rm = wert(K::kMantel) / (pi * s);
        if (!groesser(s, rm)) {
            zeile("Es gilt r=M/(pi*s). Aus r<s folgt also M/(pi*s)<s bzw. M<pi*s^2=" + zahl(pi * s * s));
            return abbruchMitLoesungsweg("Der Mantel muss kleiner als " + zahl(pi * s * s) +
                                         " sein, damit s größer als r wird - siehe Lösungsweg");
        }
        naechsterSchritt();
        r = rm;
        zeile("Die Formel für den Mantel wird nach r aufgelöst: r=M/(pi*s)=" + zahl(r));
        break;
    }
    case K::kOberflaeche:
        naechsterSchritt();
        zeile("Die Formel für die Oberfläche führt auf eine quadratische Gleichung mit der Variablen r: "
              "O=M+pi*r^2 bzw. O=pi*r*s+pi*r^2 bzw. r^2+s*r-O/pi=0");
        // The positive root: s = 5 and O = 24*pi give r = -2.5+sqrt(6.25+24) = 3. Too large an O
        // makes r >= s, which hoeheAusSeite then refuses.
        r = -s / 2 + std::sqrt(s * s / 4 + wert(K::kOberflaeche) / pi);
        zeile("Lösung: r=-s/2+sqrt(s^2/4+O/pi)=" + zahl(r));
        break;
    default:
        zeile("Einsetzen von r^2=s^2-h^2 in die Volumenformel V=1/3*pi*r^2*h führt auf eine kubische "
              "Gleichung:");
        zeile("h^3-s^2*h+3*V/pi=0, die nicht elementar gelöst werden kann");
        return abbruchMitLoesungsweg("Keine elementare Lösung - siehe Lösungsweg");
    }
    return hoeheAusSeite();
}

// An angle (alpha or gamma) with G, M, O or V.
bool TKegelMethoden::ausWinkel(TKegelGroesse winkel, TKegelGroesse zweite)
{
    // Finds r first and hands over to a method that supplies h. In both variants f is the ratio
    // r/s, because cos(alpha) = sin(gamma/2), so one formula serves both angles. alpha = 53.13°
    // and gamma = 73.74° both give f = 0.6.
    const bool basis = winkel == K::kbasiswinkel;
    const std::string w = basis ? "cos(alpha)" : "sin(gamma/2)";
    const long double f = basis ? cosGrad(wert(K::kbasiswinkel), basiswinkelExakt())
                                : sinGrad(wert(K::koeffnungswinkel) / 2, halberOeffnungswinkelExakt());
    long double& r = wert(K::kradius);
    // Chooses the way on once r is there. With M, alpha leads straight to h, while gamma goes over
    // s = M/(pi*r). With O, both angles take off the base and continue with M.
    const auto weiter = [&](bool ueberMantel) {
        if (ueberMantel)
            return basis ? hoeheAusBasiswinkel() : seiteAusMantel();
        return mantelAusOberflaeche();
    };
    switch (zweite) {
    case K::kGrundflaeche:
        radiusAusGrundflaeche();
        return basis ? hoeheAusBasiswinkel() : hoeheAusOeffnungswinkel();
    case K::kMantel:
        naechsterSchritt();
        // M = 15*pi and f = 0.6 give r = sqrt(9) = 3.
        r = std::sqrt(wert(K::kMantel) * f / pi);
        zeile("Es gilt s=r/" + w + ". Einsetzen in M=pi*r*s ergibt M=pi*r^2/" + w);
        zeile("Also r=sqrt(M*" + w + "/pi)=" + zahl(r));
        return weiter(true);
    case K::kOberflaeche:
        naechsterSchritt();
        // O = 24*pi and f = 0.6 give r^2 = 24*0.6/1.6 = 9 and r = 3.
        r = std::sqrt(wert(K::kOberflaeche) * f / (pi + pi * f));
        zeile("Es gilt s=r/" + w + ". Einsetzen in O=pi*r*s+pi*r^2 ergibt O=pi*r^2/" + w + "+pi*r^2");
        zeile("Also r=sqrt(O*" + w + "/(pi+pi*" + w + "))=" + zahl(r));
        return weiter(false);
    default: {
        const long double V = wert(K::kVolumen);
        naechsterSchritt();
        if (basis) {
            zeile("h=r*tan(alpha) wird in die Volumenformel V=1/3*pi*r^2*h eingesetzt und diese nach r "
                  "aufgelöst");
            // V = pi/3*r^3*tan(alpha) leaves a cube root: V = 12*pi and tan(alpha) = 4/3 give
            // 36/(4/3) = 27 and r = 3. In the gamma branch tan(gamma/2) = 3/4 is the reciprocal
            // and therefore multiplies.
            r = std::pow(3 * V / (pi * tanGrad(wert(K::kbasiswinkel), basiswinkelExakt())), 1.0L / 3);
            zeile("r=(3*V/(pi*tan(alpha)))^(1/3)=" + zahl(r));
        } else {
            zeile("h=r/tan(gamma/2) wird in die Volumenformel V=1/3*pi*r^2*h eingesetzt und diese nach r "
                  "aufgelöst");
            r = std::pow(3 * V * tanGrad(wert(K::koeffnungswinkel) / 2, halberOeffnungswinkelExakt()) / pi,
                         1.0L / 3);
            zeile("r=(3*V*tan(gamma/2)/pi)^(1/3)=" + zahl(r));
        }
        return hoeheAusVolumen();
    }
    }
}

// As eins precedes zwei in the list, each branch has to cope only with later partners. Pairs that
// fix the same thing twice end in abhaengig, since they leave the size or the height of the cone
// open.
bool TKegelMethoden::loesen()
{
    loesungswegInsMemo = false;
    switch (eins) {
    case K::kradius:
        if (zwei == K::kumfang)
            return abhaengig("U=2*pi*r");
        if (zwei == K::kGrundflaeche)
            return abhaengig("G=pi*r^2");
        return ausRadius(zwei);
    case K::khoehe: return ausHoehe(zwei);
    case K::kseite: return ausSeite(zwei);
    case K::kumfang:
        radiusAusUmfang();
        if (zwei == K::kGrundflaeche)
            return abhaengig("U=2*pi*r und G=pi*r^2");
        return ausRadius(zwei);
    case K::kbasiswinkel:
        if (zwei == K::koeffnungswinkel)
            return abhaengig("alpha=90°-gamma/2");
        return ausWinkel(K::kbasiswinkel, zwei);
    case K::koeffnungswinkel: return ausWinkel(K::koeffnungswinkel, zwei);
    case K::kGrundflaeche:
        radiusAusGrundflaeche();
        return ausRadius(zwei);
    case K::kMantel:
        if (zwei == K::kOberflaeche) {
            const long double O = wert(K::kOberflaeche);
            const long double M = wert(K::kMantel);
            if (!groesser(O, M))
                return abbruch("Die Oberfläche muss größer als der Mantel sein");
            naechsterSchritt();
            // (O-M)/pi = 24-15 = 9 gives r = 3. seiteAusMantel still has to judge M: as pi*r^2 is
            // O-M here, its condition M > pi*r^2 means O < 2*M.
            wert(K::kradius) = std::sqrt((O - M) / pi);
            zeile("O=M+pi*r^2, also r=sqrt((O-M)/pi)=" + zahl(wert(K::kradius)));
            return seiteAusMantel();
        }
        // The partner left is V. Unlike for the cylinder, h does not drop out of the quotient V/M,
        // because M contains s.
        return abbruch(keineElementareLoesung);
    default: return abbruch(keineElementareLoesung);
    }
}

void TKegelMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

void TKegelMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                          const TKegelZeichenAuswahl& auswahl)
{
    long double r = wert(K::kradius);
    long double h = wert(K::khoehe);
    const TVektorR3 gemerkt = rundeZeichnungBeginnen(zeichnung, TZeichnenR3::zeichneR3Kegel, r, h);
    const TVektorR3 M = mittlererPunkt;
    const TVektorR3 S{M.x, M.y, M.z + h};
    const TVektorR3 Kp{M.x + r, M.y, M.z};

    T3DGeometrie& szene = zeichnung.szene();
    // Base circle and apex define the cone. S stands h above M on the axis, so M, S and Kp span
    // the right triangle of r, h and s.
    szene.kegel1 = {waagerechterKreis(M, r), S};
    THilfsStrecken linien(szene, muster);
    linien.strecke(auswahl.radius, 1, M, Kp, "M", "K");
    linien.strecke(auswahl.hoehe, 2, M, S, "M", "S");
    linien.strecke(auswahl.kante, 3, S, Kp, "S", "K");
    linien.zeichnen(zeichnung);
    zeichnungAbschliessen(zeichnung, gemerkt);
}
