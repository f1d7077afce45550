/*
 * Checks the solvers for circle, annulus, sector, segment, zone and ellipse by typing texts into
 * an input grid, solving, and comparing results, messages and worked solution. Random figures
 * built from closed formulas go through zurueck, which gives the solver a few quantities and
 * expects the whole figure back. Fixed cases call rechnen directly and compare the displayed
 * texts, and a table does the same for refused input. The solver objects live in the fixture and
 * keep their last result, so a test must read sektor.ziel and the like before the next rechnen on
 * the same object.
 */
#include "planimetry/kreisUnit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "tests/planimetry/planimetrieTestHilfen.h"

namespace test_kreisUnitTest {

namespace {

using B = TBerechnungPlanimetrie;
using testing::Contains;
using testing::ElementsAre;

// Shortens the shared constant, so that the expected values are built in long double throughout.
constexpr long double pi = planimetriePi;

// Expected texts that depend on a computed number use this six-place rounding, the form seen in
// results such as "6,283185".
std::string zahl(long double v)
{
    return floatToStrGerundet(6, v);
}

// What "Berechne" leaves for a circle-family figure.
struct TLauf {
    // Stays false both when the input is refused while being read and when loesen itself fails.
    bool geloest = false;
    // Holds the messages of this run alone, because rechnen empties the recorder before it reads
    // the input.
    std::vector<std::string> meldungen;
    // Column 1 of the output grid, indexed by the figure's quantity order. The results are written
    // there only after a successful solve.
    std::vector<std::string> ausgabe;
    // Copied after a failed solve too, so a test can see how far the solver got. It stays empty if
    // the input was refused while being read.
    std::vector<std::string> loesungsweg;
    bool loesungswegZeigen = false;
};

// GoogleTest builds a new fixture for each test, so solvers and random generator start fresh
// there. Within one test the solvers are reused from run to run, which is why rechnen resets their
// step state itself.
class KreisTeile : public AufgezeichneteDienste {
protected:
    // The figure's input grid as the tab labels it, with values by row.
    template <class M>
    TLauf rechnen(M& m, B figur, const std::map<int, std::string>& werte)
    {
        TTestGitter eingabe;
        TTestGitter ausgabe;
        TPlanimetrieGitterSatz satz;
        // Both grids are locals of this call; the pointers in satz must not be used after it
        // returns.
        satz.kreisEllipseEingabe = &eingabe;
        satz.ausgabe = &ausgabe;
        TPlanimetrieMethoden::StringGridplanimetrieInit(figur, satz, TVierecksArt::quadrat);
        // Column 1 takes the values. Rows missing from the map keep whatever the initialisation
        // left there, which is how a test leaves a quantity open.
        for (const auto& [zeile, text] : werte)
            eingabe.setCells(1, zeile, text);
        // Many runs share one recorder within a test. Without this, the comparison with exactly
        // one expected message would also see those of earlier runs.
        recorder.meldungen.clear();
        TLauf l;
        // An empty text means the input was accepted. Otherwise the text goes through meldung, so
        // refusals from reading and from solving end up in the same list and are checked alike.
        const std::string fehler = m.tryStringGridEingabeToGroessenArray(eingabe);
        if (!fehler.empty()) {
            meldung(fehler);
        } else {
            // The solver object may have solved another figure before. Step counter and line list
            // must restart, or the lines of both runs would mix and checks by position such as
            // loesungsweg.at(2) would miss.
            m.schritt = 0;
            m.regelListe.clear();
            l.geloest = m.loesen();
            if (l.geloest)
                m.ausgabeGroessenArray(ausgabe);
            // Taken outside the success branch on purpose: a dead end is explained in these lines
            // although there is no result.
            l.loesungsweg = zeilenVon(m.regelListe);
            l.loesungswegZeigen = m.loesungswegZeigen;
        }
        l.ausgabe = ausgabe.spalte(1);
        l.meldungen = recorder.meldungen;
        return l;
    }

    // Every pair (or triple) of given quantities in `gegeben` typed into
    // the grid with 16 digits (or as the texts given); the solved array
    // matches soll within 1e-9.
    template <class M, class Werte>
    void zurueck(M& m, B figur, const std::vector<long double>& soll,
                 const std::vector<std::vector<int>>& gegebenListe, Werte werte,
                 const std::vector<std::string>& texte = {})
    {
        // An entry q is at once the grid row and the index into soll, texte and the solved values,
        // so all of them must use the same order. For a sector, {1, 4} types the chord into row 1
        // and the angle into row 4.
        for (const std::vector<int>& gegeben : gegebenListe) {
            std::string spur;
            std::map<int, std::string> eingabe;
            for (int q : gegeben) {
                spur += std::to_string(q) + " ";
                const auto i = static_cast<std::size_t>(q);
                // If texte is given it replaces the number for each row used, so it needs an entry
                // for every index that occurs in gegebenListe.
                eingabe[q] = texte.empty() ? festerZahlText(soll[i], 18) : texte[i];
            }
            SCOPED_TRACE("given " + spur);
            const TLauf l = rechnen(m, figur, eingabe);
            // A failed ASSERT leaves only this helper: the remaining combinations of this call are
            // skipped, while the calling test goes on. The message list is tested first because
            // front() on an empty vector is undefined.
            ASSERT_TRUE(l.geloest) << (l.meldungen.empty() ? "" : l.meldungen.front());
            const auto ist = werte(m);
            // All quantities are compared, the typed ones included. The tolerance is relative: a
            // value of 200 may be off by 2e-7, one of 0.5 by 5e-10.
            for (std::size_t k = 0; k < soll.size(); ++k)
                EXPECT_TRUE(nahe(ist[k], soll[k], std::fabs(soll[k]) * 1e-9L)) << "quantity " << k;
        }
    }

