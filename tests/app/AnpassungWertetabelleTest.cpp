// Fit terms typed back: each term the "Anpassungskurven" task shows, typed
// into the value table of the analysis tab, gives the deviation shown
// beside it and is the least-squares fit of its kind, for data near 0 and
// near the years 2000 and -2000.

#include "programmMitDiensten.h"

#include "calculus/ui/analysisTab.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace test_AnpassungWertetabelleTest {

namespace {

class AnpassungWertetabelleTest : public ProgrammMitDienstenTest {
protected:
    void menuePunkt(QMenu* menue, const char* name)
    {
        QAction* a = menue->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }

    // The pairs typed into "Anpassungskurven", the fits computed.
    void anpassen(const std::vector<std::pair<long double, std::string>>& paare)
    {
        menuePunkt(form().MenueTermeBestimmen, "Anpassungskurven");
        TBestimmenTab& t = *form().TabSheetTermeBestimmen;
        t.SpinEditAnpassung->setValue(static_cast<int>(paare.size()));
        t.SpinEditAnpassungChange();
        t.SpinEditAnpassungPolynomGrad->setValue(3);
        for (std::size_t i = 0; i < paare.size(); ++i) {
            t.StringGridAnpassung->setCells(0, static_cast<int>(i) + 1, QString::fromStdString(allgemeinerZahlText(paare[i].first)));
            t.StringGridAnpassung->setCells(1, static_cast<int>(i) + 1, QString::fromStdString(paare[i].second));
        }
        t.findChild<QPushButton*>(QStringLiteral("BitBtnTermeBestimmenBerechne"))->click();
    }

