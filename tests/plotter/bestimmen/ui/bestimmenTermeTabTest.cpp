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
#include <QRadioButton>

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
    // One function of the table: the term as it is typed and its reference coefficients. Where the
    // function is undefined at a, the reference is NaN for each k, so asking for k = 0 is enough
    // to tell.
    struct Funktion {
        const char* term;
        std::function<long double(long double a, int k)> koeffizient; // f^(k)(a)/k!; NaN: not defined at a
    };
    // The loop starts at 2, so 0! and 1! come out as the initial 1. The product is kept in long
    // double because 13! already exceeds a 32-bit int, and k goes up to 15 here.
    const auto fakultaet = [](int k) {
        long double f = 1;
        for (int i = 2; i <= k; ++i)
            f *= i;
        return f;
    };
    // The lambdas below capture this value and fakultaet by reference, so both have to be declared
    // before the table and live as long as it is used.
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const Funktion funktionen[] = {
        // sin, cos, -sin, -cos, sin, ... (exactly 0 where sin a is)
        {"sin(x)",
         [&](long double a, int k) {
             // The derivatives of sin repeat with period four, so k % 4 picks the right one: k = 6
             // takes w[2] = -sin(a) and divides by 720. At a = 0 the even entries are 0 or -0, and
             // both compare equal to 0 in the check below.
             const long double w[] = {std::sin(a), std::cos(a), -std::sin(a), -std::cos(a)};
             return w[k % 4] / fakultaet(k);
         }},
        {"cos(x)",
         [&](long double a, int k) {
             // The same cycle one step further on, so at a = 0 it is the odd powers that vanish.
             const long double w[] = {std::cos(a), -std::sin(a), -std::cos(a), std::sin(a)};
             return w[k % 4] / fakultaet(k);
         }},
        {"e^x", [&](long double a, int k) { return std::exp(a) / fakultaet(k); }},
        {"ln(1+x)",
         [&](long double a, int k) {
             // The point -2 of the table lies here, so it takes the path that expects the message.
             if (a <= -1)
                 return nan;
             // k = 0 needs its own branch because the general formula divides by k. For a = 1 and
             // k = 2 the formula gives -1/(2*2^2) = -0.125.
             return k == 0 ? std::log1p(a) : (k % 2 == 1 ? 1 : -1) / (k * std::pow(1 + a, static_cast<long double>(k)));
         }},
        {"1/(1-x)",
         [&](long double a, int k) { return a == 1 ? nan : 1 / std::pow(1 - a, static_cast<long double>(k + 1)); }},
        {"x^3-2*x+1",
         [&](long double a, int k) {
             // These are f(a), f'(a), f''(a)/2 and f'''(a)/6. At -2 they are -3, 10, -6 and 1; at
             // 0 they are 1, -2, 0 and 1, so the square must be missing there, and at 1 the
             // constant term is 0.
             const long double c[] = {a * a * a - 2 * a + 1, 3 * a * a - 2, 3 * a, 1};
             // The array has four entries, so the test on k also keeps the index inside it. From
             // the fourth power on the expected coefficient is 0 although degree 15 is asked for.
             return k <= 3 ? c[k] : 0;
         }},
    };
    // The same point three times: as typed into the field, as the number for the reference
    // formulas, and as the base whose powers the shown text uses. The three have to agree.
    struct Stelle {
        const char* text;
        long double a;
        const char* basis;
    };
    // The points also reach the undefined cases: 1/(1-x) at 1 and ln(1+x) at -2.
    const Stelle stellen[] = {{"0", 0, "x"}, {"1", 1, "(x-1)"}, {"-2", -2, "(x+2)"}};
    // The task and the degree are chosen once; the loops below change only the term and the point.
    menuePunkt("TaylorPolynom");
    w<TSpinEdit>("SpinEditTaylorGrad")->setValue(15);
    for (const Funktion& f : funktionen)
        for (const Stelle& s : stellen) {
            SCOPED_TRACE(std::string(f.term) + " an " + s.text);
            tabBedienung::tippen(tab, "LabeledEditTaylor", f.term);
            tabBedienung::tippen(tab, "LabeledEditTaylorStuetzStelle", s.text);
            // Emptied so that the polynomial of the previous case cannot pass for this one. The
            // undefined cases rely on it, as they expect the field to be empty after the click.
            w<TLabeledEdit>("LabeledEditTaylorErgebnis")->setText(QString());
            // The recorder collects messages across clicks, so it is cleared to leave just those
            // of the click that follows.
            recorder.meldungen.clear();
            klick("BitBtnTermeBestimmenBerechne");
            const std::string p = feld("LabeledEditTaylorErgebnis");
            // NaN is unequal even to itself, so the undefined case has to be asked for with isnan
            // and split off before the comparisons below.
            if (std::isnan(f.koeffizient(s.a, 0))) {
                EXPECT_THAT(recorder.meldungen,
                            ::testing::ElementsAre("Die Funktion ist an der gewählten Stützstelle nicht definiert"));
                EXPECT_EQ(p, "");
                continue;
            }
            EXPECT_THAT(recorder.meldungen, IsEmpty());
            // Maps each power of the base found in the text to its coefficient; a power that is
            // not shown has no entry.
            const std::map<int, long double> k = koeffizienten(p, s.basis);
            // Runs past degree 15 so that a surplus term of degree 16 to 20 is noticed too; the
            // expected value there is 0.
            for (int i = 0; i <= 20; ++i) {
                SCOPED_TRACE(i);
                const long double soll = i <= 15 ? f.koeffizient(s.a, i) : 0;
                // The exact comparison with 0 works because the zeros of the reference are exact,
                // such as sin(0), log1p(0) or 1-2+1. Such a term must be absent from the text, not
                // merely small.
                if (soll == 0) {
                    EXPECT_EQ(k.count(i), 0U) << p;
                    continue;
                }
                // An ASSERT, because k.at(i) below throws when the power is missing.
                ASSERT_EQ(k.count(i), 1U) << p;
                // The tolerance is relative to the coefficient. With an absolute bound of 1e-12
                // the last coefficient of e^x at 0, 1/15! = 7.6e-13, could be shown as 0 and still
                // pass.
                EXPECT_LE(std::fabs(k.at(i) - soll), 1e-12L * std::fabs(soll))
                    << static_cast<double>(k.at(i)) << " statt " << static_cast<double>(soll) << " in " << p;
            }
            // Once a polynomial is found, drawing it must be on offer.
            EXPECT_TRUE(w("BitBtnTermeBestimmenZeichne")->isEnabled());
        }
}

