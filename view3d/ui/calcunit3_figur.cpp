// The reports of a triangle, a parallelogram and a kite in space: the
// figure is read from the polygon input, drawn as a labelled polygon, and
// described in numbered sections in MemoR3VielecksWerte while the worked
// steps go into the engine's step list. Its circles, auxiliary lines and
// special points stay in the scene for the drawing, which shows what the
// user ticks.

#include "view3d/ui/calcunit3.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/listClss.h"
#include "linalg2d/ziffernText.h"
#include "platform/ui/memoZeilen.h"
#include "space/vektorR3Element.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/calcunit3_regeln.h"
#include "view3d/ui/r3Tab.h"

#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

// The engine's angles are in radians. pi converts them to degrees, stands for the 180° of
// neighbouring angles in the parallelogram, and doubled for the 360° of a reflex angle in the
// kite.
constexpr long double pi = 3.1415926535897932385L;

// Numbers of the report: 2 decimals (an integral value without); one that
// they would show as 0 keeps its digits, unless it is 0: exactly where its
// exact value is known, else within the rounding of a value of size groesse.
std::string z2(long double x, long double groesse, const std::optional<mpq_class>& exakt = std::nullopt)
{
    return gerundetOderZiffern(2, x, groesse, exakt);
}

// An angle in degrees, a small one with its digits as above.
std::string grad(long double winkel)
{
    // The size passed on is 180, the scale of an angle in degrees, and not the figure's size: how
    // small an angle must be to count as 0 does not depend on the coordinates. pi/3 becomes 60
    // here.
    return z2(winkel / pi * 180, 180) + "°";
}

