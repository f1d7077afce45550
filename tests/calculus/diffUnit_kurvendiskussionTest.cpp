#include "calculus/diffUnit.h"

#include "core/eingabeZahl.h"
#include "core/winkelKonstante.h"
#include "platform/random.h"
#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/punktListen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace test_diffUnit_kurvendiskussionTest {

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;
using B = TBerechnungAnalysis;
using A = TPunktArt;

// One curve investigation the way the sketching task runs it: the term is
// built and prepared for the task (gaps, interval), then investigated.
struct Untersuchung {
    TDiffMethoden m;
    AnalysisAnzeige a;
    std::string erste, zweite, dritte;
    std::unique_ptr<TSortListe> punkte;
    bool anwendbar = false, konstante = false, antwort = false;

    Untersuchung(const std::string& term, B aufgabe, TDiskussion diskussion = TDiskussion::vollstaendig,
                 const std::string& links = "-5", const std::string& rechts = "5")
    {
        m.anzeige = &a;
        a.grenzen(links, rechts);
        m.berechnungAnalysis = aufgabe;
        const bool numerisch = aufgabe == B::berechneUntersuchungNumerisch ||
                               aufgabe == B::berechneExtremwerteNumerisch ||
                               aufgabe == B::berechneWendetangentenNumerisch;
        // The tab refuses abs and sign in a sketch; the tree is built all the
        // same, and the engine sketches it as it sketches them in derivatives.
        const bool gebaut = !m.aufbauen(term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree).empty();
        EXPECT_TRUE(gebaut || (a.meldungen.size() == 1 &&
                               a.meldungen[0] == "abs und sign sind im Funktionsterm bei diesem Menüpunkt nicht erlaubt"))
            << term;
        if (m.funktionsTermtree == nullptr)
            return;
        antwort = m.kurvendiskussion(*m.funktionsTermtree, diskussion, numerisch, m.grlinks,
                                     m.grrechts, erste, zweite, dritte, punkte, anwendbar, konstante);
    }

    std::vector<Punkt> liste() const
    {
        return punkte != nullptr ? punkteAus(*punkte) : std::vector<Punkt>{};
    }
    std::vector<std::string> regeln() { return textZeilen(m.regelliste); }
};

bool nahe(long double ist, long double soll)
{
    return std::fabs(ist - soll) <= 1e-9L * std::max(1.0L, std::fabs(soll));
}

void erwartePunkte(const std::vector<Punkt>& ist, const std::vector<Punkt>& soll, const char* was)
{
    SCOPED_TRACE(was);
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_EQ(ist[i].art, soll[i].art) << "point " << i;
        EXPECT_TRUE(nahe(ist[i].x, soll[i].x)) << "point " << i << " x " << static_cast<double>(ist[i].x);
        EXPECT_TRUE(nahe(ist[i].y, soll[i].y)) << "point " << i << " y " << static_cast<double>(ist[i].y);
    }
}

// The points of a sketch other than its axis intersections, in list order.
std::vector<Punkt> besonderePunkte(Untersuchung& u)
{
    std::vector<Punkt> punkte;
    for (const Punkt& p : u.liste())
        if (p.art != A::SchnittpunktXAchse && p.art != A::SchnittpunktYAchse)
            punkte.push_back(p);
    return punkte;
}

bool istWendeArt(A a)
{
    return a == A::Wendepunkt || a == A::WendepunktRL || a == A::WendepunktLR;
}

std::string verhalten(bool plus, const std::string& ziel)
{
    const std::string richtung = plus ? " gegen plus unendlich" : " gegen minus unendlich";
    if (ziel == "existiert nicht")
        return "Ein Grenzwert für x" + richtung + " existiert nicht";
    return "Die Funktion strebt für x" + richtung + " " + ziel;
}

const std::string plusU = "gegen plus unendlich";
const std::string minusU = "gegen minus unendlich";
const std::string nullWert = "gegen den (gerundeten) Wert 0";

TEST(Kurvendiskussion, SchoolFunctionsAgainstTheirClosedForms)
{
    const long double e = std::numbers::e_v<long double>;
    const long double pi = std::numbers::pi_v<long double>;
    const long double w2 = std::sqrt(2.0L);
    const long double w3 = std::sqrt(3.0L);
    auto p5 = [](long double x) { return x * x * x * x * x - 5 * x * x * x + 4 * x; };
    const long double e1 = std::sqrt((15 - std::sqrt(145.0L)) / 10);
    const long double e2 = std::sqrt((15 + std::sqrt(145.0L)) / 10);
    const long double w15 = std::sqrt(1.5L);
    auto fj = [](long double x) { return (x * x - 1) * std::exp(-x); };
    auto f55 = [](long double x) { return x * x * x * x * x - 5 * x * x * x; };

    const struct {
        const char* term;
        B aufgabe;
        const char* links;
        const char* rechts;
        std::vector<long double> nullstellen;
        bool yAchse;
        long double y0;
        std::vector<Punkt> extrema;
        std::vector<Punkt> wendepunkte;
        std::string minusUnendlich, plusUnendlich;  // empty: not checked
    } faelle[] = {
        {"x^2-4", B::berechneUntersuchung, "-5", "5", {-2, 2}, true, -4,
         {{A::Tiefpunkt, 0, -4}}, {}, plusU, plusU},
        {"x^3-3*x", B::berechneUntersuchung, "-5", "5", {-w3, 0, w3}, true, 0,
         {{A::Hochpunkt, -1, 2}, {A::Tiefpunkt, 1, -2}}, {{A::WendepunktRL, 0, 0}}, minusU, plusU},
        {"x^4-4*x^3", B::berechneUntersuchung, "-5", "5", {0, 4}, true, 0,
         {{A::SattelpunktLR, 0, 0}, {A::Tiefpunkt, 3, -27}}, {{A::WendepunktRL, 2, -16}}, plusU, plusU},
        {"x^5-5*x^3+4*x", B::berechneUntersuchung, "-5", "5", {-2, -1, 0, 1, 2}, true, 0,
         {{A::Hochpunkt, -e2, p5(-e2)}, {A::Tiefpunkt, -e1, p5(-e1)}, {A::Hochpunkt, e1, p5(e1)},
          {A::Tiefpunkt, e2, p5(e2)}},
         {{A::WendepunktRL, -w15, p5(-w15)}, {A::WendepunktLR, 0, 0}, {A::WendepunktRL, w15, p5(w15)}},
         minusU, plusU},
        // The saddle candidate 0 of f'' leaves the inflection list; the
        // candidate at sqrt(1,5) is still tested between 0 and 1+sqrt(1,5).
        {"x^5-5*x^3", B::berechneUntersuchung, "-5", "5", {-std::sqrt(5.0L), 0, std::sqrt(5.0L)}, true, 0,
         {{A::Hochpunkt, -w3, f55(-w3)}, {A::SattelpunktLR, 0, 0}, {A::Tiefpunkt, w3, f55(w3)}},
         {{A::WendepunktRL, -w15, f55(-w15)}, {A::WendepunktRL, w15, f55(w15)}}, minusU, plusU},
        {"x^3", B::berechneUntersuchung, "-5", "5", {0}, true, 0, {{A::SattelpunktRL, 0, 0}}, {},
         minusU, plusU},
        {"x^2/(x-1)", B::berechneUntersuchung, "-5", "5", {0}, true, 0,
         {{A::Hochpunkt, 0, 0}, {A::Tiefpunkt, 2, 4}}, {}, minusU, plusU},
        {"x/(x^2+1)", B::berechneUntersuchung, "-5", "5", {0}, true, 0,
         {{A::Tiefpunkt, -1, -0.5L}, {A::Hochpunkt, 1, 0.5L}},
         {{A::WendepunktRL, -w3, -w3 / 4}, {A::WendepunktLR, 0, 0}, {A::WendepunktRL, w3, w3 / 4}},
         nullWert, nullWert},
        {"(x^2+1)/(x^2-4)", B::berechneUntersuchung, "-5", "5", {}, true, -0.25L,
         {{A::Hochpunkt, 0, -0.25L}}, {}, "gegen den (gerundeten) Wert 1", "gegen den (gerundeten) Wert 1"},
        {"x*e^x", B::berechneUntersuchung, "-5", "5", {0}, true, 0, {{A::Tiefpunkt, -1, -1 / e}},
         {{A::WendepunktRL, -2, -2 / (e * e)}}, nullWert, plusU},
        {"(x^2-1)*e^(-x)", B::berechneUntersuchung, "-5", "5", {-1, 1}, true, -1,
         {{A::Tiefpunkt, 1 - w2, fj(1 - w2)}, {A::Hochpunkt, 1 + w2, fj(1 + w2)}},
         {{A::WendepunktLR, 2 - w3, fj(2 - w3)}, {A::WendepunktRL, 2 + w3, fj(2 + w3)}}, plusU, nullWert},
        {"ln(x)/x", B::berechneUntersuchung, "-5", "5", {1}, false, 0, {{A::Hochpunkt, e, 1 / e}},
         {{A::WendepunktRL, std::pow(e, 1.5L), 1.5L / std::pow(e, 1.5L)}}, "existiert nicht",
         "gegen den (gerundeten) Wert 0"},
        {"x*ln(x)", B::berechneUntersuchung, "-5", "5", {1}, false, 0, {{A::Tiefpunkt, 1 / e, -1 / e}},
         {}, "existiert nicht", plusU},
        {"sin(x)", B::berechneUntersuchungNumerisch, "-4", "4", {-pi, 0, pi}, true, 0,
         {{A::Tiefpunkt, -pi / 2, -1}, {A::Hochpunkt, pi / 2, 1}},
         {{A::WendepunktRL, -pi, 0}, {A::WendepunktLR, 0, 0}, {A::WendepunktRL, pi, 0}},
         "existiert nicht", "existiert nicht"},
        {"x^3-3*x", B::berechneUntersuchungNumerisch, "-5", "5", {-w3, 0, w3}, true, 0,
         {{A::Hochpunkt, -1, 2}, {A::Tiefpunkt, 1, -2}}, {{A::WendepunktRL, 0, 0}}, minusU, plusU},
        // The gap 0 lies between the candidates -1 and 1.
        {"x+1/x", B::berechneUntersuchungNumerisch, "-5", "5", {}, false, 0,
         {{A::Hochpunkt, -1, -2}, {A::Tiefpunkt, 1, 2}}, {}, minusU, plusU},
        {"(x^2-1)*e^(-x)", B::berechneUntersuchungNumerisch, "-5", "5", {-1, 1}, true, -1,
         {{A::Tiefpunkt, 1 - w2, fj(1 - w2)}, {A::Hochpunkt, 1 + w2, fj(1 + w2)}},
         {{A::WendepunktLR, 2 - w3, fj(2 - w3)}, {A::WendepunktRL, 2 + w3, fj(2 + w3)}}, "", ""},
        // Quartics whose f' has irrational zeros off the solver's grid, and
        // sums and differences of fractions; points and limits from SymPy
        // (real_roots of f' and f'', limit at -oo and oo).
        {"x^4+x^3+x^2+x+1", B::berechneUntersuchung, "-5", "5", {}, true, 1,
         {{A::Tiefpunkt, -0.605829586188268L, 0.673553223476410L}}, {}, plusU, plusU},
        {"(x^5-1)/(x-1)", B::berechneUntersuchung, "-5", "5", {}, true, 1,
         {{A::Tiefpunkt, -0.605829586188268L, 0.673553223476410L}}, {}, plusU, plusU},
        {"x^4+x+1", B::berechneUntersuchung, "-5", "5", {}, true, 1,
         {{A::Tiefpunkt, -0.629960524947437L, 0.527529606289423L}}, {}, plusU, plusU},
        {"x^4+2*x^3-3*x", B::berechneUntersuchung, "-5", "5", {0, 1}, true, 0,
         {{A::Tiefpunkt, 0.597911672722824L, -1.23842503991001L}},
         {{A::WendepunktLR, -1, 2}, {A::WendepunktRL, 0, 0}}, plusU, plusU},
        {"x/(x-1)-1/(x^2-1)", B::berechneUntersuchung, "-5", "5",
         {-1.61803398874989L, 0.618033988749895L}, true, 1, {}, {{A::WendepunktLR, 0, 1}},
         "gegen den (gerundeten) Wert 1", "gegen den (gerundeten) Wert 1"},
        {"1/(x-1)-2/(x^2-1)", B::berechneUntersuchung, "-5", "5", {}, true, 1, {}, {}, nullWert, nullWert},
        {"x^3/(x^2+1)-x", B::berechneUntersuchung, "-5", "5", {0}, true, 0,
         {{A::Hochpunkt, -1, 0.5L}, {A::Tiefpunkt, 1, -0.5L}},
         {{A::WendepunktLR, -w3, w3 / 4}, {A::WendepunktRL, 0, 0}, {A::WendepunktLR, w3, -w3 / 4}}, nullWert,
         nullWert},
        // The first derivative has more than 100 nodes: no second
        // derivative, the candidates are classified by the change of sign.
        {"e^(x^8-4*x^6+6*x^4-4*x^2)", B::berechneUntersuchung, "-5", "5", {}, true, 1,
         {{A::Tiefpunkt, -1, 1 / e}, {A::Hochpunkt, 0, 1}, {A::Tiefpunkt, 1, 1 / e}}, {}, "", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + (f.aufgabe == B::berechneUntersuchung ? "" : " numerisch"));
        Untersuchung u(f.term, f.aufgabe, TDiskussion::vollstaendig, f.links, f.rechts);
        ASSERT_TRUE(u.antwort);
        EXPECT_TRUE(u.anwendbar);
        EXPECT_FALSE(u.konstante);

        std::vector<Punkt> yAchse, nullstellen, extrema, wende;
        for (const Punkt& p : u.liste()) {
            if (p.art == A::SchnittpunktYAchse)
                yAchse.push_back(p);
            else if (p.art == A::SchnittpunktXAchse)
                nullstellen.push_back(p);
            else if (istWendeArt(p.art))
                wende.push_back(p);
            else
                extrema.push_back(p);
        }
        std::vector<Punkt> sollNull;
        for (long double x : f.nullstellen)
            sollNull.push_back({A::SchnittpunktXAchse, x, 0});
        erwartePunkte(yAchse, f.yAchse ? std::vector<Punkt>{{A::SchnittpunktYAchse, 0, f.y0}}
                                       : std::vector<Punkt>{},
                      "y-axis");
        erwartePunkte(nullstellen, sollNull, "zeros");
        erwartePunkte(extrema, f.extrema, "extrema");
        erwartePunkte(wende, f.wendepunkte, "inflection points");

        if (!f.minusUnendlich.empty()) {
            u.a.loesungsweg.clear();
            const int regeln = u.m.regelliste.count();
            u.m.grenzWertBestimmungDiskussion();
            EXPECT_THAT(u.a.loesungsweg,
                        ElementsAreArray({verhalten(false, f.minusUnendlich), std::string(),
                                          verhalten(true, f.plusUnendlich), std::string()}));
            EXPECT_EQ(u.m.regelliste.count(), regeln);
        }
    }
}

// Zeros and extrema that are whole numbers or short decimals come out as
// such: the derivatives and the equations of their zeros go on with the
// values of the numbers, not with the 15 digits of their texts.
TEST(Kurvendiskussion, ExactPointsAreFoundWithoutRoundingNoise)
{
    const struct {
        const char* term;
        std::vector<std::string> stellen; // x of every point in list order
    } faelle[] = {
        {"x^2/6-2*x", {"0", "0", "12", "6"}},
        {"x^2/14-x", {"0", "0", "14", "7"}},
        {"x^2/9-2*x", {"0", "0", "18", "9"}},
        {"x^3/6-x/2", {"0", "-1,73205080756888", "0", "1,73205080756888", "-1", "1", "0"}},
        {"x^2/6+x/3", {"0", "-2", "0", "-1"}},
        {"sqrt(x)/3-1", {"0", "9"}},
        {"log10(x)-2", {"100"}},
        {"ln(x)/3-x/6", {"2"}},
        {"x*e^(x/3)", {"0", "0", "-3", "-6"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, B::berechneUntersuchung, TDiskussion::vollstaendig, "-10", "10");
        ASSERT_TRUE(u.antwort);
        std::vector<std::string> stellen;
        for (const Punkt& p : u.liste())
            stellen.push_back(zahlToStr(TZahlDarstellung::alsDezimalZahl, p.x));
        EXPECT_THAT(stellen, ElementsAreArray(f.stellen));
    }
}

TEST(Kurvendiskussion, GroupsFollowEachOtherInTheirOrder)
{
    Untersuchung u("x^3-3*x", B::berechneUntersuchung);
    const A arten[] = {A::SchnittpunktYAchse, A::SchnittpunktXAchse, A::SchnittpunktXAchse,
                       A::SchnittpunktXAchse, A::Hochpunkt, A::Tiefpunkt, A::WendepunktRL};
    const auto l = u.liste();
    ASSERT_EQ(l.size(), std::size(arten));
    for (std::size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i].art, arten[i]) << i;
    const auto& p = static_cast<const TTPunkt*>(u.punkte->getElemN(4))->punkt;
    EXPECT_EQ(p.farbe, clRed);
    EXPECT_EQ(static_cast<const TTPunkt*>(u.punkte->getElemN(0))->punkt.farbe, clBlue);
    EXPECT_EQ(static_cast<const TTPunkt*>(u.punkte->getElemN(6))->punkt.farbe, clGreen);
    EXPECT_EQ(u.erste, "-3+3*x^2");
    EXPECT_EQ(u.dritte, "6");
    EXPECT_FALSE(u.m.vzwErsteBenutzt);
    EXPECT_TRUE(u.m.vzwZweiteBenutzt);
    EXPECT_TRUE(u.m.keineNullstellenBerechnung.none());
}

