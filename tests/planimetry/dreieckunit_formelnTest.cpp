// The triangle calculator's shared toolkit: step writers, dependency texts,
// formula texts, equation solvers and the final check.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "planimetrieTestHilfen.h"
#include "planimetry/dreieckunit.h"

namespace test_dreieckunit_formelnTest {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using G = TDreiecksGroesse;

// The using declarations lift protected members of the base class to public, so the tests call the
// real helpers one at a time without going through the dispatch. The class adds no behaviour; a
// helper to be tested next only needs its name added here.
class TWerkzeug : public TDreiecksMethoden {
public:
    using TDreiecksMethoden::abhaengigkeitGleichschenklig;
    using TDreiecksMethoden::abhaengigkeitRechterWinkel;
    using TDreiecksMethoden::abhaengigkeitThaleskreis;
    using TDreiecksMethoden::biquadratischeGleichungLoesen;
    using TDreiecksMethoden::cosinussatzText;
    using TDreiecksMethoden::dritteSeite;
    using TDreiecksMethoden::dritterWinkel;
    using TDreiecksMethoden::flaecheSinusText;
    using TDreiecksMethoden::hypotenuseMitSinusdefinition;
    using TDreiecksMethoden::katheteMitPythagoras;
    using TDreiecksMethoden::laengeAusFlaeche;
    using TDreiecksMethoden::loesbarWennGleichMelden;
    using TDreiecksMethoden::probe;
    using TDreiecksMethoden::quadratischeGleichungLoesen;
    using TDreiecksMethoden::rechterWinkelGleicheLaengen;
    using TDreiecksMethoden::seiteAusUmkreisradius;
    using TDreiecksMethoden::seitenWinkelOrdnungPruefen;
    using TDreiecksMethoden::winkelAusUmkreisradius;
    using TDreiecksMethoden::winkelhalbierendeSinusText;
    using TDreiecksMethoden::winkelMitSinusdefinition;
};

class DreiecksWerkzeug : public AufgezeichneteDienste {
protected:
    // Every call builds a new vector from the current regelListe. A pair of iterators must
    // therefore come from one stored copy, not from two calls.
    std::vector<std::string> zeilen() { return zeilenVon(w.regelListe); }

