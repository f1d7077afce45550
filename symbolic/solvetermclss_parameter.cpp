// Equations with a parameter: the entry that splits products, quotients and
// powers, the three attempts made for every factor, the dispatcher that
// recognises the form of a factor and calls its solver, and the equation
// that is left when the solution variable drops out.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/Utils.h"
#include "core/baseClss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;

// The nodes and summands of a term once every product in it is multiplied
// out, before anything is collected.
struct TAusmultipliziert {
    std::int64_t knoten;
    std::int64_t summanden;
};

// The nodes of the product of S1 (s1 summands, k1 nodes) and S2 (s2, k2)
// multiplied out: s1*s2 products, every summand of S1 copied s2 times and
// every summand of S2 s1 times, with a product node each and the sum
// nodes between them.
std::int64_t produktKnoten(TAusmultipliziert l, TAusmultipliziert r)
{
    // A term with s summands has s-1 joining nodes, so knoten-summanden+1 is the size of the
    // summands alone. For (a+b)*(c+d), with 3 nodes and 2 summands on each side, this gives
    // 2*2+2*2+2*4-1 = 15: eight leaves, four products and three sums.
    return r.summanden * (l.knoten - l.summanden + 1) +
           l.summanden * (r.knoten - r.summanden + 1) + 2 * l.summanden * r.summanden - 1;
}

// The counts for b, which has at most grenze nodes; each count is held at
// grenze + 1 once it is past grenze. art gives the kind of a node.
template <class Art>
TAusmultipliziert ausmultipliziert(const TBinTreeNode* b, std::int64_t grenze, const Art& art)
{
    if (b == nullptr)
        return {0, 0};
    const TAusmultipliziert l = ausmultipliziert(b->left, grenze, art);
    const TAusmultipliziert r = ausmultipliziert(b->right, grenze, art);
    // Capping at every level keeps nested products from multiplying up to huge counts. A count
    // past the limit stays past it in every parent, so the final comparison with grenze is still
    // right.
    const auto gekappt = [grenze](std::int64_t n) { return std::min(n, grenze + 1); };
    // A leaf or a node with a single child is one summand, whatever stands below it.
    if (b->left == nullptr || b->right == nullptr)
        return {gekappt(l.knoten + r.knoten + 1), 1};
    switch (art(b)) {
    case K::plus:
    case K::minus:
        return {gekappt(l.knoten + r.knoten + 1), gekappt(l.summanden + r.summanden)};
    case K::mal:
        return {gekappt(produktKnoten(l, r)), gekappt(l.summanden * r.summanden)};
    // Quotients, powers and function calls are not spread over their summands: they grow with
    // their operands but count as one summand.
    default:
        return {gekappt(l.knoten + r.knoten + 1), 1};
    }
}

// The summands of the sum or difference chain at the top of b.
template <class Art>
std::int64_t summandenZahl(const TBinTreeNode* b, const Art& art)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr ||
        (art(b) != K::plus && art(b) != K::minus))
        return 1;
    return summandenZahl(b->left, art) + summandenZahl(b->right, art);
}

} // namespace

// The case owns these trees. Setting the pointers to null makes a second call harmless and leaves
// the case ready to be filled again.
void TSolveTermTree::TParameterFall::freigeben()
{
    delete A;
    delete B;
    delete C;
    delete X;
    delete basis;
    A = B = C = X = basis = nullptr;
}

// Both tests are needed: the count rules out further letters and terms without a letter, the
// comparison rules out a single letter other than the parameter.
bool TSolveTermTree::nurParameter(const TBinTreeNode* b) const
{
    return varCount(b) == 1 && onlyExistingVar(b) == std::string(1, parameter);
}

// Only two letters are excluded, so the search ends at x at the latest, for example with z as
// solution variable and y as parameter; the return after the loop is never reached.
char TSolveTermTree::freieSubstitutionsVariable() const
{
    for (char c = 'z'; c >= 'a'; --c)
        if (c != loesungsVariable && c != parameter)
            return c;
    return 'z';
}

// Limits how often forms lead on to further forms. The first three calls since the counter was set
// to 0 succeed, the fourth sets error 251 and returns false. loeseMitParameter resets the counter,
// so each factor it examines starts afresh.
bool TSolveTermTree::formTiefeErhoehen()
{
    ++aufrufeFormTerm;
    if (aufrufeFormTerm < 4)
        return true;
    solveFehlerSetzen(251);
    zeile(solveErrorText(251) + ". Daher wird die weitere Berechnung abgebrochen");
    return false;
}

