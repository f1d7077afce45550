// The drawings of the plane-geometry tasks with circle parts, circles, the
// ellipse, polars, tangents and vectors. Each row fills the slots and flags
// as its task leaves them, runs the task's drawing routine from the task
// table and checks the draw list (classes and point names, first painted
// first), the view's zoom point and the sheet's pixels where its mapping
// puts the objects.

#include "tests/plane/ui/r2ZeichnenFixture.h"

#include "plane/ui/r2Aufgaben.h"

#include <cmath>

namespace test_r2ZeichnenKurvenTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// ---- Slot fillers ----

void punkt(TZeichenblatt& b, int k, TVektorR2 v, const char* name = "")
{
    // Slots are counted from 1 as in the task texts, the array from 0, so k = 0 would wrap to a
    // huge index.
    TPunkt& p = b.punktFeldR2[static_cast<std::size_t>(k - 1)];
    p.v = v;
    p.punktname = name;
    // Black on purpose: the test expects each point in the draw list to be red, so the drawing has
    // to recolour it. The name is left empty for the same reason in most rows.
    p.farbe = clBlack;
}

// The default maroon is the colour the single-circle rows expect back. The rows with two circles
// pass black and green to tell them apart.
void kreis(TZeichenblatt& b, int k, TVektorR2 m, long double r, TColor farbe = clMaroon)
{
    TKreisDaten& kd = b.kreisFeldR2[static_cast<std::size_t>(k - 1)];
    kd.kr = {m, r};
    kd.farbe = farbe;
}

// a*x + c*y = d, drawn in farbe.
void gerade(TZeichenblatt& b, int k, long double a, long double c, long double d, TColor farbe = clBlack)
{
    // The three numbers are the normal (a; c) and the right-hand side d, so {0, 1, 2} is the
    // horizontal line y = 2.
    TGeradenDatenR2& g = b.geradenFeldR2[static_cast<std::size_t>(k - 1)];
    g.gerade = {a, c, d};
    g.farbe = farbe;
    g.art = TEingabeArt::koord;
}

// The ray from s along r, as its parameter-form reader leaves it.
void halbgerade(TZeichenblatt& b, int k, TVektorR2 s, TVektorR2 r)
{
    // The normal is r turned by 90 degrees, and d is that normal applied to s. For s = (4; 0) and
    // r = (1; 1) this gives -x + y = -4, which (5; 1) fulfils as well. The call comes first
    // because gerade() sets art to koord, which is then overwritten below.
    gerade(b, k, -r.y, r.x, -r.y * s.x + r.x * s.y);
    TGeradenDatenR2& g = b.geradenFeldR2[static_cast<std::size_t>(k - 1)];
    g.art = TEingabeArt::vektoren;
    // p1 is the starting point, but p2 holds the direction, not a second point on the ray.
    g.p1.v = s;
    g.p2.v = r;
}

// The slot has two uses: in the segment tasks it is the given segment, in others it is the
// distance segment the calculation leaves behind. Both are expected in blue although the default
// here is black.
void strecke(TZeichenblatt& b, int k, TVektorR2 p1, TVektorR2 p2, TColor farbe = clBlack)
{
    TStreckenDatenR2& s = b.streckenFeldR2[static_cast<std::size_t>(k - 1)];
    s.strecke = {p1, p2};
    s.streckenFarbe = farbe;
}

// The ellipse around the origin with the semi-axes 4 and 2 and its foci
// (±√12; 0) in blue.
void ellipse(TZeichenblatt& b)
{
    // The focal distance is √(4² - 2²) = √12, about 3.46, so the foci lie inside the vertices at
    // ±4.
    const long double f = std::sqrt(12.0L);
    TEllipsenDaten& e = b.ellipseR2;
    e.ellips = {{0, 0}, 4, 2};
    // The foci belong to the ellipse's own data and are not entries of the draw list, so their
    // names do not turn up in a row's punktNamen.
    e.f1 = TPunkt{{f, 0}, TPunktArt::SonstigerPunkt, "F1", clBlue};
    e.f2 = TPunkt{{-f, 0}, TPunktArt::SonstigerPunkt, "F2", clBlue};
}

// Must stay above the table: it is computed at start-up, in the order of definition within this
// file, and the rows use it in their expected values.
const long double w3 = std::sqrt(3.0L);

// ---- The table ----

