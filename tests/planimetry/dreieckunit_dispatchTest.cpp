// Every combination of heights, angles, area, inradius and perimeter that
// the dispatch routes gives back a random triangle from its own three
// quantities (the triangle or, where there are two, one of them).

#include "planimetry/dreieckunit.h"

#include <map>
#include <random>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace test_dreieckunit_dispatchTest {

namespace {

// Each string names its quantities in the order of the quantity enum, separated by one blank. The
// classification test further down builds its lookup keys from ascending indices, so "a b ha" is
// found, while "b a ha" would never match: the triple would then count as having no method and
// fail there. A new entry also changes the size expected by the test that runs this list and the
// routed total at the end of the classification test.
const char* const kombinationen[] = {
    // sides and heights
    "a b ha", "a b hb", "a c ha", "a c hc", "b c hb", "b c hc", "a b hc", "a c hb", "b c ha",
    "a ha hb", "a ha hc", "b ha hb", "b hb hc", "c ha hc", "c hb hc", "a hb hc", "b ha hc",
    "c ha hb", "ha hb hc",
    // angles and heights
    "a alpha ha", "b beta hb", "c gamma hc", "a alpha hb", "a alpha hc", "b beta ha",
    "b beta hc", "c gamma ha", "c gamma hb", "a beta ha", "a gamma ha", "b alpha hb",
    "b gamma hb", "c alpha hc", "c beta hc", "a beta hb", "a gamma hc", "b alpha ha",
    "b gamma hc", "c alpha ha", "c beta hb", "alpha beta ha", "alpha beta hb", "alpha beta hc",
    "alpha gamma ha", "alpha gamma hb", "alpha gamma hc", "beta gamma ha", "beta gamma hb",
    "beta gamma hc", "alpha ha hb", "alpha ha hc", "beta ha hb", "beta hb hc", "gamma ha hc",
    "gamma hb hc", "alpha hb hc", "beta ha hc", "gamma ha hb",
    // the inradius or the area
    "a beta i", "a gamma i", "b alpha i", "b gamma i", "c alpha i", "c beta i", "alpha beta i",
    "alpha gamma i", "beta gamma i", "a b A", "a c A", "b c A", "a alpha A", "a beta A",
    "a gamma A", "b alpha A", "b beta A", "b gamma A", "c alpha A", "c beta A", "c gamma A",
    "alpha beta A", "alpha gamma A", "beta gamma A", "a hb A", "a hc A", "b ha A", "b hc A",
    "c ha A", "c hb A", "alpha ha A", "alpha hb A", "alpha hc A", "beta ha A", "beta hb A",
    "beta hc A", "gamma ha A", "gamma hb A", "gamma hc A", "ha hb A", "ha hc A", "hb hc A",
    // an angle, a line from its vertex and the area
    "alpha wa A", "beta wb A", "gamma wc A", "alpha sa A", "beta sb A", "gamma sc A",
    // the perimeter
    "a b U", "a c U", "b c U", "alpha beta U", "alpha gamma U", "beta gamma U", "a beta U",
    "a gamma U", "b alpha U", "b gamma U", "c alpha U", "c beta U", "a alpha U", "b beta U",
    "c gamma U", "a hb U", "a hc U", "b ha U", "b hc U", "c ha U", "c hb U", "a ha U", "a A U",
    "b hb U", "b A U", "c hc U", "c A U", "alpha hb U", "alpha hc U", "beta ha U", "beta hc U",
    "gamma ha U", "gamma hb U", "a i U", "b i U", "c i U",
};

// The same triangle with the two vertices other than e exchanged.
TDreiecksGroessenArray gespiegelt(const TDreiecksGroessenArray& t, int e)
{
    // Starting from the identity, the two entries after e, counted cyclically, change places: e=0
    // gives {0, 2, 1} and e=2 gives {1, 0, 2}. The entry of e stays where it is.
    int index[3] = {0, 1, 2};
    std::swap(index[(e + 1) % 3], index[(e + 2) % 3]);
    return referenz::umbenannt(t, index[0], index[1], index[2]);
}

// The vertex whose mirror image the givens cannot tell from the triangle:
// every given belongs to that vertex (its side, angle or lines) or to no
// vertex (r, i, A, U); -1 when there is none.
int spiegelEcke(const std::string& kombination)
{
    // "a alpha A" yields the remainders 0 and 0 and skips A, so the result is 0; "a b A" meets 0
    // and then 1, so the result is -1. The initial -1 also remains when no given belongs to a
    // vertex.
    int ecke = -1;
    for (referenz::G q : referenz::groessen(kombination)) {
        const int i = static_cast<int>(q);
        // Up to seitenHalbierendeC the enum runs in groups of three, one entry for each vertex, so
        // the index modulo 3 is the vertex. The quantities behind that bound have no vertex, and
        // their remainders would mean nothing.
        if (i > static_cast<int>(referenz::G::seitenHalbierendeC))
            continue;
        if (ecke >= 0 && ecke != i % 3)
            return -1;
        ecke = i % 3;
    }
    return ecke;
}

// Each combination, on random triangles (acute and obtuse, from thin to
// nearly equilateral), gives back the triangle as its first or second
// solution, or its mirror image where the givens cannot tell the two apart.
template <std::size_t N>
void gibtDreieckeZurueck(const char* const (&liste)[N], unsigned saat)
{
    // A fixed seed makes a failure repeatable with the same standard library. The sequence of
    // mt19937 is laid down by the standard, that of the distributions is not.
    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> winkel(2, 165);
    std::uniform_real_distribution<double> radius(0.05, 100);
    int dreiecke = 0;
    // The counter rises only for accepted angles, so rejected draws do not reduce the 150
    // triangles. Each triangle is used for the whole list before the next one is drawn.
    while (dreiecke < 150) {
        const long double alpha = winkel(zufall);
        const long double beta = winkel(zufall);
        // Two independent angles can leave nothing for the third: 120° and 70° already exceed
        // 180°. The bound of 176° keeps gamma at 4° or more, away from flat triangles, where small
        // rounding errors in the givens grow into large ones in the result.
        if (alpha + beta > 176)
            continue;
        ++dreiecke;
        // The third argument is the circumradius, so the sides are 2*r*sin of the opposite angle.
        // They range from about 0.0035 (r=0.05, 2°) to at most 200 (r=100), which exercises the
        // solvers at very different sizes.
        const TDreiecksGroessenArray t = referenz::ausWinkeln(alpha, beta, radius(zufall));
        for (const char* kombination : liste) {
            // Without the trace a failure would not tell which of the 150 triangles caused it;
            // twelve digits are enough to enter the sides again by hand.
            SCOPED_TRACE(std::string(kombination) + " aus a=" + floatToStrStellen(12, t[referenz::G::seiteA]) +
                         " b=" + floatToStrStellen(12, t[referenz::G::seiteB]) +
                         " c=" + floatToStrStellen(12, t[referenz::G::seiteC]));
            const referenz::Lauf l = referenz::loese(kombination, t);
            EXPECT_TRUE(l.meldungen.empty());
            // An unsolved run has no triangle to compare. The failure is recorded together with
            // the worked lines, and the loop goes on with the next combination, so one gap does
            // not hide others.
            if (!l.geloest) {
                ADD_FAILURE() << "ungelöst: " << testing::PrintToString(l.zeilen);
                continue;
            }
            // From "a alpha A" nobody can tell b from c, so the triangle and its mirror image are
            // equally right answers. When spiegelEcke returns -1, the triangle itself stays the
            // only one accepted.
            std::vector<TDreiecksGroessenArray> erwartet = {t};
            if (const int e = spiegelEcke(kombination); e >= 0)
                erwartet.push_back(gespiegelt(t, e));
            // Givens such as "a b A" fit an acute and an obtuse gamma, and the random triangle may
            // be either, so it may come back as first or second solution. ziel2 is looked at only
            // when zweiteLoesung says that it was filled.
            bool gefunden = false;
            for (const TDreiecksGroessenArray& soll : erwartet)
                gefunden = gefunden || referenz::gleicheDreiecke(l.ziel, soll, 1e-7L) ||
                           (l.zweiteLoesung && referenz::gleicheDreiecke(l.ziel2, soll, 1e-7L));
            // The message describes only the first solution against t, even if a mirror image or a
            // second solution would have come closer.
            EXPECT_TRUE(gefunden) << referenz::gleicheDreiecke(l.ziel, t, 1e-7L).message();
        }
    }
}

TEST(DreiecksBlattloeser, EveryRoutedCombinationGivesBackTheTriangle)
{
    // The count catches an entry lost or added by mistake, which the loop over the list would not
    // notice.
    EXPECT_EQ(std::size(kombinationen), 142u);
    gibtDreieckeZurueck(kombinationen, 20240611);
}

// The combinations with medians or the circumradius.
const char* const seitenhalbierendeUndUmkreis[] = {
    // sides and medians
    "a b sa", "a b sb", "a c sa", "a c sc", "b c sb", "b c sc", "a b sc", "a c sb", "b c sa",
    "a sa sb", "a sa sc", "b sa sb", "b sb sc", "c sa sc", "c sb sc", "a sb sc", "b sa sc",
    "c sa sb", "sa sb sc",
    // medians with angles
    "a alpha sa", "b beta sb", "c gamma sc", "a beta sa", "a gamma sa", "b alpha sb",
    "b gamma sb", "c alpha sc", "c beta sc", "a beta sb", "a gamma sc", "b alpha sa",
    "b gamma sc", "c alpha sa", "c beta sb", "a beta sc", "a gamma sb", "b alpha sc",
    "b gamma sa", "c alpha sb", "c beta sa", "alpha beta sa", "alpha beta sb", "alpha beta sc",
    "alpha gamma sa", "alpha gamma sb", "alpha gamma sc", "beta gamma sa", "beta gamma sb",
    "beta gamma sc", "alpha hb sc", "alpha hc sb", "beta ha sc", "beta hc sa", "gamma ha sb",
    "gamma hb sa",
    // the circumradius
    "a b r", "a c r", "b c r", "a beta r", "a gamma r", "b alpha r", "b gamma r", "c alpha r",
    "c beta r", "alpha beta r", "alpha gamma r", "beta gamma r", "a ha r", "a hb r", "a hc r",
    "b ha r", "b hb r", "b hc r", "c ha r", "c hb r", "c hc r", "alpha ha r", "alpha hb r",
    "alpha hc r", "beta ha r", "beta hb r", "beta hc r", "gamma ha r", "gamma hb r",
    "gamma hc r", "a sa r", "b sb r", "c sc r", "alpha sa r", "beta sb r", "gamma sc r",
    "a r A", "b r A", "c r A", "alpha r A", "beta r A", "gamma r A", "ha r A", "hb r A",
    "hc r A",
};

// Runs the same round trip as the first list, but with a seed of its own and therefore on other
// triangles.
TEST(DreiecksBlattloeser, EveryMedianAndCircumradiusCombinationGivesBackTheTriangle)
{
    EXPECT_EQ(std::size(seitenhalbierendeUndUmkreis), 100u);
    gibtDreieckeZurueck(seitenhalbierendeUndUmkreis, 20240612);
}

// The combinations with a height and a median, a line and the perimeter,
// or a bisector.
const char* const hoeheSeitenhalbierendeUndWinkelhalbierende[] = {
    // a side or an angle with a height and a median
    "a hb sb", "a hc sc", "b ha sa", "b hc sc", "c ha sa", "c hb sb", "a hb sc", "a hc sb",
    "b ha sc", "b hc sa", "c ha sb", "c hb sa", "a hb sa", "a hc sa", "b ha sb", "b hc sb",
    "c ha sc", "c hb sc", "alpha hb sb", "alpha hc sc", "beta ha sa", "beta hc sc", "gamma ha sa",
    "gamma hb sb", "alpha hb sa", "alpha hc sa", "beta ha sb", "beta hc sb", "gamma ha sc",
    "gamma hb sc",
    // a side, a median or bisector and the perimeter
    "a sa U", "a sb U", "a sc U", "b sa U", "b sb U", "b sc U", "c sa U", "c sb U", "c sc U",
    "a wa U", "a wb U", "a wc U", "b wa U", "b wb U", "b wc U", "c wa U", "c wb U", "c wc U",
    // bisectors
    "a b wc", "a c wb", "b c wa", "alpha beta wa", "alpha beta wb", "alpha beta wc",
    "alpha gamma wa", "alpha gamma wb", "alpha gamma wc", "beta gamma wa", "beta gamma wb",
    "beta gamma wc", "a beta wb", "a gamma wc", "b alpha wa", "b gamma wc", "c alpha wa",
    "c beta wb", "a beta wc", "a gamma wb", "b alpha wc", "b gamma wa", "c alpha wb",
    "c beta wa", "alpha hb wa", "alpha hc wa", "beta ha wb", "beta hc wb", "gamma ha wc",
    "gamma hb wc", "alpha hb wb", "alpha hc wc", "beta ha wa", "beta hc wc", "gamma ha wa",
    "gamma hb wb", "a hb wb", "a hc wc", "b ha wa", "b hc wc", "c ha wa", "c hb wb", "a hb wc",
    "a hc wb", "b ha wc", "b hc wa", "c ha wb", "c hb wa",
};

// The third list completes the routed combinations tried on random triangles. Those made of sides
// and angles only are run on a single fixed triangle, in the next test.
TEST(DreiecksBlattloeser, EveryHeightMedianPerimeterAndBisectorCombinationGivesBackTheTriangle)
{
    EXPECT_EQ(std::size(hoeheSeitenhalbierendeUndWinkelhalbierende), 96u);
    gibtDreieckeZurueck(hoeheSeitenhalbierendeUndWinkelhalbierende, 20240614);
}

// Every combination of three of the nineteen quantities falls into one
// class, and on a scalene triangle each class answers as it should.
TEST(DreiecksKombinationen, EveryCombinationIsRoutedDecidedExplainedOrHasNoMethod)
{
    // The values serve as indices into anzahl, so a further class needs a larger array there, a
    // case in the switch and a total at the end. ohneVerfahren is never entered into the map: it
    // is what a combination gets when it is not found.
    enum class Klasse { geroutet, gleichheit, abhaengig, winkelsumme, ohneVerfahren };
    std::map<std::string, Klasse> klassen;
    // emplace refuses a key that is already present, so its second member proves that no
    // combination stands in two lists or twice in one. This is what makes the classes disjoint and
    // the totals at the end meaningful.
    auto eintragen = [&](std::initializer_list<const char*> liste, Klasse k) {
        for (const char* kombination : liste)
            EXPECT_TRUE(klassen.emplace(kombination, k).second) << kombination;
    };
    for (const char* k : kombinationen)
        eintragen({k}, Klasse::geroutet);
    for (const char* k : seitenhalbierendeUndUmkreis)
        eintragen({k}, Klasse::geroutet);
    for (const char* k : hoeheSeitenhalbierendeUndWinkelhalbierende)
        eintragen({k}, Klasse::geroutet);
    // Sides and angles only.
    eintragen({"a b c", "a b alpha", "a b beta", "a c alpha", "a c gamma", "b c beta", "b c gamma",
               "a b gamma", "a c beta", "b c alpha", "a alpha beta", "a alpha gamma", "a beta gamma",
               "b alpha beta", "b alpha gamma", "b beta gamma", "c alpha beta", "c alpha gamma",
               "c beta gamma"},
              Klasse::geroutet);
    for (const char* k : referenz::gleichheitsKombinationen)
        eintragen({k}, Klasse::gleichheit);
    // Entered separately because it is not among gleichheitsKombinationen; if it were, eintragen
    // would report it as a duplicate.
    eintragen({"wa wb wc"}, Klasse::gleichheit);
    // Here one given follows from the other two, so size or shape stays open: a=2*r*sin(alpha),
    // hc=a*sin(beta)=b*sin(alpha), A=a*ha/2, A=i*U/2, and the same with the vertices exchanged.
    eintragen({"a alpha r", "b beta r", "c gamma r", "a beta hc", "a gamma hb", "b alpha hc",
               "b gamma ha", "c alpha hb", "c beta ha", "a ha A", "b hb A", "c hc A", "i A U"},
              Klasse::abhaengig);
    // Three angles that add up to 180° fix the shape but not the size.
    eintragen({"alpha beta gamma"}, Klasse::winkelsumme);

    const std::string noch = "Für diese Kombination liegt (noch) kein Lösungsverfahren vor";
    // gamma is 74.25°, so the three angles differ and none is a right one. That matters for the
    // equality class, whose combinations are refused because the values they need to be equal are
    // not.
    const TDreiecksGroessenArray t = referenz::ausWinkeln(41.5L, 64.25L, 3.7L);
    int anzahl[5] = {};
    // With i<j<k each unordered triple comes up exactly once: 19*18*17/6=969 combinations. The
    // ascending order also fixes the spelling of the key.
    for (int i = 0; i < dreiecksGroessenAnzahl; ++i)
        for (int j = i + 1; j < dreiecksGroessenAnzahl; ++j)
            for (int k = j + 1; k < dreiecksGroessenAnzahl; ++k) {
                const referenz::G g[3] = {dreiecksGroesse(i), dreiecksGroesse(j), dreiecksGroesse(k)};
                const std::string kombination = TDreiecksMethoden::groessenName(g[0]) + " " +
                                                TDreiecksMethoden::groessenName(g[1]) + " " +
                                                TDreiecksMethoden::groessenName(g[2]);
                SCOPED_TRACE(kombination);
                const auto eintrag = klassen.find(kombination);
                // A combination that gains a solver but is not listed above lands in ohneVerfahren
                // and fails there, since that case demands an unsolved run. The lists must
                // therefore grow together with the dispatch.
                const Klasse klasse =
                    eintrag == klassen.end() ? Klasse::ohneVerfahren : eintrag->second;
                ++anzahl[static_cast<int>(klasse)];
                const referenz::Lauf l = referenz::loese(kombination, t);
                switch (klasse) {
                case Klasse::geroutet:
                    EXPECT_TRUE(l.geloest);
                    EXPECT_TRUE(l.meldungen.empty());
                    break;
                case Klasse::gleichheit:
                    EXPECT_FALSE(l.geloest);
                    // ASSERT rather than EXPECT, because the next check reads element 0. It leaves
                    // the whole test, so the totals are then not reached.
                    ASSERT_EQ(l.meldungen.size(), 1u);
                    // rfind with start position 0 can match only at the beginning and thus tests
                    // for the prefix. The condition named after it differs between combinations
                    // and is not checked.
                    EXPECT_TRUE(l.meldungen[0] == noch ||
                                l.meldungen[0].rfind(
                                    "Für diese Kombination liegt ein Lösungsverfahren vor, wenn ",
                                    0) == 0)
                        << l.meldungen[0];
                    break;
                case Klasse::abhaengig: {
                    // The values of a triangle satisfy the dependency, and
                    // infinitely many triangles have them; changed, none,
                    // and the message box says why.
                    EXPECT_FALSE(l.geloest);
                    EXPECT_EQ(l.meldungen, std::vector<std::string>{"Es gibt unendlich viele Lösungen"});
                    EXPECT_EQ(l.zeilen.size(), 1u);
                    TDreiecksGroessenArray anders = t;
                    // The last given of each dependent triple is a length, an area or a perimeter,
                    // never an angle, so 10% more keeps it a plausible value and breaks only the
                    // relation: with "a ha A" the area is no longer a*ha/2.
                    anders[g[2]] *= 1.1L;
                    const referenz::Lauf m = referenz::loese(kombination, anders);
                    EXPECT_FALSE(m.geloest);
                    ASSERT_EQ(m.zeilen.size(), 1u);
                    // The message is the single worked line followed by the verdict, so the
                    // expected text is assembled from that line; the ASSERT before it guarantees
                    // that the line exists.
                    EXPECT_EQ(m.meldungen, std::vector<std::string>{m.zeilen[0] +
                                                                    "; die gegebenen Werte erfüllen diese "
                                                                    "Beziehung nicht, daher existiert keine Lösung"});
                    // The relation is stated in the same words whether or not the values satisfy
                    // it.
                    EXPECT_EQ(m.zeilen, l.zeilen);
                    break;
                }
                case Klasse::winkelsumme:
                    EXPECT_EQ(l.meldungen, std::vector<std::string>{"Es gibt unendlich viele Lösungen"});
                    break;
                case Klasse::ohneVerfahren: {
                    EXPECT_FALSE(l.geloest);
                    // Three lines, not all of one vertex: the equilateral
                    // condition; otherwise no method.
                    const bool linien = g[0] >= referenz::G::hoeheA &&
                                        g[2] <= referenz::G::seitenHalbierendeC;
                    // Equal remainders modulo 3 mean one common vertex, as with ha, wa and sa.
                    const bool eineEcke = linien && i % 3 == j % 3 && j % 3 == k % 3;
                    const std::string meldung =
                        linien && !eineEcke
                            ? "Für diese Kombination liegt ein Lösungsverfahren vor, wenn das "
                              "Dreieck gleichseitig ist, also " +
                                  TDreiecksMethoden::groessenName(g[0]) + "=" +
                                  TDreiecksMethoden::groessenName(g[1]) + "=" +
                                  TDreiecksMethoden::groessenName(g[2])
                            : noch;
                    EXPECT_EQ(l.meldungen, std::vector<std::string>{meldung});
                    break;
                }
                }
            }
    // 357 is 142+100+96 from the three lists plus the 19 combinations of sides and angles. All
    // five totals add up to 969, so a combination that changes its class must be moved from one
    // total to another.
    EXPECT_EQ(anzahl[static_cast<int>(Klasse::geroutet)], 357);
    EXPECT_EQ(anzahl[static_cast<int>(Klasse::gleichheit)], 58);
    EXPECT_EQ(anzahl[static_cast<int>(Klasse::abhaengig)], 13);
    EXPECT_EQ(anzahl[static_cast<int>(Klasse::winkelsumme)], 1);
    EXPECT_EQ(anzahl[static_cast<int>(Klasse::ohneVerfahren)], 540);
}

}  // namespace

}  // namespace test_dreieckunit_dispatchTest
