/*
 * Chooses between the term as typed and the curve sketch's own tree, and trims a found value to
 * the digits it can support. A purely structural test tells whether a term has a value at every
 * real number. The typed tree and its first two derivatives are handed out from a cache, and a
 * null pointer tells the caller to stay with its own tree. The interval variant adds a sampled
 * comparison on top of that lookup.
 */
#include "calculus/getippteForm.h"

#include "calculus/bestimmteStellen.h"
#include "calculus/diffUnit.h"
#include "core/funktionsWert.h"
#include "core/exakteZahl.h"
#include "symbolic/Inttermclss.h"

#include <cmath>

bool ueberallDefiniert(TTermTree& t, const TBinTreeNode* b)
{
    if (b == nullptr || t.varCount(b) == 0)
        return true;
    if (b->left == nullptr && b->right == nullptr)
        return t.kind(b) == TKindOfToken::variable;
    using K = TKindOfToken;
    switch (t.kind(b)) {
    case K::plus:
    case K::minus:
    case K::mal:
        return ueberallDefiniert(t, b->left) && ueberallDefiniert(t, b->right);
    case K::geteilt:
        return t.varCount(b->right) == 0 && ueberallDefiniert(t, b->left);
    case K::hoch: {
        if (t.varCount(b->left) == 0) {
            // A trial evaluation that may leave an error in t, hence the reset before returning.
            // 2^x passes, while (-2)^x and 0^x do not.
            const long double basis = t.treeValue(b->left, 0);
            const bool positiv = t.noError() && basis > 0;
            t.resetError();
            return positiv && ueberallDefiniert(t, b->right);
        }
        long double n = 0;
        // Only whole exponents from 0 up pass: x^2 does, x^(-1) and x^0,5 do not.
        return t.istZahl(b->right, n) && n >= 0 && n == std::floor(n) && ueberallDefiniert(t, b->left);
    }
    case K::klammerauf: {
        if (b->left == nullptr)
            return ueberallDefiniert(t, b->right);
        using F = TKindOfFunction;
        const F f = t.kindOfFunction(b->left);
        return (f == F::sinus || f == F::cosinus || f == F::sinush || f == F::cosinush || f == F::tangensh ||
                f == F::arctangens) &&
               ueberallDefiniert(t, b->right);
    }
    default:
        return false;
    }
}

TDiffTermTree* TDiffMethoden::getippteForm(int nr)
{
    if (!getippteFormGilt || funktionsTermtree == nullptr || nr < 0 || nr > 2)
        return nullptr;
    TDiffTermTree& f = getippterBaum(*funktionsTermtree);
    // Getting the same tree back means there is no separate typed form.
    if (&f == funktionsTermtree.get())
        return nullptr;
    if (nr == 0)
        return &f;
    const auto i = static_cast<std::size_t>(nr);
    // The flag is kept apart from the pointer, so an empty result is remembered too and not built
    // again.
    if (!getippteFormGebaut[i]) {
        getippteFormen[i] = summandenAbleitung(f, nr);
        getippteFormGebaut[i] = true;
    }
    return getippteFormen[i].get();
}

TDiffTermTree* TDiffMethoden::getippteFormImIntervall(int nr, TDiffTermTree& g, long double li, long double re)
{
    TDiffTermTree* form = getippteForm(nr);
    if (form == nullptr)
        return nullptr;
    // (the 65 only choose which of two terms of the same function the
    // search uses: where the typed one is more than its rounding, both have
    // the same zeros)
    constexpr int teile = 64;
    long double vorige = li;
    bool vorigeRundung = false;
    for (int k = 0; k <= teile; ++k) {
        // The last sample is re itself, since the formula could round past or short of it.
        const long double s = k == teile ? re : li + (re - li) * k / teile;
        const bool rundung = nurRundungBei(*form, s);
        // One rounding-only sample may just be a zero, so two neighbours are required. With li = 0
        // and re = 64, rounding at 3 and 4 rejects the form unless g is also only rounding at
        // both.
        if (rundung && vorigeRundung && !(nurRundungBei(g, vorige) && nurRundungBei(g, s)))
            return nullptr;
        vorige = s;
        vorigeRundung = rundung;
    }
    return form;
}

long double TDiffMethoden::gezeigterWert(const TPunkt& p)
{
    const long double y = p.v.y;
    if (!numerischesIntervall || funktionsTermtree == nullptr || p.art == TPunktArt::SchnittpunktYAchse ||
        y == 0 || !std::isfinite(y))
        return y;
    // the value at the place found as the sketch takes it, and at its
    // neighbouring numbers (a value the sketch took otherwise, as 0 at a
    // zero of a term inside f, keeps its digits)
    const long double x = p.v.x;
    long double hier = 0;
    if (!diskussionsWert(*funktionsTermtree, x, hier) || hier != y)
        return y;
    const mpq_class v = binaerwert(y);
    mpq_class u = 0;
    for (const long double richtung : {-HUGE_VALL, HUGE_VALL}) {
        long double w = 0;
        if (!diskussionsWert(*funktionsTermtree, std::nextafter(x, richtung), w) || !std::isfinite(w))
            return y;
        // Exact fractions keep the subtraction free of new rounding. The larger change counts: for
        // y = 5 with neighbours 4,75 and 5,5, u is 0,5.
        const mpq_class d = abs(mpq_class(binaerwert(w) - v));
        if (d > u)
            u = d;
    }
    return aufBestimmteStellen(v, u);
}
