// Convex kites and isosceles trapezoids: random figures come back from
// every supported triple of their quantities, the worked examples, and
// each refusal with its kind (message box or last line of the path).

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/planimetry/viereckTestHilfen.h"

namespace test_viereckunit_drachenTrapezTest {

using namespace viereckTest;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every quantity of the convex kite with the sides a, b and the diagonal f
// (f < 2*min(a, b)); the others hold -1.
TVierecksGroessenArray drachenWerte(long double a, long double b, long double f)
{
    const long double h = f / 2;
    TVierecksGroessenArray g;
    g.werte.fill(-1);
    g[G::seiteA] = a;
    g[G::seiteB] = b;
    g[G::diagonaleE] = std::sqrt(a * a - h * h) + std::sqrt(b * b - h * h);
    g[G::diagonaleF] = f;
    g[G::winkelA] = 2 * std::asin(h / a) * 180 / planimetriePi;
    g[G::winkelC] = 2 * std::asin(h / b) * 180 / planimetriePi;
    g[G::winkelB] = (360 - g[G::winkelA] - g[G::winkelC]) / 2;
    g[G::flaecheViereck] = g[G::diagonaleE] * f / 2;
    g[G::umfangViereck] = 2 * (a + b);
    return g;
}

// Every quantity of the isosceles trapezoid with the base a, the legs b
// and the base angle alpha (c = a - 2*b*cos(alpha) > 0).
TVierecksGroessenArray trapezWerte(long double a, long double b, long double alpha)
{
    const long double w = alpha * planimetriePi / 180;
    TVierecksGroessenArray g;
    g.werte.fill(-1);
    g[G::seiteA] = a;
    g[G::seiteB] = b;
    g[G::seiteC] = a - 2 * b * std::cos(w);
    g[G::diagonaleE] = std::sqrt(a * a + b * b - 2 * a * b * std::cos(w));
    g[G::hoeheA] = b * std::sin(w);
    g[G::winkelA] = alpha;
    g[G::flaecheViereck] = (a + g[G::seiteC]) / 2 * g[G::hoeheA];
    g[G::umfangViereck] = a + 2 * b + g[G::seiteC];
    return g;
}

// The same figure seen from the other side: the kite with a and b (alpha
// and gamma) exchanged, the trapezoid with a and c exchanged.
TVierecksGroessenArray gespiegelt(TVierecksArt art, TVierecksGroessenArray g)
{
    if (art == TVierecksArt::drachen) {
        std::swap(g[G::seiteA], g[G::seiteB]);
        std::swap(g[G::winkelA], g[G::winkelC]);
    } else {
        std::swap(g[G::seiteA], g[G::seiteC]);
        g[G::winkelA] = 180 - g[G::winkelA];
    }
    return g;
}

// The refusal of givens that depend on each other and satisfy the
// dependency: the message box and the path's line that names it.
std::string unendlichViele(const std::string& abhaengigkeit)
{
    return "Es gibt unendlich viele Lösungen | " + abhaengigkeit;
}

struct TErgebnis {
    std::string verweigerung;  // empty: the figure came back
    bool mitSchritt = false;   // a refusal wrote a worked solution
};

// g is a figure of the kind: for a kite (convex or not) the sides, e, beta,
// A and U agree in the triangle ABC; a trapezoid is the one its a, b and
// alpha make.
bool stimmig(TVierecksArt art, const TVierecksGroessenArray& g, const std::vector<G>& pruefen)
{
    if (art == TVierecksArt::trapez)
        return stimmtUeberein(g, trapezWerte(g[G::seiteA], g[G::seiteB], g[G::winkelA]), pruefen);
    const long double a = g[G::seiteA];
    const long double b = g[G::seiteB];
    const long double beta = g[G::winkelB] * planimetriePi / 180;
    const long double e = g[G::diagonaleE];
    return relativGleich(e * e, a * a + b * b - 2 * a * b * std::cos(beta)) &&
           relativGleich(g[G::flaecheViereck], a * b * std::sin(beta)) &&
           relativGleich(g[G::umfangViereck], 2 * (a + b));
}

// Solves from the givens with each setting of the two toggles in turn (at
// most four runs) until the figure comes back (or, spiegelnErlaubt, the
// mirrored one); else the refusal text of the last run (message box or
// last line). andereFigurErlaubt: the solver offers only one of the
// figures with these givens, so any consistent one counts.
TErgebnis ausVorgaben(TVierecksArt art, const TVierecksGroessenArray& figur,
                      const std::vector<G>& vorgaben, const std::vector<G>& pruefen,
                      bool spiegelnErlaubt, bool andereFigurErlaubt)
{
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    TVierecksMethoden m;
    m.vierecksArt = art;
    const TVierecksGroessenMenge erlaubt = m.erlaubteGroessen();
    TErgebnis ergebnis{"keine Lösung"};
    bool gefunden = false;
    for (int lauf = 0; lauf < 4 && !gefunden; ++lauf) {
        TVierecksGroessenArray start;
        for (int i = 0; i < vierecksGroessenAnzahl; ++i)
            start.werte[static_cast<std::size_t>(i)] =
                erlaubt.test(static_cast<std::size_t>(i)) ? 0 : -1;
        start[G::diagonalWinkel] = 0;
        for (G q : vorgaben)
            start[q] = figur[q];
        m.groessenSetzen(start);
        m.ersterDurchlaufQuadratGleichung = (lauf & 1) == 0;
        m.ersterDurchlaufAC = (lauf & 2) == 0;
        m.schritt = 0;
        m.regelListe.clear();
        recorder.meldungen.clear();
        if (m.loesen()) {
            gefunden = stimmtUeberein(m.groessen(), figur, pruefen) ||
                       (spiegelnErlaubt &&
                        stimmtUeberein(m.groessen(), gespiegelt(art, figur), pruefen)) ||
                       (andereFigurErlaubt &&
                        stimmig(art, m.groessen(), pruefen));
            if (!gefunden)
                ergebnis.verweigerung = "andere Figur";
        } else if (!recorder.meldungen.empty()) {
            // A dependency is the path's line beside the box.
            ergebnis.verweigerung = recorder.meldungen.back();
            ergebnis.mitSchritt = m.regelListe.count() > 0;
            if (ergebnis.mitSchritt)
                ergebnis.verweigerung += " | " + zeilenVon(m.regelListe).back();
        } else {
            const std::vector<std::string> weg = zeilenVon(m.regelListe);
            ergebnis.verweigerung = weg.empty() ? "" : weg.back();
        }
    }
    installiereDienste(vorher);
    if (gefunden)
        ergebnis = {};
    return ergebnis;
}

const std::string keinVerfahren = "Für diese Kombination liegt (noch) kein Lösungsverfahren vor";

TEST(DrachenEigenschaften, RandomKitesComeBackFromEverySupportedTriple)
{
    std::mt19937 zufall(6161);
    std::uniform_real_distribution<double> laenge(0.5, 20);
    std::uniform_real_distribution<double> anteil(0.05, 0.95);
    const std::vector<G> mengen = {G::seiteA,  G::seiteB,  G::diagonaleE,
                                   G::diagonaleF, G::winkelA, G::winkelB,
                                   G::winkelC, G::flaecheViereck, G::umfangViereck};
    // The eight triples without a method: each with its dependency or the
    // message box that no method serves it.
    const std::map<std::string, std::string> ungeloest = {
        {"a,b,U", "Die Größen sind nicht unabhängig voneinander, da U=2*(a+b)"},
        {"a,f,alpha",
         "Die drei Größen sind nicht unabhängig voneinander, da sin(alpha/2)=f/(2*a)"},
        {"b,f,gamma",
         "Die drei Größen sind nicht unabhängig voneinander, da sin(gamma/2)=f/(2*b)"},
        {"e,f,A", "Die drei Größen sind nicht unabhängig voneinander, da A=0,5*e*f"},
        {"alpha,beta,gamma",
         "Die drei Größen sind nicht unabhängig voneinander, da alpha+2*beta+gamma=360°"},
        {"alpha,A,U", keinVerfahren},
        {"gamma,A,U", keinVerfahren},
        {"f,beta,U", keinVerfahren},
    };
    // a, b and A give beta by arcsin, of which only the acute value is
    // taken: a kite with an obtuse beta comes back as the other kite of
    // these givens.
    const std::set<std::string> nurSpitzesBeta = {"a,b,A", "a,A,U", "b,A,U"};
    int geloest = 0;
    for (int figurNr = 0; figurNr < 12; ++figurNr) {
        const long double a = laenge(zufall);
        const long double b = laenge(zufall);
        const long double f = 2 * std::fmin(a, b) * anteil(zufall);
        const TVierecksGroessenArray figur = drachenWerte(a, b, f);
        for (const std::vector<G>& vorgaben : kombinationen(mengen, 3)) {
            const std::string name = namen(vorgaben);
            SCOPED_TRACE(name + " a=" + floatToStrStellen(18, a) + " b=" +
                         floatToStrStellen(18, b) + " f=" + floatToStrStellen(18, f));
            // Without a side or an angle at A or C, a and b can change places.
            const bool spiegeln = std::none_of(vorgaben.begin(), vorgaben.end(), [](G q) {
                return q == G::seiteA || q == G::seiteB || q == G::winkelA || q == G::winkelC;
            });
            const TErgebnis e = ausVorgaben(TVierecksArt::drachen, figur, vorgaben, mengen,
                                            spiegeln, nurSpitzesBeta.contains(name));
            const auto it = ungeloest.find(name);
            if (it == ungeloest.end()) {
                EXPECT_EQ(e.verweigerung, "");
                geloest += e.verweigerung.empty();
            } else {
                const bool abhaengig = it->second != keinVerfahren;
                EXPECT_EQ(e.verweigerung, abhaengig ? unendlichViele(it->second) : it->second);
                EXPECT_EQ(e.mitSchritt, abhaengig);
            }
        }
    }
    EXPECT_EQ(geloest, 12 * 76);
}

TEST(TrapezEigenschaften, RandomTrapezoidsComeBackFromEverySupportedTriple)
{
    std::mt19937 zufall(616161);
    std::uniform_real_distribution<double> laenge(0.5, 20);
    std::uniform_real_distribution<double> winkel(5, 175);
    const std::vector<G> mengen = {G::seiteA,  G::seiteB,        G::seiteC,
                                   G::diagonaleE, G::hoeheA,     G::winkelA,
                                   G::flaecheViereck, G::umfangViereck};
    const std::map<std::string, std::string> ungeloest = {
        {"a,b,A", keinVerfahren},
        {"b,c,A", keinVerfahren},
        {"a,A,U", keinVerfahren},
        {"c,A,U", keinVerfahren},
        {"e,ha,A", "e, ha und A sind voneinander abhängig - siehe Lösungstext für die Vorgabe e, "
                   "A und U"},
        {"b,ha,alpha", "Die drei Größen sind nicht unabhängig voneinander, da sin(alpha)=ha/b"},
    };
    int geloest = 0;
    for (int figurNr = 0; figurNr < 12; ++figurNr) {
        const long double a = laenge(zufall);
        const long double alpha = winkel(zufall);
        // The legs short enough for c > 0.
        const long double cosinus = std::cos(alpha * planimetriePi / 180);
        const long double bMax = cosinus > 0.01 ? a / (2 * cosinus) : 20;
        const long double b = std::fmin(20.0L, bMax) * std::uniform_real_distribution<double>(0.05, 0.95)(zufall);
        const TVierecksGroessenArray figur = trapezWerte(a, b, alpha);
        for (const std::vector<G>& vorgaben : kombinationen(mengen, 3)) {
            const std::string name = namen(vorgaben);
            SCOPED_TRACE(name + " a=" + floatToStrStellen(18, a) + " b=" +
                         floatToStrStellen(18, b) + " alpha=" + floatToStrStellen(18, alpha));
            // Without a, c or alpha, a and c can change places.
            const bool spiegeln = std::none_of(vorgaben.begin(), vorgaben.end(), [](G q) {
                return q == G::seiteA || q == G::seiteC || q == G::winkelA;
            });
            // a, b and ha: c = a-2*a1 whenever that is positive.
            const TErgebnis e = ausVorgaben(TVierecksArt::trapez, figur, vorgaben, mengen, spiegeln,
                                            name == "a,b,ha");
            const auto it = ungeloest.find(name);
            if (it == ungeloest.end()) {
                EXPECT_EQ(e.verweigerung, "");
                geloest += e.verweigerung.empty();
            } else {
                const bool abhaengig = it->second != keinVerfahren;
                EXPECT_EQ(e.verweigerung, abhaengig ? unendlichViele(it->second) : it->second);
                EXPECT_EQ(e.mitSchritt, abhaengig);
            }
        }
    }
    EXPECT_EQ(geloest, 12 * 50);
}

// The special figures: the rhombus and the square as kites, a kite with
// beta = 90, the rectangle and the square as trapezoids and a tangential
// trapezoid come back from every triple with a method, except where the
// special shape makes the givens dependent.
TEST(DrachenTrapezEigenschaften, SpecialFiguresComeBack)
{
    const std::vector<G> drachen = {G::seiteA, G::seiteB, G::diagonaleE, G::diagonaleF, G::winkelA,
                                    G::winkelB, G::winkelC, G::flaecheViereck, G::umfangViereck};
    const std::vector<G> trapez = {G::seiteA, G::seiteB, G::seiteC, G::diagonaleE, G::hoeheA,
                                   G::winkelA, G::flaecheViereck, G::umfangViereck};
    const std::set<std::string> drachenOhne = {"a,b,U", "a,f,alpha", "b,f,gamma", "e,f,A",
                                               "alpha,beta,gamma", "alpha,A,U", "gamma,A,U",
                                               "f,beta,U"};
    const std::set<std::string> trapezOhne = {"a,b,A", "b,c,A", "a,A,U", "c,A,U", "e,ha,A",
                                              "b,ha,alpha"};
    // With a = c, alpha is fixed, and b = ha leaves no leg projection a1.
    std::set<std::string> rechteckOhne = trapezOhne;
    rechteckOhne.insert({"a,c,alpha", "b,c,ha", "ha,A,U"});
    // For a = b the biquadratic equation of e, f and beta has a double root,
    // which rounding may turn into none.
    const std::set<std::string> rauteOffen = {"e,f,beta", "e,beta,A", "f,beta,A"};
    const struct {
        TVierecksArt art;
        TVierecksGroessenArray figur;
        const std::set<std::string>& ohne;
    } faelle[] = {
        {TVierecksArt::drachen, drachenWerte(5, 5, 6), drachenOhne},
        {TVierecksArt::drachen, drachenWerte(3, 3, 3 * std::sqrt(2.0L)), drachenOhne},
        {TVierecksArt::drachen, drachenWerte(3, 4, 4.8L), drachenOhne},
        {TVierecksArt::trapez, trapezWerte(6, 4, 90), rechteckOhne},
        {TVierecksArt::trapez, trapezWerte(4, 4, 90), rechteckOhne},
        {TVierecksArt::trapez, trapezWerte(6, 4, 60), trapezOhne},
    };
    for (const auto& f : faelle) {
        const std::vector<G>& mengen = f.art == TVierecksArt::drachen ? drachen : trapez;
        for (const std::vector<G>& vorgaben : kombinationen(mengen, 3)) {
            const std::string name = namen(vorgaben);
            SCOPED_TRACE(name + " a=" + floatToStrStellen(18, f.figur[G::seiteA]));
            const TErgebnis e = ausVorgaben(f.art, f.figur, vorgaben, mengen, true, false);
            const bool raute = f.art == TVierecksArt::drachen &&
                               relativGleich(f.figur[G::seiteA], f.figur[G::seiteB]);
            if (raute && rauteOffen.contains(name))
                continue;
            EXPECT_EQ(e.verweigerung.empty(), !f.ohne.contains(name)) << e.verweigerung;
        }
    }
}

}  // namespace

