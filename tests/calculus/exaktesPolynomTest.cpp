// Typed polynomials worked on with their exact coefficients: the reader of
// the typed text, the real zeros each once with its multiplicity, and the
// curve sketch of polynomials with multiple zeros at decimals and at years,
// typed factored and multiplied out.

#include "calculus/exaktesPolynom.h"

#include "core/exakteZahl.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/punktListen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace test_exaktesPolynomTest {

namespace {

using B = TBerechnungAnalysis;
using A = TPunktArt;
using ::testing::Contains;
using ::testing::Not;

mpq_class q(const std::string& dezimal)
{
    const auto w = exakterBruch(dezimal);
    EXPECT_TRUE(w.has_value()) << dezimal;
    return w.value_or(mpq_class(0));
}

// The product of (x - r)^m over the factors, reference coefficients built
// here with GMP.
TPolynomQ produktAus(const std::vector<std::pair<std::string, int>>& faktoren, const TPolynomQ& rest = {1})
{
    TPolynomQ p = rest;
    for (const auto& [r, m] : faktoren)
        for (int i = 0; i < m; ++i) {
            TPolynomQ n(p.size() + 1, mpq_class(0));
            for (std::size_t k = 0; k < p.size(); ++k) {
                n[k + 1] += p[k];
                n[k] -= q(r) * p[k];
            }
            p = n;
        }
    return p;
}

// A terminating decimal in the program's format ("-0,343"); any other
// fraction as a bracketed quotient ("(1/9)").
std::string dezimal(const mpq_class& w)
{
    mpz_class rest = w.get_den();
    for (const unsigned long p : {2UL, 5UL})
        while (mpz_divisible_ui_p(rest.get_mpz_t(), p))
            mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), p);
    if (rest != 1)
        return "(" + w.get_str() + ")";
    mpz_class z = abs(w.get_num());
    mpz_class d = w.get_den();
    int nachKomma = 0;
    while (d != 1) {
        mpq_class m(z * 10, d);
        m.canonicalize();
        z = m.get_num();
        d = m.get_den();
        ++nachKomma;
    }
    std::string s = z.get_str();
    if (nachKomma > 0) {
        if (static_cast<int>(s.size()) <= nachKomma)
            s = std::string(static_cast<std::size_t>(nachKomma) + 1 - s.size(), '0') + s;
        s.insert(s.size() - static_cast<std::size_t>(nachKomma), ",");
    }
    return (w < 0 ? "-" : "") + s;
}

// The polynomial multiplied out as a pupil types it.
std::string ausmultipliziert(const TPolynomQ& p)
{
    std::string s;
    for (std::size_t i = p.size(); i-- > 0;) {
        if (p[i] == 0)
            continue;
        const std::string k = dezimal(abs(p[i]));
        s += p[i] < 0 ? "-" : s.empty() ? "" : "+";
        const std::string potenz = i == 0 ? "" : i == 1 ? "x" : "x^" + std::to_string(i);
        s += i == 0 ? k : (k == "1" ? potenz : k + "*" + potenz);
    }
    return s;
}

std::string faktorisiert(const std::vector<std::pair<std::string, int>>& faktoren)
{
    std::string s;
    for (const auto& [r, m] : faktoren) {
        const bool negativ = r[0] == '-';
        s += (s.empty() ? "" : "*") + std::string("(x") + (negativ ? "+" + r.substr(1) : "-" + r) + ")" +
             (m > 1 ? "^" + std::to_string(m) : "");
    }
    return s;
}

TEST(ExaktesPolynom, ReadsTypedPolynomialsWithAllTheirDigits)
{
    std::string v;
    const auto p = polynomAusText("x^3-2,1*x^2+1,47*x-0,343", v);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(v, "x");
    EXPECT_EQ(*p, produktAus({{"0,7", 3}}));
    // factored, with fractions, powers of ten and a number term in a power
    const auto f = polynomAusText("(t-3)*(t-6/5)^4/2", v);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(v, "t");
    EXPECT_EQ(*f, produktAus({{"3", 1}, {"1,2", 4}}, {mpq_class(1, 2)}));
    const auto klein = polynomAusText("10^(-20)*x^2+x", v);
    ASSERT_TRUE(klein.has_value());
    EXPECT_EQ(*klein, (TPolynomQ{0, 1, mpq_class(1, mpz_class("100000000000000000000"))}));
    // 25 digits stay 25 digits
    const auto lang = polynomAusText("x-2000,000000000000000000001", v);
    ASSERT_TRUE(lang.has_value());
    EXPECT_EQ((*lang)[0], -q("2000,000000000000000000001"));
    for (const char* kein : {"sin(x)", "x*y", "1/x", "x^(1/2)", "pi*x", "e*x", "x^x", "x^(-1)", "2^x", "abs(x)"}) {
        SCOPED_TRACE(kein);
        EXPECT_FALSE(polynomAusText(kein, v).has_value());
    }
}

