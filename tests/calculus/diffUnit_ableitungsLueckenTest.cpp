#include "calculus/diffUnit.h"

#include "tests/calculus/punktListen.h"
#include "tests/calculus/analysisAufgabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_diffUnit_ableitungsLueckenTest {

namespace {

using B = TBerechnungAnalysis;
using A = TPunktArt;

// One curve sketch as the tab runs it (abs is refused by the tab but built
// all the same: it stands for what derivatives hold).
struct Skizze {
    TDiffMethoden m;
    AnalysisAnzeige a;
    std::unique_ptr<TSortListe> punkte;
    bool antwort = false;

    Skizze(const std::string& term, bool numerisch, const std::string& links, const std::string& rechts)
    {
        m.anzeige = &a;
        a.grenzen(links, rechts);
        m.berechnungAnalysis = numerisch ? B::berechneUntersuchungNumerisch : B::berechneUntersuchung;
        m.aufbauen(term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree);
        if (m.funktionsTermtree == nullptr)
            return;
        std::string erste, zweite, dritte;
        bool anwendbar = false;
        bool konstante = false;
        antwort = m.kurvendiskussion(*m.funktionsTermtree, TDiskussion::vollstaendig, numerisch, m.grlinks,
                                     m.grrechts, erste, zweite, dritte, punkte, anwendbar, konstante);
    }

    // The extreme, saddle and inflection points in list order.
    std::vector<Punkt> besondere() const
    {
        std::vector<Punkt> v;
        for (const Punkt& p : punkte != nullptr ? punkteAus(*punkte) : std::vector<Punkt>{})
            if (p.art != A::SchnittpunktXAchse && p.art != A::SchnittpunktYAchse)
                v.push_back(p);
        return v;
    }
};

// Within 10^(-12) of the value's own size (the places lie 10^(-9) of it
// apart), or of the scale where the value is 0.
bool nahe(long double ist, long double soll, long double skala)
{
    return std::fabs(ist - soll) <= 1e-12L * std::max(std::fabs(soll), skala);
}

struct Fall {
    std::string term;
    const char* links;
    const char* rechts;
    long double skalaX, skalaY;
    std::vector<Punkt> punkte;
};

void pruefen(const Fall& f, bool numerisch)
{
    SCOPED_TRACE(f.term + (numerisch ? " numerisch" : " algebraisch"));
    Skizze s(f.term, numerisch, f.links, f.rechts);
    ASSERT_TRUE(s.antwort);
    std::vector<Punkt> ist = s.besondere();
    std::vector<Punkt> soll = f.punkte;
    // (the numeric sketch lists its points by position)
    const auto nachX = [](const Punkt& a, const Punkt& b) { return a.x < b.x; };
    std::sort(ist.begin(), ist.end(), nachX);
    std::sort(soll.begin(), soll.end(), nachX);
    ASSERT_EQ(ist.size(), soll.size()) << ::testing::PrintToString(ist);
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_EQ(ist[i].art, soll[i].art) << i;
        EXPECT_TRUE(nahe(ist[i].x, soll[i].x, f.skalaX)) << i << " x " << static_cast<double>(ist[i].x);
        EXPECT_TRUE(nahe(ist[i].y, soll[i].y, f.skalaY)) << i << " y " << static_cast<double>(ist[i].y);
    }
}

}  // namespace

// The cube root and the amount of (x-s)*(x-2s) at s = 10^(-9), 1 and
// 10^12, the numeric sketch where its interval is searched within a click:
// the low point between the zeros and the inflection points with vertical
// tangents at both (the cube root), the corners as low points with the
// high point between them (the amount). Points from the closed forms:
// the low point of the cube root at 1,5s is -sqrt3(s^2/4), the high
// point of the amount s^2/4.
TEST(AbleitungsLuecken, CubeRootAndAmountOfTwoZerosAtEveryScale)
{
    const long double tief = -std::cbrt(0.25L);
    const struct {
        const char* s;
        long double wert;
        const char* rechts;  // of the numeric sketch's interval [0; rechts], none where empty
    } skalen[] = {{"10^(-9)", 1e-9L, "1"}, {"1", 1, "3"}, {"10^12", 1e12L, ""}};
    for (const auto& k : skalen) {
        const std::string s = k.s;
        const long double w = k.wert;
        const Fall faelle[] = {
            {"sqrt3((x-" + s + ")*(x-2*" + s + "))", "0", k.rechts, w, std::cbrt(w * w),
             {{A::Tiefpunkt, 1.5L * w, tief * std::cbrt(w * w)}, {A::WendepunktRL, w, 0}, {A::WendepunktLR, 2 * w, 0}}},
            {"abs((x-" + s + ")*(x-2*" + s + "))", "0", k.rechts, w, w * w,
             {{A::Tiefpunkt, w, 0}, {A::Hochpunkt, 1.5L * w, w * w / 4}, {A::Tiefpunkt, 2 * w, 0}}},
        };
        for (const Fall& f : faelle)
            for (const bool numerisch : {false, true})
                if (!numerisch || *k.rechts != '\0')
                    pruefen(f, numerisch);
    }
}

