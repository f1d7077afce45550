// The conical frustum: every triple of given quantities against random
// frusta, the consistency messages, the worked cases, a top radius that
// comes out not positive, and the drawing.

#include "stereometry/kegelZylinderUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "stereometrieTestHilfe.h"

namespace test_kegelStumpfTest {

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr long double pi = stereometriePi;
using B = TBerechnungStereometrie;
using K = TKegelStumpfGroesse;
using Z = TZeichnenR3;

// Computes the reference frustum directly from r1, r2 and h, independently of the solver. The
// caller must pass r1 > r2: equal radii would divide by zero in the angle, and a larger r2 would
// make the angle negative. For r1=5, r2=2, h=4 it gives s=5, alpha=53,13°, M=35*pi, O=64*pi and
// V=52*pi.
TKegelStumpfGroessenArray kegelStumpf(long double r1, long double r2, long double h)
{
    const long double s = std::sqrt(h * h + (r1 - r2) * (r1 - r2));
    const long double m = pi * (r1 + r2) * s;
    // The order of this list is the numbering used everywhere below: the indices in a triple, the
    // rows of the input maps and the elements of ziel. Moving an entry would make the tests
    // compare different quantities.
    return {r1,         r2, h, s, std::atan(h / (r1 - r2)) * 180 / pi, 2 * pi * r1, 2 * pi * r2, pi * r1 * r1,
            pi * r2 * r2, m, m + pi * (r1 * r1 + r2 * r2), pi * h / 3 * (r1 * r1 + r1 * r2 + r2 * r2)};
}

class KegelStumpf : public KoerperTest {};

// Each radius has three names (radius, circumference, area): a triple that
// names one twice is refused as dependent, h, s and alpha together as
// dependent by sin(alpha)=h/s; every other triple gives back the frustum.
TEST_F(KegelStumpf, EveryTripleGivesBackTheFrustumOrItsRefusal)
{
    // Tells which radius a quantity stands for: 1 for r1, U1, G1, 2 for r2, U2, G2, and 0 for h, s
    // and alpha, which fix neither radius alone.
    const auto radius = [](std::size_t g) { return g == 0 || g == 5 || g == 7 ? 1 : g == 1 || g == 6 || g == 8 ? 2 : 0; };
    for (int i = 0; i < 20; ++i) {
        // The factor for r2 stays below one, so r1 > r2 holds for each frustum and the messages
        // about the order of the radii cannot mix with the ones expected here.
        const long double r1 = zahl(0.5L, 20);
        const TKegelStumpfGroessenArray soll = kegelStumpf(r1, zahl(0.05L, 0.95L) * r1, zahl(0.5L, 20));
        // Only the first nine quantities can be given; M, O and V are results. Of the 84 possible
        // triples, 38 name a radius twice, one is h, s, alpha, and the remaining 45 must be
        // solved.
        for (const auto& tripel : kombinationen(9, 3)) {
            SCOPED_TRACE(testing::Message() << tripel[0] << "," << tripel[1] << "," << tripel[2]);
            // The recorder outlives the single triple, so without this the message counts below
            // would include earlier refusals.
            recorder.meldungen.clear();
            TKegelStumpfMethoden k;
            const bool geloest = gegebenLoesen(k, soll, tripel);
            int grund = 0;
            int deck = 0;
            for (std::size_t g : tripel) {
                grund += radius(g) == 1;
                deck += radius(g) == 2;
            }
            // Refused even though the values agree with each other, because the second name of a
            // radius adds no information: r1, U1 and h leave r2 open. Just the common middle of
            // the message is compared, since its beginning and end depend on the pair.
            if (grund > 1 || deck > 1) {
                EXPECT_FALSE(geloest);
                ASSERT_EQ(recorder.meldungen.size(), 1u);
                EXPECT_THAT(recorder.meldungen[0], testing::HasSubstr("sind nicht unabhängig voneinander, da "));
                continue;
            }
            if (grund + deck == 0) {
                EXPECT_FALSE(geloest);
                EXPECT_THAT(recorder.meldungen,
                            ElementsAre("Die Größen sind nicht unabhängig voneinander, da sin(alpha)=h/s"));
                continue;
            }
            ASSERT_TRUE(geloest);
            EXPECT_TRUE(recorder.meldungen.empty());
            // Runs over all twelve values, so the given ones must survive the solving unchanged
            // and M, O and V are checked too.
            for (std::size_t j = 0; j < 12; ++j)
                EXPECT_TRUE(relativGleich(k.ziel[j], soll[j])) << j << ": " << static_cast<double>(k.ziel[j]);
        }
    }
}

// The same frusta with lengths of 1e-6 and 1e6: every solvable triple gives
// back the same shape. r1 = 0,00001, r2 = 0,00000999999, h = 0,0000049014
// is nearly a cylinder: s exceeds h by 1e-17, which a fixed bound of 1e-16
// took for equal, so that its base angle came out 0.
TEST_F(KegelStumpf, TinyAndHugeFrustaKeepTheirShape)
{
    for (int i = 0; i < 8; ++i) {
        const long double r1 = zahl(0.5L, 20);
        const long double r2 = zahl(0.05L, 0.95L) * r1;
        const long double h = zahl(0.5L, 20);
        // Multiplying the three lengths by the same m leaves the angle as it is, while areas grow
        // with m^2 and the volume with m^3, so bounds that ignore the size of the solid would show
        // up here.
        for (long double m : {1e-6L, 1e6L}) {
            const TKegelStumpfGroessenArray soll = kegelStumpf(r1 * m, r2 * m, h * m);
            for (const auto& tripel : kombinationen(9, 3)) {
                SCOPED_TRACE(testing::Message() << tripel[0] << "," << tripel[1] << "," << tripel[2] << " Maßstab "
                                                << static_cast<double>(m));
                recorder.meldungen.clear();
                TKegelStumpfMethoden k;
                // Which triples may be refused is not worked out again here; a refusal passes if
                // its single message speaks of dependence. One for another reason, such as a
                // radius wrongly taken as not positive, fails.
                if (!gegebenLoesen(k, soll, tripel)) {
                    // Only the dependent triples (each refused at scale 1).
                    ASSERT_EQ(recorder.meldungen.size(), 1u);
                    EXPECT_THAT(recorder.meldungen[0], testing::HasSubstr("nicht unabhängig voneinander"));
                    continue;
                }
                for (std::size_t j = 0; j < 12; ++j)
                    EXPECT_TRUE(relativGleich(k.ziel[j], soll[j])) << j << ": " << static_cast<double>(k.ziel[j]);
            }
        }
    }
    TKegelStumpfMethoden k;
    // Here r1-r2 is 1e-11, so tan(alpha)=h/(r1-r2)=490140 and alpha falls short of 90° by about
    // 0,000117°. Six decimals are enough to tell the result 89,999883 from a right angle.
    const TKegelStumpfGroessenArray fast = kegelStumpf(1e-5L, 0.999999e-5L, 4.9014e-6L);
    ASSERT_TRUE(gegebenLoesen(k, fast, {0, 1, 2}));
    EXPECT_TRUE(relativGleich(k.ziel[4], fast[4]));
    EXPECT_EQ(floatToStrGerundet(6, k.ziel[4]), "89,999883");
}

// Takes the typed texts by input row, reads them and solves. False can mean a failed reading or a
// refused solution, but a reading error also fails the test here, so callers that expect false
// really see a refusal by loesen.
bool rechnen(TKegelStumpfMethoden& k, const std::map<int, std::string>& werte)
{
    const std::string fehler =
        k.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKegelstumpfGroessen, werte));
    EXPECT_EQ(fehler, "");
    // One calculator may be used for several runs; the step count and the worked lines have to
    // start empty, or the numbering would continue from the previous run.
    k.schritt = 0;
    k.regelListe.clear();
    return fehler.empty() && k.loesen();
}

