// The integral items of the analysis tab, driven through their widgets:
// a row per item with its inputs and the result line it writes, the
// refused inputs, and the drawings in the plotter.

#include "analysisTabFixture.h"

#include "calculus/analysisUnit.h"
#include "linalg2d/punktRecords.h"
#include "plotter/graphElemente.h"
#include "tests/plotter/ui/schraffurSpalten.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

namespace test_analysisTabIntegralTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// One row of a table test: the menu item, the texts to enter as pairs of object name and text, the
// buttons to click, and the line expected afterwards.
struct Fall {
    const char* menue;
    std::vector<std::pair<const char*, const char*>> eingaben;
    std::vector<const char*> knoepfe;
    // A line of the result memo, or of the antiderivative edit.
    const char* zeile;
};

// Piecewise inputs: rows of (term, left, right).
using Stuecke = std::vector<std::array<const char*, 3>>;

} // namespace

// Helpers that turn table rows into user actions. Two of them search a memo: memoHat compares the
// start of a line of the result memo, memoEnthaelt finds a text anywhere in the lines of a given
// memo. Tests that need the whole line use Contains on zeilen() instead.
class AnalysisTabIntegralTest : public AnalysisTabTest {
protected:
    // Enters one function piece per grid row as term, left and right bound. Piece r goes to row r
    // + 1, below the header row. The number of pieces is set and its handler called first, so the
    // tab knows the count before cells are written.
    void stueckeEintragen(const Stuecke& stuecke)
    {
        tab.SpinEditAbschnitt->setValue(static_cast<int>(stuecke.size()));
        tab.SpinEditAbschnittChange();
        for (std::size_t r = 0; r < stuecke.size(); ++r)
            for (int c = 0; c < 3; ++c)
                gitter("StringGridAbschnitt")->setCells(c, static_cast<int>(r) + 1, QString::fromUtf8(stuecke[r][c]));
    }
    // An edit of the tab, labelled or plain.
    void eintragen(const char* name, const char* text)
    {
        // The second lookup sends labelled edits to tippen even if the first one finds a QLineEdit
        // under the same name. An unknown name also ends in tippen.
        if (auto* e = tab.findChild<QLineEdit*>(QLatin1String(name)); e != nullptr && tab.findChild<TLabeledEdit*>(QLatin1String(name)) == nullptr)
            e->setText(QString::fromUtf8(text));
        else
            tippen(name, text);
    }
    // Whether a line of the memo holds the text.
    bool memoEnthaelt(const char* memo, const std::string& text) const
    {
        const auto z = zeilen(memo);
        return std::any_of(z.begin(), z.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // The improper integral of term from links to rechts, computed; a
    // bound nullptr is minus or plus infinity.
    void uneigentlichesIntegral(const char* term, const char* links, const char* rechts)
    {
        // Each side has a pair of radio buttons, for a point or for infinity, and its edit is
        // filled just for a point. With "1" and nullptr the left point button is clicked, 1 is
        // entered, and the right side is set to infinity.
        menuePunkt("UneigentlicheIntegral");
        tippen("LabeledEditFunktion", term);
        klick(links != nullptr ? "RadioButtonUneigentlichLinksStelle" : "RadioButtonUneigentlichLinksUnendlich");
        if (links != nullptr)
            eintragen("EditUneigentlichLinksStelle", links);
        klick(rechts != nullptr ? "RadioButtonUneigentlichRechtsStelle" : "RadioButtonUneigentlichRechtsUnendlich");
        if (rechts != nullptr)
            eintragen("EditUneigentlichRechtsStelle", rechts);
        klick("BitBtnAnalysisBerechne");
    }
    bool memoHat(const std::string& zeile) const
    {
        // rfind with position 0 can match only at the start of the line. An expected text may
        // therefore leave out the last digits: "0,16666666666666" accepts 0,166666666666667. It
        // would equally accept a longer number that begins alike, so exact values need a
        // comparison of the whole line.
        for (const std::string& z : zeilen("MemoAnalysisErgebnisse"))
            if (z.rfind(zeile, 0) == 0)
                return true;
        return false;
    }
};

TEST_F(AnalysisTabIntegralTest, EveryItemComputesItsResult)
{
    // In the items that look for a bound, the edit of the right bound holds the wanted value of
    // the integral, and the edit of the left bound holds the given bound. So 2*x from 0 with value
    // 4 gives b^2 = 4 and b = 2, and 1 up to 3 with value 2 gives the left bound 1. Numerically,
    // 2,5 in strips of width 1 needs 3 strips, the last one cut short.
    const std::vector<Fall> faelle = {
        {"BestimmtesIntegral",
         {{"LabeledEditFunktion", "x^2"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "3"}},
         {},
         "Wert des bestimmten Integrals: 9"},
        {"BestimmtesIntegral",
         {{"LabeledEditFunktion", "x^2"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "3"}},
         {},
         "Mittelwert: 3"},
        {"UneigentlicheIntegral",
         {{"LabeledEditFunktion", "1/x^2"}, {"EditUneigentlichLinksStelle", "1"}},
         {"RadioButtonUneigentlichLinksStelle", "RadioButtonUneigentlichRechtsUnendlich"},
         "Wert des uneigentlichen Integrals: 1"},
        {"BestimmtesIntegralmitParameter",
         {{"LabeledEditFunktion", "a*x"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "1"}},
         {},
         "Term des bestimmten Integrals: 0,5*a"},
        {"FlaechezwischenGraphundxAchse", {{"LabeledEditFunktion", "x^3-x"}}, {}, "Gesamtflächeninhalt: 0,5"},
        {"FlaechezwischenZweiGraphen",
         {{"LabeledEditFunktion", "x^2"}, {"LabeledEditWeitereFunktion", "x"}},
         {},
         "Fläche im Intervall [0;1] mit dem Inhalt 0,16666666666666"},
        {"FlaecheuntereinemGraphen",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditLinkeGrenze", "-1"}, {"LabeledEditRechteGrenze", "2"}},
         {},
         "Gesamtflächeninhalt: 2,5"},
        {"FlaechezwischenzweiGraphenImIntervall",
         {{"LabeledEditFunktion", "2*x"},
          {"LabeledEditWeitereFunktion", "x"},
          {"LabeledEditLinkeGrenze", "-1"},
          {"LabeledEditRechteGrenze", "2"}},
         {},
         "Gesamtflächeninhalt: 2,5"},
        {"RechteGrenzeAlgebraisch",
         {{"LabeledEditFunktion", "2*x"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "4"}},
         {},
         "Rechte Grenze: 2"},
        {"LinkeGrenzeAlgebraisch",
         {{"LabeledEditFunktion", "1"}, {"LabeledEditLinkeGrenze", "3"}, {"LabeledEditRechteGrenze", "2"}},
         {},
         "Linke Grenze: 1"},
        {"Schwerpunkt",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "2"}},
         {},
         "Schwerpunkt: (1,3333333333333"},
        {"SchwerpunktZwischen",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditWeitereFunktion", "x^2"}},
         {},
         "Schwerpunkt der eingeschlossenen Fläche: (0,5;0,4)"},
        // intersections by Newton's method, moments from the antiderivatives
        {"SchwerpunktZwischen",
         {{"LabeledEditFunktion", "sin(x)"}, {"LabeledEditWeitereFunktion", "x^2"}},
         {},
         "Schwerpunkt der eingeschlossenen Fläche: (0,443097985333885;0,327656236364121)"},
        {"RotationskoerperBerechnen",
         {{"LabeledEditFunktion", "sqrt(x)"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "1"}},
         {},
         "Rotationsvolumen: 1,570796326794"},
        {"BestimmtesIntegralNumerisch",
         {{"LabeledEditFunktion", "x^2"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "3"}},
         {"RadioButtonSimpson"},
         "Näherungswert des bestimmten Integrals: 9"},
        {"FlaecheuntereinemGraphenNumerisch",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditLinkeGrenze", "-1"}, {"LabeledEditRechteGrenze", "1"}},
         {"RadioButtonSehnenTrapeze"},
         "Näherungswert für den Flächeninhalt: 1"},
        {"FlaechezwischenZweiGraphenImIntervallNumerisch",
         {{"LabeledEditFunktion", "2*x"},
          {"LabeledEditWeitereFunktion", "x"},
          {"LabeledEditLinkeGrenze", "-1"},
          {"LabeledEditRechteGrenze", "1"}},
         {"RadioButtonSehnenTrapeze"},
         "Flächenmaßzahl (Näherungswert): 1"},
        {"FlaechezwischenzweiGraphenNumerisch",
         {{"LabeledEditFunktion", "x^2"}, {"LabeledEditWeitereFunktion", "x"}},
         {"RadioButtonSimpson"},
         "Näherungswert für den Flächeninhalt: 0,1666666666666"},
        {"RechteGrenzeNumerisch",
         {{"LabeledEditFunktion", "1"},
          {"LabeledEditLinkeGrenze", "0"},
          {"LabeledEditRechteGrenze", "2,5"},
          {"LabeledEditBreiteSehnentrapeze", "1"}},
         {"RadioButtonSehnenTrapeze"},
         "Zur Bestimmung wurden 3 Teilintervalle benötigt"},
        {"LinkeGrenzeNumerisch",
         {{"LabeledEditFunktion", "1"},
          {"LabeledEditLinkeGrenze", "0"},
          {"LabeledEditRechteGrenze", "2,5"},
          {"LabeledEditBreiteSehnentrapeze", "1"}},
         {"RadioButtonSehnenTrapeze"},
         "Näherungswert für die linke Grenze: -2,5"},
        {"Bogenlaenge",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "1"}},
         {},
         "Näherungswert der Bogenlänge: 1,414213562373"},
        {"Schwerpunktnumerisch",
         {{"LabeledEditFunktion", "1"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "2"}},
         {},
         "Schwerpunkt: (1;0,5)"},
        // the midpoint sums of 5000 rectangles: y = 0,40000000199999998
        {"SchwerpunktZwischenNumerisch",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditWeitereFunktion", "x^2"}},
         {},
         "Schwerpunkt der eingeschlossenen Fläche: (0,5;0,400000002)"},
        {"RotationskoerperNumerisch",
         {{"LabeledEditFunktion", "1"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "1"}},
         {},
         "Näherungswert für das Volumen: 3,142"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menue);
        // The recorder lives through all rows, so old messages must go before a row can claim that
        // it caused none.
        recorder.meldungen.clear();
        menuePunkt(f.menue);
        // Inputs follow the menu item, and the buttons come after them; the numeric rows choose
        // their rule that way just before computing.
        for (const auto& [name, text] : f.eingaben)
            eintragen(name, text);
        for (const char* k : f.knoepfe)
            klick(k);
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_TRUE(memoHat(f.zeile)) << ::testing::PrintToString(zeilen("MemoAnalysisErgebnisse"));
    }

    // The antiderivative appears in an edit and not in the result memo, so this item cannot be a
    // row of the table.
    menuePunkt("Stammfunktion");
    tippen("LabeledEditFunktion", "x^2");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(feld("LabeledEditAufleitung"), HasSubstr("x^3"));
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains(StartsWith("Aufleiten von x^2")));
}

