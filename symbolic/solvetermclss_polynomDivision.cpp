// Polynomial division by long division in the school manner, with its
// numbered steps.

#include "symbolic/solvetermclss.h"
#include "symbolic/rationalePolynome.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"
#include "core/exakteZahl.h"
#include "platform/numbertext.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

using K = TKindOfToken;

std::string ganzText(std::int64_t z)
{
    return allgemeinerZahlText(static_cast<long double>(z));
}

bool istSummeOderDifferenz(const TTermTree& baum, const TBinTreeNode* n)
{
    return n != nullptr && (baum.kind(n) == K::plus || baum.kind(n) == K::minus);
}

} // namespace

// ---------------------------------------------------------------------------
// Public forms
// ---------------------------------------------------------------------------

void TSolveTermTree::polynomDivision(bool anzeigen)
{
    polynomDivision(root, anzeigen);
}

void TSolveTermTree::polynomDivision(TBinTreeNode*& b, bool anzeigen)
{
    if (varCount(b) != 1) {
        solveFehlerSetzen(fehlerZuVieleVariablen);
        return;
    }
    if (!gebrochenRationalerTerm(b)) {
        solveFehlerSetzen(8);
        return;
    }
    if (varCount(b->left) != 1 || varCount(b->right) != 1) {
        solveFehlerSetzen(15);
        return;
    }
    delete ganzRationalerAnteil;
    delete gebrochenRationalerAnteil;
    ganzRationalerAnteil = nullptr;
    gebrochenRationalerAnteil = nullptr;
    polynomDivision(b, ganzRationalerAnteil, gebrochenRationalerAnteil, anzeigen);
}

void TSolveTermTree::polynomDivision(TBinTreeNode*& b, TBinTreeNode*& ganzrational,
                                     TBinTreeNode*& gebrochenRational, bool anzeigen)
{
    ganzrational = nullptr;
    gebrochenRational = nullptr;
    if (b == nullptr)
        return;
    const TOption gespeichert = option;
    option.binomAufloesen = true;
    option.ergebnisTeilFaktorisieren = false;
    // Polynomials are read in their multiplied-out form.
    option.ausmultiplizieren = true;

    TBinTreeNode* W = teilbaumKopie(b);
    inQuotientenUmwandeln(W, TExponentenTyp::minusEins);
    TBinTreeNode* N = teilbaumKopie(W->left);
    TBinTreeNode* M = teilbaumKopie(W->right);
    simplify(N);
    simplify(M);
    long double konstanterTeiler = 0;
    if (N != nullptr && M != nullptr && noError() && varCount(M) == 0 && istZahlOderKonstante(M, konstanterTeiler) &&
        konstanterTeiler != 0) {
        // A divisor that is a number once simplified (x/(x^2-x^2+1)) leaves
        // no remainder: the whole part is the quotient itself.
        ganzrational = knotenBauen(teilbaumKopie(N), "/", teilbaumKopie(M));
        simplify(ganzrational);
    } else if (N != nullptr && M != nullptr && noError()) {
        const int p = solveRegelliste.count();
        polynomDividieren(N, M, gebrochenRational, ganzrational);
        if (!anzeigen)
            solveRegelliste.deleteAllN(static_cast<TListe::Word>(p));
    }
    delete N;
    delete M;
    delete W;

    if (ganzrational != nullptr) {
        delete b;
        b = gebrochenRational == nullptr
                ? teilbaumKopie(ganzrational)
                : knotenBauen(teilbaumKopie(ganzrational), "+", teilbaumKopie(gebrochenRational));
        simplify(b);
        inQuotientenUmwandeln(b, TExponentenTyp::minusEins);
    }
    option = gespeichert;
}

// ---------------------------------------------------------------------------
// The long division
// ---------------------------------------------------------------------------

