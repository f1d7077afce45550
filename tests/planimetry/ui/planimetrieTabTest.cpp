// The planimetry tab on its own, without the main window: what it needs of
// the window comes through a recording stand-in.

#include "planimetry/ui/planimetrieTab.h"

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "planimetry/ui/calcUnit2_planimetrie.h"
#include "platform/services.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "tests/platform/ui/qtAnwendung.h"
#include "tests/platform/zellenZahl.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace test_planimetrieTabTest {

namespace {

// The main window's side, recorded.
struct TUmgebungProtokoll : TTabUmgebung {
    std::vector<QWidget*> aktiviert;
    int gitter = 0;
    int regelListenGeloescht = 0;
    std::vector<bool> eingabeFehler;

    void tabAktivieren(QWidget* seite) override { aktiviert.push_back(seite); }
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override { ++gitter; }
    void alleRegelListenLoeschen() override { ++regelListenGeloescht; }
    void eingabeFehlerSetzen(bool fehler) override { eingabeFehler.push_back(fehler); }
};

class PlanimetrieTabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        tab.figurenSetzen({&dreieck, &viereck, &nEck, &kreis, &kreisRing, &kreisSektor, &kreisSegment,
                           &kreisZonen, &ellipse});
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
    void TearDown() override { installiereDienste(vorher); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TDreiecksMethoden dreieck;
    TVierecksMethoden viereck;
    TNEcksMethoden nEck;
    TKreisMethoden kreis;
    TKreisRingMethoden kreisRing;
    TKreisSektorMethoden kreisSektor;
    TKreisSegmentMethoden kreisSegment;
    TKreisZonenMethoden kreisZonen;
    TEllipsenMethoden ellipse;
    TCalculator2Planimetrie aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    TPlanimetrieTab tab{umgebung};
};

TEST_F(PlanimetrieTabTest, ConstructsStandaloneAndComputesATriangle)
{
    EXPECT_EQ(tab.objectName(), QStringLiteral("TabSheetPlanimetrie"));
    ASSERT_EQ(menue.actions().size(), 15);
    EXPECT_EQ(menue.actions()[0], tab.Dreiecksgroessen);

    // The first menu item builds the tab and connects its five grids.
    EXPECT_EQ(umgebung.gitter, 0);
    tab.Dreiecksgroessen->trigger();
    EXPECT_EQ(umgebung.gitter, 5);
    EXPECT_EQ(umgebung.aktiviert, std::vector<QWidget*>{&tab});
    EXPECT_EQ(tab.berechnungPlanimetrie, TBerechnungPlanimetrie::berechneDreiecksGroessen);
    tab.stringgridDreiecksEingabe->setCells(1, 0, QStringLiteral("3"));
    tab.stringgridDreiecksEingabe->setCells(1, 1, QStringLiteral("4"));
    tab.stringgridDreiecksEingabe->setCells(1, 2, QStringLiteral("5"));
    tab.BitBtnPlanimetrieBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, 5), QStringLiteral("90"));
    EXPECT_EQ(umgebung.eingabeFehler, std::vector<bool>{false});
    EXPECT_TRUE(dreieck.zeichnenMoeglich);
    // No drawing sheet handed in: "Berechne-Zeichne" computes and stops.
    tab.BitBtnPlanimetrieZeichne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
}

// The grids are exactly as tall as their rows, the first input cell takes
// the focus, and a filled output memo shows its first line.
TEST_F(PlanimetrieTabTest, GridsFitTheirRowsAndTheFirstCellHasTheFocus)
{
    tab.resize(1250, 700);
    tab.show();
    QApplication::setActiveWindow(&tab);
    tab.Dreiecksgroessen->trigger();
    for (TStringGrid* g : {tab.stringgridDreiecksEingabe, tab.StringGridplanimetrieAusgabe}) {
        int zeilen = 2 * g->frameWidth();
        for (int row = 0; row < g->rowCount(); ++row)
            zeilen += g->rowHeight(row);
        EXPECT_EQ(g->height(), zeilen) << g->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), tab.stringgridDreiecksEingabe);
    EXPECT_EQ(tab.stringgridDreiecksEingabe->currentRow(), 0);
    EXPECT_EQ(tab.stringgridDreiecksEingabe->currentColumn(), 1);

    // A triangle with a second solution fills the second-solution memo.
    tab.stringgridDreiecksEingabe->setCells(1, 0, QStringLiteral("3"));
    tab.stringgridDreiecksEingabe->setCells(1, 1, QStringLiteral("4"));
    tab.stringgridDreiecksEingabe->setCells(1, 3, QStringLiteral("30"));
    tab.BitBtnPlanimetrieLoesungsweg->click();
    for (QPlainTextEdit* m : {tab.MemoplanimetrieAusgabe, tab.MemoPlanimetrieLoesungsweg}) {
        EXPECT_GT(m->document()->blockCount(), 10) << m->objectName().toStdString();
        EXPECT_EQ(m->verticalScrollBar()->value(), 0) << m->objectName().toStdString();
        EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    EXPECT_EQ(tab.MemoplanimetrieAusgabe->toPlainText().split(QLatin1Char('\n')).first(),
              QStringLiteral("2. Lösung:"));
    tab.hide();
}