// Intersections the equation solver has no method for come from Newton's
// method; whole-number polynomials keep their algebraic intersections.
TEST_F(AnalysisTabIntegralTest, AreaBetweenGraphsWithIntersectionsByNewton)
{
    const std::string newton = "Die Schnittstellen konnten algebraisch nicht berechnet werden; sie wurden mit dem "
                               "Newton-Verfahren im Intervall [-5;5] bestimmt.";
    // The curves meet at 0 and near 0,8767. Both the result memo and the solution have to name the
    // method and the interval searched, as intersections outside [-5;5] would not be found.
    menuePunkt("FlaechezwischenZweiGraphen");
    tippen("LabeledEditFunktion", "sin(x)");
    tippen("LabeledEditWeitereFunktion", "x^2");
    klick("BitBtnAnalysisBerechne");
    // mpmath, 40 digits: 1 - cos(a) - a^3/3 at the intersection a.
    EXPECT_TRUE(memoHat("Fläche im Intervall [0;0,876726215395062] mit dem Inhalt 0,135697507230603"))
        << ::testing::PrintToString(zeilen("MemoAnalysisErgebnisse"));
    EXPECT_TRUE(memoHat("Die Schnittstellen wurden mit dem Newton-Verfahren im Intervall [-5;5] bestimmt"));
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Contains(newton));

    // The counterpart: x^3 = 4*x has the solutions -2, 0 and 2. Each part has the area 8-4 = 4,
    // together 8, and neither memo may mention Newton's method.
    menuePunkt("FlaechezwischenZweiGraphen");
    tippen("LabeledEditFunktion", "x^3");
    tippen("LabeledEditWeitereFunktion", "4*x");
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(memoHat("1. Teilfläche im Intervall [-2;0] mit dem Inhalt 4"))
        << ::testing::PrintToString(zeilen("MemoAnalysisErgebnisse"));
    EXPECT_TRUE(memoHat("Gesamtflächeninhalt: 8"));
    EXPECT_FALSE(memoEnthaelt("MemoAnalysisErgebnisse", "Newton"));
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_THAT(zeilen("MemoAnalysisLoesungsweg"), Not(Contains(newton)));
}

