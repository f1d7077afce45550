// Trigonometric and hyperbolic equations: c + a*f(X) = 0 is solved by the
// inverse function, with the second solution of one period or, with an
// interval given, every periodic solution inside it; sums of two angle
// functions of one argument and quadratic mixes of sine and cosine are
// turned into equations of one function first.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using F = TKindOfFunction;
// Long double throughout, because p and q are compared with pi/2 and entered in the solution list
// at that precision.
constexpr long double pi = std::numbers::pi_v<long double>;

// Decides in the solvers below whether a second solution and periods are due: a function for which
// this is true repeats, the others are finished after p, with cosh as the one exception that adds
// -p.
bool istWinkelfunktion(F f)
{
    return f == F::sinus || f == F::cosinus || f == F::tangens || f == F::cotangens;
}

// Serves only the choice of heading in kopfzeile; the arc functions are not periodic, so
// loeseFunktionsgleichung treats them like the hyperbolic ones.
bool istArcusfunktion(F f)
{
    return f == F::arccosinus || f == F::arcsinus || f == F::arctangens || f == F::arccotangens;
}

// The range test of the inverse function: the first of the two lines when
// e lies outside the range of f, else empty.
std::string ausserhalbDesWertebereichs(F f, long double e)
{
    // Here e is the value f(X) must take, not an argument. For 2*sin(X)-3=0 the caller passes e =
    // 1.5, fabs(e) > 1 holds and a text comes back; for e = 0.5 the result is empty and the
    // inverse function may be applied.
    switch (f) {
    case F::sinus:
    case F::cosinus:
        if (std::fabs(e) > 1)
            return "Da Funktionswerte von sinus/cosinus nur im Intervall [-1;1] liegen,";
        break;
    // Both ends belong to the range, since arccos(1) = 0 and arccos(-1) = pi; e equal to either
    // must pass.
    case F::arccosinus:
        if (e < 0 || e > pi)
            return "Da Funktionswerte von arccos nur im Intervall [0;pi] liegen,";
        break;
    case F::arcsinus:
        if (std::fabs(e) > pi / 2)
            return "Da Funktionswerte von arcsin nur im Intervall [-pi/2;pi/2] liegen,";
        break;
    // Unlike arcsin, which reaches pi/2 at 1, arctan only approaches its bounds, so the bound
    // itself is rejected too; tan has a pole there.
    case F::arctangens:
        if (std::fabs(e) >= pi / 2)
            return "Da Funktionswerte von arctan nur im Intervall (-pi/2;pi/2) liegen,";
        break;
    case F::arccotangens:
        // arccot(x) = arctan(1/x) never reaches -pi/2 or pi/2.
        if (std::fabs(e) >= pi / 2 || e == 0)
            return "Da Funktionswerte von arccot nur im Intervall [-pi/2;pi/2] liegen und von 0 "
                   "verschieden sind,";
        break;
    case F::cosinush:
        if (e < 1)
            return "Da Funktionswerte von cosinus hyperbolicus größer oder gleich 1 sind,";
        break;
    case F::tangensh:
        if (std::fabs(e) >= 1)
            return "Da Funktionswerte von tangens hyperbolicus im Intervall (-1;1) liegen,";
        break;
    // The gap includes its ends: coth approaches 1 and -1 without reaching them. Values within it
    // would also make (e+1)/(e-1) zero, negative or a division by zero in the logarithm of the
    // inverse.
    case F::cotangensh:
        if (std::fabs(e) <= 1)
            return "Da Funktionswerte von cotangens hyperbolicus kleiner als -1 oder größer als 1 "
                   "sind,";
        break;
    // Excluding 0 also keeps the later 1/tanh(e) from dividing by zero.
    case F::arcotangensh:
        if (e == 0)
            return "Da Funktionswerte von arcotangens hyperbolicus ungleich 0 sind,";
        break;
    default: break;
    }
    return {};
}

} // namespace

