// The polar and tangent tasks of the plane-geometry tab, driven through the
// tab's controls. Expected values computed with SymPy.

#include "tests/plane/ui/r2TabFixture.h"

#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace test_r2TangentenTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// The number in a cell of a result grid.
double zahl(TStringGrid* g, int c, int r)
{
    return g->cells(c, r).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Rows 1 and 2 of the result points.
void punkteErwartet(TR2Tab& t, double x1, double y1, double x2, double y2)
{
    TStringGrid* g = t.StringGridR2ErgebnisPunkte;
    EXPECT_NEAR(zahl(g, 1, 1), x1, 1e-13);
    EXPECT_NEAR(zahl(g, 2, 1), y1, 1e-13);
    EXPECT_NEAR(zahl(g, 1, 2), x2, 1e-13);
    EXPECT_NEAR(zahl(g, 2, 2), y2, 1e-13);
}

bool beginntMit(const std::string& s, const std::string& anfang)
{
    return s.rfind(anfang, 0) == 0;
}

// sqrt(18.75) and 1.5*sqrt(3).
const double w1875 = 4.330127018922193;
const double w3halbe = 2.598076211353316;

TEST_F(R2TabTest, PolarOfAPointOutsideOnAndInsideTheCircle)
{
    waehlen(B::berechnePolareKreisR2);
    kreisEingeben(tab, 1, "0", "0", "5");
    punkte(tab, {"0", "10"});
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisGeradeKoordinaten, 1, 0, 2), (std::vector<std::string>{"0", "10", "25"}));
    EXPECT_EQ(tab.GroupBoxR2ErgebnisVektoren1->title().toStdString(), "Polare");
    EXPECT_EQ(tab.GroupBoxR2ErgebnisPunkte->title().toStdString(), "Polarenschnittpunkte");
    punkteErwartet(tab, w1875, 2.5, -w1875, 2.5);
    const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
    ASSERT_EQ(memo.size(), 2U);
    EXPECT_EQ(memo[0], "Es liegt eine Polare vor");
    EXPECT_TRUE(beginntMit(memo[1], "Die Tangenten sind "));
    EXPECT_TRUE(methoden.schnittVorhanden);
    EXPECT_TRUE(methoden.zeichnenMoeglich);
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 2, 4), (std::vector<std::string>{"5", "78,54", "31,42"}));

    punkte(tab, {"0", "5"});
    berechne();
    EXPECT_EQ(tab.GroupBoxR2ErgebnisVektoren1->title().toStdString(), "Polare=Tangente");
    EXPECT_EQ(tab.GroupBoxR2ErgebnisPunkte->title().toStdString(), "Berührpunkt");
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisPunkte, 1, 0, 2), (std::vector<std::string>{"B", "0", "5"}));
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis).front(), "Es liegt eine Tangente vor");
    EXPECT_FALSE(methoden.schnittVorhanden);

    punkte(tab, {"1", "1"});
    berechne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Der Punkt darf nicht innerhalb des Kreises liegen"});
    EXPECT_FALSE(methoden.zeichnenMoeglich);
    // The circle's measures are written all the same.
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 2, 4), (std::vector<std::string>{"5", "78,54", "31,42"}));
}

