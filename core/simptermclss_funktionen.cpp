// The rules of the simplifier for function calls: a call of a number is
// evaluated; a function of its inverse function is cancelled or rewritten
// algebraically; a call of a term without variables is evaluated, with 0,
// 1, -1 and the multiples of pi that the arc functions give written
// exactly; ln and abs have rules of their own; sinh of a doubled argument
// is expanded.

#include "core/simptermclss.h"
#include "core/simptermclss_exakt.h"

#include "core/simptermclss_intern.h"
#include "core/winkelKonstante.h"
#include "core/nullRegel.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

using F = TKindOfFunction;

constexpr long double piWert = std::numbers::pi_v<long double>;

bool istArkusFunktion(F f)
{
    return f == F::arccosinus || f == F::arcsinus || f == F::arctangens || f == F::arccotangens;
}

} // namespace

// The results of a function of an inverse function (outer(inner(u))),
// written with sqrt calls over 1-u^2, 1+u^2 and u^2-1.
enum class TSimpTermTree::TUmkehrForm : std::uint8_t {
    keine,
    u,                    // u itself, made by umkehrfunktionAufheben
    wurzelEinsMinus,      // sqrt(1-u^2)
    wurzelEinsPlus,       // sqrt(1+u^2)
    wurzelMinusEins,      // sqrt(u^2-1)
    uDurchWurzelEinsMinus, // u/sqrt(1-u^2)
    uDurchWurzelEinsPlus, // u/sqrt(1+u^2)
    uDurchWurzelMinusEins, // u/sqrt(u^2-1)
    einsDurchWurzelEinsMinus,
    einsDurchWurzelEinsPlus,
    einsDurchWurzelMinusEins,
    wurzelEinsMinusDurchU,
    wurzelEinsPlusDurchU,
    wurzelMinusEinsDurchU,
    einsDurchU,
    // the value with the sign of u: u/(abs(u)*sqrt(1+u^2)), ...(u^2-1)
    vorzeichenDurchWurzelEinsPlus,
    vorzeichenDurchWurzelMinusEins,
    // abs(u)/sqrt(1+u^2), abs(u)/sqrt(u^2-1)
    betragDurchWurzelEinsPlus,
    betragDurchWurzelMinusEins,
};

// The result of outer(inner(u)) for the angle and hyperbolic functions of
// their inverse functions.
// arccot(u) is arctan(1/u) (a value between -pi/2 and pi/2), so
// sin(arccot(u)) has the sign of u and cos(arccot(u)) is never negative;
// likewise arcoth is odd, so sinh(arcoth(u)) has the sign of u and
// cosh(arcoth(u)) is positive.
TSimpTermTree::TUmkehrForm TSimpTermTree::umkehrForm(TKindOfFunction aussen, TKindOfFunction innen)
{
    using T = TUmkehrForm;
    switch (aussen) {
    case F::sinus:
        switch (innen) {
        case F::arccosinus: return T::wurzelEinsMinus;
        case F::arcsinus: return T::u;
        case F::arctangens: return T::uDurchWurzelEinsPlus;
        case F::arccotangens: return T::vorzeichenDurchWurzelEinsPlus;
        default: return T::keine;
        }
    case F::cosinus:
        switch (innen) {
        case F::arccosinus: return T::u;
        case F::arcsinus: return T::wurzelEinsMinus;
        case F::arctangens: return T::einsDurchWurzelEinsPlus;
        case F::arccotangens: return T::betragDurchWurzelEinsPlus;
        default: return T::keine;
        }
    case F::tangens:
        switch (innen) {
        case F::arccosinus: return T::wurzelEinsMinusDurchU;
        case F::arcsinus: return T::uDurchWurzelEinsMinus;
        case F::arctangens: return T::u;
        case F::arccotangens: return T::einsDurchU;
        default: return T::keine;
        }
    case F::cotangens:
        switch (innen) {
        case F::arccosinus: return T::uDurchWurzelEinsMinus;
        case F::arcsinus: return T::wurzelEinsMinusDurchU;
        case F::arctangens: return T::einsDurchU;
        case F::arccotangens: return T::u;
        default: return T::keine;
        }
    case F::sinush:
        switch (innen) {
        case F::arsinush: return T::u;
        case F::arcosinush: return T::wurzelMinusEins;
        case F::artangensh: return T::uDurchWurzelEinsMinus;
        case F::arcotangensh: return T::vorzeichenDurchWurzelMinusEins;
        default: return T::keine;
        }
    case F::cosinush:
        switch (innen) {
        case F::arsinush: return T::wurzelEinsPlus;
        case F::arcosinush: return T::u;
        case F::artangensh: return T::einsDurchWurzelEinsMinus;
        case F::arcotangensh: return T::betragDurchWurzelMinusEins;
        default: return T::keine;
        }
    case F::tangensh:
        switch (innen) {
        case F::arsinush: return T::uDurchWurzelEinsPlus;
        case F::arcosinush: return T::wurzelMinusEinsDurchU;
        case F::artangensh: return T::u;
        case F::arcotangensh: return T::einsDurchU;
        default: return T::keine;
        }
    case F::cotangensh:
        switch (innen) {
        case F::arsinush: return T::wurzelEinsPlusDurchU;
        case F::arcosinush: return T::uDurchWurzelMinusEins;
        case F::artangensh: return T::einsDurchU;
        case F::arcotangensh: return T::u;
        default: return T::keine;
        }
    default: return T::keine;
    }
}

