// Quadratic equations in an inner term (e^x, sin(x), ln(x), x^3) whose
// typed coefficients hold more digits than the solver's 80-bit values: the
// coefficients read exactly, and the back-substitution X = r of a root r
// that the 80-bit value does not hold refined from r itself.

#include "symbolic/rationalePolynome.h"
#include "symbolic/solvetermclss.h"

#include "core/kugelZahl.h"
#include "core/exakteZahl.h"
#include "symbolic/solvetermclss_regel.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using K = TKindOfToken;

// Precision of the refined solutions: far beyond the 64 bits they are
// rounded to once.
constexpr unsigned long rueckBits = 320;

// Every mpf value is a whole number times a power of two, so mpq_set_f turns it into a fraction
// without rounding. Later comparisons and the returned solution therefore keep all the bits
// Newton's steps produced.
mpq_class alsBruch(const mpf_class& f)
{
    mpq_class q;
    mpq_set_f(q.get_mpq_t(), f.get_mpf_t());
    return q;
}

// The value of the subtree b at the point x (the letter's value) as a ball,
// with the functions the solver's inner terms are built of; false where a
// part cannot be evaluated so.
bool kugelWert(TSolveTermTree& t, TKugelRechner& k, const TBinTreeNode* b, const TKugelZahl& x,
               TKugelZahl& w, int tiefe)
{
    using F = TKindOfFunction;
    // The null test here lets the callers below pass a child on unchecked, and the depth limit
    // ends the recursion on very deep trees. On every path w is assigned only just before true is
    // returned, so a failed call leaves it as it was.
    if (b == nullptr || tiefe > TTermTree::maxTermTiefe)
        return false;
    const K art = t.kind(b);
    // The letter's name is not compared: each variable leaf takes the value x. The tree must
    // therefore contain one unknown only.
    if (art == K::variable && b->left == nullptr && b->right == nullptr) {
        w = x;
        return true;
    }
    // A part without a letter is read as one exact fraction where possible and becomes a ball
    // once, instead of gathering radius through its single operations. Parts that are not
    // rational, such as ln(2), fall through to the switch and are evaluated node by node.
    if (t.varCount(b) == 0) {
        if (const std::optional<mpq_class> q = rationalesPolynom::zahlWert(t, b)) {
            w = k.zahl(*q);
            return true;
        }
        // A failed attempt to read a number must not leave an error standing in the solver, as the
        // evaluation goes on by another way.
        t.resetError();
        if (art == K::konstante) {
            const std::string& text = TTermTree::knotenText(b);
            if (text == "pi")
                w = k.pi();
            else if (text == "e")
                w = k.euler();
            else
                return false;
            return true;
        }
    }
    // (a ball made by the calculator carries its working precision; a
    // value copied into it keeps that precision)
    TKugelZahl a = k.null();
    TKugelZahl c = k.null();
    switch (art) {
    case K::plus:
    case K::minus:
    case K::mal:
    case K::geteilt:
        // A missing left operand stands for a sign: -x is computed as 0 - x.
        if (b->left == nullptr) {
            a = k.null();
        } else if (!kugelWert(t, k, b->left, x, a, tiefe + 1)) {
            return false;
        }
        if (!kugelWert(t, k, b->right, x, c, tiefe + 1))
            return false;
        // The calculator's operations write their result into the first argument, so a holds the
        // result afterwards and is moved out.
        if (!(art == K::plus    ? k.plus(a, c)
              : art == K::minus ? k.minus(a, c)
              : art == K::mal   ? k.mal(a, c)
                                : k.geteilt(a, c)))
            return false;
        w = std::move(a);
        return true;
    case K::hoch: {
        if (b->right == nullptr)
            return false;
        // A whole exponent takes the integer power, which needs no logarithm and so also serves a
        // negative base: x^3 at x = -2 gives -8. The bound of 1000 keeps the effort small and
        // makes sure that mpz_get_si fits into a long. Exponent 0, fractions and larger numbers go
        // on to the general power below.
        if (t.varCount(b->right) == 0) {
            const std::optional<mpq_class> e = rationalesPolynom::zahlWert(t, b->right);
            t.resetError();
            if (e && e->get_den() == 1 && sgn(*e) != 0 && mpz_cmpabs_ui(e->get_num_mpz_t(), 1000) <= 0) {
                if (!kugelWert(t, k, b->left, x, a, tiefe + 1) ||
                    !k.potenz(a, mpz_get_si(e->get_num_mpz_t())))
                    return false;
                w = std::move(a);
                return true;
            }
        }
        if (!kugelWert(t, k, b->right, x, c, tiefe + 1))
            return false;
        // With base e the exponential function is applied to the exponent directly, so no ball for
        // e with a radius of its own enters the result.
        if (t.kind(b->left) == K::konstante && TTermTree::knotenText(b->left) == "e") {
            if (!k.exp(c))
                return false;
            w = std::move(c);
            return true;
        }
        if (!kugelWert(t, k, b->left, x, a, tiefe + 1) || !k.potenz(a, c))
            return false;
        w = std::move(a);
        return true;
    }
    // A function node keeps the function in its left child and the argument in its right one. The
    // argument is evaluated into a first and then replaced by the function value in place.
    case K::klammerauf: {
        if (b->left == nullptr || b->right == nullptr || !kugelWert(t, k, b->right, x, a, tiefe + 1))
            return false;
        bool ok = false;
        switch (t.kindOfFunction(b->left)) {
        case F::sinus: ok = k.sin(a); break;
        case F::cosinus: ok = k.cos(a); break;
        case F::tangens: ok = k.tan(a); break;
        case F::cotangens: ok = k.cot(a); break;
        case F::ln: ok = k.ln(a); break;
        case F::lg10:
        // Both logarithms come from ln(a)/ln(basis), for example lg10 of 1000 as ln(1000)/ln(10) =
        // 3. The base is a ball too, so its rounding is counted in the radius.
        case F::lg2: {
            TKugelZahl basis = k.zahl(t.kindOfFunction(b->left) == F::lg10 ? 10 : 2);
            ok = k.ln(a) && k.ln(basis) && k.geteilt(a, basis);
            break;
        }
        case F::sqrt: ok = k.sqrt(a); break;
        case F::sqrt3: ok = k.cbrt(a); break;
        case F::sinush: ok = k.sinh(a); break;
        case F::cosinush: ok = k.cosh(a); break;
        case F::tangensh: ok = k.tanh(a); break;
        case F::arctangens: ok = k.atan(a); break;
        case F::arcsinus: ok = k.asin(a); break;
        case F::arccosinus: ok = k.acos(a); break;
        case F::arsinush: ok = k.asinh(a); break;
        case F::arcosinush: ok = k.acosh(a); break;
        case F::artangensh: ok = k.atanh(a); break;
        // An unlisted function makes the whole evaluation fail; the callers then keep the 80-bit
        // value or leave the zero unconfirmed.
        default: return false;
        }
        if (!ok)
            return false;
        w = std::move(a);
        return true;
    }
    default:
        return false;
    }
}

