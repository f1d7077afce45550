// The regular pyramid and the regular frustum: every pair or triple of
// given quantities against random solids, the refusals with their
// messages, the worked cases, and the drawings.

#include "stereometry/pyramidenUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stereometrieTestHilfe.h"

namespace test_pyramidenTest {

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr long double pi = stereometriePi;
using B = TBerechnungStereometrie;
using P = TPyramidenGroesse;
using Z = TZeichnenR3;

// The arcus functions return radians, but the angles in the result arrays and in the input are
// degrees.
long double grad(long double b)
{
    return b * 180 / pi;
}

// ---- regular pyramid ----

TPyramidenGroessenArray pyramide(int n, long double a, long double h)
{
    // r is the circumradius and d the inradius of the base, both taken from the right triangle
    // with the angle pi/n at the centre and the leg a/2. For n=4 and a=2: r=1,414214 and d=1.
    const long double r = a / (2 * std::sin(pi / n));
    const long double d = a / (2 * std::tan(pi / n));
    // The height is a leg in both triangles, with r below the lateral edge s and d below the side
    // height k. With h=3 this gives s=sqrt(9+2)=3,316625 and k=sqrt(9+1)=3,162278.
    const long double s = std::sqrt(h * h + r * r);
    const long double k = std::sqrt(h * h + d * d);
    const long double g = n * a * a / (4 * std::tan(pi / n));
    const long double m = n * a * k / 2;
    // The tests address the entries by index: 0 a, 1 h, 2 s, 3 k, 4 U, 5 alpha, 6 G, 7 M, 8 O, 9
    // V, 10 beta, 11 delta. alpha is the slope of the lateral edge, delta that of the side face,
    // and beta the base angle of the side triangle.
    return {a, h, s, k, n * a, grad(std::asin(h / s)), g, m, m + g, g * h / 3, grad(std::asin(k / s)),
            grad(std::asin(h / k))};
}

// True if all twelve quantities agree within the default tolerance of relativGleich. It returns a
// value instead of reporting a failure, because a mismatch can be legitimate for (s, M) and (s,
// O).
bool gleich(const TPyramidenGroessenArray& ist, const TPyramidenGroessenArray& soll)
{
    for (std::size_t j = 0; j < ist.size(); ++j)
        if (!relativGleich(ist[j], soll[j]))
            return false;
    return true;
}

class Pyramiden : public KoerperTest {};

// Every pair gives back the random pyramid, or its refusal. (s, M) and
// (s, O) may have two pyramids; the solver then gives the one of the
// larger base, which must be a pyramid with the given values.
TEST_F(Pyramiden, EveryPairGivesBackThePyramidOrItsRefusal)
{
    const std::string abh = "Die Größen sind nicht unabhängig voneinander, da ";
    // The keys are sets of quantity indices. For (s, V) the base is proportional to s^2-h^2, so
    // V=G*h/3 leads to an equation of third degree in h.
    const std::map<std::set<std::size_t>, std::string> refusals = {
        {{0, 4}, abh + "U nur von a abhängt (bei vorgegebenem n)"},
        {{0, 6}, abh + "G nur von a abhängt (bei vorgegebenem n)"},
        {{4, 6}, "U und G sind nicht unabhängig voneinander, da beide nur von a abhängen"},
        {{2, 9}, "Keine elementare Lösung vorhanden"},
        {{3, 9}, "Keine elementare Lösung vorhanden"},
        {{7, 9}, "Keine elementare Lösung vorhanden"},
        {{8, 9}, "Keine elementare Lösung vorhanden"},
    };
    // Counts the solutions that differ from the random pyramid. Without it the test could pass
    // without ever meeting the case of two pyramids.
    int andere = 0;
    // Four values of n, eight random pyramids each and 45 pairs make 1440 runs.
    for (int n : {3, 4, 5, 8})
        for (int i = 0; i < 8; ++i) {
            const TPyramidenGroessenArray soll = pyramide(n, zahl(0.5L, 20), zahl(0.5L, 20));
            // Pairs are taken from the first ten quantities; beta and delta (10 and 11) are
            // checked as results but not given.
            for (const auto& paar : kombinationen(10, 2)) {
                // a and h are part of the trace because the pyramids are random: with them a
                // failing case can be computed again.
                SCOPED_TRACE(testing::Message() << "n=" << n << " " << paar[0] << "," << paar[1]
                                                << " a=" << static_cast<double>(soll[0])
                                                << " h=" << static_cast<double>(soll[1]));
                // The recorder is shared by all runs, and the check for a refusal expects exactly
                // one message.
                recorder.meldungen.clear();
                TPyramidenMethoden p;
                const bool geloest = gegebenLoesen(p, soll, paar, n);
                const auto it = refusals.find({paar[0], paar[1]});
                if (it != refusals.end()) {
                    EXPECT_FALSE(geloest);
                    EXPECT_THAT(recorder.meldungen, ElementsAre(it->second));
                    // A refusal comes before the first step is counted, so no half-finished
                    // solution is left behind.
                    EXPECT_EQ(p.schritt, 0);
                    continue;
                }
                ASSERT_TRUE(geloest);
                EXPECT_TRUE(recorder.meldungen.empty());
                // The given values must come back exactly, also when the solver chose the other
                // pyramid.
                for (std::size_t g : paar)
                    EXPECT_EQ(p.ziel[g], soll[g]);
                if (gleich(p.ziel, soll))
                    continue;
                // Only (s, M) and (s, O) may end up here. The test relies on the smaller index
                // standing first in a pair.
                ASSERT_TRUE(paar[0] == 2 && (paar[1] == 7 || paar[1] == 8));
                EXPECT_GT(p.ziel[0], soll[0]);
                // Rebuilding the pyramid from the returned a and h and comparing all entries
                // proves that it exists and has the given values, since those were found unchanged
                // above.
                EXPECT_TRUE(gleich(p.ziel, pyramide(n, p.ziel[0], p.ziel[1])));
                ++andere;
            }
        }
    // The other pyramid occurs among these random ones.
    EXPECT_GT(andere, 0);
}

// Reads the values as a user would enter them and solves. Step counter and memo are reset in
// between, so the step counts and line numbers in the tests refer to loesen() alone. A reading
// error counts as a test failure and skips the solving, which keeps it apart from a refusal by
// loesen().
bool rechnen(TPyramidenMethoden& p, int n, const std::map<int, std::string>& werte)
{
    const std::string fehler =
        p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePyramidenGroessen, werte), n);
    EXPECT_EQ(fehler, "");
    p.schritt = 0;
    p.regelListe.clear();
    return fehler.empty() && p.loesen();
}

