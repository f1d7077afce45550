#pragma once

// The tasks of the continuous distributions on tab Stochastik I (normal,
// logistic, Cauchy, exponential, chi-square, Student's t, each forward and
// inverse) and of the confidence intervals, without the controls: each
// takes what its controls hold (edit texts as typed), checks it in a fixed
// order and answers with the texts of its outputs, or with the message of
// the first failing check and nothing else. The tasks write the fields of
// the stochastics object that the drawings read (erwartungswert,
// stAbweichung, stochastikIntervall, von, bis); the density and the
// distribution function come back as term texts for the term engine.

#include <array>
#include <string>
#include <vector>

class TStochastikMethoden;

enum class TStetigeVerteilung { normal, logistisch, cauchy, exponential, chiQuadrat, student };

struct TStetigErgebnis {
    // The message of the first failing check; empty when the task ran.
    std::string fehler;
    // The density and (where the term engine has one) the distribution
    // function as term texts; verteilung empty for normal, chi-square, t.
    std::string dichte;
    std::string verteilung;
    // LabeledEditStetigVerteilung, LabeledEditStetigWahrscheinlichkeit,
    // LabeledEditStetigGegenWahrscheinlichkeit.
    std::string verteilungsText;
    std::string wahrscheinlichkeit;
    std::string gegenWahrscheinlichkeit;
    std::vector<std::string> memo;
    // The normal distribution's sigma intervals: 90 %, 95 %, 99 %, 1, 2
    // and 3 sigma; and the plotter's range edit (label and text).
    std::array<std::string, 6> sigma;
    std::string bereichsLabel;
    std::string bereichsWr;
    // The bound texts of an inverse task.
    std::string inversBereich1;
    std::string inversBereich2;
    // The degrees of freedom (chi-square, t; 0 for the others).
    int freiheitsgrad = 0;
    // The position of the probability's scroll bar (-1: not moved).
    int balken = -1;
    bool zeichnenMoeglich = false;
};

// The forward task: parameter1 is the mean (normal, logistic,
// exponential), the centre (Cauchy) or the degrees of freedom; parameter2
// the standard deviation or width (not read for exponential, chi-square,
// t).
TStetigErgebnis stetigAufgabe(TStochastikMethoden& st, TStetigeVerteilung art, const std::string& parameter1,
                              const std::string& parameter2, const std::string& von, const std::string& bis);
// The inverse task: w the probability, rechtsseitig the side; the
// parameters as above (erwartung and abweichung, or the degrees of
// freedom in parameter1).
TStetigErgebnis stetigInversAufgabe(TStochastikMethoden& st, TStetigeVerteilung art, const std::string& w,
                                    const std::string& parameter1, const std::string& parameter2,
                                    bool rechtsseitig);

// ---- confidence intervals ---------------------------------------------------------

struct TKonfidenzEingabe {
    int fall = 5;
    std::string vertrauen;
    int umfang1 = 100;
    int umfang2 = 100;
    int absolut1 = 40;
    int absolut2 = 40;
    std::string relativ1;
    std::string relativ2;
    std::string laenge;
};

struct TKonfidenzErgebnis {
    std::string fehler;
    std::string ergebnis1;
    std::string ergebnis2;
    std::vector<std::string> memo;
    // The position of the confidence level's scroll bar (-1: not moved).
    int balken = -1;
};

TKonfidenzErgebnis konfidenzAufgabe(const TStochastikMethoden& st, const TKonfidenzEingabe& e);
// The overlap line of two intervals; a the one that starts further left.
std::string konfidenzUeberlappung(long double a1, long double b1, long double a2, long double b2);