// Taylor polynomials of degree 15 far from 0 and with tiny coefficients,
// through the tab: every coefficient f^(k)(a)/k! as shown (15 significant
// digits) against the exact value (SymPy, 20 digits), however small it is;
// none is dropped as zero.
TEST_F(BestimmenTabTest, TaylorpolynomeMitKleinenKoeffizienten)
{
    // As in the test above, but with the reference coefficients as a table instead of a formula.
    struct Fall {
        const char* term;
        const char* stelle;
        const char* basis;
        // The index is the power, 0 to 15. No entry is 0, which lets the test demand all 16 terms.
        // In the first row c[0] = 1/(1-100) = -1/99 and c[1] = 1/99^2.
        long double c[16];
    };
    // clang-format off
    const Fall faelle[] = {
        {"1/(1-x)", "100", "(x-100)", {-0.010101010101010101010L, 0.00010203040506070809101L, -1.0306101521283645557e-6L, 1.0410203556852167229e-8L, -1.0515357128133502251e-10L, 1.0621572856700507325e-12L, -1.0728861471414653863e-14L, 1.0837233809509751377e-16L, -1.0946700817686617553e-18L, 1.1057273553218805609e-20L, -1.1168963185069500615e-22L, 1.1281780995019697591e-24L, -1.1395738378807775344e-26L, 1.1510846847280581156e-28L, -1.1627118027556142582e-30L, 1.1744563664198123820e-32L}},
        {"1/(1-x)", "3,5", "(x-3,5)", {-0.4L, 0.16L, -0.064L, 0.0256L, -0.01024L, 0.004096L, -0.0016384L, 0.00065536L, -0.000262144L, 0.0001048576L, -0.00004194304L, 0.000016777216L, -6.7108864e-6L, 2.68435456e-6L, -1.073741824e-6L, 4.294967296e-7L}},
        {"ln(x+1)", "100", "(x-100)", {4.6151205168412594509L, 0.0099009900990099009901L, -0.000049014802470346044505L, 3.2353004930921481522e-7L, -2.4024508612070407071e-9L, 1.9029313752134975898e-11L, -1.5700753920903445460e-13L, 1.3324543638673362484e-15L, -1.1543540281028903142e-17L, 1.0159331380443479113e-19L, -9.0528695469298328727e-22L, 8.1483974319800475902e-24L, -7.3954102105429474829e-26L, 6.7589430713263800300e-28L, -6.2140212112618769725e-30L, 5.7423298321891932419e-32L}},
        {"ln(x+1)", "3,5", "(x-3,5)", {1.5040773967762740734L, 0.22222222222222222222L, -0.024691358024691358025L, 0.0036579789666209419296L, -0.00060966316110349032160L, 0.00010838456197395383495L, -0.000020071215180361821287L, 3.8230886057832040547e-6L, -7.4337834001340078841e-7L, 1.4684016592857299524e-7L, -2.9368033185714599048e-8L, 5.9329359971140604138e-9L, -1.2085610364491604547e-9L, 2.4790995619469958044e-10L, -5.1156022706842770568e-11L, 1.0610138042900722784e-11L}},
        {"sqrt(x)", "100", "(x-100)", {10.0L, 0.05L, -0.000125L, 6.25e-7L, -3.90625e-9L, 2.734375e-11L, -2.05078125e-13L, 1.611328125e-15L, -1.3092041015625e-17L, 1.09100341796875e-19L, -9.273529052734375e-22L, 8.0089569091796875e-24L, -7.0078372955322265625e-26L, 6.1992406845092773438e-28L, -5.5350363254547119141e-30L, 4.9815326929092407227e-32L}},
        {"sqrt(x)", "3,5", "(x-3,5)", {1.8708286933869706928L, 0.26726124191242438468L, -0.019090088708030313192L, 0.0027271555297186161702L, -0.00048699205887832431612L, 0.000097398411775664863223L, -0.000020871088237642470691L, 4.6853463390625954612e-6L, -1.0876696858538168035e-6L, 2.5896897282233733416e-7L, -6.2892464828281924011e-8L, 1.5518919892692942288e-8L, -3.8797299731732355721e-9L, 9.8059109212070789185e-10L, -2.5015078880630303364e-10L, 6.4324488550192208649e-11L}},
        {"sqrt(x+3)", "100", "(x-100)", {10.148891565092219469L, 0.049266463908214657615L, -0.00011957879589372489712L, 5.8047959171711115108e-7L, -3.5223276196426647517e-9L, 2.3938148871357915788e-11L, -1.7430690925746055186e-13L, 1.3296643563329168311e-15L, -1.0488857179810630342e-17L, 8.4861304043775326394e-20L, -7.0031173240008764500e-22L, 5.8719871648727560702e-24L, -4.9883386109355937489e-26L, 4.2842340571888967971e-28L, -3.7137951258572267658e-30L, 3.2450637022053437760e-32L}},
        {"e^(-x)", "40", "(x-40)", {4.2483542552915889953e-18L, -4.2483542552915889953e-18L, 2.1241771276457944977e-18L, -7.0805904254859816589e-19L, 1.7701476063714954147e-19L, -3.5402952127429908294e-20L, 5.9004920212383180491e-21L, -8.4292743160547400701e-22L, 1.0536592895068425088e-22L, -1.1707325438964916764e-23L, 1.1707325438964916764e-24L, -1.0643023126331742513e-25L, 8.8691859386097854273e-27L, -6.8224507220075272518e-28L, 4.8731790871482337513e-29L, -3.2487860580988225008e-30L}},
        {"cos(x)/e^x", "100", "(x-100)", {3.2078917204667924080e-44L, -1.3241730638919901248e-44L, -1.8837186565748022832e-44L, 1.6972034590138648971e-44L, -5.3464862007779873467e-45L, 4.4139102129733004161e-46L, 2.0930207295275580924e-46L, -8.0819212333993566527e-47L, 1.2729729049471398445e-47L, -5.8385055727160058414e-49L, -1.6611275631171095972e-49L, 4.0817784007067457842e-50L, -4.2861040570610769173e-51L, 1.3609570099571109187e-52L, 2.7657801583701458494e-53L, -4.9838564111193477218e-54L}},
        {"10^(-20)*e^x", "0", "x", {1e-20L, 1e-20L, 5e-21L, 1.6666666666666666667e-21L, 4.1666666666666666667e-22L, 8.3333333333333333333e-23L, 1.3888888888888888889e-23L, 1.9841269841269841270e-24L, 2.4801587301587301587e-25L, 2.7557319223985890653e-26L, 2.7557319223985890653e-27L, 2.5052108385441718775e-28L, 2.0876756987868098979e-29L, 1.6059043836821614599e-30L, 1.1470745597729724714e-31L, 7.6471637318198164759e-33L}},
        {"sin(x)", "3,5", "(x-3,5)", {-0.35078322768961984812L, -0.93645668729079633770L, 0.17539161384480992406L, 0.15607611454846605628L, -0.014615967820400827005L, -0.0078038057274233028142L, 0.00048719892734669423350L, 0.00018580489827198340034L, -8.6999808454766827411e-6L, -2.5806235871108805602e-6L, 9.6666453838629808234e-8L, 2.3460214428280732366e-8L, -7.3232161998961975935e-10L, -1.5038598992487648952e-10L, 4.0237451647781305459e-12L, 7.1612376154703090250e-13L}},
        {"e^x", "3,5", "(x-3,5)", {33.115451958692313751L, 33.115451958692313751L, 16.557725979346156875L, 5.5192419931153856251L, 1.3798104982788464063L, 0.27596209965576928126L, 0.045993683275961546876L, 0.0065705261822802209823L, 0.00082131577278502762278L, 0.000091257308087225291420L, 9.1257308087225291420e-6L, 8.2961189170204810382e-7L, 6.9134324308504008652e-8L, 5.3180249468080006655e-9L, 3.7985892477200004754e-10L, 2.5323928318133336503e-11L}},
    };
    // clang-format on
    menuePunkt("TaylorPolynom");
    // The degree has to match the length of c: a lower one would leave the last entries without a
    // term.
    w<TSpinEdit>("SpinEditTaylorGrad")->setValue(15);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " an " + f.stelle);
        tabBedienung::tippen(tab, "LabeledEditTaylor", f.term);
        // The point is typed with a decimal comma, and the base in the table is written the same
        // way, as in (x-3,5).
        tabBedienung::tippen(tab, "LabeledEditTaylorStuetzStelle", f.stelle);
        w<TLabeledEdit>("LabeledEditTaylorErgebnis")->setText(QString());
        recorder.meldungen.clear();
        klick("BitBtnTermeBestimmenBerechne");
        EXPECT_THAT(recorder.meldungen, IsEmpty());
        const std::string p = feld("LabeledEditTaylorErgebnis");
        const std::map<int, long double> k = koeffizienten(p, f.basis);
        // Together with the check of each power from 0 to 15 below, the size of 16 rules out both
        // a dropped term and a surplus one.
        ASSERT_EQ(k.size(), 16U) << p;
        for (int i = 0; i <= 15; ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(k.count(i), 1U) << p;
            // Two units in the 15th significant digit.
            EXPECT_LE(std::fabs(k.at(i) - f.c[i]), 2e-14L * std::fabs(f.c[i]))
                << static_cast<double>(k.at(i)) << " statt " << static_cast<double>(f.c[i]) << " in " << p;
        }
    }
}