TEST_F(Pyramiden, WorkedCases)
{
    TPyramidenMethoden p;
    // The square pyramid with a=2 and h=3 serves as the reference: r^2=2 and d=1, so s=sqrt(11),
    // k=sqrt(10), G=4 and V=4*3/3=4.
    ASSERT_TRUE(rechnen(p, 4, {{0, "2"}, {1, "3"}}));
    TTestGitter aus(12);
    p.ausgabeGroessenArray(aus);
    EXPECT_THAT(aus.spalte(1), ElementsAre("2", "3", "3,316625", "3,162278", "8", "64,760598", "4", "12,649111",
                                           "16,649111", "4", "72,451599", "71,565051"));
    const std::vector<std::string> z = zeilenVon(p.regelListe);
    // The introduction already contains the number for the chosen n: 360°/4=90°.
    EXPECT_EQ(z[2], "Ein Schenkel des Dreiecks wird mit r=MA bezeichnet und ist der Radius des Umkreises. Die Höhe "
                    "auf die Dreiecksbasis wird mit d=MD bezeichnet, wobei D der Mittelpunkt der Basis AB ist. Der "
                    "Winkel an der Dreiecksspitze M ist gamma=2*pi/n=360°/n=90°");
    // r and s, k, U, alpha, G, M, O, V, then beta and delta: 11 steps.
    EXPECT_EQ(p.schritt, 11);
    EXPECT_EQ(z.back(), "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel delta, der "
                        "Hypotenuse k und der Gegenkathete h: delta=arcsin(h/k)=71,565051°");

    // h from a and V of the hexagonal pyramid.
    TPyramidenMethoden sechs;
    // The input may be an expression. With n=6, tan(pi/6)=1/sqrt(3), so
    // h=(12*6*sqrt(3)/sqrt(3))/(6*4)=72/24=3.
    ASSERT_TRUE(rechnen(sechs, 6, {{0, "2"}, {9, "6*sqrt(3)"}}));
    EXPECT_THAT(zeilenVon(sechs.regelListe), testing::Contains("Also h=(12*V*tan(pi/n))/(n*a^2)=3"));

    // (s, M) from the rounded values: l1 fails the condition, l2 is taken.
    TPyramidenMethoden sm;
    // From M=n*a*k/2 and k^2=s^2-a^2/4 follows a quadratic equation in a^2. With s^2=11 and
    // M^2=160 its discriminant is 4*121-160=324, so a^2=22+18=40 or 22-18=4. The first would need
    // r^2=a^2/2=20, more than s^2, and drops out; the second gives a=2.
    ASSERT_TRUE(rechnen(sm, 4, {{2, "3,316625"}, {7, "12,649111"}}));
    const std::vector<std::string> smz = zeilenVon(sm.regelListe);
    const auto hat = [&smz](const std::string& zeile) {
        return std::find(smz.begin(), smz.end(), zeile) != smz.end();
    };
    // The rounded input shows in the last places: exact values would give 324.
    EXPECT_TRUE(hat("Die Diskriminante d der biquadratischen Gleichung ist d=4*s^4-16*M^2/n^2=324,000113"));
    EXPECT_TRUE(hat("l1 erfüllt die Bedingung nicht"));
    // The expected line is formatted from the solver's own a, because the rounded input does not
    // yield exactly 2. The next check ties that value to 2.
    EXPECT_TRUE(hat("Da l2 die Bedingung erfüllt, gilt a=" + floatToStrStellenOderPotenz(6, sm.wert(P::pySeite))));
    EXPECT_NEAR(static_cast<double>(sm.wert(P::pySeite)), 2, 1e-5);
    TTestGitter smAus(12);
    sm.ausgabeGroessenArray(smAus);
    // h is only close to 3 here, yet it prints as a whole number once rounded to six places.
    EXPECT_EQ(smAus.spalte(1)[1], "3");

    // (a, V) and (U, V) with n = 4 end with the explanation of the base.
    for (const std::map<int, std::string>& werte :
         {std::map<int, std::string>{{0, "2"}, {9, "4"}}, std::map<int, std::string>{{4, "8"}, {9, "4"}}}) {
        TPyramidenMethoden v;
        // Both inputs describe the reference pyramid: U=8 gives a=8/4=2, and with G=4 the height
        // is h=3*V/G=3.
        ASSERT_TRUE(rechnen(v, 4, werte));
        const std::vector<std::string> vz = zeilenVon(v.regelListe);
        EXPECT_EQ(vz.back(), "Da die Grundfläche ein Quadrat ist, gilt für deren Flächeninhalt G=a^2");
        // The explanation of the base belongs at the end and must not be repeated in an earlier
        // step.
        EXPECT_EQ(std::count(vz.begin(), vz.end(), vz.back()), 1);
        EXPECT_NEAR(static_cast<double>(v.wert(P::pyHoehe)), 3, 1e-15);
    }
    // (k, O): the letter O stands in the equation's line.
    TPyramidenMethoden ko;
    // For n=4 the surface is O=a^2+2*k*a, here 4+12,649111, so the positive root is a=2. The
    // tolerance of 1e-5 allows for the rounded input.
    ASSERT_TRUE(rechnen(ko, 4, {{3, "3,162278"}, {8, "16,649112"}}));
    const std::vector<std::string> koz = zeilenVon(ko.regelListe);
    EXPECT_NE(std::find(koz.begin(), koz.end(), "a^2+2*k*a-4*O/n=0"), koz.end());
    EXPECT_NEAR(static_cast<double>(ko.wert(P::pySeite)), 2, 1e-5);
    EXPECT_TRUE(recorder.meldungen.empty());
}

