// The prism and the cuboid: every combination of given quantities against
// random solids, the refusals with their messages, the worked cases, and
// the drawings.

#include "stereometry/prismenUnit.h"
#include "stereometry/quaderUnit.h"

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

namespace test_eckigeKoerperTest {

using testing::ElementsAre;

namespace {

constexpr long double pi = stereometriePi;
using B = TBerechnungStereometrie;

// Adds nothing to KoerperTest; it gives the computing tests of prism and cuboid a common suite
// name.
class EckigeKoerper : public KoerperTest {};

// ---- prism ----

TPrismenGroessenArray prisma(int n, long double a, long double h)
{
    // The base splits into n isosceles triangles with base a and height (a/2)/tan(pi/n), so the
    // area is n*a^2/(4*tan(pi/n)). A square with a = 2 gives 16/4 = 4.
    const long double g = n * a * a / (4 * std::tan(pi / n));
    // The order a, h, U, G, lateral surface, O, V fixes the indices 0 to 6 by which the tests
    // below name the given quantities. For n = 4, a = 2, h = 3 the array is 2, 3, 8, 4, 24, 32,
    // 12.
    return {a, h, n * a, g, n * a * h, n * a * h + 2 * g, g * h};
}

// Sets up by hand what loesen needs and skips the text input, so the given values keep their full
// precision. gegeben must hold at least two indices.
bool prismaLoesen(TPrismenMethoden& p, int n, const TPrismenGroessenArray& soll,
                  const std::vector<std::size_t>& gegeben)
{
    // Everything not given is 0, so a quantity that loesen leaves out shows up as a wrong value
    // and not as a copy of the expected one.
    p.ziel.fill(0);
    for (std::size_t g : gegeben)
        p.ziel[g] = soll[g];
    p.n = n;
    // The index is cast straight to the enumeration, so its values must follow the order of the
    // array.
    p.eins = static_cast<TPrismenGroesse>(gegeben[0]);
    p.zwei = static_cast<TPrismenGroesse>(gegeben[1]);
    p.schritt = 0;
    p.regelListe.clear();
    return p.loesen();
}

TEST_F(EckigeKoerper, PrismEveryPairGivesBackThePrismOrItsRefusal)
{
    const std::string abh = "Die Größen sind nicht unabhängig voneinander, da ";
    // The keys are sets, so the order within a pair doesn't matter. For a fixed n, U and G depend
    // on a alone, and two of a, U and G leave h open. O and V do determine the prism, but lead to
    // a cubic equation for a.
    const std::map<std::set<std::size_t>, std::string> refusals = {
        {{0, 2}, abh + "U nur von a abhängt (bei vorgegebenem n)"},
        {{0, 3}, abh + "G nur von a abhängt (bei vorgegebenem n)"},
        {{2, 3}, "Umfang und Grundfläche sind nicht unabhängig voneinander, da beide nur von n und a abhängen"},
        {{5, 6}, "Keine elementare Lösung vorhanden - siehe Lösungsweg"},
    };
    // 3 and 4 are in the list because the text differs there: the triangle has a formula of its
    // own and the square goes without one. The others take the general formula.
    for (int n : {3, 4, 5, 6, 12, 50}) {
        for (int i = 0; i < 4; ++i) {
            const long double a = zahl(0.2L, 20);
            const long double h = zahl(0.2L, 20);
            // The given values come from a real prism and so fit together. A refused pair is
            // therefore refused for what it is, not for contradictory numbers.
            const TPrismenGroessenArray soll = prisma(n, a, h);
            for (const auto& paar : kombinationen(7, 2)) {
                SCOPED_TRACE(testing::Message() << "n=" << n << " " << paar[0] << "," << paar[1]);
                // The messages pile up in the recorder; cleared, it shows what this one pair
                // caused.
                recorder.meldungen.clear();
                TPrismenMethoden p;
                const bool geloest = prismaLoesen(p, n, soll, paar);
                const auto it = refusals.find({paar[0], paar[1]});
                if (it != refusals.end()) {
                    EXPECT_FALSE(geloest);
                    EXPECT_THAT(recorder.meldungen, ElementsAre(it->second));
                    EXPECT_EQ(p.schritt, 0);
                    // Of the refused pairs only O and V starts with index 5. Its message refers to
                    // the worked solution, so the flag for showing that must be set; the other
                    // three are turned down without it.
                    EXPECT_EQ(p.loesungswegInsMemo, paar[0] == 5);
                    continue;
                }
                // ASSERT leaves the test here, since without a solution the values and the last
                // line of the text mean nothing.
                ASSERT_TRUE(geloest);
                EXPECT_TRUE(recorder.meldungen.empty());
                // The two given quantities are compared as well, so loesen may not alter them on
                // the way.
                for (std::size_t j = 0; j < 7; ++j)
                    EXPECT_TRUE(relativGleich(p.ziel[j], soll[j])) << j << ": " << static_cast<double>(p.ziel[j]);
                // The square needs no explanation of its area, every other base one at the end.
                const std::vector<std::string> z = zeilenVon(p.regelListe);
                // Either wording is accepted for any n. They agree for the triangle: with a = 2,
                // 3*4/(4*tan(60°)) and 4/4*sqrt(3) are both about 1.732.
                const bool erklaert = z.back() == "Der Inhalt der Grundfläche ist dann G=n*F=n*a^2/(4*tan(pi/n))" ||
                                      z.back() == "Also gilt für den Flächeninhalt G der Grundfläche G=h*a/2=a^2/4*sqrt(3)";
                EXPECT_EQ(erklaert, n != 4);
            }
        }
    }
}

TEST_F(EckigeKoerper, PrismWorkedCases)
{
    // Unlike prismaLoesen this goes through the text input: the map leads from the position of a
    // quantity to what a user would type. An empty string from the parser means that the input was
    // accepted, and only then is loesen worth calling.
    const auto rechnen = [](TPrismenMethoden& p, int n, const std::map<int, std::string>& werte) {
        EXPECT_EQ(p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePrismenGroessen, werte), n), "");
        EXPECT_EQ(p.n, n);
        return p.loesen();
    };
    TPrismenMethoden vier;
    ASSERT_TRUE(rechnen(vier, 4, {{0, "2"}, {1, "3"}}));
    // Seven quantities less the two given ones leave five steps.
    EXPECT_EQ(vier.schritt, 5);
    TTestGitter aus(7);
    vier.ausgabeGroessenArray(aus);
    // U = 4*2, G = 2*2, lateral surface 8*3, O = 24 + 2*4 and V = 4*3. Whole numbers are shown
    // without decimals.
    EXPECT_THAT(aus.spalte(1), ElementsAre("2", "3", "8", "4", "24", "32", "12"));
    const std::vector<std::string> z4 = zeilenVon(vier.regelListe);
    EXPECT_EQ(z4[2], "Für den Umfang U gilt U=n*a=8 (n Anzahl der Seiten)");
    EXPECT_EQ(z4.back(), "Also V=12");

