#pragma once

// The matrix tab on its own, without the main window: what it needs of the
// window comes through a recording stand-in; the engine, the controller
// and the tasks are the real ones.

#include "core/Utils.h"
#include "linalg2d/ui/calcUnit2_matrix.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "tests/core/ui/tabUmgebungProtokoll.h"
#include "platform/ui/stringgrid.h"
#include "tests/platform/ui/qtAnwendung.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TMatrixUmgebungProtokoll = TTabUmgebungProtokoll;

class MatrixTabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        tab.bereicheSetzen(&rechnung, &methoden);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
    void TearDown() override { installiereDienste(vorher); }

    // Types the rows into the data cells of a grid.
    static void eingeben(TStringGrid* g, const std::vector<std::vector<std::string>>& zeilen)
    {
        for (std::size_t r = 0; r < zeilen.size(); ++r)
            for (std::size_t c = 0; c < zeilen[r].size(); ++c)
                g->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, QString::fromStdString(zeilen[r][c]));
    }
    // The data cells as the user reads them.
    static std::vector<std::vector<std::string>> lesen(const TStringGrid* g)
    {
        std::vector<std::vector<std::string>> t;
        for (int r = 1; r < g->rowCount(); ++r) {
            t.emplace_back();
            for (int c = 1; c < g->colCount(); ++c)
                t.back().push_back(g->cells(c, r).toStdString());
        }
        return t;
    }
    static long double wert(const TStringGrid* g, int c, int r)
    {
        long double x = 0;
        // A value shown in the power-of-ten form is a term: read it as one.
        EXPECT_TRUE(strToFloatOderTerm(g->cells(c, r).toStdString(), x)) << g->cells(c, r).toStdString();
        return x;
    }
    static std::vector<std::string> zeilen(const QPlainTextEdit* memo);

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TMatrizenRechnung rechnung;
    TMatrixMethoden methoden;
    TCalculator2Matrix aufgaben;
    TMatrixUmgebungProtokoll umgebung;
    QMenu menue;
    TMatrixTab tab{umgebung};
};
