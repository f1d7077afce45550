#include "calculus/diffUnit.h"
#include "core/exakteZahl.h"

#include "linalg2d/vektorR2Element.h"
#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/termBaum.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace test_diffUnit_eingabeTest {

namespace {

std::unique_ptr<TDiffTermTree> baum(const std::string& text) { return diffBaum(text, ""); }

TEST(Eingabe, ConstantTermsAreRead)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    const struct {
        const char* text;
        long double wert;
    } faelle[] = {{"2*pi", 6.283185307179586477L}, {"sqrt(2)/3", 0.47140452079103168293L},
                  {"-1,5", -1.5L}, {"2^10", 1024}};
    for (const auto& f : faelle) {
        tab.texte["LabeledEditStelle"] = f.text;
        long double w = 0;
        ASSERT_TRUE(m.trylabeledEditEingabe("LabeledEditStelle", "\"Stelle\"", w)) << f.text;
        EXPECT_NEAR(static_cast<double>(w), static_cast<double>(f.wert), 1e-12) << f.text;
        EXPECT_FALSE(tab.fehler);
    }
    EXPECT_TRUE(tab.meldungen.empty());
}

TEST(Eingabe, BadInputIsRefusedWithItsMessageAndSelection)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    long double w = 7;
    tab.texte["LabeledEditStelle"] = "2*x";
    EXPECT_FALSE(m.trylabeledEditEingabe("LabeledEditStelle", "\"Stelle\"", w));
    EXPECT_EQ(tab.meldungen.back(), "Die Eingabe bei \"Stelle\" darf keine Variable enthalten");
    EXPECT_TRUE(tab.fehler);
    EXPECT_EQ(w, 7.0L);

    tab.texte["LabeledEditStelle"] = ")";
    EXPECT_FALSE(m.tryEditEingabe("LabeledEditStelle", "\"Stelle\"", w));
    EXPECT_NE(tab.meldungen.back().find(" bei \"Stelle\""), std::string::npos);
    EXPECT_EQ(tab.auswahl.back(), std::make_tuple(std::string("LabeledEditStelle"), 0, 3));

    tab.texte["LabeledEditStelle"] = "1+2+3+4+";
    EXPECT_FALSE(m.tryEditEingabe("LabeledEditStelle", "\"Stelle\"", w));
    EXPECT_GT(std::get<1>(tab.auswahl.back()), 3);
    EXPECT_EQ(std::get<2>(tab.auswahl.back()), 3);

    tab.texte["LabeledEditStelle"] = "1/0";
    EXPECT_FALSE(m.tryEditEingabe("LabeledEditStelle", "\"Stelle\"", w));
    EXPECT_TRUE(tab.fehler);
}

TEST(Eingabe, IntervalBounds)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    tab.texte["LabeledEditLinkeGrenze"] = "-pi";
    tab.texte["LabeledEditRechteGrenze"] = "2";
    ASSERT_TRUE(m.grenzenTest());
    EXPECT_NEAR(static_cast<double>(m.grlinks), -3.14159265358979, 1e-12);
    EXPECT_EQ(m.grrechts, 2.0L);
    tab.texte["LabeledEditRechteGrenze"] = "-4";
    EXPECT_FALSE(m.grenzenTest());
    EXPECT_EQ(tab.meldungen.back(),
              "Die rechte Intervallgrenze muss größer als die linke Intervallgrenze sein");
}

TEST(WerteTabelle, RowsAndUndefinedValues)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    EXPECT_EQ(m.werteTabelleErstellen(*baum("x^2"), 0, 1, 0.1L)->count(), 11);

    auto l = m.werteTabelleErstellen(*baum("1/x"), -1, 1, 0.5L);
    ASSERT_EQ(l->count(), 5);
    EXPECT_EQ(std::string(l->getElemN(2)->className()), "TExtended");
    EXPECT_EQ(static_cast<const TExtended*>(l->getElemN(2))->getValue(), 0.0L);
    EXPECT_EQ(static_cast<const TTVektorR2*>(l->getElemN(4))->vektorR2.y, 1.0L);

    EXPECT_TRUE(m.werteTabelleErstellen(*baum("x*y"), 0, 1, 0.5L)->empty());
    EXPECT_EQ(tab.meldungen.back(), "Im Funktionsterm muss genau eine Variable auftreten");
    for (long double schritt : {0.0L, -1.0L}) {
        EXPECT_TRUE(m.werteTabelleErstellen(*baum("x"), 0, 1, schritt)->empty());
        EXPECT_EQ(tab.meldungen.back(), "Die Schrittweite muss größer als 0 sein");
    }
}