void TSimpTermTree::funktionVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (simpintern::hatOperanden(b->left))
        funktionVereinfachen(b->left);
    if (simpintern::hatOperanden(b->right))
        funktionVereinfachen(b->right);
    // The first error met stays: no further rule runs after it.
    if (kind(b) != TKindOfToken::klammerauf || b->right == nullptr || !fehlerfrei())
        return;
    TBinTreeNode* argument = b->right;

    // A cube root is kept exact: of an argument that is never negative (or
    // of a number) it becomes a power with the exponent 1/3, which the
    // passes work on; of any other argument it stays a call.
    if (kindOfFunction(b->left) == F::sqrt3) {
        long double z = 0;
        if (istZahl(argument, z) || nichtNegativ(argument))
            wurzelErsetzen(b, true);
        return;
    }

    // A call of a number is evaluated. A domain error of the evaluation is
    // not reported: it is cleared again and the call stays (ln(-1)).
    long double z = 0;
    if (istZahl(argument, z)) {
        // (the square root of an exact number stays a call where its value
        // is no rational number, see genaueQuotienten)
        if (genaueQuotienten && kindOfFunction(b->left) == F::sqrt && z > 0 && exakteZahl(argument)) {
            if (const std::optional<mpq_class> q = simpexakt::blattWert(*this, argument);
                q && mpz_perfect_square_p(q->get_num().get_mpz_t()) != 0 &&
                mpz_perfect_square_p(q->get_den().get_mpz_t()) != 0) {
                mpz_class zaehler;
                mpz_class nenner;
                mpz_sqrt(zaehler.get_mpz_t(), q->get_num().get_mpz_t());
                mpz_sqrt(nenner.get_mpz_t(), q->get_den().get_mpz_t());
                mpq_class w(zaehler, nenner);
                w.canonicalize();
                if (TBinTreeNode* neu = simpexakt::exaktesBlatt(*this, w)) {
                    delete b;
                    b = neu;
                }
            }
            return;
        }
        const F f = kindOfFunction(b->left);
        // (so does any other call of a number of more digits than 80 bits
        // hold, whose value is not that of its rounding: ln(1,00000000000000000002)
        // is not 0)
        if (genaueQuotienten && f != F::abs && f != F::signum && langeZahl(knotenText(argument)))
            return;
        // (sin, cos, tan, cot of a number whose 80-bit value does not serve:
        // see funktionswertBerechnen)
        long double genau = 0;
        int genauFehler = 0;
        switch (winkelWertKonstant(*this, b, genau, genauFehler)) {
        case TWinkelArgument::genau:
            if (genauFehler == 0) {
                TBinTreeNode* neu = ungenauesBlatt(genau);
                delete b;
                b = neu;
            }
            return;
        case TWinkelArgument::andere:
            if (winkelArgumentZuGross(z) && konstantesWinkelArgument(*this, b))
                return;
            break;
        }
        const long double wert = computeFunction(b->left, z);
        if (termTreeError.number == 0 && std::isfinite(wert)) {
            // abs and signum of an exact number are exact; any other value
            // is computed
            TBinTreeNode* neu = nullptr;
            if (exakteZahl(argument) && f == F::abs)
                neu = z < 0 ? gegenzahlBlatt(argument) : teilbaumKopie(argument);
            else if (exakteZahl(argument) && f == F::signum)
                neu = blattBauen(z < 0 ? "-1" : (z > 0 ? "1" : "0"));
            else
                neu = ungenauesBlatt(wert);
            delete b;
            b = neu;
        } else {
            termTreeError = TError{};
        }
        return;
    }

    const F f = kindOfFunction(b->left);
    const bool argumentAufruf = kind(argument) == TKindOfToken::klammerauf;
    switch (f) {
    case F::abs: betragVereinfachen(b); break;
    case F::sinus:
    case F::cosinus:
    case F::tangens:
    case F::cotangens:
        if (!argumentAufruf)
            funktionswertBerechnen(b);
        else
            umkehrFormEinsetzen(b, umkehrForm(f, kindOfFunction(argument->left)));
        break;
    case F::sinush:
    case F::cosinush:
    case F::tangensh:
    case F::cotangensh:
        if (argumentAufruf) {
            umkehrFormEinsetzen(b, umkehrForm(f, kindOfFunction(argument->left)));
        } else if (f == F::sinush && kind(argument) == TKindOfToken::mal &&
                   tokenIst(argument->left, "2")) {
            // sinh(2*v) becomes 2*(sinh(v)*cosh(v)).
            const TBinTreeNode* v = argument->right;
            TBinTreeNode* neu = knotenBauen(
                blattBauen("2"), "*",
                knotenBauen(aufrufBauen(F::sinush, teilbaumKopie(v)), "*",
                            aufrufBauen(F::cosinush, teilbaumKopie(v))));
            delete b;
            b = neu;
        } else {
            funktionswertBerechnen(b);
        }
        break;
    case F::arccosinus:
    case F::arcsinus:
    case F::arctangens:
    case F::arccotangens:
    case F::arsinush:
    case F::arcosinush:
    case F::artangensh:
    case F::arcotangensh:
        if (!argumentAufruf)
            funktionswertBerechnen(b);
        else if (kindOfFunction(argument->left) == umkehrfunktion(f))
            umkehrungAufheben(b, f);
        break;
    case F::ln: lnVereinfachen(b); break;
    default: break;
    }
}