// The values of a solution list (TExtended), in its order.
std::vector<long double> listenWerte(TListe& liste)
{
    std::vector<long double> w;
    // Entries of another type are skipped, so the result can be shorter than the list. Whoever
    // pairs it with the list by index has to compare the sizes first.
    for (int i = 0; i < liste.count(); ++i)
        if (const auto* e = dynamic_cast<const TExtended*>(liste.getElemN(i)))
            w.push_back(e->getValue());
    return w;
}

} // namespace

// Splits a sum into a rational constant and atoms, the parts not taken apart further, by handing
// the factor gathered so far down the tree. From 2*(sin(x)^2 - 3*sin(x)) + 5 come the constant 5,
// the factor 2 for sin(x)^2 and -6 for sin(x). The atoms point into the tree and own nothing, so
// the tree must outlive them. After false, konstante and atome may be partly filled and must be
// discarded.
bool TSolveTermTree::atomeLesen(const TBinTreeNode* b, const mpq_class& faktor,
                                mpq_class& konstante, std::vector<TSummenAtom>& atome, int tiefe)
{
    if (b == nullptr || tiefe > maxTermTiefe)
        return false;
    // A part without a letter has to be rational. A summand like pi makes the whole reading fail,
    // since the exact coefficients could not express it.
    if (varCount(b) == 0) {
        const std::optional<mpq_class> q = rationalesPolynom::zahlWert(*this, b);
        if (!q)
            return false;
        konstante += faktor * *q;
        return true;
    }
    const K art = kind(b);
    if (art == K::plus || art == K::minus) {
        if (b->left != nullptr && !atomeLesen(b->left, faktor, konstante, atome, tiefe + 1))
            return false;
        // Only the right operand of a minus changes its sign; the left one was read above with the
        // unchanged factor.
        const mpq_class f = art == K::minus ? mpq_class(-faktor) : faktor;
        return atomeLesen(b->right, f, konstante, atome, tiefe + 1);
    }
    // A product is opened when one side is a number, a quotient only when the divisor is one. 2/x
    // therefore stays whole and becomes an atom.
    if ((art == K::mal || art == K::geteilt) && b->left != nullptr && b->right != nullptr &&
        (varCount(b->right) == 0 || (art == K::mal && varCount(b->left) == 0))) {
        const bool rechtsZahl = varCount(b->right) == 0;
        const std::optional<mpq_class> q =
            rationalesPolynom::zahlWert(*this, rechtsZahl ? b->right : b->left);
        if (!q || (art == K::geteilt && sgn(*q) == 0))
            return false;
        const mpq_class f = art == K::geteilt ? mpq_class(faktor / *q) : mpq_class(faktor * *q);
        return atomeLesen(rechtsZahl ? b->left : b->right, f, konstante, atome, tiefe + 1);
    }
    // Equal atoms are merged so that x + 2*x counts as one with factor 3. Factors may cancel to 0
    // here; such atoms stay in the vector until the caller removes them.
    for (TSummenAtom& a : atome)
        if (equal(a.knoten, b)) {
            a.faktor += faktor;
            return true;
        }
    atome.push_back({b, faktor});
    return true;
}

