// The conical frustum: three given quantities, checked against each other;
// circumferences and areas become radii; r = r1 - r2, h and s form the
// right triangle of the axial section.

#include "stereometry/kegelZylinderUnit.h"

#include <cmath>

#include "core/Utils.h"
#include "view3d/dreiDGeometrie.h"

namespace {

using K = TKegelStumpfGroesse;

constexpr long double pi = stereometriePi;

// These nine quantities can be typed; M, O and V have no row and are pure results. The row numbers
// returned in gegeben are cast straight to TKegelStumpfGroesse, so the captions must stand in the
// order of the enumerators.
constexpr const char* kegelStumpfZeilen[] = {"Grundkreisradius r1", "Deckkreisradius r2", "Körperhöhe h",
                                             "Seitenkante s",       "Basiswinkel alpha°", "Umfang Grundfläche U1",
                                             "Umfang Deckfläche U2", "Grundfläche G1",    "Deckfläche G2"};

}  // namespace

// An empty string means success. On an error text eins, zwei and drei keep their former values, so
// loesen may only follow a successful read.
std::string TKegelStumpfMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 3, kegelStumpfZeilen, ziel, gegeben);
    if (fehler.empty()) {
        eins = static_cast<K>(gegeben[0]);
        zwei = static_cast<K>(gegeben[1]);
        drei = static_cast<K>(gegeben[2]);
    }
    return fehler;
}

// Tests pairwise whether the given quantities are independent and leave r1 larger than r2; 0 means
// not given. Two quantities of the same circle would fix one radius twice and are refused even if
// they agree. Quantities of different circles are compared by the radii behind them. Returns false
// once a message has been issued.
bool TKegelStumpfMethoden::radienPruefen(long double r1, long double r2, long double U1, long double U2,
                                         long double G1, long double G2)
{
    const auto da = [](long double x) { return x != 0; };
    const auto hoechstens = [](long double x, long double y) { return !groesser(x, y); };
    const std::string nicht = " sind nicht unabhängig voneinander, da ";
    bool ok = true;
    // Each message ends the test unless it says it goes on.
    const auto fehler = [&ok](const std::string& text) {
        // Returns true so that a condition like da(x) && fehler(text) both reports and takes the
        // return behind it.
        meldung(text);
        ok = false;
        return true;
    };
    // Radii make unlike quantities comparable. With r1 = 3 and U2 = 20, wieR gives 3.18, which is
    // not below 3, so U2 is refused and the message names the limit 2*pi*3 = 18.85.
    const auto wieR = [](long double u) { return u / (2 * pi); };
    const auto ausG = [](long double g) { return std::sqrt(g / pi); };
    // The tests run in a lambda called on the spot: a return leaves just the tests, and regelListe
    // is still cleared below.
    [&] {
        if (da(r1)) {
            if (da(r2) && hoechstens(r1, r2) && fehler("r1 muss größer als r2 sein"))
                return;
            if (da(U1) && fehler("U1 und r1" + nicht + "U1=2*pi*r1"))
                return;
            if (da(U2)) {
                if (da(G2) && fehler("U2 und G2" + nicht + "beide nur von r2 abhängen"))
                    return;
                if (hoechstens(r1, wieR(U2)) &&
                    fehler("U2 muss kleiner als " + zahl(2 * pi * r1) + " sein, damit r2 kleiner als r1 ist"))
                    return;
            }
            if (da(G1) && fehler("G1 und r1" + nicht + "G1=pi*r1^2"))
                return;
            if (da(G2) && hoechstens(r1, ausG(G2)) &&
                fehler("G2 muss kleiner als " + zahl(pi * r1 * r1) + " sein, damit r2 kleiner als r1 ist"))
                return;
        }
        if (da(r2)) {
            if (da(U1)) {
                if (da(G1) && fehler("U1 und G1" + nicht + "beide nur von r1 abhängen"))
                    return;
                if (hoechstens(wieR(U1), r2) &&
                    fehler("U1 muss größer als " + zahl(2 * pi * r2) + " sein, damit r1 größer als r2 ist"))
                    return;
            }
            if (da(U2) && fehler("U2 und r2" + nicht + "U2=2*pi*r2"))
                return;
            if (da(G1) && hoechstens(ausG(G1), r2) &&
                fehler("G1 muss größer als " + zahl(pi * r2 * r2) + " sein, damit r1 größer als r2 ist"))
                return;
            if (da(G2) && fehler("G2 und r2" + nicht + "G2=pi*r2^2"))
                return;
        }
        if (da(U1)) {
            // No return here, so the tests under U1 go on and can add a second message. U1 = 10,
            // U2 = 12 and G1 = 5 report the wrong order first, then the dependence of U1 and G1.
            if (da(U2) && hoechstens(U1, U2))
                fehler("U1 muss größer als U2 sein");
            if (da(G1) && fehler("U1 und G1" + nicht + "beide nur von r1 abhängen"))
                return;
            if (da(G2) && hoechstens(wieR(U1), ausG(G2)) &&
                fehler("G2 muss kleiner als " + zahl(pi * wieR(U1) * wieR(U1)) + " sein, damit r2 kleiner als r1=" +
                       zahl(wieR(U1)) + " ist"))
                return;
        }
        // Only the U1/U2 message can get here with ok false, since the other failures so far have
        // returned.
        if (!ok)
            return;
        if (da(U2)) {
            if (da(G1) && hoechstens(ausG(G1), wieR(U2)) &&
                fehler("G1 muss größer als " + zahl(pi * wieR(U2) * wieR(U2)) + " sein, damit r1 größer als r2=" +
                       zahl(wieR(U2)) + " ist"))
                return;
            if (da(G2) && fehler("U2 und G2" + nicht + "beide nur von r2 abhängen"))
                return;
        }
        if (da(G1) && da(G2) && hoechstens(G1, G2))
            fehler("G1 muss größer als G2 sein");
    }();
    regelListe.clear();
    return ok;
}

