// Every solid answers alike at every size: each set of quantities that the
// tab's input rows accept and solve for a solid of size 1 is solved for the
// same solid scaled by 10^(-9), 10^(-3), 10^6 and 10^12, with every length
// scaled by s, every area by s^2, every volume by s^3 and every angle the
// same; a set refused at size 1 is refused at every size. The sets are
// generated from the input rows of each solid, typed as a teacher would
// type them (15 significant digits, the scale in the exponent). The worked
// solutions at size 1 keep the writing rules of every worked line
// (computed angles in degrees with "°", blanks, "*").

#include "stereometry/stereometrieKoerper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/numbertext.h"
#include "stereometrieTestHilfe.h"
#include "tests/loesungswegRegeln.h"

namespace test_groessenUnabhaengigkeitTest {

namespace {

using B = TBerechnungStereometrie;

// A solid calculator seen through what the tab does with it: read the
// input grid, solve, and the values of the first and (where there is one)
// the second solution, in the order of the output rows.
struct TLauf {
    std::function<std::string(const TStereometrieGitter&)> lesen;
    std::function<bool()> loesen;
    std::function<std::vector<long double>()> erste;
    std::function<std::vector<long double>()> zweite;
    std::function<void(TStereometrieGitter&)> ausgeben;
    std::function<std::vector<std::string>()> loesungsweg;
};

template <class M, class Lesen>
TLauf lauf(std::shared_ptr<M> m, Lesen lesen)
{
    TLauf l;
    l.lesen = [m, lesen](const TStereometrieGitter& g) { return lesen(*m, g); };
    l.loesen = [m] {
        m->schritt = 0;
        m->regelListe.clear();
        return m->loesen();
    };
    l.erste = [m] { return std::vector<long double>(m->ziel.begin(), m->ziel.end()); };
    l.zweite = [m]() -> std::vector<long double> {
        if constexpr (requires { m->zweiteLoesung(); })
            if (m->zweiteLoesung())
                return {m->ziel2.begin(), m->ziel2.end()};
        return {};
    };
    l.ausgeben = [m](TStereometrieGitter& g) { m->ausgabeGroessenArray(g); };
    l.loesungsweg = [m] { return zeilenVon(m->regelListe); };
    return l;
}

template <class M>
TLauf lauf()
{
    return lauf(std::make_shared<M>(),
                [](M& m, const TStereometrieGitter& g) { return m.tryStringGridEingabeToGroessenArray(g); });
}

template <class M>
TLauf laufMitSeiten(int n)
{
    return lauf(std::make_shared<M>(),
                [n](M& m, const TStereometrieGitter& g) { return m.tryStringGridEingabeToGroessenArray(g, n); });
}

TLauf platonLauf(TPlatonArt art)
{
    return lauf(std::make_shared<TPlatonMethoden>(), [art](TPlatonMethoden& m, const TStereometrieGitter& g) {
        m.platonArt = art;
        return m.tryStringGridEingabeToGroessenArray(g);
    });
}

// The power of the length a quantity has, from its row caption: 0 for an
// angle, 2 for an area, 3 for a volume, 1 for a length.
int dimension(const std::string& caption)
{
    if (caption.ends_with("°"))
        return 0;
    if (caption.find("olumen") != std::string::npos)
        return 3;
    const std::string wort = caption.substr(0, caption.find(' '));
    for (const char* flaeche : {"Oberfläche", "Grundfläche", "Deckfläche", "Mantel", "Seitenfläche", "Kappe",
                                "Kappenfläche", "Kegelmantel"})
        if (wort == flaeche)
            return 2;
    return 1;
}

// A value as typed: 15 significant digits with a decimal comma, the power
// of ten of the scale added to its exponent ("4,94974746830583E-9").
std::string getippt(long double wert, int zehnerPotenz)
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.14Le", wert);
    std::string text = puffer;
    const std::size_t e = text.find('e');
    std::string mantisse = text.substr(0, e);
    for (char& c : mantisse)
        if (c == '.')
            c = ',';
    const int exponent = std::stoi(text.substr(e + 1)) + zehnerPotenz;
    return mantisse + "E" + std::to_string(exponent);
}

// Agreement within a few units of the 15th significant digit.
bool nahe(long double ist, long double soll)
{
    if (soll == 0)
        return ist == 0;
    const long double stelle = std::pow(10.0L, std::floor(std::log10(std::fabs(soll))) - 14);
    return std::fabs(ist - soll) <= 3 * stelle;
}

// A shown number has at most 15 significant digits: the digits of its
// mantissa, leading zeros not counted.
int gezeigteStellen(const std::string& text)
{
    const std::string mantisse = text.substr(0, text.find('*'));
    int stellen = 0;
    bool begonnen = false;
    for (char c : mantisse) {
        if (c < '0' || c > '9')
            continue;
        begonnen = begonnen || c != '0';
        if (begonnen)
            ++stellen;
    }
    return stellen;
}

// A refusal names the reason its worked solution found: where the steps
// find the quantities dependent, the message says so too.
void wahrerGrund(const std::string& meldung, const std::vector<std::string>& weg)
{
    bool abhaengig = false;
    for (const std::string& z : weg)
        abhaengig = abhaengig || z.find("nicht unabhängig") != std::string::npos;
    if (abhaengig) {
        EXPECT_NE(meldung.find("unabhängig"), std::string::npos) << meldung;
    }
}

struct TKoerper {
    const char* name;
    B art;
    int anzahl;
    std::function<TLauf()> neu;
    // The quantities typed for the solid of size 1 from which every set is
    // taken, by input row.
    std::map<int, std::string> muster;
};

std::vector<TKoerper> alleKoerper()
{
    std::vector<TKoerper> k = {
        {"Würfel", B::berechneWuerfelGroessen, 1, lauf<TWuerfelMethoden>, {{0, "1,3"}}},
        {"Quader", B::berechneQuaderGroessen, 3, lauf<TQuaderMethoden>, {{0, "1,5"}, {1, "2,5"}, {2, "4"}}},
        {"Rechteckspyramide", B::berechneRPyramidenGroessen, 3, lauf<TRPyramidenMethoden>,
         {{0, "3"}, {1, "2"}, {2, "4"}}},
        {"Rechteckspyramidenstumpf", B::berechneRStumpfGroessen, 4, lauf<TRStumpfMethoden>,
         {{0, "6"}, {1, "4"}, {2, "3"}, {4, "5"}}},
        {"Zylinder", B::berechneZylinderGroessen, 2, lauf<TZylinderMethoden>, {{0, "1,5"}, {1, "4"}}},
        {"Kegel", B::berechneKegelGroessen, 2, lauf<TKegelMethoden>, {{0, "3"}, {1, "4,5"}}},
        {"Kegelstumpf", B::berechneKegelstumpfGroessen, 3, lauf<TKegelStumpfMethoden>,
         {{0, "3"}, {1, "2"}, {2, "4"}}},
        {"Kugel", B::berechneKugelGroessen, 1, lauf<TKugelMethoden>, {{0, "1,5"}}},
        {"Kugelsegment", B::berechneKugelsegmentGroessen, 2, lauf<TKugelSegmentMethoden>, {{0, "5"}, {2, "2"}}},
        {"Kugelsektor", B::berechneKugelSektorGroessen, 2, lauf<TKugelSektorMethoden>, {{0, "5"}, {2, "2"}}},
        {"Kugelzone", B::berechneKugelZonenGroessen, 3, lauf<TKugelZonenMethoden>,
         {{0, "5"}, {1, "4"}, {2, "3"}}},
    };
    for (int n : {3, 4, 5, 6, 12}) {
        k.push_back({"Prisma", B::berechnePrismenGroessen, 2, [n] { return laufMitSeiten<TPrismenMethoden>(n); },
                     {{0, "2"}, {1, "5"}}});
        k.push_back({"Pyramide", B::berechnePyramidenGroessen, 2,
                     [n] { return laufMitSeiten<TPyramidenMethoden>(n); }, {{0, "2"}, {1, "5"}}});
        k.push_back({"Pyramidenstumpf", B::berechnePyramidenStumpfGroessen, 3,
                     [n] { return laufMitSeiten<TPyramidenStumpfMethoden>(n); }, {{0, "4"}, {1, "2"}, {2, "3"}}});
    }
    for (TPlatonArt art : {TPlatonArt::plTetraeder, TPlatonArt::plHexaeder, TPlatonArt::plOktaeder,
                           TPlatonArt::plDodekaeder, TPlatonArt::plIkosaeder})
        k.push_back({"Platonischer Körper", B::berechnePlatonGroessen, 1, [art] { return platonLauf(art); },
                     {{0, "2"}}});
    return k;
}

class GroessenUnabhaengigkeit : public KoerperTest {
protected:
    static void SetUpTestSuite() { guiAnwendung(); }
};

TEST_F(GroessenUnabhaengigkeit, EverySetSolvedAtSizeOneIsSolvedAtEverySize)
{
    int geloest = 0;
    for (const TKoerper& koerper : alleKoerper()) {
        SCOPED_TRACE(koerper.name);
        const TStereometrieZeilen zeilen = TStereometrieMethoden::zeilenNamen(koerper.art);
        TLauf l = koerper.neu();
        const TTestGitter musterGitter = eingabeGitter(koerper.art, koerper.muster);
        ASSERT_EQ(l.lesen(musterGitter), "");
        ASSERT_TRUE(l.loesen()) << (recorder.meldungen.empty() ? "" : recorder.meldungen.back());
        const std::vector<long double> solid = l.erste();

        for (const std::vector<std::size_t>& wahl :
             kombinationen(zeilen.eingabe.size(), static_cast<std::size_t>(koerper.anzahl))) {
            // The set typed at the scale 10^k, and the values and messages
            // the tab shows for it.
            struct TErgebnis {
                bool geloest = false;
                std::vector<long double> erste;
                std::vector<long double> zweite;
                std::vector<std::string> texte;
                std::string meldung;
                std::vector<std::string> weg;
            };
            const auto rechnen = [&](int k) {
                std::map<int, std::string> werte;
                for (std::size_t g : wahl)
                    werte[static_cast<int>(g)] = getippt(solid[g], k * dimension(zeilen.eingabe[g]));
                TErgebnis e;
                recorder.meldungen.clear();
                if (!l.lesen(eingabeGitter(koerper.art, werte)).empty())
                    return e;
                e.geloest = l.loesen();
                e.meldung = recorder.meldungen.empty() ? "" : recorder.meldungen.back();
                e.weg = l.loesungsweg();
                if (e.geloest) {
                    e.erste = l.erste();
                    e.zweite = l.zweite();
                    TTestGitter aus(static_cast<int>(zeilen.ausgabe.size()));
                    l.ausgeben(aus);
                    e.texte = aus.spalte(1);
                }
                return e;
            };
            std::string satz;
            for (std::size_t g : wahl)
                satz += zeilen.eingabe[g] + " ";
            SCOPED_TRACE(satz);
            const TErgebnis eins = rechnen(0);
            for (const std::string& z : eins.weg)
                EXPECT_EQ(loesungswegRegeln::verletzteRegel(z), "") << z;
            if (eins.geloest)
                ++geloest;
            else
                wahrerGrund(eins.meldung, eins.weg);
            for (const int k : {-9, -3, 6, 12}) {
                SCOPED_TRACE("10^" + std::to_string(k));
                const TErgebnis e = rechnen(k);
                EXPECT_EQ(e.geloest, eins.geloest) << e.meldung;
                if (e.geloest != eins.geloest)
                    continue;
                if (!e.geloest) {
                    wahrerGrund(e.meldung, e.weg);
                    continue;
                }
                EXPECT_EQ(e.zweite.size(), eins.zweite.size());
                if (e.zweite.size() != eins.zweite.size())
                    continue;
                const auto vergleichen = [&](const std::vector<long double>& ist,
                                             const std::vector<long double>& soll) {
                    for (std::size_t i = 0; i < soll.size() && i < zeilen.ausgabe.size(); ++i) {
                        const long double skala =
                            std::pow(10.0L, static_cast<long double>(k * dimension(zeilen.ausgabe[i])));
                        EXPECT_TRUE(nahe(ist[i] / skala, soll[i]))
                            << zeilen.ausgabe[i] << ": " << termZahlText(ist[i] / skala) << " statt "
                            << termZahlText(soll[i]);
                    }
                };
                vergleichen(e.erste, eins.erste);
                vergleichen(e.zweite, eins.zweite);
                for (const std::string& t : e.texte) {
                    EXPECT_LE(gezeigteStellen(t), 15) << t;
                    EXPECT_FALSE(zeigtNichtEndlicheZahl(t)) << t;
                }
            }
        }
    }
    // The sets are not all refused (a reader that refused everything would
    // pass the comparison).
    EXPECT_GT(geloest, 1000);
}

}  // namespace

}  // namespace test_groessenUnabhaengigkeitTest
