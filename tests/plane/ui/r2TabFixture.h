#pragma once

// The fixture of the plane-geometry tab tests: the tab on its own, driven
// through its controls; what it needs of the main window comes through a
// recording stand-in, messages through the recording services.

#include "plane/ui/r2Tab.h"

#include "core/baseClss.h"
#include "core/listClss.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/ui/calcUnit2_ebene.h"
#include "plane/zeichenblatt.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"
#include "tests/platform/ui/qtAnwendung.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace r2TabTest {



struct TUmgebungProtokoll : TTabUmgebung {
    std::vector<QWidget*> aktiviert;
    int regelListenGeloescht = 0;
    bool eingabeFehler = false;

    void tabAktivieren(QWidget* seite) override { aktiviert.push_back(seite); }
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override {}
    void alleRegelListenLoeschen() override { ++regelListenGeloescht; }
    void eingabeFehlerSetzen(bool fehler) override { eingabeFehler = fehler; }
};

// A number as the tab writes it: decimal comma, and a power of ten as
// "10^(e)" or "m*10^(e)".
inline long double zahlGelesen(std::string t)
{
    long double exponent = 0;
    bool nurPotenz = false;
    if (const auto i = t.find("10^("); i != std::string::npos) {
        exponent = std::stold(t.substr(i + 4));
        nurPotenz = i == 0;
        t = i >= 1 ? t.substr(0, i - 1) : std::string();
    }
    std::replace(t.begin(), t.end(), ',', '.');
    return (nurPotenz ? 1 : std::stold(t)) * std::pow(10.0L, exponent);
}

// Cell texts of a grid, (col, row) from (c0, r) to (c1, r).
inline std::vector<std::string> zeile(TStringGrid* g, int r, int c0, int c1)
{
    std::vector<std::string> z;
    for (int c = c0; c <= c1; ++c)
        z.push_back(g->cells(c, r).toStdString());
    return z;
}

inline std::vector<std::string> spalte(TStringGrid* g, int c, int r0, int r1)
{
    std::vector<std::string> z;
    for (int r = r0; r <= r1; ++r)
        z.push_back(g->cells(c, r).toStdString());
    return z;
}

inline void setzen(TStringGrid* g, std::initializer_list<std::tuple<int, int, const char*>> zellen)
{
    for (const auto& [c, r, t] : zellen)
        g->setCells(c, r, QString::fromUtf8(t));
}

// The lines of a memo; none for an empty memo.
inline std::vector<std::string> memoZeilen(const QPlainTextEdit* memo)
{
    std::vector<std::string> z;
    const QString text = memo->toPlainText();
    if (!text.isEmpty())
        for (const QString& s : text.split(QLatin1Char('\n')))
            z.push_back(s.toStdString());
    return z;
}

// Chooses an input form as a user does: a click on a button not yet checked.
inline void wahl(QRadioButton* r)
{
    if (!r->isChecked())
        r->click();
}

// Line n (1 or 2) through the points (x1; y1) and (x2; y2).
inline void zweiPunkte(TR2Tab& t, int n, const char* x1, const char* y1, const char* x2, const char* y2)
{
    wahl(t.gerade[n - 1].punkte);
    setzen(t.gerade[n - 1].punkteGrid, {{1, 1, x1}, {2, 1, y1}, {1, 2, x2}, {2, 2, y2}});
}

// Circle input n (1 or 2) by centre and radius.
inline void kreisEingeben(TR2Tab& t, int n, const char* mx, const char* my, const char* r)
{
    wahl(t.kreis[n - 1].mittelpunktsform);
    setzen(t.kreis[n - 1].mittelpunktGrid, {{0, 1, mx}, {1, 1, my}});
    t.kreis[n - 1].radius->setText(QString::fromUtf8(r));
}

// Circle input n (1 or 2) on the chord from (x1; y1) to (x2; y2) with the
// radius, or with the central angle in degrees (mittenwinkel).
inline void kreisAufSehne(TR2Tab& t, int n, const char* x1, const char* y1, const char* x2, const char* y2,
                          const char* wert, bool mittenwinkel = false)
{
    TR2Tab::TKreisEingabeFelder& k = t.kreis[n - 1];
    wahl(mittenwinkel ? k.sehneWinkel : k.sehneRadius);
    setzen(k.punkteGrid, {{1, 1, x1}, {2, 1, y1}, {1, 2, x2}, {2, 2, y2}});
    (mittenwinkel ? k.winkel : k.radius)->setText(QString::fromUtf8(wert));
}

