// Every figure answers alike at every size: an input set that a calculator
// solves for a figure of size 1 is solved for the same figure scaled by
// 10^(-9), 10^(-3), 10^6 and 10^12, with every length scaled by s, every
// area by s^2 and every angle the same; one it refuses at size 1 it refuses
// at every size. The input sets are every combination of the input rows of
// a few reference figures of each kind, typed with 19 significant digits
// and the exponent shifted, so the decimal values are scaled exactly. The
// worked solutions of the size-1 sets keep the writing rules of every
// worked line (computed angles in degrees with "°", blanks, "*").

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "planimetry/dreieckunit.h"
#include "planimetry/kreisUnit.h"
#include "planimetry/neckunit.h"
#include "planimetry/viereckunit.h"
#include "platform/numbertext.h"
#include "tests/planimetry/planimetrieTestHilfen.h"
#include "tests/loesungswegRegeln.h"
#include "tests/planimetry/viereckTestHilfen.h"

namespace test_planimetrieSkalierungTest {

namespace {

// What a calculator left: its quantities (in the order of its enumeration)
// and, where it has one, the second figure.
struct TErgebnis {
    // The runners fill werte even after a refusal, so the numbers mean something only when this is
    // true; invariantPruefen compares them only when both runs solved.
    bool geloest = false;
    std::vector<long double> werte;
    // Stays false for a calculator whose runner doesn't set it; the comparison then sees false on
    // both sides and skips werte2.
    bool zweite = false;
    std::vector<long double> werte2;
    std::vector<std::string> weg;  // the worked solution
};

// A kind of figure: its input rows, the quantity each row gives, the
// dimension of every quantity (0 angle or count, 1 length, 2 area), how
// many rows are given at once, and the calculator run on the row texts.
struct TFigur {
    std::string name;
    // Index is the input row, value is the quantity it types. The n-gon has rows 0 to 5 for
    // quantities 2 to 7, so a row number must go through this table before it indexes werte or
    // dimension.
    std::vector<int> zeilenGroesse;
    // Indexed by quantity, not by row, and it must cover every value the runner returns, including
    // those that are never typed: the zone has 6 rows but 13 quantities.
    std::vector<int> dimension;
    // Must not exceed the number of rows, because invariantPruefen marks this many entries at the
    // front of its selection.
    int anzahl = 0;
    // Takes one text per row, with "" for a row that isn't given. The circle and n-gon runners
    // also accept a shorter list and leave the remaining rows empty.
    std::function<TErgebnis(const std::vector<std::string>&)> lauf;
};

// x with 19 significant digits and its power of ten raised by exponent:
// the decimal value of x times 10^exponent, exactly.
std::string skaliertText(long double x, int exponent)
{
    char puffer[64];
    // One digit before the point and 18 after it make the 19. x has to be finite: "inf" and "nan"
    // contain no 'e', and std::stoi would throw on them.
    std::snprintf(puffer, sizeof puffer, "%.18Le", x);
    std::string s = puffer;
    const std::size_t e = s.find('e');
    // Only the printed exponent changes, so no multiplication can round the digits. For x = 5 and
    // exponent = -9, "5.000000000000000000e+00" gives 0 - 9 and the result
    // "5,000000000000000000E-9".
    const int hoch = std::stoi(s.substr(e + 1)) + exponent;
    s = s.substr(0, e);
    // The cells are typed with a decimal comma, while snprintf writes a point here.
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s + "E" + std::to_string(hoch);
}

// Within a few units of the 15th significant digit.
bool nahGenug(long double ist, long double soll, long double relativ = 5e-15L)
{
    // The allowance grows with the expected value: for soll = 4 it is 2E-14. For soll = 0 only an
    // exact 0 passes, and a NaN in ist fails because the comparison is false.
    return std::fabs(ist - soll) <= relativ * std::fabs(soll);
}

// Text for the failure trace: the chosen rows with the values typed at size 1. The row number is
// turned into a quantity through zeilenGroesse, as it is for the input itself.
std::string kombinationsName(const TFigur& f, const std::vector<int>& zeilen,
                             const std::vector<long double>& werte)
{
    std::string s = f.name + ":";
    for (int z : zeilen)
        s += " row" + std::to_string(z) + "=" +
             skaliertText(werte[static_cast<std::size_t>(f.zeilenGroesse[static_cast<std::size_t>(z)])], 0);
    return s;
}

// Every combination of f.anzahl of the rows for the figure whose
// quantities are werte (at size 1).
void invariantPruefen(const TFigur& f, const std::vector<long double>& werte, int& geloest)
{
    // geloest is only counted up, so the caller sets it to 0 and judges the total afterwards. That
    // total matters: a calculator that refused everything at every size would satisfy the
    // comparisons below.
    const int n = static_cast<int>(f.zeilenGroesse.size());
    std::vector<bool> wahl(static_cast<std::size_t>(n), false);
    // With the chosen rows in front, the selection is the lexicographically largest one, so
    // std::prev_permutation visits each selection once and then returns false. For 3 rows and 2
    // given: 110, 101, 011. Starting from any other order would leave out the selections before
    // it.
    std::fill(wahl.begin(), wahl.begin() + f.anzahl, true);
    do {
        std::vector<int> zeilen;
        for (int i = 0; i < n; ++i)
            if (wahl[static_cast<std::size_t>(i)])
                zeilen.push_back(i);
        // Builds the cell texts of this combination for one size; rows that aren't chosen stay "".
        // The result is indexed by row z, while werte and dimension are indexed by quantity q.
        const auto texte = [&](int exponent) {
            std::vector<std::string> t(static_cast<std::size_t>(n));
            for (int z : zeilen) {
                const auto q = static_cast<std::size_t>(f.zeilenGroesse[static_cast<std::size_t>(z)]);
                // The exponent is multiplied by the dimension: at 10^(-9) a length of 3 is typed
                // as 3E-9, an area of 6 as 6E-18, and an angle is unchanged.
                t[static_cast<std::size_t>(z)] = skaliertText(werte[q], exponent * f.dimension[q]);
            }
            return t;
        };
        // The reference is what these inputs give at size 1, not the figure they were taken from,
        // since a combination may fit a different figure too. The 5, ha = 4, U = 12 task further
        // down is such a case.
        const TErgebnis eins = f.lauf(texte(0));
        if (eins.geloest)
            ++geloest;
        SCOPED_TRACE(kombinationsName(f, zeilen, werte));
        // An empty string from verletzteRegel means the line breaks no rule; otherwise the text
        // shows up in the failure. Only the lines of the size-1 run are looked at.
        for (const std::string& z : eins.weg)
            EXPECT_EQ(loesungswegRegeln::verletzteRegel(z), "") << z;
        for (const int exponent : {-9, -3, 6, 12}) {
            SCOPED_TRACE("size 10^" + std::to_string(exponent));
            const TErgebnis e = f.lauf(texte(exponent));
            // This also covers the refused sets: one that is refused at size 1 but solved at
            // another size fails here, before the loop moves on.
            EXPECT_EQ(e.geloest, eins.geloest);
            if (!eins.geloest || !e.geloest)
                continue;
            const auto vergleichen = [&](const std::vector<long double>& ist,
                                         const std::vector<long double>& soll) {
                // Runs over soll, so ist must have at least as many entries; both come from the
                // same runner and therefore have the same layout.
                for (std::size_t q = 0; q < soll.size(); ++q) {
                    // Written as a negation so that NaN is skipped along with zero and negative
                    // values; soll[q] <= 0 would let NaN through to a comparison that can't
                    // succeed.
                    if (!(soll[q] > 0))
                        continue;
                    // For size 10^6 the factor is 10^6 for a length, 10^12 for an area and 1 for
                    // an angle or a count.
                    const long double faktor =
                        std::pow(10.0L, static_cast<long double>(exponent * f.dimension[q]));
                    EXPECT_TRUE(nahGenug(ist[q], soll[q] * faktor))
                        << "quantity " << q << ": " << skaliertText(ist[q], 0) << " against "
                        << skaliertText(soll[q] * faktor, 0);
                }
            };
            vergleichen(e.werte, eins.werte);
            // A second figure must appear at every size or at none; its values are compared only
            // if both runs have one.
            EXPECT_EQ(e.zweite, eins.zweite);
            if (eins.zweite && e.zweite)
                vergleichen(e.werte2, eins.werte2);
        }
    } while (std::prev_permutation(wahl.begin(), wahl.end()));
}

// Consecutive indices starting at von: folge(2, 6) is 2, 3, 4, 5, 6, 7.
std::vector<int> folge(int von, int anzahl)
{
    std::vector<int> v;
    for (int i = 0; i < anzahl; ++i)
        v.push_back(von + i);
    return v;
}

// ---- the triangle ----

TFigur dreieck()
{
    TFigur f;
    f.name = "triangle";
    // In the triangle grid, row and quantity have the same index, so this table is the identity.
    f.zeilenGroesse = folge(0, dreiecksGroessenAnzahl);
    // Everything starts as a length; the three angles and the area are then corrected. A new
    // quantity that is neither must be added below, or it would be scaled as a length.
    f.dimension.assign(dreiecksGroessenAnzahl, 1);
    for (TDreiecksGroesse q : {TDreiecksGroesse::winkelA, TDreiecksGroesse::winkelB, TDreiecksGroesse::winkelC})
        f.dimension[static_cast<std::size_t>(q)] = 0;
    f.dimension[static_cast<std::size_t>(TDreiecksGroesse::flaecheDreieck)] = 2;
    f.anzahl = 3;
    f.lauf = [](const std::vector<std::string>& t) {
        // A new calculator for each run, so no state passes from one combination or size to the
        // next. dreiecksAufgabe installs and restores the recording services itself, which is why
        // this runner doesn't.
        TDreiecksMethoden d;
        std::map<std::string, std::string> zellen;
        for (int r = 0; r < dreiecksGroessenAnzahl; ++r)
            if (!t[static_cast<std::size_t>(r)].empty())
                zellen[TDreiecksMethoden::groessenName(dreiecksGroesse(r))] = t[static_cast<std::size_t>(r)];
        const TDreiecksAufgabe a = dreiecksAufgabe(d, zellen);
        TErgebnis e;
        e.geloest = a.geloest;
        e.weg = a.loesungsweg;
        e.werte.assign(d.ziel.werte.begin(), d.ziel.werte.end());
        // The flag counts only for a solved task, hence the link with geloest.
        e.zweite = a.geloest && d.zweiteLoesung;
        e.werte2.assign(d.ziel2.werte.begin(), d.ziel2.werte.end());
        return e;
    };
    return f;
}

std::vector<long double> dreiecksWerte(const TFigur& f, long double a, long double b, long double c)
{
    // Rows 0, 1 and 2 take the sides a, b and c. The complete set of quantities solved from them
    // supplies the inputs for all combinations.
    std::vector<std::string> t(dreiecksGroessenAnzahl);
    t[0] = skaliertText(a, 0);
    t[1] = skaliertText(b, 0);
    t[2] = skaliertText(c, 0);
    const TErgebnis e = f.lauf(t);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(e.geloest);
    return e.werte;
}

TEST(Skalierung, EveryTriangleCombinationAtEverySize)
{
    const TFigur f = dreieck();
    // Acute, obtuse, right and isosceles.
    const std::vector<std::array<long double, 3>> seiten = {{4, 5, 6}, {3, 5, 7}, {3, 4, 5}, {5, 5, 6}};
    for (const auto& s : seiten) {
        // Counted anew for each triangle, so the minimum below has to be reached by each one
        // alone.
        int geloest = 0;
        invariantPruefen(f, dreiecksWerte(f, s[0], s[1], s[2]), geloest);
        // Three angles fix only the shape, so not every combination has a solution and no full
        // count is demanded. The minimum keeps a run with mass refusals from passing as
        // size-independent.
        EXPECT_GT(geloest, 300);
    }
}

// Needle triangles from their three sides against exact values: the angle
// opposite the short side, the area, the circumradius and the inradius
// keep their digits (the cosine rule's arccos and Heron's formula in the
// order of the half perimeter lost half of them).
TEST(Skalierung, NeedleTrianglesFromThreeSidesKeepTheirDigits)
{
    // Isosceles needles with the short side a: alpha = 2*arcsin(a/(2b)),
    // A = a/4*sqrt(4b^2 - a^2), r = b^2/sqrt(4b^2 - a^2), i = 2A/(a + 2b),
    // none of which cancels for these values.
    struct TFall {
        // The sides as typed; the numbers beside them are the expected results, with alpha in
        // degrees.
        const char *a, *b, *c;
        long double alpha, flaeche, umkreis, inkreis;
    };
    // The texts and the numbers must denote the same sides. For a = 1, b = 1E6 the area is just
    // under 500000, the circumradius just over 500000 and the inradius about 0.49999975.
    const auto fall = [](const char* at, const char* bt, long double a, long double b) {
        const long double w = std::sqrt(4 * b * b - a * a);
        const long double flaeche = a / 4 * w;
        // The order has to follow the members of TFall; bt appears twice because b and c are the
        // equal sides.
        return TFall{at, bt, bt, 2 * std::asin(a / (2 * b)) * 180 / planimetriePi, flaeche,
                     b * b / w, 2 * flaeche / (a + 2 * b)};
    };
    // The side ratios are 1:10^6 and 1:10^9. In the second case cos(alpha) is about 1 - 5E-19,
    // only some nine 80-bit steps below 1, so an arccos of it would keep roughly one digit.
    const TFall faelle[] = {fall("1", "1000000", 1, 1e6L), fall("1E-9", "1", 1e-9L, 1)};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " " + f.b + " " + f.c);
        TDreiecksMethoden d;
        ASSERT_TRUE(dreiecksAufgabe(d, {{"a", f.a}, {"b", f.b}, {"c", f.c}}).geloest);
        EXPECT_TRUE(nahGenug(d.ziel[TDreiecksGroesse::winkelA], f.alpha))
            << skaliertText(d.ziel[TDreiecksGroesse::winkelA], 0);
        EXPECT_TRUE(nahGenug(d.ziel[TDreiecksGroesse::flaecheDreieck], f.flaeche))
            << skaliertText(d.ziel[TDreiecksGroesse::flaecheDreieck], 0);
        EXPECT_TRUE(nahGenug(d.ziel[TDreiecksGroesse::radiusUmkreis], f.umkreis))
            << skaliertText(d.ziel[TDreiecksGroesse::radiusUmkreis], 0);
        EXPECT_TRUE(nahGenug(d.ziel[TDreiecksGroesse::radiusInkreis], f.inkreis))
            << skaliertText(d.ziel[TDreiecksGroesse::radiusInkreis], 0);
    }
    // Shown with at most 15 significant digits.
    TDreiecksMethoden d;
    // Cell 15 is the circumradius. It is about 500000.00000006 here and has to be shown without
    // that tail.
    const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", "1"}, {"b", "1000000"}, {"c", "1000000"}});
    EXPECT_EQ(a.ausgabe[15], "500000");
    const TDreiecksAufgabe gross =
        dreiecksAufgabe(d, {{"a", "300000000000000"}, {"b", "400000000000000"}, {"c", "500000000000000"}});
    EXPECT_EQ(gross.ausgabe[15], "250000000000000");
    // Cell 17 is the area: 3E14 * 4E14 / 2 = 6E28, expected as a power of ten and not as 29
    // digits.
    EXPECT_EQ(gross.ausgabe[17], "6*10^28");
    // Ten digits before the comma leave five after it, hence the padded zeros.
    const TDreiecksAufgabe mittel = dreiecksAufgabe(d, {{"a", "3000000000,5"}, {"b", "4000000000"}, {"c", "5000000000"}});
    EXPECT_EQ(mittel.ausgabe[0], "3000000000,50000");
}