// The size of a figure: its largest coordinate. A value computed from it
// far below it is 0 within its rounding.
long double figurGroesse(std::initializer_list<TVektorR3> ecken)
{
    // Starting from 0 makes a figure with all its points in the origin yield 0. For (1;-7;2) and
    // (3;0;4) the result is 7, since the sign of a coordinate does not matter.
    long double groesse = 0;
    for (const TVektorR3& p : ecken)
        groesse = std::max({groesse, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return groesse;
}

// What one report writes to: the memo of the figure's values (m), the
// engine's step list (s), and the scene.
struct TBericht {
    // These are references to objects reached through the tab, so a report must not outlive it.
    // Whatever a section writes to szene or methoden is at once visible to the drawing.
    TR3Tab& tab;
    TEuklidGeoR3& geo;
    T3DGeometrie& szene;
    TR3Methoden& methoden;
    // The figure's size (figurGroesse), once it is read.
    long double groesse = 0;

    // groesse is still 0 after construction. The report functions set it once the vertices are
    // known, and they must do so before the first call of laenge or mitte, which measure rounding
    // against it.
    explicit TBericht(TR3Tab& t) : tab(t), geo(t.geo()), szene(t.szene()), methoden(t.methoden()) {}

    void m(const std::string& zeile) const
    {
        memoZeileAnhaengen(tab.MemoR3VielecksWerte, QString::fromStdString(zeile));
    }
    void m(std::initializer_list<std::string> zeilen) const
    {
        for (const std::string& z : zeilen)
            m(z);
    }
    void s(const std::string& zeile) const { geo.geoListe.insertLast(new TString(zeile)); }
    void s(std::initializer_list<std::string> zeilen) const
    {
        for (const std::string& z : zeilen)
            s(z);
    }
    // The worked text f appends is removed again.
    template <class F>
    auto stumm(F f) const
    {
        // Used where the engine is needed for its value and its steps would only repeat what the
        // report explains in its own words. Inside f, lines for the memo may be written with m,
        // because they do not go to the step list; lines for s belong outside f.
        return r3Regeln::stumm(geo, f);
    }
    // The quiet distance. Where the steps of a distance shall appear as the worked example, as for
    // side a, the reports call geo.abstandZweiPunkte directly instead.
    long double abstand(const TVektorR3& p, const TVektorR3& q) const
    {
        return stumm([&] { return geo.abstandZweiPunkte(p, q); });
    }
    // A point with 2 decimals, "(x; y; z)", and a centre, "(x;y;z)".
    std::string punkt(const TVektorR3& p) const { return geo.vektorToStr(p, 2); }
    std::string mitte(const TVektorR3& p) const
    {
        // Each coordinate is paired with its own exact value (index 0, 1, 2 for x, y, z), so that
        // a coordinate which is exactly 0 can be told from one that is merely tiny.
        return "(" + z2(p.x, groesse, exaktWert(p.exakt, 0, p.x)) + ";" + z2(p.y, groesse, exaktWert(p.exakt, 1, p.y)) +
               ";" + z2(p.z, groesse, exaktWert(p.exakt, 2, p.z)) + ")";
    }
    // A length of the figure.
    std::string laenge(long double x) const { return z2(x, groesse); }
    // Prints what the scene's line slot holds at this moment, so the method that fills the slot
    // must have run before.
    std::string gerade(int nummer) const { return geo.geradeToStr(slot(szene.farbGeradenR3Feld, nummer).gerade, 'r', 2); }
    // The returned reference is the scene's own slot, not a copy. A value that is still needed
    // after the slot is overwritten has to be copied first, as eckenErgaenzen does with the
    // spanning vectors.
    TVektorR3& arbeitsPunkt(int nummer) const { return slot(szene.vektorR3Feld, nummer); }
    // "Winkel bei A:" and the like.
    void winkel(char ecke, long double w) const { m(std::string("Winkel bei ") + ecke + ":\t\t" + grad(w)); }
    // Centre and radius of the circumcircle (art "Umkreis") or incircle.
    void kreis(const char* art, const TKreisR3& k) const
    {
        // art is used as a prefix: "Umkreis" gives the lines "Umkreismittelpunkt:" and
        // "Umkreisradius:". The radius counts as a length of the figure, the centre is printed
        // coordinate by coordinate.
        m({std::string(art) + "mittelpunkt:\t\t" + mitte(k.mittelpunkt),
           std::string(art) + "radius:\t\t" + laenge(k.radius)});
    }
    // Work point ziel := work point p + v, announced by text and the point.
    void summe(int ziel, int p, const TVektorR3& v, const char* text) const
    {
        // v may refer to the target slot itself, as in calcDreieckR3, where slot 2 holds the
        // spanning vector and then receives B: the sum is formed before the slot is assigned.
        arbeitsPunkt(ziel) = geo.vektorSumme(arbeitsPunkt(p), v);
        // The point is read back from the slot, so the memo shows exactly the value the later
        // sections work with.
        m(text + geo.vektorToStr(arbeitsPunkt(ziel)));
    }
    // The polygon grid the radio buttons choose: the points A, B, C into
    // work points 1 to 3, or the position vector and the two spanning
    // vectors; punkte tells which.
    std::string vieleckLesen(bool& punkte) const
    {
        // punkte is set before the grid is read, so it is valid for the caller even when an error
        // text comes back. An empty result means that the input could be read.
        punkte = tab.RadioButtonR3VieleckPunkte->isChecked();
        return punkte ? tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3VieleckPunkte, 'A')
                      : tab.tryStringGridR3VektorenToVektorR3Feld(tab.StringGridR3VieleckVektoren, 'S');
    }

    // Polygon slot 1: the vertices with their letters, closed by the first.
    void polygonSetzen(std::initializer_list<TVektorR3> ecken) const
    {
        // The list alternates between a point and its label. Three vertices give A, B, C and again
        // A, that is eight entries, and a reader of the list relies on this pairing. ecken must
        // not be empty, because its first element is read again to close the outline.
        TFarbPolygonR3& p = slot(szene.polygonR3Feld, 1);
        // The slot is reused by each report, so the vertices of the previous figure have to go
        // first.
        p.punkte->clear();
        char name = 'A';
        for (const TVektorR3& e : ecken) {
            p.punkte->insertLast(new TVektorR3Class(e));
            // The letter is taken before it is advanced, so the first vertex is A, the second B
            // and so on in the order of the list. The callers therefore have to pass the vertices
            // in the order around the figure.
            p.punkte->insertLast(new TString(std::string(1, name++)));
        }
        p.punkte->insertLast(new TVektorR3Class(*ecken.begin()));
        p.punkte->insertLast(new TString("A"));
        p.farbe = clLime;
    }
};

// ---- The triangle ----

// Lines of the memo, each a text and a length.
void laengenAusgeben(const TBericht& b, std::initializer_list<std::pair<const char*, long double>> zeilen)
{
    // Tabs for the alignment are part of the texts, since their lengths differ; nothing is padded
    // here.
    for (const auto& [text, wert] : zeilen)
        b.m(text + b.laenge(wert));
}

// A group of three lines of section 7: an empty line, then each text with
// its line slot.
void geradenAusgeben(const TBericht& b, std::initializer_list<std::pair<const char*, int>> zeilen)
{
    // The lines come from the scene's slots, so each caller first runs the method that creates the
    // group and then prints it.
    b.m("");
    for (const auto& [text, nummer] : zeilen)
        b.m(text + b.gerade(nummer));
}

// Sections 6 and 7 share the scene's line slots: 1 to 3 hold the angle bisectors, 4 to 6 the
// medians, 7 to 9 the perpendicular bisectors and 10 to 12 the heights, each group in the order A,
// B, C or a, b, c. The bisectors are created in section 6 and printed only in section 7, so the
// two sections cannot be swapped.
void dreieckLinien(const TBericht& b, const TDreieckR3& d)
{
    const TVektorR3& A = d.punkt1;
    const TVektorR3& B = d.punkt2;
    const TVektorR3& C = d.punkt3;
    TEuklidGeoR3& geo = b.geo;
    // Section 6: lengths of the heights, medians and angle bisectors.
    b.s({"", "6. Länge der Linien (Strecken) des Dreiecks"});
    b.m({"", "6. Länge der Linien (Strecken) des Dreiecks"});
    // The explanation is written outside stumm, so it stays in the step list, while the three
    // computations below leave no steps of their own.
    b.s({"Berechnung der Höhe h auf die Seite a:",
         "Es wird die Gerade BC durch die Punkte B und C bestimmt. h ist der Abstand des Punktes A von der Geraden BC.",
         "Um diesen Abstand zu bestimmen, wird eine Gerade g bestimmt, die durch A verläuft und senkrecht auf BC steht.",
         "h ist dann der Abstand zwischen A und dem Schnittpunkt der beiden Geraden g und BC."});
    b.stumm([&] {
        // Each vertex is measured against the side formed by the other two. fabs makes sure that a
        // length is printed without a sign.
        laengenAusgeben(b, {{"Höhe durch A:\t\t", std::fabs(geo.abstandPunktStrecke(A, {B, C}))},
                            {"Höhe durch B:\t\t", std::fabs(geo.abstandPunktStrecke(B, {A, C}))},
                            {"Höhe durch C:\t\t", std::fabs(geo.abstandPunktStrecke(C, {A, B}))}});
    });
    b.m("");
    b.s({"", "Die Länge einer Seitenhalbierenden ist gleich dem Abstand zwischen einem Eckpunkt und dem Mittelpunkt "
             "der gegenüberliegenden Seite. Die erforderlichen Schritte wurden bereits beschrieben."});
    b.stumm([&] {
        // A median is measured from the midpoint of the opposite side to the vertex. With
        // A(0;0;0), B(4;0;0) and C(0;2;0) the midpoint of BC is (2;1;0), so the median through A
        // has the length √5, about 2.24.
        laengenAusgeben(b, {{"Seitenhalbierende durch A:\t", geo.abstandZweiPunkte(geo.erzeugeMitte(B, C), A)},
                            {"Seitenhalbierende durch B:\t", geo.abstandZweiPunkte(geo.erzeugeMitte(A, C), B)},
                            {"Seitenhalbierende durch C:\t", geo.abstandZweiPunkte(geo.erzeugeMitte(A, B), C)}});
        // Fills line slots 1 to 3, which bis reads just below and section 7 prints again. It must
        // therefore stay ahead of both.
        b.methoden.winkelHalbierendeErzeugen(b.szene, geo, d);
        b.m("");
        // From the vertex to where its bisector meets the opposite side.
        const auto bis = [&](int linie, const TVektorR3& ecke, const TVektorR3& p, const TVektorR3& q) {
            // Both arguments of the intersection are unbounded lines. The bisector of an interior
            // angle meets the line pq between p and q, so the distance to the intersection is the
            // length of the bisector inside the triangle.
            return geo.abstandZweiPunkte(
                ecke, geo.schnittZweiGeraden(slot(b.szene.farbGeradenR3Feld, linie).gerade, geo.erzeugeGerade(p, q)));
        };
        // The slot number has to match the vertex (1 for A, 2 for B, 3 for C), and the last two
        // points are the ends of the opposite side. A wrong slot would measure another vertex's
        // bisector.
        laengenAusgeben(b, {{"Winkelhalbierende durch A\t", bis(1, A, B, C)},
                            {"Winkelhalbierende durch B\t", bis(2, B, A, C)},
                            {"Winkelhalbierende durch C\t", bis(3, C, A, B)}});
    });
    b.s({"", "Die Länge einer Winkelhalbierendenstrecke ist gleich dem Abstand eines Eckpunktes vom Schnittpunkt der "
             "zugehörigen Winkelhalbierenden mit der gegenüberliegenden Seite. Die erforderlichen Schritte wurden "
             "bereits beschrieben."});

    // Section 7: the equations of all lines.
    b.s({"", "7. Gleichung der Linien des Dreiecks",
         "Die Verfahren zur Bestimmung von Seiten, Winkelhalbierenden, Mittelsenkrechten, Höhenlinien und "
         "Seitenhalbierenden wurden bereits weiter oben erläutert."});
    // The whole section is muted because the step list has just pointed back to the earlier
    // explanations. The memo lines are not affected by that.
    b.stumm([&] {
        b.m({"", "7. Gleichung der Linien des Dreiecks"});
        // The sides are built as local values and do not occupy line slots of the scene, unlike
        // the other lines of this section.
        const std::pair<const char*, TGeradeR3> seiten[] = {{"Seite durch A und B:\t\t", geo.erzeugeGerade(A, B)},
                                                            {"Seite durch A und C:\t\t", geo.erzeugeGerade(A, C)},
                                                            {"Seite durch B und C:\t\t", geo.erzeugeGerade(B, C)}};
        for (const auto& [text, g] : seiten)
            b.m(text + geo.geradeToStr(g, 'r', 2));
        // The heights go to slots 10 to 12, so the printing has to follow this call.
        b.methoden.hoehenLinienErzeugen(b.szene, geo, d);
        geradenAusgeben(b, {{"Höhe mit Eckpunkt A:\t\t", 10}, {"Höhe mit Eckpunkt B:\t\t", 11}, {"Höhe mit Eckpunkt C:\t\t", 12}});
        b.methoden.seitenHalbierendeErzeugen(b.szene, geo, d);
        geradenAusgeben(b, {{"Seitenhalbierende mit Eckpunkt A:\t", 4},
                            {"Seitenhalbierende mit Eckpunkt B:\t", 5},
                            {"Seitenhalbierende mit Eckpunkt C:\t", 6}});
        // No creating call is needed here: section 6 has already put the bisectors into slots 1 to
        // 3, and the calls in between have their own slots.
        geradenAusgeben(b, {{"Winkelhalbierende mit Eckpunkt A:\t", 1},
                            {"Winkelhalbierende mit Eckpunkt B:\t", 2},
                            {"Winkelhalbierende mit Eckpunkt C:\t", 3}});
        b.methoden.mittelSenkrechteErzeugen(b.szene, geo, d);
        geradenAusgeben(b, {{"Mittelsenkrechte der Seite a:\t\t", 7},
                            {"Mittelsenkrechte der Seite b:\t\t", 8},
                            {"Mittelsenkrechte der Seite c:\t\t", 9}});
    });
}

// ---- The quadrilaterals ----

// The texts in which the parallelogram's and the kite's reports differ.
struct TViereckArt {
    // Besides the texts, this flag is what the shared functions branch on: how missing vertices
    // are derived, which shape test runs, and which circle and area functions of the engine are
    // called.
    bool drachen;
    const char* name;            // after "Ergebnisse für "
    const char* seitenA;         // the line of a in both lists
    const char* gerundetA;       // the step line of the rounded a
    const char* analog;          // the step line after it
    const char* seiteB;          // the line of b
    const char* diagonaleAC;
    const char* diagonaleBD;
    // Used when neither circle flag is set by the time section 4 is written; otherwise both kinds
    // of figure have the same heading.
    const char* ohneKreis;       // heading 4 without a circle
    const char* umkreisMitte;    // step lines of the circles
    const char* umkreisRadius;
    const char* inkreisMitte;
    const char* linien;          // heading 6
};

// In a parallelogram opposite sides are equal, hence the pairs a and c, b and d. The values are
// assigned by position, so their order must follow the members of TViereckArt, and a swapped pair
// of texts would still compile.
const TViereckArt parallelogramm{false,
                                 "das Parallelogramm",
                                 "Länge der Seiten a und c:",
                                 "Gerundete Länge der Seiten a und c: ",
                                 "Die Seitenlängen b und d sowie die Diagonallängen AC und BD berechnen sich analog.",
                                 "Länge der Seite b und d:\t",
                                 "Länge der Diagonale AC:\t",
                                 "Länge der Diagonale BD:\t",
                                 "4. Kreis/e - entfällt",
                                 "Der Umkreismittelpunkt ist der Mittelpunkt der Diagonalen: ",
                                 "Der Radius des Umkreises ist die halbe Diagonallänge: ",
                                 "Der Mittelpunkt des Inkreises ist der Mittelpunkt der Diagonalen: ",
                                 "6. Gleichung der Linien des Parallelogramms"};

// A kite is symmetric in the line AC, which makes AB equal to AD and CB equal to CD. That is why a
// is paired with d and b with c here.
const TViereckArt drachen{true,
                          "den Drachen",
                          "Länge der Seiten a und d:",
                          "Gerundete Länge der Seiten a und d: ",
                          "Die Seitenlängen b und c sowie die Diagonallängen AC und BD berechnen sich analog",
                          "Länge der Seite b und c:\t",
                          "Länge der Diagonale AC=e:\t",
                          "Länge der Diagonale BD=f:\t",
                          "4. Kreis/e entfällt",
                          "Der Umkreismittelpunkt ist Mittelpunkt der Diagonale AC: ",
                          "Der Radius des Umkreises ist die halbe Länge von AC: ",
                          "Der Mittelpunkt des Inkreises ist der Schnittpunkt zwischen der Diagonalen AC und der "
                          "Winkelhalbierenden von beta: ",
                          "6. Gleichung der Linien des Drachen"};

// D as the mirror image of B in the line AC (work points 1 to 3); the
// error text when A and C coincide.
std::string spiegelPunktBestimmen(const TBericht& b, const char* fehler)
{
    TEuklidGeoR3& geo = b.geo;
    // An error text left by an earlier computation would otherwise be taken for a failure of
    // erzeugeGerade in the test below.
    geo.errorText.clear();
    // The axis is built quietly, and the explanation follows only after the test, so a failed
    // input leaves no steps about a mirror image.
    const TGeradeR3 achse = b.stumm([&] { return geo.erzeugeGerade(b.arbeitsPunkt(1), b.arbeitsPunkt(3)); });
    if (!geo.errorText.empty())
        return fehler;
    b.s({"D ergibt sich durch Spiegelung des Punktes B an der Geraden AC.",
         "Dazu wird eine Gerade g bestimmt, die durch B verläuft und senkrecht auf AC steht.",
         "Ist S der Schnittpunkt der Geraden g mit AC, so gilt: D=B+2*BS"});
    // d is work point 4 itself, so the mirrored point is stored for viereckEinlesen at the same
    // time.
    TVektorR3& d = b.arbeitsPunkt(4);
    // Example: A(0;0;0), C(4;0;0) and B(1;2;0) give the foot S(1;0;0). BS is (0;-2;0), so D = B +
    // 2*BS = (1;-2;0).
    d = b.stumm([&] { return geo.spiegelnAnAchse(b.arbeitsPunkt(2), achse); });
    b.m("D ergibt sich durch Spiegelung des Punktes B an der Geraden AC. D=" + geo.vektorToStr(d));
    return {};
}

// The vertices the input leaves out (the error text of a kite without
// axis).
std::string eckenErgaenzen(const TBericht& b, const TViereckArt& art, bool punkte)
{
    // Copies, not references: for vector input slots 2 and 3 hold the spanning vectors, and both
    // slots are overwritten by vertices below. For point input they hold B and C, and the copies
    // are not used.
    const TVektorR3 s1 = b.arbeitsPunkt(2);
    const TVektorR3 s2 = b.arbeitsPunkt(3);
    if (punkte && !art.drachen) {
        // The vector BC is C minus B. With A(0;0;0), B(4;0;0) and C(5;2;0) it is (1;2;0), which is
        // also D.
        b.summe(4, 1, b.geo.vektorDifferenz(b.arbeitsPunkt(3), b.arbeitsPunkt(2)),
                "D ergibt sich als Summe von Ortsvektor A und Vektor BC. D=");
    } else if (punkte) {
        return spiegelPunktBestimmen(b, "Die Angaben legen keinen Drachen fest, da A und C nicht verschieden sind.");
    } else if (!art.drachen) {
        // The position vector is A.
        b.summe(2, 1, s1, "B ergibt sich als Summe von Ortsvektor A und Spannvektor 1: B=");
        // Slot 2 must already contain B from the line before. Going from B along the second
        // spanning vector yields the corner opposite A, which is A + s1 + s2.
        b.summe(3, 2, s2, "C ergibt sich als Summe von Ortsvektor B und Spannvektor 2: C=");
        b.summe(4, 1, s2, "D ergibt sich als Summe von Ortsvektor A und Spannvektor 2: D=");
    } else {
        // The position vector is B.
        b.arbeitsPunkt(2) = b.arbeitsPunkt(1);
        // Slot 1 still held B when it was copied to slot 2, so that copy has to precede this line.
        // With B(1;1;0), s1 = (2;0;0) and s2 = (0;3;0) the results are A(3;1;0) and C(1;4;0).
        b.summe(1, 2, s1, "A ergibt sich als Summe von Ortsvektor B und Spannvektor 1: A=");
        b.summe(3, 2, s2, "C ergibt sich als Summe von Ortsvektor B und Spannvektor 2: C=");
        // Both vectors start in B, so A and C coincide exactly when the vectors are equal; the
        // message names the cause in terms of this kind of input.
        return spiegelPunktBestimmen(b, "Die Angaben legen keinen Drachen fest, da die Spannvektoren nicht "
                                        "verschieden sind.");
    }
    return {};
}

// Reads the quadrilateral, derives its missing vertices and builds polygon
// slot 1; an error is shown and returned.
std::string viereckEinlesen(const TBericht& b, const TViereckArt& art, TViereckR3& viereck)
{
    bool punkte = true;
    // The vertices are completed only if the grid could be read, so the work points are never
    // combined after a failed read.
    std::string fehler = b.vieleckLesen(punkte);
    if (fehler.empty())
        fehler = eckenErgaenzen(b, art, punkte);
    if (!fehler.empty()) {
        // The message is shown here for reading errors and for a missing axis alike, so the
        // callers only have to stop.
        meldung(b.tab.eingabeMeldung(fehler));
        return fehler;
    }
    // The figure is a copy of the four work points. From here on the report works with this copy
    // and no longer depends on the slots.
    viereck = {b.arbeitsPunkt(1), b.arbeitsPunkt(2), b.arbeitsPunkt(3), b.arbeitsPunkt(4)};
    b.polygonSetzen({viereck.punkt1, viereck.punkt2, viereck.punkt3, viereck.punkt4});
    return {};
}

// Reads the figure and checks its shape; false (with the message shown)
// when the report stops. A figure of the wrong shape stays drawable.
bool viereckBeginnen(const TBericht& b, const TViereckArt& art, TViereckR3& viereck)
{
    TR3Methoden& m = b.methoden;
    // Cleared before anything can fail, so a stopped report leaves no circle, diagonal or
    // mid-parallel of the previous figure marked as present. The later sections set the flags that
    // apply to the new figure.
    m.diagonalenVorhanden = m.umkreisVorhanden = m.inkreisVorhanden = m.mittellinieVorhanden = false;
    if (!viereckEinlesen(b, art, viereck).empty())
        return false;
    m.zeichnenMoeglich = true;
    if (art.drachen ? b.geo.istDrachen(viereck) : b.geo.istParallelogramm(viereck))
        return true;
    meldung(b.geo.errorText);
    return false;
}

// Section 1: the header, the sides and the diagonals. Returns the number of
// the memo line below the heading line that states the decimals.
int viereckSeiten(const TBericht& b, const TViereckArt& art, const TViereckR3& v, long double& a, long double& seiteB)
{
    b.m({"", std::string("Ergebnisse für ") + art.name + " mit A=" + b.punkt(v.punkt1) + ", B=" + b.punkt(v.punkt2) +
                 ", C=" + b.punkt(v.punkt3) + ", D=" + b.punkt(v.punkt4),
         "Alle Zahlangaben auf 2 Nachkommastellen gerundet"});
    // Counted at this moment because the count equals the zero-based index of the next line to be
    // appended. Later lines are only appended, so the position stays valid until
    // ziffernHinweisEinfuegen uses it at the end.
    const int kopf = memoZeilenZahl(b.tab.MemoR3VielecksWerte);
    b.m({"", "1. Seiten- und Diagonallängen"});
    if (art.drachen)
        b.s({"", "1. Seiten- und Diagonallängen"});
    else
        b.s({"1. Seiten- und Diagonallängen", "Länge der Seiten a=AB und c=CD:"});
    // Deliberately not muted: the steps of this one distance serve as the worked example, and the
    // lengths after it are computed quietly and described as analogous.
    a = b.geo.abstandZweiPunkte(v.punkt1, v.punkt2);
    b.m(std::string(art.seitenA) + "\t" + b.laenge(a));
    b.s({art.gerundetA + b.laenge(a), art.analog});
    seiteB = b.abstand(v.punkt2, v.punkt3);
    b.m({art.seiteB + b.laenge(seiteB), art.diagonaleAC + b.laenge(b.abstand(v.punkt1, v.punkt3)),
         art.diagonaleBD + b.laenge(b.abstand(v.punkt2, v.punkt4))});
    b.methoden.diagonalenVorhanden = true;
    return kopf;
}

// Section 3: the heights on a and b, from D.
void viereckHoehenAusgeben(const TBericht& b, const TViereckR3& v)
{
    b.m({"", "3. Höhen"});
    b.s({"", "3. Höhen"});
    struct THoehe {
        TPunktePaarR3 seite;
        std::string name;
        const char* gerade;
    };
    // D lies on neither AB nor BC, so its distance from them gives both heights. With A(0;0;0),
    // B(4;0;0) and D(1;2;0) the height on a is 2.
    const THoehe hoehen[] = {{{v.punkt1, v.punkt2}, "a", "AB"}, {{v.punkt2, v.punkt3}, "b", "BC"}};
    for (const THoehe& h : hoehen) {
        const long double wert = std::fabs(b.stumm([&] { return b.geo.abstandPunktStrecke(v.punkt4, h.seite); }));
        b.m("Höhe auf die Seite " + h.name + ":\t" + b.laenge(wert));
        b.s("Die zur Seite " + h.name + " gehörende Höhe h" + h.name + " ist der Abstand des Punkts D von der Seite " +
            h.name + " bzw. von der Geraden " + h.gerade + ": h" + h.name + "=" + floatToDezimalStr(wert));
    }
}

// Section 4: the heading and the circles the flags allow.
void viereckKreise(const TBericht& b, const TViereckArt& art, const TViereckR3& v)
{
    // Both circle flags must be final before this function runs. For the kite they come from
    // drachenWinkel and the test for a square, for the parallelogram from its comparison of sides
    // and angle.
    TR3Methoden& m = b.methoden;
    TEuklidGeoR3& geo = b.geo;
    const std::string kopf = m.umkreisVorhanden || m.inkreisVorhanden ? "4. Kreis/e" : art.ohneKreis;
    b.m({"", kopf});
    b.s({"", kopf});
    if (m.umkreisVorhanden) {
        b.s("Berechnung des Umkreises:");
        // k refers to the scene's first circle, so the assignment provides the circle for the
        // drawing as well as for the report.
        TKreisR3& k = b.szene.kreis1DatenR3.kr;
        // In a rectangle the diagonals are equal and halve each other, so sides of 3 and 4 with
        // the diagonal 5 give the radius 2.5. In a kite with right angles at B and D the diagonal
        // AC is the diameter, by the theorem of Thales.
        k = b.stumm([&] { return art.drachen ? geo.drachenUmkreis(v) : geo.rechtEckUmkreis(v); });
        b.kreis("Umkreis", k);
        b.s({art.umkreisMitte + b.mitte(k.mittelpunkt), art.umkreisRadius + b.laenge(k.radius)});
    }
    if (m.inkreisVorhanden) {
        b.s({"", "Berechnung des Inkreises:"});
        // The incircle has the scene's second circle to itself, so a square can keep both circles
        // at once.
        TKreisR3& k = b.szene.kreis2DatenR3.kr;
        k = b.stumm([&] { return art.drachen ? geo.drachenInKreis(v) : geo.rauteInkreis(v); });
        b.kreis("Inkreis", k);
        b.s({art.inkreisMitte + b.mitte(k.mittelpunkt),
             "Der Radius des Inkreises ist der Abstand seines Mittelpunktes von den Seiten des Vierecks: " +
                 b.laenge(k.radius)});
    }
}

// Section 5: area and perimeter.
void viereckMasse(const TBericht& b, const TViereckArt& art, const TViereckR3& v)
{
    TEuklidGeoR3& geo = b.geo;
    b.m({"", "5. Maße"});
    b.s({"", "5. Maße"});
    // An area grows with the square of the lengths, so its rounding is judged against groesse
    // squared: coordinates up to 1000 mean a scale of 1000000. The text is built once, so memo and
    // step list agree.
    const std::string flaeche = z2(
        b.stumm([&] { return art.drachen ? geo.flaechenInhaltDrachen(v) : geo.flaechenInhalt(v); }), b.groesse * b.groesse);
    b.m("Flächeninhalt:\t\t" + flaeche);
    // The kite's formula rests on its diagonals being perpendicular and holds for a non-convex
    // kite too: e = 6 and f = 4 give the area 12.
    b.s("Der Flächeninhalt " + flaeche +
        (art.drachen ? " berechnet sich als halbes Produkt der Diagonallängen: e*f/2"
                     : " berechnet sich als Produkt aus einer Seitenlänge mit der Länge der zugehörigen Höhe - z.B. "
                       "a*ha (s.o.)."));
    const std::string umfang = b.laenge(b.stumm([&] { return geo.umfang(v); }));
    b.m("Umfang:\t\t\t" + umfang);
    b.s("Der Umfang " + umfang + " ist die Summe aller Seitenlängen (s.o.)");
}

// Section 6: sides, diagonals and (when there are any) mid-parallels.
void viereckLinienAusgeben(const TBericht& b, const TViereckArt& art, const TViereckR3& v)
{
    TEuklidGeoR3& geo = b.geo;
    b.m({"", art.linien});
    b.s({"", art.linien});
    const std::pair<const char*, TPunktePaarR3> seiten[] = {{"Seite durch A und B:\t\t", {v.punkt1, v.punkt2}},
                                                           {"Seite durch B und C:\t\t", {v.punkt2, v.punkt3}},
                                                           {"Seite durch C und D:\t\t", {v.punkt3, v.punkt4}},
                                                           {"Seite durch A und D:\t\t", {v.punkt1, v.punkt4}}};
    // The lines of the sides are created quietly and only printed; they take no slot of the scene.
    for (const auto& [text, seite] : seiten)
        b.m(text + geo.geradeToStr(b.stumm([&] { return geo.erzeugeGerade(seite.punkt1, seite.punkt2); }), 'r', 2));
    b.s("Die Seitenlinien sind die Geraden AB,BC,CD und AD.");
    // Fills line slots 1 and 2 for the printing below and for the drawing. The triangle's report
    // keeps angle bisectors in the same slots, so the contents depend on which figure was computed
    // last.
    b.methoden.diagonalenErzeugen(b.szene, geo, v);
    geradenAusgeben(b, {{"Diagonale durch A und C:\t", 1}, {"Diagonale durch B und D:\t", 2}});
    b.s("Die Diagonallinien sind die Geraden AC und BD.");
    // The parallelogram's report always sets this flag, the kite's only when all four sides are
    // equal. For other kites section 6 ends here.
    if (!b.methoden.mittellinieVorhanden)
        return;
    // Slots 3 and 4 are filled here, next to the diagonals in 1 and 2, and must be filled before
    // they are printed.
    b.methoden.mittelParallelenErzeugen(b.szene, geo, v);
    geradenAusgeben(b, {{"Mittelparallele zu a und c:\t", 3}, {"Mittelparallele zu d und b:\t", 4}});
    b.s({"Die Mittelparallelen verlaufen durch die Mittelpunkte der Strecken a und c bzw. der Strecken b und d.",
         "Der Mittelpunkt M(x;y) einer Strecke PQ mit P(x1;y1) und Q(x2;y2) berechnet sich wie folgt:",
         "x=(x1+x2)/2 und y=(y1+y2)/2"});
}

// Sections 3 to 6, after the angles.
void viereckAbschliessen(const TBericht& b, const TViereckArt& art, const TViereckR3& v)
{
    // Writes sections 4 to 6. The callers have already written the heights and set the flags for
    // circles and mid-parallels, on which the first and the last call depend.
    viereckKreise(b, art, v);
    viereckMasse(b, art, v);
    viereckLinienAusgeben(b, art, v);
}

// Section 2 of the kite. The kite is convex exactly when its diagonals meet
// on the segment AC (they always meet in the middle of BD); otherwise the
// reflex angle lies at C when C lies between A and that point, else at A.
void drachenWinkel(const TBericht& b, const TViereckR3& v, long double& alpha, long double& beta, long double& gamma)
{
    TEuklidGeoR3& geo = b.geo;
    const TVektorR3& A = v.punkt1;
    const TVektorR3& B = v.punkt2;
    const TVektorR3& C = v.punkt3;
    const TVektorR3& D = v.punkt4;
    b.s({"", "2. Innenwinkel"});
    b.m({"", "2. Innenwinkel"});
    TVektorR3 schnitt;
    bool konvex = false;
    bool cZwischen = false;
    b.stumm([&] {
        // The angle between two vectors is at most 180°, so a reflex interior angle comes out here
        // as its complement to 360° and is corrected below. beta needs no correction: it is an
        // angle of the triangle ABC.
        alpha = geo.winkel(geo.vektorDifferenz(D, A), geo.vektorDifferenz(B, A));
        gamma = geo.winkel(geo.vektorDifferenz(B, C), geo.vektorDifferenz(D, C));
        beta = geo.winkel(geo.vektorDifferenz(A, B), geo.vektorDifferenz(C, B));
        // The unbounded lines are intersected, since in a non-convex kite the segments AC and BD
        // do not meet.
        schnitt = geo.schnittZweiGeraden(geo.erzeugeGerade(A, C), geo.erzeugeGerade(B, D));
        // Example of a convex kite: A(0;0;0), B(2;2;0), C(6;0;0), D(2;-2;0). The diagonals meet in
        // (2;0;0), which lies between A and C.
        konvex = geo.lagePunktStrecke(schnitt, {A, C}) == TPunktLage::liegtAuf;
        // With A(0;0;0), B(3;2;0), C(1;0;0) and D(3;-2;0) the diagonals meet in (3;0;0), beyond C.
        // C lies between that point and A, so the reflex angle is at C.
        cZwischen = geo.lagePunktStrecke(C, {schnitt, A}) == TPunktLage::liegtAuf;
    });
    // The text is composed once because all three cases use it, each at a different place in its
    // explanation.
    const std::string betaSchritt = "s = BA*BC (Skalarprodukt); beta = arccos(s/(a*b))=" + grad(beta);
    if (konvex) {
        b.winkel('A', alpha);
        b.s({"Berechnung des Winkels alpha:", "s = AB*AD (Skalarprodukt); alpha = arccos(s/(a*d))=" + grad(alpha),
             "Berechnung von beta: " + betaSchritt, "Im Drachen gilt beta=delta.",
             "gamma=360°-alpha-beta-delta=" + grad(gamma)});
        b.winkel('B', beta);
        b.winkel('C', gamma);
        b.winkel('D', beta);
        b.s("Es liegt ein konvexer Drachen vor - also existiert ein Inkreis");
        // Section 4 reads this flag, and the square or rhombus case in calcDrachenR3 relies on it
        // having been set here.
        b.methoden.inkreisVorhanden = true;
    } else {
        b.s("Es wird überprüft, ob der Drachen konvex ist");
        if (cZwischen) {
            b.s("S sei der Schnittpunkt der Diagonalen. Da S außerhalb des Vierecks und C auf der Strecke SA liegt, ist "
                "gamma ein überstumpfer Winkel und der Drachen ist nicht konvex.");
            b.winkel('A', alpha);
            b.winkel('B', beta);
            // In the example with C(1;0;0) the vectors CB and CD enclose 90°, so the interior
            // angle is 270°. Together with alpha of about 67.38° and twice beta of about 11.31°
            // this makes 360°.
            gamma = 2 * pi - gamma;
            b.winkel('C', gamma);
            b.s({"s = CB*CD (Skalarprodukt); gamma = 360°-arccos(s/(b*c))=" + grad(gamma), "Berechnung von beta: " + betaSchritt,
                 "Im Drachen gilt beta=delta.", "alpha=360°-gamma-beta-delta"});
            b.winkel('D', beta);
        } else {
            b.s("S sei der Schnittpunkt der Diagonalen. Da S außerhalb des Vierecks und C nicht auf der Strecke SA liegt, "
                "ist alpha ein überstumpfer Winkel und der Drachen ist nicht konvex.");
            // Must be corrected before it is printed and before gamma is derived from it below.
            alpha = 2 * pi - alpha;
            b.winkel('A', alpha);
            b.s({"s = AB*AD (Skalarprodukt); alpha = 360°-arccos(s/(a*d))=" + grad(alpha), "Berechnung von beta:",
                 betaSchritt, "Im Drachen gilt beta=delta."});
            // gamma follows from the angle sum of 360°, with beta counted twice for B and D. For
            // alpha = 270° and beta of about 11.31° the rest is about 67.38°.
            gamma = 2 * pi - 2 * beta - alpha;
            b.s("gamma=360°-alpha-beta-delta");
            b.winkel('B', beta);
            b.winkel('C', gamma);
            b.winkel('D', beta);
        }
        b.s("Da kein konvexer Drachen vorliegt, existiert kein Inkreis");
    }
    // By the symmetry in AC a right angle at B means one at D as well, and then B and D lie on the
    // circle with the diameter AC. This test is independent of the case distinction above.
    if (geo.rechterWinkel(A, B, C)) {
        b.methoden.umkreisVorhanden = true;
        b.s("Da beta=delta=90°, existiert ein Umkreis");
    } else if (geo.gestreckterWinkel(D, A, B) || geo.gestreckterWinkel(B, C, D)) {
        b.s("Der Drachen ist zu einem Dreieck entartet");
    }
}

} // namespace

