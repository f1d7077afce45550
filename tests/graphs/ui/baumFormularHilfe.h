/*
 * Runs the editor window without a user, one fresh form for each test. SetUp installs the
 * recording services before it builds the form, so what the form reports or asks lands in dienste;
 * TearDown destroys the form first and only then puts the previous services back. A test presses
 * buttons and works on the picture, then compares the graph, read out as strings, with the
 * expected list. Answers to questions, inputs and file dialogs must be laid down before the click
 * that needs them.
 */
#pragma once

// The tree editor on its own with recording services: clicks by object
// name, mouse events on the picture, and the nodes and edges as text.

#include "graphs/graphSchritte.h"
#include "graphs/stochastikGraphUnit.h"
#include "graphs/ui/BaumFormular.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/imageview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class BaumFormularTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv, so they are static and outlive this
        // function.
        static int argc = 1;
        static char name[] = "test_graphs_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        // as the program's start does
        registriereBasisKlassen();
        registriereGraphKlassen();
    }
    void SetUp() override
    {
        vorher = installiereDienste(&dienste);
        f = std::make_unique<TFormBaum>();
        // Stands in for the open and the save dialog alike; an empty dateiAntwort acts as a
        // cancelled dialog.
        f->dateiWahl = [this](bool) { return dateiAntwort; };
    }
    void TearDown() override
    {
        f.reset();
        installiereDienste(vorher);
    }

    void klick(const char* name)
    {
        // On a missing button the assertion leaves only klick; the calling test goes on.
        auto* b = f->findChild<QAbstractButton*>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    QString text(const char* name)
    {
        auto* b = f->findChild<QAbstractButton*>(QLatin1String(name));
        return b != nullptr ? b->text() : QStringLiteral("<fehlt>");
    }
    QString meldungsZeile() { return f->EditMeldung->text(); }

    // Mouse on the picture, in its pixels.
    void druecken(int x, int y, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QTest::mousePress(f->Image, knopf, {}, QPoint(x, y));
        QTest::mouseRelease(f->Image, knopf, {}, QPoint(x, y));
    }
    void ziehen(QPoint von, QPoint nach)
    {
        QTest::mousePress(f->Image, Qt::LeftButton, {}, von);
        // A move names no button of its own; the held left button is given in the state of the
        // buttons.
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(nach), QPointF(f->Image->mapToGlobal(nach)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f->Image, &bewegung);
        QTest::mouseRelease(f->Image, Qt::LeftButton, {}, nach);
    }

    // The nodes in list order as "name(x/y)", each followed by its edges
    // ">name=value".
    std::vector<std::string> knoten()
    {
        std::vector<std::string> z;
        TStochastikGraph& g = f->graph();
        for (int i = 0; i < g.count(); ++i) {
            auto* gn = static_cast<TGraphNode*>(g.getElemN(i));
            const TKnotenDaten& k = TEuklidGraph::daten(gn->node);
            std::string s = k.name + "(" + std::to_string(k.x) + "/" + std::to_string(k.y) + ")";
            // An undirected edge is listed at both of its ends, a directed one only at its start.
            for (int j = 0; j < gn->connected->count(); ++j) {
                auto* e = static_cast<TConnectedNode*>(gn->connected->getElemN(j));
                long double q = 0;
                qualitaetsWert(e->quality, q);
                s += ">" + TEuklidGraph::daten(e->node).name + "=" + allgemeinerZahlText(q);
            }
            z.push_back(s);
        }
        return z;
    }
    // Goes past the mouse handling, so the undo count stays as it is.
    void knotenEinfuegen(int x, int y, const std::string& name)
    {
        f->graph().insertSingleNode(new TEuklidGraphNode({x, y, name}));
    }

    TDiensteRecorder dienste;
    TDienste* vorher = nullptr;
    std::optional<std::string> dateiAntwort;
    std::unique_ptr<TFormBaum> f;
};
