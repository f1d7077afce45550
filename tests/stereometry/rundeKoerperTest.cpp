// The sphere, the cylinder and the cone: every combination of given
// quantities against random solids, the refusals with their messages, the
// worked cases, and the drawings.

#include "stereometry/kegelZylinderUnit.h"
#include "stereometry/kugelunit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/services.h"
#include "stereometrieTestHilfe.h"

namespace test_rundeKoerperTest {

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr long double pi = stereometriePi;
using B = TBerechnungStereometrie;

// Adds nothing to KoerperTest; it gives the solver tests a suite name of their own, apart from the
// drawing tests at the end.
class RundeKoerper : public KoerperTest {};

// The solver run on the given quantities of a known solid: the values are
// put into ziel as the reader leaves them.
template <class M, class G, std::size_t N>
bool loesenMit(M& m, const std::array<long double, N>& soll, const std::vector<std::size_t>& gegeben)
{
    // Everything that is not given is zeroed first, so a quantity the solver fails to compute
    // stays 0 and cannot match the known solid by accident.
    m.ziel.fill(0);
    for (std::size_t g : gegeben)
        m.ziel[g] = soll[g];
    // The enumerators of G have to follow the order of the ziel array, because the array index is
    // cast straight to the enumerator. The order within gegeben matters too: its first entry
    // becomes eins, its second zwei.
    m.eins = static_cast<G>(gegeben[0]);
    // Decided at compile time. The sphere test passes a single index, so for a type without a
    // member zwei this branch is dropped and gegeben[1] is not read. Types that have zwei need two
    // entries in gegeben.
    if constexpr (requires { m.zwei; })
        m.zwei = static_cast<G>(gegeben[1]);
    // Step counter and solution text start empty, because the tests compare them as absolute
    // values after one run.
    m.schritt = 0;
    m.regelListe.clear();
    return m.loesen();
}

// ---- sphere ----

TEST_F(RundeKoerper, SphereFromEachQuantity)
{
    for (int i = 0; i < 20; ++i) {
        const long double r = zahl(0.1L, 100);
        // Index order for the sphere: 0 is the radius r, 1 the surface O, 2 the volume V. The same
        // numbers serve as given index here and as grid row in the worked cases.
        const TKugelGroessenArray soll{r, 4 * pi * r * r, 4 * pi / 3 * r * r * r};
        for (std::size_t g = 0; g < 3; ++g) {
            TKugelMethoden k;
            ASSERT_TRUE((loesenMit<TKugelMethoden, TKugelGroesse>(k, soll, {g})));
            for (std::size_t j = 0; j < 3; ++j)
                EXPECT_TRUE(relativGleich(k.ziel[j], soll[j])) << g << " " << j;
            // Three quantities less the one given leaves two to compute, one step for each.
            EXPECT_EQ(k.schritt, 2);
        }
    }
    // The recorder is not cleared inside the loops, so this single check covers all 60 solver
    // runs.
    EXPECT_TRUE(recorder.meldungen.empty());
}

TEST_F(RundeKoerper, SphereWorkedCasesAndReading)
{
    TKugelMethoden k;
    // The reader returns an empty string when it accepts the input and the message text when it
    // refuses.
    ASSERT_EQ(k.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKugelGroessen, {{0, "1"}})), "");
    ASSERT_TRUE(k.loesen());
    // A simple step takes three lines: a blank one, the numbered heading, and the formula with its
    // result. For r=1 the results are 4*pi=12,566371 and 4*pi/3=4,188790, written with a decimal
    // comma.
    EXPECT_THAT(zeilenVon(k.regelListe), ElementsAre("", "1. Schritt:", "Es gilt O=4*pi*r^2=12,566371", "",
                                                    "2. Schritt:", "Es gilt V=4/3*pi*r^3=4,188790"));
    TKugelMethoden o;
    // The grid accepts expressions as well as plain numbers. With O=4*pi the radius comes out as
    // sqrt(4*pi/(4*pi))=1, so the output must equal that of the case above.
    ASSERT_EQ(o.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKugelGroessen, {{1, "4*pi"}})), "");
    ASSERT_TRUE(o.loesen());
    TTestGitter aus(3);
    o.ausgabeGroessenArray(aus);
    EXPECT_THAT(aus.spalte(1), ElementsAre("1", "12,566371", "4,188790"));
    EXPECT_EQ(zeilenVon(o.regelListe)[2], "Es gilt O=4*pi*r^2. Auflösung nach r ergibt r=sqrt(O/(4*pi))=1");
    EXPECT_EQ(o.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneKugelGroessen, {{0, "1"}, {2, "3"}})),
              "Es darf nur ein Wert eingegeben werden");
}