TEST_F(Pyramiden, RefusalsWithTheirReasoning)
{
    // One refused input with n, the message expected and the closing lines of the reasoning.
    struct Fall {
        int n;
        std::map<int, std::string> werte;
        std::string meldung;
        std::vector<std::string> letzteZeilen;  // the end of the memo; none: no memo
    };
    const std::string bedingungK = "Es gilt k^2=h^2+d^2. Damit eine Lösung existiert, muss k^2>d^2 bzw. k>d gelten";
    // The limits come from the right triangles. For n=6 and a=2 the circumradius is 2, so s=2 is
    // refused at the limit itself, where the height would be 0. For n=3 and a=2,
    // d=1/sqrt(3)=0,577350 is above k=0,5, and the matching limit of the mantle is
    // 3*2*0,577350/2=1,732051. For s=3 and k=2 the limit is 2*sqrt(2)=2,828427. For s=1 and M=10
    // the discriminant is 4-100=-96.
    const std::vector<Fall> faelle = {
        {6, {{0, "2"}, {2, "2"}}, "s muss größer als 2 sein - siehe Lösungsweg",
         {"s muss größer als r sein (Hypotenuse im rechtwinkligen Dreieck aus s, r und h)",
          "Da r=a/(2*sin(gamma/2))=a/(2*sin(pi/n)) - Sinusdefinition im rechtwinkligen Dreieck aus r, a/2 und d - "
          "folgt als Bedingung:",
          "s>a/(2*sin(pi/n)) bzw. s>2"}},
        {3, {{0, "2"}, {3, "0,5"}}, "k muss größer als 0,577350 sein - siehe Lösungsweg",
         {bedingungK, "Da d=a/(2*tan(pi/n)) folgt als Bedingung k>a/(2*tan(pi/n))=0,577350"}},
        // The same k from the mantle M = 3*2*0,5/2.
        {3, {{0, "2"}, {7, "1,5"}}, "Es existiert keine Lösung - siehe Lösungsweg",
         {"Der errechnete Wert für k führt zu keiner Lösung - siehe nachfolgende Begründung", bedingungK,
          "Da d=a/(2*tan(pi/n)) folgt als Bedingung k>a/(2*tan(pi/n))=0,577350",
          "Da M=n*a*k/2, muss M größer als 1,732051 sein"}},
        {4, {{1, "3"}, {2, "3"}}, "Die Körperhöhe h muss kleiner als die Seitenkante s sein", {}},
        {4, {{1, "3"}, {3, "2"}}, "Die Körperhöhe h muss kleiner als die Seitenhöhe k sein", {}},
        {4, {{6, "4"}, {8, "4"}}, "Die Oberfläche muss größer als die Grundfläche sein", {}},
        {4, {{7, "4"}, {8, "4"}}, "Die Oberfläche muss größer als der Mantel sein", {}},
        {4, {{0, "2"}, {8, "4"}}, "Die Oberfläche muss größer als die Grundfläche=4 sein - siehe Lösungsweg",
         {"Da die Grundfläche ein Quadrat ist, gilt für deren Flächeninhalt G=a^2"}},
        // s not below k/cos(pi/n): the base would not hold the edge.
        {4, {{2, "3"}, {3, "2"}}, "s muss kleiner als 2,828427 sein - siehe Lösungsweg",
         {"Daraus folgt s<k/cos(pi/n)=2,828427"}},
        {4, {{2, "1"}, {7, "10"}}, "Es existiert keine Lösung - siehe Lösungsweg",
         {"Da die Diskriminante negativ ist, gibt es keine Lösung"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        TPyramidenMethoden p;
        // rechnen() also returns false on a reading error, but reports it as a failure itself; the
        // false wanted here comes from loesen().
        EXPECT_FALSE(rechnen(p, f.n, f.werte));
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        // The flag must be set exactly in those cases where the message sends the user to the
        // worked solution.
        EXPECT_EQ(p.loesungswegInsMemo, !f.letzteZeilen.empty());
        const std::vector<std::string> z = zeilenVon(p.regelListe);
        // Guards the subtraction below: with a shorter memo the start iterator would lie before
        // the beginning.
        ASSERT_GE(z.size(), f.letzteZeilen.size());
        // Only the end of the memo is compared. With no expected lines the range is empty and the
        // check passes.
        EXPECT_THAT(std::vector<std::string>(z.end() - static_cast<long>(f.letzteZeilen.size()), z.end()),
                    ElementsAreArray(f.letzteZeilen));
    }
    TPyramidenMethoden w;
    // For the pyramid the angle of 90° is refused while reading, before any solving; 89,9 passes
    // the same check.
    EXPECT_EQ(w.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechnePyramidenGroessen, {{0, "2"}, {5, "90"}}), 4),
              "Der Neigungswinkel muss zwischen 0° und 90° liegen");
    EXPECT_EQ(w.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechnePyramidenGroessen, {{0, "2"}, {5, "89,9"}}), 4),
              "");
    EXPECT_EQ(w.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechnePyramidenGroessen, {{0, "2"}, {1, "2"}, {5, "30"}}), 4),
              "Es müssen genau zwei Werte eingegeben werden");
}

