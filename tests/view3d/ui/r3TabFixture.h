/*
 * Operates the space-geometry tab through its widgets and turns what it shows back into numbers
 * and strings. SetUp installs the recording services first, then builds window, tab and menu; a
 * test picks a task with waehle, fills cells and edits, clicks, and reads grids, memo, messages or
 * command lists. Most widgets are found by their Qt object name, so a renamed one fails at run
 * time, not when compiling. befehle and geoSchritte walk a list with its own cursor and leave that
 * cursor at the end.
 */
#pragma once

// The space-geometry tab offscreen with its own 3D window and a recorded
// message box: choosing a task by its menu item, typing into grids and
// edits by object name, clicking "Berechne", reading the value grids and
// the result memo, and the draw commands a drawing queued.

#include "view3d/ui/r3Tab.h"

#include "core/baseClss.h"
#include "core/listClss.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace r3TabPruefung {


using B = TBerechnungR3;
constexpr double pi = 3.14159265358979323846;

// Receives the tab's calls to its surroundings. eingabeFehler keeps only the last value reported,
// while regelListenGeloescht adds up over the life of one test.
struct TUmgebungProtokoll : TTabUmgebung {
    int regelListenGeloescht = 0;
    bool eingabeFehler = false;
    void tabAktivieren(QWidget*) override {}
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override {}
    void alleRegelListenLoeschen() override { ++regelListenGeloescht; }
    void eingabeFehlerSetzen(bool fehler) override { eingabeFehler = fehler; }
};

// The commands of a list as "kind number" texts.
inline std::vector<std::pair<TZeichnenR3, int>> befehle(TListe& l)
{
    std::vector<std::pair<TZeichnenR3, int>> z;
    // Elements that are not a TAuswahl are passed over, so an exact match on the result says
    // nothing about other kinds of entries in the list.
    for (l.reset(); !l.endpos(); l.advance())
        if (const auto* a = dynamic_cast<const TAuswahl*>(l.getElem()))
            z.emplace_back(a->auswahlR3, a->nummer);
    return z;
}