// A colour near (x; y); clWhite: nothing near (x; y).
struct TPixel {
    // Plane coordinates, not pixels. The test maps them through the view after the drawing has set
    // its zoom, so a point must lie inside the view that results.
    long double x;
    long double y;
    TColor farbe;
};

// One row: what the calculation leaves behind, and what the drawing must make of it. The members
// are filled by position, so a new one belongs at the end with a default, as obenauf has, or every
// row must change.
struct TFall {
    const char* name;
    B aufgabe;
    // A plain function pointer, so the lambdas in the rows cannot capture anything. They get the
    // sheet with its slots, the result flags and the tab with its radio buttons.
    void (*fuellen)(TZeichenblatt&, TR2Methoden&, TR2Tab&);
    // Order counts: the first entry is painted first and may be covered by later ones.
    std::vector<std::string> klassen;
    // Only points that are draw-list entries of their own. The red ends of a distance segment do
    // not count, so such rows leave this empty while still expecting red pixels.
    std::vector<std::string> punktNamen;
    // The expected zoom point. It often joins coordinates of different objects: arrows to (3; 1)
    // and (-1; 2) give (3; 2).
    TVektorR2 zoom;
    std::vector<TPixel> pixel;
    // The exact pixel of (x; y): what was painted there last.
    std::vector<TPixel> obenauf = {};
};

// Compared letter by letter with className(), so the spelling has to match the classes, including
// the capital F in TPFeilZeichnung. Like w3, these strings must be defined before the table that
// copies them.
const std::string P = "TTPunkt";
const std::string G = "TGeradenZeichnung";
const std::string H = "THalbGeradenZeichnung";
const std::string K = "TKreisZeichnung";
const std::string E = "TEllipsenZeichnung";
const std::string S = "TStreckenZeichnung";
const std::string A = "TPFeilZeichnung";