    TPrismenMethoden sechs;
    ASSERT_TRUE(rechnen(sechs, 6, {{0, "2"}, {1, "3"}}));
    sechs.ausgabeGroessenArray(aus);
    // 6*4/(4*tan(30°)) = 10.3923..., shown with a decimal comma and six places.
    EXPECT_EQ(aus.cells(1, 3), "10,392305");
    const std::vector<std::string> z6 = zeilenVon(sechs.regelListe);
    // Taken from the end, so the check doesn't depend on how many lines the computation before it
    // needs. The blank line sets the explanation off.
    EXPECT_THAT(std::vector<std::string>(z6.end() - 6, z6.end()),
                ElementsAre("", "Die Grundfläche wird in n=6 kongruente gleichschenklige Dreiecke mit der Basis a zerlegt",
                            "Der Winkel gamma an der Dreiecksspitze beträgt 360°/n",
                            "Daher berechnet sich die Dreieckshöhe d als d=(a/2)/tan(gamma/2) und folglich gilt für "
                            "den Flächeninhalt F eines Dreiecks:",
                            "F=(a*d)/2=a^2/(4*tan(gamma/2))=a^2/(4*tan(pi/n))",
                            "Der Inhalt der Grundfläche ist dann G=n*F=n*a^2/(4*tan(pi/n))"));