// A side, the height on another side and the perimeter of the 3-4-5
// triangle fit a second triangle (1,2; 5,8; 5) as well: the one whose angle
// between the two sides is acute comes first, at every size.
TEST(Skalierung, TwoTrianglesFromASideAHeightAndThePerimeterInOneOrder)
{
    for (const int exponent : {-9, 0, 12}) {
        SCOPED_TRACE("size 10^" + std::to_string(exponent));
        const long double s = std::pow(10.0L, static_cast<long double>(exponent));
        TDreiecksMethoden d;
        // With c = 5 and ha = 4, sin(beta) = 4/5, so beta is about 53.13° or 126.87°. The
        // perimeter leaves a + b = 7. The acute case gives a = 3, b = 4; the obtuse one gives (7 -
        // a)^2 = a^2 + 6a + 25, so a = 1.2 and b = 5.8.
        ASSERT_TRUE(dreiecksAufgabe(d, {{"c", skaliertText(5, exponent)},
                                        {"ha", skaliertText(4, exponent)},
                                        {"U", skaliertText(12, exponent)}})
                        .geloest);
        ASSERT_TRUE(d.zweiteLoesung);
        EXPECT_TRUE(nahGenug(d.ziel[TDreiecksGroesse::seiteA], 3 * s));
        EXPECT_TRUE(nahGenug(d.ziel[TDreiecksGroesse::seiteB], 4 * s));
        EXPECT_TRUE(nahGenug(d.ziel2[TDreiecksGroesse::seiteA], 1.2L * s));
        EXPECT_TRUE(nahGenug(d.ziel2[TDreiecksGroesse::seiteB], 5.8L * s));
        // These two bounds fix the order itself: ziel holds the acute solution, ziel2 the obtuse
        // one.
        EXPECT_LT(d.ziel[TDreiecksGroesse::winkelB], 90);
        EXPECT_GT(d.ziel2[TDreiecksGroesse::winkelB], 90);
    }
}

