// The spherical segment, sector and zone: every combination of given
// quantities against random solids, the refusals, the worked cases, the
// second zone, and the mended checks.

#include "stereometry/kugelunit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stereometrieTestHilfe.h"

namespace test_kugelTeileTest {

using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr long double pi = stereometriePi;
using B = TBerechnungStereometrie;

class KugelTeile : public KoerperTest {};

long double grad(long double bogen)
{
    return bogen * 180 / pi;
}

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

// A refusal: its message, whether it shows steps in the memo.
struct Abweisung {
    std::string meldung;
    bool memo = false;
};

template <class M, class A>
void pruefeAlle(TDiensteRecorder& recorder, const A& soll, std::size_t n, std::size_t k,
                const std::map<std::set<std::size_t>, Abweisung>& abweisungen)
{
    for (const auto& wahl : kombinationen(n, k)) {
        SCOPED_TRACE(testing::Message() << wahl[0] << "," << wahl[1] << (k == 3 ? "," + std::to_string(wahl[2]) : ""));
        recorder.meldungen.clear();
        M m;
        const bool geloest = loesenMit(m, soll, wahl);
        const auto it = abweisungen.find(std::set<std::size_t>(wahl.begin(), wahl.end()));
        if (it != abweisungen.end()) {
            EXPECT_FALSE(geloest);
            EXPECT_THAT(recorder.meldungen, ElementsAre(it->second.meldung));
            EXPECT_EQ(m.loesungswegInsMemo, it->second.memo);
            continue;
        }
        ASSERT_TRUE(geloest) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_TRUE(alleGleich(m.ziel, soll));
    }
}

// ---- segment ----

TKugelSegmentGroessenArray segment(long double r, long double h)
{
    const long double r1 = std::sqrt(2 * r * h - h * h);
    const long double G = pi * r1 * r1, K = 2 * pi * r * h;
    return {r, r1, h, 2 * grad(std::asin(r1 / r)), G, K, K + G, pi * h * h * (r - h / 3)};
}

TEST_F(KugelTeile, SegmentEveryPairGivesBackTheSegmentOrItsRefusal)
{
    EXPECT_EQ(TKugelSegmentMethoden::anzahlAbleitungen(), 28u);
    const Abweisung nes{"Keine elementare Lösung vorhanden - siehe Lösungsweg", true};
    const Abweisung kubisch{"Keine elementare Lösung möglich - siehe Lösungsweg", true};
    const std::map<std::set<std::size_t>, Abweisung> abweisungen = {
        {{0, 7}, nes}, {{1, 7}, nes}, {{4, 7}, nes}, {{5, 7}, kubisch}, {{6, 7}, kubisch},
        {{1, 4}, {"Die Größen sind nicht unabhängig voneinander, da G=pi*r1^2"}},
    };
    for (int i = 0; i < 12; ++i) {
        const long double r = zahl(0.5L, 20);
        pruefeAlle<TKugelSegmentMethoden>(recorder, segment(r, r * zahl(0.1L, 0.95L)), 8, 2, abweisungen);
    }
    // The hemisphere from each pair that can give it.
    pruefeAlle<TKugelSegmentMethoden>(recorder, segment(4, 4), 8, 2, abweisungen);
}

TEST_F(KugelTeile, SegmentWorkedCases)
{
    TKugelSegmentMethoden s;
    const auto lesen = [&s](const std::map<int, std::string>& werte) {
        return s.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKugelsegmentGroessen, werte));
    };
    ASSERT_EQ(lesen({{0, "5"}, {1, "4"}}), "");
    ASSERT_TRUE(s.loesen());
    TTestGitter aus(8);
    s.ausgabeGroessenArray(aus);
    EXPECT_THAT(aus.spalte(1),
                ElementsAre("5", "4", "2", "106,260205", "50,265482", "62,831853", "113,097336", "54,454273"));
    auto z = zeilenVon(s.regelListe);
    EXPECT_THAT(z, Contains("Es gilt h=r-h1=2"));
    EXPECT_THAT(z, Contains(testing::HasSubstr("gamma/2=arcsin(r1/r)=53,130102°")));

    // r from r1 and h: the formula as it is computed, (h^2+r1^2)/(2*h).
    ASSERT_EQ(lesen({{1, "4"}, {2, "2"}}), "");
    s.schritt = 0;
    s.regelListe.clear();
    ASSERT_TRUE(s.loesen());
    EXPECT_THAT(zeilenVon(s.regelListe), Contains("Daraus folgt r=(h^2+r1^2)/(2*h)=5"));

    // r and O = 36*pi: h^2-20h+36=0, the smaller root is the height.
    ASSERT_EQ(lesen({{0, "5"}, {6, "36*pi"}}), "");
    s.schritt = 0;
    s.regelListe.clear();
    ASSERT_TRUE(s.loesen());
    EXPECT_THAT(zeilenVon(s.regelListe), Contains("Lösung: h1=2 und h2=18"));

    // The hemisphere: r = r1, and r1 = h in a single step.
    ASSERT_EQ(lesen({{0, "5"}, {1, "5"}}), "");
    s.schritt = 0;
    s.regelListe.clear();
    ASSERT_TRUE(s.loesen());
    z = zeilenVon(s.regelListe);
    EXPECT_THAT(z, Contains("Da r=r1, handelt es sich um eine Halbkugel, also gilt h=r"));
    EXPECT_THAT(z, Contains("Da r=r1, handelt es sich um eine Halbkugel, also gilt gamma=180°"));
    EXPECT_EQ(s.wert(TKugelSegmentGroesse::seMittelpunktswinkel), 180);
    ASSERT_EQ(lesen({{1, "3"}, {2, "3"}}), "");
    s.schritt = 0;
    s.regelListe.clear();
    ASSERT_TRUE(s.loesen());
    z = zeilenVon(s.regelListe);
    EXPECT_EQ(z[1], "1. Schritt:");
    EXPECT_EQ(z[2], "Da r=h, handelt es sich um eine Halbkugel, also gilt r=r1=3");
    ASSERT_EQ(lesen({{2, "4"}, {3, "180"}}), "");
    s.schritt = 0;
    s.regelListe.clear();
    ASSERT_TRUE(s.loesen());
    EXPECT_EQ(zeilenVon(s.regelListe)[2],
              "Da der Mittelpunktswinkel 180° beträgt, handelt es sich um eine Halbkugel, also gilt r=h=4");
    EXPECT_EQ(lesen({{0, "5"}, {3, "180,5"}}), "Der Mittelpunktswinkel muss mehr als 0° und höchstens 180° betragen");
}