// The inner function that the function f cancels.
TKindOfFunction TSimpTermTree::umkehrfunktion(TKindOfFunction f)
{
    switch (f) {
    case F::arccosinus: return F::cosinus;
    case F::arcsinus: return F::sinus;
    case F::arctangens: return F::tangens;
    case F::arccotangens: return F::cotangens;
    case F::arsinush: return F::sinush;
    case F::arcosinush: return F::cosinush;
    case F::artangensh: return F::tangensh;
    case F::arcotangensh: return F::cotangensh;
    default: return F::keine;
    }
}

// b = f(g(u)) for an arc or area function f of the function g it inverts.
// g takes each value at many points and f gives back one of them, so
// f(g(u)) is u only where u lies in the range of f:
// - sinh, tanh and coth take each value once: arsinh(sinh(u)),
//   artanh(tanh(u)) and arcoth(coth(u)) are u wherever they are defined;
// - cosh is even: arcosh(cosh(u)) is abs(u), u itself where u cannot be
//   negative;
// - sin, cos, tan and cot are periodic: arcsin(sin(u)) is u only for u in
//   [-pi/2; pi/2] (arcsin(sin(3)) is pi-3), arccos(cos(u)) only for u in
//   [0; pi], arctan(tan(u)) only for u in (-pi/2; pi/2) and arccot(cot(u))
//   (arccot(v) being arctan(1/v), arccot(0) = pi/2) only for u in
//   (-pi/2; pi/2] without 0. The call is cancelled for a u without
//   variables whose value lies there, and stays for any other u.
void TSimpTermTree::umkehrungAufheben(TBinTreeNode*& b, TKindOfFunction f)
{
    const TBinTreeNode* u = b->right->right;
    switch (f) {
    case F::arsinush:
    case F::artangensh:
    case F::arcotangensh: umkehrfunktionAufheben(b, umkehrfunktion(f)); return;
    case F::arcosinush: {
        const TBinTreeNode* vorher = b;
        umkehrfunktionAufheben(b, F::cosinush);
        if (b != vorher && fehlerfrei() && !nichtNegativ(b))
            b = aufrufBauen(F::abs, b);
        return;
    }
    default: break;
    }
    long double v = 0;
    if (u == nullptr || !ohneVariable(u) || !konstanterWert(u, v))
        return;
    // (arctan(tan(u)) and arccot(cot(u)) jump by pi at u = ±pi/2: a value
    // within its rounding of such an end does not tell the side)
    const auto amSprung = [v] {
        return nullRegel::istNull(v - piWert / 2, piWert / 2, funktionSchritte) ||
               nullRegel::istNull(v + piWert / 2, piWert / 2, funktionSchritte);
    };
    bool imBereich = false;
    switch (f) {
    case F::arcsinus: imBereich = -piWert / 2 <= v && v <= piWert / 2; break;
    case F::arccosinus: imBereich = 0 <= v && v <= piWert; break;
    case F::arctangens: imBereich = -piWert / 2 < v && v < piWert / 2 && !amSprung(); break;
    case F::arccotangens: imBereich = -piWert / 2 < v && v <= piWert / 2 && v != 0 && !amSprung(); break;
    default: break;
    }
    if (imBereich)
        umkehrfunktionAufheben(b, umkehrfunktion(f));
}