TEST_F(AnalysisTabIntegralTest, PiecewiseIntegralsAndSolids)
{
    menuePunkt("BestimmtesIntegralabschnittsweise");
    // 1/2 under x on [0;1] and 1 under the constant on [1;2] make 1,5.
    stueckeEintragen({{"x", "0", "1"}, {"1", "1", "2"}});
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(memoHat("Summenwert aller (definierten) Integrale: 1,5"));

    // Radii 2 and 1 at the joint: both discs go, the ring of 3*pi stays;
    // the surface is 12*pi + 4*pi - 4*pi - pi + 3*pi = 14*pi.
    menuePunkt("RotationskoerperAbschnitt");
    // The volume is 4*pi+pi = 5*pi. In the surface, 12*pi and 4*pi are the closed cylinders of
    // height 1, for example 2*pi*2*1+2*pi*4 = 12*pi for radius 2.
    stueckeEintragen({{"2", "0", "1"}, {"1", "1", "2"}});
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(memoHat("Volumen des gesamten Körpers (in Intervallen ohne Definitionslücken): 15,70796326794"))
        << ::testing::PrintToString(zeilen("MemoAnalysisErgebnisse"));
    EXPECT_TRUE(memoHat("Oberfläche des gesamten Körpers: 43,98229715025"))
        << ::testing::PrintToString(zeilen("MemoAnalysisErgebnisse"));

    menuePunkt("FlaecheAbschnitt");
    // The first piece changes its sign at 0, so its integral is 0 but its area 1/2+1/2 = 1. With 1
    // from the second piece the total is 2, which tells areas from integrals.
    stueckeEintragen({{"x", "-1", "1"}, {"1", "1", "2"}});
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(memoHat("Inhalt der gesamten Fläche (in Intervallen ohne Definitionslücken): 2"));
    EXPECT_TRUE(memoHat("Die 1. Teilfläche hat den Inhalt 1"));
}

TEST_F(AnalysisTabIntegralTest, RefusedInputs)
{
    // A row whose input must be turned down, with the full text of the one message expected.
    struct Abgelehnt {
        const char* menue;
        std::vector<std::pair<const char*, const char*>> eingaben;
        const char* meldung;
    };
    // The rows cover bounds in the wrong order, a strip width below the allowed range, a negative
    // area (typed in the edit of the right bound), a gap inside the interval, a missing parameter,
    // and the function variable used in a bound.
    const std::vector<Abgelehnt> faelle = {
        {"BestimmtesIntegral",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditLinkeGrenze", "3"}, {"LabeledEditRechteGrenze", "0"}},
         "Die untere/linke Grenze darf nicht größer als die obere/rechte Grenze sein"},
        {"RechteGrenzeNumerisch",
         {{"LabeledEditFunktion", "1"},
          {"LabeledEditLinkeGrenze", "0"},
          {"LabeledEditRechteGrenze", "2"},
          {"LabeledEditBreiteSehnentrapeze", "0,0000005"}},
         "Die Breite der Sehnentrapeze darf nur von 0,000001 bis 1 reichen"},
        {"LinkeGrenzeNumerisch",
         {{"LabeledEditFunktion", "1"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "-2"}},
         "Der Flächeninhalt darf nicht negativ sein"},
        {"BestimmtesIntegral",
         {{"LabeledEditFunktion", "1/x"}, {"LabeledEditLinkeGrenze", "-1"}, {"LabeledEditRechteGrenze", "1"}},
         "Die Definitionslücke 0 des Funktionsterms 1/x liegt im (berechneten) Integrationsintervall"},
        {"BestimmtesIntegralmitParameter",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "1"}},
         "Bei mindestens einer der drei Eingaben (Funktionsterm, untere Grenze, obere Grenze) muss ein Parameter "
         "vorkommen"},
        {"BestimmtesIntegralmitParameter",
         {{"LabeledEditFunktion", "x"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "x"}},
         "Die obere Grenze darf nicht die Funktionsvariable x enthalten"},
    };
    for (const Abgelehnt& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        menuePunkt(f.menue);
        for (const auto& [name, text] : f.eingaben)
            tippen(name, text);
        klick("BitBtnAnalysisBerechne");
        // ElementsAre asks for exactly this message, so a second one after the refusal would fail
        // too.
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        // The button must be usable again after a refused input, so that the user can correct it.
        EXPECT_TRUE(tab.BitBtnAnalysisBerechne->isEnabled());
    }
    // The centroid of x over [-1; 1] does not exist: said in the memo.
    menuePunkt("Schwerpunktnumerisch");
    tippen("LabeledEditFunktion", "x");
    tippen("LabeledEditLinkeGrenze", "-1");
    tippen("LabeledEditRechteGrenze", "1");
    klick("BitBtnAnalysisBerechne");
    // The integral of x over [-1;1] is 0, and the centroid would divide by it.
    EXPECT_TRUE(memoHat("Es ist keine Schwerpunktberechnung möglich"));
}

TEST_F(AnalysisTabIntegralTest, DrawingsInThePlotter)
{
    // Clears the plotter and the messages, draws one item and returns the number of graphs it
    // added. It types into labelled edits only; an item that needs radio buttons or a plain edit
    // is driven by hand further down.
    auto zeichnen = [&](const char* menue, std::vector<std::pair<const char*, const char*>> eingaben) {
        plotter.alleGraphenLoeschen();
        recorder.meldungen.clear();
        menuePunkt(menue);
        for (const auto& [name, text] : eingaben)
            tippen(name, text);
        klick("BitBtnAnalysisZeichne");
        EXPECT_TRUE(recorder.meldungen.empty()) << menue;
        return plotter.graphListe.count();
    };
    // The area between x^2 and x: both graphs with the shading kind.
    EXPECT_EQ(zeichnen("FlaechezwischenZweiGraphen", {{"LabeledEditFunktion", "x^2"}, {"LabeledEditWeitereFunktion", "x"}}),
              2);
    // Reads the kind the drawing has just left in methoden, so it must be checked before the next
    // item is drawn.
    EXPECT_EQ(methoden.algorithmenArt, TAlgorithmenArt::zwischenFlaeche);
    EXPECT_EQ(zeichnen("BestimmtesIntegral", {{"LabeledEditFunktion", "x^2"},
                                              {"LabeledEditLinkeGrenze", "0"},
                                              {"LabeledEditRechteGrenze", "3"}}),
              1);
    EXPECT_EQ(methoden.algorithmenArt, TAlgorithmenArt::bestimmtesInt);
    EXPECT_EQ(zeichnen("Bogenlaenge", {{"LabeledEditFunktion", "x^2"},
                                       {"LabeledEditLinkeGrenze", "0"},
                                       {"LabeledEditRechteGrenze", "1"}}),
              1);
    EXPECT_EQ(methoden.algorithmenArt, TAlgorithmenArt::bogenlaengeSehnen);
    EXPECT_EQ(zeichnen("BestimmtesIntegralNumerisch", {{"LabeledEditFunktion", "x"},
                                                       {"LabeledEditLinkeGrenze", "0"},
                                                       {"LabeledEditRechteGrenze", "1"}}),
              1);
    // The improper integral from 1 to infinity: hatched to the right.
    plotter.alleGraphenLoeschen();
    menuePunkt("UneigentlicheIntegral");
    tippen("LabeledEditFunktion", "1/x^2");
    klick("RadioButtonUneigentlichLinksStelle");
    klick("RadioButtonUneigentlichRechtsUnendlich");
    eintragen("EditUneigentlichLinksStelle", "1");
    klick("BitBtnAnalysisZeichne");
    EXPECT_EQ(methoden.algorithmenArt, TAlgorithmenArt::schraffiereRechts);
    EXPECT_EQ(plotter.graphListe.count(), 1);
    // The integral of a family for a = 2.
    plotter.alleGraphenLoeschen();
    // Drawing asks for the parameter at once, so the answer is queued before zeichnen is called.
    recorder.eingabeAntworten.push_back("2");
    EXPECT_EQ(zeichnen("BestimmtesIntegralmitParameter", {{"LabeledEditFunktion", "a*x"},
                                                          {"LabeledEditLinkeGrenze", "0"},
                                                          {"LabeledEditRechteGrenze", "a"}}),
              1);
    // The parameter occurs in the term and in the right bound, yet it is asked for once.
    ASSERT_EQ(recorder.eingaben.size(), 1u);
    EXPECT_EQ(recorder.eingaben[0].frage, "a=");
    // The right bound was typed as a and has been evaluated with the answer 2.
    EXPECT_EQ(methoden.grrechts, 2);
}