inline double zahl(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// The shown number: "-1,5", "8,57142859037901*10^(-8)", "10^(-22)", "45°".
inline long double gezeigteZahl(std::string s)
{
    // Only a text ending in neither a digit nor a bracket is cut, at its last degree sign: "45°"
    // becomes "45". Without that sign rfind gives npos and the text stays whole.
    if (!s.empty() && s.back() != ')' && (s.back() < '0' || s.back() > '9'))
        s = s.substr(0, s.rfind("°"));
    for (char& c : s)
        if (c == ',')
            c = '.';
    // Stays 1 when nothing stands before the power: "10^(-22)" is 1 times 10 to the -22, and
    // "-10^(3)" gets -1 further down.
    long double mantisse = 1;
    int exponent = 0;
    const auto zehn = s.find("10^");
    std::string vorne = s;
    if (zehn != std::string::npos) {
        std::string e = s.substr(zehn + 3);
        // Drops both brackets, since stoi can't start at one: "(-8)" becomes "-8". For
        // "8,5*10^(-8)" the part in front then loses its "*" and leaves 8.5.
        if (!e.empty() && e.front() == '(')
            e = e.substr(1, e.size() - 2);
        exponent = std::stoi(e);
        vorne = s.substr(0, zehn);
        if (!vorne.empty() && vorne.back() == '*')
            vorne.pop_back();
    }
    if (vorne == "-")
        mantisse = -1;
    else if (!vorne.empty())
        mantisse = std::strtold(vorne.c_str(), nullptr);
    return mantisse * std::pow(10.0L, static_cast<long double>(exponent));
}

class R3TabFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps references to argc and argv for its whole life, hence the statics.
        // The one instance is shared by all suites of the process and not deleted.
        static int argc = 1;
        static char name[] = "test_view3d_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void SetUp() override
    {
        installiereDienste(&dienste);
        fenster = std::make_unique<TForm3D>();
        tab = std::make_unique<TR3Tab>(umgebung);
        tab->dreiDFensterSetzen(fenster.get());
        menue = std::make_unique<QMenu>();
        tab->menueFuellen(menue.get());
        tab->inhaltAufbauen();
    }
    void TearDown() override
    {
        // The tab was given a bare pointer to the window, so it goes first. The services stay
        // installed until both are gone.
        tab.reset();
        fenster.reset();
        installiereDienste(nullptr);
    }

    template <class T>
    T* finde(const char* name)
    {
        // A function with a return value can't use ASSERT, so a wrong name is reported here and
        // the caller still gets null.
        T* w = tab->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void waehle(B b)
    {
        QAction* a = tab->menuePunkt(b);
        // Leaves only this helper when it fails; the calling test runs on.
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    // Every menu item is a submenu's or the menu's own.
    QAction* menuePunktNamens(const char* name) { return menue->findChild<QAction*>(QString::fromUtf8(name)); }
    void setzen(const char* grid, int c, int r, const char* text)
    {
        finde<TStringGrid>(grid)->setCells(c, r, QString::fromUtf8(text));
    }
    void punkt(const char* grid, int r, const char* x, const char* y, const char* z)
    {
        setzen(grid, 1, r, x);
        setzen(grid, 2, r, y);
        setzen(grid, 3, r, z);
    }
    void spalte(const char* grid, int c, const char* x, const char* y, const char* z)
    {
        setzen(grid, c, 1, x);
        setzen(grid, c, 2, y);
        setzen(grid, c, 3, z);
    }
    void wahl(const char* radio)
    {
        auto* r = finde<QRadioButton>(radio);
        // Clicking a checked radio button would emit clicked again and run its handler a second
        // time.
        if (!r->isChecked())
            r->click();
    }
    void tippen(const char* edit, const char* text) { finde<TLabeledEdit>(edit)->setText(QString::fromUtf8(text)); }
    // Sphere 1 by centre and radius.
    void kugel1(const char* x, const char* y, const char* z, const char* r)
    {
        wahl("RadioButtonR3Kugel1Mittelpunktsform");
        setzen("StringGridR3Kugel1Mittelpunkt", 0, 1, x);
        setzen("StringGridR3Kugel1Mittelpunkt", 1, 1, y);
        setzen("StringGridR3Kugel1Mittelpunkt", 2, 1, z);
        tippen("LabeledEditR3Kugel1Radius", r);
    }
    // Circle 1 by centre, radius and normal.
    void kreis1(const char* r, const char* nx, const char* ny, const char* nz)
    {
        wahl("RadioButtonR3Kreis1Mittelpunkt");
        for (int c = 0; c < 3; ++c)
            setzen("StringGridR3Kreis1Mittelpunkt", c, 1, "0");
        tippen("LabeledEditR3Kreis1Radius", r);
        spalte("StringGridR3Kreis1Vektoren", 1, nx, ny, nz);
    }
    void berechne() { tab->BitBtnR3Berechne->click(); }
    std::string wert(int grid, int c) const
    {
        return (grid == 1 ? tab->StringGridR3Werte1 : tab->StringGridR3Werte2)->cells(c, 1).toStdString();
    }
    std::string kopf(int grid, int c) const
    {
        return (grid == 1 ? tab->StringGridR3Werte1 : tab->StringGridR3Werte2)->cells(c, 0).toStdString();
    }
    double zahlWert(int grid, int c) const
    {
        return zahl((grid == 1 ? tab->StringGridR3Werte1 : tab->StringGridR3Werte2)->cells(c, 1));
    }
    // The steps the engine wrote for the worked solution, a line each.
    std::string geoSchritte()
    {
        std::string s;
        TListe& l = tab->geo().geoListe;
        for (l.reset(); !l.endpos(); l.advance())
            if (const auto* t = dynamic_cast<const TString*>(l.getElem()))
                s += t->getValue() + "\n";
        return s;
    }
    std::vector<std::string> memo() const
    {
        const QString t = tab->MemoR3Ergebnis->toPlainText();
        std::vector<std::string> z;
        // Splitting an empty text would yield one empty line; an empty memo has to give no lines.
        if (!t.isEmpty())
            for (const QString& s : t.split(QLatin1Char('\n')))
                z.push_back(s.toStdString());
        return z;
    }

    // Declared ahead of the tab and window, so the recorder and the environment outlive them.
    TDiensteRecorder dienste;
    TUmgebungProtokoll umgebung;
    std::unique_ptr<TForm3D> fenster;
    std::unique_ptr<TR3Tab> tab;
    std::unique_ptr<QMenu> menue;
};

} // namespace r3TabPruefung
