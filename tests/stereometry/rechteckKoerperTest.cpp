// The rectangular pyramid and the rectangular frustum: every combination of
// given quantities against random solids, the refusals, the worked cases,
// the second pyramid, the mended checks, and the drawings.

#include "stereometry/rStumpfUnit.h"
#include "stereometry/rpyramidenUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stereometrieTestHilfe.h"

namespace test_rechteckKoerperTest {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using B = TBerechnungStereometrie;
using P = TRPyramidenGroesse;
using R = TRStumpfGroesse;

class RechteckKoerper : public KoerperTest {};

long double grad(long double bogen)
{
    return bogen * 180 / stereometriePi;
}

// ---- rectangular pyramid ----

TRPyramidenGroessenArray pyramide(long double a, long double b, long double h)
{
    const long double s = std::sqrt((a * a + b * b) / 4 + h * h);
    const long double ka = std::sqrt(h * h + b * b / 4);
    const long double kb = std::sqrt(h * h + a * a / 4);
    const long double M = a * ka + b * kb;
    return {a, b, h, s, ka, kb, 2 * (a + b), grad(std::asin(h / s)), a * b, a * b * h / 3, M, M + a * b,
            grad(std::asin(ka / s)), grad(std::asin(kb / s)), grad(std::asin(h / ka)), grad(std::asin(h / kb))};
}

// The solver run on the given quantities of a known solid, as the reader
// leaves them.
template <class M, class A>
bool loesenMit(M& m, const A& soll, const std::vector<std::size_t>& gegeben)
{
    using G = decltype(m.eins);
    m.ziel.fill(0);
    for (std::size_t g : gegeben)
        m.ziel[g] = soll[g];
    m.eins = static_cast<G>(gegeben[0]);
    m.zwei = static_cast<G>(gegeben[1]);
    if constexpr (requires { m.drei; })
        m.drei = static_cast<G>(gegeben[2]);
    if constexpr (requires { m.vier; })
        m.vier = static_cast<G>(gegeben[3]);
    m.schritt = 0;
    m.regelListe.clear();
    return m.loesen();
}

template <class A>
bool alleGleich(const A& ist, const A& soll, long double r = 1e-9L)
{
    for (std::size_t i = 0; i < soll.size(); ++i)
        if (!relativGleich(ist[i], soll[i], r))
            return false;
    return true;
}

TEST_F(RechteckKoerper, PyramidDispatchesEveryTriple)
{
    EXPECT_EQ(TRPyramidenMethoden::anzahlAbleitungen(), 120u);
    EXPECT_EQ(TRStumpfMethoden::anzahlAbleitungen(), 35u);
}

// Every triple against random pyramids with a > b: the pyramid comes back
// in the first or the second solution, or the triple is refused without a
// step. With a < b some triples find the pyramid with a and b exchanged or,
// where a lateral height is given, another pyramid with the same givens:
// whatever comes back is a consistent pyramid.
TEST_F(RechteckKoerper, PyramidEveryTripleGivesBackThePyramidOrItsRefusal)
{
    const std::string abh = "Die Größen sind nicht unabhängig voneinander, da ";
    const std::string keine = "Keine elementare Lösung vorhanden";
    constexpr std::size_t a = 0, b = 1, h = 2, s = 3, ka = 4, kb = 5, U = 6, al = 7, G = 8, V = 9;
    const std::map<std::set<std::size_t>, std::string> refusals = {
        {{a, b, U}, abh + "U=2*a+2*b"},
        {{a, b, G}, abh + "G=a*b"},
        {{a, h, kb}, abh + "kb^2=h^2+(a/2)^2"},
        {{a, s, ka}, abh + "s^2=ka^2+(a/2)^2"},
        {{a, U, G}, "Die Größen sind nicht unabhängig voneinander, da sich G aus U und a berechnen lässt"},
        {{b, h, ka}, abh + "ka^2=h^2+(b/2)^2"},
        {{b, s, kb}, abh + "s^2=kb^2+(b/2)^2"},
        {{b, U, G}, "Die Größen sind nicht unabhängig voneinander, da sich G aus U und b berechnen lässt"},
        {{h, s, al}, abh + "sin(alpha)=h/s"},
        {{h, G, V}, abh + "V=1/3*G*h"},
        {{s, U, V}, keine},
        {{ka, kb, V}, keine},
        {{ka, U, V}, keine},
        {{ka, al, V}, keine},
        {{kb, U, V}, keine},
        {{kb, al, V}, keine},
        {{U, al, V}, keine},
    };
    int zweite = 0;
    for (int i = 0; i < 16; ++i) {
        long double x = zahl(0.5L, 20);
        long double y = zahl(0.5L, 20);
        // Half of the pyramids have a > b.
        if ((x < y) == (i % 2 == 0))
            std::swap(x, y);
        const bool aGroesser = x > y;
        const TRPyramidenGroessenArray soll = pyramide(x, y, zahl(0.5L, 20));
        for (const auto& wahl : kombinationen(10, 3)) {
            SCOPED_TRACE(testing::Message() << wahl[0] << "," << wahl[1] << "," << wahl[2] << " a="
                                            << static_cast<double>(soll[0]) << " b=" << static_cast<double>(soll[1])
                                            << " h=" << static_cast<double>(soll[2]));
            recorder.meldungen.clear();
            TRPyramidenMethoden p;
            const bool geloest = loesenMit(p, soll, wahl);
            const auto it = refusals.find({wahl[0], wahl[1], wahl[2]});
            if (it != refusals.end()) {
                EXPECT_FALSE(geloest);
                EXPECT_THAT(recorder.meldungen, ElementsAre(it->second));
                EXPECT_EQ(p.schritt, 0);
                continue;
            }
            ASSERT_TRUE(geloest) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
            EXPECT_TRUE(recorder.meldungen.empty());
            // The result is a pyramid of its a, b and h.
            EXPECT_TRUE(alleGleich(p.ziel, pyramide(p.ziel[a], p.ziel[b], p.ziel[h])));
            if (p.zweiteLoesung()) {
                ++zweite;
                EXPECT_TRUE(alleGleich(p.ziel2, pyramide(p.ziel2[a], p.ziel2[b], p.ziel2[h])));
            }
            // U and G give a and b in either order; with a lateral height
            // the two orders are two pyramids, and both are shown.
            const bool seitenhoeheUmfangFlaeche = (wahl[0] == ka || wahl[0] == kb) && wahl[1] == U && wahl[2] == G;
            if (aGroesser || seitenhoeheUmfangFlaeche) {
                EXPECT_TRUE(alleGleich(p.ziel, soll) || (p.zweiteLoesung() && alleGleich(p.ziel2, soll)));
            }
        }
    }
    // (a, s, V), (b, s, V) and the equations of ka or kb with U or G and
    // alpha find second pyramids.
    EXPECT_GT(zweite, 0);
}

TEST_F(RechteckKoerper, PyramidWorkedCase)
{
    TRPyramidenMethoden p;
    ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{0, "4"}, {1, "3"}, {2, "6"}})),
              "");
    ASSERT_TRUE(p.loesen());
    TTestGitter aus(16);
    p.ausgabeGroessenArray(aus);
    EXPECT_THAT(aus.spalte(1),
                ElementsAre("4", "3", "6", "6,500000", "6,184658", "6,324555", "14", "67,380135", "12", "24",
                            "43,712300", "55,712300", "72,079787", "76,657636", "75,963757", "71,565051"));
    // s, ka, kb, U, alpha, G, V, then M, O, beta1, delta1, beta2, delta2.
    EXPECT_EQ(p.schritt, 13);
    const auto z = zeilenVon(p.regelListe);
    const std::vector<std::string> werte = {"Daraus folgt s=sqrt(h^2+(a^2+b^2)/4)=6,500000", "U=2*(a+b)=14",
                                            "G=a*b=12", "V=1/3*G*h=24",
                                            "M=2*(a*ka/2)+2*(b*kb/2)=a*ka+b*kb=43,712300",
                                            "O=M+G=a*ka+b*kb+a*b=55,712300"};
    std::size_t ab = 0;
    for (const std::string& w : werte) {
        const auto it = std::find(z.begin() + static_cast<long>(ab), z.end(), w);
        ASSERT_NE(it, z.end()) << w;
        ab = static_cast<std::size_t>(it - z.begin());
    }
    const auto beta1 = std::find_if(z.begin(), z.end(), [](const std::string& l) { return l.find("beta1=arcsin") != std::string::npos; });
    const auto delta1 = std::find_if(z.begin(), z.end(), [](const std::string& l) { return l.find("delta1=arcsin") != std::string::npos; });
    const auto beta2 = std::find_if(z.begin(), z.end(), [](const std::string& l) { return l.find("beta2=arcsin") != std::string::npos; });
    EXPECT_TRUE(beta1 < delta1 && delta1 < beta2 && beta2 != z.end());
}

