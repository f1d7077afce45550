#pragma once

// A drawn graph on a small picture for the tests: the offscreen GUI (text
// needs it), the recorded user services, the plane engine, and helpers to
// build nodes and edges and to read pixels.

#include "graphs/stochastikGraphUnit.h"
#include "linalg2d/vektorR2clss.h"
#include "platform/canvas.h"
#include "platform/services.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline void zeichenAnwendung()
{
    static int argc = 1;
    static char name[] = "zeichenGraphTest";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

class ZeichenGraphTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        zeichenAnwendung();
        xRichtungVorgabe = true;
    }
    void SetUp() override { vorher = installiereDienste(&dienste); }
    void TearDown() override { installiereDienste(vorher); }

    // A node at (x, y) with the name, inserted directly.
    static void knoten(TEuklidGraph& g, int x, int y, const std::string& name)
    {
        g.insertSingleNode(new TEuklidGraphNode({x, y, name}));
    }
    static void kante(TEuklidGraph& g, TKnotenDaten a, TKnotenDaten b, double q)
    {
        g.insertEdge(new TEuklidGraphNode(a), new TEuklidGraphNode(b), new TReal(q));
    }
    // The value of the edge a->b; NaN when there is none.
    static double wert(TStochastikGraph& g, const TKnotenDaten& a, const TKnotenDaten& b)
    {
        TEuklidGraphNode na(a);
        TEuklidGraphNode nb(b);
        double p = std::nan("");
        g.kantenWahrscheinlichkeit(&na, &nb, p);
        return p;
    }
    // Non-white pixels in the rectangle [x1, x2) x [y1, y2).
    int dunkel(int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (bild.canvas.pixel(x, y) != clWhite && bild.canvas.pixel(x, y) != -1)
                    ++n;
        return n;
    }
    int zaehle(int x1, int y1, int x2, int y2, TColor farbe) const
    {
        int n = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (bild.canvas.pixel(x, y) == farbeAlsRgb(farbe))
                    ++n;
        return n;
    }

    TDiensteRecorder dienste;
    TDienste* vorher = nullptr;
    TImage bild{600, 400};
    TEuklidGeoR2 geo{false};
};
