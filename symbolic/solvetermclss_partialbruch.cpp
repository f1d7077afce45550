// Partial fractions of a fractional rational term whose denominator has
// degree 2: a polynomial part by division, then the remainder fraction
// split over the linear factors of the denominator.
//
// Typed numbers of at most 15 digits are decided exactly by the solver's
// own way (symbolic/solvetermclss_regel.h). Where a coefficient holds more
// digits (or the expanded denominator does, as for (x-1)*(x-1-10^(-18))),
// the 80-bit values no longer tell which zeros are equal: the division, the
// discriminant and the partial fractions are then computed from the exact
// rationals (symbolic/rationalePolynome.h) and each number shown is rounded
// once.

#include "symbolic/solvetermclss.h"
#include "symbolic/rationalePolynome.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/exakteZahl.h"
#include "platform/numbertext.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using K = TKindOfToken;
using rationalesPolynom::PolynomQ;
using rationalesPolynom::TNennerNullstellen;
using rationalesPolynom::wurzelBits;

// The exact rational in between makes the rounding single: mpq_set_f copies the binary value of f
// without loss, so digits are dropped in gerundet and nowhere else.
long double einmalGerundet(const mpf_class& f)
{
    mpq_class q;
    mpq_set_f(q.get_mpq_t(), f.get_mpf_t());
    return gerundet(q);
}

} // namespace

// The number nodes and linear factors the exact decomposition writes.
struct TPartialbruchZahlen {
    // A number node of the exact value q: the solver's own leaf where its
    // 80-bit value stands for q; all the digits of a terminating decimal
    // with decimal places (a leaf shows them all); in fractions the
    // quotient of two whole numbers of at most 15 digits. Any other value
    // (a whole number of more digits than a leaf shows, a quotient of such)
    // is rounded once.
    static TBinTreeNode* zahl(TSolveTermTree& t, const mpq_class& q)
    {
        // The order of the tests matters: a value the solver already holds keeps the leaf it would
        // have got anywhere else, and the longer forms below are tried after that.
        if (vomLoeserGehalten(q))
            return t.extendKnoten(gerundet(q));
        // 1/3 has no terminating decimal, so d is empty; with alsBruch it becomes the node 1/3, in
        // another display it falls through to the rounded leaf at the end. A whole number skips
        // this block.
        if (q.get_den() != 1) {
            if (const std::string d = exakterDezimalText(q); !d.empty())
                return t.blattBauen(d);
            const mpq_class zq(q.get_num());
            const mpq_class nq(q.get_den());
            if (t.zahlDarstellung == TZahlDarstellung::alsBruch && vomLoeserGehalten(zq) &&
                vomLoeserGehalten(nq))
                return t.knotenBauen(t.extendKnoten(gerundet(zq)), "/", t.extendKnoten(gerundet(nq)));
        }
        return t.extendKnoten(gerundet(q));
    }
    // x - r as the solver writes a linear factor; r given by its node.
    static TBinTreeNode* linearfaktor(TSolveTermTree& t, const std::string& x, TBinTreeNode* r,
                                      int vorzeichen)
    {
        // vorzeichen is the sign of the zero and r holds its absolute value, so r = 3 gives x-3
        // and r = -3 gives x+3. The function owns the node r: it goes into the new tree, or is
        // deleted here when the zero is 0 and the factor is just x.
        if (vorzeichen == 0) {
            delete r;
            return t.blattBauen(x);
        }
        return t.knotenBauen(t.blattBauen(x), vorzeichen > 0 ? "-" : "+", r);
    }
    static TBinTreeNode* exakterFaktor(TSolveTermTree& t, const std::string& x, const mpq_class& r)
    {
        // The node gets abs(r) and the sign travels separately, which keeps a minus out of the
        // number node; otherwise r = -3 would be written with two signs.
        return linearfaktor(t, x, zahl(t, abs(r)), sgn(r));
    }
    static TBinTreeNode* gerundeterFaktor(TSolveTermTree& t, const std::string& x, long double r)
    {
        return linearfaktor(t, x, t.extendKnoten(std::fabs(r)), r > 0 ? 1 : r < 0 ? -1 : 0);
    }
};

TBinTreeNode* TSolveTermTree::genauerZahlKnoten(const mpq_class& q)
{
    return TPartialbruchZahlen::zahl(*this, q);
}