// Reads t again with exact numbers and returns the coefficients in the order constant, linear,
// quadratic. The caller's c, b and a serve only to check that t is the same equation and to tell
// which atom is which. Without a clear match, or with nothing gained over the 80-bit values, the
// result is empty.
std::optional<std::vector<mpq_class>> TSolveTermTree::langeSubstitutionsKoeffizienten(
    const TBinTreeNode* t, const TBinTreeNode* X, long double c, long double b, long double a)
{
    if (t == nullptr || X == nullptr || a == 0)
        return std::nullopt;
    mpq_class konstante = 0;
    std::vector<TSummenAtom> atome;
    const bool gelesen = atomeLesen(t, mpq_class(1), konstante, atome, 0);
    resetError();
    if (!gelesen)
        return std::nullopt;
    // Atoms whose factors cancelled must go first, because the number of atoms decides below
    // between a pure square and a full quadratic.
    std::erase_if(atome, [](const TSummenAtom& s) { return sgn(s.faktor) == 0; });
    // the exact numbers the caller's 80-bit values stand for
    const auto passt = loeserRegel::stehtFuer;
    if (!passt(konstante, c))
        return std::nullopt;
    std::optional<std::vector<mpq_class>> k;
    // A single atom means there is no linear term, so it is accepted as the square only if the
    // caller's b is 0 as well.
    if (atome.size() == 1 && b == 0 && passt(atome[0].faktor, a)) {
        k = std::vector<mpq_class>{konstante, mpq_class(0), atome[0].faktor};
    } else if (atome.size() == 2) {
        // which summand is the square: the one that is not X where both
        // orders match the caller's values
        const bool erster = passt(atome[0].faktor, b) && passt(atome[1].faktor, a);
        const bool zweiter = passt(atome[1].faktor, b) && passt(atome[0].faktor, a);
        // The value 2 means undecided. In e^(2*x) + e^x - 3 both factors are 1 and both orders
        // fit, so the comparison with X picks e^x as the linear atom. If neither atom equals X,
        // the value stays 2 and no coefficients are returned.
        std::size_t einfach = 2;
        if (erster && zweiter)
            einfach = equal(atome[0].knoten, X) ? 0 : equal(atome[1].knoten, X) ? 1 : 2;
        else if (erster)
            einfach = 0;
        else if (zweiter)
            einfach = 1;
        if (einfach < 2)
            k = std::vector<mpq_class>{konstante, atome[einfach].faktor, atome[1 - einfach].faktor};
    }
    // If the 80-bit type holds all three coefficients, the ordinary solution already worked with
    // the exact equation and this way would add nothing.
    if (!k || std::all_of(k->begin(), k->end(), vomLoeserGehalten))
        return std::nullopt;
    return k;
}

