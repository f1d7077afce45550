#pragma once

// The computations of the function-determination tab without any window:
// polynomials from conditions, regression curves and natural cubic
// splines. The tab's tasks (bestimmenAufgaben.h) read the grids, call
// these and show the results; further tasks add their own parts here.

#include "core/Utils.h"
#include "linalg2d/matrixclss.h"

#include <string>
#include <vector>

class TBestimmenRechnung {
public:
    // ---- Polynomials from conditions ----
    // A condition row: x and the value in columns 0 and 1, its derivative
    // order (0, 1, 2) in ableitungen. The unknowns are the coefficients of
    // the falling powers (named a, b, c, ...).

    // Number of unknowns and conditions: grad + 1 without symmetry; with
    // symmetry 2 for degrees 2 and 3, 3 for 4 and 5, otherwise 4.
    static int gradToAnzGleichungen(int grad, bool symmetrisch);
    // The square system of the conditions (one row per condition, v the
    // values). An order that the degree cannot carry gives a row of zeros,
    // so that the solver reports that there is no unique solution.
    static void bedingungsSystemErzeugen(int grad, bool symmetrisch, TVektorRN& v, TMatrix& m,
                                         const TVektorRN& ableitungen, const TMatrix& bedingungen);
    // "Die i. Bedingung und die j. Bedingung widersprechen sich" for the
    // first pair with the same order and x but different values; empty
    // when there is none.
    static std::string widerspruch(const TVektorRN& ableitungen, const TMatrix& bedingungen);
    // The worked solution: the general form, one equation per condition
    // and the closing hints, appended to regeln.
    static void bedingungenLoesungsweg(int grad, bool symmetrisch, const TVektorRN& ableitungen,
                                       const TMatrix& m, const TMatrix& bedingungen,
                                       std::vector<std::string>& regeln);
    // The polynomial text of coefficients of falling powers; grad + 1
    // coefficients are all powers, fewer the powers grad, grad - 2, ...
    static std::string koeffizientenVektorToStr(int grad, const TVektorRN& v,
                                                TZahlDarstellung d = TZahlDarstellung::alsDezimalZahl);
    // The coefficients (all powers, falling) of the derivative of the
    // polynomial given as by koeffizientenVektorToStr.
    static TVektorRN ableitungsKoeffizienten(int grad, const TVektorRN& v);

    // The outcome of solving a linear system with Gauss and, after an
    // overflow, with Cramer's rule.
    struct TLgsLoesung {
        TVektorRN x;
        bool ueberlauf = false;      // both solvers lost the number range
        bool cramer = false;         // the solution is Cramer's
        TLoesung cramerLoesung = TLoesung::eineLoesung;
        int loesungsdim = 0;         // Gauss: -1 none, 0 unique, k > 0 a family
        bool nichtErmittelt = false; // Gauss found no particular solution
    };
    static TLgsLoesung loesen(const TMatrix& m, const TVektorRN& v);

    // ---- Regression curves ----
    // One fit: on success the term with its parameters, the sum of the
    // squared deviations and the correlation coefficient between the given
    // y values and the fitted ones; otherwise text is the message.
    struct TAnpassung {
        bool moeglich = false;
        std::string text;
        std::string abweichung;
        std::string korrelation;
        TVektorRN parameter; // line (m, n); y=b*e^(a*x) (a, b); logistic (a, b, c);
                             // a*ln(x)+b (a, b); b*x^a (a, b); polynomial falling
    };
    static TAnpassung trendGeradeY(const TMatrix& paare);
    static TAnpassung anpassungExponential(const TMatrix& paare);
    static TAnpassung anpassungLogistisch(const TMatrix& paare);
    static TAnpassung anpassungLogarithmus(const TMatrix& paare);
    static TAnpassung anpassungPotenziell(const TMatrix& paare);
    static TAnpassung anpassungPolynom(const TMatrix& paare, int grad,
                                       TZahlDarstellung d = TZahlDarstellung::alsDezimalZahl);
    // The least-squares line text of y = m*x + n.
    static std::string geradenText(long double m, long double n);

    // ---- Natural cubic splines ----
    // The natural spline through points sorted by x with distinct x: one
    // cubic per interval (coefficients of x^3 .. x^0). The answer is empty
    // on success, else the German error text.
    // Sorts the points by x; false when two of them share an x value.
    static bool nachXSortieren(TMatrix& punkte);
    static std::string erzeugeSplines(const TMatrix& punkte, std::vector<TVektorRN>& stuecke);
};
