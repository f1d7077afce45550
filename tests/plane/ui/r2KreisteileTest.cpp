// The circle parts and the vector tasks of the plane-geometry tab, driven
// through the tab's controls. Expected values computed with SymPy.

#include "tests/plane/ui/r2TabFixture.h"

#include <algorithm>
#include <cmath>

namespace test_r2KreisteileTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// The value table's head and value rows, columns 0 to 7.
std::vector<std::string> kopf(TR2Tab& t)
{
    return zeile(t.StringGridR2Werte, 0, 0, 7);
}

// Both helpers return eight strings, so an expected list must also name the columns that stay
// empty, as "".
std::vector<std::string> werte(TR2Tab& t)
{
    return zeile(t.StringGridR2Werte, 1, 0, 7);
}

class R2KreisteileTest : public R2TabTest {
protected:
    // Circle M(0;0), r 5, and the chord midpoint H.
    void kreisteil(B aufgabe, const char* hx, const char* hy, const char* zonenHoehe = "")
    {
        waehlen(aufgabe);
        kreisEingeben(tab, 1, "0", "0", "5");
        punkte(tab, {hx, hy});
        // Written on each call, for segment and sector as "", so no height from an earlier call on
        // the same tab enters the calculation.
        tab.LabeledEditR2KreiszonenHoehe->setText(QString::fromUtf8(zonenHoehe));
        // Cleared after the inputs and right before berechne, so the list then holds only what the
        // calculation itself reported.
        recorder.meldungen.clear();
        berechne();
    }
};

TEST_F(R2KreisteileTest, SegmentAndSectorOfTheCircleOfRadius5AtTheChordMidpoint0_3)
{
    // H is 3 away from M, so the height is 5 - 3 = 2 and half the chord is sqrt(25 - 9) = 4.
    kreisteil(B::berechneKreissegmentR2, "0", "3");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(kopf(tab), (std::vector<std::string>{"Höhe", "Sehne", "Bogen", "Umfang", "Fläche", "", "Winkel", ""}));
    // h 2, chord 8, arc 10*acos(3/5) = 9.2730, arc + chord 17.2730,
    // 25/2*(a - sin a) = 11.1824, a = 106.2602°.
    EXPECT_EQ(werte(tab), (std::vector<std::string>{"2", "8", "9,27", "17,27", "11,18", "", "106,26°", ""}));
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), std::vector<std::string>{"Der Radius des Segmentkreises beträgt r=5"});
    const TKreisSegmentDaten& s = tab.blatt().kreisSegmentR2;
    EXPECT_EQ(s.anfName, "A");
    EXPECT_EQ(s.endName, "B");
    EXPECT_EQ(s.mitteName, "M");
    EXPECT_EQ(s.farbe, TColor(128));
    // The chord runs horizontally through H, so its ends are (4;3) and (-4;3); fabs leaves open
    // which of them the arc starts at.
    EXPECT_NEAR(static_cast<double>(s.kb.anfang.y), 3.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(std::fabs(s.kb.anfang.x)), 4.0, 1e-12);
    EXPECT_TRUE(methoden.zeichnenMoeglich);

    // The sector: arc + 2r = 19.2730, 25/2*a = 23.1824.
    kreisteil(B::berechneKreisSektorR2, "0", "3");
    // Against the segment only perimeter and area change: two radii, 10, replace the chord 8, and
    // the triangle between centre and chord, 8*3/2 = 12, is added to 11.1824.
    EXPECT_EQ(werte(tab), (std::vector<std::string>{"2", "8", "9,27", "19,27", "23,18", "", "106,26°", ""}));
    EXPECT_EQ(tab.blatt().kreisSektorR2.farbe, TColor(128));
}