// Splits n into a factor that passes passt and a cofactor k free of the solution variable. The
// result points into n and must not be deleted, while k is a new tree owned by the caller, or null
// without a match. Searching 3*x^2*a for a power of x returns x^2 with k = a*3.
const TBinTreeNode* TSolveTermTree::faktorSuchen(
    const TBinTreeNode* n, TBinTreeNode*& k, const std::function<bool(const TBinTreeNode*)>& passt,
    bool linksZuerst)
{
    k = nullptr;
    if (n == nullptr)
        return nullptr;
    if (passt(n)) {
        // The whole term is the match, so its cofactor is 1, not null.
        k = blattBauen("1");
        return n;
    }
    if (kind(n) != K::mal)
        return nullptr;
    auto mal = [this, &k](const TBinTreeNode* f) {
        k = k == nullptr ? teilbaumKopie(f) : knotenBauen(k, "*", teilbaumKopie(f));
    };
    for (const TBinTreeNode* s = n; s != nullptr && kind(s) == K::mal; s = s->left) {
        // The order matters only where both factors pass and both are free of the solution
        // variable; otherwise at most one of the two tests below can succeed.
        const TBinTreeNode* erster = linksZuerst ? s->left : s->right;
        const TBinTreeNode* zweiter = linksZuerst ? s->right : s->left;
        const TBinTreeNode* treffer = nullptr;
        if (passt(erster) && frei(zweiter))
            treffer = erster;
        else if (passt(zweiter) && frei(erster))
            treffer = zweiter;
        if (treffer != nullptr) {
            mal(treffer == s->left ? s->right : s->left);
            return treffer;
        }
        // A right factor that holds the solution variable without being the match would end up in
        // the cofactor, so the search has failed.
        if (!frei(s->right))
            break;
        mal(s->right);
    }
    // The cofactor gathered so far belongs to an unsuccessful search; null tells the caller that
    // there is nothing to free.
    delete k;
    k = nullptr;
    return nullptr;
}

// Takes out of the sum T the summands for which nimm returns a tree and adds those trees, with
// their signs, to S, which then owns them. Each summand taken is replaced by 0, so T keeps the
// rest. With nimm giving the coefficient of x, 1+2*x-a*x leaves 1+0-0 in T and -1*a+2 in S.
bool TSolveTermTree::summandenSammeln(
    TBinTreeNode* T, TBinTreeNode*& S,
    const std::function<TBinTreeNode*(const TBinTreeNode*)>& nimm)
{
    auto dazu = [this, &S](TBinTreeNode* k, bool negativ) {
        if (negativ)
            k = knotenBauen(blattBauen("-1"), "*", k);
        // S may already hold a sum from an earlier call; new parts are appended to it.
        S = S == nullptr ? k : knotenBauen(S, "+", k);
    };
    bool genommen = false;
    for (TBinTreeNode* N = T; N != nullptr && (kind(N) == K::plus || kind(N) == K::minus);
         N = N->left) {
        if (TBinTreeNode* k = nimm(N->right)) {
            dazu(k, kind(N) == K::minus);
            delete N->right;
            N->right = blattBauen("0");
            genommen = true;
        }
        // The left operand is offered at each level, also while it is still a chain itself. Its
        // sign is plus under either operator, and once it is taken there is nothing further down
        // to visit.
        if (TBinTreeNode* k = nimm(N->left)) {
            dazu(k, false);
            delete N->left;
            N->left = blattBauen("0");
            genommen = true;
            break;
        }
    }
    return genommen;
}

// Undoes a recognition that failed halfway: the collected parts are freed and nulled, and T gets
// back the term saved in K0, which is empty afterwards. The result is false in every case, so a
// caller can pass it straight on.
bool TSolveTermTree::formAblehnen(TBinTreeNode*& T, std::unique_ptr<TBinTreeNode>& K0,
                                  std::initializer_list<TBinTreeNode**> gesammelt)
{
    for (TBinTreeNode** n : gesammelt) {
        delete *n;
        *n = nullptr;
    }
    delete T;
    T = K0.release();
    return false;
}

// The texts are copied out, so they outlive a later clearing of the list. The cast requires that
// the list holds nothing but TString objects.
std::vector<std::string> TSolveTermTree::paramLoesungsTexte()
{
    std::vector<std::string> texte;
    for (int i = 0; i < paramLoesungsListe.count(); ++i)
        texte.push_back(static_cast<const TString*>(paramLoesungsListe.getElemN(i))->getValue());
    return texte;
}

void TSolveTermTree::paramLoesungsTexteSetzen(const std::vector<std::string>& texte)
{
    paramLoesungsListe.clear();
    for (const std::string& s : texte)
        paramLoesungsListe.insertLast(new TString(s));
}