// b = f(g(u)) becomes the form given for f and g over copies of u.
void TSimpTermTree::umkehrFormEinsetzen(TBinTreeNode*& b, TUmkehrForm form)
{
    using T = TUmkehrForm;
    if (form == T::keine)
        return;
    if (form == T::u) {
        umkehrfunktionAufheben(b, kindOfFunction(b->right->left));
        return;
    }
    const TBinTreeNode* u = b->right->right;
    auto kopie = [u] { return teilbaumKopie(u); };
    auto quadrat = [this, &kopie] { return knotenBauen(kopie(), "^", blattBauen("2")); };
    auto wurzel = [this](TBinTreeNode* radikand) { return aufrufBauen(F::sqrt, radikand); };
    auto einsMinus = [&] { return wurzel(knotenBauen(blattBauen("1"), "-", quadrat())); };
    auto einsPlus = [&] { return wurzel(knotenBauen(blattBauen("1"), "+", quadrat())); };
    auto minusEins = [&] { return wurzel(knotenBauen(quadrat(), "-", blattBauen("1"))); };
    auto durch = [this](TBinTreeNode* z, TBinTreeNode* n) { return knotenBauen(z, "/", n); };
    auto betrag = [this, &kopie] { return aufrufBauen(F::abs, kopie()); };

    TBinTreeNode* neu = nullptr;
    switch (form) {
    case T::keine:
    case T::u: return;
    case T::wurzelEinsMinus: neu = einsMinus(); break;
    case T::wurzelEinsPlus: neu = einsPlus(); break;
    case T::wurzelMinusEins: neu = minusEins(); break;
    case T::uDurchWurzelEinsMinus: neu = durch(kopie(), einsMinus()); break;
    case T::uDurchWurzelEinsPlus: neu = durch(kopie(), einsPlus()); break;
    case T::uDurchWurzelMinusEins: neu = durch(kopie(), minusEins()); break;
    case T::einsDurchWurzelEinsMinus: neu = durch(blattBauen("1"), einsMinus()); break;
    case T::einsDurchWurzelEinsPlus: neu = durch(blattBauen("1"), einsPlus()); break;
    case T::einsDurchWurzelMinusEins: neu = durch(blattBauen("1"), minusEins()); break;
    case T::wurzelEinsMinusDurchU: neu = durch(einsMinus(), kopie()); break;
    case T::wurzelEinsPlusDurchU: neu = durch(einsPlus(), kopie()); break;
    case T::wurzelMinusEinsDurchU: neu = durch(minusEins(), kopie()); break;
    case T::einsDurchU: neu = durch(blattBauen("1"), kopie()); break;
    case T::vorzeichenDurchWurzelEinsPlus:
        neu = durch(kopie(), knotenBauen(betrag(), "*", einsPlus()));
        break;
    case T::vorzeichenDurchWurzelMinusEins:
        neu = durch(kopie(), knotenBauen(betrag(), "*", minusEins()));
        break;
    case T::betragDurchWurzelEinsPlus: neu = durch(betrag(), einsPlus()); break;
    case T::betragDurchWurzelMinusEins: neu = durch(betrag(), minusEins()); break;
    }
    delete b;
    b = neu;
}

