#pragma once

// The values of a rational term far out, for the numeric rules and tables
// that sample a function at many points. The 80-bit value of
// 1/(x^2+2*10^12*x+10^24+20000) at x = -10^12 is only the rounding of its
// summands near 10^24: the denominator is 20000 + (x+10^12)^2, and the
// evaluator's x^2 alone carries a rounding of about 5*10^4. Where a sum in
// the term cancels like this, the value is taken from the exact value of
// the term at the binary sample point, rounded once.
//
// A value is checked by a running bound on the error of the 80-bit
// evaluation (each operation's rounding and what it makes of the errors of
// its operands); where that bound stays within a few units of the 64th
// bit, the evaluator's value stands as it is, so that ordinary data keep
// their values to the last bit. Numbers that are not exact (pi, sqrt(2),
// sin(1)) enter the exact walk with their 80-bit values: the result then
// carries only the rounding of those data, not the cancellation of the
// evaluation.
//
// A term with functions of the variable (sin(x)-x, sqrt(x^2+1)-1,
// e^x-1-x, ln(1+x)-x, arctan(x)-x near 0, arctan(x)-pi/2 far out, the sign
// of a difference that cancels) is checked the same way, with the error
// bounds of the functions; where a value may have lost digits, it is
// taken from ball arithmetic (kugelZahl.h) at a precision raised until
// both ends of the ball round to the same 80-bit value, the constants pi
// and e and constant subterms (sqrt(2)) at that precision too. A ball
// that still holds 0 at the highest precision, far below any rounding of
// the parts of the term, is 0 (sin(pi*x) at whole x).

#include <gmpxx.h>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class TTermTree;
class TBinTreeNode;
class TKugelRechner;

// The error number pruefen gives a value it could not make exact within
// its budget: it may have lost digits and is not to be shown.
inline constexpr int ungenauerWert = 90;

class TGenauerWert {
public:
    ~TGenauerWert();

    // t's root read as a term built from numbers, the variable (every
    // letter takes the point, as treeValue(x) does), + - * / and whole
    // powers; nullptr for any other term (a function of the variable, a
    // power with an exponent that is not a whole number, a relation) and
    // where the exact value at one point would cost more than a small part
    // of a click.
    static std::unique_ptr<TGenauerWert> lesen(TTermTree& t);

    // The values of the tree at xs as the evaluator gave them (werte,
    // and their error numbers fehler, 0 for a value, as treeValues gives
    // them), checked: where a value may have lost digits to cancellation,
    // or the evaluator found a denominator 0 within its rounding, it
    // becomes the exact value rounded once (fehler 0), or fehler 6 where
    // the exact denominator is 0, or 51 where the exact value is too small
    // for the 80-bit range. Other errors stay. exakteXs, where given (one
    // per point), are the points exactly, xs their rounded values (the
    // rows of a table). All within a budget of work for one click (a
    // fifth of a second): where the exact values of the points that need
    // them would cost more, those beyond the budget receive the error
    // number ungenauerWert and false is returned; the caller says so
    // instead of showing them.
    //
    // summe: the values are summands of one sum (a numeric rule); a term
    // with functions then needs each value right only at the scale of the
    // sum, the largest value spread over the points.
    // reste, where given (one per point), receives for each value made
    // exact what the exact value lies beyond it (rounded), so that a sum
    // of many values can be rounded once; 0 for a value that stands.
    bool pruefen(std::span<const long double> xs, std::span<long double> werte, std::span<int> fehler,
                 std::span<const mpq_class> exakteXs = {}, bool summe = false, std::span<long double> reste = {});

    // Whether t, the term this was read from, is 0 at every point of xs,
    // proved once instead of a ball for each value (which at thousands of
    // points would cost more than a click: no precision tells the 0 of an
    // identity from a tiny value but the last). It is so where the term
    // has functions, each of the evaluator's values (werte, fehler as for
    // pruefen) may be 0 (0 itself, or within the bound of what its
    // evaluation may have lost; a value too small for the 80-bit range),
    // none is undefined, and the term expands to exactly 0
    // (nullEntwicklung.h: sin(2x)-2sin(x)cos(x), ln(2x)-ln(2)-ln(x),
    // sqrt(4x)-2sqrt(x), sin(x)^2+cos(x)^2-1, e^(ln(x))-x) or the
    // simplifier takes it to the number 0 ((x^(1/3))^3-x), which balls at a
    // few points confirm, each within a bounded work; sign(u) and |u| as u.
    // Where true, werte
    // and fehler are 0. A value beyond its rounding (arcsin(sin(3))-3, of
    // a term the simplifier takes to 0) is no 0: the values decide along.
    bool ueberallNull(TTermTree& t, std::span<const long double> xs, std::span<long double> werte,
                      std::span<int> fehler);

    // Whether balls confirm that the term is undefined at x (a logarithm
    // of a number < 0, a denominator 0 exactly); false where they do not
    // tell it within a small work (an argument on the edge of a domain).
    bool luecke(long double x);

    // Whether the term is proved undefined at the exact point x: a divisor
    // (or a whole power below 0) exactly 0, tan or sec of an odd multiple of
    // pi/2, cot or csc of a multiple of pi, or a rational argument outside
    // a function's domain, each decided on exact values (a part of the term
    // read as r + p*pi with rational r and p), not on the size of a value:
    // tan(pi*x/10^12) at 5*10^11, where the evaluator's rounded pi leaves
    // the value finite and no ball tells it from a pole. false says only
    // "not proved".
    bool polBewiesen(const mpq_class& x) const;