// The cube root of (x-1)*(x-1-10^(-9)): its derivatives multiplied out
// hold 1,000000001-2,000000001*x+x^2, which between the two zeros is only
// the rounding of its summands; the signs beside the zeros and between
// them come from the derivatives as the rules give them. The inflection
// points with vertical tangents at both zeros lie on the x-axis, the low
// point between them is -sqrt3(10^(-18)/4).
TEST(AbleitungsLuecken, CubeRootOfTwoZerosCloseTogetherBesideOne)
{
    const long double s = 1e-9L;
    pruefen({"sqrt3((x-1)*(x-1-10^(-9)))", "-3", "3", 1, std::cbrt(s * s),
             {{A::Tiefpunkt, 1 + s / 2, -std::cbrt(0.25L) * std::cbrt(s * s)},
              {A::WendepunktRL, 1, 0},
              {A::WendepunktLR, 1 + s, 0}}},
            false);
}

// A zero of f' at 0 beside a corner at s: two places, not one, however
// small s. f = x^2*|x-s| has the low points (0; 0) and (s; 0), the high
// point (2s/3; 4s^3/27) between them and the inflection point
// (s/3; 2s^3/27).
TEST(AbleitungsLuecken, ZeroOfTheSlopeAtZeroBesideACorner)
{
    const struct {
        const char* s;
        long double wert;
    } skalen[] = {{"10^(-9)", 1e-9L}, {"10^(-5)", 1e-5L}, {"1", 1}};
    for (const auto& k : skalen) {
        const long double w = k.wert;
        const Fall f{"x^2*abs(x-" + std::string(k.s) + ")", "-1", "2", w, w * w * w,
                     {{A::Tiefpunkt, 0, 0},
                      {A::WendepunktLR, w / 3, 2 * w * w * w / 27},
                      {A::Hochpunkt, 2 * w / 3, 4 * w * w * w / 27},
                      {A::Tiefpunkt, w, 0}}};
        for (const bool numerisch : {false, true})
            pruefen(f, numerisch);
    }
}

// Two corners 2d apart, at c = 10^(-9), 1 and 10^12 with d a tiny part of
// c: f = 2|x-c| - 2|x-c-2d| - x falls, rises between the corners and falls
// beyond them, so c is a low point and c+2d a high point. The probes beside
// a corner stay within half the distance to the other at every scale (a
// probe beyond it sees f' fall again and drops the corner).
TEST(AbleitungsLuecken, CornersCloseTogetherAtEveryScale)
{
    const struct {
        const char* c;
        const char* d;
        long double cw, dw;
        const char* links;
        const char* rechts;
    } skalen[] = {{"10^(-9)", "10^(-9)", 1e-9L, 1e-9L, "-1", "1"},
                  {"1", "10^(-9)", 1, 1e-9L, "0", "2"},
                  {"10^12", "10^(-2)", 1e12L, 1e-2L, "999999999999", "1000000000001"}};
    for (const auto& k : skalen) {
        const std::string c = k.c;
        const std::string d = k.d;
        const long double cw = k.cw;
        const long double dw = k.dw;
        const Fall f{"2*abs(x-" + c + ")-2*abs(x-" + c + "-2*" + d + ")-x", k.links, k.rechts, dw, dw,
                     {{A::Tiefpunkt, cw, -4 * dw - cw}, {A::Hochpunkt, cw + 2 * dw, 2 * dw - cw}}};
        for (const bool numerisch : {false, true})
            pruefen(f, numerisch);
    }
}

// A corner whose slopes differ by 2*10^(-13) of their size is a corner: f'
// jumps there, which the worked solution names, though it keeps its sign.
TEST(AbleitungsLuecken, ASmallJumpOfTheSlopeIsAJump)
{
    for (const bool numerisch : {false, true}) {
        Skizze s("x+10^(-13)*abs(x-1)", numerisch, "0", "2");
        ASSERT_TRUE(s.antwort);
        EXPECT_TRUE(s.besondere().empty());
        const std::vector<std::string> zeilen = textZeilen(s.m.regelliste);
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                            "f' ist an der Stelle x = 1 nicht stetig; f' wechselt dort nicht das Vorzeichen, also "
                            "liegt dort kein Extrempunkt vor."),
                  zeilen.end())
            << numerisch;
    }
}

}  // namespace test_diffUnit_ableitungsLueckenTest