// ---- cylinder ----

TEST_F(RundeKoerper, CylinderEveryPairGivesBackTheCylinderOrItsRefusal)
{
    // Keyed by a set, so the lookup does not depend on the order within a pair. Indices: 0 r, 1 h,
    // 2 U, 3 G, 4 M, 5 O, 6 V. The first three pairs fix r twice and leave h open. O and V
    // together lead to a cubic in r, 2*pi*r^3-O*r+2*V=0, which the solver declines.
    const std::map<std::set<std::size_t>, std::string> refusals = {
        {{0, 2}, "Die Größen sind nicht unabhängig voneinander, da U=2*pi*r"},
        {{0, 3}, "Die Größen sind nicht unabhängig voneinander, da G=pi*r^2"},
        {{2, 3}, "Die Größen sind nicht unabhängig voneinander, da U=2*pi*r und G=pi*r^2"},
        {{5, 6}, "Keine elementare Lösung vorhanden - siehe Lösungsweg"},
    };
    for (int i = 0; i < 10; ++i) {
        const long double r = zahl(0.2L, 20);
        const long double h = zahl(0.2L, 20);
        const TZylinderGroessenArray soll{r, h, 2 * pi * r, pi * r * r, 2 * pi * r * h,
                                          2 * pi * r * h + 2 * pi * r * r, pi * r * r * h};
        // Two out of seven gives 21 pairs: four are refused, and the other 17 must reproduce the
        // whole cylinder.
        for (const auto& paar : kombinationen(7, 2)) {
            SCOPED_TRACE(testing::Message() << paar[0] << "," << paar[1] << " r=" << static_cast<double>(r)
                                            << " h=" << static_cast<double>(h));
            // A refused pair leaves its message in the recorder, and the next pair expects either
            // none or exactly its own.
            recorder.meldungen.clear();
            TZylinderMethoden z;
            const bool geloest = loesenMit<TZylinderMethoden, TZylinderGroesse>(z, soll, paar);
            const auto it = refusals.find({paar[0], paar[1]});
            if (it != refusals.end()) {
                EXPECT_FALSE(geloest);
                EXPECT_THAT(recorder.meldungen, ElementsAre(it->second));
                // For the cylinder a refusal comes before any step is counted, also for U and G,
                // where the cone behaves differently.
                EXPECT_EQ(z.schritt, 0);
                // Of the refused pairs, O and V is the one that starts with 5. Its message points
                // to the solution text, so the flag has to be set there and stay unset for the
                // dependent pairs. This relies on the smaller index coming first in paar.
                EXPECT_EQ(z.loesungswegInsMemo, paar[0] == 5);
                continue;
            }
            ASSERT_TRUE(geloest);
            EXPECT_TRUE(recorder.meldungen.empty());
            // The two given values are compared as well, so a solver that overwrites its input
            // with something else fails here.
            for (std::size_t j = 0; j < 7; ++j)
                EXPECT_TRUE(relativGleich(z.ziel[j], soll[j])) << j << ": " << static_cast<double>(z.ziel[j]);
        }
    }
}