// ---- regular frustum ----

using S = TpyramidenStumpfGroesse;

// Reference frustum for n, both sides and the height, in the order a1, a2, h, s, k, alpha, U1, U2,
// G1, G2, M, O, V, beta, delta. a1 must be greater than a2: with equal sides r is 0 and h/r
// divides by zero.
TPyramidenStumpfGroessenArray stumpf(int n, long double a1, long double a2, long double h)
{
    // Dividing a side by sn gives its circumradius, by tn its inradius. r and d are therefore the
    // differences of the radii of base and top, the horizontal reach of the lateral edge and of
    // the side height.
    const long double sn = 2 * std::sin(pi / n);
    const long double tn = 2 * std::tan(pi / n);
    const long double r = (a1 - a2) / sn;
    const long double d = (a1 - a2) / tn;
    // For n=4, a1=4, a2=2 and h=3: r^2=2 and d=1, so s=sqrt(11) and k=sqrt(10), the same as for
    // the pyramid with a=2 and h=3.
    const long double s = std::sqrt(h * h + r * r);
    const long double k = std::sqrt(h * h + d * d);
    const long double g1 = n * a1 * a1 / (2 * tn);
    const long double g2 = n * a2 * a2 / (2 * tn);
    // The mantle consists of n trapezoids with the parallel sides a1 and a2 and the height k:
    // 4*(4+2)/2*3,162278=37,947332.
    const long double m = n * (a1 + a2) / 2 * k;
    return {a1,     a2,     h,  s,  k, grad(std::atan(h / r)), n * a1, n * a2, g1, g2, m, m + g1 + g2,
            h / 3 * (g1 + std::sqrt(g1 * g2) + g2), grad(std::asin(k / s)), grad(std::asin(h / k))};
}

class PyramidenStumpf : public KoerperTest {};