// Runs Newton's method on X(x) - r from the 80-bit solution x0, with 320 bits and r unrounded. The
// result is the exact fraction of the last iterate. When false is returned, x is untouched and the
// caller keeps x0.
bool TSolveTermTree::ruecksubstitutionVerfeinern(const TBinTreeNode* X, const mpq_class& r,
                                                 long double x0, mpq_class& x)
{
    if (!std::isfinite(x0))
        return false;
    TKugelRechner k(rueckBits);
    const TKugelZahl R = k.zahl(r);
    mpf_class xm(binaerwert(x0), rueckBits);
    // Evaluates X - r at one point and hands back only the centre of the ball. The radius is not
    // used, since the iteration merely searches for the point. The error state is cleared after
    // each evaluation, successful or not.
    auto wert = [&](const mpf_class& stelle, mpf_class& y) {
        TKugelZahl w = k.null();
        TKugelZahl s = k.null();
        s.m = stelle;
        const bool ok = kugelWert(*this, k, X, s, w, 0) && k.minus(w, R);
        resetError();
        if (ok)
            y = w.m;
        return ok;
    };
    const long double einheit = std::numeric_limits<long double>::epsilon();
    mpf_class y(0, rueckBits);
    mpf_class y1(0, rueckBits);
    mpf_class steigung(0, rueckBits);
    // Near a simple solution each step about doubles the correct bits: from 64 to 128, 256 and
    // past 320. Twelve rounds leave ample room, and a start that needs more is given up.
    for (int i = 0; i < 12; ++i) {
        if (!wert(xm, y))
            return false;
        // An exact hit in the first round leaves steigung at 0. The distance check after the loop
        // is then skipped, which is right because xm is still x0.
        if (sgn(y) == 0)
            break;
        // the slope from a central difference far below the step
        mpf_class h(xm, rueckBits);
        h = abs(h);
        if (sgn(h) == 0)
            h = 1;
        // With 320/3 = 106, h is |xm| * 2^(-106), or 2^(-106) at xm = 0. The difference quotient
        // then errs by the order of h^2, about 2^(-212), while the cancellation in y1 - yl still
        // leaves some 214 bits. A much smaller h would lose the slope to cancellation, a larger
        // one to curvature.
        mpf_div_2exp(h.get_mpf_t(), h.get_mpf_t(), rueckBits / 3);
        mpf_class links = xm - h;
        mpf_class rechts = xm + h;
        mpf_class yl(0, rueckBits);
        if (!wert(rechts, y1) || !wert(links, yl))
            return false;
        steigung = (y1 - yl) / (2 * h);
        if (sgn(steigung) == 0)
            return false;
        const mpf_class schritt = y / steigung;
        xm -= schritt;
        // converged: the step is below the last of the 64 bits by far
        mpf_class grenze = abs(xm);
        // The limit is |xm| * 2^(-256), as 320 - 64 = 256.
        mpf_div_2exp(grenze.get_mpf_t(), grenze.get_mpf_t(), rueckBits - 64);
        if (abs(schritt) <= grenze)
            break;
        // The last permitted step was still too large, so the iterate is not taken as a solution.
        if (i == 11)
            return false;
    }
    const mpq_class ergebnis = alsBruch(xm);
    // The 80-bit way solved X = r0 (r rounded): its solution is off by
    // about |r - r0| and the rounding of r over the slope. Beside a point
    // of slope 0 (sin(x) = 1 - 10^(-20)) Newton's steps may run to another
    // solution; the 80-bit one then stays. (The bound only tells whether
    // the steps stayed at the solution the 80-bit way found; it decides no
    // solution.)
    if (sgn(steigung) != 0) {
        const mpq_class r0 = binaerwert(gerundet(r));
        const mpq_class fehler = abs(r - r0) + 16 * mpq_class(binaerwert(einheit)) * abs(r);
        // The first part is the error in r carried over to x by the slope, with a margin of 1000;
        // the second allows for the rounding of x0 itself. For r = 2 and slope 1, fehler is 16 * 2
        // = 32 epsilon, so x may move by 32000 epsilon plus 64 epsilon times |x0|. A flat slope
        // widens the bound accordingly.
        const mpq_class erlaubt = 1000 * fehler / abs(alsBruch(steigung)) +
                                  64 * mpq_class(binaerwert(einheit)) * abs(binaerwert(x0));
        if (abs(ergebnis - binaerwert(x0)) > erlaubt)
            return false;
    }
    x = ergebnis;
    return true;
}