bool TKegelStumpfMethoden::eingabenPruefen()
{
    if (!radienPruefen(wert(K::kstGrundradius), wert(K::kstDeckradius), wert(K::kStGrundUmfang),
                       wert(K::kStDeckUmfang), wert(K::kStGrundflaeche), wert(K::kStDeckFlaeche)))
        return false;
    bool ok = true;
    // A typed alpha by its exact value: 90° - 10^(-20)° is 90 in 80 bits.
    const long double alpha = wert(K::kstBasiswinkel);
    const auto alphaExakt = basiswinkelExakt();
    // 0 passes as not given. From 90° on the side would not lean inwards, so r1 > r2 could not
    // hold.
    if (alpha != 0 && (alphaExakt ? *alphaExakt >= 90 : !groesser(90, alpha))) {
        meldung("Der Basiswinkel muss zwischen 0° und 90° liegen");
        ok = false;
    }
    const long double s = wert(K::kstSeitenkante);
    const long double h = wert(K::kstHoehe);
    // s is the hypotenuse over h; s = h would leave r1-r2 = 0. ausEinemRadius relies on this test
    // and does not read the error flag of its own Pythagoras step.
    if (s != 0 && h != 0 && !groesser(s, h)) {
        meldung("Die Seitenkante muss länger als die Höhe sein");
        ok = false;
    }
    return ok;
}

// A-h: r1, r2 and h.
bool TKegelStumpfMethoden::ausRadienUndHoehe()
{
    // Common end of the ways that know both radii. s and alpha are filled only while they are 0,
    // so given values stay. s must come first because alpha is taken from h/s: r1 = 5, r2 = 2, h =
    // 4 give r1-r2 = 3, s = 5 and alpha = arcsin(0.8) = 53.13°.
    const long double h = wert(K::kstHoehe);
    if (wert(K::kstSeitenkante) == 0)
        wert(K::kstSeitenkante) =
            pythagorasHypotenuse("s", "h", "r1-r2", h, wert(K::kstGrundradius) - wert(K::kstDeckradius));
    if (wert(K::kstBasiswinkel) == 0) {
        bool fehler = false;
        wert(K::kstBasiswinkel) = sinusWinkel("alpha", "s", "h", wert(K::kstSeitenkante), h, fehler);
    }
    return true;
}

// A-s: r1, r2 and s.
bool TKegelStumpfMethoden::ausRadienUndKante()
{
    bool fehler = false;
    // h = sqrt(s^2-(r1-r2)^2). Typed values go along exactly, because this difference loses its
    // digits when s is barely longer than r1-r2.
    wert(K::kstHoehe) = pythagorasKathete(
        "h", "s", "r1-r2", wert(K::kstSeitenkante), wert(K::kstGrundradius) - wert(K::kstDeckradius),
        fehler, getippt(K::kstSeitenkante, wert(K::kstSeitenkante)),
        differenzQuadrat(getippt(K::kstGrundradius, wert(K::kstGrundradius)),
                         getippt(K::kstDeckradius, wert(K::kstDeckradius))));
    if (fehler)
        return abbruch("s muss länger als r1-r2 sein");
    return ausRadienUndHoehe();
}

