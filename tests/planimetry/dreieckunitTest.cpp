/*
 * Checks the triangle calculator from typed cells to displayed text, then its solvers on numbers.
 * One road goes through dreiecksAufgabe, which takes cells by symbol and hands back the output
 * grid, the memo, the worked solution and the messages. The other fills ziel and start by hand,
 * swaps in a recorder for the services, calls loesen and puts the previous services back before
 * checking. Quantities are addressed by their grid index throughout: sides 0 to 2, angles 3 to 5,
 * heights 6 to 8, perimeter 18. Expected texts use the decimal comma and depend on the step
 * numbers running on without a gap.
 */
#include "planimetry/dreieckunit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "planimetrieTestHilfen.h"
#include "core/eingabeZahl.h"

namespace test_dreieckunitTest {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using G = TDreiecksGroesse;
using Zellen = std::map<std::string, std::string>;

// The memo of a triangle that is the only solution: one line saying so. It is not empty, which
// matters because the first table test reads an empty memo as "no triangle".
const std::vector<std::string> keineZweite = {keineZweiteLoesungText};

// --- the road of a triangle: inputs to everything the user reads ---

struct Dreieck {
    const char* name;
    // Keyed by the symbol of the quantity; the values are the text as typed, so terms such as
    // sqrt(4) are allowed and decimals take a comma.
    Zellen eingabe;
    std::vector<std::string> ausgabe;  // the output grid, row by row
    // Also decides what the row expects: an empty memo marks the row as unsolvable, which turns
    // round the expected geloest, zeichnenMoeglich and messages.
    std::vector<std::string> memo;
    // The worked solution from its first line; the whole of it when
    // ganzerLoesungsweg.
    std::vector<std::string> loesungsweg;
    // With true an additional line at the end of the worked solution fails the row; with false
    // only the leading lines are compared and the rest is free.
    bool ganzerLoesungsweg;
};

// The steps that complete the triangle 3-4-5 once its angles are known. They start at 4 because
// three steps come before them, one for each angle. Alternatives for one quantity are joined by
// "oder" and must show the same number: r is 3/(2*0,6) and also 3*4/(2*2,4), both 2,5. An integral
// result is written without decimals, so ha=4 stands beside hc=2,400000.
const std::vector<std::string> probe345 = {
    "", "4. Schritt:", "Anwendung der Sinusdefinition im rechtwinkligen Dreieck", "ha=b*sin(gamma)=4",
    "", "5. Schritt:", "Anwendung der Sinusdefinition im rechtwinkligen Dreieck", "hb=c*sin(alpha)=3",
    "", "6. Schritt:", "Anwendung der Sinusdefinition im rechtwinkligen Dreieck",
    "hc=a*sin(beta)=2,400000",
    "", "7. Schritt:",
    "wa=1/(b+c)*sqrt(b*c*(a+b+c)*(-a+b+c))=4,216370", "oder",
    "wa=2*b*c*cos(alpha/2)/(b+c)=4,216370", "oder",
    "wa=c*sin(beta)/sin(180°-beta-alpha/2)=4,216370", "oder",
    "wa=b*sin(gamma)/sin(180°-gamma-alpha/2)=4,216370",
    "", "8. Schritt:",
    "wb=1/(a+c)*sqrt(a*c*(b+a+c)*(-b+a+c))=3,354102", "oder",
    "wb=2*a*c*cos(beta/2)/(a+c)=3,354102", "oder",
    "wb=c*sin(alpha)/sin(180°-alpha-beta/2)=3,354102", "oder",
    "wb=a*sin(gamma)/sin(180°-gamma-beta/2)=3,354102",
    "", "9. Schritt:",
    "wc=1/(a+b)*sqrt(a*b*(c+a+b)*(-c+a+b))=2,424366", "oder",
    "wc=2*a*b*cos(gamma/2)/(a+b)=2,424366", "oder",
    "wc=b*sin(alpha)/sin(180°-alpha-gamma/2)=2,424366", "oder",
    "wc=a*sin(beta)/sin(180°-beta-gamma/2)=2,424366",
    "", "10. Schritt:",
    "sa=sqrt(2*(b^2+c^2)-a^2)/2=4,272002 (Beziehung von Stewart)", "oder",
    "sa=sqrt(b^2+c^2+2*b*c*cos(alpha))/2=4,272002",
    "", "11. Schritt:",
    "sb=sqrt(2*(c^2+a^2)-b^2)/2=3,605551 (Beziehung von Stewart)", "oder",
    "sb=sqrt(c^2+a^2+2*c*a*cos(beta))/2=3,605551",
    "", "12. Schritt:",
    "sc=sqrt(2*(a^2+b^2)-c^2)/2=2,500000 (Beziehung von Stewart)", "oder",
    "sc=sqrt(a^2+b^2+2*a*b*cos(gamma))/2=2,500000",
    "", "13. Schritt:",
    "r=a/(2*sin(alpha))=2,500000", "oder", "r=a*b/(2*hc)=2,500000", "oder",
    "r=U/(8*cos(alpha/2)*cos(beta/2)*cos(gamma/2))=2,500000",
    "", "14. Schritt:", "i=2*A/(a+b+c)=1", "oder", "i=U/2*tan(alpha/2)*tan(beta/2)*tan(gamma/2)=1",
    "", "15. Schritt:", "A=a*ha/2=6", "oder", "A=a*c*sin(beta)/2=6", "oder analoge Formeln", "oder",
    "A=i*U/2=6", "oder", "A=1/4*sqrt(U*(U-2*a)*(U-2*b)*(U-2*c))=6",
    "", "16. Schritt:", "U=a+b+c=12",
};

// The first list is taken by value and extended as a copy, so the shared tails such as probe345
// stay unchanged. The order of the arguments is the order of the lines.
std::vector<std::string> verbinde(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The tail for the equilateral triangle with side 2. The radii come at step 5 here and at step 13
// for 3-4-5, because equal sides settle the angles, heights and both kinds of bisector in four
// steps. Height and area show the same 1,732051: 2*sin(60°) and sqrt(3)/4*2^2 are both sqrt(3).
// The radii are 2/3 and 1/3 of the height.
const std::vector<std::string> gleichseitigAb5 = {
    "", "5. Schritt:", "r=a/(2*sin(alpha))=1,154701", "oder", "r=a*b/(2*hc)=1,154701", "oder",
    "r=U/(8*cos(alpha/2)*cos(beta/2)*cos(gamma/2))=1,154701",
    "", "6. Schritt:", "i=2*A/(a+b+c)=0,577350", "oder",
    "i=U/2*tan(alpha/2)*tan(beta/2)*tan(gamma/2)=0,577350",
    "", "7. Schritt:", "A=a*ha/2=1,732051", "oder", "A=a*c*sin(beta)/2=1,732051",
    "oder analoge Formeln", "oder", "A=i*U/2=1,732051", "oder",
    "A=1/4*sqrt(U*(U-2*a)*(U-2*b)*(U-2*c))=1,732051",
    "", "8. Schritt:", "U=a+b+c=6",
};

// The rows cover a right angle, two solutions, the equilateral triangle from sides and from
// heights, and a degenerate input. For a=3, b=4, alpha=30 the sine rule gives
// sin(beta)=4*0,5/3=0,667; both 41,81° and 138,19° leave a positive gamma, 108,19° or 11,81°, so
// the memo lists a second triangle. For 1-2-3 the two short sides just reach the third, so all
// nineteen output cells stay blank.
TEST(DreiecksAufgabe, TrianglesWithEverythingTheUserReads)
{
    // The value sqrt(3), which for side 2 is each of the nine heights and bisectors and the area
    // too, so the text stands ten times in the expected column.
    const std::string h = "1,732051";
    const std::vector<Dreieck> dreiecke = {
        {"3-4-5",
         {{"a", "3"}, {"b", "4"}, {"c", "5"}},
         {"3", "4", "5", "36,869898", "53,130102", "90", "4", "3", "2,400000", "4,216370",
          "3,354102", "2,424366", "4,272002", "3,605551", "2,500000", "2,500000", "1", "6", "12"},
         keineZweite,
         verbinde({"", "1. Schritt:",
                   "Da c^2 = a^2 + b^2, gilt nach der Umkehrung des Satzes von Pythagoras gamma=90°",
                   "", "2. Schritt:", "Anwendung der Sinusdefinition im rechtwinkligen Dreieck",
                   "alpha=arcsin(a/c)=36,869898°", "", "3. Schritt:",
                   "Anwendung des Winkelsummensatzes", "beta=180°-alpha-gamma=53,130102°"},
                  probe345),
         true},
        {"zwei Seiten und ein Gegenwinkel mit zwei Dreiecken",
         {{"a", "3"}, {"b", "4"}, {"alpha", "30"}},
         {"3", "4", "5,700170", "30", "41,810315", "108,189685", "3,800113", "2,850085", "2",
          "4,540903", "3,672301", "2,010669", "4,689986", "4,092184", "2,092132", "3", "0,897653",
          "5,700170", "12,700170"},
         {zweiteLoesungKopfText, "Seite a:\t\t\t3", "Seite b:\t\t\t4", "Seite c:\t\t\t1,228034",
          "alpha°:\t\t\t30", "beta°:\t\t\t138,189685", "gamma°:\t\t\t11,810315",
          "Höhe auf a:\t\t0,818689", "Höhe auf b:\t\t0,614017", "Höhe auf c:\t\t2",
          "Halbierende alpha:\t\t1,815121", "Halbierende beta:\t\t0,621834",
          "Halbierende gamma:\t3,410378", "Seitenhalbierende a:\t2,550301",
          "Seitenhalbierende b:\t1,119836", "Seitenhalbierende c:\t3,481807",
          "Radius Umkreis:\t\t3", "Radius Inkreis:\t\t0,298500", "Flächeninhalt:\t\t1,228034",
          "Umfang:\t\t\t8,228034"},
         {"", "1. Schritt:", "Anwendung des Sinussatzes", "beta=arcsin(b*sin(alpha)/a)=41,810315°",
          "", "2. Schritt:", "Anwendung des Winkelsummensatzes",
          "gamma=180°-alpha-beta=108,189685°", "", "3. Schritt:", "Anwendung des Cosinussatzes",
          "c=sqrt(a^2+b^2-2*a*b*cos(gamma))=5,700170"},
         false},
        {"gleichseitig, die Seiten als Terme",
         {{"a", "2"}, {"b", "4/2"}, {"c", "sqrt(4)"}},
         {"2", "2", "2", "60", "60", "60", h, h, h, h, h, h, h, h, h, "1,154701", "0,577350", h,
          "6"},
         keineZweite,
         verbinde({"Das Dreieck ist gleichseitig mit den Seitenlängen s=2", "", "1. Schritt:",
                   "Jeder Winkel beträgt 60°", "", "2. Schritt:",
                   "Die Höhenlängen betragen h=2*sin(60°)=1,732051", "", "3. Schritt:",
                   "Da in einem gleichseitigen Dreieck die Höhen gleichzeitig Winkelhalbierende "
                   "sind, ist jede Winkelhalbierende 1,732051 lang.",
                   "", "4. Schritt:",
                   "Da in einem gleichseitigen Dreieck die Höhen gleichzeitig Seitenhalbierende "
                   "sind, ist jede Seitenhalbierende 1,732051 lang."},
                  gleichseitigAb5),
         true},
        {"gleichseitig aus drei gleichen Höhen",
         {{"ha", "3"}, {"hb", "3"}, {"hc", "3"}},
         {"3,464102", "3,464102", "3,464102", "60", "60", "60", "3", "3", "3", "3", "3", "3", "3",
          "3", "3", "2", "1", "5,196152", "10,392305"},
         keineZweite,
         {"Das Dreieck ist gleichseitig mit den Höhenlängen h=3", "", "1. Schritt:",
          "Jeder Winkel beträgt 60°", "", "2. Schritt:",
          "Die Seitenlängen betragen s=3/sin(60°)=3,464102"},
         false},
        {"entartet 1-2-3",
         {{"a", "1"}, {"b", "2"}, {"c", "3"}},
         std::vector<std::string>(19, ""),
         {},
         {"Die Summe zweier Seiten muss größer als die dritte Seite sein - sonst entsteht kein "
          "Dreieck"},
         true},
    };
    for (const Dreieck& d : dreiecke) {
        SCOPED_TRACE(d.name);
        // A new calculator for each row, so no array, flag or step number from the row before can
        // reach this one.
        TDreiecksMethoden rechner;
        const TDreiecksAufgabe a = dreiecksAufgabe(rechner, d.eingabe);
        // Taken from the memo, so a solvable row has to list at least the line that denies a
        // second triangle.
        const bool loesbar = !d.memo.empty();
        EXPECT_EQ(a.geloest, loesbar);
        // Drawing must be possible exactly when a triangle was found; the two flags are checked
        // against the same expectation.
        EXPECT_EQ(rechner.zeichnenMoeglich, loesbar);
        if (loesbar)
            EXPECT_THAT(a.meldungen, IsEmpty());
        else
            EXPECT_THAT(a.meldungen, ElementsAre(keineLoesungMeldungText));
        EXPECT_THAT(a.ausgabe, ElementsAreArray(d.ausgabe));
        EXPECT_THAT(a.memo, ElementsAreArray(d.memo));
        if (d.ganzerLoesungsweg) {
            EXPECT_THAT(a.loesungsweg, ElementsAreArray(d.loesungsweg));
        } else {
            // Must stop the test here: the next check builds a range of this length from the
            // beginning, which a shorter worked solution does not have.
            ASSERT_GE(a.loesungsweg.size(), d.loesungsweg.size());
            EXPECT_THAT(std::vector<std::string>(a.loesungsweg.begin(),
                                                 a.loesungsweg.begin() +
                                                     static_cast<long>(d.loesungsweg.size())),
                        ElementsAreArray(d.loesungsweg));
        }
    }
}

// The index of the line in the worked solution (the size when it is missing).
std::size_t zeileIndex(const std::vector<std::string>& zeilen, const std::string& zeile)
{
    // std::find returns the end for a missing line, so the difference is then the size. Callers
    // can detect that with one comparison before they index.
    return static_cast<std::size_t>(std::find(zeilen.begin(), zeilen.end(), zeile) -
                                    zeilen.begin());
}

// The second triangle takes the obtuse angle 180°-41,810315°=138,189685° and solves on from there.
// Its gamma is 180-30-138,189685=11,810315. The step numbers continue at 17, since the first
// triangle used 1 to 16; they do not restart.
TEST(DreiecksAufgabe, SecondTriangleIsSolvedAfterTheFirstWithItsOwnSteps)
{
    TDreiecksMethoden rechner;
    const TDreiecksAufgabe a = dreiecksAufgabe(rechner, {{"a", "3"}, {"b", "4"}, {"alpha", "30"}});
    const std::size_t i = zeileIndex(a.loesungsweg, "Es existiert eine 2. Lösung");
    // Covers the slice of ten lines and also the missing heading: then i is the size, the
    // comparison fails and the test ends before the lines around i are read.
    ASSERT_LT(i + 10, a.loesungsweg.size());
    EXPECT_EQ(a.loesungsweg[i - 1], "");
    EXPECT_EQ(a.loesungsweg[i - 2], "U=a+b+c=12,700170");  // the first triangle's probe ends
    EXPECT_THAT(std::vector<std::string>(a.loesungsweg.begin() + static_cast<long>(i),
                                         a.loesungsweg.begin() + static_cast<long>(i) + 10),
                ElementsAre("Es existiert eine 2. Lösung", "beta=180°-41,810315°=138,189685°", "",
                            "17. Schritt:", "Anwendung des Winkelsummensatzes",
                            "gamma=180°-alpha-beta=11,810315°", "", "18. Schritt:",
                            "Anwendung des Cosinussatzes",
                            "c=sqrt(a^2+b^2-2*a*b*cos(gamma))=1,228034"));
    // The last line belongs to the second triangle: 3+4+1,228034. So the second one is completed
    // down to its perimeter, like the first.
    EXPECT_EQ(a.loesungsweg.back(), "U=a+b+c=8,228034");
    EXPECT_TRUE(rechner.zweiteLoesung);
}

// An input that gives no triangle. Both lists are compared in full, so an empty one states that
// nothing of that kind may appear.
struct Fehleingabe {
    const char* name;
    Zellen eingabe;
    // Either a reason of its own, for input refused before solving and for dependent quantities,
    // or the general text that there is no solution, with the reason then in the worked solution.
    std::vector<std::string> meldungen;
    // Empty where the message box alone answers. Dependent quantities name their relation here as
    // well as in the message.
    std::vector<std::string> loesungsweg;
};

// The rows pin down which reason wins and where it is shown. -200° is reported as not positive
// although it is an angle, so the sign is checked before the angle rules. Two equal sides with a
// given base angle of 95° are refused with a reason of their own, because two such angles exceed
// 180°.
TEST(DreiecksAufgabe, BadInputsWithTheirMessages)
{
    // The general message. A row that uses it explains itself in loesungsweg, as with
    // b*sin(alpha)/a=4*0,5/1=2, which has no arcsin.
    const std::string keine = keineLoesungMeldungText;
    // For combinations without a solver; the worked solution stays empty then, as no step was
    // begun.
    const std::string noch = "Für diese Kombination liegt (noch) kein Lösungsverfahren vor";
    // The common beginning of the lines that name a dependency; the relation itself, such as
    // sin(beta)=hc/a, is appended in each row.
    const std::string kopf = "Die drei Größen sind nicht voneinander unabhängig, da ";
    // Dependent data that do not satisfy their dependency: the message box
    // gives that reason, as the worked solution does.
    const auto unpassend = [](const std::string& abhaengigkeit) {
        // The relation stays in front and the verdict follows. So one dependency gives two
        // outcomes: a=3, beta=30 and hc=1,5 satisfy 3*0,5=1,5 and fit infinitely many triangles,
        // while hc=1,6 fits none.
        return abhaengigkeit + "; die gegebenen Werte erfüllen diese Beziehung nicht, daher existiert "
                               "keine Lösung";
    };
    // Used for three angles that sum to 180° and for dependent data that satisfy their relation:
    // in both cases the third value adds nothing, so the triangle is not fixed.
    const std::string unendlich = "Es gibt unendlich viele Lösungen";
    // The perimeter rows sit on their limits. With a=3 and b=4 the third side lies strictly
    // between 1 and 7, so U lies strictly between 8 and 14; U=14 is refused with that range, and
    // U=7, which leaves nothing for c, has its own text. In the same way alpha=100 and beta=80
    // fill the whole 180°. Values for dependencies are chosen on both sides of equality, and also
    // at very small size, so that a fixed absolute tolerance would be noticed.
    const std::vector<Fehleingabe> faelle = {
        {"Winkel von 180°", {{"a", "1"}, {"b", "1"}, {"alpha", "180"}},
         {"Winkel müssen kleiner als 180° sein (alpha)"}, {}},
        {"Winkel über 180°", {{"beta", "200"}}, {"Winkel müssen kleiner als 180° sein (beta)"}, {}},
        {"Buchstabe", {{"a", "x"}, {"b", "1"}, {"c", "1"}},
         {"Ungültige Eingabe in der 1. Zeile (a)"}, {}},
        {"Wort in der vierten Zeile", {{"a", "1"}, {"alpha", "abc"}},
         {"Ungültige Eingabe in der 4. Zeile (alpha)"}, {}},
        {"Dezimalpunkt", {{"U", "1.5"}}, {"Ungültige Eingabe in der 19. Zeile (U)"}, {}},
        {"Seite 0", {{"a", "1"}, {"b", "1"}, {"c", "0"}},
         {"Eingegebene Werte müssen positiv sein (c)"}, {}},
        {"negative Seite", {{"a", "1"}, {"b", "1"}, {"c", "-2"}},
         {"Eingegebene Werte müssen positiv sein (c)"}, {}},
        {"negativer Winkel vor der Winkelprüfung", {{"gamma", "-200"}},
         {"Eingegebene Werte müssen positiv sein (gamma)"}, {}},
        // Sides are decided on their exact values: one too long to decide
        // on is refused, not taken rounded (2 - 10^(-20) + 10^(-2100) beside
        // a = b = 1 is a needle's side, its rounding 2 none).
        {"Seite mit 2100 Stellen",
         {{"a", "1"}, {"b", "1"}, {"c", "1," + std::string(20, '9') + std::string(2079, '0') + "1"}},
         {zahlStellenMeldung}, {}},
        {"Seite als lange Potenz", {{"a", "1"}, {"b", "1"}, {"c", "1,00000000000000000001^20000"}},
         {zahlStellenMeldung}, {}},
        {"vier Größen", {{"a", "3"}, {"b", "4"}, {"c", "5"}, {"alpha", "30"}},
         {"Es müssen genau drei Größen vorgegeben werden"}, {}},
        {"zwei Größen", {{"a", "3"}, {"b", "4"}},
         {"Es müssen genau drei Größen vorgegeben werden"}, {}},
        {"drei Winkel mit der Summe 180°", {{"alpha", "50"}, {"beta", "60"}, {"gamma", "70"}},
         {unendlich}, {}},
        {"drei Winkel mit anderer Summe", {{"alpha", "50"}, {"beta", "60"}, {"gamma", "80"}},
         {"Da die Winkelsumme nicht 180° beträgt, gibt es keine Lösung"}, {}},
        {"zwei Winkel zu groß", {{"a", "3"}, {"alpha", "100"}, {"beta", "80"}},
         {keine}, {"Die Summe der Winkel alpha und beta muss kleiner als 180° sein"}},
        {"kein arcsin", {{"a", "1"}, {"b", "4"}, {"alpha", "30"}},
         {keine},
         {"Die Werte führen zu keiner Lösung, weil", "b*sin(alpha)/a=2",
          "und aus einem Wert>1 kann kein arcsin bestimmt werden"}},
        {"stumpfer Basiswinkel", {{"a", "3"}, {"b", "3"}, {"alpha", "95"}},
         {keine},
         {"In einem gleichschenkligen Dreieck muss jeder Basiswinkel - hier alpha - kleiner als "
          "90° sein"}},
        {"Umfang zu klein für zwei Seiten", {{"a", "3"}, {"b", "4"}, {"U", "7"}},
         {keine}, {"Der Umfang muss größer als die Summe der beiden gegebenen Seiten sein"}},
        {"Umfang an der Grenze", {{"a", "3"}, {"b", "4"}, {"U", "14"}},
         {keine}, {"Der Umfang muss wegen der Dreiecksungleichung zwischen 8 und 14 liegen"}},
        {"Umfang und eine Seite", {{"a", "3"}, {"alpha", "30"}, {"U", "6"}},
         {keine},
         {"Mit diesen Daten für Umfang und Seite kann die Dreiecksungleichung nicht erfüllt "
          "werden"}},
        {"Umfang kleiner als die Seite", {{"a", "3"}, {"alpha", "30"}, {"U", "2"}},
         {keine}, {"Der Umfang muss größer als die gegebene Seite sein"}},
        // Dependent quantities: values that satisfy the dependency fit
        // infinitely many triangles, others none.
        {"abhängig: Sinus", {{"a", "3"}, {"beta", "30"}, {"hc", "1,5"}},
         {unendlich}, {kopf + "sin(beta)=hc/a"}},
        {"abhängig: Sinus, stumpf", {{"a", "0,3"}, {"beta", "150"}, {"hc", "0,15"}},
         {unendlich}, {kopf + "sin(beta)=hc/a"}},
        {"abhängig: Sinus, unpassend", {{"a", "3"}, {"beta", "30"}, {"hc", "1,6"}},
         {unpassend(kopf + "sin(beta)=hc/a")}, {kopf + "sin(beta)=hc/a"}},
        {"abhängig: Umkreisradius", {{"a", "3"}, {"alpha", "30"}, {"r", "3"}},
         {unendlich}, {kopf + "sin(alpha)=a/(2*r)"}},
        // typed with 14 digits: they satisfy it as far as they go
        {"abhängig: Umkreisradius, getippt", {{"a", "5"}, {"alpha", "44,415308597193"}, {"r", "3,5721725415588"}},
         {unendlich}, {kopf + "sin(alpha)=a/(2*r)"}},
        {"abhängig: Umkreisradius, unpassend", {{"a", "3"}, {"alpha", "30"}, {"r", "2"}},
         {unpassend(kopf + "sin(alpha)=a/(2*r)")}, {kopf + "sin(alpha)=a/(2*r)"}},
        {"abhängig: Fläche", {{"b", "3"}, {"hb", "2"}, {"A", "3"}},
         {unendlich}, {kopf + "A=b*hb/2"}},
        {"abhängig: Fläche, Dezimalen", {{"a", "0,7"}, {"ha", "0,3"}, {"A", "0,105"}},
         {unendlich}, {kopf + "A=a*ha/2"}},
        {"abhängig: Fläche, unpassend", {{"b", "3"}, {"hb", "2"}, {"A", "4"}},
         {unpassend(kopf + "A=b*hb/2")}, {kopf + "A=b*hb/2"}},
        // at the boundary sin(beta) = 1, and for values of size 10^(-10),
        // whose difference of 10^(-17) is no rounding
        {"abhängig: Sinus, rechter Winkel", {{"a", "3"}, {"beta", "90"}, {"hc", "3"}},
         {unendlich}, {kopf + "sin(beta)=hc/a"}},
        {"abhängig: Fläche, winzig", {{"a", "0,00001"}, {"ha", "0,00002"}, {"A", "0,0000000001"}},
         {unendlich}, {kopf + "A=a*ha/2"}},
        {"abhängig: Fläche, winzig, unpassend",
         {{"a", "0,00001"}, {"ha", "0,00002"}, {"A", "0,00000000010000001"}},
         {unpassend(kopf + "A=a*ha/2")}, {kopf + "A=a*ha/2"}},
        {"abhängig: Inkreis, Fläche, Umfang", {{"i", "1"}, {"A", "6"}, {"U", "12"}},
         {unendlich}, {"i, A und U sind nicht voneinander unabhängig, da A=i*U/2"}},
        {"abhängig: Inkreis, Fläche, Umfang, unpassend", {{"i", "1"}, {"A", "5"}, {"U", "12"}},
         {unpassend("i, A und U sind nicht voneinander unabhängig, da A=i*U/2")}, {"i, A und U sind nicht voneinander unabhängig, da A=i*U/2"}},
        // A = i*U/2, but no triangle with the inradius 1 has a perimeter
        // below 6*sqrt(3) = 10,39...
        {"abhängig: Inkreis, Umfang zu klein", {{"i", "1"}, {"A", "5"}, {"U", "10"}},
         {"i, A und U sind nicht voneinander unabhängig, da A=i*U/2; ein Dreieck mit dem "
          "Inkreisradius i hat mindestens den Umfang 6*sqrt(3)*i, daher existiert keine Lösung"}, {"i, A und U sind nicht voneinander unabhängig, da A=i*U/2"}},
        {"abhängig: Thaleskreis", {{"a", "5"}, {"alpha", "90"}, {"sa", "2,5"}},
         {unendlich},
         {"alpha=90°, daher sind sa und a/2 Radien im Thaleskreis und damit gleich groß - die "
          "Größen sind also nicht unabhängig voneinander"}},
        {"abhängig: Thaleskreis, unpassend", {{"a", "5"}, {"alpha", "90"}, {"sa", "3"}},
         {unpassend("alpha=90°, daher sind sa und a/2 Radien im Thaleskreis und damit gleich groß - die "
          "Größen sind also nicht unabhängig voneinander")}, {"alpha=90°, daher sind sa und a/2 Radien im Thaleskreis und damit gleich groß - die "
          "Größen sind also nicht unabhängig voneinander"}},
        {"abhängig: rechter Winkel", {{"gamma", "90"}, {"sc", "2"}, {"r", "2"}},
         {unendlich},
         {"Da gamma=90°, muss gelten: sc=r - die Größen sind also nicht unabhängig voneinander"}},
        {"abhängig: rechter Winkel, unpassend", {{"gamma", "90"}, {"sc", "2"}, {"r", "3"}},
         {unpassend("Da gamma=90°, muss gelten: sc=r - die Größen sind also nicht unabhängig voneinander")}, {"Da gamma=90°, muss gelten: sc=r - die Größen sind also nicht unabhängig voneinander"}},
        {"abhängig: drei gleiche Linien einer Ecke", {{"ha", "2"}, {"wa", "2"}, {"sa", "2"}},
         {unendlich}, {kopf + "aus ha=wa die Gleichschenkligkeit des Dreiecks folgt und daher gilt: ha=sa"}},
        {"ohne Verfahren", {{"a", "3"}, {"b", "4"}, {"wa", "2"}}, {noch}, {}},
        {"ohne Verfahren, erste Größe sb", {{"sb", "3"}, {"sc", "4"}, {"r", "2"}}, {noch}, {}},
        {"drei Linien, nur gleichseitig lösbar", {{"ha", "2"}, {"wb", "3"}, {"sc", "4"}},
         {"Für diese Kombination liegt ein Lösungsverfahren vor, wenn das Dreieck gleichseitig "
          "ist, also ha=wb=sc"},
         {}},
        {"drei Winkelhalbierende", {{"wa", "3"}, {"wb", "3"}, {"wc", "4"}},
         {"Für diese Kombination liegt ein Lösungsverfahren vor, wenn das Dreieck gleichseitig "
          "ist, also wa=wb=wc"},
         {}},
        {"Höhe gleich Winkelhalbierende: die Seitenhalbierende hängt ab",
         {{"ha", "2"}, {"wa", "2"}, {"sa", "3"}},
         {unpassend(kopf + "aus ha=wa die Gleichschenkligkeit des Dreiecks folgt und daher gilt: ha=sa")},
         {kopf + "aus ha=wa die Gleichschenkligkeit des Dreiecks folgt und daher gilt: ha=sa"}},
        {"drei Linien einer Ecke, verschieden", {{"ha", "2"}, {"wa", "3"}, {"sa", "4"}}, {noch}, {}},
        {"nur gleichschenklig lösbar", {{"a", "3"}, {"ha", "4"}, {"wa", "5"}},
         {"Für diese Kombination liegt ein Lösungsverfahren vor, wenn ha=wa"}, {}},
    };
    for (const Fehleingabe& f : faelle) {
        SCOPED_TRACE(f.name);
        TDreiecksMethoden rechner;
        const TDreiecksAufgabe a = dreiecksAufgabe(rechner, f.eingabe);
        EXPECT_FALSE(a.geloest);
        // The refusal must also keep the drawing switched off; otherwise a triangle that was not
        // found could still be drawn.
        EXPECT_FALSE(rechner.zeichnenMoeglich);
        EXPECT_THAT(a.meldungen, ElementsAreArray(f.meldungen));
        EXPECT_THAT(a.loesungsweg, ElementsAreArray(f.loesungsweg));
        // A refused input may leave no number in the output, neither a given value nor an
        // intermediate one.
        EXPECT_THAT(a.ausgabe, testing::Each(""));
    }
}

// --- the input reader and the outputs ---

TEST(DreiecksEingabe, EmptyRowsAreSkippedAndReadingStopsAtTheFirstFault)
{
    TDreiecksMethoden d;
    // Nineteen rows, one for each quantity in index order; the value stands in column 1.
    TTestGitter g(19);
    g.setCells(1, 0, "3");
    // A cell with a blank counts as empty: it is neither an error nor a zero that would be refused
    // as not positive.
    g.setCells(1, 1, " ");
    // Row 5 is gamma, and 179 is below the limit of 180, so it is accepted.
    g.setCells(1, 5, "179");
    // An empty text means that reading met no fault. The number of given quantities is not judged
    // here: two are enough to pass.
    EXPECT_EQ(d.tryStringGridEingabeToGroessenArray(g), "");
    // Starts with zero in every place, and zero stands for "not given"; the comparison therefore
    // also proves that the other seventeen places were left alone.
    TDreiecksGroessenArray erwartet;
    erwartet[G::seiteA] = 3;
    erwartet[G::winkelC] = 179;
    EXPECT_EQ(d.ziel, erwartet);
    // start keeps what the user gave while ziel is filled up by the solvers, so after reading the
    // two must be equal.
    EXPECT_EQ(d.start, erwartet);

    // Row 2 counted from 0 is the third row for the user, hence "3. Zeile" in the message. The
    // valid 12 in the last row lies below the fault and must not be read.
    g.setCells(1, 2, "?");
    g.setCells(1, 18, "12");
    EXPECT_EQ(d.tryStringGridEingabeToGroessenArray(g), "Ungültige Eingabe in der 3. Zeile (c)");
    // The gamma cell still holds 179, but it lies below the fault; only a comes back in.
    erwartet[G::winkelC] = 0;
    EXPECT_EQ(d.ziel, erwartet);  // a read, gamma and U below the fault not
}

// ziel2 belongs to the previous task. If reading left it as it was, an old second triangle could
// stand beside a new first one. An empty grid is enough to show it, since the clearing does not
// depend on a value being read.
TEST(DreiecksEingabe, ReadingClearsTheSecondTriangle)
{
    TDreiecksMethoden d;
    d.ziel2[G::seiteA] = 7;
    TTestGitter g(19);
    EXPECT_EQ(d.tryStringGridEingabeToGroessenArray(g), "");
    EXPECT_EQ(d.ziel2, TDreiecksGroessenArray{});
}

// Long labels take fewer tabs so that the numbers line up: three after "Seite a:", one after
// "Halbierende gamma:". The sample shows the number format as well: 3 is integral, 1,25 gets six
// decimals, and a place that was not set prints as 0.
TEST(DreiecksAusgabe, MemoLinesHaveTheirLabelsAndTabs)
{
    TDreiecksMethoden d;
    TDreiecksGroessenArray gr;
    gr[G::seiteA] = 3;
    gr[G::winkelhalbierendeC] = 1.25L;
    const std::vector<std::string> zeilen = d.ausgabeGroessenArrayImMemo(gr);
    ASSERT_EQ(zeilen.size(), 19u);
    EXPECT_EQ(zeilen[0], "Seite a:\t\t\t3");
    EXPECT_EQ(zeilen[11], "Halbierende gamma:\t1,250000");
    EXPECT_EQ(zeilen[18], "Umfang:\t\t\t0");
}

// --- which solver a combination reaches, seen in its first formula lines ---

TEST(DreiecksDispatch, SidesAndAnglesReachTheirSolverWithTheirArguments)
{
    struct Fall {
        Zellen eingabe;
        std::vector<std::string> formeln;  // the formula lines of steps 1 and 2
    };
    // Sides 5 and 6 enclosing 70° give sqrt(25+36-60*cos(70°))=6,362295 in each of the first three
    // rows. In the next three the 70° lies opposite the longer side 6, so there is one triangle
    // only and the arcsin, 51,543189°, needs no second case. The last two need the angle sum
    // first: 180-50-60=70, then 5*sin(50°)/sin(70°).
    const Fall faelle[] = {
        {{{"a", "5"}, {"b", "6"}, {"gamma", "70"}},
         {"c=sqrt(a^2+b^2-2*a*b*cos(gamma))=6,362295", "beta=arcsin(b*sin(gamma)/c)=62,397426°"}},
        {{{"b", "5"}, {"c", "6"}, {"alpha", "70"}},
         {"a=sqrt(b^2+c^2-2*b*c*cos(alpha))=6,362295", "gamma=arcsin(c*sin(alpha)/a)=62,397426°"}},
        {{{"a", "5"}, {"c", "6"}, {"beta", "70"}},
         {"b=sqrt(a^2+c^2-2*a*c*cos(beta))=6,362295", "gamma=arcsin(c*sin(beta)/b)=62,397426°"}},
        {{{"a", "5"}, {"b", "6"}, {"beta", "70"}},
         {"alpha=arcsin(a*sin(beta)/b)=51,543189°", "gamma=180°-beta-alpha=58,456811°"}},
        {{{"b", "6"}, {"c", "5"}, {"beta", "70"}},
         {"gamma=arcsin(c*sin(beta)/b)=51,543189°", "alpha=180°-beta-gamma=58,456811°"}},
        {{{"a", "6"}, {"b", "5"}, {"alpha", "70"}},
         {"beta=arcsin(b*sin(alpha)/a)=51,543189°", "gamma=180°-alpha-beta=58,456811°"}},
        {{{"a", "5"}, {"b", "6"}, {"c", "7"}},
         {"alpha=arccos((b^2+c^2-a^2)/(2*b*c))=44,415309°",
          "beta=arccos((a^2+c^2-b^2)/(2*a*c))=57,121650°"}},
        {{{"c", "5"}, {"alpha", "50"}, {"beta", "60"}},
         {"gamma=180°-alpha-beta=70°", "a=c*sin(alpha)/sin(gamma)=4,076037"}},
        {{{"b", "5"}, {"alpha", "50"}, {"gamma", "60"}},
         {"beta=180°-alpha-gamma=70°", "a=b*sin(alpha)/sin(beta)=4,076037"}},
    };
    for (const Fall& f : faelle) {
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f.eingabe);
        SCOPED_TRACE(f.formeln[0]);
        EXPECT_TRUE(a.geloest);
        // Ends the row before the fixed positions below are read from a worked solution that is
        // too short.
        ASSERT_GT(a.loesungsweg.size(), 8u);
        // A step takes four lines here: a blank, its number, the name of the theorem and the
        // formula. So the formulas of the first two steps stand at 3 and 7.
        EXPECT_EQ(a.loesungsweg[3], f.formeln[0]);
        EXPECT_EQ(a.loesungsweg[7], f.formeln[1]);
    }
}

// The hypotenuse is put on a and on b here; c as the hypotenuse is the first row of the table of
// whole triangles. Each place has its own wording and must set its own angle.
TEST(DreiecksDispatch, RightAngleByTheConverseOfPythagorasForEachSide)
{
    struct Fall {
        Zellen eingabe;
        std::string zeile;
        G rechterWinkel;
    };
    const Fall faelle[] = {
        {{{"a", "5"}, {"b", "3"}, {"c", "4"}},
         "Da a^2 = b^2 + c^2, gilt nach der Umkehrung des Satzes von Pythagoras alpha=90°",
         G::winkelA},
        {{{"a", "3"}, {"b", "5"}, {"c", "4"}},
         "Da b^2 = a^2 + c^2, gilt nach der Umkehrung des Satzes von Pythagoras beta=90°",
         G::winkelB},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f.eingabe);
        ASSERT_TRUE(a.geloest);
        EXPECT_EQ(a.loesungsweg[2], f.zeile);
        // Compared without tolerance: a right angle recognised from the squares has to be stored
        // as exactly 90.
        EXPECT_EQ(d.ziel[f.rechterWinkel], 90);
    }
    // Not quite right: the law of cosines takes over.
    TDreiecksMethoden d;
    // 5,000001^2 is about 25,00001 against 9+16=25. The typed difference is real, so the step must
    // name the law of cosines and must not claim a right angle.
    const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", "5,000001"}, {"b", "3"}, {"c", "4"}});
    ASSERT_TRUE(a.geloest);
    EXPECT_EQ(a.loesungsweg[2], "Anwendung des Cosinussatzes");
}