// Brings T into a left-nested chain, the shape that loops such as the one in summandenSammeln walk
// along. A product at the top is not multiplied out. On false T is unchanged, because the size is
// checked before anything is rewritten.
bool TSolveTermTree::summenketteBilden(TBinTreeNode*& T)
{
    if (kind(T) != K::mal) {
        // Multiplying out runs a pass of the rules over every product it
        // makes, outside any simplification's work limit: on a long sum of
        // products that takes seconds to minutes. (Multiplying out never
        // makes a term smaller: one past the bound as it stands is past it.)
        const auto art = [this](const TBinTreeNode* n) { return kind(n); };
        // The plain node count comes first because ausmultipliziert expects a term within the
        // limit; the short circuit keeps it from walking a larger one.
        if (knotenBis(T, maxArbeitsKnoten) > maxArbeitsKnoten ||
            ausmultipliziert(T, maxArbeitsKnoten, art).knoten > maxArbeitsKnoten)
            return false;
        produkteAusmultiplizieren(T);
    }
    linksAssoziieren(T);
    return true;
}

// Solves term = 0 for a term given as text. The helper tree only parses and simplifies; the
// solving runs on this object, so lines and solutions are added here. It enters at
// parameterTermVersuchen and not at loeseMitParameter, so the form counter is not reset and its
// limit also covers back-substitution.
void TSolveTermTree::textMitParameterLoesen(const std::string& term)
{
    TSolveTermTree hilf(term, option);
    hilf.build();
    if (!hilf.noError() || hilf.root == nullptr)
        return;
    hilf.setOption(false, false, true, true, false, false);
    hilf.simplify();
    // The solver may replace or rebuild the term, so it works on a copy and not on the tree that
    // hilf owns.
    TBinTreeNode* t = teilbaumKopie(hilf.root);
    bool geloest = false;
    parameterTermVersuchen(t, geloest);
    delete t;
    // One back-substituted equation without solution is stated by its
    // lines; it does not make the whole equation unsolvable.
    if (solveTermTreeError.number == fehlerNichtLoesbar)
        solveTermTreeError = TError{};
}

// Checks the solution texts found so far against the roots and fractional powers of the equation.
// Each solution is put into each base: a negative number drops the solution, a base that still
// depends on the parameter yields a condition line. For sqrt(x-a) the solution a-4 gives the base
// -4 and is dropped, while 2*a gives the base a and the condition a>=0.
void TSolveTermTree::parameterBedingungenPruefen(const TBinTreeNode* gleichung)
{
    // The bases of the roots and fractional powers that hold the variable.
    std::vector<const TBinTreeNode*> basen;
    auto sammeln = [&](auto&& selbst, const TBinTreeNode* n, int tiefe) -> void {
        if (n == nullptr || tiefe > maxRekursionsTiefe)
            return;
        selbst(selbst, n->left, tiefe + 1);
        selbst(selbst, n->right, tiefe + 1);
        long double r = 0;
        const TBinTreeNode* basis = nullptr;
        // A whole exponent allows a negative base, so x^2 sets no condition while x^0,5 does.
        if (istFunktion(n, F::sqrt))
            basis = n->right;
        else if (kind(n) == K::hoch && istZahlOderKonstante(n->right, r) && r != std::trunc(r))
            basis = n->left;
        if (basis != nullptr && enthaeltLoesungsVariable(basis))
            basen.push_back(basis);
    };
    sammeln(sammeln, gleichung, 0);
    const std::vector<std::string> loesungen = paramLoesungsTexte();
    if (basen.empty() || loesungen.empty())
        return;
    const std::string x(1, loesungsVariable);
    std::vector<std::string> gueltig;
    for (const std::string& s : loesungen) {
        bool entfaellt = false;
        for (const TBinTreeNode* basis : basen) {
            std::unique_ptr<TBinTreeNode> wert(teilbaumKopie(basis));
            TBinTreeNode* w = wert.release();
            // The parentheses keep a sum together: a-4 put into 2*x must give 2*(a-4), not 2*a-4.
            const bool ersetzt = ersetzen(w, x, "(" + s + ")");
            if (ersetzt)
                simplify(w);
            wert.reset(w);
            // A substitution that fails says nothing against the solution, so the error is cleared
            // and only this base is skipped.
            if (!ersetzt || !noError() || w == nullptr) {
                resetError();
                continue;
            }
            long double z = 0;
            if (istZahlOderKonstante(w, z)) {
                // One negative base is enough to drop the solution, and a later base cannot bring
                // it back.
                entfaellt = entfaellt || z < 0;
                continue;
            }
            if (!nichtNegativ(w))
                zeile("Bedingung für die Lösung " + s + ": " + text(w) + ">=0");
        }
        if (entfaellt)
            zeile("Die Lösung " + s + " entfällt, da dafür eine Wurzel bzw. Potenz mit einem nicht "
                  "ganzzahligen Exponenten eine negative Basis hat");
        else
            gueltig.push_back(s);
    }
    // The list is rewritten only after the loop, with the surviving texts in their old order.
    paramLoesungsTexteSetzen(gueltig);
}