// Solves f(X) = e for X: p receives the principal value, q a second one where the function has it,
// else 0. Both are long double references with q first, so exchanged arguments compile without
// complaint. After false, p and q must not be used; a value outside the range or a result that is
// not finite has then already set the error and erledigt, whereas a function without a case
// returns false with neither set.
bool TSolveTermTree::umkehrfunktionAnwenden(const TBinTreeNode* X, F f, long double& q,
                                            long double& p, long double e)
{
    const std::string grenze = ausserhalbDesWertebereichs(f, e);
    if (!grenze.empty()) {
        zeile(grenze);
        zeile("existiert keine Lösung");
        solveFehlerSetzen(fehlerNichtLoesbar);
        erledigt = true;
        return false;
    }
    std::string name;
    // Functions with a single inverse value leave q at 0, which keeps the finiteness test below
    // from reading an unset number.
    q = 0;
    switch (f) {
    case F::sinus:
        p = std::asin(e);
        // In general the second angle is pi-p: e = 0.5 gives p = pi/6 and q = 5*pi/6. For e = 1
        // both would be pi/2, so q moves one period down, pi/2 - 2*pi = -3*pi/2, and remains a
        // different solution.
        q = p == pi / 2 ? -3 * pi / 2 : pi - p;
        name = "arcsin(";
        break;
    case F::cosinus:
        // atan2 of the sine and the cosine gives the angle in [0;pi]: e = 0.5 leads to
        // atan2(0.866, 0.5) = pi/3. The product (1+e)*(1-e) avoids the cancellation that 1-e*e
        // suffers when e is close to 1 or -1.
        p = std::atan2(std::sqrt((1 + e) * (1 - e)), e);
        // The cosine is even, hence -p. At p = 0 that would repeat p, so the neighbour one full
        // period on is taken.
        q = p == 0 ? 2 * pi : -p;
        name = "arccos(";
        break;
    case F::tangens:
        p = std::atan(e);
        q = p + pi;
        name = "arctan(";
        break;
    case F::cotangens:
        // cot(X) = 0 has no finite reciprocal to hand to atan, so its angle pi/2 is set directly.
        p = e == 0 ? pi / 2 : std::atan(1 / e);
        q = p + pi;
        name = "arccot(";
        break;
    case F::arccosinus: p = std::cos(e); name = "cos("; break;
    case F::arcsinus: p = std::sin(e); name = "sin("; break;
    case F::arctangens: p = std::tan(e); name = "tan("; break;
    case F::arccotangens: p = 1 / std::tan(e); name = "cot("; break;
    case F::sinush: p = std::log(e + std::sqrt(e * e + 1)); name = "arsinh("; break;
    case F::cosinush:
        // The product (e+1)*sqrt((e-1)/(e+1)) equals sqrt(e*e-1) for e >= 1, without forming the
        // square of e. The range test has ruled out smaller e; e = 1 gives log(1) = 0, and then p
        // and q coincide.
        p = std::log(e + (e + 1) * std::sqrt((e - 1) / (e + 1)));
        q = -p;
        name = "arcosh(";
        break;
    case F::tangensh:
        p = e == 1 ? HUGE_VALL : e == -1 ? -HUGE_VALL : 0.5L * std::log((1 + e) / (1 - e));
        name = "artanh(";
        break;
    case F::cotangensh:
        p = e == 1 ? HUGE_VALL : e == -1 ? -HUGE_VALL : 0.5L * std::log((e + 1) / (e - 1));
        name = "arcoth(";
        break;
    case F::arsinush: p = std::sinh(e); name = "sinh("; break;
    case F::arcosinush: p = std::cosh(e); name = "cosh("; break;
    case F::artangensh: p = std::tanh(e); name = "tanh("; break;
    case F::arcotangensh: p = 1 / std::tanh(e); name = "coth("; break;
    default: return false;
    }
    // Catches values that overflow, such as sinh of a very large e. The equation counts as not
    // solvable then, and no infinite number gets into the solution list.
    if (!std::isfinite(p) || !std::isfinite(q)) {
        solveFehlerSetzen(fehlerNichtLoesbar);
        erledigt = true;
        return false;
    }
    if (!noError())
        return false;
    const std::string Xt = text(X);
    zeile("Anwendung der Umkehrfunktion: " + Xt + "=" + name + zahlText(e) + ")");
    zeile("bzw. " + Xt + "=" + zahlText(p) + " (1. Möglichkeit)");
    return true;
}

namespace {

// The list owns x only when insert accepts it; a refused entry has to be freed here.
void einfuegen(TSortListe& liste, long double w, long double toleranz)
{
    auto* x = new TExtended(w, toleranz);
    if (!liste.insert(x))
        delete x;
}

std::string kopfzeile(F f)
{
    return istWinkelfunktion(f) || istArcusfunktion(f)
               ? "Die evtl. umgeformte trigonometrische Gleichung lautet: "
               : "Die evtl. umgeformte hyperbolische Gleichung lautet: ";
}

} // namespace