// The counterpart to the refused perimeters 7 and 14: with a=3 and b=4, U=13 lies inside 8 to 14
// and leaves c=6. The first step has no theorem line, so its formula stands at position 2.
TEST(DreiecksDispatch, PerimeterBetweenTheBoundsPassesThePreCheck)
{
    TDreiecksMethoden d;
    const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", "3"}, {"b", "4"}, {"U", "13"}});
    EXPECT_TRUE(a.geloest);
    EXPECT_THAT(a.meldungen, IsEmpty());
    ASSERT_GT(a.loesungsweg.size(), 2u);
    EXPECT_EQ(a.loesungsweg[2], "c=U-a-b=6");
}

// Runs through each choice of three out of nineteen quantities, 969 in total, with no expectation
// about the triangle itself. What must hold is that a task ends in a solution, a message or a line
// of explanation, and that no invalid number gets out.
TEST(DreiecksDispatch, EveryCombinationEndsInAnAnswerWithoutInvalidNumbers)
{
    // Given out in index order to the three chosen quantities, so a combination always gets the
    // same data.
    const long double werte[] = {3, 4, 5};
    // Counts the solved combinations; without it the test would also pass if each task were
    // refused with a message.
    int geloest = 0;
    for (int i = 0; i < 19; ++i)
        for (int j = i + 1; j < 19; ++j)
            for (int k = j + 1; k < 19; ++k) {
                // The inner check needs an empty rule list and a cleared message flag, hence a new
                // calculator for each combination.
                TDreiecksMethoden d;
                TDiensteRecorder recorder;
                // Returns the services in use before, which must be kept: the recorder lives only
                // for this pass of the loop and may not stay installed beyond it.
                TDienste* vorher = installiereDienste(&recorder);
                const int q[3] = {i, j, k};
                for (int n = 0; n < 3; ++n) {
                    // Indices 3 to 5 are angles and are multiplied by ten, giving 30°, 40° or 50°
                    // instead of a few degrees. For a, alpha and A the data are 3, 40° and 5.
                    d.ziel[dreiecksGroesse(q[n])] = werte[n] * (q[n] >= 3 && q[n] <= 5 ? 10 : 1);
                    // The given values must stand in both arrays, as they do after reading a grid.
                    d.start[dreiecksGroesse(q[n])] = d.ziel[dreiecksGroesse(q[n])];
                }
                const bool ok = d.loesen();
                // Restored straight after solving and before the checks, so nothing below can
                // leave with the recorder still installed.
                installiereDienste(vorher);
                SCOPED_TRACE(TDreiecksMethoden::groessenName(dreiecksGroesse(i)) + " " +
                             TDreiecksMethoden::groessenName(dreiecksGroesse(j)) + " " +
                             TDreiecksMethoden::groessenName(dreiecksGroesse(k)));
                geloest += ok;
                // Solved, or explained in a message box or in the worked solution.
                EXPECT_TRUE(ok || recorder.meldungen.size() == 1 || d.regelListe.count() > 0);
                // The flag and the message box have to agree, whichever way the task ended.
                EXPECT_EQ(d.gemeldet, !recorder.meldungen.empty());
                for (const std::string& z : zeilenVon(d.regelListe))
                    EXPECT_EQ(z.find("NAN"), std::string::npos) << z;
                if (ok) {
                    // Covers the whole array, so a solver that leaves one quantity unfilled fails
                    // here: an unset place is 0.
                    for (long double w : d.ziel.werte)
                        EXPECT_TRUE(std::isfinite(w) && w > 0);
                }
            }
    EXPECT_GT(geloest, 0);
}