// Tells partialBruchExakt whether to step aside: with true it returns false and the decomposition
// in 80-bit numbers runs instead. Both polynomials are stored lowest power first, so n[0] is the
// constant term and n[2] the leading coefficient.
bool rationalesPolynom::loeserWegGenau(const PolynomQ& z, const PolynomQ& n)
{
    if (std::all_of(z.begin(), z.end(), vomLoeserGehalten) &&
        std::all_of(n.begin(), n.end(), vomLoeserGehalten))
        return true;
    // A quotient of two such numbers (1/3) is inexact in 80 bits, and the
    // solver judges it by the relative rule: its way stands where its sign
    // of the discriminant is the exact one.
    auto kurz = [](const mpq_class& q) {
        return vomLoeserGehalten(q) ||
               (vomLoeserGehalten(mpq_class(q.get_num())) && vomLoeserGehalten(mpq_class(q.get_den())));
    };
    // The size test has to come first because n[2] is read further on. For x^2/3+2x/3+1/3 the
    // exact value is 4/9-4*(1/3)*(1/3) = 0, so the solver's way is accepted if its rounded
    // coefficients also yield sign 0.
    return n.size() == 3 && std::all_of(z.begin(), z.end(), kurz) && std::all_of(n.begin(), n.end(), kurz) &&
           loeserRegel::diskriminantenVorzeichen(gerundet(n[2]), gerundet(n[1]), gerundet(n[0])) ==
               sgn(n[1] * n[1] - 4 * n[2] * n[0]);
}

// Common start of both decompositions. The outputs are set to null before the test, so after a
// refusal the caller finds no stale summands. The old pointers are overwritten without being
// freed; whoever owns such a tree must delete it beforehand, as partialBruchZerlegung() does. With
// geteilt the node must itself be a division, without it two children are enough.
bool TSolveTermTree::partialBruchAnfang(const TBinTreeNode* b, bool geteilt,
                                        TBinTreeNode*& ganzRational, TBinTreeNode*& summand1,
                                        TBinTreeNode*& summand2)
{
    ganzRational = nullptr;
    summand1 = nullptr;
    summand2 = nullptr;
    return b != nullptr && b->left != nullptr && b->right != nullptr &&
           (!geteilt || kind(b) == K::geteilt);
}

// Solves the quadratic given in z.nenner and z.variable, which the caller must fill in first, and
// writes the zeros back into z. For x^2-3x+2: p = -3, q = 2, discriminant 9/4-2 = 1/4 with root
// 1/2, hence the zeros 2 and 1 and the factors x-2 and x-1. r1 and r2 are set where the zeros are
// rational; a double zero fills r1, g1 and F1 but leaves the second set alone.
void TSolveTermTree::nennerNullstellenBestimmen(TNennerNullstellen& z)
{
    using Art = TNennerNullstellen::TArt;
    using Z = TPartialbruchZahlen;
    // Clearing first lets the early returns below report Art::keine with no factors left over from
    // an earlier use of z.
    z.art = Art::keine;
    z.r1.reset();
    z.r2.reset();
    z.F1.reset();
    z.F2.reset();
    // The leading coefficient is a divisor two lines on, so a missing or zero one ends here. In
    // this case diskriminante is not assigned; with a negative discriminant it is, and
    // partialBruchExakt shows it.
    if (z.nenner.size() != 3 || sgn(z.nenner[2]) == 0)
        return;
    const std::string& x = z.variable;
    const mpq_class p = z.nenner[1] / z.nenner[2];
    const mpq_class q = z.nenner[0] / z.nenner[2];
    // (p/2)^2 - q, exactly: its sign tells the zeros apart
    z.diskriminante = p * p / 4 - q;
    const int vorzeichen = sgn(z.diskriminante);
    if (vorzeichen < 0)
        return;
    if (vorzeichen == 0) {
        // With discriminant 0 the formula reduces to -p/2: x^2-6x+9 has p = -6 and the zero 3. No
        // root is taken, so the result stays rational.
        z.r1 = -p / 2;
        z.g1 = gerundet(*z.r1);
        z.F1.reset(Z::exakterFaktor(*this, x, *z.r1));
        z.art = Art::doppelt;
        return;
    }
    // two zeros x1 > x2: exact where the discriminant is the square of a
    // rational, else computed with wurzelBits bits from its exact value
    if (const std::optional<mpq_class> wurzel = rationaleWurzel(z.diskriminante)) {
        z.r1 = -p / 2 + *wurzel;
        z.r2 = -p / 2 - *wurzel;
        z.x1 = *z.r1;
        z.x2 = *z.r2;
        z.g1 = gerundet(*z.r1);
        z.g2 = gerundet(*z.r2);
        z.F1.reset(Z::exakterFaktor(*this, x, *z.r1));
        z.F2.reset(Z::exakterFaktor(*this, x, *z.r2));
    } else {
        // the zero of larger size from the sum, the other by x1*x2 = q: no
        // cancellation
        mpf_class wf(z.diskriminante, wurzelBits);
        wf = sqrt(wf);
        const mpf_class halbP(mpq_class(p / 2), wurzelBits);
        // The sign is chosen so that -p/2 and the root add in size. For x^2-2x-1, p = -2 and the
        // root of 2 give gross = 1+1.414 = 2.414, and klein = -1/2.414 = -0.414. The discriminant
        // is positive here, so gross is not 0 and the division below is defined, also for p = 0.
        const mpf_class gross(sgn(p) > 0 ? mpf_class(-halbP - wf, wurzelBits)
                                         : mpf_class(-halbP + wf, wurzelBits));
        const mpf_class klein(mpf_class(q, wurzelBits) / gross, wurzelBits);
        // The zero of larger size need not be the larger zero: x^2+2x-1 gives gross = -2.414 and
        // klein = 0.414, which must change places to keep x1 > x2.
        const bool grossOben = gross > klein;
        z.x1 = grossOben ? gross : klein;
        z.x2 = grossOben ? klein : gross;
        z.g1 = einmalGerundet(z.x1);
        z.g2 = einmalGerundet(z.x2);
        z.F1.reset(Z::gerundeterFaktor(*this, x, z.g1));
        z.F2.reset(Z::gerundeterFaktor(*this, x, z.g2));
    }
    // distinct zeros whose factors show alike (more digits than a factor
    // shows, or the same 80-bit value) cannot be written apart; a factor
    // shows its number grouped or not ("x-1/3" beside "x-(1/3)"), which
    // changes nothing of what it shows
    auto gezeigt = [this](const TBinTreeNode* f) {
        std::string text = gettermstring(f, zahlDarstellung);
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; }),
                   text.end());
        return text;
    };
    // Equal 80-bit values count as too close only for irrational zeros, whose factors are built
    // from g1 and g2. Rational zeros may share an 80-bit value and still be written with different
    // digits, so for them the shown text decides.
    const bool gleich = (!z.r1 && z.g1 == z.g2) || gezeigt(z.F1.get()) == gezeigt(z.F2.get());
    z.art = gleich ? Art::zuDicht : Art::zwei;
}