namespace {

// The output grid of a trapezoid: a b c e ha alpha A U r epsilon. The
// diagonals cross at 118,072487° facing a: epsilon is the acute angle, as
// in every quadrilateral, and the worked solution says how it follows.
TEST(TrapezLoesungsweg, ObtuseTrapezoidFromBothBasesAndTheDiagonal)
{
    TVierecksMethoden m;
    const TVierecksLauf lauf =
        rechnen(m, TVierecksArt::trapez, {{"a", "4"}, {"c", "6"}, {"e", "sqrt(34)"}});
    ASSERT_TRUE(lauf.geloest);
    EXPECT_THAT(lauf.ausgabe, ElementsAre("4", "3,162278", "6", "5,830952", "3", "108,434949", "15",
                                          "16,324555", "61,927513", "3,073181"));
    EXPECT_THAT(lauf.weg, testing::Contains("180°-epsilon=arccos(1-a^2/(2*e1^2))=118,072487°"));
    EXPECT_THAT(lauf.weg, testing::Contains("Also epsilon=61,927513°"));
    EXPECT_THAT(lauf.weg, testing::Contains("Umformung ergibt: ha=sqrt(e^2-((a+c)/2)^2)=3"));
    // the side is named once bracketed in the text, twice only in the square
    EXPECT_THAT(lauf.weg, testing::Contains("Anwendung des Satzes von Pythagoras im Teildreieck aus e, ha und (a+c)/2:"));
    EXPECT_TRUE(lauf.meldungen.empty());
}

// a = b: the kite is a rhombus, solved by the rhombus steps; the kite adds
// its third angle, its area from the diagonals and i = 2*A/U.
TEST(DrachenLoesungsweg, EqualSidesGoTheRhombusWay)
{
    TVierecksMethoden m;
    const TVierecksLauf lauf =
        rechnen(m, TVierecksArt::drachen, {{"a", "5"}, {"b", "5"}, {"beta", "60"}});
    ASSERT_TRUE(lauf.geloest);
    EXPECT_EQ(lauf.weg.at(0), "Da a=b liegt eine Raute vor");
    EXPECT_THAT(lauf.weg, testing::Contains("In einer Raute ergänzen sich benachbarte Winkel zu "
                                            "180°, also alpha=180°-beta=120°"));
    EXPECT_THAT(lauf.weg, testing::Contains("In einer Raute sind gegenüberliegende Winkel gleich "
                                            "groß, also gamma=alpha=120°"));
    EXPECT_THAT(lauf.weg, testing::Contains("Es gilt A=e*f/2=21,650635"));
    EXPECT_THAT(lauf.weg, testing::Contains("i=2*A/U=2,165064"));
    const TVierecksGroessenArray& g = m.groessen();
    EXPECT_TRUE(nahe(g[G::radiusInkreisViereck], 2 * g[G::flaecheViereck] / 20, 1e-15L));
    EXPECT_TRUE(nahe(g[G::diagonaleE], 5, 1e-15L));
    EXPECT_TRUE(nahe(g[G::winkelC], 120, 1e-13L));
}

// b, c and ha fit two trapezoids: a = c+2*a1 first, a = c-2*a1 on the next
// "Berechne", and editing a cell starts again with the first.
TEST(TrapezAlternation, LegTopAndHeightOfferBothBases)
{
    TVierecksMethoden m;
    const std::map<std::string, std::string> zellen = {{"b", "5"}, {"c", "10"}, {"ha", "4"}};
    TVierecksLauf lauf = rechnen(m, TVierecksArt::trapez, zellen);
    ASSERT_TRUE(lauf.geloest);
    EXPECT_EQ(lauf.ausgabe[0], "16");
    EXPECT_THAT(lauf.weg, testing::Contains("a=c+2*a1=16"));
    EXPECT_THAT(lauf.weg, testing::Contains("Eine 2. Lösung ist a=c-2*a1=4 (wird bei erneuter "
                                            "Berechnung gewählt)"));
    EXPECT_THAT(lauf.memo,
                testing::Contains("Bei erneuter Berechnung wird ein anderer Lösungsweg eingeschlagen"));
    lauf = rechnen(m, TVierecksArt::trapez, zellen);
    EXPECT_EQ(lauf.ausgabe[0], "4");
    EXPECT_THAT(lauf.weg, testing::Contains("a=c-2*a1=4"));
    lauf = rechnen(m, TVierecksArt::trapez, zellen);
    EXPECT_EQ(lauf.ausgabe[0], "16");
    rechnen(m, TVierecksArt::trapez, zellen);
    m.umschalterZuruecksetzen();
    EXPECT_EQ(rechnen(m, TVierecksArt::trapez, zellen).ausgabe[0], "16");
    // Without room for the second (c <= 2*a1) nothing is offered.
    m.umschalterZuruecksetzen();
    lauf = rechnen(m, TVierecksArt::trapez, {{"b", "5"}, {"c", "6"}, {"ha", "4"}});
    EXPECT_EQ(lauf.ausgabe[0], "12");
    EXPECT_TRUE(lauf.memo.empty());
    EXPECT_EQ(rechnen(m, TVierecksArt::trapez, {{"b", "5"}, {"c", "6"}, {"ha", "4"}}).ausgabe[0],
              "12");
}

// Each refusal: in a message box (box), or as the last line of the path
// under the general message. Givens that depend on each other: the
// dependency is the path's line, and the box says that infinitely many
// figures fit them (passt) or that they break it (bricht).
TEST(DrachenTrapezVerweigerung, EachRefusalWithItsKind)
{
    const std::string box = "box";
    const std::string passt = "passt";
    const std::string bricht = "bricht";
    const TVierecksArt P = TVierecksArt::parallelogramm;
    const TVierecksArt D = TVierecksArt::drachen;
    const TVierecksArt T = TVierecksArt::trapez;
    const struct {
        TVierecksArt art;
        std::map<std::string, std::string> zellen;
        std::string wie;
        std::string text;
    } faelle[] = {
        {D, {{"a", "2"}, {"b", "3"}, {"e", "5"}}, box,
         "a, b und e bilden kein Dreieck, da die Summe zweier Seitenlängen nicht immer größer als "
         "die dritte Seitenlänge ist"},
        {D, {{"a", "2"}, {"b", "3"}, {"A", "6,5"}}, box, "A muss kleiner als a*b=6 sein"},
        {D, {{"a", "2"}, {"b", "3"}, {"f", "4"}}, "", "a und b müssen beide größer als f/2 sein"},
        {D, {{"a", "5"}, {"e", "3"}, {"f", "6"}}, "", "e muss größer als e1 sein"},
        {D, {{"b", "5"}, {"e", "3"}, {"f", "6"}}, "", "e muss größer als e2 sein"},
        {D, {{"e", "4"}, {"A", "10"}, {"U", "8"}}, box, "U muss von 2*e verschieden sein"},
        {D, {{"e", "4"}, {"alpha", "120"}, {"U", "4"}}, "",
         "Da der Faktor vor a 0 ist, gibt es keine Lösung"},
        {D, {{"e", "4"}, {"gamma", "120"}, {"U", "4"}}, "",
         "Da der Faktor vor b 0 ist, gibt es keine Lösung"},
        {D, {{"alpha", "170"}, {"beta", "100"}, {"A", "3"}}, box,
         "Die Winkelsumme 2*beta+alpha übersteigt 360°"},
        {D, {{"a", "5"}, {"U", "10"}, {"alpha", "60"}}, "",
         "Der Umfang muss größer als das Doppelte der Seite a sein"},
        // (side, f, beta): the other part of beta must be acute.
        {D, {{"a", "5"}, {"f", "6"}, {"beta", "150"}}, "",
         "Da beta1 nicht kleiner als 90° ist, existiert keine Lösung"},
        {D, {{"b", "5"}, {"f", "6"}, {"beta", "150"}}, "",
         "Da beta2 nicht kleiner als 90° ist, existiert keine Lösung"},
        // U no longer than e: the linear equation gives a negative side.
        {D, {{"e", "6"}, {"alpha", "120"}, {"U", "10"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für a"},

        {T, {{"a", "4"}, {"c", "4"}, {"alpha", "80"}}, bricht,
         "Wegen a=c liegt ein Rechteck vor und daher ist alpha nicht unabhängig von den beiden "
         "anderen Größen"},
        {T, {{"a", "4"}, {"c", "6"}, {"alpha", "90"}}, box,
         "Da a und c verschieden sind, kann alpha nicht 90° sein"},
        {T, {{"a", "6"}, {"c", "4"}, {"alpha", "100"}}, box,
         "Da a größer als c ist, kann alpha nicht stumpfwinklig sein"},
        {T, {{"a", "4"}, {"c", "6"}, {"alpha", "80"}}, box,
         "Da a kleiner als c ist, kann alpha nicht spitzwinklig sein"},
        {T, {{"b", "4"}, {"ha", "4"}, {"alpha", "90"}}, passt,
         "Da ein Rechteck vorliegt, sind die drei Größen nicht unabhängig voneinander (b=ha)"},
        {T, {{"b", "4"}, {"ha", "3"}, {"alpha", "90"}}, bricht,
         "Da ein Rechteck vorliegt, sind die drei Größen nicht unabhängig voneinander (b=ha)"},
        // e^2 = (A/ha)^2 + ha^2 in the isosceles trapezoid.
        {T, {{"e", "5"}, {"ha", "3"}, {"A", "12"}}, passt,
         "e, ha und A sind voneinander abhängig - siehe Lösungstext für die Vorgabe e, A und U"},
        {T, {{"e", "5"}, {"ha", "3"}, {"A", "13"}}, bricht,
         "e, ha und A sind voneinander abhängig - siehe Lösungstext für die Vorgabe e, A und U"},
        {D, {{"a", "2"}, {"b", "3"}, {"U", "11"}}, bricht,
         "Die Größen sind nicht unabhängig voneinander, da U=2*(a+b)"},
        {D, {{"e", "4"}, {"f", "3"}, {"A", "6"}}, passt,
         "Die drei Größen sind nicht unabhängig voneinander, da A=0,5*e*f"},
        {D, {{"alpha", "100"}, {"beta", "80"}, {"gamma", "90"}}, bricht,
         "Die drei Größen sind nicht unabhängig voneinander, da alpha+2*beta+gamma=360°"},
        {P, {{"a", "4"}, {"ha", "3"}, {"A", "12,5"}}, bricht,
         "a, ha und A sind nicht unabhängig voneinander, da A=a*ha"},
        {P, {{"e", "5"}, {"f", "4"}, {"alpha", "90"}}, bricht,
         "Da alpha ein rechter Winkel ist, sind f und e nicht unabhängig voneinander"},
        {P, {{"e", "5"}, {"f", "5"}, {"alpha", "80"}}, bricht,
         "Da die Diagonalen gleich lang sind, liegt ein Rechteck vor, daher sind e, f und alpha "
         "nicht unabhängig voneinander"},
        {P, {{"e", "5"}, {"f", "5"}, {"alpha", "90"}}, passt,
         "Da die Diagonalen gleich lang sind, liegt ein Rechteck vor, daher sind e, f und alpha "
         "nicht unabhängig voneinander"},
        {T, {{"a", "10"}, {"alpha", "60"}, {"U", "10"}}, box, "Der Umfang muss größer als a sein"},
        {T, {{"c", "10"}, {"alpha", "60"}, {"U", "9"}}, box, "Der Umfang muss größer als c sein"},
        {T, {{"b", "5"}, {"A", "10"}, {"U", "10"}}, box, "Der Umfang muss größer als 2*b sein"},
        {T, {{"e", "3"}, {"ha", "3"}, {"U", "20"}}, box, "Die Diagonale muss größer als die Höhe sein"},
        {T, {{"e", "5"}, {"alpha", "90"}, {"U", "10"}}, box, "e muss kleiner als der halbe Umfang sein"},
        {T, {{"b", "2"}, {"e", "3"}, {"U", "12"}}, "",
         "Da der Wert unter der Wurzel nicht positiv ist, führen die angegebene Daten zu keiner "
         "Lösung"},
        {T, {{"b", "2"}, {"e", "3"}, {"U", "4"}}, box, "Der Umfang muss größer als 2*b sein"},
        {T, {{"ha", "2"}, {"A", "10"}, {"U", "8"}}, "",
         "Die gegebenen Werte ergeben einen nicht positiven Wert für b"},
        {T, {{"ha", "2"}, {"A", "10"}, {"U", "12"}}, "",
         "Die gegebenen Werte führen auf einen unzulässigen Wert für b (b muss größer als ha sein)."},
        {T, {{"b", "5"}, {"ha", "4"}, {"A", "8"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für c"},
        {T, {{"a", "4"}, {"alpha", "60"}, {"A", "10"}}, "",
         "Die Diskriminante hat den Wert d=-1,773503, also existiert keine Lösung"},
        {T, {{"a", "5"}, {"b", "4"}, {"ha", "5"}}, "",
         "Um a1 zu berechnen, muss b größer als ha=5 sein (in einem rechtwinkligen Dreieck ist die "
         "Hypotenuse größer als eine Kathete)"},
        // U no more than twice the base: no legs fit (and U = 2*a divided
        // by zero).
        {T, {{"a", "5"}, {"ha", "2"}, {"U", "10"}}, box, "Der Umfang muss größer als 2*a sein"},
        {T, {{"c", "5"}, {"ha", "2"}, {"U", "8"}}, box, "Der Umfang muss größer als 2*c sein"},
        // Sides the reductions derive must be positive.
        {T, {{"a", "4"}, {"b", "3"}, {"alpha", "30"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für c"},
        {T, {{"a", "6"}, {"ha", "2"}, {"A", "5"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für c"},
        {T, {{"c", "6"}, {"ha", "2"}, {"A", "5"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für a"},
        {T, {{"b", "4"}, {"alpha", "30"}, {"A", "3"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für c"},
        {T, {{"b", "4"}, {"alpha", "120"}, {"U", "9"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für a"},
        {T, {{"e", "5"}, {"A", "12"}, {"U", "4"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für b"},
        {T, {{"c", "6"}, {"alpha", "120"}, {"U", "10"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für b"},
        // The larger root b = 14 leaves a+c = U-2*b negative (the next run
        // takes b = 6).
        {T, {{"e", "5"}, {"ha", "3"}, {"U", "20"}}, "",
         "Der Lösungsweg führt zu einem nicht positiven Wert für a+c"},
    };
    for (const auto& f : faelle) {
        std::string vorgaben;
        for (const auto& [symbol, wert] : f.zellen)
            vorgaben += symbol + "=" + wert + " ";
        SCOPED_TRACE(vorgaben + f.text);
        TVierecksMethoden m;
        const TVierecksLauf lauf = rechnen(m, f.art, f.zellen);
        EXPECT_FALSE(lauf.geloest);
        if (f.wie == box) {
            EXPECT_THAT(lauf.meldungen, ElementsAre(f.text));
        } else if (f.wie == passt || f.wie == bricht) {
            EXPECT_THAT(lauf.meldungen,
                        ElementsAre(f.wie == passt ? "Es gibt unendlich viele Lösungen"
                                                   : f.text + "; die gegebenen Werte erfüllen "
                                                              "diese Beziehung nicht, daher "
                                                              "existiert keine Lösung"));
            EXPECT_THAT(lauf.weg, ElementsAre(f.text));
        } else {
            EXPECT_THAT(lauf.meldungen, ElementsAre(keineLoesungMeldungText));
            ASSERT_FALSE(lauf.weg.empty());
            EXPECT_EQ(lauf.weg.back(), f.text);
        }
    }
}

}  // namespace

namespace {

// The first run already fits the givens: a known alpha (or the perimeter)
// decides on which side of the base the legs' feet lie, where a rule
// without alpha would take c = a-2*a1 (or alternate) and show a
// trapezoid whose alpha or U is not the given one.
TEST(TrapezLoesungsweg, AKnownAngleOrPerimeterDecidesTheOtherBase)
{
    // b = 5, ha = 4, a1 = 3.
    const std::string spitz = "53,13010235415598";
    const std::string stumpf = "126,86989764584402";
    const struct {
        std::map<std::string, std::string> zellen;
        std::string a, c;
    } faelle[] = {
        {{{"a", "10"}, {"ha", "4"}, {"alpha", stumpf}}, "10", "16"},
        {{{"a", "10"}, {"ha", "4"}, {"alpha", spitz}}, "10", "4"},
        {{{"c", "16"}, {"ha", "4"}, {"alpha", stumpf}}, "10", "16"},
        {{{"c", "4"}, {"ha", "4"}, {"alpha", spitz}}, "10", "4"},
        {{{"a", "10"}, {"ha", "4"}, {"U", "36"}}, "10", "16"},
        {{{"a", "10"}, {"ha", "4"}, {"U", "24"}}, "10", "4"},
        {{{"c", "16"}, {"ha", "4"}, {"U", "36"}}, "10", "16"},
    };
    for (const auto& f : faelle) {
        TVierecksMethoden m;
        const TVierecksLauf lauf = rechnen(m, TVierecksArt::trapez, f.zellen);
        SCOPED_TRACE(f.zellen.begin()->first + " " + f.a + " " + f.c);
        ASSERT_TRUE(lauf.geloest);
        EXPECT_EQ(lauf.ausgabe[0], f.a);
        EXPECT_EQ(lauf.ausgabe[1], "5");
        EXPECT_EQ(lauf.ausgabe[2], f.c);
    }
}

// alpha = gamma with U: the kite is a rhombus with a = U/4 (the general
// equation would divide by cos(gamma)-cos(alpha) = 0).
TEST(DrachenLoesungsweg, EqualAnglesAtAAndCWithThePerimeterMakeARhombus)
{
    for (const auto& zellen : {std::map<std::string, std::string>{{"alpha", "70"}, {"gamma", "70"}, {"U", "20"}},
                               std::map<std::string, std::string>{{"alpha", "70"}, {"beta", "110"}, {"U", "20"}}}) {
        TVierecksMethoden m;
        const TVierecksLauf lauf = rechnen(m, TVierecksArt::drachen, zellen);
        ASSERT_TRUE(lauf.geloest);
        EXPECT_THAT(lauf.weg,
                    testing::Contains("Da alpha=gamma, ist der Drachen eine Raute, also a=U/4=5"));
        EXPECT_THAT(lauf.weg, testing::Contains("Da a=b liegt eine Raute vor"));
        EXPECT_EQ(lauf.ausgabe[0], "5");
        EXPECT_EQ(lauf.ausgabe[1], "5");
        EXPECT_TRUE(lauf.meldungen.empty());
    }
}

// A degenerate kite and a tangential trapezoid are told by their values,
// relative to them, at every size: alpha = 180° within rounding (a = 3,
// b = 5, e = 4), not 179,99999°; a + c = 2*b, not 6 + 2 = 2*(4 + 10^(-12)).
TEST(DrachenTrapezSonderfaelle, DegenerateKiteAndTangentialTrapezoidByTheirValues)
{
    const auto hat = [](const std::vector<std::string>& zeilen, const std::string& teil) {
        return std::any_of(zeilen.begin(), zeilen.end(),
                           [&](const std::string& z) { return z.find(teil) != std::string::npos; });
    };
    for (const std::string e : {"E-9", "", "E12"}) {
        SCOPED_TRACE(e);
        TVierecksMethoden m;
        TVierecksLauf lauf =
            rechnen(m, TVierecksArt::drachen, {{"a", "3" + e}, {"b", "5" + e}, {"e", "4" + e}});
        ASSERT_TRUE(lauf.geloest);
        EXPECT_TRUE(hat(lauf.weg, "Der Drachen ist zu einem Dreieck entartet"));
        lauf = rechnen(m, TVierecksArt::trapez, {{"a", "6" + e}, {"b", "4" + e}, {"c", "2" + e}});
        ASSERT_TRUE(lauf.geloest);
        EXPECT_TRUE(hat(lauf.memo, "Tangentenviereck"));
        lauf = rechnen(m, TVierecksArt::trapez,
                       {{"a", "6" + e}, {"b", "(4+1E-12)*1" + e}, {"c", "2" + e}});
        ASSERT_TRUE(lauf.geloest);
        EXPECT_FALSE(hat(lauf.memo, "Tangentenviereck"));
        EXPECT_FALSE(hat(lauf.weg, "Tangentenviereck"));
    }
    TVierecksMethoden m;
    const TVierecksLauf lauf =
        rechnen(m, TVierecksArt::drachen, {{"a", "3"}, {"b", "5"}, {"alpha", "179,99999"}});
    ASSERT_TRUE(lauf.geloest);
    EXPECT_FALSE(hat(lauf.weg, "entartet"));
    EXPECT_FALSE(hat(lauf.memo, "entartet"));
}

// The notes under "Sonderfälle" after a solved kite or trapezoid.
TEST(DrachenTrapezSonderfaelle, NotesOfTheRoots)
{
    const struct {
        TVierecksArt art;
        std::map<std::string, std::string> zellen;
        std::vector<std::string> memo;
    } faelle[] = {
        // beta = 90: A, B, C, D lie on the Thales circle over e.
        {TVierecksArt::drachen, {{"a", "3"}, {"b", "4"}, {"beta", "90"}},
         {"Da beta=90°, existiert ein Umkreis mit dem Radius r=e/2=2,500000"}},
        // The acute beta from a, b and A makes a dart here: the obtuse
        // beta's convex kite comes first.
        {TVierecksArt::drachen, {{"a", "3"}, {"b", "8"}, {"A", "12"}}, {}},
        {TVierecksArt::trapez, {{"a", "6"}, {"b", "4"}, {"c", "2"}},
         {"Das Trapez ist ein Tangentenviereck (a+c=2*b).",
          "Folglich existiert ein Inkreis mit dem Radius i=1,732051"}},
        {TVierecksArt::trapez, {{"a", "3"}, {"b", "3"}, {"c", "3"}},
         {"Da das Trapez ein Quadrat ist, existiert ein Inkreis mit dem Radius i=a/2=1,500000"}},
        {TVierecksArt::trapez, {{"a", "6"}, {"b", "3"}, {"c", "2"}}, {}},
    };
    for (const auto& f : faelle) {
        TVierecksMethoden m;
        const TVierecksLauf lauf = rechnen(m, f.art, f.zellen);
        ASSERT_TRUE(lauf.geloest);
        EXPECT_EQ(lauf.memo, f.memo);
    }
    // The dart is the next run's figure.
    TVierecksMethoden drachen;
    rechnen(drachen, TVierecksArt::drachen, {{"a", "3"}, {"b", "8"}, {"A", "12"}});
    EXPECT_EQ(rechnen(drachen, TVierecksArt::drachen, {{"a", "3"}, {"b", "8"}, {"A", "12"}}).memo,
              std::vector<std::string>{
                  "Die Daten ergeben keinen konvexen Drachen - es existiert also kein Inkreis."});
    TVierecksMethoden m;
    const TVierecksLauf lauf =
        rechnen(m, TVierecksArt::trapez, {{"a", "3"}, {"b", "3"}, {"c", "3"}});
    EXPECT_EQ(lauf.weg.at(0), "Da a=b=c liegt ein Quadrat vor");
    EXPECT_EQ(rechnen(m, TVierecksArt::trapez, {{"a", "3"}, {"b", "2"}, {"c", "3"}}).weg.at(0),
              "Da a=c liegt ein Rechteck vor");
}

}  // namespace

}  // namespace test_viereckunit_drachenTrapezTest