// A-alpha: r1, r2 and alpha.
bool TKegelStumpfMethoden::ausRadienUndWinkel()
{
    wert(K::kstHoehe) = tanGegenKathete("h", "alpha", "r1-r2", wert(K::kstBasiswinkel),
                                        wert(K::kstGrundradius) - wert(K::kstDeckradius), basiswinkelExakt());
    return ausRadienUndHoehe();
}

// B (grund: r1 known) and C (r2 known): r = r1 - r2 from two of h, s and
// alpha, then the missing radius.
bool TKegelStumpfMethoden::ausEinemRadius(bool grund)
{
    // radienPruefen admits at most one quantity per radius, so with one radius known the other two
    // given quantities are from h, s and alpha. These copies keep the input: h stays 0 if it was
    // not typed, and the last line chooses its way by that.
    const long double h = wert(K::kstHoehe);
    const long double s = wert(K::kstSeitenkante);
    const long double alpha = wert(K::kstBasiswinkel);
    long double r = 0;
    if (h != 0 && s != 0) {
        bool fehler = false;
        r = pythagorasKathete("r", "s", "h", s, h, fehler);
    } else if (h != 0) {
        r = tanAnKathete("r", "alpha", "h", alpha, h, basiswinkelExakt());
    } else {
        r = cosinusKathete("r", "alpha", "s", alpha, s, basiswinkelExakt());
    }
    zeile("wobei r=r1-r2");
    if (grund) {
        // r2 is stored and written out before the test, so the solution path shows the value that
        // rules the frustum out. r1 = 2, h = 4, s = 5 give r = 3 and r2 = -1. r2 = 0, a full cone,
        // is refused too.
        wert(K::kstDeckradius) = wert(K::kstGrundradius) - r;
        zeile("Also r2=r1-r=" + zahl(wert(K::kstDeckradius)));
        // The slant reaches past the axis: no frustum.
        if (!groesser(wert(K::kstGrundradius), r)) {
            zeile("Der errechnete Wert für r2 ist nicht positiv. Daher gibt es keine Lösung");
            return abbruchMitLoesungsweg("Es existiert keine Lösung - siehe Lösungsweg");
        }
    } else {
        wert(K::kstGrundradius) = r + wert(K::kstDeckradius);
        zeile("Also r1=r+r2=" + zahl(wert(K::kstGrundradius)));
    }
    return h != 0 ? ausRadienUndHoehe() : ausRadienUndKante();
}

// Needs both radii, h and s. Circle quantities are written only where they are 0, so typed ones
// stay; M, O and V cannot be typed and are computed unconditionally. O reads M, G1 and G2 and must
// follow them. r1 = 5, r2 = 2, h = 4, s = 5 give M = 35*pi = 109.96, O = 64*pi = 201.06 and V =
// 52*pi = 163.36.
void TKegelStumpfMethoden::restlicheGroessen()
{
    const long double r1 = wert(K::kstGrundradius);
    const long double r2 = wert(K::kstDeckradius);
    const struct {
        K groesse;
        long double wert;
        const char* text;
    } flaechen[] = {
        {K::kStGrundUmfang, 2 * pi * r1, "Für den Umfang U1 der Grundfläche gilt U1=2*pi*r1="},
        {K::kStDeckUmfang, 2 * pi * r2, "Für den Umfang U2 der Deckfläche gilt U2=2*pi*r2="},
        {K::kStGrundflaeche, pi * r1 * r1, "Für den Inhalt G1 der Grundfläche gilt G1=pi*r1^2="},
        {K::kStDeckFlaeche, pi * r2 * r2, "Für den Inhalt G2 der Deckfläche gilt G2=pi*r2^2="},
    };
    for (const auto& f : flaechen)
        if (wert(f.groesse) == 0) {
            naechsterSchritt();
            wert(f.groesse) = f.wert;
            zeile(f.text + zahl(f.wert));
        }
    naechsterSchritt();
    wert(K::kstMantel) = pi * (r1 + r2) * wert(K::kstSeitenkante);
    zeile("Für den Mantel gilt M=pi*(r1+r2)*s=" + zahl(wert(K::kstMantel)));
    naechsterSchritt();
    wert(K::kstOberflaeche) = wert(K::kstMantel) + wert(K::kStGrundflaeche) + wert(K::kStDeckFlaeche);
    zeile("Es gilt O=M+G1+G2=" + zahl(wert(K::kstOberflaeche)));
    naechsterSchritt();
    wert(K::kstVolumen) = pi * wert(K::kstHoehe) / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
    zeile("Es gilt V=pi*h/3*(r1^2+r1*r2+r2^2)=" + zahl(wert(K::kstVolumen)));
}

