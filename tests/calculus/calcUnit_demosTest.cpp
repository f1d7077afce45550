// The demonstrations handed to the plotter: Newton's method step by step,
// the secant with its slope triangle, curve families with their bars and
// the value pairs with their fit.

#include "tests/calculus/analysisAufgabe.h"

#include "linalg2d/MatrixUnit.h"
#include "platform/services.h"
#include "plotter/bestimmenUnit.h"
#include "plotter/graphElemente.h"
#include "plotter/plotterGraphen.h"
#include "tests/calculus/punktListen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace test_calcUnit_demosTest {

namespace {

const auto* const gui = ::testing::AddGlobalTestEnvironment(new GuiUmgebung);

using B = TBerechnungAnalysis;
using A = TAlgorithmenArt;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The plotter's engine, with the family bars it was given.
struct Plotter : TPlotterGraphen {
    // The defaulted comparison lets a test check step count and shown value in a single assertion.
    struct Leiste {
        int schritte;
        std::string wert;
        bool operator==(const Leiste&) const = default;
    };
    std::map<int, Leiste> leisten;
    // Keeps the latest call per bar number, so drawing again overwrites the earlier entry. Numbers
    // start at 0 for the first parameter row.
    void scharLeisteZeigen(int nummer, int schritte, const std::string& wert) override
    {
        leisten[nummer] = {schritte, wert};
    }
    // Counts the term curves drawn by one algorithm. The dynamic_cast skips entries of other
    // types, such as the lists that hold lines and points.
    int anzahl(A art)
    {
        int n = 0;
        for (int i = 0; i < graphListe.count(); ++i)
            if (auto* g = dynamic_cast<TTermTreeGraph*>(graphListe.getElemN(i)))
                n += g->algorithmenArt == art ? 1 : 0;
        return n;
    }
    // Counts the list entries that geradenWerte can read as a straight line. The class name is
    // tested first because the static_cast is valid only for a TListe; swapping the two conditions
    // would cast foreign elements.
    int geraden()
    {
        int n = 0;
        TGeradenWerte w;
        for (int i = 0; i < graphListe.count(); ++i)
            if (klassenName(*graphListe.getElemN(i)) == "TLISTE" &&
                geradenWerte(*static_cast<TListe*>(graphListe.getElemN(i)), w))
                ++n;
        return n;
    }
};

// The second argument is the expected value. Above 1 in magnitude the tolerance is relative, below
// it the bound is a fixed 1e-15, so two tiny values would count as equal whatever their ratio. The
// tests therefore pass expected values of about 1 or more.
bool nahe(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-15L * std::max(1.0L, std::fabs(b));
}

struct Demo : AnalysisAufgabe {
    Plotter p;
    explicit Demo(B b, const std::string& term) : AnalysisAufgabe(b) { a.texte["LabeledEditFunktion"] = term; }
};

TEST(NewtonDemo, StepsOnXSquaredMinusTwo)
{
    Demo d(B::berechneNewton, "x^2-2");
    d.a.texte["LabeledEditStelle"] = "1";
    // The first call already performs a step: at 1 the value is -1 and the slope 2, so the new
    // place is 1 + 1/2 = 1.5. The field shows it with a decimal comma.
    d.c.zeichneNewtonDemo(d.m, d.p);
    EXPECT_THAT(d.a.meldungen, IsEmpty());
    EXPECT_EQ(d.p.feld(TPlotterFeld::newton), "1,5");
    EXPECT_EQ(d.p.anzahl(A::newtonDemo), 1);
    EXPECT_EQ(d.p.geraden(), 1);
    // x - (x^2 - 2)/(2x): 3/2, 17/12, 577/408.
    const long double soll[] = {17.0L / 12, 577.0L / 408};
    // From 3/2 the value is 1/4 and the slope 3, giving 3/2 - 1/12 = 17/12; the same rule leads
    // from there to 577/408.
    for (long double s : soll) {
        d.m.zeichneNewtonDemoSchritt(d.p);
        EXPECT_TRUE(nahe(d.m.aktuellerNewtonWert, s)) << static_cast<double>(d.m.aktuellerNewtonWert);
        // Each step replaces the curve and adds the tangent at the old value.
        EXPECT_EQ(d.p.anzahl(A::newtonDemo), 1);
    }
    EXPECT_EQ(d.p.feld(TPlotterFeld::newton), "1,41421568627451");
    TGeradenWerte w;
    // The tangent belongs to the place the last step started from, not to the one it reached: x is
    // 17/12 and the slope 2 * 17/12 = 17/6, while aktuellerNewtonWert is already 577/408.
    ASSERT_TRUE(geradenWerte(d.m.tangentenListe, w));
    EXPECT_TRUE(nahe(w.x, 17.0L / 12));
    EXPECT_TRUE(nahe(w.m, 17.0L / 6));
    EXPECT_EQ(w.name, "Newton");
}

TEST(NewtonDemo, HorizontalTangentAndUndefinedStart)
{
    Demo flach(B::berechneNewton, "x^2");
    flach.a.texte["LabeledEditStelle"] = "0";
    flach.c.zeichneNewtonDemo(flach.m, flach.p);
    EXPECT_THAT(flach.a.meldungen, ElementsAreArray({"Die Tangente ist parallel zur x-Achse/ist mit der x-Achse "
                                                     "identisch"}));
    // With slope 0 there is no next place, so the plotter receives nothing and the Newton value
    // stays at the start. The tangent is still built in tangentenListe, with slope 0.
    EXPECT_TRUE(flach.p.graphListe.empty());
    TGeradenWerte w;
    ASSERT_TRUE(geradenWerte(flach.m.tangentenListe, w));
    EXPECT_EQ(w.m, 0);
    EXPECT_EQ(flach.m.aktuellerNewtonWert, 0);

    Demo wurzel(B::berechneNewton, "sqrt(x)");
    wurzel.a.texte["LabeledEditStelle"] = "-1";
    wurzel.c.zeichneNewtonDemo(wurzel.m, wurzel.p);
    EXPECT_THAT(wurzel.a.meldungen, ElementsAreArray({"An der Stelle -1 kann kein Funktionswert berechnet werden"}));

    // A constant is refused for its missing variable, before the horizontal tangent could become
    // the reported reason.
    Demo konstant(B::berechneNewton, "5");
    konstant.a.texte["LabeledEditStelle"] = "1";
    konstant.c.zeichneNewtonDemo(konstant.m, konstant.p);
    EXPECT_THAT(konstant.a.meldungen, ElementsAreArray({"Der Term muss genau eine Variable enthalten"}));
}

// The first step of x^2-2 from 1 at every scale of the values (x^2-2
// times k): the slope 2k is no horizontal tangent, however small.
TEST(NewtonDemo, TinyAndHugeValuesStepAlike)
{
    // The factor k cancels in value / slope: -k / (2k) = -1/2 for each term, hence 1.5 again.
    // 10^(-4000) lies far below the range of double but within that of an 80-bit long double, so
    // an intermediate double would turn it into 0.
    for (const char* term : {"10^(-60)*(x^2-2)", "10^(-9)*(x^2-2)", "10^12*(x^2-2)", "10^(-4000)*(x^2-2)"}) {
        SCOPED_TRACE(term);
        Demo d(B::berechneNewton, term);
        d.a.texte["LabeledEditStelle"] = "1";
        d.c.zeichneNewtonDemo(d.m, d.p);
        EXPECT_THAT(d.a.meldungen, IsEmpty());
        EXPECT_EQ(d.p.feld(TPlotterFeld::newton), "1,5");
        d.m.zeichneNewtonDemoSchritt(d.p);
        EXPECT_TRUE(nahe(d.m.aktuellerNewtonWert, 17.0L / 12)) << static_cast<double>(d.m.aktuellerNewtonWert);
    }
}

// A later step that reaches a horizontal tangent says so, as the first
// step does, instead of leaving the click without an answer.
TEST(NewtonDemo, LaterStepAtAHorizontalTangentAnswers)
{
    Demo d(B::berechneNewton, "x^2-2");
    d.a.texte["LabeledEditStelle"] = "1";
    d.c.zeichneNewtonDemo(d.m, d.p);
    ASSERT_THAT(d.a.meldungen, IsEmpty());
    // Iterating from 1 stays positive and runs towards sqrt(2), so the place with slope 0 is set
    // by hand.
    d.m.aktuellerNewtonWert = 0;
    d.m.zeichneNewtonDemoSchritt(d.p);
    EXPECT_THAT(d.a.meldungen,
                ElementsAreArray({"Die Tangente ist parallel zur x-Achse/ist mit der x-Achse identisch"}));
    EXPECT_EQ(d.m.aktuellerNewtonWert, 0);
}

// Two distinct places are a secant at any scale: 10^(-60) and 3*10^(-60)
// on x (slope 1), only equal places are refused.
TEST(SekanteDemo, TinyDistinctPlacesGiveASecant)
{
    // The slope is 2*10^(-60) / 2*10^(-60) = 1. A fixed minimum distance between the places would
    // wrongly refuse this pair.
    Demo d(B::berechneSekanteTangente, "x");
    d.a.texte["LabeledEditSekante1"] = "10^(-60)";
    d.a.texte["LabeledEditSekante2"] = "3*10^(-60)";
    d.c.zeichneSekanteTangente(d.m, d.p);
    EXPECT_THAT(d.a.meldungen, IsEmpty());
    TGeradenWerte w;
    ASSERT_TRUE(geradenWerte(d.m.sekantenListe, w));
    EXPECT_TRUE(nahe(w.m, 1)) << static_cast<double>(w.m);

    Demo gleich(B::berechneSekanteTangente, "x");
    gleich.a.texte["LabeledEditSekante1"] = "2";
    gleich.a.texte["LabeledEditSekante2"] = "2";
    gleich.c.zeichneSekanteTangente(gleich.m, gleich.p);
    EXPECT_THAT(gleich.a.meldungen, ElementsAreArray({"Die beiden Schnittstellen müssen verschieden sein"}));
}

TEST(SekanteDemo, SecantWithItsSlopeTriangle)
{
    Demo d(B::berechneSekanteTangente, "x^2");
    d.a.texte["LabeledEditSekante1"] = "1";
    d.a.texte["LabeledEditSekante2"] = "3";
    d.c.zeichneSekanteTangente(d.m, d.p);
    EXPECT_THAT(d.a.meldungen, IsEmpty());
    TGeradenWerte w;
    ASSERT_TRUE(geradenWerte(d.m.sekantenListe, w));
    // (9 - 1) / (3 - 1) = 4.
    EXPECT_EQ(w.m, 4);
    EXPECT_EQ(w.name, "Sekante");
    // The third point is the right-angled corner of the slope triangle: the x of the second place
    // with the y of the first.
    EXPECT_EQ(punkteAus(d.m.punktListe), (std::vector<Punkt>{{TPunktArt::Schnittpunkt, 1, 1},
                                                             {TPunktArt::Schnittpunkt, 3, 9},
                                                             {TPunktArt::Schnittpunkt, 3, 1}}));
    EXPECT_EQ(d.p.anzahl(A::sekanteZiehen), 1);
    EXPECT_EQ(d.p.geraden(), 1);

    // Moving the end at 3 to 2 replaces the secant.
    long double y = 0;
    // The old secant curve is taken out of the plotter before the step computes the new one, with
    // slope (4 - 1) / (2 - 1) = 3 and y = 4 at the moved end.
    d.p.ausGraphListeEntfernt(A::sekanteZiehen);
    long double y1 = 0;
    bool moeglich = false;
    ASSERT_TRUE(d.m.sekantenSchritt(1, 2, d.m.sekantenFarbe, y1, y, moeglich));
    EXPECT_EQ(y, 4);
    ASSERT_TRUE(geradenWerte(d.m.sekantenListe, w));
    EXPECT_EQ(w.m, 3);

    Demo gleich(B::berechneSekanteTangente, "x^2");
    gleich.a.texte["LabeledEditSekante1"] = "2";
    gleich.a.texte["LabeledEditSekante2"] = "2";
    gleich.c.zeichneSekanteTangente(gleich.m, gleich.p);
    EXPECT_THAT(gleich.a.meldungen, ElementsAreArray({"Die beiden Schnittstellen müssen verschieden sein"}));
    EXPECT_TRUE(gleich.p.graphListe.empty());
}

// A family task: the term, its variable and the parameter rows (letter,
// from, to, step).
struct Schar : Demo {
    Schar(const std::string& term, const std::string& variable, std::vector<std::vector<std::string>> zeilen)
        : Demo(B::berechnePlotterschar, "")
    {
        a.texte["LabeledEditFunktionSchar"] = term;
        a.texte["LabeledEditFunktionsvariableSchar"] = variable;
        // The header takes grid row 0, so the parameter rows passed in start at row 1, the row
        // number that the expected cells use.
        zeilen.insert(zeilen.begin(), {"", "Von", "Bis", "Schrittweite"});
        a.gitter["StringGridParameter"] = zeilen;
    }
};

TEST(Kurvenschar, ChecksOfTermAndParameterGrid)
{
    const struct {
        const char* term;
        const char* variable;
        std::vector<std::string> zeile;
        // A null pointer marks input that must be accepted; it selects the branch in the loop
        // below.
        const char* meldung;
        // Column first, then row: {3, 1} is the step width of the first parameter. {-1, -1} means
        // that no cell is selected.
        std::pair<int, int> zelle;
        // Whole steps that fit between the bounds: 0 to 1 by 0,3 gives 3, the last value being
        // 0,9. A width of 0,00001 would need 100000 and exceeds the limit of 32000. The -1 of
        // refused rows is not compared.
        int schritte;
    } faelle[] = {
        {"a*x^2", "x", {"", "0", "1", "0,3"}, nullptr, {-1, -1}, 3},
        {"a*x^2", "x", {"", "0", "1", "0,0001"}, nullptr, {-1, -1}, 10000},
        {"a*x^2", "x", {"", "0", "1", "0,00001"},
         "Die Anzahl der möglichen Werte des Parameters a darf nicht mehr als 32000 betragen", {3, 1}, -1},
        {"a*x^2", "x", {"", "1", "1", "0,1"},
         "\"Von\" des Parameters a muss kleiner als \"Bis\" des Parameters a sein", {1, 1}, -1},
        {"a*x^2", "x", {"", "0", "", "0,1"}, "Ungültige Eingabe bei \"Bis\" des Parameters a", {2, 1}, -1},
        {"a*x^2", "x", {"", "0", "1", "-1"}, "Die Schrittweite des Parameters a muss positiv sein", {3, 1}, -1},
        {"a*x^2", "t", {"", "0", "1", "0,1"}, "Die festgelegte Funktionsvariable kommt im Funktionsterm nicht vor",
         {-1, -1}, -1},
        {"a*x^2+b", "x", {"", "0", "1", "0,1"},
         "Im Funktionsterm müssen genau eine Funktionsvariable und genau so viele Parameter wie festgelegt vorkommen",
         {-1, -1}, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + f.zeile[3]);
        Schar s(f.term, f.variable, {f.zeile});
        s.c.zeichnePlotterSchar(s.m, s.p);
        if (f.meldung == nullptr) {
            EXPECT_THAT(s.a.meldungen, IsEmpty());
            // If no bar had been shown, the index operator would insert one with 0 steps, and the
            // comparison would fail. The text is the parameter's start value.
            EXPECT_EQ(s.p.leisten[0], (Plotter::Leiste{f.schritte, "0"}));
            EXPECT_EQ(s.p.anzahl(A::schar), 1);
            EXPECT_EQ(s.p.feld(TPlotterFeld::kurvenschar), "a*x^2");
        } else {
            EXPECT_THAT(s.a.meldungen, ElementsAreArray({f.meldung}));
            EXPECT_EQ(s.a.gewaehlt, f.zelle);
            EXPECT_EQ(s.p.anzahl(A::schar), 0);
        }
    }
}

TEST(Kurvenschar, ParametersInAlphabeticalOrderAndMembers)
{
    // The letters are filled in by the drawing call in alphabetical order, not in the order of the
    // term: the first row goes to a although b comes first in the term.
    Schar s("b*x+a*x^2", "x", {{"?", "0", "2", "1"}, {"?", "-1", "1", "0,5"}});
    s.c.zeichnePlotterSchar(s.m, s.p);
    ASSERT_THAT(s.a.meldungen, IsEmpty());
    EXPECT_EQ(s.a.zelle("StringGridParameter", 0, 1), "a");
    EXPECT_EQ(s.a.zelle("StringGridParameter", 0, 2), "b");
    // The second row belongs to b: from -1 to 1 by 0,5 makes 4 steps, starting at -1.
    EXPECT_EQ(s.p.leisten[1], (Plotter::Leiste{4, "-1"}));
    EXPECT_EQ(s.p.feld(TPlotterFeld::gleichung), "b*x+a*x^2 (Scharkurve)");

    // "Alle zusammen": the members accumulate; "Einzeln": each replaces the
    // one before.
    Schar eins("a*x^2", "x", {{"", "0", "2", "1"}});
    eins.a.sichtbare.insert("GroupBoxScharauswahl");
    eins.c.zeichnePlotterSchar(eins.m, eins.p);
    for (long double w : {1.0L, 2.0L}) {
        eins.m.parameterArray[0].aktuellerWert = w;
        eins.m.zeichneScharKurve(eins.p);
    }
    // One curve from the first drawing plus one for each of the two values set in the loop.
    EXPECT_EQ(eins.p.anzahl(A::schar), 3);
    eins.a.an.insert("RadioButtonEinzelneScharkurven");
    eins.m.parameterArray[0].aktuellerWert = 0;
    eins.m.zeichneScharKurve(eins.p);
    // Switching to single curves clears the three accumulated ones too, not just the latest.
    EXPECT_EQ(eins.p.anzahl(A::schar), 1);
}

TEST(Wertepaare, PointsFitAndBadCell)
{
    Demo d(B::berechnePlotterWertepaare, "");
    d.a.texte["LabeledEditFunktionSchar"] = "2*x";
    d.a.texte["LabeledEditFunktionsvariableSchar"] = "x";
    d.a.gitter["StringGridWertepaare"] = {{"x", "y"}, {"0", "0"}, {"1", "2"}, {"2", "5"}};
    d.c.zeichnePlotterWertePaare(d.m, d.p);
    EXPECT_THAT(d.a.meldungen, IsEmpty());
    EXPECT_EQ(d.m.punktListe.count(), 3);
    // Deviations (0,0), (2,2), (5,4): sum of squares 1; r from SciPy
    // pearsonr([0,2,5],[0,2,4]) = 0.9933992677987827.
    EXPECT_EQ(d.p.feld(TPlotterFeld::abweichungen), "1");
    long double r = 0;
    // The field holds text with a decimal comma, so it is parsed back before the numeric
    // comparison.
    ASSERT_TRUE(strToFloatOderTerm(d.p.feld(TPlotterFeld::korrelation), r));
    EXPECT_NEAR(static_cast<double>(r), 0.9933992677987827, 1e-12);

    // A constant function has no spread: the correlation shows 1.
    d.a.texte["LabeledEditFunktionSchar"] = "3";
    // Runs on the same task, so the fields of the first drawing must be overwritten. With equal
    // function values the correlation quotient would be 0/0.
    d.c.zeichnePlotterWertePaare(d.m, d.p);
    EXPECT_EQ(d.p.feld(TPlotterFeld::korrelation), "1");

    // Only the pairs.
    Demo nur(B::berechnePlotterWertepaare, "");
    nur.a.an.insert("RadioButtonWertePaare");
    // Cells may hold terms: sqrt(4) is accepted as a y value.
    nur.a.gitter["StringGridWertepaare"] = {{"x", "y"}, {"0", "0"}, {"1", "sqrt(4)"}};
    nur.c.zeichnePlotterWertePaare(nur.m, nur.p);
    // The single entry holds the points; no function curve is drawn although the term is empty.
    EXPECT_EQ(nur.p.graphListe.count(), 1);
    EXPECT_EQ(nur.p.anzahl(A::normal), 0);

    TDiensteRecorder dienste;
    installiereDienste(&dienste);
    Demo falsch(B::berechnePlotterWertepaare, "");
    falsch.a.gitter["StringGridWertepaare"] = {{"x", "y"}, {"0", "0"}, {"1", "2"}, {"2", ""}};
    falsch.c.zeichnePlotterWertePaare(falsch.m, falsch.p);
    // The recorder is a local object, so the global pointer to it is reset before it goes out of
    // scope.
    installiereDienste(nullptr);
    EXPECT_THAT(dienste.meldungen, ElementsAreArray({"Ungültige Eingabe im Feld(3;2) - 3. Zeile und 2. Spalte -"}));
    EXPECT_TRUE(falsch.a.fehler);
    // The selected cell is column 1, row 3, counted from 0 with the header. The message names the
    // same cell as row 3, column 2, counting columns from 1 and leaving out the header row.
    EXPECT_EQ(falsch.a.gewaehlt, (std::pair<int, int>{1, 3}));
    EXPECT_TRUE(falsch.p.graphListe.empty());
}

} // namespace

}  // namespace test_calcUnit_demosTest