// a = 4, s = 6,5, V = 24: b^4-153*b^2+1296=0 gives b = 3 (h = 6) and the
// second pyramid b = 12 (h = 1,5); the second pyramid's completion leaves
// no steps but uses their numbers.
TEST_F(RechteckKoerper, PyramidSecondSolution)
{
    TRPyramidenMethoden p;
    ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{0, "4"}, {3, "6,5"}, {9, "24"}})),
              "");
    ASSERT_TRUE(p.loesen());
    ASSERT_TRUE(p.zweiteLoesung());
    EXPECT_TRUE(alleGleich(p.ziel, pyramide(4, 3, 6)));
    EXPECT_TRUE(alleGleich(p.ziel2, pyramide(4, 12, 1.5L)));
    const auto z = zeilenVon(p.regelListe);
    EXPECT_THAT(z, Contains("bzw. b^4+p*b^2+q=0 mit p=-153 und q=1296"));
    EXPECT_THAT(z, Contains("Da die Diskriminante positiv ist, hat die biquadratische Gleichung die Lösungen b^2=9 und "
                            "b^2=144"));
    EXPECT_THAT(z, Contains("Somit existieren 2 Lösungen, nämlich b=3 und b=12"));
    // Steps 8 to 10 (ka, kb, alpha of the second pyramid) were cut.
    EXPECT_THAT(z, Contains("7. Schritt:"));
    EXPECT_THAT(z, Not(Contains("8. Schritt:")));
    EXPECT_THAT(z, Contains("11. Schritt:"));
    EXPECT_EQ(p.schritt, 22);
    TTestGitter aus(16);
    TTestGitter aus2(16);
    p.ausgabeGroessenArray(aus, &aus2);
    EXPECT_EQ(aus2.cells(1, 1), "12");
    EXPECT_EQ(aus2.cells(1, 2), "1,500000");

    // The next run without a second pyramid forgets it.
    ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{0, "4"}, {1, "3"}, {2, "6"}})),
              "");
    ASSERT_TRUE(p.loesen());
    EXPECT_FALSE(p.zweiteLoesung());
}