TEST(Kurvendiskussion, CubeHasASaddleWithEveryLine)
{
    Untersuchung u("x^3", B::berechneUntersuchung);
    EXPECT_THAT(
        u.regeln(),
        ElementsAreArray(std::vector<std::string>{
            "Mögliche Nullstellen der Funktion werden mit algebraischen Verfahren ermittelt - zur "
            "Anzeige der Verfahren vgl. den entsprechenden Menüpunkt.",
            "Es wurde/n 1 Nullstelle/n der Funktion ermittelt.",
            "",
            "Den Schnittpunkt mit der y-Achse erhält man durch Berechnung des Funktionswertes an "
            "der Stelle 0",
            "",
            "Für die weiteren Untersuchungen werden die 1. bis 3. Ableitung bestimmt. Die "
            "Vorgehensweise kann beim entsprechenden Analysis-Menüpunkt eingesehen werden.",
            "",
            "Mit algebraischen Verfahren werden die Nullstellen der 1. Ableitung bestimmt.",
            "Die Nullstellen der 1. Ableitung sind mögliche Extremstellen.",
            "Es konnte/n 1 Nullstelle/n der 1. Ableitung berechnet werden.",
            "",
            "Da an der Stelle 0 die erste Ableitung keinen Vorzeichenwechsel hat (durchgehendes "
            "Steigen), liegt an dieser Stelle ein Sattelpunkt vor.",
            "Da die positive Steigung zunächst abnimmt, dann 0 ist und dann wieder zunimmt, "
            "handelt es sich um einen Übergang von einer Rechts- in eine Linkskurve.",
            "",
            "Mit algebraischen Verfahren werden die Nullstellen der 2. Ableitung bestimmt.",
            "Die Nullstellen der 2. Ableitung sind mögliche Wendestellen.",
            "Es konnte/n 1 Nullstelle/n der 2. Ableitung berechnet werden.",
            "Mithilfe des Vorzeichenwechselkriterium wird überprüft, ob tatsächlich Wendestellen "
            "vorliegen.",
            "",
            "Da an der Stelle 0 die 2. Ableitung einen Vorzeichenwechsel von minus nach plus hat und "
            "zusätzlich die 1. Ableitung an dieser Stelle 0 bzw. annähernd 0 ist, liegt ein "
            "Sattelpunkt mit einem Übergang von einer Rechts- in eine Linkskurve vor.",
        }));
    EXPECT_TRUE(u.m.vzwErsteBenutzt);
    EXPECT_TRUE(u.m.vzwZweiteBenutzt);
    EXPECT_TRUE(u.a.meldungen.empty());
}

TEST(Kurvendiskussion, KeyLinesOfTheClassifications)
{
    const struct {
        const char* term;
        B aufgabe;
        std::vector<std::string> zeilen;
        std::vector<Punkt> punkte;
    } faelle[] = {
        // f''(0) = 0: the sign change of f' decides; f'' is positive on both
        // sides of its zero 0, so the minimum found there is not added twice.
        {"x^4",
         B::berechneUntersuchung,
         {"Da an der Stelle 0 die erste Ableitung einen Vorzeichenwechsel von minus nach plus hat "
          "(Übergang des Funktionsgraphen vom Fallen zum Steigen), liegt an dieser Stelle ein "
          "Tiefpunkt vor.",
          "Da an der Stelle 0 die 2. Ableitung einen Übergang von plus nach plus hat und "
          "zusätzlich die 1. Ableitung an dieser Stelle 0 bzw. annähernd 0 ist, liegt ein Tiefpunkt "
          "vor."},
         {{A::SchnittpunktYAchse, 0, 0}, {A::SchnittpunktXAchse, 0, 0}, {A::Tiefpunkt, 0, 0}}},
        {"x^3-3*x",
         B::berechneUntersuchung,
         {"Da an der Stelle -1 die zweite Ableitung negativ ist, liegt an dieser Stelle ein "
          "Hochpunkt vor.",
          "Da an der Stelle 1 die zweite Ableitung positiv ist, liegt an dieser Stelle ein "
          "Tiefpunkt vor.",
          "Da an der Stelle 0 die 2. Ableitung einen Vorzeichenwechsel von minus nach plus hat, "
          "liegt ein Wendepunkt mit einem Übergang von einer Rechts- in eine Linkskurve vor."},
         {}},
        {"x/(x^2+1)",
         B::berechneUntersuchung,
         {"Da an der Stelle 0 die 2. Ableitung einen Vorzeichenwechsel von plus nach minus hat, "
          "liegt ein Wendepunkt mit einem Übergang von einer Links- in eine Rechtskurve vor."},
         {}},
        {"x^4-4*x^3",
         B::berechneUntersuchung,
         {"Da an der Stelle 0 die erste Ableitung keinen Vorzeichenwechsel hat (durchgehendes "
          "Steigen oder Fallen), liegt an dieser Stelle ein Sattelpunkt vor.",
          "Da die negative Steigung zunächst zunimmt, dann 0 ist und dann wieder abnimmt, handelt "
          "es sich um einen Übergang von einer Links- in eine Rechtskurve.",
          "Da an der Stelle 0 die 2. Ableitung einen Vorzeichenwechsel von plus nach minus hat und "
          "zusätzlich die 1. Ableitung an dieser Stelle 0 bzw. annähernd 0 ist, liegt ein "
          "Sattelpunkt mit einem Übergang von einer Links- in eine Rechtskurve vor."},
         {}},
        // Numeric sketching decides every extreme candidate by the change of
        // sign, never by the value of f''.
        {"x+1/x",
         B::berechneUntersuchungNumerisch,
         {"Mögliche Nullstellen im angegebenen Intervall werden mit dem Newtonverfahren ermittelt "
          "- vgl. den entsprechenden Menüpunkt zur Demonstration des Verfahrens.",
          "Es wurde/n 0 Nullstelle/n der Funktion ermittelt.",
          "Es konnte kein Schnittpunkt mit der y-Achse berechnet werden, z.B. weil die Funktion an "
          "der Stelle 0 nicht definiert ist.",
          "Mit dem Newtonverfahren werden im angegebenen Intervall die Nullstellen der 1. Ableitung "
          "bestimmt.",
          "Es konnte/n 2 Nullstelle/n der 1. Ableitung berechnet werden.",
          "Da an der Stelle -1 die erste Ableitung einen Vorzeichenwechsel von plus nach minus hat "
          "(Übergang des Funktionsgraphen vom Steigen zum Fallen), liegt an dieser Stelle ein "
          "Hochpunkt vor.",
          "Es konnten keine Nullstellen der 2. Ableitung berechnet werden."},
         {}},
        // Without a second derivative the candidates are numbered.
        {"e^(x^8-4*x^6+6*x^4-4*x^2)",
         B::berechneUntersuchung,
         {"2. Da an der Stelle 0 die erste Ableitung einen Vorzeichenwechsel von plus nach minus "
          "hat (Übergang des Funktionsgraphen vom Steigen zum Fallen), liegt an dieser Stelle ein "
          "Hochpunkt vor."},
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, f.aufgabe);
        ASSERT_TRUE(u.antwort);
        const auto regeln = u.regeln();
        for (const auto& z : f.zeilen)
            EXPECT_THAT(regeln, Contains(z));
        if (!f.punkte.empty())
            erwartePunkte(u.liste(), f.punkte, "points");
    }
}

TEST(Kurvendiskussion, DepthDecidesTheSearches)
{
    Untersuchung extrema("x^3-3*x", B::berechneExtremwerte, TDiskussion::nurExtremwerte);
    ASSERT_TRUE(extrema.antwort);
    erwartePunkte(extrema.liste(), {{A::Hochpunkt, -1, 2}, {A::Tiefpunkt, 1, -2}}, "extrema only");
    EXPECT_TRUE(extrema.dritte.empty());
    EXPECT_FALSE(extrema.zweite.empty());
    const auto r = extrema.regeln();
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[1], "Für die weiteren Untersuchungen werden die 1. und 2. Ableitung bestimmt. Die "
                    "Vorgehensweise kann beim entsprechenden Analysis-Menüpunkt eingesehen werden.");
    EXPECT_THAT(r, Not(Contains("Die Nullstellen der 2. Ableitung sind mögliche Wendestellen.")));

    Untersuchung wende("x^3-3*x", B::berechneWendetangenten, TDiskussion::nurWendepunkte);
    ASSERT_TRUE(wende.antwort);
    erwartePunkte(wende.liste(), {{A::WendepunktRL, 0, 0}}, "inflection only");
    EXPECT_FALSE(wende.dritte.empty());
    EXPECT_THAT(wende.regeln(),
                Not(Contains("Die Nullstellen der 1. Ableitung sind mögliche Extremstellen.")));
}

TEST(Kurvendiskussion, EmptySearchesAreRecorded)
{
    Untersuchung u("1/x", B::berechneUntersuchung);
    ASSERT_TRUE(u.antwort);
    EXPECT_TRUE(u.liste().empty());
    EXPECT_TRUE(u.m.keineNullstellenBerechnung.test(0));
    EXPECT_TRUE(u.m.keineNullstellenBerechnung.test(1));
    EXPECT_TRUE(u.m.keineNullstellenBerechnung.test(2));
    const auto r = u.regeln();
    EXPECT_THAT(r, Contains("Es konnte kein Schnittpunkt mit der y-Achse berechnet werden, z.B. "
                            "weil die Funktion an der Stelle 0 nicht definiert ist."));
    EXPECT_THAT(r, Contains("Es konnten keine Nullstellen der 1. Ableitung berechnet werden."));
    EXPECT_THAT(r, Contains("Es wurde/n 0 Nullstelle/n der Funktion ermittelt."));
}

// The lines of searches that found nothing name the method that ran: a
// numeric sketch seeks the zeros of f' (f'') algebraically where f'' (f''')
// was not built, and says so in its worked solution; the line must not
// name Newton's method there.
TEST(Kurvendiskussion, EmptySearchesNameTheMethodThatRan)
{
    const std::string ohneZweite = "(x-1)*(x+2)*(x-3)*(x+4)*e^x*sin(x)";
    const std::string ohneDritte = "x^2*e^x*sin(x)*cos(x)";
    const std::string algebraisch = " konnten mit algebraischen Methoden nicht berechnet werden oder existieren nicht";
    const std::string newton =
        " konnten mit dem Newton-Verfahren im angegebenen Intervall [-5;5] nicht berechnet werden oder existieren nicht";
    const struct {
        std::string term;
        B aufgabe;
        std::string ableitung;
        bool mitNewton;
    } faelle[] = {
        {ohneZweite, B::berechneUntersuchungNumerisch, "1", false},
        {ohneZweite, B::berechneExtremwerteNumerisch, "1", false},
        {ohneDritte, B::berechneUntersuchungNumerisch, "2", false},
        {ohneDritte, B::berechneWendetangentenNumerisch, "2", false},
        // where Newton's method ran, and in the exact sketch
        {"e^x", B::berechneUntersuchungNumerisch, "1", true},
        {"e^x", B::berechneUntersuchungNumerisch, "2", true},
        {"e^x", B::berechneUntersuchung, "1", false},
        {"e^x", B::berechneUntersuchung, "2", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term + " task " + std::to_string(static_cast<int>(f.aufgabe)) + " derivative " + f.ableitung);
        const AnalysisKlick k(f.aufgabe, f.term, "-5", "5");
        const std::string zeile = "Nullstellen der " + f.ableitung + ". Ableitung";
        EXPECT_TRUE(k.hat(zeile + (f.mitNewton ? newton : algebraisch)));
        EXPECT_FALSE(k.hat(zeile + (f.mitNewton ? algebraisch : newton)));
    }
    // the method of one sketch does not pass to the next
    Untersuchung erste(ohneZweite, B::berechneUntersuchungNumerisch);
    EXPECT_TRUE(erste.m.algebraischGesucht.test(1));
    std::string f1, f2, f3;
    std::unique_ptr<TSortListe> punkte;
    bool anwendbar = false, konstante = false;
    ASSERT_TRUE(!erste.m.aufbauen("e^x", "", "x", 0, "LabeledEditFunktion", erste.m.funktionsTermtree).empty());
    erste.m.kurvendiskussion(*erste.m.funktionsTermtree, TDiskussion::vollstaendig, true, -5, 5, f1, f2, f3, punkte,
                             anwendbar, konstante);
    EXPECT_FALSE(erste.m.algebraischGesucht.test(1));
}