const TFall faelle[] = {
    // ---- Circle parts: the arc from (4; 0) to (0; 4) of the circle of
    // radius 4; the whole circle in fuchsia as the input quantity.
    {"KreisSegment", B::berechneKreissegmentR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         // The circle, then the two ends of the arc. (2.83; 2.83) is the middle of the arc, since
         // 4/√2 ≈ 2.83, and (3; 1) lies on the chord x + y = 4. White at (1; 1) shows that the
         // large rest of the disc stays unfilled. P is expected in the middle of the chord.
         b.kreisSegmentR2.kb = {{{0, 0}, 4}, {4, 0}, {0, 4}};
         b.kreisSegmentR2.farbe = clMaroon;
     },
     {"TKreissegmentZeichnung", P}, {"P"}, {4, 4},
     {{2.83L, 2.83L, clMaroon}, {3, 1, clMaroon}, {-4, 0, clFuchsia}, {0, -4, clFuchsia}, {1, 1, clWhite}},
     {{2, 2, clRed}}},
    {"KreisSektor", B::berechneKreisSektorR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         // Same arc as the segment above, but bounded by the two radii: (2; 0) and (0; 2.5) are
         // maroon, while (3; 1) on the chord must now be white.
         b.kreisSektorR2.kb = {{{0, 0}, 4}, {4, 0}, {0, 4}};
         b.kreisSektorR2.farbe = clMaroon;
     },
     {"TKreisSektorZeichnung", P}, {"P"}, {4, 4},
     {{2.83L, 2.83L, clMaroon}, {2, 0, clMaroon}, {0, 2.5L, clMaroon}, {3, 1, clWhite}, {-4, 0, clFuchsia}},
     {{2, 2, clRed}}},
    // Between the chords y = 2 and y = -2.
    {"KreisZone", B::berechneKreisZoneR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         // Half the chord length at height 2: √(4² - 2²) = √12 = 2√3.
         const long double x = 2 * w3;
         // Two arcs, the right one running upwards and the left one downwards, so that both go
         // anticlockwise. The chords join the end of one arc to the start of the other. (0; 4)
         // lies on the cut-off cap, where only the fuchsia input circle may show.
         b.kreisZoneR2.kz = {{{{0, 0}, 4}, {x, -2}, {x, 2}}, {{{0, 0}, 4}, {-x, 2}, {-x, -2}}};
         b.kreisZoneR2.farbe = clMaroon;
     },
     {"TKreisZonenZeichnung", P}, {"P"}, {2 * w3, 2},
     {{4, 0, clMaroon}, {-4, 0, clMaroon}, {2, 2, clMaroon}, {0, -2, clMaroon}, {0, 4, clFuchsia}},
     {{0, 2, clRed}}},

    // ---- Points ----
    {"PunktEllipse", B::berechnePunktEllipseR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         ellipse(b);
         punkt(b, 1, {5, 1});
     },
     {P, E}, {"P"}, {5, 1}, {{4, 0, clGreen}, {-4, 0, clGreen}}, {{5, 1, clRed}}},
    {"PunktAusserhalbEinesKreises", B::berechnePunktKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         kreis(b, 1, {0, 0}, 2);
         punkt(b, 1, {4, 0});
         strecke(b, 1, {2, 0}, {4, 0});
         // This flag selects the distance segment from the circle to the point. The point then
         // appears only as the segment's red end, hence no TTPunkt in the list.
         m.lotVorhanden = true;
     },
     {S, K}, {}, {4, 0}, {{-2, 0, clMaroon}, {3, 0, clBlue}}, {{4, 0, clRed}}},
    {"PunktAufEinemKreis", B::berechnePunktKreisR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         kreis(b, 1, {0, 0}, 2);
         punkt(b, 1, {0, 2});
         // A leftover segment. Without lotVorhanden it must not be drawn, which the white pixel at
         // (1; 0.5) checks.
         strecke(b, 1, {1, 0}, {1, 1});
     },
     // The circle, added before the point, is painted over it.
     {P, K}, {"P"}, {0, 2}, {{-2, 0, clMaroon}, {1, 0.5L, clWhite}, {0, 2, clRed}}, {{0, 2, clMaroon}}},

    // ---- Two circles ----
    {"ZweiKreiseSchneidenSich", B::berechneZweiKreiseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         kreis(b, 1, {0, 0}, 2, clBlack);
         kreis(b, 2, {2, 0}, 2, clGreen);
         // The circles meet at x = 1, halfway between the centres, with y² = 4 - 1 = 3.
         punkt(b, 1, {1, w3});
         punkt(b, 2, {1, -w3});
         m.schnittVorhanden = true;
     },
     {P, P, K, K}, {"S2", "S1"}, {1, w3},
     {{-2, 0, clBlack}, {4, 0, clGreen}, {1, w3, clRed}, {1, -w3, clRed}}},
    {"ZweiKreiseBeruehrenSich", B::berechneZweiKreiseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         kreis(b, 1, {0, 0}, 2, clBlack);
         kreis(b, 2, {4, 0}, 2, clGreen);
         // Touching is told by the same point in both slots while schnittVorhanden is set. The
         // drawing must then add one point named B instead of S1 and S2.
         punkt(b, 1, {2, 0});
         punkt(b, 2, {2, 0});
         m.schnittVorhanden = true;
     },
     {P, K, K}, {"B"}, {2, 0}, {{0, 2, clBlack}, {4, 2, clGreen}, {2, 0, clRed}}},
    // One circle, centred view; the distance points of the slots are not
    // drawn.
    {"ZweiKreiseIdentisch", B::berechneZweiKreiseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         kreis(b, 1, {1, 0}, 3, clBlack);
         kreis(b, 2, {1, 0}, 3, clGreen);
         // The white pixel at (1.5; 1) lies midway between these two points, so a distance segment
         // drawn by mistake would be caught too.
         punkt(b, 1, {1, 1});
         punkt(b, 2, {2, 1});
         m.identisch = true;
     },
     {K}, {}, {1, 0}, {{4, 0, clBlack}, {1.5L, 1, clWhite}}},
    {"ZweiKreiseLiegenAuseinander", B::berechneZweiKreiseR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         kreis(b, 1, {0, 0}, 1, clBlack);
         kreis(b, 2, {5, 0}, 1, clGreen);
         // With neither flag set, the two points are the ends of the shortest distance. They are
         // expected as one blue segment with red ends, not as points with names.
         punkt(b, 1, {1, 0});
         punkt(b, 2, {4, 0});
     },
     {S, K, K}, {}, {5, 0}, {{2.5L, 0, clBlue}, {1, 0, clRed}, {4, 0, clRed}, {5, 1, clGreen}}},

    // ---- Circle with a line, a ray, a segment ----
    {"GeradeSchneidetKreis", B::berechneGeradeKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         gerade(b, 1, 0, 1, 1);
         kreis(b, 1, {0, 0}, 2);
         punkt(b, 1, {w3, 1});
         punkt(b, 2, {-w3, 1});
         m.schnittVorhanden = true;
     },
     {P, P, K, G}, {"S2", "S1"}, {w3, 1}, {{0, 1, clBlack}, {2, 0, clMaroon}, {w3, 1, clRed}}},
    {"GeradeBeruehrtKreis", B::berechneGeradeKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         gerade(b, 1, 0, 1, 2);
         kreis(b, 1, {0, 0}, 2);
         punkt(b, 1, {0, 2});
         punkt(b, 2, {0, 2});
         m.schnittVorhanden = true;
     },
     {P, K, G}, {"B"}, {0, 2}, {{1, 2, clBlack}, {2, 0, clMaroon}, {0, 2, clRed}}},
    // The distance segment from the circle point A to the line's point B.
    {"GeradeVerfehltKreis", B::berechneGeradeKreisR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         gerade(b, 1, 0, 1, 3);
         kreis(b, 1, {0, 0}, 2);
         strecke(b, 1, {0, 2}, {0, 3});
         // A leftover point off the distance segment; (1; 1) must stay white.
         punkt(b, 1, {1, 1});
     },
     {S, K, G}, {}, {0, 3}, {{0, 2.5L, clBlue}, {2, 3, clBlack}, {0, 3, clRed}, {1, 1, clWhite}}},
    {"HalbgeradeSchneidetKreisEinmal", B::berechneHalbGeradeKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         // The ray starts in the centre and so leaves the circle once; both point slots hold that
         // one point. White at (-1; 0) shows that the line is not continued behind the start.
         halbgerade(b, 1, {0, 0}, {1, 0});
         kreis(b, 1, {0, 0}, 2);
         punkt(b, 1, {2, 0});
         punkt(b, 2, {2, 0});
         m.schnittVorhanden = true;
     },
     {P, K, H}, {"S"}, {2, 0}, {{1, 0, clBlack}, {-1, 0, clWhite}, {0, 2, clMaroon}}},
    {"HalbgeradeSchneidetKreisZweimal", B::berechneHalbGeradeKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         halbgerade(b, 1, {-4, 0}, {1, 0});
         kreis(b, 1, {0, 0}, 2);
         punkt(b, 1, {-2, 0});
         punkt(b, 2, {2, 0});
         m.schnittVorhanden = true;
     },
     {P, P, K, H}, {"S2", "S1"}, {2, 0}, {{-3, 0, clBlack}, {-2, 0, clRed}, {2, 0, clRed}}},
    {"HalbgeradeBeruehrtKreis", B::berechneHalbGeradeKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         halbgerade(b, 1, {-4, 2}, {1, 0});
         kreis(b, 1, {0, 0}, 2);
         punkt(b, 1, {0, 2});
         // For the ray, touching is reported by lotVorhanden, whereas the row for the line uses
         // schnittVorhanden with two equal points. The ray is added after the point, so the exact
         // pixel of B is black.
         m.lotVorhanden = true;
     },
     {P, K, H}, {"B"}, {0, 2}, {{-3, 2, clBlack}, {2, 0, clMaroon}, {0, 2, clRed}}, {{0, 2, clBlack}}},
    // The distance segment to the ray's start; the view fits the start.
    {"HalbgeradeVerfehltKreis", B::berechneHalbGeradeKreisR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         // (3; -1) lies on the same line, one step behind the start, and must stay white.
         halbgerade(b, 1, {4, 0}, {1, 1});
         kreis(b, 1, {0, 0}, 2);
         strecke(b, 1, {2, 0}, {4, 0});
     },
     {S, K, H}, {}, {4, 0}, {{3, 0, clBlue}, {5, 1, clBlack}, {3, -1, clWhite}}},
    {"StreckeSchneidetKreisZweimal", B::berechneStreckeKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         // Here the slot holds the given segment. The view is expected to fit the intersections at
         // ±2, not the ends at ±3.
         strecke(b, 1, {-3, 0}, {3, 0});
         kreis(b, 1, {0, 0}, 2);
         punkt(b, 1, {-2, 0});
         punkt(b, 2, {2, 0});
         m.schnittVorhanden = true;
     },
     {P, P, K, S}, {"S2", "S1"}, {2, 0}, {{-1, 0, clBlue}, {0, 2, clMaroon}, {2, 0, clRed}}},
    {"StreckeBeruehrtKreis", B::berechneStreckeKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         strecke(b, 1, {-3, 2}, {3, 2});
         kreis(b, 1, {0, 0}, 2);
         // The name is already in the slot here, unlike in the rows for line and ray, which expect
         // the drawing to supply it.
         punkt(b, 1, {0, 2}, "B");
         punkt(b, 2, {0, 2});
         m.schnittVorhanden = true;
     },
     {P, K, S}, {"B"}, {0, 2}, {{-1, 2, clBlue}, {0, 2, clRed}, {2, 0, clMaroon}}},
    // Inside the circle: no point; the view fits the centre and both ends.
    {"StreckeImKreis", B::berechneStreckeKreisR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         strecke(b, 1, {-1, 0}, {1, 1});
         kreis(b, 1, {0, 0}, 3);
         // Not an intersection, since no flag is set, so (2; -1) must stay white.
         punkt(b, 1, {2, -1});
     },
     {K, S}, {}, {1, 1}, {{0, 0.5L, clBlue}, {2, -1, clWhite}}},

    // ---- The ellipse with a line, a ray, a segment ----
    {"GeradeSchneidetEllipse", B::berechneGeradeEllipseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab& t) {
         ellipse(b);
         gerade(b, 1, 0, 1, 1.5L);
         // From x²/16 + 1.5²/4 = 1 follows x² = 16 · 0.4375 = 7.
         punkt(b, 1, {std::sqrt(7.0L), 1.5L});
         punkt(b, 2, {-std::sqrt(7.0L), 1.5L});
         m.schnittVorhanden = true;
         t.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
     },
     {P, P, G, E}, {"S2", "S1"}, {std::sqrt(7.0L), 1.5L},
     {{0, 1.5L, clBlack}, {4, 0, clGreen}, {std::sqrt(12.0L), 0, clWhite}}},
    // With the foci: drawn, whatever an earlier drawing left in the slot,
    // and in the view.
    {"GeradeSchneidetEllipseMitBrennpunkten", B::berechneGeradeEllipseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab& t) {
         ellipse(b);
         // The radio button below must win over this value. The foci also widen the view: the
         // zoom's x becomes √12 ≈ 3.46 instead of √7 ≈ 2.65.
         b.ellipseR2.brennPunkteZeichnen = false;
         gerade(b, 1, 0, 1, 1.5L);
         punkt(b, 1, {std::sqrt(7.0L), 1.5L});
         punkt(b, 2, {-std::sqrt(7.0L), 1.5L});
         m.schnittVorhanden = true;
         t.RadioButtonBrennpunkteZeichnen->setChecked(true);
     },
     {P, P, G, E}, {"S2", "S1"}, {std::sqrt(12.0L), 1.5L}, {{0, 1.5L, clBlack}},
     {{std::sqrt(12.0L), 0, clBlue}, {-std::sqrt(12.0L), 0, clBlue}}},
    // Without a point the view fits the centre and the line's y-axis point.
    {"GeradeVerfehltEllipse", B::berechneGeradeEllipseR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab& t) {
         ellipse(b);
         // The line y = x + 5. Its point (0; 5) on the y-axis gives the expected zoom, and (1; 1)
         // from the point slot must not appear.
         gerade(b, 1, -1, 1, 5);
         punkt(b, 1, {1, 1});
         t.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
     },
     {G, E}, {}, {0, 5}, {{-2, 3, clBlack}, {0, 2, clGreen}, {1, 1, clWhite}}},
    {"HalbgeradeBeruehrtEllipse", B::berechneHalbGeradeEllipseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab& t) {
         ellipse(b);
         // An upright ray on x = 4 that touches the ellipse at its right vertex. The single point
         // is expected as S here, not as B as with the circle.
         halbgerade(b, 1, {4, -3}, {0, 1});
         punkt(b, 1, {4, 0});
         punkt(b, 2, {4, 0});
         m.schnittVorhanden = true;
         t.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
     },
     {P, H, E}, {"S"}, {4, 0}, {{4, -1, clBlack}, {4, 1, clBlack}, {2, w3, clGreen}}},
    {"StreckeSchneidetEllipse", B::berechneStreckeEllipseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab& t) {
         ellipse(b);
         strecke(b, 1, {-5, 1}, {5, 1});
         // At height 1, x² = 16 · (1 - 1/4) = 12, so x = ±2√3.
         punkt(b, 1, {-w3 * 2, 1});
         punkt(b, 2, {w3 * 2, 1});
         m.schnittVorhanden = true;
         t.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
     },
     {P, P, S, E}, {"S2", "S1"}, {2 * w3, 1}, {{0, 1, clBlue}, {4, 0, clGreen}}},
    {"StreckeAusserhalbDerEllipse", B::berechneStreckeEllipseR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab& t) {
         ellipse(b);
         strecke(b, 1, {5, 0}, {6, 3});
         t.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
     },
     {S, E}, {}, {6, 3}, {{5.5L, 1.5L, clBlue}, {-4, 0, clGreen}}},

    // ---- Polars and tangents: the circle of radius 5 and P(0; 10), whose
    // polar y = 2,5 meets the circle in (±√18,75; 2,5).
    {"PolareUndTangentenAnEinenKreis", B::berechnePolareKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         const long double sx = std::sqrt(18.75L);
         kreis(b, 1, {0, 0}, 5);
         punkt(b, 1, {0, 10});
         punkt(b, 2, {sx, 2.5L});
         punkt(b, 3, {-sx, 2.5L});
         // Slot 1 is the polar, slots 2 and 3 the tangents. The polar is put in as green but
         // expected in black, and the black tangents in green and fuchsia, so the drawing has to
         // set all three colours.
         gerade(b, 1, 0, 10, 25, clGreen);
         // The tangent through the contact point (sx; 2.5) and P: 7.5·sx + 2.5·sx = 10·sx, and
         // P(0; 10) gives 10·sx as well.
         gerade(b, 2, 7.5L, sx, 10 * sx);
         gerade(b, 3, -7.5L, sx, 10 * sx);
         m.schnittVorhanden = true;
     },
     {G, G, P, P, P, K, G}, {"S2", "S1", "P"}, {0, 10},
     {{1, 2.5L, clBlack}, {0, 5, clMaroon}, {std::sqrt(18.75L) / 2, 6.25L, clGreen}, {-std::sqrt(18.75L) / 2, 6.25L, clFuchsia}},
     // P lies on both tangents and is painted over them.
     {{0, 10, clRed}}},
    {"PolareEinesKreispunktes", B::berechnePolareKreisR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         kreis(b, 1, {0, 0}, 5);
         punkt(b, 1, {0, 5});
         // For a point on the circle the polar is the tangent there, 5y = 25. No flag is set, and
         // only this line and the point B are expected.
         gerade(b, 1, 0, 5, 25);
     },
     {P, K, G}, {"B"}, {0, 5}, {{3, 5, clBlack}, {5, 0, clMaroon}}},
    {"TangentenInZweiKreispunkten", B::berechneTangenteKreisR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         kreis(b, 1, {0, 0}, 5);
         punkt(b, 1, {3, 4});
         punkt(b, 2, {3, -4});
         // The tangent in (3; 4) is 3x + 4y = 25, which (7; 1) fulfils. The slot colours are the
         // reverse of the expected ones, black for the first tangent and green for the second.
         gerade(b, 1, 3, 4, 25, clGreen);
         gerade(b, 2, 3, -4, 25);
         m.schnittVorhanden = true;
     },
     {K, P, G, P, G}, {"B1", "B2"}, {3, 4}, {{7, 1, clBlack}, {7, -1, clGreen}, {-5, 0, clMaroon}},
     // Each contact point lies under its tangent, added before it.
     {{3, -4, clGreen}}},
    {"TangenteAmKreisrand", B::berechneTangenteKreisR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         kreis(b, 1, {0, 0}, 5);
         punkt(b, 1, {5, 0}, "B");
         gerade(b, 1, 1, 0, 5);
     },
     {K, P, G}, {"B"}, {5, 0}, {{5, 2, clBlack}, {-5, 0, clMaroon}}},
    // The polar of P(0; 4) to the ellipse is y = 1.
    {"PolareUndTangentenAnEineEllipse", B::berechnePolareEllipseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab& t) {
         ellipse(b);
         punkt(b, 1, {0, 4});
         punkt(b, 2, {2 * w3, 1});
         punkt(b, 3, {-2 * w3, 1});
         gerade(b, 1, 0, 1, 1);
         // Divided by √3 this is √3·x + 2y = 8. It holds for P(0; 4) and for the contact point
         // (2√3; 1), since 6 + 2 = 8.
         gerade(b, 2, 3, 2 * w3, 8 * w3);
         gerade(b, 3, -3, 2 * w3, 8 * w3);
         m.schnittVorhanden = true;
         t.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
     },
     {G, G, P, P, P, G, E}, {"S2", "S1", "P"}, {0, 4},
     {{1, 1, clBlack}, {w3, 2.5L, clGreen}, {-w3, 2.5L, clFuchsia}, {-4, 0, clGreen}}, {{0, 4, clRed}}},
    {"TangentenAnEineEllipse", B::berechneTangenteEllipseR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab& t) {
         ellipse(b);
         punkt(b, 1, {2, w3});
         punkt(b, 2, {2, -w3});
         // The tangent in (2; √3): 2x/16 + √3·y/4 = 1. At x = 4 this leaves y = 2/√3, the pixel
         // checked below.
         gerade(b, 1, 0.125L, w3 / 4, 1);
         gerade(b, 2, 0.125L, -w3 / 4, 1);
         m.schnittVorhanden = true;
         t.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
     },
     {P, G, P, G, E}, {"B2", "B1"}, {2, w3}, {{4, 2 / w3, clBlack}, {4, -2 / w3, clGreen}, {0, -2, clGreen}}},
    {"TangentenUeberDenThaleskreis", B::berechneTangentenThalesR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         const long double sx = std::sqrt(18.75L);
         kreis(b, 1, {0, 0}, 5);
         // The Thales circle has the segment from the centre (0; 0) to P(0; 10) as its diameter,
         // hence centre (0; 5) and radius 5. It meets the given circle in the contact points, as
         // 18.75 + 2.5² = 25.
         kreis(b, 2, {0, 5}, 5, clBlack);
         punkt(b, 1, {0, 10});
         punkt(b, 2, {sx, 2.5L});
         punkt(b, 3, {-sx, 2.5L});
         gerade(b, 1, 7.5L, sx, 10 * sx, clGreen);
         gerade(b, 2, -7.5L, sx, 10 * sx);
         m.identisch = false;
     },
     {K, P, P, G, P, G, K}, {"B2", "B1", "P"}, {0, 10},
     {{5, 5, clFuchsia}, {std::sqrt(18.75L) / 2, 6.25L, clBlack}, {-std::sqrt(18.75L) / 2, 6.25L, clGreen}, {0, -5, clMaroon}}},
    // P on the circle: one tangent touching in P, no Thales circle.
    {"TangenteDurchEinenKreispunkt", B::berechneTangentenThalesR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         kreis(b, 1, {0, 0}, 5);
         // This circle and the line x = 1 below are leftovers that identisch must keep off the
         // sheet. The white pixels (0; -1) and (3; 2) lie on the circle, (1; -2) on the line.
         kreis(b, 2, {0, 2}, 3, clBlack);
         punkt(b, 1, {0, 5});
         punkt(b, 2, {0, 5});
         gerade(b, 1, 0, 1, 5);
         gerade(b, 2, 1, 0, 1);
         m.identisch = true;
     },
     {P, P, G, K}, {"B", "P"}, {0, 5}, {{2, 5, clBlack}, {0, -1, clWhite}, {3, 2, clWhite}, {1, -2, clWhite}}},

    // ---- Vectors as arrows from the origin ----
    {"Normalenvektor", B::berechneNormalenVektorR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         gerade(b, 1, 1, 1, 2, clGreen);
         // The arrow starts at (1; 1) on the line x + y = 2 and follows its normal (1; 1).
         strecke(b, 1, {1, 1}, {2, 2});
     },
     {A, G}, {}, {2, 2}, {{1.5L, 1.5L, clBlue}, {2, 0, clBlack}}},
    {"ZweiVektoren", B::berechneVektorenR2,
     [](TZeichenblatt& b, TR2Methoden&, TR2Tab&) {
         strecke(b, 1, {0, 0}, {3, 1}, clRed);
         strecke(b, 2, {0, 0}, {-1, 2}, clRed);
     },
     {A, A}, {}, {3, 2}, {{1.5L, 0.5L, clRed}, {-0.5L, 1, clRed}, {1, 1, clWhite}}},
    // v1 and v2 on one line through the origin: the line too.
    {"LinearkombinationAufEinerGeraden", B::berechneLinearKombinationR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         strecke(b, 1, {0, 0}, {1, 2}, clRed);
         strecke(b, 2, {0, 0}, {2, 4}, clRed);
         strecke(b, 3, {0, 0}, {3, 1}, clLime);
         // The line y = 2x that carries v1 and v2. (-1; -2) lies on it beyond the origin, where no
         // arrow reaches, so black there can only come from the line.
         gerade(b, 1, 2, -1, 0);
         m.lageKombination = TLageKombination::geradedurchNull;
     },
     {G, A, A, A}, {}, {3, 4}, {{1.5L, 0.5L, clLime}, {-1, -2, clBlack}}},
    {"LinearkombinationInDerEbene", B::berechneLinearKombinationR2,
     [](TZeichenblatt& b, TR2Methoden& m, TR2Tab&) {
         strecke(b, 1, {0, 0}, {1, 2}, clRed);
         strecke(b, 2, {0, 0}, {-1, 1}, clRed);
         strecke(b, 3, {0, 0}, {3, 1}, clLime);
         // Filled as in the row before, but with gesamteEbene the line must be left out: (-1; -2)
         // is now white.
         gerade(b, 1, 2, -1, 0);
         m.lageKombination = TLageKombination::gesamteEbene;
     },
     {A, A, A}, {}, {3, 2}, {{0.5L, 1, clRed}, {-1, -2, clWhite}}},
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of TFall.
// Without it a failing row would be reported as raw bytes.
void PrintTo(const TFall& f, std::ostream* os)
{
    *os << f.name;
}