// Triangles from medians, the circumradius, isosceles data, heights with
// medians, lines with the perimeter and bisectors typed into the grid: the
// first triangle in the output grid, the second one (or none) in the
// result memo, and the messages.
TEST_F(PlanimetrieTabTest, TrianglesFromMediansTheCircumradiusBisectorsAndIsoscelesData)
{
    enum { a, b, c, alpha, beta, gamma, ha, hb, hc, wa, wb, wc, sa, sb, sc, r, i, A, U };
    struct Fall {
        const char* name;
        std::vector<std::pair<int, const char*>> eingabe;
        std::vector<QString> seitenUndWinkel;  // a, b, c, alpha, beta, gamma; empty: none
        QString zweiteSeiteC;                  // c of the second triangle, if any
        std::vector<std::string> meldungen;
    };
    const std::vector<Fall> faelle = {
        {"two sides and the median to the third", {{a, "3"}, {b, "4"}, {sc, "2,5"}},
         {"3", "4", "5", "36,869898", "53,130102", "90"}, {}, {}},
        {"a side and the medians to the other sides", {{a, "2"}, {sb, "sqrt(3)"}, {sc, "sqrt(3)"}},
         {"2", "2", "2", "60", "60", "60"}, {}, {}},
        {"two sides and the circumradius: the supplement of alpha", {{a, "4"}, {b, "3"}, {r, "2,5"}},
         {"4", "3", "5", "53,130102", "36,869898", "90"}, QStringLiteral("1,400000"), {}},
        {"a side, an angle and the median to its other arm", {{a, "6"}, {beta, "30"}, {sc, "4"}},
         {"6", "10,908295", "15,683807", "15,963209", "30", "134,036791"}, QStringLiteral("5,100802"),
         {}},
        {"a side, an angle and the median from its vertex", {{a, "6"}, {beta, "120"}, {sb, "2,9"}},
         {"6", "10,028053", "5,576820", "31,209020", "120", "28,790980"}, QStringLiteral("0,423180"),
         {}},
        {"isosceles: apex B, a base angle", {{alpha, "30"}, {wb, "3"}, {sb, "3"}},
         {"6", "10,392305", "6", "30", "120", "30"}, {}, {}},
        {"a side, a height and the median to the same side",
         {{a, "6"}, {hb, "1,5*sqrt(7)"}, {sb, "sqrt(79)/2"}},
         {"6", "13", "9,380832", "25,027743", "113,562635", "41,409622"}, QStringLiteral("4"), {}},
        {"an angle, a height and a median: one value of epsilon",
         {{alpha, "60"}, {hb, "3"}, {sb, "3,5"}},
         {"6,122907", "7,069653", "3,464102", "60", "90,661830", "29,338170"}, {}, {}},
        {"a side, its median and the perimeter: the mirror image second",
         {{a, "3"}, {sa, "sqrt(73)/2"}, {U, "12"}},
         {"3", "4", "5", "36,869898", "53,130102", "90"}, QStringLiteral("4"), {}},
        {"two sides and a bisector too long", {{a, "2"}, {b, "2"}, {wc, "2"}}, {}, {},
         {"Es existiert keine Lösung - siehe Lösungsweg"}},
        {"a side, an angle and the bisector from the other end",
         {{a, "3"}, {gamma, "90"}, {wb, "sqrt(11,25)"}},
         {"3", "4", "5", "36,869898", "53,130102", "90"}, {}, {}},
        {"an angle, a height and the bisector of the angle",
         {{gamma, "90"}, {hb, "3"}, {wc, "24*sqrt(0,5)/7"}},
         {"3", "4", "5", "36,869898", "53,130102", "90"}, {}, {}},
        {"a side, a height and a bisector from the other end",
         {{b, "5"}, {ha, "1,25*sqrt(7)"}, {wc, "sqrt(3150)/11"}},
         {"6", "5", "4", "82,819244", "55,771134", "41,409622"}, {}, {}},
        {"isosceles data that are not equal", {{alpha, "30"}, {wb, "3"}, {sb, "4"}}, {}, {},
         {"Für diese Kombination liegt ein Lösungsverfahren vor, wenn wb=sb"}},
        {"three lines of one vertex, two of them equal", {{ha, "2"}, {wa, "2"}, {sa, "3"}}, {}, {},
         {"Die drei Größen sind nicht voneinander unabhängig, da aus ha=wa die Gleichschenkligkeit des "
          "Dreiecks folgt und daher gilt: ha=sa; die gegebenen Werte erfüllen diese Beziehung nicht, daher "
          "existiert keine Lösung"}},
    };
    tab.Dreiecksgroessen->trigger();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        recorder.meldungen.clear();
        for (int row = 0; row < tab.stringgridDreiecksEingabe->rowCount(); ++row)
            tab.stringgridDreiecksEingabe->setCells(1, row, QString());
        for (const auto& [row, text] : f.eingabe)
            tab.stringgridDreiecksEingabe->setCells(1, row, QString::fromUtf8(text));
        tab.BitBtnPlanimetrieBerechne->click();
        EXPECT_EQ(recorder.meldungen, f.meldungen);
        std::vector<QString> werte;
        for (int row = a; row <= gamma && !f.seitenUndWinkel.empty(); ++row)
            werte.push_back(tab.StringGridplanimetrieAusgabe->cells(1, row));
        EXPECT_EQ(werte, f.seitenUndWinkel);
        const QStringList memo = tab.MemoplanimetrieAusgabe->toPlainText().split(QLatin1Char('\n'));
        if (f.zweiteSeiteC.isEmpty() && !f.seitenUndWinkel.empty()) {
            EXPECT_EQ(memo.first(),
                      QStringLiteral("2. Lösung existiert nicht bzw. konnte nicht gefunden werden"));
        } else if (!f.zweiteSeiteC.isEmpty()) {
            EXPECT_EQ(memo.first(), QStringLiteral("2. Lösung:"));
            EXPECT_TRUE(memo.contains(QStringLiteral("Seite c:\t\t\t") + f.zweiteSeiteC))
                << memo.join(QLatin1Char('|')).toStdString();
        }
    }
}