TEST(Kurvendiskussion, ConstantFunctionsAreNotInvestigated)
{
    const struct {
        const char* term;
        std::string zeile;
        std::vector<Punkt> weisse;
    } faelle[] = {
        {"5", "Eine konstante Funktion wird nicht weiter untersucht", {}},
        {"(x-1)/(x-1)", "Die Funktion ist bis auf die Stelle 1 konstant und wird daher nicht weiter untersucht",
         {{A::SonstigerPunkt, 1, 1}}},
        {"x*(x-2)/(x*(x-2))",
         "Die Funktion ist bis auf die Stellen 0 ; 2 konstant und wird daher nicht weiter untersucht",
         {{A::SonstigerPunkt, 0, 1}, {A::SonstigerPunkt, 2, 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, B::berechneUntersuchung);
        EXPECT_FALSE(u.antwort);
        EXPECT_TRUE(u.konstante);
        EXPECT_TRUE(u.liste().empty());
        EXPECT_THAT(u.a.loesungsweg, Contains(f.zeile));
        EXPECT_EQ(u.regeln().back(), "Alle Ableitungen haben den Wert 0 - daher gibt es keine "
                                     "weiteren Untersuchungen.");
        for (int i = 0; i < u.m.punktListe.count(); ++i)
            EXPECT_EQ(static_cast<const TTPunkt*>(u.m.punktListe.getElemN(i))->punkt.farbe, clWhite);
        erwartePunkte(punkteAus(u.m.punktListe), f.weisse, "white points");
    }
}

// The sketch of a number finds its derivatives and its empty zero list
// without the solver; the tree keeps the solver's verdict all the same.
TEST(Kurvendiskussion, AConstantIsSettledWithoutTheSolver)
{
    for (const char* term : {"5", "-2,5"}) {
        SCOPED_TRACE(term);
        Untersuchung u(term, B::berechneUntersuchung);
        EXPECT_TRUE(u.konstante);
        EXPECT_EQ(u.erste, "0");
        EXPECT_EQ(u.zweite, "0");
        EXPECT_EQ(u.dritte, "0");
        EXPECT_THAT(u.regeln(), IsSupersetOf({"Es wurde/n 0 Nullstelle/n der Funktion ermittelt.",
                                              "Den Schnittpunkt mit der y-Achse erhält man durch "
                                              "Berechnung des Funktionswertes an der Stelle 0"}));
    }
    // Its zero search gives what the solver gives: no zero, and the
    // solver's verdict in the tree.
    struct Offen : TDiffMethoden {
        using TDiffMethoden::ohneNeueRegelZeilen;
    };
    for (const char* zahl : {"5", "0", "-2,5"}) {
        SCOPED_TRACE(zahl);
        Offen m;
        TDiffTermTree mitLoeser(zahl, "x", TOption{});
        mitLoeser.build();
        TDiffTermTree ohneLoeser(zahl, "x", TOption{});
        ohneLoeser.build();
        bool gemeldet = false;
        EXPECT_TRUE(m.nullPunkte(mitLoeser, false, gemeldet)->empty());
        m.ohneNeueRegelZeilen([&] { EXPECT_TRUE(m.nullPunkte(ohneLoeser, false, gemeldet)->empty()); });
        EXPECT_NE(mitLoeser.solveTermTreeError.number, 0);
        EXPECT_EQ(ohneLoeser.solveTermTreeError.number, mitLoeser.solveTermTreeError.number);
        EXPECT_EQ(ohneLoeser.exponentenFehler, mitLoeser.exponentenFehler);
    }
}

// The simplifier draws random numbers, and the sketch leaves out the draws
// of the step texts it does not make: what it finds must not depend on the
// draws. Functions sketched under several seeds give the points,
// derivatives and lines they give under the first.
TEST(Kurvendiskussion, TheSameSketchUnderEverySeed)
{
    for (const char* term : {"x^3-6*x^2+9*x", "x/(x^2+1)", "(x^2-1)*e^(-x)", "ln(x)/x", "x+1/x",
                             "ln(x^2+1)", "5"}) {
        SCOPED_TRACE(term);
        RandomSeed(1);
        Untersuchung erste(term, B::berechneUntersuchung);
        ASSERT_TRUE(erste.antwort || erste.konstante);
        for (const std::uint64_t saat : {2u, 3u, 17u, 4711u, 987654321u}) {
            SCOPED_TRACE(saat);
            RandomSeed(saat);
            Untersuchung u(term, B::berechneUntersuchung);
            EXPECT_EQ(u.liste(), erste.liste());
            EXPECT_EQ(u.erste + " | " + u.zweite + " | " + u.dritte,
                      erste.erste + " | " + erste.zweite + " | " + erste.dritte);
            EXPECT_EQ(u.regeln(), erste.regeln());
        }
    }
}

// Under some draws of the simplifier's pass limits the third derivative of
// sqrt3(x-10^(-9)*e^(x/2)) needs more work than a simplification may do; the
// sketch then goes on without it, as after a second derivative too large,
// instead of ending with no point at all.
TEST(Kurvendiskussion, ADerivativeBeyondTheWorkLimitEndsOnlyTheChain)
{
    int ohneDritte = 0;
    for (const std::uint64_t saat : {1u, 2u, 3u, 4u, 11u, 29u}) {
        SCOPED_TRACE(saat);
        RandomSeed(saat);
        Untersuchung u("sqrt3(x-10^(-9)*e^(x/2))", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig,
                       "-1", "3");
        ASSERT_TRUE(u.antwort);
        EXPECT_TRUE(u.a.meldungen.empty());
        erwartePunkte(besonderePunkte(u), {{A::WendepunktLR, 1.0000000005L * 1e-9L, 0}}, "Wendepunkt");
        if (u.dritte.empty()) {
            ++ohneDritte;
            EXPECT_EQ(u.m.ableitungFehltHinweis(false, false),
                      "Die dritte Ableitung wurde nicht berechnet, weil ihre Umformung mehr Rechenschritte braucht "
                      "als erlaubt (der 2. Ableitungsterm ist zu aufwendig)");
        }
    }
    // (the draws above reach the limit at least once)
    EXPECT_GT(ohneDritte, 0);
}

TEST(Kurvendiskussion, RefusalsAndLimitsAreReported)
{
    // The solver's degree limit stops the investigation of the function
    // (a polynomial by itself, or times e^x, is worked on with its exact
    // coefficients and meets no such limit; as a factor beside e^(x^2) it
    // goes to the solver).
    Untersuchung grad("(x^12-3*x^11+x^2+1)*e^(x^2)", B::berechneUntersuchung);
    EXPECT_FALSE(grad.antwort);
    EXPECT_FALSE(grad.konstante);
    EXPECT_TRUE(grad.liste().empty());
    EXPECT_THAT(grad.a.meldungen,
                ElementsAreArray({"Der Grad eines im Funktionsterm vorkommenden Polynoms darf nicht "
                                  "größer als 10 sein - außer bei Potenztermen oder "
                                  "multiquadratischen Termen"}));

    // More than 100 nodes cannot be derived.
    std::string lang = "sin(x)";
    for (int k = 2; k <= 25; ++k)
        lang += "+sin(" + std::to_string(k) + "*x)";
    Untersuchung gross(lang, B::berechneExtremwerte, TDiskussion::nurExtremwerte);
    EXPECT_FALSE(gross.antwort);
    EXPECT_EQ(gross.regeln().back(), "Ableitungen konnten nicht bestimmt werden.");
    ASSERT_EQ(gross.a.meldungen.size(), 1u);
    EXPECT_EQ(gross.a.meldungen[0].rfind("Fehler bei der 1. Ableitung: ", 0), 0u);

    // Newton's method stops after 20 zeros of f, f' and f''.
    Untersuchung viele("sin(10*x)", B::berechneUntersuchungNumerisch);
    EXPECT_TRUE(viele.antwort);
    EXPECT_THAT(viele.a.meldungen,
                ElementsAreArray({"Das Newton-Verfahren wurde nach der Bestimmung von 20 Nullstellen "
                                  "abgebrochen",
                                  "Das Newton-Verfahren wurde nach der Bestimmung von 20 Nullstellen "
                                  "der 1. Ableitung abgebrochen",
                                  "Das Newton-Verfahren wurde nach der Bestimmung von 20 Nullstellen "
                                  "der 2. Ableitung abgebrochen"}));
}

// The classification steps by themselves, for a state a full sketch
// rarely reaches.
struct Schritte : TDiffMethoden {
    using TDiffMethoden::wendepunkteKlassifizieren;
};

std::unique_ptr<TDiffTermTree> baum(const std::string& text)
{
    auto b = std::make_unique<TDiffTermTree>(text, "x", TOption{});
    b->build();
    return b;
}

// Products and sums with ln and e: every extreme and inflection point the
// derivatives' zeros give, against SymPy (20 digits). A test position of
// the sign-change test that leaves the domain (left of 0 for ln) moves
// towards the candidate.
TEST(Kurvendiskussion, LogarithmAndExponentialProductsAgainstSymPy)
{
    const long double e = std::numbers::e_v<long double>;
    const struct {
        const char* term;
        std::vector<Punkt> punkte;  // extreme, saddle and inflection points in list order
    } faelle[] = {
        {"x^2*ln(x)", {{A::Tiefpunkt, 0.60653065971263342360L, -0.18393972058572116080L},
                       {A::WendepunktRL, 0.22313016014842982893L, -0.074680602551795914469L}}},
        {"x^3*ln(x)", {{A::Tiefpunkt, 0.71653131057378925043L, -0.12262648039048077387L},
                       {A::WendepunktRL, 0.43459820850707822316L, -0.068404165519915662641L}}},
        {"x*e^x", {{A::Tiefpunkt, -1, -1 / e}, {A::WendepunktRL, -2, -2 / (e * e)}}},
        {"ln(x)/x", {{A::Hochpunkt, e, 1 / e}, {A::WendepunktRL, 4.4816890703380648226L, 0.33469524022264474340L}}},
        {"x^2*e^(-x)", {{A::Tiefpunkt, 0, 0}, {A::Hochpunkt, 2, 0.54134113294645076758L},
                        {A::WendepunktLR, 0.58578643762690495120L, 0.19101822605697693932L},
                        {A::WendepunktRL, 3.4142135623730950488L, 0.38353699051253861681L}}},
        {"x*ln(x)", {{A::Tiefpunkt, 1 / e, -1 / e}}},
        {"e^x/x", {{A::Tiefpunkt, 1, e}}},
        {"x*e^(-x)", {{A::Hochpunkt, 1, 1 / e}, {A::WendepunktRL, 2, 2 / (e * e)}}},
        {"(ln(x))^2", {{A::Tiefpunkt, 1, 0}, {A::WendepunktLR, e, 1}}},
        {"x^2*e^x", {{A::Hochpunkt, -2, 0.54134113294645076758L}, {A::Tiefpunkt, 0, 0},
                     {A::WendepunktLR, -3.4142135623730950488L, 0.38353699051253861681L},
                     {A::WendepunktRL, -0.58578643762690495120L, 0.19101822605697693932L}}},
        {"e^(-x^2)", {{A::Hochpunkt, 0, 1}, {A::WendepunktLR, -0.70710678118654752440L, 0.60653065971263342360L},
                      {A::WendepunktRL, 0.70710678118654752440L, 0.60653065971263342360L}}},
        {"x-ln(x)", {{A::Tiefpunkt, 1, 1}}},
        {"e^x-x", {{A::Tiefpunkt, 0, 1}}},
        {"ln(x)/x^2", {{A::Hochpunkt, 1.6487212707001281468L, 0.18393972058572116080L},
                       {A::WendepunktRL, 2.3009758908928249279L, 0.15739633569796819872L}}},
        {"x/ln(x)", {{A::Tiefpunkt, e, e}, {A::WendepunktLR, e * e, e * e / 2}}},
        {"(x-1)*e^x", {{A::Tiefpunkt, 0, -1}, {A::WendepunktRL, -1, -2 / e}}},
        {"x^3*e^(-x)", {{A::SattelpunktRL, 0, 0}, {A::Hochpunkt, 3, 1.3442508459323264604L},
                        {A::WendepunktLR, 1.2679491924311227065L, 0.57364368458465092905L},
                        {A::WendepunktRL, 4.7320508075688772935L, 0.93335023909066404882L}}},
        {"ln(x^2+1)", {{A::Tiefpunkt, 0, 0}, {A::WendepunktRL, -1, 0.69314718055994530942L},
                       {A::WendepunktLR, 1, 0.69314718055994530942L}}},
        {"x*e^(-x^2)", {{A::Tiefpunkt, -0.70710678118654752440L, -0.42888194248035339824L},
                        {A::Hochpunkt, 0.70710678118654752440L, 0.42888194248035339824L},
                        {A::WendepunktRL, -1.2247448713915890491L, -0.27327751929457335893L},
                        {A::WendepunktLR, 0, 0},
                        {A::WendepunktRL, 1.2247448713915890491L, 0.27327751929457335893L}}},
        {"sqrt(x)*ln(x)", {{A::Tiefpunkt, 0.13533528323661269189L, -0.73575888234288464319L},
                           {A::WendepunktLR, 1, 0}}},
    };
    for (const auto& f : faelle) {
        Untersuchung u(f.term, B::berechneUntersuchung);
        ASSERT_TRUE(u.antwort) << f.term;
        EXPECT_TRUE(u.anwendbar) << f.term;
        erwartePunkte(besonderePunkte(u), f.punkte, f.term);
    }
}

// Extreme and inflection points where f' or f'' has no value but f is
// defined and continuous (cusps, corners, vertical tangents), against SymPy
// with the real cube root; none at the edge of the domain (x^(1/3), sqrt(x)),
// at a pole (1/sqrt3(x)) or at a jump (sign). abs and sign are refused by
// the tab's sketch but come up in derivatives (sqrt3(x^2) = abs(x)^(2/3)).
TEST(Kurvendiskussion, PointsWhereADerivativeHasNoValueAgainstSymPy)
{
    const long double e = std::numbers::e_v<long double>;
    const long double wurzel2 = std::numbers::sqrt2_v<long double>;
    const struct {
        const char* term;
        std::vector<Punkt> punkte;  // extreme, saddle and inflection points in list order
        bool anwendbar = true;
    } faelle[] = {
        {"sqrt3(x)", {{A::WendepunktLR, 0, 0}}},
        {"sqrt3(x)^2", {{A::Tiefpunkt, 0, 0}}},
        {"sqrt3(x)^5", {{A::SattelpunktRL, 0, 0}}},
        {"x^2*sqrt3(x)", {{A::SattelpunktRL, 0, 0}}},
        {"sqrt3(x^2-1)", {{A::Tiefpunkt, 0, -1}, {A::WendepunktRL, -1, 0}, {A::WendepunktLR, 1, 0}}},
        {"sqrt3(x-2)+1", {{A::WendepunktLR, 2, 1}}},
        {"abs(x)", {{A::Tiefpunkt, 0, 0}}},
        // corners at -1 and 1: minima, and no inflection points (no tangent)
        {"abs(x^2-1)", {{A::Tiefpunkt, -1, 0}, {A::Hochpunkt, 0, 1}, {A::Tiefpunkt, 1, 0}}},
        {"x*abs(x)", {{A::SattelpunktRL, 0, 0}}},
        {"x^(1/3)", {}},
        // (f' is 0 at the edge of the domain: the sign test stays undecided)
        {"x^(5/3)", {}, false},
        {"sqrt3(x)*(x-4)",
         {{A::Tiefpunkt, 1, -3}, {A::WendepunktLR, -2, 7.5595262993692389886L}, {A::WendepunktRL, 0, 0}}},
        {"sqrt(abs(x))", {{A::Tiefpunkt, 0, 0}}},
        {"sqrt3((x-1)^2)", {{A::Tiefpunkt, 1, 0}}},
        {"1/sqrt3(x)", {}},
        {"sign(x)*(x^2+1)", {}},
        {"x-3*sqrt3(x)", {{A::Hochpunkt, -1, 2}, {A::Tiefpunkt, 1, -2}, {A::WendepunktRL, 0, 0}}},
        {"abs(x-2)", {{A::Tiefpunkt, 2, 0}}},
        {"x*sqrt3(x)", {{A::Tiefpunkt, 0, 0}}},
        {"e^sqrt3(x)", {{A::WendepunktLR, 0, 1}, {A::WendepunktRL, 8, e * e}}},
        {"x*sqrt3(x-1)",
         {{A::Tiefpunkt, 0.75L, -0.47247039371057743679L},
          {A::WendepunktLR, 1, 0},
          {A::WendepunktRL, 1.5L, 1.1905507889761496061L}}},
        {"sqrt(x)", {}},
        // far from 0 and close to it
        {"sqrt3(x-10^12)+1", {{A::WendepunktLR, 1e12L, 1}}},
        {"sqrt3(x^2-10^(-18))",
         {{A::Tiefpunkt, 0, -1e-6L}, {A::WendepunktRL, -1e-9L, 0}, {A::WendepunktLR, 1e-9L, 0}}},
        {"sqrt3(x)^2*10^(-9)", {{A::Tiefpunkt, 0, 0}}},
        // irrational positions
        {"sqrt3(x^2-2)",
         {{A::Tiefpunkt, 0, -1.2599210498948731648L}, {A::WendepunktRL, -wurzel2, 0}, {A::WendepunktLR, wurzel2, 0}}},
    };
    for (const auto& f : faelle) {
        Untersuchung u(f.term, B::berechneUntersuchung);
        ASSERT_TRUE(u.antwort) << f.term;
        EXPECT_EQ(u.anwendbar, f.anwendbar) << f.term;
        erwartePunkte(besonderePunkte(u), f.punkte, f.term);
    }
}

// Zeros of f' and f'' whose derivatives hold abs(u) and sign(u) (sqrt3(x^2)
// is abs(x)^(2/3) inside) are found case by case, u > 0 and u < 0; a zero
// counts only in its own case. Points from SymPy, solved on each side.
TEST(Kurvendiskussion, ZerosOfDerivativesWithAbsAndSignByCasesAgainstSymPy)
{
    const struct {
        const char* term;
        std::vector<Punkt> punkte;  // extreme, saddle and inflection points in list order
    } faelle[] = {
        // the inflection point at -1 comes from the case x < 0 of f''
        {"sqrt3(x^2)*(x-5)",
         {{A::Hochpunkt, 0, 0}, {A::Tiefpunkt, 2, -4.7622031559045984243L}, {A::WendepunktRL, -1, -6}}},
        // the maximum at 8/27 from the case x > 0; with it the cusp at 0 is a minimum
        {"sqrt3(x^2)-x", {{A::Tiefpunkt, 0, 0}, {A::Hochpunkt, 8.0L / 27, 4.0L / 27}}},
        {"x^2-2*abs(x)", {{A::Tiefpunkt, -1, -1}, {A::Hochpunkt, 0, 0}, {A::Tiefpunkt, 1, -1}}},
        {"sqrt3(x^2)*(x+1)",
         {{A::Hochpunkt, -0.4L, 0.32573011399138878858L},
          {A::Tiefpunkt, 0, 0},
          {A::WendepunktRL, 0.2L, 0.41039422720240727744L}}},
        {"x*abs(x)-x", {{A::Hochpunkt, -0.5L, 0.25L}, {A::Tiefpunkt, 0.5L, -0.25L}, {A::WendepunktRL, 0, 0}}},
        // the case x > 1 has no zero of f'; the corner at 1 is a minimum
        {"abs(x-1)*(x+2)", {{A::Hochpunkt, -0.5L, 2.25L}, {A::Tiefpunkt, 1, 0}}},
        // a zero of a case that lies outside it is none: x - 3 = 0 in the
        // case x > 5; f' = x + 3 > 0 on both sides of the corner at 5
        {"x^2/2-3*abs(x-5)", {{A::Tiefpunkt, -3, -19.5L}}},
        // far from 0 and close to it
        {"x^2-2*10^(-9)*abs(x)",
         {{A::Tiefpunkt, -1e-9L, -1e-18L}, {A::Hochpunkt, 0, 0}, {A::Tiefpunkt, 1e-9L, -1e-18L}}},
        {"abs(x-10^12)*(x+2*10^12)", {{A::Hochpunkt, -5e11L, 2.25e24L}, {A::Tiefpunkt, 1e12L, 0}}},
        // several arguments, a case for each combination of signs
        {"abs(x^2-1)*x",
         {{A::Hochpunkt, -1, 0},
          {A::Tiefpunkt, -0.577350269189625764509L, -0.384900179459750509673L},
          {A::Hochpunkt, 0.577350269189625764509L, 0.384900179459750509673L},
          {A::Tiefpunkt, 1, 0},
          {A::WendepunktLR, 0, 0}}},
        // f' = 3*x*abs(x) for -1 < x < 1 is 0 only at the border of its
        // cases; the minimum is the corner's
        {"abs(x-1)+abs(x+1)+abs(x)*x^2", {{A::Tiefpunkt, 0, 2}}},
        // the derivative writes abs(x)*abs(x-1) as abs(x^2-x): six arguments,
        // of whose 64 cases four can occur
        {"abs(x)*abs(x-1)*abs(x+2)-x",
         {{A::Tiefpunkt, -2, 2},
          {A::Hochpunkt, -1.38742588672279311067L, 3.41650197049509580148L},
          {A::Tiefpunkt, 0, 0},
          {A::Hochpunkt, 1.0L / 3, 5.0L / 27},
          {A::Tiefpunkt, 1, -1},
          {A::WendepunktRL, -1.0L / 3, 29.0L / 27}}},
        // five arguments, six of 32 cases can occur
        {"abs(x-1)+abs(x+1)+abs(x-2)+abs(x+2)+abs(x-3)-x^2",
         {{A::Hochpunkt, -2.5L, 9.25L},
          {A::Tiefpunkt, -2, 9},
          {A::Hochpunkt, -1.5L, 9.25L},
          {A::Tiefpunkt, -1, 9},
          {A::Hochpunkt, -0.5L, 9.25L}}},
        // irrational zeros of a case far from 0 and close to it
        {"abs(x^2-2*10^(-18))*x",
         {{A::Hochpunkt, -1.41421356237309504880e-9L, 0},
          {A::Tiefpunkt, -0.816496580927726032732e-9L, -1.08866210790363471031e-27L},
          {A::Hochpunkt, 0.816496580927726032732e-9L, 1.08866210790363471031e-27L},
          {A::Tiefpunkt, 1.41421356237309504880e-9L, 0},
          {A::WendepunktLR, 0, 0}}},
        {"abs(x^2-2*10^24)*x",
         {{A::Hochpunkt, -1.41421356237309504880e12L, 0},
          {A::Tiefpunkt, -0.816496580927726032732e12L, -1.08866210790363471031e36L},
          {A::Hochpunkt, 0.816496580927726032732e12L, 1.08866210790363471031e36L},
          {A::Tiefpunkt, 1.41421356237309504880e12L, 0},
          {A::WendepunktLR, 0, 0}}},
        // nested: split by x first, then by x-1 or -x-1
        {"abs(abs(x)-1)*x",
         {{A::Hochpunkt, -1, 0},
          {A::Tiefpunkt, -0.5L, -0.25L},
          {A::Hochpunkt, 0.5L, 0.25L},
          {A::Tiefpunkt, 1, 0},
          {A::WendepunktLR, 0, 0}}},
    };
    for (const auto& f : faelle) {
        Untersuchung u(f.term, B::berechneUntersuchung);
        ASSERT_TRUE(u.antwort) << f.term;
        const std::vector<Punkt> ist = besonderePunkte(u);
        erwartePunkte(ist, f.punkte, f.term);
        // (relative to the point's own size, also far below 1)
        for (std::size_t i = 0; i < ist.size() && ist.size() == f.punkte.size(); ++i) {
            EXPECT_LE(std::fabs(ist[i].x - f.punkte[i].x), 1e-15L * std::fabs(f.punkte[i].x)) << f.term << " " << i;
            EXPECT_LE(std::fabs(ist[i].y - f.punkte[i].y), 1e-15L * std::fabs(f.punkte[i].y)) << f.term << " " << i;
        }
    }
    // Numbers that the printed derivative rounds to 15 digits keep their
    // value in the cases and at the corner: (-5/6; 49/36) and (1/3; 0) to
    // the last place, not (1/3 - 3*10^(-16); 8*10^(-16)).
    Untersuchung drittel("abs(x-1/3)*(x+2)", B::berechneUntersuchung);
    std::vector<Punkt> extrema;
    for (const Punkt& p : drittel.liste())
        if (p.art == A::Hochpunkt || p.art == A::Tiefpunkt)
            extrema.push_back(p);
    ASSERT_EQ(extrema.size(), 2U);
    // (within some hundred units of the last place of 80 bits)
    EXPECT_LE(std::fabs(extrema[0].x + 5.0L / 6), 1e-17L);
    EXPECT_LE(std::fabs(extrema[0].y - 49.0L / 36), 1e-17L);
    EXPECT_LE(std::fabs(extrema[1].x - 1.0L / 3), 1e-17L);
    EXPECT_EQ(extrema[1].y, 0);

    // the worked solution names each case and what it gave
    // (the solver has no method for x*(-x)^(-4/3) = 3/2: that is not a case
    // without zeros)
    Untersuchung spitze("sqrt3(x^2)-x", B::berechneUntersuchung);
    EXPECT_THAT(spitze.regeln(),
                IsSupersetOf({"Fallunterscheidung: Für x > 0 gilt abs(x) = x; in diesem Fall ist/sind "
                              "0,296296296296296 Nullstelle/n.",
                              "Fallunterscheidung: Für x < 0 gilt abs(x) = -x; in diesem Fall konnten keine "
                              "Nullstellen bestimmt werden."}));
    Untersuchung knick("abs(x-1)*(x+2)", B::berechneUntersuchung);
    EXPECT_THAT(knick.regeln(),
                Contains("Fallunterscheidung: Für -1+x < 0 gilt abs(-1+x) = -(-1+x) und sign(-1+x) = -1; in "
                         "diesem Fall ist/sind -0,5 Nullstelle/n."));
    // f' = 0 for every x < 0 is no "keine Nullstelle"
    Untersuchung konstant("abs(x)+x", B::berechneUntersuchung);
    EXPECT_THAT(konstant.regeln(),
                IsSupersetOf({"Fallunterscheidung: Für x > 0 gilt sign(x) = 1; in diesem Fall gibt es keine "
                              "Nullstelle.",
                              "Fallunterscheidung: Für x < 0 gilt sign(x) = -1; in diesem Fall ist jede Stelle "
                              "Nullstelle."}));
    // a case whose conditions contradict each other cannot occur
    Untersuchung drei("abs(x-1)+abs(x+1)+abs(x)*x^2", B::berechneUntersuchung);
    EXPECT_THAT(drei.regeln(),
                Contains("Fallunterscheidung: Der Fall x < 0 und -1+x > 0 und 1+x > 0 kommt nicht vor."));
    EXPECT_THAT(drei.regeln(), Not(Contains(HasSubstr("Für x < 0 und -1+x > 0"))));
    // beyond 16 cases, those that cannot occur share one line
    Untersuchung fuenf("abs(x-1)+abs(x+1)+abs(x-2)+abs(x+2)+abs(x-3)-x^2", B::berechneUntersuchung);
    EXPECT_THAT(fuenf.regeln(), Contains("Fallunterscheidung: Die übrigen 26 Fälle kommen nicht vor, da sich ihre "
                                         "Bedingungen widersprechen."));
    EXPECT_THAT(fuenf.regeln(), Not(Contains(HasSubstr("kommt nicht vor"))));
    // a split too large to make is named, not left out silently
    Untersuchung zehn("abs(x-1)*abs(x-2)*abs(x-3)*abs(x-4)*abs(x-5)", B::berechneUntersuchung);
    EXPECT_THAT(zehn.regeln(),
                Contains(AllOf(StartsWith("Fallunterscheidung: Die Fallunterscheidung nach den Vorzeichen von "),
                               EndsWith(" wurde nicht vorgenommen, da sie mehr als 16 Fälle ergäbe; Nullstellen, "
                                        "die sich nur in einzelnen Fällen bestimmen lassen, können fehlen."))));
}

// Whether a zero of a case lies in it is decided on the typed numbers:
// f = abs(x-c)*(x-d) has f' = 0 at (c+d)/2 in either case, which lies in
// the case x < c for d < c, in x > c for d > c and in neither for d = c.
// A difference of 10^(-20) relative, beyond 80 bits, decides it alike at
// every scale.
TEST(Kurvendiskussion, CaseOfAZeroDecidedOnTheTypedNumbers)
{
    // the line of f' for the case u < 0 or u > 0 (f' holds abs(u) and
    // sign(u), f'' only sign(u))
    auto zeile = [](Untersuchung& u, const std::string& fall) {
        for (const std::string& z : u.regeln())
            if (z.starts_with("Fallunterscheidung: Für ") && z.find(fall + " gilt abs(") != std::string::npos)
                return z;
        return std::string();
    };
    const std::string keine = "; in diesem Fall gibt es keine Nullstelle.";
    for (const std::string k : {"10^(-9)", "1", "10^12"}) {
        const std::string c = "3*" + k;
        const struct {
            std::string d;
            bool kleiner, groesser;  // the case with the zero
        } faelle[] = {
            {"2,99999999999999999994*" + k, true, false},
            {"3,00000000000000000006*" + k, false, true},
            {c, false, false},
        };
        for (const auto& f : faelle) {
            const std::string term = "abs(x-" + c + ")*(x-" + f.d + ")";
            Untersuchung u(term, B::berechneUntersuchung);
            const std::string kleiner = zeile(u, " < 0");
            const std::string groesser = zeile(u, " > 0");
            ASSERT_FALSE(kleiner.empty() || groesser.empty()) << term;
            EXPECT_EQ(kleiner.ends_with(keine), !f.kleiner) << kleiner;
            EXPECT_EQ(groesser.ends_with(keine), !f.groesser) << groesser;
        }
    }
    // 25 digits: the maximum at (c - 2,5)/2 rounded once
    Untersuchung genau("abs(x-1,234567890123456789012345)*(x+2,5)", B::berechneUntersuchung);
    const std::vector<Punkt> punkte = besonderePunkte(genau);
    ASSERT_FALSE(punkte.empty());
    EXPECT_EQ(punkte[0].art, A::Hochpunkt);
    EXPECT_EQ(punkte[0].x, -0.6327160549382716054938275L);
    Untersuchung rand("abs(x-1,234567890123456789012345)*(x-1,234567890123456789012345)",
                      B::berechneUntersuchung);
    EXPECT_TRUE(zeile(rand, " < 0").ends_with(keine));
    EXPECT_TRUE(zeile(rand, " > 0").ends_with(keine));
}

// The worked solution says why such a point is (or is not) one.
TEST(Kurvendiskussion, LinesForPointsWhereADerivativeHasNoValue)
{
    Untersuchung wurzel("x-3*sqrt3(x)", B::berechneUntersuchung);
    EXPECT_THAT(wurzel.regeln(),
                IsSupersetOf({"Auch die Stellen, an denen die 1. Ableitung nicht definiert ist und die Funktion "
                              "definiert und stetig ist, sind mögliche Extremstellen: 0",
                              "f' ist an der Stelle x = 0 nicht definiert; f' wechselt dort nicht das Vorzeichen, "
                              "also liegt dort kein Extrempunkt vor.",
                              "f'' ist an der Stelle x = 0 nicht definiert; f'' wechselt dort das Vorzeichen von "
                              "minus nach plus, also liegt ein Wendepunkt mit einem Übergang von einer Rechts- in "
                              "eine Linkskurve vor.",
                              "Der Graph hat dort eine senkrechte Tangente (f' ist dort nicht definiert und wächst "
                              "dem Betrag nach über alle Grenzen)."}));
    // the note on the sign-change criterion follows the result
    EXPECT_TRUE(wurzel.m.vzwErsteBenutzt);
    EXPECT_TRUE(wurzel.m.vzwZweiteBenutzt);
    Untersuchung spitze("sqrt3(x)^2", B::berechneUntersuchung);
    EXPECT_THAT(spitze.regeln(),
                IsSupersetOf({"f' ist an der Stelle x = 0 nicht definiert; f' wechselt dort das Vorzeichen von minus "
                              "nach plus (Übergang des Funktionsgraphen vom Fallen zum Steigen), also liegt ein "
                              "Tiefpunkt vor.",
                              "f'' ist an der Stelle x = 0 nicht definiert; f'' wechselt dort nicht das Vorzeichen, "
                              "also liegt dort kein Wendepunkt vor."}));
    Untersuchung knick("abs(x^2-1)", B::berechneUntersuchung);
    EXPECT_THAT(knick.regeln(),
                Contains("f'' ist an der Stelle x = 1 nicht stetig; f'' wechselt dort das Vorzeichen von minus nach "
                         "plus, aber der Graph hat dort keine Tangente (Knick), also liegt dort kein Wendepunkt vor."));
    Untersuchung sprung("sign(x)*(x^2+1)", B::berechneUntersuchung);
    EXPECT_THAT(sprung.regeln(), Contains("Die Funktion ist an der Stelle x = 0 nicht stetig (Sprungstelle), also "
                                          "liegt dort kein Extrempunkt vor."));
    // Functions with a derivative everywhere get none of these lines.
    Untersuchung glatt("x^3-3*x", B::berechneUntersuchung);
    for (const std::string& z : glatt.regeln())
        EXPECT_EQ(z.find("nicht definiert"), std::string::npos) << z;
}

// The numeric sketch (Newton's method in the typed interval) finds the
// positions without a derivative value too, inside its interval only: from
// the solver where it solves their terms (x^2-2 under sqrt3), else from
// Newton's method on them brought to the last digit (ln(x+2) + x = 0,
// x - cos(x) = 0, and x - 10^(-9)*e^x = 0 at 10^(-9)). The sign-change test
// stays inside the interval: beyond it lie zeros that were not looked for
// (f'' of sqrt3(ln(x+2)+x) at -1,356). Points against SymPy with the real
// cube root.
TEST(Kurvendiskussion, NumericSketchFindsPointsWhereADerivativeHasNoValue)
{
    const long double e = std::numbers::e_v<long double>;
    const long double pi = std::numbers::pi_v<long double>;
    const long double w2 = std::numbers::sqrt2_v<long double>;
    const long double w3 = std::numbers::sqrt3_v<long double>;
    // the zeros of x - cos(x) and of ln(x+2) + x
    const long double dottie = 0.73908513321516064165531L;
    const long double lnNull = -0.44285440100238858314132800L;
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        std::vector<Punkt> punkte;  // extreme, saddle and inflection points in list order
    } faelle[] = {
        {"sqrt3(x^2-2)+cos(x)", "-5", "5",
         {{A::Tiefpunkt, -2.4294773952474865713L, 0.81739702755162054253L},
          {A::Hochpunkt, -1.8663706850446539561L, 0.84917099977243957206L},
          {A::Tiefpunkt, -1.116318501758257582L, -0.47111224664828307097L},
          {A::Hochpunkt, 0, -0.25992104989487316477L},
          {A::Tiefpunkt, 1.116318501758257582L, -0.47111224664828307097L},
          {A::Hochpunkt, 1.8663706850446539561L, 0.84917099977243957206L},
          {A::Tiefpunkt, 2.4294773952474865713L, 0.81739702755162054253L},
          {A::WendepunktRL, -4.6697589118950524368L, 2.6630248303738287532L},
          {A::WendepunktLR, -2.1134962229595595216L, 0.83473636717220095168L},
          {A::WendepunktRL, -w2, 0.15594369476537447345L},
          {A::WendepunktLR, -0.71977014050138328134L, -0.38814196341612326349L},
          {A::WendepunktRL, 0.71977014050138328134L, -0.38814196341612326349L},
          {A::WendepunktLR, w2, 0.15594369476537447345L},
          {A::WendepunktRL, 2.1134962229595595216L, 0.83473636717220095168L},
          {A::WendepunktLR, 4.6697589118950524368L, 2.6630248303738287532L}}},
        // the edge of the domain at 0 lies outside the interval
        {"x^(2/3)*(x-5)", "0,1", "10", {{A::Tiefpunkt, 2, -4.7622031559045984243L}}},
        {"sqrt3(x)*e^x", "-5", "5",
         {{A::Tiefpunkt, -1.0L / 3, -0.49681506261157293028L},
          {A::WendepunktRL, (-1 - w3) / 3, -0.38989797141876052196L},
          {A::WendepunktLR, 0, 0},
          {A::WendepunktRL, (-1 + w3) / 3, 0.79759397594186696296L}}},
        // a pole is no point
        {"1/x", "-5", "5", {}},
        {"x-3*sqrt3(x)", "-5", "5", {{A::Hochpunkt, -1, 2}, {A::Tiefpunkt, 1, -2}, {A::WendepunktRL, 0, 0}}},
        // the solver has no method for ln(x+2) + x = 0 and x - cos(x) = 0
        {"sqrt3(ln(x+2)+x)", "-1", "3", {{A::WendepunktLR, lnNull, 0}}},
        {"abs(x-cos(x))", "-1", "3", {{A::Tiefpunkt, dottie, 0}, {A::WendepunktLR, pi / 2, pi / 2}}},
        // corners at -pi and pi: extrema; f'' jumps there without a tangent
        // (no inflection points); at 0 f' = 2*|x| is continuous: a saddle
        {"abs(sin(x))*x", "-4", "4",
         {{A::Hochpunkt, -pi, 0},
          {A::Tiefpunkt, -2.0287578381104342236L, -1.8197057411596530462L},
          {A::SattelpunktRL, 0, 0},
          {A::Hochpunkt, 2.0287578381104342236L, 1.8197057411596530462L},
          {A::Tiefpunkt, pi, 0},
          {A::WendepunktLR, -3.6435971674254006414L, -1.7532395686253366984L},
          {A::WendepunktLR, -1.0768739863118036586L, -0.94816613792156496629L},
          {A::WendepunktLR, 1.0768739863118036586L, 0.94816613792156496629L},
          {A::WendepunktLR, 3.6435971674254006414L, 1.7532395686253366984L}}},
        // every zero of sin(x) in the interval, none beyond it
        {"sqrt3(sin(x))", "-4", "4",
         {{A::Tiefpunkt, -pi / 2, -1},
          {A::Hochpunkt, pi / 2, 1},
          {A::WendepunktRL, -pi, 0},
          {A::WendepunktLR, 0, 0},
          {A::WendepunktRL, pi, 0}}},
        {"sqrt3(sin(x))", "-1", "4", {{A::Hochpunkt, pi / 2, 1}, {A::WendepunktLR, 0, 0}, {A::WendepunktRL, pi, 0}}},
        {"e^sqrt3(x)", "-2", "10", {{A::WendepunktLR, 0, 1}, {A::WendepunktRL, 8, e * e}}},
        // far from 0 and close to it
        {"sqrt3(x-10^12)+1", "999999999995", "1000000000005", {{A::WendepunktLR, 1e12L, 1}}},
        {"sqrt3(x^2-10^(-18))", "-1", "1",
         {{A::Tiefpunkt, 0, -1e-6L}, {A::WendepunktRL, -1e-9L, 0}, {A::WendepunktLR, 1e-9L, 0}}},
        {"sqrt3(x-10^(-9)*e^x)", "-1", "1", {{A::WendepunktLR, 1.0000000005L * 1e-9L, 0}}},
    };
    for (const auto& f : faelle) {
        Untersuchung u(f.term, B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, f.links, f.rechts);
        ASSERT_TRUE(u.antwort) << f.term;
        EXPECT_TRUE(u.anwendbar) << f.term;
        const std::string was = std::string(f.term) + " in [" + f.links + "; " + f.rechts + "]";
        erwartePunkte(besonderePunkte(u), f.punkte, was.c_str());
    }

    // The positions Newton's method found are right to the last digits,
    // not to the search's step bound: those without a derivative value and
    // the zeros of f' and f'' (SymPy, 30 digits).
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        long double stelle;
    } genau[] = {{"sqrt3(ln(x+2)+x)", "-1", "3", lnNull},
                 {"abs(x-cos(x))", "-1", "3", dottie},
                 {"sqrt3(x-10^(-9)*e^x)", "-1", "3", 1.0000000010000000015000000027e-9L},
                 {"sqrt3(x)*e^x", "-5", "5", -1.0L / 3},
                 {"sqrt3(x)*e^x", "-5", "5", -0.91068360252295909784248211L},
                 {"sqrt3(x^2-2)+cos(x)", "-5", "5", 1.1163185017582575820502L},
                 {"sqrt3(x^2-2)+cos(x)", "-5", "5", -4.6697589118950524368381L}};
    for (const auto& g : genau) {
        Untersuchung u(g.term, B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, g.links, g.rechts);
        const std::vector<Punkt> p = besonderePunkte(u);
        const auto q = std::find_if(p.begin(), p.end(), [&g](const Punkt& r) { return nahe(r.x, g.stelle); });
        ASSERT_NE(q, p.end()) << g.term;
        EXPECT_LE(std::fabs(q->x - g.stelle), 8 * std::numeric_limits<long double>::epsilon() * std::fabs(g.stelle))
            << g.term;
    }

    // So are the zeros of f where it changes its sign (1,41283672726155 was
    // shown for 1,41283672726154).
    Untersuchung nullen("sqrt3(x^2-2)+cos(x)", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, "-5", "5");
    std::vector<long double> nullstellen;
    for (const Punkt& p : nullen.liste())
        if (p.art == A::SchnittpunktXAchse)
            nullstellen.push_back(p.x);
    const long double null = 1.4128367272615433539577L;
    const long double schranke = 8 * std::numeric_limits<long double>::epsilon() * null;
    ASSERT_EQ(nullstellen.size(), 2U);
    EXPECT_LE(std::fabs(nullstellen[0] + null), schranke);
    EXPECT_LE(std::fabs(nullstellen[1] - null), schranke);

    // The same worked lines as the algebraic sketch.
    Untersuchung lnLinien("sqrt3(ln(x+2)+x)", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, "-1", "3");
    EXPECT_THAT(lnLinien.regeln(),
                IsSupersetOf(std::vector<std::string>{
                    "Auch die Stellen, an denen die 2. Ableitung nicht definiert ist und die Funktion definiert und "
                    "stetig ist, sind mögliche Wendestellen: -0,442854401002389",
                    "f' ist an der Stelle x = -0,442854401002389 nicht definiert; f' wechselt dort nicht das "
                    "Vorzeichen, also liegt dort kein Extrempunkt vor.",
                    "f'' ist an der Stelle x = -0,442854401002389 nicht definiert; f'' wechselt dort das Vorzeichen "
                    "von plus nach minus, also liegt ein Wendepunkt mit einem Übergang von einer Links- in eine "
                    "Rechtskurve vor.",
                    "Der Graph hat dort eine senkrechte Tangente (f' ist dort nicht definiert und wächst dem Betrag "
                    "nach über alle Grenzen)."}));
    ASSERT_EQ(lnLinien.m.senkrechteTangenten.size(), 1U);
    EXPECT_TRUE(nahe(lnLinien.m.senkrechteTangenten[0], lnNull));
    Untersuchung knick("abs(x-cos(x))", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, "-1", "3");
    EXPECT_THAT(knick.regeln(),
                Contains("f'' ist an der Stelle x = 0,739085133215161 nicht stetig; f'' wechselt dort das Vorzeichen "
                         "von minus nach plus, aber der Graph hat dort keine Tangente (Knick), also liegt dort kein "
                         "Wendepunkt vor."));
}

