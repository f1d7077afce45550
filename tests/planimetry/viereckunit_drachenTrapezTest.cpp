// Convex kites and isosceles trapezoids: random figures come back from
// every supported triple of their quantities, the worked examples, and
// each refusal with its kind (message box or last line of the path).

#include <cmath>
#include <map>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/planimetry/viereckTestHilfen.h"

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
            ergebnis.verweigerung = recorder.meldungen.back();
            ergebnis.mitSchritt = m.regelListe.count() > 0;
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
    // The eight triples without a method: each with its exact message box.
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
                EXPECT_EQ(e.verweigerung, it->second);
                EXPECT_FALSE(e.mitSchritt);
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
        {"b,ha,alpha", "Die drei Größen nicht unabhängig voneinander,da sin(alpha)=ha/b"},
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
                EXPECT_EQ(e.verweigerung, it->second);
                EXPECT_FALSE(e.mitSchritt);
            }
        }
    }
    EXPECT_EQ(geloest, 12 * 50);
}

}  // namespace