// A derivative whose tree grows past 100 nodes ends the expansion: the
// message names the degree reached, and the polynomial up to it is shown.
TEST_F(BestimmenTabTest, TaylorpolynomEndetBeiZuLangerAbleitung)
{
    menuePunkt("TaylorPolynom");
    // Far more than this term allows, so the expansion is ended by the length of a derivative and
    // not by the degree asked for.
    w<TSpinEdit>("SpinEditTaylorGrad")->setValue(15);
    tabBedienung::tippen(tab, "LabeledEditTaylor", "e^(sin(x)*x^2)");
    tabBedienung::tippen(tab, "LabeledEditTaylorStuetzStelle", "1");
    klick("BitBtnTermeBestimmenBerechne");
    // Has to stop the test on failure, since the next line takes element 0. m refers into the
    // recorder, so the messages must not be cleared while it is in use.
    ASSERT_EQ(recorder.meldungen.size(), 1U);
    const std::string& m = recorder.meldungen[0];
    EXPECT_THAT(m, HasSubstr("Die Berechnung wurde nur bis zum Grad "));
    EXPECT_THAT(m, HasSubstr(". Ableitung der Funktion zu lang ist"));
    // The degree is read from the message rather than fixed here. The message has to begin with
    // this prefix; stoi then takes the digits that follow and stops at the first other character.
    const int grad = std::stoi(m.substr(std::string("Die Berechnung wurde nur bis zum Grad ").size()));
    const std::map<int, long double> k = koeffizienten(feld("LabeledEditTaylorErgebnis"), "(x-1)");
    // On an empty map, rbegin() below could not be dereferenced.
    ASSERT_FALSE(k.empty());
    // The map is ordered by power, so its last entry is the highest power shown, and that must be
    // the degree the message names.
    EXPECT_EQ(k.rbegin()->first, grad);
    // f(1) = e^sin(1), f'(1) = e^sin(1)*(cos(1) + 2*sin(1)).
    const long double f1 = std::exp(std::sin(1.0L));
    EXPECT_NEAR(static_cast<double>(k.at(0)), static_cast<double>(f1), 1e-14);
    // The value is about 5.16, more than twice f(1), and the absolute tolerance is ten times that
    // of the constant term.
    EXPECT_NEAR(static_cast<double>(k.at(1)), static_cast<double>(f1 * (std::cos(1.0L) + 2 * std::sin(1.0L))), 1e-13);
}