// A definite or improper integral is drawn with its bounds marked (a line
// from the axis to the curve), so that the plotter's hatch button strokes
// the area between them and nothing beside it.
TEST_F(AnalysisTabIntegralTest, IntegralsAreDrawnWithTheirBoundsAndCanBeHatched)
{
    // Hides the outer Fall inside this test. It adds the bounds to be marked and two stretches of
    // the x-axis, one that must be hatched and one that must stay empty.
    struct Fall {
        const char* menue;
        std::vector<std::pair<const char*, const char*>> eingaben;
        std::vector<const char*> knoepfe;
        std::vector<long double> grenzen;
        // The hatched stretch and a stretch beside it.
        std::pair<long double, long double> innen, aussen;
    };
    // The stretches keep 0,1 away from the bounds, so the line drawn at a bound is not mistaken
    // for hatching. In the last row the zero 1 lies inside the hatched stretch, as the area goes
    // on behind it.
    const std::vector<Fall> faelle = {
        {"BestimmtesIntegral",
         {{"LabeledEditFunktion", "x^2+1"}, {"LabeledEditLinkeGrenze", "1"}, {"LabeledEditRechteGrenze", "3"}},
         {},
         {1, 3},
         {1.1L, 2.9L},
         {-10, 0.9L}},
        {"UneigentlicheIntegral",
         {{"LabeledEditFunktion", "1/x^2"}, {"EditUneigentlichLinksStelle", "1"}},
         {"RadioButtonUneigentlichLinksStelle", "RadioButtonUneigentlichRechtsUnendlich"},
         {1},
         {1.1L, 1000},
         {-1000, 0.9L}},
        // The area in an interval: from the bound to the zero 1 and on.
        {"FlaecheuntereinemGraphen",
         {{"LabeledEditFunktion", "x^2-1"}, {"LabeledEditLinkeGrenze", "0"}, {"LabeledEditRechteGrenze", "2"}},
         {},
         {0, 2},
         {0.1L, 1.9L},
         {2.1L, 10}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.menue);
        plotter.alleGraphenLoeschen();
        recorder.meldungen.clear();
        menuePunkt(f.menue);
        // Here the buttons come before the inputs, unlike in the table of all items.
        for (const char* k : f.knoepfe)
            klick(k);
        for (const auto& [name, text] : f.eingaben)
            eintragen(name, text);
        klick("BitBtnAnalysisZeichne");
        // The next lines take the first graph from the list and use it, so an empty list has to
        // end the test.
        ASSERT_EQ(plotter.graphListe.count(), 1);
        auto* g = dynamic_cast<TTermTreeGraph*>(plotter.graphListe.getElemFirst());
        ASSERT_NE(g, nullptr);
        // The lines from the axis to the curve are kept in this list of the graph.
        EXPECT_FALSE(g->streckenliste->empty());
        for (const long double x : f.grenzen) {
            // The mark has to sit on the curve: for x^2+1 and the bound 3 the point looked up is
            // (3;10).
            const long double y = g->tree->treeValue(x);
            const TTPunkt amGraph(TVektorR2{x, y}, TPunktArt::SonstigerPunkt, clRed);
            EXPECT_NE(g->punktListe->lookUp(&amGraph), nullptr) << static_cast<double>(x);
        }
        // Drawing alone hatches nothing; the strokes appear with the click below. Without this
        // check the later count could stem from the drawing.
        EXPECT_EQ(schraffierteSpalten(plotter, f.innen.first, f.innen.second), 0);

        plotter.BitBtnFarbeSchraffur->click();
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        // The changed caption shows that the plotter regards the graph as hatched.
        EXPECT_EQ(plotter.BitBtnFarbeSchraffur->text().toStdString(), "Schraffur entfernen");
        EXPECT_GT(schraffierteSpalten(plotter, f.innen.first, f.innen.second), 10);
        // The hatching must stop at the marked bounds and not run on along the curve.
        EXPECT_EQ(schraffierteSpalten(plotter, f.aussen.first, f.aussen.second), 0);
    }
}

// The numeric bound search lets the window process events with the menus
// and buttons locked, and ends when the window closes.
TEST_F(AnalysisTabIntegralTest, BoundSearchKeepsTheWindowResponsive)
{
    menuePunkt("RechteGrenzeNumerisch");
    tippen("LabeledEditFunktion", "1");
    tippen("LabeledEditLinkeGrenze", "0");
    tippen("LabeledEditRechteGrenze", "0,2");
    tippen("LabeledEditBreiteSehnentrapeze", "0,000001");
    // Counts the calls of event processing during which the compute button is disabled and the
    // last menu state reported to the surroundings is "locked".
    int gesperrt = 0;
    recorder.beimVerarbeiten = [&] {
        if (!tab.BitBtnAnalysisBerechne->isEnabled() && !umgebung.menues.empty() && !umgebung.menues.back().first)
            ++gesperrt;
    };
    klick("BitBtnAnalysisBerechne");
    // Several such calls are needed: a single one would not show that the window stays responsive
    // throughout the search. The width 0,000001 is the smallest one allowed and makes 0,2/0,000001
    // = 200 000 strips, enough work for that.
    EXPECT_GE(gesperrt, 3);
    EXPECT_TRUE(tab.BitBtnAnalysisBerechne->isEnabled());
    // The last reported menu state is "unlocked" again once the search is over.
    EXPECT_TRUE(umgebung.menues.back().first);
    // About 200 000 strips (the summed widths may fall short by one).
    EXPECT_TRUE(memoHat("Näherungswert für die rechte Grenze: 0,2"));
    // The text stops after five digits, so that 200000 and 200001 both match.
    EXPECT_TRUE(memoHat("Zur Bestimmung wurden 20000"))
        << ::testing::PrintToString(zeilen("MemoAnalysisErgebnisse"));

    // Closing the window during the search ends it without a message.
    recorder.beimVerarbeiten = [&] { tab.sucheBeenden(); };
    // A value of 5 would take about 5 million strips; the callback set above ends the search as
    // soon as events are processed.
    tippen("LabeledEditRechteGrenze", "5");
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // The flag must be reset after a search that was broken off, not just after a finished one.
    EXPECT_FALSE(methoden.sucheLaeuft);
}