// Refusals and failures with their messages: the direct form shows the
// check alone, after written steps the check is the last line and the
// solution goes to the memo.
TEST_F(RechteckKoerper, PyramidRefusalsAndFailures)
{
    const std::string siehe = "Es existiert keine Lösung - siehe Lösungsweg";
    struct Fall {
        std::map<int, std::string> werte;
        std::string meldung;
        bool memo;
        std::string letzteZeile;  // empty: not checked
    };
    const std::vector<Fall> faelle = {
        {{{0, "4"}, {4, "5"}, {6, "6"}}, "U muss größer als 2*a=8 sein", false, ""},
        {{{0, "4"}, {1, "3"}, {3, "2"}}, "s muss größer als die halbe Diagonale der Grundfläche = sqrt(a^2+b^2)/2=2,500000 sein",
         false, ""},
        // (a, s, U) continues into (a, b, s): the same check, now after steps.
        {{{0, "4"}, {3, "2"}, {6, "14"}}, siehe, true,
         "s muss größer als die halbe Diagonale der Grundfläche = sqrt(a^2+b^2)/2=2,500000 sein"},
        {{{6, "10"}, {8, "12"}, {2, "1"}}, siehe, true,
         "Die Diskriminante d=(-p/2)^2-q hat den Wert -5,750000. Folglich hat die quadratische Gleichung keine Lösung"},
        // Equal lateral heights of U/8 give a flat pyramid.
        {{{4, "5"}, {5, "5"}, {6, "40"}}, "U muss kleiner als 40 sein - siehe Lösungsweg", true,
         "bzw. der Umfang muss kleiner als 8*ka sein"},
        // ka < kb far apart: b from the perimeter is negative.
        {{{4, "1"}, {5, "5"}, {6, "10"}}, siehe, true,
         "Der errechnete Wert für b ist nicht positiv, also existiert keine Lösung"},
        {{{4, "5"}, {5, "1"}, {6, "10"}}, siehe, true,
         "Der errechnete Wert für a ist nicht positiv, also existiert keine Lösung"},
        // ka, kb, alpha with no real a.
        {{{4, "10"}, {5, "1"}, {7, "60"}}, siehe, true, "Da y nicht positiv ist, existiert keine Lösung"},
        {{{2, "5"}, {4, "4"}, {5, "6"}}, "Die Seitenhöhe ka muss größer als die Körperhöhe h sein", false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        TRPyramidenMethoden p;
        ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneRPyramidenGroessen, f.werte)), "");
        EXPECT_FALSE(p.loesen());
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        EXPECT_EQ(p.loesungswegInsMemo, f.memo);
        if (!f.letzteZeile.empty()) {
            EXPECT_EQ(zeilenVon(p.regelListe).back(), f.letzteZeile);
        }
    }
    // Equal lateral heights above U/8: a square base.
    TRPyramidenMethoden q;
    ASSERT_EQ(q.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{4, "5"}, {5, "5"}, {6, "32"}})),
              "");
    ASSERT_TRUE(q.loesen());
    EXPECT_TRUE(alleGleich(q.ziel, pyramide(8, 8, 3)));
}