// --- the basic solvers against triangles whose every value is known ---

struct Wahrheit {
    // In degrees, with a sum below 180 so that the third angle stays positive.
    long double alpha, beta;  // gamma is the rest
    long double umkreis;
};

// Fills only the sides and angles and leaves the other places at 0. Each side is 2r times the sine
// of the opposite angle: for 30°, 60° and r=2 the sides are 4*0,5=2, 4*0,866=3,464 and 4*1=4.
TDreiecksGroessenArray seitenUndWinkel(const Wahrheit& w)
{
    TDreiecksGroessenArray t;
    t[G::winkelA] = w.alpha;
    t[G::winkelB] = w.beta;
    t[G::winkelC] = 180 - w.alpha - w.beta;
    for (G s : {G::seiteA, G::seiteB, G::seiteC}) {
        // The angles follow the sides in the same order, so adding 3 to the index of a side gives
        // the angle opposite to it.
        const G gegenueber = dreiecksGroesse(static_cast<int>(s) + 3);
        t[s] = 2 * w.umkreis * std::sin(TPlanimetrieMethoden::gradToBogen(t[gegenueber]));
    }
    return t;
}

// Looks at the first six quantities only, as the expected array holds no others. The tolerance is
// relative with no lower limit, so a side of about 0,002 is judged as strictly as one of 20000.
bool stimmtUeberein(const TDreiecksGroessenArray& ist, const TDreiecksGroessenArray& soll)
{
    for (int i = 0; i < 6; ++i) {
        const G q = dreiecksGroesse(i);
        if (std::fabs(ist[q] - soll[q]) > 1e-9L * std::fabs(soll[q]))
            return false;
    }
    return true;
}