TEST_F(R2TabTest, PolarOfAPointAndAnEllipse)
{
    waehlen(B::berechnePolareEllipseR2);
    ellipseEingeben(tab, "0", "0", "3", "2");
    punkte(tab, {"0", "4"});
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    // The polar 0 x + y = 1 meets the ellipse in (±1.5 sqrt(3); 1).
    const TGeradeInKoordinaten& p = tab.blatt().geradenFeldR2[0].gerade;
    EXPECT_NEAR(static_cast<double>(p.a), 0.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(p.c / p.b), 1.0, 1e-15);
    EXPECT_EQ(tab.GroupBoxR2ErgebnisVektoren1->title().toStdString(), "Polare");
    const double x1 = zahl(tab.StringGridR2ErgebnisPunkte, 1, 1);
    EXPECT_NEAR(std::fabs(x1), w3halbe, 1e-13);
    EXPECT_NEAR(zahl(tab.StringGridR2ErgebnisPunkte, 1, 2), -x1, 1e-13);
    EXPECT_NEAR(zahl(tab.StringGridR2ErgebnisPunkte, 2, 1), 1.0, 1e-13);
    EXPECT_TRUE(methoden.schnittVorhanden);
    EXPECT_EQ(tab.StringGridR2Werte->cells(3, 1).toStdString(), "18,85");  // 6 pi

    punkte(tab, {"1", "1"});
    berechne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Der Punkt darf nicht innerhalb der Ellipse liegen"});
    EXPECT_EQ(tab.StringGridR2Werte->cells(3, 1).toStdString(), "");
}