// An edge s just above half the base's diagonal (2,5 for a = 4, b = 3) is
// greater, and gives a flat pyramid: at 2,5 + 10^(-16), of height
// sqrt(5*10^(-16) + 10^(-32)) = 2,236*10^(-8) (from the exact values of the
// typed edges, rounded once); at 2,5 it is refused.
TEST_F(RechteckKoerper, PyramidEdgeJustAboveHalfTheDiagonal)
{
    TRPyramidenMethoden p;
    ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{0, "4"}, {1, "3"}, {3, "2,5+1E-16"}})),
              "");
    ASSERT_TRUE(p.loesen()) << testing::PrintToString(recorder.meldungen);
    EXPECT_NEAR(static_cast<double>(p.ziel[2]), 2.236e-8, 1e-11);
    TRPyramidenMethoden q;
    ASSERT_EQ(q.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{0, "4"}, {1, "3"}, {3, "2,5"}})),
              "");
    EXPECT_FALSE(q.loesen());
}

// U = 14, G = 12, h = 6: a is the larger root; the smaller only exchanges
// a and b and gives no second pyramid. ka, alpha, G opens without a step.
TEST_F(RechteckKoerper, PyramidEquationsTakeTheLargerRoot)
{
    TRPyramidenMethoden p;
    ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{2, "6"}, {6, "14"}, {8, "12"}})),
              "");
    ASSERT_TRUE(p.loesen());
    EXPECT_TRUE(alleGleich(p.ziel, pyramide(4, 3, 6)));
    EXPECT_FALSE(p.zweiteLoesung());

    const TRPyramidenGroessenArray soll = pyramide(4, 3, 6);
    TRPyramidenMethoden k;
    ASSERT_TRUE(loesenMit(k, soll, {4, 7, 8}));
    const auto z = zeilenVon(k.regelListe);
    EXPECT_EQ(z[0], "Es gilt tan(alpha)=h/(d/2) (1) und ka^2=h^2+(b/2)^2 (2)");
    // b^2 = 13,633136 or 9: the first pyramid has b = 3,692308, the given
    // one is the second; its silent completion used step 1.
    EXPECT_THAT(z, Contains("Weiterhin folgt als 2. Lösung b=3"));
    EXPECT_THAT(z, Not(Contains("1. Schritt:")));
    EXPECT_THAT(z, Contains("2. Schritt:"));
    ASSERT_TRUE(k.zweiteLoesung());
    EXPECT_TRUE(alleGleich(k.ziel2, soll));
}