// Entry for an equation t = 0. Products, quotients and powers are taken apart recursively until
// parameterFaktorLoesen receives a term of another kind. Each call clears the error state first,
// so what a caller needs from the previous factor has to be read before the next call.
void TSolveTermTree::loeseMitParameter(TBinTreeNode*& t)
{
    erledigt = false;
    resetError();
    aufrufeFormTerm = 0;
    if (t == nullptr)
        return;
    // A named local, so that it lasts through the recursive calls below.
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    auto gleichungText = [this](const TBinTreeNode* b) { return text(b) + "=0"; };
    auto enthaeltParameter = [this](const TBinTreeNode* b) {
        TVarSet buchstaben;
        varCount(b, buchstaben);
        return buchstaben.contains(parameter);
    };

    switch (kind(t)) {
    case K::mal: {
        // References into the tree: a solver that replaces a factor does so in place, and t stays
        // a valid product.
        TBinTreeNode*& L = t->left;
        TBinTreeNode*& R = t->right;
        // A factor -1 does not change where the product is 0, so the other factor is followed
        // without the explanation of products.
        if (text(L) == "-1") {
            zeile("Untersuchung von:");
            zeile(gleichungText(R));
            loeseMitParameter(R);
            return;
        }
        zeile("Der Term der linken Gleichungsseite ist ein Produkt bzw. konnte durch "
              "Ausklammern ");
        zeile("in ein Produkt verwandelt werden: " + text(t));
        zeile("Ein Produkt hat den Wert 0, wenn mindestens ein Faktor den Wert 0 hat");
        if (!enthaeltLoesungsVariable(L)) {
            zeile("Da ein Faktor keine Lösungsvariable enthält, wird nur der andere Faktor "
                  "untersucht.");
            zeile("Zu beachten ist, dass Quotienten ggf. in ein Produkt umgeformt werden.");
        } else {
            zeile("Untersuchung des Faktors:");
            zeile(gleichungText(L));
            // A factor without the parameter is an ordinary equation in the solution variable and
            // goes to the solver for those.
            if (enthaeltParameter(L))
                loeseMitParameter(L);
            else
                untersucheGleichung(L, true);
        }
        zeile("Untersuchung des anderen Faktors:");
        zeile(gleichungText(R));
        // This has to be tested before the call, since loeseMitParameter would clear the error
        // that the left factor left behind. After that error the right factor is not examined.
        if (solveTermTreeError.number != fehlerKeineZerlegung) {
            if (enthaeltParameter(R))
                loeseMitParameter(R);
            else
                untersucheGleichung(R, true);
        }
        return;
    }
    case K::geteilt:
        zeile("Ein Quotient hat nur dann den Wert 0, wenn der Zähler den Wert 0 hat");
        loeseMitParameter(t->left);
        return;
    case K::hoch: {
        TBinTreeNode*& P = t->left;
        const TBinTreeNode* n = t->right;
        long double w = 0;
        // The order of the cases matters: negative numbers and 0 are free of the solution variable
        // too, and would otherwise reach the branch that sets the base to 0. So (x-a)^2 leads on
        // to x-a = 0, while (x-a)^(-2) and (x-a)^0 end here.
        if (istNegativeZahl(n, w)) {
            zeile("Da der Exponent negativ ist, kann die Potenz nicht den Wert 0 haben");
        } else if (text(n) == "0") {
            zeile("Da der Exponent 0 ist, kann die Potenz nicht den Wert 0 haben");
        } else if (frei(n)) {
            zeile("Die Potenz hat den Wert 0, wenn die Basis " + text(P) + " den Wert 0 hat");
            loeseMitParameter(P);
        } else if (text(P) == "0") {
            // From here on the exponent holds the solution variable, so only the base decides: 0^x
            // is 0 for natural exponents, while a base other than 0 gives no solution.
            zeile("Die Gleichung ist für alle natürlichen Exponenten allgemeingültig");
            sonderFall = TSonderfall::allgemeinGueltigfuerNatuerlich;
        } else {
            zeile("Keine Lösung, da die Basis von 0 verschieden ist und daher der Potenzwert "
                  "nicht 0 sein kann");
        }
        return;
    }
    default:
        parameterFaktorLoesen(t);
    }
}