TEST(Kurvendiskussion, NumericSketchCountsAPlaceWithoutDerivativeWhereFIsZeroAsAZero)
{
    // Newton's method runs away from a zero where f behaves like a cube
    // root; the place where f' has no value is found all the same, and where
    // f is 0 there it is a zero of f. Where Newton's method found it too, it
    // is listed once. (mpmath, 40 digits)
    const long double w27 = 5.1961524227066318805823390245L;
    const long double lnNull = -0.44285440100238858314132800L;
    const long double dottie = 0.73908513321516064165531L;
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        std::vector<long double> nullstellen;
    } faelle[] = {
        {"sqrt3(x-10^(-9)*e^x)", "-1", "3", {1.0000000010000000015000000027e-9L}},
        {"sqrt3(ln(x+2)+x)", "-1", "3", {lnNull}},
        {"x-3*sqrt3(x)", "-6", "6", {-w27, 0, w27}},
        {"sqrt3(x)*e^x", "-5", "5", {0}},
        {"sqrt3(x-10^12)", "999999999995", "1000000000005", {1e12L}},
        // f is 0 without changing its sign; Newton's method finds these
        {"sqrt3(x^2)", "-1", "1", {0}},
        {"abs(x-cos(x))", "-1", "3", {dottie}},
        // f has a value other than 0 at the place: not a zero
        {"sqrt3(x)+1", "-5", "5", {-1}},
        {"sqrt3(x^2-2)+cos(x)", "-5", "5", {-1.4128367272615433539577L, 1.4128367272615433539577L}},
        {"1/x", "-5", "5", {}},
    };
    for (const auto& f : faelle) {
        Untersuchung u(f.term, B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, f.links, f.rechts);
        ASSERT_TRUE(u.antwort) << f.term;
        std::vector<long double> ist;
        for (const Punkt& p : u.liste()) {
            if (p.art != A::SchnittpunktXAchse)
                continue;
            ist.push_back(p.x);
            EXPECT_EQ(p.y, 0) << f.term;
        }
        SCOPED_TRACE(f.term);
        EXPECT_EQ(ist.size(), f.nullstellen.size());
        if (ist.size() != f.nullstellen.size())
            continue;
        for (std::size_t i = 0; i < ist.size(); ++i)
            EXPECT_LE(std::fabs(ist[i] - f.nullstellen[i]),
                      8 * std::numeric_limits<long double>::epsilon() * std::fabs(f.nullstellen[i]))
                << "zero " << i << ": " << static_cast<double>(ist[i]);
    }

    // The zero is listed before the other points, said in the worked
    // solution, and the results no longer say that none was found. (The
    // search finds this one by the change of sign where Newton's steps run
    // away; so is the one at 10^12, where x-10^12 is exact to the last
    // digit.)
    Untersuchung ln("sqrt3(ln(x+2)+x)", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, "-1", "3");
    std::vector<A> arten;
    for (const Punkt& p : ln.liste())
        arten.push_back(p.art);
    EXPECT_THAT(arten, ElementsAreArray({A::SchnittpunktYAchse, A::SchnittpunktXAchse, A::WendepunktLR}));
    EXPECT_THAT(ln.regeln(), Contains("Es wurde/n 1 Nullstelle/n der Funktion ermittelt."));
    EXPECT_FALSE(ln.m.keineNullstellenBerechnung.test(0));
    Untersuchung weit("sqrt3(x-10^12)", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, "999999999995",
                      "1000000000005");
    EXPECT_THAT(weit.regeln(), Contains("Es wurde/n 1 Nullstelle/n der Funktion ermittelt."));
    EXPECT_THAT(weit.liste(), Contains(Punkt{A::SchnittpunktXAchse, 1e12L, 0}));
    Untersuchung betrag("abs(x-cos(x))", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, "-1", "3");
    EXPECT_THAT(betrag.regeln(), Not(Contains(HasSubstr("ist ebenfalls eine Nullstelle"))));
}

