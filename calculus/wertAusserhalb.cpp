#include "calculus/wertAusserhalb.h"

#include "calculus/bestimmteStellen.h"
#include "calculus/diffUnit.h"
#include "core/funktionsWert.h"
#include "core/termclss.h"
#include "core/Utils.h"
#include "symbolic/Inttermclss.h"
#include "platform/dezimalform.h"
#include "platform/numbertext.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// A value as its sign and the natural logarithm of its amount, with the
// uncertainty of that logarithm; or 0 (null): a factor is 0.
struct TLogWert {
    int vorzeichen = 1;
    long double ln = 0;
    long double unschaerfe = 0;
    bool null = false;
};

// The rounding of a logarithm or an exponent of size l computed in a few
// steps: some units of its last place (2^(-64) of its size), and of the
// value it stands for (a value of the tree carries the rounding of its
// evaluation, a few units of its last place).
long double rundung(long double l)
{
    return 0x1p-58L * (1 + std::fabs(l));
}

std::optional<TLogWert> logWert(TTermTree& t, const TBinTreeNode* b, long double x, int tiefe)
{
    if (b == nullptr || tiefe > 200)
        return std::nullopt;
    const long double v = t.treeValue(b, x);
    const bool ok = t.noError() && std::isfinite(v);
    t.resetError();
    if (ok) {
        // (a factor 0 makes the value 0, which the evaluation calls too
        // small beside a factor beyond the range)
        if (v == 0)
            return TLogWert{1, 0, 0, true};
        if (std::fabs(v) < LDBL_MIN)
            return std::nullopt;
        const long double l = std::log(std::fabs(v));
        return TLogWert{v < 0 ? -1 : 1, l, rundung(l)};
    }
    if (b->left == nullptr && b->right == nullptr)
        return std::nullopt;
    using K = TKindOfToken;
    const K art = t.kind(b);
    if ((art == K::minus || art == K::plus) && b->left == nullptr) {
        std::optional<TLogWert> r = logWert(t, b->right, x, tiefe + 1);
        if (r && art == K::minus)
            r->vorzeichen = -r->vorzeichen;
        return r;
    }
    if (art == K::mal || art == K::geteilt) {
        const std::optional<TLogWert> l = logWert(t, b->left, x, tiefe + 1);
        const std::optional<TLogWert> r = l ? logWert(t, b->right, x, tiefe + 1) : std::nullopt;
        if (!r || (art == K::geteilt && r->null))
            return std::nullopt;
        if (l->null || r->null)
            return TLogWert{1, 0, 0, true};
        return TLogWert{l->vorzeichen * r->vorzeichen, art == K::mal ? l->ln + r->ln : l->ln - r->ln,
                        l->unschaerfe + r->unschaerfe};
    }
    if (art != K::hoch)
        return std::nullopt;
    const long double n = t.treeValue(b->right, x);
    const bool exponentOk = t.noError() && std::isfinite(n);
    t.resetError();
    if (!exponentOk)
        return std::nullopt;
    // e^(u): its logarithm is u
    std::string konstante;
    if (t.istKonstante(b->left, konstante) && konstante == "e")
        return TLogWert{1, n, rundung(n)};
    const std::optional<TLogWert> basis = logWert(t, b->left, x, tiefe + 1);
    if (!basis || (basis->null && !(n > 0)))
        return std::nullopt;
    if (basis->null)
        return basis;
    int vorzeichen = 1;
    if (basis->vorzeichen < 0) {
        // a negative base only with a whole exponent
        if (n != std::floor(n))
            return std::nullopt;
        vorzeichen = std::fmod(n, 2.0L) != 0 ? -1 : 1;
    }
    const long double l = n * basis->ln;
    return TLogWert{vorzeichen, l, std::fabs(n) * basis->unschaerfe + rundung(l)};
}

} // namespace

std::string wertAusserhalbText(TTermTree& t, long double x)
{
    const std::optional<TLogWert> w = logWert(t, t.root, x, 0);
    if (!w)
        return {};
    if (w->null)
        return "0";
    // (a value within the range has a value of the tree: only one beyond
    // it is written here; the power of ten must be a number of the text)
    if (!(w->ln < std::log(LDBL_MIN) || w->ln > std::log(LDBL_MAX)))
        return {};
    // log10 of the amount: 10^k times a mantissa in [1; 10)
    const long double l10 = w->ln / std::log(10.0L);
    if (!(std::fabs(l10) < 1e9L))
        return {};
    long double k = std::floor(l10);
    long double mantisse = std::pow(10.0L, l10 - k);
    if (mantisse >= 10) {
        mantisse /= 10;
        k += 1;
    }
    if (mantisse < 1 || !std::isfinite(mantisse))
        return {};
    // the mantissa carries the uncertainty of the logarithm as its relative
    // uncertainty, and that of l10 - k, which grows with k
    const long double relativ = w->unschaerfe + std::fabs(l10) * 0x1p-62L * std::log(10.0L);
    TDezimalform d = dezimalform18(mantisse);
    d.negativ = w->vorzeichen < 0;
    d.exponent = static_cast<int>(k) + 1;
    return potenzZahlText(d, bestimmteStellen(0, mantisse * relativ));
}

std::string unterBereichText()
{
    return "betragsmäßig kleiner als " + floatToDezimalStr(LDBL_MIN);
}

void TDiffMethoden::kleineWerteAussortieren(TDiffTermTree& t, std::optional<long double>& yAchse,
                                            std::initializer_list<TSortListe*> listen)
{
    // (a typed polynomial's values come from its exact polynomial, see
    // fernAussortieren)
    if ((exakteAbleitung(0) != nullptr && !exaktMitExponential) || exakterQuotient)
        return;
    // (a value 0 found so, a factor 0 beside one beyond the range, stays)
    const auto text = [&](long double x) {
        std::string s = wertAusserhalbText(getippterBaum(t), x);
        if (s.empty() && &getippterBaum(t) != &t)
            s = wertAusserhalbText(t, x);
        return s.empty() ? unterBereichText() : s;
    };
    if (yAchse.has_value() && *yAchse == 0 && wertZuKlein(t, 0)) {
        if (const std::string y = text(0); y != "0") {
            fernePunkte.push_back({TPunktArt::SchnittpunktYAchse, "0", y});
            yAchse.reset();
        }
    }
    for (TSortListe* l : listen) {
        if (l == nullptr)
            continue;
        for (int i = 0; i < l->count();) {
            const TPunkt& q = static_cast<const TTPunkt*>(l->getElemN(i))->punkt;
            const std::string y = q.v.y != 0 || q.art == TPunktArt::SchnittpunktXAchse || !wertZuKlein(t, q.v.x)
                                      ? "0"
                                      : text(q.v.x);
            if (y == "0") {
                ++i;
                continue;
            }
            fernePunkte.push_back({q.art, floatToDezimalStr(q.v.x), y});
            l->deleteN(static_cast<TListe::Word>(i));
        }
    }
}