// Solves X = r for one root r and adds the solutions to loesungsListe, recording each in
// rueckLoesungen together with the r it came from. A root the 80-bit type holds is solved in the
// ordinary way; for any other the solutions found are refined afterwards.
void TSolveTermTree::genauZuruecksubstituieren(const TBinTreeNode* X, const mpq_class& r,
                                               bool rational, bool ausgeben)
{
    // u is built from a copy of X, because it is rearranged and deleted here while X stays with
    // the caller and is still needed for the refinement.
    TBinTreeNode* u = knotenBauen(teilbaumKopie(X), "-",
                                  rational ? genauerZahlKnoten(r) : extendKnoten(gerundet(r)));
    if (ausgeben)
        zeile("bzw. " + text(u) + "=0");
    assOrdVer(u);
    const std::string Xt = text(X);
    if (rational && vomLoeserGehalten(r)) {
        // The list already holds solutions of earlier substitutions, so the new ones are found by
        // comparing before and after: {0} and {0, 1.5} give 1.5. set_difference needs both sides
        // sorted. A value that was listed before is not recorded again.
        std::vector<long double> vorher = listenWerte(loesungsListe);
        untersucheGleichung(u, true);
        delete u;
        std::vector<long double> nachher = listenWerte(loesungsListe);
        std::sort(vorher.begin(), vorher.end());
        std::sort(nachher.begin(), nachher.end());
        std::vector<long double> neu;
        std::set_difference(nachher.begin(), nachher.end(), vorher.begin(), vorher.end(),
                            std::back_inserter(neu));
        for (const long double v : neu)
            rueckLoesungen.push_back({Xt, r, true, v, false, {}});
        gleicheRueckWerteTrennen(X);
        return;
    }
    // sin and cos take no value beyond 1 in size, though the 80-bit value
    // of r may be 1 or -1
    const mpq_class r0 = binaerwert(gerundet(r));
    // For r = 1 + 10^(-20) the rounded r0 is 1, and solving with it would yield solutions of
    // sin(x) = 1 that the true equation does not have. When r0 itself lies beyond 1, the ordinary
    // solution sees that without help.
    if (X != nullptr && kind(X) == K::klammerauf && X->left != nullptr &&
        (kindOfFunction(X->left) == TKindOfFunction::sinus ||
         kindOfFunction(X->left) == TKindOfFunction::cosinus) &&
        abs(r) > 1 && abs(r0) <= 1) {
        zeile("Da " + text(X) + " nur Werte von -1 bis 1 annimmt, gibt es keine Lösung");
        delete u;
        return;
    }
    // The earlier solutions are set aside so that the list afterwards holds just those of X = r.
    // Otherwise they would be refined against the wrong r, or a new value could merge with an old
    // one within the tolerance before it is refined.
    const std::unique_ptr<TListe> beiseite(loesungsListe.copy());
    loesungsListe.clear();
    // Entries of genaueLoesungen from this index on were added by the nested solving, which tells
    // them from those of earlier roots.
    const std::size_t genauVorher = genaueLoesungen.size();
    untersucheGleichung(u, true);
    delete u;
    const std::vector<long double> gefunden = listenWerte(loesungsListe);
    std::vector<long double> neu;
    std::vector<std::string> zeilenNeu;
    const std::string x = onlyExistingVar(X);
    for (const long double v : gefunden) {
        bool schonGenau = false;
        for (std::size_t i = genauVorher; i < genaueLoesungen.size(); ++i)
            schonGenau = schonGenau || genaueLoesungen[i].wert == v;
        mpq_class q;
        // A solution the nested solving has already stored with all digits is not refined a second
        // time, and one whose refinement fails keeps its 80-bit value. Both are still recorded,
        // the first with its stored fraction q.
        if (schonGenau || !ruecksubstitutionVerfeinern(X, r, v, q)) {
            neu.push_back(v);
            TRueckLoesung l{Xt, r, rational, v, false, {}};
            for (std::size_t i = genauVorher; i < genaueLoesungen.size() && schonGenau && !l.verfeinert; ++i)
                if (genaueLoesungen[i].wert == v) {
                    l.verfeinert = true;
                    l.q = genaueLoesungen[i].q;
                }
            rueckLoesungen.push_back(l);
            continue;
        }
        // The value returned here, not v, goes into the list, so that list entry and stored
        // fraction can later be matched by comparing wert.
        const long double w = genaueLoesungMerken(q, false);
        neu.push_back(w);
        rueckLoesungen.push_back({Xt, r, rational, w, true, q});
        const std::string T = genauerZahlText(zahlDarstellung, q, false);
        // Only solutions whose written form changes are announced; the others would repeat what
        // the worked steps already show.
        if (T != zahlText(v))
            zeilenNeu.push_back(x + "=" + T);
    }
    if (!zeilenNeu.empty()) {
        zeile("Mit allen Stellen von " + genauerZahlText(zahlDarstellung, r, rational) +
              " ergibt sich genauer:");
        for (const std::string& z : zeilenNeu)
            zeile(z);
    }
    // The list is rebuilt only if a refinement changed a value. An entry that insert refuses still
    // belongs to this code and is deleted.
    if (neu != gefunden) {
        loesungsListe.clear();
        for (const long double w : neu) {
            auto* e = new TExtended(w, loesungsToleranzBei(w));
            if (!loesungsListe.insert(e))
                delete e;
        }
    }
    // The earlier solutions return as copies, since beiseite keeps its own entries and frees them
    // at the end of the function.
    for (int i = 0; i < beiseite->count(); ++i) {
        TBase* e = beiseite->getElemN(i)->copy();
        if (!loesungsListe.insert(e))
            delete e;
    }
    gleicheRueckWerteTrennen(X);
}