TEST_F(R2KreisteileTest, ZoneOfHeight4)
{
    // The height is measured from the chord through H towards the centre and beyond it, which puts
    // the second chord at y = 3 - 4 = -1.
    kreisteil(B::berechneKreisZoneR2, "0", "3", "4");
    EXPECT_TRUE(recorder.meldungen.empty());
    // The second chord pushes arc, perimeter and area one column to the right of their place in
    // the segment's table, and the second central angle takes column 7.
    EXPECT_EQ(kopf(tab),
              (std::vector<std::string>{"Höhe", "1. Sehne", "2. Sehne", "Bogen", "Umfang", "Fläche", "Winkel", "Winkel"}));
    // Chords at y = 3 and y = -1: 8 and 2*sqrt(24) = 9.7980; each side arc
    // 5*(2pi - a1 - a2)/2 = 4.2243; perimeter 26.2465; the area between
    // the chords 38.0205; central angles 106.2602° and 156.9261°.
    EXPECT_EQ(werte(tab),
              (std::vector<std::string>{"4", "8", "9,8", "4,22", "26,25", "38,02", "106,26°", "156,93°"}));
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), std::vector<std::string>{"Der Radius des Zonenkreises beträgt r=5"});
    const TKreisZonenDaten& z = tab.blatt().kreisZoneR2;
    // Each arc joins the two chords, so the names pair up as arcs, A to C and D to B, not as the
    // ends of one chord.
    EXPECT_EQ((std::vector<std::string>{z.anf1Name, z.end1Name, z.anf2Name, z.end2Name, z.mitteName}),
              (std::vector<std::string>{"A", "C", "D", "B", "M"}));
}

// The circle of radius 5 at 10^(-9), 1 and 10^12: the radius line read
// "r=0,000", the bound of the zone height "0,000000" and the converted
// Thales circle "x^2 +y^2 0,00*x 0,00*y = 0" at 10^(-9).
TEST_F(R2KreisteileTest, RadiusBoundAndCoordinateFormKeepTheirDigitsAtEveryScale)
{
    // The lengths grow with the scale s, but the right side of the circle equation grows with its
    // square: -12*10^(-18) = -1.2*10^(-17) and -12*10^24 = -1.2*10^25.
    const struct {
        const char* s;
        const char* radius;
        const char* schranke;
        const char* koordinatenform;
    } faelle[] = {
        {"10^(-9)", "Der Radius des Zonenkreises beträgt r=5*10^(-9)",
         "Die Zonenhöhe muss positiv und kleiner als 8*10^(-9) sein",
         "x^2 +y^2 -5*10^(-9)*x -7*10^(-9)*y = -1,2*10^(-17)"},
        {"1", "Der Radius des Zonenkreises beträgt r=5", "Die Zonenhöhe muss positiv und kleiner als 8 sein",
         "x^2 +y^2 -5*x -7*y = -12"},
        {"10^12", "Der Radius des Zonenkreises beträgt r=5000000000000",
         "Die Zonenhöhe muss positiv und kleiner als 8000000000000 sein",
         "x^2 +y^2 -5000000000000*x -7000000000000*y = -1,2*10^25"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.s);
        const auto mal = [&f](const char* z) { return std::string(z) + "*" + f.s; };
        const std::string r = mal("5"), hy = mal("3"), x = mal("5"), y = mal("4");
        // The bound is r + |MH| = 5 + 3 = 8 times the scale. Height 1 lies below it and must give
        // the radius line, height 9 lies above it and must give the sentence with the bound.
        for (const char* h : {"1", "9"}) {
            waehlen(B::berechneKreisZoneR2);
            kreisEingeben(tab, 1, "0", "0", r.c_str());
            punkte(tab, {"0", hy.c_str()});
            tab.LabeledEditR2KreiszonenHoehe->setText(QString::fromStdString(mal(h)));
            recorder.meldungen.clear();
            berechne();
            // The first character tells the two heights apart; a further height such as "10" would
            // land in the wrong branch.
            if (h[0] == '1')
                EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), std::vector<std::string>{f.radius});
            else
                EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.schranke});
        }
        // the Thales circle over (0; 3) and (5; 4)
        waehlen(B::berechneThaleskreisR2);
        // The two points are the ends of a diameter, so x(x - 5) + (y - 3)(y - 4) = 0, which is
        // x^2 + y^2 - 5x - 7y = -12 at scale 1.
        punkte(tab, {"0", hy.c_str(), x.c_str(), y.c_str()});
        berechne();
        const std::vector<std::string> s = schritte(geo.geoListe);
        EXPECT_NE(std::find(s.begin(), s.end(), f.koordinatenform), s.end()) << f.koordinatenform;
    }
}