// Six decimals would write the area of the triangle 0,0003 / 0,0004 /
// 0,0005 as 0: it keeps its significant digits; values that six decimals
// show keep that form. The worked solution and the circle tasks likewise.
TEST_F(PlanimetrieTabTest, TinyValuesAreNotShownAsZero)
{
    enum { a = 0, gamma = 5, hc = 8, i = 16, A = 17, U = 18 };
    tab.Dreiecksgroessen->trigger();
    tab.stringgridDreiecksEingabe->setCells(1, 0, QStringLiteral("0,0003"));
    tab.stringgridDreiecksEingabe->setCells(1, 1, QStringLiteral("0,0004"));
    tab.stringgridDreiecksEingabe->setCells(1, 2, QStringLiteral("0,0005"));
    tab.BitBtnPlanimetrieLoesungsweg->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    const std::pair<int, const char*> zeilen[] = {{a, "0,0003"}, {gamma, "90"},         {hc, "0,00024"},
                                                  {i, "0,0001"}, {A, "6*10^(-8)"}, {U, "0,001200"}};
    for (const auto& [zeile, wert] : zeilen)
        EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, zeile), QString::fromUtf8(wert)) << zeile;
    const QString weg = tab.MemoPlanimetrieLoesungsweg->toPlainText();
    EXPECT_TRUE(weg.contains(QStringLiteral("=6*10^(-8)"))) << weg.toStdString();
    EXPECT_FALSE(weg.contains(QStringLiteral("0,000000"))) << weg.toStdString();

    // Sides of size 10^(-9): the area 6*10^(-18), however small, and the
    // lengths with six decimals of their mantissa.
    tab.stringgridDreiecksEingabe->setCells(1, 0, QStringLiteral("0,000000003"));
    tab.stringgridDreiecksEingabe->setCells(1, 1, QStringLiteral("0,000000004"));
    tab.stringgridDreiecksEingabe->setCells(1, 2, QStringLiteral("0,000000005"));
    tab.BitBtnPlanimetrieBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    const std::pair<int, const char*> winzig[] = {{a, "3*10^(-9)"}, {gamma, "90"},          {hc, "2,4*10^(-9)"},
                                                  {i, "10^(-9)"},   {A, "6*10^(-18)"}, {U, "1,2*10^(-8)"}};
    for (const auto& [zeile, wert] : winzig)
        EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, zeile), QString::fromUtf8(wert)) << zeile;

    // A circle with the radius 0,0001: the area pi*10^(-8).
    tab.TrKreis->trigger();
    tab.StringGridKreisEllipseEingabe->setCells(1, 0, QStringLiteral("0,0001"));
    tab.BitBtnPlanimetrieBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    const QString flaeche = tab.StringGridplanimetrieAusgabe->cells(1, 2);
    EXPECT_TRUE(flaeche.startsWith(QStringLiteral("3,14159")) && flaeche.endsWith(QStringLiteral("*10^(-8)")))
        << flaeche.toStdString();
    EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, 1), QStringLiteral("0,0006283185"));
}

