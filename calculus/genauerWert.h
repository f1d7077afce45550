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

#include <gmpxx.h>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class TTermTree;
class TBinTreeNode;

class TGenauerWert {
public:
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
    // them would cost more, the list is left as it is and false is
    // returned.
    bool pruefen(std::span<const long double> xs, std::span<long double> werte, std::span<int> fehler,
                 std::span<const mpq_class> exakteXs = {});

private:
    enum class Art { zahl, variable, plus, minus, mal, geteilt, potenz };
    struct Schritt {
        Art art = Art::zahl;
        // zahl: the exact value, its 80-bit value and its error bound
        // relative to it (0 where the 80-bit value is the number)
        mpq_class q;
        long double v = 0;
        long double relFehler = 0;
        // potenz: the whole exponent
        long n = 0;
    };
    std::vector<Schritt> programm_;
    // stacks reused from point to point
    std::vector<long double> v_;
    std::vector<long double> e_;
    std::vector<mpq_class> q_;

    bool lesenAb(TTermTree& t, const TBinTreeNode* b, int tiefe);
    // whether the 80-bit value y at x (off from the point by up to ex)
    // needs the exact value
    bool unsicher(long double x, long double ex, long double y);
    // the exact value at x: 0 for a value in y, else the error number;
    // gelesen: with the numbers as the evaluator reads them (their 80-bit
    // values)
    int exakt(const mpq_class& x, bool gelesen, long double& y);
    // the estimated cost of the exact value at a point of bx bits, in
    // about nanoseconds
    double kostenBei(double bx) const;
};

// The values of t at xs point by point (treeValue) with their error
// numbers (0 for a value), checked by TGenauerWert where t is a rational
// term: for the tables and sums that step over an interval. exakteXs as
// for TGenauerWert::pruefen.
void genaueWerte(TTermTree& t, std::span<const long double> xs, std::vector<long double>& ys,
                 std::vector<int>& fehler, std::span<const mpq_class> exakteXs = {});
