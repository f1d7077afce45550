#pragma once

// The statistics object of tab Stochastik II: the state the hypothesis
// tests share (the bounds of the last binomial or sign test, which regions
// exist, the demonstration flags, the worked solution of the Bayes task),
// and the numerics and texts of the binomial significance tests, the sign
// test and the Bayes supplier task.
//
// The binomial probabilities come from the stochastics object, which the
// callers hand in: its distribution routines keep no state.
//
// Ownership: the object owns regelListe.

#include "core/listClss.h"

#include <array>
#include <string>
#include <vector>

class TStochastikMethoden;

// The task chosen on tab Stochastik II; keineBerechnungStatistik (the first
// value) until a menu item has chosen one.
enum class TBerechnungStatistik {
    keineBerechnungStatistik, berechneFisher, berechneBayes, berechneBinomialEinseitigRechts,
    berechneBinomialEinseitigLinks, berechneBinomialZweiseitig, berechneNormalEinseitigLinks,
    berechneNormalEinseitigRechts, berechneNormalZweiseitig,
    berechneChiQuadratUnabhaengigkeitsTest, berechneChiQuadratAnpassungstest,
    berechneTestAufNormalverteilung, berechneTestAufNormalverteilungGraphisch,
    berechneStudentTestEinseitigLinks, berechneStudentTestEinseitigRechts,
    berechneStudentTestZweiseitig, berechneStudentTestZweiStichprobenZweiseitig,
    berechneStudenttestzweiStichprobenEinseitigLinks,
    berechneStudenttestzweiStichprobenEinseitigRechts, berechneWilcoxonZweiseitig,
    berechneWilcoxonEinseitigLinks, berechneWilcoxonEinseitigRechts,
    berechneVorzeichenZweiseitig, berechneVorzeichenEinseitigLinks,
    berechneVorzeichenEinseitigRechts, berechneWrPapier
};

// The side of a test: a right-sided test rejects large values, a
// left-sided one small values, a two-sided one both.
enum class TTestSeite { rechts, links, zweiseitig };

// The side of a binomial test (3, 4, 5) or a sign test (24, 23, 22);
// false for every other task.
bool binomialTestSeite(TBerechnungStatistik aufgabe, TTestSeite& seite);

// What the display of a binomial or sign test shows: the rejection region
// (EditBereich1), the acceptance region (EditBereich2) and the type-1
// error. ablehnungsKnopfSperren: a two-sided test without any rejection
// region; the choice "Ablehnungsbereich" of the drawing is then switched
// off until the next computation.
struct TTestBereiche {
    std::string bereich1;
    std::string bereich2;
    std::string fehlerArt1;
    bool ablehnungsKnopfSperren = false;
    bool operator==(const TTestBereiche&) const = default;
};

// The rows of a type-2 error table: the head ("Tatsächliches p",
// "Fehler 2. Art"), then p' = 0; 0,1; ...; 1 with the probability of the
// acceptance region under p'.
using TFehlerArt2Tabelle = std::vector<std::array<std::string, 2>>;

// The Bayes grid as typed: per supplier its share a_j and defect rate p_j.
using TBayesZeilen = std::vector<std::array<std::string, 2>>;

class TStatistikMethoden {
public:
    TStatistikMethoden() = default;
    TStatistikMethoden(const TStatistikMethoden&) = delete;
    TStatistikMethoden& operator=(const TStatistikMethoden&) = delete;

    // Worked-solution lines (TString) of the last Bayes task; owned.
    TListe regelListe;
    // The Bayes grid read as numbers: per supplier (a_j, p_j).
    std::vector<std::array<long double, 2>> bayesMatrix;
    // The last "Berechne" produced something "Berechne-Zeichne" may draw.
    bool zeichnenMoeglich = false;
    // The demonstration protocol: a demonstration runs, the user asked for
    // the next step.
    bool weiter = false;
    bool demo = false;
    // The last binomial or sign test has an acceptance / a rejection region.
    bool annahmeVorhanden = false;
    bool ablehnungVorhanden = false;
    int bayesUmfang = 0;
    int bayesAnzMerkmal = 0;
    int bayesNummer = 0;
    // The upper end of the left rejection region of the last binomial or
    // sign test (-1: none), the lower end of its right one (n + 1: none).
    // Each keeps its value until a test of its side computes it again.
    int signifikanzLinks = -1;
    int signifikanzRechts = 0;
    // The graphical normality test: the range of values of its
    // probability paper, and the regression line z = steigung x + abschnitt
    // with the correlation that the paper found for its points. They stay
    // for the window's redraws until the next test.
    long double minwert = 0;
    long double maxwert = 0;
    long double steigung = 0;
    long double abschnitt = 0;
    long double korrelation = 0;

    // ---- binomial significance tests and sign test ----

    // The rejection bounds of X ~ B(n; p) at the level niveau for the side
    // (stored in signifikanzLinks / signifikanzRechts), the acceptance
    // region [l; r] and the display of both regions. Clears
    // ablehnungVorhanden or annahmeVorhanden when that region does not
    // exist; the caller sets both before.
    TTestBereiche binomialTest(const TStochastikMethoden& v, TTestSeite seite, int n, long double p,
                               long double niveau, int& l, int& r);
    // The two-sided bounds: niveau / 2 for each tail.
    void ablehnungsbereichBinomial(const TStochastikMethoden& v, int n, long double p, long double niveau,
                                   int& linkeGrenze, int& rechteGrenze) const;
    // The displays of the three sides from the stored bounds.
    TTestBereiche binomialTestAnzeigeRechts(const TStochastikMethoden& v, int n, int r, long double p);
    TTestBereiche binomialTestAnzeigeLinks(const TStochastikMethoden& v, int n, int l, long double p);
    TTestBereiche binomialTestAnzeigeMittig(const TStochastikMethoden& v, int n, int l, int r, long double p);
    // The type-2 error table of the acceptance region [l; r]: twelve rows
    // with the head.
    TFehlerArt2Tabelle fehlerArt2Signifikanz(const TStochastikMethoden& v, int n, int l, int r) const;
    // The worked explanation of the sign test; eingefuegt is "" when the
    // hypothesis is rejected and "nicht " otherwise. Reads
    // ablehnungVorhanden.
    std::vector<std::string> vorzeichenText(TTestSeite seite, int anz, int positiv,
                                            const std::string& eingefuegt) const;

    // ---- Bayes supplier task ----

    // Takes n, k and the supplier i, reads the grid into bayesMatrix and
    // checks it; the message of the first failing check, or "".
    std::string bayesDatenOk(int n, int k, int i, const TBayesZeilen& zeilen);
    // Appends the worked solution to regelListe and computes the
    // probability that the delivery comes from supplier bayesNummer;
    // false with the message when the denominator vanishes.
    bool bayesWahrscheinlichkeit(long double& wert, std::string& fehler);
};

// The long-lived instance, created by the main window at start-up.
extern TStatistikMethoden* statistikMethoden;
