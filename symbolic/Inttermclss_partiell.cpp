// Partial integration of products: the factor to differentiate u and the
// factor to integrate v' are chosen, u*v - Integral(u'*v) is formed, and
// repeated up to the depth limit. When the remaining integral turns out to
// be k times the starting one, the chain closes as an equation and the
// alternating sum of the products u*v is divided by k+1.

#include "symbolic/Inttermclss.h"

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "platform/random.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

using K = TKindOfToken;

// Puts k and the divisor into the explanatory lines only; no decision rests on this text.
std::string zahl(long double k)
{
    return termZahlText(k);
}

} // namespace

// Integrates a product by two rules, the second tried only when the first returns null.
// zuerstPartiell chooses which goes first, and nested integrals see the same member, so a change
// made deep in a chain also affects the levels above it.
TBinTreeNode* TIntTermTree::integriereProdukt(TBinTreeNode*& b)
{
    TBinTreeNode* ergebnis = nullptr;
    if (zuerstPartiell) {
        ergebnis = partielleIntegration(b);
        if (ergebnis == nullptr) {
            // The switch is not set back here, so products met later try substitution first. The
            // substitution counter starts again at 0 because this is a fresh attempt.
            zuerstPartiell = false;
            substZaehler = 0;
            intFehler(fehlerKeineAufleitung);
            ergebnis = substitution(b);
        }
    } else {
        intFehler(fehlerKeineAufleitung);
        ergebnis = substitution(b);
        if (ergebnis == nullptr)
            ergebnis = partielleIntegration(b);
    }
    return ergebnis;
}

// Orders the two factors so that the left one is u and the right one v', then lets partiellSchritt
// do the work. The swap changes b itself, while the step gets copies. The caller owns the returned
// tree; null means that no antiderivative was found.
TBinTreeNode* TIntTermTree::partielleIntegration(TBinTreeNode*& b)
{
    // partiellZaehler holds the number of steps now open, so this bounds the nesting of one chain
    // and not the total number of steps.
    if (partiellZaehler >= aktMaxAnzPartiell) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    auto ePotenz = [&](const TBinTreeNode* n) { return istPotenz(n) && tokenIst(n->left, "e"); };
    std::int64_t grad = 0;
    const TBinTreeNode* l = b->left;
    const TBinTreeNode* r = b->right;
    bool tauschen = false;
    // The first matching case decides. A logarithm on the right moves left to be differentiated, a
    // power of e on the left moves right to be integrated, and a polynomial on the right moves
    // left because differentiating lowers its degree. So e^x*x becomes x*e^x and x*ln(x) becomes
    // ln(x)*x, while x^2*e^x matches no case and stays.
    if (istAufruf(r) && kindOfFunction(r->left) == TKindOfFunction::ln)
        tauschen = true;
    else if (ePotenz(l))
        tauschen = true;
    else if (l != nullptr && kind(l) == K::mal && ePotenz(l->right))
        tauschen = true;
    else if (ganzRationalerTerm(r, grad))
        tauschen = true;
    if (tauschen)
        vertauschen(b->left, b->right);

    // Degree check: a polynomial u needs one level per degree. Only the
    // first attempt of integrate makes it (see TErsterVersuch).
    if (!loesungGefunden && gradMelden && !gradGemeldet) {
        // The polynomial test can draw random numbers and raise an error. Both effects are
        // recorded in members, the draws as the difference of the generator's counter before and
        // after the call.
        const std::uint64_t zufall = RandomErzeugt();
        const bool fehlerfrei = noError();
        const bool polynom = ganzRationalerTerm(b->left, grad);
        gradPruefungZuege += RandomErzeugt() - zufall;
        if (noError() != fehlerfrei)
            gradPruefungFehler = true;
        // With a limit of 4, x^5*e^x is given up here, before five levels are tried in vain. The
        // message is written at the outermost level only, and gradGemeldet keeps the check from
        // running again.
        if (polynom && grad > aktMaxAnzPartiell) {
            if (partiellZaehler == 0)
                meldung("Die Anzahl der partiellen Iterationsschritte muss erhöht werden");
            intFehler(fehlerKeineAufleitung);
            gradGemeldet = true;
            return nullptr;
        }
    }

    TBinTreeNode* ergebnis = nullptr;
    {
        const std::unique_ptr<TBinTreeNode> u(b->left->copy());
        // v' is a raw pointer because the step takes it by reference and a rule may put another
        // tree in its place. Whatever it points to afterwards is deleted here, and b keeps its
        // factors for the reversed attempt.
        TBinTreeNode* vStrich = b->right->copy();
        ergebnis = partiellSchritt(u.get(), vStrich);
        delete vStrich;
    }
    // Only the outermost level tries the factors in reversed roles, so the attempts do not double
    // with each level. The error must be cleared first, since partiellSchritt gives up at once
    // when one is pending; this also lets the reversed order run after a failed substitution whose
    // error still stands.
    if (partiellZaehler == 0 && ergebnis == nullptr) {
        resetError();
        const std::unique_ptr<TBinTreeNode> u(b->right->copy());
        TBinTreeNode* vStrich = b->left->copy();
        ergebnis = partiellSchritt(u.get(), vStrich);
        delete vStrich;
    }
    if (intTermTreeError.number == fehlerXHochX || intTermTreeError.number == fehlerFunktionsargument)
        merkeFehlerNummer = intTermTreeError.number;
    return ergebnis;
}

