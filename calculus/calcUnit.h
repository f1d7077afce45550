#pragma once

// The task holder of the algebra tab: a class without state whose methods
// each run one task of the tab's "Berechne" on the controller handed in:
// they read the inputs through it (an invalid input has been reported when
// they return early), compute, and write the results into the tab's edits
// and result memo and the explanation into the worked solution.

#include <cstdint>

#include <string>
#include <vector>

class TAlgebraMethoden;
enum class TKindOfToken;

class TCalculator {
public:
    // Number theory.
    void calcPrimfaktoren(TAlgebraMethoden& m);
    void calcPrimzahlen(TAlgebraMethoden& m);
    void calcTeiler(TAlgebraMethoden& m);
    void calcGgtkgV(TAlgebraMethoden& m);
    // Prints the numbers into the result memo, spalten to a line, separated
    // by one tab (8 columns) or two tabs.
    void zahlAusgabe(TAlgebraMethoden& m, const std::vector<std::int64_t>& l, int spalten);

    // Equations: in one variable, cubic by Cardano, with a parameter.
    void calcGleichungloesen(TAlgebraMethoden& m);
    void calcCardano(TAlgebraMethoden& m);
    void calcParameterGleichungLoesen(TAlgebraMethoden& m);

    // Inequalities by a sign test between the gaps and the solutions of the
    // associated equation.
    void calcUngleichungloesen(TAlgebraMethoden& m);

    // One value of the split number line: a definition gap or a solution
    // of R = 0.
    struct TStelle {
        long double x = 0;
        bool luecke = false;
        bool operator==(const TStelle&) const = default;
    };
    // The offset of the first and the last test point from the outermost
    // values.
    static constexpr long double pruefAbstand = 0.001L;
    // The test point before x1, between a and b and after xn; always
    // strictly inside its piece, also where the offset is lost in the
    // rounding of a huge value.
    static long double vorPunkt(long double x1);
    static long double zwischenPunkt(long double a, long double b);
    static long double nachPunkt(long double xn);

private:
    struct TPruefung;
    void definitionsLueckenMelden(TAlgebraMethoden& m, const std::vector<long double>& luecken);
    void gleichungsLoesungenAusgeben(TAlgebraMethoden& m, const std::vector<TStelle>& p);
    void ungleichungOhneStellenPruefen(TAlgebraMethoden& m, TKindOfToken k);
    void bereichVorErsterStellePruefen(TPruefung& pr, const TStelle& erste, const std::vector<TStelle>& p,
                                       long double t);
    void bereichZwischenStellenPruefen(TPruefung& pr, const TStelle& a, const TStelle& b, long double t);
    void bereichNachLetzterStellePruefen(TPruefung& pr, const TStelle& letzte, long double t);
    void einzigeStelleAuswerten(TPruefung& pr, const TStelle& letzte);
};

// The long-lived instances, created by the main window at start-up.
extern TCalculator* calculator;