TEST_F(RundeKoerper, CylinderWorkedCaseAndRefusals)
{
    TZylinderMethoden z;
    ASSERT_EQ(z.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneZylinderGroessen, {{0, "1"}, {1, "2"}})), "");
    ASSERT_TRUE(z.loesen());
    // Seven quantities less the two given.
    EXPECT_EQ(z.schritt, 5);
    TTestGitter aus(7);
    z.ausgabeGroessenArray(aus);
    // With r=1 and h=2: U=2*pi, G=pi, M=4*pi, O=4*pi+2*pi=6*pi and V=2*pi.
    EXPECT_THAT(aus.spalte(1),
                ElementsAre("1", "2", "6,283185", "3,141593", "12,566371", "18,849556", "6,283185"));

    struct Fall {
        std::map<int, std::string> werte;
        std::string meldung;
    };
    // Both inputs can be read but sit exactly on the limit, so the comparisons have to be strict.
    // With r=1 the two base circles already take 2*pi, which leaves h=0; with M=O nothing is left
    // for the base circles and r would be 0.
    const std::vector<Fall> faelle = {
        {{{0, "1"}, {5, "2*pi"}}, "Die Oberfläche muss größer als 2*pi*r^2=6,283185 sein"},
        {{{4, "3"}, {5, "3"}}, "Der Mantel muss kleiner als die Oberfläche sein"},
    };
    for (const Fall& f : faelle) {
        recorder.meldungen.clear();
        TZylinderMethoden k;
        ASSERT_EQ(k.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneZylinderGroessen, f.werte)), "");
        EXPECT_FALSE(k.loesen());
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
    }
    // U and M: r from U, h from M; U and M are not computed again.
    TZylinderMethoden um;
    ASSERT_EQ(um.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneZylinderGroessen, {{2, "2*pi"}, {4, "4*pi"}})), "");
    ASSERT_TRUE(um.loesen());
    EXPECT_EQ(um.schritt, 5);
    // Formula lines are at index 2, 5, 8 and so on, as long as a step has three lines. Here
    // r=2*pi/(2*pi)=1 and then h=4*pi/(2*pi*1)=2.
    const std::vector<std::string> zeilen = zeilenVon(um.regelListe);
    EXPECT_EQ(zeilen[2], "Die Formel für den Umfang wird nach r aufgelöst: r=U/(2*pi)=1");
    EXPECT_EQ(zeilen[5], "Für den Mantel M gilt M=2*pi*r*h, also h=M/(2*pi*r)=2");
    // z is the cylinder solved from r and h at the top of this test: five steps of three lines.
    EXPECT_EQ(zeilenVon(z.regelListe).size(), 15u);
    EXPECT_EQ(TZylinderMethoden().tryStringGridEingabeToGroessenArray(eingabeGitter(
                  B::berechneZylinderGroessen, {{0, "1"}, {1, "2"}, {2, "3"}})),
              "Es müssen genau zwei Werte eingegeben werden");
}

// ---- cone ----