// The order matters: read the input, complete the vertices, store the polygon, test the triangle,
// and only then write sections that need the figure's size and a proper triangle.
void TCalculator3::calcDreieckR3(TR3Tab& tab)
{
    TBericht b(tab);
    TEuklidGeoR3& geo = b.geo;
    bool punkte = true;
    const std::string fehler = b.vieleckLesen(punkte);
    if (fehler.empty() && !punkte) {
        // A is the position vector; C := A + s2 without a line.
        const TVektorR3 s2 = b.arbeitsPunkt(3);
        // Slot 2 is source and target at once: it holds the first spanning vector and receives B.
        // With A(1;0;0) and the vectors (2;0;0) and (0;3;0) this gives B(3;0;0), and the next line
        // C(1;3;0).
        b.summe(2, 1, b.arbeitsPunkt(2), "B ergibt sich als Summe von Ortsvektor A und Spannvektor 1: B=");
        // Both vectors start in A here, unlike the parallelogram's input, where C is reached from
        // B.
        b.arbeitsPunkt(3) = geo.vektorSumme(b.arbeitsPunkt(1), s2);
    }
    if (!fehler.empty()) {
        meldung(b.tab.eingabeMeldung(fehler));
        return;
    }
    b.methoden.zeichnenMoeglich = true;
    // The vertices are copied out of the work points, so later writes to the slots do not change
    // the figure, and A, B and C below refer to this copy.
    const TDreieckR3 d{b.arbeitsPunkt(1), b.arbeitsPunkt(2), b.arbeitsPunkt(3)};
    const TVektorR3& A = d.punkt1;
    const TVektorR3& B = d.punkt2;
    const TVektorR3& C = d.punkt3;
    // Stored before the triangle test, so the points can still be drawn when the report stops at
    // that test.
    b.polygonSetzen({A, B, C});
    if (!geo.istDreieck(d)) {
        meldung(geo.errorText);
        return;
    }
    // Has to precede the first length: laenge, mitte and the area below all take their rounding
    // from it.
    b.groesse = figurGroesse({A, B, C});

    // 1. Sides.
    b.m({"", "Ergebnisse für das Dreieck mit A=" + b.punkt(A) + ", B=" + b.punkt(B) + ", C=" + b.punkt(C),
         "Alle Zahlangaben auf 2 Nachkommastellen gerundet"});
    const int kopf = memoZeilenZahl(tab.MemoR3VielecksWerte);  // below the heading, for ziffernHinweisEinfuegen
    b.m({"", "1. Seitenlängen"});
    b.s({"1. Seitenlängen", "Länge der Seite a=BC:"});
    // Computed with its steps in the list as the example; b and c follow quietly below.
    const long double a = geo.abstandZweiPunkte(B, C);
    b.m("Länge der Seite a:\t\t" + b.laenge(a));
    b.s({"Gerundete Länge der Seite a: " + b.laenge(a), "Die anderen Seiten berechnen sich analog"});
    b.m({"Länge der Seite b:\t\t" + b.laenge(b.abstand(A, C)), "Länge der Seite c:\t\t" + b.laenge(b.abstand(A, B))});

    // 2. Angles.
    b.s({"", "2. Innenwinkel", "Berechnung des Winkel alpha:"});
    // All three angles come from one muted call. The step list gets a single line for alpha,
    // written by hand, because the others follow the same pattern.
    const TDreiecksWinkel w = b.stumm([&] { return geo.dreiecksWinkel(d); });
    b.m({"", "2. Innenwinkel"});
    b.winkel('A', w.alpha);
    b.s({"s = AB*AC (Skalarprodukt); alpha = arccos(s/(c*b))=" + grad(w.alpha), "Die anderen Winkel berechnen sich analog"});
    b.winkel('B', w.beta);
    b.winkel('C', w.gamma);

    // 3. Circles.
    T3DGeometrie& s = b.szene;
    b.s({"", "3. Kreise", "Berechnung des Umkreises (Kreis durch die Eckpunkte des Dreiecks):"});
    // Not muted, so that the engine's construction appears under the heading written just before.
    // The result goes to the scene's first circle, the same place the quadrilaterals use for their
    // circumcircle.
    s.kreis1DatenR3.kr = geo.erzeugeKreis(d);
    b.m({"", "3. Kreise"});
    b.kreis("Umkreis", s.kreis1DatenR3.kr);
    b.s({"", "Berechnung des Inkreises:"});
    s.kreis2DatenR3.kr = geo.dreieckInkreis(d);
    b.kreis("Inkreis", s.kreis2DatenR3.kr);

    // 4. Centroid and orthocentre.
    b.s({"", "4. Weitere besondere Punkte", "Berechnung des Schwerpunktes:",
         "Der Schwerpunkt ist der Schnittpunkt von zwei Seitenhalbierenden.",
         "Der Ortsvektor einer Seitenhalbierenden ist der Vektor zu einem Dreieckseckpunkt.",
         "Ein Richtungsvektor ist der Vektor von diesem Dreieckseckpunkt zur gegenüberliegenden Seitenmitte.",
         "Alternativ lassen sich auch die Koordinaten des Schwerpunkts als Mittelwerte der Koordinaten der "
         "Dreieckseckpunkte bestimmen."});
    // Work point 6 keeps the centroid for the drawing. It is the mean of the vertices: (0;0;0),
    // (3;0;0) and (0;6;0) give (1;2;0).
    b.arbeitsPunkt(6) = geo.schwerpunkt(d);
    const std::string schwerpunkt = b.mitte(b.arbeitsPunkt(6));
    b.m({"", "4. Weitere besondere Punkte", "Schwerpunkt:\t\t" + schwerpunkt});
    b.s({"Schwerpunkt S" + schwerpunkt, "", "Berechnung des Höhenschnittpunktes:",
         "Der Höhenschnittpunkt ist der Schnittpunkt von zwei Höhenlinien.",
         "Der Ortsvektor einer Höhenlinie ist der Vektor zu einem Dreieckseckpunkt:",
         "Ein Richtungsvektor ist der Vektor, der auf der diesem Eckpunkt gegenüberliegenden Seite senkrecht steht."});
    // Work point 7 keeps the orthocentre. It lies in the vertex of the right angle for a right
    // triangle and outside the figure for an obtuse one, so coordinates beyond the vertices are no
    // sign of an error.
    b.arbeitsPunkt(7) = b.stumm([&] { return geo.hoehenSchnittPunkt(d); });
    b.m("Höhenschnittpunkt:\t\t" + b.mitte(b.arbeitsPunkt(7)));

    // 5. Measures.
    b.s({"", "5. Maße", "Berechnung des Flächeninhalts:",
         "Für den Flächeninhalt A gilt A=a*h/2, wobei a eine Seitenlänge (s.o.) und h die Länge der zugehörigen Höhe "
         "ist. Die Berechnung einer Höhe wird in 6. beschrieben."});
    // Like the quadrilateral's area, this one is judged against the square of the figure's size,
    // whereas the perimeter counts as a length.
    b.m({"", "5. Maße", "Flächeninhalt:\t\t" + z2(b.stumm([&] { return geo.flaechenInhalt(d); }), b.groesse * b.groesse),
         "Umfang:\t\t\t" + b.laenge(b.stumm([&] { return geo.umfang(d); }))});

    // 6. and 7. The lines.
    dreieckLinien(b, d);
    // Called last, after the final memo line. It works with the line number noted below the
    // heading, which appending has not shifted.
    ziffernHinweisEinfuegen(tab.MemoR3VielecksWerte, kopf);
}