// Looks for solutions of X = r and X = r' that the list's tolerance would treat as one, and
// refines those not refined yet. Each entry is handled in its own turn, so the line telling a pair
// apart appears only once both have been refined.
void TSolveTermTree::gleicheRueckWerteTrennen(const TBinTreeNode* X)
{
    if (X == nullptr)
        return;
    const std::string Xt = text(X);
    for (std::size_t i = 0; i < rueckLoesungen.size(); ++i) {
        if (rueckLoesungen[i].verfeinert || rueckLoesungen[i].X != Xt)
            continue;
        // X = r and X = r' (r' other than r) have no solution in common;
        // the list takes values within its tolerance for one
        const long double v = rueckLoesungen[i].wert;
        // The tolerance depends on the value, so the two entries may judge each other differently;
        // equality in either direction is enough to make them partners.
        const TExtended eintrag(v, loesungsToleranzBei(v));
        std::size_t partner = rueckLoesungen.size();
        for (std::size_t j = 0; j < rueckLoesungen.size() && partner == rueckLoesungen.size(); ++j) {
            const TExtended anderer(rueckLoesungen[j].wert, loesungsToleranzBei(rueckLoesungen[j].wert));
            if (j != i && rueckLoesungen[j].X == Xt && rueckLoesungen[j].r != rueckLoesungen[i].r &&
                (eintrag.compare(&anderer) == 0 || anderer.compare(&eintrag) == 0))
                partner = j;
        }
        if (partner == rueckLoesungen.size())
            continue;
        mpq_class q;
        if (!ruecksubstitutionVerfeinern(X, rueckLoesungen[i].r, v, q))
            continue;
        const long double w = genaueLoesungMerken(q, false);
        rueckLoesungen[i].verfeinert = true;
        rueckLoesungen[i].wert = w;
        rueckLoesungen[i].q = q;
        // the worked steps show the two with the digits that tell them apart
        const TRueckLoesung& a = rueckLoesungen[i].r < rueckLoesungen[partner].r ? rueckLoesungen[i]
                                                                                  : rueckLoesungen[partner];
        const TRueckLoesung& b = &a == &rueckLoesungen[i] ? rueckLoesungen[partner] : rueckLoesungen[i];
        // The extra digits are written only when the usual text of both is the same; otherwise the
        // steps already show the difference.
        if (b.verfeinert && a.verfeinert && a.q != b.q && sgn(a.q) != 0 && sgn(b.q) != 0 &&
            zahlText(gerundet(a.q)) == zahlText(gerundet(b.q)))
            for (long n = 16; n <= 60; ++n) {
                const std::string Ta = TTermTree::zahlTextNormal(exakterDezimalText(aufStellenGerundet(a.q, n)));
                const std::string Tb = TTermTree::zahlTextNormal(exakterDezimalText(aufStellenGerundet(b.q, n)));
                if (Ta == Tb)
                    continue;
                const std::string x = onlyExistingVar(X);
                zeile("Die Lösungen von " + Xt + "=" + genauerZahlText(zahlDarstellung, a.r, a.rational) +
                      " und " + Xt + "=" + genauerZahlText(zahlDarstellung, b.r, b.rational) +
                      " unterscheiden sich erst in hinteren Stellen: " + x + "=" + Ta + " und " + x + "=" + Tb);
                break;
            }
        if (w == v)
            continue;
        // the listed value is the refined one's
        for (int k = 0; k < loesungsListe.count(); ++k)
            if (const auto* e = dynamic_cast<const TExtended*>(loesungsListe.getElemN(k));
                e != nullptr && e->getValue() == v) {
                // The entry is found by its exact old value, removed and replaced. The loop must
                // end after that, because the list has changed beneath its index.
                loesungsListe.deleteN(static_cast<TListe::Word>(k));
                auto* neu = new TExtended(w, loesungsToleranzBei(w));
                if (!loesungsListe.insert(neu))
                    delete neu;
                break;
            }
    }
}