// A polynomial with decimal or fractional shifts times e^(a*x+b), 2^x,
// 0,5^x, 10^x or e^(u) with a polynomial u (e^(x^2), 2^(-x^2)): f^(k) =
// q_k * E with E > 0, so the zeros of f' and f'' are those of the
// polynomials q_k, found on their exact coefficients. Every
// point once, against SymPy (exponentialReferenzen.py): positions to the
// last bit or so, values as the tree gives them.
TEST(Kurvendiskussion, PolynomialTimesExponentialAgainstSymPy)
{
    const struct {
        const char* term;
        std::vector<Punkt> punkte;  // the whole list in its order
    } faelle[] = {
        {"(x-0,3)^3*e^x",
         {{A::SchnittpunktYAchse, 0L, -0.02700000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Tiefpunkt, -2.700000000000000000000000L, -1.814548843973243658416896L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::WendepunktRL, -4.432050807568877293527446L, -1.259891040789701172592123L},
          {A::WendepunktLR, -0.9679491924311227064725537L, -0.7743379800469417364937386L}}},
        {"(x+0,3)^3*e^(-x)",
         {{A::SchnittpunktYAchse, 0L, 0.02700000000000000000000000L},
          {A::SchnittpunktXAchse, -0.3000000000000000000000000L, 0L},
          {A::SattelpunktRL, -0.3000000000000000000000000L, 0L},
          {A::Hochpunkt, 2.700000000000000000000000L, 1.814548843973243658416896L},
          {A::WendepunktLR, 0.9679491924311227064725537L, 0.7743379800469417364937386L},
          {A::WendepunktRL, 4.432050807568877293527446L, 1.259891040789701172592123L}}},
        {"(x-0,3)^3*e^(2*x)",
         {{A::SchnittpunktYAchse, 0L, -0.02700000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Tiefpunkt, -1.200000000000000000000000L, -0.3061730923517671988912062L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::WendepunktRL, -2.066025403784438646763723L, -0.2125843772495094391122353L},
          {A::WendepunktLR, -0.3339745962155613532362768L, -0.1306558678008719570576859L}}},
        {"(x-0,3)^3*2^x",
         {{A::SchnittpunktYAchse, 0L, -0.02700000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Tiefpunkt, -4.028085122666890222079774L, -4.969502735667678097001964L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::WendepunktRL, -6.526906233314233739437383L, -3.450462077470503148130137L},
          {A::WendepunktLR, -1.529264012019546704722165L, -2.120678494246916229621970L}}},
        {"(2*x-0,6)^3*e^x",
         {{A::SchnittpunktYAchse, 0L, -0.2160000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Tiefpunkt, -2.700000000000000000000000L, -14.51639075178594926733517L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::WendepunktRL, -4.432050807568877293527446L, -10.07912832631760938073698L},
          {A::WendepunktLR, -0.9679491924311227064725537L, -6.194703840375533891949909L}}},
        {"(x-0,3)^4*e^x",
         {{A::SchnittpunktYAchse, 0L, 0.008100000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Hochpunkt, -3.700000000000000000000000L, 6.329222776406884147905890L},
          {A::Tiefpunkt, 0.3000000000000000000000000L, 0L},
          {A::WendepunktLR, -5.700000000000000000000000L, 4.336371232882769504389237L},
          {A::WendepunktRL, -1.700000000000000000000000L, 2.922936384843754403582413L}}},
        {"(x-1/3)^2*e^(-2*x)",
         {{A::SchnittpunktYAchse, 0L, 0.1111111111111111111111111L},
          {A::SchnittpunktXAchse, 0.3333333333333333333333333L, 0L},
          {A::Tiefpunkt, 0.3333333333333333333333333L, 0L},
          {A::Hochpunkt, 1.333333333333333333333333L, 0.06948345122280153477902745L},
          {A::WendepunktLR, 0.6262265521467858089324890L, 0.02451800682622237529806817L},
          {A::WendepunktRL, 2.040440114519880857734178L, 0.04922861417784453947971687L}}},
        {"(x^2-0,5)*e^x",
         {{A::SchnittpunktYAchse, 0L, -0.5000000000000000000000000L},
          {A::SchnittpunktXAchse, -0.7071067811865475244008444L, 0L},
          {A::SchnittpunktXAchse, 0.7071067811865475244008444L, 0L},
          {A::Hochpunkt, -2.224744871391589049098642L, 0.4809675636780363310689881L},
          {A::Tiefpunkt, 0.2247448713915890490986420L, -0.5627626204215602817577007L},
          {A::WendepunktLR, -3.581138830084189665999447L, 0.3431645565036500556175255L},
          {A::WendepunktRL, -0.4188611699158103340005532L, -0.2134910327027245514257070L}}},
        {"(x-0,7)*(x+1,2)*e^(-2*x)",
         {{A::SchnittpunktYAchse, 0L, -0.8400000000000000000000000L},
          {A::SchnittpunktXAchse, -1.200000000000000000000000L, 0L},
          {A::SchnittpunktXAchse, 0.7000000000000000000000000L, 0L},
          {A::Tiefpunkt, -0.8235455276791944234604849L, -2.977765227303964828944488L},
          {A::Hochpunkt, 1.323545527679194423460485L, 0.1114967669757584953954163L},
          {A::WendepunktLR, -0.4342719282327011233292740L, -2.070120169898426693790556L},
          {A::WendepunktRL, 1.934271928232701123329274L, 0.08080910091525309661726806L}}},
        {"(x-2/3)^3*2^x",
         {{A::SchnittpunktYAchse, 0L, -0.2962962962962962962962963L},
          {A::SchnittpunktXAchse, 0.6666666666666666666666667L, 0L},
          {A::Tiefpunkt, -3.661418456000223555413107L, -6.407529275079166643612761L},
          {A::SattelpunktRL, 0.6666666666666666666666667L, 0L},
          {A::WendepunktRL, -6.160239566647567072770717L, -4.448923353087213804323040L},
          {A::WendepunktLR, -1.162597345352880038055498L, -2.734339884228328725909946L}}},
        {"(x-0,25)^2*2^x",
         {{A::SchnittpunktYAchse, 0L, 0.06250000000000000000000000L},
          {A::SchnittpunktXAchse, 0.2500000000000000000000000L, 0L},
          {A::Hochpunkt, -2.635390081777926814719849L, 1.339916096463818665719974L},
          {A::Tiefpunkt, 0.2500000000000000000000000L, 0L},
          {A::WendepunktLR, -4.675668974971505778216408L, 0.9493226283765081929371213L},
          {A::WendepunktRL, -0.5951111885843478512232912L, 0.4728042637710039636810527L}}},
        {"(0,5*x-1,5)^3*e^(-x)",
         {{A::SchnittpunktYAchse, 0L, -3.375000000000000000000000L},
          {A::SchnittpunktXAchse, 3.000000000000000000000000L, 0L},
          {A::SattelpunktRL, 3.000000000000000000000000L, 0L},
          {A::Hochpunkt, 6.000000000000000000000000L, 0.008365788596248959677777440L},
          {A::WendepunktLR, 4.267949192431122706472554L, 0.003570004667901174404642654L},
          {A::WendepunktRL, 7.732050807568877293527446L, 0.005808596520596131037017264L}}},
        {"(x-0,3)^5*e^x",
         {{A::SchnittpunktYAchse, 0L, -0.002430000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Tiefpunkt, -4.700000000000000000000000L, -28.42274094279942841266898L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::WendepunktRL, -6.936067977499789696409174L, -19.28488891916373508829585L},
          {A::WendepunktLR, -2.463932022500210303590826L, -13.72665463051587856156195L}}},
        {"(x+1,5)^2*(x-0,1)*e^x",
         {{A::SchnittpunktYAchse, 0L, -0.2250000000000000000000000L},
          {A::SchnittpunktXAchse, -1.500000000000000000000000L, 0L},
          {A::SchnittpunktXAchse, 0.1000000000000000000000000L, 0L},
          {A::Tiefpunkt, -4.120937271229854605946465L, -0.4705673974225561972438958L},
          {A::Hochpunkt, -1.500000000000000000000000L, 0L},
          {A::Tiefpunkt, -0.2790627287701453940535347L, -0.4274667944988220192064917L},
          {A::WendepunktRL, -5.821193987610802525926372L, -0.3277210886656457548515734L},
          {A::WendepunktLR, -2.400848688649943176493123L, -0.1839567719315863080166521L},
          {A::WendepunktRL, -0.6779573237392542975805050L, -0.2668771418894803371226732L}}},
        {"3*(x-0,3)^3/e^x",
         {{A::SchnittpunktYAchse, 0L, -0.08100000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::Hochpunkt, 3.300000000000000000000000L, 2.987536559500440441093900L},
          {A::WendepunktLR, 1.567949192431122706472554L, 1.274897081157917067343051L},
          {A::WendepunktRL, 5.032050807568877293527446L, 2.074328590188005077642239L}}},
        {"(x-0,3)^3*exp(x-1)",
         {{A::SchnittpunktYAchse, 0L, -0.009932744911628942683079142L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Tiefpunkt, -2.700000000000000000000000L, -0.6675352146991635624744493L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::WendepunktRL, -4.432050807568877293527446L, -0.4634880120226221109206218L},
          {A::WendepunktLR, -0.9679491924311227064725537L, -0.2848630233774923807797219L}}},
        {"(x-0,3)^2*(e^x)^2",
         {{A::SchnittpunktYAchse, 0L, 0.09000000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Hochpunkt, -0.7000000000000000000000000L, 0.2465969639416064769398612L},
          {A::Tiefpunkt, 0.3000000000000000000000000L, 0L},
          {A::WendepunktLR, -1.407106781186547524400844L, 0.1747124902645232216008099L},
          {A::WendepunktRL, 0.007106781186547524400844362L, 0.08701447522891547098578216L}}},
        {"(x-0,3)^3*0,5^x",
         {{A::SchnittpunktYAchse, 0L, -0.02700000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::Hochpunkt, 4.628085122666890222079774L, 3.278649086160520258334393L},
          {A::WendepunktLR, 2.129264012019546704722165L, 1.399126024682377846137455L},
          {A::WendepunktRL, 7.126906233314233739437383L, 2.276456003522102013751131L}}},
        {"(x^3-0,3*x)*e^(-2*x)",
         {{A::SchnittpunktYAchse, 0L, 0L},
          {A::SchnittpunktXAchse, -0.5477225575051661134569698L, 0L},
          {A::SchnittpunktXAchse, 0L, 0L},
          {A::SchnittpunktXAchse, 0.5477225575051661134569698L, 0L},
          {A::Hochpunkt, -0.3740582840374024487730574L, 0.1265261623720113712423734L},
          {A::Tiefpunkt, 0.2463652678518286251667673L, -0.03601965658520999330821108L},
          {A::Hochpunkt, 1.627693016185573823606290L, 0.1474790797851149961663194L},
          {A::WendepunktRL, -0.1718963759361157108465053L, 0.06556372627665238694765792L},
          {A::WendepunktLR, 0.7084550751455989358061291L, 0.03468253711136675544297228L},
          {A::WendepunktRL, 2.463441300790516775040376L, 0.1030126190264318103223428L}}},
        {"(x-0,3)^3*e^(x/3)",
         {{A::SchnittpunktYAchse, 0L, -0.02700000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Tiefpunkt, -8.700000000000000000000000L, -40.11192742112086996283102L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L},
          {A::WendepunktRL, -13.89615242270663188058234L, -27.85081159679276882062023L},
          {A::WendepunktLR, -3.503847577293368119417661L, -17.11730657359932925111461L}}},
        {"(x-1,1)^2*(x+0,4)*10^x",
         {{A::SchnittpunktYAchse, 0L, 0.4840000000000000000000000L},
          {A::SchnittpunktXAchse, -0.4000000000000000000000000L, 0L},
          {A::SchnittpunktXAchse, 1.100000000000000000000000L, 0L},
          {A::Tiefpunkt, -1.114556386877543409455626L, -0.2691867034586697521485371L},
          {A::Hochpunkt, 0.5116729411677879265022397L, 1.025060863678651120305430L},
          {A::Tiefpunkt, 1.100000000000000000000000L, 0L},
          {A::WendepunktRL, -1.773732038426362278157578L, -0.1910128252782029950090247L},
          {A::WendepunktLR, 0.05669060568447332044281104L, 0.5664204433986960317122432L},
          {A::WendepunktRL, 0.9112745413223779918079939L, 0.3807405647870823293975014L}}},
        {"(x-3*10^(-10))^3*e^(10^9*x)",
         {{A::SchnittpunktYAchse, 0L, -2.700000000000000000000000e-29L},
          {A::SchnittpunktXAchse, 3.000000000000000000000000e-10L, 0L},
          {A::Tiefpunkt, -2.700000000000000000000000e-9L, -1.814548843973243658416896e-27L},
          {A::SattelpunktRL, 3.000000000000000000000000e-10L, 0L},
          {A::WendepunktRL, -4.432050807568877293527446e-9L, -1.259891040789701172592123e-27L},
          {A::WendepunktLR, -9.679491924311227064725537e-10L, -7.743379800469417364937386e-28L}}},
        {"(x-3*10^(-10))^3*2^(10^9*x)",
         {{A::SchnittpunktYAchse, 0L, -2.700000000000000000000000e-29L},
          {A::SchnittpunktXAchse, 3.000000000000000000000000e-10L, 0L},
          {A::Tiefpunkt, -4.028085122666890222079774e-9L, -4.969502735667678097001964e-27L},
          {A::SattelpunktRL, 3.000000000000000000000000e-10L, 0L},
          {A::WendepunktRL, -6.526906233314233739437383e-9L, -3.450462077470503148130137e-27L},
          {A::WendepunktLR, -1.529264012019546704722165e-9L, -2.120678494246916229621970e-27L}}},
        {"(x-3*10^11)^3*e^(x/10^12)",
         {{A::SchnittpunktYAchse, 0L, -2.700000000000000000000000e+34L},
          {A::SchnittpunktXAchse, 300000000000.0000000000000L, 0L},
          {A::Tiefpunkt, -2700000000000.000000000000L, -1.814548843973243658416896e+36L},
          {A::SattelpunktRL, 300000000000.0000000000000L, 0L},
          {A::WendepunktRL, -4432050807568.877293527446L, -1.259891040789701172592123e+36L},
          {A::WendepunktLR, -967949192431.1227064725537L, -7.743379800469417364937386e+35L}}},
        // a polynomial in the exponent: q_(k+1) = q_k' + u' * q_k
        {"(x-0,3)^3*e^(x^2)",
         {{A::SchnittpunktYAchse, 0L, -0.02700000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::SattelpunktRL, 0.3000000000000000000000000L, 0L}}},
        {"x*e^(-x^2)",
         {{A::SchnittpunktYAchse, 0L, 0L},
          {A::SchnittpunktXAchse, 0L, 0L},
          {A::Tiefpunkt, -0.7071067811865475244008444L, -0.4288819424803533982400948L},
          {A::Hochpunkt, 0.7071067811865475244008444L, 0.4288819424803533982400948L},
          {A::WendepunktRL, -1.224744871391589049098642L, -0.2732775192945733589271940L},
          {A::WendepunktLR, 0L, 0L},
          {A::WendepunktRL, 1.224744871391589049098642L, 0.2732775192945733589271940L}}},
        {"(x-0,5)^2*e^(-x^2/2)",
         {{A::SchnittpunktYAchse, 0L, 0.2500000000000000000000000L},
          {A::SchnittpunktXAchse, 0.5000000000000000000000000L, 0L},
          {A::Hochpunkt, -1.186140661634507164962653L, 1.406943661864526741560730L},
          {A::Tiefpunkt, 0.5000000000000000000000000L, 0L},
          {A::Hochpunkt, 1.686140661634507164962653L, 0.3395529515615237312496020L},
          {A::WendepunktLR, -1.964479237226439020407545L, 0.8819426110114250090484512L},
          {A::WendepunktRL, -0.3799703486384047509966178L, 0.7204185859436920912137102L},
          {A::WendepunktLR, 1.000000000000000000000000L, 0.1516326649281583559009499L},
          {A::WendepunktRL, 2.344449585864843771404163L, 0.2178692603526342802448294L}}},
        {"(x-0,3)*e^(x-x^2)",
         {{A::SchnittpunktYAchse, 0L, -0.3000000000000000000000000L},
          {A::SchnittpunktXAchse, 0.3000000000000000000000000L, 0L},
          {A::Tiefpunkt, -0.3141428428542849997999400L, -0.4064248234018512914978485L},
          {A::Hochpunkt, 1.114142842854284999799940L, 0.7169201028326450504962347L},
          {A::WendepunktRL, -0.7970385495983927325681675L, -0.2619256281500254832001093L},
          {A::WendepunktLR, 0.4337249143813306593751036L, 0.1709536428292486829200024L},
          {A::WendepunktRL, 1.663313635217062073193064L, 0.4523132170334967958626037L}}},
        {"x^2*2^(-x^2)",
         {{A::SchnittpunktYAchse, 0L, 0L},
          {A::SchnittpunktXAchse, 0L, 0L},
          {A::Hochpunkt, -1.201122408786449794857803L, 0.5307378454230429885333774L},
          {A::Tiefpunkt, 0L, 0L},
          {A::Hochpunkt, 1.201122408786449794857803L, 0.5307378454230429885333774L},
          {A::WendepunktLR, -1.813963839467645153909944L, 0.3363013749779290402999875L},
          {A::WendepunktRL, -0.5623813575557139677016758L, 0.2540120003269144095450206L},
          {A::WendepunktLR, 0.5623813575557139677016758L, 0.2540120003269144095450206L},
          {A::WendepunktRL, 1.813963839467645153909944L, 0.3363013749779290402999875L}}},
        {"(x+0,2)*e^(-x^3/3)",
         {{A::SchnittpunktYAchse, 0L, 0.2000000000000000000000000L},
          {A::SchnittpunktXAchse, -0.2000000000000000000000000L, 0L},
          {A::Hochpunkt, 0.9375810569817107443785236L, 0.8643086652042064205997266L},
          {A::WendepunktRL, -0.1000250125062523436509259L, 0.1000083430652092888359693L},
          {A::WendepunktLR, 0L, 0.2000000000000000000000000L},
          {A::WendepunktRL, 1.556689642782933048143878L, 0.4995728505371420035193579L}}},
    };
    // within n units in the last place of soll (0 exactly)
    auto ulps = [](long double ist, long double soll, int n) {
        return ist == soll || std::fabs(ist - soll) <= n * std::fabs(soll) * std::numeric_limits<long double>::epsilon();
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, B::berechneUntersuchung);
        ASSERT_TRUE(u.antwort);
        EXPECT_TRUE(u.anwendbar);
        const std::vector<Punkt> ist = u.liste();
        ASSERT_EQ(ist.size(), f.punkte.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_EQ(ist[i].art, f.punkte[i].art) << "point " << i;
            EXPECT_TRUE(ulps(ist[i].x, f.punkte[i].x, 2)) << "point " << i << " x " << static_cast<double>(ist[i].x);
            EXPECT_TRUE(ulps(ist[i].y, f.punkte[i].y, 64)) << "point " << i << " y " << static_cast<double>(ist[i].y);
        }
        EXPECT_THAT(u.regeln(), Not(Contains(HasSubstr("konnten keine Nullstellen"))));
    }
}