// ka, U, G and kb, U, G: the two roots of U and G are a and b in either
// order, and over a given lateral height the orders are two pyramids.
// U = 20, G = 24, ka = sqrt(20): a = 6, b = 4, h = 4 and a = 4, b = 6,
// h = sqrt(11). With kb = 2,5 only a = 4 leaves the lateral height longer
// than a/2 (the larger root a = 6 would not): that pyramid is the first.
TEST_F(RechteckKoerper, PyramidFromALateralHeightThePerimeterAndTheBase)
{
    TRPyramidenMethoden p;
    ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{4, "sqrt(20)"}, {6, "20"}, {8, "24"}})),
              "");
    ASSERT_TRUE(p.loesen());
    EXPECT_TRUE(alleGleich(p.ziel, pyramide(6, 4, 4)));
    ASSERT_TRUE(p.zweiteLoesung());
    EXPECT_TRUE(alleGleich(p.ziel2, pyramide(4, 6, std::sqrt(11.0L))));
    EXPECT_THAT(zeilenVon(p.regelListe), Contains("Somit existieren 2 Lösungen, nämlich a=6, b=4 und a=4, b=6"));
    TTestGitter aus(16);
    TTestGitter aus2(16);
    p.ausgabeGroessenArray(aus, &aus2);
    EXPECT_EQ(aus2.cells(1, 0), "4");
    EXPECT_EQ(aus2.cells(1, 2), "3,316625");

    TRPyramidenMethoden q;
    ASSERT_EQ(q.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{5, "2,5"}, {6, "20"}, {8, "24"}})),
              "");
    ASSERT_TRUE(q.loesen());
    EXPECT_TRUE(alleGleich(q.ziel, pyramide(4, 6, 1.5L)));
    EXPECT_FALSE(q.zweiteLoesung());
    EXPECT_TRUE(recorder.meldungen.empty());

    // Lateral height too short for either order: no pyramid.
    TRPyramidenMethoden r;
    ASSERT_EQ(r.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRPyramidenGroessen, {{5, "1,5"}, {6, "20"}, {8, "24"}})),
              "");
    EXPECT_FALSE(r.loesen());
    EXPECT_THAT(recorder.meldungen, ElementsAre("Es existiert keine Lösung - siehe Lösungsweg"));
}

TEST_F(RechteckKoerper, PyramidReading)
{
    TRPyramidenMethoden p;
    const auto lesen = [&p](const std::map<int, std::string>& werte) {
        return p.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneRPyramidenGroessen, werte));
    };
    EXPECT_EQ(lesen({{0, "4"}, {1, "3"}, {2, "6"}, {3, "7"}}), "Es müssen genau drei Werte eingegeben werden");
    EXPECT_EQ(lesen({{0, "4"}, {1, "3"}}), "Es müssen genau drei Werte eingegeben werden");
    EXPECT_EQ(lesen({}), "Es wurde kein Wert eingegeben");
    EXPECT_EQ(lesen({{0, "-2"}, {1, "3"}, {2, "6"}}), "Eingegebene Werte müssen positiv sein (Grundseite a)");
    EXPECT_EQ(lesen({{0, "x"}, {1, "3"}, {2, "6"}}), "Ungültige Eingabe in der 1. Zeile (Grundseite a)");
    EXPECT_EQ(lesen({{0, "4"}, {1, "3"}, {7, "90"}}), "Der Neigungswinkel muss zwischen 0° und 90° liegen");
    EXPECT_EQ(lesen({{0, "2*3"}, {1, "3"}, {7, "89,9"}}), "");
    EXPECT_EQ(p.ziel[0], 6);
}