// The sides a1 and a2 each have three names (side, perimeter, area): a
// triple that names one side twice is refused as dependent, three of h, s,
// k and alpha as not fixing the sides; every other triple gives back the
// random frustum.
TEST_F(PyramidenStumpf, EveryTripleGivesBackTheFrustumOrItsRefusal)
{
    // Tells which side a quantity stands for: 1 for a1, U1 and G1, 2 for a2, U2 and G2, and 0 for
    // h, s, k and alpha.
    const auto seite = [](std::size_t g) { return g == 0 || g == 6 || g == 8 ? 1 : g == 1 || g == 7 || g == 9 ? 2 : 0; };
    // Three values of n, eight random frustums each and 120 triples make 2880 runs. As with the
    // pyramid, quantities from index 10 on are results and not given.
    for (int n : {3, 4, 6})
        for (int i = 0; i < 8; ++i) {
            const long double a1 = zahl(1, 20);
            // The top side is 0,1 to 0,9 times a1, which keeps a1 greater than a2 as stumpf()
            // requires.
            const TPyramidenStumpfGroessenArray soll = stumpf(n, a1, zahl(0.1L, 0.9L) * a1, zahl(0.5L, 20));
            for (const auto& tripel : kombinationen(10, 3)) {
                SCOPED_TRACE(testing::Message() << "n=" << n << " " << tripel[0] << "," << tripel[1] << ","
                                                << tripel[2]);
                recorder.meldungen.clear();
                TPyramidenStumpfMethoden p;
                const bool geloest = gegebenLoesen(p, soll, tripel, n);
                int erste = 0;
                int zweite = 0;
                // The nested conditional selects the counter itself, not a copy. A quantity that
                // stands for neither side falls through to erste but adds 0, so both counts stay
                // right.
                for (std::size_t g : tripel)
                    (seite(g) == 1 ? erste : seite(g) == 2 ? zweite : erste) += seite(g) != 0;
                if (erste > 1 || zweite > 1) {
                    EXPECT_FALSE(geloest);
                    // The size is asserted because the next line reads entry 0. One message is
                    // enough here: the random a1 is greater than a2, so no message about their
                    // sizes joins it.
                    ASSERT_EQ(recorder.meldungen.size(), 1u);
                    EXPECT_THAT(recorder.meldungen[0], testing::HasSubstr("sind (bei festem n) nicht unabhängig"));
                    continue;
                }
                // h, s, k and alpha depend on the sides only through the difference a1-a2, so
                // three of them leave the size of the base open. Of the four such triples, (h, s,
                // alpha) has a message of its own.
                if (erste + zweite == 0) {
                    EXPECT_FALSE(geloest);
                    EXPECT_THAT(recorder.meldungen,
                                ElementsAre(tripel == std::vector<std::size_t>{2, 3, 5}
                                                ? "Die Größen sind nicht unabhängig voneinander, da sin(alpha)=h/s"
                                                : "Die Größen sind nicht unabhängig voneinander und legen a1 und a2 "
                                                  "nicht fest"));
                    EXPECT_TRUE(p.regelListe.empty());
                    continue;
                }
                // What is left names one or both sides, each once, and must be solved in all 15
                // quantities.
                ASSERT_TRUE(geloest);
                EXPECT_TRUE(recorder.meldungen.empty());
                for (std::size_t j = 0; j < 15; ++j)
                    EXPECT_TRUE(relativGleich(p.ziel[j], soll[j])) << j << ": " << static_cast<double>(p.ziel[j]);
            }
        }
}

// Counterpart of rechnen() for the frustum, with three values. A reading error is reported as a
// failure, and the counter and the memo start afresh before loesen().
bool stumpfRechnen(TPyramidenStumpfMethoden& p, int n, const std::map<int, std::string>& werte)
{
    const std::string fehler =
        p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechnePyramidenStumpfGroessen, werte), n);
    EXPECT_EQ(fehler, "");
    p.schritt = 0;
    p.regelListe.clear();
    return fehler.empty() && p.loesen();
}