// The area between two graphs in an interval: the hatching covers every
// part that the result text lists ("k. Teilfläche im Intervall [a;b]"),
// from the bound to the first intersection and from the last one to the
// other bound as well, and nothing outside the interval. Intersections
// from SymPy's solve: x^2 = x at 0 and 1; sin x = cos x at pi/4.
TEST_F(AnalysisTabIntegralTest, HatchingBetweenTwoGraphsCoversEveryListedPart)
{
    // teile is the number of parts the interval falls into. An intersection on a bound does not
    // split: [0;2] has the intersection 0 at its edge and 1 inside, hence two parts. On [-2;3]
    // both lie inside, which makes three. x^2+1 = x has the discriminant 1-4 = -3 and no real
    // solution.
    const struct {
        const char* f;
        const char* g;
        const char* links;
        const char* rechts;
        std::size_t teile;
    } faelle[] = {
        {"x^2", "x", "0", "2", 2},
        {"x^2", "x", "-1", "1", 2},
        {"sin(x)", "cos(x)", "0", "pi", 2},
        {"x^2", "x", "-2", "3", 3},
        // No intersection inside: one part, the whole interval.
        {"x^2+1", "x", "-1", "2", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " / " + f.g + " on [" + f.links + ";" + f.rechts + "]");
        plotter.alleGraphenLoeschen();
        recorder.meldungen.clear();
        menuePunkt("FlaechezwischenzweiGraphenImIntervall");
        tippen("LabeledEditFunktion", f.f);
        tippen("LabeledEditWeitereFunktion", f.g);
        tippen("LabeledEditLinkeGrenze", f.links);
        tippen("LabeledEditRechteGrenze", f.rechts);
        // Computing comes before drawing, because the parts to look for in the plotter are read
        // from the result text.
        klick("BitBtnAnalysisBerechne");
        // The message is indexed only if the assertion fails, and then there is at least one.
        ASSERT_TRUE(recorder.meldungen.empty()) << recorder.meldungen[0];
        // The parts the result text lists.
        std::vector<std::pair<long double, long double>> teile;
        for (const std::string& z : zeilen("MemoAnalysisErgebnisse")) {
            // Two wordings are accepted: a numbered "k. Teilfläche im Intervall [" anywhere in the
            // line, or a line starting with "Fläche im Intervall [" when there is a single part.
            // Other lines, such as the total, are skipped.
            const std::size_t k = z.find("Teilfläche im Intervall [");
            const std::size_t auf = z.find('[');
            if (k == std::string::npos && z.rfind("Fläche im Intervall [", 0) != 0)
                continue;
            const std::size_t semi = z.find(';', auf);
            const std::size_t zu = z.find(']', semi);
            // Turns the decimal comma into a point for stold. From "[0;0,785398163397448]" the
            // pieces are "0" and "0,785398163397448", since the semicolon separates the bounds.
            // stold stops at a "*", so the rows should keep to bounds that are printed without a
            // power of ten.
            auto zahl = [](std::string t) {
                std::replace(t.begin(), t.end(), ',', '.');
                return std::stold(t);
            };
            teile.emplace_back(zahl(z.substr(auf + 1, semi - auf - 1)), zahl(z.substr(semi + 1, zu - semi - 1)));
        }
        // Ends the test on a wrong count; front() and back() below need at least one part.
        ASSERT_EQ(teile.size(), f.teile);
        klick("BitBtnAnalysisZeichne");
        // Both graphs are in the list; the hatching between them adds no entry before the button
        // is clicked.
        ASSERT_EQ(plotter.graphListe.count(), 2);
        plotter.BitBtnFarbeSchraffur->click();
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        for (const auto& [a, b] : teile) {
            // A tenth is left out on each side: the part [0;1] is examined on [0,1;0,9]. Strokes
            // of a neighbouring part at the common bound can therefore not stand in for missing
            // ones.
            const long double rand = (b - a) / 10;
            EXPECT_GT(schraffierteSpalten(plotter, a + rand, b - rand), 3)
                << "[" << static_cast<double>(a) << ";" << static_cast<double>(b) << "]";
        }
        // Looks at a stretch from 0,2 to 3 units outside the interval on each side. For [0;2]
        // these are [-3;-0,2] and [2,2;5].
        EXPECT_EQ(schraffierteSpalten(plotter, teile.front().first - 3, teile.front().first - 0.2L), 0);
        EXPECT_EQ(schraffierteSpalten(plotter, teile.back().second + 0.2L, teile.back().second + 3), 0);
    }
}


// An improper integral with the gap 0 inside [-1; 1]: it is split there
// and each part is improper at 0; 1/x^2 diverges (SymPy: integrate(1/x**2,
// (x, -1, 1)) = oo) instead of the advice to use "Bestimmtes Integral",
// which refuses the gap.
TEST_F(AnalysisTabIntegralTest, ImproperIntegralAcrossAGap)
{
    // Not done through uneigentlichesIntegral, but with the same clicks and texts: both sides are
    // set to a point.
    menuePunkt("UneigentlicheIntegral");
    klick("RadioButtonUneigentlichLinksStelle");
    klick("RadioButtonUneigentlichRechtsStelle");
    eintragen("EditUneigentlichLinksStelle", "-1");
    eintragen("EditUneigentlichRechtsStelle", "1");
    tippen("LabeledEditFunktion", "1/x^2");
    klick("BitBtnAnalysisBerechne");
    EXPECT_THAT(recorder.meldungen, ElementsAre("Das uneigentliche Integral existiert nicht"));
    const auto weg = methoden.regelliste.count();
    // The solution steps are kept although the integral does not exist, so the pupil can see where
    // it was split.
    EXPECT_GT(weg, 0);
    bool geteilt = false;
    // Searches the steps for the sentence on splitting, wherever it stands among them. The cast
    // treats each entry of the list as a TString.
    for (int i = 0; i < methoden.regelliste.count(); ++i)
        geteilt = geteilt || static_cast<const TString*>(methoden.regelliste.getElemN(i))->getValue() ==
                                 "Die Definitionslücke 0 liegt im Integrationsintervall: Das Integral wird dort "
                                 "geteilt, und jedes Teilintegral wird an den Definitionslücken als uneigentliches "
                                 "Integral berechnet";
    EXPECT_TRUE(geteilt);
}