TEST_F(RundeKoerper, ConeEveryPairGivesBackTheConeOrItsRefusal)
{
    const std::string abh = "Die Größen sind nicht unabhängig voneinander, da ";
    // Indices: 0 r, 1 h, 2 s, 3 U, 4 alpha, 5 gamma, 6 G, 7 M, 8 O, 9 V. The two angles fix the
    // shape but not the size. With s and V, putting r^2=s^2-h^2 into the volume gives a cubic in
    // h.
    const std::map<std::set<std::size_t>, std::string> refusals = {
        {{0, 3}, abh + "U=2*pi*r"},
        {{0, 6}, abh + "G=pi*r^2"},
        {{3, 6}, abh + "U=2*pi*r und G=pi*r^2"},
        {{4, 5}, abh + "alpha=90°-gamma/2"},
        {{2, 9}, "Keine elementare Lösung - siehe Lösungsweg"},
        {{7, 9}, "Keine elementare Lösung vorhanden"},
        {{8, 9}, "Keine elementare Lösung vorhanden"},
    };
    for (int i = 0; i < 10; ++i) {
        const long double r = zahl(0.5L, 10);
        const long double h = zahl(0.5L, 10);
        const long double s = std::sqrt(r * r + h * h);
        // alpha is the angle between base and side, in degrees as the solver expects. The opening
        // angle at the tip follows as 180-2*alpha, since the axial section is an isosceles
        // triangle.
        const long double alpha = std::atan(h / r) * 180 / pi;
        const TKegelGroessenArray soll{r,          h,          s,      2 * pi * r,
                                       alpha,      180 - 2 * alpha,    pi * r * r,
                                       pi * r * s, pi * r * s + pi * r * r, pi / 3 * r * r * h};
        // Two out of ten gives 45 pairs, of which seven are refused and 38 solved.
        for (const auto& paar : kombinationen(10, 2)) {
            SCOPED_TRACE(testing::Message() << paar[0] << "," << paar[1] << " r=" << static_cast<double>(r)
                                            << " h=" << static_cast<double>(h));
            recorder.meldungen.clear();
            TKegelMethoden k;
            const bool geloest = loesenMit<TKegelMethoden, TKegelGroesse>(k, soll, paar);
            const auto it = refusals.find({paar[0], paar[1]});
            if (it != refusals.end()) {
                EXPECT_FALSE(geloest);
                EXPECT_THAT(recorder.meldungen, ElementsAre(it->second));
                // U and G: the radius from U is written before the refusal.
                EXPECT_EQ(k.schritt, paar[0] == 3 ? 1 : 0);
                // Set for s and V, whose message refers to the solution text. The other two pairs
                // without an elementary solution leave it unset.
                EXPECT_EQ(k.loesungswegInsMemo, paar[0] == 2);
                continue;
            }
            ASSERT_TRUE(geloest);
            EXPECT_TRUE(recorder.meldungen.empty());
            for (std::size_t j = 0; j < 10; ++j)
                EXPECT_TRUE(relativGleich(k.ziel[j], soll[j])) << j << ": " << static_cast<double>(k.ziel[j]);
        }
    }
}

TEST_F(RundeKoerper, ConeWorkedCase)
{
    TKegelMethoden k;
    ASSERT_EQ(k.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKegelGroessen, {{0, "3"}, {1, "4"}})),
              "");
    ASSERT_TRUE(k.loesen());
    // Ten quantities less the two given.
    EXPECT_EQ(k.schritt, 8);
    TTestGitter aus(10);
    k.ausgabeGroessenArray(aus);
    // The 3-4-5 triangle makes the values easy to check: U=6*pi, G=9*pi, M=15*pi, O=24*pi,
    // V=12*pi.
    EXPECT_THAT(aus.spalte(1), ElementsAre("3", "4", "5", "18,849556", "53,130102", "73,739795", "28,274334",
                                           "47,123890", "75,398224", "37,699112"));
    const std::vector<std::string> z = zeilenVon(k.regelListe);
    EXPECT_EQ(z[2], "Anwendung des Satzes von Pythagoras im Teildreieck aus s, r und h:");
    EXPECT_EQ(z[10], "Anwendung der Tangensdefinition im rechtwinkligen Dreieck mit den Katheten r, h: "
                    "alpha=arctan(h/r)=53,130102°");
    // The step for gamma has two text lines, at index 13 and 14, so positions in the cone's text
    // cannot be counted in threes. The end iterator is exclusive.
    EXPECT_THAT(std::vector<std::string>(z.begin() + 13, z.begin() + 15),
                ElementsAre("Anwendung des Winkelsummensatzes im rechtwinkligen Dreieck: gamma/2=90°-alpha",
                            "Also: gamma=73,739795°"));

    // s and an angle give the cone back.
    for (const std::map<int, std::string>& werte :
         {std::map<int, std::string>{{2, "5"}, {4, "53,130102"}}, {{2, "5"}, {5, "73,739795"}}}) {
        TKegelMethoden w;
        ASSERT_EQ(w.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKegelGroessen, werte)), "");
        ASSERT_TRUE(w.loesen());
        // The angles are typed with six decimals. That rounding moves r and h by less than 1e-7,
        // hence an absolute tolerance instead of relativGleich.
        EXPECT_NEAR(static_cast<double>(w.ziel[0]), 3, 1e-6);
        EXPECT_NEAR(static_cast<double>(w.ziel[1]), 4, 1e-6);
    }

    // The lines of an angle with the mantle.
    TKegelMethoden am;
    ASSERT_EQ(am.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneKegelGroessen, {{4, "60"}, {7, "2*pi"}})), "");
    ASSERT_TRUE(am.loesen());
    const std::vector<std::string> amZeilen = zeilenVon(am.regelListe);
    // cos(60°)=0,5, so r=sqrt(2*pi*0,5/pi)=1; s is then 2 and pi*r*s gives the mantle 2*pi back.
    EXPECT_THAT(std::vector<std::string>(amZeilen.begin() + 2, amZeilen.begin() + 4),
                ElementsAre("Es gilt s=r/cos(alpha). Einsetzen in M=pi*r*s ergibt M=pi*r^2/cos(alpha)",
                            "Also r=sqrt(M*cos(alpha)/pi)=1"));
}