// Solves c + a*f(X) = 0 where the values of X go into the list directly as solutions, so X must be
// the variable itself; a larger term goes through loeseFunktionsgleichungMitTerm. a must not be 0.
// Example: 1-2*sin(x)=0 has c = 1, a = -2, so e = 0.5 and, without an interval, pi/6 and 5*pi/6
// are entered.
void TSolveTermTree::loeseFunktionsgleichung(const TBinTreeNode* T, const TBinTreeNode* X, F f,
                                             long double c, long double a)
{
    zeile(kopfzeile(f) + text(T) + "=0");
    long double p = 0, q = 0;
    if (!umkehrfunktionAnwenden(X, f, q, p, -c / a))
        return;
    if (!istWinkelfunktion(f)) {
        einfuegen(loesungsListe, p, loesungsToleranzBei(p));
        // For cosh(X) = 1 the two values are both 0, and there is no second solution to announce.
        if (f == F::cosinush && p != 0) {
            zeile("Es existiert eine weitere Lösung: " + zahlText(q));
            einfuegen(loesungsListe, q, loesungsToleranzBei(q));
        }
    } else if (intervallLoesung) {
        const std::unique_ptr<TBinTreeNode> x(teilbaumKopie(X));
        // With an interval p and q only name the two families; neither is entered by itself, since
        // it may lie outside the interval.
        periodischeFamilienErgaenzen(x.get(), f, p, q);
    } else {
        einfuegen(loesungsListe, p, loesungsToleranzBei(p));
        zeile("Wegen der Periodizität der trigonometrischen Funktion wird noch eine weitere "
              "(benachbarte) Lösung angegeben: " +
              zahlText(q));
        einfuegen(loesungsListe, q, loesungsToleranzBei(q));
    }
    erledigt = true;
}

// Enters the solutions of X = w + k*P in the interval and returns how many of them are new. Values
// already in the list are skipped before copying, so the count fits the word "weitere" in the
// message. The found list keeps its own elements, which is why copies are inserted and a refused
// copy is deleted.
int TSolveTermTree::periodischeLoesungenEinfuegen(const TBinTreeNode* X, F f, long double w)
{
    // Sine and cosine repeat after 2*pi, tangent and cotangent already after pi. With 2*pi for the
    // latter, every other solution would be lost.
    const long double P = f == F::sinus || f == F::cosinus ? 2 * pi : pi;
    const std::unique_ptr<TListe> liste(periodischeLoesungenImIntervall(X, P, w));
    int anzahl = 0;
    for (int i = 0; i < liste->count(); ++i) {
        if (loesungsListe.findElem(liste->getElemN(i)) != nullptr)
            continue;
        TBase* k = liste->getElemN(i)->copy();
        if (loesungsListe.insert(k))
            ++anzahl;
        else
            delete k;
    }
    return anzahl;
}

// Writes the result of periodischeLoesungenEinfuegen: a plain count when X has no pole in the
// interval, otherwise the statement that there are infinitely many solutions and how many of them
// are listed. It also records the poles in haeufungsStellen, which loeseFunktionsgleichungMitTerm
// consults before it calls an equation unsolvable.
void TSolveTermTree::periodischeLoesungenMelden(int anzahl, const std::string& familie,
                                                const TBinTreeNode* X, const std::string& bereich)
{
    // About a pole of X, X passes through endlessly many periods: no count
    // of the solutions found is the number of all (and where the search
    // found none near it, they are there nevertheless).
    const std::vector<long double> pole = polstellenImIntervall(X);
    const auto bekannt = [&](long double x0) {
        return std::find(haeufungsStellen.begin(), haeufungsStellen.end(), x0) !=
               haeufungsStellen.end();
    };
    // Without poles all_of is true, so zero new solutions give no message. Poles already recorded
    // are not reported again unless new solutions were found; this keeps the second family of an
    // equation silent when it adds nothing.
    if (anzahl <= 0 && std::all_of(pole.begin(), pole.end(), bekannt))
        return;
    // A search that gave up found only some of them: no count is stated
    // (the solve says so at its end).
    if (pole.empty() && periodenSucheAbgebrochen)
        return;
    if (!bereich.empty())
        zeile(bereich);
    zeile("Wegen der Periodizität der trigonometrischen Funktion gibt es im Intervall");
    const std::string intervall =
        "[" + termZahlText(intervallLinks) + ";" + termZahlText(intervallRechts) + "] ";
    if (pole.empty()) {
        zeile(intervall +
              (anzahl == 1 ? std::string("eine weitere Lösung")
                           : allgemeinerZahlText(static_cast<long double>(anzahl)) +
                                 " weitere Lösungen") +
              familie);
        return;
    }
    // Recording must come after the early return above: entered sooner, each pole would count as
    // known and its first report would be dropped.
    for (const long double x0 : pole)
        if (!bekannt(x0))
            haeufungsStellen.push_back(x0);
    std::sort(haeufungsStellen.begin(), haeufungsStellen.end());
    const std::string stellen = stellenText(pole);
    // The text lists the poles of this X only, while haeufungsStellen may also hold those of
    // earlier calls. "weitere" is left out when no solution was found in this search.
    zeile(intervall + (anzahl > 0 ? "unendlich viele weitere Lösungen" : "unendlich viele Lösungen") +
          familie + ": sie häufen sich bei " +
          stellen + ", da der Betrag von " + text(X) + " dort über alle Grenzen wächst");
    if (anzahl > 0)
        zeile(anzahl == 1 ? std::string("Angegeben ist eine davon")
                          : "Angegeben sind " +
                                allgemeinerZahlText(static_cast<long double>(anzahl)) + " davon");
}

