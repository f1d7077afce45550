#pragma once

// A headless analysis tab for the task tests: it records the memo lines,
// messages and the cells it is given, answers the texts, check boxes and
// grids it holds, and builds the task's term as "Berechne" does.

#include "calculus/calcUnit.h"
#include "calculus/diffUnit.h"
#include "symbolic/Inttermclss.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct AnalysisAnzeige : TAnalysisAnzeige {
    std::vector<std::string> loesungsweg, ergebnisse, meldungen;
    std::map<std::string, std::string> texte;
    std::set<std::string> an, sichtbare;
    std::map<std::string, std::vector<std::vector<std::string>>> gitter;
    std::pair<int, int> gewaehlt{-1, -1};
    bool fehler = false;
    bool seite = true;

    void loesungswegZeile(const std::string& t) override { loesungsweg.push_back(t); }
    void ergebnisZeile(const std::string& t) override { ergebnisse.push_back(t); }
    void meldung(const std::string& t) override { meldungen.push_back(t); }
    bool angekreuzt(const std::string& n) const override { return an.count(n) != 0; }
    void ankreuzen(const std::string& n, bool a) override
    {
        if (a)
            an.insert(n);
        else
            an.erase(n);
    }
    bool sichtbar(const std::string& n) const override { return sichtbare.count(n) != 0; }
    std::string text(const std::string& n) const override
    {
        const auto i = texte.find(n);
        return i != texte.end() ? i->second : std::string();
    }
    void textSetzen(const std::string& n, const std::string& t) override { texte[n] = t; }
    int gridZeilen(const std::string& n) const override
    {
        const auto i = gitter.find(n);
        return i != gitter.end() ? static_cast<int>(i->second.size()) : 0;
    }
    std::string zelle(const std::string& n, int spalte, int zeile) const override
    {
        const auto i = gitter.find(n);
        if (i == gitter.end() || zeile < 0 || zeile >= static_cast<int>(i->second.size()))
            return {};
        const auto& z = i->second[static_cast<std::size_t>(zeile)];
        return spalte >= 0 && spalte < static_cast<int>(z.size()) ? z[static_cast<std::size_t>(spalte)]
                                                                   : std::string();
    }
    void zelleSetzen(const std::string& n, int spalte, int zeile, const std::string& t) override
    {
        auto& z = gitter[n].at(static_cast<std::size_t>(zeile));
        if (static_cast<int>(z.size()) <= spalte)
            z.resize(static_cast<std::size_t>(spalte) + 1);
        z[static_cast<std::size_t>(spalte)] = t;
    }
    void zelleAuswaehlen(const std::string&, int spalte, int zeile) override { gewaehlt = {spalte, zeile}; }
    void eingabeFehlerSetzen(bool f) override { fehler = f; }
    bool seiteSichtbar() const override { return seite; }
};

// The plotter's engine paints text: the drawing tests set up a
// QGuiApplication once (::testing::AddGlobalTestEnvironment(new
// GuiUmgebung)).
struct GuiUmgebung : ::testing::Environment {
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_calculus_zeichnen";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr)
            new QGuiApplication(argc, argv);
    }
};

// The controller of one task with its display.
struct AnalysisAufgabe {
    TDiffMethoden m;
    AnalysisAnzeige a;
    TCalculator c;

    explicit AnalysisAufgabe(TBerechnungAnalysis b)
    {
        m.anzeige = &a;
        m.berechnungAnalysis = b;
    }
    // Builds the function term as the compute button does; false when it
    // was refused.
    bool term(const std::string& s, const std::string& variable = "")
    {
        return !m.aufbauen(s, "Eingabe Funktionsterm", variable, 0, "LabeledEditFunktion", m.funktionsTermtree)
                    .empty() &&
               m.funktionsTermtree != nullptr;
    }
    std::vector<std::string> regeln()
    {
        std::vector<std::string> v;
        for (int i = 0; i < m.regelliste.count(); ++i)
            v.push_back(static_cast<const TString*>(m.regelliste.getElemN(i))->getValue());
        return v;
    }
};