    // h from a and V.
    TPrismenMethoden ausVolumen;
    // The input may be an expression. The hexagon with a = 2 has the area 6*sqrt(3), so 18*sqrt(3)
    // divided by it gives h = 3.
    ASSERT_TRUE(rechnen(ausVolumen, 6, {{0, "2"}, {6, "18*sqrt(3)"}}));
    EXPECT_THAT(zeilenVon(ausVolumen.regelListe), testing::Contains("Also h=(4*V*tan(pi/n))/(n*a^2)=3"));

    TPrismenMethoden quadratisch;
    // 2*a^2 + 4*a*h = 6 with h = 1 has the roots 1 and -3, and only the positive one can be a
    // length.
    ASSERT_TRUE(rechnen(quadratisch, 4, {{1, "1"}, {5, "6"}}));
    EXPECT_EQ(quadratisch.ziel[0], 1);

    // h and V: G = V/h first (the text names what it computes).
    TPrismenMethoden hv;
    ASSERT_TRUE(rechnen(hv, 4, {{1, "3"}, {6, "12"}}));
    EXPECT_EQ(zeilenVon(hv.regelListe)[2], "Für das Volumen gilt V=G*h, also G=V/h=4");

    struct Fall {
        int n;
        std::map<int, std::string> werte;
        std::string meldung;
    };
    // In the first case U = 3*2 fits a perfectly and is still refused, as it says nothing about h.
    // In the last one twice the base is already 8, so O = 8 would leave no lateral surface and a
    // height of 0: the bound itself is excluded.
    const std::vector<Fall> faelle = {
        {3, {{0, "2"}, {2, "6"}}, "Die Größen sind nicht unabhängig voneinander, da U nur von a abhängt (bei vorgegebenem n)"},
        {5, {{4, "10"}, {5, "8"}}, "Die Oberfläche muss größer als der Mantel sein"},
        {4, {{0, "2"}, {5, "8"}}, "Die Oberfläche muss größer als das Doppelte der Grundfläche=8 sein"},
    };
    for (const Fall& f : faelle) {
        recorder.meldungen.clear();
        TPrismenMethoden p;
        EXPECT_FALSE(rechnen(p, f.n, f.werte));
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        // These messages give the reason themselves, so the worked solution isn't called for.
        EXPECT_FALSE(p.loesungswegInsMemo);
    }
    recorder.meldungen.clear();
    TPrismenMethoden ov;
    // Here the text goes on up to the cubic equation before giving up, and the flag makes it
    // available to the user.
    EXPECT_FALSE(rechnen(ov, 4, {{5, "10"}, {6, "2"}}));
    EXPECT_THAT(recorder.meldungen, ElementsAre("Keine elementare Lösung vorhanden - siehe Lösungsweg"));
    EXPECT_TRUE(ov.loesungswegInsMemo);
    EXPECT_EQ(zeilenVon(ov.regelListe).back(), "Multiplikation mit a ergibt: O*a=4*V+2*a^3 bzw. a^3-O*a+4*V=0");
    // A wrong number of values is caught by the parser, which returns the message itself; loesen
    // isn't reached.
    EXPECT_EQ(TPrismenMethoden().tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechnePrismenGroessen, {{0, "1"}}), 4),
              "Es müssen genau zwei Werte eingegeben werden");
}

class EckigeKoerperZeichnen : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the drawing tests of prism and cuboid share
    // one call.
    static void SetUpTestSuite() { guiAnwendung(); }
};