// ---- the quadrilateral ----

TFigur viereck(TVierecksArt art)
{
    // This calculator is only asked which quantities the kind allows; its kind is set before the
    // question.
    TVierecksMethoden m;
    m.vierecksArt = art;
    const TVierecksGroessenMenge erlaubt = m.erlaubteGroessen();
    TFigur f;
    f.name = "quadrilateral " + std::to_string(static_cast<int>(art));
    // Only allowed quantities get a row, so row numbers close up and differ from the quantity
    // index, while dimension still spans all quantities.
    for (int i = 0; i < vierecksGroessenAnzahl; ++i)
        if (erlaubt.test(static_cast<std::size_t>(i)))
            f.zeilenGroesse.push_back(i);
    f.dimension.assign(vierecksGroessenAnzahl, 1);
    for (TVierecksGroesse q : {TVierecksGroesse::winkelA, TVierecksGroesse::winkelB, TVierecksGroesse::winkelC,
                               TVierecksGroesse::diagonalWinkel})
        f.dimension[static_cast<std::size_t>(q)] = 0;
    f.dimension[static_cast<std::size_t>(TVierecksGroesse::flaecheViereck)] = 2;
    // One quantity for the square, two for the rectangle and the rhombus, three for the other
    // kinds. The base figures in the test below give exactly as many.
    f.anzahl = art == TVierecksArt::quadrat ? 1
               : (art == TVierecksArt::rechteck || art == TVierecksArt::raute) ? 2
                                                                                : 3;
    // The runner captures this copy by value; a reference to f would dangle once the function has
    // returned.
    const std::vector<int> zeilen = f.zeilenGroesse;
    f.lauf = [art, zeilen](const std::vector<std::string>& t) {
        TVierecksMethoden v;
        std::map<std::string, std::string> zellen;
        for (std::size_t r = 0; r < zeilen.size(); ++r)
            if (!t[r].empty())
                zellen[viereckTest::symbol(static_cast<TVierecksGroesse>(zeilen[r]))] = t[r];
        const viereckTest::TVierecksLauf l = viereckTest::rechnen(v, art, zellen);
        TErgebnis e;
        e.geloest = l.geloest;
        e.weg = l.weg;
        e.werte.assign(v.groessen().werte.begin(), v.groessen().werte.end());
        return e;
    };
    return f;
}