    // The fixed seed makes a failure repeatable with the same standard library, and as each test
    // has its own fixture, the figures do not depend on which other tests ran.
    std::mt19937 zufall{62};
    // Draws from a up to but not including b, and advances the generator, so the order of the
    // calls decides the figures.
    long double zwischen(long double a, long double b)
    {
        return std::uniform_real_distribution<long double>(a, b)(zufall);
    }

    // The solvers are members rather than locals of rechnen so that tests can read their
    // full-precision values after the run, not just the rounded grid texts.
    TKreisMethoden kreis;
    TKreisRingMethoden ring;
    TKreisSektorMethoden sektor;
    TKreisSegmentMethoden segment;
    TKreisZonenMethoden zone;
    TEllipsenMethoden ellipse;
};

// All pairs (i < j) of n quantities, or those that `nimm` accepts.
template <class F>
std::vector<std::vector<int>> paare(int n, F nimm)
{
    // The smaller index comes first and no pair repeats: n=4 yields 6 pairs, n=7 yields 21 before
    // nimm filters them.
    std::vector<std::vector<int>> p;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (nimm(i, j))
                p.push_back({i, j});
    return p;
}

const auto allePaare = [](int, int) { return true; };

// ---- given values back from random figures ----

TEST_F(KreisTeile, CircleAndAnnulusFromEveryAcceptedInput)
{
    // These readers hide that solvers expose their values differently: circle, annulus and ellipse
    // through groessen(), sector, segment and zone through ziel.
    const auto kreisWerte = [](const TKreisMethoden& m) { return m.groessen().werte; };
    const auto ringWerte = [](const TKreisRingMethoden& m) { return m.groessen().werte; };
    for (int lauf = 0; lauf < 5; ++lauf) {
        const long double r = zwischen(0.1L, 20);
        // One given value is enough here, so each list holds a single index: radius, perimeter or
        // area.
        zurueck(kreis, B::berechneKreisGroessen, {r, 2 * pi * r, pi * r * r}, {{0}, {1}, {2}}, kreisWerte);
        const long double gr = zwischen(1, 20);
        // A factor between 0.05 and 0.95 keeps the inner radius below the outer one, and keeps the
        // ring from becoming extremely thin or almost a full disc.
        const long double kl = gr * zwischen(0.05L, 0.95L);
        // The perimeter counts both edges. Radii 2 and 1 give U=6*pi=18.849556 and
        // A=3*pi=9.424778, the figure of AnnulusFromInnerRadiusAndArea.
        zurueck(ring, B::berechneKreisringGroessen, {gr, kl, 2 * pi * (gr + kl), pi * (gr * gr - kl * kl)},
                paare(4, allePaare), ringWerte);
    }
}

TEST_F(KreisTeile, SectorAndSegmentFromEveryPairWithAClosedForm)
{
    const auto sektorWerte = [](const TKreisSektorMethoden& m) { return m.ziel.werte; };
    const auto segmentWerte = [](const TKreisSegmentMethoden& m) { return m.ziel.werte; };
    // r s b h alpha U A
    const auto figur = [](long double r, long double alpha, bool istSektor) {
        // The angle in radians drives the other formulas. For r=5 and s=8 it is
        // 2*asin(0.8)=1.854590, so b=9.272952 and h=5-3=2.
        const long double w = alpha * pi / 180;
        const long double s = 2 * r * std::sin(w / 2);
        const long double b = r * w;
        const long double h = r - r * std::cos(w / 2);
        // Sector and segment differ only in the last two entries: the sector is bounded by two
        // radii, the segment by the chord, and the segment's area lacks the triangle at the
        // centre.
        return std::vector<long double>{r, s, b, h, alpha, istSektor ? b + 2 * r : b + s,
                                        istSektor ? w * r * r / 2 : r * r / 2 * (w - std::sin(w))};
    };
    // Must follow the order of the vector above and of the grid rows, because the pair lists below
    // are compared with plain indices.
    enum { R, S, BOGEN, H, ALPHA, U, A };
    // These pairs are solvable only when the figure is a half circle. Chord 4 with arc 5 is
    // refused in the table of refusals, while chord 4 with arc 2*pi gives r=2 and 180 degrees.
    const std::vector<std::pair<int, int>> nurHalbkreisSektor = {{S, BOGEN}, {S, U}, {S, A},
                                                                 {BOGEN, H}, {H, U}, {H, A}};
    const std::vector<std::pair<int, int>> nurHalbkreisSegment = {
        {R, U}, {R, A}, {S, BOGEN}, {S, U}, {S, A}, {BOGEN, H}, {BOGEN, U}, {BOGEN, A},
        {H, U}, {H, A}, {ALPHA, U}};
    // Compares the pair in the order given, so the lists must name the smaller index first, as
    // paare produces it.
    const auto enthalten = [](const std::vector<std::pair<int, int>>& liste, int i, int j) {
        return std::find(liste.begin(), liste.end(), std::pair{i, j}) != liste.end();
    };
    for (int lauf = 0; lauf < 5; ++lauf) {
        const long double r = zwischen(0.5L, 10);
        // Stays clear of 180 degrees, so that the general formulas are tested here and not the
        // half circle branch, which gets its own figures below.
        const long double alpha = zwischen(5, 175);
        // Perimeter and area of a sector may give two radii: the figure is
        // one of them. Here the wide sector is the second solution.
        zurueck(sektor, B::berechneKreisSektorGroessen, figur(r, alpha, true),
                paare(7, [&](int i, int j) { return !enthalten(nurHalbkreisSektor, i, j) && !(i == U && j == A); }),
                sektorWerte);
        // Of the 21 pairs, 11 need a half circle and perimeter with area is left out, which leaves
        // nine, the same nine that ThinSegmentKeepsItsDigits uses.
        zurueck(segment, B::berechneKreisSegmentGroessen, figur(r, alpha, false),
                paare(7, [&](int i, int j) { return !enthalten(nurHalbkreisSegment, i, j) && !(i == U && j == A); }),
                segmentWerte);
        // The half circles, typed as a user would: the closed forms hold
        // only within the default tolerance, so no digits may be lost.
        const long double rh = std::round(r * 100) / 100;
        // The radius was rounded to hundredths first, so two decimals state it fully and text and
        // expected figure agree.
        const std::string rt = festerZahlText(rh, 2);
        // Expressions instead of digits leave the evaluation of pi to the program. For r=2 the
        // seven entries amount to 2, 4, 6.283185, 2, 180, 10.283185 and 6.283185.
        const std::vector<std::string> sektorText = {rt, "2*" + rt, "pi*" + rt, rt, "180",
                                                     "pi*" + rt + "+2*" + rt, "pi*" + rt + "^2/2"};
        // At 180 degrees the chord is the diameter and the triangle at the centre has no area, so
        // perimeter and area of segment and sector coincide and the same texts serve both.
        std::vector<std::string> segmentText = sektorText;
        segmentText[5] = "pi*" + rt + "+2*" + rt;
        // (Perimeter and area give the half circle as the second radius,
        // covered below.)
        const auto ohneUA = [](int i, int j) { return !(i == U && j == A); };
        // The pairs left out above now take part as well, which leaves 20 of 21.
        zurueck(sektor, B::berechneKreisSektorGroessen, figur(rh, 180, true), paare(7, ohneUA), sektorWerte,
                sektorText);
        zurueck(segment, B::berechneKreisSegmentGroessen, figur(rh, 180, false),
                paare(7, ohneUA), segmentWerte, segmentText);
    }
}

TEST_F(KreisTeile, SectorFromPerimeterAndAreaFindsTheFigureAsOneOfTwo)
{
    for (int lauf = 0; lauf < 10; ++lauf) {
        const long double r = zwischen(0.5L, 10);
        // Staying below pi keeps the figure within the half circle, the widest sector the solver
        // accepts.
        const long double w = zwischen(0.1L, 3.1L);
        // U=b+2*r and A=b*r/2 give 2*r^2-U*r+2*A=0. Its two radii add up to U/2 and multiply to A,
        // so the typed figure may turn up as either of them.
        const std::vector<long double> soll = {r, 2 * r * std::sin(w / 2), r * w, r - r * std::cos(w / 2),
                                               w * 180 / pi, r * w + 2 * r, w * r * r / 2};
        SCOPED_TRACE(lauf);
        ASSERT_TRUE(rechnen(sektor, B::berechneKreisSektorGroessen,
                            {{5, festerZahlText(soll[5], 18)}, {6, festerZahlText(soll[6], 18)}})
                        .geloest);
        // The radius alone tells the two solutions apart; the loop then compares the remaining
        // quantities of the one chosen.
        const bool erste = nahe(sektor.ziel.werte[0], r, r * 1e-9L);
        const auto& treffer = erste ? sektor.ziel.werte : sektor.ziel2.werte;
        // If the first solution is not the figure, the solver must have announced a second one.
        // Otherwise values in ziel2 could pass without being offered as a solution.
        EXPECT_TRUE(erste || sektor.zweiteLoesung);
        for (std::size_t k = 0; k < soll.size(); ++k)
            EXPECT_TRUE(nahe(treffer[k], soll[k], std::fabs(soll[k]) * 1e-9L)) << k;
    }
}

TEST_F(KreisTeile, ZoneFromEveryIndependentTriple)
{
    for (int lauf = 0; lauf < 5; ++lauf) {
        const long double r = zwischen(1, 10);
        // Both chords lie on the same side of the centre with h1 < h2 < r. This also keeps the
        // angles below 180 degrees, where the arcsine formulas below hold.
        const long double h2 = r * zwischen(0.3L, 0.95L);
        const long double h1 = h2 * zwischen(0.1L, 0.8L);
        // Half a chord follows from Pythagoras with distance r-h from the centre: r=5 and h1=1
        // give 2*sqrt(25-16)=6, and h2=2 gives 8.
        const long double s1 = 2 * std::sqrt(r * r - (r - h1) * (r - h1));
        const long double s2 = 2 * std::sqrt(r * r - (r - h2) * (r - h2));
        const long double a1 = 2 * std::asin(s1 / (2 * r));
        const long double a2 = 2 * std::asin(s2 / (2 * r));
        // One of the two equal arcs between the chords, hence half the difference of the two chord
        // arcs and the factor 2 in the perimeter. For r=5 and chords 6 and 8 it is 1.418971.
        const long double b = (a2 - a1) * r / 2;
        // The zone is the larger segment minus the smaller one, each being a sector less its
        // triangle. With the same figure: 11.182380-4.087526=7.094853 up to rounding.
        const long double flaeche = (r * r * a2 / 2 - (r - h2) * s2 / 2) - (r * r * a1 / 2 - (r - h1) * s1 / 2);
        const std::vector<long double> soll = {r,      s1,     s2,     h1,          h2,          h2 - h1,
                                               a1 * r, a2 * r, b,      a1 * 180 / pi, a2 * 180 / pi,
                                               s1 + s2 + 2 * b, flaeche};
        // Only the first six quantities serve as input; arcs, angles, perimeter and area are just
        // compared as results.
        std::vector<std::vector<int>> tripel;
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                for (int k = j + 1; k < 6; ++k) {
                    const std::vector<int> t = {i, j, k};
                    // The dependent triples: r s1 h1, r s2 h2, h1 h2 h.
                    if (t != std::vector<int>{0, 1, 3} && t != std::vector<int>{0, 2, 4} &&
                        t != std::vector<int>{3, 4, 5})
                        tripel.push_back(t);
                }
        // Six quantities allow 20 triples, and three are dependent. The count guards the filter
        // above, since a wrong entry there would silently drop or add cases.
        ASSERT_EQ(tripel.size(), 17u);
        zurueck(zone, B::berechneKreisZonenGroessen, soll, tripel,
                [](const TKreisZonenMethoden& m) { return m.ziel.werte; });
    }
}

TEST_F(KreisTeile, EllipseFromEveryPair)
{
    for (int lauf = 0; lauf < 5; ++lauf) {
        const long double a = zwischen(0.5L, 10);
        const long double b = zwischen(0.5L, 10);
        // Here h is not a height but the squared ratio of difference and sum of the half axes in
        // Ramanujan's perimeter approximation. For 5 and 3 it is 4/64=0.0625, giving U=25.526999.
        // It is symmetric, so b may exceed a.
        const long double h = (a - b) * (a - b) / ((a + b) * (a + b));
        zurueck(ellipse, B::berechneEllipsenGroessen,
                {a, b, pi * a * b, pi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)))},
                {{0, 1}, {0, 2}, {1, 2}}, [](const TEllipsenMethoden& m) { return m.groessen().werte; });
    }
}