// The fits of the function-determination tab with numbers far from 1 in
// their terms. Each term shown, typed back, gives the fit and the
// deviation shown; a power of ten in an exponent is in brackets.
TEST_F(BestimmenMitPlotterTest, AnpassungenZeigenTermeMitAllenStellen)
{
    menuePunkt("Anpassungskurven");
    // One set of value pairs with the fit to choose and the values expected of it.
    struct Fall {
        // x and y as typed into the grid, with decimal commas; termZahl turns the same texts into
        // numbers for the check.
        std::vector<std::pair<std::string, std::string>> paare;
        int fit; // 1 exponential, 4 power
        const char* anfang; // the term shown begins so
        std::function<long double(long double)> modell; // the least-squares fit (mpmath)
        // The sum of the squared differences between y and the fit, as recomputed at the end of
        // the loop.
        long double abweichung;
        long double toleranz; // of the deviation
    };
    const char* jahre[] = {"1,5", "2,7", "3,1", "4,8", "5,2", "5,9", "7,4", "7,7", "9,1", "9,8"};
    std::vector<std::pair<std::string, std::string>> jahresdaten;
    // Gives the pairs (2000; 1,5) to (2009; 9,8).
    for (int i = 0; i < 10; ++i)
        jahresdaten.push_back({std::to_string(2000 + i), jahre[i]});
    std::vector<std::pair<std::string, std::string>> verdoppelnd;
    // 3 << i is 3*2^i, so the pairs run from (2001; 6) to (2008; 768) and lie exactly on the curve
    // of the first case.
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
        // The number of pairs, 8, 10 and 4 in turn, is set before the cells are filled.
        tab.SpinEditAnpassung->setValue(static_cast<int>(f.paare.size()));
        tab.SpinEditAnpassungChange();
        zellen("StringGridAnpassung", f.paare);
        // The same index picks the check box, the shown term, the deviation and the drawn tree, so
        // the checks below look at this fit alone.
        tab.CheckBoxAnpassung[static_cast<std::size_t>(f.fit)]->setChecked(true);
        klick("BitBtnTermeBestimmenZeichne");
        const std::string term = tab.LabeledEditAnpassung[static_cast<std::size_t>(f.fit)]->text().toStdString();
        // Only the leading digits are compared as text; the remaining ones are checked through the
        // values of the term below.
        EXPECT_THAT(term, ::testing::StartsWith(f.anfang));
        const std::string abweichungsText = tab.LabeledEditAbweichung[static_cast<std::size_t>(f.fit)]->text().toStdString();
        const long double abweichung = termZahl(abweichungsText);
        // The tolerance is absolute and given per case, because the first case expects a deviation
        // of 0, where a relative bound would allow nothing.
        EXPECT_NEAR(static_cast<double>(abweichung), static_cast<double>(f.abweichung), static_cast<double>(f.toleranz))
            << term;
        // Typed back, and drawn: the fit's values.
        TIntTermTree getippt(term, "x");
        // The shown text is read as a term in x; the tree has to be built before its error state
        // or its values are asked for.
        getippt.build();
        ASSERT_TRUE(getippt.noError()) << term;
        // A borrowed pointer: the tab keeps ownership of the tree. It is fetched after the click,
        // which is what produces the curve.
        TIntTermTree* gezeichnet = tab.anpassung[static_cast<std::size_t>(f.fit)].get();
        ASSERT_NE(gezeichnet, nullptr);
        // Collects the deviation anew from the typed-back term, independently of the number the
        // tab shows.
        long double summe = 0;
        for (const auto& [xs, ys] : f.paare) {
            const long double x = termZahl(xs), y = termZahl(ys);
            const long double soll = f.modell(x);
            // The bound scales with the expected value, which works because all three models are
            // positive; a negative one would make the tolerance negative.
            EXPECT_NEAR(static_cast<double>(getippt.treeValue(x)), static_cast<double>(soll), 1e-11 * static_cast<double>(soll));
            // Compared without tolerance: the drawn curve must be the one the text describes, not
            // one with further digits that the text leaves out.
            EXPECT_EQ(gezeichnet->treeValue(x), getippt.treeValue(x));
            summe += (y - getippt.treeValue(x)) * (y - getippt.treeValue(x));
        }
        // Compared as text, so the shown deviation has to belong to the shown term in each digit,
        // not just to a fit close to it.
        EXPECT_EQ(abweichungsText, floatToDezimalStr(summe));
    }
}