TEST(Skalierung, EveryQuadrilateralCombinationAtEverySize)
{
    struct TFall {
        TVierecksArt art;
        std::map<std::string, long double> basis;
    };
    // The parallelogram comes twice, with an acute and an obtuse alpha, so that both positions of
    // the angle supply input sets.
    const std::vector<TFall> faelle = {
        {TVierecksArt::quadrat, {{"a", 3}}},
        {TVierecksArt::rechteck, {{"a", 4}, {"b", 3}}},
        {TVierecksArt::raute, {{"a", 5}, {"alpha", 70}}},
        {TVierecksArt::parallelogramm, {{"a", 5}, {"b", 3}, {"alpha", 60}}},
        {TVierecksArt::parallelogramm, {{"a", 5}, {"b", 3}, {"alpha", 125}}},
        {TVierecksArt::drachen, {{"a", 4}, {"b", 6}, {"e", 7}}},
        {TVierecksArt::trapez, {{"a", 7}, {"b", 3}, {"c", 4}}},
    };
    for (const TFall& fall : faelle) {
        const TFigur f = viereck(fall.art);
        std::vector<std::string> t(f.zeilenGroesse.size());
        for (std::size_t r = 0; r < t.size(); ++r) {
            // The base values are found by the symbol of the row's quantity. A key that matches no
            // row would simply not be typed.
            const auto it = fall.basis.find(viereckTest::symbol(static_cast<TVierecksGroesse>(f.zeilenGroesse[r])));
            if (it != fall.basis.end())
                t[r] = skaliertText(it->second, 0);
        }
        const TErgebnis basis = f.lauf(t);
        // Fatal, because these values become the typed inputs of all combinations that follow.
        ASSERT_TRUE(basis.geloest) << f.name;
        int geloest = 0;
        invariantPruefen(f, basis.werte, geloest);
        // The base inputs are themselves one of the combinations, so at least one must be solved;
        // how many more are depends on the kind.
        EXPECT_GT(geloest, 0) << f.name;
    }
}