TEST_F(EckigeKoerperZeichnen, PrismAfterAComputationAndAsSample)
{
    TPrismenMethoden p;
    p.n = 4;
    // Only a and h are filled in. The drawing must get by with these two and leave the zeros in
    // the other places alone.
    p.ziel = {2, 3, 0, 0, 0, 0, 0};
    TTestZeichnung z;
    // The first flag is the one for the height: it adds a single line to the body, which the
    // checks below find in slot 1.
    p.GroessenZeichnenInit(z, {true, false});
    EXPECT_THAT(befehle(z.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Rinne, 0},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 1}));
    // One command for each corner, four below and four above. The sample further down has five
    // corners to a face and so ten.
    EXPECT_EQ(befehle(z.eingabe).size(), 8u);
    const TFarbStreckeR3& hoehe = slot(z.szene().farbStreckenR3Feld, 1);
    EXPECT_NEAR(static_cast<double>(hoehe.strecke.punkt1.x), 0, 1e-12);
    // The base lies at z = -3, so h = 3 puts the top at z = 0.
    EXPECT_NEAR(static_cast<double>(hoehe.strecke.punkt1.z), -3, 1e-12);
    EXPECT_NEAR(static_cast<double>(hoehe.strecke.punkt2.z), 0, 1e-12);
    // The slots count from 1 and the base comes first, so with four corners the top begins at slot
    // 5.
    EXPECT_EQ(slot(z.szene().farbPunkteR3Feld, 5).punktname, "A2");
    EXPECT_EQ(z.szene().rinne1.deckFlaeche.size(), 4u);

    TPrismenMethoden leer;
    // With muster set neither n nor ziel is needed: the sample brings its own measures, a
    // five-sided base and a top at z = 10.
    leer.muster = true;
    TTestZeichnung s;
    leer.GroessenZeichnenInit(s, {});
    EXPECT_THAT(befehle(s.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Rinne, 0},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 1},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 2},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 3},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 4}));
    EXPECT_EQ(befehle(s.eingabe).size(), 10u);
    std::vector<std::string> namen;
    for (int i = 1; i <= 10; ++i)
        namen.push_back(slot(s.szene().farbPunkteR3Feld, i).punktname);
    EXPECT_THAT(namen, ElementsAre("A1", "B1", "C1", "D1", "E1", "A2", "B2", "C2", "D2", "E2"));
    EXPECT_NEAR(static_cast<double>(s.szene().rinne1.deckFlaeche[4].z), 10, 1e-12);
    // R1 is the midpoint of A1B1.
    const TFarbStreckeR3& r1 = slot(s.szene().farbStreckenR3Feld, 4);
    EXPECT_EQ(r1.name2, "R1");
    EXPECT_NEAR(static_cast<double>(r1.strecke.punkt2.x),
                static_cast<double>((s.szene().rinne1.grundFlaeche[0].x + s.szene().rinne1.grundFlaeche[1].x) / 2), 1e-12);
    // The call takes the flag back, so the sample is drawn once and the next drawing must ask for
    // it again.
    EXPECT_FALSE(leer.muster);
    EXPECT_EQ(leer.mittlererPunkt, (TVektorR3{0, 0, -3}));
}

}  // namespace