TEST_F(KugelTeile, SegmentRefusals)
{
    struct Fall {
        std::map<int, std::string> werte;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {{{0, "5"}, {5, "200"}}, "K kann nicht größer als 2*pi*r^2=157,079633 sein"},
        {{{0, "5"}, {1, "6"}}, "Der Segmentradius r1 kann nicht größer als der Kugelradius r sein"},
        // A cap or a surface too small for the base circle.
        {{{1, "4"}, {5, "40"}}, "K muss größer als pi*r1^2=50,265482 sein"},
        {{{1, "4"}, {6, "90"}}, "O muss größer als 2*pi*r1^2=100,530965 sein"},
        {{{4, "16*pi"}, {5, "40"}}, "K muss größer als pi*r1^2=50,265482 sein"},
        {{{4, "16*pi"}, {6, "90"}}, "O muss größer als 2*pi*r1^2=100,530965 sein"},
        {{{5, "60"}, {6, "50"}}, "O muss größer als K sein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        TKugelSegmentMethoden s;
        ASSERT_EQ(s.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKugelsegmentGroessen, f.werte)),
                  "");
        EXPECT_FALSE(s.loesen());
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        EXPECT_FALSE(s.loesungswegInsMemo);
    }
}

// ---- sector ----

TKugelSektorGroessenArray sektor(long double r, long double h)
{
    const long double r1 = std::sqrt(2 * r * h - h * h);
    const long double K = 2 * pi * r * h, M = pi * r * r1;
    return {r, r1, h, 2 * grad(std::asin(r1 / r)), K, M, K + M, 2 * pi * r * r * h / 3, pi * h * h * (r - h / 3),
            pi / 3 * r1 * r1 * (r - h), r - h};
}