class R2ZeichnenKurvenTest : public R2ZeichnenTest, public ::testing::WithParamInterface<TFall> {};

TEST_P(R2ZeichnenKurvenTest, DrawsTheTasksObjects)
{
    const TFall& f = GetParam();
    // Both pointers are used below, so a missing task or drawing ends the test here.
    const TR2Aufgabe* a = r2Aufgabe(f.aufgabe);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->zeichnung, nullptr);
    waehlen(f.aufgabe);
    // As "Berechne-Zeichne" leaves the sheet before the drawing.
    form.GroupBoxEingabegroessen->setVisible(false);
    // Comes before the filling, so that the drawing finds what the row has put in the slots.
    form.objektReset();
    // form is the sheet that SetUp() handed to the tab, so the slots filled here are the ones the
    // drawing reads.
    f.fuellen(form, methoden, tab);
    (tab.*(a->zeichnung))();

    EXPECT_EQ(klassen(), f.klassen);
    EXPECT_EQ(punktNamen(), f.punktNamen);
    EXPECT_NEAR(static_cast<double>(form.zoomPunkt.x), static_cast<double>(f.zoom.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(form.zoomPunkt.y), static_cast<double>(f.zoom.y), 1e-12);
    // None of these drawings writes a legend.
    EXPECT_TRUE(form.EditHinweis->text().isEmpty());
    // Every named point is red.
    TListe& l = form.r2Liste;
    // The position is kept in the list itself and is shared with klassen() and punktNamen();
    // calling either inside this loop would move it.
    for (l.reset(); !l.endpos(); l.advance()) {
        if (const auto* p = dynamic_cast<const TTPunkt*>(l.getElem())) {
            EXPECT_EQ(p->punkt.farbe, clRed) << p->punkt.punktname;
        }
    }
    // The bounds leave a margin of one pixel because the colour is looked up in a 3 × 3 field
    // around the point.
    for (const TPixel& p : f.pixel) {
        SCOPED_TRACE(::testing::Message() << "(" << static_cast<double>(p.x) << "; " << static_cast<double>(p.y) << ")");
        // Only what the view shows counts.
        ASSERT_TRUE(px(p.x) > 0 && px(p.x) < form.bild().width() - 1 && py(p.y) > 0 && py(p.y) < form.bild().height() - 1);
        // White is the stricter check: all nine pixels must be white. For a colour one of the nine
        // is enough, so it allows for rounding but does not tell what lies on top.
        if (p.farbe == clWhite)
            EXPECT_TRUE(leerBei(p.x, p.y));
        else
            EXPECT_TRUE(farbeBei(p.x, p.y, p.farbe));
    }
    // Here the single mapped pixel decides, which shows the painting order where objects overlap.
    for (const TPixel& p : f.obenauf) {
        SCOPED_TRACE(::testing::Message() << "(" << static_cast<double>(p.x) << "; " << static_cast<double>(p.y) << ")");
        EXPECT_EQ(form.bild().canvas.pixel(px(p.x), py(p.y)), p.farbe);
    }
}

// The row's name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Aufgaben, R2ZeichnenKurvenTest, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<TFall>& i) { return std::string(i.param.name); });

// Goes through the whole task table, so a task without a row above is still checked for having a
// drawing.
TEST(R2AufgabenTabelle, EveryTaskHasItsDrawing)
{
    for (const TR2Aufgabe& a : r2Aufgaben()) {
        SCOPED_TRACE(a.menuePunkt);
        EXPECT_NE(a.zeichnung, nullptr);
    }
}

} // namespace

}  // namespace test_r2ZeichnenKurvenTest