// Texts of the area tasks: the hint on trigonometric functions only for a
// term that has one.
TEST_F(AnalysisTabIntegralTest, TrigonometricHintOnlyForTrigonometricTerms)
{
    // Both terms have the zero 0 inside [-1;2], so the same task runs and just the kind of term
    // differs.
    const struct {
        const char* term;
        bool hinweis;
    } faelle[] = {{"x^3", false}, {"sin(x)", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        menuePunkt("FlaecheuntereinemGraphen");
        tippen("LabeledEditFunktion", f.term);
        tippen("LabeledEditLinkeGrenze", "-1");
        tippen("LabeledEditRechteGrenze", "2");
        klick("BitBtnAnalysisBerechne");
        // Compares with the expected flag, so a hint that is missing and a hint that is out of
        // place both fail.
        EXPECT_EQ(memoHat("Bei trigonometrischen Funktionen"), f.hinweis)
            << ::testing::PrintToString(zeilen("MemoAnalysisErgebnisse"));
    }
}


// Improper integrals are the limits of the antiderivative at their bounds,
// exact where the limit is.
TEST_F(AnalysisTabIntegralTest, ImproperIntegralsFromTheAntiderivativeLimit)
{
    // The values can be checked by hand from the antiderivative. For 1/sqrt3(x^2) it is
    // 3*sqrt3(x): from -1 to 8 that is 3*2+3*1 = 9. For 1/sqrt3(x) it is 3/2*sqrt3(x)^2: 6-1,5 =
    // 4,5 over the same interval, and 0 over [-1;1], where the two sides cancel.
    const struct {
        const char* term;
        const char* links;   // a number, or nullptr for minus infinity
        const char* rechts;  // a number, or nullptr for plus infinity
        const char* wert;
    } faelle[] = {
        {"ln(x)", "0", "1", "-1"},
        {"1/(x^2+1)", "0", nullptr, "1,5707963267949"},
        {"1/(x*(ln(x))^2)", "e", nullptr, "1"},
        {"1/x^2", "1", nullptr, "1"},
        {"e^(-x)", "0", nullptr, "1"},
        {"1/sqrt(x)", "0", "1", "2"},
        {"x*e^(-x)", "0", nullptr, "1"},
        {"1/x^3", "1", nullptr, "0,5"},
        {"1/(x^2+1)", nullptr, nullptr, "3,14159265358979"},
        {"1/sqrt(1-x^2)", "0", "1", "1,5707963267949"},
        {"e^x", nullptr, "0", "1"},
        {"ln(x)/x^2", "1", nullptr, "1"},
        {"1/(x*(x+1))", "1", nullptr, "0,693147180559945"},
        // the cube root of x^2 is defined for negative x too; no abs/sign
        // refusal although neither was typed
        {"1/sqrt3(x^2)", "-1", "8", "9"},
        {"1/sqrt3(x^2)", "0", "8", "6"},
        {"1/sqrt3(x)^2", "-1", "8", "9"},
        // the cube root itself is odd: the parts on both sides of its pole
        {"1/sqrt3(x)", "-1", "8", "4,5"},
        {"1/sqrt3(x)", "0", "8", "6"},
        {"1/sqrt3(x)", "-8", "0", "-6"},
        {"1/sqrt3(x-1)", "0", "9", "4,5"},
        {"1/sqrt(4-x)", "0", "4", "4"},
        // more with known values (SymPy), at years and far from 1
        {"1/(x^2+4)", nullptr, nullptr, "1,5707963267949"},
        {"1/(x^2+2x+2)", nullptr, nullptr, "3,14159265358979"},
        {"e^(-2x)", "0", nullptr, "0,5"},
        {"x*e^(-x^2)", "0", nullptr, "0,5"},
        {"1/(x*sqrt(x))", "1", nullptr, "2"},
        {"1/(x^2-1)", "2", nullptr, "0,549306144334055"},
        {"x*e^x", nullptr, "0", "-1"},
        {"ln(x)", "0", "2", "-0,613705638880109"},
        {"arctan(x)/(1+x^2)", "0", nullptr, "1,23370055013617"},
        {"1/sqrt3(x^2)", "-8", "1", "9"},
        {"1/sqrt3(x)", "-1", "1", "0"},
        {"1/sqrt(x)", "0", "10^(-12)", "2*10^(-6)"},
        {"1/x^2", "10^12", nullptr, "10^(-12)"},
        {"1/(x-2000)^2", "2001", nullptr, "1"},
        {"1/sqrt(x-2000)", "2000", "2004", "4"},
    };
    for (const auto& f : faelle) {
        // The trace names a missing bound by its side, as nullptr must not be passed to a string.
        SCOPED_TRACE(std::string(f.term) + " " + (f.links ? f.links : "-inf") + " " + (f.rechts ? f.rechts : "inf"));
        recorder.meldungen.clear();
        uneigentlichesIntegral(f.term, f.links, f.rechts);
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        // Contains compares the whole line here. A value with surplus digits, such as
        // 1,00000000000001 for 1, fails.
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(std::string("Wert des uneigentlichen Integrals: ") + f.wert));
    }
}

// Improper integrals that diverge or oscillate: the message, and no value.
TEST_F(AnalysisTabIntegralTest, ImproperIntegralsThatDoNotExist)
{
    // 1/x fails at the pole 0 and at infinity, as ln(x) is unbounded at both ends. 1/(x*ln(x)) has
    // the antiderivative ln(ln(x)), which grows without bound however slowly. The integrals of sin
    // and cos stay bounded but have no limit.
    const struct {
        const char* term;
        const char* links;  // nullptr for minus infinity
        const char* rechts; // nullptr for plus infinity
    } faelle[] = {
        {"1/x", "0", "1"}, {"1/x", "1", nullptr}, {"1/(x*ln(x))", "e", nullptr},
        {"sin(x)", "0", nullptr}, {"cos(x)", nullptr, "0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + (f.links ? f.links : "-inf") + " " + (f.rechts ? f.rechts : "inf"));
        recorder.meldungen.clear();
        uneigentlichesIntegral(f.term, f.links, f.rechts);
        EXPECT_THAT(recorder.meldungen, ElementsAre("Das uneigentliche Integral existiert nicht"));
        // Looks for the beginning of the result line, so that no value of any size may stand
        // beside the message.
        EXPECT_FALSE(memoHat("Wert des uneigentlichen Integrals"));
    }
}

// Definite integrals with bounds at years, far below and far above 1: the
// value from the antiderivative, the same in every unit (SymPy).
TEST_F(AnalysisTabIntegralTest, DefiniteIntegralsAtEveryScale)
{
    // Differences of large numbers are the hard rows. x^3 from 1999,5 to 2000,5 subtracts two
    // fourth powers near 1,6*10^13; with m = 2000 and h = 0,5 the result is 2*(m^3*h+m*h^3) =
    // 2*(4*10^9+250) = 8000000500. At the small end, x^2 from 10^(-9) to 2*10^(-9) gives
    // 7/3*10^(-27), which must not be taken for 0.
    const struct {
        const char* term;
        const char* links;
        const char* rechts;
        const char* wert;
    } faelle[] = {
        {"x", "10^12", "2*10^12", "1,5*10^24"},
        {"1/x", "10^12", "2*10^12", "0,693147180559945"},
        {"x^2", "0", "10^(-9)", "3,33333333333333*10^(-28)"},
        {"x^2", "10^(-9)", "2*10^(-9)", "2,33333333333333*10^(-27)"},
        {"1/x", "10^(-12)", "10^(-11)", "2,30258509299405"},
        {"(x-2000)^2", "2000", "2003", "9"},
        {"x^3", "1999,5", "2000,5", "8000000500"},
        {"10^(-20)*x^2", "0", "3", "9*10^(-20)"},
        {"10^20*x^3", "0", "1", "2,5*10^19"},
        {"0,1*x", "0", "0,3", "0,0045"},
        {"sqrt3(x^2)", "-1", "8", "19,8"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " " + f.links + " " + f.rechts);
        recorder.meldungen.clear();
        menuePunkt("BestimmtesIntegral");
        tippen("LabeledEditFunktion", f.term);
        tippen("LabeledEditLinkeGrenze", f.links);
        tippen("LabeledEditRechteGrenze", f.rechts);
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(std::string("Wert des bestimmten Integrals: ") + f.wert));
    }
}

