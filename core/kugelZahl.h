#pragma once

// Ball arithmetic on GMP floats: a real number known to lie within r of m.
// Each operation widens r by what it may have lost (the rounding of m to
// the working precision, the remainder of a series) and by what the
// operation makes of the radii of its operands, so that the true value of
// a term at a point always lies in the ball of its result. Raising the
// working precision shrinks the balls of a value other than 0 until both
// ends round to the same 80-bit number.
//
// An operation that cannot bound its result (a divisor ball around 0, a
// logarithm of a ball reaching 0) returns false: more precision may
// separate the ball from 0.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <vector>

struct TKugelZahl {
    mpf_class m;
    mpf_class r;
};

class TKugelRechner {
public:
    // bits: the working precision of the midpoints
    explicit TKugelRechner(unsigned long bits);
    ~TKugelRechner();
    TKugelRechner(const TKugelRechner&) = delete;
    TKugelRechner& operator=(const TKugelRechner&) = delete;

    unsigned long bits() const { return bits_; }
    // At the last precision, a ball that still holds 0 is 0: the argument
    // of a root (sqrt(x^2-x^2)) or the base of a power is then 0.
    void nullUrteil(bool ja) { nullUrteil_ = ja; }
    // the work done so far, in limb products (a product of two numbers of
    // the working precision counts its limbs squared and the handling of
    // its numbers; about a nanosecond each)
    double arbeit() const { return arbeit_; }

    TKugelZahl null() const;
    // a binary number with radius 0 (the working precision holds 64 bits)
    TKugelZahl exakt(const mpq_class& binaer) const;
    // a rational number rounded to the working precision
    TKugelZahl zahl(const mpq_class& q);
    // the same, kept under the number platz from the first call on (the
    // numbers of a term, the same at every point): q must stay the same
    // for a platz
    const TKugelZahl& zahlGemerkt(std::size_t platz, const mpq_class& q);
    TKugelZahl pi();
    TKugelZahl euler();

    bool plus(TKugelZahl& a, const TKugelZahl& b);
    bool minus(TKugelZahl& a, const TKugelZahl& b);
    bool mal(TKugelZahl& a, const TKugelZahl& b);
    bool geteilt(TKugelZahl& a, const TKugelZahl& b);
    // a^n for a whole n other than 0
    bool potenz(TKugelZahl& a, long n);
    // a^b for a ball a > 0 (or a = 0 exactly with b > 0)
    bool potenz(TKugelZahl& a, const TKugelZahl& b);

    bool sin(TKugelZahl& a);
    bool cos(TKugelZahl& a);
    bool tan(TKugelZahl& a);
    bool cot(TKugelZahl& a);
    bool exp(TKugelZahl& a);
    bool ln(TKugelZahl& a);
    bool sqrt(TKugelZahl& a);
    bool cbrt(TKugelZahl& a);
    bool abs(TKugelZahl& a);
    bool sinh(TKugelZahl& a);
    bool cosh(TKugelZahl& a);
    bool tanh(TKugelZahl& a);
    // cosh/sinh, false for a ball that holds 0 (the pole)
    bool coth(TKugelZahl& a);
    // the inverse functions: false where the ball reaches beyond the
    // domain or touches its edge (arcsin and arccos beyond [-1; 1], arcosh
    // below 1, artanh at -1 or 1 and beyond), so that more precision may
    // separate it from the edge
    bool atan(TKugelZahl& a);
    bool asin(TKugelZahl& a);
    bool acos(TKugelZahl& a);
    bool asinh(TKugelZahl& a);
    bool acosh(TKugelZahl& a);
    bool atanh(TKugelZahl& a);
    // the sign of a ball that excludes 0 (or is exactly 0), exact; false
    // for a ball that holds 0
    bool signum(TKugelZahl& a);

    // whether the ball contains 0
    static bool enthaeltNull(const TKugelZahl& a);
    // whether both ends of the ball round to the same 80-bit value (the
    // value, rounded once, is then that of the midpoint); wert receives it
    static bool gerundetBekannt(const TKugelZahl& a, long double& wert);

private:
    unsigned long bits_;
    unsigned long w_; // with guard bits
    double arbeit_ = 0;
    bool nullUrteil_ = false;
    mpf_class pi_;
    mpf_class ln2_;
    TKugelZahl e_;
    bool eDa_ = false;
    unsigned long piBits_ = 0;
    bool ln2Da_ = false;
    std::vector<std::optional<TKugelZahl>> gemerkt_;
    // 2^(k - w_) for the roundings of k = 1, 2 units
    mpf_class rundungsFaktor_[2];
    // radii for the steps of mal, kept from call to call
    mpf_t hilf_[2];

    mpf_class neu() const;
    // a op b (op '+', '-' or '*') of exact balls: radius 0 where the
    // result is exact at the working precision; false where the exact
    // result would be too long to form as a float
    bool exaktVerknuepft(TKugelZahl& a, const TKugelZahl& b, char op);
    static mpf_class radius();
    // |x| * 2^(k - w), as a radius
    mpf_class rundung(const mpf_class& x, long k) const;
    void zaehlen(double produkte);
    // pi to at least w bits, error below 2^(24 - piBits_)
    const mpf_class& piWert(unsigned long w);
    const mpf_class& ln2Wert();
    // exp of the midpoint with a relative error bound
    bool expWert(const mpf_class& x, mpf_class& y, mpf_class& relFehler);
    // ln of x > 0 with an absolute error bound
    void lnWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler);
    // atan of x with an absolute error bound
    void atanWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler);
    // atanh of |x| < 1 with an absolute error bound
    void atanhWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler);
    // asin, acos (|x| <= 1), asinh, acosh (x >= 1) with absolute error bounds
    void asinWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler);
    void acosWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler);
    void doppelterAtan(const mpf_class& q, unsigned long w, mpf_class& y, mpf_class& absFehler);
    bool arcusInnen(TKugelZahl& a, void (TKugelRechner::*wert)(const mpf_class&, mpf_class&, mpf_class&));
    void asinhWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler);
    void acoshWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler);
    // sinh of a ball within [-1/2; 1/2] by its series (no cancelling near 0)
    void sinhKlein(TKugelZahl& a);
    // sin and cos of x with absolute error bounds
    bool sinCosWert(const mpf_class& x, mpf_class& s, mpf_class& c, mpf_class& fs, mpf_class& fc);
    // the last argument of sinCosWert and its results: sin(x) and cos(x)
    // of one point (sin(x)^2+cos(x)^2, tan(x) = sin(x)/cos(x)) share one
    // series
    struct TSinCos {
        mpf_class x, s, c, fs, fc;
    };
    std::optional<TSinCos> letzterSinCos_;
};