// ---- the regular n-gon ----

TEST(Skalierung, EveryRegularPolygonRowAtEverySize)
{
    for (const int n : {3, 4, 5, 6, 8, 12, 100}) {
        TFigur f;
        f.name = std::to_string(n) + "-gon";
        // Quantities 0 and 1 have dimension 0 and are never typed; the six rows start at quantity
        // 2.
        f.zeilenGroesse = folge(2, 6);
        f.dimension = {0, 0, 1, 1, 1, 2, 1, 1};
        f.anzahl = 1;
        f.lauf = [n](const std::vector<std::string>& t) {
            TDiensteRecorder recorder;
            // The recorder is a local object, so the previous services must be put back before the
            // runner returns; otherwise the installed pointer would outlive it.
            TDienste* vorher = installiereDienste(&recorder);
            TNEcksMethoden m;
            TTestGitter eingabe(6);
            for (std::size_t i = 0; i < t.size(); ++i)
                eingabe.setCells(1, static_cast<int>(i), t[i]);
            TErgebnis e;
            // An empty text means the input was accepted; loesen runs only then, and a rejected
            // input leaves geloest false.
            if (m.tryStringGridEingabeToGroessenArray(eingabe, n).empty())
                e.geloest = m.loesen();
            e.werte.assign(m.groessen().werte.begin(), m.groessen().werte.end());
            e.weg = zeilenVon(m.regelListe);
            installiereDienste(vorher);
            return e;
        };
        TErgebnis basis = f.lauf({"2"});
        ASSERT_TRUE(basis.geloest);
        int geloest = 0;
        invariantPruefen(f, basis.werte, geloest);
        // Exactly 6: each of the rows alone has to determine the polygon.
        EXPECT_EQ(geloest, 6) << f.name;
    }
}