namespace {

// ---- cuboid ----

TQuaderGroessenArray quader(long double a, long double b, long double c)
{
    // The order a, b, c, e, f, g, r, O, V fixes the indices 0 to 8. e, f and g are the diagonals
    // of the faces ab, ac and bc, r is the space diagonal. For 2, 3, 6 the last three values are r
    // = 7, O = 72 and V = 36.
    return {a, b, c, std::sqrt(a * a + b * b), std::sqrt(a * a + c * c), std::sqrt(b * b + c * c),
            std::sqrt(a * a + b * b + c * c), 2 * (a * b + a * c + b * c), a * b * c};
}

// The counterpart of prismaLoesen with three given quantities: the rest is set to 0, and the
// indices double as enumeration values. gegeben must hold at least three of them.
bool quaderLoesen(TQuaderMethoden& q, const TQuaderGroessenArray& soll, const std::vector<std::size_t>& gegeben)
{
    q.ziel.fill(0);
    for (std::size_t g : gegeben)
        q.ziel[g] = soll[g];
    q.eins = static_cast<TQuaderGroesse>(gegeben[0]);
    q.zwei = static_cast<TQuaderGroesse>(gegeben[1]);
    q.drei = static_cast<TQuaderGroesse>(gegeben[2]);
    q.schritt = 0;
    q.regelListe.clear();
    return q.loesen();
}

// Compares position by position and so tells a cuboid from the same one with its edges exchanged.
// Whether an exchange is acceptable is left to the caller.
bool gleicherQuader(const TQuaderGroessenArray& ist, const TQuaderGroessenArray& soll)
{
    for (std::size_t j = 0; j < 9; ++j)
        if (!relativGleich(ist[j], soll[j]))
            return false;
    return true;
}

TEST_F(EckigeKoerper, CuboidEveryTripleGivesBackTheCuboidOrItsRefusal)
{
    const std::string unabh = "nicht unabhängig voneinander, da ";
    // Each of these triples is a right triangle within the cuboid. Two of the quantities already
    // fix the third, so one edge stays undetermined.
    const std::map<std::set<std::size_t>, std::string> abhaengig = {
        {{0, 1, 3}, "Die angegebenen Größen sind " + unabh + "e^2=a^2+b^2"},
        {{0, 2, 4}, "Die angegebenen Größen sind " + unabh + "f^2=a^2+c^2"},
        {{0, 5, 6}, "Die Größen sind " + unabh + "r^2=a^2+g^2"},
        {{1, 2, 5}, "Die Größen sind " + unabh + "g^2=b^2+c^2"},
        {{1, 4, 6}, "Die Größen sind " + unabh + "r^2=f^2+b^2"},
        {{2, 3, 6}, "Die Größen sind " + unabh + "r^2=e^2+c^2"},
    };
    // a g O, a r O, b f O, b r O, c e O, c r O and every triple of
    // diagonals, surface and volume but e f g, e f r, e g r, f g r and the
    // space diagonal with the volume and a face diagonal.
    const std::set<std::set<std::size_t>> keine = {
        {0, 5, 7}, {0, 6, 7}, {1, 4, 7}, {1, 6, 7}, {2, 3, 7}, {2, 6, 7}, {3, 4, 7}, {3, 4, 8}, {3, 5, 7}, {3, 5, 8},
        {3, 6, 7}, {3, 7, 8}, {4, 5, 7}, {4, 5, 8}, {4, 6, 7}, {4, 7, 8}, {5, 6, 7}, {5, 7, 8}, {6, 7, 8}};
    // A set drops duplicates without a word; the count shows that no triple was entered twice.
    // With the six dependent ones, 59 of the 84 triples remain to be solved.
    ASSERT_EQ(keine.size(), 19u);
    for (int i = 0; i < 8; ++i) {
        const long double a = zahl(0.5L, 10);
        const long double b = zahl(0.5L, 10);
        const long double c = zahl(0.5L, 10);
        const TQuaderGroessenArray soll = quader(a, b, c);
        for (const auto& drei : kombinationen(9, 3)) {
            SCOPED_TRACE(testing::Message() << drei[0] << "," << drei[1] << "," << drei[2] << " a=" << static_cast<double>(a)
                                            << " b=" << static_cast<double>(b) << " c=" << static_cast<double>(c));
            recorder.meldungen.clear();
            TQuaderMethoden q;
            const bool geloest = quaderLoesen(q, soll, drei);
            const std::set<std::size_t> schluessel(drei.begin(), drei.end());
            if (const auto it = abhaengig.find(schluessel); it != abhaengig.end()) {
                EXPECT_FALSE(geloest);
                EXPECT_THAT(recorder.meldungen, ElementsAre(it->second));
                // The refusal comes before the first line of text is written, so there is no
                // half-finished solution to show.
                EXPECT_EQ(q.regelListe.count(), 0);
                continue;
            }
            if (keine.count(schluessel)) {
                EXPECT_FALSE(geloest);
                EXPECT_THAT(recorder.meldungen, ElementsAre("Keine elementare Lösung vorhanden"));
                EXPECT_EQ(q.regelListe.count(), 0);
                continue;
            }
            ASSERT_TRUE(geloest);
            EXPECT_TRUE(recorder.meldungen.empty());
            // The equation cases take the larger root: the cuboid may come
            // back with two edges swapped.
            const bool wieder = gleicherQuader(q.ziel, soll) || gleicherQuader(q.ziel, quader(b, a, c)) ||
                                gleicherQuader(q.ziel, quader(a, c, b)) || gleicherQuader(q.ziel, quader(c, b, a));
            // Each alternative exchanges two edges and recomputes the diagonals, since these
            // change places too: swapping b and c also swaps e and f. A cyclic shift of the three
            // edges would not pass.
            EXPECT_TRUE(wieder) << static_cast<double>(q.ziel[0]) << " " << static_cast<double>(q.ziel[1]) << " "
                                << static_cast<double>(q.ziel[2]);
        }
    }
}

TEST_F(EckigeKoerper, CuboidWorkedCases)
{
    const auto rechnen = [](TQuaderMethoden& q, const std::map<int, std::string>& werte) {
        EXPECT_EQ(q.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneQuaderGroessen, werte)), "");
        return q.loesen();
    };
    TTestGitter aus(9);
    // Reads what the last ausgabeGroessenArray wrote into aus, so that call must come first. The
    // grid is shared by the cases below and overwritten by each.
    const auto dreiKanten = [&aus] {
        const std::vector<std::string> s = aus.spalte(1);
        return std::vector<std::string>(s.begin(), s.begin() + 3);
    };
    TQuaderMethoden kanten;
    ASSERT_TRUE(rechnen(kanten, {{0, "2"}, {1, "3"}, {2, "6"}}));
    // Nine quantities less the three given ones leave six steps.
    EXPECT_EQ(kanten.schritt, 6);
    kanten.ausgabeGroessenArray(aus);
    EXPECT_THAT(aus.spalte(1), ElementsAre("2", "3", "6", "3,605551", "6,324555", "6,708204", "7", "72", "36"));
    EXPECT_EQ(zeilenVon(kanten.regelListe).back(), "Für das Volumen gilt V=a*b*c=36");

    TQuaderMethoden diagonalen;
    // Half of e^2 + f^2 - g^2 is a^2: (25 + 153 - 160)/2 = 9. In the same way b^2 = 16 and c^2 =
    // 144, and r = sqrt(169) = 13.
    ASSERT_TRUE(rechnen(diagonalen, {{3, "5"}, {4, "sqrt(153)"}, {5, "sqrt(160)"}}));
    diagonalen.ausgabeGroessenArray(aus);
    EXPECT_THAT(dreiKanten(), ElementsAre("3", "4", "12"));
    EXPECT_EQ(aus.cells(1, 6), "13");

    // a, g, V: the biquadratic equation with its second root.
    TQuaderMethoden agv;
    // b*c = 12 and b^2 + c^2 = 25. The discriminant is 625/4 - 144 = 12.25 with the root 3.5, so
    // c^2 = 12.5 + 3.5 = 16 and the other root is 9, which gives b = 3.
    ASSERT_TRUE(rechnen(agv, {{0, "1"}, {5, "5"}, {8, "12"}}));
    agv.ausgabeGroessenArray(aus);
    EXPECT_THAT(dreiKanten(), ElementsAre("1", "3", "4"));
    std::vector<std::string> z = zeilenVon(agv.regelListe);
    EXPECT_EQ(z[4], "Die Diskriminante d der biquadratischen Gleichung ist d=g^4/4-V^2/a^2 = 12,250000");
    EXPECT_EQ(z[5], "Da die Diskriminante positiv ist, existiert die Lösung c=sqrt(g^2/2+sqrt(d))=4");
    EXPECT_EQ(z[6], "Die mögliche 2. Lösung 3 wird hier nicht weiter betrachtet, da sie nur eine Vertauschung der "
                    "Seiten b und c bewirkt.");

    // a, O, V: the quadratic equation.
    TQuaderMethoden aov;
    // b*c = 24/2 = 12 and b + c = (52/2 - 12)/2 = 7. The discriminant is 49/4 - 12 = 0.25, and the
    // roots are 3.5 + 0.5 = 4 and 3. Here the larger one goes to b.
    ASSERT_TRUE(rechnen(aov, {{0, "2"}, {7, "52"}, {8, "24"}}));
    aov.ausgabeGroessenArray(aus);
    EXPECT_THAT(dreiKanten(), ElementsAre("2", "4", "3"));
    z = zeilenVon(aov.regelListe);
    EXPECT_EQ(z[4], "Die Diskriminante der quadratischen Gleichung hat den Wert 0,250000");
    EXPECT_EQ(z[6], "Die mögliche 2. Lösung der quadratischen Gleichung 3 wird hier nicht weiter betrachtet, da sie "
                    "nur eine Vertauschung der Seiten bewirkt.");

    // a, r, V.
    TQuaderMethoden arv;
    // b^2 + c^2 = 29 - 4 = 25 and b*c = 12 lead to the edges 3 and 4 again, this time with the
    // larger one at c.
    ASSERT_TRUE(rechnen(arv, {{0, "2"}, {6, "sqrt(29)"}, {8, "24"}}));
    arv.ausgabeGroessenArray(aus);
    EXPECT_THAT(dreiKanten(), ElementsAre("2", "3", "4"));
}