// a = 6, ha = 4, A = 12 satisfy A = a*ha/2: infinitely many triangles fit,
// as for three angles with the sum 180°; A = 13 fits none.
TEST_F(PlanimetrieTabTest, DependentDataThatFitHaveInfinitelyManySolutions)
{
    enum { a = 0, ha = 6, A = 17 };
    const std::string abhaengig = "Die drei Größen sind nicht voneinander unabhängig, da A=a*ha/2";
    struct Fall {
        const char* flaeche;
        std::string meldung;
        QString loesungsweg;
    };
    const Fall faelle[] = {{"12", "Es gibt unendlich viele Lösungen", QString()},
                           {"13", abhaengig + "; die gegebenen Werte erfüllen diese Beziehung nicht, daher existiert keine Lösung",
                            QString()}};
    tab.Dreiecksgroessen->trigger();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flaeche);
        recorder.meldungen.clear();
        tab.stringgridDreiecksEingabe->setCells(1, a, QStringLiteral("6"));
        tab.stringgridDreiecksEingabe->setCells(1, ha, QStringLiteral("4"));
        tab.stringgridDreiecksEingabe->setCells(1, A, QString::fromUtf8(f.flaeche));
        tab.BitBtnPlanimetrieBerechne->click();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_EQ(tab.MemoPlanimetrieLoesungsweg->toPlainText().trimmed(), f.loesungsweg);
        EXPECT_TRUE(tab.StringGridplanimetrieAusgabe->cells(1, a).isEmpty());
        EXPECT_FALSE(dreieck.zeichnenMoeglich);
    }
    // "Lösungsweg" shows the dependency also when the values fit.
    tab.stringgridDreiecksEingabe->setCells(1, A, QStringLiteral("12"));
    tab.BitBtnPlanimetrieLoesungsweg->click();
    EXPECT_EQ(tab.MemoPlanimetrieLoesungsweg->toPlainText().trimmed(), QString::fromStdString(abhaengig));
}

// The number a cell shows: "2,5", "6*10^(-18)" or "10^(-17)"; 0 for an
// empty cell.
long double gezeigt(const std::string& text)
{
    if (text.empty())
        return 0;
    const std::size_t potenz = text.find("10^(");
    long double mantisse = 1, exponent = 0;
    const bool gelesen =
        potenz == std::string::npos
            ? zahlAusText(text, mantisse)
            : (potenz == 0 || zahlAusText(text.substr(0, potenz - 1), mantisse)) &&
                  zahlAusText(text.substr(potenz + 4, text.size() - potenz - 5), exponent);
    EXPECT_TRUE(gelesen) << text;
    return mantisse * std::pow(10.0L, exponent);
}