TEST_F(R2TabTest, TangentsAtTheCurvePointsOfAGivenCoordinate)
{
    struct TFall {
        const char* name;
        B aufgabe;
        bool ellipse;
        bool x;
        const char* wert;
        std::vector<std::string> meldungen;
        bool schnitt;
        // Point slot 1: its name and coordinates.
        std::string punkt;
        double px;
        double py;
    };
    const TFall faelle[] = {
        {"Kreis, x=3", B::berechneTangenteKreisR2, false, true, "3", {}, true, "", 3, 4},
        {"Kreis, x=5", B::berechneTangenteKreisR2, false, true, "5", {}, false, "B", 5, 0},
        {"Kreis, y=5", B::berechneTangenteKreisR2, false, false, "5", {}, false, "B", 0, 5},
        {"Kreis, x=6", B::berechneTangenteKreisR2, false, true, "6",
         {"Zu der angegebenen Koordinate gibt es keinen Kreispunkt"}, false, "P", 6, 0},
        {"Ellipse, y=1", B::berechneTangenteEllipseR2, true, false, "1", {}, true, "", w3halbe, 1},
        {"Ellipse, x=3", B::berechneTangenteEllipseR2, true, true, "3", {}, false, "B", 3, 0},
        {"Ellipse, x=4", B::berechneTangenteEllipseR2, true, true, "4",
         {"Zu der angegebenen Koordinate gibt es keinen Ellipsenpunkt"}, false, "P", 4, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        waehlen(f.aufgabe);
        if (f.ellipse)
            ellipseEingeben(tab, "0", "0", "3", "2");
        else
            kreisEingeben(tab, 1, "0", "0", "5");
        wahl(f.x ? tab.RadioButtonXKoordinate : tab.RadioButtonYKoordinate);
        tab.EditPunktkoordinate->setText(QString::fromUtf8(f.wert));
        tab.blatt().objektReset();
        recorder.meldungen.clear();
        berechne();
        EXPECT_EQ(recorder.meldungen, f.meldungen);
        EXPECT_TRUE(methoden.zeichnenMoeglich);
        EXPECT_EQ(methoden.schnittVorhanden, f.schnitt);
        const TPunkt& p = tab.blatt().punktFeldR2[0];
        EXPECT_EQ(p.punktname, f.punkt);
        EXPECT_NEAR(static_cast<double>(std::fabs(p.v.x)), f.px, 1e-13);
        EXPECT_NEAR(static_cast<double>(std::fabs(p.v.y)), f.py, 1e-13);
        const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
        if (f.schnitt) {
            EXPECT_TRUE(beginntMit(memo.front(), "Die Tangenten sind "));
        } else if (f.punkt == "B") {
            EXPECT_TRUE(beginntMit(memo.front(), "Die Tangente ist "));
        }
    }

    // A coordinate that is no number is reported by the edit's reader; the
    // task stops there.
    waehlen(B::berechneTangenteKreisR2);
    kreisEingeben(tab, 1, "0", "0", "5");
    tab.EditPunktkoordinate->setText(QStringLiteral("x"));
    recorder.meldungen.clear();
    berechne();
    EXPECT_EQ(recorder.meldungen.size(), 1U);
    EXPECT_FALSE(methoden.zeichnenMoeglich);
    EXPECT_TRUE(umgebung.eingabeFehler);
}

// P lies 10^-20 (relative) outside the circle, closer than a long double
// can tell apart: the contact points and the tangent directions come from
// the typed values, each number rounded once. References from mpmath with
// 60 digits.
TEST_F(R2TabTest, ContactPointsFromAPointJustOutsideTheCircle)
{
    const long double x1 = 3.999999999434314575020762L, y1 = 6.000000000424264068671929L;
    const long double x2 = 4.000000000565685424919238L, y2 = 5.999999999575735931248071L;
    // the task and the line slot of its first tangent
    for (const auto& [aufgabe, linie] : {std::pair{B::berechneTangentenThalesR2, 0U},
                                         std::pair{B::berechnePolareKreisR2, 1U}}) {
        SCOPED_TRACE(static_cast<int>(aufgabe));
        waehlen(aufgabe);
        kreisEingeben(tab, 1, "1", "2", "5");
        punkte(tab, {"4,00000000000000000003", "6,00000000000000000004"});
        berechne();
        EXPECT_TRUE(recorder.meldungen.empty());
        TVektorR2 a = tab.blatt().punktFeldR2[1].v, b = tab.blatt().punktFeldR2[2].v;
        if (a.x > b.x)
            std::swap(a, b);
        const long double ulp = 4.4e-19L;  // of numbers in [4; 8)
        EXPECT_LT(std::fabs(a.x - x1), 4 * ulp);
        EXPECT_LT(std::fabs(a.y - y1), 8 * ulp);
        EXPECT_LT(std::fabs(b.x - x2), 4 * ulp);
        EXPECT_LT(std::fabs(b.y - y2), 4 * ulp);
        // the slopes of the tangents through them, which differ from -3/4
        // only from the 10th digit on
        std::vector<long double> steigung;
        for (const std::size_t i : {linie, linie + 1}) {
            const TGeradeInKoordinaten& g = tab.blatt().geradenFeldR2[i].gerade;
            steigung.push_back(-g.a / g.b);
        }
        std::sort(steigung.begin(), steigung.end());
        EXPECT_LT(std::fabs(steigung[0] - -0.7500000002209708691442336L), 4 * 5.5e-20L);
        EXPECT_LT(std::fabs(steigung[1] - -0.7499999997790291309026414L), 4 * 5.5e-20L);
    }
}

// P lies 10^-7 ... 10^-25 (relative) outside the circle M(s; 2s), r = 5s,
// at s = 10^-9, 1 and 10^12, in the direction (3; 4): the contact points
// and the slopes of the tangents through them are right in every digit of
// an 80-bit number, and the points shown in every digit of the grid.
// References from mpmath with 60 digits.
TEST_F(R2TabTest, ContactPointsFromAPointJustOutsideTheCircleAtEveryScale)
{
    const struct {
        const char *mx, *my, *r, *px, *py;
        long double punkte[4];  // x1, y1, x2, y2 with x1 < x2
        long double steigung[2];
    } faelle[] = {
        {"0,000000001", "0,000000002", "0,000000005", "0,0000000040000003", "0,0000000060000004", {3.99821084575219423403247044429e-9L, 6.00134124068591682446939716741e-9L, 4.00178855424786576596152955631e-9L, 5.99865795931416317552260283339e-9L}, {-7.50699005714087830652767055986e-1L, -7.4930146303598834123343900039e-1L}},
        {"0,000000001", "0,000000002", "0,000000005", "0,000000004000000000003", "0,000000006000000000004", {3.99999434314275051186244848036e-9L, 6.00000424263668711610316988973e-9L, 4.00000565685124948813755751964e-9L, 5.99999575735531288389683811027e-9L}, {-7.50002209711034960999367011648e-1L, -7.4999779029365253900064060554e-1L}},
        {"0,000000001", "0,000000002", "0,000000005", "0,00000000400000000000000000003", "0,00000000600000000000000000004", {3.99999999943431457502076198048e-9L, 6.00000000042426406867192851464e-9L, 4.00000000056568542491923801952e-9L, 5.99999999957573593124807148536e-9L}, {-7.50000000220970869144233601378e-1L, -7.49999999779029130902641398622e-1L}},
        {"0,000000001", "0,000000002", "0,000000005", "0,0000000040000000000000000000000003", "0,0000000060000000000000000000000004", {3.99999999999821114561799986824e-9L, 6.00000000000134164078649947382e-9L, 4.00000000000178885438199953176e-9L, 5.99999999999865835921349972618e-9L}, {-7.50000000000698771242968918655e-1L, -7.49999999999301228757031550095e-1L}},
        {"1", "2", "5", "4,0000003", "6,0000004", {3.99821084575219423403247044429L, 6.00134124068591682446939716741L, 4.00178855424786576596152955631L, 5.99865795931416317552260283339L}, {-7.50699005714087830652767055986e-1L, -7.4930146303598834123343900039e-1L}},
        {"1", "2", "5", "4,000000000003", "6,000000000004", {3.99999434314275051186244848036L, 6.00000424263668711610316988973L, 4.00000565685124948813755751964L, 5.99999575735531288389683811027L}, {-7.50002209711034960999367011648e-1L, -7.4999779029365253900064060554e-1L}},
        {"1", "2", "5", "4,00000000000000000003", "6,00000000000000000004", {3.99999999943431457502076198048L, 6.00000000042426406867192851464L, 4.00000000056568542491923801952L, 5.99999999957573593124807148536L}, {-7.50000000220970869144233601378e-1L, -7.49999999779029130902641398622e-1L}},
        {"1", "2", "5", "4,0000000000000000000000003", "6,0000000000000000000000004", {3.99999999999821114561799986824L, 6.00000000000134164078649947382L, 4.00000000000178885438199953176L, 5.99999999999865835921349972618L}, {-7.50000000000698771242968918655e-1L, -7.49999999999301228757031550095e-1L}},
        {"1000000000000", "2000000000000", "5000000000000", "4000000300000", "6000000400000", {3.99821084575219423403247044429e+12L, 6.00134124068591682446939716741e+12L, 4.00178855424786576596152955631e+12L, 5.99865795931416317552260283339e+12L}, {-7.50699005714087830652767055986e-1L, -7.4930146303598834123343900039e-1L}},
        {"1000000000000", "2000000000000", "5000000000000", "4000000000003", "6000000000004", {3.99999434314275051186244848036e+12L, 6.00000424263668711610316988973e+12L, 4.00000565685124948813755751964e+12L, 5.99999575735531288389683811027e+12L}, {-7.50002209711034960999367011648e-1L, -7.4999779029365253900064060554e-1L}},
        {"1000000000000", "2000000000000", "5000000000000", "4000000000000,00000003", "6000000000000,00000004", {3.99999999943431457502076198048e+12L, 6.00000000042426406867192851464e+12L, 4.00000000056568542491923801952e+12L, 5.99999999957573593124807148536e+12L}, {-7.50000000220970869144233601378e-1L, -7.49999999779029130902641398622e-1L}},
        {"1000000000000", "2000000000000", "5000000000000", "4000000000000,0000000000003", "6000000000000,0000000000004", {3.99999999999821114561799986824e+12L, 6.00000000000134164078649947382e+12L, 4.00000000000178885438199953176e+12L, 5.99999999999865835921349972618e+12L}, {-7.50000000000698771242968918655e-1L, -7.49999999999301228757031550095e-1L}},
    };
    const auto genau = [](long double ist, long double soll, long double ulps) {
        EXPECT_LE(std::fabs(ist - soll), std::fabs(soll) * ulps * 1.1e-19L) << static_cast<double>(soll);
    };
    for (const auto& f : faelle) {
        for (const auto& [aufgabe, linie] : {std::pair{B::berechneTangentenThalesR2, 0U},
                                             std::pair{B::berechnePolareKreisR2, 1U}}) {
            SCOPED_TRACE(std::string(f.px) + (linie == 0 ? " Thales" : " Polare"));
            rechnen(aufgabe, [&](TR2Tab& t) {
                kreisEingeben(t, 1, f.mx, f.my, f.r);
                punkte(t, {f.px, f.py});
            });
            EXPECT_TRUE(recorder.meldungen.empty());
            TVektorR2 a = tab.blatt().punktFeldR2[1].v, b = tab.blatt().punktFeldR2[2].v;
            if (a.x > b.x)
                std::swap(a, b);
            genau(a.x, f.punkte[0], 1);
            genau(a.y, f.punkte[1], 1);
            genau(b.x, f.punkte[2], 1);
            genau(b.y, f.punkte[3], 1);
            std::vector<long double> steigung;
            for (const std::size_t i : {linie, linie + 1}) {
                const TGeradeInKoordinaten& g = tab.blatt().geradenFeldR2[i].gerade;
                steigung.push_back(-g.a / g.b);
            }
            std::sort(steigung.begin(), steigung.end());
            genau(steigung[0], f.steigung[0], 2);
            genau(steigung[1], f.steigung[1], 2);
            // the grid: 15 digits, rounded once
            std::vector<std::pair<long double, long double>> gezeigt;
            for (const int z : {1, 2})
                gezeigt.emplace_back(zahlGelesen(tab.StringGridR2ErgebnisPunkte->cells(1, z).toStdString()),
                                     zahlGelesen(tab.StringGridR2ErgebnisPunkte->cells(2, z).toStdString()));
            std::sort(gezeigt.begin(), gezeigt.end());
            for (std::size_t i = 0; i < 2; ++i) {
                EXPECT_LE(std::fabs(gezeigt[i].first / f.punkte[2 * i] - 1), 5e-15L);
                EXPECT_LE(std::fabs(gezeigt[i].second / f.punkte[2 * i + 1] - 1), 5e-15L);
            }
            // the directions the grids show (P minus the contact point, a
            // difference far below the coordinates) in every shown digit:
            // their slopes are the tangents' to two roundings of 15 digits
            if (linie == 0) {
                std::vector<long double> gezeigteSteigung;
                for (const TStringGrid* g : {tab.StringGridR2ErgebnisVektoren1, tab.StringGridR2ErgebnisVektoren2})
                    gezeigteSteigung.push_back(zahlGelesen(g->cells(2, 2).toStdString()) /
                                               zahlGelesen(g->cells(2, 1).toStdString()));
                std::sort(gezeigteSteigung.begin(), gezeigteSteigung.end());
                for (std::size_t i = 0; i < 2; ++i)
                    EXPECT_LE(std::fabs(gezeigteSteigung[i] / f.steigung[i] - 1), 1.1e-14L) << i;
            }
            // the Thales circle's centre with two decimals, or with its
            // digits where two decimals would show 0 (it was "(0,00; 0,00)")
            if (linie == 0 && std::string(f.mx) == "0,000000001") {
                const std::vector<std::string> memo = memoZeilen(tab.MemoR2Ergebnis);
                ASSERT_FALSE(memo.empty());
                EXPECT_TRUE(beginntMit(memo[0], "Mittelpunkt des Thaleskreises: (2,5*10^(-9); 4*10^(-9));")) << memo[0];
            }
        }
    }
}

// The typed coordinate lies 10^-7 ... 10^-25 (relative to the radius)
// inside the vertex, from 10^-9 to 10^30 away from the origin: the two
// tangents come from the exact points, their directions are exact mirror
// images and right in every digit. References from mpmath with 60 digits:
// sqrt(r^2 - u^2) for the circle (u = w - mx; the tangent's coefficient b),
// u n / (h sqrt(h^2 - u^2)) for the ellipse with h = r, n = r/2 (its
// coefficient a over b).
TEST_F(R2TabTest, TangentsAtATypedCoordinateJustInsideTheVertex)
{
    const struct {
        const char *mx, *my, *r, *n, *w;
        long double kreis, ellipse;
    } faelle[] = {
        {"0,000000001", "-0,000000002", "0,000000003", "0,0000000015", "0,0000000039999997",
         1.34164075295885373608590249232e-12L, 1118.03390489734394503430465482L},
        {"1000", "2000", "3", "1,5", "1002,99999999999999999997", 4.24264068711928514639445957091e-10L,
         3535533905.93273762197770530623L},
        {"1000000000000", "-5", "7", "3,5", "1000000000006,9999999999999999999999993",
         3.13049516849970557497284305796e-12L, 1118033988749.89484820458675051L},
        {"1000000000000", "0", "1000000000000", "500000000000", "1999999999999,9999999999999",
         0.447213595499957939281834722566L, 1118033988749.89484820458675051L},
        {"1000000000000000000000000000000", "3", "2", "1", "1000000000000000000000000000001,99999999999999999999",
         1.9999999999999999999975e-10L, 4999999999.99999999998125L},
    };
    // at most one unit in the last place of the reference
    const auto genau = [](long double ist, long double soll) {
        EXPECT_LE(std::fabs(ist - soll), std::fabs(soll) * 1.1e-19L) << static_cast<double>(ist);
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.w);
        for (const bool ellipse : {false, true}) {
            SCOPED_TRACE(ellipse);
            waehlen(ellipse ? B::berechneTangenteEllipseR2 : B::berechneTangenteKreisR2);
            if (ellipse)
                ellipseEingeben(tab, f.mx, f.my, f.r, f.n);
            else
                kreisEingeben(tab, 1, f.mx, f.my, f.r);
            wahl(tab.RadioButtonXKoordinate);
            tab.EditPunktkoordinate->setText(QString::fromUtf8(f.w));
            recorder.meldungen.clear();
            berechne();
            EXPECT_TRUE(recorder.meldungen.empty());
            ASSERT_TRUE(methoden.schnittVorhanden);
            const TGeradeInKoordinaten& t1 = tab.blatt().geradenFeldR2[0].gerade;
            const TGeradeInKoordinaten& t2 = tab.blatt().geradenFeldR2[1].gerade;
            if (ellipse) {
                // direction (1; -a/b): a x - y = ...
                EXPECT_EQ(t1.b, 1);
                EXPECT_EQ(t2.b, 1);
                EXPECT_EQ(t1.a, -t2.a);
                genau(std::fabs(t1.a), f.ellipse);
            } else {
                // the radius (u; +-sqrt(r^2 - u^2)) is the normal
                EXPECT_EQ(t1.a, t2.a);
                EXPECT_EQ(t1.b, -t2.b);
                genau(std::fabs(t1.b), f.kreis);
            }
        }
    }
}