TEST_F(KugelTeile, SectorEveryPairGivesBackTheSectorOrItsRefusal)
{
    EXPECT_EQ(TKugelSektorMethoden::anzahlAbleitungen(), 28u);
    const Abweisung keine{"Keine elementare Lösung vorhanden"};
    const std::map<std::set<std::size_t>, Abweisung> abweisungen = {
        {{1, 6}, keine}, {{1, 7}, keine}, {{2, 6}, keine}, {{6, 7}, keine},
        {{2, 5}, {"Keine elementare Lösung - siehe Lösungsweg", true}},
        {{5, 7}, {"Keine elementare Lösung vorhanden - siehe Lösungsweg", true}},
    };
    for (int i = 0; i < 12; ++i) {
        const long double r = zahl(0.5L, 20);
        pruefeAlle<TKugelSektorMethoden>(recorder, sektor(r, r * zahl(0.1L, 0.9L)), 8, 2, abweisungen);
    }
}

TEST_F(KugelTeile, SectorWorkedCasesAndRefusals)
{
    TKugelSektorMethoden s;
    const auto lesen = [&s](const std::map<int, std::string>& werte) {
        return s.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKugelSektorGroessen, werte));
    };
    ASSERT_EQ(lesen({{0, "5"}, {1, "4"}}), "");
    ASSERT_TRUE(s.loesen());
    TTestGitter aus(11);
    s.ausgabeGroessenArray(aus);
    EXPECT_THAT(aus.spalte(1), ElementsAre("5", "4", "2", "106,260205", "62,831853", "62,831853", "125,663706",
                                           "104,719755", "54,454273", "50,265482", "3"));
    EXPECT_EQ(zeilenVon(s.regelListe).back(), "Es gilt Kegelhöhe=Kugelradius-Sektorhöhe");

    ASSERT_EQ(lesen({{1, "4"}, {2, "2"}}), "");
    s.schritt = 0;
    s.regelListe.clear();
    ASSERT_TRUE(s.loesen());
    EXPECT_THAT(zeilenVon(s.regelListe), Contains("Daraus folgt r=(h^2+r1^2)/(2*h)=5"));

    ASSERT_EQ(lesen({{0, "5"}, {6, "40*pi"}}), "");
    s.schritt = 0;
    s.regelListe.clear();
    ASSERT_TRUE(s.loesen());
    const auto z = zeilenVon(s.regelListe);
    EXPECT_THAT(z, Contains("p=-(4*pi*r*O+2*pi^2*r^3)/(5*pi^2*r^2)=-8,400000 und "));
    EXPECT_THAT(z, Contains("q=O^2/(5*pi^2*r^2)=12,800000"));
    EXPECT_THAT(z, Contains("Die Gleichung hat die Lösungen l1=2 und l2=6,400000"));
    EXPECT_TRUE(relativGleich(s.wert(TKugelSektorGroesse::ksHoehe), 2));

    EXPECT_EQ(lesen({{0, "5"}, {3, "180"}}), "Der Mittelpunktswinkel muss zwischen 0° und 180° liegen");

    struct Fall {
        std::map<int, std::string> werte;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {{{0, "5"}, {6, "240"}}, "O muss kleiner als 3*pi*r^2=235,619449 sein"},
        // Derived values that would leave the sector are refused before
        // the completion.
        {{{0, "5"}, {5, "80"}}, "M muss kleiner als pi*r^2=78,539816 sein"},
        {{{1, "4"}, {4, "110"}}, "K muss kleiner als 2*pi*r1^2=100,530965 sein"},
        {{{1, "4"}, {5, "40"}}, "M muss größer als pi*r1^2=50,265482 sein"},
        {{{4, "50"}, {6, "40"}}, "O muss größer als K sein"},
        {{{5, "50"}, {6, "50"}}, "O muss größer als M sein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        ASSERT_EQ(lesen(f.werte), "");
        s.schritt = 0;
        s.regelListe.clear();
        EXPECT_FALSE(s.loesen());
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        EXPECT_EQ(s.schritt, 0);
    }
}

