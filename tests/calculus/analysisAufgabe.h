#pragma once

// A headless analysis tab for the task tests: it records the memo lines,
// messages and the cells it is given, answers the texts, check boxes and
// grids it holds, and builds the task's term as "Berechne" does.
// What the engine set, selected, emptied or labelled is recorded too.

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "calculus/diffUnit.h"
#include "platform/services.h"
#include "symbolic/Inttermclss.h"
#include "tests/calculus/punktListen.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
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
    // The state ankreuzen last gave each box (a box it never touched is
    // missing).
    std::map<std::string, bool> gesetzteKreuze;
    // The edit selections (name, start, length) and the selected grid rows
    // (name, row), in their order.
    std::vector<std::tuple<std::string, int, int>> auswahl;
    std::vector<std::pair<std::string, int>> gridAuswahl;
    // The grids whose values were emptied, and the grid labellings ("xy
    // name", "abschnitt name", "spline name", "parameter", "nummern").
    std::vector<std::string> geleerteGrids, beschriftet;
    int regelListenGeloescht = 0;
    // The events processed during a search, and each lock (true) and
    // release (false) of the controls.
    int ereignisse = 0;
    std::vector<bool> sperren;

    // Types the interval's ends into their edits.
    void grenzen(const std::string& links, const std::string& rechts)
    {
        texte["LabeledEditLinkeGrenze"] = links;
        texte["LabeledEditRechteGrenze"] = rechts;
    }

    void loesungswegZeile(const std::string& t) override { loesungsweg.push_back(t); }
    void ergebnisZeile(const std::string& t) override { ergebnisse.push_back(t); }
    void meldung(const std::string& t) override { meldungen.push_back(t); }
    bool angekreuzt(const std::string& n) const override { return an.count(n) != 0; }
    void ankreuzen(const std::string& n, bool a) override
    {
        gesetzteKreuze[n] = a;
        if (a)
            an.insert(n);
        else
            an.erase(n);
    }
    void ereignisseVerarbeiten() override { ++ereignisse; }
    void bedienungSperren(bool g) override { sperren.push_back(g); }
    bool sichtbar(const std::string& n) const override { return sichtbare.count(n) != 0; }
    void sichtbarSetzen(const std::string& n, bool s) override
    {
        if (s)
            sichtbare.insert(n);
        else
            sichtbare.erase(n);
    }
    void auswaehlen(const std::string& n, int start, int laenge) override { auswahl.emplace_back(n, start, laenge); }
    void gridZeileAuswaehlen(const std::string& n, int zeile) override { gridAuswahl.emplace_back(n, zeile); }
    void gridWerteLeeren(const std::string& n) override { geleerteGrids.push_back(n); }
    void alleRegelListenLoeschen() override { ++regelListenGeloescht; }
    void stringGridXYInit(const std::string& n) override { beschriftet.push_back("xy " + n); }
    void stringGridAbschnittInit(const std::string& n, bool spline) override
    {
        beschriftet.push_back((spline ? "spline " : "abschnitt ") + n);
    }
    void stringGridParameterInit() override { beschriftet.push_back("parameter"); }
    void stringGridAbschnittNummerInit() override { beschriftet.push_back("nummern"); }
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
    void gridZeilenSetzen(const std::string& n, int zeilen) override
    {
        gitter[n].resize(static_cast<std::size_t>(std::max(zeilen, 0)));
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
    std::vector<std::string> regeln() { return textZeilen(m.regelliste); }
};

// One click on "Berechne" of the analysis tab with the term, the variable x
// and the interval typed in: the term is built as the button builds it and,
// when it was accepted, the task runs. The message boxes the click opened
// are recorded, and its processor time is measured.
struct AnalysisKlick {
    TAnalysisMethoden m;
    AnalysisAnzeige a;
    TCalculator c;
    TDiensteRecorder dienste;
    double sekunden = 0;

