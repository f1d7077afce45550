#pragma once

// The computations of the function-determination tab without any window:
// polynomials from conditions, regression curves, natural cubic splines,
// Taylor polynomials, linear differential equations, loci, spirals, Bezier
// curves and clothoids. The tab's tasks (bestimmenAufgaben.h) read the grids, call
// these and show the results; further tasks add their own parts here.

#include "core/Utils.h"
#include "core/drawtermclss.h"
#include "linalg2d/matrixclss.h"
#include "linalg2d/vektorRecords.h"

#include <gmpxx.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TIntTermTree;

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
    // A coefficient as a term carries it: a fraction in the style alsBruch
    // where one fits, else the number with all its digits. wert, if given,
    // receives the value the text stands for.
    static std::string koeffizientText(TZahlDarstellung d, long double x, long double* wert = nullptr);
    // x rounded to the 15 significant digits of its text in a term.
    static long double wieGeschrieben(long double x);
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

    // ---- Polynomials about a centre ----
    // A polynomial in t = x - mitte, its coefficients those of the rising
    // powers of t. Fits and spline pieces are computed in such a shifted
    // variable: in raw powers year data (x^6 near 6e19) or closely spaced
    // points lose every digit.
    struct TPolynomUm {
        long double mitte = 0;
        TVektorRN k;
        long double wert(long double x) const;
        // The coefficients of the falling powers of x.
        TVektorRN ausmultipliziert() const;
    };
    // The text of p for x in [von; bis]: expanded in powers of x when its
    // coefficients, written with 15 digits, still give the values there to
    // a millionth of groesse (the size of the y data); otherwise in powers
    // of (x - mitte), which keeps the precision.
    static std::string polynomText(const TPolynomUm& p, long double von, long double bis, long double groesse,
                                   TZahlDarstellung d = TZahlDarstellung::alsDezimalZahl);
    // The two forms of that text: in powers of x, and in powers of
    // (x - mitte) (in powers of x when mitte is 0).
    static std::string ausmultipliziertText(const TPolynomUm& p, long double von, long double bis,
                                            TZahlDarstellung d = TZahlDarstellung::alsDezimalZahl);
    static std::string zentrierterText(const TPolynomUm& p, long double von, long double bis,
                                       TZahlDarstellung d = TZahlDarstellung::alsDezimalZahl);

    // ---- Regression curves ----
    // One fit: on success the term with its parameters, the sum of the
    // squared deviations and the correlation coefficient between the given
    // y values and the values of the term as shown; otherwise text is the
    // message (also when a coefficient or a value of the term leaves the
    // number range). The lines through transformed pairs are computed in
    // variables shifted to the data, so that years or x near 10^5 keep
    // their digits.
    struct TAnpassung {
        bool moeglich = false;
        std::string text;
        std::string abweichung;
        std::string korrelation;
        TVektorRN parameter; // line (m, n); y=b*e^(a*x) (a, b); logistic (a, b, c);
                             // a*ln(x)+b (a, b); b*x^a (a, b); polynomial falling
        TPolynomUm polynom;          // the polynomial fit about the mean of the x values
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
    // Sorts the points by x; false when two of them share an x value.
    static bool nachXSortieren(TMatrix& punkte);
    // The natural spline through points sorted by x with distinct x: one
    // cubic per interval, about the interval's left end. The answer is
    // empty on success, else the German error text.
    static std::string erzeugeSplines(const TMatrix& punkte, std::vector<TPolynomUm>& stuecke);

    // ---- Taylor polynomials ----
    // The Taylor polynomial of degree n of t (one variable, its function
    // variable) at stelle as the sum of c*(x-stelle)^i by rising powers,
    // each number with all its digits, summands 0 left out. Empty, after the
    // message, when t is undefined there or a derivative cannot be built; a
    // derivative undefined there or grown past 100 nodes ends the sum early.
    static std::string taylorPolynom(TIntTermTree& t, int n, long double stelle);

    // ---- Linear differential equations ----
    // The result texts beside the solution f: first order f'(x), a(x)*f(x)
    // and f'(x)+a(x)*f(x); second order f'(x), f''(x), f''(x)+a*f'(x) and
    // f''(x)+a*f'(x)+b*f(x). bedingungErfuellt: the initial conditions fixed
    // the constants.
    struct TDglTexte {
        std::vector<std::string> ausgaben;
        bool bedingungErfuellt = false;
    };
    // f'(x)+a(x)*f(x)=b(x) by the integrating factor e^(A(x)); tiefe is the
    // depth of partial integration. With an initial condition k is fixed;
    // a condition no k meets says so and leaves the general solution.
    // nullptr (after the message) when an integration fails.
    static std::unique_ptr<TIntTermTree> dglLoesung1(const std::string& a, const std::string& b, int tiefe,
                                                     const std::optional<TVektorR2>& anfangsWert, TDglTexte& texte,
                                                     std::vector<std::string>& regeln);
    // f''(x)+a*f'(x)+b*f(x)=0 by the characteristic equation; with the
    // conditions f(x0)=y0 and f'(x1)=y1 the constants k and l are fixed.
    // The case is decided by the sign of a^2/4-b: exactly on the typed
    // values aExakt, bExakt where both have one, else within the rounding
    // of a^2/4 and b (core/nullRegel.h).
    static std::unique_ptr<TIntTermTree> dglLoesung2(long double a, long double b,
                                                     const std::optional<std::pair<TVektorR2, TVektorR2>>& anfangsWerte,
                                                     TDglTexte& texte, std::vector<std::string>& regeln,
                                                     const std::optional<mpq_class>& aExakt = std::nullopt,
                                                     const std::optional<mpq_class>& bExakt = std::nullopt);

    // ---- Loci ----
    // One branch of a locus that no single term describes: its term, the
    // condition on x under which it holds (the range of x(k) of its points:
    // "x>=1", "x<=-2", "-1<=x<=1" or empty) and its curve, drawn over
    // intervall, that range.
    struct TOrtslinienAst {
        TOrtslinienAst();
        ~TOrtslinienAst();
        TOrtslinienAst(TOrtslinienAst&&) noexcept;
        TOrtslinienAst& operator=(TOrtslinienAst&&) noexcept;
        std::string term;
        std::string bedingung;
        TIntervall intervall;
        std::unique_ptr<TIntTermTree> kurve;
    };
    // The outcome: the locus term (empty when none was found), the task's
    // messages, and the curve to draw (the locus, or the candidate tried
    // last; nullptr when there is none). A locus of several branches has
    // them in aeste, each with its condition, term the branches' text and
    // no kurve.
    struct TOrtslinie {
        TOrtslinie();
        ~TOrtslinie();
        TOrtslinie(TOrtslinie&&) noexcept;
        TOrtslinie& operator=(TOrtslinie&&) noexcept;
        std::string term;
        std::vector<std::string> memo;
        std::unique_ptr<TIntTermTree> kurve;
        std::vector<TOrtslinienAst> aeste;
        // No curve was found for the points (the parameter could not be
        // eliminated): the memo says why, and the result line says so.
        bool unbestimmt = false;
    };
    // The family whose special points are followed: its term f(x; k) and
    // the derivative (f' or f'', a term in x and k) that vanishes at them.
    // A locus y(k(x)) that the simplifier wrote with abs (sqrt(1-cos(x)^2)
    // as abs(sin(x))) is replaced by f(x; k(x)) where that runs through the
    // same points; an alternative k(x) at which the derivative does not
    // vanish gives no special point and is not named.
    struct TScharBezug {
        std::string familie;
        std::string ableitung;
    };
    // The points (x(k); y(k)) of the parameter: a vertical line, a single
    // point, a line through the origin, a parallel to the x-axis, or the
    // curve found by eliminating the parameter. The worked lines go to
    // regeln.
    static void ortslinieAusKoordinaten(const std::string& xText, const std::string& yText, char parameter,
                                        TOrtslinie& o, std::vector<std::string>& regeln,
                                        const TScharBezug* schar = nullptr);
    // Solves x(k) = x for k and puts each solution into y(k) until a
    // candidate passes the symbolic probe or, failing that, the numeric
    // probe at k = 1 (k = -1 where x is undefined at 1). The candidates not
    // taken follow "Mögliche Alternativen sind:".
    static void ortsLinieBestimmen(const std::string& xs, const std::string& ys, char parameter, TOrtslinie& o,
                                   std::vector<std::string>& regeln, const TScharBezug* schar = nullptr);
    // The locus of the special points of a family (its extreme or its
    // inflection points; art names them in the worked lines, e.g.
    // "Extrempunkt"), each point (x(k); y(k)) a pair of texts. Points whose
    // coordinates are both numbers are the same for every k and only
    // checked at the end. Each other point gets its locus as by
    // ortslinieAusKoordinaten; when one term runs through the points of all
    // of them (probed at several values of the parameter, the terms with
    // each abs(u) read as u and as -u included), that term is the locus,
    // otherwise each point's locus is a branch with its condition.
    // False when every point is such a fixed point (nothing is written).
    // The locus of the extreme points (ordnung 1) or inflection points
    // (ordnung 2) of the family typed as familie, computed exactly when it
    // is a polynomial in x and the parameter with rational coefficients:
    // f^(ordnung)(x; k) = 0 is solved for k, each solution k = r(x) giving a
    // branch y = f(x; r(x)); only zeros where f^(ordnung) changes its sign
    // count (no terrace points). The points that can be followed along k
    // go to punkte when given. False (nothing written) for any other
    // family, or when the solutions in k are beyond the exact rules.
    static bool ortslinieExakt(const std::string& familie, char parameter, int ordnung, const std::string& art,
                               TOrtslinie& o, std::vector<std::string>& regeln,
                               std::vector<std::pair<std::string, std::string>>* punkte = nullptr);
    static bool ortslinieDerPunkte(const std::vector<std::pair<std::string, std::string>>& punkte, char parameter,
                                   const std::string& art, TOrtslinie& o, std::vector<std::string>& regeln,
                                   const TScharBezug* schar = nullptr);
    // The points (x(k); y(k)) at which the derivative ableitung (a term in
    // x and the parameter: f' for extreme points, f'' for inflection points)
    // changes its sign for some value of the parameter; a point where it
    // keeps its sign at every probed value (a terrace point of f' = 0) is
    // left out, with a worked line naming it ("... wechselt f' das
    // Vorzeichen nicht: kein Extrempunkt.").
    static std::vector<std::pair<std::string, std::string>>
    mitVorzeichenwechsel(const std::vector<std::pair<std::string, std::string>>& punkte, char parameter,
                         const std::string& ableitung, const std::string& ableitungsName, const std::string& art,
                         std::vector<std::string>& regeln);

private:
    static bool algebraischPruefen(const std::string& xs, const std::string& ys, char parameter,
                                   const std::vector<std::string>& loesungen, TOrtslinie& o,
                                   std::vector<std::string>& l, const TScharBezug* schar);
    static bool numerischPruefen(const std::string& xs, const std::string& ys, char parameter,
                                 const std::vector<std::string>& loesungen, TOrtslinie& o,
                                 std::vector<std::string>& l, const TScharBezug* schar);
    static void alternativenNennen(const std::string& xs, const std::string& ys, char parameter,
                                   const std::vector<std::string>& loesungen, std::size_t genommen, TOrtslinie& o,
                                   const TScharBezug* schar);
};