void TCalculator3::calcParallelogrammR3(TR3Tab& tab)
{
    TBericht b(tab);
    const TViereckArt& art = parallelogramm;
    TViereckR3 v;
    // The reason has already been shown to the user by then, so the report just ends without
    // writing anything to the memo's sections.
    if (!viereckBeginnen(b, art, v))
        return;
    // The size can be taken only now that the derived vertex D is known, and it must be set before
    // viereckSeiten prints the first length.
    b.groesse = figurGroesse({v.punkt1, v.punkt2, v.punkt3, v.punkt4});
    long double a = 0;
    long double seiteB = 0;
    const int kopf = viereckSeiten(b, art, v, a, seiteB);

    b.s({"", "2. Innenwinkel", "Berechnung des Winkel alpha:"});
    b.m({"", "2. Innenwinkel"});
    TEuklidGeoR3& geo = b.geo;
    // Both vectors start in A: D minus A and B minus A. The call is not muted, so its steps stand
    // between the heading and the formula line.
    const long double alpha = geo.winkel(geo.vektorDifferenz(v.punkt4, v.punkt1), geo.vektorDifferenz(v.punkt2, v.punkt1));
    b.winkel('A', alpha);
    b.s({"s = AB*AD (Skalarprodukt); alpha = arccos(s/(a*d))=" + grad(alpha),
         "Im Parallelogramm gilt beta=180°-alpha (Nebenwinkel) und gamma=alpha."});
    // Neighbouring angles of a parallelogram add up to 180°, so alpha = 60° gives beta = 120°;
    // opposite angles are equal, which saves measuring the other three.
    const long double beta = pi - alpha;
    b.winkel('B', beta);
    b.winkel('C', alpha);
    b.winkel('D', beta);

    viereckHoehenAusgeben(b, v);

    TR3Methoden& m = b.methoden;
    // The vertex is the middle argument, so this is the angle at A. One right angle suffices,
    // because the neighbouring angles are then 90° too.
    const bool rechterWinkel = geo.rechterWinkel(v.punkt4, v.punkt1, v.punkt2);
    // Comparing AB with BC is enough: the opposite sides are equal anyway, so equal neighbours
    // make all four equal.
    const bool gleicheSeiten = geo.vergleicheStrecken(v.punkt1, v.punkt2, v.punkt2, v.punkt3) == 0;
    // Equal sides allow an incircle, right angles a circumcircle, and a square has both. When
    // neither holds, no branch runs, the flags stay false and section 4 consists of its heading
    // alone.
    if (gleicheSeiten && !rechterWinkel) {
        b.m({"", "Das Parallelogramm ist eine Raute - es existiert ein Inkreis"});
        m.inkreisVorhanden = true;
        b.s({"Da alle Seiten gleich lang sind, liegt eine Raute vor.", "Es existiert also ein Inkreis."});
    } else if (gleicheSeiten) {
        b.m({"", "Das Parallelogramm ist ein Quadrat - es existieren In- und Umkreis"});
        m.inkreisVorhanden = m.umkreisVorhanden = true;
        b.s({"Da alle Seiten gleich lang sind und alle Winkel 90° betragen, liegt ein Quadrat vor.",
             "Es existieren also Inkreis und Umkreis."});
    } else if (rechterWinkel) {
        b.m({"", "Das Parallelogramm ist ein Rechteck - es existiert ein Umkreis"});
        m.umkreisVorhanden = true;
        b.s({"Da alle Winkel 90° betragen, liegt ein Rechteck vor.", "Es existiert also ein Umkreis."});
    }
    // Set before viereckAbschliessen, whose section on the lines asks for it. Any parallelogram
    // has the two mid-parallels, whatever the tests above found.
    m.mittellinieVorhanden = true;
    viereckAbschliessen(b, art, v);
    ziffernHinweisEinfuegen(tab.MemoR3VielecksWerte, kopf);
}