// Decomposes from exact rationals. True means the case is settled, including a fraction that
// cannot be split and an error that was set; false means the caller must use the other overload.
// Each return of false comes before the first zeile and before b is touched, so the fallback
// starts with an unchanged term and no half-written steps.
bool TSolveTermTree::partialBruchExakt(TBinTreeNode*& b, TBinTreeNode*& ganzRational,
                                       TBinTreeNode*& summand1, TBinTreeNode*& summand2,
                                       TZerlegungsArt& zerlegungsArt)
{
    if (!partialBruchAnfang(b, true, ganzRational, summand1, summand2))
        return false;
    const std::string x = onlyExistingVar(b);
    PolynomQ z;
    PolynomQ n;
    if (!rationalesPolynom::lesen(*this, b->left, x, z) || !rationalesPolynom::lesen(*this, b->right, x, n) ||
        n.size() != 3 || rationalesPolynom::istNull(z))
        return false;
    // Checked after reading and before any output, because the other overload writes the solution
    // steps itself and they would otherwise appear twice.
    if (rationalesPolynom::loeserWegGenau(z, n))
        return false;

    // Picks names for the unknown numerators that differ from the variable: t sorts before "v" and
    // gets v and w, while v, w or x get a and b.
    const bool vorV = x < "v";
    const std::string V = vorV ? "v" : "a";
    const std::string W = vorV ? "w" : "b";

    auto zahl = [this](const mpq_class& q) { return TPartialbruchZahlen::zahl(*this, q); };
    auto zahlZeile = [&](const mpq_class& q) {
        if (vomLoeserGehalten(q))
            return zahlText(gerundet(q));
        std::unique_ptr<TBinTreeNode> k(zahl(q));
        return text(k.get());
    };
    // The polynomial p in x, highest power first.
    auto polynom = [&](const PolynomQ& p) {
        return rationalesPolynom::polynomBaum(
            p, x, [this](const std::string& t) { return blattBauen(t); },
            [this](TBinTreeNode* l, const std::string& t, TBinTreeNode* r) { return knotenBauen(l, t, r); }, zahl);
    };
    // the polynomial part
    PolynomQ rest = z;
    // Runs when the numerator's degree is at least that of the denominator; otherwise rest remains
    // the numerator itself. Afterwards rest has degree 1 at most, which the formulas for m and k
    // below rely on.
    if (z.size() >= n.size()) {
        PolynomQ quotient;
        rationalesPolynom::teilen(z, n, quotient, rest);
        zeile("Da der Zähler nicht linear ist, wird eine Polynomdivision durchgeführt.");
        zeile("Die Lösungsschritte einer Polynomdivision werden nur bei Wahl des entsprechenden "
              "Menüpunktes angezeigt.");
        ganzRational = polynom(quotient);
        TBinTreeNode* neu = nullptr;
        if (rationalesPolynom::istNull(rest)) {
            zeile("Ergebnis: " + text(ganzRational));
            neu = teilbaumKopie(ganzRational);
        } else {
            // The new term needs its own copy of the polynomial part, since ganzRational and b are
            // owned and deleted separately; the remainder fraction is handed over to neu.
            TBinTreeNode* bruch = knotenBauen(polynom(rest), "/", polynom(n));
            zeile("Ergebnis: " + text(ganzRational) + "+(" + text(bruch) + ")");
            neu = knotenBauen(teilbaumKopie(ganzRational), "+", bruch);
        }
        // b is the caller's reference, so the term itself is replaced by the division result:
        // x^2/(x^2-1) becomes 1+1/(x^2-1). From here on b is no longer the original fraction.
        delete b;
        b = neu;
        // A division without remainder leaves both summands null, which the caller takes as no
        // fractional part.
        if (rationalesPolynom::istNull(rest))
            return true;
    }
    // The sizes are compared again because after a division b is a sum and can't be copied as the
    // fraction; it is rebuilt from rest and n. Without a division the copy keeps the term in its
    // present form.
    std::unique_ptr<TBinTreeNode> bruch(z.size() >= n.size()
                                            ? knotenBauen(polynom(rest), "/", polynom(n))
                                            : teilbaumKopie(b));
    const std::string B = text(bruch.get());
    // The remainder is read as m*x+k. A constant one has no entry for x, hence the size test;
    // reading rest[0] is allowed because a zero numerator was refused and a zero remainder has
    // returned.
    const mpq_class m = rest.size() > 1 ? rest[1] : mpq_class(0);
    const mpq_class& k = rest[0];
    const bool zaehlerKonstant = sgn(m) == 0;

    zeile("Der Nenner wird ggf. in Linearfaktoren zerlegt.");
    const mpq_class& A = n[2];
    const mpq_class p = n[1] / A;
    const mpq_class q = n[0] / A;
    {
        std::unique_ptr<TBinTreeNode> N(polynom(n));
        zeile("Lösen der quadratischen Gleichung " + text(N.get()) + "=0:");
    }
    const std::string S = zahlZeile(A);
    if (S != "1")
        zeile("Division durch " + S + " und Anwenden der p,q-Formel mit p=" + zahlZeile(p) +
              " und q=" + zahlZeile(q));
    else
        zeile("Anwenden der p,q-Formel mit p=" + zahlZeile(p) + " und q=" + zahlZeile(q));
    TNennerNullstellen nullstellen;
    nullstellen.nenner = n;
    nullstellen.variable = x;
    nennerNullstellenBestimmen(nullstellen);
    // A reference into nullstellen, still used for the output after F1 and F2 have been moved out;
    // the moves don't affect it.
    const mpq_class& D = nullstellen.diskriminante;
    if (nullstellen.art == TNennerNullstellen::TArt::keine) {
        zeile("Da die Diskriminante (" + zahlZeile(D) + ") negativ ist,");
        zeile("hat die quadratische Gleichung keine Lösung");
        zeile("Daher existiert keine Zerlegung in Linearfaktoren");
        summand1 = bruch.release();
        zerlegungsArt = zaehlerKonstant ? TZerlegungsArt::zaehlerKonstantNennerKeine
                                        : TZerlegungsArt::zaehlerLinearNennerkeine;
        return true;
    }
    // Returning true although no summand exists keeps the caller from starting the other overload,
    // which could clear this error with resetError.
    if (nullstellen.art == TNennerNullstellen::TArt::zuDicht) {
        solveFehlerSetzen(fehlerNullstellenZuDicht);
        return true;
    }
    // Works on copies, so the factors stay with the caller and the same tree may be passed twice,
    // as for a double zero. A leading coefficient other than 1 is put in front: 2x^2-6x+4 is shown
    // as 2 times (x-2) times (x-1).
    auto zerlegungZeile = [&](const TBinTreeNode* f1, const TBinTreeNode* f2) {
        TBinTreeNode* produkt = teilbaumKopie(f1);
        if (A != 1)
            produkt = knotenBauen(zahl(A), "*", produkt);
        produkt = knotenBauen(produkt, "*", teilbaumKopie(f2));
        zeile("Zerlegung des quadratischen Terms in Linearfaktoren: " + text(produkt));
        delete produkt;
    };
    const std::string zt = [&] {
        std::unique_ptr<TBinTreeNode> Z(polynom(rest));
        return text(Z.get());
    }();
    auto bruchKnoten = [&](TBinTreeNode* zaehler, TBinTreeNode* nenner) {
        return knotenBauen(zaehler, "/", nenner);
    };

    if (nullstellen.art == TNennerNullstellen::TArt::doppelt) {
        const mpq_class r = *nullstellen.r1;
        std::unique_ptr<TBinTreeNode> F(std::move(nullstellen.F1));
        zeile("Die Diskriminante hat den Wert 0, so dass es nur die Lösung " + zahlZeile(r) + " gibt");
        zerlegungZeile(F.get(), F.get());
        const std::string f = text(F.get());
        // k/(A*(x-r)^2) is already a single partial fraction, so no ansatz is needed:
        // 3/(2*(x-1)^2) becomes 3/2 times (x-1)^(-2). summand2 stays null, and the caller then
        // stores summand1 without joining or simplifying.
        if (zaehlerKonstant) {
            summand1 = knotenBauen(zahl(k / A), "*",
                                   knotenBauen(teilbaumKopie(F.get()), "^", blattBauen("-2")));
            zeile("Da der Zähler konstant ist, lautet die Partialbruchzerlegung: " + text(summand1));
            zerlegungsArt = TZerlegungsArt::zaehlerKonstantNennerEine;
            return true;
        }
        zeile("Es wird folgender Ansatz gemacht:");
        if (S != "1")
            zeile(B + "=" + V + "/(" + S + "*(" + f + "))+" + W + "/(" + S + "*(" + f + ")^2)");
        else
            zeile(B + "=" + V + "/(" + f + ")+" + W + "/(" + f + ")^2");
        zeile("Multiplikation mit dem Hauptnenner ergibt:");
        zeile(zt + "=" + V + "*(" + f + ")+" + W);
        // Putting x = r into m*x+k = V*(x-r)+W removes V and leaves W = k+m*r; comparing the
        // coefficients of x gives V = m. For (2x+1)/(x-3)^2 this is W = 1+2*3 = 7 and V = 2, and
        // 2*(x-3)+7 is 2x+1 again.
        const mpq_class w = k + m * r;
        zeile("Setzt man in diese Gleichung " + zahlZeile(r) + " ein, so folgt: " + W + "=" + zahlZeile(w));
        zeile("Setzt man in diese Gleichung " + zahlZeile(-r) + " und den Wert für " + W +
              " ein, so folgt: " + V + "=" + zahlZeile(m));
        summand1 = bruchKnoten(zahl(m / A), teilbaumKopie(F.get()));
        // A zero w gives a leaf "0" instead of a null pointer, so the caller still sees two
        // summands and takes the branch that joins and simplifies them.
        summand2 = sgn(w) == 0 ? blattBauen("0")
                               : bruchKnoten(zahl(w / A), knotenBauen(teilbaumKopie(F.get()), "^",
                                                                      blattBauen("2")));
        zerlegungsArt = TZerlegungsArt::zaehlerLinearNennerEine;
        return true;
    }

    // two zeros x1 > x2, written apart: exact where D is the square of a
    // rational, else computed with wurzelBits bits and rounded once
    std::unique_ptr<TBinTreeNode> F1(std::move(nullstellen.F1));
    std::unique_ptr<TBinTreeNode> F2(std::move(nullstellen.F2));
    std::string x1Text;
    std::string x2Text;
    std::unique_ptr<TBinTreeNode> v;
    std::unique_ptr<TBinTreeNode> w;
    std::string vText;
    std::string wText;
    // Each unknown follows from inserting the zero that cancels the other one. For
    // (3x-1)/((x-2)*(x-1)), x1 = 2 and x2 = 1 give vq = (-1+6)/1 = 5 and wq = (-1+3)/(-1) = -2.
    // The difference x1-x2 can't be 0, because a double zero was handled above.
    if (nullstellen.r1 && nullstellen.r2) {
        const mpq_class& x1 = *nullstellen.r1;
        const mpq_class& x2 = *nullstellen.r2;
        x1Text = zahlZeile(x1);
        x2Text = zahlZeile(x2);
        const mpq_class vq = (k + m * x1) / (x1 - x2);
        const mpq_class wq = (k + m * x2) / (x2 - x1);
        vText = zahlZeile(vq);
        wText = zahlZeile(wq);
        // A is divided out for the result tree but not for vText and wText: the ansatz shown keeps
        // S in its denominators, so its unknowns are the undivided values. With A = 2 and vq = 5
        // the step shows 5 and the node holds 5/2.
        v.reset(zahl(vq / A));
        w.reset(zahl(wq / A));
    } else {
        const mpf_class& x1 = nullstellen.x1;
        const mpf_class& x2 = nullstellen.x2;
        x1Text = zahlText(nullstellen.g1);
        x2Text = zahlText(nullstellen.g2);
        const mpf_class mf(m, wurzelBits);
        const mpf_class kf(k, wurzelBits);
        const mpf_class af(A, wurzelBits);
        const mpf_class abstand(x1 - x2, wurzelBits);
        const mpf_class vf((kf + mf * x1) / abstand, wurzelBits);
        const mpf_class wf2((kf + mf * x2) / -abstand, wurzelBits);
        vText = zahlText(einmalGerundet(vf));
        wText = zahlText(einmalGerundet(wf2));
        // The quotient starts again from the unrounded vf, not from the value shown in vText, so
        // the node is off by one rounding and not two.
        v.reset(extendKnoten(einmalGerundet(mpf_class(vf / af, wurzelBits))));
        w.reset(extendKnoten(einmalGerundet(mpf_class(wf2 / af, wurzelBits))));
    }
    zeile("Die Diskriminante hat den Wert " + zahlZeile(D) + ", also gibt es 2 Lösungen,");
    zeile("nämlich: " + x1Text + " und " + x2Text);
    zerlegungZeile(F1.get(), F2.get());
    const std::string f1 = text(F1.get());
    const std::string f2 = text(F2.get());
    zeile("Es wird folgender Ansatz gemacht:");
    if (S != "1")
        zeile(B + "=" + V + "/(" + S + "*(" + f1 + "))+" + W + "/(" + S + "*(" + f2 + "))");
    else
        zeile(B + "=" + V + "/(" + f1 + ")+" + W + "/(" + f2 + ")");
    zeile("Multiplikation mit dem Hauptnenner ergibt:");
    zeile(zt + "=" + V + "*(" + f2 + ")+" + W + "*(" + f1 + ")");
    zeile("Setzt man in diese Gleichung " + x1Text + " ein, so folgt: " + V + "=" + vText);
    zeile("Setzt man in diese Gleichung " + x2Text + " ein, so folgt: " + W + "=" + wText);
    // The release calls hand numerators and factors over to the new nodes. All texts from F1 and
    // F2 have to be taken before this point, as both pointers are null afterwards.
    summand1 = bruchKnoten(v.release(), F1.release());
    summand2 = bruchKnoten(w.release(), F2.release());
    zerlegungsArt = zaehlerKonstant ? TZerlegungsArt::zaehlerKonstantNennerZwei
                                    : TZerlegungsArt::zaehlerLinearNennerZwei;
    return true;
}