// The tangents from P just beyond the vertex of an ellipse on its axis
// (10^-20 ... 10^-25 relative): contact points and directions from the
// typed values, the two directions exact mirror images. References from
// mpmath with 60 digits: n sqrt(1 - h^2/dx^2) and h^2/dx - dx, dx = px - mx.
TEST_F(R2TabTest, TangentsFromAPointJustBeyondTheVertexOfAnEllipse)
{
    const struct {
        const char *mx, *my, *h, *n, *px;
        long double hoehe, oben, unten, laengs;
    } faelle[] = {
        {"1000", "2000", "3", "1,5", "1003,00000000000000000003", 2.12132034355964257318662318374e-10L,
         2000.00000000021213203435596426L, 1999.99999999978786796564403574L, -5.99999999999999999997e-20L},
        {"-1000000000000", "7", "5", "2", "-999999999994,9999999999999999999995",
         2.82842712474619009760316531639e-11L, 7.00000000002828427124746190098L,
         6.99999999997171572875253809902L, -9.9999999999999999999995e-22L},
        {"0,000000001", "0,000000002", "0,000000003", "0,000000001", "0,0000000040000000000000000003",
         4.47213595499957939248293714084e-19L, 0.00000000200000000044721359549995793925L,
         0.00000000199999999955278640450004206075L, -5.9999999999999999997e-28L},
    };
    const auto genau = [](long double ist, long double soll) {
        EXPECT_LE(std::fabs(ist - soll), std::fabs(soll) * 1.1e-19L) << static_cast<double>(ist);
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.px);
        waehlen(B::berechnePolareEllipseR2);
        ellipseEingeben(tab, f.mx, f.my, f.h, f.n);
        punkte(tab, {f.px, f.my});
        recorder.meldungen.clear();
        berechne();
        EXPECT_TRUE(recorder.meldungen.empty());
        ASSERT_TRUE(methoden.schnittVorhanden);
        // the contact points in point slots 2 and 3
        TVektorR2 s1 = tab.blatt().punktFeldR2[1].v, s2 = tab.blatt().punktFeldR2[2].v;
        if (s1.y < s2.y)
            std::swap(s1, s2);
        genau(s1.y, f.oben);
        genau(s2.y, f.unten);
        EXPECT_EQ(s1.x, s2.x);
        // the tangents in line slots 2 and 3, direction S - P = (laengs; +-hoehe)
        const TGeradeInKoordinaten& t1 = tab.blatt().geradenFeldR2[1].gerade;
        const TGeradeInKoordinaten& t2 = tab.blatt().geradenFeldR2[2].gerade;
        EXPECT_EQ(t1.b, t2.b);
        EXPECT_EQ(t1.a, -t2.a);
        genau(t1.b, f.laengs);
        genau(std::fabs(t1.a), f.hoehe);
    }
}

