// The check of the solutions by substitution into the equation as it was
// entered: values at which the equation cannot be evaluated, and values at
// which its two sides differ, are no solutions and are removed with an
// explanation.

#include "symbolic/solvetermclss.h"

#include "core/baseClss.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

std::string grundZeile(int fehlerNummer)
{
    switch (fehlerNummer) {
    case 6: return "einer Division durch 0";
    case 7: return "einer Wurzel aus einer negativen Zahl";
    case 9: return "einem nicht positiven Logarithmusargument";
    case 11: return "einem Wert außerhalb des zulässigen Bereichs bzw. des Termdefinitionsbereichs";
    case 13: return "einem unzulässigen Ausdruck (unzulässiger negativer Wert/Exponent/Wurzelindex)";
    case 20: return "einem nicht definierten tangens";
    case 21: return "einem nicht definierten cotangens";
    case 22: return "einem nicht definierten arcsinus";
    case 23: return "einem nicht definierten arccosinus";
    case 50: return "einem nicht zulässigen Ausdruck (z.B. Zahlbereichsüberschreitung)";
    default: return {};
    }
}

long double loesungsWert(TListe& liste, int i)
{
    const auto* x = dynamic_cast<const TExtended*>(liste.getElemN(i));
    return x != nullptr ? x->getValue() : 0;
}

void loesungEntfernen(TListe& liste, int i)
{
    liste.gotoN(i);
    liste.deleteElem();
}

} // namespace

void TSolveTermTree::probeDurchfuehren()
{
    // Without solutions there is nothing to check (and nothing to write).
    if (alteGleichung == nullptr || alteGleichung->left == nullptr ||
        alteGleichung->right == nullptr || loesungsListe.empty())
        return;
    const TError solveFehler = solveTermTreeError;
    const TError simpFehler = simpTermTreeError;
    const std::unique_ptr<TBinTreeNode> eingegeben(alteGleichung->copy());

    if (!istBlattNull(alteGleichung->right)) {
        alteGleichung->left = knotenBauen(alteGleichung->left, "-", alteGleichung->right);
        alteGleichung->right = blattBauen("0");
    }

    // First pass: the difference of the two sides must be defined.
    for (int i = 0; i < loesungsListe.count();) {
        const long double v = loesungsWert(loesungsListe, i);
        long double wert = 0;
        const int fehler = auswerten(alteGleichung->left, v, wert);
        if (fehler == 0) {
            ++i;
            continue;
        }
        zeile(zahlText(v) + " in die Gleichung/" + "in den Funktionsterm eingesetzt führt zu ");
        zeile(grundZeile(fehler));
        zeile("Daher entfällt " + zahlText(v) + " als Lösung");
        loesungEntfernen(loesungsListe, i);
    }

    // The size of the terms that make up a side at v: the sum of the sizes
    // of its summands, a product's the product of its factors' sizes, a
    // quotient's its dividend's over the divisor's value. Near a zero both
    // sides may be tiny against their terms (x^2+10^10*x+1 at -10^10: two
    // terms of 10^20 that cancel), and what the rounding leaves of them is
    // no measure of a wrong value. -1 where a part cannot be evaluated.
    const auto termGroesse = [this](const auto& selbst, const TBinTreeNode* b,
                                    long double v) -> long double {
        if (b == nullptr)
            return 0;
        const TKindOfToken k = kind(b);
        const bool zweiOperanden = b->left != nullptr && b->right != nullptr;
        if (k == TKindOfToken::plus || k == TKindOfToken::minus || k == TKindOfToken::mal) {
            const long double l = selbst(selbst, b->left, v);
            const long double r = selbst(selbst, b->right, v);
            if (l < 0 || r < 0)
                return -1;
            return k == TKindOfToken::mal && zweiOperanden ? l * r : l + r;
        }
        if (k == TKindOfToken::geteilt && zweiOperanden) {
            long double n = 0;
            const long double z = selbst(selbst, b->left, v);
            if (z < 0 || auswerten(b->right, v, n) != 0 || n == 0)
                return -1;
            return z / std::fabs(n);
        }
        long double w = 0;
        return auswerten(b, v, w) == 0 ? std::fabs(w) : -1;
    };

    // Second pass: both sides must agree, relative to their size and to
    // that of their terms. After squaring every value is reported;
    // otherwise only a value that fails.
    if (!loesungsListe.empty()) {
        if (quadriert)
            zeile("Da das Quadrieren keine Äquivalenzumformung ist, muss eine Probe durchgeführt "
                  "werden.");
        const std::string gleichung = text(eingegeben.get());
        for (int i = 0; i < loesungsListe.count();) {
            const long double v = loesungsWert(loesungsListe, i);
            long double links = 0;
            long double rechts = 0;
            const bool auswertbar = auswerten(eingegeben->left, v, links) == 0 &&
                                    auswerten(eingegeben->right, v, rechts) == 0;
            const long double groesse =
                std::max({1.0L, std::fabs(links), std::fabs(rechts)});
            const auto stimmt = [&] {
                const long double abstand = std::fabs(links - rechts);
                if (abstand <= probeToleranz * groesse)
                    return true;
                const long double l = termGroesse(termGroesse, eingegeben->left, v);
                const long double r = termGroesse(termGroesse, eingegeben->right, v);
                return l >= 0 && r >= 0 && abstand <= probeToleranz * (l + r);
            };
            if (auswertbar && stimmt()) {
                if (quadriert)
                    zeile(zahlText(v) + " erfüllt die Gleichung " + gleichung);
                ++i;
                continue;
            }
            zeile(zahlText(v) + " ist keine Lösung von " + gleichung);
            zeile("Daher entfällt " + zahlText(v) + " als Lösung");
            zeile("Möglicherweise ist diese Entscheidung wegen aufgetretener Rundungsfehler falsch");
            loesungEntfernen(loesungsListe, i);
        }
    }

    solveTermTreeError = solveFehler;
    simpTermTreeError = simpFehler;
}