    // Whether the evaluator's value y at x (within ex of the point meant)
    // may have lost its digits to cancellation, by the running bound of
    // pruefen: only there can a gap hide behind a finite value (a divisor
    // that cancels to a rounding, tan(pi*x) at the rounded 1/2), so that
    // polBewiesen needs to be asked only there.
    bool wertUnsicher(long double x, long double ex, long double y) { return unsicher(x, ex, y); }

    // Whether polBewiesen can be true anywhere: the term has a quotient, a
    // power below 0 or of any other exponent, or a function with a gap
    // (tan, ln, sqrt, arcsin, ...); not sin(x)+2 or x^3-x.
    bool kannLueckeHaben() const;

private:
    enum class Art { zahl, variable, plus, minus, mal, geteilt, potenz, pi, euler, funktion, hoch, exp };
    struct Schritt {
        Art art = Art::zahl;
        // zahl: the exact value, its 80-bit value and its error bound
        // relative to it (0 where the 80-bit value is the number)
        mpq_class q;
        long double v = 0;
        long double relFehler = 0;
        // potenz: the whole exponent
        long n = 0;
        // funktion: the kind (TKindOfFunction)
        int funktion = 0;
        // where the steps of this step's operand begin, and whether they
        // form a rational term of the variable (no function, pi or e)
        std::size_t anfang = 0;
        bool rational = false;
    };
    std::vector<Schritt> programm_;
    // whether the term has functions (or powers other than whole ones):
    // its values come from balls instead of fractions
    bool mitFunktionen_ = false;
    // stacks reused from point to point
    std::vector<long double> v_;
    std::vector<long double> e_;
    std::vector<mpq_class> q_;
    // the ball calculators of the precisions, kept from point to point
    // (with their pi and ln 2)
    std::vector<std::unique_ptr<TKugelRechner>> rechner_;

    bool lesenAb(TTermTree& t, const TBinTreeNode* b, int tiefe);
    // fills in anfang and rational of the steps
    void teileMerken();
    // the exact value of the rational steps von to bis at x; false for a
    // denominator 0
    bool exaktTeil(const mpq_class& x, std::size_t von, std::size_t bis, mpq_class& q);
    // the slope of the term at x from its 80-bit values (0 where it has
    // none there); sgnSteigungen, where given, receives the slopes of the
    // arguments of sgn, in the order of the steps
    long double steigung(long double x, std::vector<long double>* sgnSteigungen = nullptr) const;
    bool pruefenMitFunktionen(std::span<const long double> xs, std::span<long double> werte,
                              std::span<int> fehler, std::span<const mpq_class> exakteXs, bool summe,
                              std::span<long double> reste);
    // whether the 80-bit value y at x (off from the point by up to ex)
    // needs the exact value
    // massstab: the size below which an error counts as if against it
    bool unsicher(long double x, long double ex, long double y, long double massstab = 0);
    // the exact value at x: 0 for a value in y, else the error number;
    // gelesen: with the numbers as the evaluator reads them (their 80-bit
    // values)
    // rest, where given, receives the exact value minus y, rounded
    int exakt(const mpq_class& x, bool gelesen, long double& y, long double* rest = nullptr);
    // the value at x from balls at rising precision: 0 for a value in y,
    // else the error number; -1 where it stays open (the work counted in
    // arbeit went beyond grenze, or no ball separated a divisor or the
    // argument of a root or logarithm from 0); a ball within nullBis of 0
    // gives 0
    // nullFrueh: the evaluator gave 0, which a ball that holds 0 at the
    // second precision already confirms
    // sgnNullBis: for each sgn, the bound within which its argument is 0
    // (what the rounding of the point moves it by)
    // rest: as for exakt, from the midpoint of a ball narrow enough to
    // tell it (a wider ball is taken further while the work allows)
    int kugelWert(const mpq_class& x, long double& y, double& arbeit, double grenze, long double nullBis = 0,
                  bool nullFrueh = false, std::span<const long double> sgnNullBis = {},
                  long double* rest = nullptr);
    // whether balls hold 0 at a few points spread over xs (those the
    // evaluator defines; fehler as for pruefen)
    bool stichprobeNull(std::span<const long double> xs, std::span<const int> fehler);
    // the estimated cost of the exact value at a point of bx bits, in
    // about nanoseconds
    double kostenBei(double bx) const;
};

// The values of t at xs point by point (treeValue) with their error
// numbers (0 for a value), checked by TGenauerWert: for the tables and
// sums that step over an interval. exakteXs as for TGenauerWert::pruefen;
// false where the budget of work did not reach all values that needed
// checking (see pruefen).
bool genaueWerte(TTermTree& t, std::span<const long double> xs, std::vector<long double>& ys,
                 std::vector<int>& fehler, std::span<const mpq_class> exakteXs = {}, bool summe = false);

// genaueWerte at the nodes of a rule, knoten holding them exactly (one per
// point, xs their rounded values); luecke receives the first node where
// the term is proved undefined (TGenauerWert::polBewiesen), among those
// where the evaluator failed or its value needed checking, and xs.size()
// for none. Such a node is a gap whatever the values say.
bool genaueKnotenWerte(TTermTree& t, std::span<const long double> xs, std::span<const mpq_class> knoten,
                       std::vector<long double>& ys, std::vector<int>& fehler, std::size_t& luecke);