// How far the value of a shown text may lie from the value computed: half
// the last of six decimals, or of the power form's six mantissa decimals.
long double anzeigeFehler(const std::string& text, long double wert)
{
    return text.find("10^(") == std::string::npos ? 5e-7L + 1e-15L * std::fabs(wert)
                                                    : 1e-6L * std::fabs(wert);
}

// i, A and U with A = i*U/2 and U = 6*sqrt(3)*i, the least perimeter for
// the inradius, give the equilateral triangle, typed as terms or as 18-digit
// decimals; a larger perimeter leaves infinitely many triangles, a smaller
// one none.
TEST_F(PlanimetrieTabTest, InradiusAreaAndTheLeastPerimeterGiveTheEquilateralTriangle)
{
    enum { a = 0, b = 1, c = 2, alpha = 3, gamma = 5, i = 16, A = 17, U = 18 };
    struct Fall {
        const char* inkreis;
        const char* flaeche;
        const char* umfang;
        std::vector<std::string> meldungen;
    };
    const std::vector<std::string> keine = {"Es existiert keine Lösung - siehe Lösungsweg"};
    const std::vector<std::string> unendlich = {"Es gibt unendlich viele Lösungen"};
    const Fall faelle[] = {
        {"1", "3*sqrt(3)", "6*sqrt(3)", {}},
        {"1", "5,19615242270663188", "10,3923048454132638", {}},
        {"0,5", "sqrt(27)/4", "sqrt(27)", {}},
        {"0,00001", "0,000000000519615242270663188", "0,000103923048454132638", {}},
        {"1", "5,2", "10,4", unendlich},
        {"1", "5,195", "10,39",
         {"i, A und U sind nicht voneinander unabhängig, da A=i*U/2; ein Dreieck mit dem Inkreisradius i "
          "hat mindestens den Umfang 6*sqrt(3)*i, daher existiert keine Lösung"}},
    };
    tab.Dreiecksgroessen->trigger();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.inkreis) + " " + f.flaeche + " " + f.umfang);
        recorder.meldungen.clear();
        tab.stringgridDreiecksEingabe->setCells(1, i, QString::fromUtf8(f.inkreis));
        tab.stringgridDreiecksEingabe->setCells(1, A, QString::fromUtf8(f.flaeche));
        tab.stringgridDreiecksEingabe->setCells(1, U, QString::fromUtf8(f.umfang));
        tab.BitBtnPlanimetrieBerechne->click();
        EXPECT_EQ(recorder.meldungen, f.meldungen);
        EXPECT_EQ(dreieck.zeichnenMoeglich, f.meldungen.empty());
        if (!f.meldungen.empty())
            continue;
        long double r = 0;
        ASSERT_TRUE(strToFloatOderTerm(f.inkreis, r));
        const long double seite = 2 * std::sqrt(3.0L) * r;
        const std::pair<int, long double> erwartet[] = {
            {a, seite}, {b, seite}, {c, seite}, {A, 3 * std::sqrt(3.0L) * r * r}};
        for (const auto& [zeile, wert] : erwartet) {
            const std::string text = tab.StringGridplanimetrieAusgabe->cells(1, zeile).toStdString();
            EXPECT_LE(std::fabs(gezeigt(text) - wert), anzeigeFehler(text, wert)) << zeile << ": " << text;
        }
        EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, alpha), QStringLiteral("60"));
        EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, gamma), QStringLiteral("60"));
    }
    tab.stringgridDreiecksEingabe->setCells(1, i, QStringLiteral("1"));
    tab.stringgridDreiecksEingabe->setCells(1, A, QStringLiteral("3*sqrt(3)"));
    tab.stringgridDreiecksEingabe->setCells(1, U, QStringLiteral("6*sqrt(3)"));
    tab.BitBtnPlanimetrieLoesungsweg->click();
    const QString weg = tab.MemoPlanimetrieLoesungsweg->toPlainText();
    EXPECT_TRUE(weg.startsWith(QStringLiteral(
        "i, A und U sind nicht voneinander unabhängig, da A=i*U/2\n"
        "Da U=6*sqrt(3)*i, hat das Dreieck den kleinsten Umfang, den ein Dreieck mit dem "
        "Inkreisradius i haben kann: Es ist gleichseitig mit der Seitenlänge U/3\n")))
        << weg.toStdString();
    EXPECT_TRUE(weg.contains(QStringLiteral("Das Dreieck ist gleichseitig mit den Seitenlängen s=3,464102")))
        << weg.toStdString();
}