    // einrichten sets the rest of the tab (choices, edits) before the click.
    AnalysisKlick(TBerechnungAnalysis b, const std::string& term, const std::string& links,
                  const std::string& rechts, const std::function<void(AnalysisAnzeige&)>& einrichten = {})
    {
        m.anzeige = &a;
        m.berechnungAnalysis = b;
        TDienste* const vorher = installiereDienste(&dienste);
        a.texte["LabeledEditFunktion"] = term;
        a.texte["LabeledEditFunktionsvariable"] = "x";
        a.grenzen(links, rechts);
        if (einrichten)
            einrichten(a);
        const auto start = RechenUhr::now();
        if (!m.aufbauen(term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty() &&
            m.funktionsTermtree != nullptr)
            rechnen();
        sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
        installiereDienste(vorher);
    }

    // Every non-empty line and message the click gave.
    std::vector<std::string> zeilen() const
    {
        std::vector<std::string> z;
        for (const auto* v : {&a.loesungsweg, &a.ergebnisse, &a.meldungen, &dienste.meldungen})
            for (const std::string& s : *v)
                if (!s.empty())
                    z.push_back(s);
        return z;
    }
    // Whether one of them holds teil.
    bool hat(const std::string& teil) const
    {
        const std::vector<std::string> z = zeilen();
        return std::any_of(z.begin(), z.end(), [&](const std::string& s) { return s.find(teil) != std::string::npos; });
    }
    // The worked-solution rules.
    std::vector<std::string> regeln() { return textZeilen(m.regelliste); }

private:
    // The tasks as the button runs them; the area between the graph and
    // the x axis takes 0 as the other function. A task not listed is left
    // undone.
    void rechnen()
    {
        using B = TBerechnungAnalysis;
        switch (m.berechnungAnalysis) {
        case B::berechneUntersuchung: c.calcUntersuchung(m, TDiskussion::vollstaendig, false); break;
        case B::berechneExtremwerte: c.calcUntersuchung(m, TDiskussion::nurExtremwerte, false); break;
        case B::berechneWendetangenten: c.calcUntersuchung(m, TDiskussion::nurWendepunkte, false); break;
        case B::berechneUntersuchungNumerisch: c.calcUntersuchung(m, TDiskussion::vollstaendig, true); break;
        case B::berechneExtremwerteNumerisch: c.calcUntersuchung(m, TDiskussion::nurExtremwerte, true); break;
        case B::berechneWendetangentenNumerisch: c.calcUntersuchung(m, TDiskussion::nurWendepunkte, true); break;
        case B::berechneNullstellen: c.calcNullstellen(m); break;
        case B::berechneNullstellenNumerisch: c.calcNullstellenNumerisch(m); break;
        case B::berechneStammfunktion: c.calcStammfunktion(m); break;
        case B::berechneBestimmtesIntegral: c.calcBestimmtesIntegral(m); break;
        case B::berechneFlaecheImIntervall: c.calcFlaecheImIntervall(m); break;
        case B::berechneFlaecheZwischenGraphUndAchse:
            m.aufbauen("0", "", "", 0, "", m.weitererFunktionstermTree);
            c.calcZwischenFlaeche(m, true);
            break;
        default: break;
        }
    }
};

// The line after the line text in the worked steps.
inline std::string zeileDanach(const std::vector<std::string>& z, const std::string& text)
{
    for (std::size_t i = 0; i + 1 < z.size(); ++i)
        if (z[i] == text)
            return z[i + 1];
    return "(keine Zeile " + text + ")";
}

// The shown number text (1,5*10^(-6) or 1,5*10^12 as the display writes
// them) within a few units of its 15th digit of the reference.
inline void naheGezeigt(const std::string& gezeigt, const char* referenz)
{
    std::string t = gezeigt;
    for (char& c : t)
        if (c == ',')
            c = '.';
    if (const std::size_t p = t.find("*10^("); p != std::string::npos)
        t = t.substr(0, p) + "e" + t.substr(p + 5, t.size() - p - 6);
    else if (const std::size_t q = t.find("*10^"); q != std::string::npos)
        t = t.substr(0, q) + "e" + t.substr(q + 4);
    const long double x = std::strtold(t.c_str(), nullptr);
    const long double r = std::strtold(referenz, nullptr);
    EXPECT_NEAR(static_cast<double>(x), static_cast<double>(r), 1e-14 * std::fabs(static_cast<double>(r)) + 1e-300)
        << gezeigt << " against " << referenz;
}

// The five numeric rules of the integral tasks.
inline constexpr TAlgorithmenArt alleRegeln[] = {TAlgorithmenArt::integralTrapeze, TAlgorithmenArt::integralSimpson,
                                                 TAlgorithmenArt::integralLinksRechtecke,
                                                 TAlgorithmenArt::integralRechtsRechtecke,
                                                 TAlgorithmenArt::integralMittenRechtecke};
