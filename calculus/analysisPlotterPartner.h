#pragma once

// The plotter's partner routines that the analysis object provides: the
// definition gaps of a rational curve, the steps of its demonstrations
// (the family bars, Newton's "Weiter", the dragged secant) with what the
// main window shows beside the family panel, the numeric rules and term
// helpers of the integral pictures (the rules only when the object is the
// integral calculus object), and the density of the normal distribution.
// Every other routine goes to the next partner (or keeps the plotter's
// default when there is none).

#include "plotter/plotterGraphen.h"

class TDiffMethoden;

class TAnalysisPlotterPartner : public TPlotterPartnerKette {
public:
    // Neither the analysis object nor the next partner is owned; both must
    // outlive this partner. naechster may be nullptr.
    TAnalysisPlotterPartner(TDiffMethoden& analysis, TPlotterPartner* naechster)
        : TPlotterPartnerKette(naechster), analysis(analysis)
    {
    }

    // The algebraic gaps as TExtended positions, ascending; nullptr when
    // there are none.
    std::unique_ptr<TSortListe> definitionsLuecken(TDiffTermTree& tree) override;

    TAnpassenAnzeige anpassenAnzeige() const override;
    std::vector<TParameter> scharParameter() const override;
    void scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert) override;
    void newtonWeiter(TPlotterGraphen& p) override;
    bool sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x, long double& y) override;

    long double integrationDurchSehnenTrapeze(TTermTree& t, long double a, long double b, int n,
                                              bool flaechenBerechnung, std::string& fehlerText) override;
    long double integrationDurchRechtecke(TTermTree& t, TRechteckArt rechteckArt, long double a, long double b,
                                          int n, bool flaechenBerechnung, std::string& fehlertext) override;
    long double integrationSimpson(TTermTree& t, long double a, long double b, int n, bool flaechenBerechnung,
                                   std::string& fehlerText) override;
    long double bogenlaengeNumerisch(TTermTree& t, long double a, long double b, int n,
                                     std::string& fehlerText) override;
    std::unique_ptr<TDiffTermTree> differenzTermTree(const TDiffTermTree& t1, const TDiffTermTree& t2) override;
    // The gap test of the analysis tab's tasks (lueckeLiegtImIntervall),
    // its message caught instead of shown.
    std::string lueckeImIntervall(TDiffTermTree& t, long double a, long double b) override;
    std::string parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3) override;
    std::string geradenGleichung(const std::string& variable, long double steigung, long double abschnitt) override;
    int anzNumerischeIntervalle() const override;
    void anzNumerischeIntervalleSetzen(int n) override;
    long double naeherungsWert() const override;
    void naeherungsWertSetzen(long double w) override;
    TNumerikAufgabe numerikAufgabe() const override;
    TDiffTermTree* normalDichte(long double sigma, long double mu) override;
    void dichteZeichnen(TPlotterGraphen& p, TAlgorithmenArt art, bool mitGrenzen, long double l, long double r,
                        TListe& punkte) override;

private:
    TDiffMethoden& analysis;
};
