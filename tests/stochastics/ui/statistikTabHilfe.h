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

#include <cmath>
#include <set>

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
