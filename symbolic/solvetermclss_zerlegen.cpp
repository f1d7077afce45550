// Factorising a term: common factors are taken out first, then each part
// is written as a product of linear factors through its zeros (the
// dispatcher in factor mode). Quotients are factorised in numerator and
// denominator apart.

#include "symbolic/solvetermclss.h"

// Works on root in place. The options are saved because the steps below change them for their own
// use: faktorenAusklammern clears ergebnisTeilFaktorisieren, and this method clears
// ausmultiplizieren before simplify runs over the product.
void TSolveTermTree::zerlegen(bool ggfVereinfachen)
{
    if (root == nullptr)
        return;
    const TOption gespeichert = option;
    // In an equation just the left side is factorised; the right side is touched at most by the
    // simplify below, which gets the whole root.
    if (knotenText(root) != "=") {
        teiltermZerlegen(root);
    } else {
        zeile("Faktorisieren der linken Gleichungsseite");
        teiltermZerlegen(root->left);
    }
    option.ausmultiplizieren = false;
    if (ggfVereinfachen) {
        const std::string vorher = text(root);
        // An error from factorising survives a simplify that ends with number 0; a new error from
        // simplify replaces it.
        const TError fehler = solveTermTreeError;
        simplify(root);
        if (solveTermTreeError.number == 0)
            solveTermTreeError = fehler;
        const std::string nachher = text(root);
        if (nachher != vorher)
            zeile("Umformung: " + vorher + "=" + nachher);
    }
    option = gespeichert;
}

void TSolveTermTree::teiltermZerlegen(TBinTreeNode*& b)
{
    if (b == nullptr)
        return;
    // Nested quotients such as (a/b)/c recurse once per level; past the depth limit the part stays
    // as it is.
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (kind(b) == TKindOfToken::geteilt) {
        const std::string T = text(b);
        zeile("Faktorisieren des Zählers:");
        teiltermZerlegen(b->left);
        zeile("Faktorisieren des Nenners:");
        teiltermZerlegen(b->right);
        const std::string neu = text(b);
        if (neu != T)
            zeile(T + "=" + neu);
        return;
    }
    nullstellenFaktorisieren(b);
}

void TSolveTermTree::nullstellenFaktorisieren(TBinTreeNode*& b)
{
    long double w = 0;
    if (istZahlOderKonstante(b, w) || knotenText(b) == "0") {
        zeile("Entfällt, da es sich um eine Zahl oder eine Konstante handelt.");
        return;
    }
    faktorenAusklammern(b);
    const std::string T = text(b);
    zeile("Faktorisieren von " + T + " durch Bestimmen der Nullstellen");
    const TError fehler = solveTermTreeError;
    // A variable that is already set is kept, so numerator and denominator are factorised in the
    // same one.
    if (loesungsVariable == '\0')
        loesungsVariableInit();
    untersucheGleichung(b, false);
    // An error of this part stays for the caller; an earlier one is kept.
    if (fehler.number != 0)
        solveTermTreeError = fehler;
    // Taken before the factors are ordered, so that a mere reordering does not count as a
    // factorisation found.
    const std::string T2 = text(b);
    operandenOrdnen(b);
    linksAssoziieren(b);
    if (T2 != T)
        zeile(T + "=" + text(b));
    else
        zeile("Es konnten keine Nullstellen bestimmt werden.");
}

void TSolveTermTree::faktorenAusklammern(TBinTreeNode*& b)
{
    faktorenErmittelt = false;
    exponentenFehler = false;
    option.ergebnisTeilFaktorisieren = false;
    const std::string A = text(b);
    assOrdVer(b);
    // B separates the two steps: if assOrdVer alone changed the term, C equals B, kopf stays empty
    // and no line is written.
    const std::string B = text(b);
    gemeinsameFaktorenAusklammern(b);
    const std::string C = text(b);
    std::string kopf;
    if (C != B)
        kopf = A != B ? "Umformung und Ausklammern gemeinsamer Faktoren: "
                      : "Ausklammern gemeinsamer Faktoren: ";
    inQuotientenUmwandeln(b, TExponentenTyp::minusEins);
    if (!kopf.empty())
        zeile(kopf + A + "=" + text(b));
}