// Far out, 1/(x^2+2*10^12*x+10^24+20000) is 1/(20000+t^2) with t = x+10^12,
// while the 80-bit summands of its denominator carry a rounding of about
// 5*10^4; at 10^(-9) the same. Each row shows the exact value rounded once.
TEST(WerteTabelle, ValuesOfACancellingDenominatorAreExact)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    auto l = m.werteTabelleErstellen(*baum("1/(x^2+2*10^12*x+10^24+20000)"), -1e12L - 1, -1e12L + 1, 0.5L);
    ASSERT_EQ(l->count(), 5);
    for (int i = 0; i < 5; ++i) {
        const long double t = -1 + 0.5L * i;
        const auto* p = dynamic_cast<const TTVektorR2*>(l->getElemN(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->vektorR2.x, -1e12L + t);
        // 20000 + t^2 is exact in binary: one rounding
        EXPECT_EQ(p->vektorR2.y, 1 / (20000 + t * t)) << static_cast<double>(t);
    }
    // at 10^(-9): each row against the exact value at the row, the start
    // plus whole steps
    const long double von = 1e-9L - 1e-21L;
    const long double schritt = 0.5e-21L;
    l = m.werteTabelleErstellen(*baum("1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))"), von, 1e-9L + 1e-21L, schritt);
    ASSERT_GE(l->count(), 4);
    const mpq_class milliardstel(1, 1000000000);
    for (int i = 0; i < l->count(); ++i) {
        const auto* p = dynamic_cast<const TTVektorR2*>(l->getElemN(i));
        ASSERT_NE(p, nullptr);
        const mpq_class x = binaerwert(von) + binaerwert(schritt) * i;
        EXPECT_EQ(p->vektorR2.x, gerundet(x));
        const mpq_class n = x * x - 2 * milliardstel * x + milliardstel * milliardstel +
                            2 * milliardstel * milliardstel * milliardstel * milliardstel / 100;
        EXPECT_EQ(p->vektorR2.y, gerundet(1 / n)) << i;
    }
}

