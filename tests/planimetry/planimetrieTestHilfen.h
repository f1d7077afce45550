#pragma once

// Helpers of the planimetry tests: recorded services, a grid in memory, the
// lines of a worked solution, and the triangle task as the tab runs it.

#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/baseClss.h"
#include "core/Utils.h"
#include "planimetry/dreieckunit.h"
#include "platform/services.h"

// |ist - soll| <= toleranz, in 80 bits.
inline testing::AssertionResult nahe(long double ist, long double soll, long double toleranz)
{
    if (ist - soll <= toleranz && soll - ist <= toleranz)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << floatToStrStellen(18, ist) << " ist nicht " << floatToStrStellen(18, soll);
}

// A test whose platform services record every call (message boxes and
// all) instead of showing anything; the services before come back after.
class AufgezeichneteDienste : public testing::Test {
protected:
    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
};

// A grid of text cells with a row count and two columns.
class TTestGitter : public TPlanimetrieGitter {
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
    // Column 0 or 1 of every row.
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

// The lines of a worked solution.
inline std::vector<std::string> zeilenVon(TListe& liste)
{
    std::vector<std::string> z;
    for (int i = 0; i < liste.count(); ++i)
        z.push_back(static_cast<TString*>(liste.getElemN(i))->getValue());
    return z;
}

// What the user sees after "Berechne" on the triangle.
struct TDreiecksAufgabe {
    std::vector<std::string> meldungen;    // message boxes, in order
    std::vector<std::string> ausgabe;      // column 1 of the output grid
    std::vector<std::string> memo;         // MemoplanimetrieAusgabe
    std::vector<std::string> loesungsweg;  // regelListe
    bool geloest = false;
};

// The triangle task on cells given by symbol ("a" -> "3"), with the
// message boxes recorded: read, solve, fill the outputs or show the
// general failure message.
inline TDreiecksAufgabe dreiecksAufgabe(TDreiecksMethoden& d,
                                        const std::map<std::string, std::string>& zellen)
{
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    TTestGitter eingabe(dreiecksGroessenAnzahl);
    for (int r = 0; r < dreiecksGroessenAnzahl; ++r) {
        const auto it = zellen.find(TDreiecksMethoden::groessenName(dreiecksGroesse(r)));
        if (it != zellen.end())
            eingabe.setCells(1, r, it->second);
    }
    TTestGitter ausgabe(dreiecksGroessenAnzahl);
    TDreiecksAufgabe a;
    d.zeichnenMoeglich = false;
    const std::string fehler = d.tryStringGridEingabeToGroessenArray(eingabe);
    if (!fehler.empty()) {
        meldung(fehler);
    } else {
        d.schritt = 0;
        d.regelListe.clear();
        a.geloest = d.loesen();
        if (a.geloest) {
            d.ausgabeGroessenArray(ausgabe);
            if (d.zweiteLoesung) {
                a.memo.push_back(zweiteLoesungKopfText);
                for (const std::string& z : d.ausgabeGroessenArrayImMemo(d.ziel2))
                    a.memo.push_back(z);
            } else {
                a.memo.push_back(keineZweiteLoesungText);
            }
            d.zeichnenMoeglich = true;
        } else if (!d.gemeldet) {
            meldung(keineLoesungMeldungText);
        }
        a.loesungsweg = zeilenVon(d.regelListe);
    }
    a.ausgabe = ausgabe.spalte(1);
    a.meldungen = recorder.meldungen;
    installiereDienste(vorher);
    return a;
}
