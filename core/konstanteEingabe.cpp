#include "core/konstanteEingabe.h"

#include "core/simptermclss.h"

#include <cmath>

TKonstantenEingabe konstanteLesen(const std::string& text, const std::string& feld)
{
    TKonstantenEingabe e;
    TSimpTermTree t(text, TOption{});
    t.build();
    TVarSet variablen;
    if (!t.noError()) {
        e.meldung = t.getErrorText() + " bei " + feld;
        const int pos = t.getErrorPosition();
        e.auswahlStart = pos < 3 ? 0 : pos - 2;
        e.auswahlLaenge = 3;
        return e;
    }
    if (t.varCount(variablen) > 0) {
        e.meldung = "Die Eingabe bei " + feld + " darf keine Variable enthalten";
        return e;
    }
    t.simplify();
    const long double w = t.noError() ? t.treeValue() : 0;
    if (!t.noError() || !std::isfinite(w)) {
        e.meldung = t.getErrorText() + " bei " + feld;
        return e;
    }
    e.ok = true;
    e.wert = w;
    return e;
}

namespace {

using Zahl = __int128;

// The bound of numerators and denominators: far below the overflow of the
// products formed from two of them.
constexpr Zahl grenze = Zahl{1} << 120;

Zahl betrag(Zahl z)
{
    return z < 0 ? -z : z;
}

Zahl ggT(Zahl a, Zahl b)
{
    a = betrag(a);
    b = betrag(b);
    while (b != 0) {
        const Zahl r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::optional<TExakterWert> bruch(Zahl z, Zahl n)
{
    if (n == 0)
        return std::nullopt;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const Zahl g = ggT(z, n);
    if (g > 1) {
        z /= g;
        n /= g;
    }
    if (betrag(z) >= grenze || n >= grenze)
        return std::nullopt;
    return TExakterWert{z, n};
}

std::optional<Zahl> produkt(Zahl a, Zahl b)
{
    Zahl p = 0;
    if (__builtin_mul_overflow(a, b, &p) || betrag(p) >= grenze)
        return std::nullopt;
    return p;
}

std::optional<TExakterWert> mal(const TExakterWert& a, const TExakterWert& b)
{
    // Cross-cancel first, so that whole results stay small.
    const Zahl g1 = ggT(a.zaehler, b.nenner);
    const Zahl g2 = ggT(b.zaehler, a.nenner);
    const auto z = produkt(g1 > 1 ? a.zaehler / g1 : a.zaehler, g2 > 1 ? b.zaehler / g2 : b.zaehler);
    const auto n = produkt(g2 > 1 ? a.nenner / g2 : a.nenner, g1 > 1 ? b.nenner / g1 : b.nenner);
    if (!z || !n)
        return std::nullopt;
    return bruch(*z, *n);
}

std::optional<TExakterWert> plus(const TExakterWert& a, const TExakterWert& b)
{
    const auto l = produkt(a.zaehler, b.nenner);
    const auto r = produkt(b.zaehler, a.nenner);
    const auto n = produkt(a.nenner, b.nenner);
    if (!l || !r || !n)
        return std::nullopt;
    return bruch(*l + *r, *n);
}

std::optional<TExakterWert> hoch(TExakterWert a, const TExakterWert& e)
{
    if (!e.ganz() || betrag(e.zaehler) > 400)
        return std::nullopt;
    int k = static_cast<int>(e.zaehler);
    if (k < 0) {
        a = TExakterWert{a.nenner, a.zaehler};
        if (a.nenner == 0)
            return std::nullopt;
        if (a.nenner < 0)
            a = TExakterWert{-a.zaehler, -a.nenner};
        k = -k;
    }
    std::optional<TExakterWert> p = TExakterWert{1, 1};
    for (int i = 0; i < k && p; ++i)
        p = mal(*p, a);
    return p;
}

// A number as the scanner writes it: digits with an optional sign, a
// decimal comma or point, and an exponent "E" with its sign.
std::optional<TExakterWert> zahlText(const std::string& s)
{
    Zahl z = 0;
    int nachkomma = 0;
    bool komma = false;
    bool ziffern = false;
    std::size_t i = 0;
    const bool negativ = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    for (; i < s.size() && s[i] != 'E' && s[i] != 'e'; ++i) {
        const char c = s[i];
        if (c == ',' || c == '.') {
            if (komma)
                return std::nullopt;
            komma = true;
        } else if (c >= '0' && c <= '9') {
            z = z * 10 + (c - '0');
            ziffern = true;
            if (komma)
                ++nachkomma;
            if (z >= grenze)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffern)
        return std::nullopt;
    int exponent = -nachkomma;
    if (i < s.size()) {
        ++i;
        const bool minus = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        int e = 0;
        if (i == s.size())
            return std::nullopt;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9' || e > 1000)
                return std::nullopt;
            e = e * 10 + (s[i] - '0');
        }
        exponent += minus ? -e : e;
    }
    const auto zehnerPotenz = hoch(TExakterWert{10, 1}, TExakterWert{exponent, 1});
    if (!zehnerPotenz)
        return std::nullopt;
    return mal(TExakterWert{negativ ? -z : z, 1}, *zehnerPotenz);
}

std::optional<TExakterWert> knotenWert(const TTermTree& t, const TBinTreeNode* b)
{
    if (b == nullptr)
        return std::nullopt;
    const TKindOfToken k = t.kind(b);
    if (k == TKindOfToken::ganzeZahl || k == TKindOfToken::kommaZahl)
        return zahlText(TTermTree::knotenText(b));
    const bool unaer = b->leftTree() == nullptr;
    const auto l = unaer ? std::optional<TExakterWert>(TExakterWert{}) : knotenWert(t, b->leftTree());
    const auto r = knotenWert(t, b->rightTree());
    if (!l || !r)
        return std::nullopt;
    switch (k) {
    case TKindOfToken::plus: return plus(*l, *r);
    case TKindOfToken::minus: return plus(*l, TExakterWert{-r->zaehler, r->nenner});
    case TKindOfToken::mal: return unaer ? std::nullopt : mal(*l, *r);
    case TKindOfToken::geteilt:
        if (unaer || r->zaehler == 0)
            return std::nullopt;
        return mal(*l, TExakterWert{r->zaehler < 0 ? -r->nenner : r->nenner, betrag(r->zaehler)});
    case TKindOfToken::hoch:
        if (unaer || (l->zaehler == 0 && r->zaehler <= 0))
            return std::nullopt;
        return hoch(*l, *r);
    default: return std::nullopt;
    }
}

} // namespace

std::optional<TExakterWert> exakterWert(const std::string& text)
{
    // A plain number is read from the text itself: the scanner keeps 15
    // digits of a longer one.
    std::string ohneLeer;
    for (const char c : text)
        if (c != ' ' && c != '\t')
            ohneLeer += c;
    const std::size_t anfang = !ohneLeer.empty() && ohneLeer[0] == '+' ? 1 : 0;
    if (ohneLeer.size() > anfang &&
        ohneLeer.find_first_not_of("0123456789,.", anfang) == std::string::npos)
        return zahlText(ohneLeer.substr(anfang));
    TTermTree t(text);
    t.build();
    if (!t.noError())
        return std::nullopt;
    return knotenWert(t, t.root);
}