// Checks T at the refined value stored for v instead of at v itself. groesse is the size of the
// terms of T and sets the scale for what counts as 0. False means only that no stored value
// confirmed the zero, not that v is no solution.
bool TSolveTermTree::genauerAlsNullstelleBestaetigt(const TBinTreeNode* T, long double v,
                                                     long double groesse)
{
    // Written as a negated comparison, the test also turns away NaN.
    if (T == nullptr || !(groesse > 0) || !std::isfinite(groesse))
        return false;
    for (const TGenaueLoesung& l : genaueLoesungen) {
        if (l.wert != v || l.rational)
            continue;
        TKugelRechner k(rueckBits);
        TKugelZahl w = k.null();
        TKugelZahl s = k.null();
        s.m = mpf_class(l.q, rueckBits);
        const bool ok = kugelWert(*this, k, T, s, w, 0);
        resetError();
        if (!ok)
            continue;
        // 0 to far more digits than the 80-bit check could see: the terms
        // of T at v cancel to 2^(-160) of their size at the refined value
        mpf_class grenze(binaerwert(groesse), rueckBits);
        mpf_div_2exp(grenze.get_mpf_t(), grenze.get_mpf_t(), rueckBits / 2);
        // |centre| + radius bounds the size of T from above, so the whole ball has to lie within
        // the limit, not just its centre.
        if (abs(w.m) + w.r <= grenze)
            return true;
    }
    return false;
}