// ---- zone ----

// A zone with its base plane at h1 and its top plane at h2 from the
// centre, on opposite sides or (h2 > h1) on one side.
TKugelzonenGroessenArray zone(long double r, long double h1, long double h2, bool durchM)
{
    const long double r1 = std::sqrt(r * r - h1 * h1), r2 = std::sqrt(r * r - h2 * h2);
    const long double h = durchM ? h1 + h2 : h2 - h1;
    return {r, r1, r2, h, pi * r1 * r1, pi * r2 * r2, 2 * pi * r * h, pi * (r1 * r1 + r2 * r2 + 2 * r * h),
            (3 * r1 * r1 + 3 * r2 * r2 + h * h) * pi * h / 6};
}

// A zone of its r, r1, r2 and h: the planes at sqrt(r^2-r1^2) and
// sqrt(r^2-r2^2) lie h apart, on one side (either circle nearer the
// centre) or on opposite sides.
bool istZone(const TKugelzonenGroessenArray& z)
{
    const long double r = z[0], r1 = z[1], r2 = z[2], h = z[3];
    const long double h1 = std::sqrt(r * r - r1 * r1), h2 = std::sqrt(r * r - r2 * r2);
    if (!relativGleich(h, h1 + h2) && !relativGleich(h, std::fabs(h2 - h1)))
        return false;
    // The other quantities follow from r, r1, r2 and h alike on either side.
    const TKugelzonenGroessenArray soll{r, r1, r2, h, pi * r1 * r1, pi * r2 * r2, 2 * pi * r * h,
                                        pi * (r1 * r1 + r2 * r2 + 2 * r * h),
                                        (3 * r1 * r1 + 3 * r2 * r2 + h * h) * pi * h / 6};
    return alleGleich(z, soll);
}

TEST_F(KugelTeile, ZoneEveryTripleGivesBackTheZoneOrItsRefusal)
{
    EXPECT_EQ(TKugelZonenMethoden::anzahlAbleitungen(), 35u);
    const std::string abh = "Die Größen sind nicht unabhängig voneinander, da ";
    const std::string keine = "Keine elementare Lösung vorhanden";
    const std::map<std::set<std::size_t>, std::string> abweisungen = {
        {{0, 1, 4}, abh + "G1=pi*r1^2"}, {{0, 2, 5}, abh + "G2=pi*r2^2"}, {{0, 3, 6}, abh + "M=2*pi*r*h"},
        {{1, 2, 4}, abh + "G1=pi*r1^2"}, {{1, 2, 5}, abh + "G2=pi*r2^2"}, {{1, 2, 6}, keine},
        {{1, 3, 4}, "Die Größen sind nicht unabhängig voneinander, da G1=pi*r1^2"},
        {{1, 4, 5}, abh + "G1=pi*r1^2"}, {{1, 4, 6}, abh + "G1=pi*r1^2"}, {{1, 5, 6}, keine},
        {{2, 3, 5}, abh + "G2=pi*r2^2"}, {{2, 4, 5}, keine}, {{2, 4, 6}, keine}, {{2, 5, 6}, abh + "G2=pi*r2^2"},
        {{4, 5, 6}, keine},
    };
    // The base radius (or G1) with h or M: the top is found from h and the
    // base plane's distance, on whichever side h allows.
    const std::set<std::set<std::size_t>> zweideutig = {{0, 1, 3}, {0, 3, 4}, {0, 1, 6},
                                                        {0, 4, 6}, {1, 3, 6}, {3, 4, 6}};
    for (int i = 0; i < 16; ++i) {
        const long double r = zahl(0.5L, 20);
        long double h1 = r * zahl(0.05L, 0.9L), h2 = r * zahl(0.05L, 0.9L);
        const bool durchM = i % 2 == 0;
        if (!durchM && h1 > h2)
            std::swap(h1, h2);
        const TKugelzonenGroessenArray soll = zone(r, h1, h2, durchM);
        for (const auto& wahl : kombinationen(7, 3)) {
            SCOPED_TRACE(testing::Message() << wahl[0] << "," << wahl[1] << "," << wahl[2] << " durch M: " << durchM);
            recorder.meldungen.clear();
            TKugelZonenMethoden m;
            const bool geloest = loesenMit(m, soll, wahl);
            const auto it = abweisungen.find({wahl[0], wahl[1], wahl[2]});
            if (it != abweisungen.end()) {
                EXPECT_FALSE(geloest);
                EXPECT_THAT(recorder.meldungen, ElementsAre(it->second));
                EXPECT_FALSE(m.loesungswegInsMemo);
                continue;
            }
            ASSERT_TRUE(geloest) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
            EXPECT_TRUE(recorder.meldungen.empty());
            // With one radius, h and r (or M) the solver takes the zone
            // across the centre when h exceeds that radius's distance:
            // another zone with the same givens.
            EXPECT_TRUE(istZone(m.ziel));
            if (m.zweiteLoesung()) {
                EXPECT_TRUE(istZone(m.ziel2));
            }
            if (zweideutig.count({wahl[0], wahl[1], wahl[2]}) == 0) {
                EXPECT_TRUE(alleGleich(m.ziel, soll) || (m.zweiteLoesung() && alleGleich(m.ziel2, soll)));
            }
        }
    }
}