// Nineteen combinations are the twenty choices of three from the sides and angles less the three
// angles, which fix no size. They are tried on twelve triangles, among them right-angled, obtuse,
// isosceles, equilateral and very flat ones, with circumradii from 0,001 to 10000.
TEST(DreiecksLoeser, EveryCombinationOfSidesAndAnglesFindsTheTriangle)
{
    const Wahrheit dreiecke[] = {
        {50, 60, 3},       {30, 100, 1},   {100, 30, 2},  {20, 20, 5},
        {45, 45, 1},       {30, 60, 2},    {1, 2, 10},    {120, 30, 1},
        {60, 60, 2},       {60, 26.329503337510708L, 4.5},  // b 4, c 9, alpha 60
        {70, 70, 0.001L},  {35, 125, 1e4L},
    };
    const char* kombinationen[] = {
        "a b c",         "a b alpha",     "a b beta",      "a c alpha",     "a c gamma",
        "b c beta",      "b c gamma",     "a b gamma",     "a c beta",      "b c alpha",
        "a alpha beta",  "a alpha gamma", "a beta gamma",  "b alpha beta",  "b alpha gamma",
        "b beta gamma",  "c alpha beta",  "c alpha gamma", "c beta gamma",
    };
    for (const Wahrheit& w : dreiecke) {
        // The expected triangle also supplies the given values, so they carry the full precision
        // of long double and not the rounding of a typed text.
        const TDreiecksGroessenArray soll = seitenUndWinkel(w);
        for (const char* kombination : kombinationen) {
            SCOPED_TRACE(floatToStrStellen(6, w.alpha) + "/" + floatToStrStellen(6, w.beta) +
                         ": " + kombination);
            TDreiecksMethoden d;
            std::string rest = kombination;
            while (!rest.empty()) {
                // Cuts the combination at the blanks. For the last symbol find returns npos,
                // substr then takes the remainder, and rest becomes empty, which ends the loop.
                const std::size_t l = rest.find(' ');
                const std::string symbol = rest.substr(0, l);
                rest = l == std::string::npos ? "" : rest.substr(l + 1);
                // Six places are enough to search, since the combinations name sides and angles
                // only.
                for (int i = 0; i < 6; ++i)
                    if (TDreiecksMethoden::groessenName(dreiecksGroesse(i)) == symbol)
                        d.ziel[dreiecksGroesse(i)] = d.start[dreiecksGroesse(i)] =
                            soll[dreiecksGroesse(i)];
            }
            TDiensteRecorder recorder;
            TDienste* vorher = installiereDienste(&recorder);
            const bool ok = d.loesen();
            installiereDienste(vorher);
            ASSERT_TRUE(ok) << testing::PrintToString(zeilenVon(d.regelListe));
            EXPECT_THAT(recorder.meldungen, IsEmpty());
            // Two sides and an opposite angle can fit two triangles, and the one wanted may be the
            // second. With 30°, 100° and r=1, the data a, b, alpha give
            // sin(beta)=1,9696*0,5/1=0,9848: the arcsin is 80° and the wanted 100° is the other
            // solution.
            EXPECT_TRUE(stimmtUeberein(d.ziel, soll) ||
                        (d.zweiteLoesung && stimmtUeberein(d.ziel2, soll)));
        }
    }
}