TEST_F(RundeKoerper, ConeRefusals)
{
    // A case is refused either by the reader or by the solver. If lesen is set, the remaining
    // fields are not looked at; an empty letzteZeile means the solution text is not checked.
    struct Fall {
        std::map<int, std::string> werte;
        std::string lesen;    // the reader's message
        std::string meldung;  // else the solver's
        bool memo = false;
        std::string letzteZeile;
    };
    // Apart from the mantle of 20, the refused values lie exactly on their limit: 90°, 180°, s=r,
    // M=G and M=O. For s=2 and M=20 the radius would be 20/(2*pi), about 3,18, and so longer than
    // the side.
    const std::vector<Fall> faelle = {
        {{{4, "90"}, {0, "1"}}, "Der Basiswinkel muss zwischen 0° und 90° liegen", "", false, ""},
        {{{5, "180"}, {0, "1"}}, "Der Öffnungswinkel muss zwischen 0° und 180° liegen", "", false, ""},
        {{{0, "2"}, {2, "2"}}, "", "Die Seite s muss länger als der Radius r sein", false,
         "Um h zu berechnen, muss s größer als r=2 sein (in einem rechtwinkligen Dreieck ist die Hypotenuse "
         "größer als eine Kathete)"},
        {{{0, "2"}, {7, "4*pi"}}, "",
         "Damit ein Kegel entsteht, muss der Mantel größer als die Grundfläche G=pi*r^2=12,566371 sein", false, ""},
        {{{2, "2"}, {7, "20"}}, "", "Der Mantel muss kleiner als 12,566371 sein, damit s größer als r wird - siehe Lösungsweg",
         true, "Es gilt r=M/(pi*s). Aus r<s folgt also M/(pi*s)<s bzw. M<pi*s^2=12,566371"},
        {{{7, "5"}, {8, "5"}}, "", "Die Oberfläche muss größer als der Mantel sein", false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.lesen + f.meldung);
        recorder.meldungen.clear();
        TKegelMethoden k;
        const std::string gelesen =
            k.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKegelGroessen, f.werte));
        EXPECT_EQ(gelesen, f.lesen);
        // Input the reader refused is not handed to the solver.
        if (!gelesen.empty())
            continue;
        EXPECT_FALSE(k.loesen());
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        EXPECT_EQ(k.loesungswegInsMemo, f.memo);
        if (!f.letzteZeile.empty()) {
            EXPECT_EQ(zeilenVon(k.regelListe).back(), f.letzteZeile);
        }
    }
    // Counterpart to the refused 90°: just inside the limit the cone must still be solved,
    // although it is very steep, with h=tan(89,9°), about 573 for r=1.
    TKegelMethoden fast;
    EXPECT_EQ(fast.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneKegelGroessen, {{0, "1"}, {4, "89,9"}})), "");
    EXPECT_TRUE(fast.loesen());
}