TEST_F(PyramidenStumpf, WorkedCases)
{
    // Expected output for a1=4, a2=2, h=3 and n=4, used for two different inputs.
    // V=3/3*(16+sqrt(16*4)+4)=28 and O=37,947332+16+4=57,947332.
    const std::vector<std::string> soll = {"4",         "2",         "3",         "3,316625", "3,162278",
                                           "64,760598", "16",        "8",         "16",       "4",
                                           "37,947332", "57,947332", "28",        "72,451599", "71,565051"};
    TPyramidenStumpfMethoden p;
    ASSERT_TRUE(stumpfRechnen(p, 4, {{0, "4"}, {1, "2"}, {2, "3"}}));
    TTestGitter aus(15);
    p.ausgabeGroessenArray(aus);
    EXPECT_THAT(aus.spalte(1), ElementsAreArray(soll));
    // The faces are named by their own sides.
    EXPECT_THAT(zeilenVon(p.regelListe),
                testing::IsSupersetOf({"Da die Fläche ein Quadrat mit der Seitenlänge a1 ist, gilt für deren "
                                       "Flächeninhalt G1=a1^2",
                                       "Da die Fläche ein Quadrat mit der Seitenlänge a2 ist, gilt für deren "
                                       "Flächeninhalt G2=a2^2"}));

    // U1 and G2 become sides in steps 1 and 2, right after the five
    // introductory lines; the checks before leave nothing behind.
    TPyramidenStumpfMethoden u;
    // The same frustum in other terms: U1=16 gives a1=16/4=4, and G2=4 gives a2=sqrt(4)=2.
    ASSERT_TRUE(stumpfRechnen(u, 4, {{2, "3"}, {6, "16"}, {9, "4"}}));
    const std::vector<std::string> z = zeilenVon(u.regelListe);
    EXPECT_EQ(z[3], "Ein Schenkel wird mit r1=M1A1 bezeichnet und ist der Radius des Umkreises. Die Höhe auf die "
                    "Dreiecksbasis wird mit d1=M1D1 bezeichnet, wobei D1 der Mittelpunkt der Basis A1B1 ist. Der "
                    "Winkel an der Dreiecksspitze M1 ist gamma1=2*pi/n=360°/n=90°");
    EXPECT_THAT(std::vector<std::string>(z.begin() + 5, z.begin() + 13),
                ElementsAre("", "1. Schritt:", "Es gilt U1=n*a1, also a1=U1/n=4", "", "2. Schritt:",
                            "Es gilt G2=a2^2, da die Deckfläche ein Quadrat ist",
                            "Auflösung nach a2 ergibt: a2=sqrt(G2)=2", ""));
    // From step 3 on the solver continues with a1, a2 and h, as for the direct input.
    EXPECT_EQ(z[13], "3. Schritt:");
    TTestGitter ua(15);
    u.ausgabeGroessenArray(ua);
    // Both ways must end in the same table.
    EXPECT_THAT(ua.spalte(1), ElementsAreArray(soll));
    EXPECT_EQ(z.back(), "Da die Grundfläche ein Quadrat ist, gilt für deren Flächeninhalt G=a^2");

}

// Core triples whose values admit no frustum, each with its reason in the
// memo.
TEST_F(PyramidenStumpf, CoreTriplesWithoutAFrustum)
{
    struct Fall {
        std::map<int, std::string> werte;
        std::string meldung;
        std::string letzteZeile;
    };
    // With a1=4, a2=2 and n=4 the radii differ by r=1,414214 and d=1, so s=1 and k=0,5 are too
    // short to span them. In the last case k^2=w*(a1-a2)^2, so a1-a2 would be
    // 3/sqrt(0,75)=3,464102 and a2 would be negative for a1=1.
    const std::vector<Fall> faelle = {
        {{{0, "4"}, {1, "2"}, {3, "1"}},
         "Die Seitenkante bzw. deren errechnete Wert muss größer als 1,414214 sein - siehe Lösungsweg", "wobei r=r1-r2"},
        {{{0, "4"}, {1, "2"}, {4, "0,5"}}, "Die Seitenhöhe muss größer als 1 sein - siehe Lösungsweg",
         "wobei d=d1-d2"},
        // w = 1/2 + 1/4 for n = 4 and alpha = 45°: k/sqrt(w) = 3,464102.
        {{{0, "1"}, {4, "3"}, {5, "45"}}, "a1 muss größer als 3,464102 sein - siehe Lösungsweg",
         "Da k/sqrt(w)=3,464102 größer als a1 ist, gibt es keine Lösung"},
    };
    for (const Fall& f : faelle) {
        recorder.meldungen.clear();
        TPyramidenStumpfMethoden p;
        EXPECT_FALSE(stumpfRechnen(p, 4, f.werte));
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        // In these cases the values pass the consistency checks and fail while solving, so the
        // reasoning so far stays in the memo and the flag asks for it to be shown.
        EXPECT_TRUE(p.loesungswegInsMemo);
        EXPECT_EQ(zeilenVon(p.regelListe).back(), f.letzteZeile);
    }
}

// A top side of 0 or less comes out of (a1, h, s), (a1, h, k) and
// (a1, s, k) when the slant leans out further than the base reaches.
TEST_F(PyramidenStumpf, TopSideThatIsNotPositiveIsRefused)
{
    // For n=4 and a1=2: h=3 and s=5 give r=4, so a1-a2=4*sqrt(2)=5,656854 and a2=-3,656854. h=3
    // and k=5 give d=4, so a1-a2=8 and a2=-6. s=5 and k=3 give (a1-a2)^2/4=25-9=16, again a2=-6.
    // U1=8 is a1=2 once more.
    const std::vector<std::map<int, std::string>> faelle = {
        {{0, "2"}, {2, "3"}, {3, "5"}},
        {{0, "2"}, {2, "3"}, {4, "5"}},
        {{0, "2"}, {3, "5"}, {4, "3"}},
        // The perimeter stands for a1 and takes the same road.
        {{6, "8"}, {2, "3"}, {3, "5"}},
    };
    for (const auto& werte : faelle) {
        recorder.meldungen.clear();
        TPyramidenStumpfMethoden p;
        EXPECT_FALSE(stumpfRechnen(p, 4, werte));
        EXPECT_THAT(recorder.meldungen, ElementsAre("Es existiert keine Lösung - siehe Lösungsweg"));
        EXPECT_TRUE(p.loesungswegInsMemo);
        // The reason must be the last line, so the solution stops at the computed a2 and does not
        // go on with it.
        EXPECT_EQ(zeilenVon(p.regelListe).back(), "Der errechnete Wert für a2 ist nicht positiv. Daher gibt es keine Lösung");
    }
}