// Shifts the decimal comma of a typed decimal such as "2,5" by the power
// of ten k < 0: "2,5" and -9 give "0,0000000025".
std::string malZehnHoch(const std::string& zahl, int k)
{
    const std::size_t komma = zahl.find(',');
    const std::string ganz = zahl.substr(0, komma);
    const std::string bruch = komma == std::string::npos ? "" : zahl.substr(komma + 1);
    const std::string ziffern = std::string(static_cast<std::size_t>(-k), '0') + ganz + bruch;
    const std::size_t stellen = bruch.size() + static_cast<std::size_t>(-k);
    std::string text = ziffern.substr(0, ziffern.size() - stellen) + "," + ziffern.substr(ziffern.size() - stellen);
    while (text.size() > 1 && text[0] == '0' && text[1] != ',')
        text.erase(0, 1);
    return text;
}

// A triangle of size 10^(-9) is solved as its copy of size 1: the same
// messages, every length times 10^(-9), the area times 10^(-18), the same
// angles, a second solution where the copy has one. No comparison of the
// solvers calls two tiny lengths or areas equal or a tiny value zero, and no
// value reads 0.
TEST_F(PlanimetrieTabTest, TinyTrianglesAreSolvedAsTheirCopiesOfSizeOne)
{
    enum { alpha = 3, gamma = 5, A = 17 };
    struct Fall {
        std::vector<std::pair<int, const char*>> werte;
        // the power of ten of the small copy's lengths: an area below
        // 10^(-10) cannot be typed
        int hoch = -9;
    };
    // a b c alpha beta gamma ha hb hc wa wb wc sa sb sc r i A U
    const Fall faelle[] = {
        {{{0, "3"}, {1, "4"}, {2, "5"}}},
        {{{0, "4"}, {1, "5"}, {2, "6"}}},
        {{{0, "4"}, {1, "4,00000001"}, {2, "4,00000002"}}},
        {{{0, "4"}, {1, "5"}, {5, "40"}}},
        {{{0, "5"}, {4, "50"}, {5, "60"}}},
        {{{0, "5"}, {1, "4"}, {3, "70"}}},
        {{{0, "4"}, {1, "5"}, {3, "40"}}},
        {{{0, "4"}, {1, "5"}, {6, "3"}}},
        {{{0, "4"}, {1, "5"}, {8, "3"}}},
        {{{0, "5"}, {4, "50"}, {6, "3"}}},
        {{{6, "3"}, {7, "4"}, {8, "5"}}},
        {{{12, "4"}, {13, "5"}, {14, "6"}}},
        {{{0, "4"}, {1, "5"}, {12, "4"}}},
        {{{0, "4"}, {3, "60"}, {9, "3"}}},
        {{{0, "4"}, {1, "5"}, {15, "3"}}},
        {{{0, "4"}, {1, "5"}, {18, "12"}}},
        {{{0, "4"}, {3, "70"}, {18, "12"}}},
        {{{0, "4"}, {1, "5"}, {A, "8"}}, -5},
        {{{0, "4"}, {6, "3"}, {A, "6"}}, -5},
        {{{0, "4"}, {6, "3"}, {A, "7"}}, -5},
        {{{0, "3"}, {4, "30"}, {8, "1,5"}}},
        {{{16, "1"}, {A, "6"}, {18, "12"}}, -5},
        {{{16, "1"}, {A, "5,5"}, {18, "11"}}, -5},
    };
    tab.Dreiecksgroessen->trigger();
    for (const Fall& f : faelle) {
        std::string name;
        for (const auto& [zeile, text] : f.werte)
            name += std::to_string(zeile) + "=" + text + " ";
        SCOPED_TRACE(name);
        std::vector<std::string> gross, klein;
        std::vector<std::string> meldungenGross;
        QString zweiteGross;
        for (int k : {0, f.hoch}) {
            for (int zeile = 0; zeile < 19; ++zeile)
                tab.stringgridDreiecksEingabe->setCells(1, zeile, QString());
            for (const auto& [zeile, text] : f.werte) {
                const bool winkel = zeile >= alpha && zeile <= gamma;
                const int hoch = winkel ? 0 : zeile == A ? 2 * k : k;
                tab.stringgridDreiecksEingabe->setCells(1, zeile, QString::fromStdString(hoch == 0 ? text : malZehnHoch(text, hoch)));
            }
            recorder.meldungen.clear();
            tab.BitBtnPlanimetrieLoesungsweg->click();
            const QString zweite = tab.MemoplanimetrieAusgabe->toPlainText().section(QLatin1Char('\n'), 0, 0);
            std::vector<std::string>& texte = k == 0 ? gross : klein;
            for (int zeile = 0; zeile < 19; ++zeile)
                texte.push_back(tab.StringGridplanimetrieAusgabe->cells(1, zeile).toStdString());
            if (k == 0) {
                meldungenGross = recorder.meldungen;
                zweiteGross = zweite;
            } else {
                EXPECT_EQ(recorder.meldungen, meldungenGross);
                EXPECT_EQ(zweite, zweiteGross);
            }
        }
        for (int zeile = 0; zeile < 19; ++zeile) {
            const bool winkel = zeile >= alpha && zeile <= gamma;
            const long double faktor = std::pow(10.0L, static_cast<long double>(winkel ? 0 : zeile == A ? -2 * f.hoch : -f.hoch));
            const long double g = gezeigt(gross[zeile]), k = gezeigt(klein[zeile]);
            EXPECT_LE(std::fabs(k * faktor - g), anzeigeFehler(gross[zeile], g) + anzeigeFehler(klein[zeile], k) * faktor)
                << zeile << ": " << gross[zeile] << " " << klein[zeile];
            if (g != 0) {
                EXPECT_NE(k, 0) << zeile << ": " << klein[zeile];
            }
        }
    }
}

