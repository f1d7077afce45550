// The rules of the antiderivative that need no search: constants, the
// variable, sums, constant factors, the logarithm laws and the table
// integrals of powers, exponential, angle and hyperbolic functions of a
// linear argument (the table antiderivative divided by the constant inner
// derivative).

#include "symbolic/Inttermclss.h"

#include "platform/numbertext.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;

bool istUmkehrOderLn(F f)
{
    switch (f) {
    case F::arccosinus:
    case F::arcsinus:
    case F::arctangens:
    case F::arccotangens:
    case F::arsinush:
    case F::arcosinush:
    case F::artangensh:
    case F::arcotangensh:
    case F::ln: return true;
    default: return false;
    }
}

} // namespace

TBinTreeNode* TIntTermTree::integriereKonstante(const TBinTreeNode* b)
{
    TBinTreeNode* ergebnis = knotenBauen(b->copy(), "*", blattBauen(funktionsVariable));
    ergebnisZeile(text(b), ergebnis);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::integriereVariable()
{
    TBinTreeNode* ergebnis = knotenBauen(
        knotenBauen(blattBauen(funktionsVariable), "^", blattBauen("2")), "/", blattBauen("2"));
    ergebnisZeile(funktionsVariable, ergebnis);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::summenRegel(TBinTreeNode*& b)
{
    const int anfang = intRegelliste.count();
    const std::string op = knotenText(b);
    regelZeile("Summen bzw. Differenzenregel:");
    regelZeile("Integral(" + polynomwegText(b) + ")" + dx() + " = Integral(" +
               polynomwegText(b->left) + ")" + dx() + op + "Integral(" +
               polynomwegText(b->right) + ")" + dx());
    std::unique_ptr<TBinTreeNode> L(integriere(b->left));
    if (L == nullptr) {
        zeilenEntfernen(anfang);
        return nullptr;
    }
    std::unique_ptr<TBinTreeNode> R(integriere(b->right));
    if (R == nullptr) {
        zeilenEntfernen(anfang);
        return nullptr;
    }
    // (on the direct route a pass changes nothing on plain pieces)
    const bool schlicht = polynomwegLaeuft && polynomwegSchlicht(L.get(), true) &&
                          polynomwegSchlicht(R.get(), false);
    TBinTreeNode* ergebnis = knotenBauen(L.release(), op, R.release());
    if (!schlicht)
        vereinfachen(ergebnis);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::faktorRegel(TBinTreeNode*& b)
{
    if (b == nullptr) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    const bool linksX = enthaeltX(b->left);
    const bool rechtsX = enthaeltX(b->right);
    if (linksX && rechtsX)
        return nullptr;
    const int anfang = intRegelliste.count();
    regelZeile("Faktorregel:");
    TBinTreeNode* ergebnis = nullptr;
    if (!linksX) {
        regelZeile("Integral(" + text(b) + ")" + dx() + " = (" + text(b->left) +
                   ")*Integral(" + text(b->right) + ")" + dx());
        TBinTreeNode* stamm = integriere(b->right);
        if (stamm != nullptr)
            ergebnis = knotenBauen(b->left->copy(), "*", stamm);
    } else {
        regelZeile("Integral(" + text(b) + ")" + dx() + " =Integral(" + text(b->left) +
                   ")*(" + text(b->right) + ")" + dx());
        TBinTreeNode* stamm = integriere(b->left);
        if (stamm != nullptr)
            ergebnis = knotenBauen(stamm, "*", b->right->copy());
    }
    if (ergebnis == nullptr) {
        zeilenEntfernen(anfang);
        return nullptr;
    }
    const TOption gespeichert = option;
    option.quotientInProduktVerwandeln = true;
    simplify(ergebnis);
    option = gespeichert;
    return ergebnis;
}

TBinTreeNode* TIntTermTree::quotientMitZahlFaktor(TBinTreeNode*& b)
{
    if (b == nullptr || kind(b) != K::geteilt)
        return nullptr;
    // Only a factor the quotient's own rules could lose is taken out: far
    // below or far above 1 (a letter for a number has no value here and
    // stays with them).
    const auto wert = [this](const TBinTreeNode* n, long double& w) {
        if (n == nullptr)
            return true;
        if (varCount(n) != 0)
            return false;
        w = treeValue(n);
        const bool ok = noError() && std::isfinite(w) && w != 0;
        resetError();
        return ok;
    };
    // This chooses a way only (the factor taken out or left inside), and
    // both ways give the same antiderivative: the bounds decide no verdict.
    const auto fern = [](long double f) {
        return std::isfinite(f) && f != 0 && (std::fabs(f) <= 1e-10L || std::fabs(f) >= 1e10L);
    };
    // A numerator or denominator without x, or a product with one factor
    // without x: the part without x and the part with x (nullptr for none).
    // A sum whose summands are all numbers or products with a number far
    // from 1 (10^(-20)*x+10^(-20), the multiplied-out 10^(-20)*(x+1)): the
    // number of the first summand, and the whole sum with summe set (it is
    // divided by the number once the factor of the quotient is known to be
    // far from 1).
    bool zSumme = false;
    bool nSumme = false;
    const auto teilen = [this, &wert, &fern](const TBinTreeNode* n, const TBinTreeNode*& ohne,
                                             const TBinTreeNode*& mit, bool& summe) {
        ohne = nullptr;
        mit = n;
        if (!enthaeltX(n)) {
            ohne = n;
            mit = nullptr;
        } else if (kind(n) == K::mal && !enthaeltX(n->left)) {
            ohne = n->left;
            mit = n->right;
        } else if (kind(n) == K::mal && !enthaeltX(n->right)) {
            ohne = n->right;
            mit = n->left;
        } else if (kind(n) == K::plus || kind(n) == K::minus) {
            // every summand a number or a product with a number, all far
            // from 1; the number of the first summand is taken out
            std::vector<const TBinTreeNode*> offen{n};
            std::vector<const TBinTreeNode*> zahlen;
            while (!offen.empty()) {
                const TBinTreeNode* t = offen.back();
                offen.pop_back();
                if (t != nullptr && (kind(t) == K::plus || kind(t) == K::minus)) {
                    offen.push_back(t->right);
                    offen.push_back(t->left);
                } else if (t != nullptr && !enthaeltX(t)) {
                    zahlen.push_back(t);
                } else if (t != nullptr && kind(t) == K::mal && !enthaeltX(t->left)) {
                    zahlen.push_back(t->left);
                } else if (t != nullptr && kind(t) == K::mal && !enthaeltX(t->right)) {
                    zahlen.push_back(t->right);
                } else {
                    return;
                }
            }
            for (const TBinTreeNode* zahl : zahlen) {
                long double w = 1;
                if (!wert(zahl, w) || !fern(w))
                    return;
            }
            // The sum is a multiple of the first number only where the
            // others stand near it (10^(-20)*x+3*10^(-20)): numbers far
            // apart (1,2*10^12*x^2-9,61*10^24, 1,2*x^2-9,61 in another unit)
            // would leave a far number in the rest all the same, and the
            // sum's own rules integrate it as typed. Decided on the exact
            // values where the numbers have them.
            // The rest's numbers are these quotients: one that no number
            // text of 15 digits holds (1,2345678901234*10^12 over
            // 9,8696044010894*10^12) would stand rounded in the rest, or,
            // where the simplifier cannot fold it, leave the quotient by
            // the number inside the logarithm (ln((a*x^2-K)/a), a constant
            // -ln(a)/(2a) beside ln(a*x^2-K)/(2a)): the sum stays as typed.
            const TBinTreeNode* erste = zahlen.front();
            const std::optional<mpq_class> ersteExakt = zahlExakt(erste);
            for (const TBinTreeNode* zahl : zahlen) {
                const std::optional<mpq_class> q = ersteExakt ? zahlExakt(zahl) : std::nullopt;
                if (q && sgn(*ersteExakt) != 0) {
                    const mpq_class v = abs(*q / *ersteExakt);
                    if (v <= mpq_class("1/10000000000") || v >= mpq_class("10000000000") ||
                        exakterDezimalText(v, 15).empty())
                        return;
                    continue;
                }
                long double w = 1;
                long double w1 = 1;
                if (!wert(zahl, w) || !wert(erste, w1) || fern(w / w1))
                    return;
            }
            ohne = erste;
            summe = true;
        }
    };
    const TBinTreeNode* zOhne = nullptr;
    const TBinTreeNode* zMit = nullptr;
    const TBinTreeNode* nOhne = nullptr;
    const TBinTreeNode* nMit = nullptr;
    teilen(b->left, zOhne, zMit, zSumme);
    teilen(b->right, nOhne, nMit, nSumme);
    if ((zOhne == nullptr && nOhne == nullptr) || (nMit == nullptr && zMit == nullptr))
        return nullptr;
    long double z = 1;
    long double n = 1;
    if (!wert(zOhne, z) || !wert(nOhne, n))
        return nullptr;
    const long double faktor = z / n;
    if (!fern(faktor))
        return nullptr;
    // A denominator sum is divided by the absolute value of its number: the
    // rest keeps the sign of the denominator, and the logarithm of it the
    // side of the zeros the integrand is given on (x/(10^20*x^2-10^20) has
    // 5*10^(-21)*ln(x^2-1) as x/(x^2-1) has 0,5*ln(x^2-1), not ln(1-x^2),
    // which no point beyond the zeros has).
    std::unique_ptr<TBinTreeNode> nBetrag;
    if (nSumme) {
        const std::optional<int> vorzeichen = zahlVergleich(nOhne, 0);
        if (!vorzeichen) {
            resetError();
            return nullptr;
        }
        if (*vorzeichen < 0) {
            nBetrag.reset(nOhne->left == nullptr && nOhne->right == nullptr
                              ? negierteZahl(nOhne)
                              : vereinfacht(knotenBauen(blattBauen("-1"), "*", nOhne->copy())));
            if (nBetrag == nullptr || !noError()) {
                resetError();
                return nullptr;
            }
            nOhne = nBetrag.get();
        }
    }
    TBinTreeNode* zahl = zOhne != nullptr ? zOhne->copy() : blattBauen("1");
    if (nOhne != nullptr)
        zahl = knotenBauen(zahl, "/", nOhne->copy());
    const auto mitTeil = [this](const TBinTreeNode* mit, const TBinTreeNode* ohne, bool summe) {
        if (!summe)
            return mit->copy();
        return vereinfacht(knotenBauen(mit->copy(), "/", ohne->copy()));
    };
    TBinTreeNode* rest = zMit != nullptr ? mitTeil(zMit, zOhne, zSumme) : blattBauen("1");
    if (nMit != nullptr)
        rest = knotenBauen(rest, "/", mitTeil(nMit, nOhne, nSumme));
    if (!noError()) {
        delete zahl;
        delete rest;
        return nullptr;
    }
    TBinTreeNode* produkt = knotenBauen(zahl, "*", rest);
    TBinTreeNode* ergebnis = faktorRegel(produkt);
    delete produkt;
    return ergebnis;
}

TBinTreeNode* TIntTermTree::lineareVerkettung(TBinTreeNode*& b)
{
    const bool potenz = istPotenz(b);
    std::unique_ptr<TBinTreeNode> r;
    auto absOderSign = [](const TBinTreeNode* n) {
        return enthaeltToken(n, "abs") || enthaeltToken(n, "sign");
    };
    if (potenz) {
        if (absOderSign(b->right) || absOderSign(b->left)) {
            intFehler(fehlerAbsInnen);
            return nullptr;
        }
        if (enthaeltX(b->right)) {
            if (enthaeltX(b->left)) {
                intFehler(fehlerXHochX);
                return nullptr;
            }
            r.reset(ableitenKnoten(b->right));
        } else {
            long double z = 0;
            if (tokenIst(b->right, "-1") && istPotenz(b->left) && istZahl(b->left->right, z)) {
                // (u^z)^(-1) becomes u^(-z)
                TBinTreeNode* innen = b->left->copy();
                delete innen->right;
                innen->right = blattBauen(allgemeinerZahlText(-z));
                delete b;
                b = innen;
            }
            r.reset(ableitenKnoten(b->left));
        }
    } else {
        if (absOderSign(b->right)) {
            intFehler(fehlerAbsInnen);
            return nullptr;
        }
        r.reset(ableitenKnoten(b->right));
    }
    if (r == nullptr && noError())
        intFehler(fehlerKeineAufleitung);
    if (!noError())
        return nullptr;
    {
        TBinTreeNode* n = r.release();
        simplify(n);
        r.reset(n);
    }
    if (r == nullptr || !noError())
        return nullptr;

    if (enthaeltX(r.get())) {
        // The inner function is not linear.
        if (!potenz && kindOfFunction(b->left) == F::ln) {
            std::unique_ptr<TBinTreeNode> gesetz(logarithmengesetz(b));
            if (gesetz == nullptr) {
                intFehler(fehlerKeineAufleitung);
                return nullptr;
            }
            TBinTreeNode* n = gesetz.release();
            TBinTreeNode* ergebnis = integriere(n);
            delete n;
            return ergebnis;
        }
        if (potenz && tokenIst(b->right, "-1"))
            return rationaleFunktion(b);
        std::int64_t exponent = 0;
        if (potenz && istPositiveGanzeZahl(b->right, exponent)) {
            std::string buchstabe;
            if (!neueVariable(buchstabe)) {
                intFehler(fehlerSubstitution);
                return nullptr;
            }
            zuerstPartiell = false;
            ++substZaehler;
            const std::unique_ptr<TBinTreeNode> eins(blattBauen("1"));
            TBinTreeNode* g = b->copy();
            TBinTreeNode* ergebnis = substituieren(eins.get(), g, 2, buchstabe);
            delete g;
            return ergebnis;
        }
        return nullptr;
    }

    // The inner function is linear with the derivative r.
    if (!tokenIst(b->left, funktionsVariable))
        regelZeile("Es liegt eine verkettete Funktion mit einer linearen inneren Funktion, deren "
                   "Ableitung " +
                   text(r.get()) + " ist");
    const std::string bText = text(b);
    TBinTreeNode* s = nullptr;
    bool innereAbleitungEnthalten = false;
    if (potenz) {
        s = enthaeltX(b->right) ? exponentialRegel(b) : potenzRegel(b);
    } else {
        const F f = kindOfFunction(b->left);
        if (istUmkehrOderLn(f)) {
            innereAbleitungEnthalten = true;
            s = malEinsPartiell(b);
        } else {
            s = tabellenIntegral(b, f);
        }
    }
    if (s == nullptr)
        return nullptr;
    if (!noError()) {
        delete s;
        return nullptr;
    }
    TBinTreeNode* ergebnis = s;
    if (!tokenIst(r.get(), "1") && !innereAbleitungEnthalten) {
        regelZeile("Da die innere Ableitung von 1 verschieden ist, muss " + text(s) +
                   " noch durch die innere Ableitung " + text(r.get()) + " dividiert werden");
        ergebnis = knotenBauen(s, "/", r->copy());
    }
    ergebnisZeile(bText, ergebnis);
    vereinfachen(ergebnis);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::logarithmengesetz(const TBinTreeNode* b)
{
    const TBinTreeNode* a = b->right;
    TBinTreeNode* ergebnis = nullptr;
    switch (kind(a)) {
    case K::mal:
        ergebnis = knotenBauen(aufrufBauen(F::ln, a->left->copy()), "+",
                               aufrufBauen(F::ln, a->right->copy()));
        break;
    case K::geteilt:
        ergebnis = knotenBauen(aufrufBauen(F::ln, a->left->copy()), "-",
                               aufrufBauen(F::ln, a->right->copy()));
        break;
    case K::hoch:
        ergebnis = knotenBauen(a->right->copy(), "*", aufrufBauen(F::ln, a->left->copy()));
        break;
    default: return nullptr;
    }
    regelZeile("Anwenden eines Logarithmengesetzes");
    regelZeile(text(b) + "=" + text(ergebnis));
    return ergebnis;
}

TBinTreeNode* TIntTermTree::potenzRegel(TBinTreeNode*& b)
{
    vereinfachen(b->right);
    // ln only for an exponent that is exactly -1 (x^(-0,99999999999999999999)
    // has the power x^(10^(-20))/10^(-20))
    const std::optional<int> gegenMinusEins = zahlVergleich(b->right, -1);
    if (!gegenMinusEins || *gegenMinusEins != 0) {
        TBinTreeNode* exponent = knotenBauen(b->right->copy(), "+", blattBauen("1"));
        TBinTreeNode* potenz = knotenBauen(b->left->copy(), "^", exponent);
        TBinTreeNode* ergebnis = knotenBauen(potenz, "/", exponent->copy());
        const std::string t = text(ergebnis);
        vereinfachen(ergebnis);
        operandenOrdnen(ergebnis);
        regelZeile("Anwendung der Potenzregel: ");
        regelZeile("Die Potenz wird ggf. mit einem negativen Exponenten geschrieben.");
        regelZeile("Der Exponent wird um 1 erhöht und durch den erhöhten Exponenten wird "
                   "dividiert:");
        regelZeile(t + "=" + text(ergebnis));
        return ergebnis;
    }
    regelZeile("Es wird die Ableitungsregel für die ln-Funktion benutzt");
    return aufrufBauen(F::ln, b->left->copy());
}

TBinTreeNode* TIntTermTree::exponentialRegel(const TBinTreeNode* b)
{
    if (tokenIst(b->left, "e")) {
        regelZeile("Es wird benutzt: Aufleitung der e-Funktion ist die e-Funktion");
        return b->copy();
    }
    regelZeile("Es wird benutzt: (a^x)'=ln(a)*a^x");
    return knotenBauen(b->copy(), "/", aufrufBauen(F::ln, b->left->copy()));
}

TBinTreeNode* TIntTermTree::tabellenIntegral(const TBinTreeNode* b, TKindOfFunction f)
{
    const TBinTreeNode* u = b->right;
    auto aufruf = [&](F g) { return aufrufBauen(g, u->copy()); };
    auto minus = [&](TBinTreeNode* n) { return knotenBauen(blattBauen("-1"), "*", n); };
    const std::string logarithmisch =
        "Logarithmische Integration: Integral(f'(x)/f(x))dx=ln(abs(f(x))):";
    switch (f) {
    case F::sinus:
        regelZeile("Es wird benutzt: Aufleitung von sinus ist -cosinus");
        return minus(aufruf(F::cosinus));
    case F::cosinus:
        regelZeile("Es wird benutzt: Aufleitung von cosinus ist sinus");
        return aufruf(F::sinus);
    case F::tangens:
        regelZeile("Umformung: tan als Quotient von sin und cos geschrieben");
        regelZeile(logarithmisch);
        return minus(aufrufBauen(F::ln, aufruf(F::cosinus)));
    case F::cotangens:
        regelZeile("Umformung: cot als Quotient von cos und sin geschrieben");
        regelZeile(logarithmisch);
        return aufrufBauen(F::ln, aufruf(F::sinus));
    case F::sinush:
        regelZeile("Bestimmen des Integrals durch Anwenden der Definition:");
        regelZeile("sinh(x)=(e^x-e^(-x))/2");
        regelZeile("Integral((e^x-e^(-x))/2)=(e^x+e^(-x))/2=cosh(x)");
        return aufruf(F::cosinush);
    case F::cosinush:
        regelZeile("Bestimmen des Integrals durch Anwenden der Definition:");
        regelZeile("cosh(x)=(e^x+e^(-x))/2");
        regelZeile("Integral((e^x+e^(-x))/2)=(e^x-e^(-x))/2=sinh(x)");
        return aufruf(F::sinush);
    case F::tangensh:
        regelZeile("Umformung: tanh als Quotient von sinh und cosh geschrieben");
        regelZeile("Logarithmische Integration: Integral(f'(x)/f(x))dx=ln(f(x))");
        return aufrufBauen(F::ln, aufruf(F::cosinush));
    case F::cotangensh:
        regelZeile("Umformung: coth als Quotient von cosh und sinh geschrieben");
        regelZeile(logarithmisch);
        return aufrufBauen(F::ln, aufruf(F::sinush));
    default: return nullptr;
    }
}

TBinTreeNode* TIntTermTree::malEinsPartiell(const TBinTreeNode* b)
{
    if (b == nullptr) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    regelZeile("Multiplikation mit 1, um partielle Integration anzuwenden:");
    const std::string t = text(b);
    regelZeile(t + "=" + t + "*1");
    TBinTreeNode* eins = blattBauen("1");
    TBinTreeNode* ergebnis = partiellSchritt(b, eins);
    delete eins;
    return ergebnis;
}

TBinTreeNode* TIntTermTree::absRegel(TBinTreeNode*& b)
{
    const std::string f = text(b->right);
    const std::string& x = funktionsVariable;
    std::unique_ptr<TBinTreeNode> s(aufrufBauen(F::signum, b->right->copy()));
    regelZeile("Es wird folgende Regel angewandt: integral(abs(f(x)))dx=sign(f(x))*int(f(x))dx");
    regelZeile("Also: integral(abs(" + f + "))d" + x + "=sign(" + f + ")*int(" + f + ")d" + x);
    TBinTreeNode* stamm = integriere(b->right);
    if (stamm == nullptr)
        return nullptr;
    TBinTreeNode* ergebnis = knotenBauen(s.release(), "*", stamm);
    regelZeile("integral(abs(" + f + "))d" + x + "=" + text(ergebnis));
    return ergebnis;
}

TBinTreeNode* TIntTermTree::lnBetragIntegral(const TBinTreeNode* b)
{
    if (!istAufruf(b) || kindOfFunction(b->left) != F::ln || !istAufruf(b->right) ||
        kindOfFunction(b->right->left) != F::abs)
        return nullptr;
    const TBinTreeNode* v = b->right->right;
    std::unique_ptr<TBinTreeNode> a;
    std::unique_ptr<TBinTreeNode> c;
    if (!linearZerlegen(v, a, c))
        return nullptr;
    // ln(abs(v)) and ln(v) have the same derivative a/v, so the
    // antiderivative of ln(v) with abs(v) in its ln holds on both sides of
    // the zero of v.
    const std::string f = text(v);
    const std::string& x = funktionsVariable;
    regelZeile("Es wird folgende Regel angewandt: integral(ln(abs(f(x))))dx erhält man aus "
               "integral(ln(f(x)))dx, indem darin ln(f(x)) durch ln(abs(f(x))) ersetzt wird");
    std::unique_ptr<TBinTreeNode> lnV(aufrufBauen(F::ln, v->copy()));
    TBinTreeNode* n = lnV.release();
    TBinTreeNode* stamm = integriere(n);
    delete n;
    if (stamm == nullptr)
        return nullptr;
    // (only the logarithms of the variable: ln(2) of ln(2*x) stays)
    auto betragSetzen = [this](auto&& selbst, TBinTreeNode* n, int tiefe) -> void {
        if (n == nullptr || n->left == nullptr || tiefe > maxRekursionsTiefe)
            return;
        selbst(selbst, n->left, tiefe + 1);
        selbst(selbst, n->right, tiefe + 1);
        if (istAufruf(n) && kindOfFunction(n->left) == F::ln && enthaeltX(n->right) &&
            !(istAufruf(n->right) && kindOfFunction(n->right->left) == F::abs))
            n->right = aufrufBauen(F::abs, n->right);
    };
    betragSetzen(betragSetzen, stamm, 0);
    regelZeile("integral(ln(abs(" + f + ")))d" + x + "=" + text(stamm));
    return stamm;
}

TBinTreeNode* TIntTermTree::betragPotenzIntegral(const TBinTreeNode* b)
{
    // abs(v)^z, and the powers sqrt3(v)^z of the cube root (sqrt3(v) with
    // z = 1), whose antiderivatives hold on both sides of the zero of v.
    const bool potenz = istPotenz(b);
    const TBinTreeNode* aufruf = potenz ? b->left : b;
    if (!istAufruf(aufruf) || (potenz && enthaeltX(b->right)))
        return nullptr;
    const F art = kindOfFunction(aufruf->left);
    if ((art != F::abs || !potenz) && art != F::sqrt3)
        return nullptr;
    // The exponent: a number or a quotient of two numbers, either negated.
    auto zahlWert = [this](auto&& selbst, const TBinTreeNode* n, long double& z) -> bool {
        if (n == nullptr)
            return false;
        if (istZahl(n, z))
            return true;
        long double l = 0;
        long double r = 0;
        if (kind(n) == TKindOfToken::minus && n->left == nullptr && selbst(selbst, n->right, r)) {
            z = -r;
            return true;
        }
        if (kind(n) == TKindOfToken::geteilt && selbst(selbst, n->left, l) && selbst(selbst, n->right, r) &&
            r != 0) {
            z = l / r;
            return true;
        }
        return false;
    };
    long double z = 1;
    if (potenz && !zahlWert(zahlWert, b->right, z))
        return nullptr;
    // z = -1 and z = -3 decided on the exponent's exact value
    const auto exponentIst = [&](long long soll) {
        if (!potenz)
            return soll == 1;
        const std::optional<int> v = zahlVergleich(b->right, soll);
        return v.has_value() && *v == 0;
    };
    if (art == F::abs && exponentIst(-1))
        return nullptr;
    const TBinTreeNode* v = aufruf->right;
    std::unique_ptr<TBinTreeNode> a;
    std::unique_ptr<TBinTreeNode> c;
    if (!linearZerlegen(v, a, c))
        return nullptr;
    const std::string f = text(v);
    const std::string& x = funktionsVariable;
    // z + k as a node
    auto exponentPlus = [&](int k) {
        return potenz ? knotenBauen(b->right->copy(), "+", blattBauen(std::to_string(k)))
                      : blattBauen(std::to_string(1 + k));
    };
    TBinTreeNode* ergebnis = nullptr;
    if (art == F::abs) {
        // d/dx sign(v)*abs(v)^(z+1)/((z+1)*a) = sign(v)^2*abs(v)^z = abs(v)^z
        // wherever v is not 0.
        regelZeile("Es wird folgende Regel angewandt: integral(abs(f(x))^z)dx=sign(f(x))*abs(f(x))^(z+1)/((z+1)*a) "
                   "für f(x)=a*x+c und z ungleich -1");
        TBinTreeNode* nenner = knotenBauen(exponentPlus(1), "*", a.release());
        TBinTreeNode* hoch = knotenBauen(aufrufBauen(F::abs, v->copy()), "^", exponentPlus(1));
        ergebnis = knotenBauen(knotenBauen(aufrufBauen(F::signum, v->copy()), "*", hoch), "/", nenner);
    } else if (exponentIst(-3)) {
        // sqrt3(v)^(-3) = 1/v
        regelZeile("Es wird folgende Regel angewandt: integral(sqrt3(f(x))^(-3))dx=ln(abs(f(x)))/a "
                   "für f(x)=a*x+c");
        ergebnis = knotenBauen(aufrufBauen(F::ln, aufrufBauen(F::abs, v->copy())), "/", a.release());
    } else {
        // d/dx sqrt3(v)^(z+3) = (z+3)*sqrt3(v)^(z+2)*a/(3*sqrt3(v)^2) = (z+3)*a/3*sqrt3(v)^z
        // wherever v is not 0.
        regelZeile("Es wird folgende Regel angewandt: integral(sqrt3(f(x))^z)dx=3*sqrt3(f(x))^(z+3)/((z+3)*a) "
                   "für f(x)=a*x+c und z ungleich -3");
        TBinTreeNode* nenner = knotenBauen(exponentPlus(3), "*", a.release());
        TBinTreeNode* hoch = knotenBauen(aufrufBauen(F::sqrt3, v->copy()), "^", exponentPlus(3));
        ergebnis = knotenBauen(knotenBauen(blattBauen("3"), "*", hoch), "/", nenner);
    }
    vereinfachen(ergebnis);
    regelZeile("integral(" + text(b) + ")d" + x + "=" + text(ergebnis) + " (mit f(x)=" + f + ")");
    return ergebnis;
}

TBinTreeNode* TIntTermTree::signRegel(const TBinTreeNode* b)
{
    TBinTreeNode* ergebnis = knotenBauen(blattBauen(funktionsVariable), "*", b->copy());
    regelZeile("Es wird folgende Regel angewandt: integral(sign(f(x)))dx=x*sign(f(x))");
    regelZeile("=" + text(ergebnis));
    return ergebnis;
}