std::vector<std::string> TSolveTermTree::getrennteLoesungsTexte(TZahlDarstellung darstellung)
{
    std::vector<std::string> texte = loesungsTexte(darstellung);
    // The texts are matched with the list values by index. With differing counts that would pair
    // the wrong ones, so the plain texts are returned.
    const std::vector<long double> werte = listenWerte(loesungsListe);
    if (texte.size() != werte.size())
        return texte;
    // (the digits of a refined value go far beyond the 60 written here)
    constexpr long meisteStellen = 60;
    for (std::size_t i = 0; i < texte.size();) {
        std::size_t j = i + 1;
        while (j < texte.size() && texte[j] == texte[i])
            ++j;
        // a run of texts alike: the refined values listed there, one for
        // each, ascending as loesungsTexte writes them
        std::vector<mpq_class> lauf;
        if (j - i >= 2)
            for (const TGenaueLoesung& l : genaueLoesungen)
                if (!l.rational && sgn(l.q) != 0 && std::find(werte.begin() + static_cast<std::ptrdiff_t>(i),
                                                              werte.begin() + static_cast<std::ptrdiff_t>(j),
                                                              l.wert) != werte.begin() + static_cast<std::ptrdiff_t>(j) &&
                    std::find(lauf.begin(), lauf.end(), l.q) == lauf.end())
                    lauf.push_back(l.q);
        // The refined values replace a run only if there is exactly one for each text. With fewer
        // or more it would be unclear which text belongs to which value.
        if (j - i >= 2 && lauf.size() == j - i) {
            std::sort(lauf.begin(), lauf.end());
            // Looks for the smallest number of digits at which all values of the run differ:
            // 1.00000000000000000001 and 1.00000000000000000002 need n = 21. If 60 digits are not
            // enough, the texts stay as they were.
            for (long n = 16; n <= meisteStellen; ++n) {
                std::vector<std::string> neu;
                for (const mpq_class& q : lauf)
                    neu.push_back(TTermTree::zahlTextNormal(exakterDezimalText(aufStellenGerundet(q, n))));
                // Comparing neighbours is sufficient: the values ascend and rounding keeps their
                // order, so equal texts can only stand side by side.
                if (std::adjacent_find(neu.begin(), neu.end()) == neu.end()) {
                    std::copy(neu.begin(), neu.end(), texte.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
        i = j;
    }
    return texte;
}
