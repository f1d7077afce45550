/*
 * Computes sin, cos, tan and cot of constant arguments from the argument's exact rational value
 * instead of its rounded one. A recursive walk turns the argument's subtree into a fraction or
 * gives up; the fraction then goes to ball arithmetic, whose precision rises until the rounded
 * result is certain. Results are remembered per thread, and both public ways to a function value
 * share that memory. Limits on depth, exponent and bit length bound the work.
 */
#include "core/winkelKonstante.h"

#include "core/exakteZahl.h"
#include "core/kugelZahl.h"
#include "core/termclss_intern.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>
#include <utility>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;

// The bounds of the exact walk: the bits of a numerator or denominator,
// and the amount of a whole exponent (a larger one is not read exactly).
constexpr std::size_t maxBits = 40000;
constexpr long maxExponent = 20000;

using TGetippt = std::unordered_map<const TBinTreeNode*, std::string>;

// The exact value of a number leaf (see exakterKonstantenWert).
std::optional<mpq_class> blattExakt(const TTermTree& baum, const TBinTreeNode* b, const TGetippt* getippt)
{
    if (TTermTree::ungenauMarkiert(b))
        return std::nullopt;
    // A noted typed text takes precedence over the node's own text and skips the rounding checks
    // below; only the inexact mark comes before it.
    if (getippt != nullptr)
        if (const auto i = getippt->find(b); i != getippt->end())
            return exakterBruch(i->second);
    const std::string& text = TTermTree::knotenText(b);
    const std::optional<mpq_class> q = zahlExakt(text);
    if (!q)
        return std::nullopt;
    // The text counts only if it rounds to the very value the leaf holds; otherwise text and leaf
    // stand for different numbers and neither is taken as exact.
    const long double z = baum.nodeToFloat(b);
    if (!std::isfinite(z) || gerundet(*q) != z)
        return std::nullopt;
    if (binaerwert(z) == *q)
        return q;
    // Reached when the text is not exactly representable in 80 bits. 0,1 has one digit and is
    // accepted as 1/10, while a text of 13 to 15 digits is refused; 12 or 16 digits pass again.
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    if (!TTermTree::dezimalZerlegen(text, negativ, ziffern, exponent) ||
        (ziffern.size() >= 13 && ziffern.size() <= 15))
        return std::nullopt;
    return q;
}

bool zuLang(const mpq_class& q)
{
    return mpz_sizeinbase(q.get_num_mpz_t(), 2) > maxBits || mpz_sizeinbase(q.get_den_mpz_t(), 2) > maxBits;
}

std::optional<mpq_class> exakterWert(const TTermTree& baum, const TBinTreeNode* b, const TGetippt* getippt,
                                     int tiefe)
{
    if (b == nullptr || tiefe > TTermTree::maxTermTiefe)
        return std::nullopt;
    const K art = baum.kind(b);
    if (b->left == nullptr && b->right == nullptr) {
        if (art != K::ganzeZahl && art != K::kommaZahl)
            return std::nullopt;
        return blattExakt(baum, b, getippt);
    }
    switch (art) {
    case K::plus:
    case K::minus:
    case K::mal:
    case K::geteilt:
    case K::hoch: {
        // (a sign: the left operand of + or - missing)
        std::optional<mpq_class> l = b->left == nullptr && (art == K::plus || art == K::minus)
                                         ? std::optional<mpq_class>(0)
                                         : exakterWert(baum, b->left, getippt, tiefe + 1);
        if (!l)
            return std::nullopt;
        const std::optional<mpq_class> r = exakterWert(baum, b->right, getippt, tiefe + 1);
        if (!r)
            return std::nullopt;
        mpq_class q;
        switch (art) {
        case K::plus: q = *l + *r; break;
        case K::minus: q = *l - *r; break;
        case K::mal: q = *l * *r; break;
        case K::geteilt:
            if (*r == 0)
                return std::nullopt;
            q = *l / *r;
            break;
        default: {
            // The range test must precede get_si(), which would silently cut a number that does
            // not fit a long. The denominator test keeps fractional exponents, that is roots, out
            // of the exact walk.
            if (r->get_den() != 1 || abs(r->get_num()) > maxExponent)
                return std::nullopt;
            const long n = r->get_num().get_si();
            // Zero is settled here because a negative power of it would divide by zero: 0^3 gives
            // 0, while 0^0 and 0^(-1) have no value.
            if (*l == 0)
                return n > 0 ? std::optional<mpq_class>(0) : std::nullopt;
            // (the size of the power estimated from its base before it is
            // formed)
            const std::size_t bits = std::max(mpz_sizeinbase(l->get_num_mpz_t(), 2),
                                              mpz_sizeinbase(l->get_den_mpz_t(), 2));
            // The estimate is an upper bound. The base 10 has 4 bits, so 10^10000 gives 40000 and
            // is formed, while 10^10001 gives 40004 and is refused, although the power itself
            // would be shorter.
            if (bits * static_cast<std::size_t>(std::labs(n)) > maxBits)
                return std::nullopt;
            q = bruchHoch(*l, n);
            break;
        }
        }
        // Checked after each operation, so a long chain of products or sums cannot grow step by
        // step beyond the bound.
        if (zuLang(q))
            return std::nullopt;
        return q;
    }
    default:
        return std::nullopt;
    }
}

