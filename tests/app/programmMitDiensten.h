#pragma once

#include "qtTestFenster.h"

#include "platform/services.h"

// The main window with recording services in place of the real ones, so that
// messages, dialogs and files are recorded instead of shown.
class ProgrammMitDienstenTest : public ProgrammTest {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        vorher = installiereDienste(&recorder);
    }
    void TearDown() override
    {
        installiereDienste(vorher);
        ProgrammTest::TearDown();
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
};