std::string TSolveTermTree::stellenText(const std::vector<long double>& stellen) const
{
    std::string t;
    for (std::size_t i = 0; i < stellen.size(); ++i) {
        // Joins the last two places with "und" and the earlier ones with commas, as in "x=1, x=2
        // und x=3". An empty vector gives an empty text.
        if (i > 0)
            t += i + 1 == stellen.size() ? " und " : ", ";
        t += std::string(1, loesungsVariable != '\0' ? loesungsVariable : 'x') + "=" +
             zahlText(stellen[i]);
    }
    return t;
}

// Insertion has to run first, because both the count and the current periodenWerteZeile are read
// after it.
void TSolveTermTree::periodischeLoesungenErgaenzen(const TBinTreeNode* X, F f, long double w)
{
    const int anzahl = periodischeLoesungenEinfuegen(X, f, w);
    periodischeLoesungenMelden(anzahl, {}, X, periodenWerteZeile);
}

// Handles the families X = p + k*P and X = q + k*P together. Both are inserted before either is
// reported, since the suffix naming the family is needed only when both contributed. Where p and q
// are a whole period apart, as pi/2 and -3*pi/2 for sin(X) = 1, the second family repeats the
// values of the first, and those already listed are not counted twice.
void TSolveTermTree::periodischeFamilienErgaenzen(const TBinTreeNode* X, F f, long double p,
                                                  long double q)
{
    // Two lines of the same words one after the other would not tell which
    // family each counts.
    const int ausP = periodischeLoesungenEinfuegen(X, f, p);
    const std::string bereichP = periodenWerteZeile;
    // Cleared so that the range line of p is not printed again for q when the second insertion is
    // skipped after an error or writes no line of its own.
    periodenWerteZeile.clear();
    const int ausQ = noError() ? periodischeLoesungenEinfuegen(X, f, q) : 0;
    const std::string bereichQ = periodenWerteZeile;
    const bool beide = ausP > 0 && ausQ > 0;
    const auto familie = [&](long double w) {
        return beide ? " (zu " + text(X) + "=" + zahlText(w) + ")" : std::string();
    };
    periodischeLoesungenMelden(ausP, familie(p), X, bereichP);
    periodischeLoesungenMelden(ausQ, familie(q), X, bereichQ);
}