void TSimpTermTree::umkehrfunktionAufheben(TBinTreeNode*& b, TKindOfFunction innen)
{
    if (b == nullptr || b->right == nullptr || kind(b->right) != TKindOfToken::klammerauf)
        return;
    TBinTreeNode* aufruf = b->right;
    vereinfachen(aufruf->right);
    if (!fehlerfrei() || kindOfFunction(aufruf->left) != innen)
        return;
    TBinTreeNode* u = aufruf->right;
    long double v = 0;
    if (ohneVariable(u) && konstanterWert(u, v)) {
        int fehler = 0;
        switch (innen) {
        case F::arccosinus:
        case F::arcsinus:
            if (std::fabs(v) > 1)
                fehler = 5;
            break;
        case F::cotangensh:
            // (a value computed as 0 is 0; any other is a value)
            if (v == 0)
                fehler = 20;
            break;
        case F::arcosinush:
            if (v < 1)
                fehler = 21;
            break;
        case F::artangensh:
            if (std::fabs(v) >= 1)
                fehler = 22;
            break;
        case F::arcotangensh:
            if (std::fabs(v) <= 1)
                fehler = 23;
            break;
        default: break;
        }
        if (fehler != 0) {
            simpFehlerSetzen(fehler);
            return;
        }
    }
    aufruf->right = nullptr;
    delete b;
    b = u;
}