// The ellipse by centre and half axes.
inline void ellipseEingeben(TR2Tab& t, const char* mx, const char* my, const char* a, const char* b)
{
    wahl(t.RadioButtonR2EllipseMittelpunktsform);
    setzen(t.StringGridR2EllipseMittelpunkt, {{0, 1, mx}, {1, 1, my}});
    t.LabeledEditR2EllipseAchseA->setText(QString::fromUtf8(a));
    t.LabeledEditR2EllipseAchseB->setText(QString::fromUtf8(b));
}

// Vectors v1, v2, ... into StringGridR2Vektoren: x, y of each column in
// turn.
inline void vektorenEingeben(TR2Tab& t, std::initializer_list<const char*> xy)
{
    int i = 0;
    for (const char* w : xy) {
        t.StringGridR2Vektoren->setCells(1 + i / 2, 1 + i % 2, QString::fromUtf8(w));
        ++i;
    }
}

// The vertices A, B, C of a figure: x, y of each row in turn.
inline void eckenEingeben(TR2Tab& t, std::initializer_list<const char*> xy)
{
    wahl(t.RadioButtonR2VieleckPunkte);
    int i = 0;
    for (const char* w : xy) {
        t.StringGridR2VieleckPunkte->setCells(1 + i % 2, 1 + i / 2, QString::fromUtf8(w));
        ++i;
    }
}

// A figure's position vector and two spanning vectors, column by column.
inline void spannvektorenEingeben(TR2Tab& t, std::initializer_list<const char*> xy)
{
    wahl(t.RadioButtonR2VieleckVektoren);
    int i = 0;
    for (const char* w : xy) {
        t.StringGridR2VieleckVektoren->setCells(1 + i / 2, 1 + i % 2, QString::fromUtf8(w));
        ++i;
    }
}

inline std::vector<std::string> schritte(TListe& l)
{
    std::vector<std::string> z;
    for (l.reset(); !l.endpos(); l.advance()) {
        const auto* s = dynamic_cast<const TString*>(l.getElem());
        z.push_back(s ? s->getValue() : std::string());
    }
    return z;
}

// Points P1, P2, ... into StringGridR2Punkte: x, y of each row in turn.
inline void punkte(TR2Tab& t, std::initializer_list<const char*> xy)
{
    int i = 0;
    for (const char* w : xy) {
        t.StringGridR2Punkte->setCells(1 + i % 2, 1 + i / 2, QString::fromUtf8(w));
        ++i;
    }
}

// Line n (1 or 2) in coordinate form a*x + b*y = c.
inline void koordinaten(TR2Tab& t, int n, const char* a, const char* b, const char* c)
{
    wahl(t.gerade[n - 1].koordinaten);
    setzen(t.gerade[n - 1].koordinatenGrid, {{0, 1, a}, {1, 1, b}, {2, 1, c}});
}

// Line or ray n in parameter form: position vector (ox; oy), direction
// (dx; dy).
inline void parameter(TR2Tab& t, int n, const char* ox, const char* oy, const char* dx, const char* dy)
{
    wahl(t.gerade[n - 1].vektoren);
    setzen(t.gerade[n - 1].vektorenGrid, {{1, 1, ox}, {1, 2, oy}, {2, 1, dx}, {2, 2, dy}});
}

class R2TabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        tab.geoSetzen(&geo);
        tab.methodenSetzen(&methoden);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
    void TearDown() override { installiereDienste(vorher); }

    void waehlen(TBerechnungR2 b) { tab.menuePunkt(b)->trigger(); }
    // The text of column c of the value grid's first row.
    std::string wertZelle(int c) const { return tab.StringGridR2Werte->cells(c, 1).toStdString(); }
    void berechne() { tab.BitBtnR2Berechne->click(); }
    // Chooses the task, types its inputs and computes, with no message of an
    // earlier step left in the recorder.
    template <class Eingabe>
    void rechnen(TBerechnungR2 aufgabe, const Eingabe& eingabe)
    {
        waehlen(aufgabe);
        eingabe(tab);
        recorder.meldungen.clear();
        berechne();
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TEuklidGeoR2 geo{false};
    TR2Methoden methoden;
    TCalculator2Ebene aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    TR2Tab tab{umgebung};
};

} // namespace r2TabTest