bool TSolveTermTree::polynomDividieren(const TBinTreeNode* dividend, const TBinTreeNode* divisor,
                                       TBinTreeNode*& rest, TBinTreeNode*& Q)
{
    rest = nullptr;
    Q = nullptr;
    std::int64_t gD = 0;
    std::int64_t gd = 0;
    if (dividend == nullptr || divisor == nullptr || !ganzRationalerTerm(dividend, gD) ||
        !ganzRationalerTerm(divisor, gd))
        return false;
    if (gd < gD - gradDifferenz) {
        exponentenFehler = true;
        solveFehlerSetzen(fehlerGradDifferenz);
        return false;
    }
    const TOption gespeichert = option;
    option.ausmultiplizieren = true;
    struct TZurueck {
        TSolveTermTree& baum;
        TOption option;
        ~TZurueck() { baum.option = option; }
    } zurueck{*this, gespeichert};

    std::string x = onlyExistingVar(dividend);
    if (x.empty())
        x = onlyExistingVar(divisor);
    if (polynomExaktDividieren(dividend, divisor, x, rest, Q))
        return noError();
    zeile("1. Schritt:");
    int schritt = 1;
    std::unique_ptr<TBinTreeNode> D(teilbaumKopie(dividend));
    const std::unique_ptr<TBinTreeNode> d(teilbaumKopie(divisor));

    // The leading summand of P (the normal form puts the highest power
    // rightmost): its coefficient and degree; false when it is not of the
    // form x, k*x or a*x^n with a whole n.
    auto fuehrenderSummand = [this](const TBinTreeNode* P, long double& koeff,
                                    std::int64_t& grad) {
        const TBinTreeNode* s = P;
        bool negativ = false;
        if (istSummeOderDifferenz(*this, P)) {
            s = P->right;
            negativ = kind(P) == K::minus;
        }
        long double k = 0;
        if (variablenVielfachesErkennen(s, k)) {
            koeff = k;
            grad = 1;
        } else {
            long double a = 0;
            long double e = 0;
            std::unique_ptr<TBinTreeNode> basis;
            if (vielfachesPotenzErkennen(s, a, e, basis) != 0 || !std::isfinite(e) ||
                std::fabs(e) > 9e18L || e != static_cast<long double>(rundeInt64(e)))
                return false;
            koeff = a;
            grad = rundeInt64(e);
        }
        if (negativ)
            koeff = -koeff;
        return true;
    };
    auto summandText = [this, &x](long double koeff, std::int64_t grad) {
        std::string potenz = grad == 1 ? x : x + "^" + ganzText(grad);
        if (loeserRegel::gleich(koeff, 1))
            return potenz;
        if (loeserRegel::gleich(koeff, -1))
            return "-" + potenz;
        std::string k = zahlText(koeff);
        // A fraction, and a number written with a power of ten, goes in
        // brackets: 10^18x would read as 10^(18x).
        if ((zahlDarstellung == TZahlDarstellung::alsBruch &&
             koeff != static_cast<long double>(rundeInt64(koeff))) ||
            (k.find('^') != std::string::npos && k.front() != '('))
            k = "(" + k + ")";
        return k + potenz;
    };

    // Every step lowers the degree of the dividend or takes away a summand
    // the simplifier left beside another of the same power; a few more
    // steps than that can never be needed.
    const std::int64_t maxSchritte = 2 * gD + 2;
    for (;;) {
        long double kD = 0;
        long double kd = 0;
        std::int64_t degD = 0;
        std::int64_t degd = 0;
        const bool lesbar = fuehrenderSummand(D.get(), kD, degD) &&
                            fuehrenderSummand(d.get(), kd, degd) && kd != 0;
        if (!lesbar || degD < degd || schritt > maxSchritte) {
            if (Q != nullptr) {
                rest = knotenBauen(teilbaumKopie(D.get()), "/", teilbaumKopie(d.get()));
                solveRegelliste.deleteLast();
                solveRegelliste.deleteLast();
                zeile("Da der Grad des neuen Dividenden kleiner als der Grad des Divisors ist, "
                      "ist das Verfahren beendet.");
                zeile("Man erhält einen Rest, da der neue Dividend nicht 0 ist.");
            }
            return noError();
        }
        const std::int64_t delta = degD - degd;
        const long double k = kD / kd;
        if (!noError())
            return false;
        zeile("Der erste Summand " + summandText(kD, degD) +
              (schritt == 1 ? " des Dividenden" : " des neuen Dividenden") +
              " wird durch den ersten Summanden " + summandText(kd, degd) + " des Divisors dividiert.");
        TBinTreeNode* q =
            knotenBauen(extendKnoten(k), "*", knotenBauen(blattBauen(x), "^", blattBauen(ganzText(delta))));
        vereinfachen(q);
        const std::unique_ptr<TBinTreeNode> qHalter(q);
        const std::string Tq = text(q);
        std::unique_ptr<TBinTreeNode> F(knotenBauen(teilbaumKopie(d.get()), "*", teilbaumKopie(q)));
        if (Q != nullptr) {
            const std::string alt = text(Q);
            TBinTreeNode* neu = knotenBauen(Q, "+", teilbaumKopie(q));
            simplify(neu);
            Q = neu;
            zeile("Das Ergebnis " + Tq + " und das bisherige Teilergebnis " + alt +
                  " werden addiert." + " Neues Teilergebnis: " + text(Q));
        } else {
            Q = teilbaumKopie(q);
            zeile("Ergebnis: " + Tq +
                  " - dies ist der erste Summand des Divisionsergebnisses (Teilergebnis).");
        }
        {
            TBinTreeNode* f = F.release();
            simplify(f);
            F.reset(f);
        }
        zeile("Der Divisor wird mit " + Tq + " multipliziert. Ergebnis: " + text(F.get()));
        zeile("Dieser Term wird vom Dividenden " + text(D.get()) + " subtrahiert.");
        {
            TBinTreeNode* neu = knotenBauen(D.release(), "-", teilbaumKopie(F.get()));
            simplify(neu);
            D.reset(neu);
        }
        if (!noError() || D == nullptr)
            return false;
        // The leading summands cancel by construction; what the rounding of
        // the coefficients leaves of them is dropped. A summand of that
        // degree that is no rounding residue (two summands of the same power
        // the simplifier left apart) stays: the next step divides it. The
        // residue is measured relative to the divisor's leading coefficient
        // (the simplifier writes every number it computes with 15 digits, so
        // a residue is 10^(-15) of it and more); there is no absolute part.
        {
            long double kNeu = 0;
            std::int64_t degNeu = 0;
            if (fuehrenderSummand(D.get(), kNeu, degNeu) &&
                (degNeu > degD ||
                 (degNeu == degD && std::fabs(kNeu) <= 1e-9L * std::fabs(kD)))) {
                TBinTreeNode* alt = D.release();
                TBinTreeNode* neu = nullptr;
                if (istSummeOderDifferenz(*this, alt)) {
                    neu = alt->left;
                    alt->left = nullptr;
                } else {
                    neu = blattBauen("0");
                }
                delete alt;
                simplify(neu);
                D.reset(neu);
            }
        }
        zeile("Ergebnis: " + text(D.get()) + " - dies ist der neue Dividend.");
        if (istBlattNull(D.get())) {
            zeile("Da der neue Dividend 0 ist, ist das Verfahren beendet");
            return noError();
        }
        if (varCount(D.get()) > 0 || delta != 0) {
            ++schritt;
            zeile("Das Verfahren wird wiederholt");
            zeile(ganzText(schritt) + ". Schritt:");
            continue;
        }
        rest = knotenBauen(teilbaumKopie(D.get()), "/", teilbaumKopie(d.get()));
        zeile("Das Verfahren ist beendet, da der neue Dividend keine Variable enthält.");
        zeile("Man erhält einen Rest, da der neue Dividend nicht 0 ist.");
        return noError();
    }
}