TEST_F(KegelStumpf, WorkedCases)
{
    TKegelStumpfMethoden k;
    ASSERT_TRUE(rechnen(k, {{0, "5"}, {1, "2"}, {2, "4"}}));
    TTestGitter aus(12);
    k.ausgabeGroessenArray(aus);
    EXPECT_THAT(aus.spalte(1), ElementsAre("5", "2", "4", "5", "53,130102", "31,415927", "12,566371", "78,539816",
                                           "12,566371", "109,955743", "201,061930", "163,362818"));
    // s and alpha, then U1, U2, G1, G2, M, O, V.
    EXPECT_EQ(k.schritt, 9);
    EXPECT_EQ(zeilenVon(k.regelListe).back(), "Es gilt V=pi*h/3*(r1^2+r1*r2+r2^2)=163,362818");
    EXPECT_THAT(zeilenVon(k.regelListe),
                testing::IsSupersetOf({"Für den Inhalt G1 der Grundfläche gilt G1=pi*r1^2=78,539816",
                                       "Für den Inhalt G2 der Deckfläche gilt G2=pi*r2^2=12,566371"}));

    TKegelStumpfMethoden w;
    // The angle is typed with six decimals only, so h=3*tan(alpha) cannot come out as exactly 4;
    // the tolerance of 1e-5 is far wider than this rounding.
    ASSERT_TRUE(rechnen(w, {{0, "5"}, {1, "2"}, {4, "53,130102"}}));
    EXPECT_NEAR(static_cast<double>(w.wert(K::kstHoehe)), 4, 1e-5);

    // U1 becomes r1 in the first step; r2 follows from h and s.
    TKegelStumpfMethoden u;
    // Input cells may hold terms: 10*pi gives r1=5. Then r=sqrt(s^2-h^2)=3 and r2=5-3=2.
    ASSERT_TRUE(rechnen(u, {{5, "10*pi"}, {2, "4"}, {3, "5"}}));
    const std::vector<std::string> z = zeilenVon(u.regelListe);
    // A step starts with an empty line and its heading, so the first formula is the third line.
    EXPECT_THAT(std::vector<std::string>(z.begin(), z.begin() + 3), ElementsAre("", "1. Schritt:", "Es gilt r1=U1/(2*pi)=5"));
    EXPECT_NE(std::find(z.begin(), z.end(), "Also r2=r1-r=2"), z.end());
    EXPECT_NEAR(static_cast<double>(u.wert(K::kstDeckradius)), 2, 1e-15);
    EXPECT_TRUE(recorder.meldungen.empty());
}