void TSimpTermTree::funktionswertBerechnen(TBinTreeNode*& b)
{
    if (b == nullptr || b->right == nullptr || !ohneVariable(b->right))
        return;
    long double v = 0;
    if (!konstanterWert(b->right, v))
        return;
    const F f = kindOfFunction(b->left);
    long double w = 0;
    int fehler = 0;
    // sin, cos, tan, cot of an argument whose exact value is known: that
    // value's, rounded once (never 0 or 1 for an argument other than 0); an
    // argument that gives no value stays in its call, which the evaluator
    // refuses (core/winkelKonstante.h)
    switch (winkelWertKonstant(*this, b, w, fehler)) {
    case TWinkelArgument::genau:
        if (fehler == 0) {
            TBinTreeNode* neu = ungenauesBlatt(w);
            delete b;
            b = neu;
        }
        return;
    case TWinkelArgument::andere:
        if (winkelArgumentZuGross(v) && konstantesWinkelArgument(*this, b))
            return;
        break;
    }
    switch (f) {
    case F::sinus: w = std::sin(v); break;
    case F::cosinus: w = std::cos(v); break;
    case F::tangens:
        if (funktionswertNull(std::cos(v), v))
            fehler = 7;
        else
            w = std::tan(v);
        break;
    case F::cotangens:
        if (funktionswertNull(std::sin(v), v))
            fehler = 8;
        else
            w = 1 / std::tan(v);
        break;
    case F::arccosinus:
    case F::arcsinus:
        if (std::fabs(v) > 1)
            fehler = 5;
        else
            w = f == F::arccosinus ? std::acos(v) : std::asin(v);
        break;
    case F::arctangens: w = std::atan(v); break;
    case F::arccotangens: w = v == 0 ? piWert / 2 : std::atan(1 / v); break;
    case F::sinush: w = std::sinh(v); break;
    case F::cosinush: w = std::cosh(v); break;
    case F::tangensh: w = std::tanh(v); break;
    case F::cotangensh:
        if (v == 0)
            fehler = 20;
        else
            w = 1 / std::tanh(v);
        break;
    case F::arsinush: w = std::asinh(v); break;
    case F::arcosinush:
        if (v >= 1)
            w = std::acosh(v);
        else
            fehler = 21;
        break;
    case F::artangensh:
        if (std::fabs(v) < 1)
            w = std::atanh(v);
        else
            fehler = 22;
        break;
    case F::arcotangensh:
        if (std::fabs(v) <= 1)
            fehler = 23;
        else
            w = std::atanh(1 / v);
        break;
    default: return;
    }
    if (fehler != 0) {
        simpFehlerSetzen(fehler);
        return;
    }
    // A value without a number text (an overflow of sinh or cosh) leaves
    // the call as it is, as for a call of a number.
    if (!std::isfinite(w))
        return;
    funktionswertEinsetzen(b, w, istArkusFunktion(f), std::fabs(v) + std::fabs(w));
}

// b becomes the leaf of w; 0, 1 and -1 are written exactly, and for the
// arc functions also pi, ±pi/2 and ±pi/4 (as pi*2^(-1), -1*(pi*4^(-1)), ...).
void TSimpTermTree::funktionswertEinsetzen(TBinTreeNode*& b, long double w, bool arkus)
{
    funktionswertEinsetzen(b, w, arkus, std::fabs(w));
}

// The value w of a function at an argument of the size groesse is the value
// wert when it lies within the rounding that argument and the function
// carry (the relative rule of core/nullRegel.h).
void TSimpTermTree::funktionswertEinsetzen(TBinTreeNode*& b, long double w, bool arkus,
                                           long double groesse)
{
    const auto gleich = [groesse](long double x, long double wert) {
        return nullRegel::istNull(x - wert, std::fmax(groesse, std::fabs(wert)), funktionSchritte);
    };
    auto piTeil = [this](const char* nenner) {
        return knotenBauen(blattBauen("pi"), "*",
                           knotenBauen(blattBauen(nenner), "^", blattBauen("-1")));
    };
    auto negativ = [this](TBinTreeNode* t) { return knotenBauen(blattBauen("-1"), "*", t); };
    TBinTreeNode* neu = nullptr;
    if (gleich(w, 0))
        neu = blattBauen("0");
    else if (gleich(w, 1))
        neu = blattBauen("1");
    else if (gleich(w, -1))
        neu = blattBauen("-1");
    else if (arkus && gleich(w, piWert / 2))
        neu = piTeil("2");
    else if (arkus && gleich(w, -piWert / 2))
        neu = negativ(piTeil("2"));
    else if (arkus && gleich(w, piWert))
        neu = blattBauen("pi");
    else if (arkus && gleich(w, piWert / 4))
        neu = piTeil("4");
    else if (arkus && gleich(w, -piWert / 4))
        neu = negativ(piTeil("4"));
    else
        neu = ungenauesBlatt(w);
    delete b;
    b = neu;
}