// The antiderivative 3*sqrt3(x) gives 3*2-3*1 = 3. The gap 0 of the term lies outside [1;8], so
// the definite integral accepts it.
TEST_F(AnalysisTabIntegralTest, DefiniteIntegralOfACubeRootOfASquare)
{
    menuePunkt("BestimmtesIntegral");
    tippen("LabeledEditFunktion", "1/sqrt3(x^2)");
    tippen("LabeledEditLinkeGrenze", "1");
    tippen("LabeledEditRechteGrenze", "8");
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
    EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains("Wert des bestimmten Integrals: 3"));
}

// A bound found for a given value is the fraction it is, not the solver's
// rounded 1,00000000000001; a bound that is no fraction keeps its digits.
TEST_F(AnalysisTabIntegralTest, BoundForAGivenValueIsExactWhereRational)
{
    // gegeben is the known bound and wert the value of the integral. For the left bound of x^2 up
    // to 2, (8-a^3)/3 = 7/3 leads to a = 1; from 1 to the right, (b^3-1)/3 = 7/3 leads to b = 2.
    // The third row solves b^3 = 1/8. The last one has b = sqrt(2), which is no fraction.
    const struct {
        const char* menue;
        const char* term;
        const char* gegeben;
        const char* wert;
        const char* zeile;
    } faelle[] = {
        {"LinkeGrenzeAlgebraisch", "x^2", "2", "7/3", "Linke Grenze: 1"},
        {"RechteGrenzeAlgebraisch", "x^2", "1", "7/3", "Rechte Grenze: 2"},
        {"RechteGrenzeAlgebraisch", "x^2", "0", "1/24", "Rechte Grenze: 0,5"},
        {"RechteGrenzeAlgebraisch", "x", "0", "1", "Rechte Grenze: 1,4142135623731"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.menue) + " " + f.term + " " + f.wert);
        recorder.meldungen.clear();
        menuePunkt(f.menue);
        tippen("LabeledEditFunktion", f.term);
        // The known bound goes into the edit of the left bound even where the left bound is the
        // unknown; the value of the integral takes the edit of the right bound.
        tippen("LabeledEditLinkeGrenze", f.gegeben);
        tippen("LabeledEditRechteGrenze", f.wert);
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(f.zeile));
    }
}

// A numeric rule shows its own value, the sum of the strips the pupil
// chose, and the mean value from it, to compare with a computation by
// hand: never a value rounded towards the integral. Exact sums (fractions)
// at widths of 1, 10^(-9) and 10^12; the arc length by 4 chords from
// mpmath; the integral's own value is left to the definite integral.
TEST_F(AnalysisTabIntegralTest, NumericRuleShowsItsOwnValue)
{
    const std::string integral = "Näherungswert des bestimmten Integrals: ";
    const std::string flaeche = "Näherungswert für den Flächeninhalt: ";
    // With 4 strips the left rectangles of x^2 on [0;1] add up to (0+1+4+9)/64 = 7/32 = 0,21875,
    // and the right ones to (1+4+9+16)/64 = 15/32. The integral is 1/3, so a value rounded towards
    // it would show. The mean value divides the same sum by the width of the interval: 3/2 = 1,5
    // for the trapezoids on [0;2].
    const struct {
        const char* menue;
        const char* term;
        const char* links;
        const char* rechts;
        const char* regel;
        int n;
        std::string zeile;
        // The mean value line, where the task writes one.
        const char* mittelwert;
    } faelle[] = {
        // 7/32, 15/32, 25/64, 1437/1700
        {"BestimmtesIntegralNumerisch", "x^2", "0", "1", "RadioButtonLinkeRechtecke", 4, integral + "0,21875",
         "Mittelwert: 0,21875"},
        {"BestimmtesIntegralNumerisch", "x^2", "0", "1", "RadioButtonRechteRechtecke", 4, integral + "0,46875",
         "Mittelwert: 0,46875"},
        {"BestimmtesIntegralNumerisch", "x^3", "0", "1", "RadioButtonRechteRechtecke", 4, integral + "0,390625",
         "Mittelwert: 0,390625"},
        {"BestimmtesIntegralNumerisch", "1/(1+x^2)", "0", "1", "RadioButtonLinkeRechtecke", 4,
         integral + "0,845294117647059", "Mittelwert: 0,845294117647059"},
        {"BestimmtesIntegralNumerisch", "x^2", "0", "2", "RadioButtonSehnenTrapeze", 2, integral + "3",
         "Mittelwert: 1,5"},
        // 2/3 with Simpson, the integral itself; 5/16 by the midpoints
        {"BestimmtesIntegralNumerisch", "x^2", "-1", "1", "RadioButtonSimpson", 2, integral + "0,666666666666667",
         "Mittelwert: 0,333333333333333"},
        {"BestimmtesIntegralNumerisch", "x^2", "0", "1", "RadioButtonMittenrechtecke", 2, integral + "0,3125",
         "Mittelwert: 0,3125"},
        {"BestimmtesIntegralNumerisch", "x^2", "0", "10^(-9)", "RadioButtonLinkeRechtecke", 4,
         integral + "2,1875*10^(-28)", "Mittelwert: 2,1875*10^(-19)"},
        {"BestimmtesIntegralNumerisch", "x^2", "0", "10^12", "RadioButtonLinkeRechtecke", 4,
         integral + "2,1875*10^35", "Mittelwert: 2,1875*10^23"},
        // an odd function over a symmetric interval: exactly 0
        {"BestimmtesIntegralNumerisch", "x^3-x", "-1", "1", "RadioButtonSehnenTrapeze", 3, integral + "0",
         "Mittelwert: 0"},
        // |x^3-x| on [-1; 2] by 4 trapezoids, split where a chord crosses
        // the axis: 56313/19136
        {"FlaecheuntereinemGraphenNumerisch", "x^3-x", "-1", "2", "RadioButtonSehnenTrapeze", 4,
         flaeche + "2,94277801003344", nullptr},
        {"Bogenlaenge", "x^2", "0", "1", nullptr, 4, "Näherungswert der Bogenlänge: 1,47428047570932", nullptr},
        // chords of 10^12 and 2*10^12 in x, each the same in y
        {"Bogenlaenge", "x", "0", "3*10^12", nullptr, 3, "Näherungswert der Bogenlänge: 4242640687119,29", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        recorder.meldungen.clear();
        menuePunkt(f.menue);
        tippen("LabeledEditFunktion", f.term);
        tippen("LabeledEditLinkeGrenze", f.links);
        tippen("LabeledEditRechteGrenze", f.rechts);
        // The arc length always works with chords, so its rows name no rule.
        if (f.regel != nullptr)
            klick(f.regel);
        // Set after the menu item and before computing. It is the number of strips, chords or
        // rectangles, while the bound searches take a width instead.
        tab.SpinEditTeilintervalle->setValue(f.n);
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(f.zeile));
        // Area and arc length rows carry nullptr here, as they have no mean value line to compare.
        if (f.mittelwert != nullptr) {
            EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(f.mittelwert));
        }
        klick("BitBtnAnalysisLoesungsweg");
        // The solution must not speak of rounding, since the sum is shown as it was computed.
        EXPECT_FALSE(memoEnthaelt("MemoAnalysisLoesungsweg", "gerundet"));
    }
}