bool TSolveTermTree::polynomExaktDividieren(const TBinTreeNode* dividend, const TBinTreeNode* divisor,
                                            const std::string& x, TBinTreeNode*& rest, TBinTreeNode*& Q)
{
    using rationalesPolynom::PolynomQ;
    PolynomQ D;
    PolynomQ d;
    if (x.empty() || !rationalesPolynom::lesen(*this, dividend, x, D) ||
        !rationalesPolynom::lesen(*this, divisor, x, d) || d.size() < 2 || D.size() < d.size() ||
        (std::all_of(D.begin(), D.end(), vomLoeserGehalten) &&
         std::all_of(d.begin(), d.end(), vomLoeserGehalten)))
        return false;
    // Every number of the division must have an 80-bit value to be written
    // with (none beyond the range, none other than 0 below it): the steps
    // are computed once without their lines to see that.
    {
        auto schreibbar = [](const PolynomQ& p) {
            return std::all_of(p.begin(), p.end(), [](const mpq_class& k) {
                const long double g = gerundet(k);
                return sgn(k) == 0 || (std::isfinite(g) && g != 0);
            });
        };
        PolynomQ r = D;
        bool gut = schreibbar(D) && schreibbar(d);
        while (gut && r.size() >= d.size() && !rationalesPolynom::istNull(r)) {
            PolynomQ q(r.size() - d.size() + 1, mpq_class(0));
            q.back() = r.back() / d.back();
            const PolynomQ F = rationalesPolynom::produkt(d, q);
            r = polynomQ::summe(r, F, -1);
            rationalesPolynom::kuerzen(r);
            gut = schreibbar(q) && schreibbar(F) && schreibbar(r);
        }
        if (!gut)
            return false;
    }

    // A number node of the exact value q: the solver's own leaf where its
    // 80-bit value stands for q, else all the digits of a terminating
    // decimal (shown rounded once beyond 30 of them); any other value
    // (1/1,00000000000000000002, 2/3) rounded once, as the 80-bit way
    // writes it.
    auto zahl = [this](const mpq_class& q) -> TBinTreeNode* {
        if (vomLoeserGehalten(q))
            return extendKnoten(gerundet(q));
        if (const std::string t = exakterDezimalText(q); !t.empty()) {
            TBinTreeNode* b = blattBauen(t);
            if (langeZahl(t))
                gerechnetMarkieren(b);
            return b;
        }
        return extendKnoten(gerundet(q));
    };
    auto baum = [&](const PolynomQ& p) {
        return rationalesPolynom::polynomBaum(
            p, x, [this](const std::string& t) { return blattBauen(t); },
            [this](TBinTreeNode* l, const std::string& t, TBinTreeNode* r) { return knotenBauen(l, t, r); },
            zahl);
    };
    auto polynomText = [&](const PolynomQ& p) {
        const std::unique_ptr<TBinTreeNode> b(baum(p));
        return text(b.get());
    };
    // a leading summand as the 80-bit way writes it: a fraction, and a
    // number written with a power of ten, in brackets
    // (a coefficient rounded once that shows as 1 or -1, as
    // 1/1,00000000000000000002 does, is written as the trees write it)
    auto summandText = [&](const mpq_class& koeff, std::size_t grad) {
        const std::string potenz = grad == 1 ? x : x + "^" + std::to_string(grad);
        const std::unique_ptr<TBinTreeNode> b(zahl(koeff));
        std::string k = text(b.get());
        if (k == "1")
            return potenz;
        if (k == "-1")
            return "-" + potenz;
        if ((k.find('/') != std::string::npos || k.find('^') != std::string::npos) && k.front() != '(')
            k = "(" + k + ")";
        return k + potenz;
    };
    auto restBauen = [&](const PolynomQ& r) { return knotenBauen(baum(r), "/", baum(d)); };

    const std::size_t degd = d.size() - 1;
    PolynomQ quotient;
    int schritt = 1;
    zeile("1. Schritt:");
    for (;;) {
        const std::size_t degD = D.size() - 1;
        if (degD < degd) {
            rest = restBauen(D);
            Q = baum(quotient);
            solveRegelliste.deleteLast();
            solveRegelliste.deleteLast();
            zeile("Da der Grad des neuen Dividenden kleiner als der Grad des Divisors ist, "
                  "ist das Verfahren beendet.");
            zeile("Man erhält einen Rest, da der neue Dividend nicht 0 ist.");
            return true;
        }
        const std::size_t delta = degD - degd;
        PolynomQ q(delta + 1, mpq_class(0));
        q[delta] = D.back() / d.back();
        zeile("Der erste Summand " + summandText(D.back(), degD) +
              (schritt == 1 ? " des Dividenden" : " des neuen Dividenden") +
              " wird durch den ersten Summanden " + summandText(d.back(), degd) + " des Divisors dividiert.");
        const std::string Tq = polynomText(q);
        if (!quotient.empty()) {
            const std::string alt = polynomText(quotient);
            quotient = polynomQ::summe(quotient, q);
            zeile("Das Ergebnis " + Tq + " und das bisherige Teilergebnis " + alt + " werden addiert." +
                  " Neues Teilergebnis: " + polynomText(quotient));
        } else {
            quotient = q;
            zeile("Ergebnis: " + Tq + " - dies ist der erste Summand des Divisionsergebnisses (Teilergebnis).");
        }
        const PolynomQ F = rationalesPolynom::produkt(d, q);
        zeile("Der Divisor wird mit " + Tq + " multipliziert. Ergebnis: " + polynomText(F));
        zeile("Dieser Term wird vom Dividenden " + polynomText(D) + " subtrahiert.");
        // the leading summands cancel exactly
        D = polynomQ::summe(D, F, -1);
        rationalesPolynom::kuerzen(D);
        zeile("Ergebnis: " + polynomText(D) + " - dies ist der neue Dividend.");
        if (rationalesPolynom::istNull(D)) {
            Q = baum(quotient);
            zeile("Da der neue Dividend 0 ist, ist das Verfahren beendet");
            return true;
        }
        if (D.size() > 1 || delta != 0) {
            ++schritt;
            zeile("Das Verfahren wird wiederholt");
            zeile(ganzText(schritt) + ". Schritt:");
            continue;
        }
        rest = restBauen(D);
        Q = baum(quotient);
        zeile("Das Verfahren ist beendet, da der neue Dividend keine Variable enthält.");
        zeile("Man erhält einen Rest, da der neue Dividend nicht 0 ist.");
        return true;
    }
}
