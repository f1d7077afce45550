// The figure reports of the plane-geometry tab: the triangle with its
// circles, special points and lines, and the parallelogram and the kite
// completed from three vertices. The values go into MemoR2VielecksWerte,
// the worked steps into the plane engine's step list, circles, points and
// lines into the drawing sheet's fixed slots.

#include "plane/ui/calcUnit2_ebene.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "linalg2d/vektorR2Element.h"
#include "linalg2d/vektorR2clss.h"
#include "linalg2d/ziffernText.h"
#include "plane/ui/calcUnit2_protokoll.h"
#include "plane/ui/r2Tab.h"
#include "plane/zeichenblatt.h"
#include "platform/ui/memoZeilen.h"

#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

void memo(TR2Tab& tab, const std::string& zeile)
{
    memoZeileAnhaengen(tab.MemoR2VielecksWerte, QString::fromStdString(zeile));
}

// Runs f with its worked steps cut out again.
template <class F>
auto ohneSchritte(TR2Tab& tab, F f)
{
    // The count is taken before f runs, so everything f appends to the step list disappears,
    // including steps written by nested calls. Lines f writes into the memo stay, because the cut
    // touches the engine's list alone.
    const int n = schrittZahl(tab);
    if constexpr (std::is_void_v<decltype(f())>) {
        f();
        schritteAbschneiden(tab, n);
    } else {
        auto ergebnis = f();
        schritteAbschneiden(tab, n);
        return ergebnis;
    }
}

// An angle in degrees with two decimals; a small angle that they would
// show as 0 keeps its digits.
std::string gradText(long double bogen)
{
    // Converts from radians: pi/3 becomes 60. The 180 passed as the size is the scale against
    // which a tiny angle is judged to be 0.
    return gerundetOderZiffern(2, bogen * 180 / pi, 180) + "°";
}

// ---- triangle: numbers rounded to two decimals ----

// x with two decimals; one that they would show as 0 keeps its digits,
// unless it is 0 within the rounding of the figure's size groesse.
std::string gerundet(long double x, long double groesse, const std::optional<mpq_class>& exakt = std::nullopt)
{
    return gerundetOderZiffern(2, x, groesse, exakt);
}

// "(x; y)" with both rounded as above: the triangle report's points and the
// vertices in a quadrilateral report's heading.
std::string gerundeterPunkt(const TVektorR2& p, long double groesse)
{
    return "(" + gerundet(p.x, groesse, exaktWert(p.exakt, 0, p.x)) + "; " +
           gerundet(p.y, groesse, exaktWert(p.exakt, 1, p.y)) + ")";
}

// k counts the sheet's circle slots from 1, while the array counts from 0. The triangle report
// fills slots 1 to 6; the quadrilateral reports use 1 for the circumcircle and 2 for the incircle.
void kreisSetzen(TR2Tab& tab, int k, const TKreisR2& kreis, TColor farbe, const char* name)
{
    TKreisDaten& d = tab.blatt().kreisFeldR2[static_cast<std::size_t>(k - 1)];
    d.kr = kreis;
    d.farbe = farbe;
    d.kreisname = name;
}

void punktSetzen(TR2Tab& tab, int k, const TVektorR2& p, TColor farbe, const char* name)
{
    TPunkt& d = tab.blatt().punktFeldR2[static_cast<std::size_t>(k - 1)];
    d.v = p;
    d.farbe = farbe;
    d.punktname = name;
}

void streckeSetzen(TR2Tab& tab, int k, const TVektorR2& p1, const TVektorR2& p2, const char* name2)
{
    TStreckenDatenR2& s = tab.blatt().streckenFeldR2[static_cast<std::size_t>(k - 1)];
    s.strecke = {p1, p2};
    s.streckenFarbe = clRed;
    s.punktname1.clear();
    s.punktname2 = name2;
}

std::string gleichung(TR2Tab& tab, int k, long double groesse = 0)
{
    return TR2Methoden::geradenGleichung(tab.blatt().geradenFeldR2[static_cast<std::size_t>(k - 1)].gerade, groesse);
}

const TGeradeInKoordinaten& linie(TR2Tab& tab, int k)
{
    return tab.blatt().geradenFeldR2[static_cast<std::size_t>(k - 1)].gerade;
}

// The distance from the vertex e to where the line of slot k meets the
// line through p and q.
long double streckeBisSeite(TR2Tab& tab, const TVektorR2& e, int k, const TVektorR2& p, const TVektorR2& q)
{
    // The side is taken as the unbounded line through p and q, and slot k must already be filled.
    // lage is a required output that is not looked at here, so the two lines must not be parallel;
    // a line from a vertex through the triangle's interior fulfils that. Steps written on the way
    // are left for the callers to cut.
    TEuklidGeoR2& geo = tab.geo();
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    const TVektorR2 s =
        geo.schnittZweiGeraden(linie(tab, k), geo.geradeR2ToGeradeInKoordinaten(geo.erzeugeGerade(p, q)), lage);
    return geo.abstandZweiPunkte(e, s);
}

// Reads the triangle's vertices into point slots 1 to 3.
std::string dreieckLesen(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    // With points the reader fills the slots directly. With vectors slot 1 receives the position
    // vector and slots 2 and 3 the spanning vectors, which are then replaced by vertices.
    if (tab.RadioButtonR2VieleckPunkte->isChecked())
        return tab.tryStringGridR2PunkteToPunktFeldR2(tab.StringGridR2VieleckPunkte, 'A');
    const std::string fehler = tab.tryStringGridR2VektorenToVektorFeldR2(tab.StringGridR2VieleckVektoren, 'S');
    if (fehler.empty()) {
        // A is copied first and both sums start from it: A=(1;2) with spanning vectors (3;0) and
        // (0;4) gives B=(4;2) and C=(1;6). The slots are overwritten in place, so repeating the
        // sums without a new read would add A again.
        const TVektorR2 a = blatt.punktFeldR2[0].v;
        blatt.punktFeldR2[1].v = geo.vektorSumme(a, blatt.punktFeldR2[1].v);
        memo(tab, "B ergibt sich als Summe von Ortsvektor A und Spannvektor 1: B=" +
                      geo.vektorToStr(blatt.punktFeldR2[1].v));
        blatt.punktFeldR2[2].v = geo.vektorSumme(a, blatt.punktFeldR2[2].v);
    }
    return fehler;
}

// ---- quadrilaterals: numbers cut to two decimals ----

// x cut to two decimals; one that they would show as 0 keeps its first
// digits, unless it is 0 within the rounding of the figure's size groesse.
std::string abgeschnitten(long double x, long double groesse, const std::optional<mpq_class>& exakt = std::nullopt)
{
    // Cutting differs from the triangle report's rounding: 3.578 appears as 3.57 here and as 3.58
    // there.
    return TR2Methoden::zweiStellenAbgeschnittenOderZiffern(x, groesse, exakt);
}

std::string viereckPunkt(const TVektorR2& p, long double groesse)
{
    return "(" + abgeschnitten(p.x, groesse, exaktWert(p.exakt, 0, p.x)) + ";" +
           abgeschnitten(p.y, groesse, exaktWert(p.exakt, 1, p.y)) + ")";
}

