/*
 * Differentiates a term held as a binary tree and records the applied rules as lines of text.
 * derive checks the term, rewrites tangents and calls ableiten, which picks a rule method by the
 * kind of node; the rule methods call ableiten again for the subterms. They leave their input tree
 * untouched and return a new tree that the caller owns, or nullptr on failure. The result then
 * replaces root and is simplified. The rule methods share option, the list of lines and the flag
 * variablenAbleitungAusgeben, so the order of their calls shapes the recorded solution.
 */
#include "symbolic/Difftermclss.h"

#include "core/baseClss.h"
#include "platform/numbertext.h"

#include <memory>
#include <new>
#include <vector>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;

// Changes only the letters A to Z and leaves other bytes alone. The constructor relies on it so
// that a variable typed as X passes the check for a to z.
std::string kleinschreiben(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Counts the nodes of b, stopping once more than grenze are found.
int knotenZaehlen(const TBinTreeNode* b, int grenze)
{
    if (b == nullptr)
        return 0;
    int anzahl = 1;
    std::vector<const TBinTreeNode*> offen{b};
    // Uses its own stack instead of recursion, so a very deep tree cannot exhaust the call stack.
    // As both children are added before the next test, the result can be up to grenze + 2; it is
    // exact only when it does not exceed grenze.
    while (!offen.empty() && anzahl <= grenze) {
        const TBinTreeNode* n = offen.back();
        offen.pop_back();
        for (const TBinTreeNode* kind : {n->left, n->right}) {
            if (kind != nullptr) {
                ++anzahl;
                offen.push_back(kind);
            }
        }
    }
    return anzahl;
}

// Allows an absent subtree. The caller owns the copy, which is needed wherever a part of the input
// goes into a result, since the two trees are deleted separately.
TBinTreeNode* kopie(const TBinTreeNode* b)
{
    return b != nullptr ? b->copy() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction, copy, errors
// ---------------------------------------------------------------------------

TDiffTermTree::TDiffTermTree(const std::string& s, const std::string& fv, const TOption& pOption,
                             TImage* pImageTree, TImage* pImageGraph2D)
    : TSolveTermTree(s, pOption, pImageTree, pImageGraph2D), funktionsVariable(kleinschreiben(fv))
{
}

TDiffTermTree::~TDiffTermTree() = default;

// The caller owns the result. Term, variable, options, images and variable set are taken over; the
// recorded rule lines and diffTermTreeError are not.
TDiffTermTree* TDiffTermTree::copy() const
{
    auto* k = new TDiffTermTree(gettermstring(TZahlDarstellung::alsDezimalZahl), funktionsVariable,
                                option, imageTree, image2D);
    if (root != nullptr)
        k->root = root->copy();
    k->varSetRecord = varSetRecord;
    return k;
}

// Unknown numbers, 0 included, give an empty text, which ebenenFehlerText passes on as having
// nothing to report.
std::string TDiffTermTree::diffErrorText(int number)
{
    switch (number) {
    case 1: return "Es muss eine Variable festgelegt werden, nach der abgeleitet werden soll";
    case 2: return "Unzulässiger Variablenname";
    case 3: return "Die Eulersche Zahl e kann nicht als Variable benutzt werden";
    case 4: return "Kein Term vorhanden";
    case 5: return "Es kann nur ein Term und keine Gleichung abgeleitet werden";
    case 40:
        return "Der Term enthält zu viele Elemente - mehr als " +
               allgemeinerZahlText(static_cast<long double>(maxKnoten));
    default: return {};
    }
}

std::string TDiffTermTree::ebenenFehlerText() const
{
    // An error text of the base class takes precedence; the number set while deriving is looked up
    // only when there is none.
    std::string text = TSolveTermTree::ebenenFehlerText();
    if (!text.empty())
        return text;
    return diffErrorText(diffTermTreeError.number);
}

void TDiffTermTree::resetError()
{
    TSolveTermTree::resetError();
    diffTermTreeError = TError{};
}

// True for a letter other than the variable of differentiation, such as a in a*x. It counts as a
// constant, so its derivative is 0.
bool TDiffTermTree::istFormvariable(const TBinTreeNode* b) const
{
    return b != nullptr && kind(b) == K::variable && knotenText(b) != funktionsVariable;
}

bool TDiffTermTree::enthaeltFunktionsVariable(const TBinTreeNode* b) const
{
    if (funktionsVariable.empty())
        return false;
    // Looks for the first letter of the variable in the set that varCount collects. This is the
    // test for constant factors and quotients, while potenzAbleitung searches for the token
    // itself.
    TVarSet buchstaben;
    varCount(b, buchstaben);
    return buchstaben.contains(funktionsVariable[0]);
}

bool TDiffTermTree::enthaeltVariablenToken(const TBinTreeNode* b) const
{
    if (b == nullptr || funktionsVariable.empty())
        return false;
    const TString muster(funktionsVariable);
    return b->lookUp(&muster) != nullptr;
}

void TDiffTermTree::regel(std::string zeile)
{
    if (schritteWeglassen)
        return;
    // The list takes over the line only when insertLast succeeds; otherwise it has to be deleted
    // here.
    auto* z = new TString(std::move(zeile));
    if (!diffRegelListe.insertLast(z))
        delete z;
}

// ---------------------------------------------------------------------------
// derive
// ---------------------------------------------------------------------------

bool TDiffTermTree::ableitungPruefen()
{
    fehlerAusserBaufehlerLoeschen();
    if (!noError())
        return false;
    int fehler = 0;
    const std::string& v = funktionsVariable;
    // The order of the tests matters: the empty name is ruled out before v[0] is looked at, and
    // the missing tree before root is examined. The nodes are counted last because that is the one
    // test that walks the tree.
    if (v.empty())
        fehler = 1;
    else if (v.size() > 1 || v[0] < 'a' || v[0] > 'z')
        fehler = 2;
    else if (v == "e")
        fehler = 3;
    else if (root == nullptr)
        fehler = 4;
    else if (istRelationszeichen(root))
        // every relation sign, not only "=": the rules expect a term
        fehler = 5;
    else if (knotenZaehlen(root, maxKnoten) > maxKnoten)
        fehler = 40;
    if (fehler != 0)
        diffTermTreeError = TError{fehler, 0};
    return fehler == 0;
}

void TDiffTermTree::derive(TZahlDarstellung darstellung)
{
    // A failed check leaves the term and the rule lines of the previous run as they are, since the
    // list is cleared only afterwards.
    if (!ableitungPruefen())
        return;
    zahlDarstellung = darstellung;
    diffRegelListe.clear();
    const TSchritteWeglassen schritte(*this, !mitLoesungsweg);
    // Without the variable the derivative is 0; only the steps would show
    // the rules that find it.
    if (schritteWeglassen && !enthaeltFunktionsVariable(root)) {
        delete root;
        root = blattBauen("0");
        return;
    }
    const TArbeitsBudget budget(*this);
    // The rules switch single options while they work. Each way out of the code below has to
    // restore this copy, or the user's settings would stay changed after deriving.
    const TOption gespeichert = option;
    try {
        // Taken before the term is turned into text, so that a change caused by showing it is
        // noticed. Only then can the text be reused for the first rule.
        const TReinheitsStand vorher = reinheitsStand();
        const bool fehlerfreiVorher = noError();
        const std::string anfang = text(root);
        const bool anfangRein = reinheitsStand() == vorher && fehlerfreiVorher;
        regel("Ableitung von " + anfang + ":");
        // Runs after the opening line, which therefore still shows the term as it was entered, and
        // before the rules, which work on the rewritten tree.
        const bool umgeformt = tangensUmformen();
        if (!rationalerTerm(root))
            option.ausmultiplizieren = false;

        // The first rule shows the term again: its text is taken over when
        // showing it depended on nothing that has changed since.
        const bool anfangGilt = anfangRein && !umgeformt && option == gespeichert && noError();
        // root is only read here and replaced after success. On nullptr the term therefore stays,
        // apart from tangents that have already been rewritten.
        TBinTreeNode* ableitung = ableiten(root, anfangGilt ? &anfang : nullptr);
        if (ableitung == nullptr) {
            option = gespeichert;
            diffTermTreeError = TError{4, 0};
            return;
        }
        delete root;
        root = ableitung;

        inQuotientenUmwandeln(root, TExponentenTyp::negativGanz);
        simplify(root);
        // A result that is not a quotient is put in order once more. The copy exists only to show
        // the step, and the line appears only if equal finds a difference.
        if (root != nullptr && kind(root) != K::geteilt) {
            const std::unique_ptr<TBinTreeNode> vorher(schritteWeglassen ? nullptr : root->copy());
            assOrdVer(root);
            if (vorher != nullptr && !equal(vorher.get(), root))
                regel("Umformung: " + text(vorher.get()) + " = " + text(root));
        }
        // The saved options must be back before this last call, so that the final form follows the
        // user's settings and not those the rules worked with.
        option = gespeichert;
        simplify(root);
    } catch (const std::bad_alloc&) {
        option = gespeichert;
        simpFehlerSetzen(fehlerZuTief);
    }
}

// Each pass derives the result of the one before: x^3 with n = 2 goes through 3*x^2 to 6*x. A pass
// that gets through the check clears the rule lines, so the steps of earlier passes are not kept.
// With n of 0 or less nothing happens.
void TDiffTermTree::derive(int n, TZahlDarstellung darstellung)
{
    for (int i = 0; i < n; ++i)
        derive(darstellung);
}

bool TDiffTermTree::tangensUmformen()
{
    // Without a tangent or cotangent the term stays as it is.
    if (!istVorhanden(root, TFunktionsMenge{F::tangens, F::cotangens, F::tangensh, F::cotangensh}))
        return false;
    // The replacements below change root in place, so this copy is the only source for the old
    // form in the line. It is skipped when no steps are recorded.
    const std::unique_ptr<TBinTreeNode> vorher(schritteWeglassen ? nullptr : root->copy());
    tangensErsetzen(root);
    cotangensErsetzen(root);
    tangensHypErsetzen(root);
    cotangensHypErsetzen(root);
    if (vorher != nullptr && !equal(root, vorher.get()))
        regel("Umformung: " + gettermstring(vorher.get(), zahlDarstellung) + " = " +
              gettermstring(root, zahlDarstellung));
    // changed also where equal sees no difference (numbers within the
    // tolerance)
    return true;
}

// ---------------------------------------------------------------------------
// The rules
// ---------------------------------------------------------------------------

TBinTreeNode* TDiffTermTree::ableitenKnoten(const TBinTreeNode* b)
{
    // For callers that have no text of b at hand; ableiten then builds it where a line needs it.
    return ableiten(b, nullptr);
}

// bekannterText, if given, must be the text of exactly this b; it saves building the same string
// again in the nested rules. The caller owns the result. nullptr means that b is missing, the
// nesting is too deep, no rule fits the node or a subterm failed.
TBinTreeNode* TDiffTermTree::ableiten(const TBinTreeNode* b, const std::string* bekannterText)
{
    if (b == nullptr)
        return nullptr;
    const TTiefe tiefe(*this);
    // Giving up here ends the whole derivation: each rule method frees the parts it has built so
    // far and hands the nullptr on to derive.
    if (tiefe.zuTief())
        return nullptr;
    auto bText = [&] { return bekannterText != nullptr ? *bekannterText : text(b); };
    TBinTreeNode* ergebnis = nullptr;
    std::string B;
    switch (kind(b)) {
    case K::ganzeZahl:
    case K::kommaZahl:
    case K::konstante:
        return konstantenAbleitung(bText());
    case K::variable:
        if (istFormvariable(b))
            return konstantenAbleitung(bText());
        // The flag keeps the line x' = 1 from being repeated for each x in a sum or product. It is
        // cleared after the first use and set again by the chain rule for powers and functions.
        if (variablenAbleitungAusgeben)
            regel("Variablenableitung: Ableitung( " + bText() + " )=1");
        variablenAbleitungAusgeben = false;
        return blattBauen("1");
    case K::plus:
    case K::minus:
        B = bText();
        ergebnis = summenAbleitung(b, B);
        break;
    case K::mal:
        B = bText();
        ergebnis = produktAbleitung(b, B);
        break;
    case K::geteilt:
        // Stays off for the rest of the derivation, also for nodes outside this quotient, until
        // derive restores the saved options.
        option.quotientInProduktVerwandeln = false;
        B = bText();
        ergebnis = quotientenAbleitung(b, B);
        break;
    case K::hoch:
        B = bText();
        ergebnis = potenzAbleitung(b, B);
        break;
    case K::klammerauf:
        B = bText();
        ergebnis = funktionsAbleitung(b, B);
        break;
    default:
        return nullptr;
    }
    // Written after the nested rules, so the summary of a node follows the lines of its subterms.
    // Numbers and variables return earlier and get no such line.
    if (ergebnis != nullptr)
        regel("Ableitung( " + B + " ) = " + text(ergebnis));
    return ergebnis;
}

TBinTreeNode* TDiffTermTree::konstantenAbleitung(const std::string& B)
{
    regel("Konstantenableitung: Ableitung( " + B + " )=0");
    return blattBauen("0");
}

TBinTreeNode* TDiffTermTree::summenAbleitung(const TBinTreeNode* b, const std::string& B)
{
    // The sign is taken over from the node, so one method serves sums and differences: x^2-x gives
    // 2*x-1.
    const std::string op = knotenText(b);
    const std::string L = text(b->left);
    const std::string R = text(b->right);
    regel("Summen bzw. Differenzenregel: Ableitung( " + B + " ) = Ableitung( " + L + " )" + op +
          "Ableitung( " + R + " )");
    TBinTreeNode* links = ableiten(b->left, &L);
    TBinTreeNode* rechts = ableiten(b->right, &R);
    // Both sides have been derived by now, so one may exist although the other failed. Deleting
    // both covers either case, as delete accepts nullptr.
    if (links == nullptr || rechts == nullptr) {
        delete links;
        delete rechts;
        return nullptr;
    }
    TBinTreeNode* ergebnis = knotenBauen(links, op, rechts);
    simplify(ergebnis);
    return ergebnis;
}

TBinTreeNode* TDiffTermTree::produktAbleitung(const TBinTreeNode* b, const std::string& B)
{
    const std::string L = text(b->left);
    const std::string R = text(b->right);
    TBinTreeNode* ergebnis = nullptr;
    // Only the left factor is tested. 3*x uses the factor rule, while x*3 goes through the product
    // rule as 1*3 + x*0 and reaches 3 by simplification.
    if (!enthaeltFunktionsVariable(b->left)) {
        regel("Faktorregel: Ableitung( " + B + " )=" + L + "*Ableitung( " + R + " )");
        TBinTreeNode* r = ableiten(b->right, &R);
        if (r == nullptr)
            return nullptr;
        ergebnis = knotenBauen(kopie(b->left), "*", r);
    } else {
        regel("Produktregel: Ableitung( (" + L + ")*(" + R + ") ) = Ableitung(" + L + ")*(" + R +
              " )" + " +(" + L + ")*Ableitung( " + R + " )");
        TBinTreeNode* l = ableiten(b->left, &L);
        TBinTreeNode* r = ableiten(b->right, &R);
        if (l == nullptr || r == nullptr) {
            delete l;
            delete r;
            return nullptr;
        }
        // Builds u'*v + u*v'. u and v are copied because they still belong to the input tree,
        // while l and r are handed over to the new nodes.
        ergebnis = knotenBauen(knotenBauen(l, "*", kopie(b->right)), "+", knotenBauen(kopie(b->left), "*", r));
    }
    vereinfachen(ergebnis);
    return ergebnis;
}

// Holds the wording for both ways through quotientenAbleitung, the shortened rule and the general
// one.
void TDiffTermTree::quotientenRegelZeile(const std::string& U, const std::string& V)
{
    regel("Quotientenregel: Ableitung( (" + U + ")/(" + V + ") ) = ( Ableitung(" + U + ")*(" + V +
          ")" + " - (" + U + ")*Ableitung(" + V + ") )/(" + V + ")^2");
}

TBinTreeNode* TDiffTermTree::quotientenAbleitung(const TBinTreeNode* b, const std::string& B)
{
    if (!enthaeltFunktionsVariable(b))
        return konstantenAbleitung(B);
    const TBinTreeNode* u = b->left;
    const TBinTreeNode* v = b->right;
    long double z = 0;
    // A denominator that is a product or has a number as exponent goes to the shortened rule,
    // which keeps the powers low: for 1/(x+1)^3 the denominator becomes (x+1)^4 instead of
    // (x+1)^6. An exponent that is a parameter, as in x^n, is no number and takes the general way.
    if (kind(v) == K::mal || (kind(v) == K::hoch && istZahl(v->right, z))) {
        const std::string U = text(u);
        quotientenRegelZeile(U, text(v));
        return gekuerzteQuotientenRegel(u, U, v);
    }
    // Dividing by a number needs only the factor rule: x^2/4 becomes 1/4 times the derivative of
    // x^2.
    if (istZahl(v, z)) {
        TBinTreeNode* kehrwert = knotenBauen(extendKnoten(1), "/", kopie(v));
        if (!schritteWeglassen)
            regel("Umwandlung in ein Produkt: " + gettermstring(kehrwert, zahlDarstellung) + "*(" +
                  gettermstring(u, zahlDarstellung) + ")" + " und Anwendung der Faktorregel");
        TBinTreeNode* du = ableitenKnoten(u);
        if (du == nullptr) {
            delete kehrwert;
            return nullptr;
        }
        TBinTreeNode* ergebnis = knotenBauen(kehrwert, "*", du);
        assOrdVer(ergebnis);
        return ergebnis;
    }

    const std::string U = text(u);
    const std::string V = text(v);
    quotientenRegelZeile(U, V);
    TBinTreeNode* du = ableiten(u, &U);
    TBinTreeNode* dv = ableiten(v, &V);
    if (du == nullptr || dv == nullptr) {
        delete du;
        delete dv;
        return nullptr;
    }
    // Both products use copies of u and v. For (x+1)/(x-1) this is 1*(x-1) - (x+1)*1, which comes
    // down to -2 once it is expanded.
    TBinTreeNode* N = knotenBauen(knotenBauen(du, "*", kopie(v)), "-", knotenBauen(kopie(u), "*", dv));
    regel("Zähler der Ableitung: " + text(N));
    TBinTreeNode* D = knotenBauen(kopie(v), "^", blattBauen("2"));
    regel("Nenner der Ableitung: " + text(D));
    // Expanding is switched on just for these two calls, since like terms in the numerator cancel
    // only after multiplying out. The copy contains the settings of the running derivation, not
    // those of the user.
    const TOption gespeichert = option;
    option.ausmultiplizieren = true;
    simplify(N);
    regel("Ggf. Vereinfachung des Zählers der Ableitung: " + text(N));
    simplify(D);
    option = gespeichert;
    regel("Ggf. Vereinfachung des Nenners der Ableitung: " + text(D));
    return knotenBauen(N, "/", D);
}

// For a denominator f1^e1*...*fn^en the factor f^(e-1) common to numerator and denominator is left
// out from the start. That gives (u'*f1*...*fn - u*S) / (f1^(e1+1)*...*fn^(en+1)), where S sums
// e_i*f_i' times the other bases. For 1/(x*(x+1)^2) this is -(3*x+1)/(x^2*(x+1)^3).
TBinTreeNode* TDiffTermTree::gekuerzteQuotientenRegel(const TBinTreeNode* u,
                                                      const std::string& U,
                                                      const TBinTreeNode* v)
{
    // The factors f1^e1 * ... * fn^en of the denominator, from the right.
    std::vector<std::unique_ptr<TBinTreeNode>> basen;
    // Runs parallel to basen: entry i is the exponent of base i. Both are filled only in
    // faktorAufnehmen, which keeps them equally long.
    std::vector<long double> exponenten;
    auto faktorAufnehmen = [&](const TBinTreeNode* f) {
        long double z = 0;
        // Only an exponent that is a number is split off. A factor such as x^n stays whole as a
        // base with exponent 1, and its own derivative is left to ableiten.
        if (kind(f) == K::hoch && istZahl(f->right, z)) {
            basen.emplace_back(kopie(f->left));
            exponenten.push_back(z);
        } else {
            basen.emplace_back(kopie(f));
            exponenten.push_back(1);
        }
    };
    long double z = 0;
    if (kind(v) == K::hoch && istZahl(v->right, z)) {
        faktorAufnehmen(v);
    } else {
        TBinTreeNode* produkt = kopie(v);
        linksAssoziieren(produkt);
        const std::unique_ptr<TBinTreeNode> halter(produkt);
        // Relies on the left-nested form ((f1*f2)*f3): each step takes the right factor and goes
        // on to the left, and the node left over is the first factor. x*(x+1)^2 gives the bases
        // x+1 and x with the exponents 2 and 1.
        const TBinTreeNode* n = produkt;
        while (n != nullptr && kind(n) == K::mal) {
            faktorAufnehmen(n->right);
            n = n->left;
        }
        if (n != nullptr)
            faktorAufnehmen(n);
    }

    // The new denominator: the product of f^(e+1).
    TBinTreeNode* D = nullptr;
    // Each exponent rises by 1 instead of doubling: x*(x+1)^2 becomes (x+1)^3*x^2, where squaring
    // would give the exponents 4 and 2.
    for (std::size_t i = 0; i < basen.size(); ++i) {
        TBinTreeNode* p = knotenBauen(kopie(basen[i].get()), "^", extendKnoten(exponenten[i] + 1));
        vereinfachen(p);
        D = D == nullptr ? p : knotenBauen(D, "*", p);
    }

    // The text of the cancelled factor.
    std::string T;
    for (std::size_t i = 0; i < basen.size(); ++i) {
        const TBinTreeNode* f = basen[i].get();
        long double w = 0;
        std::string t = (istZahl(f, w) || kind(f) == K::variable || kind(f) == K::konstante)
                            ? text(f)
                            : "(" + text(f) + ")";
        if (exponenten[i] > 2)
            t += "^" + allgemeinerZahlText(exponenten[i] - 1);
        T += (i == 0 ? "" : "*") + t;
    }

    // The numerator: u' * f1*...*fn - u * (sum of e_i * f_i' * the others).
    TBinTreeNode* P = ableiten(u, &U);
    if (P == nullptr) {
        delete D;
        return nullptr;
    }
    // Each base enters once, whatever its exponent, because the remaining powers have already been
    // cancelled.
    for (const auto& f : basen)
        P = knotenBauen(P, "*", kopie(f.get()));
    vereinfachen(P);
    TBinTreeNode* S = nullptr;
    // Summand i is the product of all bases with base i replaced by its derivative. For the bases
    // x+1 and x with the exponents 2 and 1 the sum is 2*(1*x) + (x+1)*1 = 3*x+1.
    for (std::size_t i = 0; i < basen.size(); ++i) {
        TBinTreeNode* summand = nullptr;
        for (std::size_t j = 0; j < basen.size(); ++j) {
            TBinTreeNode* faktor = j == i ? ableitenKnoten(basen[j].get()) : kopie(basen[j].get());
            // P, D, S and the unfinished summand all belong to this method at this point, so each
            // has to be freed before giving up.
            if (faktor == nullptr) {
                delete summand;
                delete S;
                delete P;
                delete D;
                return nullptr;
            }
            summand = summand == nullptr ? faktor : knotenBauen(summand, "*", faktor);
        }
        vereinfachen(summand);
        if (exponenten[i] != 1)
            summand = knotenBauen(extendKnoten(exponenten[i]), "*", summand);
        S = S == nullptr ? summand : knotenBauen(S, "+", summand);
    }
    TBinTreeNode* N = knotenBauen(P, "-", knotenBauen(kopie(u), "*", S));
    simplify(N);
    regel("Im Zähler wird " + T + " ausgeklammert und der Bruch damit gekürzt");
    // Only the numerator is expanded here. D is already built from its factors and keeps that form
    // in this step.
    const TOption gespeichert = option;
    option.ausmultiplizieren = true;
    simplify(N);
    option = gespeichert;
    TBinTreeNode* ergebnis = knotenBauen(N, "/", D);
    inQuotientenUmwandeln(ergebnis, TExponentenTyp::negativGanz);
    inEinenBruchUmgewandelt(ergebnis, true);
    return ergebnis;
}

// Multiplies the outer by the inner derivative and takes over both trees, also on failure, so
// callers can pass the results of two rules unchecked.
TBinTreeNode* TDiffTermTree::verketten(TBinTreeNode* aussen, TBinTreeNode* innen)
{
    if (aussen == nullptr || innen == nullptr) {
        delete aussen;
        delete innen;
        return nullptr;
    }
    // An inner derivative of 0 is itself the result, and one of 1 leaves the outer derivative
    // unchanged, so sin(x) gives cos(x) without a factor 1. The test for a missing left child
    // restricts this to plain leaves.
    if (tokenIst(innen, "0") && innen->left == nullptr) {
        delete aussen;
        return innen;
    }
    if (tokenIst(innen, "1") && innen->left == nullptr) {
        delete innen;
        return aussen;
    }
    TBinTreeNode* ergebnis = knotenBauen(aussen, "*", innen);
    vereinfachen(ergebnis);
    return ergebnis;
}

// Four cases depend on where the variable occurs: in base and exponent, only in the exponent, only
// in the base, or in neither. x^x falls under the first and gives x^x*(ln(x)+1) after
// simplification.
TBinTreeNode* TDiffTermTree::potenzAbleitung(const TBinTreeNode* b, const std::string& B)
{
    const TBinTreeNode* a = b->left;
    const TBinTreeNode* x = b->right;
    const bool inBasis = enthaeltVariablenToken(a);
    const bool imExponenten = enthaeltVariablenToken(x);
    if (inBasis && imExponenten) {
        if (kind(x) != K::variable)
            regel("Kettenregel: Ableitung( " + B + " )=" + "äußere Ableitung( " + B +
                  " )*innere Ableitung( " + text(x) + " )");
        // (a^x)' = a^x * (x' * ln(a) + x/a * a')
        TBinTreeNode* da = ableitenKnoten(a);
        TBinTreeNode* dx = ableitenKnoten(x);
        if (da == nullptr || dx == nullptr) {
            delete da;
            delete dx;
            return nullptr;
        }
        TBinTreeNode* ergebnis =
            knotenBauen(kopie(b), "*",
                   knotenBauen(knotenBauen(dx, "*", aufrufBauen(F::ln, kopie(a))), "+",
                          knotenBauen(knotenBauen(kopie(x), "/", kopie(a)), "*", da)));
        vereinfachen(ergebnis);
        return ergebnis;
    }
    if (imExponenten) {
        // With the base e the power is its own outer derivative, since ln(e) is 1. Any other base
        // adds the factor: 2^x gives 2^x*ln(2).
        TBinTreeNode* aussen = tokenIst(a, "e")
                                   ? kopie(b)
                                   : knotenBauen(kopie(b), "*", aufrufBauen(F::ln, kopie(a)));
        // A plain variable as exponent has the inner derivative 1 and needs no chain rule lines.
        // Otherwise outer and inner part are announced before the exponent is derived, so that its
        // lines follow the heading.
        if (kind(x) != K::variable) {
            const std::string X = text(x);
            regel("Kettenregel: Ableitung( " + B + " )=" + "äußere Ableitung( " + B +
                  " )*innere Ableitung( " + X + " )");
            regel("Äußere Ableitung( " + B + " )=" + text(aussen));
            regel("Innere Ableitung( " + X + " ):");
            return verketten(aussen, ableiten(x, &X));
        }
        return verketten(aussen, ableiten(x, nullptr));
    }
    if (inBasis) {
        // Must run before the base is derived: potenzAbleiten sets the flag that decides whether
        // the derivative of the variable gets its own line.
        TBinTreeNode* aussen = potenzAbleiten(b, B);
        return verketten(aussen, ableiten(a, nullptr));
    }
    // Reached by powers without the variable, such as 2^3. No rule is named here; ableiten still
    // adds its closing line with the 0.
    return blattBauen("0");
}

// Returns only the outer derivative n*a^(n-1), so x^3 gives 3*x^(3-1) and then 3*x^2. The factor
// a' is added by the caller through verketten.
TBinTreeNode* TDiffTermTree::potenzAbleiten(const TBinTreeNode* b, const std::string& B)
{
    const TBinTreeNode* a = b->left;
    const TBinTreeNode* n = b->right;
    TBinTreeNode* aussen =
        knotenBauen(kopie(n), "*", knotenBauen(kopie(a), "^", knotenBauen(kopie(n), "-", blattBauen("1"))));
    vereinfachen(aussen);
    if (kind(a) == K::variable) {
        regel("Potenzregel: Ableitung( " + B + " )");
        // For a power of the variable itself the inner derivative 1 is left without a line, as the
        // power rule already covers it.
        variablenAbleitungAusgeben = false;
    } else if (aussen != nullptr && aussen->right != nullptr) {
        // The line is read off the simplified product, coefficient on the left and power on the
        // right. In (x+1)^2 the power has shrunk to x+1, so the right side is not a power and
        // serves as the base itself. A result without a right child gets no line.
        const TBinTreeNode* r = aussen->right;
        const TBinTreeNode* rBasis = kind(r) == K::hoch ? r->left : r;
        regel("Potenz- und Kettenregel: Ableitung( " + B + " )=" + text(aussen->left) +
              "*(" + text(r) + ")*Ableitung( " + text(rBasis) + " )");
        variablenAbleitungAusgeben = true;
    }
    return aussen;
}

TBinTreeNode* TDiffTermTree::funktionsAbleitung(const TBinTreeNode* b, const std::string& B)
{
    // Called before the chain rule line is written, because some functions record an explanation
    // of their own that has to come first.
    TBinTreeNode* aussen = aeussereAbleitung(b);
    if (aussen == nullptr)
        return nullptr;
    const std::string U = text(b->right);
    regel("Kettenregel: Ableitung( " + B + " )=" + "(" + text(aussen) + ")*" + "Ableitung( " + U +
          " )");
    variablenAbleitungAusgeben = true;
    return verketten(aussen, ableiten(b->right, &U));
}

// Gives f'(u) for a function node b, whose left child names the function and whose right child is
// the argument u. The factor u' is not included; funktionsAbleitung adds it. nullptr means that
// there is no rule for the function.
TBinTreeNode* TDiffTermTree::aeussereAbleitung(const TBinTreeNode* b)
{
    const TBinTreeNode* u = b->right;
    auto quadrat = [this](TBinTreeNode* t) { return knotenBauen(t, "^", blattBauen("2")); };
    auto wurzel = [this](TBinTreeNode* t) { return aufrufBauen(F::sqrt, t); };
    const F art = kindOfFunction(b->left);
    switch (art) {
    case F::abs: {
        regel("Die Ableitung der Absolutfunktion ist die Vorzeichenfunktion");
        return aufrufBauen(F::signum, kopie(u));
    }
    case F::signum:
        regel("Die Ableitung der Vorzeichenfunktion ist die Nullfunktion");
        return extendKnoten(0);
    case F::sinus: return aufrufBauen(F::cosinus, kopie(u));
    case F::cosinus: return knotenBauen(blattBauen("-1"), "*", aufrufBauen(F::sinus, kopie(u)));
    // Expressed through the function itself: 1+tan(u)^2 and, in the next case, -1-cot(u)^2. That
    // is why b is copied and not u.
    case F::tangens: return knotenBauen(blattBauen("1"), "+", quadrat(kopie(b)));
    case F::cotangens: return knotenBauen(blattBauen("-1"), "-", quadrat(kopie(b)));
    case F::arcsinus:
        umkehrRegelText(art);
        return knotenBauen(extendKnoten(1), "/",
                      wurzel(knotenBauen(blattBauen("1"), "-", quadrat(kopie(u)))));
    case F::arccosinus:
        umkehrRegelText(art);
        return knotenBauen(extendKnoten(-1), "/",
                      wurzel(knotenBauen(blattBauen("1"), "-", quadrat(kopie(u)))));
    case F::arctangens:
        umkehrRegelText(art);
        return knotenBauen(extendKnoten(1), "/", knotenBauen(blattBauen("1"), "+", quadrat(kopie(u))));
    case F::arccotangens:
        umkehrRegelText(art);
        return knotenBauen(extendKnoten(-1), "/", knotenBauen(blattBauen("1"), "+", quadrat(kopie(u))));
    case F::sinush:
        regel("Bestimmen der Ableitung durch Anwenden der Definition:");
        regel("sinh(x)=(e^x-e^(-x))/2");
        regel("Ableitung((e^x-e^(-x))/2)=(e^x+e^(-x))/2=cosh(x)");
        return aufrufBauen(F::cosinush, kopie(u));
    case F::cosinush:
        regel("Bestimmen der Ableitung durch Anwenden der Definition:");
        regel("cosh(x)=(e^x+e^(-x))/2");
        regel("Ableitung((e^x+e^(-x))/2)=(e^x-e^(-x))/2=sinh(x)");
        return aufrufBauen(F::sinush, kopie(u));
    case F::tangensh:
    case F::cotangensh:
        // One formula serves both functions, since tanh and coth both have the derivative 1 minus
        // their own square.
        return knotenBauen(blattBauen("1"), "-", quadrat(kopie(b)));
    case F::arsinush:
        umkehrRegelText(art);
        return knotenBauen(blattBauen("1"), "/", wurzel(knotenBauen(quadrat(kopie(u)), "+", blattBauen("1"))));
    case F::arcosinush:
        umkehrRegelText(art);
        return knotenBauen(blattBauen("1"), "/", wurzel(knotenBauen(quadrat(kopie(u)), "-", blattBauen("1"))));
    case F::artangensh:
    case F::arcotangensh:
        umkehrRegelText(art);
        // Both inverse functions lead to 1/(1-u^2); they differ only in their domain, |u| < 1 for
        // artanh and |u| > 1 for arcoth.
        return knotenBauen(blattBauen("1"), "/", knotenBauen(blattBauen("1"), "-", quadrat(kopie(u))));
    case F::ln: return knotenBauen(blattBauen("1"), "/", kopie(u));
    // The root reappears in its own derivative 1/(2*sqrt(u)), so the whole node b is copied. The
    // cube root below does the same with its square: at u = 8 it gives 1/(3*2^2) = 1/12.
    case F::sqrt: return knotenBauen(blattBauen("1"), "/", knotenBauen(blattBauen("2"), "*", kopie(b)));
    case F::sqrt3:
        // (the cube root has no derivative where u = 0)
        return knotenBauen(blattBauen("1"), "/", knotenBauen(blattBauen("3"), "*", quadrat(kopie(b))));
    default:
        // Kinds the parser rewrites into others never reach here.
        return nullptr;
    }
}

// Records only the explanation. The derivative itself is built separately in aeussereAbleitung, so
// a change to a formula there has to be repeated in these lines.
void TDiffTermTree::umkehrRegelText(TKindOfFunction f)
{
    regel("Anwendung der Ableitungsregel für Umkehrfunktionen: f*'=1/f'(f*)");
    switch (f) {
    case F::arccosinus:
        regel("arccos'(x)=1/(-sin(arccos(x)))");
        regel("Unter Verwendung der Beziehung sin(z)=sqrt(1-(cos(z))^2) folgt:");
        regel("arccos'(x)=1/(-sqrt(1-(cos(arccos(x)))^2))=-1/sqrt(1-x^2)");
        break;
    case F::arcsinus:
        regel("arcsin'(x)=1/cos(arcsin(x))");
        regel("Unter Verwendung der Beziehung cos(z)=sqrt(1-(sin(z))^2) folgt:");
        regel("arcsin'(x)=1/sqrt(1-(sin(arcsin(x)))^2)=1/sqrt(1-x^2)");
        break;
    case F::arctangens: regel("arctan'(x)=1/(1+tan(arctan(x))^2)=1/(1+x^2)"); break;
    case F::arccotangens: regel("arccot'(x)=1/(-1-cot(arccot(x))^2)=-1/(1+x^2)"); break;
    case F::arsinush:
        regel("arsinh'(x)=1/cosh(arsinh(x))");
        regel("Unter Verwendung der Beziehung cosh(z)=sqrt(1+(sinh(z))^2) folgt:");
        regel("arsinh'(x)=1/sqrt(1+(sinh(arsinh(x))^2))=1/sqrt(1+x^2)");
        break;
    case F::arcosinush:
        regel("arcosh'(x)=1/sinh(arcosh(x))");
        regel("Unter Verwendung der Beziehung sinh(z)=sqrt((cosh(z))^2-1) folgt:");
        regel("arcosh'(x)=1/sqrt((cosh(arcosh(x)))^2-1)=1/sqrt(x^2-1)");
        break;
    case F::artangensh: regel("artanh'(x)=1/(1-tanh(artanh(x))^2)=1/(1-x^2)"); break;
    case F::arcotangensh: regel("arcoth'(x)=1/(1-coth(arcoth(x))^2)=1/(1-x^2)"); break;
    default: break;
    }
}
