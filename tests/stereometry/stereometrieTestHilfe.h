#pragma once

// What the tests of the solid calculators share: a grid of text cells, the
// lines of a worked solution, a 3D window stand-in, and reading a solid's
// input grid as the tab writes it.

#include <QGuiApplication>

#include <array>
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/baseClss.h"
#include "platform/services.h"
#include "stereometry/stereometrieUnit.h"
#include "view3d/dreiDGeometrie.h"
#include "../view3d/szenenTestHilfe.h"

// A grid of text cells with two columns.
class TTestGitter : public TStereometrieGitter {
public:
    explicit TTestGitter(int zeilen = 0) { setRowCount(zeilen); }
    int rowCount() const override { return static_cast<int>(zellen.size()); }
    void setRowCount(int n) override { zellen.resize(static_cast<std::size_t>(n)); }
    std::string cells(int col, int row) const override
    {
        return zellen.at(static_cast<std::size_t>(row))[static_cast<std::size_t>(col)];
    }
    void setCells(int col, int row, const std::string& text) override
    {
        zellen.at(static_cast<std::size_t>(row))[static_cast<std::size_t>(col)] = text;
    }
    std::vector<std::string> spalte(int col) const
    {
        std::vector<std::string> s;
        for (const auto& z : zellen)
            s.push_back(z[static_cast<std::size_t>(col)]);
        return s;
    }

private:
    std::vector<std::array<std::string, 2>> zellen;
};

inline std::vector<std::string> zeilenVon(TListe& l)
{
    std::vector<std::string> z;
    for (l.reset(); TBase* e = l.getElem(); l.advance())
        if (auto* s = dynamic_cast<TString*>(e))
            z.push_back(s->getValue());
    return z;
}

// The 3D window as the drawings see it: a real scene, the two lists, and a
// record of what was asked.
class TTestZeichnung : public TStereometrieZeichnung {
public:
    TTestZeichnung() : szeneObjekt(bild, umgebung) {}
    T3DGeometrie& szene() override { return szeneObjekt; }
    TListe& ausgabeListe() override { return ausgabe; }
    TListe& eingabeListe() override { return eingabe; }
    void eckpunkteZeigen() override { ++eckpunkteGezeigt; }
    void gitterlinienZeigen() override { ++gitterGezeigt; }
    void starte() override { ++gestartet; }

    TImage bild{200, 200};
    TTestUmgebung umgebung;
    T3DGeometrie szeneObjekt;
    TListe ausgabe;
    TListe eingabe;
    int eckpunkteGezeigt = 0;
    int gitterGezeigt = 0;
    int gestartet = 0;
};

inline std::vector<std::pair<TZeichnenR3, int>> befehle(TListe& l)
{
    std::vector<std::pair<TZeichnenR3, int>> b;
    for (l.reset(); TBase* e = l.getElem(); l.advance())
        if (auto* a = dynamic_cast<TAuswahl*>(e))
            b.emplace_back(a->auswahlR3, a->nummer);
    return b;
}


// The input grid of a solid as the tab writes it, with the texts given by
// row.
inline TTestGitter eingabeGitter(TBerechnungStereometrie koerper, const std::map<int, std::string>& werte)
{
    TTestGitter g;
    TTestGitter aus;
    TStereometrieMethoden::alleStringGridStereometrieInit(koerper, g, aus, nullptr);
    for (const auto& [zeile, text] : werte)
        g.setCells(1, zeile, text);
    return g;
}

// The offscreen application that a real scene wants.
inline void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "test_stereometry";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Every choice of k of the quantities 0 .. n-1, each in increasing order.
inline std::vector<std::vector<std::size_t>> kombinationen(std::size_t n, std::size_t k)
{
    std::vector<std::vector<std::size_t>> alle;
    std::vector<std::size_t> wahl;
    const auto weiter = [&](auto&& selbst, std::size_t ab) -> void {
        if (wahl.size() == k) {
            alle.push_back(wahl);
            return;
        }
        for (std::size_t i = ab; i < n; ++i) {
            wahl.push_back(i);
            selbst(selbst, i + 1);
            wahl.pop_back();
        }
    };
    weiter(weiter, 0);
    return alle;
}

// Relative agreement of a derived value with the closed formula.
inline bool relativGleich(long double ist, long double soll, long double r = 1e-9L)
{
    const long double d = ist > soll ? ist - soll : soll - ist;
    const long double b = soll < 0 ? -soll : soll;
    return d <= r * b;
}

// A solver test: the services record messages, and random solids come from a
// fixed seed.
class KoerperTest : public testing::Test {
protected:
    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    std::mt19937 zufall{53};
    long double zahl(long double von, long double bis)
    {
        return std::uniform_real_distribution<long double>(von, bis)(zufall);
    }
};

// A solver run on the given quantities of a known solid, as the reader
// leaves them: the given values in ziel, eins, zwei and drei (as far as the
// solver has them) in the order given, and the side count n where it has one.
template <class M, class Feld>
bool gegebenLoesen(M& m, const Feld& soll, const std::vector<std::size_t>& gegeben, int n = 0)
{
    using G = decltype(m.eins);
    m.ziel.fill(0);
    for (std::size_t g : gegeben)
        m.ziel[g] = soll[g];
    m.eins = static_cast<G>(gegeben[0]);
    if constexpr (requires { m.zwei; })
        m.zwei = static_cast<G>(gegeben[1]);
    if constexpr (requires { m.drei; })
        m.drei = static_cast<G>(gegeben[2]);
    if constexpr (requires { m.n; })
        m.n = n;
    m.schritt = 0;
    m.regelListe.clear();
    return m.loesen();
}