// Decomposes root and leaves the result in ganzRationalerAnteil and gebrochenRationalerAnteil.
// root itself is passed by reference and may be replaced by the result of a polynomial division.
void TSolveTermTree::partialBruchZerlegung()
{
    // Freed here because partialBruchAnfang sets this pointer to null without deleting what it
    // points to.
    delete ganzRationalerAnteil;
    ganzRationalerAnteil = nullptr;
    if (varCount(root) != 1) {
        solveFehlerSetzen(fehlerZuVieleVariablen);
        return;
    }
    if (!gebrochenRationalerTerm(root)) {
        solveFehlerSetzen(8);
        return;
    }
    TBinTreeNode* summand1 = nullptr;
    TBinTreeNode* summand2 = nullptr;
    TZerlegungsArt art = TZerlegungsArt::zaehlerKonstantNennerKeine;
    // The exact way goes first and declines the terms that the solver's own numbers can decide;
    // those go to the overload.
    if (!partialBruchExakt(root, ganzRationalerAnteil, summand1, summand2, art))
        partialBruchZerlegung(root, ganzRationalerAnteil, summand1, summand2, art);
    // The overload uses this member as its working fraction. Its summands are built from copies,
    // so the working tree can be deleted before summand1 takes its place.
    delete gebrochenRationalerAnteil;
    gebrochenRationalerAnteil = summand1;
    if (summand1 != nullptr && summand2 != nullptr) {
        gebrochenRationalerAnteil = knotenBauen(summand1, "+", summand2);
        // The option is off for this one simplification so that a denominator such as (x-3)^2 is
        // not multiplied out again. The saved set is restored before inQuotientenUmwandeln, which
        // thus runs with the caller's options.
        const TOption gespeichert = option;
        option.binomAufloesen = false;
        vereinfachen(gebrochenRationalerAnteil);
        option = gespeichert;
        inQuotientenUmwandeln(gebrochenRationalerAnteil, TExponentenTyp::negativbeliebig);
    } else {
        delete summand2;
    }
}