TEST_F(R2KreisteileTest, ChordMidpointsOnOrOutsideTheCircleAndBadHeightsAreRefused)
{
    const std::string segment = "Der Mittelpunkt der Segmentsehne muss innerhalb des Kreises liegen";
    const std::string sektor = "Der Mittelpunkt der Sektorsehne muss innerhalb des Kreises liegen";
    const std::string hoehe = "Die Zonenhöhe muss positiv und kleiner als 8 sein";
    struct TFall {
        B aufgabe;
        const char* hx;
        const char* hy;
        const char* zonenHoehe;
        std::string meldung;
    };
    // (0;5) and (3;4) are both exactly 5 away from M, so a midpoint on the circle is refused like
    // (0;6) outside it. The zone reports a bad midpoint with the sector's sentence. Its height
    // must lie strictly between 0 and 5 + 3 = 8, so both limits are refused, and text that is no
    // number has a sentence of its own.
    const TFall faelle[] = {
        {B::berechneKreissegmentR2, "0", "5", "", segment},
        {B::berechneKreissegmentR2, "3", "4", "", segment},
        {B::berechneKreisSektorR2, "0", "6", "", sektor},
        {B::berechneKreisZoneR2, "0", "5", "1", sektor},
        {B::berechneKreisZoneR2, "0", "3", "0", hoehe},
        {B::berechneKreisZoneR2, "0", "3", "-1", hoehe},
        {B::berechneKreisZoneR2, "0", "3", "8", hoehe},
        {B::berechneKreisZoneR2, "0", "3", "abc", "Ungültige Eingabe bei der Zonenhöhe"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.hx) + ";" + f.hy + " h " + f.zonenHoehe);
        // Reset to the default state, so that the comparison after the calculation shows that a
        // refused input writes no zone data.
        tab.blatt().kreisZoneR2 = {};
        kreisteil(f.aufgabe, f.hx, f.hy, f.zonenHoehe);
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_FALSE(methoden.zeichnenMoeglich);
        EXPECT_EQ(tab.blatt().kreisZoneR2, TKreisZonenDaten{});
    }
    // A height just below the limit is taken.
    kreisteil(B::berechneKreisZoneR2, "0", "3", "7,9");
    // The second chord then lies at y = 3 - 7.9 = -4.9, just above the lowest point of the circle
    // at -5. The field takes a decimal comma.
    EXPECT_TRUE(recorder.meldungen.empty());
}