// The size of a quadrilateral: its largest coordinate.
long double viereckGroesse(const TViereckR2& v)
{
    // Absolute values make negative coordinates count: (0;0), (4;0), (5;-7), (1;-7) give 7. The
    // result depends on the position as well as the extent, so a small figure far from the origin
    // has a large size, in keeping with the rounding error of its coordinates.
    long double groesse = 0;
    for (const TVektorR2* p : {&v.punkt1, &v.punkt2, &v.punkt3, &v.punkt4})
        groesse = std::max({groesse, std::fabs(p->x), std::fabs(p->y)});
    return groesse;
}

// What the two quadrilateral reports do differently.
struct TViereckArt {
    bool drachen;
    const char* name;            // "das Parallelogramm" / "den Drachen" in the heading
    const char* seitenAC;        // the side pair of a
    const char* seitenBD;        // the side pair of b
    const char* kreiseEntfallen;
    const char* linien;
};

const TViereckArt parallelogrammArt{false, "Ergebnisse für das Parallelogramm", "a und c", "b und d",
                                    "4. Kreis/e - entfällt", "6. Gleichung der Linien des Parallelogramms"};
const TViereckArt drachenArt{true, "Ergebnisse für den Drachen", "a und d", "b und c", "4. Kreis/e entfällt",
                             "6. Gleichung der Linien des Drachen"};

// The kite's angles (section 2): alpha, beta (= delta) and gamma, the
// reflex one corrected, with the incircle flag of a convex kite.
void drachenWinkel(TR2Tab& tab, const TViereckR2& v, long double& alpha, long double& beta, long double& gamma)
{
    // alpha, beta and gamma are results in radians. The function also sets inkreisVorhanden and
    // umkreisVorhanden, which viereckBericht reads for section 4, so it has to run before that
    // section. It never clears them; viereckBericht does so at its start.
    TEuklidGeoR2& geo = tab.geo();
    TR2Methoden& m = tab.methoden();
    const TVektorR2 &a = v.punkt1, &b = v.punkt2, &c = v.punkt3, &d = v.punkt4;
    // Each angle lies between the two edge vectors that leave its vertex. The value is at most pi,
    // so a reflex angle first appears as the rest to 360° and is corrected below.
    alpha = geo.winkel(geo.vektorDifferenz(d, a), geo.vektorDifferenz(b, a));
    gamma = geo.winkel(geo.vektorDifferenz(b, c), geo.vektorDifferenz(d, c));
    beta = geo.winkel(geo.vektorDifferenz(a, b), geo.vektorDifferenz(c, b));
    const auto betaSchritt = [&](const char* kopf) {
        schritt(tab, std::string(kopf) + "s = BA*BC (Skalarprodukt); beta = arccos(s/(a*b))=" + gradText(beta));
        schritt(tab, "Im Drachen gilt beta=delta.");
    };
    // The kite is convex when the diagonals cross inside it: their
    // intersection S lies on the axis AC (it always halves BD).
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    // The diagonals of a kite are perpendicular, so the lines through them meet; lage is therefore
    // not examined afterwards.
    const TVektorR2 s =
        ohneSchritte(tab, [&] { return geo.schnittZweiGeraden(geo.erzeugeGerade(a, c), geo.erzeugeGerade(b, d), lage); });
    // A=(0;0), B=(1;2), C=(5;0), D=(1;-2) gives S=(1;0), which lies on AC, so this kite is convex
    // and has an incircle.
    if (geo.lagePunktStrecke(s, TPunktePaarR2{a, c}) == TPunktLage::liegtAuf) {
        memo(tab, "Winkel bei A:\t\t" + gradText(alpha));
        schritt(tab, "Berechnung des Winkels alpha:");
        schritt(tab, "s = AB*AD (Skalarprodukt); alpha = arccos(s/(a*d))=" + gradText(alpha));
        betaSchritt("Berechnung von beta: ");
        schritt(tab, "gamma=360°-alpha-beta-delta=" + gradText(gamma));
        memo(tab, "Winkel bei B:\t\t" + gradText(beta));
        memo(tab, "Winkel bei C:\t\t" + gradText(gamma));
        memo(tab, "Winkel bei D:\t\t" + gradText(beta));
        schritt(tab, "Es liegt ein konvexer Drachen vor - also existiert ein Inkreis");
        m.inkreisVorhanden = true;
    } else {
        schritt(tab, "Es wird überprüft, ob der Drachen konvex ist");
        // S is outside AC, and the axis vertex nearer to S is the reflex one. With A=(0;0),
        // B=(4;3), C=(2;0), D=(4;-3) the diagonals meet in S=(4;0) and C lies between S and A, so
        // gamma is corrected from about 112.62° to 247.38°.
        if (geo.lagePunktStrecke(c, TPunktePaarR2{s, a}) == TPunktLage::liegtAuf) {
            schritt(tab, "S sei der Schnittpunkt der Diagonalen. Da S außerhalb des Vierecks und C auf der Strecke SA "
                         "liegt, ist gamma ein überstumpfer Winkel und der Drachen ist nicht konvex.");
            memo(tab, "Winkel bei A:\t\t" + gradText(alpha));
            memo(tab, "Winkel bei B:\t\t" + gradText(beta));
            gamma = 2 * pi - gamma;
            memo(tab, "Winkel bei C:\t\t" + gradText(gamma));
            schritt(tab, "s = CB*CD (Skalarprodukt); gamma = 360°-arccos(s/(b*c))=" + gradText(gamma));
            betaSchritt("Berechnung von beta: ");
            schritt(tab, "alpha=360°-gamma-beta-delta");
            memo(tab, "Winkel bei D:\t\t" + gradText(beta));
        } else {
            schritt(tab, "S sei der Schnittpunkt der Diagonalen. Da S außerhalb des Vierecks und C nicht auf der "
                         "Strecke SA liegt, ist alpha ein überstumpfer Winkel und der Drachen ist nicht konvex.");
            alpha = 2 * pi - alpha;
            memo(tab, "Winkel bei A:\t\t" + gradText(alpha));
            schritt(tab, "s = AB*AD (Skalarprodukt); alpha = 360°-arccos(s/(a*d))=" + gradText(alpha));
            schritt(tab, "Berechnung von beta:");
            betaSchritt("");
            // Replaces the angle measured above by the rest of the angle sum. With A and C of the
            // last example exchanged, alpha is 247.38° and beta 19.44°, so gamma becomes 360° -
            // 38.88° - 247.38° = 73.74°.
            gamma = 2 * pi - 2 * beta - alpha;
            schritt(tab, "gamma=360°-alpha-beta-delta");
            memo(tab, "Winkel bei B:\t\t" + gradText(beta));
            memo(tab, "Winkel bei C:\t\t" + gradText(gamma));
            memo(tab, "Winkel bei D:\t\t" + gradText(beta));
        }
        schritt(tab, "Da kein konvexer Drachen vorliegt, existiert kein Inkreis");
    }
    // The special angles are decided on the vertices themselves: beta is a
    // right angle when BA*BC = 0, alpha (gamma) a straight one when A (C)
    // lies between D and B.
    const auto gestreckt = [&geo](const TVektorR2& s, const TVektorR2& p, const TVektorR2& q) {
        // A cross product of 0 puts s, p and q on one line, and a negative scalar product means
        // that p and q lie on opposite sides of s. For s=(0;0), p=(0;2), q=(0;-2) the products are
        // 0 and -4, so the angle at s is straight.
        return geo.kreuzVorzeichen(s, p, s, q) == 0 && geo.skalarVorzeichen(s, p, s, q) < 0;
    };
    // Right angles at B and D put both on the circle with diameter AC: for A=(0;0), B=(1;2),
    // C=(5;0) the product BA*BC is -4+4=0. beta itself is a rounded number and is not used for the
    // decision.
    if (geo.skalarVorzeichen(b, a, b, c) == 0) {
        m.umkreisVorhanden = true;
        schritt(tab, "Da beta=delta=90°, existiert ein Umkreis");
    } else if (gestreckt(a, d, b) || gestreckt(c, b, d)) {
        schritt(tab, "Der Drachen ist zu einem Dreieck entartet");
    }
}