// ---- rectangular frustum ----

TRStumpfGroessenArray stumpf(long double a1, long double b1, long double k, long double h)
{
    const long double a2 = k * a1, b2 = k * b1;
    const long double d = (std::sqrt(a1 * a1 + b1 * b1) - std::sqrt(a2 * a2 + b2 * b2)) / 2;
    const long double s = std::sqrt(d * d + h * h);
    const long double ka = std::sqrt(s * s - (a1 - a2) * (a1 - a2) / 4);
    const long double kb = std::sqrt(s * s - (b1 - b2) * (b1 - b2) / 4);
    const long double G1 = a1 * b1, G2 = a2 * b2;
    const long double M = (a1 + a2) * ka + (b1 + b2) * kb;
    return {a1, b1, a2, b2, h, s, grad(std::asin(h / s)), ka, kb, 2 * (a1 + b1), 2 * (a2 + b2), G1, G2, M,
            G1 + G2 + M, h / 3 * (G1 + std::sqrt(G1 * G2) + G2), grad(std::asin(ka / s)), grad(std::asin(kb / s)),
            grad(std::asin(h / ka)), grad(std::asin(h / kb))};
}

TEST_F(RechteckKoerper, FrustumEveryQuadrupleGivesBackTheFrustumOrItsRefusal)
{
    const std::string keine = "Keine elementare Lösung vorhanden";
    const std::string sinus = "Die Größen sind nicht unabhängig voneinander, da sin(alpha)=h/s";
    const std::map<std::set<std::size_t>, std::string> refusals = {
        {{0, 1, 2, 3}, "a1,b1,a2 und b2 sind nicht unabhängig voneinander, da nach den Strahlensätzen gilt a1:a2=b1:b2"},
        {{0, 3, 4, 5}, keine}, {{0, 3, 4, 6}, keine}, {{0, 3, 5, 6}, keine}, {{1, 2, 4, 5}, keine},
        {{1, 2, 4, 6}, keine}, {{1, 2, 5, 6}, keine}, {{0, 4, 5, 6}, sinus}, {{1, 4, 5, 6}, sinus},
        {{2, 4, 5, 6}, sinus}, {{3, 4, 5, 6}, sinus},
    };
    for (int i = 0; i < 12; ++i) {
        const TRStumpfGroessenArray soll = stumpf(zahl(1, 20), zahl(1, 20), zahl(0.1L, 0.9L), zahl(0.5L, 20));
        for (const auto& wahl : kombinationen(7, 4)) {
            SCOPED_TRACE(testing::Message() << wahl[0] << wahl[1] << wahl[2] << wahl[3]);
            recorder.meldungen.clear();
            TRStumpfMethoden st;
            const bool geloest = loesenMit(st, soll, wahl);
            const auto it = refusals.find({wahl[0], wahl[1], wahl[2], wahl[3]});
            if (it != refusals.end()) {
                EXPECT_FALSE(geloest);
                EXPECT_THAT(recorder.meldungen, ElementsAre(it->second));
                EXPECT_EQ(st.schritt, 0);
                continue;
            }
            ASSERT_TRUE(geloest);
            EXPECT_TRUE(recorder.meldungen.empty());
            EXPECT_TRUE(alleGleich(st.ziel, soll));
        }
    }
}