// Makes up to three attempts: removing denominators, squaring away roots, and solving the term
// directly. The second goes on with the t that the first left behind; the third starts again from
// the saved copy.
void TSolveTermTree::parameterFaktorLoesen(TBinTreeNode*& t)
{
    // The third attempt removes the lines of the first two, and only those.
    const TListe::Word zeilenAmAnfang = solveRegelliste.count();
    const std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(t));
    bool geloest = parameterVersuchNenner(t);
    if (!geloest)
        geloest = parameterVersuchWurzel(t);
    if (!geloest) {
        delete t;
        t = teilbaumKopie(K0.get());
        solveRegelliste.deleteAllN(zeilenAmAnfang);
        parameterTermVersuchen(t, geloest);
    }
    if (!geloest)
        zeile("Für den Term " + text(t) + " ist kein Verfahren implementiert");
}

// First attempt. A term without the solution variable is settled at once, as a question about the
// parameter. Otherwise denominators are cleared from t = 0 and the result goes to the form
// recognisers.
bool TSolveTermTree::parameterVersuchNenner(TBinTreeNode*& t)
{
    if (frei(t)) {
        zeile(text(t) + " ist konstant (enthält keine Lösungsvariable)");
        const std::unique_ptr<TBinTreeNode> null(blattBauen("0"));
        parameterGleichungUntersuchen(t, t, null.get());
        return true;
    }
    option.binomAufloesen = false;
    option.ergebnisTeilFaktorisieren = false;
    TBinTreeNode* e = knotenBauen(teilbaumKopie(t), "=", blattBauen("0"));
    // Whether something was cleared is seen by comparing the texts before and after; without a
    // change t is kept as it is.
    const std::string vorher = getterm(e, TZahlDarstellung::alsDezimalZahl);
    erledigt = false;
    nennerBeseitigen(e, true);
    if (getterm(e, TZahlDarstellung::alsDezimalZahl) != vorher) {
        delete t;
        // The solvers read a term that is meant to be 0, so a right side other than 0 is
        // subtracted from the left one.
        t = istBlattNull(e->right)
                ? teilbaumKopie(e->left)
                : knotenBauen(teilbaumKopie(e->left), "-", teilbaumKopie(e->right));
    }
    delete e;
    bool geloest = false;
    parameterTermLoesen(t, geloest);
    return geloest;
}

// Second attempt: in up to four rounds the equation is squared where it is ready for that and
// brought back to T = 0, until a round changes nothing. Several rounds are needed because squaring
// a sum with a root can leave a root in the mixed product.
bool TSolveTermTree::parameterVersuchWurzel(TBinTreeNode*& t)
{
    const auto art = [this](const TBinTreeNode* n) { return kind(n); };
    // The square of b, its top sum multiplied out binomially, has more
    // nodes than multiplying out may reach in a simplification.
    const auto quadratZuGross = [&art](const TBinTreeNode* b) {
        constexpr std::int64_t grenze = 2 * maxArbeitsKnoten;
        const std::int64_t k = knotenBis(b, grenze);
        if (k > grenze)
            return true;
        // The square is estimated as the product of the side with itself: a side of 3 nodes and 2
        // summands counts as 15 nodes.
        const TAusmultipliziert seite{k, summandenZahl(b, art)};
        return produktKnoten(seite, seite) > grenze;
    };
    TBinTreeNode* e = knotenBauen(teilbaumKopie(t), "=", blattBauen("0"));
    const std::string anfang = getterm(e, TZahlDarstellung::alsDezimalZahl);
    for (int runde = 0; runde < 4; ++runde) {
        const std::string vorher = getterm(e, TZahlDarstellung::alsDezimalZahl);
        erledigt = false;
        // wurzelgleichungLoesen, with a look at the squares first: a square
        // too large spends the whole work limit of its simplification, and
        // the next round squares a larger side again. The attempt ends then
        // without a result.
        if (zumQuadrierenBereit(e)) {
            // Both sides are measured before either is squared. Up to this point t has not been
            // touched, so the next attempt loses nothing.
            if (quadratZuGross(e->left) || quadratZuGross(e->right)) {
                delete e;
                return false;
            }
            beideSeitenQuadrieren(e);
        }
        aufNullUmformenUndVereinfachen(e, false);
        if (getterm(e, TZahlDarstellung::alsDezimalZahl) == vorher)
            break;
    }
    bool geloest = false;
    // Without any change the same term would only be sent to the recognisers again.
    if (getterm(e, TZahlDarstellung::alsDezimalZahl) != anfang) {
        delete t;
        // The left side is enough, since the rounds end with the equation in the form T = 0.
        t = teilbaumKopie(e->left);
        parameterTermLoesen(t, geloest);
    }
    delete e;
    return geloest;
}