// ---- drawings ----

class RundeKoerperZeichnen : public testing::Test {
protected:
    // googletest calls this once, before the first test of this suite.
    static void SetUpTestSuite() { guiAnwendung(); }
};

TEST_F(RundeKoerperZeichnen, CylinderConeAndSphereWithTheirLines)
{
    TZylinderMethoden z;
    // The solver is not run here. Radius and height are set directly and the other quantities stay
    // 0, so the expected drawing has to come from r=2 and h=5 alone.
    z.ziel = {2, 5, 0, 0, 0, 0, 0};
    TTestZeichnung zz;
    z.GroessenZeichnenInit(zz, {true, false});
    EXPECT_THAT(befehle(zz.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Roehre, 0},
                                                std::pair{TZeichnenR3::zeichneR3Strecke, 3}));
    // A height of 5 with the top circle at z=2 puts the base at z=-3.
    EXPECT_EQ(zz.szene().roehre1.deckkreis.mittelpunkt, (TVektorR3{0, 0, 2}));
    EXPECT_EQ(zz.szene().roehre1.grundkreis.radius, 2);
    EXPECT_EQ(zz.gitterGezeigt, 1);
    EXPECT_EQ(zz.gestartet, 1);

    TKegelMethoden k;
    // ziel is not filled in: with muster set, the drawing has to come from a built-in sample cone.
    k.muster = true;
    TTestZeichnung kz;
    k.GroessenZeichnenInit(kz, {});
    EXPECT_THAT(befehle(kz.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Kegel, 0},
                                                std::pair{TZeichnenR3::zeichneR3Strecke, 1},
                                                std::pair{TZeichnenR3::zeichneR3Strecke, 2},
                                                std::pair{TZeichnenR3::zeichneR3Strecke, 3}));
    EXPECT_EQ(kz.szene().kegel1.spitze, (TVektorR3{0, 0, 10}));
    // The number next to zeichneR3Strecke in the command list is the one handed to slot. Segment 3
    // is the side of the sample cone, from the tip at z=10 to the base edge at z=-10, so the
    // height is 20 and the radius 7,5.
    EXPECT_EQ(slot(kz.szene().farbStreckenR3Feld, 3).strecke, (TPunktePaarR3{{0, 0, 10}, {7.5L, 0, -10}}));
    EXPECT_EQ(slot(kz.szene().farbStreckenR3Feld, 3).name1, "S");
    // Drawing the sample uses the flag up; it has to be set again for another sample.
    EXPECT_FALSE(k.muster);
    EXPECT_EQ(k.mittlererPunkt, (TVektorR3{0, 0, -3}));

    TKugelMethoden u;
    u.ziel = {3, 0, 0};
    TTestZeichnung uz;
    u.GroessenZeichnenInit(uz, {true});
    // The sphere's command carries the number 1 although its data is at index 0 of kugelDatenFeld,
    // unlike the cylinder and cone commands, which carry 0.
    EXPECT_THAT(befehle(uz.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Kugel, 1},
                                                std::pair{TZeichnenR3::zeichneR3Strecke, 1}));
    EXPECT_EQ(uz.szene().kugelDatenFeld[0].ku, (TKugel{{0, 0, 0}, 3}));
    // The segment ends on the sphere, at distance r=3 from the centre in the origin.
    EXPECT_EQ(slot(uz.szene().farbStreckenR3Feld, 1).strecke.punkt2, (TVektorR3{3, 0, 0}));
    EXPECT_EQ(u.mittlererPunkt, (TVektorR3{0, 0, -3}));
}

}  // namespace

}  // namespace test_rundeKoerperTest