// Solves c + a*f(X) = 0 for a whole term X: each inverse value r turns into the equation X - r =
// 0, which goes back to untersucheGleichung. For sin(2*x) = 0.5 these are 2*x-pi/6=0 and
// 2*x-5*pi/6=0. The periods are then added by way of X, not by adding 2*pi to x, because here they
// lie only pi apart in x.
void TSolveTermTree::loeseFunktionsgleichungMitTerm(const TBinTreeNode* T, const TBinTreeNode* X,
                                                    F f, long double c, long double a)
{
    // E is for display only; the value that is solved for is the -c/a passed on below.
    std::string E;
    if (c == 0)
        E = text(T) + "=0";
    else if (T->right != nullptr && kind(T->right) == TKindOfToken::mal)
        E = text(T->right->right) + "=" + termZahlText(-c / a);
    else
        E = text(T->right) + "=" + termZahlText(-c);
    zeile(kopfzeile(f) + E);
    long double p = 0, q = 0;
    if (!umkehrfunktionAnwenden(X, f, q, p, -c / a))
        return;
    const int moeglichkeiten = f == F::sinus || f == F::cosinus || f == F::cosinush ? 2 : 1;
    // tan and cot have one possibility; where X = p has no solution (1/x = 0)
    // the neighbouring X = p + pi is examined instead, else a family of
    // solutions would be reported as none.
    const bool nachbarFalls = f == F::tangens || f == F::cotangens;
    // Without an interval the two bounds are borrowed further down for the span of the solutions,
    // so the values found here must be put back before the function ends.
    const long double altLinks = intervallLinks;
    const long double altRechts = intervallRechts;
    long double r = p;
    // X = r without a solution ends neither this possibility's periods nor
    // the other possibility; only when none gives a solution is the
    // equation not solvable.
    const int vorherAnzahl = loesungsListe.count();
    const std::size_t vorherHaeufungen = haeufungsStellen.size();
    bool nichtLoesbar = false;
    for (int i = 1; i <= (nachbarFalls ? 2 : moeglichkeiten) && noError(); ++i) {
        // cosh(X) = 1 gives p = q = 0; a second round would solve the same equation again.
        if (i == 2 && f == F::cosinush && loeserRegel::gleich(q, p))
            break;
        // With an interval the periods of X = p cover those of X = p + pi.
        if (i == 2 && nachbarFalls && (intervallLoesung || loesungsListe.count() > vorherAnzahl))
            break;
        const std::unique_ptr<TBinTreeNode> N(teilbaumKopie(X));
        TBinTreeNode* u = teilbaumKopie(X);
        // For r = 0 the term X is already the left side, and a subtraction would only add a step.
        if (r != 0) {
            u = knotenBauen(u, "-", extendKnoten(r));
            vereinfachen(u);
        }
        if (i == 2) {
            if (istWinkelfunktion(f)) {
                zeile("Wegen der Periodizität der trigonometrischen Funktion wird eine weitere ");
                zeile("Möglichkeit untersucht: " + text(X) + "=" + zahlText(r) +
                      " (2. Möglichkeit)");
            } else {
                zeile("Es gibt eine 2. Möglichkeit: " + text(u) + "=0");
            }
        }
        {
            // With an interval, solutions of X = r outside it are no
            // solutions asked for.
            const std::unique_ptr<TListe> vorher(loesungsListe.copy());
            // The call takes u by reference and may replace the tree or leave it null, so u is a
            // plain pointer and is deleted only afterwards. The call also resets erledigt and the
            // errors.
            untersucheGleichung(u, true);
            if (intervallLoesung)
                ausserhalbDesIntervallsEntfernen(*vorher);
        }
        // Only "not solvable" is forgiven, and only when the base class reports no error of its
        // own. It is noted and cleared because the loop condition and the period search both
        // depend on noError(); any other error ends the loop.
        if (solveTermTreeError.number == fehlerNichtLoesbar && TSimpTermTree::noError()) {
            nichtLoesbar = true;
            solveTermTreeError = TError{};
        }
        if (istWinkelfunktion(f) && intervallLoesung)
            periodischeLoesungenErgaenzen(N.get(), f, r);
        delete u;
        r = q;
    }
    // Without an interval the families X = p + kP and X = q + kP fill the
    // span of the solutions found, decided once both base solutions are
    // known: X = p alone may have none (1/x = 0) or lie inside the span the
    // other one widens.
    if (istWinkelfunktion(f) && !intervallLoesung && noError() && loesungsListe.count() > 1) {
        // The first and last entries of the sorted list are its smallest and largest solution, and
        // they serve as interval bounds for the period search. The casts rely on the entries being
        // TExtended.
        intervallLinks = static_cast<const TExtended*>(loesungsListe.getElemN(0))->getValue();
        intervallRechts = static_cast<const TExtended*>(
                              loesungsListe.getElemN(loesungsListe.count() - 1))
                              ->getValue();
        const std::unique_ptr<TBinTreeNode> N(teilbaumKopie(X));
        if (moeglichkeiten == 2)
            periodischeFamilienErgaenzen(N.get(), f, p, q);
        else
            periodischeLoesungenErgaenzen(N.get(), f, p);
    }
    // Restored even when an error left the span unused; a real interval was never changed.
    if (!intervallLoesung) {
        intervallLinks = altLinks;
        intervallRechts = altRechts;
    }
    // (solutions that pile up at a pole are there, found or not)
    if (nichtLoesbar && noError() && loesungsListe.count() == vorherAnzahl &&
        haeufungsStellen.size() == vorherHaeufungen)
        solveFehlerSetzen(fehlerNichtLoesbar);
    // The nested calls of untersucheGleichung reset erledigt, so it can be set only once they are
    // done.
    erledigt = true;
}

// Removes what the last solve added outside the closed interval, but keeps entries found in
// vorher: those belong to equations solved before and are not this caller's to judge.
void TSolveTermTree::ausserhalbDesIntervallsEntfernen(TListe& vorher)
{
    // Runs from the end so that a deletion does not shift the indices still to be visited.
    for (int i = loesungsListe.count() - 1; i >= 0; --i) {
        const TBase* x = loesungsListe.getElemN(i);
        const long double w = static_cast<const TExtended*>(x)->getValue();
        if ((w >= intervallLinks && w <= intervallRechts) || vorher.findElem(x) != nullptr)
            continue;
        loesungsListe.gotoN(i);
        loesungsListe.deleteElem();
    }
}

