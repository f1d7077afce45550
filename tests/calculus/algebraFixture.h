#pragma once

// The algebra controller with a recording tab: texts, visibility,
// check boxes and the lines of the result memo, by objectName.

#include "calculus/AlgebraUnit.h"
#include "calculus/calcUnit.h"
#include "platform/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct TAlgebraTestTab : TAlgebraAnzeige {
    std::map<std::string, std::string> texte;
    std::map<std::string, bool> sichtbarkeit;
    std::map<std::string, bool> aktivitaet;
    std::map<std::string, std::string> beschriftungen;
    std::set<std::string> kreuze{"RadioButtonAlgebraAusgabeDezimalzahl", "RadioButtonTerm"};
    std::vector<std::string> memo;
    std::vector<std::string> meldungen;
    std::vector<std::tuple<std::string, int, int>> auswahl;

    void loesungswegZeile(const std::string&) override {}
    void ergebnisZeile(const std::string& t) override { memo.push_back(t); }
    void meldung(const std::string& t) override { meldungen.push_back(t); }
    void textSetzen(const std::string& n, const std::string& t) override
    {
        if (n == "MemoAlgebraErgebnisse")
            memo.clear();
        texte[n] = t;
    }
    std::string text(const std::string& n) const override
    {
        auto it = texte.find(n);
        return it == texte.end() ? std::string() : it->second;
    }
    void sichtbarSetzen(const std::string& n, bool s) override { sichtbarkeit[n] = s; }
    bool sichtbar(const std::string& n) const override
    {
        auto it = sichtbarkeit.find(n);
        return it != sichtbarkeit.end() && it->second;
    }
    bool angekreuzt(const std::string& n) const override { return kreuze.count(n) > 0; }
    void ankreuzen(const std::string& n, bool an) override
    {
        if (an)
            kreuze.insert(n);
        else
            kreuze.erase(n);
    }
    void auswaehlen(const std::string& n, int start, int laenge) override { auswahl.emplace_back(n, start, laenge); }
    void aktivSetzen(const std::string& n, bool a) override { aktivitaet[n] = a; }
    void beschriftungSetzen(const std::string& n, const std::string& t) override { beschriftungen[n] = t; }
};

// A controller for one task, the recording tab and the recording services.
class AlgebraFixture : public ::testing::Test {
protected:
    AlgebraFixture()
    {
        vorher = installiereDienste(&dienste);
        m.anzeige = &tab;
    }
    ~AlgebraFixture() override { installiereDienste(vorher); }

    void waehle(TBerechnungAlgebra b)
    {
        m.berechnungAlgebra = b;
        m.objekteAlgebraEntfernenUndLoeschen();
        m.aktivierenAlgebra();
    }
    // Builds the term as the compute handler does; false on a parse error.
    bool baue(const std::string& s)
    {
        tab.texte["LabeledEditAlgebraEingabeTerm1"] = s;
        m.objekteAlgebraLoeschen();
        tab.memo.clear();
        return !m.aufbauen(s, "LabeledEditAlgebraEingabeTerm1").empty();
    }

    // An inequality as typed and the lines its solving shows.
    struct TUngleichung {
        const char* eingabe;
        std::vector<std::string> memo;
    };
    // Solves each inequality as the compute click does: its lines exactly,
    // and no message.
    void ungleichungenPruefen(const std::vector<TUngleichung>& faelle)
    {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.eingabe);
            waehle(TBerechnungAlgebra::berechneUngleichungLoesen);
            ASSERT_TRUE(baue(f.eingabe));
            tab.meldungen.clear();
            c.calcUngleichungloesen(m);
            EXPECT_THAT(tab.memo, ::testing::ElementsAreArray(f.memo));
            EXPECT_THAT(tab.meldungen, ::testing::IsEmpty());
        }
    }

    TDiensteRecorder dienste;
    TDienste* vorher = nullptr;
    TAlgebraTestTab tab;
    TAlgebraMethoden m;
    TCalculator c;
};