TEST(ExaktesPolynom, RealZerosOnceWithTheirMultiplicity)
{
    const struct {
        std::vector<std::pair<std::string, int>> faktoren;
        TPolynomQ rest;  // a factor without real zeros
    } faelle[] = {
        {{{"0,7", 3}}, {1}},
        {{{"-0,4", 4}}, {1}},
        {{{"3", 1}, {"1,2", 4}}, {1}},
        {{{"2001", 1}, {"2002", 1}, {"2004", 1}, {"2006", 1}}, {1}},
        {{{"0,00001", 2}, {"0,00002", 1}}, {1}},
        {{{"1999,5", 2}, {"2000,5", 3}}, {-3}},
        {{{"0", 2}, {"1/3", 2}}, {1, 0, 1}},
    };
    for (const auto& f : faelle) {
        const TPolynomQ p = produktAus(f.faktoren, f.rest);
        SCOPED_TRACE(ausmultipliziert(p));
        const auto w = reelleWurzeln(p);
        auto soll = f.faktoren;
        std::sort(soll.begin(), soll.end(), [](const auto& a, const auto& b) { return q(a.first) < q(b.first); });
        ASSERT_EQ(w.size(), soll.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            EXPECT_TRUE(w[i].rational);
            EXPECT_EQ(w[i].x, q(soll[i].first));
            EXPECT_EQ(w[i].vielfachheit, soll[i].second);
            EXPECT_EQ(w[i].gerundet, gerundet(q(soll[i].first)));
        }
    }
    // irrational zeros, one of them double: x^2 - 2 squared times (x - 0,7)
    const auto w = reelleWurzeln(produktAus({{"0,7", 1}}, {4, 0, -4, 0, 1}));
    ASSERT_EQ(w.size(), 3U);
    EXPECT_FALSE(w[0].rational);
    EXPECT_EQ(w[0].vielfachheit, 2);
    EXPECT_EQ(w[0].gerundet, -std::sqrt(2.0L));
    EXPECT_TRUE(w[1].rational);
    EXPECT_EQ(w[2].gerundet, std::sqrt(2.0L));
    // no real zero, and zeros 10^(-12) apart near 10^12
    EXPECT_TRUE(reelleWurzeln({1, 0, 1}).empty());
    const auto nah = reelleWurzeln(produktAus({{"1000000000000", 1}, {"1000000000000,000000000001", 2}}));
    ASSERT_EQ(nah.size(), 2U);
    EXPECT_EQ(nah[1].vielfachheit, 2);
}

// The curve sketch as the tab runs it.
struct Untersuchung : AnalysisAufgabe {
    explicit Untersuchung(const std::string& t) : AnalysisAufgabe(B::berechneUntersuchung)
    {
        a.texte["LabeledEditFunktion"] = t;
        a.texte["LabeledEditLinkeGrenze"] = "-5";
        a.texte["LabeledEditRechteGrenze"] = "5";
        EXPECT_TRUE(term(t)) << t;
        c.calcUntersuchung(m, TDiskussion::vollstaendig, false);
    }
    std::vector<Punkt> punkte(A art)
    {
        std::vector<Punkt> v;
        for (int i = 0; i < m.punktListe.count(); ++i) {
            const TPunkt& p = static_cast<const TTPunkt*>(m.punktListe.getElemN(i))->punkt;
            if (p.art == art)
                v.push_back({p.art, p.v.x, p.v.y});
        }
        return v;
    }
};

TEST(ExaktesPolynom, MultipleZerosAtDecimalsAreFoundOnceAndExact)
{
    {
        Untersuchung u("x^3-2,1*x^2+1,47*x-0,343");
        EXPECT_THAT(u.a.loesungsweg, Contains("(0,7;0) Schnittpunkt mit der x-Achse"));
        EXPECT_EQ(u.punkte(A::SchnittpunktXAchse), (std::vector<Punkt>{{A::SchnittpunktXAchse, gerundet(q("0,7")), 0}}));
        const auto sattel = u.punkte(A::SattelpunktRL);
        ASSERT_EQ(sattel.size(), 1U);
        EXPECT_EQ(sattel[0].x, gerundet(q("0,7")));
        EXPECT_EQ(sattel[0].y, 0);
        EXPECT_TRUE(u.punkte(A::Hochpunkt).empty());
        EXPECT_TRUE(u.punkte(A::Tiefpunkt).empty());
    }
    {
        Untersuchung u("x^4+1,6*x^3+0,96*x^2+0,256*x+0,0256");
        EXPECT_EQ(u.punkte(A::SchnittpunktXAchse), (std::vector<Punkt>{{A::SchnittpunktXAchse, gerundet(q("-0,4")), 0}}));
        EXPECT_EQ(u.punkte(A::Tiefpunkt), (std::vector<Punkt>{{A::Tiefpunkt, gerundet(q("-0,4")), 0}}));
    }
    {
        // (x-3)(x-1,2)^4: one maximum at 1,2, the minimum at 2,64
        Untersuchung u(ausmultipliziert(produktAus({{"3", 1}, {"1,2", 4}})));
        EXPECT_EQ(u.punkte(A::Hochpunkt), (std::vector<Punkt>{{A::Hochpunkt, gerundet(q("1,2")), 0}}));
        EXPECT_EQ(u.punkte(A::Tiefpunkt),
                  (std::vector<Punkt>{{A::Tiefpunkt, gerundet(q("2,64")), gerundet(q("-1,5479341056"))}}));
        EXPECT_THAT(u.a.loesungsweg, Not(Contains(::testing::HasSubstr("1,19999"))));
    }
}