// A step that stops with a message makes this return false, and ziel may then be partly filled.
// Otherwise the verdict is that of imZahlbereich on the finished values.
bool TKegelStumpfMethoden::loesen()
{
    loesungswegInsMemo = false;
    if (!eingabenPruefen())
        return false;
    // Afterwards only r1, r2, h, s and alpha matter. No radius is written twice or over a typed
    // one, because radienPruefen has refused two quantities of the same circle.
    for (const K g : {eins, zwei, drei}) {
        const long double x = wert(g);
        switch (g) {
        case K::kStGrundUmfang:
            naechsterSchritt();
            wert(K::kstGrundradius) = x / (2 * pi);
            zeile("Es gilt r1=U1/(2*pi)=" + zahl(wert(K::kstGrundradius)));
            break;
        case K::kStDeckUmfang:
            naechsterSchritt();
            wert(K::kstDeckradius) = x / (2 * pi);
            zeile("Es gilt r2=U2/(2*pi)=" + zahl(wert(K::kstDeckradius)));
            break;
        case K::kStGrundflaeche:
            naechsterSchritt();
            wert(K::kstGrundradius) = std::sqrt(x / pi);
            zeile("Es gilt r1=sqrt(G1/pi)=" + zahl(wert(K::kstGrundradius)));
            break;
        case K::kStDeckFlaeche:
            naechsterSchritt();
            wert(K::kstDeckradius) = std::sqrt(x / pi);
            zeile("Es gilt r2=sqrt(G2/pi)=" + zahl(wert(K::kstDeckradius)));
            break;
        default: break;
        }
    }
    const bool r1 = wert(K::kstGrundradius) != 0;
    const bool r2 = wert(K::kstDeckradius) != 0;
    bool ergebnis = false;
    if (r1 && r2) {
        if (wert(K::kstHoehe) != 0)
            ergebnis = ausRadienUndHoehe();
        else if (wert(K::kstSeitenkante) != 0)
            ergebnis = ausRadienUndKante();
        else
            ergebnis = ausRadienUndWinkel();
    } else if (r1 || r2) {
        ergebnis = ausEinemRadius(r1);
    } else {
        // Without any radius the input was h, s and alpha. They describe one right triangle and
        // leave r1 and r2 open.
        ergebnis = abbruch("Die Größen sind nicht unabhängig voneinander, da sin(alpha)=h/s");
    }
    if (!ergebnis)
        return false;
    restlicheGroessen();
    return imZahlbereich(ziel);
}

void TKegelStumpfMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

void TKegelStumpfMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                                const TKegelStumpfZeichenAuswahl& auswahl)
{
    // r1 and h are changeable copies, so whatever rundeZeichnungBeginnen does with them leaves the
    // solution in ziel alone. r2 is not part of that call and takes its sample value 5 here.
    long double r1 = wert(K::kstGrundradius);
    const long double r2 = muster ? 5.0L : wert(K::kstDeckradius);
    long double h = wert(K::kstHoehe);
    const TVektorR3 gemerkt = rundeZeichnungBeginnen(zeichnung, TZeichnenR3::zeichneR3Roehre, r1, h);
    const TVektorR3 M1 = mittlererPunkt;
    const TVektorR3 M2{M1.x, M1.y, M1.z + h};
    const TVektorR3 K1{M1.x + r1, M1.y, M1.z};
    const TVektorR3 K2{M2.x + r2, M2.y, M2.z};

    T3DGeometrie& szene = zeichnung.szene();
    szene.roehre1 = {waagerechterKreis(M1, r1), waagerechterKreis(M2, r2)};
    THilfsStrecken linien(szene, muster);
    linien.strecke(auswahl.grundradius, 1, M1, K1, "M1", "K1");
    linien.strecke(auswahl.koerperHoehe, 2, M1, M2, "M1", "M2");
    linien.strecke(auswahl.seitenkante, 3, K1, K2, "K1", "K2");
    linien.strecke(auswahl.deckradius, 4, M2, K2, "M2", "K2");
    // R1 lies under K2 in the base plane, r2 away from M1 and r1-r2 away from K1, so this line is
    // the upright side of the triangle used in solving. No selection governs it; its flag is fixed
    // at false.
    linien.strecke(false, 5, K2, TVektorR3{K2.x, K2.y, K2.z - h}, "K2", "R1");
    linien.zeichnen(zeichnung);
    zeichnungAbschliessen(zeichnung, gemerkt);
}