// Each message of the consistency checks, with the values that raise it
// (n = 4: A(x) = x^2, S(G) = sqrt(G)).
TEST_F(PyramidenStumpf, ConsistencyMessages)
{
    const std::string fest = " sind (bei festem n) nicht unabhängig voneinander, da ";
    // Many rows sit exactly on the limit to show that equality is refused: a1=2 with U2=8 means
    // a2=8/4=2, and G2=4 means a2=sqrt(4)=2. Where several messages are listed, all of them must
    // come, in this order. The angle of 90° passes the reader here and is refused by loesen(),
    // unlike for the pyramid.
    const std::vector<std::pair<std::map<int, std::string>, std::vector<std::string>>> faelle = {
        {{{0, "2"}, {1, "3"}, {2, "1"}}, {"a1 muss größer als a2 sein"}},
        {{{0, "2"}, {6, "8"}, {2, "1"}}, {"U1 und a1" + fest + "U1=n*a1"}},
        {{{0, "2"}, {7, "4"}, {9, "1"}}, {"U2 und G2" + fest + "beide nur von a2 abhängen"}},
        {{{0, "2"}, {7, "8"}, {2, "1"}}, {"U2 muss kleiner als 8 sein, damit a2 kleiner als a1 ist"}},
        {{{0, "2"}, {8, "4"}, {2, "1"}}, {"G1 und a1" + fest + "G1 nur von a1 abhängt"}},
        {{{0, "2"}, {9, "4"}, {2, "1"}}, {"G2 muss kleiner als 4 sein, damit a2 kleiner als a1 ist"}},
        {{{1, "2"}, {6, "16"}, {8, "16"}}, {"U1 und G1" + fest + "beide nur von a1 abhängen"}},
        {{{1, "2"}, {6, "8"}, {2, "1"}}, {"U1 muss größer als 8 sein, damit a1 größer als a2 ist"}},
        {{{1, "2"}, {7, "8"}, {2, "1"}}, {"U2 und a2" + fest + "U2=n*a2"}},
        {{{1, "2"}, {8, "4"}, {2, "1"}}, {"G1 muss größer als 4 sein, damit a1 größer als a2 ist"}},
        {{{1, "2"}, {9, "4"}, {2, "1"}}, {"G2 und a2" + fest + "G2 nur von a2 abhängt"}},
        // Two messages in the group of U1.
        {{{6, "8"}, {7, "8"}, {8, "4"}},
         {"U1 muss größer als U2 sein", "U1 und G1" + fest + "beide nur von a1 abhängen"}},
        {{{6, "8"}, {9, "4"}, {2, "1"}}, {"G2 muss kleiner als 4 sein, damit a2 kleiner als a1=2 ist"}},
        {{{7, "8"}, {8, "4"}, {2, "1"}}, {"G1 muss größer als 4 sein, damit a1 größer als a2=2 ist"}},
        {{{7, "8"}, {9, "4"}, {2, "1"}}, {"U2 und G2" + fest + "beide nur von a2 abhängen"}},
        {{{8, "4"}, {9, "4"}, {2, "1"}}, {"G1 muss größer als G2 sein"}},
        // The last four checks, several at once.
        {{{0, "4"}, {1, "2"}, {5, "90"}}, {"Der Neigungswinkel muss zwischen 0° und 90° liegen"}},
        {{{2, "3"}, {3, "3"}, {4, "3"}},
         {"Die Seitenkante muss länger als die Körperhöhe sein", "Die Seitenkante muss länger als die Seitenhöhe sein",
          "Die Seitenhöhe muss länger als die Körperhöhe sein"}},
    };
    for (const auto& [werte, meldungen] : faelle) {
        SCOPED_TRACE(meldungen.front());
        recorder.meldungen.clear();
        TPyramidenStumpfMethoden p;
        EXPECT_FALSE(stumpfRechnen(p, 4, werte));
        EXPECT_THAT(recorder.meldungen, ElementsAreArray(meldungen));
        // These checks come before the worked solution, so the memo stays empty and there is
        // nothing to point the user to.
        EXPECT_TRUE(p.regelListe.empty());
        EXPECT_FALSE(p.loesungswegInsMemo);
    }
    TPyramidenStumpfMethoden r;
    // The number of values is checked while reading; loesen() is not called here.
    EXPECT_EQ(r.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechnePyramidenStumpfGroessen, {{0, "4"}, {1, "2"}}), 4),
              "Es müssen genau drei Werte eingegeben werden");
}

// ---- drawings ----

class PyramidenZeichnen : public testing::Test {
protected:
    // Runs once before the first test of this suite and not before each test.
    static void SetUpTestSuite() { guiAnwendung(); }
};