// --- faults of the solvers that are built soundly here ---

// Reaches the solvers, which the dispatch otherwise chooses.
class TDreieckPruefling : public TDreiecksMethoden {
public:
    using TDreiecksMethoden::loeseSeiteSeiteSeite;
    using TDreiecksMethoden::loeseSeiteWinkelWinkel;
    using TDreiecksMethoden::loeseSeiteSeiteGegenwinkel;
    using TDreiecksMethoden::winkelAusUmkreisradius;
    using TDreiecksMethoden::winkelMitSinussatz;
    using TDreiecksMethoden::winkelMitCosinussatz;
};

TEST(DreiecksFehlerBehoben, ObtuseAngleFromTwoSidesAndTheEnclosedAngle)
{
    // Two sides and the angle between them make one triangle. The arcsin
    // gives the acute angle for gamma; since c^2 > a^2+b^2, gamma is obtuse,
    // and the worked solution says so before the angle sum. It never called
    // the acute values no solution and offered gamma as a second triangle
    // that the result then denied (b = 2, c = 4 with a = 3).
    struct Fall {
        Zellen eingabe;
        const char* beta;
        const char* gamma;
        // The lines must follow each other without a gap; the first of them is searched for and
        // marks where the comparison begins.
        std::vector<std::string> zeilen;
    };
    // With b=4, c=9 and 60° between them, a^2=16+81-36=61; since 81>16+61, gamma is obtuse. In the
    // second row alpha is chosen so that a comes out as 3, and 16>4+9 again makes gamma obtuse.
    const Fall faelle[] = {
        {{{"b", "4"}, {"c", "9"}, {"alpha", "60"}},
         "26,329503",
         "93,670497",
         {"gamma=arcsin(c*sin(alpha)/a)=86,329503°", "",
          "Da c^2>b^2+a^2, ist gamma stumpf: gamma=180°-86,329503°=93,670497°", "", "3. Schritt:",
          "Anwendung des Winkelsummensatzes", "beta=180°-alpha-gamma=26,329503°"}},
        {{{"b", "2"}, {"c", "4"}, {"alpha", "46,5674634422102"}},
         "28,955024",
         "104,477512",
         {"gamma=arcsin(c*sin(alpha)/a)=75,522488°", "",
          "Da c^2>b^2+a^2, ist gamma stumpf: gamma=180°-75,522488°=104,477512°", "", "3. Schritt:",
          "Anwendung des Winkelsummensatzes", "beta=180°-alpha-gamma=28,955024°"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.eingabe));
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f.eingabe);
        ASSERT_TRUE(a.geloest);
        // Positions 4 and 5 of the output are beta and gamma.
        EXPECT_EQ(a.ausgabe[4], f.beta);
        EXPECT_EQ(a.ausgabe[5], f.gamma);
        const auto anfang = std::find(a.loesungsweg.begin(), a.loesungsweg.end(), f.zeilen.front());
        ASSERT_NE(anfang, a.loesungsweg.end()) << testing::PrintToString(a.loesungsweg);
        EXPECT_EQ(std::vector<std::string>(anfang, std::min(anfang + static_cast<std::ptrdiff_t>(f.zeilen.size()),
                                                             a.loesungsweg.end())),
                  f.zeilen);
        for (const std::string& z : a.loesungsweg) {
            // Two sides with the enclosed angle have one solution, so neither a refusal nor the
            // announcement of a second triangle may appear anywhere in the text.
            EXPECT_EQ(z.find("keine Lösungen"), std::string::npos) << z;
            EXPECT_EQ(z.find("2. Lösung"), std::string::npos) << z;
        }
        EXPECT_THAT(a.memo, ElementsAre(keineZweiteLoesungText));
    }
}

// The given cells of a triangle: two equal sides and an angle.
Zellen zweiGleicheSeitenUndWinkel(const char* s1, const char* s2, const char* w,
                                  const std::string& seite, const std::string& winkel)
{
    // Both sides get the same text, so they are equal as typed and not only after conversion. The
    // three symbols must differ: a map keeps one entry for each key, and a repeated symbol would
    // leave too few quantities.
    return {{s1, seite}, {s2, seite}, {w, winkel}};
}

// Looks a quantity up by its symbol in the first triangle.
long double wert(const TDreiecksMethoden& d, const char* symbol)
{
    for (int i = 0; i < dreiecksGroessenAnzahl; ++i)
        if (TDreiecksMethoden::groessenName(dreiecksGroesse(i)) == symbol)
            return d.ziel[dreiecksGroesse(i)];
    // An unknown symbol gives -1, which no length or angle of a triangle can match, so a misspelt
    // name in a table fails the comparison.
    return -1;
}

