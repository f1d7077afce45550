#pragma once

// What the tests of tab Stochastik II with a real plotter window share: a
// fixture holding the tab with its statistics, stochastics and analysis
// objects and the plotter, and a reading of the plotter's last term graph.

#include "stochastics/ui/statistikTab.h"

#include "calculus/analysisUnit.h"
#include "linalg2d/punktRecords.h"
#include "plotter/graphElemente.h"
#include "plotter/ui/Plotter2D.h"
#include "stochastics/statistikUnit.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastikTabHilfen.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <tuple>

// The last term graph of the plotter, its kind and the x of its bound
// markers on the x-axis.
struct TGezeichnet {
    TAlgorithmenArt art = TAlgorithmenArt::normal;
    std::set<long> grenzen; // x * 1000, rounded
    bool vorhanden = false;
};

inline TGezeichnet letzterGraph(TFormPlotter2D& p)
{
    TGezeichnet g;
    for (int i = p.graphListe.count() - 1; i >= 0; --i) {
        auto* t = dynamic_cast<TTermTreeGraph*>(p.graphListe.getElemN(i));
        if (t == nullptr)
            continue;
        g.vorhanden = true;
        g.art = t->algorithmenArt;
        for (int k = 0; k < t->punktListe->count(); ++k)
            if (auto* pt = dynamic_cast<TTPunkt*>(t->punktListe->getElemN(k));
                pt && pt->punkt.art == TPunktArt::SchnittpunktXAchse)
                g.grenzen.insert(std::lround(static_cast<double>(pt->punkt.v.x) * 1000));
        break;
    }
    return g;
}

// The plotter's view: origin and lengths of both axes.
inline auto plotterAnsicht(TFormPlotter2D& p)
{
    const TDrawTermtree& t = p.ansicht();
    return std::tuple(t.x0, t.y0, t.xLaenge, t.yLaenge);
}

// A drawing zoomed into zooms times and drawn again starts from its own
// view, with no step back or forward left from the zoomed one.
inline void zeichnenNachZoomOhneSchritte(TFormPlotter2D& p, const std::function<void()>& zeichnen, int zooms)
{
    zeichnen();
    ASSERT_TRUE(letzterGraph(p).vorhanden);
    EXPECT_EQ(p.rueckSchritte(), 0);
    EXPECT_EQ(p.vorSchritte(), 0);
    const auto eigene = plotterAnsicht(p);
    for (int i = 0; i < zooms; ++i)
        p.SpeedButtonXYHinein->click();
    ASSERT_EQ(p.rueckSchritte(), zooms);
    ASSERT_NE(plotterAnsicht(p), eigene);
    zeichnen();
    EXPECT_EQ(p.rueckSchritte(), 0);
    EXPECT_EQ(p.vorSchritte(), 0);
    EXPECT_EQ(plotterAnsicht(p), eigene);
}

class StatistikTabMitPlotter : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        tab.statistikSetzen(&statistik);
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.plotterSetzen(&plotter, &analysis);
        tab.menueFuellen(&menue);
        tab.inhaltAufbauen();
    }
    QWidget& seite() override { return tab; }
    void waehlen(const char* name)
    {
        QAction* a = menue.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void klick(const char* name) { finde<QAbstractButton>(name)->click(); }

    TStatistikMethoden statistik;
    TStochastikMethoden stochastik;
    TAnalysisMethoden analysis;
    TCalculator1Statistik aufgaben;
    TUmgebungProtokoll umgebung;
    TFormPlotter2D plotter;
    QMenu menue;
    TStatistikTab tab{umgebung};
};