// Sums whose summands have cusps or corners (sqrt3((x-5)^2), abs(x-1)):
// each such place is a candidate although f' has further terms there, and
// is classified by the sign of f' right beside it; a zero of f' between two
// of them that the solver misses is found by bisection. Against mpmath
// (sqrt3(u^2) = |u|^(2/3)) and by hand for abs, at 10^(-9), 1 and 10^12.
TEST(Kurvendiskussion, CuspsAndCornersOfSumsAgainstReferences)
{
    const struct {
        const char* term;
        std::vector<Punkt> punkte;  // extreme and inflection points in list order
    } faelle[] = {
        {"sqrt3((x-5)^2)+sqrt3((x+3)^2)",
         {{A::Tiefpunkt, -3L, 4.0L}, {A::Hochpunkt, 1.0L, 5.039684199579492659068842L}, {A::Tiefpunkt, 5L, 4.0L}}},
        {"sqrt3((x-5)^2)+sqrt3((x+2)^2)",
         {{A::Tiefpunkt, -2L, 3.659305710022971517238073L}, {A::Hochpunkt, 1.5L, 4.610436292058446569674696L}, {A::Tiefpunkt, 5L, 3.659305710022971517238073L}}},
        {"sqrt3((x-5)^2)+2*sqrt3((x+3)^2)",
         {{A::Tiefpunkt, -3L, 4.0L}, {A::Hochpunkt, 4.111111111111111111111111L, 8.320335292207616458120227L}, {A::Tiefpunkt, 5L, 8.0L}}},
        {"sqrt3((x-1)^2)+sqrt3((x+1)^2)+sqrt3((x-4)^2)",
         {{A::Tiefpunkt, -1L, 4.511418790181065540258493L}, {A::Hochpunkt, -0.6664195837795724458877544L, 4.679043908652257955040745L}, {A::Tiefpunkt, 1L, 3.667484875020103589281762L}, {A::Hochpunkt, 3.576607682183233771991179L, 5.199832380856485615694922L}, {A::Tiefpunkt, 4L, 5.004101561264770180036844L}}},
        {"sqrt3((x-0,5)^2)+sqrt3((x+0,3)^2)",
         {{A::Tiefpunkt, -0.3L, 0.8617738760127534887037174L}, {A::Hochpunkt, 0.1L, 1.085767046637962628607236L}, {A::Tiefpunkt, 0.5L, 0.8617738760127534887037174L}}},
        {"sqrt3((x-5*10^(-9))^2)+sqrt3((x+3*10^(-9))^2)",
         {{A::Tiefpunkt, -3.0e-9L, 0.000004L}, {A::Hochpunkt, 1.0e-9L, 0.000005039684199579492659068842L}, {A::Tiefpunkt, 5.0e-9L, 0.000004L}}},
        {"sqrt3((x-5*10^12)^2)+sqrt3((x+3*10^12)^2)",
         {{A::Tiefpunkt, -3000000000000L, 400000000.0L}, {A::Hochpunkt, 1000000000000.0L, 503968419.9579492659068842L}, {A::Tiefpunkt, 5000000000000L, 400000000.0L}}},
        {"abs(x-1)+abs(x+2)+abs(x-3)", {{A::Tiefpunkt, 1, 5}}},
        {"abs(x-0,1)+abs(x+0,2)+3*abs(x-0,4)", {{A::Tiefpunkt, 0.4L, 0.9L}}},
        {"abs(x-10^(-9))+abs(x+2*10^(-9))+abs(x-3*10^(-9))", {{A::Tiefpunkt, 1e-9L, 5e-9L}}},
        // corners that are minima, a maximum between them, no inflection
        // point at a corner (no tangent)
        {"abs(x^2-1)+x", {{A::Tiefpunkt, -1, -1}, {A::Hochpunkt, 0.5L, 1.25L}, {A::Tiefpunkt, 1, 1}}},
        {"abs(x^2-4)-abs(x)", {{A::Tiefpunkt, -2, -2}, {A::Hochpunkt, 0, 4}, {A::Tiefpunkt, 2, -2}}},
    };
    auto ulps = [](long double ist, long double soll, int n) {
        return ist == soll || std::fabs(ist - soll) <= n * std::fabs(soll) * std::numeric_limits<long double>::epsilon();
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, B::berechneUntersuchung);
        ASSERT_TRUE(u.antwort);
        EXPECT_TRUE(u.anwendbar);
        const std::vector<Punkt> ist = besonderePunkte(u);
        ASSERT_EQ(ist.size(), f.punkte.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_EQ(ist[i].art, f.punkte[i].art) << "point " << i;
            // (a zero of f' found by bisection lies where the rounding of
            // f' lets its sign change: within 2^(-53) of the position)
            EXPECT_TRUE(ulps(ist[i].x, f.punkte[i].x, 1024)) << "point " << i << " x " << static_cast<double>(ist[i].x);
            EXPECT_TRUE(ulps(ist[i].y, f.punkte[i].y, 64)) << "point " << i << " y " << static_cast<double>(ist[i].y);
        }
    }
    Untersuchung u("sqrt3((x-1)^2)+sqrt3((x+1)^2)+sqrt3((x-4)^2)", B::berechneUntersuchung);
    EXPECT_THAT(u.regeln(), Contains("Weitere Nullstellen der 1. Ableitung wurden numerisch (durch "
                                     "Intervallhalbierung) bestimmt: -0,666419583779572 ; 3,57660768218323"));
}

// Places 10^(-20) apart, next to 0, are two places (no absolute bound
// makes them one): the corner at 0 of abs(x)+2*abs(x-c) is no extremum,
// the one at c is the minimum; sqrt3(x^2)+sqrt3((x-c)^2) has minima at 0
// and c and a maximum halfway. c from 10^(-26) (x at 10^(-9) with a part
// 10^(-17)) to 10^(-13) (x at 10^12 with a part 10^(-25)).
TEST(Kurvendiskussion, CornersCloseToZeroAreTwoPlaces)
{
    const long double drittel = 2.0L / 3;
    for (const char* c : {"10^(-26)", "10^(-20)", "10^(-13)"}) {
        SCOPED_TRACE(c);
        const long double cw = std::pow(10.0L, c[4] == '-' ? -std::stold(std::string(c + 5)) : 0);
        Untersuchung betrag("abs(x)+2*abs(x-" + std::string(c) + ")", B::berechneUntersuchung);
        ASSERT_TRUE(betrag.antwort);
        const std::vector<Punkt> b = besonderePunkte(betrag);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0].art, A::Tiefpunkt);
        EXPECT_TRUE(std::fabs(b[0].x - cw) <= 4 * cw * std::numeric_limits<long double>::epsilon());
        EXPECT_TRUE(std::fabs(b[0].y - cw) <= 4 * cw * std::numeric_limits<long double>::epsilon());

        Untersuchung wurzel("sqrt3(x^2)+sqrt3((x-" + std::string(c) + ")^2)", B::berechneUntersuchung);
        ASSERT_TRUE(wurzel.antwort);
        std::vector<Punkt> w = besonderePunkte(wurzel);
        // (ordered here by x: the point list orders places within 10^(-16)
        // of each other by when they came)
        std::sort(w.begin(), w.end(), [](const Punkt& p, const Punkt& q) { return p.x < q.x; });
        const long double tief = std::pow(cw, drittel);
        const long double hoch = 2 * std::pow(cw / 2, drittel);
        const std::vector<Punkt> soll{{A::Tiefpunkt, 0, tief}, {A::Hochpunkt, cw / 2, hoch}, {A::Tiefpunkt, cw, tief}};
        ASSERT_EQ(w.size(), soll.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].art, soll[i].art) << "point " << i;
            EXPECT_TRUE(std::fabs(w[i].x - soll[i].x) <= 1024 * cw * std::numeric_limits<long double>::epsilon())
                << "point " << i;
            EXPECT_TRUE(std::fabs(w[i].y - soll[i].y) <= 64 * soll[i].y * std::numeric_limits<long double>::epsilon())
                << "point " << i;
        }
    }
}

// Exact points keep their identity: the two zeros of
// x^10-200000000*x^2+40000*x-2 around 10^(-4) and its maximum between them
// round to the same 80-bit number; the maximum keeps its own value, about
// 10^(-40) (mpmath: 1,0000000000000000000000000000000000000012*10^(-40)),
// instead of taking the zeros' 0.
TEST(Kurvendiskussion, PointsThatRoundAlikeKeepTheirOwnValues)
{
    Untersuchung u("x^10-200000000*x^2+40000*x-2", B::berechneUntersuchung);
    ASSERT_TRUE(u.antwort);
    std::vector<Punkt> nahe;
    for (const Punkt& p : u.liste())
        if (p.x == 1e-4L)
            nahe.push_back(p);
    ASSERT_EQ(nahe.size(), 3U);
    EXPECT_EQ(std::count_if(nahe.begin(), nahe.end(),
                            [](const Punkt& p) { return p.art == A::SchnittpunktXAchse && p.y == 0; }),
              2);
    const auto hoch = std::find_if(nahe.begin(), nahe.end(), [](const Punkt& p) { return p.art == A::Hochpunkt; });
    ASSERT_NE(hoch, nahe.end());
    EXPECT_LE(std::fabs(hoch->y - 1e-40L), 4 * std::numeric_limits<long double>::epsilon() * 1e-40L);
}

// A cusp whose place the solver gives to 15 digits only (from
// 0,0000333333333333333/0,666666666666667): the place without a derivative
// value takes the solver's candidate over, compared relative to the
// place, and the sign change of f' makes it a minimum, at 10^(-5) of the
// unit as at 1.
TEST(Kurvendiskussion, ACuspNearZeroIsAMinimum)
{
    for (const char* term : {"sqrt3((x-0,00005)^2)", "sqrt3((x-0,5)^2)"}) {
        SCOPED_TRACE(term);
        Untersuchung u(term, B::berechneUntersuchung);
        ASSERT_TRUE(u.antwort);
        const std::vector<Punkt> b = besonderePunkte(u);
        ASSERT_EQ(b.size(), 1U);
        EXPECT_EQ(b[0].art, A::Tiefpunkt);
        EXPECT_EQ(b[0].y, 0);
    }
}

// Typed polynomials whose zeros cannot be found exactly within about a
// second are refused at once, with the reason: (x-0,7)^4000+x is not even
// multiplied out, and a dense sum of degree 1001 stops at the work budget.
// Under a root, in a power or times a number such a polynomial is refused
// the same way, not after the solver has multiplied it out for seconds or
// minutes. Sparse sums of degree 2000, also those whose derivatives have a
// factor x^41, are answered.
TEST(Kurvendiskussion, PolynomialsTooLargeForAnAnswerAreRefusedAtOnce)
{
    const char* const gradGrenze = "Der Grad eines im Funktionsterm vorkommenden Polynoms darf nicht größer als 10 "
                                   "sein - außer bei Potenztermen oder multiquadratischen Termen";
    const struct {
        const char* term;
        const char* meldung;
    } faelle[] = {
        {"(x-0,7)^4000+x",
         "Der Term ist für eine exakte Untersuchung zu umfangreich, und der Grad eines im Funktionsterm vorkommenden "
         "Polynoms darf nicht größer als 10 sein - außer bei Potenztermen oder multiquadratischen Termen"},
        {"(x-0,7)^1000*(x+0,2)-x",
         "Der Term ist für eine exakte Untersuchung zu umfangreich: Die Nullstellen des Polynoms vom Grad 1001 und "
         "seiner Ableitungen lassen sich nicht in kurzer Zeit exakt bestimmen."},
        {"sqrt3((x-0,7)^1000*(x+0,2)-x)", gradGrenze},
        {"sqrt((x-0,7)^1000*(x+0,2)-x)", gradGrenze},
        {"2*sqrt3((x-0,7)^1000*(x+0,2)-x)", gradGrenze},
        {"sqrt3((x-0,7)^1000*(x+0,2)-x)^3/5", gradGrenze},
        {"x*sqrt3((x-0,7)^1000*(x+0,2)-x)", gradGrenze},
        {"sqrt3((x-0,7)^1000*(x+0,2)-x)/(x-1)", gradGrenze},
        {"((x-0,7)^1000*(x+0,2)-x)^3",
         "Der Term ist für eine exakte Untersuchung zu umfangreich, und der Grad eines im Funktionsterm vorkommenden "
         "Polynoms darf nicht größer als 10 sein - außer bei Potenztermen oder multiquadratischen Termen"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, B::berechneUntersuchung);
        EXPECT_FALSE(u.antwort);
        EXPECT_THAT(u.a.meldungen, ElementsAreArray({std::string(f.meldung)}));
        // a refused search counts no zeros
        EXPECT_THAT(u.regeln(), Not(Contains(HasSubstr("Nullstelle/n der Funktion ermittelt"))));
    }
    for (const char* term : {"7*x^2000+2*x^1050-8*x^863-3*x^41-7", "3*x^2000-2*x^1500+x^7-5"}) {
        Untersuchung u(term, B::berechneUntersuchung);
        ASSERT_TRUE(u.antwort) << term;
        EXPECT_THAT(u.liste(), Contains(Punkt{term[0] == '7' ? A::SattelpunktLR : A::SattelpunktRL, 0,
                                              term[0] == '7' ? -7.0L : -5.0L}))
            << term;
    }
}

TEST(Kurvendiskussion, ASaddleFoundOnlyAmongTheInflectionCandidatesIsKept)
{
    // The zero of f' was missed: the saddle point found by the second
    // derivative joins the extreme points instead of getting lost.
    Schritte s;
    auto f = baum("x^3");
    s.ersterTermTree = baum("3*x^2");
    s.zweiterTermTree = baum("6*x");
    TSortListe kandidaten, extrema;
    kandidaten.insert(new TTPunkt(TVektorR2{0, 0}, A::SchnittpunktXAchse, clBlue));
    bool anwendbar = true;
    s.wendepunkteKlassifizieren(*f, kandidaten, extrema, anwendbar);
    EXPECT_TRUE(kandidaten.empty());
    ASSERT_EQ(extrema.count(), 1);
    const auto& p = static_cast<const TTPunkt*>(extrema.getElemN(0))->punkt;
    EXPECT_EQ(p.art, A::SattelpunktRL);
    EXPECT_EQ(p.farbe, clGreen);
    EXPECT_TRUE(anwendbar);
}

// Saddle or inflection point where f is no polynomial: f' at the zero of
// f'' is 0 only within the rounding of its own terms, not below a fixed
// bound. sin(x/a)^3 + c*x has f'(0) = c and f'(pi*a) = c exactly, and f''
// changes its sign at both; with c = 0 they are saddle points, with a slope
// c that is 10^(-17) ... 10^(-25) of the size of f' around (at a = 10^(-9),
// 1 and 10^12) inflection points.
// An extremum is classified by f'' wherever f'' is not 0 within its
// rounding and the uncertainty of the place, at every scale of x and of
// the function: x*ln(x) scaled by 10^(-9) and 10^12, or with x scaled by
// 10^9, has its minimum by the same worked step.
TEST(Kurvendiskussion, SecondDerivativeDecidesAtEveryScale)
{
    const struct {
        const char* term;
        long double x, y;
    } faelle[] = {
        {"x*ln(x)", 0.36787944117144232160L, -0.36787944117144232160L},
        {"10^(-9)*x*ln(x)", 0.36787944117144232160L, -0.36787944117144232160e-9L},
        {"10^12*x*ln(x)", 0.36787944117144232160L, -0.36787944117144232160e12L},
        {"x*ln(10^(-9)*x)", 0.36787944117144232160e9L, -0.36787944117144232160e9L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, B::berechneExtremwerte, TDiskussion::nurExtremwerte);
        erwartePunkte(besonderePunkte(u), {{A::Tiefpunkt, f.x, f.y}}, f.term);
        const std::vector<std::string> r = u.regeln();
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const std::string& z) {
            return z.find("die zweite Ableitung positiv ist, liegt an dieser Stelle ein Tiefpunkt vor") !=
                   std::string::npos;
        }));
    }
}