// One circle of section 4 into its slot, memo and steps.
void viereckKreis(TR2Tab& tab, int slot, const TKreisR2& k, long double groesse, bool umkreis, const char* mitteText,
                  const char* radiusText)
{
    kreisSetzen(tab, slot, k, umkreis ? clMaroon : clFuchsia, umkreis ? "M" : "I");
    if (!umkreis)
        schritt(tab, "");
    schritt(tab, umkreis ? "Berechnung des Umkreises:" : "Berechnung des Inkreises:");
    schritt(tab, mitteText + viereckPunkt(k.mittelpunkt, groesse));
    schritt(tab, radiusText + abgeschnitten(k.radius, groesse));
    memo(tab, (umkreis ? "Umkreismittelpunkt:\t\t" : "Inkreismittelpunkt:\t\t") + viereckPunkt(k.mittelpunkt, groesse));
    memo(tab, (umkreis ? "Umkreisradius:\t\t" : "Inkreisradius:\t\t") + abgeschnitten(k.radius, groesse));
}

} // namespace

// ---- Triangle ----

void TCalculator2Ebene::calcDreieckR2(TR2Tab& tab)
{
    // The order of the calls matters: an engine call appends its worked steps at the moment it
    // runs, so it stands directly after the step lines that introduce it, and calls whose steps
    // would repeat an explanation go through ohneSchritte. Line slots filled in one section are
    // read again by number in later ones.
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TR2Methoden& m = tab.methoden();
    m.allesZeichnen = true;
    const std::string fehler = dreieckLesen(tab);
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    // Set as soon as the vertices could be read, so it stays set when the triangle test fails; in
    // that case allesZeichnen alone is withdrawn.
    m.zeichnenMoeglich = true;
    const TDreieckR2 d = blatt.punktFeldToDreieckUndPolygon();
    if (!geo.istDreieck(d)) {
        meldung(geo.errorText);
        m.allesZeichnen = false;
        return;
    }
    const TVektorR2 &a = d.punkt1, &b = d.punkt2, &c = d.punkt3;
    // The figure's size: a computed value far below it is 0 within its
    // rounding, one above it keeps its digits where two decimals show 0.
    long double groesse = 0;
    // Largest absolute coordinate: A=(0;0), B=(4;0), C=(0;3) gives 4. This triangle serves as the
    // example in the comments below.
    for (const TVektorR2* p : {&a, &b, &c})
        groesse = std::max({groesse, std::fabs(p->x), std::fabs(p->y)});
    const auto wert = [groesse](long double x) { return gerundet(x, groesse); };
    const auto punkt = [groesse](const TVektorR2& p) { return gerundeterPunkt(p, groesse); };

    // 1. Side lengths.
    memo(tab, "");
    memo(tab, "Ergebnisse für das Dreieck mit A=" + punkt(a) + ", B=" + punkt(b) + ", C=" + punkt(c));
    memo(tab, "Alle Zahlangaben auf 2 Nachkommastellen gerundet");
    // Has to be taken right after the heading lines. The report's further lines are appended, so
    // the count still marks the same place when the hint is inserted at the end.
    const int kopf = memoZeilenZahl(tab.MemoR2VielecksWerte);  // below the heading, for ziffernHinweisEinfuegen
    memo(tab, "");
    memo(tab, "1. Seitenlängen");
    schritt(tab, "1. Seitenlängen");
    schritt(tab, "Länge der Seite a=BC:");
    // Side a alone leaves its steps in the list; b and c are computed without, as the text calls
    // them analogous. The example gives a=5, b=3, c=4.
    const long double sa = geo.abstandZweiPunkte(b, c);
    schritt(tab, "Gerundete Länge der Seite a: " + wert(sa));
    schritt(tab, "Die anderen Seiten berechnen sich analog");
    const long double sb = ohneSchritte(tab, [&] { return geo.abstandZweiPunkte(a, c); });
    const long double sc = ohneSchritte(tab, [&] { return geo.abstandZweiPunkte(a, b); });
    memo(tab, "Länge der Seite a:\t\t" + wert(sa));
    memo(tab, "Länge der Seite b:\t\t" + wert(sb));
    memo(tab, "Länge der Seite c:\t\t" + wert(sc));

    // 2. Interior angles.
    const TDreiecksWinkel w = ohneSchritte(tab, [&] { return geo.dreiecksWinkel(d); });
    schritt(tab, "");
    schritt(tab, "2. Innenwinkel");
    schritt(tab, "Berechnung des Winkel alpha:");
    schritt(tab, "s = AB*AC (Skalarprodukt); alpha = arccos(s/(c*b))=" + gradText(w.alpha));
    schritt(tab, "Die anderen Winkel berechnen sich analog");
    memo(tab, "");
    memo(tab, "2. Innenwinkel");
    memo(tab, "Winkel bei A:\t\t" + gradText(w.alpha));
    memo(tab, "Winkel bei B:\t\t" + gradText(w.beta));
    memo(tab, "Winkel bei C:\t\t" + gradText(w.gamma));

    // 3. Circles.
    schritt(tab, "");
    schritt(tab, "3. Kreise");
    schritt(tab, "Berechnung des Umkreises (Kreis durch die Eckpunkte des Dreiecks):");
    const TKreisR2 umkreis = geo.dreiecksUmkreis1(d);
    // Circle slots: 1 circumcircle, 2 incircle, 3 Feuerbach circle, 4 to 6 excircles. The example
    // yields centre (2;1.5) and radius 2.5 for the first, centre (1;1) and radius 1 for the
    // second.
    kreisSetzen(tab, 1, umkreis, clOlive, "M");
    memo(tab, "");
    memo(tab, "3. Kreise");
    memo(tab, "Umkreismittelpunkt:\t\t" + punkt(umkreis.mittelpunkt));
    memo(tab, "Umkreisradius:\t\t" + wert(umkreis.radius));
    schritt(tab, "");
    schritt(tab, "Berechnung des Inkreises:");
    const TKreisR2 inkreis = geo.dreiecksInkreis(d);
    kreisSetzen(tab, 2, inkreis, clFuchsia, "W");
    memo(tab, "Inkreismittelpunkt:\t\t" + punkt(inkreis.mittelpunkt));
    memo(tab, "Inkreisradius:\t\t" + wert(inkreis.radius));
    schritt(tab, "");
    schritt(tab, "Berechnung des Feuerbachkreises:");
    schritt(tab, "Der Feuerbachkreis ist der Kreis durch die Mittelpunkte der drei Dreiecksseiten. Die Berechnung eines "
                 "Seitenmittelpunktes wurde weiter oben erläutert.");
    schritt(tab, "Der Feuerbachkreis kann nun als Umkreis des Dreiecks aus diesen drei Mittelpunkten interpretiert "
                 "werden.");
    schritt(tab, "Das Verfahren wurde weiter oben erläutert.");
    schritt(tab, "Im Folgenden wird eine alternative Möglichkeit vorgestellt.");
    // This circle passes through the midpoints of the sides and has half the circumradius: centre
    // (1;0.75) and radius 1.25 in the example.
    const TKreisR2 feuerbach = geo.feuerbachKreis(d);
    kreisSetzen(tab, 3, feuerbach, clOlive, "F");
    memo(tab, "Mittelpunkt Feuerbachkreis:\t" + punkt(feuerbach.mittelpunkt));
    memo(tab, "Radius Feuerbachkreis:\t" + wert(feuerbach.radius));
    schritt(tab, "");
    schritt(tab, "Berechnung der Ankreise:");
    schritt(tab, "Die Ankreise berühren eine Dreiecksseite (von außen) und die Verlängerungen der beiden anderen Seiten.");
    // One row per side: the engine method that builds the excircle, the label of its centre, the
    // side's letter and the side's end points. The member pointer lets a single loop serve all
    // three sides.
    struct TAnkreis {
        TKreisR2 (TEuklidGeoR2::*bau)(const TDreieckR2&);
        const char* name;
        const char* seite;
        TVektorR2 p;
        TVektorR2 q;
    };
    // A row belongs to the side opposite one vertex, so its end points are the two other vertices;
    // a row with the wrong pair would draw the line of another side.
    const TAnkreis ankreise[] = {{&TEuklidGeoR2::dreiecksAnkreis1, "A1", "a", b, c},
                                 {&TEuklidGeoR2::dreiecksAnkreis2, "B1", "b", a, c},
                                 {&TEuklidGeoR2::dreiecksAnkreis3, "C1", "c", a, b}};
    for (int i = 0; i < 3; ++i) {
        const TAnkreis& ak = ankreise[i];
        // Called without ohneSchritte, so steps the engine writes for these circles remain. With
        // area 6 and half perimeter 6 the example's radii are 6/(6-5)=6, 6/(6-3)=2 and 6/(6-4)=3.
        const TKreisR2 k = (geo.*ak.bau)(d);
        kreisSetzen(tab, 4 + i, k, clLime, ak.name);
        memo(tab, std::string("Mittelpunkt des Ankreises an ") + ak.seite + ":\t" + punkt(k.mittelpunkt));
        memo(tab, std::string("Radius des Ankreises an ") + ak.seite + ":\t" + wert(k.radius));
        // Index 25+i means line slots 26 to 28, behind those this report reads by number: 1 to 3
        // medians, 4 to 6 perpendicular bisectors, 7 to 9 and 23 to 25 inner and outer angle
        // bisectors, 10 to 12 heights, 13 Euler line, 14 to 16 Gergonne lines, 17 to 19 sides, 20
        // to 22 Fermat lines. The new ones show the sides extended, as an excircle touches two of
        // them outside the triangle.
        TGeradenDatenR2& seite = blatt.geradenFeldR2[static_cast<std::size_t>(25 + i)];
        seite.gerade = geo.geradeR2ToGeradeInKoordinaten(geo.erzeugeGerade(ak.p, ak.q));
        seite.farbe = clBlue;
    }

    // 4. Further special points.
    schritt(tab, "");
    schritt(tab, "4. Weitere besondere Punkte");
    schritt(tab, "Berechnung des Schwerpunktes:");
    schritt(tab, "Der Schwerpunkt ist der Schnittpunkt von zwei Seitenhalbierenden.");
    schritt(tab, "Der Ortsvektor einer Seitenhalbierenden ist der Vektor zu einem Dreieckseckpunkt.");
    schritt(tab, "Ein Richtungsvektor ist der Vektor von diesem Dreieckseckpunkt zur gegenüberliegenden Seitenmitte.");
    schritt(tab, "Alternativ lassen sich auch die Koordinaten des Schwerpunkts als Mittelwerte der Koordinaten der "
                 "Dreieckseckpunkte bestimmen.");
    const TVektorR2 s = geo.schwerpunkt(d);
    punktSetzen(tab, 4, s, clBlack, "S");
    memo(tab, "");
    memo(tab, "4. Weitere besondere Punkte");
    memo(tab, "Schwerpunkt:\t\t" + punkt(s));
    schritt(tab, "Schwerpunkt S" + punkt(s));
    schritt(tab, "");
    schritt(tab, "Berechnung des Höhenschnittpunktes:");
    schritt(tab, "Der Höhenschnittpunkt ist der Schnittpunkt von zwei Höhenlinien.");
    schritt(tab, "Der Ortsvektor einer Höhenlinie ist der Vektor zu einem Dreieckseckpunkt:");
    schritt(tab, "Ein Richtungsvektor ist der Vektor, der auf der diesem Eckpunkt gegenüberliegenden Seite senkrecht "
                 "steht.");
    // The step lines above describe the method in words, so the engine's own steps are dropped. In
    // a right triangle the point is the right-angled vertex, here A.
    const TVektorR2 h = ohneSchritte(tab, [&] { return geo.hoehenSchnittPunkt(d); });
    punktSetzen(tab, 5, h, clMaroon, "H");
    memo(tab, "Höhenschnittpunkt:\t\t" + punkt(h));
    schritt(tab, "");
    schritt(tab, "Berechnung des Gergonne-Punktes:");
    TVektorR2 l1, l2, l3;
    const TVektorR2 g = geo.gergonnePunkt(d, l1, l2, l3);
    punktSetzen(tab, 6, g, clGray, "G");
    memo(tab, "Gergonne-Punkt:\t\t" + punkt(g));
    schritt(tab, "");
    schritt(tab, "Berechnung des Fermat-Punktes:");
    // Outputs of fermatPunkt that are needed later: a1, b1 and c1 are drawn as segments right
    // below, and f1 to f3 wait for fermatGeradenSetzen in section 7.
    TVektorR2 a1, b1, c1;
    TGeradeR2 f1, f2, f3;
    const TVektorR2 f = geo.fermatPunkt(d, a1, b1, c1, f1, f2, f3);
    punktSetzen(tab, 7, f, clLime, "F");
    memo(tab, "Fermat-Punkt:\t\t" + punkt(f));
    // Each outer point is joined to both ends of one side, which completes a triangle over that
    // side. Its label goes on the first segment alone, since two segments ending in the same point
    // would otherwise carry it twice.
    streckeSetzen(tab, 1, b, a1, "A1");
    streckeSetzen(tab, 2, c, a1, "");
    streckeSetzen(tab, 3, a, b1, "B1");
    streckeSetzen(tab, 4, c, b1, "");
    streckeSetzen(tab, 5, a, c1, "C1");
    streckeSetzen(tab, 6, b, c1, "");

    // 5. Measures.
    schritt(tab, "");
    schritt(tab, "5. Maße");
    schritt(tab, "Berechnung des Flächeninhalts:");
    schritt(tab, "Für den Flächeninhalt A gilt A=a*h/2, wobei a eine Seitenlänge (s.o.) und h die Länge der "
                 "zugehörigen Höhe ist. Die Berechnung einer Höhe wird in 6. beschrieben.");
    memo(tab, "");
    memo(tab, "5. Maße");
    // An area grows with the square of a length, so its zero test needs groesse squared: 16 for
    // the example, whose area is 6.
    memo(tab, "Flächeninhalt:\t\t" +
                  gerundet(ohneSchritte(tab, [&] { return geo.flaecheninhalt(d); }), groesse * groesse));
    memo(tab, "Umfang:\t\t\t" + wert(ohneSchritte(tab, [&] { return geo.umfang(d); })));

    // 6. Lengths of the lines.
    schritt(tab, "");
    schritt(tab, "6. Länge der Linien (Strecken) des Dreiecks");
    memo(tab, "");
    memo(tab, "6. Länge der Linien (Strecken) des Dreiecks");
    schritt(tab, "Berechnung der Höhe h auf die Seite a:");
    schritt(tab, "Es wird die Gerade BC durch die Punkte B und C bestimmt. h ist der Abstand des Punktes A von der "
                 "Geraden BC.");
    schritt(tab, "Um diesen Abstand zu bestimmen, wird eine Gerade g bestimmt, die durch A verläuft und senkrecht auf BC "
                 "steht.");
    schritt(tab, "h ist dann der Abstand zwischen A und dem Schnittpunkt der beiden Geraden g und BC.");
    // The absolute value keeps the sign of a distance out of the report. The first argument is the
    // vertex, the other two are the ends of the opposite side; the example gives 2.4, 4 and 3.
    const auto hoehe = [&](const TVektorR2& e, const TVektorR2& p, const TVektorR2& q) {
        return wert(std::fabs(ohneSchritte(tab, [&] { return geo.abstandPunktStrecke(e, {p, q}); })));
    };
    memo(tab, "Höhe durch A:\t\t" + hoehe(a, b, c));
    memo(tab, "Höhe durch B:\t\t" + hoehe(b, a, c));
    memo(tab, "Höhe durch C:\t\t" + hoehe(c, a, b));
    memo(tab, "");
    schritt(tab, "");
    schritt(tab, "Die Länge einer Seitenhalbierenden ist gleich dem Abstand zwischen einem Eckpunkt und dem Mittelpunkt "
                 "der gegenüberliegenden Seite. Die erforderlichen Schritte wurden bereits beschrieben.");
    // Marks the list after the explanation of the medians, which therefore survives the cut below.
    // Whatever the medians and angle bisectors add until then is removed in one go.
    const int nLinien = schrittZahl(tab);
    const auto mitte = [&](const TVektorR2& p, const TVektorR2& q) {
        return geo.skalarMultiplikation(0.5L, geo.vektorSumme(p, q));
    };
    memo(tab, "Seitenhalbierende durch A:\t" + wert(geo.abstandZweiPunkte(a, mitte(b, c))));
    memo(tab, "Seitenhalbierende durch B:\t" + wert(geo.abstandZweiPunkte(b, mitte(a, c))));
    memo(tab, "Seitenhalbierende durch C:\t" + wert(geo.abstandZweiPunkte(c, mitte(a, b))));
    // Has to run before streckeBisSeite reads slots 7 to 9, which could otherwise still hold the
    // lines of an earlier figure. In the example the bisector from A meets BC in (12/7;12/7), a
    // length of about 2.42.
    tab.winkelHalbierendeErzeugen(d);
    memo(tab, "");
    memo(tab, "Winkelhalbierende durch A\t" + wert(streckeBisSeite(tab, a, 7, b, c)));
    memo(tab, "Winkelhalbierende durch B\t" + wert(streckeBisSeite(tab, b, 8, a, c)));
    memo(tab, "Winkelhalbierende durch C\t" + wert(streckeBisSeite(tab, c, 9, a, b)));
    schritteAbschneiden(tab, nLinien);
    schritt(tab, "");
    schritt(tab, "Die Länge einer Winkelhalbierendenstrecke ist gleich dem Abstand eines Eckpunktes vom Schnittpunkt der "
                 "zugehörigen Winkelhalbierenden mit der gegenüberliegenden Seite. Die erforderlichen Schritte wurden "
                 "bereits beschrieben.");
    // gergonneGeradenErzeugen must run before slots 14 to 16 are read. The memo lines are written
    // inside the wrapper and still remain, since the cut touches the step list alone. The
    // example's incircle touches BC in (1.6;1.8), about 2.41 from A.
    ohneSchritte(tab, [&] {
        tab.gergonneGeradenErzeugen(d);
        memo(tab, "");
        memo(tab, "Gergonne-Gerade durch A\t" + wert(streckeBisSeite(tab, a, 14, b, c)));
        memo(tab, "Gergonne-Gerade durch B\t" + wert(streckeBisSeite(tab, b, 15, a, c)));
        memo(tab, "Gergonne-Gerade durch C\t" + wert(streckeBisSeite(tab, c, 16, a, b)));
    });
    schritt(tab, "");
    schritt(tab, "Die Länge einer Gergonne-Strecke ist gleich dem Abstand eines Eckpunktes vom gegenüberliegenden "
                 "Berührpunkt des Inkreises. Die erforderlichen Schritte wurden bereits beschrieben.");

    // 7. Equations of the lines.
    schritt(tab, "");
    schritt(tab, "7. Gleichung der Linien des Dreiecks");
    schritt(tab, "Die Verfahren zur Bestimmung von Seiten, Winkelhalbierenden, Mittelsenkrechten, Höhenlinien, "
                 "Seitenhalbierenden Gergonne-Geraden und Fermat-Geraden wurden bereits weiter oben erläutert.");
    // These calls supply the sides, heights, medians and perpendicular bisectors, and have to come
    // before the equations are printed; the inner angle bisectors and Gergonne lines are there
    // already from section 6.
    ohneSchritte(tab, [&] {
        tab.seitenErzeugen(d);
        tab.hoehenLinienErzeugen(d);
        tab.seitenHalbierendeErzeugen(d);
        tab.mittelSenkrechteErzeugen(d);
    });
    memo(tab, "");
    memo(tab, "7. Gleichung der Linien des Dreiecks");
    memo(tab, "Seite durch A und B:\t\t" + gleichung(tab, 17, groesse));
    memo(tab, "Seite durch A und C:\t\t" + gleichung(tab, 19, groesse));
    memo(tab, "Seite durch B und C:\t\t" + gleichung(tab, 18, groesse));
    memo(tab, "");
    memo(tab, "Höhe mit Eckpunkt A:\t\t" + gleichung(tab, 10, groesse));
    memo(tab, "Höhe mit Eckpunkt B:\t\t" + gleichung(tab, 11, groesse));
    memo(tab, "Höhe mit Eckpunkt C:\t\t" + gleichung(tab, 12, groesse));
    // Label lines, each followed by its equation.
    const auto familie = [&](std::initializer_list<std::pair<const char*, int>> linien) {
        memo(tab, "");
        for (const auto& [text, k] : linien) {
            memo(tab, text);
            memo(tab, gleichung(tab, k, groesse));
        }
    };
    familie({{"Seitenhalbierende mit Eckpunkt A:", 1},
             {"Seitenhalbierende mit Eckpunkt B:", 2},
             {"Seitenhalbierende mit Eckpunkt C:", 3}});
    familie({{"Winkelhalbierende (innen) mit Eckpunkt A:", 7},
             {"Winkelhalbierende mit (innen) Eckpunkt B:", 8},
             {"Winkelhalbierende (innen) mit Eckpunkt C:", 9}});
    familie({{"Winkelhalbierende (außen) mit Eckpunkt A:", 23},
             {"Winkelhalbierende mit (außen) Eckpunkt B:", 24},
             {"Winkelhalbierende (außen) mit Eckpunkt C:", 25}});
    memo(tab, "");
    memo(tab, "Mittelsenkrechte der Seite a:\t" + gleichung(tab, 4, groesse));
    memo(tab, "Mittelsenkrechte der Seite b:\t" + gleichung(tab, 5, groesse));
    memo(tab, "Mittelsenkrechte der Seite c:\t" + gleichung(tab, 6, groesse));
    familie({{"Gergonne-Gerade mit Eckpunkt A:", 14},
             {"Gergonne-Gerade mit Eckpunkt B:", 15},
             {"Gergonne-Gerade mit Eckpunkt C:", 16}});
    schritt(tab, "");
    schritt(tab, "Bestimmen der Euler-Geraden:");
    schritt(tab, "Auf der Eulergeraden liegen u.a. der Schwerpunkt und der Mittelpunkt des Umkreises.");
    schritt(tab, "Das Bestimmen dieser Punkte wurde bereits beschrieben. Als Ortsvektor der Eulergeraden wird der Vektor "
                 "zum Schwerpunkt gewählt.");
    schritt(tab, "Als Richtungsvektor wird der Differenzvektor zwischen dem Mittelpunkt des Umkreises und dem "
                 "Schwerpunkt gewählt.");
    // Must precede the reading of slot 13. In the example the line joins the centroid (4/3;1) and
    // the circumcentre (2;1.5), which gives y=0.75x.
    ohneSchritte(tab, [&] { tab.eulerGeradeErzeugen(d); });
    memo(tab, "");
    memo(tab, "Euler-Gerade:\t\t" + gleichung(tab, 13, groesse));
    // Uses the lines kept since section 4; slots 20 to 22 belong to this triangle only after this
    // call.
    tab.fermatGeradenSetzen(f1, f2, f3);
    memo(tab, "");
    memo(tab, "Fermat-Gerade durch A:\t" + gleichung(tab, 20, groesse));
    memo(tab, "Fermat-Gerade durch B:\t" + gleichung(tab, 21, groesse));
    memo(tab, "Fermat-Gerade durch C:\t" + gleichung(tab, 22, groesse));
    ziffernHinweisEinfuegen(tab.MemoR2VielecksWerte, kopf);
}