TEST_F(R2TabTest, TangentsByTheThalesCircle)
{
    waehlen(B::berechneTangentenThalesR2);
    kreisEingeben(tab, 1, "0", "0", "5");
    punkte(tab, {"0", "10"});
    berechne();
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis),
              std::vector<std::string>{"Mittelpunkt des Thaleskreises: (0; 5); Radius des Thaleskreises 5"});
    EXPECT_FALSE(methoden.identisch);
    EXPECT_EQ(tab.blatt().kreisFeldR2[1].kr, (TKreisR2{{0, 5}, 5}));
    const double x1 = zahl(tab.StringGridR2ErgebnisPunkte, 1, 1);
    EXPECT_NEAR(std::fabs(x1), w1875, 1e-13);
    EXPECT_NEAR(zahl(tab.StringGridR2ErgebnisPunkte, 1, 2), -x1, 1e-13);
    EXPECT_NEAR(zahl(tab.StringGridR2ErgebnisPunkte, 2, 2), 2.5, 1e-13);

    // On the circle: one tangent, no Thales circle.
    tab.blatt().kreisFeldR2[1] = {};
    punkte(tab, {"0", "5"});
    berechne();
    EXPECT_TRUE(methoden.identisch);
    EXPECT_TRUE(memoZeilen(tab.MemoR2Ergebnis).empty());
    EXPECT_EQ(tab.blatt().kreisFeldR2[1].kr, TKreisR2{});
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisPunkte, 1, 1, 2), (std::vector<std::string>{"0", "5"}));

    // Outside again: two tangents and the Thales circle.
    punkte(tab, {"0", "10"});
    berechne();
    EXPECT_FALSE(methoden.identisch);
    EXPECT_EQ(tab.blatt().kreisFeldR2[1].kr, (TKreisR2{{0, 5}, 5}));

    punkte(tab, {"0", "1"});
    berechne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Der Punkt darf nicht innerhalb des Kreises liegen"});
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 2, 2), (std::vector<std::string>{"5"}));
}

} // namespace

}  // namespace test_r2TangentenTest