// A run of letters before a bracket that names no function is refused in
// every term field of the tab with the term reader's message (the
// logarithms for lg, the known functions for tg), and nothing is shown.
TEST_F(BestimmenMitPlotterTest, UnbekannteFunktionenNenntDerTermleser)
{
    // The complete messages, since they are compared for equality below and not searched for a
    // part.
    const std::string lg = "Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt";
    const std::string tg = "Unbekannte Funktion tg - bekannte Funktionen: sin, cos, tan, cot, sec, csc, arcsin, arccos, "
                           "arctan, arccot, arcsec, arccsc, sinh, cosh, tanh, coth, sech, csch, arsinh, arcosh, artanh, "
                           "arcoth, arsech, arcsch, abs, sign, sqrt, sqrt3, exp, ln, log2, log10";
    // One task of the tab with its inputs, at least one of them, the name of the result field and
    // the message expected.
    struct Fall {
        const char* menue;
        const char* radio; // nullptr: the task's default
        std::vector<std::pair<const char*, const char*>> eingaben;
        const char* ergebnis;
        std::string meldung;
    };
    // For the differential equation the unknown function stands once in the first field and once
    // in the second, with a valid term in the other, so each field is shown to be checked on its
    // own.
    const Fall faelle[] = {
        {"TaylorPolynom", nullptr, {{"LabeledEditTaylor", "lg(x)"}, {"LabeledEditTaylorStuetzStelle", "1"}},
         "LabeledEditTaylorErgebnis", lg},
        {"TaylorPolynom", nullptr, {{"LabeledEditTaylor", "tg(x)"}, {"LabeledEditTaylorStuetzStelle", "1"}},
         "LabeledEditTaylorErgebnis", tg},
        {"Differentialgleichungen", "RadioButtondglOrdnung1", {{"LabeledEditdglAvonX", "lg(x)"}, {"LabeledEditdglBvonX", "x"}},
         "LabeledEditDglErgebnis1", lg},
        {"Differentialgleichungen", "RadioButtondglOrdnung1", {{"LabeledEditdglAvonX", "2"}, {"LabeledEditdglBvonX", "tg(x)"}},
         "LabeledEditDglErgebnis1", tg},
        {"Ortslinie", "RadioButtonExtrempunkte", {{"LabeledEditEingabeParameterFunktion", "lg(x)-k*x"}},
         "LabeledEditOrtslinieAusgabe", lg},
        {"Ortslinie", "RadioButtonWendepunkte", {{"LabeledEditEingabeParameterFunktion", "x^3-k*tg(x)"}},
         "LabeledEditOrtslinieAusgabe", tg},
        {"Ortslinie", "RadioButtonPunktvorgabe", {{"LabeledEditxWert", "lg(k)"}, {"LabeledEditYWert", "k"}},
         "LabeledEditOrtslinieAusgabe", lg},
    };
    for (const Fall& f : faelle) {
        // With a single input, the first and the last entry are the same, and its text then
        // appears twice in the trace.
        SCOPED_TRACE(std::string(f.menue) + " " + f.eingaben[0].second + " " + f.eingaben.back().second);
        // The task changes between cases, so it is chosen anew each time, before the radio button
        // and the fields that belong to it.
        menuePunkt(f.menue);
        if (f.radio != nullptr)
            w<QRadioButton>(f.radio)->click();
        for (const auto& [edit, text] : f.eingaben)
            tabBedienung::tippen(tab, edit, text);
        // Result, messages and graphs are all cleared before the click, so what the checks find
        // afterwards comes from this case.
        w<TLabeledEdit>(f.ergebnis)->setText(QString());
        recorder.meldungen.clear();
        plotter.graphListe.clear();
        // "Berechne-Zeichne" where the task offers it, else "Berechne".
        klick(w("BitBtnTermeBestimmenZeichne")->isEnabled() ? "BitBtnTermeBestimmenZeichne"
                                                              : "BitBtnTermeBestimmenBerechne");
        // Exactly one message with exactly this text: a second one following from the same error
        // would fail the test as well.
        EXPECT_THAT(recorder.meldungen, ::testing::ElementsAre(f.meldung));
        EXPECT_EQ(feld(f.ergebnis), "");
        // Nothing may be drawn for a refused term either.
        EXPECT_EQ(plotter.graphListe.count(), 0);
    }
}

} // namespace

} // namespace test_bestimmenTermeTabTest