// f(q) rounded once, from balls of rising precision; nullopt where the
// balls do not tell the rounded value within the bounds of the work.
std::optional<long double> kugelWinkelWert(F art, const mpq_class& q)
{
    // Roughly the number of bits before the binary point of q, and 0 for small amounts. Reducing
    // by multiples of pi uses up about that many leading bits, so they are added to the working
    // precision. For 10^30, with 100 bits over a denominator of 1, this gives 100, and the loop
    // starts at 228 bits.
    const long groesse = std::max(0L, static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
                                          static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2)) + 1);
    const auto g = static_cast<unsigned long>(groesse);
    // Doubling keeps the total cost close to that of the last round. With g = 0 the rounds use
    // 128, 256, 512, 1024, 2048 and 4096 bits.
    for (unsigned long bits = g + 128; bits <= g + 4096; bits *= 2) {
        TKugelRechner rechner(bits);
        TKugelZahl k = rechner.zahl(q);
        bool ok = false;
        switch (art) {
        case F::sinus: ok = rechner.sin(k); break;
        case F::cosinus: ok = rechner.cos(k); break;
        case F::tangens: ok = rechner.tan(k); break;
        case F::cotangens: ok = rechner.cot(k); break;
        default: return std::nullopt;
        }
        long double wert = 0;
        // A value is accepted only when the whole ball rounds to one number; a ball that is still
        // too wide leads to the next precision.
        if (ok && TKugelRechner::gerundetBekannt(k, wert) && std::isfinite(wert))
            return wert;
    }
    return std::nullopt;
}

// The values already computed, by function and exact argument: the walk
// of a tree asks at every point, the compiled form at every compilation.
struct TMerker {
    std::map<std::pair<int, std::string>, std::optional<long double>> werte;
};

std::optional<long double> gemerkterWinkelWert(F art, const mpq_class& q)
{
    // One memory per thread, so lookups and insertions need no lock.
    thread_local TMerker merker;
    const std::pair<int, std::string> schluessel(static_cast<int>(art), q.get_str(16));
    if (const auto it = merker.werte.find(schluessel); it != merker.werte.end())
        return it->second;
    // Emptied as a whole once it holds more than 256 entries, which bounds the memory without
    // tracking the age of entries.
    if (merker.werte.size() > 256)
        merker.werte.clear();
    // A nullopt is stored as well, so an argument the balls could not settle does not run through
    // all precisions again.
    const std::optional<long double> w = kugelWinkelWert(art, q);
    merker.werte.emplace(schluessel, w);
    return w;
}

bool mitVariable(const TTermTree& baum, const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr)
        return false;
    // A subtree that is too deep counts as holding a variable, so konstantesWinkelArgument answers
    // false for it instead of claiming a constant that was not fully examined.
    if (tiefe > termintern::maxWalkTiefe || baum.kind(b) == K::variable)
        return true;
    return mitVariable(baum, b->left, tiefe + 1) || mitVariable(baum, b->right, tiefe + 1);
}

bool istWinkelFunktion(const TTermTree& baum, const TBinTreeNode* b)
{
    if (b == nullptr || b->right == nullptr || baum.kind(b) != K::klammerauf)
        return false;
    const F art = baum.kindOfFunction(b->left);
    return art == F::sinus || art == F::cosinus || art == F::tangens || art == F::cotangens;
}

} // namespace

std::optional<mpq_class> exakterKonstantenWert(const TTermTree& baum, const TBinTreeNode* b, const TGetippt* getippt)
{
    return exakterWert(baum, b, getippt, 0);
}

std::optional<long double> winkelWertGerundet(TKindOfFunction art, const mpq_class& q)
{
    if (sgn(q) == 0 || (art != F::sinus && art != F::cosinus && art != F::tangens && art != F::cotangens))
        return std::nullopt;
    return gemerkterWinkelWert(art, q);
}

bool konstantesWinkelArgument(const TTermTree& baum, const TBinTreeNode* b)
{
    return istWinkelFunktion(baum, b) && !mitVariable(baum, b->right, 0);
}

TWinkelArgument winkelWertKonstant(const TTermTree& baum, const TBinTreeNode* b, long double& wert, int& fehler)
{
    if (!istWinkelFunktion(baum, b))
        return TWinkelArgument::andere;
    const F art = baum.kindOfFunction(b->left);
    // (a variable ends the exact reading as a function does)
    const std::optional<mpq_class> q = exakterWert(baum, b->right, nullptr, 0);
    if (!q)
        return TWinkelArgument::andere;
    // (0: a pole of cot, decided by the rules)
    const mpq_class betrag = abs(*q);
    if (betrag == 0)
        return TWinkelArgument::andere;
    // Up to here the answer andere leaves wert and fehler untouched; from here on both are reset,
    // even if andere still follows.
    fehler = 0;
    wert = 0;
    static const mpq_class bereich = [] {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, 300);
        return mpq_class(p);
    }();
    // (beyond the 80-bit range the rules' overflow stands)
    if (!std::isfinite(gerundet(*q)))
        return TWinkelArgument::andere;
    // The order of the two range tests matters: 10^400 still fits the 80-bit range and gets error
    // 50 here, whereas 10^5000 has already left above as andere.
    if (betrag > bereich) {
        fehler = 50;
        return TWinkelArgument::genau;
    }
    const std::optional<long double> w = gemerkterWinkelWert(art, *q);
    if (!w)
        fehler = fehlerWinkelArgument;
    else
        wert = *w;
    return TWinkelArgument::genau;
}