// Triangles and circles of size 10^(-9), 1 and 10^12: every value keeps its
// digits, none reads 0, none is in E notation, in the grid and in the
// worked solution; each is its value at size 1 times the scale to the power
// of its dimension.
TEST_F(PlanimetrieTabTest, FiguresAtEverySizeKeepTheirDigitsWithoutE)
{
    struct Fall {
        bool kreis;
        std::vector<std::pair<int, long double>> werte;
    };
    // a b c alpha beta gamma ...
    const std::vector<Fall> faelle = {
        {false, {{0, 3}, {1, 4}, {2, 5}}},
        {false, {{0, 1}, {1, 1}, {2, 1}}},
        {false, {{0, 2}, {1, 3}, {5, 50}}},
        {true, {{0, 2}}},
    };
    const auto rechnen = [&](const Fall& f, long double skala) {
        recorder.meldungen.clear();
        (f.kreis ? tab.TrKreis : tab.Dreiecksgroessen)->trigger();
        TStringGrid* ein = f.kreis ? tab.StringGridKreisEllipseEingabe : tab.stringgridDreiecksEingabe;
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, wert] : f.werte) {
            const bool winkel = !f.kreis && zeile >= 3 && zeile <= 5;
            ein->setCells(1, zeile, QString::fromStdString(termZahlText(winkel ? wert : wert * skala)));
        }
        tab.BitBtnPlanimetrieLoesungsweg->click();
        EXPECT_TRUE(recorder.meldungen.empty());
        std::vector<std::string> texte;
        for (int r = 0; r < tab.StringGridplanimetrieAusgabe->rowCount(); ++r)
            texte.push_back(tab.StringGridplanimetrieAusgabe->cells(1, r).toStdString());
        return texte;
    };
    for (const Fall& f : faelle) {
        const std::vector<std::string> eins = rechnen(f, 1);
        for (const long double skala : {1E-9L, 1E12L}) {
            SCOPED_TRACE(termZahlText(skala));
            const std::vector<std::string> texte = rechnen(f, skala);
            ASSERT_EQ(texte.size(), eins.size());
            for (std::size_t i = 0; i < texte.size(); ++i) {
                if (eins[i].empty())
                    continue;
                SCOPED_TRACE(eins[i] + " / " + texte[i]);
                EXPECT_FALSE(zeigtENotation(texte[i]));
                const long double w = zellenWert(texte[i]);
                const long double w1 = zellenWert(eins[i]);
                ASSERT_FALSE(std::isnan(w));
                bool passt = false;
                for (int dim = 0; dim <= 2; ++dim)
                    passt = passt || std::fabs(w - w1 * std::pow(skala, static_cast<long double>(dim))) <=
                                         3E-6L * std::fabs(w) + (w1 == 0 ? 0 : 0);
                EXPECT_TRUE(passt);
                if (w1 != 0) {
                    EXPECT_NE(w, 0);
                }
            }
            const std::string weg = tab.MemoPlanimetrieLoesungsweg->toPlainText().toStdString();
            EXPECT_FALSE(zeigtENotation(weg)) << weg;
        }
    }

    // The equilateral triangle of side 10^12 and the right one of sides
    // 3, 4, 5 times 10^(-5): the area with its 15 digits, the bisector wa
    // with the digits of six decimals.
    tab.Dreiecksgroessen->trigger();
    for (int r = 0; r < 19; ++r)
        tab.stringgridDreiecksEingabe->setCells(1, r, QString());
    for (int r = 0; r < 3; ++r)
        tab.stringgridDreiecksEingabe->setCells(1, r, QStringLiteral("10^12"));
    tab.BitBtnPlanimetrieBerechne->click();
    EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, 17), QStringLiteral("4,33012701892219*10^23"));
    EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, 0), QStringLiteral("1000000000000"));
    const char* seiten[] = {"0,00003", "0,00004", "0,00005"};
    for (int r = 0; r < 3; ++r)
        tab.stringgridDreiecksEingabe->setCells(1, r, QString::fromUtf8(seiten[r]));
    tab.BitBtnPlanimetrieBerechne->click();
    EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, 9), QStringLiteral("4,21637*10^(-5)"));
}

