/*
 * Exercises the quadrilateral solver TVierecksMethoden through the texts it shows and through the
 * numbers and single steps behind them. Cases given as cell texts run through rechnen, which
 * returns messages, output column, memo and path; the random figures run through ausVorgaben,
 * which sets the values directly and compares numbers. Both put a recorder in place of the
 * installed TDienste for the run and restore the former one afterwards. The solver object holds
 * toggles that choose between two possible solutions and outlive a run, so a test of alternation
 * keeps one object, while table cases each start with a new one.
 */
#include "planimetry/viereckunit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAreArray;

namespace {

// The expected lists are joined from three parts, so a changed shared line is edited once. The
// comparison covers order, length and each character: the trapezium, for instance, needs 2 head
// lines, the 5 shared ones and 4 closing ones, 11 in all.
TEST(VierecksHinweise, LinesForEachKind)
{
    // The blank first entry separates this block from the lines above it and belongs to the
    // expected text, as does the space at the end of the second entry.
    const std::vector<std::string> schulmittel = {
        "",
        "- Es stehen nur Lösungen zur Verfügung, die ",
        "mit Schulmitteln hergeleitet werden können,",
        "insbesondere werden keine Näherungsverfahren",
        "eingesetzt.",
    };
    // kopf is taken by value, so the two insertions grow a copy and the result can be returned
    // directly. Their order matters: each insertion appends at the current end, giving head,
    // shared block, closing lines.
    auto mit = [&](std::vector<std::string> kopf, const std::vector<std::string>& ende) {
        kopf.insert(kopf.end(), schulmittel.begin(), schulmittel.end());
        kopf.insert(kopf.end(), ende.begin(), ende.end());
        return kopf;
    };
    const std::string zwei = "- Genau zwei voneinander unabhängige Werte eingeben";
    const std::string drei = "- Genau drei voneinander unabhängige Werte eingeben";
    const std::string winkel = "- Winkel in Grad (ohne Gradzeichen)";
    const struct {
        TVierecksArt art;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {TVierecksArt::quadrat, mit({"- Genau einen Wert eingeben"}, {})},
        {TVierecksArt::rechteck, mit({zwei, winkel}, {})},
        {TVierecksArt::raute, mit({zwei, winkel}, {})},
        {TVierecksArt::parallelogramm, mit({drei, winkel}, {})},
        {TVierecksArt::drachen,
         mit({drei, winkel}, {"", "Keine Lösung für Eingabe:", "alpha, A, U und gamma, A, U"})},
        {TVierecksArt::trapez,
         mit({drei, winkel},
             {"", "Keine Lösung für Eingabe:", "a, b, A und b, c, A", "a, A, U und c, A, U"})},
    };
    // The trace prints the kind as its enum number, since a failing list alone would not tell
    // apart kinds with equal hints, such as rectangle and rhombus.
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        TVierecksMethoden v;
        v.vierecksArt = f.art;
        EXPECT_THAT(v.memoViereckInit(), ElementsAreArray(f.zeilen));
    }
}

}  // namespace

#include <cmath>
#include <map>
#include <random>
#include <set>

#include "core/eingabeZahl.h"
#include "planimetry/planimetrieUnit.h"
#include "tests/planimetry/viereckTestHilfen.h"