void TSimpTermTree::lnVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->right == nullptr)
        return;
    TBinTreeNode* u = b->right;
    if (tokenIst(u, "e")) {
        durchBlattErsetzen(b, "1");
        return;
    }
    if (u->left == nullptr || u->right == nullptr)
        return;
    const TKindOfToken k = kind(u);
    if (k == TKindOfToken::hoch) {
        if (tokenIst(u->left, "e")) {
            // ln(e^n) becomes n.
            rechtenRechtenEnkelHochziehen(b);
            return;
        }
        // ln(a^n) becomes n*ln(a) where a^n > 0 means a > 0: a cannot be
        // negative, or n is an odd integer, or n is no integer (a^n has no
        // value for a < 0). With an even n it becomes n*ln(abs(a)) (ln(x^2)
        // is defined for x = -1); with any other n the call stays.
        long double n = 0;
        const bool nZahl = istZahlOderKonstante(u->right, n);
        const bool gerade = nZahl && n == std::trunc(n) && std::fmod(n, 2.0L) == 0;
        if (!nZahl && !nichtNegativ(u->left))
            return;
        TBinTreeNode* exponent = u->right;
        TBinTreeNode* basis = u->left;
        u->left = nullptr;
        u->right = nullptr;
        delete u;
        b->right = gerade && !nichtNegativ(basis) ? aufrufBauen(F::abs, basis) : basis;
        b = knotenBauen(exponent, "*", b);
        return;
    }
    if ((k == TKindOfToken::mal || k == TKindOfToken::geteilt) &&
        (nichtNegativ(u->left) || nichtNegativ(u->right))) {
        // ln(A*C) becomes ln(A)+ln(C), ln(A/C) becomes ln(A)-ln(C), only
        // where A*C > 0 means A > 0 and C > 0: one factor cannot be
        // negative. Otherwise both may be negative (ln(x*(x-1)) at x = -1)
        // and the call stays whole.
        TBinTreeNode* neu = knotenBauen(aufrufBauen(F::ln, teilbaumKopie(u->left)),
                                        k == TKindOfToken::mal ? "+" : "-",
                                        aufrufBauen(F::ln, teilbaumKopie(u->right)));
        delete b;
        b = neu;
    }
}

void TSimpTermTree::betragVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->right == nullptr)
        return;
    const TBinTreeNode* u = b->right;
    std::int64_t n = 0;
    const bool geraderExponent = kind(u) == TKindOfToken::hoch && istGeradeZahl(u->right, n);
    if (geraderExponent || istFunktion(u, F::abs))
        rechtenTeilbaumHochziehen(b);
}

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

TBinTreeNode* TSimpTermTree::aufrufBauen(TKindOfFunction f, TBinTreeNode* argument)
{
    return knotenBauen(blattBauen(functionToStr(f)), "(", argument);
}

bool TSimpTermTree::konstanterWert(const TBinTreeNode* u, long double& v)
{
    // compute clears the errors of every level: it runs only on a sound
    // tree, and an error of its own is taken back.
    if (!gesund())
        return false;
    const long double wert = compute(u, TKindOfCompute::other, 0, 0);
    if (!noError() || !std::isfinite(wert)) {
        resetError();
        return false;
    }
    v = wert;
    return true;
}

bool TSimpTermTree::funktionswertNull(long double w, long double v)
{
    return nullRegel::istNull(w, std::fabs(v) + std::fabs(w), funktionSchritte);
}