// An edge, the space diagonal and the volume: the biquadratic equation gives
// the square of the edge, whose root the line names and shows.
TEST_F(EckigeKoerper, CuboidEdgeFromTheSpaceDiagonalAndTheVolume)
{
    struct Fall {
        std::map<int, std::string> werte;
        std::string zeile;
    };
    // The rows describe one cuboid with the edges 3, 4, 5, as 9 + 16 + 25 = 50 and 3*4*5 = 60.
    // With b = 4 the squares of the others add up to 34 and their product is 15, so the larger
    // square is 17 + sqrt(289 - 225) = 25 and a becomes 5.
    const std::vector<Fall> faelle = {
        {{{0, "3"}, {6, "sqrt(50)"}, {8, "60"}},
         "Da die Diskriminante positiv ist, existiert die Lösung c=sqrt((r^2-a^2)/2+sqrt((r^2-a^2)^2/4-V^2/a^2))=5"},
        {{{1, "4"}, {6, "sqrt(50)"}, {8, "60"}},
         "Da die Diskriminante positiv ist, existiert die Lösung a=sqrt((r^2-b^2)/2+sqrt((r^2-b^2)^2/4-V^2/b^2))=5"},
        {{{2, "5"}, {6, "sqrt(50)"}, {8, "60"}},
         "Da die Diskriminante positiv ist, existiert die Lösung b=sqrt((r^2-c^2)/2+sqrt((r^2-c^2)^2/4-V^2/c^2))=4"},
    };
    for (const Fall& f : faelle) {
        TQuaderMethoden q;
        EXPECT_EQ(q.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneQuaderGroessen, f.werte)), "");
        ASSERT_TRUE(q.loesen()) << f.zeile;
        EXPECT_THAT(zeilenVon(q.regelListe), testing::Contains(f.zeile));
    }
}