    // The values of the term in the value table from von to bis in steps of
    // 1, the term taken as typed ("Nicht Umformen": the simplifier would
    // multiply out the powers of (x-2004)).
    std::vector<long double> wertetabelle(const std::string& term, long double von, long double bis)
    {
        menuePunkt(form().MenueAnalysis, "Wertetabelle");
        TAnalysisTab& a = *form().TabSheetAnalysis;
        a.RadioButtonFunktionTermNichtUmformen->click();
        const auto tippen = [&a](const char* name, const std::string& text) {
            a.findChild<TLabeledEdit*>(QLatin1String(name))->setText(QString::fromStdString(text));
        };
        tippen("LabeledEditFunktion", term);
        tippen("LabeledEditWertetabelleVon", allgemeinerZahlText(von));
        tippen("LabeledEditWertetabelleBis", allgemeinerZahlText(bis));
        tippen("LabeledEditWertetabelleSchritt", "1");
        a.BitBtnAnalysisBerechne->click();
        std::vector<long double> werte;
        for (int r = 1; r < a.StringGridWertetabelle->rowCount(); ++r) {
            long double w = 0;
            EXPECT_TRUE(zahlAusText(a.StringGridWertetabelle->cells(1, r).toStdString(), w))
                << a.StringGridWertetabelle->cells(1, r).toStdString() << " in " << term;
            werte.push_back(w);
        }
        return werte;
    }
};

// One fit kind: the row of the tab, the transformation g of the y values
// in which it fits a line (a cubic) by least squares, and the functions
// h_j of x the residuals of g are orthogonal to.
struct TFitArt {
    int zeile;
    const char* name;
    std::function<long double(long double y, long double c)> g;        // c: the logistic's limit
    std::function<long double(long double f, long double c)> gStrich;  // |dg/df|
    std::function<std::vector<long double>(long double x, long double mitte)> h;
};

const TFitArt fitArten[] = {
    {1, "exponentiell", [](long double y, long double) { return std::log(y); },
     [](long double f, long double) { return 1 / f; },
     [](long double x, long double m) { return std::vector<long double>{1, x - m}; }},
    {2, "logistisch", [](long double y, long double c) { return std::log((c - y) / y); },
     [](long double f, long double c) { return c / (f * (c - f)); },
     [](long double x, long double m) { return std::vector<long double>{1, x - m}; }},
    {4, "potenziell", [](long double y, long double) { return std::log(y); },
     [](long double f, long double) { return 1 / f; },
     [](long double x, long double m) { return std::vector<long double>{1, std::log(x / m)}; }},
    {5, "polynomial", [](long double y, long double) { return y; }, [](long double, long double) { return 1.0L; },
     [](long double x, long double m) {
         return std::vector<long double>{1, x - m, (x - m) * (x - m), (x - m) * (x - m) * (x - m)};
     }},
};

// Seeded data with two decimals, as a pupil types them: growth with 10 %
// noise and an S-curve with 5 %, at x = versatz + 1 ... versatz + 8.
std::vector<std::pair<long double, std::string>> daten(std::mt19937& zufall, int versatz, bool sKurve)
{
    std::vector<std::pair<long double, std::string>> paare;
    for (int i = 1; i <= 8; ++i) {
        const long double u = static_cast<long double>(zufall()) / 4294967295.0L * 2 - 1;
        const long double y = sKurve ? 10 / (1 + 20 * std::exp(-0.8L * i)) * (1 + 0.05L * u) : 2 * std::pow(1.3L, i) * (1 + 0.1L * u);
        paare.push_back({static_cast<long double>(versatz + i), festerZahlText(y, 2)});
    }
    return paare;
}

TEST_F(AnpassungWertetabelleTest, GetippteAnpassungGibtAbweichungUndAusgleich)
{
    std::mt19937 zufall(95);
    for (const int versatz : {0, 2000, -2000})
        for (const bool sKurve : {false, true}) {
            const auto paare = daten(zufall, versatz, sKurve);
            std::string eingabe;
            for (const auto& [x, y] : paare)
                eingabe += "(" + allgemeinerZahlText(x) + ";" + y + ")";
            SCOPED_TRACE(eingabe);
            anpassen(paare);
            std::vector<long double> ys;
            long double c = 0;
            for (const auto& p : paare) {
                long double y = 0;
                ASSERT_TRUE(zahlAusText(p.second, y));
                ys.push_back(y);
                c = std::max(c, y);
            }
            c += 0.1L;
            const long double von = paare.front().first, bis = paare.back().first;
            TBestimmenTab& t = *form().TabSheetTermeBestimmen;
            for (const TFitArt& art : fitArten) {
                SCOPED_TRACE(art.name);
                const std::string term = t.LabeledEditAnpassung[art.zeile]->text().toStdString();
                if (von <= 0 && art.zeile == 4) {
                    EXPECT_EQ(term, "Bei der potenziellen Anpassung dürfen nur positive x- und y-Werte auftreten");
                    continue;
                }
                long double abweichung = 0;
                ASSERT_TRUE(zahlAusText(t.LabeledEditAbweichung[art.zeile]->text().toStdString(), abweichung))
                    << term << " | " << t.LabeledEditAbweichung[art.zeile]->text().toStdString();
                recorder.meldungen.clear();
                const std::vector<long double> f = wertetabelle(term, von, bis);
                EXPECT_THAT(recorder.meldungen, ::testing::IsEmpty()) << term;
                ASSERT_EQ(f.size(), ys.size()) << term;

                // The deviation to its digits, beyond what the table's 15
                // digits of f leave open.
                long double summe = 0, offen = 0;
                for (std::size_t i = 0; i < ys.size(); ++i) {
                    const long double r = ys[i] - f[i], u = 5e-15L * std::fabs(f[i]);
                    summe += r * r;
                    offen += (2 * std::fabs(r) + u) * u;
                }
                EXPECT_NEAR(static_cast<double>(summe), static_cast<double>(abweichung),
                            static_cast<double>(offen + 1e-14L * abweichung))
                    << term;

                // The least-squares conditions of the fit: the residuals in g
                // are orthogonal to every h_j.
                const long double mitte = art.zeile == 4 ? std::sqrt(von * bis) : (von + bis) / 2;
                const std::size_t anzahl = art.h(von, mitte).size();
                for (std::size_t j = 0; j < anzahl; ++j) {
                    long double s = 0, skala = 0, fehler = 0;
                    for (std::size_t i = 0; i < ys.size(); ++i) {
                        const long double x = paare[i].first;
                        const long double hj = art.h(x, mitte)[j];
                        const long double e = art.g(ys[i], c) - art.g(f[i], c);
                        s += e * hj;
                        skala += std::fabs(e * hj);
                        fehler += 5e-15L * std::fabs(f[i]) * art.gStrich(f[i], c) * std::fabs(hj);
                    }
                    EXPECT_LE(std::fabs(s), 1e-11L * skala + 2 * fehler) << term << " bei h_" << j;
                }
            }
        }
}

} // namespace

} // namespace test_AnpassungWertetabelleTest