// Rows of functions of the variable whose 80-bit values lose their digits:
// sin(x)-x and sqrt(x^2+1)-1 near 0 (the evaluator gives 0), sin(x) at
// 10^12 (the 80-bit sine is right to about 8 digits). Each row against
// mpmath at 120 digits, within the last place.
TEST(WerteTabelle, ValuesOfCancellingFunctionsAreExact)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    const struct {
        const char* term;
        long double von, bis, schritt;
        std::vector<const char*> werte;
    } faelle[] = {
        {"sin(x)-x",
         0,
         1e-9L,
         2.5e-10L,
         {"0", "-2.60416666666666666650628338837e-30", "-2.0833333333333333331854954607e-29",
          "-7.03124999999999999939118389861e-29", "-1.66666666666666666648589636856e-28"}},
        {"sqrt(x^2+1)-1",
         0,
         1e-9L,
         2.5e-10L,
         {"0", "3.12499999999999999982937566903e-20", "1.24999999999999999987315651761e-19",
          "2.81249999999999999949487560213e-19", "4.99999999999999999855512607045e-19"}},
        {"sin(x)",
         1e12L,
         1e12L + 1,
         0.25L,
         {"-0.611238702376889498192020415325", "-0.396429822747508734084082519346",
          "-0.15697285681633119195785396601", "0.0922439210660092351110781502604",
          "0.335725418712636332306730302703"}},
        {"arctan(x)-x",
         0,
         1e-9L,
         2.5e-10L,
         {"0", "-5.20833333333333333283353031842e-30", "-4.16666666666666666579807425473e-29",
          "-1.40624999999999999944317818597e-28", "-3.33333333333333333113845940379e-28"}},
        {"arcosh(x)-ln(2*x)",
         1e12L,
         1e12L + 1,
         0.25L,
         {"-2.5000000000000000000000009375e-25", "-2.49999999999875000000000140625e-25",
          "-2.4999999999975000000000028125e-25", "-2.49999999999625000000000515625e-25",
          "-2.4999999999950000000000084375e-25"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto l = m.werteTabelleErstellen(*baum(f.term), f.von, f.bis, f.schritt);
        ASSERT_EQ(l->count(), static_cast<int>(f.werte.size()));
        for (int i = 0; i < l->count(); ++i) {
            const auto* p = dynamic_cast<const TTVektorR2*>(l->getElemN(i));
            ASSERT_NE(p, nullptr);
            const long double soll = std::strtold(f.werte[static_cast<std::size_t>(i)], nullptr);
            EXPECT_LE(std::fabs(p->vektorR2.y - soll), std::fabs(soll) * LDBL_EPSILON)
                << i << ": " << static_cast<double>(p->vektorR2.y);
        }
    }
}

// A row whose argument reaches the edge of the domain exactly (10*x at the
// row 0,1 is 1, whose 80-bit value lies a unit off) shows the value there,
// arcsin(1) = pi/2, and the table does not end before it.
TEST(WerteTabelle, RowsOnTheEdgeOfADomainKeepTheirValue)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    const char* const soll[] = {"0", "0.252680255142078653485657436994", "0.523598775598298873077107230547",
                                "0.848062078981481008052944338998", "1.57079632679489661923132169164"};
    auto l = m.werteTabelleErstellen(*baum("arcsin(10*x)"), 0, 0.1L, 0.025L, mpq_class(0), mpq_class(1, 10),
                                     mpq_class(1, 40));
    EXPECT_TRUE(tab.meldungen.empty());
    ASSERT_EQ(l->count(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto* p = dynamic_cast<const TTVektorR2*>(l->getElemN(i));
        ASSERT_NE(p, nullptr) << i;
        const long double y = std::strtold(soll[i], nullptr);
        EXPECT_LE(std::fabs(p->vektorR2.y - y), 2 * std::fabs(y) * LDBL_EPSILON) << i;
    }
}

// A row whose argument is exactly an edge that does not belong to the
// domain is a gap, whichever side of it the 80-bit argument lies on
// (41*x at the row 1/41 lies a unit below 1, x*13/7 at the row 7/13 a unit
// above it), and the rows after it keep their values.
TEST(WerteTabelle, RowsExactlyOnAnOpenEdgeOfADomainAreGaps)
{
    const struct {
        const char* term;
        mpq_class von, bis, schritt;
        int luecke;
    } faelle[] = {
        {"artanh(41*x)", mpq_class(0), mpq_class(1, 41), mpq_class(1, 164), 4},
        {"artanh(-41*x)", mpq_class(0), mpq_class(1, 41), mpq_class(1, 164), 4},
        {"arcoth(x*13/7)", mpq_class(7, 13), mpq_class(14, 13), mpq_class(7, 52), 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TDiffMethoden m;
        AnalysisAnzeige tab;
        m.anzeige = &tab;
        auto l = m.werteTabelleErstellen(*baum(f.term), gerundet(f.von), gerundet(f.bis), gerundet(f.schritt), f.von,
                                         f.bis, f.schritt);
        EXPECT_TRUE(tab.meldungen.empty());
        ASSERT_EQ(l->count(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dynamic_cast<const TTVektorR2*>(l->getElemN(i)) == nullptr, i == f.luecke) << i;
    }
}

// The table shows the values of the typed term: a sum that 80 bits hold
// exactly (10^18 + x + 1 for whole x up to 2^63) keeps its last digit in a
// difference, at every size of x.
TEST(WerteTabelle, ExactSumsKeepTheirLastDigit)
{
    const struct {
        const char* term;
        const char *von, *bis, *schritt;
        std::vector<std::string> werte;
    } faelle[] = {
        {"x+10^18+1-10^18", "1", "3", "1", {"2", "3", "4"}},
        {"x+10^18+1-10^18", "1000000000000", "1000000000001", "1", {"1000000000001", "1000000000002"}},
        {"x-10^18-1+10^18", "1", "2", "1", {"0", "1"}},
        {"x+1-x", "1000000000000000000", "1000000000000000000", "1", {"1"}},
        {"(x+1)*(x-1)-x*x", "1000000000", "1000000000", "1", {"-1"}},
        // rounded data still cancel
        {"x+0,1+0,2-0,3-x", "1", "1", "1", {"0"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term + std::string(" from ") + f.von);
        AnalysisAufgabe k(TBerechnungAnalysis::berechneWerteTabelle);
        k.a.texte["LabeledEditFunktion"] = f.term;
        k.a.texte["LabeledEditWertetabelleVon"] = f.von;
        k.a.texte["LabeledEditWertetabelleBis"] = f.bis;
        k.a.texte["LabeledEditWertetabelleSchritt"] = f.schritt;
        ASSERT_TRUE(k.term(f.term));
        k.c.calcWerteTabelle(k.m);
        EXPECT_TRUE(k.a.meldungen.empty());
        const auto& zeilen = k.a.gitter["StringGridWertetabelle"];
        ASSERT_EQ(zeilen.size(), f.werte.size() + 1);
        for (std::size_t i = 0; i < f.werte.size(); ++i)
            EXPECT_EQ(k.a.zelle("StringGridWertetabelle", 1, static_cast<int>(i) + 1), f.werte[i]) << i;
    }
}

// The rows lie at the typed start plus whole steps, each computed exactly
// and rounded once: a step of 0,1 reaches 0,7 as the term reads it (1/(x-0,7)
// is undefined there, not 10^19), and the table ends at the typed end at
// every scale, without rows beyond it.
TEST(WerteTabelle, RowsAreTheTypedStartPlusWholeSteps)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    auto l = m.werteTabelleErstellen(*baum("1/(x-0,7)"), 0, 1, 0.1L, mpq_class(0), mpq_class(1), mpq_class(1, 10));
    ASSERT_EQ(l->count(), 11);
    EXPECT_EQ(std::string(l->getElemN(7)->className()), "TExtended");
    EXPECT_EQ(static_cast<const TExtended*>(l->getElemN(7))->getValue(), 0.7L);
    EXPECT_EQ(static_cast<const TTVektorR2*>(l->getElemN(10))->vektorR2.x, 1.0L);

    const struct {
        mpq_class von, bis, schritt;
        long anzahl;
    } faelle[] = {
        {0, mpq_class("1/100000000000000000000"), mpq_class("1/1000000000000000000000"), 11},
        {mpq_class("1000000000000"), mpq_class("1000000000001"), mpq_class(1, 10), 11},
        {mpq_class(1, 1000000000), mpq_class(2, 1000000000), mpq_class(1, 3000000000), 4},
        {0, 1, mpq_class(3, 10), 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bis.get_str());
        auto zeilen = m.werteTabelleErstellen(*baum("x"), gerundet(f.von), gerundet(f.bis), gerundet(f.schritt),
                                              f.von, f.bis, f.schritt);
        ASSERT_EQ(zeilen->count(), f.anzahl);
        for (long i = 0; i < f.anzahl; ++i) {
            const auto* p = static_cast<const TTVektorR2*>(zeilen->getElemN(static_cast<int>(i)));
            EXPECT_EQ(p->vektorR2.x, gerundet(mpq_class(f.von + f.schritt * i)));
        }
    }
    // Without exact values (a step of pi/3 from 0 to pi) the last row is
    // still the end, within the rounding of the 80-bit values.
    const long double pi = std::acos(-1.0L);
    EXPECT_EQ(m.werteTabelleErstellen(*baum("sin(x)"), 0, pi, pi / 3)->count(), 4);
    // more rows than the table takes: the first 65535 and the message
    EXPECT_EQ(m.werteTabelleErstellen(*baum("x"), 0, 1, 1e-6L, mpq_class(0), mpq_class(1),
                                      mpq_class(1, 1000000))->count(),
              TDiffMethoden::maxWertepaare);
    EXPECT_EQ(tab.meldungen.back(), "Maximal 65535 Wertepaare");
}

TEST(Controller, ClearingHidesAndEmptiesButNotDuringASearch)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    m.zahlDarstellung = TZahlDarstellung::alsBruch;
    tab.texte["LabeledEditAbleitung1"] = "2*x";
    tab.sichtbare.insert("GroupBoxBruch");

    m.sucheLaeuft = true;
    m.objekteAnalysisEntfernenUndLoeschen();
    EXPECT_TRUE(tab.sichtbar("GroupBoxBruch"));
    EXPECT_EQ(tab.texte["LabeledEditAbleitung1"], "2*x");

    m.sucheLaeuft = false;
    m.objekteAnalysisEntfernenUndLoeschen();
    EXPECT_FALSE(tab.sichtbar("GroupBoxBruch"));
    EXPECT_FALSE(tab.sichtbar("LabelAbleitungen"));
    EXPECT_EQ(tab.texte["LabeledEditAbleitung1"], "");
    EXPECT_EQ(m.zahlDarstellung, TZahlDarstellung::alsDezimalZahl);
    EXPECT_EQ(tab.regelListenGeloescht, 1);
    EXPECT_EQ(tab.geleerteGrids,
              (std::vector<std::string>{"StringGridWertetabelle", "StringGridSplineAusgabe"}));
}

TEST(Controller, SwitchesAndFunctionVariable)
{
    TDiffMethoden m;
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    auto t = baum("t^2");
    m.optionenAnalysisFestlegen(*t);
    EXPECT_EQ(t->option, (TOption{false, false, false, true, true, true}));

    m.funktionsVariableFestlegen(*t);
    EXPECT_EQ(t->funktionsVariable, "t");
    EXPECT_EQ(tab.texte["LabeledEditFunktionsvariable"], "t");
    auto zwei = baum("a*x");
    m.funktionsVariableFestlegen(*zwei);
    EXPECT_EQ(zwei->funktionsVariable, "x");
}

}  // namespace

namespace {

TEST(Controller, StartState)
{
    TDiffMethoden m;
    EXPECT_EQ(m.zahlDarstellung, TZahlDarstellung::alsDezimalZahl);
    EXPECT_EQ(m.berechnungAnalysis, TBerechnungAnalysis::keineBerechnungAnalysis);
    EXPECT_TRUE(m.regelliste.empty());
    EXPECT_TRUE(m.listeVonLuecken.empty());
    EXPECT_EQ(m.aktuelleFarbe, clBlack);
    for (int k = 0; k <= static_cast<int>(TBerechnungAnalysis::keineBerechnungAnalysis); ++k) {
        const bool zwischen = k == 8 || k == 9 || k == 10 || k == 11 || k == 36 || k == 37 ||
                              k == 42 || k == 46 || k == 48 || k == 49;
        EXPECT_EQ(m.berechnungZwischen.contains(static_cast<TBerechnungAnalysis>(k)), zwischen) << k;
    }
}

TEST(Controller, GridsAreLabelledThroughTheMainWindow)
{
    TDiffMethoden m;
    m.alleStringGridAnalysisInit(); // without a window nothing happens
    AnalysisAnzeige tab;
    m.anzeige = &tab;
    m.alleStringGridAnalysisInit();
    EXPECT_EQ(tab.beschriftet,
              (std::vector<std::string>{"xy StringGridWertetabelle", "xy StringGridWertepaare",
                                        "abschnitt StringGridAbschnitt", "parameter", "nummern"}));
}

}  // namespace

}  // namespace test_diffUnit_eingabeTest