TEST_F(RechteckKoerper, FrustumWorkedCases)
{
    const std::vector<std::string> soll = {"15",         "20",          "9",         "12",        "12",
                                           "13",         "67,380135",   "12,649111", "12,369317", "70",
                                           "42",         "300",         "108",       "699,396795", "1107,396795",
                                           "2352",       "76,657636",   "72,079787", "71,565051", "75,963757"};
    // a1, b1, a2, h; the same frustum from a2, b2, h, s and from b1, a2,
    // b2, h (a1 from the proportion).
    for (const std::map<int, std::string>& werte :
         {std::map<int, std::string>{{0, "15"}, {1, "20"}, {2, "9"}, {4, "12"}},
          std::map<int, std::string>{{2, "9"}, {3, "12"}, {4, "12"}, {5, "13"}},
          std::map<int, std::string>{{1, "20"}, {2, "9"}, {3, "12"}, {4, "12"}}}) {
        TRStumpfMethoden st;
        ASSERT_EQ(st.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneRStumpfGroessen, werte)), "");
        ASSERT_TRUE(st.loesen());
        TTestGitter aus(20);
        st.ausgabeGroessenArray(aus);
        EXPECT_EQ(aus.spalte(1), soll);
        const auto z = zeilenVon(st.regelListe);
        if (werte.count(0) != 0) {
            EXPECT_THAT(z, Contains("Wegen der Strahlensätze gilt a2:a1=b2:b1, also b2=a2/a1*b1=12"));
        }
        if (werte.count(0) == 0 && werte.count(1) != 0) {
            EXPECT_THAT(z, Contains("Wegen der Strahlensätze gilt a1:a2=b1:b2, also a1=b1/b2*a2=15"));
        }
        EXPECT_THAT(z, Contains("Es gilt V=h/3*(G1+sqrt(G1*G2)+G2)=2352"));
    }
}

TEST_F(RechteckKoerper, FrustumRefusalsAndFailures)
{
    const std::string siehe = "Es existiert keine Lösung - siehe Lösungsweg";
    struct Fall {
        std::map<int, std::string> werte;
        std::string meldung;
        int schritte;
        std::string letzteZeile;  // with the memo; empty: no memo
    };
    const std::vector<Fall> faelle = {
        {{{0, "15"}, {1, "20"}, {2, "15"}, {4, "4"}}, "a2 muss kleiner als a1 sein", 0, ""},
        // The check comes after the step for d, before any division.
        {{{0, "15"}, {2, "15"}, {4, "4"}, {5, "5"}}, "a2 muss kleiner als a1 sein", 1, ""},
        {{{0, "15"}, {1, "20"}, {4, "4"}, {5, "20"}}, siehe, 1,
         "Da die gegebenen Daten auf ein negatives d2 führen, existiert kein Diagonalabschnitt der Deckfläche"},
        {{{1, "20"}, {2, "9"}, {3, "20"}, {4, "1"}}, "b2 muss kleiner als b1 sein", 0, ""},
        // d = 3 is not larger than (a1-a2)/2 = 3: no real side b1.
        {{{0, "15"}, {2, "9"}, {4, "4"}, {5, "5"}}, siehe, 1,
         "Da d nicht größer als (a1-a2)/2=3 ist, existiert keine Lösung"},
        {{{1, "20"}, {3, "12"}, {4, "3"}, {5, "5"}}, siehe, 1,
         "Da d nicht größer als (b1-b2)/2=4 ist, existiert keine Lösung"},
        {{{0, "15"}, {1, "20"}, {2, "9"}, {5, "2"}}, "s muss größer als d=5 sein", 2, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        TRStumpfMethoden st;
        ASSERT_EQ(st.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneRStumpfGroessen, f.werte)), "");
        EXPECT_FALSE(st.loesen());
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        EXPECT_EQ(st.schritt, f.schritte);
        EXPECT_EQ(st.loesungswegInsMemo, !f.letzteZeile.empty());
        if (!f.letzteZeile.empty()) {
            EXPECT_EQ(zeilenVon(st.regelListe).back(), f.letzteZeile);
        }
    }
    TRStumpfMethoden st;
    EXPECT_EQ(st.tryStringGridEingabeToGroessenArray(eingabeGitter(
                  B::berechneRStumpfGroessen, {{0, "15"}, {1, "20"}, {2, "9"}, {3, "12"}, {4, "1"}})),
              "Es müssen genau vier Werte eingegeben werden");
    EXPECT_EQ(st.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRStumpfGroessen, {{0, "15"}, {1, "20"}, {2, "9"}, {6, "90"}})),
              "Der Neigungswinkel muss zwischen 0° und 90° liegen");
}

