// Terms the function-determination tab computes and shows: the text in
// the result edit, typed back, is the result, whatever the size of its
// numbers.

#include "bestimmenTabFixture.h"
#include "tests/plotter/bestimmen/taylorSummanden.h"

#include "calculus/analysisUnit.h"
#include "core/Utils.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "plotter/ui/Plotter2D.h"
#include "symbolic/Inttermclss.h"

#include <QCheckBox>

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>

namespace test_bestimmenTermeTabTest {

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

using taylorSummanden::koeffizienten;
using taylorSummanden::termZahl;

// The Taylor polynomials of degree 15 of the five functions and a
// polynomial at 0, 1 and -2, through the tab: the shown text keeps the
// powers of x - stelle as they are, and every coefficient f^(k)(a)/k! to
// 12 significant digits, however small. Where the function is not defined
// at the point, the message and no polynomial.
TEST_F(BestimmenTabTest, TaylorpolynomeBisGrad15AnJederStelle)
{
    struct Funktion {
        const char* term;
        std::function<long double(long double a, int k)> koeffizient; // f^(k)(a)/k!; NaN: not defined at a
    };
    const auto fakultaet = [](int k) {
        long double f = 1;
        for (int i = 2; i <= k; ++i)
            f *= i;
        return f;
    };
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const Funktion funktionen[] = {
        // sin, cos, -sin, -cos, sin, ... (exactly 0 where sin a is)
        {"sin(x)",
         [&](long double a, int k) {
             const long double w[] = {std::sin(a), std::cos(a), -std::sin(a), -std::cos(a)};
             return w[k % 4] / fakultaet(k);
         }},
        {"cos(x)",
         [&](long double a, int k) {
             const long double w[] = {std::cos(a), -std::sin(a), -std::cos(a), std::sin(a)};
             return w[k % 4] / fakultaet(k);
         }},
        {"e^x", [&](long double a, int k) { return std::exp(a) / fakultaet(k); }},
        {"ln(1+x)",
         [&](long double a, int k) {
             if (a <= -1)
                 return nan;
             return k == 0 ? std::log1p(a) : (k % 2 == 1 ? 1 : -1) / (k * std::pow(1 + a, static_cast<long double>(k)));
         }},
        {"1/(1-x)",
         [&](long double a, int k) { return a == 1 ? nan : 1 / std::pow(1 - a, static_cast<long double>(k + 1)); }},
        {"x^3-2*x+1",
         [&](long double a, int k) {
             const long double c[] = {a * a * a - 2 * a + 1, 3 * a * a - 2, 3 * a, 1};
             return k <= 3 ? c[k] : 0;
         }},
    };
    struct Stelle {
        const char* text;
        long double a;
        const char* basis;
    };
    const Stelle stellen[] = {{"0", 0, "x"}, {"1", 1, "(x-1)"}, {"-2", -2, "(x+2)"}};
    menuePunkt("TaylorPolynom");
    w<TSpinEdit>("SpinEditTaylorGrad")->setValue(15);
    for (const Funktion& f : funktionen)
        for (const Stelle& s : stellen) {
            SCOPED_TRACE(std::string(f.term) + " an " + s.text);
            tabBedienung::tippen(tab, "LabeledEditTaylor", f.term);
            tabBedienung::tippen(tab, "LabeledEditTaylorStuetzStelle", s.text);
            w<TLabeledEdit>("LabeledEditTaylorErgebnis")->setText(QString());
            recorder.meldungen.clear();
            klick("BitBtnTermeBestimmenBerechne");
            const std::string p = feld("LabeledEditTaylorErgebnis");
            if (std::isnan(f.koeffizient(s.a, 0))) {
                EXPECT_THAT(recorder.meldungen,
                            ::testing::ElementsAre("Die Funktion ist an der gewählten Stützstelle nicht definiert"));
                EXPECT_EQ(p, "");
                continue;
            }
            EXPECT_THAT(recorder.meldungen, IsEmpty());
            const std::map<int, long double> k = koeffizienten(p, s.basis);
            for (int i = 0; i <= 20; ++i) {
                SCOPED_TRACE(i);
                const long double soll = i <= 15 ? f.koeffizient(s.a, i) : 0;
                if (soll == 0) {
                    EXPECT_EQ(k.count(i), 0U) << p;
                    continue;
                }
                ASSERT_EQ(k.count(i), 1U) << p;
                EXPECT_LE(std::fabs(k.at(i) - soll), 1e-12L * std::fabs(soll))
                    << static_cast<double>(k.at(i)) << " statt " << static_cast<double>(soll) << " in " << p;
            }
            EXPECT_TRUE(w("BitBtnTermeBestimmenZeichne")->isEnabled());
        }
}

// A derivative whose tree grows past 100 nodes ends the expansion: the
// message names the degree reached, and the polynomial up to it is shown.
TEST_F(BestimmenTabTest, TaylorpolynomEndetBeiZuLangerAbleitung)
{
    menuePunkt("TaylorPolynom");
    w<TSpinEdit>("SpinEditTaylorGrad")->setValue(15);
    tabBedienung::tippen(tab, "LabeledEditTaylor", "e^(sin(x)*x^2)");
    tabBedienung::tippen(tab, "LabeledEditTaylorStuetzStelle", "1");
    klick("BitBtnTermeBestimmenBerechne");
    ASSERT_EQ(recorder.meldungen.size(), 1U);
    const std::string& m = recorder.meldungen[0];
    EXPECT_THAT(m, HasSubstr("Die Berechnung wurde nur bis zum Grad "));
    EXPECT_THAT(m, HasSubstr(".Ableitung der Funktion zu lang ist"));
    const int grad = std::stoi(m.substr(std::string("Die Berechnung wurde nur bis zum Grad ").size()));
    const std::map<int, long double> k = koeffizienten(feld("LabeledEditTaylorErgebnis"), "(x-1)");
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(k.rbegin()->first, grad);
    // f(1) = e^sin(1), f'(1) = e^sin(1)*(cos(1) + 2*sin(1)).
    const long double f1 = std::exp(std::sin(1.0L));
    EXPECT_NEAR(static_cast<double>(k.at(0)), static_cast<double>(f1), 1e-14);
    EXPECT_NEAR(static_cast<double>(k.at(1)), static_cast<double>(f1 * (std::cos(1.0L) + 2 * std::sin(1.0L))), 1e-13);
}

// The fits of the function-determination tab with numbers far from 1 in
// their terms. Each term shown, typed back, gives the fit and the
// deviation shown; a power of ten in an exponent is in brackets.
TEST_F(BestimmenMitPlotterTest, AnpassungenZeigenTermeMitAllenStellen)
{
    menuePunkt("Anpassungskurven");
    struct Fall {
        std::vector<std::pair<std::string, std::string>> paare;
        int fit; // 1 exponential, 4 power
        const char* anfang; // the term shown begins so
        std::function<long double(long double)> modell; // the least-squares fit (mpmath)
        long double abweichung;
        long double toleranz; // of the deviation
    };
    const char* jahre[] = {"1,5", "2,7", "3,1", "4,8", "5,2", "5,9", "7,4", "7,7", "9,1", "9,8"};
    std::vector<std::pair<std::string, std::string>> jahresdaten;
    for (int i = 0; i < 10; ++i)
        jahresdaten.push_back({std::to_string(2000 + i), jahre[i]});
    std::vector<std::pair<std::string, std::string>> verdoppelnd;
    for (int i = 1; i <= 8; ++i)
        verdoppelnd.push_back({std::to_string(2000 + i), std::to_string(3 << i)});
    const Fall faelle[] = {
        // y = 3*2^(x-2000) exactly: b = 3/2^2000 = 2,6129429448651650027*10^(-602),
        // fitted to the 15 digits of a = ln 2 (6*10^(-13) relative at x = 2004).
        {verdoppelnd, 1, "2,612942944",
         [](long double x) { return 3 * std::exp2(x - 2000); }, 0, 1e-20L},
        {jahresdaten, 1, "1,5177696336918",
         [](long double x) { return 1.51776963369189616156e-165L * std::exp(0.190129642671264969925L * x); },
         6.86823823613293791518L, 1e-12L},
        // a = 5,19683784...*10^(-5): the exponent in brackets.
        {{{"1", "3"}, {"2", "3,0001"}, {"3", "3,0002"}, {"4", "3,0002"}}, 4, "3,00000112752229*x^(5,1968378",
         [](long double x) { return 3.00000112752229L * std::pow(x, 5.196837842e-5L); }, 1.1e-9L, 0.05e-9L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anfang);
        tab.SpinEditAnpassung->setValue(static_cast<int>(f.paare.size()));
        tab.SpinEditAnpassungChange();
        zellen("StringGridAnpassung", f.paare);
        tab.CheckBoxAnpassung[static_cast<std::size_t>(f.fit)]->setChecked(true);
        klick("BitBtnTermeBestimmenZeichne");
        const std::string term = tab.LabeledEditAnpassung[static_cast<std::size_t>(f.fit)]->text().toStdString();
        EXPECT_THAT(term, ::testing::StartsWith(f.anfang));
        const std::string abweichungsText = tab.LabeledEditAbweichung[static_cast<std::size_t>(f.fit)]->text().toStdString();
        const long double abweichung = termZahl(abweichungsText);
        EXPECT_NEAR(static_cast<double>(abweichung), static_cast<double>(f.abweichung), static_cast<double>(f.toleranz))
            << term;
        // Typed back, and drawn: the fit's values.
        TIntTermTree getippt(term, "x");
        getippt.build();
        ASSERT_TRUE(getippt.noError()) << term;
        TIntTermTree* gezeichnet = tab.anpassung[static_cast<std::size_t>(f.fit)].get();
        ASSERT_NE(gezeichnet, nullptr);
        long double summe = 0;
        for (const auto& [xs, ys] : f.paare) {
            const long double x = termZahl(xs), y = termZahl(ys);
            const long double soll = f.modell(x);
            EXPECT_NEAR(static_cast<double>(getippt.treeValue(x)), static_cast<double>(soll), 1e-11 * static_cast<double>(soll));
            EXPECT_EQ(gezeichnet->treeValue(x), getippt.treeValue(x));
            summe += (y - getippt.treeValue(x)) * (y - getippt.treeValue(x));
        }
        EXPECT_EQ(abweichungsText, floatToDezimalStr(summe));
    }
}

} // namespace

} // namespace test_bestimmenTermeTabTest