// ---- the stated cases ----

TEST_F(KreisTeile, CircleFromItsPerimeter)
{
    const TLauf l = rechnen(kreis, B::berechneKreisGroessen, {{1, "2*pi"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe, (std::vector<std::string>{"1", "6,283185", "3,141593"}));
    // A blank line opens a step, as the full list in EllipseCases shows. Two of them stand for two
    // steps, and index 2 is the first sentence after blank line and heading.
    EXPECT_EQ(std::count(l.loesungsweg.begin(), l.loesungsweg.end(), ""), 2);
    EXPECT_EQ(l.loesungsweg.at(2), "Es gilt U=2*pi*r. Auflösung nach r ergibt r=U/(2*pi)=1");
}

TEST_F(KreisTeile, AnnulusFromInnerRadiusAndArea)
{
    // The outer radius is sqrt(A/pi+r^2)=sqrt(3+1)=2, from which U=2*pi*(2+1)=18.849556.
    const TLauf l = rechnen(ring, B::berechneKreisringGroessen, {{1, "1"}, {3, "3*pi"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe, (std::vector<std::string>{"2", "1", "18,849556", "9,424778"}));
}

TEST_F(KreisTeile, HalfCircleSector)
{
    const TLauf l = rechnen(sektor, B::berechneKreisSektorGroessen, {{0, "2"}, {4, "180"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe, (std::vector<std::string>{"2", "4", "6,283185", "2", "180", "10,283185", "6,283185"}));
    EXPECT_THAT(l.loesungsweg, Contains("Da ein Halbkreis vorliegt, gilt h=r=2"));
    EXPECT_THAT(l.loesungsweg, Contains("Also gilt: s=2*r=4"));
    // A half circle given by chord and arc.
    ASSERT_TRUE(rechnen(sektor, B::berechneKreisSektorGroessen, {{1, "4"}, {2, "2*pi"}}).geloest);
    // Compared without tolerance: a recognised half circle has to give exactly 2 and 180, not
    // values rounded from a general formula.
    EXPECT_EQ(sektor.ziel.werte[0], 2);
    EXPECT_EQ(sektor.ziel.werte[4], 180);
}

TEST_F(KreisTeile, SectorWithASecondSolution)
{
    // With U=10 and A=6 the equation is 2*r^2-10*r+12=0, so r is 3 or 2. The first gives b=4 and
    // an angle of 4/3=76.394373 degrees.
    const TLauf l = rechnen(sektor, B::berechneKreisSektorGroessen, {{5, "10"}, {6, "6"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_TRUE(sektor.zweiteLoesung);
    EXPECT_EQ(l.ausgabe.at(0), "3");
    EXPECT_EQ(l.ausgabe.at(2), "4");
    EXPECT_EQ(l.ausgabe.at(4), "76,394373");
    EXPECT_THAT(l.loesungsweg, Contains("Die quadratische Gleichung hat zwei Lösungen r=3 und r=2"));
    EXPECT_THAT(l.loesungsweg, Contains("Im Folgenden wird mit der ersten Lösung weitergearbeitet"));
    // The second solution has r=2 and b=6, thus an angle of 3 in radians, and its arc still fits
    // below pi*2=6.283185. The chord is 2*2*sin(3/2).
    const long double s2 = 4 * std::sin(1.5L);
    const long double h2 = 2 - std::sqrt(4 - s2 * s2 / 4);
    // The tabs belong to the compared text, so a change in column alignment shows up here as well.
    EXPECT_EQ(sektor.zweiteLoesungZeilen(),
              (std::vector<std::string>{"Radius r:\t\t\t2", "Sehne s:\t\t\t" + zahl(s2), "Bogen b:\t\t\t6",
                                        "Höhe h:\t\t\t" + zahl(h2), "alpha°:\t\t\t171,887339",
                                        "Umfang U:\t\t10", "Inhalt A:\t\t\t6"}));

    // A=4 gives the radii 4 and 1. For r=1 the arc would be 8, more than half the circumference,
    // so only the first remains.
    const TLauf ohne = rechnen(sektor, B::berechneKreisSektorGroessen, {{5, "10"}, {6, "4"}});
    ASSERT_TRUE(ohne.geloest);
    EXPECT_FALSE(sektor.zweiteLoesung);
    EXPECT_EQ(ohne.ausgabe.at(0), "4");
    EXPECT_THAT(ohne.loesungsweg, Contains("Die 2. Lösung r2 entfällt, weil b=U-2*r2=(8) nicht größer als der "
                                           "halbe Kreisumfang=pi*r2=(3,141593) sein kann"));
    // The same object held a second solution one run earlier, so this also checks that it is not
    // carried over.
    EXPECT_TRUE(sektor.zweiteLoesungZeilen().empty());
}

TEST_F(KreisTeile, SegmentCases)
{
    TLauf l = rechnen(segment, B::berechneKreisSegmentGroessen, {{0, "5"}, {1, "8"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe, (std::vector<std::string>{"5", "8", "9,272952", "2", "106,260205", "17,272952",
                                                   "11,182380"}));
    // Radius and perimeter have no closed form in general, but 2*pi+4 is exactly the perimeter of
    // the half disc with r=2.
    l = rechnen(segment, B::berechneKreisSegmentGroessen, {{0, "2"}, {5, "2*pi+4"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe, (std::vector<std::string>{"2", "4", "6,283185", "2", "180", "10,283185", "6,283185"}));
    // At 180 degrees U=r*(pi+2), hence r=1. In the 90 degree case below, A=r^2/2*(pi/2-1), and
    // pi/4-1/2 again gives r=1.
    ASSERT_TRUE(rechnen(segment, B::berechneKreisSegmentGroessen, {{4, "180"}, {5, "pi+2"}}).geloest);
    EXPECT_TRUE(nahe(segment.ziel.werte[0], 1, 1e-15L));
    ASSERT_TRUE(rechnen(segment, B::berechneKreisSegmentGroessen, {{4, "90"}, {6, "pi/4-1/2"}}).geloest);
    EXPECT_TRUE(nahe(segment.ziel.werte[0], 1, 1e-15L));
}

// A thin segment far from unit size, from each pair with a closed form: the
// chord, height, radius and area each come from a form that subtracts no
// nearly equal numbers (60-digit references, typed with 25 digits).
TEST_F(KreisTeile, ThinSegmentKeepsItsDigits)
{
    // At 0.001 degrees 1-cos(w/2) is about 3.8e-11, and w and sin(w) agree in their first ten
    // digits. Plain subtraction would lose that many digits of height and area.
    const std::vector<std::string> texte = {
        "1E12", "17453292,51972177173031243", "17453292,51994329576923691",
        "38,07717747309692967762087", "0,001", "34906585,03966506749954933",
        "443048077,8439009998785787"};
    // The same numbers as the texts above, in the same order; both lists have to be changed
    // together.
    const long double soll[] = {1e12L, 17453292.51972177173031243L, 17453292.51994329576923691L,
                                38.07717747309692967762087L, 0.001L, 34906585.03966506749954933L,
                                443048077.8439009998785787L};
    // Within this test the array hides the function paare. It lists the nine pairs that determine
    // a segment without needing a half circle.
    const std::pair<int, int> paare[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3},
                                         {1, 4}, {2, 4}, {3, 4}, {4, 6}};
    for (const auto& [i, j] : paare) {
        SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
        const TLauf l = rechnen(segment, B::berechneKreisSegmentGroessen,
                                {{i, texte[static_cast<std::size_t>(i)]},
                                 {j, texte[static_cast<std::size_t>(j)]}});
        ASSERT_TRUE(l.geloest);
        // A relative 4e-18 is far finer than the 2.2e-16 of a 64-bit double, so the test relies on
        // a platform whose long double is wider.
        for (std::size_t k = 0; k < 7; ++k)
            EXPECT_TRUE(nahe(segment.ziel.werte[k], soll[k], std::fabs(soll[k]) * 4e-18L))
                << "quantity " << k;
        // Only a computed chord is checked in the grid, rounded to six places: ,51972177 becomes
        // ,519722.
        if (i != 1 && j != 1) {
            EXPECT_EQ(l.ausgabe[1], "17453292,519722");
        }
    }
}

TEST_F(KreisTeile, ZoneFromRadiusAndChordsAndFromChordsAndHeight)
{
    const std::vector<std::string> soll = {"5", "6", "8", "1", "2", "1", "6,435011", "9,272952", "1,418971",
                                           "73,739795", "106,260205", "16,837941", "7,094853"};
    TLauf l = rechnen(zone, B::berechneKreisZonenGroessen, {{0, "5"}, {1, "6"}, {2, "8"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe, soll);
    EXPECT_THAT(l.loesungsweg, Contains("Also A=A2-A1=7,094853"));
    // The distance from the centre to the larger chord is x=(16-9-1)/2=3, so r=sqrt(9+16)=5. It is
    // the same figure as before and must give the same 13 texts.
    l = rechnen(zone, B::berechneKreisZonenGroessen, {{1, "6"}, {2, "8"}, {5, "1"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe, soll);
    EXPECT_THAT(l.loesungsweg, Contains("h^2+2*h*x+(s1/2)^2=(s2/2)^2 bzw. x=((s2/2)^2-(s1/2)^2-h^2)/(2*h)=3"));
    // The large chord a diameter.
    l = rechnen(zone, B::berechneKreisZonenGroessen, {{0, "5"}, {2, "10"}, {3, "1"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_THAT(l.loesungsweg, Contains("Da s2/2=r, ist das größeres Segment ein Halbkreis und es gilt h2=r=5"));
    // Row 10 is the larger angle and row 7 its arc, pi*5=15.707963. This is the limit h2=r, which
    // is still accepted.
    EXPECT_EQ(l.ausgabe.at(10), "180");
    EXPECT_EQ(l.ausgabe.at(7), "15,707963");
}

TEST_F(KreisTeile, EllipseCases)
{
    TLauf l = rechnen(ellipse, B::berechneEllipsenGroessen, {{0, "5"}, {1, "3"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe, (std::vector<std::string>{"5", "3", "47,123890", "25,526999"}));
    EXPECT_EQ(l.loesungsweg.back(), "wobei h=(a-b)^2/(a+b)^2");
    // Equal half axes take a branch of their own. The complete list is compared, so no general
    // ellipse formula may appear beside the circle formulas.
    l = rechnen(ellipse, B::berechneEllipsenGroessen, {{0, "3"}, {1, "3"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_THAT(l.loesungsweg,
                ElementsAre("", "1. Schritt:", "Da die Halbachsen gleiche Länge haben, handelt es sich um einen Kreis",
                            "Es gilt U=2*pi*a=2*pi*b=18,849556", "Es gilt A=pi*a^2=pi*b^2=28,274334"));
    // a=A/(pi*b)=8*pi/(4*pi)=2. The first half axis may come out smaller than the second.
    l = rechnen(ellipse, B::berechneEllipsenGroessen, {{1, "4"}, {2, "8*pi"}});
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(l.ausgabe.at(0), "2");
}

// ---- refusals ----

struct TAblehnung {
    // Selects the solver in the switch below, so figure and input rows have to belong together.
    B figur;
    std::map<int, std::string> eingabe;
    // Has to be the only message of the run; a second one, even with the same text, fails the
    // test.
    std::string meldung;
    bool schritte;  // steps written before the refusal
    bool loesungsweg;  // the dead end is shown through the worked solution
};

TEST_F(KreisTeile, RefusalsWithTheirTexts)
{
    // The general text for a dead end. In the table it goes with both flags set, because the
    // actual reason then stands in the worked solution.
    const std::string keine = keineLoesungMeldungText;
    // The limits themselves are tested too: an annulus with R=2 and U=4*pi is refused because U
    // must be greater. With U=12*pi the inner radius is first worked out as 4, so that refusal
    // comes after a written step.
    const std::vector<TAblehnung> faelle = {
        {B::berechneKreisGroessen, {{0, "1"}, {1, "2"}}, "Es darf nur ein Wert eingegeben werden", false, false},
        {B::berechneKreisGroessen, {{0, "0"}}, "Eingegebene Werte müssen positiv sein (Radius (r))", false, false},
        {B::berechneKreisGroessen, {{1, "abc"}}, "Ungültige Eingabe in der 2. Zeile (Umfang (U))", false, false},
        {B::berechneKreisGroessen, {}, "Es wurde kein Wert eingegeben", false, false},
        {B::berechneKreisringGroessen, {{0, "3"}, {1, "3"}}, "Der äußere Radius muss größer als der innere Radius sein", false, false},
        {B::berechneKreisringGroessen, {{0, "2"}, {2, "4*pi"}}, "Der Umfang U des Kreisrings muss größer als 2*pi*R=12,566371 sein", false, false},
        {B::berechneKreisringGroessen, {{0, "2"}, {2, "12*pi"}}, "Der äußere Radius muss größer als der innere Radius sein", true, false},
        {B::berechneKreisringGroessen, {{0, "2"}, {3, "4*pi"}}, "Der Inhalt des Kreisrings A muss kleiner als pi*R^2=12,566371 sein", false, false},
        {B::berechneKreisringGroessen, {{1, "1"}, {2, "2*pi"}}, "Der Umfang U des Kreisrings muss größer als 2*pi*r=6,283185 sein", false, false},
        {B::berechneKreisringGroessen, {{2, "10"}, {3, "10"}}, keine, true, true},
        {B::berechneKreisringGroessen, {{2, "10"}}, "Es müssen genau zwei Werte eingegeben werden", false, false},
        {B::berechneKreisSektorGroessen, {{0, "1"}, {4, "200"}}, "Der Mittelpunktswinkel darf nicht größer als 180° sein", false, false},
        {B::berechneKreisSektorGroessen, {{0, "1"}, {1, "1"}, {2, "1"}}, "Es müssen genau zwei Werte eingegeben werden", false, false},
        {B::berechneKreisSektorGroessen, {{0, "1"}, {1, "3"}}, "Der Radius r darf nicht kleiner als s/2=1,500000 sein", false, false},
        {B::berechneKreisSektorGroessen, {{0, "1"}, {2, "4"}}, "Der Bogen b darf nicht größer als der halbe Kreisumfang pi*r=3,141593 sein", false, false},
        {B::berechneKreisSektorGroessen, {{0, "1"}, {3, "2"}}, "Die Höhe h kann nicht größer als der Radius r sein", false, false},
        {B::berechneKreisSektorGroessen, {{0, "1"}, {5, "2"}}, "Der Umfang U muss größer als 2*r=2 sein", false, false},
        {B::berechneKreisSektorGroessen, {{0, "1"}, {6, "2"}}, "Der Sektorinhalt A darf nicht größer als die Halbkreisfläche=1,570796 sein", false, false},
        {B::berechneKreisSektorGroessen, {{1, "4"}, {2, "5"}}, "Keine vollständige elementare Lösung vorhanden", false, false},
        {B::berechneKreisSektorGroessen, {{1, "2"}, {3, "2"}}, "Die Höhe h darf nicht größer als die halbe Sehne=1 sein", false, false},
        {B::berechneKreisSektorGroessen, {{2, "5"}, {5, "4"}}, "Der Umfang U muss größer als der Bogen b sein", false, false},
        {B::berechneKreisSektorGroessen, {{5, "4"}, {6, "4"}}, keine, true, true},
        {B::berechneKreisSegmentGroessen, {{0, "2"}, {6, "1"}}, "Keine elementare Lösung vorhanden", false, false},
        {B::berechneKreisSegmentGroessen, {{0, "2"}, {6, "7"}}, "Der Segmentinhalt A darf nicht größer als die Halbkreisfläche=6,283185 sein", false, false},
        {B::berechneKreisSegmentGroessen, {{0, "2"}, {5, "9"}}, "Keine elementare Lösung vorhanden", false, false},
        {B::berechneKreisSegmentGroessen, {{4, "90"}, {5, "5"}}, "Keine vollständige elementare Lösung vorhanden", false, false},
        {B::berechneKreisSegmentGroessen, {{2, "3"}, {5, "5"}}, "Keine vollständige elementare Lösung vorhanden", false, false},
        {B::berechneKreisSegmentGroessen, {{5, "9"}, {6, "2"}}, "Keine vollständige elementare Lösung vorhanden", false, false},
        {B::berechneKreisSegmentGroessen, {{0, "1"}, {4, "181"}}, "Der Mittelpunktswinkel darf nicht größer als 180° sein", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {1, "6"}, {3, "1"}}, "Die Größen sind nicht unabhängig voneinander, da (r-h1)^2+(s1/2)^2=r^2", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {2, "8"}, {4, "2"}}, "Die Größen sind nicht unabhängig voneinander, da (r-h2)^2+(s2/2)^2=r^2", false, false},
        {B::berechneKreisZonenGroessen, {{3, "1"}, {4, "2"}, {5, "1"}}, "Die Größen sind nicht unabhängig voneinander, da h=h2-h1", false, false},
        {B::berechneKreisZonenGroessen, {{1, "8"}, {2, "6"}, {5, "1"}}, "s1 muss kleiner als s2 sein", false, false},
        {B::berechneKreisZonenGroessen, {{0, "2"}, {1, "6"}, {2, "8"}}, "r muss größer als s1/2=3 sein", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {3, "1"}, {5, "5"}}, "r muss größer als h sein", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {3, "1"}, {5, "4,5"}}, "r darf nicht kleiner als h+h1=5,500000 sein", true, false},
        {B::berechneKreisZonenGroessen, {{1, "6"}, {3, "1"}, {5, "4,5"}}, keine, true, true},
        {B::berechneKreisZonenGroessen, {{1, "6"}, {2, "8"}, {5, "3"}}, keine, true, true},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {1, "6"}}, "Es müssen genau drei Werte eingegeben werden", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {1, "6"}, {2, "11"}}, "s2 darf nicht größer als 2*r sein", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {1, "6"}, {4, "6"}}, "h2 darf nicht größer als r sein", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {2, "12"}, {3, "1"}}, "r kann nicht kleiner als s2/2=6 sein", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {3, "5"}, {4, "6"}}, "r muss größer als h1 sein", false, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {3, "1"}, {4, "6"}}, "r kann nicht kleiner als h2 sein", true, false},
        {B::berechneKreisZonenGroessen, {{0, "5"}, {4, "2"}, {5, "3"}}, "h muss kleiner als h2 sein", true, false},
        {B::berechneKreisZonenGroessen, {{1, "6"}, {3, "4"}, {4, "5"}}, "h1 muss kleiner als s1/2=3 sein", false, false},
        {B::berechneKreisZonenGroessen, {{2, "8"}, {3, "1"}, {4, "5"}}, "h2 kann nicht größer als s2/2=4 sein", false, false},
        {B::berechneKreisZonenGroessen, {{1, "6"}, {3, "2"}, {4, "1"}}, "h2 muss größer als h1 sein", false, false},
        {B::berechneKreisZonenGroessen, {{1, "6"}, {4, "1"}, {5, "2"}}, "h2 muss größer als h sein", false, false},
        // The same check after h1 = h2 - h has been handed over: chained.
        {B::berechneKreisZonenGroessen, {{1, "6"}, {4, "5"}, {5, "1"}}, keine, true, true},
        {B::berechneKreisSektorGroessen, {{3, "1"}, {6, "1"}}, "Keine vollständige elementare Lösung vorhanden", false, false},
        {B::berechneKreisSegmentGroessen, {{2, "1"}, {6, "1"}}, "Keine vollständige elementare Lösung vorhanden", false, false},
        {B::berechneEllipsenGroessen, {{0, "5"}}, "Es müssen genau zwei Werte eingegeben werden", false, false},
    };
    for (const TAblehnung& f : faelle) {
        SCOPED_TRACE(f.meldung + " / figure " + std::to_string(static_cast<int>(f.figur)));
        TLauf l;
        // The solvers have different types and rechnen is a template, so the choice has to be
        // written out. Figures without a case of their own go to the ellipse solver.
        switch (f.figur) {
        case B::berechneKreisGroessen: l = rechnen(kreis, f.figur, f.eingabe); break;
        case B::berechneKreisringGroessen: l = rechnen(ring, f.figur, f.eingabe); break;
        case B::berechneKreisSektorGroessen: l = rechnen(sektor, f.figur, f.eingabe); break;
        case B::berechneKreisSegmentGroessen: l = rechnen(segment, f.figur, f.eingabe); break;
        case B::berechneKreisZonenGroessen: l = rechnen(zone, f.figur, f.eingabe); break;
        default: l = rechnen(ellipse, f.figur, f.eingabe); break;
        }
        EXPECT_FALSE(l.geloest);
        EXPECT_EQ(l.meldungen, std::vector<std::string>{f.meldung});
        // Separates refusals found in the input from those met while solving, after lines had been
        // written.
        EXPECT_EQ(!l.loesungsweg.empty(), f.schritte);
        EXPECT_EQ(l.loesungswegZeigen, f.loesungsweg);
    }
}

// Where the explanation is in the worked solution, the line that says why
// is there too.
TEST_F(KreisTeile, DeadEndsExplainedInTheWorkedSolution)
{
    // From R+r=U/(2*pi) and R-r=2*A/U, a positive r needs U^2>4*pi*A. For A=10 that is
    // U>11.209982, so 10 is too small.
    TLauf l = rechnen(ring, B::berechneKreisringGroessen, {{2, "10"}, {3, "10"}});
    EXPECT_EQ(l.loesungsweg.back(), "Also existiert nur eine Lösung, wenn U>" + zahl(std::sqrt(40 * pi)));
    // Chord 6 and h1=1 give r=(9+1)/2=5, but h+h1=5.5 would reach beyond the centre.
    l = rechnen(zone, B::berechneKreisZonenGroessen, {{1, "6"}, {3, "1"}, {5, "4,5"}});
    EXPECT_EQ(l.loesungsweg.back(), "r darf nicht kleiner als h+h1=5,500000 sein");
    // Here x=(16-9-9)/6=-1/3, so the larger chord would not lie on the same side of the centre as
    // the smaller one.
    l = rechnen(zone, B::berechneKreisZonenGroessen, {{1, "6"}, {2, "8"}, {5, "3"}});
    EXPECT_EQ(l.loesungsweg.back(), "Da x nicht positiv ist, existiert keine Lösung");
    // Divided by 2 the equation is r^2-2*r+4=0, whose discriminant in the reduced form is 1-4=-3.
    l = rechnen(sektor, B::berechneKreisSektorGroessen, {{5, "4"}, {6, "4"}});
    EXPECT_EQ(l.loesungsweg.back(), "Die Diskriminante hat den Wert d=-3, also existiert keine Lösung");
}

} // namespace

}  // namespace test_kreisUnitTest