// r1, h and s (or alpha with h or s) whose slant reaches past the axis.
TEST_F(KegelStumpf, TopRadiusThatIsNotPositiveIsRefused)
{
    // The horizontal reach of the slant exceeds r1=2 in each case: sqrt(25-9)=4 gives r2=-2,
    // 3/tan(30°)=5,20 gives -3,20, and 5*cos(30°)=4,33 gives -2,33. The last case is the first one
    // again with r1 taken from G1=4*pi.
    const std::vector<std::map<int, std::string>> faelle = {
        {{0, "2"}, {2, "3"}, {3, "5"}},
        {{0, "2"}, {2, "3"}, {4, "30"}},
        {{0, "2"}, {3, "5"}, {4, "30"}},
        {{7, "4*pi"}, {2, "3"}, {3, "5"}},
    };
    for (const auto& werte : faelle) {
        recorder.meldungen.clear();
        TKegelStumpfMethoden k;
        EXPECT_FALSE(rechnen(k, werte));
        EXPECT_THAT(recorder.meldungen, ElementsAre("Es existiert keine Lösung - siehe Lösungsweg"));
        // This refusal is found during the calculation, so the steps up to it are kept and shown,
        // and the last line carries the reason that the short message only points to.
        EXPECT_TRUE(k.loesungswegInsMemo);
        EXPECT_EQ(zeilenVon(k.regelListe).back(), "Der errechnete Wert für r2 ist nicht positiv. Daher gibt es keine Lösung");
    }
}

TEST_F(KegelStumpf, ConsistencyMessages)
{
    const std::string nicht = " sind nicht unabhängig voneinander, da ";
    const std::string pi2 = "6,283185";  // 2*pi
    // Pairs the typed values with the messages in their expected order. Several cases sit exactly
    // on the limit, such as r1=1 with U2=2*pi, which means r2=r1: a cylinder is refused as well. A
    // pair naming the same radius is reported as dependent even if its values contradict each
    // other, like r1=2 with U1=1.
    const std::vector<std::pair<std::map<int, std::string>, std::vector<std::string>>> faelle = {
        {{{0, "2"}, {1, "5"}, {2, "1"}}, {"r1 muss größer als r2 sein"}},
        {{{0, "2"}, {5, "1"}, {2, "1"}}, {"U1 und r1" + nicht + "U1=2*pi*r1"}},
        {{{0, "2"}, {6, "1"}, {8, "1"}}, {"U2 und G2" + nicht + "beide nur von r2 abhängen"}},
        {{{0, "1"}, {6, "2*pi"}, {2, "1"}}, {"U2 muss kleiner als " + pi2 + " sein, damit r2 kleiner als r1 ist"}},
        {{{0, "2"}, {7, "1"}, {2, "1"}}, {"G1 und r1" + nicht + "G1=pi*r1^2"}},
        {{{0, "1"}, {8, "pi"}, {2, "1"}}, {"G2 muss kleiner als 3,141593 sein, damit r2 kleiner als r1 ist"}},
        {{{1, "1"}, {5, "20"}, {7, "20"}}, {"U1 und G1" + nicht + "beide nur von r1 abhängen"}},
        {{{1, "1"}, {5, "2*pi"}, {2, "1"}}, {"U1 muss größer als " + pi2 + " sein, damit r1 größer als r2 ist"}},
        {{{1, "1"}, {6, "1"}, {2, "1"}}, {"U2 und r2" + nicht + "U2=2*pi*r2"}},
        {{{1, "1"}, {7, "pi"}, {2, "1"}}, {"G1 muss größer als 3,141593 sein, damit r1 größer als r2 ist"}},
        {{{1, "1"}, {8, "1"}, {2, "1"}}, {"G2 und r2" + nicht + "G2=pi*r2^2"}},
        // Two messages in the group of U1.
        {{{5, "2"}, {6, "2"}, {7, "1"}}, {"U1 muss größer als U2 sein", "U1 und G1" + nicht + "beide nur von r1 abhängen"}},
        {{{5, "2*pi"}, {8, "pi"}, {2, "1"}}, {"G2 muss kleiner als 3,141593 sein, damit r2 kleiner als r1=1 ist"}},
        {{{6, "2*pi"}, {7, "pi"}, {2, "1"}}, {"G1 muss größer als 3,141593 sein, damit r1 größer als r2=1 ist"}},
        {{{6, "1"}, {8, "1"}, {2, "1"}}, {"U2 und G2" + nicht + "beide nur von r2 abhängen"}},
        {{{7, "3"}, {8, "3"}, {2, "1"}}, {"G1 muss größer als G2 sein"}},
        // The two last tests together.
        {{{2, "4"}, {3, "3"}, {4, "95"}},
         {"Der Basiswinkel muss zwischen 0° und 90° liegen", "Die Seitenkante muss länger als die Höhe sein"}},
    };
    for (const auto& [werte, meldungen] : faelle) {
        SCOPED_TRACE(meldungen.front());
        recorder.meldungen.clear();
        TKegelStumpfMethoden k;
        EXPECT_FALSE(rechnen(k, werte));
        // Number and order of the messages both count. For h=4, s=3, alpha=95 the two range
        // messages appear without the dependence message that the same three quantities give when
        // their values are valid.
        EXPECT_THAT(recorder.meldungen, ElementsAreArray(meldungen));
        // These refusals come before the first step, so there is nothing to show in the memo,
        // unlike a top radius that turns out not positive.
        EXPECT_TRUE(k.regelListe.empty());
        EXPECT_FALSE(k.loesungswegInsMemo);
    }
    // A wrong number of values is reported by the reader as its return value, so loesen is not
    // needed to detect it.
    EXPECT_EQ(TKegelStumpfMethoden().tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneKegelstumpfGroessen, {{0, "4"}, {1, "2"}})),
              "Es müssen genau drei Werte eingegeben werden");
}

