// Definite integrals of typed polynomials of high degree that the
// integrator cannot take apart by partial integration: the value comes
// from the exact polynomial multiplied out, rounded once, within a second;
// beyond that work a message says why there is none.

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "platform/services.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace test_grossePolynomIntegraleTest {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using B = TBerechnungAnalysis;

// One click on "Berechne" of the definite integral, with the message boxes
// it opened.
struct Klick {
    TAnalysisMethoden m;
    AnalysisAnzeige a;
    TCalculator c;
    TDiensteRecorder dienste;
    double sekunden = 0;

    Klick(const std::string& t, const std::string& links, const std::string& rechts)
    {
        m.anzeige = &a;
        m.berechnungAnalysis = B::berechneBestimmtesIntegral;
        TDienste* const vorher = installiereDienste(&dienste);
        a.texte["LabeledEditFunktion"] = t;
        a.texte["LabeledEditFunktionsvariable"] = "x";
        a.texte["LabeledEditLinkeGrenze"] = links;
        a.texte["LabeledEditRechteGrenze"] = rechts;
        const auto start = RechenUhr::now();
        if (!m.aufbauen(t, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty() &&
            m.funktionsTermtree != nullptr)
            c.calcBestimmtesIntegral(m);
        sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
        installiereDienste(vorher);
    }
    std::vector<std::string> regeln()
    {
        std::vector<std::string> v;
        for (int i = 0; i < m.regelliste.count(); ++i)
            v.push_back(static_cast<const TString*>(m.regelliste.getElemN(i))->getValue());
        return v;
    }
};


// The number a result line ends with ("1,5*10^(-51)" as written).
long double gelesen(const std::string& zeile)
{
    std::string s = zeile.substr(zeile.rfind(": ") + 2);
    std::string mantisse = s.substr(0, s.find('*'));
    for (char& ch : mantisse)
        if (ch == ',')
            ch = '.';
    long double x = std::stold(mantisse);
    if (const auto p = s.find("10^"); p != std::string::npos) {
        std::string e = s.substr(p + 3);
        std::erase(e, '(');
        std::erase(e, ')');
        x *= std::pow(10.0L, std::stold(e));
    }
    return x;
}

TEST(GrossePolynomIntegrale, ValueOfThePolynomialMultipliedOutExactly)
{
    // references from the exact antiderivative with Python's fractions,
    // printed by mpmath at 30 digits
    const struct {
        const char* links;
        const char* rechts;
        long double wert;
        long double mittelwert;
    } faelle[] = {
        {"0", "1", 7.83702523179767301498233295448e-51L, 7.83702523179767301498233295448e-51L},
        {"-2", "1", 9.06203183559082621744095078827e+193L, 3.02067727853027540581365026276e+193L},
        {"-1,3", "0,7", 43116996.8431392374315229256548L, 21558498.4215696187157614628274L},
        {"-1/3", "2/7", 2.62028080155604022091940290185L, 4.23276129482129574148518930299L},
    };
    for (const auto& f : faelle) {
        Klick k("(x-0,7)^600*(x+1,3)^400", f.links, f.rechts);
        const std::string wo = std::string(f.links) + ";" + f.rechts;
        ASSERT_EQ(k.a.ergebnisse.size(), 2U) << wo;
        EXPECT_THAT(k.a.ergebnisse[0], HasSubstr("Wert des bestimmten Integrals: ")) << wo;
        // the line has 15 digits; the mean value is rounded once
        EXPECT_NEAR(static_cast<double>(gelesen(k.a.ergebnisse[0]) / f.wert), 1.0, 1e-14) << wo;
        EXPECT_NEAR(static_cast<double>(k.m.mittelwert / f.mittelwert), 1.0, 4e-19) << wo;
        // no advice to allow more steps of partial integration, which
        // cannot help with a factor of degree 400
        EXPECT_THAT(k.dienste.meldungen, IsEmpty()) << wo;
        EXPECT_THAT(k.a.meldungen, IsEmpty()) << wo;
        EXPECT_THAT(k.regeln(), Contains(HasSubstr("wegen ihrer Länge nicht angezeigt"))) << wo;
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit) << wo;
    }
}

TEST(GrossePolynomIntegrale, BeyondTheWorkAMessageSaysWhy)
{
    // 16 million bits multiplied out, and a bound that is no typed number
    for (const auto& [term, rechts] : {std::pair{"(x-0,7)^700*(x+1,3)^500", "1"},
                                       std::pair{"(x-0,7)^600*(x+1,3)^400", "sqrt(2)"}}) {
        Klick k(term, "0", rechts);
        EXPECT_THAT(k.a.ergebnisse, IsEmpty()) << term;
        ASSERT_EQ(k.a.meldungen.size() + k.dienste.meldungen.size(), 1U) << term;
        EXPECT_THAT(k.a.meldungen, ElementsAre(HasSubstr("Der Wert des bestimmten Integrals konnte nicht berechnet "
                                                         "werden")))
            << term;
        EXPECT_LE(k.sekunden, 1.0 * RechenUhr::langsamkeit) << term;
    }
    // a polynomial of low degree keeps the integrator's advice: more steps
    // take it apart
    Klick klein("(x-0,7)^6*(x+1,3)^4", "0", "1");
    EXPECT_THAT(klein.a.ergebnisse, IsEmpty());
    EXPECT_THAT(klein.dienste.meldungen, ElementsAre("Die Anzahl der partiellen Iterationsschritte muss erhöht werden"));
}

} // namespace test_grossePolynomIntegraleTest