// Tries the term as it stands and, if that neither settles it nor fails with an error, once more
// after multiplying out and simplifying with further rules.
void TSolveTermTree::parameterTermVersuchen(TBinTreeNode*& t, bool& geloest)
{
    geloest = false;
    parameterTermLoesen(t, geloest);
    if (!noError() || geloest)
        return;
    const std::string vorher = text(t);
    if (kind(t) != K::mal)
        produkteAusmultiplizieren(t);
    option.binomAufloesen = true;
    // This rule is switched on for the one simplification only, whereas binomAufloesen stays on
    // for the second try.
    option.trigPythagorasAnwenden = true;
    simplify(t);
    option.trigPythagorasAnwenden = false;
    if (text(t) != vorher)
        zeile("(Versuchsweise) Durchführung einer Umformung: " + text(t) + "=0");
    long double v = 0;
    // The solution variable and the parameter have both cancelled: a remaining 0 makes the
    // equation true for every value, another number makes it unsolvable.
    if (istZahlOderKonstante(t, v)) {
        sonderFall = loeserRegel::koeffizientNull(v) ? TSonderfall::allgemeingueltig
                                                     : TSonderfall::nichtloesbar;
        geloest = true;
        return;
    }
    parameterTermLoesen(t, geloest);
}

// Brings t into the form the recognisers read, determines the form and calls its solver. The
// method itself sets geloest only to true, so the caller has to pass it in as false.
void TSolveTermTree::parameterTermLoesen(TBinTreeNode*& t, bool& geloest)
{
    resetError();
    if (t == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    {
        const std::unique_ptr<TBinTreeNode> kopie(teilbaumKopie(t));
        const std::string vorher = text(t);
        // Factoring out would turn x^2+a*x+1 into x*(a+x)+1, which no form
        // reads: the forms read the multiplied-out sum.
        const TOption gespeichert = option;
        option.ausmultiplizieren = true;
        simplify(t);
        // The simplification needs its own setting; the caller's options come back before anything
        // else runs.
        option = gespeichert;
        potenzVerteilen(t);
        if (!equal(kopie.get(), t))
            zeile("Umformung (ggf. unnötig): " + vorher + "=" + text(t));
    }
    TParameterFall fall;
    // Null if there is no such base; then the steps for exponentials below and their forms in
    // parameterFallBestimmen are passed over.
    fall.basis = basisEinerExponentialfunktion(t);
    if (fall.basis != nullptr) {
        if (!noError()) {
            meldung(getErrorText());
            // The error has been reported, so the term counts as settled and no further attempt is
            // made on it.
            geloest = true;
            fall.freigeben();
            return;
        }
        const std::string vorher = text(t);
        exponentenZerlegen(t);
        if (text(t) != vorher)
            zeile("Umformung: " + vorher + "=" + text(t));
        const TOption gespeichert = option;
        option.ergebnisTeilFaktorisieren = true;
        simplify(t);
        option = gespeichert;
        // Splitting the exponents and simplifying can make the solution variable cancel; what is
        // left is a question about the parameter alone.
        if (frei(t)) {
            zeile(text(t) + " ist konstant (enthält keine Lösungsvariable)");
            const std::unique_ptr<TBinTreeNode> null(blattBauen("0"));
            parameterGleichungUntersuchen(t, t, null.get());
            geloest = true;
            fall.freigeben();
            return;
        }
    }
    // A recogniser replaces t by the inner term of its form; when its
    // solver leaves the term unsettled, the next attempt starts from the
    // term itself, not from that inner term (sin(x)-2 must not become
    // x = 0).
    const std::unique_ptr<TBinTreeNode> vorDerForm(teilbaumKopie(t));
    int form = parameterFallBestimmen(t, fall);
    // No form matched. The recognition is repeated only if combining powers changed the term, as
    // it would otherwise give the same answer.
    if (noError() && form == 0) {
        bool geaendert = false;
        potenzenMitGleichenExponentenZusammenfassen(t, geaendert);
        if (geaendert) {
            zeile("Umformung: " + text(t) + "=0");
            form = parameterFallBestimmen(t, fall);
        }
    }
    if (noError() && form != 0) {
        // The rule stays off while the solver runs, as it was during the recognition, and is
        // switched on again after the switch.
        drittesPotenzGesetzAnwenden = false;
        switch (form) {
        // Forms 1, 2 and 9 count as settled once their solver has run; the other solvers report
        // through geloest, which can stay false.
        case 1:
            loeseLinearMitParameter(t, fall.B, fall.C);
            geloest = true;
            break;
        case 2:
            loeseQuadratischMitParameter(t, fall.A, fall.C, fall.B);
            geloest = true;
            break;
        case 3:
            loeseBiquadratischMitParameter(t, fall.A, geloest, fall.E, fall.C, fall.B);
            break;
        case 4:
            loesePotenzgleichungMitParameter(t, fall.X, geloest, fall.E);
            break;
        case 5:
            loeseExponentialgleichungMitParameter(t, fall.X, geloest);
            break;
        case 6:
            loeseQuadratischInExponential(t, fall.A, geloest, fall.basis, fall.C, fall.B);
            break;
        case 7:
            loeseBiquadratischInExponential(t, fall.A, geloest, fall.E, fall.basis, fall.C,
                                            fall.B);
            break;
        case 8:
            loeseFunktionsgleichungMitParameter(t, fall.A, geloest, fall.K, fall.C);
            break;
        case 9:
            loeseQuadratischInFunktion(t, fall.A, fall.K, fall.C, fall.B);
            geloest = true;
            break;
        case 10:
            loeseParameterPotenzgleichung(t, fall.A, geloest, fall.C, fall.B);
            break;
        case 11:
            // Here fall.X and t change places compared with form 6: the solver gets fall.X as its
            // term and t in the position of the base.
            loeseQuadratischInExponential(fall.X, fall.A, geloest, t, fall.C, fall.B);
            break;
        case 12:
            loeseBiquadratischInParameterPotenz(t, fall.A, geloest, fall.E, fall.C, fall.B,
                                                fall.X);
            break;
        default:
            break;
        }
        drittesPotenzGesetzAnwenden = true;
    }
    if (form != 0 && !geloest) {
        delete t;
        t = teilbaumKopie(vorDerForm.get());
    }
    // The solvers have only borrowed the parts of the case; they are freed here whether or not a
    // form was found.
    fall.freigeben();
}

// Returns the number of the form, which parameterTermLoesen uses in its switch, or 0 for none. The
// first match wins, so the order of the tests, which is not that of the numbers, decides for a
// term that fits several forms. A successful test leaves its parts in fall and may replace t.
int TSolveTermTree::parameterFallBestimmen(TBinTreeNode*& t, TParameterFall& fall)
{
    drittesPotenzGesetzAnwenden = false;
    if (istLinearMitParameter(t, fall.B, fall.C))
        return 1;
    if (istPotenzgleichungMitParameter(t, fall.X, fall.E))
        return 4;
    // A failed test can also mean an error; the later tests are then skipped and the caller sees
    // the error through noError.
    if (!noError())
        return 0;
    if (istQuadratischMitParameter(t, fall.A, fall.B, fall.C))
        return 2;
    if (istBiquadratischMitParameter(t, fall.A, fall.E, fall.C, fall.B))
        return 3;
    // Resets the function kind, since the same fall is passed in again when the recognition is
    // repeated.
    fall.K = TKindOfFunction::keine;
    if (istFunktionsgleichungMitParameter(t, fall.A, fall.K, fall.C))
        return 8;
    if (istQuadratischInFunktion(t, fall.A, fall.K, fall.C, fall.B))
        return 9;
    if (fall.basis != nullptr) {
        if (istExponentialgleichungMitParameter(t, fall.X, fall.basis))
            return 5;
        if (!noError())
            return 0;
        if (istQuadratischInExponential(t, fall.A, fall.basis, fall.C, fall.B))
            return 6;
        if (istBiquadratischInExponential(t, fall.A, fall.E, fall.basis, fall.C, fall.B))
            return 7;
    }
    if (istParameterPotenzgleichung(t, fall.A, fall.C, fall.B))
        return 10;
    if (istQuadratischInParameterPotenz(t, fall.A, fall.C, fall.B, fall.X))
        return 11;
    // The result is held back so that the rule can be switched on again before returning; the
    // matches above return with it off and leave that to the caller.
    const bool zwoelf = istBiquadratischInParameterPotenz(t, fall.A, fall.E, fall.C, fall.B,
                                                          fall.X);
    drittesPotenzGesetzAnwenden = true;
    return zwoelf ? 12 : 0;
}

// Handles an equation from which the solution variable has dropped out. If the parameter is left,
// the equation is solved for it, and the values found make the original true for every x: a-2 = 0
// gives a = 2. If no letter is left, comparing the two sides decides between always true and
// unsolvable.
void TSolveTermTree::parameterGleichungUntersuchen(const TBinTreeNode* t,
                                                   const TBinTreeNode* links,
                                                   const TBinTreeNode* rechts)
{
    (void)t;
    const std::string L = getterm(links, TZahlDarstellung::alsDezimalZahl);
    const std::string R = getterm(rechts, TZahlDarstellung::alsDezimalZahl);
    const std::string x(1, loesungsVariable);
    const std::string p(1, parameter);
    // A separate tree is built from the text, so that solving for the parameter has its own
    // solution variable and solution list and does not disturb this one.
    auto neu = std::make_unique<TSolveTermTree>(L + "=" + R, option);
    neu->build();
    neu->setOption(false, false, true, true, false, false);
    if (!neu->noError() || neu->root == nullptr)
        return;
    const int anzahl = neu->varCount(neu->root);
    if (anzahl >= 1) {
        zeile("Da in der Gleichung " + text(links) + "=" + text(rechts) +
              " die Lösungsvariable " + x + " nicht vorkommt, " +
              "ist die Gleichung für eine passende Wahl des Parameters " + p + " allgemeingültig");
        zeile("Es wird versucht diese Gleichung mit dem Parameter " + p + " als Variable zu lösen");
        // The roles change: the parameter is now the variable to solve for.
        neu->loesungsVariable = parameter;
        neu->umformungenAbkuerzen = umformungenAbkuerzen;
        neu->solve(false, zahlDarstellung);
        parameterWerteListe.clear();
        for (int i = 0; i < neu->loesungsListe.count(); ++i) {
            TBase* k = neu->loesungsListe.getElemN(i)->copy();
            // The list takes over the copy only if insert accepts it; a rejected copy has to be
            // freed here.
            if (!parameterWerteListe.insert(k))
                delete k;
        }
        // No value of the parameter was found, so the original equation is reported as unsolvable.
        if (parameterWerteListe.empty()) {
            zeile("Da diese \"Parametergleichung\" nicht gelöst werden konnte, ist die "
                  "Ausgangsgleichung nicht lösbar");
            sonderFall = TSonderfall::nichtloesbar;
            return;
        }
        sonderFall = TSonderfall::allgemeingueltigFuer;
        // The cast relies on the entries being TExtended numbers, as copied from the solution
        // list.
        auto wert = [this](int i) {
            return static_cast<const TExtended*>(parameterWerteListe.getElemN(i))->getValue();
        };
        if (parameterWerteListe.count() == 1) {
            zeile("Für den Parameterwert " + p + "=" + floatToDezimalStr(wert(0)) +
                  " ist die Ausgangsgleichung (in ihrem Definitionsbereich) allgemeingültig");
        } else {
            zeile("Für folgende Parameterwerte ist die Ausgangsgleichung (in ihrem "
                  "Definitionsbereich) allgemeingültig:");
            for (int i = 0; i < parameterWerteListe.count(); ++i)
                zeile(floatToDezimalStr(wert(i)));
        }
        return;
    }
    zeile("Da in der Gleichung " + text(links) + "=" + text(rechts) + " weder die Lösungsvariable " +
          x + " noch der Parameter " + p + " vorkommen, " +
          "ist die Ausgangsgleichung entweder allgemeingültig oder nicht lösbar");
    // The two sides are the same number: exactly where they are built from
    // typed numbers, within the rounding they carry otherwise. The texts
    // have rounded the numbers to 15 digits; the sides take their values.
    TTermTree::zahlWerteUebernehmen(links, neu->root->left);
    TTermTree::zahlWerteUebernehmen(rechts, neu->root->right);
    const std::optional<int> unterschied =
        loeserRegel::vorzeichenDerDifferenz(*neu, neu->root->left, neu->root->right);
    // where the rounding is not followed, the 80-bit values within theirs
    const bool gleich = unterschied ? *unterschied == 0
                                    : loeserRegel::gleich(neu->treeValue(neu->root->left),
                                                          neu->treeValue(neu->root->right));
    // When parameterVersuchNenner calls with a plain number, the right side is 0: the term 5 gives
    // 5 = 0 and ends as unsolvable.
    if (gleich) {
        zeile("Die Ausgangsgleichung ist allgemeingültig, da auf beiden Seiten derselbe "
              "(gerundete) Wert steht");
        sonderFall = TSonderfall::allgemeingueltig;
    } else {
        zeile("Die Ausgangsgleichung ist nicht lösbar, da auf beiden Seiten verschiedene Werte "
              "stehen");
        sonderFall = TSonderfall::nichtloesbar;
    }
}