// ---- Quadrilaterals ----

void TCalculator2Ebene::drachenSpiegelungErklaeren(TR2Tab& tab)
{
    // Called once AC has proved to be a valid line. The formula in numbers: B=(1;2) and the axis
    // through (0;0) and (5;0) give S=(1;0), BS=(0;-2) and D=(1;2)+2*(0;-2)=(1;-2).
    schritt(tab, "D ergibt sich durch Spiegelung des Punktes B an der Geraden AC.");
    schritt(tab, "Dazu wird eine Gerade g bestimmt, die durch B verläuft und senkrecht auf AC steht.");
    schritt(tab, "Ist S der Schnittpunkt der Geraden g mit AC, so gilt: D=B+2*BS");
}

// fehler is overwritten at the start and is empty on success. On a text the caller has only to
// return, since the message has already been shown.
void TCalculator2Ebene::viereckEckenLesen(TR2Tab& tab, bool drachen, std::string& fehler)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TPunktFeldR2& p = blatt.punktFeldR2;
    const bool punkte = tab.RadioButtonR2VieleckPunkte->isChecked();
    fehler = punkte ? tab.tryStringGridR2PunkteToPunktFeldR2(tab.StringGridR2VieleckPunkte, 'A')
                    : tab.tryStringGridR2VektorenToVektorFeldR2(tab.StringGridR2VieleckVektoren, 'S');
    if (fehler.empty() && !punkte) {
        // Copies are taken because the slots are about to be overwritten with vertices. The
        // position vector means B for a kite, with the spanning vectors leading to A and C; for a
        // parallelogram it means A, with the vectors leading to B and D.
        const TVektorR2 ort = p[0].v;
        const TVektorR2 u = p[1].v;
        const TVektorR2 w = p[2].v;
        if (drachen) {
            p[0].v = geo.vektorSumme(ort, u);
            memo(tab, "A ergibt sich als Summe von Ortsvektor B und Spannvektor 1: A=" + geo.vektorToStr(p[0].v));
            p[1].v = ort;
            p[2].v = geo.vektorSumme(ort, w);
            memo(tab, "C ergibt sich als Summe von Ortsvektor B und Spannvektor 2: C=" + geo.vektorToStr(p[2].v));
        } else {
            // Position vector (1;1) with (4;0) and (1;2) gives B=(5;1), C=(6;3) and D=(2;3). D is
            // finished here, so the branch for points below is not entered.
            p[1].v = geo.vektorSumme(ort, u);
            memo(tab, "B ergibt sich als Summe von Ortsvektor A und Spannvektor 1: B=" + geo.vektorToStr(p[1].v));
            p[2].v = geo.vektorSumme(p[1].v, w);
            memo(tab, "C ergibt sich als Summe von Ortsvektor B und Spannvektor 2: C=" + geo.vektorToStr(p[2].v));
            p[3].v = geo.vektorSumme(ort, w);
            memo(tab, "D ergibt sich als Summe von Ortsvektor A und Spannvektor 2: D=" + geo.vektorToStr(p[3].v));
        }
    }
    if (fehler.empty() && drachen) {
        // The engine reports through errorText, so a text left from an earlier call has to be
        // removed before its emptiness can tell whether A and C define a line.
        geo.errorText.clear();
        const TGeradeR2 ac = geo.erzeugeGerade(p[0].v, p[2].v);
        if (!geo.errorText.empty()) {
            fehler = punkte ? "Die Angaben legen keinen Drachen fest, da A und C nicht verschieden sind."
                            : "Die Angaben legen keinen Drachen fest, da die Spannvektoren nicht verschieden sind.";
        } else {
            drachenSpiegelungErklaeren(tab);
            p[3].v = ohneSchritte(tab, [&] { return geo.spiegelnAnAchse(p[1].v, ac); });
            memo(tab, "D ergibt sich durch Spiegelung des Punktes B an der Geraden AC. D=" + geo.vektorToStr(p[3].v));
        }
    } else if (fehler.empty() && punkte) {
        // D = A + (C - B), so that AD equals BC: A=(0;0), B=(4;0), C=(5;2) gives D=(1;2).
        p[3].v = geo.vektorSumme(p[0].v, geo.vektorDifferenz(p[2].v, p[1].v));
        memo(tab, "D ergibt sich als Summe von Ortsvektor A und Vektor BC. D=" + geo.vektorToStr(p[3].v));
    }
    if (!fehler.empty())
        meldung(fehler);
}