// The decomposition in 80-bit numbers, used where partialBruchExakt returned false. It doesn't
// compute zeros itself: untersucheGleichung rewrites the denominator as a product, and the
// constants z1 and z2 are read from the factors x+z1 and x+z2. The zeros are therefore -z1 and
// -z2, the opposite sign to r1 and r2 in the exact way.
void TSolveTermTree::partialBruchZerlegung(TBinTreeNode*& b, TBinTreeNode*& ganzRational,
                                           TBinTreeNode*& summand1, TBinTreeNode*& summand2,
                                           TZerlegungsArt& zerlegungsArt)
{
    if (!partialBruchAnfang(b, false, ganzRational, summand1, summand2))
        return;
    const std::string buchstabe = onlyExistingVar(b);
    const bool vorV = buchstabe < "v";
    const std::string V = vorV ? "v" : "a";
    const std::string W = vorV ? "w" : "b";

    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    gebrochenRationalerTerm(b, zaehlerGrad, nennerGrad);
    // Copied before polynomDivision receives b, so the denominator stays available whatever the
    // division does to the term.
    std::unique_ptr<TBinTreeNode> N2(teilbaumKopie(b->right));
    delete gebrochenRationalerAnteil;
    gebrochenRationalerAnteil = nullptr;

    if (zaehlerGrad < nennerGrad) {
        gebrochenRationalerAnteil = teilbaumKopie(b);
    } else {
        zeile("Da der Zähler nicht linear ist, wird eine Polynomdivision durchgeführt.");
        zeile("Die Lösungsschritte einer Polynomdivision werden nur bei Wahl des entsprechenden "
              "Menüpunktes angezeigt.");
        polynomDivision(b, ganzRational, gebrochenRationalerAnteil, false);
        zeile("Ergebnis: " + text(ganzRational) + "+(" + text(gebrochenRationalerAnteil) + ")");
    }
    // Without a fraction to split, the summands stay null and the polynomial part is the whole
    // result.
    const TBinTreeNode* bruch = gebrochenRationalerAnteil;
    if (bruch == nullptr || bruch->left == nullptr)
        return;
    const std::string B = text(bruch);

    std::unique_ptr<TBinTreeNode> Z(teilbaumKopie(bruch->left));
    {
        // All options are saved together and put back after both trees are simplified, so the
        // settings needed for reading the coefficients don't reach the later output.
        const TOption gespeichert = option;
        option.binomAufloesen = true;
        option.ergebnisTeilFaktorisieren = false;
        // The numerator and the denominator are read multiplied out.
        option.ausmultiplizieren = true;
        // The tree leaves its unique_ptr for the call and is taken back afterwards, because
        // simplify may put another root in its place; the denominator is treated the same way,
        // also for untersucheGleichung below.
        TBinTreeNode* z = Z.release();
        simplify(z);
        Z.reset(z);
        TBinTreeNode* n = N2.release();
        simplify(n);
        N2.reset(n);
        option = gespeichert;
    }
    long double m = 0;
    long double n = 0;
    // Reads the numerator as m*x+n. For a constant the first test succeeds and m keeps its 0,
    // which later selects the constant cases.
    const bool zaehlerLesbar = istZahlOderKonstante(Z.get(), n) || linearErkennen(Z.get(), m, n);

    zeile("Der Nenner wird ggf. in Linearfaktoren zerlegt.");
    {
        TBinTreeNode* nenner = N2.release();
        untersucheGleichung(nenner, false);
        N2.reset(nenner);
    }

    // The two linear factors s*(x+z1)*(x+z2) of the denominator.
    long double s = 1;
    // F1 and F2 point into N2 and own nothing, so N2 has to live to the end and the summands
    // receive copies.
    const TBinTreeNode* F1 = nullptr;
    const TBinTreeNode* F2 = nullptr;
    long double z1 = 0;
    long double z2 = 0;
    bool zerlegt = false;
    if (zaehlerLesbar && N2 != nullptr && kind(N2.get()) == K::mal) {
        const TBinTreeNode* faktoren = N2.get();
        long double zahl = 0;
        // Separates a leading number from a nested product: 2*((x-3)*(x-1)) gives s = 2, z1 = -3
        // and z2 = -1. If the right side is not a product, the two children themselves are tested
        // as the factors.
        if (istZahl(faktoren->left, zahl) && faktoren->right != nullptr &&
            kind(faktoren->right) == K::mal) {
            s = zahl;
            faktoren = faktoren->right;
        }
        F1 = faktoren->left;
        F2 = faktoren->right;
        long double k1 = 0;
        long double k2 = 0;
        // Both factors must have leading coefficient 1, because the formulas below account for a
        // common factor through s alone; s is a divisor later and must not be 0.
        zerlegt = linearErkennen(F1, k1, z1) && linearErkennen(F2, k2, z2) &&
                  loeserRegel::gleich(k1, 1) && loeserRegel::gleich(k2, 1) && s != 0;
    }
    // A denominator that can't be factored is a valid outcome, so an error raised during the
    // attempt is cleared and the fraction is returned whole as summand1.
    if (!zerlegt) {
        resetError();
        summand1 = teilbaumKopie(bruch);
        zerlegungsArt = m == 0 ? TZerlegungsArt::zaehlerKonstantNennerKeine
                               : TZerlegungsArt::zaehlerLinearNennerkeine;
        return;
    }
    const std::string S = termZahlText(s, true);
    const std::string f1 = text(F1);
    const std::string f2 = text(F2);
    const std::string z = text(Z.get());
    auto bruchKnoten = [this](long double zaehler, TBinTreeNode* nenner) {
        return knotenBauen(extendKnoten(zaehler), "/", nenner);
    };

    // Compared by the solver's rule instead of ==, so that two readings of one double zero which
    // differ by rounding don't reach the division by z2-z1 further down.
    if (loeserRegel::gleich(z1, z2)) {
        if (m == 0) {
            summand1 = knotenBauen(extendKnoten(n / s), "*",
                                   knotenBauen(teilbaumKopie(F1), "^", blattBauen("-2")));
            zeile("Da der Zähler konstant ist, lautet die Partialbruchzerlegung: " +
                  text(summand1));
            zerlegungsArt = TZerlegungsArt::zaehlerKonstantNennerEine;
            return;
        }
        zeile("Es wird folgender Ansatz gemacht:");
        if (s != 1)
            zeile(B + "=" + V + "/(" + S + "*(" + f1 + "))+" + W + "/(" + S + "*(" + f2 + ")^2)");
        else
            zeile(B + "=" + V + "/(" + f1 + ")+" + W + "/(" + f2 + ")^2");
        zeile("Multiplikation mit dem Hauptnenner ergibt:");
        zeile(z + "=" + V + "*(" + f2 + ")+" + W);
        // Inserting the zero -z1 into m*x+n = V*(x+z1)+W leaves W = n-m*z1. For (2x+1)/(x-3)^2, z1
        // = -3 gives 1+6 = 7.
        long double w = n - m * z1;
        long double v = m;
        zeile("Setzt man in diese Gleichung " + zahlText(-z1) + " ein, so folgt: " + W + "=" +
              zahlText(w));
        zeile("Setzt man in diese Gleichung " + zahlText(z1) + " und den Wert für " + W +
              " ein, so folgt: " + V + "=" + zahlText(v));
        // Division by s has to wait until the steps are written, since the ansatz shown carries S
        // in its denominators.
        v /= s;
        w /= s;
        summand1 = bruchKnoten(v, teilbaumKopie(F1));
        // w = n - m*z1: 0 exactly for typed values, within the rounding of
        // its two terms otherwise
        summand2 = loeserRegel::istNull(w, std::max(std::fabs(n), std::fabs(m * z1))) ? blattBauen("0")
                             : bruchKnoten(w, knotenBauen(teilbaumKopie(F2), "^", blattBauen("2")));
        zerlegungsArt = TZerlegungsArt::zaehlerLinearNennerEine;
        return;
    }
    zeile("Es wird folgender Ansatz gemacht:");
    if (s != 1)
        zeile(B + "=" + V + "/(" + S + "*(" + f1 + "))+" + W + "/(" + S + "*(" + f2 + "))");
    else
        zeile(B + "=" + V + "/(" + f1 + ")+" + W + "/(" + f2 + ")");
    zeile("Multiplikation mit dem Hauptnenner ergibt:");
    zeile(z + "=" + V + "*(" + f2 + ")+" + W + "*(" + f1 + ")");
    // x = -z1 cancels the term with W and leaves n-m*z1 = V*(z2-z1); x = -z2 does the same for W.
    // For 3x-1 over (x-2)*(x-1), z1 = -2 and z2 = -1 give v = 5/1 = 5 and w = 2/(-1) = -2.
    long double v = (n - m * z1) / (z2 - z1);
    long double w = (n - m * z2) / (z1 - z2);
    zeile("Setzt man in diese Gleichung " + zahlText(-z1) + " ein, so folgt: " + V + "=" +
          zahlText(v));
    zeile("Setzt man in diese Gleichung " + zahlText(-z2) + " ein, so folgt: " + W + "=" +
          zahlText(w));
    v /= s;
    w /= s;
    summand1 = bruchKnoten(v, teilbaumKopie(F1));
    summand2 = bruchKnoten(w, teilbaumKopie(F2));
    zerlegungsArt = m == 0 ? TZerlegungsArt::zaehlerKonstantNennerZwei
                           : TZerlegungsArt::zaehlerLinearNennerZwei;
}