TEST_F(KugelTeile, ZoneWorkedCases)
{
    TKugelZonenMethoden m;
    const auto rechnen = [&](const std::map<int, std::string>& werte) {
        recorder.meldungen.clear();
        EXPECT_EQ(m.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKugelZonenGroessen, werte)), "");
        m.schritt = 0;
        m.regelListe.clear();
        return m.loesen();
    };
    ASSERT_TRUE(rechnen({{0, "5"}, {1, "4"}, {2, "3"}}));
    ASSERT_TRUE(m.zweiteLoesung());
    TTestGitter aus(9), aus2(9);
    m.ausgabeGroessenArray(aus, &aus2);
    EXPECT_THAT(aus.spalte(1), ElementsAre("5", "4", "3", "7", "50,265482", "28,274334", "219,911486", "298,451302",
                                           "454,483737"));
    EXPECT_THAT(aus2.spalte(1), ElementsAre("5", "4", "3", "1", "50,265482", "28,274334", "31,415927", "109,955743",
                                            "39,793507"));
    // h1, h2, the choice, then G1, G2, M, O, V of each zone.
    EXPECT_EQ(m.schritt, 13);
    EXPECT_THAT(zeilenVon(m.regelListe), Contains("h=h2-h1=1"));

    // A smaller base circle: across the centre or, as well, on one side.
    ASSERT_TRUE(rechnen({{0, "5"}, {1, "3"}, {2, "4"}}));
    EXPECT_EQ(m.wert(TKugelZonenGroesse::zoHoehe), 7);
    ASSERT_TRUE(m.zweiteLoesung());
    EXPECT_EQ(m.ziel2[static_cast<std::size_t>(TKugelZonenGroesse::zoHoehe)], 1);
    EXPECT_THAT(zeilenVon(m.regelListe), Contains("h=h1-h2=1"));

    EXPECT_FALSE(rechnen({{0, "5"}, {1, "5"}, {2, "5"}}));
    EXPECT_THAT(recorder.meldungen, ElementsAre("r1 und r2 dürfen nicht beide gleich r sein"));

    // r = r1: a single Pythagoras step with r2.
    ASSERT_TRUE(rechnen({{0, "5"}, {1, "5"}, {2, "3"}}));
    EXPECT_EQ(m.wert(TKugelZonenGroesse::zoHoehe), 4);
    EXPECT_EQ(zeilenVon(m.regelListe)[2], "Anwendung des Satzes von Pythagoras im Teildreieck aus r, h und r2:");

    // r, r1, h: the zone on one side when h <= h1 = 3, across the centre
    // beyond.
    ASSERT_TRUE(rechnen({{0, "5"}, {1, "4"}, {3, "1"}}));
    EXPECT_EQ(m.wert(TKugelZonenGroesse::zoDeckradius), 3);
    ASSERT_TRUE(rechnen({{0, "5"}, {1, "4"}, {3, "5"}}));
    EXPECT_TRUE(relativGleich(m.wert(TKugelZonenGroesse::zoDeckradius), std::sqrt(21.0L)));
    EXPECT_FALSE(rechnen({{0, "5"}, {1, "4"}, {3, "10"}}));
    EXPECT_THAT(recorder.meldungen, ElementsAre("Der Kugeldurchmesser muss größer als die Zonenhöhe h sein"));

    // The mantle with the sphere must stay below the sphere's surface.
    EXPECT_FALSE(rechnen({{0, "1"}, {1, "0,5"}, {6, "20"}}));
    EXPECT_THAT(recorder.meldungen,
                ElementsAre("Der Mantel M muss kleiner als die Kugeloberfläche 4*pi*r^2=12,566371 sein"));
    // r, r1, h: the top circle between the base circle and the centre
    // (h = 2, 2,5), both sides (h = 1), across the centre (h = 4); no zone
    // where the top would lie beyond the sphere on either side.
    struct ZonenFall {
        const char* h;
        long double r2;
        long double zweitesR2;
    };
    const ZonenFall zonen[] = {
        {"2", std::sqrt(24.0L), 0}, {"2,5", std::sqrt(24.75L), 0}, {"1", 3, std::sqrt(21.0L)},
        {"4", std::sqrt(24.0L), 0}, {"0,5", std::sqrt(25 - 3.5L * 3.5L), std::sqrt(25 - 2.5L * 2.5L)},
    };
    for (const ZonenFall& f : zonen) {
        SCOPED_TRACE(f.h);
        ASSERT_TRUE(rechnen({{0, "5"}, {1, "4"}, {3, f.h}}));
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_TRUE(relativGleich(m.wert(TKugelZonenGroesse::zoDeckradius), f.r2));
        EXPECT_TRUE(istZone(m.ziel));
        EXPECT_EQ(m.zweiteLoesung(), f.zweitesR2 != 0);
        if (m.zweiteLoesung()) {
            EXPECT_TRUE(relativGleich(m.ziel2[static_cast<std::size_t>(TKugelZonenGroesse::zoDeckradius)], f.zweitesR2));
            EXPECT_TRUE(istZone(m.ziel2));
        }
    }
    // The same from the top circle: r2 = 3 and h = 1 put the base at 3
    // from the centre (at 5 it would be the pole, no circle): one zone;
    // r2 = 4 and h = 1 put it at 2 or at 4: two.
    ASSERT_TRUE(rechnen({{0, "5"}, {2, "3"}, {3, "1"}}));
    EXPECT_TRUE(relativGleich(m.wert(TKugelZonenGroesse::zoGrundradius), std::sqrt(16.0L)));
    EXPECT_FALSE(m.zweiteLoesung());
    ASSERT_TRUE(rechnen({{0, "5"}, {2, "4"}, {3, "1"}}));
    EXPECT_TRUE(relativGleich(m.wert(TKugelZonenGroesse::zoGrundradius), std::sqrt(21.0L)));
    ASSERT_TRUE(m.zweiteLoesung());
    EXPECT_TRUE(relativGleich(m.ziel2[static_cast<std::size_t>(TKugelZonenGroesse::zoGrundradius)], 3));
    // No room on either side: the steps go to the memo.
    EXPECT_FALSE(rechnen({{0, "5"}, {1, "4"}, {3, "9"}}));
    EXPECT_THAT(recorder.meldungen, ElementsAre("h muss kleiner als r+h1=8 sein - siehe Lösungsweg"));
    EXPECT_TRUE(m.loesungswegInsMemo);
}

TEST_F(KugelTeile, ZoneReading)
{
    TKugelZonenMethoden m;
    EXPECT_EQ(m.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneKugelZonenGroessen, {{0, "5"}, {1, "4"}, {2, "3"}, {3, "1"}})),
              "Es müssen genau drei Werte eingegeben werden");
    EXPECT_EQ(m.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneKugelZonenGroessen, {})),
              "Es wurde kein Wert eingegeben");
}

}  // namespace

}  // namespace test_kugelTeileTest