// Where an antiderivative is found, the integral comes from it, exact to
// the last digit, and never from a numeric rule; where none is found, the
// task says so and shows no value.
TEST_F(AnalysisTabIntegralTest, IntegralsWithAnAntiderivativeUseIt)
{
    // Known values: e-1, 2, (1-1/e)/2 and 4. The last row needs a split at pi, because the
    // integral of sin over [0;2*pi] is 0 while the area is 2+2 = 4.
    const struct {
        const char* menue;
        const char* term;
        const char* links;
        const char* rechts;
        const char* zeile;
    } faelle[] = {
        {"BestimmtesIntegral", "e^x", "0", "1", "Wert des bestimmten Integrals: 1,71828182845905"},
        {"BestimmtesIntegral", "sin(x)", "0", "pi", "Wert des bestimmten Integrals: 2"},
        {"BestimmtesIntegral", "x*e^(-x^2)", "0", "1", "Wert des bestimmten Integrals: 0,316060279414279"},
        {"FlaecheuntereinemGraphen", "sin(x)", "0", "2*pi", "Gesamtflächeninhalt: 4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.menue) + " " + f.term);
        recorder.meldungen.clear();
        menuePunkt(f.menue);
        tippen("LabeledEditFunktion", f.term);
        tippen("LabeledEditLinkeGrenze", f.links);
        tippen("LabeledEditRechteGrenze", f.rechts);
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(f.zeile));
        // The antiderivative used is shown in its edit, which proves that one was found.
        EXPECT_FALSE(feld("LabeledEditAufleitung").empty());
        klick("BitBtnAnalysisLoesungsweg");
        // A numeric rule would leave the word "Näherungswert" in the solution.
        EXPECT_FALSE(memoEnthaelt("MemoAnalysisLoesungsweg", "Näherungswert"));
    }
    // Clears the messages of the table rows, so that the check for a message below speaks about
    // this term alone.
    recorder.meldungen.clear();
    menuePunkt("BestimmtesIntegral");
    // e^(-x^2) has no elementary antiderivative, unlike x*e^(-x^2) in the table above.
    tippen("LabeledEditFunktion", "e^(-x^2)");
    tippen("LabeledEditLinkeGrenze", "0");
    tippen("LabeledEditRechteGrenze", "1");
    klick("BitBtnAnalysisBerechne");
    EXPECT_FALSE(recorder.meldungen.empty());
    EXPECT_FALSE(memoHat("Wert des bestimmten Integrals"));
}

// The trapezoids of a piecewise function: each part's own sum and their
// total (x^2 on [0; 1] by 4 trapezoids is 11/32, x on [1; 2] is 3/2).
TEST_F(AnalysisTabIntegralTest, PiecewiseTrapezoidsShowTheirOwnSums)
{
    menuePunkt("BestimmtesIntegralabschnittsweiseNumerisch");
    stueckeEintragen({{"x^2", "0", "1"}, {"x", "1", "2"}});
    // Four trapezoids for each piece, not for both together: the first sum is (0+2*(1+4+9)+16)/128
    // = 44/128 = 0,34375. A straight line is met exactly by trapezoids, which gives 1,5 for the
    // second piece.
    tab.SpinEditTeileAnz->setValue(4);
    klick("BitBtnAnalysisBerechne");
    EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
    const auto memo = zeilen("MemoAnalysisErgebnisse");
    EXPECT_THAT(memo, Contains("Das 1. Teilintegral hat den Wert 0,34375"));
    EXPECT_THAT(memo, Contains("Das 2. Teilintegral hat den Wert 1,5"));
    EXPECT_THAT(memo, Contains("Summenwert aller (definierten) Integrale: 1,84375"));
    klick("BitBtnAnalysisLoesungsweg");
    EXPECT_FALSE(memoEnthaelt("MemoAnalysisLoesungsweg", "gerundet"));
}

// A numeric centroid is the quotient of the midpoint sums, as computed
// (x^2 on [0; 1] by 4 and by 10 rectangles: (31/42; 37/128) and
// (199/266; 0,29825)).
TEST_F(AnalysisTabIntegralTest, NumericCentroidShowsItsMidpointSums)
{
    // Worked for 4 rectangles, with the midpoints 1/8, 3/8, 5/8 and 7/8: the sum of x^2 is 84/64
    // and the sum of x*x^2 is 496/512, so x = 0,96875/1,3125 = 31/42. For y, half the sum of the
    // squared heights, 3108/8192, is divided by 84/64, which gives 37/128. The strip width cancels
    // in both quotients. The exact centroid is (0,75;0,3), so a rounded result would be noticed.
    for (const auto& [n, zeile] : {std::pair{4, "Schwerpunkt: (0,738095238095238;0,2890625)"},
                                   std::pair{10, "Schwerpunkt: (0,74812030075188;0,29825)"}}) {
        SCOPED_TRACE(n);
        recorder.meldungen.clear();
        menuePunkt("Schwerpunktnumerisch");
        tippen("LabeledEditFunktion", "x^2");
        tippen("LabeledEditLinkeGrenze", "0");
        tippen("LabeledEditRechteGrenze", "1");
        tab.SpinEditTeilintervalle->setValue(n);
        klick("BitBtnAnalysisBerechne");
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_THAT(zeilen("MemoAnalysisErgebnisse"), Contains(zeile));
        klick("BitBtnAnalysisLoesungsweg");
        EXPECT_FALSE(memoEnthaelt("MemoAnalysisLoesungsweg", "gerundet"));
    }
}

}  // namespace test_analysisTabIntegralTest