// A right triangle with a leg of 10^(-8) or 10^(-9) beside one of 1 is
// solved: the checks of the order of sides and angles decide relative to
// the sizes.
TEST_F(PlanimetrieTabTest, RightTriangleWithATinyLegIsSolved)
{
    enum { a = 0, b = 1, c = 2, alpha = 3, beta = 4, gamma = 5, A = 17 };
    for (const char* bText : {"0,00000001", "10^(-9)"}) {
        SCOPED_TRACE(bText);
        recorder.meldungen.clear();
        tab.Dreiecksgroessen->trigger();
        for (int r = 0; r < 19; ++r)
            tab.stringgridDreiecksEingabe->setCells(1, r, QString());
        tab.stringgridDreiecksEingabe->setCells(1, a, QStringLiteral("1"));
        tab.stringgridDreiecksEingabe->setCells(1, b, QString::fromUtf8(bText));
        tab.stringgridDreiecksEingabe->setCells(1, gamma, QStringLiteral("90"));
        tab.BitBtnPlanimetrieBerechne->click();
        EXPECT_TRUE(recorder.meldungen.empty()) << tab.MemoPlanimetrieLoesungsweg->toPlainText().toStdString();
        long double bWert = 0;
        ASSERT_TRUE(strToFloatOderTerm(bText, bWert));
        const long double betaGrad = std::atan(bWert) * 180 / 3.14159265358979323846L;
        // the shown value within tol of soll
        const auto nahe = [&](int zeile, long double soll, long double tol) {
            const long double wert = zellenWert(tab.StringGridplanimetrieAusgabe->cells(1, zeile).toStdString());
            EXPECT_LE(std::fabs(wert - soll), tol) << zeile << ": " << static_cast<double>(wert);
        };
        nahe(beta, betaGrad, 1E-6L * betaGrad);
        nahe(A, bWert / 2, 1E-6L * bWert);
        EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, c), QStringLiteral("1"));
        nahe(alpha, 90 - betaGrad, 1E-6L);
    }
}

// The corner count is readable: the edit is as wide as a spin box that
// shows 10000 (it was squeezed until even "6" was cut).
TEST_F(PlanimetrieTabTest, CornerCountEditShowsItsDigits)
{
    tab.resize(1250, 700);
    tab.show();
    tab.nEcksgroessen->trigger();
    QApplication::processEvents();
    QSpinBox muster;
    muster.setRange(3, 10000);
    EXPECT_GE(tab.SpinEditEckenAnz->width(), muster.sizeHint().width());
    tab.hide();
}

}  // namespace

}  // namespace test_planimetrieTabTest