// ---------------------------------------------------------------------------
// Two functions of one argument
// ---------------------------------------------------------------------------

void TSolveTermTree::gleichungstextLoesen(const std::string& gleichung, bool vorherVereinfachen)
{
    // The helper only parses the text, with an option set of its own. The equation is solved by
    // this object, so solutions, lines and errors arrive here and not in hilf.
    TOption lokal;
    TSolveTermTree hilf(gleichung, lokal);
    hilf.build();
    if (!hilf.noError() || hilf.root == nullptr) {
        solveFehlerSetzen(fehlerNichtLoesbar);
        return;
    }
    if (vorherVereinfachen) {
        hilf.vereinfachen(hilf.root);
        zeile(hilf.getterm(hilf.root, zahlDarstellung) + "=0");
    }
    // A copy, because hilf owns its tree while untersucheGleichung may replace the one it is
    // given.
    TBinTreeNode* t = teilbaumKopie(hilf.root);
    untersucheGleichung(t, true);
    delete t;
}

// Solves c + b*g(Y) + a*g(Y)^2 = 0. The text and the three numbers must describe the same
// equation, as only the numbers enter the solution; a text that cannot be parsed merely costs the
// displayed line.
void TSolveTermTree::quadratischInFunktionLoesen(const std::string& gleichung, F g,
                                                 const TBinTreeNode* Y, long double c,
                                                 long double b, long double a)
{
    // The line shows the equation as the simplifier writes it; it is solved
    // as a quadratic in g(Y), whatever the simplifier would make of g.
    TOption lokal;
    TSolveTermTree hilf(gleichung, lokal);
    hilf.build();
    if (hilf.noError() && hilf.root != nullptr) {
        hilf.vereinfachen(hilf.root);
        zeile(hilf.getterm(hilf.root, zahlDarstellung) + "=0");
    }
    const std::unique_ptr<TBinTreeNode> X(aufrufBauen(g, teilbaumKopie(Y)));
    loeseQuadratischMitSubstitution(X.get(), X.get(), c, b, a);
}

namespace {

// Only meant for the four angle functions: whatever is not sine, cosine or tangent is named "cot".
std::string funktionsName(F f)
{
    switch (f) {
    case F::sinus: return "sin";
    case F::cosinus: return "cos";
    case F::tangens: return "tan";
    default: return "cot";
    }
}

} // namespace