// ---- the circle family ----

template <class M>
TFigur kreisteil(const std::string& name, TBerechnungPlanimetrie figur, int zeilen,
                 std::vector<int> dimension, int anzahl,
                 std::function<void(const M&, TErgebnis&)> ablesen)
{
    TFigur f;
    f.name = name;
    // The rows are the first quantities of the calculator; dimension may be longer, for results
    // that can't be typed.
    f.zeilenGroesse = folge(0, zeilen);
    f.dimension = std::move(dimension);
    f.anzahl = anzahl;
    f.lauf = [figur, ablesen](const std::vector<std::string>& t) {
        TDiensteRecorder recorder;
        TDienste* vorher = installiereDienste(&recorder);
        M m;
        TTestGitter eingabe;
        TTestGitter ausgabe;
        TPlanimetrieGitterSatz satz;
        satz.kreisEllipseEingabe = &eingabe;
        satz.ausgabe = &ausgabe;
        // Must come before the cells are written: both grids start with no rows, and setCells on a
        // missing row would throw.
        TPlanimetrieMethoden::StringGridplanimetrieInit(figur, satz, TVierecksArt::quadrat);
        for (std::size_t i = 0; i < t.size(); ++i)
            eingabe.setCells(1, static_cast<int>(i), t[i]);
        TErgebnis e;
        if (m.tryStringGridEingabeToGroessenArray(eingabe).empty()) {
            m.schritt = 0;
            e.geloest = m.loesen();
        }
        // Called after a refusal as well, and only once geloest is set, since the sector's reader
        // uses it to decide on the second figure. A function is passed in because some calculators
        // offer groessen() and others ziel.
        ablesen(m, e);
        e.weg = zeilenVon(m.regelListe);
        installiereDienste(vorher);
        return e;
    };
    return f;
}

void kreisteilPruefen(const TFigur& f, const std::vector<std::string>& basisTexte, int mindestens)
{
    // The base texts may stop at the last filled row. If they aren't solved, the ASSERT leaves
    // this helper only, and the calling test carries on with its next figure.
    const TErgebnis basis = f.lauf(basisTexte);
    ASSERT_TRUE(basis.geloest) << f.name;
    int geloest = 0;
    invariantPruefen(f, basis.werte, geloest);
    EXPECT_GE(geloest, mindestens) << f.name;
}