namespace test_viereckunitTest {

using namespace viereckTest;

namespace {

using G = TVierecksGroesse;
using testing::ElementsAre;

// Each case must end with exactly one message. When the reader returns a text, rechnen passes it
// on and skips loesen, so neither a second message nor a solution may appear.
TEST(VierecksEingabe, ReaderAndCountMessages)
{
    // A row number in a message counts the rows of that kind's own input grid, not the position
    // among all quantities. The diagonal f is therefore expected in row 3 for the rhombus,
    // although a parallelogram, which also lists b, shows it as its fourth value. The bounds are
    // exclusive: 0 is refused as not positive, and 180 is refused as an angle.
    const struct {
        TVierecksArt art;
        std::map<std::string, std::string> zellen;
        std::string meldung;
    } faelle[] = {
        {TVierecksArt::raute, {{"a", "3"}, {"f", "abc"}}, "Ungültige Eingabe in der 3. Zeile (f)"},
        {TVierecksArt::raute, {{"ha", "-2"}}, "Eingegebene Werte müssen positiv sein (ha)"},
        {TVierecksArt::rechteck, {{"U", "0"}}, "Eingegebene Werte müssen positiv sein (U)"},
        {TVierecksArt::raute, {{"a", "3"}, {"alpha", "180"}},
         "Der Winkel muss kleiner als 180° sein (alpha)"},
        {TVierecksArt::quadrat, {{"a", "2"}, {"U", "8"}}, "Es muss genau eine Größe vorgegeben werden"},
        {TVierecksArt::quadrat, {}, "Es muss genau eine Größe vorgegeben werden"},
        {TVierecksArt::rechteck, {{"a", "2"}, {"b", "3"}, {"e", "4"}},
         "Es müssen genau zwei Größen vorgegeben werden"},
        {TVierecksArt::raute, {{"a", "2"}}, "Es müssen genau zwei Größen vorgegeben werden"},
        {TVierecksArt::parallelogramm, {{"a", "2"}, {"b", "3"}},
         "Es müssen genau drei Größen vorgegeben werden"},
        {TVierecksArt::drachen, {{"a", "2"}, {"b", "3"}, {"e", "4"}, {"f", "1"}},
         "Es müssen genau drei Größen vorgegeben werden"},
        {TVierecksArt::trapez, {{"a", "x"}}, "Ungültige Eingabe in der 1. Zeile (a)"},
        // decided on exact values: a value too long for its exact value is
        // refused, not taken rounded (a diagonal 10^(-21) longer than the
        // side, and 2100 digits long, rounds to the side)
        {TVierecksArt::rechteck,
         {{"a", "1"}, {"e", "1," + std::string(20, '0') + "1" + std::string(2079, '0') + "1"}},
         zahlStellenMeldung},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        TVierecksMethoden m;
        const TVierecksLauf lauf = rechnen(m, f.art, f.zellen);
        // ElementsAre with one element also fails on an empty list or on a repeated message, which
        // a search for the text would let pass.
        EXPECT_THAT(lauf.meldungen, ElementsAre(f.meldung));
        EXPECT_FALSE(lauf.geloest);
    }
    // A term without variables counts as a value; 179.9 is an angle.
    TVierecksMethoden m;
    EXPECT_TRUE(rechnen(m, TVierecksArt::raute, {{"a", "sqrt(2)"}, {"alpha", "179,9"}}).geloest);
}

// From U=8 follow a=2, e=2*sqrt(2), r=e/2, i=1, A=4 and the right angle between the diagonals. The
// seven values must stand in this order, because the captions are separate from this column and a
// shifted value would sit beside the wrong one.
TEST(VierecksAusgabe, SquareFromThePerimeterFillsEveryRowBesideItsCaption)
{
    TVierecksMethoden m;
    const TVierecksLauf lauf = rechnen(m, TVierecksArt::quadrat, {{"U", "8"}});
    ASSERT_TRUE(lauf.geloest);
    EXPECT_THAT(lauf.ausgabe, ElementsAre("2", "2,828427", "1,414214", "1", "4", "8", "90"));
    EXPECT_TRUE(lauf.meldungen.empty());
}

// Each step adds a blank line, a numbered heading and its text. The chain is e=10, a=sqrt(50),
// i=a/2, A=50, U=4*a. Later steps must use the unrounded side: four times the printed 7,071068
// would give 28,284272, not the expected 28,284271.
TEST(VierecksLoesungsweg, SquareFromTheCircumradius)
{
    TVierecksMethoden m;
    const TVierecksLauf lauf = rechnen(m, TVierecksArt::quadrat, {{"r", "5"}});
    ASSERT_TRUE(lauf.geloest);
    EXPECT_THAT(lauf.weg,
                ElementsAre("", "1. Schritt:",
                            "Die Diagonale ist doppelt so lang wie der Radius des Umkreises: e=2*r=10",
                            "", "2. Schritt:", "Anwendung des Satzes von Pythagoras im Teildreieck aus e, a und a:",
                            "e^2=a^2+a^2", "Umformung ergibt: a=sqrt(e^2/2)=7,071068", "", "3. Schritt:",
                            "Der Radius des Inkreises ist halb so lang wie die Seitenlänge: i=a/2=3,535534",
                            "", "4. Schritt:",
                            "Der Flächeninhalt ergibt sich als Quadrat der Seitenlänge: A=a^2=50", "",
                            "5. Schritt:",
                            "Der Umfang ergibt sich als das Vierfache der Seitenlänge: U=4*a=28,284271",
                            "", "6. Schritt:",
                            "In einem Quadrat stehen die Diagonalen immer senkrecht aufeinander, also epsilon=90°"));
}

// Equal sides fix epsilon at 90° in the first step, so the path has no arccos step. The
// rectangle's output has no row for an inscribed circle; its radius 3/2 is therefore reported in
// the memo only. Numbers that are not whole show six decimals, while 9 and 12 appear without any.
TEST(VierecksLoesungsweg, RectangleWithEqualSidesIsASquare)
{
    TVierecksMethoden m;
    const TVierecksLauf lauf = rechnen(m, TVierecksArt::rechteck, {{"a", "3"}, {"b", "3"}});
    ASSERT_TRUE(lauf.geloest);
    EXPECT_THAT(lauf.weg,
                ElementsAre("", "1. Schritt:", "Da a = b, handelt es sich um ein Quadrat",
                            "Folglich gilt epsilon=90°", "", "2. Schritt:",
                            "Anwendung des Satzes von Pythagoras im Teildreieck aus e, a und b:",
                            "e^2=a^2+b^2", "Umformung ergibt e=sqrt(a^2+b^2)=4,242641", "",
                            "3. Schritt:",
                            "Der Radius des Umkreises ist halb so lang wie die Diagonale: r=e/2=2,121320",
                            "", "4. Schritt:", "A=a*b=9", "", "5. Schritt:", "U=2*(a+b)=12"));
    EXPECT_THAT(lauf.memo,
                ElementsAre("Da das Rechteck ein Quadrat ist, gibt es auch einen Inkreis mit dem "
                            "Radius i=a/2=1,500000"));
    EXPECT_THAT(lauf.ausgabe, ElementsAre("3", "3", "4,242641", "2,121320", "9", "12", "90"));
}

// With a=4 and b=3 the diagonal is 5 and its half 2,5. The law of cosines on the triangle over the
// longer side gives 1-16/(2*6,25)=-0,28, hence 106,260205°. That is the obtuse angle at the
// crossing, so epsilon is its supplement, 73,739795°.
TEST(VierecksLoesungsweg, RectangleDiagonalAngleIsNeverObtuse)
{
    TVierecksMethoden m;
    const TVierecksLauf lauf = rechnen(m, TVierecksArt::rechteck, {{"a", "4"}, {"b", "3"}});
    ASSERT_TRUE(lauf.geloest);
    EXPECT_EQ(lauf.ausgabe.back(), "73,739795");
    EXPECT_EQ(lauf.weg.back(), "Also epsilon=73,739795°");
    EXPECT_THAT(lauf.weg, testing::Contains("180°-epsilon=arccos(1-a^2/(2*(e/2)^2))=106,260205°"));
}

// The path solves a quadratic equation for the square of a side: z^2-25*z+144=0 has the roots 16
// and 9, so the sides are 4 and 3 in either order. Both orders fit the givens, and the solver
// shows them in turn.
TEST(VierecksAlternation, RectangleFromDiagonalAndAreaShowsBothOrders)
{
    TVierecksMethoden m;
    const std::map<std::string, std::string> eingabe = {{"e", "5"}, {"A", "12"}};
    // The lambda runs the same m each time. rechnen resets the step counter and the path but
    // leaves the toggle alone, which is what lets the next run show the other order; a new object
    // per call would repeat the first.
    const auto seiten = [&] {
        const TVierecksLauf lauf = rechnen(m, TVierecksArt::rechteck, eingabe);
        EXPECT_TRUE(lauf.geloest);
        return lauf.ausgabe[0] + " " + lauf.ausgabe[1];
    };
    EXPECT_EQ(seiten(), "4 3");
    EXPECT_EQ(seiten(), "3 4");
    EXPECT_EQ(seiten(), "4 3");
    EXPECT_EQ(seiten(), "3 4");
    m.umschalterZuruecksetzen();
    EXPECT_EQ(seiten(), "4 3");
    // Only the beginning of the memo text is compared, but ElementsAre still demands that it is
    // the single memo line of this run.
    const TVierecksLauf lauf = rechnen(m, TVierecksArt::rechteck, eingabe);
    EXPECT_THAT(lauf.memo, ElementsAre(testing::StartsWith(
                               "Der Lösungsweg erforderte die Lösung einer quadratischen Gleichung.")));
}

// Each refusal of the square, rectangle and rhombus solvers: in a message
// box, or as the last line of the path under the general message. Givens
// that depend on each other: the dependency is the path's line, and the box
// says that infinitely many figures fit them (passt) or that they break it.
TEST(VierecksVerweigerung, EachKindOfRefusal)
{
    // The three words tell the loop below where the refusal text is expected. A row with none of
    // them takes the last branch: general message in the box, reason at the end of the path.
    const std::string box = "box";
    const std::string passt = "passt";
    const std::string bricht = "bricht";
    // Several rows sit exactly on a limit, where the figure would collapse: e=5 with a=5 leaves
    // b=0, and a rhombus with a=4 and e=8 has no second diagonal. Others lie beyond it. The
    // discriminants can be checked by hand: e=5, A=13 gives 12,5^2-13^2=-12,75, and A=10, U=10
    // gives 2,5^2-10=-3,75. The pairs for passt and bricht differ in one value only, as r=2,5
    // against r=2,6 with e=5.
    const struct {
        TVierecksArt art;
        std::map<std::string, std::string> zellen;
        std::string wie;
        std::string text;
    } faelle[] = {
        {TVierecksArt::rechteck, {{"a", "5"}, {"e", "5"}}, box,
         "Die Diagonale muss länger als die Seite a sein"},
        {TVierecksArt::rechteck, {{"b", "5"}, {"r", "2,5"}}, "",
         "Um a zu berechnen, muss e größer als b=5 sein (in einem rechtwinkligen Dreieck ist die "
         "Hypotenuse größer als eine Kathete)"},
        {TVierecksArt::rechteck, {{"a", "5"}, {"U", "10"}}, box,
         "Der Umfang muss größer als das Doppelte der Seite a sein"},
        {TVierecksArt::rechteck, {{"e", "5"}, {"r", "2,5"}}, passt,
         "Die Größen sind nicht unabhängig voneinander, da der Umkreisradius die Hälfte der "
         "Diagonallänge ist"},
        {TVierecksArt::rechteck, {{"e", "5"}, {"r", "2,6"}}, bricht,
         "Die Größen sind nicht unabhängig voneinander, da der Umkreisradius die Hälfte der "
         "Diagonallänge ist"},
        {TVierecksArt::rechteck, {{"e", "5"}, {"A", "13"}}, "",
         "Die Diskriminante hat den Wert d=-12,750000, also existiert keine Lösung"},
        {TVierecksArt::rechteck, {{"A", "10"}, {"U", "10"}}, "",
         "Die Diskriminante hat den Wert d=-3,750000, also existiert keine Lösung"},
        {TVierecksArt::raute, {{"a", "4"}, {"e", "8"}}, box,
         "Die Diagonale muss kürzer als das Doppelte der Seitenlänge sein"},
        {TVierecksArt::raute, {{"a", "4"}, {"f", "9"}}, box,
         "Die Diagonale muss kürzer als das Doppelte der Seitenlänge sein"},
        {TVierecksArt::raute, {{"a", "4"}, {"ha", "5"}}, box, "ha darf nicht größer als a sein"},
        {TVierecksArt::raute, {{"ha", "5"}, {"U", "16"}}, box, "ha darf nicht größer als a sein"},
        {TVierecksArt::raute, {{"a", "4"}, {"i", "3"}}, "", "a darf nicht kleiner als ha sein"},
        {TVierecksArt::raute, {{"ha", "5"}, {"A", "20"}}, "", "a darf nicht kleiner als ha sein"},
        {TVierecksArt::raute, {{"a", "4"}, {"A", "17"}}, box, "A darf nicht größer als a^2 sein"},
        {TVierecksArt::raute, {{"A", "20"}, {"U", "16"}}, "", "A darf nicht größer als a^2 sein"},
        {TVierecksArt::raute, {{"a", "4"}, {"U", "16"}}, passt,
         "a und U sind nicht unabhängig voneinander, da der Umfang immer viermal so groß wie "
         "die Seitenlänge ist"},
        {TVierecksArt::raute, {{"a", "4,1"}, {"U", "16"}}, bricht,
         "a und U sind nicht unabhängig voneinander, da der Umfang immer viermal so groß wie "
         "die Seitenlänge ist"},
        {TVierecksArt::raute, {{"e", "4"}, {"ha", "4"}}, box, "ha muss kleiner als e sein"},
        {TVierecksArt::raute, {{"f", "4"}, {"i", "2"}}, box, "2*i muss kleiner als f sein"},
        {TVierecksArt::raute, {{"e", "4"}, {"U", "8"}}, box, "U muss größer als 2*e sein"},
        {TVierecksArt::raute, {{"ha", "4"}, {"i", "2"}}, passt,
         "Die Größen sind nicht unabhängig voneinander, da der Inkreisradius die Hälfte der Höhe ist"},
        {TVierecksArt::raute, {{"ha", "4"}, {"i", "1,9"}}, bricht,
         "Die Größen sind nicht unabhängig voneinander, da der Inkreisradius die Hälfte der Höhe ist"},
        // A diagonal of half the perimeter or more leaves no second side.
        {TVierecksArt::rechteck, {{"e", "6"}, {"U", "10"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für b"},
        {TVierecksArt::rechteck, {{"e", "5"}, {"U", "10"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für b"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        TVierecksMethoden m;
        const TVierecksLauf lauf = rechnen(m, f.art, f.zellen);
        EXPECT_FALSE(lauf.geloest);
        if (f.wie == box) {
            EXPECT_THAT(lauf.meldungen, ElementsAre(f.text));
        } else if (f.wie == passt || f.wie == bricht) {
            // Both outcomes of dependent givens share the path line but not the box: values that
            // satisfy the relation leave infinitely many figures, values that break it leave none,
            // and then the box repeats the relation with the reason attached.
            EXPECT_THAT(lauf.meldungen,
                        ElementsAre(f.wie == passt ? "Es gibt unendlich viele Lösungen"
                                                   : f.text + "; die gegebenen Werte erfüllen "
                                                              "diese Beziehung nicht, daher "
                                                              "existiert keine Lösung"));
            // The whole path is this one line, without a blank line or step heading before it, so
            // the dependency has to be reported before the first step is written.
            EXPECT_THAT(lauf.weg, ElementsAre(f.text));
        } else {
            // This text comes from rechnen itself, which adds it when loesen fails and m.gemeldet
            // is not set. A solver branch that showed its own box without setting the flag would
            // produce two messages and fail the cases above.
            EXPECT_THAT(lauf.meldungen, ElementsAre(keineLoesungMeldungText));
            // Has to be an ASSERT, because back() on an empty vector is undefined. It leaves the
            // whole test at once, so the remaining rows of the table are then not run.
            ASSERT_FALSE(lauf.weg.empty());
            EXPECT_EQ(lauf.weg.back(), f.text);
        }
    }
}

}  // namespace

namespace {

// Every quantity of a parallelogram with the sides a, b and the angle
// alpha (degrees); r and i are -1 (no such quantities).
TVierecksGroessenArray parallelogrammWerte(long double a, long double b, long double alpha)
{
    // The angle is passed in degrees, as the solver stores it, but the library functions need
    // radians.
    const long double w = alpha * planimetriePi / 180;
    TVierecksGroessenArray g;
    // The value -1 stays in each quantity not assigned below, the angle between the diagonals
    // included. The rectangle and rhombus tests write their r or i over it afterwards; comparing a
    // quantity left at -1 would be meaningless.
    g.werte.fill(-1);
    g[G::seiteA] = a;
    g[G::seiteB] = b;
    // The diagonal e lies opposite 180°-alpha, and cos(180°-alpha)=-cos(alpha), hence the plus
    // sign here and the minus for f, which lies opposite alpha itself. For an acute alpha e is the
    // longer one; at 90° both are equal.
    g[G::diagonaleE] = std::sqrt(a * a + b * b + 2 * a * b * std::cos(w));
    g[G::diagonaleF] = std::sqrt(a * a + b * b - 2 * a * b * std::cos(w));
    // Each height is named after the side it stands on, so its length comes from the other side:
    // with a=4, b=3 and 90° ha is 3 and hb is 4.
    g[G::hoeheA] = b * std::sin(w);
    g[G::hoeheB] = a * std::sin(w);
    g[G::winkelA] = alpha;
    g[G::flaecheViereck] = a * b * std::sin(w);
    g[G::umfangViereck] = 2 * (a + b);
    return g;
}

// The figure mirrored: alpha and 180-alpha exchanged, and so e and f.
TVierecksGroessenArray gespiegelt(TVierecksGroessenArray g)
{
    // Exchanging these is enough. The supplement changes the sign of the cosine, which swaps the
    // two diagonals, while the heights and the area depend on the sine and the perimeter on the
    // sides alone, so they stay as they are. The parameter is a copy; the caller's figure is
    // unchanged.
    std::swap(g[G::diagonaleE], g[G::diagonaleF]);
    g[G::winkelA] = 180 - g[G::winkelA];
    return g;
}

// Solves from the givens with each setting of the two toggles in turn (at
// most four runs) until the figure comes back; the refusal text (message
// box or last line) when it never does. andereFigurErlaubt: the givens fit
// more figures than the solver can reach, so any parallelogram of those
// givens counts.
std::string ausVorgaben(TVierecksArt art, const TVierecksGroessenArray& figur,
                        const std::vector<G>& vorgaben, const std::vector<G>& pruefen,
                        bool spiegelnErlaubt, bool andereFigurErlaubt = false)
{
    // The recorder is a local object, so the former service has to be back in place before the
    // function ends. The body therefore has a single return, after the restoring call; an early
    // return inside the loop would leave a pointer to a destroyed recorder.
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    TVierecksMethoden m;
    m.vierecksArt = art;
    const TVierecksGroessenMenge erlaubt = m.erlaubteGroessen();
    std::string verweigerung = "keine Lösung";
    bool gefunden = false;
    // The two low bits of lauf stand for the two toggles: run 0 has both at their first choice, 1
    // flips the quadratic equation, 2 the arcsine, 3 both. The loop stops at the first match, so
    // an expected refusal costs all four runs.
    for (int lauf = 0; lauf < 4 && !gefunden; ++lauf) {
        // Built anew for each run, since a solved run fills in the quantities. 0 marks a quantity
        // that this kind has but that is not known yet, -1 one that it does not have.
        TVierecksGroessenArray start;
        for (int i = 0; i < vierecksGroessenAnzahl; ++i)
            start.werte[static_cast<std::size_t>(i)] =
                erlaubt.test(static_cast<std::size_t>(i)) ? 0 : -1;
        // Set apart from the loop, so the angle between the diagonals starts as unknown whether or
        // not it may be entered for this kind.
        start[G::diagonalWinkel] = 0;
        // The givens keep their full long double precision here; they do not pass through cell
        // text and its rounding.
        for (G q : vorgaben)
            start[q] = figur[q];
        m.groessenSetzen(start);
        // Both toggles are set outright, because a run may have flipped them. Relying on what the
        // last run left could try one combination twice and miss another.
        m.ersterDurchlaufQuadratGleichung = (lauf & 1) == 0;
        m.ersterDurchlaufArcsin = (lauf & 2) == 0;
        // Step counter, path and messages still hold the last run's state. Without clearing them
        // the numbering would go on, and an old message could be reported as this run's refusal.
        m.schritt = 0;
        m.regelListe.clear();
        recorder.meldungen.clear();
        if (m.loesen()) {
            const TVierecksGroessenArray& g = m.groessen();
            // Three ways to succeed: the figure itself, its mirror image if the givens cannot tell
            // the two apart, or, where allowed, another parallelogram. For the last, the
            // quantities are recomputed from the solver's own a, b and alpha, so the test asks
            // whether the result is consistent in itself rather than equal to the figure.
            gefunden = stimmtUeberein(g, figur, pruefen) ||
                       (spiegelnErlaubt && stimmtUeberein(g, gespiegelt(figur), pruefen)) ||
                       (andereFigurErlaubt &&
                        stimmtUeberein(g, parallelogrammWerte(g[G::seiteA], g[G::seiteB], g[G::winkelA]),
                                       pruefen));
            if (!gefunden)
                verweigerung = "andere Figur";
        } else if (!recorder.meldungen.empty()) {
            // The message and the last path line are joined with the same separator that
            // unendlichViele uses; the two have to be changed together.
            verweigerung = recorder.meldungen.back();
            const std::vector<std::string> weg = zeilenVon(m.regelListe);
            if (!weg.empty())
                verweigerung += " | " + weg.back();
        } else {
            // No box was shown, so the reason can only be in the path, whose last line is taken
            // alone.
            const std::vector<std::string> weg = zeilenVon(m.regelListe);
            verweigerung = weg.empty() ? "" : weg.back();
        }
    }
    installiereDienste(vorher);
    // A match on any run discards the refusals noted by the runs before it. Without a match, the
    // text of the last run that noted one is returned.
    return gefunden ? "" : verweigerung;
}

// The refusal of givens that depend on each other and satisfy the
// dependency: the message box and the path's line that names it.
std::string unendlichViele(const std::string& abhaengigkeit)
{
    return "Es gibt unendlich viele Lösungen | " + abhaengigkeit;
}

// Six quantities give 15 pairs, tried on 20 figures. Each pair must rebuild the figure, except e
// with r: r=e/2 repeats the same information and leaves the sides open.
TEST(VierecksEigenschaften, RandomRectanglesComeBackFromEveryPair)
{
    // A fixed seed makes the figures repeat from run to run, so a failure can be reproduced. The
    // generator's numbers are laid down by the standard, but the distribution's are not, so
    // another standard library may draw other figures.
    std::mt19937 zufall(52);
    std::uniform_real_distribution<double> laenge(0.5, 20);
    // The order of this list decides the spelling of the keys below: kombinationen keeps it and
    // namen joins the symbols in it. Moving the radius before the diagonal would turn "e,r" into
    // "r,e", and the expected refusal would no longer be found.
    const std::vector<G> mengen = {G::seiteA, G::seiteB, G::diagonaleE,
                                   G::radiusUmkreisViereck, G::flaecheViereck, G::umfangViereck};
    const std::map<std::string, std::string> erwarteteVerweigerung = {
        {"e,r", "Die Größen sind nicht unabhängig voneinander, da der Umkreisradius die Hälfte "
                "der Diagonallänge ist"},
    };
    for (int figurNr = 0; figurNr < 20; ++figurNr) {
        const long double a = laenge(zufall);
        const long double b = laenge(zufall);
        // An angle of 90° turns the parallelogram formulas into those of the rectangle, with e and
        // f equal. Only the radius of the circumscribed circle has to be added, as half the
        // diagonal.
        TVierecksGroessenArray figur = parallelogrammWerte(a, b, 90);
        figur[G::radiusUmkreisViereck] = figur[G::diagonaleE] / 2;
        for (const std::vector<G>& vorgaben : kombinationen(mengen, 2)) {
            // Both sides are printed with 18 digits, so that a failing figure can be set up again
            // closely enough to show the same behaviour.
            SCOPED_TRACE(namen(vorgaben) + " a=" + floatToStrStellen(18, a) +
                         " b=" + floatToStrStellen(18, b));
            const auto it = erwarteteVerweigerung.find(namen(vorgaben));
            // No mirror image is allowed, since at 90° it would be the same figure. Pairs such as
            // e and A that leave the order of the sides open still have to return a and b in their
            // places; the toggled runs of ausVorgaben reach the other order.
            EXPECT_EQ(ausVorgaben(TVierecksArt::rechteck, figur, vorgaben, mengen, false),
                      it == erwarteteVerweigerung.end() ? "" : unendlichViele(it->second));
        }
    }
}

// Eight quantities give 28 pairs, tried on 20 figures. The angle is drawn from 5° to 175°, so
// acute and obtuse rhombi both occur and very flat ones stay out; those are tested separately for
// the parallelogram.
TEST(VierecksEigenschaften, RandomRhombiComeBackFromEveryPair)
{
    std::mt19937 zufall(5252);
    std::uniform_real_distribution<double> laenge(0.5, 20);
    std::uniform_real_distribution<double> winkel(5, 175);
    const std::vector<G> mengen = {G::seiteA, G::diagonaleE, G::diagonaleF, G::hoeheA,
                                   G::winkelA, G::radiusInkreisViereck, G::flaecheViereck,
                                   G::umfangViereck};
    const std::map<std::string, std::string> erwarteteVerweigerung = {
        {"a,U", "a und U sind nicht unabhängig voneinander, da der Umfang immer viermal so groß "
                "wie die Seitenlänge ist"},
        {"ha,i", "Die Größen sind nicht unabhängig voneinander, da der Inkreisradius die Hälfte "
                 "der Höhe ist"},
    };
    for (int figurNr = 0; figurNr < 20; ++figurNr) {
        const long double a = laenge(zufall);
        const long double alpha = winkel(zufall);
        // A rhombus is the parallelogram with both sides equal. b and hb are filled as well but
        // are not in mengen, so they are neither given nor compared.
        TVierecksGroessenArray figur = parallelogrammWerte(a, a, alpha);
        figur[G::radiusInkreisViereck] = figur[G::hoeheA] / 2;
        for (const std::vector<G>& vorgaben : kombinationen(mengen, 2)) {
            SCOPED_TRACE(namen(vorgaben) + " a=" + floatToStrStellen(18, a) +
                         " alpha=" + floatToStrStellen(18, alpha));
            // Without e, f or alpha the givens fix only the sine of the angle. From a=2 and ha=1,
            // for instance, both 30° and 150° follow, so the mirrored rhombus is as correct as the
            // drawn one. As soon as one of the three is given, the exact figure is required.
            const bool ohneWinkel = std::none_of(vorgaben.begin(), vorgaben.end(), [](G q) {
                return q == G::diagonaleE || q == G::diagonaleF || q == G::winkelA;
            });
            const auto it = erwarteteVerweigerung.find(namen(vorgaben));
            EXPECT_EQ(ausVorgaben(TVierecksArt::raute, figur, vorgaben, mengen, ohneWinkel),
                      it == erwarteteVerweigerung.end() ? "" : unendlichViele(it->second));
        }
    }
}

// Nine quantities give 84 triples, tried on 10 figures. Five triples contain a relation among
// themselves and must be refused as having infinitely many solutions; the others must return a
// figure.
TEST(VierecksEigenschaften, RandomParallelogramsComeBackFromEveryTriple)
{
    std::mt19937 zufall(525252);
    std::uniform_real_distribution<double> laenge(0.5, 20);
    std::uniform_real_distribution<double> winkel(5, 175);
    const std::vector<G> mengen = {G::seiteA, G::seiteB, G::diagonaleE, G::diagonaleF,
                                   G::hoeheA, G::hoeheB, G::winkelA, G::flaecheViereck,
                                   G::umfangViereck};
    const std::map<std::string, std::string> erwarteteVerweigerung = {
        {"a,b,U", "Die Größen sind nicht unabhängig voneinander, da U=2*(a+b)"},
        {"a,hb,alpha", "a, hb und alpha sind nicht unabhängig voneinander, da sin(alpha)=hb/a"},
        {"b,ha,alpha", "b, ha und alpha sind nicht unabhängig voneinander, da sin(alpha)=ha/b"},
        {"a,ha,A", "a, ha und A sind nicht unabhängig voneinander, da A=a*ha"},
        {"b,hb,A", "b, hb und A sind nicht unabhängig voneinander, da A=b*hb"},
    };
    // Two heights and a diagonal: the partial angles are taken acute, so a
    // figure with an obtuse one never comes back, only another of the same
    // givens.
    const std::set<std::string> mehrdeutig = {"e,ha,hb", "f,ha,hb"};
    for (int figurNr = 0; figurNr < 10; ++figurNr) {
        const long double a = laenge(zufall);
        const long double b = laenge(zufall);
        const long double alpha = winkel(zufall);
        const TVierecksGroessenArray figur = parallelogrammWerte(a, b, alpha);
        for (const std::vector<G>& vorgaben : kombinationen(mengen, 3)) {
            SCOPED_TRACE(namen(vorgaben) + " a=" + floatToStrStellen(18, a) + " b=" +
                         floatToStrStellen(18, b) + " alpha=" + floatToStrStellen(18, alpha));
            // The same ambiguity as for the rhombus: sides, heights, area and perimeter give no
            // more than sin(alpha), so a triple such as a, b, A fits alpha and 180°-alpha alike.
            const bool ohneWinkel = std::none_of(vorgaben.begin(), vorgaben.end(), [](G q) {
                return q == G::diagonaleE || q == G::diagonaleF || q == G::winkelA;
            });
            const auto it = erwarteteVerweigerung.find(namen(vorgaben));
            // The expected refusal and the leave for another figure are both looked up by the
            // joined symbols, so the keys of the map and of the set have to keep the order of
            // mengen.
            EXPECT_EQ(ausVorgaben(TVierecksArt::parallelogramm, figur, vorgaben, mengen, ohneWinkel,
                                  mehrdeutig.contains(namen(vorgaben))),
                      it == erwarteteVerweigerung.end() ? "" : unendlichViele(it->second));
        }
    }
}

}  // namespace
namespace {

// The known side a lies opposite the partial angle alpha2 at the longer
// diagonal e: alpha2 is acute, the law of sines has two angles, and a
// second run shows the other parallelogram (one toggle used to decide both
// choices, so that they cancelled and every run showed the same figure).
TEST(VierecksLoesungsweg, ParallelogramFromASideADiagonalAndTheOtherHeight)
{
    TVierecksMethoden m;
    // With these numbers sin(alpha2)=2/6 and sin(180°-alpha)=6/4*(1/3)=0,5. The angle is 30° or
    // 150°, and both leave a positive third angle, so there really are two figures with the same
    // a, e and hb.
    const std::map<std::string, std::string> eingabe = {{"a", "4"}, {"e", "6"}, {"hb", "2"}};
    const TVierecksLauf lauf = rechnen(m, TVierecksArt::parallelogramm, eingabe);
    ASSERT_TRUE(lauf.geloest);
    EXPECT_THAT(
        lauf.weg,
        ElementsAre(
            "", "1. Schritt:", "Anwendung der Sinusdefinition in einem rechtwinkligen Teildreieck",
            "alpha2=arcsin(hb/e)=19,471221°", "", "2. Schritt:",
            "Anwendung des Sinussatzes im Dreieck mit den Seiten a, b und e:",
            "180°-alpha=arcsin(e/a*sin(alpha2))", "180°-alpha=30° oder 180°-alpha=150°",
            "Es wird 180°-alpha=150° gewählt - bei erneuter Berechnung wird der andere Wert gewählt",
            "Also alpha=30°", "gamma1=180°-(180°-alpha)-alpha2=10,528779°", "", "3. Schritt:",
            "Anwendung des Cosinussatzes im Teildreieck mit den Seiten b, a und e",
            "b^2=a^2+e^2-2*a*e*cos(gamma1)",
            "Auflösung nach b ergibt: b=sqrt(a^2+e^2-2*a*e*cos(gamma1))=2,192753", "", "4. Schritt:",
            "Anwendung des Cosinussatzes im Teildreieck mit den Seiten f, a und b",
            "f^2=a^2+b^2-2*a*b*cos(alpha)",
            "Auflösung nach f ergibt: f=sqrt(a^2+b^2-2*a*b*cos(alpha))=2,369879", "", "5. Schritt:",
            "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel alpha, der "
            "Gegenkathete ha und der Hypotenuse b: ha=b*sin(alpha)=1,096376",
            "", "6. Schritt:", "Es gilt A=a*ha=4,385505", "", "7. Schritt:", "U=2*(a+b)=12,385505", "",
            "8. Schritt:", "Anwendung des Cosinussatzes im Teildreieck mit den Seiten a, (e/2) und (f/2)",
            "a^2=(e/2)^2+(f/2)^2-2*(e/2)*(f/2)*cos(180°-epsilon)", "Auflösung nach 180°-epsilon ergibt:",
            "180°-epsilon=arccos(((e/2)^2+(f/2)^2-a^2)/(2*(e/2)*(f/2)))=141,914300°",
            "Also epsilon=38,085700°"));
    // The memo announces the alternation, which the second run below then has to show.
    EXPECT_THAT(lauf.memo, ElementsAre("Bei erneuter Berechnung wird ein anderer Lösungsweg eingeschlagen"));
    // The rows are a, b, e, f, ha, hb, alpha, A, U and epsilon. The three givens must come back
    // unchanged among the computed values.
    EXPECT_THAT(lauf.ausgabe, ElementsAre("4", "2,192753", "6", "2,369879", "1,096376", "2", "30",
                                          "4,385505", "12,385505", "38,085700"));

    // The same m now takes 180°-alpha=30°, so alpha is 150° and gamma1 is 130,528779° instead of
    // 10,528779°. This makes b=9,120956, while hb=4*sin(150°) is still 2.
    const TVierecksLauf zweiter = rechnen(m, TVierecksArt::parallelogramm, eingabe);
    ASSERT_TRUE(zweiter.geloest);
    EXPECT_THAT(zweiter.ausgabe, ElementsAre("4", "9,120956", "6", "12,742985", "4,560478", "2", "150",
                                             "18,241912", "26,241912", "28,501076"));
    // The third run returns to the first figure; its alpha is recognised by the cell "30", which
    // the second figure's column does not contain.
    EXPECT_THAT(rechnen(m, TVierecksArt::parallelogramm, eingabe).ausgabe, testing::Contains("30"));
}

// Needle parallelograms (an angle of 10^(-6)° or 180°-10^(-6)°) at the
// sizes 10^(-9), 1 and 10^12: the closing check of the angle against the
// sides is relative to the angle, so each is solved as its copy of 30° is,
// from the angle or from the diagonal opposite it.
TEST(VierecksLoesungsweg, NeedleParallelogramsAtEverySize)
{
    // The angle typed, as shown, and the angle whose diagonal f is typed
    // (a diagonal within 10^(-15) of a + b would be read as a + b).
    const struct {
        const char* alpha;
        const char* gezeigt;
        long double winkelF;
    } faelle[] = {
        {"0,000001", "10^(-6)", 1e-6L},
        {"30", "30", 30},
        {"179,999999", "179,999999", 179.99L},
    };
    // The suffix is appended to the typed digits, so the same shape is entered at each size. An
    // absolute tolerance in the solver would be far too wide at 10^(-9) or too narrow at 10^12.
    for (const char* groesse : {"E-9", "", "E12"}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(groesse) + " alpha=" + fall.alpha);
            TVierecksMethoden m;
            const TVierecksLauf lauf = rechnen(m, TVierecksArt::parallelogramm,
                                               {{"a", std::string("3") + groesse},
                                                {"b", std::string("5") + groesse},
                                                {"alpha", fall.alpha}});
            ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.weg);
            // Guards the index in the next line. Row 6, counted from 0, is alpha, after a, b, e,
            // f, ha and hb.
            ASSERT_GT(lauf.ausgabe.size(), 6u);
            EXPECT_EQ(lauf.ausgabe[6], fall.gezeigt);
            // f of the angle winkelF, typed with all its digits.
            const long double w = fall.winkelF * planimetriePi / 180;
            // For the sides 3 and 5, 34-30*cos(w) equals 4+60*sin(w/2)^2. The second form is
            // needed for the needle: at 10^(-6)° the cosine differs from 1 by about 1,5*10^(-16),
            // so most of its digits would be lost in the subtraction. At 30° both give
            // f^2=8,019238. The size suffix added below scales the result along with the sides.
            const long double f = std::sqrt(4 + 60 * std::sin(w / 2) * std::sin(w / 2));
            // A second object keeps the toggles and path of the first solve out of this one. Here
            // only the fact that a solution is found is checked, not its values.
            TVierecksMethoden n;
            const TVierecksLauf ausF = rechnen(n, TVierecksArt::parallelogramm,
                                               {{"a", std::string("3") + groesse},
                                                {"b", std::string("5") + groesse},
                                                {"f", floatToStrStellen(19, f) + groesse}});
            EXPECT_TRUE(ausF.geloest) << testing::PrintToString(ausF.weg);
        }
    }
}

// Equal diagonals make a rectangle; when the rectangle refuses the side,
// the path ends there instead of stating heights of values never found.
TEST(VierecksVerweigerung, ParallelogramWithEqualDiagonalsStopsWhenTheRectangleRefuses)
{
    // A rectangle with the diagonal 5 cannot have a side of 6. The refusal comes from the
    // rectangle's own check, and the path must hold nothing after the step that recognised the
    // rectangle.
    TVierecksMethoden m;
    const TVierecksLauf lauf =
        rechnen(m, TVierecksArt::parallelogramm, {{"a", "6"}, {"e", "5"}, {"f", "5"}});
    EXPECT_FALSE(lauf.geloest);
    EXPECT_THAT(lauf.meldungen, ElementsAre("Die Diagonale muss länger als die Seite a sein"));
    EXPECT_THAT(lauf.weg, ElementsAre("", "1. Schritt:", "Da e=f liegt ein Rechteck vor"));

    // The same object is used again after the refusal, so a failed run must not spoil the next.
    // With a=4 the other side is 3; the heights equal the sides, alpha is 90°, and epsilon is the
    // angle of the 4 by 3 rectangle.
    const TVierecksLauf recht =
        rechnen(m, TVierecksArt::parallelogramm, {{"a", "4"}, {"e", "5"}, {"f", "5"}});
    ASSERT_TRUE(recht.geloest);
    EXPECT_THAT(recht.ausgabe, ElementsAre("4", "3", "5", "5", "3", "4", "90", "12", "14", "73,739795"));
    EXPECT_THAT(recht.memo, ElementsAre("Da das Parallelogramm ein Rechteck ist, gibt es einen "
                                        "Umkreis mit dem Radius r=e/2=2,500000"));
}

// The diagonals say "right angle" but the height is shorter than the
// side: no angle fits, and the step refuses instead of going on with none.
TEST(VierecksSchritte, ArcsinRefusesWhenTheDiagonalsContradictTheHeight)
{
    // 3, 4 and 5 satisfy a^2+b^2=e^2, which demands alpha=90°, but ha/b=2/4 allows only 30° or
    // 150°. The step is called directly with these values, without loesen and its checks of the
    // input.
    TVierecksMethoden m;
    TVierecksGroessenArray g;
    g.werte.fill(0);
    g[G::seiteA] = 3;
    g[G::seiteB] = 4;
    g[G::diagonaleE] = 5;
    g[G::hoeheA] = 2;
    m.groessenSetzen(g);
    bool fehler = false;
    // The return value 0 alone would look like an unknown quantity; fehler is what tells the
    // caller to stop.
    EXPECT_EQ(m.winkelArcsinParallelogramm(G::winkelA, G::seiteB, G::hoeheA, fehler), 0);
    EXPECT_TRUE(fehler);
    const std::vector<std::string> weg = zeilenVon(m.regelListe);
    ASSERT_FALSE(weg.empty());
    EXPECT_EQ(weg.back(), "Die Angaben widersprechen sich - es gibt keine Lösung");

    // Without the diagonals the acute angle is taken and said so.
    g[G::diagonaleE] = 0;
    m.groessenSetzen(g);
    // The cast is needed because EXPECT_NEAR works on double. The tolerance allows for rounding in
    // the arcsine and in the conversion to degrees.
    EXPECT_NEAR(static_cast<double>(m.winkelArcsinParallelogramm(G::winkelA, G::seiteB, G::hoeheA, fehler)),
                30.0, 1e-12);
    // fehler is still true from the call before, so this also requires the step to reset it on
    // success.
    EXPECT_FALSE(fehler);
    EXPECT_EQ(zeilenVon(m.regelListe).back(),
              "Es wird alpha=30° ausgewählt - die 2. Lösung führt zu einem Tauschen der Diagonallängen");
}

TEST(VierecksSchritte, EquationsAndArcsinAlternateTheirChoice)
{
    // The arguments are p and q of x^2+p*x+q=0. For -5 and 6 the roots are 3 and 2, returned in
    // turn by equal calls. They can be compared exactly, since the discriminant 0,25 and its root
    // have exact binary values.
    TVierecksMethoden m;
    int anzahl = 0;
    EXPECT_EQ(m.quadratischeGleichungLoesen("x", -5, 6, anzahl), 3);
    EXPECT_EQ(m.quadratischeGleichungLoesen("x", -5, 6, anzahl), 2);
    EXPECT_EQ(anzahl, 2);
    // The roots are 3 and -2. Lengths must be positive, so 3 is the only choice and the path says
    // why the other is dropped.
    EXPECT_EQ(m.quadratischeGleichungLoesen("x", -1, -6, anzahl), 3);
    EXPECT_EQ(zeilenVon(m.regelListe).back(), "Die 2. Lösung entfällt, da sie nicht positiv ist");
    // With the roots -2 and -3 nothing is left to choose: the result is 0, and anzahl has to go
    // from 2 back to 0 so that the caller can see it.
    EXPECT_EQ(m.quadratischeGleichungLoesen("x", 5, 6, anzahl), 0);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(zeilenVon(m.regelListe).back(), "Die Lösungen entfallen, da sie nicht positiv sind");

    TVierecksGroessenArray g;
    g.werte.fill(0);
    g[G::seiteA] = 2;
    g[G::hoeheA] = 1;
    m.groessenSetzen(g);
    bool fehler = false;
    // hoehe/seite is 1/2, which fits 30° and 150°. Equal calls return them in turn, starting with
    // the acute angle, and the path names the other one.
    EXPECT_NEAR(static_cast<double>(m.winkelArcsin("w", G::seiteA, G::hoeheA, true, fehler)), 30, 1e-12);
    EXPECT_NEAR(static_cast<double>(m.winkelArcsin("w", G::seiteA, G::hoeheA, true, fehler)), 150, 1e-12);
    EXPECT_THAT(zeilenVon(m.regelListe), testing::Contains("Eine 2. Lösung ist w=150°"));
    m.umschalterZuruecksetzen();
    EXPECT_NEAR(static_cast<double>(m.winkelArcsin("w", G::seiteA, G::hoeheA, true, fehler)), 30, 1e-12);

    // The sides 1 and 2 together are just as long as 3, so the triangle is flat: the cosine is
    // (1+4-9)/(2*1*2)=-1 and the angle would be 180°. The step must refuse this limit and not
    // return 180.
    EXPECT_EQ(m.kosinusSatzWinkel("c", "a", "b", "gamma", 3, 1, 2, fehler), 0);
    EXPECT_TRUE(fehler);
}

}  // namespace

}  // namespace test_viereckunitTest