class KegelStumpfZeichnen : public testing::Test {
protected:
    static void SetUpTestSuite() { guiAnwendung(); }
};

TEST_F(KegelStumpfZeichnen, AfterAComputationAndAsSample)
{
    TKegelStumpfMethoden k;
    // The result is set directly, so the drawing is tested without depending on the solver.
    k.ziel = kegelStumpf(5, 2, 4);
    TTestZeichnung z;
    // With these flags just segments 3 and 4 join the tube, which is drawn first.
    k.GroessenZeichnenInit(z, {false, true, false, true});
    EXPECT_THAT(befehle(z.ausgabe), ElementsAre(std::pair{Z::zeichneR3Roehre, 0}, std::pair{Z::zeichneR3Strecke, 3},
                                               std::pair{Z::zeichneR3Strecke, 4}));
    EXPECT_EQ(z.gitterGezeigt, 1);
    const TRoehre& r = z.szene().roehre1;
    // The radii appear unscaled, in the units of the calculation.
    EXPECT_EQ(r.grundkreis.radius, 5);
    EXPECT_EQ(r.deckkreis.radius, 2);
    EXPECT_NEAR(static_cast<double>(r.deckkreis.mittelpunkt.z), 1, 1e-15);
    EXPECT_EQ(slot(z.szene().farbStreckenR3Feld, 3).name2, "K2");

    TKegelStumpfMethoden m;
    // The sample needs no solved values: ziel is left unset here, and segments 1 to 5 are expected
    // although no flag is passed.
    m.muster = true;
    TTestZeichnung zm;
    m.GroessenZeichnenInit(zm, {});
    std::vector<std::pair<Z, int>> soll = {{Z::zeichneR3Roehre, 0}};
    for (int i = 1; i <= 5; ++i)
        soll.emplace_back(Z::zeichneR3Strecke, i);
    EXPECT_EQ(befehle(zm.ausgabe), soll);
    const TFarbStreckeR3& fuss = slot(zm.szene().farbStreckenR3Feld, 5);
    EXPECT_EQ(fuss.name2, "R1");
    EXPECT_NEAR(static_cast<double>(fuss.strecke.punkt2.z), -10, 1e-15);
    EXPECT_NEAR(static_cast<double>(fuss.strecke.punkt2.x), 5, 1e-15);
    // Drawing the sample clears the flag, so the next drawing by the same object is an ordinary
    // one unless it is set again.
    EXPECT_FALSE(m.muster);
    EXPECT_EQ(m.mittlererPunkt, (TVektorR3{0, 0, -3}));
}

}  // namespace

}  // namespace test_kegelStumpfTest