TEST(Skalierung, EveryCirclePartCombinationAtEverySize)
{
    using B = TBerechnungPlanimetrie;
    const TFigur kreis = kreisteil<TKreisMethoden>(
        "circle", B::berechneKreisGroessen, 3, {1, 1, 2}, 1,
        [](const TKreisMethoden& m, TErgebnis& e) { e.werte.assign(m.groessen().werte.begin(), m.groessen().werte.end()); });
    kreisteilPruefen(kreis, {"2"}, 3);

    const TFigur ring = kreisteil<TKreisRingMethoden>(
        "annulus", B::berechneKreisringGroessen, 4, {1, 1, 1, 2}, 2,
        [](const TKreisRingMethoden& m, TErgebnis& e) { e.werte.assign(m.groessen().werte.begin(), m.groessen().werte.end()); });
    // Four rows taken two at a time make 6 pairs, so the minimum demands that every pair is
    // solved.
    kreisteilPruefen(ring, {"3", "2"}, 6);

    const auto sektorAblesen = [](const TKreisSektorMethoden& m, TErgebnis& e) {
        e.werte.assign(m.ziel.werte.begin(), m.ziel.werte.end());
        e.zweite = e.geloest && m.zweiteLoesung;
        e.werte2.assign(m.ziel2.werte.begin(), m.ziel2.werte.end());
    };
    const TFigur sektor = kreisteil<TKreisSektorMethoden>("sector", B::berechneKreisSektorGroessen, 7,
                                                          {1, 1, 1, 1, 0, 1, 2}, 2, sektorAblesen);
    const TFigur segment = kreisteil<TKreisSegmentMethoden>(
        "segment", B::berechneKreisSegmentGroessen, 7, {1, 1, 1, 1, 0, 1, 2}, 2,
        [](const TKreisSegmentMethoden& m, TErgebnis& e) { e.werte.assign(m.ziel.werte.begin(), m.ziel.werte.end()); });
    // One angle below 90°, one above it, and the half circle. Alpha is row 4, hence the three
    // empty texts after the radius.
    for (const char* alpha : {"50", "130", "180"}) {
        kreisteilPruefen(sektor, {"5", "", "", "", alpha}, 10);
        kreisteilPruefen(segment, {"5", "", "", "", alpha}, 6);
    }

    // Twenty combinations of three out of six rows; the other seven quantities, two angles and the
    // area among them, are compared but not typed.
    const TFigur zone = kreisteil<TKreisZonenMethoden>(
        "zone", B::berechneKreisZonenGroessen, 6, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 2}, 3,
        [](const TKreisZonenMethoden& m, TErgebnis& e) { e.werte.assign(m.ziel.werte.begin(), m.ziel.werte.end()); });
    kreisteilPruefen(zone, {"5", "6", "8"}, 5);

    const TFigur ellipse = kreisteil<TEllipsenMethoden>(
        "ellipse", B::berechneEllipsenGroessen, 3, {1, 1, 2, 1}, 2,
        [](const TEllipsenMethoden& m, TErgebnis& e) { e.werte.assign(m.groessen().werte.begin(), m.groessen().werte.end()); });
    // All three pairs must be solved; the fourth quantity is only computed.
    kreisteilPruefen(ellipse, {"5", "3"}, 3);
}