TEST(Kurvendiskussion, TinySlopeAtAnInflectionPointIsASlope)
{
    const struct {
        const char* mitSteigung;
        const char* ohne;
        long double a;
    } faelle[] = {
        {"sin(x/10^(-9))^3+10^(-12)*x", "sin(x/10^(-9))^3", 1e-9L},
        {"sin(x)^3+10^(-17)*x", "sin(x)^3", 1},
        {"sin(x)^3+10^(-25)*x", "sin(x)^3", 1},
        {"sin(x/10^12)^3+10^(-30)*x", "sin(x/10^12)^3", 1e12L},
    };
    // the kind of the point at x (within the rounding of pi*a)
    auto artBei = [](const Untersuchung& u, long double x) {
        for (const Punkt& p : u.liste())
            if (p.art != A::SchnittpunktXAchse && p.art != A::SchnittpunktYAchse &&
                std::fabs(p.x - x) <= 1e-15L * std::fabs(x))
                return p.art;
        return A::SonstigerPunkt;
    };
    const long double pi = std::numbers::pi_v<long double>;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.mitSteigung);
        const Untersuchung mit(f.mitSteigung, B::berechneUntersuchung);
        ASSERT_TRUE(mit.antwort);
        EXPECT_EQ(artBei(mit, 0), A::WendepunktRL);
        EXPECT_EQ(artBei(mit, pi * f.a), A::WendepunktLR);
        const Untersuchung ohne(f.ohne, B::berechneUntersuchung);
        ASSERT_TRUE(ohne.antwort);
        EXPECT_EQ(artBei(ohne, 0), A::SattelpunktRL);
        EXPECT_EQ(artBei(ohne, pi * f.a), A::SattelpunktLR);
    }
    // the same in the numeric sketch of ordinary size
    const Untersuchung numerisch("sin(x)^3+10^(-17)*x", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig,
                                 "-1", "1");
    EXPECT_EQ(artBei(numerisch, 0), A::WendepunktRL);
    // f' = 3*sin(x)^2*cos(x) + 10^(-25) > 0 on [-1; 1]: no extreme or saddle
    // point, though f' is below 10^(-11) on a stretch around 0
    const Untersuchung steigend("sin(x)^3+10^(-25)*x", B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig,
                                "-1", "1");
    for (const Punkt& p : steigend.liste())
        EXPECT_TRUE(p.art == A::SchnittpunktXAchse || p.art == A::SchnittpunktYAchse || istWendeArt(p.art))
            << static_cast<int>(p.art) << " at " << static_cast<double>(p.x);
}

// The numeric sketch lists each place once, at the digits its searches
// reach relative to the place: a saddle point that Newton's method finds
// from both sides (once on 0, once 10^(-28) beside it) is one, while true
// saddle points 10^(-28) beside 0 or beside each other stay apart; a zero
// of even order beside a simple one is a zero. At 10^(-9), 1 and 10^12;
// references exact (the data are rational).
TEST(Kurvendiskussion, NumericSketchListsEachPlaceOnceAtItsOwnScale)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        std::vector<long double> nullstellen;
        std::vector<std::pair<A, long double>> punkte;
    } faelle[] = {
        {"x^3*(x-10^(-9))", "-1", "1", {0, 1e-9L},
         {{A::SattelpunktLR, 0}, {A::Tiefpunkt, 7.5e-10L}, {A::WendepunktRL, 5e-10L}}},
        {"x^3*(x-1)", "-5", "5", {0, 1}, {{A::SattelpunktLR, 0}, {A::Tiefpunkt, 0.75L}, {A::WendepunktRL, 0.5L}}},
        {"(x-10^(-28))^3*(x+1)", "-5", "5", {-1, 1e-28L},
         {{A::Tiefpunkt, -0.75L + 0.25e-28L}, {A::SattelpunktRL, 1e-28L}, {A::WendepunktLR, -0.5L + 0.5e-28L}}},
        {"(x-0,1)^2*(x-0,105)", "-5", "5", {0.1L, 0.105L},
         {{A::Hochpunkt, 0.1L}, {A::Tiefpunkt, 0.31L / 3}, {A::WendepunktRL, 0.305L / 3}}},
        {"(x-10^12)^2*(x-1,05*10^12)", "999999999500", "1000000000500", {1e12L}, {{A::Hochpunkt, 1e12L}}},
    };
    for (const auto& f : faelle) {
        const std::string was = std::string(f.term) + " in [" + f.links + "; " + f.rechts + "]";
        SCOPED_TRACE(was);
        Untersuchung u(f.term, B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, f.links, f.rechts);
        ASSERT_TRUE(u.antwort);
        std::vector<long double> nullstellen;
        std::vector<Punkt> punkte;
        for (const Punkt& p : u.liste())
            if (p.art == A::SchnittpunktXAchse)
                nullstellen.push_back(p.x);
            else if (p.art != A::SchnittpunktYAchse)
                punkte.push_back(p);
        EXPECT_EQ(nullstellen.size(), f.nullstellen.size());
        for (std::size_t i = 0; i < nullstellen.size() && i < f.nullstellen.size(); ++i)
            EXPECT_LE(std::fabs(nullstellen[i] - f.nullstellen[i]), 1e-15L * std::fabs(f.nullstellen[i]))
                << static_cast<double>(nullstellen[i]);
        EXPECT_EQ(punkte.size(), f.punkte.size()) << ::testing::PrintToString(punkte);
        for (std::size_t i = 0; i < punkte.size() && i < f.punkte.size(); ++i) {
            EXPECT_EQ(punkte[i].art, f.punkte[i].first) << "point " << i;
            EXPECT_LE(std::fabs(punkte[i].x - f.punkte[i].second), 1e-15L * std::fabs(f.punkte[i].second))
                << "point " << i << " at " << static_cast<double>(punkte[i].x);
        }
    }
}

}  // namespace

// A typed root of a polynomial, sqrt(P) or sqrt3(P): the zeros of f' and
// f'' come from the exact polynomial P, not from the derivative terms,
// whose numbers the simplifier rounds to 15 digits. f'' of
// sqrt3((x-a)*(x-b)) has no zero (its numerator's discriminant is
// -3(a-b)^2): between zeros 10^(-9) apart no candidate is left undecided.
// sqrt3(x^2+1) has its inflection points at -sqrt(3) and sqrt(3), sqrt(x^3-x)
// at sqrt(1+2/sqrt(3)) (the zero at minus that lies outside the domain).
TEST(Kurvendiskussion, RootsOfPolynomialsFromTheirExactRadicand)
{
    const long double w3 = std::sqrt(3.0L);
    const long double s = 1e-9L;
    const long double x0 = std::sqrt(1 + 2 / w3);
    // the zero of P' = 3x^2 - 2(a+1)x - a^2 at a = 10^12 below 0
    const long double hoch = (1e12L + 1 - std::sqrt(4e24L + 2e12L + 1)) / 3;
    const struct {
        const char* term;
        std::vector<Punkt> punkte;  // extreme and inflection points in list order
        bool zweiteOhneNull;        // f'' has no zero
    } faelle[] = {
        {"sqrt3((x-1)*(x-1-10^(-9)))",
         {{A::Tiefpunkt, 1 + s / 2, -std::cbrt(0.25L) * std::cbrt(s * s)},
          {A::WendepunktRL, 1, 0},
          {A::WendepunktLR, 1 + s, 0}},
         true},
        {"sqrt3((x-10^12)*(x-2*10^12))",
         {{A::Tiefpunkt, 1.5e12L, -std::cbrt(0.25L) * std::cbrt(1e24L)},
          {A::WendepunktRL, 1e12L, 0},
          {A::WendepunktLR, 2e12L, 0}},
         true},
        // a third zero far out: f'' has no zero; the rounded term shows two
        // near 10^12 +- 2*10^7
        {"sqrt3((x-10^12)*(x-10^12-1)*(x+10^12))",
         {{A::Hochpunkt, hoch, std::cbrt((hoch - 1e12L) * (hoch - 1e12L - 1) * (hoch + 1e12L))},
          {A::Tiefpunkt, 1e12L + 0.5L, -std::cbrt(0.25L * (2e12L + 0.5L))},
          {A::WendepunktLR, -1e12L, 0},
          {A::WendepunktRL, 1e12L, 0},
          {A::WendepunktLR, 1e12L + 1, 0}},
         true},
        {"sqrt3(x^2+1)",
         {{A::Tiefpunkt, 0, 1}, {A::WendepunktRL, -w3, std::cbrt(4.0L)}, {A::WendepunktLR, w3, std::cbrt(4.0L)}},
         false},
        {"sqrt(x^3-x)",
         {{A::Hochpunkt, -1 / w3, std::sqrt(2 / (3 * w3))}, {A::WendepunktRL, x0, std::sqrt(x0 * x0 * x0 - x0)}},
         false},
        // ordinary roots as before
        {"2*sqrt(4-x^2)", {{A::Hochpunkt, 0, 4}}, true},
        {"sqrt(x^2+1)/3", {{A::Tiefpunkt, 0, 1.0L / 3}}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, B::berechneUntersuchung);
        ASSERT_TRUE(u.antwort);
        erwartePunkte(besonderePunkte(u), f.punkte, f.term);
        EXPECT_THAT(u.regeln(), Not(Contains(HasSubstr("keine Entscheidung"))));
        EXPECT_EQ(u.m.keineNullstellenBerechnung.test(2), f.zweiteOhneNull);
    }
}

// A number with more digits than the exact reader computes: the sketch
// says before its first step that it works with the rounded value, also
// for 100,000 digits; a number it reads exactly gets no such line.
// A decimal too long to compute with exactly is refused with its own
// message when the term is read, quickly even for 100,000 digits; one of
// 1999 digits is taken exactly.
TEST(Kurvendiskussion, ANumberTooLongForExactWorkIsRefusedWithItsMessage)
{
    for (const std::size_t stellen : {2100U, 100000U}) {
        SCOPED_TRACE(stellen);
        TDiffMethoden m;
        AnalysisAnzeige a;
        a.grenzen("-5", "5");
        m.anzeige = &a;
        m.berechnungAnalysis = B::berechneUntersuchung;
        EXPECT_TRUE(m.aufbauen("x^2-0," + std::string(stellen, '4'), "", "x", 0, "LabeledEditFunktion",
                               m.funktionsTermtree)
                        .empty());
        ASSERT_EQ(a.meldungen.size(), 1U);
        EXPECT_THAT(a.meldungen[0], HasSubstr("Die Zahl hat zu viele Stellen, um exakt damit zu rechnen."));
    }
    Untersuchung genau("x^2-0," + std::string(1999, '4'), B::berechneUntersuchung);
    ASSERT_TRUE(genau.antwort);
    erwartePunkte(besonderePunkte(genau), {{A::Tiefpunkt, 0, -4.0L / 9}}, "points");
}

// The places of a constant function's gaps are places of the term: in the
// fraction form 10^(-17) is not written as 0.
// A gap beside which the evaluation gives 0/0 at every distance it tries
// (1-cos(h) is 0 in 80 bits for h below 10^(-10)) is still a gap: the
// expansion proves values on both sides. A domain that ends stays an end.
TEST(Kurvendiskussion, AGapWhereTheValuesBesideItRoundToZeroOverZeroIsListed)
{
    const struct {
        const char* term;
        const char* zeile;
    } faelle[] = {
        // (the solver's gaps 0 and 2π, and -2π of the even function; each
        // removable with the value 2)
        {"sin(x)^2/(1-cos(x))", "Definitionslücke/n liegt/liegen bei: -6,28318530717959 (hebbar) ; 0 (hebbar) ; "
                                "6,28318530717959 (hebbar)"},
        // (1+2π is no place the expansion is given exactly: its kind is not named)
        {"sin(x-1)^2/(1-cos(x-1))", "Definitionslücke/n liegt/liegen bei: 1 (hebbar) ; 7,28318530717959"},
        {"ln(x)/x", "Nahe 0 ist die Funktion nur rechts von 0 definiert: 0 ist keine Definitionslücke, sondern ein Rand des "
                    "Definitionsbereichs"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(B::berechneUntersuchung, f.term, "-5", "5");
        EXPECT_THAT(k.zeilen(), Contains(StartsWith(f.zeile)));
    }
}

TEST(Kurvendiskussion, AGapOfAConstantFunctionKeepsItsSmallPlace)
{
    TDiffMethoden m;
    AnalysisAnzeige a;
    a.grenzen("-5", "5");
    m.anzeige = &a;
    m.berechnungAnalysis = B::berechneUntersuchung;
    m.zahlDarstellung = TZahlDarstellung::alsBruch;
    ASSERT_FALSE(m.aufbauen("(x-10^(-17))/(x-10^(-17))", "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree)
                     .empty());
    std::string erste, zweite, dritte;
    std::unique_ptr<TSortListe> punkte;
    bool anwendbar = false, konstante = false;
    m.kurvendiskussion(*m.funktionsTermtree, TDiskussion::vollstaendig, false, m.grlinks, m.grrechts, erste, zweite,
                       dritte, punkte, anwendbar, konstante);
    EXPECT_TRUE(konstante);
    EXPECT_THAT(a.loesungsweg,
                Contains("Die Funktion ist bis auf die Stelle 10^(-17) konstant und wird daher nicht weiter untersucht"));
}

// The symbolic sketch lists the solver's solutions of a periodic equation
// for one period and its neighbours, and a term with a periodic part has
// more: the lines say so and why. The numeric sketch finds every point in
// its interval (references from mpmath at 40 digits).
TEST(Kurvendiskussion, APeriodicPartLeavesFurtherPointsThatTheSketchNames)
{
    const struct {
        const char* term;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"sin(x)+0,1*x^2",
         {"Es kann weitere Nullstellen der Funktion geben.",
          "Es kann weitere Nullstellen der 2. Ableitung und damit weitere Wendepunkte geben."}},
        {"x*sin(x)", {"Es kann weitere Nullstellen der Funktion geben."}},
        {"sin(x)",
         {"Es kann weitere Nullstellen der Funktion geben.",
          "Es kann weitere Nullstellen der 1. Ableitung und damit weitere Extrempunkte geben.",
          "Es kann weitere Nullstellen der 2. Ableitung und damit weitere Wendepunkte geben."}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(B::berechneUntersuchung, f.term, "-5", "5");
        for (const std::string& z : f.zeilen)
            EXPECT_TRUE(k.hat(z)) << z;
    }
    // (no such line where the solver's list is complete)
    const AnalysisKlick polynom(B::berechneUntersuchung, "x^3-3*x", "-5", "5");
    EXPECT_FALSE(polynom.hat("Es kann weitere"));

    Untersuchung u("sin(x)+0,1*x^2", B::berechneUntersuchungNumerisch);
    auto f = [](long double x) { return std::sin(x) + x * x / 10; };
    std::vector<Punkt> soll;
    for (const long double x : {-1.3064400083695109598L, 3.8374671064990487198L})
        soll.push_back({A::Tiefpunkt, x, f(x)});
    soll.insert(soll.begin() + 1, Punkt{A::Hochpunkt, 1.9773830293288409831L, f(1.9773830293288409831L)});
    soll.push_back({A::WendepunktRL, -3.3429505743801240299L, f(-3.3429505743801240299L)});
    soll.push_back({A::WendepunktLR, 0.20135792079033079146L, f(0.20135792079033079146L)});
    soll.push_back({A::WendepunktRL, 2.940234732799462447L, f(2.940234732799462447L)});
    erwartePunkte(besonderePunkte(u), soll, "extremes and inflection points in [-5; 5]");
    std::vector<long double> null;
    for (const Punkt& p : u.liste())
        if (p.art == A::SchnittpunktXAchse)
            null.push_back(p.x);
    ASSERT_EQ(null.size(), 2u);
    EXPECT_TRUE(nahe(null[0], -2.4794818335413443606L));
    EXPECT_EQ(null[1], 0);
}

// f' = -(e^x-1)/(e^x-x-2)^2 is 0 throughout |x| < 5*10^(-20), where e^x
// rounds to 1: the data fix the place only to that stretch, and 0, where
// f' is 0, is the place (it was shown at 4,07*10^(-20)). The same at
// 10^(-9), and beside 10^12 (the numeric sketch's interval is at most 1000
// long), where the place is 10^12.
TEST(Kurvendiskussion, AnExtremeInAStretchWhereFPrimeRoundsToZeroLiesAtZero)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        long double x;
    } faelle[] = {
        {"1/(e^x-x-2)", "-1", "1", 0},
        {"1/(e^(x/10^(-9))-x/10^(-9)-2)", "-10^(-9)", "10^(-9)", 0},
        {"1/(e^(x-10^12)-(x-10^12)-2)", "10^12-1", "10^12+1", 1e12L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term, B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, f.links, f.rechts);
        const std::vector<Punkt> p = besonderePunkte(u);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].art, A::Hochpunkt);
        EXPECT_EQ(p[0].x, f.x);
        EXPECT_TRUE(nahe(p[0].y, -1));
    }
}

// The cosine of 10^4000 cannot be computed from its 80-bit value, which is
// only the number rounded (cos(10^4000) = -0,8734..., the rounded argument
// gave 0,8245): the sketch refuses the term as every tab refuses an amount
// beyond the range. A large argument that 80 bits hold exactly stays.
TEST(Kurvendiskussion, ATrigonometricFunctionOfANumberBeyondTheRangeIsRefused)
{
    for (const B aufgabe : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch})
        for (const char* term : {"x+cos(10^4000)", "sin(-10^4000)*x", "x^2+tan(10^301)"}) {
            SCOPED_TRACE(term);
            const AnalysisKlick k(aufgabe, term, "-5", "5");
            EXPECT_TRUE(k.hat(zahlBereichMeldung));
            EXPECT_FALSE(k.hat("Es wurden folgende Punkte"));
        }
    const AnalysisKlick gross(B::berechneUntersuchung, "x+cos(10^20)", "-5", "5");
    EXPECT_FALSE(gross.hat(zahlBereichMeldung));
    EXPECT_TRUE(gross.hat("Es wurden folgende Punkte"));
}

// Distinct gaps that the tab's 15 digits write alike are written with the
// fewest digits that part them, rounded once, at every scale.
TEST(Kurvendiskussion, GapsThatRoundAlikeAreWrittenWithTheDigitsThatPartThem)
{
    const std::string pol = " (Polstelle mit Vorzeichenwechsel)";
    const struct {
        const char* term;
        B aufgabe;
        const char* links;
        const char* rechts;
        std::string zeile;
    } faelle[] = {
        {"1/((x-1)*(x-1-6*10^(-16)))", B::berechneUntersuchung, "-5", "5", "1" + pol + " ; 1,000000000000001" + pol},
        {"1/((x-1)*(x-1-6*10^(-16)))", B::berechneUntersuchungNumerisch, "-5", "5",
         "1" + pol + " ; 1,000000000000001" + pol},
        {"1/((x-10^(-9))*(x-10^(-9)-6*10^(-25)))", B::berechneUntersuchung, "-5", "5",
         "0,000000001" + pol + " ; 0,000000001000000000000001" + pol},
        {"1/((x-10^12)*(x-10^12-6*10^(-4)))", B::berechneUntersuchungNumerisch, "10^12-5", "10^12+5",
         "1000000000000" + pol + " ; 1000000000000,001" + pol},
        // (a gap of a transcendental part beside a typed one)
        {"1/(sin(x-1)*(x-1-6*10^(-16)))", B::berechneUntersuchung, "-5", "5",
         "1" + pol + " ; 1,000000000000001" + pol + " ; 4,14159265358979" + pol},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(f.aufgabe, f.term, f.links, f.rechts);
        EXPECT_THAT(k.zeilen(), Contains("Definitionslücke/n liegt/liegen bei: " + f.zeile));
    }
}