void TIntTermTree::partiellKopfSchreiben(const std::string& uText, const std::string& uName,
                                         const std::string& vName, const std::string& vText)
{
    regelZeile("Partielle Integration:");
    regelZeile("Integral(" + uName + " * " + vName + "') = " + uName + " * " + vName +
               " - Integral(" + uName + "' * " + vName + ")");
    regelZeile(uName + " = " + uText);
    regelZeile(vName + "' = " + vText);
}

// Performs step n of a chain and returns u*v minus the remaining integral, which integriere may
// solve by a nested step n+1. Subtracting on the way back gives u1*v1 - u2*v2 + u3*v3 and so on.
// If the chain closes at step n, that step returns its u*v alone, and step 1 applies the common
// factor. The caller owns the result.
TBinTreeNode* TIntTermTree::partiellSchritt(const TBinTreeNode* u, TBinTreeNode*& vStrich)
{
    const int n = ++partiellZaehler;
    // Everything written from this position on, including the lines of nested steps, is removed
    // again if the step fails.
    const int anfang = intRegelliste.count();
    // Kept for the whole chain: deeper steps compare their remaining integral with this product,
    // not with the one of the step before.
    if (n == 1)
        partiellesAusgangsIntegral.reset(knotenBauen(u->copy(), "*", vStrich->copy()));
    const std::string nummer = allgemeinerZahlText(static_cast<long double>(n));
    const std::string uName = "u" + nummer;
    const std::string vName = "v" + nummer;
    const std::string uText = text(u);
    partiellKopfSchreiben(uText, uName, vName, text(vStrich));
    const bool vStrichEins = tokenIst(vStrich, "1");
    // (a rule may rewrite the part it integrates)
    const bool vStrichMitX = enthaeltX(vStrich);
    bool qMitX = false;

    TBinTreeNode* ergebnis = nullptr;
    std::unique_ptr<TBinTreeNode> v;
    std::unique_ptr<TBinTreeNode> du;
    std::unique_ptr<TBinTreeNode> rest;
    std::unique_ptr<TBinTreeNode> fn;
    bool gleichung = false;
    // An error left by an earlier rule (a failed substitution) makes this
    // order fail, as the integral of v' would be reported with it.
    bool weiter = noError();
    if (weiter) {
        v.reset(integriere(vStrich));
        if (v == nullptr && noError())
            intFehler(fehlerKeineAufleitung);
        weiter = noError();
    }
    if (weiter) {
        // simplify may replace the root node, so the pointer is released before the call and taken
        // back after it; otherwise the holder would free a node that is already gone. The same
        // pattern is used below for u', the remaining integral and its antiderivative.
        TBinTreeNode* vn = v.release();
        simplify(vn);
        v.reset(vn);
        weiter = v != nullptr && noError() && !teilOhneVariable(vStrichMitX, v.get());
    }
    if (weiter) {
        regelZeile(uName + " * " + vName + " = (" + uText + ")*(" + text(v.get()) + ")");
        TBinTreeNode* f = knotenBauen(u->copy(), "*", v->copy());
        vereinfachen(f);
        fn.reset(f);
        if (istAufruf(u) && kindOfFunction(u->left) == TKindOfFunction::ln &&
            istAufruf(u->right) && kindOfFunction(u->right->left) == TKindOfFunction::abs) {
            // ln(abs(w))' is w'/w, as ln(w)' (not sign(w)*w'/abs(w))
            const std::unique_ptr<TBinTreeNode> lnW(
                aufrufBauen(TKindOfFunction::ln, u->right->right->copy()));
            du.reset(ableitenKnoten(lnW.get()));
        } else {
            du.reset(ableitenKnoten(u));
        }
        if (du == nullptr && noError())
            intFehler(fehlerKeineAufleitung);
        weiter = noError();
    }
    if (weiter) {
        TBinTreeNode* d = du.release();
        simplify(d);
        du.reset(d);
        weiter = du != nullptr && noError();
    }
    if (weiter) {
        regelZeile(uName + "' = " + text(du.get()));
        TBinTreeNode* q = nullptr;
        // A derivative of 0 or 1 needs no product, so the integrand is then 0 or v itself.
        if (tokenIst(du.get(), "0"))
            q = blattBauen("0");
        else if (tokenIst(du.get(), "1"))
            q = v->copy();
        else
            q = knotenBauen(du->copy(), "*", v->copy());
        simplify(q);
        std::unique_ptr<TBinTreeNode> qHalter(q);
        // This must come before the integration of q. For sin(x)*e^x the second step leads back to
        // -sin(x)*e^x, and integrating that again would only go round the same circle until the
        // depth limit.
        gleichung = q != nullptr && ausgangsintegralPruefen(q, n, uName, vName);
        if (!gleichung && noError() && q != nullptr) {
            regelZeile("Integral(" + uName + "' * " + vName + ")" + dx() + " = Integral(" +
                       text(q) + ")" + dx());
            // With v' = 1 the product was only a way to differentiate u, so integriereProdukt is
            // told to try substitution first on what remains.
            if (vStrichEins)
                zuerstPartiell = false;
            TBinTreeNode* qn = qHalter.release();
            qMitX = enthaeltX(qn);
            rest.reset(integriere(qn));
            qHalter.reset(qn);
            if (rest == nullptr && noError())
                intFehler(fehlerKeineAufleitung);
        }
        weiter = noError();
    }
    if (weiter && !gleichung) {
        TBinTreeNode* rn = rest.release();
        simplify(rn);
        rest.reset(rn);
        if (teilOhneVariable(qMitX, rest.get()))
            weiter = false;
    }
    if (weiter) {
        // Serves the displayed lines only. The returned trees stay without the factor until step
        // 1, as otherwise it would be multiplied in once per level.
        auto geteiltDurchKPlusEins = [&](const TBinTreeNode* t) {
            return knotenBauen(extendKnoten(partiellKehrwert), "*", t->copy());
        };
        if (gleichung) {
            // Tells the enclosing steps that their partial sums still have to be multiplied by
            // partiellKehrwert.
            partiellGeloest = true;
            ergebnis = fn.release();
            if (n == 1) {
                regelZeile("Ergebnis der " + nummer + ". partiellen Integration:");
                const std::unique_ptr<TBinTreeNode> t(geteiltDurchKPlusEins(ergebnis));
                regelZeile(text(t.get()));
            }
        } else {
            TBinTreeNode* rn = rest.release();
            const std::string restText = text(rn);
            ergebnis = knotenBauen(fn.release(), "-", rn);
            std::string zuletzt;
            if (partiellGeloest) {
                const std::unique_ptr<TBinTreeNode> t(geteiltDurchKPlusEins(ergebnis));
                zuletzt = text(t.get());
                if (zuletzt != "0") {
                    regelZeile("Ergebnis der " + nummer + ". partiellen Integration");
                    regelZeile(zuletzt);
                }
            } else {
                zuletzt = text(ergebnis);
                regelZeile("Integral(" + uName + "' * " + vName + ")" + dx() + "=" + restText);
                regelZeile("Ergebnis der " + nummer + ". partiellen Integration:");
                regelZeile(zuletzt);
            }
            simplify(ergebnis);
            const std::string neu = text(ergebnis);
            // In a closed chain zuletzt already contains the factor and neu does not, so comparing
            // them would report a change that is none.
            if (neu != zuletzt && !partiellGeloest) {
                regelZeile("Umformung des Ergebnisses:");
                regelZeile(neu);
            }
            if (!noError()) {
                delete ergebnis;
                ergebnis = nullptr;
                zeilenEntfernen(anfang);
            }
        }
    } else {
        zeilenEntfernen(anfang);
    }

    // The factor is applied once, to the complete alternating sum. The flag is cleared even after
    // a failure, so that the next chain does not start as solved.
    if (n == 1) {
        if (partiellGeloest && ergebnis != nullptr)
            ergebnis = knotenBauen(extendKnoten(partiellKehrwert), "*", ergebnis);
        partiellGeloest = false;
    }
    // Every path reaches this line, so the counter is back at its value before the step, whether
    // it succeeded or not.
    partiellZaehler = n - 1;
    return ergebnis;
}