void TCalculator2Ebene::viereckHoehenAusgeben(TR2Tab& tab, const TViereckR2& para)
{
    TEuklidGeoR2& geo = tab.geo();
    memo(tab, "");
    memo(tab, "3. Höhen");
    schritt(tab, "");
    schritt(tab, "3. Höhen");
    const auto hoehe = [&](const TVektorR2& p, const TVektorR2& q) {
        return std::fabs(ohneSchritte(tab, [&] { return geo.abstandPunktStrecke(para.punkt4, {p, q}); }));
    };
    const long double groesse = viereckGroesse(para);
    // For A=(0;0), B=(4;0), C=(5;2), D=(1;2) ha is 2 and hb is 8/sqrt(5), about 3.578. The memo
    // shows hb cut to 3.57, while the step line gets the number through zahlText without that cut.
    const long double ha = hoehe(para.punkt1, para.punkt2);
    memo(tab, "Höhe auf die Seite a:\t" + abgeschnitten(ha, groesse));
    schritt(tab, "Die zur Seite a gehörende Höhe ha ist der Abstand des Punkts D von der Seite a bzw. von der Geraden "
                 "AB: ha=" +
                     zahlText(ha));
    const long double hb = hoehe(para.punkt2, para.punkt3);
    memo(tab, "Höhe auf die Seite b:\t" + abgeschnitten(hb, groesse));
    schritt(tab, "Die zur Seite b gehörende Höhe hb ist der Abstand des Punkts D von der Seite b bzw. von der Geraden "
                 "BC: hb=" +
                     zahlText(hb));
}