// The cosine of a typed argument that 80 bits round (10^30) is that of the
// exact argument, rounded once: the sketch of x+cos(10^30) has its zero at
// -cos(10^30) = 0,99593119440539570239 (the rounded argument gave a number
// of no relation to it), at 10^(-9), 1 and beside 10^12. Reference from
// mpmath. An argument whose value is not known to a unit (pi*10^30) is
// refused with its message.
TEST(Kurvendiskussion, TheCosineOfALargeTypedArgumentIsThatOfItsExactValue)
{
    const long double c = -0.9959311944053957023942486L;
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        long double a;
        long double b;
    } faelle[] = {
        {"x+cos(10^30)", "-5", "5", 1, 0},
        {"x*10^9+cos(10^30)", "-5*10^(-9)", "5*10^(-9)", 1e-9L, 0},
        {"x-10^12+cos(10^30)", "10^12-5", "10^12+5", 1, 1e12L},
    };
    for (const auto& f : faelle)
        for (const B aufgabe : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch}) {
            SCOPED_TRACE(f.term);
            Untersuchung u(f.term, aufgabe, TDiskussion::vollstaendig, f.links, f.rechts);
            const long double soll = -c * f.a + f.b;
            std::vector<long double> null;
            for (const Punkt& p : u.liste())
                if (p.art == A::SchnittpunktXAchse)
                    null.push_back(p.x);
            ASSERT_EQ(null.size(), 1u);
            EXPECT_LE(std::fabs(null[0] - soll), 4 * std::numeric_limits<long double>::epsilon() * soll)
                << static_cast<double>(null[0] - f.b);
        }
    for (const B aufgabe : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch}) {
        const AnalysisKlick k(aufgabe, "x+cos(pi*10^30)", "-5", "5");
        EXPECT_TRUE(k.hat(TTermTree::errorText(fehlerWinkelArgument)));
        EXPECT_FALSE(k.hat("Es wurden folgende Punkte"));
    }
}

// The high point 1+3*10^(-16) between the gaps 1 and 1+6*10^(-16) of
// 1/((x-1)*(x-1-6*10^(-16))) was written "1", the place of a gap: it is
// written with the digits that part it from both, at every scale, in the
// sketch and in the numeric one.
TEST(Kurvendiskussion, AnExtremeBetweenGapsThatRoundAlikeIsWrittenWithTheDigitsThatPartIt)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        const char* stelle;
    } faelle[] = {
        {"1/((x-1)*(x-1-6*10^(-16)))", "-5", "5", "(1,0000000000000003;"},
        {"1/((x-10^(-9))*(x-10^(-9)-6*10^(-25)))", "-5*10^(-9)", "5*10^(-9)", "(0,0000000010000000000000003;"},
        {"1/((x-10^12)*(x-10^12-6*10^(-4)))", "10^12-5", "10^12+5", "(1000000000000,0003;"},
    };
    for (const auto& f : faelle)
        for (const B aufgabe : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch}) {
            SCOPED_TRACE(f.term);
            const AnalysisKlick k(aufgabe, f.term, f.links, f.rechts);
            EXPECT_THAT(k.zeilen(), Contains(AllOf(StartsWith(f.stelle), EndsWith(" Hochpunkt"))));
        }
}

// The gap 1+10^(-18) of (x-1)/(x-1-10^(-18)) was written "1", as its
// zero (1;0): the gap line writes it with the digits that part it from
// the zero, at every scale, in the sketch and in the numeric one; the
// zero keeps its text.
TEST(Kurvendiskussion, AGapThatRoundsLikeAZeroIsWrittenWithTheDigitsThatPartIt)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        const char* null;
        const char* luecke;
    } faelle[] = {
        {"(x-1)/(x-1-10^(-18))", "0", "2", "1", "1,000000000000000001"},
        {"(x-10^(-9))/(x-10^(-9)-10^(-27))", "0", "2*10^(-9)", "0,000000001", "0,000000001000000000000000001"},
        {"(x-10^12)/(x-10^12-10^(-6))", "10^12-1", "10^12+1", "1000000000000", "1000000000000,000001"},
    };
    for (const auto& f : faelle)
        for (const B aufgabe : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch}) {
            SCOPED_TRACE(f.term);
            const AnalysisKlick k(aufgabe, f.term, f.links, f.rechts);
            EXPECT_THAT(k.zeilen(), Contains("(" + std::string(f.null) + ";0) Schnittpunkt mit der x-Achse"));
            EXPECT_THAT(k.zeilen(),
                        Contains(StartsWith("Definitionslücke/n liegt/liegen bei: " + std::string(f.luecke) + " (")));
        }
    // (the extremes 1 and 1+2*10^(-18) of (x-1)^2/(x-1-10^(-18)) on both
    // sides of the gap)
    for (const B aufgabe : {B::berechneUntersuchung, B::berechneUntersuchungNumerisch}) {
        const AnalysisKlick k(aufgabe, "(x-1)^2/(x-1-10^(-18))", "0", "2");
        EXPECT_THAT(k.zeilen(), Contains(StartsWith("Definitionslücke/n liegt/liegen bei: 1,000000000000000001 (")));
        EXPECT_THAT(k.zeilen(), Contains(StartsWith("(1,000000000000000002;")));
        EXPECT_THAT(k.zeilen(), Contains(StartsWith("(1;0)")));
    }
}

// The zero 1 of sin(x-1)/(x-1-10^(-17)) lies 10^(-17) beside its pole:
// the function is about 1 on both sides of the pair, Newton's search never
// came near, and the numeric sketch listed no zero. The zeros of the
// numerator's factors that are no gaps are listed, with the digits that
// part them from the gap, and the gap with those that part it from the
// zero; the mirrored term has its zero beside the pole of its denominator.
// A zero found at the pole's rounding gives way to the numerator's.
// At every scale, within a second. A zero of the numerator at a gap is
// none: sin(x-1)/(x-1) has no zero on [0;2].
TEST(Kurvendiskussion, TheNumericSketchListsAZeroOfTheNumeratorBesideAPole)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        const char* null;
        const char* luecke;
    } faelle[] = {
        {"sin(x-1)/(x-1-10^(-17))", "0", "2", "1", "1,00000000000000001"},
        {"sin((x-10^(-9))*10^9)/(x-10^(-9)-10^(-26))", "0", "2*10^(-9)", "0,000000001",
         "0,00000000100000000000000001"},
        {"sin(x-10^12)/(x-10^12-10^(-5))", "10^12-1", "10^12+1", "1000000000000", "1000000000000,00001"},
        {"(x-1-10^(-17))/sin(x-1)", "0", "2", "1,00000000000000001", "1"},
        {"(x-10^(-9)-10^(-26))/sin((x-10^(-9))*10^9)", "0", "2*10^(-9)", "0,00000000100000000000000001",
         "0,000000001"},
        {"(x-10^12-10^(-5))/sin(x-10^12)", "10^12-1", "10^12+1", "1000000000000,00001", "1000000000000"},
        // (a second zero of the numerator, far from the pole, once)
        {"sin(x-1)*(x-3)/(x-1-10^(-17))", "0", "4", "1", "1,00000000000000001"},
        // (the squared numerator leaves the pole a residue of 10^(-34): f
        // is -4*10^(-15) at the pole rounded, and the zero was listed there)
        {"sin(x-1)^2/(x-1-10^(-17))", "0", "2", "1", "1,00000000000000001"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        AnalysisKlick k(B::berechneUntersuchungNumerisch, f.term, f.links, f.rechts);
        const std::vector<std::string> z = k.zeilen();
        EXPECT_THAT(z, Contains("(" + std::string(f.null) + ";0) Schnittpunkt mit der x-Achse"));
        EXPECT_THAT(z, Contains(StartsWith("Definitionslücke/n liegt/liegen bei: " + std::string(f.luecke) +
                                           " (Polstelle mit Vorzeichenwechsel)")));
        EXPECT_EQ(std::count_if(z.begin(), z.end(),
                                [](const std::string& s) {
                                    return s.find("Schnittpunkt mit der x-Achse") != std::string::npos;
                                }),
                  std::string(f.term).find("(x-3)") != std::string::npos ? 2 : 1);
        EXPECT_THAT(k.regeln(), Contains(AllOf(HasSubstr("im Zähler ist keine Definitionslücke (die nächste liegt bei " +
                                                          std::string(f.luecke) + ")"),
                                               HasSubstr("Die Nullstelle " + std::string(f.null) + " des Faktors"))));
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit);
    }
    const AnalysisKlick k(B::berechneUntersuchungNumerisch, "sin(x-1)/(x-1)", "0", "2");
    EXPECT_THAT(k.zeilen(), Contains("Definitionslücke/n liegt/liegen bei: 1 (hebbar)"));
    EXPECT_THAT(k.zeilen(), Not(Contains(HasSubstr("Schnittpunkt mit der x-Achse"))));
}

// The numeric zeros task finds the same zeros of a numerator factor beside
// a pole as the sketch: Newton's search on sin(x-1)/(x-1-10^(-17)) found
// none, and the task said it could find no zero. A zero that reads like
// the gap beside it is written with the digits that part them; one that
// Newton's search left anywhere on the stretch where the rounding leaves
// f 0 gives way to the factor's own (sin((x-10^(-9))*10^9)^2/
// (x-10^(-9)-10^(-26)) was listed at 0,00000000099999999999999999). A
// zero of the numerator at a gap is still none.
TEST(Kurvendiskussion, TheNumericZerosTaskListsAZeroOfTheNumeratorBesideAPole)
{
    const std::string kopf = "Folgende Nullstelle/n konnte/n mit dem Newton-Verfahren ermittelt werden:";
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"sin(x-1)/(x-1-10^(-17))", "0", "2", {kopf, "1"}},
        {"sin((x-10^(-9))*10^9)/(x-10^(-9)-10^(-26))", "0", "2*10^(-9)", {kopf, "0,000000001"}},
        {"sin(x-10^12)/(x-10^12-10^(-5))", "10^12-1", "10^12+1", {kopf, "1000000000000"}},
        {"(x-1-10^(-17))/sin(x-1)", "0", "2", {kopf, "1,00000000000000001"}},
        {"(x-10^12-10^(-5))/sin(x-10^12)", "10^12-1", "10^12+1", {kopf, "1000000000000,00001"}},
        {"sin((x-10^(-9))*10^9)^2/(x-10^(-9)-10^(-26))", "0", "2*10^(-9)", {kopf, "0,000000001"}},
        {"sin(x-1)*(x-3)/(x-1-10^(-17))", "0", "4", {kopf, "1", "3"}},
        {"sin(x-1)/(x-1)", "0", "2", {"Es konnten keine Nullstellen mit dem Newton-Verfahren ermittelt werden"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(B::berechneNullstellenNumerisch, f.term, f.links, f.rechts);
        EXPECT_EQ(k.a.ergebnisse, f.zeilen);
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit);
    }
}

// A numerator factor that is a power u^n has its zeros where its base u is
// 0 or changes its sign, though its own value there is only rounding and
// keeps its sign: (x-1-10^(-17))^2/sin(x-1) is 10^(-21) at the zero of its
// base, 10^(-17) beside the pole 1, and neither the sketch nor the zeros
// task listed it. The sketch lists the zero and the gap apart, the task
// the zero; at every scale. (At 10^(-9) the task's tree leaves
// (x-10^(-9)-10^(-26))^2/sin((x-10^(-9))*10^9) without a value at its zero:
// the difference x-10^(-9) there lies within the rounding of its operands.)
TEST(Kurvendiskussion, AZeroOfThePowerOfANumeratorFactorBesideAPoleIsListed)
{
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        const char* null;
        const char* luecke;
        bool aufgabe;
    } faelle[] = {
        {"(x-1-10^(-17))^2/sin(x-1)", "0", "2", "1,00000000000000001", "1 (Polstelle mit", true},
        {"(x-1-10^(-17))^3/sin(x-1)", "0", "2", "1,00000000000000001", "1 (Polstelle mit", true},
        {"sin(x-1)^2/(x-1-10^(-17))^2", "0", "2", "1", "1,00000000000000001 (Polstelle ohne", true},
        {"(x-10^(-9)-10^(-26))^2/sin((x-10^(-9))*10^9)", "0", "2*10^(-9)", "0,00000000100000000000000001",
         "0,000000001 (Polstelle mit", false},
        {"sin((x-10^(-9))*10^9)^2/(x-10^(-9)-10^(-26))^2", "0", "2*10^(-9)", "0,000000001",
         "0,00000000100000000000000001 (Polstelle ohne", true},
        {"(x-10^12-10^(-5))^2/sin(x-10^12)", "10^12-1", "10^12+1", "1000000000000,00001",
         "1000000000000 (Polstelle mit", true},
        {"(x-10^12-10^(-5))^3/sin(x-10^12)", "10^12-1", "10^12+1", "1000000000000,00001",
         "1000000000000 (Polstelle mit", true},
        {"sin(x-10^12)^2/(x-10^12-10^(-5))^2", "10^12-1", "10^12+1", "1000000000000",
         "1000000000000,00001 (Polstelle ohne", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(B::berechneUntersuchungNumerisch, f.term, f.links, f.rechts);
        const std::vector<std::string> z = k.zeilen();
        EXPECT_THAT(z, Contains("(" + std::string(f.null) + ";0) Schnittpunkt mit der x-Achse"));
        EXPECT_THAT(z, Contains(StartsWith("Definitionslücke/n liegt/liegen bei: " + std::string(f.luecke))));
        EXPECT_EQ(std::count_if(z.begin(), z.end(),
                                [](const std::string& s) {
                                    return s.find("Schnittpunkt mit der x-Achse") != std::string::npos;
                                }),
                  1);
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit);
        if (!f.aufgabe)
            continue;
        const AnalysisKlick n(B::berechneNullstellenNumerisch, f.term, f.links, f.rechts);
        EXPECT_EQ(n.a.ergebnisse,
                  (std::vector<std::string>{"Folgende Nullstelle/n konnte/n mit dem Newton-Verfahren ermittelt werden:",
                                            f.null}));
        EXPECT_LE(n.sekunden, 1.0 * RechenUhr::langsamkeit);
    }
}

// The numeric sketch of 1/(sin(x-1)*(x-1-6*10^(-16))) on [0;2] finds both
// gaps, although the denominator is negative only between its zeros 1 and
// 1+6*10^(-16); at every scale. The function has no zero: Newton's search
// settled 2*10^(-18) below the gap 1, where the sign changes across the
// pole, and listed a zero there.
TEST(Kurvendiskussion, TheNumericSketchFindsTheGapsOfEachFactorOfADenominator)
{
    const std::string pol = " (Polstelle mit Vorzeichenwechsel)";
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        std::string zeile;
    } faelle[] = {
        {"1/(sin(x-1)*(x-1-6*10^(-16)))", "0", "2", "1" + pol + " ; 1,000000000000001" + pol},
        {"1/(sin((x-10^(-9))*10^9)*(x-10^(-9)-6*10^(-25)))", "0", "2*10^(-9)",
         "0,000000001" + pol + " ; 0,000000001000000000000001" + pol},
        {"1/(sin(x-10^12)*(x-10^12-6*10^(-4)))", "10^12-1", "10^12+1", "1000000000000" + pol + " ; 1000000000000,001" + pol},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        const AnalysisKlick k(B::berechneUntersuchungNumerisch, f.term, f.links, f.rechts);
        EXPECT_THAT(k.zeilen(), Contains("Definitionslücke/n liegt/liegen bei: " + f.zeile));
        EXPECT_THAT(k.zeilen(), Not(Contains(HasSubstr("Schnittpunkt mit der x-Achse"))));
    }
}

// A double zero of a typed polynomial that is not written as a power, and
// has no closed form: the numeric sketch takes the zeros of f, f' and f''
// from the exact coefficients, whose square-free parts decide the double
// zero (Newton's search had it 8*10^(-12) beside its place, where the
// minimum lay right). (x^3-x-1)^2 multiplied out, at 10^(-9) and 1, and
// in powers of x-10^12 beside 10^12; references from mpmath.
TEST(Kurvendiskussion, ADoubleZeroOfATypedPolynomialLiesAtItsPlaceInTheNumericSketch)
{
    const long double r = 1.324717957244746025960908854478097340734L;
    const long double w1 = 0.5773502691896257645091487805019574556476L;
    const long double i1 = 0.1323836545824668683981087913016968824392741L;
    const long double i2 = 1.057639987780190384466610097865115234127132L;
    auto f = [](long double x) {
        const long double u = x * x * x - x - 1;
        return u * u;
    };
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        long double a;
        long double c;
    } faelle[] = {
        {"x^6-2*x^4-2*x^3+x^2+2*x+1", "-5", "5", 1, 0},
        {"10^54*x^6-2*10^36*x^4-2*10^27*x^3+10^18*x^2+2*10^9*x+1", "-5*10^(-9)", "5*10^(-9)", 1e-9L, 0},
        {"(x-10^12)^6-2*(x-10^12)^4-2*(x-10^12)^3+(x-10^12)^2+2*(x-10^12)+1", "10^12-5", "10^12+5", 1, 1e12L},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.term);
        Untersuchung u(fall.term, B::berechneUntersuchungNumerisch, TDiskussion::vollstaendig, fall.links,
                       fall.rechts);
        const long double ulp = std::numeric_limits<long double>::epsilon() * (r * fall.a + fall.c);
        std::vector<long double> null;
        for (const Punkt& p : u.liste())
            if (p.art == A::SchnittpunktXAchse)
                null.push_back(p.x);
        ASSERT_EQ(null.size(), 1u);
        EXPECT_LE(std::fabs(null[0] - (r * fall.a + fall.c)), 2 * ulp) << static_cast<double>(null[0] - fall.c);
        // (beside 10^12 a place is known to 1,2*10^(-7), and the value
        // shown is that at the place)
        const std::vector<Punkt> soll = {{A::Tiefpunkt, -w1, f(-w1)},
                                         {A::Hochpunkt, w1, f(w1)},
                                         {A::Tiefpunkt, r, 0},
                                         {A::WendepunktLR, i1, f(i1)},
                                         {A::WendepunktRL, i2, f(i2)}};
        const std::vector<Punkt> ist = besonderePunkte(u);
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            EXPECT_EQ(ist[i].art, soll[i].art) << i;
            EXPECT_LE(std::fabs(ist[i].x - (soll[i].x * fall.a + fall.c)), 2 * ulp) << i;
            EXPECT_NEAR(static_cast<double>(ist[i].y), static_cast<double>(soll[i].y), fall.c != 0 ? 1e-6 : 1e-15)
                << i;
        }
        EXPECT_EQ(ist[2].x, null[0]);
    }
}

}  // namespace test_diffUnit_kurvendiskussionTest