    // googletest creates the fixture anew for each test, but within a test the calls share this
    // object: lines and step numbers pile up until they are reset by hand.
    TWerkzeug w;
};

// Only the beginning of the line; the tests append the value of d.
const char* diskriminante = "Die Diskriminante d (Term unter der Wurzel in der p-q-Formel) hat den Wert d=";

// The roots are -p/2 plus and minus sqrt(d) with d=p^2/4-q. For p=-5, q=6 this is d=0.25 and
// c=2.5+0.5=3 or c=2; for p=1, q=-6 it is d=6.25 and c=2 or c=-3, of which only 2 can be a side.
TEST_F(DreiecksWerkzeug, QuadraticEquationKeepsOnlyPositiveRoots)
{
    // In w1 and w2 a -9 stands for a root the solver must leave untouched, and in ziel a 0 says
    // that no side was stored. Negative roots are still handed back in w1 and w2, even when
    // loesbar is false.
    struct Fall {
        long double p, q;
        std::vector<std::string> zeilen;  // after the first line
        bool loesbar, zwei;
        long double w1, w2, ziel;
    };
    const std::string d = diskriminante;
    // The roots are compared for exact equality, so they are computed from p and q here. A typed
    // 3*10^(-9) could differ from the computed value in its last bit.
    const long double kleinD = -5e-9L * -5e-9L / 4 - 6e-18L;
    const Fall faelle[] = {
        {-2, 1, {d + "0", "Die quadratische Gleichung hat nur die Lösung c=1"}, true, false, 1, -9, 1},
        {1, -6,
         {d + "6,250000", "Die quadratische Gleichung hat die Lösungen c=2 und c=-3",
          "Es kommt nur die positive Lösung in Betracht, also c=2"},
         true, false, 2, -3, 2},
        {-5, 6,
         {d + "0,250000", "Die quadratische Gleichung hat die Lösungen c=3 und c=2",
          "Es kommen beide Lösungen in Betracht, da sie positiv sind",
          "Betrachtet wird zunächst c=3"},
         true, true, 3, 2, 3},
        {5, 6,
         {d + "0,250000", "Die quadratische Gleichung hat die Lösungen c=-2 und c=-3",
          "Da die Lösungen nicht positiv sind, kommen sie nicht in Betracht"},
         false, false, -2, -3, 0},
        // Equations of tiny lengths are solved as their copies of size 1:
        // the double root 10^(-17), the roots 3*10^(-9) and 2*10^(-9).
        {-2e-17L, 1e-34L, {d + "0", "Die quadratische Gleichung hat nur die Lösung c=10^(-17)"},
         true, false, 1e-17L, -9, 1e-17L},
        {-5e-9L, 6e-18L,
         {d + "2,5*10^(-19)", "Die quadratische Gleichung hat die Lösungen c=3*10^(-9) und c=2*10^(-9)",
          "Es kommen beide Lösungen in Betracht, da sie positiv sind",
          "Betrachtet wird zunächst c=3*10^(-9)"},
         true, true, 2.5e-9L + std::sqrt(kleinD), 2.5e-9L - std::sqrt(kleinD), 2.5e-9L + std::sqrt(kleinD)},
        {0, 1,
         {d + "-1", "Die quadratische Gleichung hat keine Lösung, da die Diskriminante negativ ist"},
         false, false, -9, -9, 0},
    };
    for (const Fall& f : faelle) {
        // The second line states the roots and so names the case; each row has at least two lines.
        SCOPED_TRACE(f.zeilen[1]);
        w.regelListe.clear();
        // Cleared so that a side stored by the previous row cannot pass for a result of this one.
        w.ziel = {};
        long double w1 = -9, w2 = -9;
        // Both flags start as true, so a false shows that the solver really wrote it.
        bool loesbar = true, zwei = true;
        w.quadratischeGleichungLoesen(G::seiteC, "", f.p, f.q, "", w1, w2, loesbar, zwei);
        std::vector<std::string> z = zeilen();
        // Erasing the first element of an empty vector is undefined, so the test must stop here if
        // nothing was written.
        ASSERT_FALSE(z.empty());
        z.erase(z.begin());
        EXPECT_THAT(z, ElementsAreArray(f.zeilen));
        EXPECT_EQ(loesbar, f.loesbar);
        EXPECT_EQ(zwei, f.zwei);
        EXPECT_EQ(w1, f.w1);
        EXPECT_EQ(w2, f.w2);
        EXPECT_EQ(w.ziel[G::seiteC], f.ziel);
    }
    EXPECT_EQ(w.schritt, 0);  // the solvers open no step
}

// The list is not cleared between the two calls, so the expected lines show both solutions one
// after the other. The first four belong to the quadratic equation, the rest to the biquadratic
// one.
TEST_F(DreiecksWerkzeug, EquationLinesWithTheTextsOfPAndQ)
{
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zwei = false;
    // A text for p or q appears in front of its value, as in p=-2*b=-2, so the reader sees where
    // the coefficient comes from.
    w.quadratischeGleichungLoesen(G::seiteA, "-2*b", -2, 1, "b^2", w1, w2, loesbar, zwei);
    w.biquadratischeGleichungLoesen(G::seiteA, "", -2, 1, "", w1, w2, loesbar, zwei);
    EXPECT_THAT(zeilen(),
                ElementsAre("Man erhält die quadratische Gleichung a^2+p*a+q=0",
                            "p=-2*b=-2 und q=b^2=1", std::string(diskriminante) + "0",
                            "Die quadratische Gleichung hat nur die Lösung a=1",
                            "Substitution z=a^2",
                            "Man erhält die quadratische Gleichung z^2+p*z+q=0 mit p=-2 und q=1",
                            std::string(diskriminante) + "0",
                            "Die quadratische Gleichung hat nur die Lösung z=1",
                            "Folglich hat die biquadratische Gleichung die Lösung a=sqrt(1)=1"));
    EXPECT_TRUE(loesbar);
    EXPECT_EQ(w1, 1);
}

// The substitution z=b^2 turns b^4-5*b^2+4=0 into a quadratic equation with z=4 and z=1. What is
// returned and stored must be the square roots 2 and 1.
TEST_F(DreiecksWerkzeug, BiquadraticEquationGivesSidesNotValuesOfZ)
{
    struct Fall {
        long double p, q;
        std::string letzteZeile;
        bool zwei;
        long double w1, w2;
    };
    // In the second row z is 1 or -4. A negative z has no real square root, so one side remains,
    // zwei is false and w2 keeps its -9.
    const Fall faelle[] = {
        {-5, 4,
         "Betrachtet wird zunächst die Lösung der biquadratischen Gleichung b=sqrt(4)=2", true, 2,
         1},
        {3, -4, "Folglich hat die biquadratische Gleichung die Lösung b=sqrt(1)=1", false, 1, -9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.letzteZeile);
        w.regelListe.clear();
        long double w1 = -9, w2 = -9;
        bool loesbar = false, zwei = false;
        w.biquadratischeGleichungLoesen(G::seiteB, "", f.p, f.q, "", w1, w2, loesbar, zwei);
        EXPECT_TRUE(loesbar);
        EXPECT_EQ(zwei, f.zwei);
        EXPECT_EQ(w1, f.w1);
        EXPECT_EQ(w2, f.w2);
        EXPECT_EQ(w.ziel[G::seiteB], f.w1);
        EXPECT_EQ(zeilen().back(), f.letzteZeile);
    }
    // The list still holds the lines of the last row, the one with a single positive root. Another
    // row added at the end of the table would change what this check reads.
    EXPECT_EQ(zeilen()[zeilen().size() - 2], "Es kommt nur die positive Lösung in Betracht");

    w.regelListe.clear();
    long double w1 = 0, w2 = 0;
    bool loesbar = true, zwei = true;
    // z^2+1=0 has d=-1. loesbar starts as true here, so the solver has to withdraw it.
    w.biquadratischeGleichungLoesen(G::seiteB, "", 0, 1, "", w1, w2, loesbar, zwei);
    EXPECT_FALSE(loesbar);
    EXPECT_EQ(zeilen().back(), "Also hat auch die biquadratische Gleichung keine Lösung");
}

TEST_F(DreiecksWerkzeug, LargerSideMustFaceLargerAngle)
{
    // An isosceles triangle: cos(alpha)=2/3 with the sides 3, 3, 4 gives the two base angles of
    // 48.189685°. The order holds and no line is written.
    TDreiecksGroessenArray gr;
    gr[G::seiteA] = 3;
    gr[G::seiteB] = 3;
    gr[G::seiteC] = 4;
    gr[G::winkelA] = 48.189685L;
    gr[G::winkelB] = 48.189685L;
    gr[G::winkelC] = 83.62063L;
    EXPECT_TRUE(w.seitenWinkelOrdnungPruefen(gr));
    // Base angles apart by the rounding of an arcsin near 90° are equal.
    gr[G::winkelA] += 1e-12L;
    EXPECT_TRUE(w.seitenWinkelOrdnungPruefen(gr));
    // Equal sides with clearly different angles, either way round.
    gr[G::winkelA] = 48.189686L;
    // The angles now differ by 10^(-6)°, a million times the 10^(-12)° accepted as rounding just
    // before. With alpha above beta the text argues from a<=b, with alpha below beta from b<=a.
    EXPECT_FALSE(w.seitenWinkelOrdnungPruefen(gr));
    gr[G::winkelA] = 48.189684L;
    EXPECT_FALSE(w.seitenWinkelOrdnungPruefen(gr));
    // alpha goes back to its proper value first, so that the changed side is the only
    // contradiction: a=3 exceeds c=2, but alpha is smaller than gamma=83.62063°.
    gr[G::winkelA] = 48.189685L;
    gr[G::seiteC] = 2;
    EXPECT_FALSE(w.seitenWinkelOrdnungPruefen(gr));
    // Only the three refusals have left lines, each an empty line and a reason; the two accepted
    // calls wrote nothing.
    EXPECT_THAT(zeilen(), ElementsAre("",
                                      "Die errechneten Werte sind keine Lösungen, da aus a<=b "
                                      "nicht folgt alpha<=beta",
                                      "",
                                      "Die errechneten Werte sind keine Lösungen, da aus b<=a "
                                      "nicht folgt beta<=alpha",
                                      "",
                                      "Die errechneten Werte sind keine Lösungen, da aus a>c "
                                      "nicht folgt alpha>gamma"));
}

// The right triangle a = 1, b = 10^(-9), gamma = 90°: c = 1 + 5*10^(-19)
// equals a within the sides' rounding, while alpha = 89,99999994° lies
// below gamma by far more than 10^(-9)°, as the flat sine near 90° allows.
// A clear difference near 90° still counts.
TEST_F(DreiecksWerkzeug, NearlyEqualSidesNearTheRightAngle)
{
    TDreiecksGroessenArray gr;
    gr[G::seiteA] = 1;
    gr[G::seiteB] = 1e-9L;
    // 5*10^(-19) survives in the sum only where long double is more precise than double; as a
    // double the sum would be 1.
    gr[G::seiteC] = 1 + 5e-19L;
    gr[G::winkelB] = std::atan(1e-9L) * 180 / 3.14159265358979323846L;
    gr[G::winkelC] = 90;
    gr[G::winkelA] = 90 - gr[G::winkelB];
    EXPECT_TRUE(w.seitenWinkelOrdnungPruefen(gr));
    EXPECT_THAT(zeilen(), IsEmpty());
    // sin(89.9999°) is about 1-1.5*10^(-12). Sides that differ by only 5*10^(-19) do not fit an
    // angle that far below 90°, so this gap is no longer rounding.
    gr[G::winkelA] = 89.9999L;
    gr[G::winkelB] = 0.0001L;
    EXPECT_FALSE(w.seitenWinkelOrdnungPruefen(gr));
}

// A flat triangle a = s, b = 2s, c = 3s - d with two tiny angles of
// 10^(-17)° ... 10^(-25)° (as from c typed that close to a + b): the
// larger side faces the larger angle also at that size, at every scale s.
TEST_F(DreiecksWerkzeug, TinyAnglesAreOrderedAtTheirOwnSize)
{
    // The fixed seed keeps the factors repeatable; they vary alpha between one and three times
    // each power of ten.
    std::mt19937 zufall(118);
    std::uniform_real_distribution<long double> faktor(1, 3);
    for (const long double skala : {1e-9L, 1.0L, 1e12L}) {
        for (const long double klein : {1e-17L, 1e-19L, 1e-21L, 1e-23L, 1e-25L}) {
            const long double alpha = faktor(zufall) * klein;
            SCOPED_TRACE(std::to_string(static_cast<double>(skala)) + " " + std::to_string(static_cast<double>(alpha)));
            TDreiecksGroessenArray gr;
            gr[G::seiteA] = skala;
            gr[G::seiteB] = 2 * skala;
            // The difference d grows with the square of the angles and is far below the precision
            // of long double at this size, so c is stored as exactly 3*skala.
            gr[G::seiteC] = 3 * skala;
            gr[G::winkelA] = alpha;
            // For tiny angles the sine is proportional to the angle, so a side twice as long faces
            // an angle twice as large.
            gr[G::winkelB] = 2 * alpha;
            gr[G::winkelC] = 180 - 3 * alpha;
            EXPECT_TRUE(w.seitenWinkelOrdnungPruefen(gr));
            // After the exchange the smaller side a faces the larger angle. A tolerance of fixed
            // size in degrees, such as 10^(-9), would take both angles for equal and miss this;
            // they have to be compared relative to their own size.
            std::swap(gr[G::winkelA], gr[G::winkelB]);
            EXPECT_FALSE(w.seitenWinkelOrdnungPruefen(gr));
        }
    }
}

TEST_F(DreiecksWerkzeug, ProbeRefusesDegenerateAndInconsistentSidesAndAngles)
{
    const std::string keinDreieck = "Die errechneten/gegebenen Seiten erfüllen nicht die "
                                    "Dreiecksungleichung, d.h. sie bilden kein Dreieck";
    struct Fall {
        const char* name;
        long double werte[6];  // a, b, c, alpha, beta, gamma
    };
    // Each row is refused for a different reason but ends with the same text. In the second the
    // angles still add up to 180°, so the sum alone does not reveal the -1°. In the last,
    // 3.1/sin(36.869898°) is about 5.17, while the other two quotients are 5.
    const Fall faelle[] = {
        // 7,8 + 19,6 exceeds 27,4 by rounding only; arccos gave these angles.
        {"flach", {7.8L, 27.4L, 19.6L, 0, 180, 0}},
        {"negativer Winkel", {3, 4, 5, -1, 53.130102L, 127.869898L}},
        {"Seite nicht endlich", {1, 1, INFINITY, 60, 60, 60}},
        // Passes the triangle inequality and the order, misses the law of sines.
        {"Winkel passen nicht zu den Seiten", {3.1L, 4, 5, 36.869898L, 53.130102L, 90}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        w.regelListe.clear();
        // The counter is reset so that the check for 0 below speaks about this row alone.
        w.schritt = 0;
        TDreiecksGroessenArray gr;
        // The first six quantities are the three sides and then the three angles, the order in
        // which werte lists them.
        for (int i = 0; i < 6; ++i)
            gr[dreiecksGroesse(i)] = f.werte[i];
        EXPECT_FALSE(w.probe(gr));
        ASSERT_FALSE(zeilen().empty());
        EXPECT_EQ(zeilen().back(), keinDreieck);
        EXPECT_EQ(w.schritt, 0);  // nothing computed from it
    }
}

TEST_F(DreiecksWerkzeug, ProbeComparesEveryComputedValueWithTheGivenOne)
{
    TDreiecksGroessenArray gr;
    const long double werte[] = {3, 4, 5, 36.86989764584402L, 53.13010235415598L, 90};
    for (int i = 0; i < 6; ++i)
        gr[dreiecksGroesse(i)] = werte[i];
    w.start[G::hoeheB] = 3.00002L;  // within 10^(-5) of its size
    // For the triangle 3, 4, 5 the bisector is wa=2*4*5*cos(alpha/2)/9=4.216, so 4.2 is off by
    // about 0.4%, far beyond the tolerance. hb equals the leg a=3 and passes despite the 3.00002.
    w.start[G::winkelHalbierendeA] = 4.2;
    EXPECT_FALSE(w.probe(gr));
    const std::vector<std::string> z = zeilen();
    // The next check steps back three elements from the end, which needs at least that many.
    ASSERT_GE(z.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(z.end() - 3, z.end()),
                ElementsAre("", "Die Probe zeigt, dass die gegebene Bedingung (wa) nicht erfüllt ist",
                            "Eine Probe ist z.B. dann erforderlich, wenn eine Umformung keine "
                            "Äquivalenzumformung ist"));
    EXPECT_EQ(w.schritt, 4);  // ha, hb, hc, wa; the rest is skipped
    EXPECT_EQ(gr[G::seitenhalbierendeA], 0);

    // Sides that form no triangle: that reason wins over the order of the
    // angles, and nothing is computed.
    w.regelListe.clear();
    // With b=4 and c=5 the side a=10 exceeds their sum of 9. The angles are still those of the old
    // triangle, so the order is violated as well.
    gr[G::seiteA] = 10;
    EXPECT_FALSE(w.probe(gr));
    EXPECT_EQ(zeilen().back(), "Die errechneten/gegebenen Seiten erfüllen nicht die "
                               "Dreiecksungleichung, d.h. sie bilden kein Dreieck");
}

TEST_F(DreiecksWerkzeug, StepWritersOfTheLaterSolvers)
{
    // The values need not belong to one triangle, since every writer uses only the quantities
    // named in its call. They are chosen so that a=3 and alpha=30° fit r=3 in both directions.
    TDreiecksGroessenArray gr;
    gr[G::seiteC] = 5;
    gr[G::seiteA] = 3;
    gr[G::winkelA] = 30;
    gr[G::radiusUmkreis] = 3;
    gr[G::flaecheDreieck] = 6;
    long double bogen = 0;
    EXPECT_EQ(w.katheteMitPythagoras(gr, G::seiteC, G::seiteA, "b"), 4);
    EXPECT_TRUE(w.winkelMitSinusdefinition(gr, G::seiteA, G::seiteC, G::winkelB, bogen));
    // The quotient 5/3 exceeds 1, so there is no angle. The call still opens its step and writes
    // the reason, which is why the numbering goes on with step 4.
    EXPECT_FALSE(w.winkelMitSinusdefinition(gr, G::seiteC, G::seiteA, G::winkelB, bogen));
    // The sine of 30° passes through a rounded conversion to radians, so this result is compared
    // with a tolerance, unlike the root of 16 above.
    EXPECT_TRUE(nahe(w.hypotenuseMitSinusdefinition(gr, G::seiteA, G::winkelA, G::seiteB), 6,
                     1e-15L));
    EXPECT_TRUE(nahe(w.seiteAusUmkreisradius(gr, G::radiusUmkreis, G::winkelA, G::seiteA), 3,
                     1e-15L));
    w.winkelAusUmkreisradius(gr, G::radiusUmkreis, G::seiteA, G::winkelA);
    EXPECT_TRUE(nahe(w.laengeAusFlaeche(gr, G::flaecheDreieck, G::seiteA, G::hoeheA), 4, 1e-15L));
    EXPECT_THAT(zeilen(),
                ElementsAre("", "1. Schritt:", "Anwendung des Satzes von Pythagoras",
                            "b=sqrt(c^2-a^2)=4", "", "2. Schritt:",
                            "Anwendung der Sinusdefinition im rechtwinkligen Dreieck",
                            "beta=arcsin(a/c)=36,869898°", "", "3. Schritt:",
                            "Da c/a=1,666667>1, ist beta=arcsin(c/a) nicht definiert", "",
                            "4. Schritt:", "Anwendung der Sinusdefinition im rechtwinkligen Dreieck",
                            "b=a/sin(alpha)=6", "", "5. Schritt:", "a=2*sin(alpha)*r=3", "",
                            "6. Schritt:", "alpha=arcsin(a/(2*r))=30°", "", "7. Schritt:",
                            "ha=2*A/a=4"));
}

TEST_F(DreiecksWerkzeug, DependencyTextsAndTheRightAngleCheck)
{
    // Every call replaces the text as a whole instead of appending to it.
    std::string text;
    w.abhaengigkeitThaleskreis(G::winkelA, G::seiteA, G::seitenhalbierendeA, text);
    // With the right angle at A the side a is the diameter of the circle through the vertices, and
    // sa runs from A to its centre.
    EXPECT_EQ(text, "alpha=90°, daher sind sa und a/2 Radien im Thaleskreis und damit gleich groß "
                    "- die Größen sind also nicht unabhängig voneinander");
    w.abhaengigkeitRechterWinkel(G::seiteB, G::winkelA, G::hoeheC, text);
    // The right angle at A makes b perpendicular to c, so b itself is the height from C.
    EXPECT_EQ(text, "Da alpha=90°, muss gelten: hc=b - die Größen sind also nicht unabhängig "
                    "voneinander");
    w.abhaengigkeitGleichschenklig(G::hoeheA, G::winkelHalbierendeA, G::seitenhalbierendeA, text);
    EXPECT_EQ(text, "Die drei Größen sind nicht voneinander unabhängig, da aus ha=wa die "
                    "Gleichschenkligkeit des Dreiecks folgt und daher gilt: ha=sa");

    TDreiecksGroessenArray gr;
    gr[G::seiteB] = 2;
    gr[G::hoeheC] = 2;
    // True means that the right angle forces this pair of lengths to be equal, whether or not the
    // values agree. The values decide only the text: 2 and 2 depend on each other, 2 and 3 admit
    // no solution. For a and ha no such equality exists, so the result is false.
    EXPECT_TRUE(w.rechterWinkelGleicheLaengen(gr, G::winkelA, G::seiteB, G::hoeheC));
    gr[G::hoeheC] = 3;
    EXPECT_TRUE(w.rechterWinkelGleicheLaengen(gr, G::winkelA, G::seiteB, G::hoeheC));
    EXPECT_FALSE(w.rechterWinkelGleicheLaengen(gr, G::winkelA, G::seiteA, G::hoeheA));
    const std::vector<std::string> z = zeilen();
    EXPECT_THAT(std::vector<std::string>(z.end() - 2, z.end()),
                ElementsAre("Wegen des rechten Winkels müssen b und hc gleich lang sein. Daher "
                            "sind die Angaben nicht unabhängig voneinander.",
                            "Wegen des rechten Winkels müssen b und hc gleich lang sein. Daher "
                            "existiert keine Lösung."));
    EXPECT_EQ(w.schritt, 0);
}

TEST_F(DreiecksWerkzeug, MessageForACombinationSolvableOnlyWithEqualValues)
{
    w.loesbarWennGleichMelden(G::hoeheA, G::winkelHalbierendeA);
    // gemeldet records that a message was issued, and the recorder of the fixture catches its text
    // instead of a message box.
    EXPECT_TRUE(w.gemeldet);
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Für diese Kombination liegt ein Lösungsverfahren vor, wenn ha=wa"));
}

// The formula texts and index helpers are called through the class name and need neither an object
// nor the fixture.
TEST(DreiecksFormeltexte, TextsAndIndexHelpers)
{
    EXPECT_EQ(TWerkzeug::cosinussatzText(G::seiteA, G::seiteB, G::seiteC, G::winkelA),
              "a^2=b^2+c^2-2*b*c*cos(alpha)");
    // The area formula takes the two sides that enclose the angle, hence a and b for gamma.
    EXPECT_EQ(TWerkzeug::flaecheSinusText(G::winkelC), "A=a*b*sin(gamma)/2");
    // The bisector from C cuts off a triangle with the side a and the angles beta and gamma/2. The
    // law of sines there gives wc, with 180°-beta-gamma/2 as the angle facing a.
    EXPECT_EQ(TWerkzeug::winkelhalbierendeSinusText(G::winkelC, G::winkelB),
              "a*sin(beta)/sin(180°-beta-gamma/2)");

    struct Paar {
        G x, y, dritte;
    };
    // All six ordered pairs are listed, since the result must not depend on the order of the
    // arguments.
    const Paar winkel[] = {
        {G::winkelA, G::winkelB, G::winkelC}, {G::winkelA, G::winkelC, G::winkelB},
        {G::winkelB, G::winkelA, G::winkelC}, {G::winkelB, G::winkelC, G::winkelA},
        {G::winkelC, G::winkelA, G::winkelB}, {G::winkelC, G::winkelB, G::winkelA},
    };
    for (const Paar& p : winkel) {
        EXPECT_EQ(TWerkzeug::dritterWinkel(p.x, p.y), p.dritte);
        // Each angle stands three places after its opposite side in the enum, so the same table
        // also checks dritteSeite: alpha and beta become a and b, and gamma becomes c.
        const G s1 = dreiecksGroesse(static_cast<int>(p.x) - 3);
        const G s2 = dreiecksGroesse(static_cast<int>(p.y) - 3);
        EXPECT_EQ(TWerkzeug::dritteSeite(s1, s2), dreiecksGroesse(static_cast<int>(p.dritte) - 3));
    }
}

}  // namespace

}  // namespace test_dreieckunit_formelnTest