// Tasks a teacher typed at small and large sizes, each with the value it
// must show.
TEST(Skalierung, TypedTasksAtSmallAndLargeSizes)
{
    using G = TDreiecksGroesse;
    struct TFall {
        std::map<std::string, std::string> zellen;
        G groesse;
        long double soll;
    };
    // In the first three rows the long side differs from 1 by 5E-19, far inside the tolerance, so
    // what counts is that the tiny leg isn't refused. The last row is the 5-6-7 triangle times
    // 10^12, whose area is 6*sqrt(6)*10^24.
    const TFall dreiecke[] = {
        {{{"a", "1E-9"}, {"b", "1"}, {"gamma", "90"}}, G::seiteC, std::sqrt(1 + 1e-18L)},
        {{{"a", "1E-9"}, {"c", "1"}, {"beta", "90"}}, G::seiteB, std::sqrt(1 + 1e-18L)},
        {{{"b", "1E-9"}, {"c", "1"}, {"alpha", "90"}}, G::seiteA, std::sqrt(1 + 1e-18L)},
        {{{"a", "1E-8"}, {"b", "1"}, {"gamma", "90"}}, G::winkelA, std::atan(1e-8L) * 180 / planimetriePi},
        {{{"a", "1E-9"}, {"b", "1"}, {"c", "1"}}, G::winkelA, 2 * std::asin(5e-10L) * 180 / planimetriePi},
        {{{"b", "6E12"}, {"c", "7E12"}, {"A", "1,46969384566991E25"}}, G::flaecheDreieck, 1.46969384566991e25L},
    };
    for (const TFall& f : dreiecke) {
        SCOPED_TRACE(testing::PrintToString(f.zellen));
        TDreiecksMethoden d;
        ASSERT_TRUE(dreiecksAufgabe(d, f.zellen).geloest);
        EXPECT_TRUE(nahGenug(d.ziel[f.groesse], f.soll, 1e-14L)) << skaliertText(d.ziel[f.groesse], 0);
    }

    using B = TBerechnungPlanimetrie;
    const auto sektor = kreisteil<TKreisSektorMethoden>(
        "sector", B::berechneKreisSektorGroessen, 7, {1, 1, 1, 1, 0, 1, 2}, 2,
        [](const TKreisSektorMethoden& m, TErgebnis& e) { e.werte.assign(m.ziel.werte.begin(), m.ziel.werte.end()); });
    const auto segment = kreisteil<TKreisSegmentMethoden>(
        "segment", B::berechneKreisSegmentGroessen, 7, {1, 1, 1, 1, 0, 1, 2}, 2,
        [](const TKreisSegmentMethoden& m, TErgebnis& e) { e.werte.assign(m.ziel.werte.begin(), m.ziel.werte.end()); });
    const auto ring = kreisteil<TKreisRingMethoden>(
        "annulus", B::berechneKreisringGroessen, 4, {1, 1, 1, 2}, 2,
        [](const TKreisRingMethoden& m, TErgebnis& e) { e.werte.assign(m.groessen().werte.begin(), m.groessen().werte.end()); });
    // (5E-9)^2 * pi * 50/360 = 1.0908E-17, so alpha must come back as 50. The area is typed with
    // 15 digits, which is why the tolerance is wider than usual.
    const TErgebnis s = sektor.lauf({"5E-9", "", "", "", "", "", "1,09083078249646E-17"});
    ASSERT_TRUE(s.geloest);
    EXPECT_TRUE(nahGenug(s.werte[4], 50, 1e-13L)) << skaliertText(s.werte[4], 0);
    // The segment of r = 5E-9 and alpha = 50° has this chord.
    const long double sehne = 2 * 5e-9L * std::sin(25 * planimetriePi / 180);
    const TErgebnis g = segment.lauf({"5E-9", skaliertText(sehne, 0)});
    ASSERT_TRUE(g.geloest);
    EXPECT_TRUE(nahGenug(g.werte[4], 50, 1e-13L)) << skaliertText(g.werte[4], 0);
    // The area is 5*pi*10^(-18), so the inner radius is sqrt(9 - 5) * 10^(-9) = 2E-9.
    const TErgebnis r = ring.lauf({"3E-9", "", "", "1,5707963267949E-17"});
    ASSERT_TRUE(r.geloest);
    EXPECT_TRUE(nahGenug(r.werte[1], std::sqrt(9e-18L - 1.5707963267949e-17L / planimetriePi), 1e-13L));

    // The angle between the diagonals of a rectangle is the acute one at every size.
    for (const char* e : {"", "E-9", "E12"}) {
        TVierecksMethoden m;
        ASSERT_TRUE(viereckTest::rechnen(m, TVierecksArt::rechteck,
                                         {{"a", std::string("4") + e}, {"b", std::string("3") + e}})
                        .geloest);
        // The expected angle depends only on the ratio 3:4 and is about 73.74°; the obtuse one
        // beside it would be 106.26°.
        EXPECT_TRUE(nahGenug(m.groessen()[TVierecksGroesse::diagonalWinkel],
                             2 * std::atan(3.0L / 4) * 180 / planimetriePi, 1e-15L))
            << e;
    }
}

}  // namespace

}  // namespace test_planimetrieSkalierungTest