// Solves a1*f(Y) + a2*g(Y) + c0 = 0 by reducing it to equations in one function. The methods
// divide by a1 or a2, so neither may be 0. f and g must come in the order sinus, cosinus, tangens,
// cotangens, since a reversed pair matches no branch and ends as "no method".
void TSolveTermTree::loeseZweiFunktionen(const TBinTreeNode* Yn, F f, F g, long double a1,
                                         long double a2, long double c0)
{
    // Y also enters the equations solved below.
    const std::string Y = formText(Yn);
    // For texts that are parsed again: these numbers are always written as decimals, while
    // zahlText is used for the lines shown.
    auto dezimal = [](long double x) { return zahlToStr(TZahlDarstellung::alsDezimalZahl, x); };
    const std::string S = "sqrt(1-sin(" + Y + ")^2)";
    const bool ohneKonstante = c0 == 0;
    // From a1*sin + a2*cos + c0 = 0 follows cos = k*sin + d with k = -a1/a2 and d = -c0/a2.
    // Squaring and replacing cos^2 by 1-sin^2 gives (k^2+1)*sin^2 + 2*d*k*sin + d^2-1 = 0. For
    // sin+cos-1=0, k = -1 and d = 1, which leaves 2*sin^2-2*sin=0, so the sine is 0 or 1.
    auto methodeAB = [&](bool mitKonstante) {
        if (!loeserRegel::gleich(-a2, 1))
            zeile("Die Gleichung wird durch " + zahlText(-a2) + " dividiert");
        zeile("cos(" + Y + ") wird durch " + S + " ersetzt und die Gleichung wird umgeformt");
        const long double k = a1 / (-a2);
        if (!mitKonstante) {
            if (k == 1)
                zeile("sin(" + Y + ")=" + S);
            else if (k == -1)
                zeile("-sin(" + Y + ")=" + S);
            else
                zeile(zahlText(k) + "sin(" + Y + ")=" + S);
            zeile("Beide Seiten werden quadriert und");
            zeile("sin(" + Y + ")^2 wird auf beiden Seiten addiert:");
            const long double m = a1 * a1 / (a2 * a2) + 1;
            zeile(zahlText(m) + "*sin(" + Y + ")^2=1");
            gleichungstextLoesen("-1+" + dezimal(m) + "*sin(" + Y + ")^2", false);
        } else {
            const long double d = c0 / (-a2);
            // The cases only shape the displayed line: a factor of 1 or -1 is not written out, and
            // a negative k brings its own minus sign.
            if (k == 1)
                zeile(zahlText(d) + "+sin(" + Y + ")=" + S);
            else if (k == -1)
                zeile(zahlText(d) + "-sin(" + Y + ")=" + S);
            else if (k >= 0)
                zeile(zahlText(d) + "+" + zahlText(k) + "sin(" + Y + ")=" + S);
            else
                zeile(zahlText(d) + zahlText(k) + "sin(" + Y + ")=" + S);
            zeile("Beide Seiten werden quadriert und");
            zeile("1-sin(" + Y + ")^2 wird auf beiden Seiten subtrahiert:");
            // Switched off for this solve alone and put back afterwards, so that the equation
            // stays a quadratic in the sine and the caller's setting survives.
            const bool pythagoras = option.trigPythagorasAnwenden;
            option.trigPythagorasAnwenden = false;
            quadratischInFunktionLoesen(dezimal(d * d - 1) + "+(" + dezimal(2 * d * k) +
                                            ")*sin(" + Y + ")+(" + dezimal(k * k + 1) + ")*sin(" +
                                            Y + ")^2",
                                        F::sinus, Yn, d * d - 1, 2 * d * k, k * k + 1);
            option.trigPythagorasAnwenden = pythagoras;
        }
        // Squaring can add roots: sin-cos=0 becomes sin^2 = 1/2, which 3*pi/4 also meets although
        // sine and cosine differ in sign there. The flag records that this step was taken.
        quadriert = true;
    };
    // With Q = F1/F2 the equation a1*F1 + a2*F1/F2 = 0 has the factor F1, leaving F1 = 0 or F2 =
    // -a2/a1. For 2*sin-tan=0 this means sin = 0 or cos = 0.5.
    auto methodeC = [&](const std::string& Q, const std::string& F1, const std::string& F2) {
        if (!loeserRegel::gleich(a1, 1))
            zeile("Die Gleichung wird durch " + zahlText(a1) + " dividiert");
        zeile(Q + "(" + Y + ") wird durch " + F1 + "(" + Y + ")/" + F2 + "(" + Y +
              ") ersetzt und die Gleichung wird umgeformt");
        const long double k = -a2 / a1;
        zeile("Nach Umformung folgt: " + F2 + "(" + Y + ")=" + zahlText(k) + " oder " + F1 + "(" +
              Y + ")=0");
        if (std::fabs(k) > 1) {
            zeile("Da die " + std::string(F2 == "cos" ? "Cosinuswerte" : "Sinuswerte") +
                  " zwischen -1 und 1 liegen, ist die erste Gleichung nicht lösbar");
            zeile("Daher wird nur die 2. Gleichung untersucht");
        } else if (std::fabs(k) == 1) {
            // Where F2 is 1 or -1, F1 is 0 by sin^2+cos^2=1, so solving the first equation too
            // would only repeat solutions.
            zeile("Da aus der 1. Gleichung die 2. Gleichung folgt, wird die 2. Gleichung "
                  "untersucht");
        } else {
            gleichungstextLoesen(dezimal(k) + "-" + F2 + "(" + Y + ")", false);
            zeile("Lösung der 2. Gleichung " + F1 + "(" + Y + ")=0");
        }
        gleichungstextLoesen(F1 + "(" + Y + ")", false);
    };
    // With Q = F2/F1, multiplying by F1 and replacing F1^2 by 1-F2^2 gives F2^2 + k*F2 - 1 = 0, k
    // = -a2/a1. For sin-cot=0, k = 1 and cos^2+cos-1=0. The multiplication adds no solution: where
    // F1 is 0, F2 is 1 or -1 and the left side is k or -k, not 0.
    auto methodeD = [&](const std::string& Q, const std::string& F1, const std::string& F2) {
        if (!loeserRegel::gleich(a1, 1))
            zeile("Die Gleichung wird durch " + zahlText(a1) + " dividiert");
        zeile(Q + "(" + Y + ") wird durch " + F2 + "(" + Y + ")/" + F1 + "(" + Y + ") ersetzt");
        zeile("Nach Multiplikation mit " + F1 + "(" + Y + ") und Ersetzen von " + F1 + "(" + Y +
              ")^2 durch");
        zeile("1-" + F2 + "(" + Y + ")^2 folgt: ");
        const long double k = -a2 / a1;
        const std::string G2 = F2 + "(" + Y + ")";
        const F g2 = F2 == "cos" ? F::cosinus : F::sinus;
        if (k == 1) {
            zeile(G2 + "^2+" + G2 + "-1=0");
        } else if (k >= 0) {
            zeile(G2 + "^2+" + zahlText(k) + G2 + "-1=0");
        } else if (k == -1) {
            zeile(G2 + "^2-" + G2 + "-1=0");
        } else {
            zeile(G2 + "^2" + zahlText(k) + G2 + "-1=0");
        }
        const bool pythagoras = option.trigPythagorasAnwenden;
        option.trigPythagorasAnwenden = false;
        {
            const std::unique_ptr<TBinTreeNode> X(aufrufBauen(g2, teilbaumKopie(Yn)));
            loeseQuadratischMitSubstitution(X.get(), X.get(), -1, k, 1);
        }
        option.trigPythagorasAnwenden = pythagoras;
    };
    auto tanCotKopf = [&]() {
        if (!loeserRegel::gleich(a1, 1))
            zeile("Die Gleichung wird durch " + zahlText(a1) + " dividiert");
        zeile("und cot(" + Y + ") durch 1/tan(" + Y + ") ersetzt");
    };

    // The mixed pairs of sine or cosine with tangent or cotangent are solved only without a
    // constant; with one they fall through to the last branch. Sine with cosine and tangent with
    // cotangent have a method for both cases.
    if (f == F::sinus && g == F::cosinus) {
        methodeAB(!loeserRegel::koeffizientNull(c0));
    } else if (f == F::sinus && g == F::tangens && ohneKonstante) {
        methodeC("tan", "sin", "cos");
    } else if (f == F::cosinus && g == F::cotangens && ohneKonstante) {
        methodeC("cot", "cos", "sin");
    } else if (f == F::sinus && g == F::cotangens && ohneKonstante) {
        methodeD("cot", "sin", "cos");
    } else if (f == F::cosinus && g == F::tangens && ohneKonstante) {
        methodeD("tan", "cos", "sin");
    } else if (f == F::tangens && g == F::cotangens && loeserRegel::koeffizientNull(c0)) {
        tanCotKopf();
        // Multiplying a1*tan + a2/tan = 0 by tan/a1 gives tan^2 = -a2/a1; tan-3*cot=0 leads to
        // tan^2 = 3.
        const long double k = -a2 / a1;
        zeile("Nach Umformung folgt: tan(" + Y + ")^2=" + zahlText(k));
        if (k >= 0)
            gleichungstextLoesen(dezimal(-k) + "+tan(" + Y + ")^2", false);
        else
            zeile("Da ein Quadrat nicht negativ sein kann, gibt es keine Lösung");
    } else if (f == F::tangens && g == F::cotangens) {
        tanCotKopf();
        // With a constant the same multiplication by tan/a1 yields tan^2 + (c0/a1)*tan + a2/a1 =
        // 0, whose coefficients are passed lowest power first.
        quadratischInFunktionLoesen(dezimal(a2 / a1) + "+(" + dezimal(c0 / a1) + "*tan(" + Y +
                                        "))+tan(" + Y + ")^2",
                                    F::tangens, Yn, a2 / a1, c0 / a1, 1);
    } else {
        // No method for this pair: said so, not an empty solution set.
        zeile("Für die Gleichung mit " + funktionsName(f) + "(" + Y + ") und " + funktionsName(g) +
              "(" + Y + ") gibt es in diesem Programm kein Lösungsverfahren");
        solveFehlerSetzen(fehlerKeinVerfahren);
    }
    // Set last, since the equations solved on the way reset it.
    erledigt = true;
}

// Solves c + b*g(Y) + a*f(Y)^2 = 0, where f is sine or cosine and g the other one. Replacing f^2
// by 1-g^2 gives (c+a) + b*g - a*g^2 = 0. For 2*sin^2+3*cos-3=0 the new coefficients are -1, 3 and
// -2, so the cosine is 1 or 0.5.
void TSolveTermTree::loeseSinCosQuadratisch(const TBinTreeNode* T, const TBinTreeNode* Y, F f,
                                            long double c, long double b, long double a)
{
    const F g = f == F::sinus ? F::cosinus : F::sinus;
    const std::string Yt = text(Y);
    zeile(funktionsName(f) + "(" + Yt + ")^2 wird ersetzt durch 1-" + funktionsName(g) + "(" + Yt +
          ")^2");
    const std::unique_ptr<TBinTreeNode> G(aufrufBauen(g, teilbaumKopie(Y)));
    loeseQuadratischMitSubstitution(T, G.get(), c + a, b, -a);
    erledigt = true;
}