void TCalculator2Ebene::viereckLinienAusgeben(TR2Tab& tab, const TViereckR2& para)
{
    // Quadrilaterals number their line slots differently from the triangle: 1 to 4 sides, 5 and 6
    // mid-parallels, 7 and 8 diagonals. Each group is created right before it is printed, since
    // the slots may still hold the lines of an earlier task.
    const long double groesse = viereckGroesse(para);
    const auto linienText = [&tab, groesse](int k) { return gleichung(tab, k, groesse); };
    ohneSchritte(tab, [&] { tab.seitenErzeugen(para); });
    memo(tab, "Seite durch A und B:\t\t" + linienText(1));
    memo(tab, "Seite durch B und C:\t\t" + linienText(2));
    memo(tab, "Seite durch C und D:\t\t" + linienText(3));
    memo(tab, "Seite durch D und A:\t\t" + linienText(4));
    schritt(tab, "Die Seitenlinien sind die Geraden AB, BC, DC und AD.");
    ohneSchritte(tab, [&] { tab.diagonalenErzeugen(para); });
    memo(tab, "");
    memo(tab, "Diagonale durch A und C:\t" + linienText(7));
    memo(tab, "Diagonale durch B und D:\t" + linienText(8));
    schritt(tab, "Die Diagonallinien sind die Geraden AC und BD.");
    // A kite with unequal sides ends here, because viereckBericht sets the flag for the
    // parallelogram and for the kite with four equal sides.
    if (!tab.methoden().mittellinieVorhanden)
        return;
    ohneSchritte(tab, [&] { tab.mittelParallelenErzeugen(para); });
    memo(tab, "");
    memo(tab, "Mittelparallele zu a und c:\t" + linienText(6));
    memo(tab, "Mittelparallele zu d und b:\t" + linienText(5));
    schritt(tab, "Die Mittelparallelen verlaufen durch die Mittelpunkte der Strecken a und c bzw. der Strecken b und d.");
    schritt(tab, "Der Mittelpunkt M(x;y) einer Strecke PQ mit P(x1;y1) und Q(x2;y2) berechnet sich wie folgt:");
    schritt(tab, "x=(x1+x2)/2 und y=(y1+y2)/2");
}