// Divides q by the starting product and simplifies; a constant quotient is k. On true the
// explanation is written and partiellKehrwert is set. On false nothing has been written, and an
// error may be pending.
bool TIntTermTree::ausgangsintegralPruefen(const TBinTreeNode* q, int n, const std::string& uName,
                                           const std::string& vName)
{
    if (partiellesAusgangsIntegral == nullptr)
        return false;
    TBinTreeNode* c = knotenBauen(q->copy(), "/", partiellesAusgangsIntegral->copy());
    simplify(c);
    const std::unique_ptr<TBinTreeNode> cHalter(c);
    long double k = 0;
    if (c == nullptr || !noError() || !istZahlOderKonstante(c, k))
        return false;
    // A remaining integral other than 0 is no 0-fold of the starting one:
    // the quotient lost a factor below the number model (5*10^19*x over
    // 10^20*x*ln(x) became 0), and the remaining integral is integrated as
    // it stands. A k that is not 0, however small, closes the chain
    // (e^(10^10*x)*sin(x) has k = -10^(-20)).
    const std::optional<int> null = zahlVergleich(c, 0);
    if (!null || (*null == 0 && !istBlattNull(q)))
        return false;
    const bool ungerade = n % 2 == 1;
    // k is decided on its exact value where the quotient is an exact
    // number (a factor 1 - 10^(-20) is no 1), else by the relative rule.
    const std::optional<int> gegenEins = zahlVergleich(c, 1);
    const std::optional<int> gegenMinusEins = zahlVergleich(c, -1);
    if (!gegenEins || !gegenMinusEins)
        return false;
    const bool eins = *gegenEins == 0;
    const bool minusEins = *gegenMinusEins == 0;
    const bool positiv = *null > 0;
    const bool negativ = *null < 0;
    // Here the starting integral cancels out: at n = 1 with k = -1 the equation reads I = u1*v1 +
    // I, and the divisor k+1 would be 0. The error ends this order of the factors.
    if ((ungerade && minusEins) || (!ungerade && eins)) {
        intFehler(fehlerUngluecklicheWahl);
        return false;
    }
    // the factor of the closed chain, 1/(k+1) (odd n) or 1/(1-k) (even n),
    // and its divisor, each rounded once
    const int vorzeichen = ungerade ? 1 : -1;
    const std::optional<long double> kehrwert = zahlGerundet(c, vorzeichen, 1, true);
    const std::optional<long double> teiler = zahlGerundet(c, vorzeichen, 1, false);
    if (!kehrwert || !teiler)
        return false;
    // Written only after the last return of false, because the caller writes this same line itself
    // when the chain does not close.
    regelZeile("Integral(" + uName + "' * " + vName + ")" + dx() + " = Integral(" + text(q) +
               ")" + dx());
    // For odd n the multiple stands with a minus sign, so a positive k is added on both sides and
    // a negative one subtracted; for even n it is the other way round. At n = 2 and k = -3 the
    // text says that the 3-fold is added.
    if (ungerade) {
        if (eins)
            regelZeile("Da man durch das Verfahren wieder das Ausgangsintegral erhält, wird das "
                       "Ausgangsintegral auf beiden Seiten addiert.");
        else if (positiv)
            regelZeile("Da man durch das Verfahren das " + zahl(k) +
                       "-fache des Ausgangsintegrals erhält, wird das " + zahl(k) +
                       "-fache des Ausgangsintegrals auf beiden Seiten addiert.");
        else
            regelZeile("Da man durch das Verfahren das " + zahl(k) +
                       "-fache des Ausgangsintegrals erhält, wird das " + zahl(-k) +
                       "-fache des Ausgangsintegrals auf beiden Seiten subtrahiert.");
    } else {
        if (minusEins)
            regelZeile("Da man durch das Verfahren das negative Ausgangsintegral erhält, wird das "
                       "Ausgangsintegral auf beiden Seiten addiert.");
        else if (negativ)
            regelZeile("Da man durch das Verfahren das " + zahl(k) +
                       "-fache des Ausgangsintegrals erhält, wird das " + zahl(-k) +
                       "-fache des Ausgangsintegrals auf beiden Seiten addiert.");
        else
            regelZeile("Da man durch das Verfahren das " + zahl(k) +
                       "-fache des Ausgangsintegrals erhält, wird das " + zahl(k) +
                       "-fache des Ausgangsintegrals auf beiden Seiten subtrahiert.");
    }
    partiellKehrwert = *kehrwert;
    // These are the two cases in which the divisor is 2.
    if ((ungerade && eins) || (!ungerade && minusEins))
        regelZeile("Das bisherige Teilergebnis stellt also das doppelte Ausgangsintegral dar. "
                   "Daher muss das bisherige Teilergebnis (Summe/Differenz der Terme ui*vi) nur "
                   "noch durch 2 dividiert werden.");
    else
        regelZeile("Das bisherige Teilergebnis stellt also das " + zahl(*teiler) +
                   "-fache des Ausgangsintegrals dar. " +
                   "Daher muss das bisherige Teilergebnis (Summe/Differenz der Terme ui*vi) nur "
                   "noch durch " +
                   zahl(*teiler) + " dividiert werden.");
    return true;
}