TEST_F(R2KreisteileTest, CircleGivenByAChordUsesK1K2AndShowsTheirMidpoint)
{
    // The chord K1(-4;3), K2(4;3) with the radius 5: centre (0;6), to the
    // left of K1K2.
    waehlen(B::berechneKreisZoneR2);
    wahl(tab.kreis[0].sehneRadius);
    // Each entry is column, row, text: row 1 is K1 and row 2 is K2, with x in column 1 and y in
    // column 2.
    setzen(tab.kreis[0].punkteGrid, {{1, 1, "-4"}, {2, 1, "3"}, {1, 2, "4"}, {2, 2, "3"}});
    tab.kreis[0].radius->setText(QStringLiteral("5"));
    // The next step chooses the given chord, so the test ends here if that choice is not on
    // display.
    ASSERT_FALSE(tab.GroupBoxR2Sehne->isHidden());
    wahl(tab.RadioButtonR2GegebeneSehne);
    tab.LabeledEditR2KreiszonenHoehe->setText(QStringLiteral("4"));
    recorder.meldungen.clear();
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    // This test enters nothing into the point grid; the calculation writes the midpoint ((-4 +
    // 4)/2; (3 + 3)/2) = (0;3) there.
    EXPECT_EQ(zeile(tab.StringGridR2Punkte, 1, 1, 2), (std::vector<std::string>{"0", "3"}));
    // The engine counts the chords of this zone from the far one.
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 0, 5), (std::vector<std::string>{"4", "9,8", "8", "4,22", "26,25", "38,02"}));
    // The arcs run counter-clockwise, as they are drawn: with the centre to
    // the left of K1K2 the first one starts at K2 and the second ends at K1.
    const TKreisZonenDaten& z = tab.blatt().kreisZoneR2;
    EXPECT_EQ((std::vector<std::string>{z.anf1Name, z.end1Name, z.anf2Name, z.end2Name}),
              (std::vector<std::string>{"K2", "A", "B", "K1"}));
    EXPECT_EQ(z.kz.bogen1.anfang, (TVektorR2{4, 3}));
    EXPECT_EQ(z.kz.bogen2.ende, (TVektorR2{-4, 3}));

    // The same chord as a segment: the centre (0;6) is 3 away from it, so the height is again 5 -
    // 3 = 2. Counter-clockwise the short arc runs from K1 through (0;1) to K2, so the names come
    // in the opposite order to the zone, whose arcs start at K2 and end at K1.
    waehlen(B::berechneKreissegmentR2);
    wahl(tab.kreis[0].sehneRadius);
    setzen(tab.kreis[0].punkteGrid, {{1, 1, "-4"}, {2, 1, "3"}, {1, 2, "4"}, {2, 2, "3"}});
    tab.kreis[0].radius->setText(QStringLiteral("5"));
    wahl(tab.RadioButtonR2GegebeneSehne);
    berechne();
    const TKreisSegmentDaten& s = tab.blatt().kreisSegmentR2;
    EXPECT_EQ(s.anfName, "K1");
    EXPECT_EQ(s.endName, "K2");
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 0, 1), (std::vector<std::string>{"2", "8"}));
}

TEST_F(R2KreisteileTest, NormalVectorOfTheGivenLength)
{
    waehlen(B::berechneNormalenVektorR2);
    koordinaten(tab, 1, "3", "4", "5");
    tab.LabeledEditNormalenvektorR2->setText(QStringLiteral("10"));
    berechne();
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis),
              (std::vector<std::string>{"Der Normalenvektor ist (6; 8)", "Eine weitere Lösung ist der Gegenvektor"}));
    EXPECT_TRUE(methoden.zeichnenMoeglich);
    const std::vector<std::string> s = schritte(geo.geoListe);
    EXPECT_EQ(s.front(),
              "Ist ax+by=c die Koordinatendarstellung der Gerade, so ist (a;b) ein Normalenvektor der Gerade.");

    // In parameter form the direction (1; 1) turned left, length sqrt(2).
    parameter(tab, 1, "0", "0", "1", "1");
    tab.LabeledEditNormalenvektorR2->setText(QStringLiteral("sqrt(2)"));
    berechne();
    const TPunktePaarR2 pfeil = tab.blatt().streckenFeldR2[0].strecke;
    EXPECT_NEAR(static_cast<double>(pfeil.punkt2.x), -1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(pfeil.punkt2.y), 1.0, 1e-15);

    // Task and line stay as set above, only the length changes. Zero is refused like a negative
    // length, since a null vector has no direction and cannot be a normal.
    for (const char* laenge : {"0", "-2"}) {
        recorder.meldungen.clear();
        tab.LabeledEditNormalenvektorR2->setText(QString::fromUtf8(laenge));
        berechne();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Die Länge muss positiv sein"});
        EXPECT_FALSE(methoden.zeichnenMoeglich);
    }
}