void TCalculator2Ebene::calcParallelogrammR2(TR2Tab& tab)
{
    viereckBericht(tab, false);
}

void TCalculator2Ebene::calcDrachenR2(TR2Tab& tab)
{
    viereckBericht(tab, true);
}

void TCalculator2Ebene::viereckBericht(TR2Tab& tab, bool drachen)
{
    const TViereckArt& art = drachen ? drachenArt : parallelogrammArt;
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TR2Methoden& m = tab.methoden();
    // Flags from an earlier report would otherwise survive: the sections below only set them, and
    // section 4 and the mid-parallels depend on them.
    m.inkreisVorhanden = false;
    m.umkreisVorhanden = false;
    m.mittellinieVorhanden = false;
    m.diagonalenVorhanden = false;
    std::string fehler;
    viereckEckenLesen(tab, art.drachen, fehler);
    if (!fehler.empty())
        return;
    m.zeichnenMoeglich = true;
    const TViereckR2 v = blatt.punktFeldToViereckUndPolygon();
    if (!(art.drachen ? geo.istDrachen(v) : geo.istParallelogramm(v))) {
        meldung(geo.errorText);
        return;
    }
    const TVektorR2 &a = v.punkt1, &b = v.punkt2, &c = v.punkt3, &d = v.punkt4;
    // The figure's size: a computed value far below it is 0 within its
    // rounding, one above it keeps its digits where two decimals show 0.
    const long double groesse = viereckGroesse(v);
    const auto wert = [groesse](long double x) { return abgeschnitten(x, groesse); };

    // 1. Side and diagonal lengths.
    memo(tab, "");
    // The vertices in the heading are rounded, whereas the lengths and circle centres that follow
    // are cut. A coordinate of 1.239 is 1.24 here and would be 1.23 further down.
    memo(tab, std::string(art.name) + " mit A=" + gerundeterPunkt(a, groesse) + ", B=" + gerundeterPunkt(b, groesse) +
                  ", C=" + gerundeterPunkt(c, groesse) + ", D=" + gerundeterPunkt(d, groesse));
    memo(tab, "Alle Zahlangaben auf 2 Nachkommastellen abgeschnitten");
    const int kopf = memoZeilenZahl(tab.MemoR2VielecksWerte);  // below the heading, for ziffernHinweisEinfuegen
    memo(tab, "");
    memo(tab, "1. Seiten- und Diagonallängen");
    if (art.drachen)
        schritt(tab, "");
    schritt(tab, "1. Seiten- und Diagonallängen");
    if (!art.drachen)
        schritt(tab, "Länge der Seiten a=AB und c=CD:");
    const long double la = geo.abstandZweiPunkte(a, b);
    schritt(tab, std::string("Gerundete Länge der Seiten ") + art.seitenAC + ": " + wert(la));
    schritt(tab, art.drachen ? "Die Seitenlängen b und c sowie die Diagonallängen AC und BD berechnen sich analog"
                             : "Die Seitenlängen b und d sowie die Diagonallängen AC und BD berechnen sich analog.");
    const long double lb = ohneSchritte(tab, [&] { return geo.abstandZweiPunkte(b, c); });
    const long double e = ohneSchritte(tab, [&] { return geo.abstandZweiPunkte(a, c); });
    const long double f = ohneSchritte(tab, [&] { return geo.abstandZweiPunkte(b, d); });
    memo(tab, std::string("Länge der Seiten ") + art.seitenAC + ":\t" + wert(la));
    memo(tab, std::string("Länge der Seite ") + art.seitenBD + ":\t" + wert(lb));
    memo(tab, (art.drachen ? "Länge der Diagonale AC=e:\t" : "Länge der Diagonale AC:\t") + wert(e));
    memo(tab, (art.drachen ? "Länge der Diagonale BD=f:\t" : "Länge der Diagonale BD:\t") + wert(f));
    m.diagonalenVorhanden = true;

    // 2. Interior angles.
    schritt(tab, "");
    schritt(tab, "2. Innenwinkel");
    memo(tab, "");
    memo(tab, "2. Innenwinkel");
    long double alpha = 0;
    if (art.drachen) {
        long double beta = 0;
        long double gamma = 0;
        drachenWinkel(tab, v, alpha, beta, gamma);
    } else {
        // One angle determines all four. For A=(0;0), B=(4;0), D=(1;2) the cosine is
        // 4/(4*sqrt(5)), so alpha is about 63.43° and beta about 116.57°.
        alpha = geo.winkel(geo.vektorDifferenz(d, a), geo.vektorDifferenz(b, a));
        schritt(tab, "Berechnung des Winkel alpha:");
        schritt(tab, "s = AB*AD (Skalarprodukt); alpha = arccos(s/(a*d))=" + gradText(alpha));
        schritt(tab, "Im Parallelogramm gilt beta=180°-alpha (Nebenwinkel) und gamma=alpha.");
        memo(tab, "Winkel bei A:\t\t" + gradText(alpha));
        memo(tab, "Winkel bei B:\t\t" + gradText(pi - alpha));
        memo(tab, "Winkel bei C:\t\t" + gradText(alpha));
        memo(tab, "Winkel bei D:\t\t" + gradText(pi - alpha));
    }

    // 3. Heights.
    viereckHoehenAusgeben(tab, v);

    // Special cases.
    // Decided on the vertices: |AB| = |BC| and AD*AB = 0.
    const bool gleicheSeiten = geo.laengenVergleich(a, b, b, c) == 0;
    // Tested on the vertices rather than on alpha, which is a rounded number. One right angle
    // makes a parallelogram a rectangle; for a kite the result is used only together with equal
    // sides.
    const bool rechterWinkel = geo.skalarVorzeichen(a, d, a, b) == 0;
    const auto sonderfall = [&](const char* satz, std::initializer_list<const char*> schritte) {
        memo(tab, "");
        memo(tab, satz);
        for (const char* s : schritte)
            schritt(tab, s);
    };
    // drachenWinkel has already set a kite's incircle flag; the new fact here is the
    // mid-parallels, which exist because a kite with four equal sides is also a parallelogram. A
    // kite with unequal sides matches none of the branches.
    if (art.drachen && gleicheSeiten) {
        schritt(tab, "");
        m.mittellinieVorhanden = true;
        if (rechterWinkel) {
            m.umkreisVorhanden = true;
            sonderfall("Der Drachen ist ein Quadrat - es existieren In- und Umkreis",
                       {"Da alle Seiten gleich lang sind und alle Winkel 90° betragen, liegt ein Quadrat vor.",
                        "Es existieren also Inkreis und Umkreis."});
        } else {
            sonderfall("Der Drachen ist eine Raute - es existiert ein Inkreis",
                       {"Da alle Seiten gleich lang sind, liegt eine Raute vor."});
        }
    } else if (!art.drachen && gleicheSeiten) {
        // For a parallelogram the circle flags are set here and not earlier, so these branches
        // must come before section 4 reads them. Equal sides give the incircle, a right angle the
        // circumcircle, and a square has both.
        m.inkreisVorhanden = true;
        if (rechterWinkel) {
            m.umkreisVorhanden = true;
            sonderfall("Das Parallelogramm ist ein Quadrat - es existieren In- und Umkreis",
                       {"Da alle Seiten gleich lang sind und alle Winkel 90° betragen, liegt ein Quadrat vor.",
                        "Es existieren also Inkreis und Umkreis."});
        } else {
            sonderfall("Das Parallelogramm ist eine Raute - es existiert ein Inkreis",
                       {"Da alle Seiten gleich lang sind, liegt eine Raute vor.", "Es existiert also ein Inkreis."});
        }
    } else if (!art.drachen && rechterWinkel) {
        m.umkreisVorhanden = true;
        sonderfall("Das Parallelogramm ist ein Rechteck - es existiert ein Umkreis",
                   {"Da alle Winkel 90° betragen, liegt ein Rechteck vor.", "Es existiert also ein Umkreis."});
    }
    schritt(tab, "");

    // 4. Circles.
    const char* kreisKopf = m.inkreisVorhanden || m.umkreisVorhanden ? "4. Kreis/e" : art.kreiseEntfallen;
    memo(tab, "");
    memo(tab, kreisKopf);
    schritt(tab, kreisKopf);
    if (m.umkreisVorhanden) {
        // A kite has its circumcircle through the right angles at B and D, so AC is the diameter.
        // With A=(0;0), B=(1;2), C=(5;0) the centre is (2.5;0) and the radius 2.5, which is also
        // the distance to B.
        if (art.drachen) {
            const TKreisR2 k{geo.erzeugeMitte(a, c), e / 2};
            viereckKreis(tab, 1, k, groesse, true, "Der Umkreismittelpunkt ist Mittelpunkt der Diagonale AC: ",
                         "Der Radius des Umkreises ist die halbe Länge von AC: ");
        } else {
            const TKreisR2 k = ohneSchritte(tab, [&] { return geo.rechtecksUmkreis(v); });
            viereckKreis(tab, 1, k, groesse, true, "Der Umkreismittelpunkt ist der Mittelpunkt der Diagonalen: ",
                         "Der Radius des Umkreises ist die halbe Diagonallänge: ");
        }
    }
    if (m.inkreisVorhanden) {
        // The radius equals the area divided by half the perimeter: the kite with A=(0;0),
        // B=(1;2), C=(5;0), D=(1;-2) has 10/(3*sqrt(5)), about 1.49.
        const TKreisR2 k =
            ohneSchritte(tab, [&] { return art.drachen ? geo.drachenInkreis(v) : geo.rauteInkreis(v); });
        viereckKreis(tab, 2, k, groesse, false,
                     art.drachen ? "Der Mittelpunkt des Inkreises ist der Schnittpunkt zwischen der Diagonalen AC und "
                                   "der Winkelhalbierenden von beta: "
                                 : "Der Mittelpunkt des Inkreises ist der Mittelpunkt der Diagonalen: ",
                     "Der Radius des Inkreises ist der Abstand seines Mittelpunktes von den Seiten des Vierecks: ");
    }

    // 5. Measures.
    memo(tab, "");
    memo(tab, "5. Maße");
    schritt(tab, "");
    schritt(tab, "5. Maße");
    // The outline as the engine's polygon (the sheet's outline list holds
    // drawing points).
    TListe umriss;
    // The corners go in along the outline, A to D; another order could make the polygon cross
    // itself. The 0 and 3 in the area call name the first and last corner.
    for (const TVektorR2* p : {&a, &b, &c, &d})
        umriss.insertLast(new TTVektorR2(*p));
    // The area comes from the polygon, while the step line names the school formula for the same
    // value: a kite with diagonals 5 and 4 has 5*4/2=10 either way.
    const std::string flaeche =
        abgeschnitten(ohneSchritte(tab, [&] { return geo.flaechenInhalt(umriss, 0, 3); }), groesse * groesse);
    memo(tab, "Flächeninhalt:\t\t" + flaeche);
    schritt(tab, "Der Flächeninhalt " + flaeche +
                     (art.drachen ? " berechnet sich als halbes Produkt der Diagonallängen: e*f/2"
                                  : " berechnet sich als Produkt aus einer Seitenlänge mit der Länge der zugehörigen "
                                    "Höhe - z.B. a*ha (s.o.)."));
    const std::string umfang = wert(ohneSchritte(tab, [&] { return geo.umfang(umriss); }));
    memo(tab, "Umfang:\t\t\t" + umfang);
    schritt(tab, "Der Umfang " + umfang + " ist die Summe aller Seitenlängen (s.o.)");

    // 6. Equations of the lines.
    memo(tab, "");
    memo(tab, art.linien);
    schritt(tab, "");
    schritt(tab, art.linien);
    // Every parallelogram has mid-parallels, and viereckLinienAusgeben leaves early without the
    // flag, so it has to be set before that call.
    if (!art.drachen)
        m.mittellinieVorhanden = true;
    viereckLinienAusgeben(tab, v);
    ziffernHinweisEinfuegen(tab.MemoR2VielecksWerte, kopf);
}