TEST_F(EckigeKoerper, CuboidRefusals)
{
    struct Fall {
        std::map<int, std::string> werte;
        std::string meldung;
        // Whether the worked solution is to be shown along with the message.
        bool memo;
        // Empty where the last line of the text isn't checked.
        std::string letzteZeile;
    };
    const std::string keineLoesung = "Es existiert keine Lösung - siehe Lösungsweg";
    // The bounds are strict and partly rounded in the message, as with sqrt(5) = 2,236068. A
    // positive discriminant alone isn't enough: for a = 1, O = 1, V = 10 it is 9.5^2/4 - 10 =
    // 12.5625, but b + c = -9.5 makes both roots negative. The first case is refused as dependent
    // before anyone asks whether 4 fits 2 and 3.
    const std::vector<Fall> faelle = {
        {{{0, "2"}, {1, "3"}, {3, "4"}},
         "Die angegebenen Größen sind nicht unabhängig voneinander, da e^2=a^2+b^2", false, ""},
        {{{0, "3"}, {1, "4"}, {4, "2"}}, "Die Diagonale f muss länger als die Seite a sein", false,
         "Um c zu berechnen, muss f größer als a=3 sein (in einem rechtwinkligen Dreieck ist die Hypotenuse größer "
         "als eine Kathete)"},
        {{{3, "1"}, {4, "1"}, {5, "2"}},
         "Die Summe der Quadrate zweier Flächen-Diagonalen muss größer als das Quadrat der dritten "
         "Flächen-Diagonale sein siehe Lösungsweg",
         true,
         "Die Summe der Quadrate zweier Flächen-Diagonalen muss größer als das Quadrat der dritten "
         "Flächen-Diagonale sein, damit der Ausdruck unter der Wurzel positiv ist."},
        // The surface holds the face a*b twice: the bound is 2*a*b.
        {{{0, "1"}, {1, "2"}, {7, "3"}}, "Die Oberfläche muss größer als 4 sein", false,
         "Die Oberfläche muss größer als 4 sein"},
        {{{0, "1"}, {1, "2"}, {6, "2"}}, "Die Diagonallänge r muss größer als sqrt(a^2+b^2)=2,236068 sein", false,
         "r muss größer als 2,236068 sein."},
        {{{0, "1"}, {5, "2"}, {8, "5"}}, keineLoesung, true, "Da die Diskriminante negativ ist, gibt es keine Lösung"},
        {{{3, "5"}, {4, "6"}, {6, "5,5"}}, "Die Raumdiagonale r muss länger als die Flächendiagonale f sein", false,
         ""},
        // Surface too small for the volume, space diagonal shorter than the
        // edge: no positive root, where negative edges were shown.
        {{{0, "1"}, {7, "1"}, {8, "10"}}, keineLoesung, true,
         "Da keine Lösung der quadratischen Gleichung positiv ist, gibt es keine Lösung"},
        {{{0, "10"}, {6, "1"}, {8, "1"}}, keineLoesung, true,
         "Da die Raumdiagonale r nicht länger als a ist, gibt es keine positive Lösung"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        TQuaderMethoden q;
        // The parser only reads the numbers and must accept these; that they don't form a cuboid
        // is for loesen to find out.
        ASSERT_EQ(q.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneQuaderGroessen, f.werte)), "");
        EXPECT_FALSE(q.loesen());
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        EXPECT_EQ(q.loesungswegInsMemo, f.memo);
        if (!f.letzteZeile.empty()) {
            EXPECT_EQ(zeilenVon(q.regelListe).back(), f.letzteZeile);
        }
    }
    EXPECT_EQ(TQuaderMethoden().tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneQuaderGroessen, {{0, "1"}, {1, "2"}})),
              "Es müssen genau drei Werte eingegeben werden");
}

