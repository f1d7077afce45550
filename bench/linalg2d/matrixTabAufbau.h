#pragma once

// The matrix tab on its own, with the real engine, controller and tasks,
// for the benchmarks that time its clicks.

#include "core/ui/tabUmgebung.h"
#include "linalg2d/ui/calcUnit2_matrix.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/services.h"

#include <QMenu>

namespace matrixTabAufbau {

struct TUmgebung : TTabUmgebung {
    void tabAktivieren(QWidget*) override {}
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override {}
    void alleRegelListenLoeschen() override {}
    void eingabeFehlerSetzen(bool) override {}
};

struct TTabAufbau {
    TDiensteRecorder recorder;
    TMatrizenRechnung rechnung;
    TMatrixMethoden methoden;
    TCalculator2Matrix aufgaben;
    TUmgebung umgebung;
    QMenu menue;
    TMatrixTab tab{umgebung};
    TTabAufbau()
    {
        installiereDienste(&recorder);
        tab.bereicheSetzen(&rechnung, &methoden);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
};

// One tab for the whole run (never freed: the application outlives it).
inline TTabAufbau& aufbau()
{
    static TTabAufbau* a = new TTabAufbau;
    return *a;
}

} // namespace matrixTabAufbau