TEST_F(R2KreisteileTest, LinearCombinations)
{
    struct TFall {
        const char* name;
        // An initializer_list does not own its elements. It works here because the rows are
        // initialised in place in the local array, which keeps the lists alive as long as faelle;
        // a copy of a row that outlives the array would point at nothing.
        std::initializer_list<const char*> v;
        std::vector<std::string> memo;
        std::vector<std::string> koeffizienten;
        // Describes what v1 and v2 span, without regard to v3. This is why the case without a
        // solution still expects a line.
        TLageKombination lage;
        // Line slot 1 for geradedurchNull: a, b of a x + b y = 0 up to a factor.
        long double a;
        long double b;
    };
    // The six numbers are v1, v2 and v3 in k1*v1 + k2*v2 = v3. A free coefficient is expected as
    // 1: for (1;2), (2;4) and (3;6) the choice k2 = 1 leaves k1 = 3 - 2 = 1, and with v1 = 0 the
    // result is k1 = 1, k2 = 2. Without a solution both cells must be empty.
    const TFall faelle[] = {
        {"eindeutig", {"1", "0", "0", "1", "2", "3"}, {"Es existiert eine eindeutige Lösung (s.o.)"}, {"2", "3"},
         TLageKombination::gesamteEbene, 0, 0},
        {"keine Lösung", {"1", "1", "2", "2", "1", "0"}, {"Es existiert keine Lösung"}, {"", ""},
         TLageKombination::geradedurchNull, 1, -1},
        {"alles null", {"0", "0", "0", "0", "0", "0"}, {"Es existieren mehrere Lösungen - eine Lösung s.o."},
         {"1", "1"}, TLageKombination::nullpunkt, 0, 0},
        // v3 = 3 v1 on the common line of v1 = (1;2) and v2 = (2;4): one
        // free coefficient, the solver's particular solution (1; 1).
        {"v3 auf der Geraden", {"1", "2", "2", "4", "3", "6"}, {"Es existieren mehrere Lösungen - eine Lösung s.o."},
         {"1", "1"}, TLageKombination::geradedurchNull, 2, -1},
        {"v1 null", {"0", "0", "1", "1", "2", "2"}, {"Es existieren mehrere Lösungen - eine Lösung s.o."},
         {"1", "2"}, TLageKombination::geradedurchNull, 1, -1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        waehlen(B::berechneLinearKombinationR2);
        vektorenEingeben(tab, f.v);
        recorder.meldungen.clear();
        berechne();
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), f.memo);
        EXPECT_EQ(spalte(tab.StringGridR2Linearkombination, 1, 0, 1), f.koeffizienten);
        EXPECT_EQ(methoden.lageKombination, f.lage);
        EXPECT_TRUE(methoden.zeichnenMoeglich);
        if (f.lage == TLageKombination::geradedurchNull) {
            const TGeradeInKoordinaten& g = tab.blatt().geradenFeldR2[0].gerade;
            // The cross product is 0 when (a;b) is a multiple of the expected pair, so sign and
            // scale do not matter: (-4;2) against (2;-1) gives (-4)*(-1) - 2*2 = 0.
            EXPECT_NEAR(static_cast<double>(g.a * f.b - g.b * f.a), 0.0, 1e-15);
            EXPECT_EQ(g.c, 0);
        }
        const TStreckenFeldR2& s = tab.blatt().streckenFeldR2;
        EXPECT_EQ((std::vector<TColor>{s[0].streckenFarbe, s[1].streckenFarbe, s[2].streckenFarbe}),
                  (std::vector<TColor>{255, 255, 65280}));
    }
}

TEST_F(R2KreisteileTest, TwoVectorsWithAndWithoutANullVector)
{
    waehlen(B::berechneVektorenR2);
    // 3*(-6) + 4*(-8) = -50 and the lengths multiply to 5*10 = 50, so the cosine is -1 and the
    // angle 180°.
    vektorenEingeben(tab, {"3", "4", "-6", "-8"});
    berechne();
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis),
              (std::vector<std::string>{"Länge des 1. Vektors: 5", "Länge des 2. Vektors: 10",
                                        "Skalarprodukt zwischen v1 und v2: -50", "Winkel zwischen v1 und v2: 180°"}));
    // The cosine would need a division by the length 0, so a sentence in the memo takes the place
    // of the angle. This is a result and not a refusal: drawing stays possible and no message
    // appears.
    vektorenEingeben(tab, {"3", "4", "0", "0"});
    berechne();
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis),
              (std::vector<std::string>{"Länge des 1. Vektors: 5", "Länge des 2. Vektors: 0",
                                        "Skalarprodukt zwischen v1 und v2: 0",
                                        "Winkelberechnung mit einem Nullvektor ist nicht definiert"}));
    EXPECT_TRUE(methoden.zeichnenMoeglich);
    EXPECT_TRUE(recorder.meldungen.empty());
}

} // namespace

}  // namespace test_r2KreisteileTest