TEST_F(EckigeKoerperZeichnen, CuboidWithItsDiagonalsAndAsSample)
{
    TQuaderMethoden q;
    // The edges are enough for the drawing; the diagonals it needs follow from the corners.
    q.ziel = {2, 3, 4, 0, 0, 0, 0, 0, 0};
    TTestZeichnung z;
    // The second flag picks f, the diagonal of the face ac. Its line is checked in slot 2.
    q.GroessenZeichnenInit(z, {false, true, false, false});
    EXPECT_THAT(befehle(z.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Rinne, 1},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 2}));
    // The base lies at z = -3, so c = 4 lifts the top to z = 1.
    EXPECT_EQ(z.szene().rinne1.deckFlaeche[2], (TVektorR3{2, 3, 1}));
    // From the corner at the origin of the base, 2 along a and 4 along c, with y unchanged: the
    // length is sqrt(4 + 16) = f.
    EXPECT_EQ(slot(z.szene().farbStreckenR3Feld, 2).strecke, (TPunktePaarR3{{0, 0, -3}, {2, 0, 1}}));
    EXPECT_EQ(befehle(z.eingabe).size(), 8u);

    TQuaderMethoden leer;
    leer.muster = true;
    TTestZeichnung s;
    leer.GroessenZeichnenInit(s, {});
    EXPECT_EQ(befehle(s.ausgabe).size(), 5u);
    // The sample has edges of its own, and with the base at z = -3 its top at 10 means a height of
    // 13.
    EXPECT_EQ(s.szene().rinne1.deckFlaeche[2], (TVektorR3{10, 8, 10}));
    EXPECT_EQ(slot(s.szene().farbStreckenR3Feld, 3).name1, "B");
    // The line ends in the top corner checked above as deckFlaeche[2], the one reached by going
    // along a, b and c.
    EXPECT_EQ(slot(s.szene().farbStreckenR3Feld, 4).strecke.punkt2, (TVektorR3{10, 8, 10}));
    // As with the prism, the sample is used up by one drawing.
    EXPECT_FALSE(leer.muster);
    EXPECT_EQ(leer.mittlererPunkt, (TVektorR3{0, 0, -3}));
}

}  // namespace

}  // namespace test_eckigeKoerperTest