void TCalculator3::calcDrachenR3(TR3Tab& tab)
{
    TBericht b(tab);
    const TViereckArt& art = drachen;
    TViereckR3 v;
    if (!viereckBeginnen(b, art, v))
        return;
    b.groesse = figurGroesse({v.punkt1, v.punkt2, v.punkt3, v.punkt4});
    long double a = 0;
    long double seiteB = 0;
    const int kopf = viereckSeiten(b, art, v, a, seiteB);
    long double alpha = 0;
    long double beta = 0;
    long double gamma = 0;
    // Besides the angles this decides about both circles, so it has to run before
    // viereckAbschliessen reads the flags.
    drachenWinkel(b, v, alpha, beta, gamma);

    viereckHoehenAusgeben(b, v);

    TR3Methoden& m = b.methoden;
    TEuklidGeoR3& geo = b.geo;
    // AB equals AD and BC equals CD in every kite, so AB = BC makes all four sides equal.
    if (geo.vergleicheStrecken(v.punkt1, v.punkt2, v.punkt2, v.punkt3) == 0) {
        b.s("");
        m.mittellinieVorhanden = true;
        // The incircle flag is not set here: a kite with four equal sides is convex, and
        // drachenWinkel has set it for that case.
        if (!geo.rechterWinkel(v.punkt4, v.punkt1, v.punkt2)) {
            b.m({"", "Der Drachen ist eine Raute - es existiert ein Inkreis"});
            b.s("Da alle Seiten gleich lang sind, liegt eine Raute vor.");
        } else {
            b.m({"", "Der Drachen ist ein Quadrat - es existieren In- und Umkreis"});
            m.umkreisVorhanden = true;
            b.s({"Da alle Seiten gleich lang sind und alle Winkel 90° betragen, liegt ein Quadrat vor.",
                 "Es existieren also Inkreis und Umkreis."});
        }
    }
    // From here the kite shares the code of the parallelogram; art selects the kite's texts and
    // engine functions.
    viereckAbschliessen(b, art, v);
    ziffernHinweisEinfuegen(tab.MemoR3VielecksWerte, kopf);
}