// ---- drawings ----

TEST_F(RechteckKoerper, Drawings)
{
    guiAnwendung();
    using A = TZeichnenR3;
    {
        TTestZeichnung z;
        TRPyramidenMethoden p;
        p.muster = true;
        p.GroessenZeichnenInit(z, p.ziel, {});
        EXPECT_THAT(befehle(z.ausgabe), ElementsAre(std::pair{A::zeichneR3Pyramide, 0},
                                                    std::pair{A::zeichneR3PolygonMitBezeichnung, 1},
                                                    std::pair{A::zeichneR3PolygonMitBezeichnung, 2},
                                                    std::pair{A::zeichneR3PolygonMitBezeichnung, 3}));
        EXPECT_EQ(z.eingabe.count(), 5);
        EXPECT_EQ(z.szeneObjekt.pyramide1.spitze, (TVektorR3{0, 0, 12.5L}));
        EXPECT_EQ(z.szeneObjekt.pyramide1.grundFlaeche[2], (TVektorR3{15, 7.5L, -12.5L}));
        EXPECT_EQ(slot(z.szeneObjekt.farbPunkteR3Feld, 5).punktname, "S");
        EXPECT_FALSE(p.muster);
        EXPECT_EQ(p.mittlererPunkt, (TVektorR3{0, 0, -3}));
    }
    {
        // The second pyramid of a = 4, s = 6,5, V = 24 with its triangle S M A.
        TTestZeichnung z;
        TRPyramidenMethoden p;
        p.ziel2 = pyramide(4, 12, 1.5L);
        p.GroessenZeichnenInit(z, p.ziel2, {true, false, false});
        EXPECT_THAT(befehle(z.ausgabe), ElementsAre(std::pair{A::zeichneR3Pyramide, 0},
                                                    std::pair{A::zeichneR3PolygonMitBezeichnung, 3}));
        EXPECT_EQ(z.szeneObjekt.pyramide1.grundFlaeche[0], (TVektorR3{-2, -6, -0.75L}));
    }
    {
        TTestZeichnung z;
        TRStumpfMethoden st;
        st.muster = true;
        st.GroessenZeichnenInit(z, {});
        std::vector<std::pair<A, int>> soll = {{A::zeichneR3Rinne, 0}};
        for (int k = 1; k <= 6; ++k)
            soll.emplace_back(A::zeichneR3Strecke, k);
        EXPECT_EQ(befehle(z.ausgabe), soll);
        EXPECT_EQ(z.eingabe.count(), 8);
        const T3DGeometrie& g = z.szeneObjekt;
        EXPECT_EQ(g.rinne1.deckFlaeche[0], (TVektorR3{-4.5L, -6, 10}));
        // R1 lies on the base diagonal at the distance d = 5 from A1, below A2.
        const TFarbStreckeR3& r = slot(g.farbStreckenR3Feld, 2);
        EXPECT_EQ(r.name2, "R1");
        EXPECT_NEAR(static_cast<double>(r.strecke.punkt2.x), -4.5, 1e-12);
        EXPECT_NEAR(static_cast<double>(r.strecke.punkt2.y), -6, 1e-12);
        // E1 is the foot below A2 on A1B1, F1 the one below B2 on B1C1.
        const TFarbStreckeR3& e = slot(g.farbStreckenR3Feld, 5);
        EXPECT_NEAR(static_cast<double>(e.strecke.punkt2.x), -4.5, 1e-12);
        EXPECT_NEAR(static_cast<double>(e.strecke.punkt2.y), -10, 1e-12);
        const TFarbStreckeR3& f = slot(g.farbStreckenR3Feld, 6);
        EXPECT_NEAR(static_cast<double>(f.strecke.punkt2.x), 7.5, 1e-12);
        EXPECT_NEAR(static_cast<double>(f.strecke.punkt2.y), -6, 1e-12);
        EXPECT_EQ(slot(g.farbPunkteR3Feld, 5).punktname, "A2");
    }
}

}  // namespace

}  // namespace test_rechteckKoerperTest