TEST(DreiecksFehlerBehoben, IsoscelesTrianglesHaveEqualBaseAngles)
{
    // The arcsin of a base angle near 90° is off by far more than the last
    // digit; the order check took that for a contradiction and swapped in
    // the obtuse angle (a = b = 5, gamma = 10 gave 75° and 95°) or found no
    // triangle at all.
    struct Lage {
        const char *s1, *s2, *w;  // the equal sides and the given angle
        const char *basis1, *basis2, *spitze, *basis;  // base angles, apex, base
        bool winkelAnDerSpitze;   // side-angle-side; otherwise w is a base angle
    };
    // Three rows have the angle between the equal sides and six have it at the base, opposite one
    // of them. The latter could suggest a second triangle, but for a base angle w the other angle
    // would be 180°-w, which leaves nothing for the apex.
    const Lage lagen[] = {
        {"a", "b", "gamma", "alpha", "beta", "gamma", "c", true},
        {"a", "c", "beta", "alpha", "gamma", "beta", "b", true},
        {"b", "c", "alpha", "beta", "gamma", "alpha", "a", true},
        {"a", "b", "alpha", "alpha", "beta", "gamma", "c", false},
        {"a", "b", "beta", "alpha", "beta", "gamma", "c", false},
        {"a", "c", "alpha", "alpha", "gamma", "beta", "b", false},
        {"a", "c", "gamma", "alpha", "gamma", "beta", "b", false},
        {"b", "c", "beta", "beta", "gamma", "alpha", "a", false},
        {"b", "c", "gamma", "beta", "gamma", "alpha", "a", false},
    };
    // Counts the triangles checked, so that a loop limit or a table row lost in a change does not
    // go unnoticed.
    int gerechnet = 0;
    for (const char* seite : {"5", "1000", "0,3"}) {
        long double s = 0;
        // The side is converted by the calculator's own reader, so the expected values start from
        // the same number as the task, also for 0,3, which has no exact binary form.
        ASSERT_TRUE(strToFloatOderTerm(seite, s));
        for (const Lage& l : lagen) {
            // An apex angle can be any whole degree up to 179, a base angle only up to 89, as it
            // occurs twice.
            for (int w = 1; w < (l.winkelAnDerSpitze ? 180 : 90); ++w) {
                const std::string winkel = floatToStrStellen(0, w);
                SCOPED_TRACE(std::string(l.s1) + "=" + l.s2 + "=" + seite + ", " + l.w + "=" +
                             winkel);
                TDreiecksMethoden d;
                const TDreiecksAufgabe a =
                    dreiecksAufgabe(d, zweiGleicheSeitenUndWinkel(l.s1, l.s2, l.w, seite, winkel));
                ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                EXPECT_THAT(a.meldungen, IsEmpty());
                EXPECT_FALSE(d.zweiteLoesung);
                // For a given base angle the apex is what two of them leave: 89° gives 2°.
                const long double spitze = l.winkelAnDerSpitze ? w : 180 - 2 * w;
                EXPECT_TRUE(nahe(wert(d, l.basis1), (180 - spitze) / 2, 1e-9L));
                // The two base angles are also compared with each other, since they may come from
                // different steps, one from a sine rule and one from the angle sum.
                EXPECT_TRUE(nahe(wert(d, l.basis2), wert(d, l.basis1), 1e-9L));
                EXPECT_TRUE(nahe(wert(d, l.spitze), spitze, 1e-9L));
                // The law of cosines for the base.
                const long double basis = std::sqrt(
                    2 * s * s * (1 - std::cos(TPlanimetrieMethoden::gradToBogen(spitze))));
                // The tolerance grows with the equal side and not with the base, which can be much
                // shorter: for side 5 and apex 10° the base is 0,871557.
                EXPECT_TRUE(nahe(wert(d, l.basis), basis, 1e-12L * s));
                ++gerechnet;
            }
        }
    }
    // Three sides times three rows of 179 angles and six rows of 89: 3*(537+534)=3213.
    EXPECT_EQ(gerechnet, 3 * (3 * 179 + 6 * 89));
}

TEST(DreiecksFehlerBehoben, IsoscelesExamplesAsTheUserSeesThem)
{
    struct Fall {
        Zellen eingabe;
        std::vector<std::string> seitenUndWinkel;  // a, b, c, alpha, beta, gamma
    };
    // The base is twice the side times the sine of half the apex angle: 10*sin(5°)=0,871557,
    // 2000*sin(0,5°)=17,453071 and 10*sin(1°)=0,174524. Halves of a degree show the six decimals
    // of a value that is not integral.
    const Fall faelle[] = {
        {{{"a", "5"}, {"b", "5"}, {"gamma", "10"}}, {"5", "5", "0,871557", "85", "85", "10"}},
        {{{"a", "1000"}, {"b", "1000"}, {"gamma", "1"}},
         {"1000", "1000", "17,453071", "89,500000", "89,500000", "1"}},
        {{{"a", "5"}, {"b", "5"}, {"alpha", "89"}}, {"5", "5", "0,174524", "89", "89", "2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seitenUndWinkel[5]);
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f.eingabe);
        ASSERT_TRUE(a.geloest);
        EXPECT_THAT(a.meldungen, IsEmpty());
        EXPECT_THAT(std::vector<std::string>(a.ausgabe.begin(), a.ausgabe.begin() + 6),
                    ElementsAreArray(f.seitenUndWinkel));
        EXPECT_EQ(a.ausgabe[6], a.ausgabe[7]);  // ha = hb
        EXPECT_THAT(a.memo, ElementsAreArray(keineZweite));
    }
}

// Needle triangles were shown with an angle of 0°, a negative angle or an
// infinite circumradius, and later refused as no triangle: the cosine rule
// and Heron's formula cancelled their smallest angle away. They are
// triangles, and they are solved with every angle positive, the angle sum
// 180° and the law of sines a/sin(alpha) = 2r holding to the last digits.
TEST(DreiecksFehlerBehoben, NeedleTrianglesAreSolved)
{
    // The smallest angle is about 10^(-8)° in the first row and about 6*10^(-11)° in the third.
    // The fourth has its needle at a right angle, and in the last the angle is what is left of
    // 180° after twice 89,99999999°.
    const Zellen faelle[] = {
        {{"a", "1e-9"}, {"b", "5"}, {"c", "5"}},
        {{"a", "2e-9"}, {"b", "5"}, {"c", "5"}},
        {{"a", "1"}, {"b", "1e12"}, {"c", "1e12"}},
        {{"a", "0,00000001"}, {"c", "1"}, {"beta", "90"}},
        {{"a", "5"}, {"b", "5"}, {"alpha", "89,99999999"}},
    };
    // (1; 1; 179,99999999999999°) is a triangle, though its third side
    // 2 - 7,6*10^(-33) rounds to 2, the sum of the others: its angles and
    // area come from the typed angle's distance to 180°.
    TDreiecksMethoden flach;
    ASSERT_TRUE(dreiecksAufgabe(flach, {{"a", "1"}, {"b", "1"}, {"gamma", "179,99999999999999"}}).geloest);
    // The 10^(-14)° missing from 180° are shared equally by alpha and beta. Dividing by the
    // expected value first makes the tolerance a relative one; an absolute 10^(-15) would say
    // little about an angle of this size.
    EXPECT_TRUE(nahe(flach.ziel[G::winkelA] / 5e-15L, 1, 1e-15L));
    // With both sides 1 the area is sin(gamma)/2, and the sine of gamma equals that of its
    // distance to 180°. The small angle is used because it can be written exactly enough, which
    // 179,99999999999999 cannot.
    EXPECT_TRUE(nahe(flach.ziel[G::flaecheDreieck] / (0.5L * std::sin(1e-14L * 3.1415926535897932385L / 180)), 1,
                     1e-15L));
    for (const Zellen& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f));
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f);
        ASSERT_TRUE(a.geloest);
        EXPECT_TRUE(a.meldungen.empty());
        for (const std::string& z : a.ausgabe)
            EXPECT_EQ(z.find("INF"), std::string::npos) << z;
        const long double alpha = d.ziel[G::winkelA], beta = d.ziel[G::winkelB], gamma = d.ziel[G::winkelC];
        EXPECT_GT(alpha, 0);
        EXPECT_GT(beta, 0);
        EXPECT_GT(gamma, 0);
        EXPECT_TRUE(nahe(alpha + beta + gamma, 180, 1e-13L));
        // Each side with the angle opposite to it.
        for (const auto& [s, w] : {std::pair{G::seiteA, alpha}, {G::seiteB, beta}, {G::seiteC, gamma}}) {
            const long double zweiR = d.ziel[s] / std::sin(w * planimetriePi / 180);
            // The circumradius is tested from three sides separately. The tiny angle is the
            // sensitive one: if it had lost its digits, its quotient would differ from the other
            // two or become infinite.
            EXPECT_TRUE(nahe(zweiR, 2 * d.ziel[G::radiusUmkreis], 1e-12L * zweiR));
        }
    }
}

// Three typed sides of which two add up to the third in decimal pass the
// strict triangle inequality when binary rounding makes the sum a little
// larger (7,8 + 19,6 > 27,4); the worked solution then showed the angles
// 0° and 180° before refusing. They are refused at once, like 1, 2, 3.
TEST(DreiecksFehlerBehoben, DecimalSidesThatAddUpAreRefusedAtOnce)
{
    // The longest side is b, c, a and c in turn, so the comparison has to hold for each choice of
    // the two sides that are added.
    const Zellen faelle[] = {
        {{"a", "7,8"}, {"b", "27,4"}, {"c", "19,6"}},
        {{"a", "1,1"}, {"b", "2,2"}, {"c", "3,3"}},
        {{"a", "0,3"}, {"b", "0,1"}, {"c", "0,2"}},
        {{"a", "19,6"}, {"b", "7,8"}, {"c", "27,4"}},
    };
    for (const Zellen& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f));
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f);
        EXPECT_FALSE(a.geloest);
        EXPECT_THAT(a.meldungen, ElementsAre(keineLoesungMeldungText));
        // The reason is the only line: no step and no angle may be written before the refusal.
        EXPECT_THAT(a.loesungsweg, ElementsAre("Die Summe zweier Seiten muss größer als die dritte Seite sein - "
                                               "sonst entsteht kein Dreieck"));
    }
    // A thin triangle that is one still is solved.
    TDreiecksMethoden d;
    // Now 7,8+19,61=27,41 exceeds 27,4 by 0,01. Deciding the equal case must not cost such a
    // triangle.
    EXPECT_TRUE(dreiecksAufgabe(d, {{"a", "7,8"}, {"b", "27,4"}, {"c", "19,61"}}).geloest);
}

