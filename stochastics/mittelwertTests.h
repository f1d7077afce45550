#pragma once

// The mean tests of tab Stochastik II without the controls: the test of a
// normal mean, Wilcoxon's rank-sum test and the t-tests for one and two
// samples. Each takes what its controls hold (edit texts as typed), checks
// it in a fixed order and answers with its region texts, type-1 error,
// type-2 table and decision lines, or with the message of the first failing
// check and nothing else. The tests write the fields of the stochastics
// object that the drawings read (erwartungswert, stAbweichung, von, bis);
// the density comes back as a term text with the hatching kind.

#include "core/algorithmenArt.h"
#include "stochastics/statistikAufgaben.h"

#include <string>

class TStochastikMethoden;

struct TMittelwertTestErgebnis {
    TTestErgebnis test;
    // The density of the test statistic under the hypothesis (term text)
    // and, for the t-tests, its degrees of freedom.
    std::string dichte;
    int freiheitsgrad = 0;
    // The hatching kind for the radio buttons' choice.
    TAlgorithmenArt art = TAlgorithmenArt::normal;
};

// The side of a normal mean test (6, 7, 8), a one-sample t-test (13, 14,
// 15), a two-sample t-test (16, 17, 18) or a Wilcoxon test (19, 20, 21);
// false for every other task.
bool mittelwertTestSeite(TBerechnungStatistik aufgabe, TTestSeite& seite);

// ablehnung: the radio button "Ablehnungsbereich" is checked.
TMittelwertTestErgebnis normalTestAufgabe(TStochastikMethoden& st, TTestSeite seite, const std::string& erwartung,
                                          const std::string& abweichung, const std::string& niveau,
                                          const std::string& mittelwert, bool ablehnung);
TMittelwertTestErgebnis wilcoxonAufgabe(TStochastikMethoden& st, TTestSeite seite, const std::string& rangsumme1,
                                        const std::string& umfang1, const std::string& rangsumme2,
                                        const std::string& umfang2, const std::string& niveau, bool ablehnung);
TMittelwertTestErgebnis studentTestAufgabe(TStochastikMethoden& st, TTestSeite seite, const std::string& umfang,
                                           const std::string& mittelwert, const std::string& abweichung,
                                           const std::string& niveau, const std::string& erwartung, bool ablehnung);
struct TStichprobenKennwerte {
    std::string umfang;
    std::string mittelwert;
    std::string abweichung;
};
TMittelwertTestErgebnis studentTestZweiAufgabe(TStochastikMethoden& st, TTestSeite seite,
                                               const TStichprobenKennwerte& a, const TStichprobenKennwerte& b,
                                               const std::string& niveau, bool ablehnung);

// The type-2 table of the normal test: the head, then eleven true means
// from erw - 5 standard to erw + 5 standard with the probability of the
// acceptance region bounded by grenze.
TFehlerArt2Tabelle fehlerArt2MittelWert(const TStochastikMethoden& st, long double erw, long double standard,
                                        long double grenze, TTestSeite seite);

// The term text of the density of the t-test's statistic as the drawing
// shows it: t with d degrees of freedom centred at mittelwert with the
// scale skala.
std::string tTestDichte(int d, long double mittelwert, long double skala);
