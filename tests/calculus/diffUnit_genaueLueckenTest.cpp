// The definition gaps listed with a derivative and an antiderivative: a
// denominator typed with more digits than the solver's values hold has its
// gaps from its exact zeros, 1 and 1+10^(-18) apart and each shown with the
// digits that tell them apart.

#include "calculus/diffUnit.h"
#include "calculus/genaueLuecke.h"

#include "symbolic/Inttermclss.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test_diffUnit_genaueLueckenTest {

namespace {

using B = TBerechnungAnalysis;

struct Tab : TAnalysisAnzeige {
    std::map<std::string, std::string> texte;
    std::vector<std::string> meldungen, ergebnisse, loesungsweg;
    void loesungswegZeile(const std::string& t) override { loesungsweg.push_back(t); }
    void ergebnisZeile(const std::string& t) override { ergebnisse.push_back(t); }
    void meldung(const std::string& t) override { meldungen.push_back(t); }
    void textSetzen(const std::string& n, const std::string& t) override { texte[n] = t; }
    std::string text(const std::string& n) const override
    {
        auto it = texte.find(n);
        return it == texte.end() ? std::string() : it->second;
    }
    bool angekreuzt(const std::string&) const override { return false; }
    bool sichtbar(const std::string&) const override { return false; }
    void auswaehlen(const std::string&, int, int) override {}
    void gridZeileAuswaehlen(const std::string&, int) override {}
};

const std::string kopf = "Folgende Definitionslücke/n konnte/n ermittelt werden:";
const std::string keine = "Es konnte keine Definitionslücke ermittelt werden";

} // namespace

TEST(GenaueLuecken, DerivativeAndAntiderivativeListTheGapsOfTheirTerm)
{
    struct Fall {
        B aufgabe;
        const char* term;
        std::vector<std::string> ergebnisse;
        std::vector<TLueckenArt> arten;
    };
    const std::vector<Fall> faelle = {
        {B::berechneStammfunktion, "1/((x-1)*(x-1-10^(-18)))", {kopf, "1", "1,000000000000000001"},
         {TLueckenArt::polMit, TLueckenArt::polMit}},
        {B::berechneStammfunktion, "1/(x^2-2,000000000000000001*x+1,000000000000000001)",
         {kopf, "1", "1,000000000000000001"}, {TLueckenArt::polMit, TLueckenArt::polMit}},
        // the numerator shares the zero 1+10^(-18): removable there
        {B::berechneAbleitung, "(x-1-10^(-18))/((x-1)*(x-1-10^(-18)))",
         {kopf, "1", "1,000000000000000001"}, {TLueckenArt::polMit, TLueckenArt::hebbar}},
        {B::berechneAbleitung, "1/(x-1-10^(-18))^2", {kopf, "1,000000000000000001"},
         {TLueckenArt::polOhne}},
        // short coefficients: the solver's gaps, as before
        {B::berechneStammfunktion, "1/((x-1)*(x-2))", {kopf, "1", "2"},
         {TLueckenArt::polMit, TLueckenArt::polMit}},
        {B::berechneAbleitung, "1/x", {kopf, "0"}, {TLueckenArt::polMit}},
        {B::berechneStammfunktion, "3x^2+2x", {keine}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        TDiffMethoden m;
        Tab tab;
        m.anzeige = &tab;
        m.berechnungAnalysis = f.aufgabe;
        std::unique_ptr<TIntTermTree> baum;
        EXPECT_NE(m.aufbauen(f.term, "", "x", 0, "LabeledEditFunktion", baum), "");
        EXPECT_EQ(tab.ergebnisse, f.ergebnisse);
        ASSERT_EQ(m.listeVonLuecken.count(), static_cast<int>(f.arten.size()));
        for (int i = 0; i < m.listeVonLuecken.count(); ++i) {
            const auto* l = dynamic_cast<const TLuecke*>(m.listeVonLuecken.getElemN(i));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->lueckenArt, f.arten[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// Two exact gaps are one place only when their exact values are; a copy
// keeps the exact value and the text.
TEST(GenaueLuecken, ExactGapsCompareByTheirExactValues)
{
    const mpq_class eins(1);
    mpq_class daneben(mpz_class("1000000000000000001"), mpz_class("1000000000000000000"));
    daneben.canonicalize();
    TGenaueLuecke a(1.0L, TLueckenArt::polMit, eins, "1");
    TGenaueLuecke b(1.0L, TLueckenArt::polMit, daneben, "1,000000000000000001");
    EXPECT_EQ(a.compare(&b), -1);
    EXPECT_EQ(b.compare(&a), 1);
    std::unique_ptr<TGenaueLuecke> k(b.copy());
    EXPECT_EQ(k->compare(&b), 0);
    EXPECT_EQ(lueckenText(*k), "1,000000000000000001");
    const TLuecke schlicht(2.0L, TLueckenArt::hebbar);
    EXPECT_EQ(lueckenText(schlicht), "2");
}

} // namespace test_diffUnit_genaueLueckenTest