// Huge sides were shown with "INF" for the area and the inradius (the
// equilateral triangle), or called no triangle because their squares
// overflow. Given values are amounts from 10^(-300) to 10^300, the range of
// every tab; beyond it they are refused with its message, and triangles
// within it are solved at every size (3, 4, 5 times 10^(-18) is right-angled,
// not equilateral, and a needle with gamma = 10^(-12)° is one).
TEST(DreiecksFehlerBehoben, ValuesBeyondTheNumberRangeAreRefused)
{
    struct Fall {
        Zellen eingabe;
        const char* meldung;  // nullptr: solved
        // The angle shown for a solved row. The default fits the multiples of 3-4-5; refused rows
        // do not read it.
        const char* gamma = "90";
    };
    // The factors lie close to the limits on both sides: 3*10^301 is refused and 3*10^299 solved,
    // 3*10^(-301) is refused and 3*10^(-300) solved. In the terms it is an intermediate step that
    // leaves the range, even where the result would be an ordinary 3.
    const Fall faelle[] = {
        {{{"a", "1e4000"}, {"b", "1e4000"}, {"c", "1e4000"}}, eingabeBereichMeldungText},
        {{{"a", "3e2500"}, {"b", "4e2500"}, {"c", "5e2500"}}, eingabeBereichMeldungText},
        {{{"a", "3e301"}, {"b", "4e301"}, {"c", "5e301"}}, eingabeBereichMeldungText},
        {{{"a", "3e-2500"}, {"b", "4e-2500"}, {"c", "5e-2500"}}, eingabeBereichMeldungText},
        {{{"a", "3e-301"}, {"b", "4e-301"}, {"c", "5e-301"}}, eingabeBereichMeldungText},
        // a term with a step beyond: not 0, not positive-checked, not 3
        {{{"a", "1E-5000"}, {"b", "4"}, {"c", "5"}}, eingabeBereichMeldungText},
        {{{"a", "3+(1E-5000)"}, {"b", "4"}, {"c", "5"}}, eingabeBereichMeldungText},
        {{{"a", "3*1E5000/1E5000"}, {"b", "4"}, {"c", "5"}}, eingabeBereichMeldungText},
        {{{"a", "3e-18"}, {"b", "4e-18"}, {"c", "5e-18"}}, nullptr},
        {{{"a", "3e-300"}, {"b", "4e-300"}, {"c", "5e-300"}}, nullptr},
        {{{"a", "3e299"}, {"b", "4e299"}, {"c", "5e299"}}, nullptr},
        {{{"a", "3e-10"}, {"b", "4e-10"}, {"c", "5e-10"}}, nullptr},
        {{{"a", "1"}, {"b", "1"}, {"gamma", "1e-12"}}, nullptr, "10^(-12)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.eingabe));
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f.eingabe);
        EXPECT_EQ(a.geloest, f.meldung == nullptr);
        EXPECT_EQ(d.zeichnenMoeglich, f.meldung == nullptr);
        for (const std::string& z : a.ausgabe)
            EXPECT_EQ(z.find("INF"), std::string::npos) << z;
        if (f.meldung == nullptr) {
            // Getting exactly "90" at each size shows that the right angle is recognised without
            // the squares overflowing or vanishing.
            EXPECT_EQ(a.ausgabe[5], f.gamma);
            continue;
        }
        // One message only: the range is reported alone, without the general text about a missing
        // solution.
        EXPECT_THAT(a.meldungen, ElementsAre(f.meldung));
        EXPECT_THAT(a.ausgabe, testing::Each(""));
    }
}

// Refusing degenerate data must not reach into narrow triangles. The rows approach the limit from
// both ends, with gamma close to 180° and close to 0°.
TEST(DreiecksFehlerBehoben, ThinButValidTrianglesAreStillSolved)
{
    struct Fall {
        Zellen eingabe;
        const char* gamma;  // as shown
    };
    // For equal sides 1 the angle is 2*arcsin(c/2), so c=1,999 gives 176,376146°. For a base angle
    // of 89,9999° it is 180-179,9998=0,0002°.
    const Fall faelle[] = {
        {{{"a", "1"}, {"b", "1"}, {"c", "1,999"}}, "176,376146"},
        {{{"a", "1"}, {"b", "1"}, {"c", "1,99999999"}}, "179,988541"},
        {{{"a", "1"}, {"b", "1"}, {"gamma", "179,999"}}, "179,999000"},
        {{{"a", "1"}, {"b", "1"}, {"gamma", "0,001"}}, "0,001000"},
        {{{"a", "5"}, {"b", "5"}, {"alpha", "89,9999"}}, "0,0002"},
        {{{"c", "1"}, {"alpha", "0,001"}, {"beta", "0,002"}}, "179,997000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gamma);
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f.eingabe);
        ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
        EXPECT_EQ(a.ausgabe[5], f.gamma);
        // Flat triangles make the small heights and the inradius, or one angle, come close to
        // zero; each of them must still be a positive finite number.
        for (long double w : d.ziel.werte)
            EXPECT_TRUE(std::isfinite(w) && w > 0);
    }
}

// A needle triangle from its three sides, at two sizes: every derived
// quantity against 60-digit values (the area, the radii and the lines from
// forms that do not cancel), and the circumradius and area as shown.
TEST(DreiecksFehlerBehoben, NeedleTriangleKeepsTheDigitsOfEveryQuantity)
{
    // In index order, for the sides 10^6, 10^6 and 1999999,99. The height, angle bisector and
    // median on c coincide, as the triangle is isosceles, so their three entries are equal. The
    // values fit together: 1999999,99*99,999999875/2 is the area 99999999,375.
    const long double soll[dreiecksGroessenAnzahl] = {
        1000000.0L, 1000000.0L, 1999999.99L,
        0.005729577953695556236743985L, 0.005729577953695556236743985L,
        179.9885408440926088875265L,
        199.99999875000000109375L, 199.99999875000000109375L, 99.999999874999999921875L,
        1333333.329444444438773148L, 1333333.329444444438773148L, 99.999999874999999921875L,
        1499999.993333333335185185L, 1499999.993333333335185185L, 99.999999874999999921875L,
        5000000006.25000001171875L, 49.9999998124999998046875L, 99999999.375000000546875L,
        3999999.99L};
    struct Fall {
        Zellen eingabe;
        // One table serves both sizes: lengths are multiplied by this factor, the area by its
        // square, and the angles stay as they are.
        long double laenge;  // the unit of the lengths against soll
    };
    // The second row is the first made smaller by 10^6. Both must reach the same relative
    // precision, so a tolerance tied to one size inside the calculation would show up.
    const Fall faelle[] = {
        {{{"a", "1E6"}, {"b", "1E6"}, {"c", "1,99999999E6"}}, 1},
        {{{"a", "1"}, {"b", "1"}, {"c", "1,99999999"}}, 1e-6L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.laenge);
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(d, f.eingabe);
        ASSERT_TRUE(a.geloest);
        for (int i = 0; i < dreiecksGroessenAnzahl; ++i) {
            const G q = dreiecksGroesse(i);
            const bool winkel = q == G::winkelA || q == G::winkelB || q == G::winkelC;
            // The area has the square of the unit.
            const long double einheit =
                winkel ? 1 : (q == G::flaecheDreieck ? f.laenge * f.laenge : f.laenge);
            const long double x = soll[i] * einheit;
            // 4*10^(-18) relative is about 37 times 2^(-63), the spacing of 80-bit numbers above
            // 1. That leaves room for a few roundings but not for a difference of nearly equal
            // numbers.
            EXPECT_TRUE(nahe(d.ziel[q], x, std::fabs(x) * 4e-18L)) << TDreiecksMethoden::groessenName(q);
        }
    }
    TDreiecksMethoden d;
    const TDreiecksAufgabe a =
        dreiecksAufgabe(d, {{"a", "1E6"}, {"b", "1E6"}, {"c", "1,99999999E6"}});
    // Ten digits before the comma leave five decimals here, whereas the area below, with eight,
    // keeps the usual six.
    EXPECT_EQ(a.ausgabe[15], "5000000006,25000");
    EXPECT_EQ(a.ausgabe[17], "99999999,375000");
}

// Typed givens are decided on their exact values, not on their 80-bit
// roundings, at every size: 2s-2E-20*s is below 2s (a needle triangle),
// 2s+2E-20*s above; s+1E-20*s is not s; 5+1E-20 leaves no right angle; 90
// and 89,9999999999999999999 leave 10^(-19)° for gamma.
TEST(DreiecksFehlerBehoben, TypedGivensAreDecidedOnTheirExactValues)
{
    // The deviations are multiples of s, so the same decision is asked at three sizes. s stays
    // text and is put into the terms as typed, because a conversion to a number would already lose
    // the small part.
    for (const std::string s : {"1E-9", "1", "1E12"}) {
        SCOPED_TRACE(s);
        {
            TDreiecksMethoden d;
            // 2*10^(-20) is less than half the spacing of 80-bit numbers just below 2, so c rounds
            // to exactly 2s, where no triangle exists. Only the unrounded value shows that there
            // is one.
            const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", s}, {"b", s}, {"c", "2*" + s + "-2E-20*" + s}});
            ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
            // alpha = arccos(1 - 10^(-20)) in degrees, 8,10284684541*10^(-9).
            EXPECT_EQ(a.ausgabe[3], "8,102847*10^(-9)");
            // Equal sides, so beta must show the same small angle as alpha.
            EXPECT_EQ(a.ausgabe[4], "8,102847*10^(-9)");
        }
        {
            TDreiecksMethoden d;
            // This side rounds to 2s as well, but its exact value lies above: the refusal has to
            // come from the amount typed and not from a general caution near equality.
            const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", s}, {"b", s}, {"c", "2*" + s + "+2E-20*" + s}});
            EXPECT_FALSE(a.geloest);
            EXPECT_THAT(a.meldungen, ElementsAre(keineLoesungMeldungText));
        }
        {
            TDreiecksMethoden d;
            // The three sides are the same number after rounding. The triangle must still be
            // solved, but the shortcut for equal sides may not be taken.
            const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", s}, {"b", s + "+1E-20*" + s}, {"c", s}});
            ASSERT_TRUE(a.geloest);
            for (const std::string& z : a.loesungsweg)
                EXPECT_EQ(z.find("gleichseitig"), std::string::npos) << z;
        }
    }
    {
        TDreiecksMethoden d;
        // The addition disappears when 5+10^(-20) is rounded. Claiming the converse of Pythagoras
        // would then be a false statement about the data that were typed.
        const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", "3"}, {"b", "4"}, {"c", "5+1E-20"}});
        ASSERT_TRUE(a.geloest);
        for (const std::string& z : a.loesungsweg)
            EXPECT_EQ(z.find("Pythagoras"), std::string::npos) << z;
        // The control case on the same calculator: with an exact 5 the theorem must be named, so
        // its absence above is due to the added amount.
        const TDreiecksAufgabe b = dreiecksAufgabe(d, {{"a", "3"}, {"b", "4"}, {"c", "5"}});
        ASSERT_TRUE(b.geloest);
        EXPECT_THAT(b.loesungsweg, testing::Contains(testing::HasSubstr("Umkehrung des Satzes von Pythagoras")));
    }
    {
        // a = b = 1/sin(10^(-19)°) = 5,72957795130823208768*10^20.
        TDreiecksMethoden d;
        // The second angle rounds to 90 in 80 bits, which would leave 0° for gamma. The exact
        // difference 180-90-89,9999999999999999999 is 10^(-19)°.
        const TDreiecksAufgabe a =
            dreiecksAufgabe(d, {{"c", "1"}, {"alpha", "90"}, {"beta", "89,9999999999999999999"}});
        ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
        EXPECT_EQ(a.ausgabe[5], "10^(-19)");
        EXPECT_EQ(a.ausgabe[0], "5,72957795130823*10^20");
        // The height on a is c*sin(beta), so it stays 1 although the sides a and b are about
        // 5,7*10^20 long.
        EXPECT_EQ(a.ausgabe[6], "1");
        // Two true right angles use up the 180° and must be refused; the case above differs from
        // this one only in the nineteenth decimal.
        const TDreiecksAufgabe b = dreiecksAufgabe(d, {{"c", "1"}, {"alpha", "90"}, {"beta", "90"}});
        EXPECT_FALSE(b.geloest);
    }
}