TEST(ExaktesPolynom, YearDataShowEveryDigit)
{
    Untersuchung u("x^4-8013*x^3+24078056*x^2-32156224092*x+16104224184048");
    EXPECT_EQ(u.punkte(A::SchnittpunktXAchse).size(), 4U);
    for (const auto& p : u.punkte(A::SchnittpunktXAchse))
        EXPECT_EQ(p.x, std::round(p.x));
    // references from SymPy, 25 digits
    const auto tief = u.punkte(A::Tiefpunkt);
    ASSERT_EQ(tief.size(), 2U);
    const long double erwartet[][2] = {{2001.425786201436472982264L, -2.878898020909604139340426L},
                                       {2005.253749245862281955738L, -12.94945328887425235146920L}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(static_cast<double>(tief[i].x), static_cast<double>(erwartet[i][0]), 1e-12);
        EXPECT_LE(std::fabs(tief[i].y - erwartet[i][1]), 8 * std::fabs(erwartet[i][1]) * 1e-19L);
    }
    const auto hoch = u.punkte(A::Hochpunkt);
    ASSERT_EQ(hoch.size(), 1U);
    EXPECT_LE(std::fabs(hoch[0].y - 6.035382559783856490809629L), 8 * 6.04L * 1e-19L);
    EXPECT_THAT(u.a.loesungsweg, Contains(::testing::HasSubstr("-2,8788980209096")));
}

TEST(ExaktesPolynom, ATinyLeadingCoefficientKeepsItsMinimum)
{
    Untersuchung u("10^(-20)*x^2+x");
    EXPECT_EQ(u.punkte(A::Tiefpunkt), (std::vector<Punkt>{{A::Tiefpunkt, -5e19L, -2.5e19L}}));
    EXPECT_EQ(u.punkte(A::SchnittpunktXAchse).size(), 2U);
    EXPECT_THAT(u.a.loesungsweg, Contains("(-5*10^19;-2,5*10^19) Tiefpunkt"));
}

// Thirty polynomials with multiple zeros at decimals and at years, typed
// factored and multiplied out: every zero once, exactly where it is; a zero
// of even multiplicity is an extreme point, one of odd multiplicity from 3
// on a saddle point, both on the x-axis.
TEST(ExaktesPolynom, MultipleZerosFactoredAndMultipliedOut)
{
    const std::vector<std::vector<std::pair<std::string, int>>> faelle = {
        {{"0,7", 3}},
        {{"-0,4", 4}},
        {{"3", 1}, {"1,2", 4}},
        {{"0,1", 2}, {"0,2", 1}},
        {{"-1,5", 2}, {"2,5", 2}},
        {{"0,3", 3}, {"-0,6", 2}},
        {{"1,1", 5}},
        {{"-2,25", 2}, {"0,75", 3}},
        {{"0,05", 2}, {"-0,05", 2}, {"1", 1}},
        {{"2001", 2}, {"2003", 1}},
        {{"1999,5", 3}},
        {{"2010", 2}, {"2011", 2}},
        {{"2000,1", 3}, {"2000,2", 1}},
        {{"-1,7", 2}, {"0,9", 2}, {"3,3", 1}},
        {{"0,004", 4}},
    };
    for (const auto& f : faelle) {
        const TPolynomQ p = produktAus(f);
        for (const std::string& text : {faktorisiert(f), ausmultipliziert(p)}) {
            SCOPED_TRACE(text);
            Untersuchung u(text);
            std::vector<Punkt> soll;
            for (const auto& [r, m] : f)
                soll.push_back({A::SchnittpunktXAchse, gerundet(q(r)), 0});
            std::sort(soll.begin(), soll.end(), [](const Punkt& a, const Punkt& b) { return a.x < b.x; });
            EXPECT_EQ(u.punkte(A::SchnittpunktXAchse), soll);
            for (const auto& [r, m] : f) {
                if (m < 2)
                    continue;
                const long double x = gerundet(q(r));
                const auto arten = m % 2 == 0 ? std::vector<A>{A::Hochpunkt, A::Tiefpunkt}
                                              : std::vector<A>{A::SattelpunktRL, A::SattelpunktLR};
                int gefunden = 0;
                for (const A art : arten)
                    for (const auto& pkt : u.punkte(art))
                        gefunden += pkt.x == x && pkt.y == 0;
                EXPECT_EQ(gefunden, 1) << r;
            }
        }
    }
}

}  // namespace

}  // namespace test_exaktesPolynomTest