TEST_F(PyramidenZeichnen, PyramidAndFrustumAfterAComputationAndAsSample)
{
    TPyramidenMethoden p;
    // n is not among the quantities in ziel, so it has to be set separately when the solver is
    // bypassed.
    p.n = 4;
    p.ziel = pyramide(4, 2, 3);
    TTestZeichnung z;
    p.GroessenZeichnenInit(z, {false, false, true});
    EXPECT_THAT(befehle(z.ausgabe), ElementsAre(std::pair{Z::zeichneR3Pyramide, 0}, std::pair{Z::zeichneR3Strecke, 5}));
    // Five entries on the input side belong to n=4: the four corners of the base and the apex S in
    // slot 5.
    EXPECT_EQ(befehle(z.eingabe).size(), 5u);
    EXPECT_EQ(slot(z.szene().farbPunkteR3Feld, 5).punktname, "S");
    EXPECT_NEAR(static_cast<double>(z.szene().pyramide1.spitze.z), 0, 1e-12);
    // R is the midpoint of AB: RS is the side height k.
    const TFarbStreckeR3& rs = slot(z.szene().farbStreckenR3Feld, 5);
    // The difference of the end points gives the length; for a=2 and h=3 it must be sqrt(10).
    const TVektorR3 d{rs.strecke.punkt2.x - rs.strecke.punkt1.x, rs.strecke.punkt2.y - rs.strecke.punkt1.y,
                      rs.strecke.punkt2.z - rs.strecke.punkt1.z};
    EXPECT_NEAR(static_cast<double>(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z)), static_cast<double>(p.ziel[3]),
                1e-12);

    TPyramidenMethoden pm;
    pm.muster = true;
    TTestZeichnung zm;
    // No option is set, yet all five lines are expected: the sample shows them regardless of the
    // choice.
    pm.GroessenZeichnenInit(zm, {});
    std::vector<std::pair<Z, int>> soll = {{Z::zeichneR3Pyramide, 0}};
    for (int k = 1; k <= 5; ++k)
        soll.emplace_back(Z::zeichneR3Strecke, k);
    EXPECT_EQ(befehle(zm.ausgabe), soll);
    EXPECT_EQ(befehle(zm.eingabe).size(), 6u);
    // The apex of the sample lies at height 10, whereas the computed pyramid above has it at 0.
    EXPECT_NEAR(static_cast<double>(zm.szene().pyramide1.spitze.z), 10, 1e-12);
    EXPECT_FALSE(pm.muster);
    EXPECT_EQ(pm.mittlererPunkt, (TVektorR3{0, 0, -3}));

    TPyramidenStumpfMethoden s;
    s.muster = true;
    TTestZeichnung zs;
    s.GroessenZeichnenInit(zs, {});
    // The frustum is drawn with the command zeichneR3Rinne, followed by its eleven lines.
    soll = {{Z::zeichneR3Rinne, 0}};
    for (int k = 1; k <= 11; ++k)
        soll.emplace_back(Z::zeichneR3Strecke, k);
    EXPECT_EQ(befehle(zs.ausgabe), soll);
    // Ten points, five for each face; this is why A2, the first corner of the top, stands in slot
    // 6.
    EXPECT_EQ(befehle(zs.eingabe).size(), 10u);
    const T3DGeometrie& g = zs.szene();
    EXPECT_EQ(slot(g.farbPunkteR3Feld, 6).punktname, "A2");
    EXPECT_NEAR(static_cast<double>(g.rinne1.deckFlaeche[0].z), 10, 1e-12);
    // N1 below A2, T1 on A1B1 at (a1 - a2)/2 from A1, P1 below R2.
    const TFarbStreckeR3& n1 = slot(g.farbStreckenR3Feld, 9);
    // The top lies at z=10 and this foot at z=-10. The equal x of both ends is part of what makes
    // the line vertical.
    EXPECT_NEAR(static_cast<double>(n1.strecke.punkt2.z), -10, 1e-12);
    EXPECT_NEAR(static_cast<double>(n1.strecke.punkt2.x), static_cast<double>(g.rinne1.deckFlaeche[0].x), 1e-12);
    const TVektorR3& t1 = slot(g.farbStreckenR3Feld, 10).strecke.punkt2;
    const TVektorR3& a1 = g.rinne1.grundFlaeche[0];
    // Measured in x and y alone. The value 2,5 is half the difference of the sides, which
    // therefore differ by 5 in the sample.
    EXPECT_NEAR(static_cast<double>(std::hypot(t1.x - a1.x, t1.y - a1.y)), 2.5, 1e-12);
    EXPECT_EQ(slot(g.farbStreckenR3Feld, 11).name2, "P1");
    EXPECT_FALSE(s.muster);
    EXPECT_EQ(s.mittlererPunkt, (TVektorR3{0, 0, -3}));
}

}  // namespace

}  // namespace test_pyramidenTest