// The solvers take the array to work on as an argument. They must read and write that array only,
// because the second triangle is completed while the first one is already finished in ziel.
TEST(DreiecksFehlerBehoben, SolvingTheSecondArrayLeavesTheFirstTriangleAlone)
{
    TDreieckPruefling d;
    // The first triangle is equilateral, the second is 3-4-5: the
    // equilateral shortcut must look at the array being solved.
    for (G s : {G::seiteA, G::seiteB, G::seiteC})
        d.ziel[s] = 2;
    // A copy of the first triangle as it was set up, with just its sides filled, so any value
    // written into ziel by mistake shows in the comparison.
    const TDreiecksGroessenArray erstes = d.ziel;
    d.ziel2[G::seiteA] = 3;
    d.ziel2[G::seiteB] = 4;
    d.ziel2[G::seiteC] = 5;
    ASSERT_TRUE(d.loeseSeiteSeiteSeite(d.ziel2, G::seiteA, G::seiteB, G::seiteC));
    EXPECT_EQ(d.ziel, erstes);
    EXPECT_EQ(d.ziel2[G::winkelC], 90);
    // The height on the hypotenuse, 3*4/5. Side 2 from the other array would give a different
    // number.
    EXPECT_EQ(floatToStrGerundet(6, d.ziel2[G::hoeheC]), "2,400000");

    // An equilateral second triangle is completed in the second array.
    d.ziel = erstes;
    // Clears the results of 3-4-5, so the values checked below can only come from the next call.
    d.ziel2 = {};
    d.ziel2[G::seiteC] = 5;
    d.ziel2[G::winkelA] = 60;
    d.ziel2[G::winkelB] = 60;
    ASSERT_TRUE(d.loeseSeiteWinkelWinkel(d.ziel2, G::winkelA, G::seiteC, G::winkelB, true));
    EXPECT_EQ(d.ziel, erstes);
    EXPECT_EQ(d.ziel2[G::seiteA], 5);
    // Two angles of 60° and one side of 5 make the triangle equilateral: a is 5 and the perimeter
    // 3*5.
    EXPECT_EQ(d.ziel2[G::umfangDreieck], 15);
}

// Poses data with two solutions directly in ziel2, the array in which the second triangle is
// otherwise kept. The solution with the acute angle has to remain there.
TEST(DreiecksFehlerBehoben, SecondTriangleOfTheSecondArrayDoesNotOverwriteIt)
{
    TDreieckPruefling d;
    d.ziel2[G::seiteA] = 3;
    d.ziel2[G::seiteB] = 4;
    d.ziel2[G::winkelA] = 30;
    // The given values are put into start too, as for a task that was read from the grid.
    d.start = d.ziel2;
    ASSERT_TRUE(d.loeseSeiteSeiteGegenwinkel(d.ziel2, G::seiteA, G::seiteB, G::winkelA));
    // The other triangle would show 138,189685 here and 1,228034 for c.
    EXPECT_EQ(floatToStrGerundet(6, d.ziel2[G::winkelB]), "41,810315");
    EXPECT_EQ(floatToStrGerundet(6, d.ziel2[G::seiteC]), "5,700170");
}

// A quotient that exceeds 1 only by rounding has to count as 1. The limit must stay narrow, since
// real excesses such as 2 are refused elsewhere.
TEST(DreiecksFehlerBehoben, ArcsineJustAboveOneByRoundingGivesTheRightAngle)
{
    // sin(30°)*2/1 is 1.0000000000000000001 in 80 bits: its arcsin was NaN
    // and a valid right triangle came out as "no solution".
    TDreiecksMethoden d;
    const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", "1"}, {"b", "2"}, {"alpha", "30"}});
    ASSERT_TRUE(a.geloest);
    EXPECT_THAT(a.meldungen, IsEmpty());
    // The step still shows the ordinary formula; the correction of the quotient leaves no trace in
    // the text.
    EXPECT_EQ(a.loesungsweg[3], "beta=arcsin(b*sin(alpha)/a)=90°");
    // Half an equilateral triangle with side 2: the sides are 1, sqrt(3) and 2. The circumradius
    // is half the hypotenuse, 1, and the inradius (1+1,732051-2)/2=0,366025.
    EXPECT_THAT(a.ausgabe, ElementsAre("1", "2", "1,732051", "30", "90", "60", "1,732051",
                                       "0,866025", "1", "1,793151", "0,896575", "1,154701",
                                       "1,802776", "1", "1,322876", "1", "0,366025", "0,866025",
                                       "4,732051"));
    // At 90° the angle and its supplement are the same, so the two possible triangles fall
    // together and no second one may be offered.
    EXPECT_THAT(a.memo, ElementsAreArray(keineZweite));

    // beta typed to twelve decimals: c*sin(beta)/b comes out 1 + 3e-16,
    // refused as "Wert>1" before the solver took it as 1.
    TDreiecksMethoden r;
    const TDreiecksAufgabe rechtwinklig =
        dreiecksAufgabe(r, {{"b", "4"}, {"c", "5"}, {"beta", "53,130102354156"}});
    ASSERT_TRUE(rechtwinklig.geloest) << testing::PrintToString(rechtwinklig.loesungsweg);
    EXPECT_THAT(rechtwinklig.meldungen, IsEmpty());
    // With sin(beta)=0,8 the quotient is 5*0,8/4=1, so gamma is the right angle and
    // a=sqrt(25-16)=3, shown as integral although beta was typed with decimals only.
    EXPECT_EQ(rechtwinklig.ausgabe[0], "3");
    EXPECT_EQ(rechtwinklig.ausgabe[5], "90");
}

// Calls the three angle functions with impossible data one after the other. Each must report
// through definiert, and each writes a numbered step that names the value outside the domain.
TEST(DreiecksFehlerBehoben, AngleWritersOutsideTheirDomainStoreNoNaN)
{
    TDreieckPruefling d;
    TDreiecksGroessenArray gr;
    gr[G::seiteA] = 5;
    gr[G::radiusUmkreis] = 1;
    // Set to true before each call, so a false afterwards was written by the function itself.
    bool definiert = true;
    // a/(2*r)=5/2=2,5 exceeds 1: a chord cannot be longer than the diameter.
    EXPECT_EQ(d.winkelAusUmkreisradius(gr, G::radiusUmkreis, G::seiteA, G::winkelA, &definiert),
              0);
    EXPECT_FALSE(definiert);
    // The angle in the array stays 0, the mark for "not known", so later steps do not calculate
    // with an invalid number.
    EXPECT_EQ(gr[G::winkelA], 0);

    gr[G::seiteB] = 1;
    gr[G::seiteC] = 1;
    definiert = true;
    // Sides 5, 1 and 1 give (1+1-25)/2=-11,5, below the range of the arccos. This covers the lower
    // limit, the other two calls the upper one.
    EXPECT_EQ(d.winkelMitCosinussatz(gr, G::seiteA, G::seiteB, G::seiteC, G::winkelA, &definiert),
              0);
    EXPECT_FALSE(definiert);

    gr[G::winkelB] = 90;
    definiert = true;
    // With beta=90° and b=1 the quotient is simply a, that is 5.
    d.winkelMitSinussatz(gr, G::winkelB, G::seiteB, G::seiteA, G::winkelA, &definiert);
    EXPECT_FALSE(definiert);
    // Checked before the last call, so the list holds just the three refusals. Their numbers run
    // from 1 to 3: a step that fails still uses its number.
    EXPECT_THAT(zeilenVon(d.regelListe),
                ElementsAre("", "1. Schritt:",
                            "Da a/(2*r)=2,500000>1, ist alpha=arcsin(a/(2*r)) nicht definiert", "",
                            "2. Schritt:",
                            "Da (b^2+c^2-a^2)/(2*b*c)=-11,500000<-1, ist "
                            "alpha=arccos((b^2+c^2-a^2)/(2*b*c)) nicht definiert",
                            "", "3. Schritt:",
                            "Da a*sin(beta)/b=5>1, ist alpha=arcsin(a*sin(beta)/b) nicht definiert"));

    // Beyond 1 by rounding only: the right angle.
    gr[G::seiteA] = 1 + 1e-15L;
    definiert = true;
    // The quotient is now 1+10^(-15). The same call that refused 5 must accept this and store 90°,
    // which shows that the size of the excess decides.
    d.winkelMitSinussatz(gr, G::winkelB, G::seiteB, G::seiteA, G::winkelA, &definiert);
    EXPECT_TRUE(definiert);
    EXPECT_TRUE(nahe(gr[G::winkelA], 90, 1e-12L));
}

}  // namespace

}  // namespace test_dreieckunitTest
